// The Tools tab's match comparison page: one match of each of two teams,
// their ratings side by side and the share of each duel on a small pitch.

#include "UHerramientas.h"

#include "ComparaPartidos.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "matches/UPartidos.h"
#include "platform/FileNames.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The Matches tab's tables this page reads.
enum class TablaPartidos { Rivales, MisPartidos, RivalesPartidos };

// The Matches tab's table as it is in memory, or read from its file into
// `respaldo` when that form is not there.
const TIxoStringGrid& LeerTablaPartidos(TablaPartidos tabla, TIxoStringGrid& respaldo)
{
    // While the Matches tab exists, the reference returned is its live grid, so nothing is copied
    // and `respaldo` is left untouched. In the other case the reference is to `respaldo` itself,
    // so a caller must keep that grid alive for as long as it reads the result.
    if (FPartidos) {
        switch (tabla) {
        case TablaPartidos::Rivales: return FPartidos->IxoStringGridRivales;
        case TablaPartidos::MisPartidos: return FPartidos->IxoStringGridMisPartidos->Grid();
        case TablaPartidos::RivalesPartidos: return FPartidos->IxoStringGridRivalesPartidos;
        }
    }
    // The rivals table has no heading row, so its readers begin at row 0. The two match tables
    // hold a heading in row 0 and their matches from row 1.
    respaldo = tabla == TablaPartidos::Rivales ? TIxoStringGrid(ColRivales::Columnas, 1, 0, 0)
                                               : TIxoStringGrid(ColPartidos::Columnas, 2, 0, 1);
    respaldo.Encryption = false;
    // The enumerator's value is the index into this array, so the paths must stand in the order in
    // which TablaPartidos declares its values.
    const QLatin1StringView rutas[] = {Ruta::Rivals, Ruta::MyMatches, Ruta::OpponentMatches};
    TFTablas::CargarTabla(respaldo, QString(rutas[int(tabla)]));
    return respaldo;
}

// Fills the whole cell before writing, so whatever was painted there earlier is covered. The text
// starts 2 pixels in and 1 pixel down from the cell's corner.
void Celda(QPainter& canvas, const QRect& rect, const QColor& fondo, const QColor& letra, const QString& texto)
{
    canvas.fillRect(rect, fondo);
    canvas.setPen(letra);
    canvas.drawText(rect.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, texto);
}

} // namespace

// Builds the page's widgets and ties their handlers to them, leaving headings and contents to
// LeerIdiomaPartidosCompara and IniciarPartidosCompara. Both of those use the members assigned
// here, so this must run before them.
QWidget* TFHerramientas::CrearPaginaPartidosCompara()
{
    // Each side's chooser and matches above, half the page each; below,
    // the two ratings sheets with the pitch between them.
    auto* pagina = new QWidget;
    auto* capa = new QVBoxLayout(pagina);
    auto* arriba = new QHBoxLayout;
    auto* abajo = new QHBoxLayout;
    capa->addLayout(arriba, 1);
    capa->addLayout(abajo, 2);
    // Builds one team's side. The three pointers come in by reference, so the class members
    // themselves are set, while the handlers below capture the pointer's value. Each widget must
    // therefore be created before the handler that captures it.
    const auto lado = [this, pagina, arriba](QComboBox*& combo, TIxoStringGridView*& lista,
                                             TIxoStringGridView*& calificaciones) {
        auto* columna = new QVBoxLayout;
        combo = new QComboBox(pagina);
        combo->setMinimumWidth(200);
        // Both choosers share one handler, which tells the sides apart by the combo it is given.
        AlCambiarCombo(combo, [this, c = combo] { ComboBoxEquipo1Change(c); });
        columna->addWidget(combo);

        lista = new TIxoStringGridView(ColPartidos::Columnas, 2, 0, 1, pagina);
        lista->Grid().Encryption = false;
        lista->SetRowSelect(true);
        // Width 0 hides these columns, but their cells stay filled: the team and match IDs read
        // when a row is clicked come from here.
        for (int col : {ColPartidos::Equipo, ColPartidos::Partido, ColPartidos::Local, ColPartidos::Visitante,
                        ColPartidos::Tipo, ColPartidos::Estadio})
            lista->SetColWidths(col, 0);
        const std::pair<int, int> anchos[] = {{ColPartidos::Fecha, 59},
                                              {ColPartidos::Equipos, 175},
                                              {ColPartidos::Resultado, 34},
                                              {ColPartidos::NombreTipo, 109}};
        for (const auto& [col, ancho] : anchos)
            lista->SetColWidths(col, ancho);
        lista->OnClick = [this, lista] { IxoStringGridPartidosEquipo1Click(lista); };
        // Sorting hangs on the mouse button's release and needs the pointer's position, since a
        // click on the heading does not make row 0 the current row that the click handler looks
        // at.
        lista->OnMouseUp = [this, lista](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            IxoStringGridPartidosEquipo1MouseUp(lista, x, y);
        };
        lista->OnDrawCell = [this, lista](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
            IxoStringGridPartidosEquipo1DrawCell(lista, canvas, col, row, rect);
        };
        columna->addWidget(lista, 1);
        arriba->addLayout(columna, 1);

        calificaciones = new TIxoStringGridView(FilaCompara::Columnas, FilaCompara::Filas, 0, 0, pagina);
        calificaciones->Grid().Encryption = false;
        // The sheet only shows results, so it takes neither a selection nor the keyboard focus.
        calificaciones->setSelectionMode(QAbstractItemView::NoSelection);
        calificaciones->setFocusPolicy(Qt::NoFocus);
        // One width for each column of the sheet; the loop reads as many entries as
        // FilaCompara::Columnas, so a new column needs its width added here.
        const int anchosCalificaciones[] = {96, 128, 34, 34};
        for (int col = 0; col < FilaCompara::Columnas; ++col)
            calificaciones->SetColWidths(col, anchosCalificaciones[col]);
        calificaciones->SetDefaultRowHeight(16);
        // The sheet starts at its first row; two thin rows part its blocks.
        calificaciones->setRowHidden(0, true);
        for (int fila : {9, 13})
            calificaciones->setRowHeight(fila, 7);
        // The sheet asks for the width of its columns, whose widths follow
        // their texts.
        calificaciones->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        // Three rows are left out of the count because they have no full height: the hidden row 0
        // and the thin rows 9 and 13. Each of the others is given one pixel more than its height
        // on screen.
        calificaciones->setMinimumHeight((calificaciones->AltoFilaEnPantalla() + 1) * (FilaCompara::Filas - 3));
        calificaciones->OnDrawCell = [this, calificaciones](QPainter& canvas, int col, int row, const QRect& rect,
                                                            QStyle::State) {
            IxoStringGridCalificacionesEquipo1DrawCell(calificaciones, canvas, col, row, rect);
        };
    };
    // The order of the two calls puts team 1 on the left. They also assign the ratings sheets,
    // which are added to the lower half further down.
    lado(ComboBoxEquipo1, IxoStringGridPartidosEquipo1, IxoStringGridCalificacionesEquipo1);
    lado(ComboBoxEquipo2, IxoStringGridPartidosEquipo2, IxoStringGridCalificacionesEquipo2);

    // The pitch between the two sheets, team 1's name above it and team 2's
    // below.
    auto* centro = new QVBoxLayout;
    LabelEquipo1 = new QLabel(pagina);
    LabelEquipo2 = new QLabel(pagina);
    // Five rows for three bands of the pitch: rows 0 and 4 are cut to 2 pixel strips below, which
    // leaves three by three cells of full size.
    StringGridCampo = new TIxoStringGridView(3, 5, 0, 0, pagina);
    StringGridCampo->Grid().Encryption = false;
    StringGridCampo->setSelectionMode(QAbstractItemView::NoSelection);
    StringGridCampo->setFocusPolicy(Qt::NoFocus);
    for (int col = 0; col < 3; ++col)
        StringGridCampo->SetColWidths(col, 50);
    StringGridCampo->SetDefaultRowHeight(43);
    StringGridCampo->setRowHeight(0, 2);
    StringGridCampo->setRowHeight(4, 2);
    StringGridCampo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridCampo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The size is fixed because the scroll bars are off and a smaller grid would cut cells. With
    // 50 by 43 pixel cells on screen it is 50 * 3 + 8 = 158 wide and 43 * 3 + 12 = 141 high, where
    // the 12 also has to hold the two 2 pixel strips.
    StringGridCampo->setFixedSize(StringGridCampo->AnchoEnPantalla(0) * 3 + 8,
                                  StringGridCampo->AltoFilaEnPantalla() * 3 + 12);
    StringGridCampo->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
        StringGridCampoDrawCell(canvas, col, row, rect);
    };
    // Each team's colour throughout the page.
    for (const auto& [etiqueta, color] : {std::pair{LabelEquipo1, ColorAzul}, std::pair{LabelEquipo2, ColorRosa}}) {
        // The labels show team names, so a name that happens to contain markup must appear letter
        // by letter and not be rendered as rich text.
        etiqueta->setTextFormat(Qt::PlainText);
        QFont negrita = etiqueta->font();
        negrita.setBold(true);
        etiqueta->setFont(negrita);
        QPalette paleta = etiqueta->palette();
        paleta.setColor(QPalette::WindowText, ColorDesdeBGR(color));
        etiqueta->setPalette(paleta);
    }
    // The equal stretches here and after the second label keep the pitch and its names centred in
    // height between the sheets.
    centro->addStretch(1);
    centro->addWidget(LabelEquipo1, 0, Qt::AlignHCenter);
    centro->addWidget(StringGridCampo, 0, Qt::AlignHCenter);
    centro->addWidget(LabelEquipo2, 0, Qt::AlignHCenter);
    centro->addStretch(1);
    abajo->addWidget(IxoStringGridCalificacionesEquipo1, 1);
    abajo->addLayout(centro);
    abajo->addWidget(IxoStringGridCalificacionesEquipo2, 1);
    return pagina;
}

// Headings are given to the visible columns only. The column's number is part of the text's key,
// so the column constants and the numbering of those language keys must stay in step.
void TFHerramientas::LeerIdiomaPartidosCompara()
{
    for (TIxoStringGridView* lista : {IxoStringGridPartidosEquipo1, IxoStringGridPartidosEquipo2})
        for (int col : {ColPartidos::Fecha, ColPartidos::Equipos, ColPartidos::Resultado, ColPartidos::NombreTipo})
            lista->Grid().SetCells(col, 0, QLatin1Char(' ')
                                               + TextoIdioma(QStringLiteral("Matches"),
                                                             QStringLiteral("StringGridMM") + QString::number(col)));
}

// Fills both choosers and then picks a first comparison. The two steps have a try block each, so a
// rivals table that fails to load still lets the second step work with the items already added.
void TFHerramientas::IniciarPartidosCompara()
{
    try {
        TIxoStringGrid respaldo;
        const TIxoStringGrid& rivales = LeerTablaPartidos(TablaPartidos::Rivales, respaldo);
        for (QComboBox* combo : {ComboBoxEquipo1, ComboBoxEquipo2}) {
            combo->clear();
            // The user's own team goes in first, at index 0 of both choosers; the opening choice
            // below relies on that position.
            combo->addItem(Ajustes().Team);
            for (int fila = 0; fila < rivales.RowCount(); ++fila)
                if (!rivales.Cells(ColRivales::Nombre, fila).isEmpty())
                    combo->addItem(rivales.Cells(ColRivales::Nombre, fila));
            // No team is chosen after filling, whatever item the combo had made current while
            // items were being added.
            combo->setCurrentIndex(-1);
        }
    } catch (const std::exception&) {
        // The choosers keep what they got.
    }
    // The page opens filled: the club's newest match on the left, against
    // the newest of the first followed club with stored matches.
    try {
        // Without the club's ID its matches cannot be looked up, so the page stays with no team
        // chosen on either side.
        if (ComboBoxEquipo1->count() == 0 || Ajustes().TeamID.isEmpty())
            return;
        ComboBoxEquipo1->setCurrentIndex(0);
        // The handler is called outright so that the left side is filled before a team is looked
        // for on the right.
        ComboBoxEquipo1Change(ComboBoxEquipo1);
        // Two fallback grids are needed because both tables are in use at the same time. With a
        // single one, loading the matches would overwrite the rivals that `rivales` refers to.
        TIxoStringGrid respaldoRivales;
        TIxoStringGrid respaldoPartidos;
        const TIxoStringGrid& rivales = LeerTablaPartidos(TablaPartidos::Rivales, respaldoRivales);
        const TIxoStringGrid& partidos = LeerTablaPartidos(TablaPartidos::RivalesPartidos, respaldoPartidos);
        // The lists are read from row 1, as the side's list copies them.
        const auto conPartidos = [&](const QString& id) {
            // A team counts as having matches as soon as one row carries its ID; the scan stops
            // there.
            for (int fila = 1; fila < partidos.RowCount(); ++fila)
                if (partidos.Cells(ColPartidos::Equipo, fila) == id)
                    return true;
            return false;
        };
        // Starts at 1 to pass over the user's own team. If clubs 1 and 2 have no stored matches
        // and club 3 has, the right side opens with club 3; if none has, it stays without a
        // choice.
        for (int i = 1; i < ComboBoxEquipo2->count(); ++i) {
            const QString id = IdEquipoElegido(ComboBoxEquipo2->itemText(i), rivales, Ajustes().Team, Ajustes().TeamID);
            // A name for which no ID is found is passed over like a club without matches.
            if (id.isEmpty() || !conPartidos(id))
                continue;
            ComboBoxEquipo2->setCurrentIndex(i);
            ComboBoxEquipo1Change(ComboBoxEquipo2);
            break;
        }
    } catch (const std::exception&) {
        // The page opens with what was chosen.
    }
}

// Refills the side whose chooser changed: empties its sheet and list, finds the team's ID from the
// name, copies that team's matches and shows row 1. The other side's list is left as it is, but
// the comparison is done anew for both.
void TFHerramientas::ComboBoxEquipo1Change(QComboBox* sender)
{
    const bool primero = sender == ComboBoxEquipo1;
    TIxoStringGridView* lista = primero ? IxoStringGridPartidosEquipo1 : IxoStringGridPartidosEquipo2;
    TIxoStringGridView* calificaciones = primero ? IxoStringGridCalificacionesEquipo1
                                                 : IxoStringGridCalificacionesEquipo2;
    try {
        // Emptied before the ID is looked up, so a failed load or an unknown name leaves the side
        // blank and not with the previous team's matches under the new name.
        LimpiarCalificacionesEquipo(calificaciones->Grid());
        LimpiarPanelEquipo(lista);
        TIxoStringGrid respaldo;
        const QString id = IdEquipoElegido(sender->currentText(), LeerTablaPartidos(TablaPartidos::Rivales, respaldo),
                                           Ajustes().Team, Ajustes().TeamID);
        // An empty ID means the name matched no team; the list then stays as it was just cleared.
        if (!id.isEmpty())
            CompletarPartidosEquipo(lista, id);
        // The team ID in row 1 tells whether there is a match at all, because a cleared list still
        // has that row, only blank.
        if (lista->Grid().Cells(ColPartidos::Equipo, 1).isEmpty()) {
            // No match to show: nothing is compared, and what compared the
            // side's previous team goes.
            ComparativaPartidos();
        } else if (lista->Row() != 1) {
            lista->SetRow(1); // shows the newest match
        } else {
            // The list already stands on row 1, so there is no move of the row to show the match:
            // with row 4 chosen before, SetRow does it, with row 1 this call has to.
            IxoStringGridPartidosEquipo1Click(lista);
        }
    } catch (const std::exception&) {
        // The side shows what was filled.
    }
}

// The :: in this and the other methods named like a free function is needed: inside the class the
// plain name would find the member and not the function that works on the grids.
void TFHerramientas::LimpiarPanelEquipo(TIxoStringGridView* lista)
{
    ::LimpiarPanelEquipo(lista->Grid());
}

// Keeps its exceptions to itself, so ComboBoxEquipo1Change goes on after a failure and shows row 1
// of whatever was copied.
void TFHerramientas::CompletarPartidosEquipo(TIxoStringGridView* lista, const QString& idEquipo)
{
    try {
        TIxoStringGrid respaldo;
        // The user's own matches are kept in a different table from those of the followed clubs,
        // and the ID decides which of the two is read.
        const TIxoStringGrid& fuente = LeerTablaPartidos(
            idEquipo == Ajustes().TeamID ? TablaPartidos::MisPartidos : TablaPartidos::RivalesPartidos, respaldo);
        ::CompletarPartidosEquipo(lista->Grid(), fuente, idEquipo);
    } catch (const std::exception&) {
        // The list keeps the matches copied so far.
    }
}

// Shows the list's current match: fills that side's ratings sheet and then compares the two
// sheets. It serves a click as well as the handlers that change the row or the team.
void TFHerramientas::IxoStringGridPartidosEquipo1Click(TIxoStringGridView* sender)
{
    const TIxoStringGrid& g = sender->Grid();
    const int fila = sender->Row();
    // Row 0 is the heading, and a cleared list has a blank row 1; neither has a match to show, so
    // the sheet keeps what it had.
    if (fila >= 1 && fila < g.RowCount() && !g.Cells(ColPartidos::Equipo, fila).isEmpty()) {
        CompletarCalificacionesEquipo(sender, g.Cells(ColPartidos::Equipo, fila), g.Cells(ColPartidos::Partido, fila));
        // Must follow the filling of the sheet, as the comparison is worked out from the contents
        // of both sheets.
        ComparativaPartidos();
    }
    // Redrawn even if no match was shown, because the highlight in the draw handler depends on the
    // current row and both the old and the new one need painting.
    sender->Invalidar();
}

// Sorts the list when the button is released over its heading, and keeps the same match chosen
// although its row number may change.
void TFHerramientas::IxoStringGridPartidosEquipo1MouseUp(TIxoStringGridView* sender, int x, int y)
{
    int col = -1;
    int row = -1;
    sender->MouseToCell(x, y, col, row);
    // Anything but the heading row is left to the click handler. The starting -1 also ends here if
    // no column was found under the pointer.
    if (row != 0 || col < 0)
        return;
    TIxoStringGrid& g = sender->Grid();
    const int actual = sender->Row();
    // The chosen match is remembered by its ID, since sorting moves the rows: a match in row 3 may
    // end up in row 7, and row 3 would then be another one.
    const bool elegido = actual >= 1 && actual < g.RowCount() && !g.Cells(ColPartidos::Equipo, actual).isEmpty();
    const QString partido = elegido ? g.Cells(ColPartidos::Partido, actual) : QString();
    // One flag serves both lists and all their columns, and it flips at each click on a heading. A
    // click on the left list followed by one on the right list therefore sorts them in opposite
    // directions.
    OrdenAscendentePartidosCompara = !OrdenAscendentePartidosCompara;
    g.SortByColumn(col, OrdenAscendentePartidosCompara);
    if (elegido)
        sender->SetRow(BuscarFilaGrid(g, ColPartidos::Partido, partido));
    sender->Invalidar();
}

// The list given decides which ratings sheet is filled: team 1's for the left list, team 2's for
// any other.
void TFHerramientas::CompletarCalificacionesEquipo(TIxoStringGridView* lista, const QString& idEquipo,
                                                   const QString& idPartido)
{
    TIxoStringGridView* calificaciones = lista == IxoStringGridPartidosEquipo1 ? IxoStringGridCalificacionesEquipo1
                                                                               : IxoStringGridCalificacionesEquipo2;
    ::CompletarCalificacionesEquipo(calificaciones->Grid(), idEquipo, idPartido, Ajustes().TipoCalificaciones,
                                    Ajustes().NombreCalificaciones());
    calificaciones->Invalidar();
}

// Empties what a comparison leaves behind. Both sheets are handed over along with the pitch,
// because a comparison writes into all three.
void TFHerramientas::LimpiarComparativaPartidos()
{
    ::LimpiarComparativaPartidos(IxoStringGridCalificacionesEquipo1->Grid(), IxoStringGridCalificacionesEquipo2->Grid(),
                                 StringGridCampo->Grid());
    LabelEquipo1->clear();
    LabelEquipo2->clear();
}

// Works on whatever the two sheets hold at the moment, so it also runs when one side has no match
// and only the old results have to go.
void TFHerramientas::ComparativaPartidos()
{
    try {
        LimpiarComparativaPartidos();
        // Set after the clearing, which empties both labels. They show the choosers' text even if
        // the comparison below fails.
        LabelEquipo1->setText(ComboBoxEquipo1->currentText());
        LabelEquipo2->setText(ComboBoxEquipo2->currentText());
        ::ComparativaPartidos(IxoStringGridCalificacionesEquipo1->Grid(), IxoStringGridCalificacionesEquipo2->Grid(),
                              StringGridCampo->Grid());
    } catch (const std::exception&) {
        // The comparison shows what was done.
    }
    // Kept outside the try block, so the views are repainted with the grids' present contents
    // after a failure too.
    for (TIxoStringGridView* vista : {IxoStringGridCalificacionesEquipo1, IxoStringGridCalificacionesEquipo2,
                                      StringGridCampo})
        vista->Invalidar();
}

void TFHerramientas::IxoStringGridPartidosEquipo1DrawCell(TIxoStringGridView* sender, QPainter& canvas, int col,
                                                          int row, const QRect& rect)
{
    const TIxoStringGrid& g = sender->Grid();
    // The heading row gets no painting here.
    if (row < 1)
        return;
    // The rows coloured by match type as in the Matches tab's lists; the
    // chosen match's name and result stand out.
    TFPartidos::IxoStringGridMisPartidosDrawCell(g, canvas, col, row, rect);
    // Painted after the row's colours so that it covers them, and only in two cells of the current
    // row. A blank row of a cleared list gets no highlight.
    if (row == sender->Row() && !g.Cells(ColPartidos::Equipo, row).isEmpty()
        && (col == ColPartidos::Equipos || col == ColPartidos::Resultado))
        Celda(canvas, rect, QColor(Qt::darkBlue), Qt::white, g.Cells(col, row));
}

void TFHerramientas::IxoStringGridCalificacionesEquipo1DrawCell(TIxoStringGridView* sender, QPainter& canvas,
                                                                int col, int row, const QRect& rect)
{
    const TIxoStringGrid& g = sender->Grid();
    const QString& texto = g.Cells(col, row);
    // This cell shows picture 0 of the list instead of its text, and only when column 2 of the
    // same row has a value to go with it. It is handled before the test for empty text because its
    // own text may be empty.
    if (col == 3 && row == FilaCompara::Estrellas) {
        if (!g.Cells(2, FilaCompara::Estrellas).isEmpty())
            Imagenes().ImageListVarios.Draw(canvas, rect.left(), rect.top(), 0);
        return;
    }
    if (texto.isEmpty())
        return;
    // Column 2 has two cells with colours of their own, and column 3 is coloured by sign from row
    // Medio down. Cells that fit none of these cases get nothing painted here.
    if (col == 2 && row == FilaCompara::Tactica) {
        Celda(canvas, rect, sender->palette().base().color(), ColorDesdeBGR(ColorVerdeOscuro), texto);
    } else if (col == 2 && row == FilaCompara::Suma) {
        Celda(canvas, rect, ColorDesdeBGR(ColorAmarilloClaro), Qt::black, texto);
    } else if (col == 3 && row >= FilaCompara::Medio) {
        const bool medio = row == FilaCompara::Medio;
        // The sign in the text picks the colour: "+3" is green and "-3" red, in the stronger shade
        // on row Medio and the lighter one below it. A text with neither sign is not painted.
        if (texto.contains(QLatin1Char('+')))
            Celda(canvas, rect, ColorDesdeBGR(medio ? ColorVerde : ColorVerdeClaro), Qt::black, texto);
        else if (texto.contains(QLatin1Char('-')))
            Celda(canvas, rect, ColorDesdeBGR(medio ? ColorRojo : ColorRojoClaro), Qt::black, texto);
    }
}

void TFHerramientas::StringGridCampoDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    const QString& texto = StringGridCampo->Grid().Cells(col, row);
    QColor fondo = StringGridCampo->palette().base().color();
    // A space in the text marks the duel as team 2's: "60%" is painted in team 1's blue and " 60%"
    // in team 2's pink, the colours of the labels. An even "50%" and an empty cell keep the plain
    // background.
    if (!texto.isEmpty() && texto != QLatin1String("50%"))
        fondo = ColorDesdeBGR(texto.contains(QLatin1Char(' ')) ? ColorRosa : ColorAzul);
    canvas.fillRect(rect, fondo);
    canvas.setPen(Qt::black);
    // Drawing at a point places the text's baseline there, so the font's ascent is added to put
    // the top of the letters 14 pixels below the cell's top whatever the font.
    canvas.drawText(rect.topLeft() + QPoint(20, 14 + canvas.fontMetrics().ascent()), texto);
}
