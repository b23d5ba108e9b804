// One stored match as the Matches tab shows it, read from real match
// documents of several generations: the line-ups at each minute, the
// ratings sheet with its differences, shares and rating sums, the report
// with the possession of each half, and the events by class.

#include "foundation/IxoStringGrid.h"
#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "matches/UPartidosAlineacion.h"
#include "matches/UPartidosCalificaciones.h"
#include "matches/UPartidosEventos.h"
#include "matches/UPartidosInforme.h"
#include "matches/UPartidosVisor.h"
#include "platform/SafeSave.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <QImage>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Takes a path below the chpp-real fixture folder and returns the bytes of that document. The
// folder macro has to be a string literal, because QStringLiteral joins it with the rest of the
// path while compiling.
QByteArray Real(const char* relativo)
{
    return LeerArchivo(QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/") + QLatin1String(relativo));
}

// Reads from the source tree, so the tests run on the texts and the event table that ship with the
// program. A change in those files can therefore change what the tests below expect.
QByteArray Fuente(const char* relativo)
{
    return LeerArchivo(QStringLiteral(DORNAVEL_SOURCE_DIR "/") + QLatin1String(relativo));
}

// A program folder with the shipped English texts and events table.
class Visor : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so each one starts with its own folder and a
    // freshly loaded event table. The language file has to be on disk before the folder is
    // reopened. The English names expected below, such as "wretched" or "Midfield", depend on it.
    void SetUp() override
    {
        carpeta.Escribir(QStringLiteral("language/English.lng"), Fuente("dist/language/English.lng"));
        carpeta.Reabrir();
        tablaEventos.SetColCount(8);
        tablaEventos.SetRowCount(601);
        tablaEventos.Encryption = false;
        tablaEventos.CargarContenido(Fuente("data/EventsData.dat"));
    }

    // Stores a document in the club folder's Matches sub-folder.
    void Guardar(const QString& carpetaEquipo, const QString& relativo, const QByteArray& contenido)
    {
        // The club folder is part of the path, so a match is found only under the club it was
        // stored for. Storing under the same name again replaces the document, which the table of
        // event shapes further down relies on.
        carpeta.Escribir(QStringLiteral("data/Xml/") + carpetaEquipo + QStringLiteral("/Matches/") + relativo, contenido);
    }

    // The 2005 league match (details 2.5, home line-up 1.8) under the home club.
    void PartidoDe2005()
    {
        // Line-up files are named by match and team id, joined with an underscore. Only the home
        // team's file is stored here, so a test that needs an away line-up for this match has to
        // add it itself.
        Guardar(QStringLiteral("826235"), QStringLiteral("Details/52282171.xml"), Real("scoreboard/models/match/matchdetails.xml"));
        Guardar(QStringLiteral("826235"), QStringLiteral("Lineup/52282171_826235.xml"), Real("scoreboard/models/match/matchlineup.xml"));
    }

    CarpetaProgramaTemporal carpeta;
    TIxoStringGrid tablaEventos{8, 601, 0, 0};
};

// ---------------------------------------------------------------------------
// Line-ups

TEST_F(Visor, LineupOf2014DocumentShowsTheStartersFormationAndStars)
{
    // The minute "0" asks for the line-up at kick-off. This old document gives no substitution
    // minutes, so the list of minutes stays empty.
    PartidoDe2005();
    TAlineacionPartido partido;
    CompletarPartido(QStringLiteral("826235"), QStringLiteral("52282171"), QStringLiteral("0"), QString(), false, partido);

    EXPECT_EQ(partido.EtiquetaPartido, QStringLiteral("MatchID: 52282171"));
    EXPECT_TRUE(partido.Minutos.isEmpty());
    const TLadoAlineacion& local = partido.Local;
    EXPECT_EQ(local.Equipo, QStringLiteral("Vorwärts Billstedt"));
    EXPECT_EQ(local.Experiencia, QStringLiteral("wretched"));
    EXPECT_EQ(local.Formacion, QStringLiteral("3-5-2"));
    // The total is written with a decimal comma, while the stars of a single box keep the dot of
    // the document, as in "2.5" below. The two formats must not be mixed up when one of them is
    // changed.
    EXPECT_EQ(local.TotalEstrellas, QStringLiteral("28,5"));
    // The array counts from 0 and the boxes from 1, so index 0 is box 1 and index 3 is box 4. The
    // boxes with letters are reached through their own constants.
    EXPECT_EQ(local.Cajas[0].Nombre, QStringLiteral("Kutay Fahir"));
    EXPECT_EQ(local.Cajas[0].Estrellas, QStringLiteral("2.5"));
    EXPECT_EQ(local.Cajas[size_t(CajaEM)].Nombre, QStringLiteral("Giuseppe Santuccio"));
    EXPECT_FALSE(local.Cajas[3].Visible);          // box 4 is empty
    EXPECT_FALSE(local.Cajas[size_t(CajaEDef)].Visible);
    EXPECT_EQ(local.Lanzador, QStringLiteral("Giuseppe Santuccio"));
    EXPECT_EQ(local.Capitan, QStringLiteral("Giuseppe Santuccio"));
    EXPECT_FALSE(local.Ilegible);
    // The away line-up is not stored: its half stays cleared.
    EXPECT_TRUE(partido.Visitante.Equipo.isEmpty());
    // The name is checked as well as the team, since a missing file must leave the boxes of that
    // side blank too.
    EXPECT_TRUE(partido.Visitante.Cajas[0].Nombre.isEmpty());
}

TEST_F(Visor, RecentLineupPlacesEachPlayerOnThePitchAtEachMinute)
{
    // A 2.1 line-up with substitutions at 29' (box 11) and 73' (box EM);
    // the details name its side as the away team.
    const QByteArray detalles =
        "<HattrickData><Version>3.1</Version><Match><MatchID>660688698</MatchID><MatchDate>2020-08-22 22:00:00</MatchDate>"
        "<HomeTeam><HomeTeamID>1423958</HomeTeamID></HomeTeam><AwayTeam><AwayTeamID>86324</AwayTeamID></AwayTeam></Match>"
        "</HattrickData>";
    // Both documents lie in the folder of club 86324, which the details name as the away team. The
    // side is decided by the team ids in the details and not by the folder, so this line-up has to
    // fill Visitante while Local stays blank.
    Guardar(QStringLiteral("86324"), QStringLiteral("Details/660688698.xml"), detalles);
    Guardar(QStringLiteral("86324"), QStringLiteral("Lineup/660688698_86324.xml"),
            Real("pychpp/matchlineup_version-2.1_matchID-660688698_teamID-86324.xml"));

    // One row gives the state of the pitch at one minute: who stands in box 11 and in box EM,
    // whether the player in box 11 came on, who is listed as replaced under 19 and 20, and the
    // star total.
    struct Caso {
        const char* minuto;
        const char* caja11;
        bool entro11;
        const char* cajaEM;
        const char* reemplazado19;
        const char* reemplazado20;
        const char* total;
    };
    // Minute 28 must still equal the kick-off and minute 29 must already show the change, so a
    // substitution counts from its own minute on. The total follows the players on the pitch: 45,5
    // drops by 1,5 at minute 29 and by 0,5 at minute 73.
    const Caso casos[] = {
        {"0", "Modesto Seguer", false, "Joaquim Guilherme Paula", "", "", "45,5"},
        {"28", "Modesto Seguer", false, "Joaquim Guilherme Paula", "", "", "45,5"},
        {"29", "Urho Porvari", true, "Joaquim Guilherme Paula", "Modesto Seguer", "", "44"},
        {"73", "Urho Porvari", true, "Valter Ribeiro", "Modesto Seguer", "Joaquim Guilherme Paula", "43,5"},
    };
    for (const Caso& c : casos) {
        // A new object for each minute keeps names from the previous row out of the result.
        TAlineacionPartido partido;
        CompletarPartido(QStringLiteral("86324"), QStringLiteral("660688698"), QLatin1String(c.minuto), QString(), false, partido);
        SCOPED_TRACE(c.minuto);
        // The list of minutes is the same whichever minute is asked for, because it describes the
        // tabs and not the selected line-up.
        EXPECT_EQ(partido.Minutos, QStringList({QStringLiteral("29"), QStringLiteral("73")}));
        EXPECT_TRUE(partido.Local.Cajas[0].Nombre.isEmpty());
        const TLadoAlineacion& lado = partido.Visitante;
        EXPECT_EQ(lado.Cajas[10].Nombre, QLatin1String(c.caja11));
        EXPECT_EQ(lado.Cajas[10].Entro, c.entro11);
        EXPECT_EQ(lado.Cajas[size_t(CajaEM)].Nombre, QLatin1String(c.cajaEM));
        EXPECT_EQ(lado.Reemplazados[0].Nombre, QLatin1String(c.reemplazado19));
        // The first character of an empty C string is 0, so the picture is expected exactly when
        // the row names a replaced player.
        EXPECT_EQ(lado.Reemplazados[0].Imagen, *c.reemplazado19 != 0);
        EXPECT_EQ(lado.Reemplazados[1].Nombre, QLatin1String(c.reemplazado20));
        EXPECT_EQ(lado.TotalEstrellas, QLatin1String(c.total));
        EXPECT_EQ(lado.Formacion, QStringLiteral("2-5-3"));
        EXPECT_TRUE(lado.Capitan.endsWith(QStringLiteral(" de Oliveira"))) << qPrintable(lado.Capitan);
    }
}

TEST_F(Visor, OlderGenerationsUsePositionCodesOrRolesForTheWholeMatch)
{
    // Before 1.4: positions 1 to 11 with position codes; behaviour 5 is an
    // extra forward on a red strip; a replaced player never fills a box.
    const QByteArray antigua =
        "<HattrickData><Version>1.3</Version><Team><TeamName>Old Boys</TeamName><ExperienceLevel>21</ExperienceLevel><Lineup>"
        "<Player><PlayerID>1</PlayerID><RoleID>1</RoleID><PositionCode>1</PositionCode><Behaviour>0</Behaviour>"
        "<PlayerName>Ann Keeper</PlayerName><RatingStars>3.5</RatingStars><RatingStarsEndOfMatch>3</RatingStarsEndOfMatch></Player>"
        "<Player><PlayerID>7</PlayerID><RoleID>7</RoleID><PositionCode>7</PositionCode><Behaviour>5</Behaviour>"
        "<PlayerName>Bo Inner</PlayerName><RatingStars>2</RatingStars><RatingStarsEndOfMatch>2</RatingStarsEndOfMatch></Player>"
        "<Player><PlayerID>2</PlayerID><RoleID>2</RoleID><PositionCode>2</PositionCode><Behaviour>1</Behaviour>"
        "<PlayerName>Cy Back</PlayerName><RatingStars>1</RatingStars></Player>"
        "<Player><PlayerID>2</PlayerID><RoleID>19</RoleID><PlayerName>Cy Back</PlayerName><RatingStars>1</RatingStars></Player>"
        "<Player><PlayerID>7</PlayerID><RoleID>18</RoleID><PlayerName>Bo Inner</PlayerName></Player>"
        "</Lineup></Team></HattrickData>";
    // The second generation uses roles from 100 up. Role 103 puts the player in box EDef, and the
    // later entry with role 17 names the same player as set-piece taker. That second entry has no
    // rating and must not change the sum of 4 + 2.5 = 6.5.
    const QByteArray roles =
        "<HattrickData><Version>1.5</Version><Team><TeamName>Mid Age</TeamName><ExperienceLevel>x</ExperienceLevel>"
        "<Substitutions><Substitution><MatchMinute>60</MatchMinute></Substitution></Substitutions><Lineup>"
        "<Player><PlayerID>1</PlayerID><RoleID>100</RoleID><PositionCode>100</PositionCode><Behaviour>0</Behaviour>"
        "<PlayerName>Dee Keeper</PlayerName><RatingStars>4</RatingStars></Player>"
        "<Player><PlayerID>4</PlayerID><RoleID>103</RoleID><PositionCode>103</PositionCode><Behaviour>0</Behaviour>"
        "<PlayerName>Eli Central</PlayerName><RatingStars>2.5</RatingStars></Player>"
        "<Player><PlayerID>4</PlayerID><RoleID>17</RoleID><PlayerName>Eli Central</PlayerName></Player>"
        "</Lineup></Team></HattrickData>";
    const QByteArray detalles =
        "<HattrickData><Version>1.9</Version><Match><MatchID>5</MatchID><MatchDate>2004-01-01 12:00:00</MatchDate>"
        "<HomeTeam><HomeTeamID>11</HomeTeamID></HomeTeam><AwayTeam><AwayTeamID>22</AwayTeamID></AwayTeam></Match></HattrickData>";
    // The folder belongs to club 11, yet it holds the line-ups of both teams. The id at the end of
    // each file name matches one of the two teams in the details, so two documents of different
    // generations meet in one match.
    Guardar(QStringLiteral("11"), QStringLiteral("Details/5.xml"), detalles);
    Guardar(QStringLiteral("11"), QStringLiteral("Lineup/5_11.xml"), antigua);
    Guardar(QStringLiteral("11"), QStringLiteral("Lineup/5_22.xml"), roles);

    // The same expectations run for both minutes, since neither generation places players by
    // minute. Minute 60 is the substitution written in the 1.5 document, where a placement by
    // minute would show a difference.
    for (const char* minuto : {"0", "60"}) {
        TAlineacionPartido partido;
        CompletarPartido(QStringLiteral("11"), QStringLiteral("5"), QLatin1String(minuto), QString(), false, partido);
        const TLadoAlineacion& antiguo = partido.Local;
        // The flag tells the two layouts apart: it is false for the 1.3 document and true for the
        // 1.5 one. Box EM is hidden in the first layout.
        EXPECT_FALSE(antiguo.Catorce);
        EXPECT_FALSE(antiguo.Cajas[size_t(CajaEM)].Visible);
        EXPECT_EQ(antiguo.Experiencia, QString()); // level 21 has no name
        EXPECT_EQ(antiguo.Cajas[0].Posicion, QStringLiteral("Keeper"));
        EXPECT_EQ(antiguo.Cajas[0].ColorFranja, 0x000000u);
        // The expected text is looked up by the same key in the language file, so a new wording
        // there does not break the test.
        EXPECT_EQ(antiguo.Cajas[6].Posicion, TextoIdioma(QStringLiteral("General"), QStringLiteral("Behaviour5")));
        // The value is red because the lowest byte holds the red part, as in Windows colour
        // values. Read as RRGGBB it would be blue.
        EXPECT_EQ(antiguo.Cajas[6].ColorFranja, 0x0000FFu);
        EXPECT_TRUE(antiguo.Cajas[1].Nombre.isEmpty()); // replaced: role 19
        EXPECT_TRUE(antiguo.Cajas[1].Visible);           // empty boxes stay shown
        // Role 19 goes to the first place for replaced players. The same player also has an entry
        // with role 2, and that one must leave box 2 blank.
        EXPECT_EQ(antiguo.Reemplazados[0].Nombre, QStringLiteral("Cy Back"));
        // The entry with role 18 names the captain. It repeats a player who is already in box 7
        // and adds no stars.
        EXPECT_EQ(antiguo.Capitan, QStringLiteral("Bo Inner"));
        // The sum is 3.5 + 2 = 5.5. The star of the replaced player is left out although it
        // appears in two entries, and the end-of-match values are not used, as they would give 3 +
        // 2 = 5.
        EXPECT_EQ(antiguo.TotalEstrellas, QStringLiteral("5,5"));

        const TLadoAlineacion& medio = partido.Visitante;
        EXPECT_TRUE(medio.Catorce);
        EXPECT_EQ(medio.Experiencia, QStringLiteral("non-existent")); // not a number reads as 0
        EXPECT_EQ(medio.Cajas[size_t(CajaEDef)].Nombre, QStringLiteral("Eli Central"));
        EXPECT_FALSE(medio.Cajas[1].Visible); // empty boxes are hidden from 1.4 on
        EXPECT_EQ(medio.Lanzador, QStringLiteral("Eli Central"));
        EXPECT_EQ(medio.TotalEstrellas, QStringLiteral("6,5"));
        EXPECT_TRUE(medio.Formacion.isEmpty()); // this generation writes none
        // A 1.5 document gets minute tabs, but shows the whole match on each.
        EXPECT_EQ(partido.Minutos, QStringList({QStringLiteral("60")}));
    }
}

// The functions tested here take a file path or a plain string, so no club folder, language file
// or event table is needed.
TEST(LineupMinutes, TabsFollowTextOrderAndKeepElevenMinutes)
{
    CarpetaProgramaTemporal carpeta;
    // Builds the smallest line-up that carries the given minutes, in the order given, so the order
    // of the result comes from the code under test.
    const auto documento = [](std::initializer_list<int> minutos) {
        QByteArray xml = "<HattrickData><Version>1.8</Version><Team><Substitutions>";
        for (int m : minutos)
            xml += "<Substitution><MatchMinute>" + QByteArray::number(m) + "</MatchMinute></Substitution>";
        return xml + "</Substitutions></Team></HattrickData>";
    };
    carpeta.Escribir(QStringLiteral("a.xml"), documento({46, 70}));
    carpeta.Escribir(QStringLiteral("b.xml"), documento({46, 85, 9}));
    QStringList minutos;
    // Each call adds to the list it is given, as when the home and away line-ups share one row of
    // tabs. Minute 46 occurs in both files and is kept once. The order is that of text, not of
    // numbers: "9" comes after "85" because the character 9 sorts after 8.
    CompletarSustituciones(carpeta.Archivo(QStringLiteral("a.xml")), minutos);
    CompletarSustituciones(carpeta.Archivo(QStringLiteral("b.xml")), minutos);
    EXPECT_EQ(minutos, QStringList({QStringLiteral("46"), QStringLiteral("70"), QStringLiteral("85"), QStringLiteral("9")}));

    // Twelve different minutes go in and eleven stay. They are all two digits long, so text order
    // equals number order and the one that falls out is 21.
    carpeta.Escribir(QStringLiteral("c.xml"), documento({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    QStringList doce;
    CompletarSustituciones(carpeta.Archivo(QStringLiteral("c.xml")), doce);
    EXPECT_EQ(doce.size(), 11);
    EXPECT_EQ(doce.last(), QStringLiteral("20"));

    // A tab caption turns back into the minute that CompletarPartido expects: the apostrophe is
    // dropped, and a caption without a number stands for the kick-off.
    EXPECT_EQ(MinutoDePestana(QStringLiteral("46'")), QStringLiteral("46"));
    EXPECT_EQ(MinutoDePestana(QStringLiteral("Initial")), QStringLiteral("0"));
    // Role 103 is the case used by the 1.5 line-up above. Role 113 is box 11, and 114, one past
    // it, must give an empty string instead of some box.
    EXPECT_EQ(PosicionPorRoleID(QStringLiteral("103")), QStringLiteral("EDef"));
    EXPECT_EQ(PosicionPorRoleID(QStringLiteral("113")), QStringLiteral("11"));
    EXPECT_EQ(PosicionPorRoleID(QStringLiteral("114")), QString());
}

TEST_F(Visor, AForeignOrDamagedLineupIsMarkedUnreadable)
{
    PartidoDe2005();
    // The text breaks off inside the version number, so neither the generation nor any player can
    // be read. The file name carries the id of the away team, so only that side may be marked.
    Guardar(QStringLiteral("826235"), QStringLiteral("Lineup/52282171_648638.xml"), "<HattrickData><Version>9.");
    TAlineacionPartido partido;
    CompletarPartido(QStringLiteral("826235"), QStringLiteral("52282171"), QStringLiteral("0"), QString(), false, partido);
    EXPECT_FALSE(partido.Local.Ilegible);
    EXPECT_TRUE(partido.Visitante.Ilegible);
    // The home side must still be filled completely: damage in one document must not stop the
    // reading of the other.
    EXPECT_EQ(partido.Local.Formacion, QStringLiteral("3-5-2"));
}

// ---------------------------------------------------------------------------
// Ratings sheet

TEST_F(Visor, RatingsOf2014DetailsWithLevelsDifferencesSharesAndSums)
{
    PartidoDe2005();
    // Cells takes the column first and then the row. Column 0 holds the titles. For the home team,
    // column 1 has the text, 2 the value and 4 the difference; columns 6, 7 and 9 do the same for
    // the away team.
    TCalificaciones c;
    CompletarDetalles(QStringLiteral("826235"), QStringLiteral("52282171"), 0, QStringLiteral("HatStats"), c);
    const TIxoStringGrid& g = c.Detalles;
    EXPECT_FALSE(c.Ilegible);
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("Vorwärts Billstedt"));
    EXPECT_EQ(g.Cells(7, 1), QStringLiteral("2"));
    EXPECT_EQ(g.Cells(0, 13), QStringLiteral("Midfield"));
    EXPECT_EQ(g.Cells(6, 3), QStringLiteral("Billy Billstedt Arena"));
    EXPECT_EQ(g.Cells(8, 4), QStringLiteral("1"));
    EXPECT_EQ(g.Cells(1, 6), QStringLiteral("Normal"));
    // Midfield 8 against 10: level 2 sub-level 4; aligned cells.
    EXPECT_EQ(g.Cells(1, 13), QStringLiteral("wretched (very high)"));
    // The spaces belong to the expected value. A single digit gets two spaces in front, so that it
    // lines up with the two digits of the 10 on the other side.
    EXPECT_EQ(g.Cells(2, 13), QStringLiteral("  8"));
    EXPECT_EQ(g.Cells(7, 13), QStringLiteral("10"));

    // Each defence against the attack facing it (home, away cells).
    struct Duelo {
        // A duel joins two rows that need not be the same, because a defence is set against the
        // attack on the same side of the pitch. Both cells show the same distance, with opposite
        // signs.
        int filaLocal;
        const char* local;
        int filaVisitante;
        const char* visitante;
    };
    // For rows 15 to 17 and 19 to 21 the two numbers add up to 36: right defence in row 15 meets
    // left attack in row 21. Midfield in row 13 and the rating sum in row 11 meet their own row. A
    // single-digit plus gets one leading space and a single-digit minus two, while two digits get
    // none.
    const Duelo duelos[] = {
        {13, "  -2", 13, " +2"},  // 8 - 10
        {15, "+14", 21, "-14"},   // 21 - 7
        {16, " +3", 20, "  -3"},  // 20 - 17
        {17, " +9", 19, "  -9"},  // 16 - 7
        {19, "  -6", 17, " +6"},  // 9 - 15
        {20, "  -6", 16, " +6"},  // 11 - 17
        {21, "  -4", 15, " +4"},  // 11 - 15
        {11, " +4", 11, "  -4"},  // HatStats 112 - 108
    };
    for (const Duelo& d : duelos) {
        EXPECT_EQ(g.Cells(4, d.filaLocal), QLatin1String(d.local)) << d.filaLocal;
        EXPECT_EQ(g.Cells(9, d.filaVisitante), QLatin1String(d.visitante)) << d.filaVisitante;
    }
    EXPECT_EQ(g.Cells(1, 11), QStringLiteral("HatStats"));
    EXPECT_EQ(g.Cells(2, 11), QStringLiteral("  112"));
    EXPECT_EQ(g.Cells(7, 11), QStringLiteral("  108"));

    // The pitch: left defence 16 against right attack 7, midfield 8 against 10.
    EXPECT_EQ(c.Campo[0][1], QStringLiteral("69%"));
    EXPECT_EQ(c.Campo[1][2], QStringLiteral(" 55%"));
    EXPECT_EQ(c.Campo[0][3], QStringLiteral("75%"));

    // HatStats 112 against 108: 51 and 49 per cent.
    EXPECT_EQ(c.Sumas[0].Local, QStringLiteral("112"));
    EXPECT_EQ(c.Sumas[0].Visitante, QStringLiteral("108"));
    // The difference has no sign. DiferenciaVisitante tells which side it belongs to, so both have
    // to be read together.
    EXPECT_EQ(c.Sumas[0].Diferencia, QStringLiteral("4"));
    EXPECT_FALSE(c.Sumas[0].DiferenciaVisitante);
    EXPECT_EQ(c.Sumas[0].PorcentajeLocal, QStringLiteral("51"));
    EXPECT_EQ(c.Sumas[0].PorcentajeVisitante, QStringLiteral("49"));
    EXPECT_EQ(c.Sumas[0].Progreso, 51);

    // Four goals, a blank row, then the booking.
    const TIxoStringGrid& e = c.Eventos;
    // The first goal stands in row 2 and the fourth in row 5. The three spaces in front of the
    // name mark a player of the away team, in line with the score of 0 - 1 beside it.
    EXPECT_EQ(e.Cells(3, 2), QStringLiteral("   Dittmar Haueslmeier"));
    EXPECT_EQ(e.Cells(4, 2), QStringLiteral("0 - 1"));
    EXPECT_EQ(e.Cells(3, 3), QStringLiteral("Foppe van Gaal"));
    EXPECT_EQ(e.Cells(2, 5), QStringLiteral("52'"));
    EXPECT_TRUE(e.Cells(0, 6).isEmpty());
    // Row 6 is the blank one, so the booking falls in row 7. With one more row at the end the grid
    // has nine.
    EXPECT_EQ(e.Cells(0, 7), QStringLiteral("1"));
    EXPECT_EQ(e.Cells(3, 7), QStringLiteral("Giuseppe Santuccio"));
    EXPECT_EQ(e.RowCount(), 9);
}

TEST_F(Visor, RecentDetailsReadTheSetPieceRatingsAndTheAwayLead)
{
    Guardar(QStringLiteral("1165592"), QStringLiteral("Details/547513790.xml"),
            Real("pychpp/matchdetails_version-3.1_matchEvents-True_matchID-547513790.xml"));
    TCalificaciones c;
    CompletarDetalles(QStringLiteral("1165592"), QStringLiteral("547513790"), 0, QStringLiteral("HatStats"), c);
    const TIxoStringGrid& g = c.Detalles;
    // Rows 23 and 24 hold the set-piece ratings, defence and attack style values that this
    // document carries itself. The next test fills the same rows from events for an older version.
    EXPECT_EQ(g.Cells(2, 23), QStringLiteral("26"));
    EXPECT_EQ(g.Cells(2, 24), QStringLiteral("23"));
    EXPECT_EQ(g.Cells(7, 23), QStringLiteral("35"));
    EXPECT_EQ(g.Cells(7, 24), QStringLiteral("31"));
    EXPECT_EQ(g.Cells(1, 6), QStringLiteral("Pressing"));
    EXPECT_EQ(g.Cells(1, 8), QStringLiteral("Normal"));
    // HatStats 3 x 22 + 229 = 295 against 3 x 26 + 235 = 313.
    EXPECT_EQ(c.Sumas[0].Local, QStringLiteral("295"));
    EXPECT_EQ(c.Sumas[0].Visitante, QStringLiteral("313"));
    EXPECT_EQ(c.Sumas[0].Diferencia, QStringLiteral("18"));
    // This is the opposite case to the 2005 match: 313 - 295 = 18 is still written without a sign,
    // and the flag gives it to the away team.
    EXPECT_TRUE(c.Sumas[0].DiferenciaVisitante);
    // 295 / 608 is 48.5 per cent and rounds up to 49, which leaves 51 for the away team.
    EXPECT_EQ(c.Sumas[0].PorcentajeLocal, QStringLiteral("49"));
    EXPECT_EQ(c.Sumas[0].PorcentajeVisitante, QStringLiteral("51"));
}

TEST_F(Visor, RatingSheetEdgeCases)
{
    // Version 2.2: set pieces from the 550 events; tactic 7 at level 1 is
    // not available; an empty home midfield names no level; both sums 0.
    const QByteArray detalles =
        "<HattrickData><Version>2.2</Version><Match>"
        "<HomeTeam><HomeTeamID>1</HomeTeamID><TacticType>7</TacticType><TacticSkill>1</TacticSkill>"
        "<RatingMidfield></RatingMidfield><RatingRightDef>7</RatingRightDef><TeamAttitude>1</TeamAttitude></HomeTeam>"
        "<AwayTeam><AwayTeamID>2</AwayTeamID><TacticType>7</TacticType><TacticSkill>5</TacticSkill>"
        "<RatingMidfield>12</RatingMidfield><RatingRightDef>9</RatingRightDef><RatingLeftAtt>5</RatingLeftAtt><TeamAttitude>-1</TeamAttitude></AwayTeam>"
        "<EventList><Event><EventKey>550_1</EventKey><SubjectTeamID>1</SubjectTeamID><SubjectPlayerID>9</SubjectPlayerID>"
        "<ObjectPlayerID>8</ObjectPlayerID></Event>"
        "<Event><EventKey>550_2</EventKey><SubjectTeamID>2</SubjectTeamID><SubjectPlayerID>6</SubjectPlayerID>"
        "<ObjectPlayerID>5</ObjectPlayerID></Event></EventList>"
        "</Match></HattrickData>";
    Guardar(QStringLiteral("1"), QStringLiteral("Details/3.xml"), detalles);
    TCalificaciones c;
    CompletarDetalles(QStringLiteral("1"), QStringLiteral("3"), 0, QStringLiteral("HatStats"), c);
    const TIxoStringGrid& g = c.Detalles;
    // The first event belongs to team 1. Its object player field, 8, goes to row 23 and its
    // subject player field, 9, to row 24. The away event gives 5 in row 23 in the same way.
    EXPECT_EQ(g.Cells(2, 23), QStringLiteral("8"));
    EXPECT_EQ(g.Cells(2, 24), QStringLiteral("9"));
    EXPECT_EQ(g.Cells(7, 23), QStringLiteral("5"));
    // Both teams have the same tactic type, so the different texts come from the skill alone: 1
    // for the home team and 5 for the away team.
    EXPECT_EQ(g.Cells(1, 7), QStringLiteral("not available"));
    EXPECT_EQ(g.Cells(6, 7), QStringLiteral("inadequate"));
    // Without a home rating there is no level to name and no difference to work out, so both cells
    // stay blank although the away midfield is 12.
    EXPECT_TRUE(g.Cells(1, 13).isEmpty());
    EXPECT_TRUE(g.Cells(4, 13).isEmpty());
    // Attitude 1 gives a text, while the away team's -1 leaves its cell blank.
    EXPECT_EQ(g.Cells(1, 8), QStringLiteral("Match of the season"));
    EXPECT_TRUE(g.Cells(6, 8).isEmpty());
    // Right defence 7 against left attack 5.
    EXPECT_EQ(g.Cells(4, 15), QStringLiteral(" +2"));
    EXPECT_EQ(g.Cells(9, 21), QStringLiteral("-2")); // its home cell is empty: not aligned
    // Right defence 7 against left attack 5 gives 7 / 12 = 58.3 per cent, cut to 58.
    EXPECT_EQ(c.Campo[0][3], QStringLiteral("58%"));
    // With the empty midfield taken as 1, the away share is 12 / 13 = 92.3 per cent. The leading
    // space shows that the away team is the stronger one.
    EXPECT_EQ(c.Campo[1][2], QStringLiteral(" 92%")); // empty midfield counts as 1

    // Equal ratings give 50% without the space. With 10 and 12 the second is stronger, so its
    // share is shown: 12 / 22 = 54.5 per cent, cut to 54 and marked with the space.
    EXPECT_EQ(PorcentajeSector(10, 10), QStringLiteral("50%"));
    EXPECT_EQ(PorcentajeSector(10, 12), QStringLiteral(" 54%"));
}

TEST_F(Visor, MissingOrDamagedDetailsLeaveTheSheetEmpty)
{
    TCalificaciones c;
    // No document with this id was stored. A missing match is not a damaged one: the sheet stays
    // blank, even its titles, and the flag stays off.
    CompletarDetalles(QStringLiteral("1"), QStringLiteral("404"), 0, QStringLiteral("HatStats"), c);
    EXPECT_FALSE(c.Ilegible);
    EXPECT_TRUE(c.Detalles.Cells(0, 13).isEmpty());

    Guardar(QStringLiteral("1"), QStringLiteral("Details/7.xml"), "<HattrickData><Match><HomeTeam><Rat");
    // The bytes are kept to compare them after the reading, because showing a damaged document
    // must not rewrite or remove it on disk.
    const QByteArray antes = LeerArchivo(carpeta.Archivo(QStringLiteral("data/Xml/1/Matches/Details/7.xml")));
    CompletarDetalles(QStringLiteral("1"), QStringLiteral("7"), 0, QStringLiteral("HatStats"), c);
    EXPECT_TRUE(c.Ilegible);
    EXPECT_EQ(LeerArchivo(carpeta.Archivo(QStringLiteral("data/Xml/1/Matches/Details/7.xml"))), antes);

    // A non-numeric rating ends the filling where the strict reading fails.
    Guardar(QStringLiteral("1"), QStringLiteral("Details/8.xml"),
            "<HattrickData><Version>3.1</Version><Match><HomeTeam><HomeTeamName>A</HomeTeamName>"
            "<RatingMidfield>x</RatingMidfield></HomeTeam></Match></HattrickData>");
    CompletarDetalles(QStringLiteral("1"), QStringLiteral("8"), 0, QStringLiteral("HatStats"), c);
    EXPECT_TRUE(c.Ilegible);
    // What was read before the bad rating stays: the team name comes earlier and is still in its
    // cell, although the sheet is flagged as unreadable.
    EXPECT_EQ(c.Detalles.Cells(1, 1), QStringLiteral("A"));
}

// ---------------------------------------------------------------------------
// Report

TEST_F(Visor, ReportGivesFormationsPossessionAndAnEscapedPage)
{
    PartidoDe2005();
    TInformePartido informe;
    TCalificaciones c;
    TAlineacionPartido alineacion;
    // No live document is stored, so the report falls back on the details. The line-up object is
    // new and empty, which means both formations must come from the events of the report.
    CompletarVivo(QStringLiteral("826235"), QStringLiteral("52282171"), informe, c, alineacion);
    EXPECT_FALSE(informe.Ilegible);
    EXPECT_EQ(alineacion.Local.Formacion, QStringLiteral("3-5-2"));
    EXPECT_EQ(alineacion.Visitante.Formacion, QStringLiteral("5-3-2"));
    // The away team had 55 % in both halves.
    EXPECT_EQ(c.Posesion1.Progreso, 45);
    EXPECT_EQ(c.Posesion1.Local, QStringLiteral("45%"));
    EXPECT_EQ(c.Posesion1.Visitante, QStringLiteral("55%"));
    EXPECT_EQ(c.Posesion2.Progreso, 45);
    EXPECT_TRUE(c.Posesion2.Activa);
    EXPECT_TRUE(informe.Pagina.contains(QStringLiteral("Billy Billstedt Arena")));
    // The event texts carry links and spans of their own. Neither may reach the page as a tag,
    // while plain words such as the name of the arena have to remain.
    EXPECT_FALSE(informe.Pagina.contains(QStringLiteral("<a ")));
    EXPECT_FALSE(informe.Pagina.contains(QStringLiteral("<span")));
}

TEST_F(Visor, ReportOfRecentDetailsReadsTheTypeOfEachEvent)
{
    Guardar(QStringLiteral("1165592"), QStringLiteral("Details/547513790.xml"),
            Real("pychpp/matchdetails_version-3.1_matchEvents-True_matchID-547513790.xml"));
    TInformePartido informe;
    TCalificaciones c;
    TAlineacionPartido alineacion;
    CompletarVivo(QStringLiteral("1165592"), QStringLiteral("547513790"), informe, c, alineacion);
    EXPECT_EQ(alineacion.Local.Formacion, QStringLiteral("4-4-2"));
    EXPECT_EQ(alineacion.Visitante.Formacion, QStringLiteral("3-5-2"));
    // The two halves are kept apart: the first gauge shows 47 with 53% for the away team, and the
    // second shows 45.
    EXPECT_EQ(c.Posesion1.Progreso, 47);
    EXPECT_EQ(c.Posesion1.Visitante, QStringLiteral("53%"));
    EXPECT_EQ(c.Posesion2.Progreso, 45);
}

TEST_F(Visor, TodaysDetailsNameBothFormationsInOneEventAndPossessionAtAddedTime)
{
    // Match 685860616: home 3-5-2 and away 4-3-3 in one event of type 24;
    // the home club had 66 % at half time and 63 % at full time, stamped
    // minute 93 of part 2. Its home line-up (2.1) is stored too.
    const QString carpetaClub = QStringLiteral("113143");
    Guardar(carpetaClub, QStringLiteral("Details/685860616.xml"),
            Real("pychpp/matchdetails_version-3.1_matchEvents-True_matchID-685860616.xml"));
    Guardar(carpetaClub, QStringLiteral("Lineup/685860616_113143.xml"),
            Real("pychpp/matchlineup_version-2.1_matchID-685860616_teamID-113143.xml"));
    TAlineacionPartido alineacion;
    // The line-ups are read first and the report second, both into the same object. The away
    // line-up is not stored, so its 4-3-3 can only come from the event.
    CompletarPartido(carpetaClub, QStringLiteral("685860616"), QStringLiteral("0"), QString(), false, alineacion);
    TInformePartido informe;
    TCalificaciones c;
    CompletarVivo(carpetaClub, QStringLiteral("685860616"), informe, c, alineacion);
    EXPECT_FALSE(informe.Ilegible);
    EXPECT_EQ(alineacion.Local.Formacion, QStringLiteral("3-5-2"));
    EXPECT_EQ(alineacion.Visitante.Formacion, QStringLiteral("4-3-3"));
    EXPECT_EQ(c.Posesion1.Progreso, 66);
    EXPECT_EQ(c.Posesion1.Visitante, QStringLiteral("34%"));
    EXPECT_TRUE(c.Posesion2.Activa);
    EXPECT_EQ(c.Posesion2.Progreso, 63);
    EXPECT_EQ(c.Posesion2.Local, QStringLiteral("63%"));
    EXPECT_EQ(c.Posesion2.Visitante, QStringLiteral("37%"));
    // Today's opening texts end with their full stop alone: the sentences
    // of two events stay apart.
    EXPECT_TRUE(informe.Pagina.contains(QStringLiteral("Lascas</font>. Les supporters"))) << qPrintable(informe.Pagina.left(600));
    EXPECT_FALSE(informe.Pagina.contains(QStringLiteral("bruit que leurs adversaires.<")));
    // The summaries read the same event for either club.
    EXPECT_EQ(LeerEventosPartido(carpetaClub, QStringLiteral("685860616")), QStringLiteral("3-5-2"));
    const PEventos eventos = TPartidosGuardados::Instancia().Eventos(carpetaClub, QStringLiteral("685860616"));
    // Stops the test when no events were loaded, since the next line goes through the pointer. The
    // id asked for there is the opponent's, so one cached set of events has to answer for either
    // team.
    ASSERT_TRUE(eventos);
    EXPECT_EQ(eventos->Formacion(QStringLiteral("112907")), QStringLiteral("4-3-3"));
}

TEST_F(Visor, FormationAndPossessionEventsOfEveryShape)
{
    // Hand-made details of today's shape (home club 1, away club 2): the
    // opening events of the case, six kick-offs, the later events of the
    // case, and a last event that is never examined.
    const auto evento = [](const char* tipo, const char* minuto, const char* parte, const char* equipo,
                           const char* objeto, const char* texto) {
        // Writes one event in the newer shape, with type and variation in separate elements. An
        // empty part leaves the MatchPart element out altogether, which is what the cases without
        // a part need.
        QByteArray e = QByteArray("<Event><Minute>") + minuto + "</Minute><SubjectTeamID>" + equipo
                       + "</SubjectTeamID><ObjectPlayerID>" + objeto + "</ObjectPlayerID>";
        if (*parte)
            e += QByteArray("<MatchPart>") + parte + "</MatchPart>";
        return e + "<EventTypeID>" + tipo + "</EventTypeID><EventVariation>1</EventVariation><EventText>" + texto
               + "</EventText></Event>";
    };
    // One row changes only the events before and after the kick-offs. An empty pair of braces adds
    // no event in that place.
    const struct {
        const char* caso;
        QByteArray apertura;
        QByteArray despues;
        const char* local; // formations shown
        const char* visitante;
        // The value is always the home share: the away team's 55 becomes 45, and the home team's
        // 58 stays 58. Minute 94 counts because its part is 2, and minute 90 counts without a
        // part. Minute 120 turns nothing on, with part 3 or with none.
        int posesion2; // -1: the second gauge stays off
    } casos[] = {
        {"type 23: one formation for both", evento("23", "0", "0", "0", "0", "Both clubs play 4-4-2."), {}, "4-4-2",
         "4-4-2", -1},
        {"type 24: home first, away second", evento("24", "0", "0", "0", "0", "Home 5-3-2 against 4-5-1."), {},
         "5-3-2", "4-5-1", -1},
        {"type 24 later in the list", {}, evento("24", "0", "0", "0", "0", "Home 5-4-1, away 3-4-3."), "5-4-1",
         "3-4-3", -1},
        {"type 20, one for each club",
         evento("20", "0", "0", "1", "0", "Home 3-4-3.") + evento("20", "0", "0", "2", "0", "Away 4-4-2."), {}, "3-4-3",
         "4-4-2", -1},
        {"no formation event: the line-ups' count stays", {}, {}, "2-2-2", "1-1-1", -1},
        {"a formation event that names none", evento("24", "0", "0", "0", "0", "Both clubs came out."), {}, "2-2-2",
         "1-1-1", -1},
        {"possession of part 2 at added time", {}, evento("40", "94", "2", "2", "55", "Away 55 %."), "2-2-2", "1-1-1",
         45},
        {"possession at 90 without a part", {}, evento("40", "90", "", "1", "58", "Home 58 %."), "2-2-2", "1-1-1", 58},
        {"possession at minute 120 of extra time", {}, evento("40", "120", "3", "1", "70", "Home 70 %."), "2-2-2",
         "1-1-1", -1},
        {"possession at minute 120 without a part", {}, evento("40", "120", "", "1", "70", "Home 70 %."), "2-2-2",
         "1-1-1", -1},
    };
    for (const auto& caso : casos) {
        QByteArray lista = caso.apertura;
        for (int i = 0; i < 6; ++i)
            lista += evento("30", "0", "0", "0", "0", "Kick-off.");
        // If this last event were examined, it would set the second gauge to 99. Every row would
        // then fail, including those that expect the gauge to be off.
        lista += caso.despues + evento("40", "90", "2", "1", "99", "Never read.");
        // The same file name is written again for each case, so the report has to come from the
        // new content and not from the document of the case before.
        Guardar(QStringLiteral("1"), QStringLiteral("Details/8.xml"),
                "<HattrickData><Version>3.1</Version><Match><HomeTeam><HomeTeamID>1</HomeTeamID></HomeTeam>"
                "<AwayTeam><AwayTeamID>2</AwayTeamID></AwayTeam><EventList>"
                    + lista + "</EventList></Match></HattrickData>");
        TAlineacionPartido alineacion;
        // These starting values make it visible whether the report wrote a formation. Rows that
        // name none must give back 2-2-2 and 1-1-1 untouched.
        alineacion.Local.Formacion = QStringLiteral("2-2-2"); // as counted from the line-ups
        alineacion.Visitante.Formacion = QStringLiteral("1-1-1");
        TInformePartido informe;
        TCalificaciones c;
        CompletarVivo(QStringLiteral("1"), QStringLiteral("8"), informe, c, alineacion);
        EXPECT_FALSE(informe.Ilegible) << caso.caso;
        EXPECT_EQ(alineacion.Local.Formacion, QLatin1String(caso.local)) << caso.caso;
        EXPECT_EQ(alineacion.Visitante.Formacion, QLatin1String(caso.visitante)) << caso.caso;
        EXPECT_EQ(c.Posesion2.Activa, caso.posesion2 >= 0) << caso.caso;
        if (caso.posesion2 >= 0) {
            EXPECT_EQ(c.Posesion2.Progreso, caso.posesion2) << caso.caso;
        }
        // No row holds a possession event for the first half, so the first gauge has to stay off
        // even when the second one is set.
        EXPECT_FALSE(c.Posesion1.Activa) << caso.caso;
    }
}

TEST_F(Visor, LiveDocumentWinsAndInjuriesAreAppendedAfterTheBookings)
{
    // Six opening events, possession 40 (away, 58 %) at 45', an equal second
    // half, an away injury, and a last event that is never examined.
    const auto evento = [](const char* clave, const char* minuto, const char* equipo, const char* jugador,
                           const char* objeto, const char* texto) {
        // Live documents join type and variation in one key, as in 40_1, and this event has no
        // match part. The minute alone has to tell the halves apart.
        return QByteArray("<Event><EventKey>") + clave + "</EventKey><Minute>" + minuto + "</Minute><SubjectTeamID>" + equipo
               + "</SubjectTeamID><SubjectPlayerID>" + jugador + "</SubjectPlayerID><ObjectPlayerID>" + objeto
               + "</ObjectPlayerID><EventText>" + texto + "</EventText></Event>";
    };
    QByteArray vivo = "<HattrickData><MatchList><Match><HomeTeam><HomeTeamID>1</HomeTeamID></HomeTeam>"
                      "<AwayTeam><AwayTeamID>2</AwayTeamID></AwayTeam><EventList>";
    vivo += evento("20_1", "0", "1", "0", "0", "Home 4-4-2.");
    vivo += evento("21_1", "0", "1", "0", "0", "Home line-up.");
    // The text holds 12-3 before the real formation. It has the look of one but not its three
    // single digits, so the search has to go on to 3-5-2.
    vivo += evento("20_1", "0", "2", "0", "0", "Away 12-3 then 3-5-2.");
    for (int i = 0; i < 3; ++i)
        vivo += evento("30_1", "0", "0", "0", "0", "Kick-off.");
    vivo += evento("40_1", "45", "2", "0", "58", "Possession.");
    // The equal-possession event carries neither a team nor a value, yet it has to give 50 for
    // both sides.
    vivo += evento("47_1", "90", "0", "0", "0", "Equal.");
    // The link arrives escaped inside the text. The player's name for the list of events has to be
    // taken from between its tags.
    vivo += evento("92_1", "70", "2", "77",  "0",
                   "&lt;a href=\"/Club/Players/Player.aspx?playerId=77\"&gt;Ivo Hurt&lt;/a&gt; is injured.");
    vivo += evento("40_1", "90", "1", "0", "99", "Never read.");
    vivo += "</EventList></Match></MatchList></HattrickData>";
    Guardar(QStringLiteral("1"), QStringLiteral("Live/4.xml"), vivo);
    // The details of the same match hold no events at all, so each formation, share and injury
    // checked below can come only from the live document.
    Guardar(QStringLiteral("1"), QStringLiteral("Details/4.xml"), "<HattrickData><Version>3.1</Version></HattrickData>");

    TCalificaciones c;
    // Rows 0 to 6 stand for a list that the ratings sheet filled earlier. The injury has to be
    // added behind them, so it lands in row 7 and the count becomes 8.
    c.Eventos.SetRowCount(7); // two goals and a booking were listed
    TInformePartido informe;
    TAlineacionPartido alineacion;
    CompletarVivo(QStringLiteral("1"), QStringLiteral("4"), informe, c, alineacion);
    EXPECT_EQ(alineacion.Local.Formacion, QStringLiteral("4-4-2"));
    EXPECT_EQ(alineacion.Visitante.Formacion, QStringLiteral("3-5-2"));
    EXPECT_EQ(c.Posesion1.Progreso, 42);
    EXPECT_EQ(c.Posesion1.Local, QStringLiteral("42%"));
    EXPECT_EQ(c.Posesion1.Visitante, QStringLiteral("58%"));
    EXPECT_EQ(c.Posesion2.Progreso, 50);
    EXPECT_EQ(c.Posesion2.Local, QStringLiteral("50%"));
    EXPECT_EQ(c.Eventos.RowCount(), 8);
    EXPECT_EQ(c.Eventos.Cells(0, 7), QStringLiteral("9"));
    EXPECT_EQ(c.Eventos.Cells(2, 7), QStringLiteral("70'"));
    // The injured player belongs to team 2, the away team, and so gets the same three spaces as an
    // away scorer.
    EXPECT_EQ(c.Eventos.Cells(3, 7), QStringLiteral("   Ivo Hurt"));
    EXPECT_FALSE(informe.Pagina.contains(QStringLiteral("Never read")));
}

// Asks the document of the view for resources directly, which is the way Qt fetches pictures and
// style sheets while it lays out a page.
TEST(ReportView, LoadsNothingForAnyAddress)
{
    // A picture and a style sheet on the disk: markup that names them
    // reaches nothing through the view, whatever the scheme.
    CarpetaProgramaTemporal carpeta;
    QImage imagen(4, 4, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    // The picture must really exist. Otherwise the local address would give nothing for the wrong
    // reason and the test would prove little.
    ASSERT_TRUE(imagen.save(carpeta.Archivo(QStringLiteral("x.png"))));
    carpeta.Escribir(QStringLiteral("x.css"), "body { color: red }");
    TVistaInforme vista;
    // Three forms are tried: a full local address, a bare file name without a scheme, and a web
    // address.
    for (const QUrl& direccion : {QUrl::fromLocalFile(carpeta.Archivo(QStringLiteral("x.png"))),
                                  QUrl(QStringLiteral("x.png")), QUrl(QStringLiteral("https://example.org/x.png"))}) {
        // The answer is a QVariant, which could hold a finished picture or the raw bytes of the
        // file, so both are checked to be empty.
        const QVariant recurso = vista.document()->resource(QTextDocument::ImageResource, direccion);
        EXPECT_TRUE(recurso.value<QImage>().isNull()) << direccion.toString().toStdString();
        EXPECT_TRUE(recurso.toByteArray().isEmpty()) << direccion.toString().toStdString();
    }
    EXPECT_TRUE(vista.document()
                    ->resource(QTextDocument::StyleSheetResource,
                                   QUrl::fromLocalFile(carpeta.Archivo(QStringLiteral("x.css"))))
                    .toByteArray()
                    .isEmpty());
}

TEST(ReportRuns, ABodyBecomesColouredRunsOfPlainText)
{
    // The line break becomes a newline inside the run and does not start a new one: "a", the break
    // and "b" share the default black. Only the change of colour opens the second run, and the
    // head gives no text.
    const QList<TTramoInforme> tramos =
        TramosInforme(QStringLiteral("<head></head><body>a<br />b<font color=red>c</font></body>"));
    ASSERT_EQ(tramos.size(), 2);
    EXPECT_EQ(tramos[0].Texto, QStringLiteral("a\nb"));
    EXPECT_EQ(tramos[0].Color, QColor(Qt::black));
    EXPECT_EQ(tramos[1].Texto, QStringLiteral("c"));
    EXPECT_EQ(tramos[1].Color, QColor(Qt::red));
    // A player's name comes with a bare quoted string as an extra attribute. The hexadecimal
    // colour before it still has to be read, and the string must not become text.
    const QList<TTramoInforme> jugador =
        TramosInforme(QStringLiteral("<body><font color=#5577FF \"playerID=1\">Ann</font></body>"));
    ASSERT_EQ(jugador.size(), 1);
    EXPECT_EQ(jugador[0].Color, QColor(0x55, 0x77, 0xFF));
}

// ---------------------------------------------------------------------------
// Events by class

TEST_F(Visor, EventsOf2014DetailsAreCountedByClass)
{
    PartidoDe2005();
    TEventosPartido e;
    CompletarEventos(QStringLiteral("826235"), QStringLiteral("52282171"), 0, tablaEventos, e);
    EXPECT_EQ(e.EtiquetaPartido, QStringLiteral("MatchID: 52282171"));
    EXPECT_EQ(e.Partido, QStringLiteral("Vorwärts Billstedt - SV Heimbach AH"));
    EXPECT_EQ(e.Lista.RowCount(), 23); // 22 events, the last one left out, header and blank row
    // Column 4 holds the event key. The first event stands in row 1, directly under the header, so
    // the blank row is at the end.
    EXPECT_EQ(e.Lista.Cells(4, 1), QStringLiteral("31_2"));
    EXPECT_EQ(e.SinClase, 0);

    struct Clase {
        // The number of rows counts the events of the class alone. The header and the blank row
        // are added in the comparison.
        int clase;
        int filas;
        std::map<QString, QString> contadores;
    };
    // In class 0 each counter reads chances, then goals in brackets. The totals add up: LabelR10
    // is LabelR1 plus LabelR2, 2 (0) + 3 (2) = 5 (2), and LabelR30 is LabelR3, LabelR4 and
    // LabelR6, 3 (2). Together that makes the 8 rows of the class. The four classes give 8 + 12 +
    // 0 + 1 = 21, all the events listed.
    const Clase clases[] = {
        {0, 8, {{"LabelR10", "5 (2)"}, {"LabelR1", "2 (0)"}, {"LabelR13", "1 (0)"}, {"LabelR15", "1 (0)"},
                {"LabelR2", "3 (2)"}, {"LabelR25", "2 (1)"}, {"LabelR26", "1 (1)"},
                {"LabelR30", "3 (2)"}, {"LabelR3", "1 (0)"}, {"LabelR32", "1 (0)"}, {"LabelR4", "1 (1)"},
                {"LabelR43", "1 (1)"}, {"LabelR6", "1 (1)"}, {"LabelR61", "1 (1)"}}},
        {1, 12, {}},
        {2, 0, {}},
        {3, 1, {{"LabelR11", "1"}}},
    };
    for (const Clase& c : clases) {
        // The same object is sorted again for each class, so the selection and the counters of the
        // class before must be cleared. Class 1 shows it: it expects no counters right after class
        // 0 filled many. The map is compared as a whole, so an extra label fails too.
        ClasificarEventos(c.clase, tablaEventos, e);
        SCOPED_TRACE(c.clase);
        EXPECT_EQ(e.Seleccion.RowCount(), c.filas + 2);
        EXPECT_EQ(e.Contadores, c.contadores);
    }
    ClasificarEventos(3, tablaEventos, e);
    EXPECT_EQ(e.Seleccion.Cells(7, 1), QStringLiteral("30"));
    EXPECT_EQ(e.Seleccion.Cells(9, 1), QStringLiteral("Vorwärts Billstedt"));
    EXPECT_EQ(e.Titulos[QStringLiteral("LabelT13")], QStringLiteral("Red"));
    // Going back to the first class checks that the classes can be chosen in any order and that
    // the titles change with them.
    ClasificarEventos(0, tablaEventos, e);
    // An away team is indented by two spaces in this list, while the home team above has none.
    EXPECT_EQ(e.Seleccion.Cells(9, 1), QStringLiteral("  SV Heimbach AH")); // the corner goal at 1'
    EXPECT_EQ(e.Titulos[QStringLiteral("LabelT30")], QStringLiteral("Chances (Goals)"));
    EXPECT_TRUE(e.ColoresOcasiones);
}

TEST_F(Visor, EventsOfRecentDetailsUseTypeAndVariation)
{
    Guardar(QStringLiteral("1165592"), QStringLiteral("Details/547513790.xml"),
            Real("pychpp/matchdetails_version-3.1_matchEvents-True_matchID-547513790.xml"));
    TEventosPartido e;
    CompletarEventos(QStringLiteral("1165592"), QStringLiteral("547513790"), 0, tablaEventos, e);
    // The key is put together from the separate type and variation elements, so newer documents
    // can be looked up in the same table as older ones.
    EXPECT_EQ(e.Lista.Cells(4, 4), QStringLiteral("20_5"));
    EXPECT_EQ(e.Lista.RowCount(), 26);
    const std::map<QString, QString> ocasiones = {
        {"LabelR10", "2 (1)"}, {"LabelR1", "2 (1)"}, {"LabelR11", "2 (1)"},
        {"LabelR30", "4 (0)"}, {"LabelR3", "3 (0)"}, {"LabelR32", "2 (0)"}, {"LabelR36", "1 (0)"},
        {"LabelR6", "1 (0)"}, {"LabelR62", "1 (0)"}};
    // No class has been chosen yet: loading the events already sorts them by class 0. Here too the
    // totals add up, with LabelR30 as LabelR3 plus LabelR6, 3 (0) + 1 (0) = 4 (0).
    EXPECT_EQ(e.Contadores, ocasiones);
    ClasificarEventos(2, tablaEventos, e);
    EXPECT_EQ(e.Contadores, (std::map<QString, QString>{{"LabelR32", "1"}}));
    ClasificarEventos(4, tablaEventos, e);
    // Five rows mean three events, once the header and the blank row are taken off.
    EXPECT_EQ(e.Seleccion.RowCount(), 5);
}

TEST_F(Visor, UnknownEventTypesAndNoMatchLoaded)
{
    TEventosPartido vacio;
    // Sorting before any match was loaded must work on the empty list and leave just the header
    // and the blank row.
    ClasificarEventos(0, tablaEventos, vacio);
    EXPECT_EQ(vacio.Seleccion.RowCount(), 2);
    EXPECT_TRUE(vacio.Contadores.empty());

    Guardar(QStringLiteral("1"), QStringLiteral("Details/6.xml"),
            "<HattrickData><Version>3.1</Version><Match><HomeTeam><HomeTeamID>1</HomeTeamID></HomeTeam><EventList>"
            "<Event><EventTypeID>987</EventTypeID><EventVariation>1</EventVariation></Event>"
            "<Event><EventTypeID>x</EventTypeID></Event>"
            "<Event><EventTypeID>101</EventTypeID><EventVariation>1</EventVariation><SubjectTeamID>1</SubjectTeamID></Event>"
            "<Event><EventTypeID>599</EventTypeID></Event></EventList></Match></HattrickData>");
    TEventosPartido e;
    CompletarEventos(QStringLiteral("1"), QStringLiteral("6"), 0, tablaEventos, e);
    // Two events have no class: type 987, which the table does not know, and the one whose type is
    // not a number. Type 599 is the last event and is left out before the counting, so it does not
    // make a third.
    EXPECT_EQ(e.SinClase, 2);
    EXPECT_EQ(e.Contadores[QStringLiteral("LabelR10")], QStringLiteral("1 (1)"));
    EXPECT_EQ(e.Contadores[QStringLiteral("LabelR11")], QStringLiteral("1 (1)"));
}

TEST(CarpetasPartidos, OnlyPlainFolderNamesAreRead)
{
    struct Caso {
        const char* carpeta;
        bool valida;
    };
    // The name becomes part of a path, so it must stay a single plain folder. A space inside is
    // accepted but not at the start. Separators of either kind, a leading dot, two dots in a row
    // anywhere, control characters and an empty name are refused.
    const Caso casos[] = {{"826235", true}, {"Derbies 2024", true}, {"", false},       {"..", false},
                          {"../x", false},  {"a/b", false},         {"a\\b", false},   {".hidden", false},
                          {"a..b", false},  {"tab\there", false},   {" lead", false}};
    for (const Caso& c : casos)
        EXPECT_EQ(EsCarpetaPartidosValida(QString::fromUtf8(c.carpeta)), c.valida) << c.carpeta;
}

} // namespace
