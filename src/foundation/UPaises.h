#pragma once
// The game's countries: a fixed table whose row number is the country's id
// in the game (and the index of its flag), with the look-ups from a name,
// a league id or a national-team id to the row and back, and the start date
// of each country's season 1.
//
// The table is read by row through TablaPaises():
//     TablaPaises().PaisesSeleccion[fila]
// Rows run from 1 to NumeroPaises; row 0 is unused and every array holds an
// empty text there. Rows without a country are empty in all four arrays.

#include <QString>

#include <array>

class TIxoStringGrid;

constexpr quint16 NumeroPaises = 166;

struct TTablaPaises {
    using Columna = std::array<QString, NumeroPaises + 1>;
    Columna PaisesNombre;    // local name, as the game writes the league's name
    Columna PaisesLiga;      // LeagueID of the country's league
    Columna PaisesSub20;     // id of the under-20 national team
    Columna PaisesSeleccion; // id of the national team
};

// The compiled-in table (built once, never changed).
const TTablaPaises& TablaPaises();

// National-team ids lie between these two (a club's id does not).
inline const QString IdSeleccionMinimo = QStringLiteral("3000");
inline const QString IdSeleccionMaximo = QStringLiteral("3399");

// Date text of the first day of season 1 in a country, by its name compared
// exactly; "2001-05-26" for a name not in the list.
QString FechaInicioPais(const QString& pais);

// Local name of a row; empty for an empty row and for a row outside 1..166.
QString NombrePais(quint16 fila);

// Row of a local name, blanks ignored on both sides; 35 when none matches.
// A name containing "eská republika" always gives 46.
quint16 IndicePais(const QString& nombre);
// Row of a LeagueID, as decimal text; "35" when none matches.
QString IndicePaisLiga(const QString& idLiga);
// Row (the country's id) of a LeagueID, as decimal text, compared exactly;
// empty when none matches.
QString PaisDeLiga(const QString& idLiga);
// Row whose national or under-20 team has the id; 35 when none has.
quint16 IndicePaisSeleccion(const QString& idEquipo);

// The English countries table of the world document (columns LeagueID,
// LeagueName, CountryID, CountryName, EnglishName, one row per league and a
// trailing empty row). Its owner registers it for the whole run and hands
// null before destroying it; without a table the two look-ups below find
// nothing.
void EstablecerTablaPaisesIngles(const TIxoStringGrid* tabla);

// CountryID of the league whose English name matches, blanks ignored on both
// sides; 35 when none matches or the id is no number. A name containing
// "eská republika" always gives 46.
quint16 IndicePaisIngles(const QString& nombreIngles);
// Whether an English name is one of the table's leagues (blanks ignored);
// "Belgium" and names containing "eská republika" always are.
bool PaisEnListaIngles(const QString& nombreIngles);
