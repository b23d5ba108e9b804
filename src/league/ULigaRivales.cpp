// The opponents' pages of the Serie tab.

#include "ULiga.h"

#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

void TFLiga::CrearPaginasRivales() {}

void TFLiga::CompletarRivDatosGenerales()
{
    try {
        XmlDocument liga;
        liga.LoadFromFile(CarpetaPrograma + Ruta::LeagueDetails);
        const XmlNode raiz = liga.DocumentElement();
        for (int i = 0; i < raiz.ChildCount(); ++i)
            CrearCarpetasEquipo(raiz.Child(i).Child(QStringLiteral("TeamID")).Text());
    } catch (...) {
    }
}
