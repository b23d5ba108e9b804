// The Economy tab's form with its files: a week of an economy document that
// lacks a figure is refused whole, and a damaged table is reported and never
// written over.

#include "club/UEconomia.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/GridView.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "support/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class UEconomiaTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        TFTablas::ReiniciarFallosTablas();
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido();
        Ajustes().Temporada = QStringLiteral("84");
        Ajustes().Semana = QStringLiteral("05");
    }
    void TearDown() override { InstalarServicioMensajes(nullptr); }

    void Documento(const QByteArray& equipo)
    {
        carpeta.Escribir(QStringLiteral("data/Xml/economy.xml"),
                         "<HattrickData><FetchedDate>2024-03-02 10:00:00</FetchedDate><Team>" + equipo
                             + "</Team></HattrickData>");
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;
};

TEST_F(UEconomiaTest, UnaCifraQueFaltaNoEscribeMediaSemana)
{
    Documento("<Cash>1000</Cash><LastIncomeSpectators>500</LastIncomeSpectators>");
    const QByteArray antes = Leer(carpeta.Archivo(QStringLiteral("data/Economy.dat")));
    TFEconomia economia;
    EXPECT_FALSE(economia.FigurasLeidas());
    EXPECT_THROW(economia.NuevaSemanaEconomia(), Exception);
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Economy.dat"))), antes);
    EXPECT_EQ(economia.IxoStringGridEconomiaIngresos->Grid().RowCount(), 2);
}

TEST_F(UEconomiaTest, TablaDanadaSeInformaYNoSeSobrescribe)
{
    const QByteArray danada = "TIxoStringGrid\r\n1\r\n"; // ends before its header does
    carpeta.Escribir(QStringLiteral("data/EconomyCosts.dat"), danada);
    Documento("<Cash>1000</Cash>");
    {
        TFEconomia economia;
        EXPECT_THROW(economia.NuevaSemanaEconomia(), Exception);
        economia.GuardarDatos();
    }
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/EconomyCosts.dat"))), danada);
    // The tab's lasting notice names it; no message box does.
    TFTablas::InformarFallosTablas();
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    TFEconomia economia;
    EXPECT_FALSE(economia.AvisoTablas->isHidden());
    EXPECT_TRUE(economia.AvisoTablas->text().contains(QLatin1String("data/EconomyCosts.dat")))
        << economia.AvisoTablas->text().toStdString();
}

} // namespace

namespace {

// A whole Team element of the economy document: every figure 1000, the
// last week's spectators' income as given.
QByteArray EquipoEconomia(const QByteArray& espectadores)
{
    QByteArray equipo = "<Cash>50000</Cash><ExpectedCash>52000</ExpectedCash>";
    for (const QByteArray& prefijo : {QByteArray(), QByteArray("Last")}) {
        for (const char* nombre : {"IncomeSpectators", "IncomeSponsors", "IncomeFinancial", "IncomeTemporary",
                                   "IncomeSoldPlayers", "IncomeSoldPlayersCommission", "CostsArena", "CostsPlayers",
                                   "CostsFinancial", "CostsTemporary", "CostsStaff", "CostsYouth",
                                   "CostsBoughtPlayers", "CostsArenaBuilding", "IncomeSum", "CostsSum"}) {
            const QByteArray elemento = prefijo + nombre;
            const QByteArray valor = elemento == "LastIncomeSpectators" ? espectadores : QByteArray("1000");
            equipo += "<" + elemento + ">" + valor + "</" + elemento + ">";
        }
    }
    return equipo + "<ExpectedWeeksTotal>0</ExpectedWeeksTotal><LastWeeksTotal>0</LastWeeksTotal>";
}

} // namespace

// An economy document that is there but whose figures cannot serve says so
// lastingly, naming the file in the program folder; a whole one, or none
// before the first download, shows no notice.
TEST_F(UEconomiaTest, UnDocumentoIlegibleLoDiceYUnoEnteroNo)
{
    const struct {
        const char* caso;
        QByteArray equipo;
        bool documento;
        bool aviso;
    } casos[] = {
        {"absurd income", EquipoEconomia("900000000000000000"), true, true},
        {"a figure missing", "<Cash>1000</Cash><LastIncomeSpectators>500</LastIncomeSpectators>", true, true},
        {"a whole document", EquipoEconomia("1000"), true, false},
        {"no document", QByteArray(), false, false},
    };
    for (const auto& c : casos) {
        QFile::remove(carpeta.Archivo(QStringLiteral("data/Xml/economy.xml")));
        if (c.documento)
            Documento(c.equipo);
        TFEconomia economia;
        const auto* aviso = economia.findChild<QLabel*>(QStringLiteral("AvisoDocumentoNoLeido"));
        ASSERT_NE(aviso, nullptr) << c.caso;
        EXPECT_EQ(!aviso->isHidden(), c.aviso) << c.caso;
        if (c.aviso) {
            EXPECT_EQ(aviso->text(), QStringLiteral("The economy document could not be read: data/Xml/economy.xml. Its "
                                                    "figures are not shown until a download brings a good one."))
                << c.caso;
        }
    }
}

// The week's total is drawn once, in its colour: the grid's own drawing of
// the figure does not show beside it (no black text in the cell).
TEST_F(UEconomiaTest, ElTotalDeLaSemanaSeDibujaUnaVezEnSuColor)
{
    TFEconomia economia;
    TIxoStringGridView* vista = economia.IxoStringGridEconomiaBalance;
    TIxoStringGrid& g = vista->Grid();
    g.SetRowCount(5);
    const QStringList semanas{QStringLiteral("84-05"), QStringLiteral("84-04"), QStringLiteral("84-03")};
    const QStringList totales{QStringLiteral("100"), QStringLiteral("2 250"), QStringLiteral("- 34 470")};
    for (int fila = 1; fila <= 3; ++fila) {
        g.SetCells(ColEconomia::Semana, fila, semanas[fila - 1]);
        g.SetCells(ColEconomia::Total, fila, totales[fila - 1]);
    }
    economia.resize(1016, 690);
    economia.show();
    QCoreApplication::processEvents();
    const QImage imagen = vista->grab().toImage();
    // Rows 2 and 3 are not the current row: a gain in green, a loss in red.
    for (int fila : {2, 3}) {
        const QRect celda = vista->CellRect(ColEconomia::Total, fila);
        int negros = 0;
        int coloreados = 0;
        for (int y = celda.top(); y <= celda.bottom(); ++y)
            for (int x = celda.left(); x <= celda.right(); ++x) {
                const QColor c = imagen.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) < 50)
                    ++negros;
                else if (fila == 2 ? (c.green() > 150 && c.red() < 60 && c.blue() < 60)
                                   : (c.red() > 150 && c.green() < 60 && c.blue() < 60))
                    ++coloreados;
            }
        EXPECT_EQ(negros, 0) << fila;
        EXPECT_GT(coloreados, 0) << fila;
    }
}

// A weekly table that is there but cannot be read is said so lastingly on
// the tab, naming each such file in the program folder with the shipped
// text; whole tables, or a table not there yet, show no notice.
TEST_F(UEconomiaTest, UnaTablaIlegibleLoDiceComoLasOtrasPestanas)
{
    const QByteArray danada = "TIxoStringGrid\r\n1\r\n"; // ends before its header does
    const struct {
        const char* caso;
        QStringList danadas;
        QStringList ausentes;
        QString aviso; // empty: hidden
    } casos[] = {
        {"whole tables", {}, {}, QString()},
        {"the weeks damaged",
         {QStringLiteral("data/Economy.dat")},
         {},
         QStringLiteral("This table could not be read: data/Economy.dat. It is left as it is on disk, and what on "
                        "this tab would change it is turned off. To go on: restore data/Economy.dat from a backup, or "
                        "delete it to start its history again; then start Dornavel again.")},
        {"two damaged",
         {QStringLiteral("data/Economy.dat"), QStringLiteral("data/EconomyCosts.dat")},
         {},
         QStringLiteral("These tables could not be read: data/Economy.dat, data/EconomyCosts.dat. They are left as "
                        "they are on disk, and what on this tab would change them is turned off. To go on: restore "
                        "data/Economy.dat from a backup, or delete it to start its history again; restore "
                        "data/EconomyCosts.dat from a backup, or delete it to start its history again; then start "
                        "Dornavel again.")},
        {"the incomes missing", {}, {QStringLiteral("data/EconomyIncomes.dat")}, QString()},
    };
    for (const auto& c : casos) {
        carpeta.CopiarDatosPristinos();
        for (const QString& ruta : c.danadas)
            carpeta.Escribir(ruta, danada);
        for (const QString& ruta : c.ausentes)
            QFile::remove(carpeta.Archivo(ruta));
        TFEconomia economia;
        const QLabel* aviso = economia.AvisoTablas;
        EXPECT_EQ(!aviso->isHidden(), !c.aviso.isEmpty()) << c.caso;
        EXPECT_EQ(aviso->text(), c.aviso) << c.caso;
        for (const QString& ruta : c.danadas)
            EXPECT_EQ(Leer(carpeta.Archivo(ruta)), danada) << c.caso << " " << ruta.toStdString();
    }
}

namespace {

// Amounts in krona as the game gives them while it lives.
struct FactorMonedaUno {
    FactorMonedaUno() { FactorMoneda = 1; }
    ~FactorMonedaUno() { FactorMoneda = antes; }
    FactorMonedaUno(const FactorMonedaUno&) = delete;
    FactorMonedaUno& operator=(const FactorMonedaUno&) = delete;
    double antes = FactorMoneda;
};

// The weeks listed in a table's column 0, in the file's order, from row
// `primera` on (the blank slot left out).
QStringList SemanasListadas(const TIxoStringGrid& grid, int primera)
{
    QStringList semanas;
    for (int r = primera; r < grid.RowCount(); ++r)
        if (!grid.Cells(0, r).isEmpty())
            semanas << grid.Cells(0, r);
    return semanas;
}

} // namespace

// The economy document dates its current week only. Downloaded on
// 2024-03-09 (week 75-06 in España) it gives week 75-05; the same document
// downloaded on 2024-03-16 (75-07), before the game closed week 75-06,
// still holds 75-05's figures and adds nothing to any table; once the
// game has closed it, a week 75-06 whose income and costs differ and whose
// total repeats 75-05's is added.
TEST_F(UEconomiaTest, UnDocumentoRepetidoEnOtraSemanaNoAnadeNada)
{
    const FactorMonedaUno factor;
    const auto descargar = [&](const char* dia, const QByteArray& equipo) {
        carpeta.Escribir(QStringLiteral("data/Xml/economy.xml"),
                         "<HattrickData><FetchedDate>" + QByteArray(dia) + " 10:00:00</FetchedDate><Team>" + equipo
                             + "</Team></HattrickData>");
        TFEconomia economia;
        economia.NuevaSemanaEconomia();
    };
    const auto archivos = [&] {
        QList<QByteArray> contenido;
        for (const char* ruta : {"data/Economy.dat", "data/EconomyIncomes.dat", "data/EconomyCosts.dat"})
            contenido << Leer(carpeta.Archivo(QLatin1String(ruta)));
        return contenido;
    };
    const QByteArray semana5 = EquipoEconomia("1000");
    descargar("2024-03-09", semana5);
    const QList<QByteArray> primera = archivos();

    descargar("2024-03-16", semana5);
    EXPECT_EQ(archivos(), primera);

    // Week 75-06: income 2 000 and costs 2 000, the total 0 again.
    QByteArray semana6 = semana5;
    semana6.replace("<LastIncomeSpectators>1000</LastIncomeSpectators>",
                    "<LastIncomeSpectators>2000</LastIncomeSpectators>")
        .replace("<LastIncomeSum>1000</LastIncomeSum>", "<LastIncomeSum>2000</LastIncomeSum>")
        .replace("<LastCostsPlayers>1000</LastCostsPlayers>", "<LastCostsPlayers>2000</LastCostsPlayers>")
        .replace("<LastCostsSum>1000</LastCostsSum>", "<LastCostsSum>2000</LastCostsSum>");
    ASSERT_NE(semana6, semana5);
    descargar("2024-03-16", semana6);
    TFEconomia economia;
    const TIxoStringGrid& ingresos = economia.IxoStringGridEconomiaIngresos->Grid();
    QStringList resumen = SemanasListadas(economia.IxoStringGridSemanasEconomia, 0);
    resumen.sort();
    EXPECT_EQ(resumen, (QStringList{"75-05", "75-06"}));
    EXPECT_EQ(SemanasListadas(ingresos, 1), (QStringList{"75-06", "75-05"}));
    EXPECT_EQ(SemanasListadas(economia.IxoStringGridEconomiaGastos->Grid(), 1), (QStringList{"75-06", "75-05"}));
    // Krona as they stand (a currency factor of 1).
    EXPECT_EQ(BorrarEspacios(ingresos.Cells(ColEconomiaIngresos::Total, 1)), QStringLiteral("2000"));
    EXPECT_EQ(BorrarEspacios(ingresos.Cells(ColEconomiaIngresos::Total, 2)), QStringLiteral("1000"));
}

namespace {

// A week the download cannot record because weekly tables were not read
// names those tables, relative to the program folder, in the shipped
// language of the program; the damaged files stay as they were.
struct CausaSemana {
    const char* idioma; // the shipped language file in use
    QStringList danadas;
    QString causa;
};

TEST_F(UEconomiaTest, LaSemanaQueNoSeAnotaNombraLasTablasIlegibles)
{
    const QByteArray danada = "TIxoStringGrid\r\n1\r\n"; // ends before its header does
    const CausaSemana casos[] = {
        {"English.lng",
         {QStringLiteral("data/EconomyCosts.dat")},
         QStringLiteral("An economy table could not be read, so the week is not recorded: data/EconomyCosts.dat.")},
        {"English.lng",
         {QStringLiteral("data/Economy.dat"), QStringLiteral("data/EconomyIncomes.dat")},
         QStringLiteral("An economy table could not be read, so the week is not recorded: data/Economy.dat, "
                        "data/EconomyIncomes.dat.")},
        {"Espanol.lng",
         {QStringLiteral("data/Economy.dat")},
         QStringLiteral("No se pudo leer una tabla de economía, así que la semana no se anota: data/Economy.dat.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.causa.toStdString());
        carpeta.CopiarDatosPristinos();
        // The shipped file of that language as the language the program reads.
        carpeta.Escribir(QStringLiteral("language/English.lng"),
                         Leer(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + QLatin1String(c.idioma)));
        carpeta.Reabrir();
        Documento(EquipoEconomia("1000"));
        for (const QString& ruta : c.danadas)
            carpeta.Escribir(ruta, danada);
        TFEconomia economia;
        ASSERT_TRUE(economia.FigurasLeidas());
        QString causa;
        try {
            economia.NuevaSemanaEconomia();
        } catch (const Exception& e) {
            causa = e.Message();
        }
        EXPECT_EQ(causa, c.causa);
        for (const QString& ruta : c.danadas)
            EXPECT_EQ(Leer(carpeta.Archivo(ruta)), danada) << ruta.toStdString();
    }
}

} // namespace
