// The club's coming matches, from its stored match list.

#include "UEquipo.h"

#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "shell/UOptions.h"

#include <QLineEdit>

void TFEquipo::CompletarProximosPartidos()
{
    TIxoStringGrid& grid = IxoStringGridProximoPartido;
    try {
        const QString club = FOptions ? FOptions->EditTeamID->text() : IdEquipo;
        if (!EsIdNumerico(club))
            return;
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + Ruta::Xml + club + Ruta::MatchesEquipo);
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
        grid.SetRowCount(1);
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode partido = lista.Child(i);
            if (partido.Child(QStringLiteral("Status")).Text() != QLatin1String("UPCOMING"))
                continue;
            const QString local = partido.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeTeamID")).Text();
            const QString visitante = partido.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayTeamID")).Text();
            const int fila = grid.RowCount();
            grid.SetRowCount(fila + 1);
            grid.SetCells(0, fila, partido.Child(QStringLiteral("MatchDate")).Text());
            grid.SetCells(1, fila, partido.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeTeamName")).Text()
                                       + QStringLiteral(" - ")
                                       + partido.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayTeamName")).Text());
            grid.SetCells(2, fila, NombreTipoPartido(partido.Child(QStringLiteral("MatchType")).Text()));
            grid.SetCells(3, fila, local == club ? visitante : local);
            grid.SetCells(4, fila, partido.Child(QStringLiteral("MatchID")).Text());
        }
    } catch (...) {
        // A missing or unreadable match list leaves the grid as it was.
    }
}
