// The Tools tab's flags page: the countries the club has met in
// international friendlies, at home and away.

#include "UHerramientas.h"

QWidget* TFHerramientas::CrearPaginaBanderas()
{
    return new QWidget;
}

void TFHerramientas::LeerIdiomaBanderas() {}

void TFHerramientas::IniciarBanderas() {}
