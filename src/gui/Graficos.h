#pragma once
// Helpers of the program's charts.

#include <QObject>
#include <QString>

#include <vector>

class QCategoryAxis;
class QChart;
class QGraphicsSimpleTextItem;
class QValueAxis;
class QXYSeries;

// An axis of whole numbers: its labels show without decimals and never
// repeat a number, whatever the range (an empty chart's 0 to 1 shows "0" and
// "1", not "0 0 1 1 1"). Follows every later change of the range.
// Its numbers are grouped in thousands ("470 400") once the axis belongs to
// a chart, as AgruparMiles does.
void EjeDeEnteros(QValueAxis* eje);

// The value axes of a chart write their numbers grouped in thousands by
// blanks ("47 775", "-8 200"), as the grids do.
void AgruparMiles(QChart* grafico);

// An amount as the charts write it: a whole number grouped in thousands by
// blanks, never in exponent form ("-1 200 000").
QString ImporteAgrupado(double valor);

// An axis of amounts from minimo to maximo: the range is widened to round
// steps (at most about six marks), and each mark is labelled with
// ImporteAgrupado.
void EjeDeImportes(QCategoryAxis* eje, double minimo, double maximo);

// The value labels of some series of a chart, written with ImporteAgrupado
// in the series' colours: each above its point, or below it, or further off
// where it would overlap a label already placed, and kept inside the plot
// area; a point with no free place near it gets none, newer points before
// older ones. They are placed again whenever the plot area or the points
// change. The starting points at x = 0 get no label.
class TEtiquetasValores : public QObject {
public:
    TEtiquetasValores(QChart* grafico, std::vector<QXYSeries*> series);
    // Places the labels for the points the series hold now.
    void Colocar();
    // The labels placed, series by series, newest point first (for tests).
    const std::vector<QGraphicsSimpleTextItem*>& Etiquetas() const { return etiquetas_; }

private:
    void Programar();
    QChart* grafico_;
    std::vector<QXYSeries*> series_;
    std::vector<QGraphicsSimpleTextItem*> etiquetas_;
    bool programado_ = false;
};
