// The demo road of the run command (scripts/run.sh): the stand-in of the
// game's service keeps the tokens it issued across its restarts, the demo
// folder (tools/demo_folder.py) points Dornavel and Tarsimo at it, and the
// real program authorises, restarts and downloads the demo club in two runs
// with the stand-in restarted in between, driven through its
// single-instance socket.

#include "connection/ApoyoConexion.h"
#include "chpp/UConectar.h"
#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/Http.h"
#include "platform/IniFile.h"
#include "support/BaseDatosCliente.h"
#include "support/ProcesoStandIn.h"
#include "support/ProgramFolder.h"
#include "support/ProgramaReal.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sys/stat.h>


namespace {

using conexion::LeerBytes;

const QString kFuentes = QStringLiteral(DORNAVEL_SOURCE_DIR);
const QString kPrograma = QStringLiteral(DORNAVEL_PROGRAM_DIR);

bool HayPython()
{
    return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty();
}

// The stand-in with a token file, started and stopped as the run command
// does (the same port after a restart).
class StandInConTokens {
public:
    explicit StandInConTokens(QString archivo) : archivo_(std::move(archivo)) {}
    // Starts it on the port (0: a free one); false when it did not start.
    bool Arrancar(int puerto = 0)
    {
        proceso_ = std::make_unique<ProcesoStandIn>();
        puerto_ = proceso_->Arrancar({QStringLiteral("--port"), QString::number(puerto), QStringLiteral("--token-file"),
                                      archivo_, QStringLiteral("--week"), QStringLiteral("2")});
        return puerto_ > 0;
    }
    void Parar() { proceso_.reset(); }
    int Puerto() const { return puerto_; }
    QString Direccion() const { return QStringLiteral("http://127.0.0.1:%1").arg(puerto_); }

private:
    QString archivo_;
    std::unique_ptr<ProcesoStandIn> proceso_;
    int puerto_ = 0;
};

QJsonObject TokensDelArchivo(const QString& ruta)
{
    return QJsonDocument::fromJson(LeerBytes(ruta)).object().value(QStringLiteral("access_tokens")).toObject();
}

unsigned Permisos(const QString& ruta)
{
    struct stat info {};
    return stat(QFile::encodeName(ruta).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// ---------------------------------------------------------------------------
// The stand-in's memory of its tokens, with the program's request layer.

class TokensDelStandIn : public testing::Test {
protected:
    void SetUp() override
    {
        if (!HayPython())
            GTEST_SKIP() << "python3 is needed for the stand-in";
        TokenAcceso.clear();
        TokenAccesoSecreto.clear();
        QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml")));
    }
    void TearDown() override
    {
        TokenAcceso.clear();
        TokenAccesoSecreto.clear();
    }

    // Points the program's requests at the stand-in.
    void Configurar(const StandInConTokens& standIn)
    {
        carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                         QStringLiteral("[CHPP]\r\nDireccion=%1\r\nConsumerKey=%2\r\nConsumerSecret=%3\r\n"
                                        "TiempoConexion=10\r\nTiempoInactividad=10\r\n")
                             .arg(standIn.Direccion(), conexion::kConsumerKey, conexion::kConsumerSecret)
                             .toUtf8());
        carpeta.Reabrir();
        ConfigurarClienteHttp(ClienteHttpPrograma());
    }
    QString DescargarClub()
    {
        return DescargarFicheroXML(Peticion::Club + QStringLiteral("900101"),
                                   carpeta.Archivo(QStringLiteral("data/Xml/club.xml")));
    }

    QTemporaryDir temporal;
    const QString archivo = temporal.filePath(QStringLiteral("tokens.json"));
    CarpetaProgramaTemporal carpeta;
};

TEST_F(TokensDelStandIn, UnaAutorizacionSobreviveAlReinicio)
{
    StandInConTokens standIn(archivo);
    ASSERT_TRUE(standIn.Arrancar());
    Configurar(standIn);
    ASSERT_TRUE(conexion::Autorizar());
    // The file holds the token and its secret, for the owner only.
    EXPECT_EQ(TokensDelArchivo(archivo).value(TokenAcceso).toString(), TokenAccesoSecreto);
    EXPECT_EQ(Permisos(archivo), 0600u);
    EXPECT_EQ(DescargarClub(), QStringLiteral("OK"));

    standIn.Parar();
    ASSERT_TRUE(standIn.Arrancar());
    Configurar(standIn);
    EXPECT_EQ(DescargarClub(), QStringLiteral("OK")) << "the token of the first stand-in still opens the door";
}

TEST_F(TokensDelStandIn, UnArchivoDanadoSeDescartaYSeAutorizaOtraVez)
{
    // A token the stand-in issued once, to test that a damaged file does not
    // bring it back.
    StandInConTokens standIn(archivo);
    ASSERT_TRUE(standIn.Arrancar());
    Configurar(standIn);
    ASSERT_TRUE(conexion::Autorizar());
    const QString antiguo = TokenAcceso;
    standIn.Parar();

    const struct {
        const char* caso;
        QByteArray contenido;
    } casos[] = {
        {"empty", ""},
        {"no JSON", "oauth_token=abc&oauth_token_secret=def"},
        {"cut short", R"({"access_tokens": {")" + antiguo.toUtf8()},
        {"another layout", "[\"" + antiguo.toUtf8() + "\"]"},
        {"another version", R"({"version": 2, "access_tokens": {")" + antiguo.toUtf8() + R"(": "s"}})"},
        {"a secret that is no text", R"({"version": 1, "access_tokens": {")" + antiguo.toUtf8() + R"(": 5}})"},
        {"not UTF-8", "{\"version\": 1, \"access_tokens\": {\"\xff\xfe\": \"s\"}}"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.contenido);
        f.close();

        ASSERT_TRUE(standIn.Arrancar()) << "a damaged file never keeps the stand-in from starting";
        Configurar(standIn);
        TokenAcceso = antiguo;
        EXPECT_NE(DescargarClub(), QStringLiteral("OK"));
        // The user authorises again; the file is written anew.
        ASSERT_TRUE(conexion::Autorizar());
        EXPECT_EQ(DescargarClub(), QStringLiteral("OK"));
        const QJsonObject tokens = TokensDelArchivo(archivo);
        EXPECT_EQ(tokens.size(), 1);
        EXPECT_EQ(tokens.value(TokenAcceso).toString(), TokenAccesoSecreto);
        standIn.Parar();
    }
}

// ---------------------------------------------------------------------------
// The demo folder and the real program.

class RecorridoDemo : public testing::Test {
protected:
    void SetUp() override
    {
        if (!HayPython())
            GTEST_SKIP() << "python3 is needed for the stand-in";
        ASSERT_TRUE(QFile::exists(kPrograma + QStringLiteral("/Dornavel")));
        ASSERT_TRUE(temporal.isValid());
        demo = temporal.filePath(QStringLiteral("demo")) + QLatin1Char('/');
        programa = std::make_unique<ProgramaReal>(demo);
    }
    // What the run command does before it starts the program.
    bool Preparar(int puerto)
    {
        return ProcesoStandIn::EjecutarPython({kFuentes + QStringLiteral("/tools/demo_folder.py"), kPrograma, demo, QString::number(puerto)})
               == 0;
    }
    // One run of the demo's Tarsimo, as the download starts it; false when
    // it did not end in two minutes.
    bool EjecutarTarsimo() const
    {
        QProcess tarsimo;
        tarsimo.setWorkingDirectory(demo + QStringLiteral("Tarsimo"));
        tarsimo.setStandardOutputFile(QProcess::nullDevice());
        tarsimo.setStandardErrorFile(QProcess::nullDevice());
        tarsimo.start(demo + QStringLiteral("Tarsimo/Tarsimo"), QStringList());
        return tarsimo.waitForFinished(120000);
    }
    QString Opcion(const char* seccion, const char* clave) const
    {
        return IniFile(demo + Ruta::IniPrograma).ReadString(QLatin1String(seccion), QLatin1String(clave), QString());
    }

    QTemporaryDir temporal;
    QString demo;
    std::unique_ptr<ProgramaReal> programa;
};

TEST_F(RecorridoDemo, LaCarpetaDemoApuntaAlStandIn)
{
    ASSERT_TRUE(Preparar(8470));
    // First start: Dornavel's new default settings name the stand-in and its
    // demo consumer; Tarsimo's site is the stand-in.
    const IniFile inn(demo + Ruta::IniNuevo);
    EXPECT_EQ(inn.ReadString(QStringLiteral("CHPP"), QStringLiteral("Direccion"), QString()),
              QStringLiteral("http://127.0.0.1:8470"));
    EXPECT_EQ(inn.ReadString(QStringLiteral("CHPP"), QStringLiteral("ConsumerKey"), QString()), conexion::kConsumerKey);
    EXPECT_EQ(inn.ReadString(QStringLiteral("CHPP"), QStringLiteral("ConsumerSecret"), QString()),
              conexion::kConsumerSecret);
    EXPECT_EQ(inn.ReadString(QStringLiteral("Web"), QStringLiteral("Direccion"), QString()),
              QStringLiteral("http://127.0.0.1:8470"));
    EXPECT_EQ(inn.ReadString(QStringLiteral("CHPP"), QStringLiteral("TiempoConexion"), QString()), QStringLiteral("30"))
        << "the other settings stay";
    EXPECT_EQ(IniFile(demo + QStringLiteral("Tarsimo/Tarsimo.inn"))
                  .ReadString(QStringLiteral("Web"), QStringLiteral("Direccion"), QString()),
              QStringLiteral("http://127.0.0.1:8470"));
    // A past season of the demo club's series for the Serie tab: the season
    // before this one in the calendar of the demo club's country.
    int temporada = 0;
    int semana = 0;
    ASSERT_TRUE(PartirTemporadaSemana(
        TemporadaSemanaHattrick(QStringLiteral("España"), QDate::currentDate().toString(Qt::ISODate)), temporada, semana));
    const QString pasada = demo + QStringLiteral("data/Xml/Series/%1  -  IV.12").arg(temporada - 1);
    EXPECT_TRUE(QFile::exists(pasada + QStringLiteral(".xml"))) << pasada.toStdString();
    EXPECT_TRUE(QFile::exists(pasada + QStringLiteral("Fixtures.xml")));

    // Later runs: the demo's own settings and data stay; Tarsimo's settings
    // follow the port; the program's files are laid out again.
    QFile::rename(demo + Ruta::IniNuevo, demo + Ruta::IniPrograma);
    QFile::rename(demo + QStringLiteral("Tarsimo/Tarsimo.inn"), demo + QStringLiteral("Tarsimo/Tarsimo.ini"));
    QDir().mkpath(demo + QStringLiteral("data"));
    QFile datos(demo + QStringLiteral("data/Players.dat"));
    ASSERT_TRUE(datos.open(QIODevice::WriteOnly));
    datos.write("the demo's players");
    datos.close();
    QFile::remove(demo + QStringLiteral("language/English.lng"));
    ASSERT_TRUE(Preparar(8471));
    EXPECT_FALSE(QFile::exists(demo + Ruta::IniNuevo));
    EXPECT_FALSE(QFile::exists(demo + QStringLiteral("Tarsimo/Tarsimo.inn"))) << "no merge over the demo's settings";
    EXPECT_EQ(Opcion("CHPP", "Direccion"), QStringLiteral("http://127.0.0.1:8470"));
    EXPECT_EQ(IniFile(demo + QStringLiteral("Tarsimo/Tarsimo.ini"))
                  .ReadString(QStringLiteral("Web"), QStringLiteral("Direccion"), QString()),
              QStringLiteral("http://127.0.0.1:8471"));
    EXPECT_EQ(LeerBytes(demo + QStringLiteral("data/Players.dat")), QByteArray("the demo's players"));
    EXPECT_TRUE(QFile::exists(demo + QStringLiteral("language/English.lng")));
}

// Tarsimo of the demo folder reaches the stand-in the run command starts:
// it downloads the price file from it.
TEST_F(RecorridoDemo, ElTarsimoDeLaDemoDescargaLosPreciosDelStandIn)
{
    if (!QFile::exists(kPrograma + QStringLiteral("/Tarsimo/Tarsimo")))
        GTEST_SKIP() << "Tarsimo is not built";
    StandInConTokens standIn(temporal.filePath(QStringLiteral("tokens.json")));
    ASSERT_TRUE(standIn.Arrancar());
    ASSERT_TRUE(Preparar(standIn.Puerto()));
    ClienteHttp cliente;
    ASSERT_TRUE(cliente.Get(standIn.Direccion() + QStringLiteral("/_standin/tarsimo?uploads=closed")).ok);

    ASSERT_TRUE(EjecutarTarsimo());
    const IniFile ini(demo + QStringLiteral("Tarsimo/Tarsimo.ini"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Opciones"), QStringLiteral("MensajeConexion"), QString()),
              QStringLiteral("Tarsimo server unavailable."));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Opciones"), QStringLiteral("LastServerUpdate"), QString()),
              QStringLiteral("2010-05-08"));
    EXPECT_TRUE(LeerBytes(demo + QStringLiteral("Tarsimo/data/TransfersAvg.dat")).startsWith("[Opciones]\r\n"));
}

// Beside the run command's throw-away statistics database, the demo's
// Tarsimo reaches it: the result line it leaves for the download reads as
// success.
TEST_F(RecorridoDemo, ElTarsimoDeLaDemoConectaConLaBaseDeDatosDePrueba)
{
    if (!QFile::exists(kPrograma + QStringLiteral("/Tarsimo/Tarsimo")))
        GTEST_SKIP() << "Tarsimo is not built";
    const QString puertoBase = qEnvironmentVariable("DORNAVEL_TEST_DB_PORT");
    if (puertoBase.isEmpty())
        GTEST_SKIP() << "no statistics database (run under scripts/with-mariadb.sh)";
    // The database is shared by the test programs: one at a time.
    QLockFile cerrojo(QDir::tempPath() + QStringLiteral("/dornavel-test-db-") + puertoBase + QStringLiteral(".lock"));
    cerrojo.setStaleLockTime(0);
    ASSERT_TRUE(cerrojo.tryLock(10 * 60 * 1000));
    StandInConTokens standIn(temporal.filePath(QStringLiteral("tokens.json")));
    ASSERT_TRUE(standIn.Arrancar());
    ASSERT_TRUE(Preparar(standIn.Puerto()));
    // The demo's Tarsimo names the server's port; its connection file exists
    // and reads only for its owner.
    QFile::rename(demo + QStringLiteral("Tarsimo/Tarsimo.inn"), demo + QStringLiteral("Tarsimo/Tarsimo.ini"));
    ASSERT_TRUE(Preparar(standIn.Puerto()));
    EXPECT_EQ(IniFile(demo + QStringLiteral("Tarsimo/Tarsimo.ini"))
                  .ReadString(QStringLiteral("BaseDatos"), QStringLiteral("Puerto"), QString()),
              puertoBase);
    const QFileInfo conexion(demo + QStringLiteral("Tarsimo/data/Conn.dat"));
    ASSERT_TRUE(conexion.exists());
    EXPECT_EQ(conexion.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    ASSERT_TRUE(EjecutarTarsimo());
    const IniFile ini(demo + QStringLiteral("Tarsimo/Tarsimo.ini"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Opciones"), QStringLiteral("MensajeConexion"), QString()),
              QStringLiteral("Tarsimo, download ok. No new transfers to send."))
        << "nothing downloaded yet: the program's tables hold no transfer";
}

// Authorise, restart, download, restart, download: the program and the
// stand-in both restarted between the runs, as with the run command, on
// today's date. Beside the run command's statistics database the user ticks
// Tarsimo's box: the first download uploads the demo club's recent
// purchases, the second is refused by the once-a-week rule.
TEST_F(RecorridoDemo, AutorizarReiniciarDescargarReiniciarDescargar)
{
    BaseDatosCliente base;
    const bool conTarsimo = base.Disponible() && QFile::exists(kPrograma + QStringLiteral("/Tarsimo/Tarsimo"));
    if (conTarsimo)
        base.Reiniciar();
    StandInConTokens standIn(temporal.filePath(QStringLiteral("tokens.json")));
    ASSERT_TRUE(standIn.Arrancar());
    const int puerto = standIn.Puerto();

    // Run 1: the first run authorises and chooses the demo club.
    ASSERT_TRUE(Preparar(puerto));
    {
        QProcess& proceso = programa->Lanzar();
        ASSERT_EQ(programa->Pestanas(proceso), (QStringList{"1", "Connection", "Info"}));
        const QString pagina = programa->Orden("autorizar");
        ASSERT_TRUE(pagina.startsWith(standIn.Direccion() + QStringLiteral("/oauth/authorize.aspx?oauth_token=")))
            << pagina.toStdString();
        // The user approves the program on the service's page.
        ClienteHttp navegador;
        const RespuestaHttp aprobada = navegador.Get(pagina + QStringLiteral("&grant=1"));
        ASSERT_TRUE(aprobada.ok);
        const QString verificador = conexion::VerificadorDePagina(QString::fromUtf8(aprobada.cuerpo));
        ASSERT_FALSE(verificador.isEmpty());
        EXPECT_EQ(programa->Orden("verificar " + verificador.toUtf8()), QStringLiteral("900101"));
        programa->Cerrar(proceso);
    }
    EXPECT_EQ(Opcion("Opciones", "TeamID"), QStringLiteral("900101"));
    EXPECT_EQ(TokensDelArchivo(temporal.filePath(QStringLiteral("tokens.json"))).size(), 1);

    for (int descarga = 1; descarga <= 2; ++descarga) {
        SCOPED_TRACE(descarga);
        // Both restart.
        standIn.Parar();
        ASSERT_TRUE(standIn.Arrancar(puerto));
        ASSERT_TRUE(Preparar(puerto));
        QFile::remove(demo + QStringLiteral("data/Xml/players.xml"));
        QProcess& proceso = programa->Lanzar();
        EXPECT_EQ(programa->Pestanas(proceso).size(), 16) << "every tab, with the club chosen";
        if (conTarsimo) {
            EXPECT_EQ(programa->Orden("tarsimo"), QStringLiteral("ok"));
        }
        EXPECT_EQ(programa->Orden("descargar"), QStringLiteral("ok")) << "no error line";
        EXPECT_EQ(programa->Orden("descargar"), QStringLiteral("no")) << "one download per run";
        EXPECT_EQ(programa->Orden("tarsimo"), QStringLiteral("no")) << "nothing left to upload in this run";
        programa->Cerrar(proceso);
        if (conTarsimo) {
            const QString linea = IniFile(demo + QStringLiteral("Tarsimo/Tarsimo.ini"))
                                      .ReadString(QStringLiteral("Opciones"), QStringLiteral("MensajeConexion"), QString());
            const QString filas = base.Sql(QStringLiteral("SELECT COUNT(*) FROM transfersIn"));
            if (descarga == 1) {
                // Week 1's purchase of Diego Medio, seven weeks before this
                // week, at least.
                EXPECT_GE(filas.toInt(), 1);
                EXPECT_EQ(linea, QStringLiteral("Tarsimo, download ok. Transfers sent: %1.").arg(filas));
            } else {
                EXPECT_TRUE(linea.startsWith(QStringLiteral("Tarsimo. Only once a week. Try on "))) << linea.toStdString();
            }
        }
        EXPECT_TRUE(LeerBytes(demo + QStringLiteral("data/Xml/players.xml")).contains("<TeamID>900101</TeamID>"));
        EXPECT_TRUE(LeerBytes(demo + QStringLiteral("data/Players.dat")).contains("Zaguero"))
            << "the demo club's players reached their table";
    }
}

} // namespace
