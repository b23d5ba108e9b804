#pragma once
// The match comparison of two teams without a window: one side's match list
// taken from the Matches tab's lists, its ratings sheet read from the
// stored match documents, and the comparison of two sheets (signed
// differences of the sectors that face each other and the share of each
// duel on a small pitch). The Tools tab's page shows these grids.
//
// A side's ratings sheet is a grid of 4 columns and 17 rows: column 0 the
// row's caption, 1 the name or level text, 2 the value, 3 the difference to
// the other side. Row 0 is hidden; rows 4, 7, 9 and 13 stay empty.

#include "foundation/IxoStringGrid.h"

#include <QString>

struct TAlineacionGuardada;

namespace FilaCompara {
inline constexpr int Tactica = 1;      // tactic name; column 2 the formation
inline constexpr int NivelTactica = 2; // tactic skill
inline constexpr int Actitud = 3;
inline constexpr int Estrellas = 5;    // column 2 the stars of the field players
inline constexpr int Suma = 6;         // column 1 the sum's name, 2 the sum
inline constexpr int Medio = 8;
inline constexpr int DerDef = 10;
inline constexpr int CenDef = 11;
inline constexpr int IzqDef = 12;
inline constexpr int DerAt = 14;
inline constexpr int CenAt = 15;
inline constexpr int IzqAt = 16;
inline constexpr int Filas = 17;
inline constexpr int Columnas = 4;
} // namespace FilaCompara

// Empties every cell of rows 1 and below, captions included.
void LimpiarCalificacionesEquipo(TIxoStringGrid& calificaciones);

// The team id a chooser's text names: the club's id for the club's name,
// else column 1 of the first followed opponent (from row 0) whose column 0
// is the text; empty when neither.
QString IdEquipoElegido(const QString& texto, const TIxoStringGrid& rivales, const QString& nombreClub,
                        const QString& idClub);

// Empties a match list below its header, leaving one empty row.
void LimpiarPanelEquipo(TIxoStringGrid& lista);

// Empties the match list to its header and one empty row, then copies every
// row of the source (from row 1) whose column 0 is the team id, newest
// first (column 4, the date), the empty row last.
void CompletarPartidosEquipo(TIxoStringGrid& lista, const TIxoStringGrid& fuente, const QString& idEquipo);

// The stars of a line-up's field players (roles below 12 and 100 to 113; a
// missing role counts as 999), leaving out a player also listed as replaced
// (roles 19 to 21). Raises EConvertError when a counted star text is not a
// number.
double SumaEstrellasCampo(const TAlineacionGuardada& alineacion);

// Fills a side's sheet (emptied first) from the stored match of a team:
// data/Xml/<team>/Matches/Details/<match>.xml gives the captions, tactic,
// attitude, the seven ratings with their level texts and the rating sum
// (tipoSuma 0 to 3 as the Options tab numbers them, nombreSuma its name);
// Lineup/<match>_<team>.xml the stars and, with the match's events, the
// formation. A missing document adds nothing; one that cannot be read, or
// a value that is not a number, ends that document's part there while the
// other document's part still runs. Ids that are not digits read nothing.
void CompletarCalificacionesEquipo(TIxoStringGrid& calificaciones, const QString& idEquipo,
                                   const QString& idPartido, int tipoSuma, const QString& nombreSuma);

// The difference of one pair of rows into column 3 of both sheets: "   0"
// when equal, else "+n" for the stronger and "-n" for the weaker. A pair
// whose value (column 2, blanks removed) is not a whole number is left out.
void CompararCalificaciones(TIxoStringGrid& equipo1, int fila1, TIxoStringGrid& equipo2, int fila2);

// The share of the stronger of two rating cells: "50%" when equal, "75%"
// when the first is stronger, " 75%" when the second is. A cell that holds
// no number counts as 1; values are taken as bytes (0 to 255).
QString PorcentajeCalificaciones(const QString& a, const QString& b);

// Empties column 3 of rows 6 to 16 of both sheets and every pitch cell.
void LimpiarComparativaPartidos(TIxoStringGrid& equipo1, TIxoStringGrid& equipo2, TIxoStringGrid& campo);

// Clears the comparison and, when both sheets hold a rating sum, writes the
// differences (aligned with blanks) and the pitch (3 columns x 5 rows, team
// 1 defending in column 0 and attacking in column 2). False when one side
// has no sum and nothing was compared.
bool ComparativaPartidos(TIxoStringGrid& equipo1, TIxoStringGrid& equipo2, TIxoStringGrid& campo);
