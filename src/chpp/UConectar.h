#pragma once
// The request layer of the game's CHPP service: endpoint addresses and the
// program's credentials (settings of Dornavel.ini with defaults here), the
// request texts, the program's one HTTP client, signed document requests
// with their attempts, and the saving of an accepted document.
//
// Nothing here writes a log line, and no error text carries a request's URL,
// a token, a secret or the answer's text.

#include "platform/Errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class ClienteHttp;
class QDateTime;
class XmlDocument;
struct RespuestaHttp;

// ---------------------------------------------------------------------------
// Settings (section [CHPP] of Dornavel.ini)

namespace AjusteCHPP {
inline const QString Seccion = QStringLiteral("CHPP");
// Scheme and host (and port) of the CHPP service.
inline const QString Direccion = QStringLiteral("Direccion");
// The consumer key and secret the game issued to this program.
inline const QString ConsumerKey = QStringLiteral("ConsumerKey");
inline const QString ConsumerSecret = QStringLiteral("ConsumerSecret");
// Optional file of trusted certificate authorities (PEM), relative to the
// program folder or absolute; empty: the system's store.
inline const QString CertificadoCA = QStringLiteral("CertificadoCA");
// Seconds to open a connection, and seconds a transfer may stall.
inline const QString TiempoConexion = QStringLiteral("TiempoConexion");
inline const QString TiempoInactividad = QStringLiteral("TiempoInactividad");
// Bytes per second a transfer must average over that window (about 1 KB/s).
inline const QString VelocidadMinima = QStringLiteral("VelocidadMinima");
// Seconds a whole request may take, however fast its data moves (five
// minutes; the service answers in well under a second).
inline const QString TiempoMaximo = QStringLiteral("TiempoMaximo");
// Largest answer accepted, in bytes (16 MiB; the largest document of the
// service is under 1 MB).
inline const QString TamanoMaximo = QStringLiteral("TamanoMaximo");
// The game's CHPP service.
inline const QString DireccionPorDefecto = QStringLiteral("https://chpp.hattrick.org");
} // namespace AjusteCHPP

// Section [Web]: scheme and host of the program's web site.
namespace AjusteWeb {
inline const QString Seccion = QStringLiteral("Web");
inline const QString Direccion = QStringLiteral("Direccion");
inline const QString DireccionPorDefecto = QStringLiteral("http://127.0.0.1:8080");
// Seconds one page of the site may take, however it trickles: the pages
// read at the start of every download are small.
inline const QString TiempoMaximo = QStringLiteral("TiempoMaximo");
inline constexpr int TiempoMaximoPorDefecto = 30;
} // namespace AjusteWeb

// Paths of the endpoints on the CHPP host.
namespace RutaCHPP {
inline const QString RequestToken = QStringLiteral("/oauth/request_token.ashx");
inline const QString Authorize = QStringLiteral("/oauth/authorize.aspx");
inline const QString AccessToken = QStringLiteral("/oauth/access_token.ashx");
inline const QString Recursos = QStringLiteral("/chppxml.ashx");
} // namespace RutaCHPP

// Pages of the program's web site.
namespace RutaWeb {
inline const QString PrefijoInstalador = QStringLiteral("/files/Dornavel_setup_");
inline const QString PaginaVersion = QStringLiteral("/html/versionDnv/versionDnv.htm");
inline const QString HistoriaEspanol = QStringLiteral("/html/spanish/historia.htm");
inline const QString HistoriaIngles = QStringLiteral("/html/english/history.htm");
// The setup file is an archive of the new version's program folder.
inline const QString ExtensionInstalador = QStringLiteral(".tar.gz");
inline const QString NoticiasEspanol = QStringLiteral("/html/spanish/noticias.htm");
inline const QString NoticiasIngles = QStringLiteral("/html/english/news.htm");
} // namespace RutaWeb

// The CHPP host of the settings without a trailing "/".
QString DireccionCHPP();
QString URLRequestToken();
QString URLAuthorize();
QString URLAccessToken();
QString URLRecursos();
QString ConsumerKey();
QString ConsumerSecret();
// The program's web site without a trailing "/".
QString DireccionSitioWeb();

// The user's OAuth access token and its secret; empty while the program is
// not authorised. Loaded from and stored in data/ProxyConfig.dat.
extern QString TokenAcceso;
extern QString TokenAccesoSecreto;

// Attempts of one signed document request.
inline constexpr quint8 IntentosConexion = 3;

// ---------------------------------------------------------------------------
// Request texts (an id, date or season follows where a text ends in "=")

namespace Peticion {
inline const QString WorldDetails = QStringLiteral("file=worlddetails");
inline const QString TeamDetails = QStringLiteral("file=teamdetails");
inline const QString TeamDetailsClubes = QStringLiteral("file=teamdetails;version=2.8");
inline const QString TeamDetails24 = QStringLiteral("file=teamdetails;version=2.4");
inline const QString TeamDetailsEquipo = QStringLiteral("file=teamdetails;version=2.4;teamID=");
// An opponent's details with the flags it collected, which the service
// leaves out unless asked.
inline const QString TeamDetailsRival = QStringLiteral("file=teamdetails;version=2.4;includeFlags=true;teamID=");
inline const QString Club = QStringLiteral("file=club;version=1.3;teamID=");
inline const QString Training = QStringLiteral("file=training;version=2.1;teamID=");
inline const QString Fans = QStringLiteral("file=fans;version=1.2;teamID=");
inline const QString Economy = QStringLiteral("file=economy;version=1.3;teamID=");
inline const QString Players = QStringLiteral("file=players;version=2.1;teamID=");
inline const QString PlayersAntiguos = QStringLiteral("file=players;actionType=viewOldies;teamID=");
inline const QString PlayersPropios = QStringLiteral("file=players");
inline const QString PlayersEquipo = QStringLiteral("file=players;teamID=");
inline const QString ArenaDetails = QStringLiteral("file=arenadetails;arenaID=");
inline const QString LeagueDetails = QStringLiteral("file=leaguedetails;leagueLevelUnitID=");
inline const QString LeagueFixtures = QStringLiteral("file=leaguefixtures;leagueLevelUnitID=");
inline const QString Temporada = QStringLiteral(";season=");
inline const QString Matches = QStringLiteral("file=matches;teamID=");
inline const QString Matches26 = QStringLiteral("file=matches;version=2.6;teamID=");
inline const QString MatchesArchive = QStringLiteral("file=matchesarchive;teamID=");
inline const QString MatchDetails = QStringLiteral("file=matchdetails;matchID=");
inline const QString MatchDetails23 = QStringLiteral("file=matchdetails;version=2.3;matchID=");
inline const QString MatchLineup16 = QStringLiteral("file=matchlineup;version=1.6;matchID=");
inline const QString MatchLineup18 = QStringLiteral("file=matchlineup;version=1.8;matchID=");
inline const QString MatchOrders = QStringLiteral("file=matchorders;version=2.2;matchID=");
inline const QString RegionDetails = QStringLiteral("file=regiondetails;regionID=");
inline const QString NationalTeamDetails = QStringLiteral("file=nationalteamdetails;teamid=");
inline const QString NationalPlayers = QStringLiteral("file=nationalplayers;teamid=");
inline const QString PlayerDetails = QStringLiteral("file=playerdetails;playerId=");
inline const QString TransfersPlayer = QStringLiteral("file=transfersPlayer;playerID=");
inline const QString YouthPlayerList = QStringLiteral("file=youthplayerlist;actionType=details;youthTeamID=");
inline const QString EquipoID = QStringLiteral(";teamID=");
inline const QString EsJuvenil = QStringLiteral(";isYouth=true");
inline const QString EventosPartido = QStringLiteral(";matchEvents=true");
inline const QString SourceSystemHattrick = QStringLiteral(";sourceSystem=hattrick");
inline const QString SourceSystemYouth = QStringLiteral(";sourceSystem=youth");
inline const QString SourceSystemHtoIntegrated = QStringLiteral(";sourceSystem=htointegrated");
} // namespace Peticion

// ---------------------------------------------------------------------------
// The program's one HTTP client

// The client every request of the program goes through: user agent
// "Dornavel 4.01", the headers Accept "text/html, */*" and Content-Type
// "application/x-www-form-urlencoded", cookies kept, TLS verified, time-outs
// and trusted authorities from the settings, the proxy of the Connection tab.
ClienteHttp& ClienteHttpPrograma();
// Applies the settings of Dornavel.ini to a client (all but the proxy).
// Signed requests leave it at most once; the others keep libcurl's second
// send on a new connection when a kept-alive one closes before the answer.
void ConfigurarClienteHttp(ClienteHttp& cliente);
// Whether a request's address carries an OAuth signature (an
// oauth_signature item in its query): its nonce is spent once the service
// takes it.
bool PeticionFirmada(const QString& url);

// ---------------------------------------------------------------------------
// Requests

// Downloads one document and saves it under `archivo` (an absolute path).
// "OK", or "Error downloading " + the file's name in the program folder +
// ". " + the cause in words: the last failed attempt's (and, when the
// service refused the login, CR and a hint), "The answer is not a valid XML
// document.", "The service answered with a <name> document." (a document
// of another kind than the request's file=), or that the file could not be
// written; empty after an unexpected failure. Only an accepted, well-formed
// answer of the kind asked for replaces the previous file, and only when
// `comprobar` (when given) accepts its content: it returns the cause in
// words of a refusal ("The arena document holds ..."), empty to accept.
using TComprobacionDocumento = std::function<QString(const XmlDocument&)>;
QString DescargarFicheroXML(const QString& peticion, const QString& archivo,
                            const TComprobacionDocumento& comprobar = {});
// Stops the signed requests: while set, the request in flight ends within
// about a second and no further attempt starts; its answer is "Error. " +
// CausaDetenida(). Cleared again by the caller once its work has ended.
void DetenerPeticiones(bool detener);
bool PeticionesDetenidas();
QString CausaDetenida();
// A file's path relative to the program folder ("data/Xml/economy.xml");
// a path outside it unchanged.
QString NombreEnCarpetaPrograma(const QString& archivo);
// The document a request asks for: the value of its "file=" item
// ("file=arenadetails;arenaID=1" gives "arenadetails"); empty without one.
QString DocumentoPedido(const QString& peticion);
// Whether a document's FileName ("arenaDetails.xml") answers the request's
// file= value ("arenadetails"); letter case is ignored.
bool DocumentoResponde(const QString& pedido, const QString& nombreRecibido);
// The FileName of a document's root; empty when it has none.
QString NombreDocumento(const XmlDocument& documento);
// One signed resource request with up to IntentosConexion attempts, each
// with a fresh nonce, timestamp and signature. The accepted answer (cut
// after the first "</HattrickData>"), "Error. " and the last attempt's
// cause (the HTTP client's, or the service's own), or
// "Error. ConexionRequest. " and the reason when the request could not be
// built.
QByteArray ConexionRequest(const QStringList& parametros);
// Whether a cut answer is accepted: it holds "Hattrick", holds no
// "oauth_problem=" and is not a CHPP error document.
bool RespuestaAceptada(const QByteArray& respuesta);
// Whether an answer is the service's error document (a root whose FileName
// is chpperror.xml, or that carries an Error or ErrorCode element).
bool EsRespuestaErrorCHPP(const QByteArray& respuesta);
// Everything up to and including the first "</HattrickData>"; without it,
// the first 14 bytes.
QByteArray CortarRespuesta(const QByteArray& respuesta);
// Parses the answer as XML and saves it (safe save, one retry); false when
// it is not well-formed or cannot be written.
bool SalvarFicheroXML(const QByteArray& texto, const QString& archivo);
// Plain GET of a URL: the body as UTF-8 text, empty on any failure.
QString PeticionGET(ClienteHttp& cliente, const QString& url);
// GET of a URL on a thread of its own while the calling thread's event loop
// keeps running (the window paints, its timers fire and its progress shows
// during a slow answer); a plain GET off the application's main thread. One
// at a time: a request asked for while another waits fails at once.
RespuestaHttp GetSinBloquear(ClienteHttp& cliente, const QString& url);
// A page of the program's web site (its path after DireccionSitioWeb) read
// as the game's documents are: off the window's thread (GetSinBloquear),
// within the site's time limit ([Web] TiempoMaximo) and cut off within about
// a second by DetenerPeticiones (then the answer fails with CausaDetenida()).
RespuestaHttp LeerPaginaSitioWeb(const QString& ruta);
// GET of a URL (through GetSinBloquear): exactly the body's bytes, empty on
// any failure. With
// `causa`, a failure also gives its cause there and the body that came with
// it (an error status's page).
QByteArray PeticionGETStream(ClienteHttp& cliente, const QString& url, QString* causa = nullptr);
// Why an answer of the CHPP service is no document: the OAuth problem it
// names, the service's own error (its code and text, never the request it
// echoes), an empty answer, or something else altogether.
QString CausaRespuestaRechazada(const QByteArray& respuesta);
// "The service refused the OAuth login (<problema>)." in the user's language.
QString CausaOAuth(const QString& problema);
// Why an HTTP request failed, in the user's language (the client's English
// words stay in RespuestaHttp::error for logs).
QString TextoFalloHttp(const RespuestaHttp& respuesta);
// ";sourceSystem=hattrick", ";sourceSystem=youth" or
// ";sourceSystem=htointegrated" for those exact values; any other value
// is returned unchanged.
QString ParametroSourceSystem(const QString& valor);

// What the caller is shown while a request blocks it (the window's busy
// cursor): called with true before and false after each request. The window
// layer installs it; none by default.
void EstablecerIndicadorEspera(std::function<void(bool enEspera)> indicador);

// An id about to go into a request or a path: digits only; anything else
// raises EConvertError naming it.
QString IdDescarga(const QString& id);

// The stamp of a players snapshot's name: year, month, day, hour and minute,
// always twelve digits.
QString SelloInstantanea(const QDateTime& momento);


// Form-data URL decoding: "%" and two hexadecimal digits become that byte,
// "+" a blank; the bytes are read as UTF-8. Raises EConvertError on a
// malformed escape.
QString DecodificarURL(const QString& texto);

// ---------------------------------------------------------------------------
// OAuth answers

// A request-token answer "oauth_token=T&oauth_token_secret=S&oauth_callback…":
// T and S; false when the answer does not begin with "oauth_token=".
bool LeerTokenSolicitud(const QString& respuesta, QString& token, QString& secreto);
// An access-token answer "oauth_token=T&oauth_token_secret=S": T and
// everything after the secret's marker; false when it does not begin with
// "oauth_token=".
bool LeerTokenAcceso(const QString& respuesta, QString& token, QString& secreto);
// The address of the service's authorisation page for a request token. It
// carries the token only: the token's secret never leaves the program.
QString DireccionAutorizacion(const QString& tokenSolicitud);
