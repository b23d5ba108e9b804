#pragma once
// The browser module: the embedded browser's view on Qt WebEngine, loaded by
// the program (connection/NavegadorWeb) when a browser is first shown.

#include "connection/VistaWeb.h"

extern "C" {
// Makes a view as a child of `padre` (see TVistaWeb). The first call sets
// Qt Quick, which draws the view, to its software renderer.
__attribute__((visibility("default"))) TVistaWeb* dornavel_crear_vista_web(QWidget* padre);
}
