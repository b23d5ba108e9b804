#pragma once
// The weekly tables: the tables a download's weekly steps write, week after
// week, into their history. Each is trusted only when its file is read
// whole, and a table that was not read is never saved over its file (the
// grid's sized load marks it CargaFallida, and its save is refused).
//
// A table file is whole when:
//  - it begins with the four header lines of a table file and ends with a
//    line end (a file cut in the middle of a line does not);
//  - after the header it holds whole rows of the table's column count, one
//    at least (a file cut in the middle of a row does not);
//  - its last row is the empty row every such table ends with, where its
//    next row is written (a file cut at a row boundary lacks it);
//  - its first row, in a table that keeps its column titles there, holds
//    titles or nothing, in whatever language they were written, never data;
//  - no cell breaks the table's shape: no control character, text in one
//    encoding (UTF-8, or the Windows code page of older files, never both),
//    and in the columns whose kind is known (a season-week, a date, an id,
//    a number) only that kind or nothing.
// The pristine copy of a table (its cells all empty), as a new installation
// and the start-up's copy of a missing table give it, is whole, and so is
// the table format's own empty table, the four header lines alone.
//
// A table that holds no rows is read as new only while the program knows of
// no rows in it: the program notes each weekly table its load reads whole
// with rows, or it saves with rows, and forgets the note when it saves the
// table without rows or the start-up puts the pristine copy of a missing
// table in its place (its history starts again). A table cut right after
// its empty first row, or after its header, that held rows, is then not
// taken for a new one. The checks only read the notes.
//
// The notes live in data/ beside the tables (Ruta::NotasSemanas, with the
// weeks that wait), written at once with safe saves: a backup, a restore
// or a move of data/ carries notes that agree with its tables, and a
// settings file copied into another folder brings none. A folder from
// before, whose settings held them, has them taken once at its next start
// (and they go from the settings); with none anywhere, a table without
// rows beside weekly history is taken for cut short when every downloaded
// week writes rows into it.
//
// A table of an older version's layout (fewer columns a row, whole in that
// layout) is not read either; its cause names the layout, and the start-up
// converts it to this version's (ActualizarTablasSemanaAntiguas).

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TIxoStringGrid;

// The steps of a week's download that write weekly tables.
enum class TPasoSemana {
    Club,          // the club document, at the week's start: the staff
    Entrenamiento, // the training document: team spirit and self-confidence
    Aficionados,   // the fans document: the fans' matches, the fan club and the fans' mood
    Jugadores,     // the players document: players, transfers, injuries, changes, training, youth squad
    Economia,      // the economy document: the economy and the sponsors' popularity
    Partidos,      // the club's matches: match lists, output, attendance, training minutes
    Juveniles,     // the youth team: the academy's players and limits, youth matches
};

// What a column's cells hold, where the table always holds that kind (an
// empty cell fits every kind).
enum class TTipoCelda {
    Semana, // a season-week ("84-05"), maybe followed by a blank and a mark
    Fecha,  // a date ("2026-12-05"), maybe followed by "_" or a blank and a time
    Id,     // digits
    Numero, // a number as the tables write it (ValorNumericoCelda), or a lone "-"
};

struct TColumnaSemana {
    int columna;
    TTipoCelda tipo;
};

struct TTablaSemana {
    QLatin1StringView archivo; // relative to the program folder
    int columnas;
    // Row 0 holds the column titles (or nothing), never data.
    bool titulos;
    // The steps that write it.
    QList<TPasoSemana> pasos;
    // The columns whose kind is known.
    QList<TColumnaSemana> tipos;
    // The column count of the older versions' layout, whose rows lack this
    // version's last columns; 0 when there is none.
    int columnasAnteriores = 0;
};

// Every weekly table, once each.
const std::vector<TTablaSemana>& TablasSemana();

// The weekly table a path names (relative to the program folder, or
// absolute inside it); nullptr for any other file.
const TTablaSemana* TablaSemana(const QString& ruta);

// Why a file's contents are not a whole copy of that table, in the
// program's language (with the line of the file where it shows); empty
// when they are.
QString CausaTablaNoEntera(const TTablaSemana& tabla, const QByteArray& datos);
// The same for contents already read into a grid of the table's column
// count, sized to their rows (the grid's own sized load).
QString CausaTablaNoEntera(const TTablaSemana& tabla, const QByteArray& datos, const TIxoStringGrid& leida);

// A weekly table whose file is there but not whole.
struct TTablaNoEntera {
    QString archivo; // relative to the program folder
    QList<TPasoSemana> pasos;
    QString causa;  // in the program's language
    QString salida; // its way out (SalidaTablaNoEntera), in the program's language
};

// The weekly tables whose files, read from disk now (not the grids in
// memory), are there but not whole, in the order of TablasSemana; a file
// that is not there is left out (the next start puts the pristine copy in
// its place). So is, all the same, a table a live grid found not whole
// (TTablaRetenida) whose file was deleted or restored since: what that grid
// holds is no longer the file's table, and no week is finished over it until
// the next start reads the file anew. The second form keeps those a step
// writes.
QList<TTablaNoEntera> TablasSemanaNoEnteras();
QList<TTablaNoEntera> TablasSemanaNoEnteras(TPasoSemana paso);

// The way out for a table that is not whole, in the program's language, to
// follow a colon: "restore data/Economy.dat from a backup, or delete it to
// start its history again" (a deleted table is replaced by its pristine
// copy at the next start, and then reads whole; its history alone starts
// again). A table of an older version's layout has its own way out, which
// TTablaNoEntera::salida carries.
QString SalidaTablaNoEntera(const QString& archivo);
// The way out for the file as it stands on disk now: that of an older
// version's layout when it is a whole table of that layout; for a table a
// live grid found not whole, deleted or restored since, to leave it as it
// stands (the next start reads it anew); else the one above.
QString SalidaTablaEnDisco(const QString& archivo);

// Follows every safe save of the program (InstalarObservadorGuardados), so
// that each save of a weekly table keeps what the program knows of its rows;
// false stops it. The settings of a program folder, once opened, follow
// (taking the notes a folder from before kept elsewhere, once).
void SeguirGuardadosTablasSemana(bool seguir);
// Whether the program knows of rows in that weekly table (read or saved
// with rows, since the last save without rows or the pristine copy).
bool TablaSemanaConFilas(const TTablaSemana& tabla);
// The load of a weekly table read whole notes the rows its contents hold.
void AnotarTablaSemanaLeida(const TTablaSemana& tabla, const QByteArray& datos);
// The weeks that wait as the last download noted them, beside the tables.
QStringList SemanasEsperandoAnotadas();
// Notes them there (none: the note goes) at once; raises EInOutError when
// the file cannot be written.
void AnotarSemanasEsperandoEnDatos(const QStringList& semanas);
// The start-up's copy of a missing data file (a name of the list of data
// files): its pristine copy from _install/data, when there is one. A weekly
// table starts its history again: what the program knew of its rows is
// forgotten (at once). True when
// the file was copied.
bool InstalarArchivoDatos(const QString& nombre);
// Converts each weekly table whose file is whole in the older versions'
// layout to this version's (the new columns empty, at the right), as the
// start-up does before any form reads a table. The tables converted,
// relative to the program folder; one that could not be converted stays as
// it is, and the store reports it.
QStringList ActualizarTablasSemanaAntiguas();

// Where a row added goes in a weekly table of dated rows kept in date
// order (`ascendente`: oldest first; a row with no date counts as the
// oldest): the row `fila`, added after rows it comes before (a match
// counted once the weeks since were), moved up past them to where the rows
// of its date stand, right after every row of its date. A row above in the
// table's order already stops it, so a table in another order keeps its
// rows where they are; the fixed rows stay above.
void ColocarFilaPorFecha(TIxoStringGrid& grid, int fila, int columnaFecha, bool ascendente);
