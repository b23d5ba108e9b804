#pragma once
// Weekly snapshots of the players document and the reader that turns a
// players document into a players grid.
//
// A snapshot is a copy of data/Xml/players.xml named "players_" followed by
// the year, month, day, hour and minute of the document's last write and
// ".xml". Lists show it as "2008-11-15 12:30, Saturday" (the weekday of
// the file's own date); the list text leads back to the file.

#include <QDateTime>
#include <QString>

class TIxoStringGrid;

// "players_200811151230.xml" for a write at 12:30 on 15 November 2008.
QString NombreInstantanea(const QDateTime& escritura);
// Whether a file name is a snapshot's ("players_", twelve digits, ".xml").
bool EsNombreInstantanea(const QString& nombre);
// The snapshot a mark file names (a snapshot's file name, as a download
// marks the one it took); empty when the mark is missing, cannot be read or
// names anything else.
QString InstantaneaNombradaEn(const QString& marca);
// Removes the snapshot a mark names from the folder `carpeta` (only a
// snapshot name of the program's own, inside that folder), then the mark.
void QuitarInstantaneaNombrada(const QString& marca, const QString& carpeta);
// The list text of a snapshot file name: its moment and the day of the week
// of its date (of the file's date when the name gives none).
QString TextoInstantanea(const QString& nombre, const QDate& fechaArchivo);
// The snapshot file name a list text stands for; empty when the text names
// none (blanks anywhere are ignored).
QString NombreDeTextoInstantanea(const QString& texto);

// Fills a list grid with the snapshots of a folder: one row per snapshot,
// newest first, its list text in column 0 and, when the grid has a second
// column, its file name there; then one empty row. Files that are not
// snapshots are left out.
void ListarInstantaneas(const QString& carpeta, TIxoStringGrid& grid);

// Fills a grid of the snapshot layout (50 written columns) from a players
// document: the club's (Team/PlayerList) or a national team's (Players).
// Starts from an empty grid (header row kept); a player whose id is
// already in the grid overwrites his row and gets "1" in column 47, a new
// one takes the spare last row, gets "2" and the grid grows by one row. A
// failure within one player leaves the rest of his row and goes on.
// Returns an empty text, or what went wrong with the document as a whole
// (the rows read so far stay). A missing file leaves the grid untouched.
QString LeerDocumentoJugadores(const QString& ruta, TIxoStringGrid& grid);
