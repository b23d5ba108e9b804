// The national-team step of the download: for the national team and the
// U20 team of the user's country, their match lists in their own folders,
// and in data/Xml/NationalTeam the squad (each player extended with his
// details), the team details, the coach, the match list and the next
// opponent's squad, details and coach.

#include "UConexion.h"

#include "chpp/UConectar.h"
#include "foundation/DatosEntrenador.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "foundation/Ajustes.h"
#include "foundation/UTablas.h"
#include "squad/SeleccionDescarga.h"

#include <QDir>
#include <QHash>
#include <QLineEdit>

namespace {

// Goes down one child element per name in the path and returns the text of the last one. With
// {"Team", "Trainer", "PlayerID"} it steps from the given node to Team, then Trainer, then
// PlayerID. An empty path would give the node's own text.
QString Texto(const XmlNode& nodo, std::initializer_list<const char*> camino)
{
    XmlNode actual = nodo;
    for (const char* nombre : camino)
        actual = actual.Child(QLatin1String(nombre));
    return actual.Text();
}

// The national and the U20 team of the user's country, with the prefix of
// their files and of their progress lines.
struct TSeleccion {
    QString Id;
    QString Prefijo;
    // Joined directly to the country name in DatosSeleccion, so a value that is not empty has to
    // bring its own trailing space, as "U20 " does.
    QString PrefijoTexto;
};

std::array<TSeleccion, 2> Selecciones()
{
    // Both ids come from the same row, so the two table columns must stay aligned by country.
    const quint16 fila = IndicePais(PaisOpciones());
    return {{{TablaPaises().PaisesSeleccion[fila], QStringLiteral("NT"), QString()},
             {TablaPaises().PaisesSub20[fila], QStringLiteral("U20"), QStringLiteral("U20 ")}}};
}

QString CarpetaSeleccion()
{
    // Callers append file names directly to this path, so it has to end with a separator.
    return CarpetaPrograma + Ruta::XmlNationalTeam;
}

// CountryID of every league of the saved world document.
QHash<QString, QString> PaisesDeLigas()
{
    QHash<QString, QString> paises;
    // A world document that cannot be read leaves the map without its countries instead of
    // stopping the step; the squads are still extended.
    try {
        XmlDocument mundo;
        mundo.LoadFromFile(CarpetaPrograma + Ruta::WorldDetailsLeagues);
        const XmlNode ligas = mundo.DocumentElement().Child(QStringLiteral("LeagueList"));
        for (int i = 0; i < ligas.ChildCount(); ++i) {
            const QString liga = Texto(ligas.Child(i), {"LeagueID"});
            // The first entry of a league wins; a later one with the same LeagueID is ignored.
            if (!paises.contains(liga))
                paises.insert(liga, Texto(ligas.Child(i), {"Country", "CountryID"}));
        }
    } catch (...) {
    }
    return paises;
}

// Appends the player's details to his element of the squad.
void AmpliarJugador(XmlNode jugador, const XmlNode& detalles, bool conDeclaracion, const QHash<QString, QString>& paises)
{
    // Copies one field under the same name, so it serves only for fields that sit directly under
    // the player's details. Nested or computed values are written separately below.
    const auto copiar = [&](const char* nombre) {
        jugador.AddChild(QLatin1String(nombre)).SetText(Texto(detalles, {nombre}));
    };
    for (const char* nombre : {"PlayerNumber", "Age", "AgeDays", "TSI", "PlayerForm"})
        copiar(nombre);
    // The caller asks for the statement only for the squad with the prefix "NT"; U20 players are
    // stored without it.
    if (conDeclaracion)
        copiar("Statement");
    for (const char* nombre : {"Experience", "Leadership", "Salary", "IsAbroad", "Agreeability", "Aggressiveness",
                               "Honesty", "LeagueGoals", "CareerGoals", "CareerHattricks", "Specialty", "TransferListed"})
        copiar(nombre);
    // The country is worked out rather than copied: PaisJugadorSeleccion gets the details and a
    // lookup from league id to country id. The lookup answers with an empty string for a league
    // that is not in the map.
    jugador.AddChild(QStringLiteral("CountryID"))
        .SetText(PaisJugadorSeleccion(detalles, [&paises](const QString& liga) { return paises.value(liga); }));
    for (const char* nombre : {"Caps", "CapsU20", "Cards", "InjuryLevel"})
        copiar(nombre);
    // The squad keeps the older name of the trainer's level, on the skill
    // scale, whichever shape the details came in.
    const TDatosEntrenador datosEntrenador = LeerDatosEntrenador(detalles);
    XmlNode entrenador = jugador.AddChild(QStringLiteral("TrainerData"));
    entrenador.AddChild(QStringLiteral("TrainerType")).SetText(datosEntrenador.Tipo);
    entrenador.AddChild(QStringLiteral("TrainerSkill")).SetText(datosEntrenador.Habilidad);
    // The club's fields keep their own OwningTeam element, because TeamID and LeagueID would lose
    // their meaning directly under the player.
    XmlNode equipo = jugador.AddChild(QStringLiteral("OwningTeam"));
    for (const char* nombre : {"TeamID", "TeamName", "LeagueID"})
        equipo.AddChild(QLatin1String(nombre)).SetText(Texto(detalles, {"OwningTeam", nombre}));
}

} // namespace

void TFConexion::BajarPartidosSeleccion()
{
    for (const TSeleccion& s : Selecciones()) {
        // Each team has its own try, so a failure with the national team does not cost the U20
        // team its match list.
        try {
            const QString id = IdDescarga(s.Id);
            // The match list is saved inside the team's own folder, so the folders are created
            // before the download.
            CrearCarpetasEquipo(id);
            DescargarFicheroConexion(Peticion::Matches + id, CarpetaPrograma + Ruta::Xml + id + Ruta::MatchesEquipo,
                                     id + QLatin1Char(' ') + TextoConexion("MessageMatches"));
        } catch (...) {
        }
    }
}

void TFConexion::BajarDatosSeleccion()
{
    // mkpath also succeeds when the folder already exists. A real failure is thrown to the caller,
    // outside the try of each team, because both teams store their files here.
    if (!QDir().mkpath(CarpetaSeleccion()))
        throw EInOutError(QStringLiteral("Cannot create the folder ") + CarpetaSeleccion());
    for (const TSeleccion& s : Selecciones()) {
        try {
            DatosSeleccion(IdDescarga(s.Id), s.Prefijo, s.PrefijoTexto);
        } catch (...) {
        }
    }
}

// Works through squad, team details, coach, matches and next opponent for one team. The parts pass
// data on through the saved files: each document is downloaded, then loaded from disk for the id
// the next request needs. The opponent comes last because its early returns end the method.
void TFConexion::DatosSeleccion(const QString& idEquipo, const QString& prefijo, const QString& prefijoTexto)
{
    const QString carpeta = CarpetaSeleccion();
    // Start of this team's progress lines: for the U20 team "U20 ", the country and a space; for
    // the national team just the country and a space.
    const QString texto = prefijoTexto + PaisOpciones() + QLatin1Char(' ');
    const QString plantilla = carpeta + prefijo + QStringLiteral("Players.xml");

    // The squad is extended only when it was downloaded now: the file of an
    // earlier download already holds the players' details.
    if (DescargarFicheroConexion(Peticion::NationalPlayers + idEquipo, plantilla, texto + TextoConexion("MessagePlayers"))) {
        try {
            XmlDocument documento;
            documento.LoadFromFile(plantilla);
            const XmlNode jugadores = documento.DocumentElement().Child(QStringLiteral("Players"));
            // Read once before the loop, since the same map serves the whole squad.
            const QHash<QString, QString> paises = PaisesDeLigas();
            // One scratch file, overwritten by each player's details and loaded before the next
            // request. Its name has no prefix, so both teams use it in turn.
            const QString temporal = carpeta + QStringLiteral("tempPlayerDetails.xml");
            for (int i = 0; i < jugadores.ChildCount(); ++i) {
                // A player whose details fail is passed over, and the loop goes on with the next
                // one.
                try {
                    const QString id = Texto(jugadores.Child(i), {"PlayerID"});
                    if (id.isEmpty())
                        continue;
                    if (!DescargarFicheroConexion(Peticion::PlayerDetails + IdDescarga(id), temporal,
                                                  texto + id + QLatin1Char(' ') + TextoConexion("MessagePlayers")))
                        continue;
                    XmlDocument detalles;
                    detalles.LoadFromFile(temporal);
                    AmpliarJugador(jugadores.Child(i), detalles.DocumentElement().Child(QStringLiteral("Player")),
                                   prefijo == QLatin1String("NT"), paises);
                } catch (...) {
                }
            }
            // The added details exist only in memory until this save, which replaces the plain
            // squad under the same name.
            documento.SaveToFile(plantilla);
        } catch (...) {
        }
    }

    const QString detalles = carpeta + prefijo + QStringLiteral("Details.xml");
    DescargarFicheroConexion(Peticion::NationalTeamDetails + idEquipo, detalles, texto + TextoConexion("MessageTeamDetails"));
    QString entrenador;
    // The download's result is not checked: whatever details file is in place supplies the coach's
    // id. If it cannot be read, the id stays empty and the coach is skipped.
    try {
        XmlDocument documento;
        documento.LoadFromFile(detalles);
        entrenador = Texto(documento.DocumentElement(), {"Team", "Trainer", "PlayerID"});
    } catch (...) {
    }
    if (!entrenador.isEmpty())
        DescargarFicheroConexion(Peticion::PlayerDetails + IdDescarga(entrenador),
                                 carpeta + prefijo + QStringLiteral("Trainer.xml"), texto + TextoConexion("MessageTrainer"));

    const QString partidos = carpeta + prefijo + QStringLiteral("Matches.xml");
    DescargarFicheroConexion(Peticion::Matches + idEquipo, partidos,
                             texto + TextoIdioma(QStringLiteral("Team"), QStringLiteral("NextOpponent"),
                                                 QStringLiteral("Next opponent"))
                                 + QLatin1Char(' ') + TextoConexion("MessageMatches"));
    QString rival;
    try {
        XmlDocument documento;
        documento.LoadFromFile(partidos);
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
        // Takes the first match marked UPCOMING in the order of the document; dates are not
        // compared.
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode partido = lista.Child(i);
            if (Texto(partido, {"Status"}) != QLatin1String("UPCOMING"))
                continue;
            // The opponent is the side that is not this team. If idEquipo is 3000 and the match is
            // 3000 against 3040, the home id matches and 3040 is taken; in 3040 against 3000 the
            // home id differs and is itself the opponent.
            rival = Texto(partido, {"HomeTeam", "HomeTeamID"}) == idEquipo ? Texto(partido, {"AwayTeam", "AwayTeamID"})
                                                                           : Texto(partido, {"HomeTeam", "HomeTeamID"});
            break;
        }
    } catch (...) {
    }
    if (rival.isEmpty())
        return;
    try {
        IdDescarga(rival);
        DescargarFicheroXML(Peticion::NationalPlayers + rival, carpeta + prefijo + QStringLiteral("NextOpponentPlayers.xml"));
        const QString detallesRival = carpeta + prefijo + QStringLiteral("NextOpponentDetails.xml");
        // This call reports success as the text "OK", not as a bool. Otherwise the method ends
        // here, since the file in place could belong to an earlier opponent and name the wrong
        // coach.
        if (DescargarFicheroXML(Peticion::NationalTeamDetails + rival, detallesRival) != QLatin1String("OK"))
            return;
        XmlDocument documento;
        documento.LoadFromFile(detallesRival);
        const QString suEntrenador = Texto(documento.DocumentElement(), {"Team", "Trainer", "PlayerID"});
        // A coach id that is no number is not requested.
        if (EsIdNumerico(suEntrenador))
            DescargarFicheroXML(Peticion::PlayerDetails + suEntrenador,
                                carpeta + prefijo + QStringLiteral("NextOpponentTrainer.xml"));
    } catch (...) {
    }
}
