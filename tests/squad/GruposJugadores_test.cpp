// The four player groups rebuilt from the players table.

#include "squad/GruposJugadores.h"

#include "foundation/IxoStringGrid.h"
#include "squad/ApoyoEquipo.h"

#include <gtest/gtest.h>

namespace {

TEST(GruposJugadores, RowsFollowTheirIdAndCellsLoseTheirChangeMarks)
{
    const TIxoStringGrid jugadores = GridJugadores({
        {{1, "Ana"}, {16, "7 +1"}, {22, "12 -1"}, {26, "   4 630 +420"}, {27, "1 040"}, {5, "2"}, {49, "15"},
         {46, "11"}},
        {{1, "Bo"}, {46, "12"}},
        {{1, "Sin id"}}, // a row without id cannot be told apart: left out
    });
    TIxoStringGrid a(ColGrupos::Columnas, 3, 2, 1), b(ColGrupos::Columnas, 2, 2, 1), c(ColGrupos::Columnas, 3, 2, 1),
        d(ColGrupos::Columnas, 2, 2, 1);
    // Bo stands in C with his note; a player who left stands in A.
    c.SetCells(1, 1, QStringLiteral("Bo"));
    c.SetCells(46, 1, QStringLiteral("12"));
    c.SetCells(ColGrupos::Notas, 1, QStringLiteral("captain material"));
    a.SetCells(1, 1, QStringLiteral("Gone"));
    a.SetCells(46, 1, QStringLiteral("99"));
    a.SetCells(ColGrupos::Letra, 1, QStringLiteral("4"));
    ASSERT_EQ(ReconstruirGrupos(jugadores, {&a, &b, &c, &d}), QString());
    ASSERT_EQ(a.RowCount(), 3);
    EXPECT_EQ(a.Cells(1, 1), QStringLiteral("Ana"));
    EXPECT_EQ(a.Cells(ColGrupos::Letra, 1), QString()); // the leaver's marker went with him
    EXPECT_EQ(a.Cells(16, 1), QStringLiteral("7"));
    EXPECT_EQ(a.Cells(22, 1), QStringLiteral("12"));
    EXPECT_EQ(BorrarEspacios(a.Cells(26, 1)), QStringLiteral("4630"));
    EXPECT_EQ(BorrarEspacios(a.Cells(27, 1)), QStringLiteral("1040"));
    EXPECT_EQ(a.Cells(ColGrupos::Especialidad, 1), QStringLiteral("2"));
    EXPECT_EQ(a.Cells(ColGrupos::Fidelidad, 1), QStringLiteral("15"));
    EXPECT_EQ(b.RowCount(), 2);
    ASSERT_EQ(c.RowCount(), 3);
    EXPECT_EQ(c.Cells(ColGrupos::Notas, 1), QStringLiteral("captain material"));
}

TEST(GruposJugadores, NotesKeepToOneLineOf255Characters)
{
    EXPECT_EQ(NotaCelda(QStringLiteral("a\r\nb")), QStringLiteral("a  b"));
    EXPECT_EQ(NotaCelda(QString(300, QLatin1Char('x'))).size(), 255);
}

} // namespace
