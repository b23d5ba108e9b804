// What the National team tab reads from the national documents: the details
// and trainer panel, the next match, the last matches, the players in the
// snapshot layout, the totals and the home-page check.

#include "ApoyoSeleccion.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/DecimalSeparator.h"
#include "squad/SeleccionDatos.h"
#include "squad/UEquipo.h"

#include <gtest/gtest.h>

namespace {

using seleccion::Documento;

// Fixture for the tests that read documents from disk. gtest builds a new one for each TEST_F, so
// a document written by one test is never there for the next; the plain TEST cases further down
// need no folder.
class SeleccionDatosTest : public testing::Test {
protected:
    // The language has to be in place before the body runs, because the readers turn levels and
    // match types into words and the expectations are the English ones, such as "solid" for level
    // 7.
    void SetUp() override { seleccion::UsarIdiomaDistribuido(carpeta, QStringLiteral("English")); }

    // Returns the full path of what it wrote, so a call can stand where a reader expects a file
    // name. The folder prefix must stay the same in both lines, or the path returned would name a
    // file that was never written.
    QString Escribir(const QString& nombre, const QByteArray& contenido)
    {
        carpeta.Escribir(QStringLiteral("data/Xml/NationalTeam/") + nombre, contenido);
        return carpeta.Archivo(QStringLiteral("data/Xml/NationalTeam/") + nombre);
    }

    CarpetaProgramaTemporal carpeta;
};

// Levels run from 0 to 20 so that both ends of the scale are read. Experience451 is left out and
// Experience532 holds a letter: two different ways for a formation to have no usable level.
const char* const kDetalles = "<Team>\r\n<TeamID>3186</TeamID>\r\n<TeamName>Andorra</TeamName>\r\n"
                              "<NationalCoach><NationalCoachUserID>900001</NationalCoachUserID>"
                              "<NationalCoachLoginname>DemoManager</NationalCoachLoginname></NationalCoach>\r\n"
                              "<League><LeagueID>105</LeagueID><LeagueName>Andorra</LeagueName></League>\r\n"
                              "<HomePage>https://example.org/nt</HomePage>\r\n"
                              "<Experience433>5</Experience433><Experience352>20</Experience352>"
                              "<Experience532>x</Experience532><Experience343>0</Experience343>"
                              "<Experience541>9</Experience541>\r\n"
                              "<Morale>6</Morale><SelfConfidence>5</SelfConfidence>"
                              "<SupportersPopularity>4</SupportersPopularity><FanClubSize>1234</FanClubSize>"
                              "<Rank>112</Rank>\r\n</Team>\r\n";

TEST_F(SeleccionDatosTest, DetailsAndTrainerShowTheirNamesAndAMissingFormationIsLevelThree)
{
    const QString detalles = Escribir(QStringLiteral("NTDetails.xml"), Documento(kDetalles));
    const QString entrenador = Escribir(
        QStringLiteral("NTTrainer.xml"),
        Documento("<Player><PlayerID>920101</PlayerID><FirstName>Joan</FirstName><LastName>Entrenador</LastName>"
                  "<Leadership>8</Leadership><TrainerData><TrainerType>2</TrainerType>"
                  "<TrainerSkill>7</TrainerSkill></TrainerData></Player>\r\n"));
    // The two documents are read in one call but are independent: the next test passes a broken
    // first one and still gets the trainer from the second.
    const TDatosSeleccion d = LeerDatosSeleccion(detalles, entrenador);
    EXPECT_EQ(d.Equipo, "Andorra");
    EXPECT_EQ(d.EquipoID, "3186");
    EXPECT_EQ(d.Seleccionador, "DemoManager");
    EXPECT_EQ(d.Ranking, "112");
    EXPECT_EQ(d.Web, "https://example.org/nt");
    // The document carries league 105 and no country id, so the 101 expected here cannot be a
    // plain copy of a field.
    EXPECT_EQ(d.Bandera, 101); // Andorra's row of the country table
    // Spirit, confidence and supporters show the word with its number in brackets, while the
    // formations and the trainer's levels below show the word alone.
    EXPECT_EQ(d.Espiritu, "content (6)");
    EXPECT_EQ(d.Confianza, "strong (5)");
    // 4-3-3 level 5; 4-5-1 missing and 5-3-2 not a number count as 3; 3-4-3
    // level 0; 5-4-1 level 9.
    const std::array<QString, 6> formaciones = {"inadequate", "poor", "divine", "poor", "non-existent", "formidable"};
    EXPECT_EQ(d.Formaciones, formaciones);
    EXPECT_EQ(d.Aficionados, "disappointed (4)");
    EXPECT_EQ(d.SociosClub, "1 234");
    // This trainer has no PlayerName, so the name is put together from FirstName and LastName with
    // a blank between; the next test gives PlayerName instead and expects the same text.
    EXPECT_EQ(d.EntrenadorNombre, "Joan Entrenador");
    EXPECT_EQ(d.EntrenadorLiderazgo, "excellent");
    EXPECT_EQ(d.EntrenadorNivel, "solid");
    EXPECT_EQ(d.EntrenadorTipo, "Balanced");
}

TEST_F(SeleccionDatosTest, MissingOrBrokenDocumentsLeaveThePanelAtItsEmptyTexts)
{
    // A default-constructed panel serves as the reference further down, so those comparisons hold
    // even if the empty texts are changed.
    const TDatosSeleccion vacio;
    const TDatosSeleccion sinNada = LeerDatosSeleccion(carpeta.Archivo(QStringLiteral("nada.xml")),
                                                       carpeta.Archivo(QStringLiteral("nada2.xml")));
    EXPECT_EQ(sinNada.Equipo, "----");
    EXPECT_EQ(sinNada.Web, "----");
    EXPECT_EQ(sinNada.EquipoID, "");
    // -1 stands for no flag, since 0 and above could be a row.
    EXPECT_EQ(sinNada.Bandera, -1);
    EXPECT_EQ(sinNada.EntrenadorNombre, "");

    // A truncated details document shows nothing of it; a trainer type that
    // is no number leaves only that field empty.
    const QString roto = Escribir(QStringLiteral("U20Details.xml"), QByteArray(Documento(kDetalles)).left(120));
    const QString entrenador = Escribir(
        QStringLiteral("U20Trainer.xml"),
        Documento("<Player><PlayerName>Joan Entrenador</PlayerName><Leadership>x</Leadership>"
                  "<TrainerData><TrainerType></TrainerType><TrainerSkill>7</TrainerSkill></TrainerData></Player>"));
    const TDatosSeleccion d = LeerDatosSeleccion(roto, entrenador);
    // Cut at 120 bytes the document never closes its root element, so it is not well-formed XML
    // and its fields keep their defaults, even those that stood before the cut.
    EXPECT_EQ(d.Equipo, vacio.Equipo);
    EXPECT_EQ(d.Formaciones, vacio.Formaciones);
    EXPECT_EQ(d.EntrenadorNombre, "Joan Entrenador");
    // A leadership that is no number counts as level 0, unlike a formation, where the same input
    // counts as 3.
    EXPECT_EQ(d.EntrenadorLiderazgo, "non-existent");
    EXPECT_EQ(d.EntrenadorNivel, "solid");
    EXPECT_EQ(d.EntrenadorTipo, "");
}

// Builds one match element. The team names are "T" plus the id, so "3190" plays as "T3190". The
// goals come as "1-2"; without them the goal elements are left out, as for a match still to be
// played.
QByteArray Partido(const char* id, const char* local, const char* visitante, const char* fecha, const char* tipo,
                   const char* estado, const char* goles = nullptr)
{
    // The chain starts from a QByteArray because two plain char pointers cannot be added; from
    // there on each + appends.
    QByteArray m = QByteArray("<Match><MatchID>") + id + "</MatchID><HomeTeam><HomeTeamID>" + local
                   + "</HomeTeamID><HomeTeamName>T" + local + "</HomeTeamName></HomeTeam><AwayTeam><AwayTeamID>"
                   + visitante + "</AwayTeamID><AwayTeamName>T" + visitante
                   + "</AwayTeamName></AwayTeam><MatchDate>" + fecha + "</MatchDate><MatchType>" + tipo
                   + "</MatchType>";
    // Goals are taken by position, characters 0 and 2 of "1-2", so each side can have one digit
    // only: "10-2" would give 1 and 0.
    if (goles != nullptr)
        m += QByteArray("<HomeGoals>") + goles[0] + "</HomeGoals><AwayGoals>" + goles[2] + "</AwayGoals>";
    return m + "<Status>" + estado + "</Status></Match>\r\n";
}

QByteArray Partidos(const QByteArray& lista)
{
    // The joined bytes are a temporary that lives to the end of the full expression, so the
    // pointer from constData() stays valid while Documento runs.
    return Documento(("<Team><TeamID>3186</TeamID><MatchList>\r\n" + lista + "</MatchList></Team>\r\n").constData());
}

// The list stands in the order 11, 13, 12, 14, with finished and upcoming matches mixed, so both
// readers have to go by Status and not by position.
TEST_F(SeleccionDatosTest, NextMatchIsTheFirstUpcomingOneAndLastMatchesAreFinishedOnesNewestFirst)
{
    const QString archivo = Escribir(
        QStringLiteral("NTMatches.xml"),
        Partidos(Partido("11", "3190", "3186", "2024-02-16 19:00:00", "12", "FINISHED", "1-2")
                 + Partido("13", "3186", "3014", "2024-03-08 19:00:00", "10", "UPCOMING")
                 + Partido("12", "3186", "3017", "2024-02-23 19:00:00", "10", "FINISHED", "0-0")
                 + Partido("14", "3004", "3186", "2024-03-01 19:00:00", "11", "UPCOMING")));
    const TProximoPartido proximo = LeerProximoPartido(archivo);
    // First means first in the document: match 14 is upcoming too and is played a week earlier, on
    // 1 March, yet 13 is expected because it is listed before it.
    EXPECT_EQ(proximo.MatchID, "13");
    EXPECT_EQ(proximo.Fecha, "2024-03-08 19:00:00");
    EXPECT_EQ(proximo.Tipo, "National teams match (normal rules)");

    // The grid starts with more rows than the result needs and an old text in row 3, which ends up
    // as the empty last row and must be cleared.
    TIxoStringGrid grid(ColUltimosPartidos::Columnas, 5, 0, 1);
    grid.SetCells(5, 3, QStringLiteral("left over"));
    CompletarUltimosPartidos(grid, archivo);
    // Four rows are the header, the two finished matches and one empty row. ASSERT stops the test
    // here, since the loop below reads row 3.
    ASSERT_EQ(grid.RowCount(), 4);
    // One text per column, so a column added to the grid needs an entry in both lists, or the loop
    // below reads past their end. The date loses its time, and the type appears both as its code
    // and in words.
    const QStringList nuevo = {"3186", "12", "3186", "3017", "2024-02-23", "T3186 - T3017", "0 - 0", "10",
                               "National teams match (normal rules)", ""};
    const QStringList viejo = {"3186", "11", "3190", "3186", "2024-02-16", "T3190 - T3186", "1 - 2", "12",
                               "National teams friendly", ""};
    for (int col = 0; col < ColUltimosPartidos::Columnas; ++col) {
        EXPECT_EQ(grid.Cells(col, 1), nuevo[col]) << col;
        EXPECT_EQ(grid.Cells(col, 2), viejo[col]) << col;
        EXPECT_EQ(grid.Cells(col, 3), "") << col;
    }
}

TEST_F(SeleccionDatosTest, MatchesWithoutListOrFileLeaveNoMatch)
{
    TIxoStringGrid grid(ColUltimosPartidos::Columnas, 4, 0, 1);
    // A stale match id in the first data row: the first pass of the loop has to remove it, or the
    // tab would go on showing another team's match.
    grid.SetCells(1, 1, QStringLiteral("99"));
    for (const QString& archivo : {Escribir(QStringLiteral("U20Matches.xml"), Partidos("")),
                                   carpeta.Archivo(QStringLiteral("none.xml"))}) {
        CompletarUltimosPartidos(grid, archivo);
        // With no match the grid keeps two rows, the header and an empty one, and never shrinks to
        // the header alone.
        EXPECT_EQ(grid.RowCount(), 2);
        EXPECT_EQ(grid.Cells(1, 1), "");
        EXPECT_EQ(LeerProximoPartido(archivo).MatchID, "");
    }
}

TEST_F(SeleccionDatosTest, PlayersReaderWritesTheSnapshotLayout)
{
    // Salaries are divided by this global: 264005 / 10 = 26400.5, which is shown rounded up as 26
    // 401.
    FactorMoneda = 10;
    const QString archivo = Escribir(
        QStringLiteral("NTPlayers.xml"),
        Documento("<Players>\r\n"
                  "<Player><PlayerID>1</PlayerID><PlayerName>Ana  Uno</PlayerName><PlayerNumber>7</PlayerNumber>"
                  "<Age>27</Age><AgeDays>5</AgeDays><CountryID>101</CountryID><InjuryLevel>-1</InjuryLevel>"
                  "<PlayerForm>6</PlayerForm><Experience>9</Experience><StaminaSkill>7</StaminaSkill>"
                  "<KeeperSkill>12</KeeperSkill><TSI>3210</TSI><Salary>264005</Salary><Agreeability>2</Agreeability>"
                  "<Aggressiveness>9</Aggressiveness><Honesty></Honesty><Leadership>5</Leadership>"
                  "<TrainerData><TrainerType>1</TrainerType><TrainerSkill>6</TrainerSkill></TrainerData>"
                  "<OwningTeam><TeamName>Club A</TeamName></OwningTeam><LeagueGoals>not Available</LeagueGoals>"
                  "<CareerGoals>1234</CareerGoals></Player>\r\n"
                  "<Player><PlayerID>2</PlayerID><PlayerName>Bea</PlayerName><PlayerNumber>100</PlayerNumber>"
                  "<Age>22</Age></Player>\r\n"
                  "<Player><PlayerID>3</PlayerID><PlayerName>Cris</PlayerName><PlayerNumber>12</PlayerNumber><Age>19</Age>"
                  "</Player>\r\n"
                  "<Player><PlayerID>2</PlayerID><PlayerName>Bea Dos</PlayerName></Player>\r\n"
                  "</Players>\r\n"));
    // Row 5 lies beyond the five rows the new list needs, so the old player can only disappear by
    // the grid shrinking.
    TIxoStringGrid grid(ColSeleccion::Columnas, 6, 2, 1);
    grid.SetCells(1, 5, QStringLiteral("an old player"));
    LeerJugadoresSeleccion(grid, archivo);
    // Put back before the first ASSERT, which leaves the test at once when it fails; later tests
    // would then read their salaries with the factor 10.
    FactorMoneda = 1;
    ASSERT_EQ(grid.RowCount(), 5); // header, three players, the empty row
    struct Caso {
        int col;
        int fila;
        const char* texto;
    };
    // The repeated player 2 replaces his row and is not merged with it: the repeat has no Age, so
    // the 22 read earlier is gone and cell 4,2 is empty. The number 100 gives "[]", and the
    // aggressiveness of 9 gives "-".
    const Caso casos[] = {
        {0, 1, "07"}, {0, 2, "[]"}, {0, 3, "12"},           // numbers
        {1, 1, "Ana Uno"}, {1, 2, "Bea Dos"},              // two blanks become one; the repeat overwrites
        {2, 1, "101"}, {4, 1, "27;005"}, {4, 3, "19"}, {4, 2, ""},      // age with and without days
        {11, 1, "      -1"}, {16, 1, "6"}, {17, 1, "9"}, {18, 1, "7"}, {22, 1, "12"},
        {26, 1, "       3 210"}, {27, 1, "     26 401"}, // grouped, two leading blanks fewer
        {33, 1, "pleasant guy"}, {34, 1, "-"}, {35, 1, "infamous"}, // empty counts as 0
        {36, 1, "Club A"}, {37, 1, "inadequate"}, {38, 1, "passable"}, {39, 1, "Offensive"},
        {38, 2, ""}, {39, 2, ""},                           // no trainer data
        {41, 1, "-"}, {44, 1, "1 234"},
        {46, 1, "1"}, {47, 1, "2"}, {47, 2, "1"}, {47, 3, "2"},
        {1, 4, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(grid.Cells(c.col, c.fila), QString::fromUtf8(c.texto)) << c.col << "," << c.fila;

    // A missing document empties the grid: another team's players never
    // stay on display.
    LeerJugadoresSeleccion(grid, carpeta.Archivo(QStringLiteral("none.xml")));
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(1, 1), "");
}

TEST_F(SeleccionDatosTest, TotalsIgnoreChangeMarksAndNeedPlayers)
{
    TIxoStringGrid grid(ColSeleccion::Columnas, 2, 2, 1);
    // A grid with just the header and the empty row has no players, and then all eight texts are
    // empty, with no "0" and no division by zero.
    EXPECT_EQ(TotalesJugadores(grid), (std::array<QString, 8>{}));
    // Five rows for three players: the last one stays empty and must not be counted, or the
    // averages would be divided by 4.
    grid.SetRowCount(5);
    const char* const filas[3][5] = {
        // TSI, salary, form, experience, age
        {"   1 500 +200", "  10 000", "6 +1", "9", "27;005"},
        {"   2 000", "  20 001 -50", "7", "11 -1", "30;100"},
        {"     999", "   5 000", "5", "4", "19"},
    };
    for (int f = 0; f < 3; ++f)
        for (int k = 0; k < 5; ++k)
            grid.SetCells(std::array{26, 27, 16, 17, 4}[size_t(k)], f + 1, QString::fromLatin1(filas[f][k]));
    // TSI 4 499 (average 1 499.67 → 1 499), salary 35 001 (11 667), form
    // 18 / 3, experience 24 / 3, age 76 / 3 = 25.33.
    FijarSeparadorDecimal(QLatin1Char(','));
    // The mark after a number is left out: "1 500 +200" adds 1 500, not 1 700. The average TSI
    // drops its fraction, whereas the average salary is rounded.
    const std::array<QString, 8> esperado = {"3", "4 499", "1 499", "35 001", "11 667", "6,0", "8,0", "25,3"};
    EXPECT_EQ(TotalesJugadores(grid), esperado);
    // The separator is shared by the whole program, so it is reset for the tests that follow.
    // EXPECT_EQ carries on after a failure, so this line is reached either way.
    FijarSeparadorDecimal(QChar());
}

TEST(SeleccionTotales, AverageSalaryIsRoundedOnceToTheNearest)
{
    // The Serie tab's summary rounds the same average to the nearest: 10 000
    // and 20 001 average 15 000.5, shown 15 001 on both tabs, not 15 000.
    TIxoStringGrid grid(ColSeleccion::Columnas, 4, 2, 1);
    // Rows 1 and 2 count as players although only their salary is filled: 30 001 / 2 = 15 000.5.
    grid.SetCells(27, 1, QStringLiteral("  10 000"));
    grid.SetCells(27, 2, QStringLiteral("  20 001"));
    EXPECT_EQ(TotalesJugadores(grid)[3], QStringLiteral("30 001"));
    EXPECT_EQ(TotalesJugadores(grid)[4], QStringLiteral("15 001"));
    // Below the half it goes down.
    grid.SetCells(27, 2, QStringLiteral("  20 000"));
    EXPECT_EQ(TotalesJugadores(grid)[4], QStringLiteral("15 000"));
}

// A cell without a leading number gives -1, which keeps it apart from "0", a real level. The mark
// after the number is ignored and not added: "7 +1" is 7.
TEST(SeleccionNiveles, LevelCellsGiveTheirLevelEvenWithAChangeMark)
{
    const std::pair<const char*, int> casos[] = {{"7 +1", 7}, {"12 -1", 12}, {"0", 0}, {" 9", 9}, {"20", 20},
                                                 {"", -1},    {"xx", -1},    {"-", -1}};
    for (const auto& [celda, nivel] : casos)
        EXPECT_EQ(NivelCelda(QString::fromLatin1(celda)), nivel) << celda;
}

TEST(SeleccionWeb, OnlyWebAddressesAreOpened)
{
    const std::pair<const char*, bool> casos[] = {
        {"http://example.org/nt", true}, {"https://example.org", true},   {" HTTPS://Example.org/x ", true},
        {"mailto:coach@example.org", false}, {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"example.org", false},          {"----", false},                  {"http://", false}};
    for (const auto& [direccion, abre] : casos)
        EXPECT_EQ(EsPaginaWeb(QString::fromLatin1(direccion)), abre) << direccion;
}

} // namespace

namespace {

// Compared as text "12 -1" would come before "7", so the expected order shows that numbers are
// compared. The header, the player without a number and the empty last row keep their places in
// both directions.
TEST(SeleccionOrden, PlayersSortByTheNumberAtTheStartOfTheirCells)
{
    TIxoStringGrid grid(ColSeleccion::Columnas, 6, 2, 1);
    grid.SetCells(1, 0, QStringLiteral("Name"));
    const char* const filas[4][2] = {{"Ana", "7"}, {"Bea", "12 -1"}, {"Cris", ""}, {"Dani", "9 +1"}};
    for (int f = 0; f < 4; ++f) {
        grid.SetCells(1, f + 1, QLatin1String(filas[f][0]));
        grid.SetCells(17, f + 1, QLatin1String(filas[f][1]));
    }
    // Reads the grid anew at each call. Name and level are joined, so a sort that moved one column
    // without the other would show up as a wrong pair.
    const auto nombres = [&] {
        QStringList n;
        for (int fila = 0; fila < grid.RowCount(); ++fila)
            n << grid.Cells(1, fila) + QLatin1Char('=') + grid.Cells(17, fila);
        return n;
    };
    OrdenarPorNumero(grid, 17, true);
    EXPECT_EQ(nombres(), (QStringList{"Name=", "Ana=7", "Dani=9 +1", "Bea=12 -1", "Cris=", "="}));
    // Turning the order round is not a plain reversal: the three with numbers swap, but Cris,
    // whose cell is empty, still follows them.
    OrdenarPorNumero(grid, 17, false);
    EXPECT_EQ(nombres(), (QStringList{"Name=", "Bea=12 -1", "Dani=9 +1", "Ana=7", "Cris=", "="}));
}

} // namespace
