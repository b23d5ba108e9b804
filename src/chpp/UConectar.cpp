/*
 * Signs the GET requests of the game's service, sends them, judges the answers and stores the
 * accepted documents. A download enters at DescargarFicheroXML; ConexionRequest signs and repeats
 * the request, and PeticionGETStream and GetSinBloquear carry it out on a helper thread while the
 * caller's event loop keeps turning. The answer then has to pass the text checks, the XML parse,
 * the check of its name and the caller's own check before SalvarFicheroXML touches the stored
 * file. Between ConexionRequest and its caller a failure travels as bytes that start with "Error.
 * ". Downloads and site pages share one HTTP client, one busy indicator and one stop flag.
 */
#include "UConectar.h"

#include "AuthParametersUnit.h"
#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/Http.h"
#include "platform/XmlDocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <pugixml.hpp>

#include <atomic>
#include <exception>
#include <thread>

// Both are read again for every attempt of ConexionRequest, so a new login counts from the next
// signed request on.
QString TokenAcceso;
QString TokenAccesoSecreto;

namespace {

// CortarRespuesta keeps an answer up to and including this tag.
const QByteArray kCierre = QByteArrayLiteral("</HattrickData>");

// A cause of a failed request in the user's language (section
// "Connection"), with its English default.
QString Causa(const char* clave, const char* ingles)
{
    return TextoIdioma(QStringLiteral("Connection"), QLatin1String(clave), QString::fromUtf8(ingles));
}

// A blank value counts as a missing one: both give the default, as does a call made while
// IniPrograma is null.
QString Ajuste(const QString& seccion, const QString& clave, const QString& porDefecto)
{
    if (!IniPrograma)
        return porDefecto;
    const QString valor = IniPrograma->ReadString(seccion, clave, porDefecto).trimmed();
    return valor.isEmpty() ? porDefecto : valor;
}

QString SinBarraFinal(QString direccion)
{
    // Takes off every slash at the end, not just one, so "host//" becomes "host" before a route is
    // appended.
    while (direccion.endsWith(QLatin1Char('/')))
        direccion.chop(1);
    return direccion;
}

// Being local to the function, the indicator is built at its first use, whatever the order in
// which the static objects of other units start.
std::function<void(bool)>& IndicadorEspera()
{
    static std::function<void(bool)> indicador;
    return indicador;
}

// The busy indication while a request blocks the caller; ended on every exit.
class CursorEspera {
public:
    CursorEspera()
    {
        if (IndicadorEspera()) {
            IndicadorEspera()(true);
            activo_ = true;
        }
    }
    ~CursorEspera()
    {
        if (activo_ && IndicadorEspera())
            IndicadorEspera()(false);
    }
    // A copy would switch the indicator off a second time when destroyed.
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    // Remembers that this object switched the indicator on, so one installed halfway through a
    // request is not told to end a wait it never saw begin.
    bool activo_ = false;
};


// The text between the start of the value (after "oauth_token=") and the
// secret's marker, and the position after the marker.
bool PartirToken(const QString& respuesta, QString& token, qsizetype& inicioSecreto)
{
    // For "oauth_token=ab&oauth_token_secret=cd" the marker is found at 14: the token is the two
    // characters from 12 on, "ab", and the secret starts at 14 + 20 = 34. An answer with another
    // start returns false and leaves both outputs as they were.
    static const QString kInicio = QStringLiteral("oauth_token=");
    static const QString kSecreto = QStringLiteral("&oauth_token_secret=");
    if (!respuesta.startsWith(kInicio))
        return false;
    const qsizetype marca = respuesta.indexOf(kSecreto);
    if (marca < 0) {
        token.clear();
        // Without the marker the position is the end of the text, so the callers read an empty
        // secret next to the empty token and still return true.
        inicioSecreto = respuesta.size();
        return true;
    }
    token = respuesta.mid(kInicio.size(), marca - kInicio.size());
    inicioSecreto = marca + kSecreto.size();
    return true;
}

} // namespace

void EstablecerIndicadorEspera(std::function<void(bool)> indicador)
{
    IndicadorEspera() = std::move(indicador);
}

// Hands the id back unchanged or throws; there is no empty or corrected result for a caller to
// test.
QString IdDescarga(const QString& id)
{
    if (!EsIdNumerico(id))
        throw EConvertError(QStringLiteral("Invalid id '%1'").arg(id));
    return id;
}

QString SelloInstantanea(const QDateTime& momento)
{
    // Always twelve digits, midnight included: the snapshot list reads them
    // by position.
    return momento.toString(QStringLiteral("yyyyMMddHHmm"));
}

// The setting is read at each call, so the four routes built on it follow a changed address at
// once.
QString DireccionCHPP()
{
    return SinBarraFinal(Ajuste(AjusteCHPP::Seccion, AjusteCHPP::Direccion, AjusteCHPP::DireccionPorDefecto));
}

QString URLRequestToken()
{
    return DireccionCHPP() + RutaCHPP::RequestToken;
}

QString URLAuthorize()
{
    return DireccionCHPP() + RutaCHPP::Authorize;
}

QString URLAccessToken()
{
    return DireccionCHPP() + RutaCHPP::AccessToken;
}

QString URLRecursos()
{
    return DireccionCHPP() + RutaCHPP::Recursos;
}

QString ConsumerKey()
{
    return Ajuste(AjusteCHPP::Seccion, AjusteCHPP::ConsumerKey, QString());
}

QString ConsumerSecret()
{
    return Ajuste(AjusteCHPP::Seccion, AjusteCHPP::ConsumerSecret, QString());
}

QString DireccionSitioWeb()
{
    return SinBarraFinal(Ajuste(AjusteWeb::Seccion, AjusteWeb::Direccion, AjusteWeb::DireccionPorDefecto));
}

// ---------------------------------------------------------------------------

void ConfigurarClienteHttp(ClienteHttp& cliente)
{
    cliente.SetUserAgent(QStringLiteral("Dornavel ") + VersionPrograma);
    cliente.SetCabeceras({QStringLiteral("Accept: text/html, */*"),
                          QStringLiteral("Content-Type: application/x-www-form-urlencoded")});
    cliente.SetGuardarCookies(true);
    // A request of the game's service is signed once: the same request
    // sent again carries a nonce the service has spent and is refused as a
    // login problem (nonce_used). The client never sends a signed one twice
    // by itself; each attempt of ConexionRequest signs anew. The requests
    // that carry no signature (the program's site, the setup archive, the
    // authorisation page) keep their second send.
    cliente.SetUnSoloEnvioPara(&PeticionFirmada);
    // A relative path is taken from the program's folder and an absolute one stays as it is; a
    // blank setting must not reach absoluteFilePath, which would turn it into the folder itself.
    const QString ca = Ajuste(AjusteCHPP::Seccion, AjusteCHPP::CertificadoCA, QString());
    cliente.SetCertificadosCA(ca.isEmpty() ? QString() : QDir(CarpetaPrograma).absoluteFilePath(ca));
    // Here and in the four limits below, a setting that is missing, blank or not a number reaches
    // the client as 0.
    cliente.SetTiempoConexion(Ajuste(AjusteCHPP::Seccion, AjusteCHPP::TiempoConexion, QString()).toInt());
    cliente.SetTiempoInactividad(Ajuste(AjusteCHPP::Seccion, AjusteCHPP::TiempoInactividad, QString()).toInt());
    cliente.SetVelocidadMinima(Ajuste(AjusteCHPP::Seccion, AjusteCHPP::VelocidadMinima, QString()).toInt());
    cliente.SetTiempoMaximo(Ajuste(AjusteCHPP::Seccion, AjusteCHPP::TiempoMaximo, QString()).toInt());
    cliente.SetTamanoMaximo(Ajuste(AjusteCHPP::Seccion, AjusteCHPP::TamanoMaximo, QString()).toLongLong());
}

// Looks for the parameter in the parsed query, so the same word in the path or inside another
// value does not make a request a signed one.
bool PeticionFirmada(const QString& url)
{
    return QUrlQuery(QUrl(url)).hasQueryItem(QStringLiteral("oauth_signature"));
}

ClienteHttp& ClienteHttpPrograma()
{
    static ClienteHttp cliente;
    static bool configurado = false;
    // The settings reach the client at the first call only; a later change of them needs
    // ConfigurarClienteHttp again. The flag is set last, so a configuration that threw is tried
    // again at the next call.
    if (!configurado) {
        ConfigurarClienteHttp(cliente);
        configurado = true;
    }
    return cliente;
}

// ---------------------------------------------------------------------------

QString NombreEnCarpetaPrograma(const QString& archivo)
{
    // The shortened name is for messages; the file is still written under its full path. The
    // prefix is compared with letter case.
    if (!CarpetaPrograma.isEmpty() && archivo.startsWith(CarpetaPrograma))
        return archivo.mid(CarpetaPrograma.size());
    return archivo;
}

// Takes the first item that starts with "file=": "file=players; version=2" gives "players". With
// no such item the result is empty, and DocumentoResponde then refuses whatever arrives.
QString DocumentoPedido(const QString& peticion)
{
    for (const QString& item : peticion.split(QLatin1Char(';'))) {
        const QString limpio = item.trimmed();
        if (limpio.startsWith(QLatin1String("file="), Qt::CaseInsensitive))
            return limpio.mid(5);
    }
    return QString();
}

// Blanks around the received name and letter case do not count: "players" is answered by "
// Players.xml ".
bool DocumentoResponde(const QString& pedido, const QString& nombreRecibido)
{
    return !pedido.isEmpty()
           && nombreRecibido.trimmed().compare(pedido + QStringLiteral(".xml"), Qt::CaseInsensitive) == 0;
}

QString NombreDocumento(const XmlDocument& documento)
{
    return documento.DocumentElement().Child(QStringLiteral("FileName")).Text().trimmed();
}

namespace {

// Atomic because the progress hook reads it on the helper thread of GetSinBloquear while another
// thread may be setting it.
std::atomic<bool>& Detenidas()
{
    static std::atomic<bool> detenidas{false};
    return detenidas;
}

// The stop reaches the request in flight through the HTTP client's progress
// hook, which libcurl calls about once a second even while nothing arrives.
class CancelacionPeticion {
public:
    explicit CancelacionPeticion(ClienteHttp& cliente) : cliente_(cliente)
    {
        // Returning false ends the transfer. The hook reads the shared flag and captures nothing,
        // so it holds no reference to this object.
        cliente_.SetProgreso([](qint64, qint64) { return !Detenidas().load(); });
    }
    // Takes the hook off on every exit; the client outlives this object and serves later requests.
    ~CancelacionPeticion() { cliente_.SetProgreso({}); }
    CancelacionPeticion(const CancelacionPeticion&) = delete;
    CancelacionPeticion& operator=(const CancelacionPeticion&) = delete;

private:
    ClienteHttp& cliente_;
};

// A name no document of the service has: it is shown, never used.
QString NombreMostrable(const QString& nombre)
{
    QString limpio;
    // At most 60 characters are shown, and those that cannot be printed become "?", so a strange
    // name cannot break up the message.
    for (const QChar c : nombre.left(60))
        limpio += c.isPrint() ? c : QLatin1Char('?');
    return limpio.isEmpty() ? QStringLiteral("nameless") : limpio;
}

} // namespace

// The stop lasts until this is called with false; until then ConexionRequest and
// LeerPaginaSitioWeb answer with CausaDetenida and send nothing.
void DetenerPeticiones(bool detener)
{
    Detenidas().store(detener);
}

bool PeticionesDetenidas()
{
    return Detenidas().load();
}

// Returns "OK" once the file is written, a message for the user when the answer is refused or
// cannot be saved, and an empty text when something threw, the caller's check included. The stored
// file is not touched before every check has passed.
QString DescargarFicheroXML(const QString& peticion, const QString& archivo, const TComprobacionDocumento& comprobar)
{
    QString resultado;
    try {
        const QString nombre = NombreEnCarpetaPrograma(archivo);
        const QString error = Causa("ErrorDownloadingFile", "Error downloading %1.").arg(nombre) + QLatin1Char(' ');
        const QStringList items = peticion.split(QLatin1Char(';'));
        const QByteArray respuesta = ConexionRequest(items);
        // ConexionRequest has no other sign of failure than this start of its bytes; the seven
        // characters of "Error. " are skipped to reach the cause.
        if (respuesta.left(5) == "Error") {
            // The cause follows "Error. "; the hint on the login only where
            // the service refused it.
            const QString causa = QString::fromUtf8(respuesta.mid(7));
            QString texto = error + causa;
            // The cause is recognised by its wording, in whatever language is set: the text of
            // CausaOAuth up to its "(" is compared with the start, and a bare status 401 with the
            // whole text. Both sides come from the same functions, so they change together.
            if (causa.startsWith(CausaOAuth(QString()).section(QLatin1Char('('), 0, 0))
                || causa == TextoFalloHttp(RespuestaHttp{false, 401, {}, {}, FalloHttp::Estado, {}}))
                texto += QLatin1Char('\r')
                         + Causa("HintOAuthLogin", "Be sure that your OAuth login is in force: authorise the program "
                                                   "again on the Connection tab.");
            return texto;
        }
        XmlDocument documento;
        try {
            documento.LoadFromBytes(respuesta);
        } catch (...) {
            return error + Causa("CauseNotXml", "The answer is not a valid XML document.");
        }
        // An answer of another kind (a well-formed document the request did
        // not ask for) never takes the place of the stored one.
        const QString recibido = NombreDocumento(documento);
        // The name is checked before the content, so the caller's check only sees a document of
        // the kind it was written for.
        if (!DocumentoResponde(DocumentoPedido(peticion), recibido))
            return error
                   + (recibido.isEmpty() ? Causa("CauseUnnamedDocument",
                                                 "The service answered with a document that does not name its kind.")
                                         : Causa("CauseOtherDocument", "The service answered with a %1 document.")
                                               .arg(NombreMostrable(recibido)));
        // A document of the right kind whose content cannot serve (figures
        // no club has) keeps the stored one as well.
        if (comprobar) {
            const QString motivo = comprobar(documento);
            if (!motivo.isEmpty())
                return error + motivo;
        }
        resultado = SalvarFicheroXML(respuesta, archivo)
                        ? QStringLiteral("OK")
                        : error + Causa("CauseNotWritten", "The file could not be written.");
    } catch (...) {
        // An empty text is neither "OK" nor a message, which lets the caller tell an exception
        // from a refusal.
        resultado.clear();
    }
    return resultado;
}

// Returns the accepted document, cut after its closing tag, or "Error. " and a cause. No exception
// leaves it.
QByteArray ConexionRequest(const QStringList& parametros)
{
    CursorEspera cursor;
    QByteArray resultado;
    try {
        CancelacionPeticion cancelacion(ClienteHttpPrograma());
        for (int intento = 0; intento < IntentosConexion; ++intento) {
            // A stop is looked at before every attempt as well.
            if (PeticionesDetenidas())
                return (QStringLiteral("Error. ") + CausaDetenida()).toUtf8();
            TAuthParameters constructor(QStringLiteral("access_resources"), URLRecursos(), ConsumerKey(),
                                        TokenAcceso, QString(), parametros);
            constructor.Firmar(QStringLiteral("GET"), ConsumerSecret(), TokenAccesoSecreto);
            QString causa;
            const QByteArray cuerpo = PeticionGETStream(ClienteHttpPrograma(), constructor.ObtenerURL(), &causa);
            // Looked at again after the transfer: a stop ends it as a failed one, and the loop
            // would otherwise report that failure instead of the stop.
            if (PeticionesDetenidas())
                return (QStringLiteral("Error. ") + CausaDetenida()).toUtf8();
            // The cut answer is the one judged and returned; the cause of a refusal is read from
            // the uncut body, since an OAuth problem may come without the closing tag.
            const QByteArray respuesta = CortarRespuesta(cuerpo);
            if (causa.isEmpty() && RespuestaAceptada(respuesta))
                return respuesta;
            // The service's own words come first: an OAuth problem or a CHPP
            // error travels in the body, also with an error status.
            const QString delServicio = CausaRespuestaRechazada(cuerpo);
            // A transfer that failed keeps its HTTP cause unless the body names an OAuth problem:
            // a 401 with "oauth_problem=token_rejected" is reported as a refused login, a 500 with
            // a plain page as "HTTP status 500.".
            if (causa.isEmpty() || cuerpo.contains("oauth_problem="))
                causa = delServicio;
            // Each attempt replaces the cause of the one before, so the caller hears of the last.
            resultado = (QStringLiteral("Error. ") + causa).toUtf8();
        }
    } catch (...) {
        // An exception ends the attempts: the try block surrounds the whole loop.
        resultado = (QStringLiteral("Error. ConexionRequest. ")
                     + TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageErrorGETRequest"),
                                   QStringLiteral("Error"))
                     + QLatin1Char(' ') + MensajeExcepcionActual())
                        .toUtf8();
    }
    return resultado;
}

QString CausaDetenida()
{
    return Causa("CauseStopped", "The download was stopped.");
}

// Cuts after the first closing tag and drops what follows it: with the tag at 100 and its 15
// characters, 115 bytes remain. Without the tag only the first 14 bytes are left.
QByteArray CortarRespuesta(const QByteArray& respuesta)
{
    const qsizetype cierre = respuesta.indexOf(kCierre);
    if (cierre < 0)
        return respuesta.left(14);
    return respuesta.left(cierre + kCierre.size());
}

// Looks only at the direct children of the root, so an "Error" element deeper in a document does
// not condemn it. Text that cannot be parsed gives false; DescargarFicheroXML refuses it later
// with a cause of its own.
bool EsRespuestaErrorCHPP(const QByteArray& respuesta)
{
    pugi::xml_document documento;
    if (!documento.load_buffer(respuesta.constData(), size_t(respuesta.size())))
        return false;
    const pugi::xml_node raiz = documento.document_element();
    for (pugi::xml_node hijo = raiz.first_child(); hijo; hijo = hijo.next_sibling()) {
        if (hijo.type() != pugi::node_element)
            continue;
        const QString nombre = QString::fromUtf8(hijo.name());
        if (nombre.compare(QLatin1String("Error"), Qt::CaseInsensitive) == 0
            || nombre.compare(QLatin1String("ErrorCode"), Qt::CaseInsensitive) == 0)
            return true;
        if (nombre.compare(QLatin1String("FileName"), Qt::CaseInsensitive) == 0
            && QString::fromUtf8(hijo.child_value()).trimmed().compare(QLatin1String("chpperror.xml"),
                                                                         Qt::CaseInsensitive)
                   == 0)
            return true;
    }
    return false;
}

QString CausaRespuestaRechazada(const QByteArray& respuesta)
{
    const qsizetype problema = respuesta.indexOf("oauth_problem=");
    if (problema >= 0) {
        // The problem's name only: letters and "_" (token_rejected, ...).
        QString nombre;
        // Starts after the 14 characters of "oauth_problem=" and stops at the first other
        // character or at 40 letters: "oauth_problem=token_rejected&x=1" gives "token_rejected".
        for (qsizetype i = problema + 14; i < respuesta.size() && nombre.size() < 40; ++i) {
            const char c = respuesta[i];
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'))
                break;
            nombre += QLatin1Char(c);
        }
        return CausaOAuth(nombre);
    }
    if (EsRespuestaErrorCHPP(respuesta)) {
        // The service's code and text, never the request it echoes.
        pugi::xml_document documento;
        // Parsed a second time because EsRespuestaErrorCHPP returns only its verdict.
        documento.load_buffer(respuesta.constData(), size_t(respuesta.size()));
        const pugi::xml_node raiz = documento.document_element();
        QString texto;
        QString codigo;
        for (pugi::xml_node hijo = raiz.first_child(); hijo; hijo = hijo.next_sibling()) {
            const QString nombre = QString::fromUtf8(hijo.name());
            if (nombre.compare(QLatin1String("Error"), Qt::CaseInsensitive) == 0)
                texto = QString::fromUtf8(hijo.child_value()).simplified().left(200);
            else if (nombre.compare(QLatin1String("ErrorCode"), Qt::CaseInsensitive) == 0)
                codigo = QString::fromUtf8(hijo.child_value()).simplified().left(20);
        }
        // Both values go in with one call of arg, so a "%2" inside the service's own text is not
        // taken for a place to fill. An error known only by its file name leaves both empty.
        return Causa("CauseServiceError", "The service answered with its error %1: %2").arg(codigo, texto);
    }
    if (respuesta.isEmpty())
        return Causa("CauseEmptyAnswer", "The service sent an empty answer.");
    return Causa("CauseNotServiceDocument", "The answer is not a document of the service.");
}

QString CausaOAuth(const QString& problema)
{
    // DescargarFicheroXML knows a refused login by the words before "(", so a translation has to
    // keep the parenthesis after wording of its own.
    return Causa("CauseOAuthRefused", "The service refused the OAuth login (%1).").arg(problema);
}

QString TextoFalloHttp(const RespuestaHttp& respuesta)
{
    // With no default case, a compiler that checks switches can point out a new kind of failure
    // that has no text here. Ninguno falls through to the client's own error text.
    switch (respuesta.fallo) {
    case FalloHttp::Ninguno:
        break;
    case FalloHttp::SinCliente:
        return Causa("CauseHttpNoClient", "The HTTP client could not be started.");
    case FalloHttp::Redireccion:
        return Causa("CauseHttpRedirect", "A redirect to another host, from https to http or past %1 steps was refused.")
            .arg(ClienteHttp::kRedireccionesMaximas);
    case FalloHttp::Cancelada:
        return Causa("CauseHttpCancelled", "Cancelled.");
    case FalloHttp::DemasiadoGrande:
        return Causa("CauseHttpTooLarge", "The answer is larger than %1 bytes.").arg(respuesta.detalle);
    case FalloHttp::Escritura:
        return Causa("CauseHttpNotWritten", "The answer could not be written: %1").arg(respuesta.detalle);
    case FalloHttp::TiempoTotal:
        return Causa("CauseHttpTimeOut", "Time-out: the answer was not complete after %1 seconds.").arg(respuesta.detalle);
    case FalloHttp::Red:
        return Causa("CauseHttpConnection", "The connection failed (%1).").arg(respuesta.detalle);
    case FalloHttp::Cortada:
        return Causa("CauseHttpCut", "The answer was cut off before its end: the connection closed halfway.");
    case FalloHttp::Cerrada:
        return Causa("CauseHttpClosed", "The connection closed before any answer came.");
    case FalloHttp::Estado:
        return Causa("CauseHttpStatus", "HTTP status %1.").arg(respuesta.estado);
    }
    return respuesta.error;
}

bool RespuestaAceptada(const QByteArray& respuesta)
{
    // The two searches of the text come before the parse, which is the costly test.
    return !respuesta.contains("oauth_problem=") && respuesta.contains("Hattrick")
           && !EsRespuestaErrorCHPP(respuesta);
}

bool SalvarFicheroXML(const QByteArray& texto, const QString& archivo)
{
    // What is written is the parsed document, not the bytes received. Only a failed write leads to
    // the second round; the same bytes would fail the parse again.
    for (int intento = 0; intento < 2; ++intento) {
        XmlDocument documento;
        try {
            documento.LoadFromBytes(texto);
        } catch (...) {
            return false; // not well-formed: no second try
        }
        try {
            documento.SaveToFile(archivo);
            return true;
        } catch (...) {
            // The file could not be written: parse and save once more.
        }
    }
    return false;
}

RespuestaHttp GetSinBloquear(ClienteHttp& cliente, const QString& url)
{
    const QCoreApplication* aplicacion = QCoreApplication::instance();
    // Without an application, or on a thread other than its own, there is no window to keep alive,
    // and the request simply blocks its caller.
    if (!aplicacion || QThread::currentThread() != aplicacion->thread())
        return cliente.Get(url);
    // One request at a time: the client keeps one connection. A request
    // asked for while another waits (from a handler the loop ran) fails.
    static bool enCurso = false;
    // A plain bool is enough: only the application's thread gets this far, and a second call can
    // only come from inside the loop below.
    if (enCurso) {
        RespuestaHttp ocupado;
        ocupado.error = Causa("CauseBusy", "Another request is still running.");
        return ocupado;
    }
    enCurso = true;
    RespuestaHttp respuesta;
    // An exception that left the thread's function would end the program, so it is carried over
    // and thrown again on the caller's thread.
    std::exception_ptr fallo;
    QEventLoop bucle;
    std::thread hilo([&] {
        try {
            respuesta = cliente.Get(url);
        } catch (...) {
            fallo = std::current_exception();
        }
        // Queued, so the quit waits in the loop's thread even if the request ends before exec()
        // starts; a direct call at that moment would be lost and the loop would never end.
        QMetaObject::invokeMethod(&bucle, &QEventLoop::quit, Qt::QueuedConnection);
    });
    bucle.exec();
    // The thread writes to locals of this function, so it has to be over before they are read or
    // destroyed, also when the loop was ended by something else.
    hilo.join();
    // Cleared before the exception is thrown again; otherwise one failed request would leave all
    // later ones refused as busy.
    enCurso = false;
    if (fallo)
        std::rethrow_exception(fallo);
    return respuesta;
}

// Does not throw for a failed transfer: the exception's text goes into the answer's error. The
// busy indication and the progress hook last as long as the request.
RespuestaHttp LeerPaginaSitioWeb(const QString& ruta)
{
    RespuestaHttp respuesta;
    if (PeticionesDetenidas()) {
        respuesta.error = CausaDetenida();
        return respuesta;
    }
    ClienteHttp& cliente = ClienteHttpPrograma();
    // The site's own limit for this page; the client's limit for the game's
    // documents comes back afterwards.
    struct LimitePagina {
        ClienteHttp& cliente;
        const int anterior;
        // Runs on every exit, so the shorter or longer limit of this page never stays in the
        // shared client.
        ~LimitePagina() { cliente.SetTiempoMaximo(anterior); }
    } limite{cliente, cliente.TiempoMaximo()};
    // Zero, a negative number or a word in the setting gives the default limit.
    const int segundos = Ajuste(AjusteWeb::Seccion, AjusteWeb::TiempoMaximo, QString()).toInt();
    cliente.SetTiempoMaximo(segundos > 0 ? segundos : AjusteWeb::TiempoMaximoPorDefecto);
    CursorEspera cursor;
    CancelacionPeticion cancelacion(cliente);
    try {
        respuesta = GetSinBloquear(cliente, DireccionSitioWeb() + ruta);
    } catch (...) {
        respuesta = RespuestaHttp();
        respuesta.error = MensajeExcepcionActual();
    }
    // A stop during the transfer overrides whatever came back, even a complete page.
    if (PeticionesDetenidas()) {
        respuesta.ok = false;
        respuesta.error = CausaDetenida();
    }
    return respuesta;
}

// On success `causa` is left as it was, so a caller passes it empty and takes any text in it as a
// failure. With `causa` a failed answer still returns its body; without it a failure is just an
// empty array, the same as an empty answer.
QByteArray PeticionGETStream(ClienteHttp& cliente, const QString& url, QString* causa)
{
    try {
        RespuestaHttp respuesta = GetSinBloquear(cliente, url);
        if (respuesta.ok)
            return std::move(respuesta.cuerpo);
        if (causa) {
            *causa = TextoFalloHttp(respuesta);
            // A failed answer's body may still tell the service's reason.
            return std::move(respuesta.cuerpo);
        }
    } catch (...) {
        if (causa)
            *causa = MensajeExcepcionActual();
    }
    return QByteArray();
}

QString PeticionGET(ClienteHttp& cliente, const QString& url)
{
    return QString::fromUtf8(PeticionGETStream(cliente, url));
}

// Three known words, in lower case, become the service's constants; any other value passes through
// unchanged.
QString ParametroSourceSystem(const QString& valor)
{
    if (valor == QLatin1String("hattrick"))
        return Peticion::SourceSystemHattrick;
    if (valor == QLatin1String("youth"))
        return Peticion::SourceSystemYouth;
    if (valor == QLatin1String("htointegrated"))
        return Peticion::SourceSystemHtoIntegrated;
    return valor;
}

QString DecodificarURL(const QString& texto)
{
    // Collected as bytes and converted at the end, because one character may take several escapes:
    // "%C3%B1" is two bytes that only together make "ñ".
    QByteArray bytes;
    bytes.reserve(texto.size());
    const QByteArray origen = texto.toUtf8();
    for (qsizetype i = 0; i < origen.size(); ++i) {
        const char c = origen[i];
        if (c == '+') {
            bytes += ' ';
        } else if (c == '%') {
            // Two more characters must follow: in "%4" the index is 0 and 0 + 2 reaches the size
            // of 2, so it throws.
            if (i + 2 >= origen.size())
                throw EConvertError(QStringLiteral("Invalid URL encoded character."));
            const int alto = ValorDigito(QLatin1Char(origen[i + 1]), 16);
            const int bajo = ValorDigito(QLatin1Char(origen[i + 2]), 16);
            if (alto < 0 || bajo < 0)
                throw EConvertError(QStringLiteral("Invalid URL encoded character."));
            // "%41" gives 4 * 16 + 1 = 65, the letter "A". The index then skips the two digits and
            // the loop's own step passes on to the next character.
            bytes += char(alto * 16 + bajo);
            i += 2;
        } else {
            bytes += c;
        }
    }
    return QString::fromUtf8(bytes);
}

// ---------------------------------------------------------------------------

bool LeerTokenSolicitud(const QString& respuesta, QString& token, QString& secreto)
{
    qsizetype inicio = 0;
    if (!PartirToken(respuesta, token, inicio))
        return false;
    // The secret ends before the callback parameter: "cd&oauth_callback_confirmed=true" gives
    // "cd". When there is none, the length -1 takes the rest of the text.
    const qsizetype fin = respuesta.indexOf(QLatin1String("&oauth_callback"), inicio);
    secreto = respuesta.mid(inicio, fin < 0 ? -1 : fin - inicio);
    return true;
}

bool LeerTokenAcceso(const QString& respuesta, QString& token, QString& secreto)
{
    qsizetype inicio = 0;
    if (!PartirToken(respuesta, token, inicio))
        return false;
    // Here the secret runs to the end of the answer; no later parameter is cut off.
    secreto = respuesta.mid(inicio);
    return true;
}

QString DireccionAutorizacion(const QString& tokenSolicitud)
{
    // The token goes in as it stands, since PartirToken took it from the answer without decoding
    // it.
    return URLAuthorize() + QStringLiteral("?oauth_token=") + tokenSolicitud;
}
