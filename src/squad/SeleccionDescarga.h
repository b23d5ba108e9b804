#pragma once
// The national-coach download, without a window: a sequence of steps, one
// request (or one reading) each, that the National team tab runs one per
// turn of the event loop so the window stays responsive and shows progress.
//
// It proves that the user coaches the national team, fetches that team's
// players, details, trainer and matches, its next opponent's players,
// details and trainer and the orders, arena and region of the upcoming
// match into the team's folder data/Xml/NationalTeam/<id>/, completes every
// player of both players documents with his player details, and keeps a
// dated copy of the national players document in the folder's Players/.

#include <QString>

#include <deque>
#include <functional>
#include <memory>

class XmlDocument;
class XmlNode;

// One request: the request text and the file that receives the answer;
// "OK" when the answer was saved there.
using TDescargadorXml = std::function<QString(const QString& peticion, const QString& archivo)>;

// Files of the national team's folder.
namespace RutaSeleccionador {
inline const QString ManagerTeamDetails = QStringLiteral("managerTeamDetails.xml");
inline const QString NationalPlayers = QStringLiteral("nationalPlayers.xml");
inline const QString NationalDetails = QStringLiteral("nationalDetails.xml");
inline const QString NationalTrainer = QStringLiteral("nationalTrainer.xml");
inline const QString Matches = QStringLiteral("matches.xml");
inline const QString NextOpponentPlayers = QStringLiteral("nextOpponentPlayers.xml");
inline const QString NextOpponentDetails = QStringLiteral("nextOpponentDetails.xml");
inline const QString NextOpponentTrainer = QStringLiteral("nextOpponentTrainer.xml");
inline const QString MatchOrders = QStringLiteral("matchOrders.xml");
inline const QString MatchArena = QStringLiteral("matchArena.xml");
inline const QString MatchRegion = QStringLiteral("matchRegion.xml");
inline const QString TempJugadorDetalles = QStringLiteral("tempJugadorDetalles.xml");
inline const QString PlayersOld = QStringLiteral("playersOld.xml");
inline const QString Instantaneas = QStringLiteral("Players");
} // namespace RutaSeleccionador

// The folder of a national team (ending in "/"); empty when the id is not
// digits, so no path is ever built from anything else.
QString CarpetaSeleccionador(const QString& idSeleccion);

// The country id (the flag's index) of a national player from his
// player-details element: the country of his NativeLeagueID in the world
// document (`paisDeLiga`), else in the built-in countries table, else the
// details' NativeCountryID, that league id itself when none knows it. A
// league's id is no country's: Andorra plays league 105 and is country 101.
QString PaisJugadorSeleccion(const XmlNode& detalles, const std::function<QString(const QString&)>& paisDeLiga);

// Appends to a national player, from his player-details element, the
// elements the players-document reader takes from a club's players
// document: PlayerNumber to TransferListed, CountryID (PaisJugadorSeleccion),
// Caps, CapsU20, Cards, InjuryLevel, TrainerData, OwningTeam and the eight
// skills. `paisDeLiga` maps LeagueID to CountryID.
void CompletarJugadorSeleccion(XmlDocument& documento, int indiceJugador, const XmlDocument& detalles,
                               const std::function<QString(const QString&)>& paisDeLiga);
// Whether a national player already carries the elements of a completion
// (a document that an earlier download completed).
bool JugadorSeleccionCompletado(const XmlDocument& documento, int indiceJugador);

// The completion of a players document, player by player. Iniciar loads it;
// each Siguiente requests one player's details and completes him; Terminar
// saves the document back (a safe save) when it was loaded. A player whose
// id is not digits, whose request fails or who is already completed gets
// nothing; the document is never saved when it could not be read or has no
// players, so the file stays as it was.
class TCompletarJugadores {
public:
    TCompletarJugadores(QString carpeta, TDescargadorXml descargador);
    ~TCompletarJugadores();
    // False when there is nothing to complete (no file, not readable, no
    // players).
    bool Iniciar(const QString& archivo);
    int Total() const { return total_; }
    int Hechos() const { return indice_; }
    bool Pendiente() const { return documento_ && indice_ < total_; }
    // Completes the next player; the player's id (empty when none).
    QString Siguiente();
    // Saves the document; false when it could not be saved.
    bool Terminar();
    // Requests made for players so far.
    int Peticiones() const { return peticiones_; }

private:
    QString carpeta_;
    TDescargadorXml descargador_;
    std::unique_ptr<XmlDocument> documento_;
    std::unique_ptr<XmlDocument> mundo_;
    QString archivo_;
    int total_ = 0;
    int indice_ = 0;
    int peticiones_ = 0;
};

// The national-coach download. The caller runs Siguiente until it returns
// false (the form does so from a zero-time timer, one step per turn of the
// event loop), showing Linea, Hechos and Total as progress.
class TDescargaSeleccionador {
public:
    TDescargaSeleccionador(const QString& idSeleccion, TDescargadorXml descargador);
    ~TDescargaSeleccionador();

    // Runs one step; false once the sequence has ended.
    bool Siguiente();
    // Ends the sequence before its next step. A players document under
    // completion is saved with the players completed so far (the next
    // download completes the rest).
    void Cancelar();
    // What the next step does, for the progress line.
    const QString& Linea() const { return linea_; }
    int Hechos() const { return hechos_; }
    // Steps done plus steps known to be ahead (grows as players are found).
    int Total() const;

    // True once the team document named this national team as the user's.
    bool CoachComprobado() const { return coach_; }
    // The message to show the user at the end; empty when there is none.
    const QString& Mensaje() const { return mensaje_; }
    const QString& Carpeta() const { return carpeta_; }
    // The ids the download took from the documents (empty when none).
    const QString& IdRival() const { return idRival_; }
    const QString& IdPartido() const { return idPartido_; }

private:
    using TPaso = std::function<void()>;
    void Poner(const QString& linea, TPaso paso);
    void Despues(std::deque<std::pair<QString, TPaso>> pasos);
    bool Pedir(const QString& peticion, const QString& archivo);
    QString Leer(const QString& archivo, std::initializer_list<const char*> ruta);
    void PasosCompletar(const QString& archivo);
    void Instantanea();

    QString id_;
    QString carpeta_;
    TDescargadorXml descargador_;
    std::deque<std::pair<QString, TPaso>> pasos_;
    QString linea_;
    int hechos_ = 0;
    bool coach_ = false;
    QString mensaje_;
    QString idRival_;
    QString idPartido_;
    std::unique_ptr<TCompletarJugadores> completar_;
};
