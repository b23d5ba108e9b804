// The league page's charts: each team's place and points after every round
// played, the club's own team in blue.

#include "ULiga.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// Colours of the teams' lines by row ($BBGGRR), and the club's own.
constexpr quint32 kColoresSeries[kEquiposSerie] = {0x00CC00, 0x888844, 0xCC8888, 0xDBFF69,
                                                   0x00FFFF, 0xFFAAFF, 0x44AAFF, 0x0000FF};
constexpr quint32 kColorPropio = 0xFF0000;

QValueAxis* Eje(QChartView* vista, Qt::Orientation orientacion)
{
    return qobject_cast<QValueAxis*>(vista->chart()->axes(orientacion).value(0));
}

} // namespace

void TFLiga::CrearGraficos()
{
    PageControlGrafico = new QTabWidget(PanelClasificacion);
    TabSheetPuesto = new QWidget();
    TabSheetPuntos = new QWidget();
    PageControlGrafico->addTab(TabSheetPuesto, QString());
    PageControlGrafico->addTab(TabSheetPuntos, QString());
    const auto grafico = [](QWidget* hoja, std::array<QLineSeries*, kEquiposSerie>& series) {
        auto* chart = new QChart;
        chart->setBackgroundBrush(Qt::white);
        chart->legend()->setVisible(true);
        chart->legend()->setAlignment(Qt::AlignRight);
        chart->legend()->setShowToolTips(true);
        // The legend may take as much of the width as its names need.
        chart->legend()->setMaximumWidth(QWIDGETSIZE_MAX);
        chart->setMargins(QMargins(2, 2, 2, 2));
        auto* ejeX = new QValueAxis(chart);
        auto* ejeY = new QValueAxis(chart);
        ejeX->setLabelFormat(QStringLiteral("%.0f"));
        ejeX->setTruncateLabels(false);
        ejeX->setTickType(QValueAxis::TicksDynamic);
        ejeX->setTickAnchor(0);
        ejeX->setTickInterval(1);
        ejeX->setRange(0, 1);
        ejeY->setRange(0, 1);
        ejeY->setLabelFormat(QStringLiteral("%.0f"));
        ejeY->setTruncateLabels(false);
        ejeY->setGridLineVisible(false);
        chart->addAxis(ejeX, Qt::AlignBottom);
        chart->addAxis(ejeY, Qt::AlignLeft);
        for (QLineSeries*& serie : series) {
            serie = new QLineSeries(chart);
            chart->addSeries(serie);
            serie->attachAxis(ejeX);
            serie->attachAxis(ejeY);
        }
        auto* vista = new QChartView(chart, hoja);
        vista->setRenderHint(QPainter::Antialiasing);
        vista->setMinimumHeight(160);
        auto* caja = new QVBoxLayout(hoja);
        caja->setContentsMargins(0, 0, 0, 0);
        caja->addWidget(vista);
        return vista;
    };
    ChartLiga = grafico(TabSheetPuesto, Series);
    ChartLigaPuntos = grafico(TabSheetPuntos, SeriesPuntos);
    // The place chart's heights are ranks (8 the leader): its axis names
    // the places, 1 at the top.
    QChart* puestos = ChartLiga->chart();
    QValueAxis* rango = Eje(ChartLiga, Qt::Vertical);
    auto* lugares = new QCategoryAxis(puestos);
    lugares->setRange(0, 9);
    lugares->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int puesto = kEquiposSerie; puesto >= 1; --puesto)
        lugares->append(QString::number(puesto), kEquiposSerie + 1 - puesto);
    lugares->setGridLineVisible(false);
    puestos->removeAxis(rango);
    puestos->addAxis(lugares, Qt::AlignLeft);
    for (QLineSeries* serie : Series)
        serie->attachAxis(lugares);
    delete rango;
}

void TFLiga::CompletarGraficoLiga(const QString& detalles, const QString& calendario)
{
    // Colours: the row's, and blue for the club's own team.
    int propia = -1;
    try {
        const DetallesSerie serie = LeerDetallesSerie(detalles);
        for (size_t i = 0; i < serie.Equipos.size(); ++i)
            if (!Ajustes().TeamID.isEmpty() && serie.Equipos[i].TeamID == Ajustes().TeamID) {
                propia = int(i);
                break;
            }
    } catch (const std::exception&) {
    }
    for (int k = 0; k < kEquiposSerie; ++k) {
        const QColor color = ColorDesdeBGR(k == propia ? kColorPropio : kColoresSeries[k]);
        for (QLineSeries* serie : {Series[size_t(k)], SeriesPuntos[size_t(k)]}) {
            QPen pluma(color);
            pluma.setWidth(2);
            serie->setPen(pluma);
        }
    }

    std::vector<QString> ids;
    for (int fila = 1; fila <= kEquiposSerie; ++fila)
        ids.push_back(IxoStringGridLiga2.Cells(2, fila));
    EvolucionSerie evolucion;
    try {
        evolucion = CalcularEvolucion(ids, LeerCalendarioSerie(calendario));
    } catch (const std::exception&) {
        evolucion = CalcularEvolucion(ids, CalendarioSerie());
    }
    int maximo = 0;
    for (int k = 0; k < kEquiposSerie; ++k) {
        const size_t i = size_t(k);
        // Club names are the game's texts: the legend reads HTML. The whole
        // name: the legend grows to hold it.
        const QString titulo = IxoStringGridLiga2.Cells(1, k + 1).toHtmlEscaped();
        QList<QPointF> puntos{{0, 0}};
        for (int s = 0; s < evolucion.Jornadas; ++s) {
            puntos.append(QPointF(s + 1, evolucion.Puntos[i][size_t(s)]));
            maximo = std::max(maximo, evolucion.Puntos[i][size_t(s)]);
        }
        SeriesPuntos[i]->setName(titulo);
        SeriesPuntos[i]->replace(puntos);

        // The place after round 1 stands at the start too.
        QList<QPointF> puestos;
        puestos.append(QPointF(0, evolucion.Jornadas > 0 ? evolucion.Valores[i][0] : 0));
        for (int s = 0; s < evolucion.Jornadas; ++s)
            puestos.append(QPointF(s + 1, evolucion.Valores[i][size_t(s)]));
        Series[i]->setName(titulo);
        Series[i]->replace(puestos);
        for (int s = 0; s < kJornadasSerie; ++s)
            IxoStringGridLiga2.SetCells(3 + s, k + 1,
                                        s < evolucion.Jornadas ? QString::number(evolucion.Valores[i][size_t(s)])
                                                               : NumeroLiga(0, 12));
    }
    // Every team's line stays inside the points chart.
    Eje(ChartLigaPuntos, Qt::Vertical)->setRange(0, maximo + 1);
    for (QChartView* vista : {ChartLiga, ChartLigaPuntos}) {
        QValueAxis* eje = Eje(vista, Qt::Horizontal);
        eje->setRange(0, std::max(1, evolucion.Jornadas));
        // A tick every round while the rounds' numbers fit, every other one
        // through a whole season.
        eje->setTickInterval(evolucion.Jornadas > 7 ? 2 : 1);
    }
}
