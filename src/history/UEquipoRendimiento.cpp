// Output per match: one row per rated own player of each stored match.

#include "squad/UEquipo.h"

#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"
#include "foundation/Ajustes.h"

#include <QLineEdit>

bool TFEquipo::IncluirRendimientoJugadores(const QString& idPartido)
{
    try {
        const QString equipo = Ajustes().TeamID;
        if (!EsIdNumerico(equipo) || !EsIdNumerico(idPartido))
            return true;
        XmlDocument alineacion;
        alineacion.LoadFromFile(CarpetaPrograma + QStringLiteral("data/Xml/") + equipo + QStringLiteral("/Matches/Lineup/")
                                + idPartido + QLatin1Char('_') + equipo + QStringLiteral(".xml"));
        if (AnadirRendimiento(IxoStringGridRendimiento, IxoStringGridJugadores, alineacion) > 0) {
            GuardarDatos();
            CompletarListaJugadoresRendimiento();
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
