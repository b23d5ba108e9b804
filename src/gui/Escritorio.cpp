/*
 * Checks web addresses and folders, then passes the accepted ones to a single replaceable handler,
 * or to QDesktopServices when none is set.
 */
#include "Escritorio.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

std::function<bool(const QUrl&)>& Manejador()
{
    // Starts empty; an empty std::function tests false, which selects the desktop.
    static std::function<bool(const QUrl&)> manejador;
    return manejador;
}

bool AbrirEnEscritorio(const QUrl& url)
{
    return Manejador() ? Manejador()(url) : QDesktopServices::openUrl(url);
}

} // namespace

void EstablecerManejadorEscritorio(std::function<bool(const QUrl&)> manejador)
{
    Manejador() = std::move(manejador);
}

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
    // Strict parsing leaves a malformed address invalid instead of repairing it, so the check
    // below refuses it.
    const QUrl direccion(url.trimmed(), QUrl::StrictMode);
    if (!EsEnlacePermitido(direccion))
        return false;
    return AbrirEnEscritorio(direccion);
}

bool AbrirCarpetaLocal(const QString& carpeta)
{
    const QFileInfo info(carpeta);
    if (!info.isDir())
        return false;
    // Made absolute because a file address cannot depend on the current directory.
    return AbrirEnEscritorio(QUrl::fromLocalFile(info.absoluteFilePath()));
}
