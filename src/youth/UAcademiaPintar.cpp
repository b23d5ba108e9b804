// The Youth tab's header sorts and cell painters.

#include "UAcademia.h"

#include "youth/OrdenAcademia.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include <exception>

namespace {

// The numbers are in blue, green, red order, with red in the lowest byte.
const QColor kCrema = ColorDesdeBGR(0xF0FBFF);
const QColor kVerdeDinero = ColorDesdeBGR(0xC0DCC0);
const QColor kAzulCielo = ColorDesdeBGR(0xF0CAA6);

// Row 0 holds the headings and the last row is the blank one, so a grid of 5 rows has data in rows
// 1 to 3 and a grid of 2 rows has none.
bool EsDato(const TIxoStringGrid& grid, int row)
{
    return row >= 1 && row <= grid.RowCount() - 2;
}

// Fills the cell and draws its text at the top left, as the painters do.
void Pintar(QPainter& lienzo, const QRect& rect, const QColor& fondo, const QString& texto, const QColor& tinta = Qt::black)
{
    // The fill covers whatever was in the cell, which is why the text has to be drawn again after
    // it.
    lienzo.fillRect(rect, fondo);
    lienzo.setPen(tinta);
    lienzo.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, texto);
}

// The colour band of a best-stars cell; invalid for none.
QColor Banda(double valor, bool delantero)
{
    // A forward's value needs one more star for the same band: 6.6 is dark red in another column
    // but pink in a forward's, where dark red starts above 7.5. The limits are exclusive, so 6.5
    // itself is pink.
    const double d = delantero ? 1.0 : 0.0;
    if (valor > 6.5 + d)
        return ColorDesdeBGR(ColorRojoOscuro);
    if (valor > 5.5 + d)
        return ColorDesdeBGR(ColorRosa);
    if (valor > 4.5 + d)
        return ColorDesdeBGR(ColorAmarillo);
    if (valor > 3.5 + d)
        return ColorDesdeBGR(ColorAmarilloClaro);
    if (valor > 2.5 + d)
        return kCrema;
    return QColor();
}

// The strip colour of a next-match position, by its [General] text.
QColor ColorPosicion(const QString& texto)
{
    if (texto.isEmpty())
        return QColor();
    struct ColorPuesto {
        const char* clave;
        const char* porDefecto;
        quint32 color;
    };
    // The table keeps text keys, not translated words, and these are looked up at each call, so
    // the colours follow the current language. The cell must hold exactly the word that its key
    // gives.
    static const ColorPuesto kColores[] = {
        {"Keeper", "Keeper", 0x000000},
        {"AbbrCentralDefense", "CD", 0xFF0000},
        {"AbbrCentralDefenderTowardsWing", "CD t W", 0xFF0000},
        {"AbbrCentralDefenderOffensive", "CD off", 0xFF0000},
        {"AbbrWingback", "Wingback", 0x00FF00},
        {"AbbrWingbackTowardsMiddle", "WB t M", 0x00FF00},
        {"AbbrWingbackDefensive", "WB def", 0x00FF00},
        {"AbbrWingbackOffensive", "WB off", 0x00FF00},
        {"AbbrMidfield", "Midfield", 0x00FFFF},
        {"AbbrMidfieldTowardsWing", "M t W", 0x00FFFF},
        {"AbbrMidfieldOffensive", "M off", 0x00FFFF},
        {"AbbrMidfieldDefensive", "M def", 0x00FFFF},
        {"AbbrWing", "Winger", ColorNaranja},
        {"AbbrWingTowardsMiddle", "W t M", ColorNaranja},
        {"AbbrWingOffensive", "W off", ColorNaranja},
        {"AbbrWingDefensive", "W def", ColorNaranja},
        {"AbbrForward", "Forward", 0x0000FF},
        {"AbbrForwardDefensive", "Forw def", 0x0000FF},
        {"AbbrForwardTowardsWing", "Forw t W", 0x0000FF},
    };
    // The first entry with the same text wins when two keys are translated alike, and a text that
    // matches none gives an invalid colour, which the caller leaves unpainted.
    for (const ColorPuesto& c : kColores)
        if (texto == TextoIdioma(QStringLiteral("General"), QLatin1String(c.clave), QLatin1String(c.porDefecto)))
            return ColorDesdeBGR(c.color);
    return QColor();
}

// A click on the number or the name (the fixed columns) of a player's row
// chooses that row, with the id column current, as a click on its other
// cells does.
void ElegirFilaPorNombre(TIxoStringGridView* lista, int col, int row)
{
    const TIxoStringGrid& grid = lista->Grid();
    // The headings, a click outside the rows and the blank row, which has no name in column 1,
    // choose nothing.
    if (row < 1 || row >= grid.RowCount() || (col != 0 && col != 1) || grid.Cells(1, row).isEmpty())
        return;
    lista->SetRow(row);
    lista->SetCol(4);
}

// A level cell of the limits list that holds the UNLOCK marker (blanks
// before the word, wider than the column): the word alone, its letters
// narrowed to fit the cell.
void PintarDesbloqueo(QPainter& lienzo, const QRect& rect, const QString& texto)
{
    const QString palabra = texto.trimmed();
    QFont letra = lienzo.font();
    const double ancho = QFontMetricsF(letra).horizontalAdvance(palabra);
    // At least 1, so that a column narrower than two pixels still gives a positive width to scale
    // by.
    const double cabe = std::max(1, rect.width() - 2);
    // A word 60 wide in a room of 48 is set to 80 percent. Below 40 percent the letters are not
    // narrowed further.
    if (ancho > cabe)
        letra.setStretch(std::max(40, int(100 * cabe / ancho)));
    // The word is measured again because the 40 percent floor may leave it too wide. A word 100
    // wide in a room of 30 is still about 40 wide after the stretch, so 8 points become about 6.
    // Under 5 points it is not reduced.
    if (QFontMetricsF(letra).horizontalAdvance(palabra) > cabe)
        letra.setPointSizeF(std::max(5.0, letra.pointSizeF() * cabe / QFontMetricsF(letra).horizontalAdvance(palabra)));
    // The painter is shared with the cells drawn after this one, so the font and pen are put back
    // at the end.
    lienzo.save();
    lienzo.fillRect(rect, ColorDesdeBGR(ColorAmarilloClaro));
    lienzo.setFont(letra);
    lienzo.setPen(Qt::black);
    lienzo.drawText(rect, Qt::AlignCenter, palabra);
    lienzo.restore();
}

} // namespace

// Gives each list of the tab its cell painter. The view pointers are read here and captured by
// value, so the lists must exist before the call and live as long as their painters. Several
// painters take their icon or colour from a neighbouring column, so a change of column order has
// to be made here too.
void TFAcademia::ConectarPintores()
{
    for (TIxoStringGridView* vista : {IxoStringGridAcademiaJugadores, IxoStringGridAcademiaLimites, IxoStringGridAcademiaExJugadores}) {
        vista->OnDrawCell = [this, vista](QPainter& lienzo, int col, int row, const QRect& rect, QStyle::State) {
            const TIxoStringGrid& grid = vista->Grid();
            const TImagenes& imagenes = Imagenes();
            // The two star columns have an icon for a heading. This comes before the EsDato test,
            // which turns row 0 away.
            if (row == 0 && (col == 12 || col == 14)) {
                imagenes.ImageListVarios.Draw(lienzo, rect.left() + 4, rect.top() + 1, 2);
                return;
            }
            if (!EsDato(grid, row))
                return;
            const QString& texto = grid.Cells(col, row);
            const bool jugadores = vista == IxoStringGridAcademiaJugadores;
            const bool limites = vista == IxoStringGridAcademiaLimites;
            // The highlight is painted first and the column cases follow without a return: a flag
            // is drawn over the orange, and column 6 keeps its green in the chosen row.
            if (row == vista->Row()) {
                if (col <= 1)
                    Pintar(lienzo, rect, Qt::white, texto);
                else
                    Pintar(lienzo, rect, ColorDesdeBGR(ColorNaranjaClaro), texto);
            }
            // The flag's index is in the hidden neighbour's place, column 2, and a text that is no
            // number draws image 0.
            if (col == 3)
                imagenes.ImageListPaises.Draw(lienzo, rect.left() + 3, rect.top() + 3, EnteroDeTexto(grid.Cells(2, row), 0));
            else if (col == 6)
                Pintar(lienzo, rect, kVerdeDinero, texto);
            else if (col == 8)
                imagenes.ImageListEspecialidades.Draw(lienzo, rect.left() + 1, rect.top(), EnteroDeTexto(grid.Cells(7, row), 0));
            else if (col == 10 && (jugadores || limites)) {
                // Seventeen or older and arrived more than 15 weeks ago.
                const QString anos = grid.Cells(6, row).left(2);
                const QString limite = SemanaMenosX(SemanaActualAcademia(), 15);
                // The ages are compared as text, which is right for two digits: "17" is above
                // "16". An arrival exactly 15 weeks back is not painted, since it has to lie
                // before the limit.
                if (anos > QLatin1String("16") && !texto.isEmpty() && CompararTemporadaSemana(texto, limite) < 0)
                    Pintar(lienzo, rect, kAzulCielo, texto);
            } else if (col == 17 && (jugadores || limites)) {
                // The test keeps an empty cell blank, because it would otherwise read as 0 and
                // draw the first image.
                if (!grid.Cells(16, row).isEmpty())
                    imagenes.ImageListIconosCaras.Draw(lienzo, rect.left(), rect.top(), EnteroDeTexto(grid.Cells(16, row), 0));
            } else if (jugadores && col >= 18 && col <= 36) {
                // Blanks are removed and the decimal mark is put in order before the number is
                // read. A cell that is no number counts as 0 and gets no band. Columns 34 to 36
                // use the higher limits for forwards.
                const QColor banda = Banda(DecimalDeTexto(ComprobarDecimal(BorrarEspacios(texto)), 0.0), col >= 34);
                if (banda.isValid())
                    Pintar(lienzo, rect, banda, texto, col >= 18 && banda == ColorDesdeBGR(ColorRojoOscuro) ? Qt::white : Qt::black);
            } else if (jugadores && col == 38) {
                // Column 38 is a plain strip whose colour comes from the position text in column
                // 37, as CargarPosicionesProximoPartido writes it.
                const QColor color = ColorPosicion(grid.Cells(37, row));
                if (color.isValid())
                    lienzo.fillRect(rect, color);
            } else if (limites && col >= 20 && col <= 45 && (col - 18) % 4 >= 2 && texto.trimmed() == QLatin1String("UNLOCK")) {
                // The columns from 18 go in groups of four, and the remainder test picks the last
                // two of each: 20, 21, 24, 25 and so on to 45.
                PintarDesbloqueo(lienzo, rect, texto);
            } else if (limites && col >= 19 && col <= 43 && (col - 19) % 4 == 0) {
                // Columns 19, 23 and so on to 43 show the state kept one column to the left. The
                // icons start at image 3, so a state of 1 draws image 4, and an empty state draws
                // nothing.
                const QString& situacion = grid.Cells(col - 1, row);
                if (!situacion.isEmpty())
                    imagenes.ImageListVarios.Draw(lienzo, rect.left() + 3, rect.top() + 1, EnteroDeTexto(situacion, 0) + 3);
            } else if (vista == IxoStringGridAcademiaExJugadores && col >= 16 && col <= 23) {
                Pintar(lienzo, rect, col <= 19 ? kAzulCielo : ColorDesdeBGR(ColorAzulClaro), texto);
            }
        };
    }
    // Matches of one type stand out, recognised by the translated name in column 2. The blank last
    // row needs no test of its own as long as that name is not empty.
    IxoStringGridProximoPartido->OnDrawCell = [this](QPainter& lienzo, int col, int row, const QRect& rect, QStyle::State) {
        const TIxoStringGrid& grid = IxoStringGridProximoPartido->Grid();
        if (row >= 1 && grid.Cells(2, row) == TextoIdioma(QStringLiteral("General"), QStringLiteral("MatchType100")))
            Pintar(lienzo, rect, ColorDesdeBGR(ColorAmarilloClaro), grid.Cells(col, row));
    };
    IxoStringGridJuvenilesRendimiento->OnDrawCell = [this](QPainter& lienzo, int col, int row, const QRect& rect, QStyle::State) {
        const TIxoStringGrid& grid = IxoStringGridJuvenilesRendimiento->Grid();
        if (row == 0 && col == 4) {
            Imagenes().ImageListVarios.Draw(lienzo, rect.left() + 5, rect.top() + 1, 2);
            return;
        }
        if (!EsDato(grid, row))
            return;
        const QString& texto = grid.Cells(col, row);
        if (col == 2) {
            const QString tipo = grid.Cells(3, row);
            // The type is known only by its translated name in column 3, so it is compared with
            // the current language's text for each key.
            const auto es = [&tipo](const char* clave) {
                return tipo == TextoIdioma(QStringLiteral("General"), QLatin1String(clave));
            };
            if (es("MatchType1") || es("MatchType100"))
                Pintar(lienzo, rect, ColorDesdeBGR(ColorAmarilloClaro), texto);
            else if (es("MatchType2"))
                Pintar(lienzo, rect, ColorDesdeBGR(ColorRojoClaro), texto);
            else if (es("MatchType3"))
                Pintar(lienzo, rect, ColorDesdeBGR(ColorVerdeClaro), texto);
        } else if (col == 4) {
            Pintar(lienzo, rect, ColorDesdeBGR(ColorVerdeClaro), texto);
        } else if (col == 6) {
            Pintar(lienzo, rect, ColorDesdeBGR(ColorAzul), texto);
        }
    };
    // The chosen row is painted before the flag, which would otherwise be covered by the fill.
    IxoStringGridAcademiaOjeadores->OnDrawCell = [this](QPainter& lienzo, int col, int row, const QRect& rect, QStyle::State) {
        const TIxoStringGrid& grid = IxoStringGridAcademiaOjeadores->Grid();
        if (!EsDato(grid, row))
            return;
        if (row == IxoStringGridAcademiaOjeadores->Row())
            Pintar(lienzo, rect, ColorDesdeBGR(ColorNaranjaClaro), grid.Cells(col, row));
        if (col == 5)
            Imagenes().ImageListPaises.Draw(lienzo, rect.left() + 3, rect.top() + 3, EnteroDeTexto(grid.Cells(4, row), 0));
    };
    IxoStringGridOjeadoresOfertas->OnDrawCell = [this](QPainter& lienzo, int col, int row, const QRect& rect, QStyle::State) {
        const TIxoStringGrid& grid = IxoStringGridOjeadoresOfertas->Grid();
        if (EsDato(grid, row) && col == 3)
            Imagenes().ImageListPaises.Draw(lienzo, rect.left() + 3, rect.top() + 3, EnteroDeTexto(grid.Cells(2, row), 0));
    };
    // These painters use nothing of the form, just their own view, and column 5 stays green in the
    // chosen row too.
    for (TIxoStringGridView* vista : {IxoStringGridJuvenilesEntrenamiento, IxoStringGridJuvenilesEntrenoDetalles}) {
        vista->OnDrawCell = [vista](QPainter& lienzo, int col, int row, const QRect& rect, QStyle::State) {
            const TIxoStringGrid& grid = vista->Grid();
            if (!EsDato(grid, row))
                return;
            const QString& texto = grid.Cells(col, row);
            if (row == vista->Row())
                Pintar(lienzo, rect, col <= 1 ? QColor(Qt::white) : ColorDesdeBGR(ColorNaranjaClaro), texto);
            if (col == 3)
                Imagenes().ImageListPaises.Draw(lienzo, rect.left() + 3, rect.top() + 3, EnteroDeTexto(grid.Cells(2, row), 0));
            else if (col == 5)
                Pintar(lienzo, rect, kVerdeDinero, texto);
        };
    }
}

void TFAcademia::IxoStringGridAcademiaJugadoresMouseUp(TIxoStringGridView* lista, int x, int y)
{
    int col = -1;
    int row = -1;
    lista->MouseToCell(x, y, col, row);
    TIxoStringGrid& grid = lista->Grid();
    // The columns left out, such as 2, 3, 7 and 8, hold image indexes or the images drawn from
    // them.
    static constexpr int kOrdenables[] = {0, 1, 4, 5, 6, 9, 10, 11, 12, 13, 14};
    if (row == 0 && std::find(std::begin(kOrdenables), std::end(kOrdenables), col) != std::end(kOrdenables)) {
        // The current row goes to the first one before the rows move.
        lista->SetRow(1);
        // Ids, positions and stars have sorters of their own, and the remaining columns use the
        // grid's general sort.
        if (col == 4)
            OrdenarPorPlayerID(grid, col, OrdenAscendenteAcademia);
        else if (col == 11 || col == 13)
            OrdenarPorPosicionJugada(grid, col, OrdenAscendenteAcademia);
        else if (col == 12 || col == 14)
            OrdenarPorEstrellas(grid, col, OrdenAscendenteAcademia);
        else
            grid.SortByColumn(col, OrdenAscendenteAcademia);
        // The direction turns after each sort, so a second click on the same heading reverses the
        // list. The flag is shared with the scouts' and training lists: a sort in one also changes
        // the direction of the next sort in another.
        OrdenAscendenteAcademia = !OrdenAscendenteAcademia;
    } else {
        // This branch also gets clicks on headings that do not sort. ElegirFilaPorNombre turns
        // them away, as it does rows below 1.
        ElegirFilaPorNombre(lista, col, row);
    }
    lista->Invalidar();
}

void TFAcademia::IxoStringGridAcademiaOjeadoresMouseUp(int x, int y)
{
    int col = -1;
    int row = -1;
    IxoStringGridAcademiaOjeadores->MouseToCell(x, y, col, row);
    // Column 5 is left out because it shows flags. A click on a row needs no handling here, only
    // the repaint below.
    if (row == 0 && col >= 0 && col != 5) {
        IxoStringGridAcademiaOjeadores->SetRow(1);
        IxoStringGridAcademiaOjeadores->Grid().SortByColumn(col, OrdenAscendenteAcademia);
        OrdenAscendenteAcademia = !OrdenAscendenteAcademia;
    }
    IxoStringGridAcademiaOjeadores->Invalidar();
}

void TFAcademia::IxoStringGridJuvenilesEntrenamientoMouseUp(int x, int y)
{
    int col = -1;
    int row = -1;
    IxoStringGridJuvenilesEntrenamiento->MouseToCell(x, y, col, row);
    TIxoStringGrid& grid = IxoStringGridJuvenilesEntrenamiento->Grid();
    // The same rule as in the players' list, with the four columns that can be sorted here.
    if (row == 0 && (col == 0 || col == 1 || col == 4 || col == 5)) {
        IxoStringGridJuvenilesEntrenamiento->SetRow(1);
        if (col == 4)
            OrdenarPorPlayerID(grid, col, OrdenAscendenteAcademia);
        else
            grid.SortByColumn(col, OrdenAscendenteAcademia);
        OrdenAscendenteAcademia = !OrdenAscendenteAcademia;
    } else {
        ElegirFilaPorNombre(IxoStringGridJuvenilesEntrenamiento, col, row);
    }
    IxoStringGridJuvenilesEntrenamiento->Invalidar();
}
