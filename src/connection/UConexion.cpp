#include "UConexion.h"

#include "AuthParametersUnit.h"
#include "NavegadorWeb.h"
#include "UConectar.h"
#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/Http.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "shell/UDataModule1.h"
#include "shell/UOptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>

TFConexion* FConexion = nullptr;

QString TokenSolicitud;
QString TokenSolicitudSecreto;
QString Verificador;
int PausaReintentoTokenMs = 900;

namespace {

const QString kConnection = QStringLiteral("Connection");
const QString kGeneral = QStringLiteral("General");
const QString kMain = QStringLiteral("Main");
const QString kTeam = QStringLiteral("Team");
const QString kOpciones = QStringLiteral("Opciones");
const QString kConexion = QStringLiteral("Conexion");

QString Idioma(const QString& seccion, const QString& clave, const QString& porDefecto = QString())
{
    return TextoIdioma(seccion, clave, porDefecto);
}

// A page of a page control, its tab labelled later by LeerIdioma.
QWidget* NuevaPagina(QTabWidget* paginas)
{
    auto* pagina = new QWidget;
    paginas->addTab(pagina, QString());
    return pagina;
}

// Processes the pending window messages so labels just changed are shown
// while a request blocks the thread.
void ProcesarMensajes()
{
    QCoreApplication::processEvents();
}

void Esperar(int milisegundos)
{
    if (milisegundos > 0)
        QThread::msleep(ulong(milisegundos));
}

QLabel* Etiqueta(QWidget* padre, const QRect& lugar)
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setGeometry(lugar);
    return etiqueta;
}

QCheckBox* Casilla(QWidget* padre, const QString& nombre, int x, int y)
{
    auto* casilla = new QCheckBox(padre);
    casilla->setObjectName(nombre);
    casilla->setGeometry(x, y, 190, 20);
    return casilla;
}

QPlainTextEdit* Memo(QWidget* padre, const QRect& lugar)
{
    auto* memo = new QPlainTextEdit(padre);
    memo->setReadOnly(true);
    memo->setGeometry(lugar);
    return memo;
}

QFrame* Panel(QWidget* padre, const QRect& lugar, bool blanco)
{
    auto* panel = new QFrame(padre);
    panel->setGeometry(lugar);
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
    QCheckBox* TFConexion::*casilla;
    const char* clave;
};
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

QString TextoBooleano(bool valor)
{
    return valor ? QStringLiteral("-1") : QStringLiteral("0");
}

// A boolean text as the ini holds it: "0" is false, any other number true.
bool LeerBooleano(const QString& texto)
{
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
    IxoStringGridProxy.Encryption = true;
    IxoStringGridProxy.Filename = Ruta::ProxyConfig;
    CrearControles();
    ConectarHandlers();
    try {
        FormCreate();
    } catch (...) {
        MostrarError(MensajeExcepcionActual());
    }
}

TFConexion::~TFConexion() = default;

void TFConexion::CrearControles()
{
    PageControlConexion = new QTabWidget(this);
    PageControlConexion->setGeometry(0, 0, 1180, 700);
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
    QWidget* p = TabSheetConexion;
    BitBtnConexion = new QPushButton(p);
    BitBtnConexion->setGeometry(15, 10, 150, 40);
    Gauge1 = new QProgressBar(p);
    Gauge1->setRange(0, 100);
    Gauge1->setGeometry(15, 60, 300, 20);
    LabelConexion = Etiqueta(p, QRect(330, 10, 400, 18));
    MemoConexion = Memo(p, QRect(330, 30, 400, 300));
    LabelErrores = Etiqueta(p, QRect(330, 340, 400, 18));
    MemoErrores = Memo(p, QRect(330, 360, 400, 120));

    GroupBoxMiEquipo = new QGroupBox(p);
    GroupBoxMiEquipo->setGeometry(745, 10, 200, 175);
    CheckBoxDatosGenerales = Casilla(GroupBoxMiEquipo, QStringLiteral("CheckBoxDatosGenerales"), 10, 20);
    CheckBoxJugadores = Casilla(GroupBoxMiEquipo, QStringLiteral("CheckBoxJugadores"), 10, 40);
    CheckBoxEconomia = Casilla(GroupBoxMiEquipo, QStringLiteral("CheckBoxEconomia"), 10, 60);
    CheckBoxEstadio = Casilla(GroupBoxMiEquipo, QStringLiteral("CheckBoxEstadio"), 10, 80);
    CheckBoxExJugadores = Casilla(GroupBoxMiEquipo, QStringLiteral("CheckBoxExJugadores"), 10, 100);
    CheckBoxLiga = Casilla(GroupBoxMiEquipo, QStringLiteral("CheckBoxLiga"), 10, 120);
    CheckBoxPartidos = Casilla(GroupBoxMiEquipo, QStringLiteral("CheckBoxPartidos"), 10, 140);
    CheckBoxDatosGenerales->setChecked(true);
    CheckBoxDatosGenerales->setEnabled(false);
    CheckBoxJugadores->setChecked(true);
    CheckBoxJugadores->setEnabled(false);

    GroupBoxJuveniles = new QGroupBox(p);
    GroupBoxJuveniles->setGeometry(745, 190, 200, 70);
    CheckBoxJuvenilesJugadores = Casilla(GroupBoxJuveniles, QStringLiteral("CheckBoxJuvenilesJugadores"), 10, 20);
    CheckBoxJuvenilesPartidos = Casilla(GroupBoxJuveniles, QStringLiteral("CheckBoxJuvenilesPartidos"), 10, 40);

    GroupBoxRivales = new QGroupBox(p);
    GroupBoxRivales->setGeometry(745, 265, 200, 130);
    CheckBoxRivDatosGenerales = Casilla(GroupBoxRivales, QStringLiteral("CheckBoxRivDatosGenerales"), 10, 20);
    CheckBoxRivJugadores = Casilla(GroupBoxRivales, QStringLiteral("CheckBoxRivJugadores"), 10, 40);
    CheckBoxRivPartidos = Casilla(GroupBoxRivales, QStringLiteral("CheckBoxRivPartidos"), 10, 60);
    CheckBoxRivLiga = Casilla(GroupBoxRivales, QStringLiteral("CheckBoxRivLiga"), 10, 80);
    CheckBoxRivSeleccion = Casilla(GroupBoxRivales, QStringLiteral("CheckBoxRivSeleccion"), 10, 100);

    CheckBoxTarsimo = Casilla(p, QStringLiteral("CheckBoxTarsimo"), 755, 400);
    GroupBoxLargaDuracion = new QGroupBox(p);
    GroupBoxLargaDuracion->setGeometry(745, 425, 200, 50);
    CheckBoxTransferencias = Casilla(GroupBoxLargaDuracion, QStringLiteral("CheckBoxTransferencias"), 10, 20);

    GroupBoxProxy = new QGroupBox(p);
    GroupBoxProxy->setGeometry(15, 185, 300, 150);
    CheckBoxProxy = Casilla(GroupBoxProxy, QStringLiteral("CheckBoxProxy"), 10, 20);
    LabelProxyServer = Etiqueta(GroupBoxProxy, QRect(10, 47, 90, 18));
    EditProxyServer = new QLineEdit(GroupBoxProxy);
    EditProxyServer->setGeometry(100, 45, 190, 22);
    LabelProxyPort = Etiqueta(GroupBoxProxy, QRect(10, 72, 90, 18));
    EditProxyPort = new QLineEdit(GroupBoxProxy);
    EditProxyPort->setGeometry(100, 70, 80, 22);
    LabelProxyUserName = Etiqueta(GroupBoxProxy, QRect(10, 97, 90, 18));
    EditProxyUserName = new QLineEdit(GroupBoxProxy);
    EditProxyUserName->setGeometry(100, 95, 190, 22);
    LabelProxyPassword = Etiqueta(GroupBoxProxy, QRect(10, 122, 90, 18));
    EditProxyPassword = new QLineEdit(GroupBoxProxy);
    EditProxyPassword->setGeometry(100, 120, 190, 22);
    EditProxyPassword->setEchoMode(QLineEdit::Password);

    IxoStringGridHorario = new TIxoStringGridView(3, 8, 0, 1, p);
    IxoStringGridHorario->setGeometry(15, 345, 300, 190);
    IxoStringGridHorario->SetColWidths(0, 90);
    IxoStringGridHorario->SetColWidths(1, 50);
    IxoStringGridHorario->SetColWidths(2, 150);
    IxoStringGridHorario->Grid().Encryption = false;

    GroupBoxOAuthRevocar = new QGroupBox(p);
    GroupBoxOAuthRevocar->setGeometry(330, 490, 400, 110);
    BitBtnOAuthBorrarClaves = new QPushButton(GroupBoxOAuthRevocar);
    BitBtnOAuthBorrarClaves->setGeometry(10, 20, 250, 30);
    MemoOAuthRevoke = Memo(GroupBoxOAuthRevocar, QRect(10, 55, 380, 45));

    LabelNovedadesDnv = Etiqueta(p, QRect(960, 10, 210, 18));
    WebBrowserDnvNovedades = CrearNavegadorWeb(p);
    WebBrowserDnvNovedades->setGeometry(960, 30, 210, 570);
}

void TFConexion::CrearPaginaOAuth()
{
    QWidget* p = TabSheetOAuth;
    Panel5 = Panel(p, QRect(0, 0, 1170, 215), false);
    LabelOAuthTitulo = Etiqueta(Panel5, QRect(15, 5, 500, 20));
    PonerNegrita(LabelOAuthTitulo, true);
    MemoOAuthIntro = Memo(Panel5, QRect(15, 28, 560, 110));
    LabelInstrucciones = Etiqueta(Panel5, QRect(600, 5, 300, 18));
    LabelOAuth1 = Etiqueta(Panel5, QRect(600, 28, 560, 18));
    BitBtnRequestToken = new QPushButton(QStringLiteral("Token"), Panel5);
    BitBtnRequestToken->setGeometry(600, 50, 110, 28);
    LabelEsperando1 = Etiqueta(Panel5, QRect(720, 55, 300, 18));
    LabelOAuth3 = Etiqueta(Panel5, QRect(600, 85, 560, 36));
    LabelOAuth3->setWordWrap(true);
    LabelOAuth4 = Etiqueta(Panel5, QRect(600, 122, 560, 18));
    LabelVerifier = Etiqueta(Panel5, QRect(600, 148, 70, 20));
    LabelVerifier->setText(QStringLiteral("Verifier:"));
    EditVerifier = new QLineEdit(Panel5);
    EditVerifier->setGeometry(670, 146, 160, 24);
    BitBtnDoneInWeb = new QPushButton(QStringLiteral("Ok verifier"), Panel5);
    BitBtnDoneInWeb->setGeometry(840, 144, 110, 28);
    LabelEsperando2 = Etiqueta(Panel5, QRect(960, 150, 200, 18));
    MemoWebText = Memo(Panel5, QRect(15, 140, 100, 60));
    MemoWebText->hide();

    EditOAuthAlternativa = new QLineEdit(p);
    EditOAuthAlternativa->setReadOnly(true);
    EditOAuthAlternativa->setGeometry(15, 220, 1140, 22);
    WebBrowserOAuth = CrearNavegadorWeb(p);
    WebBrowserOAuth->setGeometry(15, 245, 1140, 420);

    PanelTaparWeb = Panel(p, QRect(15, 220, 1140, 445), true);
    PanelElegirTeamID = Panel(PanelTaparWeb, QRect(20, 15, 700, 230), false);
    RadioGroupElegirTeam = new TGrupoRadio(PanelElegirTeamID);
    RadioGroupElegirTeam->setGeometry(0, 0, 200, 220);
    LabelElegirNombre = Etiqueta(PanelElegirTeamID, QRect(220, 20, 460, 20));
    LabelElegirPais = Etiqueta(PanelElegirTeamID, QRect(220, 45, 460, 20));
    LabelElegirRegion = Etiqueta(PanelElegirTeamID, QRect(220, 70, 460, 20));
    LabelElegirSerie = Etiqueta(PanelElegirTeamID, QRect(220, 95, 460, 20));
    BitBtnElegirTeamID = new QPushButton(QStringLiteral("OK"), PanelElegirTeamID);
    BitBtnElegirTeamID->setGeometry(220, 130, 100, 30);
    PanelElegirTeamID->hide();

    PanelConectado = Panel(PanelTaparWeb, QRect(20, 15, 700, 330), false);
    MemoOAuthEnd = Memo(PanelConectado, QRect(0, 0, 690, 270));
    BitBtnOAuthCerrar = new QPushButton(PanelConectado);
    BitBtnOAuthCerrar->setGeometry(0, 285, 120, 30);
    PanelConectado->hide();

    // The page starts at its first step.
    for (QWidget* w : std::initializer_list<QWidget*>{LabelOAuth3, LabelOAuth4, LabelVerifier, EditVerifier,
                                                       BitBtnDoneInWeb, LabelEsperando1, LabelEsperando2})
        w->hide();
    PonerNegrita(LabelOAuth1, true);
    PonerNegrita(LabelOAuth3, true);
    PonerNegrita(LabelOAuth4, true);
}

void TFConexion::ConectarHandlers()
{
    AlPulsarCasilla(CheckBoxProxy, [this] { CheckBoxProxyClick(); });
    for (QLineEdit* edit : {EditProxyServer, EditProxyPort, EditProxyUserName, EditProxyPassword})
        AlCambiarEdit(edit, [this] { EditProxyServerChange(); });
    EditProxyPort->installEventFilter(this);
    AlCambiarEdit(MemoConexion, [this] { MemoConexionChange(); });
    AlCambiarEdit(MemoErrores, [this] { MemoConexionChange(); });
    AlPulsarCasilla(CheckBoxTarsimo, [this] { CheckBoxTarsimoClick(); });
    AlPulsar(BitBtnConexion, [this] { BitBtnConexionClick(); });
    AlPulsar(BitBtnOAuthBorrarClaves, [this] { BitBtnOAuthBorrarClavesClick(); });
    AlPulsar(BitBtnRequestToken, [this] { BitBtnRequestTokenClick(); });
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
    // The program's client takes the service's settings of the ini.
    ConfigurarClienteHttp(ClienteHttpPrograma());
    LeerIdioma();
    LeerIni();
    proxyCargado_ = false;
    CompletarProxy();
    proxyCargado_ = true;
    CargarProxy();
    if (!TokenAcceso.isEmpty()) {
        SeleccionarPestana(PageControlConexion, PaginaConexion);
        PageControlConexion->setTabVisible(PaginaOAuth, false);
    } else {
        // Not authorised yet: the authorisation page alone, with the proxy
        // settings, so a proxy can be set before authorising.
        SeleccionarPestana(PageControlConexion, PaginaOAuth);
        PageControlConexion->setTabVisible(PaginaConexion, false);
        GroupBoxProxy->setParent(PanelTaparWeb);
        GroupBoxProxy->move(780, 15);
        GroupBoxProxy->show();
    }
    PageControlConexion->setTabVisible(PaginaNovedades, false);
    PageControlConexion->setTabVisible(PaginaActualizar, false);
    SeleccionarPestana(PageControlNovedades, 0);
    for (int i = 0; i < PageControlNovedades->count(); ++i)
        PageControlNovedades->setTabVisible(i, false);

    const int lesiones[] = {0, 120, 25, 20, 25, 20};
    const int tarjetas[] = {0, 120, 25, 0, 25, 0};
    for (int c = 0; c < 6; ++c) {
        IxoStringGridLesiones->SetColWidths(c, lesiones[c]);
        IxoStringGridTarjetas->SetColWidths(c, tarjetas[c]);
    }
    CompletarHorarios();
    if (FOptions && FOptions->EditJuvenilesTeamID->text().isEmpty()) {
        CheckBoxJuvenilesJugadores->setChecked(false);
        CheckBoxJuvenilesPartidos->setChecked(false);
        GroupBoxJuveniles->hide();
    }
}

void TFConexion::FormShow()
{
    Gauge1->setValue(0);
}

QString TFConexion::Archivo(const QString& relativo) const
{
    return CarpetaPrograma + relativo;
}

XmlDocument& TFConexion::Documento()
{
    static XmlDocument propio;
    return DataModule1 ? DataModule1->XMLDocument1 : propio;
}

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
    cargandoAjustes_ = true;
    for (const CasillaIni& c : kCasillasIni) {
        const QString valor =
            IniPrograma ? IniPrograma->ReadString(kConexion, QLatin1String(c.clave), QStringLiteral("0")) : QStringLiteral("0");
        (this->*c.casilla)->setChecked(LeerBooleano(valor));
    }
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
        CheckBoxProxy->setChecked(IxoStringGridProxy.Cells(0, FilaProxy::Usar) != QLatin1String("0"));
        CheckBoxProxyClick();
        EditProxyServer->setText(IxoStringGridProxy.Cells(0, FilaProxy::Servidor));
        EditProxyPort->setText(IxoStringGridProxy.Cells(0, FilaProxy::Puerto));
        EditProxyUserName->setText(IxoStringGridProxy.Cells(0, FilaProxy::Usuario));
        EditProxyPassword->setText(IxoStringGridProxy.Cells(0, FilaProxy::Clave));
    } catch (...) {
        // A missing or unreadable file leaves the proxy off and no token.
    }
}

void TFConexion::SalvarArchivoProxy()
{
    IxoStringGridProxy.Filename = Archivo(Ruta::ProxyConfig);
    GuardarArchivoSeguro(IxoStringGridProxy.Filename, IxoStringGridProxy.ContenidoArchivo(),
                         Privacidad::SoloPropietario);
}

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

void TFConexion::CargarProxy()
{
    try {
        ClienteHttp& cliente = ClienteHttpPrograma();
        if (CheckBoxProxy->isChecked()) {
            bool ok = false;
            int puerto = EditProxyPort->text().toInt(&ok);
            if (!ok)
                puerto = 0;
            cliente.SetProxy(EditProxyServer->text(), puerto, EditProxyUserName->text(), EditProxyPassword->text());
            // The embedded browser goes through the same proxy.
            if (!EditProxyServer->text().trimmed().isEmpty())
                QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, EditProxyServer->text().trimmed(),
                                                                 quint16(std::clamp(puerto, 0, 65535)),
                                                                 EditProxyUserName->text(), EditProxyPassword->text()));
            else
                QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        } else {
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
    repaint();
}

void TFConexion::CompletarHorarios()
{
    try {
        TIxoStringGrid tabla(11, 1, 0, 0);
        tabla.Encryption = false;
        tabla.CargarDimensionado(Archivo(Ruta::Timetable));
        const QString pais = FOptions ? FOptions->EditPais->text() : QString();
        TIxoStringGrid& horario = IxoStringGridHorario->Grid();
        for (int fila = 0; fila < tabla.RowCount(); ++fila) {
            if (tabla.Cells(1, fila) != pais)
                continue;
            horario.SetCells(2, 0, pais);
            for (int i = 0; i < 7; ++i) {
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
    GroupBoxProxy->setTitle(Idioma(kConnection, QStringLiteral("LabelProxy"), QStringLiteral("Proxy")));
    CheckBoxProxy->setText(Idioma(kConnection, QStringLiteral("LabelUseProxy"), QStringLiteral("Use proxy")));
    LabelProxyServer->setText(Idioma(kConnection, QStringLiteral("LabelServer"), QStringLiteral("Server")) + QLatin1Char(':'));
    LabelProxyPort->setText(Idioma(kConnection, QStringLiteral("LabelPort"), QStringLiteral("Port")) + QLatin1Char(':'));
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
    IxoStringGridHorario->Grid().SetCells(0, 0, Idioma(kGeneral, QStringLiteral("Timetable"), QStringLiteral("Timetable")));
    LabelNovedadesDnv->setText(QStringLiteral("Dornavel - ") + Idioma(kConnection, QStringLiteral("News"), QStringLiteral("News"))
                               + QLatin1Char(':'));
    BitBtnOAuthBorrarClaves->setText(
        Idioma(kConnection, QStringLiteral("OAuthDeleteKeys"), QStringLiteral("OAuth - Revoke authorization")));
    MemoOAuthRevoke->setPlainText(Idioma(
        kConnection, QStringLiteral("OAuthInfo1"),
        QStringLiteral("Use this button if you have cancelled in Hattick th Dnv authorization to download data.")));

    // The authorisation page.
    LabelOAuthTitulo->setText(Idioma(kConnection, QStringLiteral("OAuth_Title"), QStringLiteral("CHPP ACCESS AUTHORIZATION")));
    MemoOAuthIntro->setPlainText(
        Idioma(kConnection, QStringLiteral("OAuth1"),
               QStringLiteral("CHPP (\"Certified Hattrick Product Provider\") is a license that allows developers create "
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
    LabelOAuth3->setText(Idioma(kConnection, QStringLiteral("OAuthInst3"),
                                QStringLiteral("3. Now you are connected to Hattrick. Read the web page at the bottom and allow "
                                               "Dornavel to connect with Hattrick pressing the correct button in that web.")));
    LabelOAuth4->setText(Idioma(kConnection, QStringLiteral("OAuthInst4"),
                                QStringLiteral("After that, when web page shows the verifier, press 'Ok verifier' button.")));
    BitBtnOAuthCerrar->setText(Idioma(kGeneral, QStringLiteral("LabelClose"), QStringLiteral("Close")));
    MemoOAuthEnd->setPlainText(
        Idioma(kConnection, QStringLiteral("OAuthEnd1"),
               QStringLiteral("Done. You have authorized Dornavel to access to your team data when you connect manually."))
        + QStringLiteral("\n\n\n")
        + Idioma(kConnection, QStringLiteral("OAuthEnd2"),
                 QStringLiteral("This authorization is valid until you revoke it in Hattrick web page \"My Hattrick - CHPP "
                                "products - Manage your CHPP products\"."))
        + QStringLiteral("\n\n")
        + Idioma(kConnection, QStringLiteral("OAuthEnd3"),
                 QStringLiteral("If you revoke this authorization, you must delete your Dornavel keys in \"Connection\"."))
        + QStringLiteral("\n\n\n")
        + Idioma(kConnection, QStringLiteral("OAuthEnd4"), QStringLiteral("Thank you for use Dornavel.")) + QLatin1Char('\n')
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
    try {
        return navegador.TextoHtml(lineas);
    } catch (...) {
        return false;
    }
}

void TFConexion::BitBtnRequestTokenClick()
{
    try {
        PonerNegrita(LabelOAuth1, false);
        LabelEsperando1->show();
        ProcesarMensajes();
        EditOAuthAlternativa->clear();
        QString errores;
        for (int intento = 0; intento < 5; ++intento) {
            TAuthParameters solicitud(QStringLiteral("request_token"), URLRequestToken(), ConsumerKey(), QString(),
                                      QString(), {});
            solicitud.Firmar(QStringLiteral("GET"), ConsumerSecret(), QString());
            const QString respuesta = DecodificarURL(PeticionGET(ClienteHttpPrograma(), solicitud.ObtenerURL()));
            if (!LeerTokenSolicitud(respuesta, TokenSolicitud, TokenSolicitudSecreto)) {
                Esperar(PausaReintentoTokenMs);
                errores += QStringLiteral("/\r") + respuesta;
                continue;
            }
            if (TokenSolicitud.contains(QLatin1Char('+'))) {
                errores += QStringLiteral("/\r+ character");
                continue;
            }
            // The page's address carries the request token, never its secret.
            const QString direccion = DireccionAutorizacion(TokenSolicitud);
            EditOAuthAlternativa->setText(direccion);
            try {
                WebBrowserOAuth->Navegar(QStringLiteral("about:blank"));
                WebBrowserOAuth->Navegar(direccion);
            } catch (...) {
            }
            break;
        }
        if (!EditOAuthAlternativa->text().isEmpty()) {
            QStringList lineas;
            WB_GetHTMLCode(*WebBrowserOAuth, lineas);
            MemoWebText->setPlainText(lineas.join(QLatin1Char('\n')));
            if (MemoWebText->toPlainText().contains(QLatin1String("CHPP Authorize"))) {
                PonerNegrita(LabelOAuth1, false);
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
        LabelEsperando1->hide();
    } catch (...) {
        ShowMessage(QStringLiteral("Error. ") + MensajeExcepcionActual());
        PonerNegrita(LabelOAuth1, true);
        LabelEsperando1->hide();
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
    Verificador = EditVerifier->text().trimmed();
    PanelTaparWeb->show();
    try {
        for (int intento = 0; intento < 5; ++intento) {
            TAuthParameters acceso(QStringLiteral("access_token"), URLAccessToken(), ConsumerKey(), TokenSolicitud,
                                   Verificador, {});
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
        IxoStringGridProxy.SetCells(0, FilaProxy::Token, TokenAcceso);
        IxoStringGridProxy.SetCells(0, FilaProxy::TokenSecreto, TokenAccesoSecreto);
        SalvarArchivoProxy();
    } catch (...) {
    }
    DescargarFicheroXML(Peticion::TeamDetailsClubes, Archivo(Ruta::TeamDetails));
    QStringList clubes;
    try {
        XmlDocument documento;
        documento.LoadFromFile(Archivo(Ruta::TeamDetails));
        const XmlNode equipos = documento.DocumentElement().Child(QStringLiteral("Teams"));
        for (int i = 0; i < equipos.ChildCount(); ++i)
            clubes << equipos.Child(i).Child(QStringLiteral("TeamID")).Text();
    } catch (...) {
    }
    RadioGroupElegirTeam->SetItems(clubes);
    if (!clubes.isEmpty())
        RadioGroupElegirTeam->SetItemIndex(0);
    PanelElegirTeamID->show();
    PanelTaparWeb->show();
}

void TFConexion::RadioGroupElegirTeamClick()
{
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
    PanelElegirTeamID->hide();

    // The club's details and the world's leagues must both arrive: a set-up
    // from older or missing documents would store another club's identity.
    QStringList fallos;
    if (!EsIdNumerico(elegido)) {
        fallos << QStringLiteral("Error. Invalid team id.");
    } else {
        for (const auto& [peticion, archivo] :
             {std::pair{Peticion::TeamDetailsEquipo + elegido, Archivo(Ruta::TeamDetails)},
              std::pair{Peticion::WorldDetails, Archivo(Ruta::WorldDetailsLeagues)}}) {
            const QString resultado = DescargarFicheroXML(peticion, archivo);
            if (resultado != QLatin1String("OK"))
                fallos << (resultado.isEmpty() ? QStringLiteral("Error DescargarFicheroXML ") + archivo : resultado);
        }
    }
    if (!fallos.isEmpty()) {
        ShowMessage(QStringLiteral("Error. The club's documents could not be downloaded. Try again.\r")
                    + fallos.join(QLatin1Char('\r')));
        PanelElegirTeamID->show();
        return;
    }
    IdEquipo = elegido;

    if (FOptions) {
        try {
            XmlDocument detalles;
            detalles.LoadFromFile(Archivo(Ruta::TeamDetails));
            const XmlNode raiz = detalles.DocumentElement();
            const XmlNode usuario = raiz.Child(QStringLiteral("User"));
            const XmlNode equipo = raiz.Child(QStringLiteral("Team"));
            FOptions->EditUsuario->setText(usuario.Child(QStringLiteral("Loginname")).Text());
            FOptions->EditUsuarioID->setText(usuario.Child(QStringLiteral("UserID")).Text());
            FOptions->EditTeam->setText(equipo.Child(QStringLiteral("TeamName")).Text());
            FOptions->EditTeamID->setText(equipo.Child(QStringLiteral("TeamID")).Text());
            IdEstadio = equipo.Child(QStringLiteral("Arena")).Child(QStringLiteral("ArenaID")).Text();
            FOptions->EditJuvenilesTeam->setText(equipo.Child(QStringLiteral("YouthTeamName")).Text());
            const QString juveniles = equipo.Child(QStringLiteral("YouthTeamID")).Text();
            FOptions->EditJuvenilesTeamID->setText(juveniles.isEmpty() ? QStringLiteral("0") : juveniles);
            FOptions->EditPais->setText(equipo.Child(QStringLiteral("League")).Child(QStringLiteral("LeagueName")).Text());

            if (usuario.HasChild(QStringLiteral("ActivationDate"))) {
                const QString fecha = usuario.Child(QStringLiteral("ActivationDate")).Text().left(10);
                const QString temporadaSemana = TemporadaSemanaHattrick(FOptions->EditPais->text(), fecha);
                const qsizetype guion = temporadaSemana.indexOf(QLatin1Char('-'));
                FOptions->LabelInicioFecha->setText(fecha);
                FOptions->LabelInicioTemporada->setText(temporadaSemana.left(guion));
                FOptions->LabelInicioSemana->setText(temporadaSemana.mid(guion + 1));
            }

            XmlDocument mundo;
            mundo.LoadFromFile(Archivo(Ruta::WorldDetailsLeagues));
            const XmlNode ligas = mundo.DocumentElement().Child(QStringLiteral("LeagueList"));
            for (int i = 0; i < ligas.ChildCount(); ++i) {
                const XmlNode liga = ligas.Child(i);
                if (liga.Child(QStringLiteral("LeagueName")).Text() != FOptions->EditPais->text())
                    continue;
                const XmlNode pais = liga.Child(QStringLiteral("Country"));
                FOptions->EditMoneda->setText(pais.Child(QStringLiteral("CurrencyName")).Text());
                FactorMoneda = DecimalDeTexto(ComprobarDecimal(pais.Child(QStringLiteral("CurrencyRate")).Text()));
                break;
            }

            if (IniPrograma) {
                IniPrograma->WriteFloat(kOpciones, QStringLiteral("FactorMoneda"), FactorMoneda);
                const std::pair<const char*, QWidget*> claves[] = {
                    {"Usuario", FOptions->EditUsuario},
                    {"UsuarioID", FOptions->EditUsuarioID},
                    {"Team", FOptions->EditTeam},
                    {"TeamID", FOptions->EditTeamID},
                    {"YouthTeam", FOptions->EditJuvenilesTeam},
                    {"YouthTeamID", FOptions->EditJuvenilesTeamID},
                    {"Pais", FOptions->EditPais},
                    {"Moneda", FOptions->EditMoneda},
                    {"LabelInicioFecha", FOptions->LabelInicioFecha},
                    {"LabelInicioTemporada", FOptions->LabelInicioTemporada},
                    {"LabelInicioSemana", FOptions->LabelInicioSemana},
                };
                for (const auto& [clave, control] : claves) {
                    const QString texto = qobject_cast<QLineEdit*>(control) ? qobject_cast<QLineEdit*>(control)->text()
                                                                            : qobject_cast<QLabel*>(control)->text();
                    IniPrograma->WriteString(kOpciones, QLatin1String(clave), texto);
                }
                IniPrograma->WriteString(kOpciones, QStringLiteral("ArenaID"), IdEstadio);
                IniPrograma->UpdateFile();
            }
        } catch (...) {
            // The rest of the club's identity is skipped.
        }
    }

    const QString club = FOptions ? FOptions->EditTeamID->text() : QString();
    if (!club.isEmpty() && club != QLatin1String("0")) {
        CrearCarpetasEquipo(club);
        PanelConectado->show();
        GroupBoxProxy->hide();
        Panel5->hide();
    } else {
        ShowMessage(QStringLiteral("Error. Access denied. Please, read the instructions and start the procedure again"));
    }
    VolverAlPrimerPaso();
}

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
    EditVerifier->clear();
    EditOAuthAlternativa->clear();
}

void TFConexion::BitBtnOAuthCerrarClick()
{
    if (EsPrimeraEjecucion) {
        Mensajes().Mostrar(QStringLiteral("Dornavel\r") + CarpetaPrograma + QStringLiteral("\r\r")
                               + Idioma(kConnection, QStringLiteral("MessageFirstExecutionEnd1"),
                                        QStringLiteral("Dnv will close now to update team data."))
                               + QStringLiteral("\r\r")
                               + Idioma(kConnection, QStringLiteral("MessageFirstExecutionEnd2"),
                                        QStringLiteral("After excecute Dnv again, download data in \"Connection\" section.")),
                           TipoMensaje::Informacion);
        TerminarProgramaAhora();
        return;
    }
    Panel5->show();
    PanelConectado->hide();
    GroupBoxProxy->setParent(TabSheetConexion);
    GroupBoxProxy->move(15, 185);
    GroupBoxProxy->show();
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
        if (respuesta != Respuesta::Ok && respuesta != Respuesta::Yes)
            return;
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
        documento.LoadFromFile(Archivo(Ruta::Club));
        id = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("TeamID")).Text();
    } catch (...) {
        leido = false;
    }
    documento.SetActive(false);
    return leido;
}

bool TFConexion::ComprobarEquipo()
{
    QString id;
    if (!LeerIdClubDescargado(id))
        return true;
    return id == (FOptions ? FOptions->EditTeamID->text() : IdEquipo);
}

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
        const QString juveniles = equipo.Child(QStringLiteral("YouthTeamID")).Text();
        IdEstadio = equipo.Child(QStringLiteral("Arena")).Child(QStringLiteral("ArenaID")).Text();
        if (FOptions) {
            FOptions->EditTeam->setText(nombre);
            FOptions->EditJuvenilesTeamID->setText(juveniles);
        }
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
    idJuveniles.clear();
    XmlDocument& documento = Documento();
    try {
        if (EsIdNumerico(IdEquipo))
            DescargarFicheroXML(Peticion::Matches + IdEquipo + Peticion::EsJuvenil, Archivo(Ruta::MisPartidos));
        documento.LoadFromFile(Archivo(Ruta::MisPartidos));
        const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
        const QString id = equipo.Child(QStringLiteral("TeamID")).Text();
        // The id names the youth team's folder later: digits only.
        idJuveniles = EsIdNumerico(id) ? id : QString();
        if (FOptions)
            FOptions->EditJuvenilesTeam->setText(equipo.Child(QStringLiteral("TeamName")).Text());
    } catch (...) {
    }
    documento.SetActive(false);
}

void TFConexion::ActualizarEquipoJuveniles()
{
    if (!FOptions)
        return;
    const QString actual = FOptions->EditJuvenilesTeamID->text();
    if (!actual.isEmpty() && actual != QLatin1String("0"))
        return;
    QString id;
    ComprobarEquipoJuveniles(id);
    FOptions->EditJuvenilesTeamID->setText(id);
    if (id.isEmpty())
        return;
    if (IniPrograma) {
        IniPrograma->WriteString(kOpciones, QStringLiteral("YouthTeamID"), id);
        IniPrograma->WriteString(kOpciones, QStringLiteral("YouthTeam"), FOptions->EditJuvenilesTeam->text());
        IniPrograma->UpdateFile();
    }
    GroupBoxJuveniles->show();
}

void TFConexion::TarsimoConexion()
{
    try {
        MemoConexion->appendPlainText(Idioma(kConnection, QStringLiteral("MessageDownloading")) + QLatin1Char(' ')
                                      + Idioma(kConnection, QStringLiteral("MessageTarsimo"),
                                               QStringLiteral("Tarsimo update. Long procedure. Do not close the program...")));
        const QString programa = Archivo(Ruta::ProgramaTarsimo);
        if (QFile::exists(programa))
            TFOptions::ExecAndWait(programa, QStringList(), EsperaTarsimoMs);
        const IniFile ini(Archivo(Ruta::IniTarsimo));
        MemoConexion->appendPlainText(ini.ReadString(kOpciones, QStringLiteral("MensajeConexion"), QString()));
    } catch (...) {
    }
}
