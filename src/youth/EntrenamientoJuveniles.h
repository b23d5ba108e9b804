#pragma once
// The youth training counts. One cell of a training grid holds eight counts
// of one player and one training type, in the pattern
// c1,c2;c3,c4/c5,c6;c7,c8: counts 1 to 4 of the primary training, 5 to 8 of
// the secondary; within each, official matches before the others, and
// within those, a position the training trains fully before one it trains
// partially. A count is a whole number or, before its first increase, a
// blank (counted as 0).

#include <QString>
#include <QStringList>

class TIxoStringGrid;
class TIndiceJugadores;

// The cell before any count.
inline const QString CeldaEntrenamientoVacia = QStringLiteral(" , ; , / , ; , ");

// The text of count k (1 to 8) as the cell holds it; empty for another k or
// a cell without its separators. The eighth count is read as at most its
// first three characters.
QString PosicionCelda(int k, const QString& celda);
// The cell with count k increased by n (a blank or any text that is not a
// whole number counts as 0); empty when the cell lacks its separators.
QString SumarACelda(int k, int n, const QString& celda);

// The count (1 to 8) of a training occurrence: its kind ("principal" is
// the primary training, anything else secondary), its match type ("1" and
// "100" are official) and its position flag ("0" trained fully).
int ContadorEntrenamiento(const QString& clase, const QString& tipoPartido, const QString& parcial);

// Adds every training occurrence of the player (rows of the occurrences
// table the index gives for his id) to the cells of one row of a grid:
// the cell of training type code t is in column 5 + t; a code that is no
// number, or whose column lies beyond the grid, counts nowhere.
void CargarJuvenilEntrenamiento(const QString& id, const TIxoStringGrid& semanas, const TIndiceJugadores& indice,
                                TIxoStringGrid& grid, int fila);

// The name of the list that a text names whole: an occurrence with no
// letter or digit right before or after it. Of several such names the
// longest wins (the first of equal length), so "Bea Dosa played well" names
// "Bea Dosa", not "Bea Dos". -1 when the text names none; empty names never
// match.
int NombreCompletoEnTexto(const QString& texto, const QStringList& nombres);
