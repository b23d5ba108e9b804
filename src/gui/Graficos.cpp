#include "Graficos.h"

#include <QBrush>
#include <QCategoryAxis>
#include <QChart>
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QLocale>
#include <QPen>
#include <QTimer>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <cmath>

namespace {

void AjustarMarcas(QValueAxis* eje)
{
    // One mark per whole number while they are few; otherwise the axis's
    // usual five, which are far enough apart not to round to one number.
    const double tramo = std::ceil(eje->max()) - std::floor(eje->min());
    const int marcas = tramo < 1 ? 2 : tramo <= 5 ? int(tramo) + 1 : 5;
    if (eje->tickCount() != marcas)
        eje->setTickCount(marcas);
}

// A round step (1, 2 or 5 times a power of ten) that cuts the span into at
// most `partes` parts.
double PasoRedondo(double tramo, int partes)
{
    if (!(tramo > 0))
        return 1;
    const double bruto = tramo / partes;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * potencia >= bruto)
            return std::max(1.0, factor * potencia);
    return std::max(1.0, 10 * potencia);
}

} // namespace

void EjeDeEnteros(QValueAxis* eje)
{
    if (!eje)
        return;
    eje->setLabelFormat(QStringLiteral("%.0f"));
    AjustarMarcas(eje);
    QObject::connect(eje, &QValueAxis::rangeChanged, eje, [eje] { AjustarMarcas(eje); });
    if (auto* grafico = qobject_cast<QChart*>(eje->parent()))
        AgruparMiles(grafico);
}

void AgruparMiles(QChart* grafico)
{
    if (!grafico)
        return;
    // A locale that groups every number of four digits or more with a
    // (non-breaking) blank and writes the minus sign as "-"; the axes
    // write whole numbers only, so its decimal comma never shows.
    QLocale agrupado(QLocale::Czech, QLocale::Czechia);
    agrupado.setNumberOptions(QLocale::DefaultNumberOptions);
    grafico->setLocale(agrupado);
    grafico->setLocalizeNumbers(true);
}

QString ImporteAgrupado(double valor)
{
    const qint64 entero = std::isfinite(valor) ? qint64(std::llround(valor)) : 0;
    const QString cifras = QString::number(entero < 0 ? -entero : entero);
    QString texto;
    for (qsizetype i = 0; i < cifras.size(); ++i) {
        if (i > 0 && (cifras.size() - i) % 3 == 0)
            texto += QLatin1Char(' ');
        texto += cifras[i];
    }
    return entero < 0 ? QLatin1Char('-') + texto : texto;
}

void EjeDeImportes(QCategoryAxis* eje, double minimo, double maximo)
{
    if (!eje)
        return;
    if (maximo < minimo)
        std::swap(minimo, maximo);
    const double paso = PasoRedondo(maximo - minimo, 5);
    const double desde = std::floor(minimo / paso) * paso;
    const double hasta = std::max(desde + paso, std::ceil(maximo / paso) * paso);
    for (const QString& etiqueta : eje->categoriesLabels())
        eje->remove(etiqueta);
    eje->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    eje->setStartValue(desde);
    for (double v = desde; v <= hasta + paso / 2; v += paso)
        eje->append(ImporteAgrupado(v), v);
    eje->setRange(desde, hasta);
}

TEtiquetasValores::TEtiquetasValores(QChart* grafico, std::vector<QXYSeries*> series)
    : QObject(grafico), grafico_(grafico), series_(std::move(series))
{
    connect(grafico_, &QChart::plotAreaChanged, this, [this] { Programar(); });
    for (QXYSeries* serie : series_) {
        serie->setPointLabelsVisible(false);
        connect(serie, &QXYSeries::pointsReplaced, this, [this] { Programar(); });
        connect(serie, &QXYSeries::pointAdded, this, [this] { Programar(); });
        connect(serie, &QXYSeries::pointRemoved, this, [this] { Programar(); });
    }
}

void TEtiquetasValores::Programar()
{
    // Once after the changes of one step (a series filled point by point).
    if (programado_)
        return;
    programado_ = true;
    QTimer::singleShot(0, this, [this] {
        programado_ = false;
        Colocar();
    });
}

void TEtiquetasValores::Colocar()
{
    for (QGraphicsSimpleTextItem* etiqueta : etiquetas_)
        delete etiqueta;
    etiquetas_.clear();
    const QRectF area = grafico_->plotArea();
    if (area.isEmpty())
        return;
    QFont letra = grafico_->font();
    letra.setPointSizeF(std::max(6.0, letra.pointSizeF() * 0.85));
    std::vector<QRectF> ocupados;
    for (QXYSeries* serie : series_) {
        if (!serie->isVisible())
            continue;
        // The newest points first: where labels crowd, the latest values
        // keep theirs.
        const QList<QPointF> puntos = serie->points();
        for (auto p = puntos.crbegin(); p != puntos.crend(); ++p) {
            const QPointF& punto = *p;
            if (punto.x() == 0)
                continue;
            const QPointF sitio = grafico_->mapToPosition(punto, serie);
            auto* etiqueta = new QGraphicsSimpleTextItem(ImporteAgrupado(punto.y()), grafico_);
            etiqueta->setFont(letra);
            etiqueta->setBrush(serie->pen().color());
            etiqueta->setZValue(10);
            const QSizeF tamano = etiqueta->boundingRect().size();
            const auto rectangulo = [&](double dy) {
                QRectF r(QPointF(sitio.x() - tamano.width() / 2, sitio.y() + dy), tamano);
                r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - r.width())));
                return r;
            };
            const auto libre = [&](const QRectF& r) {
                return std::none_of(ocupados.begin(), ocupados.end(), [&](const QRectF& o) { return o.intersects(r); });
            };
            // Above, below, then further up and down a label's height at a
            // time, until a free place inside the plot area is found; a
            // point with no free place near it goes without its label
            // rather than write over another one.
            const double arriba = -tamano.height() - 3;
            const double abajo = 3;
            QRectF elegido;
            for (int paso = 0; paso < 8; ++paso) {
                const double dy = (paso % 2 == 0 ? arriba : abajo) + (paso % 2 == 0 ? -1 : 1) * (paso / 2) * tamano.height();
                const QRectF r = rectangulo(dy);
                if (r.top() >= area.top() && r.bottom() <= area.bottom() && libre(r.adjusted(-2, 0, 2, 0))) {
                    elegido = r;
                    break;
                }
            }
            if (elegido.isNull()) {
                delete etiqueta;
                continue;
            }
            ocupados.push_back(elegido);
            etiqueta->setPos(elegido.topLeft());
            etiquetas_.push_back(etiqueta);
        }
    }
}
