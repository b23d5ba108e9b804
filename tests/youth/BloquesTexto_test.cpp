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

TEST(BloquesTexto, TypedLinesThatLookLikeMarkersComeBackAsTypedAndBreakNoBlock)
{
    // Typed lines: markers of another player and of other keys, with blanks
    // around, already escaped, and plain lines that merely look similar.
    const QStringList tecleadas = {"[PlayerID=222/BEGIN]",  "  [PlayerID=111/END]  ", "[ScoutName=Ana/END]",
                                   "\\[PlayerID=222/BEGIN]", "\\\\[TrainingWeek=75-04/END]", "\\texto",
                                   "[Initial]",              "[PlayerID=222]",       "PlayerID=222/BEGIN]"};
    QStringList memo;
    AnadirBloque(memo, kPid, QStringLiteral("111"), tecleadas);
    AnadirBloque(memo, kPid, QStringLiteral("222"), {"suyo"});
    // No stored line but the four markers reads as one.
    int marcas = 0;
    for (const QString& linea : memo)
        marcas += PareceMarcaBloque(linea) ? 1 : 0;
    EXPECT_EQ(marcas, 4);
    const auto de111 = BuscarBloques(memo, kPid, QStringLiteral("111"));
    const auto de222 = BuscarBloques(memo, kPid, QStringLiteral("222"));
    ASSERT_EQ(de111.size(), 1u);
    ASSERT_EQ(de222.size(), 1u);
    EXPECT_TRUE(de111[0].cerrado);
    EXPECT_EQ(de111[0].Lineas(memo), tecleadas);
    EXPECT_EQ(de222[0].Lineas(memo), QStringList{"suyo"});
    // Only the lines that needed it were changed on disk.
    EXPECT_EQ(memo[1], "\\[PlayerID=222/BEGIN]");
    EXPECT_EQ(memo[4], "\\\\[PlayerID=222/BEGIN]");
    EXPECT_EQ(memo[6], "\\texto");
    EXPECT_EQ(memo[7], "[Initial]");
    // Removing 111's block leaves 222's whole.
    QuitarBloques(memo, kPid, QStringLiteral("111"));
    EXPECT_EQ(memo, (QStringList{"[PlayerID=222/BEGIN]", "suyo", "[PlayerID=222/END]"}));
}

TEST(BloquesTexto, FilesWrittenBeforeTheEscapeReadUnchanged)
{
    // Lines that an older file can hold, backslashes included, are read as
    // they stand.
    const QStringList viejas = {"\\", "\\\\red", "C:\\data\\x", "[Initial]", "[Training]", "75-06    2024-03-09", "a=b/END"};
    QStringList memo = QStringList{"[PlayerID=5/BEGIN]"} + viejas + QStringList{"[PlayerID=5/END]"};
    const auto bloques = BuscarBloques(memo, kPid, QStringLiteral("5"));
    ASSERT_EQ(bloques.size(), 1u);
    EXPECT_EQ(bloques[0].Lineas(memo), viejas);
    for (const QString& linea : viejas)
        EXPECT_EQ(EscaparLineaBloque(linea), linea);
}

} // namespace
