// The grid view over the grid table store: edits typed into the in-place
// editor reach OnUserChangedCell exactly once, the fixed rows and columns
// stay frozen and out of sorting, a width of 0 hides a column, the model
// answers from the store without copying, the draw handler gets each
// cell's state, the design's widths grow with the font so what fitted the
// design fits, a drag of a header border widens its column, a cut text
// shows whole as a tooltip, and the views of the fixed margins are made
// only when the grid is first shown, with all it was given before.

#include "gui/GridView.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Aviso {
    int col;
    int row;
    QString valor;
    bool operator==(const Aviso&) const = default;
};

// A 4 x 5 grid, one fixed row and column, editable, shown off screen.
class VistaEditable : public testing::Test {
protected:
    void SetUp() override
    {
        vista.resize(400, 300);
        vista.SetEditing(true);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c)
                vista.Grid().SetCells(c, r, QStringLiteral("%1%2").arg(QChar(u'a' + c)).arg(r));
        vista.Grid().OnUserChangedCell = [this](TIxoStringGrid&, int c, int r, const QString& v) {
            avisos.push_back({c, r, v});
        };
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    }

    QModelIndex Indice(int col, int row) const { return vista.model()->index(row, col); }

    // Makes the cell current and opens the editor on it, as a click and F2.
    QLineEdit* Abrir(int col, int row)
    {
        vista.setCurrentIndex(Indice(col, row));
        vista.edit(Indice(col, row));
        return qobject_cast<QLineEdit*>(vista.indexWidget(Indice(col, row)));
    }

    TIxoStringGridView vista;
    std::vector<Aviso> avisos;
};

TEST_F(VistaEditable, UnaEdicionTerminadaSeAvisaUnaVez)
{
    enum class Cierre { Enter, Tab, Escape, OtraCelda };
    struct Caso {
        const char* nombre;
        const char* tecleado;
        Cierre cierre;
        std::vector<Aviso> esperados;
        const char* celdaFinal;
    };
    const Caso casos[] = {
        {"Enter stores and reports", "nuevo", Cierre::Enter, {{1, 1, "nuevo"}}, "nuevo"},
        {"the same text reports nothing", "b1", Cierre::Enter, {}, "b1"},
        {"Tab stores and reports", "tab", Cierre::Tab, {{1, 1, "tab"}}, "tab"},
        {"moving away reports the left cell once", "movido", Cierre::OtraCelda, {{1, 1, "movido"}}, "movido"},
        {"Escape restores and reports nothing", "olvidado", Cierre::Escape, {}, "b1"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        vista.Grid().SetCells(1, 1, QStringLiteral("b1"));
        avisos.clear();
        QLineEdit* editor = Abrir(1, 1);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(vista.Grid().EditorMode());
        EXPECT_EQ(editor->text(), QStringLiteral("b1"));
        QTest::keyClicks(editor, QString::fromUtf8(caso.tecleado));
        // Typing alone stores the text but reports nothing yet.
        EXPECT_EQ(vista.Grid().Cells(1, 1), QString::fromUtf8(caso.tecleado));
        EXPECT_TRUE(avisos.empty());
        switch (caso.cierre) {
        case Cierre::Enter:
            QTest::keyClick(editor, Qt::Key_Return);
            break;
        case Cierre::Tab:
            QTest::keyClick(editor, Qt::Key_Tab);
            break;
        case Cierre::Escape:
            QTest::keyClick(editor, Qt::Key_Escape);
            break;
        case Cierre::OtraCelda:
            vista.setCurrentIndex(Indice(2, 3));
            break;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(avisos, caso.esperados);
        EXPECT_EQ(vista.Grid().Cells(1, 1), QString::fromUtf8(caso.celdaFinal));
        // Tab opens the next cell's editor; closing it reports nothing more.
        if (QWidget* abierto = vista.indexWidget(vista.currentIndex()))
            QTest::keyClick(abierto, Qt::Key_Escape);
        EXPECT_FALSE(vista.Grid().EditorMode());
        EXPECT_EQ(avisos, caso.esperados);
        vista.setCurrentIndex(Indice(1, 1));
    }
}

TEST_F(VistaEditable, LasCeldasFijasNoSeEditanNiSonActuales)
{
    vista.setCurrentIndex(Indice(2, 2));
    vista.edit(Indice(1, 0));
    vista.edit(Indice(0, 2));
    EXPECT_EQ(vista.indexWidget(Indice(1, 0)), nullptr);
    EXPECT_EQ(vista.indexWidget(Indice(0, 2)), nullptr);

    // A click on a header cell reaches the mouse handlers with its cell but
    // leaves the current cell where it was.
    int colPulsada = -1;
    int filaPulsada = -1;
    vista.OnMouseUp = [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        vista.MouseToCell(x, y, colPulsada, filaPulsada);
    };
    QTableView* cabecera = vista.VistaFija(1);
    const QRect celda = cabecera->visualRect(Indice(3, 0));
    QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_EQ(colPulsada, 3);
    EXPECT_EQ(filaPulsada, 0);
    EXPECT_EQ(vista.Col(), 2);
    EXPECT_EQ(vista.Row(), 2);
}

TEST_F(VistaEditable, OnSelectCellPuedeImpedirElMovimientoYOnClickLoSigue)
{
    int clicks = 0;
    vista.OnClick = [&] { ++clicks; };
    vista.OnSelectCell = [](int col, int row) { return !(col == 3 && row == 4); };
    vista.setCurrentIndex(Indice(2, 2));
    EXPECT_EQ(clicks, 1);
    vista.setCurrentIndex(Indice(3, 4));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(vista.Col(), 2);
    EXPECT_EQ(vista.Row(), 2);
    // Setting the row from code moves like the user does.
    vista.SetRow(3);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(vista.Row(), 3);
    EXPECT_EQ(vista.currentIndex(), Indice(2, 3));
}

// Texts of one column, rows 0 to the end.
QStringList Columna(const TIxoStringGridView& vista, int col)
{
    QStringList textos;
    for (int r = 0; r < vista.model()->rowCount(); ++r)
        textos << vista.model()->index(r, col).data().toString();
    return textos;
}

TEST(GridView, LasFilasYColumnasFijasQuedanFueraDeLaOrdenacion)
{
    TIxoStringGridView vista(3, 5, 1, 1);
    TIxoStringGrid& g = vista.Grid();
    const QStringList fija{"#", "r1", "r2", "r3", "r4"};
    const QStringList datos{"Name", "c", "a", "b", ""};
    for (int r = 0; r < 5; ++r) {
        g.SetCells(0, r, fija[r]);
        g.SetCells(1, r, datos[r]);
    }
    g.SortByColumn(1, true);
    EXPECT_EQ(Columna(vista, 1), (QStringList{"Name", "a", "b", "c", ""}));
    EXPECT_EQ(Columna(vista, 0), fija);
    EXPECT_THROW(g.SortByColumn(0, true), EWrongCol);
    EXPECT_EQ(Columna(vista, 0), fija);

    // Frozen: the data view leaves the fixed row and column to the views of
    // the margins, which show them and nothing that scrolls past them.
    EXPECT_TRUE(vista.isRowHidden(0));
    EXPECT_TRUE(vista.isColumnHidden(0));
    EXPECT_FALSE(vista.VistaFija(0)->isRowHidden(0));
    EXPECT_FALSE(vista.VistaFija(1)->isRowHidden(0));
    EXPECT_TRUE(vista.VistaFija(1)->isColumnHidden(0));
    EXPECT_TRUE(vista.VistaFija(2)->isRowHidden(0));
    EXPECT_FALSE(vista.VistaFija(2)->isColumnHidden(0));

    // More rows loaded: the views follow the store's size.
    g.SetRowCount(8);
    EXPECT_EQ(vista.model()->rowCount(), 8);
    g.SetColCount(2);
    EXPECT_EQ(vista.model()->columnCount(), 2);
}

TEST(GridView, UnAnchoCeroOcultaLaColumna)
{
    TIxoStringGridView vista(4, 3, 1, 1);
    vista.resize(300, 200);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));

    vista.SetColWidths(2, 0);
    EXPECT_EQ(vista.ColWidths(2), 0);
    EXPECT_TRUE(vista.isColumnHidden(2));
    EXPECT_TRUE(vista.VistaFija(1)->isColumnHidden(2));
    EXPECT_TRUE(vista.CellRect(2, 1).isEmpty());

    vista.SetColWidths(2, 40);
    EXPECT_FALSE(vista.isColumnHidden(2));
    EXPECT_FALSE(vista.VistaFija(1)->isColumnHidden(2));
    EXPECT_EQ(vista.ColWidths(2), 40);
    EXPECT_GE(vista.AnchoEnPantalla(2), 40);
    EXPECT_EQ(vista.CellRect(2, 1).width(), vista.AnchoEnPantalla(2));
    EXPECT_EQ(vista.CellRect(2, 0).left(), vista.CellRect(2, 1).left());

    // A hidden fixed column gives its margin back.
    const int antes = vista.CellRect(1, 1).left();
    const int anchoFija = vista.AnchoEnPantalla(0);
    vista.SetColWidths(0, 0);
    EXPECT_EQ(vista.CellRect(1, 1).left(), antes - (anchoFija + 1));
}

TEST(GridView, MilesDeFilasSinCopiarYConLasFijasEnSuSitio)
{
    TIxoStringGridView vista(6, 20000, 1, 1);
    TIxoStringGrid& g = vista.Grid();
    for (int r = 0; r < g.RowCount(); ++r)
        g.SetCells(2, r, QStringLiteral("fila %1").arg(r));
    vista.resize(500, 300);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));

    // The model hands out the store's own text: the same characters, shared.
    const QModelIndex indice = vista.model()->index(12345, 2);
    EXPECT_EQ(indice.data().toString().constData(), g.Cells(2, 12345).constData());

    vista.SetTopRow(15000);
    QCoreApplication::processEvents();
    EXPECT_EQ(vista.TopRow(), 15000);
    // The header row is still the one above the data, and the fixed column
    // scrolled along with it.
    int col = -1;
    int row = -1;
    const QRect cabecera = vista.CellRect(2, 0);
    vista.MouseToCell(cabecera.center().x(), cabecera.center().y(), col, row);
    EXPECT_EQ(row, 0);
    const QRect lateral = vista.CellRect(0, 15000);
    ASSERT_FALSE(lateral.isEmpty());
    vista.MouseToCell(lateral.center().x(), lateral.center().y(), col, row);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 15000);
    EXPECT_EQ(vista.VistaFija(2)->verticalScrollBar()->value(), vista.verticalScrollBar()->value());
}

// The views of the fixed margins are made only when the grid is first
// shown, and then show all the grid was given before: widths, a hidden
// column, the fixed rows left out of the fixed column's view, the
// headings' heights and where the data was scrolled to.
TEST(GridView, LasFijasSeHacenAlMostrarseYRecibenLoQueLaRejillaTiene)
{
    TIxoStringGridView vista(5, 40, 1, 2);
    // A font smaller than the design's: the design's sizes are the screen's.
    QFont letra = vista.font();
    letra.setPixelSize(5);
    vista.setFont(letra);
    ASSERT_EQ(vista.EscalaX(), 1.0);
    ASSERT_EQ(vista.EscalaY(), 1.0);
    vista.resize(200, 160);
    vista.SetDefaultRowHeight(20); // 21 pixels with the grid line
    vista.SetColWidths(0, 50);
    vista.SetColWidths(1, 70);
    vista.SetColWidths(2, 0);
    vista.SetColWidths(3, 90);
    vista.SetColWidths(4, 90);
    // The current cell where the data is scrolled to: a view first shown
    // brings its current cell into sight.
    vista.SetRow(12);
    vista.SetCol(3);
    vista.SetTopRow(12);
    vista.horizontalScrollBar()->setValue(71);
    EXPECT_EQ(vista.TopRow(), 12);
    EXPECT_TRUE(vista.findChildren<QTableView*>().isEmpty());

    // A grid never shown made none; asked where a point falls, it makes
    // them, and finds the fixed cells there.
    TIxoStringGridView oculta(5, 40, 1, 2);
    oculta.SetColWidths(1, 70);
    EXPECT_TRUE(oculta.findChildren<QTableView*>().isEmpty());
    for (const auto& [c, r] : {std::pair{0, 5}, {0, 1}, {3, 0}}) {
        const QRect celda = oculta.CellRect(c, r);
        ASSERT_FALSE(celda.isEmpty()) << c << "," << r;
        int col = -1;
        int row = -1;
        oculta.MouseToCell(celda.center().x(), celda.center().y(), col, row);
        EXPECT_EQ(col, c);
        EXPECT_EQ(row, r);
    }

    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    QTableView* esquina = vista.VistaFija(0);
    QTableView* filas = vista.VistaFija(1);
    QTableView* columnas = vista.VistaFija(2);
    EXPECT_EQ(vista.findChildren<QTableView*>(), (QList<QTableView*>{esquina, filas, columnas}));
    // Widths: the fixed column 50, the others as set, column 2 hidden.
    EXPECT_EQ(esquina->columnWidth(0), 51);
    EXPECT_EQ(columnas->columnWidth(0), 51);
    EXPECT_EQ(filas->columnWidth(1), 71);
    EXPECT_EQ(filas->columnWidth(3), 91);
    for (QTableView* fija : {esquina, filas, columnas})
        EXPECT_TRUE(fija->isColumnHidden(2));
    EXPECT_TRUE(filas->isColumnHidden(0));
    // The two fixed rows: 21 pixels each above, left out at the side.
    EXPECT_EQ(filas->rowHeight(0), 21);
    EXPECT_EQ(esquina->rowHeight(1), 21);
    EXPECT_TRUE(columnas->isRowHidden(0));
    EXPECT_TRUE(columnas->isRowHidden(1));
    EXPECT_FALSE(columnas->isRowHidden(2));
    EXPECT_EQ(columnas->rowHeight(12), 21);
    // The margins over the header room: 51 across, 42 down.
    const QRect vp = vista.viewport()->geometry();
    EXPECT_EQ(esquina->geometry(), QRect(vp.left() - 51, vp.top() - 42, 51, 42));
    EXPECT_EQ(filas->geometry(), QRect(vp.left(), vp.top() - 42, vp.width(), 42));
    EXPECT_EQ(columnas->geometry(), QRect(vp.left() - 51, vp.top(), 51, vp.height()));

    // Scrolled: row 12 first below the headings, column 3 first after the
    // fixed column (column 1, 71 pixels, scrolled past), in both margins.
    EXPECT_EQ(vista.TopRow(), 12);
    EXPECT_EQ(vista.CellRect(0, 12).top(), vp.top());
    EXPECT_EQ(vista.CellRect(3, 12).top(), vp.top());
    EXPECT_EQ(vista.CellRect(3, 0).left(), vp.left());
    EXPECT_EQ(vista.CellRect(3, 12).left(), vp.left());
    int col = -1;
    int row = -1;
    vista.MouseToCell(vp.left() - 10, vp.top() + 5, col, row);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 12);
    vista.MouseToCell(vp.left() + 5, vp.top() - 5, col, row);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 1);

    // And they keep following once made.
    vista.SetTopRow(20);
    EXPECT_EQ(vista.CellRect(0, 20).top(), vp.top());
    vista.SetColWidths(3, 40);
    EXPECT_EQ(filas->columnWidth(3), 41);
}

TEST(GridView, ElManejadorDePinturaRecibeElEstadoDeCadaCelda)
{
    TIxoStringGridView vista(3, 4, 1, 1);
    vista.resize(300, 200);
    vista.SetCol(2);
    vista.SetRow(2);
    struct Pintada {
        int col;
        int row;
        QStyle::State estado;
    };
    std::vector<Pintada> pintadas;
    vista.OnDrawCell = [&](QPainter&, int col, int row, const QRect& rect, QStyle::State estado) {
        EXPECT_FALSE(rect.isEmpty());
        pintadas.push_back({col, row, estado});
    };
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    pintadas.clear();
    vista.grab();
    auto estadoDe = [&](int col, int row) {
        for (const Pintada& p : pintadas)
            if (p.col == col && p.row == row)
                return p.estado;
        ADD_FAILURE() << "cell " << col << "," << row << " not painted";
        return QStyle::State(QStyle::State_None);
    };
    EXPECT_TRUE(estadoDe(0, 0) & gdFixed);
    EXPECT_TRUE(estadoDe(1, 0) & gdFixed);
    EXPECT_TRUE(estadoDe(0, 2) & gdFixed);
    EXPECT_TRUE(estadoDe(2, 2) & gdSelected);
    EXPECT_FALSE(estadoDe(2, 2) & gdFixed);
    EXPECT_EQ(estadoDe(1, 1) & (gdSelected | gdFixed), QStyle::State(QStyle::State_None));

    // With whole-row selection every cell of the current row is selected.
    vista.SetRowSelect(true);
    pintadas.clear();
    vista.grab();
    EXPECT_TRUE(estadoDe(1, 2) & gdSelected);
    EXPECT_FALSE(estadoDe(1, 1) & gdSelected);
}

TEST(GridView, LoQueCabiaEnElDisenoCabeConLaFuenteEnUso)
{
    // An amount of seven digits as the money columns hold it: "1250000"
    // grouped in thousands and padded with two leading blanks to eleven
    // characters. In the design's font (digit 6 pixels, blank 3) it is
    // 4 x 3 + 7 x 6 = 54 pixels wide, so with the two pixels before the text
    // it fitted a column of 60.
    const QString importe = QStringLiteral("  1 250 000");
    // Longer than a column may grow to fit (three times its width).
    const QString largo = QStringLiteral("Wolverhampton Wanderers Reserve Team of the Black Country Football Club");
    struct Caso {
        const char* nombre;
        QFont fuente;
    };
    QFont grande(QStringLiteral("DejaVu Sans"));
    grande.setPixelSize(20);
    // A monospaced font: its blank is as wide as a digit, not half.
    QFont fija(QStringLiteral("DejaVu Sans Mono"));
    fija.setPixelSize(12);
    const Caso casos[] = {
        {"the default font", QFont()},
        {"a large font", grande},
        {"blanks as wide as digits", fija},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        TIxoStringGridView vista(3, 4, 0, 1);
        vista.setFont(caso.fuente);
        vista.SetColWidths(1, 60);
        vista.Grid().SetCells(1, 0, QStringLiteral("Wage"));
        vista.Grid().SetCells(1, 1, importe);
        vista.Grid().SetCells(1, 2, largo);
        vista.resize(600, 300);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));

        const QFontMetrics medidas(vista.font());
        const QRect celda = vista.CellRect(1, 1);
        EXPECT_EQ(celda.width(), vista.AnchoEnPantalla(1));
        EXPECT_LE(medidas.horizontalAdvance(importe) + 4, celda.width());
        EXPECT_GE(celda.height(), medidas.height() + 2);
        EXPECT_EQ(vista.ColWidths(1), 60) << "forms keep reading the design's width";

        // The amount fits and needs no tooltip; the long name is cut and
        // shows whole.
        const QAbstractItemModel* modelo = vista.model();
        EXPECT_FALSE(modelo->index(1, 1).data(Qt::ToolTipRole).isValid());
        EXPECT_FALSE(modelo->index(0, 1).data(Qt::ToolTipRole).isValid());
        const QString ayuda = modelo->index(2, 1).data(Qt::ToolTipRole).toString();
        EXPECT_TRUE(ayuda.contains(largo)) << ayuda.toStdString();
    }
}

TEST(GridView, UnaColumnaCreceHastaQueCabenSuCabeceraYSuNombreMasLargo)
{
    TIxoStringGridView vista(3, 3, 0, 1);
    vista.SetColWidths(1, 30);
    vista.SetColWidths(2, 60);
    vista.Grid().SetCells(1, 0, QStringLiteral("Substitute keeper"));
    vista.Grid().SetCells(2, 1, QStringLiteral("Fermín Goleador"));
    vista.resize(600, 200);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    const QFontMetrics medidas(vista.font());
    for (const auto& [col, texto] : {std::pair{1, QStringLiteral("Substitute keeper")},
                                     std::pair{2, QStringLiteral("Fermín Goleador")}}) {
        SCOPED_TRACE(texto.toStdString());
        EXPECT_GE(vista.AnchoEnPantalla(col), medidas.horizontalAdvance(texto) + 2);
    }
    EXPECT_EQ(vista.ColWidths(1), 30) << "the design's width stays what forms read";
    // A name typed later widens its column too.
    vista.Grid().SetCells(2, 2, QStringLiteral("Fermín Goleador Martínez"));
    QCoreApplication::processEvents();
    EXPECT_GE(vista.AnchoEnPantalla(2), medidas.horizontalAdvance(QStringLiteral("Fermín Goleador Martínez")) + 2);
    EXPECT_FALSE(vista.model()->index(2, 2).data(Qt::ToolTipRole).isValid()) << "nothing is cut";
}

TEST(GridView, UnTextoCortadoSeMuestraEnteroYSinMarcas)
{
    TIxoStringGridView vista(2, 2, 0, 0);
    vista.SetColWidths(0, 10);
    vista.Grid().SetCells(0, 0, QStringLiteral("<b>Smith & Sons</b>"));
    const QString ayuda = vista.model()->index(0, 0).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(ayuda.contains(QStringLiteral("&lt;b&gt;Smith &amp; Sons&lt;/b&gt;"))) << ayuda.toStdString();
    // A hint set by the form wins over the cell's text.
    vista.SetHint(QStringLiteral("hint"));
    EXPECT_EQ(vista.model()->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("hint"));
}

TEST(GridView, ArrastrarElBordeDeUnaCabeceraEnsanchaLaColumna)
{
    TIxoStringGridView vista(5, 6, 1, 1);
    vista.resize(600, 300);
    std::vector<std::pair<int, int>> pulsadas;
    vista.OnMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        int col = -1;
        int row = -1;
        vista.MouseToCell(x, y, col, row);
        pulsadas.emplace_back(col, row);
    };
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));

    struct Caso {
        const char* nombre;
        int col;
        int vistaFija; // the view of the margin that holds the header cell
        int arrastre;
    };
    const Caso casos[] = {
        {"a data column, wider", 2, 1, 30},
        {"a data column, narrower", 3, 1, -20},
        {"the fixed column, wider", 0, 0, 25},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        pulsadas.clear();
        QTableView* cabecera = vista.VistaFija(caso.vistaFija);
        QWidget* zona = cabecera->viewport();
        const int antes = vista.AnchoEnPantalla(caso.col);
        const int siguiente = vista.CellRect(caso.col + 1, 1).left();
        const int y = cabecera->rowViewportPosition(0) + 5;
        const QPoint borde(cabecera->columnViewportPosition(caso.col) + cabecera->columnWidth(caso.col) - 1, y);
        QTest::mousePress(zona, Qt::LeftButton, Qt::NoModifier, borde);
        QTest::mouseMove(zona, borde + QPoint(caso.arrastre / 2, 0));
        QTest::mouseMove(zona, borde + QPoint(caso.arrastre, 0));
        QTest::mouseRelease(zona, Qt::LeftButton, Qt::NoModifier, borde + QPoint(caso.arrastre, 0));

        EXPECT_EQ(vista.AnchoEnPantalla(caso.col), antes + caso.arrastre);
        EXPECT_EQ(vista.CellRect(caso.col, 1).width(), antes + caso.arrastre);
        EXPECT_EQ(vista.CellRect(caso.col + 1, 1).left(), siguiente + caso.arrastre) << "the next column moves along";
        EXPECT_TRUE(pulsadas.empty()) << "a border drag is no click of the form's";
    }

    // A click inside a header cell is still the form's (a sort, say).
    const QRect titulo = vista.CellRect(2, 0);
    QTest::mouseClick(vista.VistaFija(1)->viewport(), Qt::LeftButton, Qt::NoModifier,
                      vista.VistaFija(1)->viewport()->mapFrom(&vista, titulo.center()));
    ASSERT_EQ(pulsadas.size(), 1u);
    EXPECT_EQ(pulsadas[0], std::make_pair(2, 0));

    // A press on a border between data cells is a click, not a drag.
    const int antes = vista.AnchoEnPantalla(1);
    const QRect dato = vista.CellRect(1, 2);
    const QPoint bordeDato = vista.viewport()->mapFrom(&vista, QPoint(dato.right(), dato.center().y()));
    QTest::mousePress(vista.viewport(), Qt::LeftButton, Qt::NoModifier, bordeDato);
    QTest::mouseMove(vista.viewport(), bordeDato + QPoint(30, 0));
    QTest::mouseRelease(vista.viewport(), Qt::LeftButton, Qt::NoModifier, bordeDato + QPoint(30, 0));
    EXPECT_EQ(vista.AnchoEnPantalla(1), antes);

    // A width set by code replaces the dragged one.
    vista.SetColWidths(1, 40);
    vista.SetColWidths(2, 40);
    EXPECT_EQ(vista.AnchoEnPantalla(2), vista.AnchoEnPantalla(1));
}

} // namespace
