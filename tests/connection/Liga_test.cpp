// The league step's own rules: the name of a season's archive, the fixed
// pairing of the provisional fixtures, and when a new season's fixtures
// must be built.

#include "ApoyoConexion.h"

#include "chpp/CifrasDocumento.h"
#include "connection/UConexion.h"
#include "foundation/TemporadaDocumento.h"
#include "foundation/UGlobal.h"
#include "platform/Clock.h"
#include "platform/XmlDocument.h"
#include "foundation/UDataModule1.h"
#include "league/ClasificacionLiga.h"
#include "shell/UOptions.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

using conexion::LeerBytes;

TEST(NombreArchivoSerie, TemporadaDeTresCifrasYNombreLimpio)
{
    struct Caso {
        const char* temporada;
        const char* serie;
        const char* nombre;
    };
    const Caso casos[] = {
        {"83", "IV.12", "83  -  IV.12"},
        {"100", "II.1", "100  -  II.1"},
        {"7", "I", "7  -  I"},
        // The season's number, however many zeros lead it.
        {"083", "IV.12", "83  -  IV.12"},
        {"007", "I", "7  -  I"},
        {" 83\n", "IV.12", "83  -  IV.12"},
        // The season: decimal digits of 1 to 999, nothing else.
        {"1000", "IV.12", ""},
        {"0", "IV.12", ""},
        {"8a", "IV.12", ""},
        {"-1", "IV.12", ""},
        {"+83", "IV.12", ""},
        {"0x53", "IV.12", ""},
        {"$53", "IV.12", ""},
        {"8 3", "IV.12", ""},
        {"", "IV.12", ""},
        // The name: no separator, control character or "..".
        {"83", "../../etc/passwd", "83  -  etcpasswd"},
        {"83", "a/b\\c", "83  -  abc"},
        {"83", "IV\r\n.12\t", "83  -  IV.12"},
        {"83", "..", ""},
        {"83", "", ""},
        // Nor an invisible bidirectional control, which could make the
        // name read otherwise than it is.
        {"83", "IV.\u202E21", "83  -  IV.21"},
        {"83", "\u2066II.3\u2069", "83  -  II.3"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NombreArchivoSerie(QString::fromUtf8(c.temporada), QString::fromUtf8(c.serie)), QString::fromUtf8(c.nombre))
            << c.temporada << " / " << c.serie;
}

// The header of a league document after the download's ActionType, as the
// league step stores it.
QByteArray Cabecera(const char* archivo)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData><FileName>") + archivo
           + "</FileName><Version>1.2</Version><UserID>1</UserID><FetchedDate>2024-05-25 10:00:00</FetchedDate>"
             "<ActionType>view</ActionType>";
}

// Details whose teams A to H have the ids 101 to 108.
QByteArray Detalles(int equipos = 8)
{
    QByteArray d = Cabecera("leaguedetails.xml")
                   + "<LeagueID>36</LeagueID><LeagueName>Espa\xc3\xb1" "a</LeagueName><LeagueLevel>4</LeagueLevel>"
                     "<MaxLevel>8</MaxLevel><LeagueLevelUnitID>3621</LeagueLevelUnitID>"
                     "<LeagueLevelUnitName>IV.12</LeagueLevelUnitName>";
    for (int i = 0; i < equipos; ++i)
        d += "<Team><TeamID>" + QByteArray::number(101 + i) + "</TeamID><TeamName>" + QByteArray(1, char('A' + i))
             + "</TeamName><Matches>14</Matches></Team>";
    return d + "</HattrickData>";
}

// Fixtures of last season: matches between teams 201 and 202 (or the ids
// given for the first match), dated from `fecha`.
QByteArray Calendario(int partidos, const QByteArray& fecha, const QByteArray& local = "201",
                      const QByteArray& visitante = "202")
{
    QByteArray f = Cabecera("leaguefixtures.xml")
                   + "<LeagueLevelUnitID>3621</LeagueLevelUnitID><LeagueLevelUnitName>IV.12</LeagueLevelUnitName>"
                     "<Season>84</Season>";
    for (int n = 1; n <= partidos; ++n)
        f += "<Match><MatchID>" + QByteArray::number(730000000 + n) + "</MatchID><MatchRound>"
             + QByteArray::number((n + 3) / 4) + "</MatchRound><HomeTeam><HomeTeamID>" + (n == 1 ? local : "201")
             + "</HomeTeamID><HomeTeamName>Viejo</HomeTeamName></HomeTeam><AwayTeam><AwayTeamID>"
             + (n == 1 ? visitante : "202") + "</AwayTeamID><AwayTeamName>Otro</AwayTeamName></AwayTeam><MatchDate>"
             + fecha + "</MatchDate><HomeGoals>" + QByteArray::number(n % 5) + "</HomeGoals><AwayGoals>1</AwayGoals></Match>";
    return f + "</HattrickData>";
}

class LigaTest : public testing::Test {
protected:
    void SetUp() override
    {
        DataModule1 = new TDataModule1();
        FOptions = new TFOptions();
        FConexion = new TFConexion();
    }
    void TearDown() override
    {
        delete FConexion;
        FConexion = nullptr;
        delete FOptions;
        FOptions = nullptr;
        delete DataModule1;
        DataModule1 = nullptr;
        FijarReloj(QDateTime());
    }
    QString Archivo(const char* nombre) const { return carpeta.Archivo(QLatin1String(nombre)); }
    CarpetaProgramaTemporal carpeta;
};

TEST_F(LigaTest, CalendarioProvisionalEnElEmparejamientoFijo)
{
    carpeta.Escribir(QStringLiteral("d.xml"), Detalles());
    carpeta.Escribir(QStringLiteral("f.xml"), Calendario(56, "2024-02-03 18:00:00"));
    FijarReloj(QDateTime(QDate(2024, 5, 25), QTime(12, 0)));
    FConexion->CrearLigaFixtures(Archivo("f.xml"), Archivo("d.xml"));

    XmlDocument calendario;
    calendario.LoadFromFile(Archivo("f.xml"));
    const XmlNode raiz = calendario.DocumentElement();
    EXPECT_EQ(raiz.Child(QStringLiteral("FileName")).Text(), QStringLiteral("leagueFixtures.dnv"));
    EXPECT_EQ(raiz.Child(QStringLiteral("Season")).Text(), QStringLiteral("84"));
    EXPECT_EQ(raiz.Child(QStringLiteral("LeagueLevelUnitName")).Text(), QStringLiteral("IV.12"));
    // The pairing of every round, home and away team by their names.
    const char* rondas[14][4] = {
        {"AB", "CD", "EF", "GH"}, {"FA", "HC", "BG", "DE"}, {"CB", "EH", "FD", "GA"}, {"AD", "HF", "BE", "GC"},
        {"CA", "EG", "FB", "DH"}, {"AH", "CE", "BD", "GF"}, {"EA", "FC", "HB", "DG"}, {"GD", "BH", "CF", "AE"},
        {"FG", "DB", "EC", "HA"}, {"HD", "BF", "GE", "AC"}, {"CG", "EB", "FH", "DA"}, {"AG", "DF", "HE", "BC"},
        {"ED", "GB", "CH", "AF"}, {"HG", "FE", "DC", "BA"}};
    for (int n = 1; n <= 56; ++n) {
        const XmlNode partido = raiz.Child(7 + n);
        const QString esperado = QLatin1String(rondas[(n - 1) / 4][(n - 1) % 4]);
        const XmlNode local = partido.Child(QStringLiteral("HomeTeam"));
        const XmlNode visitante = partido.Child(QStringLiteral("AwayTeam"));
        EXPECT_EQ(local.Child(QStringLiteral("HomeTeamName")).Text() + visitante.Child(QStringLiteral("AwayTeamName")).Text(),
                  esperado)
            << "match " << n;
        EXPECT_EQ(local.Child(QStringLiteral("HomeTeamID")).Text(),
                  QString::number(101 + (esperado[0].unicode() - 'A')))
            << "match " << n;
        // Ids and last season's results emptied, the round kept, the date
        // one season (112 days) later: 2024-02-03 becomes 2024-05-25.
        EXPECT_EQ(partido.Child(QStringLiteral("MatchID")).Text(), QString()) << n;
        EXPECT_EQ(partido.Child(QStringLiteral("MatchDate")).Text(), QStringLiteral("2024-05-25 18:00:00")) << n;
        EXPECT_EQ(partido.Child(QStringLiteral("MatchRound")).Text(), QString::number((n + 3) / 4)) << n;
        EXPECT_EQ(partido.Child(QStringLiteral("HomeGoals")).Text(), QString()) << n;
        EXPECT_EQ(partido.Child(QStringLiteral("AwayGoals")).Text(), QString()) << n;
    }
}

// The new season's rounds fall on the same days of its weeks as last
// season's: every date moves by the same whole number of seasons, the
// fewest that leave the last round on or after today.
TEST(FechasNuevaTemporada, CadaJornadaUnaTemporadaDespuesOMasSiSeSaltoUna)
{
    // Last season: round 1 on 2024-02-10, round 14 on 2024-05-11.
    const QStringList pasadas{"2024-02-10 18:00:00", "2024-02-17 18:00:00", "2024-05-11 18:00:00"};
    const struct {
        const char* hoy;
        QStringList esperadas;
    } casos[] = {
        // The new season's first week: one season on.
        {"2024-05-25", {"2024-06-01 18:00:00", "2024-06-08 18:00:00", "2024-08-31 18:00:00"}},
        // Its last round's day still counts as not over.
        {"2024-08-31", {"2024-06-01 18:00:00", "2024-06-08 18:00:00", "2024-08-31 18:00:00"}},
        // A season without a download in between: two seasons on.
        {"2024-09-14", {"2024-09-21 18:00:00", "2024-09-28 18:00:00", "2024-12-21 18:00:00"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FechasNuevaTemporada(pasadas, QDate::fromString(QLatin1String(c.hoy), Qt::ISODate)), c.esperadas)
            << c.hoy;
    // A match without a date stays without one; with no date at all there
    // is nothing to move.
    EXPECT_EQ(FechasNuevaTemporada({"2024-02-10 18:00:00", "", "no date"}, QDate(2024, 5, 25)),
              (QStringList{"2024-06-01 18:00:00", "", ""}));
    EXPECT_EQ(FechasNuevaTemporada({"", ""}, QDate(2024, 5, 25)), (QStringList{"", ""}));
}

TEST_F(LigaTest, CalendarioQueNoSePuedeReconstruir)
{
    // 55 matches: the document is left as it is.
    carpeta.Escribir(QStringLiteral("d.xml"), Detalles());
    const QByteArray corto = Calendario(55, "2024-02-03 18:00:00");
    carpeta.Escribir(QStringLiteral("f.xml"), corto);
    FConexion->CrearLigaFixtures(Archivo("f.xml"), Archivo("d.xml"));
    EXPECT_EQ(LeerBytes(Archivo("f.xml")), corto);

    // Details with six teams: the last two slots stay empty.
    carpeta.Escribir(QStringLiteral("d.xml"), Detalles(6));
    carpeta.Escribir(QStringLiteral("f.xml"), Calendario(56, "2024-02-03 18:00:00"));
    FConexion->CrearLigaFixtures(Archivo("f.xml"), Archivo("d.xml"));
    XmlDocument calendario;
    calendario.LoadFromFile(Archivo("f.xml"));
    const XmlNode cuarto = calendario.DocumentElement().Child(7 + 4);
    EXPECT_EQ(cuarto.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeTeamID")).Text(), QString());
    EXPECT_EQ(cuarto.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayTeamName")).Text(), QString());
}

TEST_F(LigaTest, CuandoHayQueConstruirLaNuevaTemporada)
{
    FijarReloj(QDateTime(QDate(2024, 5, 25), QTime(12, 0)));
    carpeta.Escribir(QStringLiteral("d.xml"), Detalles());
    struct Caso {
        QByteArray fecha;
        QByteArray local;
        QByteArray visitante;
        bool construir;
    };
    const Caso casos[] = {
        // The first match has no date.
        {"", "101", "102", true},
        // Last season's teams, the first match in the past.
        {"2024-02-03 18:00:00", "201", "202", true},
        // The same day: not after it.
        {"2024-05-25 18:00:00", "201", "202", false},
        // The new season's teams already: nothing to build.
        {"2024-02-03 18:00:00", "101", "102", false},
    };
    for (const Caso& c : casos) {
        // The first four matches hold the ids of the case; the others stay.
        QByteArray f = Calendario(56, c.fecha, c.local, c.visitante);
        if (c.local == "101")
            f.replace("<HomeTeamID>201</HomeTeamID>", "<HomeTeamID>103</HomeTeamID>")
                .replace("<AwayTeamID>202</AwayTeamID>", "<AwayTeamID>104</AwayTeamID>");
        carpeta.Escribir(QStringLiteral("f.xml"), f);
        EXPECT_EQ(FConexion->ComprobarPartidosNuevaTemporada(Archivo("f.xml"), Archivo("d.xml")), c.construir)
            << c.fecha.constData() << " " << c.local.constData();
    }
    EXPECT_FALSE(FConexion->ComprobarPartidosNuevaTemporada(Archivo("missing.xml"), Archivo("d.xml")));
}

TEST_F(LigaTest, ArchivoDeTemporadaEnteroONinguno)
{
    carpeta.Escribir(QStringLiteral("d.xml"), Detalles());
    carpeta.Escribir(QStringLiteral("f.xml"), Calendario(56, "2024-02-03 18:00:00"));
    carpeta.Escribir(QStringLiteral("Series/.keep"), QByteArray());
    const QString destino = Archivo("Series/84  -  IV.12.xml");
    const QString destinoCalendario = Archivo("Series/84  -  IV.12Fixtures.xml");

    // The fixtures' place is taken by a folder: that copy fails, the error
    // reaches the caller and no details' copy lists a season without
    // fixtures.
    QDir().mkpath(destinoCalendario);
    EXPECT_ANY_THROW(ArchivarTemporadaSerie(Archivo("d.xml"), Archivo("f.xml"), destino, destinoCalendario));
    EXPECT_FALSE(QFile::exists(destino));
    QDir(destinoCalendario).removeRecursively();

    // The details cannot be read: the fixtures' copy is taken away again.
    EXPECT_ANY_THROW(ArchivarTemporadaSerie(Archivo("missing.xml"), Archivo("f.xml"), destino, destinoCalendario));
    EXPECT_FALSE(QFile::exists(destino));
    EXPECT_FALSE(QFile::exists(destinoCalendario));

    // Both copies made.
    ArchivarTemporadaSerie(Archivo("d.xml"), Archivo("f.xml"), destino, destinoCalendario);
    EXPECT_EQ(LeerBytes(destino), Detalles());
    EXPECT_EQ(LeerBytes(destinoCalendario), Calendario(56, "2024-02-03 18:00:00"));
}

// At a new season the stored details and fixtures go into the season's
// archive only when they are a league's details and fixtures: a document
// of another kind in their place is named in the error log and nothing is
// archived.
TEST_F(LigaTest, ElArchivoDeTemporadaNoCopiaUnDocumentoDeOtraClase)
{
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[CHPP]\r\nDireccion=http://127.0.0.1:1\r\n");
    carpeta.Reabrir();
    QByteArray nueva = Calendario(56, "2024-06-01");
    nueva.replace("<Season>84</Season>", "<Season>85</Season>");
    const QByteArray mundo = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData><FileName>worlddetails.xml"
                             "</FileName><LeagueList><League><LeagueID>36</LeagueID></League></LeagueList>"
                             "</HattrickData>";
    const struct {
        QByteArray detalles;
        bool archivada;
    } casos[] = {{Detalles(), true}, {mundo, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivada ? "league details" : "world details");
        QDir(Archivo("data/Xml/Series")).removeRecursively();
        carpeta.Escribir(QStringLiteral("data/Xml/leagueFixtures.xml"), Calendario(56, "2024-01-06"));
        carpeta.Escribir(QStringLiteral("data/Xml/leagueFixturesTemp.xml"), nueva);
        carpeta.Escribir(QStringLiteral("data/Xml/leagueDetails.xml"), c.detalles);
        FConexion->MemoErrores->clear();
        FConexion->DescargarLiga();
        EXPECT_EQ(QFile::exists(Archivo("data/Xml/Series/84  -  IV.12.xml")), c.archivada);
        EXPECT_EQ(QFile::exists(Archivo("data/Xml/Series/84  -  IV.12Fixtures.xml")), c.archivada);
        EXPECT_EQ(FConexion->MemoErrores->toPlainText().contains(QLatin1String("the season 84 is not archived")),
                  !c.archivada)
            << FConexion->MemoErrores->toPlainText().toStdString();
    }
}

// A season is a number. Each spelling of the fixtures' Season 84 that the
// download takes is season 84: with season 84 stored, a download that
// brings it (and the next, which brings "84" again) archives nothing, asks
// for no new season's clubs and keeps season 84 in the stored fixtures, as
// the Serie tab reads it. A spelling the download refuses never replaces
// the stored fixtures; should such a document be found in their place, it
// is no change of season either.
TEST_F(LigaTest, UnaTemporadaEsUnNumero)
{
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[CHPP]\r\nDireccion=http://127.0.0.1:1\r\n");
    carpeta.Reabrir();
    // Half the season played: the stored table is no reason to archive.
    QByteArray detalles = Detalles();
    detalles.replace("<Matches>14</Matches>", "<Matches>7</Matches>");
    const auto calendario = [](const QByteArray& temporada) {
        return Calendario(56, "2024-02-03 18:00:00").replace("<Season>84</Season>", "<Season>" + temporada + "</Season>");
    };
    const struct {
        QByteArray temporada;
        int leida; // -1: no season
    } casos[] = {
        {"84", 84},      {"084", 84},     {"0084", 84},  {" 84", 84},   {"84 ", 84},     {"\n  84\n", 84},
        {"+84", -1},     {"-84", -1},     {"0x54", -1},  {"0X54", -1},  {"$54", -1},     {"8 4", -1},
        {"84.0", -1},    {"", -1},        {"0", -1},     {"000", -1},   {"1000", -1},    {"\xd9\xa8\xd9\xa4", -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("<Season>" + c.temporada.toStdString() + "</Season>");
        EXPECT_EQ(TemporadaDeTexto(QString::fromUtf8(c.temporada)), c.leida);
        // The download's check of the fixtures document takes the season
        // when it is one.
        XmlDocument nuevo;
        nuevo.LoadFromText(QString::fromUtf8(calendario(c.temporada)));
        EXPECT_EQ(CifrasFueraDeRangoCalendarioLiga(nuevo.DocumentElement()).contains(QStringLiteral("Season")),
                  c.leida < 0);

        QDir(Archivo("data/Xml/Series")).removeRecursively();
        QFile::remove(Archivo("data/Xml/newSeasonPending.txt"));
        carpeta.Escribir(QStringLiteral("data/Xml/leagueDetails.xml"), detalles);
        carpeta.Escribir(QStringLiteral("data/Xml/leagueFixtures.xml"), calendario("84"));
        for (const QByteArray& temporada : {c.temporada, QByteArray("84")}) {
            carpeta.Escribir(QStringLiteral("data/Xml/leagueFixturesTemp.xml"), calendario(temporada));
            FConexion->DescargarLiga();
            EXPECT_TRUE(QDir(Archivo("data/Xml/Series")).entryList(QDir::Files).isEmpty())
                << QDir(Archivo("data/Xml/Series")).entryList(QDir::Files).join(QLatin1Char('|')).toStdString();
            EXPECT_FALSE(QFile::exists(Archivo("data/Xml/newSeasonPending.txt")));
            if (c.leida < 0)
                break;
            EXPECT_EQ(LeerCalendarioSerie(Archivo("data/Xml/leagueFixtures.xml")).Season, QStringLiteral("84"));
        }
    }

    // A season that is another number is a new season: the stored one is
    // archived under its number.
    QDir(Archivo("data/Xml/Series")).removeRecursively();
    carpeta.Escribir(QStringLiteral("data/Xml/leagueFixtures.xml"), calendario("084"));
    carpeta.Escribir(QStringLiteral("data/Xml/leagueFixturesTemp.xml"), calendario("085"));
    FConexion->DescargarLiga();
    EXPECT_EQ(QDir(Archivo("data/Xml/Series")).entryList(QDir::Files),
              (QStringList{"84  -  IV.12.xml", "84  -  IV.12Fixtures.xml"}));
    EXPECT_EQ(LeerBytes(Archivo("data/Xml/newSeasonPending.txt")), QByteArray("85"));
}

} // namespace
