// What the analysis pages of the Matches tab share: the page in front, the
// chosen club's list and captions, the date-filter edits and the notice of
// stored matches that could not be read.

#include "UPartidos.h"

#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "matches/FiltrosAnalisis.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "UPartidosVisor.h"
#include "foundation/Ajustes.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

// Looks the page in front up in MostrarPagina and runs the function registered for it. A page
// without an entry, or with an empty function, needs nothing done, and before the page control
// exists the call has no effect.
void TFPartidos::MostrarPaginaActual()
{
    if (!PageControlPartido)
        return;
    const auto pagina = MostrarPagina.find(PageControlPartido->currentWidget());
    if (pagina != MostrarPagina.end() && pagina->second)
        pagina->second();
}

// The empty test comes before each comparison because a club or youth id that is not set is empty
// too: without it an empty id would pick one of the club's own lists instead of the opponents'
// list.
TIxoStringGridView* TFPartidos::ListaDelEquipo(const QString& idEquipo) const
{
    if (!idEquipo.isEmpty() && idEquipo == IdClub())
        return IxoStringGridMisPartidos;
    if (!idEquipo.isEmpty() && idEquipo == IdJuveniles())
        return IxoStringGridMisPartidosJuveniles;
    return IxoStringGridRivalesVer;
}

// For an id that is neither the club's nor the youth team's, the name is read from the current row
// of the opponents' list and not searched by id. It is right just for the club chosen there; a row
// outside the list gives an empty name.
QString TFPartidos::NombreDelEquipo(const QString& idEquipo) const
{
    if (!idEquipo.isEmpty() && idEquipo == IdClub())
        return LabelMiEquipo->text();
    if (!idEquipo.isEmpty() && idEquipo == IdJuveniles())
        return Ajustes().JuvenilesTeam;
    const TIxoStringGrid& rivales = IxoStringGridRivalesDirectorios->Grid();
    const int fila = IxoStringGridRivalesDirectorios->Row();
    return fila >= 0 && fila < rivales.RowCount() ? rivales.Cells(0, fila) : QString();
}

// Gives the path of a document that exists, or an empty text, so callers test for empty and need
// not look at the disk again. A category's name is not numeric and has no team document.
QString TFPartidos::RutaDetallesDelEquipo(const QString& idEquipo) const
{
    if (!EsIdNumerico(idEquipo))
        return QString();
    QString ruta = CarpetaPrograma + Ruta::Xml + idEquipo + Ruta::TeamDetailsEquipo;
    // The club's own team document is kept beside the other documents.
    if (!QFileInfo::exists(ruta) && idEquipo == IdClub())
        ruta = CarpetaPrograma + Ruta::TeamDetails;
    return QFileInfo::exists(ruta) ? ruta : QString();
}

QString TFPartidos::DetallesDelEquipo(const QString& idEquipo) const
{
    const QString ruta = RutaDetallesDelEquipo(idEquipo);
    if (ruta.isEmpty())
        return QString();
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
        return equipo.Child(QStringLiteral("LeagueLevelUnit")).Child(QStringLiteral("LeagueLevelUnitName")).Text()
               + QStringLiteral("     ") + equipo.Child(QStringLiteral("League")).Child(QStringLiteral("LeagueName")).Text()
               + QStringLiteral(" - ") + equipo.Child(QStringLiteral("Region")).Child(QStringLiteral("RegionName")).Text();
    } catch (const std::exception&) {
        return QString();
    }
}

// Compares the chosen caption, not its position, so the section and key used here must stay the
// ones LeerIdiomaArchivo builds that caption from.
bool TFPartidos::CategoriaElegida() const
{
    return RadioGroupTipoRival->TextoElegido()
           == TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelCategory"), QStringLiteral("Category"));
}

void TFPartidos::ColorEdit(QLineEdit* edit)
{
    QPalette paleta = edit->palette();
    switch (EstadoFiltroFecha(edit->text())) {
    case EstadoFecha::Vacia:
        paleta.setColor(QPalette::Base, edit->style()->standardPalette().color(QPalette::Base));
        break;
    case EstadoFecha::Valida:
        paleta.setColor(QPalette::Base, ColorDesdeBGR(ColorVerdeClaro));
        paleta.setColor(QPalette::Text, Qt::black);
        break;
    // Both coloured states also set the text black, so it stays readable on the light background
    // under a dark theme.
    case EstadoFecha::Invalida:
        paleta.setColor(QPalette::Base, ColorDesdeBGR(ColorRojoClaro));
        paleta.setColor(QPalette::Text, Qt::black);
        break;
    }
    edit->setPalette(paleta);
}

void TFPartidos::AvisarPartidosIlegibles()
{
    AnadirAvisoPagina(AvisoPartidosIlegibles,
                      TextoIdioma(QStringLiteral("Matches"), QStringLiteral("MessageMatchesNotRead"),
                                  QStringLiteral("These stored matches could not be read and are left out:")),
                      TPartidosGuardados::Instancia().FallosNuevos());
}
