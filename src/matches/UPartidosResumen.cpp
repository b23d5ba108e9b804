// The Summary page of the Matches tab: one row per stored match of the
// chosen club in a league, a cup and a friendlies table, with the summary
// filter that every analysis page follows; header sort, hints and opening a
// match from a row. Also what the chart, statistics and positions pages
// share: their filter row and the club's captions.

#include "UPartidos.h"

#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "history/HistorialEquipo.h"
#include "history/UEquipoHistoria.h"
#include "matches/ResumenPartidos.h"
#include "matches/UPartidosVisor.h"
#include "gui/Imagenes.h"
#include "foundation/Ajustes.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The sections of the language texts that this page asks for most; TextoIdioma takes the section
// first and the key second.
const QString kMatches = QStringLiteral("Matches");
const QString kGeneral = QStringLiteral("General");

// The design widths of the summary tables; the hidden result code, match
// id and club id get none.
// The score and the rating sum are wide enough for their headings.
constexpr int kAnchosResumen[ColResumen::Columnas] = {59, 104, 0, 40, 30, 85, 50, 25, 26, 20, 20,
                                                      20, 20, 20, 20, 20, 18, 18, 31, 0,  0};

// The headings of the summary tables' columns (section Matches).
struct CabeceraResumen {
    // The column's index in the summary tables, followed by the key of its heading.
    int col;
    const char* clave;
};
// The headings of the rating sum, morale, self-confidence and week come from elsewhere, so
// LeerIdiomaAnalisis sets them one by one after this list.
constexpr CabeceraResumen kCabecerasResumen[] = {
    {0, "StringGridML0"},   {1, "StringGridML1"},   {3, "StringGridML3"},   {4, "StringGridML4"},
    {5, "StringGridML5"},   {7, "StringGridML7"},   {9, "StringGridML9"},   {10, "StringGridML10"},
    {11, "StringGridML11"}, {12, "StringGridML12"}, {13, "StringGridML13"}, {14, "StringGridML14"},
    {15, "StringGridML15"}};

// A hint shown as it stands, never read as markup.
QString PistaPlana(const QString& texto)
{
    // An empty text stays empty instead of becoming an empty paragraph, which would still count as
    // a hint. The pre style keeps line breaks and runs of spaces, and escaping turns signs such as
    // < into plain characters.
    return texto.isEmpty() ? QString()
                           : QStringLiteral("<p style='white-space:pre'>%1</p>").arg(texto.toHtmlEscaped());
}

// The season of a season-week text: the part before its dash.
QStringView TemporadaDe(const QString& semana)
{
    // "45-12" gives "45"; a text without a dash is returned whole. The result is a view into
    // semana and not a copy, so the text passed in must outlive it.
    const qsizetype guion = semana.indexOf(QLatin1Char('-'));
    return guion < 0 ? QStringView(semana) : QStringView(semana).left(guion);
}

} // namespace

// The team typed or chosen in EditTeamID, or the user's own club when that field is empty. The
// result can still be empty when no club is known, which is why callers test for it before
// comparing ids.
QString TFPartidos::EquipoAnalisis() const
{
    return EditTeamID->text().isEmpty() ? IdClub() : EditTeamID->text();
}

// League, cup, friendlies: TabSheetResumenShow indexes this array with its group numbers 0, 1 and
// 2, so the order must stay in step with them.
std::array<TIxoStringGridView*, 3> TFPartidos::TablasResumen() const
{
    return {IxoStringGridLiga, IxoStringGridCopa, IxoStringGridAmistosos};
}

void TFPartidos::CrearPaginasAnalisis()
{
    // The summary comes first because the other pages lean on it: they take the club's captions
    // and the number filter from its widgets. Its tab is also added before that of the positions
    // page.
    CrearPaginaResumen();
    CrearPaginaGrafico();
    CrearPaginaEstadistica();
    CrearPaginaPosiciones();
}

// Writes every text of the analysis pages in the current language, so it can run again when the
// language changes.
void TFPartidos::LeerIdiomaAnalisis()
{
    // The pages are created together, so the summary sheet stands for all of them: without it none
    // of the labels, grids and check boxes below can be used.
    if (!TabSheetResumen)
        return;
    PageControlPartido->setTabText(PageControlPartido->indexOf(TabSheetResumen),
                                   TextoIdioma(kMatches, QStringLiteral("TabSummary"), QStringLiteral("Summary")));
    Label1->setText(TextoIdioma(kMatches, QStringLiteral("LabelLeague"), QStringLiteral("League")));
    Label2->setText(TextoIdioma(kMatches, QStringLiteral("LabelCup"), QStringLiteral("Cup")));
    Label3->setText(TextoIdioma(kMatches, QStringLiteral("LabelFrienly"), QStringLiteral("Frienly")));
    RadioGroupFiltroResumen->SetCaption(TextoIdioma(QStringLiteral("Connection"), QStringLiteral("LabelMatches"))
                                        + QLatin1Char(' '));
    // Replacing the items leaves none chosen; the form's creation chooses
    // the stored one afterwards.
    RadioGroupFiltroResumen->SetItems({TextoIdioma(kGeneral, QStringLiteral("LabelAll"), QStringLiteral("All")),
                                       TextoIdioma(kGeneral, QStringLiteral("Last300"), QStringLiteral("Last 300")),
                                       TextoIdioma(kGeneral, QStringLiteral("Last100"), QStringLiteral("Last 100")),
                                       TextoIdioma(kGeneral, QStringLiteral("Last50"), QStringLiteral("Last 50"))});
    // NombreSuma is a callback that may not be set; the rating sum's heading is then left empty.
    const QString suma = PageControlPartido->NombreSuma ? PageControlPartido->NombreSuma() : QString();
    for (TIxoStringGridView* vista : TablasResumen()) {
        // The three tables have the same columns, so each gets the same headings in its fixed row
        // 0.
        TIxoStringGrid& g = vista->Grid();
        for (const auto& [col, clave] : kCabecerasResumen)
            g.SetCells(col, 0, TextoIdioma(kMatches, QLatin1String(clave)));
        g.SetCells(ColResumen::Suma, 0, suma);
        g.SetCells(ColResumen::Moral, 0, TextoIdioma(kGeneral, QStringLiteral("AbbrMorale")));
        g.SetCells(ColResumen::Confianza, 0, TextoIdioma(kGeneral, QStringLiteral("AbbrSelfConfidence")));
        g.SetCells(ColResumen::Semana, 0, TextoIdioma(kGeneral, QStringLiteral("LabelWeek"), QStringLiteral("Week")));
    }
    // One pair of date captions for each of the three filtered pages, at index page number minus
    // one.
    for (size_t i = 0; i < 3; ++i) {
        LabelsFechaInicial[i]->setText(
            TextoIdioma(kGeneral, QStringLiteral("LabelStartDate"), QStringLiteral("Start date")) + QLatin1Char(':'));
        LabelsFechaFinal[i]->setText(TextoIdioma(kGeneral, QStringLiteral("LabelEndDate"), QStringLiteral("End date"))
                                     + QLatin1Char(':'));
    }
    const QString liga = TextoIdioma(kMatches, QStringLiteral("LabelLeague"));
    const QString copa = TextoIdioma(kMatches, QStringLiteral("LabelCup"));
    const QString amistosos = TextoIdioma(kMatches, QStringLiteral("LabelFrienly"));
    // Each filtered page has its own set of three boxes, so a group can be ticked on one page and
    // not on another; only the captions are shared.
    for (QCheckBox* casilla : {CheckBoxLiga, CheckBoxLiga2, CheckBoxLiga3})
        casilla->setText(liga);
    for (QCheckBox* casilla : {CheckBoxCopa, CheckBoxCopa2, CheckBoxCopa3})
        casilla->setText(copa);
    for (QCheckBox* casilla : {CheckBoxAmistosos, CheckBoxAmistosos2, CheckBoxAmistosos3})
        casilla->setText(amistosos);
    LeerIdiomaGrafico();
    LeerIdiomaEstadistica();
    LeerIdiomaPosiciones();
}

// Builds the sheet with the captions and number filter on top and the three tables below, each
// wired to the same drawing, sorting, hint and opening methods. The rows come later, from
// TabSheetResumenShow.
void TFPartidos::CrearPaginaResumen()
{
    // Created without a parent; addTab hands the sheet to the page control. The title stays blank
    // until LeerIdiomaAnalisis sets it.
    TabSheetResumen = new QWidget();
    PageControlPartido->addTab(TabSheetResumen, QString());
    auto* caja = new QVBoxLayout(TabSheetResumen);
    auto* cabecera = new QHBoxLayout();
    LabelEquipoResumen = EtiquetaPlana(TabSheetResumen);
    QFont negrita = LabelEquipoResumen->font();
    negrita.setBold(true);
    LabelEquipoResumen->setFont(negrita);
    LabelEquipoDetalles = EtiquetaPlana(TabSheetResumen);
    auto* nombres = new QVBoxLayout();
    nombres->addWidget(LabelEquipoResumen);
    nombres->addWidget(LabelEquipoDetalles);
    cabecera->addLayout(nombres, 1);
    // The radio group already exists elsewhere and is moved here. Qt hides a widget when its
    // parent changes, hence the show() that follows.
    RadioGroupFiltroResumen->setParent(TabSheetResumen);
    RadioGroupFiltroResumen->show();
    cabecera->addWidget(RadioGroupFiltroResumen);
    caja->addLayout(cabecera);
    RadioGroupFiltroResumen->OnClick = [this] { RadioGroupFiltroResumenClick(); };

    // Addresses of the members, so that one loop can create all three tables and store each
    // pointer in its own member.
    QLabel** titulos[] = {&Label1, &Label2, &Label3};
    TIxoStringGridView** tablas[] = {&IxoStringGridLiga, &IxoStringGridCopa, &IxoStringGridAmistosos};
    for (size_t i = 0; i < 3; ++i) {
        *titulos[i] = new QLabel(TabSheetResumen);
        // Starts with the heading row and one blank row, the state that TabSheetResumenShow
        // returns to before each build.
        auto* vista = new TIxoStringGridView(ColResumen::Columnas, 2, 0, 1, TabSheetResumen);
        *tablas[i] = vista;
        vista->Grid().Encryption = false;
        vista->SetRowSelect(true);
        for (int col = 0; col < ColResumen::Columnas; ++col)
            vista->SetColWidths(col, kAnchosResumen[col]);
        // Selected data cells keep the grid's own highlight. The heading is painted in any state,
        // as its image would be missing otherwise.
        vista->OnDrawCell = [this, vista](QPainter& canvas, int col, int row, const QRect& rect,
                                          QStyle::State estado) {
            if (!(estado & gdSelected) || row == 0)
                IxoStringGridLigaDrawCell(vista->Grid(), canvas, col, row, rect);
        };
        // The lambdas capture their own table, so the shared handlers know which of the three was
        // used.
        vista->OnMouseUp = [this, vista](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            IxoStringGridLigaMouseUp(vista, x, y);
        };
        vista->OnMouseMove = [this, vista](Qt::KeyboardModifiers, int x, int y) {
            IxoStringGridLigaMouseMove(vista, x, y);
        };
        vista->OnClick = [this, vista] { IxoStringGridLigaClick(vista); };
        caja->addWidget(*titulos[i]);
        caja->addWidget(vista, 1);
    }
    MostrarPagina[TabSheetResumen] = [this] { TabSheetResumenShow(); };
}

// Builds the part that the chart, statistics and positions pages have in common: captions, the
// number filter's text, the group boxes and the date range. It sets the caller's pointers through
// the references and returns the layout, to which the page appends its own content.
QVBoxLayout* TFPartidos::CrearPaginaFiltrada(QWidget*& hoja, int pagina, QLabel*& nombre, QLabel*& detalles,
                                             QLabel*& panel, std::array<QCheckBox*, 3> grupos)
{
    hoja = new QWidget();
    PageControlPartido->addTab(hoja, QString());
    auto* caja = new QVBoxLayout(hoja);
    nombre = EtiquetaPlana(hoja);
    detalles = EtiquetaPlana(hoja);
    auto* nombres = new QHBoxLayout();
    nombres->addWidget(nombre);
    nombres->addWidget(detalles);
    nombres->addStretch(1);
    caja->addLayout(nombres);
    auto* grupo = new QHBoxLayout();
    caja->addLayout(grupo);
    panel = EtiquetaPlana(hoja);
    panel->setFrameShape(QFrame::StyledPanel);
    grupo->addWidget(panel);
    // The boxes exist before the page does; moving them to a new parent hides them, so each is
    // shown again.
    for (QCheckBox* casilla : grupos) {
        casilla->setParent(hoja);
        casilla->show();
        grupo->addWidget(casilla);
    }
    grupo->addStretch(1);
    auto* fila = new QHBoxLayout();
    caja->addLayout(fila);
    // The first index is the page and the second the end of the range: start, then end.
    QLineEdit** edits[3][2] = {{&EditFiltroInicial1, &EditFiltroFinal1},
                               {&EditFiltroInicial2, &EditFiltroFinal2},
                               {&EditFiltroInicial3, &EditFiltroFinal3}};
    // pagina counts from 1 and must be 1, 2 or 3, as the result indexes arrays with three entries
    // and nothing checks it.
    const size_t i = size_t(pagina - 1);
    LabelsFechaInicial[i] = new QLabel(hoja);
    LabelsFechaFinal[i] = new QLabel(hoja);
    for (int extremo = 0; extremo < 2; ++extremo) {
        auto* edit = new QLineEdit(hoja);
        // Ten characters are exactly the length of a yyyy-mm-dd date.
        edit->setMaxLength(10);
        // Measured in the field's own font, so a full date fits at other font sizes too; the 16
        // pixels leave room for frame and margins.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 16);
        *edits[i][size_t(extremo)] = edit;
        auto* formato = new QLabel(QStringLiteral("(yyyy-mm-dd)"), hoja);
        // A flat array with two labels per page: page 3 has i = 2 and uses entries 4 and 5.
        LabelsFormatoFecha[i * 2 + size_t(extremo)] = formato;
        fila->addWidget(extremo == 0 ? LabelsFechaInicial[i] : LabelsFechaFinal[i]);
        fila->addWidget(edit);
        fila->addWidget(formato);
        // Both ends of a page's range call the same handler, which gets the changed field as
        // sender. The values are captured by copy because the lambda outlives this call.
        AlCambiarEdit(edit, [this, pagina, edit] {
            if (pagina == 1)
                EditFiltroInicial1Change(edit);
            else if (pagina == 2)
                EditFiltroInicial2Change(edit);
            else
                EditFiltroInicial3Change(edit);
        });
    }
    fila->addStretch(1);
    return caja;
}

// Copies what the summary page shows now, so the summary must be brought up to date first, as
// TabSheetPosicionesShow does.
void TFPartidos::CopiarEquipoResumen(QLabel* nombre, QLabel* detalles) const
{
    nombre->setText(LabelEquipoResumen->text());
    detalles->setText(LabelEquipoDetalles->text());
}

// Handles both date fields of page 1 and draws the chart page again with the new range.
void TFPartidos::EditFiltroInicial1Change(QLineEdit* sender)
{
    ColorEdit(sender);
    TabSheetGraficoShow();
}

// The same for page 2, which shows its tactics sheet again.
void TFPartidos::EditFiltroInicial2Change(QLineEdit* sender)
{
    ColorEdit(sender);
    TabSheetTacticaShow();
}

// The same for page 3. A half-typed date that makes the range invalid leaves the slot grids empty
// until the text is complete.
void TFPartidos::EditFiltroInicial3Change(QLineEdit* sender)
{
    ColorEdit(sender);
    TabSheetPosicionesShow();
}

// ---------------------------------------------------------------------------
// Building the tables

void TFPartidos::TabSheetResumenShow(bool forzar)
{
    // Rebuilds the three tables when the team or their source has changed, or when forzar is set.
    // Other pages call this before reading the tables, so it has to be cheap when there is nothing
    // to do.
    const QString equipo = EquipoAnalisis();
    // Besides another club, a changed match list (a download added
    // matches, one was deleted) or another rating sum rebuilds the tables.
    const TIxoStringGridView* lista = ListaDelEquipo(equipo);
    // A key for the state the tables are built from: which list, how often it has changed, and the
    // rating type. After one more change to the list, ":17:" in the middle becomes ":18:" and the
    // comparison below fails.
    const QString origen = QString::number(quintptr(lista)) + QLatin1Char(':')
                           + QString::number(lista->Grid().Cambios()) + QLatin1Char(':')
                           + QString::number(Ajustes().TipoCalificaciones);
    // The number filter is not part of the key, so a change of that filter has to come in with
    // forzar set.
    if (equipo == UltimoEquipoResumen && origen == OrigenResumen && !forzar)
        return;
    OrigenResumen = origen;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Two empty ids would compare equal, so an unknown team must not pass for the user's own
        // club.
        const bool propio = !equipo.isEmpty() && equipo == IdClub();
        for (TIxoStringGridView* vista : TablasResumen()) {
            // Back to the heading and one blank row, so nothing of the previous team remains if
            // the build stops early.
            vista->Grid().SetRowCount(2);
            for (int col = 0; col < ColResumen::Columnas; ++col)
                vista->Grid().SetCells(col, 1, QString());
            // Morale and self-confidence are known for the own club alone. Their two columns take
            // 18 pixels each there, which the teams column gives up: 105 + 18 + 18 = 141, against
            // 145 for other teams.
            vista->SetColWidths(ColResumen::Equipos, propio ? 105 : 145);
            vista->SetColWidths(ColResumen::Moral, propio ? 18 : 0);
            vista->SetColWidths(ColResumen::Confianza, propio ? 18 : 0);
        }
        const bool juveniles = !equipo.isEmpty() && equipo == IdJuveniles();
        // With a category chosen, a team other than the own club or its youth team has no list to
        // summarise; the captions and tables stay empty.
        const bool sinLista = !propio && !juveniles && CategoriaElegida();
        LabelEquipoResumen->setText(sinLista ? QString() : NombreDelEquipo(equipo));
        // A team without a known name gets no details either.
        LabelEquipoDetalles->setText(LabelEquipoResumen->text().isEmpty() ? QString() : DetallesDelEquipo(equipo));
        if (!sinLista) {
            TOpcionesResumen opciones;
            opciones.IdEquipo = equipo;
            opciones.TipoSuma = QString::number(Ajustes().TipoCalificaciones);
            opciones.Pais = Ajustes().Pais;
            opciones.Propio = propio;
            // The table that CompletarPartidosOtrosDatos fills, one row per match with morale and
            // self-confidence; it is passed by pointer, not copied.
            opciones.OtrosDatos = &IxoStringGridPartidosOtrosDatos;
            // The filter is handed on as the index of the chosen item (0 all, 1 last 300, 2 last
            // 100, 3 last 50), so the items' order in LeerIdiomaAnalisis has a meaning here.
            const std::vector<TFilaResumen> filas =
                CalcularResumen(ListaDelEquipo(equipo)->Grid(), RadioGroupFiltroResumen->ItemIndex(), opciones);
            // These are pointers into filas, so that vector must not grow or go away before the
            // tables are filled.
            std::array<std::vector<const TFilaResumen*>, 3> grupos;
            // League goes to table 0 and cup to table 1; any other group lands among the
            // friendlies.
            for (const TFilaResumen& fila : filas)
                grupos[fila.Grupo == GrupoPartido::Liga ? 0 : fila.Grupo == GrupoPartido::Copa ? 1 : 2].push_back(
                    &fila);
            for (size_t i = 0; i < 3; ++i)
                LlenarTablaResumen(TablasResumen()[i]->Grid(), grupos[i]);
        }
    } catch (const std::exception&) {
        // What was added stays; the club is taken as built.
    }
    // Set after a failed build as well, so the same failure is not repeated at each show; a
    // changed list or a forced call builds again.
    UltimoEquipoResumen = equipo;
    QApplication::restoreOverrideCursor();
    AvisarPartidosIlegibles();
}

void TFPartidos::RadioGroupFiltroResumenClick()
{
    // While the matches are loading, the choice is being restored and not made by the user, so
    // nothing is saved or rebuilt; the captions below are still updated.
    if (!CargandoPartidos) {
        GuardarIni();
        TabSheetResumenShow(true);
    }
    // Gives a text such as "Summary"  - Matches:   Last 100, which reminds the user on the other
    // pages that the summary's filter applies there too.
    const QString texto = QLatin1Char('"')
                          + TextoIdioma(kMatches, QStringLiteral("TabSummary"), QStringLiteral("Summary"))
                          + QStringLiteral("\"  - ") + TextoIdioma(QStringLiteral("Connection"), QStringLiteral("LabelMatches"))
                          + QStringLiteral(":   ") + RadioGroupFiltroResumen->TextoElegido();
    // A panel is null as long as its page has not been created.
    for (QLabel* panel : {PanelFiltroGrafico, PanelFiltroEstadistica, PanelFiltroPosiciones, PanelFiltroResumenEventos})
        if (panel)
            panel->setText(texto);
}

// ---------------------------------------------------------------------------
// Painting, sorting, hints and opening a match

void TFPartidos::IxoStringGridLigaDrawCell(const TIxoStringGrid& grid, QPainter& canvas, int col, int row,
                                           const QRect& rect)
{
    // Paints over what the grid has drawn, in cells that need a colour; the others are left alone.
    // The season colour compares a row with the one below, and since the spare row is blank, the
    // last match of a table is marked as well.
    const QString& texto = grid.Cells(col, row);
    if (row == 0) {
        // This column has an image for a heading: the cell is first filled with the button colour,
        // then the picture is drawn over it.
        if (col == ColResumen::Estrellas) {
            canvas.fillRect(rect, QApplication::palette().color(QPalette::Button));
            Imagenes().ImageListVarios.Draw(canvas, rect.x() + 4, rect.y(), 0);
        }
        return;
    }
    // The last row is the spare blank one: with five rows, data stands in rows 1 to 3, and the
    // rating colours stop there.
    const bool datos = row <= grid.RowCount() - 2;
    if (col == ColResumen::Marcador) {
        // The hidden result code decides the colour, not the score's text. Codes 1, 2 and 3 use
        // the green, yellow and red that the Positions page has for wins, draws and losses; with
        // another code the cell keeps its plain look.
        const QString& codigo = grid.Cells(ColResumen::Codigo, row);
        if (codigo == QLatin1String("1"))
            PintarCelda(canvas, rect, ColorVerdeClaro, texto);
        else if (codigo == QLatin1String("2"))
            PintarCelda(canvas, rect, ColorAmarilloClaro, texto);
        else if (codigo == QLatin1String("3"))
            PintarCelda(canvas, rect, ColorRojoClaro, texto);
    } else if (datos && col == ColResumen::Medio) {
        PintarCelda(canvas, rect, ColorAmarilloClaro, texto);
    } else if (datos && col >= 10 && col <= 12) {
        // These bounds are bare column numbers, so they must be moved by hand if a column is added
        // before them in ColResumen.
        PintarCelda(canvas, rect, ColorAzulClaro, texto);
    } else if (datos && col >= 13 && col <= ColResumen::AtaqueIzq) {
        PintarCelda(canvas, rect, ColorRojoClaro, texto);
    } else if (col == ColResumen::Semana || col == ColResumen::Fecha || col == ColResumen::Equipos) {
        // The last listed match of each season.
        if (TemporadaDe(grid.Cells(ColResumen::Semana, row)) != TemporadaDe(grid.Cells(ColResumen::Semana, row + 1)))
            PintarCelda(canvas, rect, ColorNaranjaClaro, texto);
    }
}

void TFPartidos::IxoStringGridLigaMouseUp(TIxoStringGridView* sender, int x, int y)
{
    // Stays at -1 unless MouseToCell finds a cell, and a row of -1 does not pass for the heading.
    int col = -1, row = -1;
    sender->MouseToCell(x, y, col, row);
    if (row == 0) {
        // Each kind of column has its own order: the date and the columns from formation to stars
        // use the grid's sort, the ratings, morale and self-confidence go through
        // OrdenarPorHabilidad, and the week is compared as season and week. Other headings do not
        // sort.
        if (col == ColResumen::Fecha || (col >= ColResumen::Formacion && col <= ColResumen::Estrellas))
            sender->Grid().SortByColumn(col, OrdenAscendenteResumen);
        else if (col >= ColResumen::Medio && col <= ColResumen::Confianza)
            OrdenarPorHabilidad(sender->Grid(), col, OrdenAscendenteResumen);
        else if (col == ColResumen::Semana) // season 100 after season 99
            OrdenarPorTemporadaSemana(sender->Grid(), col, OrdenAscendenteResumen);
    }
    // The next sort runs the other way. The three tables share this one flag, so sorting one of
    // them also affects the direction used for the next.
    OrdenAscendenteResumen = !OrdenAscendenteResumen;
}

void TFPartidos::IxoStringGridLigaMouseMove(TIxoStringGridView* sender, int x, int y)
{
    int col = -1, row = -1;
    sender->MouseToCell(x, y, col, row);
    // Over the current cell the hint is left as it was.
    if (col == sender->Col() && row == sender->Row())
        return;
    // The hint depends on the column as well as on the cell's text, and goes through PistaPlana
    // because team names may contain signs that read as markup.
    sender->SetHint(PistaPlana(PistaResumen(col, sender->Grid().Cells(col, row))));
}

// Opens the match of the clicked row in the viewer. The row holds the ids in hidden columns; the
// match type's name has to be looked up in the team's list.
void TFPartidos::IxoStringGridLigaClick(TIxoStringGridView* sender)
{
    const TIxoStringGrid& g = sender->Grid();
    const int fila = sender->Row();
    // Leaves out the heading and the blank row, which has no date, and ignores a click that
    // arrives while another match is still being opened.
    if (fila < 1 || g.Cells(ColResumen::Fecha, fila).isEmpty() || PageControlPartido->Abriendo())
        return;
    // The row's own match, even when another was played the same day.
    const QString equipo = g.Cells(ColResumen::Equipo, fila);
    const QString partido = g.Cells(ColResumen::Partido, fila);
    // Ids become parts of file paths, as in CompletarListaPartidos, so anything but a number is
    // turned away here.
    if (!EsIdNumerico(equipo) || !EsIdNumerico(partido))
        return;
    // Opened as from its list, so every page (and the minute tabs of the
    // line-up) show this match.
    QString tipo;
    const TIxoStringGrid& lista = ListaDelEquipo(equipo)->Grid();
    // Starts below the heading and stops at the first row that gives a type name. Match and team
    // must both agree, the same pair that PartidoListado looks for.
    for (int f = 1; f < lista.RowCount() && tipo.isEmpty(); ++f)
        if (lista.Cells(ColPartidos::Partido, f) == partido && lista.Cells(ColPartidos::Equipo, f) == equipo)
            tipo = lista.Cells(ColPartidos::NombreTipo, f);
    // When the list no longer holds the match, tipo is still empty and the match is opened without
    // a type name.
    PageControlPartido->AbrirPartido(equipo, partido, tipo);
}
