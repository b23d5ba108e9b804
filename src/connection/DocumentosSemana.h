#pragma once
// The documents of the game weeks a download works on, kept until each
// week's work is done.
//
// A download compares the club's new documents (club, economy, fans,
// training, arena, players, youth players) with those of the week before.
// Before it replaces any, it copies them aside into data/Xml/Previous (the
// copies: the documents of the last week whose work is done), and it drops
// them once no week waits. Every document carries its own week (the game
// week of its FetchedDate), so what a download left on disk tells the next
// one which weeks are undone, wherever it stopped, with no record to write
// first:
//   - while the copies are kept, the compared documents in their places
//     whose week is later than the copies' are a week left undone (the
//     week "in place"): its work is finished from them, against the copies;
//   - a week that had to wait behind an earlier one keeps its documents in
//     a folder of its own, data/Xml/Weeks/<season-week> (a week "kept"),
//     until the weeks before it are done; it is then put in place and
//     finished in turn.
// The compared documents in place are thus always those of the oldest week
// not done. A week whose documents never reached the disk leaves nothing:
// it is a skipped week, as if the user had not downloaded in it.

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class XmlDocument;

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
// What a week keeps of its own while it waits: the compared documents and
// the match lists of the club and of its youth team, which tell the matches
// that week's download saw finished.
QStringList DocumentosDeLaSemana();

// The folder of the copies, and the folder of a kept week (absolute,
// ending in "/").
QString CarpetaCopiasAnteriores();
QString CarpetaSemanaGuardada(const QString& semana);
// Where a document of the week (relative) is kept in a kept week's folder.
QString DocumentoEnSemanaGuardada(const QString& relativo, const QString& semana);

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

// The weeks left undone, as the disk tells them.
struct TSemanasEsperando {
    // The week of the copies (the last week whose work is done); empty
    // without copies, or when they hold no dated document.
    QString copias;
    // The week of the compared documents in place, when it is later than the
    // copies'; empty when none is.
    QString enSitio;
    // The weeks kept in folders of their own, oldest first.
    QStringList guardadas;
    // Every week that waits, oldest first, each once.
    QStringList Todas() const;
};
TSemanasEsperando SemanasEsperando();

// The documents (relative) of a week that stand in place: those of
// DocumentosDeLaSemana whose own week is that one.
QSet<QString> DocumentosEnSitioDeSemana(const QString& semana);
// The moment of a week's download, from the documents of that week in
// place: the club document's, else the latest of the others; empty when
// none is there.
QString MomentoSemanaEnSitio(const QString& semana);

// Once the week in place is done: its documents (those on disk) become the
// copies. Returns nothing when they were written, else the failed save's
// line as GuardarCopiasAnteriores gives it; the week then stays undone, for
// the next download to finish again.
std::optional<QString> TerminarSemanaIncompleta();

// A kept week's documents into their places, its folder removed after them.
// A kill in between leaves the folder, and the next download puts them in
// place again. False when one could not be written (its save told).
bool PonerSemanaGuardada(const QString& semana);

// A download that completed its week with no week left waiting: the copies
// go, and so does the players snapshot they named.
void OlvidarCopiasAnteriores();

// The players snapshot of the download that left the week in place undone,
// named beside the copies: taken back (removed with its name), or named
// there as the mark file `marca` names it. False when it could not be named.
void QuitarInstantaneaDeSemana();
bool NombrarInstantaneaDeSemana(const QString& marca);

// Where the club document of a download waits while it is told which week
// it is of (relative).
inline const QString kClubSiguiente = QStringLiteral("data/Xml/clubNext.xml");
