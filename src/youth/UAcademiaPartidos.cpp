// The Youth tab's next matches: the youth team's coming matches, the orders
// sent for the next one on a pitch, and each player's position in it.

#include "UAcademia.h"

#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "squad/Alineacion.h"
#include "squad/OrdenesPartido.h"

#include <QFile>
#include <QLabel>

#include <exception>

namespace {

// Walks down from nodo one child name at a time and returns the text of the last element, so
// {"HomeTeam", "HomeTeamID"} reads the HomeTeamID inside HomeTeam.
QString Hijo(const XmlNode& nodo, std::initializer_list<const char*> camino)
{
    XmlNode n = nodo;
    for (const char* nombre : camino)
        n = n.Child(QLatin1String(nombre));
    return n.Text();
}

// The counted line of a field role: 0 defender, 1 midfielder, 2 forward,
// -1 none (the keeper).
int Linea(int rol)
{
    if (rol >= 101 && rol <= 105)
        return 0;
    if (rol >= 106 && rol <= 110)
        return 1;
    if (rol >= 111 && rol <= 113)
        return 2;
    return -1;
}

// The place of a role on the pitch: the field roles, the five substitutes
// (older orders number them 114 to 118, newer ones list the bench from
// 200), the set pieces taker and the captain.
int Puesto(int rol, int& banquillo)
{
    if (rol >= 100 && rol <= 118)
        return rol;
    // The bench is numbered by order of arrival, whatever the exact role: the first such player
    // gets 114, the fifth 118 and a sixth -1. The caller starts banquillo at 0 and passes the same
    // counter for the whole lineup.
    if (rol >= 200 && rol < 300)
        return banquillo < 5 ? 114 + banquillo++ : -1;
    if (rol == 17 || rol == 18)
        return rol;
    return -1;
}

} // namespace

void TFAcademia::CargarProximosPartidosTabla()
{
    TIxoStringGrid& grid = IxoStringGridProximoPartido->Grid();
    // The old cells are emptied before the count drops to 2, the headings and one blank row. That
    // is also what remains when there is no youth team id.
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, fila, QString());
    grid.SetRowCount(2);
    const QString juveniles = IdJuveniles();
    if (juveniles.isEmpty())
        return;
    try {
        // Today's list: while weeks wait, the one in place is the oldest
        // waiting week's, whose coming matches may have been played since.
        XmlDocument lista;
        lista.LoadFromFile(RutaPartido::PartidosDeHoy(CarpetaPrograma, juveniles));
        const XmlNode partidos = lista.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
        for (int i = 0; i < partidos.ChildCount(); ++i) {
            const XmlNode partido = partidos.Child(i);
            if (Hijo(partido, {"Status"}) != QLatin1String("UPCOMING"))
                continue;
            // The last row is the blank one and takes the match. With 2 rows the first match goes
            // to row 1 and the count becomes 3, so row 2 is blank for the next.
            const int fila = grid.RowCount() - 1;
            grid.SetCells(0, fila, Hijo(partido, {"MatchDate"}).left(10));
            grid.SetCells(1, fila, Hijo(partido, {"HomeTeam", "HomeTeamName"}) + QStringLiteral(" - ")
                                       + Hijo(partido, {"AwayTeam", "AwayTeamName"}));
            grid.SetCells(2, fila, NombreTipoPartido(Hijo(partido, {"MatchType"})));
            const QString local = Hijo(partido, {"HomeTeam", "HomeTeamID"});
            // The opponent's id: the home team's, unless that is the youth team itself, in which
            // case the away team's.
            grid.SetCells(3, fila, local != juveniles ? local : Hijo(partido, {"AwayTeam", "AwayTeamID"}));
            grid.SetCells(4, fila, Hijo(partido, {"MatchID"}));
            grid.SetRowCount(fila + 2);
        }
        grid.SortByColumn(0, true);
    } catch (const std::exception&) {
        // No list: no coming match is shown.
    }
}

// Empties the pitch and hides the field places (100 to 113), whose labels come back in
// MostrarProximaAlineacion once they have a name. The bench, the set pieces taker and the captain
// stay visible while empty. The behaviour and position labels are optional in an entry, the name
// label is not.
void TFAcademia::LimpiarProximaAlineacion()
{
    for (auto it = PuestosCampo.begin(); it != PuestosCampo.end(); ++it) {
        TPuestoCampo& p = it.value();
        p.nombre->clear();
        const bool campo = it.key() >= 100 && it.key() <= 113;
        p.nombre->setVisible(!campo);
        if (p.comportamiento) {
            p.comportamiento->clear();
            p.comportamiento->setVisible(false);
        }
        if (p.posicion)
            p.posicion->setVisible(!campo);
    }
}

// Shows the field places that received a name, so it has to run after the names are set. A
// behaviour label outside 100 to 113 stays hidden even when it has text.
void TFAcademia::MostrarProximaAlineacion()
{
    for (auto it = PuestosCampo.begin(); it != PuestosCampo.end(); ++it) {
        if (it.key() < 100 || it.key() > 113 || it.value().nombre->text().isEmpty())
            continue;
        it.value().nombre->setVisible(true);
        if (it.value().comportamiento)
            it.value().comportamiento->setVisible(true);
        if (it.value().posicion)
            it.value().posicion->setVisible(true);
    }
}

void TFAcademia::CargarProximosPartidosAlineacion()
{
    LimpiarProximaAlineacion();
    const QString ruta = CarpetaPrograma + Ruta::MatchOrdersYouth;
    if (QFile::exists(ruta)) {
        PanelCabecera->setVisible(true);
        PanelAlineacion->setVisible(true);
        try {
            const TOrdenesPartido ordenes = LeerOrdenesPartido(ruta);
            LabelPartido->setText(NombreTipoPartido(ordenes.tipo));
            LabelMatchID->setText(TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelMatchID"), QStringLiteral("Match ID"))
                                  + QStringLiteral(":  ") + ordenes.matchId);
            LabelEstadio->setText(ordenes.estadio);
            LabelFecha->setText(ordenes.fecha);
            LabelEquipos->setText(ordenes.local + QStringLiteral(" - ") + ordenes.visitante);
            LabelEquiposID->setText(ordenes.localId + QStringLiteral(" - ") + ordenes.visitanteId);
            if (!ordenes.alineacion.empty()) {
                int lineas[3] = {0, 0, 0};
                int banquillo = 0;
                for (const TEntradaOrden& e : ordenes.alineacion) {
                    if (e.playerId == QLatin1String("0"))
                        continue; // an empty place of the bench
                    const int rol = EnteroDeTexto(e.rol, -1);
                    // Puesto gives -1 for a role that is no number or has no place, and the entry
                    // is then skipped unless the map holds that key.
                    const int puesto = Puesto(rol, banquillo);
                    const auto it = PuestosCampo.find(puesto);
                    if (it == PuestosCampo.end())
                        continue;
                    it.value().nombre->setText(e.nombre);
                    if (it.value().comportamiento)
                        it.value().comportamiento->setText(NombreComportamiento(e.comportamiento));
                    // The line is taken from the place on the pitch, so the keeper (100), the
                    // bench and the set pieces and captain entries (17 and 18) give -1. A player
                    // who is also captain therefore counts once in the formation.
                    const int linea = Linea(puesto);
                    if (linea >= 0)
                        ++lineas[linea];
                }
                // Four players in 101 to 105, four in 106 to 110 and two in 111 to 113 give
                // "4-4-2".
                LabelFormacion->setText(QStringLiteral("%1-%2-%3").arg(lineas[0]).arg(lineas[1]).arg(lineas[2]));
            }
        } catch (const std::exception&) {
            // What was read stays.
        }
    }
    // Outside the try, so that a lineup read in part is still shown.
    MostrarProximaAlineacion();
}

// Writes each field player's position for the next match into column 37 of the players' list,
// which the painter of column 38 turns into a colour. Rows of players without a field role are not
// touched.
void TFAcademia::CargarPosicionesProximoPartido()
{
    const QString ruta = CarpetaPrograma + Ruta::MatchOrdersYouth;
    if (!QFile::exists(ruta))
        return;
    try {
        const TOrdenesPartido ordenes = LeerOrdenesPartido(ruta);
        TIxoStringGrid& grid = IxoStringGridAcademiaJugadores->Grid();
        for (const TEntradaOrden& e : ordenes.alineacion) {
            const int rol = EnteroDeTexto(e.rol, 0);
            // Bench, captain and set pieces entries are passed over, as is a role that is no
            // number, which reads as 0.
            if (rol < 100 || rol > 113)
                continue;
            for (int fila = 1; fila < grid.RowCount(); ++fila)
                if (grid.Cells(4, fila) == e.playerId) {
                    // The id in column 4 finds the player, and the search ends at his first row.
                    grid.SetCells(37, fila, AbreviaturaPosicion(e.rol, e.comportamiento));
                    break;
                }
        }
    } catch (const std::exception&) {
    }
}
