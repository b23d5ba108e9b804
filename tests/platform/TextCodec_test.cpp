// The Western code page (Windows-1252) of the program's own: the letters of
// the bytes 0x80 to 0x9F both ways, every byte back to itself, and letters
// the code page lacks written as "?" and counted.

#include "platform/TextCodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, TheCodePagesOwnLettersBothWays)
{
    // Worked from the code page's chart.
    const std::pair<char16_t, char> letras[] = {
        {u'\u20AC', '\x80'}, {u'\u201A', '\x82'}, {u'\u0192', '\x83'}, {u'\u201E', '\x84'}, {u'\u2026', '\x85'},
        {u'\u2020', '\x86'}, {u'\u2021', '\x87'}, {u'\u02C6', '\x88'}, {u'\u2030', '\x89'}, {u'\u0160', '\x8A'},
        {u'\u2039', '\x8B'}, {u'\u0152', '\x8C'}, {u'\u017D', '\x8E'}, {u'\u2018', '\x91'}, {u'\u2019', '\x92'},
        {u'\u201C', '\x93'}, {u'\u201D', '\x94'}, {u'\u2022', '\x95'}, {u'\u2013', '\x96'}, {u'\u2014', '\x97'},
        {u'\u02DC', '\x98'}, {u'\u2122', '\x99'}, {u'\u0161', '\x9A'}, {u'\u203A', '\x9B'}, {u'\u0153', '\x9C'},
        {u'\u017E', '\x9E'}, {u'\u0178', '\x9F'}};
    for (const auto& [letra, byte] : letras) {
        qsizetype perdidas = -1;
        EXPECT_EQ(BytesWindows1252(QString(QChar(letra)), &perdidas), QByteArray(1, byte)) << int(letra);
        EXPECT_EQ(perdidas, 0);
        EXPECT_EQ(TextoWindows1252(QByteArray(1, byte)), QString(QChar(letra))) << int(quint8(byte));
    }
    EXPECT_EQ(BytesWindows1252(QString::fromUtf8("\xE2\x82\xAC \xC5\x92uvre \xC5\xA0koda")),
              QByteArray("\x80 \x8Cuvre \x8Akoda"));
}

TEST(TextCodec, EveryByteComesBackAndMissingLettersAreCounted)
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos += char(b);
    qsizetype perdidas = -1;
    EXPECT_EQ(BytesWindows1252(TextoWindows1252(todos), &perdidas), todos);
    EXPECT_EQ(perdidas, 0);

    // L stroke, z acute, a Cyrillic letter and one beyond the basic plane.
    EXPECT_EQ(BytesWindows1252(QString::fromUtf8("\xC5\x81\xC3\xB3\x64\xC5\xBA \xD0\x96 \xF0\x9F\x98\x80"), &perdidas),
              QByteArray("?\xF3\x64? ? ?"));
    EXPECT_EQ(perdidas, 4);

    // A file that is no UTF-8 is read in the code page.
    EXPECT_EQ(TextoDesdeBytes(QByteArray("\x80 caf\xE9")), QString::fromUtf8("\xE2\x82\xAC caf\xC3\xA9"));
    EXPECT_EQ(TextoDesdeBytes(QByteArray("\xEF\xBB\xBF\xC3\xA9")), QString::fromUtf8("\xC3\xA9"));
}
