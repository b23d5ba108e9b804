#include "AuthParametersUnit.h"

#include "foundation/IxoStringGrid.h"
#include "platform/Errors.h"

#include <QDateTime>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

// Values fixed by tests; empty: drawn as usual.
QString g_nonceFijo;
QString g_marcaFija;

int PuertoPorDefecto(const QString& esquema)
{
    if (esquema == QLatin1String("http"))
        return 80;
    if (esquema == QLatin1String("https"))
        return 443;
    return -1;
}

} // namespace

TAuthParameters::TAuthParameters(const QString& accion, const QString& url, const QString& consumerKey,
                                 const QString& token, const QString& verifier, const QStringList& parametros)
{
    const QUrl direccion(url, QUrl::StrictMode);
    if (!direccion.isValid() || direccion.scheme().isEmpty() || direccion.host().isEmpty())
        throw Exception(QStringLiteral("Invalid URL of the OAuth request."));
    urlBase_ = direccion.scheme() + QLatin1String("://") + direccion.host();
    if (direccion.port() != -1 && direccion.port() != PuertoPorDefecto(direccion.scheme()))
        urlBase_ += QLatin1Char(':') + QString::number(direccion.port());
    urlBase_ += direccion.path(QUrl::FullyEncoded);

    const QString marcaTiempo = MarcaTiempo();
    Agregar(QStringLiteral("oauth_consumer_key"), consumerKey);
    Agregar(QStringLiteral("oauth_nonce"), NonceDe(marcaTiempo));
    Agregar(QStringLiteral("oauth_signature_method"), QStringLiteral("HMAC-SHA1"));
    Agregar(QStringLiteral("oauth_timestamp"), marcaTiempo);
    Agregar(QStringLiteral("oauth_version"), QStringLiteral("1.0"));

    for (const QString& item : parametros) {
        const qsizetype igual = item.indexOf(QLatin1Char('='));
        if (item.isEmpty() || igual < 0)
            continue;
        parametros_.append(item.left(igual + 1) + Codificar(item.mid(igual + 1)));
    }

    if (accion == QLatin1String("request_token")) {
        Agregar(QStringLiteral("oauth_callback"), QStringLiteral("oob"));
    } else if (accion == QLatin1String("access_token")) {
        Agregar(QStringLiteral("oauth_token"), token);
        Agregar(QStringLiteral("oauth_verifier"), verifier);
    } else if (accion == QLatin1String("access_resources")) {
        Agregar(QStringLiteral("oauth_token"), token);
    }
}

void TAuthParameters::Agregar(const QString& nombre, const QString& valor)
{
    parametros_.append(nombre + QLatin1Char('=') + Codificar(valor));
}

void TAuthParameters::Ordenar(bool distinguirMayusculas)
{
    // One text per row and one spare empty row, which the blank-rows-last
    // rule of the sort leaves at the end.
    TIxoStringGrid tabla(1, int(parametros_.size()) + 1, 0, 0);
    tabla.Encryption = false;
    tabla.CaseSensitive = distinguirMayusculas;
    for (qsizetype i = 0; i < parametros_.size(); ++i)
        tabla.SetCells(0, int(i), parametros_[i]);
    tabla.SortByColumn(0, true);
    for (qsizetype i = 0; i < parametros_.size(); ++i)
        parametros_[i] = tabla.Cells(0, int(i));
}

void TAuthParameters::Firmar(const QString& metodo, const QString& consumerSecret, const QString& tokenSecret)
{
    Ordenar(true);
    const QString base = BaseFirma(metodo, urlBase_, parametros_.join(QLatin1Char('&')));
    firma_ = FirmaHmacSha1(base, consumerSecret, tokenSecret);
    parametros_.append(QStringLiteral("oauth_signature=") + Codificar(firma_));
}

QString TAuthParameters::ObtenerURL() const
{
    TAuthParameters copia(*this);
    copia.Ordenar(false);
    return urlBase_ + QLatin1Char('?') + copia.parametros_.join(QLatin1Char('&'));
}

QString TAuthParameters::BaseFirma(const QString& metodo, const QString& urlBase, const QString& cadenaParametros)
{
    return Codificar(metodo) + QLatin1Char('&') + Codificar(urlBase) + QLatin1Char('&') + Codificar(cadenaParametros);
}

QString TAuthParameters::FirmaHmacSha1(const QString& baseFirma, const QString& consumerSecret,
                                       const QString& tokenSecret)
{
    const QString clave = Codificar(consumerSecret) + QLatin1Char('&') + Codificar(tokenSecret);
    return CodificarBase64(HmacSha1(baseFirma.toUtf8(), clave.toUtf8()));
}

QString TAuthParameters::Codificar(const QString& texto)
{
    static const char kHex[] = "0123456789ABCDEF";
    const QByteArray bytes = texto.toUtf8();
    QString resultado;
    resultado.reserve(bytes.size() * 3);
    for (const char caracter : bytes) {
        const auto b = static_cast<unsigned char>(caracter);
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '-' || b == '.'
            || b == '_' || b == '~') {
            resultado += QLatin1Char(char(b));
        } else {
            resultado += QLatin1Char('%');
            resultado += QLatin1Char(kHex[b >> 4]);
            resultado += QLatin1Char(kHex[b & 0x0F]);
        }
    }
    return resultado;
}

QByteArray TAuthParameters::HmacSha1(const QByteArray& mensaje, const QByteArray& clave)
{
    unsigned char resumen[EVP_MAX_MD_SIZE];
    unsigned int largo = 0;
    if (!HMAC(EVP_sha1(), clave.constData(), int(clave.size()),
              reinterpret_cast<const unsigned char*>(mensaje.constData()), size_t(mensaje.size()), resumen,
              &largo))
        throw Exception(QStringLiteral("The HMAC-SHA1 signature could not be computed."));
    return QByteArray(reinterpret_cast<const char*>(resumen), int(largo));
}

QString TAuthParameters::CodificarBase64(const QByteArray& datos)
{
    return QString::fromLatin1(datos.toBase64());
}

QString TAuthParameters::MarcaTiempo()
{
    if (!g_marcaFija.isEmpty())
        return g_marcaFija;
    // The service compares it with its own clock: the moment of the system,
    // never the program's day (which a test or an earlier week's work may
    // have moved).
    return QString::number(QDateTime::currentSecsSinceEpoch());
}

QString TAuthParameters::Nonce()
{
    return NonceDe(MarcaTiempo());
}

QString TAuthParameters::NonceDe(const QString& marcaTiempo)
{
    if (!g_nonceFijo.isEmpty())
        return g_nonceFijo;
    // The service refuses a nonce it has seen with the same timestamp, and a
    // fast download sends a few hundred requests a second: among 99 999
    // numbers a repeat would come every few hundred requests. So no number
    // is drawn twice within one timestamp (immediate retries included).
    static QMutex cerrojo;
    const QMutexLocker bloqueo(&cerrojo);
    static QString segundo;
    static QSet<quint32> usados;
    if (marcaTiempo != segundo || usados.size() >= 99999 / 2) {
        segundo = marcaTiempo;
        usados.clear();
    }
    quint32 valor;
    do
        valor = QRandomGenerator::system()->bounded(99999u);
    while (usados.contains(valor));
    usados.insert(valor);
    return QString::number(valor);
}

void TAuthParameters::FijarNonceYMarcaTiempo(const QString& nonce, const QString& marcaTiempo)
{
    g_nonceFijo = nonce;
    g_marcaFija = marcaTiempo;
}
