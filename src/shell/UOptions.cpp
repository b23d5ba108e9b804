#include "platform/Proceso.h"
#include "UOptions.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "UMain.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "gui/Controles.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QTabBar>
#include <QVBoxLayout>

TFOptions* FOptions = nullptr;

const std::array<const char*, 31> IdiomasPrograma = {
    "Belarusian",       "Bulgarian",          "Català",          "Ceština",   "Chinese - Simplified",
    "Chinese - Traditional", "Dansk",         "Deutsch",         "Eesti",     "English",
    "Español",          "Français",           "Galego",          "Greek",     "Hebrew",
    "Italiano",         "Lietuviu",           "Magyar",          "Nederlands", "Norsk",
    "Persian",          "Polski",             "Português-Brasil", "Português-Portugal", "Romanian",
    "Russian",          "Slovencina",         "Srpski",          "Suomi",     "Svenska",
    "Turkce"};

namespace {

const QString kOpciones = QStringLiteral("Opciones");
const QString kGeneral = QStringLiteral("General");
const QString kOptions = QStringLiteral("Options");

// ---------------------------------------------------------------------------
// Ending the program


// ---------------------------------------------------------------------------
// The weight editor: its tabs and, in the order of the weight rows, the
// variant each row is edited under.

struct Pestana {
    const char* clave;
    const char* porDefecto;
};

constexpr Pestana kPestanas[] = {
    {"Keeper", "Keeper"},     {"CentralDefense", "Central Defense"}, {"Wingback", "Wingback"},
    {"Midfield", "Midfield"}, {"Wing", "Wing"},                      {"Forward", "Forward"},
    {"Others", "Others"},
};
constexpr int kPestanaOtros = 6;

struct Variante {
    int pestana;
    const char* clave;
    const char* porDefecto;
};

constexpr Variante kVariantes[NumeroFilasPesos] = {
    {0, "Keeper", "Keeper"},
    {1, "AbbrCentralDefense", "CD"},
    {1, "AbbrCentralDefenderTowardsWing", "CD t W"},
    {1, "AbbrCentralDefenderOffensive", "CD off"},
    {2, "AbbrWingback", "Wingback"},
    {2, "AbbrWingbackTowardsMiddle", "WB t M"},
    {2, "AbbrWingbackOffensive", "WB off"},
    {2, "AbbrWingbackDefensive", "WB def"},
    {3, "AbbrMidfield", "Midfield"},
    {3, "AbbrMidfieldTowardsWing", "M t W"},
    {3, "AbbrMidfieldOffensive", "M off"},
    {3, "AbbrMidfieldDefensive", "M def"},
    {4, "AbbrWing", "Wing"},
    {4, "AbbrWingTowardsMiddle", "W t M"},
    {4, "AbbrWingOffensive", "W off"},
    {4, "AbbrWingDefensive", "W def"},
    {5, "AbbrForward", "Forward"},
    {5, "AbbrForwardDefensive", "Forw def"},
    {5, "AbbrForwardTowardsWing", "Forw t W"},
    {6, "Captain", "Captain"},
    {6, "SetPieces", "SetPieces"},
};

// Training sliders: their ini key and the language key of their training.
struct Porcentaje {
    const char* clave;
    const char* porDefecto; // caption
};

constexpr Porcentaje kPorcentajes[6] = {
    {"DecrementWingerBack", "Wingback share of wing training (%)"},
    {"DecrementPlaymakingWing", "Winger share of playmaking training (%)"},
    {"DecrementAge", "Slower per year of age (%)"},
    {"DecrementCoach", "Slower per coach level below the best (%)"},
    {"DecrementAssistants", "Slower per assistant missing (%)"},
    {"DecrementTraining", "Slower per intensity point missing (%)"},
};

QString Texto(const QString& seccion, const char* clave, const char* porDefecto = nullptr)
{
    return TextoIdioma(seccion, QString::fromUtf8(clave),
                       porDefecto ? QString::fromUtf8(porDefecto) : QString());
}

QLabel* Etiqueta(QWidget* padre, const QString& texto = QString())
{
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

QLineEdit* EditLectura(QWidget* padre)
{
    auto* edit = new QLineEdit(padre);
    edit->setEnabled(false);
    return edit;
}

// The host names behind the hidden server list.
QStringList ServidoresJuego()
{
    QStringList servidores{QStringLiteral("www.hattrick.org")};
    for (int n = 81; servidores.size() < 20; ++n)
        servidores << QStringLiteral("www%1.hattrick.org").arg(n);
    return servidores;
}

} // namespace


// ---------------------------------------------------------------------------
// TFOptions: creation

TFOptions::TFOptions(QWidget* parent) : QWidget(parent)
{
    CrearControles();
    ConectarHandlers();
    FormCreate();
}

TFOptions::~TFOptions()
{
    SoltarManejadores(this);
    if (FOptions == this)
        FOptions = nullptr;
}

QSlider* TFOptions::CrearSlider(int minimo, int maximo)
{
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(minimo, maximo);
    slider->setPageStep(qMax(1, (maximo - minimo) / 10));
    return slider;
}

void TFOptions::CrearControles()
{
    auto* columnas = new QHBoxLayout(this);

    // Left column: general settings.
    auto* izquierda = new QGridLayout;
    int fila = 0;
    LabelIdioma = Etiqueta(this);
    ComboBoxIdioma = new QComboBox(this);
    for (const char* nombre : IdiomasPrograma)
        ComboBoxIdioma->addItem(QString::fromUtf8(nombre));
    izquierda->addWidget(LabelIdioma, fila, 0);
    izquierda->addWidget(ComboBoxIdioma, fila++, 1);
    const auto parEdit = [&](QLabel*& etiqueta, QLineEdit*& edit) {
        etiqueta = Etiqueta(this);
        edit = EditLectura(this);
        izquierda->addWidget(etiqueta, fila, 0);
        izquierda->addWidget(edit, fila++, 1);
    };
    parEdit(LabelUsuario, EditUsuario);
    parEdit(LabelUsuarioID, EditUsuarioID);
    parEdit(LabelTeam, EditTeam);
    parEdit(LabelTeamID, EditTeamID);
    parEdit(LabelJuvenilesTeam, EditJuvenilesTeam);
    parEdit(LabelJuvenilesTeamID, EditJuvenilesTeamID);
    parEdit(LabelPais, EditPais);
    parEdit(LabelMoneda, EditMoneda);
    const auto parEtiqueta = [&](QLabel*& titulo, QLabel*& valor) {
        titulo = Etiqueta(this);
        valor = Etiqueta(this);
        izquierda->addWidget(titulo, fila, 0);
        izquierda->addWidget(valor, fila++, 1);
    };
    LabelInicio = Etiqueta(this);
    izquierda->addWidget(LabelInicio, fila++, 0, 1, 2);
    parEtiqueta(LabelInicioFechaTitulo, LabelInicioFecha);
    parEtiqueta(LabelInicioTemporadaTitulo, LabelInicioTemporada);
    parEtiqueta(LabelInicioSemanaTitulo, LabelInicioSemana);
    LabelActual = Etiqueta(this);
    izquierda->addWidget(LabelActual, fila++, 0, 1, 2);
    parEtiqueta(LabelFechaTitulo, LabelFecha);
    parEtiqueta(LabelTemporadaTitulo, LabelTemporada);
    parEtiqueta(LabelSemanaTitulo, LabelSemana);
    RadioGroupTipoCalificaciones = new TGrupoRadio(this);
    izquierda->addWidget(RadioGroupTipoCalificaciones, fila++, 0, 1, 2);
    LabelMinutos = Etiqueta(this);
    izquierda->addWidget(LabelMinutos, fila++, 0, 1, 2);
    TrackBarAlarma = CrearSlider(1, 15);
    LabelAlarma = Etiqueta(this);
    izquierda->addWidget(TrackBarAlarma, fila, 0);
    izquierda->addWidget(LabelAlarma, fila++, 1);
    LabelIP = Etiqueta(this, QStringLiteral("IP"));
    ComboBoxIP = new QComboBox(this);
    ComboBoxIP->addItems(ServidoresJuego());
    izquierda->addWidget(LabelIP, fila, 0);
    izquierda->addWidget(ComboBoxIP, fila++, 1);
    izquierda->setRowStretch(fila, 1);
    columnas->addLayout(izquierda, 3);

    // Middle column: the position weight editor.
    auto* medio = new QGridLayout;
    fila = 0;
    LabelFormulas = Etiqueta(this);
    medio->addWidget(LabelFormulas, fila++, 0, 1, 3);
    TabControlFormulas = new QTabBar(this);
    TabControlFormulas->setExpanding(false);
    // Narrow tabs, all seven in sight beside each other: without scroll
    // arrows the strip asks the layout for the width of every caption.
    TabControlFormulas->setUsesScrollButtons(false);
    TabControlFormulas->setElideMode(Qt::ElideNone);
    TabControlFormulas->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 2px 3px; border: 1px solid palette(mid); border-bottom: none;"
                       " background: palette(button); } QTabBar::tab:selected { background: palette(base); }"));
    for (const Pestana& pestana : kPestanas)
        TabControlFormulas->addTab(QString::fromUtf8(pestana.porDefecto));
    medio->addWidget(TabControlFormulas, fila++, 0, 1, 3);
    RadioGroupTactica = new TGrupoRadio(this);
    medio->addWidget(RadioGroupTactica, fila++, 0, 1, 3);
    LabelHabilidades = Etiqueta(this);
    medio->addWidget(LabelHabilidades, fila++, 0, 1, 3);
    // A slider row: caption, slider and the label of its value.
    const auto filaSlider = [&](QGridLayout* rejilla, int minimo, QSlider*& slider, QLabel*& titulo, QLabel*& valor) {
        slider = CrearSlider(minimo, 100);
        titulo = Etiqueta(this);
        valor = Etiqueta(this);
        rejilla->addWidget(titulo, fila, 0);
        rejilla->addWidget(slider, fila, 1);
        rejilla->addWidget(valor, fila++, 2);
    };
    const auto peso = [&](QSlider*& slider, QLabel*& titulo, QLabel*& valor) {
        filaSlider(medio, 0, slider, titulo, valor);
    };
    peso(TrackBarCondicion, LabelCondicion, LabelCondicionValor);
    peso(TrackBarJugadas, LabelJugadas, LabelJugadasValor);
    peso(TrackBarLateral, LabelLateral, LabelLateralValor);
    peso(TrackBarAnotacion, LabelAnotacion, LabelAnotacionValor);
    peso(TrackBarPorteria, LabelPorteria, LabelPorteriaValor);
    peso(TrackBarPases, LabelPases, LabelPasesValor);
    peso(TrackBarDefensa, LabelDefensa, LabelDefensaValor);
    peso(TrackBarBalonParado, LabelBalonParado, LabelBalonParadoValor);
    LabelOrdenesIndividuales = Etiqueta(this);
    medio->addWidget(LabelOrdenesIndividuales, fila++, 0, 1, 3);
    peso(TrackBarForma, LabelForma, LabelFormaValor);
    peso(TrackBarExperiencia, LabelExperiencia, LabelExperienciaValor);
    BitBtnActualizar = new QPushButton(this);
    BitBtnRestaurar = new QPushButton(this);
    medio->addWidget(BitBtnActualizar, fila, 0);
    medio->addWidget(BitBtnRestaurar, fila++, 1);
    // The language change's notice, in the widest column's free space below
    // the editor: showing it moves nothing.
    AvisoIdioma = AvisoPagina(this);
    AvisoIdioma->setObjectName(QStringLiteral("AvisoIdioma"));
    medio->addWidget(AvisoIdioma, fila++, 0, 1, 3);
    medio->setRowStretch(fila, 1);
    columnas->addLayout(medio, 6);
    slidersPesos_ = {TrackBarCondicion, TrackBarJugadas, TrackBarLateral, TrackBarAnotacion,
                     TrackBarPorteria,  TrackBarPases,   TrackBarDefensa, TrackBarBalonParado};

    // Right column: training speed.
    auto* derecha = new QGridLayout;
    fila = 0;
    LabelEntrenamiento = Etiqueta(this);
    derecha->addWidget(LabelEntrenamiento, fila++, 0, 1, 3);
    LabelSemanasSubir = Etiqueta(this);
    derecha->addWidget(LabelSemanasSubir, fila++, 0, 1, 3);
    const auto entreno = [&](QSlider*& slider, QLabel*& titulo, QLabel*& valor) {
        filaSlider(derecha, 1, slider, titulo, valor);
    };
    entreno(TrackBarStamina, LabelStamina, LabelStaminaValor);
    entreno(TrackBarSetPieces, LabelSetPieces, LabelSetPiecesValor);
    entreno(TrackBarDefending, LabelDefending, LabelDefendingValor);
    entreno(TrackBarScoring, LabelScoring, LabelScoringValor);
    entreno(TrackBarCrossPass, LabelCrossPass, LabelCrossPassValor);
    entreno(TrackBarPlaymaking, LabelPlaymaking, LabelPlaymakingValor);
    entreno(TrackBarGoaltending, LabelGoaltending, LabelGoaltendingValor);
    entreno(TrackBarPassing, LabelPassing, LabelPassingValor);
    slidersEntrenamiento_ = {TrackBarStamina,   TrackBarSetPieces,  TrackBarDefending,   TrackBarScoring,
                             TrackBarCrossPass, TrackBarPlaymaking, TrackBarGoaltending, TrackBarPassing};
    const auto porcentaje = [&](QLabel*& titulo, QLineEdit*& edit) {
        titulo = Etiqueta(this);
        titulo->setWordWrap(true);
        edit = new QLineEdit(this);
        edit->setMaxLength(5);
        derecha->addWidget(titulo, fila, 0, 1, 2);
        derecha->addWidget(edit, fila++, 2);
    };
    porcentaje(LabelDecrementWingerBack, EditDecrementWingerBack);
    porcentaje(LabelDecrementPlaymakingWing, EditDecrementPlaymakingWing);
    porcentaje(LabelDecrementAge, EditDecrementAge);
    porcentaje(LabelDecrementCoach, EditDecrementCoach);
    porcentaje(LabelDecrementAssistants, EditDecrementAssistants);
    porcentaje(LabelDecrementTraining, EditDecrementTraining);
    editsDecrement_ = {EditDecrementWingerBack, EditDecrementPlaymakingWing, EditDecrementAge,
                       EditDecrementCoach,      EditDecrementAssistants,     EditDecrementTraining};
    BitBtnActualizarEntr = new QPushButton(this);
    BitBtnRestaurarEntr = new QPushButton(this);
    derecha->addWidget(BitBtnActualizarEntr, fila, 0);
    derecha->addWidget(BitBtnRestaurarEntr, fila++, 1);
    derecha->setRowStretch(fila, 1);
    columnas->addLayout(derecha, 4);
}

void TFOptions::ConectarHandlers()
{
    // The settings follow the controls, and the controls the settings; the
    // settings take a change before any handler of the control runs.
    const std::pair<QLineEdit*, QString TAjustes::*> identidad[] = {
        {EditUsuario, &TAjustes::Usuario},         {EditUsuarioID, &TAjustes::UsuarioID},
        {EditTeam, &TAjustes::Team},               {EditTeamID, &TAjustes::TeamID},
        {EditJuvenilesTeam, &TAjustes::JuvenilesTeam}, {EditJuvenilesTeamID, &TAjustes::JuvenilesTeamID},
        {EditPais, &TAjustes::Pais},               {EditMoneda, &TAjustes::Moneda},
    };
    for (const auto& [edit, campo] : identidad)
        connect(edit, &QLineEdit::textChanged, this, [campo = campo](const QString& texto) { Ajustes().*campo = texto; });
    for (std::size_t i = 0; i < editsDecrement_.size(); ++i)
        connect(editsDecrement_[i], &QLineEdit::textChanged, this,
                [i](const QString& texto) { *Ajustes().Decrementos()[i] = texto; });
    for (std::size_t i = 0; i < slidersEntrenamiento_.size(); ++i)
        connect(slidersEntrenamiento_[i], &QSlider::valueChanged, this,
                [i](int valor) { Ajustes().SemanasEntreno[i] = valor; });
    connect(TrackBarAlarma, &QSlider::valueChanged, this, [](int valor) { Ajustes().MinutosAntesAlarma = valor; });
    connect(&Ajustes(), &TAjustes::Cambiado, this, [this] { MostrarAjustes(); });
    // A combo's change handler runs on the user's choice only.
    AlCambiarCombo(ComboBoxIdioma, [this] { ComboBoxIdiomaChange(); });
    AlCambiarCombo(ComboBoxIP, [this] { ComboBoxIPChange(); });
    RadioGroupTipoCalificaciones->OnClick = [this] {
        Ajustes().TipoCalificaciones = RadioGroupTipoCalificaciones->ItemIndex();
        if (!leyendo_)
            Ajustes().AvisarCambio();
        ComboBoxIPChange();
    };
    RadioGroupTactica->OnClick = [this] { RadioGroupTacticaClick(); };
    // Selecting a tab from code runs nothing (SeleccionarPestana).
    connect(TabControlFormulas, &QTabBar::currentChanged, this,
            [this] { EjecutarManejador([this] { TabControlFormulasChange(); }); });
    // Slider change handlers run on every change of the position.
    for (QSlider* slider : findChildren<QSlider*>())
        connect(slider, &QSlider::valueChanged, this,
                [this, slider] { EjecutarManejador([this, slider] { TrackBarChange(slider); }); });
    AlPulsar(BitBtnActualizar, [this] { BitBtnActualizarClick(); });
    AlPulsar(BitBtnRestaurar, [this] { BitBtnRestaurarClick(); });
    AlPulsar(BitBtnActualizarEntr, [this] { BitBtnActualizarEntrClick(); });
    AlPulsar(BitBtnRestaurarEntr, [this] { BitBtnRestaurarEntrClick(); });
    for (QLineEdit* edit : editsDecrement_)
        edit->installEventFilter(this);
    // Every value label starts with its slider's position; from then on
    // each change of a position shows itself.
    leyendo_ = true;
    for (QSlider* slider : findChildren<QSlider*>())
        TrackBarChange(slider);
    leyendo_ = false;
}

void TFOptions::FormCreate()
{
    ComboBoxIP->setVisible(false);
    LabelIP->setVisible(false);
    QStringList sumas;
    for (const QString& nombre : TAjustes::NombresCalificaciones())
        sumas << nombre;
    RadioGroupTipoCalificaciones->SetItems(sumas);
    try {
        LeerIni();
        LeerIdioma();
        TabControlFormulasChange();
    } catch (...) {
        // The form still opens with what could be read.
        leyendo_ = false;
    }
    Ajustes().CargarTablaEventos();
}

// ---------------------------------------------------------------------------
// Settings

void TFOptions::LeerFormulas()
{
    if (!IniPrograma)
        return;
    for (int fila = 0; fila < NumeroFilasPesos; ++fila)
        for (std::size_t col = 0; col < ClavesPesos.size(); ++col)
            PesosPosiciones[std::size_t(fila)][col] =
                quint8(IniPrograma->ReadInteger(SeccionesPesos[std::size_t(fila)], ClavesPesos[col], 0));
    PesoForma = quint8(IniPrograma->ReadInteger(kOpciones, QStringLiteral("Forma"), 60));
    PesoExperiencia = quint8(IniPrograma->ReadInteger(kOpciones, QStringLiteral("Experiencia"), 50));
    TrackBarForma->setValue(PesoForma);
    TrackBarExperiencia->setValue(PesoExperiencia);
}

void TFOptions::LeerIni()
{
    if (!IniPrograma)
        return;
    leyendo_ = true;
    struct FinLectura {
        bool& leyendo;
        ~FinLectura() { leyendo = false; }
    } fin{leyendo_};

    LeerFormulas();
    const IniFile& ini = *IniPrograma;
    // Today's season and week are worked out from the clock on loading.
    Ajustes().Cargar(ini);
    MostrarAjustes();
    ComboBoxIP->setCurrentIndex(ini.ReadInteger(kOpciones, QStringLiteral("IPHattrick"), 1));
    ComboBoxIdioma->setCurrentIndex(ini.ReadInteger(kOpciones, QStringLiteral("Idioma"), 9));
}

void TFOptions::MostrarAjustes()
{
    const bool leyendo = leyendo_;
    leyendo_ = true;
    struct FinLectura {
        bool& leyendo;
        bool antes;
        ~FinLectura() { leyendo = antes; }
    } fin{leyendo_, leyendo};

    const TAjustes& ajustes = Ajustes();
    for (std::size_t i = 0; i < slidersEntrenamiento_.size(); ++i)
        slidersEntrenamiento_[i]->setValue(ajustes.SemanasEntreno[i]);
    const auto decrementos = Ajustes().Decrementos();
    for (std::size_t i = 0; i < editsDecrement_.size(); ++i)
        editsDecrement_[i]->setText(*decrementos[i]);
    const std::pair<QLineEdit*, QString> identidad[] = {
        {EditUsuario, ajustes.Usuario},         {EditUsuarioID, ajustes.UsuarioID},
        {EditTeam, ajustes.Team},               {EditTeamID, ajustes.TeamID},
        {EditJuvenilesTeam, ajustes.JuvenilesTeam}, {EditJuvenilesTeamID, ajustes.JuvenilesTeamID},
        {EditPais, ajustes.Pais},               {EditMoneda, ajustes.Moneda},
    };
    for (const auto& [edit, valor] : identidad)
        edit->setText(valor);
    const std::pair<QLabel*, QString> etiquetas[] = {
        {LabelInicioFecha, ajustes.InicioFecha}, {LabelInicioTemporada, ajustes.InicioTemporada},
        {LabelInicioSemana, ajustes.InicioSemana}, {LabelFecha, ajustes.Fecha},
        {LabelTemporada, ajustes.Temporada},     {LabelSemana, ajustes.Semana},
    };
    for (const auto& [etiqueta, valor] : etiquetas)
        etiqueta->setText(valor);
    RadioGroupTipoCalificaciones->SetItemIndex(ajustes.TipoCalificaciones);
    TrackBarAlarma->setValue(ajustes.MinutosAntesAlarma);
}

void TFOptions::GuardarDatos()
{
    if (!IniPrograma)
        return;
    const TAjustes& ajustes = Ajustes();
    IniPrograma->WriteString(kOpciones, QStringLiteral("Usuario"), ajustes.Usuario);
    IniPrograma->WriteInteger(kOpciones, QStringLiteral("IPHattrick"), ComboBoxIP->currentIndex());
    IniPrograma->WriteInteger(kOpciones, QStringLiteral("TipoCalificaciones"), ajustes.TipoCalificaciones);
    IniPrograma->WriteInteger(kOpciones, QStringLiteral("MinutosAntesAlarma"), ajustes.MinutosAntesAlarma);
    const auto claves = TAjustes::ClavesDecrementos();
    const auto decrementos = Ajustes().Decrementos();
    for (std::size_t i = 0; i < claves.size(); ++i)
        IniPrograma->WriteString(kOpciones, QString::fromUtf8(claves[i]), *decrementos[i]);
    if (!IdEquipo.isEmpty() && IdEquipo != QLatin1String("0"))
        IniPrograma->UpdateFile();
}

void TFOptions::LeerIdioma()
{
    const auto conDosPuntos = [](const QString& texto) { return texto + QLatin1Char(':'); };
    LabelUsuario->setText(Texto(kGeneral, "LabelUser", "User"));
    LabelUsuarioID->setText(Texto(kGeneral, "LabelUserID", "User ID"));
    const QString equipo = conDosPuntos(Texto(kGeneral, "LabelTeam", "Team"));
    const QString equipoID = Texto(kGeneral, "LabelTeamID", "Team ID");
    LabelTeam->setText(equipo);
    LabelTeamID->setText(equipoID);
    const QString juveniles = Texto(QStringLiteral("Main"), "TabYouthAcademy", "Youth") + QLatin1Char(' ');
    LabelJuvenilesTeam->setText(juveniles + equipo);
    LabelJuvenilesTeamID->setText(juveniles + equipoID);
    LabelPais->setText(conDosPuntos(Texto(kGeneral, "LabelCountry", "Country")));
    LabelMoneda->setText(Texto(kGeneral, "LabelCurrency", "Currency"));
    const QString fecha = Texto(kGeneral, "LabelDate", "Date:");
    const QString temporada = conDosPuntos(Texto(kGeneral, "LabelSeason", "Season"));
    const QString semana = conDosPuntos(Texto(kGeneral, "LabelWeek", "Week"));
    LabelInicio->setText(Texto(kGeneral, "LabelBegin", "Begin"));
    LabelInicioFechaTitulo->setText(fecha);
    LabelInicioTemporadaTitulo->setText(temporada);
    LabelInicioSemanaTitulo->setText(semana);
    LabelActual->setText(Texto(QStringLiteral("Youth"), "LabelCurrent", "Current"));
    LabelFechaTitulo->setText(fecha);
    LabelTemporadaTitulo->setText(temporada);
    LabelSemanaTitulo->setText(semana);
    LabelHabilidades->setText(Texto(kGeneral, "LabelSkills"));
    const std::pair<QLabel*, Pestana> habilidades[] = {
        {LabelCondicion, {"LabelStamina", "Stamina"}},       {LabelJugadas, {"LabelPlaymaking", "Playmaking"}},
        {LabelLateral, {"LabelWinger", "Winger"}},           {LabelAnotacion, {"LabelScoring", "Scoring"}},
        {LabelPorteria, {"LabelGoaltending", "Goaltending"}}, {LabelPases, {"LabelPassing", "Passing"}},
        {LabelDefensa, {"LabelDefending", "Defense"}},       {LabelBalonParado, {"LabelSetPieces", "SetPieces"}},
        {LabelForma, {"LabelForm", "Form"}},                 {LabelExperiencia, {"LabelExperience", "Experience"}},
    };
    for (const auto& [etiqueta, texto] : habilidades)
        etiqueta->setText(Texto(kGeneral, texto.clave, texto.porDefecto));
    for (int i = 0; i < TabControlFormulas->count(); ++i)
        TabControlFormulas->setTabText(i, Texto(kGeneral, kPestanas[i].clave, kPestanas[i].porDefecto));
    const std::array<QLabel*, 8> entrenos = {LabelStamina,   LabelSetPieces,  LabelDefending,   LabelScoring,
                                             LabelCrossPass, LabelPlaymaking, LabelGoaltending, LabelPassing};
    for (std::size_t i = 0; i < entrenos.size(); ++i)
        entrenos[i]->setText(TAjustes::NombreEntreno(i));

    LabelIdioma->setText(Texto(kOptions, "LabelLanguage", "Language"));
    MarcarIdiomasInstalados();
    LabelMinutos->setText(Texto(kOptions, "LabelMinutes", "Minutes before the end of a transfer"));
    LabelFormulas->setText(Texto(kOptions, "LabelFormulas", "Formulas"));
    LabelOrdenesIndividuales->setText(Texto(kOptions, "LabelIndividualOrders", "Individual orders"));
    LabelEntrenamiento->setText(Texto(kOptions, "LabelTraining", "Training"));
    LabelSemanasSubir->setText(Texto(kOptions, "LabelWeeksToUp", "Weeks to level up"));
    const QString actualizar = Texto(kOptions, "ButtonUpdate", "Update");
    const QString restaurar = Texto(kOptions, "ButtonRestore", "Restore");
    BitBtnActualizar->setText(actualizar);
    BitBtnActualizarEntr->setText(actualizar);
    BitBtnRestaurar->setText(restaurar);
    BitBtnRestaurarEntr->setText(restaurar);
    const std::array<QLabel*, 6> porcentajes = {LabelDecrementWingerBack, LabelDecrementPlaymakingWing,
                                                LabelDecrementAge,        LabelDecrementCoach,
                                                LabelDecrementAssistants, LabelDecrementTraining};
    for (std::size_t i = 0; i < porcentajes.size(); ++i)
        porcentajes[i]->setText(Texto(kOptions, kPorcentajes[i].clave, kPorcentajes[i].porDefecto));
    RadioGroupTipoCalificaciones->SetCaption(Texto(QStringLiteral("Matches"), "TabRatings", "Ratings"));
}

// ---------------------------------------------------------------------------
// The weight editor

int TFOptions::FilaPesosElegida() const
{
    const int pestana = TabControlFormulas->currentIndex();
    int variante = RadioGroupTactica->ItemIndex();
    if (variante < 0)
        return -1;
    for (int fila = 0; fila < NumeroFilasPesos; ++fila)
        if (kVariantes[fila].pestana == pestana && variante-- == 0)
            return fila;
    return -1;
}

void TFOptions::TabControlFormulasChange()
{
    const int pestana = TabControlFormulas->currentIndex();
    QStringList variantes;
    for (const Variante& variante : kVariantes)
        if (variante.pestana == pestana)
            variantes << Texto(kGeneral, variante.clave, variante.porDefecto);
    RadioGroupTactica->SetItems(variantes);

    // The captain and the set-pieces taker are rated by two weights only:
    // experience on the defending slider and leadership or set pieces on
    // the set-pieces slider.
    const bool otros = pestana == kPestanaOtros;
    const std::array<std::pair<QSlider*, std::pair<QLabel*, QLabel*>>, 8> ocultos = {{
        {TrackBarCondicion, {LabelCondicion, LabelCondicionValor}},
        {TrackBarJugadas, {LabelJugadas, LabelJugadasValor}},
        {TrackBarLateral, {LabelLateral, LabelLateralValor}},
        {TrackBarAnotacion, {LabelAnotacion, LabelAnotacionValor}},
        {TrackBarPorteria, {LabelPorteria, LabelPorteriaValor}},
        {TrackBarPases, {LabelPases, LabelPasesValor}},
        {TrackBarForma, {LabelForma, LabelFormaValor}},
        {TrackBarExperiencia, {LabelExperiencia, LabelExperienciaValor}},
    }};
    for (const auto& [slider, etiquetas] : ocultos) {
        slider->setVisible(!otros);
        etiquetas.first->setVisible(!otros);
        etiquetas.second->setVisible(!otros);
    }
    LabelOrdenesIndividuales->setVisible(!otros);
    if (otros) {
        LabelDefensa->setText(Texto(kGeneral, "LabelExperience", "Experience"));
    } else {
        LabelDefensa->setText(Texto(kGeneral, "LabelDefending", "Defense"));
        LabelBalonParado->setText(Texto(kGeneral, "LabelSetPieces", "SetPieces"));
    }
    // Choosing the first variant runs RadioGroupTacticaClick.
    RadioGroupTactica->SetItemIndex(0);
}

void TFOptions::RadioGroupTacticaClick()
{
    const int fila = FilaPesosElegida();
    if (fila < 0)
        return;
    const TFilaPesos& pesos = PesosPosiciones[std::size_t(fila)];
    for (std::size_t i = 0; i < slidersPesos_.size(); ++i)
        slidersPesos_[i]->setValue(pesos[i]);
    TrackBarForma->setValue(PesoForma);
    TrackBarExperiencia->setValue(PesoExperiencia);
    if (TabControlFormulas->currentIndex() == kPestanaOtros) {
        if (RadioGroupTactica->ItemIndex() == 0)
            LabelBalonParado->setText(Texto(kGeneral, "LabelLeadership", "Leadership"));
        else
            LabelBalonParado->setText(Texto(kGeneral, "LabelSetPieces", "Set Pieces"));
    }
}

void TFOptions::BitBtnActualizarClick()
{
    try {
        const int fila = FilaPesosElegida();
        if (fila >= 0 && IniPrograma) {
            TFilaPesos& pesos = PesosPosiciones[std::size_t(fila)];
            for (std::size_t i = 0; i < slidersPesos_.size(); ++i)
                pesos[i] = quint8(slidersPesos_[i]->value());
            PesoForma = quint8(TrackBarForma->value());
            PesoExperiencia = quint8(TrackBarExperiencia->value());
            const QString& seccion = SeccionesPesos[std::size_t(fila)];
            for (std::size_t i = 0; i < ClavesPesos.size(); ++i)
                IniPrograma->WriteInteger(seccion, ClavesPesos[i], pesos[i]);
            IniPrograma->WriteInteger(kOpciones, QStringLiteral("Forma"), PesoForma);
            IniPrograma->WriteInteger(kOpciones, QStringLiteral("Experiencia"), PesoExperiencia);
            IniPrograma->UpdateFile();
        }
    } catch (...) {
        // Saving the weights ends quietly; the row stays in memory.
    }
    RadioGroupTacticaClick();
}

bool TFOptions::PreguntarRestaurar() const
{
    // The message service shows the question in its own confirmation box.
    const QString texto = Texto(kGeneral, "MessageRestoreConfirmationText1") + QLatin1Char('\n')
                          + Texto(kGeneral, "MessageRestoreConfirmationText2", "Sure?");
    const Respuesta respuesta = Mensajes().PreguntarConTitulo(
        Texto(kGeneral, "MessageRestoreConfirmationTitle", "Confirmation"), texto, Respuesta::Cancel);
    return respuesta == Respuesta::Ok || respuesta == Respuesta::Yes;
}

void TFOptions::BitBtnRestaurarClick()
{
    if (PreguntarRestaurar())
        for (int fila = 0; fila < NumeroFilasPesos; ++fila)
            LeerFormulasPorDefecto(fila, SeccionesPesos[std::size_t(fila)]);
    LeerFormulas();
    TabControlFormulasChange();
}

// ---------------------------------------------------------------------------
// Training speed

void TFOptions::BitBtnActualizarEntrClick()
{
    if (!IniPrograma)
        return;
    for (std::size_t i = 0; i < slidersEntrenamiento_.size(); ++i)
        IniPrograma->WriteInteger(kOpciones, QString::fromUtf8(TAjustes::ClavesEntreno()[i]),
                                  slidersEntrenamiento_[i]->value());
    for (std::size_t i = 0; i < editsDecrement_.size(); ++i)
        IniPrograma->WriteString(kOpciones, QString::fromUtf8(kPorcentajes[i].clave), editsDecrement_[i]->text());
    IniPrograma->UpdateFile();
}

void TFOptions::BitBtnRestaurarEntrClick()
{
    if (!PreguntarRestaurar())
        return;
    const IniFile defectos(CarpetaPrograma + Ruta::Defaults);
    const QString seccion = QStringLiteral("Entrenamiento");
    for (std::size_t i = 0; i < slidersEntrenamiento_.size(); ++i)
        slidersEntrenamiento_[i]->setValue(defectos.ReadInteger(seccion, QString::fromUtf8(TAjustes::ClavesEntreno()[i]), 1));
    for (std::size_t i = 0; i < editsDecrement_.size(); ++i)
        editsDecrement_[i]->setText(defectos.ReadString(seccion, QString::fromUtf8(kPorcentajes[i].clave), QString()));
    BitBtnActualizarEntrClick();
}

// ---------------------------------------------------------------------------
// Other handlers

void TFOptions::TrackBarChange(QSlider* sender)
{
    const std::pair<QSlider*, QLabel*> enteros[] = {
        {TrackBarCondicion, LabelCondicionValor}, {TrackBarJugadas, LabelJugadasValor},
        {TrackBarLateral, LabelLateralValor},     {TrackBarAnotacion, LabelAnotacionValor},
        {TrackBarPorteria, LabelPorteriaValor},   {TrackBarPases, LabelPasesValor},
        {TrackBarDefensa, LabelDefensaValor},     {TrackBarBalonParado, LabelBalonParadoValor},
        {TrackBarForma, LabelFormaValor},         {TrackBarExperiencia, LabelExperienciaValor},
        {TrackBarAlarma, LabelAlarma},
    };
    for (const auto& [slider, etiqueta] : enteros)
        if (slider == sender)
            etiqueta->setText(QString::number(slider->value()));
    // Training sliders show the weeks a level takes: the position / 10.
    const std::array<QLabel*, 8> semanas = {LabelStaminaValor,   LabelSetPiecesValor,  LabelDefendingValor,
                                            LabelScoringValor,   LabelCrossPassValor,  LabelPlaymakingValor,
                                            LabelGoaltendingValor, LabelPassingValor};
    for (std::size_t i = 0; i < slidersEntrenamiento_.size(); ++i)
        if (slidersEntrenamiento_[i] == sender)
            semanas[i]->setText(FormatoFijo(sender->value() / 10.0, 1));
    if (sender == TrackBarAlarma)
        TrackBarAlarmaChange();
}

void TFOptions::TrackBarAlarmaChange()
{
    LabelAlarma->setText(QString::number(TrackBarAlarma->value()));
    if (!leyendo_)
        GuardarDatos();
}

void TFOptions::ComboBoxIPChange()
{
    if (!leyendo_)
        GuardarDatos();
}

QChar TFOptions::EditDecrementWingerBackKeyPress(QLineEdit* sender, QChar tecla)
{
    return FiltrarTeclaNumero(sender ? sender->text() : QString(), tecla, 100);
}

bool TFOptions::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* edit = qobject_cast<QLineEdit*>(objeto);
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        // Keys without a character and control keys other than backspace
        // (moving, selecting, copying) are not the filter's business.
        if (edit && texto.size() == 1 && (texto[0] == QChar(8) || texto[0].unicode() >= 32)
            && EditDecrementWingerBackKeyPress(edit, texto[0]).isNull())
            return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------
// Changing the language

void TFOptions::MarcarIdiomasInstalados()
{
    // A language whose file does not ship with the program is offered
    // greyed, with a hint that it is not installed.
    auto* modelo = qobject_cast<QStandardItemModel*>(ComboBoxIdioma->model());
    if (!modelo)
        return;
    const QString noInstalado = Texto(kOptions, "HintLanguageNotInstalled", "Not installed");
    for (int i = 0; i < ComboBoxIdioma->count(); ++i) {
        QStandardItem* elemento = modelo->item(i);
        const bool instalado =
            !CarpetaPrograma.isEmpty() && QFileInfo(FicheroIdioma(CarpetaPrograma, ComboBoxIdioma->itemText(i))).isFile();
        if (elemento)
            elemento->setEnabled(instalado);
        ComboBoxIdioma->setItemData(i, instalado ? QVariant() : QVariant(noInstalado), Qt::ToolTipRole);
    }
}

void TFOptions::ComboBoxIdiomaChange()
{
    const QString elegido = ComboBoxIdioma->currentText();
    if (ComboBoxIdioma->findText(elegido, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        ShowMessage(QLatin1Char('"') + elegido + Texto(kGeneral, "MessageNoValid", "\" is not valid."));
        ComboBoxIdioma->setFocus();
        return;
    }
    if (!IniPrograma)
        return;
    const QString actual = IniPrograma->ReadString(kOpciones, QStringLiteral("Language"), QStringLiteral("English"));
    if (elegido == actual)
        return;

    // A language whose file is missing would show only the built-in English
    // texts and empty level and position names: keep the current language.
    const QString fichero = FicheroIdioma(CarpetaPrograma, elegido);
    if (!QFileInfo(fichero).isFile()) {
        ShowMessage(Texto(kOptions, "MessageLanguageFileMissing",
                          "The language file %1 is not installed; the language stays as it was.")
                        .arg(QFileInfo(fichero).fileName()));
        VolverAlIdioma(actual);
        return;
    }

    // The program ends only when nothing is lost by it: the user's edits
    // that could not be saved yet are saved first, then the settings with
    // the new language. While either cannot be written the language stays,
    // the program goes on and the page says why.
    AvisoIdioma->setVisible(false);
    QStringList sinGuardar = GuardarEdicionesPendientes();
    if (sinGuardar.isEmpty()) {
        const QString antes = IniPrograma->Texto();
        IniPrograma->WriteString(kOpciones, QStringLiteral("LanguageOld"), actual);
        IniPrograma->WriteString(kOpciones, QStringLiteral("Language"), elegido);
        IniPrograma->WriteInteger(kOpciones, QStringLiteral("Idioma"), ComboBoxIdioma->currentIndex());
        try {
            IniPrograma->UpdateFile();
        } catch (const Exception& e) {
            IniPrograma->SetTexto(antes);
            sinGuardar << TFTablas::TextoGuardadoFallido(QString(Ruta::IniPrograma), e.Message());
        }
    }
    if (!sinGuardar.isEmpty()) {
        AvisoIdioma->setText(Texto(kOptions, "MessageLanguageNotChanged",
                                   "The language was not changed, so that nothing is lost: what follows could not "
                                   "be saved. Make room on the disk (or make the folder writable), then choose the "
                                   "language again.")
                             + QLatin1Char('\n') + sinGuardar.join(QLatin1Char('\n')));
        AvisoIdioma->setVisible(true);
        VolverAlIdioma(actual);
        return;
    }
    // The notice speaks the chosen language, its button too.
    const IniFile nuevo(fichero);
    Mensajes().MostrarConBoton(nuevo.ReadString(kOptions, QStringLiteral("MessageLanguageChange"), QString()),
                               TipoMensaje::Informacion,
                               nuevo.ReadString(kGeneral, QStringLiteral("ButtonOk"), QStringLiteral("OK")));
    // The next start opens the new language file and translates the stored
    // texts from the previous one.
    TerminarProgramaAhora();
}

void TFOptions::VolverAlIdioma(const QString& idioma)
{
    const int indice = ComboBoxIdioma->findText(idioma, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ComboBoxIdioma->setCurrentIndex(indice >= 0 ? indice
                                                : IniPrograma->ReadInteger(kOpciones, QStringLiteral("Idioma"), 9));
}
