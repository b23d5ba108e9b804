// A week downloaded again, after a stop, a kill or a complete download,
// leaves the data folder as one clean download of that week does: each
// player's change is logged once, a sale keeps its best position, the
// opponents keep last week's squads to compare with, a purchase gets its
// transfers, and a new season's promoted club is followed even when the
// download that met the season change stopped before it could do so. A
// second download of the week after the game's training logs and marks
// what changed since the first one; a repeat of the same documents adds
// nothing.

#include "ApoyoConexion.h"
#include "PruebaSemanas.h"
#include "support/ArchivoSinEscritura.h"
#include "support/CopiaArbol.h"
#include "support/FormulariosDescarga.h"

#include "club/Banderas.h"
#include "connection/DocumentoComparado.h"
#include "connection/UConexion.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "gui/GridView.h"
#include "matches/UPartidos.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "shell/UMain.h"
#include "squad/EdicionEquipo.h"
#include "squad/UEquipo.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using conexion::Archivos;
using conexion::Bloqueo;
using conexion::ComoLaLimpia;
using conexion::Fallos;
using conexion::LeerBytes;

// The game's training between two downloads of a week: Diego Medio's form
// and playmaking one level higher (6 to 7 and 13 to 14 in week 2).
const Fallos kEntrenado{{QStringLiteral("players"), QStringLiteral("trained")}};

// Whether a document repeats a stored one: its figures, never its fetch
// time or its layout.
TEST(DocumentoComparado, LasCifrasCuentanNiLaHoraDeDescargaNiElFormato)
{
    const auto documento = [](const char* texto) {
        auto xml = std::make_unique<XmlDocument>();
        xml->LoadFromBytes(QByteArray(texto));
        return xml;
    };
    const auto base = documento("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData>\r\n"
                                "  <FetchedDate>2024-03-09 10:15:00</FetchedDate>\r\n"
                                "  <Team><PlayerList><Player><PlayerID>7</PlayerID><PlayerForm>6</PlayerForm>"
                                "<Flag kind=\"a\"/><LastMatch><Date>2024-03-08 20:00:00</Date></LastMatch></Player>"
                                "</PlayerList></Team>\r\n</HattrickData>\r\n");
    struct Caso {
        const char* que;
        const char* texto;
        bool mismas;
    };
    const Caso casos[] = {
        {"fetched later, laid out otherwise",
         "<HattrickData><FetchedDate>2024-03-10 18:00:00</FetchedDate><Team><PlayerList>\n<Player>\n"
         "<PlayerID>7</PlayerID>\n<PlayerForm>6</PlayerForm>\n<Flag kind=\"a\"></Flag>\n"
         "<LastMatch><Date>2024-03-08 20:00:00</Date></LastMatch></Player></PlayerList></Team></HattrickData>",
         true},
        {"without its fetch time",
         "<HattrickData><Team><PlayerList><Player><PlayerID>7</PlayerID><PlayerForm>6</PlayerForm>"
         "<Flag kind=\"a\"/><LastMatch><Date>2024-03-08 20:00:00</Date></LastMatch></Player></PlayerList></Team>"
         "</HattrickData>",
         true},
        {"a form one level higher",
         "<HattrickData><FetchedDate>2024-03-09 10:15:00</FetchedDate><Team><PlayerList><Player>"
         "<PlayerID>7</PlayerID><PlayerForm>7</PlayerForm><Flag kind=\"a\"/>"
         "<LastMatch><Date>2024-03-08 20:00:00</Date></LastMatch></Player></PlayerList></Team></HattrickData>",
         false},
        {"a date below the root is a figure",
         "<HattrickData><FetchedDate>2024-03-09 10:15:00</FetchedDate><Team><PlayerList><Player>"
         "<PlayerID>7</PlayerID><PlayerForm>6</PlayerForm><Flag kind=\"a\"/>"
         "<LastMatch><Date>2024-03-09 20:00:00</Date></LastMatch></Player></PlayerList></Team></HattrickData>",
         false},
        {"an attribute changed",
         "<HattrickData><FetchedDate>2024-03-09 10:15:00</FetchedDate><Team><PlayerList><Player>"
         "<PlayerID>7</PlayerID><PlayerForm>6</PlayerForm><Flag kind=\"b\"/>"
         "<LastMatch><Date>2024-03-08 20:00:00</Date></LastMatch></Player></PlayerList></Team></HattrickData>",
         false},
        {"an element more",
         "<HattrickData><FetchedDate>2024-03-09 10:15:00</FetchedDate><Team><PlayerList><Player>"
         "<PlayerID>7</PlayerID><PlayerForm>6</PlayerForm><Flag kind=\"a\"/>"
         "<LastMatch><Date>2024-03-08 20:00:00</Date></LastMatch></Player><Player/></PlayerList></Team>"
         "</HattrickData>",
         false},
        {"another root",
         "<Other><FetchedDate>2024-03-09 10:15:00</FetchedDate><Team><PlayerList><Player>"
         "<PlayerID>7</PlayerID><PlayerForm>6</PlayerForm><Flag kind=\"a\"/>"
         "<LastMatch><Date>2024-03-08 20:00:00</Date></LastMatch></Player></PlayerList></Team></Other>",
         false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        const auto otro = documento(caso.texto);
        EXPECT_EQ(MismasCifras(*base, *otro), caso.mismas);
        EXPECT_EQ(MismasCifras(*otro, *base), caso.mismas);
    }
}

// The stored document compared with: the first, newest first, that exists
// and holds other figures; none when every one repeats the new one.
TEST(DocumentoComparado, SeComparaConElPrimeroDeOtrasCifras)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const auto escribir = [&](const QString& nombre, const QByteArray& forma, const QByteArray& fecha) {
        const QString ruta = carpeta.filePath(nombre);
        QFile archivo(ruta);
        EXPECT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write("<HattrickData><FetchedDate>" + fecha + "</FetchedDate><PlayerForm>" + forma
                      + "</PlayerForm></HattrickData>");
        return ruta;
    };
    const QString nuevo = escribir(QStringLiteral("nuevo.xml"), "7", "2024-03-10");
    const QString repetido = escribir(QStringLiteral("repetido.xml"), "7", "2024-03-09");
    const QString anterior = escribir(QStringLiteral("anterior.xml"), "6", "2024-03-08");
    const QString antiguo = escribir(QStringLiteral("antiguo.xml"), "5", "2024-03-01");
    const QString ausente = carpeta.filePath(QStringLiteral("ausente.xml"));
    EXPECT_EQ(DocumentoDeComparacion(nuevo, {anterior, antiguo}), anterior);
    EXPECT_EQ(DocumentoDeComparacion(nuevo, {repetido, anterior, antiguo}), anterior);
    EXPECT_EQ(DocumentoDeComparacion(nuevo, {ausente, repetido, antiguo}), antiguo);
    EXPECT_EQ(DocumentoDeComparacion(nuevo, {repetido}), QString());
    EXPECT_EQ(DocumentoDeComparacion(nuevo, {}), QString());
}

// The stored document becomes the previous one before a new one with other
// figures replaces it; a previous one that cannot be written refuses the new
// document, so the stored one stays for the next download to turn into it.
TEST(DocumentoComparado, UnAnteriorQueNoSePuedeEscribirDejaElGuardado)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QByteArray guardado = "<HattrickData><Team><PlayerList><Player><PlayerID>7</PlayerID>"
                                "<PlayerForm>6</PlayerForm></Player></PlayerList></Team></HattrickData>";
    const QString ruta = carpeta.filePath(QStringLiteral("players.xml"));
    const QString anterior = carpeta.filePath(QStringLiteral("playersOld.xml"));
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(guardado);
    archivo.close();
    XmlDocument mismo;
    mismo.LoadFromBytes(guardado);
    XmlDocument otro;
    otro.LoadFromBytes(QByteArray(guardado).replace("<PlayerForm>6", "<PlayerForm>7"));
    const TComprobacionDocumento comprobar = TFConexion::GuardarDocumentoComparado(ruta, anterior);

    QDir().mkpath(anterior);
    EXPECT_NE(comprobar(otro), QString()) << "refused while its previous one cannot be written";
    EXPECT_EQ(comprobar(mismo), QString()) << "a repeat needs no previous one";
    QDir(anterior).removeRecursively();
    EXPECT_EQ(comprobar(otro), QString());
    EXPECT_EQ(LeerBytes(anterior), guardado);
}

class DescargaRepetidaTest : public conexion::PruebaSemanas {
protected:
    // A run of the whole program against the stand-in serving that week: its
    // main window and every start-up form, as the program makes them; the
    // guard destroys them as the program's end does (a test closes the
    // window itself).
    struct Programa {
        Programa() = default;
        Programa(const Programa&) = delete;
        Programa& operator=(const Programa&) = delete;
        ~Programa() { DestruirFormulariosInicio(); }
    };
    std::unique_ptr<Programa> NuevaEjecucionConVentana(int semana, const Fallos& fallos = {})
    {
        RelojEnSemana(semana);
        TFTablas::ReiniciarFallosTablas();
        CrearFormulariosInicio(carpeta.Ruta());
        auto programa = std::make_unique<Programa>();
        ServirSemana(semana);
        EXPECT_TRUE(conexion::Autorizar());
        standIn_->Fallos(fallos);
        return programa;
    }
};

// Week 2 downloaded twice; stopped while the arena document hangs (after
// the economy step has saved the Team tab's tables) and downloaded again;
// killed while the national players hang (after the opponents' squads
// came) and downloaded again; killed after the new purchase's transfers
// were saved and before the purchase was: each leaves every file of the
// data folder (the change logs, the sales, the purchases with their
// transfers and the opponents' previous squads among them) as the clean
// download of week 2 does. The repeated documents hold the figures of the
// download before, so they add no snapshot and no log row, and the Team
// tab's players table keeps the marks of that download (the changes since
// week 1) in its file.
TEST_F(DescargaRepetidaTest, LaMismaSemanaOtraVezDejaLoQueUnaDescargaLimpia)
{
    const Archivos primera = DatosLimpios({1});
    const Archivos limpia = DatosLimpios({1, 2});
    // The week logged changes, a sale and a purchase with two transfers,
    // and an opponent's squad of week 1 is kept to compare with.
    for (const char* archivo : {"ChangesForm.dat", "ChangesSkill.dat", "Sales.dat", "Purchases.dat",
                                "PurchasesTransfers.dat", "Xml/900150/playersOld.xml"})
        ASSERT_TRUE(limpia.contains(QLatin1String(archivo))) << archivo;
    for (const char* archivo : {"ChangesForm.dat", "ChangesSkill.dat", "Sales.dat", "Purchases.dat",
                                "PurchasesTransfers.dat"})
        ASSERT_TRUE(limpia.value(QLatin1String(archivo)) != primera.value(QLatin1String(archivo))) << archivo;
    ASSERT_TRUE(limpia.value(QStringLiteral("Xml/900150/playersOld.xml"))
                == primera.value(QStringLiteral("Xml/900150/players.xml")));

    struct Caso {
        const char* nombre;
        std::function<void()> segunda; // the first download of week 2
    };
    const Caso casos[] = {
        {"twice", [&] { Descargar(2); }},
        {"stopped at the arena", [&] { Interrumpir(2, QStringLiteral("arenadetails"), false); }},
        {"killed at the national players", [&] { Interrumpir(2, QStringLiteral("nationalplayers"), true); }},
        {"killed at the economy", [&] { Interrumpir(2, QStringLiteral("economy"), true); }},
        {"killed between the purchase's transfers and the purchase",
         [&] {
             // What that kill leaves of the two tables: the transfers saved,
             // the purchase not.
             carpeta.Escribir(QStringLiteral("data/PurchasesTransfers.dat"),
                              limpia.value(QStringLiteral("PurchasesTransfers.dat")));
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ReponerLimpia({1});
        caso.segunda();
        Descargar(2);
        ComoLaLimpia(limpia, Datos());
    }
}

// Week 2 downloaded while one table the players step fills cannot be written
// (a folder in its file's place once the program has read it), then
// downloaded again: every file of the data folder ends as the clean download
// of week 2 leaves it, the sale, the purchase with its transfers, the change
// logs and the leaver's output and injuries among them. The players table,
// which the week's work is found against, waits for the tables of that work.
TEST_F(DescargaRepetidaTest, UnaTablaQueNoSePudoEscribirSeCompletaEnLaSiguiente)
{
    const Archivos limpia = DatosLimpios({1, 2});
    for (const char* tabla : {"Sales.dat", "Purchases.dat", "PurchasesTransfers.dat", "ChangesForm.dat",
                              "ChangesSkill.dat", "ChangesExperience.dat", "Output.dat", "Injuries.dat",
                              "Players.dat"}) {
        SCOPED_TRACE(tabla);
        ReponerLimpia({1});
        // A folder in its file's place once the program has read it.
        conexion::GuardadoImpedido impedido(carpeta, QStringLiteral("data/") + QLatin1String(tabla), QString());
        DescargarIncompleta(2, {}, &impedido);
        Descargar(2);
        ComoLaLimpia(limpia, Datos());
    }
}

// A players table of the data folder as stored: `archivo` under the
// program folder, read as the Team tab reads it.
TIxoStringGrid TablaJugadores(const QString& archivo)
{
    TIxoStringGrid tabla(ColJugadores::Columnas, 1, 0, 0);
    tabla.Encryption = false;
    tabla.CargarDimensionado(archivo);
    return tabla;
}

// The player ids of a players grid (rows 1 to the one before the blank
// last row), sorted.
QStringList Identificadores(const TIxoStringGrid& tabla, int columna)
{
    QStringList ids;
    for (int fila = 1; fila < tabla.RowCount() - 1; ++fila)
        ids << tabla.Cells(columna, fila);
    ids.sort();
    return ids;
}

// Week 2 downloaded while the new purchase's transfers cannot be written:
// the players table, which says the week's purchase was found, keeps its
// file, and the Team tab then shows its tables as their files hold them.
// The user fixes Diego Medio's position on the Team tab: it reaches
// Players.dat at once, and the next start shows it. There the user lets the
// program choose it again, and that start's download of week 2 completes
// the week: every file ends as the clean download leaves it.
TEST_F(DescargaRepetidaTest, UnaEdicionTrasUnaDescargaQueRetuvoLosJugadoresSeGuarda)
{
    const QString diego = QStringLiteral("500000004");
    const QString fijada = QStringLiteral("** Reserve  -");
    const QString jugadores = carpeta.Archivo(QStringLiteral("data/Players.dat"));
    const QString traspasos = carpeta.Archivo(QStringLiteral("data/PurchasesTransfers.dat"));
    const Archivos limpia = DatosLimpios({1, 2});

    ReponerLimpia({1});
    const QByteArray semana1 = LeerBytes(jugadores);
    const QByteArray traspasosSemana1 = LeerBytes(traspasos);
    {
        const auto formularios = NuevaEjecucion(2);
        // A folder in its file's place once the program has read it.
        QFile::remove(traspasos);
        QDir().mkpath(traspasos);
        mensajes.textos.clear();
        FConexion->BitBtnConexionClick();
        ASSERT_TRUE(FConexion->MemoErrores->toPlainText().contains(QLatin1String("data/PurchasesTransfers.dat")))
            << FConexion->MemoErrores->toPlainText().toStdString();
        // Only the marks of the players who played this week follow the
        // new week.
        ASSERT_EQ(conexion::SinColumna(LeerBytes(jugadores), 51, ColJugadores::PartidoSemana),
                  conexion::SinColumna(semana1, 51, ColJugadores::PartidoSemana))
            << "the players table waits for the purchase's transfers";
        // The tab holds what the files hold: the players table, and the
        // players shown, are last week's.
        TIxoStringGrid& visible = FEquipo->IxoStringGridJugaVisible->Grid();
        const QStringList semana1Ids = Identificadores(TablaJugadores(jugadores), ColJugadores::PlayerID);
        EXPECT_EQ(Identificadores(FEquipo->IxoStringGridJugadores, ColJugadores::PlayerID), semana1Ids);
        EXPECT_EQ(Identificadores(visible, 49), semana1Ids);

        // The user picks Diego Medio and fixes his position.
        int fila = -1;
        for (int r = 1; r < visible.RowCount() - 1 && fila < 0; ++r)
            if (visible.Cells(49, r) == diego)
                fila = r;
        ASSERT_GT(fila, 0);
        visible.SetCurrentCell(3, fila);
        FEquipo->IxoStringGridJugaVisibleClick();
        FEquipo->ComboBoxPosicionPreferida->setCurrentText(QStringLiteral("Reserve"));
        FEquipo->ComboBoxPosicionPreferidaChange();
        const TIxoStringGrid guardada = TablaJugadores(jugadores);
        const int suya = BuscarFilaGrid(guardada, ColJugadores::PlayerID, diego);
        ASSERT_GT(suya, 0);
        EXPECT_EQ(guardada.Cells(ColJugadores::MejorPosicion, suya), fijada);
        EXPECT_EQ(guardada.ContenidoArchivo(), FEquipo->IxoStringGridJugadores.ContenidoArchivo());
        EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    }
    QDir(traspasos).removeRecursively();
    carpeta.Escribir(QStringLiteral("data/PurchasesTransfers.dat"), traspasosSemana1);
    EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));

    {
        const auto formularios = NuevaEjecucion(2);
        const TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
        const int fila = BuscarFilaGrid(tabla, ColJugadores::PlayerID, diego);
        ASSERT_GT(fila, 0);
        EXPECT_EQ(tabla.Cells(ColJugadores::MejorPosicion, fila), fijada) << "the next start shows it";
        // The user lets the program choose his position again, and downloads.
        FEquipo->IxoStringGridJugadores.SetCurrentCell(3, fila);
        FEquipo->IxoStringGridJugadoresClick();
        FEquipo->ComboBoxPosicionPreferida->setCurrentIndex(0);
        FEquipo->ComboBoxPosicionPreferidaChange();
        EXPECT_FALSE(TablaJugadores(jugadores)
                         .Cells(ColJugadores::MejorPosicion, fila)
                         .startsWith(QLatin1String("**")));
        FConexion->BitBtnConexionClick();
        EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    }
    EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
    ComoLaLimpia(limpia, Datos());
}

// A player's position cell in the Team tab's players table; empty when he
// is not in it.
QString PosicionEnEquipo(const QString& id)
{
    const TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    const int fila = BuscarFilaGrid(tabla, ColJugadores::PlayerID, id);
    return fila > 0 ? tabla.Cells(ColJugadores::MejorPosicion, fila) : QString();
}

// Diego Medio's position fixed by the user on the Team tab while
// data/Players.dat cannot be written (a file the program may read but not
// replace) waits in memory, told by the tab. The download of week 2 then
// stops (the user stops it while it waits on the arena) or leaves its week
// incomplete (the players table is among what it could not save), and reads
// the tab's tables again from their files: the user's choice is made again
// over what was read, in the table and the players shown, and the tab still
// tells it. Once the file can be written again the program's close writes
// it without a word, and the next start shows it.
TEST_F(DescargaRepetidaTest, UnaEdicionPendienteSobreviveALaDescargaYLlegaAlArchivoAlCerrar)
{
    const QString diego = QStringLiteral("500000004");
    const QString fijada = QStringLiteral("** Reserve  -");
    const QString jugadores = carpeta.Archivo(QStringLiteral("data/Players.dat"));
    for (const bool detener : {true, false}) {
        SCOPED_TRACE(detener ? "stopped" : "incomplete");
        ReponerLimpia({1});
        {
            const auto programa = NuevaEjecucionConVentana(
                2, detener ? Fallos{{QStringLiteral("arenadetails"), QStringLiteral("stall")}} : Fallos{});
            ArchivoSinEscritura sinEscritura(jugadores);
            if (!sinEscritura.Bloqueado())
                GTEST_SKIP() << "this system lets every file be replaced";
            mensajes.textos.clear();
            const TIxoStringGrid& visible = FEquipo->IxoStringGridJugaVisible->Grid();
            FEquipo->FormShow();
            const int fila = BuscarFilaGrid(visible, 49, diego);
            ASSERT_GT(fila, 0);
            ASSERT_EQ(ElegirPosicion(fila, QStringLiteral("Reserve")), fijada);
            ASSERT_TRUE(AvisoGuardadosEquipo().contains(QLatin1String("data/Players.dat")))
                << AvisoGuardadosEquipo().toStdString();

            if (detener)
                DescargarYDetener(QStringLiteral("arenadetails"));
            else
                FConexion->BitBtnConexionClick();
            const QString errores = FConexion->MemoErrores->toPlainText();
            if (!detener) {
                EXPECT_TRUE(errores.contains(QLatin1String("data/Players.dat"))) << errores.toStdString();
            }
            EXPECT_EQ(PosicionEnEquipo(diego), fijada) << "the user's choice stays in the table";
            EXPECT_EQ(visible.Cells(ColJugadores::MejorPosicion, BuscarFilaGrid(visible, 49, diego)), fijada)
                << "and in the players shown";
            EXPECT_TRUE(AvisoGuardadosEquipo().contains(QLatin1String("data/Players.dat")))
                << "the tab still tells it: " << AvisoGuardadosEquipo().toStdString();
            EXPECT_FALSE(TablaJugadores(jugadores).ContenidoArchivo().contains(fijada.toUtf8()));

            // Room is made; the close writes the choice and tells nothing.
            sinEscritura.Liberar();
            mensajes.textos.clear();
            FMain->close();
            EXPECT_TRUE(FMain->Cerrado());
            EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
            const TIxoStringGrid guardada = TablaJugadores(jugadores);
            const int suya = BuscarFilaGrid(guardada, ColJugadores::PlayerID, diego);
            ASSERT_GT(suya, 0);
            EXPECT_EQ(guardada.Cells(ColJugadores::MejorPosicion, suya), fijada);
        }
        const auto formularios = NuevaEjecucion(2);
        EXPECT_EQ(PosicionEnEquipo(diego), fijada) << "the next start shows it";
    }
}

// The rows of a change log of the data folder (neither its header nor its
// blank last row) of `columnas` columns, each its first `leidas` cells joined
// by "|", sorted.
QStringList Registro(const QString& archivo, int columnas, int leidas)
{
    TIxoStringGrid grid(columnas, 2, 0, 1);
    grid.Encryption = false;
    grid.CargarDimensionado(archivo);
    QStringList filas;
    for (int r = 1; r < grid.RowCount() - 1; ++r) {
        QStringList celdas;
        for (int c = 0; c < leidas; ++c)
            celdas << grid.Cells(c, r);
        filas << celdas.join(QLatin1Char('|'));
    }
    filas.sort();
    return filas;
}

// The marked cells of the Team tab's players table: player, column and
// cell joined by "|", sorted.
QStringList Marcas()
{
    const TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    QStringList marcas;
    for (int fila = 1; fila < tabla.RowCount() - 1; ++fila)
        for (int col = 16; col <= 27; ++col) {
            const QString celda = tabla.Cells(col, fila);
            if (celda.contains(QLatin1Char('+')) || celda.contains(QLatin1Char('-')))
                marcas << tabla.Cells(1, fila) + QLatin1Char('|') + QString::number(col) + QLatin1Char('|') + celda;
        }
    marcas.sort();
    return marcas;
}

// Week 2 downloaded, then again after the game's training: the second
// download logs what changed since the first one (Diego Medio's form 6 to
// 7 and playmaking 13 to 14), once each and in week 2, beside the first
// download's rows (his playmaking 12 to 13 since week 1); the Team tab
// marks those two changes and no other, and the skill-ups news show them. A
// third download of the same documents changes no file and brings no news.
TEST_F(DescargaRepetidaTest, UnEntrenamientoEntreDosDescargasDeLaSemanaSeRegistraUnaVez)
{
    const auto forma = [&] { return Registro(carpeta.Archivo(QStringLiteral("data/ChangesForm.dat")), 5, 5); };
    const auto habilidades = [&] { return Registro(carpeta.Archivo(QStringLiteral("data/ChangesSkill.dat")), 7, 6); };
    const auto experiencia = [&] { return Registro(carpeta.Archivo(QStringLiteral("data/ChangesExperience.dat")), 5, 5); };
    const auto noticias = [] { return FConexion->PaginaNovedadesVisible(FConexion->TabSheetJugadores); };

    ReponerLimpia({1});
    QStringList marcasPrimera;
    Descargar(2, {}, [&] {
        marcasPrimera = Marcas();
        EXPECT_TRUE(noticias());
    });
    const QStringList formaPrimera = forma();
    const QStringList habilidadesPrimera = habilidades();
    const QStringList experienciaPrimera = experiencia();
    // The week the first download of week 2 logged Diego's playmaking in.
    QString semana;
    for (const QString& fila : habilidadesPrimera)
        if (fila.endsWith(QLatin1String("|Diego Medio|magnificent|+1|world class|2")))
            semana = fila.section(QLatin1Char('|'), 0, 0);
    ASSERT_FALSE(semana.isEmpty()) << habilidadesPrimera.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(marcasPrimera.contains(QStringLiteral("Diego Medio|19|13 +1")))
        << marcasPrimera.join(QLatin1Char('\n')).toStdString();

    QStringList marcasSegunda;
    Descargar(2, kEntrenado, [&] {
        marcasSegunda = Marcas();
        EXPECT_TRUE(noticias());
    });
    const Archivos entrenada = Datos();
    QStringList formaEsperada = formaPrimera;
    formaEsperada << semana + QStringLiteral("|Diego Medio|passable|+1|solid");
    formaEsperada.sort();
    QStringList habilidadesEsperadas = habilidadesPrimera;
    habilidadesEsperadas << semana + QStringLiteral("|Diego Medio|world class|+1|supernatural|2");
    habilidadesEsperadas.sort();
    EXPECT_EQ(forma(), formaEsperada);
    EXPECT_EQ(habilidades(), habilidadesEsperadas);
    EXPECT_EQ(experiencia(), experienciaPrimera);
    // The marks are the changes since the first download, as logged.
    EXPECT_EQ(marcasSegunda, (QStringList{QStringLiteral("Diego Medio|16|7 +1"), QStringLiteral("Diego Medio|19|14 +1")}));
    // A snapshot per download: the week's first one is kept beside it.
    int instantaneas = 0;
    for (const QString& archivo : entrenada.keys())
        instantaneas += archivo.startsWith(QLatin1String("Xml/Players/snapshot ")) ? 1 : 0;
    EXPECT_EQ(instantaneas, 3);

    QStringList marcasTercera;
    Descargar(2, kEntrenado, [&] {
        marcasTercera = Marcas();
        EXPECT_FALSE(noticias()) << "nothing new since the last download";
    });
    ComoLaLimpia(entrenada, Datos());
    EXPECT_EQ(marcasTercera, marcasSegunda);

    // The second download stopped, or killed, after its players were logged,
    // and done again: the same files as the download done once.
    for (const bool matar : {false, true}) {
        SCOPED_TRACE(matar ? "killed at the national players" : "stopped at the national players");
        ReponerLimpia({1, 2});
        Interrumpir(2, QStringLiteral("nationalplayers"), matar, kEntrenado);
        Descargar(2, kEntrenado);
        ComoLaLimpia(entrenada, Datos());
    }
}

// The first download of a new season stopped, or killed, while the
// series' new details hang (the new fixtures are stored by then), then the
// same week again: the promoted club is followed, its documents and every
// other opponent's are fetched, and the data folder is that of one clean
// download of the week. A club the user stops following is not brought
// back by a later download of the season.
TEST_F(DescargaRepetidaTest, UnaNuevaTemporadaInterrumpidaSeCompletaEnLaSiguiente)
{
    const auto seguido = [&](const QString& id) {
        TIxoStringGrid rivales(5, 1, 0, 0);
        rivales.Encryption = false;
        rivales.CargarDimensionado(carpeta.Archivo(QStringLiteral("data/Rivals.dat")));
        for (int fila = 0; fila < rivales.RowCount(); ++fila)
            if (rivales.Cells(1, fila) == id)
                return true;
        return false;
    };
    ReponerLimpia({1, 2});
    ASSERT_FALSE(seguido(QStringLiteral("900157")));
    ReponerLimpia({1, 2, 3});
    const Archivos limpia = Datos();
    ASSERT_TRUE(seguido(QStringLiteral("900157"))) << "the promoted club";
    ASSERT_TRUE(limpia.contains(QStringLiteral("Xml/900157/teamDetails.xml")));
    ASSERT_TRUE(limpia.contains(QStringLiteral("Xml/900157/matches.xml")));

    // Week 2 left incomplete by its sales table, which cannot be written
    // (a folder in its file's place once the program has read it), and no
    // redo before the new season's first week: week 3 is found against
    // week 2's documents, which all reached the disk, never against the
    // ones kept for a redo of week 2, and every file is as the clean
    // downloads of weeks 2 and 3 leave it (the purchase's transfer
    // histories, if fetched again, with week 3's fetch moment).
    {
        SCOPED_TRACE("week 2 incomplete, then week 3");
        ReponerLimpia({1});
        conexion::GuardadoImpedido ventas(carpeta, QStringLiteral("data/Sales.dat"), QString());
        DescargarIncompleta(2, {}, &ventas);
        Descargar(3);
        ComoLaLimpia(limpia, Datos(), conexion::kTraspasosDeLaCompra);
    }

    for (const bool matar : {false, true}) {
        SCOPED_TRACE(matar ? "killed" : "stopped");
        ReponerLimpia({1, 2});
        Interrumpir(3, QStringLiteral("leaguedetails"), matar);
        Descargar(3);
        ComoLaLimpia(limpia, Datos());
    }

    // The user stops following the promoted club; the season's next
    // download leaves him out.
    {
        carpeta.Reabrir();
        const FormulariosDescarga programa;
        TIxoStringGrid& rivales = FPartidos->IxoStringGridRivales;
        int fila = -1;
        for (int r = 0; r < rivales.RowCount(); ++r)
            if (rivales.Cells(1, r) == QLatin1String("900157"))
                fila = r;
        ASSERT_GE(fila, 0);
        BorrarFilaGrid(rivales, quint16(fila));
        ASSERT_TRUE(FPartidos->GuardarRivales());
    }
    ASSERT_FALSE(seguido(QStringLiteral("900157")));
    Descargar(3);
    EXPECT_FALSE(seguido(QStringLiteral("900157")));
}

// The new season's first download killed right after each save of the
// tracked players' training table (data/Training.dat), before the weekly
// minutes it goes with (data/TrainingWeek.dat) are saved, then the same
// week again: the redo writes every weekly row the week's documents call
// for (the weeks since week 2 that no download saw, with zero minutes, and
// the new season's matches), and the data folder is that of one clean
// download of the week.
TEST_F(DescargaRepetidaTest, UnaMuerteEntreLasDosTablasDeEntrenamientoSeCompletaAlRepetir)
{
    const Archivos limpia = DatosLimpios({1, 2, 3});
    const QString muerte = QStringLiteral("muerte");
    // The saves of the tracked players' table a clean download of the week
    // makes; each case below cuts after one of them.
    int guardados = 0;
    for (int corte = 1; corte == 1 || corte <= guardados; ++corte) {
        SCOPED_TRACE("killed after save " + std::to_string(corte) + " of Training.dat");
        ReponerLimpia({1, 2});
        int vistos = 0;
        {
            const auto formularios = NuevaEjecucion(3);
            DescargarSiguiendo([&](const QString& relativo, const QByteArray&) {
                if (relativo == QLatin1String("data/Training.dat") && ++vistos == corte)
                    Apartar(muerte);
            });
        }
        if (corte == 1)
            guardados = vistos;
        ASSERT_GE(vistos, corte);
        Reponer(muerte);
        QDir(carpeta.Archivo(muerte)).removeRecursively();
        ASSERT_NE(Datos().value(QStringLiteral("TrainingWeek.dat")), limpia.value(QStringLiteral("TrainingWeek.dat")))
            << "the kill came before the weeks were saved";
        Descargar(3);
        ComoLaLimpia(limpia, Datos());
    }
    EXPECT_GT(guardados, 0);
}

// The week downloaded while one file cannot be saved, then the same week
// again: the failed download leaves the week incomplete (the documents of
// the week before are kept for the redo) and the redo leaves every file of
// the data folder as one clean download of the week does.
//   - playersOld.xml, the document the players' changes are found against:
//     the players step leaves the week's document unconverted (the previous
//     one back in its place), and the redo finds the week's form and skill
//     changes against the snapshot before;
//   - fans.xml: the home match's attendance row takes the fan club of the
//     new document (830), not last week's (812);
//   - the club's match list, the new match's details or one of its line-ups:
//     the redo's match rows take the morale and the fans' mood of the week
//     before, not of this one;
//   - the flags table of the week's new international friendly (week 1):
//     not saved, the friendly is not listed as handled, and the redo writes
//     its row. Not readable, it holds nothing back: the week is done whole,
//     every other file as the clean download leaves it, and the flags
//     page's build from the stored matches writes the clean table (the
//     damaged one kept beside).
TEST_F(DescargaRepetidaTest, UnDocumentoQueNoSePudoGuardarDejaLaSemanaParaLaSiguiente)
{
    std::map<int, Archivos> limpias{{1, DatosLimpios({1})}, {2, DatosLimpios({1, 2})}};

    struct Caso {
        const char* archivo;
        int semana;
        // Part of the progress line after which the file cannot be saved.
        const char* linea;
        Bloqueo bloqueo;
    };
    const Caso casos[] = {
        {"data/Xml/playersOld.xml", 2, "the players...", Bloqueo::Enlace},
        {"data/Xml/fans.xml", 2, "fans...", Bloqueo::Carpeta},
        {"data/Xml/900101/matches.xml", 2, "900101 matches...", Bloqueo::Carpeta},
        {"data/Xml/900101/Matches/Details/700000104.xml", 2, "700000104  match details", Bloqueo::Carpeta},
        {"data/Xml/900101/Matches/Lineup/700000104_900101.xml", 2, "700000104_900101  line-up", Bloqueo::Carpeta},
        {"data/Flags_matches.dat", 1, "Connecting", Bloqueo::Enlace},
        {"data/Flags_matches.dat", 1, "Connecting", Bloqueo::Ilegible},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.archivo) + (caso.bloqueo == Bloqueo::Ilegible ? " unreadable" : ""));
        const QString relativo = QLatin1String(caso.archivo);
        if (caso.semana == 2)
            ReponerLimpia({1});
        else
            Instalar();
        const bool ilegible = caso.bloqueo == Bloqueo::Ilegible;
        conexion::GuardadoImpedido impedido(carpeta, relativo, QLatin1String(caso.linea), caso.bloqueo);
        {
            const auto formularios = NuevaEjecucion(caso.semana);
            impedido.Vigilar();
            FConexion->BitBtnConexionClick();
            EXPECT_TRUE(impedido.Llego());
            EXPECT_TRUE(FConexion->MemoErrores->toPlainText().contains(relativo))
                << "the failure is told: " << FConexion->MemoErrores->toPlainText().toStdString();
            EXPECT_EQ(QFileInfo(carpeta.Archivo(QStringLiteral("data/Xml/Previous"))).isDir(), !ilegible)
                << "the week is left incomplete, unless only the table could not be read";
        }
        if (ilegible) {
            EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
            Archivos hecha = Datos();
            Archivos limpia = limpias[caso.semana];
            EXPECT_EQ(hecha.take(QStringLiteral("Flags_matches.dat")), QByteArray("not a table\r\n"));
            // Its teams' and arenas' documents were not asked for.
            for (const char* documento : {"Flags_matches.dat", "Xml/tempTeamDetailsFlags.xml", "Xml/tempArenaFlags.xml"})
                limpia.remove(QLatin1String(documento));
            ComoLaLimpia(limpia, hecha);
            {
                const auto formularios = NuevaEjecucion(caso.semana);
                TPaisesBanderas paises(CarpetaPrograma);
                EXPECT_EQ(ConstruirTablaBanderas(CarpetaPrograma, QStringLiteral("900101"),
                                                 QString::number(IndicePais(Ajustes().Pais)), paises)
                              .Fin,
                          TFinBanderas::Completa);
            }
            hecha = Datos();
            EXPECT_EQ(hecha.take(QStringLiteral("Flags_matchesDamaged.dat")), QByteArray("not a table\r\n"));
            ComoLaLimpia(limpias[caso.semana], hecha);
            continue;
        }
        impedido.Reponer();
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
        Descargar(caso.semana);
        ComoLaLimpia(limpias[caso.semana], Datos());
    }
}

// A new match of the club (700000104, week 2) whose details or line-ups
// the game did not send: HTTP 503, the connection cut halfway through the
// answer, or a document of another kind. The download says the week is
// incomplete and keeps the documents of the week before, and the next
// download of the week hands the match on against them (the morale and
// the fans' mood before it, the attendance row's fan club) and leaves
// every file as one clean download of the week does.
TEST_F(DescargaRepetidaTest, UnPartidoQueElJuegoNoEnvioDejaLaSemanaParaLaSiguiente)
{
    const Archivos limpia = DatosLimpios({1, 2});

    const Fallos casos[] = {
        {{QStringLiteral("matchdetails.700000104"), QStringLiteral("unavailable")}},
        {{QStringLiteral("matchlineup.700000104"), QStringLiteral("truncated")}},
        {{QStringLiteral("matchdetails.700000104"), QStringLiteral("otherkind")}},
    };
    for (const Fallos& fallos : casos) {
        SCOPED_TRACE(fallos.first().first.toStdString() + ":" + fallos.first().second.toStdString());
        ReponerLimpia({1});
        {
            const auto formularios = NuevaEjecucion(2, fallos);
            FConexion->BitBtnConexionClick();
            const QString errores = FConexion->MemoErrores->toPlainText();
            EXPECT_TRUE(errores.contains(QLatin1String("No download.")) || errores.contains(QLatin1String("700000104")))
                << errores.toStdString();
            EXPECT_TRUE(errores.endsWith(QLatin1String(
                "Some documents did not come from the game, so this week's download is incomplete. The next "
                "download completes it.")))
                << errores.toStdString();
            EXPECT_TRUE(QFileInfo(carpeta.Archivo(QStringLiteral("data/Xml/Previous"))).isDir())
                << "the documents of the week before are kept";
        }
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
        Descargar(2);
        ComoLaLimpia(limpia, Datos());
    }
}

// The documents a redo compares with cannot be copied aside: a file stands
// where their folder is made. One line in the program's language names what
// was not written, from the program folder, and says the download stopped
// before its first document: the data folder is as it was, and the download
// made once the way is clear leaves it as one clean download of the week.
// A folder where a document belongs until the download starts holds no
// figures to keep: the download runs, as one clean download.
TEST_F(DescargaRepetidaTest, LasCopiasParaRepetirLaSemanaQueNoSeGuardanSeDicen)
{
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QString::fromUtf8("Español"));
    IniPrograma->UpdateFile();
    Instalar();
    Descargar(1);
    Descargar(2);
    const Archivos limpia = Datos();

    struct Caso {
        const char* estorbo;  // made a folder, or a file when it names none
        const char* nombrado; // the copy the line names; none when the download runs
    };
    const Caso casos[] = {
        {"data/Xml/Previous.tmp", "data/Xml/Previous.tmp/"},
        {"data/Xml/economy.xml", nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.estorbo);
        const QString estorbo = carpeta.Archivo(QLatin1String(caso.estorbo));
        Instalar();
        Descargar(1);
        const Archivos antes = Datos();
        const bool documento = QFile::exists(estorbo);
        const QByteArray previo = LeerBytes(estorbo);
        const auto quitar = [&] {
            if (documento) {
                QDir(estorbo).removeRecursively();
                carpeta.Escribir(QLatin1String(caso.estorbo), previo);
            } else {
                QFile::remove(estorbo);
            }
        };
        if (documento) {
            QFile::remove(estorbo);
            ASSERT_TRUE(QDir().mkpath(estorbo));
        } else {
            carpeta.Escribir(QLatin1String(caso.estorbo), "a file in the way\r\n");
        }
        {
            const auto formularios = NuevaEjecucion(2);
            // The document is back once the download has started.
            QObject::connect(FConexion->MemoConexion, &QPlainTextEdit::textChanged, FConexion, [&] {
                if (documento && QFileInfo(estorbo).isDir() && !FConexion->MemoConexion->toPlainText().isEmpty())
                    quitar();
            });
            FConexion->BitBtnConexionClick();
            // A folder is named as one, and the stop in the same line, with
            // what a download in a later week would lose.
            const QString semana = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
            EXPECT_EQ(FConexion->MemoErrores->toPlainText(),
                      caso.nombrado
                          ? QString::fromUtf8("Error. No se pudo crear la carpeta %1 (puede que el disco esté lleno, o "
                                              "que haya un fichero con su nombre). La descarga se detuvo antes de su "
                                              "primer documento, así que no se cambió ningún documento ni tabla. Haga "
                                              "sitio o permita escribir en la carpeta, y vuelva a iniciar Dornavel: "
                                              "descarga una vez por sesión. Si la próxima descarga es de una semana "
                                              "posterior, la semana %2 se salta: no se registran sus finanzas, los "
                                              "cambios de los jugadores y las cifras del club de esa semana posterior "
                                              "cuentan desde la última semana guardada, y sus partidos, en la medida "
                                              "en que el juego aún los liste, toman las cifras de esa semana "
                                              "posterior salvo el ánimo de la afición y el espíritu del equipo, que "
                                              "son los de la última semana guardada.")
                                .arg(QLatin1String(caso.nombrado), semana)
                          : QString());
        }
        if (!documento)
            quitar();
        if (caso.nombrado) {
            // Nothing of the week is left on disk, not even a record.
            ComoLaLimpia(conexion::SinMarcasDeLaSemana(antes), conexion::SinMarcasDeLaSemana(Datos()));
            Descargar(2);
        }
        ComoLaLimpia(limpia, Datos());
    }
}

} // namespace
