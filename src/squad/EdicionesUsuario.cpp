/*
 * Holds the user's unsaved table edits as a list of closures, in the order they were made, and
 * replays them over tables that were read again. Anotar and BorrarFila append entries, Olvidar
 * drops those already on disk, and Rehacer runs the rest and rebuilds the list. Grids are held by
 * pointer and reference, so they must outlive their entries. A closure must not note new edits,
 * because Rehacer is walking the same list.
 */
#include "EdicionesUsuario.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/RutaEnPrograma.h"
#include "foundation/UGlobal.h"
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

// Deletes the first row below the fixed rows whose cells are `celdas`;
// false when there is none.
bool BorrarFilaIgual(TIxoStringGrid& grid, const QStringList& celdas)
{
    for (int fila = grid.FixedRows(); fila < grid.RowCount(); ++fila)
        if (CeldasFila(grid, fila) == celdas) {
            // Stopping at the first match keeps one noted deletion to one row: of two equal rows,
            // one stays.
            grid.EliminarFila(fila);
            return true;
        }
    return false;
}

// The line of a deleted row not deleted again: its table, and the row by
// its first two cells that hold a text.
QString TextoFilaNoBorrada(const TIxoStringGrid& grid, const QStringList& celdas)
{
    QStringList fila;
    // Blank cells do not count towards the two: "", "7", " x ", "y" gives "7, x".
    for (const QString& celda : celdas)
        if (!celda.trimmed().isEmpty() && fila.size() < 2)
            fila << celda.trimmed();
    return TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageRowNotDeletedAgain"),
                       QStringLiteral("A row you deleted from %1 (%2) was not deleted again: the download changed "
                                      "that row before your deletion was saved. Check the table, and delete the row "
                                      "again if you still want it gone."))
        .arg(RutaEnPrograma(grid.Filename), fila.join(QStringLiteral(", ")));
}

} // namespace

void TEdicionesUsuario::Anotar(std::vector<const TIxoStringGrid*> tablas, TRehacer rehacer)
{
    // The empty answer makes Rehacer keep the edit noted.
    ediciones_.push_back({std::move(tablas), [rehacer = std::move(rehacer)] {
                              rehacer();
                              return QString();
                          }});
}

void TEdicionesUsuario::BorrarFila(TIxoStringGrid& grid, int fila)
{
    // Copied before the deletion, since the row number may mean another row after a new reading.
    const QStringList borrada = CeldasFila(grid, fila);
    grid.EliminarFila(fila);
    ediciones_.push_back({{&grid}, [&grid, borrada] {
                              return BorrarFilaIgual(grid, borrada) ? QString() : TextoFilaNoBorrada(grid, borrada);
                          }});
}

void TEdicionesUsuario::Olvidar(const std::function<bool(const TIxoStringGrid&)>& enDisco)
{
    // An edit of two tables stays until both are on disk, so its replay may meet a table that
    // already holds it.
    std::erase_if(ediciones_, [&](const Edicion& edicion) {
        return std::all_of(edicion.tablas.begin(), edicion.tablas.end(),
                           [&](const TIxoStringGrid* tabla) { return enDisco(*tabla); });
    });
}

QStringList TEdicionesUsuario::Rehacer()
{
    QStringList noRehechas;
    std::vector<Edicion> quedan;
    for (Edicion& edicion : ediciones_) {
        QString linea;
        try {
            // When this throws, linea stays empty and the edit is kept for the next replay.
            linea = edicion.rehacer();
        } catch (const Exception&) {
        } catch (const std::exception&) {
        }
        if (linea.isEmpty())
            quedan.push_back(std::move(edicion));
        else
            noRehechas << linea;
    }
    ediciones_ = std::move(quedan);
    return noRehechas;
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
