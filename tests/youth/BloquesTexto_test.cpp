// The comment files' blocks: finding, removing and appending them by exact
// markers, also in damaged files.

#include "youth/BloquesTexto.h"

#include <gtest/gtest.h>

namespace {

const QString kPid = ClaveBloque::PlayerID;

TEST(BloquesTexto, MarkersOfOneIdNeverMatchAnotherIdThatContainsIt)
{
    // Player 23456789's markers are substrings of player 123456789's.
    QStringList memo = {"[PlayerID=123456789/BEGIN]", "[Initial]", "largo", "[PlayerID=123456789/END]",
                        "[PlayerID=23456789/BEGIN]",  "[Initial]", "corto", "[PlayerID=23456789/END]"};
    const auto bloques = BuscarBloques(memo, kPid, QStringLiteral("23456789"));
    ASSERT_EQ(bloques.size(), 1u);
    EXPECT_EQ(bloques[0].inicio, 4);
    EXPECT_EQ(bloques[0].Lineas(memo), (QStringList{"[Initial]", "corto"}));

    EXPECT_EQ(QuitarBloques(memo, kPid, QStringLiteral("23456789")), 4);
    EXPECT_EQ(memo, (QStringList{"[PlayerID=123456789/BEGIN]", "[Initial]", "largo", "[PlayerID=123456789/END]"}));
    EXPECT_EQ(QuitarBloques(memo, kPid, QStringLiteral("3456789")), 0);
    EXPECT_EQ(memo.size(), 4);
}

TEST(BloquesTexto, RemovingEveryBlockOfAValueKeepsLinesOutsideBlocks)
{
    QStringList memo = {"nota suelta", "[PlayerID=7/BEGIN]", "[Initial]", "a", "[PlayerID=7/END]",
                        "[PlayerID=8/BEGIN]", "[Initial]", "[PlayerID=8/END]",
                        "[PlayerID=7/BEGIN]", "[Training]", "b", "c", "[PlayerID=7/END]", "fin"};
    EXPECT_EQ(QuitarBloques(memo, kPid, QStringLiteral("7")), 9);
    EXPECT_EQ(memo, (QStringList{"nota suelta", "[PlayerID=8/BEGIN]", "[Initial]", "[PlayerID=8/END]", "fin"}));
}

TEST(BloquesTexto, DamagedFilesLoseOnlyTheStrayMarkers)
{
    // An end without its start, and a start that is never closed: removing
    // the player's blocks takes the stray markers alone, so no other line
    // (here another player's block and loose notes) is lost.
    QStringList memo = {"[PlayerID=5/END]", "[PlayerID=6/BEGIN]", "x", "[PlayerID=6/END]",
                        "[PlayerID=5/BEGIN]", "[Initial]", "sin cierre"};
    const auto bloques = BuscarBloques(memo, kPid, QStringLiteral("5"));
    ASSERT_EQ(bloques.size(), 1u);
    EXPECT_FALSE(bloques[0].cerrado);
    EXPECT_EQ(bloques[0].Lineas(memo), (QStringList{"[Initial]", "sin cierre"}));
    QuitarBloques(memo, kPid, QStringLiteral("5"));
    EXPECT_EQ(memo, (QStringList{"[PlayerID=6/BEGIN]", "x", "[PlayerID=6/END]", "[Initial]", "sin cierre"}));
}

TEST(BloquesTexto, AStartInterruptedByAnotherStartOfTheSameValueEndsThere)
{
    const QStringList memo = {"[ScoutName=Ana/BEGIN]", "uno", "[ScoutName=Ana/BEGIN]", "dos", "[ScoutName=Ana/END]"};
    const auto bloques = BuscarBloques(memo, ClaveBloque::ScoutName, QStringLiteral("Ana"));
    ASSERT_EQ(bloques.size(), 2u);
    EXPECT_EQ(bloques[0].Lineas(memo), QStringList{"uno"});
    EXPECT_EQ(bloques[1].Lineas(memo), QStringList{"dos"});
    EXPECT_TRUE(bloques[1].cerrado);
}

TEST(BloquesTexto, AppendingWritesMarkersAroundTheLinesAndFlattensLineBreaks)
{
    QStringList memo = {"antes"};
    AnadirBloque(memo, ClaveBloque::TrainingWeek, QStringLiteral("75-04"), {"linea\r\ncortada", QString()});
    EXPECT_EQ(memo, (QStringList{"antes", "[TrainingWeek=75-04/BEGIN]", "linea  cortada", "", "[TrainingWeek=75-04/END]"}));
    AnadirBloque(memo, kPid, QStringLiteral("1"), {});
    EXPECT_EQ(memo.mid(5), (QStringList{"[PlayerID=1/BEGIN]", "[PlayerID=1/END]"}));
}

} // namespace
