/*
 * Rates players for their best position and writes the result into a grid cell, keeping a position
 * the user fixed by hand. Each filling method reads a row's levels, has CalcularPosiciones rate
 * them, and lets TextoMejorPosicion build the cell from those ratings and the cell's old text. The
 * old text therefore has to be read before it is overwritten, since it alone carries the "**"
 * mark. The mark is understood both in the shown form and in the sort key that ClavePosicion
 * leaves behind.
 */
#include "MejorPosicion.h"

#include "foundation/IxoStringGrid.h"

namespace {

// The first matching row wins, so the order matters here. kEnOrden holds the same rows in rating
// order; a change to one table belongs in the other too.
constexpr PosicionFija kFijas[] = {
    {"**01", "General", "Keeper", 1},
    {"**03", "General", "AbbrCentralDefenderTowardsWing", 3},
    {"**04", "General", "AbbrCentralDefenderOffensive", 4},
    {"**02", "General", "AbbrCentralDefense", 2},
    {"**06", "General", "AbbrWingbackTowardsMiddle", 6},
    {"**07", "General", "AbbrWingbackOffensive", 7},
    {"**08", "General", "AbbrWingbackDefensive", 8},
    {"**05", "General", "AbbrWingback", 5},
    {"**10", "General", "AbbrMidfieldTowardsWing", 10},
    {"**11", "General", "AbbrMidfieldOffensive", 11},
    {"**12", "General", "AbbrMidfieldDefensive", 12},
    {"**09", "General", "AbbrMidfield", 9},
    {"**14", "General", "AbbrWingTowardsMiddle", 14},
    {"**15", "General", "AbbrWingOffensive", 15},
    {"**16", "General", "AbbrWingDefensive", 16},
    {"**13", "General", "AbbrWing", 13},
    {"**18", "General", "AbbrForwardDefensive", 18},
    {"**19", "General", "AbbrForwardTowardsWing", 19},
    {"**17", "General", "AbbrForward", 17},
    {"**30", "Transfers", "Role8", 0},
    {"**31", "Transfers", "Role7", 0},
};

constexpr PosicionFija kEnOrden[] = {
    {"**01", "General", "Keeper", 1},
    {"**02", "General", "AbbrCentralDefense", 2},
    {"**03", "General", "AbbrCentralDefenderTowardsWing", 3},
    {"**04", "General", "AbbrCentralDefenderOffensive", 4},
    {"**05", "General", "AbbrWingback", 5},
    {"**06", "General", "AbbrWingbackTowardsMiddle", 6},
    {"**07", "General", "AbbrWingbackOffensive", 7},
    {"**08", "General", "AbbrWingbackDefensive", 8},
    {"**09", "General", "AbbrMidfield", 9},
    {"**10", "General", "AbbrMidfieldTowardsWing", 10},
    {"**11", "General", "AbbrMidfieldOffensive", 11},
    {"**12", "General", "AbbrMidfieldDefensive", 12},
    {"**13", "General", "AbbrWing", 13},
    {"**14", "General", "AbbrWingTowardsMiddle", 14},
    {"**15", "General", "AbbrWingOffensive", 15},
    {"**16", "General", "AbbrWingDefensive", 16},
    {"**17", "General", "AbbrForward", 17},
    {"**18", "General", "AbbrForwardDefensive", 18},
    {"**19", "General", "AbbrForwardTowardsWing", 19},
    {"**30", "Transfers", "Role8", 0},
    {"**31", "Transfers", "Role7", 0},
};

} // namespace

QString PosicionFija::Texto() const
{
    return TextoIdioma(QLatin1String(seccion), QLatin1String(clave));
}

std::span<const PosicionFija> PosicionesFijas()
{
    // The span points into a constant table that lives as long as the program, so callers may keep
    // it.
    return kFijas;
}

std::span<const PosicionFija> PosicionesEnOrden()
{
    return kEnOrden;
}

// "12" gives 12; "7 +" gives 7 from its first two characters; "7,5" fails as "7," and gives 7 from
// the first alone.
int LeerNivelJugador(const QString& celda)
{
    int nivel = 0;
    if (TextoAEntero(BorrarEspacios(celda.left(2)), nivel))
        return nivel;
    if (TextoAEntero(BorrarEspacios(celda.left(1)), nivel))
        return nivel;
    return 1;
}

// Stricter than LeerNivelJugador: "7," is refused instead of being cut to 7, so the caller can
// skip the row.
bool LeerNivelVentas(const QString& celda, int& nivel)
{
    return TextoAEntero(BorrarEspacios(celda.left(2)), nivel);
}

QString TextoMejorPosicion(const QString& celda, const TPosiciones& posiciones)
{
    if (!celda.contains(QLatin1String("**")))
        return posiciones.MejorPosicion;
    for (const PosicionFija& p : kFijas) {
        const QString texto = p.Texto();
        // Either the key's code or the shown text identifies the position: "02  06,40**02" matches
        // by "**02", "** CD  6,40" by its name. The empty test is needed because contains() is
        // true for an empty string, which would make an untranslated row match every cell.
        if (!celda.contains(QLatin1String(p.codigo)) && (texto.isEmpty() || !celda.contains(texto)))
            continue;
        // The double blank before the rating is what ClavePosicion looks for when it cuts the
        // rating out.
        return QStringLiteral("** ") + texto + QStringLiteral("  ")
               + (p.rating > 0 ? posiciones.Texto(p.rating) : QStringLiteral("-"));
    }
    return posiciones.MejorPosicion;
}

void RellenarMejorPosicion(TIxoStringGrid& grid, int columna, ColumnasFidelidad fidelidad)
{
    for (int fila = 1; fila <= grid.RowCount() - 2; ++fila) {
        try {
            if (grid.Cells(1, fila).isEmpty())
                continue;
            // Experience serves as the test for a rated row, because LeerNivelJugador turns
            // unreadable text into 1 and so cannot tell a missing level.
            const QString experiencia = grid.Cells(17, fila);
            if (experiencia.isEmpty() || !EsDigitoAscii(experiencia[0]))
                continue;
            const auto nivel = [&](int col) { return LeerNivelJugador(grid.Cells(col, fila)); };
            TPosiciones posiciones;
            // Experience (17) goes before form (16), the reverse of the column order.
            CalcularPosiciones(nivel(17), nivel(16), nivel(18), nivel(19), nivel(20), nivel(21), nivel(22),
                               nivel(23), nivel(24), nivel(25), nivel(fidelidad.fidelidad),
                               grid.Cells(fidelidad.clubOrigen, fila), posiciones);
            grid.SetCells(columna, fila, TextoMejorPosicion(grid.Cells(columna, fila), posiciones));
        } catch (...) {
            // The row keeps its cell.
        }
    }
}

void RellenarMejorPosicionVentas(TIxoStringGrid& grid)
{
    constexpr int kMejor = 11;
    constexpr int kPrimerNivel = 12; // form, experience, then the eight skills
    for (int fila = 1; fila <= grid.RowCount() - 2; ++fila) {
        try {
            int n[10];
            bool leidos = true;
            // Reading stops at the first bad level; the rest of n then stays unset, which is why
            // the row is skipped before n is used.
            for (int k = 0; k < 10 && leidos; ++k)
                leidos = LeerNivelVentas(grid.Cells(kPrimerNivel + k, fila), n[k]);
            if (!leidos)
                continue;
            TPosiciones posiciones;
            // n[1] is experience and n[0] form, swapped as in RellenarMejorPosicion. Loyalty is
            // passed as 0 and the home club as empty text.
            CalcularPosiciones(n[1], n[0], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], 0, QString(),
                               posiciones);
            grid.SetCells(kMejor, fila, TextoMejorPosicion(grid.Cells(kMejor, fila), posiciones));
        } catch (...) {
        }
    }
}
