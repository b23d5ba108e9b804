// The Youth squad tab's statistics: income per season of promotion, costs
// per season and the weeks the costs table is filled with.

#include "youth/EstadisticasCantera.h"

#include "foundation/UGlobal.h"

#include <gtest/gtest.h>

namespace {

const std::array<QString, 5> kRoles = {QStringLiteral("Plumber"), QStringLiteral("Saleable"),
                                       QStringLiteral("Acceptable"), QStringLiteral("Promising"),
                                       QStringLiteral("Crack")};

TEST(EstadisticasCantera, IngresosPorTemporadaDePromocion)
{
    TIxoStringGrid squad(23, 6, 0, 1);
    struct Jugador {
        const char* rol;
        const char* promocion;
        const char* venta;
    };
    const Jugador jugadores[] = {{"Acceptable", "100-02", "   45 500"},
                                 {"Plumber", "99-12", "           0"},
                                 {"Saleable", "99-03", "  1 500"},
                                 {"Crack", "99-01", " 600 000"}};
    for (int i = 0; i < 4; ++i) {
        squad.SetCells(0, i + 1, QLatin1String(jugadores[i].rol));
        squad.SetCells(5, i + 1, QLatin1String(jugadores[i].promocion));
        squad.SetCells(6, i + 1, QLatin1String(jugadores[i].venta));
    }
    const auto filas = IngresosCantera(squad, kRoles);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].temporada, 100);
    EXPECT_EQ(filas[0].vendidos, 1);
    EXPECT_EQ(filas[0].roles, (std::array<int, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(filas[0].ventas, 45500);
    EXPECT_EQ(filas[1].temporada, 99);
    // The unsold plumber counts in his role, not among the sold.
    EXPECT_EQ(filas[1].vendidos, 2);
    EXPECT_EQ(filas[1].roles, (std::array<int, 5>{1, 1, 0, 0, 1}));
    EXPECT_EQ(filas[1].ventas, 601500);
}

TEST(EstadisticasCantera, GastosPorTemporada)
{
    // Start in week 10 of season 98; today week 3 of season 100.
    TIxoStringGrid costes(2, 5, 0, 1);
    const char* semanas[][2] = {{"100-03", "20 000"}, {"100-01", "10 000"}, {"99-16", "5 000"}};
    for (int i = 0; i < 3; ++i) {
        costes.SetCells(0, i + 1, QLatin1String(semanas[i][0]));
        costes.SetCells(1, i + 1, QLatin1String(semanas[i][1]));
    }
    costes.SetCells(0, 4, QStringLiteral("98-12"));
    costes.SetCells(1, 4, QStringLiteral("0"));
    costes.SetRowCount(6);
    const auto filas = GastosCantera(costes, 100, 3, 98, 10);
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].temporada, 100);
    EXPECT_EQ(filas[0].suma, 30000);
    EXPECT_EQ(filas[0].semanas, 3);
    EXPECT_EQ(filas[1].semanas, 16);
    EXPECT_EQ(filas[2].temporada, 98);
    EXPECT_EQ(filas[2].suma, 0);
    // Weeks 11 to 16 follow the start week 10.
    EXPECT_EQ(filas[2].semanas, 6);
}

TEST(EstadisticasCantera, LaTemporadaDeInicioSeDivideEntreLasSemanasQueTiene)
{
    // Start in week 10 of season 98: weeks 11 to 16 cost 200 000 each, an
    // average of 200 000 (1 200 000 / 6). Season 99 is today's, at week 2;
    // a start in today's season holds the weeks after it up to today.
    TIxoStringGrid costes(2, 2, 0, 1);
    for (int w = 11; w <= 16; ++w) {
        const int r = costes.RowCount() - 1;
        costes.SetCells(0, r, QStringLiteral("98-%1").arg(w));
        costes.SetCells(1, r, QStringLiteral("200 000"));
        costes.SetRowCount(r + 2);
    }
    struct Caso {
        int temporadaHoy, semanaHoy, temporadaInicio, semanaInicio, semanas;
    };
    const Caso casos[] = {
        {99, 2, 98, 10, 6},  // the start season, ended
        {98, 16, 98, 10, 6}, // the start season is today's
        {99, 2, 98, 16, 6},  // a start after every stored week: the rows count
    };
    for (const Caso& c : casos) {
        const auto filas = GastosCantera(costes, c.temporadaHoy, c.semanaHoy, c.temporadaInicio, c.semanaInicio);
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas[0].suma, 1200000);
        EXPECT_EQ(filas[0].semanas, c.semanas) << c.semanaHoy << " " << c.semanaInicio;
    }
}

TEST(EstadisticasCantera, ElInicioSoloSeConoceConTemporadaYSemanaReales)
{
    EXPECT_TRUE(InicioCanteraConocido(QStringLiteral("98"), QStringLiteral("10")));
    EXPECT_TRUE(InicioCanteraConocido(QStringLiteral("100"), QStringLiteral("1")));
    EXPECT_FALSE(InicioCanteraConocido(QStringLiteral("0"), QStringLiteral("0")));
    EXPECT_FALSE(InicioCanteraConocido(QString(), QString()));
    EXPECT_FALSE(InicioCanteraConocido(QStringLiteral("98"), QStringLiteral("17")));
    EXPECT_FALSE(InicioCanteraConocido(QStringLiteral("98"), QStringLiteral("x")));
}

TEST(EstadisticasCantera, SemanasHastaHoy)
{
    // From week 10 of season 98 to week 3 of season 100: 6 + 16 + 3 weeks.
    const QStringList semanas = SemanasHasta(QStringLiteral("98-10"), QStringLiteral("100-03"));
    ASSERT_EQ(semanas.size(), 25);
    EXPECT_EQ(semanas.first(), QStringLiteral("98-11"));
    EXPECT_EQ(semanas.at(6), QStringLiteral("99-01"));
    EXPECT_EQ(semanas.last(), QStringLiteral("100-03"));
    EXPECT_TRUE(SemanasHasta(QStringLiteral("100-03"), QStringLiteral("100-03")).isEmpty());
}

} // namespace
