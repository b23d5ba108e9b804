// The chart helpers: amounts written grouped and never in exponent form,
// an axis of amounts with round marks, and value labels that never overlap.

#include "gui/Graficos.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Two line series on value axes, x from 0 to n: series s holds (p, valor(s, p)).
std::vector<QXYSeries*> DosSeries(QChart* grafico, int n, const std::function<double(int, int)>& valor)
{
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    grafico->addAxis(x, Qt::AlignBottom);
    grafico->addAxis(y, Qt::AlignLeft);
    std::vector<QXYSeries*> series;
    for (int s = 0; s < 2; ++s) {
        auto* serie = new QLineSeries;
        grafico->addSeries(serie);
        serie->attachAxis(x);
        serie->attachAxis(y);
        for (int p = 0; p <= n; ++p)
            serie->append(p, valor(s, p));
        series.push_back(serie);
    }
    x->setRange(0, n);
    return series;
}

TEST(Graficos, ImportesAgrupadosEnMiles)
{
    struct Caso {
        double valor;
        const char* texto;
    };
    const Caso casos[] = {{0, "0"},         {999, "999"},           {1000, "1 000"},         {-200000, "-200 000"},
                          {1200000, "1 200 000"}, {-1234567.6, "-1 234 568"}, {3e12, "3 000 000 000 000"}, {12.4, "12"}};
    for (const Caso& c : casos)
        EXPECT_EQ(ImporteAgrupado(c.valor), QLatin1String(c.texto)) << c.valor;
}

TEST(Graficos, EjeDeImportesConMarcasRedondas)
{
    QCategoryAxis eje;
    // -30 000 to 1 250 000: steps of 500 000 from -500 000 to 1 500 000.
    EjeDeImportes(&eje, -30000, 1250000);
    EXPECT_EQ(eje.categoriesLabels(), (QStringList{"-500 000", "0", "500 000", "1 000 000", "1 500 000"}));
    EXPECT_EQ(eje.min(), -500000);
    EXPECT_EQ(eje.max(), 1500000);
    // Again on the same axis: the old marks go.
    EjeDeImportes(&eje, 0, 60);
    EXPECT_EQ(eje.categoriesLabels(), (QStringList{"0", "20", "40", "60"}));
    // A flat range still gets a step.
    EjeDeImportes(&eje, 0, 0);
    EXPECT_EQ(eje.categoriesLabels(), (QStringList{"0", "1"}));
}

TEST(Graficos, LasEtiquetasDeValoresNoSeSolapan)
{
    // Two series whose values are nearly the same at every point: their
    // labels would sit on one another.
    auto* grafico = new QChart;
    QChartView vista(grafico);
    const std::vector<QXYSeries*> series =
        DosSeries(grafico, 6, [](int s, int p) { return p == 0 ? 0 : -2500000.0 + s * 1000 + p * 10; });
    grafico->axes(Qt::Vertical).value(0)->setRange(-3000000, 500000);
    TEtiquetasValores etiquetas(grafico, series);
    vista.resize(480, 300);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    QCoreApplication::processEvents();
    etiquetas.Colocar();
    // One label per point but the starting ones, grouped, none overlapping.
    ASSERT_EQ(etiquetas.Etiquetas().size(), 12u);
    for (size_t i = 0; i < etiquetas.Etiquetas().size(); ++i) {
        const QGraphicsSimpleTextItem* a = etiquetas.Etiquetas()[i];
        EXPECT_TRUE(a->text().startsWith(QLatin1String("-2 49"))) << a->text().toStdString();
        for (size_t j = i + 1; j < etiquetas.Etiquetas().size(); ++j) {
            const QGraphicsSimpleTextItem* b = etiquetas.Etiquetas()[j];
            EXPECT_FALSE(a->sceneBoundingRect().intersects(b->sceneBoundingRect()))
                << a->text().toStdString() << " / " << b->text().toStdString();
        }
    }
}

// Fourteen seasons on a small chart: a flat season balance and a falling
// running balance, as a youth academy's. Where labels crowd some points go
// without, but none is written over another or outside the plot, and each
// series' newest value keeps its label.
TEST(Graficos, DondeLasEtiquetasNoCabenFaltanSinSolaparse)
{
    auto* grafico = new QChart;
    QChartView vista(grafico);
    const std::vector<QXYSeries*> series =
        DosSeries(grafico, 14, [](int s, int p) { return p == 0 ? 0 : (s == 0 ? -320000.0 : -320000.0 * p); });
    grafico->axes(Qt::Vertical).value(0)->setRange(-5000000, 1000000);
    TEtiquetasValores etiquetas(grafico, series);
    vista.resize(360, 260);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    QCoreApplication::processEvents();
    etiquetas.Colocar();
    const std::vector<QGraphicsSimpleTextItem*>& puestas = etiquetas.Etiquetas();
    ASSERT_FALSE(puestas.empty());
    const QRectF area = grafico->plotArea();
    for (size_t i = 0; i < puestas.size(); ++i) {
        const QRectF a = puestas[i]->sceneBoundingRect();
        EXPECT_TRUE(area.contains(a)) << puestas[i]->text().toStdString();
        for (size_t j = i + 1; j < puestas.size(); ++j)
            EXPECT_FALSE(a.intersects(puestas[j]->sceneBoundingRect()))
                << puestas[i]->text().toStdString() << " / " << puestas[j]->text().toStdString();
    }
    // Each series starts with its newest point: -320 000, then 14 x -320 000.
    QStringList textos;
    for (const QGraphicsSimpleTextItem* e : puestas)
        textos << e->text();
    EXPECT_EQ(textos.first(), QStringLiteral("-320 000"));
    EXPECT_TRUE(textos.contains(QStringLiteral("-4 480 000"))) << textos.join(QLatin1Char('|')).toStdString();
}

// The labels of a whole-number axis, as the chart draws them: its numbers
// are grouped in thousands, negative ones with the sign beside the digits.
TEST(Graficos, EjeDeEnterosAgrupaMiles)
{
    const struct {
        double desde;
        double hasta;
        QStringList etiquetas;
    } casos[] = {
        {0, 500000, {"0", "125 000", "250 000", "375 000", "500 000"}},
        {-20000, 0, {"-20 000", "-15 000", "-10 000", "-5 000", "0"}},
        {0, 1, {"0", "1"}},
    };
    for (const auto& caso : casos) {
        auto* grafico = new QChart;
        QChartView vista(grafico);
        auto* eje = new QValueAxis(grafico);
        EjeDeEnteros(eje);
        grafico->addAxis(eje, Qt::AlignLeft);
        auto* serie = new QLineSeries;
        grafico->addSeries(serie);
        serie->attachAxis(eje);
        eje->setRange(caso.desde, caso.hasta);
        vista.resize(480, 300);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
        QCoreApplication::processEvents();
        QStringList etiquetas;
        for (QGraphicsItem* item : vista.scene()->items(Qt::AscendingOrder))
            if (auto* texto = dynamic_cast<QGraphicsTextItem*>(item); texto && texto->isVisible())
                etiquetas << texto->toPlainText().replace(QChar(0x00A0), QLatin1Char(' '));
        etiquetas.removeAll(QString());
        etiquetas.sort();
        QStringList esperadas = caso.etiquetas;
        esperadas.sort();
        EXPECT_EQ(etiquetas, esperadas) << caso.hasta;
    }
}

} // namespace
