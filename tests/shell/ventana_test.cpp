// The main window as a desktop window: its tab pages follow the window when
// it grows beyond the design's 1020 x 718, and at that default size, with the
// shipped English texts and the default font, no caption, check box, button
// or group title of the Connection, Options and Info tabs is cut off; in both
// shipped languages every tab and every page caption of the Matches tab shows
// whole.

#include "connection/NavegadorWeb.h"
#include "chpp/UConectar.h"
#include "connection/UConexion.h"
#include "matches/UPartidos.h"
#include "matches/UPartidosVisor.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "platform/Messages.h"
#include "shell/UInfo.h"
#include "shell/UMain.h"
#include "support/ProgramFolder.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A browser that shows nothing: the pages are not what is measured here.
class NavegadorVacio : public TNavegadorWeb {
public:
    using TNavegadorWeb::TNavegadorWeb;
    void Navegar(const QString&) override {}
    bool TextoHtml(QStringList&) override { return false; }
    QString Direccion() const override { return QString(); }
};

class Ventana : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        EstablecerFabricaNavegador([](QWidget* padre) { return new NavegadorVacio(padre); });
        QFile ingles(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/English.lng"));
        ASSERT_TRUE(ingles.open(QIODevice::ReadOnly));
        carpeta.Escribir(QStringLiteral("language/English.lng"), ingles.readAll());
    }
    void TearDown() override
    {
        DestruirFormulariosInicio();
        EstablecerFabricaNavegador(nullptr);
        InstalarServicioMensajes(nullptr);
        TokenAcceso.clear();
    }

    // With a club the program is authorised and shows the download page;
    // without, it is a first run and shows the authorisation page.
    void Arrancar(bool conEquipo)
    {
        TokenAcceso = conEquipo ? QStringLiteral("token") : QString();
        if (conEquipo)
            carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nTeamID=123456\r\nYouthTeamID=654321\r\n");
        CrearFormulariosInicio(carpeta.Ruta());
        FMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FMain));
    }

    // Authorised, with a club, in a shipped language (its name as the
    // Options tab stores it, and its file's), the window shown.
    void ArrancarEnIdioma(const char* nombre, const char* fichero)
    {
        QFile archivo(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/%1.lng").arg(QLatin1String(fichero)));
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        carpeta.Escribir(QStringLiteral("language/%1.lng").arg(QLatin1String(fichero)), archivo.readAll());
        TokenAcceso = QStringLiteral("token");
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), QByteArray("[Opciones]\r\nTeamID=123456\r\nLanguage=")
                                                            + nombre + "\r\nLanguageOld=" + nombre + "\r\n");
        CrearFormulariosInicio(carpeta.Ruta());
        FMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FMain));
    }

    void Elegir(TPestana pestana)
    {
        const int indice = FMain->IndicePestana(pestana);
        ASSERT_GE(indice, 0);
        FMain->TabControl1->setCurrentIndex(indice);
        QCoreApplication::processEvents();
    }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
};

// The part of a control that its parents, up to the form, leave in sight.
QRect PartoVisible(const QWidget* control, const QWidget* formulario)
{
    QRect visible(control->mapTo(formulario, QPoint(0, 0)), control->size());
    for (const QWidget* padre = control->parentWidget(); padre && padre != formulario; padre = padre->parentWidget())
        visible &= QRect(padre->mapTo(formulario, QPoint(0, 0)), padre->size());
    return visible & formulario->rect();
}

// The texts of the form's visible labels, buttons, check boxes, group
// titles and tabs that do not fit the room they are given, each with why.
QStringList TextosCortados(const QWidget* formulario)
{
    QStringList cortados;
    for (const QWidget* control : formulario->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(formulario))
            continue;
        QString texto;
        bool cabe = true;
        if (const auto* etiqueta = qobject_cast<const QLabel*>(control)) {
            texto = etiqueta->text();
            cabe = etiqueta->wordWrap() ? etiqueta->height() >= etiqueta->heightForWidth(etiqueta->width())
                                        : etiqueta->width() >= etiqueta->sizeHint().width();
        } else if (const auto* boton = qobject_cast<const QAbstractButton*>(control)) {
            texto = boton->text();
            cabe = boton->width() >= boton->sizeHint().width();
        } else if (const auto* grupo = qobject_cast<const QGroupBox*>(control)) {
            texto = grupo->title();
            cabe = grupo->width() >= grupo->minimumSizeHint().width();
        } else if (const auto* pestanas = qobject_cast<const QTabBar*>(control)) {
            for (int i = 0; i < pestanas->count(); ++i)
                if (pestanas->isTabVisible(i) && !pestanas->rect().contains(pestanas->tabRect(i)))
                    cortados << QStringLiteral("tab \"%1\" out of its bar").arg(pestanas->tabText(i));
            continue;
        } else {
            continue;
        }
        if (texto.isEmpty())
            continue;
        if (!cabe)
            cortados << QStringLiteral("\"%1\" (%2) narrower than its text").arg(texto, control->objectName());
        else if (PartoVisible(control, formulario).size() != control->size())
            cortados << QStringLiteral("\"%1\" (%2) clipped by its parents").arg(texto, control->objectName());
    }
    return cortados;
}

TEST_F(Ventana, AlAgrandarLaVentanaCrecenLasPaginasDeLasPestanas)
{
    Arrancar(true);
    Elegir(TPestana::Conexion);
    // The headless screen is smaller than the design: the client area keeps
    // the design's size and scrolls.
    const QSize pagina = FConexion->size();
    const QSize progreso = FConexion->MemoConexion->size();
    EXPECT_EQ(FMain->ScrollBox->widget()->size(), QSize(TFMain::AnchoCliente, TFMain::AltoCliente));

    FMain->resize(1600, 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(FMain->ScrollBox->widget()->size(), QSize(1600, 1000));
    EXPECT_EQ(FMain->ScrollBox->horizontalScrollBar()->maximum(), 0) << "nothing left to scroll";
    EXPECT_EQ(FMain->AreaPestanas->width(), 1600);
    EXPECT_EQ(FConexion->size(), FMain->AreaPestanas->size());
    EXPECT_EQ(FConexion->width(), pagina.width() + 580);
    EXPECT_EQ(FConexion->height(), pagina.height() + 282);
    EXPECT_GT(FConexion->MemoConexion->width(), progreso.width()) << "the progress log takes the room";
    EXPECT_GT(FConexion->MemoConexion->height(), progreso.height());

    // Every long-lived tab shown fills the grown page.
    for (const TPestana pestana : {TPestana::Opciones, TPestana::Info}) {
        Elegir(pestana);
        const QWidget* formulario = FMain->FormularioActual.data();
        ASSERT_NE(formulario, nullptr);
        EXPECT_EQ(formulario->size(), FMain->AreaPestanas->size());
    }
}

TEST_F(Ventana, EnElTamanoPorDefectoNingunTextoQuedaCortado)
{
    struct Caso {
        const char* nombre;
        bool conEquipo;
        TPestana pestana;
    };
    const Caso casos[] = {
        {"Connection, download page", true, TPestana::Conexion},
        {"Options", true, TPestana::Opciones},
        {"Info", true, TPestana::Info},
        {"Connection, authorisation page with the proxy", false, TPestana::Conexion},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A start that finds its tables: no start-up notice takes room.
        carpeta.CopiarDatosPristinos();
        Arrancar(caso.conEquipo);
        Elegir(caso.pestana);
        const QWidget* formulario = FMain->FormularioActual.data();
        ASSERT_NE(formulario, nullptr);
        EXPECT_EQ(TextosCortados(formulario), QStringList());
        if (!caso.conEquipo) {
            // The steps after the request token, and the club choice.
            for (QWidget* paso : std::initializer_list<QWidget*>{FConexion->LabelOAuth3, FConexion->LabelOAuth4,
                                                                 FConexion->LabelVerifier, FConexion->EditVerifier,
                                                                 FConexion->BitBtnDoneInWeb, FConexion->LabelEsperando2,
                                                                 FConexion->PanelElegirTeamID})
                paso->show();
            FConexion->BitBtnRequestToken->hide();
            QCoreApplication::processEvents();
            EXPECT_EQ(TextosCortados(formulario), QStringList()) << "the later steps";
        }
        DestruirFormulariosInicio();
    }
}

// The captions of a tab strip that do not show whole: drawn shortened with
// "…" (the room the style leaves for the text is narrower than the text) or
// out of the strip.
QStringList PestanasAbreviadas(const QTabBar* tira)
{
    QStringList abreviadas;
    for (int i = 0; i < tira->count(); ++i) {
        if (!tira->isTabVisible(i))
            continue;
        QStyleOptionTab opcion;
        opcion.initFrom(tira);
        opcion.shape = tira->shape();
        opcion.rect = tira->tabRect(i);
        opcion.text = tira->tabText(i);
        const QRect texto = tira->style()->subElementRect(QStyle::SE_TabBarTabText, &opcion, tira);
        if (texto.width() < tira->fontMetrics().horizontalAdvance(tira->tabText(i))
            || !tira->rect().contains(tira->tabRect(i)))
            abreviadas << tira->tabText(i);
    }
    return abreviadas;
}

TEST_F(Ventana, EnElTamanoPorDefectoSeVenTodasLasPestanasEnAmbosIdiomas)
{
    // The language's name as the Options tab stores it, and its file.
    const std::pair<const char*, const char*> idiomas[] = {{"English", "English"}, {"Espa\xc3\xb1ol", "Espanol"}};
    for (const auto& [nombre, fichero] : idiomas) {
        const char* idioma = fichero;
        SCOPED_TRACE(idioma);
        ASSERT_NO_FATAL_FAILURE(ArrancarEnIdioma(nombre, fichero));
        EXPECT_TRUE(RutaIdioma.endsWith(QStringLiteral("/language/%1.lng").arg(QLatin1String(idioma))));
        // The program opens on the last tab; the first is in sight too.
        const QTabBar* tira = FMain->TabControl1;
        ASSERT_EQ(tira->count(), 15);
        EXPECT_EQ(tira->currentIndex(), 14);
        for (int i = 0; i < tira->count(); ++i)
            EXPECT_TRUE(tira->rect().contains(tira->tabRect(i))) << tira->tabText(i).toStdString();
        // The Matches tab's strip of match pages at the default size: every
        // caption whole.
        FMain->resize(1020, 718);
        Elegir(TPestana::Partidos);
        const QTabBar* paginas = FPartidos->PageControlPartido->tabBar();
        ASSERT_TRUE(paginas->isVisible());
        EXPECT_EQ(paginas->count(), 10);
        EXPECT_EQ(PestanasAbreviadas(paginas).join(QStringLiteral(" | ")).toStdString(), "");
        const QString capturas = qEnvironmentVariable("DORNAVEL_CAPTURAS");
        if (!capturas.isEmpty())
            FMain->grab().save(QStringLiteral("%1/matches_%2.png").arg(capturas, QLatin1String(idioma)));
        DestruirFormulariosInicio();
    }
}

// The Errors box at the default size, in English and in Spanish: after a
// few short lines, each of the longest entries a download writes (the weekly
// tables that hold weeks back, with their way out; the copies that did not
// fit on a full disk) shows whole as the newest, from its first word to its
// last. With DORNAVEL_CAPTURAS set, a picture of the tab is kept.
TEST_F(Ventana, ElCuadroDeErroresMuestraEnteraSuEntradaMasNueva)
{
    const std::pair<const char*, const char*> idiomas[] = {{"English", "English"}, {"Espa\xc3\xb1ol", "Espanol"}};
    for (const auto& [nombre, fichero] : idiomas) {
        SCOPED_TRACE(fichero);
        // The shipped tables (no start-up notice), the program authorised.
        carpeta.CopiarDatosPristinos();
        ASSERT_TRUE(QFile::remove(carpeta.Archivo(QStringLiteral("data/ProxyConfig.dat"))));
        ASSERT_NO_FATAL_FAILURE(ArrancarEnIdioma(nombre, fichero));
        FMain->resize(TFMain::AnchoCliente, TFMain::AltoCliente);
        Elegir(TPestana::Conexion);
        QPlainTextEdit& errores = *FConexion->MemoErrores;
        const auto texto = [](const char* seccion, const char* clave) {
            return TextoIdioma(QLatin1String(seccion), QLatin1String(clave));
        };
        const QString causa = texto("General", "MessageTableCutInRow").arg(7).arg(51);
        const QString salida = texto("General", "MessageTableWayOut");
        const QString largas[] = {
            texto("Connection", "MessageWeeksWaitForTablesMany")
                .arg(QStringLiteral("data/Players.dat: ") + causa + QStringLiteral("; data/ClubStaff.dat: ") + causa,
                     QStringLiteral("84-05, 84-06"),
                     salida.arg(QStringLiteral("data/Players.dat")) + QStringLiteral("; ")
                         + salida.arg(QStringLiteral("data/ClubStaff.dat"))),
            texto("Connection", "MessageDownloadStoppedNoCopiesDiskFull").arg(QStringLiteral("data/")),
        };
        for (const QString& larga : largas) {
            ASSERT_GT(larga.size(), 200) << larga.toStdString();
            for (int i = 0; i < 3; ++i)
                errores.appendPlainText(QStringLiteral("No download. Error downloading data/Xml/club.xml. HTTP status 503."));
            errores.appendPlainText(larga);
            MostrarEntradasEnteras(errores);
            QCoreApplication::processEvents();
            QTextCursor inicio(errores.document()->lastBlock());
            QTextCursor fin(errores.document());
            fin.movePosition(QTextCursor::End);
            EXPECT_GE(errores.cursorRect(inicio).top(), 0) << "its first line in sight";
            EXPECT_LE(errores.cursorRect(fin).bottom(), errores.viewport()->height()) << "its last line in sight";
            const QString capturas = qEnvironmentVariable("DORNAVEL_CAPTURAS");
            if (!capturas.isEmpty())
                FMain->grab().save(QStringLiteral("%1/errores_%2_%3.png")
                                       .arg(capturas, QLatin1String(fichero))
                                       .arg(&larga - largas));
        }
        EXPECT_EQ(FMain->ScrollBox->verticalScrollBar()->maximum(), 0) << "the window keeps its size";
        DestruirFormulariosInicio();
    }
}

TEST_F(Ventana, DuranteUnaDescargaLosRegistrosSiguenLegiblesYElRestoEspera)
{
    Arrancar(true);
    Elegir(TPestana::Conexion);
    TFConexion& f = *FConexion;
    f.EditProxyServer->setEnabled(false);
    for (int i = 0; i < 200; ++i)
        f.MemoConexion->appendPlainText(QStringLiteral("Downloading document %1").arg(i));

    // What a download does at its start and at its end.
    f.BitBtnConexion->setEnabled(false);
    f.ConexionInicio();
    for (int i = 0; i < 200; ++i)
        f.MemoConexion->appendPlainText(QStringLiteral("Downloading document %1").arg(i));
    EXPECT_TRUE(f.MemoConexion->isEnabled());
    EXPECT_TRUE(f.MemoErrores->isEnabled());
    EXPECT_TRUE(f.MemoConexion->verticalScrollBar()->isEnabled());
    EXPECT_GT(f.MemoConexion->verticalScrollBar()->maximum(), 0) << "long logs scroll";
    EXPECT_FALSE(f.GroupBoxMiEquipo->isEnabled());
    EXPECT_FALSE(f.GroupBoxProxy->isEnabled());
    EXPECT_FALSE(f.PageControlConexion->tabBar()->isEnabled());
    // The status line takes its room from the pages: at the default size
    // the window gets no scroll bars while it shows.
    FMain->resize(TFMain::AnchoCliente, TFMain::AltoCliente);
    QCoreApplication::processEvents();
    EXPECT_TRUE(FMain->LabelEstado->isVisible());
    EXPECT_EQ(FMain->ScrollBox->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(FMain->ScrollBox->horizontalScrollBar()->maximum(), 0);

    f.ConexionFin();
    EXPECT_TRUE(f.GroupBoxMiEquipo->isEnabled());
    EXPECT_TRUE(f.GroupBoxProxy->isEnabled());
    EXPECT_TRUE(f.PageControlConexion->tabBar()->isEnabled());
    EXPECT_FALSE(f.BitBtnConexion->isEnabled()) << "one download per run";
    EXPECT_FALSE(f.EditProxyServer->isEnabled()) << "what was disabled before stays so";
}

} // namespace
