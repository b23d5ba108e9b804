#pragma once
// Small builders of the Team tab's history charts: line charts filled with
// values only (the point's index is its X value) and the sales bars.

#include <QChart>
#include <QChartView>
#include <QColor>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include "gui/GridView.h"
#include "gui/Graficos.h"

#include <cmath>
#include <initializer_list>
#include <vector>

// A chart view without zooming, with its two value axes.
inline QChartView* NuevoGrafico(QWidget* padre, bool leyenda)
{
    auto* grafico = new QChart;
    grafico->legend()->setVisible(leyenda);
    auto* ejeX = new QValueAxis(grafico);
    auto* ejeY = new QValueAxis(grafico);
    ejeX->setLabelFormat(QStringLiteral("%.0f"));
    EjeDeEnteros(ejeY);
    ejeX->setTruncateLabels(false);
    ejeY->setTruncateLabels(false);
    // One tick per point: the horizontal axis counts them.
    ejeX->setTickType(QValueAxis::TicksDynamic);
    ejeX->setTickAnchor(0);
    ejeX->setTickInterval(1);
    grafico->addAxis(ejeX, Qt::AlignBottom);
    grafico->addAxis(ejeY, Qt::AlignLeft);
    auto* vista = new QChartView(grafico, padre);
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setMinimumHeight(160);
    return vista;
}

inline QValueAxis* EjeX(QChartView* vista)
{
    return qobject_cast<QValueAxis*>(vista->chart()->axes(Qt::Horizontal).value(0));
}

inline QValueAxis* EjeY(QChartView* vista)
{
    return qobject_cast<QValueAxis*>(vista->chart()->axes(Qt::Vertical).value(0));
}

// Column widths of a grid (design pixels; the view scales them to the font).
inline void AnchosColumnas(TIxoStringGridView* vista, std::initializer_list<std::pair<int, int>> anchos)
{
    for (const auto& [col, ancho] : anchos)
        vista->SetColWidths(col, ancho);
}

// A line series of the chart, attached to its axes.
inline QLineSeries* NuevaSerie(QChartView* vista, const QColor& color, int ancho)
{
    auto* serie = new QLineSeries(vista->chart());
    QPen pluma(color);
    pluma.setWidth(ancho);
    serie->setPen(pluma);
    vista->chart()->addSeries(serie);
    serie->attachAxis(EjeX(vista));
    serie->attachAxis(EjeY(vista));
    return serie;
}

// The values as points 0, 1, 2, ...; a value that is not a number (a
// figure that is not known) is no point: the line joins its neighbours.
template <typename T>
void LlenarSerie(QLineSeries* serie, const std::vector<T>& valores)
{
    QList<QPointF> puntos;
    puntos.reserve(qsizetype(valores.size()));
    for (size_t i = 0; i < valores.size(); ++i)
        if (std::isfinite(double(valores[i])))
            puntos.append(QPointF(double(i), double(valores[i])));
    serie->replace(puntos);
}

// Fits the horizontal axis to the longest series and the vertical one from
// 0 (or the given range) to the largest value.
inline void AjustarEjes(QChartView* vista, double maximoFijo = -1)
{
    double maxX = 0, maxY = 0;
    for (auto* serie : vista->chart()->series())
        if (auto* linea = qobject_cast<QLineSeries*>(serie))
            for (const QPointF& p : linea->points()) {
                maxX = std::max(maxX, p.x());
                maxY = std::max(maxY, p.y());
            }
    EjeX(vista)->setRange(0, std::max(1.0, maxX));
    EjeY(vista)->setRange(0, maximoFijo >= 0 ? maximoFijo : std::max(1.0, maxY * 1.05));
}
