/*
 * Builds the Connection tab in code and drives the authorisation that lets the program download a
 * club's data. The constructor makes the controls, connects their handlers and runs FormCreate,
 * which loads texts, options and proxy and picks the page to show by whether an access token and a
 * club are known. Authorisation runs in a fixed order: request token, approval in the embedded
 * browser, verifier, access token, club choice, settings stored. The access token pair lives in
 * two globals and in the encrypted grid IxoStringGridProxy, whose file also holds the proxy
 * settings. The last methods read downloaded documents through one shared XmlDocument and close it
 * after use.
 */
#include "UConexion.h"

#include "chpp/AuthParametersUnit.h"
#include "MinutosPendientes.h"
#include "NavegadorWeb.h"
#include "chpp/UConectar.h"
#include "foundation/ResultadoTarsimo.h"
#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/Http.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "foundation/UDataModule1.h"
#include "platform/Proceso.h"
#include "foundation/Ajustes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QThread>

#include <algorithm>
#include <iterator>

// The constructor does not set this pointer, so it stays null until whoever makes the form assigns
// it.
TFConexion* FConexion = nullptr;

// The request token pair lives in memory between two clicks: BitBtnRequestTokenClick fills it,
// BitBtnDoneInWebClick signs the access token request with it. SalvarArchivoProxy does not write
// it, and a cancelled wait clears it.
QString TokenSolicitud;
QString TokenSolicitudSecreto;
QString Verificador;
// Pause after a failed token attempt. Both token loops try five times, so with 900 ms a service
// that keeps failing costs 4.5 seconds of pauses on top of the requests. Zero or less skips the
// pause, see Esperar.
int PausaReintentoTokenMs = 900;

namespace {

// The first four are sections of the language texts, the last two sections of the program's ini.
// kConnection and kConexion differ by more than spelling: one finds captions, the other the stored
// download options.
const QString kConnection = QStringLiteral("Connection");
const QString kGeneral = QStringLiteral("General");
const QString kMain = QStringLiteral("Main");
const QString kTeam = QStringLiteral("Team");
const QString kOpciones = QStringLiteral("Opciones");
const QString kConexion = QStringLiteral("Conexion");

// A caller that gives no fallback passes an empty one on to TextoIdioma. Most captions below carry
// an English fallback for that reason.
QString Idioma(const QString& seccion, const QString& clave, const QString& porDefecto = QString())
{
    return TextoIdioma(seccion, clave, porDefecto);
}

// A page of a page control, its tab labelled later by LeerIdioma.
QWidget* NuevaPagina(QTabWidget* paginas)
{
    // Made without a parent because addTab hands the page to the tab widget, which destroys it
    // with itself.
    auto* pagina = new QWidget;
    paginas->addTab(pagina, QString());
    return pagina;
}

// Processes the pending window messages so labels just changed are shown
// while a request blocks the thread.
void ProcesarMensajes()
{
    // Handlers can run inside this call. That is how a click on Cancel reaches esperaCancelada_
    // while BitBtnRequestTokenClick is still on the stack, so callers must look at such flags
    // again afterwards.
    QCoreApplication::processEvents();
}

// Blocks the thread, so no click or repaint is handled meanwhile. The test matters because msleep
// takes an unsigned number: -1 would turn into an enormous wait.
void Esperar(int milisegundos)
{
    if (milisegundos > 0)
        QThread::msleep(ulong(milisegundos));
}

// The controls below are placed by a layout when no place is given.
QLabel* Etiqueta(QWidget* padre, const QRect& lugar = QRect())
{
    auto* etiqueta = new QLabel(padre);
    // Labels here also show text from downloaded documents, such as club names. As plain text, a
    // name with angle brackets appears as written and is not read as markup.
    etiqueta->setTextFormat(Qt::PlainText);
    if (!lugar.isNull())
        etiqueta->setGeometry(lugar);
    return etiqueta;
}

// The name becomes the widget's object name and is not shown; LeerIdioma gives the box its
// caption.
QCheckBox* Casilla(QWidget* padre, const QString& nombre)
{
    auto* casilla = new QCheckBox(padre);
    casilla->setObjectName(nombre);
    return casilla;
}

QPlainTextEdit* Memo(QWidget* padre, const QRect& lugar = QRect())
{
    auto* memo = new QPlainTextEdit(padre);
    memo->setReadOnly(true);
    if (!lugar.isNull())
        memo->setGeometry(lugar);
    return memo;
}

// A group box whose controls stand one below the other.
QVBoxLayout* Columna(QWidget* caja)
{
    auto* columna = new QVBoxLayout(caja);
    columna->setSpacing(2);
    return columna;
}

QFrame* Panel(QWidget* padre, const QRect& lugar, bool blanco)
{
    auto* panel = new QFrame(padre);
    if (!lugar.isNull())
        panel->setGeometry(lugar);
    // Both parts are needed: the palette sets the colour, and autoFillBackground makes the frame
    // paint it. Without the fill, the browser page under PanelTaparWeb would show through.
    if (blanco) {
        panel->setAutoFillBackground(true);
        QPalette paleta = panel->palette();
        paleta.setColor(QPalette::Window, Qt::white);
        panel->setPalette(paleta);
    }
    return panel;
}

// The ini keys of the download options, in the order the settings list them.
struct CasillaIni {
    // A pointer to member lets LeerIni and GuardarDatos walk one table, so an option is read and
    // written under the same key.
    QCheckBox* TFConexion::*casilla;
    const char* clave;
};
// An option missing from this table is not restored. CheckBoxTransferencias is such a one and
// starts clear; CheckBoxDatosGenerales and CheckBoxJugadores are fixed as ticked by
// CrearPaginaConexion; CheckBoxTarsimo is handled apart in LeerIni and GuardarDatos.
constexpr CasillaIni kCasillasIni[] = {
    {&TFConexion::CheckBoxEconomia, "CheckBoxEconomia"},
    {&TFConexion::CheckBoxLiga, "CheckBoxLiga"},
    {&TFConexion::CheckBoxPartidos, "CheckBoxPartidos"},
    {&TFConexion::CheckBoxJuvenilesPartidos, "CheckBoxJuvenilesPartidos"},
    {&TFConexion::CheckBoxJuvenilesJugadores, "CheckBoxJuvenilesJugadores"},
    {&TFConexion::CheckBoxExJugadores, "CheckBoxExJugadores"},
    {&TFConexion::CheckBoxEstadio, "CheckBoxEstadio"},
    {&TFConexion::CheckBoxRivDatosGenerales, "CheckBoxRivDatosGenerales"},
    {&TFConexion::CheckBoxRivJugadores, "CheckBoxRivJugadores"},
    {&TFConexion::CheckBoxRivPartidos, "CheckBoxRivPartidos"},
    {&TFConexion::CheckBoxRivLiga, "CheckBoxRivLiga"},
    {&TFConexion::CheckBoxRivSeleccion, "CheckBoxRivSeleccion"},
};

// True is written as -1, which LeerBooleano reads back as true because it accepts whatever number
// is not zero.
QString TextoBooleano(bool valor)
{
    return valor ? QStringLiteral("-1") : QStringLiteral("0");
}

// A boolean text as the ini holds it: "0" is false, any other number true.
bool LeerBooleano(const QString& texto)
{
    // Numbers are tried first: " -1 " is trimmed, parsed and true, "0" is false. Text that is no
    // number is true when it spells "true" in either case, so "True" is true, while an empty or
    // unknown text is false.
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (ok)
        return valor != 0;
    return texto.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Creation

TFConexion::TFConexion(QWidget* parent) : QWidget(parent), IxoStringGridProxy(1, FilaProxy::Filas, 0, 0)
{
    // The grid has one column and one row per FilaProxy value. It must be marked as encrypted
    // before its first load or save. The relative file name set here is replaced with the full
    // path in CompletarProxy and SalvarArchivoProxy.
    IxoStringGridProxy.Encryption = true;
    IxoStringGridProxy.Filename = Ruta::ProxyConfig;
    // The order matters: ConectarHandlers uses the controls made here, and FormCreate fills them
    // with the handlers already in place. A handler that fires during that filling is why
    // proxyCargado_ and cargandoAjustes_ exist.
    CrearControles();
    ConectarHandlers();
    // An exception leaving a constructor would mean no form at all. Caught here, the form survives
    // with whatever FormCreate had set up before the failure, and the user sees the message.
    try {
        FormCreate();
    } catch (...) {
        MostrarError(MensajeExcepcionActual());
    }
}

TFConexion::~TFConexion()
{
    SoltarManejadores(this);
}

void TFConexion::CrearControles()
{
    PageControlConexion = new QTabWidget(this);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(PageControlConexion);
    // The order of these four calls fixes the tab indices. The constants PaginaConexion,
    // PaginaNovedades, PaginaActualizar and PaginaOAuth used with setTabText and setTabVisible
    // have to follow it.
    TabSheetConexion = NuevaPagina(PageControlConexion);
    TabSheetNovedades = NuevaPagina(PageControlConexion);
    TabSheetActualizar = NuevaPagina(PageControlConexion);
    TabSheetOAuth = NuevaPagina(PageControlConexion);
    CrearPaginaConexion();
    CrearPaginaNovedades();
    CrearPaginaActualizar();
    CrearPaginaOAuth();
}

void TFConexion::CrearPaginaConexion()
{
    // Four columns, as designed: the download button, the proxy and the
    // timetable; the progress and error logs (they take the room the window
    // gives); the download options; the program's news.
    QWidget* p = TabSheetConexion;
    auto* columnas = new QHBoxLayout(p);

    auto* izquierda = new QVBoxLayout;
    BitBtnConexion = new QPushButton(p);
    BitBtnConexion->setMinimumSize(150, 40);
    izquierda->addWidget(BitBtnConexion, 0, Qt::AlignLeft);
    Gauge1 = new QProgressBar(p);
    Gauge1->setRange(0, 100);
    izquierda->addWidget(Gauge1);
    BitBtnDetenerDescarga = new QPushButton(p);
    BitBtnDetenerDescarga->hide();
    izquierda->addWidget(BitBtnDetenerDescarga, 0, Qt::AlignLeft);
    izquierda->addSpacing(12);
    // Remembered so that ColocarProxy can bring the proxy box back here after an authorisation.
    // Four items stand before the box (button, gauge, stop button, spacing), which puts it at
    // index 4; an item added above it moves that place, and kLugarProxyConexion must move along.
    lugarProxyConexion_ = izquierda;

    GroupBoxProxy = new QGroupBox(p);
    auto* proxy = new QGridLayout(GroupBoxProxy);
    CheckBoxProxy = Casilla(GroupBoxProxy, QStringLiteral("CheckBoxProxy"));
    proxy->addWidget(CheckBoxProxy, 0, 0, 1, 2);
    // The references to pointers let the helper fill the form's own members. Row 0 of the grid
    // belongs to the check box, so the fields start at row 1.
    const auto campo = [&](int fila, QLabel*& etiqueta, QLineEdit*& edit) {
        etiqueta = Etiqueta(GroupBoxProxy);
        edit = new QLineEdit(GroupBoxProxy);
        proxy->addWidget(etiqueta, fila, 0);
        proxy->addWidget(edit, fila, 1);
    };
    campo(1, LabelProxyServer, EditProxyServer);
    campo(2, LabelProxyPort, EditProxyPort);
    campo(3, LabelProxyUserName, EditProxyUserName);
    campo(4, LabelProxyPassword, EditProxyPassword);
    EditProxyPassword->setEchoMode(QLineEdit::Password);
    proxy->setColumnStretch(1, 1);
    izquierda->addWidget(GroupBoxProxy);

    // Three columns and eight rows: row 0 takes the heading from LeerIdioma and the country from
    // CompletarHorarios, rows 1 to 7 the seven timetable entries.
    IxoStringGridHorario = new TIxoStringGridView(3, 8, 0, 1, p);
    IxoStringGridHorario->SetColWidths(0, 90);
    IxoStringGridHorario->SetColWidths(1, 50);
    IxoStringGridHorario->SetColWidths(2, 150);
    IxoStringGridHorario->Grid().Encryption = false;
    // Its three columns whole, whatever the language's column widths beside.
    IxoStringGridHorario->setMinimumWidth(IxoStringGridHorario->TamanoCompleto().width()
                                          + IxoStringGridHorario->verticalScrollBar()->sizeHint().width());
    izquierda->addWidget(IxoStringGridHorario, 1);
    columnas->addLayout(izquierda, 3);

    auto* registros = new QVBoxLayout;
    LabelConexion = Etiqueta(p);
    MemoConexion = Memo(p);
    LabelErrores = Etiqueta(p);
    MemoErrores = Memo(p);
    registros->addWidget(LabelConexion);
    registros->addWidget(MemoConexion, 3);
    registros->addWidget(LabelErrores);
    registros->addWidget(MemoErrores, 1);
    GroupBoxOAuthRevocar = new QGroupBox(p);
    auto* revocar = new QVBoxLayout(GroupBoxOAuthRevocar);
    BitBtnOAuthBorrarClaves = new QPushButton(GroupBoxOAuthRevocar);
    revocar->addWidget(BitBtnOAuthBorrarClaves, 0, Qt::AlignLeft);
    MemoOAuthRevoke = Memo(GroupBoxOAuthRevocar);
    MemoOAuthRevoke->setFixedHeight(MemoOAuthRevoke->fontMetrics().lineSpacing() * 3 + 12);
    revocar->addWidget(MemoOAuthRevoke);
    registros->addWidget(GroupBoxOAuthRevocar);
    columnas->addLayout(registros, 4);

    auto* opciones = new QVBoxLayout;
    GroupBoxMiEquipo = new QGroupBox(p);
    QVBoxLayout* miEquipo = Columna(GroupBoxMiEquipo);
    const auto casilla = [](QGroupBox* caja, QVBoxLayout* columna, const char* nombre) {
        QCheckBox* nueva = Casilla(caja, QString::fromLatin1(nombre));
        columna->addWidget(nueva);
        return nueva;
    };
    CheckBoxDatosGenerales = casilla(GroupBoxMiEquipo, miEquipo, "CheckBoxDatosGenerales");
    CheckBoxJugadores = casilla(GroupBoxMiEquipo, miEquipo, "CheckBoxJugadores");
    CheckBoxEconomia = casilla(GroupBoxMiEquipo, miEquipo, "CheckBoxEconomia");
    CheckBoxEstadio = casilla(GroupBoxMiEquipo, miEquipo, "CheckBoxEstadio");
    CheckBoxExJugadores = casilla(GroupBoxMiEquipo, miEquipo, "CheckBoxExJugadores");
    CheckBoxLiga = casilla(GroupBoxMiEquipo, miEquipo, "CheckBoxLiga");
    CheckBoxPartidos = casilla(GroupBoxMiEquipo, miEquipo, "CheckBoxPartidos");
    // These two parts belong to each download, so they are ticked and disabled and the user cannot
    // clear them. BloquearDuranteDescarga disables their group box as a whole, which leaves this
    // state untouched when it unblocks.
    CheckBoxDatosGenerales->setChecked(true);
    CheckBoxDatosGenerales->setEnabled(false);
    CheckBoxJugadores->setChecked(true);
    CheckBoxJugadores->setEnabled(false);
    opciones->addWidget(GroupBoxMiEquipo);

    GroupBoxJuveniles = new QGroupBox(p);
    QVBoxLayout* juveniles = Columna(GroupBoxJuveniles);
    CheckBoxJuvenilesJugadores = casilla(GroupBoxJuveniles, juveniles, "CheckBoxJuvenilesJugadores");
    CheckBoxJuvenilesPartidos = casilla(GroupBoxJuveniles, juveniles, "CheckBoxJuvenilesPartidos");
    opciones->addWidget(GroupBoxJuveniles);

    GroupBoxRivales = new QGroupBox(p);
    QVBoxLayout* rivales = Columna(GroupBoxRivales);
    CheckBoxRivDatosGenerales = casilla(GroupBoxRivales, rivales, "CheckBoxRivDatosGenerales");
    CheckBoxRivJugadores = casilla(GroupBoxRivales, rivales, "CheckBoxRivJugadores");
    CheckBoxRivPartidos = casilla(GroupBoxRivales, rivales, "CheckBoxRivPartidos");
    CheckBoxRivLiga = casilla(GroupBoxRivales, rivales, "CheckBoxRivLiga");
    CheckBoxRivSeleccion = casilla(GroupBoxRivales, rivales, "CheckBoxRivSeleccion");
    opciones->addWidget(GroupBoxRivales);

    CheckBoxTarsimo = Casilla(p, QStringLiteral("CheckBoxTarsimo"));
    opciones->addWidget(CheckBoxTarsimo);
    GroupBoxLargaDuracion = new QGroupBox(p);
    QVBoxLayout* largaDuracion = Columna(GroupBoxLargaDuracion);
    CheckBoxTransferencias = casilla(GroupBoxLargaDuracion, largaDuracion, "CheckBoxTransferencias");
    opciones->addWidget(GroupBoxLargaDuracion);
    opciones->addStretch(1);
    columnas->addLayout(opciones, 0);

    auto* novedades = new QVBoxLayout;
    LabelNovedadesDnv = Etiqueta(p);
    // Making the program's own browser is light: NavegadorWebEngine creates its view when first
    // shown or sent to an address. A factory installed with EstablecerFabricaNavegador may supply
    // another browser.
    WebBrowserDnvNovedades = CrearNavegadorWeb(p);
    novedades->addWidget(LabelNovedadesDnv);
    novedades->addWidget(WebBrowserDnvNovedades, 1);
    columnas->addLayout(novedades, 2);
}

void TFConexion::CrearPaginaOAuth()
{
    // The introduction and the steps at the top; below them the service's
    // page, which a white panel covers while it has nothing to approve (the
    // club choice, the end of the set-up and, before the first
    // authorisation, the proxy settings show on that panel).
    QWidget* p = TabSheetOAuth;
    auto* pagina = new QVBoxLayout(p);
    // Holds everything above the page, so the end of the set-up can hide it in one step.
    // BitBtnOAuthCerrarClick shows it again for a later authorisation.
    Panel5 = Panel(p, QRect(), false);
    pagina->addWidget(Panel5);
    auto* arriba = new QHBoxLayout(Panel5);
    arriba->setContentsMargins(0, 0, 0, 0);

    auto* introduccion = new QVBoxLayout;
    LabelOAuthTitulo = Etiqueta(Panel5);
    PonerNegrita(LabelOAuthTitulo, true);
    MemoOAuthIntro = Memo(Panel5);
    MemoOAuthIntro->setMinimumHeight(110);
    introduccion->addWidget(LabelOAuthTitulo);
    introduccion->addWidget(MemoOAuthIntro, 1);
    arriba->addLayout(introduccion, 1);

    auto* pasos = new QVBoxLayout;
    LabelInstrucciones = Etiqueta(Panel5);
    LabelOAuth1 = Etiqueta(Panel5);
    LabelOAuth1->setWordWrap(true);
    BitBtnRequestToken = new QPushButton(QStringLiteral("Token"), Panel5);
    BitBtnRequestToken->setMinimumWidth(110);
    LabelEsperando1 = Etiqueta(Panel5);
    BitBtnCancelarEspera = new QPushButton(Panel5);
    auto* token = new QHBoxLayout;
    token->addWidget(BitBtnRequestToken);
    token->addWidget(LabelEsperando1);
    token->addWidget(BitBtnCancelarEspera);
    token->addStretch(1);
    LabelOAuth3 = Etiqueta(Panel5);
    LabelOAuth3->setWordWrap(true);
    LabelOAuth4 = Etiqueta(Panel5);
    LabelOAuth4->setWordWrap(true);
    LabelVerifier = Etiqueta(Panel5);
    LabelVerifier->setText(QStringLiteral("Verifier:"));
    EditVerifier = new QLineEdit(Panel5);
    EditVerifier->setMinimumWidth(160);
    BitBtnDoneInWeb = new QPushButton(QStringLiteral("Ok verifier"), Panel5);
    LabelEsperando2 = Etiqueta(Panel5);
    auto* verificador = new QHBoxLayout;
    verificador->addWidget(LabelVerifier);
    verificador->addWidget(EditVerifier);
    verificador->addWidget(BitBtnDoneInWeb);
    verificador->addWidget(LabelEsperando2);
    verificador->addStretch(1);
    pasos->addWidget(LabelInstrucciones);
    pasos->addWidget(LabelOAuth1);
    pasos->addLayout(token);
    pasos->addWidget(LabelOAuth3);
    pasos->addWidget(LabelOAuth4);
    pasos->addLayout(verificador);
    pasos->addStretch(1);
    arriba->addLayout(pasos, 1);
    // Kept for the service's page text; never shown.
    MemoWebText = Memo(Panel5, QRect(15, 140, 100, 60));
    MemoWebText->hide();

    auto* web = new QVBoxLayout;
    // More than a display: BitBtnRequestTokenClick clears this field at its start and later takes
    // an empty text as the sign that no request token was obtained. Code that writes to it in
    // between changes that decision.
    EditOAuthAlternativa = new QLineEdit(p);
    EditOAuthAlternativa->setReadOnly(true);
    WebBrowserOAuth = CrearNavegadorWeb(p);
    web->addWidget(EditOAuthAlternativa);
    // The address line follows the page the browser shows.
    connect(WebBrowserOAuth, &TNavegadorWeb::DireccionCambiada, this, [this](const QString& direccion) {
        // BitBtnRequestTokenClick loads about:blank before the service's page. The test on http
        // and https keeps that blank address from replacing the authorisation address already in
        // the field.
        if (direccion.startsWith(QLatin1String("http://")) || direccion.startsWith(QLatin1String("https://")))
            EditOAuthAlternativa->setText(direccion);
    });
    web->addWidget(WebBrowserOAuth, 1);
    // The covering panel lies over the same place, above the page.
    auto* zonaWeb = new QGridLayout;
    zonaWeb->addLayout(web, 0, 0);
    // Both share cell (0, 0) of the grid. Among siblings the widget made later is drawn on top, so
    // the panel has to be created after the browser; hiding it uncovers the page.
    PanelTaparWeb = Panel(p, QRect(), true);
    zonaWeb->addWidget(PanelTaparWeb, 0, 0);
    pagina->addLayout(zonaWeb, 1);

    auto* tapa = new QHBoxLayout(PanelTaparWeb);
    tapa->setContentsMargins(20, 15, 20, 15);
    auto* avisos = new QVBoxLayout;
    tapa->addLayout(avisos, 1);
    // The stretch goes in first, and ColocarProxy inserts the proxy box at position 0, before it.
    // That keeps the box at the top of its column at its natural height.
    lugarProxyAutorizacion_ = new QVBoxLayout;
    lugarProxyAutorizacion_->addStretch(1);
    tapa->addLayout(lugarProxyAutorizacion_, 0);

    PanelElegirTeamID = Panel(PanelTaparWeb, QRect(), false);
    auto* elegir = new QHBoxLayout(PanelElegirTeamID);
    elegir->setContentsMargins(0, 0, 0, 0);
    RadioGroupElegirTeam = new TGrupoRadio(PanelElegirTeamID);
    RadioGroupElegirTeam->setMinimumWidth(200);
    elegir->addWidget(RadioGroupElegirTeam, 0, Qt::AlignTop);
    auto* club = new QVBoxLayout;
    LabelElegirNombre = Etiqueta(PanelElegirTeamID);
    LabelElegirPais = Etiqueta(PanelElegirTeamID);
    LabelElegirRegion = Etiqueta(PanelElegirTeamID);
    LabelElegirSerie = Etiqueta(PanelElegirTeamID);
    for (QLabel* etiqueta : {LabelElegirNombre, LabelElegirPais, LabelElegirRegion, LabelElegirSerie})
        club->addWidget(etiqueta);
    BitBtnElegirTeamID = new QPushButton(QStringLiteral("OK"), PanelElegirTeamID);
    BitBtnElegirTeamID->setMinimumWidth(100);
    club->addSpacing(10);
    club->addWidget(BitBtnElegirTeamID, 0, Qt::AlignLeft);
    club->addStretch(1);
    elegir->addLayout(club, 1);
    avisos->addWidget(PanelElegirTeamID);
    PanelElegirTeamID->hide();

    PanelConectado = Panel(PanelTaparWeb, QRect(), false);
    auto* conectado = new QVBoxLayout(PanelConectado);
    conectado->setContentsMargins(0, 0, 0, 0);
    MemoOAuthEnd = Memo(PanelConectado);
    MemoOAuthEnd->setMinimumHeight(270);
    BitBtnOAuthCerrar = new QPushButton(PanelConectado);
    BitBtnOAuthCerrar->setMinimumWidth(120);
    conectado->addWidget(MemoOAuthEnd, 1);
    conectado->addWidget(BitBtnOAuthCerrar, 0, Qt::AlignLeft);
    avisos->addWidget(PanelConectado);
    avisos->addStretch(1);
    PanelConectado->hide();

    // The page starts at its first step.
    for (QWidget* w : std::initializer_list<QWidget*>{LabelOAuth3, LabelOAuth4, LabelVerifier, EditVerifier,
                                                       BitBtnDoneInWeb, LabelEsperando1, BitBtnCancelarEspera,
                                                       LabelEsperando2})
        w->hide();
    PonerNegrita(LabelOAuth1, true);
    PonerNegrita(LabelOAuth3, true);
    PonerNegrita(LabelOAuth4, true);
}

// Blocking records just the controls that were enabled, and unblocking enables exactly those, so a
// control that was off for another reason stays off. A second blocking call finds them disabled
// already and adds nothing, which keeps one unblocking call enough.
void TFConexion::BloquearDuranteDescarga(bool bloquear)
{
    if (!bloquear) {
        // The list holds QPointers: a control destroyed during the download reads as null and is
        // skipped.
        for (const QPointer<QWidget>& control : bloqueados_)
            if (control)
                control->setEnabled(true);
        bloqueados_.clear();
        return;
    }
    const auto bloquearControl = [this](QWidget* control) {
        if (control && control->isEnabled()) {
            control->setEnabled(false);
            bloqueados_.emplace_back(control);
        }
    };
    // With the tab bar off, the user cannot leave the page by the tabs during the download.
    bloquearControl(PageControlConexion->tabBar());
    // Other pages are disabled whole. This page must stay enabled itself, because disabling a
    // parent disables its children and would take the logs and the stop button with it; its
    // controls are blocked one by one below.
    for (int i = 0; i < PageControlConexion->count(); ++i)
        if (QWidget* pagina = PageControlConexion->widget(i); pagina != TabSheetConexion)
            bloquearControl(pagina);
    // The logs stay readable and the stop stays at hand.
    const QWidget* registros[] = {LabelConexion, MemoConexion, LabelErrores, MemoErrores, BitBtnDetenerDescarga};
    // Direct children are enough, since a disabled group box disables what it contains. A
    // recursive search would also reach the viewports and scroll bars inside the logs, which are
    // not in the list of exceptions, and the user could no longer scroll them.
    for (QWidget* control : TabSheetConexion->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (std::find(std::begin(registros), std::end(registros), control) == std::end(registros))
            bloquearControl(control);
}

// The layout given must already belong to a widget: its parentWidget becomes the box's parent, and
// a null parent would turn the box into a window of its own. The final show is required because
// setParent hides a widget; it also undoes the hide of BitBtnElegirTeamIDClick.
void TFConexion::ColocarProxy(QBoxLayout* lugar, int posicion)
{
    // Out of its old place and into the new one, shown.
    GroupBoxProxy->setParent(lugar->parentWidget());
    lugar->insertWidget(posicion, GroupBoxProxy);
    GroupBoxProxy->show();
}

void TFConexion::ConectarHandlers()
{
    AlPulsarCasilla(CheckBoxProxy, [this] { CheckBoxProxyClick(); });
    for (QLineEdit* edit : {EditProxyServer, EditProxyPort, EditProxyUserName, EditProxyPassword})
        AlCambiarEdit(edit, [this] { EditProxyServerChange(); });
    // The port is the one field whose keys are filtered, in eventFilter.
    EditProxyPort->installEventFilter(this);
    AlCambiarEdit(MemoConexion, [this] { MemoConexionChange(); });
    AlCambiarEdit(MemoErrores, [this] { MemoConexionChange(); });
    AlPulsarCasilla(CheckBoxTarsimo, [this] { CheckBoxTarsimoClick(); });
    AlPulsar(BitBtnConexion, [this] { BitBtnConexionClick(); });
    AlPulsar(BitBtnDetenerDescarga, [this] { DetenerDescarga(); });
    AlPulsar(BitBtnOAuthBorrarClaves, [this] { BitBtnOAuthBorrarClavesClick(); });
    AlPulsar(BitBtnRequestToken, [this] { BitBtnRequestTokenClick(); });
    AlPulsar(BitBtnCancelarEspera, [this] { BitBtnCancelarEsperaClick(); });
    AlPulsar(BitBtnDoneInWeb, [this] { BitBtnDoneInWebClick(); });
    AlPulsar(BitBtnElegirTeamID, [this] { BitBtnElegirTeamIDClick(); });
    AlPulsar(BitBtnOAuthCerrar, [this] { BitBtnOAuthCerrarClick(); });
    RadioGroupElegirTeam->OnClick = [this] { EjecutarManejador([this] { RadioGroupElegirTeamClick(); }); };
}

bool TFConexion::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == EditProxyPort && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        // A null answer from EditProxyPortKeyPress means the key is refused. Keys that give no
        // single printable character, such as Backspace, Tab or a paste shortcut, pass unfiltered,
        // so CargarProxy still has to parse and limit the port itself.
        if (texto.size() == 1 && texto[0].isPrint() && EditProxyPortKeyPress(texto[0]).isNull())
            return true; // the key is discarded
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFConexion::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    FormShow();
}

void TFConexion::FormCreate()
{
    // Before the user can change a weekly row: the record of training
    // minutes a killed download saved is marked as such, so a row set back
    // by the user is not taken for minutes never saved.
    MarcarMinutosGuardadosAlIniciar(CarpetaPrograma);
    // The program's client takes the service's settings of the ini.
    ConfigurarClienteHttp(ClienteHttpPrograma());
    LeerIdioma();
    LeerIni();
    // CompletarProxy calls CheckBoxProxyClick, and through it GuardarProxy, before it has filled
    // the four fields. With the flag false GuardarProxy returns at once; with it true, the empty
    // fields would be written over the stored proxy settings.
    proxyCargado_ = false;
    CompletarProxy();
    proxyCargado_ = true;
    // Called explicitly because GuardarProxy, which otherwise applies the proxy after a change,
    // did nothing during the load. It has to come before the download of the club list below, or
    // that request would go out without the proxy.
    CargarProxy();
    // An id of "0" counts as no club, like an empty one. With a token and a club the Connection
    // page opens; with a token alone, the club choice; without a token, the authorisation page.
    const bool sinClub = IdEquipo.isEmpty() || IdEquipo == QLatin1String("0");
    if (!TokenAcceso.isEmpty() && !sinClub) {
        // In each branch the wanted tab is selected before the other is hidden: hiding the current
        // tab would make the tab widget choose a replacement by itself.
        SeleccionarPestana(PageControlConexion, PaginaConexion);
        PageControlConexion->setTabVisible(PaginaOAuth, false);
    } else if (!TokenAcceso.isEmpty()) {
        // Authorised, but the program ended before a club was chosen: the
        // club choice again, from the list saved then or a fresh one.
        SeleccionarPestana(PageControlConexion, PaginaOAuth);
        PageControlConexion->setTabVisible(PaginaConexion, false);
        // An empty result means that no usable club list was left on disk, so it is downloaded
        // again before the choice is shown.
        if (ClubesGuardados().isEmpty())
            DescargarFicheroXML(Peticion::TeamDetailsClubes, Archivo(Ruta::TeamDetails));
        MostrarEleccionClub();
    } else {
        // Not authorised yet: the authorisation page alone, with the proxy
        // settings, so a proxy can be set before authorising.
        SeleccionarPestana(PageControlConexion, PaginaOAuth);
        PageControlConexion->setTabVisible(PaginaConexion, false);
        ColocarProxy(lugarProxyAutorizacion_, 0);
    }
    PageControlConexion->setTabVisible(PaginaNovedades, false);
    PageControlConexion->setTabVisible(PaginaActualizar, false);
    SeleccionarPestana(PageControlNovedades, 0);
    for (int i = 0; i < PageControlNovedades->count(); ++i)
        PageControlNovedades->setTabVisible(i, false);

    // A width of 0 leaves a column no room. Column 0 is closed in both tables, and columns 3 and 5
    // in the cards table too, while the injuries table gives those two 20 pixels.
    const int lesiones[] = {0, 120, 25, 20, 25, 20};
    const int tarjetas[] = {0, 120, 25, 0, 25, 0};
    for (int c = 0; c < 6; ++c) {
        IxoStringGridLesiones->SetColWidths(c, lesiones[c]);
        IxoStringGridTarjetas->SetColWidths(c, tarjetas[c]);
    }
    CompletarHorarios();
    // Runs after LeerIni, which may have ticked these boxes from the ini. They are cleared as well
    // as hidden, since a hidden box that stays ticked would still count as a chosen option and be
    // saved by GuardarDatos.
    if (Ajustes().JuvenilesTeamID.isEmpty()) {
        CheckBoxJuvenilesJugadores->setChecked(false);
        CheckBoxJuvenilesPartidos->setChecked(false);
        GroupBoxJuveniles->hide();
    }
}

void TFConexion::FormShow()
{
    // The gauge is this run's download's: empty before it begins, then
    // where it got to (its end, or where it stopped), whatever tab the user
    // comes back from (another tab's download shows its own progress).
    if (!descargaRealizada_)
        Gauge1->setValue(0);
}

// A plain joining of two texts: no separator is added, so either CarpetaPrograma must end with one
// or the relative path begin with one.
QString TFConexion::Archivo(const QString& relativo) const
{
    return CarpetaPrograma + relativo;
}

// The document is shared, so its content lasts until the next user loads a file. Users here load,
// read and then call SetActive(false) on success and failure alike. The static fallback serves
// while DataModule1 is null and, being static, keeps the returned reference valid.
XmlDocument& TFConexion::Documento()
{
    static XmlDocument propio;
    return DataModule1 ? DataModule1->XMLDocument1 : propio;
}

// Bold marks the step the user has to do next. The font is copied from the label first, so its
// family and size stay.
void TFConexion::PonerNegrita(QLabel* etiqueta, bool negrita)
{
    QFont fuente = etiqueta->font();
    fuente.setBold(negrita);
    etiqueta->setFont(fuente);
}

// ---------------------------------------------------------------------------
// Settings

void TFConexion::LeerIni()
{
    // Keeps CheckBoxTarsimoClick from showing its notice when a box changes because of this
    // loading and not because of the user.
    cargandoAjustes_ = true;
    // Without an open ini each option reads as "0", so the boxes end up cleared.
    for (const CasillaIni& c : kCasillasIni) {
        const QString valor =
            IniPrograma ? IniPrograma->ReadString(kConexion, QLatin1String(c.clave), QStringLiteral("0")) : QStringLiteral("0");
        (this->*c.casilla)->setChecked(LeerBooleano(valor));
    }
    // Cleared whatever the ini holds: GuardarDatos writes this key, but the choice to share
    // transfers has to be made anew in each run.
    CheckBoxTarsimo->setChecked(false);
    cargandoAjustes_ = false;
}

void TFConexion::GuardarDatos()
{
    if (!IniPrograma)
        return;
    for (const CasillaIni& c : kCasillasIni)
        IniPrograma->WriteString(kConexion, QLatin1String(c.clave), TextoBooleano((this->*c.casilla)->isChecked()));
    IniPrograma->WriteString(kConexion, QStringLiteral("CheckBoxTarsimo"), TextoBooleano(CheckBoxTarsimo->isChecked()));
    // Until a club is chosen, the values are handed to IniPrograma but UpdateFile is not called
    // for them here. A failed update is dropped silently.
    if (!IdEquipo.isEmpty() && IdEquipo != QLatin1String("0")) {
        try {
            IniPrograma->UpdateFile();
        } catch (const Exception&) {
        }
    }
    GuardarProxy();
}

void TFConexion::CompletarProxy()
{
    try {
        IxoStringGridProxy.Filename = Archivo(Ruta::ProxyConfig);
        IxoStringGridProxy.LoadFromFile();
        TokenAcceso = IxoStringGridProxy.Cells(0, FilaProxy::Token);
        TokenAccesoSecreto = IxoStringGridProxy.Cells(0, FilaProxy::TokenSecreto);
        // Anything but "0" turns the proxy on. A file that cannot be loaded does not get this far,
        // so the box then keeps its initial state, off.
        CheckBoxProxy->setChecked(IxoStringGridProxy.Cells(0, FilaProxy::Usar) != QLatin1String("0"));
        // Called by hand so that the fields are enabled or greyed to match the box, even when
        // setChecked changed nothing.
        CheckBoxProxyClick();
        EditProxyServer->setText(IxoStringGridProxy.Cells(0, FilaProxy::Servidor));
        EditProxyPort->setText(IxoStringGridProxy.Cells(0, FilaProxy::Puerto));
        EditProxyUserName->setText(IxoStringGridProxy.Cells(0, FilaProxy::Usuario));
        EditProxyPassword->setText(IxoStringGridProxy.Cells(0, FilaProxy::Clave));
    } catch (...) {
        // A missing or unreadable file leaves the proxy off and no token.
    }
}

// The grid is saved whole: storing the tokens also writes the proxy rows as last set, and the
// reverse. The file holds the access token's secret and the proxy password, hence the access for
// the owner alone. Callers wrap this in a try block, because a failed save may raise.
void TFConexion::SalvarArchivoProxy()
{
    IxoStringGridProxy.Filename = Archivo(Ruta::ProxyConfig);
    GuardarArchivoSeguro(IxoStringGridProxy.Filename, IxoStringGridProxy.ContenidoArchivo(),
                         Privacidad::SoloPropietario);
}

// Runs on each edit of a proxy field, so a change is stored and applied at once, without a confirm
// button. The token rows are not touched and go back to the file as the grid has them. When the
// save raises, CargarProxy is skipped and the client keeps the proxy it had.
void TFConexion::GuardarProxy()
{
    if (!proxyCargado_)
        return;
    try {
        IxoStringGridProxy.SetCells(0, FilaProxy::Usar, CheckBoxProxy->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        IxoStringGridProxy.SetCells(0, FilaProxy::Servidor, EditProxyServer->text());
        IxoStringGridProxy.SetCells(0, FilaProxy::Puerto, EditProxyPort->text());
        IxoStringGridProxy.SetCells(0, FilaProxy::Usuario, EditProxyUserName->text());
        IxoStringGridProxy.SetCells(0, FilaProxy::Clave, EditProxyPassword->text());
        SalvarArchivoProxy();
        CargarProxy();
    } catch (...) {
        // A failed save is silent.
    }
}

// Two places need the proxy: the program's HTTP client, and Qt's application-wide proxy for the
// embedded browser. They are set together so that downloads and the authorisation page take the
// same route.
void TFConexion::CargarProxy()
{
    try {
        ClienteHttp& cliente = ClienteHttpPrograma();
        if (CheckBoxProxy->isChecked()) {
            // A port that is empty or not a number becomes 0; toInt alone decides, so no message
            // appears while the user is still typing.
            bool ok = false;
            int puerto = EditProxyPort->text().toInt(&ok);
            if (!ok)
                puerto = 0;
            // The client gets the port as parsed. For Qt it is clamped before the cast to 16 bits:
            // 70000 becomes 65535, while the bare cast would wrap it to 4464. An empty server name
            // gives Qt its default proxy back.
            cliente.SetProxy(EditProxyServer->text(), puerto, EditProxyUserName->text(), EditProxyPassword->text());
            // The embedded browser goes through the same proxy.
            if (!EditProxyServer->text().trimmed().isEmpty())
                QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, EditProxyServer->text().trimmed(),
                                                                 quint16(std::clamp(puerto, 0, 65535)),
                                                                 EditProxyUserName->text(), EditProxyPassword->text()));
            else
                QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        } else {
            // Both have to be reset: the application proxy holds for the whole process until it is
            // replaced, so the browser would otherwise go on using a proxy the user has just
            // switched off.
            cliente.SetProxy(QString(), 0, QString(), QString());
            QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        }
    } catch (...) {
    }
}

void TFConexion::CheckBoxProxyClick()
{
    const bool usar = CheckBoxProxy->isChecked();
    for (QLineEdit* edit : {EditProxyServer, EditProxyPort, EditProxyUserName, EditProxyPassword})
        edit->setEnabled(usar);
    GuardarProxy();
}

void TFConexion::EditProxyServerChange()
{
    GuardarProxy();
}

QChar TFConexion::EditProxyPortKeyPress(QChar tecla)
{
    return FiltrarTeclaNumero(EditProxyPort->text(), tecla, 2000000);
}

void TFConexion::MemoConexionChange()
{
    // repaint draws at once, whereas update would wait for the event loop. New log lines therefore
    // show even while a request blocks the thread.
    repaint();
}

void TFConexion::CompletarHorarios()
{
    try {
        TIxoStringGrid tabla(11, 1, 0, 0);
        tabla.Encryption = false;
        tabla.CargarDimensionado(Archivo(Ruta::Timetable));
        const QString pais = Ajustes().Pais;
        TIxoStringGrid& horario = IxoStringGridHorario->Grid();
        // Column 1 of the table holds the country and columns 2 to 8 its seven entries. The first
        // row with the club's country is used and the search stops; with no such row the grid
        // stays as it was.
        for (int fila = 0; fila < tabla.RowCount(); ++fila) {
            if (tabla.Cells(1, fila) != pais)
                continue;
            horario.SetCells(2, 0, pais);
            for (int i = 0; i < 7; ++i) {
                // An entry is cut at fixed positions: "06 18:30 02" gives the day code "06", the
                // time "18:30" and the category code "02". The characters at positions 2 and 8 are
                // separators and are dropped. Parts beyond the end of a short entry come out
                // empty, since mid does not fail there.
                const QString entrada = tabla.Cells(2 + i, fila);
                horario.SetCells(0, 1 + i, NombreDiaSemana(entrada.mid(0, 2)));
                horario.SetCells(1, 1 + i, entrada.mid(3, 5));
                horario.SetCells(2, 1 + i, NombreCategoria(entrada.mid(9, 2)));
            }
            break;
        }
    } catch (...) {
        // No timetable: the grid keeps what it shows.
    }
}

void TFConexion::LeerIdioma()
{
    PageControlConexion->setTabText(PaginaConexion, Idioma(kMain, QStringLiteral("TabConnection"), QStringLiteral("Connection")));
    PageControlConexion->setTabText(PaginaNovedades, Idioma(kConnection, QStringLiteral("News"), QStringLiteral("News")));
    PageControlConexion->setTabText(PaginaActualizar, Idioma(kGeneral, QStringLiteral("LabelUpdate"), QStringLiteral("Update")));
    PageControlConexion->setTabText(PaginaOAuth, Idioma(kConnection, QStringLiteral("OAuthAuthorization"),
                                                        QStringLiteral("OAuth CHPP Authorization")));
    LabelConexion->setText(Idioma(kConnection, QStringLiteral("LabelConnection")));
    LabelErrores->setText(Idioma(kConnection, QStringLiteral("LabelErrors")));
    BitBtnConexion->setText(Idioma(kConnection, QStringLiteral("LabelConnect"), QStringLiteral("Connect")));
    MostrarAvisoConexion();
    BitBtnDetenerDescarga->setText(Idioma(kConnection, QStringLiteral("LabelStopDownload"), QStringLiteral("Stop")));
    GroupBoxProxy->setTitle(Idioma(kConnection, QStringLiteral("LabelProxy"), QStringLiteral("Proxy")));
    CheckBoxProxy->setText(Idioma(kConnection, QStringLiteral("LabelUseProxy"), QStringLiteral("Use proxy")));
    LabelProxyServer->setText(Idioma(kConnection, QStringLiteral("LabelServer"), QStringLiteral("Server")) + QLatin1Char(':'));
    LabelProxyPort->setText(Idioma(kConnection, QStringLiteral("LabelPort"), QStringLiteral("Port")) + QLatin1Char(':'));
    // The fallbacks of these two labels bring their own colon, so none is appended as it is for
    // server and port.
    LabelProxyUserName->setText(Idioma(kGeneral, QStringLiteral("LabelUser"), QStringLiteral("UserName:")));
    LabelProxyPassword->setText(Idioma(kGeneral, QStringLiteral("LabelPassword"), QStringLiteral("Password:")));
    GroupBoxMiEquipo->setTitle(Idioma(kConnection, QStringLiteral("LabelMyTeam"), QStringLiteral("My Team")));
    GroupBoxJuveniles->setTitle(Idioma(kGeneral, QStringLiteral("LabelYouth"), QStringLiteral("Youth")));
    GroupBoxRivales->setTitle(Idioma(kConnection, QStringLiteral("LabelRivals"), QStringLiteral("Rivals")));
    const QString generales = Idioma(kConnection, QStringLiteral("LabelGeneralData"));
    CheckBoxDatosGenerales->setText(generales);
    CheckBoxRivDatosGenerales->setText(generales);
    const QString jugadores = Idioma(kConnection, QStringLiteral("LabelPlayers"));
    CheckBoxJugadores->setText(jugadores);
    CheckBoxJuvenilesJugadores->setText(jugadores);
    CheckBoxRivJugadores->setText(jugadores);
    CheckBoxEconomia->setText(Idioma(kConnection, QStringLiteral("LabelEconomy")));
    CheckBoxLiga->setText(Idioma(kConnection, QStringLiteral("LabelSeason"), QStringLiteral("Season")));
    const QString partidos = Idioma(kConnection, QStringLiteral("LabelMatches"));
    CheckBoxPartidos->setText(partidos);
    CheckBoxJuvenilesPartidos->setText(partidos);
    CheckBoxRivPartidos->setText(partidos);
    CheckBoxEstadio->setText(Idioma(kConnection, QStringLiteral("LabelArena")));
    CheckBoxExJugadores->setText(Idioma(kConnection, QStringLiteral("LabelExPlayers")));
    CheckBoxRivLiga->setText(Idioma(kMain, QStringLiteral("TabSerie")));
    CheckBoxRivSeleccion->setText(Idioma(kMain, QStringLiteral("TabNationalTeam")));
    CheckBoxTarsimo->setText(Idioma(kGeneral, QStringLiteral("LabelLoad"), QStringLiteral("Load")) + QStringLiteral(" - ")
                             + Idioma(kGeneral, QStringLiteral("LabelDownload"), QStringLiteral("Download")));
    GroupBoxLargaDuracion->setTitle(Idioma(kConnection, QStringLiteral("LabelLongDuration"), QStringLiteral("Long duration")));
    CheckBoxTransferencias->setText(Idioma(kMain, QStringLiteral("TabTransfers"), QStringLiteral("Transfers")));
    // Fills just the first heading cell; CompletarHorarios writes the country into the same row,
    // at column 2.
    IxoStringGridHorario->Grid().SetCells(0, 0, Idioma(kGeneral, QStringLiteral("Timetable"), QStringLiteral("Timetable")));
    LabelNovedadesDnv->setText(QStringLiteral("Dornavel - ") + Idioma(kConnection, QStringLiteral("News"), QStringLiteral("News"))
                               + QLatin1Char(':'));
    BitBtnOAuthBorrarClaves->setText(
        Idioma(kConnection, QStringLiteral("OAuthDeleteKeys"), QStringLiteral("OAuth - Revoke authorization")));
    MemoOAuthRevoke->setPlainText(Idioma(
        kConnection, QStringLiteral("OAuthInfo1"),
        QStringLiteral("Use this button if you have cancelled in Hattrick the Dornavel authorization to download data.")));

    // The authorisation page.
    LabelOAuthTitulo->setText(Idioma(kConnection, QStringLiteral("OAuth_Title"), QStringLiteral("CHPP ACCESS AUTHORIZATION")));
    // The introduction is put together from four separate language texts, so a language file may
    // lack one and still supply the rest.
    MemoOAuthIntro->setPlainText(
        Idioma(kConnection, QStringLiteral("OAuth1"),
               QStringLiteral("CHPP (\"Certified Hattrick Product Provider\") is a license that allows developers to create "
                              "programs to interact with Hattrick."))
        + QLatin1Char(' ')
        + Idioma(kConnection, QStringLiteral("OAuth2"),
                 QStringLiteral("After CHPP 2.0 you must authorize Dornavel to access your team data in Hattrick."))
        + QStringLiteral("\n\n")
        + Idioma(kConnection, QStringLiteral("OAuth3"),
                 QStringLiteral("This means that you know and accept CHPP working and Dornavel terms of use (see \"Info\" "
                                "tab)."))
        + QStringLiteral("\n\n")
        + Idioma(kConnection, QStringLiteral("OAuth4"), QStringLiteral("To start the procedure, read the instructions.")));
    LabelInstrucciones->setText(Idioma(kGeneral, QStringLiteral("LabelInstructions"), QStringLiteral("Instructions"))
                                + QLatin1Char(':'));
    LabelOAuth1->setText(Idioma(kConnection, QStringLiteral("OAuthInst1"),
                                QStringLiteral("1. Press 'Token' button to obtain the first Hattrick login.")));
    const QString cargando = Idioma(kTeam, QStringLiteral("LabelLoading"), QStringLiteral("Please, wait. Loading..."));
    LabelEsperando1->setText(cargando);
    LabelEsperando2->setText(cargando);
    BitBtnCancelarEspera->setText(Idioma(kGeneral, QStringLiteral("LabelCancel"), QStringLiteral("Cancel")));
    LabelOAuth3->setText(Idioma(kConnection, QStringLiteral("OAuthInst3"),
                                QStringLiteral("2. Now you are connected to Hattrick. Read the web page at the bottom and allow "
                                               "Dornavel to connect with Hattrick pressing the correct button in that web.")));
    LabelOAuth4->setText(Idioma(kConnection, QStringLiteral("OAuthInst4"),
                                QStringLiteral("After that, when web page shows the verifier, press 'Ok verifier' button.")));
    BitBtnOAuthCerrar->setText(Idioma(kGeneral, QStringLiteral("LabelClose"), QStringLiteral("Close")));
    MemoOAuthEnd->setPlainText(
        Idioma(kConnection, QStringLiteral("OAuthEnd1"),
               QStringLiteral("Done. You have authorized Dornavel to access your team data when you connect manually."))
        + QStringLiteral("\n\n\n")
        + Idioma(kConnection, QStringLiteral("OAuthEnd2"),
                 QStringLiteral("This authorization is valid until you revoke it in Hattrick web page \"My Hattrick - CHPP "
                                "products - Manage your CHPP products\"."))
        + QStringLiteral("\n\n")
        + Idioma(kConnection, QStringLiteral("OAuthEnd3"),
                 QStringLiteral("If you revoke this authorization, you must delete your Dornavel keys in \"Connection\"."))
        + QStringLiteral("\n\n\n")
        + Idioma(kConnection, QStringLiteral("OAuthEnd4"), QStringLiteral("Thank you for using Dornavel.")) + QLatin1Char('\n')
        + Idioma(kConnection, QStringLiteral("OAuthEnd5"), QStringLiteral("Best regards")) + QStringLiteral("\nVelmor"));

    // The news sub-pages.
    const QString equipo = Idioma(kMain, QStringLiteral("TabTeam"));
    PageControlNovedades->setTabText(0, equipo + QStringLiteral(" - ") + Idioma(kConnection, QStringLiteral("LabelPlayers")));
    PageControlNovedades->setTabText(1, equipo + QStringLiteral(" - ") + Idioma(kTeam, QStringLiteral("LabelClub")));
    PageControlNovedades->setTabText(2, Idioma(kMain, QStringLiteral("TabYouthSquad")));
    PageControlNovedades->setTabText(3, equipo + QStringLiteral(" - ") + Idioma(kMain, QStringLiteral("TabYouthAcademy")));
    LeerIdiomaNovedades();
    LeerIdiomaActualizar();
}

void TFConexion::CheckBoxTarsimoClick()
{
    if (CheckBoxTarsimo->isChecked() && !cargandoAjustes_)
        ShowMessage(Idioma(kConnection, QStringLiteral("TarsimoAdvice"),
                           QStringLiteral("Checking this option you will share your team transfers anonymously.")));
}

// ---------------------------------------------------------------------------
// Authorisation

bool TFConexion::WB_GetHTMLCode(TNavegadorWeb& navegador, QStringList& lineas)
{
    // A browser that throws is treated like one that cannot give its page: the caller sees false,
    // and lineas may then be empty.
    try {
        return navegador.TextoHtml(lineas);
    } catch (...) {
        return false;
    }
}

// The Token button is off while the wait lasts. Events keep being processed during it, in
// ProcesarMensajes and in the browser's own wait, so a second click would start another request
// inside the first.
void TFConexion::MostrarEsperaToken(bool esperando)
{
    LabelEsperando1->setVisible(esperando);
    BitBtnCancelarEspera->setVisible(esperando);
    BitBtnCancelarEspera->setEnabled(esperando);
    BitBtnRequestToken->setEnabled(!esperando);
}

void TFConexion::BitBtnCancelarEsperaClick()
{
    // isHidden tells whether the button itself was hidden, whatever its parents do. A call that
    // comes after the wait has ended is ignored and does not leave the flag set.
    if (BitBtnCancelarEspera->isHidden())
        return;
    // The flag is set before Detener, since Detener makes the browser's wait return and
    // BitBtnRequestTokenClick then reads the flag. A blocking request or pause is not cut short:
    // there the flag counts at the next check.
    esperaCancelada_ = true;
    BitBtnCancelarEspera->setEnabled(false);
    WebBrowserOAuth->Detener();
}

void TFConexion::BitBtnRequestTokenClick()
{
    try {
        PonerNegrita(LabelOAuth1, false);
        // Reset before the Cancel button appears, so an earlier cancellation does not end this
        // attempt and a new click is not lost.
        esperaCancelada_ = false;
        MostrarEsperaToken(true);
        ProcesarMensajes();
        EditOAuthAlternativa->clear();
        QString errores;
        // Up to five attempts. The loop is left by break once an address was obtained, even when
        // the browser then failed to load it; the page's text is checked after the loop.
        for (int intento = 0; intento < 5 && !esperaCancelada_; ++intento) {
            TAuthParameters solicitud(QStringLiteral("request_token"), URLRequestToken(), ConsumerKey(), QString(),
                                      QString(), {});
            // There is no token yet at this stage, so the signature is made with the consumer
            // secret and an empty token secret.
            solicitud.Firmar(QStringLiteral("GET"), ConsumerSecret(), QString());
            const QString respuesta = DecodificarURL(PeticionGET(ClienteHttpPrograma(), solicitud.ObtenerURL()));
            if (!LeerTokenSolicitud(respuesta, TokenSolicitud, TokenSolicitudSecreto)) {
                Esperar(PausaReintentoTokenMs);
                errores += QStringLiteral("/\r") + respuesta;
                // A Cancel pressed meanwhile counts before the next attempt.
                ProcesarMensajes();
                continue;
            }
            // A token with a plus sign is not used. The attempt counts as failed, without the
            // pause, and the next one asks for a new token. The address field stays empty, which
            // later marks the failure.
            if (TokenSolicitud.contains(QLatin1Char('+'))) {
                errores += QStringLiteral("/\r+ character");
                continue;
            }
            // The page's address carries the request token, never its secret.
            const QString direccion = DireccionAutorizacion(TokenSolicitud);
            EditOAuthAlternativa->setText(direccion);
            try {
                // The blank page goes first so that the text read afterwards cannot be that of an
                // earlier attempt. Navegar processes events while it waits, so Cancel may arrive
                // between the two loads; hence the test before the second.
                WebBrowserOAuth->Navegar(QStringLiteral("about:blank"));
                if (!esperaCancelada_)
                    WebBrowserOAuth->Navegar(direccion);
            } catch (...) {
            }
            break;
        }
        QStringList lineas;
        // Reading the page can wait with a running event loop too, so Cancel may be pressed during
        // this call. That is why the flag is tested before it and again right after it.
        if (!esperaCancelada_ && !EditOAuthAlternativa->text().isEmpty())
            WB_GetHTMLCode(*WebBrowserOAuth, lineas);
        if (esperaCancelada_) {
            // Given up by the user: the request token is dropped and the page
            // is back at its first step, nothing stored.
            TokenSolicitud.clear();
            TokenSolicitudSecreto.clear();
            EditOAuthAlternativa->clear();
            PanelTaparWeb->show();
            PonerNegrita(LabelOAuth1, true);
            MostrarEsperaToken(false);
            ShowMessage(Idioma(kConnection, QStringLiteral("MessageAuthorizationWaitCancelled"),
                               QStringLiteral("The wait for Hattrick's authorization page was cancelled. Nothing was "
                                              "stored: press 'Token' to start again.")));
            return;
        }
        if (!EditOAuthAlternativa->text().isEmpty()) {
            MemoWebText->setPlainText(lineas.join(QLatin1Char('\n')));
            // This wording in the page is the proof that the service's approval page was loaded,
            // and the verifier step opens only then. An unreadable page leaves lineas empty and so
            // ends in the error branch. If the service changed the wording, this test would have
            // to change with it.
            if (MemoWebText->toPlainText().contains(QLatin1String("CHPP Authorize"))) {
                PonerNegrita(LabelOAuth1, false);
                // With the Token button gone, the user can go on only with the verifier;
                // VolverAlPrimerPaso brings the button back.
                BitBtnRequestToken->hide();
                for (QWidget* w : std::initializer_list<QWidget*>{LabelOAuth3, LabelOAuth4, LabelVerifier, EditVerifier,
                                                                   BitBtnDoneInWeb})
                    w->show();
                PanelTaparWeb->hide();
            } else {
                ShowMessage(QStringLiteral("Error. Token obtained but wrong. Try again."));
                PanelTaparWeb->show();
                PonerNegrita(LabelOAuth1, true);
            }
        } else {
            PanelTaparWeb->hide();
            ShowMessage(QStringLiteral("Error. No token connection. Try again.\r") + errores);
            PanelTaparWeb->show();
            PonerNegrita(LabelOAuth1, true);
        }
        MostrarEsperaToken(false);
    } catch (...) {
        // Whatever failed, the page returns to its first step and the waiting controls are
        // switched off; otherwise the Token button would stay disabled.
        ShowMessage(QStringLiteral("Error. ") + MensajeExcepcionActual());
        PonerNegrita(LabelOAuth1, true);
        MostrarEsperaToken(false);
        PanelTaparWeb->show();
    }
}

void TFConexion::BitBtnDoneInWebClick()
{
    LabelEsperando2->show();
    PonerNegrita(LabelOAuth3, false);
    PonerNegrita(LabelOAuth4, false);
    ProcesarMensajes();
    if (EditVerifier->text().isEmpty()) {
        LabelEsperando2->hide();
        ShowMessage(QStringLiteral("Error. Verifier not found. Please, read the instructions and try again"));
        return;
    }
    // Trimmed because a code copied from a web page easily brings spaces along, and the verifier
    // is part of the signed request.
    Verificador = EditVerifier->text().trimmed();
    PanelTaparWeb->show();
    try {
        for (int intento = 0; intento < 5; ++intento) {
            TAuthParameters acceso(QStringLiteral("access_token"), URLAccessToken(), ConsumerKey(), TokenSolicitud,
                                   Verificador, {});
            // This request is signed with the request token's secret, so it needs the pair that
            // BitBtnRequestTokenClick left in memory. The access token globals change only when
            // LeerTokenAcceso accepts the answer.
            acceso.Firmar(QStringLiteral("GET"), ConsumerSecret(), TokenSolicitudSecreto);
            const QString respuesta = DecodificarURL(PeticionGET(ClienteHttpPrograma(), acceso.ObtenerURL()));
            QString token, secreto;
            if (LeerTokenAcceso(respuesta, token, secreto)) {
                TokenAcceso = token;
                TokenAccesoSecreto = secreto;
                break;
            }
            Esperar(PausaReintentoTokenMs);
        }
    } catch (...) {
    }

    // The token is tried on a real request before it is stored. An empty answer means the request
    // failed, and one beginning with "oauth_problem=" is an OAuth refusal; other answers count as
    // success.
    bool exito = false;
    try {
        TAuthParameters prueba(QStringLiteral("access_resources"), URLRecursos(), ConsumerKey(), TokenAcceso, QString(),
                               {Peticion::TeamDetails});
        prueba.Firmar(QStringLiteral("GET"), ConsumerSecret(), TokenAccesoSecreto);
        const QString respuesta = PeticionGET(ClienteHttpPrograma(), prueba.ObtenerURL());
        exito = !respuesta.isEmpty() && !respuesta.startsWith(QLatin1String("oauth_problem="));
    } catch (...) {
    }
    LabelEsperando2->hide();
    if (!exito)
        return;

    try {
        // Stored before the club is chosen: if the program ends now, the next start finds a token
        // without a club and FormCreate opens the club choice again.
        IxoStringGridProxy.SetCells(0, FilaProxy::Token, TokenAcceso);
        IxoStringGridProxy.SetCells(0, FilaProxy::TokenSecreto, TokenAccesoSecreto);
        SalvarArchivoProxy();
    } catch (...) {
    }
    // The list of clubs goes into the file that BitBtnElegirTeamIDClick later overwrites with the
    // chosen club's details. The two documents differ: the list has a Teams node with several
    // clubs, the details a single Team node.
    DescargarFicheroXML(Peticion::TeamDetailsClubes, Archivo(Ruta::TeamDetails));
    MostrarEleccionClub();
}

// Gives an empty list when the file cannot be read or names no clubs; FormCreate takes that as the
// signal to download it. A local document is used, so the shared one from Documento is left alone.
QStringList TFConexion::ClubesGuardados() const
{
    QStringList clubes;
    try {
        XmlDocument documento;
        documento.LoadFromFile(Archivo(Ruta::TeamDetails));
        const XmlNode equipos = documento.DocumentElement().Child(QStringLiteral("Teams"));
        for (int i = 0; i < equipos.ChildCount(); ++i)
            clubes << equipos.Child(i).Child(QStringLiteral("TeamID")).Text();
    } catch (...) {
    }
    return clubes;
}

void TFConexion::MostrarEleccionClub()
{
    const QStringList clubes = ClubesGuardados();
    RadioGroupElegirTeam->SetItems(clubes);
    if (!clubes.isEmpty())
        RadioGroupElegirTeam->SetItemIndex(0);
    // The choice panel lies inside PanelTaparWeb, so both must be shown for it to appear.
    PanelElegirTeamID->show();
    PanelTaparWeb->show();
}

void TFConexion::RadioGroupElegirTeamClick()
{
    // The placeholders come first so that the previous club's details do not stay beside the new
    // id when the file cannot be read or lacks that club.
    for (QLabel* etiqueta : {LabelElegirNombre, LabelElegirPais, LabelElegirRegion, LabelElegirSerie})
        etiqueta->setText(QStringLiteral("----"));
    try {
        const QString elegido = RadioGroupElegirTeam->TextoElegido();
        XmlDocument documento;
        documento.LoadFromFile(Archivo(Ruta::TeamDetails));
        const XmlNode equipos = documento.DocumentElement().Child(QStringLiteral("Teams"));
        for (int i = 0; i < equipos.ChildCount(); ++i) {
            const XmlNode equipo = equipos.Child(i);
            if (equipo.Child(QStringLiteral("TeamID")).Text() != elegido)
                continue;
            LabelElegirNombre->setText(equipo.Child(QStringLiteral("TeamName")).Text());
            LabelElegirPais->setText(equipo.Child(QStringLiteral("League")).Child(QStringLiteral("LeagueName")).Text());
            LabelElegirRegion->setText(equipo.Child(QStringLiteral("Region")).Child(QStringLiteral("RegionName")).Text());
            LabelElegirSerie->setText(
                equipo.Child(QStringLiteral("LeagueLevelUnit")).Child(QStringLiteral("LeagueLevelUnitName")).Text());
            break;
        }
    } catch (...) {
    }
}

void TFConexion::BitBtnElegirTeamIDClick()
{
    const QString elegido = RadioGroupElegirTeam->TextoElegido();
    // Hidden while the set-up runs. The error exits below show it again, which leaves the choice
    // open for another try.
    PanelElegirTeamID->hide();

    // The club's details and the world's leagues must both arrive: a set-up
    // from older or missing documents would store another club's identity.
    QStringList fallos;
    // The id is appended to a request, so it must consist of digits before it is used there. An
    // empty choice is refused here as well.
    if (!EsIdNumerico(elegido)) {
        fallos << QStringLiteral("Error. Invalid team id.");
    } else {
        // Both downloads are attempted even when the first fails, so one message can report both
        // failures.
        for (const auto& [peticion, archivo] :
             {std::pair{Peticion::TeamDetailsEquipo + elegido, Archivo(Ruta::TeamDetails)},
              std::pair{Peticion::WorldDetails, Archivo(Ruta::WorldDetailsLeagues)}}) {
            const QString resultado = DescargarFicheroXML(peticion, archivo);
            // DescargarFicheroXML reports success as "OK" and a failure as its text. An empty text
            // would give the user nothing to read, so a message is made from the file's name.
            if (resultado != QLatin1String("OK"))
                fallos << (resultado.isEmpty()
                               ? QStringLiteral("Error downloading ") + NombreEnCarpetaPrograma(archivo) + QLatin1Char('.')
                               : resultado);
        }
    }
    if (!fallos.isEmpty()) {
        ShowMessage(QStringLiteral("Error. The club's documents could not be downloaded. Try again.\r")
                    + fallos.join(QLatin1Char('\r')));
        PanelElegirTeamID->show();
        return;
    }
    // Everything is read and checked first; the Options form and the ini
    // change only when every step succeeded, so a failed set-up leaves the
    // previous identity whole and the choice open.
    struct Identidad {
        QString usuario, usuarioId, equipo, equipoId, estadio, juveniles, juvenilesId, pais, moneda;
        bool conFecha = false;
        QString fecha, temporada, semana;
        double factor = 0;
    } nueva;
    // An empty text means that nothing has failed so far. Each later step runs only under that
    // condition, so the first failure skips the rest and is the one shown.
    QString fallo;
    try {
        XmlDocument detalles;
        detalles.LoadFromFile(Archivo(Ruta::TeamDetails));
        const XmlNode raiz = detalles.DocumentElement();
        const XmlNode usuario = raiz.Child(QStringLiteral("User"));
        const XmlNode equipo = raiz.Child(QStringLiteral("Team"));
        nueva.usuario = usuario.Child(QStringLiteral("Loginname")).Text();
        nueva.usuarioId = usuario.Child(QStringLiteral("UserID")).Text();
        nueva.equipo = equipo.Child(QStringLiteral("TeamName")).Text();
        nueva.equipoId = equipo.Child(QStringLiteral("TeamID")).Text();
        nueva.estadio = equipo.Child(QStringLiteral("Arena")).Child(QStringLiteral("ArenaID")).Text();
        nueva.juveniles = equipo.Child(QStringLiteral("YouthTeamName")).Text();
        nueva.juvenilesId = equipo.Child(QStringLiteral("YouthTeamID")).Text();
        // A club without a youth team is stored as "0", which also passes the digit check below.
        if (nueva.juvenilesId.isEmpty())
            nueva.juvenilesId = QStringLiteral("0");
        nueva.pais = equipo.Child(QStringLiteral("League")).Child(QStringLiteral("LeagueName")).Text();
        if (nueva.equipoId != elegido)
            fallo = QStringLiteral("The club's details name another club.");
        else if (!EsIdNumerico(nueva.estadio) || !EsIdNumerico(nueva.juvenilesId))
            fallo = QStringLiteral("The club's details hold an arena or youth team id that is not a number.");

        // A document without an activation date leaves conFecha false, and the stored start date,
        // season and week are then kept as they are.
        if (fallo.isEmpty() && usuario.HasChild(QStringLiteral("ActivationDate"))) {
            nueva.conFecha = true;
            // The first ten characters are the date: "YYYY-MM-DD hh:mm:ss" keeps "YYYY-MM-DD".
            nueva.fecha = usuario.Child(QStringLiteral("ActivationDate")).Text().left(10);
            const QString temporadaSemana = TemporadaSemanaHattrick(nueva.pais, nueva.fecha);
            // The text is split at its first hyphen: "85-7" gives season "85" and week "7".
            const qsizetype guion = temporadaSemana.indexOf(QLatin1Char('-'));
            nueva.temporada = temporadaSemana.left(guion);
            nueva.semana = temporadaSemana.mid(guion + 1);
        }

        if (fallo.isEmpty()) {
            XmlDocument mundo;
            mundo.LoadFromFile(Archivo(Ruta::WorldDetailsLeagues));
            const XmlNode ligas = mundo.DocumentElement().Child(QStringLiteral("LeagueList"));
            bool encontrada = false;
            for (int i = 0; i < ligas.ChildCount() && !encontrada; ++i) {
                const XmlNode liga = ligas.Child(i);
                if (liga.Child(QStringLiteral("LeagueName")).Text() != nueva.pais)
                    continue;
                encontrada = true;
                const XmlNode pais = liga.Child(QStringLiteral("Country"));
                nueva.moneda = pais.Child(QStringLiteral("CurrencyName")).Text();
                // The rate has to come out above zero. The check below is written as a negated
                // comparison, so a value that is not a number fails it too, as comparisons with
                // NaN are false.
                nueva.factor = DecimalDeTexto(ComprobarDecimal(pais.Child(QStringLiteral("CurrencyRate")).Text()), 0);
            }
            if (!encontrada)
                fallo = QStringLiteral("The club's country is not in the world's league list.");
            else if (!(nueva.factor > 0))
                fallo = QStringLiteral("The currency rate of the club's country is not a positive number.");
        }
    } catch (...) {
        fallo = MensajeExcepcionActual();
        // An exception may carry no text. Without this replacement fallo would stay empty, and the
        // failed reading would pass for a success.
        if (fallo.isEmpty())
            fallo = QStringLiteral("The club's documents could not be read.");
    }
    if (fallo.isEmpty() && IniPrograma) {
        // From here on the identity is replaced: the globals and Ajustes first, then the same
        // values in the ini. Everything that can be refused for its content has been checked
        // above.
        IdEquipo = elegido;
        IdEstadio = nueva.estadio;
        FactorMoneda = nueva.factor;
        Ajustes().Usuario = nueva.usuario;
        Ajustes().UsuarioID = nueva.usuarioId;
        Ajustes().Team = nueva.equipo;
        Ajustes().TeamID = nueva.equipoId;
        Ajustes().JuvenilesTeam = nueva.juveniles;
        Ajustes().JuvenilesTeamID = nueva.juvenilesId;
        Ajustes().Pais = nueva.pais;
        Ajustes().Moneda = nueva.moneda;
        if (nueva.conFecha) {
            Ajustes().InicioFecha = nueva.fecha;
            Ajustes().InicioTemporada = nueva.temporada;
            Ajustes().InicioSemana = nueva.semana;
        }
        IniPrograma->WriteFloat(kOpciones, QStringLiteral("FactorMoneda"), FactorMoneda);
        const TAjustes& ajustes = Ajustes();
        const std::pair<const char*, QString> claves[] = {
            {"Usuario", ajustes.Usuario},
            {"UsuarioID", ajustes.UsuarioID},
            {"Team", ajustes.Team},
            {"TeamID", ajustes.TeamID},
            {"YouthTeam", ajustes.JuvenilesTeam},
            {"YouthTeamID", ajustes.JuvenilesTeamID},
            {"Pais", ajustes.Pais},
            {"Moneda", ajustes.Moneda},
            {"LabelInicioFecha", ajustes.InicioFecha},
            {"LabelInicioTemporada", ajustes.InicioTemporada},
            {"LabelInicioSemana", ajustes.InicioSemana},
        };
        for (const auto& [clave, texto] : claves)
            IniPrograma->WriteString(kOpciones, QLatin1String(clave), texto);
        // Called once, after all the fields are assigned, so that nobody it tells sees a mix of
        // the old and the new club.
        Ajustes().AvisarCambio();
        IniPrograma->WriteString(kOpciones, QStringLiteral("ArenaID"), IdEstadio);
        try {
            IniPrograma->UpdateFile();
        } catch (const Exception& e) {
            fallo = e.Message();
        }
    } else if (fallo.isEmpty()) {
        fallo = QStringLiteral("The program's settings are not open.");
    }
    if (!fallo.isEmpty()) {
        ShowMessage(QStringLiteral("Error. The club could not be set up. Try again.\r") + fallo);
        PanelElegirTeamID->show();
        return;
    }

    const QString club = Ajustes().TeamID;
    if (!club.isEmpty() && club != QLatin1String("0")) {
        CrearCarpetasEquipo(club);
        // The closing panel takes the place of the instructions. Panel5 and the proxy box are
        // brought back by BitBtnOAuthCerrarClick, unless the program ends there.
        PanelConectado->show();
        GroupBoxProxy->hide();
        Panel5->hide();
    } else {
        ShowMessage(QStringLiteral("Error. Access denied. Please, read the instructions and start the procedure again"));
    }
    VolverAlPrimerPaso();
}

// Undoes the visible changes of BitBtnRequestTokenClick and BitBtnDoneInWebClick, so that the page
// is ready if the user deletes the keys and authorises again in the same run.
void TFConexion::VolverAlPrimerPaso()
{
    PonerNegrita(LabelOAuth1, true);
    PonerNegrita(LabelOAuth3, true);
    PonerNegrita(LabelOAuth4, true);
    LabelOAuth3->hide();
    LabelOAuth4->hide();
    BitBtnRequestToken->show();
    BitBtnDoneInWeb->hide();
    LabelVerifier->hide();
    EditVerifier->hide();
    // A verifier belongs to the request token it was issued for, so an old one must not be offered
    // for the next.
    EditVerifier->clear();
    EditOAuthAlternativa->clear();
}

void TFConexion::BitBtnOAuthCerrarClick()
{
    // On the first run the program ends here, so the pages need no restoring: the next start finds
    // token and club and opens the Connection page by itself.
    if (EsPrimeraEjecucion) {
        Mensajes().Mostrar(Idioma(kConnection, QStringLiteral("MessageFirstExecutionEnd1"),
                                        QStringLiteral("Dornavel will close now to update team data."))
                               + QStringLiteral("\r\r")
                               + Idioma(kConnection, QStringLiteral("MessageFirstExecutionEnd2"),
                                        QStringLiteral("After running Dornavel again, download data in \"Connection\" section.")),
                           TipoMensaje::Informacion);
        TerminarProgramaAhora();
        return;
    }
    Panel5->show();
    PanelConectado->hide();
    // The box is taken back whether or not it was moved: an authorisation after deleted keys
    // leaves it on the Connection page, and ColocarProxy then just shows it in the same place
    // again.
    ColocarProxy(lugarProxyConexion_, kLugarProxyConexion);
    // The Connection tab is made visible before it is selected, and the authorisation tab is
    // hidden last, when it is no longer current.
    PageControlConexion->setTabVisible(PaginaConexion, true);
    SeleccionarPestana(PageControlConexion, PaginaConexion);
    PageControlConexion->setTabVisible(PaginaOAuth, false);
}

void TFConexion::BitBtnOAuthBorrarClavesClick()
{
    try {
        const QString texto =
            Idioma(kGeneral, QStringLiteral("MessageDeleteConfirmationTitle"), QStringLiteral("Confirmation"))
            + QStringLiteral("\r\r")
            + Idioma(kGeneral, QStringLiteral("MessageDeleteConfirmationOAuthKeys"),
                     QStringLiteral("This will delete your CHPP Authorization keys for Dornavel."))
            + QLatin1Char('\r') + Idioma(kGeneral, QStringLiteral("MessageDeleteConfirmationText2"), QStringLiteral("Sure?"));
        const Respuesta respuesta = Mensajes().Preguntar(texto, Respuesta::Cancel);
        // Closing the question or answering anything but Ok or Yes keeps the keys.
        if (respuesta != Respuesta::Ok && respuesta != Respuesta::Yes)
            return;
        // The keys exist twice. Clearing the globals stops this run from signing with them;
        // clearing the grid's rows and saving stops CompletarProxy from loading them at the next
        // start. The proxy rows in the same file are kept.
        TokenAcceso.clear();
        TokenAccesoSecreto.clear();
        IxoStringGridProxy.SetCells(0, FilaProxy::Token, QString());
        IxoStringGridProxy.SetCells(0, FilaProxy::TokenSecreto, QString());
        SalvarArchivoProxy();
        PageControlConexion->setTabVisible(PaginaOAuth, true);
        SeleccionarPestana(PageControlConexion, PaginaOAuth);
        PageControlConexion->setTabVisible(PaginaConexion, false);
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------
// Club, youth team and companion steps

bool TFConexion::LeerIdClubDescargado(QString& id)
{
    XmlDocument& documento = Documento();
    bool leido = true;
    try {
        // archivoClub_, when set, names the club document to read in place of the usual one.
        documento.LoadFromFile(archivoClub_.isEmpty() ? Archivo(Ruta::Club) : archivoClub_);
        id = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("TeamID")).Text();
    } catch (...) {
        leido = false;
    }
    // Stands after the catch so that the shared document is closed on both paths. True means that
    // the file was read; the id may still be empty, which is why ComprobarConexion tests both.
    documento.SetActive(false);
    return leido;
}

// Fails only when a readable document names a different club from the one in the settings. A file
// that cannot be read passes here; ComprobarConexion is the check that refuses it.
bool TFConexion::ComprobarEquipo()
{
    QString id;
    if (!LeerIdClubDescargado(id))
        return true;
    return id == Ajustes().TeamID;
}

// The stricter partner of ComprobarEquipo: it needs a readable document with a club id in it,
// whichever club that is.
bool TFConexion::ComprobarConexion()
{
    QString id;
    return LeerIdClubDescargado(id) && !id.isEmpty();
}

void TFConexion::BajarDetallesEquipo()
{
    XmlDocument& documento = Documento();
    try {
        documento.LoadFromFile(Archivo(Ruta::TeamDetails));
        const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
        const QString nombre = equipo.Child(QStringLiteral("TeamName")).Text();
        // The ids name folders and requests later: digits only. A youth
        // team id that is not one reads as no youth team; an arena id that is
        // not one leaves the known arena.
        const QString youthId = equipo.Child(QStringLiteral("YouthTeamID")).Text();
        const QString juveniles = EsIdNumerico(youthId) ? youthId : QString();
        const QString estadio = equipo.Child(QStringLiteral("Arena")).Child(QStringLiteral("ArenaID")).Text();
        if (EsIdNumerico(estadio))
            IdEstadio = estadio;
        Ajustes().Team = nombre;
        Ajustes().JuvenilesTeamID = juveniles;
        Ajustes().AvisarCambio();
        // IdEstadio is written and not the id just read, so the known arena is kept in the ini
        // when the document's was refused. An exception from the update is swallowed together with
        // those of the reading.
        if (IniPrograma) {
            IniPrograma->WriteString(kOpciones, QStringLiteral("Team"), nombre);
            IniPrograma->WriteString(kOpciones, QStringLiteral("YouthTeamID"), juveniles);
            IniPrograma->WriteString(kOpciones, QStringLiteral("ArenaID"), IdEstadio);
            IniPrograma->UpdateFile();
        }
    } catch (...) {
    }
    documento.SetActive(false);
}

void TFConexion::ComprobarEquipoJuveniles(QString& idJuveniles)
{
    // Cleared first, so each failure below reaches the caller as an empty id.
    idJuveniles.clear();
    XmlDocument& documento = Documento();
    try {
        // The youth team is found through the match list: asked for the club's youth matches, the
        // service answers with a document whose Team node names the youth team. Without a numeric
        // club id no request is made, and the file already on disk is read.
        if (EsIdNumerico(IdEquipo))
            DescargarFicheroXML(Peticion::Matches + IdEquipo + Peticion::EsJuvenil, Archivo(Ruta::MisPartidos));
        documento.LoadFromFile(Archivo(Ruta::MisPartidos));
        const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
        const QString id = equipo.Child(QStringLiteral("TeamID")).Text();
        // The id names the youth team's folder later: digits only.
        idJuveniles = EsIdNumerico(id) ? id : QString();
        Ajustes().JuvenilesTeam = equipo.Child(QStringLiteral("TeamName")).Text();
        Ajustes().AvisarCambio();
    } catch (...) {
    }
    documento.SetActive(false);
}

void TFConexion::ActualizarEquipoJuveniles()
{
    // A known youth team is left alone; empty and "0" both mean that none is known, and only then
    // is the service asked.
    const QString actual = Ajustes().JuvenilesTeamID;
    if (!actual.isEmpty() && actual != QLatin1String("0"))
        return;
    QString id;
    ComprobarEquipoJuveniles(id);
    Ajustes().JuvenilesTeamID = id;
    Ajustes().AvisarCambio();
    if (id.isEmpty())
        return;
    // No try block stands around this update, so a failed write goes up to the caller and the
    // group below stays as it was.
    if (IniPrograma) {
        IniPrograma->WriteString(kOpciones, QStringLiteral("YouthTeamID"), id);
        IniPrograma->WriteString(kOpciones, QStringLiteral("YouthTeam"), Ajustes().JuvenilesTeam);
        IniPrograma->UpdateFile();
    }
    // Undoes the hiding done by FormCreate. The youth boxes were cleared there, so the user still
    // has to tick them.
    GroupBoxJuveniles->show();
}

void TFConexion::TarsimoConexion()
{
    try {
        MemoConexion->appendPlainText(Idioma(kConnection, QStringLiteral("MessageDownloading")) + QLatin1Char(' ')
                                      + Idioma(kConnection, QStringLiteral("MessageTarsimo"),
                                               QStringLiteral("Tarsimo update. Long procedure. Do not close the program...")));
        const QString programa = Archivo(Ruta::ProgramaTarsimo);
        // The window answers while Tarsimo works, and a stop ends Tarsimo
        // within seconds: its upload is one transaction, so the statistics
        // database keeps all of it or none.
        if (QFile::exists(programa))
            ExecAndWait(programa, QStringList(), EsperaTarsimoMs, [this] { return detenerDescarga_; });
        // After a stop the result is not read: a program ended halfway may not have written its
        // message, and the ini could still hold that of an earlier run.
        if (detenerDescarga_)
            return;
        // The result comes back through this ini and not through the return value of ExecAndWait,
        // which is not looked at. The stored text is translated by TraducirResultadoTarsimo before
        // it goes to the log.
        const IniFile ini(Archivo(Ruta::IniTarsimo));
        MemoConexion->appendPlainText(
            TraducirResultadoTarsimo(ini.ReadString(kOpciones, QStringLiteral("MensajeConexion"), QString())));
    } catch (...) {
    }
}
