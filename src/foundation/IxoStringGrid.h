#pragma once
// The grid table component: a string grid whose cells live in this store,
// which loads and saves itself as a grid table file, can encipher every cell
// line, sorts its rows by one column and reports a finished edit of a cell.
//
// Grid table file: "TIxoStringGrid", "1", "0", "0", then one line per cell,
// row 0 first and column 0 to ColCount - 1 within a row, fixed cells
// included. The file stores no sizes: the reader supplies its ColCount.
//
// The store holds no widget. A view (the Qt adapter of the shell) shows it
// and drives the edit-reporting operations GetEditText, SetEditText and
// SelectCell; an observer hears about changes so the view can repaint.

#include "Encryp.h"
#include "platform/Errors.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The grid's load failures; their messages are in the program's language,
// as the user reads them in the notices that name the table.
class EInvalidFile : public Exception {
public:
    EInvalidFile();
};

class ETooSmallGrid : public Exception {
public:
    ETooSmallGrid();
};

// A save over a table file that the grid did not read: what the grid holds
// is not that file's table, and writing it would lose what the file holds.
class ETableNotRead : public Exception {
public:
    explicit ETableNotRead(const QString& archivo)
        : Exception(QStringLiteral("The table was not read, so it is not saved over its file: ") + archivo)
    {
    }
};

// A weekly table whose file is not whole (TablasSemana.h): the message
// says why, in the program's language.
class ETableNotWhole : public Exception {
public:
    explicit ETableNotWhole(const QString& causa) : Exception(causa) {}
};

class EWrongCol : public Exception {
public:
    EWrongCol()
        : Exception(QStringLiteral("You cannot sort by one of the fixed columns when the SortByFixedCol "
                                   "property is set to false."))
    {
    }
};

// True when every character's code is at most 32 or equal to 127; the
// empty text is blank.
bool IsBlankText(const QString& texto);

// The value of a cell that holds a number as the tables write it: blanks in
// front, a sign, digits with single blanks between groups of three, a
// decimal part after "." or ",", a " %" and a change mark (blanks, "+" or
// "-" and an amount), blanks behind. False for any other text.
bool ValorNumericoCelda(QStringView texto, double& valor);

class TIxoStringGrid;

// A weekly table file (TablasSemana.h) a grid tried to read and found not
// whole, known to the whole program while that grid lives and holds what it
// could read of it: a copy of the grid holds it too.
class TTablaRetenida {
public:
    TTablaRetenida() = default;
    TTablaRetenida(const TTablaRetenida& otra) { Fijar(otra.ruta_); }
    TTablaRetenida& operator=(const TTablaRetenida& otra)
    {
        Fijar(otra.ruta_);
        return *this;
    }
    ~TTablaRetenida() { Fijar(QString()); }
    // The file held, or none (an empty path).
    void Fijar(const QString& ruta);
    bool Alguna() const { return !ruta_.isEmpty(); }
    // The files every live grid holds so, each once, as the grids named them.
    static QStringList Todas();

private:
    QString ruta_;
};

// What a view needs to hear to stay in step with the store.
class ObservadorGrid {
public:
    virtual ~ObservadorGrid() = default;
    // Before and after a change of many cells or of the sizes (load, sort,
    // resize). Repainting is suspended in between.
    virtual void InicioCambio(TIxoStringGrid&) {}
    virtual void FinCambio(TIxoStringGrid&) {}
    // One cell's text changed.
    virtual void CeldaCambiada(TIxoStringGrid&, int /*col*/, int /*row*/) {}
};

class TIxoStringGrid {
public:
    using TNotifyEvent = std::function<void(TIxoStringGrid& sender)>;
    using TSetEditEvent = std::function<void(TIxoStringGrid& sender, int col, int row, const QString& value)>;

    TIxoStringGrid(int colCount = 5, int rowCount = 5, int fixedCols = 1, int fixedRows = 1);

    // --- sizes and cells, as in any string grid
    int ColCount() const { return colCount_; }
    int RowCount() const { return int(rows_.size()); }
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    // Counts below 1 become 1; the fixed counts shrink to stay below them.
    void SetColCount(int valor);
    void SetRowCount(int valor);
    void SetFixedCols(int valor);
    void SetFixedRows(int valor);

    // A cell outside the grid reads as an empty text and ignores writes.
    const QString& Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& texto);
    // Cells of one row, as many as ColCount.
    const std::vector<QString>& Rows(int row) const { return rows_[size_t(row)]; }

    // --- published properties
    bool CaseSensitive = false;
    bool SortByFixedCol = false;
    QString Filename = QStringLiteral("TIxoStringGrid.txt");
    TNotifyEvent OnSortedAsc;
    TNotifyEvent OnSortedDesc;
    bool BlanksDown = true;
    // Text columns that hold letters sort in the order of the program's
    // language (OrdenIdioma.h), not by character code; numbers, dates,
    // season-weeks and other texts of no letter keep the grid's own order.
    // Off with CaseSensitive. The grids the user reads (those of a view) set
    // it; a grid of the program's own work (a request's parameters, a table
    // the download builds in code) keeps the code order.
    bool OrdenIdioma = false;
    bool Encryption = true;
    QString EncryptionKey; // kept with the form; the cipher uses its own key
    TSetEditEvent OnUserChangedCell;

    // --- file and sorting
    // Fills the existing cells from Filename. Raises EInvalidFile,
    // ETooSmallGrid, EInOutError (cannot open) or EConvertError (a
    // enciphered line that is not hexadecimal).
    void LoadFromFile();
    // Writes the whole grid to Filename through a temporary file renamed
    // over the old one. Raises EInOutError, and ETableNotRead when the
    // grid's last load failed (CargaFallida) and Filename exists, or the
    // load found a weekly table not whole, whose file is then never written
    // from the grid, also once it is gone (the start gives a deleted one its
    // pristine copy): a table whose file failed to load never replaces that
    // file.
    void SaveToFile() const;
    // Whether the grid holds a whole table read from a file: set by a load
    // that read every line (LoadFromFile, CargarDimensionado,
    // CargarContenido). CargaFallida: the last load was tried and failed, so
    // the grid holds part of a table or none. A grid filled in code that was
    // never loaded is neither, and saves freely. Code that rebuilds a whole
    // table in a grid whose load failed marks it with MarcarCargado.
    bool Cargado() const { return cargado_; }
    bool CargaFallida() const { return cargaFallida_; }
    // Whether the last sized load found a weekly table not whole (TTablaRetenida).
    bool RetieneTabla() const { return retenida_.Alguna(); }
    void MarcarCargado()
    {
        cargado_ = true;
        cargaFallida_ = false;
        retenida_.Fijar(QString());
    }
    // Sorts the data rows by one column; raises EWrongCol. A column whose
    // cells are all numbers (ValorNumericoCelda), blank or a lone "-" sorts
    // by value, the blank and "-" cells first; any other column by text
    // (with OrdenIdioma, one of letters in the language's order).
    // With BlanksDown the rows blank in every cell end last either way.
    virtual void SortByColumn(int col, bool ascending);
    virtual ~TIxoStringGrid() = default;

    QString EncryptText(const QString& texto);
    QString DecryptText(const QString& texto);

    // The file's contents as SaveToFile writes them.
    QByteArray ContenidoArchivo() const;
    // Fills the cells from a file's contents, as LoadFromFile does.
    void CargarContenido(const QByteArray& datos);
    // Sized load: sets Filename to the path and RowCount to the file's
    // complete rows ((lines - 4) div ColCount), then loads. Raises as
    // LoadFromFile does. A weekly table (TablasSemana.h) of this column
    // count is read only when its file is whole: else it raises
    // ETableNotWhole, the complete rows loaded, and counts as not read. Its
    // four header lines alone are its empty table: its (empty) titles row,
    // where it keeps one, and the empty last row.
    void CargarDimensionado(const QString& ruta);
    // Lines of a file's contents, counted as the loader reads them.
    static qsizetype ContarLineas(const QByteArray& datos);

    // --- editing, driven by the view
    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCurrentCell(int col, int row) { col_ = col; row_ = row; }
    // Whether the in-place editor is open.
    bool EditorMode() const { return editorMode_; }
    void SetEditorMode(bool abierto) { editorMode_ = abierto; }
    // The grid option that keeps the editor always shown.
    bool AlwaysShowEditor = false;
    // The editor opens on a cell: its text, remembered as the edit-start text.
    QString GetEditText(int col, int row);
    // The editor's text is stored in the cell; reports a finished edit.
    void SetEditText(int col, int row, const QString& value);
    // Asked before the current cell moves; reports an edit left open.
    bool SelectCell(int col, int row);

    void SetObservador(ObservadorGrid* observador) { observador_ = observador; }

    // Removes a row: the rows after it move up one place and the row count
    // drops by one (a row past the end only lowers the count).
    void EliminarFila(int row);
    // Removes, in one pass, every row the test accepts (the last row always
    // stays); returns how many went.
    int EliminarFilasSi(const std::function<bool(const std::vector<QString>&)>& quitar);

    // Swaps two rows as the sort does (fixed columns only with SortByFixedCol).
    void ExchangeRows(int i, int j);

    // Grows with every change of a cell, of the sizes or of the row order
    // (writing a cell its own text changes nothing), so a form can tell
    // whether a table changed since it last saved it.
    quint64 Cambios() const { return cambios_; }

private:
    // A sort key: the text of the sort column, the row it came from and, for
    // a column of numbers, the value (an empty key has none).
    struct Clave {
        QStringView texto;
        int fila;
        double valor = 0;
        bool vacia = false;
    };
    int Comparar(QStringView a, QStringView b) const;
    int CompararClaves(const Clave& a, const Clave& b, bool numerica) const;
    void QuickSort(std::vector<Clave>& claves, int lo, int hi, bool numerica) const;
    // Whether a key's text holds a letter.
    static bool ConLetras(const std::vector<Clave>& claves);
    void AplicarOrden(const std::vector<Clave>& claves, int desde);
    void MoverBlancosAbajo();
    bool FilaEnBlanco(int row) const;
    void Inicio();
    void Fin();

    int colCount_;
    int fixedCols_;
    int fixedRows_;
    std::vector<std::vector<QString>> rows_;
    TVeskEncryption cipher_;
    int sortCol_ = 0;
    QString editStart_;
    bool reportar_ = true;
    bool editorMode_ = false;
    int col_ = 0;
    int row_ = 0;
    bool cargado_ = false;
    bool cargaFallida_ = false;
    // The weekly table a sized load found not whole, while the grid holds it.
    TTablaRetenida retenida_;
    ObservadorGrid* observador_ = nullptr;
    quint64 cambios_ = 0;
};
