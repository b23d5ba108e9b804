// The program update against the stand-in of the program's site (over
// https): the version page's answers, the update page filled from the
// version and history pages, the backup beside the program folder, the
// setup archive's download with its progress, its checksum and its
// cancellation, and the install step, which opens the archive's folder and
// ends the program but never runs what was downloaded.

#include "platform/Proceso.h"
#include "ApoyoConexion.h"

#include "connection/NavegadorWeb.h"
#include "connection/UConexion.h"
#include "foundation/UGlobal.h"
#include "platform/Messages.h"
#include "gui/Escritorio.h"
#include "shell/UMain.h"
#include "shell/UOptions.h"
#include "squad/EdicionEquipo.h"
#include "support/ArchivoSinEscritura.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A browser that only notes the addresses it was sent to.
class NavegadorNulo : public TNavegadorWeb {
public:
    using TNavegadorWeb::TNavegadorWeb;
    void Navegar(const QString& url) override { direccion_ = url; }
    bool TextoHtml(QStringList& lineas) override
    {
        lineas.clear();
        return true;
    }
    QString Direccion() const override { return direccion_; }

private:
    QString direccion_;
};

QByteArray Sha256(const QByteArray& datos)
{
    return QCryptographicHash::hash(datos, QCryptographicHash::Sha256).toHex();
}

class ActualizarTest : public testing::Test {
protected:
    static void SetUpTestSuite() { standIn_ = std::make_unique<conexion::StandInCHPP>(); }
    static void TearDownTestSuite() { standIn_.reset(); }

    void SetUp() override
    {
        if (!standIn_->Disponible() || standIn_->CA().isEmpty())
            GTEST_SKIP() << "the stand-in needs python3 and openssl";
        InstalarServicioMensajes(&mensajes);
        EstablecerFinPrograma([this] { ++finales; });
        EstablecerManejadorEscritorio([this](const QUrl& url) {
            abiertas << url;
            return true;
        });
        EstablecerFabricaNavegador([](QWidget* padre) { return new NavegadorNulo(padre); });
        carpeta.Escribir(QStringLiteral("data/EventsData.dat"), "TIxoStringGrid\r\n1\r\n0\r\n0\r\n");
        carpeta.Escribir(QStringLiteral("language/English.lng"),
                         conexion::LeerBytes(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/English.lng")));
        standIn_->Configurar(carpeta, conexion::kConsumerSecret,
                             QStringLiteral("[Web]\r\nDireccion=%1\r\n[Version]\r\nVersion=0401000\r\n"
                                            "[Opciones]\r\nLanguage=English\r\n")
                                 .arg(standIn_->Direccion())
                                 .toUtf8());
        Sitio(QStringLiteral("reset=1"));
        opciones_ = std::make_unique<TFOptions>();
        FOptions = opciones_.get();
        conexion_ = std::make_unique<TFConexion>();
        copias_ = QDir::cleanPath(carpeta.Ruta()) + QStringLiteral("_backup/");
    }
    void TearDown() override
    {
        conexion_.reset();
        FOptions = nullptr;
        opciones_.reset();
        if (!copias_.isEmpty())
            QDir(copias_).removeRecursively();
        EstablecerFabricaNavegador(nullptr);
        EstablecerManejadorEscritorio(nullptr);
        EstablecerFinPrograma(nullptr);
        InstalarServicioMensajes(nullptr);
    }

    static void Sitio(const QString& consulta) { standIn_->Control(QStringLiteral("/_standin/dnv?") + consulta); }
    // The archive the site serves for its version, as a plain request gets it.
    static QByteArray Archivo(const QString& etiqueta)
    {
        ClienteHttp cliente;
        cliente.SetCertificadosCA(standIn_->CA());
        return cliente.Get(standIn_->Direccion() + QStringLiteral("/files/Dornavel_setup_") + etiqueta
                           + QStringLiteral(".tar.gz"))
            .cuerpo;
    }
    QString Comprobar()
    {
        QString resultado;
        conexion_->ComprobarNuevaVersion(resultado);
        return resultado;
    }

    static inline std::unique_ptr<conexion::StandInCHPP> standIn_;
    // Records the messages as MensajesGrabados does, and runs `alMostrar`
    // while each box would be open.
    struct MensajesVistos : MensajesGrabados {
        std::function<void()> alMostrar;
        void Mostrar(const QString& texto, TipoMensaje tipo) override
        {
            if (alMostrar)
                alMostrar();
            MensajesGrabados::Mostrar(texto, tipo);
        }
    };

    CarpetaProgramaTemporal carpeta;
    MensajesVistos mensajes;
    std::unique_ptr<TFOptions> opciones_;
    std::unique_ptr<TFConexion> conexion_;
    QString copias_;
    QList<QUrl> abiertas;
    int finales = 0;
};

TEST_F(ActualizarTest, RespuestasDeLaPaginaDeVersion)
{
    const struct {
        const char* control;
        const char* resultado;
        const char* codigo;
    } casos[] = {
        {"version=0402000", "New", "0402000"},
        {"version=0401000", "Old", "0401000"},
        {"version=0399000", "Old", "0399000"},
        {"page=noversion", "No", ""},
        {"page=garbage", "No", ""},
        {"page=missing", "No", ""},
        // Not seven digits: refused before it names a file or an address.
        {"version=04O2000", "No", ""},
        {"version=40200", "No", ""},
    };
    for (const auto& c : casos) {
        Sitio(QStringLiteral("reset=1&") + QLatin1String(c.control));
        EXPECT_EQ(Comprobar(), QLatin1String(c.resultado)) << c.control;
        EXPECT_EQ(conexion_->CodigoVersionNueva(), QLatin1String(c.codigo)) << c.control;
    }
}

TEST_F(ActualizarTest, CopiaDescargaComprobadaEInstalacion)
{
    ASSERT_EQ(Comprobar(), QStringLiteral("New"));
    EXPECT_EQ(conexion_->SumaInstalador().toLatin1(), Sha256(Archivo(QStringLiteral("4.02"))));
    TFConexion& c = *conexion_;
    c.CompletarDatosActualizar();
    EXPECT_EQ(c.LabelVersion->text(), QStringLiteral("4.01"));
    EXPECT_EQ(c.LabelVersion2->text(), QStringLiteral("4.02"));
    EXPECT_EQ(c.MemoNovedades->toPlainText(),
              QStringLiteral("4.02\nNew youth players news page\nUpdate from the program site with checked downloads"));
    EXPECT_EQ(c.EditInstallDirectorio->text(), copias_);
    EXPECT_EQ(c.EditInstallSubDir->text(), QStringLiteral("4.01"));
    EXPECT_EQ(c.EditFicheroDescarga->text(),
              standIn_->Direccion() + QStringLiteral("/files/Dornavel_setup_4.02.tar.gz"));
    EXPECT_EQ(c.EditFicheroDestino->text(), copias_ + QStringLiteral("Dornavel_setup_4.02.tar.gz"));
    EXPECT_TRUE(c.PanelEjecutar->isHidden());

    // Step 1: the program folder is copied beside it.
    c.BitBtnBackup->click();
    EXPECT_TRUE(QFile::exists(copias_ + QStringLiteral("4.01/Dornavel.ini")));
    EXPECT_TRUE(QFile::exists(copias_ + QStringLiteral("4.01/language/English.lng")));
    EXPECT_TRUE(c.PanelBackup->isHidden());
    EXPECT_EQ(mensajes.textos, QStringList{"Done."});

    // Step 2, with its progress: the checked archive takes its name, and
    // the bar is full when the box says it is done.
    QList<int> avance;
    QObject::connect(c.ProgressBarDescarga, &QProgressBar::valueChanged, [&avance](int v) { avance << v; });
    int porcentajeAlTerminar = -1;
    mensajes.alMostrar = [&] {
        const QProgressBar* barra = c.ProgressBarDescarga;
        if (barra->maximum() > barra->minimum())
            porcentajeAlTerminar = 100 * (barra->value() - barra->minimum()) / (barra->maximum() - barra->minimum());
    };
    c.BitBtnDescarga->click();
    mensajes.alMostrar = nullptr;
    EXPECT_EQ(porcentajeAlTerminar, 100);
    const QString destino = copias_ + QStringLiteral("Dornavel_setup_4.02.tar.gz");
    ASSERT_TRUE(QFile::exists(destino)) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Sha256(conexion::LeerBytes(destino)), Sha256(Archivo(QStringLiteral("4.02"))));
    EXPECT_FALSE(avance.isEmpty());
    EXPECT_TRUE(c.ProgressBarDescarga->isHidden());
    EXPECT_TRUE(c.PanelDescarga->isHidden());
    EXPECT_FALSE(c.PanelEjecutar->isHidden());
    EXPECT_EQ(QDir(copias_).entryList(QDir::Files | QDir::Hidden), QStringList{"Dornavel_setup_4.02.tar.gz"});

    // Step 3: the box names the archive's folder, also on a desktop that
    // opens no folder window; the folder is asked to open and the program
    // ends; nothing runs.
    EstablecerManejadorEscritorio([this](const QUrl& url) {
        abiertas << url;
        return false;
    });
    c.BitBtnEjecutar->click();
    EXPECT_EQ(mensajes.textos.last(),
              QStringLiteral("Dornavel will close now. Install the new version from the setup archive in this folder, "
                             "which opens where the desktop can show it:\n")
                  + QDir::cleanPath(carpeta.Ruta()) + QStringLiteral("_backup"));
    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_EQ(QDir::cleanPath(abiertas[0].toLocalFile()), QDir::cleanPath(copias_));
    EXPECT_EQ(finales, 1);
}

TEST_F(ActualizarTest, ArchivoQueNoCoincideSeRechazaYSeBorra)
{
    Sitio(QStringLiteral("setup=corrupt"));
    ASSERT_EQ(Comprobar(), QStringLiteral("New"));
    TFConexion& c = *conexion_;
    c.CompletarDatosActualizar();
    // The backup folder does not exist yet: the download makes it.
    ASSERT_FALSE(QDir(copias_).exists());
    c.BitBtnDescarga->click();
    EXPECT_EQ(mensajes.textos.last(),
              QStringLiteral("Error downloading. The downloaded file does not match the checksum published by the "
                             "program's site. It has been deleted."));
    EXPECT_TRUE(QDir(copias_).exists());
    EXPECT_EQ(QDir(copias_).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(c.PanelDescarga->isHidden());
    EXPECT_TRUE(c.PanelEjecutar->isHidden());

    // A file changed after its download is deleted at the install step.
    QFile cambiado(c.EditFicheroDestino->text());
    ASSERT_TRUE(cambiado.open(QIODevice::WriteOnly));
    cambiado.write("#!/bin/sh\necho not the setup\n");
    cambiado.close();
    c.BitBtnEjecutar->click();
    EXPECT_FALSE(QFile::exists(c.EditFicheroDestino->text()));
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_EQ(finales, 0);
}

TEST_F(ActualizarTest, DescargaCanceladaNoDejaNada)
{
    Sitio(QStringLiteral("setup=slow"));
    ASSERT_EQ(Comprobar(), QStringLiteral("New"));
    TFConexion& c = *conexion_;
    c.CompletarDatosActualizar();
    QObject::connect(c.ProgressBarDescarga, &QProgressBar::valueChanged, [&c](int v) {
        if (v > 0 && !c.BitBtnCancelarDescarga->isHidden())
            c.BitBtnCancelarDescarga->click();
    });
    c.BitBtnDescarga->click();
    EXPECT_EQ(mensajes.textos.last(), QStringLiteral("Error downloading. Download cancelled."));
    EXPECT_EQ(QDir(copias_).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(c.BitBtnDescarga->isEnabled());
    EXPECT_FALSE(c.PanelDescarga->isHidden());
}

// The install step while a role the user fixed on the Team tab waits for
// data/Players.dat, which cannot be written: the program closes as its
// window's close does. The edit and the settings are saved first; what
// still cannot be written is told in the program's language, the table
// named from the program folder, and the program ends all the same. With
// room made before the click, the close writes the role and the next start
// shows it.
TEST_F(ActualizarTest, InstalarCierraComoLaVentanaYGuardaLoPendiente)
{
    // The whole program this time, not the Connection form alone.
    conexion_.reset();
    FOptions = nullptr;
    opciones_.reset();
    carpeta.CopiarDatosPristinos();
    carpeta.UsarIdiomaDistribuido(QStringLiteral("English.lng"));
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    struct Programa {
        Programa(const QString& ruta) { CrearFormulariosInicio(ruta); }
        Programa(const Programa&) = delete;
        Programa& operator=(const Programa&) = delete;
        ~Programa() { DestruirFormulariosInicio(); }
    };
    const struct {
        const char* idioma;
        bool sitio; // room made before the click
        const char* aviso;
        const char* cierre; // the close's box; none when empty
    } casos[] = {
        // The box names the archive's folder on its last line.
        {"English", false,
         "Dornavel will close now. Install the new version from the setup archive in this folder, which opens where "
         "the desktop can show it:\n",
         "Dornavel closes without what follows, which could not be saved:\nError. Saving table data/Players.dat. "},
        {"English", true,
         "Dornavel will close now. Install the new version from the setup archive in this folder, which opens where "
         "the desktop can show it:\n",
         ""},
        {"Espa\xc3\xb1ol", false,
         "Dornavel se cerrar\xc3\xa1 ahora. Instale la nueva versi\xc3\xb3n desde el archivo de instalaci\xc3\xb3n "
         "de esta carpeta, que se abre si el escritorio puede mostrarla:\n",
         "Dornavel se cierra sin lo que sigue, que no se pudo guardar:\nError. No se pudo guardar la tabla "
         "data/Players.dat. "},
        {"Espa\xc3\xb1ol", true,
         "Dornavel se cerrar\xc3\xa1 ahora. Instale la nueva versi\xc3\xb3n desde el archivo de instalaci\xc3\xb3n "
         "de esta carpeta, que se abre si el escritorio puede mostrarla:\n",
         ""},
    };
    const QString jugadores = carpeta.Archivo(QStringLiteral("data/Players.dat"));
    const QString ini = carpeta.Archivo(QStringLiteral("Dornavel.ini"));
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.idioma) + (caso.sitio ? ", room made" : ", no room"));
        finales = 0;
        standIn_->Configurar(carpeta, conexion::kConsumerSecret,
                             QStringLiteral("[Web]\r\nDireccion=%1\r\n[Version]\r\nVersion=0401000\r\n"
                                            "[Opciones]\r\nTeamID=123456\r\nLanguage=%2\r\nLanguageOld=%2\r\n")
                                 .arg(standIn_->Direccion(), QString::fromUtf8(caso.idioma))
                                 .toUtf8());
        TablaDeAna(jugadores);
        QDir(copias_).removeRecursively();
        {
            const Programa programa(carpeta.Ruta());
            ArchivoSinEscritura sinEscritura(jugadores);
            if (!sinEscritura.Bloqueado())
                GTEST_SKIP() << "this system lets every file be replaced";
            FEquipo->FormShow();
            const QString rol = TextoIdioma(QStringLiteral("Transfers"), QStringLiteral("Role8"));
            ASSERT_FALSE(rol.isEmpty());
            ASSERT_EQ(ElegirPosicion(1, rol), QStringLiteral("** ") + rol + QStringLiteral("  -"));
            ASSERT_TRUE(AvisoGuardadosEquipo().contains(QLatin1String("data/Players.dat")))
                << "the tab tells the edit is not on disk";

            // The setup archive downloaded; the settings are not on disk yet.
            TFConexion& c = *FConexion;
            QString resultado;
            c.ComprobarNuevaVersion(resultado);
            ASSERT_EQ(resultado, QStringLiteral("New"));
            c.CompletarDatosActualizar();
            c.BitBtnDescarga->click();
            ASSERT_FALSE(c.PanelEjecutar->isHidden()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
            ASSERT_FALSE(conexion::LeerBytes(ini).contains("GridAltura"));
            if (caso.sitio)
                sinEscritura.Liberar();
            mensajes.textos.clear();
            c.BitBtnEjecutar->click();

            EXPECT_EQ(finales, 1) << "the program ends";
            EXPECT_TRUE(FMain->Cerrado()) << "through the window's close";
            ASSERT_GE(mensajes.textos.size(), 1);
            EXPECT_EQ(mensajes.textos.first(),
                      QString::fromUtf8(caso.aviso) + QDir::cleanPath(carpeta.Ruta()) + QStringLiteral("_backup"));
            if (*caso.cierre) {
                ASSERT_EQ(mensajes.textos.size(), 2) << mensajes.textos.join(QLatin1Char('|')).toStdString();
                EXPECT_TRUE(mensajes.textos[1].startsWith(QString::fromUtf8(caso.cierre)))
                    << mensajes.textos[1].toStdString();
            } else {
                EXPECT_EQ(mensajes.textos.size(), 1) << mensajes.textos.join(QLatin1Char('|')).toStdString();
            }
            EXPECT_TRUE(conexion::LeerBytes(ini).contains("GridAltura")) << "the settings are saved";
            EXPECT_EQ(conexion::LeerBytes(jugadores).contains(("** " + rol + "  -").toUtf8()), caso.sitio);
        }
        if (caso.sitio) {
            const Programa programa(carpeta.Ruta());
            EXPECT_TRUE(FEquipo->IxoStringGridJugadores.Cells(7, 1).startsWith(QStringLiteral("** ")))
                << FEquipo->IxoStringGridJugadores.Cells(7, 1).toStdString();
        }
    }
}

TEST_F(ActualizarTest, HistoriaSinMarcasYSitioSinRespuesta)
{
    Sitio(QStringLiteral("history=nomarkers"));
    ASSERT_EQ(Comprobar(), QStringLiteral("New"));
    conexion_->CompletarDatosActualizar();
    EXPECT_EQ(conexion_->MemoNovedades->toPlainText(),
              QStringLiteral("The release notes could not be read from the program's site."));

    // A site that does not answer: no version news, and no checksum to
    // download against.
    carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                     QByteArrayLiteral("[Web]\r\nDireccion=https://127.0.0.1:9\r\n[Version]\r\nVersion=0401000\r\n"));
    carpeta.Reabrir();
    EXPECT_EQ(Comprobar(), QStringLiteral("No"));
    EXPECT_TRUE(conexion_->SumaInstalador().isEmpty());
}

} // namespace
