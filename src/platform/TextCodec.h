#pragma once
// Text files of the program are UTF-8. Files written by older Windows builds
// may be in the Windows code page; readers decode those instead of failing.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// UTF-8 bytes as text, exactly: a leading U+FEFF is a character of the text
// and is kept (QString::fromUtf8 drops it as a byte-order mark), so a cell
// or a value that starts with it reads back as it was written.
QString TextoUtf8(QByteArrayView bytes);

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is
// dropped), otherwise Windows-1252.
QString TextoDesdeBytes(const QByteArray& bytes);

// The text in the Windows Western code page (1252), one byte per character,
// as older spreadsheet programs read their files; a character the code page
// lacks becomes "?".
QByteArray BytesWindows1252(const QString& texto);
