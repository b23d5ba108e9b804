// The opponents' steps of the download: team details of the league's teams
// and of the followed opponents, the league opponents' players with their
// form changes, the next opponent outside the league, the followed
// opponents' matches and their series.

#include "UConexion.h"

#include "chpp/UConectar.h"
#include "foundation/UGlobal.h"
#include "league/ULiga.h"
#include "matches/UPartidos.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "squad/Alineacion.h"
#include "squad/UEquipo.h"
#include "foundation/Ajustes.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

constexpr int kPrimerEquipo = 11;

QString Texto(const XmlNode& nodo, std::initializer_list<const char*> camino)
{
    XmlNode actual = nodo;
    for (const char* nombre : camino)
        actual = actual.Child(QLatin1String(nombre));
    return actual.Text();
}

// The team ids of the stored league details, in their order; empty when the
// document is missing or unreadable.
QStringList EquiposLiga()
{
    QStringList ids;
    try {
        XmlDocument liga;
        liga.LoadFromFile(CarpetaPrograma + Ruta::LeagueDetails);
        for (int i = 0; i < 8; ++i)
            ids << liga.DocumentElement().Child(kPrimerEquipo + i).Child(QStringLiteral("TeamID")).Text();
    } catch (...) {
    }
    return ids;
}

QString IdClub()
{
    return Ajustes().TeamID;
}

QString CarpetaEquipo(const QString& id)
{
    return CarpetaPrograma + Ruta::Xml + id;
}

// Whether a followed opponent's matches and series are fetched: flag "SÍ"
// or empty.
bool SeDescarga(const TIxoStringGrid& rivales, int fila)
{
    const QString marca = rivales.Cells(ColRivales::Descargar, fila);
    return marca.isEmpty() || marca == MarcaDescargar;
}

} // namespace

void TFConexion::DescargarRivDatosGenerales()
{
    if (!QFile::exists(CarpetaPrograma + Ruta::LeagueDetails))
        return;
    const QStringList liga = EquiposLiga();
    const auto detalles = [this](const QString& id) {
        DescargarFicheroConexion(Peticion::TeamDetailsRival + IdDescarga(id), CarpetaEquipo(id) + Ruta::TeamDetailsEquipo,
                                 id + QLatin1Char(' ') + TextoConexion("MessageTeamDetails"));
    };
    for (const QString& id : liga) {
        if (id.isEmpty())
            continue;
        CrearCarpetasEquipo(IdDescarga(id));
        detalles(id);
    }
    if (!FPartidos)
        return;
    const TIxoStringGrid& rivales = FPartidos->IxoStringGridRivales;
    for (int fila = 0; fila < rivales.RowCount(); ++fila) {
        const QString id = rivales.Cells(ColRivales::Equipo, fila);
        if (id.isEmpty() || liga.contains(id))
            continue;
        // A followed opponent outside the league gets its folder first, or
        // its details could not be saved.
        try {
            CrearCarpetasEquipo(IdDescarga(id));
            detalles(id);
        } catch (...) {
            Error(QStringLiteral("Error. RivalesDatosGenerales. ") + MensajeExcepcionActual());
        }
    }
}

bool TFConexion::CambioFormaRivales(const QString& anteriores, const QString& nuevos)
{
    try {
        XmlDocument viejo;
        viejo.LoadFromFile(anteriores);
        XmlDocument nuevo;
        nuevo.LoadFromFile(nuevos);
        const XmlNode listaVieja = viejo.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
        const XmlNode listaNueva = nuevo.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
        for (int i = 0; i < listaVieja.ChildCount(); ++i) {
            const QString id = Texto(listaVieja.Child(i), {"PlayerID"});
            const QString forma = Texto(listaVieja.Child(i), {"PlayerForm"});
            for (int j = 0; j < listaNueva.ChildCount(); ++j)
                if (Texto(listaNueva.Child(j), {"PlayerID"}) == id && Texto(listaNueva.Child(j), {"PlayerForm"}) != forma)
                    return true;
        }
    } catch (...) {
    }
    return false;
}

void TFConexion::BajarJugadoresRivales()
{
    const QString club = IdClub();
    try {
        for (const QString& id : EquiposLiga()) {
            if (id.isEmpty() || id == club)
                continue;
            const QString carpeta = CarpetaEquipo(IdDescarga(id));
            const QString jugadores = carpeta + QStringLiteral("/players.xml");
            const QString anteriores = carpeta + QStringLiteral("/playersOld.xml");
            // The stored squad becomes the previous one when the new one
            // brings other figures: a repeat keeps the previous squad.
            if (!DescargarFicheroConexion(Peticion::PlayersEquipo + id, jugadores,
                                          id + QLatin1Char(' ') + TextoConexion("MessagePlayers"),
                                          GuardarDocumentoComparado(jugadores, anteriores)))
                continue;
            // A copy that cannot be written is made by the next download,
            // which compares the same two squads; the other clubs follow.
            try {
                if (CambioFormaRivales(anteriores, jugadores))
                    CopiarArchivo(anteriores, carpeta + QStringLiteral("/players-1.xml"));
            } catch (const Exception& e) {
                Error(QStringLiteral("Error. BajarJugadoresRivales. ") + e.Message());
            }
        }
    } catch (...) {
        Error(QStringLiteral("Error. BajarJugadoresRivales. ") + MensajeExcepcionActual());
    }
    try {
        // The next opponent is today's: while weeks wait, the list in place
        // is the oldest waiting week's.
        XmlDocument lista;
        lista.LoadFromFile(RutaPartido::PartidosDeHoy(CarpetaPrograma, IdDescarga(club)));
        const XmlNode partidos = lista.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
        QString rival;
        bool hallado = false;
        for (int i = 0; i < partidos.ChildCount() && !hallado; ++i) {
            const XmlNode partido = partidos.Child(i);
            if (Texto(partido, {"Status"}) != QLatin1String("UPCOMING") || Texto(partido, {"MatchType"}) == QLatin1String("1"))
                continue;
            hallado = true;
            rival = Texto(partido, {"HomeTeam", "HomeTeamID"});
            if (rival == club || rival.isEmpty())
                rival = Texto(partido, {"AwayTeam", "AwayTeamID"});
        }
        if (hallado && !rival.isEmpty()) {
            IdDescarga(rival);
            const QString prefijo = rival + QLatin1Char(' ');
            DescargarFicheroConexion(Peticion::PlayersEquipo + rival, CarpetaPrograma + Ruta::NextRivalPlayers,
                                     prefijo + TextoConexion("MessageNextRivalPlayers", QStringLiteral("Next rival players")));
            DescargarFicheroConexion(Peticion::TeamDetailsRival + rival, CarpetaPrograma + Ruta::NextRivalDetails,
                                     prefijo + TextoConexion("MessageNextRivalDetails", QStringLiteral("Next rival details")));
            DescargarFicheroConexion(Peticion::Matches + rival, CarpetaPrograma + Ruta::NextRivalMatches,
                                     prefijo + TextoConexion("MessageNextRivalMatches", QStringLiteral("Next rival matches")));
            QStringList jugados;
            try {
                XmlDocument suyos;
                suyos.LoadFromFile(CarpetaPrograma + Ruta::NextRivalMatches);
                const XmlNode lista2 = suyos.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
                for (int i = lista2.ChildCount() - 1; i >= 0 && jugados.size() < 2; --i)
                    if (Texto(lista2.Child(i), {"Status"}) == QLatin1String("FINISHED"))
                        jugados << Texto(lista2.Child(i), {"MatchID"});
            } catch (...) {
            }
            const QLatin1StringView destinos[] = {Ruta::NextRivalMatch1Lineup, Ruta::NextRivalMatch2Lineup};
            const char* claves[] = {"MessageNextRivalMatch1", "MessageNextRivalMatch2"};
            const QString defectos[] = {QStringLiteral("Next rival match1"), QStringLiteral("Next rival match2")};
            for (int i = 0; i < int(jugados.size()); ++i)
                DescargarFicheroConexion(Peticion::MatchLineup16 + IdDescarga(jugados[i]) + Peticion::EquipoID + rival,
                                         CarpetaPrograma + destinos[i], prefijo + TextoConexion(claves[i], defectos[i]));
        }
    } catch (...) {
        Error(QStringLiteral("Error. BajarJugadoresRivales. ") + MensajeExcepcionActual());
    }
    if (FLiga)
        FLiga->CompletarRivDatosGenerales();
}

void TFConexion::BajarPartidosRivales()
{
    if (!FPartidos)
        return;
    // The ids first: each name refresh saves the table during the loop.
    const TIxoStringGrid& rivales = FPartidos->IxoStringGridRivales;
    QStringList ids;
    for (int fila = 0; fila < rivales.RowCount(); ++fila)
        if (!rivales.Cells(ColRivales::Equipo, fila).isEmpty() && SeDescarga(rivales, fila))
            ids << rivales.Cells(ColRivales::Equipo, fila);
    for (const QString& id : ids) {
        // Each club's matches are a step of their own, saved when it ends: a
        // stopped download ends between two clubs.
        if (detenerDescarga_)
            break;
        BajarPartidos(id, false);
        FPartidos->NombreRival(id);
    }
    FPartidos->EditRivalID->clear();
}

void TFConexion::BajarLigaRivales()
{
    const QString carpeta = CarpetaPrograma + Ruta::XmlMatchesLeague;
    QDir().mkpath(carpeta);
    if (!FPartidos)
        return;
    const TIxoStringGrid& rivales = FPartidos->IxoStringGridRivales;
    QSet<QString> series;
    // The last row is the spare row.
    for (int fila = 0; fila < rivales.RowCount() - 1; ++fila)
        if (!rivales.Cells(ColRivales::Equipo, fila).isEmpty() && SeDescarga(rivales, fila))
            BajarLigaRiv(rivales.Cells(ColRivales::Equipo, fila), series);
    // The folder keeps the series of the followed opponents only: a series
    // none of them plays in any more goes, one whose answer failed stays as
    // stored. A stopped step has not met every opponent and removes nothing.
    if (detenerDescarga_)
        return;
    try {
        QDir dir(carpeta);
        for (const QString& archivo : dir.entryList(QDir::Files | QDir::Hidden))
            if (!series.contains(archivo.section(QLatin1Char('_'), 0, 0)))
                dir.remove(archivo);
    } catch (...) {
    }
}
