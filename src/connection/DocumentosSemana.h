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
//     until the weeks before it are done; it is then put in place whole and
//     finished in turn, and its folder goes only once it is done, so a
//     download cut off anywhere on the way leaves it to be put in place
//     whole again.
// The compared documents in place are thus always those of the oldest week
// not done. A week whose documents never reached the disk leaves nothing:
// it is a skipped week, as if the user had not downloaded in it.

#include "foundation/MomentoDocumento.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class XmlDocument;

// A season-week as the program writes one ("75-06"; week 1 to 16 of a
// season).
bool EsSemana(const QString& texto);
// The game week of a document's moment (MomentoDocumento) or of a stored
// document's; empty when the document cannot be read or holds no valid date.
QString SemanaDeMomento(const QString& momento);
QString SemanaDocumento(const QString& archivo);
// Such a moment as a date and time, for the program's clock while a week's
// work is done: a time written otherwise than "hh:mm:ss" is read as it can
// be, else the day's start, so the week keeps its own day; invalid without
// a valid date.
QDateTime FechaHoraMomento(const QString& momento);
// Whether the moment `fecha` (a match's date) is not later than a
// download's `momento`, each read as FechaHoraMomento reads it; a download's
// moment without a time that reads counts to its day's end, so what was
// played that day counts as seen by it. False when either gives no date.
bool HastaElMomento(const QString& fecha, const QString& momento);
// Whether a document is there but cannot be read (cut short, or no XML).
bool DocumentoDanado(const QString& archivo);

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
// The copies that are there but cannot be read (relative to the program
// folder): each counts as missing, so what a week finds against it stays
// empty.
QStringList CopiasDanadas();
// Whether the copies stand for ones removed while the week in place waited
// (GuardarCopiasAnteriores): they hold no document, so each counts as
// missing.
bool CopiasQuitadas();

// The last week whose work is done: the copies' week while they are kept,
// else the week of the documents in place; empty when none tells it.
QString UltimaSemanaHecha();
// Of the weeks a download noted as waiting (`anotadas`), those that no
// longer wait though their work was never done: their documents are gone
// from the disk (their folder removed, or data/ put back from an older
// backup). None while no week's documents are on the disk at all (a new
// data folder).
QStringList SemanasPerdidas(const QStringList& anotadas);
// Of the weeks whose downloads started (`empezadas`), those that are neither
// done nor waiting, and have no document on the disk: their downloads were
// cut off before they stored any.
QStringList SemanasEmpezadasSinDocumentos(const QStringList& empezadas);
// While no week waits: the game week of a download that made the copies at
// its start and was cut off before any document of its week reached the
// disk (the copies name that week, later than the last week done and earlier
// than `hasta`); empty otherwise. That week is skipped: no line of its own
// download could say so.
QString SemanaDescargaSinDocumentos(const QString& hasta);
// Whether a document of the week (relative) is stored for it: in the week's
// own folder while it has one, else in place.
bool DocumentoGuardadoDeSemana(const QString& relativo, const QString& semana);

// At the start of a download: leftovers of an interrupted change of the
// copies are settled, the documents on disk are copied aside unless copies
// are kept already, and kept weeks' folders whose week is done go. Returns
// nothing when the copies are there; when they could not be written, the failed save's line (the copy named from the
// program folder; empty when a full disk's line or its folder's line tells
// it): none are kept then, and the download must stop before its first
// document. Copies made now name `semanaDescarga`, the week of the download
// that makes them (SemanaDescargaSinDocumentos); `hechas`, when given, tells
// whether they were made now. Without copies while the documents in place
// are of a week `anotadas` (the weeks a download noted as waiting) names, the
// copies were removed while that week waited: the copies made then hold none
// (CopiasQuitadas), so the week is finished against none rather than taken
// for done.
std::optional<QString> GuardarCopiasAnteriores(const QString& semanaDescarga = QString(),
                                               const QStringList& anotadas = QStringList(), bool* hechas = nullptr);
// The copies made at this download's start name `semana`, the game week its
// club document tells, in place of the calendar's. A failed save leaves the
// calendar's week.
void AnotarSemanaDescarga(const QString& semana);

// The weeks left undone, as the disk tells them.
struct TSemanasEsperando {
    // The week of the copies (the last week whose work is done); empty
    // without copies, or when they hold no dated document.
    QString copias;
    // The week of the compared documents in place when it is later than the
    // copies': the club document's, else (its club document never stored)
    // the latest of the others; empty when none is.
    QString enSitio;
    // The weeks kept in folders of their own, oldest first: each later than
    // the last week done, with some document of its week.
    QStringList guardadas;
    // Every week that waits, oldest first, each once.
    QStringList Todas() const;
};
TSemanasEsperando SemanasEsperando();

// The documents (relative) of a week that stand in place: those of
// DocumentosDeLaSemana whose own week is that one, or a later one while the
// club document in place is that week's (a download that crossed the game's
// week change).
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

// A kept week's documents into their places, every one again each time:
// the folder stays until QuitarSemanaGuardada, so a download cut off while
// it puts them, or while it finishes the week, leaves the whole folder, and
// the next one puts the whole week in place again. False when one could not
// be written (its save told).
bool PonerSemanaGuardada(const QString& semana);
// A kept week's folder removed once its week is done (for an earlier week,
// once its documents are the copies; for the download's own week, once they
// stand in place): renamed first, so a kill leaves the whole folder or
// none that counts. A folder of a week done that is still there at a
// download's start (GuardarCopiasAnteriores) goes then, never put over newer
// documents.
void QuitarSemanaGuardada(const QString& semana);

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
