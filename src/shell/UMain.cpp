#include "UMain.h"

#include "chpp/UConectar.h"
#include "foundation/Ajustes.h"
#include "foundation/UDataModule1.h"
#include "UInfo.h"
#include "UMainInstalacion.h"
#include "UOptions.h"
#include "SemanasPendientes.h"
#include "foundation/TablasSemana.h"
#include "foundation/UTablas.h"
#include "foundation/UTraduccion.h"
#include "club/Estadio.h"
#include "club/UEconomia.h"
#include "club/UEstadio.h"
#include "club/UHerramientas.h"
#include "club/UTransferencias.h"
#include "connection/UConexion.h"
#include "foundation/UGlobal.h"
#include "history/UEntrenamiento.h"
#include "history/UExperiencia.h"
#include "league/ULiga.h"
#include "matches/UPartidos.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/Proceso.h"
#include "platform/SafeSave.h"
#include "gui/Controles.h"
#include "squad/UEquipo.h"
#include "squad/USeleccion.h"
#include "youth/UAcademia.h"
#include "youth/UCanteranos.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QSessionManager>
#include <QLabel>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>
#include <type_traits>

TFMain* FMain = nullptr;

const std::array<TDatosPestana, 15> TablaPestanas = {{
    {TPestana::Conexion, "TabConnection", "Connection", false},
    {TPestana::Equipo, "TabTeam", "Team", false},
    {TPestana::Partidos, "TabMatches", "Matches", false},
    {TPestana::Serie, "TabSerie", "Serie", false},
    {TPestana::Canteranos, "TabYouthSquad", "Youth squad", true},
    {TPestana::Academia, "TabYouthAcademy", "Youth", true},
    {TPestana::Entrenamiento, "TabTraining", "Training", true},
    {TPestana::Experiencia, "TabExperience", "Experience", true},
    {TPestana::Economia, "TabEconomy", "Economy", true},
    {TPestana::Estadio, "TabArena", "Arena", true},
    {TPestana::Seleccion, "TabNationalTeam", "National team", true},
    {TPestana::Transferencias, "TabTransfers", "Transfers", true},
    {TPestana::Herramientas, "TabTools", "Tools", true},
    {TPestana::Opciones, "TabOptions", "Options", false},
    {TPestana::Info, "TabInfo", "Info", false},
}};

namespace {

const QString kOpciones = QStringLiteral("Opciones");

const TDatosPestana& Datos(TPestana pestana)
{
    return TablaPestanas[size_t(pestana)];
}

QString Caption(TPestana pestana)
{
    const TDatosPestana& datos = Datos(pestana);
    return TextoIdioma(QStringLiteral("Main"), QString::fromLatin1(datos.Clave), QString::fromLatin1(datos.PorDefecto));
}

// The page below the tab strip. The form it shows fills it, whatever the
// form's own size, as a form aligned to the whole client area does.
class PaginaPestanas final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent* evento) override
    {
        QWidget::resizeEvent(evento);
        for (QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            hijo->setGeometry(rect());
    }
};

bool SinEquipo()
{
    return IdEquipo.isEmpty() || IdEquipo == QLatin1String("0");
}

// Hands the reference of an on-demand tab's form (FCanteranos, ...) to the
// function; false for a long-lived tab.
template <class TFuncion>
bool ConReferencia(TPestana pestana, TFuncion&& funcion)
{
    switch (pestana) {
    case TPestana::Canteranos:
        funcion(FCanteranos);
        return true;
    case TPestana::Academia:
        funcion(FAcademia);
        return true;
    case TPestana::Entrenamiento:
        funcion(FEntrenamiento);
        return true;
    case TPestana::Experiencia:
        funcion(FExperiencia);
        return true;
    case TPestana::Economia:
        funcion(FEconomia);
        return true;
    case TPestana::Estadio:
        funcion(FEstadio);
        return true;
    case TPestana::Seleccion:
        funcion(FSeleccion);
        return true;
    case TPestana::Transferencias:
        funcion(FTransferencias);
        return true;
    case TPestana::Herramientas:
        funcion(FHerramientas);
        return true;
    default:
        return false;
    }
}

// Builds an on-demand form in the tab's page and keeps it in its reference.
QWidget* CrearFormulario(TPestana pestana, QWidget* pagina)
{
    QWidget* formulario = nullptr;
    ConReferencia(pestana, [&](auto*& referencia) {
        using TForm = std::remove_pointer_t<std::remove_reference_t<decltype(referencia)>>;
        referencia = new TForm(pagina);
        formulario = referencia;
    });
    return formulario;
}

void OlvidarFormulario(TPestana pestana)
{
    ConReferencia(pestana, [](auto*& referencia) { referencia = nullptr; });
}

template <class TForm>
void Destruir(TForm*& referencia)
{
    TForm* formulario = referencia;
    referencia = nullptr;
    delete formulario;
}

} // namespace

TFMain::TFMain(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Dornavel"));
    CrearControles();
    FormCreate();
}

TFMain::~TFMain()
{
    DestruirBajoDemanda();
    delete infoInicial_.data();
    // The long-lived forms belong to the program, not to the window that
    // shows them: they leave the page before it goes.
    for (const TDatosPestana& datos : TablaPestanas) {
        QWidget* formulario = datos.BajoDemanda ? nullptr : FormularioLargo(datos.Pestana);
        if (formulario && formulario->parentWidget() == AreaPestanas) {
            formulario->hide();
            formulario->setParent(nullptr);
        }
    }
    SoltarManejadores(this);
    if (FMain == this)
        FMain = nullptr;
}

void TFMain::CrearControles()
{
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // The client area follows the window; below the design's size, which
    // every form fits, the scroll bars take over.
    ScrollBox->setWidgetResizable(true);
    disposicion->addWidget(ScrollBox);

    auto* cliente = new QWidget;
    cliente->setMinimumSize(AnchoCliente, AltoCliente);
    auto* columna = new QVBoxLayout(cliente);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    TabControl1 = new QTabBar(cliente);
    TabControl1->setExpanding(false);
    TabControl1->setDrawBase(true);
    TabControl1->setUsesScrollButtons(true);
    // Compact tabs, so the fifteen captions fit the client area's width.
    TabControl1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 3px; }"));
    columna->addWidget(TabControl1);
    // The start-up notice, under the strip: it stays until dismissed, over
    // every tab.
    AvisoArranque = new QFrame(cliente);
    AvisoArranque->setObjectName(QStringLiteral("AvisoArranque"));
    AvisoArranque->setStyleSheet(QStringLiteral("#AvisoArranque { background: #fff3cd; border: 1px solid #d9a400; }"));
    auto* filaAviso = new QHBoxLayout(AvisoArranque);
    filaAviso->setContentsMargins(6, 3, 6, 3);
    LabelAvisoArranque = new QLabel(AvisoArranque);
    LabelAvisoArranque->setTextFormat(Qt::PlainText);
    LabelAvisoArranque->setWordWrap(true);
    LabelAvisoArranque->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelAvisoArranque->setStyleSheet(QStringLiteral("color: #5c3c00; background: transparent;"));
    // A long list scrolls within a few lines, so the tab pages keep their room.
    auto* desplazable = new QScrollArea(AvisoArranque);
    desplazable->setObjectName(QStringLiteral("ScrollAvisoArranque"));
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidgetResizable(true);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazable->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    desplazable->setWidget(LabelAvisoArranque);
    desplazable->setMaximumHeight(LabelAvisoArranque->fontMetrics().lineSpacing() * 6 + 4);
    filaAviso->addWidget(desplazable, 1);
    auto* cerrarAviso = new QPushButton(AvisoArranque);
    cerrarAviso->setObjectName(QStringLiteral("BotonAvisoArranque"));
    filaAviso->addWidget(cerrarAviso, 0, Qt::AlignTop);
    connect(cerrarAviso, &QPushButton::clicked, AvisoArranque, &QWidget::hide);
    AvisoArranque->hide();
    columna->addWidget(AvisoArranque);
    AreaPestanas = new PaginaPestanas(cliente);
    AreaPestanas->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    columna->addWidget(AreaPestanas, 1);
    // The download's status line takes its room from the tab pages, inside
    // the client area: showing it never brings up the window's scroll bars.
    LabelEstado = new QLabel(cliente);
    LabelEstado->setTextFormat(Qt::PlainText);
    LabelEstado->setContentsMargins(6, 2, 6, 2);
    LabelEstado->setFrameShape(QFrame::StyledPanel);
    LabelEstado->hide();
    columna->addWidget(LabelEstado);
    ScrollBox->setWidget(cliente);

    connect(TabControl1, &QTabBar::currentChanged, this, &TFMain::PestanaCambiada);
}

void TFMain::MostrarDescargaEnCurso(bool enCurso)
{
    LabelEstado->setText(enCurso ? TextoIdioma(QStringLiteral("Main"), QStringLiteral("StatusDownloadRunning"),
                                               QStringLiteral("Download running: the other tabs open again when "
                                                              "it ends."))
                                 : QString());
    LabelEstado->setVisible(enCurso);
}

void TFMain::MostrarAvisoArranque(const QStringList& lineas)
{
    if (lineas.isEmpty())
        return;
    LabelAvisoArranque->setText(TextoIdioma(QStringLiteral("Main"), QStringLiteral("MessageStartupProblems"),
                                            QStringLiteral("Dornavel met these problems while starting; the files "
                                                           "named are left as they are on disk:"))
                                + QLatin1Char('\n') + lineas.join(QLatin1Char('\n')));
    if (auto* boton = AvisoArranque->findChild<QPushButton*>(QStringLiteral("BotonAvisoArranque")))
        boton->setText(TextoIdioma(QStringLiteral("General"), QStringLiteral("ButtonOk"), QStringLiteral("OK")));
    AvisoArranque->show();
}

void TFMain::FormCreate()
{
    // 1. The language of this run and of the previous one. After a change
    // of language they differ for exactly one run, so the tabs translate
    // their stored texts; the file then records the current one as previous.
    QString carpeta = CarpetaPrograma;
    if (carpeta.isEmpty())
        carpeta = QCoreApplication::applicationDirPath();
    carpeta = QDir::fromNativeSeparators(carpeta);
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    const QString rutaIni = carpeta + Ruta::IniPrograma;
    try {
        IniTemporal = std::make_unique<IniFile>(rutaIni, IniFile::Modo::Directo);
        IniTemporal->SetPrivado(true);
        const QString idioma = IniTemporal->ReadString(kOpciones, QStringLiteral("Language"), QStringLiteral("English"));
        const QString anterior =
            IniTemporal->ReadString(kOpciones, QStringLiteral("LanguageOld"), QStringLiteral("English"));
        RutaIdioma = FicheroIdioma(carpeta, idioma);
        RutaIdiomaAnterior = FicheroIdioma(carpeta, anterior);
        if (RutaIdioma != RutaIdiomaAnterior)
            IniTemporal->WriteString(kOpciones, QStringLiteral("LanguageOld"), idioma);
    } catch (const Exception&) {
        // An ini that cannot be written leaves the previous language as it was.
    }
    IniTemporal.reset();

    // 2. and 3. The language file and the program folder.
    IniIdioma = std::make_unique<IniFile>(RutaIdioma);
    CarpetaPrograma = carpeta;

    // What saves interrupted by a kill or a crash left beside their files
    // goes before anything reads, backs up or copies the folder.
    BorrarTemporalesHuerfanos(carpeta);
    BorrarTemporalesHuerfanos(carpeta + Ruta::Data, true);

    // 4. A new installation or upgrade left its default ini.
    if (HayInstalacionNueva(carpeta))
        EjecutarInstalacion(carpeta);

    // 5. Missing data files and folders; then the weekly tables of an older
    // version's layout (copied in from an older folder or backup) take this
    // version's, before any form reads them.
    ComprobarFicheros();
    ComprobarDirectorios();
    ActualizarTablasSemanaAntiguas();

    // 6. to 8. The program ini in memory, the club's identity, the font, the
    // country and the currency factor. The previous language's path stays
    // as step 1 found it for the rest of this run.
    const QString rutaAnterior = RutaIdiomaAnterior;
    AbrirConfiguracion(carpeta);
    RutaIdiomaAnterior = rutaAnterior;
    // The tables whose words follow a change of language remember the
    // language they were written in until their tab translates them.
    AnotarIdiomaAnterior({QStringLiteral("data/Players.dat"), RutaEquipo::Purchases, RutaEquipo::Sales,
                          RutaEquipo::ChangesForm, RutaEquipo::ChangesExperience,
                          RutaEquipo::ChangesSkill, RutaEquipo::MatchOrders, RutaEntrenamiento::TrainingWeek,
                          RutaEntrenamiento::TrainingCoach, RutaCanteranos::YouthSquad, RutaTransferencias::Tabla,
                          RutaEstadio::Oficiales, RutaEstadio::Otros});
    AsignarFuente(this, FuentePrograma);

    // 9. and 10. The tab captions and the window.
    LeerIdioma();
    AjustarPantalla();

    // 11. First run: Connection and Info only.
    if (SinEquipo())
        PrimeraEjecucion();

    // 12. The Info tab selected, with an Info form of its own embedded.
    try {
        SeleccionarPestana(TabControl1->count() - 1);
        auto* info = new TFInfo();
        infoInicial_ = info;
        AsignarFuente(info, FuentePrograma);
        FormVisible(info);
        FormularioActual = info;
    } catch (...) {
        // The window starts without a page; choosing a tab shows one.
    }
}

void TFMain::AjustarPantalla()
{
    move(0, 0);
    // Every caption of the tab strip shows at the default size: the window is
    // as wide as the design's client area or the whole strip, whichever is
    // wider (longer captions, such as the Spanish ones, widen it).
    QSize tamano(std::max(AnchoCliente, TabControl1->sizeHint().width()), AltoCliente);
    if (const QScreen* pantalla = screen()) {
        const QSize disponible = pantalla->availableGeometry().size();
        tamano = tamano.boundedTo(disponible);
    }
    resize(tamano);
}

void TFMain::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (mostrado_)
        return;
    mostrado_ = true;
    // On a screen smaller than the client area the scroll bars start at the
    // far end of their range, as the window was designed.
    ScrollBox->horizontalScrollBar()->setSingleStep(10);
    ScrollBox->verticalScrollBar()->setSingleStep(10);
    ScrollBox->horizontalScrollBar()->setValue(ScrollBox->horizontalScrollBar()->maximum());
    ScrollBox->verticalScrollBar()->setValue(ScrollBox->verticalScrollBar()->maximum());
}

void TFMain::AgregarPestana(TPestana pestana)
{
    const int indice = TabControl1->addTab(Caption(pestana));
    TabControl1->setTabData(indice, int(pestana));
    // A hidden tab bar does not tell the layout that it grew.
    TabControl1->setFixedHeight(TabControl1->sizeHint().height());
}

void TFMain::LeerIdioma()
{
    const QSignalBlocker bloqueo(TabControl1);
    while (TabControl1->count() > 0)
        TabControl1->removeTab(0);
    for (const TDatosPestana& datos : TablaPestanas)
        AgregarPestana(datos.Pestana);
    pestanaActual_ = TabControl1->currentIndex();
}

void TFMain::PrimeraEjecucion()
{
    try {
        EsPrimeraEjecucion = true;
        const QString idioma = IdiomaSistema();
        const QString ruta = FicheroIdioma(CarpetaPrograma, idioma);
        if (QFileInfo::exists(ruta)) {
            IniIdioma = std::make_unique<IniFile>(ruta);
            IniPrograma->WriteString(kOpciones, QStringLiteral("Language"), idioma);
            IniPrograma->WriteString(kOpciones, QStringLiteral("LanguageOld"), idioma);
            IniPrograma->UpdateFile();
        }
    } catch (...) {
        // The first run goes on in the language it has.
    }
    const QSignalBlocker bloqueo(TabControl1);
    while (TabControl1->count() > 0)
        TabControl1->removeTab(0);
    AgregarPestana(TPestana::Conexion);
    AgregarPestana(TPestana::Info);
    pestanaActual_ = TabControl1->currentIndex();
}

void TFMain::ComprobarFicheros()
{
    try {
        // The copies need their folder: a data folder that went missing
        // would otherwise leave the program without any table for a run.
        QDir().mkpath(CarpetaPrograma + Ruta::Data);
        for (const QLatin1StringView nombre : Ruta::ArchivosDatos)
            ComprobarInstalacionFichero(QString(nombre));
    } catch (...) {
        MostrarError(QStringLiteral("Error. Files creation"));
    }
}

void TFMain::ComprobarInstalacionFichero(const QString& nombre)
{
    // Only a missing file is copied: a user's table is never replaced. A
    // weekly table deleted by the user starts its history again.
    InstalarArchivoDatos(nombre);
}

void TFMain::ComprobarDirectorios()
{
    try {
        for (const QLatin1StringView carpeta : {Ruta::Export, Ruta::XmlNationalTeam, Ruta::XmlPlayers, Ruta::XmlSeries})
            ComprobarInstalacionDirectorio(QString(carpeta));
    } catch (...) {
        MostrarError(QStringLiteral("Error. Folders creation"));
    }
}

void TFMain::ComprobarInstalacionDirectorio(const QString& carpeta)
{
    const QString ruta = CarpetaPrograma + carpeta;
    if (!QFileInfo(ruta).isDir() && !QDir().mkpath(ruta))
        throw EInOutError(ruta);
}

TPestana TFMain::Pestana(int indice) const
{
    if (indice < 0 || indice >= TabControl1->count())
        return TPestana::Info;
    bool ok = false;
    const int valor = TabControl1->tabData(indice).toInt(&ok);
    if (!ok || valor < 0 || valor >= int(TablaPestanas.size()))
        return TPestana::Info;
    return TPestana(valor);
}

int TFMain::IndicePestana(TPestana pestana) const
{
    for (int i = 0; i < TabControl1->count(); ++i)
        if (Pestana(i) == pestana)
            return i;
    return -1;
}

void TFMain::SeleccionarPestana(int indice)
{
    ::SeleccionarPestana(TabControl1, indice);
    pestanaActual_ = TabControl1->currentIndex();
}

void TFMain::PestanaCambiada(int indice)
{
    TabControl1Changing();
    pestanaActual_ = indice;
    TabControl1Change();
}

QWidget* TFMain::FormularioLargo(TPestana pestana) const
{
    switch (pestana) {
    case TPestana::Conexion:
        return FConexion;
    case TPestana::Equipo:
        return FEquipo;
    case TPestana::Partidos:
        return FPartidos;
    case TPestana::Serie:
        return FLiga;
    case TPestana::Opciones:
        return FOptions;
    default:
        return FInfo;
    }
}

void TFMain::FormVisible(QWidget* formulario)
{
    if (!formulario)
        return;
    if (formulario->parentWidget() != AreaPestanas)
        formulario->setParent(AreaPestanas);
    formulario->setGeometry(AreaPestanas->rect());
    formulario->show();
}

void TFMain::TabControl1Change()
{
    try {
        formularioCreado_ = false;
        if (FormularioActual)
            FormularioActual->hide();
        const TPestana pestana = Pestana(pestanaActual_);
        if (Datos(pestana).BajoDemanda) {
            CrearBajoDemanda(pestana);
            formularioCreado_ = true;
        } else if (QWidget* formulario = FormularioLargo(pestana)) {
            FormularioActual = formulario;
            AsignarFuente(formulario, FuentePrograma);
            FormVisible(formulario);
            // The Matches tab shows the match its list highlights.
            if (formulario == FPartidos)
                FPartidos->MostrarPartidoResaltado();
        }
    } catch (...) {
        // A form that fails to show leaves the page empty; the next tab
        // change shows another.
    }
}

void TFMain::TabControl1Changing()
{
    try {
        if (bajoDemanda_ && pestanaDemanda_ == Pestana(pestanaActual_))
            DestruirBajoDemanda();
    } catch (...) {
        // Leaving a tab is never refused.
    }
}

void TFMain::CrearBajoDemanda(TPestana pestana)
{
    // Whatever happened before, one on-demand form at most.
    DestruirBajoDemanda();
    QWidget* formulario = CrearFormulario(pestana, AreaPestanas);
    if (!formulario)
        return;
    bajoDemanda_ = formulario;
    pestanaDemanda_ = pestana;
    AsignarFuente(formulario, FuentePrograma);
    FormVisible(formulario);
}

void TFMain::DestruirBajoDemanda()
{
    QWidget* formulario = bajoDemanda_;
    if (!formulario)
        return;
    bajoDemanda_ = nullptr;
    OlvidarFormulario(pestanaDemanda_);
    // Destroyed without closing: nothing is saved on leaving a tab.
    delete formulario;
}

QStringList TFMain::GuardarAlCerrar()
{
    // The user's edits that could not be saved are tried once more, then
    // the settings when a team is configured.
    QStringList sinGuardar = GuardarEdicionesPendientes();
    if (!SinEquipo() && IniPrograma) {
        try {
            IniPrograma->UpdateFile();
        } catch (const Exception& e) {
            sinGuardar << TFTablas::TextoGuardadoFallido(QString(Ruta::IniPrograma), e.Message());
        }
    }
    AnotarCambiosNoGuardados(sinGuardar);
    return sinGuardar;
}

namespace {

QString NotaCambiosNoGuardados()
{
    return CarpetaPrograma + Ruta::CambiosNoGuardados;
}

} // namespace

void AnotarCambiosNoGuardados(const QStringList& sinGuardar)
{
    // What this close could not save is told by the next start too, also
    // when no one read this close's message (the display had gone, the
    // system ended the program). Where the disk is still full the note may
    // not be written either: the close's message is then all there is. A
    // later close of the same run that saved everything takes it back.
    if (sinGuardar.isEmpty()) {
        QFile::remove(NotaCambiosNoGuardados());
        return;
    }
    try {
        GuardarArchivoSeguro(NotaCambiosNoGuardados(), sinGuardar.join(QLatin1Char('\n')).toUtf8() + '\n');
    } catch (...) {
    }
}

QStringList TomarCambiosNoGuardados()
{
    const QString nota = NotaCambiosNoGuardados();
    if (!QFileInfo(nota).isFile())
        return {};
    QStringList lineas;
    try {
        lineas = QString::fromUtf8(LeerArchivo(nota)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    } catch (...) {
        return {};
    }
    QFile::remove(nota);
    for (QString& linea : lineas)
        linea = linea.trimmed();
    lineas.removeAll(QString());
    if (lineas.isEmpty())
        return {};
    lineas.prepend(TextoIdioma(QStringLiteral("Main"), QStringLiteral("MessageLastSessionUnsaved"),
                               QStringLiteral("The last time Dornavel closed, these changes could not be saved and "
                                              "were lost:")));
    return lineas;
}

void ReintentarGuardadosPendientes()
{
    // Only an edit of the user's; not while a download or an update runs
    // (their forms write the tables), nor once the window has closed.
    if (!FEquipo || !FEquipo->EdicionesSinGuardar() || !FMain || FMain->Cerrado() || !FMain->TabControl1
        || !FMain->TabControl1->isEnabled() || (FConexion && FConexion->DescargaActiva()))
        return;
    GuardarEdicionesPendientes();
}

QString TextoCierreSinGuardar(const QStringList& sinGuardar)
{
    return TextoIdioma(QStringLiteral("Main"), QStringLiteral("MessageClosingUnsaved"),
                       QStringLiteral("Dornavel closes without what follows, which could not be saved:"))
           + QLatin1Char('\n') + sinGuardar.join(QLatin1Char('\n'));
}

void TFMain::FormClose()
{
    if (cerrado_)
        return;
    cerrado_ = true;
    TabControl1Changing();
    // What still cannot be written is told once, and the program closes
    // all the same.
    const QStringList sinGuardar = GuardarAlCerrar();
    if (!sinGuardar.isEmpty())
        MostrarError(TextoCierreSinGuardar(sinGuardar));
    IniPrograma.reset();
    IniIdioma.reset();
    // The Info form of the start goes now; the long-lived forms are
    // destroyed with the program.
    QWidget* info = infoInicial_;
    infoInicial_ = nullptr;
    delete info;
}

void TFMain::closeEvent(QCloseEvent* evento)
{
    // A running download is asked about first. When the user goes on, the
    // download stops within seconds (what earlier steps saved stays; the players
    // snapshot of an unfinished download goes) and the window closes once
    // it has ended.
    if (FConexion && FConexion->DescargaActiva()) {
        evento->ignore();
        if (cierrePendiente_)
            return;
        const QString pregunta = TextoIdioma(QStringLiteral("Main"), QStringLiteral("MessageCloseDuringDownload"),
                                             QStringLiteral("A download is running. Stop it and close Dornavel?"));
        if (Mensajes().Preguntar(pregunta, Respuesta::No) != Respuesta::Yes)
            return;
        cierrePendiente_ = true;
        FConexion->DetenerDescarga();
        connect(FConexion, &TFConexion::DescargaEnCurso, this, [this](bool enCurso) {
            if (!enCurso)
                QTimer::singleShot(0, this, [this] { close(); });
        });
        return;
    }
    EjecutarManejador([this] { FormClose(); });
    evento->accept();
}

// ---------------------------------------------------------------------------

namespace {

// The message service while the start-up forms are made: what would be a
// box is kept for the window's start-up notice (a modal box before the
// window shows would hold the start and lose a close order sent
// meanwhile); questions go to the service installed before.
class MensajesArranque final : public ServicioMensajes {
public:
    MensajesArranque() : anterior_(Mensajes()) { InstalarServicioMensajes(this); }
    ~MensajesArranque() override { InstalarServicioMensajes(&anterior_); }
    MensajesArranque(const MensajesArranque&) = delete;
    MensajesArranque& operator=(const MensajesArranque&) = delete;

    void Mostrar(const QString& texto, TipoMensaje) override
    {
        // One line per line of text, each told once; a CR as the design's
        // line break.
        QString limpio = texto;
        limpio.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& linea : limpio.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!lineas.contains(linea))
                lineas << linea;
    }
    Respuesta Preguntar(const QString& texto, Respuesta porDefecto) override
    {
        return anterior_.Preguntar(texto, porDefecto);
    }
    Respuesta PreguntarConTitulo(const QString& titulo, const QString& texto, Respuesta porDefecto) override
    {
        return anterior_.PreguntarConTitulo(titulo, texto, porDefecto);
    }

    QStringList lineas;

private:
    ServicioMensajes& anterior_;
};

} // namespace

void CrearFormulariosInicio(const QString& carpetaPrograma)
{
    std::optional<MensajesArranque> mensajes(std::in_place);
    CarpetaPrograma = QDir::fromNativeSeparators(carpetaPrograma);
    if (!CarpetaPrograma.isEmpty() && !CarpetaPrograma.endsWith(QLatin1Char('/')))
        CarpetaPrograma += QLatin1Char('/');
    FMain = new TFMain();
    // A request that blocks the window shows the busy cursor.
    EstablecerIndicadorEspera([](bool enEspera) {
        if (enEspera)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QGuiApplication::restoreOverrideCursor();
    });
    DataModule1 = new TDataModule1();
    FOptions = new TFOptions();
    FConexion = new TFConexion();
    // While a download runs no other tab may be entered: their forms could
    // edit or save the tables the download is writing.
    QObject::connect(FConexion, &TFConexion::DescargaEnCurso, FMain, [](bool enCurso) {
        if (FMain && FMain->TabControl1)
            FMain->TabControl1->setEnabled(!enCurso);
        if (FMain)
            FMain->MostrarDescargaEnCurso(enCurso);
    });
    // The tabs that show weekly figures say which weeks wait.
    SeguirSemanasPendientes(FConexion);
    // The update's install step closes the program as the window's close
    // does: what could not be saved is told, then the program ends.
    QObject::connect(FConexion, &TFConexion::CierreProgramaPedido, FMain, [] {
        if (!FMain)
            return;
        FMain->close();
        if (FMain->Cerrado())
            TerminarProgramaAhora();
    });
    FInfo = new TFInfo();
    FEquipo = new TFEquipo();
    FPartidos = new TFPartidos();
    FLiga = new TFLiga();
    FTablas = new TFTablas();
    // With a club configured the main window's caption names it.
    if (!IdEquipo.isEmpty() && IdEquipo != QLatin1String("0"))
        FMain->setWindowTitle(FMain->windowTitle() + QStringLiteral("  -  ") + Ajustes().Team);
    // What the last session's close could not save.
    const QStringList lineas = mensajes->lineas + TomarCambiosNoGuardados();
    mensajes.reset();
    FMain->MostrarAvisoArranque(lineas);
    // An edit of the user's that waits for room on the disk is saved soon
    // after room is made, not only at the next change or the close: a
    // display that goes away ends the program without its close.
    auto* reintento = new QTimer(FMain);
    reintento->setObjectName(QStringLiteral("ReintentoGuardados"));
    reintento->setInterval(kIntervaloReintentoGuardados);
    QObject::connect(reintento, &QTimer::timeout, FMain, [] { ReintentarGuardadosPendientes(); });
    reintento->start();
}

namespace {

// Set once the system asked the program to end (a signal, the desktop
// session's end).
bool g_finSistema = false;

// While it lives no one answers a box: messages go to standard error.
class SinUsuario final {
public:
    SinUsuario() : anterior_(Mensajes()) { InstalarServicioMensajes(nullptr); }
    ~SinUsuario() { InstalarServicioMensajes(&anterior_); }
    SinUsuario(const SinUsuario&) = delete;
    SinUsuario& operator=(const SinUsuario&) = delete;

private:
    ServicioMensajes& anterior_;
};

} // namespace

void PedirFinSistema()
{
    g_finSistema = true;
    // A download stops within seconds, as when the user closes during it;
    // every event loop is left (a box open takes its default answer), and
    // main runs the close once the handlers under way have returned.
    if (FConexion && FConexion->DescargaActiva())
        FConexion->DetenerDescarga();
    QCoreApplication::exit(0);
}

bool FinSistemaPedido()
{
    return g_finSistema;
}

void CerrarAlFinSistema()
{
    if (!g_finSistema || !FMain || FMain->Cerrado())
        return;
    // No one answers a box now: what the close tells goes to standard
    // error.
    const SinUsuario sinUsuario;
    FMain->close();
}

void GuardarAlFinSesion(QSessionManager& sesion)
{
    if (!FMain || FMain->Cerrado())
        return;
    const QStringList sinGuardar = FMain->GuardarAlCerrar();
    if (sinGuardar.isEmpty())
        return;
    // Told in a box when the session lets the program ask the user, else
    // on standard error.
    if (sesion.allowsErrorInteraction()) {
        MostrarError(TextoCierreSinGuardar(sinGuardar));
        sesion.release();
        return;
    }
    const SinUsuario sinUsuario;
    MostrarError(TextoCierreSinGuardar(sinGuardar));
}

QStringList GuardarEdicionesPendientes()
{
    return FEquipo ? FEquipo->GuardarPendientes() : QStringList();
}

void DestruirFormulariosInicio()
{
    Destruir(FTablas);
    Destruir(FLiga);
    Destruir(FPartidos);
    Destruir(FEquipo);
    Destruir(FInfo);
    Destruir(FConexion);
    Destruir(FOptions);
    Destruir(DataModule1);
    Destruir(FMain);
}

void MostrarVentanaPrincipal()
{
    if (!FMain)
        return;
    FMain->show();
    FMain->setWindowState(FMain->windowState() & ~Qt::WindowMinimized);
    FMain->raise();
    FMain->activateWindow();
}

QByteArray AtenderOrden(const QByteArray& orden)
{
    if (!FMain)
        return QByteArray();
    if (orden == "pestanas") {
        QStringList partes{QString::number(FMain->TabControl1->currentIndex())};
        for (int i = 0; i < FMain->TabControl1->count(); ++i)
            partes << FMain->TabControl1->tabText(i);
        return partes.join(QLatin1Char('\t')).toUtf8();
    }
    if (orden == "cerrar") {
        // After the answer has gone out. A window not shown yet closes all
        // the same, and the program ends: it is not shown afterwards.
        QTimer::singleShot(0, FMain, [] {
            if (!FMain)
                return;
            const bool mostrada = FMain->isVisible();
            FMain->close();
            if (!mostrada && FMain->Cerrado())
                QCoreApplication::quit();
        });
        return "ok";
    }
    if (orden.startsWith(OrdenPosicionEquipo)) {
        // On the Team tab, chosen as the user chooses it.
        const int equipo = FMain->IndicePestana(TPestana::Equipo);
        if (equipo < 0 || !FEquipo || !FMain->TabControl1->isEnabled())
            return QByteArray("no");
        FMain->TabControl1->setCurrentIndex(equipo);
        return FEquipo->OrdenRemota(orden).value_or(QByteArray());
    }
    if (FConexion)
        if (const std::optional<QByteArray> respuesta = FConexion->OrdenRemota(orden))
            return *respuesta;
    return QByteArray();
}
