// Snapshot names and list texts, the snapshot list of a folder, and the
// players-document reader over real players documents of the game.

#include "squad/InstantaneasJugadores.h"

#include "squad/ApoyoEquipo.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Root of the saved documents in the source tree, which are read from there and not from the
// temporary folder. It ends in a slash because the tests append relative names straight to it.
const QString kReales = QStringLiteral(DORNAVEL_SOURCE_DIR "/tests/fixtures/chpp-real/");

// Gives each test its own program folder with the shipped English texts in place before the body
// runs. The expected words, such as "solid" or "nasty fellow", depend on that language file, so a
// change to its texts can break these tests without any change in the reader.
class Instantaneas : public testing::Test {
protected:
    void SetUp() override { IdiomaDistribuido(carpeta); }
    CarpetaProgramaTemporal carpeta;
};

// Goes the whole way round: a moment becomes a file name, the name becomes the text of the list,
// and that text must lead back to the name.
TEST_F(Instantaneas, NombreTextoYVueltaAlArchivo)
{
    // The digits of date and time are joined without separators, down to the minute: 2008-11-15
    // 12:30 gives 200811151230. Two moments within the same minute would therefore share a name.
    const QString nombre = NombreInstantanea(QDateTime(QDate(2008, 11, 15), QTime(12, 30)));
    EXPECT_EQ(nombre, QStringLiteral("players_200811151230.xml"));
    EXPECT_EQ(TextoInstantanea(nombre, QDate(2008, 11, 15)), QStringLiteral("2008-11-15 12:30, Saturday"));
    // A week completed later: its file is newer than the moment its name
    // gives, whose day the list shows.
    EXPECT_EQ(TextoInstantanea(QStringLiteral("players_202612122015.xml"), QDate(2027, 3, 4)),
              QStringLiteral("2026-12-12 20:15, Saturday"));

    struct Caso {
        const char* texto;
        const char* nombre;
    };
    // The file name comes from the first 16 characters, "2008-11-15 12:30", so the weekday may be
    // in another language or missing. The separators count too: slashes are refused although all
    // the digits are there. A refused text gives an empty name, which keeps a stray text from
    // becoming a path.
    const Caso casos[] = {
        {"2008-11-15 12:30, Saturday", "players_200811151230.xml"},
        {"2008-11-15 12:30, sá ba do", "players_200811151230.xml"}, // blanks in the weekday
        {"2029-01-02 00:05, ", "players_202901020005.xml"},
        {"", ""},
        {"2008-11-15 12:3", ""},          // too short
        {"../../../etc/passwd, x", ""},   // no date: no path at all
        {"2008-1a-15 12:30, Monday", ""}, // a letter among the digits
        {"2008/11/15 12:30, Monday", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NombreDeTextoInstantanea(QString::fromUtf8(c.texto)), QString::fromUtf8(c.nombre)) << c.texto;
}

TEST_F(Instantaneas, ListaDeUnaCarpetaLaMasNuevaPrimero)
{
    // The older snapshot is written first, so the newest-first order has to come from the listing.
    // The last two names don't carry the twelve digits of a moment and must be left out.
    for (const char* nombre : {"players_200811151230.xml", "players_200811221245.xml", "notes.xml", "players_1.xml"})
        carpeta.Escribir(QStringLiteral("data/Xml/Players/") + QLatin1String(nombre), "<HattrickData/>");
    // Column 0 takes the text shown and column 1 the file name. The grid starts with one row and
    // must end with three: two snapshots and an empty spare row.
    TIxoStringGrid lista(2, 1, 0, 0);
    ListarInstantaneas(carpeta.Archivo(QStringLiteral("data/Xml/Players")), lista);
    ASSERT_EQ(lista.RowCount(), 3);
    EXPECT_TRUE(lista.Cells(0, 0).startsWith(QStringLiteral("2008-11-22 12:45, ")));
    EXPECT_EQ(lista.Cells(1, 0), QStringLiteral("players_200811221245.xml"));
    EXPECT_TRUE(lista.Cells(0, 1).startsWith(QStringLiteral("2008-11-15 12:30, ")));
    EXPECT_EQ(lista.Cells(0, 2), QString());
    // Every listed text leads back to its file.
    for (int fila = 0; fila < 2; ++fila)
        EXPECT_EQ(NombreDeTextoInstantanea(lista.Cells(0, fila)), lista.Cells(1, fila));
}

TEST_F(Instantaneas, LectorDeUnDocumentoDelClubVersionAntigua)
{
    // Starts with too few rows and an old text in one of them, as when a grid is used again. The
    // read has to bring it to 26 rows: the header, 24 players and the spare row.
    TIxoStringGrid grid(51, 5, 2, 1);
    grid.SetCells(1, 3, QStringLiteral("left over"));
    ASSERT_EQ(LeerDocumentoJugadores(kReales + QStringLiteral("scoreboard/club-2385695/players.xml"), grid), QString());
    ASSERT_EQ(grid.RowCount(), 24 + 2);
    const auto celda = [&](int col) { return grid.Cells(col, 1); };
    // The shirt number is padded to two digits, so 1 reads "01".
    EXPECT_EQ(celda(0), QStringLiteral("01"));
    EXPECT_EQ(celda(1), QStringLiteral("Ron Michelsen")); // no PlayerName in 2.3: first and last name
    EXPECT_EQ(celda(2), QStringLiteral("10"));
    // Years and days stand together, the days in three digits: 30 years and 103 days here, while 5
    // days would read "005".
    EXPECT_EQ(celda(4), QStringLiteral("30;103"));
    // Right-aligned with blanks to eight characters, so the blanks are part of the expected value.
    EXPECT_EQ(celda(11), QStringLiteral("      -1"));
    EXPECT_EQ(celda(16), QStringLiteral("7"));
    EXPECT_EQ(celda(17), QStringLiteral("12"));
    EXPECT_EQ(celda(18), QStringLiteral("7"));
    // 97130 regrouped (13 characters for five digits) less two blanks.
    EXPECT_EQ(celda(26), QStringLiteral("     97 130"));
    EXPECT_EQ(celda(27), QStringLiteral("   373 300")); // currency factor 1
    EXPECT_EQ(celda(33), QStringLiteral("controversial person"));
    EXPECT_EQ(celda(34), QStringLiteral("fiery"));
    EXPECT_EQ(celda(37), QStringLiteral("passable"));
    EXPECT_EQ(celda(36), QString());
    EXPECT_EQ(celda(44), QStringLiteral("      2")); // 17 characters less ten blanks
    EXPECT_EQ(celda(46), QStringLiteral("293166918"));
    EXPECT_EQ(celda(47), QStringLiteral("2"));
    EXPECT_EQ(celda(48), QStringLiteral("19"));
    EXPECT_EQ(celda(49), QStringLiteral("False"));
    EXPECT_EQ(grid.Cells(1, 25), QString()); // the spare row
    for (int fila = 1; fila <= 24; ++fila)
        EXPECT_FALSE(grid.Cells(1, fila).isEmpty()) << fila;
}

// National documents carry fewer data than the club's, and the grid here has 48 columns instead of
// 51. The reader must cope with both the missing elements and the narrower grid.
TEST_F(Instantaneas, LectorDeDocumentosNacionales)
{
    for (const char* archivo : {"pychpp/nationalplayers_version-1.5_actionType-view_teamID-3004.xml",
                                "scoreboard/models/national/nationalplayers.xml"}) {
        TIxoStringGrid grid(48, 2, 2, 1);
        ASSERT_EQ(LeerDocumentoJugadores(kReales + QLatin1String(archivo), grid), QString()) << archivo;
        EXPECT_GT(grid.RowCount(), 20) << archivo;
        EXPECT_FALSE(grid.Cells(1, 1).isEmpty());
        // A missing age leaves the cell empty, whereas a missing level is read as 0 and gets the
        // word of the lowest level.
        EXPECT_EQ(grid.Cells(4, 1), QString()); // no age in the document
        EXPECT_EQ(grid.Cells(33, 1), QStringLiteral("nasty fellow")); // missing counts as 0
        EXPECT_EQ(grid.Cells(1, grid.RowCount() - 1), QString());
    }
}

TEST_F(Instantaneas, ElNivelDelEntrenadorEnAmbasFormas)
{
    // Solid is TrainerSkill 7 in an older document and TrainerSkillLevel 4
    // in today's; the snapshot reads the same words from either.
    const struct {
        const char* caso;
        const char* entrenador;
    } casos[] = {
        {"older", "<TrainerSkill>7</TrainerSkill>"},
        {"today", "<TrainerSkillLevel>4</TrainerSkillLevel>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each turn writes over the same file and reads it into a new grid, so no cell of the
        // first form can make the second one pass.
        carpeta.Escribir(QStringLiteral("p.xml"),
                         QByteArray("<HattrickData><Team><PlayerList><Player><PlayerID>11</PlayerID>"
                                    "<PlayerName>Tom</PlayerName><TrainerData><TrainerType>1</TrainerType>")
                             + c.entrenador + "</TrainerData></Player></PlayerList></Team></HattrickData>");
        TIxoStringGrid grid(51, 2, 2, 1);
        ASSERT_EQ(LeerDocumentoJugadores(carpeta.Archivo(QStringLiteral("p.xml")), grid), QString());
        EXPECT_EQ(grid.Cells(38, 1), QStringLiteral("solid"));
        // TrainerType is the same in both forms; 1 gives "Offensive".
        EXPECT_EQ(grid.Cells(39, 1), QStringLiteral("Offensive"));
    }
}

TEST_F(Instantaneas, LectorCeldasDeBordeYDocumentosRotos)
{
    // Players 11 and 12 are followed by 11 again with another name and number. Player 12 gathers
    // the odd values: a number of three digits, words where figures belong, a level out of range,
    // and AgeDays ahead of Age, which shows that the order of the elements doesn't matter.
    carpeta.Escribir(QStringLiteral("p.xml"),
                     "<HattrickData><Team><PlayerList>"
                     "<Player><PlayerID>11</PlayerID><PlayerName>Ana  de  Paz</PlayerName><PlayerNumber>7</PlayerNumber></Player>"
                     "<Player><PlayerID>12</PlayerID><PlayerName>Bo</PlayerName><PlayerNumber>100</PlayerNumber>"
                     "<CareerGoals>not Available</CareerGoals><Salary>abc</Salary><AgeDays>5</AgeDays><Age>19</Age>"
                     "<Agreeability>9</Agreeability><TrainerData><TrainerSkill>4</TrainerSkill><TrainerType>x</TrainerType>"
                     "</TrainerData></Player>"
                     "<Player><PlayerID>11</PlayerID><PlayerName>Ana Paz</PlayerName><PlayerNumber>12</PlayerNumber></Player>"
                     "</PlayerList></Team></HattrickData>");
    TIxoStringGrid grid(51, 2, 2, 1);
    EXPECT_EQ(LeerDocumentoJugadores(carpeta.Archivo(QStringLiteral("p.xml")), grid), QString());
    ASSERT_EQ(grid.RowCount(), 4); // two players, the repeated id overwrote its row
    EXPECT_EQ(grid.Cells(0, 1), QStringLiteral("12"));
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("Ana Paz"));
    EXPECT_EQ(grid.Cells(47, 1), QStringLiteral("1"));
    // A shirt number of 100 doesn't fit the two digits of the cell and is shown as "[]".
    EXPECT_EQ(grid.Cells(0, 2), QStringLiteral("[]"));
    EXPECT_EQ(grid.Cells(44, 2), QStringLiteral("-"));
    EXPECT_EQ(grid.Cells(4, 2), QStringLiteral("19;005"));
    // Agreeability 9 lies beyond the highest level, 5, so the cell gets a dash instead of a word.
    EXPECT_EQ(grid.Cells(33, 2), QStringLiteral("-"));
    // A salary that is no number counts as 0. The blanks of the alignment are removed before
    // comparing.
    EXPECT_EQ(BorrarEspacios(grid.Cells(27, 2)), QStringLiteral("0"));
    // TrainerSkill 4 is "weak", while TrainerSkillLevel 4 is "solid": the name of the element
    // decides which scale is used, so the two must not be merged.
    EXPECT_EQ(grid.Cells(38, 2), QStringLiteral("weak"));
    // A type that is no number counts as 0, which is "Defensive".
    EXPECT_EQ(grid.Cells(39, 2), QStringLiteral("Defensive"));
    EXPECT_EQ(grid.Cells(47, 2), QStringLiteral("2"));

    // A missing file leaves the grid alone; a broken one is a clear error.
    EXPECT_EQ(LeerDocumentoJugadores(carpeta.Archivo(QStringLiteral("none.xml")), grid), QString());
    // The result for a missing file is as empty as that of a good read, so a caller can't tell the
    // two apart by it. The rows of the earlier read are still there.
    EXPECT_EQ(grid.RowCount(), 4);
    carpeta.Escribir(QStringLiteral("broken.xml"), "<HattrickData><Team><PlayerList><Player>");
    EXPECT_FALSE(LeerDocumentoJugadores(carpeta.Archivo(QStringLiteral("broken.xml")), grid).isEmpty());
    carpeta.Escribir(QStringLiteral("other.xml"), "<HattrickData><Version>9.9</Version></HattrickData>");
    EXPECT_FALSE(LeerDocumentoJugadores(carpeta.Archivo(QStringLiteral("other.xml")), grid).isEmpty());
    // Unlike a missing file, a document that fails to read costs the grid its old players: just
    // the header and the spare row remain.
    EXPECT_EQ(grid.RowCount(), 2);
}

} // namespace
