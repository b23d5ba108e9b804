#pragma once
// The tables a form loads when it is created and saves with its data. A
// table is saved only when its file was read (the grid's Cargado): a table
// whose file was missing or damaged stays in memory as the form designed it,
// and saving that over the file would lose what the file held. Both the
// failed load and the refused save are reported once, through the table
// store's report of table failures.

#include "foundation/IxoStringGrid.h"

#include <QString>

class TTablasFormulario {
public:
    // Loads a table from a path relative to the program folder. Sized: the
    // row count comes from the file (CargarDimensionado); unsized: the grid
    // keeps its rows and the file fills them. Raises what the grid's load
    // raises, after reporting it; the table then counts as not read.
    void Cargar(TIxoStringGrid& grid, const QString& relativo, bool dimensionado = true);
    // As Cargar, raising nothing: a table that cannot be read is reported
    // once through the table store and stays out of every save. True when
    // it was read.
    bool CargarInformando(TIxoStringGrid& grid, const QString& relativo, bool dimensionado = true);
    // As CargarInformando, for a table whose tab names it in a lasting
    // notice while it cannot be read: that notice is the report, no message
    // box comes before it.
    bool CargarConAvisoEnPestana(TIxoStringGrid& grid, const QString& relativo, bool dimensionado = true);
    // Whether the table's file was read.
    bool Cargada(const TIxoStringGrid& grid) const { return grid.Cargado(); }
    // Saves a table to the file it was read from; a table not read is left
    // alone (reported once), and a file that already holds what the save would write is not
    // written again. Raises EInOutError when the file cannot be written, its
    // message the table store's line of a failed save (the table named from
    // the program folder, the cause in the program's language).
    void Guardar(const TIxoStringGrid& grid) const;
};

// A form's table that could not be saved, as its tab tells it: "Error.
// Saving table", the table named from the program folder, and the cause as
// far as it is known: a full disk (`codigo` ENOSPC, the system's error
// number of the failed save), a folder or a file the program may not write.
// An unknown cause is told as such, never guessed.
QString TextoTablaNoGuardada(const QString& ruta, int codigo);
// A form's table that waits for another one (`otra`, whose save failed
// with the system's error number `codigo`) and was not written, as its tab
// tells it: the table named as TextoTablaNoGuardada names it, and the cause
// it shares with the other table (a full disk, a folder the program may not
// write), or else that it waits for that table.
QString TextoTablaEnEspera(const QString& ruta, const QString& otra, int codigo);
