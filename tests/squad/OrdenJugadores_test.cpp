// Sort keys of the players grids and the sorts built on them, with the
// shipped English texts ("CD", "CD t W", "WB def", "Reserve", ...). Expected
// keys and orders are worked out by hand from the key rules.

#include "squad/OrdenJugadores.h"

#include "platform/DecimalSeparator.h"
#include "squad/ApoyoEquipo.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Prepares the two things the sort keys depend on: the shipped English texts, by which positions
// and levels are recognised, and the decimal separator, by which ratings are read. The tests first
// check the keys on their own, then the choice of sort for a header, and last the order of whole
// grids, so a wrong key shows up before the sort built on it.
class Orden : public testing::Test {
protected:
    void SetUp() override
    {
        IdiomaDistribuido(carpeta);
        // The ratings in these tests are written with a comma, so it is set here instead of
        // relying on the machine's settings.
        FijarSeparadorDecimal(QLatin1Char(','));
    }
    // The separator is kept outside the fixture and would outlive it, so it is given back as a
    // null QChar for the tests that follow.
    void TearDown() override { FijarSeparadorDecimal(QChar()); }
    CarpetaProgramaTemporal carpeta;
};

// A cell as the grid shows it and the key it must give. Both are read as UTF-8.
struct Caso {
    const char* celda;
    const char* clave;
};

TEST_F(Orden, ClavesDePosicion)
{
    // A key is the group in two digits, two blanks, the rating and the code of the position:
    // "Forward  9,99" gives 18, 09,99 and 17. Group and code may differ, so one can't stand in for
    // the other. Keys are compared as text; without the leading zero, 5,20 would sort after 12,30.
    const Caso casos[] = {
        {"CD  5,20", "02  05,2002"},            // one-digit rating gets its leading zero
        {"CD t W  12,30", "02  12,3003"},       // the variant before the plain CD
        {"CD off  7,00", "04  07,0004"},
        {"** WB def  6,10", "02  06,10**08"},   // fixed by hand: "**" before the code
        {"Wingback  7,00", "08  07,0005"},
        {"W t M  4,00", "14  04,0014"},
        {"Forw t W  9,99", "19  09,9919"},
        {"Forward  9,99", "18  09,9917"},
        {"** Reserve  -", "30  0-**30"},        // a role fixed by hand
        {"Lateral  3,00", "20  03,0020"},       // a text of no known position
        {"", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ClavePosicion(QString::fromUtf8(c.celda)), QString::fromUtf8(c.clave)) << c.celda;
}

TEST_F(Orden, ClavesDeNivelesNombresYPosicionJugada)
{
    // A level of one digit is padded to two and whatever follows it is kept, so "6 +1" becomes "06
    // +1". An empty cell stays empty.
    const Caso habilidad[] = {{"7", "07"}, {"12", "12"}, {"6 +1", "06 +1"}, {"6,4", "06,4"}, {"12 -1", "12 -1"},
                              {"", ""},    {"10", "10"}};
    for (const Caso& c : habilidad)
        EXPECT_EQ(ClaveHabilidad(QString::fromUtf8(c.celda)), QString::fromUtf8(c.clave)) << c.celda;

    // The key is the number of the level and then its word. The last argument is the highest level
    // looked up, itself included: with 7, "solid" is found as 07, but "divine" is not and gets 99,
    // which sorts it behind the known levels.
    EXPECT_EQ(ClaveNombreNivel(QStringLiteral("solid"), QStringLiteral("Skill"), 7), QStringLiteral("07solid"));
    EXPECT_EQ(ClaveNombreNivel(QStringLiteral("divine"), QStringLiteral("Skill"), 7), QStringLiteral("99divine"));
    EXPECT_EQ(ClaveNombreNivel(QStringLiteral("nasty fellow"), QStringLiteral("Agreeability"), 5),
              QStringLiteral("00nasty fellow"));
    EXPECT_EQ(ClaveNombreNivel(QStringLiteral("-"), QStringLiteral("Honesty"), 5), QStringLiteral("99-"));

    // Short and full names of a position share a number, as "CD off" and "Forw t W" keep their
    // own. An empty cell gets "20" here, while ClavePosicion leaves it empty.
    const Caso jugada[] = {{"CD off", "04CD off"},
                           {"Central defender", "02Central defender"},
                           {"Central forward", "18Central forward"},
                           {"Forward", "18Forward"},
                           {"Forw t W", "19Forw t W"},
                           {"Keeper", "01Keeper"},
                           {"", "20"}};
    for (const Caso& c : jugada)
        EXPECT_EQ(ClavePosicionJugada(QString::fromUtf8(c.celda)), QString::fromUtf8(c.clave)) << c.celda;

    // Padded with blanks to 15 characters, so that ids of different lengths compare as numbers do.
    EXPECT_EQ(ClavePlayerID(QStringLiteral("123")), QString(12, QLatin1Char(' ')) + QStringLiteral("123"));
}

TEST_F(Orden, CabecerasQueOrdenanYLasQueNo)
{
    // One header and the sort it must start. The flag tells the visible grid from the full players
    // table, whose columns don't mean the same.
    struct CasoCabecera {
        int columna;
        bool visible;
        OrdenColumna orden;
    };
    // Column 26 shows why the flag matters: it sorts as a level in the visible grid and as plain
    // text in the other. Ninguno marks headers that start no sort.
    const CasoCabecera casos[] = {
        {0, false, OrdenColumna::Texto},      {2, false, OrdenColumna::Ninguno},
        {3, true, OrdenColumna::Pais},        {6, false, OrdenColumna::Ninguno},
        {7, true, OrdenColumna::Posicion},    {14, false, OrdenColumna::PosicionJugada},
        {15, true, OrdenColumna::Estrellas},  {16, false, OrdenColumna::Habilidad},
        {25, true, OrdenColumna::Habilidad},  {26, true, OrdenColumna::Habilidad},
        {26, false, OrdenColumna::Texto},     {29, false, OrdenColumna::Texto},
        {30, false, OrdenColumna::Ninguno},   {31, true, OrdenColumna::Texto},
        {32, true, OrdenColumna::Ninguno},    {33, false, OrdenColumna::Caracter},
        {38, true, OrdenColumna::Honestidad}, {37, false, OrdenColumna::Liderazgo},
        {40, true, OrdenColumna::Liderazgo},  {45, false, OrdenColumna::Texto},
        {46, false, OrdenColumna::PlayerID},  {49, true, OrdenColumna::PlayerID},
        {50, true, OrdenColumna::Ninguno},
    };
    for (const CasoCabecera& c : casos)
        EXPECT_EQ(OrdenDeCabecera(c.columna, c.visible), c.orden) << c.columna << (c.visible ? " visible" : "");
}

TEST_F(Orden, PosicionesConMarcasFijadasAMano)
{
    // Builds the grid anew for each direction, because the sort leaves its keys in column 7 and a
    // second sort would take those keys for positions.
    const auto nueva = [] {
        return GridJugadores({{{1, "a"}, {7, "CD  12,30"}},
                              {{1, "b"}, {7, "** Reserve  -"}},
                              {{1, "c"}, {7, "** CD  12,30"}},
                              {{1, "d"}, {7, "Keeper  5,00"}},
                              {{1, "e"}, {7, "Lateral  3,00"}}});
    };
    TIxoStringGrid grid = nueva();
    OrdenarClavePosicion(grid, 7, true);
    // Keepers; then at equal group and rating the hand-fixed one; texts of
    // no position; the role last; the spare row stays last.
    EXPECT_EQ(Columna(grid, 1), (QStringList{"d", "c", "a", "e", "b", ""}));
    // The keys stay in the column until the caller rebuilds it.
    EXPECT_EQ(grid.Cells(7, 2), QStringLiteral("02  12,30**02"));
    grid = nueva();
    OrdenarClavePosicion(grid, 7, false);
    // The players stand in exactly the reverse order, but the empty spare row is still at the end
    // and takes no part in the sort.
    EXPECT_EQ(Columna(grid, 1), (QStringList{"b", "e", "a", "c", "d", ""}));
}

TEST_F(Orden, NivelesNombresIdsYEstrellas)
{
    // The same grid is sorted by four columns in turn, each sort starting from the order the last
    // one left. Here the cells must show their own text again afterwards, without keys.
    TIxoStringGrid grid = GridJugadores({{{1, "a"}, {16, "10"}, {33, "tranquil"}, {46, "99"}, {15, "3"}},
                                         {{1, "b"}, {16, "9"}, {33, "unstable"}, {46, "100000123"}, {15, ""}},
                                         {{1, "c"}, {16, "9 +1"}, {33, "calm"}, {46, "1000"}, {15, "12"}},
                                         {{1, "d"}, {16, "12"}, {33, "-"}, {46, "5"}, {15, "4,5"}}});
    // As plain text "10" would come before "9"; the padded key 09 puts them right.
    OrdenarHabilidad(grid, 16, true);
    // A level with its change mark next to the same level without one
    // (equal values stand in no set order).
    const QStringList niveles = Columna(grid, 16);
    EXPECT_EQ(QSet<QString>(niveles.begin(), niveles.begin() + 2), (QSet<QString>{"9", "9 +1"}));
    EXPECT_EQ(niveles.mid(2), (QStringList{"10", "12", ""}));
    // The order follows the levels and not the alphabet, which would put "calm" before "tranquil".
    // The dash is no level and goes last.
    OrdenarNombreNivel(grid, 33, true, QStringLiteral("Aggressiveness"), 5);
    EXPECT_EQ(Columna(grid, 33), (QStringList{"tranquil", "calm", "unstable", "-", ""}));
    // Plain text order would put "1000" and "100000123" ahead of "5".
    OrdenarPlayerID(grid, 46, true);
    EXPECT_EQ(Columna(grid, 46), (QStringList{"5", "99", "1000", "100000123", ""}));
    // The first of the two empty cells is b, whose missing stars count as the lowest value; the
    // second is the spare row, as the empty name checked below confirms.
    OrdenarEstrellas(grid, 15, false);
    EXPECT_EQ(Columna(grid, 15), (QStringList{"12", "4,5", "3", "", ""}));
    EXPECT_EQ(grid.Cells(1, grid.RowCount() - 1), QString());

    // Stars right-aligned to three characters: an empty cell ends as three
    // blanks.
    TIxoStringGrid estadisticas = GridJugadores({{{1, "a"}, {5, "  3"}}, {{1, "b"}, {5, ""}}, {{1, "c"}, {5, "4,5"}}}, 21);
    // The padding tells the two empty cells apart: player b now has three blanks, while the spare
    // row is left untouched.
    OrdenarEstrellasAlineadas(estadisticas, 5, true);
    EXPECT_EQ(Columna(estadisticas, 5), (QStringList{"   ", "  3", "4,5", ""}));
}

TEST_F(Orden, ImportesConSigno)
{
    // The amounts hold grouping blanks and padding, and the order must follow their value with its
    // sign: -5 000 comes before -500, although its figure is larger.
    TIxoStringGrid grid = GridJugadores({{{1, "a"}, {10, "   1 000"}},
                                         {{1, "b"}, {10, "  -5 000"}},
                                         {{1, "c"}, {10, "    -500"}},
                                         {{1, "d"}, {10, "     200"}},
                                         {{1, "e"}, {10, "  12 000"}}},
                                        23);
    OrdenarNegativos(grid, 10, true);
    EXPECT_EQ(Columna(grid, 1), (QStringList{"b", "c", "d", "a", "e", ""}));
    // Sorts the same grid again without rebuilding it, which works because the first sort put the
    // amounts back as they were.
    OrdenarNegativos(grid, 10, false);
    EXPECT_EQ(Columna(grid, 1), (QStringList{"e", "a", "d", "c", "b", ""}));
    // Row 4 is c in the descending order, and its amount must have kept its sign and its leading
    // blanks.
    EXPECT_EQ(grid.Cells(10, 4), QStringLiteral("    -500"));
}

} // namespace
