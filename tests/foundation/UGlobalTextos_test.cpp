/*
 * Checks the helpers that format numbers as text, filter typed keys, edit string grids and list,
 * copy, back up or delete folders. The text and grid tests work on plain values, while the folder
 * tests build small real trees on disk through a shared fixture and read back what is left. The
 * decimal separator is state shared by the whole process: the expectations assume a comma, so a
 * test that changes it has to put the comma back.
 */
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"

#include "platform/DecimalSeparator.h"
#include "platform/SafeSave.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Blanks already in the input are dropped before grouping, so "250 000" and "250000" give the same
// text. At most two gaps are inserted, which is why ten digits come out as "1234 567 890" with
// four digits in front. Padding grows by two blanks for each missing digit plus one for each
// missing gap: eight digits get none, seven get 2, six get 5. Empty input gives 11 blanks, not an
// empty text.
TEST(NumberTexts, SepararMilesGroupsAndRightAligns)
{
    struct Caso {
        QString entrada;
        QString esperado;
    } casos[] = {
        {"", QString(11, ' ')},
        {"5", QString(16, ' ') + "5"},
        {"123", QString(12, ' ') + "123"},
        {"1234", QString(9, ' ') + "1 234"},
        {"250000", QString(5, ' ') + "250 000"},
        {"250 000", QString(5, ' ') + "250 000"},
        {"1234567", "  1 234 567"},
        {"12345678", "12 345 678"},
        {"1234567890", "1234 567 890"},
        // A minus sign stays beside the digits.
        {"-123", QString(10, ' ') + "-123"},
        {"-123456", "   -123 456"},
        {"-200000", "   -200 000"},
        {"-8200", QString(7, ' ') + "-8 200"},
        {"-1234567", "-1 234 567"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(SepararMiles(c.entrada), c.esperado) << c.entrada.toStdString();
    // Whole numbers of 1 to 8 digits come back 18 - n characters long, so
    // their texts sort as numbers.
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(SepararMiles(QString(n, '7')).size(), 18 - n) << n;
}

TEST(NumberTexts, BlanksSeparatorsAndPadding)
{
    EXPECT_EQ(BorrarEspacios(" 1 2 "), "12");
    // Only the separator goes and the decimals stay, so 12 345,67 turns into the digits 1234567, a
    // hundred times the value.
    EXPECT_EQ(BorrarEspaciosySeparador("12 345,67"), "1234567");
    // Only the first separator is converted; the second dot stays as it was.
    EXPECT_EQ(ComprobarDecimal("1.234.5"), "1,234.5");
    EXPECT_EQ(ComprobarDecimal("7,5"), "7,5");
    EXPECT_EQ(ComprobarDecimal("75"), "75");
    // Decimals are cut at a dot even while the comma is the separator in force, and the cut
    // truncates: 12345.67 gives 12345.
    EXPECT_EQ(BorrarEspaciosyDecimales("12 345.67"), "12345");
    EXPECT_EQ(BorrarEspaciosyDecimales("7,5"), "7");
    EXPECT_EQ(BorrarEspaciosyDecimales(""), "");
    EXPECT_EQ(RellenarEspacios("ab", 4), "  ab");
    // The width is a minimum: a text already longer than it is returned whole, not shortened.
    EXPECT_EQ(RellenarEspacios("abcde", 4), "abcde");
    EXPECT_EQ(RellenarCeros("7", 3), "007");

    FijarSeparadorDecimal(QLatin1Char('.'));
    EXPECT_EQ(ComprobarDecimal("7,5"), "7.5");
    EXPECT_EQ(BorrarEspaciosyDecimales("7,5"), "7");
    // Later tests in the same process, such as the decimal key filter, expect the comma again.
    FijarSeparadorDecimal(QLatin1Char(','));
}

// These texts have the form "n (m)". SumarContadorTexto adds to n and keeps m, and a text with no
// readable number counts as "0 (0)". IncrementarParentesis adds to m, drops whatever follows the
// closing bracket, appends a bracket when there is none, and takes an unreadable m as 0.
TEST(NumberTexts, CountersInsideTexts)
{
    EXPECT_EQ(SumarContadorTexto("0 (0)", 1), "1 (0)");
    EXPECT_EQ(SumarContadorTexto("5 (2)", 3), "8 (2)");
    EXPECT_EQ(SumarContadorTexto("", 1), "1 (0)");
    EXPECT_EQ(SumarContadorTexto("x", 2), "2 (0)");
    EXPECT_EQ(IncrementarParentesis("1 (0)", 1), "1 (1)");
    EXPECT_EQ(IncrementarParentesis("8 (2) tail", 1), "8 (3)");
    EXPECT_EQ(IncrementarParentesis("Goals", 2), "Goals (2)");
    EXPECT_EQ(IncrementarParentesis("3 (x)", 1), "3 (1)");
}

TEST(NumberTexts, KeyFilters)
{
    // A null character is the filters' answer for a rejected key; an accepted key comes back
    // unchanged.
    const QChar nada;
    EXPECT_EQ(FiltrarTeclaNumero("6", '5', 100), QChar('5'));
    // The limit applies to the number the key would produce: 65 followed by 5 makes 655, above
    // 100.
    EXPECT_EQ(FiltrarTeclaNumero("65", '5', 100), nada);
    EXPECT_EQ(FiltrarTeclaNumero("6", '.', 100), QChar('.'));
    // Backspace passes, since it must keep working whatever the field holds; carriage return is
    // swallowed.
    EXPECT_EQ(FiltrarTeclaNumero("6", QChar(8), 100), QChar(8));
    EXPECT_EQ(FiltrarTeclaNumero("", 'a', 100), nada);
    EXPECT_EQ(FiltrarTeclaNumero("", '-', 100), nada);
    EXPECT_EQ(FiltrarTeclaNumero("", '\r', 100), nada);
    // Twelve nines do not fit in a 32-bit integer, so an overflowing number has to be rejected
    // too, not wrapped to a small value.
    EXPECT_EQ(FiltrarTeclaNumero("99999999999", '9', 100), nada);

    EXPECT_EQ(FiltrarTeclaDecimal("12", ',', 100), QChar(','));
    EXPECT_EQ(FiltrarTeclaDecimal("12,", '5', 100), QChar('5'));
    EXPECT_EQ(FiltrarTeclaDecimal("12,5", ',', 100), nada);
    EXPECT_EQ(FiltrarTeclaDecimal("99", '9', 100), nada);
    // An e could start an exponent in a floating-point text, so it is refused like other letters.
    EXPECT_EQ(FiltrarTeclaDecimal("1", 'e', 100), nada);
}

TEST(GridRows, DeleteAndFind)
{
    TIxoStringGrid g(2, 3, 0, 0);
    for (int r = 0; r < 3; ++r)
        g.SetCells(0, r, QString::number(r));
    // Rows below the deleted one move up, so the "2" from row 2 lands in row 1.
    BorrarFilaGrid(g, 1);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Cells(0, 0), "0");
    EXPECT_EQ(g.Cells(0, 1), "2");
    BorrarFilaGrid(g, 1); // the last row: only the count drops
    EXPECT_EQ(g.RowCount(), 1);
    BorrarFilaGrid(g, 0); // a grid keeps one row
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.Cells(0, 0), "0");

    TIxoStringGrid h(2, 3, 0, 1);
    h.SetCells(1, 0, "head");
    h.SetCells(1, 2, "x");
    // The search covers row 0 as well. It is case-sensitive, and a miss or a column out of range
    // returns 1, so callers cannot tell a miss from a match in row 1 by the result alone.
    EXPECT_EQ(BuscarFilaGrid(h, 1, "head"), 0);
    EXPECT_EQ(BuscarFilaGrid(h, 1, "x"), 2);
    EXPECT_EQ(BuscarFilaGrid(h, 1, "X"), 1);
    EXPECT_EQ(BuscarFilaGrid(h, 9, "x"), 1);
}

// GoogleTest builds a new fixture object for each test, so every test gets its own programa_ and
// sees no files left by another.
class Folders : public ::testing::Test {
protected:
    CarpetaProgramaTemporal programa_;
};

TEST_F(Folders, ListarCarpetaListsFilesOnlyAndEndsWithAnEmptyRow)
{
    programa_.Escribir("data/Xml/LineUp/a.xml", "x");
    programa_.Escribir("data/Xml/LineUp/b.xml", "x");
    programa_.Escribir("data/Xml/LineUp/c.txt", "x");
    // A folder whose name matches the pattern, to show that the listing leaves folders out.
    QDir().mkpath(programa_.Archivo("data/Xml/LineUp/sub.xml"));
    TIxoStringGrid g(2, 5, 0, 1);
    g.SetCells(0, 0, "header");
    g.SetCells(1, 3, "stale");
    ListarCarpeta(programa_.Archivo("data/Xml/LineUp/"), "*.xml", g, 1, 1);
    // The header row, two names and one empty closing row make 4, down from 5. The closing row
    // must be cleared, because row 3 held "stale" before.
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Cells(1, 1), "a.xml");
    EXPECT_EQ(g.Cells(1, 2), "b.xml");
    EXPECT_EQ(g.Cells(1, 3), "");
    EXPECT_EQ(g.Cells(0, 0), "header");

    ListarCarpeta(programa_.Archivo("missing/"), "*.xml", g, 1, 1);
    EXPECT_EQ(g.RowCount(), 4) << "a missing folder changes nothing";
}

TEST_F(Folders, BorrarCarpetaRefusesDangerousPaths)
{
    programa_.Escribir("data/old/x.dat", "x");
    EXPECT_FALSE(BorrarCarpeta(""));
    EXPECT_FALSE(BorrarCarpeta(CarpetaPrograma));
    // Resolves to the program folder itself, so the refusal has to compare resolved paths and not
    // the text given.
    EXPECT_FALSE(BorrarCarpeta(CarpetaPrograma + "data/.."));
    EXPECT_FALSE(BorrarCarpeta(QDir::tempPath()));
    EXPECT_TRUE(QFile::exists(programa_.Archivo("data/old/x.dat")));
    EXPECT_TRUE(BorrarCarpeta(programa_.Archivo("data/old")));
    EXPECT_FALSE(QFile::exists(programa_.Archivo("data/old")));
    EXPECT_TRUE(QFile::exists(programa_.Archivo("data")));
}

TEST_F(Folders, TheBackupIsWholeOrAbsentAndAnEarlierOneSurvives)
{
    // data/Xml lives elsewhere, reached through a link; an earlier backup of
    // the same version sits in the backups' folder.
    QTemporaryDir fuera;
    QTemporaryDir copias;
    // ASSERT_TRUE returns from the enclosing function, which must return void; a failure here
    // therefore leaves only the lambda and not the test. The QFile closes at the end of the call,
    // so the data is on disk before the backup reads it.
    const auto escribir = [](const QString& ruta, const QByteArray& datos) {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    };
    escribir(fuera.filePath("Xml/teamDetails.xml"), "team");
    escribir(fuera.filePath("Xml/900101/Matches/Details/1.xml"), "match");
    programa_.Escribir("Dornavel.ini", "ini");
    programa_.Escribir("data/Players.dat", "players");
    // The data folder must already exist for the link to be created inside it, so this comes after
    // Players.dat is written.
    ASSERT_TRUE(QFile::link(fuera.filePath("Xml"), programa_.Archivo("data/Xml")));
    ASSERT_TRUE(QFile::link(programa_.Archivo("data"), programa_.Archivo("data/again"))) << "a loop";
    ASSERT_TRUE(QFile::link(programa_.Archivo("nowhere"), programa_.Archivo("data/dangling")));
    const QString destino = copias.filePath("4.01");
    // Its content differs from the program's "ini", so reading this one file tells which backup is
    // in place.
    escribir(destino + "/Dornavel.ini", "the earlier backup");

    // A link to nothing is named; the earlier backup stays untouched and
    // nothing else is left beside it.
    const TCopiaPrograma fallida = CopiarCarpetaPrograma(destino);
    EXPECT_FALSE(fallida.Completa);
    EXPECT_EQ(fallida.Fallos, QStringList{QStringLiteral("data/dangling")});
    EXPECT_EQ(LeerArchivo(destino + "/Dornavel.ini"), QByteArray("the earlier backup"));
    // Hidden entries are listed too, so a leftover working folder with a hidden name would also
    // show up.
    EXPECT_EQ(QDir(copias.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("4.01")});

    // Cancelled half-way: the same.
    QFile::remove(programa_.Archivo("data/dangling"));
    int avisos = 0;
    // Returning false from the progress callback cancels the copy; with a total of 4, that happens
    // once 2 are done.
    const TCopiaPrograma cancelada = CopiarCarpetaPrograma(destino, [&](int hechas, int total) {
        ++avisos;
        return hechas < total / 2;
    });
    EXPECT_TRUE(cancelada.Cancelada);
    EXPECT_FALSE(cancelada.Completa);
    EXPECT_EQ(LeerArchivo(destino + "/Dornavel.ini"), QByteArray("the earlier backup"));
    EXPECT_EQ(QDir(copias.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("4.01")});

    // Whole: the linked folder's files are copied as files, the loop once,
    // and the new backup takes the earlier one's place.
    int ultimo = -1;
    int cuantas = -1;
    // Each report overwrites both values, so afterwards they hold the last one, where the done
    // count has to equal the total.
    const TCopiaPrograma completa = CopiarCarpetaPrograma(destino, [&](int hechas, int total) {
        ultimo = hechas;
        cuantas = total;
        return true;
    });
    EXPECT_TRUE(completa.Completa);
    EXPECT_TRUE(completa.Fallos.isEmpty()) << completa.Fallos.join(", ").toStdString();
    EXPECT_EQ(ultimo, cuantas);
    EXPECT_EQ(LeerArchivo(destino + "/Dornavel.ini"), QByteArray("ini"));
    EXPECT_EQ(LeerArchivo(destino + "/data/Xml/teamDetails.xml"), QByteArray("team"));
    EXPECT_EQ(LeerArchivo(destino + "/data/Xml/900101/Matches/Details/1.xml"), QByteArray("match"));
    // The backup holds a real folder here, so it does not depend on the linked one staying where
    // it is.
    EXPECT_FALSE(QFileInfo(destino + "/data/Xml").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(destino + "/data/again")) << "a link back up is not followed twice";
    EXPECT_EQ(QDir(copias.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("4.01")});

    // Never into the program folder.
    EXPECT_FALSE(CopiarCarpetaPrograma(programa_.Archivo("backup")).Completa);
    EXPECT_FALSE(QFileInfo::exists(programa_.Archivo("backup")));
}

TEST_F(Folders, VaciarAndCopiarCarpeta)
{
    programa_.Escribir("a/x.dat", "1");
    programa_.Escribir("a/y.dat", "2");
    EXPECT_TRUE(VaciarCarpeta(programa_.Archivo("a")));
    EXPECT_FALSE(QFile::exists(programa_.Archivo("a")));

    programa_.Escribir("b/x.dat", "1");
    programa_.Escribir("b/sub/z.dat", "3");
    // False does not mean untouched: the folder's own files are deleted, and only then does the
    // subfolder keep the folder from being removed.
    EXPECT_FALSE(VaciarCarpeta(programa_.Archivo("b"))) << "a subfolder keeps the folder";
    EXPECT_FALSE(QFile::exists(programa_.Archivo("b/x.dat")));

    programa_.Escribir("c/x.dat", "1");
    programa_.Escribir("c/sub/z.dat", "3");
    programa_.Escribir("deep/er/x.dat", "old");
    // Copies subfolders too, merges into a folder that already exists and overwrites files of the
    // same name, so x.dat changes from "old" to "1". Missing parent folders are created, and a
    // missing source gives false.
    EXPECT_TRUE(CopiarCarpeta(programa_.Archivo("c/"), programa_.Archivo("deep/er")));
    EXPECT_TRUE(QFile::exists(programa_.Archivo("deep/er/sub/z.dat")));
    QFile f(programa_.Archivo("deep/er/x.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1"));
    EXPECT_TRUE(CopiarCarpeta(programa_.Archivo("c/"), programa_.Archivo("new/parents/here")));
    EXPECT_FALSE(CopiarCarpeta(programa_.Archivo("nothing/"), programa_.Archivo("x")));

    // Nothing outside the program folder, nor the folder itself.
    QTemporaryDir fuera;
    {
        QFile k(fuera.filePath("k.dat"));
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    }
    struct Caso {
        QString origen, destino;
    };
    // The less obvious rows are a target inside its own source, where the copy would feed on
    // itself, and "../escape", which starts with the program folder's path but resolves outside
    // it.
    const Caso copias[] = {{QString(), programa_.Archivo("y")},
                           {programa_.Archivo("c"), QString()},
                           {fuera.path(), programa_.Archivo("y")},
                           {programa_.Archivo("c"), fuera.filePath("copia")},
                           {programa_.Archivo("c"), programa_.Archivo("c/sub/again")},
                           {programa_.Archivo("c"), programa_.Archivo("../escape")},
                           {CarpetaPrograma, programa_.Archivo("y")}};
    for (const Caso& c : copias)
        EXPECT_FALSE(CopiarCarpeta(c.origen, c.destino)) << qPrintable(c.origen) << " -> " << qPrintable(c.destino);
    EXPECT_FALSE(QFile::exists(fuera.filePath("copia")));
    EXPECT_FALSE(QFile::exists(programa_.Archivo("y")));
    // As with deleting, "c/.." stands for the program folder and must be refused after resolving.
    for (const QString& carpeta : {QString(), fuera.path(), CarpetaPrograma, programa_.Archivo("c/..")})
        EXPECT_FALSE(VaciarCarpeta(carpeta)) << qPrintable(carpeta);
    EXPECT_TRUE(QFile::exists(fuera.filePath("k.dat")));
    EXPECT_TRUE(QFile::exists(programa_.Archivo("c/x.dat")));
}

} // namespace
