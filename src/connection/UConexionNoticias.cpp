// The news sheet of the Connection tab: four pages of news after a
// download (the players' changes, the new home-grown player, the club, the
// youth players). The sheet and its pages start hidden; a page shows itself
// (and the sheet) when it has news, and the sheet goes with its last page.

#include "UConexion.h"

#include "foundation/UGlobal.h"

#include <QTabWidget>
#include <QVBoxLayout>

void TFConexion::CrearPaginaNovedades()
{
    auto* disposicion = new QVBoxLayout(TabSheetNovedades);
    disposicion->setContentsMargins(4, 4, 4, 4);
    PageControlNovedades = new QTabWidget(TabSheetNovedades);
    disposicion->addWidget(PageControlNovedades);
    TabSheetJugadores = new QWidget;
    TabSheetClub = new QWidget;
    TabSheetCanterano = new QWidget;
    TabSheetJugadoresJuveniles = new QWidget;
    for (QWidget* pagina : {TabSheetJugadores, TabSheetClub, TabSheetCanterano, TabSheetJugadoresJuveniles})
        PageControlNovedades->addTab(pagina, QString());
    CrearPaginaSubidas();
    CrearPaginaClub();
    CrearPaginaCanterano();
    CrearPaginaJuveniles();
}

void TFConexion::LeerIdiomaNovedades()
{
    LeerIdiomaSubidas();
    LeerIdiomaClub();
    LeerIdiomaCanterano();
    LeerIdiomaJuveniles();
}

bool TFConexion::PaginaNovedadesVisible(QWidget* pagina) const
{
    const int indice = PageControlNovedades->indexOf(pagina);
    return indice >= 0 && PageControlNovedades->isTabVisible(indice);
}

void TFConexion::MostrarPaginaNovedades(QWidget* pagina)
{
    const int indice = PageControlNovedades->indexOf(pagina);
    if (indice < 0)
        return;
    PageControlNovedades->setTabVisible(indice, true);
    PageControlConexion->setTabVisible(PaginaNovedades, true);
}

void TFConexion::CerrarPaginaNovedades(QWidget* pagina)
{
    const int indice = PageControlNovedades->indexOf(pagina);
    if (indice >= 0)
        PageControlNovedades->setTabVisible(indice, false);
    for (int i = 0; i < PageControlNovedades->count(); ++i)
        if (PageControlNovedades->isTabVisible(i))
            return;
    PageControlConexion->setTabVisible(PaginaNovedades, false);
}
