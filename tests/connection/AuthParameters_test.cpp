// OAuth request builder: published HMAC-SHA1 vectors, the percent-encoding,
// the byte-order sort, the dropped request items, the nonce and the
// timestamp.

#include "chpp/AuthParametersUnit.h"
#include "platform/Clock.h"
#include "platform/Errors.h"

#include <QSet>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

class AuthParametersTest : public testing::Test {
protected:
    void TearDown() override
    {
        TAuthParameters::FijarNonceYMarcaTiempo(QString(), QString());
        FijarReloj(QDateTime());
    }
};

// OAuth Core 1.0, Appendix A.5: the protected resource request, signed by
// the whole builder (the example carries oauth_version=1.0, as every
// request of the builder does).
TEST_F(AuthParametersTest, EjemploOAuthCore10)
{
    TAuthParameters::FijarNonceYMarcaTiempo(QStringLiteral("kllo9940pd9333jh"), QStringLiteral("1191242096"));
    TAuthParameters p(QStringLiteral("access_resources"), QStringLiteral("http://photos.example.net/photos"),
                      QStringLiteral("dpf43f3p2l4k3l03"), QStringLiteral("nnch734d00sl2jdk"), QString(),
                      {QStringLiteral("file=vacation.jpg"), QStringLiteral("size=original")});
    p.Firmar(QStringLiteral("GET"), QStringLiteral("kd94hf93k423kf44"), QStringLiteral("pfkkdhi9sl3r4s00"));
    EXPECT_EQ(p.UltimaFirma(), QStringLiteral("tR3+Ty81lMeYAr/Fid0kMTYa/WM="));
    // The query in case-insensitive order: "oauth_signature=" before
    // "oauth_signature_method=" because "=" is below "_".
    EXPECT_EQ(p.ObtenerURL(),
              QStringLiteral("http://photos.example.net/photos?file=vacation.jpg&oauth_consumer_key=dpf43f3p2l4k3l03"
                             "&oauth_nonce=kllo9940pd9333jh&oauth_signature=tR3%2BTy81lMeYAr%2FFid0kMTYa%2FWM%3D"
                             "&oauth_signature_method=HMAC-SHA1&oauth_timestamp=1191242096"
                             "&oauth_token=nnch734d00sl2jdk&oauth_version=1.0&size=original"));
}

// RFC 5849 section 1.2: the three requests of the example (they carry no
// oauth_version, so the signing steps are checked on their own).
TEST_F(AuthParametersTest, EjemplosRfc5849)
{
    struct Caso {
        const char* metodo;
        const char* url;
        const char* parametros;
        const char* tokenSecret;
        const char* firma;
    } casos[] = {
        {"POST", "https://photos.example.net/initiate",
         "oauth_callback=http%3A%2F%2Fprinter.example.com%2Fready&oauth_consumer_key=dpf43f3p2l4k3l03"
         "&oauth_nonce=wIjqoS&oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131200",
         "", "74KNZJeDHnMBp0EMJ9ZHt/XKycU="},
        {"POST", "https://photos.example.net/token",
         "oauth_consumer_key=dpf43f3p2l4k3l03&oauth_nonce=walatlh&oauth_signature_method=HMAC-SHA1"
         "&oauth_timestamp=137131201&oauth_token=hh5s93j4hdidpola&oauth_verifier=hfdp7dh39dks9884",
         "hdhd0244k9j7ao03", "gKgrFCywp7rO0OXSjdot/IHF7IU="},
        {"GET", "http://photos.example.net/photos",
         "file=vacation.jpg&oauth_consumer_key=dpf43f3p2l4k3l03&oauth_nonce=chapoH"
         "&oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131202&oauth_token=nnch734d00sl2jdk"
         "&size=original",
         "pfkkdhi9sl3r4s00", "MdpQcU8iPSUjWoN/UDMsK2sui9I="},
    };
    for (const Caso& c : casos) {
        const QString base = TAuthParameters::BaseFirma(QLatin1String(c.metodo), QLatin1String(c.url),
                                                        QLatin1String(c.parametros));
        EXPECT_EQ(TAuthParameters::FirmaHmacSha1(base, QStringLiteral("kd94hf93k423kf44"), QLatin1String(c.tokenSecret)),
                  QLatin1String(c.firma))
            << c.url;
    }
}

// Worked by hand (Python's hmac and hashlib over the base string below):
// the request-token step with the default https port in the address, which
// the signed address drops, and a consumer secret whose "+", "/" and "="
// are encoded in the key, which then ends in "&" (no token secret).
TEST_F(AuthParametersTest, PeticionDeTokenCalculadaAMano)
{
    TAuthParameters::FijarNonceYMarcaTiempo(QStringLiteral("4711"), QStringLiteral("1700000000"));
    TAuthParameters p(QStringLiteral("request_token"), QStringLiteral("https://127.0.0.1:443/oauth/request_token.ashx"),
                      QStringLiteral("DnvDemoKey0000000000001"), QString(), QString(), {});
    EXPECT_EQ(p.Parametros().size(), 6);
    p.Firmar(QStringLiteral("GET"), QStringLiteral("Secret+/=demo"), QString());
    EXPECT_EQ(p.UrlBase(), QStringLiteral("https://127.0.0.1/oauth/request_token.ashx"));
    EXPECT_EQ(p.Parametros().first(), QStringLiteral("oauth_callback=oob"));
    EXPECT_EQ(p.UltimaFirma(), QStringLiteral("j27OEuCkltfzdFi9wMYJT724XWU="));
    EXPECT_EQ(TAuthParameters::BaseFirma(QStringLiteral("GET"), p.UrlBase(), p.Parametros().mid(0, 6).join('&')),
              QStringLiteral("GET&https%3A%2F%2F127.0.0.1%2Foauth%2Frequest_token.ashx&oauth_callback%3Doob"
                             "%26oauth_consumer_key%3DDnvDemoKey0000000000001%26oauth_nonce%3D4711"
                             "%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D1700000000"
                             "%26oauth_version%3D1.0"));

    // A port other than the scheme's default stays in the signed address.
    TAuthParameters conPuerto(QStringLiteral("x"), QStringLiteral("http://127.0.0.1:8080/chppxml.ashx"),
                              QStringLiteral("k"), QString(), QString(), {});
    EXPECT_EQ(conPuerto.UrlBase(), QStringLiteral("http://127.0.0.1:8080/chppxml.ashx"));
}

TEST_F(AuthParametersTest, AccionesElementosYOrden)
{
    TAuthParameters::FijarNonceYMarcaTiempo(QStringLiteral("1"), QStringLiteral("2"));
    // Empty items and items without "=" are dropped; a value is encoded
    // after the first "=" only; unknown actions add nothing.
    TAuthParameters p(QStringLiteral("otra"), QStringLiteral("http://h/p"), QStringLiteral("k"), QStringLiteral("T"),
                      QStringLiteral("V"),
                      {QString(), QStringLiteral("sinigual"), QStringLiteral("a=a b+c"), QStringLiteral("a1=x=y"),
                       QStringLiteral("Zeta=2.1-_~")});
    p.Firmar(QStringLiteral("GET"), QStringLiteral("s"), QString());
    // Byte order of the whole texts: "Z" before lower case, "a1=" before
    // "a=" (the digit 1 is below "="); the signature comes after the sort.
    EXPECT_EQ(p.Parametros().mid(0, 8),
              (QStringList{"Zeta=2.1-_~", "a1=x%3Dy", "a=a%20b%2Bc", "oauth_consumer_key=k", "oauth_nonce=1",
                           "oauth_signature_method=HMAC-SHA1", "oauth_timestamp=2", "oauth_version=1.0"}));
    EXPECT_TRUE(p.Parametros().last().startsWith(QStringLiteral("oauth_signature=")));
    EXPECT_EQ(p.Parametros().size(), 9);

    TAuthParameters acceso(QStringLiteral("access_token"), QStringLiteral("http://h/p"), QStringLiteral("k"),
                           QStringLiteral("tok en"), QStringLiteral("123"), {});
    EXPECT_TRUE(acceso.Parametros().contains(QStringLiteral("oauth_token=tok%20en")));
    EXPECT_TRUE(acceso.Parametros().contains(QStringLiteral("oauth_verifier=123")));
    TAuthParameters recursos(QStringLiteral("access_resources"), QStringLiteral("http://h/p"), QStringLiteral("k"),
                             QStringLiteral("T"), QStringLiteral("V"), {});
    EXPECT_TRUE(recursos.Parametros().contains(QStringLiteral("oauth_token=T")));
    EXPECT_FALSE(recursos.Parametros().join('&').contains(QStringLiteral("oauth_verifier")));

    EXPECT_EQ(TAuthParameters::Codificar(QStringLiteral("ñ&=")), QStringLiteral("%C3%B1%26%3D"));
    EXPECT_THROW(TAuthParameters(QStringLiteral("x"), QStringLiteral("no es una direccion"), QStringLiteral("k"),
                                 QString(), QString(), {}),
                 Exception);
}

TEST_F(AuthParametersTest, NonceSinCerosNiRepeticionYMarcaDelReloj)
{
    // A fast download sends hundreds of requests within one second: the
    // service refuses a nonce repeated with the same timestamp, so none
    // repeats (3 000 random draws among 99 999 would hold some 45 repeats).
    QSet<QString> vistos;
    for (int i = 0; i < 3000; ++i) {
        const QString nonce = TAuthParameters::NonceDe(QStringLiteral("1700000000"));
        bool ok = false;
        const int valor = nonce.toInt(&ok);
        ASSERT_TRUE(ok && valor >= 0 && valor <= 99998) << nonce.toStdString();
        ASSERT_EQ(QString::number(valor), nonce) << "no leading zeros";
        ASSERT_FALSE(vistos.contains(nonce)) << "repeated within one second after " << i << " requests";
        vistos.insert(nonce);
    }

    // The service checks the timestamp against its own clock: it is the
    // system's moment, in seconds since the epoch (whatever the zone), even
    // while the program's day is moved elsewhere.
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());
    for (const QByteArray& zona : {QByteArrayLiteral("Asia/Tokyo"), QByteArrayLiteral("America/New_York")}) {
        FijarReloj(utc.toTimeZone(QTimeZone(zona)));
        const qint64 antes = QDateTime::currentSecsSinceEpoch();
        const qint64 marca = TAuthParameters::MarcaTiempo().toLongLong();
        EXPECT_GE(marca, antes) << zona.constData();
        EXPECT_LE(marca, QDateTime::currentSecsSinceEpoch()) << zona.constData();
    }
    FijarReloj(QDateTime());
}

} // namespace
