// What the Team tab keeps week after week, without a window: the club's
// weekly tables with their filler weeks (across a season change), the
// output rows of a match, the sales summary, the squad totals, the fans'
// matches, the injury history and the evolution over stored snapshots.

#include "history/HistorialEquipo.h"

#include "foundation/UGlobal.h"
#include "platform/DecimalSeparator.h"
#include "platform/XmlDocument.h"
#include "squad/ApoyoEquipo.h"
#include "squad/UEquipo.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The calendar of these tests: one date per week around the change from
// season 99 to season 100.
QString Semana(const QString& fecha)
{
    // The keys stand in date order and the season turns after week 16: 2027-12-08 is 99-16 and
    // 2027-12-15 is 100-01. A new test that needs the week of another date has to add it here
    // first.
    static const QMap<QString, QString> semanas = {
        {"2027-12-01", "99-15"}, {"2027-12-08", "99-16"}, {"2027-12-15", "100-01"}, {"2027-12-22", "100-02"}};
    // The first ten characters are the plain date, so a stored time or a trailing "_" does not
    // matter: "2027-12-15 19:30:00" gives 100-01 and "2027-12-08_" gives 99-16.
    const QString semana = semanas.value(fecha.left(10));
    // A date outside the table throws instead of giving an empty week. The TSI page tests hold
    // dates such as 2027-12-02 that are not listed, and still expect their rows.
    if (semana.isEmpty())
        throw EConvertError(QStringLiteral("no date"));
    return semana;
}

// Builds a table the way the tests expect it stored: row 0 is an empty header, the given rows
// follow from row 1, and one blank row closes it. One given row therefore makes a table of three.
TIxoStringGrid Tabla(int columnas, std::initializer_list<QStringList> filas)
{
    TIxoStringGrid tabla(columnas, int(filas.size()) + 2, 0, 1);
    tabla.BlanksDown = true;
    int r = 1;
    for (const QStringList& fila : filas) {
        // A row may give fewer cells than the table has columns; the rest stay empty, as in the
        // five-column record table that gets two cells a row.
        for (int c = 0; c < fila.size(); ++c)
            tabla.SetCells(c, r, fila[c]);
        ++r;
    }
    return tabla;
}

// Reads the table back as lists of texts for one comparison. The closing blank row is included, so
// an expected list has to end with it; tables without a header pass 0 as the first row.
QList<QStringList> Filas(const TIxoStringGrid& tabla, int desde = 1)
{
    QList<QStringList> filas;
    for (int r = desde; r < tabla.RowCount(); ++r) {
        QStringList fila;
        for (int c = 0; c < tabla.ColCount(); ++c)
            fila << tabla.Cells(c, r);
        filas << fila;
    }
    return filas;
}

// The closing blank row of a four-column table. Each expected result of the weekly cases ends with
// it, so a case also fails if the blank row is lost or doubled.
const QStringList kBlanca4{"", "", "", ""};

// One call of AnadirValorSemanal: the rows before it, the date and value handed in, and the rows
// expected after it, newest first in both lists.
struct CasoSemanal {
    const char* nombre;
    // An initializer_list only points at its rows. They live as long as the casos array, because
    // that array is brace-initialised where it is declared; a case copied to somewhere that
    // outlives the array would point at rows that are gone.
    std::initializer_list<QStringList> antes;
    const char* fecha;
    const char* valor;
    // True asks for the treatment of member counts, whose texts are grouped and padded: "1234" is
    // stored as "     1 234". With false the value is stored as it came.
    bool miembros;
    QList<QStringList> despues;
};

TEST(TablasSemanales, RellenoDeSemanaYNuevosValores)
{
    // A filler row repeats the last value with change "0" and carries the date of the entry it
    // repeats plus "_". In the second case, 99-16 is followed by a value for 100-02, so 100-01
    // gets "2027-12-08_" and value 5, and the new row gets 7 and "+2". The "_" also marks the
    // first entry of an empty table and a second value of one day, there on their own date.
    const CasoSemanal casos[] = {
        {"unchanged value two weeks later: only the missing week, in the old season",
         {{"99-15", "2027-12-01", "5", "0"}}, "2027-12-15", "5", false,
         {{"99-16", "2027-12-01_", "5", "0"}, {"99-15", "2027-12-01", "5", "0"}, kBlanca4}},
        {"across the season change: filler of week 1 of season 100, then the new value",
         {{"99-16", "2027-12-08", "5", "0"}}, "2027-12-22", "7", false,
         {{"100-02", "2027-12-22", "7", "+2"}, {"100-01", "2027-12-08_", "5", "0"},
          {"99-16", "2027-12-08", "5", "0"}, kBlanca4}},
        {"a gap of two weeks is not filled",
         {{"99-15", "2027-12-01", "5", "0"}}, "2027-12-22", "4", false,
         {{"100-02", "2027-12-22", "4", "-1"}, {"99-15", "2027-12-01", "5", "0"}, kBlanca4}},
        {"first entry of an empty table", {}, "2027-12-15", "3", false, {{"100-01", "2027-12-15_", "3", "0"}, kBlanca4}},
        {"second value of the same day goes above the first",
         {{"100-01", "2027-12-15", "3", "0"}}, "2027-12-15", "4", false,
         {{"100-01", "2027-12-15_", "4", "+1"}, {"100-01", "2027-12-15", "3", "0"}, kBlanca4}},
        {"members are kept grouped and compared without blanks",
         {{"100-01", "2027-12-15", "     1 200", "0"}}, "2027-12-22", "1234", true,
         {{"100-02", "2027-12-22", "     1 234", "+34"}, {"100-01", "2027-12-15", "     1 200", "0"}, kBlanca4}},
        {"a fall of members is grouped with its sign beside the digits",
         {{"100-01", "2027-12-15", "   12 500", "0"}}, "2027-12-22", "10300", true,
         {{"100-02", "2027-12-22", "   10 300", "-2 200"}, {"100-01", "2027-12-15", "   12 500", "0"}, kBlanca4}},
        {"a value that is no number adds nothing",
         {{"100-01", "2027-12-15", "3", "0"}}, "2027-12-22", "abc", false,
         {{"100-01", "2027-12-15", "3", "0"}, kBlanca4}},
    };
    for (const CasoSemanal& caso : casos) {
        // Each case starts from its own fresh table, so the rows added by one case cannot reach
        // the next.
        TIxoStringGrid tabla = Tabla(4, caso.antes);
        AnadirValorSemanal(tabla, QString::fromLatin1(caso.fecha), QString::fromLatin1(caso.valor), caso.miembros,
                           Semana);
        // A failed EXPECT lets the loop go on, and the case name in the message tells which of
        // them broke.
        EXPECT_EQ(Filas(tabla), caso.despues) << caso.nombre;
    }
}

// The staff table follows the filler rule of the one-value tables, but compares seven counts at
// once. The two calls share one table and one date, so the second starts from the filler that the
// first has left on top.
TEST(TablasSemanales, PersonalNuevoORelleno)
{
    // The same seven counts as columns 2 to 8 of the stored row below, so the first call finds
    // nothing changed.
    const std::array<QString, 7> cuentas{"0", "2", "1", "1", "0", "1", "2"};
    // Unchanged staff two weeks later: the filler row takes the counts.
    TIxoStringGrid staff = Tabla(9, {{"99-16", "2027-12-08", "0", "2", "1", "1", "0", "1", "2"}});
    // From 99-16 to 100-02 one week is missing. As the counts are equal, only 100-01 is added and
    // no row for 100-02.
    EXPECT_TRUE(AnadirPersonal(staff, "2027-12-22", cuentas, Semana));
    EXPECT_EQ(Filas(staff).first(), (QStringList{"100-01", "2027-12-08_", "0", "2", "1", "1", "0", "1", "2"}));
    // One more doctor: a new entry.
    std::array<QString, 7> otras = cuentas;
    // The last count goes to column 8, the last one of the row.
    otras[6] = "3";
    // The top row is now 100-01, directly before 100-02, so no week is missing and a single row is
    // added.
    EXPECT_TRUE(AnadirPersonal(staff, "2027-12-22", otras, Semana));
    EXPECT_EQ(Filas(staff).first(), (QStringList{"100-02", "2027-12-22", "0", "2", "1", "1", "0", "1", "3"}));
    // Header, new entry, filler, the first stored row and the blank row: each of the two calls
    // added exactly one row.
    EXPECT_EQ(staff.RowCount(), 5);
}

// Rows are stored newest first, while the chart series run from the oldest date to the newest.
// Both views of the same three fan rows are checked here.
TEST(TablasSemanales, PrimeraDeCadaTemporadaYGraficos)
{
    const TIxoStringGrid aficionados = Tabla(4, {{"100-02", "2027-12-22", "6", "+1"},
                                                 {"100-01", "2027-12-15", "5", "0"},
                                                 {"99-16", "2027-12-08", "8", "0"}});
    // The next older row, 100-01, belongs to the same season, so row 1 does not open it.
    EXPECT_FALSE(PrimeraDeTemporada(aficionados, 1));
    // The row below is 99-16, of another season, which makes 100-01 the first entry of season 100.
    EXPECT_TRUE(PrimeraDeTemporada(aficionados, 2));
    EXPECT_TRUE(PrimeraDeTemporada(aficionados, 3)); // the oldest entry
    EXPECT_FALSE(PrimeraDeTemporada(aficionados, 4)); // the blank row
    // The value column read from the bottom up; the blank row gives no point.
    EXPECT_EQ(SerieMiembros(aficionados), (std::vector<qint64>{8, 5, 6}));

    // Fan mood on three dates, sponsors on two (one shared): one point per
    // date, a missing value repeating the last one (0 before the first).
    const TIxoStringGrid patrocinadores =
        Tabla(4, {{"100-01", "2027-12-15", "9", "+1"}, {"99-15", "2027-12-01", "8", "0"}});
    std::vector<qint64> s1, s2;
    // The dates in order are 12-01 (sponsors 8), 12-08 (fans 8), 12-15 (fans 5, sponsors 9) and
    // 12-22 (fans 6). The fans start at 0 because they have no value on 12-01, and the sponsors
    // repeat 8 on 12-08 and 9 on 12-22.
    SeriesFusionadas(aficionados, patrocinadores, s1, s2);
    EXPECT_EQ(s1, (std::vector<qint64>{0, 8, 5, 6}));
    EXPECT_EQ(s2, (std::vector<qint64>{8, 8, 9, 9}));
}

// Compared as text, "99-16" would come above "100-01", since "9" is greater than "1". Season and
// week have to be compared as numbers, which shows as soon as the season reaches three digits.
TEST(Registros, OrdenPorTemporadaSemanaComoNumeros)
{
    TIxoStringGrid registro = Tabla(5, {{"99-16", "Ana"}, {"100-01", "Bo"}, {"99-02", "Cy"}});
    // With false the newest week comes first, and the blank row still has to end up last.
    OrdenarPorTemporadaSemana(registro, 0, false);
    EXPECT_EQ(Columna(registro, 0), (QStringList{"100-01", "99-16", "99-02", ""}));
    // The names must have moved with their weeks: whole rows are sorted, not one column.
    EXPECT_EQ(Columna(registro, 1), (QStringList{"Bo", "Ana", "Cy", ""}));
}

// ---------------------------------------------------------------------------

const char* const kAlineacion = R"(<HattrickData>
  <MatchDate>2027-12-18 15:00:00</MatchDate>
  <MatchType>1</MatchType>
  <HomeTeam><HomeTeamName>Abcdefghijk FC</HomeTeamName></HomeTeam>
  <AwayTeam><AwayTeamName>Exactly10c</AwayTeamName></AwayTeam>
  <Team><Lineup>
    <Player><PlayerID>11</PlayerID><RoleID>100</RoleID><FirstName>Ana</FirstName><LastName>Sol</LastName>
      <RatingStars>3.5</RatingStars><Behaviour>0</Behaviour></Player>
    <Player><PlayerID>12</PlayerID><RoleID>101</RoleID><FirstName>Bo</FirstName><LastName>Mar</LastName>
      <RatingStars>0</RatingStars><Behaviour>0</Behaviour></Player>
    <Player><PlayerID>13</PlayerID><RoleID>114</RoleID><FirstName>Cy</FirstName><LastName>Rio</LastName>
      <Behaviour>0</Behaviour></Player>
    <Player><PlayerID>14</PlayerID><RoleID>106</RoleID><FirstName>Di</FirstName><LastName>Luz</LastName>
      <RatingStars>2</RatingStars><Behaviour>2</Behaviour></Player>
  </Lineup></Team>
</HattrickData>)";

// Of the four players in the line-up two give a row: 12 has 0 stars and 13 has no stars element,
// so both are left out. A match is added once, and deleting a player's rows must not make it look
// new.
TEST(Rendimiento, FilasDeUnPartidoSinRepetir)
{
    // Column 46 is the player's ID and columns 16 to 25 are copied, in that order, to columns 8 to
    // 17 of the output row. Only the value before a change is taken and blanks go: "6 +1" becomes
    // "6" and " 5" becomes "5".
    const TIxoStringGrid jugadores =
        GridJugadores({{{46, "11"}, {16, "6 +1"}, {17, " 5"}, {18, "7"}, {19, "8"}, {20, "4"}, {21, "3"},
                        {22, "1"}, {23, "6"}, {24, "12"}, {25, "2"}}});
    // This table has no header: it starts as one blank row, and the output rows begin at row 0.
    TIxoStringGrid rendimiento(18, 1, 0, 0);
    XmlDocument documento;
    documento.LoadFromText(QString::fromUtf8(kAlineacion));

    EXPECT_EQ(AnadirRendimiento(rendimiento, jugadores, documento), 2);
    // Team names are cut to ten characters, so "Abcdefghijk FC" loses its end and "Exactly10c"
    // stays whole. Player 14 is not in the players table, so his ten skill cells stay empty, but
    // he still gets his row.
    EXPECT_EQ(Filas(rendimiento, 0),
              (QList<QStringList>{{"11", "Ana Sol", "2027-12-18", "1", "Abcdefghij - Exactly10c", "3.5", "100", "0",
                                   "6", "5", "7", "8", "4", "3", "1", "6", "12", "2"},
                                  {"14", "Di Luz", "2027-12-18", "1", "Abcdefghij - Exactly10c", "2", "106", "2", "",
                                   "", "", "", "", "", "", "", "", ""},
                                  QStringList(18, QString())}));
    // The same match again adds nothing.
    EXPECT_EQ(AnadirRendimiento(rendimiento, jugadores, documento), 0);
    // Two output rows and the blank one, as before the second call.
    EXPECT_EQ(rendimiento.RowCount(), 3);

    // The rows of players who left go in one pass; the blank row stays.
    EXPECT_EQ(BorrarRendimiento(rendimiento, {QStringLiteral("11")}), 1);
    EXPECT_EQ(Columna(rendimiento, 0), QStringList{""}); // rows 1 on: the blank row only
    // The remaining row has moved up to row 0, so no gap is left where the deleted one was.
    EXPECT_EQ(rendimiento.Cells(0, 0), QStringLiteral("14"));
    // The match handed on again after that (its list lost): the player who
    // left gets no row back.
    EXPECT_EQ(AnadirRendimiento(rendimiento, jugadores, documento), 0);
    // Player 14's row of that match and the blank row. His row is not doubled either.
    EXPECT_EQ(rendimiento.RowCount(), 2);
}

// ---------------------------------------------------------------------------

class ConSeparador : public testing::Test {
protected:
    // The decimal separator is shared by the whole program, so the tests that read texts such as
    // "5,5" fix it themselves and do not depend on the machine's locale.
    void SetUp() override { FijarSeparadorDecimal(QLatin1Char(',')); }
    // Takes the comma back with a null character, so that it does not reach the tests that run
    // later in the same process.
    void TearDown() override { FijarSeparadorDecimal(QChar()); }
};

TEST_F(ConSeparador, TotalesDeLaPlantilla)
{
    // Only the number before a change counts, "6 +1" as 6, and an empty salary counts as 0 while
    // its player still counts in the average.
    const TIxoStringGrid jugadores = GridJugadores({
        {{4, "23 años"}, {16, "6 +1"}, {17, "3"}, {26, "    1 000 +50"}, {27, "  2 000 -100"}},
        {{4, "19"}, {16, "5"}, {17, " 4"}, {26, "5"}, {27, ""}},
    });
    QStringList textos;
    for (const QString& texto : TotalesPlantilla(jugadores))
        textos << texto.trimmed();
    // In order: 2 players; TSI 1000 + 5 = 1005, averaging 502 with the half dropped; salaries
    // 2000, averaging 1000; then the averages of column 16, (6 + 5) / 2 = 5,5, of column 17, (3 +
    // 4) / 2 = 3,5, and of the ages, (23 + 19) / 2 = 21,0.
    EXPECT_EQ(textos, (QStringList{"2", "1 005", "502", "2 000", "1 000", "5,5", "3,5", "21,0"}));
    // Header and blank row only: every label empty.
    for (const QString& texto : TotalesPlantilla(GridJugadores({})))
        EXPECT_TRUE(texto.isEmpty());
}

// The fifteen texts are three groups of five: players without cost, players bought, and both
// together. Each group holds the number of sales, the cost, the income, the balance and the
// average balance per sale.
TEST(Ventas, ResumenEnTresGruposYBarras)
{
    struct Caso {
        const char* nombre;
        std::initializer_list<std::pair<const char*, const char*>> ventas; // purchase, sale
        QStringList resumen;
    };
    // A purchase price of "0" puts a sale in the first group, but an empty one puts it among the
    // bought, with cost 0. In the second case the total is 1500 - 500 = 1000 over 3 sales, which
    // gives 333; in the third, -7 / 2 is cut to -3, not rounded down to -4.
    const Caso casos[] = {
        {"no sales", {}, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"one without cost, two bought (one with no price); sales equal to cost give 0 average",
         {{"0", "1 000"}, {"500", "300"}, {"", "200"}},
         {"1", "0", "1000", "1000", "1000", "2", "500", "500", "0", "0", "3", "500", "1500", "1000", "333"}},
        {"a loss is averaged toward zero", {{"10", "3"}, {"5", "5"}},
         {"0", "0", "0", "0", "0", "2", "15", "8", "-7", "-3", "2", "15", "8", "-7", "-3"}},
        {"sums beyond 32 bits", {{"0", "3 000 000 000"}, {"0", "2 000 000 000"}},
         {"2", "0", "5000000000", "5000000000", "2500000000", "0", "0", "0", "0", "0", "2", "0", "5000000000",
          "5000000000", "2500000000"}},
    };
    for (const Caso& caso : casos) {
        // Two rows more than the sales, for the header and the blank row, so the case without
        // sales still hands over a well-formed table.
        TIxoStringGrid ventas(ColTraspasos::Columnas, int(caso.ventas.size()) + 2, 0, 1);
        int r = 1;
        for (const auto& [compra, venta] : caso.ventas) {
            ventas.SetCells(ColTraspasos::Fecha, r, QStringLiteral("2027-12-01"));
            ventas.SetCells(ColTraspasos::PrecioCompra, r, QString::fromUtf8(compra));
            // The row number moves on only with the last cell of the sale, so the three cells
            // share one row.
            ventas.SetCells(ColTraspasos::PrecioVenta, r++, QString::fromUtf8(venta));
        }
        const auto resumen = ResumenVentas(ventas);
        QStringList textos;
        for (const QString& texto : resumen)
            textos << BorrarEspacios(texto); // grouping is the number texts' own business
        EXPECT_EQ(textos, caso.resumen) << caso.nombre;
        // The bars are taken from the summary texts, not from the sales, so they must read back
        // the grouped numbers correctly.
        const auto [costes, importes] = BarrasVentas(resumen);
        EXPECT_EQ(costes.size(), 3u) << caso.nombre;
        // Text 12 is the income of the third group (5 + 5 + 2), which the third bar has to show.
        // It is read as 64 bits because the last case reaches 5 000 000 000.
        EXPECT_EQ(importes[2], caso.resumen[12].toLongLong()) << caso.nombre;
    }
}

// Two sources of transfers for one player: a downloaded document, searched by player ID, and the
// stored purchases table, filtered by the ID in its first column.
TEST(Ventas, TraspasosDelJugadorElegido)
{
    XmlDocument documento;
    documento.LoadFromText(QStringLiteral(
        "<HattrickData><Team><PlayerList>"
        "<Player><PlayerID>7</PlayerID><PlayerName>Gael Cantera</PlayerName><Transfers>"
        "<Transfer><Deadline>2027-12-15 19:30:00</Deadline><Seller><SellerTeamName>Demo</SellerTeamName></Seller>"
        "<Buyer><BuyerTeamName>Rival</BuyerTeamName></Buyer><Price>455000</Price><TSI>1200</TSI></Transfer>"
        "</Transfers></Player>"
        "<Player><PlayerID>8</PlayerID><PlayerName>Sin Traspasos</PlayerName><Transfers /></Player>"
        "</PlayerList></Team></HattrickData>"));
    TIxoStringGrid lista(6, 2, 0, 1);
    EXPECT_EQ(LlenarTransferencias(documento, "7", Semana, lista), QStringLiteral("Gael Cantera"));
    // The checks below read row 1, so the test stops here if the transfer was not added between
    // header and blank row.
    ASSERT_EQ(lista.RowCount(), 3);
    // The week comes from the deadline with its time cut off. The price is grouped and padded,
    // hence the trim, while the TSI stays as it was in the document.
    EXPECT_EQ((QStringList{lista.Cells(0, 1), lista.Cells(1, 1), lista.Cells(2, 1), lista.Cells(3, 1),
                           lista.Cells(4, 1).trimmed(), lista.Cells(5, 1)}),
              (QStringList{"2027-12-15", "100-01", "Demo", "Rival", "455 000", "1200"}));
    // Found without transfers: his name and an empty list; missing: nothing.
    EXPECT_EQ(LlenarTransferencias(documento, "8", Semana, lista), QStringLiteral("Sin Traspasos"));
    // Header and blank row only: the transfer of player 7 from the call before must be gone from
    // the same list.
    EXPECT_EQ(lista.RowCount(), 2);
    EXPECT_TRUE(LlenarTransferencias(documento, "9", Semana, lista).isEmpty());

    const TIxoStringGrid compras = Tabla(7, {{"8", "2024-03-06"}, {"5", "2023-01-01"}, {"8", "2022-05-01"}});
    TIxoStringGrid listaCompras(7, 2, 0, 1);
    // The rows of player 8 are copied in the order of the table; the row of player 5 between them
    // is left out and leaves no gap.
    LlenarTransferenciasCompras(compras, "8", listaCompras);
    EXPECT_EQ(Columna(listaCompras, 1), (QStringList{"2024-03-06", "2022-05-01", ""}));
}

// ---------------------------------------------------------------------------

QString Partido(const char* id, const char* fecha, const char* local, const char* visitante, const char* goles,
                const char* butacas)
{
    // A score such as "2-1" gives two parts. An upcoming match passes no score, so there are not
    // two parts and no goals elements are written.
    const QStringList g = QString::fromLatin1(goles).split(QLatin1Char('-'));
    // The club 900101 is the home team of each match. One arg() call with several texts replaces
    // the places in a single pass, so a "%" inside a team name could not be taken for a place.
    // Without seats, the mood, weather and seats elements are left out together, as for a match
    // not yet played.
    return QStringLiteral("<Match><MatchID>%1</MatchID><HomeTeam><HomeTeamID>900101</HomeTeamID>"
                          "<HomeTeamName>%3</HomeTeamName></HomeTeam><AwayTeam><AwayTeamID>5</AwayTeamID>"
                          "<AwayTeamName>%4</AwayTeamName></AwayTeam><MatchDate>%2 15:00:00</MatchDate>"
                          "<MatchType>1</MatchType>%5<FanMatchExpectation>4</FanMatchExpectation>%6</Match>")
        .arg(QString::fromLatin1(id), QString::fromLatin1(fecha), QString::fromLatin1(local),
             QString::fromLatin1(visitante),
             g.size() == 2 ? QStringLiteral("<HomeGoals>%1</HomeGoals><AwayGoals>%2</AwayGoals>").arg(g[0], g[1])
                           : QString(),
             *butacas ? QStringLiteral("<FanMoodAfterMatch>7</FanMoodAfterMatch><Weather>2</Weather>"
                                       "<SoldSeats>%1</SoldSeats>")
                            .arg(QString::fromLatin1(butacas))
                      : QString());
}

// Whether a match counts as played depends on the list it stands in, so a test moves a match from
// the second text to the first to let a week pass.
void Fans(XmlDocument& documento, const QString& jugados, const QString& proximos)
{
    documento.LoadFromText(QStringLiteral("<HattrickData><Team><PlayedMatches>") + jugados
                           + QStringLiteral("</PlayedMatches><UpcomingMatches>") + proximos
                           + QStringLiteral("</UpcomingMatches></Team></HattrickData>"));
}

// Checks the path of a match from the weekly documents into the stored table, and from there into
// the list that is shown, newest first with readable texts.
TEST(Aficionados, PartidosJugadosYProximos)
{
    CarpetaProgramaTemporal carpeta;
    // The shipped English texts have to be loaded before the list is filled, as "League match" is
    // one of them.
    IdiomaDistribuido(carpeta);
    TIxoStringGrid tabla(13, 1, 0, 0); // the installed table: one empty row
    const QString largo = QStringLiteral("A name longer than twenty-five characters");
    XmlDocument semana1, semana2;
    // The byte array behind the long name is a temporary that lives until the end of the whole
    // call, long enough for Partido to copy it.
    Fans(semana1,
         Partido("1", "2027-12-01", "Demo", "Rival", "2-1", "12000")
             + Partido("2", "2027-12-08", "Demo", largo.toLatin1().constData(), "0-0", "9500"),
         Partido("3", "2027-12-15", "Demo", "Next", "", ""));
    FusionarPartidosAficionados(tabla, semana1);
    // The empty row 0 is kept, so match 1 is in row 1 and match 3 in row 3, and a blank row closes
    // the table.
    EXPECT_EQ(Columna(tabla, 0), (QStringList{"1", "2", "3", ""}));
    EXPECT_TRUE(tabla.Cells(12, 3).isEmpty()); // upcoming: not complete yet

    // Next week the upcoming match is played: completed in place; the
    // played ones are not written again.
    tabla.SetCells(4, 1, QStringLiteral("kept"));
    // Match 2 is missing from this document on purpose, to show that a match the game no longer
    // lists stays stored.
    Fans(semana2,
         Partido("1", "2027-12-01", "Demo", "Rival", "2-1", "12000")
             + Partido("3", "2027-12-15", "Demo", "Next", "1-3", "15000"),
         QString());
    FusionarPartidosAficionados(tabla, semana2);
    EXPECT_EQ(Columna(tabla, 0), (QStringList{"1", "2", "3", ""}));
    // The text put in by hand would have been overwritten if match 1, already complete, had been
    // written a second time.
    EXPECT_EQ(tabla.Cells(4, 1), QStringLiteral("kept"));
    EXPECT_EQ(tabla.Cells(12, 3), QStringLiteral("15000"));

    TIxoStringGrid vista(14, 2, 0, 1);
    // Handed the club's own ID, which is the home team's ID in each of the stored matches.
    LlenarPartidosAficionados(tabla, vista, QStringLiteral("900101"));
    EXPECT_EQ(Columna(vista, 1), (QStringList{"2027-12-15", "2027-12-08", "2027-12-01", ""}));
    // Row 2 is match 2, whose away name is cut after 25 characters, just behind "twenty".
    EXPECT_EQ(vista.Cells(4, 2), QStringLiteral("Demo - A name longer than twenty"));
    EXPECT_EQ(vista.Cells(6, 1), QStringLiteral("1 - 3"));
    // Column 13 carries the match ID, which ties a sorted row back to its stored match.
    EXPECT_EQ(Columna(vista, 13), (QStringList{"3", "2", "1", ""}));
    EXPECT_EQ(vista.Cells(12, 1).trimmed(), QStringLiteral("15 000"));
    EXPECT_EQ(vista.Cells(9, 1), QStringLiteral("League match"));
    // The expectation is shown as its number in brackets followed by its text; only the number is
    // fixed here.
    EXPECT_TRUE(vista.Cells(5, 1).startsWith(QStringLiteral("(4) ")));
}

TEST(Aficionados, ANewClubsFirstMatchesAreStoredHoweverFew)
{
    // Every played and upcoming match is stored whatever their number: a
    // rule that skipped lists of two matches or fewer lost a new club's
    // first matches for good, as the game lists only the recent ones.
    CarpetaProgramaTemporal carpeta;
    IdiomaDistribuido(carpeta);
    TIxoStringGrid tabla(13, 1, 0, 0);
    XmlDocument primera;
    Fans(primera, Partido("1", "2027-12-01", "Demo", "Rival", "2-1", "12000"),
         Partido("2", "2027-12-08", "Demo", "Next", "", ""));
    FusionarPartidosAficionados(tabla, primera);
    // Match 1 comes from the played list and match 2 from the upcoming one: a single match in a
    // list is enough for it to be stored.
    EXPECT_EQ(Columna(tabla, 0), (QStringList{"1", "2", ""}));
    TIxoStringGrid vista(14, 2, 0, 1);
    LlenarPartidosAficionados(tabla, vista, QStringLiteral("900101"));
    EXPECT_EQ(Columna(vista, 13), (QStringList{"2", "1", ""}));
}

// ---------------------------------------------------------------------------

TEST(Lesiones, ActualesEHistorialConCambiosDeTSI)
{
    // Column 11 is the injury: "-1" for a healthy player, "0" for a bruise and a larger number for
    // a longer injury. Ana is healthy and must not be listed.
    const TIxoStringGrid jugadores = GridJugadores({{{1, "Ana"}, {11, "-1"}, {46, "11"}},
                                                    {{1, "Bo"}, {11, "0"}, {46, "12"}},
                                                    {{1, "Al"}, {11, "3"}, {46, "13"}}});
    TIxoStringGrid actuales(7, 2, 0, 1);
    LlenarLesionesActuales(jugadores, actuales);
    EXPECT_EQ(Columna(actuales, 1), (QStringList{"Al", "Bo", ""})); // a bruise counts, by name
    EXPECT_EQ(Columna(actuales, 6), (QStringList{"3", "0", ""}));

    // The stored injuries have no header: three records from row 0 and one blank row.
    TIxoStringGrid lesiones(10, 4, 0, 0);
    // The middle date is stored last on purpose, so the history must sort by date before it takes
    // the differences.
    const QStringList registros[] = {{"12", "Bo", "1", "20", "2027-12-01 10:00:00", "2", "1", "1", "1100", "5"},
                                     {"12", "Bo", "1", "20", "2027-12-15 10:00:00", "0", "1", "2", "1000", "6"},
                                     {"12", "Bo", "1", "20", "2027-12-08 10:00:00", "1", "1", "1", "1200", "5"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 10; ++c)
            lesiones.SetCells(c, r, registros[r][c]);
    TIxoStringGrid historial(14, 2, 0, 1);
    LlenarHistorialLesiones(lesiones, QStringLiteral("12"), Semana, historial);
    EXPECT_EQ(Columna(historial, 13), (QStringList{"100-01", "99-16", "99-15", ""}));
    QStringList cambios;
    for (const QString& texto : Columna(historial, 8))
        cambios << texto.trimmed();
    // Column 8 of the records is the TSI: 1000 - 1200 = -200 for the newest, 1200 - 1100 = +100
    // for the next, and nothing for the oldest, which has no record before it.
    EXPECT_EQ(cambios, (QStringList{"-200", "+100", "", ""}));
    EXPECT_EQ(historial.Cells(11, 1), QStringLiteral("   2"));
}

// ---------------------------------------------------------------------------

QByteArray DocumentoJugadores(const char* fecha, std::initializer_list<std::array<const char*, 6>> jugadores)
{
    // The six texts of a player are name, TSI, salary, form, experience and stamina. Each player
    // gets the ID 1, so the tests that look for a player do so by name.
    QByteArray xml = QByteArray("<HattrickData><FetchedDate>") + fecha + " 10:00:00</FetchedDate><Team><PlayerList>";
    for (const auto& j : jugadores)
        xml += QByteArray("<Player><PlayerID>1</PlayerID><PlayerName>") + j[0] + "</PlayerName><TSI>" + j[1]
               + "</TSI><Salary>" + j[2] + "</Salary><PlayerForm>" + j[3] + "</PlayerForm><Experience>" + j[4]
               + "</Experience><StaminaSkill>" + j[5] + "</StaminaSkill></Player>";
    return xml + "</PlayerList></Team></HattrickData>";
}

class Instantaneas : public testing::Test {
protected:
    // Gives each test a folder with four snapshots and a players table that stands for today. The
    // first two are of the same day by their file names but carry different fetched dates, which
    // lets the tests tell the two dates apart.
    void SetUp() override
    {
        IdiomaDistribuido(carpeta);
        // The amounts in the documents are divided by this factor, so a salary of 50000 becomes
        // 5000. The players table already holds converted amounts.
        FactorMoneda = 10;
        // Two snapshots of week 99-15 (only the first counts), one of 99-16,
        // one that is no document.
        carpeta.Escribir("data/Xml/Players/players_202712010900.xml",
                         DocumentoJugadores("2027-12-01", {{"Ana  Sol", "900", "50000", "5", "3", "6"}}));
        carpeta.Escribir("data/Xml/Players/players_202712011800.xml",
                         DocumentoJugadores("2027-12-02", {{"Ana Sol", "999", "50000", "5", "3", "6"}}));
        // The file name says 2027-12-08, which is week 99-16, while the fetched date 2027-12-06 is
        // not in Semana's table. The evolution expects the week of the former, the TSI page the
        // date of the latter.
        carpeta.Escribir("data/Xml/Players/players_202712080900.xml",
                         DocumentoJugadores("2027-12-06", {{"Ana Sol", "1200", "60000", "6", "3", "7"}}));
        carpeta.Escribir("data/Xml/Players/players_202712150900.xml", "<HattrickData><Team>");
        // Today's values carry the change beside them: TSI 1 300 with +100, form 7 with +1. The
        // readers have to separate the two.
        jugadores = GridJugadores({{{1, "Ana Sol"}, {16, "7 +1"}, {17, "3"}, {18, "7"}, {26, "1 300 +100"},
                                    {27, "  6 000"}, {46, "1"}}});
    }
    // The factor is a global, so it goes back to 1 for the tests that follow.
    void TearDown() override { FactorMoneda = 1; }

    CarpetaProgramaTemporal carpeta;
    TIxoStringGrid jugadores;
};

// Actualizar can be called again and again on the same folder: it returns the names of the files
// it newly failed to read and keeps its list in step with the files that are there.
TEST_F(Instantaneas, CadaArchivoSeLeeUnaVezYElQueNoSeLeeSeNombraUnaVez)
{
    TInstantaneasHistorial historial;
    const QString carpetaFotos = carpeta.Archivo("data/Xml/Players");
    // The cut-off document is named on the first call, and the second call must return nothing
    // although the file is still broken.
    EXPECT_EQ(historial.Actualizar(carpetaFotos), QStringList{"players_202712150900.xml"});
    EXPECT_EQ(historial.Lista().size(), 3u);
    EXPECT_TRUE(historial.Actualizar(carpetaFotos).isEmpty());
    QFile::remove(carpetaFotos + "/players_202712011800.xml");
    historial.Actualizar(carpetaFotos);
    // A snapshot whose file was deleted leaves the list too: three become two.
    EXPECT_EQ(historial.Lista().size(), 2u);
    // The first double blank of a name is reduced to one.
    EXPECT_TRUE(historial.Lista().front()->jugadores.contains(QStringLiteral("Ana Sol")));
}

TEST_F(Instantaneas, EvolucionPorSemanaConHoyUnaSemanaDespues)
{
    TInstantaneasHistorial historial;
    historial.Actualizar(carpeta.Archivo("data/Xml/Players"));
    // The last stored week is handed in as season 99, week 16. Today's point is placed one week
    // after it, as 99-17, by counting on without turning the season.
    const Evolucion evolucion =
        CalcularEvolucion(jugadores, QStringLiteral("Ana Sol"), historial.Lista(), "99", "16", Semana);
    ASSERT_TRUE(evolucion.encontrado);
    QStringList semanas;
    std::vector<qint64> tsi, salario;
    for (const PuntoEvolucion& punto : evolucion.puntos) {
        semanas << punto.semana;
        tsi.push_back(punto.tsi);
        salario.push_back(punto.salario);
    }
    EXPECT_EQ(semanas, (QStringList{"99-15", "99-16", "99-17"}));
    // Week 99-15 takes 900 from its first snapshot and not 999 from the second; the last value is
    // today's 1 300 without its change.
    EXPECT_EQ(tsi, (std::vector<qint64>{900, 1200, 1300}));
    // 50000 and 60000 are divided by the factor 10, while today's 6 000 is taken as it stands in
    // the table.
    EXPECT_EQ(salario, (std::vector<qint64>{5000, 6000, 6000}));
    EXPECT_EQ(evolucion.escala, 100); // nothing above 10000
    EXPECT_EQ(evolucion.puntos.back().forma, 7);
    EXPECT_FALSE(CalcularEvolucion(jugadores, QStringLiteral("Nobody"), historial.Lista(), "99", "16", Semana)
                     .encontrado);
}

// Unlike the evolution, this page shows each snapshot by its fetched date, so both files of week
// 99-15 get a row. The last flag asks for the filter by weekday.
TEST_F(Instantaneas, PaginaDeTSIConCambiosYFiltroDeLunesYMartes)
{
    TInstantaneasHistorial historial;
    historial.Actualizar(carpeta.Archivo("data/Xml/Players"));
    TIxoStringGrid vista(10, 2, 0, 1);
    vista.SetCells(3, 0, QStringLiteral("TSI"));
    // 2027-12-01 Wednesday (900), 2027-12-02 Thursday (999), 2027-12-06
    // Monday (1200), today Wednesday 2027-12-15 (1300).
    LlenarCambiosTSI(jugadores, QStringLiteral("Ana Sol"), historial.Lista(), QDate(2027, 12, 15), false, Semana, vista);
    EXPECT_EQ(Columna(vista, 0), (QStringList{"2027-12-15", "2027-12-06", "2027-12-02", "2027-12-01", ""}));
    QStringList tsi;
    for (const QString& texto : Columna(vista, 3))
        tsi << texto.trimmed();
    // Each change follows its TSI after one blank, its sign beside it.
    EXPECT_EQ(tsi, (QStringList{"1 300 +100", "1 200 +201", "999 +99", "900", ""}));
    // Column 4 holds the changes of form: 7 after 6, 6 after 5, then 5 after 5, which leaves the
    // cell empty, as does the oldest row.
    EXPECT_EQ(Columna(vista, 4), (QStringList{" +1", " +1", "", "", ""}));
    EXPECT_EQ(Columna(vista, 2).first(), QStringLiteral("Wednesday"));

    // Filtered, the Thursday row 2027-12-02 goes and the Monday row 2027-12-06 stays. The same
    // grid is filled again, so the rows of the first call must not remain.
    LlenarCambiosTSI(jugadores, QStringLiteral("Ana Sol"), historial.Lista(), QDate(2027, 12, 15), true, Semana, vista);
    // The newest and the oldest rows stay whatever their weekday.
    EXPECT_EQ(Columna(vista, 0), (QStringList{"2027-12-15", "2027-12-06", "2027-12-01", ""}));
}

} // namespace

namespace {

// Amounts of a million and falls: each TSI grouped, its change after one
// blank with the sign beside its grouped digits. 2027-11-17 1 000 000,
// 2027-11-24 1 020 500 (+20 500), today 2027-12-15 1 012 300 (-8 200).
TEST_F(Instantaneas, PaginaDeTSIAgrupaLasSubidasYLasBajadas)
{
    // A folder of its own keeps the fixture's snapshots of Ana Sol and its broken file out of this
    // list.
    carpeta.Escribir("data/Xml/Millones/players_202711170900.xml",
                     DocumentoJugadores("2027-11-17", {{"Fermín Gol", "1000000", "50000", "5", "3", "6"}}));
    carpeta.Escribir("data/Xml/Millones/players_202711240900.xml",
                     DocumentoJugadores("2027-11-24", {{"Fermín Gol", "1020500", "50000", "5", "3", "6"}}));
    const TIxoStringGrid fermin = GridJugadores({{{1, "Fermín Gol"}, {16, "5"}, {17, "3"}, {18, "6"},
                                                  {26, "1 012 300 -8 200"}, {27, "  5 000"}, {46, "1"}}});
    TInstantaneasHistorial historial;
    historial.Actualizar(carpeta.Archivo("data/Xml/Millones"));
    TIxoStringGrid vista(10, 2, 0, 1);
    vista.SetCells(3, 0, QStringLiteral("TSI"));
    LlenarCambiosTSI(fermin, QStringLiteral("Fermín Gol"), historial.Lista(), QDate(2027, 12, 15), false, Semana,
                     vista);
    QStringList tsi;
    for (const QString& texto : Columna(vista, 3))
        tsi << texto.trimmed();
    // The top change is the one written in today's table; the one below is worked out from the two
    // snapshots, 1020500 - 1000000.
    EXPECT_EQ(tsi, (QStringList{"1 012 300 -8 200", "1 020 500 +20 500", "1 000 000", ""}));
}

} // namespace
