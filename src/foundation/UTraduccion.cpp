#include "UTraduccion.h"

#include "UGlobal.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"

#include <QFileInfo>

namespace {

const QString kSeccionIdiomas = QStringLiteral("IdiomaTablas");

} // namespace

TTraduccionTabla::TTraduccionTabla(const QString& tabla) : clave_(tabla)
{
    if (RutaIdioma.isEmpty())
        return;
    QString origen = RutaIdiomaAnterior;
    if (IniPrograma) {
        const QString archivo = IniPrograma->ReadString(kSeccionIdiomas, clave_, QString());
        // Only a plain file name of the language folder is taken from the ini.
        if (!archivo.isEmpty() && !archivo.contains(QLatin1Char('/')) && !archivo.contains(QLatin1String("..")))
            origen = CarpetaPrograma + Ruta::Idiomas + archivo;
    }
    if (origen.isEmpty() || QFileInfo(origen).fileName() == QFileInfo(RutaIdioma).fileName()
        || !QFileInfo::exists(origen))
        return;
    try {
        origen_ = std::make_unique<IniFile>(origen);
    } catch (...) {
        origen_.reset();
    }
}

TTraduccionTabla::~TTraduccionTabla() = default;

QString TTraduccionTabla::Traducir(const QString& texto, const QString& seccion, const QStringList& claves,
                                   Qt::CaseSensitivity mayusculas) const
{
    if (!origen_ || texto.isEmpty())
        return texto;
    for (const QString& clave : claves) {
        const QString anterior = origen_->ReadString(seccion, clave, QString());
        if (anterior.isEmpty() || anterior.compare(texto, mayusculas) != 0)
            continue;
        const QString actual = TextoIdioma(seccion, clave);
        return actual.isEmpty() ? texto : actual;
    }
    return texto;
}

QString TTraduccionTabla::TraducirContenido(const QString& texto, const QString& seccion, const QStringList& claves) const
{
    if (!origen_)
        return {};
    for (const QString& clave : claves) {
        const QString anterior = origen_->ReadString(seccion, clave, QString());
        if (!anterior.isEmpty() && texto.contains(anterior))
            return TextoIdioma(seccion, clave);
    }
    return {};
}

void TTraduccionTabla::Confirmar()
{
    if (IniPrograma && !RutaIdioma.isEmpty())
        IniPrograma->WriteString(kSeccionIdiomas, clave_, QFileInfo(RutaIdioma).fileName());
    origen_.reset();
}

QStringList ClavesNumeradas(const QString& prefijo, int primero, int ultimo)
{
    QStringList claves;
    for (int i = primero; i <= ultimo; ++i)
        claves << prefijo + QString::number(i);
    return claves;
}
