// Tarsimo's upload against a real MariaDB server (scripts/with-mariadb.sh
// starts it and names it in DORNAVEL_TEST_DB_*; without it these tests are
// skipped) and the stand-in of the program site.

#include "ApoyoTarsimo.h"

#include "platform/Messages.h"

#include <functional>

using Tarsimo::TFMain;

namespace {

const QString kSeleccion = QStringLiteral(
    "SELECT id, week, price, age, type, fo, ex, co, ju, la, an, po, pa, de, bp, situation FROM transfersIn ORDER BY id");

apoyo::Traspaso Fila(const char* fecha, const char* nombre, const char* id, const char* edad, const char* compra,
                     const char* venta, std::array<const char*, 10> niveles)
{
    apoyo::Traspaso t;
    t.fecha = QString::fromLatin1(fecha);
    t.nombre = QString::fromUtf8(nombre);
    t.id = QString::fromLatin1(id);
    t.edad = QString::fromLatin1(edad);
    t.compra = QString::fromLatin1(compra);
    t.venta = QString::fromLatin1(venta);
    for (size_t k = 0; k < niveles.size(); ++k)
        t.niveles[k] = QString::fromLatin1(niveles[k]);
    return t;
}

// Levels: form, experience, stamina, playmaking, winger, scoring, keeper,
// passing, defending, set pieces.
const apoyo::Traspaso kP1 = Fila("2010-05-01", "Ana Uno", "12345678", "25", "1 000 000", "",
                                 {"6", "3", "7", "8", "4", "5", "1", "6", "4", "3"});
const apoyo::Traspaso kP2 = Fila("2010-04-10", "Bea Dos", "20000000", "29", "250 000", "",
                                 {"5", "6", "6", "2", "3", "4", "9", "3", "7", "5"});
const apoyo::Traspaso kSinPrecio = Fila("2010-03-20", "Sin Precio", "555", "20", "0", "",
                                        {"6", "3", "7", "9", "4", "5", "1", "6", "4", "3"});
const apoyo::Traspaso kSinClase = Fila("2010-04-20", "Sin Clase", "888", "20", "90 000", "",
                                       {"6", "3", "7", "5", "5", "5", "5", "9", "5", "9"});
const apoyo::Traspaso kViejo = Fila("2010-01-15", "Muy Viejo", "777", "20", "80 000", "",
                                    {"6", "3", "7", "9", "4", "5", "1", "6", "4", "3"});
const apoyo::Traspaso kS1 = Fila("2010-04-24", "Caro Tres", "30000004", "31", "100 000", "300 000",
                                 {"7", "8", "5", "3", "8", "2", "1", "5", "8", "6"});
const apoyo::Traspaso kS2 = Fila("2010-05-08", "Dani Cuatro", "40000000", "22", "", "75 500",
                                 {"4", "2", "8", "5", "6", "10", "1", "4", "3", "2"});
const apoyo::Traspaso kP6 = Fila("2010-05-15", "Eva Cinco", "1000", "18", "50 000", "",
                                 {"8", "1", "4", "3", "7", "2", "1", "2", "5", "1"});

// The rows worked out by hand (connection number 25, currency factor 10).
// Row id: the date's Unix time, then PlayerID x 0,25 without its decimal
// separator, its second digit moved first and its third dropped.
const QStringList kFilaP2 = {"1270857600050000", "41-16", "2500000", "29", "1, , , , , ,9", "5", "6", "6",
                             "2", "3", "4", "9", "3", "7", "5", "1"};
const QStringList kFilaS1 = {"1272067200570001", "42-02", "3000000", "31", "2, , , , , ,8", "7", "8", "5",
                             "3", "8", "2", "1", "5", "8", "6", "1"};
const QStringList kFilaP1 = {"12726720000364195", "42-03", "10000000", "25", "3, , , , , ,8", "6", "3", "7",
                             "8", "4", "5", "1", "6", "4", "3", "1"};
const QStringList kFilaS2 = {"12732768000100000", "42-04", "755000", "22", "5, , , , , ,10", "4", "2", "8",
                             "5", "6", "10", "1", "4", "3", "2", "1"};
const QStringList kFilaP6 = {"127388160052", "42-05", "500000", "18", "4, , , , , ,7", "8", "1", "4",
                             "3", "7", "2", "1", "2", "5", "1", "1"};

class SubidaTarsimo : public ::testing::Test {
public: // the table of failure cases prepares each case through the fixture
    void SetUp() override
    {
        db_ = apoyo::BaseDatosPrueba::DelEntorno();
        if (!db_)
            GTEST_SKIP() << "no test database: run the tests under scripts/with-mariadb.sh";
        db_->Reiniciar();
        ASSERT_TRUE(standin_.Disponible()) << "the stand-in (python3 tools/standin/standin.py) did not start";
        InstalarServicioMensajes(&mensajes_);
        carpeta_.EscribirIni({{"Version/Version", db_->version},
                              {"Web/Direccion", standin_.Direccion()},
                              {"BaseDatos/Puerto", db_->puerto},
                              {"Opciones/FactorMoneda", "10"}});
        EscribirConn(db_->clave);
        carpeta_.EscribirCompras({kP1, kSinPrecio, kP2, kSinClase, kViejo});
        carpeta_.EscribirVentas({kS1, kS2});
        apoyo::FijarDia(2010, 5, 12); // season-week 42-04
    }
    void TearDown() override
    {
        InstalarServicioMensajes(nullptr);
        FijarReloj(QDateTime());
    }

    void EscribirConn(const QString& clave)
    {
        carpeta_.EscribirConn(db_->servidor, db_->nombre, db_->usuario, clave, QStringLiteral("25"));
    }
    QString Ejecutar() { return carpeta_.Ejecutar(); }
    QString Opcion(const char* clave) const { return carpeta_.Opcion(clave); }

    std::unique_ptr<apoyo::BaseDatosPrueba> db_;
    apoyo::StandIn standin_;
    apoyo::CarpetaTarsimo carpeta_;
    MensajesGrabados mensajes_;
};

TEST_F(SubidaTarsimo, PrimeraSubidaPuertaSemanalYSemanaSiguiente)
{
    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo, download ok. Transfers sent: 4."));
    EXPECT_EQ(db_->Consultar(kSeleccion), (std::vector<QStringList>{kFilaP2, kFilaS1, kFilaP1, kFilaS2}));
    EXPECT_EQ(Opcion("LastUpdatedTransfer"), QStringLiteral("2010-05-08"));
    EXPECT_EQ(Opcion("LastUpload"), QStringLiteral("2010-05-12"));
    EXPECT_TRUE(mensajes_.textos.isEmpty());

    // The same week, and three days later: the gate refuses.
    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo. Only once a week. Try on 2010-05-19."));
    apoyo::FijarDia(2010, 5, 15);
    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo. Only once a week. Try on 2010-05-19."));
    EXPECT_EQ(db_->Consultar(kSeleccion).size(), 4u);

    // A week later only the new purchase goes in (the newest one sent before
    // is sent again and refused as a duplicate).
    carpeta_.EscribirCompras({kP6, kP1, kSinPrecio, kP2, kSinClase, kViejo});
    apoyo::FijarDia(2010, 5, 19);
    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo, download ok. Transfers sent: 1. Already in the statistics: 1."));
    EXPECT_EQ(db_->Consultar(kSeleccion), (std::vector<QStringList>{kFilaP2, kFilaS1, kFilaP1, kFilaS2, kFilaP6}));
    EXPECT_EQ(Opcion("LastUpdatedTransfer"), QStringLiteral("2010-05-15"));
    EXPECT_EQ(Opcion("LastUpload"), QStringLiteral("2010-05-19"));
    EXPECT_FALSE(apoyo::Leer(carpeta_.Ini()).contains(db_->clave.toUtf8()));
}

TEST_F(SubidaTarsimo, SinConexionOVersionNoSeMueveNinguna)
{
    const struct {
        const char* caso;
        std::function<void(SubidaTarsimo&)> preparar;
        const char* mensaje;
        bool exacto;      // the result line is exactly the message, with no detail
        bool cajaMensaje; // the database's error text is shown
    } casos[] = {
        {"database down",
         [](SubidaTarsimo& t) { t.carpeta_.EscribirIni({{"BaseDatos/Puerto", QString::number(apoyo::PuertoLibre())}}); },
         "Tarsimo connection problem. ", false, true},
        {"wrong password", [](SubidaTarsimo& t) { t.EscribirConn(QStringLiteral("not-the-password")); },
         "Tarsimo connection problem. Access denied for user 'tarsimo'", false, true},
        {"version refused",
         [](SubidaTarsimo& t) { t.db_->Ejecutar(QStringLiteral("UPDATE version SET message = 'Tarsimo closed'")); },
         "Tarsimo connection problem.", true, false},
        {"no version row", [](SubidaTarsimo& t) { t.db_->Ejecutar(QStringLiteral("DELETE FROM version")); },
         "Tarsimo connection problem.", true, false},
        {"uploads closed", [](SubidaTarsimo& t) { t.standin_.Tarsimo(QStringLiteral("uploads=closed")); },
         "Tarsimo server unavailable.", true, false},
    };
    for (const auto& c : casos) {
        db_->Reiniciar();
        standin_.Tarsimo(QStringLiteral("reset=1"));
        carpeta_.EscribirIni({{"BaseDatos/Puerto", db_->puerto},
                              {"Opciones/LastUpdatedTransfer", "2010-04-01"},
                              {"Opciones/LastUpload", "2010-05-01"}});
        EscribirConn(db_->clave);
        mensajes_.textos.clear();
        c.preparar(*this);

        const QString linea = Ejecutar();
        if (c.exacto)
            EXPECT_EQ(linea, QString::fromLatin1(c.mensaje)) << c.caso;
        else
            EXPECT_TRUE(linea.startsWith(QString::fromLatin1(c.mensaje))) << c.caso << ": " << linea.toStdString();
        EXPECT_EQ(!mensajes_.textos.isEmpty(), c.cajaMensaje) << c.caso;
        EXPECT_EQ(Opcion("LastUpdatedTransfer"), QStringLiteral("2010-04-01")) << c.caso;
        EXPECT_EQ(Opcion("LastUpload"), QStringLiteral("2010-05-01")) << c.caso;
        EXPECT_EQ(Opcion("LastDownload"), QStringLiteral("2010-05-12")) << c.caso << ": the price file came all the same";
        EXPECT_TRUE(db_->Consultar(kSeleccion).empty()) << c.caso;
        EXPECT_FALSE(linea.contains(db_->clave)) << c.caso;
        for (const QString& texto : mensajes_.textos)
            EXPECT_FALSE(texto.contains(db_->clave)) << c.caso;
    }
}

TEST_F(SubidaTarsimo, LasMarcasSoloPasanFilasAceptadas)
{
    db_->Ejecutar(QStringLiteral(
        "CREATE TRIGGER rechazar_precio BEFORE INSERT ON transfersIn FOR EACH ROW BEGIN "
        "IF NEW.price = 3000000 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by test'; END IF; END"));
    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo upload failed. 1 of 4 transfers were not accepted by the "
                                         "database: refused by test."));
    EXPECT_EQ(db_->Consultar(kSeleccion), (std::vector<QStringList>{kFilaP2, kFilaP1, kFilaS2}));
    EXPECT_EQ(Opcion("LastUpdatedTransfer"), QStringLiteral("2010-04-24")) << "stops at the refused sale";
    EXPECT_EQ(Opcion("LastUpload"), QString()) << "the upload is not complete: the gate stays open";

    // The next run sends what was refused; the rest is already there. The
    // price file fails this time, and the line says so after the upload's.
    db_->Ejecutar(QStringLiteral("DROP TRIGGER rechazar_precio"));
    standin_.Tarsimo(QStringLiteral("prices=missing"));
    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo, download ok. Transfers sent: 1. Already in the statistics: 2. "
                                         "Price file not downloaded: HTTP status 404."));
    EXPECT_EQ(db_->Consultar(kSeleccion), (std::vector<QStringList>{kFilaP2, kFilaS1, kFilaP1, kFilaS2}));
    EXPECT_EQ(Opcion("LastUpdatedTransfer"), QStringLiteral("2010-05-08"));
    EXPECT_EQ(Opcion("LastUpload"), QStringLiteral("2010-05-12"));
}

// A complete upload that found nothing to send says so; the gate closes
// for a week all the same.
TEST_F(SubidaTarsimo, SinNadaNuevoLaLineaLoDice)
{
    const struct {
        const char* caso;
        std::vector<apoyo::Traspaso> compras;
    } casos[] = {
        {"no transfers at all", {}},
        {"only a free one and one older than sixteen weeks", {kSinPrecio, kViejo}},
    };
    for (const auto& c : casos) {
        db_->Reiniciar();
        carpeta_.EscribirIni({{"Opciones/LastUpdatedTransfer", ""}, {"Opciones/LastUpload", ""}});
        carpeta_.EscribirCompras(c.compras);
        carpeta_.EscribirVentas({});
        EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo, download ok. No new transfers to send.")) << c.caso;
        EXPECT_TRUE(db_->Consultar(kSeleccion).empty()) << c.caso;
        EXPECT_EQ(Opcion("LastUpload"), QStringLiteral("2010-05-12")) << c.caso;
    }
}

TEST_F(SubidaTarsimo, ValoresQueRompenSqlSonSoloDatos)
{
    const char* kAtaque = "1); DROP TABLE version; --";
    apoyo::Traspaso forma = kP2;
    forma.niveles[0] = QString::fromLatin1(kAtaque);
    apoyo::Traspaso edad = kP2;
    edad.fecha = QStringLiteral("2010-04-11");
    edad.edad = QStringLiteral("29','x'); DELETE FROM version; --");
    apoyo::Traspaso precio = kP2;
    precio.fecha = QStringLiteral("2010-04-12");
    precio.compra = QStringLiteral("1 000'); DROP TABLE transfersIn; --");
    apoyo::Traspaso id = kP2;
    id.fecha = QStringLiteral("2010-04-13");
    id.id = QStringLiteral("1' OR '1'='1");
    apoyo::Traspaso fecha = kP2;
    fecha.fecha = QStringLiteral("2010-04-14'); DROP TABLE version; --");
    apoyo::Traspaso nombre = kP1;
    nombre.nombre = QStringLiteral("O'Brien'); DELETE FROM transfersIn; --");
    carpeta_.EscribirCompras({nombre, forma, edad, precio, id, fecha});
    carpeta_.EscribirVentas({});

    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo, download ok. Transfers sent: 1."));
    EXPECT_EQ(db_->Consultar(kSeleccion), (std::vector<QStringList>{kFilaP1}));
    EXPECT_EQ(db_->Consultar(QStringLiteral("SELECT id, message FROM version")),
              (std::vector<QStringList>{{db_->version, QStringLiteral("Tarsimo")}}));
}

TEST_F(SubidaTarsimo, TlsCuandoLosAjustesLoPiden)
{
    if (db_->ca.isEmpty())
        GTEST_SKIP() << "the test server offers no TLS (openssl was missing)";
    carpeta_.EscribirIni({{"BaseDatos/TLS", "1"}});
    {
        TFMain sinCA(carpeta_.Propia());
        sinCA.CargarIni();
        EXPECT_FALSE(sinCA.ConexionInicial()) << "the test authority is not in the system's store";
    }
    carpeta_.EscribirIni({{"BaseDatos/CertificadoCA", db_->ca}});
    TFMain conCA(carpeta_.Propia());
    conCA.CargarIni();
    ASSERT_TRUE(conCA.ConexionInicial());
    EXPECT_FALSE(conCA.ZConnection1.CifradoTLS().isEmpty());

    EXPECT_EQ(Ejecutar(), QStringLiteral("Tarsimo, download ok. Transfers sent: 4."));
    EXPECT_EQ(db_->Consultar(kSeleccion).size(), 4u);
}

TEST_F(SubidaTarsimo, LaClaveNoSaleEnNingunaSalida)
{
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    InstalarServicioMensajes(nullptr); // messages go to standard error, as in the program
    EscribirConn(db_->clave + QStringLiteral("x"));
    Ejecutar();
    EscribirConn(db_->clave);
    Ejecutar();
    const std::string salida = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_NE(salida.find("Tarsimo connection problem."), std::string::npos) << salida;
    EXPECT_NE(salida.find("Tarsimo, download ok"), std::string::npos) << salida;
    EXPECT_EQ(salida.find(db_->clave.toStdString()), std::string::npos);
    EXPECT_FALSE(apoyo::Leer(carpeta_.Ini()).contains(db_->clave.toUtf8()));
}

} // namespace
