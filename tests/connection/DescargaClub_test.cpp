// The download road into the Economy, Arena and Youth squad tabs: two
// downloads of the demo club a week apart record a finance week each, the
// club's home match of each week with its attendance and income, the
// promoted youngster and the sale of the home-grown player; the tabs then
// show them. Two downloads of the series' steps fill the Serie tab's
// opponents (with their flags) and its best team. The demo's weeks are this
// week and the one before: every tab names the same week, and Tarsimo
// uploads the demo's recent purchases.

#include "ApoyoConexion.h"

#include "club/Estadio.h"
#include "club/UEconomia.h"
#include "club/UEstadio.h"
#include "connection/UConexion.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "league/ULiga.h"
#include "gui/Controles.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "support/BaseDatosCliente.h"
#include "support/FormulariosDescarga.h"
#include "support/ProcesoStandIn.h"
#include "support/PruebaStandIn.h"
#include "youth/UCanteranos.h"

#include <QChartView>
#include <QCoreApplication>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProcess>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

const QString kFuentes = QStringLiteral(DORNAVEL_SOURCE_DIR);
const QString kPrograma = QStringLiteral(DORNAVEL_PROGRAM_DIR);

const QByteArray kAjustes = "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nYouthTeamID=900301\r\n"
                            "YouthTeam=Cantera Demo\r\nPais=Espa\xc3\xb1" "a\r\nFactorMoneda=10\r\nArenaID=900201\r\n"
                            "[Conexion]\r\nCheckBoxEconomia=-1\r\nCheckBoxPartidos=-1\r\nCheckBoxExJugadores=-1\r\n"
                            "CheckBoxEstadio=-1\r\n[Canteranos]\r\nDelay1=0\r\nDelay2=0\r\n";

// The series' steps: the league, the matches, and the opponents' details,
// squads, matches and series.
const QByteArray kAjustesSerie = "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nYouthTeamID=900301\r\n"
                                 "YouthTeam=Cantera Demo\r\nPais=Espa\xc3\xb1" "a\r\nFactorMoneda=10\r\nArenaID=900201\r\n"
                                 "[Conexion]\r\nCheckBoxLiga=-1\r\nCheckBoxPartidos=-1\r\nCheckBoxRivDatosGenerales=-1\r\n"
                                 "CheckBoxRivJugadores=-1\r\nCheckBoxRivPartidos=-1\r\nCheckBoxRivLiga=-1\r\n";

// With DORNAVEL_CAPTURAS naming a folder, the Serie tab's pages are saved
// there as pictures at the program's default size.
void CapturarSerie(const QString& idioma)
{
    const QString carpetaCapturas = qEnvironmentVariable("DORNAVEL_CAPTURAS");
    if (carpetaCapturas.isEmpty())
        return;
    QDir().mkpath(carpetaCapturas);
    // The tab's share of the default 1020 x 718 window.
    FLiga->resize(1012, 660);
    FLiga->show();
    const auto foto = [&](const QString& nombre) {
        QCoreApplication::processEvents();
        FLiga->grab().save(carpetaCapturas + QStringLiteral("/serie-") + idioma + QLatin1Char('-') + nombre
                           + QStringLiteral(".png"));
    };
    FLiga->PageControlEquipo->setCurrentIndex(0);
    FLiga->PageControlLiga->setCurrentIndex(0);
    foto(QStringLiteral("1-tabla"));
    FLiga->PageControlLiga->setCurrentWidget(FLiga->TabSheetLiga4);
    FLiga->PageControlGrafico->setCurrentIndex(1);
    foto(QStringLiteral("2-pronostico"));
    FLiga->PageControlLiga->setCurrentIndex(0);
    FLiga->PageControlEquipo->setCurrentWidget(FLiga->TabSheetRivales);
    FLiga->TabSheetRivalesShow();
    FLiga->RadioGroupRivales->SetItemIndex(1);
    FLiga->PageControlRivales->setCurrentWidget(FLiga->TabSheetDatosGenerales);
    foto(QStringLiteral("3-rival"));
    FLiga->PageControlRivales->setCurrentWidget(FLiga->TabSheetJugadores);
    foto(QStringLiteral("4-plantilla"));
    FLiga->PageControlRivales->setCurrentWidget(FLiga->TabSheetResumen);
    foto(QStringLiteral("5-resumen"));
    FLiga->PageControlEquipo->setCurrentWidget(FLiga->TabSheetMejorEquipo);
    FLiga->EntrarMejorEquipo();
    foto(QStringLiteral("6-mejor-equipo"));
    FLiga->hide();
}

class DescargaClubTest : public conexion::PruebaStandIn {
protected:
    DescargaClubTest() : PruebaStandIn(kAjustes) {}

    std::unique_ptr<FormulariosDescarga> Descargar(int semana)
    {
        RelojEnSemana(semana);
        carpeta.Reabrir();
        auto formularios = std::make_unique<FormulariosDescarga>();
        ServirSemana(semana);
        EXPECT_TRUE(conexion::Autorizar());
        FConexion->BitBtnConexionClick();
        EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
        return formularios;
    }

    std::unique_ptr<TIxoStringGrid> Tabla(const QString& relativo, int columnas, int fijas) const
    {
        auto grid = std::make_unique<TIxoStringGrid>(columnas, 1, 0, fijas);
        grid->Encryption = false;
        grid->CargarDimensionado(carpeta.Archivo(relativo));
        return grid;
    }
};

TEST_F(DescargaClubTest, DosSemanasLlenanEconomiaEstadioYCantera)
{
    // Each download records the finance week before its document's week:
    // week 1 of the stand-in is last week, week 2 this one.
    const QString semana =
        SemanaAnterior(TemporadaSemanaHattrick(QStringLiteral("España"), standIn_->Fecha(QStringLiteral("2024-03-09"))));
    const QString anterior = SemanaAnterior(semana);
    { const auto formularios = Descargar(1); }
    for (const auto& [ruta, columnas, fijas] : {std::tuple{"data/Economy.dat", 5, 0},
                                                std::tuple{"data/EconomyIncomes.dat", 7, 1},
                                                std::tuple{"data/EconomyCosts.dat", 9, 1}})
        EXPECT_EQ(Tabla(QLatin1String(ruta), columnas, fijas)->Cells(0, fijas), anterior) << ruta;
    {
        const auto formularios = Descargar(2);
        // The Economy tab: two finance weeks, newest first.
        TFEconomia economia;
        const TIxoStringGrid& resumen = economia.IxoStringGridEconomiaBalance->Grid();
        ASSERT_EQ(resumen.RowCount(), 4);
        EXPECT_EQ(resumen.Cells(0, 1), semana);
        EXPECT_EQ(resumen.Cells(0, 2), anterior);
        // Week 1 of the stand-in: 1 131 500 in, 906 800 out (200 000 of it
        // the academy), cash 4 250 000 krona; a tenth in the demo's currency.
        EXPECT_EQ(BorrarEspacios(resumen.Cells(1, 2)), QStringLiteral("113150"));
        EXPECT_EQ(BorrarEspacios(resumen.Cells(3, 2)), QStringLiteral("22470"));
        EXPECT_EQ(BorrarEspacios(resumen.Cells(4, 2)), QStringLiteral("425000"));
        // Week 2: the youngster sold for 455 000 and Hugo bought for 640 000:
        // 1 452 000 in, 1 549 500 out.
        EXPECT_EQ(BorrarEspacios(resumen.Cells(3, 1)), QStringLiteral("-9750"));
        const TIxoStringGrid& ingresos = economia.IxoStringGridEconomiaIngresos->Grid();
        EXPECT_EQ(BorrarEspacios(ingresos.Cells(5, 1)), QStringLiteral("45500"));
        const TIxoStringGrid& gastos = economia.IxoStringGridEconomiaGastos->Grid();
        EXPECT_EQ(BorrarEspacios(gastos.Cells(7, 1)), QStringLiteral("64000"));
        // Balances: -9 750 + 22 470 over two weeks; without the transfers
        // 99 700 - 90 950 and 98 150 - 90 680.
        EXPECT_EQ(BorrarEspacios(economia.LabelB[1]->text()), QStringLiteral("12720"));
        EXPECT_EQ(BorrarEspacios(economia.LabelBs[1]->text()), QStringLiteral("16220"));
        EXPECT_FALSE(economia.Series[0]->points().isEmpty());

        // The Arena tab: each week's home league match.
        TFEstadio estadio;
        const TIxoStringGrid& oficiales = estadio.IxoStringGridArena1->Grid();
        ASSERT_EQ(oficiales.RowCount(), 4);
        EXPECT_EQ(oficiales.Cells(ColEstadio::Fecha, 1), standIn_->Fecha(QStringLiteral("2024-03-09")));
        EXPECT_EQ(oficiales.Cells(ColEstadio::Fecha, 2), standIn_->Fecha(QStringLiteral("2024-02-24")));
        // 8 000 terraces (all of them), 2 600 basic, 560 roof, 90 VIP:
        // 957 900 krona.
        EXPECT_TRUE(oficiales.Cells(ColEstadio::Semana, 2).endsWith(kMarcaCompleto));
        EXPECT_EQ(BorrarEspacios(oficiales.Cells(ColEstadio::Vendidas, 2)), QStringLiteral("11250"));
        EXPECT_EQ(oficiales.Cells(ColEstadio::Ocupacion, 2), QStringLiteral("  95"));
        EXPECT_EQ(BorrarEspacios(oficiales.Cells(ColEstadio::Ingresos, 2)), QStringLiteral("95790"));
        // The second week's match took the mood of the first week's fans.
        EXPECT_TRUE(oficiales.Cells(ColEstadio::Animo, 1).endsWith(QLatin1String(" (6)")));
        EXPECT_EQ(BorrarEspacios(oficiales.Cells(ColEstadio::Ingresos, 1)), QStringLiteral("89980"));
        EXPECT_EQ(BorrarEspacios(estadio.LabelAsientos[4]->text()), QStringLiteral("11900"));

        // The Youth squad tab: the youngster sold, the new one promoted.
        TFCanteranos canteranos;
        const TIxoStringGrid& squad = canteranos.IxoStringGridCanteranos->Grid();
        ASSERT_EQ(squad.RowCount(), 4);
        const int gael = canteranos.FilaJugador(QStringLiteral("500000007"));
        ASSERT_GT(gael, 0);
        EXPECT_EQ(BorrarEspacios(squad.Cells(ColCanteranos::PrecioVenta, gael)), QStringLiteral("45500"));
        EXPECT_GT(canteranos.FilaJugador(QStringLiteral("500000009")), 0);
        canteranos.PageControlCanteranos->setCurrentIndex(1);
        EXPECT_EQ(BorrarEspacios(canteranos.LabelTotalIngresos->text()), QStringLiteral("45500"));
        EXPECT_GT(canteranos.IxoStringGridExJugadores->Grid().RowCount(), 2);
    }
}

TEST_F(DescargaClubTest, DosSemanasLlenanRivalesYMejorEquipoDeLaSerie)
{
    standIn_->Configurar(carpeta, conexion::kConsumerSecret, kAjustesSerie);
    Descargar(1).reset();
    Descargar(2).reset();

    // The opponents' details were asked with their flags.
    const QStringList ids = [&] {
        const DetallesSerie serie = LeerDetallesSerie(carpeta.Archivo(QStringLiteral("data/Xml/leagueDetails.xml")));
        QStringList lista;
        for (const EquipoSerie& e : serie.Equipos)
            if (e.TeamID != QLatin1String("900101"))
                lista << e.TeamID;
        return lista;
    }();
    ASSERT_FALSE(ids.isEmpty());
    for (const QString& id : ids)
        EXPECT_TRUE(conexion::LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/") + id + QStringLiteral("/teamDetails.xml")))
                        .contains("<HomeFlags>"))
            << id.toStdString();

    for (const auto& [idioma, nombre] : {std::pair{QStringLiteral("English"), QStringLiteral("English")},
                                         std::pair{QStringLiteral("Espanol"), QStringLiteral("Espa\u00f1ol")}}) {
        carpeta.UsarIdiomaDistribuido(idioma + QStringLiteral(".lng"));
        IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), nombre);
        IniPrograma->UpdateFile();
        carpeta.Reabrir();
        FormulariosDescarga arranque;
        // The best team of the last round and of the season: the series'
        // players with their stars.
        FLiga->EntrarMejorEquipo();
        EXPECT_FALSE(FLiga->Semana.Nombres[HPortero]->text().isEmpty());
        EXPECT_FALSE(FLiga->Semana.Estrellas[HPortero]->text().isEmpty());
        EXPECT_FALSE(FLiga->Temporada.Nombres[HPortero]->text().isEmpty());
        EXPECT_FALSE(FLiga->Temporada.Encontrados->text().contains(QStringLiteral(" 0 ")))
            << FLiga->Temporada.Encontrados->text().toStdString();
        CapturarSerie(idioma);
    }
}

// The demo's world in the present: two downloads (last week, then this
// week) leave every tab naming the same season and week, the Economy tab
// with a finance week per download, and purchases recent enough for
// Tarsimo to upload them to the statistics database.
TEST_F(DescargaClubTest, ElMundoDeLaDemoEstaEnElPresente)
{
    // The Serie tab's download too.
    IniPrograma->WriteString(QStringLiteral("Conexion"), QStringLiteral("CheckBoxLiga"), QStringLiteral("-1"));
    IniPrograma->UpdateFile();
    { const auto primera = Descargar(1); }
    const auto segunda = Descargar(2);

    // This week, as the Options tab counts it from the clock.
    const QString hoy = Ajustes().Temporada + QLatin1Char('-') + Ajustes().Semana;
    EXPECT_EQ(FOptions->LabelTemporada->text() + QLatin1Char('-') + FOptions->LabelSemana->text(), hoy);
    // ... is the week of the documents: the stand-in's week 2.
    EXPECT_EQ(hoy, TemporadaSemanaHattrick(QStringLiteral("España"), standIn_->Fecha(QStringLiteral("2024-03-09"))));
    int temporada = 0;
    int semana = 0;
    ASSERT_TRUE(PartirTemporadaSemana(hoy, temporada, semana));

    // Economy: the week of its document, and a finance week per download.
    TFEconomia economia;
    EXPECT_TRUE(economia.GroupBox1->title().endsWith(QLatin1Char(' ') + hoy)) << economia.GroupBox1->title().toStdString();
    const TIxoStringGrid& resumen = economia.IxoStringGridEconomiaBalance->Grid();
    ASSERT_EQ(resumen.RowCount(), 4) << "two finance weeks, header and entry row";
    EXPECT_EQ(resumen.Cells(0, 1), SemanaAnterior(hoy));
    EXPECT_EQ(resumen.Cells(0, 2), SemanaAnterior(SemanaAnterior(hoy)));

    // Youth squad.
    {
        TFCanteranos canteranos;
        EXPECT_EQ(canteranos.LabelTemporada->text() + QLatin1Char('-') + canteranos.LabelSemana->text(), hoy);
        // The academy's weekly investment is the youth costs of the Economy
        // tab: 200 000 krona, 20 000 in the demo's currency, also in every
        // week the page fills by default.
        EXPECT_EQ(BorrarEspacios(canteranos.EditInversion->text()), QStringLiteral("20000"));
        const TIxoStringGrid& costes = canteranos.IxoStringGridCanteranosGastos2->Grid();
        for (int fila = 1; fila < costes.RowCount() - 1; ++fila)
            EXPECT_EQ(BorrarEspacios(costes.Cells(1, fila)), QStringLiteral("20000")) << costes.Cells(0, fila).toStdString();
    }
    // Team › Club: the newest row of the club's weekly tables.
    {
        TIxoStringGrid socios(4, 1, 0, 0);
        socios.Encryption = false;
        socios.CargarDimensionado(carpeta.Archivo(QStringLiteral("data/ClubSupporters.dat")));
        ASSERT_GT(socios.RowCount(), 2);
        EXPECT_EQ(socios.Cells(0, 1), hoy);
    }
    // Serie: the season of the series.
    ASSERT_FALSE(FLiga->Temporadas.isEmpty());
    EXPECT_EQ(FLiga->Temporadas.first().section(QStringLiteral("  -  "), 0, 0), QString::number(temporada));
    // Arena: this week's home match.
    {
        TFEstadio estadio;
        const TIxoStringGrid& oficiales = estadio.IxoStringGridArena1->Grid();
        ASSERT_GT(oficiales.RowCount(), 2);
        EXPECT_TRUE(oficiales.Cells(ColEstadio::Semana, 1).startsWith(hoy))
            << oficiales.Cells(ColEstadio::Semana, 1).toStdString();
    }

    // Tarsimo uploads the purchases of the last sixteen weeks: this week's
    // purchase of the demo club among them.
    BaseDatosCliente base;
    if (!base.Disponible())
        GTEST_SKIP() << "no statistics database (run under scripts/with-mariadb.sh)";
    if (!QFile::exists(kPrograma + QStringLiteral("/Tarsimo/Tarsimo")))
        GTEST_SKIP() << "Tarsimo is not built";
    base.Reiniciar();
    // Tarsimo laid out beside the downloaded folder as the demo lays it out,
    // reaching the program site's stand-in for its prices.
    ProcesoStandIn sitio;
    const int puerto = sitio.Arrancar();
    ASSERT_GT(puerto, 0);
    const QString raiz = QFileInfo(carpeta.Archivo(Ruta::IniPrograma)).absolutePath() + QLatin1Char('/');
    const QStringList disposicion{kFuentes + QStringLiteral("/tools/demo_folder.py"), kPrograma, raiz, QString::number(puerto)};
    ASSERT_EQ(ProcesoStandIn::EjecutarPython(disposicion), 0);
    if (QFile::exists(raiz + QStringLiteral("Tarsimo/Tarsimo.inn"))) {
        ASSERT_TRUE(QFile::rename(raiz + QStringLiteral("Tarsimo/Tarsimo.inn"), raiz + QStringLiteral("Tarsimo/Tarsimo.ini")));
    }
    ASSERT_EQ(ProcesoStandIn::EjecutarPython(disposicion), 0);
    QProcess tarsimo;
    tarsimo.setWorkingDirectory(raiz + QStringLiteral("Tarsimo"));
    tarsimo.start(raiz + QStringLiteral("Tarsimo/Tarsimo"), QStringList());
    ASSERT_TRUE(tarsimo.waitForFinished(120000));
    // At least Diego Medio's purchase seven weeks ago and Hugo Fichaje's of
    // this week; the line names the rows the table received.
    const QString filas = base.Sql(QStringLiteral("SELECT COUNT(*) FROM transfersIn"));
    EXPECT_GE(filas.toInt(), 2);
    EXPECT_EQ(IniFile(raiz + QStringLiteral("Tarsimo/Tarsimo.ini"))
                  .ReadString(QStringLiteral("Opciones"), QStringLiteral("MensajeConexion"), QString()),
              QStringLiteral("Tarsimo, download ok. Transfers sent: %1.").arg(filas));
}

} // namespace
