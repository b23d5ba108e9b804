#include "LibroExcel.h"

#include "foundation/IxoStringGrid.h"
#include "platform/SafeSave.h"
#include "platform/TextCodec.h"

#include <initializer_list>

namespace {

// BIFF records: little-endian 16-bit words.
void EscribirPalabras(QByteArray& flujo, std::initializer_list<quint16> palabras)
{
    for (quint16 palabra : palabras) {
        flujo.append(char(palabra & 0xFF));
        flujo.append(char(palabra >> 8));
    }
}

constexpr quint16 kRegistroInicio = 0x0809;
constexpr quint16 kHojaCalculo = 0x0010;
constexpr quint16 kRegistroEtiqueta = 0x0204;
constexpr quint16 kRegistroFin = 0x000A;
// A record's length is one word: 8 bytes of fields and the text.
constexpr qsizetype kTextoMaximo = 0xFFFF - 8;

} // namespace

bool XlsWriteCellLabel(QByteArray& flujo, quint16 columna, const QString& texto, quint16 fila)
{
    // Labels are 8-bit text in the Western code page, one byte a character.
    qsizetype perdidas = 0;
    QByteArray bytes = BytesWindows1252(texto, &perdidas);
    if (bytes.size() > kTextoMaximo)
        bytes.truncate(kTextoMaximo); // longer than a record can hold
    const auto largo = quint16(bytes.size());
    EscribirPalabras(flujo, {kRegistroEtiqueta, quint16(8 + largo), fila, columna, 0, largo});
    flujo.append(bytes);
    return perdidas == 0;
}

QByteArray LibroExcel(const TIxoStringGrid& grid, int* celdasConPerdidas)
{
    QByteArray flujo;
    int perdidas = 0;
    EscribirPalabras(flujo, {kRegistroInicio, 8, 0, kHojaCalculo, 0, 0});
    for (int col = 0; col < grid.ColCount(); ++col)
        for (int fila = 0; fila < grid.RowCount(); ++fila)
            if (!XlsWriteCellLabel(flujo, quint16(col), grid.Cells(col, fila), quint16(fila)))
                ++perdidas;
    EscribirPalabras(flujo, {kRegistroFin, 0});
    if (celdasConPerdidas)
        *celdasConPerdidas = perdidas;
    return flujo;
}

bool SaveAsExcelFile(const TIxoStringGrid& grid, const QString& ruta, int* celdasConPerdidas)
{
    GuardarArchivoSeguro(ruta, LibroExcel(grid, celdasConPerdidas));
    return true;
}
