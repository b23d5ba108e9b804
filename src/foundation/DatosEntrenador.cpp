#include "DatosEntrenador.h"

#include "platform/XmlDocument.h"

TDatosEntrenador LeerDatosEntrenador(const XmlNode& jugador)
{
    TDatosEntrenador d;
    const XmlNode datos = jugador.Child(QStringLiteral("TrainerData"));
    if (datos.IsNull())
        return d;
    d.Habilidad = datos.Child(QStringLiteral("TrainerSkill")).Text();
    if (d.Habilidad.isEmpty())
        d.Habilidad = datos.Child(QStringLiteral("TrainerSkillLevel")).Text();
    d.Tipo = datos.Child(QStringLiteral("TrainerType")).Text();
    return d;
}
