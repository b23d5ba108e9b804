#include "foundation/IxoStringGrid.h"

#include "foundation/UGlobal.h"

#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GridFile : public ::testing::Test {
protected:
    QString Ruta(const QString& nombre = QStringLiteral("t.dat")) const { return dir_.filePath(nombre); }

    // Writes a table file of the given cell lines after the four header lines.
    QString Escribir(const QStringList& celdas, int cabeceras = 4) const
    {
        const QStringList cabecera{"TIxoStringGrid", "1", "0", "0"};
        QByteArray datos;
        for (int i = 0; i < cabeceras; ++i)
            datos += cabecera[i].toUtf8() + "\r\n";
        for (const QString& c : celdas)
            datos += c.toUtf8() + "\r\n";
        QFile f(Ruta());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
        return Ruta();
    }

    static TIxoStringGrid Plano(int cols, int rows)
    {
        TIxoStringGrid g(cols, rows, 0, 0);
        g.Encryption = false;
        return g;
    }

    QTemporaryDir dir_;
};

QStringList Columna(const TIxoStringGrid& g, int col)
{
    QStringList valores;
    for (int r = 0; r < g.RowCount(); ++r)
        valores << g.Cells(col, r);
    return valores;
}

TEST_F(GridFile, ShortHeaderIsAnInvalidFileAndChangesNothing)
{
    Escribir({}, 3);
    TIxoStringGrid g = Plano(2, 2);
    g.SetCells(0, 0, "kept");
    g.Filename = Ruta();
    try {
        g.LoadFromFile();
        FAIL() << "no exception";
    } catch (const EInvalidFile& e) {
        EXPECT_EQ(e.Message(), "Invalid file. Program cannot read data");
    }
    EXPECT_EQ(g.Cells(0, 0), "kept");
}

TEST_F(GridFile, HeaderOnlyLoadsNothing)
{
    Escribir({});
    TIxoStringGrid g = Plano(2, 2);
    g.SetCells(1, 1, "old");
    g.Filename = Ruta();
    EXPECT_NO_THROW(g.LoadFromFile());
    EXPECT_EQ(g.Cells(1, 1), "old");
}

TEST_F(GridFile, UnsizedLoadOfShorterFileKeepsTheRestOfTheGrid)
{
    Escribir({"a", "b", "c", "d"});
    TIxoStringGrid g = Plano(2, 3);
    g.SetCells(0, 2, "x");
    g.SetCells(1, 2, "y");
    g.Filename = Ruta();
    g.LoadFromFile();
    EXPECT_EQ(Columna(g, 0), (QStringList{"a", "c", "x"}));
    EXPECT_EQ(Columna(g, 1), (QStringList{"b", "d", "y"}));
}

TEST_F(GridFile, UnsizedLoadOfLongerFileFillsTheGridThenRaises)
{
    Escribir({"a", "b", "c", "d", "e"});
    TIxoStringGrid g = Plano(2, 2);
    g.Filename = Ruta();
    try {
        g.LoadFromFile();
        FAIL() << "no exception";
    } catch (const ETooSmallGrid& e) {
        EXPECT_EQ(e.Message(), "Grid too small. Could not load all data");
    }
    EXPECT_EQ(Columna(g, 0), (QStringList{"a", "c"}));
    EXPECT_EQ(Columna(g, 1), (QStringList{"b", "d"}));
}

TEST_F(GridFile, SizedLoadTakesTheCompleteRowsOfTheFile)
{
    Escribir({"a", "b", "c", "d", "e"}); // two complete rows and a partial one
    TIxoStringGrid g = Plano(2, 9);
    // The partial row does not fit: the complete rows are filled, then the
    // loader reports the rest.
    EXPECT_THROW(g.CargarDimensionado(Ruta()), ETooSmallGrid);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Filename, Ruta());
    EXPECT_EQ(Columna(g, 1), (QStringList{"b", "d"}));
}

TEST_F(GridFile, LoadAcceptsLfLineEndsAndALastLineWithoutEnd)
{
    QFile f(Ruta());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("TIxoStringGrid\n1\n0\n0\nuno\ndós");
    f.close();
    TIxoStringGrid g = Plano(2, 1);
    g.Filename = Ruta();
    g.LoadFromFile();
    EXPECT_EQ(g.Cells(0, 0), "uno");
    EXPECT_EQ(g.Cells(1, 0), QString::fromUtf8("dós"));
}

TEST_F(GridFile, MissingFileRaisesAFileError)
{
    TIxoStringGrid g = Plano(1, 1);
    g.Filename = Ruta("missing.dat");
    EXPECT_THROW(g.LoadFromFile(), EInOutError);
}

TEST_F(GridFile, SaveWritesHeaderCellsAndCrLf)
{
    TIxoStringGrid g = Plano(1, 1);
    g.Filename = Ruta();
    g.SaveToFile();
    EXPECT_EQ(LeerArchivo(Ruta()), QByteArray("TIxoStringGrid\r\n1\r\n0\r\n0\r\n\r\n"));

    TIxoStringGrid h = Plano(2, 2);
    h.SetCells(0, 0, "a\r\nb");
    h.SetCells(1, 0, QString::fromUtf8("ñ"));
    h.SetCells(1, 1, "z");
    h.Filename = Ruta();
    h.SaveToFile();
    EXPECT_EQ(LeerArchivo(Ruta()),
              QByteArray("TIxoStringGrid\r\n1\r\n0\r\n0\r\na  b\r\n\xC3\xB1\r\n\r\nz\r\n"));

    // Saved and loaded again, sized, the table comes back the same.
    TIxoStringGrid r = Plano(2, 1);
    r.CargarDimensionado(Ruta());
    EXPECT_EQ(r.RowCount(), 2);
    EXPECT_EQ(r.Cells(0, 0), "a  b");
    EXPECT_EQ(r.Cells(1, 0), QString::fromUtf8("ñ"));
    EXPECT_EQ(r.Cells(1, 1), "z");
}

// A grid whose load failed never replaces its file; a complete load, a
// grid never loaded and a file that is not there save as before.
TEST_F(GridFile, ATableThatFailedToLoadIsNeverSavedOverItsFile)
{
    struct Caso {
        const char* nombre;
        QStringList celdas;
        int cabeceras;
    };
    const Caso danados[] = {
        {"short header", {}, 3},
        {"surplus lines", {"a", "b", "c"}, 4},
    };
    for (const Caso& c : danados) {
        SCOPED_TRACE(c.nombre);
        Escribir(c.celdas, c.cabeceras);
        const QByteArray antes = LeerArchivo(Ruta());
        TIxoStringGrid g = Plano(2, 1);
        EXPECT_ANY_THROW(g.CargarDimensionado(Ruta()));
        EXPECT_FALSE(g.Cargado());
        EXPECT_TRUE(g.CargaFallida());
        g.SetCells(0, 0, "new row only");
        EXPECT_THROW(g.SaveToFile(), ETableNotRead);
        EXPECT_EQ(LeerArchivo(Ruta()), antes);
        // Code that rebuilt the whole table says so, and may save.
        g.MarcarCargado();
        EXPECT_NO_THROW(g.SaveToFile());
    }

    // A complete load, then a failed one of the same grid.
    Escribir({"a", "b"});
    TIxoStringGrid g = Plano(2, 1);
    g.CargarDimensionado(Ruta());
    EXPECT_TRUE(g.Cargado());
    EXPECT_NO_THROW(g.SaveToFile());
    QFile::remove(Ruta(QStringLiteral("other.dat")));
    g.Filename = Ruta(QStringLiteral("other.dat"));
    EXPECT_ANY_THROW(g.LoadFromFile());
    EXPECT_TRUE(g.CargaFallida());
    EXPECT_NO_THROW(g.SaveToFile()) << "no file there: nothing to lose";
    g.Filename = Ruta();
    EXPECT_THROW(g.SaveToFile(), ETableNotRead);

    // A grid built in code was never loaded: it saves freely.
    TIxoStringGrid nueva = Plano(1, 1);
    nueva.Filename = Ruta();
    EXPECT_FALSE(nueva.CargaFallida());
    EXPECT_NO_THROW(nueva.SaveToFile());
}

TEST_F(GridFile, FailedSaveLeavesThePreviousFileIntact)
{
    TIxoStringGrid g = Plano(1, 1);
    g.SetCells(0, 0, "first");
    g.Filename = Ruta();
    g.SaveToFile();
    const QByteArray antes = LeerArchivo(Ruta());
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    g.SetCells(0, 0, "second");
    if (QFileInfo(dir_.path()).isWritable()) {
        QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    EXPECT_THROW(g.SaveToFile(), EInOutError);
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(LeerArchivo(Ruta()), antes);
}

TEST_F(GridFile, EncipheredSaveShapeAndRoundTrip)
{
    TIxoStringGrid g(2, 2, 0, 0);
    ASSERT_TRUE(g.Encryption); // the constructor's default
    g.SetCells(0, 0, "proxy.example.org");
    g.SetCells(1, 0, QString::fromUtf8("contraseña"));
    g.SetCells(0, 1, "A");
    g.Filename = Ruta();
    g.SaveToFile();

    const QList<QByteArray> lineas = LeerArchivo(Ruta()).split('\n');
    ASSERT_EQ(lineas.size(), 4 + 4 + 1);
    const QRegularExpression hex(QStringLiteral("^([0-9A-F]{2}){2,}$"));
    for (int i = 4; i < 8; ++i) {
        QByteArray linea = lineas[i];
        ASSERT_TRUE(linea.endsWith('\r'));
        linea.chop(1);
        if (i == 7)
            EXPECT_TRUE(linea.isEmpty()) << "an empty cell stays an empty line";
        else
            EXPECT_TRUE(hex.match(QString::fromLatin1(linea)).hasMatch()) << linea.constData();
    }
    EXPECT_EQ(lineas[6].size(), 4 + 1) << "one byte gives four digits";

    TIxoStringGrid r(2, 2, 0, 0);
    r.Filename = Ruta();
    r.LoadFromFile();
    EXPECT_EQ(r.Cells(0, 0), "proxy.example.org");
    EXPECT_EQ(r.Cells(1, 0), QString::fromUtf8("contraseña"));
    EXPECT_EQ(r.Cells(0, 1), "A");
    EXPECT_EQ(r.Cells(1, 1), "");
}

TEST_F(GridFile, EncipheredLineThatIsNotHexadecimalRaisesAConversionError)
{
    Escribir({"ZZ41"});
    TIxoStringGrid g(1, 1, 0, 0);
    g.Filename = Ruta();
    EXPECT_THROW(g.LoadFromFile(), EConvertError);
}

// --- sorting

TIxoStringGrid GridDeColumna(const QStringList& valores, int fixedRows = 0)
{
    TIxoStringGrid g(2, int(valores.size()) + fixedRows, 0, fixedRows);
    g.Encryption = false;
    for (int i = 0; i < valores.size(); ++i)
        g.SetCells(0, i + fixedRows, valores[i]);
    return g;
}

TEST(GridSort, AscendingAndDescendingMoveBlankRowsDown)
{
    struct Caso {
        bool ascending;
        QStringList esperado;
    } casos[] = {
        {true, {"a", "b", "", ""}},
        {false, {"b", "a", "", ""}},
    };
    for (const Caso& caso : casos) {
        TIxoStringGrid g = GridDeColumna({"b", "", "a", ""});
        int asc = 0, desc = 0;
        g.OnSortedAsc = [&](TIxoStringGrid&) { ++asc; };
        g.OnSortedDesc = [&](TIxoStringGrid&) { ++desc; };
        g.SortByColumn(0, caso.ascending);
        EXPECT_EQ(Columna(g, 0), caso.esperado);
        EXPECT_EQ(asc, caso.ascending ? 1 : 0);
        EXPECT_EQ(desc, caso.ascending ? 0 : 1);
    }
}

TEST(GridSort, RowWithBlankSortCellButOtherTextIsNotBlank)
{
    TIxoStringGrid g = GridDeColumna({"b", "", "a"});
    g.SetCells(1, 1, "other");
    g.SortByColumn(0, true);
    EXPECT_EQ(Columna(g, 0), (QStringList{"", "a", "b"}));
    EXPECT_EQ(g.Cells(1, 0), "other");
}

TEST(GridSort, BlanksStayWhenBlanksDownIsOff)
{
    TIxoStringGrid g = GridDeColumna({"b", " ", "a"});
    g.BlanksDown = false;
    g.SortByColumn(0, true);
    EXPECT_EQ(Columna(g, 0), (QStringList{" ", "a", "b"}));
}

TEST(GridSort, CaseSensitivity)
{
    TIxoStringGrid g = GridDeColumna({"b", "apple", "Apple", "_x"});
    g.SortByColumn(0, true);
    // Without case, 'A' folds to upper case, so '_' (95) sorts after the letters.
    EXPECT_EQ(Columna(g, 0).mid(2), (QStringList{"b", "_x"}));
    EXPECT_EQ(Columna(g, 0).mid(0, 2).join(',').toLower(), "apple,apple");

    g.CaseSensitive = true;
    g.SortByColumn(0, true);
    EXPECT_EQ(Columna(g, 0), (QStringList{"Apple", "_x", "apple", "b"}));
}

TEST(GridSort, NumbersSortByValueWhateverTheirBlanksAndTextsByCharacters)
{
    struct Caso {
        const char* nombre;
        QStringList celdas;
        QStringList ascendente;
    } casos[] = {
        // Amounts padded to different widths, as the download and the weekly
        // comparison write them, one with a change mark.
        {"amounts",
         {"     6 550", "  10 000 000", "5 230 +120", "  9 999 999", "-", ""},
         {"", "-", "5 230 +120", "     6 550", "  9 999 999", "  10 000 000"}},
        {"signed and decimal",
         {"  -5 000", "200", "-500", "3,5", "12 %", "+1"},
         {"  -5 000", "-500", "+1", "3,5", "12 %", "200"}},
        {"levels with marks", {"10", "9 +1", "8", "11 -1"}, {"8", "9 +1", "10", "11 -1"}},
        // One text in the column: the column sorts by characters.
        {"texts", {"9", "10", "b", " 9"}, {" 9", "10", "9", "b"}},
        {"season-weeks are texts", {"99-10", "100-01"}, {"100-01", "99-10"}},
    };
    for (const Caso& caso : casos) {
        TIxoStringGrid g = GridDeColumna(caso.celdas);
        g.BlanksDown = false;
        g.SortByColumn(0, true);
        QStringList esperado = caso.ascendente;
        EXPECT_EQ(Columna(g, 0), esperado) << caso.nombre;
        g.SortByColumn(0, false);
        std::reverse(esperado.begin(), esperado.end());
        EXPECT_EQ(Columna(g, 0), esperado) << caso.nombre;
    }
}

// A grid the user reads (OrdenIdioma) sorts names as the program's language
// orders them: accented letters beside their plain ones, capitals and small
// letters alike, and in Spanish "Ñ" a letter of its own after "N". Without
// it, or in a column of numbers, dates or season-weeks, the grid's own order
// stays.
TEST(GridSort, NamesSortInTheOrderOfTheProgramsLanguage)
{
    const QStringList nombres{"Tomás", "Álvaro Portero", "Nuria", "Ñete", "alba", "Óscar", "Zoe"};
    const struct {
        const char* idioma; // the language file in force
        bool ordenIdioma;
        QStringList ascendente;
    } casos[] = {
        {"English.lng", true, {"alba", "Álvaro Portero", "Ñete", "Nuria", "Óscar", "Tomás", "Zoe"}},
        {"Espanol.lng", true, {"alba", "Álvaro Portero", "Nuria", "Ñete", "Óscar", "Tomás", "Zoe"}},
        // By character code, capitals and small letters a-z alike.
        {"Espanol.lng", false, {"alba", "Nuria", "Tomás", "Zoe", "Álvaro Portero", "Ñete", "Óscar"}},
    };
    const QString antes = RutaIdioma;
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.idioma) + (caso.ordenIdioma ? "" : ", code order"));
        RutaIdioma = QStringLiteral("/dornavel/language/") + QLatin1String(caso.idioma);
        TIxoStringGrid g = GridDeColumna(nombres);
        g.OrdenIdioma = caso.ordenIdioma;
        g.SortByColumn(0, true);
        QStringList esperado = caso.ascendente;
        EXPECT_EQ(Columna(g, 0), esperado);
        g.SortByColumn(0, false);
        std::reverse(esperado.begin(), esperado.end());
        EXPECT_EQ(Columna(g, 0), esperado);
    }
    // Dates, season-weeks and amounts keep their orders.
    const struct {
        QStringList celdas;
        QStringList ascendente;
    } otras[] = {
        {{"2026-10-01 20:00", "2025-12-31", "2026-03-10"}, {"2025-12-31", "2026-03-10", "2026-10-01 20:00"}},
        {{"99-10", "100-01", "99-9"}, {"100-01", "99-10", "99-9"}},
        {{"  10 000", "9 999", "-"}, {"-", "9 999", "  10 000"}},
    };
    RutaIdioma = QStringLiteral("/dornavel/language/Espanol.lng");
    for (const auto& otra : otras) {
        TIxoStringGrid g = GridDeColumna(otra.celdas);
        g.OrdenIdioma = true;
        g.SortByColumn(0, true);
        EXPECT_EQ(Columna(g, 0), otra.ascendente);
    }
    RutaIdioma = antes;
}

TEST(GridSort, TheSpareRowStaysLastWhenAPlayerCellIsEmpty)
{
    // Players in rows 1 to 3, the spare row last; the second player has no
    // salary. Sorting by salary either way keeps the spare row last.
    for (const bool ascendente : {true, false}) {
        TIxoStringGrid g(2, 5, 0, 1);
        g.Encryption = false;
        const char* filas[][2] = {{"Ann", "  1 200"}, {"Ben", ""}, {"Cid", "    900"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                g.SetCells(c, r + 1, QString::fromLatin1(filas[r][c]));
        g.SortByColumn(1, ascendente);
        EXPECT_EQ(Columna(g, 0).mid(1), ascendente ? QStringList({"Ben", "Cid", "Ann", ""})
                                                   : QStringList({"Ann", "Cid", "Ben", ""}));
    }
}

TEST(GridSort, FixedRowsAndColumnsStayInPlace)
{
    TIxoStringGrid g(3, 4, 1, 1);
    g.Encryption = false;
    const char* datos[4][3] = {{"#", "name", "n"}, {"1", "c", "x"}, {"2", "a", "y"}, {"3", "b", "z"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            g.SetCells(c, r, datos[r][c]);
    g.SortByColumn(1, true);
    EXPECT_EQ(Columna(g, 0), (QStringList{"#", "1", "2", "3"}));
    EXPECT_EQ(Columna(g, 1), (QStringList{"name", "a", "b", "c"}));
    EXPECT_EQ(Columna(g, 2), (QStringList{"n", "y", "z", "x"}));

    try {
        g.SortByColumn(0, true);
        FAIL() << "no exception";
    } catch (const EWrongCol& e) {
        EXPECT_EQ(e.Message(), "You cannot sort by one of the fixed columns when the SortByFixedCol property is set "
                               "to false.");
    }

    g.SortByFixedCol = true;
    g.SortByColumn(0, false);
    EXPECT_EQ(Columna(g, 0), (QStringList{"#", "3", "2", "1"}));
    EXPECT_EQ(Columna(g, 1), (QStringList{"name", "c", "b", "a"}));
    EXPECT_EQ(Columna(g, 2), (QStringList{"n", "x", "z", "y"})) << "whole rows move with SortByFixedCol";
}

TEST(GridSort, LargeRandomColumnEndsOrdered)
{
    TIxoStringGrid g(2, 3000, 0, 1);
    g.Encryption = false;
    quint32 semilla = 12345;
    for (int r = 1; r < g.RowCount(); ++r) {
        semilla = semilla * 1103515245u + 12345u;
        g.SetCells(0, r, QString::number(semilla % 500).rightJustified(3, '0'));
        g.SetCells(1, r, QString::number(r));
    }
    g.SortByColumn(0, true);
    for (int r = 2; r < g.RowCount(); ++r)
        ASSERT_LE(g.Cells(0, r - 1), g.Cells(0, r)) << r;
}

// --- edit reporting

struct Reportes {
    explicit Reportes(TIxoStringGrid& g)
    {
        g.OnUserChangedCell = [this](TIxoStringGrid&, int c, int r, const QString& v) {
            lista << QStringLiteral("%1,%2=%3").arg(c).arg(r).arg(v);
        };
    }
    QStringList lista;
};

TEST(GridEdit, FinishedEditIsReportedOnceAndAnUnchangedOneNotAtAll)
{
    TIxoStringGrid g = GridDeColumna({"old", "two"});
    Reportes rep(g);

    // Typing "new" and pressing Enter.
    g.SetCurrentCell(0, 0);
    g.SetEditorMode(true);
    EXPECT_EQ(g.GetEditText(0, 0), "old");
    g.SetEditText(0, 0, "ne"); // while typing: not reported
    g.SetEditText(0, 0, "new");
    g.SetEditorMode(false);
    g.SetEditText(0, 0, "new"); // the editor closes
    EXPECT_EQ(rep.lista, QStringList{"0,0=new"});

    // Opening the editor and leaving the same text.
    rep.lista.clear();
    g.SetEditorMode(true);
    g.GetEditText(0, 1);
    g.SetCurrentCell(0, 1);
    g.SetEditorMode(false);
    g.SetEditText(0, 1, "two");
    EXPECT_TRUE(rep.lista.isEmpty());
}

TEST(GridEdit, MovingAwayWithTheEditorOpenReportsOnceNotAgainWhenItCloses)
{
    TIxoStringGrid g = GridDeColumna({"old", "two"});
    Reportes rep(g);
    g.SetCurrentCell(0, 0);
    g.SetEditorMode(true);
    g.GetEditText(0, 0);
    g.SetEditText(0, 0, "new");
    EXPECT_TRUE(g.SelectCell(0, 1));
    g.SetEditorMode(false);
    g.SetEditText(0, 0, "new");
    EXPECT_EQ(rep.lista, QStringList{"0,0=new"});
}

TEST(GridEdit, SortWithEditorAlwaysShownReportsTheCurrentCell)
{
    TIxoStringGrid g = GridDeColumna({"b", "a"});
    Reportes rep(g);
    g.AlwaysShowEditor = true;
    g.SetCurrentCell(0, 1);
    g.SetEditorMode(true);
    g.GetEditText(0, 1);
    g.SortByColumn(0, true);
    EXPECT_EQ(rep.lista, QStringList{"0,1=a"});
}

TEST(GridRows, SizesHaveTheStringGridsLimits)
{
    TIxoStringGrid g(3, 3, 1, 2);
    g.SetRowCount(0);
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.Cells(5, 5), "");
    g.SetCells(5, 5, "ignored");
    EXPECT_EQ(g.Cells(5, 5), "");
}

TEST(GridText, IsBlankText)
{
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_TRUE(IsBlankText(QString(" \t") + QChar(127) + QChar(31)));
    EXPECT_FALSE(IsBlankText(" a "));
    EXPECT_FALSE(IsBlankText(QString(QChar(160))));
}

} // namespace

// A cell whose text starts with U+FEFF (pasted from a page or a file that
// carried it) keeps it through a save and a load, plain and enciphered;
// the file's own byte-order mark before the header is still skipped.
TEST_F(GridFile, ACellStartingWithUFeffKeepsItAfterASaveAndALoad)
{
    const QString marca = QString(QChar(0xFEFF)) + QStringLiteral("Juan");
    const QString doble = QString(QChar(0xFEFF)) + QString(QChar(0xFEFF)) + QStringLiteral("x");
    for (const bool cifrada : {false, true}) {
        SCOPED_TRACE(cifrada ? "enciphered" : "plain");
        TIxoStringGrid g(2, 2, 0, 0);
        g.Encryption = cifrada;
        g.SetCells(0, 0, marca);
        g.SetCells(1, 1, doble);
        g.Filename = Ruta();
        g.SaveToFile();
        TIxoStringGrid r(2, 2, 0, 0);
        r.Encryption = cifrada;
        r.CargarDimensionado(Ruta());
        EXPECT_EQ(r.Cells(0, 0), marca);
        EXPECT_EQ(r.Cells(1, 1), doble);
    }
    QFile archivo(Ruta());
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write("\xEF\xBB\xBFTIxoStringGrid\r\n1\r\n0\r\n0\r\nA\r\n");
    archivo.close();
    TIxoStringGrid p(1, 1, 0, 0);
    p.Encryption = false;
    p.CargarDimensionado(Ruta());
    EXPECT_EQ(p.Cells(0, 0), QStringLiteral("A"));
}
