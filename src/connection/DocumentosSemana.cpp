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

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>

namespace {

// Inside the copies' folder: the mark that they were written whole (it is
// written last, and holds their week for whoever reads the folder, and on a
// line of its own the week of the download that made them at its start),
// and the players snapshot of the download that left the week in place
// undone.
const QLatin1StringView kArchivoCopias{"copies.txt"};
const QLatin1StringView kLineaDescarga{"download "};
// The mark's line of copies that stand for ones removed while the week in
// place waited: they hold no document, so each counts as missing.
const QLatin1StringView kLineaQuitadas{"removed"};
const QLatin1StringView kArchivoInstantanea{"snapshot.txt"};
// The record an earlier version kept there: written last as well, so it
// marks copies written whole too. Its "nocopies" line said that no copies
// had been made at all: the documents on disk were still those before.
const QLatin1StringView kRegistroAntiguo{"week.txt"};
const QLatin1StringView kSinCopias{"nocopies"};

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

QString CarpetaSemanasGuardadas()
{
    return CarpetaPrograma + Ruta::XmlSemanas;
}

// Where a kept week's folder goes once its week is done, renamed at once so
// that it never stands half removed under its week's name: a name that is
// no week, removed then (and at the next download's start after a kill).
const QLatin1StringView kSufijoQuitada{".done"};

// A document's place inside a folder of copies or of a kept week.
QString Copia(const QString& relativo, const QString& carpeta)
{
    const QString dentro = relativo.startsWith(Ruta::Xml) ? relativo.mid(Ruta::Xml.size()) : QFileInfo(relativo).fileName();
    return carpeta + dentro;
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

// The lines of the copies' mark.
QStringList LineasMarcaCopias()
{
    return QString::fromUtf8(BytesArchivo(CarpetaCopiasAnteriores() + kArchivoCopias)).split(QLatin1Char('\n'));
}

// Copies written whole: their mark, or an earlier version's record.
bool CopiasEnteras(const QString& carpeta)
{
    return QFile::exists(carpeta + kArchivoCopias) || QFile::exists(carpeta + kRegistroAntiguo);
}

// The latest week of the documents in a folder laid out as data/Xml.
QString SemanaMasReciente(const QString& carpeta, const QStringList& documentos)
{
    QString ultima;
    for (const QString& relativo : documentos) {
        const QString semana = SemanaDocumento(Copia(relativo, carpeta));
        if (!semana.isEmpty() && (ultima.isEmpty() || CompararTemporadaSemana(semana, ultima) > 0))
            ultima = semana;
    }
    return ultima;
}

// The week of the documents in a folder laid out as data/Xml (in place, or
// the copies): the club document's, the first document a download stores,
// else the latest of the others (a download that crossed the game's week
// change stored its later documents in the next week).
QString SemanaDeDocumentos(const QString& carpeta)
{
    const QString club = SemanaDocumento(Copia(QString(Ruta::Club), carpeta));
    return club.isEmpty() ? SemanaMasReciente(carpeta, DocumentosComparados()) : club;
}

QString SemanaDocumentosEnSitio()
{
    return SemanaDeDocumentos(CarpetaPrograma + Ruta::Xml);
}

// A kept week's folder that holds some document of its week.
bool CarpetaConDocumentos(const QString& semana)
{
    const QString carpeta = CarpetaSemanaGuardada(semana);
    const QStringList documentos = DocumentosDeLaSemana();
    return std::any_of(documentos.cbegin(), documentos.cend(),
                       [&](const QString& relativo) { return QFileInfo(Copia(relativo, carpeta)).isFile(); });
}

// The kept weeks' folders whose week is done go.
void QuitarSemanasGuardadasHechas()
{
    const QString hecha = UltimaSemanaHecha();
    QDir semanas(CarpetaSemanasGuardadas());
    for (const QString& nombre : semanas.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A removal cut off after its rename, or a kept week whose work was
        // done before its folder went: never put over newer documents.
        if (nombre.endsWith(kSufijoQuitada)
            || (EsSemana(nombre) && !hecha.isEmpty() && CompararTemporadaSemana(nombre, hecha) <= 0))
            QDir(semanas.filePath(nombre)).removeRecursively();
    }
    QDir().rmdir(CarpetaSemanasGuardadas());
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
// Returns the failed copy and its cause, or nothing. A copy that failed
// because the disk is full says so (`codigo`), read before its half-made
// folder gives its room back.
struct TCopiaFallida {
    QString copia;
    QString causa;
    int codigo = 0;
};

int CodigoDeFallo(const QString& carpeta, qint64 tamano)
{
    const QStorageInfo disco(carpeta);
    return disco.isValid() && disco.bytesAvailable() < std::max<qint64>(tamano, 1) ? ENOSPC : 0;
}

std::optional<TCopiaFallida> CopiarDocumentos(const QString& carpeta, const QStringList& documentos)
{
    QDir(carpeta).removeRecursively();
    if (!QDir().mkpath(carpeta))
        return TCopiaFallida{carpeta, QStringLiteral("The folder cannot be created."),
                             CodigoDeFallo(CarpetaPrograma + Ruta::Xml, 1)};
    for (const QString& relativo : documentos) {
        if (!QFileInfo(CarpetaPrograma + relativo).isFile())
            continue;
        const QString destino = Copia(relativo, carpeta);
        QDir().mkpath(QFileInfo(destino).absolutePath());
        QFile original(CarpetaPrograma + relativo);
        if (!original.copy(destino))
            return TCopiaFallida{Copia(relativo, CarpetaCopiasAnteriores()), original.errorString(),
                                 CodigoDeFallo(carpeta, original.size())};
    }
    return std::nullopt;
}

// The failed save's line of a copy, as the store tells saves: a copy that
// found the disk full joins the full disk's line.
QString TextoCopiaFallida(const TCopiaFallida& fallo)
{
    return TFTablas::TextoGuardadoFallidoUnaVez(
        fallo.copia, QStringLiteral("Cannot write file \"%1\". %2").arg(fallo.copia, fallo.causa), fallo.codigo);
}

// The documents on disk become the copies: copied into a folder of their
// own first, their mark last, which then becomes the copies whole, so a
// kill while copying leaves no half set. Returns nothing when they are in
// place, else the failed save's line (TextoCopiaFallida); the copies
// before stay then. Whether the disk was full is read before the half-made
// copies go. With `quitadas`, the copies stand for ones removed while the
// week in place waited: none is written, and their mark says so.
std::optional<QString> CambiarCopias(const QString& semanaDescarga, bool quitadas = false)
{
    const QString temporal = CarpetaTemporal();
    std::optional<TCopiaFallida> fallo = CopiarDocumentos(temporal, quitadas ? QStringList() : DocumentosComparados());
    if (!fallo) {
        try {
            QByteArray marca = SemanaMasReciente(temporal, DocumentosComparados()).toUtf8() + '\n';
            if (quitadas)
                marca += QString(kLineaQuitadas).toUtf8() + '\n';
            if (!semanaDescarga.isEmpty())
                marca += QString(kLineaDescarga + semanaDescarga).toUtf8() + '\n';
            // Its failure is told by the copies' name, not by the folder
            // they are made in.
            const TGuardadoSinAviso sinAviso;
            GuardarArchivoSeguro(temporal + kArchivoCopias, marca);
        } catch (const EInOutError& e) {
            fallo = TCopiaFallida{CarpetaCopiasAnteriores() + kArchivoCopias, e.Message(), e.Codigo()};
        } catch (const Exception& e) {
            fallo = TCopiaFallida{CarpetaCopiasAnteriores() + kArchivoCopias, e.Message()};
        }
    }
    if (!fallo && !PonerCopias(temporal))
        fallo = TCopiaFallida{CarpetaCopiasAnteriores(), QStringLiteral("The folder cannot be renamed.")};
    std::optional<QString> texto;
    if (fallo)
        texto = TextoCopiaFallida(*fallo);
    QDir(temporal).removeRecursively();
    return texto;
}

} // namespace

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

namespace {

// The time of day a moment writes after its date, as it can be read; none
// when it writes none that reads as a time.
std::optional<QTime> HoraMomento(const QString& momento)
{
    QString hora = momento.mid(10).trimmed();
    if (hora.startsWith(QLatin1Char('T')))
        hora.remove(0, 1);
    for (const char* formato : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm", "HH:mm:ss.zzz"}) {
        const QTime t = QTime::fromString(hora, QLatin1String(formato));
        if (t.isValid())
            return t;
    }
    return std::nullopt;
}

} // namespace

QDateTime FechaHoraMomento(const QString& momento)
{
    const QDate dia = QDate::fromString(momento.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!dia.isValid())
        return QDateTime();
    return QDateTime(dia, HoraMomento(momento).value_or(QTime(0, 0)));
}

bool HastaElMomento(const QString& fecha, const QString& momento)
{
    const QDateTime cuando = FechaHoraMomento(fecha);
    const QDate dia = QDate::fromString(momento.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!cuando.isValid() || !dia.isValid())
        return false;
    return cuando <= QDateTime(dia, HoraMomento(momento).value_or(QTime(23, 59, 59, 999)));
}

bool DocumentoDanado(const QString& archivo)
{
    if (!QFileInfo(archivo).isFile())
        return false;
    try {
        XmlDocument documento;
        documento.LoadFromFile(archivo);
        return documento.DocumentElement().IsNull();
    } catch (...) {
        return true;
    }
}

bool EsSemana(const QString& texto)
{
    static const QRegularExpression kForma(QStringLiteral("^[0-9]{1,3}-[0-9]{2}$"));
    int temporada = 0;
    int semana = 0;
    return kForma.match(texto).hasMatch() && PartirTemporadaSemana(texto, temporada, semana) && temporada > 0
           && semana >= 1 && semana <= 16;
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

QStringList DocumentosDeLaSemana()
{
    QStringList documentos = DocumentosComparados();
    for (const QString& equipo : {Ajustes().TeamID, Ajustes().JuvenilesTeamID})
        if (EsIdNumerico(equipo))
            documentos << QString(Ruta::Xml) + equipo + Ruta::MatchesEquipo;
    return documentos;
}

QString CarpetaCopiasAnteriores()
{
    return CarpetaPrograma + Ruta::XmlAnteriores;
}

QString CarpetaSemanaGuardada(const QString& semana)
{
    return CarpetaSemanasGuardadas() + semana + QLatin1Char('/');
}

QString DocumentoEnSemanaGuardada(const QString& relativo, const QString& semana)
{
    return Copia(relativo, CarpetaSemanaGuardada(semana));
}

QString UltimaSemanaHecha()
{
    if (QFileInfo(CarpetaCopiasAnteriores()).isDir())
        return SemanaDeDocumentos(CarpetaCopiasAnteriores());
    return SemanaDocumentosEnSitio();
}

QStringList CopiasDanadas()
{
    QStringList danadas;
    if (!QFileInfo(CarpetaCopiasAnteriores()).isDir())
        return danadas;
    for (const QString& relativo : DocumentosComparados()) {
        const QString copia = Copia(relativo, CarpetaCopiasAnteriores());
        if (DocumentoDanado(copia))
            danadas << copia.mid(CarpetaPrograma.size());
    }
    return danadas;
}

bool CopiasQuitadas()
{
    if (!QFileInfo(CarpetaCopiasAnteriores()).isDir())
        return false;
    const QStringList lineas = LineasMarcaCopias();
    return std::any_of(lineas.cbegin(), lineas.cend(), [](const QString& l) { return l.trimmed() == kLineaQuitadas; });
}

QStringList SemanasPerdidas(const QStringList& anotadas)
{
    QStringList perdidas;
    const QStringList esperan = SemanasEsperando().Todas();
    // A data folder with no document of any week is a new start, not an
    // older backup: nothing of it is lost.
    const QString hecha = UltimaSemanaHecha();
    if (hecha.isEmpty())
        return perdidas;
    for (const QString& semana : anotadas)
        if (EsSemana(semana) && !esperan.contains(semana) && CompararTemporadaSemana(semana, hecha) > 0
            && !perdidas.contains(semana))
            perdidas << semana;
    return perdidas;
}

QStringList SemanasEmpezadasSinDocumentos(const QStringList& empezadas)
{
    QStringList sin;
    const QString hecha = UltimaSemanaHecha();
    const QStringList esperan = SemanasEsperando().Todas();
    for (const QString& semana : empezadas)
        if (EsSemana(semana) && (hecha.isEmpty() || CompararTemporadaSemana(semana, hecha) > 0)
            && !esperan.contains(semana) && DocumentosEnSitioDeSemana(semana).isEmpty() && !sin.contains(semana))
            sin << semana;
    return sin;
}

QString SemanaDescargaSinDocumentos(const QString& hasta)
{
    QString semana;
    for (const QString& linea : LineasMarcaCopias())
        if (linea.startsWith(kLineaDescarga))
            semana = linea.mid(kLineaDescarga.size()).trimmed();
    const QString hecha = UltimaSemanaHecha();
    if (!EsSemana(semana) || !EsSemana(hasta) || hecha.isEmpty() || CompararTemporadaSemana(semana, hecha) <= 0
        || CompararTemporadaSemana(semana, hasta) >= 0)
        return QString();
    return semana;
}

void AnotarSemanaDescarga(const QString& semana)
{
    const QString archivo = CarpetaCopiasAnteriores() + kArchivoCopias;
    if (!EsSemana(semana) || !QFileInfo(archivo).isFile())
        return;
    QStringList lineas = QString::fromUtf8(BytesArchivo(archivo)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lineas.removeIf([](const QString& linea) { return linea.startsWith(kLineaDescarga); });
    lineas << kLineaDescarga + semana;
    try {
        GuardarArchivoSeguro(archivo, (lineas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    } catch (const Exception&) {
        // The calendar's week stays: this download does not read it, and a
        // later one only while no week waits, which this one's club
        // document in place already makes one.
    }
}

bool DocumentoGuardadoDeSemana(const QString& relativo, const QString& semana)
{
    const QString carpeta = CarpetaSemanaGuardada(semana);
    if (QFileInfo(carpeta).isDir())
        return QFileInfo(Copia(relativo, carpeta)).isFile() && !DocumentoDanado(Copia(relativo, carpeta));
    return DocumentosEnSitioDeSemana(semana).contains(relativo);
}

QString DocumentoAnteriorSemana(const QString& relativo)
{
    if (QFileInfo(CarpetaCopiasAnteriores()).isDir())
        return Copia(relativo, CarpetaCopiasAnteriores());
    return CarpetaPrograma + relativo;
}

std::optional<QString> GuardarCopiasAnteriores(const QString& semanaDescarga, const QStringList& anotadas, bool* hechas)
{
    if (hechas)
        *hechas = false;
    const QString copias = CarpetaCopiasAnteriores();
    const QString temporal = CarpetaTemporal();
    // An earlier version took a week's own documents aside at the start of
    // the next download; a change of copies it cut off between its renames
    // ends here, and its set goes: those documents stay where they are.
    const QString siguiente = CarpetaSiguienteAntigua();
    if (!QFileInfo(copias).isDir() && QFile::exists(siguiente + kRegistroAntiguo))
        QDir().rename(siguiente.chopped(1), copias.chopped(1));
    QDir(siguiente).removeRecursively();
    // A change of copies cut off: new copies written whole (their mark is
    // written last) take the place of the old ones; else the old ones stay.
    if (!QFileInfo(copias).isDir()) {
        if (CopiasEnteras(temporal))
            QDir().rename(temporal.chopped(1), copias.chopped(1));
        else if (QFileInfo(CarpetaApartada()).isDir())
            QDir().rename(CarpetaApartada().chopped(1), copias.chopped(1));
    }
    QDir(temporal).removeRecursively();
    QDir(CarpetaApartada()).removeRecursively();
    // An earlier version recorded a week whose copies could not be made with
    // no copies at all: the documents on disk were never replaced, and that
    // week stored nothing.
    if (QFileInfo(copias).isDir() && !QFile::exists(copias + kArchivoCopias)) {
        const QStringList lineas = QString::fromUtf8(BytesArchivo(copias + kRegistroAntiguo)).split(QLatin1Char('\n'));
        if (std::any_of(lineas.cbegin(), lineas.cend(), [](const QString& l) { return l.trimmed() == kSinCopias; }))
            QDir(copias).removeRecursively();
    }
    if (!QFileInfo(copias).isDir()) {
        // The copies removed while the week in place waited (the weeks noted
        // as waiting name it): the documents in place are that week's, not
        // those of a week done, so they are no copies; it is finished
        // against none.
        const QString enSitio = SemanaDocumentosEnSitio();
        const bool quitadas = !enSitio.isEmpty() && anotadas.contains(enSitio);
        if (std::optional<QString> fallo = CambiarCopias(semanaDescarga, quitadas))
            return fallo;
        if (hechas)
            *hechas = true;
    }
    QuitarSemanasGuardadasHechas();
    return std::nullopt;
}


QStringList TSemanasEsperando::Todas() const
{
    QStringList todas = guardadas;
    if (!enSitio.isEmpty() && !todas.contains(enSitio))
        todas.append(enSitio);
    std::sort(todas.begin(), todas.end(),
              [](const QString& a, const QString& b) { return CompararTemporadaSemana(a, b) < 0; });
    return todas;
}

TSemanasEsperando SemanasEsperando()
{
    TSemanasEsperando semanas;
    const QString carpeta = CarpetaCopiasAnteriores();
    if (QFileInfo(carpeta).isDir()) {
        semanas.copias = SemanaDeDocumentos(carpeta);
        const auto posterior = [&](const QString& semana) {
            return !semana.isEmpty()
                   && (semanas.copias.isEmpty() || CompararTemporadaSemana(semana, semanas.copias) > 0);
        };
        // The club document in place tells the week in place; without its
        // own (a week whose club document never reached the disk), the
        // latest of the others does.
        const QString club = SemanaDocumento(CarpetaPrograma + Ruta::Club);
        const QString ultima = SemanaMasReciente(CarpetaPrograma + Ruta::Xml, DocumentosComparados());
        semanas.enSitio = posterior(club) ? club : posterior(ultima) ? ultima : QString();
    }
    // A folder of a week done already (what a removal cut off leaves), or
    // one that holds none of its week's documents, keeps no week.
    const QString hecha = UltimaSemanaHecha();
    for (const QString& nombre : QDir(CarpetaSemanasGuardadas()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (EsSemana(nombre) && (hecha.isEmpty() || CompararTemporadaSemana(nombre, hecha) > 0)
            && CarpetaConDocumentos(nombre))
            semanas.guardadas.append(nombre);
    std::sort(semanas.guardadas.begin(), semanas.guardadas.end(),
              [](const QString& a, const QString& b) { return CompararTemporadaSemana(a, b) < 0; });
    return semanas;
}

namespace {

// Whether a document in place, of game week `propia`, belongs to the week
// `semana`: it is of that week, or of a later one while the club document in
// place is of that week (the week's download crossed the game's week change
// after its club document).
bool DeSemanaEnSitio(const QString& propia, const QString& semana, const QString& club)
{
    return !propia.isEmpty()
           && (propia == semana || (club == semana && CompararTemporadaSemana(propia, semana) > 0));
}

} // namespace

QSet<QString> DocumentosEnSitioDeSemana(const QString& semana)
{
    QSet<QString> documentos;
    if (semana.isEmpty())
        return documentos;
    const QString club = SemanaDocumento(CarpetaPrograma + Ruta::Club);
    const bool enSitio = SemanasEsperando().enSitio == semana;
    for (const QString& relativo : DocumentosDeLaSemana()) {
        const QString documento = CarpetaPrograma + relativo;
        const QString propia = SemanaDocumento(documento);
        // A document the game sent without its date, whole and other than
        // its copy, was stored by the download of the week in place.
        if (DeSemanaEnSitio(propia, semana, club)
            || (enSitio && propia.isEmpty() && QFileInfo(documento).isFile() && !DocumentoDanado(documento)
                && BytesArchivo(documento) != BytesArchivo(Copia(relativo, CarpetaCopiasAnteriores()))))
            documentos.insert(relativo);
    }
    return documentos;
}

QString MomentoSemanaEnSitio(const QString& semana)
{
    const QString club = SemanaDocumento(CarpetaPrograma + Ruta::Club);
    QString ultimo;
    for (const QString& relativo : DocumentosDeLaSemana()) {
        const QString momento = MomentoDocumento(CarpetaPrograma + relativo);
        if (!DeSemanaEnSitio(SemanaDeMomento(momento), semana, club))
            continue;
        if (relativo == Ruta::Club)
            return momento;
        ultimo = std::max(ultimo, momento);
    }
    return ultimo;
}

std::optional<QString> TerminarSemanaIncompleta()
{
    return CambiarCopias(QString());
}

bool PonerSemanaGuardada(const QString& semana)
{
    const QString carpeta = CarpetaSemanaGuardada(semana);
    if (!QFileInfo(carpeta).isDir())
        return true;
    for (const QString& relativo : DocumentosDeLaSemana()) {
        const QString guardado = Copia(relativo, carpeta);
        if (!QFileInfo(guardado).isFile())
            continue;
        try {
            QDir().mkpath(QFileInfo(CarpetaPrograma + relativo).absolutePath());
            CopiarArchivo(guardado, CarpetaPrograma + relativo);
        } catch (...) {
            return false;
        }
    }
    return true;
}

void QuitarSemanaGuardada(const QString& semana)
{
    const QString carpeta = CarpetaSemanaGuardada(semana).chopped(1);
    const QString quitada = carpeta + kSufijoQuitada;
    QDir(quitada).removeRecursively();
    if (QFileInfo(carpeta).isDir() && QDir().rename(carpeta, quitada))
        QDir(quitada).removeRecursively();
    QDir().rmdir(CarpetaSemanasGuardadas());
}

void OlvidarCopiasAnteriores()
{
    QuitarInstantaneaDeSemana();
    QDir(CarpetaCopiasAnteriores()).removeRecursively();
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
