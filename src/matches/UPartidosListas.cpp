// The Matches tab's match lists: a stored match becomes one row of one
// list; the club's matches also get their morale and self-confidence row;
// the followed opponents take their names and the league's new teams.

#include "UPartidos.h"

#include "foundation/TablasSemana.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "foundation/UTablas.h"

#include <optional>

namespace {

// The element at that path below a node; nullopt when one of them is missing.
std::optional<QString> Elemento(const XmlNode& nodo, std::initializer_list<const char*> camino)
{
    XmlNode actual = nodo;
    for (const char* nombre : camino) {
        actual = actual.Child(QLatin1String(nombre));
        if (actual.IsNull())
            return std::nullopt;
    }
    return actual.Text();
}

// The folder data/Xml/<team or category> of the program folder.
QString CarpetaEquipo(const QString& equipo)
{
    return CarpetaPrograma + Ruta::Xml + equipo;
}

// Whether the table already holds the match for that team.
bool PartidoListado(const TIxoStringGrid& tabla, const QString& equipo, const QString& partido)
{
    for (int fila = 0; fila < tabla.RowCount(); ++fila)
        if (tabla.Cells(ColPartidos::Equipo, fila) == equipo && tabla.Cells(ColPartidos::Partido, fila) == partido)
            return true;
    return false;
}

// Writes the cells into the spare last row and opens a new spare row.
void EscribirFilaFinal(TIxoStringGrid& tabla, const std::vector<QString>& celdas)
{
    const int fila = tabla.RowCount() - 1;
    for (int col = 0; col < int(celdas.size()); ++col)
        tabla.SetCells(col, fila, celdas[size_t(col)]);
    tabla.SetRowCount(tabla.RowCount() + 1);
}

} // namespace

TIxoStringGrid& TFPartidos::TablaPartidos(const QString& idEquipo, bool categoria)
{
    if (categoria)
        return IxoStringGridCategoriaPartidos;
    if (!idEquipo.isEmpty() && idEquipo == IdClub())
        return IxoStringGridMisPartidos->Grid();
    if (!idEquipo.isEmpty() && idEquipo == IdJuveniles())
        return IxoStringGridMisPartidosJuveniles->Grid();
    return IxoStringGridRivalesPartidos;
}

bool TFPartidos::CompletarListaPartidos(const QString& idEquipo, const QString& idPartido, const QString& resultado,
                                        const QString& comentario)
{
    const bool categoria = !comentario.isEmpty();
    // Ids and category names become parts of paths.
    if (!EsIdNumerico(idPartido) || (categoria ? !EsNombreArchivoSeguro(idEquipo) : !EsIdNumerico(idEquipo)))
        return false;
    try {
        TIxoStringGrid& tabla = TablaPartidos(idEquipo, categoria);
        const QString carpeta = CarpetaEquipo(idEquipo);
        // The side the match is stored for; for a category match, the home side.
        QString lado = idEquipo;
        if (categoria) {
            XmlDocument detalles;
            detalles.LoadFromFile(carpeta + Ruta::CarpetaDetalles + idPartido + QStringLiteral(".xml"));
            const std::optional<QString> local =
                Elemento(detalles.DocumentElement(), {"Match", "HomeTeam", "HomeTeamID"});
            if (!local || !EsIdNumerico(*local))
                return false;
            lado = *local;
        }
        XmlDocument alineacion;
        alineacion.LoadFromFile(carpeta + Ruta::CarpetaAlineaciones + idPartido + QLatin1Char('_') + lado
                                + QStringLiteral(".xml"));
        if (PartidoListado(tabla, idEquipo, idPartido))
            return false;
        const XmlNode raiz = alineacion.DocumentElement();
        const auto local = Elemento(raiz, {"HomeTeam", "HomeTeamID"});
        const auto nombreLocal = Elemento(raiz, {"HomeTeam", "HomeTeamName"});
        const auto visitante = Elemento(raiz, {"AwayTeam", "AwayTeamID"});
        const auto nombreVisitante = Elemento(raiz, {"AwayTeam", "AwayTeamName"});
        const auto fecha = Elemento(raiz, {"MatchDate"});
        const auto tipo = Elemento(raiz, {"MatchType"});
        const auto estadio = Elemento(raiz, {"Arena", "ArenaName"});
        if (!local || !nombreLocal || !visitante || !nombreVisitante || !fecha || !tipo || !estadio)
            return false;
        EscribirFilaFinal(tabla, {idEquipo, idPartido, *local, categoria ? comentario : *visitante, fecha->left(10),
                                  *nombreLocal + QStringLiteral(" - ") + *nombreVisitante, resultado, *tipo,
                                  NombreTipoPartido(*tipo), *estadio});
        // The list stays newest first without sorting it all again.
        ColocarFilaPorFecha(tabla, tabla.RowCount() - 2, ColPartidos::Fecha, false);
        GuardarDatos();
        return true;
    } catch (...) {
        return false;
    }
}

bool TFPartidos::PartidoEnLista(const QString& idEquipo, const QString& idPartido)
{
    return PartidoListado(TablaPartidos(idEquipo, false), idEquipo, idPartido);
}

bool TFPartidos::CompletarPartidosOtrosDatos(const QString& idEquipo, const QString& idPartido)
{
    if (!EsIdNumerico(idEquipo) || !EsIdNumerico(idPartido))
        return false;
    try {
        TIxoStringGrid& tabla = IxoStringGridPartidosOtrosDatos;
        // One row per match: a match handed on twice keeps its first row.
        for (int fila = 0; fila < tabla.RowCount(); ++fila)
            if (tabla.Cells(ColOtrosDatos::Partido, fila) == idPartido)
                return false;
        XmlDocument detalles;
        detalles.LoadFromFile(CarpetaEquipo(idEquipo) + Ruta::CarpetaDetalles + idPartido + QStringLiteral(".xml"));
        const XmlNode partido = detalles.DocumentElement();
        const auto fecha = Elemento(partido, {"Match", "MatchDate"});
        const auto id = Elemento(partido, {"Match", "MatchID"});
        const auto local = Elemento(partido, {"Match", "HomeTeam", "HomeTeamID"});
        const auto visitante = Elemento(partido, {"Match", "AwayTeam", "AwayTeamID"});
        if (!fecha || !id || !local || !visitante)
            return false;
        EscribirFilaFinal(tabla, {fecha->left(10), *id, *local, *visitante, MoralEquipo, ConfianzaEquipo});
        ColocarFilaPorFecha(tabla, tabla.RowCount() - 2, ColOtrosDatos::Fecha, false);
        if (guardadoAplazado_ > 0)
            guardadoPendiente_ = true;
        else if (TablaCargada(tabla))
            tabla.SaveToFile();
        return true;
    } catch (...) {
        return false;
    }
}

void TFPartidos::NombreRival(const QString& idEquipo)
{
    if (!EsIdNumerico(idEquipo))
        return;
    try {
        XmlDocument partidos;
        partidos.LoadFromFile(CarpetaEquipo(idEquipo) + Ruta::MatchesEquipo);
        const QString nombre = partidos.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("TeamName")).Text();
        TIxoStringGrid& rivales = IxoStringGridRivales;
        for (int fila = 0; fila < rivales.RowCount(); ++fila)
            if (rivales.Cells(ColRivales::Equipo, fila) == idEquipo) {
                rivales.SetCells(ColRivales::Nombre, fila, nombre);
                break;
            }
        // A table that could not be read at start is not written over.
        if (TablaCargada(rivales))
            TFTablas::SalvarTabla(rivales, QString(Ruta::Rivals));
    } catch (...) {
    }
}

bool TFPartidos::GuardarRivales()
{
    return TablaCargada(IxoStringGridRivales) && TFTablas::SalvarTabla(IxoStringGridRivales, QString(Ruta::Rivals));
}

void TFPartidos::NuevosRivales()
{
    try {
        XmlDocument liga;
        liga.LoadFromFile(CarpetaPrograma + Ruta::LeagueDetails);
        const XmlNode raiz = liga.DocumentElement();
        TIxoStringGrid& rivales = IxoStringGridRivales;
        const QString club = IdClub();
        for (int i = 0; i < raiz.ChildCount(); ++i) {
            const XmlNode equipo = raiz.Child(i);
            const QString id = equipo.Child(QStringLiteral("TeamID")).Text();
            if (id.isEmpty() || id == club)
                continue;
            bool seguido = false;
            for (int fila = 0; fila < rivales.RowCount() && !seguido; ++fila)
                seguido = rivales.Cells(ColRivales::Equipo, fila) == id;
            if (!seguido)
                EscribirFilaFinal(rivales, {equipo.Child(QStringLiteral("TeamName")).Text(), id});
        }
    } catch (...) {
    }
    // In the order the table has once read again, so that a later start
    // does not write it anew.
    OrdenarRivales();
}
