#pragma once
// The best team of a league round and of a whole season, built from the
// stored line-ups of the series' league matches. Each player is rated by the
// stars of his line-up entry; the entries are grouped by the position they
// played (keeper, central defenders, wing backs, inner midfielders, wingers,
// forwards) and each group fills its slots on the pitch:
//  - the round takes the group's highest-rated entries;
//  - the season takes, slot after slot, the highest rating reached by a
//    player not already shown in a visible slot and, among the players tied
//    at it, the one who reached it most often (and says how often).
// The formation and the numbers of central defenders and inner midfielders
// decide which slots are visible, where they stand and which count in the
// total team stars.
//
// Everything here is plain data; the Serie tab's best-team page shows it.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

// --- position groups and slots

enum class TGrupoMejor { Portero, DC, DL, Inner, Extremo, Delantero };
inline constexpr std::array<TGrupoMejor, 6> GruposMejor = {TGrupoMejor::Portero, TGrupoMejor::DC,
                                                           TGrupoMejor::DL,      TGrupoMejor::Inner,
                                                           TGrupoMejor::Extremo, TGrupoMejor::Delantero};

// The fourteen slots of a pitch, group after group: Portero, DC1 to DC3,
// DL1 and DL2, Inner1 to Inner3, Extremo1 and Extremo2, Delantero1 to
// Delantero3.
inline constexpr int NumeroHuecosMejor = 14;
enum HuecoMejor {
    HPortero,
    HDC1,
    HDC2,
    HDC3,
    HDL1,
    HDL2,
    HInner1,
    HInner2,
    HInner3,
    HExtremo1,
    HExtremo2,
    HDelantero1,
    HDelantero2,
    HDelantero3,
};
// The slot's name as the page's components carry it ("DC2").
QString NombreHueco(int hueco);
// The group's name ("Portero", "DC", "DL", "Inner", "Extremo", "Delantero").
QString NombreGrupo(TGrupoMejor grupo);
// The group's slots: the first one and how many.
struct TRangoHuecos {
    int Primero;
    int Cantidad;
};
TRangoHuecos HuecosDeGrupo(TGrupoMejor grupo);

// Whether a line-up entry, by its RoleID and Behaviour texts, belongs to the
// group. Both numberings of the field positions count (1 to 11 of old
// line-ups, 100 to 113 of today's); the behaviours 5, 6 and 7 (extra
// forward, inner midfielder and defender) move the player to that group. An
// entry may belong to two groups.
bool EnGrupo(const QString& rol, const QString& comportamiento, TGrupoMejor grupo);
// Whether a RoleID names a field position: 0 to 11 or 100 to 113.
// Substitutes (114 and on), set pieces, captain and replaced players do not.
bool EsRolDeCampo(const QString& rol);

// The stars text as the page keeps it: one blank in front of a one-digit
// value ("4", "3.5"), so that the texts of values below 100 sort as numbers.
QString EstrellasOrdenables(const QString& estrellas);

// --- formations and layout

// "4-4-2", "3-5-2", "3-4-3", "4-5-1", "4-3-3", "5-3-2", "5-4-1".
const QStringList& FormacionesMejor();
// The choices of central defenders and inner midfielders a formation allows.
QStringList OpcionesCentrales(int formacion);
QStringList OpcionesInteriores(int formacion);

struct TPanelMejor {
    bool Visible = true;
    int Left = 0; // in the pitch's design pixels
    int Top = 0;
};
using TDisposicionMejor = std::array<TPanelMejor, NumeroHuecosMejor>;
// Which slots a formation shows with that many central defenders and inner
// midfielders, and where.
TDisposicionMejor DisposicionPaneles(int formacion, int centrales, int interiores);

// --- line-up entries and the choice

struct TEntradaMejor {
    QString Equipo;      // the line-up's team name
    QString Nombre;      // PlayerName, or first name, one blank and last name
    QString Estrellas;   // EstrellasOrdenables of RatingStars
    QString Rol;         // RoleID
    QString Comportamiento;
    QString Id;          // PlayerID
};

struct THuecoMejor {
    QString Equipo;
    QString Nombre;
    QString Estrellas;
    int Veces = 0; // season: how many times the player reached those stars
    QString Id;
    bool Vacio() const { return Nombre.isEmpty() && Id.isEmpty() && Estrellas.isEmpty(); }
};
using TEquipoMejor = std::array<THuecoMejor, NumeroHuecosMejor>;

// The entries of one group, best stars first, equal stars in reading order.
std::vector<const TEntradaMejor*> CandidatosMejor(const std::vector<TEntradaMejor>& entradas, TGrupoMejor grupo);
// The round: each group's entries by stars, highest first (equal stars in
// the order the entries were read), fill its slots in order. Every slot is
// filled, visible or not. ElegirGrupoRonda fills one group's slots.
TEquipoMejor ElegirMejoresRonda(const std::vector<TEntradaMejor>& entradas);
void ElegirGrupoRonda(const std::vector<TEntradaMejor>& entradas, TGrupoMejor grupo, TEquipoMejor& equipo);
// One season pick from a group's candidates: the best stars among players
// that `repetido` does not name, and among the players tied there the one
// with most entries at those stars (his count in Veces). The chosen
// player's entries leave the candidates, as do the best-stars entries of
// repeated players; an empty slot when none is left.
THuecoMejor ElegirHuecoTemporada(std::vector<const TEntradaMejor*>& candidatos,
                                 const std::function<bool(const QString&)>& repetido);
// The season: slot after slot, the best stars among the group's entries of
// players not shown in a visible slot yet, and among the players tied there
// the one with most entries at those stars.
TEquipoMejor ElegirMejoresTemporada(const std::vector<TEntradaMejor>& entradas, const TDisposicionMejor& paneles);
// The team's stars: the keeper, DC1, Inner1 and Delantero1 always, the other
// slots when visible. A stars text that is no number counts 0.
double TotalEstrellas(const TEquipoMejor& equipo, const TDisposicionMejor& paneles);

// --- reading the series

// One league match of the fixtures document.
struct TPartidoMejor {
    QString Id;
    QString Local;
    QString Visitante;
    QString NombreLocal;
    QString NombreVisitante;
    QString GolesLocal;
    QString GolesVisitante;
    QString Fecha;
};

// One side of a match as read: whether its line-up was found, and the sum
// of the stars of its entries taken.
struct TLadoMejor {
    bool Encontrado = false;
    double Suma = 0;
    // Why the line-up was left out (a damaged document, duplicated roles);
    // empty when it was read.
    QString Problema;
};

struct TRondaMejor {
    bool HayDocumento = false; // a fixtures document was chosen
    QString Fecha;             // MatchDate of the round's first match
    std::vector<TPartidoMejor> Partidos;
    std::vector<std::array<TLadoMejor, 2>> Lados;
    int Encontradas = 0;
    std::vector<TEntradaMejor> Entradas;
    QStringList Problemas; // line-ups left out, named
};

struct TTemporadaMejor {
    bool Calculada = false; // false: no match played yet, or no round read
    QString Serie;
    std::array<QString, 8> Equipos;
    std::array<QString, 8> Puntos;
    int Encontradas = 0;
    std::vector<TEntradaMejor> Entradas;
    QStringList Problemas;
};

// The documents of a season: the current pair when the current fixtures
// document names that season (without a readable one: when it is today's
// season and not its last week), else the archived pair of data/Xml/Series
// whose name begins with the season (the one named with the plain number
// before one an older build named with a leading zero, else the newest);
// empty paths when there is none.
struct TDocumentosMejor {
    QString Fixtures;
    QString Detalles;
};
TDocumentosMejor DocumentosMejor(const QString& carpetaPrograma, const QString& temporada,
                                 const QString& temporadaHoy, const QString& semanaHoy);
// The seasons to choose from: today's fixtures' season and every archived
// one, as numbers in ascending order (two digits at least).
QStringList TemporadasMejor(const QString& carpetaPrograma);
// The round before today's week for weeks 3 to 15, else round 1.
int RondaPorDefecto(const QString& semanaHoy);
// The last round of the fixtures with a result (0 when none, or when the
// document cannot be read).
int UltimaRondaJugada(const QString& fixtures);
// The round the best team opens on: the default round of today's week, but
// never one after the last round played (its line-ups are not there yet),
// and round 1 while no round of the season has been played.
int RondaInicialMejor(const QString& semanaHoy, int ultimaJugada);

// The line-up file of one side of a match: the home club's folder first,
// then the away club's; empty when neither holds it. Ids must be digits.
QString ArchivoAlineacionMejor(const TPartidoMejor& partido, const QString& lado);

// Reads a round (1 to 14) of the fixtures document and the line-ups of its
// matches, stored in the program folder's team folders. Entries of field roles only; a player also listed as replaced
// (roles 19 to 21) is left out.
TRondaMejor LeerRondaMejor(const QString& fixtures, int ronda);
// Reads the whole season: the teams and points of the details document and
// the field entries of every stored line-up of its 56 matches.
TTemporadaMejor LeerTemporadaMejor(const QString& fixtures, const QString& detalles);
