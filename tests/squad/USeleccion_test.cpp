// The National team tab as a form: its captions in both shipped languages,
// the country pages filled from the national documents (and emptied where a
// document is missing), the coach's connection page, the rating panel of a
// coach's player and the national-coach download against the stand-in.

#include "ApoyoSeleccion.h"

#include "connection/ApoyoConexion.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "squad/SeleccionDatos.h"
#include "squad/UEquipo.h"
#include "squad/USeleccion.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using seleccion::Documento;

// Paths built from this are relative to the program folder. The closing slash lets a test append a
// file name, or a team's own folder such as "3186/", directly.
const QString kNacional = QStringLiteral("data/Xml/NationalTeam/");

// Builds the details document of a team. Only the number, the name and the league vary; the other
// figures are the same for every team, so the tests can expect fixed texts from them: morale 9
// gives "walking on clouds (9)" and 2219 fans give "2 219". The arguments go into the XML
// unescaped, so they must hold no markup characters.
QByteArray Detalles(const char* id, const char* nombre, const char* liga)
{
    // The first piece is wrapped in a QByteArray because two plain C strings cannot be joined with
    // a plus.
    return Documento((QByteArray("<Team><TeamID>") + id + "</TeamID><TeamName>" + nombre
                      + "</TeamName><League><LeagueName>" + liga
                      + "</LeagueName></League><HomePage>http://example.org</HomePage><Morale>9</Morale>"
                        "<SupportersPopularity>11</SupportersPopularity><FanClubSize>2219</FanClubSize>"
                        "<Rank>21</Rank></Team>")
                         .constData());
}

// Builds a players document with one entry per pair of number and name, in the order given. All
// players get the same levels, TSI and salary, so totals are multiples: two players at 5000 make a
// salary total of 10 000. There is no injury element; tests about injuries write that cell in the
// grid themselves.
QByteArray Jugadores(std::initializer_list<std::pair<const char*, const char*>> jugadores)
{
    QByteArray lista;
    // The blank after the experience figure is part of the test data: the rating test still
    // expects level 7 to be read from it.
    for (const auto& [id, nombre] : jugadores)
        lista += QByteArray("<Player><PlayerID>") + id + "</PlayerID><PlayerName>" + nombre
                 + "</PlayerName><PlayerForm>6</PlayerForm><Experience>7 </Experience><StaminaSkill>8</StaminaSkill>"
                   "<PlaymakerSkill>12</PlaymakerSkill><WingerSkill>3</WingerSkill><ScorerSkill>4</ScorerSkill>"
                   "<KeeperSkill>1</KeeperSkill><PassingSkill>9</PassingSkill><DefenderSkill>10</DefenderSkill>"
                   "<SetPiecesSkill>0</SetPiecesSkill><TSI>1000</TSI><Salary>5000</Salary><Age>25</Age></Player>";
    return Documento(("<Players>" + lista + "</Players>").constData());
}

// Gives each test its own program folder and its own message recorder. A form reads the documents
// of that folder, so a test writes them first and builds the form afterwards. The form is a local
// of the test and is gone before TearDown takes the recorder away.
class SeleccionFormTest : public testing::Test {
protected:
    // SeleccionConectada is a global that outlives a test, so it is cleared here as well as in
    // TearDown; otherwise the coach tabs would depend on which test ran before.
    void SetUp() override
    {
        // From here on messages land in mensajes.textos, where tests count them.
        InstalarServicioMensajes(&mensajes);
        // English is the starting language. A test that needs another calls this again before it
        // builds its form.
        seleccion::UsarIdiomaDistribuido(carpeta, QStringLiteral("English"));
        SeleccionConectada = false;
    }
    void TearDown() override
    {
        // The recorder is a member of the fixture and dies with it, so the global service must let
        // go of it here.
        InstalarServicioMensajes(nullptr);
        SeleccionConectada = false;
    }

    void Escribir(const QString& relativo, const QByteArray& contenido) { carpeta.Escribir(relativo, contenido); }

    // Reads a column as the list of its cells below the header, row 0. The grids under test end in
    // an empty row, which is why expected lists close with an empty text: two players give three
    // entries and a grid without players gives one.
    static QStringList Columna(const TIxoStringGridView* grid, int col)
    {
        QStringList textos;
        for (int fila = 1; fila < grid->Grid().RowCount(); ++fila)
            textos << grid->Grid().Cells(col, fila);
        return textos;
    }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
};

TEST_F(SeleccionFormTest, CaptionsComeFromTheShippedLanguageFiles)
{
    // Captions live in tabs, labels, group boxes and grid cells, so each case carries a small
    // function that fetches its text from a form, next to the text expected in each language.
    struct Caso {
        std::function<QString(const TFSeleccion&)> texto;
        const char* ingles;
        const char* espanol;
    };
    // The functions capture nothing and receive the form as an argument, so one table serves the
    // form of each language.
    const Caso casos[] = {
        {[](const TFSeleccion& f) { return f.PageControlSelecciones->tabText(0); }, "National team", "Selección absoluta"},
        {[](const TFSeleccion& f) { return f.PageControlSelecciones->tabText(1); }, "U20", "Sub-20"},
        {[](const TFSeleccion& f) { return f.PageControlSubSelecciones->tabText(1); }, "Next opponent", "Próximo rival"},
        {[](const TFSeleccion& f) { return f.PageControlSubSelecciones->tabText(2); }, "Last matches", "Últimos partidos"},
        {[](const TFSeleccion& f) { return f.PageControlSeleccion->tabText(1); }, "National Team manager",
         "Seleccionador nacional"},
        {[](const TFSeleccion& f) { return f.PageControlSeleccionador->tabText(0); }, "Connection", "Conexión"},
        {[](const TFSeleccion& f) { return f.PanelSeleccionDetalles.Titulos[2]->text(); }, "National Team manager:",
         "Seleccionador nacional:"},
        {[](const TFSeleccion& f) { return f.PanelDetalles2.Titulos[8]->text(); }, "Self confidence:", "Confianza:"},
        {[](const TFSeleccion& f) { return f.PanelSeleccionDetalles.GroupBoxNTEntrenador->title(); }, "Coach ",
         "Entrenador "},
        // A text that ends in a colon gets no second one.
        {[](const TFSeleccion& f) { return f.TitulosPartido[1]->text(); }, "Date:", "Fecha:"},
        {[](const TFSeleccion& f) { return f.PanelTotalesSeleccion.Titulos[7]->text(); }, "Average age", "Edad media"},
        {[](const TFSeleccion& f) { return f.IxoStringGridSeleccionJugadores->Grid().Cells(14, 0); }, "Last week",
         "Última semana"},
        {[](const TFSeleccion& f) { return f.IxoStringGridSeleccionJugadores->Grid().Cells(36, 0); }, "Club", "Club"},
        {[](const TFSeleccion& f) { return f.IxoStringGridJugadores->Grid().Cells(36, 0); }, "Team", "Equipo"},
        {[](const TFSeleccion& f) { return f.IxoStringGridJugadores2->Grid().Cells(1, 0); }, "Name", "Nombre"},
        {[](const TFSeleccion& f) { return f.IxoStringGridSeleccionUltimosPartidos->Grid().Cells(5, 0); }, " Match",
         " Partido"},
        {[](const TFSeleccion& f) { return f.Label1->text(); }, "This section is only for National Teams managers.",
         "Esta sección es solo para seleccionadores nacionales."},
        {[](const TFSeleccion& f) { return f.TitulosNiveles[6]->text(); }, "Keeper", "Portería"},
        {[](const TFSeleccion& f) { return f.LabelsTituloPosicion[18]->text(); }, "Forw t W", "Del h B"},
        {[](const TFSeleccion& f) { return f.LabelDiferencias->text(); }, "Compare with:", "Comparar con:"},
    };
    // The language is set before the form is built, since the captions are compared straight after
    // construction. Both language names start with E, so the second letter decides which expected
    // text applies: n for English, s for Spanish.
    for (const char* idioma : {"English", "Español"}) {
        seleccion::UsarIdiomaDistribuido(carpeta, QString::fromUtf8(idioma));
        TFSeleccion form;
        for (const Caso& c : casos)
            EXPECT_EQ(c.texto(form), QString::fromUtf8(*idioma == 'E' && idioma[1] == 'n' ? c.ingles : c.espanol))
                << idioma << " / " << c.ingles;
        // The level names and the coach's download button speak the
        // language too.
        const bool ingles = *idioma == 'E' && idioma[1] == 'n';
        // Items count from 0 and levels from 1, so item 12 is the name of level 13 and item 0 that
        // of level 1.
        EXPECT_EQ(form.ComboNiveles[0]->itemText(12), ingles ? QStringLiteral("world class") : QStringLiteral("clase mundial"));
        EXPECT_EQ(form.ComboNiveles[0]->itemText(0), ingles ? QStringLiteral("disastrous") : QStringLiteral("desastroso"));
        // The second box holds the player's form, which has eight levels, so its list is shorter
        // than those of the skills.
        EXPECT_EQ(form.ComboNiveles[1]->count(), 8);
        EXPECT_EQ(form.BitBtnConectar->text(), ingles ? QStringLiteral("Connect") : QStringLiteral("Conectar"));
    }
}

// The country page carries the user's country; before a download has named
// it, the page still has a caption: the language's word for the country.
TEST_F(SeleccionFormTest, TheCountryPageIsNamedAfterTheUsersCountry)
{
    // Each case pairs a language and an extra settings line with the caption expected. Accented
    // letters are spelled as UTF-8 bytes. Where the next letter is also a hexadecimal digit the
    // literal is split, as before the last "a" of España; otherwise the escape would swallow that
    // letter.
    const struct {
        const char* idioma;
        const char* ajustes;
        const char* titulo;
    } casos[] = {
        {"English", "", "Country"},
        {"Espa\xc3\xb1ol", "", "Pa\xc3\xads"},
        {"English", "Pais=  \r\n", "Country"},
        {"English", "Pais=Espa\xc3\xb1" "a\r\n", "Espa\xc3\xb1" "a"},
        {"Espa\xc3\xb1ol", "Pais=Andorra\r\n", "Andorra"},
    };
    // Language and settings are laid down again for each case and the form is built new, so no
    // country carries over from the case before. A country made of blanks counts as none and gives
    // the language's word.
    for (const auto& caso : casos) {
        seleccion::UsarIdiomaDistribuido(carpeta, QString::fromUtf8(caso.idioma), caso.ajustes);
        TFSeleccion form;
        EXPECT_EQ(form.PageControlSeleccion->tabText(0), QString::fromUtf8(caso.titulo))
            << caso.idioma << " / " << caso.ajustes;
    }
}

// The senior team gets all of its documents and the U20 team only its details. Switching between
// the two pages then shows whether each field is filled from the right document and emptied when
// there is none.
TEST_F(SeleccionFormTest, CountryPagesShowTheirOwnDocumentsAndNothingOfTheOtherTeam)
{
    Escribir(kNacional + "NTDetails.xml", Detalles("3035", "España", "España"));
    // Zoe comes before Ana in the document while the grid is expected to show Ana first, so a grid
    // that merely kept the document's order would fail. The opponent's players are reversed in the
    // same way.
    Escribir(kNacional + "NTPlayers.xml", Jugadores({{"2", "Zoe"}, {"1", "Ana"}}));
    Escribir(kNacional + "NTNextOpponentDetails.xml", Detalles("3014", "Portugal", "Portugal"));
    Escribir(kNacional + "NTNextOpponentPlayers.xml", Jugadores({{"9", "Rui"}, {"8", "Nuno"}}));
    // One match is still to be played and one is finished. They must part ways: match 5 fills the
    // next-match labels and match 4 is the one row of the last-matches grid.
    Escribir(kNacional + "NTMatches.xml",
             Documento("<Team><TeamID>3035</TeamID><MatchList><Match><MatchID>5</MatchID><MatchDate>2024-03-08 "
                       "19:00:00</MatchDate><MatchType>10</MatchType><Status>UPCOMING</Status></Match><Match>"
                       "<MatchID>4</MatchID><MatchDate>2024-02-08 19:00:00</MatchDate><MatchType>12</MatchType>"
                       "<Status>FINISHED</Status></Match></MatchList></Team>"));
    Escribir(kNacional + "U20Details.xml", Detalles("3076", "España U20", "España"));

    // Building the form is enough to fill the senior page; no tab has to be clicked first.
    TFSeleccion form;
    EXPECT_EQ(form.PanelSeleccionDetalles.LabelEquipo->text(), "España");
    EXPECT_EQ(form.PanelSeleccionDetalles.EditEquipoID->text(), "3035");
    EXPECT_EQ(form.PanelSeleccionDetalles.LabelEspiritu->text(), "walking on clouds (9)");
    EXPECT_EQ(form.PanelSeleccionDetalles.LabelSupporters->text(), "sending love poems to you (11)");
    EXPECT_EQ(form.PanelSeleccionDetalles.LabelSupportersClub->text(), "2 219");
    EXPECT_EQ(Columna(form.IxoStringGridSeleccionJugadores, 1), (QStringList{"Ana", "Zoe", ""}));
    EXPECT_EQ(form.PanelTotalesSeleccion.Valores[0]->text(), "2");
    // The sum of the salaries, 2 x 5000, written with a blank between the thousands. The TSI would
    // add up to 2 000, so the two totals cannot be mistaken for each other.
    EXPECT_EQ(form.PanelTotalesSeleccion.Valores[3]->text(), "10 000");
    EXPECT_EQ(form.PanelDetalles2.LabelEquipo->text(), "Portugal");
    // Every opponent player shows the flag of the opponent's country.
    EXPECT_EQ(Columna(form.IxoStringGridJugadores2, 1), (QStringList{"Nuno", "Rui", ""}));
    // The players' documents name no country, so this flag number cannot have come from them.
    EXPECT_EQ(Columna(form.IxoStringGridJugadores2, 2), (QStringList{"23", "23", ""}));
    EXPECT_EQ(form.PanelTotales2.Valores[0]->text(), "2");
    EXPECT_EQ(form.LabelPartidoID->text(), "5");
    EXPECT_EQ(form.LabelTipoPartido->text(), "National teams match (normal rules)");
    EXPECT_EQ(Columna(form.IxoStringGridSeleccionUltimosPartidos, 1), (QStringList{"4", ""}));
    // The last matches are only read, in the normal text colour: the grid
    // is not disabled.
    EXPECT_TRUE(form.IxoStringGridSeleccionUltimosPartidos->isEnabled());
    EXPECT_TRUE(form.IxoStringGridSeleccionUltimosPartidos->SoloLectura());

    // The U20 page has only its details: the senior players, the opponent
    // and the matches are gone, not left on display under the U20's name.
    form.PageControlSelecciones->setCurrentWidget(form.TabSheetU20);
    // There is one set of panels, which moves to the tab being shown. That is why old content
    // could stay visible: the same labels served the senior team a moment ago, and each must be
    // refilled or emptied on a change of page.
    EXPECT_EQ(form.PanelSeleccionDetalles.Panel->parentWidget(), form.TabSheetU20);
    EXPECT_EQ(form.PageControlSubSelecciones->parentWidget(), form.TabSheetU20);
    EXPECT_EQ(form.PanelSeleccionDetalles.LabelEquipo->text(), "España U20");
    EXPECT_EQ(Columna(form.IxoStringGridSeleccionJugadores, 1), (QStringList{""}));
    EXPECT_EQ(form.PanelTotalesSeleccion.Valores[0]->text(), "");
    // Without a details document the team's name turns into dashes, while its number becomes
    // empty.
    EXPECT_EQ(form.PanelDetalles2.LabelEquipo->text(), "----");
    EXPECT_EQ(form.PanelDetalles2.EditEquipoID->text(), "");
    EXPECT_EQ(Columna(form.IxoStringGridJugadores2, 1), (QStringList{""}));
    EXPECT_EQ(form.LabelPartidoID->text(), "");
    EXPECT_EQ(Columna(form.IxoStringGridSeleccionUltimosPartidos, 1), (QStringList{""}));

    // Going back must fill the emptied panels again, so the clearing done for the U20 page cannot
    // be final.
    form.PageControlSelecciones->setCurrentWidget(form.TabSheetNT);
    EXPECT_EQ(form.PanelSeleccionDetalles.LabelEquipo->text(), "España");
    EXPECT_EQ(form.PanelTotalesSeleccion.Valores[0]->text(), "2");
}

// Reads the coached team from the user's own team document and checks what the connection page
// offers: the team's number, one entry in the list and an enabled button, or none of the three.
TEST_F(SeleccionFormTest, ConnectionPageNamesTheCoachedTeamOnly)
{
    // The flag stands for two expectations, the state of the button and whether the list holds one
    // entry or none, because both depend on a usable team number.
    struct Caso {
        QByteArray equipo;
        const char* id;
        bool boton;
    };
    const Caso casos[] = {
        {Documento("<User><NationalTeamCoach><NationalTeam><NationalTeamID>3186</NationalTeamID>"
                   "<NationalTeamName>Andorra</NationalTeamName></NationalTeam></NationalTeamCoach></User>"),
         "3186", true},
        {Documento("<User><NationalTeamCoach /></User>"), "", false},
        // An id that is no id never names a folder.
        {Documento("<User><NationalTeamCoach><NationalTeam><NationalTeamID>../3186</NationalTeamID>"
                   "</NationalTeam></NationalTeamCoach></User>"),
         "", false},
        {QByteArray("<HattrickData><User>"), "", false},
    };
    // Each round overwrites the same document and builds a new form, so the cases do not influence
    // each other.
    for (const Caso& c : casos) {
        Escribir(QStringLiteral("data/Xml/teamDetails.xml"), c.equipo);
        TFSeleccion form;
        EXPECT_EQ(form.EditSeleccionID->text(), QLatin1String(c.id));
        EXPECT_EQ(form.BitBtnConectar->isEnabled(), c.boton);
        EXPECT_EQ(form.ComboBoxSeleccion->count(), c.boton ? 1 : 0);
        // Even a user who does coach a team gets no further tab yet: the document alone does not
        // open the coach pages, a download in this run has to confirm it first.
        EXPECT_FALSE(form.PageControlSeleccionador->isTabVisible(1));
        // An empty grid keeps two rows, the header and one empty row.
        EXPECT_EQ(form.IxoStringGridJugadores->Grid().RowCount(), 2);
    }
    // Once a download has passed the coach check in this run, the coach
    // pages have their tabs at every visit.
    SeleccionConectada = true;
    // The document on disk is still the cut-off one from the last case, which names no team. The
    // tabs therefore appear because of the flag alone, which is set before the form is built.
    TFSeleccion form;
    for (int pagina = 0; pagina < 4; ++pagina)
        EXPECT_TRUE(form.PageControlSeleccionador->isTabVisible(pagina)) << pagina;
}

// Follows a click from the grid to the rating panel: levels are read from the cells of the chosen
// row, put into the boxes and turned into position ratings. A cell that cannot be read as a level
// stops this with a message that names the player.
TEST_F(SeleccionFormTest, ACoachPlayerClickRatesHisLevelsAndABadLevelIsReported)
{
    Escribir(QStringLiteral("data/Xml/teamDetails.xml"),
             Documento("<User><NationalTeamCoach><NationalTeam><NationalTeamID>3186</NationalTeamID>"
                       "<NationalTeamName>Andorra</NationalTeamName></NationalTeam></NationalTeamCoach></User>"));
    // The coach's players are kept in a folder named after the coached team's number, so this path
    // has to match the number in the document above.
    Escribir(kNacional + "3186/nationalPlayers.xml", Jugadores({{"1", "Ana"}, {"2", "Bea"}}));
    TFSeleccion form;
    TIxoStringGrid& grid = form.IxoStringGridJugadores->Grid();
    ASSERT_EQ(grid.RowCount(), 4); // header, two players, the empty row
    // A cell may hold a level followed by its change, as the comparison with a snapshot writes it.
    // Only the first number counts: "12 -1" is still level 12 and "7 +1" still level 7.
    grid.SetCells(19, 1, QStringLiteral("12 -1"));
    grid.SetCells(17, 1, QStringLiteral("7 +1"));
    // The handler works on the grid's current row, so the row is chosen before the handler is
    // called.
    grid.SetCurrentCell(3, 1);
    form.IxoStringGridJugadoresClick();
    // Experience 7, form 6, stamina 8, playmaking 12, winger 3, scoring 4,
    // keeper 1, passing 9, defending 10, set pieces 0 (no item).
    const std::array<int, 10> indices = {6, 5, 7, 11, 2, 3, 0, 8, 9, -1};
    // An item is the level minus one: playmaking 12 selects item 11. Level 0 would be item -1,
    // which in a combo box means that nothing is selected.
    for (size_t k = 0; k < indices.size(); ++k)
        EXPECT_EQ(form.ComboNiveles[k]->currentIndex(), indices[k]) << k;
    EXPECT_FALSE(form.LabelPosicion->text().isEmpty());
    for (const QLabel* valor : form.LabelsValorPosicion)
        EXPECT_FALSE(valor->text().isEmpty());
    EXPECT_TRUE(mensajes.textos.isEmpty());

    // Kept so that the text can be compared after the failed click on the other player.
    const QString posicion = form.LabelPosicion->text();
    // A click on the grid reports the error; the ratings stay.
    grid.SetCells(23, 2, QStringLiteral("x"));
    form.IxoStringGridJugadores->SetRow(2);
    // The count is asserted, not just expected, because the next line reads the first message and
    // would be out of range without one.
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].contains(QLatin1String("Bea"))) << mensajes.textos[0].toStdString();
    EXPECT_EQ(form.LabelPosicion->text(), posicion);
}

TEST_F(SeleccionFormTest, AHealthyPlayerShowsNoInjury)
{
    // The game writes -1 for a healthy player, 0 for a bruise and the weeks
    // of an injury; the grids show the weeks as the Team tab does.
    Escribir(QStringLiteral("data/Xml/teamDetails.xml"),
             Documento("<User><NationalTeamCoach><NationalTeam><NationalTeamID>3186</NationalTeamID>"
                       "<NationalTeamName>Andorra</NationalTeamName></NationalTeam></NationalTeamCoach></User>"));
    Escribir(kNacional + "3186/nationalPlayers.xml", Jugadores({{"1", "Ana"}, {"2", "Bea"}, {"3", "Cris"}}));
    TFSeleccion form;
    // Each pair is the raw cell, padded with blanks as the grid stores it, and the text shown for
    // it. Zero must stay visible because a bruise differs from no injury at all.
    const std::pair<const char*, const char*> casos[] = {{"      -1", ""}, {"      0", "0"}, {"      3", "3"}};
    for (TIxoStringGridView* vista : {form.IxoStringGridJugadores, form.IxoStringGridJugadores2}) {
        TIxoStringGrid& grid = vista->Grid();
        // No opponent's document was written here, so that grid has too few rows for the three
        // cases and is enlarged. The coach's grid already has its three players.
        if (grid.RowCount() < 4)
            grid.SetRowCount(4);
        for (int k = 0; k < 3; ++k) {
            // The cell is written raw and then read back through the view, which turns the stored
            // number into the shown text. Row 0 is the header, so case k goes to row k + 1.
            grid.SetCells(ColJugadores::Lesion, k + 1, QLatin1String(casos[k].first));
            EXPECT_EQ(vista->TextoCelda(ColJugadores::Lesion, k + 1), QLatin1String(casos[k].second)) << casos[k].first;
        }
    }
}

// The coach's players grid shows a row chosen only while the rating panel
// shows that player: nothing before the first click; a click, on another
// row or on the row already chosen, or on a player's name, fills the panel;
// a click on the empty last row shows no row chosen; a sort keeps the
// panel's player chosen.
TEST_F(SeleccionFormTest, TheCoachGridShowsAChosenRowOnlyForThePanelsPlayer)
{
    Escribir(QStringLiteral("data/Xml/teamDetails.xml"),
             Documento("<User><NationalTeamCoach><NationalTeam><NationalTeamID>3186</NationalTeamID>"
                       "<NationalTeamName>Andorra</NationalTeamName></NationalTeam></NationalTeamCoach></User>"));
    Escribir(kNacional + "3186/nationalPlayers.xml", Jugadores({{"1", "Ana"}, {"2", "Bea"}}));
    TFSeleccion form;
    // The form is never shown, so it gets a size by hand; the click points below are taken from
    // the rectangles of cells, which must not be empty.
    form.resize(1000, 700);
    TIxoStringGridView* vista = form.IxoStringGridJugadores;
    TIxoStringGrid& grid = vista->Grid();
    ASSERT_EQ(grid.RowCount(), 4);
    // Ana's row is looked up and not assumed. The players occupy rows 1 and 2, whose sum is 3, so
    // Bea's row is 3 minus Ana's.
    const int ana = grid.Cells(ColJugadores::Nombre, 1) == QLatin1String("Ana") ? 1 : 2;
    const int bea = 3 - ana;
    // Both players start with playmaking 12. Giving Bea 5 makes the box tell whose levels it
    // shows: item 4 for Bea and item 11 for Ana.
    grid.SetCells(ColJugadores::Jugadas, bea, QStringLiteral("5"));
    QComboBox* jugadas = form.ComboNiveles[3];
    EXPECT_TRUE(vista->ActualOculto()) << "no row looks chosen before a click";
    EXPECT_EQ(jugadas->currentIndex(), -1);

    // Sends the release of the mouse in the middle of a player's name to the handler, with the
    // coach's grid as sender. An assertion that fails in here leaves just this function; the test
    // itself goes on with its checks.
    const auto clicNombre = [&](int fila) {
        const QRect celda = vista->CellRect(ColJugadores::Nombre, fila);
        ASSERT_FALSE(celda.isEmpty());
        form.IxoStringGridSeleccionJugadoresMouseUp(vista, celda.center().x(), celda.center().y());
    };
    // The steps run in this order and each starts from the state the one before left behind, so
    // they cannot be reordered without new expected values.
    const struct {
        const char* paso;
        std::function<void()> clic;
        bool oculto;
        int jugadas; // item of the playmaking box: level - 1
    } pasos[] = {
        {"Ana's row", [&] { vista->ElegirCelda(ColSeleccion::Bandera, ana); }, false, 11},
        {"Bea's row", [&] { vista->ElegirCelda(ColSeleccion::Bandera, bea); }, false, 4},
        {"the box changed by hand, then Bea's row again",
         [&] {
             // Moving the box to item 0 makes the repeated click visible. If a click on the row
             // already chosen did nothing, the box would stay at 0 instead of returning to 4.
             jugadas->setCurrentIndex(0);
             vista->ElegirCelda(ColSeleccion::Bandera, bea);
         },
         false, 4},
        {"Ana's name", [&] { clicNombre(ana); }, false, 11},
        {"the box changed by hand, then Ana's name again",
         [&] {
             // The same trick for a click on the name: without a refill the box would show 0 and
             // not 11.
             jugadas->setCurrentIndex(0);
             clicNombre(ana);
         },
         false, 11},
        {"the empty last row", [&] { vista->ElegirCelda(ColSeleccion::Bandera, 3); }, true, 11},
    };
    // After the last step no row looks chosen, yet the box still reads 11: a click on the empty
    // row hides the mark and leaves the panel with Ana's levels.
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.paso);
        p.clic();
        EXPECT_EQ(vista->ActualOculto(), p.oculto);
        EXPECT_EQ(jugadas->currentIndex(), p.jugadas);
    }

    // Ana chosen, then a sort by name each way: her row stays the chosen one.
    vista->ElegirCelda(ColSeleccion::Bandera, ana);
    // The first click on the header sorts by name and the second turns the order round, so in one
    // of the two Ana changes rows. The check therefore reads the name in the current row and not a
    // row number.
    for (int vez = 0; vez < 2; ++vez) {
        const QRect cabecera = vista->CellRect(ColJugadores::Nombre, 0);
        ASSERT_FALSE(cabecera.isEmpty());
        form.IxoStringGridSeleccionJugadoresMouseUp(vista, cabecera.center().x(), cabecera.center().y());
        ASSERT_FALSE(vista->ActualOculto());
        EXPECT_EQ(grid.Cells(ColJugadores::Nombre, grid.Row()), QStringLiteral("Ana")) << vez;
        EXPECT_EQ(jugadas->currentIndex(), 11);
    }
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join('\n').toStdString();
}

// An injured player of a national grid has the Team tab's injury mark: the
// plaster for a bruise, the cross for an injury, nothing when healthy.
TEST_F(SeleccionFormTest, AnInjuredPlayerShowsTheTeamTabsInjuryMark)
{
    Escribir(QStringLiteral("data/Xml/teamDetails.xml"),
             Documento("<User><NationalTeamCoach><NationalTeam><NationalTeamID>3186</NationalTeamID>"
                       "<NationalTeamName>Andorra</NationalTeamName></NationalTeam></NationalTeamCoach></User>"));
    Escribir(kNacional + "3186/nationalPlayers.xml", Jugadores({{"1", "Ana"}}));
    // The senior page's grid needs a player too, as the same cases are painted in both grids.
    Escribir(kNacional + "NTPlayers.xml", Jugadores({{"1", "Ana"}}));
    TFSeleccion form;
    // Cell and expected picture are drawn at this one size and in the same format, so the images
    // can be compared pixel by pixel.
    const QRect rect(0, 0, 24, 18);
    // The cell as the grid paints it, on white.
    const auto pintada = [&](TIxoStringGridView* vista, const char* lesion) {
        vista->Grid().SetCells(ColJugadores::Lesion, 1, QString::fromLatin1(lesion));
        QImage imagen(rect.size(), QImage::Format_RGB32);
        imagen.fill(Qt::white);
        QPainter pintor(&imagen);
        // Calls the grid's drawing hook directly, which paints the cell into the image without a
        // window on screen.
        vista->OnDrawCell(pintor, 10, 1, rect, {});
        return imagen;
    };
    // The picture of the injury list on white.
    const auto dibujo = [&](int indice) {
        QImage imagen(rect.size(), QImage::Format_RGB32);
        imagen.fill(Qt::white);
        // A negative index draws nothing and leaves the image white, which is what a healthy
        // player's cell must look like.
        if (indice >= 0) {
            QPainter pintor(&imagen);
            Imagenes().ImageListLesiones.Draw(pintor, 0, 0, indice);
        }
        return imagen;
    };
    // The number of weeks does not choose the picture: 1 and 3 both give picture 1, while 0 gives
    // picture 0 and -1 none.
    const struct {
        const char* lesion;
        int dibujo;
    } casos[] = {{"      -1", -1}, {"      0", 0}, {"      1", 1}, {"      3", 1}};
    for (TIxoStringGridView* vista : {form.IxoStringGridJugadores, form.IxoStringGridSeleccionJugadores}) {
        ASSERT_EQ(vista->Grid().Cells(ColJugadores::Nombre, 1), QStringLiteral("Ana"));
        for (const auto& c : casos)
            EXPECT_EQ(pintada(vista, c.lesion), dibujo(c.dibujo)) << c.lesion;
    }
    // These two checks give the comparisons above their worth. If the pictures were missing or all
    // alike, a cell without any mark would match them too.
    EXPECT_NE(dibujo(0), dibujo(-1));
    EXPECT_NE(dibujo(1), dibujo(0));
}

// Compares the current players with an earlier snapshot. The form is the one figure that differs
// between the files, so it is the one change the grid can mark.
TEST_F(SeleccionFormTest, ChoosingASnapshotMarksTheChangesOfTheCoachPlayers)
{
    Escribir(QStringLiteral("data/Xml/teamDetails.xml"),
             Documento("<User><NationalTeamCoach><NationalTeam><NationalTeamID>3186</NationalTeamID>"
                       "</NationalTeam></NationalTeamCoach></User>"));
    // A variant of the players document for a single player whose form and TSI can be chosen,
    // since Jugadores gives fixed values for both.
    const auto jugador = [](const char* forma, const char* tsi) {
        return Documento((QByteArray("<Players><Player><PlayerID>1</PlayerID><PlayerName>Ana</PlayerName><PlayerForm>")
                          + forma + "</PlayerForm><Experience>7</Experience><StaminaSkill>8</StaminaSkill>"
                          "<PlaymakerSkill>12</PlaymakerSkill><WingerSkill>3</WingerSkill><ScorerSkill>4</ScorerSkill>"
                          "<KeeperSkill>1</KeeperSkill><PassingSkill>9</PassingSkill><DefenderSkill>10</DefenderSkill>"
                          "<SetPiecesSkill>0</SetPiecesSkill><TSI>" + tsi
                          + "</TSI><Salary>5000</Salary></Player></Players>")
                             .constData());
    };
    // The current file equals the newest snapshot. Comparing with that one would show no change,
    // so the mark expected below proves that the older one was used.
    Escribir(kNacional + "3186/nationalPlayers.xml", jugador("6", "1000"));
    Escribir(kNacional + "3186/Players/players_202403081200.xml", jugador("6", "1000"));
    Escribir(kNacional + "3186/Players/players_202403011200.xml", jugador("5", "1000"));
    // The team window is a global; it is created before the form and deleted after the inner block
    // has destroyed the form.
    FEquipo = new TFEquipo();
    {
        TFSeleccion form;
        // Newest first; the one before the newest is chosen at once.
        const QStringList lista = Columna(form.IxoStringGridDiferencias, 0);
        // Columna leaves out row 0, so the first entry here is the older snapshot. Its caption
        // comes from the file name: 202403011200 reads as 2024-03-01 12:00.
        ASSERT_EQ(lista.size(), 2);
        EXPECT_TRUE(lista[0].startsWith(QLatin1String("2024-03-01 12:00, "))) << lista[0].toStdString();
        // Form 6 today against 5 in the snapshot gives "6 +1".
        EXPECT_EQ(Columna(form.IxoStringGridJugadores, 16), (QStringList{"6 +1", ""}));
        // The chosen snapshot is also copied, byte for byte, to playersOld.xml.
        EXPECT_EQ(seleccion::LeerBytes(carpeta.Archivo(kNacional + "3186/playersOld.xml")),
                  seleccion::LeerBytes(carpeta.Archivo(kNacional + "3186/Players/players_202403011200.xml")));
    }
    delete FEquipo;
    FEquipo = nullptr;
}

// The national-coach download against the stand-in's demo user, who
// coaches Andorra.
class SeleccionDescargaDemoTest : public SeleccionFormTest {
protected:
    // One server is started for the whole suite and shared by its tests, so each test has to put
    // it back to a known state in SetUp.
    static void SetUpTestSuite() { standIn_ = std::make_unique<conexion::StandInCHPP>(); }
    static void TearDownTestSuite() { standIn_.reset(); }
    // Sets things up in the order the download needs: folder and messages, the settings that lead
    // to the server, the authorisation, and last the user's team document, from which the form
    // learns the coached team.
    void SetUp() override
    {
        SeleccionFormTest::SetUp();
        // Skipping here leaves out the body of the test, but TearDown still runs and so must cope
        // with a setup that stopped half way.
        if (!standIn_->Disponible())
            GTEST_SKIP() << "the stand-in needs python3 and openssl";
        standIn_->Configurar(carpeta, conexion::kConsumerSecret,
                             "[Opciones]\r\nLanguage=English\r\nTeamID=900101\r\nFactorMoneda=1\r\n");
        standIn_->Modo(QStringLiteral("reset=1"));
        ASSERT_TRUE(conexion::Autorizar());
        Escribir(QStringLiteral("data/Xml/teamDetails.xml"),
                 seleccion::LeerBytes(QStringLiteral(DORNAVEL_SOURCE_DIR "/tools/standin/club/teamdetails-900101.xml")));
    }
    // The access tokens are globals. They are emptied so that a later test does not start out
    // authorised.
    void TearDown() override
    {
        TokenAcceso.clear();
        TokenAccesoSecreto.clear();
        SeleccionFormTest::TearDown();
    }
    static std::unique_ptr<conexion::StandInCHPP> standIn_;
};

std::unique_ptr<conexion::StandInCHPP> SeleccionDescargaDemoTest::standIn_;

// Runs a whole download through the button and checks three things: the event loop keeps turning
// meanwhile, the files arrive in the team's folder, and the coach pages open with their contents.
TEST_F(SeleccionDescargaDemoTest, DownloadRevealsTheCoachPagesAndKeepsTheWindowResponsive)
{
    TFSeleccion form;
    ASSERT_EQ(form.EditSeleccionID->text(), "3186");
    ASSERT_TRUE(form.BitBtnConectar->isEnabled());
    // The spy is set up before the click so that it cannot miss the end of the download.
    QSignalSpy fin(&form, &TFSeleccion::DescargaTerminada);
    // A timer of the window keeps firing while the download runs.
    int latidos = 0;
    // Holds the largest total the progress bar has shown. It is sampled during the run because the
    // total is of interest while the work is being counted, not after it.
    int maximo = 0;
    bool parar = false;
    QTimer latido;
    // Each beat is counted, but bar and stop button are looked at only during the download. The
    // button is tested with isHidden because isVisible is false for any widget inside a window
    // that is not shown.
    QObject::connect(&latido, &QTimer::timeout, [&] {
        ++latidos;
        if (form.DescargaEnCurso()) {
            maximo = std::max(maximo, form.ProgressBarDescarga->maximum());
            parar = parar || !form.ButtonParar->isHidden();
        }
    });
    // An interval of 0 fires whenever the event loop is free, so a download that blocked the loop
    // would leave the count near zero.
    latido.start(0);
    // The click returns while the download is still running, which the next two checks rely on;
    // the button stays disabled meanwhile.
    form.BitBtnConectar->click();
    EXPECT_TRUE(form.DescargaEnCurso());
    EXPECT_FALSE(form.BitBtnConectar->isEnabled());
    // Waiting runs the event loop, which lets both the download and the timer proceed. It gives up
    // after 60 seconds.
    ASSERT_TRUE(fin.wait(60000));
    latido.stop();
    EXPECT_GT(latidos, 10);
    // Eleven documents, the two trainers and seven players' details.
    EXPECT_GE(maximo, 15);
    EXPECT_TRUE(parar);
    EXPECT_TRUE(form.ButtonParar->isHidden());
    EXPECT_FALSE(form.ProgressBarDescarga->isVisible());
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(SeleccionConectada);
    for (int pagina = 0; pagina < 4; ++pagina)
        EXPECT_TRUE(form.PageControlSeleccionador->isTabVisible(pagina)) << pagina;

    EXPECT_EQ(Columna(form.IxoStringGridJugadores, 1).size(), 5); // four players and the empty row
    EXPECT_TRUE(Columna(form.IxoStringGridJugadores, 1).contains(QStringLiteral("Àlex Ordino")));
    EXPECT_EQ(form.PanelTotales.Valores[0]->text(), "4");
    const QString carpetaSeleccion = carpeta.Archivo(kNacional + "3186/");
    // One download leaves one dated snapshot of the players.
    EXPECT_EQ(QDir(carpetaSeleccion + "Players").entryList({QStringLiteral("players_*.xml")}, QDir::Files).size(), 1);
    for (const char* archivo : {"nationalTrainer.xml", "nextOpponentPlayers.xml", "nextOpponentTrainer.xml"})
        EXPECT_TRUE(QFile::exists(carpetaSeleccion + QLatin1String(archivo))) << archivo;

    // The next-opponent page shows Portugal and its players.
    form.PageControlSeleccion->setCurrentWidget(form.TabSheetNTSeleccionador);
    // The outer tab is opened before the inner one. The details panel is the same object the
    // country pages use, now filled with the opponent.
    form.PageControlSeleccionador->setCurrentWidget(form.TabSheetSeleccProximoRival);
    EXPECT_EQ(form.PanelSeleccionDetalles.LabelEquipo->text(), "Portugal");
    EXPECT_EQ(form.PanelSeleccionDetalles.EditSeleccionadorNombre->text(), "Paulo Treinador");
    // His details give today's level 5, excellent (skill 8).
    EXPECT_EQ(form.PanelSeleccionDetalles.EditSeleccionadorNivel->text(), "excellent");
    EXPECT_EQ(form.PanelTotalesSeleccion.Valores[0]->text(), "3");
    EXPECT_FALSE(form.PageControlSubSelecciones->isTabVisible(1));
    // The club page shows Andorra.
    form.PageControlSeleccionador->setCurrentWidget(form.TabSheetSeleccClub);
    EXPECT_EQ(form.PanelSeleccionDetalles.LabelEquipo->text(), "Andorra");
    EXPECT_EQ(form.PanelSeleccionDetalles.LabelSeleccionador->text(), "DemoManager");
    // Andorra's trainer: today's level 4, solid (skill 7).
    EXPECT_EQ(form.PanelSeleccionDetalles.EditSeleccionadorNombre->text(), "Joan Entrenador");
    EXPECT_EQ(form.PanelSeleccionDetalles.EditSeleccionadorNivel->text(), "solid");
}

// In Spanish the coach's pages speak Spanish: the download button and the
// level names of a downloaded player.
TEST_F(SeleccionDescargaDemoTest, LasPaginasDelSeleccionadorHablanElIdiomaElegido)
{
    // SetUp has configured English. Both language entries are changed, written to disk and read
    // again, all before the form is built, because the form takes its texts while it is being
    // constructed.
    IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QStringLiteral("Español"));
    IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("LanguageOld"), QStringLiteral("Español"));
    IniPrograma->UpdateFile();
    carpeta.Reabrir();
    TFSeleccion form;
    EXPECT_EQ(form.BitBtnConectar->text(), QStringLiteral("Conectar"));
    QSignalSpy fin(&form, &TFSeleccion::DescargaTerminada);
    form.BitBtnConectar->click();
    ASSERT_TRUE(fin.wait(60000));
    form.PageControlSeleccion->setCurrentWidget(form.TabSheetNTSeleccionador);
    form.PageControlSeleccionador->setCurrentWidget(form.TabSheetSeleccJugadores);
    // Row 0 is the header, so row 1 is the first downloaded player, whoever that is; the checks
    // below depend on no particular name or level.
    form.IxoStringGridJugadores->SetRow(1);
    form.IxoStringGridJugadoresClick();
    // Every level box names a level of the Spanish file.
    const IniFile espanol(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/Espanol.lng"));
    // The expected names are read straight from the language file. Skill1 lands at position 0, so
    // list and boxes count alike: item 11 must read as Skill12.
    QStringList niveles;
    for (int n = 1; n <= 20; ++n)
        niveles << espanol.ReadString(QStringLiteral("General"), QStringLiteral("Skill%1").arg(n), QString());
    for (const QComboBox* combo : form.ComboNiveles) {
        // A box without a selection ends the test here, so the comparison below is made with a
        // real item.
        ASSERT_GE(combo->currentIndex(), 0);
        EXPECT_EQ(combo->currentText(), niveles.value(combo->currentIndex()));
    }
    // The manager's players page as a Spanish user sees it, at the
    // window's default size.
    const QString fotos = qEnvironmentVariable("DORNAVEL_SHOTS");
    // Pictures are saved only when the environment variable names a folder, which is created if
    // needed. An ordinary run skips this block and never shows the window.
    if (!fotos.isEmpty() && QDir().mkpath(fotos)) {
        form.resize(1020, 718);
        form.show();
        // Pending layout and paint events are handled first, so that the picture shows the
        // finished page.
        QCoreApplication::processEvents();
        form.grab().save(fotos + QStringLiteral("/seleccionador_jugadores.png"));
        form.PageControlSeleccionador->setCurrentWidget(form.TabSheetSeleccConexion);
        QCoreApplication::processEvents();
        form.grab().save(fotos + QStringLiteral("/seleccionador_conexion.png"));
    }
}

} // namespace
