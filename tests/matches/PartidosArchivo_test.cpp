// The Matches tab against the stand-in of the game's service: adding
// matches by id and by period, opening one on every page, following clubs
// and national teams, categories, and the checks that keep hostile ids,
// names and damaged tables from reaching a request, a path or a file.

#include "connection/ApoyoConexion.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "matches/UPartidos.h"
#include "matches/UPartidosVisor.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "support/PruebaStandIn.h"
#include "support/StandIn.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kClub = QStringLiteral("900101");

class ArchivoTest : public conexion::PruebaStandIn {
protected:
    void SetUp() override
    {
        if (!standIn_->Disponible())
            GTEST_SKIP() << "the stand-in needs python3 and openssl";
        InstalarServicioMensajes(&mensajes);
        TFTablas::ReiniciarFallosTablas();
        carpeta.CopiarDatosPristinos();
        carpeta.Escribir(QStringLiteral("language/English.lng"),
                         LeerArchivo(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/English.lng")));
        QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml")));
        standIn_->Configurar(carpeta, conexion::kConsumerSecret,
                             "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nYouthTeamID=900301\r\n"
                             "YouthTeam=Cantera Demo\r\nLanguage=English\r\n");
        IdEquipo = kClub;
        standIn_->Modo(QStringLiteral("reset=1"));
        ASSERT_TRUE(conexion::Autorizar());
    }
    void TearDown() override
    {
        delete FPartidos;
        FPartidos = nullptr;
        delete FOptions;
        FOptions = nullptr;
        PruebaStandIn::TearDown();
    }

    TFPartidos& Crear()
    {
        FOptions = new TFOptions();
        FPartidos = new TFPartidos();
        return *FPartidos;
    }
    bool Existe(const QString& relativo) const { return QFileInfo::exists(carpeta.Archivo(relativo)); }
    // Rows of a list whose team and match are those.
    static int Filas(const TIxoStringGrid& g, const QString& equipo, const QString& partido)
    {
        int n = 0;
        for (int r = 0; r < g.RowCount(); ++r)
            n += g.Cells(0, r) == equipo && g.Cells(1, r) == partido ? 1 : 0;
        return n;
    }
};

TEST_F(ArchivoTest, AMatchAddedByIdOpensOnEveryPage)
{
    TFPartidos& f = Crear();
    f.AnadirPartidoPorID(kClub, QStringLiteral("700000101"), QString(), f.IxoStringGridMisPartidos->Grid());
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/900101/Matches/Details/700000101.xml")));
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/900101/Matches/Lineup/700000101_900101.xml")));
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/900101/Matches/Lineup/700000101_900150.xml")));
    const TIxoStringGrid& lista = f.IxoStringGridMisPartidos->Grid();
    ASSERT_EQ(lista.RowCount(), 3);
    EXPECT_EQ(lista.Cells(1, 1), QStringLiteral("700000101"));
    EXPECT_EQ(lista.Cells(6, 1), QStringLiteral("3 - 1"));
    EXPECT_EQ(lista.Cells(8, 1), QStringLiteral("League match"));

    // Adding it again asks first; Cancel changes nothing.
    mensajes.respuestas = {Respuesta::Cancel};
    f.AnadirPartidoPorID(kClub, QStringLiteral("700000101"), QString(), f.IxoStringGridMisPartidos->Grid());
    EXPECT_TRUE(mensajes.textos.contains(QStringLiteral("Canceled")));
    EXPECT_EQ(Filas(lista, kClub, QStringLiteral("700000101")), 1);

    f.IxoStringGridMisPartidos->Grid().SetCurrentCell(4, 1);
    f.IxoStringGridMisPartidosClick(f.IxoStringGridMisPartidos);
    EXPECT_EQ(f.EditMatchID->text(), QStringLiteral("700000101"));
    const TPartidoVisor& v = *f.PageControlPartido;
    // Line-up: eleven starters, the substitution at 60' gets a tab.
    EXPECT_EQ(v.Alineacion.Local.Equipo, QStringLiteral("Dornavel Demo FC"));
    EXPECT_EQ(v.Alineacion.Local.Formacion, QStringLiteral("4-4-2"));
    EXPECT_EQ(v.PageControlAlineaciones->tabText(1), QStringLiteral("60'"));
    EXPECT_TRUE(v.PageControlAlineaciones->isTabVisible(1));
    EXPECT_FALSE(v.PageControlAlineaciones->isTabVisible(2));
    EXPECT_EQ(v.Alineacion.Local.Cajas[10].Nombre, QStringLiteral("Jugador N11"));
    f.PageControlPartido->PageControlAlineaciones->setCurrentIndex(1);
    EXPECT_EQ(v.Alineacion.Local.Cajas[10].Nombre, QStringLiteral("Jugador N12"));
    EXPECT_TRUE(v.Alineacion.Local.Cajas[10].Entro);
    EXPECT_EQ(v.Alineacion.Local.Reemplazados[0].Nombre, QStringLiteral("Jugador N11"));
    // Ratings: midfield 30 is level 8, sub-level 2; the venue and the type.
    const TIxoStringGrid& g = v.Calificaciones.Detalles;
    EXPECT_EQ(g.Cells(1, 13), QStringLiteral("excellent (low)"));
    EXPECT_EQ(g.Cells(0, 3), QStringLiteral("League match"));
    EXPECT_EQ(g.Cells(2, 6), QStringLiteral("4-4-2"));
    // HatStats 3 x 30 + 28 + 29 + 27 + 25 + 26 + 24 = 249 on both sides.
    EXPECT_EQ(v.Calificaciones.Sumas[0].Local, QStringLiteral("249"));
    EXPECT_EQ(v.Calificaciones.Sumas[0].PorcentajeLocal, QStringLiteral("50"));
    // Report: possession 55 % and 48 % for the home side; the injury row.
    EXPECT_EQ(v.Calificaciones.Posesion1.Progreso, 55);
    EXPECT_EQ(v.Calificaciones.Posesion2.Progreso, 48);
    EXPECT_FALSE(v.Informe.Pagina.isEmpty());
    EXPECT_TRUE(v.WebBrowserVivo->toPlainText().contains(QStringLiteral("scores!")));
    const TIxoStringGrid& e = v.Calificaciones.Eventos;
    EXPECT_EQ(e.Cells(0, e.RowCount() - 1), QStringLiteral("9"));
    EXPECT_EQ(e.Cells(3, e.RowCount() - 1), QStringLiteral("   Jugador N7"));
    // Events: three home goals among five chances (one on the left, one
    // counter-attack missed), one away goal among three.
    EXPECT_EQ(v.Eventos.Contadores.at(QStringLiteral("LabelR10")), QStringLiteral("5 (3)"));
    EXPECT_EQ(v.Eventos.Contadores.at(QStringLiteral("LabelR30")), QStringLiteral("3 (1)"));
    for (const QLabel* aviso : {v.AvisoAlineacion, v.AvisoCalificaciones, v.AvisoInforme, v.AvisoEventos})
        EXPECT_TRUE(aviso->isHidden()) << aviso->text().toStdString();
}

// With no match chosen the line-up page says so in the pitch's place, with
// no blank boxes; a chosen match shows its pitch, and a click on the list's
// heading, which chooses none, says so again.
TEST_F(ArchivoTest, WithNoMatchChosenThePageSaysSoInsteadOfBlankBoxes)
{
    TFPartidos& f = Crear();
    f.resize(1020, 718);
    f.show();
    TPartidoVisor& v = *f.PageControlPartido;
    v.setCurrentWidget(v.TabSheetAlineaciones);
    QApplication::processEvents();
    const auto cajasVisibles = [&v] {
        int n = 0;
        for (const TMitadCampo* mitad : {&v.Local, &v.Visitante})
            for (const TPanelCaja& caja : mitad->Cajas)
                n += caja.Panel->isVisible() ? 1 : 0;
        return n;
    };
    const QString sinPartido = TextoIdioma(QStringLiteral("Matches"), QStringLiteral("NoMatchChosen"));
    ASSERT_EQ(sinPartido, QStringLiteral("No match chosen"));
    EXPECT_TRUE(v.LabelSinPartido->isVisible());
    EXPECT_EQ(v.LabelSinPartido->text(), sinPartido);
    EXPECT_EQ(cajasVisibles(), 0);
    EXPECT_FALSE(v.Local.TituloExperiencia->isVisible()) << "no bare captions";

    f.AnadirPartidoPorID(kClub, QStringLiteral("700000101"), QString(), f.IxoStringGridMisPartidos->Grid());
    f.IxoStringGridMisPartidos->Grid().SetCurrentCell(4, 1);
    f.IxoStringGridMisPartidosClick(f.IxoStringGridMisPartidos);
    QApplication::processEvents();
    EXPECT_FALSE(v.LabelSinPartido->isVisible());
    EXPECT_EQ(cajasVisibles(), 22);

    f.IxoStringGridMisPartidos->Grid().SetCurrentCell(4, 0);
    f.IxoStringGridMisPartidosClick(f.IxoStringGridMisPartidos);
    QApplication::processEvents();
    EXPECT_TRUE(v.LabelSinPartido->isVisible());
    EXPECT_EQ(cajasVisibles(), 0);
}

TEST_F(ArchivoTest, EveryLineupBoxShowsItsWholeCaptionAndTheBoxesNeverOverlap)
{
    TFPartidos& f = Crear();
    f.AnadirPartidoPorID(kClub, QStringLiteral("700000101"), QString(), f.IxoStringGridMisPartidos->Grid());
    TPartidoVisor& v = *f.PageControlPartido;
    const auto cabe = [&v](int caja) {
        const QLabel* nombre = v.Local.Cajas[size_t(caja)].Nombre;
        return nombre->fontMetrics().horizontalAdvance(nombre->text()) <= nombre->width();
    };
    // Short names: the pitch keeps the drawing's own width.
    v.CompletarPartido(kClub, QStringLiteral("700000101"), QStringLiteral("0"));
    EXPECT_EQ(v.Local.Campo->width(), 647);

    // A long name on the right wing back: the pitch widens as a whole.
    const QString ruta = CarpetaPrograma + QStringLiteral("data/Xml/900101/Matches/Lineup/700000101_900101.xml");
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    QString texto = QString::fromUtf8(archivo.readAll());
    archivo.close();
    const QString apellido = v.Alineacion.Local.Cajas[4].Nombre.section(QLatin1Char(' '), -1);
    const QString etiqueta = QStringLiteral("<LastName>%1</LastName>");
    ASSERT_TRUE(texto.contains(etiqueta.arg(apellido)));
    texto.replace(etiqueta.arg(apellido), etiqueta.arg(QStringLiteral("Robledalenco Fuentesalvador")));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write(texto.toUtf8());
    archivo.close();
    v.CompletarPartido(kClub, QStringLiteral("700000101"), QStringLiteral("0"));
    ASSERT_TRUE(v.Alineacion.Local.Cajas[4].Nombre.endsWith(QStringLiteral(" Robledalenco Fuentesalvador")));
    EXPECT_TRUE(cabe(4));
    EXPECT_GT(v.Local.Campo->width(), 647);
    EXPECT_EQ(v.Visitante.Campo->width(), v.Local.Campo->width());
    // Each row's boxes keep their order with a gap, and the last one ends
    // inside the pitch.
    for (const auto& fila : {std::array<int, 4>{1, 2, 3, 4}, std::array<int, 4>{5, 6, 7, 8}})
        for (size_t k = 0; k + 1 < fila.size(); ++k) {
            const QRect izquierda = v.Local.Cajas[size_t(fila[k])].Panel->geometry();
            const QRect derecha = v.Local.Cajas[size_t(fila[k + 1])].Panel->geometry();
            EXPECT_LT(izquierda.right(), derecha.left()) << "box " << fila[k] + 1;
        }
    EXPECT_LE(v.Local.Cajas[4].Panel->geometry().right(), v.Local.Campo->width());
    for (int caja = 0; caja < 11; ++caja)
        EXPECT_TRUE(cabe(caja)) << "box " << caja + 1;
}

// Shown beside the archive at the window's default size, the pitch takes
// its page's width: a name too long for its box there gets a smaller font,
// down to the small font of the end-of-match stars, before the pitch widens
// past the page and scrolls.
TEST_F(ArchivoTest, ThePitchFitsItsPageWithSmallerNamesBeforeItScrolls)
{
    TFPartidos& f = Crear();
    f.AnadirPartidoPorID(kClub, QStringLiteral("700000101"), QString(), f.IxoStringGridMisPartidos->Grid());
    TPartidoVisor& v = *f.PageControlPartido;
    f.resize(1020, 718);
    f.show();
    v.setCurrentWidget(v.TabSheetAlineaciones);
    const QString partido = QStringLiteral("700000101");
    v.CompletarPartido(kClub, partido, QStringLiteral("0"));
    QApplication::processEvents();
    const auto* area = v.TabSheetAlineaciones->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    const QFont pagina = v.Local.Cajas[0].Panel->font();
    // Every shown name whole in its box, never smaller than the small font.
    const auto enteros = [&v, &pagina] {
        for (const TMitadCampo* mitad : {&v.Local, &v.Visitante})
            for (const TPanelCaja& caja : mitad->Cajas) {
                if (!caja.Panel->isVisible())
                    continue;
                const QLabel* nombre = caja.Nombre;
                EXPECT_LE(nombre->fontMetrics().horizontalAdvance(nombre->text()), nombre->width())
                    << nombre->text().toStdString();
                EXPECT_GE(nombre->font().pointSizeF(), 0.8 * pagina.pointSizeF() - 0.01) << nombre->text().toStdString();
            }
    };
    // The demo's names: the pitch whole across, in the page's font.
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(v.Local.Cajas[4].Nombre->font().pointSizeF(), pagina.pointSizeF());
    enteros();

    // The right wing back's last name, as long as the test needs, in his
    // line-up document; the match opened again.
    const QString ruta = CarpetaPrograma + QStringLiteral("data/Xml/900101/Matches/Lineup/700000101_900101.xml");
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QString original = QString::fromUtf8(archivo.readAll());
    archivo.close();
    const QString titulo = v.Alineacion.Local.Cajas[4].Nombre;
    const QString apellido = titulo.section(QLatin1Char(' '), 1, 1);
    const QString etiqueta = QStringLiteral("<LastName>%1</LastName>");
    ASSERT_TRUE(original.contains(etiqueta.arg(apellido))) << titulo.toStdString();
    // A last name that makes the box's caption at least `veces` times as
    // wide, in the page's font, as the box's name has room for at the
    // page's width (the box is 123 of the drawing's 647 pixels).
    const int anchoPagina = area->viewport()->width() - 4;
    const int cabe = int(123.0 * anchoPagina / 647) - 5;
    const QFontMetrics medidas(pagina);
    const auto alargar = [&](double veces) {
        QString largo = QStringLiteral("Robledal");
        QString texto = titulo;
        while (medidas.horizontalAdvance(texto) < veces * cabe) {
            largo += QLatin1Char('e');
            texto = QString(titulo).replace(apellido, largo);
        }
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(QString(original).replace(etiqueta.arg(apellido), etiqueta.arg(largo)).toUtf8());
        archivo.close();
        v.CompletarPartido(kClub, partido, QStringLiteral("0"));
        QApplication::processEvents();
        ASSERT_EQ(v.Local.Cajas[4].Nombre->text(), texto);
    };

    // A little too long for the page's font: a smaller font, the pitch as
    // wide as its page.
    alargar(1.06);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_LT(v.Local.Cajas[4].Nombre->font().pointSizeF(), pagina.pointSizeF());
    EXPECT_EQ(v.Visitante.Cajas[4].Nombre->font(), v.Local.Cajas[4].Nombre->font()) << "one font for every name";
    enteros();

    // Far too long even for the small font: the pitch widens past its page
    // and scrolls, the name whole in the small font.
    alargar(2.0);
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_NEAR(v.Local.Cajas[4].Nombre->font().pointSizeF(), 0.8 * pagina.pointSizeF(), 0.01);
    enteros();
}

TEST_F(ArchivoTest, MatchesOfAPeriodAndTheLastMatch)
{
    TFPartidos& f = Crear();
    // The stand-in's period, as it dates its documents.
    f.AnadirPartidoMuchos(kClub, standIn_->Fecha(QStringLiteral("2024-02-20")), standIn_->Fecha(QStringLiteral("2024-02-29")),
                          f.IxoStringGridMisPartidos->Grid());
    const TIxoStringGrid& lista = f.IxoStringGridMisPartidos->Grid();
    EXPECT_EQ(lista.RowCount(), 5); // header, three matches, spare row
    EXPECT_EQ(lista.Cells(1, 1), QStringLiteral("700000102")); // newest first
    EXPECT_EQ(lista.Cells(1, 3), QStringLiteral("700000100"));

    f.AnadirPartidoUltimo(kClub, f.IxoStringGridMisPartidos->Grid());
    EXPECT_EQ(lista.Cells(1, 1), QStringLiteral("700000103"));
    EXPECT_EQ(lista.RowCount(), 6);
}

TEST_F(ArchivoTest, HostileIdsNeverReachARequestOrAPath)
{
    TFPartidos& f = Crear();
    const int antes = standIn_->Peticiones();
    const char* const hostiles[] = {"12.3", "../700000101", "700000101;file=players", "", "7\xef\xbc\x90", "-5"};
    for (const char* id : hostiles) {
        f.AnadirPartidoPorID(kClub, QString::fromUtf8(id), QString(), f.IxoStringGridMisPartidos->Grid());
        f.EditRivalID->setText(QString::fromUtf8(id));
        EXPECT_FALSE(f.ButtonAnadirRival->isEnabled()) << id;
    }
    EXPECT_EQ(standIn_->Peticiones(), antes);
    EXPECT_TRUE(mensajes.textos.contains(QStringLiteral("Type a match id of digits only.")));
    // The id edits take digits only.
    f.EditAnadirPartidoPorID->clear();
    f.EditAnadirPartidoPorID->insert(QStringLiteral("12.3"));
    EXPECT_TRUE(f.EditAnadirPartidoPorID->text().isEmpty());
}

TEST_F(ArchivoTest, ManagementSheetsShowEveryCaptionFromTheLanguageFile)
{
    TFPartidos& f = Crear();
    const struct {
        QLabel* etiqueta;
        const char* texto;
    } etiquetas[] = {
        {f.LabelRivalID, "Team ID:"}, {f.Label5, "Team ID:"},          {f.Label48, "MatchID:"},
        {f.Label7, "MatchID:"},       {f.Label50, "MatchID:"},         {f.Label51, "MatchID:"},
        {f.Label4, "Team:"},          {f.Label6, "Comments:"},         {f.Label8, "Match comments:"},
        {f.Panel25, "Start date:"},   {f.Panel26, "End date:"},
    };
    for (const auto& e : etiquetas) {
        ASSERT_NE(e.etiqueta, nullptr) << e.texto;
        EXPECT_EQ(e.etiqueta->text(), QString::fromUtf8(e.texto));
    }
    const struct {
        QGroupBox* grupo;
        const char* titulo;
    } grupos[] = {
        {f.GroupBoxAnadirSeleccion, "National teams "}, {f.GroupBoxAnadirCategoria, "Category "},
        {f.GroupBoxAnadirPartidoCategoria, "Add "},     {f.GroupBoxRestaurarPartido, "Match "},
        {f.GroupBoxBorrarCategoriaPartido, "Match "},
    };
    for (const auto& g : grupos) {
        ASSERT_NE(g.grupo, nullptr) << g.titulo;
        EXPECT_EQ(g.grupo->title(), QString::fromUtf8(g.titulo));
    }
}

TEST_F(ArchivoTest, CategoriesTakeOnlyPlainNamesAndFileAnyMatch)
{
    TFPartidos& f = Crear();
    f.IxoStringGridRivales.SetCells(0, 0, QStringLiteral("Atlético Ficticio"));
    f.IxoStringGridRivales.SetCells(1, 0, QStringLiteral("900150"));
    f.IxoStringGridRivales.SetRowCount(2);
    struct Caso {
        const char* nombre;
        bool valido;
    };
    const Caso casos[] = {{"Derbis", true},      {"Partidos 2024", true}, {"../fuera", false}, {"a/b", false},
                          {"a\\b", false},        {"..", false},           {".oculta", false},  {"900150", false},
                          {"Dornavel Demo FC", false}, {"Atlético Ficticio", false}, {"tab\tname", false}, {"", false},
                          // The program's own folders under data/Xml, in any letter case.
                          {"Players", false}, {"players", false}, {"LineUp", false}, {"lineup", false},
                          {"NationalTeam", false}, {"Series", false}, {"SERIES", false}, {"MatchesLeague", false},
                          {"Players 2", true},
                          // An invisible right-to-left override.
                          {"Derbis\u202E", false}};
    for (const Caso& c : casos)
        EXPECT_EQ(f.EsNombreCategoriaValido(QString::fromUtf8(c.nombre)), c.valido) << c.nombre;

    // A refused name creates nothing outside (or inside) data/Xml.
    f.ComboBoxAnadirCategoria->setEditText(QStringLiteral("../fuera"));
    f.ButtonAnadirCategoriaClick();
    EXPECT_FALSE(Existe(QStringLiteral("data/fuera")));

    mensajes.respuestas = {Respuesta::Ok};
    f.ComboBoxAnadirCategoria->setEditText(QStringLiteral("Derbis"));
    f.ButtonAnadirCategoriaClick();
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/Derbis/Matches/Lineup")));
    ASSERT_EQ(f.ComboBoxCategoriaNombre->findText(QStringLiteral("Derbis")), 0);
    f.ComboBoxCategoriaNombre->setCurrentIndex(0);
    f.EditCategoriaPartido->setText(QStringLiteral("700000102"));
    f.MemoAnadirComentarioPartido->clear();
    f.BitBtnCategoriaAnadirPartidoClick();
    const TIxoStringGrid& categorias = f.IxoStringGridCategoriaPartidos;
    ASSERT_EQ(Filas(categorias, QStringLiteral("Derbis"), QStringLiteral("700000102")), 1);
    EXPECT_EQ(categorias.Cells(3, 1), QStringLiteral("- "));
    EXPECT_EQ(categorias.Cells(5, 1), QStringLiteral("Real Inventado - Dornavel Demo FC"));
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/Derbis/Matches/Details/700000102.xml")));

    // The browser lists the category; deleting its match acts on it only.
    f.RadioGroupTipoRival->SetItemIndex(3);
    EXPECT_EQ(f.IxoStringGridRivalesDirectorios->Grid().Cells(0, 0), QStringLiteral("Derbis"));
    EXPECT_EQ(f.IxoStringGridRivalesVer->Grid().Cells(1, 1), QStringLiteral("700000102"));
    f.ComboBoxAnadirCategoria->setEditText(QStringLiteral("Derbis"));
    EXPECT_EQ(f.EditBorrarCategoriaPartido->text(), QStringLiteral("700000102"));
    mensajes.respuestas = {Respuesta::Ok};
    f.BitBtnBorrarCategoriaPartidoClick();
    EXPECT_EQ(Filas(categorias, QStringLiteral("Derbis"), QStringLiteral("700000102")), 0);
    EXPECT_FALSE(Existe(QStringLiteral("data/Xml/Derbis/Matches/Details/700000102.xml")));

    // A category named like the player snapshots' folder (filed before names
    // were checked): deleting it removes its name and its matches only.
    carpeta.Escribir(QStringLiteral("data/Xml/Players/2024-01-06.xml"), "<HattrickData/>");
    carpeta.Escribir(QStringLiteral("data/Xml/Players/Matches/Details/1.xml"), "<HattrickData/>");
    const int fila = f.IxoStringGridCategoria.RowCount() - 1;
    f.IxoStringGridCategoria.SetCells(0, fila, QStringLiteral("Players"));
    f.IxoStringGridCategoria.SetRowCount(fila + 2);
    f.CargarPanelRivales();
    f.ComboBoxAnadirCategoria->setEditText(QStringLiteral("Players"));
    f.ComboBoxAnadirCategoriaChange();
    ASSERT_TRUE(f.ButtonBorrarCategoria->isEnabled());
    mensajes.respuestas = {Respuesta::Ok};
    f.ButtonBorrarCategoriaClick();
    for (int r = 0; r < f.IxoStringGridCategoria.RowCount(); ++r)
        EXPECT_NE(f.IxoStringGridCategoria.Cells(0, r), QStringLiteral("Players"));
    EXPECT_FALSE(Existe(QStringLiteral("data/Xml/Players/Matches")));
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/Players/2024-01-06.xml"))) << "the snapshots stay";
}

TEST_F(ArchivoTest, FollowingClubsAndNationalTeamsAndUnfollowingSafely)
{
    TFPartidos& f = Crear();
    f.EditRivalID->setText(QStringLiteral("900150"));
    ASSERT_TRUE(f.ButtonAnadirRival->isEnabled());
    f.ButtonAnadirRivalClick();
    EXPECT_EQ(f.IxoStringGridRivales.Cells(1, 0), QStringLiteral("900150"));
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/900150/teamDetails.xml")));
    f.AnadirPartidoPorID(QStringLiteral("900150"), QStringLiteral("700000101"), QString(), f.IxoStringGridRivalesPartidos);
    f.RadioGroupTipoRival->SetItemIndex(1);
    EXPECT_EQ(f.IxoStringGridRivalesDirectorios->Grid().Cells(1, 0), QStringLiteral("900150"));
    EXPECT_EQ(f.IxoStringGridRivalesVer->Grid().Cells(1, 1), QStringLiteral("700000101"));

    // A national team by country: the national team of the first country.
    f.RadioGroup1->SetItemIndex(1);
    const QString seleccion = f.EditSeleccionID->text();
    ASSERT_TRUE(EsIdNumerico(seleccion));
    f.ButtonAnadirSeleccionClick();
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/") + seleccion + QStringLiteral("/Matches/Details")));
    f.RadioGroupTipoRival->SetItemIndex(2);
    EXPECT_EQ(f.IxoStringGridRivalesDirectorios->Grid().Cells(1, 0), seleccion);

    // The club's own archives are never unfollowed into a deletion.
    f.AnadirPartidoPorID(kClub, QStringLiteral("700000101"), QString(), f.IxoStringGridMisPartidos->Grid());
    mensajes.respuestas = {Respuesta::Ok, Respuesta::Ok};
    f.ButtonBorrarRivalClick(kClub);
    f.ButtonBorrarRivalClick(QStringLiteral("900301"));
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/900101/Matches/Details/700000101.xml")));

    // An unreadable archived series keeps the club's folder.
    carpeta.Escribir(QStringLiteral("data/Xml/Series/3621_2023.xml"), "<HattrickData><Team");
    mensajes.respuestas = {Respuesta::Ok};
    f.ButtonBorrarRivalClick(QStringLiteral("900150"));
    EXPECT_EQ(Filas(f.IxoStringGridRivales, QStringLiteral("Atlético Ficticio"), QStringLiteral("900150")), 0);
    EXPECT_FALSE(Existe(QStringLiteral("data/Xml/900150/Matches/Details/700000101.xml")));
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/900150/teamDetails.xml")));
    EXPECT_EQ(Filas(f.IxoStringGridRivalesPartidos, QStringLiteral("900150"), QStringLiteral("700000101")), 0);
}

TEST_F(ArchivoTest, AFailedLineupNeverStoresAnotherMatchsLineup)
{
    TFPartidos& f = Crear();
    carpeta.Escribir(QStringLiteral("data/Xml/tempMatchLineup1.xml"), "<HattrickData><Stale/></HattrickData>");
    carpeta.Escribir(QStringLiteral("data/Xml/tempMatchLineup2.xml"), "<HattrickData><Stale/></HattrickData>");
    standIn_->Fallos({{QStringLiteral("matchlineup"), QStringLiteral("chpperror")}});
    f.AnadirPartidoPorID(kClub, QStringLiteral("700000101"), QString(), f.IxoStringGridMisPartidos->Grid());
    standIn_->Modo(QStringLiteral("fail="));
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/900101/Matches/Details/700000101.xml")));
    EXPECT_FALSE(Existe(QStringLiteral("data/Xml/900101/Matches/Lineup/700000101_900101.xml")));
    EXPECT_FALSE(Existe(QStringLiteral("data/Xml/900101/Matches/Lineup/700000101_900150.xml")));
}

TEST_F(ArchivoTest, ADamagedOpponentsTableIsReportedAndNeverSavedOver)
{
    carpeta.Escribir(QStringLiteral("data/Rivals.dat"), "not a table\r\n");
    const QByteArray antes = LeerArchivo(carpeta.Archivo(QStringLiteral("data/Rivals.dat")));
    TFPartidos& f = Crear();
    TFTablas::InformarFallosTablas();
    f.RadioGroup1->SetItemIndex(1);
    f.ButtonAnadirSeleccionClick();
    f.EditRivalID->setText(QStringLiteral("900150"));
    f.ButtonAnadirRivalClick();
    EXPECT_EQ(LeerArchivo(carpeta.Archivo(QStringLiteral("data/Rivals.dat"))), antes);
    EXPECT_FALSE(mensajes.textos.isEmpty());
}

} // namespace

namespace {

TEST_F(ArchivoTest, StoredMatchTypesFollowALanguageChange)
{
    // The previous start ran in English; this one runs in Spanish.
    carpeta.Escribir(QStringLiteral("language/Espanol.lng"),
                     LeerArchivo(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/Espanol.lng")));
    QByteArray ini = LeerArchivo(carpeta.Archivo(QStringLiteral("Dornavel.ini")));
    ini.replace("Language=English", "Language=Espa\xc3\xb1ol\r\nLanguageOld=English");
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), ini);
    carpeta.Reabrir();
    TIxoStringGrid lista(10, 4, 0, 1);
    lista.Encryption = false;
    const char* const tipos[] = {"LEAGUE match", "Cup m\xc3\xa1tch"};
    for (int r = 1; r <= 2; ++r) {
        lista.SetCells(0, r, kClub);
        lista.SetCells(1, r, QString::number(r));
        lista.SetCells(8, r, QString::fromUtf8(tipos[r - 1]));
    }
    carpeta.Escribir(QStringLiteral("data/MyMatches.dat"), lista.ContenidoArchivo());
    TFPartidos& f = Crear();
    // Letters A to Z match whatever their case; an unknown name stays.
    EXPECT_EQ(f.IxoStringGridMisPartidos->Grid().Cells(8, 1), QStringLiteral("Partido de liga"));
    EXPECT_EQ(f.IxoStringGridMisPartidos->Grid().Cells(8, 2), QString::fromUtf8(tipos[1]));
    TIxoStringGrid guardada(10, 1, 0, 0);
    guardada.Encryption = false;
    guardada.CargarDimensionado(carpeta.Archivo(QStringLiteral("data/MyMatches.dat")));
    EXPECT_EQ(guardada.Cells(8, 1), QStringLiteral("Partido de liga"));
}

} // namespace

namespace {

// A match added by hand (by its id, the last one, those of a period) whose
// list, details or line-up holds a figure no match has is refused whole:
// the message names the document and the figure, no document of the match
// is stored and no list gains a row.
TEST_F(ArchivoTest, AMatchWithFiguresNoMatchHasIsRefusedWhole)
{
    struct Caso {
        const char* documento;
        const char* motivo;
        int como; // 0 by its id, 1 the last match, 2 the matches of a period
    };
    const Caso casos[] = {
        {"matchdetails", "The match details document holds figures no match has (Minute).", 0},
        {"matchlineup", "The match line-up document holds figures no match has (RatingStars).", 0},
        {"matches", "The matches document holds figures no match has (HomeGoals).", 1},
        {"matchesarchive", "The matches document holds figures no match has (HomeGoals).", 2},
    };
    TFPartidos& f = Crear();
    const TIxoStringGrid& lista = f.IxoStringGridMisPartidos->Grid();
    const int filas = lista.RowCount();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.documento);
        mensajes.textos.clear();
        standIn_->Fallos({{QLatin1String(caso.documento), QStringLiteral("absurd")}});
        if (caso.como == 0)
            f.AnadirPartidoPorID(kClub, QStringLiteral("700000101"), QString(), f.IxoStringGridMisPartidos->Grid());
        else if (caso.como == 1)
            f.AnadirPartidoUltimo(kClub, f.IxoStringGridMisPartidos->Grid());
        else
            f.AnadirPartidoMuchos(kClub, standIn_->Fecha(QStringLiteral("2024-02-20")),
                                  standIn_->Fecha(QStringLiteral("2024-02-29")), f.IxoStringGridMisPartidos->Grid());
        standIn_->Modo(QStringLiteral("fail="));
        EXPECT_TRUE(mensajes.textos.join(QLatin1Char('\n')).contains(QLatin1String(caso.motivo)))
            << mensajes.textos.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(lista.RowCount(), filas);
        for (const char* partido : {"700000100", "700000101", "700000102", "700000103"}) {
            EXPECT_FALSE(Existe(QStringLiteral("data/Xml/900101/Matches/Details/%1.xml").arg(QLatin1String(partido))));
            EXPECT_FALSE(Existe(QStringLiteral("data/Xml/900101/Matches/Lineup/%1_900101.xml").arg(QLatin1String(partido))));
        }
    }
}

} // namespace
