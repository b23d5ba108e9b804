// The Team tab's output comparison and season statistics pages run
// headless over a small stored archive, with the shipped texts.

#include "squad/UEquipo.h"

#include "foundation/PartidosGuardados.h"
#include "gui/GridView.h"
#include "matches/UPartidos.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "foundation/UDataModule1.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "squad/ApoyoEquipo.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// An event of the club's own team with the given type and subject player. An empty subject makes
// an event that names no player, which is different from the subject "0".
QByteArray Evento(const char* tipo, const char* sujeto)
{
    return QByteArray("<Event><Minute>10</Minute><EventTypeID>") + tipo
           + "</EventTypeID><EventVariation>1</EventVariation><SubjectPlayerID>" + sujeto
           + "</SubjectPlayerID><SubjectTeamID>900101</SubjectTeamID><ObjectPlayerID>0</ObjectPlayerID></Event>";
}

// Wraps the events as the details of a league match; their order is kept, and the counting depends
// on which event is first and which is last.
QByteArray Detalles(const QByteArray& eventos)
{
    return "<HattrickData><Version>3.0</Version><Match><MatchType>1</MatchType><EventList>" + eventos
           + "</EventList></Match></HattrickData>";
}

// Builds the surroundings the Team form needs without a main window: a temporary program folder,
// the options with the club's ID, the data module and a message service that records instead of
// opening boxes.
class ComparacionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Comes first, so that a message raised by any later step is recorded and cannot stop a
        // run without a window.
        InstalarServicioMensajes(&mensajes);
        FijarSeparadorDecimal(QLatin1Char(','));
        EsPrimeraEjecucion = false;
        // The stored matches are a single object for the whole process. It is emptied before and
        // after each test, since the next one has another folder in which the same match numbers
        // may hold other contents.
        TPartidosGuardados::Instancia().Vaciar();
        carpeta.CopiarDatosPristinos();
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nTeamID=900101\r\nFactorMoneda=10\r\n");
        IdiomaDistribuido(carpeta);
        DataModule1 = new TDataModule1();
        FOptions = new TFOptions();
        // The same ID names the match folder data/Xml/900101 and ends the line-up file names, so
        // the three have to change together.
        FOptions->EditTeamID->setText(QStringLiteral("900101"));
    }
    void TearDown() override
    {
        // Each test makes its own Team form, and it goes before the options and the data module
        // made in SetUp. Deleting a null pointer does nothing, so a test that stopped early is
        // cleared up as well; the pointers are set to null for the next one.
        delete FEquipo;
        FEquipo = nullptr;
        delete FTablas;
        FTablas = nullptr;
        delete FOptions;
        FOptions = nullptr;
        delete DataModule1;
        DataModule1 = nullptr;
        // The service points to a member of this fixture, so it has to be taken out before the
        // fixture itself is destroyed.
        InstalarServicioMensajes(nullptr);
        FijarSeparadorDecimal(QChar());
        TPartidosGuardados::Instancia().Vaciar();
    }

    // Writes a file below the club's match folder. Without a time the default QDateTime is
    // invalid, and the file keeps the moment it was written.
    void Archivo(const QString& relativo, const QByteArray& contenido, const QDateTime& hora = {})
    {
        carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/") + relativo, contenido);
        if (hora.isValid()) {
            QFile f(carpeta.Archivo(QStringLiteral("data/Xml/900101/Matches/") + relativo));
            // Qt sets a file's time only while the file is open. A failed ASSERT here ends this
            // helper but not the test that called it.
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(hora, QFileDevice::FileModificationTime));
        }
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;
};

// Fills the last row, which must be the blank one, and adds a new blank row behind it: from one
// row, r is 0 and the table grows to two. Cells that are not given stay empty.
void FilaRendimiento(TIxoStringGrid& tabla, std::initializer_list<const char*> celdas)
{
    const int r = tabla.RowCount() - 1;
    int c = 0;
    for (const char* celda : celdas)
        tabla.SetCells(c++, r, QString::fromUtf8(celda));
    tabla.SetRowCount(r + 2);
}

} // namespace

// Follows one side of the comparison from a typed name to its match list, chart, counters and
// positions, and then empties it with a name that has no matches.
TEST_F(ComparacionTest, UnLadoMuestraPartidosGraficoContadoresYPosiciones)
{
    // Match 2001 has a report and details: only the report counts, and its
    // last event is not the player's. 2002 counts by its details; 2003 was
    // written before 24 November 2007, 2004's first event names no player
    // and 2005 no longer parses: none of them counts.
    Archivo("Live/2001.xml", "<HattrickData><MatchList><Match><EventList>"
                             "<Event><Minute>5</Minute><EventKey>101_1</EventKey><SubjectPlayerID>12</SubjectPlayerID></Event>"
                             "<Event><Minute>9</Minute><EventKey>101_1</EventKey><SubjectPlayerID>12</SubjectPlayerID></Event>"
                             "</EventList></Match></MatchList></HattrickData>");
    // Two goals of player 12 that must not count: added to the report's, they would bring the
    // counters to 4.
    Archivo("Details/2001.xml", Detalles(Evento("101", "12") + Evento("101", "12") + Evento("599", "0")));
    Archivo("Details/2002.xml", Detalles(Evento("101", "12") + Evento("599", "0")));
    Archivo("Details/2003.xml", Detalles(Evento("101", "12") + Evento("599", "0")),
            QDateTime(QDate(2007, 11, 23), QTime(0, 0)));
    Archivo("Details/2004.xml", Detalles(Evento("599", "") + Evento("101", "12") + Evento("599", "0")));
    Archivo("Details/2005.xml", "<HattrickData><Match>");

    FEquipo = new TFEquipo();
    TIxoStringGrid& rendimiento = FEquipo->IxoStringGridRendimiento;
    // One blank row and no header, which is what FilaRendimiento needs to begin at row 0.
    rendimiento.SetRowCount(1);
    // The rows are not in date order, so the newest-first list and the oldest-first chart both
    // need a sort.
    FilaRendimiento(rendimiento, {"12", "Bo Test", "2028-09-10", "1", "A - B", "3.5", "106", "0", "6", "3"});
    FilaRendimiento(rendimiento, {"12", "Bo Test", "2028-09-24", "1", "A - D", "2", "111", "0", "7", "4"});
    FilaRendimiento(rendimiento, {"11", "Ana Test", "2028-09-17", "4", "A - C", "5", "100", "0", "5", "5"});
    // The same player ID under another name: the page picks its rows by name, so this one must not
    // appear among the three matches.
    FilaRendimiento(rendimiento, {"12", "Bo Old", "2028-08-01", "1", "A - E", "1", "106", "0", "6", "3"});
    FilaRendimiento(rendimiento, {"12", "Bo Test", "2028-09-17", "4", "A - C", "4.5", "106", "0", "7", "3"});

    // The choosers list the players table's names in the order of the
    // program's language (English here): capitals and small letters alike,
    // an accented letter beside its plain one.
    TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
    // Header, four names and the blank row.
    jugadores.SetRowCount(6);
    // The last name begins with the two UTF-8 bytes of an accented capital A. The second escape
    // ends by itself at the "l", which is no hexadecimal digit.
    const char* const nombres[] = {"bo", "Zed", "Ana Test", "\xc3\x81lvaro"};
    for (int r = 0; r < 4; ++r)
        jugadores.SetCells(ColJugadores::Nombre, r + 1, QString::fromUtf8(nombres[r]));
    FEquipo->CompletarListaJugadoresRendimiento();
    QComboBox* combo = FEquipo->ComboBoxJugador[0];
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0), QString::fromUtf8("\xc3\x81lvaro"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Ana Test"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("bo"));
    EXPECT_EQ(combo->itemText(3), QStringLiteral("Zed"));
    // Filling the chooser selects nobody, so no player's figures are shown unasked.
    EXPECT_EQ(combo->currentIndex(), -1);

    // A typed name: the rows with that name only, newest first.
    combo->setEditText(QStringLiteral("Bo Test"));
    // The handler is called directly with the side it works for, 0 being the first.
    FEquipo->ComboBoxJugador1Change(0);
    // A reference to the grid and not a copy, so the checks after the second name see the refilled
    // table.
    const TIxoStringGrid& partidos = FEquipo->IxoStringGridCalificaciones[0]->Grid();
    // Header, three matches and the blank row; the rows of Ana Test and Bo Old are left out.
    ASSERT_EQ(partidos.RowCount(), 5);
    EXPECT_EQ(partidos.Cells(2, 1), QStringLiteral("2028-09-24"));
    EXPECT_EQ(partidos.Cells(2, 2), QStringLiteral("2028-09-17"));
    EXPECT_EQ(partidos.Cells(2, 3), QStringLiteral("2028-09-10"));
    EXPECT_EQ(partidos.Cells(3, 2), NombreTipoPartido(QStringLiteral("4")));
    EXPECT_EQ(partidos.Cells(6, 1), NombrePosicionComportamiento(QStringLiteral("111"), QStringLiteral("0")));
    EXPECT_EQ(FEquipo->LabelPartidos[0]->text(), QStringLiteral("Matches: 3"));

    // The chart, oldest match first.
    EXPECT_EQ(FEquipo->ChartRendimiento[0]->chart()->title(), QStringLiteral("Bo Test"));
    const QList<QPointF> estrellas = FEquipo->SeriesRendimiento[0][0]->points();
    // The points are read by index below, so the test stops here if one is missing.
    ASSERT_EQ(estrellas.size(), 3);
    EXPECT_EQ(estrellas[0].y(), 3.5);
    EXPECT_EQ(estrellas[1].y(), 4.5);
    EXPECT_EQ(estrellas[2].y(), 2.0);
    // The second series is column 8 of the output rows, 7 for the newest match of 2028-09-24.
    EXPECT_EQ(FEquipo->SeriesRendimiento[0][1]->points().at(2).y(), 7.0);

    // Two goals through the middle: one from the report, one from 2002.
    EXPECT_EQ(FEquipo->LabelsContadores[0][0]->text(), QStringLiteral("2 (2)"));
    EXPECT_EQ(FEquipo->LabelsContadores[0][1]->text(), QStringLiteral("2 (2)"));
    EXPECT_EQ(FEquipo->LabelsContadores[0][2]->text(), QStringLiteral("2 (2)"));
    EXPECT_EQ(FEquipo->LabelsContadores[0][24]->text(), QString());
    // Counter 24 has a label that stays empty, while 29 has no label at all, so code that goes
    // through the counters must check for null.
    EXPECT_EQ(FEquipo->LabelsContadores[0][29], nullptr);

    // Positions: most matches first; a position played once has equal best
    // and worst and an average equal to its stars.
    const TIxoStringGrid& posiciones = FEquipo->IxoStringGridPosiciones[0]->Grid();
    ASSERT_EQ(posiciones.RowCount(), 4);
    // Position 106 was played twice: 3.5 + 4.5 = 8,00 stars in all, 4,00 on average, best 4,5 and
    // worst 3,5. The comma is the separator set in SetUp, and the count is padded to four
    // characters.
    const QStringList lateral = {NombrePosicionComportamiento(QStringLiteral("106"), QStringLiteral("0")),
                                 QStringLiteral("   2"), QStringLiteral("8,00"), QStringLiteral("4,00"),
                                 QStringLiteral("4,5"), QStringLiteral("3,5")};
    const QStringList delantero = {NombrePosicionComportamiento(QStringLiteral("111"), QStringLiteral("0")),
                                   QStringLiteral("   1"), QStringLiteral("2,00"), QStringLiteral("2,00"),
                                   QStringLiteral("2,0"), QStringLiteral("2,0")};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(posiciones.Cells(c, 1), lateral[c]) << c;
        EXPECT_EQ(posiciones.Cells(c, 2), delantero[c]) << c;
    }

    // The other side is untouched; a name without rated matches empties it.
    EXPECT_EQ(FEquipo->IxoStringGridCalificaciones[1]->Grid().RowCount(), 2);
    combo->setEditText(QStringLiteral("Nobody"));
    FEquipo->ComboBoxJugador1Change(0);
    EXPECT_EQ(partidos.RowCount(), 2);
    EXPECT_EQ(FEquipo->LabelsContadores[0][0]->text(), QStringLiteral("0 (0)"));
    EXPECT_EQ(FEquipo->LabelPartidos[0]->text(), QStringLiteral("Matches: 0"));
    EXPECT_EQ(posiciones.RowCount(), 2);
}

// The same player has one league match and one friendly on the same date, and only the league
// match has details with a goal. Changing the match filter must therefore change both the table
// and the records.
TEST_F(ComparacionTest, EstadisticasDeLaTemporadaEnLaPaginaDelHistorial)
{
    const QByteArray alineacion =
        "<HattrickData><MatchType>1</MatchType><Team><Lineup><Player><PlayerID>12</PlayerID><FirstName>Bo</FirstName>"
        "<LastName>Test</LastName><RoleID>106</RoleID><Behaviour>0</Behaviour><RatingStars>3.5</RatingStars></Player>"
        "</Lineup></Team></HattrickData>";
    Archivo("Lineup/2001_900101.xml", alineacion);
    Archivo("Lineup/2002_900101.xml", alineacion);
    Archivo("Details/2001.xml", Detalles(Evento("101", "12") + Evento("599", "0")));
    TIxoStringGrid lista(ColPartidos::Columnas, 4, 0, 1);
    lista.Encryption = false;
    // Match number, date and type: 1 is the league match and 4 the friendly.
    const char* const filas[][3] = {{"2001", "2028-09-10", "1"}, {"2002", "2028-09-10", "4"}};
    for (int r = 0; r < 2; ++r) {
        lista.SetCells(ColPartidos::Partido, r + 1, QString::fromLatin1(filas[r][0]));
        lista.SetCells(ColPartidos::Fecha, r + 1, QString::fromLatin1(filas[r][1]));
        lista.SetCells(ColPartidos::Tipo, r + 1, QString::fromLatin1(filas[r][2]));
    }
    // The match list reaches the form only through this file, so it has to be saved before the
    // statistics are computed.
    lista.Filename = carpeta.Archivo(QStringLiteral("data/MyMatches.dat"));
    lista.SaveToFile();

    FEquipo = new TFEquipo();
    const TIxoStringGrid& tabla = FEquipo->IxoStringGridHistoricoEstadisticas->Grid();
    EXPECT_EQ(tabla.Cells(16, 0), QStringLiteral("Appears as substitute"));
    // Until the page is opened the records show dashes, as nothing has been computed yet.
    EXPECT_EQ(FEquipo->ValoresEstadisticas[0]->text(), QStringLiteral("-----"));

    // Opening the statistics page fills the chooser and shows the newest season.
    FEquipo->PageControlHistoricoSub->setCurrentWidget(FEquipo->TabSheetHistoricoSubEstadisticas);
    QComboBox* temporadas = FEquipo->ComboBoxHistoricoEstadisticas;
    // "All" and a single season, since both matches have the same date.
    ASSERT_EQ(temporadas->count(), 2);
    EXPECT_EQ(temporadas->itemText(0), QStringLiteral("All"));
    EXPECT_EQ(temporadas->currentIndex(), 1);
    ASSERT_EQ(tabla.RowCount(), 3);
    EXPECT_EQ(tabla.Cells(0, 1), QStringLiteral("Bo  Test"));
    // Two appearances, one from each line-up. The leading blanks are part of the stored text.
    EXPECT_EQ(tabla.Cells(2, 1), QStringLiteral("      2"));
    EXPECT_EQ(tabla.Cells(8, 1), QStringLiteral("    1"));
    EXPECT_EQ(FEquipo->ValoresEstadisticas[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(FEquipo->NombresEstadisticas[0]->text(), QStringLiteral("Bo  Test"));
    EXPECT_FALSE(FEquipo->Label162->isVisible());

    // The friendlies only: one appearance, no goal.
    FEquipo->RadioGroupHistoricoEstadisticas->SetItemIndex(2);
    ASSERT_EQ(tabla.RowCount(), 3);
    EXPECT_EQ(tabla.Cells(2, 1), QStringLiteral("      1"));
    // No goal is shown as a padded dash and not as 0.
    EXPECT_EQ(tabla.Cells(8, 1), QStringLiteral("            -"));
    // Nobody scored in the friendlies: the goals record no longer names the
    // scorer of the league match; the minutes record is Bo's 90.
    EXPECT_EQ(FEquipo->ValoresEstadisticas[0]->text(), QStringLiteral("-----"));
    EXPECT_EQ(FEquipo->NombresEstadisticas[0]->text(), QStringLiteral("-----"));
    // The friendly has no details file, and a player in its line-up still counts the full 90
    // minutes.
    EXPECT_EQ(FEquipo->ValoresEstadisticas[1]->text(), QStringLiteral("90"));
    EXPECT_EQ(FEquipo->NombresEstadisticas[1]->text(), QStringLiteral("Bo  Test"));
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
}

// A damaged match must not stop the page or open a box: it is left out and its file is named,
// while the other match still counts.
TEST_F(ComparacionTest, UnPartidoIlegibleSeNombraEnLaPaginaDeEstadisticasSinCaja)
{
    // Match 2011 is stored whole; 2012's line-up is cut short.
    const QByteArray alineacion =
        "<HattrickData><MatchType>1</MatchType><Team><Lineup><Player><PlayerID>12</PlayerID><FirstName>Bo</FirstName>"
        "<LastName>Test</LastName><RoleID>106</RoleID><Behaviour>0</Behaviour><RatingStars>3.5</RatingStars></Player>"
        "</Lineup></Team></HattrickData>";
    Archivo("Lineup/2011_900101.xml", alineacion);
    Archivo("Lineup/2012_900101.xml", "<HattrickData><MatchType>1</MatchType><Team><Lineup>");
    TIxoStringGrid lista(ColPartidos::Columnas, 4, 0, 1);
    lista.Encryption = false;
    // Matches 2011 and 2012 differ only in their number, so whatever the page leaves out is due to
    // the damaged line-up.
    for (int r = 0; r < 2; ++r) {
        lista.SetCells(ColPartidos::Partido, r + 1, QString::number(2011 + r));
        lista.SetCells(ColPartidos::Fecha, r + 1, QStringLiteral("2028-09-10"));
        lista.SetCells(ColPartidos::Tipo, r + 1, QStringLiteral("1"));
    }
    lista.Filename = carpeta.Archivo(QStringLiteral("data/MyMatches.dat"));
    lista.SaveToFile();

    FEquipo = new TFEquipo();
    // The form is never shown here, so isVisible() would be false in any case. isHidden() tells
    // whether the notice itself was hidden, which is what changes below.
    ASSERT_TRUE(FEquipo->AvisoEstadisticasIlegibles->isHidden());
    // The page computes from its page change: the unreadable line-up is
    // named on the page, under the shipped English heading, never in a box.
    FEquipo->PageControlHistoricoSub->setCurrentWidget(FEquipo->TabSheetHistoricoSubEstadisticas);
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(FEquipo->AvisoEstadisticasIlegibles->isHidden());
    const QStringList lineas = FEquipo->AvisoEstadisticasIlegibles->text().split(QLatin1Char('\n'));
    // The heading and one file. Neither match has a details file, and that is not reported as
    // unreadable.
    ASSERT_EQ(lineas.size(), 2) << FEquipo->AvisoEstadisticasIlegibles->text().toStdString();
    EXPECT_EQ(lineas[0], QStringLiteral("These stored matches could not be read; the statistics leave them out:"));
    EXPECT_EQ(lineas[1], QStringLiteral("data/Xml/900101/Matches/Lineup/2012_900101.xml")) << "in the program folder";
    // Match 2011 alone still gives the player his row.
    EXPECT_EQ(FEquipo->IxoStringGridHistoricoEstadisticas->Grid().Cells(0, 1), QStringLiteral("Bo  Test"));
}
