// Merging a youth players document into the academy's players and limits
// tables: new, kept and former players, the levels, and the documents that
// are refused.

#include "youth/FusionJuveniles.h"

#include "youth/ColumnasAcademia.h"

#include "foundation/IxoStringGrid.h"
#include "platform/Clock.h"
#include "platform/XmlDocument.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The country is handed over by name, and the first test expects the table to hold it as "35".
const QString kPais = QStringLiteral("España");
// Jugador gives this team to its players unless told otherwise, and Fusionar names it as the
// academy, so a plain call is accepted. A refusal test has to pass another team.
const QString kCantera = QStringLiteral("900301");

// A youth player element; skills given as (element, text) pairs.
QString Jugador(const QString& id, const QString& nombre, const QString& numero, const QString& edad,
                const QString& dias, const QString& habilidades = QString(), const QString& equipo = kCantera)
{
    // The placeholders follow the element order, not the parameter order: numero is the third
    // parameter but fills %5, after the age and days. All seven texts go in through one arg call,
    // so a percent sign inside a value is not taken for a placeholder.
    return QStringLiteral("<YouthPlayer><YouthPlayerID>%1</YouthPlayerID><FirstName>%2</FirstName><NickName />"
                          "<LastName>Demo</LastName><Age>%3</Age><AgeDays>%4</AgeDays>"
                          "<ArrivalDate>2011-03-26 14:00:00</ArrivalDate><PlayerNumber>%5</PlayerNumber>"
                          "<Specialty>2</Specialty><PlayerSkills>%6</PlayerSkills>"
                          "<OwningYouthTeam><YouthTeamID>%7</YouthTeamID></OwningYouthTeam></YouthPlayer>")
        .arg(id, nombre, edad, dias, numero, habilidades, equipo);
}

// The extra text lands beside FileName, ahead of the list, which lets a test give the document a
// youth team id of its own. Both texts are inserted as raw XML, so they must be well formed.
void Cargar(XmlDocument& documento, const QString& jugadores, const QString& extra = QString())
{
    documento.LoadFromText(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData>"
                                          "<FileName>youthplayerlist.xml</FileName>%1<PlayerList>%2</PlayerList>"
                                          "</HattrickData>")
                               .arg(extra, jugadores));
}

// Each test gets fresh tables of one blank row. Calls of Fusionar within one test share them, as
// successive downloads of one academy would.
class FusionJuvenilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Birthdays and birth dates are counted from today, so the expected dates below hold only
        // with the clock fixed at this day.
        FijarReloj(QDateTime(QDate(2011, 5, 1), QTime(12, 0)));
        jugadores.Encryption = false;
        limites.Encryption = false;
    }
    // The clock is set through a free function and is no member of the fixture, so the day fixed
    // in SetUp has to be replaced here or it could reach later tests.
    void TearDown() override { FijarReloj(QDateTime()); }

    // The document is new on each call while the tables persist. What a second call finds in them
    // is what the first one left.
    TResultadoFusion Fusionar(const QString& lista, const QString& extra = QString())
    {
        XmlDocument documento;
        Cargar(documento, lista, extra);
        return FusionarJugadoresJuveniles(documento, kCantera, kPais, jugadores, limites);
    }
    QString J(int col, int fila) const { return jugadores.Cells(col, fila); }

    TIxoStringGrid jugadores{ColAcademia::Columnas, 1, 0, 0};
    TIxoStringGrid limites{ColLimites::Columnas, 1, 0, 0};
};

TEST_F(FusionJuvenilesTest, FirstDocumentAddsEveryPlayerInOrderWithHisData)
{
    // Three edge values are in this list: number 100, which stands for no number, 0 days, and 111
    // days, the last day of a game year.
    const TResultadoFusion r = Fusionar(Jugador("11", "Ana", "7", "16", "20") + Jugador("12", "Bea", "100", "15", "0")
                                        + Jugador("13", "Cris", "21", "17", "111"));
    EXPECT_TRUE(r.rechazo.isEmpty());
    EXPECT_EQ(r.nuevos, 3);
    EXPECT_EQ(r.antiguos, 0);
    // Three players and the blank row that stays at the end: the table began with one row and grew
    // by one for each player.
    ASSERT_EQ(jugadores.RowCount(), 4);
    EXPECT_EQ(J(ColAcademia::Id, 0), "11");
    // First and last name are joined by a single blank; the empty NickName leaves no gap.
    EXPECT_EQ(J(ColAcademia::Nombre, 0), "Ana Demo");
    EXPECT_EQ(J(ColAcademia::Pais, 0), "35"); // España
    EXPECT_EQ(J(ColAcademia::Numero, 0), "7");
    // 16 years 20 days on 2011-05-01: next birthday 92 days on, born 1812
    // days earlier; arrival 2011-03-26 is week 2 of season 33 in Spain.
    EXPECT_EQ(J(ColAcademia::Cumpleanos, 0), "2011-08-01");
    // 16 years of 112 days and 20 days more are 16 * 112 + 20 = 1812 days before the fixed day.
    EXPECT_EQ(J(ColAcademia::Nacimiento, 0), "2006-05-15");
    EXPECT_EQ(J(ColAcademia::Llegada, 0), "33-02");
    EXPECT_EQ(J(ColAcademia::Especialidad, 0), "2");
    EXPECT_EQ(J(ColAcademia::Forma, 0), "");
    EXPECT_EQ(J(ColAcademia::Numero, 1), "[]"); // the game's "no number"
    EXPECT_EQ(J(ColAcademia::Id, 2), "13");
    EXPECT_EQ(J(ColAcademia::Cumpleanos, 2), "2011-05-02"); // 111 days: tomorrow
    for (int fila = 0; fila < 3; ++fila)
        EXPECT_EQ(J(ColAcademia::Antiguo, fila), "");
    // The last row must stay blank in every column, because the next new player is written there:
    // in the test below Dani takes row 3.
    for (int c = 0; c < ColAcademia::Columnas; ++c)
        EXPECT_EQ(J(c, 3), "") << c;
}

TEST_F(FusionJuvenilesTest, LaterDocumentsMarkLeaversAndNeverRewriteKnownPlayers)
{
    Fusionar(Jugador("11", "Ana", "7", "16", "20") + Jugador("12", "Bea", "100", "15", "0")
             + Jugador("13", "Cris", "21", "17", "111"));
    // Bea left; Ana's name and number changed in the game; Dani is new.
    TResultadoFusion r = Fusionar(Jugador("11", "Anabel", "9", "16", "27") + Jugador("13", "Cris", "21", "17", "118")
                                  + Jugador("14", "Dani", "3", "15", "50"));
    EXPECT_EQ(r.nuevos, 1);
    EXPECT_EQ(r.antiguos, 1);
    ASSERT_EQ(jugadores.RowCount(), 5);
    // Ana is recognised by her id, so the new name and number in the document do not replace the
    // stored ones.
    EXPECT_EQ(J(ColAcademia::Nombre, 0), "Ana Demo");
    EXPECT_EQ(J(ColAcademia::Numero, 0), "7");
    EXPECT_EQ(J(ColAcademia::Antiguo, 0), "");
    // A player missing from the list keeps her row and is only marked with "1", so the rows after
    // hers do not move.
    EXPECT_EQ(J(ColAcademia::Antiguo, 1), "1");
    EXPECT_EQ(J(ColAcademia::Antiguo, 2), "");
    EXPECT_EQ(J(ColAcademia::Id, 3), "14");
    EXPECT_EQ(J(ColAcademia::Antiguo, 3), "");

    // Bea listed again stays former and is not added twice; the same
    // document merged twice changes nothing.
    const QString otra = Jugador("11", "Ana", "7", "16", "20") + Jugador("12", "Bea", "100", "15", "0")
                         + Jugador("13", "Cris", "21", "17", "111") + Jugador("14", "Dani", "3", "15", "50");
    // Bea's id is still found in her row, so she is not new. She was already former, so nobody
    // leaves with this list either.
    r = Fusionar(otra);
    EXPECT_EQ(r.nuevos, 0);
    EXPECT_EQ(r.antiguos, 0);
    // Read after the first merge of this list, so the comparison measures the repeated merge
    // alone.
    const quint64 cambios = jugadores.Cambios();
    Fusionar(otra);
    EXPECT_EQ(jugadores.Cambios(), cambios);
    EXPECT_EQ(jugadores.RowCount(), 5);
    EXPECT_EQ(J(ColAcademia::Antiguo, 1), "1");
}

TEST_F(FusionJuvenilesTest, EmptyOrMissingPlayerListsAndForeignDocumentsChangeNothing)
{
    // Ana has to be in the table first: with no player there, a merge that wrongly marked everyone
    // as former would go unnoticed.
    Fusionar(Jugador("11", "Ana", "7", "16", "20"));
    const quint64 cambios = jugadores.Cambios();
    // An empty list is accepted without a refusal text, yet it is not read as everyone having
    // left.
    EXPECT_TRUE(Fusionar(QString()).rechazo.isEmpty());
    XmlDocument sinLista;
    sinLista.LoadFromText(QStringLiteral("<HattrickData><FileName>youthplayerlist.xml</FileName></HattrickData>"));
    EXPECT_EQ(FusionarJugadoresJuveniles(sinLista, kCantera, kPais, jugadores, limites).antiguos, 0);
    EXPECT_EQ(jugadores.Cambios(), cambios);

    // Another academy's players (by their team, or by the document's own
    // youth team id), and the game's error answer, are refused whole.
    EXPECT_FALSE(Fusionar(Jugador("21", "Otro", "5", "16", "0", QString(), QStringLiteral("555"))).rechazo.isEmpty());
    // The player's own team id is empty here, so the foreign 555 can come only from the document's
    // level.
    EXPECT_FALSE(Fusionar(Jugador("21", "Otro", "5", "16", "0", QString(), QString()),
                          QStringLiteral("<YouthTeamID>555</YouthTeamID>"))
                     .rechazo.isEmpty());
    XmlDocument error;
    // This answer has an empty PlayerList as well, so the list alone would make it look like the
    // accepted empty document above. It must be refused all the same.
    error.LoadFromText(QStringLiteral("<HattrickData><FileName>chpperror.xml</FileName><ErrorCode>50</ErrorCode>"
                                      "<PlayerList /></HattrickData>"));
    EXPECT_FALSE(FusionarJugadoresJuveniles(error, kCantera, kPais, jugadores, limites).rechazo.isEmpty());
    EXPECT_EQ(jugadores.Cambios(), cambios);
    EXPECT_EQ(J(ColAcademia::Antiguo, 0), "");
}

TEST_F(FusionJuvenilesTest, LevelsReachOnlyPlayersWithALimitsRowAndTheLowestOfTwo)
{
    // Rows 0 and 1 both carry Ana's id, and the levels are expected in row 1, the lower one on
    // screen. Rows 2 and 3 stay blank.
    limites.SetRowCount(4);
    limites.SetCells(ColLimites::Id, 0, QStringLiteral("11"));
    limites.SetCells(3, 0, QStringLiteral("1")); // a situation the user chose
    limites.SetCells(ColLimites::Id, 1, QStringLiteral("11"));
    limites.SetCells(3, 1, QStringLiteral("4"));
    // An old level that the merge must overwrite: the document leaves the keeper level empty, so
    // this "2" becomes "-1".
    limites.SetCells(1, 1, QStringLiteral("2"));
    // The cases are a hidden level with a known maximum, a known level with an empty maximum, a
    // level that is not a number, and a pair with both known. Skills left out altogether also end
    // as "-1".
    const QString habilidades = QStringLiteral("<KeeperSkill MayUnlock=\"False\" /><KeeperSkillMax>5</KeeperSkillMax>"
                                               "<DefenderSkill>3</DefenderSkill><DefenderSkillMax /><ScorerSkill>x</ScorerSkill>"
                                               "<SetPiecesSkill>8</SetPiecesSkill><SetPiecesSkillMax>9</SetPiecesSkillMax>");
    const TResultadoFusion r = Fusionar(Jugador("11", "Ana", "7", "16", "20", habilidades) + Jugador("12", "Bea", "8", "15", "0", habilidades));
    // Ana counts once although two rows bear her id, and Bea, who has no row, does not count.
    EXPECT_EQ(r.limites, 1);
    // Row 0 is untouched; row 1 gets every level: -1 where unrevealed.
    EXPECT_EQ(limites.Cells(1, 0), "");
    EXPECT_EQ(limites.Cells(3, 0), "1");
    // After the id come groups of three cells: level, maximum and the situation the user chose.
    // The keeper group is "-1", "5", "4": the first two come from the document, while the "4" set
    // above survives the merge.
    const char* esperado[] = {"11", "-1", "5", "4", "3", "-1", "", "-1", "-1", "", "-1", "-1", "",
                              "-1", "-1", "", "-1", "-1", "", "8", "9", ""};
    for (int c = 0; c < 22; ++c)
        EXPECT_EQ(limites.Cells(c, 1), QString::fromLatin1(esperado[c])) << c;
    EXPECT_EQ(limites.RowCount(), 4); // no row for Bea
}

TEST_F(FusionJuvenilesTest, RealDocumentOfItsAcademyIsMergedAndRefusedForAnother)
{
    XmlDocument documento;
    documento.LoadFromFile(QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/scoreboard/club-2385695/youthplayerlist-details.xml"));
    EXPECT_FALSE(FusionarJugadoresJuveniles(documento, kCantera, kPais, jugadores, limites).rechazo.isEmpty());
    // The refused attempt left the single blank row, so the same document can be merged next as a
    // first one.
    EXPECT_EQ(jugadores.RowCount(), 1);
    const TResultadoFusion r = FusionarJugadoresJuveniles(documento, QStringLiteral("10205"), kPais, jugadores, limites);
    EXPECT_TRUE(r.rechazo.isEmpty());
    EXPECT_EQ(r.nuevos, 15);
    EXPECT_EQ(J(ColAcademia::Id, 0), "160252827");
    EXPECT_EQ(J(ColAcademia::Nombre, 0), "Kjeld Degn");
    EXPECT_EQ(J(ColAcademia::Numero, 0), "1");
    EXPECT_EQ(J(ColAcademia::Nombre, 1), QString::fromUtf8("Cornelius Ørum"));
}

// The game writes "Not available" in the cards and injury of youth players
// it tells nothing about: the academy takes the document as any other.
TEST_F(FusionJuvenilesTest, RealDocumentWithCardsAndInjuryNotAvailableIsMerged)
{
    XmlDocument documento;
    documento.LoadFromFile(QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/scoreboard/club-2385695/youthplayerlist-details.xml"));
    // The list node refers to the loaded document and is no copy: texts set through it are what
    // the merges below read.
    const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("PlayerList"));
    ASSERT_EQ(lista.ChildCount(), 15);
    // Steps of two change players 0, 2 and so on up to 14, eight of the fifteen. The others keep
    // their own figures, so one document mixes both kinds.
    for (int i = 0; i < lista.ChildCount(); i += 2)
        for (const char* elemento : {"Cards", "InjuryLevel"})
            lista.Child(i).Child(QLatin1String(elemento)).SetText(QStringLiteral("Not available"));
    const TResultadoFusion r = FusionarJugadoresJuveniles(documento, QStringLiteral("10205"), kPais, jugadores, limites);
    EXPECT_EQ(r.rechazo, QString());
    EXPECT_EQ(r.nuevos, 15);
    // A count no youth player has still refuses it, naming the document.
    lista.Child(1).Child(QStringLiteral("Cards")).SetText(QStringLiteral("-3"));
    // All fifteen players are in the table by now, so being known already does not spare a player
    // from the check of his figures.
    EXPECT_EQ(FusionarJugadoresJuveniles(documento, QStringLiteral("10205"), kPais, jugadores, limites).rechazo,
              QStringLiteral("The youth players document holds figures no youth player has (Cards)."));
}

} // namespace
