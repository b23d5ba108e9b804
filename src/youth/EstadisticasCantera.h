#pragma once
// What the youth academy brought in and what it cost, per season, for the
// Youth squad tab's statistics page: income from the squad table
// (data/YouthSquad.dat: role, promotion week and sale price of each
// home-grown player) and costs from the weekly costs table
// (data/YouthCosts.dat). Amounts are whole numbers summed in 64 bits.

#include "foundation/IxoStringGrid.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Home-grown players promoted in one season.
struct TIngresoCantera {
    int temporada = 0;
    int vendidos = 0;
    std::array<int, 5> roles{}; // plumbers to cracks
    qint64 ventas = 0;
};
// One row per season of promotion, newest first. A player counts in the
// role whose text (one of the five, in order) equals his role cell.
std::vector<TIngresoCantera> IngresosCantera(const TIxoStringGrid& squad, const std::array<QString, 5>& roles);

// The academy's cost in one season.
struct TGastoCantera {
    int temporada = 0;
    qint64 suma = 0;
    int semanas = 0; // the weeks it is spread over (see GastosCantera)
};
// One row per season of the costs table (rows 1 on), newest first. A
// season's weeks are those it really holds: from week 1, or from the week
// after the club's start week W in the start season (the start week itself
// is before the first stored week), to week 16, or to today's week in
// today's season; so a start season from week 10 holds 16 - 10 = 6 weeks.
// A season that this leaves without weeks (a start that does not fit the
// table) counts its stored rows instead.
std::vector<TGastoCantera> GastosCantera(const TIxoStringGrid& costes, int temporadaHoy, int semanaHoy,
                                         int temporadaInicio, int semanaInicio);

// The season-weeks after `ultima` up to and including `hoy`, oldest first;
// none when `hoy` is not later.
QStringList SemanasHasta(const QString& ultima, const QString& hoy);

// Whether a season and week name a real start of the club's data: a season
// from 1 on and a week 1 to 16 (the settings hold "0" while none was
// recorded).
bool InicioCanteraConocido(const QString& temporada, const QString& semana);
