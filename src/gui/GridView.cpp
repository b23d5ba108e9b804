#include "GridView.h"

#include "Controles.h"

#include <QTimer>
#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace {

// Every section carries its grid line, one pixel at its right or bottom.
constexpr int kLinea = 1;

// The font the forms were designed with (8 points at 96 dots an inch): its
// text height, the mean width of the 52 letters a-z and A-Z, and the widths
// of a digit and of a blank (half a digit, which the amounts' padding of
// leading blanks relies on). The design's sizes grow by how much wider and
// taller the font in use is.
constexpr double kAltoTextoDiseno = 13.0;
constexpr double kLetraDiseno = 6.0;
constexpr double kDigitoDiseno = 6.0;
constexpr double kBlancoDiseno = 3.0;

// The room a cell's text has inside its width: the default drawing leaves
// two pixels either side.
constexpr int kMargenTexto = 4;

// How near a column's border (in pixels) a press in a fixed row starts
// dragging it, and the narrowest a drag leaves a column.
constexpr int kZonaBorde = 3;
constexpr int kAnchoMinimoArrastre = 8;

// Properties of an open in-place editor.
constexpr char kListo[] = "dornavelListo";     // the editor holds the cell's text
constexpr char kInicio[] = "dornavelInicio";   // the edit-start text
constexpr char kGuardado[] = "dornavelGuardado"; // the text was stored on closing

// The typed characters that reach a form's key handler: printable ones and
// backspace (Enter, Tab and Escape keep their meaning for the editor).
bool EsTeclaDeFormulario(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    const QChar c = texto.at(0);
    return c.isPrint() || c == QChar(8);
}

// How many lines a text takes when broken at blanks, each line at most
// `ancho` pixels across (a word wider than that has a line of its own).
int LineasAlAncho(const QFontMetricsF& medidas, const QStringList& palabras, double ancho)
{
    int lineas = 1;
    QString linea;
    for (const QString& palabra : palabras) {
        const QString prueba = linea.isEmpty() ? palabra : linea + QLatin1Char(' ') + palabra;
        if (!linea.isEmpty() && medidas.horizontalAdvance(prueba) > ancho) {
            ++lineas;
            linea = palabra;
        } else {
            linea = prueba;
        }
    }
    return lineas;
}

// The narrowest width, in whole pixels, at which a text broken at blanks
// takes no more than `lineas` lines.
int AnchoEnLineas(const QFontMetricsF& medidas, const QString& texto, int lineas)
{
    const int entero = int(std::ceil(medidas.horizontalAdvance(texto)));
    const QStringList palabras = texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (lineas <= 1 || palabras.size() <= 1)
        return entero;
    int bajo = 0;
    for (const QString& palabra : palabras)
        bajo = std::max(bajo, int(std::ceil(medidas.horizontalAdvance(palabra))));
    int alto = std::max(bajo, entero);
    while (bajo < alto) {
        const int medio = (bajo + alto) / 2;
        if (LineasAlAncho(medidas, palabras, medio) <= lineas)
            alto = medio;
        else
            bajo = medio + 1;
    }
    // A pixel to spare: the painter's line breaking measures in fractions.
    return bajo + 1;
}

// `ancho` and `alto`: the default sizes of the sections, grid line included.
void PrepararCabeceras(QTableView& vista, int ancho, int alto)
{
    for (QHeaderView* cabecera : {vista.horizontalHeader(), vista.verticalHeader()}) {
        cabecera->setMinimumSectionSize(1);
        cabecera->setSectionResizeMode(QHeaderView::Fixed);
        cabecera->setHighlightSections(false);
    }
    vista.horizontalHeader()->setDefaultSectionSize(ancho);
    vista.verticalHeader()->setDefaultSectionSize(alto);
    vista.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    vista.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    vista.setWordWrap(false);
    vista.setCornerButtonEnabled(false);
    vista.setSortingEnabled(false);
    vista.viewport()->setMouseTracking(true);
}

} // namespace

// ---------------------------------------------------------------------------
// The model: every cell answered from the store as it stands. The row and
// column counts it has announced to the views are kept apart from the
// store's, so a change of size reaches the views as an insertion or removal
// at the end.

class TIxoStringGridView::Modelo final : public QAbstractTableModel {
public:
    explicit Modelo(TIxoStringGridView& vista)
        : QAbstractTableModel(&vista), vista_(vista), filas_(vista.Grid().RowCount()),
          columnas_(vista.Grid().ColCount())
    {
    }

    int rowCount(const QModelIndex& padre = QModelIndex()) const override { return padre.isValid() ? 0 : filas_; }
    int columnCount(const QModelIndex& padre = QModelIndex()) const override
    {
        return padre.isValid() ? 0 : columnas_;
    }

    QVariant data(const QModelIndex& indice, int rol) const override
    {
        switch (rol) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // The cell's own text, shared, not copied.
            return vista_.Grid().Cells(indice.column(), indice.row());
        case Qt::ToolTipRole:
            return vista_.TextoAyuda(indice.column(), indice.row());
        default:
            return QVariant();
        }
    }

    Qt::ItemFlags flags(const QModelIndex& indice) const override
    {
        if (!indice.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags banderas = Qt::ItemIsEnabled;
        if (!vista_.EsFija(indice.column(), indice.row())) {
            banderas |= Qt::ItemIsSelectable;
            if (vista_.editando_)
                banderas |= Qt::ItemIsEditable;
        }
        return banderas;
    }

    void Sincronizar()
    {
        const TIxoStringGrid& grid = vista_.Grid();
        const int filas = grid.RowCount();
        if (filas > filas_) {
            beginInsertRows(QModelIndex(), filas_, filas - 1);
            filas_ = filas;
            endInsertRows();
        } else if (filas < filas_) {
            beginRemoveRows(QModelIndex(), filas, filas_ - 1);
            filas_ = filas;
            endRemoveRows();
        }
        const int columnas = grid.ColCount();
        if (columnas > columnas_) {
            beginInsertColumns(QModelIndex(), columnas_, columnas - 1);
            columnas_ = columnas;
            endInsertColumns();
        } else if (columnas < columnas_) {
            beginRemoveColumns(QModelIndex(), columnas, columnas_ - 1);
            columnas_ = columnas;
            endRemoveColumns();
        }
    }

private:
    TIxoStringGridView& vista_;
    int filas_;
    int columnas_;
};

// ---------------------------------------------------------------------------
// The delegate: paints through the view (default drawing and the form's
// handler) and drives the store's edit reporting from the in-place editor.
//
// Opening: the store enters editor mode and hands the edit-start text
// (GetEditText). Typing: every change is stored in editor mode, which
// reports nothing. Closing with Enter, Tab or by leaving the editor: editor
// mode ends and the text is stored with SetEditText, which reports it when
// it differs from the edit-start text and no cell move reported it already.
// Closing with Escape: the cell gets its edit-start text back, unreported.

class TIxoStringGridView::Delegado final : public QStyledItemDelegate {
public:
    Delegado(TIxoStringGridView& vista, QObject* padre) : QStyledItemDelegate(padre), vista_(vista) {}

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        vista_.PintarCelda(*pintor, indice.column(), indice.row(), opcion.rect);
    }

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& indice) const override
    {
        auto* editor = new QLineEdit(padre);
        editor->setFrame(false);
        const int col = indice.column();
        const int fila = indice.row();
        TIxoStringGrid& grid = vista_.Grid();
        grid.SetCurrentCell(col, fila);
        grid.SetEditorMode(true);
        TIxoStringGridView* vista = &vista_;
        QObject::connect(editor, &QLineEdit::textChanged, editor, [vista, editor, col, fila](const QString& texto) {
            if (!editor->property(kListo).toBool())
                return;
            TIxoStringGrid& g = vista->Grid();
            g.SetEditorMode(true);
            EjecutarManejador([&] { g.SetEditText(col, fila, texto); });
        });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& indice) const override
    {
        // Once open, the editor keeps what the user typed.
        if (editor->property(kListo).toBool())
            return;
        auto* edit = static_cast<QLineEdit*>(editor);
        const QString texto = vista_.Grid().GetEditText(indice.column(), indice.row());
        edit->setText(texto);
        edit->selectAll();
        edit->setProperty(kInicio, texto);
        edit->setProperty(kListo, true);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& indice) const override
    {
        auto* edit = static_cast<QLineEdit*>(editor);
        TIxoStringGrid& grid = vista_.Grid();
        grid.SetEditorMode(false);
        edit->setProperty(kGuardado, true);
        const QString texto = edit->text();
        EjecutarManejador([&] { grid.SetEditText(indice.column(), indice.row(), texto); });
    }

    void destroyEditor(QWidget* editor, const QModelIndex& indice) const override
    {
        TIxoStringGrid& grid = vista_.Grid();
        if (editor->property(kListo).toBool() && !editor->property(kGuardado).toBool()) {
            grid.SetEditorMode(false);
            const QString inicio = editor->property(kInicio).toString();
            EjecutarManejador([&] { grid.SetEditText(indice.column(), indice.row(), inicio); });
        }
        grid.SetEditorMode(false);
        QStyledItemDelegate::destroyEditor(editor, indice);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opcion, const QModelIndex&) const override
    {
        editor->setGeometry(opcion.rect);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress && vista_.OnKeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            auto* edit = qobject_cast<QLineEdit*>(objeto);
            if (edit && EsTeclaDeFormulario(tecla->text())) {
                const QChar original = tecla->text().at(0);
                const QChar aceptada = vista_.FiltrarTecla(original);
                if (aceptada.isNull())
                    return true;
                if (aceptada != original) {
                    edit->insert(QString(aceptada));
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    TIxoStringGridView& vista_;
};

// ---------------------------------------------------------------------------
// The selection model: a move of the current cell is first asked of the
// store (SelectCell, which reports an edit left open) and of the form
// (OnSelectCell); an accepted move becomes the store's current cell and
// runs the form's OnClick.

class TIxoStringGridView::Seleccion final : public QItemSelectionModel {
public:
    Seleccion(QAbstractItemModel* modelo, TIxoStringGridView& vista) : QItemSelectionModel(modelo, &vista), vista_(vista)
    {
    }

    void setCurrentIndex(const QModelIndex& indice, QItemSelectionModel::SelectionFlags orden) override
    {
        if (vista_.sincronizando_ > 0 || !indice.isValid()) {
            QItemSelectionModel::setCurrentIndex(indice, orden);
            return;
        }
        if (!vista_.PermitirCelda(indice.column(), indice.row()))
            return;
        QItemSelectionModel::setCurrentIndex(indice, orden);
        vista_.CeldaElegida(indice.column(), indice.row());
    }

private:
    TIxoStringGridView& vista_;
};

// ---------------------------------------------------------------------------
// A view of a fixed margin: the same model, never scrolled across the fixed
// direction, never current or selected; its mouse events and wheel turns go
// to the grid.

class TIxoStringGridView::Fija final : public QTableView {
public:
    explicit Fija(TIxoStringGridView& vista) : QTableView(&vista), vista_(vista)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setAutoScroll(false);
        horizontalHeader()->hide();
        verticalHeader()->hide();
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { Reenviar(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Reenviar(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { Reenviar(e); }
    void mouseMoveEvent(QMouseEvent* e) override { Reenviar(e); }
    void leaveEvent(QEvent* e) override
    {
        viewport()->unsetCursor();
        QTableView::leaveEvent(e);
    }
    void wheelEvent(QWheelEvent* e) override { QCoreApplication::sendEvent(vista_.viewport(), e); }

private:
    void Reenviar(QMouseEvent* e)
    {
        // A drag of a column border is no click of the form's.
        if (vista_.ArrastrarBorde(this, e))
            return;
        vista_.EventoRaton(e->type(), e->button(), e->modifiers(),
                           vista_.PuntoVista(viewport(), e->position().toPoint()));
    }

    TIxoStringGridView& vista_;
};

// ---------------------------------------------------------------------------

TIxoStringGridView::TIxoStringGridView(QWidget* parent) : TIxoStringGridView(5, 5, 1, 1, parent) {}

TIxoStringGridView::TIxoStringGridView(int colCount, int rowCount, int fixedCols, int fixedRows, QWidget* parent)
    : QTableView(parent), grid_(std::make_unique<TIxoStringGrid>(colCount, rowCount, fixedCols, fixedRows))
{
    Iniciar();
}

TIxoStringGridView::~TIxoStringGridView()
{
    // An editor still open closes without storing; then the store forgets
    // the view before either goes.
    if (grid_->EditorMode()) {
        if (QWidget* editor = indexWidget(currentIndex()))
            closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    grid_->SetObservador(nullptr);
}

void TIxoStringGridView::Iniciar()
{
    // A list the user reads: its words sort as the program's language does.
    grid_->OrdenIdioma = true;
    modelo_ = new Modelo(*this);
    setModel(modelo_);
    QItemSelectionModel* anterior = selectionModel();
    setSelectionModel(new Seleccion(modelo_, *this));
    delete anterior;
    setItemDelegate(new Delegado(*this, this));
    PrepararCabeceras(*this, anchoPorDefecto_ + kLinea, altoFila_ + kLinea);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);

    // The views of the margins wait until the grid is first shown: most
    // grids sit on pages that are never opened in a run.
    grid_->SetObservador(this);
    ConfigurarDisparadores();
    MedirTextos();
    AplicarEscala();
    AplicarDisposicion();
}

void TIxoStringGridView::CrearFijas()
{
    if (fijas_[0])
        return;
    // The views of the margins take on what the grid holds now: the default
    // section sizes, the columns' widths and hidden columns, the fixed rows
    // left out of the fixed columns, the headings' heights, the geometry
    // and the scroll positions. Fonts and palettes they inherit.
    const int anchoSeccion = horizontalHeader()->defaultSectionSize();
    const int altoSeccion = verticalHeader()->defaultSectionSize();
    std::array<QTableView*, 3> nuevas{};
    for (QTableView*& fija : nuevas) {
        fija = new Fija(*this);
        fija->setModel(modelo_);
        fija->setItemDelegate(new Delegado(*this, fija));
        PrepararCabeceras(*fija, anchoSeccion, altoSeccion);
    }
    fijas_ = nuevas;
    // The fixed rows follow the data sideways, the fixed columns up and
    // down; neither moves the other way.
    auto seguir = [](QScrollBar* a, QScrollBar* b) {
        connect(a, &QScrollBar::valueChanged, b, &QScrollBar::setValue);
        connect(b, &QScrollBar::valueChanged, a, &QScrollBar::setValue);
        connect(b, &QScrollBar::rangeChanged, b, [a, b](int, int) { b->setValue(a->value()); });
    };
    auto quieta = [](QScrollBar* barra) {
        connect(barra, &QScrollBar::valueChanged, barra, [barra](int valor) {
            if (valor != 0)
                barra->setValue(0);
        });
    };
    seguir(horizontalScrollBar(), fijas_[1]->horizontalScrollBar());
    seguir(verticalScrollBar(), fijas_[2]->verticalScrollBar());
    quieta(fijas_[0]->horizontalScrollBar());
    quieta(fijas_[0]->verticalScrollBar());
    quieta(fijas_[1]->verticalScrollBar());
    quieta(fijas_[2]->horizontalScrollBar());

    for (int c = 0; c < grid_->ColCount() && c < int(anchos_.size()); ++c)
        AplicarColumna(c);
    const int ocultas = std::min(filasOcultas_, modelo_->rowCount());
    for (int r = 0; r < ocultas; ++r)
        fijas_[2]->setRowHidden(r, true);
    AplicarAltoCabecera();
    PosicionarFijas();
    // Asked for by a grid not on the screen: the margins take their place
    // and size now, not when first shown, so that their viewports cover the
    // margins and the cells found by a point are the ones drawn there.
    if (!isVisible()) {
        for (QTableView* fija : fijas_) {
            if (fija->testAttribute(Qt::WA_PendingMoveEvent)) {
                QMoveEvent movida(fija->pos(), fija->pos());
                QCoreApplication::sendEvent(fija, &movida);
                fija->setAttribute(Qt::WA_PendingMoveEvent, false);
            }
            if (fija->testAttribute(Qt::WA_PendingResizeEvent)) {
                QResizeEvent tamano(fija->size(), QSize());
                QCoreApplication::sendEvent(fija, &tamano);
                fija->setAttribute(Qt::WA_PendingResizeEvent, false);
            }
        }
    }
}

QTableView* TIxoStringGridView::VistaFija(int cual) const
{
    const_cast<TIxoStringGridView*>(this)->CrearFijas();
    return fijas_[size_t(cual)];
}

void TIxoStringGridView::showEvent(QShowEvent* evento)
{
    CrearFijas();
    QTableView::showEvent(evento);
}

int TIxoStringGridView::Escalar(int ancho, double escala)
{
    return ancho <= 0 ? 0 : std::max(1, int(std::lround(ancho * escala)));
}

void TIxoStringGridView::AplicarEscala()
{
    const QFontMetricsF medidas(font());
    const QString letras = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    escalaX_ = std::max({1.0, medidas.horizontalAdvance(letras) / letras.size() / kLetraDiseno,
                         medidas.horizontalAdvance(QLatin1Char('0')) / kDigitoDiseno,
                         medidas.horizontalAdvance(QLatin1Char(' ')) / kBlancoDiseno});
    escalaY_ = std::max(1.0, medidas.height() / kAltoTextoDiseno);
    const int alto = AltoFilaEnPantalla() + kLinea;
    const int ancho = Escalar(anchoPorDefecto_, escalaX_) + kLinea;
    for (QTableView* vista : {static_cast<QTableView*>(this), fijas_[0], fijas_[1], fijas_[2]}) {
        if (!vista)
            continue; // margins not made yet
        vista->verticalHeader()->setDefaultSectionSize(alto);
        vista->horizontalHeader()->setDefaultSectionSize(ancho);
    }
    for (int c = 0; c < int(anchos_.size()); ++c)
        AplicarColumna(c);
    AplicarAltoCabecera();
    ColocarFijas();
}

void TIxoStringGridView::SetEnteraAlAncho(bool entera)
{
    enteraAlAncho_ = entera;
    if (!entera)
        setMinimumWidth(0);
    ColocarFijas();
}

void TIxoStringGridView::SetLineasCabecera(int lineas)
{
    lineasCabecera_ = std::max(1, lineas);
    MedirTextos();
    AplicarEscala();
}

int TIxoStringGridView::AltoFila(int row) const
{
    const int alto = AltoFilaEnPantalla();
    if (row < grid_->FixedRows() && lineasCabecera_ > 1)
        return alto + (lineasCabecera_ - 1) * QFontMetrics(font()).lineSpacing();
    return alto;
}

int TIxoStringGridView::AltoFijas() const
{
    int alto = 0;
    for (int r = 0; r < grid_->FixedRows(); ++r)
        alto += AltoFila(r) + kLinea;
    return alto;
}

void TIxoStringGridView::AplicarAltoCabecera()
{
    // The fixed rows show in the corner and top margins only.
    for (QTableView* vista : {fijas_[0], fijas_[1]}) {
        if (!vista)
            continue;
        for (int r = 0; r < grid_->FixedRows() && r < vista->model()->rowCount(); ++r)
            vista->verticalHeader()->resizeSection(r, AltoFila(r) + kLinea);
    }
}

int TIxoStringGridView::AnchoTexto(int col, int row) const
{
    const QString texto = TextoCelda(col, row);
    if (texto.isEmpty())
        return 0;
    const QFontMetricsF medidas(font());
    const int lineas = row < grid_->FixedRows() ? lineasCabecera_ : 1;
    return AnchoEnLineas(medidas, texto, lineas) + kMargenTexto;
}

void TIxoStringGridView::changeEvent(QEvent* evento)
{
    QTableView::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {
        MedirTextos();
        AplicarEscala();
    }
}

int TIxoStringGridView::AnchoEnPantalla(int col) const
{
    if (col < 0 || col >= int(anchos_.size()) || anchos_[size_t(col)] <= 0)
        return 0;
    const int usuario = col < int(anchosUsuario_.size()) ? anchosUsuario_[size_t(col)] : 0;
    if (usuario > 0)
        return usuario;
    // The design's width scaled to the font; a heading or a name it cuts
    // widens it, to at most three times that width.
    const int diseno = Escalar(anchos_[size_t(col)], escalaX_);
    const int texto = col < int(anchosTexto_.size()) ? anchosTexto_[size_t(col)] : 0;
    return std::max(diseno, std::min(texto, 3 * diseno));
}

QSize TIxoStringGridView::TamanoCompleto() const
{
    int ancho = 2 * frameWidth();
    for (int c = 0; c < grid_->ColCount(); ++c)
        if (const int columna = AnchoEnPantalla(c); columna > 0)
            ancho += columna + kLinea;
    const int alto = 2 * frameWidth() + AltoFijas()
                     + std::max(0, grid_->RowCount() - grid_->FixedRows()) * (AltoFilaEnPantalla() + kLinea);
    return {ancho, alto};
}

QString TIxoStringGridView::TextoCelda(int col, int row) const
{
    return TextoMostrado ? TextoMostrado(grid_->Cells(col, row), col, row) : grid_->Cells(col, row);
}

QVariant TIxoStringGridView::TextoAyuda(int col, int row) const
{
    if (!hint_.isEmpty())
        return hint_;
    const QString texto = TextoCelda(col, row);
    if (texto.isEmpty())
        return QVariant();
    if (AnchoTexto(col, row) <= AnchoEnPantalla(col))
        return QVariant();
    // The whole text, shown as it stands (never read as markup).
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(texto.toHtmlEscaped());
}

int TIxoStringGridView::BordeEn(const QTableView* vista, int x) const
{
    // The column whose right border is nearest the point, within reach.
    int elegida = -1;
    int distancia = kZonaBorde + 1;
    for (int c = 0; c < grid_->ColCount(); ++c) {
        if (vista->isColumnHidden(c))
            continue;
        const int borde = vista->columnViewportPosition(c) + vista->columnWidth(c);
        const int d = std::abs(x - borde);
        if (d < distancia) {
            distancia = d;
            elegida = c;
        }
    }
    return elegida;
}

bool TIxoStringGridView::ArrastrarBorde(QTableView* vista, QMouseEvent* evento)
{
    const int x = int(evento->position().x());
    const int xGlobal = int(evento->globalPosition().x());
    if (arrastre_.col >= int(anchosUsuario_.size()))
        arrastre_.col = -1; // the grid lost that column meanwhile
    if (arrastre_.col >= 0) {
        switch (evento->type()) {
        case QEvent::MouseMove:
            anchosUsuario_[size_t(arrastre_.col)] =
                std::max(kAnchoMinimoArrastre, arrastre_.anchoInicial + xGlobal - arrastre_.inicioX);
            AplicarColumna(arrastre_.col);
            if (arrastre_.col < grid_->FixedCols())
                ColocarFijas();
            return true;
        case QEvent::MouseButtonRelease:
            arrastre_.col = -1;
            vista->viewport()->unsetCursor();
            return true;
        default:
            return true;
        }
    }
    // Only the fixed rows act as the columns' header.
    const int fila = vista->rowAt(int(evento->position().y()));
    const bool enCabecera = fila >= 0 && fila < grid_->FixedRows();
    const int col = enCabecera ? BordeEn(vista, x) : -1;
    switch (evento->type()) {
    case QEvent::MouseMove:
        if (col >= 0)
            vista->viewport()->setCursor(Qt::SplitHCursor);
        else
            vista->viewport()->unsetCursor();
        return false;
    case QEvent::MouseButtonPress:
        if (col < 0 || evento->button() != Qt::LeftButton)
            return false;
        if (int(anchosUsuario_.size()) != grid_->ColCount())
            anchosUsuario_.resize(size_t(grid_->ColCount()), 0);
        arrastre_ = {col, xGlobal, AnchoEnPantalla(col)};
        return true;
    case QEvent::MouseButtonDblClick:
        return col >= 0;
    default:
        return false;
    }
}

bool TIxoStringGridView::EsFija(int col, int row) const
{
    return col < grid_->FixedCols() || row < grid_->FixedRows();
}

void TIxoStringGridView::SetFixedCols(int valor)
{
    grid_->SetFixedCols(valor);
    AplicarDisposicion();
}

void TIxoStringGridView::SetFixedRows(int valor)
{
    grid_->SetFixedRows(valor);
    AplicarDisposicion();
}

void TIxoStringGridView::Actualizar()
{
    AplicarDisposicion();
}

void TIxoStringGridView::InicioCambio(TIxoStringGrid&)
{
    ++profundidad_;
}

void TIxoStringGridView::FinCambio(TIxoStringGrid&)
{
    if (--profundidad_ <= 0) {
        profundidad_ = 0;
        PedirMedicion();
        AplicarDisposicion();
    }
}

void TIxoStringGridView::CeldaCambiada(TIxoStringGrid&, int col, int row)
{
    if (profundidad_ == 0) {
        if (col >= 0 && row >= 0)
            PedirMedicion();
        Invalidar();
    }
}

void TIxoStringGridView::PedirMedicion()
{
    // Changes are measured together once the window's event loop runs
    // again, not one at a time: a table filled row by row is measured once.
    if (medicionPendiente_)
        return;
    medicionPendiente_ = true;
    QTimer::singleShot(0, this, [this] {
        medicionPendiente_ = false;
        MedirTextos();
        for (int c = 0; c < grid_->ColCount() && c < int(anchos_.size()); ++c)
            AplicarColumna(c);
        columnasAplicadas_ = grid_->ColCount();
        ColocarFijas();
    });
}

void TIxoStringGridView::MedirTextos()
{
    // The headings and the first rows are measured: enough to find the
    // longest name of a table without walking ten seasons of rows.
    constexpr int kFilasMedidas = 200;
    const int columnas = grid_->ColCount();
    anchosTexto_.assign(size_t(std::max(0, columnas)), 0);
    const QFontMetrics medidas(font());
    const QFontMetricsF medidasF(font());
    const int filas = std::min(grid_->RowCount(), kFilasMedidas);
    for (int c = 0; c < columnas; ++c) {
        int maximo = 0;
        for (int r = 0; r < filas; ++r) {
            const QString& texto = grid_->Cells(c, r);
            if (texto.isEmpty())
                continue;
            // A heading on its lines.
            maximo = std::max(maximo, r < grid_->FixedRows() && lineasCabecera_ > 1
                                          ? AnchoEnLineas(medidasF, texto, lineasCabecera_)
                                          : medidas.horizontalAdvance(texto));
        }
        anchosTexto_[size_t(c)] = maximo > 0 ? maximo + kMargenTexto : 0;
    }
    columnasAplicadas_ = -1; // every column again, with its new width
}

void TIxoStringGridView::AplicarDisposicion()
{
    ++sincronizando_;
    modelo_->Sincronizar();
    const int filas = grid_->RowCount();
    const int columnas = grid_->ColCount();
    const int fijasFilas = grid_->FixedRows();
    const int fijasColumnas = grid_->FixedCols();
    if (int(anchos_.size()) != columnas)
        anchos_.resize(size_t(columnas), anchoPorDefecto_);
    if (int(anchosUsuario_.size()) != columnas)
        anchosUsuario_.resize(size_t(columnas), 0);

    // The fixed rows live in the top margin only; the data view and the
    // view of the fixed columns leave them out.
    const int hasta = std::min(std::max(fijasFilas, filasOcultas_), filas);
    for (int r = 0; r < hasta; ++r) {
        const bool oculta = r < fijasFilas;
        setRowHidden(r, oculta);
        if (fijas_[2])
            fijas_[2]->setRowHidden(r, oculta);
    }
    filasOcultas_ = fijasFilas;
    if (columnasAplicadas_ != columnas || columnasOcultas_ != fijasColumnas) {
        for (int c = 0; c < columnas; ++c)
            AplicarColumna(c);
        columnasAplicadas_ = columnas;
        columnasOcultas_ = fijasColumnas;
    }
    AplicarAltoCabecera();
    ColocarFijas();
    SincronizarActual();
    --sincronizando_;
    Invalidar();
}

void TIxoStringGridView::AplicarColumna(int col)
{
    const int ancho = AnchoEnPantalla(col);
    const bool cero = ancho <= 0;
    const bool fija = col < grid_->FixedCols();
    auto aplicar = [&](QTableView* vista, bool oculta) {
        if (!vista)
            return; // margins not made yet
        if (!cero)
            vista->setColumnWidth(col, ancho + kLinea);
        vista->setColumnHidden(col, oculta);
    };
    aplicar(this, cero || fija);
    aplicar(fijas_[0], cero);
    aplicar(fijas_[1], cero || fija);
    aplicar(fijas_[2], cero);
}

void TIxoStringGridView::ColocarFijas()
{
    // The table view keeps its headers' room around the data: the headers
    // are sized to the fixed columns and rows, and the views of the margins
    // lie over them.
    int izquierda = 0;
    for (int c = 0; c < grid_->FixedCols() && c < int(anchos_.size()); ++c)
        if (const int ancho = AnchoEnPantalla(c); ancho > 0)
            izquierda += ancho + kLinea;
    const int arriba = AltoFijas();
    if (enteraAlAncho_)
        setMinimumWidth(TamanoCompleto().width() + verticalScrollBar()->sizeHint().width());
    const QMargins margenes(izquierda, arriba, 0, 0);
    if (margenes != margenes_) {
        margenes_ = margenes;
        verticalHeader()->setFixedWidth(izquierda);
        horizontalHeader()->setFixedHeight(arriba);
        updateGeometries();
    } else {
        PosicionarFijas();
    }
}

void TIxoStringGridView::PosicionarFijas()
{
    if (!fijas_[0])
        return;
    const int izquierda = margenes_.left();
    const int arriba = margenes_.top();
    const QRect vp = viewport()->geometry();
    const QRect zonas[3] = {
        QRect(vp.left() - izquierda, vp.top() - arriba, izquierda, arriba),
        QRect(vp.left(), vp.top() - arriba, vp.width(), arriba),
        QRect(vp.left() - izquierda, vp.top(), izquierda, vp.height()),
    };
    for (size_t i = 0; i < fijas_.size(); ++i) {
        fijas_[i]->setGeometry(zonas[i]);
        fijas_[i]->setVisible(!zonas[i].isEmpty());
        fijas_[i]->raise();
    }
    fijas_[1]->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    fijas_[2]->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void TIxoStringGridView::updateGeometries()
{
    QTableView::updateGeometries();
    // Also called before the views of the margins are made.
    PosicionarFijas();
}

void TIxoStringGridView::SincronizarActual()
{
    TIxoStringGrid& g = *grid_;
    int col = g.Col();
    int fila = g.Row();
    if (col < g.FixedCols() || col >= g.ColCount())
        col = std::min(g.FixedCols(), g.ColCount() - 1);
    if (fila < g.FixedRows() || fila >= g.RowCount())
        fila = fila >= g.RowCount() ? g.RowCount() - 1 : std::min(g.FixedRows(), g.RowCount() - 1);
    if (col != g.Col() || fila != g.Row())
        g.SetCurrentCell(col, fila);
    const QModelIndex indice = modelo_->index(fila, col);
    if (!EsFija(col, fila) && selectionModel()->currentIndex() != indice) {
        ++sincronizando_;
        selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
        --sincronizando_;
    }
}

void TIxoStringGridView::ConfigurarDisparadores()
{
    if (!editando_) {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    EditTriggers disparadores = QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;
    if (grid_->AlwaysShowEditor)
        disparadores |= QAbstractItemView::CurrentChanged;
    setEditTriggers(disparadores);
}

void TIxoStringGridView::SetEditing(bool editando)
{
    editando_ = editando;
    ConfigurarDisparadores();
}

void TIxoStringGridView::SetSoloLectura(bool soloLectura)
{
    soloLectura_ = soloLectura;
    if (soloLectura)
        SetEditing(false);
    setFocusPolicy(soloLectura ? Qt::NoFocus : Qt::StrongFocus);
    setTabKeyNavigation(!soloLectura);
    Invalidar();
}

void TIxoStringGridView::SetRowSelect(bool filaEntera)
{
    filaEntera_ = filaEntera;
    setSelectionBehavior(filaEntera ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    Invalidar();
}

void TIxoStringGridView::SetAlwaysShowEditor(bool siempre)
{
    grid_->AlwaysShowEditor = siempre;
    ConfigurarDisparadores();
}

void TIxoStringGridView::SetDefaultColWidth(int ancho)
{
    anchoPorDefecto_ = std::max(0, ancho);
    std::fill(anchos_.begin(), anchos_.end(), anchoPorDefecto_);
    std::fill(anchosUsuario_.begin(), anchosUsuario_.end(), 0);
    for (int c = 0; c < int(anchos_.size()); ++c)
        AplicarColumna(c);
    ColocarFijas();
}

void TIxoStringGridView::SetDefaultRowHeight(int alto)
{
    altoFila_ = std::max(1, alto);
    for (QTableView* vista : {static_cast<QTableView*>(this), fijas_[0], fijas_[1], fijas_[2]})
        if (vista)
            vista->verticalHeader()->setDefaultSectionSize(AltoFilaEnPantalla() + kLinea);
    AplicarAltoCabecera();
    ColocarFijas();
}

int TIxoStringGridView::ColWidths(int col) const
{
    return col >= 0 && col < int(anchos_.size()) ? anchos_[size_t(col)] : 0;
}

void TIxoStringGridView::SetColWidths(int col, int ancho)
{
    if (col < 0 || col >= int(anchos_.size()))
        return;
    anchos_[size_t(col)] = std::max(0, ancho);
    if (col < int(anchosUsuario_.size()))
        anchosUsuario_[size_t(col)] = 0;
    AplicarColumna(col);
    if (col < grid_->FixedCols())
        ColocarFijas();
}

void TIxoStringGridView::SetCol(int col)
{
    if (col != Col())
        MoverA(col, Row());
}

void TIxoStringGridView::SetRow(int row)
{
    if (row != Row())
        MoverA(Col(), row);
}

void TIxoStringGridView::ElegirCelda(int col, int row)
{
    MoverA(col, row);
}

void TIxoStringGridView::OcultarActual()
{
    actualOculto_ = true;
    Invalidar();
}

void TIxoStringGridView::MoverA(int col, int row)
{
    if (col < 0 || row < 0 || col >= grid_->ColCount() || row >= grid_->RowCount())
        return;
    if (!PermitirCelda(col, row))
        return;
    if (!EsFija(col, row)) {
        ++sincronizando_;
        selectionModel()->setCurrentIndex(modelo_->index(row, col), QItemSelectionModel::ClearAndSelect);
        --sincronizando_;
    }
    CeldaElegida(col, row);
}

bool TIxoStringGridView::PermitirCelda(int col, int row)
{
    if (soloLectura_)
        return false;
    bool permitido = true;
    EjecutarManejador([&] {
        permitido = grid_->SelectCell(col, row);
        if (permitido && OnSelectCell)
            permitido = OnSelectCell(col, row);
    });
    return permitido;
}

void TIxoStringGridView::CeldaElegida(int col, int row)
{
    actualOculto_ = false;
    grid_->SetCurrentCell(col, row);
    Invalidar();
    EjecutarManejador(OnClick);
}

int TIxoStringGridView::TopRow() const
{
    const int fila = rowAt(0);
    return fila >= 0 ? fila : grid_->FixedRows();
}

void TIxoStringGridView::SetTopRow(int row)
{
    if (row < grid_->FixedRows() || row >= grid_->RowCount())
        return;
    verticalScrollBar()->setValue(verticalHeader()->sectionPosition(row));
}

QPoint TIxoStringGridView::PuntoVista(const QWidget* viewport, const QPoint& punto) const
{
    return viewport->mapTo(this, punto);
}

void TIxoStringGridView::MouseToCell(int x, int y, int& col, int& row) const
{
    col = -1;
    row = -1;
    const QPoint punto(x, y);
    VistaFija(0); // the margins, made if they were not yet
    const std::array<const QTableView*, 4> vistas{fijas_[0], fijas_[1], fijas_[2], this};
    for (const QTableView* vista : vistas) {
        if (vista != this && vista->isHidden())
            continue;
        const QWidget* vp = vista->viewport();
        const QRect zona(vp->mapTo(this, QPoint(0, 0)), vp->size());
        if (!zona.contains(punto))
            continue;
        const QModelIndex indice = vista->indexAt(punto - zona.topLeft());
        if (indice.isValid()) {
            col = indice.column();
            row = indice.row();
        }
        return;
    }
}

QRect TIxoStringGridView::CellRect(int col, int row) const
{
    if (col < 0 || row < 0 || col >= grid_->ColCount() || row >= grid_->RowCount())
        return QRect();
    const bool columnaFija = col < grid_->FixedCols();
    const bool filaFija = row < grid_->FixedRows();
    const QTableView* vista = this;
    if (columnaFija && filaFija)
        vista = VistaFija(0);
    else if (filaFija)
        vista = VistaFija(1);
    else if (columnaFija)
        vista = VistaFija(2);
    const QRect rect = vista->visualRect(modelo_->index(row, col));
    if (rect.isEmpty())
        return QRect();
    return rect.translated(vista->viewport()->mapTo(this, QPoint(0, 0)));
}

void TIxoStringGridView::SetHint(const QString& texto)
{
    if (texto == hint_)
        return;
    hint_ = texto;
    QToolTip::hideText();
}

void TIxoStringGridView::Invalidar()
{
    viewport()->update();
    for (QTableView* fija : fijas_)
        if (fija)
            fija->viewport()->update();
}

void TIxoStringGridView::PintarCelda(QPainter& pintor, int col, int row, const QRect& rect)
{
    QStyle::State estado = QStyle::State_None;
    const bool fija = EsFija(col, row);
    const bool actual = row == grid_->Row() && col == grid_->Col();
    if (fija) {
        estado |= gdFixed;
    } else if (!soloLectura_ && !actualOculto_) {
        if (actual || (filaEntera_ && row == grid_->Row()))
            estado |= gdSelected;
        if (actual && hasFocus())
            estado |= gdFocused;
    }
    const QPalette& paleta = palette();
    if (DefaultDrawing || !OnDrawCell) {
        QColor fondo = Color.isValid() ? Color : paleta.color(QPalette::Base);
        QColor tinta = paleta.color(QPalette::Text);
        if (fija) {
            fondo = FixedColor.isValid() ? FixedColor : paleta.color(QPalette::Button);
            tinta = paleta.color(QPalette::ButtonText);
        } else if (estado & gdSelected) {
            fondo = paleta.color(QPalette::Highlight);
            tinta = paleta.color(QPalette::HighlightedText);
        }
        pintor.fillRect(rect, fondo);
        pintor.setPen(tinta);
        const bool enLineas = fija && row < grid_->FixedRows() && lineasCabecera_ > 1;
        pintor.drawText(rect.adjusted(2, 2, -2, 0),
                        Qt::AlignLeft | Qt::AlignTop | (enLineas ? Qt::TextWordWrap : Qt::TextSingleLine),
                        TextoCelda(col, row));
        if (estado & gdFocused) {
            QStyleOptionFocusRect foco;
            foco.initFrom(this);
            foco.rect = rect;
            foco.backgroundColor = fondo;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &pintor, this);
        }
    }
    if (!OnDrawCell)
        return;
    pintor.save();
    pintor.setClipRect(rect);
    pintor.setPen(paleta.color(QPalette::Text));
    try {
        OnDrawCell(pintor, col, row, rect, estado);
    } catch (...) {
        // Reported once per view, after the paint: a box inside a paint
        // would paint again and fail again.
        if (!errorPintura_) {
            errorPintura_ = true;
            std::exception_ptr error = std::current_exception();
            QMetaObject::invokeMethod(
                this, [error] { EjecutarManejador([error] { std::rethrow_exception(error); }); },
                Qt::QueuedConnection);
        }
    }
    pintor.restore();
}

void TIxoStringGridView::EventoRaton(QEvent::Type tipo, Qt::MouseButton boton, Qt::KeyboardModifiers mods,
                                     const QPoint& punto)
{
    switch (tipo) {
    case QEvent::MouseButtonPress:
        if (OnMouseDown)
            EjecutarManejador([&] { OnMouseDown(boton, mods, punto.x(), punto.y()); });
        break;
    case QEvent::MouseButtonRelease:
        if (OnMouseUp)
            EjecutarManejador([&] { OnMouseUp(boton, mods, punto.x(), punto.y()); });
        break;
    case QEvent::MouseButtonDblClick:
        EjecutarManejador(OnDblClick);
        break;
    case QEvent::MouseMove:
        if (OnMouseMove)
            EjecutarManejador([&] { OnMouseMove(mods, punto.x(), punto.y()); });
        break;
    default:
        break;
    }
}

QChar TIxoStringGridView::FiltrarTecla(QChar tecla)
{
    QChar resultado = tecla;
    if (OnKeyPress)
        EjecutarManejador([&] { resultado = OnKeyPress(tecla); });
    return resultado;
}

void TIxoStringGridView::AvisarRaton(const QMouseEvent* evento)
{
    EventoRaton(evento->type(), evento->button(), evento->modifiers(),
                PuntoVista(viewport(), evento->position().toPoint()));
}

void TIxoStringGridView::mousePressEvent(QMouseEvent* evento)
{
    QTableView::mousePressEvent(evento);
    AvisarRaton(evento);
}

void TIxoStringGridView::mouseReleaseEvent(QMouseEvent* evento)
{
    QTableView::mouseReleaseEvent(evento);
    AvisarRaton(evento);
}

void TIxoStringGridView::mouseDoubleClickEvent(QMouseEvent* evento)
{
    QTableView::mouseDoubleClickEvent(evento);
    AvisarRaton(evento);
}

void TIxoStringGridView::mouseMoveEvent(QMouseEvent* evento)
{
    QTableView::mouseMoveEvent(evento);
    AvisarRaton(evento);
}

void TIxoStringGridView::keyPressEvent(QKeyEvent* evento)
{
    if (OnKeyPress && EsTeclaDeFormulario(evento->text())) {
        const QChar original = evento->text().at(0);
        const QChar aceptada = FiltrarTecla(original);
        if (aceptada.isNull()) {
            evento->accept();
            return;
        }
        if (aceptada != original) {
            QKeyEvent otra(evento->type(), evento->key(), evento->modifiers(), QString(aceptada),
                           evento->isAutoRepeat(), evento->count());
            QTableView::keyPressEvent(&otra);
            return;
        }
    }
    QTableView::keyPressEvent(evento);
}
