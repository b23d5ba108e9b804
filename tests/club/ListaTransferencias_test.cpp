// The watch list's plain logic: the pasted page as the decoder gets it, the
// alarm's minute and rows, the colour helps and the nationality match.

#include "club/ListaTransferencias.h"

#include "foundation/IxoStringGrid.h"

#include <gtest/gtest.h>

namespace {

// Builds a pasted text for the tests below. The texts are read as UTF-8 because "»" lies outside
// ASCII, and no separator follows the last line, so a case that needs a final break has to write
// it itself.
QString Lineas(std::initializer_list<const char*> lineas, const char* separador)
{
    QStringList lista;
    for (const char* linea : lineas)
        lista << QString::fromUtf8(linea);
    return lista.join(QLatin1String(separador));
}

} // namespace

TEST(PaginaPegada, LinesAreJoinedWithCrLfWhateverTheyEndedIn)
{
    const QString esperado = QStringLiteral("a\r\nb\r\nc");
    for (const char* separador : {"\n", "\r\n", "\r"})
        EXPECT_EQ(PrepararPaginaPegada(Lineas({"a", "b", "c"}, separador)), esperado) << separador;
    // A final line break adds no line.
    EXPECT_EQ(PrepararPaginaPegada(QStringLiteral("a\nb\nc\n")), esperado);
}

// Two steps show in the results: a header whose first line holds "»" is cut, then the remaining
// blank lines are dropped. The cut runs once, so in the first case "Hattrick » Transfers/"
// survives although it holds "»" too.
TEST(PaginaPegada, HeaderBeforeTheFirstBlankLineAndBlankLinesGo)
{
    struct Caso {
        std::initializer_list<const char*> pegado;
        const char* esperado;
    };
    const Caso casos[] = {
        // The browser's header line with "»" goes up to the first blank line.
        {{"Site » menu", "News", "", "Hattrick » Transfers/", "Juan (1)", "  ", "TSI: 5"},
         "Hattrick » Transfers/\r\nJuan (1)\r\nTSI: 5"},
        // Without "»" in the first line only the blank lines go.
        {{"Juan (1)", "", "TSI: 5", ""}, "Juan (1)\r\nTSI: 5"},
        // No blank line, five lines: the removal stops after two of them.
        {{"a »", "b", "c", "d", "e"}, "c\r\nd\r\ne"},
        // Four lines: it stops before the counter passes the lines left.
        {{"a »", "b", "c", "d"}, "c\r\nd"},
        // The last line is never removed, blank or not.
        {{"»"}, "»"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PrepararPaginaPegada(Lineas(c.pegado, "\n")), QString::fromUtf8(c.esperado))
            << c.esperado;
    EXPECT_TRUE(PrepararPaginaPegada(QString()).isEmpty());
    // Blank means whitespace as well as empty. A paste of nothing else gives an empty text, with
    // no stray CR LF left over.
    EXPECT_TRUE(PrepararPaginaPegada(QStringLiteral(" \n\t\n")).isEmpty());
}

// One period is 60.48 seconds and the sum is cut to the minute, not rounded. From 18:24:57 five
// periods reach 18:29:59.4, still 18:29; a second later they reach 18:30:00.4. Two periods from
// 23:58:00 pass midnight, so the date has to move on as well.
TEST(Alarma, TheMinuteFivePeriodsAheadIsTheOneLookedFor)
{
    const QDate dia(2026, 12, 14);
    struct Caso {
        QTime ahora;
        int pasos;
        const char* momento;
    };
    // Five periods are 302.4 seconds.
    const Caso casos[] = {
        {QTime(18, 24, 58), 5, "2026-12-14 18:30"}, {QTime(18, 25, 57), 5, "2026-12-14 18:30"},
        {QTime(18, 24, 57), 5, "2026-12-14 18:29"}, {QTime(18, 25, 58), 5, "2026-12-14 18:31"},
        {QTime(23, 58, 0), 2, "2026-12-15 00:00"},  {QTime(9, 5, 0), 15, "2026-12-14 09:20"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MomentoAlarma(QDateTime(dia, c.ahora), c.pasos), QLatin1String(c.momento))
            << c.ahora.toString().toStdString();
}

TEST(Alarma, EveryRowOfTheMinuteButTheSpareLastOne)
{
    // Row 0 is the header and rows 1 to 4 hold dates. Row 4 carries the wanted minute too, yet is
    // left out of the result because it is the last row.
    TIxoStringGrid lista(ColTransfer::Numero, 5, 0, 1);
    const char* const fechas[] = {"2026-12-14 18:30", "2026-12-14 18:31", "2026-12-14 18:30", "2026-12-14 18:30"};
    for (int fila = 1; fila <= 4; ++fila)
        lista.SetCells(ColTransfer::FechaLimite, fila, QLatin1String(fechas[fila - 1]));
    EXPECT_EQ(FilasAlarma(lista, QStringLiteral("2026-12-14 18:30")), (std::vector<int>{1, 3}));
    // The same minute written day first finds nothing: the text must have the form the cells use.
    EXPECT_TRUE(FilasAlarma(lista, QStringLiteral("14/12/2026 18:30")).empty());
}

TEST(AyudasColor, ColumnsAndRanges)
{
    // The columns are not at a fixed distance from the items: 2 gives 10 but 3 gives 13. Item 0,
    // no selection (-1) and an item past the end all give -1, meaning no column.
    const std::pair<int, int> columnas[] = {{-1, -1}, {0, -1}, {1, 9}, {2, 10}, {3, 13}, {4, 14}, {10, 20}, {11, -1}};
    for (const auto& [item, columna] : columnas)
        EXPECT_EQ(ColumnaAyudaColor(item), columna) << item;

    struct Caso {
        const char* celda;
        int desde;
        int hasta;
        bool dentro;
    };
    // Both ends belong to the range, and a reversed range such as 7 to 5 holds nothing. Empty or
    // non-numeric text is outside even when the range includes 0, so it is not taken as a zero.
    // "256" is refused although 0 to 300 would cover it.
    const Caso casos[] = {{"5", 5, 7, true},  {"7", 5, 7, true},   {"8", 5, 7, false}, {"6", 7, 5, false},
                          {"", 0, 20, false}, {"x", 0, 20, false}, {"256", 0, 300, false}, {"0", 0, 0, true}};
    for (const Caso& c : casos)
        EXPECT_EQ(EnRangoAyuda(QLatin1String(c.celda), c.desde, c.hasta), c.dentro) << c.celda;
}

TEST(Nacionalidad, WholeTextThenItsFirstWords)
{
    const QStringList items{QStringLiteral("Argentina"), QStringLiteral("Hong Kong"), QStringLiteral("Spain"),
                            QStringLiteral("United States")};
    // When the whole text is no item, its leading words are tried: "Spain 21 years" matches by one
    // word, "United States of America" by two. No match gives 0, the same index as "Argentina", so
    // a caller cannot tell the two apart.
    const std::pair<const char*, int> casos[] = {
        {"Spain", 2},       {"Spain ", 2},     {"Hong Kong", 1}, {"United States of America", 3},
        {"Spain 21 years", 2}, {"Narnia", 0},  {"", 0},          {"Argentina", 0}};
    for (const auto& [texto, indice] : casos)
        EXPECT_EQ(IndiceNacionalidad(items, QLatin1String(texto)), indice) << texto;
}

TEST(ListaTransferencias, RowsWithoutNameOrIdAreEmptied)
{
    TIxoStringGrid lista(ColTransfer::Numero, 5, 0, 1);
    lista.SetCells(ColTransfer::Nombre, 0, QStringLiteral("Name"));
    // Row 1 is complete, row 2 lacks the name and row 3 the id; either gap is enough to empty a
    // row.
    const std::pair<const char*, const char*> filas[] = {{"Ana", "11"}, {"", "12"}, {"Bo", ""}};
    for (int fila = 1; fila <= 3; ++fila) {
        lista.SetCells(ColTransfer::Nombre, fila, QLatin1String(filas[fila - 1].first));
        lista.SetCells(ColTransfer::PlayerID, fila, QLatin1String(filas[fila - 1].second));
        // Every row gets a note, so the check over all columns shows that the whole row is emptied
        // and not just its name and id.
        lista.SetCells(ColTransfer::Notas, fila, QStringLiteral("note"));
    }
    VaciarFilasIncompletas(lista);
    EXPECT_EQ(lista.Cells(ColTransfer::Nombre, 0), QLatin1String("Name"));
    EXPECT_EQ(lista.Cells(ColTransfer::Notas, 1), QLatin1String("note"));
    for (int fila = 2; fila <= 3; ++fila)
        for (int col = 0; col < ColTransfer::Numero; ++col)
            EXPECT_TRUE(lista.Cells(col, fila).isEmpty()) << fila << "," << col;
}

TEST(ListaTransferencias, PicturesOfCardsAndInjuries)
{
    // The picture is the number less one for 1 to 3, with spaces around it ignored; anything else
    // gives -1, no picture.
    const std::pair<const char*, int> tarjetas[] = {{"1", 0}, {"2", 1}, {" 3", 2}, {"0", -1}, {"4", -1}, {"", -1}};
    for (const auto& [texto, imagen] : tarjetas)
        EXPECT_EQ(ImagenTarjetas(QLatin1String(texto)), imagen) << texto;
    // Zero weeks has a picture of its own, distinct from -1, which gives none, as does text that
    // is no number.
    const std::pair<const char*, int> lesiones[] = {{"0", 0}, {"3", 1}, {"-1", -1}, {"", -1}, {"x", -1}};
    for (const auto& [texto, imagen] : lesiones)
        EXPECT_EQ(ImagenLesion(QLatin1String(texto)), imagen) << texto;
}
