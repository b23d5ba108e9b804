#pragma once
// What the National team tab reads from the national teams' documents,
// without a window: the details and trainer panel, the next match, the last
// matches, the players of a national players document in the snapshot layout
// and the totals below a players grid.

#include <QString>

#include <array>

class TIxoStringGrid;

// Files of the National team tab, relative to the program folder.
namespace RutaSeleccion {
inline const QString Carpeta = QStringLiteral("data/Xml/NationalTeam/");
// The pages of the user's country: a prefix and one of the suffixes.
inline const QString PrefijoNT = QStringLiteral("NT");
inline const QString PrefijoU20 = QStringLiteral("U20");
// The coach section: the national team's own folder and the prefixes of
// its club page and next-opponent page.
inline const QString PrefijoClub = QStringLiteral("/national");
inline const QString PrefijoRival = QStringLiteral("/nextOpponent");
inline const QString Details = QStringLiteral("Details.xml");
inline const QString Trainer = QStringLiteral("Trainer.xml");
inline const QString Players = QStringLiteral("Players.xml");
inline const QString Matches = QStringLiteral("Matches.xml");
inline const QString NextOpponentDetails = QStringLiteral("NextOpponentDetails.xml");
inline const QString NextOpponentTrainer = QStringLiteral("NextOpponentTrainer.xml");
inline const QString NextOpponentPlayers = QStringLiteral("NextOpponentPlayers.xml");
} // namespace RutaSeleccion

// A national players grid: the snapshot layout of the players table's
// columns (ColJugadores), 48 of them shown; column 3 shows the flag of the
// country number in column 2.
namespace ColSeleccion {
inline constexpr int Columnas = 48;
inline constexpr int Bandera = 3;
} // namespace ColSeleccion

// Columns of the last-matches grid (the match-list layout).
namespace ColUltimosPartidos {
inline constexpr int Columnas = 10;
inline constexpr int Equipo = 0;
inline constexpr int MatchID = 1;
inline constexpr int Local = 2;
inline constexpr int Visitante = 3;
inline constexpr int Fecha = 4;
inline constexpr int Equipos = 5;
inline constexpr int Resultado = 6;
inline constexpr int Tipo = 7;
inline constexpr int NombreTipo = 8;
} // namespace ColUltimosPartidos

// What a details panel shows. A default record holds the texts the panel
// shows before any document was read, so a missing document never leaves
// another team's data on display.
struct TDatosSeleccion {
    static inline const QString SinDato = QStringLiteral("----");

    QString Equipo = SinDato;
    QString EquipoID;
    QString Seleccionador = SinDato;
    QString Ranking = SinDato;
    QString Web = SinDato;
    int Bandera = -1; // flag index; -1 no flag
    QString Espiritu;
    QString Confianza;
    std::array<QString, 6> Formaciones; // 4-3-3, 4-5-1, 3-5-2, 5-3-2, 3-4-3, 5-4-1
    QString Aficionados = SinDato;
    QString SociosClub = SinDato;
    // The trainer box.
    QString EntrenadorNombre;
    QString EntrenadorNivel;
    QString EntrenadorLiderazgo;
    QString EntrenadorTipo;
};

// Reads a national team details document and its trainer's player details
// document. A missing or unreadable document leaves its part of the record
// at its defaults; a field that cannot be read stays empty.
TDatosSeleccion LeerDatosSeleccion(const QString& detalles, const QString& entrenador);

// The first upcoming match of a matches document in document order: its
// id, its date as written and its match type's name; empty when there is
// none or the document cannot be read.
struct TProximoPartido {
    QString MatchID;
    QString Fecha;
    QString Tipo;
};
TProximoPartido LeerProximoPartido(const QString& partidos);

// Empties the last-matches grid to its header and one empty row, then adds
// one row per finished match of the document, newest first.
void CompletarUltimosPartidos(TIxoStringGrid& grid, const QString& partidos);

// Empties a players grid to its header and one empty row, then writes one
// row per player of a players document (a national one, or a club's) in the
// snapshot layout; a player that occurs twice fills one row. A missing file
// leaves the grid empty; a document that cannot be read raises.
void LeerJugadoresSeleccion(TIxoStringGrid& grid, const QString& ruta);

// The totals below a players grid, from rows 1 to RowCount - 2: number of
// players, total TSI, average TSI, total salary, average salary (whole,
// grouped in thousands), average form, experience and age in years (one
// decimal). A change mark behind a value is ignored. All empty for a grid
// without players.
std::array<QString, 8> TotalesJugadores(const TIxoStringGrid& grid);

// The level at the start of a players-grid cell (its first two characters,
// blanks removed), as a level cell holds it even with a change mark behind;
// -1 when there is no whole number there.
int NivelCelda(const QString& celda);

// Whether a home page of a team's document is one the tab opens: an http or
// https address with a host (never a mail address, a file or a script).
bool EsPaginaWeb(const QString& direccion);

// Sorts the player rows of a players grid (rows 1 to RowCount - 2; the
// empty last row stays last) by the number at the start of a column's cells
// (a level, an amount grouped in thousands, a count; a change mark behind it
// is ignored); cells without a number go last. The texts are kept.
void OrdenarPorNumero(TIxoStringGrid& grid, int columna, bool ascendente);
