// The Serie tab on the demo club's series: the three tables with their
// colours, the fixtures by round, the charts, the season chooser over the
// archive, the program's own fixtures and the forecast kept between runs.

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "league/ULiga.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "support/ProgramFolder.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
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

// The best-team notice shows whole, also a sentence longer than its line:
// it takes the lines it needs and the lines under it move down; emptied, it
// gives the room back.
TEST_F(LigaTest, ElAvisoDelMejorEquipoSeLeeEntero)
{
    Abrir();
    liga->resize(1016, 660);
    liga->show();
    for (QWidget* w = liga->TabSheetMejorEquipo; w && w->parentWidget(); w = w->parentWidget())
        if (auto* pestanas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            pestanas->setCurrentWidget(w);
    QCoreApplication::processEvents();
    QLabel* aviso = liga->Semana.Aviso;
    const int fecha = liga->LabelFecha->y();
    const int alto = aviso->height();
    const IniFile espanol(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/Espanol.lng"));
    aviso->setText(espanol.ReadString(QStringLiteral("League"), QStringLiteral("NoLineupsRound"), QString()));
    ASSERT_FALSE(aviso->text().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_LE(aviso->heightForWidth(aviso->width()), aviso->height());
    EXPECT_GT(aviso->height(), alto);
    EXPECT_EQ(liga->LabelFecha->y(), fecha + aviso->height() - alto);
    aviso->clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(aviso->height(), alto);
    EXPECT_EQ(liga->LabelFecha->y(), fecha);
}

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
    // The program's fixtures hold no result: won, drawn and lost are the
    // league document's own, which agree with its points.
    const DetallesSerie d = LeerDetallesSerie(carpeta.Archivo(QString(Ruta::LeagueDetails)));
    EXPECT_EQ(Celda(liga->IxoStringGridLiga, 3, 1).trimmed(), d.Equipos[0].Won);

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

namespace {

// A league document of `equipos` teams (ids 101 on, names "Equipo A" on),
// each with 4 played: 2 won, 1 drawn, 1 lost, 7 points.
QByteArray DetallesPropios(int equipos, const QByteArray& serie = "IV.12")
{
    QByteArray d = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData><FileName>leaguedetails.xml</FileName>"
                   "<Version>1.4</Version><UserID>1</UserID><FetchedDate>2024-03-02 20:15:00</FetchedDate>"
                   "<LeagueID>36</LeagueID><LeagueName>Espa\xc3\xb1" "a</LeagueName><LeagueLevel>4</LeagueLevel>"
                   "<MaxLevel>8</MaxLevel><LeagueLevelUnitID>3621</LeagueLevelUnitID><LeagueLevelUnitName>"
                   + serie + "</LeagueLevelUnitName><CurrentMatchRound>5</CurrentMatchRound>";
    for (int i = 0; i < equipos; ++i)
        d += "<Team><TeamID>" + QByteArray::number(101 + i) + "</TeamID><TeamName>Equipo " + QByteArray(1, char('A' + i))
             + "</TeamName><Position>" + QByteArray::number(i + 1)
             + "</Position><Matches>4</Matches><GoalsFor>5</GoalsFor><GoalsAgainst>4</GoalsAgainst><Points>7</Points>"
               "<Won>2</Won><Draws>1</Draws><Lost>1</Lost></Team>";
    return d + "</HattrickData>";
}

} // namespace

TEST_F(LigaTest, DocumentoDeLigaDeTresEquipos)
{
    // Three teams, the second with a squad that is no XML: the opponents
    // page and its summary work with what the document holds and say so.
    carpeta.Escribir(QString(Ruta::LeagueDetails), DetallesPropios(3));
    carpeta.Escribir(QStringLiteral("data/Xml/102/players.xml"), "<HattrickData><Team>");
    Abrir();
    EXPECT_TRUE(liga->LabelAvisoLiga->text().contains(QStringLiteral("fewer than eight teams")));
    EXPECT_EQ(Celda(liga->IxoStringGridLiga, 1, 3), QStringLiteral("Equipo C"));
    for (TIxoStringGridView* tabla : {liga->IxoStringGridLiga, liga->IxoStringGridLiga02, liga->IxoStringGridLiga03})
        for (int col = 0; col < 10; ++col)
            EXPECT_TRUE(Celda(tabla, col, 4).isEmpty()) << col;
    liga->PageControlEquipo->setCurrentWidget(liga->TabSheetRivales);
    liga->TabSheetRivalesShow();
    EXPECT_EQ(liga->RadioGroupRivales->Count(), 3);
    for (int i = 0; i < liga->RadioGroupRivales->Count(); ++i)
        liga->RadioGroupRivales->SetItemIndex(i);
    const TIxoStringGrid& resumen = liga->IxoStringGridLigaResumen->Grid();
    EXPECT_EQ(resumen.RowCount(), 4);
    EXPECT_EQ(resumen.Cells(0, 1), QStringLiteral("Equipo A"));
    EXPECT_EQ(resumen.Cells(0, 2), QStringLiteral("Equipo B (squad could not be read)"));
    EXPECT_EQ(resumen.Cells(0, 3), QStringLiteral("Equipo C"));
    ASSERT_FALSE(liga->LabelAvisoResumen->isHidden());
    const QString aviso = liga->LabelAvisoResumen->text();
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Error. The league document lists fewer than eight teams: "
                                                "data/Xml/leagueDetails.xml (3)")))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("Error. Equipo B: squad could not be read data/Xml/102/players.xml")))
        << aviso.toStdString();
}

TEST_F(LigaTest, PronosticoDanadoReparadoConRestaurar)
{
    SerieDemo();
    carpeta.Escribir(QString(Ruta::LeagueForecast), "garbage");
    Abrir();
    liga->PageControlLiga->setCurrentWidget(liga->TabSheetLiga4);
    EXPECT_TRUE(liga->LabelAvisoLiga->text().contains(QStringLiteral("data/LeagueForecast.dat")));
    EXPECT_FALSE(liga->ComboBoxPrevision[16]->isEnabled());
    EXPECT_FALSE(liga->ButtonReiniciarPrevision->isHidden());

    // Refused: nothing is written.
    mensajes.respuestas = {Respuesta::No};
    liga->ButtonReiniciarPrevisionClick();
    EXPECT_EQ(Leer(carpeta.Archivo(QString(Ruta::LeagueForecast))), QByteArray("garbage"));
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QString(Ruta::LeagueForecastDamaged))));

    // Confirmed: the damaged file is kept beside, a fresh table of 56 draws
    // takes its place and the choices are stored again.
    mensajes.respuestas = {Respuesta::Yes};
    liga->ButtonReiniciarPrevisionClick();
    EXPECT_EQ(Leer(carpeta.Archivo(QString(Ruta::LeagueForecastDamaged))), QByteArray("garbage"));
    TIxoStringGrid fresca(1, 57, 0, 0);
    fresca.Encryption = false;
    fresca.Filename = carpeta.Archivo(QString(Ruta::LeagueForecast));
    fresca.LoadFromFile();
    for (int n = 1; n <= 56; ++n)
        EXPECT_EQ(fresca.Cells(0, n), QStringLiteral("X")) << n;
    EXPECT_FALSE(liga->LabelAvisoLiga->text().contains(QStringLiteral("data/LeagueForecast.dat")));
    EXPECT_TRUE(liga->ComboBoxPrevision[16]->isEnabled());
    liga->ComboBoxPrevision[16]->setCurrentIndex(0);
    liga->ComboBoxPrevision01Change(liga->ComboBoxPrevision[16]);
    fresca.LoadFromFile();
    EXPECT_EQ(fresca.Cells(0, 17), QStringLiteral("1"));
}

TEST_F(LigaTest, TemporadaArchivadaSinCalendario)
{
    SerieDemo();
    // Season 82 of another series, archived without its fixtures.
    carpeta.Escribir(QStringLiteral("data/Xml/Series/82  -  V.3.xml"), DetallesPropios(8, "V.3"));
    Abrir();
    const QByteArray tablaActual = Leer(carpeta.Archivo(QString(Ruta::League)));
    ASSERT_EQ(liga->Temporadas.size(), 2);
    liga->ComboBoxLiga->setCurrentIndex(1);
    liga->ComboBoxLigaChange();
    EXPECT_EQ(liga->LabelSeason->text(), QStringLiteral("82"));
    EXPECT_EQ(liga->LabelLeague->text(), QStringLiteral("España  -  V.3"));
    // Its own teams, with the counts of its own document.
    EXPECT_EQ(Celda(liga->IxoStringGridLiga, 1, 1), QStringLiteral("Equipo A"));
    EXPECT_EQ(Celda(liga->IxoStringGridLiga, 3, 1).trimmed(), QStringLiteral("2"));
    EXPECT_EQ(Celda(liga->IxoStringGridLiga, 4, 1).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(Celda(liga->IxoStringGridLiga, 5, 1).trimmed(), QStringLiteral("1"));
    // No fixture of the current season.
    for (size_t k = 0; k < 56; ++k) {
        EXPECT_TRUE(liga->LabelHome[k]->text().isEmpty()) << k;
        EXPECT_TRUE(liga->LabelHomeG[k]->text().isEmpty()) << k;
    }
    EXPECT_TRUE(liga->LabelAvisoLiga->text().contains(QStringLiteral("82  -  V.3Fixtures.xml")));
    // What is stored is that season's table, nothing of the other.
    TIxoStringGrid guardada(10, 9, 0, 1);
    guardada.Encryption = false;
    guardada.Filename = carpeta.Archivo(QString(Ruta::League));
    guardada.LoadFromFile();
    for (int fila = 1; fila <= 8; ++fila) {
        EXPECT_TRUE(guardada.Cells(1, fila).startsWith(QStringLiteral("Equipo "))) << fila;
        EXPECT_EQ(guardada.Cells(3, fila).trimmed(), QStringLiteral("2")) << fila;
    }
    EXPECT_NE(Leer(carpeta.Archivo(QString(Ruta::League))), tablaActual);
    // The current season again: its own fixtures and season.
    liga->ComboBoxLiga->setCurrentIndex(0);
    liga->ComboBoxLigaChange();
    EXPECT_FALSE(liga->LabelHome[0]->text().isEmpty());
    EXPECT_NE(liga->LabelSeason->text(), QStringLiteral("82"));
}

TEST_F(LigaTest, CalendarioReconstruidoConservaSuTemporada)
{
    Ajustes().Temporada = QStringLiteral("83");
    carpeta.Escribir(QString(Ruta::LeagueDetails), DetallesPropios(8));
    // Fixtures that are no XML: the program writes its own for the teams of
    // the details, in their series and the game's season.
    carpeta.Escribir(QString(Ruta::LeagueFixtures), "<HattrickData><Match>");
    Abrir();
    const CalendarioSerie c = LeerCalendarioSerie(carpeta.Archivo(QString(Ruta::LeagueFixtures)));
    EXPECT_EQ(c.Season, QStringLiteral("83"));
    EXPECT_EQ(c.LeagueLevelUnitID, QStringLiteral("3621"));
    EXPECT_EQ(c.LeagueLevelUnitName, QStringLiteral("IV.12"));
    EXPECT_EQ(liga->LabelSeason->text(), QStringLiteral("83"));
    EXPECT_EQ(liga->Temporadas.value(0), QStringLiteral("83  -  IV.12"));
    // Won, drawn and lost agree with the 7 points of 4 matches.
    for (int fila = 1; fila <= 8; ++fila) {
        EXPECT_EQ(Celda(liga->IxoStringGridLiga, 3, fila).trimmed(), QStringLiteral("2")) << fila;
        EXPECT_EQ(Celda(liga->IxoStringGridLiga, 4, fila).trimmed(), QStringLiteral("1")) << fila;
        EXPECT_EQ(Celda(liga->IxoStringGridLiga, 5, fila).trimmed(), QStringLiteral("1")) << fila;
    }
    // The forecast never counts more than the season's 14 matches: 4
    // played and the 10 first open ones of each team, drawn.
    liga->PageControlLiga->setCurrentWidget(liga->TabSheetLiga4);
    for (int fila = 1; fila <= 8; ++fila) {
        EXPECT_EQ(Celda(liga->IxoStringGridLiga04, 2, fila).trimmed(), QStringLiteral("14")) << fila;
        EXPECT_EQ(Celda(liga->IxoStringGridLiga04, 4, fila).trimmed(), QStringLiteral("11")) << fila;
        EXPECT_EQ(Celda(liga->IxoStringGridLiga04, 9, fila).trimmed(), QStringLiteral("17")) << fila;
    }
}

TEST_F(LigaTest, SinDocumentosNoDiceQueEscribioElCalendario)
{
    carpeta.Escribir(QString(Ruta::LeagueDetails), "<HattrickData><Team>");
    carpeta.Escribir(QString(Ruta::LeagueFixtures), "<HattrickData><Match>");
    Abrir();
    const QString aviso = liga->LabelAvisoLiga->text();
    EXPECT_TRUE(aviso.contains(QStringLiteral("The league document could not be read"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("The fixtures document could not be read"))) << aviso.toStdString();
    EXPECT_FALSE(aviso.contains(QStringLiteral("wrote its own"))) << aviso.toStdString();
    // The damaged file stays where it was.
    EXPECT_EQ(Leer(carpeta.Archivo(QString(Ruta::LeagueFixtures))), QByteArray("<HattrickData><Match>"));
}

TEST_F(LigaTest, TemporadaActualArchivadaSeListaUnaVez)
{
    SerieDemo();
    const QByteArray detalles = Leer(carpeta.Archivo(QString(Ruta::LeagueDetails)));
    const QByteArray calendario = Leer(carpeta.Archivo(QString(Ruta::LeagueFixtures)));
    const QString actual = LeerCalendarioSerie(carpeta.Archivo(QString(Ruta::LeagueFixtures))).Season
                           + QStringLiteral("  -  IV.12");
    // The archive of the season being played, and one of the season before.
    carpeta.Escribir(QStringLiteral("data/Xml/Series/") + actual + QStringLiteral(".xml"), detalles);
    carpeta.Escribir(QStringLiteral("data/Xml/Series/") + actual + QStringLiteral("Fixtures.xml"), calendario);
    carpeta.Escribir(QStringLiteral("data/Xml/Series/1  -  IV.12.xml"), DetallesPropios(8));
    for (int arranque = 0; arranque < 2; ++arranque) {
        liga.reset();
        Abrir();
        EXPECT_EQ(liga->Temporadas, (QStringList{actual, QStringLiteral("1  -  IV.12")}));
        QString d;
        QString f;
        EXPECT_TRUE(liga->RutasTemporadaElegida(d, f));
        const int pronostico = liga->PageControlLiga->indexOf(liga->TabSheetLiga4);
        EXPECT_TRUE(liga->PageControlLiga->isTabVisible(pronostico));
        // An archived season chosen, then a download: the current season is
        // shown with its forecast page.
        liga->ComboBoxLiga->setCurrentIndex(1);
        liga->ComboBoxLigaChange();
        EXPECT_FALSE(liga->PageControlLiga->isTabVisible(pronostico));
        liga->CompletarLiga(carpeta.Archivo(QString(Ruta::LeagueDetails)), carpeta.Archivo(QString(Ruta::LeagueFixtures)));
        liga->CompletarGraficoLiga(carpeta.Archivo(QString(Ruta::LeagueDetails)),
                                   carpeta.Archivo(QString(Ruta::LeagueFixtures)));
        liga->CompletarComboLiga();
        EXPECT_EQ(liga->ComboBoxLiga->currentIndex(), 0);
        EXPECT_TRUE(liga->PageControlLiga->isTabVisible(pronostico));
        liga->ComboBoxLiga->setCurrentIndex(0);
        liga->ComboBoxLigaChange();
        EXPECT_TRUE(liga->PageControlLiga->isTabVisible(pronostico));
    }
}

TEST_F(LigaTest, GraficosConSusNumerosYNombresEnteros)
{
    SerieDemo();
    Abrir();
    // The legends carry every team's whole name.
    const DetallesSerie d = LeerDetallesSerie(carpeta.Archivo(QString(Ruta::LeagueDetails)));
    ASSERT_EQ(d.Equipos.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(liga->Series[i]->name(), d.Equipos[i].TeamName.toHtmlEscaped()) << i;
        EXPECT_EQ(liga->SeriesPuntos[i]->name(), d.Equipos[i].TeamName.toHtmlEscaped()) << i;
    }
    // The place chart names the places, 1 at the top; the points chart
    // shows its numbers.
    auto* puestos = qobject_cast<QCategoryAxis*>(liga->ChartLiga->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(puestos, nullptr);
    EXPECT_TRUE(puestos->labelsVisible());
    EXPECT_EQ(puestos->categoriesLabels().size(), 8);
    EXPECT_EQ(puestos->endValue(QStringLiteral("1")), 8);
    EXPECT_EQ(puestos->endValue(QStringLiteral("8")), 1);
    for (QChartView* vista : {liga->ChartLiga, liga->ChartLigaPuntos})
        for (QAbstractAxis* eje : vista->chart()->axes())
            EXPECT_TRUE(eje->labelsVisible());
}
