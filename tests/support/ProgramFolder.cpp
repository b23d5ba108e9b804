/*
 * Lays out a temporary program folder for a test and opens the program's configuration on it.
 * Files go in through Escribir, which makes missing folders and throws on failure, so a broken
 * set-up stops the test early. The methods that change the language end in Reabrir, which opens
 * the configuration again on the same folder.
 */
#include "support/ProgramFolder.h"

#include "foundation/TablasSemana.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

CarpetaProgramaTemporal::CarpetaProgramaTemporal()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    Reabrir();
}

CarpetaProgramaTemporal::~CarpetaProgramaTemporal()
{
    // This body runs before the members are destroyed, so the configuration closes while dir_
    // still exists.
    CerrarConfiguracion();
}

QString CarpetaProgramaTemporal::Ruta() const
{
    return dir_.path() + QLatin1Char('/');
}

QString CarpetaProgramaTemporal::Archivo(const QString& relativo) const
{
    return Ruta() + relativo;
}

void CarpetaProgramaTemporal::Escribir(const QString& relativo, const QByteArray& contenido) const
{
    const QString ruta = Archivo(relativo);
    QDir().mkpath(QFileInfo(ruta).path());
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(contenido) != contenido.size())
        throw std::runtime_error("cannot write a test file");
}

void CarpetaProgramaTemporal::EscribirIdioma(const QMap<QString, QString>& textos)
{
    QMap<QString, QString> porSeccion;
    for (auto it = textos.cbegin(); it != textos.cend(); ++it) {
        const qsizetype barra = it.key().indexOf(QLatin1Char('/'));
        // Keys are split at the first slash: "Menu/Open" with the value "Abrir" becomes the line
        // Open=Abrir under [Menu]. Lines are gathered by section so that each header is written
        // once.
        porSeccion[it.key().left(barra)] += it.key().mid(barra + 1) + QLatin1Char('=') + it.value() + QLatin1String("\r\n");
    }
    QByteArray texto;
    for (auto it = porSeccion.cbegin(); it != porSeccion.cend(); ++it)
        texto += ('[' + it.key() + "]\r\n" + it.value()).toUtf8();
    Escribir(QStringLiteral("language/English.lng"), texto);
    Reabrir();
}

namespace {

QByteArray LeerFuente(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read a file of the source tree");
    return archivo.readAll();
}

} // namespace

void CarpetaProgramaTemporal::CopiarDatosPristinos() const
{
    const QDir pristinos(QStringLiteral(DORNAVEL_SOURCE_DIR "/data"));
    for (const QString& nombre : pristinos.entryList({QStringLiteral("*.dat")}, QDir::Files))
        Escribir(QStringLiteral("data/") + nombre, LeerFuente(pristinos.filePath(nombre)));
}

void CarpetaProgramaTemporal::InstalarDatosPristinos() const
{
    const QDir pristinos(QStringLiteral(DORNAVEL_SOURCE_DIR "/data"));
    QDir().mkpath(Archivo(QStringLiteral("data")));
    for (const QString& nombre : pristinos.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        Escribir(QStringLiteral("_install/data/") + nombre, LeerFuente(pristinos.filePath(nombre)));
        // An earlier copy is removed first, so it cannot pass for the one InstalarArchivoDatos
        // makes from _install/data.
        QFile::remove(Archivo(QStringLiteral("data/") + nombre));
        if (!InstalarArchivoDatos(nombre))
            throw std::runtime_error("the start's copy of a pristine table failed");
    }
}

void CarpetaProgramaTemporal::UsarIdiomaDistribuido(const QString& archivo)
{
    Escribir(QStringLiteral("language/") + archivo,
             LeerFuente(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + archivo));
    Reabrir();
}

void CarpetaProgramaTemporal::UsarIdiomaNombrado(const QByteArray& idioma, const QString& archivo,
                                                  const QByteArray& ajustes)
{
    // The language lines land in the last section of `ajustes`, which must therefore end with a
    // line break: "[Opciones]\r\n" puts both under [Opciones]. The settings are written before the
    // language file because UsarIdiomaDistribuido reopens the configuration, which then finds both
    // in place.
    Escribir(QStringLiteral("Dornavel.ini"),
             ajustes + "Language=" + idioma + "\r\nLanguageOld=" + idioma + "\r\n");
    UsarIdiomaDistribuido(archivo);
}

void CarpetaProgramaTemporal::Reabrir()
{
    AbrirConfiguracion(Ruta());
}
