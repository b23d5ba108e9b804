#pragma once
// The series' computations, free of widgets: reading a season's league
// details and fixtures, the league table's cells, the home and away tables,
// the ranking after every round that the charts draw, the fixtures the
// program writes itself when the game's cannot serve, and the forecast of
// the open matches.
//
// A season is a pair of the game's documents: the league details (the eight
// teams with their position, matches, goals and points) and the fixtures
// (56 matches, four per round in round order). Teams and matches are read in
// document order by element name, so a document with or without the
// ActionType the download adds reads alike.

#include "platform/Errors.h"

#include <QString>

class XmlDocument;

#include <array>
#include <optional>
#include <vector>

constexpr int kEquiposSerie = 8;
constexpr int kJornadasSerie = 14;
constexpr int kPartidosSerie = 56;

// A league or fixtures document that is readable XML but not the program's
// league document (no teams, no matches, another document).
class EDocumentoLiga : public Exception {
public:
    using Exception::Exception;
};

// The message of a failed read, as the page names it.
QString MotivoError(const std::exception& e);

struct EquipoSerie {
    QString Position;
    QString TeamName;
    QString TeamID;
    QString Matches;
    QString GoalsFor;
    QString GoalsAgainst;
    QString Points;
    // Today's documents also give the counts; empty in older ones.
    QString Won{};
    QString Draws{};
    QString Lost{};
};

struct DetallesSerie {
    QString LeagueLevelUnitID;
    QString LeagueName;
    QString LeagueLevelUnitName;
    QString LeagueLevel;
    QString MaxLevel;
    std::vector<EquipoSerie> Equipos; // at most eight, in document order
    QString FetchedDate{};            // when the game made the document
};

struct PartidoSerie {
    QString MatchID;
    QString MatchDate;
    QString MatchRound;
    QString HomeTeamID;
    QString HomeTeamName;
    QString AwayTeamID;
    QString AwayTeamName;
    QString HomeGoals; // empty while the match is open
    QString AwayGoals;
};

struct CalendarioSerie {
    QString LeagueLevelUnitID;
    QString LeagueLevelUnitName;
    QString Season; // the season's number (TemporadaDeTexto), or the text as it stands when it is none
    int Hijos = 0;                     // children of the document element
    std::vector<PartidoSerie> Partidos; // at most 56, in document order
};

// Read a season's documents. Raise EInOutError or EXmlError when the file
// cannot be read, EDocumentoLiga when it holds no team (details; a Team
// element without id and name counts as none) or is not a
// fixtures document (fixtures: no Season and no Match).
DetallesSerie LeerDetallesSerie(const QString& ruta);
CalendarioSerie LeerCalendarioSerie(const QString& ruta);
// The fixtures of a document in memory, read as LeerCalendarioSerie reads a
// file (`ruta` names it in an error).
CalendarioSerie CalendarioDeDocumento(const XmlDocument& documento, const QString& ruta);

// Whether the current season's fixtures must be replaced by the program's
// own: the first match has no date but a result (last season's, kept by
// the download's provisional fixtures), or the document is too short to
// hold the matches.
bool CalendarioInservible(const CalendarioSerie& calendario);

// --- cell texts of the league grids

// A number right-aligned with blanks for the grids' proportional font (a
// blank is about half a digit wide): the text keeps 18 - corte - 2 x its
// length blanks in front, none when that is below one. The cuts are 10 for
// played matches, points and a difference of 0 or less, 11 for a positive
// difference (its "+" counted) and 12 for won, drawn, lost and goals.
QString NumeroLiga(const QString& numero, int corte);
QString NumeroLiga(int numero, int corte);
// The goal difference: "+" before a positive one.
QString DiferenciaLiga(int diferencia);
// A number read back from a cell: blanks removed, 0 when it is none.
int NumeroDeCelda(const QString& celda);

// One row of a league grid: columns 0 to 9 as shown, column 10 the team id.
using FilaLiga = std::array<QString, 11>;

// The league table's row of a team from the details: position, name,
// played, goals, difference and points; won, drawn and lost are "0" until
// the fixtures are counted.
FilaLiga FilaDetalles(const EquipoSerie& equipo);

struct GanadosEmpatadosPerdidos {
    int Ganados = 0;
    int Empatados = 0;
    int Perdidos = 0;
};
// Won, drawn and lost of each team (by id) over every played match of the
// fixtures. Raises EConvertError on a result that is not a whole number.
std::vector<GanadosEmpatadosPerdidos> ContarResultados(const std::vector<QString>& ids,
                                                       const CalendarioSerie& calendario);

// Won, drawn and lost of each team of the details, in their order, as the
// league table shows them: counted over the fixtures' results when that
// count agrees with the team's matches and points in the details (3 per
// win, 1 per draw); otherwise (fixtures the program wrote itself, or of
// another moment of the season) the details' own counts when they agree;
// otherwise none, rather than counts that contradict the points. Without
// fixtures (null) only the details' own counts serve.
std::vector<std::optional<GanadosEmpatadosPerdidos>> ResultadosSerie(const DetallesSerie& detalles,
                                                                     const CalendarioSerie* calendario);

struct TotalesSerie {
    int Jugados = 0;
    int Ganados = 0;
    int Empatados = 0;
    int Perdidos = 0;
    int Favor = 0;
    int Contra = 0;
    int Puntos = 0;
};
// The home and the away tables' totals of each team (by id): the matches
// are counted in document order up to the first one without a result.
// Goals that are not whole numbers count as 0.
void ContarLocalVisitante(const std::vector<QString>& ids, const CalendarioSerie& calendario,
                          std::vector<TotalesSerie>& local, std::vector<TotalesSerie>& visitante);
// A home or away table row.
FilaLiga FilaTotales(const EquipoSerie& equipo, const TotalesSerie& totales);

// The season round by round, as the charts draw it.
struct EvolucionSerie {
    int Jornadas = 0; // rounds played (the fourth match of the round has a result)
    // Per team (by row), after each played round: points and the rank value,
    // 8 for the leader down to 1 for the last.
    std::vector<std::vector<int>> Puntos;
    std::vector<std::vector<int>> Valores;
    // False when a counted match had no numeric result: the rounds before it
    // are given.
    bool Completa = true;
};
// Ranking after each round: points, then goal difference, then goals
// scored, then the upper row of the details.
EvolucionSerie CalcularEvolucion(const std::vector<QString>& ids, const CalendarioSerie& calendario);

// --- a finished season

// Whether the fixtures hold a whole season played: 56 matches, each with
// both its goals.
bool CalendarioTerminado(const CalendarioSerie& calendario);
// Whether the details' table counts the fourteen matches of each of its
// eight teams.
bool TablaTerminada(const DetallesSerie& detalles);
// The table a finished season's fixtures give the details' teams: each
// one's matches, goals, points, won, drawn and lost, and its position by
// points, then goal difference, then goals scored, then the upper row of
// the details (the charts' ranking); in the order of the positions, the
// rest of each team (id, name) as the details have it. None when the
// fixtures are not a finished season of the details' eight teams (another
// team in either, a match without a whole-number result).
std::optional<std::vector<EquipoSerie>> TablaDeResultados(const DetallesSerie& detalles,
                                                          const CalendarioSerie& calendario);
// Writes a table (TablaDeResultados) into a league details document in
// memory: its Team elements in the table's order with the table's figures
// (the elements a team's entry lacks stay lacking; its others are kept),
// and the table's round as the current one.
void EscribirTablaDetalles(XmlDocument& documento, const std::vector<EquipoSerie>& tabla, int ronda);

// --- the program's own fixtures

// Home and away slot (1 to 8, the teams in the order of the details) of
// match k = 1 to 56; round r holds matches 4r - 3 to 4r.
struct ParSerie {
    int Local;
    int Visitante;
};
extern const std::array<ParSerie, kPartidosSerie> EmparejamientoPropio;

// Writes the double round robin of the details' teams, without ids, dates
// or results, as a fixtures document with the program's header, the
// series id and name, the season, then the 56 matches.
// Raises on a failed save; the previous file then stays.
void EscribirCalendarioPropio(const QString& ruta, const QString& idSerie, const QString& nombreSerie,
                              const QString& temporada, const DetallesSerie& detalles);

// Keeps a damaged file beside its place before a fresh one is written
// there, as `copia`; when an earlier damage already left that copy, as the
// first free numbered name (".../NameDamaged2.dat", 3, ...), so no copy is
// ever lost. The path of the copy made; empty when none was.
QString GuardarCopiaDanada(const QString& ruta, const QString& copia);

// --- forecast
// Predictions are given per fixture (1 to 56 as indexes 0 to 55): "1", "X"
// or "2"; an empty text predicts nothing (the fixture's chooser is hidden).

// "1" home win, "2" away win, anything else a draw.
QString PronosticoNormalizado(const QString& texto);
// What a prediction gives the home side: 2 won, 1 drawn, 0 lost.
int ResultadoLocalPronostico(const QString& pronostico);
// The goals a prediction writes: 1-0, 0-0 or 0-1.
void GolesPronostico(const QString& pronostico, QString& local, QString& visitante);
// Adds one match to a forecast row: one more played, one more in the
// result's column (0 lost, 1 drawn, 2 won) and its points, in the league
// table's display forms.
void SumarResultadoFila(FilaLiga& fila, int resultado);
// Whether a forecast row already counts the season's fourteen matches.
bool FilaCompleta(const FilaLiga& fila);

// The forecast table: the league table's rows (columns 0 to 9) with the
// goal columns emptied, each open fixture's prediction added to both teams'
// rows, found by team id (column 10 of the rows). A prediction is left out
// when either team has already played its fourteen matches, so no row
// counts more matches than a season has (fixtures the program wrote itself
// hold no results for the matches already played).
std::vector<FilaLiga> TablaPronostico(const std::vector<FilaLiga>& tablaLiga, const CalendarioSerie& calendario,
                                      const std::array<QString, kPartidosSerie>& pronosticos);
// The fixtures with each open match given its predicted result: 1-0, 0-0
// or 0-1.
CalendarioSerie CalendarioPronosticado(const CalendarioSerie& calendario,
                                       const std::array<QString, kPartidosSerie>& pronosticos);
// Writes one predicted result into fixture n (1 to 56) of a fixtures
// document in memory; a fixture the document lacks changes nothing.
void PonerResultadoPronostico(XmlDocument& documento, int n, const QString& local, const QString& visitante);
// Writes a copy of the fixtures document with the predicted results
// appended to its open matches. Raises when the source cannot be read or
// the copy written.
void EscribirCalendarioPronostico(const QString& origen, const QString& destino,
                                  const std::array<QString, kPartidosSerie>& pronosticos);

// --- painting the tables

// Background ($BBGGRR) of a table row: the promotion place green (and the
// second in the levels whose second place goes up too), the qualification
// places light yellow above level 6, the relegation places light red but at
// the deepest level; white elsewhere.
quint32 FondoFilaLiga(int fila, int nivel, int nivelMaximo);
// Colour ($BBGGRR) of a goal difference: dark green with "+", dark red with
// "-"; none otherwise.
std::optional<quint32> ColorDiferenciaLiga(const QString& texto);
