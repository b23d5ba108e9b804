/*
 * Shortens paths for display; TablaSemana also matches tables by the result.
 */
#include "RutaEnPrograma.h"

#include "foundation/UGlobal.h"

#include <QDir>

QString RutaEnPrograma(const QString& ruta)
{
    const QString limpia = QDir::fromNativeSeparators(ruta);
    if (CarpetaPrograma.isEmpty())
        return limpia;
    // No separator is added here, so CarpetaPrograma must end with one.
    const QString absoluta = QDir::isRelativePath(limpia) ? CarpetaPrograma + limpia : limpia;
    if (!RutaDentroDeCarpeta(absoluta, CarpetaPrograma))
        return limpia;
    return QDir(CarpetaPrograma).relativeFilePath(absoluta);
}
