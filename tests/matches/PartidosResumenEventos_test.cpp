// The Matches tab's events summary page with its charts and date edits, and
// its series page with the series table, the matchdays and the painter, run
// on a form that is never shown, with the shipped English texts.

#include "ArchivoEventos.h"
#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "matches/ResumenEventos.h"
#include "matches/UPartidos.h"
#include "platform/DecimalSeparator.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "support/ProgramFolder.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPieSeries>
#include <gtest/gtest.h>

using namespace archivo_eventos;

namespace {

// The club's name holds markup, which every chart must show as text.
const QString kNombre = QStringLiteral("Demo <i>Co</i>");

// Fixture for both pages. Its members are constructed before SetUp and destroyed after TearDown,
// so the temporary folder and the message recorder outlive the forms that are built and deleted in
// between. The forms themselves are the program's globals, which is why f() goes through
// FPartidos.
class PaginasEventosTest : public testing::Test {
protected:
    // The order matters: the message recorder, the data, the settings and the English texts are in
    // place before the forms are constructed, so nothing a constructor reads or reports can come
    // from outside the test's folder.
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        TFTablas::ReiniciarFallosTablas();
        // The stored matches live in one instance shared by the whole process. It is emptied here
        // and again in TearDown, so that no match read by one test is counted by another.
        TPartidosGuardados::Instancia().Vaciar();
        // The expected percentages, such as "75.0%", are written with a point, so the separator
        // must not depend on the machine's locale.
        FijarSeparadorDecimal(QLatin1Char('.'));
        carpeta.CopiarDatosPristinos();
        // The team name goes into the settings unescaped, markup included. The [Partidos] section
        // starts out empty, so the group values read back from it later were stored by the page
        // and not by this setup.
        carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                         "[Opciones]\r\nTeamID=900101\r\nTeam=" + kNombre.toUtf8()
                             + "\r\nYouthTeamID=900301\r\nLanguage=English\r\n[Partidos]\r\n");
        carpeta.UsarIdiomaDistribuido();
        FOptions = new TFOptions();
        FPartidos = new TFPartidos();
    }
    // Undoes SetUp: the forms go first, in the reverse order of their creation, and the message
    // service is uninstalled only once no form is left that could still report to it. The pointers
    // are nulled so that no later code sees a deleted form.
    void TearDown() override
    {
        delete FPartidos;
        FPartidos = nullptr;
        delete FOptions;
        FOptions = nullptr;
        InstalarServicioMensajes(nullptr);
        FijarSeparadorDecimal(QChar());
        TPartidosGuardados::Instancia().Vaciar();
    }

    TFPartidos& f() { return *FPartidos; }

    // Called only by the summary tests; the series tests write their own documents. The archive
    // has to be on disk before the list is filled from it, and the page is shown afterwards by
    // each test, with the club's id already in the edit.
    void PrepararArchivo()
    {
        EscribirArchivo(carpeta);
        LlenarLista(f().IxoStringGridMisPartidos->Grid());
        f().EditTeamID->setText(kClub);
    }

    // Copies a bar set into a vector, so that one comparison checks both the number of bars and
    // their values; a bar too many fails as surely as a wrong height.
    static std::vector<double> Valores(const QBarSet* serie)
    {
        std::vector<double> valores;
        for (int i = 0; i < serie->count(); ++i)
            valores.push_back(serie->at(i));
        return valores;
    }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
};

TEST_F(PaginasEventosTest, OcasionesConSusCincoGraficos)
{
    PrepararArchivo();
    f().TabSheetResumenEventosShow();
    // Item 0 is the chances view, the one the page opens with. The other tests reach cards through
    // item 2 and injuries through item 1.
    EXPECT_EQ(f().RadioGroupClaseEvento2->ItemIndex(), 0);
    EXPECT_EQ(f().LabelPartidos->text(), QStringLiteral("Matches:  4"));
    EXPECT_EQ(f().LabelEventos2HomeName->text(), kNombre);
    // A QLabel left at its automatic format would take the name's <i> for markup and show it in
    // italics, so the format is checked as well as the text.
    EXPECT_EQ(f().LabelEventos2HomeName->textFormat(), Qt::PlainText);
    EXPECT_EQ(f().LabelEventos2AwayName->text(), QStringLiteral("Opponents"));
    EXPECT_EQ(f().Label2TEquipo[OcTotal]->text(), QStringLiteral("Chances (Goals)"));
    EXPECT_EQ(f().Label2TRivales[OcNormalIndirecta]->text(), QStringLiteral("indirect free kick"));
    // The first number counts chances and the one in brackets the goals among them: here four
    // chances, three of them scored.
    EXPECT_EQ(f().Label2REquipo[OcTotal]->text(), QStringLiteral("4 (3)"));
    EXPECT_EQ(f().Label2REquipo[OcNormal]->text(), QStringLiteral("3 (2)"));
    EXPECT_EQ(f().Label2RRivales[OcTotal]->text(), QStringLiteral("3 (1)"));
    EXPECT_EQ(f().Label2RRivales[OcContraFalta]->text(), QStringLiteral("1 (1)"));
    // A row that counted nothing stays empty.
    EXPECT_EQ(f().Label2REquipo[OcContra]->text(), QString());

    // The club against its opponents: names cut to 15 and 10 characters.
    EXPECT_EQ(f().ChartResumenEventos[0]->chart()->title(),
              QStringLiteral("Demo &lt;i&gt;Co&lt;/i&gt; - Opponents"));
    // Chart 0 has one bar for each side, club first. The values are those of the total rows: "4
    // (3)" and "3 (1)" give chances {4, 3} and, in the next check, goals {3, 1}.
    EXPECT_EQ(Valores(f().SeriesEventosOcasiones[0]), (std::vector<double>{4, 3}));
    EXPECT_EQ(Valores(f().SeriesEventosGoles[0]), (std::vector<double>{3, 1}));
    // Goals divided by chances: 3 / 4 = 75.0% and 1 / 3 = 33.3%. The name appears unescaped here,
    // unlike in the chart's title, because this label shows plain text and would print the
    // entities literally.
    EXPECT_EQ(f().PieResumenEventos[0]->text(),
              QStringLiteral("Demo <i>Co</i> - Success: 75.0%\nOpponents - Success: 33.3%"));
    EXPECT_EQ(f().PieResumenEventos[0]->textFormat(), Qt::PlainText);
    // Each side by kind: normal, special event, counter-attack.
    EXPECT_EQ(Valores(f().SeriesEventosOcasiones[1]), (std::vector<double>{3, 1, 0}));
    // Index 1 is the club and index 2 the opponents. The opponents' single goal came from a
    // counter-attack, so it stands in the third place.
    EXPECT_EQ(Valores(f().SeriesEventosGoles[2]), (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(f().ChartResumenEventos[2]->chart()->title(),
              QStringLiteral("Normal - Special event - Counter-attack"));
    // A kind without chances ends its chart's lines.
    EXPECT_EQ(f().PieResumenEventos[1]->text(),
              QStringLiteral("Success - Normal: 66.7%\nSuccess - Special event: 100.0%"));
    // The opponents had no normal chance, and that is the first kind, so the lines end before any
    // is written. Their special event and their two counter-attacks are left out too, although
    // those have chances.
    EXPECT_EQ(f().PieResumenEventos[2]->text(), QString());
    // The share of each kind.
    EXPECT_EQ(f().SeriesEventos41->count(), 3);
    // The divisor here is the side's total and not the count of the kind, so a kind without
    // chances is listed as 0.0% instead of ending the lines: 3 / 4, 1 / 4 and 0 / 4 for the club.
    EXPECT_EQ(f().PieResumenEventos[3]->text(),
              QStringLiteral("Chances - Normal: 75.0%\nChances - Special event: 25.0%\n"
                             "Chances - Counter-attack: 0.0%"));
    // The same shares for the opponents, out of three chances: 0 / 3, 1 / 3 and 2 / 3.
    EXPECT_EQ(f().PieResumenEventos[4]->text(),
              QStringLiteral("Chances - Normal: 0.0%\nChances - Special event: 33.3%\n"
                             "Chances - Counter-attack: 66.7%"));

    // The unreadable match is named once in the notice above the pages,
    // not again at the next run, and never in a box.
    const auto lineas = [&] { return f().AvisoPartidosIlegibles->text().split(QLatin1Char('\n')); };
    EXPECT_TRUE(mensajes.textos.isEmpty());
    EXPECT_FALSE(f().AvisoPartidosIlegibles->isHidden());
    // An ASSERT, because the next check indexes the second line and would read past the end of a
    // shorter list.
    ASSERT_EQ(lineas().size(), 2);
    EXPECT_TRUE(lineas()[1].contains(QStringLiteral("706.xml")));
    // Runs the summary a second time over the same archive. The checks that follow show that
    // neither the notice nor the totals accumulate: still two lines, and still "4 (3)" rather than
    // doubled counts.
    f().RadioGroupClaseEvento2Click();
    EXPECT_TRUE(mensajes.textos.isEmpty());
    EXPECT_EQ(lineas().size(), 2);
    EXPECT_EQ(f().Label2REquipo[OcTotal]->text(), QStringLiteral("4 (3)"));
}

TEST_F(PaginasEventosTest, LesionesYTarjetasSinGraficos)
{
    PrepararArchivo();
    f().TabSheetResumenEventosShow();
    // Setting the index is enough to recalculate; no click handler is called. Cards and injuries
    // reuse the label rows of the chances, which is why the row constants keep their chance names
    // while the texts read "Yellow" or "Red".
    f().RadioGroupClaseEvento2->SetItemIndex(2);
    for (QChartView* grafico : f().ChartResumenEventos)
        EXPECT_TRUE(grafico->isHidden());
    EXPECT_EQ(f().Label2TEquipo[OcNormalCentro]->text(), QStringLiteral("Yellow"));
    EXPECT_EQ(f().Label2TRivales[OcNormalIzquierda]->text(), QStringLiteral("Red"));
    EXPECT_EQ(f().Label2REquipo[OcNormalCentro]->text(), QString());
    EXPECT_EQ(f().Label2REquipo[OcNormalDerecha]->text(), QStringLiteral("1"));
    EXPECT_EQ(f().Label2REquipo[OcNormalIzquierda]->text(), QStringLiteral("1"));
    EXPECT_EQ(f().Label2RRivales[OcNormalCentro]->text(), QStringLiteral("1"));
    // These rows held "Chances (Goals)" and "4 (3)" in the first view. The cards have no total
    // row, so both must be blanked or the old figures would stand above the new ones.
    EXPECT_EQ(f().Label2TEquipo[OcTotal]->text(), QString());
    EXPECT_EQ(f().Label2REquipo[OcTotal]->text(), QString());

    f().RadioGroupClaseEvento2->SetItemIndex(1);
    EXPECT_EQ(f().Label2TEquipo[OcNormalCentro]->text(), QStringLiteral("substituted"));
    // This row read "Red" a moment ago under the cards. Injuries do not use it, so the switch has
    // to clear it.
    EXPECT_EQ(f().Label2TEquipo[OcNormalIzquierda]->text(), QString());
    EXPECT_EQ(f().Label2REquipo[OcNormalDerecha]->text(), QStringLiteral("1"));
    EXPECT_EQ(f().Label2RRivales[OcNormalCentro]->text(), QStringLiteral("1"));
    EXPECT_EQ(f().LabelPartidos->text(), QStringLiteral("Matches:  4"));
}

TEST_F(PaginasEventosTest, FechasYGruposVuelvenACalcular)
{
    PrepararArchivo();
    f().TabSheetResumenEventosShow();
    // Reads the edit's background from its palette, where the page shows whether the typed date is
    // accepted.
    const auto fondo = [](QLineEdit* edit) { return edit->palette().color(QPalette::Base); };

    // An unfinished date sums nothing; the totals read "0 (0)".
    f().EditFiltroInicial4->setText(QStringLiteral("2024-03-0"));
    // Nine characters are not yet a date, so the edit turns light red and the count label is
    // emptied, while the total row still reads as a zero sum.
    EXPECT_EQ(fondo(f().EditFiltroInicial4), ColorDesdeBGR(ColorRojoClaro));
    EXPECT_EQ(f().LabelPartidos->text(), QString());
    EXPECT_EQ(f().Label2REquipo[OcTotal]->text(), QStringLiteral("0 (0)"));
    // With its tenth character the summary runs from that day on.
    f().EditFiltroInicial4->setText(QStringLiteral("2024-03-01"));
    EXPECT_EQ(fondo(f().EditFiltroInicial4), ColorDesdeBGR(ColorVerdeClaro));
    EXPECT_EQ(f().LabelPartidos->text(), QStringLiteral("Matches:  3"));

    // Friendlies only: the club had no chance, the opponents one; the
    // charts stay empty.
    f().CheckBoxLiga4->setChecked(false);
    // With the league and cup groups off, the friendlies are what remains. One of the three
    // matches since the first of March is a friendly.
    f().CheckBoxCopa4->setChecked(false);
    EXPECT_EQ(f().LabelPartidos->text(), QStringLiteral("Matches:  1"));
    EXPECT_EQ(f().Label2REquipo[OcTotal]->text(), QStringLiteral("0 (0)"));
    EXPECT_EQ(f().Label2RRivales[OcTotal]->text(), QStringLiteral("1 (1)"));
    // The opponents' one chance is not enough to draw anything: with no chance for the club,
    // titles, texts and series are all left empty, including what earlier runs had put there.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(f().ChartResumenEventos[i]->chart()->title(), QString()) << i;
        EXPECT_EQ(f().PieResumenEventos[i]->text(), QString()) << i;
    }
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(f().SeriesEventosOcasiones[i]->count(), 0);
        EXPECT_EQ(f().SeriesEventosGoles[i]->count(), 0);
    }
    EXPECT_EQ(f().SeriesEventos41->count() + f().SeriesEventos51->count(), 0);
    // The groups are stored.
    EXPECT_EQ(IniPrograma->ReadString(QStringLiteral("Partidos"), QStringLiteral("Liga4"), QString()),
              QStringLiteral("0"));
    EXPECT_EQ(IniPrograma->ReadString(QStringLiteral("Partidos"), QStringLiteral("Amistosos4"), QString()),
              QStringLiteral("1"));

    // Emptied, the edit sets no bound again.
    f().EditFiltroInicial4->clear();
    EXPECT_EQ(f().LabelPartidos->text(), QStringLiteral("Matches:  1"));
    // Two league matches join the friendly. The fourth match of the archive stays out because the
    // cup group is still unchecked.
    f().CheckBoxLiga4->setChecked(true);
    EXPECT_EQ(f().LabelPartidos->text(), QStringLiteral("Matches:  3"));
}

TEST_F(PaginasEventosTest, UnaCategoriaNoTieneResumen)
{
    PrepararArchivo();
    f().TabSheetResumenEventosShow();
    // Makes sure the page was filled first; otherwise the empty labels below would prove nothing.
    ASSERT_EQ(f().LabelPartidos->text(), QStringLiteral("Matches:  4"));
    // Showing the page with the category item chosen clears it.
    f().RadioGroupTipoRival->SetItemIndex(3);
    // The club's id is put back after the switch of kind, so the empty page below is due to the
    // category item and not to a missing team.
    f().EditTeamID->setText(kClub);
    f().TabSheetResumenEventosShow();
    EXPECT_EQ(f().LabelPartidos->text(), QString());
    // Empty, and not "0 (0)" as with an unfinished date: here no summary is made at all.
    EXPECT_EQ(f().Label2REquipo[OcTotal]->text(), QString());
    EXPECT_EQ(f().ChartResumenEventos[0]->chart()->title(), QString());
}

// ---------------------------------------------------------------------------
// The series page

QByteArray DetallesSerie()
{
    // Goals for and against: differences +5, 0, -3 and +12.
    const int goles[8][2] = {{10, 5}, {7, 7}, {4, 7}, {12, 0}, {3, 3}, {2, 3}, {1, 4}, {0, 9}};
    // Eight teams with ids 900150 to 900157, in positions 1 to 8 and with points falling from 25
    // to 18. %2 occurs twice in the pattern, and one arg() call replaces both, so a team's name
    // carries its position.
    QString equipos;
    for (int i = 0; i < 8; ++i)
        equipos += QStringLiteral("<Team><TeamID>%1</TeamID><TeamName>Equipo %2</TeamName><Position>%2</Position>"
                                  "<Matches>12</Matches><GoalsFor>%3</GoalsFor><GoalsAgainst>%4</GoalsAgainst>"
                                  "<Points>%5</Points></Team>\r\n")
                       .arg(900150 + i)
                       .arg(i + 1)
                       .arg(goles[i][0])
                       .arg(goles[i][1])
                       .arg(25 - i);
    // The unit id 3621 must agree with the one in kEquipoPropio, since the page goes from the
    // team's document to the series' documents.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData><FileName>leaguedetails.xml"
                           "</FileName><Version>1.4</Version><UserID>1</UserID><FetchedDate>2024-03-02 10:00:00"
                           "</FetchedDate><ActionType>view</ActionType><LeagueID>36</LeagueID><LeagueName>Espa\u00f1a"
                           "</LeagueName><LeagueLevel>4</LeagueLevel><MaxLevel>8</MaxLevel>"
                           "<LeagueLevelUnitID>3621</LeagueLevelUnitID><LeagueLevelUnitName>IV.12"
                           "</LeagueLevelUnitName><CurrentMatchRound>6</CurrentMatchRound>\r\n")
            + equipos + QStringLiteral("</HattrickData>\r\n"))
        .toUtf8();
}

// A season of 56 matches of which the first `jugados` have a result; match
// k is "Local k" against "Visitante k", 1 - (k mod 3), except that the club
// plays match 0 at home.
QByteArray CalendarioSerie(int jugados)
{
    QString partidos;
    for (int k = 0; k < 56; ++k) {
        // The club's name contains angle brackets and has to be escaped, or its <i> would become
        // an element inside HomeTeamName.
        const QString local = k == 0 ? kNombre.toHtmlEscaped() : QStringLiteral("Local %1").arg(k);
        // Four matches make a round: k = 0 to 3 is round 1, k = 20 to 23 round 6, and k = 55 falls
        // in round 14. Every match has the same date, so between two calendars nothing but the
        // goals tells what has been played.
        partidos += QStringLiteral("<Match><MatchID>%1</MatchID><MatchRound>%2</MatchRound><HomeTeam><HomeTeamID>1"
                                   "</HomeTeamID><HomeTeamName>%3</HomeTeamName></HomeTeam><AwayTeam><AwayTeamID>2"
                                   "</AwayTeamID><AwayTeamName>Visitante %4</AwayTeamName></AwayTeam>"
                                   "<MatchDate>2024-01-01 15:00:00</MatchDate>")
                        .arg(1000 + k)
                        .arg(k / 4 + 1)
                        .arg(local)
                        .arg(k);
        // An unplayed match has no goal elements at all, rather than zeros, which would read as a
        // goalless draw.
        if (k < jugados)
            partidos += QStringLiteral("<HomeGoals>1</HomeGoals><AwayGoals>%1</AwayGoals>").arg(k % 3);
        partidos += QStringLiteral("</Match>\r\n");
    }
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData><FileName>leaguefixtures.xml"
                           "</FileName><Version>1.2</Version><UserID>1</UserID><FetchedDate>2024-03-02 10:00:00"
                           "</FetchedDate><LeagueLevelUnitID>3621</LeagueLevelUnitID><LeagueLevelUnitName>IV.12"
                           "</LeagueLevelUnitName><Season>83</Season>\r\n")
            + partidos + QStringLiteral("</HattrickData>\r\n"))
        .toUtf8();
}

// The literal is split after \xb1 because a hexadecimal escape takes in every hex digit that
// follows, and the "a" of the name is one. Joined, it would no longer be the two UTF-8 bytes of
// the letter.
const QByteArray kEquipoPropio =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData><Team><TeamID>900101</TeamID>"
    "<League><LeagueName>Espa\xc3\xb1" "a</LeagueName></League><Region><RegionName>Madrid</RegionName></Region>"
    "<LeagueLevelUnit><LeagueLevelUnitID>3621</LeagueLevelUnitID><LeagueLevelUnitName>IV.12</LeagueLevelUnitName>"
    "</LeagueLevelUnit></Team></HattrickData>\r\n";

TEST_F(PaginasEventosTest, TablaDeLaSerie)
{
    // The club's own team document is the one the download keeps in data/Xml.
    carpeta.Escribir(QStringLiteral("data/Xml/teamDetails.xml"), kEquipoPropio);
    // The file name starts with the LeagueLevelUnitID of the team document, 3621; that is how the
    // page finds the series of the chosen team.
    carpeta.Escribir(QStringLiteral("data/Xml/MatchesLeague/3621_Details.xml"), DetallesSerie());
    f().EditTeamID->setText(kClub);
    f().TabSheetLigaShow();
    EXPECT_EQ(f().LabelEquipoLiga->text(), kNombre);
    EXPECT_EQ(f().LabelEquipoDetalles6->text(), QStringLiteral("IV.12     Espa\u00f1a - Madrid"));
    EXPECT_EQ(f().LabelLeague->text(), QStringLiteral("Espa\u00f1a  -  IV.12"));
    EXPECT_EQ(f().LabelNivel->text(), QStringLiteral("4"));
    EXPECT_EQ(f().LabelNivelMaximo->text(), QStringLiteral("8"));
    const TIxoStringGrid& g = f().IxoStringGridLigaPartidos->Grid();
    EXPECT_EQ(g.Cells(0, 1), QStringLiteral("  1."));
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("Equipo 1"));
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("    12"));
    // The test document gives matches, goals and points but no further counts, and a column
    // without data stays empty instead of showing a zero.
    EXPECT_EQ(g.Cells(3, 1), QString());
    EXPECT_EQ(g.Cells(6, 1), QStringLiteral("  10"));
    EXPECT_EQ(g.Cells(7, 1), QStringLiteral("    5"));
    // Row 0 holds the headings, so team i stands in row i + 1. Row 8 is the last team, i = 7, with
    // 25 - 7 = 18 points.
    EXPECT_EQ(g.Cells(9, 8), QStringLiteral("    18"));
    // Goal differences.
    const char* const kDiferencias[] = {"   +5", "      0", "    -3", " +12"};
    // The padding is part of the text and differs with the sign and the number of digits, so whole
    // strings are compared. Positive differences carry a plus sign, zero carries none.
    for (int fila = 1; fila <= 4; ++fila)
        EXPECT_EQ(g.Cells(8, fila), QLatin1String(kDiferencias[fila - 1])) << fila;
    // No fixtures stored: both matchdays stay empty.
    EXPECT_EQ(f().LabelHome[0]->text(), QString());
    EXPECT_EQ(f().LabelHome[4]->text(), QString());
    EXPECT_EQ(g.Cells(0, 0), QStringLiteral("Pos."));

    // Another club without a team document: the page is emptied.
    f().EditTeamID->setText(QStringLiteral("900777"));
    f().TabSheetLigaShow();
    EXPECT_EQ(f().LabelNivel->text(), QString());
    // g refers to the grid itself and not to a copy, so it already shows the emptied table.
    EXPECT_EQ(g.Cells(1, 1), QString());
}

TEST_F(PaginasEventosTest, JornadasMostradas)
{
    carpeta.Escribir(QStringLiteral("data/Xml/teamDetails.xml"), kEquipoPropio);
    f().EditTeamID->setText(kClub);
    const struct {
        int jugados;
        int proxima; // the first match of the next matchday, -1 for none
        int ultima;  // the first match of the last one played, -1 for none
    } kCasos[] = {{0, 0, -1}, {20, 20, 16}, {56, -1, 52}};
    // Traces the boundaries: with none played there is no last matchday; with 20, rounds 1 to 5
    // are complete, so the last starts at match 16 and the next at 20; with all 56 there is no
    // next one and the last starts at 52.
    for (const auto& c : kCasos) {
        carpeta.Escribir(QStringLiteral("data/Xml/MatchesLeague/3621_Fixtures.xml"), CalendarioSerie(c.jugados));
        f().TabSheetLigaShow();
        for (int k = 0; k < 4; ++k) {
            const QString proxima = c.proxima < 0 ? QString() : QStringLiteral("Visitante %1").arg(c.proxima + k);
            const QString ultima = c.ultima < 0 ? QString() : QStringLiteral("Visitante %1").arg(c.ultima + k);
            // Labels 4 to 7 hold the next matchday and labels 0 to 3 the last one played. The
            // calendar is rewritten for each case, so labels of a matchday that no longer exists
            // must also be cleared.
            EXPECT_EQ(f().LabelAway[size_t(4 + k)]->text(), proxima) << c.jugados << " " << k;
            EXPECT_EQ(f().LabelAway[size_t(k)]->text(), ultima) << c.jugados << " " << k;
        }
        if (c.jugados == 0) {
            // The club's name bold and underlined; no result, no colour.
            EXPECT_EQ(f().LabelHome[4]->text(), kNombre);
            EXPECT_TRUE(f().LabelHome[4]->font().bold());
            EXPECT_TRUE(f().LabelHome[4]->font().underline());
            EXPECT_FALSE(f().LabelAway[4]->font().bold());
            EXPECT_EQ(f().LabelHomeG[4]->text(), QString());
            // Compares the two sides with each other instead of naming a colour, since the default
            // text colour depends on the palette in use.
            EXPECT_EQ(f().LabelAway[4]->palette().color(QPalette::WindowText),
                      f().LabelHome[4]->palette().color(QPalette::WindowText));
        }
        if (c.jugados == 56) {
            // 52: 1 - 1 drawn; 53: 1 - 2 away win; 54: 1 - 0 home win.
            const QColor morado(0x80, 0x00, 0x80);
            const QColor verde(0x00, 0x80, 0x00);
            // The away goals are k mod 3: 52 gives 1, 53 gives 2 and 54 gives 0, always against
            // one home goal. A draw colours both names purple; a win colours the winner green.
            EXPECT_EQ(f().LabelHome[0]->palette().color(QPalette::WindowText), morado);
            EXPECT_EQ(f().LabelAway[0]->palette().color(QPalette::WindowText), morado);
            EXPECT_EQ(f().LabelAway[1]->palette().color(QPalette::WindowText), verde);
            EXPECT_EQ(f().LabelHome[2]->palette().color(QPalette::WindowText), verde);
            EXPECT_EQ(f().LabelAwayG[2]->text(), QStringLiteral("0"));
        }
    }
}

TEST_F(PaginasEventosTest, LaSeriePropiaDeLaDescargaSinLasDeLosRivales)
{
    // Without the opponents' series documents the club's own series is the
    // one the download keeps in data/Xml; another club's is not.
    carpeta.Escribir(QStringLiteral("data/Xml/teamDetails.xml"), kEquipoPropio);
    carpeta.Escribir(QStringLiteral("data/Xml/leagueDetails.xml"), DetallesSerie());
    carpeta.Escribir(QStringLiteral("data/Xml/leagueFixtures.xml"), CalendarioSerie(20));
    f().EditTeamID->setText(kClub);
    f().TabSheetLigaShow();
    EXPECT_EQ(f().IxoStringGridLigaPartidos->Grid().Cells(1, 1), QStringLiteral("Equipo 1"));
    EXPECT_EQ(f().LabelAway[4]->text(), QStringLiteral("Visitante 20"));

    // The copy changes the team id and nothing else, so this club names the same series, 3621. The
    // page must still stay empty, which shows that the documents in data/Xml serve the club alone.
    // The copy is needed because replace() alters the array in place.
    carpeta.Escribir(QStringLiteral("data/Xml/900155/teamDetails.xml"),
                     QByteArray(kEquipoPropio).replace("900101", "900155"));
    f().EditTeamID->setText(QStringLiteral("900155"));
    f().TabSheetLigaShow();
    EXPECT_EQ(f().IxoStringGridLigaPartidos->Grid().Cells(1, 1), QString());
    EXPECT_EQ(f().LabelLeague->text(), QString());
}

TEST_F(PaginasEventosTest, ColoresDeLaTablaDeLaSerie)
{
    // The colour depends on the row, the level and the deepest level together. Row 2 is white at
    // level 4 of 8 but green at 7; row 7 is red at 6 of 8; with a single level, rows 5 and 8 stay
    // white. A level that is not a number still leaves row 8 red.
    const struct {
        const char* nivel;
        const char* maximo;
        int fila;
        quint32 fondo;
    } kCasos[] = {
        {"4", "8", 1, ColorVerdeClaro},   {"4", "8", 2, 0xFFFFFF},          {"7", "8", 2, ColorVerdeClaro},
        {"4", "8", 3, 0xFFFFFF},          {"3", "8", 5, ColorAmarilloClaro}, {"6", "8", 6, 0xFFFFFF},
        {"6", "8", 7, ColorRojoClaro},    {"1", "1", 5, 0xFFFFFF},          {"1", "1", 8, 0xFFFFFF},
        {"x", "8", 8, ColorRojoClaro},
    };
    // The painter takes both levels from the labels, so the test writes them there directly and
    // needs no series document.
    for (const auto& c : kCasos) {
        f().LabelNivel->setText(QLatin1String(c.nivel));
        f().LabelNivelMaximo->setText(QLatin1String(c.maximo));
        QImage imagen(40, 16, QImage::Format_RGB32);
        // Grey is none of the expected colours, so a white result proves that the cell was painted
        // and not skipped.
        imagen.fill(Qt::gray);
        {
            // The inner block ends the painter before the image is read, so all drawing is
            // finished by then.
            QPainter pintor(&imagen);
            f().IxoStringGridLigaPartidosDrawCell(pintor, 3, c.fila, QRect(0, 0, 40, 16));
        }
        // The colour constants are stored in BGR order and converted for the comparison; plain
        // white reads the same either way. The pixel lies towards the lower right, inside the 40
        // by 16 cell.
        EXPECT_EQ(imagen.pixelColor(30, 12), ColorDesdeBGR(c.fondo)) << c.nivel << "/" << c.maximo << " " << c.fila;
    }
}

} // namespace
