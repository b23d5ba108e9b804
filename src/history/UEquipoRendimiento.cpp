// Output per match: one row per rated own player of each stored match.

#include "squad/UEquipo.h"

#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"
#include "foundation/Ajustes.h"

#include <QLineEdit>

void TFEquipo::IncluirRendimientoJugadores(const QString& idPartido)
{
    try {
        const QString equipo = Ajustes().TeamID;
        if (!EsIdNumerico(equipo) || !EsIdNumerico(idPartido))
            return;
        XmlDocument alineacion;
        alineacion.LoadFromFile(CarpetaPrograma + QStringLiteral("data/Xml/") + equipo + QStringLiteral("/Matches/Lineup/")
                                + idPartido + QLatin1Char('_') + equipo + QStringLiteral(".xml"));
        if (AnadirRendimiento(IxoStringGridRendimiento, IxoStringGridJugadores, alineacion) > 0) {
            GuardarDatos();
            CompletarListaJugadoresRendimiento();
        }
    } catch (...) {
    }
}

void TFEquipo::BorrarRendimientoJugadores(const QSet<QString>& ids)
{
    BorrarRendimiento(IxoStringGridRendimiento, ids);
}
