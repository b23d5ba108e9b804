// Shared services of the Options form: the spreadsheet export, grid
// loading, event classes, the program's own XML files, starting a program,
// the combo fillers, sounds and the picture lists.

#include "foundation/UDataModule1.h"
#include "shell/UOptions.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "support/ProgramFolder.h"
#include "foundation/UTablas.h"
#include "foundation/FicheroXmlPropio.h"
#include "foundation/LibroExcel.h"
#include "platform/Proceso.h"
#include "gui/Sonidos.h"
#include "gui/Controles.h"
#include "foundation/Ajustes.h"
#include "gui/Imagenes.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Pins the whole file byte by byte: an opening record, then a label record for each cell with
// column 0 finished before column 1, then a closing record. Cells never set are written too, as
// labels of length zero, so a 2 by 3 grid gives six labels.
TEST(SaveAsExcelFile, WritesOneLabelPerCellColumnByColumn)
{
    CarpetaProgramaTemporal carpeta;
    TIxoStringGrid grid(2, 3, 1, 1);
    grid.SetCells(0, 0, QStringLiteral("abc"));
    grid.SetCells(1, 0, QStringLiteral("x"));
    grid.SetCells(1, 2, QStringLiteral("é€ŁЖ"));
    const QString ruta = carpeta.Archivo(QStringLiteral("libro.xls"));

    EXPECT_TRUE(SaveAsExcelFile(grid, ruta));

    // Each record is a two-byte type and a two-byte body length, low byte first. A label's body
    // has eight fixed bytes, among them row, column and text length, followed by the text. So
    // "abc" in row 0 has length 0B (8 + 3), an empty cell 08, and the four characters of row 2,
    // column 1 give 0C (8 + 4).
    const QByteArray esperado = QByteArray::fromHex(
        "09 08 08 00 00 00 10 00 00 00 00 00"
        // column 0: rows 0, 1, 2
        "04 02 0B 00 00 00 00 00 00 00 03 00 61 62 63"
        "04 02 08 00 01 00 00 00 00 00 00 00"
        "04 02 08 00 02 00 00 00 00 00 00 00"
        // column 1: rows 0, 1, 2 (Western code page: é E9, € 80, the
        // Polish and Cyrillic letters it lacks "?")
        "04 02 09 00 00 00 01 00 00 00 01 00 78"
        "04 02 08 00 01 00 01 00 00 00 00 00"
        "04 02 0C 00 02 00 01 00 00 00 04 00 E9 80 3F 3F"
        "0A 00 00 00");
    // Both sides are compared as spaced hex, so a mismatch prints readable bytes.
    EXPECT_EQ(LeerArchivo(ruta).toHex(' '), esperado.toHex(' '));

    // A file that cannot be written raises to the caller.
    EXPECT_THROW(SaveAsExcelFile(grid, carpeta.Archivo(QStringLiteral("no/existe/libro.xls"))),
                 EInOutError);
}

// The file gives no row count that matches: the rows follow from the number of cell lines. The
// grid starts with 5 rows and 10 columns; 30 values make 30 / 10 = 3 rows, so it shrinks to 3.
TEST(CargarIxoStringGrid, SizesTheGridFromTheFileAndLeavesTheWorkingFolder)
{
    CarpetaProgramaTemporal carpeta;
    QByteArray contenido = "TIxoStringGrid\r\n1\r\n0\r\n0\r\n";
    for (int i = 0; i < 30; ++i)
        contenido += "c" + QByteArray::number(i) + "\r\n";
    carpeta.Escribir(QStringLiteral("data/Tabla.dat"), contenido);
    // This file ends after its second line, before the other two header numbers and any cell,
    // which is enough for the load to raise EInvalidFile.
    carpeta.Escribir(QStringLiteral("data/Corta.dat"), "TIxoStringGrid\r\n1\r\n");

    // Taken before the load, because the current folder belongs to the whole process: a load that
    // changed it would alter how later relative paths are resolved.
    const QString trabajo = QDir::currentPath();
    TIxoStringGrid grid(10, 5, 1, 1);
    grid.Encryption = false;
    CargarIxoStringGrid(grid, QStringLiteral("data/Tabla.dat"));
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Filename, carpeta.Archivo(QStringLiteral("data/Tabla.dat"))) << "saved later where it was read";
    EXPECT_EQ(QDir::currentPath(), trabajo);
    // Cells are read row after row. Value n lands in column n % 10 of row n / 10, so the last one,
    // c29, is at column 9, row 2.
    EXPECT_EQ(grid.Cells(9, 2), QStringLiteral("c29"));

    // A missing file changes nothing; a broken one raises.
    TIxoStringGrid otra(10, 5, 1, 1);
    CargarIxoStringGrid(otra, QStringLiteral("data/Falta.dat"));
    EXPECT_EQ(otra.RowCount(), 5);
    EXPECT_EQ(otra.Filename, QStringLiteral("TIxoStringGrid.txt"));
    EXPECT_THROW(CargarIxoStringGrid(otra, QStringLiteral("data/Corta.dat")), EInvalidFile);
}

TEST(ExecAndWait, StartsAProgramInItsFolderAndWaitsForIt)
{
    CarpetaProgramaTemporal carpeta;
    // A small program that leaves its working folder and arguments behind.
    carpeta.Escribir(QStringLiteral("bin/deja.sh"), "#!/bin/sh\npwd > salida.txt\necho \"$1\" >> salida.txt\n");
    // Started by its full path although the script writes salida.txt with a relative name. The
    // file turns up in bin only if the program's own folder is made its working folder.
    const QString programa = carpeta.Archivo(QStringLiteral("bin/deja.sh"));
    // A freshly written file has no execute permission, and without it the script could not be
    // started directly.
    QFile(programa).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The argument holds a blank and a semicolon on purpose of the check: it must reach the script
    // whole as $1. If it went through a shell line it would be split at the blank and the part
    // after the semicolon run as a command.
    EXPECT_TRUE(ExecAndWait(programa, {QStringLiteral("a b; rm -rf x")}));
    const QByteArray salida = LeerArchivo(carpeta.Archivo(QStringLiteral("bin/salida.txt")));
    // The first line is the working folder, the second the argument. canonicalPath resolves
    // symbolic links, so the comparison also holds where the temporary folder is reached through
    // one.
    EXPECT_EQ(salida, QDir(carpeta.Archivo(QStringLiteral("bin"))).canonicalPath().toUtf8() + "\na b; rm -rf x\n");

    EXPECT_TRUE(ExecAndWait(QStringLiteral("/bin/true")));
    // False means the program could not be started.
    EXPECT_FALSE(ExecAndWait(carpeta.Archivo(QStringLiteral("no-such-program"))));

    // A program still running at the limit is ended and the caller goes on.
    QElapsedTimer reloj;
    reloj.start();
    // The last argument is the limit in milliseconds. The result is still true when the limit cuts
    // the program off, so true does not tell that the program finished by itself.
    EXPECT_TRUE(ExecAndWait(QStringLiteral("/bin/sleep"), {QStringLiteral("60")}, 200));
    // The bound is half of the 60 seconds the program would sleep: wide enough for a slow machine,
    // yet out of reach if the wait ran to the end.
    EXPECT_LT(reloj.elapsed(), 30000);
}

// While it waits, the window's events run (a timer fires), and a stop ends
// the program within seconds.
TEST(ExecAndWait, TheWindowAnswersAndAStopEndsTheProgram)
{
    QElapsedTimer reloj;
    reloj.start();
    int pulsos = 0;
    QTimer pulso;
    // The timer's function can run only when this thread handles events, and the thread is inside
    // ExecAndWait meanwhile. Each count therefore shows that the wait lets events through.
    QObject::connect(&pulso, &QTimer::timeout, [&] { ++pulsos; });
    pulso.start(10);
    // The last argument is a function asked during the wait whether to stop. It answers true from
    // 500 ms on, long before the 60 seconds of the program are over.
    EXPECT_TRUE(ExecAndWait(QStringLiteral("/bin/sleep"), {QStringLiteral("60")}, EsperaProcesoPorDefectoMs,
                            [&] { return reloj.elapsed() >= 500; }));
    EXPECT_LT(reloj.elapsed(), 5000);
    // In 500 ms a 10 ms timer can fire about 50 times. Asking for 10 leaves room for a loaded
    // machine and still fails if the wait blocks the events.
    EXPECT_GE(pulsos, 10);
}

// The Options form on a temporary program folder, with its events table.
class ServiciosTest : public ::testing::Test {
protected:
    // The form comes last because its constructor works on what is prepared here: messages are
    // recorded instead of shown, the time is fixed, the files are in the folder and DataModule1
    // points to a live object. The ini is reopened only after it has been written, so that its new
    // contents are the ones in use.
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        FijarReloj(QDateTime(QDate(2024, 3, 9), QTime(18, 5)));
        // Eight lines make one row of the table: a header row first, then the events 010 and 011.
        // Empty lines are empty cells and must stay, or the values after them would move to other
        // columns.
        QByteArray eventos = "TIxoStringGrid\r\n1\r\n0\r\n0\r\nType\r\n\r\nGroup\r\nSub\r\nChance\r\nSpecial\r\n"
                             "Direction\r\nDescription\r\n";
        eventos += "010\r\n\r\n1\r\n1\r\n\r\n\r\n\r\nOther\r\n";
        eventos += "011\r\n\r\n0\r\n0\r\n0\r\n\r\n0\r\nGoal\r\n";
        carpeta.Escribir(QStringLiteral("data/EventsData.dat"), eventos);
        carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                         "[Opciones]\r\nUsuarioID=4711\r\nTeam=Dornavel FC\r\nTeamID=123\r\n");
        carpeta.Reabrir();
        DataModule1 = &modulo;
        formulario = std::make_unique<TFOptions>();
    }

    // The form goes first, while the data module and the message service still exist. The globals
    // are then cleared, since they point into this fixture, which is destroyed after each test.
    void TearDown() override
    {
        formulario.reset();
        DataModule1 = nullptr;
        InstalarServicioMensajes(nullptr);
        FijarReloj(QDateTime());
    }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    TDataModule1 modulo;
    // Declared after the members it works with, so it would also be destroyed before them if
    // TearDown did not run to its end.
    std::unique_ptr<TFOptions> formulario;
};

TEST_F(ServiciosTest, EventClassesComeFromTheEventsTable)
{
    // The class is the text of the cells between the code and the description, each followed by a
    // comma. Row 011 holds "", 0, 0, 0, "", 0, which gives ",0,0,0,,0,". The code is matched as a
    // number: "11" and "011" find the same row.
    EXPECT_EQ(Ajustes().EventoClase(QStringLiteral("11")), QStringLiteral(",0,0,0,,0,"));
    EXPECT_EQ(Ajustes().EventoClase(QStringLiteral("011")), QStringLiteral(",0,0,0,,0,"));
    EXPECT_EQ(Ajustes().EventoClase(QStringLiteral("10")), QStringLiteral(",1,1,,,,"));
    // An unknown event gives an empty text, not a row of commas.
    EXPECT_EQ(Ajustes().EventoClase(QStringLiteral("599")), QString());
    // The header row is no event.
    EXPECT_EQ(Ajustes().EventoClase(QStringLiteral("Type")), QString());
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

TEST_F(ServiciosTest, OwnXmlFilesHaveTheGameDocumentShape)
{
    struct Caso {
        const char* nombre;
        const char* ruta;
        bool conEquipo;
    };
    const QString absoluta = carpeta.Archivo(QStringLiteral("data/Xml/matchDetails.xml"));
    // A null path stands for the absolute one above, so the two cases cover a path relative to the
    // program folder and an absolute one. Only matchDetails gets the sixth child, Team.
    const Caso casos[] = {
        {"leaguefixtures", "data/leaguefixtures.xml", false},
        {"matchDetails", nullptr, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml")));
        const QString ruta = caso.ruta ? QString::fromLatin1(caso.ruta) : absoluta;
        CrearFicheroXml(QString::fromLatin1(caso.nombre), ruta);
        EXPECT_FALSE(modulo.XMLDocumentMS.Active());

        // absoluteFilePath returns an absolute path unchanged, so this line finds the file in both
        // cases.
        const QByteArray texto = LeerArchivo(QDir(CarpetaPrograma).absoluteFilePath(ruta));
        EXPECT_TRUE(texto.startsWith("<?xml version=\"1.0\"")) << texto.toStdString();
        XmlDocument leido;
        leido.LoadFromBytes(texto);
        const XmlNode raiz = leido.DocumentElement();
        EXPECT_EQ(raiz.NodeName(), QStringLiteral("HattrickData"));
        // Stops the test on a wrong count, because the loop below uses the child's index in an
        // array of six names.
        ASSERT_EQ(raiz.ChildCount(), caso.conEquipo ? 6 : 5);
        const char* nombres[] = {"FileName", "Version", "UserID", "FetchedDate", "ActionType", "Team"};
        for (int i = 0; i < raiz.ChildCount(); ++i)
            EXPECT_EQ(raiz.Child(i).NodeName(), QString::fromLatin1(nombres[i]));
        EXPECT_EQ(raiz.Child(QStringLiteral("FileName")).Text(), QString::fromLatin1(caso.nombre) + ".dnv");
        EXPECT_EQ(raiz.Child(QStringLiteral("Version")).Text(), QStringLiteral("1.0"));
        EXPECT_EQ(raiz.Child(QStringLiteral("UserID")).Text(), QStringLiteral("4711"));
        // The time is the one fixed in SetUp, written without seconds; the user and team values
        // come from the ini written there.
        EXPECT_EQ(raiz.Child(QStringLiteral("FetchedDate")).Text(), QStringLiteral("2024-03-09 18:05"));
        EXPECT_EQ(raiz.Child(QStringLiteral("ActionType")).Text(), QStringLiteral("create"));
        if (caso.conEquipo) {
            const XmlNode equipo = raiz.Child(QStringLiteral("Team"));
            EXPECT_EQ(equipo.ChildCount(), 2);
            EXPECT_EQ(equipo.Child(QStringLiteral("TeamID")).Text(), QStringLiteral("123"));
            EXPECT_EQ(equipo.Child(QStringLiteral("TeamName")).Text(), QStringLiteral("Dornavel FC"));
        }
    }

    // A path that cannot be written is swallowed; the document is left inactive.
    CrearFicheroXml(QStringLiteral("live"), QStringLiteral("no/such/folder/live.xml"));
    EXPECT_FALSE(modulo.XMLDocumentMS.Active());
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("no/such/folder/live.xml"))));
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

TEST_F(ServiciosTest, CombosAreFilledWithLanguageTextsAndNothingChosen)
{
    // Skill2 is left out, so level 2 must appear as an empty entry. Dropping it instead would move
    // "poor" from index 3 to 2 and break the match between index and level.
    carpeta.EscribirIdioma({{QStringLiteral("General/Skill0"), QStringLiteral("non-existent")},
                            {QStringLiteral("General/Skill1"), QStringLiteral("disastrous")},
                            {QStringLiteral("General/Skill3"), QStringLiteral("poor")},
                            {QStringLiteral("General/AbbrForwardTowardsWing"), QStringLiteral("Fw tW")}});
    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    // The number is the highest level, not a count: 3 gives the levels 0 to 3, four entries. The
    // earlier entry "old" is gone afterwards.
    CargarComboBoxSkills(&combo, 3);
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("non-existent"));
    EXPECT_EQ(combo.itemText(2), QString()); // no default for a missing level name
    EXPECT_EQ(combo.itemText(3), QStringLiteral("poor"));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), QString());

    QComboBox posiciones;
    // An editable combo keeps typed text apart from its entries, so the fill has to clear that
    // text as well as the selection.
    posiciones.setEditable(true);
    posiciones.setEditText(QStringLiteral("typed"));
    CargarComboBoxPosicionesPartido(&posiciones);
    ASSERT_EQ(posiciones.count(), 19);
    // "Keeper" appears although the language file written above has no such text: this position
    // has a default, while the next one stays empty.
    EXPECT_EQ(posiciones.itemText(0), QStringLiteral("Keeper"));
    EXPECT_EQ(posiciones.itemText(1), QString());
    EXPECT_EQ(posiciones.itemText(18), QStringLiteral("Fw tW"));
    EXPECT_EQ(posiciones.currentText(), QString());
}

TEST_F(ServiciosTest, SoundsAreChosenByNameAndSilentWhenMissing)
{
    // The path is returned even though the file does not exist; whether it can be played matters
    // only in EjecutarSonido.
    EXPECT_EQ(ArchivoSonido(QStringLiteral("AlarmaFinTransferencia")),
              carpeta.Archivo(QStringLiteral("sounds/chance.wav")));
    EXPECT_EQ(ArchivoSonido(QStringLiteral("AlarmaFinDescarga")),
              carpeta.Archivo(QStringLiteral("sounds/goal.wav")));
    EXPECT_EQ(ArchivoSonido(QStringLiteral("Otro")), QString());
    // No sound files in this folder: silence, no player, no message.
    EjecutarSonido(QStringLiteral("AlarmaFinDescarga"), 50);
    EjecutarSonido(QStringLiteral("Otro"), 50);
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

TEST_F(ServiciosTest, PictureListsHaveTheirSizesAndCounts)
{
    struct Caso {
        const TImageList* lista;
        int cantidad, ancho, alto;
    };
    const Caso casos[] = {
        {&Imagenes().ImageListPaises, 168, 20, 12},        {&Imagenes().ImageListEspecialidades, 7, 16, 16},
        {&Imagenes().ImageListLesiones, 2, 23, 16},        {&Imagenes().ImageListTarjetas, 3, 16, 10},
        {&Imagenes().ImageListPartido, 9, 32, 16},         {&Imagenes().ImageListWeather, 4, 22, 16},
        {&Imagenes().ImageListIconosLetras, 33, 16, 16},   {&Imagenes().ImageListIconosNumeros, 10, 16, 16},
        {&Imagenes().ImageListIconosCaras, 14, 16, 16},    {&Imagenes().ImageListVarios, 12, 16, 16},
    };
    // Valid indexes run from 0 to the count less one. The last picture must have the stated size,
    // and the index just past it, like -1, must give a null picture rather than fail.
    for (const Caso& caso : casos) {
        EXPECT_EQ(caso.lista->Count(), caso.cantidad);
        const QPixmap ultima = caso.lista->Imagen(caso.cantidad - 1);
        EXPECT_EQ(ultima.size(), QSize(caso.ancho, caso.alto));
        EXPECT_TRUE(caso.lista->Imagen(caso.cantidad).isNull());
        EXPECT_TRUE(caso.lista->Imagen(-1).isNull());
    }
}

TEST_F(ServiciosTest, FlagsComeFromTheFlagFilesByCountryId)
{
    // Spain (35) from its file; a country without a file still gets a
    // picture; a row without a country stays empty.
    carpeta.Escribir(QStringLiteral("images/flags/es.svg"),
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 12\">"
                     "<rect width=\"20\" height=\"12\" fill=\"#ff0000\"/></svg>");
    // A new list is built here, after the flag file has been written, so that this file is the one
    // read.
    const TImageList paises = CrearListaImagenes(ListaImagenes::Paises);
    const QImage espana = paises.Imagen(35).toImage();
    // The point (10, 6) is the middle of the 20 by 12 picture, away from edges that drawing may
    // blend. The index in the list is the country id.
    EXPECT_EQ(espana.pixelColor(10, 6), QColor(255, 0, 0));
    EXPECT_NE(paises.Imagen(3).toImage().pixelColor(10, 6).alpha(), 0); // no de.svg here
    EXPECT_EQ(paises.Imagen(54).toImage().pixelColor(10, 6).alpha(), 0); // no country 54
    EXPECT_EQ(paises.Imagen(0).toImage().pixelColor(10, 6).alpha(), 0);
}

} // namespace
