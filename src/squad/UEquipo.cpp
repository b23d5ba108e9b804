/*
 * Builds the team tab and keeps its tables: it creates the sheets, loads the tables into grids,
 * writes headings and texts, and saves the tables back. The constructor makes the controls first
 * and then loads through CargarYCompletar, which a reload shares. Three stores tie saving
 * together: ediciones_ holds the user's edits, pendientes_ the line of each table that failed or
 * waits, and guardados_ what the last good write left on disk. GuardarDatos, RecargarTablas and
 * the notice under the sheets work from these. The players table is saved last and waits while
 * another table fails.
 */
#include "UEquipo.h"

#include "UltimosPartidos.h"
#include "foundation/OrdenIdioma.h"
#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "foundation/TablasSemana.h"
#include "foundation/UTablas.h"
#include "foundation/Ajustes.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

TFEquipo* FEquipo = nullptr;
bool OrdenAscendente = false;

// Takes at most `blancos` blanks off the front of a grouped amount and leaves the rest as it is.
// With `blancos` 4, two leading blanks both go, while six leave two in front of the digits.
QString ImporteColumna(const QString& agrupado, int blancos)
{
    // The size is tested before the character is read, so an empty or all-blank text ends the loop
    // at its end: two blanks with `blancos` 4 stop at 2, and the result is empty.
    qsizetype quitar = 0;
    while (quitar < blancos && quitar < agrupado.size() && agrupado[quitar] == QLatin1Char(' '))
        ++quitar;
    return agrupado.mid(quitar);
}

// A fifth leading blank from SepararMiles would stay in the cell, since four at most are removed.
QString CeldaTSI(const QString& tsi)
{
    return ImporteColumna(SepararMiles(tsi), 4);
}

// The cell's "-1" becomes an empty text; any other value, "0" included, comes back trimmed and
// otherwise unchanged.
QString SemanasLesion(const QString& celda)
{
    const QString semanas = celda.trimmed();
    return semanas == QLatin1String("-1") ? QString() : semanas;
}

// Joins the two settings as they are stored, without padding: season 80 and week 5 give "80-5",
// not "80-05".
QString TemporadaSemanaOpciones()
{
    return Ajustes().Temporada + QLatin1Char('-') + Ajustes().Semana;
}

// Copies the content through a safe save and then gives the copy the modification time of the
// original, so that the copy keeps the date of its data and not that of the copying.
void CopiarArchivo(const QString& origen, const QString& destino)
{
    GuardarArchivoSeguro(destino, LeerArchivo(origen));
    // The time is set on an open file, and ReadWrite opens it without emptying it, which WriteOnly
    // would do. When the file does not open, the content is already in place and only the time
    // stays that of the copy.
    QFile copia(destino);
    if (copia.open(QIODevice::ReadWrite))
        copia.setFileTime(QFileInfo(origen).lastModified(), QFileDevice::FileModificationTime);
}

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kTeam = QStringLiteral("Team");
// The first two name sections of the language texts; this one is the section of the program's
// settings where the splitter heights are read and written.
const QString kEquipo = QStringLiteral("Equipo");

// The title stays empty until LeerIdioma writes it. addTab hands the page to the stack inside the
// tab widget, so the page's parent is that stack and not `paginas` itself; LeerIdioma climbs two
// parents for that reason.
QWidget* NuevaPagina(QTabWidget* paginas)
{
    auto* pagina = new QWidget;
    paginas->addTab(pagina, QString());
    return pagina;
}

// The arguments are columns, fixed rows, fixed columns, while the view takes its columns and rows
// first and then the fixed columns before the fixed rows. The grid starts with one row below its
// fixed ones: NuevaTabla(52, 1, 2, ...) has 52 columns, two rows, one of them the heading, and two
// fixed columns.
TIxoStringGridView* NuevaTabla(int columnas, int filasFijas, int columnasFijas, QWidget* padre)
{
    auto* vista = new TIxoStringGridView(columnas, filasFijas + 1, columnasFijas, filasFijas, padre);
    // Plain content lets TTablasFormulario::Guardar compare the bytes with the file and leave out
    // a write that changes nothing; it makes no such comparison for an encrypted grid.
    vista->Grid().Encryption = false;
    return vista;
}

QLabel* NuevaEtiqueta(QWidget* padre, const QString& texto = QString())
{
    auto* etiqueta = new QLabel(texto, padre);
    // A label guesses by default whether its text is markup; as plain text, a name or message
    // holding "<" shows just as it is written.
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

// A page holding widgets one under the other (or side by side).
QBoxLayout* Caja(QWidget* pagina, QBoxLayout::Direction direccion = QBoxLayout::TopToBottom)
{
    auto* caja = new QBoxLayout(direccion, pagina);
    caja->setContentsMargins(4, 4, 4, 4);
    return caja;
}

// Hides columns and sets the widths of others (design pixels).
void Disposicion(TIxoStringGridView* vista, std::initializer_list<int> ocultas,
                 std::initializer_list<std::pair<int, int>> anchos)
{
    // Widths come first and hidden columns after them, so a column named in both lists ends with
    // width zero, that is, hidden.
    for (const auto& [col, ancho] : anchos)
        vista->SetColWidths(col, ancho);
    for (int col : ocultas)
        vista->SetColWidths(col, 0);
}

void DisposicionRango(TIxoStringGridView* vista, int desde, int hasta, int ancho)
{
    // Both ends are included: 16 to 25 sets ten columns. It overrides what Disposicion did before
    // it, so a range that covers a hidden column brings it back into view.
    for (int col = desde; col <= hasta; ++col)
        vista->SetColWidths(col, ancho);
}

// The room of the tab's saves notice under the sheets: two lines of the
// notice's text, kept whether it shows or not, so its coming neither moves
// nor shortens anything on the sheets (the players grid above all); a longer
// notice scrolls within it. Its height follows the font in use.
class LugarAviso final : public QScrollArea {
public:
    LugarAviso(QLabel* aviso, QWidget* padre) : QScrollArea(padre)
    {
        setObjectName(QStringLiteral("LugarAvisoGuardados"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A fixed height policy makes the layout keep the height of sizeHint, which comes from the
        // font and the notice's margin and not from the length of its text.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The window shows through while the notice is hidden.
        viewport()->setAutoFillBackground(false);
        // setWidget shows the widget it receives, so the hidden state is read before that call and
        // put back after it. Otherwise an empty notice would come into view at creation.
        const bool oculto = aviso->isHidden();
        setWidget(aviso);
        // setWidget also turns on the widget's own background filling, so this has to come after
        // it.
        aviso->setAutoFillBackground(false);
        aviso->setHidden(oculto);
        MostrarBarra();
    }
    // The height is the same in the preferred and the minimum size, so a crowded window cannot
    // squeeze the notice below its two lines.
    QSize sizeHint() const override { return {QScrollArea::sizeHint().width(), Alto()}; }
    QSize minimumSizeHint() const override { return {0, Alto()}; }

protected:
    // A notice hidden leaves no scroll bar of its last, longer text behind,
    // also when it went while the tab was not in view: the area then lays
    // its bars out again as it comes into view. (The area watches its
    // notice already: setWidget.)
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // These two events report the notice's own show or hide even while the tab that holds it
        // is out of view, when the plain show and hide events do not come.
        if (objeto == widget() && (evento->type() == QEvent::ShowToParent || evento->type() == QEvent::HideToParent))
            MostrarBarra();
        // The base class has to see every event as well, since it follows the notice's size
        // changes through this same filter.
        return QScrollArea::eventFilter(objeto, evento);
    }
    void showEvent(QShowEvent* evento) override
    {
        QScrollArea::showEvent(evento);
        MostrarBarra();
    }

private:
    void MostrarBarra()
    {
        // isHidden tells whether the notice itself was hidden. isVisible would be false also for a
        // notice that is merely on a tab out of view, and its bar would then be switched off.
        const bool oculto = !widget() || widget()->isHidden();
        setVerticalScrollBarPolicy(oculto ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    }

    int Alto() const
    {
        // The notice's margin and its one-pixel border on both sides.
        const auto* aviso = qobject_cast<const QLabel*>(widget());
        const int margen = aviso ? aviso->margin() : 0;
        // With a line spacing of 16 and a margin of 4 this is 2 * 16 + 2 * 4 + 2 = 42 pixels. The
        // font is read at each call.
        return 2 * fontMetrics().lineSpacing() + 2 * margen + 2;
    }
};

// Runs one step of the creation; a failure is noted and the next step runs.
void Paso(QStringList& fallos, const char* nombre, const std::function<void()>& paso)
{
    // Just these two kinds of exception are turned into a note; anything else thrown leaves the
    // step and reaches the caller.
    try {
        paso();
    } catch (const Exception& e) {
        // The note is the step's name and the cause, such as "Club3: " and its message.
        // CargarYCompletar puts "Error. TFEquipo. " before it when it shows it.
        fallos << QLatin1String(nombre) + QStringLiteral(": ") + e.Message();
    } catch (const std::exception& e) {
        fallos << QLatin1String(nombre) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Creation

TFEquipo::TFEquipo(QWidget* parent) : QWidget(parent)
{
    // These grids have no view and so do not pass through NuevaTabla, which sets the encryption
    // for the others. It is set here because FormCreate, below, already loads and saves them.
    IxoStringGridJugadores.Encryption = false;
    IxoStringGridJugadores.SortByFixedCol = true;
    IxoStringGridMatchOrders.Encryption = false;
    IxoStringGridRendimiento.Encryption = false;
    IxoStringGridLesiones.Encryption = false;
    // The controls come first: loading writes into grids that belong to the views made here, and
    // their pointers are used without a check.
    CrearControles();
    FormCreate();
}

TFEquipo::~TFEquipo()
{
    SoltarManejadores(this);
}

// Every page is made before the method that fills it, because the widgets of a sheet take their
// page as parent.
void TFEquipo::CrearControles()
{
    auto* principal = Caja(this);
    principal->setContentsMargins(0, 0, 0, 0);
    AvisoTablas = AvisoTablasNoLeidas(this);
    principal->addWidget(AvisoTablas);
    principal->addWidget(AvisoSemanasEsperando(this));
    PageControlEquipo = new QTabWidget(this);
    principal->addWidget(PageControlEquipo);
    // Under the sheets, in a room of its own that stays while it is hidden,
    // so that showing it moves no row the user points at.
    AvisoGuardados = AvisoPagina(this);
    AvisoGuardados->setObjectName(QStringLiteral("AvisoGuardados"));
    principal->addWidget(new LugarAviso(AvisoGuardados, this));
    // The order of these calls is the order of the tabs, the players sheet at index 0, which
    // FormCreate selects. Code that needs another sheet's position asks indexOf, as the click on
    // the history tab does below, so pages can be moved without renumbering.
    TabSheetJugadores = NuevaPagina(PageControlEquipo);
    TabSheetDetalles = NuevaPagina(PageControlEquipo);
    TabSheetPosiciones = NuevaPagina(PageControlEquipo);
    TabSheetHistorico = NuevaPagina(PageControlEquipo);
    TabSheetVariaciones = NuevaPagina(PageControlEquipo);
    TabSheetLesiones = NuevaPagina(PageControlEquipo);
    TabSheetClub = NuevaPagina(PageControlEquipo);
    TabSheetCompras = NuevaPagina(PageControlEquipo);
    TabSheetVentas = NuevaPagina(PageControlEquipo);
    TabSheetRendimiento = NuevaPagina(PageControlEquipo);
    TabSheetAlineacion = NuevaPagina(PageControlEquipo);
    TabSheetLineUp = NuevaPagina(PageControlEquipo);

    CrearHojaJugadores();
    CrearHojaDetalles();
    CrearHojasHistorial();
    CrearPaginasHistorial();

    // Output sheet: one page control per compared player.
    auto* rendimiento = Caja(TabSheetRendimiento, QBoxLayout::LeftToRight);
    PageControlJugador1 = new QTabWidget(TabSheetRendimiento);
    PageControlJugador2 = new QTabWidget(TabSheetRendimiento);
    rendimiento->addWidget(PageControlJugador1);
    rendimiento->addWidget(PageControlJugador2);
    TabSheetJugador11 = NuevaPagina(PageControlJugador1);
    TabSheetJugador12 = NuevaPagina(PageControlJugador1);
    TabSheetJugador13 = NuevaPagina(PageControlJugador1);
    TabSheetJugador21 = NuevaPagina(PageControlJugador2);
    TabSheetJugador22 = NuevaPagina(PageControlJugador2);
    TabSheetJugador23 = NuevaPagina(PageControlJugador2);
    // It fills the pages of the two compared players, so both sets of three pages must exist by
    // now.
    CrearPaginaRendimiento();

    // Next match: line-up and orders.
    PageControlPartidoOrdenes = new QTabWidget(TabSheetAlineacion);
    Caja(TabSheetAlineacion)->addWidget(PageControlPartidoOrdenes);
    TabSheetPartido1 = NuevaPagina(PageControlPartidoOrdenes);
    TabSheetPartido2 = NuevaPagina(PageControlPartidoOrdenes);

    // Line-up builder: weather and goal pages.
    PageControlEventos = new QTabWidget(TabSheetLineUp);
    auto* lineUp = Caja(TabSheetLineUp, QBoxLayout::LeftToRight);
    IxoStringGridLineUp = NuevaTabla(1, 0, 0, TabSheetLineUp);
    IxoStringGridLineUp->SetColWidths(0, 170);
    IxoStringGridLineUp->setMaximumWidth(200);
    lineUp->addWidget(IxoStringGridLineUp);
    lineUp->addStretch(1);
    lineUp->addWidget(PageControlEventos);
    // tabBarClicked comes from a click on the tab bar, also on the tab already open, and not when
    // the program changes the page. The history is therefore shown by the user's click and not by
    // the selection of pages in FormCreate.
    connect(PageControlEquipo, &QTabWidget::tabBarClicked, this, [this](int indice) {
        if (indice == PageControlEquipo->indexOf(TabSheetHistorico))
            EjecutarManejador([this] { MostrarHistorico(); });
    });
    TabSheetClima = NuevaPagina(PageControlEventos);
    TabSheetGol = NuevaPagina(PageControlEventos);
    CrearHojasPartido();
}

void TFEquipo::CrearHojaJugadores()
{
    auto* hoja = Caja(TabSheetJugadores);
    Splitter1 = new QSplitter(Qt::Vertical, TabSheetJugadores);
    hoja->addWidget(Splitter1);

    // A splitter takes its children in the order they are created, so this panel is pane 0 and the
    // players grid made further down is pane 1. The height that Splitter1Moved remembers is that
    // of pane 0.
    PanelPosicion = new QWidget(Splitter1);
    auto* arriba = Caja(PanelPosicion, QBoxLayout::LeftToRight);
    arriba->setContentsMargins(0, 0, 0, 0);
    PageControlPosiciones = new QTabWidget(PanelPosicion);
    TabSheetFormulas = NuevaPagina(PageControlPosiciones);
    TabSheetColumnas = NuevaPagina(PageControlPosiciones);
    arriba->addWidget(PageControlPosiciones, 1);
    CrearPaginaFormulas();
    CrearPaginaColumnas();

    // Totals of the squad.
    auto* totales = new QWidget(PanelPosicion);
    auto* rejilla = new QGridLayout(totales);
    // The two arrays run side by side: entry i of each gives the title and the value of grid row
    // i. LeerIdioma sets the titles in this same order, so an entry moved here has to be moved
    // there too.
    QLabel** titulos[] = {&Label17, &Label18, &Label19, &Label20, &Label21, &Label22, &Label23, &Label24};
    QLabel** valores[] = {&LabelTotalJugadores, &LabelTotalTSI,   &LabelMediaTSI,         &LabelTotalSalario,
                          &LabelMediaSalario,   &LabelMediaForma, &LabelMediaExperiencia, &LabelMediaEdad};
    for (int i = 0; i < 8; ++i) {
        *titulos[i] = NuevaEtiqueta(totales);
        *valores[i] = NuevaEtiqueta(totales);
        (*valores[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rejilla->addWidget(*titulos[i], i, 0);
        rejilla->addWidget(*valores[i], i, 1);
    }
    LabelMoneda1 = NuevaEtiqueta(totales);
    LabelMoneda2 = NuevaEtiqueta(totales);
    // Rows 3 and 4 are the total and the average salary, the two amounts of the list that carry a
    // currency.
    rejilla->addWidget(LabelMoneda1, 3, 2);
    rejilla->addWidget(LabelMoneda2, 4, 2);
    // The empty row after the eight totals takes the spare height, which keeps the totals together
    // at the top.
    rejilla->setRowStretch(8, 1);
    arriba->addWidget(totales);

    // The snapshots to compare with.
    auto* fotos = new QWidget(PanelPosicion);
    auto* columnaFotos = Caja(fotos);
    columnaFotos->setContentsMargins(0, 0, 0, 0);
    LabelDiferencias = NuevaEtiqueta(fotos);
    IxoStringGridDiferencias = NuevaTabla(1, 0, 0, fotos);
    IxoStringGridDiferencias->SetColWidths(0, 170);
    IxoStringGridDiferencias->setMinimumWidth(190);
    // A click reported while rellenandoLista_ is set is dropped, so filling the list does not act
    // as a choice of the user.
    IxoStringGridDiferencias->OnClick = [this] {
        if (!rellenandoLista_)
            IxoStringGridDiferenciasClick(this);
    };
    ButtonDiferencias = new QPushButton(fotos);
    AlPulsar(ButtonDiferencias, [this] { ButtonDiferenciasClick(ButtonDiferencias); });
    columnaFotos->addWidget(LabelDiferencias);
    columnaFotos->addWidget(IxoStringGridDiferencias, 1);
    columnaFotos->addWidget(ButtonDiferencias);
    arriba->addWidget(fotos);

    // Two fixed columns and one heading row; as the splitter's second child it lies under the
    // panel.
    IxoStringGridJugaVisible = NuevaTabla(52, 1, 2, Splitter1);
    IxoStringGridJugaVisible->Grid().SortByFixedCol = true;
    IxoStringGridJugaVisible->SetRowSelect(false);
    IxoStringGridJugaVisible->OnClick = [this] { IxoStringGridJugaVisibleClick(IxoStringGridJugaVisible); };
    IxoStringGridJugaVisible->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGridJugaVisibleMouseUp(x, y);
    };
    IxoStringGridJugaVisible->OnMouseMove = [this](Qt::KeyboardModifiers shift, int x, int y) {
        IxoStringGridJugaVisibleMouseMove(shift, x, y);
    };
    IxoStringGridJugaVisible->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                  QStyle::State state) {
        IxoStringGridJugaVisibleDrawCell(canvas, col, row, rect, state);
    };
    // Pane 1 alone has a stretch factor, so a taller window gives its extra height to the players
    // grid and leaves the panel as the user set it.
    Splitter1->setStretchFactor(1, 1);
    // The signal comes from a handle being moved and not from setSizes, so restoring the heights
    // in FormCreate does not start a save.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { EjecutarManejador([this] { Splitter1Moved(); }); });
}

// The sheet is a splitter of two halves, each with a splitter of its own over two groups of
// players: groups 1 and 2 in the upper half, 3 and 4 in the lower.
void TFEquipo::CrearHojaDetalles()
{
    auto* hoja = Caja(TabSheetDetalles, QBoxLayout::LeftToRight);
    Splitter2 = new QSplitter(Qt::Vertical, TabSheetDetalles);
    hoja->addWidget(Splitter2, 1);
    Panel19 = new QWidget(Splitter2);
    auto* inferior = new QWidget(Splitter2);
    Splitter3 = new QSplitter(Qt::Vertical, Panel19);
    Caja(Panel19)->addWidget(Splitter3);
    Splitter4 = new QSplitter(Qt::Vertical, inferior);
    Caja(inferior)->addWidget(Splitter4);
    Panel21 = new QWidget(Splitter3);
    Panel24 = new QWidget(Splitter4);

    TIxoStringGridView** grupos[] = {&IxoStringGridJugador1, &IxoStringGridJugador2, &IxoStringGridJugador3,
                                     &IxoStringGridJugador4};
    // The parents alternate between a panel and the splitter that holds it. The panels were added
    // to Splitter3 and Splitter4 before the loop, so groups 1 and 3 come above groups 2 and 4.
    QWidget* padres[] = {Panel21, Splitter3, Panel24, Splitter4};
    for (int i = 0; i < 4; ++i) {
        TIxoStringGridView*& grupo = *grupos[i];
        grupo = NuevaTabla(61, 1, 2, padres[i]);
        grupo->Grid().SortByFixedCol = true;
        // Groups 1 and 3 lie in a plain panel, which needs a layout to stretch its grid; groups 2
        // and 4 are direct children of a splitter, which sizes them itself.
        if (i % 2 == 0)
            Caja(padres[i])->addWidget(grupo);
        // Each handler keeps its own view, so the four groups share the same two methods and these
        // still learn which grid was used.
        TIxoStringGridView* vista = grupo;
        grupo->OnMouseUp = [this, vista](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            IxoStringGridJugadoresMouseUp(vista, x, y);
        };
        grupo->OnDrawCell = [this, vista](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State state) {
            IxoStringGridJugadoresDrawCell(vista, canvas, col, row, rect, state);
        };
    }
    for (QSplitter* divisor : {Splitter2, Splitter3, Splitter4})
        connect(divisor, &QSplitter::splitterMoved, this, [this] { EjecutarManejador([this] { Splitter1Moved(); }); });
}

// Besides the history it builds the sheets of changes, club, purchases and sales. The pages of
// those sheets are made here, and CrearControles calls CrearPaginasHistorial only afterwards.
void TFEquipo::CrearHojasHistorial()
{
    // History: the team as a snapshot showed it, and the season statistics.
    PageControlHistoricoSub = new QTabWidget(TabSheetHistorico);
    Caja(TabSheetHistorico)->addWidget(PageControlHistoricoSub);
    TabSheetHistoricoSubEquipo = NuevaPagina(PageControlHistoricoSub);
    TabSheetHistoricoSubEstadisticas = NuevaPagina(PageControlHistoricoSub);
    auto* equipo = Caja(TabSheetHistoricoSubEquipo, QBoxLayout::LeftToRight);
    auto* lista = new QVBoxLayout;
    LabelDiferencias2 = NuevaEtiqueta(TabSheetHistoricoSubEquipo);
    IxoStringGridDiferencias2 = NuevaTabla(1, 0, 0, TabSheetHistoricoSubEquipo);
    IxoStringGridDiferencias2->SetColWidths(0, 170);
    IxoStringGridDiferencias2->setMinimumWidth(190);
    IxoStringGridDiferencias2->OnClick = [this] { IxoStringGridDiferencias2Click(IxoStringGridDiferencias2); };
    lista->addWidget(LabelDiferencias2);
    lista->addWidget(IxoStringGridDiferencias2, 1);
    auto* totales = new QGridLayout;
    // Row i holds the same total as row i of the players sheet, whose translated title LeerIdioma
    // copies here by index.
    for (int i = 0; i < 8; ++i) {
        TitulosTotalesHistorico[size_t(i)] = NuevaEtiqueta(TabSheetHistoricoSubEquipo);
        LabelTotalesHistorico[size_t(i)] = NuevaEtiqueta(TabSheetHistoricoSubEquipo);
        LabelTotalesHistorico[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totales->addWidget(TitulosTotalesHistorico[size_t(i)], i, 0);
        totales->addWidget(LabelTotalesHistorico[size_t(i)], i, 1);
    }
    lista->addLayout(totales);
    equipo->addLayout(lista);
    auto* derecha = new QVBoxLayout;
    PanelWeek = NuevaEtiqueta(TabSheetHistoricoSubEquipo);
    IxoStringGridJugadoresHistorico = NuevaTabla(51, 1, 2, TabSheetHistoricoSubEquipo);
    IxoStringGridJugadoresHistorico->Grid().SortByFixedCol = true;
    IxoStringGridJugadoresHistorico->Grid().SetRowCount(2);
    Disposicion(IxoStringGridJugadoresHistorico, {2, 5, 8, 9, 12, 14, 15, 28, 29, 30, 31, 32, 36, 40, 47, 49}, {});
    // None of columns 16 to 25 is in the hidden list above; one that was would become visible
    // again through this call.
    DisposicionRango(IxoStringGridJugadoresHistorico, 16, 25, kAnchoNivel);
    IxoStringGridJugadoresHistorico->OnClick = [this] { IxoStringGridJugadoresHistorico->Invalidar(); };
    IxoStringGridJugadoresHistorico->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGridJugadoresMouseUp(IxoStringGridJugadoresHistorico, x, y);
    };
    IxoStringGridJugadoresHistorico->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                         QStyle::State state) {
        IxoStringGridJugadoresDrawCell(IxoStringGridJugadoresHistorico, canvas, col, row, rect, state);
    };
    derecha->addWidget(PanelWeek);
    AvisoInstantaneasIlegibles = AvisoPagina(TabSheetHistoricoSubEquipo);
    derecha->addWidget(AvisoInstantaneasIlegibles);
    derecha->addWidget(IxoStringGridJugadoresHistorico, 1);
    equipo->addLayout(derecha, 1);

    // Changes: history, stamina, TSI, last training.
    PageControlCambios = new QTabWidget(TabSheetVariaciones);
    Caja(TabSheetVariaciones)->addWidget(PageControlCambios);
    TabSheetCambios1 = NuevaPagina(PageControlCambios);
    TabSheetCondicion = NuevaPagina(PageControlCambios);
    CrearPaginaCondicion();
    TabSheetCambiosTSI = NuevaPagina(PageControlCambios);
    TabSheetCambios2 = NuevaPagina(PageControlCambios);
    CrearPaginaUltimoEntrenamiento();
    auto* cambios = Caja(TabSheetCambios1);
    ComboBoxJugadorCambios = new QComboBox(TabSheetCambios1);
    cambios->addWidget(ComboBoxJugadorCambios, 0, Qt::AlignLeft);
    auto* registros = new QHBoxLayout;
    IxoStringGridCambiosHabilidades = NuevaTabla(7, 1, 0, TabSheetCambios1);
    IxoStringGridCambiosForma = NuevaTabla(5, 1, 0, TabSheetCambios1);
    IxoStringGridCambiosExperiencia = NuevaTabla(5, 1, 0, TabSheetCambios1);
    registros->addWidget(IxoStringGridCambiosHabilidades, 4);
    registros->addWidget(IxoStringGridCambiosForma, 3);
    registros->addWidget(IxoStringGridCambiosExperiencia, 3);
    cambios->addLayout(registros, 1);
    auto* tsi = Caja(TabSheetCambiosTSI);
    RadioGroupCambiosTSI = new TGrupoRadio(TabSheetCambiosTSI);
    IxoStringGridCambiosTSI = NuevaTabla(10, 1, 0, TabSheetCambiosTSI);
    tsi->addWidget(RadioGroupCambiosTSI, 0, Qt::AlignLeft);
    tsi->addWidget(IxoStringGridCambiosTSI, 1);

    // Club: fans, chart, staff.
    PageControlClub = new QTabWidget(TabSheetClub);
    Caja(TabSheetClub)->addWidget(PageControlClub);
    TabSheetClub1 = NuevaPagina(PageControlClub);
    TabSheetClub2 = NuevaPagina(PageControlClub);
    TabSheetClub3 = NuevaPagina(PageControlClub);
    IxoStringGridAficionados = NuevaTabla(4, 1, 0, TabSheetClub1);
    Caja(TabSheetClub1)->addWidget(IxoStringGridAficionados);
    auto* grafico = Caja(TabSheetClub2, QBoxLayout::LeftToRight);
    TIxoStringGridView** club[] = {&IxoStringGridPopularidadAficionados, &IxoStringGridPopularidadPatrocinadores,
                                   &IxoStringGridEspiritu, &IxoStringGridConfianza};
    for (TIxoStringGridView** vista : club) {
        *vista = NuevaTabla(4, 1, 0, TabSheetClub2);
        grafico->addWidget(*vista);
    }
    IxoStringGridAficionados->Grid().BlanksDown = true;
    for (TIxoStringGridView** vista : club)
        (*vista)->Grid().BlanksDown = true;
    auto* personal = Caja(TabSheetClub3, QBoxLayout::LeftToRight);
    IxoStringGridStaff = NuevaTabla(9, 1, 0, TabSheetClub3);
    IxoStringGridStaff->Grid().BlanksDown = true;
    personal->addWidget(IxoStringGridStaff, 1);
    auto* contadores = new QVBoxLayout;
    QLabel** staff[] = {&LabelStaffR1, &LabelStaffR2, &LabelStaffR3, &LabelStaffR4,
                        &LabelStaffR5, &LabelStaffR6, &LabelStaffR7};
    // The counters start as "0" because FormShow reads these labels back as numbers for its staff
    // check.
    for (QLabel** etiqueta : staff) {
        *etiqueta = NuevaEtiqueta(TabSheetClub3, QStringLiteral("0"));
        contadores->addWidget(*etiqueta);
    }
    contadores->addStretch(1);
    personal->addLayout(contadores);
    // This label and LabelStaffR5 are hidden but still count: FormShow adds the first to
    // LabelStaffR2 and tests the other on its own, so both texts have to stay numbers.
    LabelStaffR1->hide();
    LabelStaffR5->hide();

    // Purchases and sales.
    IxoStringGridCompras = NuevaTabla(ColTraspasos::Columnas, 1, 0, TabSheetCompras);
    Caja(TabSheetCompras)->addWidget(IxoStringGridCompras);
    PageControlVentasDatos = new QTabWidget(TabSheetVentas);
    auto* ventas = Caja(TabSheetVentas);
    IxoStringGridVentas = NuevaTabla(ColTraspasos::Columnas, 1, 0, TabSheetVentas);
    ventas->addWidget(IxoStringGridVentas, 2);
    ventas->addWidget(PageControlVentasDatos, 1);
    TabSheetVentasGrafico = NuevaPagina(PageControlVentasDatos);
    TabSheetVentasDatos = NuevaPagina(PageControlVentasDatos);
}

// A table that cannot be read raises nothing here, so CargarTablas goes on with the next one. Code
// that needs the rows of the file asks TablaCargada first, as the sorting of the purchases does.
void TFEquipo::Cargar(TIxoStringGrid& grid, const QString& relativo, bool dimensionado)
{
    // A table that cannot be read is told once by the table store's report
    // (at start in the window's start-up notice) and stays out of the saves;
    // a weekly table by the tab's lasting notice instead (AvisoTablas).
    if (TablaSemana(relativo))
        tablas_.CargarConAvisoEnPestana(grid, relativo, dimensionado);
    else
        tablas_.CargarInformando(grid, relativo, dimensionado);
}

// Pairs each weekly table with its path from the program folder, the name the notice shows. The
// grids are pointed to, not copied, so the list is meant for use at once, and the controls must
// already exist.
std::vector<std::pair<const TIxoStringGrid*, QString>> TFEquipo::TablasSemanales() const
{
    std::vector<std::pair<const TIxoStringGrid*, QString>> tablas = {
        {&IxoStringGridJugadores, QString(Ruta::Players)},
        {&IxoStringGridCompras->Grid(), RutaEquipo::Purchases},
        {&IxoStringGridVentas->Grid(), RutaEquipo::Sales},
        {&IxoStringGridCambiosForma->Grid(), RutaEquipo::ChangesForm},
        {&IxoStringGridCambiosExperiencia->Grid(), RutaEquipo::ChangesExperience},
        {&IxoStringGridCambiosHabilidades->Grid(), RutaEquipo::ChangesSkill},
        {&IxoStringGridRendimiento, RutaEquipo::Output},
        {&IxoStringGridLesiones, RutaEquipo::Injuries},
        {&IxoStringGridAficionados->Grid(), RutaEquipo::ClubSupporters},
        {&IxoStringGridPopularidadAficionados->Grid(), RutaEquipo::ClubSupportersPopularity},
        {&IxoStringGridPopularidadPatrocinadores->Grid(), RutaEquipo::ClubSponsorsPopularity},
        {&IxoStringGridEspiritu->Grid(), RutaEquipo::ClubMorale},
        {&IxoStringGridConfianza->Grid(), RutaEquipo::ClubSelfConfidence},
        {&IxoStringGridStaff->Grid(), RutaEquipo::ClubStaff},
    };
    // FTablas is created after this form at start, so the first list has fourteen tables and a
    // later one sixteen. FormShow asks again for that reason.
    if (FTablas) {
        tablas.emplace_back(&FTablas->TablaClubAficionadosPartidos, QString(Ruta::FansMatches));
        tablas.emplace_back(&FTablas->TablaTransferenciasCompras, QString(Ruta::PurchasesTransfers));
    }
    return tablas;
}

// The list is worked out anew at each call, after every load and at every showing, so a table that
// has become readable drops out of the notice. The delete buttons are only switched off here; a
// row chosen in a table that was read switches them on.
void TFEquipo::MostrarAvisoTablas()
{
    QStringList noLeidas;
    for (const auto& [grid, ruta] : TablasSemanales())
        if (TFTablas::TablaNoLeida(*grid, ruta))
            noLeidas << ruta;
    MostrarAvisoTablasNoLeidas(AvisoTablas, noLeidas);
    // A delete button comes on with a row of its table, when that table was
    // read (IxoStringGridVentasClick); the preferred position writes the
    // players table.
    for (TIxoStringGridView* vista :
         {IxoStringGridVentas, IxoStringGridCompras, IxoStringGridCambiosHabilidades, IxoStringGridCambiosExperiencia,
          IxoStringGridCambiosForma, IxoStringGridAficionados, IxoStringGridPopularidadAficionados,
          IxoStringGridPopularidadPatrocinadores, IxoStringGridEspiritu, IxoStringGridConfianza, IxoStringGridStaff})
        if (QPushButton* boton = BotonBorrarDe(vista); boton && !TablaCargada(vista->Grid()))
            boton->setEnabled(false);
    // Unlike the buttons, this box is set both ways, so it comes back as soon as a reload has read
    // the players table.
    ComboBoxPosicionPreferida->setEnabled(!TFTablas::TablaNoLeida(IxoStringGridJugadores, QString(Ruta::Players)));
}

void TFEquipo::FormCreate()
{
    // Each step is guarded on its own: a table that cannot be read stays out
    // of the saves, and the steps after it (texts, translation, the first
    // save) still run. What failed is reported once at the end.
    QStringList fallos;
    Paso(fallos, "Pages", [&] {
        for (QTabWidget* paginas : {PageControlEquipo, PageControlClub, PageControlHistoricoSub, PageControlJugador1,
                                    PageControlJugador2, PageControlCambios, PageControlVentasDatos,
                                    PageControlPosiciones, PageControlEventos, PageControlPartidoOrdenes})
            SeleccionarPestana(paginas, 0);
        // The keys match the splitters by index and are the same four that GuardarDatos writes; a
        // key changed in one place only would lose the user's heights.
        const char* const claves[] = {"GridAltura", "DetallesPanel1", "DetallesPanel2", "DetallesPanel3"};
        QSplitter* divisores[] = {Splitter1, Splitter2, Splitter3, Splitter4};
        for (size_t i = 0; i < alturas_.size(); ++i) {
            // The current value is the default for a missing key, and a negative number in the
            // settings becomes 0: -5 is taken as 0. Without a settings file the heights stay as
            // the form declares them.
            if (IniPrograma)
                alturas_[i] = std::max(0, IniPrograma->ReadInteger(kEquipo, QLatin1String(claves[i]), alturas_[i]));
            divisores[i]->setSizes({alturas_[i], i == 0 ? 500 : alturas_[i]});
        }
    });
    GrupoEditable = true;
    // Makes the next FormShow run its first-time part, the staff check and the filling of the
    // visible players.
    PrimeraVisualizacion = true;
    CargarYCompletar(fallos);
    Paso(fallos, "GuardarDatos", [&] { GuardarDatos(); });
}

// Reads all tables again while unsaved edits exist. The edits and their lines are set aside, the
// tables are read, the edits are made over them before anything is derived, and both then go back
// to the members so that the next save writes them. This also holds when the reading fails
// halfway.
void TFEquipo::RecargarTablas()
{
    // The tables are their files again: nothing held in memory is lost by
    // saving the players table.
    jugadoresRetenidos_ = false;
    // The user's edits not on disk are made again over what is read, before
    // anything is built from it (the groups follow the players table), and
    // wait for the next save as they did: each table they changed keeps the
    // line that told why it is not on disk.
    // Nothing drops them on the way, whatever fails. One that cannot be made
    // again (a deleted row the download changed) is told instead.
    const auto lineas = pendientes_;
    // The member stays empty while the tables are read: MostrarAvisoGuardados forgets edits whose
    // tables count as on disk, and it must not judge these before they are made again.
    TEdicionesUsuario ediciones = std::exchange(ediciones_, {});
    // From here on it collects just what fails during this reload; the older lines wait in
    // `lineas`.
    pendientes_.clear();
    bool rehechas = false;
    const auto rehacer = [&] {
        // Makes the edits again once only. Normally CargarYCompletar calls this right after the
        // tables are read and the call in `devolver` finds the flag set; when the reading fails
        // before that point, `devolver` is the one that does it. A second run would apply each
        // edit twice.
        if (!std::exchange(rehechas, true))
            noRehechas_ = ediciones.Rehacer();
    };
    const auto devolver = [&] {
        rehacer();
        // Goes back before EnDisco and the notice are asked, since the notice lists the tables
        // found in this member.
        ediciones_ = ediciones;
        for (const TIxoStringGrid* grid : ediciones_.Tablas()) {
            if (EnDisco(*grid))
                continue;
            // Without its record GuardarDatos cannot take the table for unchanged and pass over
            // it, and EnDisco answers false until a save succeeds.
            guardados_.erase(grid);
            const auto linea = lineas.find(grid);
            // A line noted during this reload is newer and stays; the old one returns only to a
            // table that has none.
            if (!pendientes_.count(grid) && linea != lineas.end())
                pendientes_[grid] = linea->second;
        }
        MostrarAvisoGuardados();
    };
    QStringList fallos;
    try {
        CargarYCompletar(fallos, rehacer);
    } catch (...) {
        // The edits are put back before the error goes on to the caller, so a failed reload does
        // not cost the user his changes.
        devolver();
        throw;
    }
    devolver();
    // The shown players follow the table read, so a player the user picks
    // is one the table holds.
    CompletarJugaVisible();
}

// The load shared by the form's creation and RecargarTablas. The order matters: the tables first,
// then `trasCargar` with the user's edits, and only then the lists, totals and groups derived from
// them, which would otherwise show the values of the files without the edits.
void TFEquipo::CargarYCompletar(QStringList& fallos, const std::function<void()>& trasCargar)
{
    // This call and `trasCargar` are not guarded by Paso: what they throw ends the method, and
    // RecargarTablas restores the edits on that path.
    CargarTablas();
    MostrarAvisoTablas();
    if (trasCargar)
        trasCargar();
    Paso(fallos, "CompletarListaDiferencias",
         [&] { CompletarListaDiferencias(CarpetaPrograma + RutaEquipo::Instantaneas, IxoStringGridDiferencias); });
    Paso(fallos, "CompletarListaAlineaciones", [&] { CompletarListaAlineaciones(); });
    Paso(fallos, "CompletarNiveles", [&] { CompletarNiveles(); });
    Paso(fallos, "CompletarLesionesActuales", [&] { CompletarLesionesActuales(); });
    Paso(fallos, "CompletarLesionesJugadores", [&] { CompletarLesionesJugadores(); });
    Paso(fallos, "CompletarSumaVentas", [&] { CompletarSumaVentas(); });
    Paso(fallos, "CompletarListaJugadoresRendimiento", [&] { CompletarListaJugadoresRendimiento(); });
    Paso(fallos, "CompletarGraficoVentas", [&] { CompletarGraficoVentas(); });
    Paso(fallos, "Club3", [&] { Club3(); });
    // Both charts are one step, so a failure in the first leaves out the second and gives a single
    // note.
    Paso(fallos, "ClubGrafico", [&] { ClubGrafico(); ClubGrafico2(); });
    Paso(fallos, "CompletarProximosPartidos", [&] { CompletarProximosPartidos(); });
    // It runs after the tables are read, so the headings it writes replace whatever the files held
    // in row 0.
    Paso(fallos, "LeerIdioma", [&] { LeerIdioma(); });
    Paso(fallos, "FormCreatePartido", [&] { FormCreatePartido(); });
    Paso(fallos, "PartidoJugadoEstaSemana", [&] { PartidoJugadoEstaSemana(); });
    Paso(fallos, "CeldaPartidoAlineado", [&] { CeldaPartidoAlineado(); });
    Paso(fallos, "CompletarTablasDetallesJugadores", [&] { CompletarTablasDetallesJugadores(); });
    // Each failed step gets a message of its own, after all the steps have been tried.
    for (const QString& fallo : fallos)
        MostrarError(QStringLiteral("Error. TFEquipo. ") + fallo);
}

// The players table is read first because later parts use it: the player chooser further down
// takes its names from that grid. A reload runs the whole method again, so whatever it fills has
// to be emptied or overwritten, not added to.
void TFEquipo::CargarTablas()
{
    Cargar(IxoStringGridJugadores, QString(Ruta::Players));
    CargandoDatos = true;
    CargarColumnasJugaVisible();
    CargandoDatos = false;
    // Runs after CargandoDatos is down again, once the column choices are complete.
    ActualizarColumnasJugaVisible();

    const QLatin1StringView grupos[] = {Ruta::PlayersGroupA, Ruta::PlayersGroupB, Ruta::PlayersGroupC,
                                        Ruta::PlayersGroupD};
    TIxoStringGridView* vistas[] = {IxoStringGridJugador1, IxoStringGridJugador2, IxoStringGridJugador3,
                                    IxoStringGridJugador4};
    // Path and view go together by index, group A with the first grid and group D with the fourth.
    for (int i = 0; i < 4; ++i) {
        Cargar(vistas[i]->Grid(), QString(grupos[i]));
        Disposicion(vistas[i], {0, 2, 4, 8, 12, 14, 50, 52, 54, 56, 57, 59},
                    {{1, 80}, {5, 38}, {7, 67}, {15, 23}, {25, 17}, {49, 26}, {51, 16}, {53, 16}, {55, 16},
                     {58, 16}, {60, 16}});
        DisposicionRango(vistas[i], 16, 18, 17);
        DisposicionRango(vistas[i], 19, 24, 21);
        // Hides 26 to 48 in one go, 23 columns. Column 25 before them and 49 after them keep the
        // widths given in the list above, so the range must not grow by one at either end.
        DisposicionRango(vistas[i], 26, 48, 0);
    }

    CargandoDatos = true;
    RadioGroupCambiosTSI->SetItems({TextoIdioma(kGeneral, QStringLiteral("LabelAll"), QStringLiteral("All")),
                                    TextoIdioma(kGeneral, QStringLiteral("Monday"), QStringLiteral("Monday"))
                                        + QLatin1Char('/')
                                        + TextoIdioma(kGeneral, QStringLiteral("Tuesday"), QStringLiteral("Tuesday"))});
    // The first choice, all changes, is selected while CargandoDatos is still set, so it can be
    // told from a choice of the user.
    RadioGroupCambiosTSI->SetItemIndex(0);
    CargandoDatos = false;
    Disposicion(IxoStringGridCambiosTSI, {0, 5, 8}, {});
    RecuperarUltimoEntrenamiento();

    Cargar(IxoStringGridCompras->Grid(), RutaEquipo::Purchases);
    // A table that was not read still holds the rows of the form's design, which are no purchases
    // to sort.
    if (TablaCargada(IxoStringGridCompras->Grid()))
        IxoStringGridCompras->Grid().SortByColumn(ColTraspasos::Fecha, false);
    // The flag and specialty columns as narrow as the players grid's.
    Disposicion(IxoStringGridCompras, {2, 5, 9, 10}, {{3, 26}, {6, 21}});
    DisposicionRango(IxoStringGridCompras, 12, 21, 23);
    Cargar(IxoStringGridVentas->Grid(), RutaEquipo::Sales);
    // Purchases and sales share their columns, but columns 9 and 10 stay in view here and are
    // hidden in the purchases.
    Disposicion(IxoStringGridVentas, {2, 5}, {{3, 26}, {6, 21}});
    DisposicionRango(IxoStringGridVentas, 12, 21, 23);

    // Loaded unsized: the grid keeps the number of rows it has and the file fills them, where a
    // sized load would take the count from the file.
    Cargar(IxoStringGridMatchOrders, RutaEquipo::MatchOrders, false);
    Cargar(IxoStringGridCambiosForma->Grid(), RutaEquipo::ChangesForm);
    Cargar(IxoStringGridCambiosExperiencia->Grid(), RutaEquipo::ChangesExperience);
    Cargar(IxoStringGridCambiosHabilidades->Grid(), RutaEquipo::ChangesSkill);
    // Column 5 holds the skill as a number and is kept for the program; FormShow writes the
    // readable name beside it in column 6.
    IxoStringGridCambiosHabilidades->SetColWidths(5, 0);

    // The player chooser of the changes page, its names in the order of
    // the program's language.
    ComboBoxJugadorCambios->clear();
    const QStringList nombres = NombresJugadores();
    ComboBoxJugadorCambios->addItems(nombres);
    // Adding items to an empty box selects the first one; -1 leaves it with no player chosen.
    ComboBoxJugadorCambios->setCurrentIndex(-1);

    Cargar(IxoStringGridRendimiento, RutaEquipo::Output);
    Cargar(IxoStringGridLesiones, RutaEquipo::Injuries);
    const std::pair<TIxoStringGridView*, const QString*> club[] = {
        {IxoStringGridAficionados, &RutaEquipo::ClubSupporters},
        {IxoStringGridPopularidadAficionados, &RutaEquipo::ClubSupportersPopularity},
        {IxoStringGridPopularidadPatrocinadores, &RutaEquipo::ClubSponsorsPopularity},
        {IxoStringGridEspiritu, &RutaEquipo::ClubMorale},
        {IxoStringGridConfianza, &RutaEquipo::ClubSelfConfidence},
        {IxoStringGridStaff, &RutaEquipo::ClubStaff},
    };
    for (const auto& [vista, ruta] : club)
        Cargar(vista->Grid(), *ruta);
}

void TFEquipo::LeerIdioma()
{
    // Each page has its text section, the key in it and the text to use when the key is missing.
    // Some of those last texts are empty.
    const std::pair<QWidget*, std::array<const char*, 3>> pestanas[] = {
        {TabSheetJugadores, {"Team", "LabelPlayers", "Players"}},
        {TabSheetDetalles, {"Economy", "LabelDetails", "Details"}},
        {TabSheetPosiciones, {"Team", "LabelPositions", "Positions"}},
        {TabSheetHistorico, {"Team", "LabelHistory", "History"}},
        {TabSheetVariaciones, {"Team", "LabelChanges", "Changes"}},
        {TabSheetLesiones, {"Matches", "LabelInjuries", "Injuries"}},
        {TabSheetClub, {"Team", "LabelClub", "Club"}},
        {TabSheetCompras, {"Team", "LabelPurchases", "Purchases"}},
        {TabSheetVentas, {"Team", "LabelSales", "Sales"}},
        {TabSheetRendimiento, {"Team", "LabelOutput", "Output"}},
        {TabSheetAlineacion, {"Team", "LabelNextMatch", "Next match"}},
        {TabSheetLineUp, {"Team", "LabelLineUp", "LineUp"}},
        {TabSheetJugador11, {"Matches", "TabRatings", "Ratings"}},
        {TabSheetJugador21, {"Matches", "TabRatings", "Ratings"}},
        {TabSheetJugador12, {"Matches", "TabEvents", "Events"}},
        {TabSheetJugador22, {"Matches", "TabEvents", "Events"}},
        {TabSheetJugador13, {"Team", "LabelPositions", "Positions"}},
        {TabSheetJugador23, {"Team", "LabelPositions", "Positions"}},
        {TabSheetClub1, {"Arena", "StringGrid17", "Fans"}},
        {TabSheetClub2, {"Team", "LabelChart", "Chart"}},
        {TabSheetClub3, {"Team", "LabelStaff", "Staff"}},
        {TabSheetFormulas, {"Team", "LabelPositions", ""}},
        {TabSheetColumnas, {"General", "LabelColumns", ""}},
        {TabSheetHistoricoSubEquipo, {"General", "LabelTeam", "Team"}},
        {TabSheetHistoricoSubEstadisticas, {"General", "LabelStatistics", "Statistics"}},
        {TabSheetPartido1, {"Matches", "TabLineup", "Lineup"}},
        {TabSheetPartido2, {"Matches", "TabOrders", "Orders"}},
        {TabSheetClima, {"Matches", "StringGridDetails64", ""}},
        {TabSheetGol, {"General", "LabelGoal", ""}},
        {TabSheetVentasGrafico, {"Team", "LabelChart", "Chart"}},
        {TabSheetVentasDatos, {"General", "LabelData", "Data"}},
        {TabSheetCambios1, {"Team", "LabelHistory", "History"}},
        {TabSheetCondicion, {"General", "TrainingType1", "Stamina"}},
        {TabSheetCambiosTSI, {"General", "LabelTSI", "TSI"}},
        {TabSheetCambios2, {"General", "LabelLastTraining", "Last training"}},
    };
    for (const auto& [hoja, texto] : pestanas) {
        // The page's parent is the stack inside the tab widget and the tab widget is one step
        // above, hence the two levels. A page that is not inside a tab widget gives null and is
        // passed over.
        auto* paginas = qobject_cast<QTabWidget*>(hoja->parentWidget() ? hoja->parentWidget()->parentWidget() : nullptr);
        if (!paginas)
            continue;
        // The tab is found by its page, so this list need not follow the order in which the tabs
        // were made.
        paginas->setTabText(paginas->indexOf(hoja), TextoIdioma(QLatin1String(texto[0]), QLatin1String(texto[1]),
                                                                QLatin1String(texto[2])));
    }

    // Header rows of the players grids.
    const auto cabecera = [](int n) { return TextoIdioma(kTeam, QStringLiteral("StringGrid%1").arg(n)); };
    TIxoStringGrid& jugadores = IxoStringGridJugadores;
    // The key number is the column number, StringGrid7 for column 7, except for column 14, which
    // takes the text for last week. The grids below copy these headings, so this loop has to run
    // first.
    for (int col = 0; col <= 46; ++col)
        jugadores.SetCells(col, 0, col == 14 ? TextoIdioma(kGeneral, QStringLiteral("LabelLastWeek")) : cabecera(col));
    TIxoStringGrid& visible = IxoStringGridJugaVisible->Grid();
    // The visible grid follows the players table up to column 25. Loyalty and mother club are then
    // placed at 26 and 28, which moves the rest on by three.
    for (int col = 0; col <= 25; ++col)
        visible.SetCells(col, 0, jugadores.Cells(col, 0));
    visible.SetCells(26, 0, TextoIdioma(kTeam, QStringLiteral("LabelAbbrLoyalty")));
    visible.SetCells(28, 0, TextoIdioma(kTeam, QStringLiteral("LabelAbbrMotherClub")));
    // The shift undone: column 29 takes the heading of column 26, and column 49 that of column 46.
    for (int col = 29; col <= 49; ++col)
        visible.SetCells(col, 0, cabecera(col - 3));
    for (TIxoStringGridView* grupo : {IxoStringGridJugador1, IxoStringGridJugador2, IxoStringGridJugador3,
                                      IxoStringGridJugador4}) {
        TIxoStringGrid& g = grupo->Grid();
        for (int col = 0; col <= 47; ++col)
            g.SetCells(col, 0, jugadores.Cells(col, 0));
        // Written after the copy above, which would otherwise put the players table's own heading
        // back in column 5.
        g.SetCells(5, 0, TextoIdioma(kGeneral, QStringLiteral("LabelAge"), QStringLiteral("Age")));
        g.SetCells(49, 0, TextoIdioma(kTeam, QStringLiteral("LabelLineUp")));
        g.SetCells(58, 0, TextoIdioma(kTeam, QStringLiteral("LabelAbbrLoyalty")));
        g.SetCells(60, 0, TextoIdioma(kTeam, QStringLiteral("LabelAbbrMotherClub")));
    }
    TIxoStringGrid& historico = IxoStringGridJugadoresHistorico->Grid();
    for (int col = 0; col <= 46; ++col)
        historico.SetCells(col, 0, jugadores.Cells(col, 0));
    // In the history grid loyalty and mother club stand at 48 and 50. Columns 47 and 49 get no
    // heading here, being hidden.
    historico.SetCells(48, 0, TextoIdioma(kTeam, QStringLiteral("LabelAbbrLoyalty")));
    historico.SetCells(50, 0, TextoIdioma(kTeam, QStringLiteral("LabelAbbrMotherClub")));

    // Players sheet.
    LabelDiferencias->setText(TextoIdioma(kTeam, QStringLiteral("LabelDifferences")) + QLatin1Char(':'));
    ButtonDiferencias->setText(TextoIdioma(kTeam, QStringLiteral("LabelDeleteDifferences")));
    const char* const totales[] = {"LabelNPlayers",       "LabelTotalTSI",   "LabelAverageTSI",
                                   "LabelTotalSalary",    "LabelAverageSalary", "LabelAverageForm",
                                   "LabelAverageExperience", "LabelAverageAge"};
    QLabel* titulos[] = {Label17, Label18, Label19, Label20, Label21, Label22, Label23, Label24};
    for (int i = 0; i < 8; ++i) {
        titulos[i]->setText(TextoIdioma(kTeam, QLatin1String(totales[i])));
        // The history sheet shows the same eight totals, so its titles are copied and the two
        // cannot differ.
        TitulosTotalesHistorico[size_t(i)]->setText(titulos[i]->text());
    }
    const QString moneda = Ajustes().Moneda;
    LabelMoneda1->setText(moneda);
    LabelMoneda2->setText(moneda);
    LabelDiferencias2->setText(TextoIdioma(kTeam, QStringLiteral("LabelPlayerRecords")) + QLatin1Char(':'));

    // Formula page.
    const std::pair<QLabel*, const char*> niveles[] = {
        {LabelClubOrigen, "LabelMotherClub"}, {LabelFidelidad, "LabelLoyalty"},   {LabelExperiencia, "LabelExperience"},
        {LabelForma, "LabelForm"},             {LabelCondicion, "LabelStamina"},   {LabelJugadas, "LabelPlaymaking"},
        {LabelLateral, "LabelWinger"},         {LabelAnotacion, "LabelScoring"},   {LabelPorteria, "LabelGoaltending"},
        {LabelPases, "LabelPassing"},          {LabelDefensa, "LabelDefending"},   {LabelBalonParado, "LabelSetPieces"},
    };
    for (const auto& [etiqueta, clave] : niveles)
        etiqueta->setText(TextoIdioma(kGeneral, QLatin1String(clave)));
    LabelBestPosition->setText(TextoIdioma(kGeneral, QStringLiteral("LabelBestPosition")));
    LabelPosMejor->setText(TextoIdioma(kGeneral, QStringLiteral("LabelSelectedPosition")));
    const auto posiciones = PosicionesEnOrden();
    for (int i = 0; i < NumeroPosiciones; ++i)
        LabelsPosicion[size_t(i)]->setText(posiciones[size_t(i)].Texto());
    RellenarCombosNiveles();

    // Columns page.
    const std::array<std::array<const char*, 3>, 34> casillas = {{
        {"General", "LabelNumber", "Number"},        {"General", "LabelNationality", "Nationality"},
        {"General", "LabelAge", "Age"},              {"General", "LabelSpeciality", "Speciality"},
        {"Team", "StringGrid7", "Best position"},    {"Team", "StringGrid9", "Week"},
        {"Matches", "LabelInjuries", "Injuries"},    {"Team", "LabelWarned", "Warned"},
        {"General", "LabelLastWeek", "Last week"},   {"General", "LabelForm", "Form"},
        {"General", "LabelExperience", "Experience"}, {"General", "LabelStamina", "Stamina"},
        {"General", "LabelPlaymaking", "Playmaking"}, {"General", "LabelWinger", "Winger"},
        {"General", "LabelScoring", "Scoring"},      {"General", "LabelGoaltending", "Goaltending"},
        {"General", "LabelPassing", "Passing"},      {"General", "LabelDefending", "Defending"},
        {"General", "LabelSetPieces", "SetPieces"},  {"General", "LabelLoyalty", "Loyalty"},
        {"General", "LabelMotherClub", "MotherClub"}, {"Team", "StringGrid26", "TSI"},
        {"Team", "StringGrid27", "Salary"},          {"Team", "StringGrid28", "Purchase price"},
        {"Team", "StringGrid33", "Agreeability"},    {"Team", "StringGrid34", "Aggressiveness"},
        {"Team", "StringGrid35", "Honesty"},         {"Team", "StringGrid37", "Leadership"},
        {"Team", "StringGrid38", "Trainer"},         {"Team", "StringGrid41", ""},
        {"Team", "StringGrid42", ""},                {"Team", "StringGrid43", ""},
        {"Team", "StringGrid44", ""},                {"Team", "StringGrid45", ""},
    }};
    // The shorter of the two lists sets the end, so a text without a box, or a box without a text,
    // is left alone. The order of the texts has to be that in which the boxes were made.
    for (size_t i = 0; i < casillas.size() && i < CasillasColumnas.size(); ++i)
        CasillasColumnas[i]->setText(TextoIdioma(QLatin1String(casillas[i][0]), QLatin1String(casillas[i][1]),
                                                 QLatin1String(casillas[i][2])));
    LeerIdiomaCondicion();
    LeerIdiomaUltimoEntrenamiento();
    TraducirTextosGuardados();
    LeerIdiomaHistorial();
}

// Runs at every showing of the tab, not just the first; the part for the first time is told apart
// inside FormShow.
void TFEquipo::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    EjecutarManejador([this] { FormShow(); });
}

// Works out again what depends on tables or settings that may have changed while the tab was away:
// best positions, the last week's match and the skill names. The part after the test of
// PrimeraVisualizacion runs once.
void TFEquipo::FormShow()
{
    // The table store's own tables (created after this form at start) are
    // named too.
    MostrarAvisoTablas();
    CeldaMejorPosicion(IxoStringGridJugadores, ColJugadores::MejorPosicion);
    CeldaMejorPosicionVentas();
    // Uses the user's own team id, so only that team's matches are looked up for the players
    // table.
    CompletarPartidoUltimaSemana(Ajustes().TeamID, IxoStringGridJugadores);
    IxoStringGridJugadoresClick(this);
    RadioGroupTacticaClick();
    TIxoStringGrid& habilidades = IxoStringGridCambiosHabilidades->Grid();
    for (int fila = 1; fila < habilidades.RowCount(); ++fila) {
        // A cell that is no number counts as skill 0.
        const int habilidad = EnteroDeTexto(habilidades.Cells(5, fila), 0);
        // The range is tested before the number is cut to eight bits: 256 would wrap to 0 and -1
        // to 255, and each would show the name of another skill. Outside the range the name is
        // left empty.
        habilidades.SetCells(6, fila, habilidad >= 0 && habilidad <= 255 ? NombreHabilidad(quint8(habilidad)) : QString());
    }
    MostrarPaginasHistorial();
    // Every later showing ends here; from then on RecargarTablas fills the visible players again
    // after a reload.
    if (!PrimeraVisualizacion)
        return;
    // The staff check of the first showing: at most eleven of each kind,
    // goalkeeping coaches and assistant trainers together.
    const auto numero = [](const QLabel* etiqueta) { return EnteroDeTexto(etiqueta->text(), 0); };
    const bool aceptado = numero(LabelStaffR1) + numero(LabelStaffR2) <= 11 && numero(LabelStaffR3) <= 11
                          && numero(LabelStaffR4) <= 11 && numero(LabelStaffR5) <= 11
                          && numero(LabelStaffR6) <= 11 && numero(LabelStaffR7) <= 11;
    // The check just warns, it changes nothing: six and six in the first two counters make 12 and
    // bring the message, and the form goes on as usual.
    if (!aceptado)
        ShowMessage(TextoIdioma(kTeam, QStringLiteral("MessageStaffBad")));
    PrimeraVisualizacion = false;
    CompletarJugaVisible();
}

// ---------------------------------------------------------------------------
// Saving

QStringList TFEquipo::NombresJugadores() const
{
    QStringList nombres;
    // Row 0 is the heading and the last row is left out as well: with 25 rows the names come from
    // rows 1 to 23. With two rows or fewer the list is empty.
    for (int fila = 1; fila <= IxoStringGridJugadores.RowCount() - 2; ++fila)
        nombres << IxoStringGridJugadores.Cells(ColJugadores::Nombre, fila);
    // Sorted by the rules of the program's language, so the position of a name in this list is not
    // its row in the grid.
    OrdenarEnIdioma(nombres);
    return nombres;
}

// The order is a rule and not a habit: GuardarDatos decides whether to hold the players table by
// what failed before it, so that table has to stay last. LineasPendientes tells the failures in
// this order too.
std::vector<const TIxoStringGrid*> TFEquipo::TablasGuardadas()
{
    return {
        &IxoStringGridMatchOrders,
        &IxoStringGridVentas->Grid(),
        &IxoStringGridCambiosForma->Grid(),
        &IxoStringGridCambiosExperiencia->Grid(),
        &IxoStringGridCambiosHabilidades->Grid(),
        &IxoStringGridRendimiento,
        &IxoStringGridLesiones,
        &IxoStringGridAficionados->Grid(),
        &IxoStringGridPopularidadAficionados->Grid(),
        &IxoStringGridPopularidadPatrocinadores->Grid(),
        &IxoStringGridEspiritu->Grid(),
        &IxoStringGridConfianza->Grid(),
        &IxoStringGridStaff->Grid(),
        &IxoStringGridJugador1->Grid(),
        &IxoStringGridJugador2->Grid(),
        &IxoStringGridJugador3->Grid(),
        &IxoStringGridJugador4->Grid(),
        &IxoStringGridJugadores,
    };
}

void TFEquipo::Splitter1Moved()
{
    QSplitter* divisores[] = {Splitter1, Splitter2, Splitter3, Splitter4};
    // Serves all four splitters, whichever moved. One that is not in view may not have been laid
    // out yet, so its remembered height is kept and not overwritten with a meaningless size.
    for (size_t i = 0; i < alturas_.size(); ++i)
        if (divisores[i]->isVisible() && !divisores[i]->sizes().isEmpty())
            alturas_[i] = divisores[i]->sizes().constFirst();
    GuardarDatos();
}

// Writes the splitter heights and each table that needs it, and returns what TablasEnDisco answers
// afterwards. A table that fails does not stop the others; it is noted in pendientes_ and the loop
// goes on.
bool TFEquipo::GuardarDatos()
{
    if (IniPrograma) {
        IniPrograma->WriteInteger(kEquipo, QStringLiteral("GridAltura"), alturas_[0]);
        IniPrograma->WriteInteger(kEquipo, QStringLiteral("DetallesPanel1"), alturas_[1]);
        IniPrograma->WriteInteger(kEquipo, QStringLiteral("DetallesPanel2"), alturas_[2]);
        IniPrograma->WriteInteger(kEquipo, QStringLiteral("DetallesPanel3"), alturas_[3]);
    }
    // Every table is tried on its own; each save goes through a temporary
    // file, so a failure leaves that table's previous file whole. A table
    // unchanged since its last save, whose file is still the one written
    // then, is not written again: its file already holds what a save
    // would write. The players table is the last, and waits while any
    // other table is not saved.
    // A table that fails keeps the user's edit in memory and is tried again
    // at the next save; the tab's notice says so meanwhile.
    // The first table that could not be written, and the system's error
    // number of its failure.
    const TIxoStringGrid* primerFallo = nullptr;
    int codigoFallo = 0;
    bool jugadoresEnEspera = false;
    for (const TIxoStringGrid* grid : TablasGuardadas()) {
        // A table that was not read holds no data of its file, and saving it would replace that
        // data.
        if (!tablas_.Cargada(*grid))
            continue;
        // Two things hold the players table back: a failure earlier in this loop or
        // jugadoresRetenidos_. If the sales cannot be written, for example, the players wait for
        // them.
        if (grid == &IxoStringGridJugadores && (primerFallo || jugadoresRetenidos_)) {
            // Only a wait caused by another table gets the line written after the loop; with
            // jugadoresRetenidos_ set there is no other table to name.
            jugadoresEnEspera = !jugadoresRetenidos_;
            continue;
        }
        const auto previo = guardados_.find(grid);
        // The grid's count of changes tells whether memory has moved on since the last save, and
        // the file's size and time whether the file has. Both have to match, so a file deleted or
        // replaced from outside is written again even if the grid did not change.
        if (previo != guardados_.end() && previo->second.cambios == grid->Cambios()) {
            const QFileInfo archivo(grid->Filename);
            if (archivo.exists() && archivo.size() == previo->second.tamano
                && archivo.lastModified() == previo->second.escritura) {
                // The file holds the table's present content, so a line left over from an earlier
                // failure no longer applies.
                pendientes_.erase(grid);
                continue;
            }
        }
        try {
            tablas_.Guardar(*grid);
            // Also noted when Guardar found the same bytes on disk and wrote nothing: the file is
            // up to date either way, and the next save can pass over the table by its record.
            AnotarGuardado(grid);
        } catch (const Exception& e) {
            const int codigo = AnotarFallo(grid, e);
            // Only the first failure is kept, as the table that the players are said to wait for.
            if (!primerFallo) {
                primerFallo = grid;
                codigoFallo = codigo;
            }
        }
    }
    // The players table held back by another table keeps the user's edits
    // in it pending, told by its own line: the cause it shares with that
    // table, or that it waits for it.
    const TIxoStringGrid* jugadores = &IxoStringGridJugadores;
    // jugadoresEnEspera is set only when jugadoresRetenidos_ is not, which leaves a failed table
    // as the reason, so primerFallo cannot be null here. Players without unsaved changes get no
    // line.
    if (jugadoresEnEspera && !EnDisco(*jugadores))
        pendientes_[jugadores] = TextoTablaEnEspera(jugadores->Filename, primerFallo->Filename, codigoFallo);
    MostrarAvisoGuardados();
    return TablasEnDisco();
}

// Has to follow the save directly: size and time are read from the file as it now stands, and
// GuardarDatos compares with them later.
void TFEquipo::AnotarGuardado(const TIxoStringGrid* grid)
{
    const QFileInfo archivo(grid->Filename);
    guardados_[grid] = {grid->Cambios(), archivo.size(), archivo.lastModified()};
    pendientes_.erase(grid);
}

// Notes the line to show and drops the save record, so that the table is tried again next time.
// Returns the system's error number, or 0 when the failure carries none.
int TFEquipo::AnotarFallo(const TIxoStringGrid* grid, const Exception& e)
{
    guardados_.erase(grid);
    // Only EInOutError brings an error number from which the cause can be worked out; for any
    // other failure its own message becomes the line.
    const auto* entradaSalida = dynamic_cast<const EInOutError*>(&e);
    pendientes_[grid] = entradaSalida ? TextoTablaNoGuardada(grid->Filename, entradaSalida->Codigo()) : e.Message();
    return entradaSalida ? entradaSalida->Codigo() : 0;
}

// True when memory and file agree as far as the records tell. It does not look at the file itself;
// GuardarDatos does that.
bool TFEquipo::EnDisco(const TIxoStringGrid& grid) const
{
    // A table not read has nothing of its own to save, so it counts as on disk and is never waited
    // for.
    if (!tablas_.Cargada(grid))
        return true;
    if (pendientes_.count(&grid) || (&grid == &IxoStringGridJugadores && jugadoresRetenidos_))
        return false;
    const auto guardado = guardados_.find(&grid);
    // No record means false: a table read but not yet saved through this form is not taken as on
    // disk. One more change after the save also makes it false, since the counts then differ.
    return guardado != guardados_.end() && guardado->second.cambios == grid.Cambios();
}

// `tablas` are the tables the edit changed and `rehacer` makes the edit again on freshly read
// ones. RecargarTablas depends on that, so an edit not noted here is lost when the tables are read
// again before a save.
void TFEquipo::AnotarEdicion(std::vector<const TIxoStringGrid*> tablas, TEdicionesUsuario::TRehacer rehacer)
{
    ediciones_.Anotar(std::move(tablas), std::move(rehacer));
}

// Tries again whatever is not on disk and returns the lines still pending, an empty list when all
// went well. With nothing pending and no edits it returns at once, without touching the files.
QStringList TFEquipo::GuardarPendientes()
{
    if (pendientes_.empty() && ediciones_.Vacia())
        return {};
    GuardarDatos();
    // The tables the user edits that GuardarDatos does not save (the
    // purchases).
    const std::vector<const TIxoStringGrid*> guardadas = TablasGuardadas();
    // Walks a copy because GuardarEdicion removes a table from pendientes_ when its save succeeds,
    // which would spoil a walk over the map itself.
    const auto pendientes = pendientes_;
    for (const auto& [grid, linea] : pendientes)
        if (std::find(guardadas.begin(), guardadas.end(), grid) == guardadas.end())
            GuardarEdicion({grid});
    return LineasPendientes();
}

// Saves the given tables at once, each on its own, and brings the notice up to date. Failures are
// noted and not raised, so the caller learns of them through pendientes_.
void TFEquipo::GuardarEdicion(std::initializer_list<const TIxoStringGrid*> grids)
{
    for (const TIxoStringGrid* grid : grids) {
        if (!TablaCargada(*grid))
            continue;
        try {
            tablas_.Guardar(*grid);
            AnotarGuardado(grid);
        } catch (const Exception& e) {
            AnotarFallo(grid, e);
        }
    }
    MostrarAvisoGuardados();
}

// Gathers the pending lines, all of them or just those of the tables in `solo`; a null `solo`
// means no choice. Equal lines are given once.
QStringList TFEquipo::LineasPendientes(const std::vector<const TIxoStringGrid*>* solo)
{
    const auto elegida = [solo](const TIxoStringGrid* grid) {
        return !solo || std::find(solo->begin(), solo->end(), grid) != solo->end();
    };
    // In the order of the saves, then the rest.
    QStringList lineas;
    for (const TIxoStringGrid* grid : TablasGuardadas()) {
        const auto pendiente = pendientes_.find(grid);
        if (pendiente != pendientes_.end() && elegida(grid) && !lineas.contains(pendiente->second))
            lineas << pendiente->second;
    }
    // Goes over all the pending tables again, but the lines already taken are refused as repeated,
    // so this adds those of tables outside TablasGuardadas, such as the purchases.
    for (const auto& [grid, linea] : pendientes_)
        if (elegida(grid) && !lineas.contains(linea))
            lineas << linea;
    return lineas;
}

// Brings the notice into line with the present state, so it has to be called after any change in
// pendientes_, guardados_ or ediciones_.
void TFEquipo::MostrarAvisoGuardados()
{
    // Edits whose tables are all safely written need not be made again at a reload. This comes
    // first because the notice below lists just the tables of the edits that remain.
    ediciones_.Olvidar([this](const TIxoStringGrid& grid) { return EnDisco(grid); });
    if (!AvisoGuardados)
        return;
    // The tables the user's edits changed, each with its line: a table
    // that only the tab or a download changed is none of the user's.
    QStringList lineas;
    // A failed save without any edit of the user shows nothing here, although its line stays in
    // pendientes_ and the save is tried again.
    if (!ediciones_.Vacia()) {
        const std::vector<const TIxoStringGrid*> editadas = ediciones_.Tablas();
        // The next change, the main window's retry and every end of the
        // program save them, but none can where the disk stays full: the
        // notice promises no more than that. One line at the default size,
        // so that the line of the table (its name and the cause) shows
        // whole in the notice's room.
        lineas << TextoIdioma(kTeam, QStringLiteral("MessageChangesNotSaved"),
                              QStringLiteral("Your changes on this tab are not on disk yet: Dornavel saves them as "
                                             "soon as it can write them and when it closes; those it cannot save are "
                                             "lost."))
               << LineasPendientes(&editadas);
    }
    // Edits that a reload could not make again are told even when nothing else is pending. They
    // stay in the notice until the next reload replaces the list.
    lineas << noRehechas_;
    AvisoGuardados->setText(lineas.join(QLatin1Char('\n')));
    // Hiding the label leaves its room in place, so the sheets above do not move.
    AvisoGuardados->setVisible(!lineas.isEmpty());
}

// ---------------------------------------------------------------------------
// Best positions

ColumnasFidelidad TFEquipo::FidelidadDe(const TIxoStringGrid& grid) const
{
    // The grid is recognised by its address and not by its content, since loyalty and mother club
    // stand in different columns in each: LeerIdioma heads them at 26 and 28 in the visible grid,
    // 58 and 60 in the groups and 48 and 50 in the history.
    if (&grid == &IxoStringGridJugadores)
        return kFidelidadJugadores;
    if (&grid == &IxoStringGridJugaVisible->Grid())
        return kFidelidadVisible;
    for (const TIxoStringGridView* grupo : {IxoStringGridJugador1, IxoStringGridJugador2, IxoStringGridJugador3,
                                            IxoStringGridJugador4})
        if (&grid == &grupo->Grid())
            return kFidelidadGrupos;
    // Any grid not recognised above is taken to have the columns of a snapshot, so a new grid with
    // another layout needs its own case before this line.
    return kFidelidadInstantanea;
}

// `columna` is where the result goes; the columns it reads for loyalty follow from which grid was
// passed.
void TFEquipo::CeldaMejorPosicion(TIxoStringGrid& grid, int columna)
{
    RellenarMejorPosicion(grid, columna, FidelidadDe(grid));
}

// The form's own sales table; the overload below takes any grid with the columns of the sales.
void TFEquipo::CeldaMejorPosicionVentas()
{
    CeldaMejorPosicionVentas(IxoStringGridVentas->Grid());
}

void TFEquipo::CeldaMejorPosicionVentas(TIxoStringGrid& grid)
{
    RellenarMejorPosicionVentas(grid);
}

// The team id is a parameter so that a grid of another team can be completed in the same way;
// FormShow passes the user's.
void TFEquipo::CompletarPartidoUltimaSemana(const QString& idEquipo, TIxoStringGrid& grid)
{
    AplicarUltimosPartidos(CarpetaPrograma, idEquipo, grid);
}
