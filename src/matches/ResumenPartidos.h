#pragma once
// The analyses of many stored matches of one club, without a window: the
// summary rows (one per stored match, split into league, cup and
// friendlies), the rating chart's points, the home and away counts with the
// best values, the roles used in each line-up slot and the formations and
// tactics played. The Matches tab's Summary, Chart, Statistics and
// Positions pages show what these functions compute; a benchmark and the
// tests call them directly.
//
// Stored documents are read through the store of parsed matches
// (foundation/PartidosGuardados.h), so each file is parsed once; a file that
// no longer parses is skipped and named by the store.

#include "foundation/IxoStringGrid.h"
#include "matches/FiltrosAnalisis.h"

#include <QHash>
#include <QString>

#include <array>
#include <vector>

// Columns of the three summary tables (league, cup, friendlies).
namespace ColResumen {
inline constexpr int Fecha = 0;      // yyyy-mm-dd
inline constexpr int Equipos = 1;    // home name "-" away name
inline constexpr int Codigo = 2;     // "1" won, "2" drawn, "3" lost (hidden)
inline constexpr int Marcador = 3;   // home goals "-" away goals
inline constexpr int Formacion = 4;  // "4-4-2", empty when the events name none
inline constexpr int Tactica = 5;    // abbreviation " (" skill ")"
inline constexpr int Suma = 6;       // the chosen rating sum, left-padded
inline constexpr int Estrellas = 7;  // stars of the first eleven
inline constexpr int Actitud = 8;    // abbreviation, empty for a normal attitude
inline constexpr int Medio = 9;      // 9 to 15: midfield, right, central and left
inline constexpr int AtaqueIzq = 15; // defence, right, central and left attack
inline constexpr int Moral = 16;     // own senior club only
inline constexpr int Confianza = 17;
inline constexpr int Semana = 18;    // season-week of the date
inline constexpr int Partido = 19;   // the match id (hidden)
inline constexpr int Equipo = 20;    // the club's id the match is stored for (hidden)
inline constexpr int Columnas = 21;
} // namespace ColResumen

// What a summary needs besides the club's match list.
struct TOpcionesResumen {
    QString IdEquipo;   // the club (also its folder under data/Xml)
    QString TipoSuma;   // the rating sum: "0" HatStats ... "3" LoddarStats
    QString Pais;       // the calendar of the season-weeks
    bool Propio = false; // the own senior club: morale and self-confidence
    // MatchesOtherData.dat, read when Propio is set.
    const TIxoStringGrid* OtrosDatos = nullptr;
};

struct TFilaResumen {
    GrupoPartido Grupo = GrupoPartido::Amistoso;
    std::array<QString, ColResumen::Columnas> Celdas;
};

// One stored match's summary row; false (the row untouched) when its
// line-up is missing, or a document is unreadable or incomplete.
bool CompletarResumen(const QString& idEquipo, const QString& idPartido, const TOpcionesResumen& opciones,
                      TFilaResumen& fila);

// The summary of the newest matches of a club's list (rows 1 to RowCount - 2,
// newest first; column 1 the match id), as many as the summary filter item
// takes, in list order. Morale and self-confidence come from the match's
// row of the other data (by match id, else the first row of its date).
std::vector<TFilaResumen> CalcularResumen(const TIxoStringGrid& lista, int itemFiltro,
                                          const TOpcionesResumen& opciones);

// Writes rows into a summary table (header kept, one spare row after the
// rows) and sorts it newest first.
void LlenarTablaResumen(TIxoStringGrid& tabla, const std::vector<const TFilaResumen*>& filas);

// The three summary tables in the order league, cup, friendlies, and which
// of them an analysis takes.
using TTablasResumen = std::array<const TIxoStringGrid*, 3>;
using TGruposElegidos = std::array<bool, 3>;

// --- rating chart
// A charted match: date, rating sum, stars and the seven ratings as numbers.
struct TPuntoGrafico {
    QString Fecha;
    std::array<double, 9> Valores{};
    bool Wo = false; // all seven ratings are "1"
};
// The summary rows of the chosen tables that pass the date filter, oldest
// first. A row whose cell is not a number ends the list there.
std::vector<TPuntoGrafico> PuntosGrafico(const TTablasResumen& tablas, const TGruposElegidos& grupos,
                                         const TFiltroFechas& filtro);

// --- statistics
struct TLadoEstadistica {
    int Partidos = 0;
    int Ganados = 0;
    int Empatados = 0;
    int Perdidos = 0;
    int Marcados = 0;
    int Encajados = 0;
};
struct TMejorValor {
    double Valor = 0;   // 0: none
    QString Texto;      // the summary cell as shown
    QString Fecha;
    QString Partido;    // score, three blanks, the two names
};
struct TEstadisticaPartidos {
    TLadoEstadistica Local;
    TLadoEstadistica Visitante;
    // Rating sum, stars, midfield, right, central and left defence, right,
    // central and left attack.
    std::array<TMejorValor, 9> Mejores;
};
// Home and away counts and best values of the summary rows that pass the
// filters. Home or away is told by the match's row of the club's list
// (found by the match id); a match missing from the list is not counted
// home or away but takes part in the best values.
TEstadisticaPartidos CalcularEstadistica(const TTablasResumen& tablas, const TGruposElegidos& grupos,
                                         const TFiltroFechas& filtro, const TIxoStringGrid& lista,
                                         const QString& idEquipo);

// --- positions and tactics
// One role (and behaviour) used in a line-up slot.
struct TFilaPosicion {
    QString Clave; // role code "/" behaviour, e.g. "100/0"
    double Estrellas = 0;
    int Veces = 0;
};
using TPosicionesUsadas = std::array<std::vector<TFilaPosicion>, 11>;
// The roles of the first eleven of each stored line-up of the newest
// matches of the list (as many as the summary filter item takes) whose
// type is in a chosen group (friendlies: the listed types only) and whose
// stored date passes the filter. Each slot's roles, most used first.
TPosicionesUsadas CalcularPosicionesUsadas(const TIxoStringGrid& lista, int itemFiltro, const QString& idEquipo,
                                           const TGruposElegidos& grupos, const TFiltroFechas& filtro);
// A slot grid's row texts: key, stars sum, position name, count (three
// characters, right-aligned) and average stars.
std::array<QString, 5> TextosPosicion(const TFilaPosicion& fila);

struct TFilaTactica {
    QString Clave;   // formation, ten blanks, tactic abbreviation
    QString Tactica; // tactic abbreviation (trailing blank included)
    int Partidos = 0;
    int Ganados = 0;
    int Empatados = 0;
    int Perdidos = 0;
    // The pie's label: the key without blanks, ten characters at most.
    QString Etiqueta() const;
};
// A tactics table row's texts: key, abbreviation, matches, won, drawn and
// lost, counts grouped by thousands; a result never reached stays empty.
std::array<QString, 6> TextosTactica(const TFilaTactica& fila);
// The formation and tactic combinations of the summary rows that pass the
// filters, sorted by key.
std::vector<TFilaTactica> CalcularTacticas(const TTablasResumen& tablas, const TGruposElegidos& grupos,
                                           const TFiltroFechas& filtro);

// --- summary tables' header sort
// Sorts a summary table by a rating column of one or two digits (a
// one-character cell sorts as "0" and it), data rows 1 to RowCount - 2; the
// spare row stays last.
void OrdenarPorHabilidad(TIxoStringGrid& tabla, int col, bool ascendente);
// The hint of a summary cell: the names, a rating's level and sub-level,
// the morale or the self-confidence; empty for other columns.
QString PistaResumen(int col, const QString& celda);
