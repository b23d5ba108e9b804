// The youth training counter cells, the choice of a count and the counting
// of one player's training occurrences into a grid row.

#include "youth/EntrenamientoJuveniles.h"

#include "youth/ColumnasAcademia.h"
#include "youth/IndiceJugadores.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"

#include <gtest/gtest.h>

namespace {

TEST(EntrenamientoJuveniles, CountsAreReadAndIncreasedInTheirPlace)
{
    const struct {
        int k;
        int n;
        const char* antes;
        const char* despues;
    } casos[] = {
        {1, 1, " , ; , / , ; , ", "1, ; , / , ; , "},
        {8, 1, " , ; , / , ; , ", " , ; , / , ; ,1"},
        {3, 2, "1,1;1,1/1,1;1,1", "1,1;3,1/1,1;1,1"},
        {5, 1, "1, ; , / , ; , ", "1, ; , /1, ; , "},
        {4, 10, "0,0;0,9/0,0;0,0", "0,0;0,19/0,0;0,0"},
        {8, 1, "0,0;0,0/0,0;0,1234", "0,0;0,0/0,0;0,124"}, // the eighth reads three characters
        {2, 1, "sin separadores", ""},
        {9, 1, " , ; , / , ; , ", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SumarACelda(c.k, c.n, QLatin1String(c.antes)), QLatin1String(c.despues)) << c.k << " " << c.antes;
    EXPECT_EQ(PosicionCelda(2, CeldaEntrenamientoVacia), " ");
    EXPECT_EQ(PosicionCelda(6, QStringLiteral("1,2;3,4/5,6;7,8")), "6");
    EXPECT_EQ(PosicionCelda(8, QStringLiteral("1,2;3,4/5,6;7,8")), "8");
    EXPECT_EQ(PosicionCelda(0, QStringLiteral("1,2;3,4/5,6;7,8")), "");
}

TEST(EntrenamientoJuveniles, OccurrencesLandInTheCountOfTheirKindMatchAndPosition)
{
    EXPECT_EQ(ContadorEntrenamiento("principal", "100", "0"), 1);
    EXPECT_EQ(ContadorEntrenamiento("principal", "1", "1"), 2);
    EXPECT_EQ(ContadorEntrenamiento("principal", "101", "0"), 3);
    EXPECT_EQ(ContadorEntrenamiento("principal", "4", "1"), 4);
    EXPECT_EQ(ContadorEntrenamiento("secundario", "100", "0"), 5);
    EXPECT_EQ(ContadorEntrenamiento("secundario", "1", "1"), 6);
    EXPECT_EQ(ContadorEntrenamiento("secundario", "7", "0"), 7);
    EXPECT_EQ(ContadorEntrenamiento("", "", ""), 8);

    // Player 7: two official primary playmaking weeks at a full position,
    // one friendly secondary one at a partial position; an unknown code and
    // another player's row count nowhere.
    TIxoStringGrid semanas(ColSemanas::Columnas, 6, 0, 0);
    const char* filas[][7] = {{"7", "8", "75-04", "2024-02-24", "100", "0", "principal"},
                              {"7", "8", "75-05", "2024-03-02", "100", "0", "principal"},
                              {"7", "3", "75-06", "2024-03-09", "7", "1", "secundario"},
                              {"7", "x", "75-06", "2024-03-09", "7", "1", "secundario"},
                              {"8", "8", "75-04", "2024-02-24", "100", "0", "principal"}};
    for (int f = 0; f < 5; ++f)
        for (int c = 0; c < 7; ++c)
            semanas.SetCells(c, f, QLatin1String(filas[f][c]));
    TIxoStringGrid grid(19, 2, 2, 1);
    for (int c = 6; c < 19; ++c)
        grid.SetCells(c, 1, CeldaEntrenamientoVacia);
    CargarJuvenilEntrenamiento(QStringLiteral("7"), semanas, TIndiceJugadores(semanas), grid, 1);
    EXPECT_EQ(grid.Cells(13, 1), "2, ; , / , ; , ");
    EXPECT_EQ(grid.Cells(8, 1), " , ; , / , ; ,1");
    EXPECT_EQ(grid.Cells(5, 1), "");
    // Weights X 0,5, Y 0,5, Z 0,8 on the counts 2 1 1 0 1 0 0 1: 4,00.
    EXPECT_EQ(CalcularValoracionEntrenamiento("2", "1", "1", "0", "1", "0", "0", "1", "0,8", "0,5", "0,5"), "4,00");
}

} // namespace
