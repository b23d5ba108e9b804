// Pages a new user meets after two downloads of the demo club, shown
// offscreen at the window's default size (1020 x 718): the next match whose
// orders hold no line-up, the conditional orders' headings, the Matches
// tab's series table beside the Serie tab's, and the national team coach's
// players with their own countries' flags; the greyed Connect button
// says why, and its gauge keeps the download's end. Every text of the pages with the longest texts shows whole, in
// English and in Spanish.

#include "ApoyoConexion.h"

#include "club/UHerramientas.h"
#include "club/UTransferencias.h"
#include "connection/UConexion.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "gui/GridView.h"
#include "history/UEntrenamiento.h"
#include "history/UExperiencia.h"
#include "league/ULiga.h"
#include "matches/UPartidos.h"
#include "matches/UPartidosVisor.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "shell/UMain.h"
#include "shell/UOptions.h"
#include "squad/UEquipo.h"
#include "squad/USeleccion.h"
#include "support/FormulariosDescarga.h"
#include "support/PruebaStandIn.h"
#include "youth/UCanteranos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QByteArray kAjustes = "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nYouthTeamID=900301\r\n"
                            "YouthTeam=Cantera Demo\r\nPais=Espa\xc3\xb1" "a\r\nFactorMoneda=10\r\nArenaID=900201\r\n"
                            "UsuarioID=900001\r\n"
                            "[Conexion]\r\nCheckBoxEconomia=-1\r\nCheckBoxLiga=-1\r\nCheckBoxPartidos=-1\r\n"
                            "CheckBoxExJugadores=-1\r\nCheckBoxEstadio=-1\r\n[Canteranos]\r\nDelay1=0\r\nDelay2=0\r\n";

const QSize kTamanoInicial(1020, 718);

// A player's country as the stand-in's details document gives it.
QString PaisDelDocumento(const QString& idJugador)
{
    XmlDocument detalles;
    detalles.LoadFromFile(QStringLiteral(DORNAVEL_SOURCE_DIR "/tools/standin/club/playerdetails-") + idJugador
                          + QStringLiteral(".xml"));
    return detalles.DocumentElement().Child(QStringLiteral("Player")).Child(QStringLiteral("NativeCountryID")).Text();
}

// Brings a page forward in every tab control that holds it.
void MostrarPagina(QWidget* pagina)
{
    for (QWidget* w = pagina; w && w->parentWidget(); w = w->parentWidget())
        if (auto* pila = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* pestanas = qobject_cast<QTabWidget*>(pila->parentWidget()))
                pestanas->setCurrentWidget(w);
    QApplication::processEvents();
}

// The part of a widget the window shows across: a widget cut at the edge
// of a scroll area or of the window has less than its width.
int AnchoVisible(const QWidget* w)
{
    return w->visibleRegion().boundingRect().width();
}

// Whether a widget belongs to a drawing of fixed geometry (the design's
// pixels inside a scroll area), whose slots keep their width.
bool EnDibujoFijo(const QWidget* w, const QWidget* raiz)
{
    for (const QWidget* padre = w->parentWidget(); padre && padre != raiz; padre = padre->parentWidget())
        if (const auto* area = qobject_cast<const QScrollArea*>(padre); area && !area->widgetResizable())
            return true;
    return false;
}

// The texts of `raiz` that do not show whole: "class 'text' needs n, has m".
QStringList TextosCortados(const QWidget* raiz)
{
    QStringList cortados;
    const auto anotar = [&](const QWidget* w, const QString& texto, int necesita, int tiene) {
        if (necesita > tiene)
            cortados << QStringLiteral("%1 '%2' needs %3, has %4")
                            .arg(QLatin1String(w->metaObject()->className()), texto)
                            .arg(necesita)
                            .arg(tiene);
    };
    for (const QWidget* w : raiz->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->visibleRegion().isEmpty() || EnDibujoFijo(w, raiz))
            continue;
        const int visible = std::min(w->width(), AnchoVisible(w));
        if (const auto* etiqueta = qobject_cast<const QLabel*>(w)) {
            if (etiqueta->text().isEmpty() || !etiqueta->pixmap().isNull())
                continue;
            if (etiqueta->wordWrap())
                anotar(w, etiqueta->text(), etiqueta->heightForWidth(etiqueta->width()), etiqueta->height());
            else
                anotar(w, etiqueta->text(), etiqueta->minimumSizeHint().width(), visible);
        } else if (const auto* boton = qobject_cast<const QAbstractButton*>(w)) {
            if (!boton->text().isEmpty() && !w->inherits("QToolButton"))
                anotar(w, boton->text(), boton->minimumSizeHint().width(), visible);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            // As wide as a box of the same font sized to the same items.
            QComboBox medida;
            medida.setFont(combo->font());
            medida.setEditable(combo->isEditable());
            medida.setSizeAdjustPolicy(QComboBox::AdjustToContents);
            QString largo;
            for (int i = 0; i < combo->count(); ++i) {
                medida.addItem(combo->itemText(i));
                if (combo->itemText(i).size() > largo.size())
                    largo = combo->itemText(i);
            }
            if (combo->count() > 0)
                anotar(w, largo, medida.minimumSizeHint().width(), visible);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            // A box that only shows a value shows it whole.
            if (edit->isReadOnly() && !edit->text().isEmpty())
                anotar(w, edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()) + 8, visible);
        }
    }
    return cortados;
}

// The Matches tab's archive beside any of its match pages: the date and
// the match of every row of the club's list lie whole in the list's sight,
// among them the demo's longest match ("Nordisk Vänskap IF", the longest
// club name of the demo club's matches document, against the club); the
// strip of match pages shows every page's tab whole; the window has no
// scroll bars.
void ArchivoYPaginasEnteros()
{
    const TIxoStringGridView* lista = FPartidos->IxoStringGridMisPartidos;
    const TIxoStringGrid& g = lista->Grid();
    const QFontMetrics medidas(lista->font());
    bool masLargo = false;
    for (int fila = 1; fila < g.RowCount(); ++fila) {
        for (int col : {ColPartidos::Fecha, ColPartidos::Equipos}) {
            const QString texto = g.Cells(col, fila);
            if (texto.isEmpty())
                continue;
            const int x = lista->columnViewportPosition(col);
            EXPECT_GE(x, 0) << texto.toStdString();
            EXPECT_LE(x + lista->columnWidth(col), lista->viewport()->width()) << texto.toStdString();
            EXPECT_LE(medidas.horizontalAdvance(texto) + 4, lista->columnWidth(col)) << texto.toStdString();
        }
        masLargo = masLargo
                   || g.Cells(ColPartidos::Equipos, fila) == QString::fromUtf8("Nordisk V\xc3\xa4nskap IF - Dornavel Demo FC");
    }
    EXPECT_TRUE(masLargo) << "the demo's longest match is listed";
    const QTabBar* paginas = FPartidos->PageControlPartido->tabBar();
    ASSERT_EQ(paginas->count(), 10);
    for (int i = 0; i < paginas->count(); ++i) {
        EXPECT_TRUE(paginas->rect().contains(paginas->tabRect(i))) << paginas->tabText(i).toStdString();
        EXPECT_GE(paginas->tabRect(i).width(), paginas->fontMetrics().horizontalAdvance(paginas->tabText(i)))
            << paginas->tabText(i).toStdString();
    }
    EXPECT_EQ(FMain->ScrollBox->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(FMain->ScrollBox->verticalScrollBar()->maximum(), 0);
}

// The line-up page's pitch: no scroll bar, every shown box inside the
// pitch's sight and its whole name in it, in a font no smaller than the
// small font of the end-of-match stars.
void CampoEntero()
{
    const TPartidoVisor& v = *FPartidos->PageControlPartido;
    ASSERT_FALSE(v.PartidoAbierto.isEmpty()) << "the highlighted match is open";
    const auto* area = v.TabSheetAlineaciones->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
    int cajas = 0;
    for (const TMitadCampo* mitad : {&v.Local, &v.Visitante})
        for (const TPanelCaja& caja : mitad->Cajas) {
            if (!caja.Panel->isVisible())
                continue;
            ++cajas;
            const QLabel* nombre = caja.Nombre;
            const QRect enVista(caja.Panel->mapTo(area->viewport(), QPoint(0, 0)), caja.Panel->size());
            EXPECT_TRUE(area->viewport()->rect().contains(enVista)) << nombre->text().toStdString();
            EXPECT_FALSE(nombre->text().isEmpty());
            EXPECT_LE(nombre->fontMetrics().horizontalAdvance(nombre->text()), nombre->width())
                << nombre->text().toStdString();
            EXPECT_GE(nombre->font().pointSizeF(), 0.8 * caja.Panel->font().pointSizeF() - 0.01)
                << nombre->text().toStdString();
        }
    EXPECT_EQ(cajas, 22) << "both sides' eleven";
}

// A table whose every column lies in its sight (no scrolling across) with
// its heading and each of its texts whole; a heading of several lines
// whole across and down.
void TablaEntera(const TIxoStringGridView* tabla, const char* nombre = "")
{
    SCOPED_TRACE(nombre);
    EXPECT_TRUE(tabla->isVisible());
    EXPECT_EQ(tabla->horizontalScrollBar()->maximum(), 0);
    const TIxoStringGrid& g = tabla->Grid();
    const QFontMetrics medidas(tabla->font());
    for (int col = 0; col < g.ColCount(); ++col) {
        if (tabla->AnchoEnPantalla(col) <= 0)
            continue;
        // A fixed column stands in the left margin, always in sight.
        const bool fija = col < g.FixedCols();
        const int ancho = fija ? tabla->AnchoEnPantalla(col) + 1 : tabla->columnWidth(col);
        if (!fija) {
            EXPECT_LE(tabla->columnViewportPosition(col) + ancho, tabla->viewport()->width())
                << g.Cells(col, 0).toStdString();
        }
        for (int fila = 0; fila < g.RowCount(); ++fila) {
            const QString texto = tabla->TextoCelda(col, fila);
            if (texto.isEmpty())
                continue;
            const bool cabecera = fila < g.FixedRows();
            if (!cabecera || tabla->LineasCabecera() == 1) {
                EXPECT_LE(medidas.horizontalAdvance(texto) + 4, ancho) << texto.toStdString();
                continue;
            }
            // Broken at blanks as the cell paints it, within its lines.
            const QRect caja = medidas.boundingRect(QRect(0, 0, ancho - 1 - 4, 1000),
                                                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
            EXPECT_LE(caja.width(), ancho - 1 - 4) << texto.toStdString();
            EXPECT_LE(caja.height() + 2, tabla->AltoFila(fila)) << texto.toStdString();
        }
    }
}

// A strip of tabs (a bare tab bar) whose every caption shows whole in the
// window, with no scroll arrows.
void BarraEntera(const QTabBar* barra)
{
    ASSERT_TRUE(barra->isVisible());
    const QRect visible = barra->visibleRegion().boundingRect();
    for (int i = 0; i < barra->count(); ++i) {
        const QString texto = barra->tabText(i);
        EXPECT_TRUE(visible.contains(barra->tabRect(i))) << texto.toStdString();
        EXPECT_GE(barra->tabRect(i).width(), barra->fontMetrics().horizontalAdvance(texto)) << texto.toStdString();
    }
    for (const QWidget* flecha : barra->findChildren<QWidget*>())
        EXPECT_FALSE(flecha->isVisible()) << "a scroll arrow";
}

// A strip of pages whose every tab shows its caption whole, with no scroll
// arrows.
void PestanasEnteras(const QTabWidget* paginas)
{
    const QTabBar* barra = paginas->tabBar();
    for (int i = 0; i < barra->count(); ++i) {
        const QString texto = barra->tabText(i);
        EXPECT_TRUE(barra->rect().contains(barra->tabRect(i))) << texto.toStdString();
        // Every line of the caption, across and down.
        const QSize necesita = barra->fontMetrics().size(Qt::TextShowMnemonic, texto);
        EXPECT_GE(barra->tabRect(i).width(), necesita.width()) << texto.toStdString();
        EXPECT_GE(barra->tabRect(i).height(), necesita.height()) << texto.toStdString();
    }
    for (const QWidget* flecha : barra->findChildren<QWidget*>())
        EXPECT_FALSE(flecha->isVisible()) << "a scroll arrow";
}

// A key each number box of a Tools page refuses ("$"): one notice a box
// shows, whole, in the window's width.
void AvisosDeTeclaRechazada(QWidget* pagina, const QList<QLineEdit*>& cajas, const QString& foto)
{
    for (QLineEdit* caja : cajas) {
        caja->end(false);
        QTest::keyClicks(caja, QStringLiteral("$"));
    }
    QApplication::processEvents();
    int avisos = 0;
    for (const QLabel* etiqueta : pagina->findChildren<QLabel*>(QStringLiteral("AvisoNumero"))) {
        if (!etiqueta->isVisible())
            continue;
        ++avisos;
        EXPECT_TRUE(etiqueta->text().contains(QLatin1String("'$'"))) << etiqueta->text().toStdString();
        EXPECT_LE(etiqueta->minimumSizeHint().width(), etiqueta->width()) << etiqueta->text().toStdString();
        EXPECT_TRUE(pagina->rect().contains(QRect(etiqueta->mapTo(pagina, QPoint(0, 0)), etiqueta->size())))
            << etiqueta->text().toStdString();
    }
    EXPECT_EQ(avisos, cajas.size());
    EXPECT_EQ(FMain->ScrollBox->horizontalScrollBar()->maximum(), 0);
    const QString fotos = qEnvironmentVariable("DORNAVEL_SHOTS");
    if (!fotos.isEmpty())
        FMain->grab().save(fotos + QLatin1Char('/') + foto + QLatin1Char('_')
                           + TextoIdioma(QStringLiteral("Main"), QStringLiteral("TabTools")) + QStringLiteral(".png"));
}

void Mostrar(QWidget* forma)
{
    forma->resize(kTamanoInicial);
    forma->show();
    QApplication::processEvents();
}

class PaginasTamanoInicialTest : public conexion::PruebaStandIn {
protected:
    PaginasTamanoInicialTest() : PruebaStandIn(kAjustes) {}

    // Two downloads a week apart; the forms of the second run stay.
    std::unique_ptr<FormulariosDescarga> DosDescargas()
    {
        std::unique_ptr<FormulariosDescarga> formularios;
        for (int semana : {1, 2}) {
            formularios.reset();
            RelojEnSemana(semana);
            carpeta.Reabrir();
            formularios = std::make_unique<FormulariosDescarga>();
            ServirSemana(semana);
            EXPECT_TRUE(conexion::Autorizar());
            FConexion->BitBtnConexionClick();
            EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
        }
        return formularios;
    }
};

TEST_F(PaginasTamanoInicialTest, ProximoPartidoSerieYBanderasDeLaSeleccion)
{
    const auto formularios = DosDescargas();

    // The Connect button, greyed after the download, says why.
    EXPECT_FALSE(FConexion->BitBtnConexion->isEnabled());
    EXPECT_EQ(FConexion->BitBtnConexion->toolTip(),
              TextoIdioma(QStringLiteral("Connection"), QStringLiteral("HintDownloadOncePerRun")));
    EXPECT_FALSE(FConexion->BitBtnConexion->toolTip().isEmpty());

    // Team > Next match: the demo's orders name the keeper alone, so the
    // stored line-up is incomplete; the pitch says so in words beside his
    // card, with no formation of nobody.
    Mostrar(FEquipo);
    FEquipo->PageControlEquipo->setCurrentWidget(FEquipo->TabSheetAlineacion);
    FEquipo->PageControlPartidoOrdenes->setCurrentWidget(FEquipo->TabSheetPartido1);
    QApplication::processEvents();
    ASSERT_FALSE(FEquipo->IxoStringGridProximoPartido->Grid().Cells(4, 1).isEmpty()) << "a coming match is listed";
    EXPECT_TRUE(FEquipo->LabelSinOrdenes->isVisible());
    EXPECT_TRUE(FEquipo->PanelesPartido[0]->isVisible()) << "the keeper's card";
    EXPECT_EQ(FEquipo->LabelSinOrdenes->text(), QStringLiteral("The stored line-up is incomplete: its orders name 1 "
                                                               "of the eleven starting players."));
    EXPECT_FALSE(FEquipo->LabelSinOrdenes->text().isEmpty());
    EXPECT_LE(FEquipo->LabelSinOrdenes->heightForWidth(FEquipo->LabelSinOrdenes->width()),
              FEquipo->LabelSinOrdenes->height())
        << "the words are whole";
    EXPECT_NE(FEquipo->LabelFormacion->text(), QStringLiteral("0-0-0"));
    EXPECT_TRUE(FEquipo->LabelFormacion->text().isEmpty());
    // The conditional orders keep their headings after the table was read
    // back from its file.
    const TIxoStringGrid& ordenes = FEquipo->IxoStringGridMatchOrders2->Grid();
    const std::pair<const char*, const char*> cabeceras[] = {{"General", "Minute"}, {"Events", "Result"},
                                                             {"Matches", "LabelCards"}, {"General", "Out"},
                                                             {"General", "In"}, {"Matches", "NewPosition"}};
    for (int k = 0; k < 6; ++k) {
        const QString esperado = TextoIdioma(QLatin1String(cabeceras[k].first), QLatin1String(cabeceras[k].second));
        EXPECT_FALSE(esperado.isEmpty()) << cabeceras[k].second;
        EXPECT_EQ(ordenes.Cells(10 + k, 0), esperado) << cabeceras[k].second;
    }

    // Matches > Serie: won, drawn and lost as the Serie tab counts them.
    Mostrar(FPartidos);
    FPartidos->CompletarPartidosLiga(FPartidos->EquipoAnalisis());
    const TIxoStringGrid& partidos = FPartidos->IxoStringGridLigaPartidos->Grid();
    const TIxoStringGrid& serie = FLiga->IxoStringGridLiga->Grid();
    int comparadas = 0;
    int jugados = 0;
    for (int fila = 1; fila <= 8; ++fila) {
        const QString nombre = partidos.Cells(1, fila);
        ASSERT_FALSE(nombre.isEmpty()) << fila;
        for (int otra = 1; otra <= 8; ++otra) {
            if (serie.Cells(1, otra) != nombre)
                continue;
            for (int col = 3; col <= 5; ++col) {
                EXPECT_FALSE(BorrarEspacios(partidos.Cells(col, fila)).isEmpty()) << nombre.toStdString() << col;
                EXPECT_EQ(BorrarEspacios(partidos.Cells(col, fila)), BorrarEspacios(serie.Cells(col, otra)))
                    << nombre.toStdString() << " column " << col;
                jugados += EnteroDeTexto(BorrarEspacios(partidos.Cells(col, fila)));
            }
            // Won, drawn and lost add up to the matches played.
            EXPECT_EQ(EnteroDeTexto(BorrarEspacios(partidos.Cells(3, fila)))
                          + EnteroDeTexto(BorrarEspacios(partidos.Cells(4, fila)))
                          + EnteroDeTexto(BorrarEspacios(partidos.Cells(5, fila))),
                      EnteroDeTexto(BorrarEspacios(partidos.Cells(2, fila))))
                << nombre.toStdString();
            ++comparadas;
        }
    }
    EXPECT_EQ(comparadas, 8);
    EXPECT_GT(jugados, 0) << "the series has played rounds";

    // National team: the coach's download, then every player's flag is his
    // own country's, the country whose national team he plays for.
    auto seleccion = std::make_unique<TFSeleccion>();
    Mostrar(seleccion.get());
    ASSERT_EQ(seleccion->EditSeleccionID->text(), QStringLiteral("3186"));
    QSignalSpy fin(seleccion.get(), &TFSeleccion::DescargaTerminada);
    seleccion->BitBtnConectarClick();
    ASSERT_TRUE(fin.count() > 0 || fin.wait(120000));
    const auto comprobar = [](const TIxoStringGrid& grid, const QString& idSeleccion) {
        int jugadores = 0;
        for (int fila = 1; fila < grid.RowCount(); ++fila) {
            const QString id = grid.Cells(ColJugadores::PlayerID, fila);
            if (id.isEmpty())
                continue;
            ++jugadores;
            const QString pais = grid.Cells(ColJugadores::Pais, fila);
            EXPECT_EQ(pais, PaisDelDocumento(id)) << id.toStdString();
            bool numero = false;
            const int filaPais = pais.toInt(&numero);
            EXPECT_TRUE(numero && filaPais >= 1 && filaPais <= NumeroPaises) << id.toStdString();
            if (numero && filaPais >= 1 && filaPais <= NumeroPaises) {
                EXPECT_EQ(TablaPaises().PaisesSeleccion[size_t(filaPais)], idSeleccion)
                    << id.toStdString() << " carries the flag of " << NombrePais(quint16(filaPais)).toStdString();
            }
        }
        return jugadores;
    };
    // Andorra's players on the coach's page.
    EXPECT_EQ(comprobar(seleccion->IxoStringGridJugadores->Grid(), QStringLiteral("3186")), 4);
    // Portugal's, the next opponent's, on its page.
    seleccion->PageControlSeleccionador->setCurrentWidget(seleccion->TabSheetSeleccProximoRival);
    seleccion->CompletarProximoRival();
    EXPECT_EQ(comprobar(seleccion->IxoStringGridSeleccionJugadores->Grid(), QStringLiteral("3014")), 3);

    // Back on the Connection tab after that download, the gauge beside the
    // greyed Connect shows where this run's download got to: its end.
    seleccion.reset();
    Mostrar(FConexion);
    EXPECT_FALSE(FConexion->BitBtnConexion->isEnabled());
    EXPECT_EQ(FConexion->Gauge1->value(), 100);
}

// Every text whole at the default size, in English and in Spanish: after
// the two downloads the program starts in each language and shows the pages
// whose texts are longest; no label, button, box or list item of those pages
// is cut or pushed past the window's edge. With DORNAVEL_SHOTS set, a
// picture of each page is kept.
TEST_F(PaginasTamanoInicialTest, CadaPaginaEnteraEnInglesYEnEspanol)
{
    DosDescargas().reset();
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    struct Pagina {
        const char* nombre;
        TPestana pestana;
        std::function<QWidget*()> pagina;
        std::function<QWidget*()> textos; // whose texts are all whole; none: only the page's own checks
        std::function<void()> comprobar;
    };
    const Pagina paginas[] = {
        {"equipo_lineup", TPestana::Equipo, [] { return FEquipo->TabSheetLineUp; },
         [] { return FEquipo->TabSheetLineUp; },
         [] {
             // The pitch is whole across: its right-hand slots inside the window.
             const auto* campo = FEquipo->TabSheetLineUp->findChild<QScrollArea*>();
             ASSERT_NE(campo, nullptr);
             EXPECT_EQ(campo->horizontalScrollBar()->maximum(), 0);
         }},
        {"entrenamiento", TPestana::Entrenamiento, {}, [] { return static_cast<QWidget*>(FMain->AreaPestanas); },
         [] {
             // The coach's weeks and the player's weekly minutes, every
             // heading and level whole.
             ASSERT_GT(FEntrenamiento->IxoStringGridEntrenador->Grid().RowCount(), 2) << "a week of the coach";
             TablaEntera(FEntrenamiento->IxoStringGridEntrenador, "coach");
             TablaEntera(FEntrenamiento->IxoStringGridEntrenamientoSemanal2, "weeks");
             // The results of the players who left, each of the three
             // pages: every column whole, the arrow's column headed too.
             // A player of this training sold from level 7 at level 10,
             // with amounts of seven figures, fills each table.
             TIxoStringGrid& entrenados = FEntrenamiento->IxoStringGridEntrenamiento;
             const int vendido = entrenados.RowCount() - 1;
             entrenados.SetRowCount(vendido + 2);
             const std::pair<int, const char*> celdas[] = {{0, "500000099"}, {10, "84-05"}, {11, "1 250 000"},
                                                           {12, "2 480 000"}, {13, "1 230 000"}, {14, "7"}, {15, "10"}};
             entrenados.SetCells(1, vendido, FEntrenamiento->ComboBoxEntrenamiento->currentText());
             for (const auto& [col, texto] : celdas)
                 entrenados.SetCells(col, vendido, QString::fromUtf8(texto));
             FEntrenamiento->CompletarBeneficios();
             FEntrenamiento->CompletarCompras();
             FEntrenamiento->CompletarVentas();
             QApplication::processEvents();
             ASSERT_EQ(FEntrenamiento->IxoStringGridBeneficios->Grid().Cells(4, 1), QStringLiteral("1"));
             EXPECT_FALSE(FEntrenamiento->IxoStringGridBeneficios->Grid().Cells(8, 1).isEmpty()) << "profit per level";
             EXPECT_EQ(FEntrenamiento->IxoStringGridBeneficios->Grid().Cells(2, 0), QStringLiteral("->"));
             EXPECT_EQ(FEntrenamiento->IxoStringGridMejoras2->Grid().Cells(4, 0), QStringLiteral("->"));
             for (int pagina = 0; pagina < 3; ++pagina) {
                 FEntrenamiento->PageControlBeneficios->setCurrentIndex(pagina);
                 QApplication::processEvents();
                 const TIxoStringGridView* tablas[] = {FEntrenamiento->IxoStringGridBeneficios,
                                                       FEntrenamiento->IxoStringGridCompras,
                                                       FEntrenamiento->IxoStringGridVentas};
                 TablaEntera(tablas[pagina], "results");
                 for (int col = 1; col < tablas[pagina]->Grid().ColCount(); ++col)
                     if (tablas[pagina]->AnchoEnPantalla(col) > 0) {
                         EXPECT_FALSE(tablas[pagina]->Grid().Cells(col, 0).isEmpty()) << "a heading for column " << col;
                     }
             }
             FEntrenamiento->PageControlBeneficios->setCurrentIndex(0);
             QApplication::processEvents();
             // The results' room leaves the coach's and the weeks' tables whole.
             TablaEntera(FEntrenamiento->IxoStringGridEntrenador, "coach beside the results");
             TablaEntera(FEntrenamiento->IxoStringGridEntrenamientoSemanal2, "weeks beside the results");
             EXPECT_EQ(TextosCortados(FEntrenamiento), QStringList());
             EXPECT_EQ(FMain->ScrollBox->horizontalScrollBar()->maximum(), 0);
         }},
        {"experiencia", TPestana::Experiencia, {}, [] { return static_cast<QWidget*>(FMain->AreaPestanas); },
         [] {
             EXPECT_FALSE(FExperiencia->Label1->text().isEmpty());
             ASSERT_GT(FExperiencia->IxoStringGridExperiencia->Grid().RowCount(), 2) << "the squad's players";
             TablaEntera(FExperiencia->IxoStringGridExperiencia, "experience");
             EXPECT_EQ(FMain->ScrollBox->horizontalScrollBar()->maximum(), 0);
         }},
        {"equipo_cambios", TPestana::Equipo, [] { return FEquipo->TabSheetCambios1; },
         [] { return FEquipo->TabSheetCambios1; },
         [] {
             // The three logs and the chosen player's list, every column
             // in sight.
             const std::pair<const TIxoStringGridView*, const char*> registros[] = {
                 {FEquipo->IxoStringGridCambiosHabilidades, "skills"},
                 {FEquipo->IxoStringGridCambiosForma, "form"},
                 {FEquipo->IxoStringGridCambiosExperiencia, "experience"},
                 {FEquipo->IxoStringGridCambiosJugador, "player"}};
             for (const auto& [registro, nombre] : registros)
                 TablaEntera(registro, nombre);
             EXPECT_EQ(FMain->ScrollBox->horizontalScrollBar()->maximum(), 0);
         }},
        {"herramientas_estadio", TPestana::Herramientas, [] { return FHerramientas->TabSheetEstadio; },
         [] { return FHerramientas->TabSheetEstadio; },
         [] {
             // The three variants' titles whole and apart from each other.
             const QString animo = TextoIdioma(QStringLiteral("Arena"), QStringLiteral("SupportersPopularity"));
             ASSERT_FALSE(animo.isEmpty());
             QList<QRect> titulos;
             for (const QLabel* etiqueta : FHerramientas->TabSheetEstadio->findChildren<QLabel*>())
                 if (etiqueta->isVisible() && etiqueta->text().startsWith(animo)) {
                     const QSize texto = etiqueta->fontMetrics().size(0, etiqueta->text());
                     EXPECT_LE(texto.width(), etiqueta->width()) << etiqueta->text().toStdString();
                     EXPECT_LE(texto.height(), etiqueta->height()) << etiqueta->text().toStdString();
                     // Where the text lies: right-aligned in its label.
                     const QPoint origen = etiqueta->mapTo(FHerramientas->TabSheetEstadio, QPoint(0, 0));
                     titulos << QRect(origen.x() + etiqueta->width() - texto.width(), origen.y(), texto.width(),
                                      texto.height());
                 }
             ASSERT_EQ(titulos.size(), 3);
             std::sort(titulos.begin(), titulos.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
             for (int i = 1; i < 3; ++i)
                 EXPECT_GE(titulos[i].left() - titulos[i - 1].right(), 8) << "titles " << i << " and " << i + 1;
             EXPECT_EQ(FMain->ScrollBox->horizontalScrollBar()->maximum(), 0);
         }},
        {"opciones", TPestana::Opciones, {}, [] { return static_cast<QWidget*>(FMain->AreaPestanas); },
         [] {
             // The position ratings' strip: seven captions whole, no arrows.
             ASSERT_EQ(FOptions->TabControlFormulas->count(), 7);
             BarraEntera(FOptions->TabControlFormulas);
             EXPECT_EQ(FMain->ScrollBox->horizontalScrollBar()->maximum(), 0);
         }},
        {"herramientas_edad", TPestana::Herramientas, [] { return FHerramientas->TabSheetEdad; },
         [] { return FHerramientas->TabSheetEdad; },
         [] {
             // A key each box refuses: the four notices show whole beside
             // their boxes, in the window's width.
             for (QLineEdit* caja :
                  {FHerramientas->EditAnos, FHerramientas->EditDias, FHerramientas->EditAnos2, FHerramientas->EditDias2})
                 QTest::keyClicks(caja, QStringLiteral("-"));
             QApplication::processEvents();
             int avisos = 0;
             for (const QLabel* etiqueta : FHerramientas->TabSheetEdad->findChildren<QLabel*>(QStringLiteral("AvisoNumero")))
                 avisos += etiqueta->isVisible() && etiqueta->text().contains(QLatin1String("'-'"));
             EXPECT_EQ(avisos, 4);
             EXPECT_EQ(TextosCortados(FHerramientas->TabSheetEdad), QStringList());
             EXPECT_EQ(FMain->ScrollBox->horizontalScrollBar()->maximum(), 0);
             const QString fotos = qEnvironmentVariable("DORNAVEL_SHOTS");
             if (!fotos.isEmpty())
                 FMain->grab().save(fotos + QStringLiteral("/herramientas_edad_avisos_")
                                    + TextoIdioma(QStringLiteral("Main"), QStringLiteral("TabTools")) + QStringLiteral(".png"));
         }},
        {"herramientas_doctores", TPestana::Herramientas, [] { return FHerramientas->TabSheetDoctores; },
         [] { return FHerramientas->TabSheetDoctores; },
         [] {
             AvisosDeTeclaRechazada(FHerramientas->TabSheetDoctores,
                                    {FHerramientas->EditDoctores, FHerramientas->EditSemanasLesion,
                                     FHerramientas->EditEdadJugador, FHerramientas->EditActualizacionesSalud,
                                     FHerramientas->EditActualizacionesDoctores},
                                    QStringLiteral("herramientas_doctores"));
         }},
        {"herramientas_portavoces", TPestana::Herramientas, [] { return FHerramientas->TabSheetPortavoces; },
         [] { return FHerramientas->TabSheetPortavoces; },
         [] {
             // The projection and the real weeks, each on its page, whole
             // across.
             for (int pagina : {1, 0}) {
                 FHerramientas->PageControlPortavoces->setCurrentIndex(pagina);
                 QApplication::processEvents();
                 const TIxoStringGridView* tabla =
                     pagina == 0 ? FHerramientas->IxoStringGridEvolucion : FHerramientas->IxoStringGridEvolucionReal;
                 ASSERT_FALSE(tabla->Grid().Cells(pagina == 0 ? 1 : 4, 17).isEmpty()) << "a season's sums";
                 EXPECT_EQ(tabla->horizontalScrollBar()->maximum(), 0) << pagina;
                 EXPECT_EQ(TextosCortados(FHerramientas->PageControlPortavoces->widget(pagina)), QStringList());
             }
             AvisosDeTeclaRechazada(FHerramientas->TabSheetPortavoces, {FHerramientas->EditEvolucionInicial},
                                    QStringLiteral("herramientas_portavoces"));
         }},
        {"herramientas_economistas", TPestana::Herramientas, [] { return FHerramientas->TabSheetEconomistas; },
         [] { return FHerramientas->TabSheetEconomistas; },
         [] {
             AvisosDeTeclaRechazada(FHerramientas->TabSheetEconomistas, {FHerramientas->EditDinero},
                                    QStringLiteral("herramientas_economistas"));
         }},
        {"canteranos", TPestana::Canteranos, [] { return FCanteranos->TabSheetJugadores; },
         [] { return FCanteranos->TabSheetJugadores; },
         [] {
             // The squad's list shows its players and several rows more,
             // and a re-sort by a heading leaves its top in sight.
             TIxoStringGridView* lista = FCanteranos->IxoStringGridCanteranos;
             EXPECT_GE(lista->viewport()->height(), 5 * (lista->AltoFilaEnPantalla() + 1));
             const int filas = lista->Grid().RowCount();
             ASSERT_GE(filas, 3) << "two players and the row for a new one";
             for (int vez = 0; vez < 2; ++vez) {
                 lista->ElegirCelda(ColCanteranos::Nombre, filas - 2);
                 const QPoint cabecera = lista->CellRect(ColCanteranos::Nombre, 0).center();
                 FCanteranos->IxoStringGridCanteranosMouseUp(cabecera.x(), cabecera.y());
                 QApplication::processEvents();
                 EXPECT_EQ(lista->TopRow(), 1) << vez;
             }
         }},
        {"canteranos_estadisticas", TPestana::Canteranos, [] { return FCanteranos->TabSheetEstadisticas; },
         [] { return FCanteranos->TabSheetEstadisticas; },
         [] {
             // Every column of the income and several seasons' rows.
             const TIxoStringGridView* ingresos = FCanteranos->IxoStringGridCanteranosIngresos;
             EXPECT_EQ(ingresos->horizontalScrollBar()->maximum(), 0);
             EXPECT_GE(ingresos->viewport()->height(), 4 * ingresos->rowHeight(0));
         }},
        {"serie_mejor_equipo", TPestana::Serie, [] { return FLiga->TabSheetMejorEquipo; }, {},
         [] {
             for (const QLabel* aviso : {FLiga->Semana.Aviso, FLiga->Temporada.Aviso})
                 EXPECT_LE(aviso->heightForWidth(aviso->width()), aviso->height()) << aviso->text().toStdString();
         }},
        {"partidos", TPestana::Partidos, {}, {},
         [] {
             // The club's whole name on its tab.
             const QTabBar* pestanas = FPartidos->PageControlMiEquipo->tabBar();
             EXPECT_EQ(pestanas->tabText(0), QStringLiteral("Dornavel Demo FC"));
             EXPECT_GE(pestanas->tabRect(0).width(), pestanas->fontMetrics().horizontalAdvance(pestanas->tabText(0)));
             // The archive's pages: opponents, teams, matches, categories,
             // their captions as the language file has them.
             PestanasEnteras(FPartidos->PageControlRivales);
             QString equipos = FPartidos->PageControlRivales->tabText(1);
             EXPECT_EQ(equipos.replace(QLatin1Char('\n'), QLatin1Char(' ')),
                       TextoIdioma(QStringLiteral("Matches"), QStringLiteral("TeamsManagement")));
         }},
        {"partidos_alineacion", TPestana::Partidos, [] { return FPartidos->PageControlPartido->TabSheetAlineaciones; },
         {},
         [] {
             QApplication::processEvents();
             ArchivoYPaginasEnteros();
             CampoEntero();
             // Every other match page keeps the archive whole beside it and
             // shows its texts whole.
             TPartidoVisor* visor = FPartidos->PageControlPartido;
             for (int i = 1; i < visor->count(); ++i) {
                 SCOPED_TRACE(visor->tabText(i).toStdString());
                 visor->setCurrentIndex(i);
                 QApplication::processEvents();
                 ArchivoYPaginasEnteros();
                 EXPECT_EQ(TextosCortados(visor->widget(i)), QStringList());
                 if (visor->widget(i) == FPartidos->TabSheetPosiciones) {
                     // The positions' pitch across the page: its panels and
                     // the formations' grid whole across.
                     const auto* area = FPartidos->TabSheetPosiciones->findChild<QScrollArea*>();
                     ASSERT_NE(area, nullptr);
                     EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
                     for (const TIxoStringGridView* panel : FPartidos->IxoStringGridPos)
                         EXPECT_EQ(panel->horizontalScrollBar()->maximum(), 0);
                     EXPECT_EQ(FPartidos->IxoStringGridPartidosTactica->horizontalScrollBar()->maximum(), 0);
                 }
             }
             // The ratings of both teams and the duels' shares, whole across.
             for (const TIxoStringGridView* grid : {visor->IxoStringGridDetalles, visor->StringGridCampo})
                 EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << grid->objectName().toStdString();
             EXPECT_EQ(visor->StringGridCampo->verticalScrollBar()->maximum(), 0);
             visor->setCurrentIndex(0);
             QApplication::processEvents();
             CampoEntero();
         }},
        {"transferencias", TPestana::Transferencias, {},
         // The editor's lists show their longest items whole ("beloved team
         // member").
         [] { return FTransferencias->ComboBoxCaracter->parentWidget(); }, {}},
        {"info", TPestana::Info, {}, [] { return static_cast<QWidget*>(FMain->AreaPestanas); }, {}},
    };
    for (const char* idioma : {"English", "Espa\xc3\xb1ol"}) {
        SCOPED_TRACE(idioma);
        IniFile ini(carpeta.Archivo(QStringLiteral("Dornavel.ini")));
        ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QString::fromUtf8(idioma));
        ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("LanguageOld"), QString::fromUtf8(idioma));
        ini.UpdateFile();
        CrearFormulariosInicio(carpeta.Ruta());
        for (const Pagina& p : paginas) {
            SCOPED_TRACE(p.nombre);
            FMain->TabControl1->setCurrentIndex(FMain->IndicePestana(p.pestana));
            QApplication::processEvents();
            if (p.pagina)
                MostrarPagina(p.pagina());
            Mostrar(FMain);
            const QString fotos = qEnvironmentVariable("DORNAVEL_SHOTS");
            if (!fotos.isEmpty() && QDir().mkpath(fotos))
                FMain->grab().save(fotos + QLatin1Char('/') + QLatin1String(p.nombre)
                                   + (idioma[0] == 'E' && idioma[1] == 'n' ? "_en.png" : "_es.png"));
            if (p.textos) {
                EXPECT_EQ(TextosCortados(p.textos()), QStringList());
            }
            if (p.comprobar)
                p.comprobar();
        }
        DestruirFormulariosInicio();
    }
}

// Connection > News > Team - Club after the first download: the trainer's
// level, leadership and type come from his entry in the players document,
// the one the training document names; the Team tab shows him as trainer.
TEST_F(PaginasTamanoInicialTest, NovedadesDelClubConLosDatosDelEntrenador)
{
    RelojEnSemana(1);
    carpeta.Reabrir();
    // A new run of the program: nothing noted from an earlier download.
    DatosClubAnteriores = TDatosClubAnteriores();
    const auto formularios = std::make_unique<FormulariosDescarga>();
    ServirSemana(1);
    ASSERT_TRUE(conexion::Autorizar());
    FConexion->BitBtnConexionClick();
    ASSERT_EQ(FConexion->MemoErrores->toPlainText(), QString());

    // The trainer as the stand-in's documents give him.
    const QString club = QStringLiteral(DORNAVEL_SOURCE_DIR "/tools/standin/club/");
    XmlDocument entrenamiento;
    entrenamiento.LoadFromFile(club + QStringLiteral("training-900101.xml"));
    const XmlNode entrenador =
        entrenamiento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("Trainer"));
    const QString idEntrenador = entrenador.Child(QStringLiteral("TrainerID")).Text();
    ASSERT_EQ(idEntrenador, QStringLiteral("400000001"));
    XmlDocument jugadores;
    jugadores.LoadFromFile(club + QStringLiteral("players-900101.xml"));
    const XmlNode lista =
        jugadores.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
    XmlNode ficha;
    for (int i = 0; i < lista.ChildCount(); ++i)
        if (lista.Child(i).Child(QStringLiteral("PlayerID")).Text() == idEntrenador)
            ficha = lista.Child(i);
    ASSERT_FALSE(ficha.IsNull()) << "the trainer is on the club's players list";
    // Today's documents: skill level 5, leadership 6, type 2 (balanced).
    EXPECT_EQ(ficha.Child(QStringLiteral("TrainerData")).Child(QStringLiteral("TrainerSkillLevel")).Text(), QStringLiteral("5"));
    EXPECT_EQ(ficha.Child(QStringLiteral("Leadership")).Text(), QStringLiteral("6"));
    EXPECT_EQ(ficha.Child(QStringLiteral("TrainerData")).Child(QStringLiteral("TrainerType")).Text(), QStringLiteral("2"));
    // The demo's trainer is today's TrainerSkillLevel 5, excellent: skill 8.
    const QString nivel = TextoIdioma(QStringLiteral("General"), QStringLiteral("Skill8"));
    const QString liderazgo = TextoIdioma(QStringLiteral("General"), QStringLiteral("Skill6"));
    const QString tipo = TextoIdioma(QStringLiteral("General"), QStringLiteral("TrainerType2"));
    ASSERT_FALSE(nivel.isEmpty());
    ASSERT_FALSE(liderazgo.isEmpty());
    ASSERT_FALSE(tipo.isEmpty());

    FConexion->resize(kTamanoInicial);
    FConexion->show();
    QApplication::processEvents();
    ASSERT_TRUE(FConexion->PaginaNovedadesVisible(FConexion->TabSheetClub));
    FConexion->PageControlConexion->setCurrentWidget(FConexion->TabSheetNovedades);
    FConexion->PageControlNovedades->setCurrentWidget(FConexion->TabSheetClub);
    QApplication::processEvents();
    const QGroupBox* grupo = FConexion->GruposNovedadesClub[TFConexion::GrupoEntrenador];
    ASSERT_TRUE(grupo->isVisible()) << "a first download shows the trainer";
    const auto& filas = FConexion->FilasNovedadesClub[TFConexion::GrupoEntrenador];
    EXPECT_EQ(filas[2].nuevo->text(), entrenador.Child(QStringLiteral("TrainerName")).Text());
    EXPECT_EQ(filas[3].nuevo->text(), nivel);
    EXPECT_EQ(filas[4].nuevo->text(), liderazgo);
    EXPECT_EQ(filas[5].nuevo->text(), tipo);
    EXPECT_FALSE(filas[6].nuevo->text().isEmpty()) << "assistants";
    const QString capturas = qEnvironmentVariable("DORNAVEL_CAPTURAS");
    if (!capturas.isEmpty())
        FConexion->grab().save(QDir(capturas).filePath(QStringLiteral("club_news_trainer.png")));

    // Team > Players: his row names his level and type.
    const TIxoStringGrid& plantilla = FEquipo->IxoStringGridJugadores;
    int filaEntrenador = -1;
    for (int fila = 1; fila < plantilla.RowCount(); ++fila)
        if (plantilla.Cells(ColJugadores::PlayerID, fila) == idEntrenador)
            filaEntrenador = fila;
    ASSERT_GE(filaEntrenador, 1);
    EXPECT_EQ(plantilla.Cells(38, filaEntrenador), nivel);
    EXPECT_EQ(plantilla.Cells(39, filaEntrenador), tipo);
}

} // namespace
