#pragma once
// A small HTTP client over libcurl: GET into memory or into a file.
//
// - TLS certificates and host names are always verified (the system's
//   certificate store, or a CA bundle set with SetCertificadosCA).
// - A connect time-out and a slow-transfer time-out bound every request:
//   a transfer that averages less than the minimum speed (about 1 KB/s)
//   over the whole window (a minute) is given up, so a server that trickles
//   a byte now and then cannot hold a request for ever, while a slow
//   download that still moves data is not cut off. Besides, each request
//   has an overall time limit (a few minutes unless set), so a server that
//   sends just above the minimum speed cannot hold it for ever either.
// - An answer larger than the size cap (16 MiB unless set) is refused while
//   it arrives, before it fills memory or a disk.
// - Only http and https are spoken. A redirect is followed only to the same
//   host, and never from https to http.
// - The caller sets the user agent.
// - On request (SetUnSoloEnvioPara), the requests chosen leave at most once.
//   libcurl sends a request again on a new connection when a kept-alive one
//   closes before any byte of the answer; a server may have taken the first
//   one already, so a request that must not arrive twice (one signed once)
//   is not sent again and fails as a closed connection instead. The other
//   requests keep that second send.
//
// One object keeps one connection cache, so requests to the same host reuse
// the connection. An object is used by one thread at a time.
//
// Error texts name what failed (host, status, time-out) and never hold the
// request's path or query, so nothing a caller puts there reaches a log.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// Why a request failed, for a caller that words it in the user's language.
enum class FalloHttp {
    Ninguno,
    SinCliente,      // the HTTP client could not be started
    Redireccion,     // a redirect that is not followed
    Cancelada,       // stopped by the progress function
    DemasiadoGrande, // the answer passed the size cap (detalle: the cap in bytes)
    Escritura,       // the body could not be written (detalle: the device's words)
    TiempoTotal,     // the overall time limit passed (detalle: the limit in seconds)
    Red,             // the connection failed or stalled (detalle: libcurl's words)
    Cortada,         // the answer stopped before its announced end (detalle: libcurl's words)
    Cerrada,         // the connection closed before any byte of the answer (detalle: libcurl's
                     // words, or that the request was not sent again)
    Estado,          // the server answered with a status outside 2xx
};

struct RespuestaHttp {
    // The transfer completed and the server answered with a 2xx status.
    bool ok = false;
    // The HTTP status of the final answer; 0 when no answer arrived.
    long estado = 0;
    // The body (Get only; GetArchivo writes it to its device).
    QByteArray cuerpo;
    // Why the request failed, in English for logs; empty when ok.
    QString error;
    // The same failure as a kind and its technical detail.
    FalloHttp fallo = FalloHttp::Ninguno;
    QString detalle;
};

class ClienteHttp {
public:
    ClienteHttp();
    ~ClienteHttp();
    ClienteHttp(const ClienteHttp&) = delete;
    ClienteHttp& operator=(const ClienteHttp&) = delete;

    // The User-Agent header of every request (none when empty).
    void SetUserAgent(const QString& agente);
    // Seconds allowed to open the connection (TLS handshake included).
    void SetTiempoConexion(int segundos);
    // The slow-transfer window: a transfer that moves less than the minimum
    // speed on average over this many seconds is given up.
    void SetTiempoInactividad(int segundos);
    // The minimum speed, in bytes per second (below 1: the default).
    void SetVelocidadMinima(int bytesPorSegundo);
    // The overall time limit of a request, in seconds, redirects included
    // (below 1: the default).
    void SetTiempoMaximo(int segundos);
    int TiempoMaximo() const { return tiempoMaximo_; }
    // A file of trusted certificate authorities (PEM) used instead of the
    // system's store; empty: the system's store.
    void SetCertificadosCA(const QString& ruta);
    // Largest body accepted, in bytes; a longer answer fails as soon as it
    // passes the cap. 0 or below: the default cap.
    void SetTamanoMaximo(qint64 bytes);
    // Extra request headers, each "Name: value" (replace the previous set).
    void SetCabeceras(const QStringList& cabeceras);
    // Keeps the cookies the servers set, in memory, for the object's life
    // (until it is turned off, which forgets them).
    void SetGuardarCookies(bool guardar);
    // An HTTP proxy for every request: server, port (0: the proxy's default)
    // and, when the user name is not empty, its credentials. An empty server
    // connects directly, ignoring proxies named by the environment. The
    // password never appears in an error text.
    void SetProxy(const QString& servidor, int puerto, const QString& usuario, const QString& clave);
    // Which requests leave at most once (see above): those whose address
    // the function accepts (for the whole request, its redirects included).
    // An empty function: none, every request keeps libcurl's own second
    // send on a new connection.
    using TEnvioUnico = std::function<bool(const QString& url)>;
    void SetUnSoloEnvioPara(TEnvioUnico cuales);
    // Every request leaves at most once, or none does.
    void SetUnSoloEnvio(bool unSoloEnvio);
    // Called while a body arrives with the bytes received so far and the
    // total announced (0 while unknown); returning false stops the transfer,
    // which then fails as cancelled. An empty function: no calls.
    using TProgreso = std::function<bool(qint64 recibidos, qint64 total)>;
    void SetProgreso(TProgreso progreso);

    // GET into memory.
    RespuestaHttp Get(const QString& url);
    // GET into an open device; the body is written as it arrives. On
    // failure the device may hold part of the body: callers write into a
    // temporary file and keep it only when the answer is ok.
    RespuestaHttp GetArchivo(const QString& url, QIODevice& destino);

    // Whether a redirect from one address to another may be followed: the
    // same host (letter case ignored), http or https, and never from https
    // to http.
    static bool RedireccionPermitida(const QString& desde, const QString& hacia);

    static constexpr int kTiempoConexionPorDefecto = 30;
    static constexpr int kTiempoInactividadPorDefecto = 60;
    static constexpr int kVelocidadMinimaPorDefecto = 1024;
    static constexpr int kTiempoMaximoPorDefecto = 300;
    static constexpr qint64 kTamanoMaximoPorDefecto = 16 * 1024 * 1024;
    static constexpr int kRedireccionesMaximas = 5;

private:
    struct Destino;
    RespuestaHttp Ejecutar(const QString& url, Destino& destino);
    // libcurl's write callback: stores what arrived of the body.
    static size_t EscribirCuerpo(char* datos, size_t tamano, size_t cuenta, void* usuario);

    void* curl_ = nullptr; // CURL*, kept opaque so callers need no curl headers
    QByteArray agente_;
    QByteArray certificadosCA_;
    QByteArray certificadosPorDefecto_; // libcurl's own trust store
    int tiempoConexion_ = kTiempoConexionPorDefecto;
    int tiempoInactividad_ = kTiempoInactividadPorDefecto;
    int velocidadMinima_ = kVelocidadMinimaPorDefecto;
    int tiempoMaximo_ = kTiempoMaximoPorDefecto;
    qint64 tamanoMaximo_ = kTamanoMaximoPorDefecto;
    QList<QByteArray> cabeceras_;
    bool cookies_ = false;
    TProgreso progreso_;
    bool cancelado_ = false;
    TEnvioUnico envioUnico_;
    bool proxyFijado_ = false;
    QByteArray proxyServidor_;
    long proxyPuerto_ = 0;
    QByteArray proxyUsuario_;
    QByteArray proxyClave_;
};
