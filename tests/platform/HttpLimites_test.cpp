// The HTTP client's limits against a loopback server that misbehaves on
// purpose: one that trickles, one that sends far too much, one that
// redirects elsewhere; and the cookies it keeps between requests.

#include "platform/Http.h"
#include "support/ProcesoStandIn.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class ServidorHostil : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString python = ProcesoStandIn::Python();
        if (python.isEmpty())
            GTEST_SKIP() << "python3 is needed for the loopback server";
        ProcesoStandIn::Preparar(proceso_);
        proceso_.start(python, {QStringLiteral(DORNAVEL_SOURCE_DIR "/tests/support/servidor_hostil.py")});
        puerto_ = ProcesoStandIn::LeerPuerto(proceso_);
        ASSERT_GT(puerto_, 0) << "the loopback server did not start";
    }
    void TearDown() override
    {
        proceso_.kill();
        proceso_.waitForFinished(5000);
    }
    QString Url(const QString& ruta, const QString& host = QStringLiteral("127.0.0.1")) const
    {
        return QStringLiteral("http://%1:%2%3").arg(host).arg(puerto_).arg(ruta);
    }

    QProcess proceso_;
    int puerto_ = 0;
    ClienteHttp cliente_;
};

TEST_F(ServidorHostil, UnServidorQueGoteaSeAbandona)
{
    // 20 bytes a second stay below the minimum speed for the whole window.
    cliente_.SetTiempoInactividad(2);
    QElapsedTimer reloj;
    reloj.start();
    const RespuestaHttp goteo = cliente_.Get(Url(QStringLiteral("/trickle")));
    EXPECT_FALSE(goteo.ok);
    EXPECT_TRUE(goteo.error.startsWith(QStringLiteral("Time-out"))) << goteo.error.toStdString();
    EXPECT_LT(reloj.elapsed(), 20000) << "ended by the speed limit, not by the server";

    // A minimum the trickle passes keeps the transfer going past the window.
    cliente_.SetVelocidadMinima(10);
    cliente_.SetTamanoMaximo(60);
    const RespuestaHttp lento = cliente_.Get(Url(QStringLiteral("/trickle")));
    EXPECT_EQ(lento.error, QStringLiteral("The answer is larger than 60 bytes.")) << "it ran until the cap";
}

TEST_F(ServidorHostil, CadaPeticionTieneUnTiempoMaximo)
{
    // A server that goes silent after its headers, and one that sends 2 KB
    // a second (above the minimum speed): both end at the overall limit,
    // which the message names.
    cliente_.SetTiempoMaximo(2);
    for (const char* ruta : {"/stall", "/slow"}) {
        QElapsedTimer reloj;
        reloj.start();
        const RespuestaHttp respuesta = cliente_.Get(Url(QLatin1String(ruta)));
        EXPECT_FALSE(respuesta.ok) << ruta;
        EXPECT_EQ(respuesta.error, QStringLiteral("Time-out: the answer was not complete after 2 seconds.")) << ruta;
        EXPECT_LT(reloj.elapsed(), 20000) << ruta << ": ended by the limit, not by the server";
    }
    // The limit does not cut a request that finishes in time.
    EXPECT_TRUE(cliente_.Get(Url(QStringLiteral("/ok"))).ok);
}

TEST_F(ServidorHostil, UnaRespuestaDemasiadoGrandeSeRechazaAlLlegar)
{
    cliente_.SetTamanoMaximo(1024 * 1024);
    for (const char* ruta : {"/big", "/big-unknown"}) {
        SCOPED_TRACE(ruta);
        QBuffer archivo;
        archivo.open(QIODevice::WriteOnly);
        const RespuestaHttp grande = cliente_.GetArchivo(Url(QString::fromLatin1(ruta)), archivo);
        EXPECT_FALSE(grande.ok);
        EXPECT_EQ(grande.error, QStringLiteral("The answer is larger than 1048576 bytes."));
        EXPECT_LE(archivo.size(), 1024 * 1024) << "nothing past the cap was kept";
    }
    // Without a setting the cap is 16 MiB: a 300 MiB answer never fills memory.
    ClienteHttp porDefecto;
    const RespuestaHttp enMemoria = porDefecto.Get(Url(QStringLiteral("/big-unknown")));
    EXPECT_FALSE(enMemoria.ok);
    EXPECT_TRUE(enMemoria.cuerpo.isEmpty());
    EXPECT_EQ(enMemoria.error, QStringLiteral("The answer is larger than 16777216 bytes."));
}

TEST_F(ServidorHostil, LasRedireccionesNoSalenDelHost)
{
    const QString ok = Url(QStringLiteral("/ok"));
    const auto redirigir = [&](const QString& destino) {
        return Url(QStringLiteral("/redirect?to=") + QString::fromLatin1(QUrl::toPercentEncoding(destino)));
    };
    const RespuestaHttp mismoHost = cliente_.Get(redirigir(ok));
    ASSERT_TRUE(mismoHost.ok) << mismoHost.error.toStdString();
    EXPECT_EQ(mismoHost.cuerpo, QByteArray("<HattrickData>ok</HattrickData>")) << "the redirect's own body is dropped";

    const RespuestaHttp otroHost = cliente_.Get(redirigir(Url(QStringLiteral("/ok"), QStringLiteral("localhost"))));
    EXPECT_FALSE(otroHost.ok);
    EXPECT_TRUE(otroHost.cuerpo.isEmpty());
    EXPECT_TRUE(otroHost.error.startsWith(QStringLiteral("A redirect"))) << otroHost.error.toStdString();

    // A chain longer than five steps.
    QString cadena = ok;
    for (int i = 0; i < 6; ++i)
        cadena = redirigir(cadena);
    EXPECT_FALSE(cliente_.Get(cadena).ok);
}

// A kept-alive connection that closes once the server has taken the
// request, before any byte of the answer: libcurl would send the same
// request again on a new connection. A client that sends each request once
// (or the requests it is told to) withholds that, and the failure names the
// closed connection, as it does for a fresh connection that closes alike.
TEST_F(ServidorHostil, UnaPeticionSaleUnaSolaVezSiSePide)
{
    ClienteHttp observador;
    const auto cerradas = [&] { return observador.Get(Url(QStringLiteral("/closed"))).cuerpo.toInt(); };
    enum class Envio { Todas, Ninguna, LaCerrada, OtraNo };
    const struct {
        Envio unSoloEnvio; // which requests leave once
        bool conexionReutilizada;
        int envios; // requests the server receives
    } casos[] = {{Envio::Todas, true, 1},     {Envio::Todas, false, 1},    {Envio::Ninguna, true, 2},
                 {Envio::Ninguna, false, 1},  {Envio::LaCerrada, true, 1}, {Envio::OtraNo, true, 2}};
    int antes = cerradas();
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "one send " << int(c.unSoloEnvio) << ", reused " << c.conexionReutilizada);
        ClienteHttp cliente;
        if (c.unSoloEnvio == Envio::Todas || c.unSoloEnvio == Envio::Ninguna)
            cliente.SetUnSoloEnvio(c.unSoloEnvio == Envio::Todas);
        else
            cliente.SetUnSoloEnvioPara([&c](const QString& url) {
                return url.endsWith(QLatin1String("/close")) == (c.unSoloEnvio == Envio::LaCerrada);
            });
        if (c.conexionReutilizada) {
            ASSERT_TRUE(cliente.Get(Url(QStringLiteral("/ok"))).ok);
        }
        const RespuestaHttp cerrada = cliente.Get(Url(QStringLiteral("/close")));
        EXPECT_FALSE(cerrada.ok);
        EXPECT_EQ(cerrada.fallo, FalloHttp::Cerrada);
        EXPECT_TRUE(cerrada.error.startsWith(QStringLiteral("The connection closed before any answer came")))
            << cerrada.error.toStdString();
        const int ahora = cerradas();
        EXPECT_EQ(ahora - antes, c.envios);
        antes = ahora;
        // The next request goes out on a new connection as usual.
        EXPECT_TRUE(cliente.Get(Url(QStringLiteral("/ok"))).ok);
    }
}

TEST_F(ServidorHostil, LasCookiesSeLlevanDeUnaPeticionALasSiguientes)
{
    const QString url = Url(QStringLiteral("/cookie"));
    ClienteHttp sinCookies;
    EXPECT_EQ(sinCookies.Get(url).cuerpo, QByteArray());
    EXPECT_EQ(sinCookies.Get(url).cuerpo, QByteArray()) << "a client that keeps none sends none";

    // The page answers the cookie it received; it sets one when none came.
    cliente_.SetGuardarCookies(true);
    const char* esperadas[] = {"", "sesion=abc", "sesion=abc"};
    for (const char* esperada : esperadas) {
        const RespuestaHttp respuesta = cliente_.Get(url);
        ASSERT_TRUE(respuesta.ok) << respuesta.error.toStdString();
        EXPECT_EQ(respuesta.cuerpo, QByteArray(esperada));
    }

    // Turned off, the client forgets them; on again, it starts empty.
    cliente_.SetGuardarCookies(false);
    EXPECT_EQ(cliente_.Get(url).cuerpo, QByteArray());
    cliente_.SetGuardarCookies(true);
    EXPECT_EQ(cliente_.Get(url).cuerpo, QByteArray());
    EXPECT_EQ(cliente_.Get(url).cuerpo, QByteArray("sesion=abc"));
}

TEST(RedireccionPermitida, MismoHostYNuncaDeHttpsAHttp)
{
    struct Caso {
        const char* desde;
        const char* hacia;
        bool permitida;
    };
    const Caso casos[] = {
        {"https://chpp.example.org/a", "https://chpp.example.org/b", true},
        {"https://chpp.example.org/a", "https://CHPP.example.org:8443/b", true},
        {"http://chpp.example.org/a", "https://chpp.example.org/b", true},
        {"https://chpp.example.org/a", "http://chpp.example.org/b", false},
        {"https://chpp.example.org/a", "https://evil.example.net/b", false},
        {"http://127.0.0.1:8470/a", "http://localhost:8470/a", false},
        {"https://chpp.example.org/a", "ftp://chpp.example.org/b", false},
        {"https://chpp.example.org/a", "file:///etc/passwd", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ClienteHttp::RedireccionPermitida(QString::fromLatin1(c.desde), QString::fromLatin1(c.hacia)),
                  c.permitida)
            << c.desde << " -> " << c.hacia;
}

} // namespace
