#pragma once
// The season statistics of the own senior matches: one row per player who
// played in the chosen matches, with appearances, minutes, purchase price,
// best rating and its position, and his event counters summed up. Computed
// from the stored match documents (through the stored-match store) and
// never saved.

#include "foundation/IxoStringGrid.h"

#include <QString>

#include <array>
#include <functional>

class TIndiceClases;

// Columns of the statistics table (21 columns, header row 0, one row per
// player from row 1, an empty last row).
namespace ColEstadisticas {
inline constexpr int Nombre = 0;
inline constexpr int PlayerID = 1;
inline constexpr int Partidos = 2;
inline constexpr int Minutos = 3;
inline constexpr int PrecioCompra = 4;
inline constexpr int Estrellas = 5;
inline constexpr int Posicion = 6;
inline constexpr int Ocasiones = 7;
inline constexpr int Goles = 8;
inline constexpr int MejorJugador = 9;
inline constexpr int PeorJugador = 10;
inline constexpr int Amarillas = 11;
inline constexpr int DobleAmarilla = 12;
inline constexpr int Rojas = 13;
inline constexpr int Sustituido = 14;
inline constexpr int SigueJugando = 15;
inline constexpr int EntraSustituto = 16;
inline constexpr int SegundoActorMas = 17;
inline constexpr int SegundoActorMenos = 18;
inline constexpr int ClimaMas = 19;
inline constexpr int ClimaMenos = 20;
inline constexpr int Columnas = 21;
} // namespace ColEstadisticas

// Which matches count: every type, the official ones (league,
// qualification, cup: types 1, 2, 3) or every other type.
enum class TipoEstadisticas { Todos = 0, Oficiales = 1, Amistosos = 2 };

// What the statistics read. The club's stored documents are those of the
// folder data/Xml/<IdEquipo>; the players, purchases and sales tables give
// the purchase prices.
struct TFuentesEstadisticas {
    QString IdEquipo;
    QString Pais; // the user's country, whose calendar gives a match's season
    const TIxoStringGrid* Partidos = nullptr;  // the own matches list (MyMatches.dat)
    const TIxoStringGrid* Jugadores = nullptr; // players table
    const TIxoStringGrid* Compras = nullptr;
    const TIxoStringGrid* Ventas = nullptr;
    const TIndiceClases* Clases = nullptr; // the events table by type
};

// The text an empty or zero cell of a player row shows.
inline const QString GuionEstadisticas = QStringLiteral("            -");

// The season of a match date in a country's calendar ("SS" or "SSS");
// empty for a text that is no date.
QString TemporadaDeFecha(const QString& pais, const QString& fecha);
// The seasons of the matches list, each once, in the list's order.
QStringList TemporadasDePartidos(const TIxoStringGrid& partidos, const QString& pais);

// Rebuilds the table for one season (todas: every season) and one group of
// match types. An empty season with todas false keeps no match. The
// progress, when given, hears the percentage texts as the work goes on.
// A stored document that cannot be read is skipped: the match gives what
// its other documents hold.
void CalcularEstadisticasTemporada(const TFuentesEstadisticas& fuentes, const QString& temporada, bool todas,
                                   TipoEstadisticas tipo, TIxoStringGrid& tabla,
                                   const std::function<void(const QString&)>& progreso = {});

// The four record holders of a built table, in the table's order: a row
// takes a record only with a value strictly above the best so far (and
// above 0). Empty texts when nobody holds it.
struct TRecordEstadisticas {
    QString Valor;
    QString Nombre;
};
struct TRecordsEstadisticas {
    TRecordEstadisticas Goles;
    TRecordEstadisticas Minutos;
    TRecordEstadisticas Tarjetas;
    TRecordEstadisticas Lesiones;
};
TRecordsEstadisticas RecordsEstadisticas(const TIxoStringGrid& tabla);

// The percentage shown for row `fila` of `filas` player rows in a stage
// whose eight steps are given from the last; empty when none applies yet.
QString PorcentajeFila(int fila, int filas, const std::array<const char*, 7>& pasos);
