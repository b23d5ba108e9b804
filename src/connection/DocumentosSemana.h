#pragma once
// The documents a week's figures are found against, kept until that week's
// work is done.
//
// A download compares the club's new documents (club, economy, fans,
// training, arena, players, youth players) with those of the download
// before. Before it replaces any, it copies them aside into
// data/Xml/Previous (the copies: the documents before its week), and it
// drops them once its week's work is done. A download that leaves its week
// incomplete (a save that failed, a document the game did not send, a stop
// or a kill) keeps them, and the week is recorded as incomplete
// (data/Xml/Previous/week.txt). The documents that download stored stay
// where they are, and nothing replaces them until the week's work is done:
// they are that week's documents.
//
// The next download, whatever its week, first finishes each incomplete week
// of before its own, oldest first: from the documents that week stored (a
// figure whose document that week never stored stays empty), against the
// copies. A finished week's documents then become the copies of the next
// one. Only then does the download replace documents with its own week's.
// A download that stopped before its first document (its copies could not
// be written) records its week too, when it can: that week stored nothing.

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class XmlDocument;

// The record of the incomplete weeks: their season-week texts, oldest first,
// and whether the copies were made. Without copies (the download that
// recorded the week could not write them) the documents on disk are still
// those before the first week.
// A week whose download stored nothing keeps the moment the game gave it
// (`momentos`), which tells the matches that download would have seen
// finished.
struct TSemanasIncompletas {
    QStringList semanas;
    bool sinCopias = false;
    QMap<QString, QString> momentos;
    bool operator==(const TSemanasIncompletas&) const = default;
};

// The record as week.txt holds it (one week a line, followed by its moment
// when it has one, then "nocopies" when there are no copies) and back.
// Lines that are no season-week are left out, and a week given twice counts
// once.
QByteArray TextoSemanasIncompletas(const TSemanasIncompletas& registro);
TSemanasIncompletas LeerSemanasIncompletas(const QByteArray& texto);

// When the game made a document (its root's FetchedDate, as the game
// writes dates: "YYYY-MM-DD hh:mm:ss"), read or stored, and the game week
// of such a moment or of a stored document's; empty when the document
// cannot be read or holds no valid date.
QString MomentoDocumento(const XmlDocument& documento);
QString MomentoDocumento(const QString& archivo);
QString SemanaDeMomento(const QString& momento);
QString SemanaDocumento(const QString& archivo);

// The documents compared (relative to the program folder): the club's and,
// with a youth team, its players document.
QStringList DocumentosComparados();

// The folder of the copies (absolute, ending in "/").
QString CarpetaCopiasAnteriores();

// The incomplete weeks as recorded on disk; none when there is no record.
TSemanasIncompletas SemanasIncompletas();

// The path of a document (relative to the program folder) as it stood
// before the week being worked on: its copy while copies are kept, else the
// document on disk.
QString DocumentoAnteriorSemana(const QString& relativo);

// At the start of a download: leftovers of an interrupted change of the
// copies are settled, and the documents on disk are copied aside unless
// copies are kept already. Returns nothing when the copies are there; when
// they could not be written, the failed save's line (the copy named from the
// program folder; empty when a full disk's line or its folder's line tells
// it): none are kept then, and the download must stop before its first
// document.
std::optional<QString> GuardarCopiasAnteriores();

// A download that stopped before its first document records its game week
// (and the game's moment then) as one that stored nothing, with no copies
// (the documents on disk are still those before it), when even that record
// can be written.
void AnotarSemanaSinDocumentos(const QString& semana, const QString& momento);

// Records the incomplete weeks (the copies stay as they are). False when
// the record could not be written.
bool AnotarSemanasIncompletas(const TSemanasIncompletas& registro);

// Once the first incomplete week's work is done: its documents (those on
// disk) become the copies, and `resto` the record. Returns nothing when
// they were written, else the failed save's line as GuardarCopiasAnteriores
// gives it; the week then stays recorded, for the next download to finish
// again.
std::optional<QString> TerminarSemanaIncompleta(const TSemanasIncompletas& resto);

// A download that completed its week with no incomplete week left: the
// copies and the record go, and so does the players snapshot they named.
void OlvidarCopiasAnteriores();

// The compared documents the first incomplete week's download stored: those
// on disk that are not as their copies. None without copies.
QSet<QString> DocumentosGuardadosPorLaSemana();

// The players snapshot of the download that left a week incomplete, named
// beside the copies: taken back (removed with its name), or named there as
// the mark file `marca` names it. False when it could not be named.
void QuitarInstantaneaDeSemana();
bool NombrarInstantaneaDeSemana(const QString& marca);

// Where the club document of a download is kept while earlier weeks are
// finished, so that theirs stays in place until then (relative).
inline const QString kClubSiguiente = QStringLiteral("data/Xml/clubNext.xml");
