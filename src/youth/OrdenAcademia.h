#pragma once
// The Youth tab's three special sorts of a grid column (rows 1 to the last
// but one; row 0 is the header and the last row the empty spare row). Each
// marks the cells so the grid's text sort gives the wanted order, sorts,
// and takes the marks off again.

class TIxoStringGrid;

// Ids sorted by their numeric value (9 before 10 before 100).
void OrdenarPorPlayerID(TIxoStringGrid& grid, int columna, bool ascendente);
// Stars: empty cells stay together as if they held "-".
void OrdenarPorEstrellas(TIxoStringGrid& grid, int columna, bool ascendente);
// Position abbreviations (language texts of [General]) in field order:
// keepers, defenders, wing backs, midfielders, wingers, forwards, then
// anything else.
void OrdenarPorPosicionJugada(TIxoStringGrid& grid, int columna, bool ascendente);
