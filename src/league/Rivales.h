#pragma once
// The league's opponents as the Serie tab shows them: one club's general
// data, the flags it collected, its squad table with form changes and the
// positions and stars of its last line-ups, the squad's totals, and one
// player's position and stars in every stored line-up of his club.
//
// A club is read either from its own folder data/Xml/<TeamID> (a league
// club) or from the fixed next-opponent documents data/Xml/nextRival*.xml.
// Every reader works on plain grids and records, so the page's logic runs
// without a window; a missing document leaves its part empty and a damaged
// one is named in the club's problems.

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TIxoStringGrid;
class XmlNode;

// Columns of the opponent squad table.
namespace ColRival {
inline constexpr int Numero = 0;
inline constexpr int Nombre = 1;
inline constexpr int Pais = 2;
inline constexpr int Bandera = 3;
inline constexpr int Edad = 4;
inline constexpr int Especialidad = 5;
inline constexpr int IconoEspecialidad = 6;
inline constexpr int IconoLesion = 7;
inline constexpr int Lesion = 8;
inline constexpr int Tarjetas = 9;
inline constexpr int IconoTarjetas = 10;
inline constexpr int Forma = 11;
inline constexpr int Experiencia = 12;
inline constexpr int Posicion = 13;
inline constexpr int Estrellas = 14;
inline constexpr int TSI = 15;
inline constexpr int Salario = 16;
inline constexpr int Caracter = 17;
inline constexpr int Agresividad = 18;
inline constexpr int Honestidad = 19;
inline constexpr int Liderazgo = 20;
inline constexpr int Entrenador = 21;
inline constexpr int TipoEntrenador = 22;
inline constexpr int Transferible = 23;
inline constexpr int GolesLiga = 24;
inline constexpr int GolesCopa = 25;
inline constexpr int GolesAmistosos = 26;
inline constexpr int GolesCarrera = 27;
inline constexpr int HatTricks = 28;
inline constexpr int PlayerID = 29;
inline constexpr int Columnas = 30;
} // namespace ColRival

// Which club's documents: its own folder, or the next opponent's files.
struct TClubRival {
    QString Id;         // digits, or empty for the next opponent
    bool Liga = true;   // false: data/Xml/nextRival*.xml
    bool Propio = false; // the user's own club: its squad is data/Xml/players.xml
};

// --- the list of opponents

struct TListaRivales {
    QStringList Equipos;        // names of the league's teams, document order
    QStringList Ids;            // their ids
    QString ProximoRival;       // the next opponent's item, empty when none
    QString IdProximoRival;
};
// The league's teams of data/Xml/leagueDetails.xml (each given its match
// folders when it has none) and the next opponent outside the league, named
// by the first match that involves it in today's own match list
// (RutaPartido::PartidosDeHoy: while weeks wait, the newest week's stored).
TListaRivales LeerListaRivales(const QString& carpetaPrograma, const QString& idPropio);

// --- general data

// The club is the document's Team, or the one of its Teams list with the id.
// The nineteen value texts, in the order of the page: the manager's eleven
// (login name, user id, name, e-mail, ICQ, language, signup date, last login,
// supporter, days since the last login, bot) and the club's eight (name,
// id, arena, region, web page, still in cup, victories, unbeaten).
inline constexpr int NumeroDatosUsuario = 11;
inline constexpr int NumeroDatosEquipo = 8;
struct TDatosGenerales {
    bool Leido = false;
    std::array<QString, NumeroDatosUsuario> Usuario;
    std::array<QString, NumeroDatosEquipo> Equipo;
};
TDatosGenerales LeerDatosGenerales(const QString& ruta, const QString& id, const QDate& hoy);
// "(n days)" from a last-login text (year-month-day first); empty when the
// text holds no date.
QString TextoDiasConexion(const QString& ultimaConexion, const QDate& hoy);

// --- flags

struct TLigaBandera {
    QString Id;
    QString Nombre;
    QString IdPais;
    QString Pais;
    QString NombreIngles;
    bool Local = false;
    bool Visitante = false;
};
// The leagues of the world document in its order, marked with the club's
// home and away flags. Flags of leagues the world document lacks are left
// out.
std::vector<TLigaBandera> LeerBanderas(const QString& mundo, const QString& equipo, const QString& id);

// --- squad table

// The documents of a club.
QString RutaJugadoresRival(const QString& carpetaPrograma, const TClubRival& club);
QString RutaJugadoresAnteriores(const QString& carpetaPrograma, const TClubRival& club);
QString RutaDetallesRival(const QString& carpetaPrograma, const TClubRival& club);

// The cells of one player of a players document.
std::array<QString, ColRival::Columnas> CeldasJugadorRival(const XmlNode& jugador);
// The form cell with its change against the previous form: "6 +1", "4 -2";
// the current text alone when there is no change.
QString MarcaForma(const QString& actual, const QString& anterior);

// Fills the table (header row kept, one empty row at the end) from the
// club's players document, sorted by name, then marks the form changes
// against the previous document. The date of that document ("----" when
// there is none) is returned as the form-change date text.
struct TResultadoJugadores {
    bool Leido = false;
    QString FechaCambioForma = QStringLiteral("----");
    QStringList Problemas;
};
TResultadoJugadores CompletarTablaRival(TIxoStringGrid& grid, const QString& carpetaPrograma, const TClubRival& club,
                                        const QString& pais);

// The line-ups that the position and stars columns come from: the club's
// last two finished matches (the older one first).
QStringList UltimasAlineacionesRival(const QString& carpetaPrograma, const TClubRival& club);
// Writes the position and stars of each field entry of the line-ups into
// the rows of its player, the later line-up last. A line-up that is damaged
// or gives a field role to two players is named in the problems and skipped.
void CompletarAlineacionesRival(TIxoStringGrid& grid, const QStringList& alineaciones, QStringList& problemas);

struct TTotalesRival {
    int Jugadores = 0;
    qint64 TSI = 0;
    qint64 Salario = 0;
    int Forma = 0;
    int Experiencia = 0;
    int Edad = 0;
    int Lesionados = 0;
    int Sancionados = 0;
};
// Sums of the player rows (1 to RowCount - 2).
TTotalesRival TotalesRival(const TIxoStringGrid& grid);

// --- one player's line-ups

struct TRendimientoRival {
    QString Archivo;    // <MatchID>_<TeamID>.xml
    QString Ruta;
    QString Fecha;      // the file's date, year-month-day
    QString TipoPartido;
    QString Posicion;
    QString Estrellas;
    QString EstrellasFin;
};
// Every stored line-up of the club, newest file first, at most 49, with the
// player's entry in each: those of its folder named <MatchID>_<its id>.xml,
// and its side of the own club's matches against it.
std::vector<TRendimientoRival> RendimientoJugadorRival(const QString& idClub,
                                                        const QString& idJugador, const QString& idPropio);

// --- teams summary

// Fills rows 1 to 8 of the teams summary (11 columns) from the league's
// squads, then marks each column's highest and lowest and sorts by name.
// A team without a squad document keeps only its name. The own club's
// squad is its latest players document. A league document of fewer teams
// gives fewer rows. Returns what could not be read: the league document
// (then no row is filled), or a squad (its row says so after the name).
QStringList CompletarResumenEquiposLiga(TIxoStringGrid& grid, const QString& carpetaPrograma, const QString& idPropio,
                                 bool excluirEntrenadores);
// Sorts by the column descending and appends the marks of its highest and
// lowest texts (17 blanks and "+" or "-"). Empty cells take no mark.
void MarcarMaximoMinimo(TIxoStringGrid& grid, int columna);
// The league's scorers of every squad, most goals first, one empty row after.
void CompletarGoleadores(TIxoStringGrid& grid, const QString& carpetaPrograma, const QString& idPropio);
// Goals for (or against) and per match played of the league's teams, from
// the league details: for, most per match first; against, fewest first.
void CompletarGolesLiga(TIxoStringGrid& grid, const QString& carpetaPrograma, bool aFavor);
