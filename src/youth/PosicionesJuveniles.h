#pragma once
// The best rating in stars each youth player has earned in each of the 19
// field positions, from the academy's match output table (role and
// behaviour of each match row).

#include <QString>

#include <array>
#include <vector>

class TIxoStringGrid;

constexpr int NumeroPosicionesJuveniles = 19;

// The name of each position (0 the keeper) as the language file gives its
// abbreviation.
QString NombrePosicionJuvenil(int posicion);

// The stars text of the best of the player's match rows (given by their
// rows in the output table) for that role and behaviour, or the current
// best (blanks removed) when no row is rated at least as high. A
// behaviour of 5 or more matches that behaviour in any role. Stars are
// compared as numbers ("." or ","); ties go to the later row.
QString EncontrarRendimientoJuveniles(const TIxoStringGrid& salida, const std::vector<int>& filas, const QString& rol,
                                      const QString& comportamiento, const QString& actual);

// The 19 position cells of a player: three blanks and the best stars
// found over the position's roles and behaviours (three blanks alone when
// none).
std::array<QString, NumeroPosicionesJuveniles> MejoresEstrellasJuvenil(const TIxoStringGrid& salida,
                                                                       const std::vector<int>& filas);
