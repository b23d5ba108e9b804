#pragma once
// The Qt view of the grid table component. A TIxoStringGridView owns one
// TIxoStringGrid (the cell store, see foundation/IxoStringGrid.h) and shows
// it through a table model that answers every cell straight from the store:
// nothing is copied, so grids of many thousand rows scroll smoothly.
//
// As on the string grid the forms were designed on:
//  - the fixed rows and columns stay in place while the rest scrolls (they
//    are drawn by three small views over the top, left and corner margins);
//    they are never current, never edited, and sorting (the store's
//    SortByColumn) leaves them where they are; the store sorts words in the
//    order of the program's language (its OrdenIdioma is set);
//  - column widths and row heights are set per column in the design's
//    pixels (a width of 0 hides the column) and shown scaled to the font in
//    use, so a text that fitted the design's font fits the desktop's;
//  - every column can be widened or narrowed by dragging the border of its
//    cell in a fixed row, as a header; a cell whose text is cut shows it
//    whole as its tooltip;
//  - every cell is painted by the default drawing and then, when set, by the
//    form's draw handler, which gets the cell's rectangle and its state
//    (gdFixed, gdSelected, gdFocused); handlers draw the Options form's
//    image lists into the painter they are given;
//  - the in-place editor drives the store's edit-reporting operations
//    (GetEditText, SetEditText, SelectCell, SetEditorMode), so one finished
//    edit reaches the store's OnUserChangedCell exactly once: when the
//    editor closes, or when the current cell moves while it is open;
//  - moving the current cell, by the user or by SetRow/SetCol, asks
//    OnSelectCell and then runs OnClick; mouse handlers get positions in
//    the view's own coordinates, MouseToCell turns them into a cell.
// Handlers run inside Qt's event handling: an exception they let through is
// reported once (gui/Controles.h) and goes no further.

#include "foundation/IxoStringGrid.h"

#include <QColor>
#include <QEvent>
#include <QStyle>
#include <QTableView>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

// Drawing states of a cell as the draw handlers read them.
inline constexpr QStyle::StateFlag gdSelected = QStyle::State_Selected;
inline constexpr QStyle::StateFlag gdFocused = QStyle::State_HasFocus;
inline constexpr QStyle::StateFlag gdFixed = QStyle::State_Raised;

class TIxoStringGridView : public QTableView, private ObservadorGrid {
    Q_OBJECT
public:
    using TDrawCellEvent = std::function<void(QPainter& canvas, int col, int row, const QRect& rect, QStyle::State state)>;
    using TMouseEvent = std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;
    using TMouseMoveEvent = std::function<void(Qt::KeyboardModifiers shift, int x, int y)>;
    // Asked before the current cell moves there; false keeps it in place.
    using TSelectCellEvent = std::function<bool(int col, int row)>;
    // A typed character: the one to accept, or a null QChar to discard it.
    using TKeyPressEvent = std::function<QChar(QChar key)>;

    // A grid of 5 x 5 cells with one fixed row and column, as the string
    // grid's design defaults.
    explicit TIxoStringGridView(QWidget* parent = nullptr);
    TIxoStringGridView(int colCount, int rowCount, int fixedCols, int fixedRows, QWidget* parent = nullptr);
    ~TIxoStringGridView() override;

    // The cell store. Changes made through it (cells, loading, sorting, row
    // and column counts) reach the view by themselves; after changing the
    // fixed counts on the store directly, call Actualizar.
    TIxoStringGrid& Grid() { return *grid_; }
    const TIxoStringGrid& Grid() const { return *grid_; }

    void SetFixedCols(int valor);
    void SetFixedRows(int valor);
    // Brings the view in step with the store's sizes and fixed counts.
    void Actualizar();

    // --- sizes in the design's pixels (grid lines not included)
    int DefaultColWidth() const { return anchoPorDefecto_; }
    void SetDefaultColWidth(int ancho);
    int DefaultRowHeight() const { return altoFila_; }
    void SetDefaultRowHeight(int alto);
    int ColWidths(int col) const;
    // 0 hides the column. A width set by code replaces one the user dragged.
    void SetColWidths(int col, int ancho);
    // The column's width on the screen, in pixels (grid line not included):
    // the design's width scaled to the font, or the width the user dragged.
    int AnchoEnPantalla(int col) const;
    int AltoFilaEnPantalla() const { return Escalar(altoFila_, escalaY_); }
    // The size that shows every column and row whole, with no scrolling:
    // for small tables laid out to show all they hold.
    QSize TamanoCompleto() const;
    // How much wider and taller the font in use is than the design's
    // (never below 1).
    double EscalaX() const { return escalaX_; }
    double EscalaY() const { return escalaY_; }

    // --- options
    // The in-place editor opens on data cells (typing, F2, double click).
    bool Editing() const { return editando_; }
    void SetEditing(bool editando);
    // The whole current row is shown selected.
    bool RowSelect() const { return filaEntera_; }
    void SetRowSelect(bool filaEntera);
    // The editor opens whenever the current cell changes (the store's
    // AlwaysShowEditor).
    void SetAlwaysShowEditor(bool siempre);
    // A table only to be read: no cell is drawn current, clicks and keys
    // move nothing, it takes no focus and opens no editor. Unlike a
    // disabled view its text keeps the normal colours.
    bool SoloLectura() const { return soloLectura_; }
    void SetSoloLectura(bool soloLectura);
    // Headings of up to `lineas` lines: the text of a fixed row's cell
    // breaks at blanks onto that many lines, its row as tall as they need,
    // and a column need only be as wide as the heading's widest line. For
    // tables whose headings are far wider than what their columns hold.
    void SetLineasCabecera(int lineas);
    int LineasCabecera() const { return lineasCabecera_; }
    // The view asks its layout for the width of all its columns (and of a
    // vertical scroll bar) and keeps asking as they change: a small table
    // whose every column must stay in sight, never scrolled across.
    void SetEnteraAlAncho(bool entera);
    // The pixels a cell's text needs across, as the cell shows it (a
    // heading on its lines), the text margin included.
    int AnchoTexto(int col, int row) const;
    // The height on the screen of a row (grid line not included).
    int AltoFila(int row) const;

    // The default drawing runs before the draw handler; off, the handler
    // paints the whole cell.
    bool DefaultDrawing = true;
    // The text a cell shows when it is not the stored one (a marker the
    // table keeps for its own order, say); null: the stored text.
    std::function<QString(const QString& texto, int col, int row)> TextoMostrado;
    // The text shown in a cell: TextoMostrado's, else the stored one.
    QString TextoCelda(int col, int row) const;
    // Background of data cells and of fixed cells; invalid: the palette's.
    QColor Color;
    QColor FixedColor;

    // --- the current cell (the store's Col and Row)
    int Col() const { return grid_->Col(); }
    int Row() const { return grid_->Row(); }
    void SetCol(int col);
    void SetRow(int row);
    // Chooses a cell as a click on it does: asks OnSelectCell and runs
    // OnClick even when it is the current cell already.
    void ElegirCelda(int col, int row);
    // No cell looks current until the next move of the current cell (a
    // click, a key, ElegirCelda, SetRow or SetCol): for a table whose
    // current row is shown elsewhere only after the user chose it.
    void OcultarActual();
    bool ActualOculto() const { return actualOculto_; }
    // The first data row shown below the fixed rows.
    int TopRow() const;
    void SetTopRow(int row);

    // The cell under a point of the view (-1, -1 when none).
    void MouseToCell(int x, int y, int& col, int& row) const;
    // The cell's rectangle in the view's coordinates (empty when not shown).
    QRect CellRect(int col, int row) const;
    // The tooltip shown over the grid; a new text hides the one on display.
    void SetHint(const QString& texto);
    const QString& Hint() const { return hint_; }

    // Repaints every cell.
    void Invalidar();

    // --- events of the form
    TDrawCellEvent OnDrawCell;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TSelectCellEvent OnSelectCell;
    TKeyPressEvent OnKeyPress;

    // The views of the fixed margins: 0 corner, 1 fixed rows, 2 fixed
    // columns. They are made when the grid is first shown, or here when
    // asked for before that.
    QTableView* VistaFija(int cual) const;
    bool EsFija(int col, int row) const;

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void updateGeometries() override;
    void changeEvent(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    class Modelo;
    class Delegado;
    class Seleccion;
    class Fija;

    void Iniciar();
    void PintarCelda(QPainter& pintor, int col, int row, const QRect& rect);
    void MoverA(int col, int row);
    bool PermitirCelda(int col, int row);
    void CeldaElegida(int col, int row);
    void EventoRaton(QEvent::Type tipo, Qt::MouseButton boton, Qt::KeyboardModifiers mods, const QPoint& punto);
    QChar FiltrarTecla(QChar tecla);
    void AvisarRaton(const QMouseEvent* evento);
    void InicioCambio(TIxoStringGrid&) override;
    void FinCambio(TIxoStringGrid&) override;
    void CeldaCambiada(TIxoStringGrid&, int col, int row) override;
    static int Escalar(int ancho, double escala);
    void AplicarEscala();
    // A press, move or release over a fixed row of the view of a margin
    // that starts, follows or ends a drag of a column border; true when the
    // event belonged to the drag.
    bool ArrastrarBorde(QTableView* vista, QMouseEvent* evento);
    int BordeEn(const QTableView* vista, int x) const;
    QVariant TextoAyuda(int col, int row) const;
    void AplicarDisposicion();
    void AplicarColumna(int col);
    void CrearFijas();
    void ColocarFijas();
    void PosicionarFijas();
    void SincronizarActual();
    QPoint PuntoVista(const QWidget* viewport, const QPoint& punto) const;
    void ConfigurarDisparadores();

    std::unique_ptr<TIxoStringGrid> grid_;
    Modelo* modelo_ = nullptr;
    std::array<QTableView*, 3> fijas_{}; // null until made (CrearFijas)
    std::vector<int> anchos_;
    std::vector<int> anchosUsuario_; // pixels the user dragged; 0 for none
    // Pixels the widest text of each column needs (headings and cells);
    // a column narrower than its text grows to fit, up to a limit.
    std::vector<int> anchosTexto_;
    void MedirTextos();
    void PedirMedicion();
    bool medicionPendiente_ = false;
    double escalaX_ = 1.0;
    double escalaY_ = 1.0;
    struct Arrastre {
        int col = -1;
        int inicioX = 0;
        int anchoInicial = 0;
    } arrastre_;
    int anchoPorDefecto_ = 64;
    int altoFila_ = 24;
    int lineasCabecera_ = 1;
    bool enteraAlAncho_ = false;
    void AplicarAltoCabecera();
    int AltoFijas() const;
    int filasOcultas_ = 0;   // leading rows hidden as fixed in the data view
    int columnasOcultas_ = 0;
    int columnasAplicadas_ = 0;
    int profundidad_ = 0;
    int sincronizando_ = 0;
    bool editando_ = false;
    bool filaEntera_ = false;
    bool soloLectura_ = false;
    bool actualOculto_ = false;
    bool errorPintura_ = false;
    QMargins margenes_{-1, -1, -1, -1}; // the room of the fixed margins; none yet
    QString hint_;
};
