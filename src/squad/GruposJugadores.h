#pragma once
// The four player groups A to D of the details sheet: tables of 61 columns
// built from the players table, which add the user's own columns (the
// group itself, three icon markers and a note). A player keeps his group,
// markers and note across downloads because rows are matched on his id.

#include <QString>

#include <array>

class TIxoStringGrid;

// Columns of the group tables besides those copied from the players table.
namespace ColGrupos {
inline constexpr int EdadDias = 5;
inline constexpr int Alineacion = 48; // "2" in the line-up, "3" on the bench
inline constexpr int Letra = 50;
inline constexpr int Numero = 52;
inline constexpr int Cara = 54;
inline constexpr int Notas = 56;
inline constexpr int Especialidad = 57;
inline constexpr int Fidelidad = 58;
inline constexpr int ClubOrigen = 59;
inline constexpr int Columnas = 61;
} // namespace ColGrupos

// Rebuilds the four group grids from the players table: every player of
// the table gets his row written in the group that holds his id (a new
// player at the end of group A), and the rows of players no longer in the
// table are removed. The new rows are built aside first: when any step
// fails the grids are left exactly as they were and the failure's message
// is returned; an empty text when the grids were rebuilt.
QString ReconstruirGrupos(const TIxoStringGrid& jugadores, const std::array<TIxoStringGrid*, 4>& grupos);

// A note as a cell holds it: no line breaks (each becomes a blank), at most
// 255 characters.
QString NotaCelda(const QString& texto);

// The group (0 to 3) and row of the player with that id; false when no
// group holds him.
bool BuscarEnGrupos(const std::array<TIxoStringGrid*, 4>& grupos, const QString& id, int& grupo, int& fila);
