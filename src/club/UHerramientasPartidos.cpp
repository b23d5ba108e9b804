// The Tools tab's match comparison page: one match of each of two teams,
// their ratings side by side and the share of each duel on a small pitch.

#include "UHerramientas.h"

QWidget* TFHerramientas::CrearPaginaPartidosCompara()
{
    return new QWidget;
}

void TFHerramientas::LeerIdiomaPartidosCompara() {}

void TFHerramientas::IniciarPartidosCompara() {}
