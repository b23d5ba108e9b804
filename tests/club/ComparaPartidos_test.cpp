// The match comparison of two teams without a window: a side's match list,
// its ratings sheet from stored match documents of both generations, the
// stars of the field players, and the differences and duels of two sheets.
// Expected values are worked out by hand from the documents.

#include "club/ComparaPartidos.h"

#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "platform/DecimalSeparator.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The fixture macro has to expand to a string literal, because it is joined to the rest of the
// path at compile time. The path ends in a slash, so names are appended to it directly.
const QString kReales = QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/");

// A file that cannot be opened gives a null array, and Guardar writes nothing for a null array. A
// missing fixture therefore shows up as empty cells in the expectations, not as a read error.
QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the ratings sheet of one side. In these tests column 1 holds the texts, column 2 the
// values, and column 3 receives the differences to the other side.
TIxoStringGrid Hoja()
{
    TIxoStringGrid g(FilaCompara::Columnas, FilaCompara::Filas, 0, 0);
    g.Encryption = false;
    return g;
}

// The field has 3 columns by 5 rows. The duels land in rows 1 to 3: column 0 is team 1's defence,
// column 1 the midfield in the middle row, and column 2 team 1's attack.
TIxoStringGrid Campo()
{
    TIxoStringGrid g(3, 5, 0, 0);
    g.Encryption = false;
    return g;
}

// A sheet with a rating sum and every sector at the same value, as the
// ratings step writes them (one digit behind two blanks).
TIxoStringGrid HojaCon(const QString& suma, const QString& sectores)
{
    TIxoStringGrid g = Hoja();
    // Only the sum is padded here, so "100" becomes "  100", the same form a real sheet gives ("
    // 266"). The sectors are written as given, so callers pass their own blanks, as in "  5".
    g.SetCells(2, FilaCompara::Suma, QStringLiteral("  ") + suma);
    for (int fila : {FilaCompara::Medio, FilaCompara::DerDef, FilaCompara::CenDef, FilaCompara::IzqDef,
                     FilaCompara::DerAt, FilaCompara::CenAt, FilaCompara::IzqAt})
        g.SetCells(2, fila, sectores);
    return g;
}

// The arguments run id, role, stars. All three stay text as in the document, so a test can also
// pass an empty role.
TJugadorGuardado Jugador(const char* id, const char* rol, const char* estrellas)
{
    TJugadorGuardado j;
    j.Id = QLatin1String(id);
    j.Rol = QLatin1String(rol);
    j.Estrellas = QLatin1String(estrellas);
    return j;
}

// The decimal separator and the match store outlive a single test, so they are set before each one
// and reset after it. The program folder is a member and is new for each test, because googletest
// builds a new fixture object every time.
class ComparaPartidosTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Star sums are written with the current separator, so expected texts such as "28.5" hold
        // only while it is fixed to a point.
        FijarSeparadorDecimal(QLatin1Char('.'));
        carpeta.UsarIdiomaDistribuido();
        // The store is one shared instance. Emptying it keeps documents read by an earlier test
        // from answering for files of the same team and match in this one.
        TPartidosGuardados::Instancia().Vaciar();
    }
    void TearDown() override
    {
        // The null character replaces the fixed point, so that tests outside this fixture do not
        // inherit it.
        FijarSeparadorDecimal(QChar());
        TPartidosGuardados::Instancia().Vaciar();
    }
    // Stores a match's details and a side's line-up as the download does.
    void Guardar(const QString& equipo, const QString& partido, const QByteArray& detalles,
                 const QByteArray& alineacion)
    {
        // The check is for null, not for empty: a null array means that the match has no such
        // document, and no file is created.
        if (!detalles.isNull())
            carpeta.Escribir(QStringLiteral("data/Xml/%1/Matches/Details/%2.xml").arg(equipo, partido), detalles);
        // The line-up carries the team in its folder and again in its name, for example
        // 826235/Matches/Lineup/52282171_826235.xml. The details carry it in the folder only, so a
        // match stored for both clubs takes two detail files.
        if (!alineacion.isNull())
            carpeta.Escribir(QStringLiteral("data/Xml/%1/Matches/Lineup/%2_%1.xml").arg(equipo, partido), alineacion);
    }
    // Today's match (details 3.1, line-up 2.1 of the home club 113143) and
    // an old one (details 2.5, line-up 1.8 of the home club 826235).
    void GuardarReales()
    {
        Guardar(QStringLiteral("113143"), QStringLiteral("685860616"),
                Leer(kReales + QStringLiteral("pychpp/matchdetails_version-3.1_matchEvents-True_matchID-685860616.xml")),
                Leer(kReales + QStringLiteral("pychpp/matchlineup_version-2.1_matchID-685860616_teamID-113143.xml")));
        Guardar(QStringLiteral("826235"), QStringLiteral("52282171"),
                Leer(kReales + QStringLiteral("scoreboard/models/match/matchdetails.xml")),
                Leer(kReales + QStringLiteral("scoreboard/models/match/matchlineup.xml")));
    }

    CarpetaProgramaTemporal carpeta;
};

} // namespace

TEST_F(ComparaPartidosTest, DiferenciasYDuelosDeDosHojas)
{
    // Midfield of team 1 against midfield of team 2, every other sector 5.
    const struct {
        const char* medio1;
        const char* medio2;
        // The padding depends on sign and length: zero has three blanks, a single digit has one
        // blank after a gain and two after a loss, and two digits have none.
        const char* diferencia1;
        const char* diferencia2;
        // The percentage is the stronger side's share, cut to a whole number, so it does not drop
        // below 50. A leading blank marks team 2 as the stronger: 12 against 4 gives "75%", 4
        // against 12 gives " 75%".
        const char* campo;
    } casos[] = {
        {"10", "10", "   0", "   0", "50%"},
        {"12", "  4", " +8", "  -8", "75%"},
        {"  4", "12", "  -8", " +8", " 75%"},
        {"30", "  7", "+23", "-23", "81%"},  // 3000 / 37 = 81.08
        {"  9", "10", "  -1", " +1", " 52%"}, // 1000 / 19 = 52.6, cut
    };
    for (const auto& c : casos) {
        // The std::string in the middle is what makes the chain compile, since two plain character
        // pointers cannot be added.
        SCOPED_TRACE(c.medio1 + std::string(" / ") + c.medio2);
        // Both sheets are built anew for each case because the comparison writes its differences
        // into them.
        TIxoStringGrid uno = HojaCon(QStringLiteral("100"), QStringLiteral("  5"));
        TIxoStringGrid dos = HojaCon(QStringLiteral("100"), QStringLiteral("  5"));
        uno.SetCells(2, FilaCompara::Medio, QLatin1String(c.medio1));
        dos.SetCells(2, FilaCompara::Medio, QLatin1String(c.medio2));
        TIxoStringGrid campo = Campo();
        ASSERT_TRUE(ComparativaPartidos(uno, dos, campo));
        EXPECT_EQ(uno.Cells(3, FilaCompara::Medio), QLatin1String(c.diferencia1));
        EXPECT_EQ(dos.Cells(3, FilaCompara::Medio), QLatin1String(c.diferencia2));
        EXPECT_EQ(campo.Cells(1, 2), QLatin1String(c.campo));
        // Equal sums and equal other sectors.
        EXPECT_EQ(uno.Cells(3, FilaCompara::Suma), QStringLiteral("   0"));
        // 5 against 5 is 500 / 10, and an even duel is written without the leading blank.
        EXPECT_EQ(campo.Cells(0, 1), QStringLiteral("50%"));
        EXPECT_EQ(campo.Cells(0, 0), QString()) << "cells outside the duels stay empty";
    }
}

// The sectors are compared crosswise, because one team's right defence meets the other's left
// attack. Each pair gets different values here, so comparing sectors of the same name would give
// other numbers.
TEST_F(ComparaPartidosTest, CadaDefensaFrenteAlAtaqueQueLaEncara)
{
    TIxoStringGrid uno = HojaCon(QStringLiteral("100"), QStringLiteral("  5"));
    TIxoStringGrid dos = HojaCon(QStringLiteral("120"), QStringLiteral("  5"));
    uno.SetCells(2, FilaCompara::DerDef, QStringLiteral("20"));   // against team 2's left attack
    dos.SetCells(2, FilaCompara::IzqAt, QStringLiteral("  5"));
    uno.SetCells(2, FilaCompara::IzqAt, QStringLiteral("  3"));   // against team 2's right defence
    dos.SetCells(2, FilaCompara::DerDef, QStringLiteral("  9"));
    uno.SetCells(2, FilaCompara::CenDef, QStringLiteral("abc"));  // no number: the pair is left out
    dos.SetCells(2, FilaCompara::CenAt, QStringLiteral("  3"));
    TIxoStringGrid campo = Campo();
    ASSERT_TRUE(ComparativaPartidos(uno, dos, campo));
    EXPECT_EQ(uno.Cells(3, FilaCompara::Suma), QStringLiteral("-20"));
    EXPECT_EQ(dos.Cells(3, FilaCompara::Suma), QStringLiteral("+20"));
    EXPECT_EQ(uno.Cells(3, FilaCompara::DerDef), QStringLiteral("+15"));
    EXPECT_EQ(dos.Cells(3, FilaCompara::IzqAt), QStringLiteral("-15"));
    EXPECT_EQ(uno.Cells(3, FilaCompara::IzqAt), QStringLiteral("  -6"));
    EXPECT_EQ(dos.Cells(3, FilaCompara::DerDef), QStringLiteral(" +6"));
    // Both cells of the pair stay empty, although team 2's central attack of 3 is a number: a
    // difference needs both values. The percentage of the same duel is still written.
    EXPECT_EQ(uno.Cells(3, FilaCompara::CenDef), QString());
    EXPECT_EQ(dos.Cells(3, FilaCompara::CenAt), QString());
    // Team 1 defends on the left: its right defence at the bottom; attacks
    // on the right: its left attack at the top.
    EXPECT_EQ(campo.Cells(0, 3), QStringLiteral("80%"));  // 2000 / 25
    EXPECT_EQ(campo.Cells(2, 1), QStringLiteral(" 75%")); // 900 / 12
    EXPECT_EQ(campo.Cells(0, 2), QStringLiteral(" 75%")) << "a cell without a number counts as 1: 300 / 4";
}

// The first comparison succeeds and fills the sheets and the field. The second must then remove
// those results, not merely return false.
TEST_F(ComparaPartidosTest, UnLadoSinSumaNoSeCompara)
{
    TIxoStringGrid uno = HojaCon(QStringLiteral("100"), QStringLiteral("  5"));
    TIxoStringGrid dos = HojaCon(QStringLiteral("90"), QStringLiteral("  4"));
    TIxoStringGrid campo = Campo();
    ASSERT_TRUE(ComparativaPartidos(uno, dos, campo));
    // The second side now shows a match without details.
    LimpiarCalificacionesEquipo(dos);
    // Without a sum on one side there is no comparison, and the side that still has its ratings
    // loses its differences too.
    EXPECT_FALSE(ComparativaPartidos(uno, dos, campo));
    // The walk also takes in the rows between the sectors, so a leftover anywhere in this stretch
    // of column 3 is found.
    for (int fila = FilaCompara::Suma; fila <= FilaCompara::IzqAt; ++fila)
        EXPECT_EQ(uno.Cells(3, fila), QString()) << fila;
    for (int fila = 0; fila < 5; ++fila)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(campo.Cells(col, fila), QString());
}

// A player counts once, by the role he holds on the field. Entries for set pieces, captain, bench
// or an empty role add nothing, and an entry in role 19 also cancels the same player's entry in a
// field role.
TEST_F(ComparaPartidosTest, EstrellasDeLosJugadoresDeCampo)
{
    TAlineacionGuardada a;
    a.Jugadores = {Jugador("1", "100", "3.5"),  Jugador("2", "101", "2"),
                   Jugador("3", "105", "4.5"),  Jugador("3", "19", "4.5"),   // replaced: left out
                   Jugador("1", "17", "3.5"),   Jugador("1", "18", "3.5"),   // set pieces, captain
                   Jugador("4", "5", "1.5"),    Jugador("5", "114", "0.5"),  // old role; substitute
                   Jugador("6", "", "9"),       Jugador("7", "120", "1")};    // no role; extra bench
    // 3.5 + 2 + 1.5, from players 1, 2 and 4. Counting the replaced player 3 would give 11.5.
    EXPECT_DOUBLE_EQ(SumaEstrellasCampo(a), 7.0);

    // Today's line-up lists the final eleven in their roles and the three
    // players they replaced in roles 19 to 21 only: the eleven count,
    // 7 + 3.5 + 7.5 + 5 + 4.5 + 8 + 4.5 + 8 + 5.5 + 8.5 + 8.
    const PAlineacion hoy = TPartidosGuardados::Instancia().AlineacionDeArchivo(
        kReales + QStringLiteral("pychpp/matchlineup_version-2.1_matchID-685860616_teamID-113143.xml"));
    // The pointer is tested first because the next line dereferences it, and a line-up flagged as
    // unreadable would have no meaningful stars.
    ASSERT_TRUE(hoy && !hoy->Ilegible);
    EXPECT_DOUBLE_EQ(SumaEstrellasCampo(*hoy), 70.0);
    // The old one: seven players of 2.5, three of 3 and one of 2.
    const PAlineacion antigua = TPartidosGuardados::Instancia().AlineacionDeArchivo(
        kReales + QStringLiteral("scoreboard/models/match/matchlineup.xml"));
    ASSERT_TRUE(antigua && !antigua->Ilegible);
    EXPECT_DOUBLE_EQ(SumaEstrellasCampo(*antigua), 28.5);
}

TEST_F(ComparaPartidosTest, HojasDePartidosRealesDeAmbasGeneraciones)
{
    GuardarReales();
    TIxoStringGrid hoy = Hoja();
    CompletarCalificacionesEquipo(hoy, QStringLiteral("113143"), QStringLiteral("685860616"), 0,
                                  QStringLiteral("HatStats"));
    // Each pair is column, then row. The list runs parallel to the expected texts below and sets
    // the length of the loop, so an entry added here needs its text at the same position there.
    const std::pair<int, int> celdas[] = {{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 5}, {0, 6},
                                          {1, 6}, {2, 6}, {1, 8}, {2, 8}, {2, 10}, {2, 16}, {0, 16}};
    const QString esperadoHoy[] = {"Tactic",      "Attack on wings", "3-5-2", "Tactic skill", "supernatural",
                                   "70",          "Rating",          "HatStats",
                                   "  266", // 3 x 26 + 41 + 46 + 29 + 20 + 30 + 22
                                   "solid (low)", "26",              "41",    "22",           "Left attack"};
    for (size_t i = 0; i < std::size(celdas); ++i)
        EXPECT_EQ(hoy.Cells(celdas[i].first, celdas[i].second), esperadoHoy[i]) << i;

    TIxoStringGrid antigua = Hoja();
    CompletarCalificacionesEquipo(antigua, QStringLiteral("826235"), QStringLiteral("52282171"), 0,
                                  QStringLiteral("HatStats"));
    EXPECT_EQ(antigua.Cells(1, 1), QStringLiteral("Normal"));
    EXPECT_EQ(antigua.Cells(2, 1), QStringLiteral("3-5-2"));
    EXPECT_EQ(antigua.Cells(2, 5), QStringLiteral("28.5"));
    EXPECT_EQ(antigua.Cells(2, 6), QStringLiteral("  112")); // 3 x 8 + 21 + 20 + 16 + 9 + 11 + 11
    EXPECT_EQ(antigua.Cells(2, 8), QStringLiteral("  8"));
    // The level names advance every four points: 8 is the fourth step of 5 to 8, hence "very
    // high", and 26 in today's match is the second step of 25 to 28, hence "low".
    EXPECT_EQ(antigua.Cells(1, 8), QStringLiteral("wretched (very high)"));
    {
        // With a comma for decimals the document's stars still read, and
        // the sum is written the system's way.
        FijarSeparadorDecimal(QLatin1Char(','));
        // A sheet of its own keeps the comma out of the one that is compared further down.
        TIxoStringGrid coma = Hoja();
        CompletarCalificacionesEquipo(coma, QStringLiteral("826235"), QStringLiteral("52282171"), 0, QString());
        EXPECT_EQ(coma.Cells(2, 5), QStringLiteral("28,5"));
        FijarSeparadorDecimal(QLatin1Char('.'));
    }

    // The old match against today's.
    TIxoStringGrid campo = Campo();
    ASSERT_TRUE(ComparativaPartidos(antigua, hoy, campo));
    // 112 - 266. The old match is passed first, so it is team 1 and takes the negative side.
    EXPECT_EQ(antigua.Cells(3, 6), QStringLiteral("-154"));
    EXPECT_EQ(hoy.Cells(3, 6), QStringLiteral("+154"));
    // 8 - 26 in midfield.
    EXPECT_EQ(antigua.Cells(3, 8), QStringLiteral("-18"));
    EXPECT_EQ(antigua.Cells(3, 10), QStringLiteral("  -1")); // right defence 21 against left attack 22
    EXPECT_EQ(hoy.Cells(3, 16), QStringLiteral(" +1"));
    EXPECT_EQ(campo.Cells(1, 2), QStringLiteral(" 76%"));    // 2600 / 34
    EXPECT_EQ(campo.Cells(2, 2), QStringLiteral(" 80%"));    // central attack 11 against 46: 4600 / 57

    // The away club of today's match, stored without its line-up: its side
    // of the details alone; playing creatively with skill 12 shows the
    // skill ("not available" is for skill 1 only).
    Guardar(QStringLiteral("112907"), QStringLiteral("685860616"),
            Leer(kReales + QStringLiteral("pychpp/matchdetails_version-3.1_matchEvents-True_matchID-685860616.xml")),
            QByteArray());
    TIxoStringGrid visitante = Hoja();
    CompletarCalificacionesEquipo(visitante, QStringLiteral("112907"), QStringLiteral("685860616"), 0, QString());
    EXPECT_EQ(visitante.Cells(1, 1), QStringLiteral("Play creatively"));
    EXPECT_EQ(visitante.Cells(1, 2), QStringLiteral("magnificent"));
    EXPECT_EQ(visitante.Cells(2, 8), QStringLiteral("14"));
    // The sum is worked out even though no rating name was passed.
    EXPECT_EQ(visitante.Cells(2, 6), QStringLiteral("  185")); // 3 x 14 + 28 + 32 + 25 + 16 + 26 + 16
    // The stars come from the line-up alone, so without one the cell stays empty instead of
    // showing 0.
    EXPECT_EQ(visitante.Cells(2, 5), QString());
    EXPECT_EQ(visitante.Cells(2, 1), QString()) << "the formation comes with the line-up";
}

// The two documents fail independently: the stars depend on the line-up, while the sum, the tactic
// and the midfield depend on the details. Damage to one must leave the cells of the other filled.
TEST_F(ComparaPartidosTest, DocumentosDanadosOIncompletos)
{
    const QByteArray detalles = Leer(kReales + QStringLiteral("scoreboard/models/match/matchdetails.xml"));
    const QByteArray alineacion = Leer(kReales + QStringLiteral("scoreboard/models/match/matchlineup.xml"));
    QByteArray estrellaMala = alineacion;
    // One unreadable star empties the whole sum. Skipping that player would show 26.5, a
    // believable but wrong figure.
    estrellaMala.replace("<RatingStars>2</RatingStars>", "<RatingStars>dos</RatingStars>");
    QByteArray tacticaMala = detalles;
    // The tactic's name is still shown in this case, but the sum and the sectors are not.
    tacticaMala.replace("<TacticSkill>0</TacticSkill>", "<TacticSkill>x</TacticSkill>");
    const struct {
        const char* caso;
        QByteArray detalles;
        QByteArray alineacion;
        const char* estrellas;
        const char* suma;
        const char* tactica;
        const char* medio;
    } casos[] = {
        {"details cut short", detalles.left(detalles.size() / 2), alineacion, "28.5", "", "", ""},
        {"line-up cut short", detalles, alineacion.left(900), "", "  112", "Normal", "  8"},
        {"a star that is no number", detalles, estrellaMala, "", "  112", "Normal", "  8"},
        {"a tactic skill that is no number", tacticaMala, alineacion, "28.5", "", "Normal", ""},
        {"no details", QByteArray(), alineacion, "28.5", "", "", ""},
        {"no documents", QByteArray(), QByteArray(), "", "", "", ""},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case gets its own match number, 52282172 to 52282177. With a shared number, the
        // cases that store nothing would find the files of the case before.
        const QString partido = QString::number(52282171 + ++n);
        Guardar(QStringLiteral("826235"), partido, c.detalles, c.alineacion);
        TIxoStringGrid hoja = Hoja();
        // What a previous match put there goes.
        hoja.SetCells(2, FilaCompara::Suma, QStringLiteral("  999"));
        CompletarCalificacionesEquipo(hoja, QStringLiteral("826235"), partido, 0, QStringLiteral("HatStats"));
        EXPECT_EQ(hoja.Cells(2, FilaCompara::Estrellas), QLatin1String(c.estrellas));
        EXPECT_EQ(hoja.Cells(2, FilaCompara::Suma), QLatin1String(c.suma));
        EXPECT_EQ(hoja.Cells(1, FilaCompara::Tactica), QLatin1String(c.tactica));
        EXPECT_EQ(hoja.Cells(2, FilaCompara::Medio), QLatin1String(c.medio));
    }
    // Ids that are no plain digits read nothing.
    TIxoStringGrid hoja = Hoja();
    // The match number is that of the first case, whose stars read 28.5 under the plain team id.
    // The ids become parts of file paths, which is why only digits are accepted.
    CompletarCalificacionesEquipo(hoja, QStringLiteral("../826235"), QStringLiteral("52282172"), 0, QString());
    EXPECT_EQ(hoja.Cells(2, FilaCompara::Estrellas), QString());
}

TEST_F(ComparaPartidosTest, ListaDePartidosYEquipoElegido)
{
    TIxoStringGrid fuente(10, 1, 0, 1);
    fuente.Encryption = false;
    const char* filas[][5] = {{"", "", "", "", "Date"},
                              {"900150", "3", "900150", "900101", "2024-02-10"},
                              {"900151", "4", "900151", "900101", "2024-02-17"},
                              {"900150", "5", "900101", "900150", "2024-03-02"},
                              {"900150", "6", "900150", "900152", "2023-12-30"}};
    // One row more than the data, because these lists end in an empty row.
    fuente.SetRowCount(int(std::size(filas)) + 1);
    for (int r = 0; r < int(std::size(filas)); ++r)
        for (int c = 0; c < 5; ++c)
            fuente.SetCells(c, r, QLatin1String(filas[r][c]));
    // A mark in the last column of match 5, to show that the copy goes beyond the five columns
    // filled above.
    fuente.SetCells(9, 3, QStringLiteral("Arena"));

    TIxoStringGrid lista(10, 4, 0, 1);
    lista.Encryption = false;
    lista.SetCells(4, 0, QStringLiteral("Date"));
    // A leftover of an earlier team, which the new list has to overwrite.
    lista.SetCells(0, 1, QStringLiteral("old"));
    CompletarPartidosEquipo(lista, fuente, QStringLiteral("900150"));
    // The header, the three matches of 900150 and the empty row. The matches come newest first, 5,
    // 3, 6, although the source has them as 3, 5, 6, and match 4 of the other team is left out.
    ASSERT_EQ(lista.RowCount(), 5);
    EXPECT_EQ(lista.Cells(4, 0), QStringLiteral("Date")) << "the header stays";
    EXPECT_EQ(lista.Cells(1, 1), QStringLiteral("5"));
    EXPECT_EQ(lista.Cells(9, 1), QStringLiteral("Arena")) << "all ten columns are copied";
    EXPECT_EQ(lista.Cells(1, 2), QStringLiteral("3"));
    EXPECT_EQ(lista.Cells(1, 3), QStringLiteral("6"));
    EXPECT_EQ(lista.Cells(0, 4), QString()) << "the empty row stays last";

    CompletarPartidosEquipo(lista, fuente, QStringLiteral("900199"));
    // A team without matches leaves the header and one empty row; the three rows of the previous
    // team are gone.
    ASSERT_EQ(lista.RowCount(), 2);
    EXPECT_EQ(lista.Cells(0, 1), QString());

    TIxoStringGrid rivales(5, 3, 0, 0);
    rivales.Encryption = false;
    rivales.SetCells(0, 0, QStringLiteral("Club Lejano"));
    rivales.SetCells(1, 0, QStringLiteral("900160"));
    // A rival with the same name as the own club but another id, so that the lookup has to choose
    // between the two.
    rivales.SetCells(0, 1, QStringLiteral("Dornavel Demo FC"));
    rivales.SetCells(1, 1, QStringLiteral("900999"));
    const QString club = QStringLiteral("Dornavel Demo FC");
    EXPECT_EQ(IdEquipoElegido(QStringLiteral("Club Lejano"), rivales, club, QStringLiteral("900101")),
              QStringLiteral("900160"));
    // The own club goes before the list: its name gives 900101, not the 900999 of the rival of
    // that name.
    EXPECT_EQ(IdEquipoElegido(club, rivales, club, QStringLiteral("900101")), QStringLiteral("900101"));
    // A name found nowhere gives an empty id rather than falling back to the own club's.
    EXPECT_EQ(IdEquipoElegido(QStringLiteral("Nadie"), rivales, club, QStringLiteral("900101")), QString());
    EXPECT_EQ(IdEquipoElegido(QString(), rivales, club, QStringLiteral("900101")), QString());
}
