#pragma once
// The club's weekly finances as the Economy tab keeps them: the economy
// document's figures in the user's currency, the three weekly tables
// (data/Economy.dat, data/EconomyIncomes.dat, data/EconomyCosts.dat), their
// per-season totals and the balances over the last weeks. Amounts are whole
// numbers of the user's currency, summed in 64 bits; the tables hold them as
// SepararMiles texts, except the cash, a plain integer text.

#include "foundation/IxoStringGrid.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class XmlNode;

// Columns of data/Economy.dat (no heading row).
namespace ColEconomia {
inline constexpr int Semana = 0;
inline constexpr int Ingresos = 1;
inline constexpr int Gastos = 2;
inline constexpr int Total = 3;
inline constexpr int Caja = 4;
inline constexpr int Columnas = 5;
} // namespace ColEconomia

// Columns of data/EconomyIncomes.dat (heading row 0).
namespace ColEconomiaIngresos {
inline constexpr int Espectadores = 1;
inline constexpr int Patrocinadores = 2;
inline constexpr int Financieros = 3;
inline constexpr int Subtotal = 4;
inline constexpr int Temporales = 5;
inline constexpr int Total = 6;
inline constexpr int Columnas = 7;
} // namespace ColEconomiaIngresos

// Columns of data/EconomyCosts.dat (heading row 0).
namespace ColEconomiaGastos {
inline constexpr int Estadio = 1;
inline constexpr int Jugadores = 2;
inline constexpr int Financieros = 3;
inline constexpr int Empleados = 4;
inline constexpr int Juveniles = 5;
inline constexpr int Subtotal = 6;
inline constexpr int Temporales = 7;
inline constexpr int Total = 8;
inline constexpr int Columnas = 9;
} // namespace ColEconomiaGastos

namespace RutaEconomia {
inline const QString Semanas = QStringLiteral("data/Economy.dat");
inline const QString Ingresos = QStringLiteral("data/EconomyIncomes.dat");
inline const QString Gastos = QStringLiteral("data/EconomyCosts.dat");
inline const QString Documento = QStringLiteral("data/Xml/economy.xml");
} // namespace RutaEconomia

// One week's figures of the economy document, in the user's currency.
struct TFigurasEconomia {
    // Spectators, sponsors, financial, temporary, sold players, commission.
    std::array<qint64, 6> ingresos{};
    // Arena, players, financial, temporary, staff, youth, bought players,
    // arena building.
    std::array<qint64, 8> gastos{};
    qint64 sumaIngresos = 0;
    qint64 sumaGastos = 0;
    qint64 total = 0; // the week's total (expected, for the current week)

    qint64 IngresosOrdinarios() const { return ingresos[0] + ingresos[1] + ingresos[2]; }
    qint64 IngresosTemporales() const { return ingresos[3] + ingresos[4] + ingresos[5]; }
    // Arena, players, financial, staff and youth.
    qint64 GastosOrdinarios() const { return gastos[0] + gastos[1] + gastos[2] + gastos[4] + gastos[5]; }
    // Temporary, bought players and arena building.
    qint64 GastosTemporales() const { return gastos[3] + gastos[6] + gastos[7]; }
};

// The element names of the figures, without the "Last" of the last week's.
const std::array<const char*, 6>& ElementosIngresos();
const std::array<const char*, 8>& ElementosGastos();

// A game amount in krona as a whole amount of the user's currency; false
// for an empty text or one that is not a number.
bool ImporteUsuario(const QString& krona, qint64& importe);

// An amount of the economy document as ImporteUsuario reads it, refused
// beyond a trillion either way: no club's, and far enough inside 64 bits
// for the sums of weeks and seasons.
bool ImporteDocumento(const QString& krona, qint64& importe);
// The amounts of the document's Team element (the cash, the expected cash
// and both weeks' figures) that ImporteDocumento refuses, by element name.
// A missing or empty one is not named.
QStringList ImportesFueraDeRango(const XmlNode& equipo);

// Reads one week's figures from the document's Team element: the current
// week's (prefix "") or the last week's ("Last"). False, leaving the figures
// unusable, when any of them is missing, not a number or beyond a trillion.
bool LeerFigurasEconomia(const XmlNode& equipo, const QString& prefijo, TFigurasEconomia& figuras);

// The text of an amount in the tables and labels.
QString TextoImporte(qint64 importe);
// A cell read as an amount: blanks removed, 0 when it is not a number.
qint64 ImporteCelda(const QString& celda);

// Appends the finished week to the three tables, newest first: a summary
// row with the week's income, costs and total and the cash, an income row
// and a cost row. A table that lists that week already gets nothing (any
// row, whatever its total). A week the summary does not list whose income,
// costs and total all equal those of the newest listed week, the week right
// before it, is that week again (a document the game has not updated since)
// and gets no row anywhere; one whose total alone repeats is a week of its
// own, and so is one that follows a week never listed. False when none of
// the three got a row.
bool AnadirSemanaEconomia(TIxoStringGrid& semanas, TIxoStringGrid& ingresos, TIxoStringGrid& gastos,
                          const QString& semana, const TFigurasEconomia& figuras, qint64 caja);

// Per-season sums of a detail table (rows 1 on, columns 1 on), newest
// season first, into a grid of the same width without heading row: one row
// per season (its number in column 0), then one blank row.
void TotalesPorTemporada(const TIxoStringGrid& detalle, TIxoStringGrid& totales);

// The balance of the newest weeks (rows 1 to `semanas` of both detail
// tables, paired by row): total income minus total costs, and the same
// without the temporary items.
struct TBalanceEconomia {
    qint64 conTemporales = 0;
    qint64 sinTemporales = 0;
};
TBalanceEconomia BalanceSemanas(const TIxoStringGrid& ingresos, const TIxoStringGrid& gastos, int semanas);

// A week of the chart.
struct TPuntoEconomia {
    QString semana;
    qint64 ingresos = 0;
    qint64 gastos = 0;
    qint64 total = 0;
    qint64 caja = 0;
};
// The recorded weeks from `desde` to `hasta` (both included; an empty bound
// does not limit), oldest first.
std::vector<TPuntoEconomia> SemanasGrafico(const TIxoStringGrid& semanas, const QString& desde,
                                           const QString& hasta);
