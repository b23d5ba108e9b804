/*
 * Fills the position and star rating columns of a players grid from a team's two latest finished
 * matches. The team's match list is read first and reduced to finished match ids, newest first.
 * Each chosen match then has its stored lineup document read, and its entries are matched to grid
 * rows by player id. The rows must therefore hold their ids beforehand, and a player in neither
 * lineup keeps what his cells had.
 */
#include "UltimosPartidos.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace {

constexpr int kColumnaId = 46;
constexpr int kColumnaPosicion = 14;
constexpr int kColumnaEstrellas = 15;

QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

void AplicarAlineacion(const QString& carpeta, const QString& equipo, const QString& partido, TIxoStringGrid& grid)
{
    // The id becomes part of a file name, so anything but a number is turned away before the path
    // is built.
    if (!EsIdNumerico(partido))
        return;
    try {
        XmlDocument documento;
        documento.LoadFromFile(carpeta + QStringLiteral("data/Xml/") + equipo + QStringLiteral("/Matches/Lineup/")
                               + partido + QLatin1Char('_') + equipo + QStringLiteral(".xml"));
        const XmlNode alineacion =
            documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("Lineup"));
        for (int i = 0; i < alineacion.ChildCount(); ++i) {
            const XmlNode entrada = alineacion.Child(i);
            const QString rol = Hijo(entrada, "RoleID");
            // 999 lies outside both accepted ranges, so a role that yields it is skipped: 11 and
            // 100 pass, 12 and 114 do not.
            const int numero = EnteroDeTexto(rol, 999);
            if (!((numero >= 0 && numero <= 11) || (numero >= 100 && numero <= 113)))
                continue;
            const QString jugador = Hijo(entrada, "PlayerID");
            if (jugador.isEmpty())
                continue;
            // Row 0 holds the headers. A lineup player without a row in the grid is passed over.
            for (int fila = 1; fila < grid.RowCount(); ++fila) {
                if (grid.Cells(kColumnaId, fila) != jugador)
                    continue;
                grid.SetCells(kColumnaPosicion, fila, AbreviaturaPosicion(rol, Hijo(entrada, "Behaviour")));
                grid.SetCells(kColumnaEstrellas, fila, Hijo(entrada, "RatingStars"));
                break;
            }
        }
    } catch (...) {
        // What was written stays; the other match is still applied.
    }
}

} // namespace

QStringList PartidosTerminadosRecientes(const QString& archivoLista)
{
    if (!QFile::exists(archivoLista))
        return {};
    struct Partido {
        QString id;
        QString fecha;
        QString estado;
    };
    std::vector<Partido> partidos;
    try {
        XmlDocument documento;
        documento.LoadFromFile(archivoLista);
        const XmlNode nodos = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
        // The count is taken before the filter below, so a list with a single entry gives no
        // result.
        if (nodos.ChildCount() < 2)
            return {};
        for (int i = 0; i < nodos.ChildCount(); ++i) {
            const XmlNode partido = nodos.Child(i);
            if (Hijo(partido, "SourceSystem").toLower() == QLatin1String("htointegrated"))
                continue;
            partidos.push_back({Hijo(partido, "MatchID"), Hijo(partido, "MatchDate").left(10), Hijo(partido, "Status")});
        }
    } catch (...) {
        return {};
    }
    // Dates are cut to the day and compared as text. With A on day 1 and B and C both on day 4,
    // the stable sort keeps A, B, C, and the backward walk below returns C, B, A: on equal days
    // the later entry in the document counts as newer.
    std::stable_sort(partidos.begin(), partidos.end(),
                     [](const Partido& a, const Partido& b) { return a.fecha < b.fecha; });
    QStringList terminados;
    for (auto it = partidos.rbegin(); it != partidos.rend(); ++it)
        if (it->estado == QLatin1String("FINISHED"))
            terminados << it->id;
    return terminados;
}

void AplicarUltimosPartidos(const QString& carpeta, const QString& equipo, TIxoStringGrid& grid)
{
    if (!EsIdNumerico(equipo))
        return;
    const QStringList terminados =
        PartidosTerminadosRecientes(carpeta + QStringLiteral("data/Xml/") + equipo + QStringLiteral("/matches.xml"));
    // The older first, so that a player of both shows the newer match.
    if (terminados.size() > 1)
        AplicarAlineacion(carpeta, equipo, terminados[1], grid);
    if (!terminados.isEmpty())
        AplicarAlineacion(carpeta, equipo, terminados[0], grid);
}
