// The players conversion on its own: real players documents of the game,
// the conversion of one player's columns, and the step helpers (snapshot
// names, amounts, document normalisation).

#include "chpp/UConectar.h"
#include "connection/UConexion.h"
#include "foundation/UGlobal.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "foundation/UDataModule1.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "squad/UEquipo.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A file that cannot be opened reads as an empty array, the same as an empty file, so a caller
// that needs content has to check for it.
QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the program's global forms over a temporary program folder for each test. The tests talk
// to the forms through the same global pointers as the program, so every test starts with new
// ones.
class JugadoresTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        EsPrimeraEjecucion = false;
        carpeta.CopiarDatosPristinos();
        // Must be written before Reabrir and before the forms are built. FactorMoneda=10 is the
        // divisor behind the expected wages below, and TeamID is the team that DocumentoJugadores
        // puts in its documents.
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nTeamID=900101\r\nFactorMoneda=10\r\n");
        carpeta.Reabrir();
        DataModule1 = new TDataModule1();
        FOptions = new TFOptions();
        FConexion = new TFConexion();
        FEquipo = new TFEquipo();
    }
    void TearDown() override
    {
        // The forms go in the reverse order of their creation, and each global is set to null so
        // that nothing keeps a pointer to a deleted form.
        delete FEquipo;
        FEquipo = nullptr;
        delete FConexion;
        FConexion = nullptr;
        delete FOptions;
        FOptions = nullptr;
        delete DataModule1;
        DataModule1 = nullptr;
        // Taken out here because the service is the member mensajes, which is destroyed right
        // after TearDown.
        InstalarServicioMensajes(nullptr);
    }

    // Saves a players document as the download leaves it and converts it.
    bool Convertir(const QByteArray& documento)
    {
        const QString ruta = carpeta.Archivo(QStringLiteral("data/Xml/players.xml"));
        carpeta.Escribir(QStringLiteral("data/Xml/players.xml"), documento);
        // The order matters: NodosFicheroXml rewrites the file in place, the transformation then
        // works on that same path, and ParseDatosGenerales takes no path, so everything it reads
        // has to be ready by then.
        FConexion->NodosFicheroXml(ruta, QStringLiteral("players"));
        TFTablas::TransformarFicheroJugadores(ruta);
        return FConexion->ParseDatosGenerales();
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;
};

TEST_F(JugadoresTest, DocumentosRealesSeConviertenSinError)
{
    const char* const reales[] = {"scoreboard/club-2385695/players.xml", "scoreboard/models/players/players.xml",
                                  "scoreboard/models/players/players-viewoldcoaches.xml"};
    for (const char* real : reales) {
        // Back to a heading row and one blank row. Without emptying columns 0 to 50 of row 1, a
        // player of the former document could pass for one already known and fail the check of
        // column 47.
        FEquipo->IxoStringGridJugadores.SetRowCount(2);
        for (int col = 0; col < 51; ++col)
            FEquipo->IxoStringGridJugadores.SetCells(col, 1, QString());
        // The log is compared as a whole for each document, so messages of an earlier one must not
        // remain.
        FConexion->MemoErrores->clear();
        const QByteArray documento = Leer(QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/") + QLatin1String(real));
        ASSERT_FALSE(documento.isEmpty()) << real;
        EXPECT_TRUE(Convertir(documento)) << real;
        EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString()) << real;
        const TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
        // One row per player plus the heading and a blank last row: 20 players give 22 rows, with
        // the players in rows 1 to 20. Counting the tag with its closing bracket leaves out
        // PlayerID and PlayerList.
        EXPECT_EQ(tabla.RowCount(), documento.count("<Player>") + 2) << real;
        for (int fila = 1; fila <= tabla.RowCount() - 2; ++fila) {
            // The table held nobody before, so each row carries the "2" of a player who was not
            // there yet; one already in the table would get "1".
            EXPECT_EQ(tabla.Cells(47, fila), QStringLiteral("2")) << real;
            EXPECT_TRUE(EsIdNumerico(tabla.Cells(46, fila))) << real;
            EXPECT_FALSE(tabla.Cells(1, fila).isEmpty()) << real;
        }
    }
}

// Wraps the given Player elements in a complete document; an empty text gives a team with no
// players. The snapshot test replaces the FetchedDate by its exact text, so changing it here means
// changing it there.
QByteArray DocumentoJugadores(const QString& jugadores)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><FileName>players.xml</FileName>"
                           "<Version>2.1</Version><FetchedDate>2024-03-02 10:15:00</FetchedDate><Team>"
                           "<TeamID>900101</TeamID><PlayerList>")
            + jugadores + QStringLiteral("</PlayerList></Team></HattrickData>"))
        .toUtf8();
}

// The values are awkward on purpose for the conversion: double blanks in the surname, a wage with
// a blank and decimals, a negative Honesty and words where CareerGoals should have a number. The
// three arguments are filled in by a single arg call, so a percent sign inside one is not taken
// for a place marker.
QString Jugador(const QString& id, const QString& numero, const QString& extra)
{
    return QStringLiteral("<Player><PlayerID>%1</PlayerID><FirstName>Ana</FirstName><NickName /><LastName>Ruiz  Gil "
                          " Sol</LastName><PlayerNumber>%2</PlayerNumber><Age>17</Age><AgeDays>0</AgeDays>"
                          "<TSI>1234567</TSI><Salary>12 345,7</Salary><Leadership>3</Leadership>"
                          "<Aggressiveness>6</Aggressiveness><Honesty>-1</Honesty><CareerGoals>not available</CareerGoals>"
                          "<LeagueGoals>1234</LeagueGoals>%3</Player>")
        .arg(id, numero, extra);
}

TEST_F(JugadoresTest, ColumnasDeUnJugador)
{
    // The shirt number as the document gives it and as column 0 shows it: 100 and no number both
    // become "[]", and a single digit gets a leading zero. The players take the ids 1 to 4 in this
    // order.
    struct Caso {
        const char* numero;
        const char* esperado;
    } casos[] = {{"100", "[]"}, {"", "[]"}, {"9", "09"}, {"23", "23"}};
    TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    // A known player whose trainer cells hold texts from before.
    tabla.SetRowCount(3);
    // Column 46 holds the player's id, which is how the conversion finds that player 1 is already
    // in the table; players 2 to 4 are new to it.
    tabla.SetCells(46, 1, QStringLiteral("1"));
    // None of the players in the document has trainer data, so these old texts must be gone
    // afterwards, not carried over.
    tabla.SetCells(38, 1, QStringLiteral("old"));
    tabla.SetCells(39, 1, QStringLiteral("old"));
    tabla.SetCells(47, 1, QStringLiteral("0"));
    QString jugadores;
    int id = 1;
    for (const Caso& caso : casos)
        jugadores += Jugador(QString::number(id++), QLatin1String(caso.numero), QStringLiteral("<Agreeability>2</Agreeability>"));
    ASSERT_TRUE(Convertir(DocumentoJugadores(jugadores)));
    EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    // Four players, the heading and the blank last row.
    ASSERT_EQ(tabla.RowCount(), 6);
    // Finds a player's row by the id in column 46, so the checks do not depend on the order in
    // which the conversion leaves the rows. It gives -1 when the id is not there.
    const auto filaDe = [&](int jugador) {
        for (int r = 1; r < tabla.RowCount(); ++r)
            if (tabla.Cells(46, r) == QString::number(jugador))
                return r;
        return -1;
    };
    id = 1;
    for (const Caso& caso : casos) {
        const int fila = filaDe(id++);
        ASSERT_GT(fila, 0);
        EXPECT_EQ(tabla.Cells(0, fila), QLatin1String(caso.esperado));
        // First double blank reduced; the second stays.
        EXPECT_EQ(tabla.Cells(1, fila), QStringLiteral("Ana Ruiz Gil  Sol"));
        EXPECT_EQ(tabla.Cells(26, fila), QStringLiteral("1 234 567"));
        // BorrarEspacios removes the blanks that group or pad the figure, so that only its digits
        // are compared.
        EXPECT_EQ(BorrarEspacios(tabla.Cells(27, fila)), QStringLiteral("1235")); // 12345 krona / 10, rounded
        EXPECT_EQ(tabla.Cells(34, fila), QStringLiteral("-"));
        EXPECT_EQ(tabla.Cells(35, fila), QStringLiteral("-"));
        EXPECT_EQ(tabla.Cells(44, fila), QStringLiteral("-"));
        EXPECT_EQ(BorrarEspacios(tabla.Cells(41, fila)), QStringLiteral("1234"));
        EXPECT_EQ(tabla.Cells(38, fila), QString());
        EXPECT_EQ(tabla.Cells(39, fila), QString());
        // Age 17 and AgeDays "0": eighteen game years ago.
        EXPECT_EQ(tabla.Cells(48, fila), Hoy().addDays(-18 * 112).toString(QStringLiteral("yyyy-MM-dd")));
    }
    // Player 1 was in the table with "0" and is now marked "1", found again; player 2 was not
    // there and gets "2".
    EXPECT_EQ(tabla.Cells(47, filaDe(1)), QStringLiteral("1"));
    EXPECT_EQ(tabla.Cells(47, filaDe(2)), QStringLiteral("2"));
}

// An Agreeability that is not a number stops the conversion of that player only: the error goes to
// the log with the player's id and the whole step still returns true.
TEST_F(JugadoresTest, JugadorQueNoSeConvierteSigueEnLaPlantilla)
{
    TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    tabla.SetRowCount(3);
    tabla.SetCells(1, 1, QStringLiteral("Ana Ruiz"));
    tabla.SetCells(46, 1, QStringLiteral("7"));
    tabla.SetCells(47, 1, QStringLiteral("0"));
    ASSERT_TRUE(Convertir(DocumentoJugadores(Jugador(QStringLiteral("7"), QStringLiteral("5"),
                                                     QStringLiteral("<Agreeability>x</Agreeability>")))));
    // Only the beginning is compared, up to the id; what follows is the detail of the error.
    EXPECT_TRUE(FConexion->MemoErrores->toPlainText().startsWith(QStringLiteral("Error. ParseDatosGenerales. Loop. 7 ")));
    // The mark moves from "0" to "1" although the conversion failed, since the document does name
    // the player. The two steps below must then leave the row in place.
    EXPECT_EQ(tabla.Cells(47, 1), QStringLiteral("1"));
    FConexion->SituacionJugadores();
    FConexion->LimpiarJugadores();
    // Still the heading, player 7 and the blank row.
    EXPECT_EQ(tabla.RowCount(), 3);
    EXPECT_EQ(tabla.Cells(46, 1), QStringLiteral("7"));
}

TEST(AyudasDescarga, SellosEImportes)
{
    // Midnight still gives twelve digits.
    EXPECT_EQ(SelloInstantanea(QDateTime(QDate(2024, 3, 4), QTime(0, 0))), QStringLiteral("202403040000"));
    EXPECT_EQ(SelloInstantanea(QDateTime(QDate(2008, 11, 15), QTime(12, 30))),
              QStringLiteral("200811151230"));
    // At most blancos blanks are taken from the left and the grouping blanks inside stay. Nine
    // leading blanks less 4 leave 5; with only two in front, asking for 4 or 10 removes just those
    // two; an amount that starts with a digit does not change.
    struct Caso {
        const char* agrupado;
        int blancos;
        const char* esperado;
    } casos[] = {
        {"         4 210", 4, "     4 210"},
        {"  1 020 500", 4, "1 020 500"},
        {"12 345 678", 3, "12 345 678"},
        {"  7", 10, "7"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ImporteColumna(QLatin1String(c.agrupado), c.blancos), QLatin1String(c.esperado)) << c.agrupado;
}

TEST(AyudasDescarga, TextoDeInstantaneaYVuelta)
{
    CarpetaProgramaTemporal carpeta;
    // 2024-03-04 is a Monday, so this is the one weekday name the text needs.
    carpeta.EscribirIdioma({{"General/Monday", "Lunes"}});
    const QString archivo = carpeta.Archivo(QStringLiteral("data/Xml/Players/players_202403040000.xml"));
    carpeta.Escribir(QStringLiteral("data/Xml/Players/players_202403040000.xml"), "<HattrickData/>");
    {
        // Setting a file's time needs it open, and ReadWrite keeps its content. The block closes
        // the file before its text is asked for.
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime(QDate(2024, 3, 4), QTime(0, 0)), QFileDevice::FileModificationTime);
    }
    const QString texto = TFEquipo::TextoListaInstantanea(archivo);
    EXPECT_EQ(texto, QStringLiteral("2024-03-04 00:00, Lunes"));
    // The text leads back to the full path, minute included; a date alone does not identify a
    // snapshot and gives an empty path.
    EXPECT_EQ(TFEquipo::ArchivoInstantanea(texto), archivo);
    EXPECT_EQ(TFEquipo::ArchivoInstantanea(QStringLiteral("2024-03-04")), QString());
}

// The players snapshot takes its name from the minute the game made the
// document, however the document writes the time (a date with no time that
// reads: the day's start), never from the file's time.
TEST_F(JugadoresTest, LaInstantaneaSeNombraPorElMomentoDelDocumento)
{
    // The third case has an hour of one digit, which the name pads: 8:05 becomes 0805.
    const struct {
        const char* momento;
        const char* nombre;
    } casos[] = {
        {"2024-03-09 20:15:00", "players_202403092015.xml"},
        {"2024-03-09 20:15", "players_202403092015.xml"},
        {"2024-03-09 8:05:00", "players_202403090805.xml"},
        {"2024-03-09", "players_202403090000.xml"},
    };
    const QString jugadores = carpeta.Archivo(QStringLiteral("data/Xml/players.xml"));
    const QString fotos = carpeta.Archivo(QStringLiteral("data/Xml/Players"));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.momento);
        // Removes the snapshot of the case before, so that the listing below shows only what this
        // case made.
        QDir(fotos).removeRecursively();
        carpeta.Escribir(QStringLiteral("data/Xml/players.xml"),
                         DocumentoJugadores(QString()).replace("2024-03-02 10:15:00", caso.momento));
        {
            // Done after the write, which would set the time again. A name taken from the file
            // would begin with players_2030, so the two sources cannot be confused.
            QFile f(jugadores);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2030, 1, 5), QTime(7, 40)), QFileDevice::FileModificationTime));
        }
        FConexion->CopiarFicheroPlayers(true);
        // Joining the whole listing also checks that exactly one snapshot was made.
        EXPECT_EQ(QDir(fotos).entryList({QStringLiteral("players_*")}, QDir::Files).join(QLatin1Char(' ')),
                  QLatin1String(caso.nombre));
    }
}

TEST_F(JugadoresTest, NormalizacionDeDocumentos)
{
    const auto ruta = [this](const char* nombre) { return carpeta.Archivo(QStringLiteral("data/Xml/") + QLatin1String(nombre)); };
    // League details without ActionType: the first team moves from child 10
    // to 11, once.
    QByteArray detalles = "<HattrickData><FileName>leaguedetails.xml</FileName><Version>1.5</Version><UserID>1</UserID>"
                          "<FetchedDate>2024-03-02 10:15:00</FetchedDate>";
    // With the four elements above, these six fill children 0 to 9, which puts Team at 10.
    // ActionType goes in at 4 and pushes it to 11, making 12 children in all.
    for (const char* e : {"LeagueID", "LeagueName", "LeagueLevel", "MaxLevel", "LeagueLevelUnitID", "LeagueLevelUnitName"})
        detalles += QByteArray("<") + e + ">1</" + e + ">";
    detalles += "<Team><TeamID>1</TeamID></Team></HattrickData>";
    carpeta.Escribir(QStringLiteral("data/Xml/leagueDetails.xml"), detalles);
    // The second pass reads the file the first one rewrote; another ActionType would give 13
    // children.
    for (int vez = 0; vez < 2; ++vez) {
        FConexion->NodosFicheroXml(ruta("leagueDetails.xml"), QStringLiteral("leagueDetails"));
        XmlDocument documento;
        documento.LoadFromFile(ruta("leagueDetails.xml"));
        EXPECT_EQ(documento.DocumentElement().Child(4).NodeName(), QStringLiteral("ActionType"));
        EXPECT_EQ(documento.DocumentElement().Child(11).NodeName(), QStringLiteral("Team"));
        EXPECT_EQ(documento.DocumentElement().ChildCount(), 12);
    }
    // A players document without players is left as it is.
    const QByteArray vacio = DocumentoJugadores(QString());
    carpeta.Escribir(QStringLiteral("data/Xml/playersOldies.xml"), vacio);
    FConexion->NodosFicheroXml(ruta("playersOldies.xml"), QStringLiteral("players"));
    // Compared byte by byte, so even saving the same content in another layout would fail.
    EXPECT_EQ(Leer(ruta("playersOldies.xml")), vacio);
    // Salaries lose their blanks and decimals.
    carpeta.Escribir(QStringLiteral("data/Xml/playersOldies.xml"),
                     DocumentoJugadores(QStringLiteral("<Player><Salary>12 500,7</Salary></Player>")));
    // The decimals are cut, not rounded: 12 500,7 gives 12500 and not 12501.
    FConexion->NodosFicheroXml(ruta("playersOldies.xml"), QStringLiteral("players"));
    XmlDocument documento;
    // Loaded again from disk, because the result of NodosFicheroXml is the rewritten file.
    documento.LoadFromFile(ruta("playersOldies.xml"));
    EXPECT_EQ(documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList")).Child(0).Child(QStringLiteral("Salary")).Text(),
              QStringLiteral("12500"));
}

} // namespace
