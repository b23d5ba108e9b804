// The request layer: acceptance of answers, request texts, token answers,
// saving, and document downloads against the CHPP stand-in.

#include "ApoyoConexion.h"

#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/Http.h"
#include "support/ProcesoStandIn.h"
#include "support/ProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using conexion::LeerBytes;

QByteArray Fixture(const char* relativo)
{
    return LeerBytes(QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/") + QLatin1String(relativo));
}

TEST(Respuestas, CorteYAceptacion)
{
    const QByteArray documento = Fixture("scoreboard/models/clubs/club.xml");
    ASSERT_FALSE(documento.isEmpty());
    struct Caso {
        QByteArray respuesta;
        QByteArray cortada;
        bool aceptada;
    } casos[] = {
        // Text after the first closing tag never reaches the file.
        {documento + "\r\n<HattrickData>otro</HattrickData>", documento, true},
        // No closing tag: the first 14 bytes remain; "<HattrickData>" passes
        // (and then fails to parse), a declaration does not.
        {"<HattrickData><Team>", "<HattrickData>", true},
        {"<?xml version=\"1.0\"?><HattrickData>", "<?xml version=", false},
        {"", "", false},
        {"<HattrickData>oauth_problem=token_rejected</HattrickData>",
         "<HattrickData>oauth_problem=token_rejected</HattrickData>", false},
        // The service's error documents are failed requests.
        {Fixture("scoreboard/chpp/chpperror.xml"), Fixture("scoreboard/chpp/chpperror.xml").trimmed(), false},
        {"<HattrickData><filename>CHPPERROR.XML</filename></HattrickData>",
         "<HattrickData><filename>CHPPERROR.XML</filename></HattrickData>", false},
        {"<HattrickData><ErrorCode>55</ErrorCode></HattrickData>",
         "<HattrickData><ErrorCode>55</ErrorCode></HattrickData>", false},
    };
    for (const Caso& c : casos) {
        const QByteArray cortada = CortarRespuesta(c.respuesta);
        EXPECT_EQ(cortada, c.cortada) << c.respuesta.left(60).toStdString();
        EXPECT_EQ(RespuestaAceptada(cortada), c.aceptada) << c.respuesta.left(60).toStdString();
    }
    for (const char* real : {"pychpp/teamdetails_version-3.7_teamID-1755350.xml", "pychpp/club_version-1.5.xml",
                             "scoreboard/club-2385695/players.xml"})
        EXPECT_TRUE(RespuestaAceptada(CortarRespuesta(Fixture(real)))) << real;
}

TEST(Respuestas, TextosDePeticionYSistemaDeOrigen)
{
    EXPECT_EQ(Peticion::Players + QStringLiteral("900101"), QStringLiteral("file=players;version=2.1;teamID=900101"));
    EXPECT_EQ(Peticion::MatchLineup18 + QStringLiteral("7") + Peticion::EquipoID + QStringLiteral("9"),
              QStringLiteral("file=matchlineup;version=1.8;matchID=7;teamID=9"));
    EXPECT_EQ(Peticion::Matches + QStringLiteral("1") + Peticion::EsJuvenil, QStringLiteral("file=matches;teamID=1;isYouth=true"));
    const struct {
        const char* valor;
        const char* resultado;
    } casos[] = {{"hattrick", ";sourceSystem=hattrick"},
                 {"youth", ";sourceSystem=youth"},
                 {"htointegrated", ";sourceSystem=htointegrated"},
                 {"Hattrick", "Hattrick"},
                 {"", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(ParametroSourceSystem(QString::fromUtf8(c.valor)), QString::fromUtf8(c.resultado)) << c.valor;
}

// Only a request that carries an OAuth signature leaves the program's
// client at most once: the program's site, the setup archive and the
// authorisation page keep libcurl's second send.
TEST(Respuestas, SoloLasPeticionesFirmadasSalenUnaVez)
{
    TAuthParameters firmada(QStringLiteral("access_resources"), QStringLiteral("https://chpp.example/chppxml.ashx"),
                            QStringLiteral("clave"), QStringLiteral("token"), QString(), {QStringLiteral("file=club")});
    firmada.Firmar(QStringLiteral("GET"), QStringLiteral("secreto"), QStringLiteral("secreto2"));
    const std::pair<QString, bool> casos[] = {
        {firmada.ObtenerURL(), true},
        {QStringLiteral("https://chpp.example/oauth/authorize.aspx?oauth_token=abc"), false},
        {QStringLiteral("https://dornavel.example/version.txt"), false},
        {QStringLiteral("https://dornavel.example/Dornavel.tar.gz"), false},
        {QStringLiteral("https://dornavel.example/page?note=oauth_signature"), false},
    };
    for (const auto& [url, firmadaEsperada] : casos)
        EXPECT_EQ(PeticionFirmada(url), firmadaEsperada) << url.toStdString();
}

TEST(Respuestas, TokensYDecodificacion)
{
    EXPECT_EQ(DecodificarURL(QStringLiteral("a%20b+c%2B%C3%B1")), QStringLiteral("a b c+ñ"));
    EXPECT_THROW(DecodificarURL(QStringLiteral("abc%2")), EConvertError);
    EXPECT_THROW(DecodificarURL(QStringLiteral("%zz")), EConvertError);

    QString token, secreto;
    ASSERT_TRUE(LeerTokenSolicitud(QStringLiteral("oauth_token=T1&oauth_token_secret=S1&oauth_callback_confirmed=true"),
                                   token, secreto));
    EXPECT_EQ(token, QStringLiteral("T1"));
    EXPECT_EQ(secreto, QStringLiteral("S1"));
    EXPECT_FALSE(LeerTokenSolicitud(QStringLiteral("oauth_problem=signature_invalid"), token, secreto));
    // The access-token secret is everything after its marker.
    ASSERT_TRUE(LeerTokenAcceso(QStringLiteral("oauth_token=A&oauth_token_secret=B&extra=1"), token, secreto));
    EXPECT_EQ(token, QStringLiteral("A"));
    EXPECT_EQ(secreto, QStringLiteral("B&extra=1"));

    CarpetaProgramaTemporal carpeta;
    // The authorisation page's address carries the request token only.
    EXPECT_EQ(DireccionAutorizacion(QStringLiteral("T1")),
              QStringLiteral("https://chpp.hattrick.org/oauth/authorize.aspx?oauth_token=T1"));
    EXPECT_EQ(URLRecursos(), QStringLiteral("https://chpp.hattrick.org/chppxml.ashx"));
}

TEST(Respuestas, SalvarSoloDocumentosBienFormados)
{
    CarpetaProgramaTemporal carpeta;
    const QString archivo = carpeta.Archivo(QStringLiteral("data/Xml/club.xml"));
    QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml")));
    EXPECT_TRUE(SalvarFicheroXML(Fixture("scoreboard/models/clubs/club.xml"), archivo));
    const QByteArray guardado = LeerBytes(archivo);
    EXPECT_TRUE(guardado.contains("<TeamName>Buros FC</TeamName>"));
    EXPECT_FALSE(SalvarFicheroXML("<HattrickData>", archivo));
    EXPECT_EQ(LeerBytes(archivo), guardado);
    // Declarations whose encoding the saved bytes could not be read back in.
    for (const QByteArray& declaracion : {QByteArray("<?xml encoding=\"t\"?>"),
                                         QByteArray("<?xml version=\"1.0\" encoding=\"x-no-such\"?>")}) {
        EXPECT_FALSE(SalvarFicheroXML(declaracion + "<HattrickData><TeamID>1</TeamID></HattrickData>", archivo))
            << declaracion.constData();
        EXPECT_EQ(LeerBytes(archivo), guardado);
    }
    EXPECT_FALSE(SalvarFicheroXML(Fixture("scoreboard/models/clubs/club.xml"),
                                  carpeta.Archivo(QStringLiteral("no/existe/club.xml"))));
}

// The overall time limit of a request is the setting TiempoMaximo of
// [CHPP]: whole seconds above 0; letters, 0, a negative or an empty value
// give the default of five minutes, which the shipped settings also name.
TEST(AjustesHttp, TiempoMaximoDeLosAjustes)
{
    CarpetaProgramaTemporal carpeta;
    const std::pair<const char*, int> casos[] = {{"120", 120}, {" 45 ", 45},  {"abc", 300}, {"0", 300},
                                                 {"-5", 300},  {"", 300},     {"12s", 300}, {"99999999999", 300}};
    for (const auto& [valor, segundos] : casos) {
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), QByteArray("[CHPP]\r\nTiempoMaximo=") + valor + "\r\n");
        carpeta.Reabrir();
        ClienteHttp cliente;
        ConfigurarClienteHttp(cliente);
        EXPECT_EQ(cliente.TiempoMaximo(), segundos) << valor;
    }
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), LeerBytes(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/Dornavel.inn")));
    carpeta.Reabrir();
    EXPECT_EQ(IniPrograma->ReadString(QStringLiteral("CHPP"), QStringLiteral("TiempoMaximo"), QString()),
              QStringLiteral("300"));
    // The speed floor and the size cap are named there too, at the values
    // the program takes without them.
    EXPECT_EQ(IniPrograma->ReadString(QStringLiteral("CHPP"), QStringLiteral("VelocidadMinima"), QString()),
              QStringLiteral("1024"));
    EXPECT_EQ(IniPrograma->ReadString(QStringLiteral("CHPP"), QStringLiteral("TamanoMaximo"), QString()),
              QStringLiteral("16777216"));
}

// Downloads against the stand-in: a good document is saved; every failure
// gives the error text after the right number of signed requests, each with
// its own nonce, and leaves the previous file byte for byte.
class Descarga : public testing::Test {
protected:
    static void TearDownTestSuite() { standIn_.reset(); }
    void SetUp() override
    {
        if (!standIn_)
            standIn_ = std::make_unique<conexion::StandInCHPP>();
        if (!standIn_->Disponible())
            GTEST_SKIP() << "python3 and openssl are needed for the stand-in";
        standIn_->Modo(QStringLiteral("reset=1"));
        standIn_->Configurar(carpeta_);
        ASSERT_TRUE(conexion::Autorizar());
        QDir().mkpath(carpeta_.Archivo(QStringLiteral("data/Xml")));
    }
    void TearDown() override
    {
        TokenAcceso.clear();
        TokenAccesoSecreto.clear();
    }

    CarpetaProgramaTemporal carpeta_;
    static std::unique_ptr<conexion::StandInCHPP> standIn_;
};

std::unique_ptr<conexion::StandInCHPP> Descarga::standIn_;

TEST_F(Descarga, LasBanderasDeUnRivalSePiden)
{
    // The service leaves the flags out unless the request asks for them; an
    // opponent's request does.
    const QString archivo = carpeta_.Archivo(QStringLiteral("data/Xml/900154/teamDetails.xml"));
    QDir().mkpath(carpeta_.Archivo(QStringLiteral("data/Xml/900154")));
    ASSERT_EQ(DescargarFicheroXML(Peticion::TeamDetailsRival + QStringLiteral("900154"), archivo), QStringLiteral("OK"));
    EXPECT_EQ(standIn_->Control(QStringLiteral("/_standin/chpp/last")),
              QStringLiteral("file=teamdetails&includeFlags=true&teamID=900154&version=2.4"));
    EXPECT_TRUE(LeerBytes(archivo).contains("<HomeFlags>"));
    ASSERT_EQ(DescargarFicheroXML(Peticion::TeamDetailsEquipo + QStringLiteral("900154"), archivo), QStringLiteral("OK"));
    EXPECT_FALSE(LeerBytes(archivo).contains("<Flags>"));
}

TEST_F(Descarga, DocumentoBuenoYFallosQueNoTocanElAnterior)
{
    const QString archivo = carpeta_.Archivo(QStringLiteral("data/Xml/teamDetails.xml"));
    ASSERT_EQ(DescargarFicheroXML(Peticion::TeamDetailsEquipo + QStringLiteral("900101"), archivo), QStringLiteral("OK"));
    EXPECT_EQ(standIn_->Control(QStringLiteral("/_standin/chpp/last")), QStringLiteral("file=teamdetails&teamID=900101&version=2.4"));
    const QByteArray previo = LeerBytes(archivo);
    EXPECT_TRUE(previo.contains("<TeamName>Dornavel Demo FC</TeamName>"));

    struct Caso {
        const char* modo;    // how the stand-in answers
        const char* peticion;
        int peticiones;      // signed requests made
        bool errorGuardado;  // "not a valid XML document" instead
        const char* causa;   // what the message names
    } casos[] = {
        {"oauth_problem", "file=teamdetails;version=2.4;teamID=900101", 3, false,
         "The service refused the OAuth login (token_rejected)."},
        {"chpperror", "file=teamdetails;version=2.4;teamID=900101", 3, false,
         "The service answered with its error 50: (50) Unknown error"},
        {"truncated", "file=teamdetails;version=2.4;teamID=900101", 3, false, "The answer was cut off before its end: the connection closed halfway."},
        {"noclose", "file=teamdetails;version=2.4;teamID=900101", 3, false,
         "The answer is not a document of the service."},
        {"html", "file=teamdetails;version=2.4;teamID=900101", 3, false, "The answer is not a document of the service."},
        {"unavailable", "file=teamdetails;version=2.4;teamID=900101", 3, false, "HTTP status 503."},
        // A team that is not the user's, and an unknown document.
        {"normal", "file=teamdetails;version=2.4;teamID=123", 3, false, "The service answered with its error "},
        {"normal", "file=nothing", 3, false, "The service answered with its error "},
        // "<HattrickData>" without its closing tag is accepted, then fails
        // to parse: no further attempt.
        {"garbage", "file=teamdetails;version=2.4;teamID=900101", 1, true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        standIn_->Modo(QStringLiteral("reset=1&answer=") + QLatin1String(c.modo));
        ASSERT_TRUE(conexion::Autorizar()); // the reset forgot the tokens
        standIn_->Modo(QStringLiteral("answer=") + QLatin1String(c.modo));
        const QString resultado = DescargarFicheroXML(QLatin1String(c.peticion), archivo);
        if (c.errorGuardado) {
            EXPECT_EQ(resultado, QStringLiteral("Error downloading data/Xml/teamDetails.xml. The answer is not a valid "
                                                "XML document."));
        } else {
            const QString causa = QString::fromUtf8(c.causa);
            EXPECT_TRUE(resultado.startsWith(QStringLiteral("Error downloading ") + NombreEnCarpetaPrograma(archivo) + QStringLiteral(". ")
                                             + causa))
                << resultado.toStdString();
            EXPECT_EQ(resultado.contains(QLatin1String("OAuth login is in force")), causa.contains(QLatin1String("OAuth")));
        }
        EXPECT_EQ(standIn_->Peticiones(), c.peticiones);
        const QStringList nonces = standIn_->Nonces();
        EXPECT_EQ(QSet<QString>(nonces.cbegin(), nonces.cend()).size(), c.peticiones) << "a fresh nonce each time";
        EXPECT_EQ(LeerBytes(archivo), previo);
        EXPECT_FALSE(resultado.contains(TokenAcceso) || resultado.contains(TokenAccesoSecreto));
    }
}

TEST_F(Descarga, CadaSemanaYCadaModoSirvenSuPropioDocumento)
{
    // The stand-in makes each answer once and hands out copies: a week
    // gets its own document, and an answer cut short or changed by a mode
    // leaves the next normal answer whole.
    const QString archivo = carpeta_.Archivo(QStringLiteral("data/Xml/players.xml"));
    const auto bajar = [&] {
        const QString resultado = DescargarFicheroXML(Peticion::Players + QStringLiteral("900101"), archivo);
        EXPECT_EQ(resultado, QStringLiteral("OK"));
        return LeerBytes(archivo);
    };
    const QByteArray semana1 = bajar();
    ASSERT_TRUE(semana1.contains("<PlayerList>"));
    standIn_->Semana(2);
    const QByteArray semana2 = bajar();
    EXPECT_NE(semana2, semana1);
    standIn_->Modo(QStringLiteral("fail=players:empty"));
    EXPECT_EQ(bajar().count("<PlayerID>"), 0);
    standIn_->Modo(QStringLiteral("fail=players:truncated"));
    EXPECT_NE(DescargarFicheroXML(Peticion::Players + QStringLiteral("900101"), archivo), QStringLiteral("OK"));
    standIn_->Modo(QStringLiteral("fail="));
    EXPECT_EQ(bajar(), semana2);
    standIn_->Semana(1);
    EXPECT_EQ(bajar(), semana1);
}

// The game dates a document by the moment it is fetched. The stand-in's
// week 2, the game week holding today, is fetched at the stand-in's now
// once that is later than the week's own moment (after its matches), never
// before it; another week at its own moment whatever the now. Its now is
// the clock's unless a test pins it.
TEST_F(Descarga, LaSemanaDelJuegoSeFechaAlPedirla)
{
    const QString archivo = carpeta_.Archivo(QStringLiteral("data/Xml/club.xml"));
    const auto fecha = [&] {
        EXPECT_EQ(DescargarFicheroXML(Peticion::Club + QStringLiteral("900101"), archivo), QStringLiteral("OK"));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("<FetchedDate>([^<]*)</FetchedDate>")).match(QString::fromUtf8(LeerBytes(archivo)));
        return QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    const auto momento = [&](int semana) {
        return QDateTime::fromString(standIn_->MomentoSemana(semana), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    const QString formato = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const struct {
        int semana;
        QDateTime ahora;
        QDateTime esperada;
    } casos[] = {
        // Three days and two hours into the week.
        {2, momento(2).addSecs(3 * 86400 + 7200), momento(2).addSecs(3 * 86400 + 7200)},
        // Earlier that day, before its matches.
        {2, momento(2).addSecs(-5 * 3600), momento(2)},
        {1, momento(2).addSecs(3 * 86400), momento(1)},
        {3, momento(2).addSecs(3 * 86400), momento(3)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ahora.toString(formato).toStdString() + ", week " + std::to_string(caso.semana));
        standIn_->Modo(QStringLiteral("reset=1"));
        ASSERT_TRUE(conexion::Autorizar());
        standIn_->Semana(caso.semana);
        standIn_->Ahora(caso.ahora.toString(formato));
        EXPECT_EQ(fecha(), caso.esperada);
    }
    // The clock's now, taken for the download: every document of it at
    // that moment.
    standIn_->Modo(QStringLiteral("reset=1"));
    ASSERT_TRUE(conexion::Autorizar());
    standIn_->Semana(2);
    const QDateTime antes = QDateTime::currentDateTime().addMSecs(-999);
    const QDateTime primera = fecha();
    const QDateTime despues = QDateTime::currentDateTime();
    EXPECT_GE(primera, std::max(antes, momento(2)));
    EXPECT_LE(primera, std::max(despues, momento(2)));
    QThread::msleep(1100);
    EXPECT_EQ(fecha(), primera);
}

// The connection drops after the service took a request: before any byte
// of the answer, after the headers, or halfway through the document. Each
// attempt goes out once with its own nonce (the HTTP client never sends a
// signed request again by itself), a drop on one attempt costs one more
// signed attempt, and a drop on every attempt is reported as the
// connection's, without sending the user to authorise again.
TEST_F(Descarga, UnaConexionCortadaNoRepiteElNonce)
{
    const QString archivo = carpeta_.Archivo(QStringLiteral("data/Xml/club.xml"));
    const QString peticion = Peticion::Club + QStringLiteral("900101");
    const struct {
        const char* corte;
        int veces;          // attempts that lose their connection
        const char* causa;  // empty: the download succeeds
    } casos[] = {
        {"request", 1, ""},
        {"headers", 1, ""},
        {"body", 1, ""},
        {"request", 3, "The connection closed before any answer came."},
        {"headers", 3, "The answer was cut off before its end: the connection closed halfway."},
        {"body", 3, "The answer was cut off before its end: the connection closed halfway."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.corte << " x" << c.veces);
        standIn_->Modo(QStringLiteral("reset=1"));
        ASSERT_TRUE(conexion::Autorizar());
        // A first document leaves the connection open, so the next request
        // goes out on a kept-alive one.
        ASSERT_EQ(DescargarFicheroXML(peticion, archivo), QStringLiteral("OK"));
        QFile::remove(archivo);
        standIn_->Modo(QStringLiteral("drop=%1:%2").arg(QLatin1String(c.corte)).arg(c.veces));
        const QString resultado = DescargarFicheroXML(peticion, archivo);
        const int intentos = std::min(c.veces + 1, int(IntentosConexion));
        EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("club")), 1 + intentos);
        const QStringList nonces = standIn_->Nonces();
        EXPECT_EQ(QSet<QString>(nonces.cbegin(), nonces.cend()).size(), standIn_->Peticiones())
            << "a fresh nonce each time";
        EXPECT_EQ(standIn_->NoncesRepetidos(), 0)
            << standIn_->Control(QStringLiteral("/_standin/chpp/repeated")).toStdString();
        if (*c.causa == '\0') {
            EXPECT_EQ(resultado, QStringLiteral("OK"));
            EXPECT_TRUE(LeerBytes(archivo).contains("<FileName>club.xml</FileName>"));
        } else {
            EXPECT_TRUE(resultado.startsWith(QStringLiteral("Error downloading data/Xml/club.xml. ")
                                             + QString::fromUtf8(c.causa)))
                << resultado.toStdString();
            EXPECT_FALSE(resultado.contains(QLatin1String("OAuth"))) << resultado.toStdString();
            EXPECT_FALSE(resultado.contains(QLatin1Char('\r'))) << "no hint to authorise again";
            EXPECT_FALSE(QFile::exists(archivo));
        }
    }

    // In Spanish.
    IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QStringLiteral("Español"));
    IniPrograma->UpdateFile();
    carpeta_.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    standIn_->Modo(QStringLiteral("reset=1"));
    ASSERT_TRUE(conexion::Autorizar());
    ASSERT_EQ(DescargarFicheroXML(peticion, archivo), QStringLiteral("OK"));
    standIn_->Modo(QStringLiteral("drop=request:3"));
    EXPECT_EQ(DescargarFicheroXML(peticion, archivo),
              QStringLiteral("Error al descargar data/Xml/club.xml. La conexión se cerró antes de que llegara ninguna "
                             "respuesta."));
    EXPECT_EQ(standIn_->NoncesRepetidos(), 0);
}

// A Spanish program names every cause in Spanish, the login hint too.
TEST_F(Descarga, LasCausasHablanElIdiomaDelPrograma)
{
    IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QStringLiteral("Español"));
    IniPrograma->UpdateFile();
    carpeta_.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    const QString archivo = carpeta_.Archivo(QStringLiteral("data/Xml/teamDetails.xml"));
    const struct {
        const char* modo;
        const char* resultado;
    } casos[] = {
        {"garbage", "Error al descargar data/Xml/teamDetails.xml. La respuesta no es un documento XML válido."},
        {"unavailable", "Error al descargar data/Xml/teamDetails.xml. Estado HTTP 503."},
        {"html", "Error al descargar data/Xml/teamDetails.xml. La respuesta no es un documento del servicio."},
        {"oauth_problem", "Error al descargar data/Xml/teamDetails.xml. El servicio rechazó la autorización OAuth "
                          "(token_rejected).\rCompruebe que su autorización OAuth sigue en vigor: autorice de nuevo el "
                          "programa en la pestaña Conexión."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        standIn_->Modo(QStringLiteral("reset=1&answer=") + QLatin1String(c.modo));
        ASSERT_TRUE(conexion::Autorizar());
        standIn_->Modo(QStringLiteral("answer=") + QLatin1String(c.modo));
        EXPECT_EQ(DescargarFicheroXML(Peticion::TeamDetailsEquipo + QStringLiteral("900101"), archivo),
                  QString::fromUtf8(c.resultado));
    }
}

TEST_F(Descarga, FirmaRechazadaYConexionRechazada)
{
    const QString archivo = carpeta_.Archivo(QStringLiteral("data/Xml/club.xml"));
    ASSERT_EQ(DescargarFicheroXML(Peticion::Club + QStringLiteral("900101"), archivo), QStringLiteral("OK"));
    const QByteArray previo = LeerBytes(archivo);

    // Signed with another consumer secret: the stand-in refuses each one.
    standIn_->Configurar(carpeta_, QStringLiteral("otro-secreto"));
    standIn_->Modo(QStringLiteral("reset=1"));
    const QString firma = DescargarFicheroXML(Peticion::Club + QStringLiteral("900101"), archivo);
    EXPECT_TRUE(firma.startsWith(QStringLiteral("Error downloading data/Xml/club.xml. The service refused the OAuth login (")))
        << firma.toStdString();
    EXPECT_TRUE(firma.contains(QLatin1String("OAuth login is in force"))) << firma.toStdString();
    EXPECT_EQ(standIn_->Peticiones(), 3);
    EXPECT_EQ(LeerBytes(archivo), previo);

    // Nothing listens on the port.
    carpeta_.Escribir(QStringLiteral("Dornavel.ini"), "[CHPP]\r\nDireccion=http://127.0.0.1:1\r\n");
    carpeta_.Reabrir();
    const QString rechazada = DescargarFicheroXML(Peticion::Club + QStringLiteral("900101"), archivo);
    EXPECT_TRUE(rechazada.startsWith(QStringLiteral("Error downloading ") + NombreEnCarpetaPrograma(archivo) + QStringLiteral(". ")))
        << rechazada.toStdString();
    EXPECT_TRUE(rechazada.contains(QLatin1String("onnect"))) << "the refused connection is named";
    EXPECT_FALSE(rechazada.contains(QLatin1String("OAuth")));
    EXPECT_EQ(LeerBytes(archivo), previo);
}

// A slow answer: the thread's event loop keeps running while it is awaited
// (the window paints, timers fire), and a request asked for meanwhile
// fails at once instead of sharing the connection.
TEST(SinBloquear, ElBucleSigueMientrasLlegaLaRespuesta)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is needed for the loopback server";
    QProcess servidor;
    ProcesoStandIn::Preparar(servidor);
    servidor.start(python, {QStringLiteral(DORNAVEL_SOURCE_DIR "/tests/support/servidor_hostil.py")});
    const int puerto = ProcesoStandIn::LeerPuerto(servidor);
    ASSERT_GT(puerto, 0);
    CarpetaProgramaTemporal carpeta;
    carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                     QStringLiteral("[CHPP]\r\nDireccion=http://127.0.0.1:%1\r\n").arg(puerto).toUtf8());
    carpeta.Reabrir();
    QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml")));

    int pulsos = 0;
    QString otra;
    QTimer reloj;
    reloj.setInterval(20);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        if (++pulsos == 1)
            PeticionGETStream(ClienteHttpPrograma(), QStringLiteral("http://127.0.0.1:%1/ok").arg(puerto), &otra);
    });
    reloj.start();
    const QString archivo = carpeta.Archivo(QStringLiteral("data/Xml/club.xml"));
    EXPECT_EQ(DescargarFicheroXML(Peticion::Club + QStringLiteral("900101"), archivo), QStringLiteral("OK"));
    EXPECT_GE(pulsos, 5) << "the timer fired during the second the answer took";
    EXPECT_EQ(otra, QStringLiteral("Another request is still running."));
    EXPECT_TRUE(LeerBytes(archivo).contains("<FileName>club.xml</FileName>"));
    servidor.kill();
    servidor.waitForFinished(5000);
}

} // namespace

namespace {

// The kind a request asks for and whether a document's FileName answers
// it, on the names the service writes today (its letter case varies).
TEST(ClaseDocumento, ElFileNameRespondeAlFileDeLaPeticion)
{
    EXPECT_EQ(DocumentoPedido(QStringLiteral("file=arenadetails;arenaID=900201")), QStringLiteral("arenadetails"));
    EXPECT_EQ(DocumentoPedido(QStringLiteral("file=transfersPlayer;playerID=1")), QStringLiteral("transfersPlayer"));
    EXPECT_EQ(DocumentoPedido(QStringLiteral("version=1.3;teamID=1")), QString());
    const struct {
        const char* pedido;
        const char* recibido;
        bool responde;
    } casos[] = {
        {"arenadetails", "arenadetails.xml", true},
        {"transfersPlayer", "transfersplayer.xml", true},
        {"matchesarchive", "matchesArchive.xml", true},
        {"nationalteamdetails", " nationalTeamDetails.xml ", true},
        {"arenadetails", "worlddetails.xml", false},
        {"players", "playersOld.xml", false},
        {"economy", "economy", false},
        {"economy", "", false},
        {"", ".xml", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DocumentoResponde(QLatin1String(c.pedido), QLatin1String(c.recibido)), c.responde)
            << c.pedido << " / " << c.recibido;
}

} // namespace
