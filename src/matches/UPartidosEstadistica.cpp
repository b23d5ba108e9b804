// The Statistics page of the Matches tab: the summarised matches won,
// drawn and lost and the goals, at home and away, their totals with a pie,
// and the best value of each rating figure with its match.

#include "UPartidos.h"

#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "matches/ResumenPartidos.h"
#include "matches/UPartidosVisor.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

namespace {

// Index i ties a caption to entry i of the calculated best values and to the title, value, date
// and match labels of that figure. The coloured entries in CrearPaginaEstadistica are picked by
// the same index, so a change of order has to be made in all of them together.
constexpr const char* kClavesMejores[9] = {"StringGridDetails11", "StringGridDetails10", "StringGridDetails13",
                                           "StringGridDetails15", "StringGridDetails16", "StringGridDetails17",
                                           "StringGridDetails19", "StringGridDetails20", "StringGridDetails21"};

// Entry i names pie slice i, whose size is total[i + 1] in TabSheetTacticaShow: the totals begin
// with the matches played, which have no slice.
constexpr const char* kClavesResultados[3] = {"LabelWin", "LabelDraw", "LabelLost"};

// A count grouped by thousands; its cell shows it right-aligned.
QString Cuenta(int valor)
{
    // Blanks around the grouped text are trimmed, so the alignment of the cell or label alone
    // decides where the number stands.
    return SepararMiles(QString::number(valor)).trimmed();
}

} // namespace

// Builds the widgets that LeerIdiomaEstadistica and TabSheetTacticaShow use without testing them,
// so it has to run before either. It creates them with placeholders; the captions come from the
// language step and the figures from the show step.
void TFPartidos::CrearPaginaEstadistica()
{
    QVBoxLayout* caja = CrearPaginaFiltrada(TabSheetTactica, 2, LabelEquipoTactica, LabelEquipoDetalles3,
                                            PanelFiltroEstadistica, {CheckBoxLiga2, CheckBoxCopa2, CheckBoxAmistosos2});
    // A box click takes the same route as showing the page, so every figure is calculated again
    // under the new choice of groups.
    for (QCheckBox* casilla : {CheckBoxLiga2, CheckBoxCopa2, CheckBoxAmistosos2})
        AlPulsarCasilla(casilla, [this] { TabSheetTacticaShow(); });

    // The counts and totals across the page; the pie beside the best values
    // below them.
    auto* cuerpo = new QHBoxLayout();
    // This is the page's own column, not a new layout: the grid and the totals go straight into
    // it, and cuerpo is added last to stand below them.
    auto* izquierda = caja;
    // Seven columns and three rows with one fixed row: row 0 holds the headings, row 1 the home
    // matches and row 2 the away matches.
    IxoStringGridPartidosLocal = new TIxoStringGridView(7, 3, 0, 1, TabSheetTactica);
    IxoStringGridPartidosLocal->Grid().Encryption = false;
    for (int col = 0; col < 7; ++col)
        IxoStringGridPartidosLocal->SetColWidths(col, col == 0 ? 60 : 52);
    // Its three rows and a scroll bar, no more.
    const int alto = IxoStringGridPartidosLocal->AltoFilaEnPantalla() * 3
                     + IxoStringGridPartidosLocal->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    IxoStringGridPartidosLocal->setFixedHeight(alto);
    // The handler paints just the unselected counts. Headings, side names and a selected cell are
    // left to the view. It reads the cell when painting, so new figures need no change here.
    IxoStringGridPartidosLocal->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                    QStyle::State estado) {
        if (row > 0 && col > 0 && !(estado & gdSelected))
            PintarCuenta(canvas, rect, 0xFFFFFF, IxoStringGridPartidosLocal->Grid().Cells(col, row));
    };
    izquierda->addWidget(IxoStringGridPartidosLocal);
    auto* totales = new QHBoxLayout();
    Label10 = new QLabel(TabSheetTactica);
    totales->addWidget(Label10);
    // The loop variable is a reference to the pointer, so each new label is stored in the member
    // array and not in a copy.
    for (QLabel*& total : LabelsTotales) {
        total = new QLabel(QStringLiteral("0"), TabSheetTactica);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for five digits from the start keeps the totals in place while the numbers grow
        // from 0 to 99999.
        total->setMinimumWidth(total->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
        totales->addWidget(total);
    }
    totales->addStretch(1);
    izquierda->addLayout(totales);

    auto* pastel = new QChart;
    // Won, drawn and lost one under the other beside the pie, with thin
    // margins around the chart (the legend is made as wide as the names
    // when they are set): a row of them below the pie, or the chart's wide
    // margins, would shorten the names in the chart's narrow column.
    pastel->legend()->setAlignment(Qt::AlignRight);
    pastel->setMargins(QMargins(2, 2, 2, 2));
    pastel->layout()->setContentsMargins(0, 0, 0, 0);
    SeriesGanados = new QPieSeries;
    // The chart takes ownership of the series. The member pointer is kept to refill the slices on
    // each show and must not be deleted separately.
    pastel->addSeries(SeriesGanados);
    ChartGanados = new QChartView(pastel, TabSheetTactica);
    ChartGanados->setRenderHint(QPainter::Antialiasing);
    ChartGanados->setMinimumSize(260, 200);
    cuerpo->addWidget(ChartGanados, 1);

    GroupBoxMejores = new QGroupBox(TabSheetTactica);
    auto* mejores = new QGridLayout(GroupBoxMejores);
    for (size_t i = 0; i < 9; ++i) {
        LabelsMejorTitulo[i] = new QLabel(GroupBoxMejores);
        LabelsMejorValor[i] = new QLabel(QStringLiteral("0"), GroupBoxMejores);
        LabelsMejorValor[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LabelsMejorFecha[i] = new QLabel(QStringLiteral("-"), GroupBoxMejores);
        LabelsMejorPartido[i] = new QLabel(QStringLiteral("-"), GroupBoxMejores);
        // Plain text keeps QLabel from reading a name that contains tags as rich text.
        for (QLabel* etiqueta : {LabelsMejorValor[i], LabelsMejorFecha[i], LabelsMejorPartido[i]})
            etiqueta->setTextFormat(Qt::PlainText);
        LabelsMejorPartido[i]->setWordWrap(true);
        // The match (score and both names) has a line of its own under
        // its figure, so long club names are not squeezed into a column.
        const int fila = 2 * int(i);
        // Each figure takes two grid rows: i = 0 uses rows 0 and 1, i = 8 uses rows 16 and 17.
        mejores->addWidget(LabelsMejorTitulo[i], fila, 0);
        mejores->addWidget(LabelsMejorValor[i], fila, 1);
        mejores->addWidget(LabelsMejorFecha[i], fila, 2);
        mejores->addWidget(LabelsMejorPartido[i], fila + 1, 0, 1, 4);
        LabelsMejorPartido[i]->setIndent(LabelsMejorPartido[i]->fontMetrics().horizontalAdvance(QStringLiteral("MM")));
    }
    // Column 3 has no widget of its own, apart from the match line that spans it, so it takes the
    // spare width and the title, value and date stay together.
    mejores->setColumnStretch(3, 1);
    // The nine pairs end at row 17; the empty row 18 takes the spare height, so the lines do not
    // drift apart.
    mejores->setRowStretch(18, 1);
    // The rating sum bold; stars, midfield, central defence and central
    // attack in their lines' colours.
    QFont negrita = LabelsMejorValor[0]->font();
    negrita.setBold(true);
    LabelsMejorValor[0]->setFont(negrita);
    // Each pair is an index in the order of kClavesMejores and a colour as $BBGGRR: 0xFF0000 is
    // blue and 0x0000FF is red.
    const std::pair<size_t, quint32> colores[] = {{1, 0x000080}, {2, 0x808000}, {4, 0xFF0000}, {7, 0x0000FF}};
    for (const auto& [i, color] : colores) {
        QPalette paleta = LabelsMejorValor[i]->palette();
        paleta.setColor(QPalette::WindowText, ColorDesdeBGR(color));
        LabelsMejorValor[i]->setPalette(paleta);
    }
    cuerpo->addWidget(GroupBoxMejores, 3);
    caja->addLayout(cuerpo, 1);
    MostrarPagina[TabSheetTactica] = [this] { TabSheetTacticaShow(); };
}

// Fills the whole cell first and then draws the text, inset by 4 pixels on the right so the digits
// do not touch the grid line.
void TFPartidos::PintarCuenta(QPainter& canvas, const QRect& rect, quint32 colorBGR, const QString& texto)
{
    canvas.fillRect(rect, ColorDesdeBGR(colorBGR));
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(2, 2, -4, 0), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, texto);
}

// Sets the fixed captions. The names of the pie slices are not among them: TabSheetTacticaShow
// reads them each time it rebuilds the slices, so they follow a change of language at the next
// show.
void TFPartidos::LeerIdiomaEstadistica()
{
    PageControlPartido->setTabText(PageControlPartido->indexOf(TabSheetTactica),
                                   TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelStatistics"),
                                               QStringLiteral("Statistics")));
    TIxoStringGrid& g = IxoStringGridPartidosLocal->Grid();
    g.SetCells(1, 0, TextoIdioma(QStringLiteral("Connection"), QStringLiteral("LabelMatches")));
    g.SetCells(2, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelWin")));
    g.SetCells(3, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelDraw")));
    g.SetCells(4, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelLost")));
    g.SetCells(5, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGridL6")));
    g.SetCells(6, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGridL7")));
    g.SetCells(0, 1, TextoIdioma(QStringLiteral("Matches"), QStringLiteral("LabelHome"), QStringLiteral("Home")));
    g.SetCells(0, 2, TextoIdioma(QStringLiteral("Matches"), QStringLiteral("LabelAway"), QStringLiteral("Away")));
    Label10->setText(TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelTotal"), QStringLiteral("Total"))
                     + QLatin1Char(':'));
    GroupBoxMejores->setTitle(TextoIdioma(QStringLiteral("Matches"), QStringLiteral("LabelBestRatings"))
                              + QLatin1Char(' '));
    for (size_t i = 0; i < 9; ++i)
        LabelsMejorTitulo[i]->setText(TextoIdioma(QStringLiteral("Matches"), QLatin1String(kClavesMejores[i]))
                                      + QLatin1Char(':'));
}

// Recalculates the whole page from the summary grids: the rows for home and away, their totals,
// the pie and the best values. Nothing is kept from the previous show, so it can be called again
// after any change of the filters.
void TFPartidos::TabSheetTacticaShow()
{
    if (CargandoPartidos || !TabSheetTactica)
        return;
    // The grids read below belong to the summary page, so that page's show step runs before them.
    TabSheetResumenShow();
    // Override cursors are stacked, so this call needs the restore at the end; a return added in
    // between would have to restore it too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CopiarEquipoResumen(LabelEquipoTactica, LabelEquipoDetalles3);
    // The order league, cup, friendlies must be the same here and in tablas, where a box and its
    // grid are matched by position.
    const TGruposElegidos grupos = {CheckBoxLiga2->isChecked(), CheckBoxCopa2->isChecked(),
                                    CheckBoxAmistosos2->isChecked()};
    const TFiltroFechas filtro = FiltroFechas(EditFiltroInicial2->text(), EditFiltroFinal2->text());
    const TTablasResumen tablas = {&IxoStringGridLiga->Grid(), &IxoStringGridCopa->Grid(),
                                   &IxoStringGridAmistosos->Grid()};
    const QString equipo = EquipoAnalisis();
    const TEstadisticaPartidos estadistica =
        CalcularEstadistica(tablas, grupos, filtro, ListaDelEquipo(equipo)->Grid(), equipo);

    TIxoStringGrid& g = IxoStringGridPartidosLocal->Grid();
    const TLadoEstadistica* lados[2] = {&estadistica.Local, &estadistica.Visitante};
    for (int fila = 1; fila <= 2; ++fila) {
        const TLadoEstadistica& lado = *lados[fila - 1];
        // A side without matches gets six blank cells instead of zeros, which also wipes the
        // figures of the previous show.
        const bool vacio = lado.Partidos == 0;
        g.SetCells(1, fila, vacio ? QString() : Cuenta(lado.Partidos));
        g.SetCells(2, fila, vacio ? QString() : Cuenta(lado.Ganados));
        g.SetCells(3, fila, vacio ? QString() : Cuenta(lado.Empatados));
        g.SetCells(4, fila, vacio ? QString() : Cuenta(lado.Perdidos));
        g.SetCells(5, fila, vacio ? QString() : QString::number(lado.Marcados));
        g.SetCells(6, fila, vacio ? QString() : QString::number(lado.Encajados));
    }
    // Position 0 is the matches played and 1 to 3 the results. With 6 wins at home and 4 away,
    // total[1] is 10.
    const int total[4] = {estadistica.Local.Partidos + estadistica.Visitante.Partidos,
                          estadistica.Local.Ganados + estadistica.Visitante.Ganados,
                          estadistica.Local.Empatados + estadistica.Visitante.Empatados,
                          estadistica.Local.Perdidos + estadistica.Visitante.Perdidos};
    for (size_t i = 0; i < 4; ++i)
        LabelsTotales[i]->setText(Cuenta(total[i]));
    // Without this each show would add three more slices to those already there.
    SeriesGanados->clear();
    const quint32 colores[3] = {ColorVerdeClaro, ColorAmarilloClaro, ColorRojoClaro};
    for (size_t i = 0; i < 3; ++i) {
        // The name is escaped because the chart shows labels as HTML. The series owns the slice
        // that append returns.
        QPieSlice* porcion = SeriesGanados->append(
            TextoIdioma(QStringLiteral("General"), QLatin1String(kClavesResultados[i])).toHtmlEscaped(), total[i + 1]);
        porcion->setBrush(ColorDesdeBGR(colores[i]));
        porcion->setBorderColor(Qt::gray);
    }
    // The legend at least as wide as its longest name, its marker and the
    // gaps around them.
    QLegend* leyenda = ChartGanados->chart()->legend();
    const QFontMetrics medidas(leyenda->font());
    int anchoLeyenda = 0;
    for (const QPieSlice* porcion : SeriesGanados->slices())
        anchoLeyenda = std::max(anchoLeyenda, medidas.horizontalAdvance(porcion->label()));
    // The extra room grows with the font: names up to 40 pixels wide in a font 15 high give 40 +
    // 45 = 85.
    leyenda->setMinimumWidth(anchoLeyenda + 3 * medidas.height());
    for (size_t i = 0; i < 9; ++i) {
        const TMejorValor& mejor = estadistica.Mejores[i];
        // A value of zero means that no match gave this figure; the labels then go back to "0" and
        // dashes, so no earlier match stays on show.
        const bool hay = mejor.Valor > 0;
        LabelsMejorValor[i]->setText(hay ? mejor.Texto : QStringLiteral("0"));
        LabelsMejorFecha[i]->setText(hay ? mejor.Fecha : QStringLiteral("-"));
        LabelsMejorPartido[i]->setText(hay ? mejor.Partido : QStringLiteral("-"));
    }
    QApplication::restoreOverrideCursor();
    GuardarIni();
}
