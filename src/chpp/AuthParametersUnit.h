#pragma once
// OAuth 1.0 request builder: the parameters of one request to the game's
// CHPP service, signed with HMAC-SHA1 and turned into the URL to GET (every
// OAuth parameter travels in the query string).
//
// One object serves one request attempt: create it, sign it once, ask for
// its URL. Its nonce and timestamp are drawn at creation, so a retry made
// with a new object carries a fresh nonce, timestamp and signature.

#include <QByteArray>
#include <QString>
#include <QStringList>

class TAuthParameters {
public:
    // Action "request_token" adds oauth_callback=oob; "access_token" adds the
    // token and the verifier; "access_resources" adds the token; any other
    // text adds nothing. Each request item "name=value" is taken when it is
    // not empty and holds "=": the name is kept, the value percent-encoded.
    // Raises Exception when the URL cannot be parsed.
    TAuthParameters(const QString& accion, const QString& url, const QString& consumerKey, const QString& token,
                    const QString& verifier, const QStringList& parametros);

    // Sorts the parameters, signs them and appends oauth_signature. Called
    // once per object (a second call would sign the signature too).
    void Firmar(const QString& metodo, const QString& consumerSecret, const QString& tokenSecret);
    // The base URL, "?" and every parameter in case-insensitive order.
    QString ObtenerURL() const;

    // The Base64 signature of the last Firmar.
    const QString& UltimaFirma() const { return firma_; }
    // The parameter texts ("name=encoded value") in their current order.
    const QStringList& Parametros() const { return parametros_; }
    // The endpoint as signed: scheme "://" host, a port only when it is not
    // the scheme's default, and the path.
    const QString& UrlBase() const { return urlBase_; }

    // Percent-encoding of the UTF-8 bytes: digits, letters and "-._~" stay,
    // every other byte becomes "%" and two upper-case hexadecimal digits.
    static QString Codificar(const QString& texto);
    static QByteArray HmacSha1(const QByteArray& mensaje, const QByteArray& clave);
    static QString CodificarBase64(const QByteArray& datos);
    // Seconds since 1970-01-01 00:00:00 UTC of the program's clock.
    static QString MarcaTiempo();
    // A decimal number from 0 to 99998 from the system's random source, so
    // immediate retries of one request never depend on a clock reseed; no
    // number comes twice within one timestamp (NonceDe: of that timestamp;
    // Nonce: of the clock's).
    static QString Nonce();
    static QString NonceDe(const QString& marcaTiempo);

    // The signature base string: encoded method, "&", encoded base URL, "&",
    // encoded parameter string (the parameters joined by "&").
    static QString BaseFirma(const QString& metodo, const QString& urlBase, const QString& cadenaParametros);
    // Base64 HMAC-SHA1 of the base string, keyed with the encoded consumer
    // secret, "&" and the encoded token secret.
    static QString FirmaHmacSha1(const QString& baseFirma, const QString& consumerSecret,
                                 const QString& tokenSecret);

    // Tests: fixes the nonce and the timestamp of the objects created from
    // now on; an empty text goes back to the random source or the clock.
    static void FijarNonceYMarcaTiempo(const QString& nonce, const QString& marcaTiempo);

private:
    void Agregar(const QString& nombre, const QString& valor);
    // Sorts the parameter texts through a one-column grid table, as the
    // table component sorts (case-sensitive: byte order).
    void Ordenar(bool distinguirMayusculas);

    QStringList parametros_;
    QString firma_;
    QString urlBase_;
};
