// The HTTP client against the local stand-in: answers into memory and into
// a file, failures, the stalled-transfer time-out, the size limit, the user
// agent and TLS verification.

#include "ApoyoTarsimo.h"

#include <QBuffer>
#include <QTemporaryFile>

namespace {

class ClienteHttpPrueba : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(standin_.Disponible()) << "the stand-in (python3 tools/standin/standin.py) did not start"; }

    QString Url(const char* ruta) const { return standin_.Direccion() + QString::fromLatin1(ruta); }

    apoyo::StandIn standin_;
    ClienteHttp cliente_;
};

TEST_F(ClienteHttpPrueba, GetEnMemoriaYEnArchivo)
{
    cliente_.SetUserAgent(QStringLiteral("Tarsimo 4.01"));
    const RespuestaHttp agente = cliente_.Get(Url("/_standin/user-agent"));
    ASSERT_TRUE(agente.ok) << agente.error.toStdString();
    EXPECT_EQ(agente.estado, 200);
    EXPECT_EQ(agente.cuerpo, QByteArray("Tarsimo 4.01"));

    const RespuestaHttp pagina = cliente_.Get(Url("/html/versionTarsimo/versionTarsimo.htm"));
    ASSERT_TRUE(pagina.ok);
    EXPECT_TRUE(pagina.cuerpo.contains("Up=S\xED")) << "the page's own bytes (Windows-1252)";

    QBuffer archivo;
    archivo.open(QIODevice::WriteOnly);
    const RespuestaHttp precios = cliente_.GetArchivo(Url("/html/versionTarsimo/TransfersAvg.dat"), archivo);
    ASSERT_TRUE(precios.ok) << precios.error.toStdString();
    EXPECT_TRUE(precios.cuerpo.isEmpty());
    EXPECT_TRUE(archivo.data().startsWith("[Opciones]\r\nLastServerUpdate=2010-05-08\r\n"));
    EXPECT_TRUE(archivo.data().endsWith("16=3160000\r\n\r\n"));
}

TEST_F(ClienteHttpPrueba, LosFallosSeDicen)
{
    const RespuestaHttp noExiste = cliente_.Get(Url("/no/such/page.htm"));
    EXPECT_FALSE(noExiste.ok);
    EXPECT_EQ(noExiste.estado, 404);
    EXPECT_EQ(noExiste.error, QStringLiteral("HTTP status 404."));

    const RespuestaHttp rechazada = cliente_.Get(QStringLiteral("http://127.0.0.1:%1/secret?token=abc").arg(apoyo::PuertoLibre()));
    EXPECT_FALSE(rechazada.ok);
    EXPECT_EQ(rechazada.estado, 0);
    EXPECT_FALSE(rechazada.error.isEmpty());
    EXPECT_FALSE(rechazada.error.contains(QStringLiteral("token"))) << rechazada.error.toStdString();

    standin_.Tarsimo(QStringLiteral("prices=truncated"));
    QBuffer archivo;
    archivo.open(QIODevice::WriteOnly);
    const RespuestaHttp cortada = cliente_.GetArchivo(Url("/html/versionTarsimo/TransfersAvg.dat"), archivo);
    EXPECT_FALSE(cortada.ok) << "a body shorter than announced";

    const RespuestaHttp esquema = cliente_.Get(QStringLiteral("file:///etc/passwd"));
    EXPECT_FALSE(esquema.ok) << "only http and https";
}

TEST_F(ClienteHttpPrueba, TransferenciaParadaYTamanoMaximo)
{
    standin_.Tarsimo(QStringLiteral("stall=4"));
    cliente_.SetTiempoInactividad(1);
    const RespuestaHttp parada = cliente_.Get(Url("/html/versionTarsimo/TransfersAvg.dat"));
    EXPECT_FALSE(parada.ok);
    EXPECT_TRUE(parada.error.startsWith(QStringLiteral("Time-out"))) << parada.error.toStdString();

    standin_.Tarsimo(QStringLiteral("stall=0"));
    cliente_.SetTamanoMaximo(100);
    const RespuestaHttp grande = cliente_.Get(Url("/html/versionTarsimo/TransfersAvg.dat"));
    EXPECT_FALSE(grande.ok);
    EXPECT_EQ(grande.error, QStringLiteral("The answer is larger than 100 bytes."));
}

// https against a stand-in whose certificate a throw-away authority signed.
TEST(ClienteHttpTls, VerificaCertificadoYNombre)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty() || ProcesoStandIn::Python().isEmpty())
        GTEST_SKIP() << "openssl and python3 are needed for the TLS test";
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(ProcesoStandIn::CrearCertificados(d));

    ProcesoStandIn servidor;
    const int puerto = servidor.Arrancar({"--tls-cert", d + "server.pem", "--tls-key", d + "server.key"});
    ASSERT_GT(puerto, 0) << "the stand-in did not start";
    const QString url = QStringLiteral("https://127.0.0.1:%1/_standin/user-agent").arg(puerto);

    ClienteHttp cliente;
    const RespuestaHttp desconocida = cliente.Get(url);
    EXPECT_FALSE(desconocida.ok) << "a certificate no trusted authority signed";
    cliente.SetCertificadosCA(d + QStringLiteral("ca.pem"));
    const RespuestaHttp confiada = cliente.Get(url);
    EXPECT_TRUE(confiada.ok) << confiada.error.toStdString();
    const RespuestaHttp otroNombre = cliente.Get(QString(url).replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost")));
    EXPECT_FALSE(otroNombre.ok) << "the certificate names 127.0.0.1 only";
}

} // namespace
