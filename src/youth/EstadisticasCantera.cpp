/*
 * Sums the academy's income and costs per season from two stored tables, and works out which
 * season-weeks lie between two dates. Both tables are read from row 1 on, and rows whose week
 * cannot be split into season and week are passed over. The sums gather in maps ordered by
 * descending season, so copying them out gives the newest season first.
 */
#include "EstadisticasCantera.h"

#include "foundation/UGlobal.h"

#include <map>

namespace {

int TemporadaDe(const QString& semana)
{
    int temporada = 0, numero = 0;
    return PartirTemporadaSemana(semana, temporada, numero) ? temporada : -1;
}

qint64 Importe(const QString& celda)
{
    qint64 valor = 0;
    // A blank or unreadable amount counts as 0, so one such cell does not stop the sum.
    return TextoAEntero(BorrarEspacios(celda), valor) ? valor : 0;
}

} // namespace

std::vector<TIngresoCantera> IngresosCantera(const TIxoStringGrid& squad, const std::array<QString, 5>& roles)
{
    std::map<int, TIngresoCantera, std::greater<>> porTemporada;
    for (int r = 1; r < squad.RowCount(); ++r) {
        const int temporada = TemporadaDe(squad.Cells(5, r));
        if (temporada < 0)
            continue;
        TIngresoCantera& fila = porTemporada[temporada];
        fila.temporada = temporada;
        // An empty role text is skipped, since it would match every blank role cell; a player
        // whose role matches none still counts for his season and sales.
        for (size_t k = 0; k < roles.size(); ++k)
            if (!roles[k].isEmpty() && squad.Cells(0, r) == roles[k]) {
                ++fila.roles[k];
                break;
            }
        // A price of 0 means not sold: the player adds nothing to vendidos.
        const qint64 venta = Importe(squad.Cells(6, r));
        if (venta != 0) {
            ++fila.vendidos;
            fila.ventas += venta;
        }
    }
    std::vector<TIngresoCantera> filas;
    for (const auto& [temporada, fila] : porTemporada)
        filas.push_back(fila);
    return filas;
}

std::vector<TGastoCantera> GastosCantera(const TIxoStringGrid& costes, int temporadaHoy, int semanaHoy,
                                         int temporadaInicio, int semanaInicio)
{
    std::map<int, TGastoCantera, std::greater<>> porTemporada;
    std::map<int, int> filasPorTemporada;
    for (int r = 1; r < costes.RowCount(); ++r) {
        const int temporada = TemporadaDe(costes.Cells(0, r));
        if (temporada < 0)
            continue;
        TGastoCantera& fila = porTemporada[temporada];
        fila.temporada = temporada;
        fila.suma += Importe(costes.Cells(1, r));
        ++filasPorTemporada[temporada];
    }
    std::vector<TGastoCantera> filas;
    // The entry is a copy: the weeks are filled in on it, and the map keeps only the sums.
    for (auto [temporada, fila] : porTemporada) {
        // With a start in week 3 and today in week 8 of the same season, the weeks run from 4 to
        // 8, which is 5. A start in week 16 would give 17 to 16 in an older season, so the stored
        // rows are counted.
        const int primera = temporada == temporadaInicio ? semanaInicio + 1 : 1;
        const int ultima = temporada == temporadaHoy ? semanaHoy : 16;
        fila.semanas = ultima >= primera ? ultima - primera + 1 : filasPorTemporada[temporada];
        filas.push_back(fila);
    }
    return filas;
}

QStringList SemanasHasta(const QString& ultima, const QString& hoy)
{
    QStringList semanas;
    if (CompararTemporadaSemana(ultima, hoy) >= 0)
        return semanas;
    QString semana = ultima;
    // A season has 16 weeks: ten seasons of weeks at most, so a bad date
    // cannot run on.
    for (int paso = 0; paso < 16 * 200; ++paso) {
        semana = SemanaSiguiente(semana);
        semanas << semana;
        // The test comes after the append so that `hoy` itself is in the list: from 80-15 to 81-02
        // it holds 80-16, 81-01 and 81-02.
        if (CompararTemporadaSemana(semana, hoy) >= 0)
            break;
    }
    return semanas;
}

bool InicioCanteraConocido(const QString& temporada, const QString& semana)
{
    int t = 0, w = 0;
    // The two settings are joined so that the usual season-week parser judges them; the range test
    // then refuses the "0" of an unrecorded start.
    return PartirTemporadaSemana(temporada.trimmed() + QLatin1Char('-') + semana.trimmed(), t, w) && t >= 1 && w >= 1 && w <= 16;
}
