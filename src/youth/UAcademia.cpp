/*
 * Builds the youth academy tab in code, fills it with texts, settings and tables, and records
 * downloaded documents in the academy's tables. The constructor creates the pages first and loads
 * data last, because the loading writes into the controls the pages hold. Most tables belong to
 * FTablas, which may be null, while the limits table is the form's own. Code that saves first
 * checks that the file's old contents could be read, so a file that failed to load is not
 * overwritten. Label vectors, column numbers and tab indexes are shared by position between the
 * page builders and LeerIdioma, so changes to one need the same change in the other.
 */
#include "UAcademia.h"

#include "youth/ColumnasAcademia.h"
#include "youth/FusionJuveniles.h"
#include "youth/ImportacionJuveniles.h"
#include "youth/PosicionesJuveniles.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "foundation/UTablas.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "gui/UCalculoTemporada.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "squad/TablasFormulario.h"

#include <QCheckBox>
#include <QPainter>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

TFAcademia* FAcademia = nullptr;
bool CargandoAjustesAcademia = false;
bool OrdenAscendenteAcademia = false;

namespace {

QLineEdit* Edit(QWidget* padre, bool soloLectura = false, int maximo = 0)
{
    auto* edit = new QLineEdit(padre);
    edit->setReadOnly(soloLectura);
    // 0 keeps Qt's own limit. The limit also cuts text that code sets, not just typed text, so it
    // must be wide enough for the longest stored value.
    if (maximo > 0)
        edit->setMaxLength(maximo);
    return edit;
}

QComboBox* Combo(QWidget* padre, bool editable = true)
{
    auto* combo = new QComboBox(padre);
    combo->setEditable(editable);
    // Pressing Enter in an editable combo would otherwise add the typed text to the list, and
    // ComprobarTextoEnLista would then accept it as a valid choice.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

TIxoStringGridView* Grid(int columnas, int filas, int fijas, QWidget* padre)
{
    auto* grid = new TIxoStringGridView(columnas, filas, fijas, 1, padre);
    grid->Grid().Encryption = false;
    grid->Grid().SortByFixedCol = true;
    return grid;
}

// The face combo's list: each item drawn by ComboBoxIconosCarasDrawItem,
// 16 pixels high.
class DelegadoCaras final : public QStyledItemDelegate {
public:
    // The form is held as a plain pointer. The delegate is made a child of the face combo, which
    // belongs to the form, so it does not outlive what it points to.
    DelegadoCaras(const TFAcademia* forma, QObject* padre) : QStyledItemDelegate(padre), forma_(forma) {}
    void paint(QPainter* lienzo, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        const bool elegido = opcion.state & QStyle::State_Selected;
        // The row number picks the picture, so the combo's items must stay in the order of the
        // image list. The background is decided here because the form's drawing method does not
        // know the item's state.
        forma_->ComboBoxIconosCarasDrawItem(*lienzo, indice.row(), opcion.rect,
                                            elegido ? opcion.palette.highlight() : opcion.palette.base());
    }
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex&) const override
    {
        return QSize(opcion.rect.width(), 16);
    }

private:
    const TFAcademia* forma_;
};

// A row of labelled controls.
QWidget* Fila(QWidget* padre, std::initializer_list<QWidget*> controles)
{
    auto* fila = new QWidget(padre);
    auto* caja = new QHBoxLayout(fila);
    caja->setContentsMargins(0, 0, 0, 0);
    // Adding a control to the layout also makes the new row widget its parent.
    // MostrarTablasNoLeidas depends on this: it turns off a button's parentWidget(), which is the
    // row made here, so moving such a button elsewhere changes what gets disabled.
    for (QWidget* c : controles)
        caja->addWidget(c);
    caja->addStretch(1);
    return fila;
}

QString Texto(const char* seccion, const char* clave, const char* porDefecto = "")
{
    return TextoIdioma(QLatin1String(seccion), QLatin1String(clave), QString::fromUtf8(porDefecto));
}

} // namespace

// ---------------------------------------------------------------------------
// Settings

QString TFAcademia::IdJuveniles()
{
    // An id that is not a number, or is "0", comes back as an empty text. The import methods below
    // test just for empty before they build a file path from the id.
    const QString id = Ajustes().JuvenilesTeamID;
    return EsIdNumerico(id) && id != QLatin1String("0") ? id : QString();
}

QString TFAcademia::NombreJuveniles()
{
    return Ajustes().JuvenilesTeam;
}

QString TFAcademia::PaisAcademia()
{
    // Besides choosing the nationality shown at the start, this country decides the calendar by
    // which match and arrival dates become season-weeks, so changing it changes how newly imported
    // rows are labelled.
    return Ajustes().Pais.isEmpty() ? PaisUsuario : Ajustes().Pais;
}

QString TFAcademia::SemanaActualAcademia()
{
    // The two settings are joined as they are stored, without padding: "82" and "07" give "82-07".
    return Ajustes().Temporada + QLatin1Char('-') + Ajustes().Semana;
}

void TFAcademia::MostrarBandera(QLabel* imagen, int indice)
{
    imagen->setPixmap(Imagenes().ImageListPaises.Imagen(indice));
}

bool TFAcademia::TablaNoLeida(const TIxoStringGrid& grid, QLatin1StringView ruta)
{
    return TFTablas::TablaNoLeida(grid, ruta);
}

bool TFAcademia::MemoNoLeido(QLatin1StringView ruta)
{
    QFile fichero(CarpetaPrograma + ruta);
    // Opening the file is just a test; the QFile closes it again when it goes out of scope. A file
    // that does not exist is not reported as unread, so the first save can create it.
    return fichero.exists() && !fichero.open(QIODevice::ReadOnly);
}

bool TFAcademia::GuardarMemoAcademia(const QStringList& memo, QLatin1StringView ruta)
{
    const QString archivo = CarpetaPrograma + ruta;
    // Checked before writing, since saving over a file whose text could not be read would lose
    // that text. Both failures tell the user and return false, so a caller need not show a message
    // of its own.
    if (MemoNoLeido(ruta)) {
        TFTablas::InformarGuardadoRechazado(archivo);
        return false;
    }
    if (!TFTablas::SalvarMemo(memo, archivo)) {
        TFTablas::InformarFalloCarga(archivo, QStringLiteral("The file could not be written."));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The form

TFAcademia::TFAcademia(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FAcademia"));
    auto* disposicion = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    LabelJuvenilesNombre = new QLabel(this);
    LabelJuvenilesTeamID = new QLabel(this);
    // The team name comes from the settings; plain text makes the label show characters such as
    // "<" as they are instead of reading them as markup.
    for (QLabel* l : {LabelJuvenilesNombre, LabelJuvenilesTeamID})
        l->setTextFormat(Qt::PlainText);
    QFont negrita = LabelJuvenilesNombre->font();
    negrita.setBold(true);
    LabelJuvenilesNombre->setFont(negrita);
    cabecera->addWidget(LabelJuvenilesNombre);
    cabecera->addSpacing(20);
    cabecera->addWidget(LabelJuvenilesTeamID);
    cabecera->addStretch(1);
    disposicion->addLayout(cabecera);
    AvisoTablas = AvisoTablasNoLeidas(this);
    disposicion->addWidget(AvisoTablas);
    disposicion->addWidget(AvisoSemanasEsperando(this));
    PageControlAcademia = new QTabWidget(this);
    disposicion->addWidget(PageControlAcademia, 1);
    TabSheetJugadores = new QWidget;
    TabSheetProximoPartido = new QWidget;
    TabSheetOjeadores = new QWidget;
    TabSheetEntrenamiento = new QWidget;
    // The tabs get their captions later from LeerIdioma, which addresses them by index 0 to 3, so
    // the order of these four calls must match the order there.
    PageControlAcademia->addTab(TabSheetJugadores, QString());
    PageControlAcademia->addTab(TabSheetProximoPartido, QString());
    PageControlAcademia->addTab(TabSheetOjeadores, QString());
    PageControlAcademia->addTab(TabSheetEntrenamiento, QString());
    // The order counts: the players page creates the tab widget that the details page fills, and
    // FormCreate writes into the controls of all five builders, so it has to come last.
    CrearPaginaJugadores();
    CrearPaginaDetalles();
    CrearPaginaProximoPartido();
    CrearPaginaOjeadores();
    CrearPaginaEntrenamiento();
    ConectarPintores();
    FormCreate();
}

TFAcademia::~TFAcademia()
{
    SoltarManejadores(this);
    // The global is cleared only if it still points at this form; if another form has taken its
    // place, that one stays reachable.
    if (FAcademia == this)
        FAcademia = nullptr;
}

void TFAcademia::CrearPaginaJugadores()
{
    auto* caja = new QVBoxLayout(TabSheetJugadores);
    auto* division = new QSplitter(Qt::Vertical, TabSheetJugadores);
    caja->addWidget(division);
    PageControlJugadores = new QTabWidget(division);
    PageControlDetallesJugadores = new QTabWidget(division);
    division->addWidget(PageControlJugadores);
    division->addWidget(PageControlDetallesJugadores);
    // Extra height is shared three to two between the lists and the details of the chosen player.
    division->setStretchFactor(0, 3);
    division->setStretchFactor(1, 2);

    TabSheetLimites = new QWidget;
    TabSheetJugadores1 = new QWidget;
    TabSheetJugadores2 = new QWidget;
    PageControlJugadores->addTab(TabSheetLimites, QString());
    PageControlJugadores->addTab(TabSheetJugadores1, QString());
    PageControlJugadores->addTab(TabSheetJugadores2, QString());

    // 46 columns are 18 of player data and 7 skills with 4 columns each, 18 + 7 * 4. FormCreate
    // and LeerIdioma count from column 18 in the same way.
    IxoStringGridAcademiaLimites = Grid(46, 2, 2, TabSheetLimites);
    auto* limites = new QVBoxLayout(TabSheetLimites);
    limites->addWidget(IxoStringGridAcademiaLimites, 1);
    // The totals, shown under the limits or the players list.
    LabelTotalJugadoresTitulo = new QLabel(this);
    LabelTotalJugadores = new QLabel(QStringLiteral("---"), this);
    LabelMediaEdadTitulo = new QLabel(this);
    LabelMediaEdad = new QLabel(QStringLiteral("---"), this);
    // The four labels start as children of the form and are moved into this panel by Fila. The
    // panel itself changes pages later, in PageControlJugadoresChange, so that both lists can show
    // the same totals.
    panelSuma_ = Fila(TabSheetLimites, {LabelTotalJugadoresTitulo, LabelTotalJugadores, LabelMediaEdadTitulo, LabelMediaEdad});
    limites->addWidget(panelSuma_);

    // 39 columns: the 19 positions take columns 18 to 36, followed by the next match in column 37
    // and a narrow last column.
    IxoStringGridAcademiaJugadores = Grid(39, 2, 2, TabSheetJugadores1);
    auto* jugadores = new QVBoxLayout(TabSheetJugadores1);
    jugadores->addWidget(IxoStringGridAcademiaJugadores, 1);
    GroupBoxMostrar2 = new QGroupBox(TabSheetJugadores1);
    auto* casillas = new QGridLayout(GroupBoxMostrar2);
    // Ten boxes to a row: position 12 lands in row 1, column 2. The index into the array is the
    // position number, which LeerIdioma uses to give box and column the same caption. One handler
    // serves them all and is not told which box was clicked.
    for (int p = 0; p < NumeroPosicionesJuveniles; ++p) {
        CheckBoxPosiciones[size_t(p)] = new QCheckBox(GroupBoxMostrar2);
        casillas->addWidget(CheckBoxPosiciones[size_t(p)], p / 10, p % 10);
        AlPulsarCasilla(CheckBoxPosiciones[size_t(p)], [this] { CheckBox20Click(); });
    }
    jugadores->addWidget(GroupBoxMostrar2);
    // Kept so that the totals panel can be appended to this page when it is shown.
    panelJugadores_ = jugadores;

    // 26 columns: the skills are in columns 16 to 23, with two more captioned columns after them.
    IxoStringGridAcademiaExJugadores = Grid(26, 2, 2, TabSheetJugadores2);
    (new QVBoxLayout(TabSheetJugadores2))->addWidget(IxoStringGridAcademiaExJugadores);

    // The three lists share their handlers. Each lambda captures its own list by value, which is
    // how the handler learns where the click happened and why the loop variable may go out of
    // scope.
    for (TIxoStringGridView* lista : {IxoStringGridAcademiaJugadores, IxoStringGridAcademiaLimites, IxoStringGridAcademiaExJugadores}) {
        lista->SetRowSelect(true);
        lista->OnClick = [this, lista] { IxoStringGridAcademiaJugadoresClick(lista); };
        lista->OnMouseUp = [this, lista](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            IxoStringGridAcademiaJugadoresMouseUp(lista, x, y);
        };
    }
    // Connected after the tabs were added, because QTabWidget already emits currentChanged when
    // its first tab is inserted, and at that point the panels the handler moves do not exist yet.
    connect(PageControlJugadores, &QTabWidget::currentChanged, this, [this] { EjecutarManejador([this] { PageControlJugadoresChange(); }); });
}

void TFAcademia::CrearPaginaDetalles()
{
    TabSheetDatosPersonales = new QWidget;
    TabSheetComentarios = new QWidget;
    TabSheetRendimiento = new QWidget;
    TabSheetLimite = new QWidget;
    TabSheetEntreno = new QWidget;
    for (QWidget* p : {TabSheetDatosPersonales, TabSheetComentarios, TabSheetRendimiento, TabSheetLimite, TabSheetEntreno})
        PageControlDetallesJugadores->addTab(p, QString());

    // Personal data
    {
        auto* formulario = new QGridLayout(TabSheetDatosPersonales);
        EditNumero = Edit(TabSheetDatosPersonales, true, 3);
        EditNombre = Edit(TabSheetDatosPersonales, true);
        ComboBoxNacionalidad = Combo(TabSheetDatosPersonales);
        ComboBoxNacionalidad->setEnabled(false);
        ImageNacionalidad = new QLabel(TabSheetDatosPersonales);
        ImageNacionalidad->setFixedSize(22, 14);
        EditPlayerID = Edit(TabSheetDatosPersonales, true);
        EditCumpleanos = Edit(TabSheetDatosPersonales, true);
        EditEdad = Edit(TabSheetDatosPersonales, true);
        EditNacimiento = Edit(TabSheetDatosPersonales, true);
        // A season-week: "SS-WW", "SSS-WW" from season 100 on.
        EditPromocion = Edit(TabSheetDatosPersonales, false, 6);
        SpeedButtonDate = BotonTemporadaSemana(TabSheetDatosPersonales);
        ComboBoxEspecialidad = Combo(TabSheetDatosPersonales);
        // Items "0" to "13", each drawn as its face picture alone.
        ComboBoxIconosCaras = Combo(TabSheetDatosPersonales, false);
        // The items have no text, so an item's index is what identifies its face. The number is
        // stored only as accessible text, which lets a screen reader tell the pictures apart.
        for (int i = 0; i < 14; ++i) {
            const TImageList& caras = Imagenes().ImageListIconosCaras;
            // When the image list holds fewer than 14 pictures the item gets an empty one, so the
            // list keeps its length and the later indexes stay right.
            ComboBoxIconosCaras->addItem(QIcon(i < caras.Count() ? caras.Imagen(i) : QPixmap()), QString());
            ComboBoxIconosCaras->setItemData(i, QString::number(i), Qt::AccessibleTextRole);
        }
        ComboBoxIconosCaras->setItemDelegate(new DelegadoCaras(this, ComboBoxIconosCaras));
        BitBtnActualizar = new QPushButton(TabSheetDatosPersonales);
        BitBtnActualizar->setEnabled(false);
        // The labels have no parent yet; the grid layout gives them one when they are added below.
        // Their order is that of the array of controls and of the caption table in LeerIdioma.
        etiquetasDatos_ = {new QLabel, new QLabel, new QLabel, new QLabel, new QLabel, new QLabel, new QLabel, new QLabel, new QLabel, new QLabel};
        QWidget* controles[] = {EditNumero,     EditNombre,     Fila(TabSheetDatosPersonales, {ComboBoxNacionalidad, ImageNacionalidad}),
                                EditPlayerID,   EditCumpleanos, EditEdad,
                                EditNacimiento, Fila(TabSheetDatosPersonales, {EditPromocion, SpeedButtonDate}), ComboBoxEspecialidad,
                                ComboBoxIconosCaras};
        // Two blocks of five rows, each with a label column and a control column. Entry 7, the
        // promotion, goes to row 7 % 5 = 2, with its label in column (7 / 5) * 2 = 2 and its
        // control in column 3.
        for (int i = 0; i < 10; ++i) {
            formulario->addWidget(etiquetasDatos_[size_t(i)], i % 5, (i / 5) * 2);
            formulario->addWidget(controles[i], i % 5, (i / 5) * 2 + 1);
        }
        // The button sits alone in a row so that the row can be turned off when the players file
        // was not read. The button itself may be enabled again while the user types, but it stays
        // unusable inside a disabled parent.
        formulario->addWidget(Fila(TabSheetDatosPersonales, {BitBtnActualizar}), 5, 3);
        formulario->setColumnStretch(1, 1);
        formulario->setColumnStretch(3, 1);
        for (QLineEdit* e : {EditNombre, EditPlayerID, EditCumpleanos, EditEdad, EditNumero, EditPromocion})
            AlCambiarEdit(e, [this] { EditNombreChange(); });
        AlCambiarCombo(ComboBoxEspecialidad, [this] { ComboBoxEntrenamiento1Change(ComboBoxEspecialidad); });
        AlPulsar(BitBtnActualizar, [this] { BitBtnActualizarClick(); });
        AlPulsar(SpeedButtonDate, [this] { SpeedButtonDateClick(); });
    }
    // Comments
    {
        auto* caja = new QGridLayout(TabSheetComentarios);
        EditComentariosNombre = Edit(TabSheetComentarios, true);
        EditComentariosPlayerID = Edit(TabSheetComentarios, true);
        MemoComentarios = new QPlainTextEdit(TabSheetComentarios);
        MemoComentarios2 = new QPlainTextEdit(TabSheetComentarios);
        BitBtnComentariosActualizar = new QPushButton(TabSheetComentarios);
        BitBtnComentariosActualizar->setEnabled(false);
        etiquetaInicial_ = new QLabel(TabSheetComentarios);
        etiquetaEntreno_ = new QLabel(TabSheetComentarios);
        caja->addWidget(Fila(TabSheetComentarios, {EditComentariosNombre, EditComentariosPlayerID, BitBtnComentariosActualizar}), 0, 0, 1, 2);
        caja->addWidget(etiquetaInicial_, 1, 0);
        caja->addWidget(etiquetaEntreno_, 1, 1);
        caja->addWidget(MemoComentarios, 2, 0);
        caja->addWidget(MemoComentarios2, 2, 1);
        // The id fields of the comments, output and limit pages all lead to the same handler. They
        // are read-only, so their text changes through code and not through typing.
        AlCambiarEdit(EditComentariosPlayerID, [this] { EditComentariosPlayerIDChange(); });
        AlPulsar(BitBtnComentariosActualizar, [this] { BitBtnComentariosActualizarClick(); });
    }
    // Output
    {
        auto* caja = new QVBoxLayout(TabSheetRendimiento);
        EditRendimientoNombre = Edit(TabSheetRendimiento, true);
        EditRendimientoPlayerID = Edit(TabSheetRendimiento, true);
        IxoStringGridJuvenilesRendimiento = Grid(7, 2, 0, TabSheetRendimiento);
        // Columns 3 and 6 get width 0: they remain part of the grid and can hold values for the
        // code, but take no room on screen.
        const int anchos[] = {45, 75, 260, 0, 40, 110, 0};
        for (int c = 0; c < 7; ++c)
            IxoStringGridJuvenilesRendimiento->SetColWidths(c, anchos[c]);
        caja->addWidget(Fila(TabSheetRendimiento, {EditRendimientoNombre, EditRendimientoPlayerID}));
        caja->addWidget(IxoStringGridJuvenilesRendimiento, 1);
        AlCambiarEdit(EditRendimientoPlayerID, [this] { EditComentariosPlayerIDChange(); });
    }
    // Limit
    {
        auto* caja = new QGridLayout(TabSheetLimite);
        EditLimiteNombre = Edit(TabSheetLimite, true);
        EditLimitePlayerID = Edit(TabSheetLimite, true);
        BitBtnLimActualizar = new QPushButton(TabSheetLimite);
        caja->addWidget(Fila(TabSheetLimite, {EditLimiteNombre, EditLimitePlayerID, BitBtnLimActualizar}), 0, 0, 1, 4);
        for (int h = 0; h < NumeroHabilidades; ++h) {
            auto* grupo = new QGroupBox(TabSheetLimite);
            auto* filas = new QFormLayout(grupo);
            ComboBoxLimAct[size_t(h)] = Combo(grupo);
            ComboBoxLimMax[size_t(h)] = Combo(grupo);
            ComboBoxLimSit[size_t(h)] = Combo(grupo);
            // The two levels are shown but cannot be chosen by hand; of the three lists of a skill
            // only the situation is left open.
            ComboBoxLimAct[size_t(h)]->setEnabled(false);
            ComboBoxLimMax[size_t(h)]->setEnabled(false);
            // Three labels are appended for each skill, so those of skill h are at 3h, 3h + 1 and
            // 3h + 2: for skill 2 they are 6, 7 and 8. LeerIdioma relies on this when it sets the
            // captions.
            etiquetasLimite_.push_back(new QLabel(grupo));
            etiquetasLimite_.push_back(new QLabel(grupo));
            etiquetasLimite_.push_back(new QLabel(grupo));
            filas->addRow(etiquetasLimite_[etiquetasLimite_.size() - 3], ComboBoxLimAct[size_t(h)]);
            filas->addRow(etiquetasLimite_[etiquetasLimite_.size() - 2], ComboBoxLimMax[size_t(h)]);
            filas->addRow(etiquetasLimite_[etiquetasLimite_.size() - 1], ComboBoxLimSit[size_t(h)]);
            GroupBoxLimites[size_t(h)] = grupo;
            // Four groups to a row below the heading row: skill 5 goes to row 1 + 5 / 4 = 2,
            // column 5 % 4 = 1.
            caja->addWidget(grupo, 1 + h / 4, h % 4);
            for (QComboBox* c : {ComboBoxLimAct[size_t(h)], ComboBoxLimMax[size_t(h)], ComboBoxLimSit[size_t(h)]})
                AlCambiarCombo(c, [this, c] { ComboBoxEntrenamiento1Change(c); });
        }
        AlCambiarEdit(EditLimitePlayerID, [this] { EditComentariosPlayerIDChange(); });
        AlPulsar(BitBtnLimActualizar, [this] { BitBtnLimActualizarClick(); });
    }
    // Training counts
    {
        IxoStringGridJuvenilesEntrenoDetalles = Grid(19, 3, 2, TabSheetEntreno);
        (new QVBoxLayout(TabSheetEntreno))->addWidget(IxoStringGridJuvenilesEntrenoDetalles);
    }
}

void TFAcademia::CrearPaginaProximoPartido()
{
    auto* caja = new QHBoxLayout(TabSheetProximoPartido);
    IxoStringGridProximoPartido = Grid(5, 2, 0, TabSheetProximoPartido);
    IxoStringGridProximoPartido->setEnabled(false);
    const int anchos[] = {63, 210, 151, 68, 69};
    for (int c = 0; c < 5; ++c)
        IxoStringGridProximoPartido->SetColWidths(c, anchos[c]);
    caja->addWidget(IxoStringGridProximoPartido, 1);
    auto* derecha = new QVBoxLayout;
    caja->addLayout(derecha, 1);
    PanelCabecera = new QWidget(TabSheetProximoPartido);
    auto* cabecera = new QVBoxLayout(PanelCabecera);
    LabelPartido = new QLabel(PanelCabecera);
    LabelMatchID = new QLabel(PanelCabecera);
    LabelEstadio = new QLabel(PanelCabecera);
    LabelFecha = new QLabel(PanelCabecera);
    LabelEquipos = new QLabel(PanelCabecera);
    LabelEquiposID = new QLabel(PanelCabecera);
    for (QLabel* l : {LabelPartido, LabelMatchID, LabelEstadio, LabelFecha, LabelEquipos, LabelEquiposID}) {
        l->setTextFormat(Qt::PlainText);
        cabecera->addWidget(l);
    }
    // Both this heading and the pitch start hidden, so that no empty match is shown before there
    // is one to show.
    PanelCabecera->setVisible(false);
    derecha->addWidget(PanelCabecera);

    // The pitch: rows from the keeper up to the forwards, the right side of
    // the team on the left of the drawing as the game shows it.
    PanelAlineacion = new QWidget;
    // Without this Qt would not paint the palette's window colour for a plain child widget, and
    // the pitch would keep the colour of its surroundings.
    PanelAlineacion->setAutoFillBackground(true);
    QPalette verde = PanelAlineacion->palette();
    verde.setColor(QPalette::Window, QColor(0x3c, 0x8d, 0x3c));
    PanelAlineacion->setPalette(verde);
    auto* campo = new QGridLayout(PanelAlineacion);
    const struct {
        int rol;
        int fila;
        int columna;
    } puestos[] = {{111, 0, 1}, {112, 0, 2}, {113, 0, 3}, {106, 1, 0}, {107, 1, 1}, {108, 1, 2}, {109, 1, 3}, {110, 1, 4},
                   {101, 2, 0}, {102, 2, 1}, {103, 2, 2}, {104, 2, 3}, {105, 2, 4}, {100, 3, 2}};
    // The role number becomes the key under which the labels can be found again; row and column
    // matter just here. Role 105, for example, is drawn in row 2, column 4, and the keeper, 100,
    // alone in row 3, column 2.
    for (const auto& p : puestos) {
        auto* sitio = new QWidget(PanelAlineacion);
        auto* v = new QVBoxLayout(sitio);
        TPuestoCampo puesto;
        puesto.posicion = new QLabel(sitio);
        puesto.nombre = new QLabel(sitio);
        puesto.nombre->setAutoFillBackground(true);
        // The keeper gets no behaviour label. The loop below tests for a null pointer for that
        // reason, and other code that walks PuestosCampo has to do the same.
        if (p.rol != 100)
            puesto.comportamiento = new QLabel(sitio);
        for (QLabel* l : {puesto.posicion, puesto.nombre, puesto.comportamiento})
            if (l) {
                l->setTextFormat(Qt::PlainText);
                l->setAlignment(Qt::AlignCenter);
                v->addWidget(l);
            }
        // The map stores a copy of the struct, so it must be inserted after its pointers are set.
        // The labels themselves are owned by their widgets, not by the map.
        PuestosCampo.insert(p.rol, puesto);
        campo->addWidget(sitio, p.fila, p.columna);
    }
    // The substitutes, the set pieces taker and the captain, under the pitch.
    auto* fuera = new QWidget(PanelAlineacion);
    auto* filaFuera = new QGridLayout(fuera);
    // These share the map with the pitch, so their keys must not collide with roles 100 to 113.
    // They have no behaviour label either. LeerIdioma derives the substitutes' captions from the
    // key, so 114 becomes number 1.
    const int otros[] = {114, 115, 116, 117, 118, 17, 18};
    for (int i = 0; i < 7; ++i) {
        TPuestoCampo puesto;
        puesto.posicion = new QLabel(fuera);
        puesto.nombre = new QLabel(fuera);
        for (QLabel* l : {puesto.posicion, puesto.nombre})
            l->setTextFormat(Qt::PlainText);
        filaFuera->addWidget(puesto.posicion, 0, i);
        filaFuera->addWidget(puesto.nombre, 1, i);
        PuestosCampo.insert(otros[i], puesto);
    }
    campo->addWidget(fuera, 4, 0, 1, 5);
    LabelFormacion = new QLabel(PanelAlineacion);
    campo->addWidget(LabelFormacion, 5, 0, 1, 5, Qt::AlignCenter);
    derecha->addWidget(AreaDibujo(PanelAlineacion, QSize(560, 420), TabSheetProximoPartido), 1);
    PanelAlineacion->setVisible(false);
}

void TFAcademia::CrearPaginaOjeadores()
{
    QWidget* p = TabSheetOjeadores;
    auto* caja = new QGridLayout(p);
    IxoStringGridAcademiaOjeadores = Grid(7, 2, 0, p);
    const int anchosO[] = {120, 66, 31, 93, 0, 26, 86};
    for (int c = 0; c < 7; ++c)
        IxoStringGridAcademiaOjeadores->SetColWidths(c, anchosO[c]);
    IxoStringGridAcademiaOjeadores->SetRowSelect(true);
    caja->addWidget(IxoStringGridAcademiaOjeadores, 0, 0);

    // The scout editor.
    auto* editor = new QGroupBox(p);
    auto* filas = new QFormLayout(editor);
    EditNombreOjeador = Edit(editor);
    EditLlamadaOjeador = Edit(editor, false, 10);
    EditEdadOjeador = Edit(editor, false, 2);
    ComboBoxPosicionOjeador = Combo(editor);
    ComboBoxPaisOjeador = Combo(editor);
    ImagePaisOjeador = new QLabel(editor);
    ImagePaisOjeador->setFixedSize(22, 14);
    EditRegionOjeador = Edit(editor, false, 30);
    BitBtnAnadirOjeador = new QPushButton(editor);
    BitBtnActualizarOjeador = new QPushButton(editor);
    BitBtnBorrarOjeador = new QPushButton(editor);
    for (QPushButton* b : {BitBtnAnadirOjeador, BitBtnActualizarOjeador, BitBtnBorrarOjeador})
        b->setEnabled(false);
    // Six labels in the order of the scout captions in LeerIdioma, which are set by index; a field
    // inserted in the middle has to be inserted there as well.
    for (int i = 0; i < 6; ++i)
        etiquetasOjeador_.push_back(new QLabel(editor));
    filas->addRow(etiquetasOjeador_[0], EditNombreOjeador);
    filas->addRow(etiquetasOjeador_[1], EditLlamadaOjeador);
    filas->addRow(etiquetasOjeador_[2], EditEdadOjeador);
    filas->addRow(etiquetasOjeador_[3], ComboBoxPosicionOjeador);
    filas->addRow(etiquetasOjeador_[4], Fila(editor, {ComboBoxPaisOjeador, ImagePaisOjeador}));
    filas->addRow(etiquetasOjeador_[5], EditRegionOjeador);
    // The three buttons share one row because all of them change the scouts file.
    // MostrarTablasNoLeidas reaches the row through the parent of the add button and turns off all
    // three at once.
    filas->addRow(Fila(editor, {BitBtnAnadirOjeador, BitBtnActualizarOjeador, BitBtnBorrarOjeador}));
    caja->addWidget(editor, 0, 1);

    // The scout's offers.
    PageControlOjeadores = new QTabWidget(p);
    TabSheetOjeadoresOfertas = new QWidget;
    PageControlOjeadores->addTab(TabSheetOjeadoresOfertas, QString());
    auto* ofertas = new QGridLayout(TabSheetOjeadoresOfertas);
    EditOjeadoresOfertaNombre = Edit(TabSheetOjeadoresOfertas, true);
    IxoStringGridOjeadoresOfertas = Grid(9, 2, 0, TabSheetOjeadoresOfertas);
    const int anchosF[] = {44, 95, 0, 26, 91, 33, 31, 85, 134};
    for (int c = 0; c < 9; ++c)
        IxoStringGridOjeadoresOfertas->SetColWidths(c, anchosF[c]);
    IxoStringGridOjeadoresOfertas->SetRowSelect(true);
    MemoOjeadoresOferta = new QPlainTextEdit(TabSheetOjeadoresOfertas);
    MemoOjeadoresOferta->setReadOnly(true);
    ofertas->addWidget(EditOjeadoresOfertaNombre, 0, 0);
    ofertas->addWidget(IxoStringGridOjeadoresOfertas, 1, 0);
    ofertas->addWidget(MemoOjeadoresOferta, 2, 0);

    // The add-offer panel.
    auto* anadir = new QGroupBox(TabSheetOjeadoresOfertas);
    auto* fa = new QFormLayout(anadir);
    ComboBoxOjeadoresOfertaAnadir = Combo(anadir);
    EditOjeadoresOfertaPromocion = Edit(anadir, false, 6); // "SSS-WW" from season 100 on
    SpeedButton1 = BotonTemporadaSemana(anadir);
    AlPulsar(SpeedButton1, [this] { SpeedButton1Click(); });
    ComboBoxOjeadoresOfertaPosicionAnadir = Combo(anadir);
    ComboBoxOjeadoresOfertaPaisAnadir = Combo(anadir);
    ImageOjeadoresOfertaAnadir = new QLabel(anadir);
    ImageOjeadoresOfertaAnadir->setFixedSize(22, 14);
    EditOjeadoresOfertaRegionAnadir = Edit(anadir, false, 30);
    MemoOjeadoresOfertaAnadir = new QPlainTextEdit(anadir);
    ComboBoxOjeadoresOfertaAnadir1 = Combo(anadir);
    ComboBoxOjeadoresOfertaAnadir2 = Combo(anadir);
    // The choices are the same for both numbers, which read together as "1 of 3" with a label
    // between them.
    for (QComboBox* c : {ComboBoxOjeadoresOfertaAnadir1, ComboBoxOjeadoresOfertaAnadir2})
        c->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ComboBoxOjeadoresOfertaPromocionAnadir = Combo(anadir);
    EditOjeadoresOfertaNombreAnadir = Edit(anadir);
    Label79 = new QLabel(anadir);
    BitBtnOjeadoresOfertaAnadir = new QPushButton(anadir);
    BitBtnOjeadoresOfertaBorrar = new QPushButton(TabSheetOjeadoresOfertas);
    BitBtnOjeadoresOfertaBorrar->setEnabled(false);
    // Eight labels for seven rows: number 6 is not a row's caption but the word between the two
    // number lists. Later indexes are shifted by it, so the promoted question uses label 7.
    for (int i = 0; i < 8; ++i)
        etiquetasOferta_.push_back(new QLabel(anadir));
    fa->addRow(etiquetasOferta_[0], ComboBoxOjeadoresOfertaAnadir);
    fa->addRow(etiquetasOferta_[1], Fila(anadir, {EditOjeadoresOfertaPromocion, SpeedButton1}));
    fa->addRow(etiquetasOferta_[2], ComboBoxOjeadoresOfertaPosicionAnadir);
    fa->addRow(etiquetasOferta_[3], Fila(anadir, {ComboBoxOjeadoresOfertaPaisAnadir, ImageOjeadoresOfertaAnadir}));
    fa->addRow(etiquetasOferta_[4], EditOjeadoresOfertaRegionAnadir);
    fa->addRow(etiquetasOferta_[5], Fila(anadir, {ComboBoxOjeadoresOfertaAnadir1, etiquetasOferta_[6], ComboBoxOjeadoresOfertaAnadir2}));
    fa->addRow(etiquetasOferta_[7], ComboBoxOjeadoresOfertaPromocionAnadir);
    fa->addRow(Label79, EditOjeadoresOfertaNombreAnadir);
    fa->addRow(MemoOjeadoresOfertaAnadir);
    // Alone in a row for the same reason as the update button of the personal data. The delete
    // button below gets its own row too, and both are turned off when the offers file cannot be
    // read.
    fa->addRow(Fila(anadir, {BitBtnOjeadoresOfertaAnadir}));
    ofertas->addWidget(anadir, 0, 1, 3, 1);
    ofertas->addWidget(Fila(TabSheetOjeadoresOfertas, {BitBtnOjeadoresOfertaBorrar}), 3, 0);
    caja->addWidget(PageControlOjeadores, 1, 0, 1, 2);
    caja->setRowStretch(1, 1);

    IxoStringGridAcademiaOjeadores->OnClick = [this] { IxoStringGridAcademiaOjeadoresClick(); };
    IxoStringGridAcademiaOjeadores->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGridAcademiaOjeadoresMouseUp(x, y);
    };
    IxoStringGridOjeadoresOfertas->OnClick = [this] { IxoStringGridOjeadoresOfertasClick(); };
    for (QLineEdit* e : {EditNombreOjeador, EditLlamadaOjeador, EditEdadOjeador, EditRegionOjeador})
        AlCambiarEdit(e, [this] { EditNombreOjeadorChange(); });
    for (QLineEdit* e : {EditEdadOjeador}) {
        // Two filters work together: this one judges single key presses, while the connection
        // below cleans text that arrives in one piece.
        AlTeclear(e, &TFAcademia::EditPlayerIDKeyPress);
        // textEdited is sent for changes by the user but not for setText, so writing the cleaned
        // text back does not call this lambda again.
        connect(e, &QLineEdit::textEdited, this, [e](const QString& texto) {
            // Only digits, also in a pasted text.
            QString limpio;
            for (QChar c : texto)
                if (EsDigitoAscii(c))
                    limpio += c;
            // A pasted "1a7" becomes "17". Text that is already clean is not set again, which
            // would needlessly move the cursor to the end.
            if (limpio != texto)
                e->setText(limpio);
        });
    }
    AlCambiarCombo(ComboBoxPaisOjeador, [this] { ComboBoxPaisOjeadorChange(); });
    AlCambiarCombo(ComboBoxOjeadoresOfertaPaisAnadir, [this] { ComboBoxOjeadoresOfertaPaisAnadirChange(); });
    AlCambiarCombo(ComboBoxOjeadoresOfertaPromocionAnadir, [this] { ComboBoxOjeadoresOfertaPromocionAnadirChange(); });
    // These lists are held to their own items by the shared handler. The list of scouts is among
    // them because choosing a scout there also fills in the other fields of the offer.
    for (QComboBox* c : {ComboBoxPosicionOjeador, ComboBoxOjeadoresOfertaAnadir, ComboBoxOjeadoresOfertaPosicionAnadir,
                         ComboBoxOjeadoresOfertaAnadir1, ComboBoxOjeadoresOfertaAnadir2})
        AlCambiarCombo(c, [this, c] { ComboBoxOjeadoresOfertaAnadirChange(c); });
    AlPulsar(BitBtnAnadirOjeador, [this] { BitBtnAnadirOjeadorClick(); });
    AlPulsar(BitBtnActualizarOjeador, [this] { BitBtnActualizarOjeadorClick(); });
    AlPulsar(BitBtnBorrarOjeador, [this] { BitBtnBorrarOjeadorClick(); });
    AlPulsar(BitBtnOjeadoresOfertaAnadir, [this] { BitBtnOjeadoresOfertaAnadirClick(); });
    AlPulsar(BitBtnOjeadoresOfertaBorrar, [this] { BitBtnOjeadoresOfertaBorrarClick(); });
}

void TFAcademia::CrearPaginaEntrenamiento()
{
    QWidget* p = TabSheetEntrenamiento;
    auto* caja = new QGridLayout(p);
    IxoStringGridEntrenador = Grid(4, 2, 0, p);
    const int anchos[] = {46, 83, 78, 109};
    for (int c = 0; c < 4; ++c)
        IxoStringGridEntrenador->SetColWidths(c, anchos[c]);
    IxoStringGridEntrenador->SetRowSelect(true);
    caja->addWidget(IxoStringGridEntrenador, 0, 0);

    auto* editor = new QGroupBox(p);
    auto* fe = new QFormLayout(editor);
    EditEntrenador = Edit(editor);
    ComboBoxEntrenamiento1 = Combo(editor);
    ComboBoxEntrenamiento2 = Combo(editor);
    BitBtnEntrenadorActualizar = new QPushButton(editor);
    // The order is trainer, primary and secondary, as LeerIdioma expects.
    for (int i = 0; i < 3; ++i)
        etiquetasEntrenador_.push_back(new QLabel(editor));
    fe->addRow(etiquetasEntrenador_[0], EditEntrenador);
    fe->addRow(etiquetasEntrenador_[1], ComboBoxEntrenamiento1);
    fe->addRow(etiquetasEntrenador_[2], ComboBoxEntrenamiento2);
    fe->addRow(BitBtnEntrenadorActualizar);
    caja->addWidget(editor, 0, 1);

    auto* comentarios = new QGroupBox(p);
    auto* fc = new QVBoxLayout(comentarios);
    EditEntrenamientoSemana = Edit(comentarios, true);
    // Read-only and disabled as well, so the week can neither be changed nor receive the focus;
    // code sets it, and its change handler is connected at the end of this method.
    EditEntrenamientoSemana->setEnabled(false);
    EditEntrenamientoFecha = Edit(comentarios, false, 10);
    CheckBoxEntrenamiento = new QCheckBox(comentarios);
    CheckBoxEntrenamiento->setChecked(true);
    BitBtnEntrenamientoComentariosActualizar = new QPushButton(comentarios);
    BitBtnEntrenamientoComentariosActualizar->setEnabled(false);
    MemoEntrenamientoComments = new QPlainTextEdit(comentarios);
    fc->addWidget(Fila(comentarios, {EditEntrenamientoSemana, EditEntrenamientoFecha, CheckBoxEntrenamiento,
                                     BitBtnEntrenamientoComentariosActualizar}));
    fc->addWidget(MemoEntrenamientoComments, 1);
    caja->addWidget(comentarios, 0, 2);

    PageControlJuvenilesEntrenamiento = new QTabWidget(p);
    TabSheetEntrenamientoActual = new QWidget;
    PageControlJuvenilesEntrenamiento->addTab(TabSheetEntrenamientoActual, QString());
    auto* actual = new QGridLayout(TabSheetEntrenamientoActual);
    // 19 columns: player data up to column 5, the twelve training types in columns 6 to 17 and the
    // individual training in column 18.
    IxoStringGridJuvenilesEntrenamiento = Grid(19, 2, 2, TabSheetEntrenamientoActual);
    IxoStringGridJuvenilesEntrenamiento->SetColWidths(2, 0);
    actual->addWidget(IxoStringGridJuvenilesEntrenamiento, 0, 0, 1, 2);
    auto* detalles = new QWidget(TabSheetEntrenamientoActual);
    auto* fd = new QGridLayout(detalles);
    EditJuvenilesEntrenamiento = Edit(detalles, true);
    EditJuvenilesValoracionEntrenamiento = Edit(detalles, true);
    fd->addWidget(EditJuvenilesEntrenamiento, 0, 0, 1, 2);
    fd->addWidget(EditJuvenilesValoracionEntrenamiento, 0, 2);
    GroupBoxEntrenamiento1 = new QGroupBox(detalles);
    GroupBoxEntrenamiento2 = new QGroupBox(detalles);
    // One array serves both trainings: fields 0 to 3 belong to the primary one and 4 to 7 to the
    // secondary one. The parent chosen here must agree with the layout that takes the field below.
    for (int k = 0; k < 8; ++k) {
        EditJuvenilesEntrenamientoPos[size_t(k)] = Edit(k < 4 ? GroupBoxEntrenamiento1 : GroupBoxEntrenamiento2, true);
        EditJuvenilesEntrenamientoPos[size_t(k)]->setMaximumWidth(50);
    }
    for (int g = 0; g < 2; ++g) {
        auto* rejilla = new QGridLayout(g == 0 ? GroupBoxEntrenamiento1 : GroupBoxEntrenamiento2);
        // Each group shows its four fields two by two. For the second group and k = 2 this places
        // field 1 * 4 + 2 = 6 in row 1, column 0.
        for (int k = 0; k < 4; ++k)
            rejilla->addWidget(EditJuvenilesEntrenamientoPos[size_t(g * 4 + k)], k / 2, k % 2);
    }
    fd->addWidget(GroupBoxEntrenamiento1, 1, 0);
    fd->addWidget(GroupBoxEntrenamiento2, 1, 1);
    actual->addWidget(detalles, 1, 0);

    auto* pesos = new QGroupBox(TabSheetEntrenamientoActual);
    auto* fp = new QFormLayout(pesos);
    // The three weights have the same range, 0 to 10, so they are made by one function and cannot
    // drift apart.
    const auto barra = [pesos] {
        auto* b = new QSlider(Qt::Horizontal, pesos);
        b->setRange(0, 10);
        return b;
    };
    TrackBarJuvenilesTipoPartido2 = barra();
    TrackBarJuvenilesTipoEntreno2 = barra();
    TrackBarJuvenilesTipoPosicion2 = barra();
    LabelJuvenilesTipoPartido2 = new QLabel(QStringLiteral("0"), pesos);
    Label89 = new QLabel(QStringLiteral("0"), pesos);
    Label93 = new QLabel(QStringLiteral("0"), pesos);
    for (int i = 0; i < 3; ++i)
        etiquetasPesos_.push_back(new QLabel(pesos));
    fp->addRow(etiquetasPesos_[0], Fila(pesos, {TrackBarJuvenilesTipoPartido2, LabelJuvenilesTipoPartido2}));
    fp->addRow(etiquetasPesos_[1], Fila(pesos, {TrackBarJuvenilesTipoEntreno2, Label89}));
    fp->addRow(etiquetasPesos_[2], Fila(pesos, {TrackBarJuvenilesTipoPosicion2, Label93}));
    BitBtnRestaurar = new QPushButton(pesos);
    fp->addRow(BitBtnRestaurar);
    actual->addWidget(pesos, 1, 1);
    actual->setRowStretch(0, 1);
    caja->addWidget(PageControlJuvenilesEntrenamiento, 1, 0, 1, 3);
    caja->setRowStretch(1, 2);

    IxoStringGridEntrenador->OnClick = [this] { IxoStringGridEntrenadorClick(); };
    IxoStringGridJuvenilesEntrenamiento->OnClick = [this] { IxoStringGridJuvenilesEntrenamientoClick(); };
    IxoStringGridJuvenilesEntrenamiento->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGridJuvenilesEntrenamientoMouseUp(x, y);
    };
    AlCambiarEdit(EditEntrenamientoSemana, [this] { EditEntrenamientoSemanaChange(); });
    AlPulsar(BitBtnEntrenamientoComentariosActualizar, [this] { BitBtnEntrenamientoComentariosActualizarClick(); });
    AlPulsar(BitBtnEntrenadorActualizar, [this] { BitBtnEntrenadorActualizarClick(); });
    AlPulsar(BitBtnRestaurar, [this] { BitBtnRestaurarClick(); });
    for (QComboBox* c : {ComboBoxEntrenamiento1, ComboBoxEntrenamiento2})
        AlCambiarCombo(c, [this, c] { ComboBoxEntrenamiento1Change(c); });
    // Each slider is paired with the label that shows its value, so one handler can serve all
    // three without finding out which one moved.
    const std::pair<QSlider*, QLabel*> barras[] = {{TrackBarJuvenilesTipoPartido2, LabelJuvenilesTipoPartido2},
                                                   {TrackBarJuvenilesTipoEntreno2, Label89},
                                                   {TrackBarJuvenilesTipoPosicion2, Label93}};
    // The names of a structured binding cannot be captured directly in C++17, so they are copied
    // into variables of the lambda. What is copied are pointers, which stay valid after this local
    // array is gone.
    for (const auto& [b, l] : barras)
        connect(b, &QSlider::valueChanged, this, [this, b = b, l = l] { EjecutarManejador([this, b, l] { TrackBarChange(b, l); }); });
}

void TFAcademia::FormCreate()
{
    // A failure in any step ends the loading at that point and is reported once; steps after it
    // are skipped. The notice about unread tables and the choice of the first tabs stand outside
    // the block and run in either case.
    try {
        // Country lists, sorted by name.
        QStringList paises;
        // Numbers in the range that have no name are left out, so the lists show no blank entries.
        for (quint16 i = 1; i <= 166; ++i)
            if (!NombrePais(i).isEmpty())
                paises << NombrePais(i);
        // After sorting, a list index says nothing about the country's number. Code that has a
        // number must go through NombrePais and findText, as the offer panel does.
        paises.sort();
        for (QComboBox* c : {ComboBoxNacionalidad, ComboBoxPaisOjeador, ComboBoxOjeadoresOfertaPaisAnadir})
            c->addItems(paises);
        ComboBoxNacionalidad->setCurrentIndex(ComboBoxNacionalidad->findText(PaisAcademia()));
        // Has to run before the tables are loaded and the choices are cleared: it empties and
        // refills several lists, which would undo a choice made earlier.
        LeerIdioma();
        // The scout's and the offer's lists open with nothing chosen, so
        // that "complete all data" catches a list left unchosen.
        for (QComboBox* c : {ComboBoxPosicionOjeador, ComboBoxPaisOjeador, ComboBoxOjeadoresOfertaPosicionAnadir,
                             ComboBoxOjeadoresOfertaPaisAnadir, ComboBoxOjeadoresOfertaAnadir1, ComboBoxOjeadoresOfertaAnadir2,
                             ComboBoxOjeadoresOfertaPromocionAnadir}) {
            // Needed for the country lists in particular, because a QComboBox selects its first
            // item when items are added to it while empty.
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        // Columns of the players and limits lists.
        for (TIxoStringGridView* lista : {IxoStringGridAcademiaJugadores, IxoStringGridAcademiaLimites}) {
            // The first 18 columns have the same meaning in both lists, so they are set together;
            // the differences follow after the loop, and the later call wins for column 12 of the
            // limits list.
            lista->SetColWidths(0, 20);
            lista->SetColWidths(1, 120);
            for (int c : {2, 16})
                lista->SetColWidths(c, 0);
            lista->SetColWidths(3, 24);
            lista->SetColWidths(4, 80);
            lista->SetColWidths(6, 50);
            lista->SetColWidths(7, 0);
            lista->SetColWidths(8, 22);
            lista->SetColWidths(10, 40);
            lista->SetColWidths(12, 30);
            lista->SetColWidths(14, 30);
            lista->SetColWidths(15, 55);
            lista->SetColWidths(17, 20);
        }
        IxoStringGridAcademiaJugadores->SetColWidths(37, 70);
        IxoStringGridAcademiaJugadores->SetColWidths(38, 12);
        for (int c : {5, 9, 11, 12})
            IxoStringGridAcademiaLimites->SetColWidths(c, 0);
        // Each skill has four columns, the first of which is hidden: for the first skill column 18
        // gets width 0 and columns 19 to 21 get 23. Its caption therefore stands in column 19.
        for (int c = 18; c < 46; ++c)
            IxoStringGridAcademiaLimites->SetColWidths(c, (c - 18) % 4 == 0 ? 0 : 23);
        for (int c : {2, 5, 6, 7, 9})
            IxoStringGridAcademiaExJugadores->SetColWidths(c, 0);
        for (int c = 16; c < 24; ++c)
            IxoStringGridAcademiaExJugadores->SetColWidths(c, 23);
        IxoStringGridAcademiaExJugadores->SetColWidths(3, 24);
        IxoStringGridAcademiaExJugadores->SetColWidths(8, 22);
        // Written per grid and not in a loop because the two training grids hide different
        // columns; the page builder has already hidden column 2 of the other one.
        IxoStringGridJuvenilesEntrenoDetalles->SetColWidths(2, 0);
        IxoStringGridJuvenilesEntrenoDetalles->SetColWidths(5, 0);
        IxoStringGridJuvenilesEntrenamiento->SetColWidths(3, 24);
        // The limits table; the tab's lasting notice names it while its
        // file cannot be read.
        IxoStringGridAcademiaLimiteDetalle.Encryption = false;
        TTablasFormulario().CargarConAvisoEnPestana(IxoStringGridAcademiaLimiteDetalle, QString(Ruta::AcademyLimits));
        for (int h = 0; h < NumeroHabilidades; ++h) {
            for (QComboBox* c : {ComboBoxLimAct[size_t(h)], ComboBoxLimMax[size_t(h)]}) {
                c->clear();
                // Levels are added from 0 to 8 without gaps, which makes an item's index equal to
                // its level.
                for (quint8 n = 0; n <= 8; ++n)
                    c->addItem(NombreNivel(n));
                c->setCurrentIndex(-1);
            }
            CargarLimiteComboSituacion(ComboBoxLimSit[size_t(h)]);
        }
        // The youth team.
        if (NombreJuveniles() != QLatin1String("0"))
            LabelJuvenilesNombre->setText(NombreJuveniles());
        if (!IdJuveniles().isEmpty())
            LabelJuvenilesTeamID->setText(IdJuveniles());
        // The loading order matters for the scouts: the list of scouts in the offer panel is
        // copied from the scouts grid a few lines below, so that grid must be filled first.
        IniciarJugadores();
        CargarProximosPartidosTabla();
        CargarProximosPartidosAlineacion();
        CargarTablaOjeadores();
        CargarTablaEntrenador();
        CargarTablaEntrenamiento();
        BorrarEntrenoJuvenilesDetalle();
        CargarDatosDefectoJuvenilesEntrenamiento();
        ComboBoxOjeadoresOfertaAnadir->clear();
        const TIxoStringGrid& ojeadores = IxoStringGridAcademiaOjeadores->Grid();
        // Starts after the header row and passes over empty names, which leaves out the grid's
        // empty row.
        for (int fila = 1; fila < ojeadores.RowCount(); ++fila)
            if (!ojeadores.Cells(0, fila).isEmpty())
                ComboBoxOjeadoresOfertaAnadir->addItem(ojeadores.Cells(0, fila));
        ComboBoxOjeadoresOfertaAnadir->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        MostrarError(QStringLiteral("Error. AcademiaFormCreate. ") + QString::fromUtf8(e.what()));
    }
    // Done after the loading, since it asks of each table whether its file was read, and outside
    // the try block so that the user also sees the notice when the loading broke off.
    MostrarTablasNoLeidas();
    for (QTabWidget* pestanas : {PageControlAcademia, PageControlJugadores, PageControlDetallesJugadores, PageControlOjeadores,
                                 PageControlJuvenilesEntrenamiento})
        SeleccionarPestana(pestanas, 0);
}

void TFAcademia::MostrarTablasNoLeidas()
{
    // Each file with the controls that would change it. A button that the
    // tab enables as the user types sits alone in a row, and that row is
    // turned off instead, so the notice outlasts the typing.
    struct TArchivo {
        bool noLeido;
        QLatin1StringView ruta;
        QList<QWidget*> controles;
    };
    // The whole groups are turned off, not just the button, so the user does not enter situations
    // that could not be saved.
    QList<QWidget*> limites{BitBtnLimActualizar};
    for (QGroupBox* g : GroupBoxLimites)
        limites << g;
    // Each test on an FTablas grid is guarded by this flag; the && stops before the pointer is
    // used. The limits table and the three comment files do not depend on FTablas and are tested
    // regardless.
    const bool sinTablas = FTablas == nullptr;
    // Each entry is worked out on the spot, so the list describes the files at the moment of the
    // call. The output and training weeks have no controls, because this tab has none that edit
    // them; they are just named in the notice.
    const std::vector<TArchivo> archivos = {
        {!sinTablas && TablaNoLeida(FTablas->IxoStringGridAcademiaJugadores, Ruta::AcademyPlayers), Ruta::AcademyPlayers,
         {BitBtnActualizar->parentWidget()}},
        {TablaNoLeida(IxoStringGridAcademiaLimiteDetalle, Ruta::AcademyLimits), Ruta::AcademyLimits, limites},
        {!sinTablas && TablaNoLeida(FTablas->IxoStringGridAcademiaOjeadores, Ruta::AcademyScouts), Ruta::AcademyScouts,
         {BitBtnAnadirOjeador->parentWidget()}},
        {!sinTablas && TablaNoLeida(FTablas->IxoStringGridAcademiaEntrenador, Ruta::AcademyTrainer), Ruta::AcademyTrainer,
         {BitBtnEntrenadorActualizar}},
        {!sinTablas && TablaNoLeida(FTablas->IxoStringGridAcademiaRendimiento, Ruta::AcademyOutput), Ruta::AcademyOutput, {}},
        {!sinTablas && TablaNoLeida(FTablas->IxoStringGridAcademiaEntrenamientoSemanas, Ruta::AcademyTrainingWeeks),
         Ruta::AcademyTrainingWeeks, {}},
        {MemoNoLeido(Ruta::AcademyPlayersComments), Ruta::AcademyPlayersComments, {BitBtnComentariosActualizar->parentWidget()}},
        {MemoNoLeido(Ruta::AcademyScoutsOffers), Ruta::AcademyScoutsOffers,
         {BitBtnOjeadoresOfertaAnadir->parentWidget(), BitBtnOjeadoresOfertaBorrar->parentWidget()}},
        {MemoNoLeido(Ruta::AcademyTrainingComments), Ruta::AcademyTrainingComments,
         {BitBtnEntrenamientoComentariosActualizar->parentWidget()}},
    };
    QStringList rutas;
    QList<QWidget*> controles;
    // The findings are gathered first and handed over in one call, so that several unread files
    // share one notice instead of replacing each other's.
    for (const TArchivo& a : archivos)
        if (a.noLeido) {
            rutas << QString(a.ruta);
            controles << a.controles;
        }
    MostrarAvisoTablasNoLeidas(AvisoTablas, rutas, controles);
}

void TFAcademia::IniciarJugadores()
{
    try {
        // The indexes store row numbers of the two tables, so they are built anew before the lists
        // are loaded; old ones would miss rows added since or point to the wrong ones after a
        // sort. Without FTablas they are empty and find no rows.
        indiceRendimiento_ = FTablas ? TIndiceJugadores(FTablas->IxoStringGridAcademiaRendimiento) : TIndiceJugadores();
        indiceSemanas_ = FTablas ? TIndiceJugadores(FTablas->IxoStringGridAcademiaEntrenamientoSemanas) : TIndiceJugadores();
        CargarJugadores();
        CargarLimites();
        CargarTablaExJugadores();
        CargarColumnasJuvenilesPosiciones();
    } catch (const std::exception&) {
    }
}

void TFAcademia::ComboBoxIconosCarasDrawItem(QPainter& lienzo, int indice, const QRect& rect, const QBrush& fondo) const
{
    // The background goes first because the picture is drawn over it at the left edge and does not
    // fill the width of the item.
    lienzo.fillRect(rect, fondo);
    Imagenes().ImageListIconosCaras.Draw(lienzo, rect.left(), rect.top(), indice);
}

QChar TFAcademia::EditPlayerIDKeyPress(const QString& texto, QChar tecla)
{
    // A number edit takes digits up to 1 000 000 000; the point that the
    // number filter lets through has no place in an id, a number or an age.
    return tecla == QLatin1Char('.') ? QChar() : FiltrarTeclaNumero(texto, tecla, 1000000000);
}

int TFAcademia::ComprobarTextoEnLista(QComboBox* combo) const
{
    // Compares the visible text and not currentIndex(), because in an editable combo the index can
    // still be that of the earlier choice while the user has typed something else. The match is
    // exact, including upper and lower case.
    const QString texto = combo->currentText();
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == texto)
            return i;
    return -1;
}

void TFAcademia::ComboBoxEntrenamiento1Change(QComboBox* combo)
{
    // Text that is in no item is wiped together with the choice, so the combo ends up with a
    // listed text or with nothing. Other combos of the form use this handler too, in spite of its
    // name.
    if (ComprobarTextoEnLista(combo) < 0) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
}

void TFAcademia::ComboBoxOjeadoresOfertaAnadirChange(QComboBox* combo)
{
    ComboBoxEntrenamiento1Change(combo);
    // The other lists end here. For the scout list an invalid text has just been cleared by the
    // call above, so its index is now -1 and nothing is filled in.
    if (combo != ComboBoxOjeadoresOfertaAnadir || combo->currentIndex() < 0 || !FTablas)
        return;
    const TIxoStringGrid& tabla = FTablas->IxoStringGridAcademiaOjeadores;
    for (int r = 0; r < tabla.RowCount(); ++r) {
        if (tabla.Cells(ColOjeadores::Nombre, r) != combo->currentText())
            continue;
        ComboBoxOjeadoresOfertaPosicionAnadir->setCurrentIndex(
            ComboBoxOjeadoresOfertaPosicionAnadir->findText(tabla.Cells(ColOjeadores::Posicion, r)));
        // A cell that holds no number is read as 35, which lies within the accepted range and so
        // still selects a country.
        const int pais = EnteroDeTexto(tabla.Cells(ColOjeadores::Pais, r), 35);
        // The range is tested before the cast to quint16, which would otherwise fold a negative or
        // large number into a valid-looking one. For 200 an empty name is looked up in place of a
        // country's.
        ComboBoxOjeadoresOfertaPaisAnadir->setCurrentIndex(
            ComboBoxOjeadoresOfertaPaisAnadir->findText(pais >= 1 && pais <= 166 ? NombrePais(quint16(pais)) : QString()));
        // Called by hand, with the country already set, so that whatever depends on the chosen
        // country is updated for the new scout as well.
        ComboBoxOjeadoresOfertaPaisAnadirChange();
        EditOjeadoresOfertaRegionAnadir->setText(tabla.Cells(ColOjeadores::Region, r));
        EditOjeadoresOfertaPromocion->setText(SemanaActualAcademia());
        // The first scout of that name supplies the data; a second one with the same name is not
        // reached.
        break;
    }
}

void TFAcademia::PageControlJugadoresChange()
{
    // There is just one totals panel. Adding it to the layout of another page moves it there,
    // since a widget has one parent at a time. The page of former players has no branch, so the
    // panel then stays where it was last shown.
    if (PageControlJugadores->currentWidget() == TabSheetJugadores1)
        panelJugadores_->addWidget(panelSuma_);
    else if (PageControlJugadores->currentWidget() == TabSheetLimites)
        static_cast<QVBoxLayout*>(TabSheetLimites->layout())->addWidget(panelSuma_);
}

// ---------------------------------------------------------------------------
// Language texts

void TFAcademia::LeerIdioma()
{
    const QString dosPuntos = QStringLiteral(":");
    // The numbers in these calls are the positions at which the page builders added the tabs;
    // reordering tabs there without changing these lines would mix up the captions.
    PageControlAcademia->setTabText(0, Texto("General", "LabelPlayers", "Players"));
    PageControlAcademia->setTabText(1, Texto("Team", "LabelNextMatch", "NextMatch"));
    PageControlAcademia->setTabText(2, Texto("General", "LabelScouts", "Scouts"));
    PageControlAcademia->setTabText(3, Texto("Main", "TabTraining", "Training"));
    PageControlJugadores->setTabText(0, Texto("Transfers", "StringGrid17", "Limit"));
    PageControlJugadores->setTabText(1, Texto("General", "LabelPlayers", "Players"));
    PageControlJugadores->setTabText(2, Texto("General", "LabelExPlayers", "ExPlayers"));
    PageControlDetallesJugadores->setTabText(0, Texto("General", "LabelPersonalData", "Personal data"));
    PageControlDetallesJugadores->setTabText(1, Texto("General", "Comments", "Comments"));
    PageControlDetallesJugadores->setTabText(2, Texto("Team", "LabelOutput", "Output"));
    PageControlDetallesJugadores->setTabText(3, Texto("Transfers", "StringGrid17", "Limit"));
    PageControlDetallesJugadores->setTabText(4, Texto("Main", "TabTraining", "Training"));
    PageControlOjeadores->setTabText(0, Texto("General", "LabelProposals", "Proposals"));
    PageControlJuvenilesEntrenamiento->setTabText(0, Texto("Training", "LabelActualTraining", "Current training"));
    LabelTotalJugadoresTitulo->setText(Texto("Team", "LabelNPlayers", "Players") + dosPuntos);
    LabelMediaEdadTitulo->setText(Texto("Team", "LabelAverageAge", "Average age") + dosPuntos);

    // Headers of the player lists.
    const QString nombre = Texto("General", "LabelName", "Name");
    const QString id = Texto("General", "LabelPlayerID", "PlayerID");
    // The three lists use the same column numbers for the shared player data, so the captions are
    // written in one loop. Columns that belong to one list are captioned separately below.
    for (TIxoStringGridView* vista : {IxoStringGridAcademiaJugadores, IxoStringGridAcademiaLimites, IxoStringGridAcademiaExJugadores}) {
        TIxoStringGrid& g = vista->Grid();
        g.SetCells(1, 0, nombre);
        g.SetCells(4, 0, id);
        g.SetCells(5, 0, Texto("General", "LabelBirthday", "Birthday"));
        g.SetCells(6, 0, Texto("General", "LabelAge", "Age"));
        g.SetCells(9, 0, Texto("General", "LabelBirth", "Birth"));
        g.SetCells(10, 0, Texto("Youth", "LabelPromotion", "Promotion"));
        g.SetCells(11, 0, Texto("Matches", "LastMatch", "Last match"));
        g.SetCells(13, 0, Texto("Team", "StringGrid7", "Best position"));
        g.SetCells(15, 0, Texto("Main", "TabMatches", "Matches"));
    }
    TIxoStringGrid& jugadores = IxoStringGridAcademiaJugadores->Grid();
    // The position number serves three things at once: the caption, the column 18 + p and the
    // checkbox p. Position 0, the keeper, is column 18 and position 18 is column 36.
    for (int p = 0; p < NumeroPosicionesJuveniles; ++p) {
        const QString texto = NombrePosicionJuvenil(p);
        jugadores.SetCells(18 + p, 0, texto);
        CheckBoxPosiciones[size_t(p)]->setText(texto);
    }
    jugadores.SetCells(37, 0, Texto("Team", "LabelNextMatch", "Next match"));
    GroupBoxMostrar2->setTitle(Texto("General", "LabelShow", "Show"));
    static const char* const kLimites[][3] = {{"Team", "StringGrid22", "GO"}, {"Team", "StringGrid24", "DE"},
                                              {"Team", "StringGrid19", "PM"}, {"Team", "StringGrid20", "WI"},
                                              {"Team", "StringGrid21", "SC"}, {"Team", "StringGrid23", "PA"},
                                              {"Team", "StringGrid25", "SP"}};
    // The caption goes to the second column of each group of four, the first visible one: for h =
    // 2 that is 19 + 4 * 2 = 27, which receives "PM".
    for (int h = 0; h < NumeroHabilidades; ++h)
        IxoStringGridAcademiaLimites->Grid().SetCells(19 + 4 * h, 0,
                                                      TextoIdioma(QLatin1String(kLimites[h][0]), QLatin1String(kLimites[h][1]),
                                                                  QLatin1String(kLimites[h][2])));
    static const char* const kExJugadores[] = {"StringGrid18", "StringGrid19", "StringGrid20", "StringGrid21",
                                               "StringGrid22", "StringGrid23", "StringGrid24", "StringGrid25"};
    // These eight are one more than in the limits list and come in a different order, so the two
    // caption tables cannot be shared.
    for (int k = 0; k < 8; ++k)
        IxoStringGridAcademiaExJugadores->Grid().SetCells(16 + k, 0, TextoIdioma(QStringLiteral("Team"), QLatin1String(kExJugadores[k])));
    IxoStringGridAcademiaExJugadores->Grid().SetCells(24, 0, Texto("Youth", "SeniorTeam"));
    IxoStringGridAcademiaExJugadores->Grid().SetCells(25, 0, Texto("Youth", "StringGrid16"));

    // Personal data.
    static const char* const kDatos[][3] = {
        {"General", "LabelNumber", "Number"},     {"General", "LabelName", "Name"},
        {"General", "LabelNationality", "Nationality"}, {"General", "LabelPlayerID", "PlayerID"},
        {"General", "LabelBirthday", "Birthday"}, {"General", "LabelAge", "Age"},
        {"General", "LabelBirth", "Birth"},       {"Youth", "LabelPromotion", "Promotion"},
        {"General", "LabelSpeciality", "Speciality"}, {"General", "LabelForm", "Form"}};
    // Row i of the table belongs to label i, in the order in which the personal data page created
    // them.
    for (int i = 0; i < 10; ++i)
        etiquetasDatos_[size_t(i)]->setText(TextoIdioma(QLatin1String(kDatos[i][0]), QLatin1String(kDatos[i][1]),
                                                        QLatin1String(kDatos[i][2]))
                                            + dosPuntos);
    const QString actualizar = Texto("General", "LabelUpdate", "Update");
    BitBtnActualizar->setText(actualizar);
    BitBtnComentariosActualizar->setText(actualizar);
    etiquetaInicial_->setText(Texto("General", "LabelInitial", "Initial") + dosPuntos);
    etiquetaEntreno_->setText(Texto("Options", "LabelTraining", "Training") + dosPuntos);
    // clear() drops the choice, so the index is kept and put back. That works across a change of
    // language because the order of the items is fixed: the blank is item 0 and speciality n is
    // item n. On the first call the index is -1 and nothing is chosen.
    const int especialidad = ComboBoxEspecialidad->currentIndex();
    ComboBoxEspecialidad->clear();
    ComboBoxEspecialidad->addItem(QStringLiteral(" "));
    static const char* const kEspecialidades[] = {"Speciality1", "Speciality2", "Speciality3",
                                                  "Speciality4", "Speciality5", "Speciality6"};
    for (const char* clave : kEspecialidades)
        ComboBoxEspecialidad->addItem(TextoIdioma(QStringLiteral("General"), QLatin1String(clave)));
    ComboBoxEspecialidad->setCurrentIndex(especialidad);

    // Output.
    TIxoStringGrid& salida = IxoStringGridJuvenilesRendimiento->Grid();
    salida.SetCells(0, 0, Texto("General", "LabelWeek", "Week"));
    salida.SetCells(1, 0, Texto("Team", "StringGridCalificaciones2", "Date"));
    salida.SetCells(2, 0, Texto("Team", "StringGridCalificaciones4", "Match"));
    salida.SetCells(5, 0, Texto("Team", "StringGridCalificaciones6", "Position"));
    salida.SetCells(6, 0, Texto("Transfers", "StringGrid110", "FO"));

    // Limit detail.
    static const char* const kGrupos[][2] = {{"LabelGoaltending", "Goaltending"}, {"LabelDefending", "Defending"},
                                             {"LabelPlaymaking", "Playmaking"},   {"LabelWinger", "Winger"},
                                             {"LabelScoring", "Scoring"},         {"LabelPassing", "Passing"},
                                             {"LabelSetPieces", "Set Pieces"}};
    // The order of the skills here must be the same as in the column captions of the limits list,
    // since both use h as the skill's number.
    for (int h = 0; h < NumeroHabilidades; ++h) {
        GroupBoxLimites[size_t(h)]->setTitle(TextoIdioma(QStringLiteral("General"), QLatin1String(kGrupos[h][0]),
                                                         QLatin1String(kGrupos[h][1])));
        etiquetasLimite_[size_t(3 * h)]->setText(Texto("General", "LabelActualLevel", "Actual level") + dosPuntos);
        etiquetasLimite_[size_t(3 * h + 1)]->setText(Texto("General", "LabelHigherLevel", "Higher level") + dosPuntos);
        etiquetasLimite_[size_t(3 * h + 2)]->setText(Texto("General", "LabelSituation", "Situation") + dosPuntos);
    }
    BitBtnLimActualizar->setText(Texto("Options", "ButtonUpdate", "Update"));

    // Training detail grids.
    static const char* const kEntrenamientos[] = {"TrainingType1", "TrainingType2",  "TrainingType3",  "TrainingType4",
                                                  "TrainingType5", "TrainingType6",  "TrainingType7",  "TrainingType8",
                                                  "TrainingType9", "TrainingType10", "TrainingType11", "TrainingType12"};
    for (TIxoStringGridView* vista : {IxoStringGridJuvenilesEntrenoDetalles, IxoStringGridJuvenilesEntrenamiento}) {
        TIxoStringGrid& g = vista->Grid();
        g.SetCells(1, 0, nombre);
        g.SetCells(4, 0, id);
        g.SetCells(5, 0, Texto("General", "LabelAge", "Age"));
        // Training type k + 1 is captioned in column 6 + k, so types 1 to 12 fill columns 6 to 17
        // and leave column 18 for the individual one. Type 0 has no column.
        for (int k = 0; k < 12; ++k)
            g.SetCells(6 + k, 0, TextoIdioma(QStringLiteral("General"), QLatin1String(kEntrenamientos[k])));
        g.SetCells(18, 0, Texto("General", "TrainingTypeIndividual", "Individual"));
    }

    // Next matches.
    TIxoStringGrid& proximos = IxoStringGridProximoPartido->Grid();
    proximos.SetCells(0, 0, Texto("Team", "StringGridCalificaciones2", "Date"));
    proximos.SetCells(1, 0, Texto("Team", "StringGridCalificaciones4", "Match"));
    proximos.SetCells(2, 0, Texto("General", "LabelMatchType", "Match type"));
    proximos.SetCells(3, 0, Texto("General", "LabelRivalID", "Rival ID"));
    proximos.SetCells(4, 0, Texto("General", "LabelMatchID", "Match ID"));
    // The pitch labels are found through the map, so a new place added by the page builder also
    // needs its key covered by the ranges below, or its caption stays empty.
    for (auto it = PuestosCampo.begin(); it != PuestosCampo.end(); ++it) {
        const int rol = it.key();
        QString texto;
        // Places on the pitch are named as if played with behaviour "0", since this is the caption
        // of the place and not of a player. Among the substitutes, role 116 gets 116 - 113 = 3 as
        // its number.
        if (rol >= 100 && rol <= 113)
            texto = AbreviaturaPosicion(QString::number(rol), QStringLiteral("0"));
        else if (rol >= 114 && rol <= 118)
            texto = Texto("Transfers", "Role8", "Reserve") + QLatin1Char(' ') + QString::number(rol - 113);
        else if (rol == 17)
            texto = Texto("General", "SetPieces", "Set pieces");
        else if (rol == 18)
            texto = Texto("General", "Captain", "Captain");
        if (it.value().posicion)
            it.value().posicion->setText(texto);
    }

    // Scouts.
    static const char* const kOjeadores[][3] = {{"General", "LabelName", "Name"},         {"Youth", "LabelCalled", "Called"},
                                                {"General", "LabelAge", "Age"},           {"Youth", "LabelPosition", "Position"},
                                                {"Youth", "LabelCountry", "Country"},     {"Youth", "LabelRegion", "Region"}};
    TIxoStringGrid& ojeadores = IxoStringGridAcademiaOjeadores->Grid();
    for (int i = 0; i < 6; ++i) {
        const QString texto = TextoIdioma(QLatin1String(kOjeadores[i][0]), QLatin1String(kOjeadores[i][1]),
                                          QLatin1String(kOjeadores[i][2]));
        etiquetasOjeador_[size_t(i)]->setText(texto + dosPuntos);
        // The first five texts go to the column of the same number, while the sixth, the region,
        // goes to column 6 and skips column 5, which gets no caption.
        ojeadores.SetCells(i < 5 ? i : 6, 0, texto);
    }
    // Column 4 received the country text in the loop because the editor's label needs it; in the
    // grid the column has width 0 and its header is emptied again.
    ojeadores.SetCells(4, 0, QString());
    BitBtnAnadirOjeador->setText(Texto("General", "LabelAdd", "Add"));
    BitBtnActualizarOjeador->setText(actualizar);
    BitBtnBorrarOjeador->setText(Texto("General", "LabelDelete", "Delete"));
    static const char* const kRoles[] = {"Role0", "Role1", "Role2", "Role3", "Role4", "Role5", "Role6"};
    for (QComboBox* c : {ComboBoxPosicionOjeador, ComboBoxOjeadoresOfertaPosicionAnadir}) {
        c->clear();
        for (const char* clave : kRoles)
            c->addItem(TextoIdioma(QStringLiteral("Transfers"), QLatin1String(clave)));
        // Refilling an empty combo selects its first item, so the choice is taken back. What was
        // chosen before a call is not restored for these lists.
        c->setCurrentIndex(-1);
    }
    // The order is fixed: yes is item 0 and no is item 1.
    ComboBoxOjeadoresOfertaPromocionAnadir->clear();
    ComboBoxOjeadoresOfertaPromocionAnadir->addItem(Texto("General", "YES", "YES"));
    ComboBoxOjeadoresOfertaPromocionAnadir->addItem(Texto("General", "NO", "NO"));
    ComboBoxOjeadoresOfertaPromocionAnadir->setCurrentIndex(-1);
    // Columns 2 and 3 get no caption; the first of them also has width 0.
    TIxoStringGrid& ofertas = IxoStringGridOjeadoresOfertas->Grid();
    ofertas.SetCells(0, 0, Texto("General", "LabelWeek", "Week"));
    ofertas.SetCells(1, 0, Texto("Youth", "LabelPosition", "Position"));
    ofertas.SetCells(4, 0, Texto("Youth", "LabelRegion", "Region"));
    ofertas.SetCells(5, 0, Texto("Youth", "LabelOffer", "Offer"));
    ofertas.SetCells(6, 0, Texto("Youth", "LabelOf", "of"));
    ofertas.SetCells(7, 0, Texto("Youth", "LabelPromoted", "Promoted?"));
    ofertas.SetCells(8, 0, Texto("Youth", "LabelPlayer", "Player"));
    static const char* const kOferta[][3] = {{"General", "LabelScouts", "Scouts"},   {"General", "LabelWeek", "Week"},
                                             {"Youth", "LabelPosition", "Position"}, {"Youth", "LabelCountry", "Country"},
                                             {"Youth", "LabelRegion", "Region"},     {"Youth", "LabelOffer", "Offer"},
                                             {"Youth", "LabelOf", "of"},             {"Youth", "LabelPromoted", "Promoted?"}};
    // These texts get no colon, unlike the other labels, since one of them stands in the middle of
    // a row. The player label after the loop is set separately, as it is not part of the vector.
    for (int i = 0; i < 8; ++i)
        etiquetasOferta_[size_t(i)]->setText(
            TextoIdioma(QLatin1String(kOferta[i][0]), QLatin1String(kOferta[i][1]), QLatin1String(kOferta[i][2])));
    Label79->setText(Texto("Youth", "LabelPlayer", "Player") + dosPuntos);
    BitBtnOjeadoresOfertaAnadir->setText(Texto("General", "LabelAdd", "Add"));
    BitBtnOjeadoresOfertaBorrar->setText(Texto("General", "LabelDelete", "Delete"));

    // Trainer and training.
    TIxoStringGrid& entrenador = IxoStringGridEntrenador->Grid();
    entrenador.SetCells(0, 0, Texto("General", "LabelWeek", "Week"));
    entrenador.SetCells(1, 0, Texto("Youth", "LabelPrimary", "Primary"));
    entrenador.SetCells(2, 0, Texto("Youth", "LabelSecondary", "Secondary"));
    entrenador.SetCells(3, 0, Texto("Youth", "LabelTrainer", "Trainer"));
    etiquetasEntrenador_[0]->setText(Texto("Youth", "LabelTrainer", "Trainer") + dosPuntos);
    etiquetasEntrenador_[1]->setText(Texto("Youth", "LabelPrimary", "Primary") + dosPuntos);
    etiquetasEntrenador_[2]->setText(Texto("Youth", "LabelSecondary", "Secondary") + dosPuntos);
    BitBtnEntrenadorActualizar->setText(actualizar);
    BitBtnEntrenamientoComentariosActualizar->setText(actualizar);
    CheckBoxEntrenamiento->setText(Texto("Youth", "LabelDecode", "Decode"));
    GroupBoxEntrenamiento1->setTitle(Texto("Youth", "LabelPrimary", "Primary"));
    GroupBoxEntrenamiento2->setTitle(Texto("Youth", "LabelSecondary", "Secondary"));
    etiquetasPesos_[0]->setText(Texto("Youth", "LabelWeightFriendly", "Other matches"));
    etiquetasPesos_[1]->setText(Texto("Youth", "LabelWeightSecondary", "Secondary training"));
    etiquetasPesos_[2]->setText(Texto("Youth", "LabelWeightPosition", "Partial position"));
    BitBtnRestaurar->setText(Texto("General", "LabelRestore", "Restore"));
    // Here the texts are remembered, not the indexes, and looked up again after the refill. A text
    // that is not in the new list gives -1 and leaves nothing chosen.
    const QString primero = ComboBoxEntrenamiento1->currentText();
    const QString segundo = ComboBoxEntrenamiento2->currentText();
    // Starts at type 0, so an item's index equals the number of its training type, and the
    // individual training added after the loop is item 13.
    static const char* const kTipos[] = {"TrainingType0", "TrainingType1",  "TrainingType2",  "TrainingType3", "TrainingType4",
                                         "TrainingType5", "TrainingType6",  "TrainingType7",  "TrainingType8", "TrainingType9",
                                         "TrainingType10", "TrainingType11", "TrainingType12"};
    for (QComboBox* c : {ComboBoxEntrenamiento1, ComboBoxEntrenamiento2}) {
        c->clear();
        for (const char* clave : kTipos)
            c->addItem(TextoIdioma(QStringLiteral("General"), QLatin1String(clave)));
        c->addItem(Texto("General", "TrainingTypeIndividual", "Individual"));
    }
    ComboBoxEntrenamiento1->setCurrentIndex(ComboBoxEntrenamiento1->findText(primero));
    ComboBoxEntrenamiento2->setCurrentIndex(ComboBoxEntrenamiento2->findText(segundo));
}

// ---------------------------------------------------------------------------
// The download's hand-offs

namespace {

// The youth team's line-up document of a match.
QString RutaAlineacionJuvenil(const QString& juveniles, const QString& idPartido)
{
    // For team 123 and match 456 the file name is "456_123.xml", inside the team's own folder. The
    // id must not be empty here, or the path would lead to another folder; callers check that
    // before.
    return CarpetaPrograma + Ruta::Xml + juveniles + Ruta::CarpetaAlineaciones + idPartido + QLatin1Char('_') + juveniles
           + QStringLiteral(".xml");
}

} // namespace

QString TFAcademia::CargarNuevosAntiguosJugadores()
{
    // An empty result means that nothing went wrong, which includes the cases in which there was
    // nothing to do: no valid team, no tables or no downloaded file. A text is the reason for a
    // failure.
    const QString juveniles = IdJuveniles();
    if (juveniles.isEmpty() || !FTablas)
        return QString();
    const QString ruta = CarpetaPrograma + Ruta::Xml + juveniles + Ruta::PlayersYouth;
    if (!QFile::exists(ruta))
        return QString();
    // Tested before the merge, because the merge changes the table in memory and the save that
    // follows would replace a file whose rows were not loaded.
    if (TablaNoLeida(FTablas->IxoStringGridAcademiaJugadores, Ruta::AcademyPlayers))
        return TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageTableNotSaved"),
                           QStringLiteral("The table was not read, so it is not saved over its file."))
               + QLatin1Char(' ') + QString(Ruta::AcademyPlayers);
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        TIxoStringGrid& jugadores = FTablas->IxoStringGridAcademiaJugadores;
        // A separate copy of the limits is loaded from disk, merged and saved. The form's own
        // limits table is not touched here, so it keeps its old levels until it is loaded again.
        TIxoStringGrid limites(ColLimites::Columnas, 1, 0, 0);
        limites.Encryption = false;
        // When the limits cannot be loaded, the merge still runs for the players, with an empty
        // limits table. The flag then prevents that empty table from being written over the file.
        const bool conLimites = TFTablas::CargarTabla(limites, CarpetaPrograma + Ruta::AcademyLimits);
        const TResultadoFusion r = FusionarJugadoresJuveniles(documento, juveniles, PaisAcademia(), jugadores, limites);
        // A refused document has changed neither table, so the method returns before both saves.
        if (!r.rechazo.isEmpty())
            return r.rechazo;
        TFTablas::SalvarTabla(jugadores, CarpetaPrograma + Ruta::AcademyPlayers);
        if (conLimites)
            TFTablas::SalvarTabla(limites, CarpetaPrograma + Ruta::AcademyLimits);
    } catch (const std::exception& e) {
        // Covers a document that cannot be read as well as an error during the merge; the caller
        // gets the message and decides how to show it.
        return QString::fromUtf8(e.what());
    }
    return QString();
}

void TFAcademia::IncorporarJuvenilesEntrenamiento(const QString& idPartido)
{
    // Uses the trainings currently chosen in the editor, unlike IncorporarJuvenilesPartido, which
    // takes those of the latest recorded week. The chosen text is turned into a type code first,
    // and each of the two calls reads the line-up and saves the table by itself.
    IncorporarJuvenilesEntrenamientos(QStringLiteral("principal"), NombreTipoEntrenamiento(ComboBoxEntrenamiento1->currentText()),
                                      idPartido);
    IncorporarJuvenilesEntrenamientos(QStringLiteral("secundario"), NombreTipoEntrenamiento(ComboBoxEntrenamiento2->currentText()),
                                      idPartido);
}

bool TFAcademia::IncorporarJuvenilesPartido(const QString& idPartido)
{
    QString principal;
    QString secundario;
    if (FTablas) {
        const TIxoStringGrid& tabla = FTablas->IxoStringGridAcademiaEntrenador;
        // Finds the row with the latest week without needing the table to be sorted: of "81-16",
        // "82-01" and "81-10" the second one is kept. Rows with an empty week are passed over, and
        // of two equal weeks the earlier row stays, as only a later week replaces it.
        int ultima = -1;
        for (int r = 0; r < tabla.RowCount(); ++r) {
            const QString& semana = tabla.Cells(ColEntrenador::Semana, r);
            if (!semana.isEmpty()
                && (ultima < 0 || CompararTemporadaSemana(semana, tabla.Cells(ColEntrenador::Semana, ultima)) > 0))
                ultima = r;
        }
        // Without a recorded week both trainings stay empty texts, and the import below still runs
        // with the codes these give.
        if (ultima >= 0) {
            principal = tabla.Cells(ColEntrenador::Principal, ultima);
            secundario = tabla.Cells(ColEntrenador::Secundario, ultima);
        }
    }
    const QString juveniles = IdJuveniles();
    // Nothing to import is not a failure, so the answer is true. False is kept for a table that
    // could not be saved.
    if (juveniles.isEmpty() || !EsIdNumerico(idPartido) || !FTablas)
        return true;
    bool guardado = true;
    try {
        // The document is read once and serves both tables, so they record the same match data.
        const TAlineacionJuvenil alineacion = LeerAlineacionJuvenil(RutaAlineacionJuvenil(juveniles, idPartido), juveniles);
        // An unread training table skips this block only; the output table further down has its
        // own test and can still be updated.
        if (!alineacion.entradas.empty()
            && !TablaNoLeida(FTablas->IxoStringGridAcademiaEntrenamientoSemanas, Ruta::AcademyTrainingWeeks)) {
            TIxoStringGrid& semanas = FTablas->IxoStringGridAcademiaEntrenamientoSemanas;
            // The week is worked out from the day of the match and not from today, so importing an
            // older match files it under its own week.
            const QString semana = TemporadaSemanaHattrick(PaisAcademia(), alineacion.fecha);
            IncorporarEntrenamientosJuveniles(alineacion, QStringLiteral("principal"), NombreTipoEntrenamiento(principal),
                                              semana, semanas);
            IncorporarEntrenamientosJuveniles(alineacion, QStringLiteral("secundario"), NombreTipoEntrenamiento(secundario),
                                              semana, semanas);
            // Saved once, after both trainings are in, so the file does not hold the primary one
            // alone.
            guardado = TFTablas::SalvarTabla(semanas, CarpetaPrograma + Ruta::AcademyTrainingWeeks);
        }
        TIxoStringGrid& salida = FTablas->IxoStringGridAcademiaRendimiento;
        // The answer so far is returned, since the training table may already have been saved, or
        // have failed to save, above.
        if (TablaNoLeida(salida, Ruta::AcademyOutput))
            return guardado;
        IncorporarRendimientoJuveniles(alineacion, salida, FTablas->IxoStringGridAcademiaJugadores);
        // The save stands before the && on purpose: with the operands swapped, a failed first save
        // would stop this one from being tried. The result is true when both succeeded.
        guardado = TFTablas::SalvarTabla(salida, CarpetaPrograma + Ruta::AcademyOutput) && guardado;
    } catch (const std::exception&) {
        // A line-up that cannot be read adds nothing.
    }
    return guardado;
}

void TFAcademia::IncorporarJuvenilesEntrenamientos(const QString& clase, const QString& codigo, const QString& idPartido)
{
    const QString juveniles = IdJuveniles();
    // The table is tested before the document is read, because a table that was not loaded must be
    // neither extended nor saved.
    if (juveniles.isEmpty() || !EsIdNumerico(idPartido) || !FTablas
        || TablaNoLeida(FTablas->IxoStringGridAcademiaEntrenamientoSemanas, Ruta::AcademyTrainingWeeks))
        return;
    try {
        const TAlineacionJuvenil alineacion = LeerAlineacionJuvenil(RutaAlineacionJuvenil(juveniles, idPartido), juveniles);
        // An empty line-up leaves the table as it is and its file unwritten.
        if (alineacion.entradas.empty())
            return;
        TIxoStringGrid& semanas = FTablas->IxoStringGridAcademiaEntrenamientoSemanas;
        // Importing the same match again rewrites its rows, so this may be repeated, for instance
        // after choosing another kind for the same training code.
        IncorporarEntrenamientosJuveniles(alineacion, clase, codigo, TemporadaSemanaHattrick(PaisAcademia(), alineacion.fecha),
                                          semanas);
        TFTablas::SalvarTabla(semanas, CarpetaPrograma + Ruta::AcademyTrainingWeeks);
    } catch (const std::exception&) {
        // A line-up that cannot be read adds nothing.
    }
}

void TFAcademia::IncorporarJuvenilesRendimiento(const QString& idPartido)
{
    const QString juveniles = IdJuveniles();
    // The players table is not tested here: it is only read, to copy each player's form, and a
    // player missing from it gets an empty form.
    if (juveniles.isEmpty() || !EsIdNumerico(idPartido) || !FTablas
        || TablaNoLeida(FTablas->IxoStringGridAcademiaRendimiento, Ruta::AcademyOutput))
        return;
    try {
        const TAlineacionJuvenil alineacion = LeerAlineacionJuvenil(RutaAlineacionJuvenil(juveniles, idPartido), juveniles);
        TIxoStringGrid& salida = FTablas->IxoStringGridAcademiaRendimiento;
        // Matches already recorded for a player and date are skipped, so a repeated call saves the
        // same rows again and does not refresh the form stored with them.
        IncorporarRendimientoJuveniles(alineacion, salida, FTablas->IxoStringGridAcademiaJugadores);
        TFTablas::SalvarTabla(salida, CarpetaPrograma + Ruta::AcademyOutput);
    } catch (const std::exception&) {
    }
}
