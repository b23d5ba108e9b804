// The weekly finance tables: the figures of the economy document (the demo
// club's, and real ones of both generations), the week appended to the three
// tables, its guard against repeats, the season totals and the balances.

#include "club/Economia.h"
#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

XmlNode Equipo(XmlDocument& documento, const QString& ruta)
{
    documento.LoadFromFile(ruta);
    return documento.DocumentElement().Child(QStringLiteral("Team"));
}

QString Demo()
{
    return QStringLiteral(DORNAVEL_SOURCE_DIR "/tools/standin/club/economy-900101.xml");
}

QString Real(const char* nombre)
{
    return QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/") + QLatin1String(nombre);
}

class FactorMonedaDiez : public testing::Test {
protected:
    void SetUp() override
    {
        factor_ = FactorMoneda;
        FactorMoneda = 10;
    }
    void TearDown() override { FactorMoneda = factor_; }

private:
    double factor_ = 1;
};

std::vector<QString> Fila(const TIxoStringGrid& grid, int fila)
{
    std::vector<QString> celdas;
    for (int c = 0; c < grid.ColCount(); ++c)
        celdas.push_back(BorrarEspacios(grid.Cells(c, fila)));
    return celdas;
}

struct Tablas {
    TIxoStringGrid semanas{ColEconomia::Columnas, 1, 0, 0};
    TIxoStringGrid ingresos{ColEconomiaIngresos::Columnas, 2, 0, 1};
    TIxoStringGrid gastos{ColEconomiaGastos::Columnas, 2, 0, 1};
};

using EconomiaTest = FactorMonedaDiez;

// A week's figures: income 1 000 + 200, costs 100 + 300 + 50 + 250, all
// ordinary; total 500.
TFigurasEconomia SemanaDeQuinientos()
{
    TFigurasEconomia figuras;
    figuras.ingresos = {{1000, 200, 0, 0, 0, 0}};
    figuras.sumaIngresos = 1200;
    figuras.gastos = {{100, 300, 0, 0, 50, 250, 0, 0}};
    figuras.sumaGastos = 700;
    figuras.total = 500;
    return figuras;
}

TEST_F(EconomiaTest, LaSemanaDelDocumentoEnLasTresTablas)
{
    XmlDocument documento;
    const XmlNode equipo = Equipo(documento, Demo());
    TFigurasEconomia ultima;
    ASSERT_TRUE(LeerFigurasEconomia(equipo, QStringLiteral("Last"), ultima));
    qint64 caja = 0;
    ASSERT_TRUE(ImporteUsuario(equipo.Child(QStringLiteral("Cash")).Text(), caja));
    EXPECT_EQ(caja, 425000);

    Tablas t;
    ASSERT_TRUE(AnadirSemanaEconomia(t.semanas, t.ingresos, t.gastos, QStringLiteral("83-09"), ultima, caja));
    // Krona divided by ten: income 1 131 500, costs 906 800, total 224 700.
    EXPECT_EQ(Fila(t.semanas, 0), (std::vector<QString>{"83-09", "113150", "90680", "22470", "425000"}));
    EXPECT_EQ(t.semanas.Cells(ColEconomia::Caja, 0), QStringLiteral("425000"));
    EXPECT_EQ(t.semanas.RowCount(), 2);
    // Spectators 59 800 + sponsors 38 350 + financial 0; the sale of
    // 15 000 is temporary.
    EXPECT_EQ(Fila(t.ingresos, 1), (std::vector<QString>{"83-09", "59800", "38350", "0", "98150", "15000", "113150"}));
    // Arena 12 100, wages 40 980, financial 0, staff 17 600, youth 20 000.
    EXPECT_EQ(Fila(t.gastos, 1),
              (std::vector<QString>{"83-09", "12100", "40980", "0", "17600", "20000", "90680", "0", "90680"}));
    EXPECT_EQ(t.ingresos.RowCount(), 3);
    EXPECT_EQ(t.gastos.RowCount(), 3);

    const TBalanceEconomia balance = BalanceSemanas(t.ingresos, t.gastos, 1);
    EXPECT_EQ(balance.conTemporales, 113150 - 90680);
    EXPECT_EQ(balance.sinTemporales, 98150 - 90680);

    // The same week again adds nothing; nor does the same document in the
    // next week (downloaded before the game closed the week): its income,
    // costs and total are those of 83-09.
    EXPECT_FALSE(AnadirSemanaEconomia(t.semanas, t.ingresos, t.gastos, QStringLiteral("83-09"), ultima, caja));
    EXPECT_FALSE(AnadirSemanaEconomia(t.semanas, t.ingresos, t.gastos, QStringLiteral("83-10"), ultima, caja));
    EXPECT_EQ(t.semanas.RowCount(), 2);
    EXPECT_EQ(t.ingresos.RowCount(), 3);
    EXPECT_EQ(t.gastos.RowCount(), 3);
}

// A new week is that of the newest listed week again only when that week
// is the one right before it and its income, costs and total all equal that
// week's: then no table gets it. A week whose figures differ in any of
// them, the total alone repeating or not, is added to all three; so is a
// week that repeats all three of a newest listed week two weeks before it
// (the week between never recorded), across a season's end too.
TEST_F(EconomiaTest, UnaSemanaNuevaSeSaltaSoloSiRepiteSusTresCifras)
{
    // Listed: a week with income 1 200, costs 700, total 500.
    const TFigurasEconomia listada = SemanaDeQuinientos();
    struct Caso {
        const char* nombre;
        qint64 ingresos;
        qint64 gastos;
        qint64 total;
        bool anadida;
        const char* semanaListada = "99-15";
        const char* semana = "99-16";
    };
    const Caso casos[] = {
        {"the same three figures", 1200, 700, 500, false},
        {"the total alone repeats", 1300, 800, 500, true},
        {"other income", 1201, 700, 500, true},
        {"other costs", 1200, 699, 500, true},
        {"another total", 1200, 700, 501, true},
        {"another week altogether", 2000, 900, 1100, true},
        {"the same three figures across the season's end", 1200, 700, 500, false, "99-16", "100-01"},
        {"the same three figures after a week never listed", 1200, 700, 500, true, "99-15", "100-01"},
        {"the same three figures a season later", 1200, 700, 500, true, "99-15", "100-15"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString semanaListada = QLatin1String(c.semanaListada);
        const QString semana = QLatin1String(c.semana);
        Tablas t;
        ASSERT_TRUE(AnadirSemanaEconomia(t.semanas, t.ingresos, t.gastos, semanaListada, listada, 9000));
        TFigurasEconomia nueva = listada;
        nueva.ingresos[0] = c.ingresos - 200;
        nueva.sumaIngresos = c.ingresos;
        nueva.gastos[1] = c.gastos - 400;
        nueva.sumaGastos = c.gastos;
        nueva.total = c.total;
        EXPECT_EQ(AnadirSemanaEconomia(t.semanas, t.ingresos, t.gastos, semana, nueva, 9500), c.anadida);
        // Two weeks, or the one listed, and the blank slot.
        const int filas = c.anadida ? 3 : 2;
        EXPECT_EQ(t.semanas.RowCount(), filas);
        EXPECT_EQ(t.ingresos.RowCount(), filas + 1);
        EXPECT_EQ(t.gastos.RowCount(), filas + 1);
        EXPECT_EQ(t.semanas.Cells(ColEconomia::Semana, 0), c.anadida ? semana : semanaListada);
        if (c.anadida) {
            EXPECT_EQ(Fila(t.semanas, 0),
                      (std::vector<QString>{semana, QString::number(c.ingresos), QString::number(c.gastos),
                                            QString::number(c.total), "9500"}));
            EXPECT_EQ(t.ingresos.Cells(0, 1), semana);
            EXPECT_EQ(t.gastos.Cells(0, 1), semana);
        }
    }
}

// A week is skipped only where it is listed: a club whose weekly total
// repeats keeps both weeks, a week listed below a newer one is not listed
// again, and a week that reached the summary but not the income and cost
// tables (a stop between their saves) reaches those two once.
TEST_F(EconomiaTest, SoloSeSaltaUnaSemanaYaGuardada)
{
    const TFigurasEconomia figuras = SemanaDeQuinientos();
    const auto semanasDe = [](const TIxoStringGrid& grid, int primera) {
        QStringList listadas;
        for (int r = primera; r < grid.RowCount(); ++r)
            listadas << grid.Cells(0, r);
        return listadas;
    };

    Tablas t;
    ASSERT_TRUE(AnadirSemanaEconomia(t.semanas, t.ingresos, t.gastos, QStringLiteral("99-15"), figuras, 9000));
    // The next week with the same total of 500 (income 1 300, costs 800) is
    // a week of its own.
    TFigurasEconomia siguiente = figuras;
    siguiente.ingresos[0] = 1100;
    siguiente.sumaIngresos = 1300;
    siguiente.gastos[1] = 400;
    siguiente.sumaGastos = 800;
    EXPECT_TRUE(AnadirSemanaEconomia(t.semanas, t.ingresos, t.gastos, QStringLiteral("99-16"), siguiente, 9500));
    EXPECT_EQ(semanasDe(t.semanas, 0), (QStringList{"99-16", "99-15", ""}));
    EXPECT_EQ(semanasDe(t.ingresos, 1), (QStringList{"99-16", "99-15", ""}));
    EXPECT_EQ(semanasDe(t.gastos, 1), (QStringList{"99-16", "99-15", ""}));
    EXPECT_EQ(BorrarEspacios(t.semanas.Cells(ColEconomia::Total, 1)), QStringLiteral("500"));
    EXPECT_EQ(t.semanas.Cells(ColEconomia::Caja, 0), QStringLiteral("9500"));

    // The older week again, with another total: listed already.
    TFigurasEconomia otras = figuras;
    otras.total = 777;
    EXPECT_FALSE(AnadirSemanaEconomia(t.semanas, t.ingresos, t.gastos, QStringLiteral("99-15"), otras, 1));
    EXPECT_EQ(semanasDe(t.semanas, 0), (QStringList{"99-16", "99-15", ""}));

    // Week 100-01 in the summary only: the income and cost tables get it,
    // the summary keeps its one row of it.
    t.semanas.SetCells(ColEconomia::Semana, 2, QStringLiteral("100-01"));
    t.semanas.SetCells(ColEconomia::Total, 2, QStringLiteral("500"));
    t.semanas.SetRowCount(4);
    EXPECT_TRUE(AnadirSemanaEconomia(t.semanas, t.ingresos, t.gastos, QStringLiteral("100-01"), figuras, 9900));
    EXPECT_EQ(semanasDe(t.semanas, 0), (QStringList{"100-01", "99-16", "99-15", ""}));
    EXPECT_EQ(semanasDe(t.ingresos, 1), (QStringList{"100-01", "99-16", "99-15", ""}));
    EXPECT_EQ(semanasDe(t.gastos, 1), (QStringList{"100-01", "99-16", "99-15", ""}));
    // Income 1 000 + 200, of which none temporary; costs 100 + 300 + 50 +
    // 250 ordinary.
    EXPECT_EQ(Fila(t.ingresos, 1), (std::vector<QString>{"100-01", "1000", "200", "0", "1200", "0", "1200"}));
    EXPECT_EQ(Fila(t.gastos, 1), (std::vector<QString>{"100-01", "100", "300", "0", "50", "250", "700", "0", "700"}));
}

TEST_F(EconomiaTest, UnaCifraQueFaltaNoDaSemana)
{
    XmlDocument documento;
    documento.LoadFromText(QStringLiteral("<HattrickData><Team><LastIncomeSpectators>100</LastIncomeSpectators>"
                                          "<LastIncomeSponsors></LastIncomeSponsors></Team></HattrickData>"));
    TFigurasEconomia figuras;
    EXPECT_FALSE(LeerFigurasEconomia(documento.DocumentElement().Child(QStringLiteral("Team")), QStringLiteral("Last"),
                                     figuras));
    qint64 importe = 0;
    EXPECT_FALSE(ImporteUsuario(QString(), importe));
    EXPECT_FALSE(ImporteUsuario(QStringLiteral("----"), importe));
    EXPECT_TRUE(ImporteUsuario(QStringLiteral("-2500005"), importe));
    EXPECT_EQ(importe, -250001); // rounded half away from zero
}

TEST(EconomiaReal, DocumentosDeAmbasGeneraciones)
{
    // Version 1.4 (today's) and 1.3 read with a factor of 1.
    const double factor = FactorMoneda;
    FactorMoneda = 1;
    {
        XmlDocument documento;
        const XmlNode equipo = Equipo(documento, Real("pychpp/economy_version-1.4.xml"));
        TFigurasEconomia ultima, actual;
        ASSERT_TRUE(LeerFigurasEconomia(equipo, QStringLiteral("Last"), ultima));
        ASSERT_TRUE(LeerFigurasEconomia(equipo, QString(), actual));
        EXPECT_EQ(ultima.IngresosOrdinarios(), 63129 + 670000);
        EXPECT_EQ(ultima.IngresosTemporales(), 559999);
        EXPECT_EQ(ultima.GastosOrdinarios(), 334300 + 1455300 + 652800 + 200000);
        EXPECT_EQ(ultima.total, -989272);
        EXPECT_EQ(actual.total, 1647890);
        Tablas t;
        ASSERT_TRUE(AnadirSemanaEconomia(t.semanas, t.ingresos, t.gastos, QStringLiteral("88-05"), ultima, 60613476));
        EXPECT_EQ(t.semanas.Cells(ColEconomia::Total, 0), SepararMiles(QStringLiteral("-989272")));
    }
    {
        XmlDocument documento;
        const XmlNode equipo = Equipo(documento, Real("scoreboard/models/economies/economy.xml"));
        TFigurasEconomia ultima;
        EXPECT_TRUE(LeerFigurasEconomia(equipo, QStringLiteral("Last"), ultima));
        EXPECT_EQ(ultima.ingresos[0], 4251195);
    }
    FactorMoneda = factor;
}

TEST(EconomiaTablas, TotalesPorTemporadaYBalances)
{
    // Three weeks over seasons 99 and 100 (newest first), amounts as the
    // tables hold them.
    TIxoStringGrid ingresos(ColEconomiaIngresos::Columnas, 5, 0, 1);
    TIxoStringGrid gastos(ColEconomiaGastos::Columnas, 5, 0, 1);
    const char* semanas[] = {"100-01", "99-16", "99-15"};
    const qint64 total[] = {1000, 2000, 1500000};
    const qint64 ordinario[] = {900, 1800, 500};
    const qint64 coste[] = {700, 2500, 400};
    const qint64 costeOrdinario[] = {700, 2000, 400};
    for (int i = 0; i < 3; ++i) {
        ingresos.SetCells(0, i + 1, QLatin1String(semanas[i]));
        ingresos.SetCells(ColEconomiaIngresos::Subtotal, i + 1, SepararMiles(QString::number(ordinario[i])));
        ingresos.SetCells(ColEconomiaIngresos::Total, i + 1, SepararMiles(QString::number(total[i])));
        gastos.SetCells(0, i + 1, QLatin1String(semanas[i]));
        gastos.SetCells(ColEconomiaGastos::Subtotal, i + 1, SepararMiles(QString::number(costeOrdinario[i])));
        gastos.SetCells(ColEconomiaGastos::Total, i + 1, SepararMiles(QString::number(coste[i])));
    }
    struct Caso {
        int semanas;
        qint64 con, sin;
    };
    // 1000-700 = 300; 2000-2500 = -500; 1500000-400 = 1499600; without the
    // temporary items 200, -200, 100.
    for (const Caso& c : {Caso{1, 300, 200}, Caso{2, -200, 0}, Caso{4, 1499400, 100}, Caso{32, 1499400, 100}}) {
        const TBalanceEconomia b = BalanceSemanas(ingresos, gastos, c.semanas);
        EXPECT_EQ(b.conTemporales, c.con) << c.semanas;
        EXPECT_EQ(b.sinTemporales, c.sin) << c.semanas;
    }

    TIxoStringGrid totales(1, 1, 0, 0);
    TotalesPorTemporada(ingresos, totales);
    ASSERT_EQ(totales.RowCount(), 3);
    EXPECT_EQ(totales.Cells(0, 0), QStringLiteral("100"));
    EXPECT_EQ(BorrarEspacios(totales.Cells(ColEconomiaIngresos::Total, 0)), QStringLiteral("1000"));
    EXPECT_EQ(totales.Cells(0, 1), QStringLiteral("99"));
    EXPECT_EQ(BorrarEspacios(totales.Cells(ColEconomiaIngresos::Total, 1)), QStringLiteral("1502000"));
    EXPECT_EQ(totales.Cells(0, 2), QString());
}

TEST(EconomiaTablas, SemanasDelGraficoEntreLosFiltros)
{
    TIxoStringGrid semanas(ColEconomia::Columnas, 4, 0, 0);
    const char* filas[][5] = {{"99-16", "10", "5", "5", "100"}, {"100-02", "30", "5", "25", "-40"}, {"100-01", "20", "5", "15", "15"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            semanas.SetCells(c, r, QLatin1String(filas[r][c]));
    const auto puntos = SemanasGrafico(semanas, QString(), QString());
    ASSERT_EQ(puntos.size(), 3u);
    EXPECT_EQ(puntos[0].semana, QStringLiteral("99-16"));
    EXPECT_EQ(puntos[2].semana, QStringLiteral("100-02"));
    EXPECT_EQ(puntos[2].caja, -40);
    EXPECT_EQ(SemanasGrafico(semanas, QStringLiteral("100-01"), QStringLiteral("100-01")).size(), 1u);
    EXPECT_TRUE(SemanasGrafico(semanas, QStringLiteral("100-02"), QStringLiteral("99-16")).empty());
}

} // namespace

// What the download refuses: the amounts of the real documents pass, an
// amount beyond a trillion or no number is named, a missing one is left to
// the reader.
TEST(EconomiaReal, ImportesFueraDeRangoNombraSoloLosAbsurdos)
{
    const double factor = FactorMoneda;
    FactorMoneda = 1;
    for (const char* nombre : {"pychpp/economy_version-1.4.xml", "scoreboard/models/economies/economy.xml"}) {
        XmlDocument documento;
        EXPECT_EQ(ImportesFueraDeRango(Equipo(documento, Real(nombre))), QStringList()) << nombre;
    }
    XmlDocument documento;
    documento.LoadFromText(QStringLiteral("<HattrickData><Team><Cash>2000000000000</Cash><ExpectedCash>-5</ExpectedCash>"
                                          "<IncomeSpectators>many</IncomeSpectators>"
                                          "<LastCostsYouth>-1000000000000</LastCostsYouth>"
                                          "<LastWeeksTotal>-900000000000000000</LastWeeksTotal></Team></HattrickData>"));
    EXPECT_EQ(ImportesFueraDeRango(documento.DocumentElement().Child(QStringLiteral("Team"))),
              QStringList({QStringLiteral("Cash"), QStringLiteral("IncomeSpectators"), QStringLiteral("LastWeeksTotal")}));
    FactorMoneda = factor;
}

// An amount beyond a trillion is no club's: the week is not taken, so no
// sum of weeks or seasons can overflow.
TEST_F(EconomiaTest, UnImporteAbsurdoNoDaSemana)
{
    const auto figuras = [](const char* espectadores) {
        QString equipo = QStringLiteral("<LastIncomeSpectators>%1</LastIncomeSpectators>").arg(QLatin1String(espectadores));
        for (const char* nombre : ElementosIngresos())
            if (QLatin1String(nombre) != QLatin1String("IncomeSpectators"))
                equipo += QStringLiteral("<Last%1>10</Last%1>").arg(QLatin1String(nombre));
        for (const char* nombre : ElementosGastos())
            equipo += QStringLiteral("<Last%1>10</Last%1>").arg(QLatin1String(nombre));
        equipo += QStringLiteral("<LastIncomeSum>20</LastIncomeSum><LastCostsSum>10</LastCostsSum>"
                                 "<LastWeeksTotal>10</LastWeeksTotal>");
        XmlDocument documento;
        documento.LoadFromText(QStringLiteral("<HattrickData><Team>") + equipo + QStringLiteral("</Team></HattrickData>"));
        TFigurasEconomia f;
        return LeerFigurasEconomia(documento.DocumentElement().Child(QStringLiteral("Team")), QStringLiteral("Last"), f);
    };
    EXPECT_TRUE(figuras("100"));
    EXPECT_FALSE(figuras("900000000000000000"));
    EXPECT_FALSE(figuras("-900000000000000000"));
}
