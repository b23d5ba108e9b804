// The controls of the pages a manager uses before a match: the details
// panel, the positions sheet, the next match with the levels panel, and the
// line-up builder with its saved line-ups; their texts and their start.

#include "UEquipo.h"

#include "Alineacion.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "gui/Imagenes.h"
#include "foundation/Ajustes.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QAbstractItemView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kTeam = QStringLiteral("Team");

// The default is read as UTF-8 and may hold accented letters; section and key are taken as Latin-1
// and should stay plain ASCII. Without a default, an empty text is handed on.
QString T(const char* seccion, const char* clave, const char* defecto = "")
{
    return TextoIdioma(QLatin1String(seccion), QLatin1String(clave), QString::fromUtf8(defecto));
}

// Labels are forced to plain text, because QLabel otherwise guesses: a player or team name holding
// something like "<b>" would be drawn as markup. The parent owns the label, and the object name is
// set just when one is given.
QLabel* Etiqueta(QWidget* padre, const QString& nombre = QString())
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setTextFormat(Qt::PlainText);
    if (!nombre.isEmpty())
        etiqueta->setObjectName(nombre);
    return etiqueta;
}

// A slot box whose list is rebuilt when the user enters it.
class TComboRanura : public QComboBox {
public:
    using QComboBox::QComboBox;
    // May be empty, so both places that call it test it first. CrearHojaAlineacion sets it once
    // the box exists.
    std::function<void()> AlEntrar;
    void showPopup() override
    {
        // The list has to be rebuilt before the base class opens it, or the user would see the
        // entries of the last visit.
        if (AlEntrar)
            EjecutarManejador(AlEntrar);
        QComboBox::showPopup();
    }

protected:
    void focusInEvent(QFocusEvent* evento) override
    {
        QComboBox::focusInEvent(evento);
        // Reaching the box with the keyboard rebuilds the list at once. A mouse click on the arrow
        // is covered by showPopup, and other focus changes, such as the window becoming active
        // again, leave the list and the typed text alone.
        if (AlEntrar && (evento->reason() == Qt::TabFocusReason || evento->reason() == Qt::BacktabFocusReason))
            EjecutarManejador(AlEntrar);
    }
};

// A drawing of fixed geometry inside a scroll area.
QScrollArea* Dibujo(QWidget* padre, QWidget*& lienzo, int ancho, int alto)
{
    // Hands back the scroll area and, through `lienzo`, the canvas on which the caller places its
    // frames by coordinates. The area takes ownership of the canvas. It must not resize it, since
    // the frames inside have fixed positions; a small window gets scroll bars instead.
    auto* area = new QScrollArea(padre);
    lienzo = new QWidget;
    lienzo->setFixedSize(ancho, alto);
    area->setWidget(lienzo);
    area->setWidgetResizable(false);
    return area;
}

// Design position of each slot of rows 0 to 20 on the pitch drawings
// (the right side on the left, forwards at the top).
constexpr int kColumna = 124;

// The top-left corner of a slot whose panels are `alto` pixels high.
QPoint PosicionRanura(int fila, int alto)
{
    constexpr int k = kColumna;
    const int f = alto + 4; // one line of the pitch
    const QPoint posiciones[Alineacion::Filas] = {
        {2 * k, 3 * f},                                                   // keeper
        {0, 2 * f}, {k, 2 * f}, {2 * k, 2 * f}, {3 * k, 2 * f}, {4 * k, 2 * f}, // defence
        {0, f},     {k, f},     {2 * k, f},     {3 * k, f},     {4 * k, f},     // midfield
        {k, 0},     {2 * k, 0}, {3 * k, 0},                                     // attack
        {0, 4 * f + 10}, {k, 4 * f + 10}, {2 * k, 4 * f + 10}, {3 * k, 4 * f + 10}, {4 * k, 4 * f + 10}, // bench
        {0, 5 * f + 10}, {k, 5 * f + 10},                                 // set pieces, captain
    };
    // There is no range check: `fila` has to be from 0 to Alineacion::Filas - 1.
    return posiciones[fila];
}

} // namespace

// Builds the controls without their texts; FormCreatePartido has to run afterwards, because it
// writes through the pointers set here. The tab sheets, the page controls, the four group grids
// and the line-up list must already exist, as the builders move them into new layouts.
void TFEquipo::CrearHojasPartido()
{
    CrearHojaDetallesJugador();
    CrearHojaPosiciones();
    CrearHojaProximoPartido();
    CrearHojaAlineacion();
    // The page is looked up when the signal arrives, not stored as a number, so adding or
    // reordering tabs does not break the test.
    connect(PageControlEquipo, &QTabWidget::currentChanged, this, [this](int indice) {
        if (indice == PageControlEquipo->indexOf(TabSheetDetalles))
            EjecutarManejador([this] { TabSheetDetallesShow(); });
    });
}

// ---------------------------------------------------------------------------
// Details sheet

void TFEquipo::CrearHojaDetallesJugador()
{
    auto* area = new QScrollArea(TabSheetDetalles);
    // Here the panel follows the width of the area, unlike the pitch drawings, whose canvas keeps
    // its size.
    area->setWidgetResizable(true);
    area->setMinimumWidth(330);
    PanelIndividual = new QWidget;
    area->setWidget(PanelIndividual);
    if (auto* caja = qobject_cast<QBoxLayout*>(TabSheetDetalles->layout()))
        caja->addWidget(area);
    auto* rejilla = new QGridLayout(PanelIndividual);
    int fila = 0;
    // Adds a whole line, caption, value and an optional third label, and moves on to the next row.
    // Each label is entered in EtiquetasDetalle under its name; that map is how LeerIdiomaPartido
    // finds the captions later, so a name changed here must be changed there too.
    const auto linea = [&](const char* titulo, const char* valor, const char* imagen = nullptr) {
        QLabel* t = Etiqueta(PanelIndividual, QLatin1String(titulo));
        QLabel* v = Etiqueta(PanelIndividual, QLatin1String(valor));
        EtiquetasDetalle[QLatin1String(titulo)] = t;
        EtiquetasDetalle[QLatin1String(valor)] = v;
        rejilla->addWidget(t, fila, 0);
        rejilla->addWidget(v, fila, 1);
        if (imagen) {
            QLabel* i = Etiqueta(PanelIndividual, QLatin1String(imagen));
            EtiquetasDetalle[QLatin1String(imagen)] = i;
            rejilla->addWidget(i, fila, 2);
        }
        ++fila;
    };
    // Adds one label to the current row and leaves `fila` where it is, so that several can share a
    // row. The number, the name and the club picture below all go to row 0, and the caller then
    // moves on by itself.
    const auto suelta = [&](const char* nombre, int col) {
        QLabel* e = Etiqueta(PanelIndividual, QLatin1String(nombre));
        EtiquetasDetalle[QLatin1String(nombre)] = e;
        rejilla->addWidget(e, fila, col);
        return e;
    };
    suelta("LabelJNumero", 0);
    QLabel* nombre = suelta("LabelJNombre", 1);
    // font() gives a copy, so the bold version has to be set back on the label.
    QFont grande = nombre->font();
    grande.setBold(true);
    nombre->setFont(grande);
    suelta("ImageJClubOrigen", 2);
    ++fila;
    linea("Label119", "LabelJEdad");
    suelta("LabelJDias", 2);
    linea("Label120", "LabelJNacionalidad", "ImageJNacionalidad");
    linea("Label121", "LabelJPlayerID", "ImageJSeleccion");
    linea("Label123", "LabelJEspecialidad", "ImageJEspecialidad");
    linea("Label124", "LabelJLesiones", "ImageJLesiones");
    linea("Label125", "LabelJTarjetas", "ImageJTarjetas");
    linea("Label149", "LabelJSemana", "ImageJEstaSemana");
    linea("Label150", "LabelJAlineacion", "ImageJAlineacion");
    linea("Label181", "LabelJClubOrigenTexto", "ImageJEnVenta");
    linea("Label131", "LabelJForma");
    linea("Label182", "LabelJFidelidad");
    linea("Label126", "LabelJExperiencia");
    linea("Label127", "LabelJCondicion");
    linea("Label128", "LabelJJugadas");
    linea("Label129", "LabelJLateral");
    linea("Label130", "LabelJAnotacion");
    linea("Label132", "LabelJPorteria");
    linea("Label133", "LabelJPases");
    linea("Label134", "LabelJDefensa");
    linea("Label135", "LabelJBalonParado");
    linea("Label118", "LabelJTSI");
    // The third label here and in the next line is no picture: Label145 and Label146 receive the
    // currency from the settings in LeerIdiomaPartido.
    linea("Label122", "LabelJSalario", "Label145");
    linea("Label144", "LabelJPrecioCompra", "Label146");
    linea("Label159", "LabelJFechaCompra");
    linea("Label140", "LabelJAbsoluta");
    linea("Label141", "LabelJU20");
    linea("LabelCaracterTitulo", "LabelJCaracter");
    linea("LabelAgresividadTitulo", "LabelJAgresividad");
    linea("LabelHonestidadTitulo", "LabelJHonestidad");
    linea("LabelLiderazgoTitulo", "LabelJLiderazgo");
    linea("Label142", "LabelJEntrenadorNivel");
    linea("Label143", "LabelJEntrenadorTipo");
    linea("Label136", "LabelJGolesLiga");
    linea("Label137", "LabelJGolesCopa");
    linea("Label138", "LabelJGolesAmistosos");
    linea("Label139", "LabelJGolesCarrera");
    linea("Label147", "LabelJHattricksCarrera");

    RadioGroupGrupo = new TGrupoRadio(PanelIndividual);
    rejilla->addWidget(RadioGroupGrupo, fila++, 0, 1, 3);
    // The letters stand in the order of the four group grids, whose captions LeerIdiomaPartido
    // builds in the same way from A to D.
    RadioGroupGrupo->SetItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    RadioGroupGrupo->OnClick = [this] { EjecutarManejador([this] { RadioGroupGrupoClick(); }); };
    auto* iconos = new QHBoxLayout;
    // Each entry pairs the member to fill with its number of items, item 0 included: the second
    // box gets items 0 to 9. The picture lists below must stand in the same order, as both arrays
    // are read with one index.
    const std::pair<QComboBox**, int> combos[] = {{&ComboBoxIconosLetras, 33}, {&ComboBoxIconosNumeros, 10},
                                                  {&ComboBoxIconosCaras, 14}};
    const TImageList* listas[] = {&Imagenes().ImageListIconosLetras,
                                  &Imagenes().ImageListIconosNumeros,
                                  &Imagenes().ImageListIconosCaras};
    for (int i = 0; i < 3; ++i) {
        QComboBox*& combo = *combos[i].first;
        combo = new QComboBox(PanelIndividual);
        for (int item = 0; item < combos[i].second; ++item) {
            // Each item shows its picture only; "0" and items past the list
            // show an empty cell.
            const QPixmap imagen = listas[i] && item > 0 && item < listas[i]->Count() ? listas[i]->Imagen(item) : QPixmap();
            combo->addItem(QIcon(imagen), QString());
        }
        // Nothing is chosen at the start. This is done before the handler is attached, so filling
        // the box does not pass for an edit by the user.
        combo->setCurrentIndex(-1);
        QComboBox* este = combo;
        // The three boxes and the notes field share one handler, which learns from the pointer
        // which of them changed.
        AlCambiarCombo(combo, [this, este] { EditNotasChange(este); });
        iconos->addWidget(combo);
    }
    rejilla->addLayout(iconos, fila++, 0, 1, 3);
    QLabel* notas = Etiqueta(PanelIndividual, QStringLiteral("Label148"));
    EtiquetasDetalle[QStringLiteral("Label148")] = notas;
    rejilla->addWidget(notas, fila++, 0, 1, 3);
    EditNotas = new QLineEdit(PanelIndividual);
    EditNotas->setMaxLength(255);
    AlCambiarEdit(EditNotas, [this] { EditNotasChange(EditNotas); });
    rejilla->addWidget(EditNotas, fila++, 0, 1, 3);
    // One caption for each gauge, read with the same index: a larger Gauges array needs more names
    // here, or the loop would read past the end. LeerIdiomaPartido gives them the skill names from
    // goaltending to scoring.
    const char* titulosGauges[5] = {"Label99", "Label152", "Label153", "Label154", "Label155"};
    for (size_t i = 0; i < Gauges.size(); ++i) {
        QLabel* t = Etiqueta(PanelIndividual, QLatin1String(titulosGauges[i]));
        EtiquetasDetalle[QLatin1String(titulosGauges[i])] = t;
        Gauges[i] = new QProgressBar(PanelIndividual);
        Gauges[i]->setRange(0, 100);
        Gauges[i]->setValue(0);
        rejilla->addWidget(t, fila, 0);
        rejilla->addWidget(Gauges[i], fila++, 1, 1, 2);
    }
    BitBtnDetalleDecimales = new QPushButton(PanelIndividual);
    AlPulsar(BitBtnDetalleDecimales, [this] { BitBtnDetalleDecimalesClick(); });
    rejilla->addWidget(BitBtnDetalleDecimales, fila++, 0, 1, 3);
    // The empty last row takes up the spare height, so the lines above stay packed at the top.
    rejilla->setRowStretch(fila, 1);

    // Each group grid under its caption.
    TIxoStringGridView* vistas[] = {IxoStringGridJugador1, IxoStringGridJugador2, IxoStringGridJugador3,
                                    IxoStringGridJugador4};
    for (int i = 0; i < 4; ++i) {
        TIxoStringGridView* vista = vistas[i];
        // The four grids share the handler of the first one, so each passes itself to say where
        // the click was.
        vista->OnClick = [this, vista] { EjecutarManejador([this, vista] { IxoStringGridJugador1Click(vista); }); };
        // Gives Label114 to Label117 for the grids 1 to 4.
        const QString titulo = QStringLiteral("Label%1").arg(114 + i);
        if (auto* divisor = qobject_cast<QSplitter*>(vista->parentWidget())) {
            // The place is read before the grid moves: adding it to the wrapper's layout takes it
            // out of the splitter, and indexOf would then find nothing. A grid at index 1 is
            // replaced by its wrapper at index 1, so the groups keep their order.
            const int indice = divisor->indexOf(vista);
            auto* envoltura = new QWidget;
            auto* caja = new QVBoxLayout(envoltura);
            caja->setContentsMargins(4, 0, 4, 4);
            caja->addWidget(EtiquetasDetalle[titulo] = Etiqueta(envoltura, titulo));
            caja->addWidget(vista, 1);
            divisor->insertWidget(indice, envoltura);
        } else if (auto* caja = qobject_cast<QBoxLayout*>(vista->parentWidget()->layout())) {
            // A grid that does not sit in a splitter stays where it is, and its caption goes in at
            // the top of the layout around it.
            caja->insertWidget(0, EtiquetasDetalle[titulo] = Etiqueta(vista->parentWidget(), titulo));
        }
    }
}

// ---------------------------------------------------------------------------
// Positions sheet

void TFEquipo::CrearHojaPosiciones()
{
    auto* caja = new QVBoxLayout(TabSheetPosiciones);
    caja->setContentsMargins(4, 4, 4, 4);
    TabControlFormulas = new QTabBar(TabSheetPosiciones);
    // The tabs are added without text and named by index in LeerIdiomaPartido. A tab bar selects
    // its first tab by itself and signals the change, so the handler is connected further down,
    // once the grid it works with exists.
    for (int i = 0; i < Alineacion::NumeroGrupos; ++i)
        TabControlFormulas->addTab(QString());
    RadioGroupTactica = new TGrupoRadio(TabSheetPosiciones);
    IxoStringGridJugadoresPosiciones = new TIxoStringGridView(32, 2, 0, 1, TabSheetPosiciones);
    // Set before anything is loaded or written through the grid, as for the other grids built
    // here.
    IxoStringGridJugadoresPosiciones->Grid().Encryption = false;
    IxoStringGridJugadoresPosiciones->SetDefaultRowHeight(17);
    // A width of 0 hides a column while its cells can still be read. These eight, the fourteen
    // listed next and columns 17 to 26 make up all 32, so a new column needs a width of its own.
    for (int col : {0, 2, 5, 7, 11, 27, 28, 30})
        IxoStringGridJugadoresPosiciones->SetColWidths(col, 0);
    const std::pair<int, int> anchos[] = {{1, 119}, {3, 26}, {4, 21}, {6, 21}, {8, 36},  {9, 28}, {10, 14},
                                          {12, 23}, {13, 60}, {14, 23}, {15, 79}, {16, 77}, {29, 16}, {31, 16}};
    for (const auto& [col, ancho] : anchos)
        IxoStringGridJugadoresPosiciones->SetColWidths(col, ancho);
    for (int col = 17; col <= 26; ++col)
        IxoStringGridJugadoresPosiciones->SetColWidths(col, 23);
    caja->addWidget(TabControlFormulas);
    caja->addWidget(RadioGroupTactica);
    caja->addWidget(IxoStringGridJugadoresPosiciones, 1);
    connect(TabControlFormulas, &QTabBar::currentChanged, this,
            [this] { EjecutarManejador([this] { TabControlFormulasChange(); }); });
    RadioGroupTactica->OnClick = [this] { EjecutarManejador([this] { RadioGroupTacticaClick(); }); };
    IxoStringGridJugadoresPosiciones->OnClick = [this] { IxoStringGridJugadoresPosiciones->Invalidar(); };
    IxoStringGridJugadoresPosiciones->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                          QStyle::State state) {
        // OnDrawCell is called while the view paints, and Qt does not support exceptions passing
        // through its event handling. A cell that fails is left as it is and the rest are still
        // drawn.
        try {
            IxoStringGridJugadoresPosicionesDrawCell(canvas, col, row, rect, state);
        } catch (...) {
        }
    };
}

// ---------------------------------------------------------------------------
// Next match and levels

void TFEquipo::CrearPaginaNiveles(QWidget* hoja)
{
    PanelNiveles = new QGroupBox(hoja);
    auto* niveles = new QGridLayout(PanelNiveles);
    // The caption is entered in EtiquetasDetalle for its translation; the value label is not, and
    // goes straight to the member passed by reference. Weather pictures are labels too, so the
    // same helper serves for them.
    const auto par = [&](QGridLayout* r, int fila, const char* titulo, QLabel*& valor, QWidget* padre) {
        QLabel* t = Etiqueta(padre, QLatin1String(titulo));
        EtiquetasDetalle[QLatin1String(titulo)] = t;
        valor = Etiqueta(padre);
        r->addWidget(t, fila, 0);
        r->addWidget(valor, fila, 1);
    };
    par(niveles, 0, "Label6", LabelEspiritu, PanelNiveles);
    par(niveles, 1, "Label1", LabelConfianza, PanelNiveles);
    QLabel* experiencia = Etiqueta(PanelNiveles, QStringLiteral("GroupBoxFormaciones"));
    EtiquetasDetalle[QStringLiteral("GroupBoxFormaciones")] = experiencia;
    niveles->addWidget(experiencia, 2, 0, 1, 2);
    // The order has to match the list of the same name in CompletarNiveles, which fills
    // LabelFormaciones by index: entry 3 is "3-5-2" here and reads Experience352 there. A change
    // in one list alone would put a level beside the wrong formation.
    static const char* const kFormaciones[10] = {"4-4-2", "4-3-3", "4-5-1", "3-5-2", "5-3-2",
                                                 "3-4-3", "5-4-1", "5-2-3", "5-5-0", "2-5-3"};
    // Rows 0 to 2 hold spirit, confidence and the heading, so the formations take rows 3 to 12.
    for (int i = 0; i < 10; ++i) {
        niveles->addWidget(Etiqueta(PanelNiveles, QString()), 3 + i, 0);
        static_cast<QLabel*>(niveles->itemAtPosition(3 + i, 0)->widget())->setText(QLatin1String(kFormaciones[i]));
        LabelFormaciones[size_t(i)] = Etiqueta(PanelNiveles, QStringLiteral("LabelFormacion%1").arg(i));
        niveles->addWidget(LabelFormaciones[size_t(i)], 3 + i, 1);
    }
    PanelArena = new QGroupBox(hoja);
    auto* arena = new QGridLayout(PanelArena);
    LabelEstadio2 = Etiqueta(PanelArena);
    arena->addWidget(LabelEstadio2, 0, 0, 1, 2);
    par(arena, 1, "Label90", LabelCapacidad, PanelArena);
    LabelRegion = Etiqueta(PanelArena);
    arena->addWidget(LabelRegion, 2, 0, 1, 2);
    par(arena, 3, "Label91", LabelDescarga, PanelArena);
    par(arena, 4, "Label92", ImageTiempoHoy, PanelArena);
    par(arena, 5, "Label93", ImageTiempoManana, PanelArena);
    arena->setRowStretch(6, 1);
}

void TFEquipo::CrearHojaProximoPartido()
{
    // The sheet comes with its own layout. When that is no box layout the pointer is null, which
    // is why each later use tests it.
    auto* caja = qobject_cast<QBoxLayout*>(TabSheetAlineacion->layout());
    auto* arriba = new QHBoxLayout;
    IxoStringGridProximoPartido = new TIxoStringGridView(5, 2, 0, 1, TabSheetAlineacion);
    IxoStringGridProximoPartido->Grid().Encryption = false;
    const int anchos[5] = {63, 210, 151, 68, 69};
    for (int col = 0; col < 5; ++col)
        IxoStringGridProximoPartido->SetColWidths(col, anchos[col]);
    // The flag keeps clicks raised by the program, while it fills the grid, from being handled as
    // the user's choice of a match.
    IxoStringGridProximoPartido->OnClick = [this] {
        if (!rellenandoPartido_)
            EjecutarManejador([this] { IxoStringGridProximoPartidoClick(); });
    };
    IxoStringGridProximoPartido->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                     QStyle::State state) {
        try {
            IxoStringGridProximoPartidoDrawCell(canvas, col, row, rect, state);
        } catch (...) {
        }
    };
    // Has to come before the right-hand column is put together, because it creates PanelNiveles
    // and PanelArena.
    CrearPaginaNiveles(TabSheetAlineacion);
    // The matches and the chosen one's orders on the left, the levels and
    // the arena on the right.
    auto* izquierda = new QVBoxLayout;
    IxoStringGridProximoPartido->setMaximumHeight(150);
    izquierda->addWidget(IxoStringGridProximoPartido);
    // The page control leaves its old layout before it joins the left column, since a widget
    // should belong to one layout at a time.
    if (caja)
        caja->removeWidget(PageControlPartidoOrdenes);
    izquierda->addWidget(PageControlPartidoOrdenes, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(PanelNiveles);
    derecha->addWidget(PanelArena);
    derecha->addStretch(1);
    // The left side has the stretch and takes the extra width; the levels and the arena keep the
    // width they ask for.
    arriba->addLayout(izquierda, 1);
    arriba->addLayout(derecha);
    if (caja)
        caja->addLayout(arriba, 1);

    // The pitch of the chosen match.
    QWidget* lienzo = nullptr;
    auto* pagina = new QVBoxLayout(TabSheetPartido1);
    auto* cabecera = new QGridLayout;
    // These labels carry the data of the match and get no object name. Just the captions for
    // tactic and attitude below are registered for translation.
    LabelPartido = Etiqueta(TabSheetPartido1);
    LabelFecha = Etiqueta(TabSheetPartido1);
    LabelEquipos = Etiqueta(TabSheetPartido1);
    LabelEquiposID = Etiqueta(TabSheetPartido1);
    LabelMatchID = Etiqueta(TabSheetPartido1);
    LabelEstadio = Etiqueta(TabSheetPartido1);
    PanelTactica = Etiqueta(TabSheetPartido1);
    PanelActitud = Etiqueta(TabSheetPartido1);
    LabelFormacion = Etiqueta(TabSheetPartido1);
    QLabel* tactica = Etiqueta(TabSheetPartido1, QStringLiteral("LabelTactica"));
    QLabel* actitud = Etiqueta(TabSheetPartido1, QStringLiteral("LabelActitud"));
    EtiquetasDetalle[QStringLiteral("LabelTactica")] = tactica;
    EtiquetasDetalle[QStringLiteral("LabelActitud")] = actitud;
    cabecera->addWidget(LabelPartido, 0, 0);
    cabecera->addWidget(LabelFecha, 0, 1);
    cabecera->addWidget(LabelMatchID, 0, 2);
    cabecera->addWidget(LabelEquipos, 1, 0);
    cabecera->addWidget(LabelEquiposID, 1, 1);
    cabecera->addWidget(LabelEstadio, 1, 2);
    cabecera->addWidget(tactica, 2, 0);
    cabecera->addWidget(PanelTactica, 2, 1);
    cabecera->addWidget(LabelFormacion, 2, 2);
    cabecera->addWidget(actitud, 3, 0);
    cabecera->addWidget(PanelActitud, 3, 1);
    pagina->addLayout(cabecera);
    // Five columns of 124 and 8 over give a width of 628; six lines of 80 and 14 over give a
    // height of 494. The lowest panel starts at 5 * 80 + 10 + 4 = 414 and ends at 490, so it fits.
    // The 80 is the panel height of 76 plus 4 and has to change with it.
    pagina->addWidget(Dibujo(TabSheetPartido1, lienzo, 5 * kColumna + 8, 6 * 80 + 14), 1);
    // Without this, a child widget does not paint the window colour of its palette, and the green
    // set below would not be seen.
    lienzo->setAutoFillBackground(true);
    QPalette verde = lienzo->palette();
    verde.setColor(QPalette::Window, QColor(0x3C, 0x8D, 0x3C));
    lienzo->setPalette(verde);
    for (int fila = 0; fila < Alineacion::Filas; ++fila) {
        const QPoint p = PosicionRanura(fila, 76);
        auto* marco = new QFrame(lienzo);
        // The 4 pixels added on each axis keep the frames off the edge, and the width of 120
        // leaves a gap of 4 to the next column.
        marco->setGeometry(p.x() + 4, p.y() + 4, kColumna - 4, 76);
        marco->setFrameShape(QFrame::StyledPanel);
        auto* v = new QVBoxLayout(marco);
        v->setContentsMargins(3, 2, 3, 2);
        v->setSpacing(1);
        QLabel* titulo = Etiqueta(marco);
        titulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
        titulo->setWordWrap(true); // a long caption takes a second line, whole
        v->addWidget(titulo);
        PanelesPartido[size_t(fila)] = Etiqueta(marco);
        // A little room above and below the name: an accented capital
        // ("Álvaro") rises above the font's ascent and was cut at the
        // white box's top edge.
        PanelesPartido[size_t(fila)]->setStyleSheet(QStringLiteral("background: white; color: black; padding: 2px 1px;"));
        v->addWidget(PanelesPartido[size_t(fila)]);
        // Captions of the rows on the pitch go to LabelsPartido under their own row number. The
        // rows after them go to LabelsBanquillo, counted from 0 again: row FilasCampo lands at
        // index 0. LeerIdiomaPartido splits them in the same way.
        if (fila < Alineacion::FilasCampo) {
            LabelsPartido[size_t(fila)] = titulo;
            // The keeper has no individual order, so OrdenesPartido[0] is not set here and loops
            // over that array should start at 1.
            if (fila > 0) {
                OrdenesPartido[size_t(fila)] = Etiqueta(marco);
                OrdenesPartido[size_t(fila)]->setStyleSheet(QStringLiteral("color: yellow;"));
                v->addWidget(OrdenesPartido[size_t(fila)]);
            }
        } else {
            LabelsBanquillo[size_t(fila - Alineacion::FilasCampo)] = titulo;
        }
        v->addStretch(1);
    }
    // Created after the frames, so it lies on top of them; a sibling made later is stacked higher
    // in Qt. It stays hidden until there is something to say.
    LabelSinOrdenes = Etiqueta(lienzo);
    LabelSinOrdenes->setGeometry(24, 30, 5 * kColumna - 40, 110); // over the empty attack and midfield
    LabelSinOrdenes->setAlignment(Qt::AlignCenter);
    LabelSinOrdenes->setWordWrap(true);
    LabelSinOrdenes->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 14pt; background: rgba(0, 0, 0, 110);"));
    LabelSinOrdenes->hide();
    auto* ordenes = new QVBoxLayout(TabSheetPartido2);
    IxoStringGridMatchOrders2 = new TIxoStringGridView(25, 2, 0, 1, TabSheetPartido2);
    IxoStringGridMatchOrders2->Grid().Encryption = false;
    // All columns are hidden first, then columns 10 to 15 get their widths. Those are the six that
    // CabecerasOrdenesPartido gives a heading; the others keep their data out of sight.
    for (int col = 0; col < 25; ++col)
        IxoStringGridMatchOrders2->SetColWidths(col, 0);
    const int anchosOrdenes[6] = {60, 130, 140, 90, 90, 100};
    for (int i = 0; i < 6; ++i)
        IxoStringGridMatchOrders2->SetColWidths(10 + i, anchosOrdenes[i]);
    ordenes->addWidget(IxoStringGridMatchOrders2);
}

// ---------------------------------------------------------------------------
// Line-up builder

void TFEquipo::CrearHojaAlineacion()
{
    ImagenMostrada.fill(-1);
    auto* caja = qobject_cast<QBoxLayout*>(TabSheetLineUp->layout());
    auto* columna = new QWidget(TabSheetLineUp);
    auto* v = new QVBoxLayout(columna);
    v->setContentsMargins(0, 0, 0, 0);
    QLabel* nombre = Etiqueta(columna, QStringLiteral("Label113"));
    EtiquetasDetalle[QStringLiteral("Label113")] = nombre;
    EditLineUp = new QLineEdit(columna);
    Button10 = new QPushButton(columna);
    Button11 = new QPushButton(columna);
    Button12 = new QPushButton(columna);
    // Nothing can be saved, deleted or loaded through these until other code enables them.
    for (QPushButton* b : {Button10, Button11, Button12})
        b->setEnabled(false);
    // Made as a child of the column, but not added to its layout: further down it goes over the
    // whole page, because its text is wider than the column.
    CheckBoxNoEstaSemana = new QCheckBox(columna);
    ButtonBorrarAlineacion = new QPushButton(columna);
    LabelFormacionAlineacion = Etiqueta(columna);
    v->addWidget(nombre);
    v->addWidget(EditLineUp);
    v->addWidget(Button10);
    v->addWidget(Button11);
    v->addWidget(Button12);
    v->addSpacing(12);
    v->addWidget(ButtonBorrarAlineacion);
    v->addWidget(LabelFormacionAlineacion);
    AlCambiarEdit(EditLineUp, [this] { EditLineUpChange(); });
    AlPulsar(Button10, [this] { Button10Click(); });
    AlPulsar(Button11, [this] { Button11Click(); });
    AlPulsar(Button12, [this] { Button12Click(); });
    AlPulsar(ButtonBorrarAlineacion, [this] { ButtonBorrarAlineacionClick(); });
    IxoStringGridLineUp->OnClick = [this] { EjecutarManejador([this] { IxoStringGridLineUpClick(); }); };

    QWidget* lienzo = nullptr;
    // Taller than the 76 of the match drawing, since a slot here holds a caption, a box for the
    // player, one for his behaviour and a line of icons. The lines lie 116 apart and the canvas is
    // 6 * 116 + 14 = 710 high, with the lowest panel ending at 706.
    constexpr int kAlto = 112;
    QScrollArea* area = Dibujo(TabSheetLineUp, lienzo, 5 * kColumna + 8, 6 * (kAlto + 4) + 14);
    lienzo->setAutoFillBackground(true);
    QPalette verde = lienzo->palette();
    verde.setColor(QPalette::Window, QColor(0x3C, 0x8D, 0x3C));
    lienzo->setPalette(verde);
    // One colour for each row on the pitch, with red in the lowest byte, as ColorDesdeBGR takes
    // it: 0x0000FF marks the forwards in red and 0xFF0000 the three central defenders in blue.
    static const quint32 kMarcadores[Alineacion::FilasCampo] = {
        0x000000, 0x00FF00, 0xFF0000, 0xFF0000, 0xFF0000, 0x00FF00, 0x44AAFF,
        0x00FFFF, 0x00FFFF, 0x00FFFF, 0x44AAFF, 0x0000FF, 0x0000FF, 0x0000FF};
    for (int fila = 0; fila < Alineacion::Filas; ++fila) {
        const QPoint p = PosicionRanura(fila, kAlto);
        auto* marco = new QFrame(lienzo);
        marco->setObjectName(QStringLiteral("PanelRanura%1").arg(fila));
        marco->setGeometry(p.x() + 4, p.y() + 4, kColumna - 4, kAlto);
        marco->setFrameShape(QFrame::StyledPanel);
        marco->setAutoFillBackground(true);
        // Caption and marker; the slot; its behaviour; its three icons.
        auto* ranura = new QVBoxLayout(marco);
        ranura->setContentsMargins(3, 2, 3, 2);
        ranura->setSpacing(1);
        auto* cabecera = new QHBoxLayout;
        QLabel* titulo = Etiqueta(marco, QStringLiteral("TituloRanura%1").arg(fila));
        titulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
        titulo->setWordWrap(true); // a long caption takes a second line, whole
        // Registered under its object name, with the row number at the end, because
        // LeerIdiomaPartido asks for "TituloRanura" plus the row when it writes captions and
        // tooltips.
        EtiquetasDetalle[titulo->objectName()] = titulo;
        cabecera->addWidget(titulo, 1);
        ranura->addLayout(cabecera);
        // The name from the slot table becomes part of the object names of both boxes: "ComboBox"
        // and the name for the player, the same with "Pos" added for his behaviour.
        const char* nombreRanura = Alineacion::Ranuras()[size_t(fila)].nombre;
        auto* combo = new TComboRanura(marco);
        combo->setObjectName(QStringLiteral("ComboBox") + QLatin1String(nombreRanura));
        // The user may type into the box as well as pick. NoInsert keeps the Enter key from adding
        // the typed text to the list as a new entry.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The box would otherwise grow with its longest entry and not fit the panel, which is 120
        // pixels wide. The opened list gets its own minimum width below.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(8);
        combo->view()->setMinimumWidth(220); // the whole entry in the list
        ComboRanuras[size_t(fila)] = combo;
        ranura->addWidget(combo);
        // The row is captured by value: the loop variable is gone by the time the user enters the
        // box.
        combo->AlEntrar = [this, fila] { ComboBoxPorteroEnter(fila); };
        // Rows below FilasRanura tell their handler which slot changed; the rows after them share
        // ComboBoxCapitanChange, which gets no row.
        if (fila < Alineacion::FilasRanura) {
            AlCambiarCombo(combo, [this, fila] { ComboBoxPorteroChange(fila); });
            // Picking from the list and typing are two different signals, and both lead to the
            // same handler. textEdited comes from the user's typing and not from setText, so code
            // that fills the field does not set it off.
            connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                    [this, fila] { EjecutarManejador([this, fila] { ComboBoxPorteroChange(fila); }); });
        } else {
            AlCambiarCombo(combo, [this] { ComboBoxCapitanChange(); });
            connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                    [this] { EjecutarManejador([this] { ComboBoxCapitanChange(); }); });
        }
        // The keeper and the rows off the pitch have no behaviour to choose, so their entries in
        // ComboComportamientos are not set here. Whoever walks that array has to keep to this
        // range, as LeerIdiomaPartido does.
        if (fila >= 1 && fila < Alineacion::FilasCampo) {
            auto* comportamiento = new QComboBox(marco);
            comportamiento->setObjectName(QStringLiteral("ComboBox") + QLatin1String(nombreRanura)
                                          + QStringLiteral("Pos"));
            comportamiento->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            comportamiento->setMinimumContentsLength(6);
            ComboComportamientos[size_t(fila)] = comportamiento;
            ranura->addWidget(comportamiento);
            AlCambiarCombo(comportamiento, [this, fila] { ComboBoxDLdPosChange(fila); });
        }
        if (fila < Alineacion::FilasRanura) {
            auto* iconos = new QHBoxLayout;
            for (int k = 0; k < 3; ++k) {
                ImagenesRanura[size_t(fila)][size_t(k)] = Etiqueta(marco);
                // A fixed size keeps the place of an empty icon, so the slot does not shift when a
                // picture comes or goes.
                ImagenesRanura[size_t(fila)][size_t(k)]->setFixedSize(18, 16);
                iconos->addWidget(ImagenesRanura[size_t(fila)][size_t(k)]);
            }
            iconos->addStretch(1);
            ranura->addLayout(iconos);
        }
        ranura->addStretch(1);
        // Panels and markers are kept for the rows on the pitch alone; the other rows have a frame
        // but no entry in either array.
        if (fila < Alineacion::FilasCampo) {
            PanelesRanura[size_t(fila)] = marco;
            MarcadoresRanura[size_t(fila)] = Etiqueta(marco);
            MarcadoresRanura[size_t(fila)]->setFixedSize(10, 10);
            MarcadoresRanura[size_t(fila)]->setStyleSheet(
                QStringLiteral("background: %1;").arg(ColorDesdeBGR(kMarcadores[fila]).name()));
            // The title was added before with all the stretch, so the marker ends up at the right
            // edge of the caption.
            cabecera->addWidget(MarcadoresRanura[size_t(fila)]);
        }
    }
    columna->setMaximumWidth(230);
    IxoStringGridLineUp->setMaximumWidth(150);
    IxoStringGridLineUp->SetColWidths(0, 125);
    // The pitch is never narrower than its five columns of slots, so the
    // right-hand column stays inside the window; the list and the buttons
    // beside it give way.
    area->setMinimumWidth(lienzo->width() + 2 * area->frameWidth() + area->verticalScrollBar()->sizeHint().width());
    if (caja) {
        // From here the sheet is laid out anew: the events pages move under the buttons, old
        // spacers go, and one page holding the list, the column and the pitch takes the place of
        // what was there. Each widget is removed from the old layout before it is added to a new
        // one.
        caja->removeWidget(PageControlEventos);
        v->addWidget(PageControlEventos, 1);
        // Over the list, the name box and buttons and the pitch, the choice
        // of candidates, whose text is longer than the column is wide.
        for (int i = caja->count() - 1; i >= 0; --i)
            if (caja->itemAt(i)->spacerItem())
                delete caja->takeAt(i);
        caja->removeWidget(IxoStringGridLineUp);
        auto* pagina = new QWidget(TabSheetLineUp);
        auto* apilado = new QVBoxLayout(pagina);
        apilado->setContentsMargins(0, 0, 0, 0);
        apilado->addWidget(CheckBoxNoEstaSemana);
        auto* fila = new QHBoxLayout;
        fila->addWidget(IxoStringGridLineUp);
        fila->addWidget(columna);
        // The pitch has the stretch; the list and the column are held to 150 and 230 pixels by the
        // limits set above.
        fila->addWidget(area, 1);
        apilado->addLayout(fila, 1);
        caja->addWidget(pagina);
    }

    // The weather of the next match's region.
    auto* clima = new QGridLayout(TabSheetClima);
    clima->setContentsMargins(4, 4, 4, 4); // the download's date and time whole
    LabelRegion2 = Etiqueta(TabSheetClima);
    clima->addWidget(LabelRegion2, 0, 0, 1, 2);
    // Each entry pairs a caption with the address of the member that receives its label, so the
    // loop can create the label and store it in one go.
    const std::pair<const char*, QLabel**> filas[] = {
        {"Label151", &LabelDescarga2}, {"Label100", &ImageTiempoHoy2}, {"Label101", &ImageTiempoManana2}};
    int f = 1;
    for (const auto& [titulo, valor] : filas) {
        QLabel* t = Etiqueta(TabSheetClima, QLatin1String(titulo));
        EtiquetasDetalle[QLatin1String(titulo)] = t;
        *valor = Etiqueta(TabSheetClima);
        clima->addWidget(t, f, 0);
        clima->addWidget(*valor, f++, 1);
    }
    // After the loop `f` is the first free row, which takes up the spare height.
    clima->setRowStretch(f, 1);
}

// ---------------------------------------------------------------------------
// Texts and start

void TFEquipo::CabecerasOrdenesPartido()
{
    // The stored table brings its own heading row, written in whatever
    // language was in force (or empty): the headings are set again after
    // every load.
    TIxoStringGrid& ordenes = IxoStringGridMatchOrders2->Grid();
    // The column numbers are those given a width in CrearHojaProximoPartido; a heading set
    // elsewhere would fall in a hidden column.
    ordenes.SetCells(10, 0, T("General", "Minute", "Minute"));
    ordenes.SetCells(11, 0, T("Events", "Result", "Result"));
    ordenes.SetCells(12, 0, T("Matches", "LabelCards", "Cards"));
    ordenes.SetCells(13, 0, T("General", "Out", "Out"));
    ordenes.SetCells(14, 0, T("General", "In", "In"));
    ordenes.SetCells(15, 0, T("Matches", "NewPosition", "New position"));
}

// Writes all texts of these pages in the language in force. It can run again, since captions are
// replaced and the behaviour lists cleared before they are filled. It uses the controls directly,
// so CrearHojasPartido must have run before.
void TFEquipo::LeerIdiomaPartido()
{
    // Looks the label up with find, because the [] operator would add an empty pointer for an
    // unknown name. A name that has no label is passed over.
    const auto texto = [this](const char* control, const QString& valor) {
        const auto it = EtiquetasDetalle.find(QLatin1String(control));
        if (it != EtiquetasDetalle.end())
            it->second->setText(valor);
    };
    const auto dos = [](const QString& t) { return t + QLatin1Char(':'); };
    // Details panel.
    const char* const titulos[][4] = {
        {"Label119", "General", "LabelAge", "Age"},           {"Label120", "General", "LabelNationality", "Nationality"},
        {"Label121", "General", "LabelPlayerID", "PlayerID"}, {"Label118", "General", "LabelTSI", "TSI"},
        {"Label122", "General", "LabelWage", "Wage"},         {"Label123", "General", "LabelSpeciality", "Speciality"},
        {"Label124", "Matches", "LabelInjuries", "Injuries"}, {"Label125", "Matches", "LabelCards", "Cards"},
        {"Label181", "General", "LabelMotherClub", "MotherClub"}, {"Label182", "General", "LabelLoyalty", "Loyalty"},
        {"Label126", "General", "LabelExperience", "Experience"}, {"Label127", "General", "LabelStamina", "Stamina"},
        {"Label128", "General", "LabelPlaymaking", "Playmaking"}, {"Label129", "General", "LabelWinger", "Winger"},
        {"Label130", "General", "LabelScoring", "Scoring"},   {"Label131", "General", "LabelForm", "Form"},
        {"Label132", "General", "LabelGoaltending", "Goaltending"}, {"Label133", "General", "LabelPassing", "Passing"},
        {"Label134", "General", "LabelDefending", "Defending"}, {"Label135", "General", "LabelSetPieces", "Set Pieces"},
        {"Label136", "Team", "LabelLeagueGoals", "League goals"}, {"Label137", "Team", "LabelCupGoals", "Cup goals"},
        {"Label138", "Team", "LabelFriendliesGoals", "Friendlies goals"},
        {"Label139", "Team", "LabelCareerGoals", "Career goals"},
        {"Label147", "Team", "LabelCareerHattricks", "Career hattricks"},
        {"Label140", "General", "LabelNationalCaps", "National team caps"}, {"Label141", "General", "LabelU20", "U20 caps"},
        {"Label142", "General", "LabelLevel", "Level"},       {"Label143", "Team", "StringGrid39", "Trainer type"},
        {"Label144", "Team", "StringGrid28", "Purchase price"}, {"Label159", "Team", "StringGridCompras0", "Purchase date"},
        {"Label148", "General", "LabelNotes", "Notes"},       {"Label149", "General", "WeekMatches", "This week's matches"},
        {"Label150", "General", "DornavelLineUp", "Dornavel line-up"},
        {"Label99", "General", "LabelGoaltending", "Goaltending"}, {"Label152", "General", "LabelDefending", "Defending"},
        {"Label153", "General", "LabelPlaymaking", "Playmaking"}, {"Label154", "General", "LabelWinger", "Winger"},
        {"Label155", "General", "LabelScoring", "Scoring"},
        {"LabelCaracterTitulo", "Team", "StringGrid33", "Agreeability"},
        {"LabelAgresividadTitulo", "Team", "StringGrid34", "Aggressiveness"},
        {"LabelHonestidadTitulo", "Team", "StringGrid35", "Honesty"},
        {"LabelLiderazgoTitulo", "Team", "StringGrid37", "Leadership"},
        // Levels panel and weather.
        {"Label1", "General", "LabelSelfConfidence", "Self-confidence"}, {"Label6", "General", "LabelMorale", "Team spirit"},
        {"Label90", "Arena", "CurrentCapacity", "Capacity"},  {"Label91", "Team", "LabelDownloadDate", "Downloaded"},
        {"Label92", "Team", "LabelTodayWeather", "Today"},    {"Label93", "Team", "LabelTomorrowWeather", "Tomorrow"},
        {"Label151", "Team", "LabelDownloadDate", "Downloaded"}, {"Label100", "Team", "LabelTodayWeather", "Today"},
        {"Label101", "Team", "LabelTomorrowWeather", "Tomorrow"}, {"Label113", "Team", "LabelLineUp", "LineUp"},
    };
    // The four columns are the control, the section, the key and the default text. With its
    // default, the first entry turns Label119 into "Age:". The colon is added here, so the texts
    // themselves should not carry one.
    for (const auto& t : titulos)
        texto(t[0], dos(T(t[1], t[2], t[3])));
    texto("GroupBoxFormaciones", T("Team", "LabelTacticExperience", "Tactic experience"));
    texto("LabelTactica", T("General", "Tactic", "Tactic"));
    texto("LabelActitud", T("General", "Attitude", "Attitude"));
    RadioGroupGrupo->SetCaption(T("General", "LabelGroup", "Group") + QLatin1Char(' '));
    // For i = 2 this writes "Group C" into Label116 when the default is used. The temporary byte
    // array lives until the call ends, so passing its pointer on is valid; storing that pointer
    // would not be.
    for (int i = 0; i < 4; ++i)
        texto(QStringLiteral("Label%1").arg(114 + i).toLatin1().constData(),
              T("General", "LabelGroup", "Group") + QLatin1Char(' ') + QLatin1Char(char('A' + i)));
    BitBtnDetalleDecimales->setText(T("Training", "LabelTrainingValues", "Training values"));
    // The currency stands beside the wage and the purchase price in labels of its own, so the
    // amounts can be set without it.
    const QString moneda = Ajustes().Moneda;
    texto("Label145", moneda);
    texto("Label146", moneda);

    // Positions sheet.
    const char* const grupos[][2] = {{"Keeper", "Keeper"},  {"CentralDefense", "Central Defense"},
                                     {"Wingback", "Wingback"}, {"Midfield", "Midfield"},
                                     {"Wing", "Wing"},      {"Forward", "Forward"},
                                     {"Captain", "Captain"}, {"SetPieces", "SetPieces"}};
    // The names have to stand in the order of the tabs, and there must be at least NumeroGrupos of
    // them, because both are read with the same index.
    for (int i = 0; i < Alineacion::NumeroGrupos; ++i)
        TabControlFormulas->setTabText(i, T("General", grupos[i][0], grupos[i][1]));
    RadioGroupTactica->SetCaption(T("Options", "LabelIndividualOrders", "Individual orders"));
    TIxoStringGrid& posiciones = IxoStringGridJugadoresPosiciones->Grid();
    // Text numbers and columns do not run in step: text 7 belongs to column 16, so the columns in
    // between are shifted. The three loops and the single call below make up for that.
    const auto columna = [](int n) { return TextoIdioma(kTeam, QStringLiteral("StringGrid%1").arg(n)); };
    for (int col = 0; col <= 6; ++col)
        posiciones.SetCells(col, 0, columna(col));
    // One ahead, as text 7 is left out here: column 7 takes text 8 and column 12 takes text 13.
    for (int col = 7; col <= 12; ++col)
        posiciones.SetCells(col, 0, columna(col + 1));
    posiciones.SetCells(13, 0, T("General", "LabelLastWeek"));
    posiciones.SetCells(16, 0, columna(7));
    // One behind from here on: column 17 takes text 16 and column 26 takes text 25.
    for (int col = 17; col <= 26; ++col)
        posiciones.SetCells(col, 0, columna(col - 1));
    posiciones.SetCells(29, 0, T("Team", "LabelAbbrLoyalty"));
    posiciones.SetCells(31, 0, T("Team", "LabelAbbrMotherClub"));

    // Next match.
    TIxoStringGrid& partidos = IxoStringGridProximoPartido->Grid();
    partidos.SetCells(0, 0, T("Matches", "StringGridMM4", "Date"));
    partidos.SetCells(1, 0, T("Matches", "StringGridMM5", "Match"));
    partidos.SetCells(2, 0, T("Matches", "StringGridMM8", "Type"));
    partidos.SetCells(3, 0, T("General", "LabelRivalID", "Rival ID"));
    partidos.SetCells(4, 0, T("General", "LabelMatchID", "MatchID"));
    // Called here as well as after loading, so that a change of language reaches these headings
    // without reading the table again.
    CabecerasOrdenesPartido();
    // The leading space belongs to the ending, which is joined straight to the position name:
    // "Forward" becomes "Forward right".
    const QString derecha = QLatin1Char(' ') + T("General", "Right", "right");
    const QString izquierda = QLatin1Char(' ') + T("General", "Left", "left");
    // The order is that of the rows in PosicionRanura and the slot table, since captions are
    // assigned by row number. A position moved here alone would put its name over another slot.
    const QString posicionesPitch[Alineacion::Filas] = {
        T("General", "Keeper", "Keeper"),
        T("General", "RightWingBack", "Right wingback"),
        T("General", "CentralDefense", "Central Defense") + derecha,
        T("General", "Behaviour7", "Central defender"),
        T("General", "CentralDefense", "Central Defense") + izquierda,
        T("General", "LeftWingBack", "Left wingback"),
        T("General", "RightWing", "Right winger"),
        T("General", "Inner", "Inner midfielder") + derecha,
        T("General", "Behaviour6", "Inner midfielder"),
        T("General", "Inner", "Inner midfielder") + izquierda,
        T("General", "LeftWing", "Left winger"),
        T("General", "Forward", "Forward") + derecha,
        T("General", "Behaviour5", "Forward"),
        T("General", "Forward", "Forward") + izquierda,
        T("General", "Reserve1", "Substitute keeper"),
        T("General", "Reserve2", "Substitute defender"),
        T("General", "Reserve3", "Substitute inner midfielder"),
        // The forward substitute stands before the winger substitute.
        T("General", "Reserve5", "Substitute forward"),
        T("General", "Reserve4", "Substitute winger"),
        T("General", "SetPieces", "SetPieces"),
        T("General", "Captain", "Captain"),
    };
    // Each row is named twice, on the drawing of the match and in the line-up builder. The tooltip
    // repeats the caption, for panels too narrow to show it whole.
    for (int fila = 0; fila < Alineacion::Filas; ++fila) {
        (fila < Alineacion::FilasCampo ? LabelsPartido[size_t(fila)]
                                       : LabelsBanquillo[size_t(fila - Alineacion::FilasCampo)])
            ->setText(posicionesPitch[fila]);
        texto(QStringLiteral("TituloRanura%1").arg(fila).toLatin1().constData(), posicionesPitch[fila]);
        (fila < Alineacion::FilasCampo ? LabelsPartido[size_t(fila)]
                                       : LabelsBanquillo[size_t(fila - Alineacion::FilasCampo)])
            ->setToolTip(posicionesPitch[fila]);
        const auto titulo = EtiquetasDetalle.find(QStringLiteral("TituloRanura%1").arg(fila));
        if (titulo != EtiquetasDetalle.end())
            titulo->second->setToolTip(posicionesPitch[fila]);
    }

    // Line-up builder.
    Button10->setText(T("General", "LabelSave", "Save"));
    Button11->setText(T("General", "LabelDelete", "Delete"));
    Button12->setText(T("General", "LabelLoad", "Load"));
    ButtonBorrarAlineacion->setText(T("General", "LabelDelete", "Delete") + QLatin1Char(' ')
                                    + T("Team", "LabelLineUp", "LineUp"));
    CheckBoxNoEstaSemana->setText(T("Team", "NoThisWeek", "Not include those that have played this week"));
    CheckBoxNoEstaSemana->setToolTip(CheckBoxNoEstaSemana->text());
    for (int fila = 1; fila < Alineacion::FilasCampo; ++fila) {
        QComboBox* combo = ComboComportamientos[size_t(fila)];
        // Clearing and refilling change the current index, and without the block the box would
        // report that as a choice made by the user. The block ends with each pass of the loop.
        const QSignalBlocker bloqueo(combo);
        combo->clear();
        // The items follow the order of the slot's codes, so an item's index is also the index of
        // its code. Sorting or leaving out entries here would break that link.
        for (int codigo : Alineacion::Ranuras()[size_t(fila)].codigos)
            combo->addItem(NombreComportamiento(QString::number(codigo)));
        // Whatever was chosen before is lost at this point, so a line-up has to be filled in after
        // the texts, as FormCreatePartido does.
        combo->setCurrentIndex(0);
    }
}

// Puts the finished controls to work, in an order that matters: texts first, then the stored
// tables, then the headings that loading has overwritten, and at the end the line-up and an empty
// details panel.
void TFEquipo::FormCreatePartido()
{
    LeerIdiomaPartido();
    // The conditional orders and the builder's line-up as last saved.
    // A file that does not exist yet is no damage: it is written when there
    // is something to keep.
    // A damaged one is reported once by the table store, with the others.
    tablas_.CargarInformando(IxoStringGridMatchOrders2->Grid(), RutaPartido::MatchOrders2, true);
    CabecerasOrdenesPartido();
    IxoStringGridAlineacion.Encryption = false;
    // Stays false until the file has been read with the expected number of rows; an exception on
    // the way leaves it so.
    bool leida = false;
    const QString ruta = CarpetaPrograma + RutaPartido::LineUp;
    IxoStringGridAlineacion.Filename = ruta;
    try {
        // A missing file is first written from the grid as it stands, so the load after it finds
        // one and a first start is not reported as a failure.
        if (!QFile::exists(ruta))
            GuardarArchivoSeguro(ruta, IxoStringGridAlineacion.ContenidoArchivo());
        IxoStringGridAlineacion.CargarDimensionado(ruta);
        // The count has to be compared before the next line, which would make it right in any
        // case. A file of 19 rows gives false and is reported, while the grid still gets all its
        // rows, so later access by row number stays in range.
        leida = IxoStringGridAlineacion.RowCount() == Alineacion::Filas;
        IxoStringGridAlineacion.SetRowCount(Alineacion::Filas);
        if (!leida)
            TFTablas::InformarGuardadoRechazado(ruta);
    } catch (const Exception& e) {
        // A failed load may leave any number of rows, so the size is put right here too before the
        // reason is reported.
        IxoStringGridAlineacion.SetRowCount(Alineacion::Filas);
        TFTablas::InformarFalloCarga(ruta, e.Message());
    }
    // Kept in the member so that later code can tell a line-up really read from an empty one
    // standing in for a file that was refused.
    alineacionLeida_ = leida;
    SeleccionarPestana(TabControlFormulas, 0);
    // Called by hand because the first tab is already the current one: a tab bar sends no signal
    // when the index stays the same, and the sheet would remain empty.
    TabControlFormulasChange();
    // A line-up that was not fully read is not shown; the builder then starts without players.
    if (leida) {
        CompletarAlineacion();
        // Row 1 is the first slot with a behaviour box; its handler is run once here, as if the
        // user had made a choice, after the line-up has been filled in.
        ComboBoxDLdPosChange(1);
    }
    // No player is picked yet, so the details panel starts out cleared.
    LimpiarDetallesJugador();
}
