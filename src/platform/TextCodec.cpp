/*
 * Converts between bytes and text for UTF-8 and the Western code page, and checks bytes for UTF-8.
 * One 32-entry table serves both directions of the code page: reading indexes it by byte, writing
 * searches it by character. TextoDesdeBytes tries UTF-8 first and falls back to TextoWindows1252,
 * which has a character for every byte and so cannot fail.
 */
#include "TextCodec.h"

#include <QList>
#include <QStringDecoder>

namespace {

// The characters of the bytes 0x80 to 0x9F; the rest of the code page is
// Latin-1. The unassigned bytes stand for the control characters of their
// own number.
constexpr char16_t kDe80a9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// The byte of a character, or -1 when the code page lacks it.
int ByteWindows1252(char32_t punto)
{
    // U+0080 to U+009F must go through the table: U+0081 is found there and gives 0x81, U+0080 is
    // not and gives -1.
    if (punto < 0x80 || (punto >= 0xA0 && punto <= 0xFF))
        return int(punto);
    for (int i = 0; i < 32; ++i)
        if (kDe80a9F[i] == punto)
            return 0x80 + i;
    return -1;
}

// The length of the well-formed UTF-8 sequence of more than one byte at
// `p` (before `fin`), or 0 when none starts there.
int SecuenciaUtf8(const unsigned char* p, const unsigned char* fin)
{
    int extra;
    unsigned minimo;
    unsigned valor;
    if ((*p & 0xE0) == 0xC0) {
        extra = 1;
        minimo = 0x80;
        valor = *p & 0x1F;
    } else if ((*p & 0xF0) == 0xE0) {
        extra = 2;
        minimo = 0x800;
        valor = *p & 0x0F;
    } else if ((*p & 0xF8) == 0xF0) {
        extra = 3;
        minimo = 0x10000;
        valor = *p & 0x07;
    } else {
        return 0;
    }
    // The lead byte and all its followers must lie before `fin`, or the loop would read past the
    // end.
    if (fin - p <= extra)
        return 0;
    for (int i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        // Each follower adds six bits: E2 82 AC starts at 0x2, becomes 0x82, then 0x20AC.
        valor = (valor << 6) | (p[i] & 0x3F);
    }
    // Overlong forms end here: C0 80 yields 0, below the two-byte minimum of 0x80. So do
    // surrogates.
    if (valor < minimo || valor > 0x10FFFF || (valor >= 0xD800 && valor <= 0xDFFF))
        return 0;
    return extra + 1;
}

} // namespace

TBytesUtf8 AnalizarUtf8(QByteArrayView bytes)
{
    TBytesUtf8 resultado;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* fin = p + bytes.size();
    while (p < fin) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int largo = SecuenciaUtf8(p, fin);
        if (largo == 0) {
            resultado.valido = false;
            // Skips one byte only, so a good sequence right after a bad byte is still seen.
            ++p;
        } else {
            resultado.multibyte = true;
            p += largo;
        }
    }
    return resultado;
}

QString TextoWindows1252(QByteArrayView bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (const char c : bytes) {
        const auto byte = quint8(c);
        *destino++ = (byte >= 0x80 && byte <= 0x9F) ? QChar(kDe80a9F[byte - 0x80]) : QChar(byte);
    }
    return texto;
}

QString TextoUtf8(QByteArrayView bytes)
{
    QString texto = QString::fromUtf8(bytes);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        texto.prepend(QChar(0xFEFF));
    return texto;
}

QString TextoDesdeBytes(const QByteArray& bytes)
{
    QByteArrayView vista(bytes);
    if (vista.startsWith("\xEF\xBB\xBF"))
        vista = vista.sliced(3);
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(vista);
    if (!utf8.hasError())
        return texto;
    return TextoWindows1252(vista);
}

QByteArray BytesWindows1252(const QString& texto, qsizetype* perdidas)
{
    QByteArray bytes;
    // Code points, not UTF-16 units: a surrogate pair gives one "?" and one loss, not two.
    const QList<uint> puntos = texto.toUcs4();
    bytes.reserve(puntos.size());
    qsizetype faltan = 0;
    for (const uint punto : puntos) {
        const int byte = ByteWindows1252(char32_t(punto));
        if (byte < 0)
            ++faltan;
        bytes += byte < 0 ? '?' : char(byte);
    }
    if (perdidas)
        *perdidas = faltan;
    return bytes;
}
