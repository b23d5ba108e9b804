// The Tools tab's flags page: the start button while there is no table, the
// build against the CHPP stand-in (each team and arena asked for once, the
// "Done" message, the countries grid and its summary), a stopped build, a
// broken table left alone, and the header clicks.

#include "club/UHerramientas.h"

#include "club/Banderas.h"
#include "chpp/UConectar.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "squad/UEquipo.h"
#include "support/AutorizacionStandIn.h"
#include "support/StandIn.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Detalles(const char* id, const char* tipo, const char* local, const char* nombreLocal,
                    const char* visitante, const char* nombreVisitante, const char* estadio)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData><Match><MatchID>") + id
           + "</MatchID><MatchType>" + tipo + "</MatchType><MatchDate>2024-02-21 19:00:00</MatchDate><HomeTeam>"
           + "<HomeTeamID>" + local + "</HomeTeamID><HomeTeamName>" + nombreLocal + "</HomeTeamName></HomeTeam>"
           + "<AwayTeam><AwayTeamID>" + visitante + "</AwayTeamID><AwayTeamName>" + nombreVisitante
           + "</AwayTeamName></AwayTeam><Arena><ArenaID>" + estadio + "</ArenaID><ArenaName>Campo</ArenaName>"
           + "</Arena><EventList /></Match></HattrickData>";
}

const QByteArray kAjustes = "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nPais=Espa\xc3\xb1" "a\r\n";

// The row of a country in the grid, -1 when none.
int FilaPais(const TIxoStringGrid& grid, const QString& nombre)
{
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        if (grid.Cells(ColPaisesBanderas::Nombre, fila) == nombre)
            return fila;
    return -1;
}

class HerramientasBanderasTest : public testing::Test {
protected:
    static void SetUpTestSuite() { standIn_ = std::make_unique<conexion::StandInCHPP>(); }
    static void TearDownTestSuite() { standIn_.reset(); }

    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        FijarSeparadorDecimal(QLatin1Char('.'));
        carpeta.CopiarDatosPristinos();
        carpeta.Escribir(QStringLiteral("data/Xml/worldDetails_Leagues.xml"),
                         Leer(QStringLiteral(DORNAVEL_SOURCE_DIR "/tools/standin/club/worlddetails.xml")));
        // Away in Sweden at the home team's ground, twice at home against
        // the same Swedish club, and a league match.
        Documento("700000080", Detalles("700000080", "8", "900101", "Dornavel Demo FC", "900190",
                                        "Nordisk V\xc3\xa4nskap IF", "900201"));
        Documento("700000100", Detalles("700000100", "9", "900190", "Nordisk V\xc3\xa4nskap IF", "900101",
                                        "Dornavel Demo FC", "900290"));
        Documento("700000090", Detalles("700000090", "8", "900101", "Dornavel Demo FC", "900190",
                                        "Nordisk V\xc3\xa4nskap IF", "900201"));
        Documento("700000101", Detalles("700000101", "1", "900101", "Dornavel Demo FC", "900150", "Atl\xc3\xa9tico",
                                        "900201"));
        if (standIn_->Disponible())
            standIn_->Configurar(carpeta, conexion::kConsumerSecret, kAjustes);
        else
            carpeta.Escribir(QStringLiteral("Dornavel.ini"), kAjustes);
        carpeta.UsarIdiomaDistribuido();
    }
    void TearDown() override
    {
        delete forma;
        InstalarServicioMensajes(nullptr);
        FijarSeparadorDecimal(QChar());
        TokenAcceso.clear();
        TokenAccesoSecreto.clear();
    }
    void Documento(const char* id, const QByteArray& texto)
    {
        carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Details/%1.xml").arg(QLatin1String(id)), texto);
    }
    void Abrir()
    {
        delete forma;
        forma = new TFHerramientas();
    }
    bool Autorizar()
    {
        if (!standIn_->Disponible())
            return false;
        standIn_->Modo(QStringLiteral("reset=1"));
        return conexion::Autorizar();
    }
    QString Tabla() const { return carpeta.Archivo(QStringLiteral("data/Flags_matches.dat")); }

    static std::unique_ptr<conexion::StandInCHPP> standIn_;
    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    TFHerramientas* forma = nullptr;
};

std::unique_ptr<conexion::StandInCHPP> HerramientasBanderasTest::standIn_;

} // namespace

TEST_F(HerramientasBanderasTest, CreateBuildsTheTableAgainstTheStandIn)
{
    if (!Autorizar())
        GTEST_SKIP() << "the stand-in needs python3 and openssl";
    Abrir();
    EXPECT_FALSE(forma->ButtonBanderasIniciar->isHidden());
    EXPECT_TRUE(forma->PanelBanderas->isHidden());
    EXPECT_EQ(forma->ButtonBanderasIniciar->text(), QStringLiteral("Create"));
    EXPECT_TRUE(forma->IxoStringGridBanderas->isColumnHidden(ColPaisesBanderas::Id));

    forma->ButtonBanderasIniciar->click();
    EXPECT_EQ(mensajes.textos, QStringList({QStringLiteral("Done.")}));
    EXPECT_EQ(forma->ProgresoBanderas, nullptr);
    // One team, two arenas: the Swedish club and the club's own arena are
    // asked for once.
    EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("teamdetails")), 1);
    EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("arenadetails")), 2);
    EXPECT_TRUE(forma->ButtonBanderasIniciar->isHidden());
    EXPECT_FALSE(forma->PanelBanderas->isHidden());

    const TIxoStringGrid& grid = forma->IxoStringGridBanderas->Grid();
    EXPECT_EQ(grid.Cells(ColPaisesBanderas::Nombre, 0), QStringLiteral("Country"));
    EXPECT_EQ(grid.Cells(ColPaisesBanderas::Usuarios, 0), QStringLiteral("Active users"));
    const int suecia = FilaPais(grid, QStringLiteral("Sverige"));
    const int espana = FilaPais(grid, QStringLiteral("Espa\u00f1a"));
    ASSERT_GT(suecia, 0);
    ASSERT_GT(espana, 0);
    EXPECT_EQ(grid.Cells(ColPaisesBanderas::Local, suecia), QStringLiteral("      2"));
    EXPECT_EQ(grid.Cells(ColPaisesBanderas::Visitante, suecia), QStringLiteral("      1"));
    EXPECT_EQ(grid.Cells(ColPaisesBanderas::Local, espana), MarcaPaisPropio);
    EXPECT_EQ(grid.Cells(ColPaisesBanderas::Local, FilaPais(grid, QStringLiteral("Deutschland"))), QString());
    // Three countries, two met on each side; 10291 + 26559 of 67030 users.
    EXPECT_EQ(BorrarEspacios(forma->LabelVisitadosLocal->text()), QStringLiteral("2"));
    EXPECT_EQ(BorrarEspacios(forma->LabelTotalVisitante->text()), QStringLiteral("3"));
    EXPECT_EQ(forma->LabelLocalPaisesPercent->text(), QStringLiteral("66.67 %"));
    EXPECT_EQ(BorrarEspacios(forma->LabelLocalTotalUsuarios->text()), QStringLiteral("67030"));
    EXPECT_EQ(BorrarEspacios(forma->LabelVisitanteRepresentados->text()), QStringLiteral("36850"));
    EXPECT_EQ(forma->LabelVisitanteUsuariosPercent->text(), QStringLiteral("54.98 %"));
    // The ratios are written with the same two decimals as the other shares.
    for (const QLabel* ratio : {forma->LabelLocalRatioPercent, forma->LabelVisitanteRatioPercent})
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d %$")).match(ratio->text()).hasMatch())
            << ratio->text().toStdString();
    // Flags in their slots: Sverige first, España second on both panels.
    QLabel* sverige = forma->PanelBanderasIzquierda->findChild<QLabel*>(QStringLiteral("ImagenBanderasLocal1"));
    ASSERT_NE(sverige, nullptr);
    EXPECT_EQ(sverige->geometry(), QRect(7, 25, 20, 12));
    // Two friendlies against Swedish clubs, one flag.
    EXPECT_EQ(forma->PanelBanderasIzquierda->findChildren<QLabel*>().size(), 2);
    QLabel* espanaFuera = forma->PanelBanderasDerecha->findChild<QLabel*>(QStringLiteral("ImagenBanderasVisitante35"));
    ASSERT_NE(espanaFuera, nullptr);
    EXPECT_EQ(espanaFuera->geometry(), QRect(28, 25, 20, 12));
    EXPECT_EQ(forma->PanelBanderasIzquierda->findChild<QLabel*>(QStringLiteral("ImagenBanderasLocal3")), nullptr);

    // The table stays; the next visit opens with the panel.
    Abrir();
    EXPECT_TRUE(forma->ButtonBanderasIniciar->isHidden());
    EXPECT_EQ(forma->IxoStringGridBanderas->Grid().Cells(ColPaisesBanderas::Visitante, suecia),
              QStringLiteral("      1"));
}

TEST_F(HerramientasBanderasTest, AStoppedBuildSavesNothingAndSaysNothing)
{
    if (!Autorizar())
        GTEST_SKIP() << "the stand-in needs python3 and openssl";
    Abrir();
    // The cancel button pressed as soon as the window answers.
    QTimer::singleShot(0, forma, [this] {
        ASSERT_NE(forma->ProgresoBanderas, nullptr);
        EXPECT_TRUE(forma->ProgresoBanderas->isVisible());
        forma->ProgresoBanderas->cancel();
    });
    forma->ButtonBanderasIniciarClick();
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFile::exists(Tabla()));
    EXPECT_FALSE(forma->ButtonBanderasIniciar->isHidden());
    EXPECT_EQ(forma->ProgresoBanderas, nullptr);
}

// Cancel reaches the request in flight: a team's document that never comes
// (the service stalls) is cut off, and the build ends within seconds.
TEST_F(HerramientasBanderasTest, CancelCutsOffTheRequestInFlight)
{
    if (!Autorizar())
        GTEST_SKIP() << "the stand-in needs python3 and openssl";
    standIn_->Fallos({{QStringLiteral("teamdetails"), QStringLiteral("stall")}});
    Abrir();
    QElapsedTimer reloj;
    qint64 cancelado = -1;
    QTimer::singleShot(1500, forma, [&] {
        ASSERT_NE(forma->ProgresoBanderas, nullptr);
        auto* cancelar = forma->ProgresoBanderas->findChild<QPushButton*>();
        ASSERT_NE(cancelar, nullptr);
        cancelado = reloj.elapsed();
        cancelar->click();
    });
    reloj.start();
    forma->ButtonBanderasIniciarClick();
    const qint64 fin = reloj.elapsed();
    standIn_->Modo(QStringLiteral("fail="));
    ASSERT_GE(cancelado, 0) << "the build ended before the cancel";
    EXPECT_LT(fin - cancelado, 5000);
    EXPECT_GE(standIn_->PeticionesDe(QStringLiteral("teamdetails")), 1) << "the team's document was in flight";
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFile::exists(Tabla()));
    EXPECT_FALSE(PeticionesDetenidas()) << "later requests are not stopped";
}

TEST_F(HerramientasBanderasTest, ABrokenTableIsLeftAloneAndNoDoneForAFailedBuild)
{
    const QByteArray rota = "not a table\r\n";
    carpeta.Escribir(QStringLiteral("data/Flags_matches.dat"), rota);
    Abrir();
    // The page opens on the table that is there: the countries, no marks
    // but the club's own; the start button offers to build it again.
    EXPECT_FALSE(forma->ButtonBanderasIniciar->isHidden());
    EXPECT_FALSE(forma->PanelBanderas->isHidden());
    const TIxoStringGrid& grid = forma->IxoStringGridBanderas->Grid();
    EXPECT_EQ(grid.Cells(ColPaisesBanderas::Visitante, FilaPais(grid, QStringLiteral("Sverige"))), QString());
    EXPECT_EQ(Leer(Tabla()), rota);
    delete forma;
    forma = nullptr;
    EXPECT_EQ(Leer(Tabla()), rota);

    // A build whose table cannot be saved (a folder in its place) reports
    // no "Done". No stored matches: no request is made.
    QDir(carpeta.Archivo(QStringLiteral("data/Xml/900101"))).removeRecursively();
    QFile::remove(Tabla());
    QDir().mkpath(Tabla());
    mensajes.textos.clear();
    Abrir();
    EXPECT_FALSE(forma->DescargarBanderas(QStringLiteral("900101")));
    forma->ButtonBanderasIniciarClick();
    EXPECT_FALSE(mensajes.textos.contains(QStringLiteral("Done.")));
}

// A table that cannot be read is told on the tab in the program's language:
// what is left on disk and the button of the flags page that builds it
// again, and no restart, which the build does not need.
TEST_F(HerramientasBanderasTest, AnUnreadableTableIsToldWithTheButtonThatBuildsItAgain)
{
    const struct {
        const char* idioma;
        const char* archivo;
        const char* boton;
        const char* aviso;
    } idiomas[] = {
        {"English", "English.lng", "Create",
         "The flags table data/Flags_matches.dat cannot be read and is left as it is on disk. Create, on the Flags "
         "page, builds it again from every stored match, keeping the file that could not be read beside it."},
        {"Espa\xc3\xb1ol", "Espanol.lng", "Crear",
         "La tabla de banderas data/Flags_matches.dat no se puede leer y se deja tal como est\xc3\xa1 en el disco. "
         "Crear, en la p\xc3\xa1gina Banderas, la vuelve a crear con todos los partidos guardados y conserva aparte "
         "el fichero que no se pod\xc3\xad"
         "a leer."},
    };
    carpeta.Escribir(QStringLiteral("data/Flags_matches.dat"), "not a table\r\n");
    for (const auto& idioma : idiomas) {
        SCOPED_TRACE(idioma.idioma);
        carpeta.UsarIdiomaNombrado(idioma.idioma, QLatin1String(idioma.archivo), kAjustes);
        Abrir();
        EXPECT_FALSE(forma->AvisoTablas->isHidden());
        EXPECT_EQ(forma->AvisoTablas->text().toStdString(), idioma.aviso);
        EXPECT_FALSE(forma->ButtonBanderasIniciar->isHidden());
        EXPECT_EQ(forma->ButtonBanderasIniciar->text(), QString::fromUtf8(idioma.boton));
    }
}

// A table that cannot be read: the page offers its build, which keeps the
// damaged file beside, says where, and writes the table of every stored
// friendly (the league match left out), in the order of the match ids; the
// tab's notice of the unread table goes with it.
TEST_F(HerramientasBanderasTest, ATableThatCannotBeReadIsBuiltAgain)
{
    if (!Autorizar())
        GTEST_SKIP() << "the stand-in needs python3 and openssl";
    const QByteArray rota = "TIxoStringGrid\r\n1\r\n0\r\n0\r\nMatchID\r\nMatchDate\r\n";
    carpeta.Escribir(QStringLiteral("data/Flags_matches.dat"), QByteArray(rota).repeated(4));
    Abrir();
    ASSERT_FALSE(forma->ButtonBanderasIniciar->isHidden());
    EXPECT_FALSE(forma->AvisoTablas->isHidden());
    forma->ButtonBanderasIniciar->click();
    EXPECT_EQ(mensajes.textos,
              QStringList({QStringLiteral("Done. The table that could not be read is kept as "
                                          "data/Flags_matchesDamaged.dat.")}));
    EXPECT_TRUE(forma->AvisoTablas->isHidden());
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Flags_matchesDamaged.dat"))), QByteArray(rota).repeated(4));
    EXPECT_TRUE(forma->ButtonBanderasIniciar->isHidden());

    TIxoStringGrid tabla(ColBanderas::Columnas, 1, 0, 0);
    tabla.Encryption = false;
    tabla.CargarDimensionado(Tabla());
    ASSERT_EQ(tabla.RowCount(), 5);
    const QString sueco = QStringLiteral("Nordisk V\u00e4nskap IF");
    const QString club = QStringLiteral("Dornavel Demo FC");
    const QString fecha = QStringLiteral("2024-02-21 19:00:00");
    // At home against the Swedish club (league 1, country 1) in the club's
    // arena (league 36, España, country 35); away at the Swedish club's
    // ground in Sweden.
    const std::vector<std::vector<QString>> filas = {
        {"MatchID", "MatchDate", "MatchType", "HomeTeamID", "HomeTeamName", "HomeTeamCountry", "AwayTeamID",
         "AwayTeamName", "AwayTeamCountry", "ArenaID", "ArenaName", "ArenaCountry", "", "", ""},
        {"700000080", fecha, "8", "900101", club, "35", "900190", sueco, "1", "900201", "Campo", "35", "", "", ""},
        {"700000090", fecha, "8", "900101", club, "35", "900190", sueco, "1", "900201", "Campo", "35", "", "", ""},
        {"700000100", fecha, "9", "900190", sueco, "1", "900101", club, "35", "900290", "Campo", "1", "", "", ""},
        std::vector<QString>(ColBanderas::Columnas),
    };
    for (int r = 0; r < 5; ++r)
        EXPECT_TRUE(tabla.Rows(r) == filas[size_t(r)]) << r << " " << tabla.Cells(0, r).toStdString();
    // Sverige met twice at home and once away.
    const TIxoStringGrid& grid = forma->IxoStringGridBanderas->Grid();
    const int suecia = FilaPais(grid, QStringLiteral("Sverige"));
    ASSERT_GT(suecia, 0);
    EXPECT_EQ(grid.Cells(ColPaisesBanderas::Local, suecia), QStringLiteral("      2"));
    EXPECT_EQ(grid.Cells(ColPaisesBanderas::Visitante, suecia), QStringLiteral("      1"));
}

TEST_F(HerramientasBanderasTest, HeaderClicks)
{
    // A table with one friendly away in Sweden, as the download writes it.
    carpeta.Escribir(QStringLiteral("data/Flags_matches.dat"),
                     "TIxoStringGrid\r\n1\r\n0\r\n0\r\n"
                     "MatchID\r\nMatchDate\r\nMatchType\r\nHomeTeamID\r\nHomeTeamName\r\nHomeTeamCountry\r\n"
                     "AwayTeamID\r\nAwayTeamName\r\nAwayTeamCountry\r\nArenaID\r\nArenaName\r\nArenaCountry\r\n\r\n\r\n\r\n"
                     "700000100\r\n2024-02-21 19:00:00\r\n9\r\n900190\r\nNordisk\r\n1\r\n900101\r\nDornavel Demo FC\r\n"
                     "35\r\n900290\r\nCampo\r\n1\r\n\r\n\r\n\r\n"
                     "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    Abrir();
    forma->resize(1020, 718);
    forma->show();
    forma->PageControlHerramientas->setCurrentWidget(forma->TabSheetBanderas);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(forma));
    QCoreApplication::processEvents();
    TIxoStringGridView* vista = forma->IxoStringGridBanderas;
    const TIxoStringGrid& grid = vista->Grid();
    const auto pulsar = [&](int col) {
        const QRect celda = vista->CellRect(col, 0);
        ASSERT_FALSE(celda.isEmpty()) << col;
        // At the window's default size the whole header is in sight.
        ASSERT_TRUE(vista->rect().contains(celda)) << col;
        forma->IxoStringGridBanderasMouseUp(celda.center().x(), celda.center().y());
    };
    const auto orden = [&] {
        QStringList nombres;
        for (int fila = 1; fila < grid.RowCount(); ++fila)
            nombres << grid.Cells(ColPaisesBanderas::Nombre, fila);
        return nombres.join(QLatin1Char(','));
    };
    ASSERT_EQ(orden(), QStringLiteral("Sverige,Espa\u00f1a,Deutschland,"));
    EXPECT_EQ(BorrarEspacios(forma->LabelVisitadosVisitante->text()), QStringLiteral("2"));

    // The ratio column only turns the direction round.
    OrdenAscendente = true;
    pulsar(ColPaisesBanderas::Ratio);
    EXPECT_FALSE(OrdenAscendente);
    EXPECT_EQ(orden(), QStringLiteral("Sverige,Espa\u00f1a,Deutschland,"));
    // The flag column sorts by the country id (descending now), the empty
    // row stays last.
    pulsar(ColPaisesBanderas::Bandera);
    EXPECT_TRUE(OrdenAscendente);
    EXPECT_EQ(orden(), QStringLiteral("Espa\u00f1a,Deutschland,Sverige,"));
    // Active users ascending: 10291, 26559, 30180.
    pulsar(ColPaisesBanderas::Usuarios);
    EXPECT_FALSE(OrdenAscendente);
    EXPECT_EQ(orden(), QStringLiteral("Sverige,Espa\u00f1a,Deutschland,"));
    // The count columns are not sorted either.
    pulsar(ColPaisesBanderas::Visitante);
    EXPECT_TRUE(OrdenAscendente);
    EXPECT_EQ(orden(), QStringLiteral("Sverige,Espa\u00f1a,Deutschland,"));
    OrdenAscendente = false;
}
