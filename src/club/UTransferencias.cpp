/*
 * Keeps a list of players up for transfer in a grid that is saved to a table file, with an editor
 * below it, ratings per position, colour helps and an alarm before a deadline. A pasted player
 * page is decoded into the editor, CompletarGrid writes the editor into a row, and a click on a
 * row loads it back. Row 0 holds the headings and the last row stays blank, ready for the next
 * player; loops and tests count on both. Changes to the list by the buttons are refused while its
 * file could not be read. Settings and list are saved together by GuardarDatos after nearly any
 * change.
 */
#include "UTransferencias.h"

#include "ListaTransferencias.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "foundation/UTablas.h"
#include "foundation/UTraduccion.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "gui/ListadoTemporizado.h"
#include "gui/Sonidos.h"
#include "squad/UEquipo.h"
#include "platform/Clock.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QPainter>
#include <QCloseEvent>
#include <QShowEvent>

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

// Null while no tab is registered here; the destructor clears it, so users of the pointer must
// test it first.
TFTransferencias* FTransferencias = nullptr;
// Direction passed to the next sort by a heading click. One flag serves all columns, and as a
// global it outlasts the tab.
bool OrdenAscendenteTransferencias = false;

namespace {

const QString kSeccion = QStringLiteral("Transferencias");
const QString kGeneral = QStringLiteral("General");
const QString kTransfers = QStringLiteral("Transfers");
// Shown in the role box without a choice and also stored in the row. It must not be empty:
// IxoStringGrid1Click takes a row with an empty role for the blank one. Read back, it matches no
// item, so the box returns to this placeholder.
const QString kSinRol = QStringLiteral("---------------");

// Item indices written into the list: a box without a choice writes -1.
QString Indice(const QComboBox* combo, int desplazamiento = 0)
{
    return QString::number(combo->currentIndex() + desplazamiento);
}

// The reverse of Indice, with the offset's sign turned: a form at item 4 is stored as "5" with +1
// and read back with -1 as item 4. A text that is no number leaves the box without a choice.
void SeleccionarNumero(QComboBox* combo, const QString& texto, int desplazamiento = 0)
{
    int valor = 0;
    combo->setCurrentIndex(TextoAEntero(texto.trimmed(), valor) ? valor + desplazamiento : -1);
}

// A text that is not among the items gives index -1, so the box ends without a choice instead of
// keeping the previous player's.
void SeleccionarTexto(QComboBox* combo, const QString& texto)
{
    combo->setCurrentIndex(combo->findText(texto, Qt::MatchExactly));
}

// Item i carries the text numbered primero + i, so a list that starts at 1 has indices one below
// its numbers. Stored numbers and offsets elsewhere depend on the bounds given here.
void Rellenar(QComboBox* combo, const QString& seccion, const QString& prefijo, int primero, int ultimo)
{
    combo->clear();
    for (int k = primero; k <= ultimo; ++k)
        combo->addItem(TextoIdioma(seccion, prefijo + QString::number(k)));
}

// The names of the level helps' ini keys ("Color11" …), in the order of the
// helps 1, 2, 5 and 6.
constexpr std::array<int, 4> kAyudasNivel{1, 2, 5, 6};

// Colours of the helps, $BBGGRR: red, lime, aqua and fuchsia for the level
// helps, yellow for the speciality, sky blue for the leadership.
constexpr std::array<quint32, 4> kColoresNivel{0x0000FF, 0x00FF00, 0xFFFF00, 0xFF00FF};
constexpr quint32 kColorEspecialidad = 0x00FFFF;
constexpr quint32 kColorLiderazgo = 0xF0CAA6;

// The skill kinds a level help can colour, after the blank item.
const char* const kTiposHabilidad[] = {"LabelExperience", "LabelForm",        "LabelStamina", "LabelPlaymaking",
                                       "LabelWinger",     "LabelScoring",     "LabelGoaltending", "LabelPassing",
                                       "LabelDefending",  "LabelSetPieces"};

} // namespace

// The order is fixed: the handlers are connected to controls that must exist, and FormCreate fills
// and reads those same controls.
TFTransferencias::TFTransferencias(QWidget* parent) : QWidget(parent)
{
    CrearControles();
    ConectarHandlers();
    FormCreate();
}

TFTransferencias::~TFTransferencias()
{
    SoltarManejadores(this);
    // The global is cleared just when it points to this object, so destroying one tab does not
    // unregister another.
    if (FTransferencias == this)
        FTransferencias = nullptr;
}

// The size policy makes sizeHint follow the longest item, which LeerIdioma uses to set the boxes'
// minimum widths once they have their texts.
QComboBox* TFTransferencias::ComboNivel(QWidget* padre)
{
    auto* combo = new QComboBox(padre);
    combo->setMaxVisibleItems(21);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// Creates and lays out the controls without most of their texts; LeerIdioma supplies those and the
// box items later. The arrays used here fix an order that other methods repeat, so a control added
// or moved has to be followed there.
void TFTransferencias::CrearControles()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    AvisoTabla = AvisoTablasNoLeidas(this);
    raiz->addWidget(AvisoTabla);
    Splitter1 = new QSplitter(Qt::Vertical, this);
    raiz->addWidget(Splitter1);

    PanelGrid = new QWidget(Splitter1);
    auto* capaGrid = new QVBoxLayout(PanelGrid);
    capaGrid->setContentsMargins(0, 0, 0, 0);
    IxoStringGrid1 = new TIxoStringGridView(ColTransfer::Numero, 2, 0, 1, PanelGrid);
    capaGrid->addWidget(IxoStringGrid1);
    TIxoStringGrid& lista = IxoStringGrid1->Grid();
    lista.Filename = RutaTransferencias::Tabla;
    lista.Encryption = false;
    lista.CaseSensitive = false;
    lista.SortByFixedCol = true;
    lista.BlanksDown = true;
    IxoStringGrid1->SetDefaultRowHeight(17);
    IxoStringGrid1->SetRowSelect(false);
    // One width per column, in the order of the ColTransfer columns. A column added at the end
    // without a width here gets 0 and is hidden, and one inserted in between shifts the widths
    // after it.
    static constexpr int kAnchos[ColTransfer::Numero] = {55, 2,  26, 81, 36, 56, 67, 88, 64, 19, 18, 57, 54, 20, 19,
                                                         19, 20, 20, 19, 18, 18, 58, 5,  18, 4,  24, 11, 5,  19, 59};
    for (int col = 0; col < ColTransfer::Numero; ++col)
        IxoStringGrid1->SetColWidths(col, kAnchos[col]);

    auto* detalles = new QWidget(Splitter1);
    auto* capaDetalles = new QHBoxLayout(detalles);
    capaDetalles->setSpacing(3);
    capaDetalles->setContentsMargins(0, 0, 0, 0);

    // The editor: labels left of their boxes, two columns of pairs.
    auto* editor = new QGroupBox(detalles);
    auto* rejilla = new QGridLayout(editor);
    rejilla->setVerticalSpacing(2);
    rejilla->setHorizontalSpacing(4);
    // Makes the label itself and hands it back through the reference, so it lands in
    // etiquetasEditor_. A pair takes two grid columns: pair column 1 uses columns 2 and 3.
    auto anadir = [&](int fila, int columna, QLabel*& etiqueta, QWidget* control) {
        etiqueta = new QLabel(editor);
        rejilla->addWidget(etiqueta, fila, columna * 2);
        rejilla->addWidget(control, fila, columna * 2 + 1);
    };
    EditNombre = new QLineEdit(editor);
    EditPlayerID = new QLineEdit(editor);
    EditEdad = new QLineEdit(editor);
    ComboBoxNacionalidad = new QComboBox(editor);
    ComboBoxNacionalidad->setEditable(true);
    ComboBoxNacionalidad->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxRol = ComboNivel(editor);
    ComboBoxRol->setPlaceholderText(kSinRol);
    EditFecha = new QLineEdit(editor);
    // Sixteen characters are exactly "yyyy-mm-dd hh:mm". The alarm compares this text as it
    // stands, and sorting it as text gives the order in time.
    EditFecha->setMaxLength(16);
    EditFecha->setPlaceholderText(QStringLiteral("(yyyy-mm-dd hh:mm)"));
    EditFecha->setToolTip(QStringLiteral("(yyyy-mm-dd hh:mm)"));
    // Room for the whole date and time (digits are the widest characters).
    EditFecha->setMinimumWidth(EditFecha->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00")) + 16);
    EditValor = new QLineEdit(editor);
    EditSalario = new QLineEdit(editor);
    ComboBoxEspecialidad = ComboNivel(editor);
    EditTarjetas = new QLineEdit(editor);
    EditLesiones = new QLineEdit(editor);
    EditNotas = new QLineEdit(editor);
    ComboBoxLiderazgo = ComboNivel(editor);
    ComboBoxCaracter = ComboNivel(editor);
    ComboBoxExperiencia = ComboNivel(editor);
    ComboBoxFormaReal = ComboNivel(editor);
    ComboBoxCondicion = ComboNivel(editor);
    ComboBoxJugadas = ComboNivel(editor);
    ComboBoxLateral = ComboNivel(editor);
    ComboBoxAnotacion = ComboNivel(editor);
    ComboBoxPorteria = ComboNivel(editor);
    ComboBoxPases = ComboNivel(editor);
    ComboBoxDefensa = ComboNivel(editor);
    ComboBoxBalonParado = ComboNivel(editor);
    // Control i on the left uses label i and control i on the right label 12 + i; LeerIdioma sets
    // the label texts in this same order.
    QWidget* izquierda[] = {EditNombre,   EditPlayerID, EditEdad,     ComboBoxNacionalidad, ComboBoxRol,
                            EditFecha,    EditValor,    EditSalario,  ComboBoxEspecialidad, EditTarjetas,
                            EditLesiones, EditNotas};
    QWidget* derecha[] = {ComboBoxLiderazgo, ComboBoxCaracter, ComboBoxExperiencia, ComboBoxFormaReal,
                          ComboBoxCondicion, ComboBoxJugadas,  ComboBoxLateral,     ComboBoxAnotacion,
                          ComboBoxPorteria,  ComboBoxPases,    ComboBoxDefensa,     ComboBoxBalonParado};
    for (int i = 0; i < 12; ++i) {
        anadir(i, 0, etiquetasEditor_[size_t(i)], izquierda[i]);
        anadir(i, 1, etiquetasEditor_[size_t(12 + i)], derecha[i]);
    }
    auto* botones = new QHBoxLayout;
    ButtonAnadir = new QPushButton(editor);
    ButtonReemplazar = new QPushButton(editor);
    ButtonBorrar = new QPushButton(editor);
    // Both buttons wait for EditNombreChange, which enables one of them once the needed fields are
    // filled.
    ButtonAnadir->setEnabled(false);
    ButtonReemplazar->setEnabled(false);
    botones->addWidget(ButtonAnadir);
    botones->addWidget(ButtonReemplazar);
    botones->addWidget(ButtonBorrar);
    rejilla->addLayout(botones, 12, 0, 1, 4);
    capaDetalles->addWidget(editor);

    // Ratings per position.
    auto* posiciones = new QGroupBox(detalles);
    auto* capaPos = new QGridLayout(posiciones);
    capaPos->setVerticalSpacing(1);
    etiquetaFormaNoReal_ = new QLabel(posiciones);
    ComboBoxFormaNoReal = ComboNivel(posiciones);
    capaPos->addWidget(etiquetaFormaNoReal_, 0, 0);
    capaPos->addWidget(ComboBoxFormaNoReal, 0, 1);
    etiquetaMejor_ = new QLabel(posiciones);
    LabelPosicion = new QLabel(posiciones);
    LabelPosicion->setTextFormat(Qt::PlainText);
    capaPos->addWidget(etiquetaMejor_, 1, 0);
    capaPos->addWidget(LabelPosicion, 1, 1);
    // Rows 0 and 1 are taken by the assumed form and the best position, hence the shift of 2.
    for (int i = 0; i < NumeroPosiciones; ++i) {
        etiquetasPosicion_[size_t(i)] = new QLabel(posiciones);
        LabelsPosiciones[size_t(i)] = new QLabel(posiciones);
        capaPos->addWidget(etiquetasPosicion_[size_t(i)], i + 2, 0);
        capaPos->addWidget(LabelsPosiciones[size_t(i)], i + 2, 1);
    }
    capaDetalles->addWidget(posiciones);

    // The paste area.
    GroupBox2 = new QGroupBox(detalles);
    auto* capaPegar = new QVBoxLayout(GroupBox2);
    capaPegar->setContentsMargins(3, 3, 3, 3);
    grupoRol_ = new QGroupBox(GroupBox2);
    auto* capaRol = new QGridLayout(grupoRol_);
    capaRol->setContentsMargins(4, 4, 4, 4);
    capaRol->setHorizontalSpacing(4);
    RadioGroupRol = new QButtonGroup(this);
    // The button's id is the item index of the same role in ComboBoxRol, which
    // ButtonIncorporarClick relies on. Five buttons fill the first column: id 7 stands in row 2 of
    // the second.
    for (int i = 0; i < 9; ++i) {
        auto* boton = new QRadioButton(grupoRol_);
        RadioGroupRol->addButton(boton, i);
        // Two columns, so that the editor beside keeps the room of its
        // longest items in every language.
        capaRol->addWidget(boton, i % 5, i / 5);
    }
    capaPegar->addWidget(grupoRol_);
    etiquetaCopiar_ = new QLabel(GroupBox2);
    etiquetaCopiar_->setWordWrap(true);
    capaPegar->addWidget(etiquetaCopiar_);
    MemoJugador = new QPlainTextEdit(GroupBox2);
    capaPegar->addWidget(MemoJugador, 1);
    ButtonIncorporar = new QPushButton(GroupBox2);
    capaPegar->addWidget(ButtonIncorporar);
    // The paste area and the colour helps share one column, one page each,
    // so that the whole tab fits the default window.
    PestanasDetalles = new QTabWidget(detalles);
    PestanasDetalles->addTab(GroupBox2, QString());
    capaDetalles->addWidget(PestanasDetalles, 1);

    // The colour helps, in the order 1, 2, 5, 6, 3, 4 from the top: each
    // level help on two lines, its swatch and kind, then from and to.
    GroupBox1 = new QGroupBox(PestanasDetalles);
    auto* capaAyudas = new QGridLayout(GroupBox1);
    capaAyudas->setContentsMargins(3, 3, 3, 3);
    capaAyudas->setVerticalSpacing(2);
    // Help a takes rows 2a and 2a + 1. Box 0 chooses the kind, box 1 the lowest and box 2 the
    // highest level, and FondoCelda reads them by these positions.
    for (size_t a = 0; a < 4; ++a) {
        const int fila = int(a) * 2;
        for (size_t k = 0; k < 3; ++k) {
            ComboBoxColorNivel[a][k] = new QComboBox(GroupBox1);
            ComboBoxColorNivel[a][k]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            ComboBoxColorNivel[a][k]->setMaxVisibleItems(21);
        }
        auto* muestra = new QLabel(GroupBox1);
        muestra->setFixedSize(16, 16);
        muestra->setAutoFillBackground(true);
        QPalette paleta = muestra->palette();
        paleta.setColor(QPalette::Window, ColorDesdeBGR(kColoresNivel[a]));
        muestra->setPalette(paleta);
        capaAyudas->addWidget(muestra, fila, 0);
        capaAyudas->addWidget(ComboBoxColorNivel[a][0], fila, 1, 1, 2);
        capaAyudas->addWidget(ComboBoxColorNivel[a][1], fila + 1, 1);
        capaAyudas->addWidget(ComboBoxColorNivel[a][2], fila + 1, 2);
    }
    etiquetaEspecialidad_ = new QLabel(GroupBox1);
    ComboBoxColor31 = new QComboBox(GroupBox1);
    etiquetaLiderazgo_ = new QLabel(GroupBox1);
    ComboBoxColor41 = new QComboBox(GroupBox1);
    const std::pair<QLabel*, QComboBox*> textos[] = {{etiquetaEspecialidad_, ComboBoxColor31},
                                                     {etiquetaLiderazgo_, ComboBoxColor41}};
    const quint32 colores[] = {kColorEspecialidad, kColorLiderazgo};
    for (int i = 0; i < 2; ++i) {
        // Continues below the four level helps, which end at row 7: the speciality takes rows 8
        // and 9, the leadership 10 and 11. Row 12 then takes the spare height.
        const int fila = 8 + 2 * i;
        auto* muestra = new QLabel(GroupBox1);
        muestra->setFixedSize(16, 16);
        muestra->setAutoFillBackground(true);
        QPalette paleta = muestra->palette();
        paleta.setColor(QPalette::Window, ColorDesdeBGR(colores[i]));
        muestra->setPalette(paleta);
        capaAyudas->addWidget(muestra, fila, 0);
        capaAyudas->addWidget(textos[i].first, fila, 1, 1, 2);
        capaAyudas->addWidget(textos[i].second, fila + 1, 1, 1, 2);
        textos[i].second->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    capaAyudas->setRowStretch(12, 1);
    PestanasDetalles->addTab(GroupBox1, QString());

    // Both widgets joined the splitter when they were created with it as parent; adding them again
    // sets their order, list above and details below, which the sizes and the stretch factor refer
    // to.
    Splitter1->addWidget(PanelGrid);
    Splitter1->addWidget(detalles);
    Splitter1->setStretchFactor(1, 1);
    // The list always shows its heading and several players; the editor
    // below gives way first.
    Splitter1->setChildrenCollapsible(false);
    PanelGrid->setMinimumHeight(IxoStringGrid1->fontMetrics().height() * 9);

    TimerAlarma = new QTimer(this);
    // Once a minute, the same step as the deadlines, which are written to the minute.
    TimerAlarma->setInterval(60000);
    TimerFlash = new QTimer(this);
    TimerFlash->setInterval(500);
    TimerFlashControl = new QTimer(this);
    TimerFlashControl->setInterval(10000);
    // Ends a flashing once; FlashBarraTareas sets the real interval and starts it again for the
    // next one.
    TimerFlashControl->setSingleShot(true);
}

// Three groups of controls share one handler each: the level boxes work out the ratings again, the
// fields a player cannot lack decide which button is enabled, and the help boxes recolour the
// list. A new control of one of these kinds has to join its group here.
void TFTransferencias::ConectarHandlers()
{
    auto cambioNivel = [this] { ComboBoxExperienciaChange(); };
    for (QComboBox* combo : {ComboBoxExperiencia, ComboBoxCondicion, ComboBoxJugadas, ComboBoxLateral,
                             ComboBoxAnotacion, ComboBoxPorteria, ComboBoxPases, ComboBoxDefensa, ComboBoxBalonParado,
                             ComboBoxFormaNoReal, ComboBoxFormaReal, ComboBoxLiderazgo})
        AlCambiarCombo(combo, cambioNivel);
    for (QLineEdit* edit : {EditNombre, EditPlayerID, EditFecha})
        AlCambiarEdit(edit, [this] { EditNombreChange(); });
    // The nationality is typed or picked: both change its text.
    connect(ComboBoxNacionalidad, &QComboBox::editTextChanged, this,
            [this] { EjecutarManejador([this] { EditNombreChange(); }); });
    AlPulsar(ButtonIncorporar, [this] { ButtonIncorporarClick(); });
    AlPulsar(ButtonAnadir, [this] { ButtonAnadirClick(); });
    AlPulsar(ButtonReemplazar, [this] { ButtonReemplazarClick(); });
    AlPulsar(ButtonBorrar, [this] { ButtonBorrarClick(); });
    for (auto& ayuda : ComboBoxColorNivel)
        for (QComboBox* combo : ayuda)
            AlCambiarCombo(combo, [this] { ComboBoxColor11Change(); });
    AlCambiarCombo(ComboBoxColor31, [this] { ComboBoxColor11Change(); });
    AlCambiarCombo(ComboBoxColor41, [this] { ComboBoxColor11Change(); });
    IxoStringGrid1->OnClick = [this] { IxoStringGrid1Click(); };
    IxoStringGrid1->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGrid1MouseUp(x, y);
    };
    IxoStringGrid1->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
        IxoStringGrid1DrawCell(canvas, col, row, rect);
    };
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { EjecutarManejador([this] { Splitter1Moved(); }); });
    connect(TimerAlarma, &QTimer::timeout, this, [this] { EjecutarManejador([this] { TimerAlarmaTimer(); }); });
    connect(TimerFlash, &QTimer::timeout, this, [this] { EjecutarManejador([this] { TimerFlashTimer(); }); });
    connect(TimerFlashControl, &QTimer::timeout, this,
            [this] { EjecutarManejador([this] { TimerFlashControlTimer(); }); });
}

// Sets the tab up in an order that matters: the list is loaded before its words are translated,
// the boxes get their items before saved indices are selected in them, and the helps are read
// before DatosColor turns them into columns. An exception skips the steps that follow it, the
// alarm timer included.
void TFTransferencias::FormCreate()
{
    try {
        // A list squeezed to a row or two by an earlier run gets its
        // rows back.
        alturaGrid_ = std::max(PanelGrid->minimumHeight(),
                               IniPrograma->ReadInteger(kSeccion, QStringLiteral("GridAltura"), 290));
        // The two parts share 718 pixels, but the lower one is given at least 100: a saved height
        // of 290 leaves 428, one of 700 leaves 100.
        Splitter1->setSizes({alturaGrid_, std::max(100, 718 - alturaGrid_)});
        // A list whose file cannot be read is named by the tab's lasting
        // notice, left as it is on disk and offered for nothing that would
        // change it; the tab still opens with its texts and lists.
        TIxoStringGrid& lista = IxoStringGrid1->Grid();
        tablas_.CargarConAvisoEnPestana(lista, RutaTransferencias::Tabla);
        // The contents of these columns are shown by pictures in neighbouring columns. Their cells
        // are still read for drawing and for the editor.
        for (int col : {ColTransfer::Nacionalidad, ColTransfer::Especialidad, ColTransfer::Lesiones,
                        ColTransfer::Tarjetas})
            IxoStringGrid1->SetColWidths(col, 0);
        RellenarNacionalidades();
        LeerIdioma();
        TraducirTabla();
        // The last of the nine roles is checked from the start, so a pasted player gets a role
        // without a further choice.
        if (QAbstractButton* boton = RadioGroupRol->button(8))
            boton->setChecked(true);
        // Index 5 is the sixth form text, as this list starts at 1.
        ComboBoxFormaNoReal->setCurrentIndex(IniPrograma->ReadInteger(kSeccion, QStringLiteral("FormaPorDefecto"), 5));
        LeerAyudas();
        DatosColor();
        // An empty list of names means there is nothing to report. The three buttons passed along
        // are those that would change the list.
        MostrarAvisoTablasNoLeidas(AvisoTabla, ListaLeida() ? QStringList() : QStringList{RutaTransferencias::Tabla},
                                   {ButtonAnadir, ButtonReemplazar, ButtonBorrar});
        // An unread list is not saved at the end of the start-up.
        if (ListaLeida())
            GuardarDatos();
        TimerAlarma->start();
    } catch (const std::exception&) {
        // The tab opens with what was set up before the failing step.
    }
}

// Fills the box from column 4 of the country table, leaving out its last row. The names are sorted
// without regard to case, so an item's index says nothing about the country's row or picture; the
// drawing looks the flag up by name.
void TFTransferencias::RellenarNacionalidades()
{
    try {
        QStringList nombres;
        if (!FTablas)
            return;
        const TIxoStringGrid& paises = FTablas->TablaPaisesIngles;
        for (int fila = 0; fila < paises.RowCount() - 1; ++fila)
            nombres << paises.Cells(4, fila);
        nombres.sort(Qt::CaseInsensitive);
        ComboBoxNacionalidad->clear();
        ComboBoxNacionalidad->addItems(nombres);
    } catch (const std::exception&) {
        // Without the countries the nationality is typed.
    }
}

void TFTransferencias::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Reloading the editor then would discard what the user was typing.
    if (!evento->spontaneous())
        EjecutarManejador([this] { FormShow(); });
}

// Saves first, before the base class handles the closing.
void TFTransferencias::closeEvent(QCloseEvent* evento)
{
    EjecutarManejador([this] { FormClose(); });
    QWidget::closeEvent(evento);
}

void TFTransferencias::FormClose()
{
    GuardarDatos();
}

void TFTransferencias::Splitter1Moved()
{
    // Only the user's move sets the list's height: a squeeze of the window
    // or of the editor below is not remembered for later starts.
    const QList<int> tamanos = Splitter1->sizes();
    // A size of 0 is not taken over, as it would be saved and make the list start at its minimum
    // height.
    if (!tamanos.isEmpty() && tamanos.first() > 0)
        alturaGrid_ = tamanos.first();
    GuardarDatos();
}

// Brings the ratings up to date with the changed level, then saves, which also keeps the assumed
// form for the next start.
void TFTransferencias::ComboBoxExperienciaChange()
{
    HallarFormulas();
    GuardarDatos();
}

void TFTransferencias::CompletarComboHabilidades(QComboBox* combo)
{
    CargarComboBoxSkills(combo, 20);
    combo->setCurrentIndex(0);
}

// Item 0 is blank and means no help; from 1 on the items follow kTiposHabilidad. DatosColor hands
// the index to ColumnaAyudaColor, so the order of the names must suit that function.
void TFTransferencias::CompletarComboTiposHabilidad(QComboBox* combo)
{
    combo->clear();
    combo->addItem(QStringLiteral(" "));
    for (const char* clave : kTiposHabilidad)
        combo->addItem(TextoIdioma(kGeneral, QLatin1String(clave)));
}

// Empties incomplete rows first, so that the editor is then loaded from a list already tidied.
void TFTransferencias::FormShow()
{
    CorregirFilaBlanco();
    IxoStringGrid1Click();
}

// The keys join the help's number and the box's position from 1: the second box of the third help
// is "Color52". GuardarDatos builds the same keys. A missing key selects item 0.
void TFTransferencias::LeerAyudas()
{
    for (size_t a = 0; a < 4; ++a)
        for (size_t k = 0; k < 3; ++k)
            ComboBoxColorNivel[a][k]->setCurrentIndex(IniPrograma->ReadInteger(
                kSeccion, QStringLiteral("Color%1%2").arg(kAyudasNivel[a]).arg(k + 1), 0));
    ComboBoxColor31->setCurrentIndex(IniPrograma->ReadInteger(kSeccion, QStringLiteral("Color31"), 0));
    ComboBoxColor41->setCurrentIndex(IniPrograma->ReadInteger(kSeccion, QStringLiteral("Color41"), 0));
}

// Writes the settings first and the list last, so a list that fails to save does not cost the
// settings. It runs from the change handlers, the splitter and the closing, and therefore has to
// cope with boxes that have no choice, whose index is written as -1.
void TFTransferencias::GuardarDatos()
{
    IniPrograma->WriteInteger(kSeccion, QStringLiteral("GridAltura"), alturaGrid_);
    IniPrograma->WriteInteger(kSeccion, QStringLiteral("FormaPorDefecto"), ComboBoxFormaNoReal->currentIndex());
    for (size_t a = 0; a < 4; ++a)
        for (size_t k = 0; k < 3; ++k)
            IniPrograma->WriteInteger(kSeccion, QStringLiteral("Color%1%2").arg(kAyudasNivel[a]).arg(k + 1),
                                      ComboBoxColorNivel[a][k]->currentIndex());
    IniPrograma->WriteInteger(kSeccion, QStringLiteral("Color31"), ComboBoxColor31->currentIndex());
    IniPrograma->WriteInteger(kSeccion, QStringLiteral("Color41"), ComboBoxColor41->currentIndex());
    try {
        tablas_.Guardar(IxoStringGrid1->Grid());
    } catch (const std::exception&) {
        // A failed save leaves the file as it was; the next change saves again.
    }
}

// Called when the tab is shown and after each mouse release in the list, ahead of a possible sort.
// A failed save is passed over so that the click or the showing still completes.
void TFTransferencias::CorregirFilaBlanco()
{
    VaciarFilasIncompletas(IxoStringGrid1->Grid());
    try {
        tablas_.Guardar(IxoStringGrid1->Grid());
    } catch (const std::exception&) {
    }
}

// Takes the pasted page through preparation and decoding into the editor. The list itself is not
// touched: the player joins it when the user presses Add or Update. Just a decoded paste is
// cleared from the memo.
void TFTransferencias::ButtonIncorporarClick()
{
    const QString texto = PrepararPaginaPegada(MemoJugador->toPlainText());
    if (texto.isEmpty())
        return;
    // Emptied before decoding, so no field of the previous player survives beside the new ones,
    // and a paste that yields nothing leaves a blank editor.
    BorrarDetalles();
    TJugadorDecodificar jugador;
    DecodificarJugadorTransferible(texto, jugador);
    if (jugador.Nombre.isEmpty() && jugador.PlayerID.isEmpty()) {
        // Nothing of a player page was found: the editor stays empty and the
        // paste stays in the memo to be looked at.
        ShowMessage(TextoIdioma(kTransfers, QStringLiteral("MessageNotDecoded"),
                                QStringLiteral("No player's transfer page was found in the pasted text. Copy the "
                                               "whole page of the player in the program's language.")));
        return;
    }
    EditNombre->setText(jugador.Nombre);
    EditNombre->setCursorPosition(0); // a long name shows its start
    EditPlayerID->setText(jugador.PlayerID);
    EditEdad->setText(jugador.Edad);
    EditFecha->setText(jugador.FechaLimite);
    EditValor->setText(jugador.TSI);
    EditSalario->setText(jugador.Salario);
    EditTarjetas->setText(QString::number(jugador.Tarjetas));
    // A healthy player (-1) shows an empty box, as the Team tab shows him.
    EditLesiones->setText(SemanasLesion(QString::number(jugador.Lesiones)));
    // The notes field receives the price, as the list has no column of its own for it.
    EditNotas->setText(jugador.Precio);
    // The blank first item of this box is one space, not an empty text, so a player without a
    // speciality has to be looked up that way.
    SeleccionarTexto(ComboBoxEspecialidad, jugador.Especialidad.isEmpty() ? QStringLiteral(" ") : jugador.Especialidad);
    SeleccionarTexto(ComboBoxCaracter, jugador.Caracter);
    // The decoded levels are used directly as item indices, with no offset; a value outside the
    // list leaves the box without a choice.
    ComboBoxLiderazgo->setCurrentIndex(jugador.Liderazgo);
    ComboBoxExperiencia->setCurrentIndex(jugador.Experiencia);
    ComboBoxFormaReal->setCurrentIndex(jugador.Forma);
    ComboBoxCondicion->setCurrentIndex(jugador.Condicion);
    ComboBoxJugadas->setCurrentIndex(jugador.Jugadas);
    ComboBoxLateral->setCurrentIndex(jugador.Lateral);
    ComboBoxAnotacion->setCurrentIndex(jugador.Anotacion);
    ComboBoxPorteria->setCurrentIndex(jugador.Porteria);
    ComboBoxPases->setCurrentIndex(jugador.Pases);
    ComboBoxDefensa->setCurrentIndex(jugador.Defensa);
    ComboBoxBalonParado->setCurrentIndex(jugador.BalonParado);

    QStringList items;
    for (int i = 0; i < ComboBoxNacionalidad->count(); ++i)
        items << ComboBoxNacionalidad->itemText(i);
    const int indice = IndiceNacionalidad(items, jugador.Nacionalidad);
    // Index 0 alone does not prove a match, so the first item is compared again without blanks. A
    // country that is not listed goes in as typed text.
    if (indice > 0 || (!items.isEmpty() && BorrarEspacios(items.first()) == BorrarEspacios(jugador.Nacionalidad)))
        ComboBoxNacionalidad->setCurrentIndex(indice);
    else
        ComboBoxNacionalidad->setEditText(jugador.Nacionalidad.trimmed());

    // Takes the role of the checked button; with none checked the id is -1 and the box shows its
    // placeholder.
    ComboBoxRol->setCurrentIndex(RadioGroupRol->checkedId());
    MemoJugador->clear();
    HallarFormulas();
    EditNombreChange();
}

// Works out the ratings from the editor's boxes, so it has to run again whenever they are filled
// or emptied. It uses the assumed form, not the player's own, which lets players be compared at
// equal form. That list starts at 1, so item 5 is passed as 6. The ratings are numbered from 1,
// the labels from 0.
void TFTransferencias::HallarFormulas()
{
    TPosiciones posiciones;
    CalcularPosiciones(ComboBoxExperiencia->currentIndex(), ComboBoxFormaNoReal->currentIndex() + 1,
                       ComboBoxCondicion->currentIndex(), ComboBoxJugadas->currentIndex(),
                       ComboBoxLateral->currentIndex(), ComboBoxAnotacion->currentIndex(),
                       ComboBoxPorteria->currentIndex(), ComboBoxPases->currentIndex(),
                       ComboBoxDefensa->currentIndex(), ComboBoxBalonParado->currentIndex(), 0, QString(), posiciones);
    for (int i = 0; i < NumeroPosiciones; ++i)
        LabelsPosiciones[size_t(i)]->setText(posiciones.Texto(i + 1));
    LabelPosicion->setText(posiciones.MejorPosicion);
}

// Copies the editor into one row, for both adding and replacing. It neither checks the values nor
// saves nor appends the blank row; the callers do that. It works out the ratings first, because
// the best position is taken from its label.
void TFTransferencias::CompletarGrid(int fila)
{
    // The best position stored is the one of the levels stored with it, also
    // for a player typed by hand whose boxes were set before any of them
    // was changed (no rating had been worked out for him yet).
    HallarFormulas();
    TIxoStringGrid& lista = IxoStringGrid1->Grid();
    auto poner = [&](int col, const QString& texto) { lista.SetCells(col, fila, texto); };
    // Passes the word already in the cell along with the box, as these three columns store words
    // rather than indices.
    const auto palabra = [&](const QComboBox* combo, int col) { return ElegidoOGuardado(combo, lista.Cells(col, fila)); };
    poner(ColTransfer::Rol, ComboBoxRol->currentIndex() >= 0 ? ComboBoxRol->currentText() : kSinRol);
    // The padding belongs to the stored form: five blanks before the name and two after.
    // IxoStringGrid1DrawCell strips it to find the flag, and the editor trims it, so a change here
    // has to be made there too.
    poner(ColTransfer::Nacionalidad, QStringLiteral("     ") + ComboBoxNacionalidad->currentText() + QStringLiteral("  "));
    poner(ColTransfer::Nombre, EditNombre->text());
    poner(ColTransfer::Edad, EditEdad->text());
    poner(ColTransfer::TSI, SepararMiles(EditValor->text()));
    // A wage with a bracket holds more than a number and is stored as written; a plain one is
    // grouped in thousands.
    poner(ColTransfer::Salario,
          EditSalario->text().contains(QLatin1Char('(')) ? EditSalario->text() : SepararMiles(EditSalario->text()));
    poner(ColTransfer::FechaLimite, EditFecha->text());
    poner(ColTransfer::MejorPosicion, LabelPosicion->text());
    poner(ColTransfer::Experiencia, Indice(ComboBoxExperiencia));
    // The form list starts at 1, so item 4 is stored as "5". A box without a choice gives -1 + 1 =
    // 0, which IxoStringGrid1Click turns back into -1.
    poner(ColTransfer::Forma, Indice(ComboBoxFormaReal, 1));
    poner(ColTransfer::Caracter, palabra(ComboBoxCaracter, ColTransfer::Caracter));
    poner(ColTransfer::Liderazgo, palabra(ComboBoxLiderazgo, ColTransfer::Liderazgo));
    poner(ColTransfer::Condicion, Indice(ComboBoxCondicion));
    const QComboBox* habilidades[] = {ComboBoxJugadas, ComboBoxLateral, ComboBoxAnotacion, ComboBoxPorteria,
                                      ComboBoxPases,   ComboBoxDefensa, ComboBoxBalonParado};
    // These seven skills occupy the columns right after Condicion, in this order.
    // IxoStringGrid1Click reads them back by the same counting, so neither the columns nor the
    // arrays may be reordered alone.
    for (int i = 0; i < 7; ++i)
        poner(ColTransfer::Condicion + 1 + i, Indice(habilidades[i]));
    poner(ColTransfer::Notas, EditNotas->text());
    poner(ColTransfer::Especialidad, palabra(ComboBoxEspecialidad, ColTransfer::Especialidad));
    // An empty box is a healthy player, stored as the game names him.
    poner(ColTransfer::Lesiones,
          EditLesiones->text().trimmed().isEmpty() ? QStringLiteral("-1") : EditLesiones->text());
    int semanas = 0;
    // Shows a number of weeks just for a real injury: "3" stays "3", while an empty box, "0" and
    // "-1" leave the cell empty.
    poner(ColTransfer::SemanasLesion,
          TextoAEntero(EditLesiones->text(), semanas) && semanas > 0 ? EditLesiones->text() : QString());
    poner(ColTransfer::Tarjetas, EditTarjetas->text());
    poner(ColTransfer::PlayerID, EditPlayerID->text());
}

// Asked before the list is changed by a button and before the buttons are enabled, so that a list
// whose file could not be read does not take its place on disk.
bool TFTransferencias::ListaLeida() const
{
    return tablas_.Cargada(IxoStringGrid1->Grid());
}

// Checks the id, fills the blank last row, appends a new blank one and sorts by deadline. Because
// of the sort the player's row number is not valid afterwards, so the editor is emptied instead of
// following him.
void TFTransferencias::ButtonAnadirClick()
{
    if (!ListaLeida())
        return;
    const QString id = EditPlayerID->text().trimmed();
    if (!EsIdNumerico(id)) {
        ShowMessage(QLatin1Char('"') + EditPlayerID->text() + TextoIdioma(kGeneral, QStringLiteral("MessageNoValid")));
        EditPlayerID->setFocus();
        return;
    }
    // Leading zeros vanish here, so "00123" is found as a repeat of "123". EditNombreChange
    // compares the text as typed and would enable the button for it, which is why the list is
    // searched again.
    const QString numero = QString::number(id.toULongLong());
    TIxoStringGrid& lista = IxoStringGrid1->Grid();
    for (int fila = 1; fila <= lista.RowCount() - 2; ++fila) {
        if (lista.Cells(ColTransfer::PlayerID, fila) == numero) {
            ShowMessage(QLatin1Char('"') + EditPlayerID->text() + TextoIdioma(kGeneral, QStringLiteral("MessageRepeat")));
            EditPlayerID->setFocus();
            return;
        }
    }
    // Put back into the box first, since CompletarGrid stores the id from there.
    EditPlayerID->setText(numero);
    CompletarGrid(lista.RowCount() - 1);
    // Appends the new blank row after the old one has been filled; without it the drawing would
    // take the new player for the blank row and skip him.
    lista.SetRowCount(lista.RowCount() + 1);
    lista.SortByColumn(ColTransfer::FechaLimite, true);
    BorrarDetalles();
    HallarFormulas();
    GuardarDatos();
}

// Overwrites the first row with the id in the editor and does nothing if there is none. The list
// is not sorted again, so the player keeps his place even with a new deadline.
void TFTransferencias::ButtonReemplazarClick()
{
    if (!ListaLeida())
        return;
    TIxoStringGrid& lista = IxoStringGrid1->Grid();
    for (int fila = 1; fila < lista.RowCount(); ++fila) {
        if (lista.Cells(ColTransfer::PlayerID, fila) == EditPlayerID->text()) {
            CompletarGrid(fila);
            IxoStringGrid1->Invalidar();
            GuardarDatos();
            return;
        }
    }
}

void TFTransferencias::ButtonBorrarClick()
{
    if (!ListaLeida())
        return;
    TIxoStringGrid& lista = IxoStringGrid1->Grid();
    const int fila = lista.Row();
    // Neither the heading nor the blank last row may go, as the next player is written into the
    // latter.
    if (fila < 1 || fila >= lista.RowCount() - 1)
        return;
    BorrarFilaGrid(lista, quint16(fila));
    GuardarDatos();
    // The selection now stands on another player or on the blank row, so editor and delete button
    // are brought into line with it.
    IxoStringGrid1Click();
}

// Loads the selected row into the editor, undoing the offsets and paddings of CompletarGrid. A row
// without a role counts as blank and empties the editor. It is also called directly after a
// deletion and when the tab is shown.
void TFTransferencias::IxoStringGrid1Click()
{
    const TIxoStringGrid& lista = IxoStringGrid1->Grid();
    const int fila = lista.Row();
    if (fila < 1 || lista.Cells(ColTransfer::Rol, fila).isEmpty()) {
        ButtonBorrar->setEnabled(false);
        BorrarDetalles();
        // The ratings panel shows the emptied editor's, never a blank.
        HallarFormulas();
        return;
    }
    ButtonBorrar->setEnabled(ListaLeida());
    auto celda = [&](int col) { return lista.Cells(col, fila); };
    SeleccionarTexto(ComboBoxRol, celda(ColTransfer::Rol));
    // The nationality's item whose name matches without blanks, so a name
    // of several words keeps its blanks (and its flag).
    const QString nacionalidad = celda(ColTransfer::Nacionalidad).trimmed();
    QStringList items;
    for (int i = 0; i < ComboBoxNacionalidad->count(); ++i)
        items << ComboBoxNacionalidad->itemText(i);
    const int indice = IndiceNacionalidad(items, nacionalidad);
    // The test for an empty list comes first, as at() needs a valid index. The names are compared
    // again because the index by itself may belong to a country that does not match.
    if (!items.isEmpty() && BorrarEspacios(items.at(indice)) == BorrarEspacios(nacionalidad))
        ComboBoxNacionalidad->setCurrentIndex(indice);
    else
        ComboBoxNacionalidad->setEditText(BorrarEspacios(nacionalidad));
    EditNombre->setText(celda(ColTransfer::Nombre));
    EditNombre->setCursorPosition(0); // a long name shows its start
    EditEdad->setText(celda(ColTransfer::Edad));
    EditValor->setText(celda(ColTransfer::TSI));
    EditSalario->setText(celda(ColTransfer::Salario));
    EditFecha->setText(celda(ColTransfer::FechaLimite));
    SeleccionarNumero(ComboBoxExperiencia, celda(ColTransfer::Experiencia));
    // The stored form counts from 1 and the items from 0: "6" selects item 5.
    SeleccionarNumero(ComboBoxFormaReal, celda(ColTransfer::Forma), -1);
    SeleccionarTexto(ComboBoxCaracter, celda(ColTransfer::Caracter));
    SeleccionarTexto(ComboBoxLiderazgo, celda(ColTransfer::Liderazgo));
    // The eight columns from Condicion on, in the order in which CompletarGrid writes them.
    QComboBox* niveles[] = {ComboBoxCondicion, ComboBoxJugadas, ComboBoxLateral, ComboBoxAnotacion,
                            ComboBoxPorteria,  ComboBoxPases,   ComboBoxDefensa, ComboBoxBalonParado};
    for (int i = 0; i < 8; ++i)
        SeleccionarNumero(niveles[i], celda(ColTransfer::Condicion + i));
    EditNotas->setText(celda(ColTransfer::Notas));
    SeleccionarTexto(ComboBoxEspecialidad, celda(ColTransfer::Especialidad));
    EditLesiones->setText(SemanasLesion(celda(ColTransfer::Lesiones)));
    EditTarjetas->setText(celda(ColTransfer::Tarjetas));
    EditPlayerID->setText(celda(ColTransfer::PlayerID));
    IxoStringGrid1->Invalidar();
    HallarFormulas();
}

// Returns the level boxes to their first item and the role to no choice. The tests of the item
// count keep a box that is still empty at -1.
void TFTransferencias::BorrarDetalles()
{
    for (QLineEdit* edit : {EditNombre, EditPlayerID, EditFecha, EditSalario, EditEdad, EditValor, EditTarjetas,
                            EditLesiones, EditNotas})
        edit->clear();
    ComboBoxNacionalidad->setCurrentIndex(ComboBoxNacionalidad->count() > 0 ? 0 : -1);
    // The box goes to its first country above, so its text is emptied afterwards; otherwise the
    // next player would get that country without anyone choosing it.
    ComboBoxNacionalidad->setEditText(QString());
    ComboBoxEspecialidad->setCurrentIndex(ComboBoxEspecialidad->count() > 0 ? 0 : -1);
    ComboBoxRol->setCurrentIndex(-1);
    for (QComboBox* combo : {ComboBoxLiderazgo, ComboBoxCaracter, ComboBoxExperiencia, ComboBoxFormaReal,
                             ComboBoxCondicion, ComboBoxJugadas, ComboBoxLateral, ComboBoxAnotacion, ComboBoxPorteria,
                             ComboBoxPases, ComboBoxDefensa, ComboBoxBalonParado})
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

// Enables Add for a new id and Update for a listed one, never both. Name, id, deadline and
// nationality must be filled and the list must have been read; else both are disabled.
void TFTransferencias::EditNombreChange()
{
    if (!ListaLeida() || EditNombre->text().isEmpty() || EditPlayerID->text().isEmpty() || EditFecha->text().isEmpty()
        || ComboBoxNacionalidad->currentText().isEmpty()) {
        ButtonAnadir->setEnabled(false);
        ButtonReemplazar->setEnabled(false);
        return;
    }
    const TIxoStringGrid& lista = IxoStringGrid1->Grid();
    bool listado = false;
    for (int fila = 1; fila < lista.RowCount() && !listado; ++fila)
        listado = lista.Cells(ColTransfer::PlayerID, fila) == EditPlayerID->text();
    ButtonAnadir->setEnabled(!listado);
    ButtonReemplazar->setEnabled(listado);
}

// Incomplete rows are emptied before the click is handled, so a sort by heading does not move
// half-filled rows about.
void TFTransferencias::IxoStringGrid1MouseUp(int x, int y)
{
    CorregirFilaBlanco();
    int col = -1;
    int row = -1;
    IxoStringGrid1->MouseToCell(x, y, col, row);
    ClicCabecera(col, row);
}

void TFTransferencias::ClicCabecera(int col, int row)
{
    TIxoStringGrid& lista = IxoStringGrid1->Grid();
    // Sorts on clicks in the heading row. A column whose first player row is empty is left alone,
    // which also covers an empty list.
    if (row != 0 || col < 0 || col >= lista.ColCount() || lista.Cells(col, 1).isEmpty())
        return;
    lista.SortByColumn(col, OrdenAscendenteTransferencias);
    // The direction turns after each sort whichever column it was: the first click passes false,
    // the next true.
    OrdenAscendenteTransferencias = !OrdenAscendenteTransferencias;
}

// Stores which grid column each level help colours, so that painting need not work it out per
// cell. It has to run after a kind box changes and before the repaint, or the old column stays
// coloured.
void TFTransferencias::DatosColor()
{
    for (size_t a = 0; a < 4; ++a)
        columnasAyuda_[a] = ColumnaAyudaColor(ComboBoxColorNivel[a][0]->currentIndex());
}

void TFTransferencias::ComboBoxColor11Change()
{
    GuardarDatos();
    DatosColor();
    IxoStringGrid1->Invalidar();
}

// Later rules override earlier ones: the selected row's orange, then the level helps in their
// order, then speciality, then leadership. A cell matched by the first and the third help
// therefore turns aqua, not red. Without a match the colour stays invalid, which tells the caller
// to use the normal background.
QColor TFTransferencias::FondoCelda(int col, int row) const
{
    const TIxoStringGrid& lista = IxoStringGrid1->Grid();
    QColor fondo;
    if (row == lista.Row())
        fondo = ColorDesdeBGR(ColorNaranjaClaro);
    const QString& celda = lista.Cells(col, row);
    for (size_t a = 0; a < 4; ++a)
        if (columnasAyuda_[a] == col
            && EnRangoAyuda(celda, ComboBoxColorNivel[a][1]->currentIndex(), ComboBoxColorNivel[a][2]->currentIndex()))
            fondo = ColorDesdeBGR(kColoresNivel[a]);
    // The speciality column is hidden: its help shows on the picture beside it.
    if ((col == ColTransfer::Especialidad || col == ColTransfer::ImagenEspecialidad)
        && ComboBoxColor31->currentIndex() > 0
        && lista.Cells(ColTransfer::Especialidad, row) == ComboBoxColor31->currentText())
        fondo = ColorDesdeBGR(kColorEspecialidad);
    // The box's blank item is one space, so with no help chosen an empty cell does not match.
    if (col == ColTransfer::Liderazgo && celda == ComboBoxColor41->currentText())
        fondo = ColorDesdeBGR(kColorLiderazgo);
    return fondo;
}

// Paints background, text and then the picture, so that pictures lie on top. The heading, the
// blank last row, the nationality and the name are left to the grid.
void TFTransferencias::IxoStringGrid1DrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    const TIxoStringGrid& lista = IxoStringGrid1->Grid();
    if (row < 1 || row > lista.RowCount() - 2 || col == ColTransfer::Nacionalidad || col == ColTransfer::Nombre)
        return;
    const QColor fondo = FondoCelda(col, row);
    canvas.fillRect(rect, fondo.isValid() ? fondo : IxoStringGrid1->palette().color(QPalette::Base));
    canvas.setPen(Qt::black);
    canvas.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, lista.Cells(col, row));

    switch (col) {
    case ColTransfer::Bandera: {
        // Undoes the padding of CompletarGrid: "     Spain  " becomes "Spain  " after mid(5),
        // "Spain " after chopped(1) and "Spain" after trimmed.
        const QString nacionalidad = lista.Cells(ColTransfer::Nacionalidad, row).mid(5).chopped(1).trimmed();
        if (!nacionalidad.isEmpty())
            Imagenes().ImageListPaises.Draw(canvas, rect.left() + 3, rect.top() + 3, IndicePaisIngles(nacionalidad));
        break;
    }
    case ColTransfer::ImagenEspecialidad: {
        // Picture 0 stands for no speciality or one that is not recognised. The words are compared
        // in the current language, so the column depends on TraducirTabla having run.
        int imagen = 0;
        for (int k = 1; k <= 6; ++k)
            if (lista.Cells(ColTransfer::Especialidad, row)
                == TextoIdioma(kGeneral, QStringLiteral("Speciality") + QString::number(k))) {
                imagen = k;
                break;
            }
        Imagenes().ImageListEspecialidades.Draw(canvas, rect.left() + 1, rect.top(), imagen);
        break;
    }
    case ColTransfer::ImagenLesion: {
        // A negative number means there is no picture, and the cell keeps just its background and
        // text.
        const int imagen = ImagenLesion(lista.Cells(ColTransfer::Lesiones, row));
        if (imagen >= 0)
            Imagenes().ImageListLesiones.Draw(canvas, rect.left(), rect.top(), imagen);
        break;
    }
    case ColTransfer::ImagenTarjetas: {
        const int imagen = ImagenTarjetas(lista.Cells(ColTransfer::Tarjetas, row));
        if (imagen >= 0)
            Imagenes().ImageListTarjetas.Draw(canvas, rect.left() + 1, rect.top() + 3, imagen);
        break;
    }
    default:
        break;
    }
}

// Compares the deadlines as text with one moment, worked out before the first box opens, so the
// recheck of a row stays valid however long a box is left open. A deadline written in another
// format does not match and raises no alarm.
void TFTransferencias::TimerAlarmaTimer()
{
    const QString momento = MomentoAlarma(Ahora(), Ajustes().MinutosAntesAlarma);
    const TIxoStringGrid& lista = IxoStringGrid1->Grid();
    for (int fila : FilasAlarma(lista, momento)) {
        // The row may have gone while an earlier box was open.
        if (fila > lista.RowCount() - 2 || lista.Cells(ColTransfer::FechaLimite, fila) != momento)
            continue;
        TocarSonido(QStringLiteral("AlarmaFinTransferencia"), DemoraEscalada(1000));
        FlashBarraTareas(10);
        Mensajes().Mostrar(lista.Cells(ColTransfer::Nombre, fila) + QLatin1Char('\n')
                               + lista.Cells(ColTransfer::PlayerID, fila) + QStringLiteral("\n\n")
                               + lista.Cells(ColTransfer::MejorPosicion, fila),
                           TipoMensaje::Informacion);
    }
}

void TFTransferencias::FlashBarraTareas(int segundos)
{
    // A flashing that runs is not extended.
    if (TimerFlashControl->isActive())
        return;
    // The flashing ends when this single-shot timer fires; its being active is what marks a
    // flashing as running.
    TimerFlashControl->setInterval(DemoraEscalada(segundos * 1000));
    // At least 1 ms, because a timer with interval 0 fires whenever the event loop is idle.
    TimerFlash->setInterval(std::max(1, DemoraEscalada(500)));
    destellos_ = 0;
    TimerFlashControl->start();
    TimerFlash->start();
    if (QWidget* ventana = window())
        QApplication::alert(ventana, DemoraEscalada(segundos * 1000));
}

void TFTransferencias::TimerFlashTimer()
{
    // Counted from 1, so the first tick already asks for attention. Ten seconds in half-second
    // ticks make about twenty ticks and ten requests. A duration of 0 would make Qt hold the alert
    // until the window is activated, hence the minimum of 1.
    ++destellos_;
    // Every other half second the desktop is asked again for attention, so
    // the hint blinks for as long as the flashing lasts.
    if (destellos_ % 2 == 1)
        if (QWidget* ventana = window())
            QApplication::alert(ventana, std::max(1, DemoraEscalada(500)));
}

// Stopping the tick timer ends the blinking; with the control timer inactive, the next alarm can
// start a new one.
void TFTransferencias::TimerFlashControlTimer()
{
    TimerFlash->stop();
    TimerFlashControl->stop();
}

// Sets the texts and refills the boxes in the current language. Refilling loses the choices, so
// saved indices must be selected afterwards. The ranges of numbers given to Rellenar decide what
// an item index means and must stay in step with the offsets in CompletarGrid and
// IxoStringGrid1Click.
void TFTransferencias::LeerIdioma()
{
    auto g = [](const char* clave) { return TextoIdioma(kGeneral, QLatin1String(clave)); };
    auto t = [](const char* clave) { return TextoIdioma(kTransfers, QLatin1String(clave)); };
    auto m = [](const char* clave) { return TextoIdioma(QStringLiteral("Matches"), QLatin1String(clave)); };
    const QString izquierda[] = {g("LabelName"), g("LabelPlayerID"), g("LabelAge"), g("LabelNationality"),
                                 g("LabelRole"), t("LabelDeadline"), g("LabelTSI"), g("LabelWage"),
                                 g("LabelSpeciality"), m("LabelCards"), m("LabelInjuries"), g("LabelNotes")};
    const QString derecha[] = {g("LabelLeadership"), g("LabelAgreeability"), g("LabelExperience"), g("LabelForm"),
                               g("LabelStamina"),    g("LabelPlaymaking"),   g("LabelWinger"),     g("LabelScoring"),
                               g("LabelGoaltending"), g("LabelPassing"),     g("LabelDefending"),  g("LabelSetPieces")};
    for (int i = 0; i < 12; ++i) {
        etiquetasEditor_[size_t(i)]->setText(izquierda[i]);
        etiquetasEditor_[size_t(12 + i)]->setText(derecha[i]);
    }
    ButtonAnadir->setText(TextoIdioma(kGeneral, QStringLiteral("LabelAdd"), QStringLiteral("Add")));
    ButtonReemplazar->setText(TextoIdioma(kGeneral, QStringLiteral("LabelUpdate"), QStringLiteral("Update")));
    ButtonBorrar->setText(TextoIdioma(kGeneral, QStringLiteral("LabelDelete"), QStringLiteral("Delete")));
    etiquetaFormaNoReal_->setText(g("LabelNonReal"));
    etiquetaMejor_->setText(g("LabelBestPosition"));
    // Name i labels rating i + 1 of HallarFormulas, "Keeper" being rating 1, so the order must be
    // that of the ratings.
    static const char* const kPosiciones[NumeroPosiciones] = {
        "Keeper", "AbbrCentralDefense", "AbbrCentralDefenderTowardsWing", "AbbrCentralDefenderOffensive",
        "AbbrWingback", "AbbrWingbackTowardsMiddle", "AbbrWingbackOffensive", "AbbrWingbackDefensive",
        "AbbrMidfield", "AbbrMidfieldTowardsWing", "AbbrMidfieldOffensive", "AbbrMidfieldDefensive", "AbbrWing",
        "AbbrWingTowardsMiddle", "AbbrWingOffensive", "AbbrWingDefensive", "AbbrForward", "AbbrForwardDefensive",
        "AbbrForwardTowardsWing"};
    for (int i = 0; i < NumeroPosiciones; ++i)
        etiquetasPosicion_[size_t(i)]->setText(g(kPosiciones[i]));
    grupoRol_->setTitle(g("Role"));
    etiquetaCopiar_->setText(g("LabelCopyFromHattrick"));
    ButtonIncorporar->setText(g("LabelDecodeData"));
    GroupBox2->setTitle(t("LabelHattrickPlayer"));
    GroupBox1->setTitle(t("LabelVisualHelps"));
    PestanasDetalles->setTabText(PestanasDetalles->indexOf(GroupBox2), GroupBox2->title());
    PestanasDetalles->setTabText(PestanasDetalles->indexOf(GroupBox1), GroupBox1->title());
    etiquetaEspecialidad_->setText(g("LabelSpeciality"));
    etiquetaLiderazgo_->setText(g("LabelLeadership"));

    // Headings of the list.
    TIxoStringGrid& lista = IxoStringGrid1->Grid();
    // Up to Especialidad the key ends in the column number, "StringGrid15" for column 5. PlayerID
    // has a key of its own, and the remaining columns get an empty heading.
    for (int col = 0; col < ColTransfer::Numero; ++col) {
        QString titulo;
        if (col == ColTransfer::TSI)
            titulo = g("LabelTSI");
        else if (col <= ColTransfer::Especialidad)
            titulo = TextoIdioma(kTransfers, QStringLiteral("StringGrid1") + QString::number(col));
        else if (col == ColTransfer::PlayerID)
            titulo = t("StringGrid123");
        lista.SetCells(col, 0, titulo);
    }

    // Lists.
    for (QComboBox* combo : {ComboBoxExperiencia, ComboBoxJugadas, ComboBoxLateral, ComboBoxAnotacion,
                             ComboBoxPorteria, ComboBoxPases, ComboBoxDefensa, ComboBoxBalonParado})
        CompletarComboHabilidades(combo);
    // Stamina starts at 0, so its index is the level itself; form starts at 1 and needs the offset
    // of one when stored.
    Rellenar(ComboBoxCondicion, kGeneral, QStringLiteral("Skill"), 0, 9);
    Rellenar(ComboBoxFormaReal, kGeneral, QStringLiteral("Skill"), 1, 8);
    Rellenar(ComboBoxFormaNoReal, kGeneral, QStringLiteral("Skill"), 1, 8);
    Rellenar(ComboBoxLiderazgo, kGeneral, QStringLiteral("Skill"), 1, 7);
    Rellenar(ComboBoxCaracter, kGeneral, QStringLiteral("Agreeability"), 0, 5);
    Rellenar(ComboBoxEspecialidad, kGeneral, QStringLiteral("Speciality"), 1, 6);
    // The blank item goes in front after the filling, so item k is speciality k and item 0 means
    // none.
    ComboBoxEspecialidad->insertItem(0, QStringLiteral(" "));
    // Role 1 is item 0, like the radio button with id 0 below.
    Rellenar(ComboBoxRol, kTransfers, QStringLiteral("Role"), 1, 9);
    for (int i = 0; i < 9; ++i)
        RadioGroupRol->button(i)->setText(TextoIdioma(kTransfers, QStringLiteral("Role") + QString::number(i + 1)));
    for (auto& ayuda : ComboBoxColorNivel) {
        CompletarComboTiposHabilidad(ayuda[0]);
        CompletarComboHabilidades(ayuda[1]);
        CompletarComboHabilidades(ayuda[2]);
    }
    Rellenar(ComboBoxColor31, kGeneral, QStringLiteral("Speciality"), 1, 6);
    ComboBoxColor31->insertItem(0, QStringLiteral(" "));
    Rellenar(ComboBoxColor41, kGeneral, QStringLiteral("Skill"), 1, 7);
    ComboBoxColor41->insertItem(0, QStringLiteral(" "));

    // Level names, characters, roles, specialities and the helps' kinds are
    // shown whole: the other fields give way.
    QList<QComboBox*> niveles{ComboBoxLiderazgo, ComboBoxExperiencia, ComboBoxFormaReal, ComboBoxCondicion,
                              ComboBoxJugadas,   ComboBoxLateral,     ComboBoxAnotacion, ComboBoxPorteria,
                              ComboBoxPases,     ComboBoxDefensa,     ComboBoxBalonParado, ComboBoxFormaNoReal,
                              ComboBoxColor31,   ComboBoxColor41,     ComboBoxCaracter,  ComboBoxRol,
                              ComboBoxEspecialidad};
    for (const auto& ayuda : ComboBoxColorNivel)
        niveles << ayuda[0] << ayuda[1] << ayuda[2];
    // Measured after the filling, as the hint depends on the longest text in the current language.
    for (QComboBox* combo : niveles)
        combo->setMinimumWidth(combo->sizeHint().width());
}

// Brings the words stored in the list into the current language. The editor and the pictures
// compare them with the current texts, so words left in another language would select no item and
// show no speciality picture.
void TFTransferencias::TraducirTabla()
{
    TTraduccionTabla traduccion(RutaTransferencias::Tabla);
    TIxoStringGrid& lista = IxoStringGrid1->Grid();
    // The columns that hold words from numbered texts. A further column of that sort has to be
    // added here with the same range of numbers as its box in LeerIdioma.
    const std::vector<ColumnaTraducida> columnas = {
        {ColTransfer::Rol, kTransfers, ClavesNumeradas(QStringLiteral("Role"), 1, 9)},
        {ColTransfer::MejorPosicion, kGeneral, ClavesPosiciones(), Coincidencia::Posicion},
        {ColTransfer::Caracter, kGeneral, ClavesNumeradas(QStringLiteral("Agreeability"), 0, 5), Coincidencia::SinMayusculas},
        {ColTransfer::Liderazgo, kGeneral, ClavesNumeradas(QStringLiteral("Skill"), 1, 7), Coincidencia::SinMayusculas},
        {ColTransfer::Especialidad, kGeneral, ClavesNumeradas(QStringLiteral("Speciality"), 1, 6), Coincidencia::SinMayusculas},
    };
    // An unread list is tested first and not translated; when no translation was made there is
    // nothing to save.
    if (!tablas_.Cargada(lista) || !TraducirColumnas(traduccion, lista, columnas))
        return;
    try {
        tablas_.Guardar(lista);
        // Reached only after the save went through: if Guardar throws, the translation is not
        // confirmed.
        traduccion.Confirmar();
    } catch (const std::exception&) {
    }
}
