#pragma once
// Sorting the players grids by meaning. The grid sorts a column of numbers
// by value and any other column by text, without regard to case; columns
// whose texts do not sort in the order of their meaning (positions, level
// names, stars) are sorted by writing a sort key into each player row,
// sorting, and turning the keys back into the shown texts. Player rows are 1 to RowCount - 2: the last row is the
// spare empty row and stays last.

#include <QString>

#include <functional>

class TIxoStringGrid;

// --- sort keys of one cell
// Best position: two-digit group, the rating with two integer digits (ten
// characters from the first double blank), "**" for a position fixed by
// hand, then the two-digit position code. An empty cell stays empty.
QString ClavePosicion(const QString& celda);
// Position played: the two-digit group of the first position or behaviour
// text the cell holds ("20" for none) in front of the cell.
QString ClavePosicionJugada(const QString& celda);
// Level: "0" in front of a one-digit level (alone, or followed by a blank
// and a change mark or by the decimal separator and a decimal).
QString ClaveHabilidad(const QString& celda);
// Level names of a section General prefix (Agreeability, Aggressiveness,
// Honesty 0 to 5; Skill 0 to 7 for leadership): the two-digit level of the
// first name found, "99" for none, in front of the cell.
QString ClaveNombreNivel(const QString& celda, const QString& prefijo, int ultimo);
// Player id: blanks in front up to 15 characters.
QString ClavePlayerID(const QString& celda);

// Sorts rows 1 to RowCount - 1 of the grid by a column after writing
// clave(cell) into rows 1 to RowCount - 2, then writes restaurar(cell)
// back into those rows. A cell whose key cannot be built keeps its text.
void OrdenarConClave(TIxoStringGrid& grid, int columna, bool ascendente,
                     const std::function<QString(const QString&)>& clave,
                     const std::function<QString(const QString&)>& restaurar);

// The sorts of the Team tab's columns, in the direction given.
void OrdenarPosicionJugada(TIxoStringGrid& grid, int columna, bool ascendente);
void OrdenarHabilidad(TIxoStringGrid& grid, int columna, bool ascendente);
void OrdenarNombreNivel(TIxoStringGrid& grid, int columna, bool ascendente, const QString& prefijo, int ultimo);
void OrdenarPlayerID(TIxoStringGrid& grid, int columna, bool ascendente);
// Stars: empty cells sort as "-" and are emptied again.
void OrdenarEstrellas(TIxoStringGrid& grid, int columna, bool ascendente);
// Stars right-aligned to three characters (the statistics grid).
void OrdenarEstrellasAlineadas(TIxoStringGrid& grid, int columna, bool ascendente);
// Signed amounts right-aligned to one width: ascending gives the negative
// amounts from the largest magnitude down, then the positive ones from the
// smallest up; descending the reverse.
void OrdenarNegativos(TIxoStringGrid& grid, int columna, bool ascendente);
// Best position: writes the keys and sorts; the caller rebuilds the column.
void OrdenarClavePosicion(TIxoStringGrid& grid, int columna, bool ascendente);

// What a header click sorts by, by column of a players-layout grid or of the
// visible-columns grid (whose columns 26 to 51 are shifted).
enum class OrdenColumna {
    Ninguno, // the column does not sort
    Texto,
    Pais, // the plain sort of the country id (column 2)
    Posicion,
    PosicionJugada,
    Estrellas,
    Habilidad,
    Caracter,
    Agresividad,
    Honestidad,
    Liderazgo,
    PlayerID,
};
OrdenColumna OrdenDeCabecera(int columna, bool visible);
