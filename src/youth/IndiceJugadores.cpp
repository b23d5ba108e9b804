/*
 * Maps each non-empty id of one table column to its row numbers, collected from top to bottom so
 * that the first stored row is also the topmost.
 */
#include "IndiceJugadores.h"

#include "foundation/IxoStringGrid.h"

TIndiceJugadores::TIndiceJugadores(const TIxoStringGrid& tabla, int columna)
{
    filas_.reserve(tabla.RowCount() / 4 + 1);
    for (int fila = 0; fila < tabla.RowCount(); ++fila) {
        const QString& id = tabla.Cells(columna, fila);
        if (!id.isEmpty())
            filas_[id].push_back(fila);
    }
}

const std::vector<int>& TIndiceJugadores::Filas(const QString& id) const
{
    // Shared empty answer, so a reference can be returned for unknown ids too. Anadir may
    // invalidate references returned earlier.
    static const std::vector<int> ninguna;
    const auto it = filas_.constFind(id);
    return it == filas_.cend() ? ninguna : it.value();
}

int TIndiceJugadores::Primera(const QString& id) const
{
    const std::vector<int>& filas = Filas(id);
    return filas.empty() ? -1 : filas.front();
}

void TIndiceJugadores::Anadir(const QString& id, int fila)
{
    if (!id.isEmpty())
        filas_[id].push_back(fila);
}
