#pragma once
// The record a matches step leaves beside the training minutes it saves.
//
// A club's new match adds its players' minutes to the weekly sums of
// data/TrainingWeek.dat, and the match is marked as handled when the Matches
// tab's list that holds it is saved, after the minutes. A step whose list
// is not saved (killed between the saves, or a table that could not be
// written) leaves the match unlisted, so the next download hands it on
// again; the sums hold no match ids, so only this record tells whether its
// minutes are in them already. It names the matches and, for every weekly
// row the step changed, the figures before and after the step. The step
// writes the record before the minutes, writes it again with a mark once
// the minutes are saved, and removes it once the club's list holds its
// matches. A marked record decides every row: the minutes are in the
// table, and a row that holds other figures was changed by the user since.
// The record also holds a digest of the whole weekly minutes the step is
// about to save, so the saved table itself tells whether the save was done:
// a stored table whose minutes match the digest is the step's, and the
// record counts as marked. The program's start marks such a record before
// the user can change a row, so a kill between the save and the mark,
// followed by the user setting a row back to its figures before, keeps the
// user's row. Without the mark or a matching table (killed before the
// save, or an earlier version's record without digest), each row is
// decided from what the stored table holds: the figures after (the minutes
// are in it), the figures before (not saved: added), or anything else
// (the user changed the row: it stays as the user left it). One row's
// figures never decide for the whole table: the user may have typed into
// one row exactly what the step would have saved.

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class TIxoStringGrid;

// One weekly row a step changed: its full and partial minutes (tab between)
// before the step (empty when the step added the row) and after it, and the
// record's matches whose minutes the figures before hold already (a redo's
// record names the matches of the record it found, whose minutes a row
// kept then). A record of an earlier version holds only the figures after.
struct TFilaPendiente {
    QString antes;
    QString despues;
    bool conAntes = true;
    QStringList incluidos = {};
    bool operator==(const TFilaPendiente&) const = default;
};

struct TMinutosPendientes {
    // The matches whose minutes the saved figures hold.
    QStringList partidos;
    // Weekly rows by player, training code and season-week (tab between).
    QMap<QString, TFilaPendiente> filas;
    // Set by the step once the minutes were saved; a record without it (or
    // of an earlier version, which had none) may be either.
    bool guardado = false;
    // HuellaMinutos of the whole table the step saves, written before the
    // save; empty in a record of an earlier version.
    QByteArray huella = {};
};

// The rows of a weekly minutes table (data/TrainingWeek.dat), keyed as in
// the record and valued with their full and partial minutes (tab between);
// the header and rows without a player are left out.
QMap<QString, QString> FilasMinutos(const TIxoStringGrid& semanal);

// The digest of a weekly minutes table's rows (FilasMinutos): SHA-256 in
// hexadecimal of each row's key and figures.
QByteArray HuellaMinutos(const QMap<QString, QString>& filas);

// Whether the minutes of the record are saved: it carries the mark, or the
// stored table's rows match its digest.
bool MinutosYaGuardados(const TMinutosPendientes& registro, const QMap<QString, QString>& guardadas);

// At the program's start, before the user can change the weekly minutes:
// a record left without the mark whose digest the stored table
// (data/TrainingWeek.dat) matches gets the mark. Nothing is told; a record
// or table that cannot be read leaves the record as it is. A mark that
// cannot be written is kept in memory for the run: the record, as long as
// its file holds what the start read, counts as marked
// (LeerArchivoMinutosPendientes), so a row the user sets back meanwhile
// stays the user's.
void MarcarMinutosGuardadosAlIniciar(const QString& carpetaPrograma);

// The record a file holds (LeerMinutosPendientes of its bytes), marked when
// this run's start found its minutes saved but could not write the mark.
// Raises EInOutError when the file cannot be read.
std::optional<TMinutosPendientes> LeerArchivoMinutosPendientes(const QString& archivo);

// The rows of `despues` that are new or hold other figures than in `antes`,
// with both figures.
QMap<QString, TFilaPendiente> FilasCambiadas(const QMap<QString, QString>& antes, const QMap<QString, QString>& despues);

// The rows of the record that the minutes of its matches must not reach
// again, given the stored table's rows: every row when the minutes are
// saved (MinutosYaGuardados); otherwise the rows holding the figures
// after the step, and those the user changed. A row the stored table holds
// as it was before the step (or lacks, when the step added it) is not among
// them: its minutes never reached the file.
QSet<QString> FilasYaDecididas(const TMinutosPendientes& registro, const QMap<QString, QString>& guardadas);

// The rows the minutes of `partido` leave as they are in a redo that found
// `registro` and decided `decididas` (FilasYaDecididas): those, and the
// rows whose figures before hold that match's minutes already.
QSet<QString> FilasFijas(const TMinutosPendientes& registro, const QSet<QString>& decididas, const QString& partido);

// The record a step writes before saving the minutes of `partidos`: the
// rows from `antes` to `ahora`, and when it redid the matches of a record
// it found (`anterior`, whose rows `decididas` it left as they were), those
// matches too, and for each row of that record the matches whose minutes
// its figures now hold already, so that a second redo adds each once. Its
// digest is that of `ahora`, the whole table to be saved.
TMinutosPendientes RegistroMinutos(const QStringList& partidos, const QMap<QString, QString>& antes,
                                   const QMap<QString, QString>& ahora, const std::optional<TMinutosPendientes>& anterior,
                                   const QSet<QString>& decididas);

// The record as its file holds it (UTF-8 lines: "match" and an id, "row",
// the row's three key cells, the figures before (two empty cells for a row
// the step added) and after, then the ids of the matches the figures before
// hold, tab-separated; "table" and the digest; "saved" alone for the
// mark), after a first line
// "sum" with the SHA-256 of those lines in hexadecimal, and back; nothing
// when the text is no record or its sum does not match (a record of an
// earlier version has no sum).
QByteArray TextoMinutosPendientes(const TMinutosPendientes& registro);
std::optional<TMinutosPendientes> LeerMinutosPendientes(const QByteArray& texto);

// A club's match that a finished week was completed without (the game did
// not send its documents again), kept in data/Xml/matchesOwed.txt: the week,
// the training type of that week's training document (empty when the week
// never stored one) and where that week's work ended in the weekly and the
// tracked training tables (TLugarEntrenamiento's texts; empty when that
// could not be told), so that the download that gets the match at last
// counts its minutes as that week's would have, in their place.
struct TPartidoDebido {
    QString partido;
    QString semana;
    QString tipo;
    QString finSemanal;
    QString finSeguidos;
    bool operator==(const TPartidoDebido&) const = default;
};

// The owed matches as their file holds them (UTF-8 lines "owed", the match
// id, the season-week, the training type and the two places,
// tab-separated), after the same first line "sum" as the minutes record,
// and back; nothing when the text is no such list or its sum does not
// match.
QByteArray TextoPartidosDebidos(const QList<TPartidoDebido>& debidos);
std::optional<QList<TPartidoDebido>> LeerPartidosDebidos(const QByteArray& texto);
