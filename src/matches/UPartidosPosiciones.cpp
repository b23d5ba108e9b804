// The Positions page of the Matches tab: the roles the club used in each
// starting slot, laid out on a pitch, with their appearances and average
// stars; and the formation and tactic combinations played with their
// results and a pie of how often each was used.

#include "UPartidos.h"

#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "history/UEquipoHistoria.h"
#include "matches/ResumenPartidos.h"
#include "matches/UPartidosVisor.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPieSeries>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The pitch and the slot panels: the keeper at the top centre, then four
// defenders, four midfielders and two forwards. The rows keep the design's
// height; the four columns share the page's width.
constexpr int kAltoPanel = 118;
// The gap in pixels around and between the panels; PosicionSlot, the pitch height and the column
// width computed in resizeEvent share it.
constexpr int kSeparacion = 8;
// Four rows have five gaps, counting those at the top and bottom edges: 4 * 118 + 5 * 8 = 512
// pixels.
constexpr int kAltoCampo = 4 * kAltoPanel + 5 * kSeparacion;

// The top left corner of a slot's panel, from its row and column on the pitch. With panels 150
// wide, slot 6 falls in row 2, column 1: x = 8 + 158 = 166 and y = 8 + 2 * 126 = 260.
QPoint PosicionSlot(int slot, int anchoPanel)
{
    // Columns may be fractional, which lets one panel stand between two columns; the result is cut
    // to whole pixels.
    const auto x = [anchoPanel](double columna) { return kSeparacion + int(columna * (anchoPanel + kSeparacion)); };
    const int fila = slot == 0 ? 0 : slot <= 4 ? 1 : slot <= 8 ? 2 : 3;
    const int y = kSeparacion + fila * (kAltoPanel + kSeparacion);
    if (slot == 0)
        return {x(1.5), y};
    // Slots 1 to 4 and 5 to 8 each fill columns 0 to 3 from left to right: slot 5 gives (5 - 1) %
    // 4 = 0 and starts the midfield row.
    if (slot <= 8)
        return {x((slot - 1) % 4), y};
    // The two forwards stand in the inner columns 1 and 2, leaving the outer ones empty.
    return {x(slot == 9 ? 1 : 2), y};
}

// Text keys in slot order. The index is the same slot number that PosicionSlot, LabelPos,
// IxoStringGridPos and the calculated positions use, so an entry cannot move on its own. Paired
// slots repeat their key.
constexpr const char* kClavesSlots[11] = {"Keeper",   "RightWingBack", "CentralDefense", "CentralDefense",
                                          "LeftWingBack", "RightWing", "Inner",          "Inner",
                                          "LeftWing", "Forward",       "Forward"};

// The pitch behind the slot panels, which it puts in place at its width.
class Campo : public QWidget {
public:
    using QWidget::QWidget;
    // One panel per slot, null until CrearPaginaPosiciones fills it in. The panels are children of
    // the pitch, which deletes them with itself.
    std::array<QFrame*, 11> Paneles{};

protected:
    // The panels are in no layout, so this is where they get their place and size; they follow
    // each change of the page's width.
    void resizeEvent(QResizeEvent*) override
    {
        // Five gaps come off the width before it is shared out: 680 pixels leave 640, so 160 per
        // panel. The lower limit of 1 keeps the width positive on a pitch narrower than its gaps.
        const int ancho = std::max(1, (width() - 5 * kSeparacion) / 4);
        for (size_t i = 0; i < Paneles.size(); ++i)
            if (Paneles[i])
                Paneles[i]->setGeometry(QRect(PosicionSlot(int(i), ancho), QSize(ancho, kAltoPanel)));
    }
    // Draws the grass, the border, the halfway line and the centre circle. The panels are child
    // widgets and are painted over all of it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x3C, 0x8D, 0x3C));
        p.setPen(QPen(QColor(255, 255, 255, 160), 2));
        p.drawRect(rect().adjusted(2, 2, -3, -3));
        p.drawLine(2, height() / 2, width() - 3, height() / 2);
        p.drawEllipse(QPoint(width() / 2, height() / 2), 50, 50);
    }
};

} // namespace

// Builds the page once, with its grids empty and its captions blank: LeerIdiomaPosiciones writes
// the texts and TabSheetPosicionesShow fills in the data.
void TFPartidos::CrearPaginaPosiciones()
{
    // Page 3 ties the two date fields to EditFiltroInicial3 and EditFiltroFinal3. The call also
    // sets TabSheetPosiciones and the labels through its reference parameters, so it has to come
    // before anything that uses the sheet as a parent.
    QVBoxLayout* caja = CrearPaginaFiltrada(TabSheetPosiciones, 3, LabelEquipoPosiciones, LabelEquipoDetalles4,
                                            PanelFiltroPosiciones, {CheckBoxLiga3, CheckBoxCopa3, CheckBoxAmistosos3});
    for (QCheckBox* casilla : {CheckBoxLiga3, CheckBoxCopa3, CheckBoxAmistosos3})
        AlPulsarCasilla(casilla, [this] { TabSheetPosicionesShow(); });

    // The pitch across the page's width with the formations and their pie
    // below it; the page scrolls down where the window is not tall enough.
    auto* desplazable = new QScrollArea(TabSheetPosiciones);
    desplazable->setFrameShape(QFrame::NoFrame);
    // The content then takes the width of the visible area, and that is what makes the pitch
    // resize and lay out its panels again.
    desplazable->setWidgetResizable(true);
    auto* contenido = new QWidget;
    auto* cuerpo = new QVBoxLayout(contenido);
    cuerpo->setContentsMargins(0, 0, 0, 0);
    auto* campo = new Campo(contenido);
    for (size_t i = 0; i < 11; ++i) {
        auto* panel = new QFrame(campo);
        campo->Paneles[i] = panel;
        // Without its own background the panel would let the green pitch show through.
        panel->setAutoFillBackground(true);
        QPalette blanco = panel->palette();
        blanco.setColor(QPalette::Window, Qt::white);
        panel->setPalette(blanco);
        auto* columna = new QVBoxLayout(panel);
        columna->setContentsMargins(2, 2, 2, 2);
        columna->setSpacing(1);
        LabelPos[i] = new QLabel(panel);
        LabelPos[i]->setAlignment(Qt::AlignCenter);
        LabelPos[i]->setAutoFillBackground(true);
        QPalette verde = LabelPos[i]->palette();
        verde.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
        verde.setColor(QPalette::WindowText, Qt::black);
        LabelPos[i]->setPalette(verde);
        columna->addWidget(LabelPos[i]);
        // Narrow columns that widen to a longer role name: four panels
        // side by side fit the page beside the archive.
        auto* vista = new TIxoStringGridView(5, 1, 0, 0, panel);
        vista->Grid().Encryption = false;
        // The first two columns are filled like the rest but get no width, so their values stay in
        // the grid without being seen.
        vista->SetColWidths(0, 0);
        vista->SetColWidths(1, 0);
        vista->SetColWidths(2, 64);
        vista->SetColWidths(3, 22);
        vista->SetColWidths(4, 22);
        vista->SetDefaultRowHeight(16);
        columna->addWidget(vista, 1);
        IxoStringGridPos[i] = vista;
    }
    // As narrow as four panels whose grids show their columns whole.
    const int anchoPanel = IxoStringGridPos[0]->TamanoCompleto().width() + 4;
    // The reverse of the sum in resizeEvent: at this minimum each panel comes out at exactly
    // anchoPanel, the grid's full width plus the 2 pixel margins on both sides.
    campo->setMinimumWidth(4 * anchoPanel + 5 * kSeparacion);
    // The rows do not stretch, so the height is fixed; a window too low for it scrolls.
    campo->setFixedHeight(kAltoCampo);
    cuerpo->addWidget(campo);

    auto* formaciones = new QHBoxLayout();
    // Six columns, a heading row and one blank row, the same shape that TabSheetPosicionesShow
    // goes back to when there is nothing to list.
    IxoStringGridPartidosTactica = new TIxoStringGridView(6, 2, 0, 1, contenido);
    IxoStringGridPartidosTactica->Grid().Encryption = false;
    IxoStringGridPartidosTactica->SetRowSelect(true);
    const int anchos[6] = {110, 40, 50, 40, 40, 40};
    for (int col = 0; col < 6; ++col)
        IxoStringGridPartidosTactica->SetColWidths(col, anchos[col]);
    // A selected row is left as the grid draws it, since the coloured cells would hide the
    // selection.
    IxoStringGridPartidosTactica->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                      QStyle::State estado) {
        if (!(estado & gdSelected))
            IxoStringGridPartidosTacticaDrawCell(IxoStringGridPartidosTactica->Grid(), canvas, col, row, rect);
    };
    formaciones->addWidget(IxoStringGridPartidosTactica, 1);
    auto* pastel = new QChart;
    pastel->legend()->setAlignment(Qt::AlignBottom);
    // The chart owns the series and the view owns the chart; this pointer is kept for refilling
    // the slices at each show.
    SeriesTactica = new QPieSeries;
    pastel->addSeries(SeriesTactica);
    ChartTactica = new QChartView(pastel, contenido);
    ChartTactica->setRenderHint(QPainter::Antialiasing);
    // A narrow pie beside the grid, which takes the rest of the width for
    // its columns and their headings.
    ChartTactica->setFixedWidth(180);
    ChartTactica->setMinimumHeight(220);
    formaciones->addWidget(ChartTactica);
    cuerpo->addLayout(formaciones);
    desplazable->setWidget(contenido);
    caja->addWidget(desplazable, 1);
    // Registered under the sheet's pointer, which exists only after CrearPaginaFiltrada has run.
    MostrarPagina[TabSheetPosiciones] = [this] { TabSheetPosicionesShow(); };
}

// Writes the tab title, slot names and table headings in the current language. It uses the widgets
// unchecked, so the page must exist; LeerIdiomaAnalisis sees to that by leaving early when the
// analysis pages are not there.
void TFPartidos::LeerIdiomaPosiciones()
{
    PageControlPartido->setTabText(PageControlPartido->indexOf(TabSheetPosiciones),
                                   TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelPositions"),
                                               QStringLiteral("Positions")));
    for (size_t i = 0; i < 11; ++i)
        LabelPos[i]->setText(TextoIdioma(QStringLiteral("General"), QLatin1String(kClavesSlots[i])));
    // Only row 0 is written here. TabSheetPosicionesShow clears and fills from row 1 on, so the
    // headings survive every refresh.
    TIxoStringGrid& g = IxoStringGridPartidosTactica->Grid();
    g.SetCells(0, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelLineUp")));
    g.SetCells(1, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("Tactic")));
    g.SetCells(2, 0, TextoIdioma(QStringLiteral("Connection"), QStringLiteral("LabelMatches")));
    g.SetCells(3, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelWin")));
    g.SetCells(4, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelDraw")));
    g.SetCells(5, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelLost")));
}

// Empties the page, then fills it in two steps: the slots from the club's match list, and the
// tactics from the three summary tables. The date fields and check boxes of this page call it at
// each change.
void TFPartidos::TabSheetPosicionesShow()
{
    if (!TabSheetPosiciones)
        return;
    // Everything is cleared before the checks below, so that leaving early shows an empty page and
    // not the data of the club shown before.
    LabelEquipoPosiciones->clear();
    LabelEquipoDetalles4->clear();
    for (TIxoStringGridView* vista : IxoStringGridPos) {
        vista->Grid().SetRowCount(1);
        for (int col = 0; col < 5; ++col)
            vista->Grid().SetCells(col, 0, QString());
    }
    TIxoStringGrid& tactica = IxoStringGridPartidosTactica->Grid();
    tactica.SetRowCount(2);
    for (int col = 0; col < 6; ++col)
        tactica.SetCells(col, 1, QString());
    SeriesTactica->clear();
    // A category has no single club to analyse, and while the matches are loading the lists are
    // not complete; the page stays blank in both cases.
    if (CargandoPartidos || CategoriaElegida())
        return;

    // Brings the summary up to date first: the captions copied below and the three tables read for
    // the tactics are its results. It returns at once when nothing has changed.
    TabSheetResumenShow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString equipo = EquipoAnalisis();
    const TGruposElegidos grupos = {CheckBoxLiga3->isChecked(), CheckBoxCopa3->isChecked(),
                                    CheckBoxAmistosos3->isChecked()};
    const TFiltroFechas filtro = FiltroFechas(EditFiltroInicial3->text(), EditFiltroFinal3->text());
    // Without a club, a ticked group or a valid date range the slot grids keep their blank row.
    if (!equipo.isEmpty() && (grupos[0] || grupos[1] || grupos[2]) && !filtro.Invalido) {
        CopiarEquipoResumen(LabelEquipoPosiciones, LabelEquipoDetalles4);
        // The number limit comes from the summary page's filter, while groups and dates are this
        // page's own.
        const TPosicionesUsadas posiciones = CalcularPosicionesUsadas(
            ListaDelEquipo(equipo)->Grid(), RadioGroupFiltroResumen->ItemIndex(), equipo, grupos, filtro);
        for (size_t i = 0; i < 11; ++i) {
            TIxoStringGrid& g = IxoStringGridPos[i]->Grid();
            const auto& filas = posiciones[i];
            // One spare blank row stays at the end, so a slot without data still has one row.
            g.SetRowCount(int(filas.size()) + 1);
            for (size_t f = 0; f < filas.size(); ++f) {
                const std::array<QString, 5> textos = TextosPosicion(filas[f]);
                for (int col = 0; col < 5; ++col)
                    g.SetCells(col, int(f), textos[size_t(col)]);
            }
        }
        AvisarPartidosIlegibles();
    }

    // In the order league, cup, friendlies, the same as the flags in grupos.
    const TTablasResumen tablas = {&IxoStringGridLiga->Grid(), &IxoStringGridCopa->Grid(),
                                   &IxoStringGridAmistosos->Grid()};
    const std::vector<TFilaTactica> tacticas = CalcularTacticas(tablas, grupos, filtro);
    // The heading and a spare last row are added: three tactics make five rows, with data in rows
    // 1 to 3.
    tactica.SetRowCount(int(tacticas.size()) + 2);
    for (size_t i = 0; i < tacticas.size(); ++i) {
        const TFilaTactica& t = tacticas[i];
        const std::array<QString, 6> textos = TextosTactica(t);
        for (int col = 0; col < 6; ++col)
            tactica.SetCells(col, int(i) + 1, textos[size_t(col)]);
        // Escaped so that signs such as < in the label are not taken for markup.
        SeriesTactica->append(t.Etiqueta().toHtmlEscaped(), t.Partidos);
    }
    QApplication::restoreOverrideCursor();
    GuardarIni();
}

void TFPartidos::IxoStringGridPartidosTacticaDrawCell(const TIxoStringGrid& grid, QPainter& canvas, int col, int row,
                                                      const QRect& rect)
{
    // Leaves out the heading, the spare last row and the two text columns, so just the count
    // columns 2 to 5 get a coloured box.
    if (row < 1 || row > grid.RowCount() - 2 || col < 2 || col > 5 || grid.Cells(col, row).isEmpty())
        return;
    // Indexed by col - 2: white for matches, green for wins, yellow for draws and red for losses.
    const quint32 colores[4] = {0xFFFFFF, ColorVerdeClaro, ColorAmarilloClaro, ColorRojoClaro};
    PintarCuenta(canvas, rect, colores[col - 2], grid.Cells(col, row));
}
