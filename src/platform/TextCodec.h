#pragma once
// Text files of the program are UTF-8. Files written by older Windows builds
// may be in the Windows Western code page (1252), and the spreadsheet format
// writes its labels in it. The code page is the program's own table, so it
// serves the same on every Qt build (with or without named codecs).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// UTF-8 bytes as text, exactly: a leading U+FEFF is a character of the text
// and is kept (QString::fromUtf8 drops it as a byte-order mark), so a cell
// or a value that starts with it reads back as it was written.
QString TextoUtf8(QByteArrayView bytes);

// How bytes stand to UTF-8: whether they are UTF-8 throughout (`valido`),
// and whether they hold a character written in more than one byte, a
// well-formed sequence, also among bytes that are no UTF-8 (`multibyte`).
struct TBytesUtf8 {
    bool valido = true;
    bool multibyte = false;
};
TBytesUtf8 AnalizarUtf8(QByteArrayView bytes);

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is
// dropped), otherwise Windows-1252.
QString TextoDesdeBytes(const QByteArray& bytes);

// Bytes in the Western code page, one character a byte. The five bytes the
// code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the
// control characters of the same number, as Windows reads them.
QString TextoWindows1252(QByteArrayView bytes);

// The text in the Western code page, one byte per character, as older
// spreadsheet programs read their files; a character the code page lacks
// becomes "?" and, when `perdidas` is given, is counted there.
QByteArray BytesWindows1252(const QString& texto, qsizetype* perdidas = nullptr);
