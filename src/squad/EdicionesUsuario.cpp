#include "EdicionesUsuario.h"

#include "foundation/IxoStringGrid.h"
#include "platform/Errors.h"

#include <algorithm>
#include <exception>

namespace {

// The cells of a row, to find it again after the table is read anew.
QStringList CeldasFila(const TIxoStringGrid& grid, int fila)
{
    QStringList celdas;
    for (int col = 0; col < grid.ColCount(); ++col)
        celdas << grid.Cells(col, fila);
    return celdas;
}

// Deletes the first row below the fixed rows whose cells are `celdas`.
void BorrarFilaIgual(TIxoStringGrid& grid, const QStringList& celdas)
{
    for (int fila = grid.FixedRows(); fila < grid.RowCount(); ++fila)
        if (CeldasFila(grid, fila) == celdas) {
            grid.EliminarFila(fila);
            return;
        }
}

} // namespace

void TEdicionesUsuario::Anotar(std::vector<const TIxoStringGrid*> tablas, TRehacer rehacer)
{
    ediciones_.push_back({std::move(tablas), std::move(rehacer)});
}

void TEdicionesUsuario::BorrarFila(TIxoStringGrid& grid, int fila)
{
    const QStringList borrada = CeldasFila(grid, fila);
    grid.EliminarFila(fila);
    Anotar({&grid}, [&grid, borrada] { BorrarFilaIgual(grid, borrada); });
}

void TEdicionesUsuario::Olvidar(const std::function<bool(const TIxoStringGrid&)>& enDisco)
{
    std::erase_if(ediciones_, [&](const Edicion& edicion) {
        return std::all_of(edicion.tablas.begin(), edicion.tablas.end(),
                           [&](const TIxoStringGrid* tabla) { return enDisco(*tabla); });
    });
}

void TEdicionesUsuario::Rehacer() const
{
    for (const Edicion& edicion : ediciones_) {
        try {
            edicion.rehacer();
        } catch (const Exception&) {
        } catch (const std::exception&) {
        }
    }
}

std::vector<const TIxoStringGrid*> TEdicionesUsuario::Tablas() const
{
    std::vector<const TIxoStringGrid*> tablas;
    for (const Edicion& edicion : ediciones_)
        for (const TIxoStringGrid* tabla : edicion.tablas)
            if (std::find(tablas.begin(), tablas.end(), tabla) == tablas.end())
                tablas.push_back(tabla);
    return tablas;
}
