// Tarsimo's calculations without network or database: the player-type key,
// its calendar and row ids, the currency conversion, the price-file check,
// Dornavel's folder, and the selection of the transfers to send.

#include "ApoyoTarsimo.h"

#include "foundation/UGlobal.h"
#include "platform/Errors.h"

using Tarsimo::TFMain;

namespace {

struct CasoTipo {
    const char* nombre;
    // playmaking, winger, scoring, keeper, passing, defending, set pieces
    const char* pm;
    const char* w;
    const char* s;
    const char* k;
    const char* pa;
    const char* d;
    const char* bp;
    const char* clave;
};

// The key is the class digit of the highest main skill, then six commas with spaces between them,
// then that level. The digits are 1 keeper, 2 defender, 3 playmaker, 4 winger and 5 scorer. On
// equal levels the order is playmaker, scorer, keeper, defender, winger, and a highest level below
// 6 gives "0,".
TEST(TipoJugador, ClaseYNivelDeLaHabilidadPrincipal)
{
    // In the two byte cases 262 counts as 262 - 256 = 6, beats the defender's 5 and appears in the
    // key as 262, while 260 counts as 4, leaving 5 as the highest level and "0," as the key.
    const CasoTipo casos[] = {
        {"playmaker ties scorer", "8", "3", "8", "2", "5", "4", "1", "3, , , , , ,8"},
        {"keeper ties defender", "4", "3", "5", "9", "2", "9", "1", "1, , , , , ,9"},
        {"defender ties winger", "2", "6", "1", "3", "4", "6", "2", "2, , , , , ,6"},
        {"scorer ties keeper and winger", "5", "7", "7", "7", "1", "2", "1", "5, , , , , ,7"},
        {"winger alone", "3", "7", "2", "1", "5", "4", "3", "4, , , , , ,7"},
        {"passing and set pieces do not count", "5", "5", "5", "5", "20", "5", "20", "0,"},
        {"one skill at 6 is enough", "1", "1", "1", "6", "1", "1", "1", "1, , , , , ,6"},
        {"level text kept as given", "07", "3", "2", "1", "0", "4", "0", "3, , , , , ,07"},
        {"unreadable level counts 0", "x", "3", "2", "1", "0", "6", "0", "2, , , , , ,6"},
        {"levels keep their low byte", "1", "262", "2", "1", "0", "5", "0", "4, , , , , ,262"},
        {"a byte-wrapped level below 6", "1", "260", "2", "1", "0", "5", "0", "0,"},
    };
    for (const CasoTipo& c : casos) {
        const QString clave = TipoJugador(QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("8"),
                                          QString::fromUtf8(c.pm), QString::fromUtf8(c.w), QString::fromUtf8(c.s),
                                          QString::fromUtf8(c.k), QString::fromUtf8(c.pa), QString::fromUtf8(c.d),
                                          QString::fromUtf8(c.bp));
        EXPECT_EQ(clave, QString::fromUtf8(c.clave)) << c.nombre;
    }
}

// A season has 16 weeks of 7 days, 112 days in all, counted from 1997-09-20. For 2010-05-12, 4617
// days have passed, which is 659 whole weeks; 659 = 41 x 16 + 3, and as both counts start at 1 the
// result is 42-04.
TEST(CalendarioTarsimo, TemporadaSemanaDesdeElVeinteDeSeptiembre)
{
    // The dates sit on both sides of a boundary: 1997-09-26 is the last day of week 1, 2028-01-28
    // the last of season 99. Season 100 takes three digits, so nothing may rely on a fixed width
    // or compare these texts alphabetically.
    const std::pair<const char*, const char*> casos[] = {
        {"1997-09-20", "01-01"}, {"1997-09-26", "01-01"}, {"1997-09-27", "01-02"},
        {"1998-01-10", "02-01"}, {"2010-05-12", "42-04"}, {"2028-01-28", "99-16"},
        {"2028-01-29", "100-01"},
    };
    for (const auto& [fecha, semana] : casos)
        EXPECT_EQ(TFMain::TemporadaSemanaHattrick(QString::fromLatin1(fecha)), QString::fromLatin1(semana)) << fecha;
    EXPECT_THROW(TFMain::TemporadaSemanaHattrick(QStringLiteral("2010-13-01")), EConvertError);
    EXPECT_EQ(TFMain::NormalDateHattrick(QDate(2010, 3, 8)), QStringLiteral("2010-03-08"));
}

// The last folder must be exactly Tarsimo, in upper or lower case and with or without a closing
// slash. Its parent comes back with a slash at the end; a longer name such as TarsimoBeta, or no
// parent at all, gives an empty text.
TEST(CarpetaPrincipal, LaCarpetaSobreTarsimo)
{
    const std::pair<const char*, const char*> casos[] = {
        {"C:/Games/Dornavel/tarsimo/", "C:/Games/Dornavel/"},
        {"/opt/Dornavel/Tarsimo", "/opt/Dornavel/"},
        // A user or folder named like the program above it does not count.
        {"/home/tarsimo/Dornavel/Tarsimo/", "/home/tarsimo/Dornavel/"},
        {"/opt/TarsimoBeta/", ""},
        {"Tarsimo/", ""},
    };
    for (const auto& [propia, principal] : casos)
        EXPECT_EQ(TFMain::CarpetaPrincipalDe(QString::fromLatin1(propia)), QString::fromLatin1(principal)) << propia;
}

TEST(TlsBaseDatos, PorDefectoSalvoEnEstaMaquina)
{
    const std::tuple<const char*, const char*, bool> casos[] = {
        {"stats.example.org", "", true}, {"127.0.0.1", "", false}, {"localhost", "", false},
        {"::1", "", false},              {"stats.example.org", "0", false}, {"127.0.0.1", "1", true},
    };
    for (const auto& [servidor, ajuste, tls] : casos)
        EXPECT_EQ(Tarsimo::UsarTlsBaseDatos(QString::fromLatin1(servidor), QString::fromLatin1(ajuste)), tls)
            << servidor << " / " << ajuste;
}

// The id is the day's Unix seconds followed by shuffled digits of id x 0,number. P is the number's
// first digit: the digit at position P, counted from 1, moves to the front and the one after it is
// dropped. In "30864195" with P = 2 the 0 moves and the 8 goes. The connection number is read as
// decimals, so "25" means 0,25 and "05" means 0,05.
TEST(IdFila, FechaUnixYCodigoRevuelto)
{
    // 2010-05-01 is day 14730 after 1970-01-01: 1272672000 s.
    // 12345678 x 0,25 = 3086419,5 -> "30864195"; P = 2: "0" + "3" + "64195".
    EXPECT_EQ(TFMain::IdFila(QStringLiteral("2010-05-01"), QStringLiteral("12 345 678"), QStringLiteral("25")),
              QStringLiteral("12726720000364195"));
    // 98765432 x 0,7391 = 72997530,7912 -> "729975307912"; P = 7: "3" +
    // "729975" + "7912" (the "0" at position 8 goes). 2010-04-30: 1272585600 s.
    EXPECT_EQ(TFMain::IdFila(QStringLiteral("2010-04-30"), QStringLiteral("98765432"), QStringLiteral("7391")),
              QStringLiteral("127258560037299757912"));
    // 20000000 x 0,25 = 5000000 (no decimals): "0" + "5" + "0000".
    EXPECT_EQ(TFMain::IdFila(QStringLiteral("2010-04-10"), QStringLiteral("20000000"), QStringLiteral("25")),
              QStringLiteral("1270857600050000"));
    // A first digit 0 leaves the digits unchanged: 1234 x 0,05 = 61,7.
    EXPECT_EQ(TFMain::IdFila(QStringLiteral("1970-01-02"), QStringLiteral("1234"), QStringLiteral("05")),
              QStringLiteral("86400617"));
    // A first digit beyond the length leaves them unchanged too: 4 x 0,9 = 3,6.
    EXPECT_EQ(TFMain::IdFila(QStringLiteral("1970-01-01"), QStringLiteral("4"), QStringLiteral("9")),
              QStringLiteral("036"));

    // Each row spoils one value and keeps the other two good, so the exception can only come from
    // that one.
    const struct {
        const char* fecha;
        const char* id;
        const char* numero;
    } malos[] = {
        {"2010-05-01", "abc", "25"}, {"2010-05-01", "0", "25"},   {"2010-05-01", "-5", "25"},
        {"2010-05-01", "12", ""},    {"2010-05-01", "12", "2x"},  {"not a date", "12", "25"},
    };
    for (const auto& m : malos)
        EXPECT_THROW(TFMain::IdFila(QString::fromLatin1(m.fecha), QString::fromLatin1(m.id), QString::fromLatin1(m.numero)),
                     EConvertError)
            << m.id << " / " << m.numero << " / " << m.fecha;
}

TEST(MonedaSverige, ImporteEnCoronasEnteras)
{
    apoyo::CarpetaTarsimo carpeta;
    TFMain tarsimo(carpeta.Propia());
    tarsimo.FactorMoneda = 10;
    // Spaces group thousands and only the comma marks decimals, hence 0 for "1.5". Halves round
    // away from zero: 0,05 x 10 = 0,5 gives 1 and -0,05 gives -1. Text that gives no usable amount
    // becomes 0 instead of an exception.
    const std::pair<const char*, const char*> casos[] = {
        {"1 234 567", "12345670"}, {"12,5", "125"}, {"0,05", "1"}, {"-0,05", "-1"},
        {"", "0"}, {"abc", "0"}, {"1.5", "0"}, {"1e300", "0"},
    };
    for (const auto& [importe, coronas] : casos)
        EXPECT_EQ(tarsimo.MonedaSverige(QString::fromLatin1(importe)), QString::fromLatin1(coronas)) << importe;
}

TEST(PreciosBienFormados, SoloUnArchivoCompletoDePrecios)
{
    const QByteArray bueno = "[Opciones]\r\nLastServerUpdate=2010-05-08\r\n\r\n[3, , , , , ,7-25]\r\n1=1000\r\n16=900\r\n";
    EXPECT_TRUE(TFMain::PreciosBienFormados(bueno));
    EXPECT_TRUE(TFMain::PreciosBienFormados("[3, , , , , ,7-25]\n1=1000\n"));
    // Three bytes less leaves "16=90" at the end, which still reads as a valid price, so the
    // absent final line break is what gives the cut away.
    EXPECT_FALSE(TFMain::PreciosBienFormados(bueno.left(bueno.size() - 3))) << "cut inside the last line";
    EXPECT_FALSE(TFMain::PreciosBienFormados(""));
    EXPECT_FALSE(TFMain::PreciosBienFormados("<html><body>Service unavailable</body></html>\r\n"));
    EXPECT_FALSE(TFMain::PreciosBienFormados("<!DOCTYPE html>\n<meta charset=\"utf-8\">\n"));
    EXPECT_FALSE(TFMain::PreciosBienFormados("1=1000\n[Opciones]\n"));
    EXPECT_FALSE(TFMain::PreciosBienFormados("[Opciones\nLastServerUpdate=x\n"));
}

// The selection of the rows to send, on tables written to a program folder.
class PreparacionEnvio : public ::testing::Test {
protected:
    void SetUp() override { apoyo::FijarDia(2010, 5, 12); } // season-week 42-04
    void TearDown() override { FijarReloj(QDateTime()); }

    static apoyo::Traspaso Compra(const char* fecha, const char* id, const char* precio, const char* jugadas)
    {
        apoyo::Traspaso t;
        t.fecha = QString::fromLatin1(fecha);
        t.nombre = QStringLiteral("Player ") + QString::fromLatin1(id);
        t.edad = QStringLiteral("24");
        t.compra = QString::fromLatin1(precio);
        // The order is that of TipoJugador's arguments, with playmaking at index 3. The other main
        // skills are at most 5, so jugadas alone decides whether the row has a class; the 6 at
        // index 7 is passing and does not count.
        t.niveles = {QStringLiteral("6"), QStringLiteral("3"), QStringLiteral("7"), QString::fromLatin1(jugadas),
                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("6"),
                     QStringLiteral("4"), QStringLiteral("3")};
        t.id = QString::fromLatin1(id);
        return t;
    }

    // The dates of the prepared rows, in table order.
    QStringList Preparar(const QString& ultimoEnviado)
    {
        // Each call builds a new TFMain, so no rows remain from an earlier one. The factor, the
        // connection number and the last date sent are set before PrepararTablaEnvio, which works
        // on the rows that both DatosTablaEnvio calls have added.
        TFMain tarsimo(carpeta_.Propia());
        tarsimo.FactorMoneda = 10;
        tarsimo.NumeroConexion = QStringLiteral("25");
        tarsimo.LastUpdatedTransfer = ultimoEnviado;
        tarsimo.DatosTablaEnvio(carpeta_.Principal() + QStringLiteral("data/Purchases.dat"));
        tarsimo.DatosTablaEnvio(carpeta_.Principal() + QStringLiteral("data/Sales.dat"));
        EXPECT_TRUE(tarsimo.PrepararTablaEnvio());
        const TIxoStringGrid& envio = tarsimo.IxoStringGridTransfers;
        QStringList filas;
        for (int r = 0; r < envio.RowCount(); ++r)
            if (!envio.Cells(0, r).isEmpty())
                filas << envio.Cells(1, r) + QLatin1Char('/') + envio.Cells(4, r);
        EXPECT_TRUE(envio.Cells(0, envio.RowCount() - 1).isEmpty()) << "the send table ends with an empty row";
        ultimaTabla_ = tarsimo.IxoStringGridTransfers.ContenidoArchivo();
        return filas;
    }

    apoyo::CarpetaTarsimo carpeta_;
    QByteArray ultimaTabla_;
};

TEST_F(PreparacionEnvio, PreciosClasesYLimiteDeDieciseisSemanas)
{
    // Compra fills the purchase price only; once venta is set, the row in Sales.dat must be sent
    // at 300 000, not at 100 000.
    apoyo::Traspaso venta = Compra("2010-04-24", "30000004", "100 000", "8");
    venta.venta = QStringLiteral("300 000");
    // Rows run from newest to oldest, as the scan needs: it stops at the first one beyond 16
    // weeks. Counting whole weeks from 1997-09-20, today is 659, 2010-01-16 is 643 and still in,
    // 2010-01-15 is 642 and out.
    carpeta_.EscribirCompras({
        Compra("2010-05-01", "12345678", "1 000 000", "8"),
        Compra("2010-04-20", "11", "", "8"),           // no price
        Compra("2010-04-19", "12", "0", "8"),          // price 0
        Compra("2010-04-18", "13", "500 000", "5"),    // no main skill of 6 or more
        Compra("2010-01-16", "14", "70 000", "9"),     // 41-04: 16 weeks before
        Compra("2010-01-15", "15", "80 000", "9"),     // 41-03: 17 weeks before, ends the scan
        Compra("2009-12-01", "16", "90 000", "9"),
    });
    carpeta_.EscribirVentas({venta});

    EXPECT_EQ(Preparar(QString()), (QStringList{QStringLiteral("2010-05-01/1 000 000"),
                                                QStringLiteral("2010-04-24/300 000"),
                                                QStringLiteral("2010-01-16/70 000")}));
}

// The limit is inclusive: rows dated on the last day sent go again, so another transfer of that
// same day is not missed. The first older row ends the scan.
TEST_F(PreparacionEnvio, ElUltimoEnviadoSeRepiteYElAnteriorParaElRecorrido)
{
    carpeta_.EscribirCompras({
        Compra("2010-05-02", "21", "1 000", "7"),
        Compra("2010-05-01", "22", "2 000", "7"),
        Compra("2010-04-30", "23", "3 000", "7"),
        Compra("2010-04-29", "24", "4 000", "7"),
    });
    EXPECT_EQ(Preparar(QStringLiteral("2010-05-01")),
              (QStringList{QStringLiteral("2010-05-02/1 000"), QStringLiteral("2010-05-01/2 000")}));
}

TEST_F(PreparacionEnvio, UnaTablaQueFaltaNoAnadeNadaNiRepiteLaOtra)
{
    carpeta_.EscribirCompras({Compra("2010-05-01", "12345678", "1 000", "8")});
    // No Sales.dat: the purchases loaded before must not be added twice.
    EXPECT_EQ(Preparar(QString()), (QStringList{QStringLiteral("2010-05-01/1 000")}));
}

TEST_F(PreparacionEnvio, ValoresQueNoSonNumerosNoSeEnvian)
{
    apoyo::Traspaso sql = Compra("2010-05-03", "31", "1 000", "8");
    sql.niveles[0] = QStringLiteral("5); DROP TABLE version; --");
    apoyo::Traspaso edad = Compra("2010-05-04", "32", "1 000", "8");
    edad.edad = QStringLiteral("24', 'x");
    apoyo::Traspaso nivel = Compra("2010-05-05", "33", "1 000", "8");
    // 99 is made of digits only, so this row shows that levels are also held to a range.
    nivel.niveles[9] = QStringLiteral("99");
    apoyo::Traspaso nombre = Compra("2010-05-06", "34", "1 000", "8");
    nombre.nombre = QStringLiteral("O'Hara'); DELETE FROM transfersIn; --");
    // A refused row is skipped by itself: PrepararTablaEnvio still returns true and the older row
    // 35 is still reached.
    carpeta_.EscribirCompras({sql, edad, nivel, nombre, Compra("2010-05-01", "35", "2 000", "8")});

    // The name is never sent, so that row goes; the others are refused.
    EXPECT_EQ(Preparar(QString()),
              (QStringList{QStringLiteral("2010-05-06/1 000"), QStringLiteral("2010-05-01/2 000")}));
}

} // namespace
