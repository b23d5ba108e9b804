// The Serie tab on the demo club's series: the three tables with their
// colours, the fixtures by round, the charts, the season chooser over the
// archive, the program's own fixtures and the forecast kept between runs.

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "league/ULiga.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "support/ProgramFolder.h"

#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kDemo = QStringLiteral(DORNAVEL_SOURCE_DIR "/tools/standin/club/");

class LigaTest : public testing::Test {
protected:
    void SetUp() override
    {
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido();
        Ajustes().TeamID = QStringLiteral("900101");
        Ajustes().Team = QStringLiteral("Dornavel Demo FC");
        Ajustes().Semana = QStringLiteral("05");
        InstalarServicioMensajes(&mensajes);
    }
    void TearDown() override
    {
        liga.reset();
        InstalarServicioMensajes(nullptr);
    }

    // The demo series as the download stores it (half the season played).
    void SerieDemo()
    {
        carpeta.Escribir(QString(Ruta::LeagueDetails), Leer(kDemo + QStringLiteral("leaguedetails-3621.xml")));
        carpeta.Escribir(QString(Ruta::LeagueFixtures), Leer(kDemo + QStringLiteral("leaguefixtures-3621.xml")));
    }
    void Abrir() { liga = std::make_unique<TFLiga>(); }
    QString Celda(TIxoStringGridView* tabla, int col, int fila) const { return tabla->Grid().Cells(col, fila); }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    std::unique_ptr<TFLiga> liga;
};

} // namespace

TEST_F(LigaTest, TablasDeLaTemporadaActual)
{
    SerieDemo();
    Abrir();
    TIxoStringGridView* t = liga->IxoStringGridLiga;
    // Row 1: Dornavel Demo FC, 4 played, 3 won, 1 drawn, 9 - 3, +6, 10 points.
    const QString fila1[] = {"  1.", "Dornavel Demo FC", "      4", "    3", "    1", "    0", "    9", "    3",
                             "   +6", "    10"};
    for (int col = 0; col < 10; ++col)
        EXPECT_EQ(Celda(t, col, 1), fila1[col]) << col;
    // Row 8: CD Maqueta, 1 won and 3 lost, 3 - 8.
    EXPECT_EQ(Celda(t, 3, 8), QStringLiteral("    1"));
    EXPECT_EQ(Celda(t, 5, 8), QStringLiteral("    3"));
    EXPECT_EQ(Celda(t, 8, 8), QStringLiteral("    -5"));
    EXPECT_EQ(Celda(t, 0, 0), QStringLiteral("Pos."));
    // At home Dornavel won 3 - 0 and 3 - 1; away 2 - 1 and 1 - 1.
    const QString casa[] = {"  1.", "Dornavel Demo FC", "      2", "    2", "    0", "    0", "    6", "    1",
                            "   +5", "      6", "900101"};
    for (int col = 0; col < 11; ++col)
        EXPECT_EQ(Celda(liga->IxoStringGridLiga02, col, 1), casa[col]) << col;
    EXPECT_EQ(Celda(liga->IxoStringGridLiga03, 4, 1), QStringLiteral("    1"));
    EXPECT_EQ(Celda(liga->IxoStringGridLiga03, 8, 1), QStringLiteral("   +1"));
    EXPECT_EQ(Celda(liga->IxoStringGridLiga03, 9, 1), QStringLiteral("      4"));
    EXPECT_EQ(liga->LabelLeague->text(), QStringLiteral("España  -  IV.12"));
    EXPECT_EQ(liga->LabelNivel->text(), QStringLiteral("4"));
    EXPECT_EQ(liga->LabelNivelMaximo->text(), QStringLiteral("8"));
    EXPECT_EQ(liga->LabelSeason->text(), QStringLiteral("75"));
    EXPECT_TRUE(liga->LabelAvisoLiga->isHidden());
    // The table is kept for the next start.
    TIxoStringGrid guardada(10, 9, 0, 1);
    guardada.Encryption = false;
    guardada.Filename = carpeta.Archivo(QString(Ruta::League));
    guardada.LoadFromFile();
    EXPECT_EQ(guardada.Cells(1, 1), QStringLiteral("Dornavel Demo FC"));

    // A header click sorts the home table; the next click turns the order.
    liga->OrdenarTablaLiga(liga->IxoStringGridLiga02, 9);
    const QString primero = Celda(liga->IxoStringGridLiga02, 1, 1);
    liga->OrdenarTablaLiga(liga->IxoStringGridLiga02, 9);
    EXPECT_NE(Celda(liga->IxoStringGridLiga02, 1, 1), primero);
}

TEST_F(LigaTest, CalendarioPorJornadas)
{
    SerieDemo();
    Abrir();
    EXPECT_EQ(liga->GroupBox[0]->title(), QStringLiteral("Round 1 - 2024-02-10"));
    EXPECT_EQ(liga->GroupBox[13]->title(), QStringLiteral("Round 14 - 2024-05-11"));
    // Round 1: Dornavel 3 - 0 CD Maqueta, Atlético 0 - 0 Real.
    EXPECT_EQ(liga->LabelHome[0]->text(), QStringLiteral("Dornavel Demo FC"));
    EXPECT_EQ(liga->LabelHomeG[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(liga->LabelAwayG[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(liga->LabelAway[0]->text(), QStringLiteral("CD Maqueta"));
    const auto color = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };
    EXPECT_EQ(color(liga->LabelHome[0]), QColor(0x00, 0x80, 0x00));
    EXPECT_NE(color(liga->LabelAway[0]), QColor(0x00, 0x80, 0x00));
    EXPECT_TRUE(liga->LabelHome[0]->font().bold() && liga->LabelHome[0]->font().underline());
    EXPECT_FALSE(liga->LabelAway[0]->font().bold());
    EXPECT_EQ(color(liga->LabelHome[1]), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(color(liga->LabelAway[1]), QColor(0x80, 0x00, 0x80));
    // Round 2: Sporting 1 - 2 Dornavel, the away side won and is the club.
    EXPECT_EQ(color(liga->LabelAway[4]), QColor(0x00, 0x80, 0x00));
    EXPECT_TRUE(liga->LabelAway[4]->font().underline());
    // Round 5 is open: no goals, no colour, the club still marked.
    EXPECT_TRUE(liga->LabelHomeG[16]->text().isEmpty());
    EXPECT_EQ(color(liga->LabelHome[16]), liga->palette().color(QPalette::WindowText));
    EXPECT_TRUE(liga->LabelHome[16]->font().bold());
    // A name is shown as it stands.
    EXPECT_EQ(liga->LabelHome[0]->textFormat(), Qt::PlainText);
}

TEST_F(LigaTest, GraficosDePuestoYPuntos)
{
    SerieDemo();
    Abrir();
    const auto puntos = [](QLineSeries* serie) {
        std::vector<double> y;
        for (const QPointF& p : serie->points())
            y.push_back(p.y());
        return y;
    };
    // Dornavel: 3, 6, 9, 10 points; first after every round.
    EXPECT_EQ(puntos(liga->SeriesPuntos[0]), (std::vector<double>{0, 3, 6, 9, 10}));
    EXPECT_EQ(puntos(liga->Series[0]), (std::vector<double>{8, 8, 8, 8, 8}));
    // After round 1 Racing (row 2) and Sporting (row 5) are level on 1
    // point, 1 - 1: the upper row ranks higher, sixth (value 6) and fifth.
    EXPECT_EQ(puntos(liga->Series[1]).at(1), 6);
    EXPECT_EQ(puntos(liga->Series[4]).at(1), 5);
    EXPECT_EQ(puntos(liga->Series[1]).at(0), 6);
    EXPECT_EQ(liga->SeriesPuntos[0]->pen().color(), QColor(0, 0, 255));
    EXPECT_EQ(liga->SeriesPuntos[1]->pen().color(), QColor(0x44, 0x88, 0x88));
    EXPECT_EQ(liga->SeriesPuntos[7]->name(), QStringLiteral("CD Maqueta"));
    EXPECT_EQ(liga->IxoStringGridLiga2.Cells(3, 1), QStringLiteral("8"));
    EXPECT_EQ(liga->IxoStringGridLiga2.Cells(7, 1), QStringLiteral("    0"));
}

TEST_F(LigaTest, TemporadasArchivadas)
{
    SerieDemo();
    const QString serie = QStringLiteral("data/Xml/Series/");
    for (const char* temporada : {"74", "100"}) {
        const QString nombre = serie + QLatin1String(temporada) + QStringLiteral("  -  IV.12");
        carpeta.Escribir(nombre + QStringLiteral(".xml"), Leer(kDemo + QStringLiteral("leaguedetails-3621.xml")));
        carpeta.Escribir(nombre + QStringLiteral("Fixtures.xml"), Leer(kDemo + QStringLiteral("leaguefixtures-3621.xml")));
    }
    Abrir();
    EXPECT_EQ(liga->Temporadas, (QStringList{"75  -  IV.12", "100  -  IV.12", "74  -  IV.12"}));
    const int pronostico = liga->PageControlLiga->indexOf(liga->TabSheetLiga4);
    EXPECT_TRUE(liga->PageControlLiga->isTabVisible(pronostico));
    liga->PageControlLiga->setCurrentIndex(pronostico);
    liga->ComboBoxLiga->setCurrentIndex(2);
    liga->ComboBoxLigaChange();
    EXPECT_FALSE(liga->PageControlLiga->isTabVisible(pronostico));
    EXPECT_EQ(liga->PageControlLiga->currentIndex(), 0);
    EXPECT_TRUE(liga->ComboBoxPrevision[16]->isHidden());
    QString detalles;
    QString calendario;
    EXPECT_FALSE(liga->RutasTemporadaElegida(detalles, calendario));
    EXPECT_TRUE(calendario.endsWith(QStringLiteral("Series/74  -  IV.12Fixtures.xml")));
    liga->ComboBoxLiga->setCurrentIndex(0);
    liga->ComboBoxLigaChange();
    EXPECT_TRUE(liga->PageControlLiga->isTabVisible(pronostico));
    EXPECT_TRUE(liga->RutasTemporadaElegida(detalles, calendario));
}

TEST_F(LigaTest, PronosticoGuardadoEntreEjecuciones)
{
    SerieDemo();
    Abrir();
    liga->PageControlLiga->setCurrentWidget(liga->TabSheetLiga4);
    // Played fixtures take no choice.
    EXPECT_TRUE(liga->ComboBoxPrevision[0]->isHidden());
    EXPECT_FALSE(liga->ComboBoxPrevision[16]->isHidden());
    // Every open match a draw (the shipped file): ten more draws each.
    TIxoStringGridView* p = liga->IxoStringGridLiga04;
    EXPECT_EQ(Celda(p, 2, 1), QStringLiteral("    14"));
    EXPECT_EQ(Celda(p, 4, 1), QStringLiteral("  11"));
    EXPECT_EQ(Celda(p, 9, 1), QStringLiteral("    20"));
    EXPECT_TRUE(Celda(p, 6, 1).isEmpty() && Celda(p, 8, 1).isEmpty());

    // Fixture 17: Unión de Prueba wins at Dornavel.
    liga->ComboBoxPrevision[16]->setCurrentIndex(2);
    liga->ComboBoxPrevision01Change(liga->ComboBoxPrevision[16]);
    EXPECT_EQ(Celda(p, 4, 1), QStringLiteral("  10"));
    EXPECT_EQ(Celda(p, 5, 1), QStringLiteral("    1"));
    EXPECT_EQ(Celda(p, 9, 1), QStringLiteral("    19"));
    // Unión (row 7): 1 won, 3 lost and 3 points, then 9 draws and the win:
    // 2 won, 9 drawn, 15 points.
    EXPECT_EQ(Celda(p, 1, 7), QStringLiteral("Unión de Prueba"));
    EXPECT_EQ(Celda(p, 3, 7), QStringLiteral("    2"));
    EXPECT_EQ(Celda(p, 4, 7), QStringLiteral("    9"));
    EXPECT_EQ(Celda(p, 9, 7), QStringLiteral("    15"));
    // The charts run through every round.
    EXPECT_EQ(liga->SeriesPuntos[0]->count(), 15);
    EXPECT_EQ(liga->SeriesPuntos[0]->at(14).y(), 19);
    // A typed text that is no choice is a draw.
    liga->ComboBoxPrevision[17]->setEditText(QStringLiteral("x"));
    liga->ComboBoxPrevision01Change(liga->ComboBoxPrevision[17]);
    EXPECT_EQ(liga->ComboBoxPrevision[17]->currentText(), QStringLiteral("X"));

    // Leaving the page brings back the real table.
    liga->PageControlLiga->setCurrentIndex(0);
    EXPECT_TRUE(liga->ComboBoxPrevision[16]->isHidden());
    EXPECT_EQ(liga->SeriesPuntos[0]->count(), 5);

    // Another run finds the choice again.
    liga.reset();
    Abrir();
    liga->PageControlLiga->setCurrentWidget(liga->TabSheetLiga4);
    EXPECT_EQ(liga->ComboBoxPrevision[16]->currentText(), QStringLiteral("2"));
    EXPECT_EQ(Celda(liga->IxoStringGridLiga04, 9, 1), QStringLiteral("    19"));

    // The reset makes every match a draw again.
    liga->ButtonReiniciarPrevisionClick();
    EXPECT_EQ(Celda(liga->IxoStringGridLiga04, 9, 1), QStringLiteral("    20"));
    EXPECT_TRUE(Leer(carpeta.Archivo(QString(Ruta::LeagueForecast))).contains("\r\nX\r\nX\r\n"));
}

TEST_F(LigaTest, CalendarioPropioEnLugarDelQueNoSirve)
{
    SerieDemo();
    // The game's fixtures of last season with their dates emptied, as the
    // download leaves them at a new season: the program pairs the teams of
    // the details itself.
    QByteArray viejo = Leer(kDemo + QStringLiteral("leaguefixtures-3621.xml"));
    viejo.replace("<MatchDate>2024-02-10 18:00:00</MatchDate>", "<MatchDate></MatchDate>");
    carpeta.Escribir(QString(Ruta::LeagueFixtures), viejo);
    Abrir();
    CalendarioSerie c = LeerCalendarioSerie(carpeta.Archivo(QString(Ruta::LeagueFixtures)));
    ASSERT_EQ(c.Partidos.size(), 56u);
    // Slot 1 (Dornavel) at home to slot 2 (Racing), no result.
    EXPECT_EQ(c.Partidos[0].HomeTeamName, QStringLiteral("Dornavel Demo FC"));
    EXPECT_EQ(c.Partidos[0].AwayTeamName, QStringLiteral("Racing Supuesto"));
    EXPECT_TRUE(c.Partidos[0].HomeGoals.isEmpty());
    EXPECT_EQ(c.Season, QStringLiteral("75"));
    EXPECT_EQ(liga->LabelHome[0]->text(), QStringLiteral("Dornavel Demo FC"));
    EXPECT_EQ(Celda(liga->IxoStringGridLiga, 3, 1), QStringLiteral("    0"));

    // A fixtures file that is no XML: replaced too, the damaged one kept.
    carpeta.Escribir(QString(Ruta::LeagueFixtures), "<HattrickData><Match>");
    liga.reset();
    Abrir();
    EXPECT_FALSE(liga->LabelAvisoLiga->isHidden());
    EXPECT_TRUE(liga->LabelAvisoLiga->text().contains(QStringLiteral("leagueFixtures.xml")));
    EXPECT_EQ(Leer(carpeta.Archivo(QString(Ruta::LeagueFixturesDamaged))), QByteArray("<HattrickData><Match>"));
    c = LeerCalendarioSerie(carpeta.Archivo(QString(Ruta::LeagueFixtures)));
    EXPECT_EQ(c.Partidos.size(), 56u);
}

TEST_F(LigaTest, DocumentosQueNoSonDeLaLiga)
{
    SerieDemo();
    Abrir();
    const QByteArray tabla = Leer(carpeta.Archivo(QString(Ruta::League)));
    liga.reset();
    // League details that are another document: a message, and the stored
    // table keeps its rows.
    carpeta.Escribir(QString(Ruta::LeagueDetails), "<HattrickData><FileName>players.xml</FileName></HattrickData>");
    Abrir();
    EXPECT_FALSE(liga->LabelAvisoLiga->isHidden());
    EXPECT_TRUE(liga->LabelAvisoLiga->text().startsWith(QStringLiteral("The league document could not be read")));
    EXPECT_EQ(Celda(liga->IxoStringGridLiga, 1, 1), QStringLiteral("Dornavel Demo FC"));
    EXPECT_EQ(Leer(carpeta.Archivo(QString(Ruta::League))), tabla);
}
