// The Serie tab's opponents and best-team pages, driven as a user drives
// them with the form never shown: choosing an opponent, a damaged club beside
// readable ones, sorting the squad by a header click, one player's
// line-ups, and the best team of a round and of a season.

#include "league/ULiga.h"

#include "foundation/Ajustes.h"
#include "foundation/PartidosGuardados.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "support/ProgramFolder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QFrame>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds a series of eight clubs whose identifiers run from 1 to 8 and whose names are T1 to T8,
// so club k sits at position k - 1 in the list. Their results are identical. The current round is
// 2, the same value SetUp puts in the settings.
QByteArray Detalles()
{
    QByteArray xml = "<HattrickData><FileName>leaguedetails.xml</FileName><Version>1.4</Version><UserID>1</UserID>"
                     "<FetchedDate>x</FetchedDate><LeagueID>36</LeagueID><LeagueName>E</LeagueName><LeagueLevel>4</LeagueLevel>"
                     "<MaxLevel>8</MaxLevel><LeagueLevelUnitID>3621</LeagueLevelUnitID>"
                     "<LeagueLevelUnitName>IV.12</LeagueLevelUnitName><CurrentMatchRound>2</CurrentMatchRound>";
    for (int k = 1; k <= 8; ++k)
        xml += "<Team><TeamID>" + QByteArray::number(k) + "</TeamID><TeamName>T" + QByteArray::number(k)
               + "</TeamName><Matches>1</Matches><GoalsFor>1</GoalsFor><GoalsAgainst>0</GoalsAgainst><Points>3</Points></Team>";
    return xml + "</HattrickData>";
}

// Returns a whole season of 56 matches, numbered 1001 to 1056: four matches in each of 14 rounds.
// The score and date are the same throughout, since the tests look only at who plays whom and in
// which round.
QByteArray Fixtures()
{
    QByteArray xml = "<HattrickData><FileName>leaguefixtures.xml</FileName><Version>1.2</Version><UserID>1</UserID>"
                     "<FetchedDate>x</FetchedDate><LeagueLevelUnitID>3621</LeagueLevelUnitID>"
                     "<LeagueLevelUnitName>IV.12</LeagueLevelUnitName><Season>83</Season>";
    for (int n = 1; n <= 56; ++n) {
        // Gives the odd home clubs 1, 3, 5, 7 in turn, each against the next even club. For n = 1
        // it is 1, so match 1001 is T1 against T2; for n = 4 it is 7, T7 against T8; n = 5 starts
        // round 2 with T1 against T2 again.
        const int local = 2 * ((n - 1) % 4) + 1;
        xml += "<Match><MatchID>" + QByteArray::number(1000 + n) + "</MatchID><HomeTeam><HomeTeamID>"
               + QByteArray::number(local) + "</HomeTeamID><HomeTeamName>T" + QByteArray::number(local)
               + "</HomeTeamName></HomeTeam><AwayTeam><AwayTeamID>" + QByteArray::number(local + 1)
               + "</AwayTeamID><AwayTeamName>T" + QByteArray::number(local + 1)
               + "</AwayTeamName></AwayTeam><MatchDate>2024-01-06 20:00:00</MatchDate><HomeGoals>2</HomeGoals>"
                 "<AwayGoals>1</AwayGoals></Match>";
    }
    return xml + "</HattrickData>";
}

// Wraps player elements in the line-up document of one club. Both arguments go in unescaped, so
// they must already be well-formed XML. There is no XML declaration, which makes the text UTF-8 by
// default; accented names depend on that.
QByteArray Alineacion(const char* equipo, const char* jugadores)
{
    return QByteArray("<HattrickData><MatchType>1</MatchType><Team><TeamName>") + equipo + "</TeamName><Lineup>"
           + jugadores + "</Lineup></Team></HattrickData>";
}

// Each test gets its own program folder and form. The settings and the store of saved matches are
// shared by the process, so SetUp writes the settings afresh and the store is emptied both before
// and after a test.
class PaginasRivales : public testing::Test {
protected:
    void SetUp() override
    {
        carpeta.UsarIdiomaDistribuido();
        // The store is a single shared instance. Without emptying it, a line-up read by an earlier
        // test could stand in for the file of the same name written below.
        TPartidosGuardados::Instancia().Vaciar();
        // These must agree with the documents below: club 1 is one of the eight, season 83 is that
        // of the fixtures, and week 2 leaves round 1 as the latest one played.
        Ajustes().TeamID = QStringLiteral("1");
        Ajustes().Temporada = QStringLiteral("83");
        Ajustes().Semana = QStringLiteral("2");
        carpeta.Escribir(QStringLiteral("data/Xml/leagueDetails.xml"), Detalles());
        carpeta.Escribir(QStringLiteral("data/Xml/leagueFixtures.xml"), Fixtures());
        carpeta.Escribir(QStringLiteral("data/Xml/2/teamDetails.xml"),
                         "<HattrickData><User><Loginname>Segundo</Loginname><Name>hidden</Name></User><Team><TeamID>2</TeamID>"
                         "<TeamName>T2</TeamName><HomePage>https://example.org</HomePage></Team></HattrickData>");
        // The file order matches neither sort order the tests check. By wage, descending, it is
        // Alba, Bravo, Cruz. The forms 5, 12 and 7 tell numbers from text: compared as text, 7
        // would come first and 12 last in descending order.
        carpeta.Escribir(QStringLiteral("data/Xml/2/players.xml"),
                         "<HattrickData><Team><TeamName>T2</TeamName><PlayerList>"
                         "<Player><PlayerID>21</PlayerID><PlayerName>Bravo</PlayerName><Salary>3000</Salary><PlayerForm>5</PlayerForm></Player>"
                         "<Player><PlayerID>22</PlayerID><PlayerName>Alba</PlayerName><Salary>9000</Salary><PlayerForm>12</PlayerForm></Player>"
                         "<Player><PlayerID>23</PlayerID><PlayerName>Cruz</PlayerName><Salary>500</Salary><PlayerForm>7</PlayerForm></Player>"
                         "</PlayerList></Team></HattrickData>");
        // Team 3's squad is damaged.
        carpeta.Escribir(QStringLiteral("data/Xml/3/players.xml"), "<HattrickData><Team><PlayerList><Player>");
        // Round 1: both line-ups of 1001 (T1 against T2) in the own folder.
        carpeta.Escribir(QStringLiteral("data/Xml/1/Matches/Lineup/1001_1.xml"),
                         Alineacion("T1", "<Player><PlayerID>11</PlayerID><RoleID>100</RoleID><PlayerName>Uno</PlayerName>"
                                          "<RatingStars>4</RatingStars><Behaviour>0</Behaviour></Player>"));
        // The two ratings differ on purpose of telling them apart: the best-team pages are
        // expected to count 5.5, while the player's own table is expected to show 5.
        carpeta.Escribir(QStringLiteral("data/Xml/1/Matches/Lineup/1001_2.xml"),
                         Alineacion("T2", "<Player><PlayerID>21</PlayerID><RoleID>100</RoleID><PlayerName>Bravo</PlayerName>"
                                          "<RatingStars>5.5</RatingStars><RatingStarsEndOfMatch>5</RatingStarsEndOfMatch>"
                                          "<Behaviour>0</Behaviour></Player>"));
        // Created last, so whatever the form reads from its construction onwards finds the
        // settings and files in place.
        liga = std::make_unique<TFLiga>();
    }
    void TearDown() override
    {
        // The form goes before the store is emptied, so it never lives on beside a store cleared
        // under it.
        liga.reset();
        TPartidosGuardados::Instancia().Vaciar();
    }

    // Takes a zero-based position, so 1 chooses club 2 and 4 chooses club 5. The group must have
    // been filled by CompletarRivDatosGenerales first. The tests read the page straight after this
    // call.
    void Elegir(int indice) { liga->RadioGroupRivales->SetItemIndex(indice); }

    // Stands in for a header click by calling the view's mouse handler with the centre of the
    // header cell. The cell needs a real position, hence the pages are brought to the front, the
    // form is made wide and shown, and pending events are processed first. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    void ClicCabecera(TIxoStringGridView* vista, int col)
    {
        liga->PageControlEquipo->setCurrentWidget(liga->TabSheetRivales);
        liga->PageControlRivales->setCurrentWidget(liga->TabSheetJugadores);
        liga->resize(1600, 900);
        liga->show();
        QCoreApplication::processEvents();
        const QRect r = vista->CellRect(col, 0);
        ASSERT_FALSE(r.isEmpty());
        // Starting from -1 makes the checks below fail if MouseToCell finds no cell, as the header
        // row is 0 and could otherwise match by chance.
        int c = -1;
        int f = -1;
        vista->MouseToCell(r.center().x(), r.center().y(), c, f);
        ASSERT_EQ(c, col);
        ASSERT_EQ(f, 0);
        vista->OnMouseUp(Qt::LeftButton, {}, r.center().x(), r.center().y());
    }

    // Declared before the form, so that it is destroyed after it and the folder outlasts any use
    // the form makes of it.
    CarpetaProgramaTemporal carpeta;
    std::unique_ptr<TFLiga> liga;
};

TEST_F(PaginasRivales, ElegirRivalOrdenarYVerSusAlineaciones)
{
    liga->CompletarRivDatosGenerales();
    ASSERT_EQ(liga->RadioGroupRivales->Count(), 8);
    Elegir(1);
    EXPECT_EQ(liga->LabelTeam[0]->text(), QStringLiteral("T2"));
    // The file gives the manager's name as the word hidden, and the page must show the translated
    // text for it. Plain text format keeps QLabel from reading markup in downloaded values.
    EXPECT_EQ(liga->LabelUser[2]->text(), TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelHidden")));
    EXPECT_EQ(liga->LabelUser[2]->textFormat(), Qt::PlainText);
    // A reference to the live grid, so later checks see each new sort without fetching it again.
    // The expected 5 rows are the heading, three players and one spare row.
    const TIxoStringGrid& grid = liga->IxoStringGridJugadoresRival->Grid();
    // Chosen: sorted by wage, highest first.
    ASSERT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.Cells(ColRival::Nombre, 1), QStringLiteral("Alba"));
    EXPECT_EQ(grid.Cells(ColRival::Nombre, 3), QStringLiteral("Cruz"));
    // isHidden tells the label's own state. isVisible would be false here in either case, because
    // the form has not been shown yet.
    EXPECT_TRUE(liga->LabelAvisoRival->isHidden());

    // The first header click sorts descending, the next ascending; forms of
    // one and two digits sort as numbers.
    ClicCabecera(liga->IxoStringGridJugadoresRival, ColRival::Forma);
    EXPECT_EQ(grid.Cells(ColRival::Forma, 1), QStringLiteral("12"));
    EXPECT_EQ(grid.Cells(ColRival::Forma, 3), QStringLiteral("5"));
    ClicCabecera(liga->IxoStringGridJugadoresRival, ColRival::Forma);
    EXPECT_EQ(grid.Cells(ColRival::Forma, 1), QStringLiteral("5"));
    // A column that does not sort leaves the order and the direction.
    ClicCabecera(liga->IxoStringGridJugadoresRival, ColRival::IconoLesion);
    EXPECT_EQ(grid.Cells(ColRival::Forma, 1), QStringLiteral("5"));
    // By these expectations the flag is false while the rows stand in ascending order, so it must
    // not be read as the order now on screen.
    EXPECT_FALSE(OrdenAscendenteLiga);

    // Bravo (row 1 now) played in the own club's stored match.
    liga->JugadorRivalRendimiento(QStringLiteral("2"), QStringLiteral("21"), QStringLiteral("Bravo"));
    const TIxoStringGrid& rendimiento = liga->IxoStringGridJugadorRivalRendimiento->Grid();
    EXPECT_EQ(liga->Panel3->text(), QStringLiteral("Bravo"));
    // The file name joins match and club: match 1001, club 2. The line-up is found although it
    // lies in the own club's folder, not in club 2's.
    EXPECT_EQ(rendimiento.Cells(0, 1), QStringLiteral("1001_2.xml"));
    EXPECT_EQ(rendimiento.Cells(3, 1), QStringLiteral("Keeper"));
    EXPECT_EQ(rendimiento.Cells(5, 1), QStringLiteral("5"));

    // A club whose squad is damaged says so; the next choice works again.
    Elegir(2);
    EXPECT_FALSE(liga->LabelAvisoRival->isHidden());
    EXPECT_TRUE(liga->LabelAvisoRival->text().contains(QStringLiteral("players.xml")));
    // No players leaves 2 rows, the heading and one empty row, against 3 + 2 = 5 for a readable
    // squad.
    EXPECT_EQ(liga->IxoStringGridJugadoresRival->Grid().RowCount(), 2);
    Elegir(1);
    EXPECT_TRUE(liga->LabelAvisoRival->isHidden());
    EXPECT_EQ(liga->IxoStringGridJugadoresRival->Grid().RowCount(), 5);
}

TEST_F(PaginasRivales, MejorEquipoDeLaRondaYDeLaTemporada)
{
    liga->EntrarMejorEquipo();
    EXPECT_EQ(liga->ComboBoxTemporada->currentText(), QStringLiteral("83"));
    EXPECT_EQ(liga->ComboBoxSemana->currentText(), QStringLiteral("01")); // week 2: the first round
    EXPECT_TRUE(liga->LabelPartido[0][0]->font().bold());
    EXPECT_FALSE(liga->LabelPartido[1][0]->font().bold());
    // A round has four matches and so eight line-ups; only the two of match 1001 are stored.
    EXPECT_TRUE(liga->Semana.Encontrados->text().endsWith(QStringLiteral(":   2 of 8")));
    // Bravo's 5.5 beats Uno's 4 in goal.
    EXPECT_EQ(liga->Semana.Nombres[HPortero]->text(), QStringLiteral("Bravo"));
    EXPECT_EQ(liga->Temporada.Nombres[HPortero]->text(), QStringLiteral("Bravo"));
    // Round 1 is the only round with line-ups, so the season's keeper was chosen once and the text
    // takes the singular.
    EXPECT_EQ(liga->Temporada.Veces[HPortero]->text(), QStringLiteral("1 time"));
    // With a single slot filled, the total equals the keeper's 5.5 stars. Either decimal separator
    // is accepted because it can vary with the locale.
    EXPECT_TRUE(liga->Temporada.Total->text().endsWith(QStringLiteral("  5.5"))
                || liga->Temporada.Total->text().endsWith(QStringLiteral("  5,5")));

    // 5-3-2: the only central-defender choice is 3, written to the ini.
    liga->RadioGroupFormacion->SetItemIndex(5);
    EXPECT_EQ(liga->RadioGroupDCs->Items(), QStringList{QStringLiteral("3")});
    EXPECT_EQ(IniPrograma->ReadString(QStringLiteral("Liga"), QStringLiteral("DCs"), QString()), QStringLiteral("3"));
    // Five defenders need the slot HDL2, while two forwards leave the third forward's slot unused.
    EXPECT_FALSE(liga->Semana.Paneles[HDL2]->isHidden());
    EXPECT_TRUE(liga->Semana.Paneles[HDelantero3]->isHidden());
}

TEST_F(PaginasRivales, ClubSinPlantillaTrasUnoConPlantilla)
{
    // Club 2's folder also holds a line-up of club 12, whose name merely
    // contains the digit 2.
    carpeta.Escribir(QStringLiteral("data/Xml/2/Matches/Lineup/2001_12.xml"),
                     Alineacion("T12", "<Player><PlayerID>21</PlayerID><RoleID>100</RoleID><PlayerName>Bravo</PlayerName>"
                                       "<RatingStars>1</RatingStars><Behaviour>0</Behaviour></Player>"));
    liga->CompletarRivDatosGenerales();
    Elegir(1);
    EXPECT_EQ(liga->LabelTotalJugadores->text(), QStringLiteral("3"));
    EXPECT_FALSE(liga->LabelMediaForma->text().isEmpty());
    liga->JugadorRivalRendimiento(QStringLiteral("2"), QStringLiteral("21"), QStringLiteral("Bravo"));
    const TIxoStringGrid& rendimiento = liga->IxoStringGridJugadorRivalRendimiento->Grid();
    // Only 1001_2.xml is club 2's: 2001_12.xml is club 12's.
    EXPECT_EQ(rendimiento.RowCount(), 2);
    EXPECT_EQ(rendimiento.Cells(0, 1), QStringLiteral("1001_2.xml"));

    // Club 5 has no squad stored: no totals, and the line-ups of club 2's
    // player are gone.
    Elegir(4);
    EXPECT_EQ(liga->IxoStringGridJugadoresRival->Grid().RowCount(), 2);
    // Club 2 filled these labels a moment ago, so a page that merely skipped a missing squad would
    // still show its totals here.
    for (QLabel* l : {liga->LabelTotalJugadores, liga->LabelTotalTSI, liga->LabelMediaTSI, liga->LabelTotalSalario,
                      liga->LabelMediaSalario, liga->LabelMediaForma, liga->LabelMediaExperiencia, liga->LabelMediaEdad})
        EXPECT_TRUE(l->text().isEmpty()) << l->text().toStdString();
    EXPECT_TRUE(rendimiento.Cells(0, 1).isEmpty());
    EXPECT_EQ(liga->Panel3->text(), QStringLiteral("----"));
}

TEST_F(PaginasRivales, MejorEquipoSinAlineacionesTitulosYNombresLargos)
{
    // A keeper of the own club with a long name and the best stars.
    carpeta.Escribir(QStringLiteral("data/Xml/1/Matches/Lineup/1001_1.xml"),
                     Alineacion("T1", "<Player><PlayerID>11</PlayerID><RoleID>100</RoleID>"
                                      "<PlayerName>Bartolomé Maximiliano de la Santísima Trinidad</PlayerName>"
                                      "<RatingStars>7</RatingStars><Behaviour>0</Behaviour></Player>"));
    // The file just written replaces the 1001_1.xml from SetUp; emptying the store makes the pages
    // read the new one. Its keeper has 7 stars and so beats Bravo's 5.5.
    TPartidosGuardados::Instancia().Vaciar();
    liga->EntrarMejorEquipo();
    // Elided at the end, whole in the tooltip.
    const QString nombre = liga->Semana.Nombres[HPortero]->text();
    EXPECT_TRUE(nombre.startsWith(QStringLiteral("Bartolomé"))) << nombre.toStdString();
    // 0x2026 is the single ellipsis character that Qt puts where it cuts a text, not three dots.
    EXPECT_TRUE(nombre.endsWith(QChar(0x2026))) << nombre.toStdString();
    EXPECT_TRUE(liga->Semana.Nombres[HPortero]->toolTip().contains(QStringLiteral("Trinidad")));
    // The titles stand clear of every slot.
    for (TFLiga::TCampoMejor* campo : {&liga->Semana, &liga->Temporada})
        for (QFrame* panel : campo->Paneles)
            EXPECT_FALSE(campo->Titulo->geometry().intersects(panel->geometry()));

    // Typing in the round selector changes nothing.
    const QString ronda = liga->ComboBoxSemana->currentText();
    // A QComboBox that cannot be edited normally jumps to the next item starting with the typed
    // key. With rounds written as two digits, 1 could move from 01 to 10 and change the team
    // shown.
    QTest::keyClick(liga->ComboBoxSemana, Qt::Key_1);
    QTest::keyClick(liga->ComboBoxTemporada, Qt::Key_8);
    EXPECT_EQ(liga->ComboBoxSemana->currentText(), ronda);
    EXPECT_EQ(liga->Semana.Nombres[HPortero]->text(), nombre);

    // Round 2 has no stored line-up: the page says so.
    liga->ComboBoxSemana->setCurrentIndex(1);
    // Setting the index from code does not emit activated, the signal of a user's own choice, so
    // the test calls the handler itself. Index 1 is round 2, matches 1005 to 1008.
    liga->ComboBoxSemanaChange();
    EXPECT_EQ(liga->Semana.Aviso->text(), QStringLiteral("No line-up of this round is stored."));
    EXPECT_TRUE(liga->Semana.Nombres[HPortero]->text().isEmpty());
}

TEST_F(PaginasRivales, TablaDeLaPlantillaSinTitulosVacios)
{
    // Every shown column but the stars (whose heading is a picture) has a
    // heading.
    const TIxoStringGrid& grid = liga->IxoStringGridJugadoresRival->Grid();
    for (int col = 0; col < grid.ColCount(); ++col) {
        // A width of 0 marks a column that is not shown, and such a column may go without a
        // heading. No opponent has been chosen, so the headings must be there from the form's
        // creation.
        if (liga->IxoStringGridJugadoresRival->ColWidths(col) > 0 && col != ColRival::Estrellas) {
            EXPECT_FALSE(grid.Cells(col, 0).isEmpty()) << col;
        }
    }
}

} // namespace
