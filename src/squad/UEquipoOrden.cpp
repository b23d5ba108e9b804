// Sorting the Team tab's players grids by a header click: each column by
// its meaning, in the one direction every header click of the program
// shares (OrdenAscendente), flipped after each sort.

#include "UEquipo.h"

#include "OrdenJugadores.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"

#include <QApplication>

#include <algorithm>

namespace {

// Suspends a view's painting while its column holds sort keys.
class SinPintar {
public:
    // A null view is accepted: constructor and destructor both test the pointer, and the guard
    // then does nothing.
    explicit SinPintar(QWidget* vista) : vista_(vista)
    {
        if (vista_)
            vista_->setUpdatesEnabled(false);
    }
    // Runs on leaving the block, by exception too, so a failed sort cannot leave the view frozen.
    // Enabling updates again makes Qt schedule the repaint. It does not remember an earlier state,
    // so guards on one view are not to be nested.
    ~SinPintar()
    {
        if (vista_)
            vista_->setUpdatesEnabled(true);
    }
    // A copy would switch painting back on when it died, while the first guard's block was still
    // sorting.
    SinPintar(const SinPintar&) = delete;
    SinPintar& operator=(const SinPintar&) = delete;

private:
    // Not owned; the view has to outlive the guard.
    QWidget* vista_;
};

} // namespace

// Empties each row that lacks a player id or a name, so that leftovers in half-filled rows are not
// sorted as if they were players. Row 0, the headings, is left out.
void TFEquipo::CorregirFilaBlanco(TIxoStringGrid& grid)
{
    // The visible grid keeps the player id in column 49.
    const int id = &grid == &IxoStringGridJugaVisible->Grid() ? 49 : ColJugadores::PlayerID;
    try {
        for (int fila = 1; fila < grid.RowCount(); ++fila) {
            // Both cells are needed: a row with a name but no id is blanked from column 0 to the
            // last one, not just in the cell that fails.
            if (!grid.Cells(id, fila).isEmpty() && !grid.Cells(ColJugadores::Nombre, fila).isEmpty())
                continue;
            for (int col = 0; col < grid.ColCount(); ++col)
                grid.SetCells(col, fila, QString());
        }
    } catch (...) {
    }
}

// The sort comes first and the best-position cells are written anew after it, by one function for
// the sales and purchases grids and another for the rest. Both steps share one try block, so a
// sort that throws skips the second.
void TFEquipo::OrdenarPorPosicion(TIxoStringGrid& grid, int columna)
{
    try {
        OrdenarClavePosicion(grid, columna, OrdenAscendente);
        if (&grid == &IxoStringGridVentas->Grid() || &grid == &IxoStringGridCompras->Grid())
            CeldaMejorPosicionVentas(grid);
        else
            CeldaMejorPosicion(grid, columna);
    } catch (...) {
    }
}

void TFEquipo::OrdenarPorPosicionJugada(TIxoStringGrid& grid, int columna)
{
    try {
        OrdenarPosicionJugada(grid, columna, OrdenAscendente);
    } catch (...) {
    }
}

void TFEquipo::OrdenarPorHabilidad(TIxoStringGrid& grid, int columna)
{
    try {
        OrdenarHabilidad(grid, columna, OrdenAscendente);
    } catch (...) {
    }
}

// This trait and the two after it differ just in the text name handed to the shared sort.
// Leadership passes "Skill" and 7 instead of a name of its own and 5.
void TFEquipo::OrdenarPorCaracter(TIxoStringGrid& grid, int columna)
{
    try {
        OrdenarNombreNivel(grid, columna, OrdenAscendente, QStringLiteral("Agreeability"), 5);
    } catch (...) {
    }
}

void TFEquipo::OrdenarPorAgresividad(TIxoStringGrid& grid, int columna)
{
    try {
        OrdenarNombreNivel(grid, columna, OrdenAscendente, QStringLiteral("Aggressiveness"), 5);
    } catch (...) {
    }
}

void TFEquipo::OrdenarPorHonestidad(TIxoStringGrid& grid, int columna)
{
    try {
        OrdenarNombreNivel(grid, columna, OrdenAscendente, QStringLiteral("Honesty"), 5);
    } catch (...) {
    }
}

void TFEquipo::OrdenarPorLiderazgo(TIxoStringGrid& grid, int columna)
{
    try {
        OrdenarNombreNivel(grid, columna, OrdenAscendente, QStringLiteral("Skill"), 7);
    } catch (...) {
    }
}

void TFEquipo::OrdenarPorPlayerID(TIxoStringGrid& grid, int columna)
{
    try {
        OrdenarPlayerID(grid, columna, OrdenAscendente);
    } catch (...) {
    }
}

void TFEquipo::OrdenarPorEstrellas(TIxoStringGrid& grid, int columna)
{
    try {
        OrdenarEstrellas(grid, columna, OrdenAscendente);
    } catch (...) {
    }
}

void TFEquipo::OrdenarPorEstrellas2(TIxoStringGrid& grid, int columna)
{
    try {
        OrdenarEstrellasAlineadas(grid, columna, OrdenAscendente);
    } catch (...) {
    }
}

void TFEquipo::OrdenarConNegativos(TIxoStringGrid& grid, int columna)
{
    try {
        OrdenarNegativos(grid, columna, OrdenAscendente);
    } catch (...) {
    }
}

// Returns false for a column without an order and leaves the shared direction alone. Otherwise it
// sorts, flips the direction and returns true.
bool TFEquipo::OrdenarCabecera(TIxoStringGrid& grid, int columna, bool visible)
{
    switch (OrdenDeCabecera(columna, visible)) {
    case OrdenColumna::Ninguno:
        return false;
    case OrdenColumna::Texto:
        grid.SortByColumn(columna, OrdenAscendente);
        break;
    case OrdenColumna::Pais:
        // Sorts by column 2, whichever column was clicked to get here.
        grid.SortByColumn(2, OrdenAscendente);
        break;
    case OrdenColumna::Posicion:
        OrdenarPorPosicion(grid, columna);
        break;
    case OrdenColumna::PosicionJugada:
        OrdenarPorPosicionJugada(grid, columna);
        break;
    case OrdenColumna::Estrellas:
        OrdenarPorEstrellas(grid, columna);
        break;
    case OrdenColumna::Habilidad:
        OrdenarPorHabilidad(grid, columna);
        break;
    case OrdenColumna::Caracter:
        OrdenarPorCaracter(grid, columna);
        break;
    case OrdenColumna::Agresividad:
        OrdenarPorAgresividad(grid, columna);
        break;
    case OrdenColumna::Honestidad:
        OrdenarPorHonestidad(grid, columna);
        break;
    case OrdenColumna::Liderazgo:
        OrdenarPorLiderazgo(grid, columna);
        break;
    case OrdenColumna::PlayerID:
        OrdenarPorPlayerID(grid, columna);
        break;
    }
    // With the flag at true, this click sorted ascending and the next header click, on this or
    // another column, sorts descending. The OrdenarPor methods swallow their exceptions, so the
    // flip follows their failed sorts too.
    OrdenAscendente = !OrdenAscendente;
    return true;
}

// Repeats a sort in a recorded direction without disturbing the user's next click. If the recorded
// direction and the current flag are both false, the sort runs descending, OrdenarCabecera flips
// the flag to true, and the last line puts false back.
void OrdenarEnSentido(bool ascendente, const std::function<void()>& ordenar)
{
    const bool siguiente = OrdenAscendente;
    OrdenAscendente = ascendente;
    ordenar();
    OrdenAscendente = siguiente;
}

void TFEquipo::IxoStringGridJugadoresMouseUp(TIxoStringGridView* vista, int x, int y)
{
    int col = -1;
    int row = -1;
    vista->MouseToCell(x, y, col, row);
    TIxoStringGrid& grid = vista->Grid();
    if (row == 0) {
        // Asked before anything is touched: a header without an order leaves rows, selection and
        // pending edits as they are.
        if (OrdenDeCabecera(col, false) == OrdenColumna::Ninguno)
            return;
        // Copied now because OrdenarCabecera flips the flag; the noted edit needs the direction
        // this sort really used.
        const bool ascendente = OrdenAscendente;
        {
            const SinPintar pausa(vista);
            CorregirFilaBlanco(grid);
            // Row 1 when there is a row under the headings; a grid of one row gives min(1, 0) = 0.
            vista->SetRow(std::min(1, grid.RowCount() - 1));
            OrdenarCabecera(grid, col, false);
        }
        // A group's order is kept until it is on disk, as the user's other
        // edits (the history grid is no table of the tab's).
        const auto grupos = GridsGrupos();
        // What is noted is the operation, blanking and sort, not the resulting rows. The grid is
        // held by reference and must outlive the note; the direction is held by value.
        if (std::find(grupos.begin(), grupos.end(), &grid) != grupos.end())
            AnotarEdicion({&grid}, [this, &grid, col, ascendente] {
                OrdenarEnSentido(ascendente, [&] {
                    CorregirFilaBlanco(grid);
                    OrdenarCabecera(grid, col, false);
                });
            });
        GuardarDatos();
        // The details follow the highlighted player, so what the user types
        // next goes to the player he sees.
        for (TIxoStringGridView* grupo :
             {IxoStringGridJugador1, IxoStringGridJugador2, IxoStringGridJugador3, IxoStringGridJugador4})
            if (vista == grupo)
                IxoStringGridJugador1Click(grupo);
        vista->Invalidar();
        return;
    }
    // A click in column 0 or 1 of a filled row moves the current cell to column 3 of that row.
    // Rows without a name are ignored.
    if (row > 0 && (col == 0 || col == 1) && !grid.Cells(ColJugadores::Nombre, row).isEmpty()) {
        vista->SetRow(row);
        vista->SetCol(3);
    }
    vista->Invalidar();
}

// Works as the handler of the other grids, but neither notes the sort as an edit nor calls
// GuardarDatos.
void TFEquipo::IxoStringGridJugaVisibleMouseUp(int x, int y)
{
    int col = -1;
    int row = -1;
    IxoStringGridJugaVisible->MouseToCell(x, y, col, row);
    TIxoStringGrid& grid = IxoStringGridJugaVisible->Grid();
    if (row == 0) {
        if (OrdenDeCabecera(col, true) == OrdenColumna::Ninguno)
            return;
        {
            const SinPintar pausa(IxoStringGridJugaVisible);
            CorregirFilaBlanco(grid);
            IxoStringGridJugaVisible->SetRow(std::min(1, grid.RowCount() - 1));
            OrdenarCabecera(grid, col, true);
        }
        // The rows have moved under the selection, so the click handler is run for the player now
        // in the current row.
        IxoStringGridJugaVisibleClick(IxoStringGridJugaVisible);
        IxoStringGridJugaVisible->Invalidar();
        return;
    }
    if (row > 0 && (col == 0 || col == 1) && !grid.Cells(ColJugadores::Nombre, row).isEmpty()) {
        IxoStringGridJugaVisible->SetRow(row);
        IxoStringGridJugaVisible->SetCol(3);
    }
}

void TFEquipo::IxoStringGridHistoricoEstadisticasMouseUp(TIxoStringGridView* vista, int x, int y)
{
    int col = -1;
    int row = -1;
    vista->MouseToCell(x, y, col, row);
    TIxoStringGrid& grid = vista->Grid();
    // The columns are matched here by number, without OrdenDeCabecera, so a point beside the
    // columns (col at -1) has to be refused in this test.
    if (row == 0 && col >= 0) {
        const SinPintar pausa(vista);
        vista->SetRow(std::min(1, grid.RowCount() - 1));
        if (col == 1)
            OrdenarPorPlayerID(grid, col);
        else if (col == 5)
            OrdenarPorEstrellas2(grid, col);
        else if (col == 6)
            OrdenarPorPosicionJugada(grid, col);
        else
            grid.SortByColumn(col, OrdenAscendente);
        // The sorts above are called directly and not through OrdenarCabecera, so the flip has to
        // be made here.
        OrdenAscendente = !OrdenAscendente;
    } else if (row > 0 && col == 0 && !grid.Cells(1, row).isEmpty()) {
        vista->SetRow(row);
        vista->SetCol(4);
    }
    vista->Invalidar();
}
