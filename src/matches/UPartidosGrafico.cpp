// The Chart page of the Matches tab: the rating sum, the stars and the seven
// ratings of the summarised matches, oldest on the left, each line switched
// on and off by its box; walkovers can be left out.

#include "UPartidos.h"
#include "gui/Graficos.h"

#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "matches/ResumenPartidos.h"
#include "matches/UPartidosVisor.h"

#include <QCheckBox>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// The nine lines: colour ($BBGGRR) and pen width, in the order of the
// chart grid's columns 1 to 9.
struct EstiloSerie {
    quint32 color;
    int ancho;
};
// Entry i colours both the switch and its line, so the box shows which line it governs. The
// colours are $BBGGRR: 0xFF0000 is blue.
constexpr EstiloSerie kEstilos[9] = {{0x000000, 3}, {0x000080, 2}, {0x808000, 3}, {0x00DD00, 2}, {0xFF0000, 2},
                                     {0x008000, 2}, {0xFF00FF, 2}, {0x0000FF, 2}, {0xC080FF, 2}};

// The caption keys of the nine lines (section Matches).
constexpr const char* kClavesSeries[9] = {"StringGridDetails11", "StringGridDetails10", "StringGridDetails13",
                                          "StringGridDetails15", "StringGridDetails16", "StringGridDetails17",
                                          "StringGridDetails19", "StringGridDetails20", "StringGridDetails21"};

} // namespace

// Builds the filters, the line switches and an empty chart with its nine series. The other methods
// here use these widgets and series, so it has to run before the language step and the first show.
void TFPartidos::CrearPaginaGrafico()
{
    QVBoxLayout* caja = CrearPaginaFiltrada(TabSheetGrafico, 1, LabelEquipoGrafico, LabelEquipoDetalles2,
                                            PanelFiltroGrafico, {CheckBoxLiga, CheckBoxCopa, CheckBoxAmistosos});

    // The line switches, each in its line's colour, and the walkovers' box.
    auto* lineas = new QGridLayout();
    Label9 = new QLabel(TabSheetGrafico);
    lineas->addWidget(Label9, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    const std::array<QCheckBox*, 12> casillas = CasillasGrafico();
    for (int i = 0; i < 9; ++i) {
        QCheckBox* casilla = casillas[size_t(i)];
        // The boxes exist before the page does. Qt hides a widget when its parent changes, hence
        // the show() that follows.
        casilla->setParent(TabSheetGrafico);
        casilla->show();
        QPalette paleta = casilla->palette();
        paleta.setColor(QPalette::WindowText, ColorDesdeBGR(kEstilos[i].color));
        casilla->setPalette(paleta);
        // Four switches to a row, with column 0 left to the label. The ninth, i = 8, falls in row
        // 2, column 1, which leaves columns 2 to 4 for the walkovers' box.
        lineas->addWidget(casilla, i / 4, i % 4 + 1);
    }
    CheckBoxWo->setParent(TabSheetGrafico);
    CheckBoxWo->show();
    // Beside the last switch, across the columns to its right, so its long
    // caption widens no column of switches.
    lineas->addWidget(CheckBoxWo, 2, 2, 1, 3);
    caja->addLayout(lineas);

    auto* grafico = new QChart;
    // Nine lines: their names stand whole in a column beside the plot.
    grafico->legend()->setAlignment(Qt::AlignRight);
    QLinearGradient fondo(0, 0, 0, 1);
    // Coordinates from 0 to 1 follow the painted area, so the gradient runs from top to bottom at
    // any chart size.
    fondo.setCoordinateMode(QGradient::ObjectBoundingMode);
    fondo.setColorAt(0, Qt::white);
    fondo.setColorAt(1, QColor(Qt::cyan).lighter(170));
    grafico->setBackgroundBrush(fondo);
    auto* ejeX = new QValueAxis;
    auto* ejeY = new QValueAxis;
    // The horizontal position is just the match's place in the sequence, so numbers there would
    // say nothing.
    ejeX->setLabelsVisible(false);
    ejeX->setTickCount(2);
    EjeDeEnteros(ejeY);
    grafico->addAxis(ejeX, Qt::AlignBottom);
    grafico->addAxis(ejeY, Qt::AlignLeft);
    for (int i = 0; i < 9; ++i) {
        auto* serie = new QLineSeries;
        QPen pluma(ColorDesdeBGR(kEstilos[i].color));
        pluma.setWidth(kEstilos[i].ancho);
        serie->setPen(pluma);
        // The series joins the chart before its axes are attached, because Qt attaches an axis
        // only when chart, series and axis already belong together.
        grafico->addSeries(serie);
        serie->attachAxis(ejeX);
        serie->attachAxis(ejeY);
        SeriesPartidos[size_t(i)] = serie;
    }
    ChartPartidos = new QChartView(grafico, TabSheetGrafico);
    ChartPartidos->setRenderHint(QPainter::Antialiasing);
    ChartPartidos->setMinimumHeight(220);
    caja->addWidget(ChartPartidos, 1);
    MostrarPagina[TabSheetGrafico] = [this] { TabSheetGraficoShow(); };
}

void TFPartidos::LeerIdiomaGrafico()
{
    PageControlPartido->setTabText(PageControlPartido->indexOf(TabSheetGrafico),
                                   TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelChart"), QStringLiteral("Chart")));
    ChartPartidos->chart()->setTitle(
        TextoIdioma(QStringLiteral("Matches"), QStringLiteral("TabRatings"), QStringLiteral("Ratings")).toHtmlEscaped());
    Label9->setText(TextoIdioma(QStringLiteral("Matches"), QStringLiteral("LabelShowSerie")) + QLatin1Char(':'));
    const std::array<QCheckBox*, 12> casillas = CasillasGrafico();
    for (size_t i = 0; i < 9; ++i) {
        const QString texto = TextoIdioma(QStringLiteral("Matches"), QLatin1String(kClavesSeries[i]));
        casillas[i]->setText(texto);
        SeriesPartidos[i]->setName(texto.toHtmlEscaped());
    }
    CheckBoxWo->setText(TextoIdioma(QStringLiteral("Matches"), QStringLiteral("LabelPreventWo")));
}

// Collects the points of the chosen groups and dates into the chart grid and then draws them. With
// no group ticked or an invalid date filter the grid stays empty, and the drawing step still runs,
// so the old lines disappear.
void TFPartidos::TabSheetGraficoShow()
{
    if (CargandoPartidos || !TabSheetGrafico)
        return;
    TabSheetResumenShow();
    TIxoStringGrid& g = IxoStringGridPartidosGrafico;
    // One row with an empty first cell is the state that CompletarGraficoPartidos takes as no
    // data.
    g.SetRowCount(1);
    for (int col = 0; col < g.ColCount(); ++col)
        g.SetCells(col, 0, QString());
    const TGruposElegidos grupos = {CheckBoxLiga->isChecked(), CheckBoxCopa->isChecked(),
                                    CheckBoxAmistosos->isChecked()};
    const TFiltroFechas filtro = FiltroFechas(EditFiltroInicial1->text(), EditFiltroFinal1->text());
    if ((grupos[0] || grupos[1] || grupos[2]) && !filtro.Invalido) {
        CopiarEquipoResumen(LabelEquipoGrafico, LabelEquipoDetalles2);
        const TTablasResumen tablas = {&IxoStringGridLiga->Grid(), &IxoStringGridCopa->Grid(),
                                       &IxoStringGridAmistosos->Grid()};
        const std::vector<TPuntoGrafico> puntos = PuntosGrafico(tablas, grupos, filtro);
        // This grid has no header: the points start at row 0 and one blank row closes them. Three
        // points give 4 rows, with 0 to 2 filled.
        g.SetRowCount(int(puntos.size()) + 1);
        for (size_t i = 0; i < puntos.size(); ++i) {
            g.SetCells(0, int(i), puntos[i].Fecha);
            for (size_t v = 0; v < 9; ++v)
                g.SetCells(int(v) + 1, int(i), QString::number(puntos[i].Valores[v]));
        }
    }
    CompletarGraficoPartidos();
}

// Redraws the lines from the chart grid as it stands, without collecting the matches again. The
// scale is worked out from the same pass over the points.
void TFPartidos::CompletarGraficoPartidos()
{
    if (!ChartPartidos)
        return;
    const TIxoStringGrid& g = IxoStringGridPartidosGrafico;
    std::array<QList<QPointF>, 9> puntos;
    double maximo = 0;
    int x = 0;
    for (int fila = 0; fila <= g.RowCount() - 2 && !g.Cells(0, 0).isEmpty(); ++fila) {
        bool wo = true;
        // A match counts as a walkover when all seven ratings, columns 3 to 9, read exactly "1";
        // the rating sum and the stars are not looked at.
        for (int col = 3; col <= 9; ++col)
            wo = wo && g.Cells(col, fila) == QLatin1String("1");
        // Skipped before x advances, so the matches on either side become neighbours and no gap is
        // left.
        if (wo && CheckBoxWo->isChecked())
            continue;
        for (size_t s = 0; s < 9; ++s) {
            const double valor = DecimalDeTexto(ComprobarDecimal(g.Cells(int(s) + 1, fila)), 0);
            puntos[s].append(QPointF(x, valor));
            // With its box off, the rating sum does not stretch the axis, which then fits the
            // other eight lines.
            if (s > 0 || CheckBoxValoracion->isChecked())
                maximo = std::max(maximo, valor);
        }
        ++x;
    }
    const std::array<QCheckBox*, 12> casillas = CasillasGrafico();
    for (size_t s = 0; s < 9; ++s) {
        SeriesPartidos[s]->replace(puntos[s]);
        // The rating sum goes whole; another line hidden keeps its points
        // and still counts for the scale.
        SeriesPartidos[s]->setVisible(s > 0 || casillas[s]->isChecked());
        QPen pluma = SeriesPartidos[s]->pen();
        // A line without a pen is not drawn, but its series stays visible and so keeps its name in
        // the legend.
        pluma.setStyle(s == 0 || casillas[s]->isChecked() ? Qt::SolidLine : Qt::NoPen);
        SeriesPartidos[s]->setPen(pluma);
    }
    const auto ejes = ChartPartidos->chart()->axes();
    for (QAbstractAxis* eje : ejes)
        if (auto* valor = qobject_cast<QValueAxis*>(eje)) {
            // Five matches give 0 to 4. The minimum of 1 keeps the range from having no width when
            // there is one match or none.
            if (eje->orientation() == Qt::Horizontal)
                valor->setRange(0, std::max(1, x - 1));
            else {
                // Round ticks (0, 50, 100...) that read as whole numbers.
                valor->setRange(0, std::max(1.0, maximo * 1.05));
                valor->applyNiceNumbers();
            }
        }
}
