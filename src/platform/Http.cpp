/*
 * Fetches a URL over HTTP or HTTPS with libcurl, into memory or into an open device, and sorts
 * each failure into a FalloHttp kind with a readable message. The setters only store values, apart
 * from the cookie switch, and Ejecutar hands them to the one handle when a request starts. During
 * the transfer libcurl calls back into the request's Destino, whose flags record why a callback
 * stopped it; Ejecutar reads them afterwards to name the failure. One object carries one request
 * at a time, because its requests share the handle and the cancel flag.
 */
#include "Http.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

// The state of one request, reached by the callbacks through their user pointer. Get sets memoria
// and GetArchivo sets dispositivo, never both. It lives in the caller's frame and does not own
// what it points to.
struct ClienteHttp::Destino {
    void* curl = nullptr;
    ClienteHttp* cliente = nullptr;
    QByteArray* memoria = nullptr;
    QIODevice* dispositivo = nullptr;
    qint64 escritos = 0;
    qint64 maximo = 0;
    bool demasiadoGrande = false;
    bool fallaEscritura = false;
    // Sends of the request in the current curl_easy_perform, and whether a
    // second one was withheld.
    int envios = 0;
    // Answered once per request by the client's predicate for the first URL; the targets of its
    // redirects keep that answer.
    bool unSoloEnvio = false;
    bool reenvioRetenido = false;

    // libcurl's progress callback: asks the client's progress function.
    static int Progreso(void* usuario, curl_off_t total, curl_off_t recibidos, curl_off_t, curl_off_t)
    {
        ClienteHttp* cliente = static_cast<Destino*>(usuario)->cliente;
        // A false from the progress function cancels. The total is 0 while libcurl does not know
        // the length, so the function must not divide by it unchecked.
        if (cliente->progreso_ && !cliente->progreso_(qint64(recibidos), qint64(total))) {
            cliente->cancelado_ = true;
            return 1; // ends the transfer
        }
        return 0;
    }

    // libcurl's pre-request callback: called each time the request is about
    // to leave, also when libcurl sends it again on a new connection after a
    // kept-alive one closed without an answer.
    static int AntesDeEnviar(void* usuario, char*, char*, int, int)
    {
        auto* destino = static_cast<Destino*>(usuario);
        // The first send makes envios 1 and passes; a resend makes it 2 and is withheld if only
        // one is allowed. The flag is needed because libcurl reports this abort with the same code
        // as a cancel from Progreso.
        if (++destino->envios > 1 && destino->unSoloEnvio) {
            destino->reenvioRetenido = true;
            return CURL_PREREQFUNC_ABORT;
        }
        return CURL_PREREQFUNC_OK;
    }
};

namespace {

CURL* Curl(void* manejador)
{
    return static_cast<CURL*>(manejador);
}

// Global start-up must come before the first handle and happen once, even when clients are built
// in several threads.
void IniciarCurl()
{
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

size_t ClienteHttp::EscribirCuerpo(char* datos, size_t tamano, size_t cuenta, void* usuario)
{
    auto* destino = static_cast<Destino*>(usuario);
    const qint64 n = qint64(tamano * cuenta);
    // The body of a redirect is not the answer: it is dropped.
    long estado = 0;
    curl_easy_getinfo(Curl(destino->curl), CURLINFO_RESPONSE_CODE, &estado);
    // The whole count is returned although nothing is kept: a smaller one would make libcurl end
    // the transfer with a write error before the redirect could be followed.
    if (estado >= 300 && estado <= 399)
        return size_t(n);
    // Catches answers that announce no length. With a maximum of 1000 and 900 bytes stored, a
    // block of 200 is refused whole, since 1100 is over; exactly 1000 would pass.
    if (destino->maximo > 0 && destino->escritos + n > destino->maximo) {
        destino->demasiadoGrande = true;
        return 0; // ends the transfer with a write error
    }
    if (destino->memoria) {
        destino->memoria->append(datos, n);
    } else if (destino->dispositivo->write(datos, n) != n) {
        destino->fallaEscritura = true;
        return 0;
    }
    destino->escritos += n;
    return size_t(n);
}

ClienteHttp::ClienteHttp()
{
    IniciarCurl();
    curl_ = curl_easy_init();
    // Without a handle the object still exists, and each request on it returns SinCliente.
    if (!curl_)
        return;
    // The handle is never reset, so the cookie engine, once on, keeps its
    // cookies for the object's life; every option a request may change is
    // set again, to its value or to the default, by each request. The
    // default trust store is noted for going back to it.
    char* ca = nullptr;
    if (curl_easy_getinfo(Curl(curl_), CURLINFO_CAINFO, &ca) == CURLE_OK && ca)
        certificadosPorDefecto_ = QByteArray(ca);
}

ClienteHttp::~ClienteHttp()
{
    if (curl_)
        curl_easy_cleanup(Curl(curl_));
}

void ClienteHttp::SetUserAgent(const QString& agente)
{
    agente_ = agente.toUtf8();
}

void ClienteHttp::SetTiempoConexion(int segundos)
{
    // Zero or a negative number brings back the default, here and in the other numeric setters. A
    // zero passed on would give libcurl's own connection limit instead.
    tiempoConexion_ = segundos > 0 ? segundos : kTiempoConexionPorDefecto;
}

void ClienteHttp::SetTiempoInactividad(int segundos)
{
    tiempoInactividad_ = segundos > 0 ? segundos : kTiempoInactividadPorDefecto;
}

void ClienteHttp::SetVelocidadMinima(int bytesPorSegundo)
{
    velocidadMinima_ = bytesPorSegundo > 0 ? bytesPorSegundo : kVelocidadMinimaPorDefecto;
}

void ClienteHttp::SetTiempoMaximo(int segundos)
{
    // The default matters here: a limit of 0 would leave Ejecutar 1 ms for each transfer.
    tiempoMaximo_ = segundos > 0 ? segundos : kTiempoMaximoPorDefecto;
}

void ClienteHttp::SetCertificadosCA(const QString& ruta)
{
    // A file path, so it takes the system's local encoding instead of the UTF-8 used for the other
    // texts. An empty path goes back to the trust store noted by the constructor.
    certificadosCA_ = ruta.toLocal8Bit();
}

void ClienteHttp::SetTamanoMaximo(qint64 bytes)
{
    // A stored 0 would turn off the size check in EscribirCuerpo.
    tamanoMaximo_ = bytes > 0 ? bytes : kTamanoMaximoPorDefecto;
}

// Replaces the whole list; each entry is a full header line, and an empty list sends no extra
// headers.
void ClienteHttp::SetCabeceras(const QStringList& cabeceras)
{
    cabeceras_.clear();
    for (const QString& cabecera : cabeceras)
        cabeceras_.append(cabecera.toUtf8());
}

void ClienteHttp::SetGuardarCookies(bool guardar)
{
    if (guardar == cookies_)
        return;
    cookies_ = guardar;
    // The cookie file is named once for the handle: an empty name turns the
    // engine on without reading a file; no name turns it off and forgets
    // the cookies.
    if (curl_)
        curl_easy_setopt(Curl(curl_), CURLOPT_COOKIEFILE, guardar ? "" : nullptr);
}

void ClienteHttp::SetProxy(const QString& servidor, int puerto, const QString& usuario, const QString& clave)
{
    // From here on the environment's proxy is ignored. An empty server therefore means a direct
    // connection, not a return to the environment's settings.
    proxyFijado_ = true;
    proxyServidor_ = servidor.trimmed().toUtf8();
    proxyPuerto_ = puerto > 0 ? long(puerto) : 0;
    proxyUsuario_ = usuario.toUtf8();
    proxyClave_ = clave.toUtf8();
}

void ClienteHttp::SetUnSoloEnvioPara(TEnvioUnico cuales)
{
    envioUnico_ = std::move(cuales);
}

void ClienteHttp::SetUnSoloEnvio(bool unSoloEnvio)
{
    // An empty function counts as false in Ejecutar, so libcurl may then send a request again.
    // Either value replaces a predicate set through SetUnSoloEnvioPara.
    envioUnico_ = unSoloEnvio ? TEnvioUnico([](const QString&) { return true; }) : TEnvioUnico();
}

void ClienteHttp::SetProgreso(TProgreso progreso)
{
    progreso_ = std::move(progreso);
}

// The body is collected in a local answer and moved into the result at the end. Apart from an
// oversized answer, what arrived is kept on failure too, such as the page of a 404, so callers
// must look at ok first.
RespuestaHttp ClienteHttp::Get(const QString& url)
{
    RespuestaHttp respuesta;
    Destino destino;
    destino.memoria = &respuesta.cuerpo;
    RespuestaHttp resultado = Ejecutar(url, destino);
    // A refused oversized answer keeps nothing of what arrived.
    if (destino.demasiadoGrande)
        respuesta.cuerpo = QByteArray();
    resultado.cuerpo = std::move(respuesta.cuerpo);
    return resultado;
}

RespuestaHttp ClienteHttp::GetArchivo(const QString& url, QIODevice& destinoArchivo)
{
    Destino destino;
    destino.dispositivo = &destinoArchivo;
    // Blocks go to the device as they arrive, so after a failure it may already hold the start of
    // the answer.
    return Ejecutar(url, destino);
}

RespuestaHttp ClienteHttp::Ejecutar(const QString& url, Destino& destino)
{
    RespuestaHttp respuesta;
    CURL* curl = Curl(curl_);
    if (!curl) {
        respuesta.fallo = FalloHttp::SinCliente;
        respuesta.error = QStringLiteral("The HTTP client could not be started.");
        return respuesta;
    }
    destino.maximo = tamanoMaximo_;
    destino.curl = curl;
    destino.unSoloEnvio = envioUnico_ && envioUnico_(url);

    // libcurl writes its message here during each transfer, so the buffer must outlive the last
    // one. It can stay empty, hence the later fallback to curl_easy_strerror.
    char errores[CURL_ERROR_SIZE] = {};
    const QByteArray direccion = url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, direccion.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errores);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, one by one, so each target is checked.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Refuses an answer by its announced length, before its body is read; EscribirCuerpo counts
    // the bytes that really come.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(tamanoMaximo_));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray& ca = certificadosCA_.isEmpty() ? certificadosPorDefecto_ : certificadosCA_;
    curl_easy_setopt(curl, CURLOPT_CAINFO, ca.isEmpty() ? nullptr : ca.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(tiempoConexion_));
    // These two work together: a transfer slower than the minimum for that many seconds ends as a
    // time-out, which is reported below as Red, not as TiempoTotal.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, long(velocidadMinima_));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(tiempoInactividad_));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agente_.isEmpty() ? nullptr : agente_.constData());
    struct curl_slist* cabeceras = nullptr;
    for (const QByteArray& cabecera : std::as_const(cabeceras_))
        cabeceras = curl_slist_append(cabeceras, cabecera.constData());
    // libcurl keeps only the pointer, so the list may be freed only after the last redirect is
    // done and the option cleared.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabeceras);
    // No proxy set: the environment's, as libcurl does by default.
    curl_easy_setopt(curl, CURLOPT_PROXY, proxyFijado_ ? proxyServidor_.constData() : nullptr);
    curl_easy_setopt(curl, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
    curl_easy_setopt(curl, CURLOPT_PROXYPORT, proxyFijado_ ? proxyPuerto_ : 0L);
    // A password without a user name is not sent, and both options are cleared so that an earlier
    // request's credentials do not stay on the handle.
    const bool credenciales = proxyFijado_ && !proxyServidor_.isEmpty() && !proxyUsuario_.isEmpty();
    curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, credenciales ? proxyUsuario_.constData() : nullptr);
    curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, credenciales ? proxyClave_.constData() : nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &EscribirCuerpo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &destino);
    // Left over from a cancelled request, this flag would make a later network failure read as
    // Cancelada.
    cancelado_ = false;
    destino.cliente = this;
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Destino::Progreso);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &destino);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, progreso_ ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, &Destino::AntesDeEnviar);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, &destino);

    // The overall limit counts from here, over every redirect.
    const qint64 limiteMs = qint64(tiempoMaximo_) * 1000;
    QElapsedTimer reloj;
    reloj.start();
    const auto fijarLimite = [&] {
        // The time left, never below 1 ms, because libcurl takes 0 as no limit. With 60 seconds
        // allowed and 60.2 spent, the result is 1 instead of -200.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(std::max<qint64>(1, limiteMs - reloj.elapsed())));
    };
    fijarLimite();
    destino.envios = 0;
    CURLcode codigo = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &respuesta.estado);
    QString actual = url;
    QByteArray siguiente;
    bool redireccionRechazada = false;
    // saltos counts the redirects already followed: with a maximum of 5, values 0 to 4 are
    // followed and the sixth redirect is refused. A failed transfer also ends the loop.
    for (int saltos = 0; codigo == CURLE_OK && respuesta.estado >= 300 && respuesta.estado <= 399; ++saltos) {
        char* destinoRedireccion = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &destinoRedireccion);
        if (!destinoRedireccion)
            break; // a 3xx without a target: it fails as any other status
        // The text belongs to the handle and may go with the next transfer, so it is copied first.
        const QString hacia = QString::fromUtf8(destinoRedireccion);
        if (saltos >= kRedireccionesMaximas || !RedireccionPermitida(actual, hacia)) {
            redireccionRechazada = true;
            break;
        }
        actual = hacia;
        siguiente = hacia.toUtf8();
        curl_easy_setopt(curl, CURLOPT_URL, siguiente.constData());
        fijarLimite();
        destino.envios = 0; // a redirect's target is a request of its own
        codigo = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &respuesta.estado);
    }
    // The options point into this frame: leave none of them behind.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(cabeceras);

    // Tested before the rest because the last transfer itself went well: codigo is CURLE_OK, and
    // the 3xx would otherwise be reported as a plain Estado.
    if (redireccionRechazada) {
        respuesta.fallo = FalloHttp::Redireccion;
        respuesta.error = QStringLiteral("A redirect to another host, from https to http or past %1 steps was "
                                         "refused.")
                              .arg(kRedireccionesMaximas);
        return respuesta;
    }
    if (codigo != CURLE_OK) {
        // The order matters: the callbacks' flags come before the general codes, since libcurl has
        // one code for both callback aborts and one for both refusals in EscribirCuerpo.
        if (destino.reenvioRetenido || codigo == CURLE_GOT_NOTHING) {
            // Closed before any byte of the answer: on a kept-alive
            // connection libcurl would have sent the request again.
            respuesta.fallo = FalloHttp::Cerrada;
            respuesta.detalle = destino.reenvioRetenido ? QStringLiteral("Connection died before any answer")
                                                        : QString::fromUtf8(errores[0] ? errores
                                                                                       : curl_easy_strerror(codigo));
            respuesta.error = QStringLiteral("The connection closed before any answer came (%1).").arg(respuesta.detalle);
        } else if (cancelado_) {
            respuesta.fallo = FalloHttp::Cancelada;
            respuesta.error = QStringLiteral("Cancelled.");
        } else if (destino.demasiadoGrande || codigo == CURLE_FILESIZE_EXCEEDED) {
            respuesta.fallo = FalloHttp::DemasiadoGrande;
            respuesta.detalle = QString::number(tamanoMaximo_);
            respuesta.error = QStringLiteral("The answer is larger than %1 bytes.").arg(respuesta.detalle);
        } else if (destino.fallaEscritura) {
            respuesta.fallo = FalloHttp::Escritura;
            respuesta.detalle = destino.dispositivo->errorString();
            respuesta.error = QStringLiteral("The answer could not be written: %1").arg(respuesta.detalle);
        } else if (codigo == CURLE_OPERATION_TIMEDOUT && reloj.elapsed() + 500 >= limiteMs) { // the clocks differ a little
            respuesta.fallo = FalloHttp::TiempoTotal;
            respuesta.detalle = QString::number(tiempoMaximo_);
            respuesta.error = QStringLiteral("Time-out: the answer was not complete after %1 seconds.")
                                  .arg(respuesta.detalle);
        } else if (codigo == CURLE_PARTIAL_FILE) {
            // The answer stopped before the length its headers announced.
            respuesta.fallo = FalloHttp::Cortada;
            respuesta.detalle = QString::fromUtf8(errores[0] ? errores : curl_easy_strerror(codigo));
            respuesta.error = QStringLiteral("The answer was cut off before its end (%1).").arg(respuesta.detalle);
        } else {
            respuesta.fallo = FalloHttp::Red;
            respuesta.detalle = QString::fromUtf8(errores[0] ? errores : curl_easy_strerror(codigo));
            respuesta.error = codigo == CURLE_OPERATION_TIMEDOUT ? QStringLiteral("Time-out: %1").arg(respuesta.detalle)
                                                                 : respuesta.detalle;
        }
        return respuesta;
    }
    // A 3xx that named no target also ends here, as does any 4xx or 5xx; its status stays in the
    // answer.
    if (respuesta.estado < 200 || respuesta.estado > 299) {
        respuesta.fallo = FalloHttp::Estado;
        respuesta.error = QStringLiteral("HTTP status %1.").arg(respuesta.estado);
        return respuesta;
    }
    respuesta.ok = true;
    return respuesta;
}

// Judges one step, from the address just answered to the next. As each step must keep the host, a
// whole chain stays on the first one; http may go up to https, but from then on it cannot go back.
bool ClienteHttp::RedireccionPermitida(const QString& desde, const QString& hacia)
{
    const QUrl origen(desde);
    const QUrl destino(hacia);
    const QString esquema = destino.scheme().toLower();
    if (!destino.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return false;
    if (origen.scheme().toLower() == QLatin1String("https") && esquema != QLatin1String("https"))
        return false;
    // The host must be present as well as equal, or two addresses without one would match.
    return !destino.host().isEmpty() && origen.host().compare(destino.host(), Qt::CaseInsensitive) == 0;
}
