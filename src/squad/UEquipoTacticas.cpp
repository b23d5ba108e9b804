// The positions sheet: the squad ranked for one position and individual
// order, as captain, or as set-pieces or penalty taker.

#include "UEquipo.h"

#include <algorithm>

#include "Alineacion.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"

#include <QPainter>
#include <QTabBar>

namespace {

// Language section for the labels of column 15, except those of the set-pieces group, which take
// the section from their own entry.
const QString kGeneral = QStringLiteral("General");

// The choices of each tab: section, key and English default.
struct Eleccion {
    int grupo;            // the tab of the formula page
    // Section and key of the text on the radio button; the default is used with them when the
    // button is filled.
    const char* seccion;
    const char* clave;
    const char* defecto;
    const char* etiqueta; // key of the label of column 15 (section General)
};
// The choices of each tab, in their order.
const Eleccion kElecciones[] = {
    {0, "General", "Keeper", "Keeper", "Keeper"},
    {1, "General", "CentralDefense", "CD", "AbbrCentralDefense"},
    {1, "General", "CentralDefenderTowardsWing", "CD t W", "AbbrCentralDefenderTowardsWing"},
    {1, "General", "CentralDefenderOffensive", "CD off", "AbbrCentralDefenderOffensive"},
    {2, "General", "Wingback", "Wingback", "AbbrWingback"},
    {2, "General", "WingbackTowardsMiddle", "WB t M", "AbbrWingbackTowardsMiddle"},
    {2, "General", "WingbackOffensive", "WB off", "AbbrWingbackOffensive"},
    {2, "General", "WingbackDefensive", "WB def", "AbbrWingbackDefensive"},
    {3, "General", "Midfield", "Midfield", "AbbrMidfield"},
    {3, "General", "MidfieldTowardsWing", "M t W", "AbbrMidfieldTowardsWing"},
    {3, "General", "MidfieldOffensive", "M off", "AbbrMidfieldOffensive"},
    {3, "General", "MidfieldDefensive", "M def", "AbbrMidfieldDefensive"},
    {4, "General", "Wing", "Wing", "AbbrWing"},
    {4, "General", "WingTowardsMiddle", "W t M", "AbbrWingTowardsMiddle"},
    {4, "General", "WingOffensive", "W off", "AbbrWingOffensive"},
    {4, "General", "WingDefensive", "W def", "AbbrWingDefensive"},
    {5, "General", "Forward", "Forward", "AbbrForward"},
    {5, "General", "ForwardDefensive", "Forw def", "AbbrForwardDefensive"},
    {5, "General", "ForwardTowardsWing", "Forw t W", "AbbrForwardTowardsWing"},
    {6, "General", "Captain", "Captain", "Captain"},
    {7, "General", "SetPieces", "SetPieces", "SetPieces"},
    {7, "Events", "Penalty", "Penalty", "Penalty"},
};

// Gives the number of choices of a tab, which is the upper limit for a valid radio button index.
int EleccionesDe(int grupo)
{
    return int(std::count_if(std::begin(kElecciones), std::end(kElecciones),
                             [grupo](const Eleccion& e) { return e.grupo == grupo; }));
}

// Label of column 15 for a tab and choice, and its separator.
QString EtiquetaEleccion(int grupo, int eleccion)
{
    int n = 0;
    for (const Eleccion& e : kElecciones) {
        // The counter moves on only for entries of the wanted group, because the first test
        // short-circuits. For group 2 and choice 1, Wingback is passed with n at 0 and
        // WingbackTowardsMiddle is taken with n at 1. The order of the table is thus the order of
        // the buttons.
        if (e.grupo != grupo || n++ != eleccion)
            continue;
        // This group uses the entry's own section, since Penalty is not under General. The text is
        // cut to six characters, so "Penalty" would become "Penalt" followed by three blanks.
        if (grupo == Alineacion::GBalonParado)
            return TextoIdioma(QLatin1String(e.seccion), QLatin1String(e.etiqueta)).left(6) + QStringLiteral("   ");
        return TextoIdioma(kGeneral, QLatin1String(e.etiqueta)) + QStringLiteral("  ");
    }
    return QString();
}

} // namespace

// Fills the radio group with the choices of the selected tab, selects the first and ranks the
// squad for it. Having no current tab, index -1, is treated as the first tab when choosing the
// items.
void TFEquipo::TabControlFormulasChange()
{
    const int grupo = std::clamp(TabControlFormulas->currentIndex(), 0, Alineacion::NumeroGrupos - 1);
    QStringList items;
    for (const Eleccion& e : kElecciones)
        if (e.grupo == grupo)
            items << TextoIdioma(QLatin1String(e.seccion), QLatin1String(e.clave), QLatin1String(e.defecto));
    const auto clic = RadioGroupTactica->OnClick;
    // The handler is detached while items and index change, so the ranking cannot run on a
    // half-changed group. It is put back before the single explicit call at the end.
    RadioGroupTactica->OnClick = nullptr;
    RadioGroupTactica->SetItems(items);
    RadioGroupTactica->SetItemIndex(0);
    RadioGroupTactica->OnClick = clic;
    RadioGroupTacticaClick();
}

// Rebuilds the ranking from the current tab and radio button. Rows are added in the order in which
// Clasificar returns the candidates, with one blank row kept at the end; each candidate names his
// row in the players table, from which the cells are copied.
void TFEquipo::RadioGroupTacticaClick()
{
    TIxoStringGrid& grid = IxoStringGridJugadoresPosiciones->Grid();
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    grid.SetRowCount(2);
    const int grupo = TabControlFormulas->currentIndex();
    const int eleccion = RadioGroupTactica->ItemIndex();
    // Without a valid tab and choice the list stays empty, as cleared above.
    if (grupo < 0 || grupo >= Alineacion::NumeroGrupos || eleccion < 0
        || eleccion >= EleccionesDe(grupo))
        return;
    try {
        const QString etiqueta = EtiquetaEleccion(grupo, eleccion);
        const TIxoStringGrid& j = IxoStringGridJugadores;
        for (const Alineacion::TCandidato& c : Alineacion::Clasificar(j, grupo, eleccion)) {
            const int fila = grid.RowCount() - 1;
            const auto copia = [&](int col, int origen) { grid.SetCells(col, fila, j.Cells(origen, c.fila)); };
            // Takes the first two characters of a cell without blanks, so a text beginning with "7
            // " gives "7".
            const auto nivel = [&](int col, int origen) {
                grid.SetCells(col, fila, BorrarEspacios(j.Cells(origen, c.fila).left(2)));
            };
            // The target columns skipped here, 3, 6, 8, 9, 12 and 31, get no text. The drawing
            // code fills them with pictures chosen from neighbouring columns, such as 3 from 2 and
            // 9 from 10, so moving a source column means changing both places.
            copia(0, 46);
            copia(1, 1);
            copia(2, 2);
            copia(4, 4);
            copia(5, 5);
            copia(7, 8);
            grid.SetCells(10, fila, SemanasLesion(j.Cells(ColJugadores::Lesion, c.fila)));
            copia(11, 12);
            copia(13, 14);
            copia(14, 15);
            // Label, separator and value form one string that the drawing code compares whole with
            // columns 16 and 27. A change to the label or its blanks would make those comparisons
            // fail and the highlight disappear.
            grid.SetCells(15, fila, etiqueta + c.valor);
            grid.SetCells(16, fila, c.posiciones.MejorPosicion);
            // Source columns 16 to 25 go to columns 17 to 26.
            for (int k = 0; k < 10; ++k)
                nivel(17 + k, 16 + k);
            // Drops the first three characters and keeps at most twenty, giving the text that
            // column 15 is compared with.
            grid.SetCells(27, fila, j.Cells(7, c.fila).mid(3).left(20));
            copia(28, 40);
            nivel(29, 49);
            copia(30, 50);
            grid.SetRowCount(fila + 2);
        }
    } catch (...) {
        // The rows written so far stay.
    }
    IxoStringGridJugadoresPosiciones->Invalidar();
}

// Draws pictures and colours over the grid's cells. What a picture column shows comes from the
// text of another column in the same row, and the colours are given in blue-green-red order.
void TFEquipo::IxoStringGridJugadoresPosicionesDrawCell(QPainter& canvas, int col, int row, const QRect& rect,
                                                        QStyle::State)
{
    const TIxoStringGrid& grid = IxoStringGridJugadoresPosiciones->Grid();
    const TImagenes* opciones = &Imagenes();
    const auto rellenar = [&](quint32 color, const QString& texto) {
        canvas.fillRect(rect, ColorDesdeBGR(color));
        canvas.setPen(Qt::black);
        canvas.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
    };
    if (row == 0) {
        if (col == 14 && opciones)
            opciones->ImageListVarios.Draw(canvas, rect.left() + 4, rect.top(), 0);
        return;
    }
    // The last row is the blank one kept for appending and gets no decoration.
    if (row > grid.RowCount() - 2)
        return;
    const auto celda = [&](int c) { return grid.Cells(c, row); };
    const int x = rect.left();
    const int y = rect.top();
    // The selected row is coloured first so that pictures land on top of it. Columns that paint
    // their own background below cover this colour.
    if (row == grid.Row())
        rellenar(0xBBEEFF, celda(col));
    if (col == 3 && opciones) {
        opciones->ImageListPaises.Draw(canvas, x + 3, y + 3, EnteroDeTexto(celda(2), 0));
    } else if (col == 6 && opciones) {
        opciones->ImageListEspecialidades.Draw(canvas, x + 1, y, EnteroDeTexto(celda(5), 0));
    } else if (col == 8 && opciones) {
        const QString s = celda(7);
        // Picture for the text in column 7; "1" and "11" share one, and a text not listed gives -1
        // and no picture.
        const int imagen = s == QLatin1String("1") || s == QLatin1String("11") ? 0
                           : s == QLatin1String("2")                            ? 1
                           : s == QLatin1String("3")                            ? 2
                           : s == QLatin1String("12")                           ? 4
                           : s == QLatin1String("13")                           ? 5
                                                                                 : -1;
        if (imagen >= 0)
            opciones->ImageListPartido.Draw(canvas, x, y, imagen);
    } else if (col == 9 && opciones) {
        // "0" has its own picture, "-1" and an empty cell have none, unavailable data shows a
        // question mark, and other values get the second picture.
        const QString lesion = BorrarEspacios(celda(10));
        if (lesion == QLatin1String("0"))
            opciones->ImageListLesiones.Draw(canvas, x, y, 0);
        else if (lesion.toUpper() == QLatin1String("NOTAVAILABLE"))
            rellenar(0xFFFFFF, QStringLiteral("?"));
        else if (lesion != QLatin1String("-1") && !lesion.isEmpty())
            opciones->ImageListLesiones.Draw(canvas, x, y, 1);
    } else if (col == 12 && opciones) {
        const QString tarjetas = BorrarEspacios(celda(11));
        // Values 1 to 3 map to pictures 0 to 2, so "2" draws picture 1.
        if (tarjetas == QLatin1String("1") || tarjetas == QLatin1String("2") || tarjetas == QLatin1String("3"))
            opciones->ImageListTarjetas.Draw(canvas, x + 1, y + 3, EnteroDeTexto(tarjetas, 1) - 1);
        else if (tarjetas.toUpper() == QLatin1String("NOTAVAILABLE"))
            rellenar(0xFFFFFF, QStringLiteral("?"));
        if (celda(28) == QLatin1String("1"))
            opciones->ImageListVarios.Draw(canvas, x + 2, y, 1);
    } else if (col == 15) {
        // Green when this position is the player's best one in column 16, otherwise light blue
        // when it equals column 27. If both match, green wins because it is tested first.
        if (celda(15) == celda(16))
            rellenar(0xDDFFDD, celda(15));
        else if (celda(15) == celda(27))
            rellenar(0xFFDDDD, celda(15));
    } else if (col == 17 || col == 18 || col == 29) {
        // Columns 17 to 29 are shaded in three blues; 29 takes the strongest, together with 17 and
        // 18.
        rellenar(0xFFAA88, celda(col));
    } else if (col >= 19 && col <= 22) {
        rellenar(0xF0CAA6, celda(col));
    } else if (col >= 23 && col <= 28) {
        rellenar(0xFFDDDD, celda(col));
    } else if (col == 31 && opciones && celda(30).toLower() == QLatin1String("true")) {
        opciones->ImageListVarios.Draw(canvas, x, y, 10);
    }
}
