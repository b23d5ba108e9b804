#pragma once
// The best-position column of the players grids: the position in which a
// player rates highest ("CD  6,40"), or a position the user fixed by hand
// ("** CD  6,40", a role: "** <role>  -"), whose rating is brought up to
// date. Rows 1 to RowCount - 2 are rated; the last row is the spare row.

#include "foundation/UGlobal.h"

#include <QString>

#include <span>

class TIxoStringGrid;

// A position that can be fixed by hand: its code in sort keys, the language
// text that names it and the TPosiciones text of its rating (0 for the two
// roles, which show "-"). In the order cells are tested: each variant of a
// position before the plain position, so that a plain abbreviation inside a
// variant's does not capture it.
struct PosicionFija {
    const char* codigo;
    const char* seccion;
    const char* clave;
    int rating;
    QString Texto() const;
};
std::span<const PosicionFija> PosicionesFijas();
// The language keys of the 19 positions in TPosiciones order (section
// General), then the two roles (section Transfers).
std::span<const PosicionFija> PosicionesEnOrden();

// A level as the players grids hold it: the first two characters without
// blanks, else the first one alone; 1 when neither is a number. A change
// mark or a training decimal after the level is ignored.
int LeerNivelJugador(const QString& celda);
// A level of the sales tables: the first two characters without blanks
// must be a whole number; false otherwise.
bool LeerNivelVentas(const QString& celda, int& nivel);

// The best-position cell after rating a player: the computed best, or the
// position fixed by hand with its new rating.
QString TextoMejorPosicion(const QString& celda, const TPosiciones& posiciones);

// Where loyalty and the home-grown flag stand in a players-layout grid.
struct ColumnasFidelidad {
    int fidelidad;
    int clubOrigen;
};
inline constexpr ColumnasFidelidad kFidelidadJugadores{49, 50};
inline constexpr ColumnasFidelidad kFidelidadVisible{26, 27};
inline constexpr ColumnasFidelidad kFidelidadGrupos{58, 59};
inline constexpr ColumnasFidelidad kFidelidadInstantanea{48, 49};

// Rates every player row of a players-layout grid into a column. A row
// without name, or whose experience does not begin with a digit, keeps
// its cell.
void RellenarMejorPosicion(TIxoStringGrid& grid, int columna, ColumnasFidelidad fidelidad);
// The same for a sales-layout grid (column 11, levels from column 12).
void RellenarMejorPosicionVentas(TIxoStringGrid& grid);
