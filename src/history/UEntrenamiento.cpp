/*
 * Runs the training page: it builds the widgets, loads four tables (tracked players, their weeks,
 * level-ups, coach weeks), fills the boxes from downloaded documents and keeps the coach table up
 * to date. Creation goes in that order, because each step reads what the one before left in the
 * widgets. Saving goes through a counter of deferrals: while a guard object lives, requests are
 * merely noted, and the last guard to end writes the tables together. A table that could not be
 * read is remembered, so that the controls changing it stay off.
 */
#include "UEntrenamiento.h"

#include "HistorialEquipo.h"
#include "UEntrenamientoCalculo.h"
#include "foundation/DatosEntrenador.h"
#include "foundation/PersonalClub.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "foundation/UTablas.h"
#include "squad/UEquipo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

TFEntrenamiento* FEntrenamiento = nullptr;

namespace {

// Serves as the section name and also as the key under which the chosen training's index is
// stored.
const QString kSeccion = QStringLiteral("Entrenamiento");

// A box that only shows a value: it widens to the whole value (never below
// the width it was given) and shows it from its start.
QLineEdit* EditSoloLectura(QWidget* padre, const QString& texto = QString())
{
    auto* edit = new QLineEdit(texto, padre);
    edit->setReadOnly(true);
    // Connected after the initial text is set, so a starting value such as "100" does not yet
    // widen the box.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& valor) {
        // The first change of text records the minimum width given so far. A width set before that
        // is kept as the floor, whereas one set later is replaced at the next change, since the
        // calculation goes back to the recorded value.
        if (!edit->property("anchoDado").isValid())
            edit->setProperty("anchoDado", edit->minimumWidth());
        // The text, the frame and the box's inner margins.
        edit->setMinimumWidth(std::max(edit->property("anchoDado").toInt(), edit->fontMetrics().horizontalAdvance(valor) + 14));
        edit->setCursorPosition(0);
    });
    return edit;
}

// The grid starts with its header and one blank row, the smallest shape the page's tables work
// with, because new rows are written into the blank last one.
TIxoStringGridView* Tabla(int columnas, QWidget* padre)
{
    auto* tabla = new TIxoStringGridView(columnas, 2, 0, 1, padre);
    tabla->Grid().Encryption = false;
    tabla->SetRowSelect(true);
    return tabla;
}

} // namespace

TFEntrenamiento::TFEntrenamiento(QWidget* parent) : QWidget(parent)
{
    // The controls must exist first: the creation step that follows loads tables into their grids
    // and settings into their boxes.
    CrearControles();
    FormCreate();
}

TFEntrenamiento::~TFEntrenamiento()
{
    // Called from the destructor's body, while the child widgets still exist; the QWidget base
    // deletes them only afterwards.
    SoltarManejadores(this);
}

// Three of the tables are grids held by the form itself, apart from the views that show them. The
// coach table is the exception: its data lives in the grid of its own view, so a change to it is a
// change to what is shown.
TIxoStringGrid& TFEntrenamiento::Entrenados() { return IxoStringGridEntrenamiento; }
TIxoStringGrid& TFEntrenamiento::Semanal() { return IxoStringGridEntrenamientoSemanal; }
TIxoStringGrid& TFEntrenamiento::Subidas() { return IxoStringGridMejoras; }
TIxoStringGrid& TFEntrenamiento::Entrenador() { return IxoStringGridEntrenador->Grid(); }

// Builds the widgets, lays them out and connects the form's handlers last, so the values set
// during construction do not call them. It loads no data; the grids and boxes hold just their
// starting values when it returns.
void TFEntrenamiento::CrearControles()
{
    for (TIxoStringGrid* tabla : {&IxoStringGridEntrenamiento, &IxoStringGridEntrenamientoSemanal, &IxoStringGridMejoras})
        tabla->Encryption = false;

    // Left: the tracked players with the chooser and the player buttons.
    PageControlEntrTablas = new QTabWidget(this);
    TabSheetEntrenamientoActual = new QWidget;
    TabSheetHistorico = new QWidget;
    PageControlEntrTablas->addTab(TabSheetEntrenamientoActual, QString());
    PageControlEntrTablas->addTab(TabSheetHistorico, QString());
    new QVBoxLayout(TabSheetEntrenamientoActual);
    new QVBoxLayout(TabSheetHistorico);
    ComboBoxEntrenamiento = new QComboBox(TabSheetEntrenamientoActual);
    ComboBoxEntrenamiento->setEditable(false);
    ComboBoxEntrenamiento->setMinimumContentsLength(14);
    CheckBoxEstaSemana = new QCheckBox(TabSheetEntrenamientoActual);
    ComboBoxJugador = new QComboBox(TabSheetEntrenamientoActual);
    ComboBoxJugador->setEditable(true);
    ComboBoxJugador->setMinimumContentsLength(16);
    ButtonAdd = new QPushButton(TabSheetEntrenamientoActual);
    ButtonAdd->setEnabled(false);
    ButtonDelete = new QPushButton(TabSheetEntrenamientoActual);
    ButtonBorrarSemana = new QPushButton(TabSheetEntrenamientoActual);
    IxoStringGridEntrenamiento2 = Tabla(ColEntrenamiento::Columnas, TabSheetEntrenamientoActual);
    // Needs both the page control and the players' view, since it reads the current page and sets
    // widths on the view. The first added page is current here, so the columns of the current
    // players are shown.
    AnchosTablaJugadores();
    {
        // The week's training and its mark on one line, the player's
        // chooser and buttons on the next, so each text shows whole.
        auto* fila = new QHBoxLayout;
        fila->addWidget(ComboBoxEntrenamiento);
        fila->addWidget(CheckBoxEstaSemana);
        fila->addStretch(1);
        auto* filaJugador = new QHBoxLayout;
        filaJugador->addWidget(ComboBoxJugador);
        filaJugador->addWidget(ButtonAdd);
        filaJugador->addWidget(ButtonDelete);
        filaJugador->addWidget(ButtonBorrarSemana);
        filaJugador->addStretch(1);
        auto* caja = static_cast<QVBoxLayout*>(TabSheetEntrenamientoActual->layout());
        caja->addLayout(fila);
        caja->addLayout(filaJugador);
        caja->addWidget(IxoStringGridEntrenamiento2, 1);
    }

    // Right: the club's training values.
    GroupBoxEntrenamiento = new QGroupBox(this);
    LabelTituloEntrenamiento = new QLabel(GroupBoxEntrenamiento);
    EditEntrenamiento = EditSoloLectura(GroupBoxEntrenamiento);
    EditPorcentajeEntreno = EditSoloLectura(GroupBoxEntrenamiento, QStringLiteral("100"));
    LabelTituloEntrenador = new QLabel(GroupBoxEntrenamiento);
    EditEntrenador = EditSoloLectura(GroupBoxEntrenamiento);
    EditEntrenadorID = EditSoloLectura(GroupBoxEntrenamiento);
    // Hidden, but still needed: the coach's ID read from the training document is kept here and
    // compared with the player IDs to find his level and mentality.
    EditEntrenadorID->hide();
    EditNivel = EditSoloLectura(GroupBoxEntrenamiento);
    EditMentalidad = EditSoloLectura(GroupBoxEntrenamiento);
    LabelTituloAyudantes = new QLabel(GroupBoxEntrenamiento);
    EditEAuxiliares = EditSoloLectura(GroupBoxEntrenamiento, QStringLiteral("0"));
    LabelTituloCondicion = new QLabel(GroupBoxEntrenamiento);
    EditPorcentajeCondicion = EditSoloLectura(GroupBoxEntrenamiento, QStringLiteral("10"));
    EditPorcentajeCondicion->setEnabled(false);
    LabelTituloNivel = new QLabel(GroupBoxEntrenamiento);
    {
        // The boxes are wide enough for their whole values; the two
        // percentages carry their sign beside the box, so the boxes keep the
        // bare numbers the computations read.
        const QFontMetrics medida(EditPorcentajeEntreno->font());
        const int ancho = medida.horizontalAdvance(QStringLiteral("1000")) + 16;
        // Returns a row holding the box and its sign. The caller must put the row into a layout,
        // which then owns it; the widgets already have the group box as parent.
        const auto porcentaje = [&](QLineEdit* edit) {
            edit->setMinimumWidth(ancho);
            auto* fila = new QHBoxLayout;
            fila->setSpacing(3);
            fila->addWidget(edit, 1);
            auto* signo = new QLabel(QStringLiteral("%"), GroupBoxEntrenamiento);
            fila->addWidget(signo);
            return fila;
        };
        EditEntrenamiento->setMinimumWidth(medida.averageCharWidth() * 20 + 16); // a training type name
        auto* rejilla = new QGridLayout(GroupBoxEntrenamiento);
        rejilla->addWidget(LabelTituloEntrenamiento, 0, 0);
        rejilla->addWidget(EditEntrenamiento, 0, 1);
        rejilla->addLayout(porcentaje(EditPorcentajeEntreno), 0, 2);
        rejilla->addWidget(LabelTituloEntrenador, 1, 0);
        rejilla->addWidget(EditEntrenador, 1, 1, 1, 2);
        rejilla->addWidget(LabelTituloNivel, 2, 0);
        rejilla->addWidget(EditNivel, 2, 1);
        rejilla->addWidget(EditMentalidad, 2, 2);
        rejilla->addWidget(LabelTituloAyudantes, 3, 0);
        rejilla->addWidget(EditEAuxiliares, 3, 1);
        rejilla->addWidget(LabelTituloCondicion, 4, 0);
        rejilla->addLayout(porcentaje(EditPorcentajeCondicion), 4, 1);
        rejilla->setColumnStretch(1, 1);
    }

    // The coach table with its week correction.
    IxoStringGridEntrenador = Tabla(6, this);
    IxoStringGridEntrenador->SetLineasCabecera(2);
    // Weeks, intensities and stamina shares are short: their columns leave
    // room for the results beside the table.
    for (const auto& [col, ancho] : {std::pair{0, 40}, {2, 48}, {5, 48}})
        IxoStringGridEntrenador->SetColWidths(col, ancho);
    LabelEntrenador = new QLabel(this);
    LabelEntrenador->setEnabled(false);
    ComboBoxEntrenador = new QComboBox(this);
    ComboBoxEntrenador->setEnabled(false);

    // The selected player's weeks, level-ups and forecast.
    PageControlEntrValores = new QTabWidget(this);
    TabSheetEntrenos = new QWidget;
    TabSheetMejoras = new QWidget;
    TabSheetPrevision = new QWidget;
    PageControlEntrValores->addTab(TabSheetEntrenos, QString());
    PageControlEntrValores->addTab(TabSheetMejoras, QString());
    PageControlEntrValores->addTab(TabSheetPrevision, QString());
    IxoStringGridEntrenamientoSemanal2 = Tabla(ColSemanal::Columnas, TabSheetEntrenos);
    // Width 0 hides a column while its cells stay in the grid for the code to read. The other zero
    // widths of this page work the same way.
    IxoStringGridEntrenamientoSemanal2->SetColWidths(0, 0);
    IxoStringGridEntrenamientoSemanal2->SetEnteraAlAncho(true);
    IxoStringGridEntrenamientoSemanal2->SetLineasCabecera(2);
    LabelPartido = new QLabel(TabSheetEntrenos);
    EditPrincipal = new QLineEdit(QStringLiteral("0"), TabSheetEntrenos);
    LabelSecundaria = new QLabel(TabSheetEntrenos);
    EditSecundaria = new QLineEdit(QStringLiteral("0"), TabSheetEntrenos);
    LabelSubida = new QLabel(TabSheetEntrenos);
    ComboBoxSubida = new QComboBox(TabSheetEntrenos);
    for (QWidget* w : {static_cast<QWidget*>(LabelPartido), static_cast<QWidget*>(EditPrincipal),
                       static_cast<QWidget*>(LabelSecundaria), static_cast<QWidget*>(EditSecundaria),
                       static_cast<QWidget*>(LabelSubida), static_cast<QWidget*>(ComboBoxSubida)})
        w->setEnabled(false);
    {
        auto* caja = new QVBoxLayout(TabSheetEntrenos);
        caja->addWidget(IxoStringGridEntrenamientoSemanal2, 1);
        auto* editores = new QHBoxLayout;
        editores->addWidget(LabelPartido);
        editores->addWidget(EditPrincipal);
        editores->addWidget(LabelSecundaria);
        editores->addWidget(EditSecundaria);
        editores->addWidget(LabelSubida);
        editores->addWidget(ComboBoxSubida);
        editores->addStretch(1);
        caja->addLayout(editores);
    }
    IxoStringGridMejoras2 = Tabla(8, TabSheetMejoras);
    IxoStringGridMejoras2->SetColWidths(0, 0);
    IxoStringGridMejoras2->SetColWidths(1, 0);
    (new QVBoxLayout(TabSheetMejoras))->addWidget(IxoStringGridMejoras2);
    IxoStringGridPrevision = Tabla(7, TabSheetPrevision);
    IxoStringGridPrevision->SetColWidths(0, 0);
    IxoStringGridPrevision->SetColWidths(2, 0);
    (new QVBoxLayout(TabSheetPrevision))->addWidget(IxoStringGridPrevision);

    // Results of the tracked players who left.
    Label6 = new QLabel(this);
    Label6->setTextFormat(Qt::PlainText);
    PageControlBeneficios = new QTabWidget(this);
    TabSheetBeneficios = new QWidget;
    TabSheetCompras = new QWidget;
    TabSheetVentas = new QWidget;
    PageControlBeneficios->addTab(TabSheetBeneficios, QString());
    PageControlBeneficios->addTab(TabSheetCompras, QString());
    PageControlBeneficios->addTab(TabSheetVentas, QString());
    IxoStringGridBeneficios = Tabla(9, TabSheetBeneficios);
    IxoStringGridBeneficios->SetColWidths(0, 0);
    IxoStringGridBeneficios->SetColWidths(5, 0);
    // Narrow columns under headings of two lines: level names, the arrow
    // between them, counts and amounts all show beside the trainer's box.
    for (const auto& [col, ancho] : {std::pair{1, 50}, {2, 14}, {3, 50}, {4, 36}, {6, 48}, {7, 36}, {8, 48}})
        IxoStringGridBeneficios->SetColWidths(col, ancho);
    (new QVBoxLayout(TabSheetBeneficios))->addWidget(IxoStringGridBeneficios);
    IxoStringGridCompras = Tabla(5, TabSheetCompras);
    IxoStringGridCompras->SetColWidths(0, 0);
    (new QVBoxLayout(TabSheetCompras))->addWidget(IxoStringGridCompras);
    IxoStringGridVentas = Tabla(5, TabSheetVentas);
    IxoStringGridVentas->SetColWidths(0, 0);
    (new QVBoxLayout(TabSheetVentas))->addWidget(IxoStringGridVentas);
    for (TIxoStringGridView* resultados : {IxoStringGridBeneficios, IxoStringGridCompras, IxoStringGridVentas}) {
        resultados->SetLineasCabecera(2);
        resultados->SetEnteraAlAncho(true);
    }
    Label7 = new QLabel(this);
    LabelTotalBeneficios = new QLabel(QStringLiteral("0"), this);
    Label9 = new QLabel(this);
    LabelTotalCompras = new QLabel(QStringLiteral("0"), this);
    Label8 = new QLabel(this);
    LabelTotalVentas = new QLabel(QStringLiteral("0"), this);

    // The tracked players take the tab's whole width, so every column of
    // theirs shows in either language. Below them the player's weeks stand
    // above the coach's weeks, both as wide as the results on the right
    // leave, so that every column of either table shows; the trainer's box
    // stands above the results.
    // The notice of unread tables stands above everything.
    auto* raiz = new QVBoxLayout(this);
    // Kept in a member because it can be filled only after the tables have been loaded, when it is
    // known which of them failed.
    AvisoTablas = AvisoTablasNoLeidas(this);
    raiz->addWidget(AvisoTablas);
    raiz->addWidget(AvisoSemanasEsperando(this));
    auto* principal = new QGridLayout;
    raiz->addLayout(principal, 1);
    principal->addWidget(PageControlEntrTablas, 0, 0, 1, 2);
    {
        auto* semanas = new QVBoxLayout;
        semanas->addWidget(PageControlEntrValores, 3);
        semanas->addWidget(IxoStringGridEntrenador, 2);
        auto* correccion = new QHBoxLayout;
        correccion->addWidget(LabelEntrenador);
        correccion->addWidget(ComboBoxEntrenador, 1);
        semanas->addLayout(correccion);
        principal->addLayout(semanas, 1, 0);
    }
    {
        auto* resultados = new QVBoxLayout;
        resultados->addWidget(GroupBoxEntrenamiento);
        resultados->addWidget(Label6);
        resultados->addWidget(PageControlBeneficios, 1);
        auto* totales = new QGridLayout;
        totales->addWidget(Label7, 0, 0);
        totales->addWidget(LabelTotalBeneficios, 0, 1, Qt::AlignRight);
        totales->addWidget(Label9, 1, 0);
        totales->addWidget(LabelTotalCompras, 1, 1, Qt::AlignRight);
        totales->addWidget(Label8, 2, 0);
        totales->addWidget(LabelTotalVentas, 2, 1, Qt::AlignRight);
        resultados->addLayout(totales);
        principal->addLayout(resultados, 1, 1);
    }
    // The lower row gets two thirds of the spare height. The right column has no stretch, so spare
    // width goes to the weeks on the left.
    principal->setRowStretch(0, 1);
    principal->setRowStretch(1, 2);
    principal->setColumnStretch(0, 1);
    principal->setColumnStretch(1, 0);

    // Handlers.
    AlCambiarCombo(ComboBoxEntrenamiento, [this] { ComboBoxEntrenamientoChange(ComboBoxEntrenamiento); });
    AlPulsarCasilla(CheckBoxEstaSemana, [this] { CheckBoxEstaSemanaClick(); });
    // The box is editable, so the handler follows its text: typing a name counts as much as
    // picking one from the list.
    connect(ComboBoxJugador, &QComboBox::editTextChanged, this,
            [this] { EjecutarManejador([this] { ComboBoxJugadorChange(); }); });
    AlPulsar(ButtonAdd, [this] { ButtonAddClick(); });
    AlPulsar(ButtonDelete, [this] { ButtonDeleteClick(); });
    connect(PageControlEntrTablas, &QTabWidget::currentChanged, this,
            [this] { EjecutarManejador([this] { PageControlEntrTablasChange(); }); });
    IxoStringGridEntrenamiento2->OnClick = [this] { IxoStringGridEntrenamiento2Click(); };
    IxoStringGridEntrenamientoSemanal2->OnClick = [this] { IxoStringGridEntrenamientoSemanal2Click(); };
    // The level-ups share the click handler of the weekly table, so a change to that handler
    // affects both grids.
    IxoStringGridMejoras2->OnClick = [this] { IxoStringGridEntrenamientoSemanal2Click(); };
    IxoStringGridEntrenador->OnClick = [this] { IxoStringGridEntrenadorClick(); };
    AlCambiarCombo(ComboBoxEntrenador, [this] { ComboBoxEntrenadorChange(); });
    AlCambiarCombo(ComboBoxSubida, [this] { ComboBoxSubidaChange(); });
    connect(EditPrincipal, &QLineEdit::returnPressed, this,
            [this] { EjecutarManejador([this] { CambiarCeldaEntrenamiento(EditPrincipal); }); });
    connect(EditSecundaria, &QLineEdit::returnPressed, this,
            [this] { EjecutarManejador([this] { CambiarCeldaEntrenamiento(EditSecundaria); }); });
    // Qt sends this signal for Return as well as for leaving the box. Return has its own handler
    // above, so the focus test lets just the leaving through and a value is not handled twice.
    connect(EditPrincipal, &QLineEdit::editingFinished, this, [this] {
        if (!EditPrincipal->hasFocus())
            EjecutarManejador([this] { EditPrincipalExit(EditPrincipal); });
    });
    // The same split between Return and leaving as for the main minutes.
    connect(EditSecundaria, &QLineEdit::editingFinished, this, [this] {
        if (!EditSecundaria->hasFocus())
            EjecutarManejador([this] { EditPrincipalExit(EditSecundaria); });
    });
    // Minutes are numbers up to 90.
    auto filtro = [](QLineEdit* edit) {
        // Rebuilds the text digit by digit, dropping each character that is no digit or would take
        // the number above 90: "95" becomes "9" and "9a0" becomes "90". The signal comes from the
        // user's editing alone, so the setText below does not call the filter again, and a value
        // set by code is not filtered.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& texto) {
            QString limpio;
            for (const QChar c : texto)
                if (EsDigitoAscii(c) && EnteroDeTexto(limpio + c, 0) <= 90)
                    limpio += c;
            if (limpio != texto)
                edit->setText(limpio);
        });
    };
    filtro(EditPrincipal);
    filtro(EditSecundaria);
    AlCambiarEdit(EditPorcentajeCondicion, [this] { EditPorcentajeCondicionChange(); });
    ConectarPintores();
}

// One view serves both pages, and this method changes nothing but its widths. The page index is
// read at the moment of the call, so it has to run again after a page change. Two columns stay
// hidden on both pages.
void TFEntrenamiento::AnchosTablaJugadores()
{
    // Columns by page: the current page shows progress and level, the
    // history page the weeks, prices and levels of the players who left.
    const bool historia = PageControlEntrTablas->currentIndex() == 1;
    TIxoStringGridView* t = IxoStringGridEntrenamiento2;
    t->SetColWidths(ColEntrenamiento::Codigo, 0);
    t->SetColWidths(ColEntrenamiento::Pais, 0);
    t->SetColWidths(ColEntrenamiento::Nombre, 76);
    t->SetColWidths(ColEntrenamiento::Jugador, 116);
    t->SetColWidths(ColEntrenamiento::Bandera, 27);
    t->SetColWidths(ColEntrenamiento::Edad, 31);
    t->SetColWidths(ColEntrenamiento::PlayerID, 68);
    t->SetColWidths(ColEntrenamiento::Porcentaje, historia ? 0 : 50);
    t->SetColWidths(ColEntrenamiento::Semanas, historia ? 0 : 65);
    t->SetColWidths(ColEntrenamiento::Nivel, historia ? 0 : 90);
    t->SetColWidths(ColEntrenamiento::SemanaInicio, historia ? 35 : 0);
    t->SetColWidths(ColEntrenamiento::SemanaVenta, historia ? 35 : 0);
    for (int c : {ColEntrenamiento::PrecioCompra, ColEntrenamiento::PrecioVenta, ColEntrenamiento::Beneficio})
        t->SetColWidths(c, historia ? 65 : 0);
    t->SetColWidths(ColEntrenamiento::NivelInicial, historia ? 70 : 0);
    t->SetColWidths(ColEntrenamiento::NivelActual, historia ? 70 : 0);
    t->SetColWidths(ColEntrenamiento::NivelesGanados, historia ? 40 : 0);
}

// Loads the tables, then the settings, then the downloaded values, and last completes the coach
// table from the boxes just filled. The blocks catch their own failures, so one that stops does
// not keep the following ones from running. The guard is declared first so that its destructor
// saves after everything else is done.
void TFEntrenamiento::FormCreate()
{
    // Every table is written once, when the creation ends.
    TAplazarGuardado aplazar(*this);
    // Stays raised while settings and names are put into the controls, and is lowered before the
    // two closing calls, which work on the finished form.
    cargando_ = true;
    ButtonBorrarSemana->hide();
    SeleccionarPestana(PageControlEntrTablas, 0);
    SeleccionarPestana(PageControlEntrValores, 0);
    SeleccionarPestana(PageControlBeneficios, 0);
    // Each table on its own: one that cannot be read stays out of every
    // save, the others work as usual.
    const std::pair<TIxoStringGrid*, QString> tablas[] = {
        {&IxoStringGridEntrenamiento, RutaEntrenamiento::Training},
        {&IxoStringGridEntrenamientoSemanal, RutaEntrenamiento::TrainingWeek},
        {&IxoStringGridMejoras, RutaEntrenamiento::TrainingLevelUp},
        {&IxoStringGridEntrenador->Grid(), RutaEntrenamiento::TrainingCoach},
    };
    QStringList noLeidas;
    // The grids are identified by address, here and in the set of unread tables, so the same grid
    // object must be used when asking later whether a table may be changed.
    for (const auto& [tabla, ruta] : tablas) {
        // A table ends with its blank row, where a new row is written; the
        // tables as first installed hold only their header row.
        if (tablas_.CargarConAvisoEnPestana(*tabla, ruta) && tabla->RowCount() < 2)
            tabla->SetRowCount(2);
        if (TFTablas::TablaNoLeida(*tabla, ruta)) {
            noLeidas << ruta;
            noLeidas_.insert(tabla);
        }
    }
    // A table that could not be read is named lastingly; the controls that
    // would change it stay off (see Cambiable).
    MostrarAvisoTablasNoLeidas(AvisoTablas, noLeidas);
    // One unread table out of the three is enough to switch deletion off, since a removal carried
    // out in just some of them would leave them disagreeing.
    if (!Cambiable(Entrenados()) || !Cambiable(Semanal()) || !Cambiable(Subidas()))
        ButtonDelete->setEnabled(false);
    try {
        LeerIdioma();
        if (IniPrograma) {
            // An index can be selected only if the box already holds that many entries, so the
            // entries have to be in place before the stored index is applied.
            ComboBoxEntrenamiento->setCurrentIndex(IniPrograma->ReadInteger(kSeccion, kSeccion, 0));
            // The share has three sources, the later ones winning: the "10" set when the box was
            // built, the stored setting with 5 as its default, and the training document when it
            // names a share.
            EditPorcentajeCondicion->setText(
                QString::number(IniPrograma->ReadInteger(kSeccion, QStringLiteral("Condicion"), 5)));
            CheckBoxEstaSemana->setChecked(IniPrograma->ReadBool(kSeccion, QStringLiteral("EstaSemana"), false));
        }
        EditPrincipal->setText(QStringLiteral("0"));
        EditSecundaria->setText(QStringLiteral("0"));
        ComboBoxSubida->setCurrentIndex(1);
        // Comes after the stored settings so that values found in the documents replace them; a
        // document that cannot be read leaves the stored ones standing.
        CompletarDatosEntrenamiento();
        LlenarEntrenamientoSemana();
    } catch (const Exception&) {
        // The creation goes on with the player chooser and the coach table.
    }
    try {
        ComboBoxJugador->clear();
        QStringList nombres;
        // The loop leaves out the header and the blank last row: with 27 rows it takes rows 1 to
        // 25. Without a team form the list stays empty.
        if (const TIxoStringGrid* jugadores = TablaJugadoresEquipo())
            for (int r = 1; r <= jugadores->RowCount() - 2; ++r)
                nombres << jugadores->Cells(1, r);
        // Compares by character code, so upper case comes before lower case and accented initials
        // come after Z.
        std::sort(nombres.begin(), nombres.end());
        ComboBoxJugador->addItems(nombres);
        // Filling an empty box makes Qt select its first entry. Index and text are cleared so that
        // no player appears chosen.
        ComboBoxJugador->setCurrentIndex(-1);
        ComboBoxJugador->setEditText(QString());
    } catch (const Exception&) {
    }
    cargando_ = false;
    try {
        // Needs the training, coach and stamina boxes filled above, because their texts become the
        // current week's row.
        CompletarEntrenador();
        ComboBoxEntrenamientoChange(this);
    } catch (const Exception&) {
    }
}

// Writes the settings at once, even while saving is deferred; only the tables wait. Callers
// outside a guard must expect an exception when a table cannot be written.
void TFEntrenamiento::GuardarDatos()
{
    if (IniPrograma) {
        IniPrograma->WriteInteger(kSeccion, kSeccion, ComboBoxEntrenamiento->currentIndex());
        IniPrograma->WriteString(kSeccion, QStringLiteral("Condicion"), EditPorcentajeCondicion->text());
        IniPrograma->WriteBool(kSeccion, QStringLiteral("EstaSemana"), CheckBoxEstaSemana->isChecked());
    }
    if (aplazado_ > 0) {
        // Leaves the work to the last guard alive, which calls this method again once the counter
        // is back at 0.
        pendiente_ = true;
        return;
    }
    pendiente_ = false;
    // In this order, each table only when the ones before it were saved, the
    // failure raised: a level-up's row before the tracked players' level it
    // is found against, and that table (a match's new trained player) before
    // the weekly minutes a match's redo is decided by. The week's YES of a
    // level-up is set again from its row (SubidasEntrenoJugadores).
    for (TIxoStringGrid* tabla :
         {&IxoStringGridMejoras, &IxoStringGridEntrenador->Grid(), &IxoStringGridEntrenamiento, &IxoStringGridEntrenamientoSemanal}) {
        try {
            tablas_.Guardar(*tabla);
        } catch (const Exception& e) {
            // Passes the failure on as a file error with the same text. It leaves the loop, so the
            // tables after the failed one are not written in this call.
            throw EInOutError(e.Message());
        }
    }
    // Reached only when the four tables have gone through the loop. After a failure the list keeps
    // its entries, and the next successful save confirms them.
    for (const auto& traduccion : traducidas_)
        traduccion->Confirmar();
    traducidas_.clear();
}

// Saves one table at once, or notes a pending save while a guard lives. That note does not say
// which table asked: the guard's end goes through the full save, with its fixed order.
void TFEntrenamiento::Salvar(TIxoStringGrid& grid)
{
    if (aplazado_ > 0)
        pendiente_ = true;
    else
        tablas_.Guardar(grid);
}

// Guards may be nested; the form counts them. The form is held by reference and must outlive the
// guard.
TAplazarGuardado::TAplazarGuardado(TFEntrenamiento& formulario) : formulario_(formulario)
{
    ++formulario_.aplazado_;
}

TAplazarGuardado::~TAplazarGuardado()
{
    // Does nothing if the guard was ended by hand before. A failed save is shown to the user
    // inside the call rather than thrown, as a destructor must not let an exception out.
    Terminar();
}

// Ends the deferral early and tells whether the save went well. With two nested guards the inner
// one takes the counter from 2 to 1 and returns true without writing; the outer one takes it to 0
// and writes what either of them left pending.
bool TAplazarGuardado::Terminar(bool guardar)
{
    if (terminado_)
        return true;
    // Set before the save is tried, so the destructor neither lowers the counter a second time nor
    // repeats a save that failed.
    terminado_ = true;
    // The counter is lowered whatever the outcome, even when nothing is pending; otherwise later
    // saves would stay deferred.
    if (--formulario_.aplazado_ > 0 || !formulario_.pendiente_)
        return true;
    // Drops the pending save, but just for the outermost guard: an inner one has already returned
    // above, leaving the mark for the guard around it. The grids keep their changes in memory.
    if (!guardar) {
        formulario_.pendiente_ = false;
        return true;
    }
    try {
        // The counter is 0 by now, so this call writes the tables instead of deferring again.
        formulario_.GuardarDatos();
        return true;
    } catch (const Exception& e) {
        MostrarError(e.Message());
    }
    return false;
}

// Reads three documents, each in its own block, so one that is absent or unreadable leaves its
// boxes as they were and does not stop the others. The training document comes first because it
// supplies the coach's ID that the search in the players document needs.
void TFEntrenamiento::CompletarDatosEntrenamiento()
{
    // Gives the training type's name, or an empty text when reading fails, which leaves the
    // chooser's selection alone. Boxes filled before a failure keep their new values.
    const QString nombreTipo = [this] {
        try {
            XmlDocument documento;
            documento.LoadFromFile(CarpetaPrograma + RutaEntrenamiento::TrainingXml);
            const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
            const QString nombre = NombreTipoEntrenamiento(equipo.Child(QStringLiteral("TrainingType")).Text());
            EditEntrenamiento->setText(nombre);
            const XmlNode entrenador = equipo.Child(QStringLiteral("Trainer"));
            EditEntrenador->setText(entrenador.Child(QStringLiteral("TrainerName")).Text());
            EditEntrenadorID->setText(entrenador.Child(QStringLiteral("TrainerID")).Text());
            EditPorcentajeEntreno->setText(equipo.Child(QStringLiteral("TrainingLevel")).Text());
            // A document without this value keeps the share taken from the settings.
            const QString condicion = equipo.Child(QStringLiteral("StaminaTrainingPart")).Text();
            if (!condicion.isEmpty())
                EditPorcentajeCondicion->setText(condicion);
            return nombre;
        } catch (const Exception&) {
            return QString();
        }
    }();
    if (!nombreTipo.isEmpty()) {
        // A type the chooser does not list is added first, so that the selection below finds an
        // entry. The match is exact and case-sensitive; a name differing in case is added as a new
        // entry.
        if (ComboBoxEntrenamiento->findText(nombreTipo, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            ComboBoxEntrenamiento->addItem(nombreTipo);
        ComboBoxEntrenamiento->setCurrentIndex(
            ComboBoxEntrenamiento->findText(nombreTipo, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode jugador = lista.Child(i);
            if (jugador.Child(QStringLiteral("PlayerID")).Text() != EditEntrenadorID->text())
                continue;
            const TDatosEntrenador datos = LeerDatosEntrenador(jugador);
            // A skill that is missing or no number becomes -1 and shows as blank, as does one
            // above 8. A skill of "7" takes the text stored under "Skill7".
            const int nivel = EnteroDeTexto(datos.Habilidad, -1);
            EditNivel->setText(nivel >= 0 && nivel <= 8
                                   ? TextoIdioma(QStringLiteral("General"), QStringLiteral("Skill") + QString::number(nivel))
                                   : QString());
            EditMentalidad->setText(NombreTipoEntrenador(datos.Tipo));
        }
    } catch (const Exception&) {
    }
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEntrenamiento::ClubXml);
        const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
        const QString ayudantes = LeerPersonalClub(equipo).Ayudantes;
        // Without a count the box keeps its earlier text, "0" at first.
        if (!ayudantes.isEmpty())
            EditEAuxiliares->setText(ayudantes);
    } catch (const Exception&) {
    }
}

// Brings the coach table up to the current week in two steps: filling the gap of missing weeks,
// then storing the current values if they differ from the newest row. Both rely on row 1 being the
// newest entry and the last row being blank, and restore that order after each insertion.
void TFEntrenamiento::CompletarEntrenador()
{
    TIxoStringGrid& t = Entrenador();
    const QString actual = TemporadaSemanaOpciones();
    try {
        // Every missing week up to the one before the current repeats the
        // newest known week.
        const QString limite = SemanaAnterior(SemanaAnterior(TemporadaSemanaHattrick(PaisOpciones(), NormalDateHattrick(Ahora()))));
        // The limit lies two weeks before the current one, and each pass adds the week after the
        // newest. In week 10 with week 7 as newest, the limit is 8: weeks 8 and 9 are added, then
        // 9 exceeds the limit and the loop ends. Week 10 is left to the second step. A table
        // without entries has nothing to repeat and is skipped.
        while (t.RowCount() > 2 && !t.Cells(0, 1).isEmpty() && CompararTemporadaSemana(t.Cells(0, 1), limite) <= 0) {
            // The new week goes into the blank last row, and a fresh blank row is added behind it.
            // The sort then moves the week to row 1, where the next pass looks for the newest;
            // without it the loop would add the same week again and again.
            const int ultima = t.RowCount() - 1;
            t.SetCells(0, ultima, SemanaSiguiente(t.Cells(0, 1)));
            for (int c = 1; c <= 5; ++c)
                t.SetCells(c, ultima, t.Cells(c, 1));
            t.SetRowCount(t.RowCount() + 1);
            OrdenarPorTemporadaSemana(t, 0, false);
        }
    } catch (const Exception&) {
    }
    try {
        // The order is that of columns 1 to 5: training type, intensity, coach level, coach name
        // and stamina share. The stamina computation reads intensity, level and share from columns
        // 2, 3 and 5, so the order must not change.
        const QStringList valores{EditEntrenamiento->text(), EditPorcentajeEntreno->text(), EditNivel->text(),
                                  EditEntrenador->text(), EditPorcentajeCondicion->text()};
        // Starts false on a table without entries, so the first row is always stored. When the
        // five values match the newest row, no row is added for the current week; the gap filling
        // supplies it once that week lies in the past.
        bool iguales = t.RowCount() > 2;
        for (int c = 1; c <= 5 && iguales; ++c)
            iguales = t.Cells(c, 1) == valores[c - 1];
        if (!iguales && !actual.isEmpty()) {
            // Assumes the blank last row, unless the current week already has an entry: that one
            // is overwritten, so a second change within a week does not create a duplicate.
            int fila = t.RowCount() - 1;
            for (int r = 1; r < t.RowCount() - 1; ++r)
                if (t.Cells(0, r) == actual) {
                    fila = r;
                    break;
                }
            t.SetCells(0, fila, actual);
            for (int c = 1; c <= 5; ++c)
                t.SetCells(c, fila, valores[c - 1]);
            // Grows the table only when the blank row was used up; an overwritten entry leaves the
            // blank row in place.
            if (fila == t.RowCount() - 1)
                t.SetRowCount(t.RowCount() + 1);
            OrdenarPorTemporadaSemana(t, 0, false);
        }
    } catch (const Exception&) {
    }
    // Asked for even when nothing changed. During the form's creation this is merely noted, and
    // the guard there does the writing.
    Salvar(t);
}

// Lends the team form's own grid without copying it. The result is null while that form does not
// exist, so callers test it before use and do not keep it beyond the form's life.
const TIxoStringGrid* TablaJugadoresEquipo()
{
    return FEquipo ? &FEquipo->IxoStringGridJugadores : nullptr;
}
