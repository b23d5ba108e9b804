// The Team tab's pages before a match, run headless: groups, markers and
// notes across downloads, the levels and weather panel, the next match's
// orders, the line-up builder and the saved line-ups.

#include "foundation/Ajustes.h"
#include "squad/UEquipo.h"

#include "gui/GridView.h"
#include "platform/DecimalSeparator.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "foundation/UDataModule1.h"
#include "foundation/UTablas.h"
#include "shell/UOptions.h"
#include "squad/Alineacion.h"
#include "squad/ApoyoEquipo.h"
#include "support/ArchivoSinEscritura.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PartidoTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        FijarSeparadorDecimal(QLatin1Char(','));
        EsPrimeraEjecucion = false;
        carpeta.CopiarDatosPristinos();
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nTeamID=900101\r\n");
        IdiomaDistribuido(carpeta);
        DataModule1 = new TDataModule1();
        FOptions = new TFOptions();
    }
    void TearDown() override
    {
        delete FEquipo;
        FEquipo = nullptr;
        delete FOptions;
        FOptions = nullptr;
        delete DataModule1;
        DataModule1 = nullptr;
        InstalarServicioMensajes(nullptr);
        FijarSeparadorDecimal(QChar());
    }
    // A players table of the given (name, id) players, all alike.
    void Jugadores(std::initializer_list<std::pair<const char*, const char*>> lista)
    {
        TIxoStringGrid tabla(51, int(lista.size()) + 2, 2, 1);
        tabla.Encryption = false;
        int fila = 1;
        for (const auto& [nombre, id] : lista) {
            tabla.SetCells(1, fila, QString::fromUtf8(nombre));
            for (int col = 16; col <= 25; ++col)
                tabla.SetCells(col, fila, QStringLiteral("5"));
            tabla.SetCells(5, fila, QStringLiteral("1"));
            tabla.SetCells(11, fila, QStringLiteral("0"));
            tabla.SetCells(12, fila, QStringLiteral("3"));
            tabla.SetCells(26, fila, QStringLiteral("   1 200"));
            tabla.SetCells(46, fila, QLatin1String(id));
            tabla.SetCells(49, fila, QStringLiteral("10"));
            ++fila;
        }
        tabla.Filename = carpeta.Archivo(QStringLiteral("data/Players.dat"));
        tabla.SaveToFile();
    }
    void Abrir()
    {
        delete FEquipo;
        FEquipo = new TFEquipo();
    }
    void Ranura(int fila, const QString& texto)
    {
        FEquipo->ComboRanuras[size_t(fila)]->setEditText(texto);
        FEquipo->ComboBoxPorteroChange(fila);
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;
};

TEST_F(PartidoTest, GroupMarkersAndNotesStayWithTheirPlayerAcrossDownloads)
{
    Jugadores({{"Ana", "11"}, {"Bo", "12"}});
    Abrir();
    TIxoStringGridView* a = FEquipo->IxoStringGridJugador1;
    ASSERT_EQ(a->Grid().RowCount(), 4);
    a->SetRow(2);
    FEquipo->IxoStringGridJugador1Click(a);
    ASSERT_EQ(FEquipo->Detalle("LabelJNombre")->text(), QStringLiteral("Bo"));
    // Form 5: its name, a plain value and a bold caption; loyalty 10 bold.
    EXPECT_EQ(FEquipo->Detalle("LabelJForma")->text(), TextoIdioma(QStringLiteral("General"), QStringLiteral("Skill5")));
    EXPECT_FALSE(FEquipo->Detalle("LabelJForma")->font().bold());
    EXPECT_TRUE(FEquipo->Detalle("Label131")->font().bold());
    EXPECT_TRUE(FEquipo->Detalle("LabelJFidelidad")->font().bold());
    // Setting the group of the shown player from code moves nobody.
    EXPECT_EQ(FEquipo->RadioGroupGrupo->ItemIndex(), 0);
    EXPECT_EQ(a->Grid().RowCount(), 4);
    FEquipo->EditNotas->setText(QStringLiteral("line one\nline two"));
    FEquipo->ComboBoxIconosLetras->setCurrentIndex(3);
    FEquipo->EditNotasChange(FEquipo->ComboBoxIconosLetras);
    FEquipo->RadioGroupGrupo->SetItemIndex(2); // the user moves him to C
    TIxoStringGrid& c = FEquipo->IxoStringGridJugador3->Grid();
    ASSERT_EQ(c.RowCount(), 3);
    EXPECT_EQ(c.Cells(56, 1), QStringLiteral("line one line two"));
    EXPECT_EQ(c.Cells(50, 1), QStringLiteral("3"));

    // The next download: Ana has left, Cai has come.
    delete FEquipo;
    FEquipo = nullptr;
    Jugadores({{"Bo", "12"}, {"Cai", "13"}});
    Abrir();
    const TIxoStringGrid& grupoA = FEquipo->IxoStringGridJugador1->Grid();
    const TIxoStringGrid& grupoC = FEquipo->IxoStringGridJugador3->Grid();
    ASSERT_EQ(grupoA.RowCount(), 3);
    EXPECT_EQ(grupoA.Cells(1, 1), QStringLiteral("Cai"));
    ASSERT_EQ(grupoC.RowCount(), 3);
    EXPECT_EQ(grupoC.Cells(1, 1), QStringLiteral("Bo"));
    EXPECT_EQ(grupoC.Cells(56, 1), QStringLiteral("line one line two"));
    EXPECT_EQ(grupoC.Cells(50, 1), QStringLiteral("3"));
    EXPECT_EQ(grupoC.Cells(26, 1).trimmed(), QStringLiteral("1 200"));
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/PlayersGroupC.dat"))), grupoC.ContenidoArchivo());
}

// A player the user moves to another group, with a note, while the group
// tables cannot be written: the tab keeps both and says so. The tables read
// again from their files (as after a stopped download) get them again, and
// once the files can be written the close's save writes them.
TEST_F(PartidoTest, AGroupMoveWaitingForItsSaveOutlivesARereadOfTheTables)
{
    Jugadores({{"Ana", "11"}, {"Bo", "12"}});
    Abrir();
    ArchivoSinEscritura grupoA(carpeta.Archivo(QStringLiteral("data/PlayersGroupA.dat")));
    ArchivoSinEscritura grupoC(carpeta.Archivo(QStringLiteral("data/PlayersGroupC.dat")));
    if (!grupoA.Bloqueado() || !grupoC.Bloqueado())
        GTEST_SKIP() << "this system lets every file be replaced";
    TIxoStringGridView* a = FEquipo->IxoStringGridJugador1;
    a->SetRow(2);
    FEquipo->IxoStringGridJugador1Click(a);
    ASSERT_EQ(FEquipo->Detalle("LabelJNombre")->text(), QStringLiteral("Bo"));
    FEquipo->RadioGroupGrupo->SetItemIndex(2); // the user moves him to C
    FEquipo->EditNotas->setText(QStringLiteral("left foot"));
    const QLabel* aviso = FEquipo->findChild<QLabel*>(QStringLiteral("AvisoGuardados"));
    ASSERT_NE(aviso, nullptr);
    EXPECT_FALSE(aviso->isHidden());
    EXPECT_TRUE(aviso->text().contains(QStringLiteral("data/PlayersGroupC.dat"))) << aviso->text().toStdString();

    FEquipo->RecargarTablas();
    const TIxoStringGrid& c = FEquipo->IxoStringGridJugador3->Grid();
    ASSERT_EQ(c.RowCount(), 3);
    EXPECT_EQ(c.Cells(1, 1), QStringLiteral("Bo"));
    EXPECT_EQ(c.Cells(56, 1), QStringLiteral("left foot"));
    EXPECT_EQ(FEquipo->IxoStringGridJugador1->Grid().RowCount(), 3) << "Ana alone in A";
    EXPECT_FALSE(aviso->isHidden());

    grupoA.Liberar();
    grupoC.Liberar();
    EXPECT_EQ(FEquipo->GuardarPendientes(), QStringList());
    EXPECT_TRUE(aviso->isHidden());
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/PlayersGroupC.dat"))), c.ContenidoArchivo());
    EXPECT_FALSE(Leer(carpeta.Archivo(QStringLiteral("data/PlayersGroupA.dat"))).contains("Bo"));
}

TEST_F(PartidoTest, AfterSortingAGroupTheDetailsShowTheHighlightedPlayer)
{
    Jugadores({{"Ana", "11"}, {"Bo", "12"}});
    Abrir();
    FEquipo->resize(1020, 718);
    FEquipo->show();
    FEquipo->PageControlEquipo->setCurrentWidget(FEquipo->TabSheetDetalles);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FEquipo));
    TIxoStringGridView* a = FEquipo->IxoStringGridJugador1;
    a->SetRow(2);
    FEquipo->IxoStringGridJugador1Click(a);
    const QString segundo = a->Grid().Cells(1, 2);
    ASSERT_EQ(FEquipo->Detalle("LabelJNombre")->text(), segundo);
    // A click on the name header sorts the group so that the other player
    // comes first and is highlighted: the details show him.
    OrdenAscendente = segundo == QLatin1String("Bo");
    const QRect cabecera = a->CellRect(1, 0);
    ASSERT_FALSE(cabecera.isEmpty());
    FEquipo->IxoStringGridJugadoresMouseUp(a, cabecera.center().x(), cabecera.center().y());
    ASSERT_EQ(a->Row(), 1);
    ASSERT_NE(a->Grid().Cells(1, 1), segundo);
    EXPECT_EQ(FEquipo->Detalle("LabelJNombre")->text(), a->Grid().Cells(1, 1));
    // A note typed next goes to that player.
    FEquipo->EditNotas->setText(QStringLiteral("seen"));
    FEquipo->EditNotasChange(FEquipo->EditNotas);
    EXPECT_EQ(a->Grid().Cells(56, 1), QStringLiteral("seen"));
    EXPECT_EQ(a->Grid().Cells(56, 2), QString());
    FEquipo->hide();
}

TEST_F(PartidoTest, LevelsPanelAndWeather)
{
    Jugadores({{"Ana", "11"}});
    carpeta.Escribir(QStringLiteral("data/Xml/training.xml"),
                     "<HattrickData><Team><Morale>10</Morale><SelfConfidence>12</SelfConfidence>"
                     "<Experience433>7</Experience433></Team></HattrickData>");
    carpeta.Escribir(QStringLiteral("data/Xml/matchArena.xml"),
                     "<HattrickData><Arena><ArenaName>Campo Demo</ArenaName>"
                     "<CurrentCapacity><Total>12000</Total></CurrentCapacity></Arena></HattrickData>");
    carpeta.Escribir(QStringLiteral("data/Xml/matchRegion.xml"),
                     "<HattrickData><FileName>regionDetails.xml</FileName><FetchedDate>2026-12-14 08:00:00</FetchedDate>"
                     "<League><LeagueName>España</LeagueName><Region><RegionName>Región Demo</RegionName>"
                     "<WeatherID>2</WeatherID><TomorrowWeatherID>99</TomorrowWeatherID></Region></League>"
                     "</HattrickData>");
    Abrir();
    EXPECT_EQ(FEquipo->LabelEspiritu->text(),
              TextoIdioma(QStringLiteral("General"), QStringLiteral("Morale10")) + QStringLiteral(" (10)"));
    EXPECT_EQ(FEquipo->LabelConfianza->text(), QStringLiteral(" (12)"));
    EXPECT_EQ(FEquipo->LabelFormaciones[0]->text(), QString()); // 4-4-2 missing
    EXPECT_EQ(FEquipo->LabelFormaciones[1]->text(), TextoIdioma(QStringLiteral("General"), QStringLiteral("Skill7")));
    EXPECT_EQ(FEquipo->LabelEstadio2->text(), QStringLiteral("Campo Demo"));
    EXPECT_EQ(FEquipo->LabelCapacidad->text().trimmed(), QStringLiteral("12 000"));
    EXPECT_EQ(FEquipo->LabelRegion->text(), QStringLiteral("España - Región Demo"));
    EXPECT_EQ(FEquipo->LabelDescarga2->text(), QStringLiteral("2026-12-14 08:00:00"));
    EXPECT_EQ(FEquipo->TiempoMostrado[0], 2);
    EXPECT_EQ(FEquipo->TiempoMostrado[1], -1); // no picture for an unknown weather
    // The game's error answer leaves region and weather as they were.
    carpeta.Escribir(QStringLiteral("data/Xml/matchRegion.xml"),
                     "<HattrickData><FileName>CHPPERROR.xml</FileName><Error>x</Error></HattrickData>");
    FEquipo->CompletarNiveles();
    EXPECT_EQ(FEquipo->LabelRegion2->text(), QStringLiteral("España - Región Demo"));
    EXPECT_EQ(FEquipo->TiempoMostrado[2], 2);
}

// While weeks wait, the training document in place is the oldest waiting
// week's, kept for its work; a later download's own week is kept apart with
// its own. The levels panel shows today's, the newest week's: calm (5), not
// the waiting week's satisfied (7).
TEST_F(PartidoTest, LevelsPanelShowsTheNewestWeeksMoraleWhileWeeksWait)
{
    Jugadores({{"Ana", "11"}});
    const auto entrenamiento = [](const char* momento, const char* moral) {
        return QByteArray("<HattrickData><FetchedDate>") + momento + "</FetchedDate><Team><Morale>" + moral
               + "</Morale><SelfConfidence>4</SelfConfidence></Team></HattrickData>";
    };
    carpeta.Escribir(QStringLiteral("data/Xml/training.xml"), entrenamiento("2026-03-09 20:01:05", "7"));
    carpeta.Escribir(QStringLiteral("data/Xml/Weeks/85-02/training.xml"), entrenamiento("2026-03-16 09:12:40", "5"));
    Abrir();
    EXPECT_EQ(FEquipo->LabelEspiritu->text(),
              TextoIdioma(QStringLiteral("General"), QStringLiteral("Morale5")) + QStringLiteral(" (5)"));
    // Once the kept week is done and in place, a folder left behind under its
    // name is no newer than the document in place.
    carpeta.Escribir(QStringLiteral("data/Xml/training.xml"), entrenamiento("2026-03-23 08:00:00", "6"));
    FEquipo->CompletarNiveles();
    EXPECT_EQ(FEquipo->LabelEspiritu->text(),
              TextoIdioma(QStringLiteral("General"), QStringLiteral("Morale6")) + QStringLiteral(" (6)"));
}

const char kPartidos[] = R"(<HattrickData><Team><MatchList>
<Match><MatchID>700000001</MatchID><MatchDate>2031-01-04 15:00:00</MatchDate><MatchType>1</MatchType>
<Status>UPCOMING</Status><HomeTeam><HomeTeamID>900101</HomeTeamID><HomeTeamName>Demo FC</HomeTeamName></HomeTeam>
<AwayTeam><AwayTeamID>900102</AwayTeamID><AwayTeamName>Rival</AwayTeamName></AwayTeam></Match>
</MatchList></Team></HattrickData>)";

QByteArray Ordenes(const char* matchId)
{
    return QByteArray("<HattrickData><FileName>matchorders.xml</FileName><MatchID>") + matchId
           + "</MatchID><MatchData><HomeTeam><HomeTeamID>900101</HomeTeamID><HomeTeamName>Demo FC</HomeTeamName>"
             "</HomeTeam><AwayTeam><AwayTeamID>900102</AwayTeamID><AwayTeamName>Rival</AwayTeamName></AwayTeam>"
             "<MatchType>1</MatchType><TacticType>0</TacticType><Attitude>0</Attitude><Lineup>"
             "<Player><PlayerID>11</PlayerID><RoleID>100</RoleID><FirstName>Ana</FirstName><LastName>Uno</LastName></Player>"
             "<Player><PlayerID>12</PlayerID><RoleID>103</RoleID><FirstName>Bo</FirstName><LastName>Dos</LastName>"
             "<Behaviour>1</Behaviour></Player>"
             "<Player><PlayerID>13</PlayerID><RoleID>118</RoleID><FirstName>Cai</FirstName><LastName>Tres</LastName></Player>"
             "</Lineup><PlayerOrders><PlayerOrder><PlayerOrderID>1</PlayerOrderID><MatchMinuteCriteria>46</MatchMinuteCriteria>"
             "<SubjectPlayerID>12</SubjectPlayerID><ObjectPlayerID>13</ObjectPlayerID></PlayerOrder></PlayerOrders>"
             "</MatchData></HattrickData>";
}

TEST_F(PartidoTest, OrdersOfAnotherMatchAreIgnoredAndTheNextMatchLoadsIntoTheBuilder)
{
    Jugadores({{"Ana Uno", "11"}, {"Bo Dos", "12"}, {"Cai Tres", "13"}});
    carpeta.Escribir(QStringLiteral("data/Xml/900101/matches.xml"), kPartidos);
    // An older match's orders left under the first row's name.
    carpeta.Escribir(QStringLiteral("data/Xml/matchOrders1.xml"), Ordenes("600000000"));
    Abrir();
    EXPECT_EQ(FEquipo->IxoStringGridProximoPartido->Grid().Cells(4, 1), QStringLiteral("700000001"));
    EXPECT_EQ(FEquipo->LabelEquipos->text(), QString());
    EXPECT_EQ(FEquipo->PanelesPartido[0]->text(), QString());
    EXPECT_TRUE(FEquipo->LabelPartido->text().startsWith(
        TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageOrdersNotUsed"))));
    FEquipo->EditLineUp->setText(FEquipo->IxoStringGridLineUp->Grid().Cells(0, 0));
    EXPECT_FALSE(FEquipo->Button10->isEnabled()); // the next match is no file
    EXPECT_FALSE(FEquipo->Button11->isEnabled());
    mensajes.textos.clear();
    FEquipo->Button12Click();
    EXPECT_EQ(FEquipo->TextoRanura(0), QString());
    EXPECT_EQ(mensajes.textos.size(), 1);

    // The orders of this match.
    carpeta.Escribir(QStringLiteral("data/Xml/matchOrders1.xml"), Ordenes("700000001"));
    FEquipo->IxoStringGridProximoPartido->SetRow(1);
    FEquipo->IxoStringGridProximoPartidoClick();
    EXPECT_EQ(FEquipo->LabelEquipos->text(), QStringLiteral("Demo FC - Rival"));
    EXPECT_EQ(FEquipo->PanelesPartido[0]->text(), QStringLiteral("Ana Uno"));
    EXPECT_EQ(FEquipo->PanelesPartido[17]->text(), QStringLiteral("Cai Tres"));
    EXPECT_EQ(FEquipo->LabelFormacion->text(), QStringLiteral("1-0-0"));
    const TIxoStringGrid& condicionales = FEquipo->IxoStringGridMatchOrders2->Grid();
    ASSERT_EQ(condicionales.RowCount(), 3);
    EXPECT_EQ(condicionales.Cells(13, 1), QStringLiteral("Bo Dos"));
    EXPECT_EQ(condicionales.Cells(14, 1), QStringLiteral("Cai Tres"));

    FEquipo->EditLineUp->setText(FEquipo->IxoStringGridLineUp->Grid().Cells(0, 0));
    FEquipo->Button12Click();
    EXPECT_TRUE(FEquipo->TextoRanura(0).endsWith(QLatin1String("  Ana Uno")));
    EXPECT_TRUE(FEquipo->TextoRanura(3).endsWith(QLatin1String("  Bo Dos")));
    EXPECT_EQ(FEquipo->EntradaComportamiento(3), 1); // offensive
    EXPECT_TRUE(FEquipo->TextoRanura(17).endsWith(QLatin1String("  Cai Tres")));
}

// The next match's orders naming two players by id alone.
const char kOrdenesPorId[] =
    "<HattrickData><FileName>matchorders.xml</FileName><MatchData><MatchID>700000001</MatchID>"
    "<MatchType>1</MatchType><Lineup><Positions>"
    "<Player><PlayerID>11</PlayerID><RoleID>100</RoleID><Behaviour>0</Behaviour></Player>"
    "<Player><PlayerID>12</PlayerID><RoleID>103</RoleID><Behaviour>1</Behaviour></Player>"
    "</Positions></Lineup></MatchData></HattrickData>";

TEST_F(PartidoTest, TheNextMatchEntryLoadsOrdersThatNameThePlayersByIdAlone)
{
    // Orders whose entries carry the player's id without his names: the Next
    // match page names them from the squad, and so does the line-up list's
    // next-match entry when it loads them into the builder.
    Jugadores({{"Ana Uno", "11"}, {"Bo Dos", "12"}});
    carpeta.Escribir(QStringLiteral("data/Xml/900101/matches.xml"), kPartidos);
    carpeta.Escribir(QStringLiteral("data/Xml/matchOrders1.xml"), kOrdenesPorId);
    Abrir();
    FEquipo->IxoStringGridProximoPartido->SetRow(1);
    FEquipo->IxoStringGridProximoPartidoClick();
    EXPECT_EQ(FEquipo->PanelesPartido[0]->text(), QStringLiteral("Ana Uno"));

    // The list opens on the next-match entry, selected and in the name box,
    // so Load is offered without a click.
    const TIxoStringGrid& lista = FEquipo->IxoStringGridLineUp->Grid();
    ASSERT_EQ(lista.Cells(0, 0), QStringLiteral("\"Next match\""));
    EXPECT_EQ(FEquipo->IxoStringGridLineUp->Row(), 0);
    EXPECT_EQ(FEquipo->EditLineUp->text(), QStringLiteral("\"Next match\""));
    EXPECT_TRUE(FEquipo->Button12->isEnabled());
    EXPECT_FALSE(FEquipo->Button10->isEnabled());
    mensajes.textos.clear();
    FEquipo->Button12Click();
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(FEquipo->TextoRanura(0).endsWith(QLatin1String("  Ana Uno"))) << FEquipo->TextoRanura(0).toStdString();
    EXPECT_TRUE(FEquipo->TextoRanura(3).endsWith(QLatin1String("  Bo Dos"))) << FEquipo->TextoRanura(3).toStdString();
    EXPECT_EQ(FEquipo->EntradaComportamiento(3), 1); // offensive
    EXPECT_EQ(FEquipo->EditLineUp->text(), QString());
}

// A players table cut short cannot be read: the Team tab lists none of the
// rows before the cut (they are not the squad), and the next match, whose
// orders name players by id, says its line-up cannot be shown rather than
// that no orders were given.
TEST_F(PartidoTest, WhileThePlayersTableCannotBeReadNoPlayersOrLineUpAreShownAsTheSquad)
{
    Jugadores({{"Ana Uno", "11"}, {"Bo Dos", "12"}, {"Cai Tres", "13"}});
    const QString jugadores = carpeta.Archivo(QStringLiteral("data/Players.dat"));
    QFile archivo(jugadores);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray entera = archivo.readAll();
    archivo.close();
    carpeta.Escribir(QStringLiteral("data/Players.dat"), entera.left(entera.size() * 3 / 4));
    carpeta.Escribir(QStringLiteral("data/Xml/900101/matches.xml"), kPartidos);
    carpeta.Escribir(QStringLiteral("data/Xml/matchOrders1.xml"), kOrdenesPorId);
    Abrir();
    FEquipo->FormShow();
    ASSERT_TRUE(TFTablas::TablaNoLeida(FEquipo->IxoStringGridJugadores, QStringLiteral("data/Players.dat")));
    ASSERT_EQ(FEquipo->IxoStringGridJugadores.Cells(1, 1), QStringLiteral("Ana Uno")) << "a row before the cut";
    const TIxoStringGrid& visible = FEquipo->IxoStringGridJugaVisible->Grid();
    for (int fila = 1; fila < visible.RowCount(); ++fila)
        EXPECT_EQ(visible.Cells(1, fila), QString()) << fila;
    FEquipo->IxoStringGridProximoPartido->SetRow(1);
    FEquipo->IxoStringGridProximoPartidoClick();
    EXPECT_EQ(FEquipo->PanelesPartido[0]->text(), QString());
    EXPECT_EQ(FEquipo->LabelSinOrdenes->text(),
              QStringLiteral("The line-up cannot be shown while data/Players.dat cannot be read."));
}

TEST_F(PartidoTest, AnAccentedCapitalOnANextMatchCardShowsWhole)
{
    // "Á" rises above the font's ascent: the white name box leaves room for
    // it instead of cutting the accent at its top edge.
    Jugadores({{"Álvaro Uno", "11"}});
    carpeta.Escribir(QStringLiteral("data/Xml/900101/matches.xml"), kPartidos);
    carpeta.Escribir(QStringLiteral("data/Xml/matchOrders1.xml"),
                     "<HattrickData><FileName>matchorders.xml</FileName><MatchData><MatchID>700000001</MatchID>"
                     "<MatchType>1</MatchType><Lineup><Positions>"
                     "<Player><PlayerID>11</PlayerID><RoleID>100</RoleID><Behaviour>0</Behaviour></Player>"
                     "</Positions></Lineup></MatchData></HattrickData>");
    Abrir();
    FEquipo->resize(1020, 718);
    FEquipo->show();
    FEquipo->PageControlEquipo->setCurrentWidget(FEquipo->TabSheetAlineacion);
    FEquipo->IxoStringGridProximoPartido->SetRow(1);
    FEquipo->IxoStringGridProximoPartidoClick();
    QLabel* nombre = FEquipo->PanelesPartido[0];
    ASSERT_EQ(nombre->text(), QStringLiteral("Álvaro Uno"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(nombre->isVisible());
    // The label centres the font's line in its contents; the name's ink
    // starts this far above the line's baseline.
    const QFontMetrics medidas = nombre->fontMetrics();
    const QRect tinta = medidas.boundingRect(nombre->text());
    const QRect contenido = nombre->contentsRect();
    const int baseLinea = contenido.top() + (contenido.height() - medidas.height()) / 2 + medidas.ascent();
    EXPECT_GE(baseLinea + tinta.top(), 0) << "the accent's top row lies above the box";
}

TEST_F(PartidoTest, PlayedThisWeekAndNextMatchMarks)
{
    Jugadores({{"Ana Uno", "11"}, {"Bo Dos", "12"}, {"Cai Tres", "13"}});
    // A match played on Tuesday and the next one on Wednesday of one week.
    const QString pais = FOptions->EditPais->text();
    const QString semana = TemporadaSemanaHattrick(pais, QStringLiteral("2030-03-06"));
    ASSERT_EQ(TemporadaSemanaHattrick(pais, QStringLiteral("2030-03-05")), semana);
    const qsizetype guion = semana.indexOf(QLatin1Char('-'));
    Ajustes().Temporada = semana.left(guion);
    Ajustes().Semana = semana.mid(guion + 1);
    carpeta.Escribir(QStringLiteral("data/Xml/900101/matches.xml"), R"(<HattrickData><Team><MatchList>
<Match><MatchID>1</MatchID><MatchDate>2030-03-05 20:00:00</MatchDate><MatchType>1</MatchType><SourceSystem>Hattrick</SourceSystem><Status>FINISHED</Status></Match>
<Match><MatchID>700000001</MatchID><MatchDate>2030-03-06 20:00:00</MatchDate><MatchType>1</MatchType><SourceSystem>Hattrick</SourceSystem><Status>UPCOMING</Status>
<HomeTeam><HomeTeamID>900101</HomeTeamID><HomeTeamName>Demo FC</HomeTeamName></HomeTeam><AwayTeam><AwayTeamID>900102</AwayTeamID><AwayTeamName>Rival</AwayTeamName></AwayTeam></Match>
</MatchList></Team></HattrickData>)");
    carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Lineup/1_900101.xml"), R"(<HattrickData><Team><Lineup>
<Player><PlayerID>11</PlayerID><RoleID>100</RoleID></Player><Player><PlayerID>12</PlayerID><RoleID>101</RoleID></Player>
<Player><PlayerID>13</PlayerID><RoleID>17</RoleID></Player></Lineup></Team></HattrickData>)");
    // Ana keeps goal, Cai is a substitute (Ordenes), Bo does not play.
    QByteArray ordenes = Ordenes("700000001");
    ordenes.replace("<Player><PlayerID>12</PlayerID><RoleID>103</RoleID>", "<Player><PlayerID>99</PlayerID><RoleID>103</RoleID>");
    carpeta.Escribir(QStringLiteral("data/Xml/matchOrders1.xml"), ordenes);
    Abrir();
    const TIxoStringGrid& j = FEquipo->IxoStringGridJugadores;
    EXPECT_EQ(j.Cells(8, 1), QStringLiteral("12"));
    EXPECT_EQ(j.Cells(8, 2), QStringLiteral("1"));
    EXPECT_EQ(j.Cells(8, 3), QStringLiteral("3")); // a set-pieces entry is no match played

    // A failed download left another match's orders under the name: they
    // mark nobody, whatever the orders tables saved by the last run hold,
    // and those tables no longer give them as the next match's.
    ASSERT_EQ(FEquipo->IxoStringGridMatchOrders.Cells(2, 0), QStringLiteral("11"));
    ASSERT_EQ(FEquipo->IxoStringGridMatchOrders2->Grid().RowCount(), 3);
    carpeta.Escribir(QStringLiteral("data/Xml/matchOrders1.xml"), Ordenes("600000000"));
    Abrir();
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.Cells(8, 1), QStringLiteral("1"));
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.Cells(8, 2), QStringLiteral("1"));
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.Cells(8, 3), QString());
    const auto vacia = [&](const char* archivo, int columnas) {
        TIxoStringGrid tabla(columnas, 1, 0, 0);
        tabla.Encryption = false;
        tabla.CargarDimensionado(carpeta.Archivo(QLatin1String(archivo)));
        for (int fila = archivo == std::string_view("data/MatchOrders2.dat") ? 1 : 0; fila < tabla.RowCount(); ++fila)
            for (int col = 0; col < tabla.ColCount(); ++col)
                if (!tabla.Cells(col, fila).isEmpty())
                    return false;
        return true;
    };
    EXPECT_TRUE(vacia("data/MatchOrders.dat", 3));
    EXPECT_TRUE(vacia("data/MatchOrders2.dat", 25));
    EXPECT_EQ(FEquipo->LabelSinOrdenes->text(),
              TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageOrdersNotUsed")));

    // The game's answer for a match whose orders were not given: no
    // marks, and the page says the orders are not given.
    carpeta.Escribir(QStringLiteral("data/Xml/matchOrders1.xml"),
                     "<HattrickData><FileName>matchorders.xml</FileName><MatchID>700000001</MatchID>"
                     "<MatchData Available=\"False\" /></HattrickData>");
    Abrir();
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.Cells(8, 1), QStringLiteral("1"));
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.Cells(8, 3), QString());
    EXPECT_EQ(FEquipo->LabelPartido->text(), QString());
    EXPECT_EQ(FEquipo->LabelEquipos->text(), QString());
    EXPECT_EQ(FEquipo->PanelTactica->text(), QString());
    EXPECT_TRUE(FEquipo->LabelMatchID->text().endsWith(QStringLiteral("700000001")));
    EXPECT_EQ(FEquipo->LabelSinOrdenes->text(),
              TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageNoOrdersStored")));
    EXPECT_FALSE(FEquipo->LabelSinOrdenes->isHidden());
}

TEST_F(PartidoTest, CandidatesCanLeaveOutThoseWhoPlayedTheLastMatch)
{
    Jugadores({{"Ana Uno", "11"}, {"Bo Dos", "12"}, {"Cai Tres", "13"}});
    TIxoStringGrid partidos(10, 3, 0, 0);
    partidos.Encryption = false;
    partidos.SetCells(0, 1, QStringLiteral("900101"));
    partidos.SetCells(1, 1, QStringLiteral("5"));
    partidos.Filename = carpeta.Archivo(QStringLiteral("data/MyMatches.dat"));
    partidos.SaveToFile();
    // Ana played on the field, Cai only took the set pieces.
    carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Lineup/5_900101.xml"), R"(<HattrickData><Team><Lineup>
<Player><RoleID>100</RoleID><FirstName>Ana</FirstName><LastName>Uno</LastName></Player>
<Player><RoleID>17</RoleID><FirstName>Cai</FirstName><LastName>Tres</LastName></Player>
</Lineup></Team></HattrickData>)");
    Abrir();
    const auto nombres = [] {
        QStringList lista;
        const QComboBox* combo = FEquipo->ComboRanuras[0];
        for (int i = 0; i < combo->count(); ++i)
            lista << Alineacion::NombreEnRanura(combo->itemText(i));
        lista.sort();
        return lista;
    };
    FEquipo->ComboBoxPorteroEnter(0);
    EXPECT_EQ(nombres(), (QStringList{QString(), QStringLiteral("Ana Uno"), QStringLiteral("Bo Dos"),
                                      QStringLiteral("Cai Tres")}));
    FEquipo->CheckBoxNoEstaSemana->setChecked(true);
    FEquipo->ComboBoxPorteroEnter(0);
    EXPECT_EQ(nombres(), (QStringList{QString(), QStringLiteral("Bo Dos"), QStringLiteral("Cai Tres")}));
}

TEST_F(PartidoTest, ALineUpFileWithoutTheBuildersRowsIsReportedAndLeftAsItIs)
{
    Jugadores({{"Ana", "11"}});
    // A grid table of five rows, not the builder's 21.
    TIxoStringGrid corta(2, 5, 0, 0);
    corta.Encryption = false;
    corta.SetCells(0, 0, QStringLiteral("kept"));
    const QByteArray contenido = corta.ContenidoArchivo();
    carpeta.Escribir(QStringLiteral("data/Lineup.dat"), contenido);
    TFTablas::ReiniciarFallosTablas();
    Abrir();
    // Told once with the other tables the start could not read, in the
    // table store's form.
    TFTablas::InformarFallosTablas();
    EXPECT_EQ(mensajes.textos.filter(QStringLiteral("Lineup.dat")).size(), 1);
    EXPECT_EQ(mensajes.textos.filter(QStringLiteral("Error. Loading table data/Lineup.dat. ")).size(), 1)
        << mensajes.textos.join(QLatin1Char('|')).toStdString();
    Ranura(0, QStringLiteral("5,00  Ana"));
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Lineup.dat"))), contenido);
}

TEST_F(PartidoTest, SlotChangesRemoveDuplicatesAndColourTheFormation)
{
    Jugadores({{"Ana", "11"}});
    Abrir();
    const auto estilo = [] {
        const QLabel* etiqueta = FEquipo->LabelFormacionAlineacion;
        return std::make_pair(etiqueta->font().pointSize(), etiqueta->styleSheet());
    };
    Ranura(0, QStringLiteral("5,00  Ana"));
    // Speciality 1, bruised (injury "0"), three cards.
    const auto iconos = [](int fila) {
        const auto& m = FEquipo->ImagenMostrada;
        return std::array<int, 3>{m[size_t(fila * 3)], m[size_t(fila * 3 + 1)], m[size_t(fila * 3 + 2)]};
    };
    EXPECT_EQ(iconos(0), (std::array<int, 3>{1, 0, 2}));
    Ranura(2, QStringLiteral("5,00  Ana")); // the same player elsewhere
    EXPECT_EQ(FEquipo->TextoRanura(0), QString());
    EXPECT_EQ(iconos(0), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(iconos(2), (std::array<int, 3>{1, 0, 2}));
    EXPECT_EQ(FEquipo->TextoRanura(2), QStringLiteral("5,00  Ana"));
    // Keeper and ten field players: 4-4-2, complete.
    const int campo[] = {0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 13};
    int n = 0;
    for (int fila : campo)
        Ranura(fila, QStringLiteral("1,00  P%1").arg(++n));
    EXPECT_EQ(FEquipo->LabelFormacionAlineacion->text(), QStringLiteral("4-4-2"));
    EXPECT_EQ(estilo().first, 8);
    EXPECT_TRUE(estilo().second.contains(QLatin1String("#00ff00")));
    Ranura(3, QStringLiteral("1,00  P12")); // an eleventh field player
    EXPECT_EQ(FEquipo->LabelFormacionAlineacion->text(), QStringLiteral("5-4-2"));
    EXPECT_EQ(estilo().first, 25);
    EXPECT_TRUE(estilo().second.contains(QLatin1String("#ff0000")));
    Ranura(3, QString());
    Ranura(0, QString()); // ten field players, no keeper
    EXPECT_EQ(estilo().first, 18);
    EXPECT_TRUE(estilo().second.contains(QLatin1String("#ffff00")));
    // A name typed by hand is no empty slot: emptying another keeps it.
    Ranura(8, QStringLiteral("Typed"));
    Ranura(1, QString());
    EXPECT_EQ(FEquipo->TextoRanura(8), QStringLiteral("Typed"));
    Ranura(1, QStringLiteral("1,00  P2"));
    // Every change reached the line-up file.
    TIxoStringGrid guardada(2, 21, 0, 0);
    guardada.Encryption = false;
    guardada.CargarContenido(Leer(carpeta.Archivo(QStringLiteral("data/Lineup.dat"))));
    EXPECT_EQ(guardada.Cells(0, 1), QStringLiteral("1,00  P2"));
    EXPECT_EQ(guardada.Cells(0, 0), QString());
}

TEST_F(PartidoTest, SavedLineUpsAreSavedLoadedAndDeletedByOneSafeName)
{
    Jugadores({{"Ana", "11"}, {"Bo", "12"}});
    Abrir();
    Ranura(0, QStringLiteral("5,00  Ana"));
    Ranura(14, QStringLiteral("5,00  Bo"));
    FEquipo->EditLineUp->setText(QStringLiteral("Cup final"));
    EXPECT_TRUE(FEquipo->Button10->isEnabled());
    EXPECT_FALSE(FEquipo->Button12->isEnabled());
    FEquipo->Button10Click();
    const QString archivo = carpeta.Archivo(QStringLiteral("data/Xml/LineUp/Cup final.dat"));
    ASSERT_TRUE(QFile::exists(archivo));
    EXPECT_EQ(FEquipo->EditLineUp->text(), QString());
    const TIxoStringGrid& lista = FEquipo->IxoStringGridLineUp->Grid();
    EXPECT_EQ(lista.Cells(0, 1), QStringLiteral("Cup final"));

    // A hostile name is refused: no file anywhere, a clear message.
    mensajes.textos.clear();
    FEquipo->EditLineUp->setText(QStringLiteral("../../Players"));
    FEquipo->Button10Click();
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("data/Players.dat.dat"))));
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("Players.dat"))));
    ASSERT_EQ(mensajes.textos.size(), 1);

    // A name with dots of its own is listed as typed.
    FEquipo->EditLineUp->setText(QStringLiteral("4-4-2 v1.2"));
    FEquipo->Button10Click();
    bool listada = false;
    for (int fila = 0; fila < lista.RowCount(); ++fila)
        listada = listada || lista.Cells(0, fila) == QStringLiteral("4-4-2 v1.2");
    EXPECT_TRUE(listada);

    // Loading brings the slots back.
    FEquipo->ButtonBorrarAlineacionClick();
    EXPECT_EQ(FEquipo->TextoRanura(0), QString());
    FEquipo->EditLineUp->setText(QStringLiteral("Cup final"));
    FEquipo->Button12Click();
    EXPECT_TRUE(FEquipo->TextoRanura(0).endsWith(QLatin1String("  Ana")));
    EXPECT_TRUE(FEquipo->TextoRanura(14).endsWith(QLatin1String("  Bo")));

    // A damaged file is reported and the builder keeps its line-up.
    carpeta.Escribir(QStringLiteral("data/Xml/LineUp/Broken.dat"), "TIxoStringGrid\r\n1\r\n0\r\n0\r\nx\r\n");
    mensajes.textos.clear();
    FEquipo->EditLineUp->setText(QStringLiteral("Broken"));
    FEquipo->Button12Click();
    EXPECT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(FEquipo->TextoRanura(0).endsWith(QLatin1String("  Ana")));

    // Delete: the confirmed name goes from both the list and the disk.
    mensajes.respuestas = {Respuesta::Ok};
    FEquipo->EditLineUp->setText(QStringLiteral("Cup final"));
    FEquipo->Button11Click();
    EXPECT_FALSE(QFile::exists(archivo));
    for (int fila = 0; fila < lista.RowCount(); ++fila)
        EXPECT_NE(lista.Cells(0, fila), QStringLiteral("Cup final"));
}

TEST_F(PartidoTest, PositionsSheetRanksPenaltyTakersWithTheSpecialityBonus)
{
    Jugadores({{"Ana", "11"}, {"Bo", "12"}});
    // Bo: set pieces 8, experience 6, scoring 5, no speciality:
    // 8 + 3 + 1 = 12,00; Ana keeps 5 everywhere and speciality 1:
    // 5 + 2,5 + 1 + 1 = 9,50.
    TIxoStringGrid tabla(51, 4, 2, 1);
    tabla.Encryption = false;
    tabla.Filename = carpeta.Archivo(QStringLiteral("data/Players.dat"));
    tabla.CargarContenido(Leer(tabla.Filename));
    tabla.SetCells(25, 2, QStringLiteral("8"));
    tabla.SetCells(17, 2, QStringLiteral("6 +1"));
    tabla.SetCells(5, 2, QStringLiteral("0"));
    tabla.SaveToFile();
    Abrir();
    FEquipo->TabControlFormulas->setCurrentIndex(7); // set pieces; the choice resets to the first
    EXPECT_EQ(FEquipo->RadioGroupTactica->ItemIndex(), 0);
    FEquipo->RadioGroupTactica->SetItemIndex(1); // penalty
    const TIxoStringGrid& grid = FEquipo->IxoStringGridJugadoresPosiciones->Grid();
    ASSERT_EQ(grid.RowCount(), 4);
    const QString etiqueta = TextoIdioma(QStringLiteral("Events"), QStringLiteral("Penalty")).left(6);
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("Bo"));
    EXPECT_EQ(grid.Cells(15, 1), etiqueta + QStringLiteral("   12,00"));
    EXPECT_EQ(grid.Cells(15, 2), etiqueta + QStringLiteral("   9,50"));
    EXPECT_EQ(grid.Cells(18, 1), QStringLiteral("6")); // experience without its change mark
}

TEST(PartidoIdiomas, EnglishAndSpanishHoldThePagesTexts)
{
    const char* const claves[] = {
        "General/LabelMatchID", "General/CentralDefenderTowardsWing", "General/WingbackDefensive",
        "General/ForwardTowardsWing", "General/LabelGroup", "General/LabelNotes", "General/WeekMatches",
        "General/DornavelLineUp", "General/LabelSelfConfidence", "General/LabelMorale", "General/Tactic",
        "General/Attitude", "General/RightWingBack", "General/Inner", "General/Reserve1", "General/Reserve5",
        "General/LabelSave", "General/LabelLoad", "General/LabelUpdate", "General/MessageDeleteConfirmationText2",
        "General/Minute", "General/Out", "General/In", "Team/LabelTacticExperience", "Team/NoThisWeek",
        "Team/LabelTodayWeather", "Team/LabelTomorrowWeather", "Team/LabelDownloadDate", "Team/MessageLineUpName",
        "Team/LabelCareerHattricks", "Team/MessageOrdersNotUsed", "Team/StringGridCompras0", "Matches/StringGridMM4", "Matches/NewPosition",
        "Events/Penalty", "Events/Result", "Arena/CurrentCapacity", "Training/LabelTrainingValues",
        "Options/LabelIndividualOrders", "Connection/MessageDone"};
    for (const char* archivo : {"English.lng", "Espanol.lng"}) {
        const IniFile idioma(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + QLatin1String(archivo));
        for (const char* c : claves) {
            const QString clave = QLatin1String(c);
            const qsizetype barra = clave.indexOf(QLatin1Char('/'));
            EXPECT_FALSE(idioma.ReadString(clave.left(barra), clave.mid(barra + 1), QString()).isEmpty())
                << archivo << " " << c;
        }
    }
}

} // namespace

namespace {

TEST_F(PartidoTest, SinPronosticoDescargadoLaCajaLoDice)
{
    // No region document: the weather box says no forecast was downloaded
    // instead of showing empty captions; the arena still fills its lines.
    Jugadores({{"Ana", "11"}});
    carpeta.Escribir(QStringLiteral("data/Xml/matchArena.xml"),
                     "<HattrickData><Arena><ArenaName>Campo Demo</ArenaName>"
                     "<CurrentCapacity><Total>12000</Total></CurrentCapacity></Arena></HattrickData>");
    Abrir();
    EXPECT_EQ(FEquipo->LabelEstadio2->text(), QStringLiteral("Campo Demo"));
    EXPECT_EQ(FEquipo->LabelRegion->text(), QStringLiteral("No weather forecast was downloaded."));
    EXPECT_EQ(FEquipo->LabelDescarga->text(), QString());
    EXPECT_EQ(FEquipo->TiempoMostrado[0], -1);
}

} // namespace
