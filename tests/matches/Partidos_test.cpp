// The Matches tab's tables: loading and repair at creation, the settings
// of its ini section and chart switches, and the match-list operations the
// download and the other tabs call.

#include "connection/UConexion.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "matches/UPartidos.h"
#include "platform/IniFile.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "support/ProgramFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The same id that Ajustes writes as TeamID, just as kJuveniles is its YouthTeamID. The tests use
// both as folder names and as team ids inside the documents, so a change here has to be made in
// that ini text as well.
const QString kClub = QStringLiteral("900101");
const QString kJuveniles = QStringLiteral("900301");

// Gives an empty array when the file can't be opened, so a missing file looks like an empty one.
// The tests that compare whole files expect text that isn't empty, so a file that has vanished
// still fails them.
QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A plain table file of that many columns with the given rows.
QByteArray TablaArchivo(int columnas, const std::vector<std::vector<QString>>& filas, int fijas = 0)
{
    // The grid gets one row for each entry of filas. An entry may be shorter than columnas: {"Alfa
    // CF", "900104"} sets two of five cells and leaves the rest as they are in a new grid, and {}
    // makes an empty row.
    TIxoStringGrid t(columnas, int(filas.size()), 0, fijas);
    // Plain text on disk; TablaDisco reads with the same setting, so the two have to change
    // together.
    t.Encryption = false;
    for (int f = 0; f < int(filas.size()); ++f)
        for (int c = 0; c < int(filas[size_t(f)].size()); ++c)
            t.SetCells(c, f, filas[size_t(f)][size_t(c)]);
    return t.ContenidoArchivo();
}

// One side's line-up document of a stored match, in the game's layout.
QByteArray Alineacion(const QString& partido, const QString& fecha, const QString& tipo, const QString& local,
                      const QString& nombreLocal, const QString& visitante, const QString& nombreVisitante,
                      const QString& estadio)
{
    // All eight values go in through one arg call, so a percent sign inside a name isn't taken for
    // another placeholder. %4 is used twice: the Team block names the home side even when the
    // document is stored as the visitor's, as with match 702, where the club plays away at 900110.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData>\r\n"
                          "<FileName>matchlineup.xml</FileName><Version>1.8</Version>\r\n"
                          "<MatchID>%1</MatchID><IsYouth>False</IsYouth><MatchType>%3</MatchType>"
                          "<MatchDate>%2</MatchDate>\r\n"
                          "<HomeTeam><HomeTeamID>%4</HomeTeamID><HomeTeamName>%5</HomeTeamName></HomeTeam>\r\n"
                          "<AwayTeam><AwayTeamID>%6</AwayTeamID><AwayTeamName>%7</AwayTeamName></AwayTeam>\r\n"
                          "<Arena><ArenaID>1</ArenaID><ArenaName>%8</ArenaName></Arena>\r\n"
                          "<Team><TeamID>%4</TeamID><Lineup><Player><PlayerID>1</PlayerID></Player></Lineup></Team>\r\n"
                          "</HattrickData>\r\n")
        .arg(partido, fecha, tipo, local, nombreLocal, visitante, nombreVisitante, estadio)
        .toUtf8();
}

// The match type is fixed at 1 and the score at 2-1, with no events. The result a test passes to
// the list calls is therefore independent of this document.
QByteArray Detalles(const QString& partido, const QString& fecha, const QString& local, const QString& visitante)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData><Version>2.3</Version>"
                          "<Match><MatchID>%1</MatchID><MatchType>1</MatchType><MatchDate>%2</MatchDate>"
                          "<HomeTeam><HomeTeamID>%3</HomeTeamID><HomeGoals>2</HomeGoals></HomeTeam>"
                          "<AwayTeam><AwayTeamID>%4</AwayTeamID><AwayGoals>1</AwayGoals></AwayTeam>"
                          "<EventList /></Match></HattrickData>\r\n")
        .arg(partido, fecha, local, visitante)
        .toUtf8();
}

// Each test gets its own temporary program folder with the demo settings. The tables are read when
// the tab is created, so a test first writes the table files it needs, then calls Crear, then
// checks the tab in memory or the saved files through TablaDisco. Line-ups and details are read
// only when a match is handed over, so they may be stored after Crear.
class PartidosTest : public testing::Test {
protected:
    // The order matters: the stock data is copied first, so that the language file and the ini,
    // and later a test's own tables, are written over it. The empty argument to Ajustes leaves
    // [Partidos] without keys, which is the state of the defaults.
    void SetUp() override
    {
        TFTablas::ReiniciarFallosTablas();
        carpeta.CopiarDatosPristinos();
        // The shipped English texts, so a missing key shows here.
        carpeta.Escribir(QStringLiteral("language/English.lng"),
                         Leer(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/English.lng")));
        Ajustes(QByteArray());
    }
    // The tab goes before the options, the reverse of the order in Crear, and while the folder
    // still exists, since carpeta is destroyed only after this. Setting the pointers to null lets
    // the next test's Crear delete them without harm. The morale and confidence texts are globals
    // and would otherwise carry over into the next test.
    void TearDown() override
    {
        delete FPartidos;
        FPartidos = nullptr;
        delete FOptions;
        FOptions = nullptr;
        MoralEquipo.clear();
        ConfianzaEquipo.clear();
    }

    // The settings of the demo club plus the given lines of [Partidos].
    void Ajustes(const QByteArray& partidos)
    {
        // The whole ini is replaced, not merged. The given text lands directly under [Partidos],
        // so it must consist of full key lines, each with its line end.
        carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                         "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nYouthTeamID=900301\r\n"
                         "Language=English\r\n[Partidos]\r\n"
                             + partidos);
        // Only after the write, so that the next Crear works with these settings and not with
        // those of an earlier call in the same test.
        carpeta.Reabrir();
    }

    // May be called repeatedly in one test, as the loop over the settings does. Each call destroys
    // the previous tab, so a reference kept from an earlier call no longer points to a live
    // object. On the first call both pointers are null and the deletes do nothing. The options are
    // created before the tab.
    TFPartidos& Crear()
    {
        delete FPartidos;
        delete FOptions;
        FOptions = new TFOptions();
        FPartidos = new TFPartidos();
        return *FPartidos;
    }

    QString Archivo(const QString& relativo) const { return carpeta.Archivo(relativo); }

    // Stores one side's line-up of a match in a team's folder.
    void GuardarAlineacion(const QString& carpetaEquipo, const QString& partido, const QString& lado,
                           const QByteArray& documento)
    {
        // The folder is a team id or a category name, and the side is the team whose line-up it
        // is: match 705 is stored as Derbis/Matches/Lineup/705_900104.xml. The library looks for
        // that name, so a wrong side means that no match is listed.
        carpeta.Escribir(QStringLiteral("data/Xml/%1/Matches/Lineup/%2_%3.xml").arg(carpetaEquipo, partido, lado),
                         documento);
    }

    // Reads the file into a new grid, so the checks see what was really saved and not what the tab
    // holds in memory. The single starting row is only a placeholder, as the load sizes the grid
    // to the file. The row counts the tests expect thus include a header, if there is one, and the
    // empty last row.
    std::unique_ptr<TIxoStringGrid> TablaDisco(const QString& relativo, int columnas) const
    {
        auto grid = std::make_unique<TIxoStringGrid>(columnas, 1, 0, 0);
        grid->Encryption = false;
        grid->CargarDimensionado(Archivo(relativo));
        return grid;
    }

    // As a member it outlives TearDown, so the tab and the options are deleted while their files
    // are still in place.
    CarpetaProgramaTemporal carpeta;
};

TEST_F(PartidosTest, LaCreacionReparaLasTablasYLasGuarda)
{
    // The club's list ends with two empty rows; the opponents' list has no
    // header row; an opponent is followed three times.
    carpeta.Escribir(QStringLiteral("data/MyMatches.dat"),
                     TablaArchivo(10, {{}, {kClub, "1", "900101", "900102", "2024-03-02", "A - B", "1 - 0", "1"}, {}, {}}));
    carpeta.Escribir(QStringLiteral("data/OpponentMatches.dat"), TablaArchivo(10, {{}}));
    carpeta.Escribir(QStringLiteral("data/Rivals.dat"),
                     TablaArchivo(5, {{"Zeta CF", "900105", "NO"},
                                      {"Alfa CF", "900104"},
                                      {"Zeta CF", "900105", "NO"},
                                      {"Beta CF", "900103"},
                                      {"Zeta CF", "900105", "NO"}}));
    TFPartidos& f = Crear();

    const TIxoStringGrid& mis = f.IxoStringGridMisPartidos->Grid();
    // Four rows went in: header, match and two empty ones. One empty row is dropped and one stays
    // as the spare last row, which makes three.
    ASSERT_EQ(mis.RowCount(), 3);
    EXPECT_EQ(mis.Cells(1, 1), QStringLiteral("1"));
    EXPECT_TRUE(mis.Rows(2) == std::vector<QString>(10));
    EXPECT_EQ(f.IxoStringGridRivalesPartidos.RowCount(), 2);
    const TIxoStringGrid& rivales = f.IxoStringGridRivales;
    // Five rows become four: the three equal Zeta CF entries shrink to one, the names are put in
    // order, and an empty row is added at the end.
    ASSERT_EQ(rivales.RowCount(), 4);
    const char* nombres[] = {"Alfa CF", "Beta CF", "Zeta CF", ""};
    for (int fila = 0; fila < 4; ++fila)
        EXPECT_EQ(rivales.Cells(0, fila), QLatin1String(nombres[fila])) << fila;
    // The third column moved along with its name when the rows were sorted: Zeta CF is now in row
    // 2 and still has its NO.
    EXPECT_EQ(rivales.Cells(2, 2), QStringLiteral("NO"));
    // Headers from the shipped texts; the club's name on top.
    EXPECT_EQ(mis.Cells(4, 0), QStringLiteral(" Date"));
    EXPECT_EQ(mis.Cells(9, 0), QStringLiteral(" Arena"));
    EXPECT_EQ(f.LabelMiEquipo->text(), QStringLiteral("Dornavel Demo FC"));
    // The repaired tables were written back at once.
    EXPECT_EQ(TablaDisco(QStringLiteral("data/MyMatches.dat"), 10)->RowCount(), 3);
    // No call to GuardarDatos was made, so creation alone has to have saved the file.
    EXPECT_EQ(TablaDisco(QStringLiteral("data/Rivals.dat"), 5)->RowCount(), 4);
    // A list holding only the header and the spare row stays as it is.
    EXPECT_EQ(f.IxoStringGridMisPartidosJuveniles->Grid().RowCount(), 2);
}

TEST_F(PartidosTest, UnaTablaIlegibleNoSeSobrescribe)
{
    // Seven cell lines: no whole number of five-column rows.
    const QByteArray danada = "TIxoStringGrid\r\n1\r\n0\r\n0\r\nA\r\n1\r\n\r\n\r\n\r\nB\r\n2\r\n";
    carpeta.Escribir(QStringLiteral("data/MyMatches.dat"), "garbage");
    carpeta.Escribir(QStringLiteral("data/Rivals.dat"), danada);
    // With this line-up in place match 700 could be listed, so the file staying unchanged is due
    // to the unreadable table and not to a missing document.
    GuardarAlineacion(kClub, "700", kClub,
                      Alineacion("700", "2024-03-02 15:00:00", "1", kClub, "Demo", "900102", "Otro", "Campo"));
    TFPartidos& f = Crear();
    EXPECT_FALSE(f.TablaCargada(f.IxoStringGridMisPartidos->Grid()));
    // Four calls that would change or save the tables in normal use. Afterwards both damaged files
    // must still be the same byte for byte.
    f.CompletarListaPartidos(kClub, QStringLiteral("700"), QStringLiteral("1 - 0"), QString());
    f.NuevosRivales();
    f.NombreRival(QStringLiteral("900102"));
    f.GuardarDatos();
    EXPECT_EQ(Leer(Archivo(QStringLiteral("data/MyMatches.dat"))), QByteArray("garbage"));
    EXPECT_EQ(Leer(Archivo(QStringLiteral("data/Rivals.dat"))), danada);
    // The other tables were read and saved as usual.
    EXPECT_TRUE(f.TablaCargada(f.IxoStringGridRivalesPartidos));
}

// A weekly list that is not whole is named by the tab's lasting notice;
// while it is the list chosen, the add and restore controls stay off, and
// they come back for a list that was read. The club's list is cut after its
// second match, its empty last row gone.
TEST_F(PartidosTest, UnaListaSemanalNoEnteraLaNombraElAvisoYNoSeCambia)
{
    // All rows here are complete; what is lacking is the empty row that ends a whole list. That
    // alone makes the list count as cut short, whereas one empty row too many, as in the creation
    // test, is simply repaired.
    const QByteArray cortada =
        TablaArchivo(10, {{"", "", "", "", " Date", " Match", " Result", "", " Type", " Arena"},
                          {kClub, "701", kClub, "900102", "2024-03-09", "A - B", "1 - 0", "1", "League match", "Campo"},
                          {kClub, "700", "900103", kClub, "2024-03-02", "C - A", "0 - 2", "1", "League match", "Otro"}});
    carpeta.Escribir(QStringLiteral("data/MyMatches.dat"), cortada);
    TFPartidos& f = Crear();
    EXPECT_FALSE(f.AvisoTablas->isHidden());
    EXPECT_EQ(f.AvisoTablas->text(),
              QStringLiteral("This table could not be read: data/MyMatches.dat. It is left as it is on disk, and what "
                             "on this tab would change it is turned off. To go on: restore data/MyMatches.dat from a "
                             "backup, or delete it to start its history again; then start Dornavel again."));
    // The club's list is the one chosen at start.
    ASSERT_EQ(f.EditAnadirPartido->text(), kClub);
    for (const QPushButton* boton : {f.BitBtnAnadirPartido, f.BitBtnRestaurarActualizar, f.BitBtnRestaurarBorrar})
        EXPECT_FALSE(boton->isEnabled()) << boton->text().toStdString();
    // The change handler is called directly after the index is set, so the check doesn't depend on
    // a signal having run it. Entry 1 is the youth team's list, which was read normally, and entry
    // 0 the club's.
    f.ComboBoxAnadirPartido->setCurrentIndex(1);
    f.ComboBoxAnadirPartidoChange();
    ASSERT_EQ(f.EditAnadirPartido->text(), kJuveniles);
    for (const QPushButton* boton : {f.BitBtnAnadirPartido, f.BitBtnRestaurarActualizar, f.BitBtnRestaurarBorrar})
        EXPECT_TRUE(boton->isEnabled()) << boton->text().toStdString();
    f.ComboBoxAnadirPartido->setCurrentIndex(0);
    f.ComboBoxAnadirPartidoChange();
    EXPECT_FALSE(f.BitBtnAnadirPartido->isEnabled());

    // A match the download hands to it is not written over its file.
    GuardarAlineacion(kClub, "702", kClub,
                      Alineacion("702", "2024-03-16 15:00:00", "1", kClub, "Demo", "900104", "Otro", "Campo"));
    f.CompletarListaPartidos(kClub, QStringLiteral("702"), QStringLiteral("1 - 0"), QString());
    f.GuardarDatos();
    EXPECT_EQ(Leer(Archivo(QStringLiteral("data/MyMatches.dat"))), cortada);
}

TEST_F(PartidosTest, AjustesDeLaSeccionPartidos)
{
    // An ini fragment and the state expected after creation. Liga2 and Copa4 stand for the group
    // of check boxes stored in this section.
    struct Caso {
        QByteArray ini;
        int orientacion;
        bool liga2;
        bool copa4;
    };
    // A missing key and a bad value differ. Without keys the orientation is 7 and the boxes are
    // ticked. With a key present, the orientation x gives 8, and a box is ticked only by 1, so
    // both an empty Liga2 and Copa4=yes untick it.
    const Caso casos[] = {
        {"", 7, true, true},
        {"Orientacion=8\r\nLiga2=0\r\n", 8, false, true},
        {"Orientacion=x\r\nLiga2=\r\nCopa4=1\r\n", 8, false, true},
        {"Orientacion=7\r\nLiga2=1\r\nCopa4=yes\r\n", 7, true, false},
    };
    for (const Caso& c : casos) {
        Ajustes(c.ini);
        TFPartidos& f = Crear();
        EXPECT_EQ(f.ButtonOrientacionTag, c.orientacion) << c.ini.constData();
        EXPECT_EQ(f.CheckBoxLiga2->isChecked(), c.liga2) << c.ini.constData();
        EXPECT_EQ(f.CheckBoxCopa4->isChecked(), c.copa4) << c.ini.constData();
    }

    // A click turns the pitch and writes the ini to disk with a club set.
    IdEquipo = kClub;
    Ajustes("Orientacion=8\r\n");
    // Assigned once more after the settings are reopened, so whatever that does to the id, the
    // clicks below run with a club set.
    IdEquipo = kClub;
    TFPartidos& f = Crear();
    f.ButtonOrientacion->click();
    // The button switches between two values: 8 becomes 7, and the next click brings back 8. Each
    // check opens the ini anew from disk, so a change held only in memory would not pass.
    EXPECT_EQ(f.ButtonOrientacionTag, 7);
    EXPECT_EQ(IniFile(Archivo(QStringLiteral("Dornavel.ini"))).ReadString(QStringLiteral("Partidos"),
                                                                         QStringLiteral("Orientacion"), QString()),
              QStringLiteral("7"));
    f.ButtonOrientacion->click();
    EXPECT_EQ(IniFile(Archivo(QStringLiteral("Dornavel.ini"))).ReadString(QStringLiteral("Partidos"),
                                                                         QStringLiteral("Orientacion"), QString()),
              QStringLiteral("8"));
    // On a first run (no club) the ini changes in memory only.
    IdEquipo = QStringLiteral("0");
    f.ButtonOrientacion->click();
    // The two checks differ on purpose: IniPrograma is the copy in memory and already has 7, while
    // the file still holds the 8 of the second click.
    EXPECT_EQ(IniPrograma->ReadString(QStringLiteral("Partidos"), QStringLiteral("Orientacion"), QString()),
              QStringLiteral("7"));
    EXPECT_EQ(IniFile(Archivo(QStringLiteral("Dornavel.ini"))).ReadString(QStringLiteral("Partidos"),
                                                                         QStringLiteral("Orientacion"), QString()),
              QStringLiteral("8"));
    // TearDown doesn't reset this global, so the test does it itself.
    IdEquipo.clear();
}

TEST_F(PartidosTest, InterruptoresDelGrafico)
{
    // Only "1" ticks a switch.
    carpeta.Escribir(QStringLiteral("data/MatchesCheck.dat"),
                     TablaArchivo(12, {{"1", "0", "", "x", "1", "1", "1", "1", "1", "1", "1", "1"}}));
    TFPartidos& f = Crear();
    // The boxes come in the order of the table's columns, so box i is compared with cell i of the
    // single row.
    const auto casillas = f.CasillasGrafico();
    const bool esperado[] = {true, false, false, false, true, true, true, true, true, true, true, true};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(casillas[size_t(i)]->isChecked(), esperado[i]) << i;
    // A change by code stores every switch as "1" or "0".
    f.CheckBoxEstrellas->setChecked(true);
    const auto disco = TablaDisco(QStringLiteral("data/MatchesCheck.dat"), 12);
    EXPECT_EQ(disco->Cells(1, 0), QStringLiteral("1"));
    EXPECT_EQ(disco->Cells(3, 0), QStringLiteral("0"));
}

TEST_F(PartidosTest, CadaPartidoVaASuListaUnaVez)
{
    Crear();
    // The club's, the youth team's and an opponent's matches, listed out of
    // date order; one match stored for the club and for the opponent.
    GuardarAlineacion(kClub, "701", kClub,
                      Alineacion("701", "2024-03-02 15:00:00", "1", kClub, "Dornavel Demo FC", "900104", "Alfa CF",
                                 "Estadio de la Demo"));
    GuardarAlineacion(kClub, "702", kClub,
                      Alineacion("702", "2024-03-09 15:00:00", "8", "900110", "Lyon Amis", kClub, "Dornavel Demo FC",
                                 "Stade Ami"));
    GuardarAlineacion(kClub, "700", kClub,
                      Alineacion("700", "2024-02-24 15:00:00", "3", kClub, "Dornavel Demo FC", "900105", "Zeta CF",
                                 "Estadio de la Demo"));
    GuardarAlineacion(kJuveniles, "801", kJuveniles,
                      Alineacion("801", "2024-03-04 10:00:00", "100", kJuveniles, "Cantera Demo", "900302", "Otra",
                                 "Campo"));
    GuardarAlineacion(QStringLiteral("900104"), "701", QStringLiteral("900104"),
                      Alineacion("701", "2024-03-02 15:00:00", "1", kClub, "Dornavel Demo FC", "900104", "Alfa CF",
                                 "Estadio de la Demo"));
    struct Caso {
        const char* equipo;
        const char* partido;
        const char* resultado;
        bool anadido;
    };
    // The order of the cases counts. The fourth repeats the first and is refused as already
    // listed, while the same match 701 is accepted for 900104 because that team's matches go to
    // another list.
    const Caso casos[] = {
        {"900101", "701", "2 - 1", true},  {"900101", "702", "0 - 3", true}, {"900101", "700", "1 - 1", true},
        {"900101", "701", "2 - 1", false}, {"900301", "801", "4 - 0", true}, {"900104", "701", "2 - 1", true},
        // No line-up stored: nothing listed.
        {"900101", "703", "1 - 0", false},
        // Ids that are no digits never reach a path.
        {"../900101", "701", "2 - 1", false}, {"900101", "70/1", "2 - 1", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FPartidos->CompletarListaPartidos(QLatin1String(c.equipo), QLatin1String(c.partido),
                                                    QLatin1String(c.resultado), QString()),
                  c.anadido)
            << c.equipo << " " << c.partido;

    const auto mis = TablaDisco(QStringLiteral("data/MyMatches.dat"), 10);
    // Header, three matches and the empty last row.
    ASSERT_EQ(mis->RowCount(), 5);
    // Handed over as 701, 702, 700 but expected newest first. The date loses its time of day, and
    // the home and away ids keep the order of the match, so 702 has the club in the fourth column.
    // The type is stored both as a number and as its text.
    const std::vector<QString> esperadas[] = {
        {"900101", "702", "900110", "900101", "2024-03-09", "Lyon Amis - Dornavel Demo FC", "0 - 3", "8",
         "International friendly (normal rules)", "Stade Ami"},
        {"900101", "701", "900101", "900104", "2024-03-02", "Dornavel Demo FC - Alfa CF", "2 - 1", "1", "League match",
         "Estadio de la Demo"},
        {"900101", "700", "900101", "900105", "2024-02-24", "Dornavel Demo FC - Zeta CF", "1 - 1", "3",
         "Cup match", "Estadio de la Demo"},
        std::vector<QString>(10),
    };
    // Row 0 is the header, so expected entry i belongs to row i + 1.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(mis->Rows(i + 1) == esperadas[i]) << i + 1 << " " << mis->Cells(8, i + 1).toStdString();
    const auto juveniles = TablaDisco(QStringLiteral("data/MyMatchesYouth.dat"), 10);
    ASSERT_EQ(juveniles->RowCount(), 3);
    EXPECT_EQ(juveniles->Cells(1, 1), QStringLiteral("801"));
    const auto rivales = TablaDisco(QStringLiteral("data/OpponentMatches.dat"), 10);
    ASSERT_EQ(rivales->RowCount(), 3);
    // In the opponents' list the first column tells whose match it is, since one table serves all
    // the opponents.
    EXPECT_EQ(rivales->Cells(0, 1), QStringLiteral("900104"));
    EXPECT_EQ(rivales->Cells(1, 1), QStringLiteral("701"));
}

TEST_F(PartidosTest, UnPartidoDeCategoriaSeListaDesdeElLocal)
{
    Crear();
    const QString categoria = QStringLiteral("Derbis");
    carpeta.Escribir(QStringLiteral("data/Xml/Derbis/Matches/Details/705.xml"),
                     Detalles("705", "2024-01-13 15:00:00", "900104", "900105"));
    // Stored under the home team's id, because a category is no team and the match is looked up
    // from its home side.
    GuardarAlineacion(categoria, "705", QStringLiteral("900104"),
                      Alineacion("705", "2024-01-13 15:00:00", "1", "900104", "Alfa CF", "900105", "Zeta CF", "Alfa Park"));
    EXPECT_TRUE(FPartidos->CompletarListaPartidos(categoria, QStringLiteral("705"), QStringLiteral("3 - 3"),
                                                  QStringLiteral("Gran partido ")));
    // A category name that would leave its folder is refused.
    EXPECT_FALSE(FPartidos->CompletarListaPartidos(QStringLiteral(".."), QStringLiteral("705"), QStringLiteral("3 - 3"),
                                                   QStringLiteral("x")));
    const auto tabla = TablaDisco(QStringLiteral("data/CategoryMatches.dat"), 10);
    // The last row is the empty one, so the match is expected just before it. Counting from the
    // end keeps the check independent of how many rows the stock table brings.
    const int fila = tabla->RowCount() - 2;
    EXPECT_EQ(tabla->Cells(0, fila), categoria);
    EXPECT_EQ(tabla->Cells(2, fila), QStringLiteral("900104"));
    // In this table the fourth column holds the note and not the visitor's id; the note keeps its
    // trailing space.
    EXPECT_EQ(tabla->Cells(3, fila), QStringLiteral("Gran partido "));
    EXPECT_EQ(tabla->Cells(5, fila), QStringLiteral("Alfa CF - Zeta CF"));
}

TEST_F(PartidosTest, MoralYConfianzaUnaVezPorPartido)
{
    Crear();
    carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Details/701.xml"),
                     Detalles("701", "2024-03-02 15:00:00", kClub, "900104"));
    carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Details/702.xml"),
                     Detalles("702", "2024-03-09 15:00:00", "900110", kClub));
    // Both values are read from globals at the moment of the call. Morale is raised to 7 before
    // match 702, so its row gets 7 while the row of 701 must keep 6; confidence stays at 4 for
    // both.
    MoralEquipo = QStringLiteral("6");
    ConfianzaEquipo = QStringLiteral("4");
    EXPECT_TRUE(FPartidos->CompletarPartidosOtrosDatos(kClub, QStringLiteral("701")));
    EXPECT_FALSE(FPartidos->CompletarPartidosOtrosDatos(kClub, QStringLiteral("701")));
    MoralEquipo = QStringLiteral("7");
    EXPECT_TRUE(FPartidos->CompletarPartidosOtrosDatos(kClub, QStringLiteral("702")));
    // No details stored: no row.
    EXPECT_FALSE(FPartidos->CompletarPartidosOtrosDatos(kClub, QStringLiteral("703")));
    const auto tabla = TablaDisco(QStringLiteral("data/MatchesOtherData.dat"), 10);
    // This table has no header: two matches and the empty last row make three, with the newer
    // match in row 0.
    ASSERT_EQ(tabla->RowCount(), 3);
    const std::vector<QString> nuevo = {"2024-03-09", "702", "900110", "900101", "7", "4", "", "", "", ""};
    const std::vector<QString> viejo = {"2024-03-02", "701", "900101", "900104", "6", "4", "", "", "", ""};
    EXPECT_TRUE(tabla->Rows(0) == nuevo);
    EXPECT_TRUE(tabla->Rows(1) == viejo);
}

TEST_F(PartidosTest, RivalesDeLaLigaYSusNombres)
{
    carpeta.Escribir(QStringLiteral("data/Rivals.dat"), TablaArchivo(5, {{"Alfa CF", "900104", "NO"}, {}}));
    // Of the four teams only 900105 is to be added: 900101 is the club itself, 900104 is already
    // followed, and the last has no id.
    carpeta.Escribir(QStringLiteral("data/Xml/leagueDetails.xml"),
                     "<HattrickData><FileName>leaguedetails.xml</FileName>"
                     "<Team><TeamID>900101</TeamID><TeamName>Dornavel Demo FC</TeamName></Team>"
                     "<Team><TeamID>900104</TeamID><TeamName>Alfa CF</TeamName></Team>"
                     "<Team><TeamID>900105</TeamID><TeamName>Zeta CF</TeamName></Team>"
                     "<Team><TeamName>Sin id</TeamName></Team></HattrickData>");
    TFPartidos& f = Crear();
    f.NuevosRivales();
    // The second call must add nothing, so the count stays at three: Alfa CF, Zeta CF and the
    // empty row.
    f.NuevosRivales();
    const TIxoStringGrid& rivales = f.IxoStringGridRivales;
    ASSERT_EQ(rivales.RowCount(), 3);
    EXPECT_EQ(rivales.Cells(1, 1), QStringLiteral("900105"));
    EXPECT_EQ(rivales.Cells(0, 1), QStringLiteral("Zeta CF"));
    // A new opponent starts with this cell empty; only the row that came from the file has NO.
    EXPECT_EQ(rivales.Cells(2, 1), QString());
    // Not saved yet; the name refresh saves.
    EXPECT_EQ(TablaDisco(QStringLiteral("data/Rivals.dat"), 5)->RowCount(), 2);
    carpeta.Escribir(QStringLiteral("data/Xml/900104/matches.xml"),
                     "<HattrickData><Team><TeamID>900104</TeamID><TeamName>Alfa Club</TeamName></Team></HattrickData>");
    // The new name is taken from the opponent's own matches document and replaces only the name
    // cell, so NO stays. The save writes the whole table, which also brings the 900105 row added
    // earlier to disk.
    f.NombreRival(QStringLiteral("900104"));
    const auto disco = TablaDisco(QStringLiteral("data/Rivals.dat"), 5);
    ASSERT_EQ(disco->RowCount(), 3);
    EXPECT_EQ(disco->Cells(0, 0), QStringLiteral("Alfa Club"));
    EXPECT_EQ(disco->Cells(2, 0), QStringLiteral("NO"));
    EXPECT_EQ(disco->Cells(1, 1), QStringLiteral("900105"));
}

} // namespace
