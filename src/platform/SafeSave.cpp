#include "SafeSave.h"

#include "Errors.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace {

// Letters of the random part of a temporary name.
constexpr qsizetype kLetrasTemporal = 6;

// Whether a name is "<name>.XXXXXX" of a save, and then "<name>".
bool NombreTemporal(const QString& nombre, QString& original)
{
    const qsizetype punto = nombre.size() - kLetrasTemporal - 1;
    if (punto < 1 || nombre.at(punto) != QLatin1Char('.'))
        return false;
    bool mayuscula = false;
    bool minuscula = false;
    for (const QChar c : QStringView(nombre).mid(punto + 1)) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            mayuscula = true;
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            minuscula = true;
        else
            return false;
    }
    original = nombre.left(punto);
    return mayuscula && minuscula;
}

// Whether a file is of a kind the program saves: a table, an ini or a
// document.
bool ArchivoDelPrograma(const QString& nombre)
{
    for (const QLatin1StringView extension : {QLatin1StringView(".dat"), QLatin1StringView(".ini"),
                                              QLatin1StringView(".xml")})
        if (nombre.size() > extension.size() && nombre.endsWith(extension, Qt::CaseInsensitive))
            return true;
    return false;
}

TAvisoGuardadoFallido& AvisoGuardadoFallido()
{
    static TAvisoGuardadoFallido aviso;
    return aviso;
}

TSeguimientoGuardados& SeguimientoGuardados()
{
    static TSeguimientoGuardados seguimiento;
    return seguimiento;
}

TObservadorGuardados& ObservadorGuardados()
{
    static TObservadorGuardados observador;
    return observador;
}

// The cause of a failed write as far as it is known: ENOSPC when the disk
// is full (the system's error number right after the call, or Qt's mark of
// a write refused for want of space), else 0.
int CodigoEscritura(const QFileDevice& archivo, int numero)
{
    return numero == ENOSPC || archivo.error() == QFileDevice::ResourceError ? ENOSPC : 0;
}

void EscribirArchivoSeguro(const QString& ruta, const QByteArray& datos, Privacidad privacidad)
{
    QSaveFile archivo(ruta);
    errno = 0;
    if (!archivo.open(QIODevice::WriteOnly)) {
        const int numero = errno == ENOSPC ? ENOSPC : 0;
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(ruta, archivo.errorString()), numero);
    }
    if (privacidad == Privacidad::SoloPropietario)
        archivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    errno = 0;
    if (archivo.write(datos) != datos.size()) {
        const int codigo = CodigoEscritura(archivo, errno);
        const QString motivo = archivo.errorString();
        archivo.cancelWriting();
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(ruta, motivo), codigo);
    }
    // The save file keeps what it was given in a buffer and writes it out
    // when it commits; its commit renames the copy over the old file even
    // when that last write failed (a full disk), which would leave the file
    // empty or cut. So every byte is written out and forced to the disk
    // here, and only a copy that got there whole is put in place.
    try {
        SincronizarEnDisco(archivo);
    } catch (const Exception&) {
        archivo.cancelWriting();
        throw;
    }
    errno = 0;
    if (!archivo.commit()) {
        const int codigo = CodigoEscritura(archivo, errno);
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(ruta, archivo.errorString()), codigo);
    }
}

} // namespace

void InstalarAvisoGuardadoFallido(TAvisoGuardadoFallido aviso)
{
    AvisoGuardadoFallido() = std::move(aviso);
}

TGuardadoSinAviso::TGuardadoSinAviso() : aviso_(std::exchange(AvisoGuardadoFallido(), {}))
{
}

TGuardadoSinAviso::~TGuardadoSinAviso()
{
    AvisoGuardadoFallido() = std::move(aviso_);
}

void InstalarSeguimientoGuardados(TSeguimientoGuardados seguimiento)
{
    SeguimientoGuardados() = std::move(seguimiento);
}

void InstalarObservadorGuardados(TObservadorGuardados observador)
{
    ObservadorGuardados() = std::move(observador);
}

TSeguimientoGuardados SeguimientoGuardadosInstalado()
{
    return SeguimientoGuardados();
}

TObservadorGuardados ObservadorGuardadosInstalado()
{
    return ObservadorGuardados();
}

void GuardarArchivoSeguro(const QString& ruta, const QByteArray& datos, Privacidad privacidad)
{
    // A copy: the observer may save another file, and be replaced meanwhile.
    const TObservadorGuardados observador = ObservadorGuardados();
    if (observador.antes)
        observador.antes(ruta, datos);
    try {
        EscribirArchivoSeguro(ruta, datos, privacidad);
    } catch (const Exception& e) {
        if (const TSeguimientoGuardados seguimiento = SeguimientoGuardados())
            seguimiento(ruta, datos, false);
        const auto* entradaSalida = dynamic_cast<const EInOutError*>(&e);
        if (const TAvisoGuardadoFallido aviso = AvisoGuardadoFallido())
            aviso(ruta, e.Message(), entradaSalida ? entradaSalida->Codigo() : 0);
        throw;
    }
    if (const TSeguimientoGuardados seguimiento = SeguimientoGuardados())
        seguimiento(ruta, datos, true);
    if (observador.despues)
        observador.despues(ruta, datos);
}

bool CarpetaSinEscritura(const QString& carpeta)
{
    const QByteArray ruta = QFile::encodeName(carpeta);
    if (::access(ruta.constData(), F_OK) != 0)
        return false;
    return ::access(ruta.constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

QByteArray LeerArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(ruta, archivo.errorString()));
    QByteArray datos = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Cannot read file \"%1\". %2").arg(ruta, archivo.errorString()));
    return datos;
}

void SincronizarEnDisco(QFileDevice& archivo)
{
    errno = 0;
    if (!archivo.flush()) {
        const int codigo = CodigoEscritura(archivo, errno);
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(archivo.fileName(), archivo.errorString()),
                          codigo);
    }
    const int descriptor = archivo.handle();
    if (descriptor < 0 || ::fsync(descriptor) != 0) {
        const int numero = descriptor < 0 ? 0 : errno;
        const QString motivo = descriptor < 0 ? QStringLiteral("The file is not open.")
                                              : QString::fromLocal8Bit(std::strerror(numero));
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(archivo.fileName(), motivo),
                          numero == ENOSPC ? ENOSPC : 0);
    }
}

int BorrarTemporalesHuerfanos(const QString& carpeta, bool subcarpetas)
{
    int borrados = 0;
    QDirIterator recorrido(carpeta, QDir::Files | QDir::Hidden | QDir::System,
                           subcarpetas ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (recorrido.hasNext()) {
        const QFileInfo info = recorrido.nextFileInfo();
        QString original;
        if (info.isSymLink() || !info.isFile() || !NombreTemporal(info.fileName(), original)
            || !ArchivoDelPrograma(original))
            continue;
        const QFileInfo archivo(info.dir().filePath(original));
        if (!archivo.isFile() || archivo.isSymLink())
            continue;
        if (QFile::remove(info.filePath()))
            ++borrados;
    }
    return borrados;
}
