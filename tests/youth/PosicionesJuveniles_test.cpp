// The best stars per position of a youth player from the match output
// table, and the Youth tab's special sorts.

#include "youth/PosicionesJuveniles.h"

#include "youth/ColumnasAcademia.h"
#include "youth/IndiceJugadores.h"
#include "youth/OrdenAcademia.h"

#include "foundation/IxoStringGrid.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Output rows: player, stars, role, behaviour.
TIxoStringGrid Salida(std::initializer_list<std::array<const char*, 4>> filas)
{
    TIxoStringGrid salida(ColRendimiento::Columnas, int(filas.size()) + 1, 0, 0);
    int f = 0;
    for (const auto& fila : filas) {
        salida.SetCells(ColRendimiento::Id, f, QLatin1String(fila[0]));
        salida.SetCells(ColRendimiento::Estrellas, f, QLatin1String(fila[1]));
        salida.SetCells(ColRendimiento::Rol, f, QLatin1String(fila[2]));
        salida.SetCells(ColRendimiento::Comportamiento, f, QLatin1String(fila[3]));
        ++f;
    }
    return salida;
}

TEST(PosicionesJuveniles, BestStarsPerPositionFromRolesAndBehaviours)
{
    const TIxoStringGrid salida = Salida({{"1", "3.5", "103", "0"},
                                          {"1", "4", "103", "0"},
                                          {"1", "2", "104", "7"},   // central defender by behaviour 7
                                          {"1", "5", "2", "5"},     // forward by behaviour 5, any role
                                          {"1", "6", "102", "2"},   // no position
                                          {"1", "4.5", "100", "1"}, // keeper only with behaviour 0
                                          {"2", "9", "100", "0"},   // another player
                                          {"1", "1", "7", "0"}});   // old numbering: midfield
    const TIndiceJugadores indice(salida);
    const auto celdas = MejoresEstrellasJuvenil(salida, indice.Filas(QStringLiteral("1")));
    EXPECT_EQ(celdas[0], "   ");
    EXPECT_EQ(celdas[1], "   4");
    EXPECT_EQ(celdas[8], "   1");
    EXPECT_EQ(celdas[16], "   5");
    for (int p : {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18})
        EXPECT_EQ(celdas[size_t(p)], "   ") << p;
    EXPECT_EQ(MejoresEstrellasJuvenil(salida, indice.Filas(QStringLiteral("2")))[0], "   9");

    // Ties go to the later row; a zero-star row beats an empty best.
    const TIxoStringGrid empate = Salida({{"1", "4", "103", "0"}, {"1", "4,0", "103", "0"}});
    EXPECT_EQ(EncontrarRendimientoJuveniles(empate, {0, 1}, "103", "0", ""), "4,0");
    const TIxoStringGrid cero = Salida({{"1", "0", "100", "0"}});
    EXPECT_EQ(EncontrarRendimientoJuveniles(cero, {0}, "100", "0", "   "), "0");
}

class OrdenAcademiaTest : public ::testing::Test {
protected:
    void SetUp() override { carpeta.UsarIdiomaDistribuido(); }

    // A grid of a header, the cells of one column and the empty spare row.
    static TIxoStringGrid Columna(const QStringList& celdas)
    {
        TIxoStringGrid grid(2, int(celdas.size()) + 2, 0, 1);
        for (int f = 0; f < celdas.size(); ++f) {
            grid.SetCells(0, f + 1, celdas[f]);
            grid.SetCells(1, f + 1, QString::number(f));
        }
        return grid;
    }
    static QStringList Leer(const TIxoStringGrid& grid)
    {
        QStringList celdas;
        for (int f = 1; f < grid.RowCount(); ++f)
            celdas << grid.Cells(0, f);
        return celdas;
    }

    CarpetaProgramaTemporal carpeta;
};

TEST_F(OrdenAcademiaTest, IdsSortByValueAndStarsKeepTheirEmptyCells)
{
    TIxoStringGrid ids = Columna({"100", "9", "10"});
    OrdenarPorPlayerID(ids, 0, true);
    EXPECT_EQ(Leer(ids), (QStringList{"9", "10", "100", ""}));
    OrdenarPorPlayerID(ids, 0, false);
    EXPECT_EQ(Leer(ids), (QStringList{"100", "10", "9", ""}));

    TIxoStringGrid estrellas = Columna({"3", "", "5", ""});
    OrdenarPorEstrellas(estrellas, 0, false);
    EXPECT_EQ(Leer(estrellas), (QStringList{"5", "3", "", "", ""}));
}

TEST_F(OrdenAcademiaTest, PositionsSortInFieldOrder)
{
    // English texts: Keeper, CD, M off, Winger, Forw t W, Forward, others.
    TIxoStringGrid posiciones = Columna({"Forw t W", "Winger", "Otra", "Keeper", "Forward", "M off", "CD"});
    OrdenarPorPosicionJugada(posiciones, 0, true);
    EXPECT_EQ(Leer(posiciones), (QStringList{"Keeper", "CD", "M off", "Winger", "Forward", "Forw t W", "Otra", ""}));
}

} // namespace
