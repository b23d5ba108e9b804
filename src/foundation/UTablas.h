#pragma once
// The table store, one object for the whole run (no window). It keeps for the whole run
// the tables and comment texts that several tabs share or that must outlive
// the on-demand tabs (the youth academy's tables and comments, the purchase
// transfers, the fans per match, the game's leagues with their English
// country names), and offers the operations through which the program loads
// and saves a table by path, creates an empty table file, reads a match
// line-up and the league list into grids, and adapts new players documents.
//
// The operations that keep no state are static: they run without the form,
// and the Team form's creation loads its tables with CargarTabla before the
// form exists. Paths are absolute or relative to the program folder.
//
// A table that cannot be loaded (missing, unreadable or damaged) is reported
// once per run: failures met while the program starts are gathered and
// shown in one message when the store's creation ends, later ones at once.
// A table whose load failed is never saved by the start-up steps, so a
// damaged table is not replaced by an empty or cut one. While a download
// runs, every failed load and every failed save of the program (tables,
// documents, the ini) is one line of its errors box instead, the file named
// from the program folder and the cause in the program's language.

#include "foundation/IxoStringGrid.h"

#include <QSet>
#include <QString>

#include <functional>
#include <QStringList>
#include <QObject>

class TFTablas : public QObject {
    Q_OBJECT

public:
    explicit TFTablas(QObject* parent = nullptr);
    ~TFTablas() override;

    // --- tables kept for the whole run (no fixed rows or columns, plain)
    TIxoStringGrid IxoStringGridAcademiaJugadores{48, 1, 0, 0};
    TIxoStringGrid IxoStringGridAcademiaRendimiento{18, 1, 0, 0};
    TIxoStringGrid IxoStringGridAcademiaOjeadores{10, 1, 0, 0};
    TIxoStringGrid IxoStringGridAcademiaEntrenador{10, 1, 0, 0};
    TIxoStringGrid IxoStringGridAcademiaEntrenamientoSemanas{10, 1, 0, 0};
    TIxoStringGrid TablaTransferenciasCompras{7, 1, 0, 0};
    // The tables read whole from their files at start; only these are saved.
    QSet<const TIxoStringGrid*> Cargadas;
    TIxoStringGrid TablaClubAficionadosPartidos{13, 1, 0, 0};
    // LeagueID, LeagueName, CountryID, CountryName, EnglishName of every
    // league of the saved world document, then one empty row. Read only.
    TIxoStringGrid TablaPaisesIngles{5, 1, 0, 0};

    // --- comment texts, one line per entry (a line holds no line break)
    QStringList MemoAcademiaComentarios;
    QStringList MemoAcademiaOjeadoresOfertas;
    QStringList MemoAcademiaEntrenamientoComentarios;

    // --- creation
    void FormCreate();
    void CargarTablas();
    void CargarMemos();

    // --- operations
    // Loads a grid table file into a grid, sized first: RowCount becomes
    // (lines - 4) div ColCount (at least 1) and Filename the path (made
    // absolute). Raises nothing. True when the whole file was read; a
    // missing or unreadable file leaves the grid as it was, a file with
    // surplus lines keeps its complete rows; both are reported once.
    static bool CargarTabla(TIxoStringGrid& grid, const QString& ruta);
    // The same for a table whose tab names it in a lasting notice while it
    // cannot be read: that notice is the report, no message box.
    static bool CargarTablaConAvisoEnPestana(TIxoStringGrid& grid, const QString& ruta);
    // Sets the grid's Filename to the path (made absolute) and saves it
    // safely. Raises nothing; false when the save failed, which is reported
    // once until a save of that file succeeds again.
    static bool SalvarTabla(TIxoStringGrid& grid, const QString& ruta);
    // Writes an empty table of that size: the four header lines and
    // filas x columnas empty lines (both counts 0 to 255). Raises nothing.
    static void CrearFicheroTabla(const QString& ruta, quint8 filas, quint8 columnas);
    // Widens a plain table of an older layout: read with its old column
    // count ((lines - 4) div viejas rows), given its new columns (empty, at
    // the right), adjusted and saved over its file. Raises as the grid's
    // sized load and its save do; the file then stays as it was.
    static void EnsancharTabla(const QString& ruta, int viejas, int nuevas,
                               const std::function<void(TIxoStringGrid&)>& ajuste = {});
    // Replaces the lines with those of the text file; on failure they stay.
    static void CargarMemo(QStringList& memo, const QString& ruta);
    // Writes the lines, each ended by CR LF, over the file. Raises nothing;
    // false when the file could not be written.
    static bool SalvarMemo(const QStringList& memo, const QString& ruta);
    // Fills TablaPaisesIngles from the world document at the path and
    // registers it as the English countries table; does nothing for any
    // other grid or when no such document exists (letter case ignored).
    void CargarTablaXml(TIxoStringGrid& grid, const QString& ruta);
    // Keeps the newest maximo - 1 rows before the empty last row of a table
    // that has more than maximo rows, and saves it to the path. The sizes of
    // the working grid are those of the table's rows.
    static void TablaFilasExcesivas(TIxoStringGrid& grid, const QString& ruta, int maximo, int columnas, int filas);
    // Moves every birthday (column 5) that today has passed on by one game
    // year (112 days) and saves the grid; a malformed date stops it unsaved.
    static void CumpleanosAcademiaJugadores(TIxoStringGrid& grid);
    // Adds to the youth trainer table (column 0 season-week, 1 and 2 the
    // trainings, 3 the trainer) a row for every week after its newest one up
    // to the current week, each repeating the newest row's trainings and
    // trainer, and saves it. The current week is that of the user's
    // country; the other overload names the country.
    static void ActualizarSemanasEntrenamiento(TIxoStringGrid& grid);
    static void ActualizarSemanasEntrenamiento(TIxoStringGrid& grid, const QString& pais);
    // The line-up periods of one club's players from a match line-up
    // document into a grid of five columns: player id, role id, behaviour,
    // minute entered, minute left (MinutoAbierto while on the pitch at the
    // end, whether the match went to extra time or not).
    static void CargarAlineacionATabla(const QString& ruta, const QString& idEquipo, TIxoStringGrid& grid);
    static inline const QString MinutoAbierto = QStringLiteral("120");
    // Gives each player of a players document whose Version is not "1.4" a
    // PlayerName element (first name, nickname and last name) and saves it.
    // False when the document could not be read or written (it then stays
    // as it was on disk); true too when there was nothing to do.
    static bool TransformarFicheroJugadores(const QString& ruta);

    // Reports a table file that could not be read (once until it loads
    // again), and forgets that report after a load that succeeded.
    static void InformarFalloCarga(const QString& ruta, const QString& motivo);
    // The same for a table whose tab shows a lasting notice naming the file
    // while it cannot be read: no message box (a download's errors box
    // still gets the line), and its refused saves are not told either.
    static void InformarFalloCargaEnPestana(const QString& ruta, const QString& motivo);
    static void OlvidarFalloTabla(const QString& ruta);
    // Reports a save refused because the table was not read from its file;
    // nothing more is told when that file's failed load was told already.
    static void InformarGuardadoRechazado(const QString& ruta);
    // A failed save of a table or file as the user reads it, the line the
    // store reports it by: the file named from the program folder, the
    // cause in the program's language.
    static QString TextoGuardadoFallido(const QString& ruta, const QString& motivo);
    // The same for a save the caller tells itself, except in a folder the
    // program cannot write into: that folder's own line, once (the store's
    // saves into it tell nothing more while it stays so; empty when it was
    // told already). A folder's path ends in "/". With `codigo` ENOSPC
    // while a download's destination is installed, the file joins the full
    // disk's line (InformarDiscosLlenos) and the text is empty.
    static QString TextoGuardadoFallidoUnaVez(const QString& ruta, const QString& motivo, int codigo = 0);

    // Shows in one message the tables whose load or save failed and that
    // were not reported yet; from then on failures are reported at once.
    static void InformarFallosTablas();
    // Forgets what was reported and gathers again (a new run; tests).
    static void ReiniciarFallosTablas();
    // Whether a table's file (a path relative to the program folder) is there
    // but could not be read into the grid, or is a weekly table the grid found
    // not whole, deleted since: its tab's lasting notice names it.
    static bool TablaNoLeida(const TIxoStringGrid& grid, const QString& relativo);
    // While a destination is installed (a download's errors box), each table
    // failure goes to it as one line, the file named relative to the program
    // folder, instead of a message box that would hold the work; an empty
    // function gives the failures back to message boxes.
    // While it is installed every failed save of the program is told there,
    // whoever made it and whether or not its caller says anything; but
    // the saves that find their disk full are told together, one line per
    // disk (InformarDiscosLlenos), each such file named once to `detalle`
    // (a download's progress log) just before it, so they stay countable.
    using TDestinoFallosTablas = std::function<void(const QString& linea)>;
    static void DesviarFallosTablas(TDestinoFallosTablas destino, TDestinoFallosTablas detalle = {});
    // Tells the disks found full since the destination was installed or
    // since the last call, one line each ("The disk that holds data/ is
    // full: N files could not be saved ..."); nothing when none was. Giving
    // the failures back to message boxes tells what is left first.
    static void InformarDiscosLlenos();
    // The same lines, given back instead of told (the files still named to
    // the progress log), for a caller that tells them within its own line.
    static QStringList TomarDiscosLlenos();
    // The same, for a caller that tells in its own words why the files of a
    // full disk were not saved: the places of the disks ("data/"), the
    // files still named to the progress log.
    static QStringList TomarLugaresDiscosLlenos();
    // Whether a save failed while the destination is installed and no later
    // save of that file held every line it was to hold: the work it stood
    // for is to be done again by the next download. The program's settings
    // (its ini, the proxy file) hold no download's work and do not count.
    static bool HuboGuardadosFallidos();
    // Whether a save failed while the destination is installed, mended
    // later or not: of a table (`soloTablas`), or of any file but the
    // program's settings.
    static bool FalloGuardadoDe(bool soloTablas);
    // Whether a table could not be read (or its save was refused for it)
    // while the destination is installed.
    static bool HuboTablasNoLeidas();
    // A step found a table it needs not read (loaded before the download,
    // so no load of it failed while the destination was installed).
    static void AnotarTablaNoLeida(const QString& ruta);
    // The settings files (named from the program folder) whose save failed
    // while the destination is installed and was not mended by a later one.
    static QStringList AjustesNoGuardados();
    // A text as the user reads it where it reports a file the file system
    // could not read or write (raised in English with the file's full path,
    // below the language files): that file named from the program folder
    // and the failure in the program's language. The program folder is left
    // out of the rest.
    static QString FallosArchivoEnIdioma(const QString& texto);
    // A file that could not be read, named from the program folder, with
    // why as far as the file system tells it (not there, not permitted).
    static QString TextoLecturaFallida(const QString& ruta);
    // For the handler of a routine's failure, while it handles it: "Error. ",
    // the routine's name, ". " and the exception's message as the user
    // reads it (never the name alone). Only to be called inside a catch.
    static QString TextoErrorRutina(const QString& rutina);
    // The same with the cause given (a message handed on by a callback).
    static QString TextoErrorRutina(const QString& rutina, const QString& causa);
    // Whether a text (another report of the failure, which names the file by
    // its full path or from the program folder) is about a save that failed
    // and was told already.
    static bool NombraGuardadoFallido(const QString& texto);
};

// The instance created last at start.
extern TFTablas* FTablas;

// The club's country of the settings: the country of the season-week
// calculations.
QString PaisOpciones();

// Loads a grid from a table file (path relative to the program folder)
// of any row count; nothing when the file is missing. The grid's errors
// reach the caller.
void CargarIxoStringGrid(TIxoStringGrid& grid, const QString& ruta);
