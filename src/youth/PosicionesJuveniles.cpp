/*
 * Works out a player's best stars per field position from his match rows. A fixed table lists the
 * role and behaviour pairs that count for each position; for each pair the player's rows are
 * searched, and the best text found so far is handed to the next search. The caller supplies the
 * row numbers, so no row of another player is looked at unless it is passed in.
 */
#include "PosicionesJuveniles.h"

#include "ColumnasAcademia.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"

#include <initializer_list>

namespace {

struct Par {
    const char* rol; // nullptr: any role
    const char* comportamiento;
};

// Each position's (role, behaviour) pairs in the order they are tried; the
// roles of both numberings ("1" to "11" and "100" to "113").
const std::array<std::vector<Par>, NumeroPosicionesJuveniles>& Pares()
{
    static const auto con = [](std::initializer_list<const char*> roles, const char* comportamiento) {
        std::vector<Par> pares;
        for (const char* rol : roles)
            pares.push_back({rol, comportamiento});
        return pares;
    };
    static const auto unir = [](std::vector<Par> a, const std::vector<Par>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The array index is the position number, so entries must keep their places: 0 is the keeper.
    // Entries 1, 8 and 16 also take behaviours 7, 6 and 5 in any role, which is why those pairs
    // carry a null role.
    static const std::array<std::vector<Par>, NumeroPosicionesJuveniles> pares = {
        con({"1", "100"}, "0"),
        unir(unir(con({"3", "4"}, "0"), {{nullptr, "7"}}), con({"102", "103", "104"}, "0")),
        con({"3", "4", "102", "103", "104"}, "4"),
        con({"3", "4", "102", "103", "104"}, "1"),
        con({"2", "5", "101", "105"}, "0"),
        con({"2", "5", "101", "105"}, "3"),
        con({"2", "5", "101", "105"}, "1"),
        con({"2", "5", "101", "105"}, "2"),
        unir(unir(con({"7", "8"}, "0"), {{nullptr, "6"}}), con({"107", "108", "109"}, "0")),
        con({"7", "8", "107", "108", "109"}, "4"),
        con({"7", "8", "107", "108", "109"}, "1"),
        con({"7", "8", "107", "108", "109"}, "2"),
        con({"6", "9", "106", "110"}, "0"),
        con({"6", "9", "106", "110"}, "3"),
        con({"6", "9", "106", "110"}, "1"),
        con({"6", "9", "106", "110"}, "2"),
        unir(unir(con({"10", "11"}, "0"), {{nullptr, "5"}}), con({"111", "112", "113"}, "0")),
        con({"10", "11", "111", "112", "113"}, "2"),
        con({"10", "11", "111", "112", "113"}, "4"),
    };
    return pares;
}

double Estrellas(const QString& texto)
{
    // Text that cannot be read as a number counts as 0 stars.
    return DecimalDeTexto(ComprobarDecimal(texto), 0.0);
}

} // namespace

QString NombrePosicionJuvenil(int posicion)
{
    return posicion < NumeroPosicionesJuveniles ? NombrePosicionCorto(posicion) : QString();
}

QString EncontrarRendimientoJuveniles(const TIxoStringGrid& salida, const std::vector<int>& filas, const QString& rol,
                                      const QString& comportamiento, const QString& actual)
{
    QString mejor = BorrarEspacios(actual);
    double valor = Estrellas(mejor);
    // For these behaviours the role argument is ignored, which is how the pairs with a null role
    // find their rows.
    const bool cualquierRol = EnteroDeTexto(comportamiento, 0) >= 5;
    for (int fila : filas) {
        if (salida.Cells(ColRendimiento::Comportamiento, fila) != comportamiento)
            continue;
        if (!cualquierRol && salida.Cells(ColRendimiento::Rol, fila) != rol)
            continue;
        const QString& estrellas = salida.Cells(ColRendimiento::Estrellas, fila);
        const double v = Estrellas(estrellas);
        // The comparison is "at least as high", so with a current best of "3.5" a row of "3" is
        // passed over and a later "3,5" replaces it, text and all.
        if (v >= valor) {
            mejor = estrellas;
            valor = v;
        }
    }
    return mejor;
}

std::array<QString, NumeroPosicionesJuveniles> MejoresEstrellasJuvenil(const TIxoStringGrid& salida,
                                                                       const std::vector<int>& filas)
{
    std::array<QString, NumeroPosicionesJuveniles> celdas;
    const QString blancos = QStringLiteral("   ");
    for (int p = 0; p < NumeroPosicionesJuveniles; ++p) {
        QString celda;
        for (const Par& par : Pares()[size_t(p)]) {
            const QString rol = par.rol ? QLatin1String(par.rol) : QString();
            // Passing the cell back in carries the best over to the next pair. The search strips
            // the blanks first, so they are put on anew each time and do not pile up: "   4" goes
            // in, "4" is compared, "   4" or a better value comes out.
            celda = blancos + EncontrarRendimientoJuveniles(salida, filas, rol, QLatin1String(par.comportamiento), celda);
        }
        celdas[size_t(p)] = celda;
    }
    return celdas;
}
