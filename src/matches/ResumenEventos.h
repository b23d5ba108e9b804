#pragma once
// The events summary of many stored matches of one club: its chances and
// goals by kind and route, its injuries or its cards, each for the club and
// for all its opponents together. Window-free: the Matches tab's events
// summary page shows what this computes, and a benchmark can run it alone.
//
// The matches are the newest rows of the club's match list (as many as the
// summary filter takes), kept by match group and date. Each match is read
// through the stored-match store: its minute-by-minute document when there
// is one, else the events of its details. Event classes come from the
// events table's index; by position in a class text (counted from 1): 2 the
// group ("0" chances, "2" injuries, "3" cards), 4 the outcome, 6 the kind of
// chance ("0" normal, "1" special event, "2" counter-attack), 8 (with 9) the
// special-event number, 9 the route ("0" middle, "1" right, "2" left,
// "3" penalty, "4" free kick, "5" indirect free kick).

#include "matches/FiltrosAnalisis.h"

#include <QString>

#include <array>

class TIndiceClases;
class TIxoStringGrid;

// The class summed, in the order of the page's choice.
enum class ClaseResumenEventos { Ocasiones = 0, Lesiones = 1, Tarjetas = 2 };

// Rows of the chances view of one panel, in the panel's order.
enum FilaOcasiones : int {
    OcTotal,
    OcNormal,
    OcNormalCentro,
    OcNormalDerecha,
    OcNormalIzquierda,
    OcNormalPenalti,
    OcNormalFalta,
    OcNormalIndirecta,
    OcEspecial,
    OcEspecialCorner,
    OcEspecialExperiencia,
    OcEspecialRapido,
    OcEspecialImprevisible,
    OcEspecialExtremo,
    OcEspecialTecnico,
    OcEspecialTiroLejano,
    OcEspecialDefensaCansado,
    OcEspecialOtro,
    OcContra,
    OcContraCentro,
    OcContraDerecha,
    OcContraIzquierda,
    OcContraFalta,
    FilasOcasiones
};

// The rows the injuries and cards views use: the panel's rows of the
// normal attack through the middle, on the right and on the left.
inline constexpr std::array<int, 3> FilasCasos = {OcNormalCentro, OcNormalDerecha, OcNormalIzquierda};

struct TCuentaOcasiones {
    int Ocasiones = 0;
    int Goles = 0;
};

struct TPanelEventos {
    std::array<TCuentaOcasiones, FilasOcasiones> Ocasiones{};
    // Injuries: substituted, still playing. Cards: yellow, second yellow, red.
    std::array<int, 3> Casos{};
};

struct TFiltroResumenEventos {
    bool Liga = true;
    bool Copa = true;
    bool Amistosos = true;
    TFiltroFechas Fechas;
    // The summary filter's item: 0 all, 1 the last 300, 2 the last 100,
    // any other the last 50.
    int Filtro = 0;
};

struct TResumenEventos {
    // False when nothing was summed at all: no club, no match group ticked
    // or an invalid date.
    bool Sumado = false;
    int Partidos = 0;
    TPanelEventos Equipo;
    TPanelEventos Rivales;
};

// Sums the events of the club's newest matches in its list (10 columns,
// header row, matches newest first, one spare empty row). An event counts
// on the club's panel when its SubjectTeamID is the club's id (the list's
// folder), on the opponents' otherwise. A match whose documents are missing
// is left out; one whose document no longer parses is left out too (its
// minute-by-minute document falls back to the details), and the store names
// the file once.
TResumenEventos CalcularResumenEventos(const QString& idEquipo, const TIxoStringGrid& lista,
                                       const TFiltroResumenEventos& filtro, ClaseResumenEventos clase,
                                       const TIndiceClases& indice);

// The caption of a row of the chances view: "chances (goals)", empty for a
// row that counted nothing; the two totals always show their count.
QString TextoOcasiones(const TCuentaOcasiones& cuenta, bool total);
// The caption of a count of the injuries and cards views; empty for none.
QString TextoCasos(int cuenta);

// The two numbers of a "chances (goals)" caption: the text before its first
// blank and the text between its brackets; 0 when empty or not a number.
TCuentaOcasiones CuentaDeTexto(const QString& texto);
// A success rate or a share: part × 100 / whole with one decimal and the
// system's decimal separator, ending in one "%". Empty when the whole is 0.
QString TextoTasa(int parte, int total);
