#pragma once
// Opening links in the desktop's handlers (the default browser or mail
// program). Only http and https pages and mailto addresses are opened; the
// address is handed to the desktop's URL handler, never to a shell or to a
// program's command line.

#include <QString>

#include <functional>

class QUrl;

// True when the address is one the program opens: http or https with a
// host, or mailto with an address.
bool EsEnlacePermitido(const QUrl& url);

// Opens the page or mail address. Anything else, and an address the desktop
// cannot open, opens nothing; no error is reported. True when the desktop
// took the address.
bool AbrirPaginaWeb(const QString& url);

// Opens a folder of the computer in the desktop's file manager (a local
// path, handed to the desktop's URL handler as a file address). True when
// the desktop took it.
bool AbrirCarpetaLocal(const QString& carpeta);

// Tests install their own handler of the addresses the program hands to
// the desktop; null: the desktop's.
void EstablecerManejadorEscritorio(std::function<bool(const QUrl&)> manejador);
