// The Matches tab's creation, tables, settings and chart switches.

#include "UPartidos.h"

#include "foundation/TablasSemana.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "matches/UPartidosVisor.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "foundation/UTablas.h"
#include "foundation/Ajustes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// Builds the match archive's controls, loads its tables, keeps them consistent and writes them
// back together with the filter and chart settings. The constructor makes the controls first and
// then runs the creation, which reads the settings, loads the tables, ticks the chart boxes from
// one of them and saves. A table takes part in saving only while its address is in the list of
// loaded tables, so one that failed to load cannot overwrite its file. Saves can be deferred over
// a piece of work; at its end the tables are written with the own match lists last, or those lists
// are read again from disk.
TFPartidos* FPartidos = nullptr;
// True while stored settings are being put into the controls. GuardarIni then returns at once and
// CheckBoxValoracionClick leaves the switch table alone, so a half-filled set of boxes is not
// written over the stored one.
bool CargandoPartidos = false;

namespace {

const QString kPartidos = QStringLiteral("Partidos");
const QString kMatches = QStringLiteral("Matches");

// The hidden columns of the three visible match lists and the widths of the
// shown ones (date, teams, result, type name, arena).
void PrepararLista(TIxoStringGridView* vista)
{
    // Width 0 hides a column but its cells stay in the grid, where code still reads them:
    // ComprobarTablasPartidos recognises an empty row by its Equipo cell.
    for (int col : {ColPartidos::Equipo, ColPartidos::Partido, ColPartidos::Local, ColPartidos::Visitante,
                    ColPartidos::Tipo})
        vista->SetColWidths(col, 0);
    const std::pair<int, int> anchos[] = {{ColPartidos::Fecha, 59},      {ColPartidos::Equipos, 175},
                                          {ColPartidos::Resultado, 34},  {ColPartidos::NombreTipo, 109},
                                          {ColPartidos::Estadio, 134}};
    for (const auto& [col, ancho] : anchos)
        vista->SetColWidths(col, ancho);
}

// The keys of the match-group filters in the ini, in the order of the boxes.
const char* const kClavesFiltros[] = {"Liga2", "Copa2", "Amistosos2", "Liga3", "Copa3",
                                      "Amistosos3", "Liga4", "Copa4", "Amistosos4"};

} // namespace

// Encryption is switched off for the tables without a view before FormCreate loads them; the
// visible lists get the same setting in CrearControles. The controls must exist before FormCreate,
// which uses them without null checks.
TFPartidos::TFPartidos(QWidget* parent) : QWidget(parent)
{
    for (TIxoStringGrid* grid : {&IxoStringGridRivalesPartidos, &IxoStringGridCategoriaPartidos, &IxoStringGridRivales,
                                 &IxoStringGridCategoria, &IxoStringGridPartidosOtrosDatos,
                                 &IxoStringGridPartidosCheck, &IxoStringGridRivalesTemp})
        grid->Encryption = false;
    CrearControles();
    FormCreate();
}

TFPartidos::~TFPartidos()
{
    SoltarManejadores(this);
}

void TFPartidos::CrearControles()
{
    // The archive on the left, the pages of the open match on the right.
    auto* izquierda = new QWidget(this);
    auto* principal = new QVBoxLayout(izquierda);
    // No margins at the sides: the window's edge and the splitter's handle
    // part the archive from its neighbours, and every pixel goes to the
    // match list's columns.
    principal->setContentsMargins(0, 2, 0, 0);
    LabelMiEquipo = new QLabel(this);
    LabelMiEquipo->setTextFormat(Qt::PlainText);
    principal->addWidget(LabelMiEquipo);
    AvisoTablas = AvisoTablasNoLeidas(this);
    principal->addWidget(AvisoTablas);

    PageControlMiEquipo = new QTabWidget(this);
    TabSheetMiEquipoSenior = new QWidget();
    TabSheetMiEquipoJuveniles = new QWidget();
    PageControlMiEquipo->addTab(TabSheetMiEquipoSenior, QString());
    PageControlMiEquipo->addTab(TabSheetMiEquipoJuveniles, QString());
    // Makes one own match list filling its page. It starts with two rows, the header and the spare
    // one, the minimum that ComprobarTablasPartidos also restores after a load.
    const auto lista = [](QWidget* hoja) {
        auto* vista = new TIxoStringGridView(ColPartidos::Columnas, 2, 0, 1, hoja);
        vista->Grid().Encryption = false;
        vista->SetRowSelect(true);
        auto* caja = new QVBoxLayout(hoja);
        caja->setContentsMargins(0, 0, 0, 0);
        caja->addWidget(vista);
        return vista;
    };
    IxoStringGridMisPartidos = lista(TabSheetMiEquipoSenior);
    IxoStringGridMisPartidosJuveniles = lista(TabSheetMiEquipoJuveniles);
    principal->addWidget(PageControlMiEquipo, 1);

    auto* seleccion = new QHBoxLayout();
    EditTeamID = new QLineEdit(this);
    EditMatchID = new QLineEdit(this);
    for (QLineEdit* edit : {EditTeamID, EditMatchID}) {
        edit->setReadOnly(true);
        seleccion->addWidget(edit);
    }
    principal->addLayout(seleccion);

    auto* rival = new QHBoxLayout();
    EditRivalID = new QLineEdit(this);
    EditRivalID->setValidator(nullptr);
    LabelRivalNombre = new QLabel(this);
    LabelRivalNombre->setTextFormat(Qt::PlainText);
    rival->addWidget(EditRivalID);
    rival->addWidget(LabelRivalNombre, 1);
    principal->addLayout(rival);
    AlCambiarEdit(EditRivalID, [this] { EditRivalIDChange(); });

    IxoStringGridRivalesVer = new TIxoStringGridView(ColPartidos::Columnas, 2, 0, 1, this);
    IxoStringGridRivalesVer->Grid().Encryption = false;
    IxoStringGridRivalesVer->SetRowSelect(true);
    principal->addWidget(IxoStringGridRivalesVer, 1);
    for (TIxoStringGridView* vista : {IxoStringGridMisPartidos, IxoStringGridMisPartidosJuveniles,
                                      IxoStringGridRivalesVer})
        PrepararLista(vista);

    // The switches and filters belong to the analysis pages; they are made
    // here because this form keeps their states.
    QCheckBox** casillas[] = {&CheckBoxValoracion, &CheckBoxEstrellas, &CheckBoxMedio, &CheckBoxDLd,
                              &CheckBoxDC,         &CheckBoxDLi,       &CheckBoxExd,   &CheckBoxDel,
                              &CheckBoxExi,        &CheckBoxLiga,      &CheckBoxCopa,  &CheckBoxAmistosos,
                              &CheckBoxWo,         &CheckBoxLiga2,     &CheckBoxCopa2, &CheckBoxAmistosos2,
                              &CheckBoxLiga3,      &CheckBoxCopa3,     &CheckBoxAmistosos3, &CheckBoxLiga4,
                              &CheckBoxCopa4,      &CheckBoxAmistosos4};
    // The array holds the addresses of the member pointers, so this loop fills the members
    // themselves. It has to run before CasillasGrafico is called below, because that returns
    // copies of the pointers.
    for (QCheckBox** casilla : casillas) {
        *casilla = new QCheckBox(this);
        (*casilla)->hide();
    }
    // The twelve boxes share one handler, which reads them all again, so it need not know which
    // was clicked. CheckBoxWo has its own handler because its state is not part of the saved row.
    for (QCheckBox* casilla : CasillasGrafico())
        AlPulsarCasilla(casilla, [this] { CheckBoxValoracionClick(); });
    AlPulsarCasilla(CheckBoxWo, [this] { CheckBoxWoClick(); });
    RadioGroupFiltroResumen = new TGrupoRadio(this);
    RadioGroupFiltroResumen->hide();
    ButtonOrientacion = new QToolButton(this);
    ButtonOrientacion->hide();
    AlPulsar(ButtonOrientacion, [this] { ButtonOrientacionClick(); });
    CrearPaginasArchivo(izquierda);
}

// The order is part of the saved format: box i belongs to column i of row 0 in the switch table,
// both in CompletarCheck and in CheckBoxValoracionClick. Reordering the boxes, or putting one in
// between, would make existing files tick the wrong ones.
std::array<QCheckBox*, 12> TFPartidos::CasillasGrafico() const
{
    return {CheckBoxValoracion, CheckBoxEstrellas, CheckBoxMedio, CheckBoxDLd,  CheckBoxDC,   CheckBoxDLi,
            CheckBoxExd,        CheckBoxDel,       CheckBoxExi,   CheckBoxLiga, CheckBoxCopa, CheckBoxAmistosos};
}

QString TFPartidos::IdClub() const
{
    return Ajustes().TeamID;
}

QString TFPartidos::IdJuveniles() const
{
    return Ajustes().JuvenilesTeamID;
}

// ---------------------------------------------------------------------------
// Creation

void TFPartidos::FormCreate()
{
    // The steps depend on each other. The tables must be loaded before CompletarCheck reads the
    // switches and before GuardarDatos, which writes only loaded tables. An exception in any step
    // skips the rest, and the handler clears the loading flag so that later changes can be saved
    // again.
    try {
        CargandoPartidos = true;
        QCheckBox* filtros[] = {CheckBoxLiga2, CheckBoxCopa2, CheckBoxAmistosos2, CheckBoxLiga3, CheckBoxCopa3,
                                CheckBoxAmistosos3, CheckBoxLiga4, CheckBoxCopa4, CheckBoxAmistosos4};
        // A key absent from the ini counts as "1", so a filter starts ticked; any other stored
        // text unticks it. Without an ini object the left side of the && is false and all nine
        // start unticked. The boxes must stay in the order of kClavesFiltros, here and in
        // GuardarIni.
        for (size_t i = 0; i < std::size(filtros); ++i)
            filtros[i]->setChecked(IniPrograma
                                   && IniPrograma->ReadString(kPartidos, QLatin1String(kClavesFiltros[i]),
                                                              QStringLiteral("1"))
                                          == QLatin1String("1"));
        const QString orientacion = IniPrograma ? IniPrograma->ReadString(kPartidos, QStringLiteral("Orientacion"),
                                                                          QStringLiteral("7"))
                                                : QStringLiteral("7");
        // Only the text "7" gives 7; anything else, such as "8" or a damaged value, gives 8, so
        // the tag holds no third value.
        ButtonOrientacionTag = orientacion == QLatin1String("7") ? 7 : 8;
        CargandoPartidos = false;
        SeleccionarPestana(PageControlMiEquipo, 0);

        CargarTablas();
        LabelMiEquipo->setText(Ajustes().Team);

        // Should setting a box run its click handler, the flag keeps that handler from storing the
        // row. Otherwise the first box set would write the eleven not yet set as "0" over the
        // loaded switches.
        CargandoPartidos = true;
        CompletarCheck();
        CargandoPartidos = false;

        CambioOrientacion();
        LeerIdioma();
        // Puts on disk what the creation changed in the tables, such as repaired rows and
        // translated headers. A failed write throws, and the creation then ends here.
        GuardarDatos();
        PrepararArchivo();

        CargandoPartidos = true;
        RadioGroupFiltroResumen->SetItemIndex(
            IniPrograma ? IniPrograma->ReadInteger(kPartidos, QStringLiteral("Filtro"), 0) : 0);
        CargandoPartidos = false;
    } catch (...) {
        // The creation ends at the failing step; what was done stays.
        CargandoPartidos = false;
    }
}

void TFPartidos::CargarTablas()
{
    // Each table in its own guard: one that cannot be read is reported by
    // the table store, stays as designed and is never saved, and the others
    // load all the same.
    // A weekly table is named by the tab's lasting notice instead.
    const auto cargar = [this](TIxoStringGrid& grid, QLatin1StringView ruta) {
        const bool leida = TablaSemana(QString(ruta)) ? TFTablas::CargarTablaConAvisoEnPestana(grid, QString(ruta))
                                                      : TFTablas::CargarTabla(grid, QString(ruta));
        if (leida)
            cargadas_.push_back(&grid);
    };
    // Starts from nothing, so a table loaded by an earlier call but unreadable now does not remain
    // saveable.
    cargadas_.clear();
    cargar(IxoStringGridMisPartidos->Grid(), Ruta::MyMatches);
    cargar(IxoStringGridMisPartidosJuveniles->Grid(), Ruta::MyMatchesYouth);
    cargar(IxoStringGridRivalesPartidos, Ruta::OpponentMatches);
    cargar(IxoStringGridCategoriaPartidos, Ruta::CategoryMatches);
    cargar(IxoStringGridRivales, Ruta::Rivals);
    // Works on the five tables loaded above, the opponents included, so it has to come after them.
    ComprobarTablasPartidos();
    cargar(IxoStringGridCategoria, Ruta::Category);
    cargar(IxoStringGridPartidosOtrosDatos, Ruta::MatchesOtherData);
    // The switches are one row, read as it stands.
    try {
        // The file name is set before loading because saving uses it again. If the load throws,
        // the push_back is skipped and the table is not saved later.
        IxoStringGridPartidosCheck.Filename = CarpetaPrograma + Ruta::MatchesCheck;
        IxoStringGridPartidosCheck.LoadFromFile();
        cargadas_.push_back(&IxoStringGridPartidosCheck);
    } catch (...) {
    }
    for (TIxoStringGridView* vista : {IxoStringGridMisPartidos, IxoStringGridMisPartidosJuveniles})
        vista->Actualizar();
    MostrarAvisoTablas();
}

void TFPartidos::MostrarAvisoTablas()
{
    // The list is built anew on every call, so RecargarListas can call this again and a table
    // drops out of the notice as soon as TablaNoLeida stops reporting it.
    QStringList noLeidas;
    const std::pair<const TIxoStringGrid*, QLatin1StringView> tablas[] = {
        {&IxoStringGridMisPartidos->Grid(), Ruta::MyMatches},
        {&IxoStringGridMisPartidosJuveniles->Grid(), Ruta::MyMatchesYouth},
        {&IxoStringGridPartidosOtrosDatos, Ruta::MatchesOtherData}};
    for (const auto& [grid, ruta] : tablas)
        if (TFTablas::TablaNoLeida(*grid, QString(ruta)))
            noLeidas << QString(ruta);
    MostrarAvisoTablasNoLeidas(AvisoTablas, noLeidas);
}

// Compares addresses, not contents: pass the form's own grid, since a copy of it would count as
// not loaded.
bool TFPartidos::TablaCargada(const TIxoStringGrid& grid) const
{
    return std::find(cargadas_.begin(), cargadas_.end(), &grid) != cargadas_.end();
}

void TFPartidos::FormClose()
{
    GuardarDatos();
}

// Opens a deferral. Deferrals nest, and each call needs one matching TerminarAplazado; until the
// last one is closed, GuardarDatos only notes that a save is due.
void TFPartidos::AplazarGuardado()
{
    ++guardadoAplazado_;
}

// Closes one deferral; only the outermost one saves. One failed part fails the whole: with two
// open, ending the first with false lowers the count to 1 and returns Abierto. Ending the second
// with true reaches 0, but the remembered failure makes GuardarTablas leave out the own lists,
// they are read back and the result is Fallido.
TFPartidos::TFinAplazado TFPartidos::TerminarAplazado(bool trabajoGuardado)
{
    if (!trabajoGuardado)
        trabajoFallido_ = true;
    // The test for 0 comes first, so a call with no deferral open does not take the count below
    // zero.
    if (guardadoAplazado_ == 0 || --guardadoAplazado_ > 0)
        return TFinAplazado::Abierto;
    // Reading and clearing in one step lets the next deferral start without this one's failure.
    const bool fallido = std::exchange(trabajoFallido_, false);
    // Nothing to save: the lists are as their files.
    if (!std::exchange(guardadoPendiente_, false))
        return fallido ? TFinAplazado::Fallido : TFinAplazado::Guardado;
    // After failed work the first argument is false, so GuardarTablas returns false even when all
    // the tables it tried were written. That leads to the reload below.
    if (GuardarTablas(!fallido, nullptr))
        return TFinAplazado::Guardado;
    // The lists in memory may hold matches that were not written. Reading the files again takes
    // them out, so they do not count as handled.
    RecargarListas();
    return TFinAplazado::Fallido;
}

// Outside a deferral this saves at once and throws EInOutError with the first failure's text, so
// callers must be ready for it. Inside one it returns normally and the outcome comes from
// TerminarAplazado.
void TFPartidos::GuardarDatos()
{
    if (guardadoAplazado_ > 0) {
        guardadoPendiente_ = true;
        return;
    }
    QString fallo;
    if (!GuardarTablas(true, &fallo))
        throw EInOutError(fallo);
}

// Returns true only when the own lists were asked for and every loaded table was written. The
// second argument picks how failures are told: with a string, the first failure's text goes there;
// with null, SalvarTabla does the writing and only its result is used.
bool TFPartidos::GuardarTablas(bool listas, QString* fallo)
{
    // The match lists last: a match they hold counts as handled, so the rows
    // a new match adds elsewhere are on disk before it is listed, and a
    // table that could not be written leaves its matches unlisted.
    TIxoStringGrid* const trabajo[] = {&IxoStringGridRivales,
                                       &IxoStringGridCategoria,
                                       &IxoStringGridPartidosCheck,
                                       &IxoStringGridPartidosOtrosDatos,
                                       &IxoStringGridCategoriaPartidos,
                                       &IxoStringGridRivalesPartidos};
    TIxoStringGrid* const propias[] = {&IxoStringGridMisPartidosJuveniles->Grid(), &IxoStringGridMisPartidos->Grid()};
    bool guardado = true;
    const auto guardar = [&](TIxoStringGrid* grid) {
        // A table that was not loaded is passed over without counting as a failure. Its file stays
        // as it is, and the other tables can still be saved.
        if (!TablaCargada(*grid))
            return;
        if (!fallo) {
            // The save stands before the && on purpose: with the operands swapped, one failure
            // would keep the remaining tables from being tried.
            guardado = TFTablas::SalvarTabla(*grid, grid->Filename) && guardado;
            return;
        }
        try {
            grid->SaveToFile();
        } catch (const Exception& e) {
            // Later failures do not replace the first text, but the loop still goes on to the
            // remaining tables.
            if (fallo->isEmpty())
                *fallo = TFTablas::TextoGuardadoFallido(grid->Filename, e.Message());
            guardado = false;
        }
    };
    for (TIxoStringGrid* grid : trabajo)
        guardar(grid);
    // One table that failed is enough to hold back both own lists. The working tables already
    // written stay written.
    if (!listas || !guardado)
        return false;
    for (TIxoStringGrid* grid : propias)
        guardar(grid);
    return guardado;
}

// Replaces the own lists in memory with their files after a failed save. A list that was not
// loaded is skipped, and the row repairs, views, notice and controls are then brought up to date
// with the new contents.
void TFPartidos::RecargarListas()
{
    for (TIxoStringGridView* vista : {IxoStringGridMisPartidos, IxoStringGridMisPartidosJuveniles}) {
        TIxoStringGrid& grid = vista->Grid();
        if (!TablaCargada(grid))
            continue;
        // A list whose file cannot be read now keeps no match of memory:
        // it is never saved again in this run.
        if (!TFTablas::CargarTablaConAvisoEnPestana(grid, grid.Filename))
            cargadas_.erase(std::find(cargadas_.begin(), cargadas_.end(), &grid));
    }
    ComprobarTablasPartidos();
    for (TIxoStringGridView* vista : {IxoStringGridMisPartidos, IxoStringGridMisPartidosJuveniles})
        vista->Actualizar();
    MostrarAvisoTablas();
    ControlesListaElegida();
}

void TFPartidos::GuardarIni()
{
    // While settings are being loaded the controls hold a mixture of old and new values, which
    // must not reach the ini.
    if (CargandoPartidos || !IniPrograma)
        return;
    QCheckBox* filtros[] = {CheckBoxLiga2, CheckBoxCopa2, CheckBoxAmistosos2, CheckBoxLiga3, CheckBoxCopa3,
                            CheckBoxAmistosos3, CheckBoxLiga4, CheckBoxCopa4, CheckBoxAmistosos4};
    for (size_t i = 0; i < std::size(filtros); ++i)
        IniPrograma->WriteString(kPartidos, QLatin1String(kClavesFiltros[i]),
                                 filtros[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    IniPrograma->WriteString(kPartidos, QStringLiteral("Orientacion"), QString::number(ButtonOrientacionTag));
    IniPrograma->WriteInteger(kPartidos, QStringLiteral("Filtro"), RadioGroupFiltroResumen->ItemIndex());
    // The values are handed to the ini object in any case, but this function calls UpdateFile only
    // when a team is set, that is, when its id is neither empty nor "0".
    if (!IdEquipo.isEmpty() && IdEquipo != QLatin1String("0"))
        IniPrograma->UpdateFile();
}

void TFPartidos::ComprobarTablasPartidos()
{
    // The two own lists: a second empty row before the spare one goes.
    for (TIxoStringGrid* lista : {&IxoStringGridMisPartidos->Grid(), &IxoStringGridMisPartidosJuveniles->Grid()}) {
        try {
            // With five rows, row 0 is the header and row 4 the spare one; an empty team cell in
            // row 3 means a second blank row, and that one is deleted. The test for more than two
            // rows protects the header, since with two rows the index would be 0. One row at most
            // goes per call.
            if (lista->RowCount() > 2 && lista->Cells(ColPartidos::Equipo, lista->RowCount() - 2).isEmpty())
                BorrarFilaGrid(*lista, quint16(lista->RowCount() - 2));
        } catch (...) {
        }
    }
    // A list needs its header row and its spare row: with one row only, the
    // next match would be written into the header and never be read.
    for (TIxoStringGrid* lista : {&IxoStringGridMisPartidos->Grid(), &IxoStringGridMisPartidosJuveniles->Grid(),
                                  &IxoStringGridRivalesPartidos, &IxoStringGridCategoriaPartidos})
        if (lista->RowCount() < 2) {
            lista->SetRowCount(2);
            lista->SetFixedRows(1);
        }
    OrdenarRivales();
}

// Leaves one row per opponent id, sorted by name, with an empty last row. The first sort puts
// equal ids next to each other, which the comparison of neighbours relies on; the second gives the
// final order.
void TFPartidos::OrdenarRivales()
{
    try {
        TIxoStringGrid& rivales = IxoStringGridRivales;
        rivales.SortByColumn(ColRivales::Equipo, true);
        // Goes from the bottom up so that a deletion moves only rows already compared. With ids
        // 12, 12 and 30 in rows 1 to 3, row 3 differs from row 2, row 2 equals row 1 and is
        // deleted, and 30 moves up to row 2. Rows with an empty id also shrink to one.
        for (int fila = rivales.RowCount() - 1; fila >= 1; --fila)
            if (rivales.Cells(ColRivales::Equipo, fila) == rivales.Cells(ColRivales::Equipo, fila - 1))
                BorrarFilaGrid(rivales, quint16(fila));
        rivales.SortByColumn(ColRivales::Nombre, true);
        // The next opponent is written into the spare last row: without one
        // it would overwrite the last opponent.
        const std::vector<QString>& ultima = rivales.Rows(rivales.RowCount() - 1);
        // One filled cell is enough for the row to count as taken, so an opponent without a name
        // or an id is kept too. The row is examined before the row count changes.
        if (std::any_of(ultima.begin(), ultima.end(), [](const QString& c) { return !c.isEmpty(); }))
            rivales.SetRowCount(rivales.RowCount() + 1);
    } catch (...) {
    }
}

void TFPartidos::CompletarCheck()
{
    try {
        const std::array<QCheckBox*, 12> casillas = CasillasGrafico();
        // Only "1" ticks a box; an empty cell or any other text unticks it.
        for (int i = 0; i < 12; ++i)
            casillas[size_t(i)]->setChecked(IxoStringGridPartidosCheck.Cells(i, 0) == QLatin1String("1"));
    } catch (...) {
    }
}

// Stores all twelve states and then saves through GuardarDatos, which writes the other loaded
// tables as well, or only notes the save during a deferral. A failed write is swallowed, so the
// chart page is refreshed in either case.
void TFPartidos::CheckBoxValoracionClick()
{
    if (!CargandoPartidos) {
        try {
            const std::array<QCheckBox*, 12> casillas = CasillasGrafico();
            for (int i = 0; i < 12; ++i)
                IxoStringGridPartidosCheck.SetCells(i, 0, casillas[size_t(i)]->isChecked() ? QStringLiteral("1")
                                                                                           : QStringLiteral("0"));
            GuardarDatos();
        } catch (...) {
        }
    }
    TabSheetGraficoShow();
}

void TFPartidos::CheckBoxWoClick()
{
    // The charted matches stay; only the drawing leaves out the walkovers.
    CompletarGraficoPartidos();
}

void TFPartidos::CambioOrientacion()
{
    try {
        // The arrow shows which way the away half of the pitch is turned.
        ButtonOrientacion->setArrowType(ButtonOrientacionTag == 7 ? Qt::DownArrow : Qt::UpArrow);
        // Without the match pages only the arrow changes; the choice is still kept in
        // ButtonOrientacionTag.
        if (PageControlPartido) {
            PageControlPartido->Orientacion = ButtonOrientacionTag;
            PageControlPartido->CambioOrientacion();
        }
    } catch (...) {
    }
}

void TFPartidos::ButtonOrientacionClick()
{
    // The tag changes first because CambioOrientacion and GuardarIni both read it. It is stored as
    // "7" or "8", the form FormCreate reads at the next start.
    ButtonOrientacionTag = ButtonOrientacionTag == 7 ? 8 : 7;
    CambioOrientacion();
    GuardarIni();
}

void TFPartidos::LeerIdioma()
{
    // The club's whole name: the tab bar makes room for it.
    PageControlMiEquipo->tabBar()->setElideMode(Qt::ElideNone);
    PageControlMiEquipo->setTabText(0, Ajustes().Team);
    PageControlMiEquipo->setTabText(1, TextoIdioma(QStringLiteral("Main"), QStringLiteral("TabYouthAcademy"),
                                                   QStringLiteral("Youth")));
    const std::pair<int, const char*> cabeceras[] = {{ColPartidos::Fecha, "StringGridMM4"},
                                                     {ColPartidos::Equipos, "StringGridMM5"},
                                                     {ColPartidos::Resultado, "StringGridMM6"},
                                                     {ColPartidos::NombreTipo, "StringGridMM8"},
                                                     {ColPartidos::Estadio, "StringGridMM9"}};
    // The headers are cells of row 0 in the same grids that are loaded and saved, so FormCreate
    // sets them after CargarTablas and they go into the files with the next save.
    for (TIxoStringGridView* vista : {IxoStringGridMisPartidos, IxoStringGridMisPartidosJuveniles,
                                      IxoStringGridRivalesVer})
        for (const auto& [col, clave] : cabeceras)
            vista->Grid().SetCells(col, 0, QLatin1Char(' ') + TextoIdioma(kMatches, QLatin1String(clave)));
    LeerIdiomaArchivo();
    LeerIdiomaAnalisis();
    LeerIdiomaResumenEventos();
}
