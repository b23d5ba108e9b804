// The Connection tab: download options and their settings, the proxy and
// token file, the timetable, the whole authorisation and club set-up
// against the CHPP stand-in, the revocation, and the club, youth-team and
// companion steps.

#include "platform/Proceso.h"
#include "ApoyoConexion.h"

#include "connection/NavegadorWeb.h"
#include "connection/UConexion.h"
#include "foundation/UGlobal.h"
#include "platform/Messages.h"
#include "gui/GridView.h"
#include "shell/UOptions.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using conexion::LeerBytes;

// The browser of the tests: fetches pages through the program's client and
// "clicks" the approval link of the stand-in's authorisation page.
class NavegadorPrueba : public TNavegadorWeb {
public:
    using TNavegadorWeb::TNavegadorWeb;
    // The address goes into visitadas before the callback runs, so n is already 1 on the first
    // page. When the callback returns true the method leaves early and html_ keeps the previous
    // page, as in a browser whose load was stopped halfway.
    void Navegar(const QString& url) override
    {
        direccion_ = url;
        visitadas << url;
        // The user acts while the page loads.
        if (mientrasCarga && mientrasCarga(visitadas.size()))
            return;
        // An address such as about:blank does not begin with "http", so it makes no request and
        // leaves an empty page. Real pages go through ClienteHttpPrograma(), which means the proxy
        // settings of the program apply to them as well.
        html_ = url.startsWith(QLatin1String("http")) ? PeticionGET(ClienteHttpPrograma(), url) : QString();
    }
    // Nothing runs in the background here, so stopping is merely counted. The cancellation test
    // relies on the count to see that the form stops its browser exactly once.
    void Detener() override { ++detenidas; }
    bool TextoHtml(QStringList& lineas) override
    {
        // Hands over the source of the last loaded page cut at each line feed; an empty page gives
        // a single empty line, and the answer is still true.
        lineas = html_.split(QLatin1Char('\n'));
        return true;
    }
    QString Direccion() const override { return direccion_; }
    // Follows the approval link; the verifier the page then shows.
    QString Aprobar()
    {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("id=\"grant\" href=\"([^\"]+)\"")).match(html_);
        if (!m.hasMatch())
            return QString();
        // The href is taken from raw HTML, so "&amp;" must become "&" before it is a usable query.
        // The link may be relative and is resolved against direccion_, hence the page to approve
        // has to be the last one visited.
        Navegar(QUrl(direccion_).resolved(QUrl(m.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")))).toString());
        return conexion::VerificadorDePagina(html_);
    }
    QStringList visitadas;
    // Runs while the n-th page (from 1) loads; true: the load was given up.
    std::function<bool(int n)> mientrasCarga;
    int detenidas = 0;

private:
    QString direccion_;
    QString html_;
};

class ConexionTest : public testing::Test {
protected:
    // The stand-in is started by the first test that needs it and shared.
    static void TearDownTestSuite() { standIn_.reset(); }

    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        EstablecerFinPrograma([this] { ++finales; });
        // The factory has to be in place before Crear builds the Connection form, because
        // NavegadorOAuth casts the form's browser to NavegadorPrueba without checking. The vector
        // holds plain pointers and does not own the browsers.
        EstablecerFabricaNavegador([this](QWidget* padre) {
            auto* navegador = new NavegadorPrueba(padre);
            navegadores.push_back(navegador);
            return navegador;
        });
        // Without a pause between attempts, the test in which a first request token is refused and
        // another one asked for does not have to wait.
        PausaReintentoTokenMs = 0;
        // These are globals of the program, not members of the fixture, so a value left by one
        // test would decide which page the form opens in the next. A test that needs a club or a
        // token sets it after this point and before Crear.
        TokenAcceso.clear();
        TokenAccesoSecreto.clear();
        IdEquipo.clear();
        EsPrimeraEjecucion = false;
        // Just the four header lines of a grid file, with no cell lines after them: an empty
        // events grid.
        carpeta.Escribir(QStringLiteral("data/EventsData.dat"), "TIxoStringGrid\r\n1\r\n0\r\n0\r\n");
        QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml")));
    }
    void TearDown() override
    {
        // The forms go in the reverse order of their creation: the Connection form first, while
        // the Options form it works with still exists. googletest runs TearDown after a failed
        // ASSERT too, so this clean-up does not depend on the test reaching its end.
        conexion_.reset();
        // The comparison must come before the reset, while the address is still that of a live
        // form. Another form that had taken over FOptions would be left alone.
        if (FOptions == opciones_.get())
            FOptions = nullptr;
        opciones_.reset();
        // The factory and the end-of-program hook capture this fixture, and the message service is
        // one of its members. They are taken out here so that none of them can be called after the
        // fixture is gone.
        EstablecerFabricaNavegador(nullptr);
        EstablecerFinPrograma(nullptr);
        InstalarServicioMensajes(nullptr);
        TokenAcceso.clear();
        TokenAccesoSecreto.clear();
        IdEquipo.clear();
        EsPrimeraEjecucion = false;
        // The HTTP client belongs to the whole program and outlives the forms. A proxy set by one
        // test would otherwise carry the next test's requests to a port where nothing listens any
        // more.
        ClienteHttpPrograma().SetProxy(QString(), 0, QString(), QString());
    }

    // The settings, then the Options form and the Connection form, as start-up
    // creates them.
    TFConexion& Crear(const QByteArray& ini = QByteArray())
    {
        if (!ini.isEmpty()) {
            carpeta.Escribir(QStringLiteral("Dornavel.ini"), ini);
            carpeta.Reabrir();
        }
        // FOptions must point to the new form before the Connection form is built. On a second
        // call the new Options form is created before the old one is destroyed, so tests that call
        // Crear twice reset conexion_ first and no Connection form lives through the exchange.
        opciones_ = std::make_unique<TFOptions>();
        FOptions = opciones_.get();
        conexion_ = std::make_unique<TFConexion>();
        return *conexion_;
    }
    static bool StandIn()
    {
        if (!standIn_)
            standIn_ = std::make_unique<conexion::StandInCHPP>();
        return standIn_->Disponible();
    }
    // Needs a form made by Crear. The cast holds because SetUp installed a factory that returns
    // nothing but NavegadorPrueba.
    NavegadorPrueba& NavegadorOAuth() const { return *static_cast<NavegadorPrueba*>(conexion_->WebBrowserOAuth); }
    // A proxy and token file as the program writes it.
    void EscribirProxy(const QStringList& filas)
    {
        // One column with a row per setting, in the order of FilaProxy. Rows beyond the list stay
        // empty: the nine values used in these tests fill rows 0 to 8, with the token in row 7 and
        // its secret in row 8, and leave rows 9 and 10 blank.
        TIxoStringGrid grid(1, FilaProxy::Filas, 0, 0);
        for (int i = 0; i < filas.size(); ++i)
            grid.SetCells(0, i, filas[i]);
        carpeta.Escribir(QStringLiteral("data/ProxyConfig.dat"), grid.ContenidoArchivo());
    }
    // Reads the file from disk on every call, so it shows what was really stored and not what the
    // form holds in its fields.
    TIxoStringGrid LeerProxy() const
    {
        TIxoStringGrid grid(1, FilaProxy::Filas, 0, 0);
        grid.CargarContenido(LeerBytes(carpeta.Archivo(QStringLiteral("data/ProxyConfig.dat"))));
        return grid;
    }
    // Every text the user could see: messages and both logs.
    QString TextosVisibles() const
    {
        // The texts are joined just to be searched for secrets. Before Crear there is no form, and
        // the messages alone are returned.
        QString textos = mensajes.textos.join(QLatin1Char('\n'));
        if (conexion_)
            textos += conexion_->MemoConexion->toPlainText() + conexion_->MemoErrores->toPlainText()
                      + conexion_->EditOAuthAlternativa->text();
        return textos;
    }

    static std::unique_ptr<conexion::StandInCHPP> standIn_;
    // Declared ahead of the forms, and members are destroyed in reverse order, so the folder is
    // still there when the forms are destroyed.
    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    int finales = 0;
    std::vector<NavegadorPrueba*> navegadores;
    std::unique_ptr<TFOptions> opciones_;
    std::unique_ptr<TFConexion> conexion_;
};

std::unique_ptr<conexion::StandInCHPP> ConexionTest::standIn_;

TEST_F(ConexionTest, CasillasDesdeElIniYAlIni)
{
    // A ticked box is stored as -1 and an unticked one as 0. CheckBoxTarsimo and
    // CheckBoxJuvenilesPartidos are given as -1 on purpose: the checks below show that the form
    // overrides both, the second because YouthTeamID is empty.
    TFConexion& f = Crear("[Conexion]\r\nCheckBoxEconomia=-1\r\nCheckBoxLiga=0\r\nCheckBoxRivSeleccion=-1\r\n"
                          "CheckBoxJuvenilesPartidos=-1\r\nCheckBoxTarsimo=-1\r\n[Opciones]\r\nYouthTeamID=\r\n");
    EXPECT_TRUE(f.CheckBoxEconomia->isChecked());
    EXPECT_FALSE(f.CheckBoxLiga->isChecked());
    EXPECT_TRUE(f.CheckBoxRivSeleccion->isChecked());
    EXPECT_FALSE(f.CheckBoxPartidos->isChecked()) << "a missing key reads as 0";
    EXPECT_TRUE(f.CheckBoxDatosGenerales->isChecked() && !f.CheckBoxDatosGenerales->isEnabled());
    // The companion and transfer boxes start unticked at every start; the
    // youth boxes are cleared and their group hidden without a youth team.
    EXPECT_FALSE(f.CheckBoxTarsimo->isChecked());
    EXPECT_FALSE(f.CheckBoxTransferencias->isChecked());
    EXPECT_FALSE(f.CheckBoxJuvenilesPartidos->isChecked());
    // isHidden looks at the widget's own hidden state. isVisible would be false for everything
    // here, because the window has not been shown.
    EXPECT_TRUE(f.GroupBoxJuveniles->isHidden());
    EXPECT_TRUE(mensajes.textos.isEmpty()) << "no notice while the settings are read";

    // The same change that stayed silent while the settings were read must give its notice when it
    // happens afterwards, exactly once.
    f.CheckBoxTarsimo->setChecked(true);
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_EQ(mensajes.textos[0], QStringLiteral("Checking this option you will share your team transfers anonymously."));
    f.CheckBoxLiga->setChecked(true);
    f.GuardarDatos();
    EXPECT_EQ(IniPrograma->ReadString(QStringLiteral("Conexion"), QStringLiteral("CheckBoxLiga"), QString()), QStringLiteral("-1"));
    // This box was in neither the ini nor the test, yet saving writes it: GuardarDatos stores the
    // unticked boxes too, as 0.
    EXPECT_EQ(IniPrograma->ReadString(QStringLiteral("Conexion"), QStringLiteral("CheckBoxEstadio"), QString()), QStringLiteral("0"));
    EXPECT_EQ(IniPrograma->ReadString(QStringLiteral("Conexion"), QStringLiteral("CheckBoxTarsimo"), QString()), QStringLiteral("-1"));
    // Without a club the ini stays in memory.
    EXPECT_FALSE(LeerBytes(carpeta.Archivo(QStringLiteral("Dornavel.ini"))).contains("CheckBoxLiga=-1"));
    // The club's identity is what lets GuardarDatos reach the disk. The same call with the same
    // boxes left the file unchanged a moment ago, so the difference comes from IdEquipo alone.
    IdEquipo = QStringLiteral("900101");
    f.GuardarDatos();
    EXPECT_TRUE(LeerBytes(carpeta.Archivo(QStringLiteral("Dornavel.ini"))).contains("CheckBoxLiga=-1"));
}

TEST_F(ConexionTest, SinTokenSoloLaPaginaDeAutorizacionConElProxy)
{
    TFConexion& f = Crear();
    EXPECT_TRUE(TokenAcceso.isEmpty());
    EXPECT_EQ(f.PageControlConexion->currentIndex(), TFConexion::PaginaOAuth);
    EXPECT_FALSE(f.PageControlConexion->isTabVisible(TFConexion::PaginaConexion));
    EXPECT_FALSE(f.PageControlConexion->isTabVisible(TFConexion::PaginaNovedades));
    EXPECT_FALSE(f.PageControlConexion->isTabVisible(TFConexion::PaginaActualizar));
    EXPECT_EQ(f.GroupBoxProxy->parentWidget(), f.PanelTaparWeb);
    EXPECT_FALSE(f.GroupBoxProxy->isHidden());
    // Positions are settled once the layout has run in a shown window, so the form is given a size
    // and exposed before any geometry is compared.
    f.resize(1020, 690);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The group's geometry is expressed in the coordinates of its parent. The parent is the panel,
    // as checked above, so it can be compared directly with the panel's own rectangle.
    EXPECT_TRUE(f.PanelTaparWeb->rect().contains(f.GroupBoxProxy->geometry())) << "placed whole on the panel";
    EXPECT_FALSE(f.CheckBoxProxy->isChecked());
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("data/ProxyConfig.dat")))) << "nothing saved at start";
}

// The proxy file the program ships, as start-up copies it on a first run:
// the proxy is off and nothing else is set.
TEST_F(ConexionTest, ElArchivoDeProxyEntregadoDejaElProxyApagado)
{
    carpeta.Escribir(QStringLiteral("data/ProxyConfig.dat"),
                     LeerBytes(QStringLiteral(DORNAVEL_PROGRAM_DIR "/_install/data/ProxyConfig.dat")));
    TFConexion& f = Crear();
    EXPECT_FALSE(f.CheckBoxProxy->isChecked());
    EXPECT_FALSE(f.EditProxyServer->isEnabled());
    EXPECT_TRUE(TokenAcceso.isEmpty());
    // Read again after the form was created, so this also shows that start-up neither filled in
    // rows nor switched the proxy on. The loop begins at 1 because row 0 is the on/off value just
    // checked.
    const TIxoStringGrid grid = LeerProxy();
    EXPECT_EQ(grid.Cells(0, FilaProxy::Usar), QStringLiteral("0"));
    for (int fila = 1; fila < FilaProxy::Filas; ++fila)
        EXPECT_EQ(grid.Cells(0, fila), QString()) << "row " << fila;
}

TEST_F(ConexionTest, ArchivoDeProxyCifradoSoloParaElPropietario)
{
    EscribirProxy({"0", "", "", "", "", "", "", "TOKEN-A", "SECRETO-B"});
    // Token and club are both needed for the form to open on the Connection page. With a token but
    // no club it opens on the authorisation page and offers the club choice, as another test here
    // shows.
    IdEquipo = QStringLiteral("900101");
    TFConexion& f = Crear();
    EXPECT_EQ(TokenAcceso, QStringLiteral("TOKEN-A"));
    EXPECT_EQ(TokenAccesoSecreto, QStringLiteral("SECRETO-B"));
    EXPECT_EQ(f.PageControlConexion->currentIndex(), TFConexion::PaginaConexion);
    EXPECT_FALSE(f.PageControlConexion->isTabVisible(TFConexion::PaginaOAuth));
    EXPECT_FALSE(f.EditProxyServer->isEnabled());

    f.CheckBoxProxy->setChecked(true);
    f.EditProxyServer->setText(QStringLiteral("proxy.example"));
    f.EditProxyPort->setText(QStringLiteral("3128"));
    f.EditProxyUserName->setText(QStringLiteral("ana"));
    f.EditProxyPassword->setText(QStringLiteral("clave-del-proxy"));
    // Each change rewrote the whole file: 11 enciphered lines after the
    // header, the tokens kept, readable by the owner only.
    const QString ruta = carpeta.Archivo(QStringLiteral("data/ProxyConfig.dat"));
    const QByteArray bytes = LeerBytes(ruta);
    // Four header lines and one line per row: 4 + 11 = 15. A smaller count would mean that a
    // change saved a partial file and lost the tokens.
    EXPECT_EQ(bytes.count("\r\n"), 4 + FilaProxy::Filas);
    EXPECT_FALSE(bytes.contains("clave-del-proxy") || bytes.contains("TOKEN-A") || bytes.contains("proxy.example"));
    const TIxoStringGrid grid = LeerProxy();
    const QStringList esperado{"1", "proxy.example", "3128", "ana", "clave-del-proxy", "", "", "TOKEN-A", "SECRETO-B", "", ""};
    for (int i = 0; i < FilaProxy::Filas; ++i)
        EXPECT_EQ(grid.Cells(0, i), esperado[i]) << "row " << i;
    // The mask keeps the read and write bits of group and others; comparing with an empty set
    // demands that all four are off, whatever the owner's own bits are.
    EXPECT_EQ(QFile::permissions(ruta) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                          | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(f.EditProxyPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(TextosVisibles().contains(QStringLiteral("clave-del-proxy")));

    // The port filter takes digits up to 2000000.
    f.EditProxyPort->setText(QStringLiteral("7000"));
    EXPECT_EQ(f.EditProxyPortKeyPress(QLatin1Char('0')), QLatin1Char('0'));
    EXPECT_TRUE(f.EditProxyPortKeyPress(QLatin1Char('a')).isNull());
    // At the limit itself a further digit would give at least eight digits, for example 20000001,
    // so even a valid digit is refused.
    f.EditProxyPort->setText(QStringLiteral("2000000"));
    EXPECT_TRUE(f.EditProxyPortKeyPress(QLatin1Char('1')).isNull());
}

// The proxy settings reach the program's client: requests go through a
// real proxy on loopback (tinyproxy) that asks for a user and password.
TEST_F(ConexionTest, DescargaAtravesDeUnProxyConClave)
{
    const QString tinyproxy = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"));
    if (tinyproxy.isEmpty() || !StandIn())
        GTEST_SKIP() << "tinyproxy, python3 and openssl are needed";
    standIn_->Modo(QStringLiteral("reset=1"));
    standIn_->Configurar(carpeta);
    ASSERT_TRUE(conexion::Autorizar());

    // Port 0 lets the system pick an unused port. The listener is closed again at once because
    // tinyproxy has to bind that same number.
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost, 0));
    const quint16 puerto = libre.serverPort();
    libre.close();
    carpeta.Escribir(QStringLiteral("tinyproxy.conf"),
                     QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nMaxClients 5\nAllow 127.0.0.1\n"
                                    "BasicAuth ana clave-del-proxy\nLogLevel Critical\n")
                         .arg(puerto)
                         .toUtf8());
    QProcess proxy;
    proxy.setStandardOutputFile(QProcess::nullDevice());
    proxy.setStandardErrorFile(QProcess::nullDevice());
    // With -d tinyproxy stays in the foreground, so the process started here is the proxy itself
    // and terminate at the end of the test reaches it.
    proxy.start(tinyproxy, {QStringLiteral("-d"), QStringLiteral("-c"), carpeta.Archivo(QStringLiteral("tinyproxy.conf"))});
    ASSERT_TRUE(proxy.waitForStarted(10000));
    bool escucha = false;
    // waitForStarted only tells that the process exists, not that it listens yet. The port is
    // tried up to 100 times with a short sleep between attempts, and the test goes on at the first
    // connection accepted.
    for (int i = 0; i < 100 && !escucha; ++i) {
        QTcpSocket prueba;
        prueba.connectToHost(QHostAddress::LocalHost, puerto);
        escucha = prueba.waitForConnected(100);
        if (!escucha)
            QThread::msleep(50);
    }
    ASSERT_TRUE(escucha);

    TFConexion& f = Crear();
    f.CheckBoxProxy->setChecked(true);
    f.EditProxyServer->setText(QStringLiteral("127.0.0.1"));
    f.EditProxyPort->setText(QString::number(puerto));
    f.EditProxyUserName->setText(QStringLiteral("ana"));
    f.EditProxyPassword->setText(QStringLiteral("clave-del-proxy"));
    const QString archivo = carpeta.Archivo(QStringLiteral("data/Xml/club.xml"));
    // The address and password typed above were applied as the fields changed; no save button is
    // pressed before the download.
    EXPECT_EQ(DescargarFicheroXML(Peticion::Club + QStringLiteral("900101"), archivo), QStringLiteral("OK"));

    // A wrong password: the proxy refuses, so the requests went through it.
    f.EditProxyPassword->setText(QStringLiteral("otra"));
    const QString error = DescargarFicheroXML(Peticion::Club + QStringLiteral("900101"), archivo);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Error downloading data/Xml/club.xml. ")));
    // The error is shown to the user, so it may name the file but must not carry the proxy
    // password.
    EXPECT_FALSE(error.contains(QStringLiteral("otra")));

    // Without the proxy the requests go straight to the service again.
    f.CheckBoxProxy->setChecked(false);
    EXPECT_EQ(DescargarFicheroXML(Peticion::Club + QStringLiteral("900101"), archivo), QStringLiteral("OK"));
    proxy.terminate();
    proxy.waitForFinished(5000);
}

TEST_F(ConexionTest, Horario)
{
    // Two countries; entries are day, time and category.
    TIxoStringGrid tabla(11, 3, 0, 0);
    // The file is written in plain text here, unlike the proxy file, whose lines are enciphered.
    tabla.Encryption = false;
    // Cells of one row: column 0 is left empty, column 1 is the country that is matched with the
    // Pais setting, and the entries start at column 2.
    const QStringList espana{"", "España", "06 18:00 01", "03 20:00 02", "01 10:00 03", "07 12:00 04", "02 09:30 01",
                             "04 11:00 02", "05 13:00 03"};
    for (int c = 0; c < espana.size(); ++c)
        tabla.SetCells(c, 1, espana[c]);
    // Another country in the row before Spain's, so the right row has to be found by name and not
    // by taking the first.
    tabla.SetCells(1, 0, QStringLiteral("Sverige"));
    carpeta.Escribir(QStringLiteral("data/Timetable.dat"), tabla.ContenidoArchivo());
    carpeta.EscribirIdioma({{"General/Saturday", "Sábado"}, {"General/Monday", "Lunes"}});
    TFConexion& f = Crear("[Opciones]\r\nPais=España\r\n");
    ASSERT_EQ(FOptions->EditPais->text(), QStringLiteral("España"));
    const TIxoStringGrid& h = f.IxoStringGridHorario->Grid();
    EXPECT_EQ(h.Cells(0, 0), QStringLiteral("Timetable"));
    EXPECT_EQ(h.Cells(2, 0), QStringLiteral("España"));
    // "06 18:00 01" becomes Saturday, 18:00 and Health in row 1, under the heading row. The third
    // entry, "01 10:00 03", lands in row 3 as Monday and Economy, so the grid keeps the order of
    // the file and does not sort by day. The language file here translates just the two day names.
    EXPECT_EQ(h.Cells(0, 1), QStringLiteral("Sábado"));
    EXPECT_EQ(h.Cells(1, 1), QStringLiteral("18:00"));
    EXPECT_EQ(h.Cells(2, 1), QStringLiteral("Health"));
    EXPECT_EQ(h.Cells(0, 3), QStringLiteral("Lunes"));
    EXPECT_EQ(h.Cells(2, 3), QStringLiteral("Economy"));
    EXPECT_EQ(h.Cells(1, 7), QStringLiteral("13:00"));
}

// The timetable the program ships, with the shipped English texts: the
// weekly events of the real world document the table was made from
// (tests/fixtures/chpp-real/scoreboard/models/world/worlddetails.xml),
// earliest first from Monday. Matches have no category name.
TEST_F(ConexionTest, HorarioEntregadoDeLosPaises)
{
    carpeta.Escribir(QStringLiteral("data/Timetable.dat"),
                     LeerBytes(QStringLiteral(DORNAVEL_PROGRAM_DIR "/_install/data/Timetable.dat")));
    carpeta.Escribir(QStringLiteral("language/English.lng"),
                     LeerBytes(QStringLiteral(DORNAVEL_PROGRAM_DIR "/language/English.lng")));
    // Each inner row is day, time and category as the grid shows them. Seconds are dropped: the
    // economy update at 00:00:01 appears as 00:00. An empty category marks a match.
    const struct {
        const char* pais;
        const char* filas[4][3];
    } casos[] = {
        // Cup 2014-10-29 19:00, training 10-30 22:00, economy 11-02 00:00:01,
        // series 11-02 10:00.
        {"Sverige",
         {{"Wednesday", "19:00", ""}, {"Thursday", "22:00", "Training"}, {"Sunday", "00:00", "Economy"},
          {"Sunday", "10:00", ""}}},
        // Cup 2014-10-29 12:00, training 10-31 01:00, economy 11-01 01:00,
        // series 11-01 14:00.
        {"España",
         {{"Wednesday", "12:00", ""}, {"Friday", "01:00", "Training"}, {"Saturday", "01:00", "Economy"},
          {"Saturday", "14:00", ""}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pais);
        TFConexion& f = Crear(QStringLiteral("[Opciones]\r\nPais=%1\r\n").arg(QString::fromUtf8(c.pais)).toUtf8());
        const TIxoStringGrid& h = f.IxoStringGridHorario->Grid();
        EXPECT_EQ(h.Cells(0, 0), QStringLiteral("Timetable"));
        EXPECT_EQ(h.Cells(2, 0), QString::fromUtf8(c.pais));
        for (int fila = 0; fila < 4; ++fila)
            for (int columna = 0; columna < 3; ++columna)
                EXPECT_EQ(h.Cells(columna, fila + 1), QString::fromUtf8(c.filas[fila][columna])) << fila << ", " << columna;
        // Four events fill rows 1 to 4, so row 5 is the first unused one and must be blank, not
        // hold remains of another country.
        for (int columna = 0; columna < 3; ++columna)
            EXPECT_EQ(h.Cells(columna, 5), QString()) << "three entries left over";
        // The next turn of the loop replaces the Options form, so the Connection form built on the
        // old one has to go first.
        conexion_.reset();
    }
}

// The shipped timetable is what tools/timetable.py makes of that document.
TEST_F(ConexionTest, HorarioHechoPorSuScript)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is needed";
    QProcess script;
    script.setStandardErrorFile(QProcess::nullDevice());
    script.start(python, {QStringLiteral(DORNAVEL_SOURCE_DIR "/tools/timetable.py"),
                          QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/scoreboard/models/world/worlddetails.xml"),
                          carpeta.Archivo(QStringLiteral("Timetable.dat"))});
    // Also false when the script could not be started, so a broken launch fails here and not at
    // the comparison of the files.
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0);
    const QByteArray hecho = LeerBytes(carpeta.Archivo(QStringLiteral("Timetable.dat")));
    EXPECT_EQ(hecho, LeerBytes(QStringLiteral(DORNAVEL_SOURCE_DIR "/data/Timetable.dat")));
    // One row per league of the document (128) and the empty last row.
    EXPECT_EQ(hecho.count("\r\n"), 4 + 129 * 11);
}

// The socket's orders do only what the tab offers at the moment, and take
// no verifier that is not a short code of letters and digits.
TEST_F(ConexionTest, OrdenesDelSocketSoloLoQueLaPestanaOfrece)
{
    TFConexion& f = Crear();
    // OrdenRemota has three kinds of answer. No value means the order belongs to somebody else, an
    // empty array means it was recognised but has nothing to report, and "no" answers a download
    // that is not available.
    EXPECT_FALSE(f.OrdenRemota("pestanas").has_value()) << "not the tab's order";
    EXPECT_EQ(f.OrdenRemota("descargar"), QByteArray("no")) << "no download before the authorisation";
    EXPECT_FALSE(f.DescargaRealizada());
    // An empty code, a path, a space, a semicolon and a code of 65 digits. The last one holds
    // nothing but allowed characters, so it is its length that is refused.
    const QByteArray malos[] = {"verificar ", "verificar ../../etc", "verificar 12 34", "verificar 12;34",
                                "verificar " + QByteArray(65, '7')};
    for (const QByteArray& orden : malos) {
        EXPECT_EQ(f.OrdenRemota(orden), QByteArray()) << orden.constData();
        EXPECT_TRUE(f.EditVerifier->text().isEmpty());
    }
    EXPECT_TRUE(mensajes.textos.isEmpty());
    conexion_.reset();

    // Authorised, with the club chosen: the authorisation page is gone, and
    // so are its orders.
    IdEquipo = QStringLiteral("900101");
    EscribirProxy({"0", "", "", "", "", "", "", "TOKEN-A", "SECRETO-B"});
    TFConexion& autorizada = Crear();
    // The order is still recognised, hence an empty answer and not a missing one, but it must do
    // nothing. The empty address field below shows that no request token was fetched.
    EXPECT_EQ(autorizada.OrdenRemota("autorizar"), QByteArray());
    EXPECT_EQ(autorizada.OrdenRemota("verificar 1234567"), QByteArray());
    EXPECT_TRUE(autorizada.EditOAuthAlternativa->text().isEmpty());
    EXPECT_TRUE(mensajes.textos.isEmpty()) << qPrintable(mensajes.textos.join(QLatin1Char('\n')));
}

// The whole authorisation against the stand-in: request token, the
// service's page in the browser, the user's approval, verifier, access
// token, test request, club list, club choice, the club's identity in the
// Options form and the ini, the token stored; then the first run ends.
TEST_F(ConexionTest, AutorizacionCompletaYEleccionDeClub)
{
    if (!StandIn())
        GTEST_SKIP() << "python3 and openssl are needed for the stand-in";
    standIn_->Modo(QStringLiteral("reset=1"));
    standIn_->Configurar(carpeta);
    EsPrimeraEjecucion = true;
    TFConexion& f = Crear();

    f.BitBtnRequestTokenClick();
    ASSERT_FALSE(f.EditOAuthAlternativa->text().isEmpty()) << mensajes.textos.join('\n').toStdString();
    // The address shown to the user carries the request token, which the service needs to identify
    // the request. The matching secret must stay out of it, as the next check demands.
    EXPECT_TRUE(f.EditOAuthAlternativa->text().endsWith(QStringLiteral("/oauth/authorize.aspx?oauth_token=") + TokenSolicitud));
    EXPECT_FALSE(f.EditOAuthAlternativa->text().contains(TokenSolicitudSecreto));
    EXPECT_EQ(NavegadorOAuth().visitadas.first(), QStringLiteral("about:blank"));
    EXPECT_TRUE(f.PanelTaparWeb->isHidden()) << "the page is uncovered for the approval";
    EXPECT_FALSE(f.EditVerifier->isHidden());
    EXPECT_TRUE(f.BitBtnRequestToken->isHidden());

    // An empty verifier is refused.
    f.BitBtnDoneInWebClick();
    // value(0) gives an empty string if no message came, so a silent refusal fails this check
    // without reading past the end of the list.
    EXPECT_EQ(mensajes.textos.value(0), QStringLiteral("Error. Verifier not found. Please, read the instructions and try again"));

    const QString verificador = NavegadorOAuth().Aprobar();
    ASSERT_FALSE(verificador.isEmpty());
    f.EditVerifier->setText(verificador);
    f.BitBtnDoneInWebClick();
    ASSERT_FALSE(TokenAcceso.isEmpty());
    EXPECT_FALSE(f.PanelElegirTeamID->isHidden());
    EXPECT_EQ(f.RadioGroupElegirTeam->Items(), (QStringList{"900101", "900102"}));
    EXPECT_EQ(f.RadioGroupElegirTeam->ItemIndex(), 0);
    EXPECT_EQ(f.LabelElegirNombre->text(), QStringLiteral("Dornavel Demo FC"));
    EXPECT_EQ(f.LabelElegirPais->text(), QStringLiteral("España"));
    EXPECT_EQ(f.LabelElegirRegion->text(), QStringLiteral("Madrid"));
    EXPECT_EQ(f.LabelElegirSerie->text(), QStringLiteral("IV.12"));
    // Choosing the other club must refresh the labels at once. The choice is then put back to the
    // first club, whose data the rest of the test expects.
    f.RadioGroupElegirTeam->SetItemIndex(1);
    EXPECT_EQ(f.LabelElegirPais->text(), QStringLiteral("Sverige"));
    f.RadioGroupElegirTeam->SetItemIndex(0);
    // Stored only after the test request succeeded.
    const TIxoStringGrid proxy = LeerProxy();
    EXPECT_EQ(proxy.Cells(0, FilaProxy::Token), TokenAcceso);
    EXPECT_EQ(proxy.Cells(0, FilaProxy::TokenSecreto), TokenAccesoSecreto);

    f.BitBtnElegirTeamIDClick();
    EXPECT_EQ(IdEquipo, QStringLiteral("900101"));
    EXPECT_EQ(FOptions->EditUsuario->text(), QStringLiteral("DemoManager"));
    EXPECT_EQ(FOptions->EditUsuarioID->text(), QStringLiteral("900001"));
    EXPECT_EQ(FOptions->EditTeam->text(), QStringLiteral("Dornavel Demo FC"));
    EXPECT_EQ(FOptions->EditTeamID->text(), QStringLiteral("900101"));
    EXPECT_EQ(FOptions->EditJuvenilesTeamID->text(), QStringLiteral("900301"));
    EXPECT_EQ(FOptions->EditPais->text(), QStringLiteral("España"));
    EXPECT_EQ(FOptions->EditMoneda->text(), QStringLiteral("€"));
    EXPECT_EQ(FOptions->LabelInicioFecha->text(), standIn_->Fecha(QStringLiteral("2020-08-15")));
    EXPECT_EQ(IdEstadio, QStringLiteral("900201"));
    EXPECT_DOUBLE_EQ(FactorMoneda, 10.0);
    // A separate reader opened on the file itself. IniPrograma could hold the values in memory and
    // would not prove that they were written.
    const IniFile enDisco(carpeta.Archivo(QStringLiteral("Dornavel.ini")));
    const struct {
        const char* clave;
        const char* valor;
    } claves[] = {{"TeamID", "900101"}, {"Team", "Dornavel Demo FC"}, {"UsuarioID", "900001"}, {"Usuario", "DemoManager"},
                  {"ArenaID", "900201"}, {"YouthTeamID", "900301"}, {"YouthTeam", "Cantera Demo"}, {"Pais", "España"},
                  {"Moneda", "€"}, {"LabelInicioFecha", "2020-08-15"}};
    for (const auto& c : claves) {
        // Dates as the stand-in serves them, in the present.
        const QString valor = QString::fromUtf8(c.valor);
        EXPECT_EQ(enDisco.ReadString(QStringLiteral("Opciones"), QLatin1String(c.clave), QString()),
                  QLatin1String(c.clave) == QLatin1String("LabelInicioFecha") ? standIn_->Fecha(valor) : valor)
            << c.clave;
    }
    EXPECT_FALSE(enDisco.ReadString(QStringLiteral("Opciones"), QStringLiteral("LabelInicioTemporada"), QString()).isEmpty());
    EXPECT_TRUE(QDir(carpeta.Archivo(QStringLiteral("data/Xml/900101/Matches/Lineup"))).exists());
    EXPECT_TRUE(QDir(carpeta.Archivo(QStringLiteral("data/Xml/900101/Matches/Details"))).exists());
    EXPECT_FALSE(f.PanelConectado->isHidden());
    EXPECT_TRUE(f.Panel5->isHidden());
    EXPECT_FALSE(f.BitBtnRequestToken->isHidden()) << "back to the first step";
    EXPECT_TRUE(f.EditVerifier->text().isEmpty());

    // A download with the stored token works.
    EXPECT_EQ(DescargarFicheroXML(Peticion::Club + IdEquipo, carpeta.Archivo(QStringLiteral("data/Xml/club.xml"))),
              QStringLiteral("OK"));

    // First run: closing ends the program.
    f.BitBtnOAuthCerrarClick();
    // The hook installed in SetUp counts the request to end, which lets the test go on after the
    // program would have closed.
    EXPECT_EQ(finales, 1);
    EXPECT_TRUE(mensajes.textos.last().contains(QStringLiteral("Dornavel will close now to update team data.")));
    EXPECT_FALSE(mensajes.textos.last().contains(CarpetaPrograma)) << "no folder in the first-run message";
    // No secret reached any text the user sees.
    const QString visibles = TextosVisibles();
    for (const QString& secreto : {TokenAcceso, TokenAccesoSecreto, TokenSolicitudSecreto, conexion::kConsumerSecret})
        EXPECT_FALSE(visibles.contains(secreto));
}

// The wait for the service's page can be given up, while the blank page
// loads or while the service's page does: the page returns to its first
// step, says what happened, keeps nothing, and a new Token press works.
TEST_F(ConexionTest, LaEsperaDeLaPaginaDeAutorizacionSeCancela)
{
    if (!StandIn())
        GTEST_SKIP() << "python3 and openssl are needed for the stand-in";
    standIn_->Modo(QStringLiteral("reset=1"));
    standIn_->Configurar(carpeta);
    TFConexion& f = Crear();
    // The pages are numbered as mientrasCarga counts them: opening the blank page is visit 1 and
    // the service's page is visit 2. Clearing visitadas at the start of each case restarts that
    // count.
    const struct {
        const char* caso;
        int pagina;
    } casos[] = {{"while the blank page loads", 1}, {"while the service's page loads", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        NavegadorPrueba& navegador = NavegadorOAuth();
        navegador.visitadas.clear();
        navegador.detenidas = 0;
        mensajes.textos.clear();
        bool esperaVista = false;
        navegador.mientrasCarga = [&](int n) {
            if (n != c.pagina)
                return false;
            // The waiting state has to be looked at from inside the load. Once
            // BitBtnRequestTokenClick returns the label and the button are hidden again, so the
            // result is kept in esperaVista.
            esperaVista = !f.LabelEsperando1->isHidden() && !f.BitBtnCancelarEspera->isHidden()
                          && !f.BitBtnRequestToken->isEnabled();
            // The click arrives while BitBtnRequestTokenClick is still running, just as a user's
            // click would during the wait. The handler therefore has to notice the cancellation
            // when the load returns to it.
            f.BitBtnCancelarEspera->click();
            return true;
        };
        f.BitBtnRequestTokenClick();
        EXPECT_TRUE(esperaVista) << "the Cancel button shows beside the waiting label";
        EXPECT_EQ(navegador.detenidas, 1);
        EXPECT_EQ(navegador.visitadas.size(), c.pagina) << "no page is asked for after the Cancel";
        EXPECT_EQ(mensajes.textos, QStringList{QStringLiteral("The wait for Hattrick's authorization page was cancelled. "
                                                              "Nothing was stored: press 'Token' to start again.")});
        // Back at the first step.
        EXPECT_TRUE(f.LabelEsperando1->isHidden());
        EXPECT_TRUE(f.BitBtnCancelarEspera->isHidden());
        EXPECT_FALSE(f.BitBtnRequestToken->isHidden());
        EXPECT_TRUE(f.BitBtnRequestToken->isEnabled());
        EXPECT_FALSE(f.PanelTaparWeb->isHidden());
        EXPECT_TRUE(f.EditVerifier->isHidden());
        EXPECT_TRUE(f.EditOAuthAlternativa->text().isEmpty());
        EXPECT_TRUE(TokenSolicitud.isEmpty() && TokenSolicitudSecreto.isEmpty());
        EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("data/ProxyConfig.dat"))));
    }

    // The next press waits for the page to the end.
    NavegadorOAuth().mientrasCarga = nullptr;
    mensajes.textos.clear();
    f.BitBtnRequestTokenClick();
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join('\n').toStdString();
    EXPECT_FALSE(f.EditVerifier->isHidden());
    EXPECT_TRUE(f.PanelTaparWeb->isHidden());
    EXPECT_TRUE(f.BitBtnCancelarEspera->isHidden());
}

TEST_F(ConexionTest, ClubSinDocumentosNoSeDaPorConfigurado)
{
    if (!StandIn())
        GTEST_SKIP() << "python3 and openssl are needed for the stand-in";
    standIn_->Modo(QStringLiteral("reset=1"));
    standIn_->Configurar(carpeta);
    TFConexion& f = Crear();
    f.BitBtnRequestTokenClick();
    f.EditVerifier->setText(NavegadorOAuth().Aprobar());
    f.BitBtnDoneInWebClick();
    ASSERT_EQ(f.RadioGroupElegirTeam->Count(), 2);

    // The authorisation is complete by now, so only the documents asked for after the choice fail.
    // The mode is set back further down to show that the same form can finish the job without a
    // new authorisation.
    standIn_->Modo(QStringLiteral("answer=unavailable"));
    f.BitBtnElegirTeamIDClick();
    ASSERT_FALSE(mensajes.textos.isEmpty());
    EXPECT_TRUE(mensajes.textos.last().startsWith(QStringLiteral("Error. The club's documents could not be downloaded.")));
    EXPECT_FALSE(f.PanelElegirTeamID->isHidden()) << "the choice can be made again";
    EXPECT_TRUE(f.PanelConectado->isHidden());
    EXPECT_TRUE(FOptions->EditTeamID->text().isEmpty());
    EXPECT_TRUE(IdEquipo.isEmpty());

    standIn_->Modo(QStringLiteral("answer=normal"));
    f.BitBtnElegirTeamIDClick();
    EXPECT_FALSE(f.PanelConectado->isHidden());
    // Not the first run: closing returns to the Connection page with the
    // proxy group back in its place.
    f.BitBtnOAuthCerrarClick();
    // EsPrimeraEjecucion is false here. The same close button that ends the program on a first run
    // must leave it running now.
    EXPECT_EQ(finales, 0);
    EXPECT_EQ(f.PageControlConexion->currentIndex(), TFConexion::PaginaConexion);
    EXPECT_FALSE(f.PageControlConexion->isTabVisible(TFConexion::PaginaOAuth));
    EXPECT_EQ(f.GroupBoxProxy->parentWidget(), f.TabSheetConexion);
    EXPECT_FALSE(f.GroupBoxProxy->isHidden());
    // Below the gauge and above the timetable, as before the authorisation.
    f.resize(1020, 690);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_GE(f.GroupBoxProxy->geometry().top(), f.Gauge1->geometry().bottom());
    EXPECT_LE(f.GroupBoxProxy->geometry().bottom(), f.IxoStringGridHorario->geometry().top());
}

// A set-up step that fails (a currency rate of 0) changes nothing and
// leaves the choice open; a program that ended during the club choice
// offers it again at the next start, with the stored token.
TEST_F(ConexionTest, EleccionDeClubFallidaYRetomadaAlArrancar)
{
    if (!StandIn())
        GTEST_SKIP() << "python3 and openssl are needed for the stand-in";
    standIn_->Modo(QStringLiteral("reset=1"));
    standIn_->Configurar(carpeta);
    // The forms are reached through conexion_ and not through the returned reference, because the
    // test destroys them halfway and builds new ones.
    Crear();
    conexion_->BitBtnRequestTokenClick();
    conexion_->EditVerifier->setText(NavegadorOAuth().Aprobar());
    conexion_->BitBtnDoneInWebClick();
    ASSERT_FALSE(TokenAcceso.isEmpty());

    // The documents do arrive this time, but one of them holds an unusable value. It is a
    // different failure from a download that does not work, and it has its own message.
    standIn_->Modo(QStringLiteral("fail=worlddetails:zerorate"));
    conexion_->BitBtnElegirTeamIDClick();
    ASSERT_FALSE(mensajes.textos.isEmpty());
    EXPECT_TRUE(mensajes.textos.last().startsWith(QStringLiteral("Error. The club could not be set up.")))
        << mensajes.textos.last().toStdString();
    EXPECT_TRUE(mensajes.textos.last().contains(QStringLiteral("currency rate")));
    EXPECT_TRUE(conexion_->PanelConectado->isHidden());
    EXPECT_FALSE(conexion_->PanelElegirTeamID->isHidden());
    EXPECT_TRUE(IdEquipo.isEmpty());
    EXPECT_TRUE(FOptions->EditTeamID->text().isEmpty()) << "nothing half-made";
    EXPECT_TRUE(FOptions->EditTeam->text().isEmpty());
    EXPECT_FALSE(LeerBytes(carpeta.Archivo(QStringLiteral("Dornavel.ini"))).contains("TeamID=900101"));

    // The program ends here; the next start finds the token without a club.
    const QString token = TokenAcceso;
    conexion_.reset();
    opciones_.reset();
    TokenAcceso.clear();
    standIn_->Modo(QStringLiteral("fail="));
    TFConexion& f = Crear();
    EXPECT_EQ(TokenAcceso, token);
    EXPECT_EQ(f.PageControlConexion->currentIndex(), TFConexion::PaginaOAuth);
    EXPECT_FALSE(f.PanelElegirTeamID->isHidden());
    EXPECT_EQ(f.RadioGroupElegirTeam->Items(), (QStringList{"900101", "900102"}));
    f.BitBtnElegirTeamIDClick();
    EXPECT_EQ(IdEquipo, QStringLiteral("900101"));
    EXPECT_DOUBLE_EQ(FactorMoneda, 10.0);
    EXPECT_FALSE(f.PanelConectado->isHidden());
}

TEST_F(ConexionTest, TokenRechazadoYClavesRevocadas)
{
    if (!StandIn())
        GTEST_SKIP() << "python3 and openssl are needed for the stand-in";
    standIn_->Modo(QStringLiteral("reset=1&plus_token=1"));
    standIn_->Configurar(carpeta);
    TFConexion& f = Crear();
    // A token holding "+" is refused at once and a new one is asked for.
    f.BitBtnRequestTokenClick();
    EXPECT_FALSE(TokenSolicitud.contains(QLatin1Char('+')));
    EXPECT_FALSE(f.EditOAuthAlternativa->text().isEmpty());

    // A wrong verifier: no token, nothing stored, no message.
    f.EditVerifier->setText(QStringLiteral("0000000x"));
    f.BitBtnDoneInWebClick();
    EXPECT_TRUE(TokenAcceso.isEmpty());
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("data/ProxyConfig.dat"))));
    EXPECT_TRUE(f.PanelElegirTeamID->isHidden());
    EXPECT_TRUE(mensajes.textos.isEmpty());

    // Authorised, then revoked at the game: downloads fail; the user then
    // deletes the keys here.
    f.EditVerifier->setText(NavegadorOAuth().Aprobar());
    f.BitBtnDoneInWebClick();
    ASSERT_FALSE(TokenAcceso.isEmpty());
    standIn_->Modo(QStringLiteral("revoke=1"));
    const QString archivo = carpeta.Archivo(QStringLiteral("data/Xml/club.xml"));
    EXPECT_TRUE(DescargarFicheroXML(Peticion::Club + QStringLiteral("900101"), archivo).startsWith(QStringLiteral("Error downloading data/Xml/club.xml. ")));
    // The recorded message service gives these answers in place of a user. Cancel must keep the
    // token, although the service already rejects it; Ok deletes it from memory and from the file.
    mensajes.respuestas = {Respuesta::Cancel};
    f.BitBtnOAuthBorrarClavesClick();
    EXPECT_FALSE(TokenAcceso.isEmpty()) << "cancelled";
    mensajes.respuestas = {Respuesta::Ok};
    f.BitBtnOAuthBorrarClavesClick();
    EXPECT_TRUE(TokenAcceso.isEmpty() && TokenAccesoSecreto.isEmpty());
    const TIxoStringGrid proxy = LeerProxy();
    EXPECT_TRUE(proxy.Cells(0, FilaProxy::Token).isEmpty() && proxy.Cells(0, FilaProxy::TokenSecreto).isEmpty());
    EXPECT_EQ(f.PageControlConexion->currentIndex(), TFConexion::PaginaOAuth);
    EXPECT_FALSE(f.PageControlConexion->isTabVisible(TFConexion::PaginaConexion));
}

TEST_F(ConexionTest, ComprobacionesDelClub)
{
    TFConexion& f = Crear("[Opciones]\r\nTeamID=900101\r\nYouthTeamID=0\r\n");
    ASSERT_EQ(FOptions->EditTeamID->text(), QStringLiteral("900101"));
    // A document that cannot be read, or is absent, does not contradict the club, so
    // ComprobarEquipo stays true while ComprobarConexion is false. TeamID 555 is the reverse: the
    // connection works but the club is another. A readable document without a TeamID fails both.
    const struct {
        const char* documento; // empty: no file
        bool equipo;
        bool conexion;
    } casos[] = {
        {"<HattrickData><Team><TeamID>900101</TeamID></Team></HattrickData>", true, true},
        {"<HattrickData><Team><TeamID>555</TeamID></Team></HattrickData>", false, true},
        {"<HattrickData><Team /></HattrickData>", false, false},
        {"<HattrickData><Team>", true, false},
        {"", true, false},
    };
    for (const auto& c : casos) {
        // Without this the file of the previous case would still be there for the last one, which
        // stands for no file at all.
        QFile::remove(carpeta.Archivo(Ruta::Club));
        if (*c.documento)
            carpeta.Escribir(Ruta::Club, c.documento);
        EXPECT_EQ(f.ComprobarEquipo(), c.equipo) << c.documento;
        EXPECT_EQ(f.ComprobarConexion(), c.conexion) << c.documento;
    }

    // The team document is put in place by hand, so this step runs without the service. Its empty
    // YouthTeamID must replace the 0 from the ini with an empty field.
    carpeta.Escribir(Ruta::TeamDetails,
                     "<HattrickData><Team><TeamName>Nuevo Nombre</TeamName><YouthTeamID /><Arena><ArenaID>77</ArenaID>"
                     "</Arena></Team></HattrickData>");
    f.BajarDetallesEquipo();
    EXPECT_EQ(FOptions->EditTeam->text(), QStringLiteral("Nuevo Nombre"));
    EXPECT_EQ(FOptions->EditJuvenilesTeamID->text(), QString());
    EXPECT_EQ(IdEstadio, QStringLiteral("77"));
    const IniFile enDisco(carpeta.Archivo(QStringLiteral("Dornavel.ini")));
    EXPECT_EQ(enDisco.ReadString(QStringLiteral("Opciones"), QStringLiteral("Team"), QString()), QStringLiteral("Nuevo Nombre"));
    EXPECT_EQ(enDisco.ReadString(QStringLiteral("Opciones"), QStringLiteral("ArenaID"), QString()), QStringLiteral("77"));
}

TEST_F(ConexionTest, EquipoJuvenilDescubierto)
{
    if (!StandIn())
        GTEST_SKIP() << "python3 and openssl are needed for the stand-in";
    standIn_->Modo(QStringLiteral("reset=1"));
    standIn_->Configurar(carpeta);
    ASSERT_TRUE(conexion::Autorizar());
    // Configurar has already put settings in this ini, so the club section is appended to its
    // contents. Passing the text to Crear would overwrite the file and lose them.
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), LeerBytes(carpeta.Archivo(QStringLiteral("Dornavel.ini")))
                                                         + "[Opciones]\r\nTeamID=900101\r\nYouthTeamID=\r\n");
    carpeta.Reabrir();
    IdEquipo = QStringLiteral("900101");
    TFConexion& f = Crear();
    // The ini names no youth team, so the group starts hidden. That makes its appearance below an
    // effect of ActualizarEquipoJuveniles.
    ASSERT_TRUE(f.GroupBoxJuveniles->isHidden());
    f.ActualizarEquipoJuveniles();
    EXPECT_EQ(FOptions->EditJuvenilesTeamID->text(), QStringLiteral("900301"));
    EXPECT_EQ(FOptions->EditJuvenilesTeam->text(), QStringLiteral("Cantera Demo"));
    EXPECT_FALSE(f.GroupBoxJuveniles->isHidden());
    const IniFile enDisco(carpeta.Archivo(QStringLiteral("Dornavel.ini")));
    EXPECT_EQ(enDisco.ReadString(QStringLiteral("Opciones"), QStringLiteral("YouthTeamID"), QString()), QStringLiteral("900301"));
    EXPECT_EQ(enDisco.ReadString(QStringLiteral("Opciones"), QStringLiteral("YouthTeam"), QString()), QStringLiteral("Cantera Demo"));
}

TEST_F(ConexionTest, PasoDeTarsimo)
{
    TFConexion& f = Crear();
    const QString ini = carpeta.Archivo(Ruta::IniTarsimo);
    carpeta.Escribir(Ruta::IniTarsimo, "[Opciones]\r\nMensajeConexion=Tarsimo connection error.\r\n");
    // Without the program the previous run's line is shown.
    f.TarsimoConexion();
    EXPECT_TRUE(f.MemoConexion->toPlainText().endsWith(QStringLiteral("Tarsimo connection error.")));

    // A stand-in companion that writes its result line.
    const QString programa = carpeta.Archivo(Ruta::ProgramaTarsimo);
    // The script writes Tarsimo.ini by a relative name, so it replaces the file prepared above
    // only if it is started in the program's folder. Reading "download ok" instead of the earlier
    // error line proves both that it ran and that its result was read afterwards.
    carpeta.Escribir(Ruta::ProgramaTarsimo,
                     "#!/bin/sh\nprintf '[Opciones]\\r\\nMensajeConexion=Tarsimo, download ok\\r\\n' > Tarsimo.ini\n");
    // A freshly written file is not executable, and the script could not be started without the
    // owner's execute bit.
    QFile::setPermissions(programa, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    f.TarsimoConexion();
    const QStringList lineas = f.MemoConexion->toPlainText().split(QLatin1Char('\n'));
    // The notice must come before the result, as the second line from the end, since the user has
    // to read it while the companion is working.
    EXPECT_EQ(lineas.value(lineas.size() - 2), QStringLiteral(" Tarsimo update. Long procedure. Do not close the program..."));
    EXPECT_EQ(lineas.last(), QStringLiteral("Tarsimo, download ok"));
    EXPECT_TRUE(QFile::exists(ini));
}

} // namespace
