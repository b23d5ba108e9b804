/*
 * Rebuilds the group grids in two passes: the old rows are copied into vectors and refreshed from
 * the players table by id, then the grids are cleared and filled from the vectors. Column 46 holds
 * the id in both layouts, and BuscarEnGrupos looks it up in the finished grids. Row 0 is a header
 * and the last row a spare, so players lie in rows 1 to RowCount - 2.
 */
#include "GruposJugadores.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/Errors.h"

#include <vector>

namespace {

using Filas = std::vector<std::vector<QString>>;

// The TSI or salary of the players table without its change mark.
QString ImporteSinCambio(const QString& texto)
{
    // "1500+200" is cut to "1500"; a minus sign is looked for only when there is no plus.
    qsizetype fin = texto.indexOf(QLatin1Char('+'));
    if (fin < 0)
        fin = texto.indexOf(QLatin1Char('-'));
    return SepararMiles(fin < 0 ? texto : texto.left(fin));
}

// Column numbers differ between the layouts: players column 5 goes to 57, and column 48 gives the
// age in 5. Group columns 48 to 56 are not written here, which is how a player's group, markers
// and note survive.
void EscribirFila(const TIxoStringGrid& jugadores, int origen, std::vector<QString>& fila)
{
    const auto celda = [&](int col) { return jugadores.Cells(col, origen); };
    for (int col = 0; col <= 4; ++col)
        fila[size_t(col)] = celda(col);
    fila[ColGrupos::EdadDias] = EdadDesdeFecha(celda(48));
    for (int col = 6; col <= 15; ++col)
        fila[size_t(col)] = celda(col);
    // Two characters hold the level without what follows it: "7 +1" gives "7".
    for (int col = 16; col <= 25; ++col)
        fila[size_t(col)] = BorrarEspacios(celda(col).left(2));
    fila[26] = ImporteSinCambio(celda(26));
    fila[27] = ImporteSinCambio(celda(27));
    for (int col = 28; col <= 47; ++col)
        fila[size_t(col)] = celda(col);
    fila[ColGrupos::Especialidad] = celda(5);
    fila[ColGrupos::Fidelidad] = celda(49);
    fila[ColGrupos::ClubOrigen] = celda(50);
}

} // namespace

QString ReconstruirGrupos(const TIxoStringGrid& jugadores, const std::array<TIxoStringGrid*, 4>& grupos)
{
    try {
        // Player rows of each group (rows 1 to RowCount - 2), names emptied:
        // a row whose name stays empty belongs to a player who left.
        std::array<Filas, 4> nuevos;
        for (size_t g = 0; g < grupos.size(); ++g) {
            const TIxoStringGrid& grid = *grupos[g];
            for (int fila = 1; fila <= grid.RowCount() - 2; ++fila) {
                std::vector<QString> celdas(ColGrupos::Columnas);
                for (int col = 0; col < ColGrupos::Columnas; ++col)
                    celdas[size_t(col)] = grid.Cells(col, fila);
                // EscribirFila fills the name again for players still in the table; a player whose
                // name is empty there is dropped too.
                celdas[1].clear();
                nuevos[g].push_back(std::move(celdas));
            }
        }
        for (int origen = 1; origen <= jugadores.RowCount() - 2; ++origen) {
            const QString id = jugadores.Cells(46, origen);
            if (id.isEmpty())
                continue; // a row without id cannot be kept apart from others
            std::vector<QString>* destino = nullptr;
            for (auto& grupo : nuevos) {
                for (auto& fila : grupo)
                    if (fila[46] == id) {
                        destino = &fila;
                        break;
                    }
                if (destino)
                    break;
            }
            // The pointer is good for this pass only, since adding a row can move the others. An
            // id repeated in the table finds the row added before and overwrites it.
            if (!destino) {
                nuevos[0].emplace_back(ColGrupos::Columnas);
                destino = &nuevos[0].back();
            }
            EscribirFila(jugadores, origen, *destino);
        }
        // Everything is built: only now do the grids change.
        for (size_t g = 0; g < grupos.size(); ++g) {
            TIxoStringGrid& grid = *grupos[g];
            Filas filas;
            for (auto& fila : nuevos[g])
                if (!fila[1].isEmpty())
                    filas.push_back(std::move(fila));
            // Blanked at the old size, so a former player row that becomes the spare one is empty.
            // Three players give five rows.
            for (int fila = 1; fila < grid.RowCount(); ++fila)
                for (int col = 0; col < grid.ColCount(); ++col)
                    grid.SetCells(col, fila, QString());
            grid.SetRowCount(int(filas.size()) + 2);
            for (size_t f = 0; f < filas.size(); ++f)
                for (int col = 0; col < grid.ColCount() && col < ColGrupos::Columnas; ++col)
                    grid.SetCells(col, int(f) + 1, filas[f][size_t(col)]);
        }
        return QString();
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

QString NotaCelda(const QString& texto)
{
    // Each break is replaced by one blank, so the length stays within the cut; "\r\n" becomes two
    // blanks.
    QString nota = texto.left(255);
    for (QChar& c : nota)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return nota;
}

bool BuscarEnGrupos(const std::array<TIxoStringGrid*, 4>& grupos, const QString& id, int& grupo, int& fila)
{
    // An empty id would match the spare row. On false, grupo and fila keep their values.
    if (id.isEmpty())
        return false;
    for (int g = 0; g < 4; ++g)
        for (int f = 1; f < grupos[size_t(g)]->RowCount(); ++f)
            if (grupos[size_t(g)]->Cells(46, f) == id) {
                grupo = g;
                fila = f;
                return true;
            }
    return false;
}
