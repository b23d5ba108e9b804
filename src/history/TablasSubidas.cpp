#include "TablasSubidas.h"

#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"

#include <QGridLayout>
#include <QPainter>

namespace {

// Light green for a rise, light red for a fall, white otherwise.
QColor ColorCambio(const QString& celda)
{
    if (celda.contains(QLatin1Char('+')))
        return ColorDesdeBGR(ColorVerdeClaro);
    if (celda.contains(QLatin1Char('-')))
        return ColorDesdeBGR(ColorRojoClaro);
    return QColor(255, 255, 255);
}

// Fills the cell and draws its text: amounts (padded with blanks to line
// up) to the right, words and levels to the left.
void PintarCeldaColor(QPainter& lienzo, const QRect& rect, const QColor& fondo, const QString& texto)
{
    lienzo.fillRect(rect, fondo);
    lienzo.setPen(Qt::black);
    const QString limpio = texto.trimmed();
    const bool importe = texto.startsWith(QLatin1Char(' ')) && !limpio.isEmpty()
                         && (limpio[0].isDigit() || limpio[0] == QLatin1Char('+') || limpio[0] == QLatin1Char('-'));
    lienzo.drawText(rect.adjusted(2, 2, -3, -2), (importe ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, limpio);
}

TIxoStringGridView* NuevaTabla(int columnas, std::initializer_list<int> anchos, QWidget* padre)
{
    auto* vista = new TIxoStringGridView(columnas, 2, 0, 1, padre);
    vista->Grid().Encryption = false;
    int c = 0;
    for (int ancho : anchos)
        vista->SetColWidths(c++, ancho);
    vista->SetRowSelect(true);
    return vista;
}

QString General(const char* clave, const char* porDefecto)
{
    return TextoIdioma(QStringLiteral("General"), QLatin1String(clave), QLatin1String(porDefecto));
}

} // namespace

TTablasSubidas CrearTablasSubidas(QWidget* padre)
{
    TTablasSubidas t;
    // The design's widths, widened where amounts of seven digits and their
    // change must fit.
    t.listado = NuevaTabla(5, {80, 142, 120, 90, 70}, padre);
    t.subidas = NuevaTabla(3, {90, 58, 80}, padre);
    t.bajadas = NuevaTabla(3, {90, 58, 80}, padre);
    t.totales = NuevaTabla(2, {90, 80}, padre);
    // The listing takes the width its five columns need; the rises, the
    // falls and the totals stand one above the other beside it, each as
    // wide as its columns.
    t.rejilla = new QGridLayout;
    t.rejilla->addWidget(t.listado, 0, 0, 3, 1);
    t.rejilla->addWidget(t.subidas, 0, 1);
    t.rejilla->addWidget(t.bajadas, 1, 1);
    t.rejilla->addWidget(t.totales, 2, 1);
    t.rejilla->setColumnStretch(0, 1);
    for (TIxoStringGridView* resumen : {t.subidas, t.bajadas, t.totales}) {
        int ancho = 2 * resumen->frameWidth() + 4;
        for (int c = 0; c < resumen->Grid().ColCount(); ++c)
            ancho += resumen->AnchoEnPantalla(c) + 1;
        resumen->setMinimumWidth(ancho);
    }

    TIxoStringGridView* listado = t.listado;
    listado->OnDrawCell = [listado](QPainter& lienzo, int col, int row, const QRect& rect, QStyle::State) {
        if (row < 1 || (col != 2 && col != 4))
            return;
        const QString texto = listado->Grid().Cells(col, row);
        PintarCeldaColor(lienzo, rect, ColorCambio(texto), texto);
    };
    // A summary row takes the colour of its value: the net change in the
    // totals, the sum in the rises and the falls.
    const auto pintorResumen = [](TIxoStringGridView* vista, int colValor) {
        vista->OnDrawCell = [vista, colValor](QPainter& lienzo, int col, int row, const QRect& rect, QStyle::State) {
            if (row < 1)
                return;
            const TIxoStringGrid& grid = vista->Grid();
            PintarCeldaColor(lienzo, rect, ColorCambio(grid.Cells(colValor, row)), grid.Cells(col, row));
        };
    };
    pintorResumen(t.totales, 1);
    pintorResumen(t.subidas, 2);
    pintorResumen(t.bajadas, 2);
    return t;
}

std::array<std::pair<TIxoStringGridView*, QLatin1StringView>, 4> ArchivosTablasSubidas(const TTablasSubidas& tablas)
{
    return {{{tablas.listado, Ruta::ChangesUp},
             {tablas.subidas, Ruta::ChangesUpSummary1},
             {tablas.bajadas, Ruta::ChangesUpSummary2},
             {tablas.totales, Ruta::ChangesUpSummary}}};
}

void TitulosTablasSubidas(const TTablasSubidas& tablas)
{
    const auto titulos = [](TIxoStringGridView* vista, const QStringList& textos) {
        for (int c = 0; c < textos.size(); ++c)
            vista->Grid().SetCells(c, 0, textos[c]);
    };
    const QString habilidades = General("LabelSkills", "Skills");
    const QString total = TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelTotal"), QStringLiteral("Total"));
    titulos(tablas.listado,
            {General("LabelPlayerID", "Player ID"), General("LabelName", "Name"), General("LabelTSI", "TSI"),
             habilidades, TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelChanges"), QStringLiteral("Changes"))});
    titulos(tablas.totales, {habilidades, total});
    titulos(tablas.subidas, {habilidades, General("LabelUp", "Up"), total});
    titulos(tablas.bajadas, {habilidades, General("LabelDown", "Down"), total});
}
