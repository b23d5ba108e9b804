#include "DocumentosSemana.h"

#include "UConexion.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/FileNames.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "squad/InstantaneasJugadores.h"
#include "squad/UEquipo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

namespace {

// Inside the copies' folder: the record of the incomplete weeks, and the
// players snapshot of the download that left the first one incomplete.
const QLatin1StringView kArchivoSemana{"week.txt"};
const QLatin1StringView kArchivoInstantanea{"snapshot.txt"};
const QLatin1StringView kSinCopias{"nocopies"};

bool EsSemana(const QString& texto)
{
    int temporada = 0;
    int semana = 0;
    return PartirTemporadaSemana(texto, temporada, semana) && temporada > 0 && semana >= 1 && semana <= 16;
}


// Beside the copies' folder: the new copies being written, the copies a
// change of copies set aside, and the folder an earlier version took a
// week's own documents aside into.
QString CarpetaTemporal()
{
    return CarpetaCopiasAnteriores().chopped(1) + QStringLiteral(".tmp/");
}

QString CarpetaApartada()
{
    return CarpetaCopiasAnteriores().chopped(1) + QStringLiteral(".old/");
}

QString CarpetaSiguienteAntigua()
{
    return CarpetaCopiasAnteriores().chopped(1) + QStringLiteral(".next/");
}

// A document's place inside a folder of copies.
QString Copia(const QString& relativo, const QString& carpeta)
{
    const QString dentro = relativo.startsWith(Ruta::Xml) ? relativo.mid(Ruta::Xml.size()) : QFileInfo(relativo).fileName();
    return carpeta + dentro;
}

// Two files both missing, or both there with the same bytes.
bool MismoArchivo(const QString& a, const QString& b)
{
    QFile primero(a);
    QFile segundo(b);
    if (primero.exists() != segundo.exists())
        return false;
    if (!primero.exists())
        return true;
    return primero.open(QIODevice::ReadOnly) && segundo.open(QIODevice::ReadOnly) && primero.readAll() == segundo.readAll();
}

QByteArray BytesArchivo(const QString& ruta)
{
    try {
        if (QFile::exists(ruta))
            return LeerArchivo(ruta);
    } catch (...) {
    }
    return QByteArray();
}

// Puts a complete folder of copies in the place of the copies: the old
// ones are set aside first and go last, so a kill in between leaves one
// whole set (GuardarCopiasAnteriores settles it).
bool PonerCopias(const QString& nuevas)
{
    const QString copias = CarpetaCopiasAnteriores().chopped(1);
    const QString apartadas = CarpetaApartada().chopped(1);
    QDir(apartadas).removeRecursively();
    if (QFileInfo(copias).isDir() && !QDir().rename(copias, apartadas))
        return false;
    if (!QDir().rename(nuevas.chopped(1), copias)) {
        QDir().rename(apartadas, copias);
        return false;
    }
    QDir(apartadas).removeRecursively();
    return true;
}

// Copies the compared documents on disk into a new folder. Something that
// is no file where a document belongs (a folder) holds no figures to keep.
// Returns the failed copy and its cause, or nothing.
struct TCopiaFallida {
    QString copia;
    QString causa;
    qint64 tamano = 1;
};

std::optional<TCopiaFallida> CopiarDocumentos(const QString& carpeta)
{
    QDir(carpeta).removeRecursively();
    if (!QDir().mkpath(carpeta))
        return TCopiaFallida{carpeta, QStringLiteral("The folder cannot be created.")};
    for (const QString& relativo : DocumentosComparados()) {
        if (!QFileInfo(CarpetaPrograma + relativo).isFile())
            continue;
        const QString destino = Copia(relativo, carpeta);
        QDir().mkpath(QFileInfo(destino).absolutePath());
        QFile original(CarpetaPrograma + relativo);
        if (!original.copy(destino))
            return TCopiaFallida{Copia(relativo, CarpetaCopiasAnteriores()), original.errorString(), original.size()};
    }
    return std::nullopt;
}

// The failed save's line of a copy, as the store tells saves: a copy that
// does not fit in what the disk has free found it full.
QString TextoCopiaFallida(const TCopiaFallida& fallo)
{
    const QStorageInfo disco(CarpetaPrograma + Ruta::Xml);
    const int codigo = disco.isValid() && disco.bytesAvailable() < fallo.tamano ? ENOSPC : 0;
    return TFTablas::TextoGuardadoFallidoUnaVez(
        fallo.copia, QStringLiteral("Cannot write file \"%1\". %2").arg(fallo.copia, fallo.causa), codigo);
}

bool EscribirRegistro(const QString& carpeta, const TSemanasIncompletas& registro)
{
    try {
        GuardarArchivoSeguro(carpeta + kArchivoSemana, TextoSemanasIncompletas(registro));
        return true;
    } catch (...) {
        return false;
    }
}

// The documents on disk become the copies, with `registro` as their record
// when `conRegistro`: copied into a folder of their own first, the record
// last, which then becomes the copies whole, so a kill while copying leaves
// no half set. Returns nothing when they are in place, else the failed
// save's line (TextoCopiaFallida); the copies before stay then.
std::optional<QString> CambiarCopias(const TSemanasIncompletas& registro, bool conRegistro)
{
    const QString temporal = CarpetaTemporal();
    std::optional<TCopiaFallida> fallo = CopiarDocumentos(temporal);
    if (!fallo && conRegistro && !EscribirRegistro(temporal, registro))
        fallo = TCopiaFallida{CarpetaCopiasAnteriores() + kArchivoSemana, QStringLiteral("The file cannot be written.")};
    if (!fallo && !PonerCopias(temporal))
        fallo = TCopiaFallida{CarpetaCopiasAnteriores(), QStringLiteral("The folder cannot be renamed.")};
    QDir(temporal).removeRecursively();
    if (!fallo)
        return std::nullopt;
    return TextoCopiaFallida(*fallo);
}

} // namespace

QByteArray TextoSemanasIncompletas(const TSemanasIncompletas& registro)
{
    QByteArray texto;
    for (const QString& semana : registro.semanas) {
        texto += semana.toUtf8();
        if (registro.momentos.contains(semana))
            texto += ' ' + registro.momentos.value(semana).toUtf8();
        texto += '\n';
    }
    if (registro.sinCopias)
        texto += QByteArray(kSinCopias.data(), kSinCopias.size()) + '\n';
    return texto;
}

TSemanasIncompletas LeerSemanasIncompletas(const QByteArray& texto)
{
    TSemanasIncompletas registro;
    for (const QByteArray& bytes : texto.split('\n')) {
        const QString linea = QString::fromUtf8(bytes).trimmed();
        const QString semana = linea.section(QLatin1Char(' '), 0, 0);
        const QString momento = linea.section(QLatin1Char(' '), 1).trimmed();
        if (linea == kSinCopias) {
            registro.sinCopias = true;
        } else if (EsSemana(semana) && !registro.semanas.contains(semana)) {
            registro.semanas.append(semana);
            if (EsFechaValida(momento.left(10)))
                registro.momentos.insert(semana, momento);
        }
    }
    return registro;
}

QString MomentoDocumento(const XmlDocument& documento)
{
    const QString momento = documento.DocumentElement().Child(QStringLiteral("FetchedDate")).Text().trimmed();
    return EsFechaValida(momento.left(10)) ? momento : QString();
}

QString MomentoDocumento(const QString& archivo)
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(archivo);
        return MomentoDocumento(documento);
    } catch (...) {
        return QString();
    }
}

QString SemanaDeMomento(const QString& momento)
{
    try {
        return momento.isEmpty() ? QString() : TemporadaSemanaHattrick(Ajustes().Pais, momento.left(10));
    } catch (...) {
        return QString();
    }
}

QString SemanaDocumento(const QString& archivo)
{
    return SemanaDeMomento(MomentoDocumento(archivo));
}

QStringList DocumentosComparados()
{
    QStringList documentos{QString(Ruta::Club),     QString(Ruta::Economy), QString(Ruta::Fans),
                           QString(Ruta::Training), QString(Ruta::Arena),   RutaEquipo::PlayersXml};
    const QString juveniles = Ajustes().JuvenilesTeamID;
    if (EsIdNumerico(juveniles))
        documentos << QString(Ruta::Xml) + juveniles + Ruta::PlayersYouth;
    return documentos;
}

QString CarpetaCopiasAnteriores()
{
    return CarpetaPrograma + Ruta::XmlAnteriores;
}

TSemanasIncompletas SemanasIncompletas()
{
    return LeerSemanasIncompletas(BytesArchivo(CarpetaCopiasAnteriores() + kArchivoSemana));
}

QString DocumentoAnteriorSemana(const QString& relativo)
{
    if (QFileInfo(CarpetaCopiasAnteriores()).isDir() && !SemanasIncompletas().sinCopias)
        return Copia(relativo, CarpetaCopiasAnteriores());
    return CarpetaPrograma + relativo;
}

std::optional<QString> GuardarCopiasAnteriores()
{
    const QString copias = CarpetaCopiasAnteriores();
    const QString temporal = CarpetaTemporal();
    // An earlier version took a week's own documents aside at the start of
    // the next download; a change of copies it cut off between its renames
    // ends here, and its set goes: those documents stay where they are.
    const QString siguiente = CarpetaSiguienteAntigua();
    if (!QFileInfo(copias).isDir() && QFile::exists(siguiente + kArchivoSemana))
        QDir().rename(siguiente.chopped(1), copias.chopped(1));
    QDir(siguiente).removeRecursively();
    // A change of copies cut off: new copies written whole (their record
    // is written last) take the place of the old ones; else the old ones
    // stay.
    if (!QFileInfo(copias).isDir()) {
        if (QFile::exists(temporal + kArchivoSemana))
            QDir().rename(temporal.chopped(1), copias.chopped(1));
        else if (QFileInfo(CarpetaApartada()).isDir())
            QDir().rename(CarpetaApartada().chopped(1), copias.chopped(1));
    }
    QDir(temporal).removeRecursively();
    QDir(CarpetaApartada()).removeRecursively();

    TSemanasIncompletas registro = SemanasIncompletas();
    if (QFileInfo(copias).isDir() && !registro.sinCopias)
        return std::nullopt;
    // A week recorded without copies keeps its record: the documents on
    // disk are still those before it.
    TSemanasIncompletas copiado = registro;
    copiado.sinCopias = false;
    return CambiarCopias(copiado, !registro.semanas.isEmpty());
}

void AnotarSemanaSinDocumentos(const QString& semana, const QString& momento)
{
    TSemanasIncompletas registro = SemanasIncompletas();
    // Copies kept already (an earlier week's) stay the documents before.
    if (semana.isEmpty() || registro.semanas.contains(semana)
        || (QFileInfo(CarpetaCopiasAnteriores()).isDir() && !registro.sinCopias))
        return;
    registro.semanas.append(semana);
    if (EsFechaValida(momento.left(10)))
        registro.momentos.insert(semana, momento);
    registro.sinCopias = true;
    AnotarSemanasIncompletas(registro);
}

bool AnotarSemanasIncompletas(const TSemanasIncompletas& registro)
{
    // A folder made for the record alone goes again when the record does not
    // fit: an empty folder would pass for copies.
    const QString copias = CarpetaCopiasAnteriores();
    const bool nueva = !QFileInfo(copias).isDir();
    if (!QDir().mkpath(copias))
        return false;
    if (EscribirRegistro(copias, registro))
        return true;
    if (nueva)
        QDir().rmdir(copias);
    return false;
}

std::optional<QString> TerminarSemanaIncompleta(const TSemanasIncompletas& resto)
{
    return CambiarCopias(resto, true);
}

void OlvidarCopiasAnteriores()
{
    QuitarInstantaneaDeSemana();
    QDir(CarpetaCopiasAnteriores()).removeRecursively();
}

QSet<QString> DocumentosGuardadosPorLaSemana()
{
    QSet<QString> guardados;
    if (!QFileInfo(CarpetaCopiasAnteriores()).isDir() || SemanasIncompletas().sinCopias)
        return guardados;
    for (const QString& relativo : DocumentosComparados())
        if (QFileInfo(CarpetaPrograma + relativo).isFile()
            && !MismoArchivo(Copia(relativo, CarpetaCopiasAnteriores()), CarpetaPrograma + relativo))
            guardados.insert(relativo);
    return guardados;
}

void QuitarInstantaneaDeSemana()
{
    QuitarInstantaneaNombrada(CarpetaCopiasAnteriores() + kArchivoInstantanea, CarpetaPrograma + RutaEquipo::Instantaneas);
}

bool NombrarInstantaneaDeSemana(const QString& marca)
{
    const QString nombre = InstantaneaNombradaEn(marca);
    if (nombre.isEmpty() || !QFileInfo(CarpetaCopiasAnteriores()).isDir())
        return false;
    try {
        GuardarArchivoSeguro(CarpetaCopiasAnteriores() + kArchivoInstantanea, nombre.toUtf8());
        return true;
    } catch (...) {
        return false;
    }
}
