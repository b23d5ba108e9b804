// The real Tarsimo program, started the way Dornavel's download step starts
// it: the program file under the program folder's Tarsimo/, no arguments,
// its own folder as working folder, waited for; then the result line is
// read from Tarsimo/Tarsimo.ini, [Opciones] MensajeConexion.

#include "ApoyoTarsimo.h"

#include "platform/Proceso.h"

#include <QElapsedTimer>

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
// download ends it) leaves none of its rows in the statistics database: the
// database takes the rows slowly, each insert noted in a table outside any
// transaction, and the third one waits; Tarsimo is ended then. The next run
// sends them all.
TEST_F(ProgramaTarsimo, UnaSubidaDetenidaNoDejaNingunaFila)
{
    std::unique_ptr<apoyo::BaseDatosPrueba> db = apoyo::BaseDatosPrueba::DelEntorno();
    if (!db)
        GTEST_SKIP() << "no test database: run the tests under scripts/with-mariadb.sh";
    db->Reiniciar();
    struct Limpieza {
        apoyo::BaseDatosPrueba& db;
        ~Limpieza()
        {
            db.Ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS subida_lenta"));
            db.Ejecutar(QStringLiteral("DROP TABLE IF EXISTS inserciones_vistas"));
        }
    } limpieza{*db};
    db->Ejecutar(QStringLiteral("DROP TABLE IF EXISTS inserciones_vistas"));
    db->Ejecutar(QStringLiteral("CREATE TABLE inserciones_vistas (n INT) ENGINE=MyISAM"));
    db->Ejecutar(QStringLiteral(
        "CREATE TRIGGER subida_lenta BEFORE INSERT ON transfersIn FOR EACH ROW BEGIN "
        "INSERT INTO inserciones_vistas VALUES (1); "
        "IF (SELECT COUNT(*) FROM inserciones_vistas) = 3 THEN DO SLEEP(6); END IF; END"));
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

    const auto vistas = [&] { return db->Consultar(QStringLiteral("SELECT COUNT(*) FROM inserciones_vistas")); };
    QElapsedTimer reloj;
    reloj.start();
    qint64 detenido = -1;
    EXPECT_TRUE(ExecAndWait(programa_, QStringList(), 60000, [&] {
        if (detenido < 0 && vistas().front().front().toInt() >= 3)
            detenido = reloj.elapsed();
        return detenido >= 0;
    }));
    ASSERT_GE(detenido, 0) << "Tarsimo ended before its third insert";
    EXPECT_LT(reloj.elapsed() - detenido, 5000);
    EXPECT_EQ(db->Consultar(QStringLiteral("SELECT COUNT(*) FROM transfersIn")),
              (std::vector<QStringList>{{QStringLiteral("0")}}))
        << "two rows were inserted before the stop: none may stay";

    // Once the database has let go of the stopped upload, the next run sends
    // every row.
    db->Ejecutar(QStringLiteral("DROP TRIGGER subida_lenta"));
    EXPECT_EQ(EjecutarComoDornavel(), QStringLiteral("Tarsimo, download ok. Transfers sent: 4."));
    EXPECT_EQ(db->Consultar(QStringLiteral("SELECT COUNT(*) FROM transfersIn")),
              (std::vector<QStringList>{{QStringLiteral("4")}}));
}

} // namespace
