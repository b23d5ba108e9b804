// Output per match: one row per rated own player of each stored match.

#include "squad/UEquipo.h"

#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"
#include "foundation/Ajustes.h"

#include <QLineEdit>

// Adds one match's rated players to the performance grid from its stored lineup file, then saves
// and reports whether the save caught up with the grid; a second method takes rows out again by
// id.
bool TFEquipo::IncluirRendimientoJugadores(const QString& idPartido, bool conNiveles)
{
    try {
        const QString equipo = Ajustes().TeamID;
        if (!EsIdNumerico(equipo) || !EsIdNumerico(idPartido))
            return true;
        XmlDocument alineacion;
        alineacion.LoadFromFile(CarpetaPrograma + QStringLiteral("data/Xml/") + equipo + QStringLiteral("/Matches/Lineup/")
                                + idPartido + QLatin1Char('_') + equipo + QStringLiteral(".xml"));
        // A single-row grid as wide as the players grid, handed over when conNiveles is false so
        // that no player data reaches the new rows.
        const TIxoStringGrid sinJugadores(IxoStringGridJugadores.ColCount(), 1, 0, 0);
        if (AnadirRendimiento(IxoStringGridRendimiento, conNiveles ? IxoStringGridJugadores : sinJugadores, alineacion) > 0) {
            GuardarDatos();
            CompletarListaJugadoresRendimiento();
            // Success means the change count recorded for this grid equals its present one.
            const auto guardado = guardados_.find(&IxoStringGridRendimiento);
            return guardado != guardados_.end() && guardado->second.cambios == IxoStringGridRendimiento.Cambios();
        }
    } catch (...) {
    }
    return true;
}

void TFEquipo::BorrarRendimientoJugadores(const QSet<QString>& ids)
{
    BorrarRendimiento(IxoStringGridRendimiento, ids);
}
