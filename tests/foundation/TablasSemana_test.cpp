// The weekly tables are read only when their files are whole: a table of
// cases over several of them (junk, cut in a line, in a row or at a row's
// end, a junk pattern inside, titles of the other language, the pristine
// copy, a table as the program writes it), each read by the table store,
// and the save of one not read refused with its file left as it was; the
// list the download asks for, and its texts in both shipped languages.

#include "foundation/TablasSemana.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QByteArray kCabecera = "TIxoStringGrid\r\n1\r\n0\r\n0\r\n";

// A table file of these rows, as the grid writes it (UTF-8, CR LF).
QByteArray Archivo(const std::vector<QStringList>& filas)
{
    QByteArray datos = kCabecera;
    for (const QStringList& fila : filas)
        for (const QString& celda : fila)
            datos += celda.toUtf8() + "\r\n";
    return datos;
}

// A text of a shipped language file.
QString Texto(const char* archivo, const char* seccion, const char* clave)
{
    const IniFile idioma(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + QLatin1String(archivo));
    return idioma.ReadString(QLatin1String(seccion), QLatin1String(clave), QString());
}

// Tables as a download of the demo club leaves them (the club's team spirit
// with its titles, the week's costs, the players' output, which keeps no
// titles, the weekly training minutes, whose row 0 stays empty, and the
// club's match list, whose titles start with a blank).
QByteArray Espiritu(const QStringList& titulos)
{
    return Archivo({titulos,
                    {"84-06", "2026-12-12", "7", "+1"},
                    {"84-05", "2026-12-05_", "6", "0"},
                    {"84-04", "2026-11-28", "6", "-1"},
                    {"84-03", "2026-11-21", "7", "+2"},
                    {"", "", "", ""}});
}

QByteArray Gastos()
{
    return Archivo({{"Week", "Arena", "Players", "Financial", "Staff", "Youth squad", "Subtotal", "Temporary", "Total"},
                    {"84-05", "       12 100", "       41 250", "                0", "       17 600", "       20 000",
                     "       90 950", "       64 000", "     154 950"},
                    {"84-04", "       12 100", "       40 980", "                0", "       17 600", "       20 000",
                     "       90 680", "                0", "       90 680"},
                    {"", "", "", "", "", "", "", "", ""}});
}

QByteArray Rendimiento()
{
    return Archivo({{"500000001", "Álvaro Portero", "2026-11-28", "1", "Dornavel D - Atlético F", "2.0", "100", "0",
                     "6", "5", "6", "2", "1", "1", "11", "3", "3", "8"},
                    {"500000002", "Bruno Zaguero", "2026-11-28", "1", "Dornavel D - Atlético F", "2.5", "101", "0", "7",
                     "3", "7", "4", "4", "2", "1", "6", "11", "4"},
                    {"10109", "Jugador N9", "2026-11-28", "1", "Dornavel D - Atlético F", "2.0", "110", "0", "", "",
                     "", "", "", "", "", "", "", ""},
                    {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}});
}

QByteArray Minutos()
{
    return Archivo({{"", "", "", "", "", ""},
                    {"500000001", "9", "84-05", "90", " 0", "NO"},
                    {"500000001", "9", "84-06", "60", " 0", "YES"},
                    {"500000002", "9", "84-06", "30", "", "NO"},
                    {"", "", "", "", "", ""}});
}

// The tracked players, their level-ups and the fans' matches as downloads
// leave them: row 0, the grid's titles row, stays empty in the file.
QByteArray Entrenados()
{
    return Archivo({QStringList(18),
                    {"9", "Goalkeeping", "Álvaro Portero", "35", "", "27", "", "", "12", "84-03", "", "       38 000", "",
                     "", "11", "", "", "500000001"},
                    {"9", "Goalkeeping", "Bruno Zaguero", "35", "", "24", "", "", "1", "84-06", "", "       25 000", "",
                     "", "1", "", "", "500000002"},
                    QStringList(18)});
}

QByteArray Subidas()
{
    return Archivo({QStringList(8), {"500000001", "9", "84-06", "11", "->", "12", "", "27"}, QStringList(8)});
}

QByteArray PartidosAficionados()
{
    return Archivo({QStringList(13),
                    {"700000101", "2026-11-28", "1", "900101", "Dornavel Demo FC", "3", "900150", "Atlético Ficticio",
                     "1", "5", "7", "2", "11250"},
                    QStringList(13)});
}

QByteArray Partidos()
{
    return Archivo({{"", "", "", "", " Date", " Match", " Result", "", " Type", " Arena"},
                    {"900101", "700000104", "900101", "900153", "2026-12-12", "Dornavel Demo FC - Unión de Prueba",
                     "2 - 0", "1", "League match", "Estadio de la Demo"},
                    {"900101", "700000103", "900152", "900101", "2026-12-05", "Deportivo Ejemplo - Dornavel Demo FC",
                     "1 - 1", "1", "League match", "Campo de Deportivo Ejemplo"},
                    {"", "", "", "", "", "", "", "", "", ""}});
}

// The players table of `columnas` a row: as versions before 3.14 wrote
// it, 49, or as this one does, 51 (the two last columns empty): its titles,
// one player (id in column 46, birth date in 48) and the empty row.
QByteArray Jugadores(int columnas)
{
    QStringList titulos(columnas);
    titulos[0] = "No.";
    titulos[1] = "Name";
    titulos[46] = "PlayerID";
    QStringList jugador(columnas);
    jugador[0] = "01";
    jugador[1] = "Álvaro Portero";
    jugador[4] = "27";
    for (int c = 16; c <= 25; ++c)
        jugador[c] = QString::number(c - 10);
    jugador[26] = "         4 800";
    jugador[27] = "         1 040";
    jugador[28] = "       38 000";
    jugador[46] = "500000001";
    jugador[47] = "0";
    jugador[48] = "1997-01-10";
    return Archivo({titulos, jugador, QStringList(columnas)});
}

// The first `n` lines of a file (each with its line end).
QByteArray Lineas(const QByteArray& datos, int n)
{
    qsizetype fin = 0;
    for (int i = 0; i < n; ++i)
        fin = datos.indexOf('\n', fin) + 1;
    return datos.left(fin);
}

// The file with its line `linea` (from 1, its line end kept) replaced.
QByteArray CambiarLinea(const QByteArray& datos, int linea, const QByteArray& texto)
{
    const QByteArray antes = Lineas(datos, linea - 1);
    const QByteArray hasta = Lineas(datos, linea);
    return antes + texto + "\r\n" + datos.mid(hasta.size());
}

struct Base {
    const char* nombre;
    QString archivo;
    int columnas;
    QByteArray datos;
};

struct Danio {
    const char* nombre;
    std::function<QByteArray(const Base&)> aplicar;
};

class TablasSemanaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFTablas::ReiniciarFallosTablas();
        InstalarServicioMensajes(&mensajes);
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido();
    }
    void TearDown() override
    {
        InstalarServicioMensajes(nullptr);
        TFTablas::ReiniciarFallosTablas();
    }

    std::vector<Base> Bases() const
    {
        return {{"team spirit", QStringLiteral("data/ClubMorale.dat"), 4,
                 Espiritu({"Week", "Date", "", "Changes"})},
                {"costs", QStringLiteral("data/EconomyCosts.dat"), 9, Gastos()},
                {"output", QStringLiteral("data/Output.dat"), 18, Rendimiento()},
                {"training minutes", QStringLiteral("data/TrainingWeek.dat"), 6, Minutos()},
                {"match list", QStringLiteral("data/MyMatches.dat"), 10, Partidos()}};
    }

    // Whether the table store reads the file as its table; a table not read
    // is not saved over its file, which stays byte for byte.
    bool Leida(const Base& base, const QByteArray& datos)
    {
        carpeta.Escribir(base.archivo, datos);
        TIxoStringGrid grid(base.columnas, 1, 0, 0);
        grid.Encryption = false;
        const bool leida = TFTablas::CargarTabla(grid, base.archivo);
        EXPECT_EQ(grid.CargaFallida(), !leida);
        if (!leida) {
            grid.SetCells(0, 0, QStringLiteral("changed"));
            EXPECT_FALSE(TFTablas::SalvarTabla(grid, base.archivo));
            EXPECT_EQ(LeerArchivo(carpeta.Archivo(base.archivo)), datos);
        }
        return leida;
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;
};

TEST_F(TablasSemanaTest, SoloSeLeeUnaTablaEntera)
{
    const QByteArray basura = QByteArray::fromHex("504b030414000000080000002100ff00fe4a554e4b0d0a00");
    const std::vector<Danio> noEnteras = {
        {"junk", [&](const Base&) { return basura.repeated(40); }},
        {"junk with a table's header", [&](const Base&) { return kCabecera + basura.repeated(40); }},
        // Cut in the middle of the second cell of the first data row's line.
        {"cut in a line", [](const Base& b) { return Lineas(b.datos, 4 + b.columnas + 1) + "84"; }},
        {"cut in a row, at a line's end", [](const Base& b) { return Lineas(b.datos, 4 + b.columnas + 2); }},
        {"cut after the second row", [](const Base& b) { return Lineas(b.datos, 4 + 2 * b.columnas); }},
        {"cut before its header's end", [](const Base& b) { return Lineas(b.datos, 2); }},
        {"its header lost", [](const Base& b) { return b.datos.mid(Lineas(b.datos, 4).size()); }},
        // A pattern written over the second row, its lines kept.
        {"a printable pattern over a row",
         [](const Base& b) {
             QByteArray datos = b.datos;
             for (int c = 0; c < b.columnas; ++c)
                 datos = CambiarLinea(datos, 4 + b.columnas + c + 1, "#~#~#~");
             return datos;
         }},
        {"control bytes inside a cell",
         [](const Base& b) { return CambiarLinea(b.datos, 4 + b.columnas + 2, QByteArray("Dor\x01\x02\x03nav", 9)); }},
        {"bytes that are no UTF-8 among UTF-8",
         [](const Base& b) { return CambiarLinea(b.datos, 4 + b.columnas + 2, "Dor\xff\xfenav\xc3\xa1"); }},
        // Junk lines of a whole row's count put in, so the lines still make
        // whole rows.
        {"a row of junk lines put in",
         [](const Base& b) {
             QByteArray junk;
             for (int c = 0; c < b.columnas; ++c)
                 junk += "%%junk%%\r\n";
             return Lineas(b.datos, 4 + b.columnas) + junk + b.datos.mid(Lineas(b.datos, 4 + b.columnas).size());
         }},
        // A data row where the titles belong (the table keeps none: the
        // output's first row is data, and is taken as such).
        {"data in the titles row",
         [](const Base& b) {
             const QByteArray sinTitulos = b.datos.mid(Lineas(b.datos, 4 + b.columnas).size());
             return kCabecera + Lineas(sinTitulos, b.columnas) + sinTitulos;
         }},
    };
    for (const Base& base : Bases()) {
        SCOPED_TRACE(base.nombre);
        EXPECT_TRUE(Leida(base, base.datos));
        for (const Danio& danio : noEnteras) {
            const bool tieneTitulos = base.archivo != QLatin1String("data/Output.dat");
            if (!tieneTitulos && QByteArray(danio.nombre) == "data in the titles row")
                EXPECT_TRUE(Leida(base, danio.aplicar(base))) << danio.nombre;
            else
                EXPECT_FALSE(Leida(base, danio.aplicar(base))) << danio.nombre;
        }
    }
}

// UNREAD-4's table cut right after its titles: the week's value would take
// the titles' place, and its change be counted from nothing.
TEST_F(TablasSemanaTest, CortadaTrasSusTitulosNoSeLeeNiSeGuarda)
{
    const QByteArray completa = Espiritu({"Week", "Date", "", "Changes"});
    const QByteArray cortada = Lineas(completa, 4 + 4);
    carpeta.Escribir(QStringLiteral("data/ClubMorale.dat"), cortada);
    TIxoStringGrid grid(4, 1, 0, 0);
    grid.Encryption = false;
    EXPECT_FALSE(TFTablas::CargarTabla(grid, QStringLiteral("data/ClubMorale.dat")));
    EXPECT_TRUE(TFTablas::TablaNoLeida(grid, QStringLiteral("data/ClubMorale.dat")));
    EXPECT_THROW(grid.SaveToFile(), ETableNotRead);
    EXPECT_EQ(LeerArchivo(carpeta.Archivo(QStringLiteral("data/ClubMorale.dat"))), cortada);
    ASSERT_EQ(mensajes.textos.size(), 0); // gathered for the start-up's one message
    TFTablas::InformarFallosTablas();
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_EQ(mensajes.textos.first(), QStringLiteral("Error. Loading table data/ClubMorale.dat. Its last row is not the "
                                                      "empty row the table ends with: the file was cut short."));
}

// What the tables hold that is whole: the titles of either shipped
// language, a table the grid wrote, the pristine copy of every weekly table
// (a table deleted comes back as that copy at the next start), and one
// written by an older build in the Windows code page.
TEST_F(TablasSemanaTest, LoQueEstaEnteroSeLee)
{
    const Base espiritu{"team spirit", QStringLiteral("data/ClubMorale.dat"), 4, QByteArray()};
    for (const char* idioma : {"English.lng", "Espanol.lng"}) {
        SCOPED_TRACE(idioma);
        const QStringList titulos{Texto(idioma, "General", "LabelWeek"), Texto(idioma, "Arena", "StringGrid11"), "",
                                  Texto(idioma, "Team", "LabelChanges")};
        ASSERT_FALSE(titulos.first().isEmpty());
        EXPECT_TRUE(Leida(espiritu, Espiritu(titulos)));
    }

    // Read, saved by the grid and read again.
    {
        carpeta.Escribir(QStringLiteral("data/EconomyCosts.dat"), Gastos());
        TIxoStringGrid grid(9, 1, 0, 0);
        grid.Encryption = false;
        ASSERT_TRUE(TFTablas::CargarTabla(grid, QStringLiteral("data/EconomyCosts.dat")));
        grid.SetFixedRows(1);
        grid.SortByColumn(0, true);
        grid.SetCells(8, 1, QStringLiteral("     160 000"));
        ASSERT_TRUE(TFTablas::SalvarTabla(grid, QStringLiteral("data/EconomyCosts.dat")));
        TIxoStringGrid otra(9, 1, 0, 0);
        otra.Encryption = false;
        EXPECT_TRUE(TFTablas::CargarTabla(otra, QStringLiteral("data/EconomyCosts.dat")));
    }

    // Each table deleted and put back by the start as its pristine copy
    // (the team spirit and the costs among them, read above with rows).
    for (const TTablaSemana& tabla : TablasSemana()) {
        SCOPED_TRACE(tabla.archivo.data());
        const QString nombre = QString(tabla.archivo).mid(5);
        carpeta.Escribir(QStringLiteral("_install/data/") + nombre,
                         LeerArchivo(QStringLiteral(DORNAVEL_SOURCE_DIR "/data/") + nombre));
        ASSERT_TRUE(QFile::remove(carpeta.Archivo(QString(tabla.archivo))));
        ASSERT_TRUE(InstalarArchivoDatos(nombre));
        EXPECT_TRUE(Leida({"pristine", QString(tabla.archivo), tabla.columnas, QByteArray()},
                          LeerArchivo(carpeta.Archivo(QString(tabla.archivo)))));
        EXPECT_TRUE(std::find(std::begin(Ruta::ArchivosDatos), std::end(Ruta::ArchivosDatos), nombre)
                    != std::end(Ruta::ArchivosDatos));
    }

    // Windows-1252: "Álvaro" as one byte a letter.
    QByteArray antigua = Rendimiento();
    antigua.replace("\xc3\x81lvaro", "\xc1lvaro");
    antigua.replace("Atl\xc3\xa9tico", "Atl\xe9tico");
    TIxoStringGrid grid(18, 1, 0, 0);
    grid.Encryption = false;
    carpeta.Escribir(QStringLiteral("data/Output.dat"), antigua);
    ASSERT_TRUE(TFTablas::CargarTabla(grid, QStringLiteral("data/Output.dat")));
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("Álvaro Portero"));
}

// The table format's own empty table, its four header lines alone, of every
// weekly table of a new installation: read as the empty table it is, its
// titles row (empty, where the table keeps one) and the empty row its first
// record goes to; the download's list names none.
TEST_F(TablasSemanaTest, SusCuatroLineasDeCabeceraSonUnaTablaVacia)
{
    for (const TTablaSemana& tabla : TablasSemana()) {
        SCOPED_TRACE(tabla.archivo.data());
        carpeta.Escribir(QString(tabla.archivo), kCabecera);
        TIxoStringGrid grid(tabla.columnas, 5, 0, 0);
        grid.Encryption = false;
        grid.SetCells(0, 3, QStringLiteral("before"));
        ASSERT_TRUE(TFTablas::CargarTabla(grid, QString(tabla.archivo)));
        EXPECT_EQ(grid.RowCount(), tabla.titulos ? 2 : 1);
        for (int r = 0; r < grid.RowCount(); ++r)
            for (int c = 0; c < grid.ColCount(); ++c)
                EXPECT_EQ(grid.Cells(c, r), QString()) << c << ", " << r;
    }
    EXPECT_TRUE(TablasSemanaNoEnteras().isEmpty());
    TFTablas::InformarFallosTablas();
    EXPECT_EQ(mensajes.textos, QStringList());
}

// The training tables and the fans' matches keep their row 0 empty, so cut
// right after it (or after the header) they look like new tables. Read with
// rows once and read in a new run, such a cut is not taken for a new table:
// not read, not saved over, and named with its cause and both ways out. A
// table the program saves without rows, or one the start puts back as its
// pristine copy after it was deleted, is new again.
TEST_F(TablasSemanaTest, UnaTablaConFilasCortadaTrasSuFilaVaciaNoPasaPorNueva)
{
    const Base bases[] = {{"tracked players", QStringLiteral("data/Training.dat"), 18, Entrenados()},
                          {"training minutes", QStringLiteral("data/TrainingWeek.dat"), 6, Minutos()},
                          {"level-ups", QStringLiteral("data/TrainingLevelUp.dat"), 8, Subidas()},
                          {"fans' matches", QStringLiteral("data/FansMatches.dat"), 13, PartidosAficionados()}};
    const QString perdidas =
        QStringLiteral("It holds no rows, though Dornavel knew of rows in it: it was cut short, or put back from a "
                       "copy that held none.");
    for (const Base& base : bases) {
        SCOPED_TRACE(base.nombre);
        ASSERT_TRUE(Leida(base, base.datos));
        carpeta.Reabrir();
        for (const QByteArray& cortada : {Lineas(base.datos, 4 + base.columnas), kCabecera}) {
            EXPECT_FALSE(Leida(base, cortada));
            const QList<TTablaNoEntera> noEnteras = TablasSemanaNoEnteras();
            ASSERT_EQ(noEnteras.size(), 1);
            EXPECT_EQ(noEnteras[0].archivo, base.archivo);
            EXPECT_EQ(noEnteras[0].causa, perdidas);
            const QString salida = QStringLiteral("restore %1 from a backup in which it holds rows, or, if no backup "
                                                  "holds any, delete it to start its history again")
                                       .arg(base.archivo);
            EXPECT_EQ(noEnteras[0].salida, salida);
            EXPECT_EQ(SalidaTablaEnDisco(base.archivo), salida);
        }

        // Saved without rows by the program: new and empty.
        carpeta.Escribir(base.archivo, base.datos);
        TIxoStringGrid grid(base.columnas, 1, 0, 0);
        grid.Encryption = false;
        ASSERT_TRUE(TFTablas::CargarTabla(grid, base.archivo));
        grid.SetRowCount(1);
        for (int c = 0; c < base.columnas; ++c)
            grid.SetCells(c, 0, QString());
        ASSERT_TRUE(TFTablas::SalvarTabla(grid, base.archivo));
        carpeta.Reabrir();
        EXPECT_TRUE(Leida(base, Lineas(base.datos, 4 + base.columnas)));

        // Read with rows again, then deleted and put back by the start.
        ASSERT_TRUE(Leida(base, base.datos));
        carpeta.Reabrir();
        const QString nombre = base.archivo.mid(5);
        carpeta.Escribir(QStringLiteral("_install/data/") + nombre, Lineas(base.datos, 4 + base.columnas));
        ASSERT_TRUE(QFile::remove(carpeta.Archivo(base.archivo)));
        CerrarConfiguracion(); // the start reads the ini after its copies
        ASSERT_TRUE(InstalarArchivoDatos(nombre));
        carpeta.Reabrir();
        EXPECT_TRUE(Leida(base, LeerArchivo(carpeta.Archivo(base.archivo))));
        EXPECT_TRUE(TablasSemanaNoEnteras().isEmpty());
    }
}

// Tables that may stay empty week after week (a club that sold, bought and
// changed nothing), each as a download leaves it with one row.
std::vector<Base> TablasQuePuedenQuedarVacias()
{
    QStringList venta(23);
    venta[0] = "2026-12-05";
    venta[1] = "Gael Cantera";
    venta[22] = "500000007";
    return {{"sales", QStringLiteral("data/Sales.dat"), 23, Archivo({QStringList(23), venta, QStringList(23)})},
            {"form changes", QStringLiteral("data/ChangesForm.dat"), 5,
             Archivo({QStringList(5), {"84-05", "Gael Cantera", "5", "+1", "6"}, QStringList(5)})},
            {"skill changes", QStringLiteral("data/ChangesSkill.dat"), 7,
             Archivo({QStringList(7), {"84-05", "Gael Cantera", "5", "+1", "6", "500000007", ""}, QStringList(7)})},
            {"level-ups", QStringLiteral("data/TrainingLevelUp.dat"), 8, Subidas()}};
}

// The tables a downloaded week always writes rows into, but the training
// minutes, as a folder with some weeks' history holds them beside the last
// week's club document.
void EscribirHistoria(const CarpetaProgramaTemporal& carpeta)
{
    carpeta.Escribir(QStringLiteral("data/Xml/club.xml"), "<HattrickData><FetchedDate>2026-12-05 10:00:00</FetchedDate>"
                                                          "</HattrickData>");
    carpeta.Escribir(QStringLiteral("data/Players.dat"), Jugadores(51));
    carpeta.Escribir(QStringLiteral("data/ClubStaff.dat"),
                     Archivo({{"Week", "Date", "", "", "", "", "", "", ""},
                              {"84-05", "2026-12-05", "1", "0", "0", "0", "0", "0", "0"},
                              QStringList(9)}));
    for (const char* tabla : {"ClubMorale.dat", "ClubSelfConfidence.dat", "ClubSupporters.dat",
                              "ClubSupportersPopularity.dat"})
        carpeta.Escribir(QStringLiteral("data/") + QLatin1String(tabla), Espiritu({"Week", "Date", "", ""}));
}

QString CausaFilasPerdidas()
{
    return QStringLiteral("It holds no rows, though Dornavel knew of rows in it: it was cut short, or put back from a "
                          "copy that held none.");
}

// The settings of a folder that downloaded for a while, from a version that
// kept its notes there (every weekly table with rows, a week waiting),
// copied into a new program folder: its tables are pristine, none is taken
// for cut short, each is read; the settings' notes are gone from them.
TEST_F(TablasSemanaTest, UnosAjustesUsadosEnUnaCarpetaNuevaNoCortanNingunaTabla)
{
    QStringList todas;
    for (const TTablaSemana& tabla : TablasSemana())
        todas << QString(tabla.archivo).mid(5);
    carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                     "[Opciones]\r\nTeamID=900101\r\n\r\n[Conexion]\r\nSemanasEsperando=84-05\r\n\r\n[TablasSemana]\r\n"
                     "ConFilas="
                         + todas.join(QLatin1Char(',')).toUtf8() + "\r\n\r\n");
    carpeta.Reabrir();
    EXPECT_TRUE(TablasSemanaNoEnteras().isEmpty());
    for (const TTablaSemana& tabla : TablasSemana()) {
        SCOPED_TRACE(tabla.archivo.data());
        TIxoStringGrid grid(tabla.columnas, 1, 0, 0);
        grid.Encryption = false;
        EXPECT_TRUE(TFTablas::CargarTabla(grid, QString(tabla.archivo)));
    }
    const IniFile ajustes(carpeta.Archivo(QStringLiteral("Dornavel.ini")));
    EXPECT_FALSE(ajustes.ValueExists(QStringLiteral("TablasSemana"), QStringLiteral("ConFilas")));
    EXPECT_FALSE(ajustes.ValueExists(QStringLiteral("Conexion"), QStringLiteral("SemanasEsperando")));
    EXPECT_EQ(ajustes.ReadString(QStringLiteral("Opciones"), QStringLiteral("TeamID"), QString()),
              QStringLiteral("900101"));
}

// data/ backed up while the sales, the form and skill changes and the
// level-ups were still empty (the team spirit held rows), then each of them
// saved with rows, then data/ put back from the backup with the settings
// kept: the four are new again and read, as they were then, while the team
// spirit cut short is still named (the backup's notes came with it).
TEST_F(TablasSemanaTest, DatosPuestosDesdeUnaCopiaAnteriorTraenSusNotas)
{
    const Base espiritu{"team spirit", QStringLiteral("data/ClubMorale.dat"), 4, Espiritu({"Week", "Date", "", ""})};
    ASSERT_TRUE(Leida(espiritu, espiritu.datos));
    const QString copia = carpeta.Archivo(QStringLiteral("backup/data"));
    ASSERT_TRUE(CopiarCarpeta(carpeta.Archivo(QStringLiteral("data")), copia));

    for (const Base& base : TablasQuePuedenQuedarVacias()) {
        SCOPED_TRACE(base.nombre);
        TIxoStringGrid grid(base.columnas, 1, 0, 0);
        grid.Encryption = false;
        carpeta.Escribir(base.archivo, base.datos);
        ASSERT_TRUE(TFTablas::CargarTabla(grid, base.archivo));
        ASSERT_TRUE(TFTablas::SalvarTabla(grid, base.archivo));
    }
    // The run ends: its close saves the settings.
    IniPrograma->UpdateFile();
    carpeta.Reabrir();

    ASSERT_TRUE(QDir(carpeta.Archivo(QStringLiteral("data"))).removeRecursively());
    ASSERT_TRUE(CopiarCarpeta(copia, carpeta.Archivo(QStringLiteral("data"))));
    carpeta.Reabrir();
    EXPECT_TRUE(TablasSemanaNoEnteras().isEmpty());
    for (const Base& base : TablasQuePuedenQuedarVacias()) {
        SCOPED_TRACE(base.nombre);
        TIxoStringGrid grid(base.columnas, 1, 0, 0);
        grid.Encryption = false;
        EXPECT_TRUE(TFTablas::CargarTabla(grid, base.archivo));
    }
    EXPECT_FALSE(Leida(espiritu, kCabecera));
    const QList<TTablaNoEntera> noEnteras = TablasSemanaNoEnteras();
    ASSERT_EQ(noEnteras.size(), 1);
    EXPECT_EQ(noEnteras[0].archivo, espiritu.archivo);
    EXPECT_EQ(noEnteras[0].causa, CausaFilasPerdidas());
}

// Settings that hold no note of the weekly tables' rows, and the training
// minutes cut after their empty first row: in a folder from before, which
// kept no notes anywhere, beside tables with rows, the cut table (every
// downloaded week writes rows into it) is not taken for a new one, while
// the sales, which may stay empty, are; in a folder of this version, with
// new settings, its notes in data/ still know the table's rows.
TEST_F(TablasSemanaTest, SinNotasEnLosAjustesUnaTablaCortadaNoPasaPorNueva)
{
    const Base minutos{"training minutes", QStringLiteral("data/TrainingWeek.dat"), 6, Minutos()};
    const QByteArray cortada = Lineas(minutos.datos, 4 + minutos.columnas);
    const auto nombrada = [&] {
        const QList<TTablaNoEntera> noEnteras = TablasSemanaNoEnteras();
        ASSERT_EQ(noEnteras.size(), 1);
        EXPECT_EQ(noEnteras[0].archivo, minutos.archivo);
        EXPECT_EQ(noEnteras[0].causa, CausaFilasPerdidas());
        EXPECT_FALSE(Leida(minutos, cortada));
    };
    {
        SCOPED_TRACE("a folder from before");
        EscribirHistoria(carpeta);
        carpeta.Escribir(minutos.archivo, cortada);
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nTeamID=900101\r\n\r\n");
        carpeta.Reabrir();
        nombrada();
    }
    {
        SCOPED_TRACE("new settings");
        QFile::remove(carpeta.Archivo(QStringLiteral("data/WeeklyNotes.ini")));
        carpeta.CopiarDatosPristinos();
        carpeta.Reabrir();
        ASSERT_TRUE(Leida(minutos, minutos.datos));
        ASSERT_TRUE(QFile::remove(carpeta.Archivo(QStringLiteral("Dornavel.ini"))));
        carpeta.Reabrir();
        carpeta.Escribir(minutos.archivo, cortada);
        nombrada();
    }
}

// The settings of a folder from before, which held the notes: taken into
// data/ once and gone from the settings. A table they name is noted (the
// level-ups, empty now beside history: named with both ways out), one they
// do not name is not (the training minutes, empty too), whatever a later
// start finds in the settings.
TEST_F(TablasSemanaTest, LasNotasDeUnaCarpetaAnteriorPasanUnaVezADatos)
{
    carpeta.Escribir(QStringLiteral("data/ClubMorale.dat"), Espiritu({"Week", "Date", "", ""}));
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Conexion]\r\nCheckBoxEconomia=1\r\nSemanasEsperando=84-05,84-06\r\n"
                                                     "\r\n[TablasSemana]\r\nConFilas=ClubMorale.dat,TrainingLevelUp.dat"
                                                     "\r\n\r\n");
    carpeta.Reabrir();
    const QList<TTablaNoEntera> noEnteras = TablasSemanaNoEnteras();
    ASSERT_EQ(noEnteras.size(), 1);
    EXPECT_EQ(noEnteras[0].archivo, QStringLiteral("data/TrainingLevelUp.dat"));
    EXPECT_EQ(noEnteras[0].salida, QStringLiteral("restore data/TrainingLevelUp.dat from a backup in which it holds "
                                                  "rows, or, if no backup holds any, delete it to start its history "
                                                  "again"));
    EXPECT_EQ(IniFile(carpeta.Archivo(QStringLiteral("data/WeeklyNotes.ini")))
                  .ReadString(QStringLiteral("Conexion"), QStringLiteral("SemanasEsperando"), QString()),
              QStringLiteral("84-05,84-06"));
    EXPECT_EQ(LeerArchivo(carpeta.Archivo(QStringLiteral("Dornavel.ini"))),
              QByteArray("[Conexion]\r\nCheckBoxEconomia=1\r\n\r\n"));

    // The level-ups deleted and put back by the start; the settings
    // written again as an older version would have left them.
    ASSERT_TRUE(QFile::remove(carpeta.Archivo(QStringLiteral("data/TrainingLevelUp.dat"))));
    carpeta.Escribir(QStringLiteral("_install/data/TrainingLevelUp.dat"),
                     LeerArchivo(QStringLiteral(DORNAVEL_SOURCE_DIR "/data/TrainingLevelUp.dat")));
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[TablasSemana]\r\nConFilas=TrainingLevelUp.dat\r\n\r\n");
    CerrarConfiguracion();
    ASSERT_TRUE(InstalarArchivoDatos(QStringLiteral("TrainingLevelUp.dat")));
    carpeta.Reabrir();
    EXPECT_TRUE(TablasSemanaNoEnteras().isEmpty());
}

// Asking whether tables are whole changes nothing: a table with rows that
// no load read is not noted by the check, nor by the download's list; the
// load notes it, in data/.
TEST_F(TablasSemanaTest, PreguntarSiUnaTablaEstaEnteraNoCambiaNada)
{
    const Base espiritu{"team spirit", QStringLiteral("data/ClubMorale.dat"), 4, Espiritu({"Week", "Date", "", ""})};
    carpeta.Escribir(espiritu.archivo, espiritu.datos);
    const QString ajustes = IniPrograma->Texto();
    const QString notas = carpeta.Archivo(QStringLiteral("data/WeeklyNotes.ini"));
    EXPECT_TRUE(CausaTablaNoEntera(*TablaSemana(espiritu.archivo), espiritu.datos).isEmpty());
    EXPECT_TRUE(TablasSemanaNoEnteras().isEmpty());
    EXPECT_EQ(IniPrograma->Texto(), ajustes);
    EXPECT_FALSE(QFile::exists(notas));

    TIxoStringGrid grid(espiritu.columnas, 1, 0, 0);
    grid.Encryption = false;
    ASSERT_TRUE(TFTablas::CargarTabla(grid, espiritu.archivo));
    EXPECT_EQ(LeerArchivo(notas), QByteArray("[TablasSemana]\r\nConFilas=ClubMorale.dat\r\n\r\n"));
    EXPECT_EQ(IniPrograma->Texto(), ajustes);
}

// A players table of an older version's layout (49 columns a row, before
// the loyalty and the mother club's bonus) copied into the folder: not
// read, and its cause names the layout where it would have said "cut short
// or damaged"; its way out is the start, which converts it to this
// version's layout (its cells kept, the two new columns empty), after which
// it is read whole. A table of that layout cut in half is damaged, not
// converted.
TEST_F(TablasSemanaTest, UnaTablaDeUnaVersionAnteriorDiceSuDisposicionYElArranqueLaConvierte)
{
    const QString jugadores = QStringLiteral("data/Players.dat");
    const QByteArray antigua = Jugadores(49);
    const Base base{"players", jugadores, 51, antigua};
    struct Idioma {
        const char* nombre;
        const char* archivo;
        QString causa;
        QString salida;
    };
    const Idioma idiomas[] = {
        {"English", "English.lng",
         QStringLiteral("It is a table of an older version of Dornavel, whose rows have 49 columns where this "
                        "version's have 51."),
         QStringLiteral("start Dornavel again, and its start converts data/Players.dat to this version's layout")},
        {"Español", "Espanol.lng",
         QStringLiteral("Es una tabla de una versión anterior de Dornavel, cuyas filas tienen 49 columnas donde las de "
                        "esta versión tienen 51."),
         QStringLiteral("inicie Dornavel de nuevo, y al iniciarse convertirá data/Players.dat al formato de esta "
                        "versión")},
    };
    for (const Idioma& idioma : idiomas) {
        SCOPED_TRACE(idioma.nombre);
        carpeta.UsarIdiomaNombrado(idioma.nombre, QLatin1String(idioma.archivo));
        EXPECT_FALSE(Leida(base, antigua));
        const QList<TTablaNoEntera> noEnteras = TablasSemanaNoEnteras();
        ASSERT_EQ(noEnteras.size(), 1);
        EXPECT_EQ(noEnteras[0].archivo, jugadores);
        EXPECT_EQ(noEnteras[0].causa, idioma.causa);
        EXPECT_EQ(noEnteras[0].salida, idioma.salida);
    }

    const QByteArray cortada = antigua.left(antigua.size() / 2);
    carpeta.Escribir(jugadores, cortada);
    EXPECT_EQ(ActualizarTablasSemanaAntiguas(), QStringList());
    EXPECT_EQ(LeerArchivo(carpeta.Archivo(jugadores)), cortada);

    carpeta.Escribir(jugadores, antigua);
    EXPECT_EQ(ActualizarTablasSemanaAntiguas(), QStringList{jugadores});
    EXPECT_EQ(ActualizarTablasSemanaAntiguas(), QStringList()) << "converted once";
    TIxoStringGrid grid(51, 1, 0, 0);
    grid.Encryption = false;
    ASSERT_TRUE(TFTablas::CargarTabla(grid, jugadores));
    TIxoStringGrid vieja(49, 1, 0, 0);
    vieja.Encryption = false;
    vieja.SetRowCount(3);
    vieja.CargarContenido(antigua);
    ASSERT_EQ(grid.RowCount(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 51; ++c)
            EXPECT_EQ(grid.Cells(c, r), c < 49 ? vieja.Cells(c, r) : QString()) << c << ", " << r;
    EXPECT_TRUE(TablasSemanaNoEnteras().isEmpty());
}

// The download's list: each weekly table with the step that
// writes it; those on disk now that are not whole, each with its cause and
// its way out, in English and in Spanish.
TEST_F(TablasSemanaTest, LaListaDeLaDescargaYSusTextosEnAmbosIdiomas)
{
    using P = TPasoSemana;
    const std::pair<const char*, QList<P>> esperadas[] = {
        {"data/ClubMorale.dat", {P::Entrenamiento}},
        {"data/ChangesSkill.dat", {P::Jugadores}},
        {"data/ChangesForm.dat", {P::Jugadores}},
        {"data/ClubSupporters.dat", {P::Aficionados}},
        {"data/ClubSupportersPopularity.dat", {P::Aficionados}},
        {"data/ClubSponsorsPopularity.dat", {P::Economia}},
        {"data/MatchesOtherData.dat", {P::Partidos}},
        {"data/MyMatches.dat", {P::Partidos}},
        {"data/Arena1.dat", {P::Partidos}},
        {"data/Training.dat", {P::Jugadores}},
        {"data/TrainingLevelUp.dat", {P::Jugadores}},
        {"data/TrainingWeek.dat", {P::Jugadores, P::Partidos}},
        {"data/FansMatches.dat", {P::Aficionados}},
        {"data/AcademyPlayers.dat", {P::Juveniles}},
        {"data/YouthSquad.dat", {P::Jugadores}},
        {"data/Economy.dat", {P::Economia}},
        {"data/EconomyCosts.dat", {P::Economia}},
        {"data/Players.dat", {P::Jugadores}},
        {"data/Injuries.dat", {P::Jugadores}},
        {"data/Purchases.dat", {P::Jugadores}},
        {"data/Sales.dat", {P::Jugadores}},
        {"data/ClubStaff.dat", {P::Club}},
    };
    for (const auto& [archivo, pasos] : esperadas) {
        const TTablaSemana* tabla = TablaSemana(QLatin1String(archivo));
        ASSERT_NE(tabla, nullptr) << archivo;
        EXPECT_EQ(tabla->pasos, pasos) << archivo;
        EXPECT_EQ(TablaSemana(carpeta.Archivo(QLatin1String(archivo))), tabla) << archivo;
    }
    EXPECT_EQ(TablaSemana(QStringLiteral("data/Rivals.dat")), nullptr);
    EXPECT_EQ(TablaSemana(QStringLiteral("data/ChangesUp.dat")), nullptr);

    // The pristine folder: all whole.
    EXPECT_TRUE(TablasSemanaNoEnteras().isEmpty());
    // The team spirit cut after its titles, the costs with a junk row, the
    // economy gone (its pristine copy comes at the next start).
    carpeta.Escribir(QStringLiteral("data/ClubMorale.dat"), Lineas(Espiritu({"Week", "Date", "", "Changes"}), 8));
    carpeta.Escribir(QStringLiteral("data/EconomyCosts.dat"), CambiarLinea(Gastos(), 4 + 9 + 3, "#~#~#~"));
    ASSERT_TRUE(QFile::remove(carpeta.Archivo(QStringLiteral("data/Economy.dat"))));

    struct Idioma {
        const char* nombre;
        const char* archivo;
        QString espiritu;
        QString gastos;
        QString salida;
    };
    const Idioma idiomas[] = {
        {"English", "English.lng",
         QStringLiteral("Its last row is not the empty row the table ends with: the file was cut short."),
         QStringLiteral("Line 16 holds \"#~#~#~\", which does not fit its column: the file is damaged."),
         QStringLiteral("restore data/Economy.dat from a backup, or delete it to start its history again")},
        {"Español", "Espanol.lng",
         QStringLiteral("Su última fila no es la fila vacía con la que termina la tabla: el archivo quedó cortado."),
         QStringLiteral("La línea 16 tiene «#~#~#~», que no corresponde a su columna: el archivo está dañado."),
         QStringLiteral("restaure data/Economy.dat desde una copia de seguridad, o bórrelo para empezar de nuevo su "
                        "historial")},
    };
    for (const Idioma& idioma : idiomas) {
        SCOPED_TRACE(idioma.nombre);
        carpeta.UsarIdiomaNombrado(idioma.nombre, QLatin1String(idioma.archivo));
        const QList<TTablaNoEntera> noEnteras = TablasSemanaNoEnteras();
        ASSERT_EQ(noEnteras.size(), 2);
        EXPECT_EQ(noEnteras[0].archivo, QStringLiteral("data/ClubMorale.dat"));
        EXPECT_EQ(noEnteras[0].pasos, QList<P>{P::Entrenamiento});
        EXPECT_EQ(noEnteras[0].causa, idioma.espiritu);
        EXPECT_EQ(noEnteras[1].archivo, QStringLiteral("data/EconomyCosts.dat"));
        EXPECT_EQ(noEnteras[1].causa, idioma.gastos);
        const QList<TTablaNoEntera> economia = TablasSemanaNoEnteras(P::Economia);
        ASSERT_EQ(economia.size(), 1);
        EXPECT_EQ(economia[0].archivo, QStringLiteral("data/EconomyCosts.dat"));
        EXPECT_EQ(SalidaTablaNoEntera(QStringLiteral("data/Economy.dat")), idioma.salida);
        EXPECT_EQ(SalidaTablaNoEntera(carpeta.Archivo(QStringLiteral("data/Economy.dat"))), idioma.salida);
    }
}

} // namespace

// A row added last goes where the rows of its date stand: among a table
// oldest first or newest first, after every row of its date; a row already
// in its place, a table in another order and the titles row stay as they
// are. Each case: the dates of the rows below the fixed titles row, the
// last one the row added, and the dates as they end.
TEST(ColocarFilaPorFecha, UnaFilaTardiaVaDondeEstanLasDeSuFecha)
{
    struct Caso {
        const char* nombre;
        bool ascendente;
        QStringList fechas;
        QStringList quedan;
    };
    const QString a = QStringLiteral("2024-03-02");
    const QString b = QStringLiteral("2024-03-09");
    const QString c = QStringLiteral("2024-05-25");
    const QString d = QStringLiteral("2024-06-01");
    const std::vector<Caso> casos = {
        {"oldest first, late", true, {a, b, c, d, b}, {a, b, b, c, d}},
        {"oldest first, in its place", true, {a, b, c, d}, {a, b, c, d}},
        {"oldest first, before every row", true, {b, c, a}, {a, b, c}},
        {"newest first, late", false, {d, c, b, a, c}, {d, c, c, b, a}},
        {"newest first, the newest", false, {c, b, a, d}, {d, c, b, a}},
        {"newest first, a row without date counts as the oldest", false, {c, QString(), b}, {c, b, QString()}},
        {"another order keeps its rows", true, {d, a, c, b, c}, {d, a, c, b, c}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        TIxoStringGrid tabla(2, int(caso.fechas.size()) + 2, 0, 1);
        tabla.SetCells(0, 0, QStringLiteral("Date"));
        for (int r = 0; r < caso.fechas.size(); ++r) {
            tabla.SetCells(0, r + 1, caso.fechas[r]);
            tabla.SetCells(1, r + 1, QString::number(r));
        }
        const int anadida = int(caso.fechas.size());
        ColocarFilaPorFecha(tabla, anadida, 0, caso.ascendente);
        QStringList quedan;
        for (int r = 1; r <= caso.fechas.size(); ++r)
            quedan << tabla.Cells(0, r);
        EXPECT_EQ(quedan, caso.quedan);
        EXPECT_EQ(tabla.Cells(0, 0), QStringLiteral("Date"));
        // The row added keeps its cells together.
        for (int r = 1; r <= caso.fechas.size(); ++r) {
            if (tabla.Cells(1, r) == QString::number(anadida - 1)) {
                EXPECT_EQ(tabla.Cells(0, r), caso.fechas.last());
            }
        }
    }
}
