// The summary tables of many stored matches. Its pages are not built yet.

#include "UPartidos.h"

void TFPartidos::CrearPaginasAnalisis() {}

void TFPartidos::LeerIdiomaAnalisis() {}
