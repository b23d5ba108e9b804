/*
 * Downloads what a national team's manager needs into a folder of that team, as a queue of small
 * steps that the caller runs one at a time through Siguiente. A step can put follow-up steps at
 * the front of the queue, because later requests need ids found in files just fetched. The manager
 * check comes early and empties the queue if the user does not coach this team. After the
 * downloads, TCompletarJugadores fetches the details of the listed players one by one and writes
 * them into the players documents. A dated copy of the own team's document comes last, so it holds
 * the completed data.
 */
#include "SeleccionDescarga.h"

#include "UEquipo.h"
#include "chpp/UConectar.h"
#include "foundation/DatosEntrenador.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The downloader's result for success; any other text is a failure and, in the manager check, is
// shown to the user.
const QString kOK = QStringLiteral("OK");

QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// The player element of a national players document at that position.
XmlNode Jugador(const XmlDocument& documento, int indice)
{
    // The index counts the children of Players, the same count that Iniciar stores as the total.
    return documento.DocumentElement().Child(QStringLiteral("Players")).Child(indice);
}

// The elements copied as they stand, in the order they are appended.
const char* const kPrimeros[] = {"PlayerNumber",   "Age",          "TSI",         "PlayerForm", "Experience",
                                 "Leadership",     "Salary",       "IsAbroad",    "Agreeability",
                                 "Aggressiveness", "Honesty",      "LeagueGoals", "CupGoals",   "CareerGoals",
                                 "CareerHattricks", "Specialty",   "TransferListed"};
const char* const kSegundos[] = {"Caps", "CapsU20", "Cards", "InjuryLevel"};
// The details document holds these under PlayerSkills, but they are written directly under the
// player, where the players grid reads them. StaminaSkill must stay in the list because its
// presence marks a completed player.
const char* const kHabilidades[] = {"StaminaSkill", "KeeperSkill",  "PlaymakerSkill", "ScorerSkill",
                                    "PassingSkill", "WingerSkill", "DefenderSkill",  "SetPiecesSkill"};

} // namespace

QString CarpetaSeleccionador(const QString& idSeleccion)
{
    // The id becomes a folder name, so just a numeric one is accepted. The empty result is what
    // the constructor of TDescargaSeleccionador takes as a refusal.
    if (!EsIdNumerico(idSeleccion))
        return QString();
    return CarpetaPrograma + Ruta::XmlNationalTeam + idSeleccion + QLatin1Char('/');
}

QString PaisJugadorSeleccion(const XmlNode& detalles, const std::function<QString(const QString&)>& paisDeLiga)
{
    // The flags are indexed by country id, which differs from the league id
    // for many countries: a league the world document does not list is
    // looked up in the built-in table, then the document's own country id
    // is taken.
    const QString liga = Hijo(detalles, "NativeLeagueID");
    // The lookup function may be empty; calling an empty std::function would throw.
    QString pais = paisDeLiga ? paisDeLiga(liga) : QString();
    if (pais.isEmpty() && EsIdNumerico(liga))
        pais = PaisDeLiga(liga);
    if (pais.isEmpty() && EsIdNumerico(Hijo(detalles, "NativeCountryID")))
        pais = Hijo(detalles, "NativeCountryID");
    // With no country found by any route, the league id itself is returned, so the element gets
    // some value whenever a league is known.
    return pais.isEmpty() ? liga : pais;
}

bool JugadorSeleccionCompletado(const XmlDocument& documento, int indiceJugador)
{
    // The service never sends the skills directly under a national player:
    // they are there only when a completion put them there.
    return Jugador(documento, indiceJugador).HasChild(QStringLiteral("StaminaSkill"));
}

void CompletarJugadorSeleccion(XmlDocument& documento, int indiceJugador, const XmlDocument& detalles,
                               const std::function<QString(const QString&)>& paisDeLiga)
{
    // The node refers into the document, so the additions below change the document that Terminar
    // later saves.
    XmlNode jugador = Jugador(documento, indiceJugador);
    // Elements missing from the details are still added, with empty text. Elements are added
    // without a search for existing ones, so this should run once per player; Siguiente checks for
    // that beforehand.
    const XmlNode origen = detalles.DocumentElement().Child(QStringLiteral("Player"));
    const auto copiar = [&](const char* nombre) {
        jugador.AddChild(QLatin1String(nombre)).SetText(Hijo(origen, nombre));
    };
    for (const char* nombre : kPrimeros)
        copiar(nombre);
    jugador.AddChild(QStringLiteral("CountryID")).SetText(PaisJugadorSeleccion(origen, paisDeLiga));
    for (const char* nombre : kSegundos)
        copiar(nombre);
    // The squad document keeps the older name of the trainer's level, on the
    // skill scale, whichever shape the details came in.
    const TDatosEntrenador entrenadorOrigen = LeerDatosEntrenador(origen);
    // An existing TrainerData element is reused, so the player does not end up with two of them;
    // OwningTeam below is handled the same way.
    if (!jugador.HasChild(QStringLiteral("TrainerData")))
        jugador.AddChild(QStringLiteral("TrainerData"));
    XmlNode entrenador = jugador.Child(QStringLiteral("TrainerData"));
    entrenador.AddChild(QStringLiteral("TrainerType")).SetText(entrenadorOrigen.Tipo);
    entrenador.AddChild(QStringLiteral("TrainerSkill")).SetText(entrenadorOrigen.Habilidad);
    const XmlNode equipoOrigen = origen.Child(QStringLiteral("OwningTeam"));
    if (!jugador.HasChild(QStringLiteral("OwningTeam")))
        jugador.AddChild(QStringLiteral("OwningTeam"));
    XmlNode equipo = jugador.Child(QStringLiteral("OwningTeam"));
    for (const char* nombre : {"TeamID", "TeamName", "LeagueID"})
        equipo.AddChild(QLatin1String(nombre)).SetText(Hijo(equipoOrigen, nombre));
    // The skills go in last. If copying fails earlier, StaminaSkill is not there and the player
    // does not pass for completed.
    const XmlNode habilidades = origen.Child(QStringLiteral("PlayerSkills"));
    for (const char* nombre : kHabilidades)
        jugador.AddChild(QLatin1String(nombre)).SetText(Hijo(habilidades, nombre));
}

// ---------------------------------------------------------------------------

TCompletarJugadores::TCompletarJugadores(QString carpeta, TDescargadorXml descargador)
    : carpeta_(std::move(carpeta)), descargador_(std::move(descargador))
{
}

TCompletarJugadores::~TCompletarJugadores() = default;

// Loads a players document for completion and returns false when it is missing, unreadable or
// without players. In those cases no document is kept, so Terminar has nothing to write.
bool TCompletarJugadores::Iniciar(const QString& archivo)
{
    // Clears the state of an earlier run first, so a failed start cannot go on with the previous
    // document.
    documento_.reset();
    total_ = indice_ = 0;
    archivo_ = archivo;
    if (!QFile::exists(archivo))
        return false;
    auto documento = std::make_unique<XmlDocument>();
    try {
        documento->LoadFromFile(archivo);
    } catch (...) {
        return false;
    }
    total_ = documento->DocumentElement().Child(QStringLiteral("Players")).ChildCount();
    if (total_ == 0)
        return false;
    documento_ = std::move(documento);
    // The world document is read once for the whole document.
    mundo_ = std::make_unique<XmlDocument>();
    // The world document is optional: without it the league lookup returns an empty text and
    // PaisJugadorSeleccion turns to its other sources.
    try {
        mundo_->LoadFromFile(CarpetaPrograma + Ruta::WorldDetailsLeagues);
    } catch (...) {
        mundo_.reset();
    }
    return true;
}

// Handles one player per call with at most one request, and returns the player's id whether or not
// the completion worked.
QString TCompletarJugadores::Siguiente()
{
    if (!Pendiente())
        return QString();
    // The index moves on before any work is done, so a player whose download fails is passed over
    // and the run still ends.
    const int indice = indice_++;
    const QString id = Hijo(Jugador(*documento_, indice), "PlayerID");
    // No request is spent on a player without a numeric id or on one completed earlier.
    if (!EsIdNumerico(id) || JugadorSeleccionCompletado(*documento_, indice))
        return id;
    // The same temporary file serves every player and is read at once, before the next request
    // overwrites it.
    const QString temporal = carpeta_ + RutaSeleccionador::TempJugadorDetalles;
    // Counts requests made, including those that fail.
    ++peticiones_;
    if (descargador_(Peticion::PlayerDetails + id, temporal) != kOK)
        return id;
    try {
        XmlDocument detalles;
        detalles.LoadFromFile(temporal);
        // A plain pointer is enough because the lambda is used within this call, while mundo_
        // still owns the document. It is null when the world document could not be read.
        const XmlDocument* mundo = mundo_.get();
        CompletarJugadorSeleccion(*documento_, indice, detalles, [mundo](const QString& liga) {
            if (mundo == nullptr)
                return QString();
            const XmlNode ligas = mundo->DocumentElement().Child(QStringLiteral("LeagueList"));
            for (int i = 0; i < ligas.ChildCount(); ++i)
                if (Hijo(ligas.Child(i), "LeagueID") == liga)
                    return Hijo(ligas.Child(i).Child(QStringLiteral("Country")), "CountryID");
            return QString();
        });
    } catch (...) {
    }
    return id;
}

// Writes the completed document over the file it came from. Until this call the added details
// exist in memory only.
bool TCompletarJugadores::Terminar()
{
    if (!documento_)
        return false;
    // Both documents are released even when saving fails, so a second call returns false and
    // cannot repeat the save.
    bool guardado = true;
    try {
        documento_->SaveToFile(archivo_);
    } catch (...) {
        guardado = false;
    }
    documento_.reset();
    mundo_.reset();
    return guardado;
}

// ---------------------------------------------------------------------------

TDescargaSeleccionador::TDescargaSeleccionador(const QString& idSeleccion, TDescargadorXml descargador)
    : id_(idSeleccion), carpeta_(CarpetaSeleccionador(idSeleccion)), descargador_(std::move(descargador))
{
    const auto texto = [](const char* clave, const char* porDefecto) {
        return TextoIdioma(QStringLiteral("NationalTeam"), QLatin1String(clave), QLatin1String(porDefecto));
    };
    // No steps are queued here, so the first call of Siguiente returns false and the message is
    // all the caller gets.
    if (carpeta_.isEmpty()) {
        mensaje_ = QStringLiteral("Error. ")
                   + TextoIdioma(QStringLiteral("NationalTeam"), QStringLiteral("OnlyForNT"),
                                 QStringLiteral("This section is only for National Teams managers."));
        return;
    }
    // Creating the snapshots folder also creates its parents, so the team's folder exists before
    // the first download is saved there.
    Poner(texto("ProgressFolder", "Preparing the national team's folder"), [this] {
        QDir().mkpath(carpeta_ + RutaSeleccionador::Instantaneas);
    });
    // Decides whether the rest runs: just this and the folder step are queued at first, and the
    // remaining steps are added here after the check succeeds.
    Poner(texto("ProgressManager", "Checking the national team's manager"), [this, texto] {
        const QString resultado = descargador_(QStringLiteral("file=teamdetails;version=2.4"),
                                               carpeta_ + RutaSeleccionador::ManagerTeamDetails);
        if (resultado != kOK) {
            // The language file's texts lose their trailing blank.
            mensaje_ = TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageNoDownload"),
                                   QStringLiteral("No download."))
                           .trimmed()
                       + QLatin1Char(' ') + resultado;
            // Clearing the queue inside a step is possible because Siguiente has already taken the
            // running step out of it.
            pasos_.clear();
            return;
        }
        // An unreadable file or a missing element gives an empty text, which differs from the id
        // and so counts as not being the manager.
        QString coach = Leer(carpeta_ + RutaSeleccionador::ManagerTeamDetails,
                             {"User", "NationalTeamCoach", "NationalTeam", "NationalTeamID"});
        if (coach != id_) {
            mensaje_ = QStringLiteral("Error. ")
                       + TextoIdioma(QStringLiteral("NationalTeam"), QStringLiteral("OnlyForNT"),
                                     QStringLiteral("This section is only for National Teams managers."));
            pasos_.clear();
            return;
        }
        coach_ = true;
        // These go to the front in the order written, while the completion and snapshot steps
        // further down are appended, so the downloads come first.
        Despues({
            {texto("ProgressPlayers", "National players"),
             [this] { Pedir(Peticion::NationalPlayers + id_, carpeta_ + RutaSeleccionador::NationalPlayers); }},
            {texto("ProgressDetails", "National team details"),
             [this, texto] {
                 // Leaving on a failed download keeps an older details file from supplying the
                 // trainer's id.
                 if (!Pedir(Peticion::NationalTeamDetails + id_, carpeta_ + RutaSeleccionador::NationalDetails))
                     return;
                 const QString entrenador =
                     Leer(carpeta_ + RutaSeleccionador::NationalDetails, {"Team", "Trainer", "PlayerID"});
                 // The trainer's step is put at the front, so it runs next, before the matches.
                 if (EsIdNumerico(entrenador))
                     Despues({{texto("ProgressTrainer", "Trainer"), [this, entrenador] {
                                   Pedir(Peticion::PlayerDetails + entrenador,
                                         carpeta_ + RutaSeleccionador::NationalTrainer);
                               }}});
             }},
            {texto("ProgressMatches", "Matches"), [this, texto] {
                 if (Pedir(QStringLiteral("file=matches;teamID=") + id_, carpeta_ + RutaSeleccionador::Matches)) {
                     try {
                         XmlDocument documento;
                         documento.LoadFromFile(carpeta_ + RutaSeleccionador::Matches);
                         const XmlNode lista =
                             documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
                         for (int i = 0; i < lista.ChildCount(); ++i) {
                             const XmlNode partido = lista.Child(i);
                             if (Hijo(partido, "Status") != QLatin1String("UPCOMING"))
                                 continue;
                             const QString local = Hijo(partido.Child(QStringLiteral("HomeTeam")), "HomeTeamID");
                             const QString visitante = Hijo(partido.Child(QStringLiteral("AwayTeam")), "AwayTeamID");
                             // The opponent is whichever side is not this team: with id 3001 at
                             // home, the visitor's id is taken, and the other way round.
                             idRival_ = local != id_ ? local : visitante;
                             idPartido_ = Hijo(partido, "MatchID");
                             break;
                         }
                     } catch (...) {
                     }
                 }
                 // Only digits go into a request.
                 if (!EsIdNumerico(idRival_))
                     idRival_.clear();
                 // A match without a usable id drops the orders step alone; the opponent's steps
                 // depend on idRival_ and still run.
                 if (!EsIdNumerico(idPartido_))
                     idPartido_.clear();
                 // The follow-up steps are collected first and queued in one go, because separate
                 // calls of Despues would reverse their order.
                 std::deque<std::pair<QString, TPaso>> siguientes;
                 if (!idRival_.isEmpty()) {
                     siguientes.push_back({texto("ProgressOpponentPlayers", "Next opponent's players"), [this] {
                                               Pedir(Peticion::NationalPlayers + idRival_,
                                                     carpeta_ + RutaSeleccionador::NextOpponentPlayers);
                                           }});
                     siguientes.push_back({texto("ProgressOpponentDetails", "Next opponent's details"), [this, texto] {
                         // As with the own team, the trainer's id is read just after a successful
                         // download, so it belongs to this opponent.
                         if (!Pedir(Peticion::NationalTeamDetails + idRival_,
                                    carpeta_ + RutaSeleccionador::NextOpponentDetails))
                             return;
                         const QString entrenador =
                             Leer(carpeta_ + RutaSeleccionador::NextOpponentDetails, {"Team", "Trainer", "PlayerID"});
                         if (EsIdNumerico(entrenador))
                             Despues({{texto("ProgressTrainer", "Trainer"), [this, entrenador] {
                                           Pedir(Peticion::PlayerDetails + entrenador,
                                                 carpeta_ + RutaSeleccionador::NextOpponentTrainer);
                                       }}});
                     }});
                 }
                 if (!idPartido_.isEmpty())
                     siguientes.push_back({texto("ProgressOrders", "Orders, arena and region of the next match"),
                                           [this] {
                         // A chain inside a single step: the orders give the arena id and the
                         // arena gives the region id. It stops at the first failed request or
                         // missing id, and progress counts it as one step.
                         if (!Pedir(Peticion::MatchOrders + idPartido_, carpeta_ + RutaSeleccionador::MatchOrders))
                             return;
                         const QString arena =
                             Leer(carpeta_ + RutaSeleccionador::MatchOrders, {"MatchData", "Arena", "ArenaID"});
                         if (!EsIdNumerico(arena)
                             || !Pedir(QStringLiteral("file=arenadetails;arenaID=") + arena,
                                       carpeta_ + RutaSeleccionador::MatchArena))
                             return;
                         const QString region =
                             Leer(carpeta_ + RutaSeleccionador::MatchArena, {"Arena", "Region", "RegionID"});
                         if (EsIdNumerico(region))
                             Pedir(Peticion::RegionDetails + region, carpeta_ + RutaSeleccionador::MatchRegion);
                     }});
                 // Placed before the completion steps, so the opponent's players file has been
                 // requested by the time its completion opens it.
                 Despues(std::move(siguientes));
             }},
        });
        // Nothing is opened yet; the file is read when the queued step runs.
        PasosCompletar(carpeta_ + RutaSeleccionador::NationalPlayers);
        PasosCompletar(carpeta_ + RutaSeleccionador::NextOpponentPlayers);
        Poner(texto("ProgressSnapshot", "Snapshot of the national players"), [this] { Instantanea(); });
    });
}

TDescargaSeleccionador::~TDescargaSeleccionador() = default;

// Appends a step with its progress text. The text becomes the current one if the queue was empty,
// so a line can be shown before the first step runs.
void TDescargaSeleccionador::Poner(const QString& linea, TPaso paso)
{
    pasos_.emplace_back(linea, std::move(paso));
    if (pasos_.size() == 1)
        linea_ = linea;
}

// Pushing to the front in reverse keeps the given order: A, B placed before C gives A, B, C. The
// current line is not updated here; Siguiente does that once the running step ends.
void TDescargaSeleccionador::Despues(std::deque<std::pair<QString, TPaso>> pasos)
{
    for (auto it = pasos.rbegin(); it != pasos.rend(); ++it)
        pasos_.push_front(std::move(*it));
}

// Steps done plus steps waiting. The total grows while steps add others, and drops to the steps
// done when the queue is cleared.
int TDescargaSeleccionador::Total() const
{
    return hechos_ + int(pasos_.size());
}

// Runs one step and returns whether others wait, so the call that runs the last step already
// returns false.
bool TDescargaSeleccionador::Siguiente()
{
    if (pasos_.empty())
        return false;
    // Taken out before it runs, because the step may push new steps to the front or clear the
    // queue.
    TPaso paso = std::move(pasos_.front().second);
    pasos_.pop_front();
    try {
        paso();
    } catch (...) {
        // A failing step is skipped; the sequence goes on with the next.
    }
    // Failed steps count as done too, so progress can reach the total.
    ++hechos_;
    if (!pasos_.empty())
        linea_ = pasos_.front().first;
    return !pasos_.empty();
}

// Drops the waiting steps. If a completion is still in progress its document is saved first, so
// the players already completed reach the file.
void TDescargaSeleccionador::Cancelar()
{
    pasos_.clear();
    if (completar_ && completar_->Pendiente())
        completar_->Terminar();
    completar_.reset();
}

// Reduces the result to success or failure, so the error text of these requests is dropped and the
// sequence goes on.
bool TDescargaSeleccionador::Pedir(const QString& peticion, const QString& archivo)
{
    return descargador_(peticion, archivo) == kOK;
}

// Follows the names from the document element down, so the path starts below the root. A file that
// cannot be read gives an empty text.
QString TDescargaSeleccionador::Leer(const QString& archivo, std::initializer_list<const char*> ruta)
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(archivo);
        XmlNode nodo = documento.DocumentElement();
        for (const char* nombre : ruta)
            nodo = nodo.Child(QLatin1String(nombre));
        return nodo.Text();
    } catch (...) {
        return QString();
    }
}

// Queues one step that expands when it runs, since the number of players is not known until the
// document has been downloaded.
void TDescargaSeleccionador::PasosCompletar(const QString& archivo)
{
    const QString linea = TextoIdioma(QStringLiteral("NationalTeam"), QStringLiteral("ProgressPlayerDetails"),
                                      QStringLiteral("Player details"));
    Poner(linea, [this, archivo, linea] {
        // Both players documents share this member. That works because the first document's player
        // steps and its save go to the front and finish before the second document's step replaces
        // the object.
        completar_ = std::make_unique<TCompletarJugadores>(carpeta_, descargador_);
        // With no document or no players nothing is added, and the queue moves on.
        if (!completar_->Iniciar(archivo))
            return;
        std::deque<std::pair<QString, TPaso>> jugadores;
        // A document with 25 players adds 26 steps: labels 1/25 to 25/25 and the final save.
        for (int i = 0; i < completar_->Total(); ++i)
            jugadores.push_back({linea + QStringLiteral(" ") + QString::number(i + 1) + QLatin1Char('/')
                                     + QString::number(completar_->Total()),
                                 [this] { completar_->Siguiente(); }});
        jugadores.push_back({linea, [this] { completar_->Terminar(); }});
        Despues(std::move(jugadores));
    });
}

// Keeps a copy of the national players document among the snapshots; without that document it does
// nothing.
void TDescargaSeleccionador::Instantanea()
{
    const QString jugadores = carpeta_ + RutaSeleccionador::NationalPlayers;
    if (!QFile::exists(jugadores))
        return;
    // The name is built from the file's modification time, not from the current time, so it tells
    // when the copied data was last written.
    CopiarArchivo(jugadores, carpeta_ + RutaSeleccionador::Instantaneas + QLatin1Char('/')
                                 + RutaEquipo::PrefijoInstantanea
                                 + SelloInstantanea(QFileInfo(jugadores).lastModified())
                                 + QStringLiteral(".xml"));
}
