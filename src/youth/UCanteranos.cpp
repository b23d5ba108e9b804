/*
 * Keeps the table of players promoted from the youth squad, with an editor for one row, ratings by
 * position and the academy's present state. A row arrives from the editor or from NuevoCanterano,
 * which copies a player from the team's list. The grid is the store: its last row is blank and
 * takes the next player, and an empty category marks a row without one. A click loads a row into
 * the editor, CompletarGrid writes it back, and GuardarDatos puts the tables on disk after each
 * change. The controls must exist before FormCreate loads the tables, then the language, then the
 * derived values.
 */
#include "UCanteranos.h"

#include "EntradasCanterano.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "gui/UCalculoTemporada.h"
#include "history/GraficosHistorial.h"
#include "history/UEquipoHistoria.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "squad/MejorPosicion.h"
#include "squad/OrdenJugadores.h"
#include "squad/UEquipo.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFCanteranos* FCanteranos = nullptr;
// The direction of the next sort by a heading, turned after each one. It starts false, so the
// first click sorts downwards.
bool OrdenAscendenteCanteranos = false;

namespace {

const QString kYouth = QStringLiteral("Youth");
const QString kGeneral = QStringLiteral("General");
const QString kCanteranos = QStringLiteral("Canteranos");

QString Texto(const QString& seccion, const char* clave, const QString& porDefecto = QString())
{
    return TextoIdioma(seccion, QLatin1String(clave), porDefecto);
}

// The first category has a word of its own in reserve, because NuevoCanterano writes it and a row
// with an empty category would be read as having no player.
QString Rol(int k)
{
    return k == 1 ? Texto(kYouth, "Role1", QStringLiteral("Plumber"))
                  : TextoIdioma(kYouth, QStringLiteral("Role") + QString::number(k));
}

QLabel* Etiqueta(QWidget* padre, const QString& texto = QString())
{
    auto* etiqueta = new QLabel(texto, padre);
    // Plain text, so that a typed text quoted in a notice, or a name with angle brackets in it, is
    // shown as it is and not read as markup.
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

// The 20 level names Skill1 to Skill20: item i is level i + 1.
void CargarComboBoxNiveles(QComboBox* combo, int niveles = 20)
{
    // Emptying the list drops the selection, so whoever needs a given item chooses it after the
    // filling, as FormCreate does.
    combo->clear();
    for (int k = 1; k <= niveles; ++k)
        combo->addItem(TextoIdioma(kGeneral, QStringLiteral("Skill") + QString::number(k)));
}

// A level cell as a whole number (0 when it is none).
int Nivel(const QString& celda)
{
    // Two characters are enough for levels up to 20: "15" gives 15 and "7 " gives 7 once its blank
    // is gone.
    return EnteroDeTexto(BorrarEspacios(celda.left(2)), 0);
}

// The position names of the ratings panel, in TPosiciones order.
constexpr const char* kPosiciones[19] = {
    "Keeper",           "AbbrCentralDefense",      "AbbrCentralDefenderTowardsWing", "AbbrCentralDefenderOffensive",
    "AbbrWingback",     "AbbrWingbackTowardsMiddle", "AbbrWingbackOffensive",        "AbbrWingbackDefensive",
    "AbbrMidfield",     "AbbrMidfieldTowardsWing", "AbbrMidfieldOffensive",          "AbbrMidfieldDefensive",
    "AbbrWing",         "AbbrWingTowardsMiddle",   "AbbrWingOffensive",              "AbbrWingDefensive",
    "AbbrForward",      "AbbrForwardDefensive",    "AbbrForwardTowardsWing"};

} // namespace

TFCanteranos::TFCanteranos(QWidget* parent) : QWidget(parent)
{
    CrearControles();
    FormCreate();
}

TFCanteranos::~TFCanteranos()
{
    SoltarManejadores(this);
}

// Builds the three pages with no texts: the tab names, captions and list items are set by
// LeerIdioma, so that a change of language does not need new controls.
void TFCanteranos::CrearControles()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    AvisoTablas = AvisoTablasNoLeidas(this);
    raiz->addWidget(AvisoTablas);
    raiz->addWidget(AvisoSemanasEsperando(this));
    PageControlCanteranos = new QTabWidget(this);
    raiz->addWidget(PageControlCanteranos);
    TabSheetJugadores = CrearPaginaJugadores();
    TabSheetEstadisticas = CrearPaginaEstadisticas();
    TabSheetExJugadores = CrearPaginaExJugadores();
    PageControlCanteranos->addTab(TabSheetJugadores, QString());
    PageControlCanteranos->addTab(TabSheetEstadisticas, QString());
    PageControlCanteranos->addTab(TabSheetExJugadores, QString());
    // The statistics are worked out when their page is opened. While FormCreate runs the flag
    // holds this back, since the tables and lists may not be ready. Page 1 is the statistics
    // because of the order of the addTab calls above.
    connect(PageControlCanteranos, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 1 && !cargando_)
            EjecutarManejador([this] { CalcularEstadisticas(); });
    });
}

// Builds the squad list above and the row editor, the ratings and the academy's data below, and
// then connects the boxes to their handlers. The handlers come last, so that none runs while some
// of its boxes are still to be made.
QWidget* TFCanteranos::CrearPaginaJugadores()
{
    auto* pagina = new QWidget;
    auto* columna = new QVBoxLayout(pagina);
    Splitter1 = new QSplitter(Qt::Vertical, pagina);
    columna->addWidget(Splitter1);

    // Two rows to begin with: the headings and the blank entry row.
    IxoStringGridCanteranos = new TIxoStringGridView(ColCanteranos::Columnas, 2, 0, 1, Splitter1);
    TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    squad.Encryption = false;
    squad.SortByFixedCol = true;
    squad.CaseSensitive = false;
    // The rest of the code takes RowCount() - 1 as the entry row, so the blank row has to stay at
    // the bottom through a sort.
    squad.BlanksDown = true;
    IxoStringGridCanteranos->SetRowSelect(true);
    IxoStringGridCanteranos->OnClick = [this] { IxoStringGridCanteranosClick(); };
    IxoStringGridCanteranos->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGridCanteranosMouseUp(x, y);
    };
    IxoStringGridCanteranos->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
        PintarCanterano(IxoStringGridCanteranos, canvas, col, row, rect);
    };
    Splitter1->addWidget(IxoStringGridCanteranos);

    auto* detalles = new QWidget(Splitter1);
    auto* fila = new QHBoxLayout(detalles);
    // The row being edited.
    auto* editor = new QGridLayout;
    const auto edit = [&](QLineEdit*& e) {
        e = new QLineEdit(detalles);
        return e;
    };
    const auto combo = [&](QComboBox*& c) {
        c = new QComboBox(detalles);
        // As wide as its longest item, in every language.
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return c;
    };
    // A slot's number is also the number of its caption in CaptionEditor, which LeerIdioma fills
    // by the same numbers. Slot 7 gets no control and stays null.
    std::array<QWidget*, 23> controles{};
    controles[0] = combo(ComboBoxRol);
    // The category is not chosen by hand: EditPrecioVentaChange sets it from the sale price.
    ComboBoxRol->setEnabled(false);
    controles[1] = edit(EditNombre);
    controles[2] = edit(EditEdad);
    controles[3] = edit(EditValor);
    controles[4] = edit(EditSalario);
    auto* promocion = new QWidget(detalles);
    auto* promocionFila = new QHBoxLayout(promocion);
    promocionFila->setContentsMargins(0, 0, 0, 0);
    promocionFila->addWidget(edit(EditPromocion));
    // Room for a season of three digits, the dash and a week of two.
    EditPromocion->setMaxLength(6);
    SpeedButtonDate = BotonTemporadaSemana(promocion);
    promocionFila->addWidget(SpeedButtonDate);
    controles[5] = promocion;
    controles[6] = edit(EditPrecioVenta);
    controles[8] = combo(ComboBoxExperiencia);
    controles[9] = combo(ComboBoxFormaReal);
    controles[10] = combo(ComboBoxCaracter);
    controles[11] = combo(ComboBoxLiderazgo);
    // The eight skills take slots 12 to 19, in the order in which the table's skill columns follow
    // ColCanteranos::Condicion.
    for (size_t k = 0; k < ComboBoxHabilidades.size(); ++k)
        controles[12 + k] = combo(ComboBoxHabilidades[k]);
    controles[20] = edit(EditNotas);
    controles[21] = combo(ComboBoxEspecialidad);
    controles[22] = edit(EditPlayerID);
    // n counts the controls placed and c the slots, so the empty slot leaves no gap in the layout.
    // The 22 controls fill two blocks of 11 rows: the control with n = 13 goes to row 2, its
    // caption in column 2 and itself in column 3.
    int n = 0;
    for (size_t c = 0; c < controles.size(); ++c) {
        if (!controles[c])
            continue;
        CaptionEditor[c] = Etiqueta(detalles);
        editor->addWidget(CaptionEditor[c], n % 11, (n / 11) * 2);
        editor->addWidget(controles[c], n % 11, (n / 11) * 2 + 1);
        ++n;
    }
    // The three buttons share a row that the notice of an unread table
    // turns off (the buttons themselves follow the editor's texts).
    auto* filaBotones = new QWidget(detalles);
    auto* botones = new QHBoxLayout(filaBotones);
    botones->setContentsMargins(0, 0, 0, 0);
    ButtonAnadir = new QPushButton(filaBotones);
    ButtonReemplazar = new QPushButton(filaBotones);
    ButtonBorrar = new QPushButton(filaBotones);
    // Both are off until there is a name and an id. EditNombreChange then turns on one of them.
    ButtonAnadir->setEnabled(false);
    ButtonReemplazar->setEnabled(false);
    for (QPushButton* b : {ButtonAnadir, ButtonReemplazar, ButtonBorrar})
        botones->addWidget(b);
    LabelAvisoEditor = Etiqueta(filaBotones);
    LabelAvisoEditor->setWordWrap(true);
    QPalette rojo = LabelAvisoEditor->palette();
    rojo.setColor(QPalette::WindowText, ColorDesdeBGR(ColorRojoOscuro));
    LabelAvisoEditor->setPalette(rojo);
    // Always in its place, so the buttons never move while a box is typed in.
    botones->addWidget(LabelAvisoEditor, 1);
    // Row 11 is the first one free under the 11 rows of boxes.
    editor->addWidget(filaBotones, 11, 0, 1, 6);
    fila->addLayout(editor, 2);

    // The ratings at the hypothetical form.
    auto* panel = new QGridLayout;
    CaptionFormaNoReal = Etiqueta(detalles);
    ComboBoxFormaNoReal = new QComboBox(detalles);
    // The form used for the ratings is fixed by FormCreate and only shown here.
    ComboBoxFormaNoReal->setEnabled(false);
    panel->addWidget(CaptionFormaNoReal, 0, 0);
    panel->addWidget(ComboBoxFormaNoReal, 0, 1);
    CaptionPosicion = Etiqueta(detalles);
    LabelPosicion = Etiqueta(detalles);
    QFont negrita = LabelPosicion->font();
    negrita.setBold(true);
    LabelPosicion->setFont(negrita);
    panel->addWidget(CaptionPosicion, 1, 0);
    panel->addWidget(LabelPosicion, 1, 1);
    // Ten ratings in the first pair of columns and nine in the second, under the two rows above: i
    // = 12 goes to row 4, caption in column 2 and value in column 3.
    for (int i = 0; i < 19; ++i) {
        CaptionPosiciones[size_t(i)] = Etiqueta(detalles);
        LabelPosiciones[size_t(i)] = Etiqueta(detalles);
        panel->addWidget(CaptionPosiciones[size_t(i)], 2 + i % 10, (i / 10) * 2);
        panel->addWidget(LabelPosiciones[size_t(i)], 2 + i % 10, (i / 10) * 2 + 1);
    }
    // The ratings, and the academy's present state under them.
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(panel, 1);
    fila->addLayout(derecha, 1);

    // The academy's present state in three rows of two, so that the squad's
    // list above keeps the height for several players at the window's
    // default size.
    GroupBoxTiempo = new QGroupBox(detalles);
    auto* tiempo = new QGridLayout(GroupBoxTiempo);
    tiempo->setVerticalSpacing(2);
    LabelFecha = Etiqueta(GroupBoxTiempo);
    LabelPais = Etiqueta(GroupBoxTiempo);
    LabelTemporada = Etiqueta(GroupBoxTiempo);
    LabelSemana = Etiqueta(GroupBoxTiempo);
    EditNivel = new QLineEdit(GroupBoxTiempo);
    EditInversion = new QLineEdit(GroupBoxTiempo);
    EditNivel->setEnabled(false);
    EditInversion->setEnabled(false);
    // The order has to agree with the captions in LeerIdioma, which go by the same index.
    const std::array<QWidget*, 6> valores{LabelFecha, LabelPais, LabelTemporada, LabelSemana, EditNivel, EditInversion};
    // Date and country, season and week, level and investment.
    for (size_t i = 0; i < valores.size(); ++i) {
        CaptionTiempo[i] = Etiqueta(GroupBoxTiempo);
        // i = 3, the week, goes to row 1, its caption in column 2 and its value in column 3.
        tiempo->addWidget(CaptionTiempo[i], int(i) / 2, int(i) % 2 * 2);
        tiempo->addWidget(valores[i], int(i) / 2, int(i) % 2 * 2 + 1);
    }
    // The investment whole, up to millions.
    EditInversion->setMinimumWidth(EditInversion->fontMetrics().horizontalAdvance(QStringLiteral("9 999 999")) + 12);
    derecha->addWidget(GroupBoxTiempo);
    Splitter1->addWidget(detalles);
    // Moving the divider saves at once, so the list's height is kept even if nothing else changes.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { EjecutarManejador([this] { GuardarDatos(); }); });

    // A change of experience or of a skill gives new ratings. The real form has no handler here,
    // because HallarFormulas works with the hypothetical one.
    for (QComboBox* c : ComboBoxHabilidades)
        AlCambiarCombo(c, [this] { HallarFormulas(); });
    AlCambiarCombo(ComboBoxExperiencia, [this] { HallarFormulas(); });
    AlCambiarEdit(EditPrecioVenta, [this] { EditPrecioVentaChange(); });
    // The sale price is not in this list because its own handler calls RevisarEditor after setting
    // the category.
    for (QLineEdit* e : {EditEdad, EditValor, EditSalario, EditPromocion})
        AlCambiarEdit(e, [this] { RevisarEditor(); });
    // The name and the id share a handler, since together they decide which button can be used.
    AlCambiarEdit(EditNombre, [this] { EditNombreChange(); });
    AlCambiarEdit(EditPlayerID, [this] { EditNombreChange(); });
    AlPulsar(ButtonAnadir, [this] { ButtonAnadirClick(); });
    AlPulsar(SpeedButtonDate, [this] { SpeedButtonDateClick(); });
    AlPulsar(ButtonReemplazar, [this] { ButtonReemplazarClick(); });
    AlPulsar(ButtonBorrar, [this] { ButtonBorrarClick(); });
    return pagina;
}

// Callers take a negative result as a player who is not listed.
int TFCanteranos::FilaJugador(const QString& id) const
{
    return EntradaCanterano::FilaDeJugador(IxoStringGridCanteranos->Grid(), ColCanteranos::PlayerID, id);
}

bool TFCanteranos::TablaNoLeida(const TIxoStringGrid& grid, const QString& ruta)
{
    return TFTablas::TablaNoLeida(grid, ruta);
}

// Joins the two labels, so season 85 and week 3 give "85-3". FormCreate must have filled them
// before this is used.
QString TFCanteranos::SemanaHoy() const
{
    return LabelTemporada->text() + QLatin1Char('-') + LabelSemana->text();
}

// Loads the tables and fills the form in a fixed order: the date and country labels first, because
// the season and week are worked out from them, then the texts and list items, then the
// selections, the sorting and the first row. A failing step ends that chain, but the notice of
// unread tables is still prepared after it.
void TFCanteranos::FormCreate()
{
    // On until the last line, so that the page handler does not calculate statistics from a form
    // half filled.
    cargando_ = true;
    // Without a settings file the height stays at the member's own value. 290 is used when the
    // file has no entry yet.
    if (IniPrograma)
        alturaLista_ = IniPrograma->ReadInteger(kCanteranos, QStringLiteral("GridAltura"), 290);
    // The editor below the list takes the room it needs and no more: what the
    // window gives beyond the list's height goes to the list.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    // The lower part starts at the smallest height its layout accepts, and the saved height goes
    // to the list.
    Splitter1->setSizes({alturaLista_, Splitter1->widget(1)->minimumSizeHint().height()});
    // A table that cannot be read is named by the tab's notice and never saved.
    tablas_.CargarConAvisoEnPestana(IxoStringGridCanteranos->Grid(), RutaCanteranos::YouthSquad);
    tablas_.CargarConAvisoEnPestana(IxoStringGridCanteranosGastos2->Grid(), RutaCanteranos::YouthCosts);
    try {
        // A width of 0 hides the column but keeps its cells for the code.
        for (int c : {2, 12})
            IxoStringGridExJugadores->SetColWidths(c, 0);
        for (int c : {1, 6, 10, 11, 20, 22})
            IxoStringGridCanteranosIndividual->SetColWidths(c, 0);
        const TAjustes& ajustes = Ajustes();
        LabelFecha->setText(NormalDateHattrick(Ahora()).left(10));
        LabelInicioTemporada->setText(ajustes.InicioTemporada);
        LabelInicioSemana->setText(ajustes.InicioSemana);
        LabelPais->setText(ajustes.Pais);
        const QString hoy = TemporadaSemanaHattrick(LabelPais->text(), LabelFecha->text());
        int temporada = 0, semana = 0;
        // The labels are written only when the text splits into two numbers. They stay empty
        // otherwise.
        if (PartirTemporadaSemana(hoy, temporada, semana)) {
            LabelTemporada->setText(hoy.section(QLatin1Char('-'), 0, 0));
            LabelSemana->setText(hoy.section(QLatin1Char('-'), 1, 1));
        }
        // Fills the lists, so it has to come before the two selections below: an index set in an
        // empty list is lost.
        LeerIdioma();
        CompletarDatosCantera();
        ComboBoxCanteranosGastoSemanal->setCurrentIndex(3);
        // Index 5 is level 6, as item i stands for level i + 1.
        ComboBoxFormaNoReal->setCurrentIndex(5);
        // Downwards by promotion, so the latest promoted players come first.
        IxoStringGridCanteranos->Grid().SortByColumn(ColCanteranos::Promocion, false);
        IxoStringGridCanteranosGastos2->Grid().SortByColumn(0, false);
        CompletarExJugadores();
        SeleccionarPestana(PageControlCanteranos, 0);
        // Loads the current row into the editor, or empties the editor when there is no player in
        // it.
        IxoStringGridCanteranosClick();
        GuardarDatos();
    } catch (...) {
        // The creation ends at the failing step.
    }
    // Outside the try, so that an unread table is announced even when a step above failed. Each
    // unread table adds its path to the notice and names the controls that could change it.
    QStringList rutas;
    QList<QWidget*> controles;
    if (TablaNoLeida(IxoStringGridCanteranos->Grid(), RutaCanteranos::YouthSquad)) {
        rutas << RutaCanteranos::YouthSquad;
        // The row that holds the three buttons, and not the buttons, which EditNombreChange could
        // turn on again.
        controles << ButtonAnadir->parentWidget();
    }
    if (TablaNoLeida(IxoStringGridCanteranosGastos2->Grid(), RutaCanteranos::YouthCosts)) {
        rutas << RutaCanteranos::YouthCosts;
        // The box is enabled only by a click on a week, which the unread table
        // refuses.
        controles << ComboBoxCanteranosGastoSemanal << LabelCanteranosGastoSemanal;
    }
    MostrarAvisoTablasNoLeidas(AvisoTablas, rutas, controles);
    cargando_ = false;
}

// Sets the texts of the form and fills the lists again in the current language. The lists lose
// their selections here, and stored words in the squad table are translated at the end.
void TFCanteranos::LeerIdioma()
{
    PageControlCanteranos->setTabText(0, Texto(kGeneral, "LabelPlayers", QStringLiteral("Players")));
    PageControlCanteranos->setTabText(1, Texto(kGeneral, "LabelStatistics", QStringLiteral("Statistics")));
    PageControlCanteranos->setTabText(2, Texto(kGeneral, "LabelExPlayers", QStringLiteral("ExPlayers")));
    GroupBoxTiempo->setTitle(Texto(kYouth, "LabelCurrent", QStringLiteral("Current data")));
    // In the order of valores in CrearPaginaJugadores: date, country, season, week, level and
    // investment.
    const QString tiempo[6] = {Texto(kGeneral, "LabelDate", QStringLiteral("Date:")),
                               Texto(kGeneral, "LabelCountry", QStringLiteral("Country")) + QLatin1Char(':'),
                               Texto(kGeneral, "LabelSeason", QStringLiteral("Season")) + QLatin1Char(':'),
                               Texto(kGeneral, "LabelWeek", QStringLiteral("Week")) + QLatin1Char(':'),
                               Texto(kYouth, "LabelYouthLevel", QStringLiteral("Youth level")),
                               Texto(kYouth, "LabelWeeklyInvestment", QStringLiteral("Weekly investment")) + QLatin1Char(':')};
    for (size_t i = 0; i < 6; ++i)
        CaptionTiempo[i]->setText(tiempo[i]);

    // The editor's captions and lists.
    const int columnas[21] = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    const char* captions[21] = {"LabelCategory",   "LabelName",         "LabelAge",        "LabelTSI",
                                "LabelWage",       "LabelSalePrice",    "LabelExperience", "LabelForm",
                                "LabelAgreeability", "LabelLeadership", "LabelStamina",    "LabelPlaymaking",
                                "LabelWinger",     "LabelScoring",      "LabelGoaltending", "LabelPassing",
                                "LabelDefending",  "LabelSetPieces",    "LabelNotes",      "LabelSpeciality",
                                "LabelPlayerID"};
    for (int i = 0; i < 21; ++i)
        CaptionEditor[size_t(columnas[i])]->setText(TextoIdioma(kGeneral, QLatin1String(captions[i])));
    CaptionEditor[5]->setText(Texto(kYouth, "LabelPromotion"));
    ComboBoxRol->clear();
    // Item i is category i + 1. The index given by NivelImporte is used directly in this list, so
    // the order cannot change.
    for (int k = 1; k <= 5; ++k)
        ComboBoxRol->addItem(Rol(k));
    CargarComboBoxNiveles(ComboBoxExperiencia);
    CargarComboBoxNiveles(ComboBoxFormaReal, 8);
    // The first skill goes up to 9 and the other seven up to 20.
    for (QComboBox* c : ComboBoxHabilidades)
        CargarComboBoxNiveles(c, c == ComboBoxHabilidades[0] ? 9 : 20);
    ComboBoxCaracter->clear();
    // These words start at 0, so here the item's index is the number itself, unlike in the level
    // lists.
    for (int k = 0; k <= 5; ++k)
        ComboBoxCaracter->addItem(TextoIdioma(kGeneral, QStringLiteral("Agreeability") + QString::number(k)));
    ComboBoxLiderazgo->clear();
    for (int k = 1; k <= 7; ++k)
        ComboBoxLiderazgo->addItem(TextoIdioma(kGeneral, QStringLiteral("Skill") + QString::number(k)));
    ComboBoxEspecialidad->clear();
    // The blank item stands for no speciality and puts speciality k at index k.
    ComboBoxEspecialidad->addItem(QStringLiteral(" "));
    for (int k = 1; k <= 6; ++k)
        ComboBoxEspecialidad->addItem(TextoIdioma(kGeneral, QStringLiteral("Speciality") + QString::number(k)));
    CargarComboBoxNiveles(ComboBoxFormaNoReal, 8);
    CaptionFormaNoReal->setText(Texto(kGeneral, "LabelForm") + QLatin1Char(' ') + Texto(kGeneral, "LabelNonReal"));
    CaptionPosicion->setText(Texto(kGeneral, "LabelBestPosition"));
    for (int i = 0; i < 19; ++i)
        CaptionPosiciones[size_t(i)]->setText(TextoIdioma(kGeneral, QLatin1String(kPosiciones[i])));
    ButtonAnadir->setText(Texto(kGeneral, "LabelAdd", QStringLiteral("Add")));
    ButtonReemplazar->setText(Texto(kGeneral, "LabelUpdate", QStringLiteral("Update")));
    ButtonBorrar->setText(Texto(kGeneral, "LabelDelete", QStringLiteral("Delete")));

    // Headings of the squad table and of the single-row grid.
    for (int c = 0; c < ColCanteranos::Columnas; ++c) {
        const QString cabecera = TextoIdioma(kYouth, QStringLiteral("StringGrid1") + QString::number(c));
        IxoStringGridCanteranos->Grid().SetCells(c, 0, cabecera);
        IxoStringGridCanteranosIndividual->Grid().SetCells(c, 0, cabecera);
    }
    LeerIdiomaEstadisticas();
    LeerIdiomaExJugadores();
    TraducirTextosGuardados();
}

// Stores the settings and the two tables. It is called after each change to the squad, including a
// new order of its rows, so the file keeps the order seen on screen.
void TFCanteranos::GuardarDatos()
{
    if (IniPrograma) {
        // A form never shown (the download's) keeps the height it was given.
        if (Splitter1->isVisible())
            alturaLista_ = Splitter1->sizes().value(0, alturaLista_);
        IniPrograma->WriteInteger(kCanteranos, QStringLiteral("GridAltura"), alturaLista_);
        IniPrograma->WriteInteger(kCanteranos, QStringLiteral("FormaPorDefecto"), ComboBoxFormaNoReal->currentIndex());
    }
    tablas_.Guardar(IxoStringGridCanteranos->Grid());
    tablas_.Guardar(IxoStringGridCanteranosGastos2->Grid());
    // The translated squad table is on disk: it is in the current language.
    if (traduccion_ && tablas_.Cargada(IxoStringGridCanteranos->Grid())) {
        traduccion_->Confirmar();
        traduccion_.reset();
    }
}

// Reads the academy's level and weekly investment from the club file. Both are for display, so a
// failure here does not stop FormCreate.
void TFCanteranos::CompletarDatosCantera()
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + QStringLiteral("data/Xml/club.xml"));
        const XmlNode cantera =
            documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("YouthSquad"));
        const int nivel = EnteroDeTexto(cantera.Child(QStringLiteral("YouthLevel")).Text());
        // The limits come before the narrowing to 8 bits, where 256 would turn into 0.
        EditNivel->setText(NombreNivel(quint8(qBound(0, nivel, 255))));
        EditInversion->setText(MonedaUsuario(cantera.Child(QStringLiteral("Investment")).Text()));
    } catch (...) {
        // The two edits stay empty.
    }
}

// Adds a player of the team's list to the squad table. He is looked up by id in the Team tab's
// grid, so that grid must already hold him. An id that is not found adds nothing.
void TFCanteranos::NuevoCanterano(const QString& idJugador)
{
    if (EsPrimeraEjecucion || !FEquipo)
        return;
    const TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
    // Two rows are the headings and the blank row: there is no player to copy.
    if (jugadores.RowCount() <= 2)
        return;
    int origen = -1;
    // The condition on origen ends the loop at the first row with this id.
    for (int fila = 1; fila < jugadores.RowCount() && origen < 0; ++fila)
        if (jugadores.Cells(ColJugadores::PlayerID, fila) == idJugador)
            origen = fila;
    // Listed already (a download cut off after this row was saved finds him
    // new again): he stays listed once.
    if (origen < 0 || FilaJugador(idJugador) >= 1)
        return;
    const auto jugador = [&](int col) { return jugadores.Cells(col, origen); };
    TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    // The blank last row takes the player. Its number is valid until the sort below, which may
    // move him.
    const int fila = squad.RowCount() - 1;
    squad.SetCells(ColCanteranos::Rol, fila, Rol(1));
    squad.SetCells(ColCanteranos::Nombre, fila, jugador(ColJugadores::Nombre));
    squad.SetCells(ColCanteranos::Edad, fila, EdadDesdeFecha(jugador(ColJugadores::Nacimiento)));
    squad.SetCells(ColCanteranos::TSI, fila, SepararMiles(jugador(ColJugadores::TSI)));
    squad.SetCells(ColCanteranos::Salario, fila, SepararMiles(jugador(ColJugadores::Salario)));
    squad.SetCells(ColCanteranos::Promocion, fila, TemporadaSemanaOpciones());
    squad.SetCells(ColCanteranos::PrecioVenta, fila, SepararMiles(QStringLiteral("0")));
    // Copied for now: MejorPosicionFila reads this cell together with the levels and writes it
    // anew once they are in.
    squad.SetCells(ColCanteranos::MejorPosicion, fila, jugador(ColJugadores::MejorPosicion));
    // The levels as whole numbers: the Team tab marks a level that just
    // changed ("7+1"), which this table's readers would take for 0.
    const auto nivel = [&](int col) { return QString::number(LeerNivelJugador(jugador(col))); };
    squad.SetCells(ColCanteranos::Experiencia, fila, nivel(ColJugadores::Experiencia));
    squad.SetCells(ColCanteranos::Forma, fila, nivel(ColJugadores::Forma));
    squad.SetCells(ColCanteranos::Caracter, fila, jugador(ColJugadores::Caracter));
    squad.SetCells(ColCanteranos::Liderazgo, fila, jugador(ColJugadores::Liderazgo));
    // The eight skills are consecutive in both tables and in the same order, so one offset serves
    // the two.
    for (int k = 0; k < 8; ++k)
        squad.SetCells(ColCanteranos::Condicion + k, fila, nivel(ColJugadores::Condicion + k));
    squad.SetCells(ColCanteranos::Especialidad, fila, NombreEspecialidad(jugador(ColJugadores::Especialidad)));
    squad.SetCells(ColCanteranos::PlayerID, fila, idJugador);
    // After the levels, since it reads them back from the row.
    MejorPosicionFila(fila);
    // A new blank row is added under the player before the sort, so that the table again ends in
    // an entry row.
    squad.SetRowCount(fila + 2);
    squad.SortByColumn(ColCanteranos::Promocion, false);
    GuardarDatos();
}

// ---------------------------------------------------------------------------
// The editor

void TFCanteranos::IxoStringGridCanteranosClick()
{
    const TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    const int fila = squad.Row();
    if (fila < 1 || fila >= squad.RowCount() || squad.Cells(ColCanteranos::Rol, fila).isEmpty()) {
        ButtonBorrar->setEnabled(false);
        BorrarDetalles();
    } else {
        ButtonBorrar->setEnabled(true);
        const auto celda = [&](int col) { return squad.Cells(col, fila); };
        // A stored word that no item names shows no selection (never the
        // previous player's), and Update keeps it.
        const auto elegir = [&](QComboBox* combo, int col) { combo->setCurrentIndex(combo->findText(celda(col))); };
        elegir(ComboBoxRol, ColCanteranos::Rol);
        EditNombre->setText(celda(ColCanteranos::Nombre));
        EditEdad->setText(celda(ColCanteranos::Edad));
        EditValor->setText(celda(ColCanteranos::TSI));
        EditSalario->setText(celda(ColCanteranos::Salario));
        EditPromocion->setText(celda(ColCanteranos::Promocion));
        EditPrecioVenta->setText(celda(ColCanteranos::PrecioVenta));
        elegir(ComboBoxCaracter, ColCanteranos::Caracter);
        elegir(ComboBoxLiderazgo, ColCanteranos::Liderazgo);
        EditNotas->setText(celda(ColCanteranos::Notas));
        elegir(ComboBoxEspecialidad, ColCanteranos::Especialidad);
        EditPlayerID->setText(celda(ColCanteranos::PlayerID));
        // A level 0 (or a cell that is none) shows no selection.
        const auto nivel = [&](QComboBox* combo, int col) {
            // Level 7 is item 6 and level 0 gives -1, no selection. A level beyond the list shows
            // its last item, so 25 in a list of 20 shows level 20.
            combo->setCurrentIndex(qBound(-1, EnteroDeTexto(BorrarEspacios(celda(col)), 0) - 1, combo->count() - 1));
        };
        nivel(ComboBoxExperiencia, ColCanteranos::Experiencia);
        nivel(ComboBoxFormaReal, ColCanteranos::Forma);
        for (size_t k = 0; k < ComboBoxHabilidades.size(); ++k)
            nivel(ComboBoxHabilidades[k], ColCanteranos::Condicion + int(k));
    }
    // Called in both branches once the boxes are set, so the ratings belong to the row as a whole
    // and not to a mix of two players.
    HallarFormulas();
}

// Leaves the editor ready for a new player: not sold, promoted this week and with the first item
// in each list. A level therefore starts at 1, not at none as with a stored 0.
void TFCanteranos::BorrarDetalles()
{
    for (QLineEdit* e : {EditNombre, EditPlayerID, EditSalario, EditEdad, EditValor, EditNotas})
        e->clear();
    EditPrecioVenta->setText(QStringLiteral("0"));
    EditPromocion->setText(SemanaHoy());
    for (QComboBox* c : {ComboBoxEspecialidad, ComboBoxRol, ComboBoxLiderazgo, ComboBoxCaracter, ComboBoxExperiencia,
                         ComboBoxFormaReal})
        c->setCurrentIndex(0);
    for (QComboBox* c : ComboBoxHabilidades)
        c->setCurrentIndex(0);
}

// Works out the 19 ratings and the best position from the boxes of the editor. It uses the
// hypothetical form, where MejorPosicionFila uses the real one from the table, so the two can name
// different positions for the same player.
void TFCanteranos::HallarFormulas()
{
    // The item's index plus one is the level, and no selection counts as 0.
    const auto nivel = [](QComboBox* c) { return c->currentIndex() + 1; };
    const auto& h = ComboBoxHabilidades;
    TPosiciones posiciones;
    CalcularPosiciones(nivel(ComboBoxExperiencia), nivel(ComboBoxFormaNoReal), nivel(h[0]), nivel(h[1]), nivel(h[2]),
                       nivel(h[3]), nivel(h[4]), nivel(h[5]), nivel(h[6]), nivel(h[7]), 20, QStringLiteral("true"),
                       posiciones);
    // The ratings are numbered from 1 and the labels from 0, with captions in the order of
    // kPosiciones.
    for (int i = 0; i < 19; ++i)
        LabelPosiciones[size_t(i)]->setText(posiciones.Texto(i + 1));
    LabelPosicion->setText(posiciones.MejorPosicion);
}

void TFCanteranos::EditPrecioVentaChange()
{
    // A price being typed may be empty or half typed: what is wrong is said
    // beside the buttons and refused at Add or Update, never in a message
    // box that would take the keys still being typed.
    const std::optional<qint64> precio = EntradaCanterano::Cantidad(EditPrecioVenta->text());
    // The category follows from the price, and a price that cannot be read goes back to the first
    // one.
    ComboBoxRol->setCurrentIndex(precio ? NivelImporte(QString::number(*precio)) : 0);
    RevisarEditor();
}

// Gives the complaint about one box, or an empty text when its content is acceptable or the box
// has no rule. RevisarEditor shows the result while typing and EditorValido stops a save with it,
// so both go by the same rules.
QString TFCanteranos::AvisoCaja(const QLineEdit* edit) const
{
    const QString texto = EntradaCanterano::SinBlancos(edit->text());
    // The text is quoted as typed, without the blanks around it.
    const auto aviso = [&](bool valido, const QString& frase) {
        // Only the opening quotation mark is added here, so the translated phrase has to bring the
        // closing one.
        return valido ? QString() : QLatin1Char('"') + edit->text().trimmed() + frase;
    };
    // Age, TSI, wage and promotion may stay empty (not known, or this week);
    // a sale price is always a number, 0 while the player is not sold.
    if (edit == EditEdad)
        return aviso(texto.isEmpty() || EntradaCanterano::Edad(texto), Texto(kYouth, "MessageNoValidAge"));
    if (edit == EditValor)
        return aviso(texto.isEmpty() || EntradaCanterano::Cantidad(texto), Texto(kYouth, "MessageNoValidTSI"));
    if (edit == EditSalario)
        return aviso(texto.isEmpty() || EntradaCanterano::Cantidad(texto), Texto(kYouth, "MessageNoValidWage"));
    if (edit == EditPromocion)
        return aviso(texto.isEmpty() || EntradaCanterano::SemanaPromocion(texto),
                     Texto(kYouth, "MessageNoValidPromotion"));
    if (edit == EditPrecioVenta)
        return aviso(EntradaCanterano::Cantidad(texto).has_value(), Texto(kYouth, "MessageNoValidSalePrice"));
    return QString();
}

void TFCanteranos::RevisarEditor()
{
    // The complaints of the five boxes are gathered, one to a line. When there is none the label
    // is emptied, which also removes an old notice.
    QStringList avisos;
    for (const QLineEdit* e : {EditEdad, EditValor, EditSalario, EditPromocion, EditPrecioVenta}) {
        const QString aviso = AvisoCaja(e);
        if (!aviso.isEmpty())
            avisos << aviso;
    }
    LabelAvisoEditor->setText(avisos.join(QLatin1Char('\n')));
}

// Writes the editor into the given row of the squad table. It neither checks the boxes nor saves:
// callers run EditorValido first and GuardarDatos afterwards, and adding a new blank row is left
// to ButtonAnadirClick.
void TFCanteranos::CompletarGrid(int fila)
{
    TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    const auto poner = [&](int col, const QString& texto) { squad.SetCells(col, fila, texto); };
    // The cell's present word goes along with the list, so that a stored word which no item names
    // is kept when nothing is selected.
    const auto palabra = [&](const QComboBox* combo, int col) { return ElegidoOGuardado(combo, squad.Cells(col, fila)); };
    poner(ColCanteranos::Rol, palabra(ComboBoxRol, ColCanteranos::Rol));
    poner(ColCanteranos::Nombre, EditNombre->text());
    poner(ColCanteranos::Edad, EntradaCanterano::Edad(EditEdad->text()).value_or(QString()));
    // The editor was checked (EditorValido) before a row is written.
    const std::optional<qint64> tsi = EntradaCanterano::Cantidad(EditValor->text());
    // The number is written out again with thousands separators, whatever way it was typed. An
    // empty box gives an empty cell.
    poner(ColCanteranos::TSI, tsi ? SepararMiles(QString::number(*tsi)) : QString());
    const std::optional<qint64> salario = EntradaCanterano::Cantidad(EditSalario->text());
    poner(ColCanteranos::Salario, salario ? SepararMiles(QString::number(*salario)) : QString());
    // An empty promotion means this week.
    poner(ColCanteranos::Promocion, EntradaCanterano::SinBlancos(EditPromocion->text()).isEmpty()
                                        ? SemanaHoy()
                                        : EntradaCanterano::SemanaPromocion(EditPromocion->text()).value_or(SemanaHoy()));
    // This is the best position at the hypothetical form, as the editor shows it. A sort by this
    // column works it out again from the real form.
    poner(ColCanteranos::MejorPosicion, LabelPosicion->text());
    // No selection is stored as 0, and a click on the row shows 0 as no selection, so an unknown
    // level survives an update.
    const auto nivel = [](QComboBox* c) { return QString::number(c->currentIndex() + 1); };
    poner(ColCanteranos::Experiencia, nivel(ComboBoxExperiencia));
    poner(ColCanteranos::Forma, nivel(ComboBoxFormaReal));
    for (size_t k = 0; k < ComboBoxHabilidades.size(); ++k)
        poner(ColCanteranos::Condicion + int(k), nivel(ComboBoxHabilidades[k]));
    poner(ColCanteranos::Caracter, palabra(ComboBoxCaracter, ColCanteranos::Caracter));
    poner(ColCanteranos::Liderazgo, palabra(ComboBoxLiderazgo, ColCanteranos::Liderazgo));
    poner(ColCanteranos::Especialidad, palabra(ComboBoxEspecialidad, ColCanteranos::Especialidad));
    poner(ColCanteranos::Notas, EditNotas->text());
    // Stored in the cleaned form that the search in ButtonReemplazarClick compares with.
    poner(ColCanteranos::PlayerID, EntradaCanterano::Id(EditPlayerID->text()));
    poner(ColCanteranos::PrecioVenta,
          SepararMiles(QString::number(EntradaCanterano::Cantidad(EditPrecioVenta->text()).value_or(0))));
}

// Stops at the first unacceptable box, says why and puts the cursor there. Nothing has been
// written by then, so a refusal leaves the table as it was.
bool TFCanteranos::EditorValido()
{
    for (QLineEdit* e : {EditEdad, EditValor, EditSalario, EditPromocion, EditPrecioVenta}) {
        const QString aviso = AvisoCaja(e);
        if (aviso.isEmpty())
            continue;
        ShowMessage(aviso + QLatin1Char(' ') + Texto(kYouth, "MessageNothingStored"));
        e->setFocus();
        return false;
    }
    return true;
}

void TFCanteranos::SpeedButtonDateClick()
{
    PedirTemporadaSemana(EditPromocion);
}

// Checks the id, then that it is not listed yet, then the other boxes, and only then writes the
// entry row. Each refusal leaves the table and the editor unchanged.
void TFCanteranos::ButtonAnadirClick()
{
    const QString id = EntradaCanterano::Id(EditPlayerID->text());
    if (id.isEmpty()) {
        ShowMessage(QLatin1Char('"') + EditPlayerID->text() + Texto(kGeneral, "MessageNoValid"));
        EditPlayerID->setFocus();
        return;
    }
    TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    const int listado = FilaJugador(id);
    // The entry row is not counted as a player's row.
    if (listado >= 1 && listado < squad.RowCount() - 1) {
        ShowMessage(QLatin1Char('"') + id + Texto(kGeneral, "MessageRepeat"));
        EditPlayerID->setFocus();
        return;
    }
    if (!EditorValido())
        return;
    // The order matters: the last row is filled, a blank one is added under it, and the sort comes
    // after both. Sorted before that, the table would be left without an entry row.
    const int fila = squad.RowCount() - 1;
    CompletarGrid(fila);
    squad.SetRowCount(fila + 2);
    squad.SortByColumn(ColCanteranos::Promocion, false);
    // The entry row becomes current as a click on it makes it: the editor is
    // emptied, Delete is off and no player's row looks loaded.
    IxoStringGridCanteranos->ElegirCelda(std::max(squad.Col(), 0), squad.RowCount() - 1);
    GuardarDatos();
}

// Writes the editor over the player with the typed id, whichever row is highlighted. The table is
// not sorted again, so he keeps his place even if his promotion week changed.
void TFCanteranos::ButtonReemplazarClick()
{
    TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    const QString id = EntradaCanterano::Id(EditPlayerID->text());
    if (id.isEmpty() || FilaJugador(id) < 0 || !EditorValido())
        return;
    // The loop has no early end: if the id is listed more than once, each of its rows gets the
    // same data.
    for (int r = 1; r < squad.RowCount(); ++r)
        if (EntradaCanterano::Id(squad.Cells(ColCanteranos::PlayerID, r)) == id)
            CompletarGrid(r);
    GuardarDatos();
}

void TFCanteranos::ButtonBorrarClick()
{
    TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    const int fila = squad.Row();
    // The headings and the entry row cannot be deleted, so the table keeps at least those two.
    if (fila < 1 || fila >= squad.RowCount() - 1)
        return;
    const QString texto = Texto(kGeneral, "MessageDeleteConfirmationText1") + QLatin1Char('\n')
                          + Texto(kGeneral, "MessageDeleteConfirmationText2", QStringLiteral("Sure?"));
    // Any answer other than Ok leaves the table as it is.
    if (Mensajes().PreguntarConTitulo(Texto(kGeneral, "MessageDeleteConfirmationTitle", QStringLiteral("Confirmation")),
                                      texto, Respuesta::Cancel)
        != Respuesta::Ok)
        return;
    BorrarFilaGrid(squad, quint16(fila));
    GuardarDatos();
    // Another row, or the entry row, is now current, and the editor has to show that one and not
    // the deleted player.
    IxoStringGridCanteranosClick();
}

// Add is for an id not yet in the table and Update for one that is, so the two are never on
// together. Without a name or an id both are off.
void TFCanteranos::EditNombreChange()
{
    const QString id = EditPlayerID->text();
    if (EditNombre->text().isEmpty() || id.isEmpty()) {
        ButtonAnadir->setEnabled(false);
        ButtonReemplazar->setEnabled(false);
        return;
    }
    const bool existe = FilaJugador(id) >= 0;
    ButtonAnadir->setEnabled(!existe);
    ButtonReemplazar->setEnabled(existe);
}

// ---------------------------------------------------------------------------
// Sorting, best positions and painting

void TFCanteranos::IxoStringGridCanteranosMouseUp(int x, int y)
{
    try {
        int col = -1, row = -1;
        IxoStringGridCanteranos->MouseToCell(x, y, col, row);
        if (row != 0 || col < 0 || col == ColCanteranos::Notas || col == ColCanteranos::Especialidad)
            return;
        TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
        // The highlight stays on the editor's player through the new order
        // (without loading him again: the editor may hold changes).
        const int actual = squad.Row();
        const bool enEntrada = actual == squad.RowCount() - 1;
        // The player is remembered by id, because the sort changes the row numbers. The entry row
        // has no id and is followed by its place at the bottom.
        const QString idActual = actual >= 1 && !enEntrada ? squad.Cells(ColCanteranos::PlayerID, actual) : QString();
        const bool asc = OrdenAscendenteCanteranos;
        if (col == ColCanteranos::Rol)
            OrdenarPorCategoria();
        else if (col == ColCanteranos::MejorPosicion) {
            OrdenarClavePosicion(squad, col, asc);
            // After a sort by best position, these cells are worked out again from the levels of
            // each row.
            CeldaMejorPosicion();
        } else if (col == ColCanteranos::Caracter)
            OrdenarNombreNivel(squad, col, asc, QStringLiteral("Agreeability"), 5);
        else if (col == ColCanteranos::Liderazgo)
            OrdenarNombreNivel(squad, col, asc, QStringLiteral("Skill"), 8);
        else if (col == ColCanteranos::PlayerID)
            OrdenarPlayerID(squad, col, asc);
        else
            squad.SortByColumn(col, asc);
        // Turned after the sort, which OrdenarPorCategoria does by reading the flag itself.
        OrdenAscendenteCanteranos = !OrdenAscendenteCanteranos;
        // A row without an id cannot be followed and gives -1, which leaves the current cell as
        // the sort left it.
        const int seguida = enEntrada ? squad.RowCount() - 1 : idActual.isEmpty() ? -1 : FilaJugador(idActual);
        if (seguida >= 1) {
            squad.SetCurrentCell(squad.Col(), seguida);
            IxoStringGridCanteranos->Actualizar();
        }
        // The new order is read from its top: the list scrolls only as far
        // as the highlighted player needs.
        IxoStringGridCanteranos->SetTopRow(1);
        IxoStringGridCanteranos->scrollTo(IxoStringGridCanteranos->currentIndex());
        GuardarDatos();
    } catch (...) {
    }
}

// Sorts by the category's number and not by its word, whose alphabetical order differs between
// languages. Each cell gets a two-character key in front for the sort and loses it afterwards: a
// word of category 3 becomes "03" and the word.
void TFCanteranos::OrdenarPorCategoria()
{
    OrdenarConClave(
        IxoStringGridCanteranos->Grid(), ColCanteranos::Rol, OrdenAscendenteCanteranos,
        [](const QString& celda) {
            for (int k = 0; k <= 5; ++k) {
                const QString rol = TextoIdioma(kYouth, QStringLiteral("Role") + QString::number(k));
                // An empty text is skipped because it is contained in any cell and would give its
                // number to all of them.
                if (!rol.isEmpty() && celda.contains(rol))
                    return QStringLiteral("0") + QString::number(k) + celda;
            }
            // A word of no known category goes after the others when sorting upwards. This key
            // also has two characters, since mid(2) removes that many from each cell.
            return QStringLiteral("99") + celda;
        },
        [](const QString& celda) { return celda.mid(2); });
}

void TFCanteranos::CeldaMejorPosicion()
{
    const TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    // Up to the row before the entry row, which has no levels to rate.
    for (int fila = 1; fila <= squad.RowCount() - 2; ++fila)
        MejorPosicionFila(fila);
}

// Rates a row of the table at its real form and writes its best position. It changes the cell
// without saving, so the caller has to save.
void TFCanteranos::MejorPosicionFila(int fila)
{
    TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    const auto nivel = [&](int col) { return Nivel(squad.Cells(col, fila)); };
    TPosiciones posiciones;
    // Columns 12 to 19 stand where HallarFormulas passes the eight skill boxes, so they must match
    // ColCanteranos::Condicion and the seven after it.
    CalcularPosiciones(nivel(ColCanteranos::Experiencia), nivel(ColCanteranos::Forma), nivel(12), nivel(13), nivel(14),
                       nivel(15), nivel(16), nivel(17), nivel(18), nivel(19), 20, QStringLiteral("true"), posiciones);
    // The cell's old text is passed in with the new ratings, so it must not be emptied first.
    squad.SetCells(ColCanteranos::MejorPosicion, fila,
                   TextoMejorPosicion(squad.Cells(ColCanteranos::MejorPosicion, fila), posiciones));
}

// Colours a player's row by his category. The stored word is compared with the current language's,
// so the colours depend on the saved words having been translated.
void TFCanteranos::PintarCanterano(TIxoStringGridView* vista, QPainter& canvas, int col, int row, const QRect& rect)
{
    const TIxoStringGrid& g = vista->Grid();
    if (row < 1 || row >= g.RowCount())
        return;
    const QString rol = g.Cells(ColCanteranos::Rol, row);
    // -1 means no colour. The wider signed type holds it beside the 32-bit colour values.
    qint64 fondo = -1;
    if (rol.isEmpty())
        return;
    // The first category has no case here, and its rows keep the list's normal look.
    if (rol == Rol(2))
        fondo = ColorAmarilloClaro;
    else if (rol == Rol(3))
        fondo = ColorVerdeClaro;
    else if (rol == Rol(4))
        fondo = ColorAzulClaro;
    else if (rol == Rol(5))
        fondo = ColorRojoClaro;
    // The current row is left alone so that its highlight can be seen.
    if (fondo >= 0 && row != g.Row())
        PintarCelda(canvas, rect, quint32(fondo), g.Cells(col, row));
}
