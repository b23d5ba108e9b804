#include "SafeSave.h"

#include "Errors.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace {

// Letters of the random part of a temporary name.
constexpr qsizetype kLetrasTemporal = 6;

// What a save's temporary adds to its file's name, before the random
// part: a mark no user's file carries.
constexpr QLatin1StringView kMarcaTemporal(".dornavel-save-");

// Whether a name is "<name>.dornavel-save-XXXXXX" of a save (six letters
// or digits), and then "<name>".
bool NombreTemporal(const QString& nombre, QString& original)
{
    const qsizetype marca = nombre.size() - kLetrasTemporal - kMarcaTemporal.size();
    if (marca < 1 || !QStringView(nombre).mid(marca).startsWith(kMarcaTemporal))
        return false;
    for (const QChar c : QStringView(nombre).mid(marca + kMarcaTemporal.size()))
        if (!(c >= QLatin1Char('A') && c <= QLatin1Char('Z')) && !(c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    original = nombre.left(marca);
    return true;
}

// Whether a name is "<name>.XXXXXX" that the saves of earlier versions
// left (six random letters, upper and lower case mixed, which a user's
// "Players.dat.backup" does not have), and then "<name>".
bool NombreTemporalAntiguo(const QString& nombre, QString& original)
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

// A free temporary name beside `destino`.
QString NuevoNombreTemporal(const QString& destino)
{
    static constexpr char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString nombre;
    do {
        nombre = destino + kMarcaTemporal;
        for (qsizetype i = 0; i < kLetrasTemporal; ++i)
            nombre += QLatin1Char(kLetras[QRandomGenerator::global()->bounded(int(sizeof kLetras) - 1)]);
    } while (QFileInfo::exists(nombre) || QFileInfo(nombre).isSymLink());
    return nombre;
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
    // A link is saved through: the file it points to takes the bytes.
    const QFileInfo enlace(ruta);
    const QString destino = enlace.isSymLink() ? enlace.symLinkTarget() : ruta;
    const QFileInfo existente(destino);
    if (existente.isDir())
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". A folder stands at its name.").arg(ruta));
    // A file the user made read-only is not replaced.
    if (existente.exists() && !existente.isWritable())
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". The file is read-only.").arg(ruta));
    QFile archivo(NuevoNombreTemporal(destino));
    const auto desechar = [&] {
        archivo.close();
        archivo.remove();
    };
    // The copy is the owner's alone while it is written; it takes the old
    // file's permissions, or a new file's, before it is put in place.
    errno = 0;
    const QFileDevice::Permissions propietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const bool abierto = privacidad == Privacidad::SoloPropietario || existente.exists()
                             ? archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly, propietario)
                             : archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (!abierto) {
        const int numero = errno == ENOSPC ? ENOSPC : 0;
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(ruta, archivo.errorString()), numero);
    }
    if (privacidad == Privacidad::Normal && existente.exists())
        archivo.setPermissions(existente.permissions());
    errno = 0;
    if (archivo.write(datos) != datos.size()) {
        const int codigo = CodigoEscritura(archivo, errno);
        const QString motivo = archivo.errorString();
        desechar();
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(ruta, motivo), codigo);
    }
    // Every byte is written out and forced to the disk, and only a copy
    // that got there whole is put in place: a rename over the old file
    // after a failed last write (a full disk) would leave it empty or cut.
    try {
        SincronizarEnDisco(archivo);
    } catch (const EInOutError& e) {
        // Told by the file's name, not by its temporary's.
        const QString temporal = archivo.fileName();
        desechar();
        throw EInOutError(QString(e.Message()).replace(temporal, ruta), e.Codigo());
    }
    archivo.close();
    errno = 0;
    if (::rename(QFile::encodeName(archivo.fileName()).constData(), QFile::encodeName(destino).constData()) != 0) {
        const int numero = errno;
        archivo.remove();
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2")
                              .arg(ruta, QString::fromLocal8Bit(std::strerror(numero))),
                          numero == ENOSPC ? ENOSPC : 0);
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
        if (info.isSymLink() || !info.isFile())
            continue;
        // A temporary of this version goes whatever stands beside it: no
        // save put it in place, so nothing reads it. One of an earlier
        // version only beside its file, of a kind the program saves (the
        // name alone may be a user's).
        if (!NombreTemporal(info.fileName(), original)) {
            if (!NombreTemporalAntiguo(info.fileName(), original) || !ArchivoDelPrograma(original))
                continue;
            const QFileInfo archivo(info.dir().filePath(original));
            if (!archivo.isFile() || archivo.isSymLink())
                continue;
        }
        if (QFile::remove(info.filePath()))
            ++borrados;
    }
    return borrados;
}
