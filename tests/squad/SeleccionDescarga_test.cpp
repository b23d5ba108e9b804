// The national-coach download without a window: the requests it makes and
// the ids it takes from the answers, the coach check, the completion of the
// national players and the snapshot.

#include "ApoyoSeleccion.h"

#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"
#include "squad/SeleccionDescarga.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace {

using seleccion::Documento;
using seleccion::LeerBytes;

// The answer for the trainer's own details. Its id, 920101, is the one the team details name in
// SetUp, and the request is built from there, so the two must agree.
const char* const kEntrenador =
    "<Player><PlayerID>920101</PlayerID><PlayerName>Joan Entrenador</PlayerName>"
    "<TrainerData><TrainerType>2</TrainerType><TrainerSkill>7</TrainerSkill></TrainerData></Player>";

// The player details of one national player, every element the completion
// copies with its own value.
const char* const kDetallesJugador =
    "<Player><PlayerID>920001</PlayerID><PlayerNumber>1</PlayerNumber><Age>27</Age><AgeDays>14</AgeDays>"
    "<TSI>3210</TSI><PlayerForm>6</PlayerForm><Experience>9</Experience><Leadership>5</Leadership>"
    "<Salary>26400</Salary><IsAbroad>True</IsAbroad><Agreeability>2</Agreeability>"
    "<Aggressiveness>3</Aggressiveness><Honesty>4</Honesty><LeagueGoals>3</LeagueGoals><CupGoals>1</CupGoals>"
    "<CareerGoals>14</CareerGoals><CareerHattricks>1</CareerHattricks><Specialty>5</Specialty>"
    "<TransferListed>False</TransferListed><NativeLeagueID>105</NativeLeagueID><Caps>11</Caps>"
    "<CapsU20>2</CapsU20><Cards>1</Cards><InjuryLevel>-1</InjuryLevel>"
    "<TrainerData><TrainerType>0</TrainerType><TrainerSkill>4</TrainerSkill></TrainerData>"
    "<OwningTeam><TeamID>900101</TeamID><TeamName>Dornavel Demo FC</TeamName><LeagueID>36</LeagueID></OwningTeam>"
    "<PlayerSkills><StaminaSkill>7</StaminaSkill><KeeperSkill>12</KeeperSkill><PlaymakerSkill>2</PlaymakerSkill></PlayerSkills>"
    "</Player>";

// The first match is fixed, finished and against 3190; the arguments shape the second. Code that
// took the first match whatever its status would therefore come up with 3190 or match 700900001,
// which no expectation allows.
QByteArray Partidos(const char* local, const char* visitante, const char* estado)
{
    return Documento((QByteArray("<Team><TeamID>3186</TeamID><MatchList>"
                                 "<Match><MatchID>700900001</MatchID><HomeTeam><HomeTeamID>3190</HomeTeamID></HomeTeam>"
                                 "<AwayTeam><AwayTeamID>3186</AwayTeamID></AwayTeam><Status>FINISHED</Status></Match>"
                                 "<Match><MatchID>700900003</MatchID><HomeTeam><HomeTeamID>")
                      + local + "</HomeTeamID></HomeTeam><AwayTeam><AwayTeamID>" + visitante
                      + "</AwayTeamID></AwayTeam><Status>" + estado + "</Status></Match></MatchList></Team>")
                         .constData());
}

// Runs the whole download against a table of canned answers in place of the service. Tests change
// the table, call Ejecutar, and then look at the requests made, the state of the download and the
// files in the temporary folder.
class SeleccionDescargaTest : public testing::Test {
protected:
    void SetUp() override
    {
        seleccion::UsarIdiomaDistribuido(carpeta, QStringLiteral("English"));
        // Links league 36 to country 35 and league 105 to country 101. The completion uses it to
        // turn a player's native league into the CountryID it writes; league 999 is left out and
        // shows what happens to an unknown one.
        carpeta.Escribir(QStringLiteral("data/Xml/worldDetails_Leagues.xml"),
                         Documento("<LeagueList><League><LeagueID>36</LeagueID><Country><CountryID>35</CountryID>"
                                   "</Country></League><League><LeagueID>105</LeagueID><Country>"
                                   "<CountryID>101</CountryID></Country></League></LeagueList>"));
        // The keys must equal the requests to the letter, parameter order and case included:
        // "teamid" and "teamID" both occur. The answers form a chain in which an id inside one is
        // part of the key of a later one, such as match 700900003, arena 555 and region 77. A
        // request with no entry fails, as for player 920003.
        respuestas = {
            {"file=teamdetails;version=2.4",
             Documento("<User><NationalTeamCoach><NationalTeam><NationalTeamID>3186</NationalTeamID>"
                       "<NationalTeamName>Andorra</NationalTeamName></NationalTeam></NationalTeamCoach></User>")},
            {"file=nationalplayers;teamid=3186",
             Documento("<TeamID>3186</TeamID><Players>"
                       "<Player><PlayerID>920001</PlayerID><PlayerName>Jordi Portella</PlayerName><Cards>0</Cards>"
                       "<Specialty>0</Specialty></Player>"
                       "<Player><PlayerID>92x</PlayerID><PlayerName>Bad Id</PlayerName></Player>"
                       "<Player><PlayerID>920003</PlayerID><PlayerName>No Details</PlayerName></Player>"
                       "</Players>")},
            {"file=nationalteamdetails;teamid=3186",
             Documento("<Team><TeamID>3186</TeamID><Trainer><PlayerID>920101</PlayerID></Trainer></Team>")},
            {"file=playerdetails;playerId=920101", Documento(kEntrenador)},
            {"file=matches;teamID=3186", Partidos("3186", "3014", "UPCOMING")},
            {"file=nationalplayers;teamid=3014",
             Documento("<Players><Player><PlayerID>920011</PlayerID><PlayerName>Rui</PlayerName></Player></Players>")},
            {"file=nationalplayers;teamid=3004",
             Documento("<Players><Player><PlayerID>920021</PlayerID></Player></Players>")},
            {"file=nationalteamdetails;teamid=3014",
             Documento("<Team><TeamID>3014</TeamID><Trainer><PlayerID>abc</PlayerID></Trainer></Team>")},
            {"file=nationalteamdetails;teamid=3004", Documento("<Team><TeamID>3004</TeamID></Team>")},
            {"file=matchorders;version=2.2;matchID=700900003",
             Documento("<MatchData><Arena><ArenaID>555</ArenaID></Arena></MatchData>")},
            {"file=arenadetails;arenaID=555", Documento("<Arena><Region><RegionID>77</RegionID></Region></Arena>")},
            {"file=regiondetails;regionID=77", Documento("<Region><RegionID>77</RegionID></Region>")},
            {"file=playerdetails;playerId=920001", Documento(kDetallesJugador)},
            {"file=playerdetails;playerId=920011",
             Documento("<Player><PlayerID>920011</PlayerID><NativeLeagueID>999</NativeLeagueID></Player>")},
        };
    }

    // Runs a download to its end; the requests it made, in order.
    QStringList Ejecutar(const QString& id, TDescargaSeleccionador** fin = nullptr)
    {
        QStringList peticiones;
        // The function given to the download holds a reference to the local list of requests.
        // After Ejecutar returns, the download may still be asked for its results, but it must not
        // be advanced again.
        descarga = std::make_unique<TDescargaSeleccionador>(id, [&](const QString& peticion, const QString& archivo) {
            // Noted before the answer is looked up, so failed requests are in the list too.
            peticiones << peticion;
            // A failed request leaves the disk alone: a file from an earlier run in the same
            // folder stays, which the test of the kept document relies on.
            if (!respuestas.contains(peticion))
                return QStringLiteral("Error DescargarFicheroXML ") + archivo;
            QFile f(archivo);
            // WriteOnly empties a file that is already there, and the file is closed when f goes
            // out of scope on return, so the download finds the complete document.
            if (!f.open(QIODevice::WriteOnly))
                return QStringLiteral("Error SalvarFicheroXML ") + archivo;
            f.write(respuestas.value(peticion));
            return QStringLiteral("OK");
        });
        // Counts the calls that returned true; the last request is made by the call that returns
        // false, hence the + 1 below.
        int pasos = 0;
        while (descarga->Siguiente()) {
            EXPECT_LE(descarga->Hechos(), descarga->Total());
            ++pasos;
        }
        EXPECT_EQ(descarga->Hechos(), descarga->Total());
        // With an id refused at the start no request is made and Hechos stays 0, so the count of
        // steps plus one would not fit.
        if (descarga->Hechos() > 0) {
            EXPECT_EQ(descarga->Hechos(), pasos + 1);
        }
        // The download still belongs to the fixture: the pointer is good until the next Ejecutar
        // replaces it.
        if (fin != nullptr)
            *fin = descarga.get();
        return peticiones;
    }

    // Files in the folder of team 3186, which is where a download for that id saves. With an empty
    // name it gives the folder itself, ending in a slash.
    QString Nacional(const QString& nombre) const
    {
        return carpeta.Archivo(QStringLiteral("data/Xml/NationalTeam/3186/") + nombre);
    }

    // The children's names of each player of a players document.
    QList<QStringList> Elementos(const QString& archivo) const
    {
        // Collects names and not values, in document order and with repeats, so an element added
        // twice or in the wrong place can be seen.
        XmlDocument documento;
        documento.LoadFromFile(archivo);
        QList<QStringList> jugadores;
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Players"));
        for (int i = 0; i < lista.ChildCount(); ++i) {
            QStringList nombres;
            for (int k = 0; k < lista.Child(i).ChildCount(); ++k)
                nombres << lista.Child(i).Child(k).NodeName();
            jugadores << nombres;
        }
        return jugadores;
    }

    CarpetaProgramaTemporal carpeta;
    // Request text to the bytes of its answer. SetUp fills it anew for each test; removing an
    // entry makes that request fail.
    QMap<QString, QByteArray> respuestas;
    // Kept after the run so that a test can ask for the ids, the message and the coach check.
    std::unique_ptr<TDescargaSeleccionador> descarga;
};

// Follows one complete run: the order of the requests, the files saved, the completed players and
// the snapshot. The order matters, since most requests need an id from an earlier answer.
TEST_F(SeleccionDescargaTest, CoachDownloadRequestsEveryDocumentWithTheIdsOfTheAnswers)
{
    const QStringList peticiones = Ejecutar(QStringLiteral("3186"));
    const QStringList esperadas = {
        "file=teamdetails;version=2.4",
        "file=nationalplayers;teamid=3186",
        "file=nationalteamdetails;teamid=3186",
        "file=playerdetails;playerId=920101",
        "file=matches;teamID=3186",
        // Andorra plays at home: the opponent is the away team. Its
        // trainer's id "abc" is no id, so no request is made with it.
        "file=nationalplayers;teamid=3014",
        "file=nationalteamdetails;teamid=3014",
        "file=matchorders;version=2.2;matchID=700900003",
        "file=arenadetails;arenaID=555",
        "file=regiondetails;regionID=77",
        // The completion: "92x" is no id; 920003's details fail.
        "file=playerdetails;playerId=920001",
        "file=playerdetails;playerId=920003",
        "file=playerdetails;playerId=920011",
    };
    EXPECT_EQ(peticiones, esperadas);
    EXPECT_TRUE(descarga->CoachComprobado());
    EXPECT_EQ(descarga->Mensaje(), "");
    EXPECT_EQ(descarga->IdRival(), "3014");
    EXPECT_EQ(descarga->IdPartido(), "700900003");
    // One file for each of the ten documents before the completion. The details of single players
    // are not in this list, as they end up inside the players documents.
    for (const char* nombre : {"managerTeamDetails.xml", "nationalPlayers.xml", "nationalDetails.xml",
                               "nationalTrainer.xml", "matches.xml", "nextOpponentPlayers.xml",
                               "nextOpponentDetails.xml", "matchOrders.xml", "matchArena.xml", "matchRegion.xml"})
        EXPECT_TRUE(QFile::exists(Nacional(QLatin1String(nombre)))) << nombre;
    // The opponent's trainer has "abc" for an id, so there was no request and nothing to save.
    EXPECT_FALSE(QFile::exists(Nacional(QStringLiteral("nextOpponentTrainer.xml"))));

    // The completed player carries the 32 elements after his own, in order;
    // the others keep what the service sent.
    const QStringList completado = {
        "PlayerID",     "PlayerName",     "Cards",          "Specialty",    "PlayerNumber", "Age",
        "TSI",          "PlayerForm",     "Experience",     "Leadership",   "Salary",       "IsAbroad",
        "Agreeability", "Aggressiveness", "Honesty",        "LeagueGoals",  "CupGoals",     "CareerGoals",
        "CareerHattricks", "Specialty",   "TransferListed", "CountryID",    "Caps",         "CapsU20",
        "Cards",        "InjuryLevel",    "TrainerData",    "OwningTeam",   "StaminaSkill", "KeeperSkill",
        "PlaymakerSkill", "ScorerSkill",  "PassingSkill",   "WingerSkill",  "DefenderSkill", "SetPiecesSkill"};
    const QList<QStringList> jugadores = Elementos(Nacional(QStringLiteral("nationalPlayers.xml")));
    ASSERT_EQ(jugadores.size(), 3);
    // Cards and Specialty appear twice, because the completion adds its own after the ones the
    // service sent and removes nothing. AgeDays is in the details but is not among the copied
    // elements.
    EXPECT_EQ(jugadores[0], completado);
    // Player "92x" was never asked for and 920003 got no answer; both keep their two elements,
    // with no empty ones added.
    EXPECT_EQ(jugadores[1], (QStringList{"PlayerID", "PlayerName"}));
    EXPECT_EQ(jugadores[2], (QStringList{"PlayerID", "PlayerName"}));

    XmlDocument documento;
    documento.LoadFromFile(Nacional(QStringLiteral("nationalPlayers.xml")));
    const XmlNode jugador = documento.DocumentElement().Child(QStringLiteral("Players")).Child(0);
    // CountryID is 101 although the details say league 105: it went through the world document.
    // ScorerSkill is missing from the details, so its element is there but empty, while AgeDays
    // was not copied at all; both read as an empty text.
    const std::pair<const char*, const char*> valores[] = {
        {"PlayerNumber", "1"}, {"Age", "27"}, {"TSI", "3210"}, {"Honesty", "4"}, {"CountryID", "101"},
        {"Caps", "11"}, {"InjuryLevel", "-1"}, {"StaminaSkill", "7"}, {"KeeperSkill", "12"},
        {"ScorerSkill", ""}, {"AgeDays", ""}};
    for (const auto& [nombre, texto] : valores)
        EXPECT_EQ(jugador.Child(QLatin1String(nombre)).Text(), QLatin1String(texto)) << nombre;
    // TrainerData and OwningTeam are copied with their children, not as plain text.
    EXPECT_EQ(jugador.Child(QStringLiteral("TrainerData")).Child(QStringLiteral("TrainerSkill")).Text(), "4");
    EXPECT_EQ(jugador.Child(QStringLiteral("OwningTeam")).Child(QStringLiteral("TeamName")).Text(), "Dornavel Demo FC");
    // A native league the world document does not have gives its own id.
    XmlDocument rival;
    rival.LoadFromFile(Nacional(QStringLiteral("nextOpponentPlayers.xml")));
    EXPECT_EQ(rival.DocumentElement().Child(QStringLiteral("Players")).Child(0).Child(QStringLiteral("CountryID")).Text(),
              "999");

    // One snapshot, a byte copy named by the file's time to the minute.
    const QStringList instantaneas =
        QDir(Nacional(QStringLiteral("Players"))).entryList({QStringLiteral("players_*.xml")}, QDir::Files);
    // ASSERT, because the name in position 0 is read next.
    ASSERT_EQ(instantaneas.size(), 1);
    // The name holds the time of the run, so only its length is compared: "players_", twelve
    // digits and ".xml".
    EXPECT_EQ(instantaneas[0].size(), QStringLiteral("players_yyyyMMddhhmm.xml").size());
    // The saved file was changed by the completion, so equal bytes also show that the snapshot is
    // taken after it and not before.
    EXPECT_EQ(LeerBytes(Nacional(QStringLiteral("Players/")) + instantaneas[0]),
              LeerBytes(Nacional(QStringLiteral("nationalPlayers.xml"))));
}

TEST_F(SeleccionDescargaTest, OpponentAndMatchComeFromTheFirstUpcomingMatchOnly)
{
    struct Caso {
        // An empty rival means that no opponent is expected. The flag orden is separate because
        // the match can be usable when the opponent's id is not, as in the third case.
        const char* local;
        const char* visitante;
        const char* estado;
        const char* rival;
        bool orden;
    };
    const Caso casos[] = {
        {"3004", "3186", "UPCOMING", "3004", true}, // away: the opponent is the home team
        {"3186", "3014", "FINISHED", "", false},     // nothing upcoming: no opponent, no orders
        {"3186", "30'4", "UPCOMING", "", true},      // an opponent id that is no id is not requested
    };
    for (const Caso& c : casos) {
        respuestas["file=matches;teamID=3186"] = Partidos(c.local, c.visitante, c.estado);
        // The runs share one folder, so documents of an earlier case are still there; that must
        // not bring back an opponent the present case does not have.
        const QStringList peticiones = Ejecutar(QStringLiteral("3186"));
        EXPECT_EQ(descarga->IdRival(), QLatin1String(c.rival)) << c.local << c.visitante << c.estado;
        // The comparison looks at the first character, which is 0 in an empty text. With no
        // opponent the text searched for is a request ending in "teamid=", and it must not have
        // been made.
        EXPECT_EQ(peticiones.contains(QStringLiteral("file=nationalplayers;teamid=") + QLatin1String(c.rival)),
                  *c.rival != 0);
        // Two such requests are the national team's own players and the opponent's; without an
        // opponent only the first is left.
        EXPECT_EQ(peticiones.filter(QStringLiteral("file=nationalplayers")).size(), *c.rival != 0 ? 2 : 1);
        EXPECT_EQ(peticiones.contains(QStringLiteral("file=matchorders;version=2.2;matchID=700900003")), c.orden);
        // A request never goes out with an empty id.
        for (const QString& p : peticiones)
            EXPECT_FALSE(p.endsWith(QLatin1Char('='))) << p.toStdString();
    }
}

// Five ways to fail: coach of another team, of none, an unreadable answer, no answer, and an id
// that is not a number. The last is refused before any request, hence 0.
TEST_F(SeleccionDescargaTest, FailedCoachCheckStopsAfterTheTeamDocument)
{
    struct Caso {
        const char* id;
        QByteArray equipo; // empty: the request fails
        const char* mensaje;
        int peticiones;
    };
    // A valid answer for the coach of 3014, so the check has to compare ids; finding some national
    // team is not enough.
    const QByteArray otro = Documento(
        "<User><NationalTeamCoach><NationalTeam><NationalTeamID>3014</NationalTeamID></NationalTeam>"
        "</NationalTeamCoach></User>");
    const Caso casos[] = {
        {"3186", otro, "Error. This section is only for National Teams managers.", 1},
        {"3186", Documento("<User><NationalTeamCoach /></User>"), "Error. This section is only for National Teams managers.", 1},
        {"3186", Documento("<User"), "Error. This section is only for National Teams managers.", 1},
        {"3186", QByteArray(), "No download. Error DescargarFicheroXML ", 1},
        {"../3186", otro, "Error. This section is only for National Teams managers.", 0},
    };
    for (const Caso& c : casos) {
        // An empty document stands for no answer at all, so the entry is removed. The next case
        // sets it again, which keeps the cases independent.
        if (c.equipo.isEmpty())
            respuestas.remove(QStringLiteral("file=teamdetails;version=2.4"));
        else
            respuestas[QStringLiteral("file=teamdetails;version=2.4")] = c.equipo;
        const QStringList peticiones = Ejecutar(QLatin1String(c.id));
        EXPECT_EQ(peticiones.size(), c.peticiones) << c.id;
        EXPECT_FALSE(descarga->CoachComprobado());
        // Only the beginning is compared, because the text of a failed request goes on with the
        // path of the temporary file.
        EXPECT_TRUE(descarga->Mensaje().startsWith(QLatin1String(c.mensaje))) << descarga->Mensaje().toStdString();
        EXPECT_FALSE(QFile::exists(Nacional(QStringLiteral("nationalPlayers.xml"))));
    }
    // Put into a path as it stands, "../3186" would lead out of NationalTeam to data/Xml/3186, so
    // the team document is looked for there.
    EXPECT_FALSE(QDir(carpeta.Archivo(QStringLiteral("data/Xml/NationalTeam/.."))).exists(QStringLiteral("3186")) &&
                 QFile::exists(carpeta.Archivo(QStringLiteral("data/Xml/3186/managerTeamDetails.xml"))));
}

TEST_F(SeleccionDescargaTest, ACompletedDocumentKeptFromAnEarlierDownloadIsNotCompletedAgain)
{
    // The first run leaves the completed document on disk; the second one below starts from it.
    Ejecutar(QStringLiteral("3186"));
    const QByteArray completado = LeerBytes(Nacional(QStringLiteral("nationalPlayers.xml")));
    // The national players fail now: the completed file stays and is
    // completed no further; only the player without details is asked again.
    respuestas.remove(QStringLiteral("file=nationalplayers;teamid=3186"));
    // 920001 already has his 32 elements and is passed over, while 920003 still has none, because
    // his request failed the first time, and so is tried again.
    const QStringList peticiones = Ejecutar(QStringLiteral("3186"));
    EXPECT_FALSE(peticiones.contains(QStringLiteral("file=playerdetails;playerId=920001")));
    EXPECT_TRUE(peticiones.contains(QStringLiteral("file=playerdetails;playerId=920003")));
    // Completing the player again would make 68 elements, 36 + 32.
    EXPECT_EQ(Elementos(Nacional(QStringLiteral("nationalPlayers.xml")))[0].size(), 36);
    const QByteArray despues = LeerBytes(Nacional(QStringLiteral("nationalPlayers.xml")));
    EXPECT_LE(despues.size(), completado.size());
}

TEST_F(SeleccionDescargaTest, ADocumentWithoutPlayersOrUnreadableIsLeftAsItIs)
{
    // No download runs in this test, so the team's folder has to be created here.
    QDir().mkpath(Nacional(QString()));
    // A readable document without players, one cut off inside the first player, and bytes that are
    // no XML. The three are treated alike.
    const QByteArray casos[] = {Documento("<Players />"), Documento("<Players><Player><PlayerID>1"),
                                QByteArray("\xff\xfe garbage")};
    for (const QByteArray& contenido : casos) {
        carpeta.Escribir(QStringLiteral("data/Xml/NationalTeam/3186/nationalPlayers.xml"), contenido);
        int peticiones = 0;
        // Would report success to any request, so the count of 0 below means that none was made
        // and not that one failed.
        TCompletarJugadores completar(Nacional(QString()), [&](const QString&, const QString&) {
            ++peticiones;
            return QStringLiteral("OK");
        });
        // False means there is nothing to complete. Terminar is called all the same and must not
        // write the document back, which the comparison of the bytes confirms.
        EXPECT_FALSE(completar.Iniciar(Nacional(QStringLiteral("nationalPlayers.xml"))));
        EXPECT_FALSE(completar.Terminar());
        EXPECT_EQ(peticiones, 0);
        EXPECT_EQ(LeerBytes(Nacional(QStringLiteral("nationalPlayers.xml"))), contenido);
    }
}

} // namespace

namespace {

TEST_F(SeleccionDescargaTest, AStoppedDownloadKeepsThePlayersCompletedSoFar)
{
    QStringList peticiones;
    // Has its own download and request function because Ejecutar runs to the end, and this test
    // has to stop halfway.
    TDescargaSeleccionador descargaParada(QStringLiteral("3186"), [&](const QString& peticion, const QString& archivo) {
        peticiones << peticion;
        if (!respuestas.contains(peticion))
            return QStringLiteral("Error");
        QFile f(archivo);
        return f.open(QIODevice::WriteOnly) && f.write(respuestas.value(peticion)) > 0 ? QStringLiteral("OK")
                                                                                         : QStringLiteral("Error");
    });
    // Advances until the details of the first player have been requested. The ASSERT also ends the
    // loop if the download finishes without ever making that request; otherwise it would turn
    // forever.
    while (!peticiones.contains(QStringLiteral("file=playerdetails;playerId=920001")))
        ASSERT_TRUE(descargaParada.Siguiente());
    const qsizetype hechas = peticiones.size();
    // Stops between two requests, with one player completed and the others still to come. The next
    // call returns false and makes no request.
    descargaParada.Cancelar();
    EXPECT_FALSE(descargaParada.Siguiente());
    EXPECT_EQ(peticiones.size(), hechas);
    const QList<QStringList> jugadores = Elementos(Nacional(QStringLiteral("nationalPlayers.xml")));
    ASSERT_EQ(jugadores.size(), 3);
    // The file on disk, not just the document in memory, already has the first player's 4 + 32
    // elements, so cancelling loses nothing that was fetched.
    EXPECT_EQ(jugadores[0].size(), 36);
    // The third player was not reached and keeps what the service sent.
    EXPECT_EQ(jugadores[2].size(), 2);
}

} // namespace

namespace {

// The squad document keeps the trainer's level on the skill scale under its
// older name, whichever shape the details came in: solid is TrainerSkill 7,
// or today's TrainerSkillLevel 4.
TEST(SeleccionEntrenador, ElNivelDeHoySeGuardaEnLaEscalaDeHabilidades)
{
    const struct {
        const char* caso;
        const char* entrenador;
        const char* habilidad;
    } casos[] = {
        {"older", "<TrainerData><TrainerType>1</TrainerType><TrainerSkill>7</TrainerSkill></TrainerData>", "7"},
        {"today", "<TrainerData><TrainerType>1</TrainerType><TrainerSkillLevel>4</TrainerSkillLevel></TrainerData>", "7"},
        {"no trainer", "<TrainerData />", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        XmlDocument documento;
        // The player has just an id, so whatever else is found in him afterwards was put there by
        // the completion.
        documento.LoadFromBytes(Documento("<Players><Player><PlayerID>920001</PlayerID></Player></Players>"));
        XmlDocument detalles;
        detalles.LoadFromBytes(
            Documento((QByteArray("<Player><PlayerID>920001</PlayerID>") + c.entrenador + "</Player>").constData()));
        // The 0 is the player's position in the list. The function stands in for the world
        // document and gives an empty text, meaning an unknown league; these details name none
        // anyway.
        CompletarJugadorSeleccion(documento, 0, detalles, [](const QString&) { return QString(); });
        const XmlNode entrenador =
            documento.DocumentElement().Child(QStringLiteral("Players")).Child(0).Child(QStringLiteral("TrainerData"));
        // With an empty TrainerData the level has to stay empty and not become a number. The check
        // cannot tell an empty element from a missing one, as both read as an empty text.
        EXPECT_EQ(entrenador.Child(QStringLiteral("TrainerSkill")).Text(), QLatin1String(c.habilidad));
    }
}

// The flag of a national player is drawn by country id; the league id differs
// from it for many countries (Andorra: league 105, country 101; Portugal:
// league 25, country 23).
TEST(SeleccionPaisJugador, ElPaisEsElIdDePaisNoElDeLiga)
{
    // The cases follow the order in which a country is sought: the world document, a built-in
    // match of league to country, the country id in the details, and last the league id itself.
    // For Portugal the details say country 25, yet 23 is expected, so the built-in match goes
    // before them.
    const struct {
        const char* caso;
        const char* detalles;
        QString mundo; // the world document's answer for the league
        const char* pais;
    } casos[] = {
        {"the world document knows the league", "<NativeLeagueID>105</NativeLeagueID>", QStringLiteral("101"), "101"},
        {"Andorra, not in the world document", "<NativeLeagueID>105</NativeLeagueID>", QString(), "101"},
        {"Portugal, not in the world document",
         "<NativeCountryID>25</NativeCountryID><NativeLeagueID>25</NativeLeagueID>", QString(), "23"},
        {"an unknown league with a country id", "<NativeCountryID>7</NativeCountryID><NativeLeagueID>999</NativeLeagueID>",
         QString(), "7"},
        {"an unknown league alone", "<NativeLeagueID>999</NativeLeagueID>", QString(), "999"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        XmlDocument documento;
        documento.LoadFromBytes(Documento("<Players><Player><PlayerID>920001</PlayerID></Player></Players>"));
        XmlDocument detalles;
        detalles.LoadFromBytes(Documento((QByteArray("<Player><PlayerID>920001</PlayerID>") + c.detalles + "</Player>")
                                             .constData()));
        // Gives the case's answer whatever league it is asked for; an empty text means that the
        // world document does not know the league and the next source is tried.
        CompletarJugadorSeleccion(documento, 0, detalles, [&](const QString&) { return c.mundo; });
        EXPECT_EQ(documento.DocumentElement()
                      .Child(QStringLiteral("Players"))
                      .Child(0)
                      .Child(QStringLiteral("CountryID"))
                      .Text(),
                  QLatin1String(c.pais));
    }
}

} // namespace
