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
    EXPECT_EQ(filas[2].semanas, 7);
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
