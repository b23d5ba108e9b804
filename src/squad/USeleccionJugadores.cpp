// The National team tab's player grids: painting, header sorts, the coach's
// players table with its snapshots and the rating panel of a chosen player.

#include "USeleccion.h"

#include "SeleccionDatos.h"
#include "SeleccionDescarga.h"
#include "UEquipo.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/Escritorio.h"
#include "gui/GridView.h"
#include "platform/Errors.h"
#include "gui/Imagenes.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Draws the icons of a players grid as the Team tab does: the injury mark
// in column 10, the country flag of column 2 in column 3.
void PintarIconos(const TIxoStringGrid& grid, QPainter& canvas, int col, int row, const QRect& rect)
{
    if (row < 1 || grid.Cells(ColJugadores::Nombre, row).isEmpty())
        return;
    if (col == 10)
        PintarIconoLesion(canvas, rect, grid.Cells(ColJugadores::Lesion, row));
    if (col != ColSeleccion::Bandera)
        return;
    int indice = 0;
    if (!TextoAEntero(grid.Cells(ColJugadores::Pais, row), indice) || indice < 0
        || indice >= Imagenes().ImageListPaises.Count())
        return;
    Imagenes().ImageListPaises.Draw(canvas, rect.x() + 2, rect.y() + (rect.height() - 12) / 2, indice);
}

} // namespace

void TFSeleccion::ConfigurarGridJugadores(TIxoStringGridView* grid)
{
    TIxoStringGrid& celdas = grid->Grid();
    celdas.Encryption = false;
    celdas.SortByFixedCol = true;
    celdas.CaseSensitive = false;
    grid->SetRowSelect(true);
    grid->SetColWidths(ColJugadores::Numero, 28);
    grid->SetColWidths(ColJugadores::Nombre, 150);
    grid->SetColWidths(ColSeleccion::Bandera, 28);
    grid->OnDrawCell = [grid](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
        PintarIconos(grid->Grid(), canvas, col, row, rect);
    };
    // The injury weeks as the Team tab shows them: a healthy player's -1
    // shows nothing.
    grid->TextoMostrado = [](const QString& texto, int col, int row) {
        return col == ColJugadores::Lesion && row > 0 ? SemanasLesion(texto) : texto;
    };
    grid->OnMouseUp = [this, grid](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGridSeleccionJugadoresMouseUp(grid, x, y);
    };
    if (grid != IxoStringGridJugadores)
        grid->OnClick = [grid] { grid->Invalidar(); };
}

void TFSeleccion::IxoStringGridSeleccionJugadoresMouseUp(TIxoStringGridView* vista, int x, int y)
{
    int col = -1;
    int row = -1;
    vista->MouseToCell(x, y, col, row);
    if (col < 0 || row < 0)
        return;
    TIxoStringGrid& grid = vista->Grid();
    if (row == 0) {
        // A header click sorts by that column, each click the other way.
        // Levels, amounts and counts sort by their number, best position by
        // position, the rest by their text.
        const bool numerica = col == ColJugadores::Numero || col == ColJugadores::Edad
                              || (col >= ColJugadores::Forma && col <= 32)
                              || (col >= 41 && col <= ColJugadores::PlayerID);
        if (col == ColJugadores::MejorPosicion && FEquipo != nullptr)
            FEquipo->OrdenarPorPosicion(grid, col);
        else if (numerica)
            OrdenarPorNumero(grid, col, OrdenAscendente);
        else
            grid.SortByColumn(col, OrdenAscendente);
        OrdenAscendente = !OrdenAscendente;
        // The coach's players grid keeps the player of the rating panel
        // selected wherever the sort put him.
        if (vista == IxoStringGridJugadores && !vista->ActualOculto()) {
            int fila = 0;
            for (int r = 1; r < grid.RowCount() && fila == 0; ++r)
                if (!jugadorPanel_.isEmpty() && grid.Cells(ColJugadores::PlayerID, r) == jugadorPanel_)
                    fila = r;
            if (fila > 0)
                vista->SetRow(fila);
            else
                vista->OcultarActual();
        }
        vista->Invalidar();
    } else if (col <= ColJugadores::Nombre && !grid.Cells(ColJugadores::Nombre, row).isEmpty()) {
        // His number or name chooses the player as a click on his row does,
        // the row already selected included.
        vista->ElegirCelda(ColSeleccion::Bandera, row);
    }
}

bool TFSeleccion::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        for (const QLabel* web : {PanelSeleccionDetalles.LabelWeb, PanelDetalles2.LabelWeb})
            if (objeto == web)
                EjecutarManejador([this, web] { LabelUrlClick(web); });
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFSeleccion::LabelUrlClick(const QLabel* etiqueta)
{
    // The home page comes from the game's document: only a web address is
    // handed to the desktop, never a mail address or anything else.
    if (EsPaginaWeb(etiqueta->text()))
        AbrirPaginaWeb(etiqueta->text().trimmed());
}

void TFSeleccion::IxoStringGridJugadoresClick()
{
    const TIxoStringGrid& grid = IxoStringGridJugadores->Grid();
    const int fila = grid.Row();
    if (fila <= 0 || grid.Cells(ColJugadores::Nombre, fila).isEmpty()) {
        // A row without a player is not what the panel shows.
        IxoStringGridJugadores->OcultarActual();
        return;
    }
    // Experience, form, stamina, then the seven skills in the combos' order.
    const int columnas[] = {17, 16, 18, 19, 20, 21, 22, 23, 24, 25};
    for (size_t k = 0; k < ComboNiveles.size(); ++k) {
        const QString celda = grid.Cells(columnas[k], fila);
        const int nivel = NivelCelda(celda);
        if (nivel < 0)
            throw EConvertError(QStringLiteral("'%1' is not a valid level of %2")
                                    .arg(celda, grid.Cells(ColJugadores::Nombre, fila)));
        ComboNiveles[k]->setCurrentIndex(nivel <= ComboNiveles[k]->count() ? nivel - 1 : -1);
    }
    HallarFormulas();
    jugadorPanel_ = grid.Cells(ColJugadores::PlayerID, fila);
    IxoStringGridJugadores->Invalidar();
}

void TFSeleccion::HallarFormulas()
{
    std::array<int, 10> nivel{};
    for (size_t k = 0; k < ComboNiveles.size(); ++k)
        nivel[k] = ComboNiveles[k]->currentIndex() + 1;
    TPosiciones posiciones;
    CalcularPosiciones(nivel[0], nivel[1], nivel[2], nivel[3], nivel[4], nivel[5], nivel[6], nivel[7], nivel[8],
                       nivel[9], 0, QString(), posiciones);
    for (size_t k = 0; k < LabelsValorPosicion.size(); ++k)
        LabelsValorPosicion[k]->setText(posiciones.Texto(int(k) + 1));
    LabelPosicion->setText(posiciones.MejorPosicion);
}

void TFSeleccion::IxoStringGridDiferenciasClick()
{
    const TIxoStringGrid& lista = IxoStringGridDiferencias->Grid();
    const QString texto = lista.Cells(lista.Col(), lista.Row());
    const QString carpeta = CarpetaCoach();
    if (texto.isEmpty() || carpeta.isEmpty() || FEquipo == nullptr)
        return;
    const QString archivo = TFEquipo::ArchivoInstantanea(texto);
    if (archivo.isEmpty())
        return;
    // The same snapshot name, in the national team's own folder.
    const QString instantanea = carpeta + RutaSeleccionador::Instantaneas + QLatin1Char('/') + QFileInfo(archivo).fileName();
    try {
        if (!QFile::exists(instantanea))
            return;
        const QString anterior = carpeta + RutaSeleccionador::PlayersOld;
        CopiarArchivo(instantanea, anterior);
        FEquipo->CambiosJugadores(carpeta + RutaSeleccionador::NationalPlayers, anterior, IxoStringGridJugadores->Grid());
        IxoStringGridJugadores->Invalidar();
    } catch (...) {
    }
}

void TFSeleccion::IniciarSeccionTablaJugadores()
{
    TIxoStringGrid& grid = IxoStringGridJugadores->Grid();
    // The rating panel shows a player only once the user chose one: until
    // then no row looks chosen.
    IxoStringGridJugadores->OcultarActual();
    try {
        const QString carpeta = CarpetaCoach();
        const QString jugadores = carpeta + RutaSeleccionador::NationalPlayers;
        if (carpeta.isEmpty() || !QFile::exists(jugadores)) {
            LeerJugadoresSeleccion(grid, QString());
            return;
        }
        LeerJugadoresSeleccion(grid, jugadores);
        if (FEquipo != nullptr) {
            FEquipo->CeldaMejorPosicion(grid, ColJugadores::MejorPosicion);
            FEquipo->OrdenarPorPosicion(grid, ColJugadores::MejorPosicion);
        }
        CompletarTotales(IxoStringGridJugadores, PanelTotales);
        if (FEquipo != nullptr)
            FEquipo->CompletarListaDiferencias(carpeta + RutaSeleccionador::Instantaneas, IxoStringGridDiferencias);
    } catch (...) {
    }
    IxoStringGridJugadores->Invalidar();
}
