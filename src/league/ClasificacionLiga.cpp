/*
 * Reads league XML documents, counts their results into tables and forecasts, and writes such
 * documents back. The readers keep most figures as texts; the counting functions turn them into
 * numbers and match teams by id, and the row builders format totals into FilaLiga cells that can
 * be read back as numbers. Two rules hold it together: an empty home-goals text means a match not
 * yet played, and a match's place in the list decides its round, four to a round, and its
 * forecast. The functions share no changing state.
 */
#include "ClasificacionLiga.h"

#include "foundation/FicheroXmlPropio.h"
#include "foundation/TemporadaDocumento.h"
#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <numeric>

// Pairs of 1-based team slots, four to a round, indexed by match number minus one. Round r comes
// back as round 15 - r with the sides swapped: {1, 2} opens round 1 and {2, 1} opens round 14. A
// changed pair therefore needs its mirror changed too, or two teams no longer meet once at each
// ground.
const std::array<ParSerie, kPartidosSerie> EmparejamientoPropio = {{
    {1, 2}, {3, 4}, {5, 6}, {7, 8}, // 1
    {4, 1}, {6, 3}, {2, 7}, {8, 5}, // 2
    {1, 8}, {3, 5}, {4, 2}, {7, 6}, // 3
    {6, 1}, {5, 7}, {2, 3}, {8, 4}, // 4
    {1, 7}, {4, 5}, {3, 8}, {2, 6}, // 5
    {5, 1}, {6, 4}, {7, 3}, {8, 2}, // 6
    {1, 3}, {2, 5}, {4, 7}, {6, 8}, // 7
    {3, 1}, {5, 2}, {7, 4}, {8, 6}, // 8
    {1, 5}, {4, 6}, {3, 7}, {2, 8}, // 9
    {7, 1}, {5, 4}, {8, 3}, {6, 2}, // 10
    {1, 6}, {7, 5}, {3, 2}, {4, 8}, // 11
    {8, 1}, {5, 3}, {2, 4}, {6, 7}, // 12
    {1, 4}, {3, 6}, {7, 2}, {5, 8}, // 13
    {2, 1}, {4, 3}, {6, 5}, {8, 7}, // 14
}};

namespace {

QString Texto(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// Whole number of a result; raises EConvertError for anything else.
int Goles(const QString& texto)
{
    return EnteroDeTexto(texto.trimmed());
}

// The lenient twin of Goles: a text that is no number counts as 0 instead of raising, so one bad
// figure does not stop ContarLocalVisitante.
int GolesOCero(const QString& texto)
{
    return EnteroDeTexto(texto.trimmed(), 0);
}

// The figures of a league document are bounded where they are read: a
// match's goals to 999, a team's season totals to 99 999. The tables and
// the forecast add them up in int, so a document beyond these bounds (an
// absurd figure) is refused with its own error rather than overflowing.
// A text that is not a number is left to the readers, as before.
constexpr qint64 kGolesMaximos = 999;
// Within these bounds the sums stay far below the range of int: 56 matches at 999 goals a side add
// up to 111 888.
constexpr qint64 kTotalMaximo = 99'999;

// Refuses a negative figure or one above the maximum; the maximum itself passes. The error quotes
// at most 24 characters of the text, so a huge value cannot flood the message.
void ComprobarCifra(const QString& texto, qint64 maximo, const char* elemento, const QString& ruta)
{
    bool numero = false;
    const qint64 valor = BorrarEspacios(texto).toLongLong(&numero);
    if (numero && (valor < 0 || valor > maximo))
        throw EDocumentoLiga(QStringLiteral("The league document %1 holds a %2 out of range (%3).")
                                 .arg(QFileInfo(ruta).fileName(), QLatin1String(elemento), texto.left(24)));
}

// An empty id matches nothing, not even another empty id. Without this, a match lacking its team
// ids would be credited to a team that has none.
bool MismoEquipo(const QString& id, const QString& otro)
{
    return !id.isEmpty() && id == otro;
}

} // namespace

// The program's own exceptions carry their text as a QString in Message(), so they are tried
// first; for any other exception what() is read as UTF-8.
QString MotivoError(const std::exception& e)
{
    if (const auto* propia = dynamic_cast<const Exception*>(&e))
        return propia->Message();
    return QString::fromUtf8(e.what());
}

// Takes the first eight Team entries in document order and raises EDocumentoLiga when there is
// none. Fewer than eight is no error here, so code that needs the full league checks the size
// itself, as TablaTerminada and TablaDeResultados do.
DetallesSerie LeerDetallesSerie(const QString& ruta)
{
    XmlDocument documento;
    documento.LoadFromFile(ruta);
    const XmlNode raiz = documento.DocumentElement();
    DetallesSerie detalles;
    detalles.LeagueLevelUnitID = Texto(raiz, "LeagueLevelUnitID");
    detalles.LeagueName = Texto(raiz, "LeagueName");
    detalles.LeagueLevelUnitName = Texto(raiz, "LeagueLevelUnitName");
    detalles.LeagueLevel = Texto(raiz, "LeagueLevel");
    detalles.MaxLevel = Texto(raiz, "MaxLevel");
    detalles.FetchedDate = Texto(raiz, "FetchedDate");
    for (int i = 0; i < raiz.ChildCount() && int(detalles.Equipos.size()) < kEquiposSerie; ++i) {
        const XmlNode equipo = raiz.Child(i);
        if (equipo.NodeName() != QLatin1String("Team"))
            continue;
        // An empty entry (no id, no name) is no team: the document then
        // lists fewer than eight, and says so, instead of a blank row.
        if (Texto(equipo, "TeamID").trimmed().isEmpty() && Texto(equipo, "TeamName").trimmed().isEmpty())
            continue;
        // The check runs before the team is stored, so a figure out of range refuses the whole
        // document instead of dropping one team.
        for (const char* cifra : {"Matches", "GoalsFor", "GoalsAgainst", "Points"})
            ComprobarCifra(Texto(equipo, cifra), kTotalMaximo, cifra, ruta);
        detalles.Equipos.push_back({Texto(equipo, "Position"), Texto(equipo, "TeamName"), Texto(equipo, "TeamID"),
                                    Texto(equipo, "Matches"), Texto(equipo, "GoalsFor"), Texto(equipo, "GoalsAgainst"),
                                    Texto(equipo, "Points"), Texto(equipo, "Won"), Texto(equipo, "Draws"), Texto(equipo, "Lost")});
    }
    if (detalles.Equipos.empty())
        throw EDocumentoLiga(QStringLiteral("No team in the league details: ") + ruta);
    return detalles;
}

CalendarioSerie LeerCalendarioSerie(const QString& ruta)
{
    XmlDocument documento;
    documento.LoadFromFile(ruta);
    return CalendarioDeDocumento(documento, ruta);
}

// Keeps at most 56 Match entries in document order. That order matters later: CalcularEvolucion
// takes the rounds from it, and forecast k belongs to entry k.
CalendarioSerie CalendarioDeDocumento(const XmlDocument& documento, const QString& ruta)
{
    const XmlNode raiz = documento.DocumentElement();
    CalendarioSerie calendario;
    calendario.LeagueLevelUnitID = Texto(raiz, "LeagueLevelUnitID");
    calendario.LeagueLevelUnitName = Texto(raiz, "LeagueLevelUnitName");
    calendario.Season = Texto(raiz, "Season");
    // A season that can be read is stored as a plain number; when TemporadaDeTexto gives a
    // negative value the document's text stays as it was.
    if (const int temporada = TemporadaDeTexto(calendario.Season); temporada >= 0)
        calendario.Season = QString::number(temporada);
    // Counts every child of the root, the header elements included and not only the matches;
    // CalendarioInservible tests this figure.
    calendario.Hijos = raiz.ChildCount();
    for (int i = 0; i < raiz.ChildCount() && int(calendario.Partidos.size()) < kPartidosSerie; ++i) {
        const XmlNode partido = raiz.Child(i);
        if (partido.NodeName() != QLatin1String("Match"))
            continue;
        const XmlNode local = partido.Child(QStringLiteral("HomeTeam"));
        const XmlNode visitante = partido.Child(QStringLiteral("AwayTeam"));
        ComprobarCifra(Texto(partido, "HomeGoals"), kGolesMaximos, "HomeGoals", ruta);
        ComprobarCifra(Texto(partido, "AwayGoals"), kGolesMaximos, "AwayGoals", ruta);
        calendario.Partidos.push_back({Texto(partido, "MatchID"), Texto(partido, "MatchDate"),
                                       Texto(partido, "MatchRound"), Texto(local, "HomeTeamID"),
                                       Texto(local, "HomeTeamName"), Texto(visitante, "AwayTeamID"),
                                       Texto(visitante, "AwayTeamName"), Texto(partido, "HomeGoals"),
                                       Texto(partido, "AwayGoals")});
    }
    // A document without matches is still accepted when it has a Season element, so callers can
    // receive an empty Partidos.
    if (calendario.Partidos.empty() && !raiz.HasChild(QStringLiteral("Season")))
        throw EDocumentoLiga(QStringLiteral("Not a league fixtures document: ") + ruta);
    return calendario;
}

// Rejects a calendar whose first match has home goals but no date, or whose root has fewer than
// ten children. A calendar fresh from EscribirCalendarioPropio has no dates either, but it passes
// because its matches hold no goals yet.
bool CalendarioInservible(const CalendarioSerie& calendario)
{
    if (!calendario.Partidos.empty()) {
        const PartidoSerie& primero = calendario.Partidos.front();
        if (primero.MatchDate.isEmpty() && !primero.HomeGoals.isEmpty())
            return true;
    }
    return calendario.Hijos < 10;
}

QString NumeroLiga(const QString& numero, int corte)
{
    const QString texto = BorrarEspacios(numero);
    // Each character takes the place of two blanks, which keeps numbers of different length
    // aligned on the right. With corte 12, "7" gets 18 - 12 - 2 = 4 blanks, "45" gets 2 and "123"
    // none; a longer text is returned without padding.
    const qsizetype blancos = 18 - corte - 2 * texto.size();
    return blancos > 0 ? QString(blancos, QLatin1Char(' ')) + texto : texto;
}

QString NumeroLiga(int numero, int corte)
{
    return NumeroLiga(QString::number(numero), corte);
}

// A positive difference gets a '+', which ColorDiferenciaLiga looks for, and one blank less than a
// negative one of the same length: 5 becomes three blanks and "+5", -5 becomes four blanks and
// "-5". Zero has no sign and gets six blanks.
QString DiferenciaLiga(int diferencia)
{
    return diferencia > 0 ? NumeroLiga(QLatin1Char('+') + QString::number(diferencia), 11)
                          : NumeroLiga(diferencia, 10);
}

// Undoes the padding of NumeroLiga so that a stored cell can be added to. An empty or unreadable
// cell gives 0.
int NumeroDeCelda(const QString& celda)
{
    return EnteroDeTexto(BorrarEspacios(celda), 0);
}

// Columns 3 to 5 are set to 0 and not taken from the document's Won, Draws and Lost;
// ResultadosSerie works those out separately, after checking them. Column 10 carries the team id,
// by which TablaPronostico finds the row.
FilaLiga FilaDetalles(const EquipoSerie& equipo)
{
    // The league table is stored: a figure of the document that is no whole
    // number is written as 0, never as its text.
    FilaLiga fila;
    fila[0] = QStringLiteral("  ") + QString::number(NumeroDeCelda(equipo.Position)) + QLatin1Char('.');
    fila[1] = equipo.TeamName;
    fila[2] = NumeroLiga(NumeroDeCelda(equipo.Matches), 10);
    fila[3] = fila[4] = fila[5] = NumeroLiga(0, 12);
    fila[6] = NumeroLiga(NumeroDeCelda(equipo.GoalsFor), 12);
    fila[7] = NumeroLiga(NumeroDeCelda(equipo.GoalsAgainst), 12);
    fila[8] = DiferenciaLiga(NumeroDeCelda(equipo.GoalsFor) - NumeroDeCelda(equipo.GoalsAgainst));
    fila[9] = NumeroLiga(NumeroDeCelda(equipo.Points), 10);
    fila[10] = equipo.TeamID;
    return fila;
}

// Counts per id, in the order of ids, over the matches that have both goals. A match without them
// is skipped and the count goes on, while a goals text that is no whole number raises
// EConvertError to the caller.
std::vector<GanadosEmpatadosPerdidos> ContarResultados(const std::vector<QString>& ids,
                                                       const CalendarioSerie& calendario)
{
    std::vector<GanadosEmpatadosPerdidos> cuentas(ids.size());
    const auto sumar = [](GanadosEmpatadosPerdidos& c, int propios, int ajenos) {
        if (propios > ajenos)
            ++c.Ganados;
        else if (propios == ajenos)
            ++c.Empatados;
        else
            ++c.Perdidos;
    };
    for (const PartidoSerie& partido : calendario.Partidos) {
        if (partido.HomeGoals.isEmpty() || partido.AwayGoals.isEmpty())
            continue;
        const int local = Goles(partido.HomeGoals);
        const int visitante = Goles(partido.AwayGoals);
        // The home and away sides are searched in separate loops because each stops at its first
        // hit, so a repeated id credits only its first row.
        for (size_t r = 0; r < ids.size(); ++r) {
            if (MismoEquipo(ids[r], partido.HomeTeamID)) {
                sumar(cuentas[r], local, visitante);
                break;
            }
        }
        for (size_t r = 0; r < ids.size(); ++r) {
            if (MismoEquipo(ids[r], partido.AwayTeamID)) {
                sumar(cuentas[r], visitante, local);
                break;
            }
        }
    }
    return cuentas;
}

// Gives each team's wins, draws and losses only when they agree with its matches and points in the
// details. The count from the fixtures is tried first, then the document's own three figures; if
// neither agrees, the entry stays empty. The calendar may be null.
std::vector<std::optional<GanadosEmpatadosPerdidos>> ResultadosSerie(const DetallesSerie& detalles,
                                                                     const CalendarioSerie* calendario)
{
    std::vector<QString> ids;
    for (const EquipoSerie& equipo : detalles.Equipos)
        ids.push_back(equipo.TeamID);
    std::vector<GanadosEmpatadosPerdidos> contados;
    if (calendario) {
        try {
            contados = ContarResultados(ids, *calendario);
        } catch (const EConvertError&) {
            // One unreadable result discards the counts of all teams, as they may be half done.
            // The size test below then sends each team to its own figures.
            contados.clear();
        }
    }
    std::vector<std::optional<GanadosEmpatadosPerdidos>> resultado(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const EquipoSerie& equipo = detalles.Equipos[i];
        // An unreadable figure becomes -1, which no count from the fixtures can equal, so such a
        // team is not matched by accident.
        const int jugados = EnteroDeTexto(BorrarEspacios(equipo.Matches), -1);
        const int puntos = EnteroDeTexto(BorrarEspacios(equipo.Points), -1);
        // For 5 matches and 10 points, 3 wins, 1 draw and 1 loss fit: 3 + 1 + 1 = 5 and 3 * 3 + 1
        // = 10. Fixtures one result behind, say 3, 1 and 0, add up to 4 matches and are refused.
        const auto acorde = [&](const GanadosEmpatadosPerdidos& c) {
            return c.Ganados + c.Empatados + c.Perdidos == jugados && 3 * c.Ganados + c.Empatados == puntos;
        };
        if (i < contados.size() && acorde(contados[i])) {
            resultado[i] = contados[i];
            continue;
        }
        const GanadosEmpatadosPerdidos propios{EnteroDeTexto(BorrarEspacios(equipo.Won), -1),
                                               EnteroDeTexto(BorrarEspacios(equipo.Draws), -1),
                                               EnteroDeTexto(BorrarEspacios(equipo.Lost), -1)};
        // The sign tests keep the -1 of an unreadable figure from entering the sums as if it were
        // a count.
        if (propios.Ganados >= 0 && propios.Empatados >= 0 && propios.Perdidos >= 0 && acorde(propios))
            resultado[i] = propios;
    }
    return resultado;
}

// Fills one home and one away total per id, both vectors emptied first and left in the order of
// ids. Unlike ContarResultados, it adds to every row that has the id and takes unreadable goals as
// 0.
void ContarLocalVisitante(const std::vector<QString>& ids, const CalendarioSerie& calendario,
                          std::vector<TotalesSerie>& local, std::vector<TotalesSerie>& visitante)
{
    local.assign(ids.size(), {});
    visitante.assign(ids.size(), {});
    const auto sumar = [](TotalesSerie& t, int propios, int ajenos) {
        ++t.Jugados;
        t.Favor += propios;
        t.Contra += ajenos;
        if (propios > ajenos) {
            ++t.Ganados;
            t.Puntos += 3;
        } else if (propios == ajenos) {
            ++t.Empatados;
            t.Puntos += 1;
        } else {
            ++t.Perdidos;
        }
    };
    for (const PartidoSerie& partido : calendario.Partidos) {
        // The count ends at the first match without home goals, so a result listed after a gap is
        // not included.
        if (partido.HomeGoals.isEmpty())
            break;
        const int golesLocal = GolesOCero(partido.HomeGoals);
        const int golesVisitante = GolesOCero(partido.AwayGoals);
        for (size_t r = 0; r < ids.size(); ++r) {
            if (MismoEquipo(ids[r], partido.HomeTeamID))
                sumar(local[r], golesLocal, golesVisitante);
            if (MismoEquipo(ids[r], partido.AwayTeamID))
                sumar(visitante[r], golesVisitante, golesLocal);
        }
    }
}

// Uses the same columns as FilaDetalles. The position is the text from the details, not a rank
// worked out from these totals.
FilaLiga FilaTotales(const EquipoSerie& equipo, const TotalesSerie& t)
{
    FilaLiga fila;
    fila[0] = QStringLiteral("  ") + equipo.Position + QLatin1Char('.');
    fila[1] = equipo.TeamName;
    fila[2] = NumeroLiga(t.Jugados, 10);
    fila[3] = NumeroLiga(t.Ganados, 12);
    fila[4] = NumeroLiga(t.Empatados, 12);
    fila[5] = NumeroLiga(t.Perdidos, 12);
    fila[6] = NumeroLiga(t.Favor, 12);
    fila[7] = NumeroLiga(t.Contra, 12);
    fila[8] = DiferenciaLiga(t.Favor - t.Contra);
    fila[9] = NumeroLiga(t.Puntos, 10);
    fila[10] = equipo.TeamID;
    return fila;
}

// Replays the season round by round and records, for each id, its points so far and its rank value
// after every round. Jornadas is the number of rounds recorded, and each team's two lists have
// that length.
EvolucionSerie CalcularEvolucion(const std::vector<QString>& ids, const CalendarioSerie& calendario)
{
    EvolucionSerie evolucion;
    const size_t n = ids.size();
    evolucion.Puntos.assign(n, {});
    evolucion.Valores.assign(n, {});
    struct Totales {
        int puntos = 0;
        int diferencia = 0;
        int favor = 0;
    };
    std::vector<Totales> totales(n);
    try {
        for (int s = 1; s <= kJornadasSerie; ++s) {
            // A round counts as played when its last match has home goals: round 3 needs 12
            // matches and a result at index 11. If an earlier match of that round has no result,
            // Goles raises and the replay ends there as incomplete.
            if (int(calendario.Partidos.size()) < 4 * s || calendario.Partidos[size_t(4 * s - 1)].HomeGoals.isEmpty())
                break;
            // The round's four matches are added to the totals so far.
            std::vector<Totales> nuevos = totales;
            for (int k = 4 * s - 4; k < 4 * s; ++k) {
                const PartidoSerie& partido = calendario.Partidos[size_t(k)];
                for (size_t r = 0; r < n; ++r) {
                    const bool enCasa = MismoEquipo(ids[r], partido.HomeTeamID);
                    const bool fuera = MismoEquipo(ids[r], partido.AwayTeamID);
                    if (!enCasa && !fuera)
                        continue;
                    const int local = Goles(partido.HomeGoals);
                    const int visitante = Goles(partido.AwayGoals);
                    const int propios = enCasa ? local : visitante;
                    const int ajenos = enCasa ? visitante : local;
                    nuevos[r].puntos += propios > ajenos ? 3 : propios == ajenos ? 1 : 0;
                    nuevos[r].diferencia += propios - ajenos;
                    nuevos[r].favor += propios;
                }
            }
            // The totals are replaced only after all four matches were read, and the lists grow
            // after that. An exception in mid-round thus leaves the earlier rounds whole.
            totales = nuevos;
            std::vector<size_t> orden(n);
            std::iota(orden.begin(), orden.end(), size_t(0));
            // Ranks by points, then goal difference, then goals scored. The sort is stable, so
            // teams equal in all three keep the order of ids.
            std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) {
                if (totales[a].puntos != totales[b].puntos)
                    return totales[a].puntos > totales[b].puntos;
                if (totales[a].diferencia != totales[b].diferencia)
                    return totales[a].diferencia > totales[b].diferencia;
                return totales[a].favor > totales[b].favor;
            });
            for (size_t puesto = 0; puesto < n; ++puesto) {
                // Stores the rank upside down, so a higher value is a better place: index 0 gives
                // 8, and index 7 gives 1. TablaDeResultados turns it back into a position.
                evolucion.Valores[orden[puesto]].push_back(kEquiposSerie - int(puesto));
            }
            for (size_t r = 0; r < n; ++r)
                evolucion.Puntos[r].push_back(totales[r].puntos);
            evolucion.Jornadas = s;
        }
    } catch (const EConvertError&) {
        // The rounds recorded before the bad figure stay in the result; the flag tells callers
        // that the replay stopped on an error and not on an unplayed round.
        evolucion.Completa = false;
    }
    return evolucion;
}

// Needs exactly 56 matches, each with both goals. Goals made only of blanks count as missing here,
// and whether the texts are numbers is not tested.
bool CalendarioTerminado(const CalendarioSerie& calendario)
{
    if (int(calendario.Partidos.size()) != kPartidosSerie)
        return false;
    return std::all_of(calendario.Partidos.begin(), calendario.Partidos.end(), [](const PartidoSerie& partido) {
        return !partido.HomeGoals.trimmed().isEmpty() && !partido.AwayGoals.trimmed().isEmpty();
    });
}

bool TablaTerminada(const DetallesSerie& detalles)
{
    // The size is tested first because all_of is true for an empty list, which would otherwise
    // pass as a finished table.
    return int(detalles.Equipos.size()) == kEquiposSerie
           && std::all_of(detalles.Equipos.begin(), detalles.Equipos.end(), [](const EquipoSerie& equipo) {
                  return EnteroDeTexto(BorrarEspacios(equipo.Matches), -1) == kJornadasSerie;
              });
}

// Builds the final table from the results alone and returns it in rank order, or nothing when the
// calendar is unfinished or does not fit the details' eight teams. Names and ids come from the
// details; positions and figures are recalculated.
std::optional<std::vector<EquipoSerie>> TablaDeResultados(const DetallesSerie& detalles,
                                                          const CalendarioSerie& calendario)
{
    if (int(detalles.Equipos.size()) != kEquiposSerie || !CalendarioTerminado(calendario))
        return std::nullopt;
    std::vector<QString> ids;
    for (const EquipoSerie& equipo : detalles.Equipos)
        ids.push_back(equipo.TeamID);
    // Every match between two of the details' teams, each team in fourteen.
    for (const PartidoSerie& partido : calendario.Partidos)
        for (const QString& id : {partido.HomeTeamID, partido.AwayTeamID})
            if (std::none_of(ids.begin(), ids.end(), [&](const QString& otro) { return MismoEquipo(otro, id); }))
                return std::nullopt;
    std::vector<TotalesSerie> local;
    std::vector<TotalesSerie> visitante;
    ContarLocalVisitante(ids, calendario, local, visitante);
    const EvolucionSerie evolucion = CalcularEvolucion(ids, calendario);
    // This also guards the totals counted above: ContarLocalVisitante takes unreadable goals as 0,
    // but the same text makes the replay incomplete, so such totals do not reach the table.
    if (!evolucion.Completa || evolucion.Jornadas != kJornadasSerie)
        return std::nullopt;
    std::vector<EquipoSerie> tabla(ids.size());
    for (size_t r = 0; r < ids.size(); ++r) {
        // The 56 matches offer 112 places, 14 for each of eight teams. The total alone does not
        // show that they are evenly shared, so each team is tested.
        if (local[r].Jugados + visitante[r].Jugados != kJornadasSerie)
            return std::nullopt;
        // The rank value of the last round: 8 for the leader down to 1.
        const int puesto = kEquiposSerie + 1 - evolucion.Valores[r].back();
        EquipoSerie equipo = detalles.Equipos[r];
        equipo.Position = QString::number(puesto);
        equipo.Matches = QString::number(kJornadasSerie);
        equipo.GoalsFor = QString::number(local[r].Favor + visitante[r].Favor);
        equipo.GoalsAgainst = QString::number(local[r].Contra + visitante[r].Contra);
        equipo.Points = QString::number(local[r].Puntos + visitante[r].Puntos);
        equipo.Won = QString::number(local[r].Ganados + visitante[r].Ganados);
        equipo.Draws = QString::number(local[r].Empatados + visitante[r].Empatados);
        equipo.Lost = QString::number(local[r].Perdidos + visitante[r].Perdidos);
        // The ranking gives every team a different position from 1 to 8, so each slot of the table
        // is filled exactly once.
        tabla[size_t(puesto - 1)] = equipo;
    }
    return tabla;
}

// Changes only the document in memory; saving it is left to the caller. Elements that an entry
// lacks are not added.
void EscribirTablaDetalles(XmlDocument& documento, const std::vector<EquipoSerie>& tabla, int ronda)
{
    XmlNode raiz = documento.DocumentElement();
    // The entries are collected before any is moved, since moving a child would shift the indexes
    // of the loop over the root.
    std::vector<XmlNode> equipos;
    for (int i = 0; i < raiz.ChildCount(); ++i)
        if (raiz.Child(i).NodeName() == QLatin1String("Team"))
            equipos.push_back(raiz.Child(i));
    const auto poner = [](const XmlNode& nodo, const char* nombre, const QString& texto) {
        if (nodo.HasChild(QLatin1String(nombre)))
            nodo.Child(QLatin1String(nombre)).SetText(texto);
    };
    poner(raiz, "CurrentMatchRound", QString::number(ronda));
    // Each team's entry moves to the end in the table's order, so the teams
    // stand as the table ranks them, where the game lists them.
    for (const EquipoSerie& fila : tabla) {
        const auto equipo = std::find_if(equipos.begin(), equipos.end(), [&](const XmlNode& nodo) {
            return MismoEquipo(fila.TeamID, Texto(nodo, "TeamID"));
        });
        if (equipo == equipos.end())
            continue;
        // append_move takes the node out of its place and puts it last, so going through the table
        // from the leader down leaves the entries in rank order. The node stays valid and its
        // figures can be set afterwards.
        raiz.Nodo().append_move(equipo->Nodo());
        poner(*equipo, "Position", fila.Position);
        poner(*equipo, "Matches", fila.Matches);
        poner(*equipo, "GoalsFor", fila.GoalsFor);
        poner(*equipo, "GoalsAgainst", fila.GoalsAgainst);
        poner(*equipo, "Points", fila.Points);
        poner(*equipo, "Won", fila.Won);
        poner(*equipo, "Draws", fila.Draws);
        poner(*equipo, "Lost", fila.Lost);
    }
}

// Writes a full calendar of 56 matches, placing the teams in the slots of EmparejamientoPropio by
// their order in the details. The goals elements are left out, so every match reads as not yet
// played.
void EscribirCalendarioPropio(const QString& ruta, const QString& idSerie, const QString& nombreSerie,
                              const QString& temporada, const DetallesSerie& detalles)
{
    XmlDocument documento;
    CabeceraFicheroXml(documento, QStringLiteral("leaguefixtures"));
    XmlNode raiz = documento.DocumentElement();
    raiz.AddChild(QStringLiteral("LeagueLevelUnitID")).SetText(idSerie);
    raiz.AddChild(QStringLiteral("LeagueLevelUnitName")).SetText(nombreSerie);
    raiz.AddChild(QStringLiteral("Season")).SetText(temporada);
    // Slots start at 1 and the vector at 0. A slot beyond the teams listed gives an empty team, so
    // its matches are still written, with blank id and name.
    const auto equipo = [&](int hueco) {
        return size_t(hueco) <= detalles.Equipos.size() ? detalles.Equipos[size_t(hueco - 1)] : EquipoSerie{};
    };
    for (int k = 1; k <= kPartidosSerie; ++k) {
        const ParSerie par = EmparejamientoPropio[size_t(k - 1)];
        XmlNode partido = raiz.AddChild(QStringLiteral("Match"));
        partido.AddChild(QStringLiteral("MatchID"));
        partido.AddChild(QStringLiteral("MatchDate"));
        // Whole division puts four matches in a round: k = 4 gives 3 / 4 + 1 = 1, k = 5 gives 2
        // and k = 56 gives 14.
        partido.AddChild(QStringLiteral("MatchRound")).SetText(QString::number((k - 1) / 4 + 1));
        XmlNode local = partido.AddChild(QStringLiteral("HomeTeam"));
        local.AddChild(QStringLiteral("HomeTeamID")).SetText(equipo(par.Local).TeamID);
        local.AddChild(QStringLiteral("HomeTeamName")).SetText(equipo(par.Local).TeamName);
        XmlNode visitante = partido.AddChild(QStringLiteral("AwayTeam"));
        visitante.AddChild(QStringLiteral("AwayTeamID")).SetText(equipo(par.Visitante).TeamID);
        visitante.AddChild(QStringLiteral("AwayTeamName")).SetText(equipo(par.Visitante).TeamName);
    }
    documento.SaveToFile(ruta);
}

// Copies the file under the first free name and leaves the original where it is. Returns the name
// used, or an empty text when there is no file, the copy fails or all 9999 names are taken.
QString GuardarCopiaDanada(const QString& ruta, const QString& copia)
{
    if (!QFileInfo::exists(ruta))
        return QString();
    const QFileInfo info(copia);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1; n <= 9999; ++n) {
        // The first try uses the given name, the next ones put a number before the extension:
        // after "b.dat" come "b2.dat" and "b3.dat".
        const QString nombre = n == 1 ? copia : base + QString::number(n) + extension;
        if (QFileInfo::exists(nombre))
            continue;
        return QFile::copy(ruta, nombre) ? nombre : QString();
    }
    return QString();
}

// Anything but exactly "1" or "2" becomes "X", an empty text included. Callers must therefore test
// for a missing forecast first, or it would count as a draw.
QString PronosticoNormalizado(const QString& texto)
{
    if (texto == QLatin1String("1") || texto == QLatin1String("2"))
        return texto;
    return QStringLiteral("X");
}

// The result as seen by the home team: 2 for a win, 1 for a draw, 0 for a defeat. On this scale
// the away team's result is 2 minus the home team's.
int ResultadoLocalPronostico(const QString& pronostico)
{
    const QString p = PronosticoNormalizado(pronostico);
    return p == QLatin1String("1") ? 2 : p == QLatin1String("2") ? 0 : 1;
}

// Gives the smallest score that fits the forecast: 1-0, 0-1 or 0-0.
void GolesPronostico(const QString& pronostico, QString& local, QString& visitante)
{
    const QString p = PronosticoNormalizado(pronostico);
    local = p == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    visitante = p == QLatin1String("2") ? QStringLiteral("1") : QStringLiteral("0");
}

// Adds one match to the cells of a row by reading each number back and padding it again with its
// column's width. A win on a row with 13 matches, 5 wins and 17 points gives 14, 6 and 20; the
// goal columns are not touched.
void SumarResultadoFila(FilaLiga& fila, int resultado)
{
    fila[2] = NumeroLiga(NumeroDeCelda(fila[2]) + 1, 10);
    const size_t col = resultado == 2 ? 3 : resultado == 1 ? 4 : 5;
    fila[col] = NumeroLiga(NumeroDeCelda(fila[col]) + 1, 12);
    if (resultado > 0)
        fila[9] = NumeroLiga(NumeroDeCelda(fila[9]) + (resultado == 2 ? 3 : 1), 10);
}

bool FilaCompleta(const FilaLiga& fila)
{
    return NumeroDeCelda(fila[2]) >= kJornadasSerie;
}

// Adds the forecasts of unplayed matches to a copy of the league table. Goals and difference are
// blanked, because a forecast gives only the outcome, and the rows keep their order: ranking them
// again is left to the caller.
std::vector<FilaLiga> TablaPronostico(const std::vector<FilaLiga>& tablaLiga, const CalendarioSerie& calendario,
                                      const std::array<QString, kPartidosSerie>& pronosticos)
{
    std::vector<FilaLiga> tabla = tablaLiga;
    for (FilaLiga& fila : tabla)
        fila[6] = fila[7] = fila[8] = QString();
    const auto filaDe = [&](const QString& id) -> FilaLiga* {
        for (FilaLiga& f : tabla)
            if (MismoEquipo(f[10], id))
                return &f;
        return nullptr;
    };
    for (size_t k = 0; k < calendario.Partidos.size() && k < size_t(kPartidosSerie); ++k) {
        const PartidoSerie& partido = calendario.Partidos[k];
        // A match with a result is left out because the league table is taken to include it
        // already; adding its forecast would count it twice.
        if (!partido.HomeGoals.isEmpty() || pronosticos[k].isEmpty())
            continue;
        FilaLiga* local = filaDe(partido.HomeTeamID);
        FilaLiga* visitante = filaDe(partido.AwayTeamID);
        // When either team already has 14 matches the forecast is dropped for both, so no row
        // reaches 15 and the two sides of a match are added together or not at all.
        if ((local && FilaCompleta(*local)) || (visitante && FilaCompleta(*visitante)))
            continue;
        const int resultado = ResultadoLocalPronostico(pronosticos[k]);
        if (local)
            SumarResultadoFila(*local, resultado);
        if (visitante)
            SumarResultadoFila(*visitante, 2 - resultado);
    }
    return tabla;
}

// Returns a copy in which the forecasts stand as real scores, so the functions that count results
// treat those matches as played. Existing results are kept, and matches without a forecast stay
// open.
CalendarioSerie CalendarioPronosticado(const CalendarioSerie& calendario,
                                       const std::array<QString, kPartidosSerie>& pronosticos)
{
    CalendarioSerie resultado = calendario;
    for (size_t k = 0; k < resultado.Partidos.size() && k < size_t(kPartidosSerie); ++k) {
        PartidoSerie& partido = resultado.Partidos[k];
        if (partido.HomeGoals.isEmpty() && !pronosticos[k].isEmpty())
            GolesPronostico(pronosticos[k], partido.HomeGoals, partido.AwayGoals);
    }
    return resultado;
}

namespace {

// Fills (or adds) a match's goals: an empty goals element is filled rather
// than followed by a second one that no reader would see.
void PonerGoles(XmlNode partido, const QString& local, const QString& visitante)
{
    const auto poner = [&](const QString& nombre, const QString& texto) {
        (partido.HasChild(nombre) ? partido.Child(nombre) : partido.AddChild(nombre)).SetText(texto);
    };
    poner(QStringLiteral("HomeGoals"), local);
    poner(QStringLiteral("AwayGoals"), visitante);
}

} // namespace

// Here n counts the Match elements from 1, passing over other children. Goals already present are
// overwritten, and an n beyond the last match changes nothing.
void PonerResultadoPronostico(XmlDocument& documento, int n, const QString& local, const QString& visitante)
{
    XmlNode raiz = documento.DocumentElement();
    int k = 0;
    for (int i = 0; i < raiz.ChildCount(); ++i) {
        XmlNode partido = raiz.Child(i);
        if (partido.NodeName() != QLatin1String("Match"))
            continue;
        if (++k == n) {
            PonerGoles(partido, local, visitante);
            return;
        }
    }
}

// Copies the calendar from origen to destino with the forecasts filled in as goals. It edits the
// loaded document, so elements it does not deal with are carried over.
void EscribirCalendarioPronostico(const QString& origen, const QString& destino,
                                  const std::array<QString, kPartidosSerie>& pronosticos)
{
    XmlDocument documento;
    documento.LoadFromFile(origen);
    XmlNode raiz = documento.DocumentElement();
    size_t k = 0;
    for (int i = 0; i < raiz.ChildCount() && k < size_t(kPartidosSerie); ++i) {
        XmlNode partido = raiz.Child(i);
        if (partido.NodeName() != QLatin1String("Match"))
            continue;
        if (partido.Child(QStringLiteral("HomeGoals")).Text().isEmpty() && !pronosticos[k].isEmpty()) {
            QString local;
            QString visitante;
            GolesPronostico(pronosticos[k], local, visitante);
            PonerGoles(partido, local, visitante);
        }
        // Advances for played matches too, so forecast k stays with the k-th Match element, the
        // same numbering that CalendarioDeDocumento gives its entries.
        ++k;
    }
    documento.SaveToFile(destino);
}

// Rows count from 1, and those without a case are white. At nivel 5 of 7, rows 5 and 6 are yellow
// and rows 7 and 8 red; at nivel 7 of 7 those four are white, but row 2 is green.
quint32 FondoFilaLiga(int fila, int nivel, int nivelMaximo)
{
    constexpr quint32 kBlanco = 0xFFFFFF;
    switch (fila) {
    case 1:
        return ColorVerdeClaro;
    case 2:
        return (nivel == 7 || nivel == 9 || nivel == 11 || nivel == 13) ? ColorVerdeClaro : kBlanco;
    case 5:
    case 6:
        return (nivel != nivelMaximo && nivel <= 5) ? ColorAmarilloClaro : kBlanco;
    case 7:
    case 8:
        return nivel == nivelMaximo ? kBlanco : ColorRojoClaro;
    default:
        return kBlanco;
    }
}

// Judges by the sign in the cell text that DiferenciaLiga wrote. A difference of zero has no sign
// and gives no colour, which leaves the choice to the caller.
std::optional<quint32> ColorDiferenciaLiga(const QString& texto)
{
    if (texto.contains(QLatin1Char('+')))
        return ColorVerdeOscuro;
    if (texto.contains(QLatin1Char('-')))
        return ColorRojoOscuro;
    return std::nullopt;
}
