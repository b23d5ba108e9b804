/*
 * Reads a team's weekly income and costs from an XML document, files them as text in three week
 * tables, and derives season totals, balances and chart points from those tables.
 * LeerFigurasEconomia fills a set of figures, AnadirSemanaEconomia adds it as one row per table,
 * and the remaining functions turn the cells back into numbers with ImporteCelda. Reading is
 * strict on the way in, where one bad amount rejects the whole week, and lenient on the way out,
 * where an unreadable cell counts as 0. The tables are kept newest week first, and the check for
 * repeated weeks relies on that order.
 */
#include "Economia.h"

#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"

#include <map>

namespace {

// The sum of the cells of a row as amounts.
qint64 ImporteFila(const TIxoStringGrid& grid, int col, int fila)
{
    // A row past the end of the table counts as 0, so BalanceSemanas may ask for more weeks than
    // are recorded.
    return fila < grid.RowCount() ? ImporteCelda(grid.Cells(col, fila)) : 0;
}

// The season of a season-week text; -1 when it is none.
int TemporadaDe(const QString& semana)
{
    int temporada = 0, numero = 0;
    return PartirTemporadaSemana(semana, temporada, numero) ? temporada : -1;
}

// Whether a summary row holds the week's income, costs and total, each an
// amount read from its cell (an empty or unreadable cell holds none).
bool MismasCifras(const TIxoStringGrid& semanas, int fila, const TFigurasEconomia& figuras)
{
    // ImporteCelda is not used here because it reads an empty cell as 0, which would make a blank
    // row match a week whose figures are all 0.
    const auto igual = [&](int columna, qint64 importe) {
        qint64 celda = 0;
        return TextoAEntero(BorrarEspacios(semanas.Cells(columna, fila)), celda) && celda == importe;
    };
    return igual(ColEconomia::Ingresos, figuras.sumaIngresos) && igual(ColEconomia::Gastos, figuras.sumaGastos)
           && igual(ColEconomia::Total, figuras.total);
}

// Whether `anterior` is the week right before `semana`.
bool SemanaJustoAntes(const QString& anterior, const QString& semana)
{
    // A week text that makes the comparison raise counts as not adjacent, so AnadirSemanaEconomia
    // then treats the week as new and does not drop it.
    try {
        return !anterior.isEmpty() && CompararTemporadaSemana(anterior, SemanaAnterior(semana)) == 0;
    } catch (...) {
        return false;
    }
}

} // namespace

// The position in this list is the index into TFigurasEconomia::ingresos, and AnadirSemanaEconomia
// picks its columns by those numbers, so a change of order must be made there too. Positions 0 to
// 2 have columns of their own in the income table.
const std::array<const char*, 6>& ElementosIngresos()
{
    static const std::array<const char*, 6> nombres{"IncomeSpectators", "IncomeSponsors",   "IncomeFinancial",
                                                    "IncomeTemporary",  "IncomeSoldPlayers", "IncomeSoldPlayersCommission"};
    return nombres;
}

// The order is tied to TFigurasEconomia::gastos in the same way. Positions 0, 1, 2, 4 and 5 have
// their own columns in the costs table; 3, 6 and 7 do not.
const std::array<const char*, 8>& ElementosGastos()
{
    static const std::array<const char*, 8> nombres{"CostsArena",  "CostsPlayers", "CostsFinancial",     "CostsTemporary",
                                                    "CostsStaff",  "CostsYouth",   "CostsBoughtPlayers", "CostsArenaBuilding"};
    return nombres;
}

// Converts the amount with MonedaUsuario and then parses it. Empty text, a failed parse and any
// exception all give false, so callers need no try block of their own.
bool ImporteUsuario(const QString& krona, qint64& importe)
{
    if (BorrarEspacios(krona).isEmpty())
        return false;
    try {
        return TextoAEntero(BorrarEspacios(MonedaUsuario(krona)), importe);
    } catch (...) {
        return false;
    }
}

bool ImporteDocumento(const QString& krona, qint64& importe)
{
    // The limit applies to the converted amount and includes both ends. It leaves wide room for
    // adding up: a qint64 holds more than nine million amounts of this size.
    constexpr qint64 kImporteMaximo = 1'000'000'000'000;
    qint64 valor = 0;
    if (!ImporteUsuario(krona, valor) || valor < -kImporteMaximo || valor > kImporteMaximo)
        return false;
    // The result is handed over only after both checks, so the caller's variable keeps its value
    // when the amount is refused.
    importe = valor;
    return true;
}

// Returns the names of the elements whose text is filled but refused by ImporteDocumento, which
// covers text that is no number as well as amounts beyond the limit. Empty text is not reported
// here, although LeerFigurasEconomia fails on it.
QStringList ImportesFueraDeRango(const XmlNode& equipo)
{
    QStringList nombres{QStringLiteral("Cash"), QStringLiteral("ExpectedCash")};
    // The empty prefix gives the current week's names and "Last" the previous week's, for example
    // IncomeSpectators and LastIncomeSpectators.
    for (const QString& prefijo : {QString(), QStringLiteral("Last")}) {
        for (const char* nombre : ElementosIngresos())
            nombres << prefijo + QLatin1String(nombre);
        for (const char* nombre : ElementosGastos())
            nombres << prefijo + QLatin1String(nombre);
        nombres << prefijo + QStringLiteral("IncomeSum") << prefijo + QStringLiteral("CostsSum");
    }
    // The totals stay outside the loop because the current week's name does not follow the prefix
    // pattern: it is ExpectedWeeksTotal.
    nombres << QStringLiteral("ExpectedWeeksTotal") << QStringLiteral("LastWeeksTotal");
    QStringList fuera;
    for (const QString& nombre : nombres) {
        const QString texto = equipo.Child(nombre).Text();
        qint64 valor = 0;
        if (!BorrarEspacios(texto).isEmpty() && !ImporteDocumento(texto, valor))
            fuera << nombre;
    }
    return fuera;
}

// Stops at the first amount that is missing or refused. The figures may then be partly
// overwritten, so they must not be used after a false result.
bool LeerFigurasEconomia(const XmlNode& equipo, const QString& prefijo, TFigurasEconomia& figuras)
{
    const auto leer = [&](const char* nombre, qint64& valor) {
        return ImporteDocumento(equipo.Child(prefijo + QLatin1String(nombre)).Text(), valor);
    };
    for (size_t i = 0; i < figuras.ingresos.size(); ++i)
        if (!leer(ElementosIngresos()[i], figuras.ingresos[i]))
            return false;
    for (size_t i = 0; i < figuras.gastos.size(); ++i)
        if (!leer(ElementosGastos()[i], figuras.gastos[i]))
            return false;
    // The current week's total is the expected one.
    return leer("IncomeSum", figuras.sumaIngresos) && leer("CostsSum", figuras.sumaGastos)
           && leer(prefijo.isEmpty() ? "ExpectedWeeksTotal" : "WeeksTotal", figuras.total);
}

QString TextoImporte(qint64 importe)
{
    return SepararMiles(QString::number(importe));
}

// An unreadable cell gives 0, so it drops out of a sum without stopping it.
qint64 ImporteCelda(const QString& celda)
{
    qint64 valor = 0;
    return TextoAEntero(BorrarEspacios(celda), valor) ? valor : 0;
}

// Returns true when at least one of the three tables received the week. A week already present in
// one table is still added to the others, which brings them level after an interrupted save.
bool AnadirSemanaEconomia(TIxoStringGrid& semanas, TIxoStringGrid& ingresos, TIxoStringGrid& gastos,
                          const QString& semana, const TFigurasEconomia& figuras, qint64 caja)
{
    // Each table gets the week once: a week listed in one of them already
    // (a download stopped between their saves) is not listed again there.
    const auto listada = [&semana](const TIxoStringGrid& grid, int columna) {
        // The search starts below the fixed rows, and empty cells are passed over before the
        // comparison, so the free last row is never taken for a week.
        for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
            const QString celda = BorrarEspacios(grid.Cells(columna, r));
            if (!celda.isEmpty() && CompararTemporadaSemana(celda, semana) == 0)
                return true;
        }
        return false;
    };
    bool anadida = false;
    const auto anadir = [&](TIxoStringGrid& grid, int columna, const std::vector<QString>& celdas) {
        if (listada(grid, columna))
            return;
        // A table with only its header first gets a row to write in. With one fixed row the count
        // goes from 1 to 2, the week lands in row 1, and the count then becomes 3 to leave a free
        // row again.
        if (grid.RowCount() <= grid.FixedRows())
            grid.SetRowCount(grid.FixedRows() + 1);
        const int fila = grid.RowCount() - 1;
        for (size_t c = 0; c < celdas.size(); ++c)
            grid.SetCells(int(c), fila, celdas[c]);
        grid.SetRowCount(fila + 2);
        OrdenarFilasPorSemana(grid, columna, false);
        anadida = true;
    };
    const auto t = [](qint64 v) { return TextoImporte(v); };
    const auto& i = figuras.ingresos;
    const auto& g = figuras.gastos;
    // Sorting first puts the newest listed week directly below the fixed rows, which is where the
    // test for a repeat looks.
    OrdenarFilasPorSemana(semanas, ColEconomia::Semana, false);
    // The document dates its current week only: downloaded after a week's
    // end and before the game closes it, its last week is still the newest
    // listed one, the week before this one. Such a repeat of all three
    // figures is no new week; a week whose total alone repeats is, and so is
    // one whose newest listed week is older (a week between never recorded:
    // no document lags two weeks).
    const int ultima = semanas.FixedRows();
    // The repeat test is skipped when the week is already in the summary table, so that the income
    // and costs tables can still receive it. When it does find a repeat, no row is added to any
    // table.
    if (!listada(semanas, ColEconomia::Semana) && ultima < semanas.RowCount()
        && SemanaJustoAntes(BorrarEspacios(semanas.Cells(ColEconomia::Semana, ultima)), semana)
        && MismasCifras(semanas, ultima, figuras))
        return false;
    // The order of the cells has to match the ColEconomia columns, since they are written by
    // position from column 0.
    anadir(semanas, ColEconomia::Semana,
           {semana, t(figuras.sumaIngresos), t(figuras.sumaGastos), t(figuras.total), QString::number(caja)});
    anadir(ingresos, 0, {semana, t(i[0]), t(i[1]), t(i[2]), t(figuras.IngresosOrdinarios()),
                         t(figuras.IngresosTemporales()), t(figuras.sumaIngresos)});
    anadir(gastos, 0, {semana, t(g[0]), t(g[1]), t(g[2]), t(g[4]), t(g[5]), t(figuras.GastosOrdinarios()),
                       t(figuras.GastosTemporales()), t(figuras.sumaGastos)});
    return anadida;
}

// Adds up every column after the first by season. The result has no header: seasons start at row 0
// and one empty row closes the table, so a detail table without weeks gives just that empty row.
void TotalesPorTemporada(const TIxoStringGrid& detalle, TIxoStringGrid& totales)
{
    const int columnas = detalle.ColCount();
    // The descending key order puts the newest season in the first row of the result.
    std::map<int, std::vector<qint64>, std::greater<>> sumas;
    for (int r = 1; r < detalle.RowCount(); ++r) {
        const int temporada = TemporadaDe(detalle.Cells(0, r));
        // Skips rows whose first cell is no week, such as the free row at the end.
        if (temporada < 0)
            continue;
        auto& suma = sumas[temporada];
        suma.resize(size_t(columnas), 0);
        for (int c = 1; c < columnas; ++c)
            suma[size_t(c)] += ImporteCelda(detalle.Cells(c, r));
    }
    totales.SetColCount(columnas);
    totales.SetRowCount(int(sumas.size()) + 1);
    // The closing row may hold figures from an earlier, longer result, so it is emptied
    // explicitly.
    for (int c = 0; c < columnas; ++c)
        totales.SetCells(c, totales.RowCount() - 1, QString());
    int fila = 0;
    for (const auto& [temporada, suma] : sumas) {
        // One-digit seasons get a leading zero: 5 is shown as "05".
        totales.SetCells(0, fila, temporada < 10 ? QLatin1Char('0') + QString::number(temporada) : QString::number(temporada));
        for (int c = 1; c < columnas; ++c)
            totales.SetCells(c, fila, TextoImporte(suma[size_t(c)]));
        ++fila;
    }
}

// Adds up rows 1 to the given number, which are the newest weeks because the tables are kept in
// descending order. With totals of 500 and 200 in income and 300 and 400 in costs, two weeks give
// 200 - 200 = 0.
TBalanceEconomia BalanceSemanas(const TIxoStringGrid& ingresos, const TIxoStringGrid& gastos, int semanas)
{
    TBalanceEconomia balance;
    for (int fila = 1; fila <= semanas; ++fila) {
        balance.conTemporales +=
            ImporteFila(ingresos, ColEconomiaIngresos::Total, fila) - ImporteFila(gastos, ColEconomiaGastos::Total, fila);
        balance.sinTemporales += ImporteFila(ingresos, ColEconomiaIngresos::Subtotal, fila)
                                 - ImporteFila(gastos, ColEconomiaGastos::Subtotal, fila);
    }
    return balance;
}

std::vector<TPuntoEconomia> SemanasGrafico(const TIxoStringGrid& semanas, const QString& desde, const QString& hasta)
{
    std::vector<TPuntoEconomia> puntos;
    // The loop starts at row 0 and needs no header count, because a row whose first cell is no
    // week is left out.
    for (int r = 0; r < semanas.RowCount(); ++r) {
        const QString semana = semanas.Cells(ColEconomia::Semana, r);
        if (TemporadaDe(semana) < 0)
            continue;
        // Both limits are inclusive, and a blank limit leaves that end of the range open.
        if (!desde.trimmed().isEmpty() && CompararTemporadaSemana(semana, desde) < 0)
            continue;
        if (!hasta.trimmed().isEmpty() && CompararTemporadaSemana(semana, hasta) > 0)
            continue;
        puntos.push_back({semana, ImporteCelda(semanas.Cells(ColEconomia::Ingresos, r)),
                          ImporteCelda(semanas.Cells(ColEconomia::Gastos, r)),
                          ImporteCelda(semanas.Cells(ColEconomia::Total, r)),
                          ImporteCelda(semanas.Cells(ColEconomia::Caja, r))});
    }
    // The tables run newest first, so the points are turned round to run from the oldest week to
    // the newest. Entries for the same week keep their table order.
    std::stable_sort(puntos.begin(), puntos.end(), [](const TPuntoEconomia& a, const TPuntoEconomia& b) {
        return CompararTemporadaSemana(a.semana, b.semana) < 0;
    });
    return puntos;
}
