// The injuries sheet: the players injured now, and per player the injury
// records each download kept, with the delete of one record.

#include "squad/UEquipo.h"

#include "history/GraficosHistorial.h"
#include "history/UEquipoHistoria.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/Messages.h"
#include "gui/Imagenes.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>

namespace {

// Flag and injury icons of the current injuries and the history.
void PintarLesion(const TIxoStringGrid& g, QPainter& canvas, int col, int row, const QRect& rect)
{
    // The header row and the last row get no icon, since the last one holds no record: with
    // RowCount 5, icons are drawn in rows 1 to 3.
    if (row < 1 || row > g.RowCount() - 2)
        return;
    if (col == 3) {
        int pais = 0;
        // The flag shown in column 3 comes from column 2, whose text is the index into the country
        // images. Column 2 has zero width in both grids, so its number is kept in the cell but not
        // seen.
        TextoAEntero(BorrarEspacios(g.Cells(2, row)), pais);
        Imagenes().ImageListPaises.Draw(canvas, rect.left() + 3, rect.top() + 3, pais);
    } else if (col == 5) {
        // The picture in column 5 is chosen by the text of column 6: "0" draws image 0,
        // "NotAvailable" in whatever case draws a question mark, and an empty text or "-1" draws
        // nothing. Other values, such as "3", draw image 1.
        const QString nivel = BorrarEspacios(g.Cells(6, row));
        if (nivel == QLatin1String("0"))
            Imagenes().ImageListLesiones.Draw(canvas, rect.left(), rect.top(), 0);
        else if (nivel.toUpper() == QLatin1String("NOTAVAILABLE"))
            canvas.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("?"));
        else if (!nivel.isEmpty() && nivel != QLatin1String("-1"))
            Imagenes().ImageListLesiones.Draw(canvas, rect.left(), rect.top(), 1);
    }
}

} // namespace

// Must run before LeerIdiomaLesiones and the Completar methods, which use these grids and boxes
// without checking that they exist.
void TFEquipo::CrearPaginaLesiones()
{
    auto* hoja = CajaDe(TabSheetLesiones);
    auto* actuales = new QGroupBox(TabSheetLesiones);
    // The box is kept in a member that LeerIdiomaLesiones casts back with static_cast, so the
    // object stored here must remain a QGroupBox.
    GroupBox1 = actuales;
    IxoStringGridLesionesActual = TablaHistorial(7, 1, actuales);
    (new QVBoxLayout(actuales))->addWidget(IxoStringGridLesionesActual);
    auto* historia = new QGroupBox(TabSheetLesiones);
    GroupBox2 = historia;
    auto* filas = new QHBoxLayout(historia);
    // This list has no header: its players start at row 0, unlike the two other grids, whose row 0
    // holds captions.
    IxoStringGridLesionadosJugadores = TablaHistorial(2, 0, historia);
    IxoStringGridLesionadosJugadores->setMaximumWidth(220);
    IxoStringGridLesionadosHistorico = TablaHistorial(14, 1, historia);
    auto* derecha = new QVBoxLayout;
    ButtonLesionadosBorrar = new QPushButton(historia);
    // Starts disabled because no record is chosen yet; IxoStringGridLesionadosHistoricoClick
    // decides its state from the clicked row.
    ButtonLesionadosBorrar->setEnabled(false);
    derecha->addWidget(IxoStringGridLesionadosHistorico, 1);
    derecha->addWidget(ButtonLesionadosBorrar, 0, Qt::AlignLeft);
    filas->addWidget(IxoStringGridLesionadosJugadores);
    filas->addLayout(derecha, 1);
    hoja->addWidget(actuales, 1);
    hoja->addWidget(historia, 2);
    // Zero width hides a column but its cells can still be read: column 0 is the player id the
    // click handlers look up, column 2 the flag index PintarLesion draws.
    for (int c : {0, 2}) {
        IxoStringGridLesionesActual->SetColWidths(c, 0);
        IxoStringGridLesionadosHistorico->SetColWidths(c, 0);
    }
    IxoStringGridLesionadosJugadores->SetColWidths(0, 0);
    IxoStringGridLesionadosJugadores->SetColWidths(1, 180);
    AnchosColumnas(IxoStringGridLesionesActual, {{1, 150}, {3, 30}, {4, 30}, {5, 30}, {6, 30}});
    AnchosColumnas(IxoStringGridLesionadosHistorico, {{1, 150}, {3, 30}, {4, 30}, {5, 30}, {6, 60}, {7, 70}, {8, 60},
                                                      {9, 40}, {10, 60}, {11, 60}, {12, 120}, {13, 45}});

    IxoStringGridLesionadosJugadores->OnClick = [this] { IxoStringGridLesionadosJugadoresClick(); };
    IxoStringGridLesionesActual->OnClick = [this] { IxoStringGridLesionesActualClick(); };
    IxoStringGridLesionadosHistorico->OnClick = [this] { IxoStringGridLesionadosHistoricoClick(); };
    AlPulsar(ButtonLesionadosBorrar, [this] { ButtonLesionadosBorrarClick(); });
    IxoStringGridLesionesActual->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                     QStyle::State) {
        PintarLesion(IxoStringGridLesionesActual->Grid(), canvas, col, row, rect);
    };
    IxoStringGridLesionadosHistorico->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                          QStyle::State) {
        const TIxoStringGrid& g = IxoStringGridLesionadosHistorico->Grid();
        PintarLesion(g, canvas, col, row, rect);
        // The row test is repeated here because the one in PintarLesion returns from that function
        // alone. The cell is passed both as the text to draw and as the change that picks its
        // colour.
        if (col == 8 && row >= 1 && row <= g.RowCount() - 2)
            PintarCambio(canvas, rect, g.Cells(8, row), g.Cells(8, row));
    };
}

// Writes captions into row 0 of the two grids that have a header. The players' list is left out,
// as a caption in its row 0 would overwrite a player.
void TFEquipo::LeerIdiomaLesiones()
{
    static_cast<QGroupBox*>(GroupBox1)->setTitle(TextoHistorial("Team", "LabelInjured", "Injured") + QLatin1Char(' '));
    static_cast<QGroupBox*>(GroupBox2)->setTitle(TextoHistorial("Team", "LabelHistory", "History") + QLatin1Char(' '));
    ButtonLesionadosBorrar->setText(TextoHistorial("Training", "LabelDeleteRow", "Delete row"));
    const auto equipo = [](const char* clave) { return TextoIdioma(QStringLiteral("Team"), QLatin1String(clave)); };
    TIxoStringGrid& actuales = IxoStringGridLesionesActual->Grid();
    actuales.SetCells(1, 0, equipo("StringGrid1"));
    actuales.SetCells(3, 0, equipo("StringGrid3"));
    actuales.SetCells(4, 0, equipo("StringGrid4"));
    actuales.SetCells(5, 0, equipo("StringGrid5"));
    TIxoStringGrid& historia = IxoStringGridLesionadosHistorico->Grid();
    historia.SetCells(1, 0, equipo("StringGrid1"));
    historia.SetCells(3, 0, equipo("StringGrid3"));
    historia.SetCells(4, 0, equipo("StringGrid4"));
    historia.SetCells(7, 0, equipo("StringGrid26"));
    historia.SetCells(9, 0, equipo("StringGrid16"));
    historia.SetCells(10, 0, equipo("LabelDoctors"));
    historia.SetCells(11, 0, equipo("LabelPhysiotherapists"));
    historia.SetCells(12, 0, TextoHistorial("Team", "StringGridCalificaciones2", "Date"));
    historia.SetCells(13, 0, TextoHistorial("General", "LabelWeek", "Week"));
}

void TFEquipo::CompletarLesionesActuales()
{
    // The overload below does the filling; this one adds the repaint of the page's own view.
    CompletarLesionesActuales(IxoStringGridLesionesActual->Grid());
    IxoStringGridLesionesActual->Invalidar();
}

// Fills whichever grid the caller passes, from the players table. A failure ends the filling
// quietly, and the cells written up to then stay.
void TFEquipo::CompletarLesionesActuales(TIxoStringGrid& grid)
{
    try {
        LlenarLesionesActuales(IxoStringGridJugadores, grid);
    } catch (...) {
    }
}

void TFEquipo::CompletarLesionesJugadores()
{
    try {
        LlenarJugadoresLesiones(IxoStringGridJugadores, IxoStringGridLesionadosJugadores->Grid());
    } catch (...) {
    }
    // Outside the try block, so the view is also repainted when the filling stopped halfway.
    IxoStringGridLesionadosJugadores->Invalidar();
}

void TFEquipo::IxoStringGridLesionadosJugadoresClick()
{
    try {
        const TIxoStringGrid& lista = IxoStringGridLesionadosJugadores->Grid();
        // The records come from the full injuries table, picked by the id in the hidden column 0
        // of the list's current row. SemanaDeFechaOpciones is handed over as a function, to turn a
        // record's date into its season-week.
        LlenarHistorialLesiones(IxoStringGridLesiones, lista.Cells(0, lista.Row()), SemanaDeFechaOpciones,
                                IxoStringGridLesionadosHistorico->Grid());
    } catch (...) {
    }
    IxoStringGridLesionadosHistorico->Invalidar();
}

// A click on a current injury acts as a click on the same player in the list below. The list's
// current row has to be moved first, because the handler called at the end reads the player from
// it.
void TFEquipo::IxoStringGridLesionesActualClick()
{
    const TIxoStringGrid& actuales = IxoStringGridLesionesActual->Grid();
    const QString id = actuales.Cells(0, actuales.Row());
    if (id.isEmpty())
        return;
    TIxoStringGrid& lista = IxoStringGridLesionadosJugadores->Grid();
    for (int fila = 0; fila < lista.RowCount(); ++fila)
        if (lista.Cells(0, fila) == id)
            lista.SetCurrentCell(1, fila);
    IxoStringGridLesionadosJugadoresClick();
}

void TFEquipo::IxoStringGridLesionadosHistoricoClick()
{
    const TIxoStringGrid& g = IxoStringGridLesionadosHistorico->Grid();
    // The header and a row without an id, such as the empty one of a new grid, turn the button off
    // again.
    ButtonLesionadosBorrar->setEnabled(g.Row() >= 1 && !g.Cells(0, g.Row()).isEmpty());
}

void TFEquipo::ButtonLesionadosBorrarClick()
{
    const TIxoStringGrid& historia = IxoStringGridLesionadosHistorico->Grid();
    const QString id = historia.Cells(0, historia.Row());
    // Player id and date together identify a record: column 12 of the history is compared with
    // column 4 of the full table.
    const QString fecha = historia.Cells(12, historia.Row());
    if (id.isEmpty())
        return;
    TIxoStringGrid& lesiones = IxoStringGridLesiones;
    for (int fila = 0; fila < lesiones.RowCount(); ++fila) {
        // The order of the tests matters: the question comes last, so it is asked only for a row
        // whose id and date match. After a refusal the search goes on, and a second record with
        // the same id and date would ask again.
        if (lesiones.Cells(0, fila) != id || lesiones.Cells(4, fila) != fecha || !PreguntarBorrado())
            continue;
        // Kept until it is on disk: the row is found again by its cells.
        ediciones_.BorrarFila(lesiones, fila);
        // Saved with the form's tables; a table that was not read is not
        // written over its file.
        GuardarDatos();
        // The history is a filtered copy of the full table, so it is filled again to drop the
        // deleted row. The return then ends the search: one click deletes at most one record.
        IxoStringGridLesionadosJugadoresClick();
        return;
    }
}
