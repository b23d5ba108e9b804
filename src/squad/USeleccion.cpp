/*
 * Builds the national teams form and fills it from data files kept under the program folder. The
 * constructor creates the controls, writes their texts in the current language and loads the first
 * team; after that, each change of page loads the team that page stands for. One details panel and
 * one set of sub-pages are shared by several pages: a page change first moves them into the page
 * shown and then refills them, so they hold a single team at a time. Which team is read depends on
 * a file prefix, and for the coached team that prefix starts with the id kept in a disabled edit
 * box. The coach's extra pages stay hidden until a connection has been made.
 */
#include "USeleccion.h"

#include "SeleccionDatos.h"
#include "SeleccionDescarga.h"
#include "UEquipo.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "gui/Imagenes.h"
#include "foundation/Ajustes.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

// Starts null, and neither the constructor nor the destructor below touches it, so whoever creates
// the form has to keep this pointer in step.
TFSeleccion* FSeleccion = nullptr;

namespace {

// Sections of the language texts, passed to TextoIdioma together with a key. Sections needed in
// just a place or two, such as Economy, Training and Main, are written out where they are used.
const QString kGeneral = QStringLiteral("General");
const QString kTeam = QStringLiteral("Team");
const QString kNationalTeam = QStringLiteral("NationalTeam");
const QString kMatches = QStringLiteral("Matches");

// A field caption: the text and a colon, unless the text has one already.
QString ConDosPuntos(const QString& texto)
{
    // "Name:" stays as it is and "Team" becomes "Team:". An empty text gives a lone colon.
    return texto.endsWith(QLatin1Char(':')) ? texto : texto + QLatin1Char(':');
}

// A label for a value the code fills in later. It is created without a parent and gets its owner
// from the layout it is added to.
QLabel* Valor(const QString& texto = QString())
{
    auto* etiqueta = new QLabel(texto);
    // By default a QLabel guesses the format and would render a text that looks like markup as
    // rich text. Team and manager names come from data files, so they are shown literally.
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return etiqueta;
}

// The user cannot type in the box, but the code can still set its text. Some of these boxes also
// serve as storage: the team ids are read back from them to build paths and to find the country.
QLineEdit* EditFijo()
{
    auto* edit = new QLineEdit;
    edit->setEnabled(false);
    return edit;
}

// Adds the page at the end with an empty caption. LeerIdioma sets the captions by index, so the
// order of these calls fixes which caption each page gets. The page's layout is a QVBoxLayout,
// which the casts in CrearControles and MoverPaneles rely on.
QWidget* NuevaPagina(QTabWidget* paginas)
{
    auto* pagina = new QWidget;
    auto* disposicion = new QVBoxLayout(pagina);
    disposicion->setContentsMargins(4, 4, 4, 4);
    paginas->addTab(pagina, QString());
    return pagina;
}

// Hiding a tab does not remove it, so the indexes of its neighbours stay the same and LeerIdioma
// can go on naming the tabs by number.
void MostrarPestana(QTabWidget* paginas, QWidget* pagina, bool visible)
{
    paginas->setTabVisible(paginas->indexOf(pagina), visible);
}

// A flag of the Options form's list drawn into a picture label; an index
// outside the list clears it.
void PonerBandera(QLabel* imagen, int indice)
{
    // Cleared before the range test, so that the flag of the team shown before does not stay when
    // the new index has no picture.
    imagen->clear();
    if (indice >= 0 && indice < Imagenes().ImageListPaises.Count())
        imagen->setPixmap(Imagenes().ImageListPaises.Imagen(indice));
}

} // namespace

// The order matters: FormCreate selects tabs, writes texts and fills grids through pointers that
// CrearControles has just set.
TFSeleccion::TFSeleccion(QWidget* parent) : QWidget(parent)
{
    CrearControles();
    FormCreate();
}

TFSeleccion::~TFSeleccion()
{
    SoltarManejadores(this);
    if (temporizador_ != nullptr)
        temporizador_->stop();
}

// ---------------------------------------------------------------------------
// Controls

QWidget* TFSeleccion::CrearPanelDetalles(TPanelDetalles& p)
{
    // The panel is built without a parent. The caller places it: PanelDetalles2 stays for good on
    // the next opponent page, while PanelSeleccionDetalles travels between pages through
    // MoverPaneles.
    p.Panel = new QWidget;
    auto* fila = new QHBoxLayout(p.Panel);
    fila->setContentsMargins(0, 0, 0, 0);
    // The captions are created up front because they are not placed in index order: number 12, the
    // ranking, goes between 2 and 3. LeerIdiomaDetalles writes the texts by the same indexes, so
    // both places must change together.
    for (QLabel*& titulo : p.Titulos)
        titulo = new QLabel;

    auto* equipo = new QGridLayout;
    p.LabelEquipo = Valor(TDatosSeleccion::SinDato);
    p.EditEquipoID = EditFijo();
    p.LabelSeleccionador = Valor(TDatosSeleccion::SinDato);
    p.LabelRanking = Valor(TDatosSeleccion::SinDato);
    p.LabelWeb = Valor(TDatosSeleccion::SinDato);
    p.LabelWeb->setCursor(Qt::PointingHandCursor);
    // Takes away the text selection that Valor turned on: this label is meant to be clicked, as
    // its cursor suggests, and its events pass through this form's event filter, installed at the
    // end of the method.
    p.LabelWeb->setTextInteractionFlags(Qt::NoTextInteraction);
    p.ImagePais = new QLabel;
    p.ImagePais->setFixedSize(24, 16);
    equipo->addWidget(p.Titulos[0], 0, 0);
    equipo->addWidget(p.LabelEquipo, 0, 1);
    equipo->addWidget(p.ImagePais, 0, 2);
    equipo->addWidget(p.Titulos[1], 1, 0);
    equipo->addWidget(p.EditEquipoID, 1, 1);
    equipo->addWidget(p.Titulos[2], 2, 0);
    equipo->addWidget(p.LabelSeleccionador, 2, 1, 1, 2);
    equipo->addWidget(p.Titulos[12], 3, 0);
    equipo->addWidget(p.LabelRanking, 3, 1, 1, 2);
    equipo->addWidget(p.Titulos[3], 4, 0);
    equipo->addWidget(p.LabelWeb, 4, 1, 1, 2);
    equipo->setColumnStretch(1, 1);
    fila->addLayout(equipo, 3);

    p.GroupBoxNTEntrenador = new QGroupBox;
    auto* entrenador = new QFormLayout(p.GroupBoxNTEntrenador);
    p.EditSeleccionadorNombre = EditFijo();
    p.EditSeleccionadorNivel = EditFijo();
    p.EditSeleccionadorLiderazgo = EditFijo();
    p.EditSeleccionadorTipo = EditFijo();
    entrenador->addRow(p.Titulos[4], p.EditSeleccionadorNombre);
    entrenador->addRow(p.Titulos[5], p.EditSeleccionadorNivel);
    entrenador->addRow(p.Titulos[6], p.EditSeleccionadorLiderazgo);
    entrenador->addRow(p.Titulos[7], p.EditSeleccionadorTipo);
    fila->addWidget(p.GroupBoxNTEntrenador, 3);

    auto* niveles = new QVBoxLayout;
    auto* animo = new QFormLayout;
    p.LabelEspiritu = Valor();
    p.LabelConfianza = Valor();
    // Caption 9 is the morale and caption 8 the self confidence, so the indexes run backwards here
    // to put the morale on top.
    animo->addRow(p.Titulos[9], p.LabelEspiritu);
    animo->addRow(p.Titulos[8], p.LabelConfianza);
    niveles->addLayout(animo);
    p.GroupBoxFormaciones = new QGroupBox;
    auto* formaciones = new QFormLayout(p.GroupBoxFormaciones);
    // MostrarDatos copies the formation values by position, so this order has to match that of
    // TDatosSeleccion::Formaciones. The loop runs over LabelFormacion, which must not be longer
    // than these six names.
    const char* const nombres[] = {"4-3-3", "4-5-1", "3-5-2", "5-3-2", "3-4-3", "5-4-1"};
    for (size_t k = 0; k < p.LabelFormacion.size(); ++k) {
        p.LabelFormacion[k] = Valor();
        formaciones->addRow(new QLabel(QLatin1String(nombres[k])), p.LabelFormacion[k]);
    }
    niveles->addWidget(p.GroupBoxFormaciones);
    fila->addLayout(niveles, 3);

    auto* aficion = new QFormLayout;
    p.LabelSupporters = Valor(TDatosSeleccion::SinDato);
    p.LabelSupportersClub = Valor(TDatosSeleccion::SinDato);
    aficion->addRow(p.Titulos[10], p.LabelSupporters);
    aficion->addRow(p.Titulos[11], p.LabelSupportersClub);
    fila->addLayout(aficion, 2);

    QLabel* web = p.LabelWeb;
    web->installEventFilter(this);
    return p.Panel;
}

// Lays the totals out in two rows, going down before going right, each caption with its value
// beside it. For k = 5 the row is 5 % 2 = 1 and the caption's column is 5 / 2 * 2 = 4, with the
// value in column 5.
QWidget* TFSeleccion::CrearPanelTotales(TPanelTotales& p)
{
    p.Panel = new QWidget;
    auto* rejilla = new QGridLayout(p.Panel);
    rejilla->setContentsMargins(0, 0, 0, 0);
    for (size_t k = 0; k < p.Titulos.size(); ++k) {
        p.Titulos[k] = new QLabel;
        p.Valores[k] = Valor();
        rejilla->addWidget(p.Titulos[k], int(k % 2), int(k / 2) * 2);
        rejilla->addWidget(p.Valores[k], int(k % 2), int(k / 2) * 2 + 1);
    }
    return p.Panel;
}

// The page starts with nothing to do: the connect button is disabled until
// CompletarDatosInicialesSeleccionador finds a numeric team id, and the stop button and the
// progress bar are hidden.
QWidget* TFSeleccion::CrearPaginaConexion()
{
    auto* pagina = new QWidget;
    auto* disposicion = new QGridLayout(pagina);
    ComboBoxSeleccion = new QComboBox;
    ComboBoxSeleccion->setEnabled(false);
    ComboBoxSeleccion->setMinimumWidth(200);
    ImageNacionalidad = new QLabel;
    ImageNacionalidad->setFixedSize(24, 16);
    EditSeleccionID = EditFijo();
    BitBtnConectar = new QPushButton;
    BitBtnConectar->setEnabled(false);
    ButtonParar = new QPushButton;
    ButtonParar->setVisible(false);
    ProgressBarDescarga = new QProgressBar;
    ProgressBarDescarga->setVisible(false);
    LabelProgreso = Valor();
    disposicion->addWidget(ComboBoxSeleccion, 0, 0);
    disposicion->addWidget(ImageNacionalidad, 0, 1);
    disposicion->addWidget(EditSeleccionID, 0, 2);
    disposicion->addWidget(BitBtnConectar, 0, 3);
    disposicion->addWidget(ProgressBarDescarga, 1, 0, 1, 3);
    disposicion->addWidget(ButtonParar, 1, 3);
    disposicion->addWidget(LabelProgreso, 2, 0, 1, 4);
    // Column 4 and row 3 hold no control. They take up the spare space, which keeps the controls
    // together at the top left.
    disposicion->setColumnStretch(4, 1);
    disposicion->setRowStretch(3, 1);
    AlPulsar(BitBtnConectar, [this] { BitBtnConectarClick(); });
    AlPulsar(ButtonParar, [this] { ButtonPararClick(); });
    return pagina;
}

// A vertical splitter with the players and their totals above, and below them the level boxes, the
// value of each position and the list of differences. Unlike the details panel, these controls
// belong to this page and are never moved.
QWidget* TFSeleccion::CrearPaginaJugadoresSeleccionador()
{
    auto* pagina = new QWidget;
    auto* disposicion = new QVBoxLayout(pagina);
    disposicion->setContentsMargins(4, 4, 4, 4);
    Splitter1 = new QSplitter(Qt::Vertical);
    auto* tabla = new QWidget;
    auto* tablaDisposicion = new QVBoxLayout(tabla);
    tablaDisposicion->setContentsMargins(0, 0, 0, 0);
    IxoStringGridJugadores = new TIxoStringGridView(ColSeleccion::Columnas, 2, 2, 1);
    tablaDisposicion->addWidget(IxoStringGridJugadores, 1);
    tablaDisposicion->addWidget(CrearPanelTotales(PanelTotales));
    Splitter1->addWidget(tabla);

    auto* posicion = new QWidget;
    auto* fila = new QHBoxLayout(posicion);
    auto* niveles = new QGridLayout;
    // The level names are the language's (LeerIdioma).
    for (size_t k = 0; k < ComboNiveles.size(); ++k) {
        auto* combo = new QComboBox;
        const int cuantos = k == 1 ? 8 : k == 2 ? 9 : 20; // form, stamina, the rest
        // The items are created empty because their number is fixed here while their names depend
        // on the language. LeerIdioma later renames as many items as each box has.
        for (int i = 0; i < cuantos; ++i)
            combo->addItem(QString());
        // The form box starts at index 5, which LeerIdioma names with the key Skill6. The others
        // start at -1, with nothing chosen, and show their placeholder text instead.
        combo->setCurrentIndex(k == 1 ? 5 : -1);
        ComboNiveles[k] = combo;
        TitulosNiveles[k] = new QLabel;
        niveles->addWidget(TitulosNiveles[k], int(k), 0);
        niveles->addWidget(combo, int(k), 1);
    }
    fila->addLayout(niveles);

    auto* valores = new QGridLayout;
    LabelBestPosition = new QLabel;
    LabelPosicion = Valor();
    valores->addWidget(LabelBestPosition, 0, 0);
    valores->addWidget(LabelPosicion, 0, 1, 1, 3);
    // Keeper, central defender, wingback, inner midfielder, winger and
    // forward in green; their variants in blue.
    const std::array<bool, 19> principal = {true,  true,  false, false, true,  false, false,
                                            false, true,  false, false, false, true,  false,
                                            false, false, true,  false, false};
    // Index k means the same position here, in the colour table above and in the list of keys in
    // LeerIdioma: 0 is the keeper, 4 the wingback and 16 the forward. A change of order has to be
    // made in the three places.
    for (size_t k = 0; k < LabelsValorPosicion.size(); ++k) {
        LabelsTituloPosicion[k] = new QLabel;
        LabelsValorPosicion[k] = Valor();
        // Without this the label would not paint its own background, and the Window colour set
        // below would not be seen.
        LabelsValorPosicion[k]->setAutoFillBackground(true);
        QPalette paleta = LabelsValorPosicion[k]->palette();
        paleta.setColor(QPalette::Window, principal[k] ? ColorDesdeBGR(0xC0DCC0) : ColorDesdeBGR(0xF0CAA6));
        // The text is fixed to black because the backgrounds are fixed light colours; a desktop
        // theme with light text would be hard to read on them.
        paleta.setColor(QPalette::WindowText, Qt::black);
        LabelsValorPosicion[k]->setPalette(paleta);
        LabelsValorPosicion[k]->setMinimumWidth(48);
        // Ten positions to a column pair, starting at row 1 because row 0 holds the best position.
        // For k = 12 the row is 1 + 12 % 10 = 3 and the caption goes in column 12 / 10 * 2 = 2,
        // with its value in column 3.
        valores->addWidget(LabelsTituloPosicion[k], 1 + int(k % 10), int(k / 10) * 2);
        valores->addWidget(LabelsValorPosicion[k], 1 + int(k % 10), int(k / 10) * 2 + 1);
    }
    fila->addLayout(valores);

    auto* diferencias = new QVBoxLayout;
    LabelDiferencias = new QLabel;
    IxoStringGridDiferencias = new TIxoStringGridView(1, 1, 0, 0);
    IxoStringGridDiferencias->SetDefaultColWidth(170);
    diferencias->addWidget(LabelDiferencias);
    diferencias->addWidget(IxoStringGridDiferencias, 1);
    fila->addLayout(diferencias);
    fila->addStretch(1);
    Splitter1->addWidget(posicion);
    Splitter1->setStretchFactor(0, 3);
    Splitter1->setStretchFactor(1, 2);
    disposicion->addWidget(Splitter1);
    return pagina;
}

// Builds the tree of tabs from the outside in. The pages must be added in the order in which
// LeerIdioma numbers their captions, and the signals are connected near the end, once the controls
// their handlers use exist.
void TFSeleccion::CrearControles()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    PageControlSeleccion = new QTabWidget;
    raiz->addWidget(PageControlSeleccion);
    TabSheetNTPais = NuevaPagina(PageControlSeleccion);
    TabSheetNTSeleccionador = NuevaPagina(PageControlSeleccion);

    PageControlSelecciones = new QTabWidget;
    TabSheetNTPais->layout()->addWidget(PageControlSelecciones);
    TabSheetNT = NuevaPagina(PageControlSelecciones);
    TabSheetU20 = NuevaPagina(PageControlSelecciones);

    // The returned widget is not placed yet. Like PageControlSubSelecciones below, it has no
    // parent until the call to MoverPaneles further down.
    CrearPanelDetalles(PanelSeleccionDetalles);
    PageControlSubSelecciones = new QTabWidget;
    TabSheetJugadores = NuevaPagina(PageControlSubSelecciones);
    TabSheetProximoRival = NuevaPagina(PageControlSubSelecciones);
    TabSheetUltimosPartidos = NuevaPagina(PageControlSubSelecciones);

    IxoStringGridSeleccionJugadores = new TIxoStringGridView(ColSeleccion::Columnas, 2, 2, 1);
    TabSheetJugadores->layout()->addWidget(IxoStringGridSeleccionJugadores);
    TabSheetJugadores->layout()->addWidget(CrearPanelTotales(PanelTotalesSeleccion));

    // The cast holds because NuevaPagina gives each page a QVBoxLayout; it is needed for addLayout
    // with a stretch factor, which QLayout does not offer.
    auto* rival = static_cast<QVBoxLayout*>(TabSheetProximoRival->layout());
    rival->addWidget(CrearPanelDetalles(PanelDetalles2));
    auto* rivalAbajo = new QHBoxLayout;
    auto* rivalJugadores = new QVBoxLayout;
    IxoStringGridJugadores2 = new TIxoStringGridView(ColSeleccion::Columnas, 2, 2, 1);
    rivalJugadores->addWidget(IxoStringGridJugadores2, 1);
    rivalJugadores->addWidget(CrearPanelTotales(PanelTotales2));
    // For the next opponent just the first total, the number of players, is left visible. The
    // other labels are hidden but still exist, so LeerIdioma and CompletarTotales can treat the
    // three totals panels alike.
    for (size_t k = 1; k < PanelTotales2.Titulos.size(); ++k) {
        PanelTotales2.Titulos[k]->setVisible(false);
        PanelTotales2.Valores[k]->setVisible(false);
    }
    rivalAbajo->addLayout(rivalJugadores, 1);
    auto* partido = new QGroupBox;
    auto* partidoDisposicion = new QFormLayout(partido);
    LabelPartidoID = Valor();
    LabelFecha = Valor();
    LabelTipoPartido = Valor();
    for (QLabel*& titulo : TitulosPartido)
        titulo = new QLabel;
    partidoDisposicion->addRow(TitulosPartido[0], LabelPartidoID);
    partidoDisposicion->addRow(TitulosPartido[1], LabelFecha);
    partidoDisposicion->addRow(TitulosPartido[2], LabelTipoPartido);
    rivalAbajo->addWidget(partido, 0, Qt::AlignTop);
    rival->addLayout(rivalAbajo, 1);

    IxoStringGridSeleccionUltimosPartidos = new TIxoStringGridView(ColUltimosPartidos::Columnas, 2, 0, 1);
    // Read-only, in the normal text colour.
    IxoStringGridSeleccionUltimosPartidos->SetSoloLectura(true);
    TabSheetUltimosPartidos->layout()->addWidget(IxoStringGridSeleccionUltimosPartidos);

    Label1 = new QLabel;
    Label1->setAutoFillBackground(true);
    QPalette amarillo = Label1->palette();
    amarillo.setColor(QPalette::Window, Qt::yellow);
    amarillo.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(amarillo);
    Label1->setMargin(4);
    TabSheetNTSeleccionador->layout()->addWidget(Label1);
    PageControlSeleccionador = new QTabWidget;
    TabSheetNTSeleccionador->layout()->addWidget(PageControlSeleccionador);
    TabSheetSeleccConexion = CrearPaginaConexion();
    // These two pages come from their own functions, which do not add them to a tab widget, so
    // they are added by hand. The resulting order is connection 0, players 1, club 2 and next
    // opponent 3.
    PageControlSeleccionador->addTab(TabSheetSeleccConexion, QString());
    TabSheetSeleccJugadores = CrearPaginaJugadoresSeleccionador();
    PageControlSeleccionador->addTab(TabSheetSeleccJugadores, QString());
    TabSheetSeleccClub = NuevaPagina(PageControlSeleccionador);
    TabSheetSeleccProximoRival = NuevaPagina(PageControlSeleccionador);

    // Gives the shared details panel and sub-pages their first home, the page that is in front
    // when the form opens.
    MoverPaneles(TabSheetNT, true);

    // Connected after the pages are added, because a QTabWidget emits currentChanged as soon as it
    // gets its first page and the handlers would then use controls that do not exist yet.
    // PageControlSubSelecciones needs no handler: its three pages are filled together.
    connect(PageControlSeleccion, &QTabWidget::currentChanged, this,
            [this] { EjecutarManejador([this] { PageControlSeleccionChange(); }); });
    connect(PageControlSelecciones, &QTabWidget::currentChanged, this,
            [this] { EjecutarManejador([this] { PageControlSeleccionesChange(); }); });
    connect(PageControlSeleccionador, &QTabWidget::currentChanged, this,
            [this] { EjecutarManejador([this] { PageControlSeleccionadorChange(); }); });
    ConfigurarGrids();
}

// Moves the shared widgets to a page. Inserting a widget into another page's layout also changes
// its parent, so it leaves the old page by itself. The page must come from NuevaPagina because of
// the cast. With subPaginas false the sub-pages stay wherever they were last put.
void TFSeleccion::MoverPaneles(QWidget* pagina, bool subPaginas)
{
    auto* disposicion = static_cast<QVBoxLayout*>(pagina->layout());
    disposicion->insertWidget(0, PanelSeleccionDetalles.Panel);
    // Qt hides a widget when its parent changes, so it has to be shown again after the move. The
    // same goes for the sub-pages below.
    PanelSeleccionDetalles.Panel->show();
    if (subPaginas) {
        disposicion->insertWidget(1, PageControlSubSelecciones, 1);
        PageControlSubSelecciones->show();
    }
}

// ---------------------------------------------------------------------------
// Creation and texts

void TFSeleccion::FormCreate()
{
    // An exception at any step ends the start-up silently: the form still opens, with whatever had
    // been filled in by then.
    try {
        for (QTabWidget* paginas :
             {PageControlSeleccion, PageControlSelecciones, PageControlSubSelecciones, PageControlSeleccionador})
            SeleccionarPestana(paginas, 0);
        // Hidden until there is a connection; the connection page stays visible because that is
        // where one is started.
        for (QWidget* pagina : {TabSheetSeleccJugadores, TabSheetSeleccClub, TabSheetSeleccProximoRival})
            MostrarPestana(PageControlSeleccionador, pagina, false);
        LeerIdioma();
        // Matches the tabs selected above: the first page of each level is the senior national
        // team, so its files are the ones read first.
        CompletarDatosInicialesSeleccion(RutaSeleccion::PrefijoNT);
        CompletarDatosInicialesSeleccionador();
        // If the connection was already made when the form is created, the pages hidden above are
        // shown again at once.
        if (SeleccionConectada)
            MostrarSeleccionador();
    } catch (...) {
    }
}

// Called once for each details panel. The indexes are those CrearPanelDetalles used to place the
// captions, where 12 sits between 2 and 3.
void TFSeleccion::LeerIdiomaDetalles(TPanelDetalles& p)
{
    const auto campo = [](const QString& seccion, const char* clave, const char* porDefecto) {
        return ConDosPuntos(TextoIdioma(seccion, QLatin1String(clave), QLatin1String(porDefecto)));
    };
    p.Titulos[0]->setText(campo(kGeneral, "LabelTeam", "Team"));
    p.Titulos[1]->setText(campo(kGeneral, "LabelTeamID", "TeamID"));
    p.Titulos[2]->setText(campo(kNationalTeam, "NTManager", "National Team manager"));
    p.Titulos[3]->setText(campo(kTeam, "LabelWeb", "Web"));
    p.GroupBoxNTEntrenador->setTitle(TextoIdioma(QStringLiteral("Training"), QStringLiteral("LabelCoach"),
                                                 QStringLiteral("Coach"))
                                     + QLatin1Char(' '));
    p.Titulos[4]->setText(TextoIdioma(kTeam, QStringLiteral("LabelName"), QStringLiteral("Name:")));
    p.Titulos[5]->setText(campo(kGeneral, "LabelLevel", "Level"));
    p.Titulos[6]->setText(campo(kGeneral, "LabelLeadership", "Leadership"));
    // The key is the heading of column 39 of the players table, reused here as the caption for the
    // type of trainer.
    p.Titulos[7]->setText(campo(kTeam, "StringGrid39", "Type"));
    p.Titulos[8]->setText(campo(kGeneral, "LabelSelfConfidence", ""));
    p.Titulos[9]->setText(campo(kGeneral, "LabelMorale", ""));
    p.GroupBoxFormaciones->setTitle(TextoIdioma(kTeam, QStringLiteral("LabelTacticExperience")) + QLatin1Char(' '));
    p.Titulos[10]->setText(campo(QStringLiteral("Economy"), "LabelSupportersPopularity", "Supporters"));
    p.Titulos[11]->setText(campo(QStringLiteral("Economy"), "LabelFanClubSize", "Supporters Club"));
    p.Titulos[12]->setText(campo(kGeneral, "LabelRanking", "Ranking"));
}

// Writes row 0 from keys made of "StringGrid" and the column number, so column 5 uses StringGrid5.
// Column 14 has a key of its own, and column 36 is headed as the owning team where the caller asks
// for it.
void TFSeleccion::LeerCabeceras(TIxoStringGridView* grid, bool columna36Equipo)
{
    TIxoStringGrid& celdas = grid->Grid();
    // Stops at 46: column 47 gets no heading, and ConfigurarGrids gives it zero width in the three
    // player grids.
    for (int col = 0; col <= 46; ++col) {
        QString texto;
        if (col == 14)
            texto = TextoIdioma(kGeneral, QStringLiteral("LabelLastWeek"));
        else if (col == 36 && columna36Equipo)
            texto = TextoIdioma(kTeam, QStringLiteral("OwningTeam"));
        else
            texto = TextoIdioma(kTeam, QStringLiteral("StringGrid") + QString::number(col));
        celdas.SetCells(col, 0, texto);
    }
}

// Only captions, headings and level names are written, never data, so it can run again after a
// change of language without reloading a team. If something throws, the texts set before it stay
// and the rest keep their old ones.
void TFSeleccion::LeerIdioma()
{
    try {
        // The country page is named after the user's country; before the
        // first download there is none yet, and a tab without a caption
        // could not be told apart.
        const QString pais = Ajustes().Pais.trimmed();
        PageControlSeleccion->setTabText(
            0, pais.isEmpty() ? TextoIdioma(kGeneral, QStringLiteral("LabelCountry"), QStringLiteral("Country")) : pais);
        PageControlSelecciones->setTabText(0, TextoIdioma(kGeneral, QStringLiteral("LabelNationalCaps"),
                                                          QStringLiteral("National team")));
        PageControlSelecciones->setTabText(1, TextoIdioma(kGeneral, QStringLiteral("LabelU20"), QStringLiteral("U20")));
        LeerIdiomaDetalles(PanelSeleccionDetalles);
        LeerIdiomaDetalles(PanelDetalles2);
        TitulosPartido[0]->setText(ConDosPuntos(TextoIdioma(kGeneral, QStringLiteral("LabelMatchID"), QStringLiteral("MatchID"))));
        TitulosPartido[1]->setText(ConDosPuntos(TextoIdioma(kGeneral, QStringLiteral("LabelDate"), QStringLiteral("Date"))));
        TitulosPartido[2]->setText(ConDosPuntos(TextoIdioma(kMatches, QStringLiteral("StringGridMM8"), QStringLiteral("Match type"))));
        PageControlSubSelecciones->setTabText(0, TextoIdioma(kGeneral, QStringLiteral("LabelPlayers"),
                                                             QStringLiteral("Players")));
        PageControlSubSelecciones->setTabText(1, TextoIdioma(kTeam, QStringLiteral("NextOpponent"),
                                                             QStringLiteral("Next opponent")));
        PageControlSubSelecciones->setTabText(2, TextoIdioma(kMatches, QStringLiteral("LastMatches"),
                                                             QStringLiteral("Last matches")));
        LeerCabeceras(IxoStringGridSeleccionJugadores, true);
        // The order is that of the array returned by TotalesJugadores, since CompletarTotales puts
        // value k next to caption k.
        const char* const totales[] = {"LabelNPlayers",      "LabelTotalTSI",    "LabelAverageTSI",
                                       "LabelTotalSalary",   "LabelAverageSalary", "LabelAverageForm",
                                       "LabelAverageExperience", "LabelAverageAge"};
        for (TPanelTotales* panel : {&PanelTotalesSeleccion, &PanelTotales2, &PanelTotales})
            for (size_t k = 0; k < panel->Titulos.size(); ++k)
                panel->Titulos[k]->setText(TextoIdioma(kTeam, QLatin1String(totales[k])));
        TIxoStringGrid& partidos = IxoStringGridSeleccionUltimosPartidos->Grid();
        // Columns 4, 5, 6 and 8 are the ones ConfigurarGrids sets a width for; 9 gets its heading
        // although it is hidden there. The key for column 4 is StringGridMM4.
        for (int col : {4, 5, 6, 8, 9})
            partidos.SetCells(col, 0, QLatin1Char(' ') + TextoIdioma(kMatches, QStringLiteral("StringGridMM")
                                                                                     + QString::number(col)));

        PageControlSeleccion->setTabText(1, TextoIdioma(kNationalTeam, QStringLiteral("NTManager"),
                                                        QStringLiteral("National Team manager")));
        PageControlSeleccionador->setTabText(0, TextoIdioma(QStringLiteral("Main"), QStringLiteral("TabConnection"),
                                                            QStringLiteral("Connection")));
        PageControlSeleccionador->setTabText(1, TextoIdioma(kGeneral, QStringLiteral("LabelPlayers"),
                                                            QStringLiteral("Players")));
        PageControlSeleccionador->setTabText(2, TextoIdioma(kTeam, QStringLiteral("LabelClub"), QStringLiteral("Club")));
        PageControlSeleccionador->setTabText(3, TextoIdioma(kTeam, QStringLiteral("NextOpponent"),
                                                            QStringLiteral("Next opponent")));
        Label1->setText(TextoIdioma(kNationalTeam, QStringLiteral("OnlyForNT"),
                                    QStringLiteral("This section is only for National Teams trainers")));
        LeerCabeceras(IxoStringGridJugadores, false);
        LeerCabeceras(IxoStringGridJugadores2, false);

        // The order is that of ComboNiveles: form has to stay at 1 and stamina at 2, because
        // CrearPaginaJugadoresSeleccionador gives those two boxes shorter lists.
        const char* const niveles[] = {"LabelExperience", "LabelForm",       "LabelStamina", "LabelPlaymaking",
                                       "LabelWinger",     "LabelScoring",    "LabelGoaltending", "LabelPassing",
                                       "LabelDefending",  "LabelSetPieces"};
        for (size_t k = 0; k < TitulosNiveles.size(); ++k)
            TitulosNiveles[k]->setText(TextoIdioma(kGeneral, QLatin1String(niveles[k])));
        // The level names of the chosen language; each box keeps its level.
        for (QComboBox* combo : ComboNiveles) {
            // Keys count from 1 and items from 0, so item 5 takes Skill6. Renaming an item leaves
            // the current index alone, whereas clearing and refilling the box would lose it.
            for (int i = 0; i < combo->count(); ++i)
                combo->setItemText(i, TextoIdioma(kGeneral, QStringLiteral("Skill%1").arg(i + 1)));
            // A box with index -1 shows the name of the first level, but its index still tells
            // that nothing has been chosen.
            combo->setPlaceholderText(combo->itemText(0));
        }
        LabelBestPosition->setText(TextoIdioma(kGeneral, QStringLiteral("LabelBestPosition")));
        const char* const posiciones[] = {
            "Keeper",                "AbbrCentralDefense",     "AbbrCentralDefenderTowardsWing",
            "AbbrCentralDefenderOffensive", "AbbrWingback",    "AbbrWingbackTowardsMiddle",
            "AbbrWingbackOffensive", "AbbrWingbackDefensive",  "AbbrMidfield",
            "AbbrMidfieldTowardsWing", "AbbrMidfieldOffensive", "AbbrMidfieldDefensive",
            "AbbrWing",              "AbbrWingTowardsMiddle",  "AbbrWingOffensive",
            "AbbrWingDefensive",     "AbbrForward",            "AbbrForwardDefensive",
            "AbbrForwardTowardsWing"};
        for (size_t k = 0; k < LabelsTituloPosicion.size(); ++k)
            LabelsTituloPosicion[k]->setText(TextoIdioma(kGeneral, QLatin1String(posiciones[k])));
        LabelDiferencias->setText(ConDosPuntos(TextoIdioma(kTeam, QStringLiteral("LabelDifferences"))));
        ButtonParar->setText(TextoIdioma(kNationalTeam, QStringLiteral("ButtonStop"), QStringLiteral("Stop")));
        BitBtnConectar->setText(TextoIdioma(kNationalTeam, QStringLiteral("ButtonConnect"), QStringLiteral("Connect")));
        BitBtnConectar->setToolTip(TextoIdioma(kNationalTeam, QStringLiteral("HintConnect"),
                                               QStringLiteral("Download the national team you coach")));
    } catch (...) {
    }
}

// The three player grids get their common settings first, and the widths set afterwards override
// them for each grid.
void TFSeleccion::ConfigurarGrids()
{
    for (TIxoStringGridView* grid : {IxoStringGridSeleccionJugadores, IxoStringGridJugadores2, IxoStringGridJugadores})
        ConfigurarGridJugadores(grid);
    // A width of zero hides a column but keeps its cells and its number, so the code can go on
    // reading and writing hidden columns by index.
    const auto ocultar = [](TIxoStringGridView* grid, std::initializer_list<int> columnas) {
        for (int col : columnas)
            grid->SetColWidths(col, 0);
    };
    ocultar(IxoStringGridSeleccionJugadores,
            {2, 5, 7, 8, 9, 12, 18, 19, 20, 21, 22, 23, 24, 25, 28, 29, 30, 40, 42, 43, 47});
    for (int col : {16, 17})
        IxoStringGridSeleccionJugadores->SetColWidths(col, 20);
    for (int col : {26, 27})
        IxoStringGridSeleccionJugadores->SetColWidths(col, 60);
    for (int col : {31, 32})
        IxoStringGridSeleccionJugadores->SetColWidths(col, 46);
    IxoStringGridSeleccionJugadores->SetColWidths(36, 100);

    // The coach's grid hides less than the country page's: columns 7 and 18 to 25 stay visible
    // here.
    ocultar(IxoStringGridJugadores, {2, 5, 8, 9, 12, 28, 29, 30, 40, 42, 43, 47});
    for (int col = 16; col <= 25; ++col)
        IxoStringGridJugadores->SetColWidths(col, 29);
    for (int col : {31, 32})
        IxoStringGridJugadores->SetColWidths(col, 46);
    IxoStringGridJugadores->SetColWidths(36, 100);

    // Of columns 0 to 47, this grid keeps just 1, 3 and 46; the rest are set to zero width here
    // and in the loop below.
    ocultar(IxoStringGridJugadores2, {0, 2});
    for (int col = 4; col <= 45; ++col)
        IxoStringGridJugadores2->SetColWidths(col, 0);
    IxoStringGridJugadores2->SetColWidths(47, 0);
    IxoStringGridJugadores2->SetColWidths(1, 160);

    ocultar(IxoStringGridSeleccionUltimosPartidos, {0, 1, 2, 3, 7, 9});
    IxoStringGridSeleccionUltimosPartidos->SetColWidths(4, 90);
    IxoStringGridSeleccionUltimosPartidos->SetColWidths(5, 320);
    IxoStringGridSeleccionUltimosPartidos->SetColWidths(6, 60);
    IxoStringGridSeleccionUltimosPartidos->SetColWidths(8, 200);
    TIxoStringGrid& partidos = IxoStringGridSeleccionUltimosPartidos->Grid();
    partidos.Encryption = false;

    TIxoStringGrid& lista = IxoStringGridDiferencias->Grid();
    lista.Encryption = false;
    IxoStringGridDiferencias->OnClick = [this] { IxoStringGridDiferenciasClick(); };
    IxoStringGridJugadores->OnClick = [this] { IxoStringGridJugadoresClick(); };
}

// ---------------------------------------------------------------------------
// Filling

QString TFSeleccion::CarpetaCoach() const
{
    // The folder follows from the id in the disabled edit box. CompletarClub and
    // CompletarProximoRival take an empty result to mean that there is no coached team to read.
    return CarpetaSeleccionador(EditSeleccionID->text());
}

QString TFSeleccion::RutaPrefijo(const QString& prefijo) const
{
    // The pieces are joined as they are, with no separator added, so the prefix becomes the start
    // of the file names, or brings its own separator if it names a subfolder.
    return CarpetaPrograma + RutaSeleccion::Carpeta + prefijo;
}

// Loads one team and its next opponent into the shared controls. The prefix chooses the team and
// each file is that prefix plus a fixed ending, so the same code serves the senior, under-20, club
// and rival pages. The opponent is read even when its sub-page is hidden.
void TFSeleccion::CompletarDatosInicialesSeleccion(const QString& prefijo)
{
    const QString base = RutaPrefijo(prefijo);
    CompletarPanelDatosSeleccion(base + RutaSeleccion::Details, base + RutaSeleccion::Trainer);
    // The two player tables have a try of their own, so that one that cannot be read does not stop
    // the steps after it.
    try {
        LeerJugadoresSeleccion(IxoStringGridSeleccionJugadores->Grid(), base + RutaSeleccion::Players);
        IxoStringGridSeleccionJugadores->Grid().SortByColumn(ColJugadores::Nombre, true);
    } catch (...) {
    }
    // Added up from the grid itself, so it must follow the reading. It is outside the try and also
    // runs after a failed read, on whatever the grid then holds.
    CompletarTotales(IxoStringGridSeleccionJugadores, PanelTotalesSeleccion);
    CompletarPanelDatosSeleccion2(base + RutaSeleccion::NextOpponentDetails, base + RutaSeleccion::NextOpponentTrainer);
    CompletarDatosProximoPartido(base + RutaSeleccion::Matches);
    try {
        TIxoStringGrid& rival = IxoStringGridJugadores2->Grid();
        LeerJugadoresSeleccion(rival, base + RutaSeleccion::NextOpponentPlayers);
        rival.SortByColumn(ColJugadores::Nombre, true);
        // The id was written to this box by CompletarPanelDatosSeleccion2 a few steps earlier;
        // called before it, this would give the opponent's players the country of the previous
        // opponent.
        const QString pais = QString::number(IndicePaisSeleccion(PanelDetalles2.EditEquipoID->text()));
        // Row 0 is the heading. Rows without a player id are passed over, so an empty row does not
        // end up with a country.
        for (int fila = 1; fila < rival.RowCount(); ++fila)
            if (!rival.Cells(ColJugadores::PlayerID, fila).isEmpty())
                rival.SetCells(ColJugadores::Pais, fila, pais);
        IxoStringGridJugadores2->Invalidar();
    } catch (...) {
    }
    CompletarTotales(IxoStringGridJugadores2, PanelTotales2);
    // Reads the same matches file as the next match above: one file supplies both the coming match
    // and the played ones.
    CompletarSeleccionUltimosPartidos(base + RutaSeleccion::Matches);
}

// Value k goes under caption k, whose order LeerIdioma sets. The labels hidden for the next
// opponent are written as well, which does no harm.
void TFSeleccion::CompletarTotales(const TIxoStringGridView* grid, TPanelTotales& panel)
{
    const std::array<QString, 8> totales = TotalesJugadores(grid->Grid());
    for (size_t k = 0; k < totales.size(); ++k)
        panel.Valores[k]->setText(totales[k]);
}

// Overwrites each value of the panel, including the flag, so nothing from the team shown before is
// left behind. The id put in EditEquipoID is later read back to find the opponent's country.
void TFSeleccion::MostrarDatos(TPanelDetalles& p, const QString& detalles, const QString& entrenador)
{
    const TDatosSeleccion datos = LeerDatosSeleccion(detalles, entrenador);
    p.LabelEquipo->setText(datos.Equipo);
    p.EditEquipoID->setText(datos.EquipoID);
    p.LabelSeleccionador->setText(datos.Seleccionador);
    p.LabelRanking->setText(datos.Ranking);
    PonerBandera(p.ImagePais, datos.Bandera);
    p.LabelWeb->setText(datos.Web);
    p.LabelEspiritu->setText(datos.Espiritu);
    p.LabelConfianza->setText(datos.Confianza);
    for (size_t k = 0; k < p.LabelFormacion.size(); ++k)
        p.LabelFormacion[k]->setText(datos.Formaciones[k]);
    p.LabelSupporters->setText(datos.Aficionados);
    p.LabelSupportersClub->setText(datos.SociosClub);
    p.EditSeleccionadorNombre->setText(datos.EntrenadorNombre);
    p.EditSeleccionadorNivel->setText(datos.EntrenadorNivel);
    p.EditSeleccionadorLiderazgo->setText(datos.EntrenadorLiderazgo);
    p.EditSeleccionadorTipo->setText(datos.EntrenadorTipo);
}

void TFSeleccion::CompletarPanelDatosSeleccion(const QString& detalles, const QString& entrenador)
{
    MostrarDatos(PanelSeleccionDetalles, detalles, entrenador);
}

void TFSeleccion::CompletarPanelDatosSeleccion2(const QString& detalles, const QString& entrenador)
{
    MostrarDatos(PanelDetalles2, detalles, entrenador);
}

void TFSeleccion::CompletarDatosProximoPartido(const QString& partidos)
{
    const TProximoPartido proximo = LeerProximoPartido(partidos);
    LabelPartidoID->setText(proximo.MatchID);
    LabelFecha->setText(proximo.Fecha);
    LabelTipoPartido->setText(proximo.Tipo);
}

void TFSeleccion::CompletarSeleccionUltimosPartidos(const QString& partidos)
{
    // A failure here affects this grid alone; the details and players loaded before it stay on
    // show.
    try {
        CompletarUltimosPartidos(IxoStringGridSeleccionUltimosPartidos->Grid(), partidos);
    } catch (...) {
    }
}

// Finds the team the user coaches in the saved team details. The controls are reset first, so if
// the file is absent or holds no coached team, the id stays empty, the connect button stays
// disabled and CarpetaCoach starts from an empty id.
void TFSeleccion::CompletarDatosInicialesSeleccionador()
{
    ComboBoxSeleccion->clear();
    EditSeleccionID->clear();
    BitBtnConectar->setEnabled(false);
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + Ruta::TeamDetails);
        const XmlNode seleccion = documento.DocumentElement()
                                      .Child(QStringLiteral("User"))
                                      .Child(QStringLiteral("NationalTeamCoach"))
                                      .Child(QStringLiteral("NationalTeam"));
        const QString id = seleccion.Child(QStringLiteral("NationalTeamID")).Text();
        // Every path of the coach section is built from this id: digits only.
        if (EsIdNumerico(id)) {
            // The id goes in before ComboBoxSeleccionChange is called, because that method reads
            // it from this box to choose the flag.
            EditSeleccionID->setText(id);
            ComboBoxSeleccion->addItem(seleccion.Child(QStringLiteral("NationalTeamName")).Text());
            ComboBoxSeleccion->setCurrentIndex(0);
            // Called directly because the box is disabled: the user cannot change its choice,
            // which is at most this one team.
            ComboBoxSeleccionChange();
            BitBtnConectar->setEnabled(true);
        }
    } catch (...) {
    }
    // Runs whether or not a team was found, and after the id has been settled.
    IniciarSeccionTablaJugadores();
}

// Looks for the id among the senior teams and then among the under-20 ones. Both lists count from
// 1, so 0 means not found yet and is also the loops' stop condition: a match at row 12 ends the
// first loop and keeps the second from starting. With no match the index stays 0 and picture 0 of
// the list is asked for.
void TFSeleccion::ComboBoxSeleccionChange()
{
    const QString id = EditSeleccionID->text();
    const TTablaPaises& paises = TablaPaises();
    int indice = 0;
    for (int fila = 1; fila <= NumeroPaises && indice == 0; ++fila)
        if (!id.isEmpty() && paises.PaisesSeleccion[size_t(fila)] == id)
            indice = fila;
    for (int fila = 1; fila <= NumeroPaises && indice == 0; ++fila)
        if (!id.isEmpty() && paises.PaisesSub20[size_t(fila)] == id)
            indice = fila;
    PonerBandera(ImageNacionalidad, indice);
}

// The prefix is the coached team's id followed by the club ending, so the files of different
// coached teams do not mix. With no folder nothing is read and the controls keep their contents.
void TFSeleccion::CompletarClub()
{
    if (CarpetaCoach().isEmpty())
        return;
    // The whole set is loaded although the club page shows just the details panel. The shared
    // grids are overwritten too, which is harmless because the pages that show them load their own
    // team when opened.
    CompletarDatosInicialesSeleccion(EditSeleccionID->text() + RutaSeleccion::PrefijoClub);
}

// Loads the coached team's opponent as a team in its own right, into the main details panel and
// grids, not into the smaller ones of the next opponent sub-page.
void TFSeleccion::CompletarProximoRival()
{
    if (CarpetaCoach().isEmpty())
        return;
    CompletarDatosInicialesSeleccion(EditSeleccionID->text() + RutaSeleccion::PrefijoRival);
}

// Undoes the hiding done in FormCreate. The tabs keep their places, so their captions are already
// right.
void TFSeleccion::MostrarSeleccionador()
{
    for (QWidget* pagina : {TabSheetSeleccJugadores, TabSheetSeleccClub, TabSheetSeleccProximoRival})
        MostrarPestana(PageControlSeleccionador, pagina, true);
}

// ---------------------------------------------------------------------------
// Page changes

void TFSeleccion::PageControlSeleccionChange()
{
    // Changing the outer tab does not make the inner tab widget emit its signal, so the inner
    // handler is called by hand. Without that call the shared panels would stay on the page left
    // behind, with that page's team.
    if (PageControlSeleccion->currentWidget() == TabSheetNTPais) {
        MostrarPestana(PageControlSubSelecciones, TabSheetProximoRival, true);
        PageControlSeleccionesChange();
    } else {
        // A next opponent's next opponent is not shown.
        MostrarPestana(PageControlSubSelecciones, TabSheetProximoRival, false);
        PageControlSeleccionadorChange();
    }
}

void TFSeleccion::PageControlSeleccionesChange()
{
    // The senior and under-20 pages differ only in the target page and the prefix. Coming back to
    // a page reads its files again, since the shared controls may have held another team in the
    // meantime.
    if (PageControlSelecciones->currentWidget() == TabSheetNT) {
        MoverPaneles(TabSheetNT, true);
        CompletarDatosInicialesSeleccion(RutaSeleccion::PrefijoNT);
    } else if (PageControlSelecciones->currentWidget() == TabSheetU20) {
        MoverPaneles(TabSheetU20, true);
        CompletarDatosInicialesSeleccion(RutaSeleccion::PrefijoU20);
    }
}

void TFSeleccion::PageControlSeleccionadorChange()
{
    // The connection and players pages have no branch because they have controls of their own;
    // while one of them is open the shared panels stay where they were. The club page takes just
    // the details panel, the opponent's page the sub-pages as well.
    if (PageControlSeleccionador->currentWidget() == TabSheetSeleccClub) {
        MoverPaneles(TabSheetSeleccClub, false);
        CompletarClub();
    } else if (PageControlSeleccionador->currentWidget() == TabSheetSeleccProximoRival) {
        MoverPaneles(TabSheetSeleccProximoRival, true);
        CompletarProximoRival();
    }
}
