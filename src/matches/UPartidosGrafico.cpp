// The rating chart of many matches. Its page is not built yet: redrawing it
// does nothing.

#include "UPartidos.h"

void TFPartidos::TabSheetGraficoShow() {}
