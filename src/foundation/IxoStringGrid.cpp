#include "IxoStringGrid.h"

#include "foundation/OrdenIdioma.h"
#include "foundation/TablasSemana.h"
#include "foundation/UGlobal.h"
#include "platform/SafeSave.h"
#include "platform/TextCodec.h"

#include <QByteArrayView>
#include <QFileInfo>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <map>

EInvalidFile::EInvalidFile()
    : Exception(TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageTableInvalidFile"),
                            QStringLiteral("Invalid file. Program cannot read data")))
{
}

ETooSmallGrid::ETooSmallGrid()
    : Exception(TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageTableGridTooSmall"),
                            QStringLiteral("Grid too small. Could not load all data")))
{
}

namespace {

const QString kVacio;

// The weekly tables live grids hold without having read them whole.
std::map<const TTablaRetenida*, QString>& Retenidas()
{
    static std::map<const TTablaRetenida*, QString> retenidas;
    return retenidas;
}

constexpr const char* kCabecera[4] = {"TIxoStringGrid", "1", "0", "0"};

// Walks a file's contents line by line: LF ends a line, a CR before it is
// dropped, and a last line without a line end still counts. A UTF-8
// byte-order mark at the start is skipped.
class LectorLineas {
public:
    explicit LectorLineas(const QByteArray& datos) : datos_(datos)
    {
        if (datos_.startsWith("\xEF\xBB\xBF"))
            pos_ = 3;
    }
    bool Siguiente()
    {
        const qsizetype n = datos_.size();
        if (pos_ >= n)
            return false;
        const char* base = datos_.constData();
        const void* lf = std::memchr(base + pos_, '\n', size_t(n - pos_));
        const qsizetype fin = lf ? static_cast<const char*>(lf) - base : n;
        qsizetype largo = fin - pos_;
        if (largo > 0 && base[fin - 1] == '\r')
            --largo;
        linea_ = QByteArrayView(base + pos_, largo);
        pos_ = fin + 1;
        return true;
    }
    QByteArrayView Linea() const { return linea_; }

private:
    const QByteArray& datos_;
    qsizetype pos_ = 0;
    QByteArrayView linea_;
};

// Upper-cases the letters a-z only, as the grid's case-insensitive order does.
inline char16_t Mayuscula(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// Code units compared so that the order is that of the code points (and so
// of the UTF-8 bytes): surrogates sort above U+E000..U+FFFF.
inline int OrdenPunto(char16_t c)
{
    if (c < 0xD800)
        return c;
    return c >= 0xE000 ? c - 0x800 : c + 0x2000;
}

} // namespace

bool IsBlankText(const QString& texto)
{
    for (QChar c : texto)
        if (c.unicode() > 32 && c.unicode() != 127)
            return false;
    return true;
}

bool ValorNumericoCelda(QStringView texto, double& valor)
{
    const qsizetype n = texto.size();
    qsizetype i = 0;
    const auto blancos = [&] {
        while (i < n && texto[i] == u' ')
            ++i;
    };
    const auto digito = [&](qsizetype k) { return k < n && texto[k] >= u'0' && texto[k] <= u'9'; };
    // An amount: digits, then groups of three after single blanks, then a
    // decimal part.
    const auto importe = [&](double& v) {
        if (!digito(i))
            return false;
        v = 0;
        for (;;) {
            while (digito(i))
                v = v * 10 + (texto[i++].unicode() - u'0');
            if (i < n && texto[i] == u' ' && digito(i + 1) && digito(i + 2) && digito(i + 3) && !digito(i + 4)) {
                ++i;
                continue;
            }
            break;
        }
        if (i < n && (texto[i] == u'.' || texto[i] == u',') && digito(i + 1)) {
            ++i;
            double peso = 0.1;
            while (digito(i)) {
                v += peso * (texto[i++].unicode() - u'0');
                peso /= 10;
            }
        }
        return true;
    };
    blancos();
    bool negativo = false;
    if (i < n && (texto[i] == u'-' || texto[i] == u'+'))
        negativo = texto[i++] == u'-';
    double v = 0;
    if (!importe(v))
        return false;
    const qsizetype finImporte = i;
    blancos();
    if (i < n && texto[i] == u'%') {
        ++i;
        blancos();
    }
    if (i > finImporte && i < n && (texto[i] == u'+' || texto[i] == u'-')) {
        ++i;
        double cambio = 0;
        if (!importe(cambio))
            return false;
        blancos();
    }
    if (i != n)
        return false;
    valor = negativo ? -v : v;
    return true;
}

TIxoStringGrid::TIxoStringGrid(int colCount, int rowCount, int fixedCols, int fixedRows)
    : colCount_(std::max(1, colCount)),
      fixedCols_(0),
      fixedRows_(0),
      rows_(size_t(std::max(1, rowCount)), std::vector<QString>(size_t(std::max(1, colCount))))
{
    SetFixedCols(fixedCols);
    SetFixedRows(fixedRows);
    cipher_.SetKey(EncryptionKey.isEmpty() ? ClaveCifrado() : EncryptionKey);
}

void TIxoStringGrid::Inicio()
{
    ++cambios_;
    if (observador_)
        observador_->InicioCambio(*this);
}

void TIxoStringGrid::Fin()
{
    if (observador_)
        observador_->FinCambio(*this);
}

void TIxoStringGrid::SetColCount(int valor)
{
    valor = std::max(1, valor);
    if (valor == colCount_)
        return;
    Inicio();
    colCount_ = valor;
    for (auto& fila : rows_)
        fila.resize(size_t(valor));
    if (fixedCols_ >= valor)
        fixedCols_ = valor - 1;
    Fin();
}

void TIxoStringGrid::SetRowCount(int valor)
{
    valor = std::max(1, valor);
    if (size_t(valor) == rows_.size())
        return;
    Inicio();
    rows_.resize(size_t(valor), std::vector<QString>(size_t(colCount_)));
    if (fixedRows_ >= valor)
        fixedRows_ = valor - 1;
    Fin();
}

void TTablaRetenida::Fijar(const QString& ruta)
{
    ruta_ = ruta;
    if (ruta.isEmpty())
        Retenidas().erase(this);
    else
        Retenidas()[this] = ruta;
}

QStringList TTablaRetenida::Todas()
{
    QStringList todas;
    for (const auto& [retenida, ruta] : Retenidas())
        if (!todas.contains(ruta))
            todas << ruta;
    return todas;
}

void TIxoStringGrid::SetFixedCols(int valor)
{
    fixedCols_ = std::clamp(valor, 0, colCount_ - 1);
}

void TIxoStringGrid::SetFixedRows(int valor)
{
    fixedRows_ = std::clamp(valor, 0, RowCount() - 1);
}

const QString& TIxoStringGrid::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= RowCount())
        return kVacio;
    return rows_[size_t(row)][size_t(col)];
}

void TIxoStringGrid::SetCells(int col, int row, const QString& texto)
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= RowCount())
        return;
    QString& celda = rows_[size_t(row)][size_t(col)];
    if (celda == texto)
        return;
    celda = texto;
    ++cambios_;
    if (observador_)
        observador_->CeldaCambiada(*this, col, row);
}

QString TIxoStringGrid::EncryptText(const QString& texto)
{
    cipher_.SetAction(TActionType::atEncryption);
    cipher_.SetInput(texto);
    cipher_.Execute();
    return cipher_.Output();
}

QString TIxoStringGrid::DecryptText(const QString& texto)
{
    cipher_.SetAction(TActionType::atDecryption);
    cipher_.SetInput(texto);
    cipher_.Execute();
    return cipher_.Output();
}

void TIxoStringGrid::LoadFromFile()
{
    cargado_ = false;
    cargaFallida_ = true; // until the whole file was read
    CargarContenido(LeerArchivo(Filename));
}

qsizetype TIxoStringGrid::ContarLineas(const QByteArray& datos)
{
    const qsizetype saltos = datos.count('\n');
    return saltos + ((datos.isEmpty() || datos.endsWith('\n')) ? 0 : 1);
}

void TIxoStringGrid::CargarDimensionado(const QString& ruta)
{
    cargado_ = false;
    cargaFallida_ = true;
    // The file the grid was to hold, also when it cannot be read: its
    // refused saves and the lines about it name that file.
    Filename = ruta;
    // A weekly table held without being read whole stays held while its
    // file cannot be read at all (deleted since: the start gives it its
    // pristine copy).
    const QByteArray datos = LeerArchivo(ruta);
    retenida_.Fijar(QString());
    const qsizetype lineas = ContarLineas(datos);
    const TTablaSemana* semanal = Encryption ? nullptr : TablaSemana(ruta);
    if (semanal && semanal->columnas == colCount_) {
        // Its complete rows, as of any table; then whether they are the
        // whole table (the bytes first: a file whose lines are no whole
        // rows is not read whatever the rows say).
        if (lineas - 4 >= colCount_) {
            SetRowCount(int((lineas - 4) / colCount_));
            try {
                CargarContenido(datos);
            } catch (const Exception&) {
                // Told by the cause below.
            }
        } else if (lineas == 4) {
            // The header alone, the table format's own empty table: read as
            // the table's pristine copy is, its titles row (empty) and the
            // empty row its first record is written into.
            SetRowCount(semanal->titulos ? 2 : 1);
            for (int r = 0; r < RowCount(); ++r)
                for (int c = 0; c < colCount_; ++c)
                    SetCells(c, r, QString());
            CargarContenido(datos);
        }
        const QString causa = CausaTablaNoEntera(*semanal, datos, *this);
        if (!causa.isEmpty()) {
            cargado_ = false;
            cargaFallida_ = true;
            retenida_.Fijar(ruta);
            throw ETableNotWhole(causa);
        }
        // Read whole: its rows are noted, so the table cut later is not
        // taken for a new one.
        AnotarTablaSemanaLeida(*semanal, datos);
        return;
    }
    // Every table file holds its four header lines and at least one whole
    // row (the headings). Fewer lines are no table (binary junk, a cut-off
    // file): read, they would pass for an empty table and be saved over.
    if (lineas - 4 < colCount_)
        throw EInvalidFile();
    SetRowCount(int((lineas - 4) / colCount_));
    CargarContenido(datos);
}

void TIxoStringGrid::CargarContenido(const QByteArray& datos)
{
    cargado_ = false;
    cargaFallida_ = true;
    LectorLineas lector(datos);
    for (int i = 0; i < 4; ++i)
        if (!lector.Siguiente())
            throw EInvalidFile();

    // Plain files are UTF-8; one written by an older build in the Windows
    // code page is decoded as such. Enciphered lines are hexadecimal.
    const bool utf8 = Encryption || AnalizarUtf8(datos).valido;
    const QByteArray clave = cipher_.Key().toUtf8();

    Inicio();
    struct AlFinal {
        TIxoStringGrid* g;
        ~AlFinal() { g->Fin(); }
    } alFinal{this};

    for (auto& fila : rows_) {
        for (auto& celda : fila) {
            if (!lector.Siguiente()) {
                MarcarCargado(); // a shorter file: every line was read
                return;
            }
            const QByteArrayView linea = lector.Linea();
            if (Encryption)
                celda = linea.isEmpty() ? QString()
                                        : TextoUtf8(TVeskEncryption::ConvertBytes(linea.toByteArray(), clave, false));
            else if (utf8)
                celda = TextoUtf8(linea);
            else
                celda = TextoWindows1252(linea);
        }
    }
    if (lector.Siguiente())
        throw ETooSmallGrid();
    MarcarCargado();
}

QByteArray TIxoStringGrid::ContenidoArchivo() const
{
    QString texto;
    texto.reserve(qsizetype(rows_.size()) * colCount_ * 8 + 32);
    for (const char* cabecera : kCabecera) {
        texto += QLatin1String(cabecera);
        texto += QLatin1String("\r\n");
    }
    TVeskEncryption cifrado;
    cifrado.SetKey(cipher_.Key());
    for (const auto& fila : rows_) {
        for (const QString& celda : fila) {
            if (!celda.isEmpty()) {
                QString limpia = celda;
                limpia.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
                if (Encryption) {
                    cifrado.SetInput(limpia);
                    cifrado.Execute();
                    texto += cifrado.Output();
                } else {
                    texto += limpia;
                }
            }
            texto += QLatin1String("\r\n");
        }
    }
    return texto.toUtf8();
}

void TIxoStringGrid::SaveToFile() const
{
    if (cargaFallida_ && (QFileInfo::exists(Filename) || retenida_.Alguna()))
        throw ETableNotRead(Filename);
    GuardarArchivoSeguro(Filename, ContenidoArchivo());
}

int TIxoStringGrid::Comparar(QStringView a, QStringView b) const
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t ca = pa[i];
        char16_t cb = pb[i];
        if (ca == cb)
            continue;
        if (!CaseSensitive) {
            ca = Mayuscula(ca);
            cb = Mayuscula(cb);
            if (ca == cb)
                continue;
        }
        return OrdenPunto(ca) < OrdenPunto(cb) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void TIxoStringGrid::EliminarFila(int row)
{
    if (RowCount() == 1)
        return; // a grid keeps at least one row
    Inicio();
    if (row >= 0 && row < RowCount() - 1)
        rows_.erase(rows_.begin() + row);
    else
        rows_.pop_back();
    if (fixedRows_ >= RowCount())
        fixedRows_ = RowCount() - 1;
    Fin();
}

int TIxoStringGrid::EliminarFilasSi(const std::function<bool(const std::vector<QString>&)>& quitar)
{
    const auto ultima = rows_.end() - 1;
    const auto fin = std::stable_partition(rows_.begin(), ultima, [&](const auto& fila) { return !quitar(fila); });
    const int quitadas = int(ultima - fin);
    if (quitadas == 0)
        return 0;
    Inicio();
    rows_.erase(fin, ultima);
    if (fixedRows_ >= RowCount())
        fixedRows_ = RowCount() - 1;
    Fin();
    return quitadas;
}

void TIxoStringGrid::ExchangeRows(int i, int j)
{
    if (i == j)
        return;
    ++cambios_;
    auto& a = rows_[size_t(i)];
    auto& b = rows_[size_t(j)];
    if (SortByFixedCol || fixedCols_ == 0) {
        a.swap(b); // every column moves: exchange the rows' cell lists
        return;
    }
    for (int c = fixedCols_; c < colCount_; ++c)
        a[size_t(c)].swap(b[size_t(c)]);
}

// The partition sort runs on a compact array of keys (text and row); its
// exchanges mirror row exchanges one for one, so applying the final order
// to the rows gives exactly the order that exchanging rows would give.
int TIxoStringGrid::CompararClaves(const Clave& a, const Clave& b, bool numerica) const
{
    if (!numerica || (a.vacia && b.vacia))
        return Comparar(a.texto, b.texto);
    if (a.vacia != b.vacia)
        return a.vacia ? -1 : 1;
    return a.valor < b.valor ? -1 : (b.valor < a.valor ? 1 : 0);
}

void TIxoStringGrid::QuickSort(std::vector<Clave>& claves, int lo, int hi, bool numerica) const
{
    int i;
    do {
        i = lo;
        int j = hi;
        const Clave pivot = claves[size_t((lo + hi) / 2)];
        do {
            while (CompararClaves(claves[size_t(i)], pivot, numerica) < 0)
                ++i;
            while (CompararClaves(claves[size_t(j)], pivot, numerica) > 0)
                --j;
            if (i <= j) {
                if (i != j)
                    std::swap(claves[size_t(i)], claves[size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (lo < j)
            QuickSort(claves, lo, j, numerica);
        lo = i;
    } while (i < hi);
}

// Puts the rows in the order of the keys (key k names the row that ends at
// position desde + k); fixed columns stay unless SortByFixedCol is set.
void TIxoStringGrid::AplicarOrden(const std::vector<Clave>& claves, int desde)
{
    const bool filasEnteras = SortByFixedCol || fixedCols_ == 0;
    std::vector<std::vector<QString>> ordenadas(claves.size());
    for (size_t k = 0; k < claves.size(); ++k) {
        auto& origen = rows_[size_t(claves[k].fila)];
        if (filasEnteras) {
            ordenadas[k] = std::move(origen);
        } else {
            ordenadas[k].assign(std::make_move_iterator(origen.begin() + fixedCols_),
                                std::make_move_iterator(origen.end()));
        }
    }
    for (size_t k = 0; k < claves.size(); ++k) {
        auto& destino = rows_[size_t(desde) + k];
        if (filasEnteras) {
            destino = std::move(ordenadas[k]);
        } else {
            std::move(ordenadas[k].begin(), ordenadas[k].end(), destino.begin() + fixedCols_);
        }
    }
}

bool TIxoStringGrid::FilaEnBlanco(int row) const
{
    const int primera = SortByFixedCol ? 0 : fixedCols_;
    const auto& fila = rows_[size_t(row)];
    for (int c = primera; c < colCount_; ++c)
        if (!IsBlankText(fila[size_t(c)]))
            return false;
    return true;
}

void TIxoStringGrid::MoverBlancosAbajo()
{
    // Every row blank in all its cells goes to the end, the others keep
    // their order: a row whose sort cell alone is empty is no spare row.
    std::vector<Clave> orden;
    std::vector<Clave> blancas;
    for (int r = fixedRows_; r < RowCount(); ++r)
        (FilaEnBlanco(r) ? blancas : orden).push_back({QStringView(), r});
    if (blancas.empty() || orden.empty() || orden.back().fila < blancas.front().fila)
        return;
    orden.insert(orden.end(), blancas.begin(), blancas.end());
    AplicarOrden(orden, fixedRows_);
}

bool TIxoStringGrid::ConLetras(const std::vector<Clave>& claves)
{
    return std::any_of(claves.begin(), claves.end(), [](const Clave& clave) {
        return std::any_of(clave.texto.begin(), clave.texto.end(), [](QChar c) { return c.isLetter(); });
    });
}

void TIxoStringGrid::SortByColumn(int col, bool ascending)
{
    if (editorMode_ && AlwaysShowEditor && OnUserChangedCell)
        OnUserChangedCell(*this, col_, row_, Cells(col_, row_));
    if (col < fixedCols_ && !SortByFixedCol)
        throw EWrongCol();
    if (col < 0 || col >= colCount_)
        return;
    sortCol_ = col;
    Inicio();
    struct AlFinal {
        TIxoStringGrid* g;
        ~AlFinal() { g->Fin(); }
    } alFinal{this};

    const int lo = fixedRows_;
    const int hi = RowCount() - 1;
    if (hi > lo) {
        std::vector<Clave> claves;
        claves.reserve(size_t(hi - lo + 1));
        // A column of numbers sorts by value, whatever blanks pad them.
        bool numerica = true;
        for (int r = lo; r <= hi; ++r) {
            const QString& texto = rows_[size_t(r)][size_t(col)];
            Clave clave{QStringView(texto), r};
            clave.vacia = IsBlankText(texto) || texto.trimmed() == QLatin1String("-");
            if (!clave.vacia && numerica)
                numerica = ValorNumericoCelda(texto, clave.valor);
            claves.push_back(clave);
        }
        // Words in the language's order: each text's rank in it, sorted as
        // a value.
        if (!numerica && OrdenIdioma && !CaseSensitive && ConLetras(claves)) {
            std::vector<QString> textos;
            textos.reserve(claves.size());
            for (const Clave& clave : claves)
                textos.push_back(clave.texto.toString());
            const std::vector<int> rangos = RangosEnIdioma(textos);
            for (size_t k = 0; k < claves.size(); ++k) {
                claves[k].valor = rangos[k];
                claves[k].vacia = false;
            }
            numerica = true;
        }
        QuickSort(claves, 0, hi - lo, numerica);
        AplicarOrden(claves, lo);
    }
    if (!ascending) {
        for (int a = lo, b = hi; a < b; ++a, --b)
            ExchangeRows(a, b);
    }
    if (BlanksDown)
        MoverBlancosAbajo();
    if (ascending) {
        if (OnSortedAsc)
            OnSortedAsc(*this);
    } else if (OnSortedDesc) {
        OnSortedDesc(*this);
    }
}

QString TIxoStringGrid::GetEditText(int col, int row)
{
    editStart_ = Cells(col, row);
    return editStart_;
}

void TIxoStringGrid::SetEditText(int col, int row, const QString& value)
{
    if (!editorMode_ && reportar_ && OnUserChangedCell && value != editStart_)
        OnUserChangedCell(*this, col, row, value);
    SetCells(col, row, value);
    reportar_ = true;
}

bool TIxoStringGrid::SelectCell(int /*col*/, int /*row*/)
{
    if (editorMode_) {
        reportar_ = false;
        if (OnUserChangedCell && Cells(col_, row_) != editStart_)
            OnUserChangedCell(*this, col_, row_, Cells(col_, row_));
    }
    return true;
}
