// The widget half of the platform layer: how handlers fire, the handler
// edge that reports an exception once, $BBGGRR colours, the links the
// desktop may open, the message boxes, the single-instance socket and the
// scroll area that keeps a drawing's design geometry.

#include "foundation/Ajustes.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "gui/Controles.h"
#include "gui/Dialogos.h"
#include "gui/Escritorio.h"
#include "gui/InstanciaUnica.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class ConMensajes : public testing::Test {
protected:
    void SetUp() override { InstalarServicioMensajes(&mensajes); }
    void TearDown() override { InstalarServicioMensajes(nullptr); }
    MensajesGrabados mensajes;
};

TEST_F(ConMensajes, LosManejadoresDisparanComoEnLaBibliotecaDeWindows)
{
    int combo = 0;
    int casilla = 0;
    int edit = 0;
    QComboBox caja;
    caja.addItems({"a", "b", "c"});
    AlCambiarCombo(&caja, [&] { ++combo; });
    caja.setCurrentIndex(2); // code: no handler
    EXPECT_EQ(combo, 0);
    caja.activated(1); // the user's choice
    EXPECT_EQ(combo, 1);

    QCheckBox marca;
    AlPulsarCasilla(&marca, [&] { ++casilla; });
    marca.setChecked(true); // code: the handler runs
    marca.setChecked(true); // no change, no run
    marca.click();          // the user
    EXPECT_EQ(casilla, 2);

    QLineEdit linea;
    AlCambiarEdit(&linea, [&] { ++edit; });
    linea.setText(QStringLiteral("x"));
    QTest::keyClicks(&linea, QStringLiteral("yz"));
    EXPECT_EQ(edit, 3);

    QTabBar pestanas;
    pestanas.addTab(QStringLiteral("uno"));
    pestanas.addTab(QStringLiteral("dos"));
    int cambios = 0;
    QObject::connect(&pestanas, &QTabBar::currentChanged, [&](int) { ++cambios; });
    SeleccionarPestana(&pestanas, 1);
    EXPECT_EQ(pestanas.currentIndex(), 1);
    EXPECT_EQ(cambios, 0);
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

TEST_F(ConMensajes, UnaExcepcionDeUnManejadorSeAvisaUnaVezYNoSale)
{
    QComboBox caja;
    caja.addItem(QStringLiteral("a"));
    AlCambiarCombo(&caja, [] { throw EInOutError(QStringLiteral("Error. Saving the table")); });
    caja.activated(0);
    EXPECT_EQ(mensajes.textos, QStringList{"Error. Saving the table"});
    EXPECT_FALSE(EjecutarManejador([] { throw std::runtime_error("plain"); }));
    EXPECT_EQ(mensajes.textos.size(), 2);
    EXPECT_TRUE(EjecutarManejador([] {}));
    EXPECT_TRUE(EjecutarManejador(nullptr));
}

// A handler that cannot write a file (the file system's failure, raised in
// English with the full path, as a save of the settings raises it) is told
// in the program's language, the file named from the program folder.
TEST_F(ConMensajes, UnArchivoQueUnManejadorNoPuedeEscribirSeDiceEnElIdiomaDelPrograma)
{
    const struct {
        const char* idioma;
        const char* archivo;
        const char* mensaje;
    } casos[] = {
        {"English", "English.lng",
         "The file Dornavel.ini could not be written (the disk may be full or the folder read-only); the previous "
         "file is kept."},
        {"Espa\xc3\xb1ol", "Espanol.lng",
         "No se pudo escribir el fichero Dornavel.ini (puede que el disco est\xc3\xa9 lleno o que la carpeta sea de "
         "solo lectura); se conserva el fichero anterior."},
    };
    CarpetaProgramaTemporal carpeta;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        mensajes.textos.clear();
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), QByteArray("[Opciones]\r\nLanguage=") + caso.idioma + "\r\n");
        carpeta.UsarIdiomaDistribuido(QLatin1String(caso.archivo));
        const QString ini = carpeta.Archivo(QStringLiteral("Dornavel.ini"));
        EXPECT_FALSE(EjecutarManejador([&] {
            throw EInOutError(QStringLiteral("Cannot write file \"%1\". Input/output error").arg(ini));
        }));
        EXPECT_EQ(mensajes.textos, QStringList{QString::fromUtf8(caso.mensaje)});
    }
}

// The notice of a tab whose tables could not be read names each file with
// the way out the download's line gives it, in the program's language, and
// turns off what would change them.
TEST_F(ConMensajes, ElAvisoDeTablasIlegiblesDaLaSalidaDeCadaUna)
{
    const struct {
        const char* idioma;
        const char* archivo;
        QStringList rutas;
        const char* aviso;
    } casos[] = {
        {"English", "English.lng", {QStringLiteral("data/ClubMorale.dat")},
         "This table could not be read: data/ClubMorale.dat. It is left as it is on disk, and what on this tab would "
         "change it is turned off. To go on: restore data/ClubMorale.dat from a backup, or delete it to start its "
         "history again; then start Dornavel again."},
        {"Espa\xc3\xb1ol", "Espanol.lng", {QStringLiteral("data/ClubMorale.dat")},
         "No se pudo leer esta tabla: data/ClubMorale.dat. Se deja tal como est\xc3\xa1 en el disco, y lo que en esta "
         "pesta\xc3\xb1" "a la cambiar\xc3\xad" "a queda desactivado. Para seguir: restaure data/ClubMorale.dat desde "
         "una copia de seguridad, o b\xc3\xb3rrelo para empezar de nuevo su historial; despu\xc3\xa9s vuelva a iniciar "
         "Dornavel."},
        {"Espa\xc3\xb1ol", "Espanol.lng", {QStringLiteral("data/Economy.dat"), QStringLiteral("data/Players.dat")},
         "No se pudieron leer estas tablas: data/Economy.dat, data/Players.dat. Se dejan tal como est\xc3\xa1n en el "
         "disco, y lo que en esta pesta\xc3\xb1" "a las cambiar\xc3\xad" "a queda desactivado. Para seguir: restaure "
         "data/Economy.dat desde una copia de seguridad, o b\xc3\xb3rrelo para empezar de nuevo su historial; restaure "
         "data/Players.dat desde una copia de seguridad, o b\xc3\xb3rrelo para empezar de nuevo su historial; "
         "despu\xc3\xa9s vuelva a iniciar Dornavel."},
    };
    CarpetaProgramaTemporal carpeta;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.aviso);
        carpeta.UsarIdiomaNombrado(caso.idioma, QLatin1String(caso.archivo));
        QWidget pestana;
        QLabel* aviso = AvisoTablasNoLeidas(&pestana);
        QCheckBox casilla(&pestana);
        MostrarAvisoTablasNoLeidas(aviso, caso.rutas, {&casilla});
        EXPECT_FALSE(aviso->isHidden());
        EXPECT_EQ(aviso->text(), QString::fromUtf8(caso.aviso));
        EXPECT_FALSE(casilla.isEnabled());
        MostrarAvisoTablasNoLeidas(aviso, {}, {&casilla});
        EXPECT_TRUE(aviso->isHidden());
        EXPECT_TRUE(casilla.isEnabled());
    }
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

// The line of a tab that shows weekly figures while the work of weeks
// waits: which weeks, what they wait for (tables that cannot be read, each
// named with its way out, or the next download) and up to which week the
// tab's figures are complete, in the program's language. The tab's label
// shows it while weeks wait, follows the settings as they change (a tab
// whose figures come from a document of their own says that document's
// week), and is gone once no week waits.
TEST_F(ConMensajes, LaLineaDeLasSemanasQueEsperanDiceCualesPorQueYHastaQueSemana)
{
    const TSemanasPendientes porTabla{{QStringLiteral("84-06"), QStringLiteral("85-01")}, QStringLiteral("84-05"),
                                      {QStringLiteral("data/ClubMorale.dat")}};
    const TSemanasPendientes porDosTablas{{QStringLiteral("84-06")}, QStringLiteral("84-05"),
                                          {QStringLiteral("data/Economy.dat"), QStringLiteral("data/Players.dat")}};
    const TSemanasPendientes porDescarga{{QStringLiteral("84-06")}, QStringLiteral("84-05"), {}};
    const TSemanasPendientes sinSemanaHecha{{QStringLiteral("84-06"), QStringLiteral("85-01")}, QString(), {}};
    const struct {
        const char* idioma;
        const char* archivo;
        const TSemanasPendientes* esperando;
        const char* linea;
    } casos[] = {
        {"English", "English.lng", &porTabla,
         "The work of weeks 84-06, 85-01 waits until data/ClubMorale.dat can be read (to go on: restore "
         "data/ClubMorale.dat from a backup, or delete it to start its history again; then start Dornavel again). "
         "This tab's figures are complete up to week 84-05."},
        {"English", "English.lng", &porDosTablas,
         "The work of week 84-06 waits until data/Economy.dat, data/Players.dat can be read (to go on: restore "
         "data/Economy.dat from a backup, or delete it to start its history again; restore data/Players.dat from a "
         "backup, or delete it to start its history again; then start Dornavel again). This tab's figures are "
         "complete up to week 84-05."},
        {"English", "English.lng", &porDescarga,
         "The work of week 84-06 waits for the next download, which finishes it. This tab's figures are complete "
         "up to week 84-05."},
        {"English", "English.lng", &sinSemanaHecha,
         "The work of weeks 84-06, 85-01 waits for the next download, which finishes it oldest week first. This tab "
         "holds no complete week yet."},
        {"Espa\xc3\xb1ol", "Espanol.lng", &porTabla,
         "El trabajo de las semanas 84-06, 85-01 espera hasta poder leer data/ClubMorale.dat (para seguir: restaure "
         "data/ClubMorale.dat desde una copia de seguridad, o b\xc3\xb3rrelo para empezar de nuevo su historial; "
         "despu\xc3\xa9s vuelva a iniciar Dornavel). Las cifras de esta pesta\xc3\xb1" "a est\xc3\xa1n completas "
         "hasta la semana 84-05."},
        {"Espa\xc3\xb1ol", "Espanol.lng", &porDescarga,
         "El trabajo de la semana 84-06 espera a la pr\xc3\xb3xima descarga, que lo terminar\xc3\xa1. Las cifras de "
         "esta pesta\xc3\xb1" "a est\xc3\xa1n completas hasta la semana 84-05."},
        {"Espa\xc3\xb1ol", "Espanol.lng", &sinSemanaHecha,
         "El trabajo de las semanas 84-06, 85-01 espera a la pr\xc3\xb3xima descarga, que lo terminar\xc3\xa1 "
         "empezando por la semana m\xc3\xa1s antigua. Esta pesta\xc3\xb1" "a a\xc3\xban no tiene ninguna semana "
         "completa."},
    };
    CarpetaProgramaTemporal carpeta;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linea);
        carpeta.UsarIdiomaNombrado(caso.idioma, QLatin1String(caso.archivo));
        EXPECT_EQ(TextoSemanasEsperando(*caso.esperando, caso.esperando->terminada), QString::fromUtf8(caso.linea));
    }
    EXPECT_EQ(TextoSemanasEsperando(TSemanasPendientes(), QStringLiteral("84-05")), QString()) << "none waits";

    // The tab's label, as the settings change.
    carpeta.UsarIdiomaNombrado("English", QStringLiteral("English.lng"));
    Ajustes().FijarEsperando(TSemanasPendientes());
    QWidget pestana;
    QLabel* linea = AvisoSemanasEsperando(&pestana);
    // A tab whose figures come from documents of their own says where from.
    QLabel* serie =
        AvisoSemanasEsperando(&pestana, [] { return QStringLiteral("Its figures are the documents' of week 85-01."); });
    QLabel* sinDocumentos = AvisoSemanasEsperando(&pestana, [] { return QString(); });
    EXPECT_TRUE(linea->isHidden());
    EXPECT_TRUE(serie->isHidden());
    Ajustes().FijarEsperando(porDescarga);
    EXPECT_FALSE(linea->isHidden());
    EXPECT_EQ(linea->text(), QStringLiteral("The work of week 84-06 waits for the next download, which finishes it. "
                                            "This tab's figures are complete up to week 84-05."));
    EXPECT_EQ(serie->text(), QStringLiteral("The work of week 84-06 waits for the next download, which finishes it. "
                                            "Its figures are the documents' of week 85-01."));
    EXPECT_EQ(sinDocumentos->text(), QStringLiteral("The work of week 84-06 waits for the next download, which "
                                                    "finishes it. This tab holds no complete week yet."));
    Ajustes().FijarEsperando(porTabla);
    EXPECT_TRUE(linea->text().startsWith(QStringLiteral("The work of weeks 84-06, 85-01 waits until "
                                                        "data/ClubMorale.dat can be read")))
        << linea->text().toStdString();
    Ajustes().FijarEsperando(TSemanasPendientes());
    EXPECT_TRUE(linea->isHidden());
    EXPECT_TRUE(serie->isHidden());
    EXPECT_TRUE(sinDocumentos->isHidden());
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

TEST(Controles, ColorDesdeBGR)
{
    EXPECT_EQ(ColorDesdeBGR(0x0000CC), QColor(0xCC, 0, 0));
    EXPECT_EQ(ColorDesdeBGR(0xFFAA88), QColor(0x88, 0xAA, 0xFF));
    EXPECT_EQ(ColorDesdeBGR(0xDBFF69), QColor(0x69, 0xFF, 0xDB));
}

TEST(Controles, UnDibujoConservaSuGeometriaDeDisenoAunqueCambieSuArea)
{
    QWidget ventana;
    auto* dibujo = new QWidget;
    QScrollArea* area = AreaDibujo(dibujo, QSize(500, 400), &ventana);
    struct Caso {
        QSize area;
        bool barras;
    };
    for (const Caso caso : {Caso{QSize(300, 200), true}, Caso{QSize(800, 600), false}}) {
        area->resize(caso.area);
        ventana.resize(caso.area);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        EXPECT_EQ(dibujo->geometry(), QRect(0, 0, 500, 400)) << caso.area.width();
        EXPECT_EQ(area->horizontalScrollBar()->maximum() > 0, caso.barras) << caso.area.width();
        EXPECT_EQ(area->verticalScrollBar()->maximum() > 0, caso.barras) << caso.area.width();
    }
}

// A log of long entries, each wrapped over a few lines, shown at its end:
// its first visible line begins an entry (never "HTTP status 503." alone,
// the tail of an entry cut above), and its newest entry shows whole.
TEST(Controles, UnRegistroMuestraSusUltimasEntradasEnteras)
{
    QPlainTextEdit registro;
    registro.resize(300, 80);
    registro.show();
    for (int i = 0; i < 7; ++i) {
        registro.appendPlainText(
            QStringLiteral("No download. Error downloading data/Xml/900101/Matches/Details/70000010%1.xml. HTTP "
                           "status 503.")
                .arg(i)
                .repeated(i % 2 + 1));
        MostrarEntradasEnteras(registro);
        QApplication::processEvents();
        const QTextCursor arriba = registro.cursorForPosition(QPoint(2, 2));
        EXPECT_EQ(arriba.positionInBlock(), 0) << "entry " << i << ": the top line begins an entry";
        QTextCursor fin(registro.document());
        fin.movePosition(QTextCursor::End);
        EXPECT_LE(registro.cursorRect(fin).bottom(), registro.viewport()->height()) << "entry " << i << " shows whole";
    }
}

// The same log filled while hidden (a download run from another tab), then
// shown at another width, and one entry longer than the log: the first
// visible line still begins an entry, until the user scrolls it.
TEST(Controles, UnRegistroLlenadoOcultoMuestraEntradasEnterasAlVerse)
{
    QPlainTextEdit registro;
    registro.resize(600, 80);
    const QString entrada = QStringLiteral("No download. Error downloading data/Xml/club.xml. HTTP status 503. ");
    for (int i = 0; i < 5; ++i) {
        registro.appendPlainText(entrada.repeated(i % 3 + 1));
        MostrarEntradasEnteras(registro);
    }
    registro.appendPlainText(entrada.repeated(12));
    MostrarEntradasEnteras(registro);
    registro.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&registro));
    for (const int ancho : {600, 260, 420}) {
        registro.resize(ancho, 80);
        QApplication::processEvents();
        const QTextCursor arriba = registro.cursorForPosition(QPoint(2, 2));
        EXPECT_EQ(arriba.positionInBlock(), 0) << ancho << ": the top line begins an entry";
        EXPECT_EQ(arriba.blockNumber(), 5) << ancho << ": the newest entry, too long to show whole, from its start";
    }
    // Scrolled by the user, the log stays where it was put.
    registro.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    registro.resize(500, 80);
    QApplication::processEvents();
    EXPECT_GT(registro.cursorForPosition(QPoint(2, 2)).positionInBlock(), 0) << "not brought back to the entry's start";
}

TEST(Controles, GrupoRadioEnColumnas)
{
    // Seven items in three columns: three, three and one, top to bottom
    // first; in one column all stand one above the other.
    TGrupoRadio grupo;
    grupo.SetItems({"a", "b", "c", "d", "e", "f", "g"});
    grupo.SetColumns(3);
    grupo.resize(600, 200);
    grupo.show();
    QApplication::processEvents();
    const QList<QRadioButton*> botones = grupo.findChildren<QRadioButton*>();
    ASSERT_EQ(botones.size(), 7);
    const auto boton = [&](const QString& texto) {
        for (QRadioButton* b : botones)
            if (b->text() == texto)
                return b;
        return static_cast<QRadioButton*>(nullptr);
    };
    EXPECT_EQ(boton("a")->x(), boton("c")->x());
    EXPECT_LT(boton("a")->y(), boton("b")->y());
    EXPECT_EQ(boton("a")->y(), boton("d")->y());
    EXPECT_EQ(boton("d")->y(), boton("g")->y());
    EXPECT_LT(boton("a")->x(), boton("d")->x());
    EXPECT_LT(boton("d")->x(), boton("g")->x());
    // New items keep the columns.
    grupo.SetItems({"x", "y", "z"});
    QApplication::processEvents();
    const QList<QRadioButton*> nuevos = grupo.findChildren<QRadioButton*>();
    ASSERT_EQ(nuevos.size(), 3);
    EXPECT_EQ(nuevos[0]->y(), nuevos[2]->y());
    EXPECT_LT(nuevos[0]->x(), nuevos[1]->x());
}

TEST(Escritorio, SoloSeAbrenPaginasWebYCorreo)
{
    struct Caso {
        const char* url;
        bool permitido;
    };
    const Caso casos[] = {
        {"http://www.example.org/faq", true},
        {"HTTPS://example.org", true},
        {"mailto:someone@example.org", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/setup.exe", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(EsEnlacePermitido(QUrl(QString::fromUtf8(caso.url), QUrl::StrictMode)), caso.permitido) << caso.url;
    EXPECT_FALSE(AbrirPaginaWeb(QStringLiteral("file:///etc/passwd")));
}

// Answers the next message box with a button, once it is open.
void ResponderCaja(QMessageBox::StandardButton boton)
{
    QTimer::singleShot(0, [boton] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(caja->textFormat(), Qt::PlainText);
        if (boton == QMessageBox::NoButton)
            caja->reject();
        else
            caja->button(boton)->click();
    });
}

TEST(Dialogos, LasPreguntasDanLaRespuestaElegidaOLaPorDefectoAlCerrar)
{
    DialogosQt dialogos;
    ResponderCaja(QMessageBox::No);
    EXPECT_EQ(dialogos.Preguntar(QStringLiteral("<b>Sure?</b>"), Respuesta::Yes), Respuesta::No);
    ResponderCaja(QMessageBox::NoButton);
    EXPECT_EQ(dialogos.Preguntar(QStringLiteral("Sure?"), Respuesta::Cancel), Respuesta::Cancel);
    ResponderCaja(QMessageBox::Ok);
    EXPECT_EQ(dialogos.Preguntar(QStringLiteral("Sure?"), Respuesta::Cancel), Respuesta::Ok);
    ResponderCaja(QMessageBox::Ok);
    dialogos.Mostrar(QStringLiteral("Error. Files creation"), TipoMensaje::Error);
}

TEST(InstanciaUnica, UnSegundoArranqueAvisaAlPrimeroYLasOrdenesSeContestan)
{
    QTemporaryDir carpeta;
    QTemporaryDir otra;
    ASSERT_NE(TInstanciaUnica::NombreServidor(carpeta.path()), TInstanciaUnica::NombreServidor(otra.path()));
    EXPECT_EQ(TInstanciaUnica::NombreServidor(carpeta.path()),
              TInstanciaUnica::NombreServidor(carpeta.path() + QStringLiteral("/")));

    TInstanciaUnica primera(carpeta.path());
    ASSERT_TRUE(primera.Escuchar());
    int mostrada = 0;
    primera.OnMostrar = [&] { ++mostrada; };
    primera.OnOrden = [](const QByteArray& orden) { return orden == "eco" ? QByteArray("eco\nmulti") : QByteArray(); };

    // The other side blocks while it waits, as a second start does, so it
    // runs beside this thread's event loop.
    std::atomic<bool> avisada{false};
    QByteArray eco;
    QByteArray desconocida = "x";
    std::atomic<bool> listo{false};
    std::thread otroArranque([&] {
        avisada = TInstanciaUnica(carpeta.path()).AvisarInstanciaEnMarcha();
        eco = TInstanciaUnica::EnviarOrden(carpeta.path(), "eco");
        desconocida = TInstanciaUnica::EnviarOrden(carpeta.path(), "borrar");
        listo = true;
    });
    while (!listo)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    otroArranque.join();
    EXPECT_TRUE(avisada);
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(eco, QByteArray("eco multi")); // one line
    EXPECT_EQ(desconocida, QByteArray());

    // No instance of the other folder runs.
    EXPECT_FALSE(TInstanciaUnica(otra.path()).AvisarInstanciaEnMarcha(200));
}

} // namespace
