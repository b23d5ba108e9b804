// The international friendlies' table and the countries met: rows built
// from details documents (hand-written and real), each team and arena asked
// for once per build, a stopped build and bad input that change no file,
// the download's one row per match, and the countries grid's counts,
// ratios and percentages worked out by hand.

#include "club/Banderas.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using Fila = std::array<QString, ColBanderas::Columnas>;

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Detalles(const char* id, const char* tipo, const char* local, const char* nombreLocal,
                    const char* visitante, const char* nombreVisitante, const char* estadio)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData><FileName>matchdetails.xml</FileName>"
                      "<Match><MatchID>")
           + id + "</MatchID><MatchType>" + tipo + "</MatchType><MatchDate>2024-01-10 20:00:00</MatchDate>"
           + "<HomeTeam><HomeTeamID>" + local + "</HomeTeamID><HomeTeamName>" + nombreLocal
           + "</HomeTeamName></HomeTeam><AwayTeam><AwayTeamID>" + visitante + "</AwayTeamID><AwayTeamName>"
           + nombreVisitante + "</AwayTeamName></AwayTeam><Arena><ArenaID>" + estadio
           + "</ArenaID><ArenaName>Arena " + estadio + "</ArenaName></Arena><EventList /></Match></HattrickData>";
}

// A download that answers team and arena details with the league of a
// table (id -> LeagueID); an id not in it fails.
struct DescargaFalsa {
    std::map<QString, QString> ligas;
    QStringList peticiones;

    QString operator()(const QString& peticion, const QString& archivo)
    {
        peticiones << peticion;
        const QString id = peticion.section(QLatin1Char('='), -1);
        const auto liga = ligas.find(id);
        if (liga == ligas.end())
            return QStringLiteral("Error DescargarFicheroXML ") + archivo;
        const QString raiz = peticion.contains(QLatin1String("arenadetails")) ? QStringLiteral("Arena")
                                                                               : QStringLiteral("Team");
        QFile f(archivo);
        if (!f.open(QIODevice::WriteOnly))
            return QStringLiteral("Error SalvarFicheroXML");
        f.write(QStringLiteral("<HattrickData><%1><League><LeagueID>%2</LeagueID></League></%1></HattrickData>")
                    .arg(raiz, liga->second)
                    .toUtf8());
        return QStringLiteral("OK");
    }
};

class BanderasTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        FijarSeparadorDecimal(QLatin1Char('.'));
        carpeta.Escribir(QStringLiteral("data/Xml/.keep"), "");
        // Sverige (league 1), Deutschland (3), España (36): the club's own.
        descarga.ligas = {{"900190", "1"}, {"900180", "3"}, {"900201", "36"}, {"900280", "3"}};
    }
    void TearDown() override
    {
        InstalarServicioMensajes(nullptr);
        FijarSeparadorDecimal(QChar());
    }

    void Documento(const char* id, const QByteArray& texto)
    {
        carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Details/%1.xml").arg(QLatin1String(id)), texto);
    }
    TPaisesBanderas Paises()
    {
        return TPaisesBanderas(carpeta.Ruta(), [this](const QString& p, const QString& a) { return descarga(p, a); });
    }
    QString Tabla() const { return carpeta.Archivo(QStringLiteral("data/Flags_matches.dat")); }
    std::unique_ptr<TIxoStringGrid> LeerTabla() const
    {
        auto tabla = std::make_unique<TIxoStringGrid>(ColBanderas::Columnas, 1, 0, 0);
        tabla->Encryption = false;
        tabla->CargarDimensionado(Tabla());
        return tabla;
    }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    DescargaFalsa descarga;
};

} // namespace

// The club's stored matches: two home friendlies against the same Swedish
// club, a league match, a broken document, a friendly away in Germany, one
// away whose team and arena fail, and a file that is no match's.
class BanderasConstruccion : public BanderasTest {
protected:
    void SetUp() override
    {
        BanderasTest::SetUp();
        Documento("700000002", Detalles("700000002", "9", "900101", "Dornavel Demo FC", "900190", "Nordisk IF", "900201"));
        Documento("700000001", Detalles("700000001", "8", "900101", "Dornavel Demo FC", "900190", "Nordisk IF", "900201"));
        Documento("700000003", Detalles("700000003", "1", "900101", "Dornavel Demo FC", "900150", "Atlético", "900201"));
        Documento("700000004", "<HattrickData><Match><MatchID>700000004</MatchID><MatchType>8");
        Documento("700000005", Detalles("700000005", "8", "900180", "Berliner SV", "900101", "Dornavel Demo FC", "900280"));
        Documento("700000006", Detalles("700000006", "9", "900170", "Club Lejano", "900101", "Dornavel Demo FC", "900270"));
        carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Details/notas.xml"),
                         Detalles("1", "8", "900101", "x", "900190", "y", "900201"));
    }
};

TEST_F(BanderasConstruccion, BuildsOneRowPerFriendlyAskingEachTeamAndArenaOnce)
{
    TPaisesBanderas paises = Paises();
    const TConstruccionBanderas r = ConstruirTablaBanderas(carpeta.Ruta(), QStringLiteral("900101"),
                                                           QStringLiteral("35"), paises);
    EXPECT_EQ(r.Fin, TFinBanderas::Completa);
    EXPECT_EQ(r.Documentos, 6);
    EXPECT_EQ(r.Amistosos, 4);
    EXPECT_EQ(r.Descartados, 1);
    // 900190 and arena 900201 once for both home friendlies; 900180 and
    // 900280; the failing 900170 and 900270 once each.
    EXPECT_EQ(descarga.peticiones.size(), 6) << descarga.peticiones.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(descarga.peticiones.first(), QStringLiteral("file=teamdetails;version=2.4;teamID=900190"));
    EXPECT_TRUE(descarga.peticiones.contains(QStringLiteral("file=arenadetails;arenaID=900280")));
    EXPECT_EQ(paises.Peticiones(), 6);
    EXPECT_TRUE(QFile::exists(carpeta.Archivo(QStringLiteral("data/Xml/tempTeamDetailsFlags.xml"))));
    EXPECT_TRUE(QFile::exists(carpeta.Archivo(QStringLiteral("data/Xml/tempArenaFlags.xml"))));

    const auto tabla = LeerTabla();
    ASSERT_EQ(tabla->RowCount(), 6);
    const std::vector<QString> nombres = {"MatchID", "MatchDate", "MatchType", "HomeTeamID", "HomeTeamName",
                                          "HomeTeamCountry", "AwayTeamID", "AwayTeamName", "AwayTeamCountry",
                                          "ArenaID", "ArenaName", "ArenaCountry", "", "", ""};
    EXPECT_TRUE(tabla->Rows(0) == nombres);
    // Home: the visitor's country from its league (Sverige, 1), the club's
    // side its own (35); the arena in España (league 36 is country 35).
    const std::vector<QString> primera = {"700000001", "2024-01-10 20:00:00", "8", "900101", "Dornavel Demo FC",
                                          "35", "900190", "Nordisk IF", "1", "900201", "Arena 900201", "35",
                                          "", "", ""};
    EXPECT_TRUE(tabla->Rows(1) == primera);
    EXPECT_EQ(tabla->Cells(0, 2), QStringLiteral("700000002"));
    // Away in Germany (league 3 is country 3).
    const std::vector<QString> alemania = {"700000005", "2024-01-10 20:00:00", "8", "900180", "Berliner SV", "3",
                                           "900101", "Dornavel Demo FC", "35", "900280", "Arena 900280", "3",
                                           "", "", ""};
    EXPECT_TRUE(tabla->Rows(3) == alemania);
    // Failed downloads leave the countries empty; the row is still there.
    EXPECT_EQ(tabla->Cells(0, 4), QStringLiteral("700000006"));
    EXPECT_EQ(tabla->Cells(ColBanderas::HomeTeamCountry, 4), QString());
    EXPECT_EQ(tabla->Cells(ColBanderas::AwayTeamCountry, 4), QStringLiteral("35"));
    EXPECT_EQ(tabla->Cells(ColBanderas::ArenaCountry, 4), QString());
    for (int col = 0; col < ColBanderas::Columnas; ++col)
        EXPECT_TRUE(tabla->Cells(col, 5).isEmpty()) << col;
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

TEST_F(BanderasConstruccion, AStoppedBuildChangesNoFile)
{
    // No table yet: a stop leaves none.
    {
        TPaisesBanderas paises = Paises();
        const TConstruccionBanderas r = ConstruirTablaBanderas(
            carpeta.Ruta(), QStringLiteral("900101"), QStringLiteral("35"), paises,
            [](int hechos, int total) {
                EXPECT_EQ(total, 6);
                return hechos < 2;
            });
        EXPECT_EQ(r.Fin, TFinBanderas::Detenida);
        EXPECT_FALSE(QFile::exists(Tabla()));
    }
    // A table there stays byte for byte, also when stopped after the last
    // document.
    const QByteArray previa = "TIxoStringGrid\r\n1\r\n0\r\n0\r\n";
    carpeta.Escribir(QStringLiteral("data/Flags_matches.dat"), previa);
    TPaisesBanderas paises = Paises();
    const TConstruccionBanderas r = ConstruirTablaBanderas(carpeta.Ruta(), QStringLiteral("900101"),
                                                           QStringLiteral("35"), paises,
                                                           [](int hechos, int total) { return hechos < total; });
    EXPECT_EQ(r.Fin, TFinBanderas::Detenida);
    EXPECT_EQ(Leer(Tabla()), previa);
    // A club id that is no number reads no folder.
    EXPECT_EQ(ConstruirTablaBanderas(carpeta.Ruta(), QStringLiteral("../900101"), QStringLiteral("35"), paises).Fin,
              TFinBanderas::Fallida);
}

TEST_F(BanderasTest, TheDownloadAddsAFriendlyOnceAndLeavesABrokenTableAlone)
{
    Documento("700000001", Detalles("700000001", "8", "900101", "Dornavel Demo FC", "900190", "Nordisk IF", "900201"));
    Documento("700000003", Detalles("700000003", "1", "900101", "Dornavel Demo FC", "900150", "Atlético", "900201"));
    TPaisesBanderas paises = Paises();
    const QString club = QStringLiteral("900101");
    EXPECT_EQ(AnadirPartidoBanderas(carpeta.Ruta(), club, QStringLiteral("700000001"), QStringLiteral("35"), paises),
              TFilaBanderas::Anotada);
    EXPECT_EQ(AnadirPartidoBanderas(carpeta.Ruta(), club, QStringLiteral("700000001"), QStringLiteral("35"), paises),
              TFilaBanderas::Anotada);
    // Not an international friendly, or not stored: nothing added, and no
    // row is owed.
    EXPECT_EQ(AnadirPartidoBanderas(carpeta.Ruta(), club, QStringLiteral("700000003"), QStringLiteral("35"), paises),
              TFilaBanderas::SinFila);
    EXPECT_EQ(AnadirPartidoBanderas(carpeta.Ruta(), club, QStringLiteral("700000009"), QStringLiteral("35"), paises),
              TFilaBanderas::SinFila);
    const auto tabla = LeerTabla();
    ASSERT_EQ(tabla->RowCount(), 3);
    EXPECT_EQ(tabla->Cells(0, 0), QStringLiteral("MatchID"));
    EXPECT_EQ(tabla->Cells(0, 1), QStringLiteral("700000001"));
    EXPECT_EQ(tabla->Cells(ColBanderas::AwayTeamCountry, 1), QStringLiteral("1"));

    // A table that cannot be read (damaged, or cut in the middle of a row)
    // is left as it is, and says so: the flags page builds it again, so the
    // match need not wait for it.
    Documento("700000002", Detalles("700000002", "9", "900101", "Dornavel Demo FC", "900190", "Nordisk IF", "900201"));
    const QByteArray entera = Leer(Tabla());
    for (const QByteArray& rota : {QByteArray("not a table\r\n"), entera.left(entera.size() - 20)}) {
        carpeta.Escribir(QStringLiteral("data/Flags_matches.dat"), rota);
        EXPECT_TRUE(TablaBanderasIlegible(carpeta.Ruta()));
        EXPECT_EQ(AnadirPartidoBanderas(carpeta.Ruta(), club, QStringLiteral("700000002"), QStringLiteral("35"), paises),
                  TFilaBanderas::Ilegible);
        EXPECT_EQ(Leer(Tabla()), rota);
    }
    // A table that cannot be saved (a folder stands at its name) owes the
    // row still: the download leaves the match for later.
    QFile::remove(Tabla());
    EXPECT_FALSE(TablaBanderasIlegible(carpeta.Ruta())) << "a missing table is no unreadable one";
    ASSERT_TRUE(QDir().mkpath(Tabla()));
    EXPECT_EQ(AnadirPartidoBanderas(carpeta.Ruta(), club, QStringLiteral("700000002"), QStringLiteral("35"), paises),
              TFilaBanderas::Pendiente);
    EXPECT_TRUE(QFileInfo(Tabla()).isDir());
    EXPECT_FALSE(TablaBanderasIlegible(carpeta.Ruta()));
}

// A table that cannot be read is built again from every stored friendly:
// the damaged file is kept beside first (numbered when an earlier copy is
// there), and the new table holds every friendly, those the downloads
// could not add to the damaged one too.
TEST_F(BanderasConstruccion, ATableThatCannotBeReadIsKeptBesideAndBuiltAgain)
{
    // Damaged, and cut in the middle of its second row.
    const QByteArray rotas[] = {"not a table\r\n",
                                QByteArray("TIxoStringGrid\r\n1\r\n0\r\n0\r\n") + QByteArray("x\r\n").repeated(16)};
    const char* copias[] = {"data/Flags_matchesDamaged.dat", "data/Flags_matchesDamaged2.dat"};
    for (int i = 0; i < 2; ++i) {
        carpeta.Escribir(QStringLiteral("data/Flags_matches.dat"), rotas[i]);
        ASSERT_TRUE(TablaBanderasIlegible(carpeta.Ruta()));
        TPaisesBanderas paises = Paises();
        const TConstruccionBanderas r =
            ConstruirTablaBanderas(carpeta.Ruta(), QStringLiteral("900101"), QStringLiteral("35"), paises);
        EXPECT_EQ(r.Fin, TFinBanderas::Completa);
        EXPECT_EQ(r.CopiaDanada, carpeta.Archivo(QLatin1String(copias[i])));
        EXPECT_FALSE(r.CopiaFallida);
        EXPECT_EQ(Leer(carpeta.Archivo(QLatin1String(copias[i]))), rotas[i]);
        EXPECT_FALSE(TablaBanderasIlegible(carpeta.Ruta()));
        // The four friendlies by match id: home twice against Sverige, away
        // in Germany, away where team and arena failed.
        const auto tabla = LeerTabla();
        ASSERT_EQ(tabla->RowCount(), 6);
        EXPECT_EQ(tabla->Cells(0, 0), QStringLiteral("MatchID"));
        const std::vector<QString> segunda = {"700000002", "2024-01-10 20:00:00", "9", "900101", "Dornavel Demo FC",
                                              "35", "900190", "Nordisk IF", "1", "900201", "Arena 900201", "35",
                                              "", "", ""};
        EXPECT_TRUE(tabla->Rows(2) == segunda);
        EXPECT_EQ(tabla->Cells(ColBanderas::MatchID, 1), QStringLiteral("700000001"));
        EXPECT_EQ(tabla->Cells(ColBanderas::MatchID, 3), QStringLiteral("700000005"));
        EXPECT_EQ(tabla->Cells(ColBanderas::MatchID, 4), QStringLiteral("700000006"));
    }
    // A readable table is replaced without a copy.
    TPaisesBanderas paises = Paises();
    const TConstruccionBanderas r =
        ConstruirTablaBanderas(carpeta.Ruta(), QStringLiteral("900101"), QStringLiteral("35"), paises);
    EXPECT_EQ(r.Fin, TFinBanderas::Completa);
    EXPECT_EQ(r.CopiaDanada, QString());
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("data/Flags_matchesDamaged3.dat"))));
}

TEST_F(BanderasTest, RealDetailsDocument)
{
    // A current real details document, made an international friendly: the
    // club (112907) plays away.
    QByteArray real = Leer(QStringLiteral(DORNAVEL_FIXTURES_DIR
                                          "/chpp-real/pychpp/matchdetails_version-3.1_matchEvents-True_matchID-685860616.xml"));
    ASSERT_FALSE(real.isEmpty());
    real.replace("<MatchType>1</MatchType>", "<MatchType>8</MatchType>");
    carpeta.Escribir(QStringLiteral("data/Xml/112907/Matches/Details/685860616.xml"), real);
    descarga.ligas = {{"113143", "1"}};
    TPaisesBanderas paises = Paises();
    ASSERT_EQ(ConstruirTablaBanderas(carpeta.Ruta(), QStringLiteral("112907"), QStringLiteral("35"), paises).Fin,
              TFinBanderas::Completa);
    const auto tabla = LeerTabla();
    ASSERT_EQ(tabla->RowCount(), 3);
    const std::vector<QString> fila = {"685860616", "2022-02-26 09:00:00", "8", "113143", "Persatuan aja", "1",
                                       "112907", "lands united", "35", "113143", "Bersatulah", "1", "", "", ""};
    EXPECT_TRUE(tabla->Rows(1) == fila);
}

namespace {

QByteArray Mundo(std::initializer_list<std::array<const char*, 5>> ligas)
{
    QByteArray texto = "<HattrickData><LeagueList>";
    for (const auto& l : ligas)
        texto += QByteArray("<League><Season>") + l[2] + "</Season><Continent>Europe</Continent><ZoneName>" + l[3]
                 + "</ZoneName><Country><CountryID>" + l[0] + "</CountryID><CountryName>" + l[1]
                 + "</CountryName></Country><ActiveUsers>" + l[4] + "</ActiveUsers></League>";
    return texto + "</LeagueList></HattrickData>";
}

} // namespace

TEST_F(BanderasTest, CountriesMetCountsAndRatios)
{
    carpeta.Escribir(QStringLiteral("data/Xml/worldDetails_Leagues.xml"),
                     Mundo({{{"1", "Sverige", "87", "Northern Europe", "10000"}},
                            {{"35", "España", "83", "Southwestern Europe", "30000"}},
                            {{"5", "Testland", "1", "Nowhere", "0"}},
                            {{"3", "Deutschland", "87", "Central Europe", "20000"}},
                            {{"4", "Italia", "87", "Southwestern Europe", "40000"}}}));
    TIxoStringGrid paises(ColPaisesBanderas::Columnas, 2, 0, 1);
    ASSERT_TRUE(CargarPaisesMundo(paises, carpeta.Archivo(QStringLiteral("data/Xml/worldDetails_Leagues.xml"))));
    ASSERT_EQ(paises.RowCount(), 7);
    EXPECT_EQ(paises.Cells(0, 1), QStringLiteral("Sverige"));
    EXPECT_EQ(paises.Cells(1, 1), QStringLiteral("   1"));
    EXPECT_EQ(paises.Cells(1, 2), QStringLiteral("  35"));
    EXPECT_EQ(BorrarEspacios(paises.Cells(3, 1)), QStringLiteral("87"));
    EXPECT_EQ(paises.Cells(5, 1), QStringLiteral("Northern Europe"));
    EXPECT_EQ(paises.Cells(6, 2).trimmed(), QStringLiteral("30 000"));

    // club 900101; columns 3 home id, 5 home country, 8 away country, 11 arena country.
    TIxoStringGrid tabla(ColBanderas::Columnas, 2, 0, 1);
    const auto fila = [&](const char* local, const char* paisLocal, const char* paisVisitante, const char* paisEstadio) {
        Fila f;
        f[ColBanderas::MatchID] = QString::number(tabla.RowCount());
        f[ColBanderas::HomeTeamID] = QLatin1String(local);
        f[ColBanderas::HomeTeamCountry] = QLatin1String(paisLocal);
        f[ColBanderas::AwayTeamCountry] = QLatin1String(paisVisitante);
        f[ColBanderas::ArenaCountry] = QLatin1String(paisEstadio);
        AnadirFilaBanderas(tabla, f);
    };
    fila("900101", "35", "1", "35");  // home against Sweden
    fila("900101", "35", "1", "35");  // and again: Sweden 2
    fila("900180", "3", "35", "3");   // away in Germany
    fila("900170", "4", "35", "1");   // away at an Italian club in a Swedish arena: nowhere
    fila("900101", "35", "4", "3");   // home against Italy on neutral ground: counts
    fila("900160", "", "35", "");     // away, the country unknown: nowhere
    MarcarPaisesBanderas(paises, tabla, QStringLiteral("900101"), QStringLiteral("España"));
    EXPECT_EQ(paises.Cells(8, 1), QStringLiteral("      2"));
    EXPECT_EQ(paises.Cells(9, 1), QString());
    EXPECT_EQ(paises.Cells(8, 2), QStringLiteral("      **"));
    EXPECT_EQ(paises.Cells(9, 2), QStringLiteral("      **"));
    EXPECT_EQ(paises.Cells(8, 4), QString());
    EXPECT_EQ(paises.Cells(9, 4), QStringLiteral("      1"));
    EXPECT_EQ(paises.Cells(8, 5), QStringLiteral("      1"));
    EXPECT_EQ(paises.Cells(9, 5), QString());

    const TResumenBanderas s = ResumirBanderas(paises);
    EXPECT_EQ(s.Paises, 5);
    EXPECT_EQ(s.PaisesLocal, 3);      // Sverige, España, Italia
    EXPECT_EQ(s.PaisesVisitante, 2);  // España, Deutschland
    EXPECT_EQ(s.Usuarios, 100000);
    EXPECT_EQ(s.UsuariosLocal, 80000);
    EXPECT_EQ(s.UsuariosVisitante, 50000);
    // 100000 / users: 10.00, 3.33, none for 0 users (the pass goes on), 5.00, 2.50.
    EXPECT_EQ(paises.Cells(7, 1), QStringLiteral("10.00"));
    EXPECT_EQ(paises.Cells(7, 2), QStringLiteral("3.33"));
    EXPECT_EQ(paises.Cells(7, 3), QStringLiteral("-"));
    EXPECT_EQ(paises.Cells(7, 5), QStringLiteral("2.50"));
    EXPECT_DOUBLE_EQ(s.Ratio, 20.83);
    EXPECT_EQ(PorcentajeBanderas(s.PaisesLocal, s.Paises, 2), QStringLiteral("60.00 %"));
    EXPECT_EQ(PorcentajeBanderas(double(s.UsuariosVisitante), double(s.Usuarios), 2), QStringLiteral("50.00 %"));
    // 15.83 / 20.83 and 8.33 / 20.83.
    EXPECT_EQ(PorcentajeBanderas(s.RatioLocal, s.Ratio, 4), QStringLiteral("75.9962 %"));
    EXPECT_EQ(PorcentajeBanderas(s.RatioVisitante, s.Ratio, 4), QStringLiteral("39.9904 %"));
}

TEST_F(BanderasTest, WorldDocumentMissingOrReal)
{
    TIxoStringGrid paises(ColPaisesBanderas::Columnas, 2, 0, 1);
    EXPECT_FALSE(CargarPaisesMundo(paises, carpeta.Archivo(QStringLiteral("data/Xml/worldDetails_Leagues.xml"))));
    EXPECT_EQ(paises.RowCount(), 2);
    const TResumenBanderas vacio = ResumirBanderas(paises);
    EXPECT_EQ(vacio.Paises, 0);
    EXPECT_EQ(PorcentajeBanderas(vacio.PaisesLocal, vacio.Paises, 2), QStringLiteral("-"));

    ASSERT_TRUE(CargarPaisesMundo(paises, QStringLiteral(DORNAVEL_FIXTURES_DIR
                                                         "/chpp-real/scoreboard/models/world/worlddetails.xml")));
    // 128 leagues and the empty row.
    EXPECT_EQ(paises.RowCount(), 130);
    EXPECT_EQ(paises.Cells(0, 1), QStringLiteral("Sverige"));
    EXPECT_EQ(BorrarEspacios(paises.Cells(6, 1)), QStringLiteral("10291"));
    EXPECT_EQ(paises.Cells(5, 3), QStringLiteral("Central Europe"));
}
