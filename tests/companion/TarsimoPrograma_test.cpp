// The real Tarsimo program, started the way Dornavel's download step starts
// it: the program file under the program folder's Tarsimo/, no arguments,
// its own folder as working folder, waited for; then the result line is
// read from Tarsimo/Tarsimo.ini, [Opciones] MensajeConexion.

#include "ApoyoTarsimo.h"

#include "platform/Proceso.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

class ProgramaTarsimo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(QStringLiteral(DORNAVEL_TARSIMO_PROGRAMA)))
            << "build the Tarsimo target first: " << DORNAVEL_TARSIMO_PROGRAMA;
        ASSERT_TRUE(standin_.Disponible()) << "the stand-in (python3 tools/standin/standin.py) did not start";
        programa_ = carpeta_.Propia() + QStringLiteral("Tarsimo");
        ASSERT_TRUE(QFile::copy(QStringLiteral(DORNAVEL_TARSIMO_PROGRAMA), programa_));
        carpeta_.EscribirIni({{"Version/Version", "0401000"},
                              {"Web/Direccion", standin_.Direccion()},
                              {"Opciones/FactorMoneda", "10"},
                              {"Opciones/MensajeConexion", "message of the previous run"}});
    }

    // Starts the program and waits for it (with a time limit); the result
    // line as Dornavel reads it.
    QString EjecutarComoDornavel(QByteArray* salida = nullptr)
    {
        QProcess proceso;
        proceso.setWorkingDirectory(carpeta_.Propia());
        proceso.start(programa_, QStringList());
        EXPECT_TRUE(proceso.waitForStarted(10000));
        EXPECT_TRUE(proceso.waitForFinished(120000));
        EXPECT_EQ(proceso.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(proceso.exitCode(), 0);
        if (salida)
            *salida = proceso.readAllStandardOutput();
        return IniFile(carpeta_.Principal() + QStringLiteral("Tarsimo/Tarsimo.ini"))
            .ReadString(QStringLiteral("Opciones"), QStringLiteral("MensajeConexion"), QString());
    }

    apoyo::StandIn standin_;
    apoyo::CarpetaTarsimo carpeta_;
    QString programa_;
};

TEST_F(ProgramaTarsimo, DejaSuLineaDeResultado)
{
    standin_.Tarsimo(QStringLiteral("uploads=closed&update=2010-06-01"));
    QByteArray salida;
    EXPECT_EQ(EjecutarComoDornavel(&salida), QStringLiteral("Tarsimo server unavailable."));
    EXPECT_EQ(salida, QByteArray("Tarsimo server unavailable.\n"));
    EXPECT_EQ(carpeta_.LeerIni(QStringLiteral("Opciones"), QStringLiteral("LastServerUpdate")), QStringLiteral("2010-06-01"));
    EXPECT_TRUE(apoyo::Leer(carpeta_.Precios()).startsWith("[Opciones]\r\nLastServerUpdate=2010-06-01\r\n"));
}

TEST_F(ProgramaTarsimo, SubeAlaBaseDeDatosDePrueba)
{
    std::unique_ptr<apoyo::BaseDatosPrueba> db = apoyo::BaseDatosPrueba::DelEntorno();
    if (!db)
        GTEST_SKIP() << "no test database: run the tests under scripts/with-mariadb.sh";
    db->Reiniciar();
    carpeta_.EscribirIni({{"Version/Version", db->version}, {"BaseDatos/Puerto", db->puerto}});
    carpeta_.EscribirConn(db->servidor, db->nombre, db->usuario, db->clave, QStringLiteral("25"));
    // A purchase of today: always inside the 16 weeks the program sends.
    apoyo::Traspaso compra;
    compra.fecha = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    compra.nombre = QStringLiteral("Hoy Mismo");
    compra.edad = QStringLiteral("27");
    compra.compra = QStringLiteral("123 456");
    compra.niveles = {QStringLiteral("7"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("3"),
                      QStringLiteral("2"), QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("5"),
                      QStringLiteral("3"), QStringLiteral("4")};
    compra.id = QStringLiteral("123456789");
    carpeta_.EscribirCompras({compra});

    EXPECT_EQ(EjecutarComoDornavel(), QStringLiteral("Tarsimo, download ok. Transfers sent: 1."));
    EXPECT_EQ(db->Consultar(QStringLiteral("SELECT price, age, type FROM transfersIn")),
              (std::vector<QStringList>{{QStringLiteral("1234560"), QStringLiteral("27"), QStringLiteral("5, , , , , ,11")}}));
}

// Tarsimo stopped part-way through its upload (as a stop of Dornavel's
// download ends it) leaves a whole upload or none of it in the statistics
// database, never a part. The database holds the upload at its third insert:
// the insert's trigger takes a named lock that says it is there, then waits
// for a second one that the test holds. Tarsimo is ended while it waits, so
// the stop comes part-way through the upload whatever the machine's load.
// The next run sends whatever did not stay.
TEST_F(ProgramaTarsimo, UnaSubidaDetenidaNoDejaNingunaFila)
{
    std::unique_ptr<apoyo::BaseDatosPrueba> db = apoyo::BaseDatosPrueba::DelEntorno();
    if (!db)
        GTEST_SKIP() << "no test database: run the tests under scripts/with-mariadb.sh";
    db->Reiniciar();
    const auto valor = [&](const QString& consulta) {
        const std::vector<QStringList> filas = db->Consultar(consulta);
        return filas.empty() || filas.front().isEmpty() ? QStringLiteral("<no row>") : filas.front().front();
    };
    struct Limpieza {
        apoyo::BaseDatosPrueba& db;
        ~Limpieza()
        {
            db.Ejecutar(QStringLiteral("DO RELEASE_LOCK('dornavel_subida_retenida')"));
            db.Ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS subida_lenta"));
        }
    } limpieza{*db};
    ASSERT_EQ(valor(QStringLiteral("SELECT GET_LOCK('dornavel_subida_retenida', 10)")), QStringLiteral("1"));
    db->Ejecutar(QStringLiteral(
        "CREATE TRIGGER subida_lenta BEFORE INSERT ON transfersIn FOR EACH ROW BEGIN "
        "SET @inserciones = IFNULL(@inserciones, 0) + 1; "
        "IF @inserciones = 3 THEN "
        "DO GET_LOCK('dornavel_tercera_insercion', 0); "
        "DO GET_LOCK('dornavel_subida_retenida', 300); "
        "END IF; END"));
    carpeta_.EscribirIni({{"Version/Version", db->version}, {"BaseDatos/Puerto", db->puerto}});
    carpeta_.EscribirConn(db->servidor, db->nombre, db->usuario, db->clave, QStringLiteral("25"));
    // Four purchases of the last days: inside the 16 weeks the program sends.
    std::vector<apoyo::Traspaso> compras;
    for (int i = 0; i < 4; ++i) {
        apoyo::Traspaso compra;
        compra.fecha = QDate::currentDate().addDays(-i).toString(QStringLiteral("yyyy-MM-dd"));
        compra.nombre = QStringLiteral("Jugador %1").arg(i);
        compra.edad = QStringLiteral("27");
        compra.compra = QStringLiteral("123 456");
        compra.niveles = {QStringLiteral("7"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("3"),
                          QStringLiteral("2"), QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("5"),
                          QStringLiteral("3"), QStringLiteral("4")};
        compra.id = QStringLiteral("12345678%1").arg(i);
        compras.push_back(compra);
    }
    carpeta_.EscribirCompras(compras);

    const QString tercera = QStringLiteral("SELECT IS_USED_LOCK('dornavel_tercera_insercion') IS NOT NULL");
    bool detenido = false;
    EXPECT_TRUE(ExecAndWait(programa_, QStringList(), 120000, [&] {
        detenido = detenido || valor(tercera) == QStringLiteral("1");
        return detenido;
    }));
    // The third insert cannot end while the test holds the lock, so the stop
    // came part-way through the upload.
    ASSERT_TRUE(detenido) << "Tarsimo never reached its third insert";

    // The database lets the stopped upload go on to its end; Tarsimo is not
    // there to finish it, and once its connection has gone the table holds
    // the whole upload or none of it.
    db->Ejecutar(QStringLiteral("DO RELEASE_LOCK('dornavel_subida_retenida')"));
    QDeadlineTimer plazo(120000);
    while (valor(tercera) == QStringLiteral("1") && !plazo.hasExpired())
        QThread::msleep(50);
    ASSERT_EQ(valor(tercera), QStringLiteral("0")) << "the stopped upload's connection stayed for two minutes";
    const QString quedan = valor(QStringLiteral("SELECT COUNT(*) FROM transfersIn"));
    EXPECT_TRUE(quedan == QStringLiteral("0") || quedan == QStringLiteral("4"))
        << quedan.toStdString() << " of the 4 rows stayed: a stopped upload leaves all of them or none";

    // The next run sends every row that did not stay.
    db->Ejecutar(QStringLiteral("DROP TRIGGER subida_lenta"));
    EXPECT_EQ(EjecutarComoDornavel(), quedan == QStringLiteral("4")
                                          ? QStringLiteral("Tarsimo, download ok. Transfers sent: 0. "
                                                           "Already in the statistics: 4.")
                                          : QStringLiteral("Tarsimo, download ok. Transfers sent: 4."));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM transfersIn")), QStringLiteral("4"));
}

} // namespace
