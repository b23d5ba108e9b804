#pragma once
// The plain logic of the Transfers tab's watch list: the pasted page made
// ready for the decoder, the alarm's moment and the rows it announces, the
// colour helps' columns and ranges, the nationality match and the rows left
// incomplete. The form (UTransferencias) holds the widgets and calls these.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

class TIxoStringGrid;

// Columns of data/Transfers.dat.
namespace ColTransfer {
inline constexpr int Rol = 0;
inline constexpr int Nacionalidad = 1;
inline constexpr int Bandera = 2;
inline constexpr int Nombre = 3;
inline constexpr int Edad = 4;
inline constexpr int TSI = 5;
inline constexpr int Salario = 6;
inline constexpr int FechaLimite = 7;
inline constexpr int MejorPosicion = 8;
inline constexpr int Experiencia = 9;
inline constexpr int Forma = 10;
inline constexpr int Caracter = 11;
inline constexpr int Liderazgo = 12;
inline constexpr int Condicion = 13;   // then the seven skills, 14 to 20
inline constexpr int Notas = 21;
inline constexpr int Especialidad = 22;
inline constexpr int ImagenEspecialidad = 23;
inline constexpr int Lesiones = 24;
inline constexpr int ImagenLesion = 25;
inline constexpr int SemanasLesion = 26;
inline constexpr int Tarjetas = 27;
inline constexpr int ImagenTarjetas = 28;
inline constexpr int PlayerID = 29;
inline constexpr int Numero = 30;
} // namespace ColTransfer

// The text of a pasted page as the decoder reads it. The lines may end in
// LF (a paste on Linux), CR LF or CR. When the first line holds "»", the
// lines before the first blank one go (never the last line); then every
// blank line but the last goes; the rest is joined by CR LF. An empty or
// all-blank paste gives an empty text.
QString PrepararPaginaPegada(const QString& texto);

// The deadline text ("yyyy-mm-dd hh:mm", local time) the alarm looks for
// at a tick: that many steps of 60.48 seconds after the moment.
QString MomentoAlarma(const QDateTime& ahora, int pasos);

// The player rows (1 to the row before the empty last one) whose deadline
// equals the moment's text, in row order.
std::vector<int> FilasAlarma(const TIxoStringGrid& lista, const QString& momento);

// The column a level help colours for the item of its skill-kind chooser
// (1 experience … 10 set pieces); -1 for the blank item or none.
int ColumnaAyudaColor(int item);

// Whether a help cell's text holds a whole number inside the help's range
// (from and to are level indices; from above to matches nothing, and no
// value above 255 matches).
bool EnRangoAyuda(const QString& celda, int desde, int hasta);

// The index of the nationality list's item that a decoded nationality
// names: the whole text, then its first one, two and three words joined,
// each compared with the items with every blank removed. The later tries
// run only while nothing past the first item was found. 0 when none.
int IndiceNacionalidad(const QStringList& items, const QString& nacionalidad);

// Empties every row from 1 on whose name or player id is empty.
void VaciarFilasIncompletas(TIxoStringGrid& lista);

// Picture of the cards column: 0, 1, 2 for "1", "2", "3" cards; -1 none.
int ImagenTarjetas(const QString& tarjetas);
// Picture of the injury column: 0 for "0", 1 for a whole number above 0,
// -1 for anything else (a healthy player's "-1").
int ImagenLesion(const QString& lesiones);
