#include "Escritorio.h"

#include <QDesktopServices>
#include <QUrl>

bool EsEnlacePermitido(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString esquema = url.scheme().toLower();
    if (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
        return !url.host().isEmpty();
    if (esquema == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

bool AbrirPaginaWeb(const QString& url)
{
    const QUrl direccion(url.trimmed(), QUrl::StrictMode);
    if (!EsEnlacePermitido(direccion))
        return false;
    return QDesktopServices::openUrl(direccion);
}
