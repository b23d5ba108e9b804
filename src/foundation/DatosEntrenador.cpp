#include "DatosEntrenador.h"

#include "platform/XmlDocument.h"

namespace {

// TrainerSkillLevel 1 (weak) is skill 4 (weak), ..., 5 (excellent) is 8.
constexpr int kDesplazamientoNivel = 3;

QString HabilidadDeNivel(const QString& nivel)
{
    bool ok = false;
    const int valor = nivel.trimmed().toInt(&ok);
    if (!ok || valor < 1 || valor > 5)
        return QString();
    return QString::number(valor + kDesplazamientoNivel);
}

} // namespace

TDatosEntrenador LeerDatosEntrenador(const XmlNode& jugador)
{
    TDatosEntrenador d;
    const XmlNode datos = jugador.Child(QStringLiteral("TrainerData"));
    if (datos.IsNull())
        return d;
    d.Habilidad = datos.Child(QStringLiteral("TrainerSkill")).Text();
    if (d.Habilidad.isEmpty())
        d.Habilidad = HabilidadDeNivel(datos.Child(QStringLiteral("TrainerSkillLevel")).Text());
    d.Tipo = datos.Child(QStringLiteral("TrainerType")).Text();
    d.EsEntrenador = !d.Tipo.trimmed().isEmpty() || !d.Habilidad.isEmpty()
                     || !datos.Child(QStringLiteral("TrainerSkillLevel")).Text().trimmed().isEmpty();
    return d;
}
