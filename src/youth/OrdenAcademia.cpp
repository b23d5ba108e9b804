/*
 * Sorts a grid column by something other than its plain text: it writes sortable text into the
 * cells, lets the grid sort, and takes the additions off again. Ids and stars share one routine
 * that is given a marking and an unmarking function; positions have their own loops because a key
 * is put in front of the text. The marks sit in the live grid during the sort, so a change to a
 * mark needs a matching change to its removal.
 */
#include "OrdenAcademia.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"

namespace {

const QString kGuion = QStringLiteral("-");

// The group key of a position text: the first [General] text it contains,
// in this order, gives the key.
QString ClavePosicion(const QString& celda)
{
    struct Grupo {
        const char* clave;
        const char* grupo;
        bool blanco; // the text is followed by one blank
    };
    // A cell gets the key of the first text it contains, so the order of the entries matters when
    // one abbreviation is part of another. The keys all have two digits, which makes their text
    // order equal their numeric order.
    static constexpr Grupo kGrupos[] = {
        {"Keeper", "01", false},
        {"AbbrCentralDefenderTowardsWing", "02", false},
        {"AbbrCentralDefenderOffensive", "04", true},
        {"AbbrCentralDefense", "02", false},
        {"AbbrWingbackTowardsMiddle", "02", false},
        {"AbbrWingbackOffensive", "08", false},
        {"AbbrWingbackDefensive", "02", false},
        {"AbbrWingback", "08", false},
        {"AbbrMidfield", "10", false},
        {"AbbrMidfieldTowardsWing", "10", false},
        {"AbbrMidfieldOffensive", "10", false},
        {"AbbrMidfieldDefensive", "10", false},
        {"AbbrWing", "15", false},
        {"AbbrWingTowardsMiddle", "14", false},
        {"AbbrWingOffensive", "15", false},
        {"AbbrWingDefensive", "15", false},
        {"AbbrForwardDefensive", "17", false},
        {"AbbrForwardTowardsWing", "19", false},
        {"AbbrForward", "18", false},
        {"Behaviour5", "18", false},
        {"Behaviour6", "10", false},
        {"Behaviour7", "02", false},
    };
    for (const Grupo& g : kGrupos) {
        QString texto = TextoIdioma(QStringLiteral("General"), QLatin1String(g.clave));
        // An empty text is contained in any cell and would give every position this key.
        if (texto.isEmpty())
            continue;
        if (g.blanco)
            texto += QLatin1Char(' ');
        if (celda.contains(texto))
            return QLatin1String(g.grupo);
    }
    // Sorts after the listed keys, the highest of which is "19".
    return QStringLiteral("20");
}

template <typename Marcar, typename Quitar>
void OrdenarMarcado(TIxoStringGrid& grid, int columna, bool ascendente, Marcar marcar, Quitar quitar)
{
    const int ultima = grid.RowCount() - 2;
    for (int fila = 1; fila <= ultima; ++fila)
        grid.SetCells(columna, fila, marcar(grid.Cells(columna, fila)));
    // When the sort throws, the marks are taken off before the exception goes on, so the grid is
    // not left showing them.
    try {
        grid.SortByColumn(columna, ascendente);
    } catch (...) {
        for (int fila = 1; fila <= ultima; ++fila)
            grid.SetCells(columna, fila, quitar(grid.Cells(columna, fila)));
        throw;
    }
    // The spare row may have moved: every row but the header is cleaned.
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        grid.SetCells(columna, fila, quitar(grid.Cells(columna, fila)));
}

} // namespace

void OrdenarPorPlayerID(TIxoStringGrid& grid, int columna, bool ascendente)
{
    // "9" and "10" are both padded to 15 characters, so that comparing them as text puts 9 first.
    OrdenarMarcado(
        grid, columna, ascendente, [](const QString& c) { return RellenarEspacios(c, 15); },
        [](const QString& c) { return BorrarEspacios(c); });
}

void OrdenarPorEstrellas(TIxoStringGrid& grid, int columna, bool ascendente)
{
    OrdenarMarcado(
        grid, columna, ascendente, [](const QString& c) { return c.isEmpty() ? kGuion : c; },
        [](const QString& c) { return c == kGuion ? QString() : c; });
}

void OrdenarPorPosicionJugada(TIxoStringGrid& grid, int columna, bool ascendente)
{
    // Only the marked rows lose their key again.
    const int ultima = grid.RowCount() - 2;
    for (int fila = 1; fila <= ultima; ++fila)
        grid.SetCells(columna, fila, ClavePosicion(grid.Cells(columna, fila)) + grid.Cells(columna, fila));
    grid.SortByColumn(columna, ascendente);
    for (int fila = 1; fila < grid.RowCount(); ++fila) {
        const QString& celda = grid.Cells(columna, fila);
        // Two leading digits tell a keyed row from the spare one, which got no key and may now be
        // anywhere: "08WB" becomes "WB", and an empty cell is left alone.
        const bool marcada = celda.size() >= 2 && celda[0].isDigit() && celda[1].isDigit();
        if (marcada)
            grid.SetCells(columna, fila, celda.mid(2));
    }
}
