#include "TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QList>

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
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(vista);
    if (!utf8.hasError())
        return texto;
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid())
        return cp1252.decode(vista);
    return QString::fromLatin1(vista);
}

QByteArray BytesWindows1252(const QString& texto)
{
    QByteArray bytes;
    const QList<uint> puntos = texto.toUcs4();
    bytes.reserve(puntos.size());
    QStringEncoder cp1252("windows-1252", QStringEncoder::Flag::Stateless);
    for (const uint punto : puntos) {
        if (punto < 0x80 || (punto >= 0xA0 && punto <= 0xFF)) {
            bytes += char(punto);
            continue;
        }
        // The code page's own letters at 0x80-0x9F (the euro sign, quotes...).
        char byte = '?';
        if (cp1252.isValid()) {
            const QByteArray uno = cp1252.encode(QString::fromUcs4(reinterpret_cast<const char32_t*>(&punto), 1));
            if (!cp1252.hasError() && uno.size() == 1 && quint8(uno[0]) >= 0x80 && quint8(uno[0]) <= 0x9F)
                byte = uno[0];
            cp1252.resetState();
        }
        bytes += byte;
    }
    return bytes;
}
