// The events summary over many stored matches. Its pages are not built yet.

#include "UPartidos.h"

void TFPartidos::CrearPaginasResumenEventos() {}

void TFPartidos::LeerIdiomaResumenEventos() {}
