// Importing youth line-ups into the academy's match output and training
// occurrences tables, from a hand-made line-up and the real documents of
// both generations.

#include "youth/ImportacionJuveniles.h"

#include "youth/ColumnasAcademia.h"

#include "foundation/IxoStringGrid.h"
#include "platform/Errors.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// In the hand-made document this is both the home team and the team whose line-up is given.
const QString kCantera = QStringLiteral("900301");

// A null estrellas leaves the RatingStars element out altogether, which is how an unrated player
// is made. Behaviour is "1" only for role 103, so that one row shows whether that value reaches
// its column.
QString Entrada(const char* id, const char* rol, const char* estrellas, const char* nombre = "Jugador")
{
    QString e = QStringLiteral("<Player><PlayerID>%1</PlayerID><RoleID>%2</RoleID><FirstName>%3</FirstName>"
                               "<LastName>Demo</LastName>")
                    .arg(QLatin1String(id), QLatin1String(rol), QString::fromUtf8(nombre));
    if (estrellas)
        e += QStringLiteral("<RatingStars>%1</RatingStars>").arg(QLatin1String(estrellas));
    return e + QStringLiteral("<Behaviour>%1</Behaviour></Player>").arg(QLatin1String(rol) == QLatin1String("103") ? "1" : "0");
}

class ImportacionJuvenilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        salida.Encryption = false;
        semanas.Encryption = false;
        jugadores.Encryption = false;
        // Player 11 has a form, player 12 has an empty one and the third row is blank. Players 13
        // to 18 are not in the table at all.
        jugadores.SetRowCount(3);
        jugadores.SetCells(ColAcademia::Id, 0, QStringLiteral("11"));
        jugadores.SetCells(ColAcademia::Forma, 0, QStringLiteral("6"));
        jugadores.SetCells(ColAcademia::Id, 1, QStringLiteral("12"));
        // Each entry has its own case: 11 has a known form, 12 a behaviour, 13 a trained position
        // without stars, 14 the set pieces role, 15 the substitute role, 16 the name "--", 17 a
        // plain rated position, and 18 stars in a role that is not counted.
        const QString lineup = Entrada("11", "100", "3.5") + Entrada("12", "103", "4") + Entrada("13", "107", nullptr)
                               + Entrada("14", "17", nullptr) + Entrada("15", "19", "2") + Entrada("16", "106", "3", "--")
                               + Entrada("17", "108", "5") + Entrada("18", "99", "3");
        // The reader takes a file path, so the document is written to the temporary folder first.
        carpeta.Escribir(QStringLiteral("lineup.xml"),
                         QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><FileName>matchlineup.xml</FileName>"
                                        "<MatchID>123400501</MatchID><MatchType>100</MatchType><MatchDate>2024-02-24 10:00:00</MatchDate>"
                                        "<HomeTeam><HomeTeamID>900301</HomeTeamID><HomeTeamName>Cantera Demo</HomeTeamName></HomeTeam>"
                                        "<AwayTeam><AwayTeamID>900399</AwayTeamID><AwayTeamName>Juveniles Rivales</AwayTeamName></AwayTeam>"
                                        "<Team><TeamID>900301</TeamID><Lineup>%1</Lineup></Team></HattrickData>")
                             .arg(lineup)
                             .toUtf8());
        // Read anew for every test, so a test may change the line-up's fields, as two of them do.
        alineacion = LeerAlineacionJuvenil(carpeta.Archivo(QStringLiteral("lineup.xml")), kCantera);
    }

    // The rows of a table as "cell|cell|..." texts of its first columns.
    static QStringList Filas(const TIxoStringGrid& tabla, int columnas)
    {
        // The blank last row is listed too and shows as bars alone: eight for nine columns, six
        // for seven.
        QStringList filas;
        for (int f = 0; f < tabla.RowCount(); ++f) {
            QStringList celdas;
            for (int c = 0; c < columnas; ++c)
                celdas << tabla.Cells(c, f);
            filas << celdas.join(QLatin1Char('|'));
        }
        return filas;
    }

    CarpetaProgramaTemporal carpeta;
    TAlineacionJuvenil alineacion;
    TIxoStringGrid salida{ColRendimiento::Columnas, 1, 0, 0};
    TIxoStringGrid semanas{ColSemanas::Columnas, 1, 0, 0};
    TIxoStringGrid jugadores{ColAcademia::Columnas, 1, 0, 0};
};

TEST_F(ImportacionJuvenilesTest, OutputGetsOneRowPerRatedPlayerOfACountedRole)
{
    // The time of day in the document, 10:00:00, is dropped from the date.
    EXPECT_EQ(alineacion.fecha, "2024-02-24");
    EXPECT_EQ(alineacion.equipos, "Cantera Demo - Juveniles Rivales");
    // The result is the number of rows added: eight entries less the three without an output row.
    EXPECT_EQ(IncorporarRendimientoJuveniles(alineacion, salida, jugadores), 5);
    // Not rated (13), set pieces taker (14) and role 99 (18) give none; the
    // form comes from the players table, empty for unknown players.
    const QString comun = QStringLiteral("2024-02-24|100|Cantera Demo - Juveniles Rivales|");
    // The cells are id, name, date, match type, teams, stars, role, behaviour and form. In the
    // first row the earlier 100 is the match type and the later one is the role. Player 16 does
    // get a row here despite the name "--", which the training import skips.
    EXPECT_EQ(Filas(salida, 9), (QStringList{"11|Jugador Demo|" + comun + "3.5|100|0|6",
                                             "12|Jugador Demo|" + comun + "4|103|1|",
                                             "15|Jugador Demo|" + comun + "2|19|0|",
                                             "16|-- Demo|" + comun + "3|106|0|",
                                             "17|Jugador Demo|" + comun + "5|108|0|",
                                             "||||||||"}));
    // The same match again, or another match on the same date, adds nothing.
    EXPECT_EQ(IncorporarRendimientoJuveniles(alineacion, salida, jugadores), 0);
    alineacion.equipos = QStringLiteral("Otro - Partido");
    EXPECT_EQ(IncorporarRendimientoJuveniles(alineacion, salida, jugadores), 0);
    // Five rows and the blank one, the same as after the first import.
    EXPECT_EQ(salida.RowCount(), 6);
}

TEST_F(ImportacionJuvenilesTest, TrainingRowsForTrainedPositionsOnlyAndRewritesKeepTheSize)
{
    // Playmaking trains 107-109 fully and 106, 110 partially; "-- " names
    // never count. Defending trains 101-105.
    EXPECT_EQ(IncorporarEntrenamientosJuveniles(alineacion, QStringLiteral("principal"), QStringLiteral("8"),
                                                QStringLiteral("75-04"), semanas),
              2);
    // Only player 12, at 103, holds a trained role; player 11 at role 100 falls just outside the
    // range.
    EXPECT_EQ(IncorporarEntrenamientosJuveniles(alineacion, QStringLiteral("secundario"), QStringLiteral("3"),
                                                QStringLiteral("75-04"), semanas),
              1);
    // Week, date, match type and the flag for partial training, which is "0" for all three rows;
    // the kind of training follows.
    const QString cola = QStringLiteral("|75-04|2024-02-24|100|0|");
    EXPECT_EQ(Filas(semanas, 7), (QStringList{"13|8" + cola + "principal", "17|8" + cola + "principal",
                                              "12|3" + cola + "secundario", "||||||"}));
    // The same training as secondary rewrites its rows' kind.
    EXPECT_EQ(IncorporarEntrenamientosJuveniles(alineacion, QStringLiteral("secundario"), QStringLiteral("8"),
                                                QStringLiteral("75-04"), semanas),
              2);
    // The 2 returned above counts rewritten rows, not added ones: the table still has its three
    // rows and the blank one.
    EXPECT_EQ(semanas.Cells(ColSemanas::Clase, 0), "secundario");
    EXPECT_EQ(semanas.RowCount(), 4);
    // Trainings without positions, or none, write nothing.
    for (const char* codigo : {"0", "1", "2", "710", ""})
        EXPECT_EQ(IncorporarEntrenamientosJuveniles(alineacion, QStringLiteral("principal"), QLatin1String(codigo),
                                                    QStringLiteral("75-04"), semanas),
                  0);
    EXPECT_EQ(semanas.RowCount(), 4);
}

// The line-up read from the file is replaced by two entries written as id, name, role, stars and
// behaviour, so only the role decides the flag.
TEST_F(ImportacionJuvenilesTest, PartiallyTrainedRolesAreFlagged)
{
    // Winger training: 106, 110 fully; wing backs 101, 105 partially.
    alineacion.entradas = {{"21", "Ala Uno", "101", "3", "0"}, {"22", "Ala Dos", "110", "3", "0"}};
    IncorporarEntrenamientosJuveniles(alineacion, QStringLiteral("principal"), QStringLiteral("5"), QStringLiteral("75-04"),
                                      semanas);
    EXPECT_EQ(semanas.Cells(ColSemanas::Parcial, 0), "1");
    EXPECT_EQ(semanas.Cells(ColSemanas::Parcial, 1), "0");
}

TEST(ImportacionJuvenilesReal, BothGenerationsOfLineUpsAreRead)
{
    // The folder macro is joined to the path at compile time, so it has to be defined as a string
    // literal.
    const QString nuevo = QStringLiteral(DORNAVEL_FIXTURES_DIR
                                         "/chpp-real/pychpp/matchlineup_version-2.1_matchID-136016609_sourceSystem-Youth_teamID-499165.xml");
    // A line-up of another team makes the reader throw, where the players merge answers with a
    // refusal text.
    EXPECT_THROW(LeerAlineacionJuvenil(nuevo, kCantera), Exception);
    const TAlineacionJuvenil a = LeerAlineacionJuvenil(nuevo, QStringLiteral("499165"));
    EXPECT_EQ(a.fecha, "2024-09-03");
    EXPECT_EQ(a.tipo, "100");
    EXPECT_EQ(a.equipos, "Jena West II - Les Petits Chapelains");
    TIxoStringGrid salida(ColRendimiento::Columnas, 1, 0, 0);
    // With no players known, every form cell stays empty; the import only reads this table.
    const TIxoStringGrid jugadores(ColAcademia::Columnas, 1, 0, 0);
    // Eleven field players and the substitute (role 19) are rated; the set
    // pieces taker's and captain's entries are not counted.
    EXPECT_EQ(IncorporarRendimientoJuveniles(a, salida, jugadores), 12);
    EXPECT_EQ(salida.Cells(ColRendimiento::Nombre, 0), "Fritz Unterbuchner");
    // Row 11 is the last of the twelve, the substitute's.
    EXPECT_EQ(salida.Cells(ColRendimiento::Estrellas, 11), "5.5");
    EXPECT_EQ(salida.Cells(ColRendimiento::Rol, 11), "19");

    const TAlineacionJuvenil viejo = LeerAlineacionJuvenil(
        QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/scoreboard/models/match/matchlineup.xml"), QStringLiteral("826235"));
    EXPECT_EQ(viejo.fecha, "2005-11-05");
    // An assertion that ends the test, because the lines after it index the first entry.
    ASSERT_FALSE(viejo.entradas.empty());
    EXPECT_EQ(viejo.entradas[0].nombre, "Kutay Fahir");
    EXPECT_EQ(viejo.entradas[0].estrellas, "2.5");
}

} // namespace
