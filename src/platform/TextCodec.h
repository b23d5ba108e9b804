#pragma once
// Text files of the program are UTF-8. Files written by older Windows builds
// may be in the Windows code page; readers decode those instead of failing.

#include <QByteArray>
#include <QString>

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is
// dropped), otherwise Windows-1252.
QString TextoDesdeBytes(const QByteArray& bytes);

// The text in the Windows Western code page (1252), one byte per character,
// as older spreadsheet programs read their files; a character the code page
// lacks becomes "?".
QByteArray BytesWindows1252(const QString& texto);
