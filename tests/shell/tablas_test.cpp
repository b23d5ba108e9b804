// The table store: loading and saving tables by path, empty table files,
// comment texts, the start-up trimming, birthdays and trainer weeks, the
// line-up periods, the players-document adaptor, the league list, and the
// store's creation with missing and damaged tables.

#include "foundation/UTablas.h"

#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Four header lines, after which each cell takes one line. A file for c columns and r rows
// therefore has 4 + c * r lines, and the tests work out their expected sizes that way.
const QByteArray kCabecera = "TIxoStringGrid\r\n1\r\n0\r\n0\r\n";

// A table file of n empty cell lines.
QByteArray TablaVacia(int lineas)
{
    QByteArray datos = kCabecera;
    // Callers pass columns times rows, such as 48 * 3 for three rows of 48 columns. With 0 the
    // loop adds nothing and the header stands alone.
    for (int i = 0; i < lineas; ++i)
        datos += "\r\n";
    return datos;
}

// Gives each test a program folder and a message recorder of its own. The failure memory, the
// message service and the clock live outside the fixture, so SetUp and TearDown have to put them
// back or one test would change the outcome of the next.
class TablasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Failures are remembered statically, by file. FailedLoadsAndSavesAreReportedOnce counts
        // on starting in the gathering phase with nothing remembered.
        TFTablas::ReiniciarFallosTablas();
        InstalarServicioMensajes(&mensajes);
        // Several tests save into data without writing a file there first, so the folder has to
        // exist beforehand.
        QDir().mkpath(carpeta.Archivo(QStringLiteral("data")));
    }
    void TearDown() override
    {
        // The service was given a pointer to the member mensajes, which is destroyed soon after
        // TearDown. Taking it out here keeps that pointer from dangling.
        InstalarServicioMensajes(nullptr);
        // A null QDateTime takes the place of a time the test may have fixed, so that 2024 or 2031
        // does not carry over into the next test.
        FijarReloj(QDateTime());
        TFTablas::ReiniciarFallosTablas();
    }

    // Returns the raw bytes, so comparisons also cover the \r\n line ends and the UTF-8 encoding.
    QByteArray Leer(const QString& relativo) const { return LeerArchivo(carpeta.Archivo(relativo)); }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
};

TEST_F(TablasTest, CargarTablaSizesTheGridFromTheFile)
{
    // 48 x 3 cell lines give 3 rows; one line more still gives 3 rows, the
    // complete ones, and counts as a damaged table.
    QByteArray datos = kCabecera + "A\r\n" + TablaVacia(48 * 3 - 1).mid(kCabecera.size());
    // The file has 1 + 143 = 144 cell lines, and 144 / 48 = 3 rows. The mid call drops the second
    // header that TablaVacia would otherwise put among the cells.
    carpeta.Escribir(QStringLiteral("data/t.dat"), datos);
    TIxoStringGrid grid(48, 1, 0, 0);
    // With encryption off the files are plain text, which lets the tests spell out their exact
    // contents.
    grid.Encryption = false;
    EXPECT_TRUE(TFTablas::CargarTabla(grid, QStringLiteral("data/t.dat")));
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("A"));
    // A relative path is resolved against the program folder, and the grid keeps the full path.
    EXPECT_EQ(grid.Filename, carpeta.Archivo(QStringLiteral("data/t.dat")));

    // Now 145 cell lines: 145 / 48 gives 3 rows with 1 line left over. The load returns false, yet
    // the grid still receives the three whole rows, so a false result does not mean an untouched
    // grid.
    carpeta.Escribir(QStringLiteral("data/t.dat"), datos + "sobra\r\n");
    TIxoStringGrid otra(48, 1, 0, 0);
    otra.Encryption = false;
    EXPECT_FALSE(TFTablas::CargarTabla(otra, carpeta.Archivo(QStringLiteral("data/t.dat"))));
    EXPECT_EQ(otra.RowCount(), 3);
    EXPECT_EQ(otra.Cells(0, 0), QStringLiteral("A"));
}

TEST_F(TablasTest, FailedLoadsAndSavesAreReportedOnce)
{
    TIxoStringGrid grid(2, 1, 0, 0);
    grid.Encryption = false;
    // A marker: a load that finds no file must leave both the cells and the row count alone.
    grid.SetCells(0, 0, QStringLiteral("kept"));
    // While the program starts, failures are gathered.
    EXPECT_FALSE(TFTablas::CargarTabla(grid, QStringLiteral("data/missing.dat")));
    // The same file fails twice on purpose; the single message expected below shows that the
    // repeat is dropped.
    EXPECT_FALSE(TFTablas::CargarTabla(grid, QStringLiteral("data/missing.dat")));
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("kept"));
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_TRUE(mensajes.textos.isEmpty());
    // Ends the gathering phase: what was gathered comes out in one message, and later failures no
    // longer wait for this call.
    TFTablas::InformarFallosTablas();
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].startsWith(QStringLiteral("Error. Loading table ")));
    EXPECT_TRUE(mensajes.textos[0].contains(QStringLiteral("data/missing.dat")));

    // Afterwards each new failure is told at once, and once.
    const QString carpetaInexistente = carpeta.Archivo(QStringLiteral("no/such/folder/t.dat"));
    // The folder does not exist, so the file cannot be created. Two failed saves raise the message
    // count only from 1 to 2.
    EXPECT_FALSE(TFTablas::SalvarTabla(grid, carpetaInexistente));
    EXPECT_FALSE(TFTablas::SalvarTabla(grid, carpetaInexistente));
    ASSERT_EQ(mensajes.textos.size(), 2);
    EXPECT_TRUE(mensajes.textos[1].startsWith(QStringLiteral("Error. Saving table ")));
}

// A damaged table is reported once and never replaced by what the program
// added to the grid afterwards.
TEST_F(TablasTest, ADamagedTableIsReportedOnceAndNeverOverwritten)
{
    // Only two of the four header lines, so the file exists but cannot be read as a table.
    carpeta.Escribir(QStringLiteral("data/PurchasesTransfers.dat"), "TIxoStringGrid\r\n1\r\n");
    const QByteArray antes = Leer(QStringLiteral("data/PurchasesTransfers.dat"));
    TIxoStringGrid grid(7, 1, 0, 0);
    grid.Encryption = false;
    EXPECT_FALSE(TFTablas::CargarTabla(grid, QStringLiteral("data/PurchasesTransfers.dat")));
    TFTablas::InformarFallosTablas();
    ASSERT_EQ(mensajes.textos.size(), 1);
    // Stands for data the program adds after the failed load. Saving it would replace the unread
    // file with almost nothing, which is why SalvarTabla has to refuse.
    grid.SetCells(0, 0, QStringLiteral("500000001"));
    grid.SetRowCount(2);
    // The refusal rests on the remembered failed load of this path, not on the grid's contents. It
    // returns false each time and adds no message of its own.
    EXPECT_FALSE(TFTablas::SalvarTabla(grid, QStringLiteral("data/PurchasesTransfers.dat")));
    EXPECT_FALSE(TFTablas::SalvarTabla(grid, QStringLiteral("data/PurchasesTransfers.dat")));
    EXPECT_EQ(Leer(QStringLiteral("data/PurchasesTransfers.dat")), antes);
    EXPECT_EQ(mensajes.textos.size(), 1) << "the failed load said it";
}

TEST_F(TablasTest, SalvarTablaAndCrearFicheroTablaWriteGridTableFiles)
{
    TIxoStringGrid grid(2, 2, 0, 0);
    grid.Encryption = false;
    // Cells are written row by row: (0,0) empty, (1,0) b, (0,1) c, (1,1) empty. That gives the
    // four cell lines expected below.
    grid.SetCells(1, 0, QStringLiteral("b"));
    grid.SetCells(0, 1, QStringLiteral("c"));
    EXPECT_TRUE(TFTablas::SalvarTabla(grid, QStringLiteral("data/s.dat")));
    EXPECT_EQ(grid.Filename, carpeta.Archivo(QStringLiteral("data/s.dat")));
    EXPECT_EQ(Leer(QStringLiteral("data/s.dat")), kCabecera + "\r\nb\r\nc\r\n\r\n");

    TFTablas::CrearFicheroTabla(QStringLiteral("data/vacia.dat"), 2, 15);
    EXPECT_EQ(Leer(QStringLiteral("data/vacia.dat")), TablaVacia(30)); // 34 lines
    // 0 columns times 15 rows is no cells. The 34-line file from the call before is replaced as a
    // whole, leaving just the header.
    TFTablas::CrearFicheroTabla(QStringLiteral("data/vacia.dat"), 0, 15);
    EXPECT_EQ(Leer(QStringLiteral("data/vacia.dat")), kCabecera);
}

TEST_F(TablasTest, MemosReadAndWriteLines)
{
    // Mixed line ends on purpose: both \r\n and a lone \n end a line on reading, while saving
    // writes \r\n throughout. The last line end does not produce an empty fourth line.
    carpeta.Escribir(QStringLiteral("data/c.dat"), "[PlayerID=1/BEGIN]\r\n[Initial]\nfast\r\n");
    // Loading replaces the earlier lines rather than adding to them, so "old" must be gone.
    QStringList memo{QStringLiteral("old")};
    TFTablas::CargarMemo(memo, QStringLiteral("data/c.dat"));
    EXPECT_EQ(memo, (QStringList{QStringLiteral("[PlayerID=1/BEGIN]"), QStringLiteral("[Initial]"), QStringLiteral("fast")}));

    TFTablas::CargarMemo(memo, QStringLiteral("data/none.dat"));
    EXPECT_EQ(memo.size(), 3); // a missing file leaves the lines

    // Letters outside ASCII show that the file is written as UTF-8.
    memo << QStringLiteral("ñandú");
    EXPECT_TRUE(TFTablas::SalvarMemo(memo, QStringLiteral("data/c.dat")));
    EXPECT_EQ(Leer(QStringLiteral("data/c.dat")),
              QStringLiteral("[PlayerID=1/BEGIN]\r\n[Initial]\r\nfast\r\nñandú\r\n").toUtf8());
}

TEST_F(TablasTest, TablaFilasExcesivasKeepsTheNewestRows)
{
    // One row over the limit of 220, then exactly at it. Only the first case may trim and save.
    for (int total : {221, 220}) {
        TIxoStringGrid grid(2, total, 0, 0);
        grid.Encryption = false;
        // The last row stays empty, as tables here end in an empty row. With 221 rows, rows 0 to
        // 219 are filled.
        for (int r = 0; r < total - 1; ++r)
            grid.SetCells(0, r, QString::number(r));
        // Without this the file saved in the 221 pass would still be there, and the check in the
        // 220 pass that nothing was saved would fail.
        QFile::remove(carpeta.Archivo(QStringLiteral("data/a.dat")));
        TFTablas::TablaFilasExcesivas(grid, carpeta.Archivo(QStringLiteral("data/a.dat")), 220, 2, 1);
        if (total == 220) {
            EXPECT_EQ(grid.RowCount(), 220);
            EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("data/a.dat"))));
            continue;
        }
        // Rows 1 to 219 (the 219 filled rows before the empty one) remain.
        ASSERT_EQ(grid.RowCount(), 220);
        EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("1"));
        // Each row has moved up by one: row 218 holds what was in row 219.
        EXPECT_EQ(grid.Cells(0, 218), QStringLiteral("219"));
        EXPECT_EQ(grid.Cells(0, 219), QString());
        // The trimmed grid was also saved: 4 header lines plus 220 rows of 2 cells, 444 lines.
        EXPECT_EQ(TIxoStringGrid::ContarLineas(Leer(QStringLiteral("data/a.dat"))), 4 + 220 * 2);
    }
}

TEST_F(TablasTest, BirthdaysMoveOnOneGameYearPerStart)
{
    // The dates below are relative to this day, so the clock has to be fixed before the call.
    FijarReloj(QDateTime(QDate(2024, 3, 9), QTime(10, 0)));
    TIxoStringGrid grid(6, 4, 0, 0);
    grid.Encryption = false;
    // The step saves to the grid's own Filename, so it must be set beforehand.
    grid.Filename = carpeta.Archivo(QStringLiteral("data/AcademyPlayers.dat"));
    grid.SetCells(5, 0, QStringLiteral("2024-03-08")); // yesterday
    grid.SetCells(5, 1, QStringLiteral("2023-08-22")); // 200 days ago
    grid.SetCells(5, 2, QStringLiteral("2024-03-09")); // today: not passed
    TFTablas::CumpleanosAcademiaJugadores(grid);
    // A game year is 112 days: 2024-03-08 plus 112 days is 2024-06-28.
    EXPECT_EQ(grid.Cells(5, 0), QStringLiteral("2024-06-28"));
    // Only one game year is added per call, even when the result is still in the past.
    EXPECT_EQ(grid.Cells(5, 1), QStringLiteral("2023-12-12")); // 88 days ago
    EXPECT_EQ(grid.Cells(5, 2), QStringLiteral("2024-03-09"));
    EXPECT_TRUE(QFile::exists(grid.Filename));

    // A malformed date stops the step; nothing is saved.
    QFile::remove(grid.Filename);
    // Row 1 is still overdue from the first call, so there would be a change to save; the
    // unreadable date alone holds the save back.
    grid.SetCells(5, 3, QStringLiteral("soon"));
    TFTablas::CumpleanosAcademiaJugadores(grid);
    EXPECT_FALSE(QFile::exists(grid.Filename));
}

TEST_F(TablasTest, TrainerWeeksAreFilledUpToTheCurrentWeek)
{
    // Spain's season 100 starts on 2031-10-04: this is week 100-03.
    FijarReloj(QDateTime(QDate(2031, 10, 18), QTime(9, 0)));
    TIxoStringGrid grid(10, 3, 0, 0);
    grid.Encryption = false;
    grid.Filename = carpeta.Archivo(QStringLiteral("data/AcademyTrainer.dat"));
    // The rows go in oldest first and come out newest first. A season has 16 weeks, so 99-16 is
    // followed by 100-01.
    grid.SetCells(0, 0, QStringLiteral("99-15"));
    grid.SetCells(0, 1, QStringLiteral("99-16")); // three weeks before the current one
    // Only the 99-16 row has values in columns 1 to 3. Finding them in the new rows proves they
    // were copied from the latest week and not from 99-15.
    grid.SetCells(1, 1, QStringLiteral("3"));
    grid.SetCells(2, 1, QStringLiteral("8"));
    grid.SetCells(3, 1, QStringLiteral("Ana"));
    grid.SetCells(4, 1, QStringLiteral("not copied"));
    TFTablas::ActualizarSemanasEntrenamiento(grid, QStringLiteral("España"));
    // Two weeks present, three added and the empty last row make 6.
    ASSERT_EQ(grid.RowCount(), 6);
    const QStringList semanas{QStringLiteral("100-03"), QStringLiteral("100-02"), QStringLiteral("100-01"),
                              QStringLiteral("99-16"), QStringLiteral("99-15"), QString()};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(grid.Cells(0, r), semanas[r]) << r;
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(grid.Cells(1, r), QStringLiteral("3"));
        EXPECT_EQ(grid.Cells(2, r), QStringLiteral("8"));
        EXPECT_EQ(grid.Cells(3, r), QStringLiteral("Ana"));
        // Column 4 belongs to its own week and stays empty in the added rows.
        EXPECT_EQ(grid.Cells(4, r), QString());
    }
    ASSERT_TRUE(QFile::exists(grid.Filename));

    // Up to date: nothing is added.
    TFTablas::ActualizarSemanasEntrenamiento(grid, QStringLiteral("España"));
    EXPECT_EQ(grid.RowCount(), 6);

    // An empty table is left alone and not saved.
    TIxoStringGrid vacia(10, 1, 0, 0);
    // The only row is the empty one, so there is no latest week to continue from.
    vacia.Filename = carpeta.Archivo(QStringLiteral("data/empty.dat"));
    TFTablas::ActualizarSemanasEntrenamiento(vacia, QStringLiteral("España"));
    EXPECT_EQ(vacia.RowCount(), 1);
    EXPECT_FALSE(QFile::exists(vacia.Filename));
}

// A line-up of club 7: keeper 1, player 2, player 3 captain (18) and set
// pieces taker (17); then the substitutions given.
QByteArray Alineacion(const QByteArray& cambios)
{
    return "<HattrickData><Team><TeamID>7</TeamID><StartingLineup>"
           "<Player><PlayerID>1</PlayerID><RoleID>100</RoleID><Behaviour>0</Behaviour></Player>"
           "<Player><PlayerID>2</PlayerID><RoleID>107</RoleID><Behaviour>0</Behaviour></Player>"
           "<Player><PlayerID>3</PlayerID><RoleID>111</RoleID><Behaviour>0</Behaviour></Player>"
           "<Player><PlayerID>3</PlayerID><RoleID>18</RoleID><Behaviour>0</Behaviour></Player>"
           "<Player><PlayerID>3</PlayerID><RoleID>17</RoleID><Behaviour>0</Behaviour></Player>"
           "</StartingLineup><Substitutions>"
           + cambios + "</Substitutions></Team></HattrickData>";
}

// Giving the same player as sale and entra makes a change of position instead of a substitution.
// The club is stated on each entry, so one document can hold both clubs' changes.
QByteArray Cambio(const char* equipo, const char* sale, const char* entra, const char* rol, const char* comportamiento,
                  const char* minuto)
{
    return QByteArray("<Substitution><TeamID>") + equipo + "</TeamID><SubjectPlayerID>" + sale
           + "</SubjectPlayerID><ObjectPlayerID>" + entra + "</ObjectPlayerID><NewPositionId>" + rol
           + "</NewPositionId><NewPositionBehaviour>" + comportamiento + "</NewPositionBehaviour><MatchMinute>" + minuto
           + "</MatchMinute></Substitution>";
}

// Turns each row into one comma-separated text, so whole grids can be compared at once. An empty
// row of five columns becomes four commas.
QStringList Filas(const TIxoStringGrid& grid)
{
    QStringList filas;
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList celdas;
        for (int c = 0; c < grid.ColCount(); ++c)
            celdas << grid.Cells(c, r);
        filas << celdas.join(QLatin1Char(','));
    }
    return filas;
}

TEST_F(TablasTest, LineUpPeriods)
{
    carpeta.Escribir(QStringLiteral("data/Xml/lineup.xml"),
                     Alineacion(Cambio("7", "2", "2", "108", "1", "30")      // change of position
                                + Cambio("8", "1", "9", "100", "0", "40")     // the other club's
                                + Cambio("7", "3", "4", "111", "2", "70"))); // the captain goes off
    TIxoStringGrid grid(5, 4, 0, 0);
    // Old contents must not survive: row 3 ends up holding the captain's entry.
    grid.SetCells(0, 3, QStringLiteral("stale"));
    TFTablas::CargarAlineacionATabla(QStringLiteral("data/Xml/lineup.xml"), QStringLiteral("7"), grid);
    // Columns are player, role, behaviour, from minute and to minute; 120 is the end for whoever
    // stays on. At 30, player 2's row closes and a new one opens. At 70, all three rows of player
    // 3 close and player 4 gets three successors. The new behaviour 2 goes only to the position
    // row, while 18 and 17 keep 0.
    EXPECT_EQ(Filas(grid), (QStringList{
                               QStringLiteral("1,100,0,0,120"),
                               QStringLiteral("2,107,0,0,30"),
                               QStringLiteral("3,111,0,0,70"),
                               QStringLiteral("3,18,0,0,70"),
                               QStringLiteral("3,17,0,0,70"),
                               QStringLiteral("2,108,1,30,120"),
                               QStringLiteral("4,111,2,70,120"),
                               QStringLiteral("4,18,0,70,120"),
                               QStringLiteral("4,17,0,70,120"),
                               QStringLiteral(",,,,"),
                           }));

    // A missing document leaves the grid as it was.
    TFTablas::CargarAlineacionATabla(QStringLiteral("data/Xml/none.xml"), QStringLiteral("7"), grid);
    EXPECT_EQ(grid.RowCount(), 10);
}

TEST_F(TablasTest, LineUpPeriodsOfARealMatch)
{
    const QString ruta = QStringLiteral(DORNAVEL_FIXTURES_DIR)
                         + QStringLiteral("/chpp-real/pychpp/matchlineup_version-2.1_matchID-660688698_teamID-86324.xml");
    TIxoStringGrid grid(5, 1, 0, 0);
    TFTablas::CargarAlineacionATabla(ruta, QStringLiteral("86324"), grid);
    // The starting players, the two substitutes and the empty last row;
    // the two players taken off leave at their minutes.
    ASSERT_GT(grid.RowCount(), 3);
    EXPECT_EQ(Filas(grid).last(), QStringLiteral(",,,,"));
    // filter matches part of a text, and a size of 1 means the period appears exactly once.
    EXPECT_EQ(Filas(grid).filter(QStringLiteral("453276953,113,0,29,120")).size(), 1);
    EXPECT_EQ(Filas(grid).filter(QStringLiteral("453372838,108,0,73,120")).size(), 1);
    // Counterpart of the row above: role 108 passes from one player to the other at minute 73, so
    // one period ends where the next begins.
    EXPECT_EQ(Filas(grid).filter(QStringLiteral("453372834,108,0,0,73")).size(), 1);
}

TEST_F(TablasTest, PlayersDocumentsGetAPlayerName)
{
    const QByteArray jugadores = "<HattrickData><Version>%1</Version><Team><PlayerList>"
                                 "<Player><FirstName>Ana</FirstName><NickName/><LastName>Lopez</LastName></Player>"
                                 "<Player><FirstName>Ana</FirstName><NickName>Bo</NickName><LastName>Lopez</LastName></Player>"
                                 "</PlayerList></Team></HattrickData>";
    QByteArray antigua = jugadores;
    // The placeholder is filled in a copy, which leaves jugadores intact for the second version
    // below.
    antigua.replace("%1", "1.4");
    carpeta.Escribir(QStringLiteral("data/Xml/players.xml"), antigua);
    TFTablas::TransformarFicheroJugadores(QStringLiteral("data/Xml/players.xml"));
    // A version 1.4 document must stay the same byte for byte, not merely keep its meaning.
    EXPECT_EQ(Leer(QStringLiteral("data/Xml/players.xml")), antigua);

    QByteArray nueva = jugadores;
    nueva.replace("%1", "2.1");
    carpeta.Escribir(QStringLiteral("data/Xml/players.xml"), nueva);
    TFTablas::TransformarFicheroJugadores(QStringLiteral("data/Xml/players.xml"));
    // Read back from disk, so the added names are known to have been saved.
    XmlDocument documento;
    documento.LoadFromFile(carpeta.Archivo(QStringLiteral("data/Xml/players.xml")));
    const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
    // The empty NickName is left out together with its space: "Ana Lopez", with a single space.
    EXPECT_EQ(lista.Child(0).Child(QStringLiteral("PlayerName")).Text(), QStringLiteral("Ana Lopez"));
    EXPECT_EQ(lista.Child(1).Child(QStringLiteral("PlayerName")).Text(), QStringLiteral("Ana Bo Lopez"));
}

TEST_F(TablasTest, CreationLoadsWhatItCanAndOverwritesNoDamagedTable)
{
    FijarReloj(QDateTime(QDate(2024, 3, 9), QTime(10, 0)));
    // The academy players table has a surplus line (damaged); the scouts
    // table is missing; the fans table is sound; the world document is the
    // real one, its name in another letter case.
    QByteArray jugadores = TablaVacia(48 * 2);
    // 97 cell lines for 48 columns: two whole rows and one line over.
    jugadores += "surplus\r\n";
    carpeta.Escribir(QStringLiteral("data/AcademyPlayers.dat"), jugadores);
    carpeta.Escribir(QStringLiteral("data/FansMatches.dat"), TablaVacia(13 * 3));
    carpeta.Escribir(QStringLiteral("data/AcademyPlayersComments.dat"), "[PlayerID=5/BEGIN]\r\n");
    QFile mundo(QStringLiteral(DORNAVEL_FIXTURES_DIR) + QStringLiteral("/chpp-real/scoreboard/models/world/worlddetails.xml"));
    // Stops the test here, since an unopened file would yield an empty world document and
    // misleading failures further down.
    ASSERT_TRUE(mundo.open(QIODevice::ReadOnly));
    carpeta.Escribir(QStringLiteral("data/Xml/WORLDdetails_leagues.xml"), mundo.readAll());

    {
        // The constructor alone does the loading and reporting. The block ends the store's life
        // before the last check, which needs it destroyed.
        TFTablas tablas;
        // Start-up steps that save tables must pass over one that was not read properly.
        EXPECT_EQ(Leer(QStringLiteral("data/AcademyPlayers.dat")), jugadores);
        EXPECT_EQ(tablas.TablaClubAficionadosPartidos.RowCount(), 3);
        EXPECT_EQ(tablas.MemoAcademiaComentarios, QStringList{QStringLiteral("[PlayerID=5/BEGIN]")});
        // One message, the files named in the program folder: the missing
        // tables (the scouts among them); the damaged players table is the Youth tab's to
        // tell, in its lasting notice.
        ASSERT_EQ(mensajes.textos.size(), 1);
        EXPECT_TRUE(mensajes.textos[0].contains(QStringLiteral("Error. Loading table data/AcademyScouts.dat. ")))
            << mensajes.textos[0].toStdString();
        EXPECT_FALSE(mensajes.textos[0].contains(QStringLiteral("AcademyPlayers.dat")));
        EXPECT_FALSE(mensajes.textos[0].contains(QStringLiteral("FansMatches.dat")));
        EXPECT_FALSE(mensajes.textos[0].contains(carpeta.Ruta()));
        EXPECT_TRUE(TFTablas::TablaNoLeida(tablas.IxoStringGridAcademiaJugadores, QStringLiteral("data/AcademyPlayers.dat")));

        // 128 leagues, then the empty row; registered for the look-ups.
        ASSERT_EQ(tablas.TablaPaisesIngles.RowCount(), 129);
        EXPECT_EQ(tablas.TablaPaisesIngles.Cells(4, 0), QStringLiteral("Sweden"));
        EXPECT_EQ(tablas.TablaPaisesIngles.Cells(2, 0), QStringLiteral("1"));
        // The look-up now answers from the store's own grid, where Sweden has index 1.
        EXPECT_EQ(IndicePaisIngles(QStringLiteral("Sweden")), 1);

        // Any other grid is not a league list.
        TIxoStringGrid otra(5, 1, 0, 0);
        // The document exists, in yet another letter case, but otra is not the store's league
        // grid, so nothing is filled in.
        tablas.CargarTablaXml(otra, QStringLiteral("data/Xml/worldDetails_Leagues.xml"));
        EXPECT_EQ(otra.RowCount(), 1);
    }
    // The registered grid died with the store, so the look-up must have let go of it. The
    // different index, 35 instead of 1, shows that another list answers.
    EXPECT_EQ(IndicePaisIngles(QStringLiteral("Sweden")), 35); // unregistered with the store
}

} // namespace
