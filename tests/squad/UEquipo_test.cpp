// The Team tab's form run headless: creation with a damaged table, the
// saves, the column boxes kept in the ini, the formula panel and the
// direction of header clicks.

#include "foundation/UTablas.h"
#include "squad/UEquipo.h"

#include "connection/UConexion.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/DecimalSeparator.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "foundation/UDataModule1.h"
#include "shell/UOptions.h"
#include "squad/ApoyoEquipo.h"
#include "squad/EdicionEquipo.h"
#include "support/ArchivoSinEscritura.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class EquipoTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        FijarSeparadorDecimal(QLatin1Char(','));
        EsPrimeraEjecucion = false;
        carpeta.CopiarDatosPristinos();
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nTeamID=900101\r\n");
        IdiomaDistribuido(carpeta);
        DataModule1 = new TDataModule1();
        FOptions = new TFOptions();
    }
    void TearDown() override
    {
        Cerrar();
        delete FOptions;
        FOptions = nullptr;
        delete DataModule1;
        DataModule1 = nullptr;
        InstalarServicioMensajes(nullptr);
        FijarSeparadorDecimal(QChar());
    }
    void Abrir()
    {
        Cerrar();
        FEquipo = new TFEquipo();
    }
    void Cerrar()
    {
        delete FEquipo;
        FEquipo = nullptr;
    }
    // A players table of two players and the spare row.
    void DosJugadores()
    {
        TIxoStringGrid tabla(51, 4, 2, 1);
        tabla.Encryption = false;
        const std::pair<int, const char*> ana[] = {{1, "Ana"}, {7, "CD  3,00"}, {16, "6 +1"}, {17, "5"}, {18, "7"},
                                                   {19, "8"},  {20, "4"},         {21, "3"},    {22, "1"}, {23, "6"},
                                                   {24, "9"},  {25, "2"},         {46, "11"},   {49, "x"}, {50, "True"}};
        for (const auto& [col, texto] : ana)
            tabla.SetCells(col, 1, QString::fromUtf8(texto));
        tabla.SetCells(1, 2, QStringLiteral("Bo"));
        tabla.SetCells(46, 2, QStringLiteral("12"));
        tabla.SetCells(17, 2, QStringLiteral("3"));
        tabla.Filename = carpeta.Archivo(QStringLiteral("data/Players.dat"));
        tabla.SaveToFile();
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;
};

TEST_F(EquipoTest, UnaTablaDanadaSeInformaUnaVezYNoSeSobrescribe)
{
    const QByteArray danado = "TIxoStringGrid\r\n1\r\n";
    carpeta.Escribir(QStringLiteral("data/ChangesForm.dat"), danado);
    DosJugadores();
    // As at start: the table store gathers the failures and tells them
    // together (the window's start-up notice) once the forms exist; a
    // weekly table, as this one, is told by the tab's lasting notice.
    TFTablas::ReiniciarFallosTablas();
    Abrir();
    TFTablas::InformarFallosTablas();
    // The rest of the tab is there: texts, the other tables, the saves.
    EXPECT_EQ(FEquipo->PageControlEquipo->tabText(0), QStringLiteral("Players"));
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.Cells(1, 1), QStringLiteral("Ana"));
    EXPECT_TRUE(FEquipo->TablaCargada(FEquipo->IxoStringGridStaff->Grid()));
    EXPECT_FALSE(FEquipo->TablaCargada(FEquipo->IxoStringGridCambiosForma->Grid()));
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(FEquipo->AvisoTablas->text().startsWith(QStringLiteral("This table could not be read: "
                                                                       "data/ChangesForm.dat. ")))
        << FEquipo->AvisoTablas->text().toStdString();

    EXPECT_TRUE(FEquipo->GuardarDatos());
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/ChangesForm.dat"))), danado);
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Players.dat"))),
              FEquipo->IxoStringGridJugadores.ContenidoArchivo());
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

// A weekly table of the tab that is not whole is named by the tab's lasting
// notice, with no box and with its way out; the controls that would change
// it stay off, and its file is never written, while what changes another
// table still works, as the notice says. First the team spirit, a cell of
// its second week written over with control bytes: a position chosen is
// saved in the players table. Then the players table, cut in the middle of
// a line: the position chooser, which writes it, is off.
TEST_F(EquipoTest, UnaTablaSemanalNoEnteraLaNombraElAvisoYNoSeCambia)
{
    DosJugadores();
    const QByteArray cabecera = "TIxoStringGrid\r\n1\r\n0\r\n0\r\nWeek\r\nDate\r\n\r\nChanges\r\n84-06\r\n2026-12-12\r\n";
    const QByteArray espiritu = cabecera + "7\r\n+1\r\n84-05\r\n2026-12-05_\r\n6\x01\x02\r\n0\r\n\r\n\r\n\r\n\r\n";
    const QByteArray socios = cabecera + "        830\r\n+18\r\n\r\n\r\n\r\n\r\n";
    carpeta.Escribir(QStringLiteral("data/ClubMorale.dat"), espiritu);
    carpeta.Escribir(QStringLiteral("data/ClubSupporters.dat"), socios);
    TFTablas::ReiniciarFallosTablas();
    Abrir();
    TFTablas::InformarFallosTablas();
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(FEquipo->AvisoTablas->isHidden());
    EXPECT_EQ(FEquipo->AvisoTablas->text(),
              QStringLiteral("This table could not be read: data/ClubMorale.dat. It is left as it is on disk, and "
                             "what on this tab would change it is turned off. To go on: restore data/ClubMorale.dat "
                             "from a backup, or delete it to start its history again; then start Dornavel again."));
    // A week of the team spirit chosen: its delete button stays off; one of
    // the fan club's, read whole, comes on.
    FEquipo->IxoStringGridEspiritu->SetRow(1);
    FEquipo->IxoStringGridVentasClick(FEquipo->IxoStringGridEspiritu);
    EXPECT_FALSE(FEquipo->BotonesClub[3]->isEnabled());
    FEquipo->IxoStringGridAficionados->SetRow(1);
    FEquipo->IxoStringGridVentasClick(FEquipo->IxoStringGridAficionados);
    EXPECT_TRUE(FEquipo->BotonesClub[0]->isEnabled());
    EXPECT_TRUE(FEquipo->ComboBoxPosicionPreferida->isEnabled());
    FEquipo->FormShow();
    EXPECT_EQ(ElegirPosicion(1, QStringLiteral("Reserve")), QStringLiteral("** Reserve  -"));
    EXPECT_TRUE(Leer(carpeta.Archivo(QStringLiteral("data/Players.dat"))).contains("** Reserve  -"));
    // A week added to it in memory is never written.
    FEquipo->IxoStringGridEspiritu->Grid().SetCells(2, 1, QStringLiteral("8"));
    FEquipo->GuardarDatos();
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/ClubMorale.dat"))), espiritu);

    QByteArray jugadores = Leer(carpeta.Archivo(QStringLiteral("data/Players.dat")));
    jugadores.chop(3);
    carpeta.Escribir(QStringLiteral("data/Players.dat"), jugadores);
    carpeta.Escribir(QStringLiteral("data/ClubMorale.dat"), socios);
    Abrir();
    EXPECT_EQ(FEquipo->AvisoTablas->text(),
              QStringLiteral("This table could not be read: data/Players.dat. It is left as it is on disk, and what "
                             "on this tab would change it is turned off. To go on: restore data/Players.dat from a "
                             "backup, or delete it to start its history again; then start Dornavel again."));
    EXPECT_FALSE(FEquipo->ComboBoxPosicionPreferida->isEnabled());
    FEquipo->GuardarDatos();
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Players.dat"))), jugadores);
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
}

TEST_F(EquipoTest, GuardarPruebaCadaTablaYCadaArchivoEsLoQueEscribeUnGuardadoCompleto)
{
    DosJugadores();
    Abrir();
    const QByteArray jugadores = Leer(carpeta.Archivo(QStringLiteral("data/Players.dat")));
    // A table whose file cannot be written: the others are still saved, the
    // failure is reported once, and its old file is not lost. The players
    // table, which a download finds the week's sales and changes against,
    // keeps its file until every other table is saved, at every later save
    // too: the next download then finds that work again.
    QFile::remove(carpeta.Archivo(QStringLiteral("data/Sales.dat")));
    QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Sales.dat")));
    FEquipo->IxoStringGridVentas->Grid().SetCells(1, 0, QStringLiteral("changed"));
    FEquipo->IxoStringGridJugadores.SetCells(1, 2, QStringLiteral("Bob"));
    FEquipo->IxoStringGridCambiosHabilidades->Grid().SetCells(0, 0, QStringLiteral("x"));
    mensajes.textos.clear();
    EXPECT_FALSE(FEquipo->GuardarDatos());
    EXPECT_FALSE(FEquipo->GuardarDatos());
    // Told by the tab's lasting notice, never by a box (the saves run from
    // clicks and selections).
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    for (const TIxoStringGrid* grid : FEquipo->TablasGuardadas()) {
        if (grid == &FEquipo->IxoStringGridVentas->Grid())
            continue;
        if (grid == &FEquipo->IxoStringGridJugadores)
            EXPECT_EQ(Leer(grid->Filename), jugadores);
        else
            EXPECT_EQ(Leer(grid->Filename), grid->ContenidoArchivo()) << grid->Filename.toStdString();
    }
    // Once it can be written again it is saved like the rest, and the
    // players table after it.
    QDir(carpeta.Archivo(QStringLiteral("data/Sales.dat"))).removeRecursively();
    EXPECT_TRUE(FEquipo->GuardarDatos());
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Sales.dat"))),
              FEquipo->IxoStringGridVentas->Grid().ContenidoArchivo());
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Players.dat"))),
              FEquipo->IxoStringGridJugadores.ContenidoArchivo());
    // A file changed behind the form's back is written again.
    carpeta.Escribir(QStringLiteral("data/Output.dat"), "TIxoStringGrid\r\n");
    EXPECT_TRUE(FEquipo->GuardarDatos());
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Output.dat"))),
              FEquipo->IxoStringGridRendimiento.ContenidoArchivo());
}

// Work the download saved outside the tab could not be written: the players
// table keeps its file for the rest of the run, whatever is saved later.
TEST_F(EquipoTest, LaTablaDeJugadoresRetenidaNoSeGuardaEnLaEjecucion)
{
    DosJugadores();
    Abrir();
    const QByteArray jugadores = Leer(carpeta.Archivo(QStringLiteral("data/Players.dat")));
    FEquipo->IxoStringGridJugadores.SetCells(1, 2, QStringLiteral("Bob"));
    FEquipo->IxoStringGridVentas->Grid().SetCells(1, 0, QStringLiteral("changed"));
    FEquipo->RetenerTablaJugadores();
    EXPECT_FALSE(FEquipo->GuardarDatos());
    EXPECT_FALSE(FEquipo->GuardarDatos());
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Players.dat"))), jugadores);
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Sales.dat"))),
              FEquipo->IxoStringGridVentas->Grid().ContenidoArchivo());
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
}

// What the tab holds is on disk until a save fails or the players table is
// held. Read again from their files, the tables drop what the save could not
// write (here a name standing for a download's work), the shown players
// follow, and the user's next edit reaches the players table's file.
TEST_F(EquipoTest, LeidasOtraVezLasTablasLaEdicionDelUsuarioLlegaAlArchivo)
{
    DosJugadores();
    Abrir();
    FEquipo->FormShow();
    EXPECT_TRUE(FEquipo->TablasEnDisco());
    const QString ventas = carpeta.Archivo(QStringLiteral("data/Sales.dat"));
    const QByteArray ventasAntes = Leer(ventas);
    ASSERT_TRUE(QFile::remove(ventas));
    ASSERT_TRUE(QDir().mkpath(ventas));
    FEquipo->IxoStringGridVentas->Grid().SetCells(1, 0, QStringLiteral("changed"));
    EXPECT_FALSE(FEquipo->GuardarDatos());
    EXPECT_FALSE(FEquipo->TablasEnDisco()) << "a table left unwritten";
    ASSERT_TRUE(QDir(ventas).removeRecursively());
    carpeta.Escribir(QStringLiteral("data/Sales.dat"), ventasAntes);
    EXPECT_TRUE(FEquipo->GuardarDatos());
    EXPECT_TRUE(FEquipo->TablasEnDisco());

    const QByteArray jugadores = Leer(carpeta.Archivo(QStringLiteral("data/Players.dat")));
    FEquipo->IxoStringGridJugadores.SetCells(1, 2, QStringLiteral("Bob"));
    FEquipo->CompletarJugaVisible();
    FEquipo->RetenerTablaJugadores();
    EXPECT_FALSE(FEquipo->GuardarDatos());
    EXPECT_FALSE(FEquipo->TablasEnDisco()) << "the players table held";
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Players.dat"))), jugadores);

    FEquipo->RecargarTablas();
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.Cells(1, 2), QStringLiteral("Bo"));
    TIxoStringGrid& visible = FEquipo->IxoStringGridJugaVisible->Grid();
    EXPECT_EQ(Columna(visible, 1), (QStringList{"Ana", "Bo", ""}));
    // The user picks Bo and fixes his role: the file has it at once.
    visible.SetCurrentCell(3, 2);
    FEquipo->IxoStringGridJugaVisibleClick();
    FEquipo->ComboBoxPosicionPreferida->setCurrentText(QStringLiteral("Reserve"));
    FEquipo->ComboBoxPosicionPreferidaChange();
    EXPECT_TRUE(FEquipo->TablasEnDisco());
    const QByteArray guardado = Leer(carpeta.Archivo(QStringLiteral("data/Players.dat")));
    EXPECT_TRUE(guardado.contains("** Reserve  -"));
    EXPECT_FALSE(guardado.contains("Bob"));
    EXPECT_EQ(guardado, FEquipo->IxoStringGridJugadores.ContenidoArchivo());
}

// The user fixes the role of the player of that row of the visible grid;
// his position cell then.
QString FijarRol(int fila)
{
    return ElegirPosicion(fila, TextoIdioma(QStringLiteral("Transfers"), QStringLiteral("Role8")));
}

// An edit the tab cannot write outside a download (here the players table's
// file became a folder, whose cause the system does not tell) is told by a
// lasting notice on the tab in the program's language, the file named from
// the program folder and no cause guessed, never by a box; the edit stays in
// memory, and the notice goes when a later save writes it.
TEST_F(EquipoTest, UnGuardadoFallidoLoDiceLaPestanaEnElIdiomaDelPrograma)
{
    const struct {
        const char* idioma;
        const char* archivo;
        const char* aviso;
    } casos[] = {
        {"English", "English.lng",
         "Your changes on this tab are not on disk yet: Dornavel saves them as soon as it can write them and when "
         "it closes; those it cannot save are lost.\n"
         "Error. Saving table data/Players.dat. The file could not be written; the previous file is kept."},
        {"Espa\xc3\xb1ol", "Espanol.lng",
         "Sus cambios en esta pesta\xc3\xb1" "a a\xc3\xban no est\xc3\xa1n en el disco: Dornavel los guarda en cuanto "
         "pueda escribirlos y al cerrarse; los que no pueda guardar se pierden.\n"
         "Error. No se pudo guardar la tabla data/Players.dat. No se pudo escribir el fichero; se conserva el fichero "
         "anterior."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), QByteArray("[Opciones]\r\nTeamID=900101\r\nLanguage=")
                                                             + caso.idioma + "\r\nLanguageOld=" + caso.idioma
                                                             + "\r\n");
        carpeta.UsarIdiomaDistribuido(QLatin1String(caso.archivo));
        DosJugadores();
        Abrir();
        FEquipo->FormShow();
        const QLabel* aviso = FEquipo->findChild<QLabel*>(QStringLiteral("AvisoGuardados"));
        ASSERT_NE(aviso, nullptr);
        EXPECT_TRUE(aviso->isHidden());
        const QString jugadores = carpeta.Archivo(QStringLiteral("data/Players.dat"));
        const QByteArray jugadoresAntes = Leer(jugadores);
        ASSERT_TRUE(QFile::remove(jugadores));
        ASSERT_TRUE(QDir().mkpath(jugadores + QStringLiteral("/dentro")));
        mensajes.textos.clear();
        const QString rol = FijarRol(2);
        ASSERT_TRUE(rol.startsWith(QStringLiteral("** "))) << rol.toStdString();
        EXPECT_FALSE(FEquipo->GuardarDatos());
        EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(aviso->isHidden());
        EXPECT_EQ(aviso->text().toStdString(), caso.aviso);

        // Room is made: the next save writes the edit and the notice goes.
        ASSERT_TRUE(QDir(jugadores).removeRecursively());
        carpeta.Escribir(QStringLiteral("data/Players.dat"), jugadoresAntes);
        EXPECT_TRUE(FEquipo->GuardarDatos());
        EXPECT_TRUE(aviso->isHidden());
        EXPECT_EQ(Leer(jugadores), FEquipo->IxoStringGridJugadores.ContenidoArchivo());
        EXPECT_TRUE(Leer(jugadores).contains(rol.toUtf8()));
        EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    }
}

// At the default size the notice of one table not on disk is read whole in
// its room of two lines, in English and Spanish: the last line names the
// table and the cause.
TEST_F(EquipoTest, ElAvisoDeUnaTablaSinGuardarSeLeeEnteroAlTamanoPorDefecto)
{
    for (const char* idioma : {"English", "Espa\xc3\xb1ol"}) {
        SCOPED_TRACE(idioma);
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), QByteArray("[Opciones]\r\nTeamID=900101\r\nLanguage=")
                                                             + idioma + "\r\nLanguageOld=" + idioma + "\r\n");
        carpeta.UsarIdiomaDistribuido(idioma[1] == 'n' ? QStringLiteral("English.lng") : QStringLiteral("Espanol.lng"));
        DosJugadores();
        Abrir();
        QTabWidget pestanas;
        pestanas.addTab(FEquipo, QStringLiteral("Team"));
        pestanas.resize(1020, 718);
        pestanas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pestanas));
        const QString jugadores = carpeta.Archivo(QStringLiteral("data/Players.dat"));
        const QByteArray antes = Leer(jugadores);
        ASSERT_TRUE(QFile::remove(jugadores));
        ASSERT_TRUE(QDir().mkpath(jugadores + QStringLiteral("/dentro")));
        FijarRol(2);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const auto* lugar = FEquipo->findChild<QScrollArea*>(QStringLiteral("LugarAvisoGuardados"));
        const auto* aviso = FEquipo->findChild<QLabel*>(QStringLiteral("AvisoGuardados"));
        ASSERT_NE(lugar, nullptr);
        ASSERT_NE(aviso, nullptr);
        ASSERT_TRUE(aviso->text().contains(QStringLiteral("data/Players.dat"))) << aviso->text().toStdString();
        EXPECT_LE(aviso->heightForWidth(lugar->viewport()->width()), lugar->viewport()->height())
            << aviso->text().toStdString() << "\n"
            << QFontMetrics(aviso->font()).horizontalAdvance(aviso->text().section(QLatin1Char('\n'), 0, 0))
            << " pixels of text in " << lugar->viewport()->width();
        EXPECT_FALSE(lugar->verticalScrollBar()->isVisible());
        ASSERT_TRUE(QDir(jugadores).removeRecursively());
        carpeta.Escribir(QStringLiteral("data/Players.dat"), antes);
        pestanas.removeTab(0);
        FEquipo->setParent(nullptr);
        Cerrar();
    }
}

// A cause the system tells is told as it is, in the program's language; an
// unknown one is not guessed at.
TEST_F(EquipoTest, LaCausaDeUnGuardadoFallidoSeDiceSoloCuandoSeSabe)
{
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                     "[Opciones]\r\nLanguage=Espa\xc3\xb1ol\r\nLanguageOld=Espa\xc3\xb1ol\r\n");
    carpeta.Reabrir();
    DosJugadores();
    const QString jugadores = carpeta.Archivo(QStringLiteral("data/Players.dat"));
    const struct {
        const char* que;
        int codigo;
        bool soloLectura;
        const char* linea;
    } casos[] = {
        {"a full disk", ENOSPC, false,
         "Error. No se pudo guardar la tabla data/Players.dat. El disco est\xc3\xa1 lleno; se conserva el fichero "
         "anterior."},
        {"a file the program may not write", 0, true,
         "Error. No se pudo guardar la tabla data/Players.dat. El fichero es de solo lectura, o no tiene permiso "
         "para escribirlo; se conserva el fichero anterior."},
        {"a cause not told", 0, false,
         "Error. No se pudo guardar la tabla data/Players.dat. No se pudo escribir el fichero; se conserva el "
         "fichero anterior."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        std::optional<ArchivoSinEscritura> sinEscritura;
        if (caso.soloLectura) {
            sinEscritura.emplace(jugadores);
            if (!sinEscritura->Bloqueado())
                continue;
        }
        EXPECT_EQ(TextoTablaNoGuardada(jugadores, caso.codigo).toStdString(), caso.linea);
    }
}

// A chosen position waits while another table of the tab cannot be written:
// here the skill log, which only the tab's showing changed (it names the
// logged skills). The notice names the table the choice changed, the players
// table, and says it waits for the log; no line of a table the user did not
// change. A cause the two tables share (a full disk, a folder the program may
// not write) is told as the players table's own.
TEST_F(EquipoTest, ElAvisoNombraSoloLasTablasQueCambioElUsuario)
{
    const struct {
        const char* idioma;
        const char* archivo;
        const char* aviso;
        const char* discoLleno;
    } casos[] = {
        {"English", "English.lng",
         "Your changes on this tab are not on disk yet: Dornavel saves them as soon as it can write them and when "
         "it closes; those it cannot save are lost.\n"
         "Error. Saving table data/Players.dat. It waits for data/ChangesSkill.dat, which could not be written; the "
         "previous file is kept.",
         "Error. Saving table data/Players.dat. The disk is full; the previous file is kept."},
        {"Espa\xc3\xb1ol", "Espanol.lng",
         "Sus cambios en esta pesta\xc3\xb1" "a a\xc3\xban no est\xc3\xa1n en el disco: Dornavel los guarda en cuanto "
         "pueda escribirlos y al cerrarse; los que no pueda guardar se pierden.\n"
         "Error. No se pudo guardar la tabla data/Players.dat. Espera a data/ChangesSkill.dat, que no se pudo "
         "escribir; se conserva el fichero anterior.",
         "Error. No se pudo guardar la tabla data/Players.dat. El disco est\xc3\xa1 lleno; se conserva el fichero "
         "anterior."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        carpeta.UsarIdiomaNombrado(caso.idioma, QLatin1String(caso.archivo),
                                   "[Opciones]\r\nTeamID=900101\r\n");
        DosJugadores();
        // Ana's stamina logged, the skill's name not written yet.
        TIxoStringGrid registro(7, 3, 0, 1);
        registro.Encryption = false;
        const char* const fila[] = {"100-01", "Ana", "6", "+1", "7", "1", ""};
        for (int col = 0; col < 7; ++col)
            registro.SetCells(col, 1, QString::fromUtf8(fila[col]));
        registro.Filename = carpeta.Archivo(QStringLiteral("data/ChangesSkill.dat"));
        registro.SaveToFile();
        Abrir();
        ArchivoSinEscritura sinEscritura(registro.Filename);
        if (!sinEscritura.Bloqueado())
            GTEST_SKIP() << "this system lets every file be replaced";
        FEquipo->FormShow();
        ASSERT_FALSE(FEquipo->IxoStringGridCambiosHabilidades->Grid().Cells(6, 1).isEmpty());
        EXPECT_EQ(AvisoGuardadosEquipo(), QString()) << "no edit of the user's yet";

        ASSERT_TRUE(FijarRol(2).startsWith(QStringLiteral("** ")));
        EXPECT_EQ(AvisoGuardadosEquipo().toStdString(), caso.aviso);
        EXPECT_EQ(TextoTablaEnEspera(carpeta.Archivo(QStringLiteral("data/Players.dat")), registro.Filename, ENOSPC)
                      .toStdString(),
                  caso.discoLleno);
    }
}

// A plain click on a player, before any edit, tells nothing about the saves
// even when the players table cannot be written (the click saves what the
// showing worked out, here his best position); the user's own edit then is
// told. The notice's coming moves and shortens nothing on the players sheet.
TEST_F(EquipoTest, UnClicSinEdicionNoMuestraElAvisoYElAvisoNoMueveLaTabla)
{
    DosJugadores();
    Abrir();
    FEquipo->resize(1020, 690);
    FEquipo->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FEquipo));
    TIxoStringGridView* vista = FEquipo->IxoStringGridJugaVisible;
    const QRect antes(vista->mapTo(FEquipo, QPoint(0, 0)), vista->size());
    ASSERT_GT(antes.height(), 100);
    ArchivoSinEscritura sinEscritura(carpeta.Archivo(QStringLiteral("data/Players.dat")));
    if (!sinEscritura.Bloqueado())
        GTEST_SKIP() << "this system lets every file be replaced";

    TIxoStringGrid& visible = vista->Grid();
    for (int fila : {1, 2}) {
        visible.SetCurrentCell(3, fila);
        FEquipo->IxoStringGridJugaVisibleClick();
    }
    EXPECT_FALSE(FEquipo->TablasEnDisco()) << "the click's save failed";
    EXPECT_EQ(AvisoGuardadosEquipo(), QString());

    FijarRol(2);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(AvisoGuardadosEquipo().contains(QStringLiteral("data/Players.dat")))
        << AvisoGuardadosEquipo().toStdString();
    EXPECT_EQ(QRect(vista->mapTo(FEquipo, QPoint(0, 0)), vista->size()), antes);
}

// A notice longer than its room scrolls within it; once the edits are on
// disk and it goes while another tab is in view (as a download saves them),
// no scroll bar of its text is left in the empty room.
TEST_F(EquipoTest, ElAvisoQueSeVaNoDejaSuBarra)
{
    DosJugadores();
    Abrir();
    // The tab among others, as the main window holds it.
    QTabWidget pestanas;
    pestanas.addTab(FEquipo, QStringLiteral("Team"));
    pestanas.addTab(new QWidget(), QStringLiteral("Connection"));
    pestanas.resize(1020, 720);
    pestanas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pestanas));
    const auto* lugar = FEquipo->findChild<QScrollArea*>(QStringLiteral("LugarAvisoGuardados"));
    ASSERT_NE(lugar, nullptr);
    EXPECT_FALSE(lugar->verticalScrollBar()->isVisible());
    // Two tables the tab saves apart cannot be written: a folder at their
    // names. The user fixes a role, which waits for the first, and writes a
    // note on a player of the group whose table is the second: the notice
    // then has three lines.
    const QStringList tablas{QStringLiteral("data/MatchOrders.dat"), QStringLiteral("data/PlayersGroupA.dat")};
    QMap<QString, QByteArray> antes;
    for (const QString& tabla : tablas) {
        const QString ruta = carpeta.Archivo(tabla);
        if (QFile::exists(ruta))
            antes[tabla] = Leer(ruta);
        QFile::remove(ruta);
        ASSERT_TRUE(QDir().mkpath(ruta + QStringLiteral("/dentro")));
    }
    FijarRol(2);
    TIxoStringGridView* grupoA = FEquipo->IxoStringGridJugador1;
    grupoA->SetRow(1);
    FEquipo->IxoStringGridJugador1Click(grupoA);
    FEquipo->EditNotas->setText(QStringLiteral("left foot"));
    QCoreApplication::processEvents();
    for (const QString& tabla : tablas)
        ASSERT_TRUE(AvisoGuardadosEquipo().contains(tabla)) << AvisoGuardadosEquipo().toStdString();
    EXPECT_TRUE(lugar->verticalScrollBar()->isVisible()) << "three lines scroll in the room of two";

    for (const QString& tabla : tablas) {
        ASSERT_TRUE(QDir(carpeta.Archivo(tabla)).removeRecursively());
        if (antes.contains(tabla))
            carpeta.Escribir(tabla, antes.value(tabla));
    }
    pestanas.setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(FEquipo->GuardarDatos());
    QCoreApplication::processEvents();
    pestanas.setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(AvisoGuardadosEquipo(), QString());
    EXPECT_FALSE(lugar->verticalScrollBar()->isVisible());
    // The fixture closes the tab itself.
    pestanas.removeTab(0);
    FEquipo->setParent(nullptr);
}

TEST_F(EquipoTest, LasAlturasDeLosPanelesVanAlIni)
{
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Equipo]\r\nGridAltura=260\r\n");
    carpeta.Reabrir();
    DosJugadores();
    Abrir(); // never shown, as the download's forms
    EXPECT_TRUE(FEquipo->GuardarDatos());
    EXPECT_EQ(IniPrograma->ReadInteger(QStringLiteral("Equipo"), QStringLiteral("GridAltura"), 0), 260);
    EXPECT_EQ(IniPrograma->ReadInteger(QStringLiteral("Equipo"), QStringLiteral("DetallesPanel1"), 0), 340);
    EXPECT_EQ(IniPrograma->ReadInteger(QStringLiteral("Equipo"), QStringLiteral("DetallesPanel3"), 0), 168);
}

TEST_F(EquipoTest, LasCasillasDeColumnasSeConservanAlReiniciar)
{
    DosJugadores();
    Abrir();
    const auto casilla = [](const char* nombre) { return FEquipo->findChild<QCheckBox*>(QLatin1String(nombre)); };
    ASSERT_NE(casilla("CheckBoxTSI"), nullptr);
    EXPECT_EQ(FEquipo->CasillasColumnas.size(), 34u);
    EXPECT_TRUE(casilla("CheckBoxTSI")->isChecked());
    casilla("CheckBoxTSI")->setChecked(false);
    casilla("CheckBoxEntrenador")->setChecked(false);
    EXPECT_EQ(FEquipo->IxoStringGridJugaVisible->ColWidths(29), 0);
    EXPECT_GT(FEquipo->IxoStringGridJugaVisible->ColWidths(30), 0);

    Cerrar();
    carpeta.Reabrir();
    Abrir();
    EXPECT_FALSE(casilla("CheckBoxTSI")->isChecked());
    EXPECT_FALSE(casilla("CheckBoxEntrenador")->isChecked());
    EXPECT_TRUE(casilla("CheckBoxSalario")->isChecked());
    for (int col : {29, 41, 42})
        EXPECT_EQ(FEquipo->IxoStringGridJugaVisible->ColWidths(col), 0) << col;
    EXPECT_GT(FEquipo->IxoStringGridJugaVisible->ColWidths(30), 0);
}

TEST_F(EquipoTest, PanelDeFormulasDelJugadorElegido)
{
    DosJugadores();
    Abrir();
    FEquipo->FormShow();
    TIxoStringGrid& visible = FEquipo->IxoStringGridJugaVisible->Grid();
    ASSERT_EQ(visible.RowCount(), 4);
    EXPECT_EQ(visible.Cells(49, 1), QStringLiteral("11"));
    visible.SetCurrentCell(3, 1);
    FEquipo->IxoStringGridJugaVisibleClick();
    // An unreadable loyalty leaves its box empty; the rest follows Ana.
    EXPECT_EQ(FEquipo->ComboBoxFidelidad->currentIndex(), -1);
    EXPECT_EQ(FEquipo->ComboBoxExperiencia->currentIndex(), 5);
    EXPECT_EQ(FEquipo->ComboBoxFormaReal->currentIndex(), 5); // form 6
    EXPECT_EQ(FEquipo->ComboBoxDefensa->currentIndex(), 9);
    EXPECT_EQ(FEquipo->LabelClubOrigenE->text(), QStringLiteral("True"));
    EXPECT_EQ(FEquipo->ComboBoxPosicionPreferida->currentText(), QStringLiteral(" "));
    EXPECT_FALSE(FEquipo->LabelPosicion->text().isEmpty());
    // The empty loyalty box counts as level 0, not as a level of 255: no
    // rating goes past what levels up to 20 can give.
    for (const QLabel* rating : FEquipo->LabelsRating)
        EXPECT_LT(DecimalDeTexto(rating->text(), 99), 25.0) << rating->text().toStdString();
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.Cells(7, 1), FEquipo->LabelPosicion->text());

    // Fixing a role stores it with "-" and saves the table.
    FEquipo->ComboBoxPosicionPreferida->setCurrentText(QStringLiteral("Reserve"));
    FEquipo->ComboBoxPosicionPreferidaChange();
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.Cells(7, 1), QStringLiteral("** Reserve  -"));
    EXPECT_TRUE(Leer(carpeta.Archivo(QStringLiteral("data/Players.dat"))).contains("** Reserve  -"));
    // Fixing a position stores its rating from the panel.
    FEquipo->ComboBoxPosicionPreferida->setCurrentText(QStringLiteral("WB t M"));
    FEquipo->ComboBoxPosicionPreferidaChange();
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.Cells(7, 1),
              QStringLiteral("** WB t M  ") + FEquipo->LabelsRating[5]->text());
    FEquipo->IxoStringGridJugadoresClick();
    EXPECT_EQ(FEquipo->ComboBoxPosicionPreferida->currentText(), QStringLiteral("WB t M"));

    // Changing a box re-rates without touching the table.
    const QString antes = FEquipo->IxoStringGridJugadores.Cells(7, 1);
    PesosPosiciones[0] = {0, 0, 0, 0, 100, 0, 0, 0}; // the keeper rates by goaltending alone
    FEquipo->ComboBoxExperienciaChange();
    const QString porteroAntes = FEquipo->LabelsRating[0]->text();
    FEquipo->ComboBoxPorteria->setCurrentIndex(20);
    FEquipo->ComboBoxExperienciaChange();
    EXPECT_NE(FEquipo->LabelsRating[0]->text(), porteroAntes);
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.Cells(7, 1), antes);
}

TEST_F(EquipoTest, PistasDeLaTablaVisible)
{
    DosJugadores();
    Abrir();
    FEquipo->FormShow();
    TIxoStringGrid& visible = FEquipo->IxoStringGridJugaVisible->Grid();
    visible.SetCells(20, 1, QStringLiteral("12 +1"));
    visible.SetCells(21, 1, QStringLiteral("7,4"));
    visible.SetCells(22, 1, QStringLiteral("-"));
    visible.SetCells(5, 1, QStringLiteral("2"));
    const std::pair<int, const char*> casos[] = {
        {20, "magnificent"}, {21, ""}, {22, ""}, {26, ""}, // "7,", "-" and "x" are no levels
        {28, "Mother club"}, {6, "Quick"},  {30, ""},
    };
    for (const auto& [col, pista] : casos)
        EXPECT_EQ(FEquipo->HintJugaVisible(col, 1), QString::fromUtf8(pista)) << col;
    EXPECT_EQ(FEquipo->HintJugaVisible(28, 2), QString());
}

TEST_F(EquipoTest, CabecerasAlternanElSentidoYLasNoListadasNoLoCambian)
{
    DosJugadores();
    Abrir();
    FEquipo->FormShow();
    OrdenAscendente = false;
    TIxoStringGrid& visible = FEquipo->IxoStringGridJugaVisible->Grid();
    EXPECT_FALSE(FEquipo->OrdenarCabecera(visible, 32, true));
    EXPECT_FALSE(OrdenAscendente);
    EXPECT_TRUE(FEquipo->OrdenarCabecera(visible, 1, true)); // descending first
    EXPECT_EQ(Columna(visible, 1), (QStringList{"Bo", "Ana", ""}));
    EXPECT_TRUE(OrdenAscendente);
    EXPECT_TRUE(FEquipo->OrdenarCabecera(visible, 17, true));
    EXPECT_EQ(Columna(visible, 17), (QStringList{"3", "5", ""}));
    EXPECT_FALSE(OrdenAscendente);
}

TEST_F(EquipoTest, InstantaneasHistorialBorradoYAlineacionesGuardadas)
{
    const QByteArray real =
        Leer(QStringLiteral(DORNAVEL_SOURCE_DIR "/tests/fixtures/chpp-real/scoreboard/club-2385695/players.xml"));
    carpeta.Escribir(QStringLiteral("data/Xml/Players/players_201410251200.xml"), real);
    carpeta.Escribir(QStringLiteral("data/Xml/Players/players_201411011936.xml"), real);
    carpeta.Escribir(QStringLiteral("data/Xml/LineUp/bob.dat"), "x");
    carpeta.Escribir(QStringLiteral("data/Xml/LineUp/Ana.dat"), "x");
    DosJugadores();
    Abrir();
    EXPECT_EQ(Columna(FEquipo->IxoStringGridLineUp->Grid(), 0),
              (QStringList{"Ana", "bob", ""}));
    EXPECT_EQ(FEquipo->IxoStringGridLineUp->Grid().Cells(0, 0), QStringLiteral("\"Next match\""));

    const TIxoStringGrid& lista = FEquipo->IxoStringGridDiferencias->Grid();
    ASSERT_EQ(lista.RowCount(), 3);
    EXPECT_TRUE(lista.Cells(0, 0).startsWith(QStringLiteral("2014-11-01 19:36, ")));
    EXPECT_EQ(lista.Row(), 1);

    // The history sheet shows the newest snapshot as a players grid.
    FEquipo->MostrarHistorico();
    const TIxoStringGrid& historico = FEquipo->IxoStringGridJugadoresHistorico->Grid();
    EXPECT_EQ(historico.RowCount(), 24 + 2);
    EXPECT_TRUE(FEquipo->PanelWeek->text().endsWith(lista.Cells(0, 0)));
    EXPECT_FALSE(historico.Cells(7, 1).isEmpty());
    // Its totals: 24 players, 3 074 060 TSI in all, 128 085 on average
    // (the fraction dropped), forms 142 / 24 and ages 742 / 24.
    const auto& totales = FEquipo->LabelTotalesHistorico;
    EXPECT_EQ(FEquipo->TitulosTotalesHistorico[0]->text(), QStringLiteral("Players"));
    EXPECT_EQ(FEquipo->TitulosTotalesHistorico[7]->text(), QStringLiteral("Average age"));
    EXPECT_EQ(totales[0]->text(), QStringLiteral("24"));
    EXPECT_EQ(BorrarEspacios(totales[1]->text()), QStringLiteral("3074060"));
    EXPECT_EQ(BorrarEspacios(totales[2]->text()), QStringLiteral("128085"));
    EXPECT_EQ(totales[5]->text(), QStringLiteral("5,9"));
    EXPECT_EQ(totales[7]->text(), QStringLiteral("30,9"));
    // A snapshot that cannot be read leaves the panel empty and is named
    // on the sheet, not in a box (choosing it in the list is a selection),
    // once however often it is chosen.
    EXPECT_TRUE(FEquipo->AvisoInstantaneasIlegibles->isHidden());
    carpeta.Escribir(QStringLiteral("data/Xml/Players/players_201410251200.xml"), "not a players document");
    const int avisos = int(mensajes.textos.size());
    FEquipo->IxoStringGridDiferencias2->SetRow(1);
    FEquipo->IxoStringGridDiferencias2Click(FEquipo->IxoStringGridDiferencias2);
    EXPECT_EQ(historico.RowCount(), 2);
    for (QLabel* total : totales)
        EXPECT_EQ(total->text(), QString());
    EXPECT_EQ(int(mensajes.textos.size()), avisos);
    EXPECT_FALSE(FEquipo->AvisoInstantaneasIlegibles->isHidden());
    // In words, the file named in the program folder, the cause after it.
    const QString aviso = FEquipo->AvisoInstantaneasIlegibles->text();
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("This players snapshot could not be read: "
                                                "data/Xml/Players/players_201410251200.xml (Invalid XML document: ")))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith(QStringLiteral(").")));
    EXPECT_FALSE(aviso.contains(QLatin1Char('\n'))) << aviso.toStdString();
    FEquipo->IxoStringGridDiferencias2Click(FEquipo->IxoStringGridDiferencias2);
    EXPECT_EQ(FEquipo->AvisoInstantaneasIlegibles->text(), aviso) << "named once";
    // The same in Spanish: the shipped Spanish file as the language read.
    QFile espanolLng(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/Espanol.lng"));
    ASSERT_TRUE(espanolLng.open(QIODevice::ReadOnly));
    carpeta.Escribir(QStringLiteral("language/English.lng"), espanolLng.readAll());
    carpeta.Reabrir();
    FEquipo->IxoStringGridDiferencias2Click(FEquipo->IxoStringGridDiferencias2);
    const QString espanol = FEquipo->AvisoInstantaneasIlegibles->text().split(QLatin1Char('\n')).last();
    EXPECT_TRUE(espanol.startsWith(QStringLiteral("No se pudo leer esta instantánea de los jugadores: "
                                                  "data/Xml/Players/players_201410251200.xml (")))
        << espanol.toStdString();
    IdiomaDistribuido(carpeta);

    // Deleting the chosen older snapshot, after the user confirms.
    mensajes.respuestas = {Respuesta::Ok};
    FEquipo->ButtonDiferenciasClick();
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("data/Xml/Players/players_201410251200.xml"))));
    EXPECT_TRUE(QFile::exists(carpeta.Archivo(QStringLiteral("data/Xml/Players/players_201411011936.xml"))));
    EXPECT_EQ(lista.RowCount(), 2);
}

TEST_F(EquipoTest, ColoresDeLasCeldasDeJugadores)
{
    DosJugadores();
    Abrir();
    FEquipo->FormShow();
    TIxoStringGrid& visible = FEquipo->IxoStringGridJugaVisible->Grid();
    visible.SetCurrentCell(3, 2); // Bo's row is the selected one
    struct Caso {
        int col;
        int fila;
        const char* texto;
        quint32 bgr; // 0: no fill of the painter
    };
    const Caso casos[] = {
        {16, 1, "6 +1", 0xDDFFDD}, {16, 1, "6 -1", 0xDDDDFF}, {16, 1, "6", 0xFFAA88},
        {21, 1, "7,4", 0xDBFF69},  {22, 1, "7,4", 0xDBFF69},  {21, 1, "7", 0xF0CAA6},
        {22, 1, "7", 0xFFDDDD},    {29, 1, "1 000", 0xFFFFFF}, {29, 1, "1 000 +50", 0xDDFFDD},
        {31, 1, "5 000", 0xC0DCC0}, {40, 1, "solid", 0xF0FBFF}, {26, 1, "12", 0xFFAA88},
        {41, 1, "", 0},            {41, 1, "solid", 0x00FFFF}, {17, 2, "3", 0xBBEEFF},
        {1, 2, "Bo", 0xFFFFFF},    {16, 3, "6 +1", 0},          // the spare row
    };
    for (const Caso& c : casos) {
        visible.SetCells(c.col, c.fila, QString::fromUtf8(c.texto));
        QImage imagen(40, 20, QImage::Format_RGB32);
        imagen.fill(Qt::magenta);
        {
            QPainter pintor(&imagen);
            FEquipo->IxoStringGridJugaVisibleDrawCell(pintor, c.col, c.fila, imagen.rect(), {});
        }
        const QColor esperado = c.bgr ? ColorDesdeBGR(c.bgr) : QColor(Qt::magenta);
        EXPECT_EQ(imagen.pixelColor(38, 18), esperado) << c.col << " " << c.fila << " " << c.texto;
    }
}

TEST_F(EquipoTest, SemanasDeLesionYNivelesConMarcaSeLeen)
{
    DosJugadores();
    Abrir();
    FEquipo->FormShow();
    TIxoStringGridView* vista = FEquipo->IxoStringGridJugaVisible;
    TIxoStringGrid& visible = vista->Grid();
    // The injury weeks as the download stores them, six blanks in front:
    // the number shows within its narrow column; a player who is not
    // injured shows nothing.
    const auto oscuros = [&](const char* texto) {
        visible.SetCells(ColJugadores::Lesion, 1, QString::fromLatin1(texto));
        QImage imagen(vista->AnchoEnPantalla(ColJugadores::Lesion), 20, QImage::Format_RGB32);
        imagen.fill(Qt::white);
        {
            QPainter pintor(&imagen);
            FEquipo->IxoStringGridJugaVisibleDrawCell(pintor, ColJugadores::Lesion, 1, imagen.rect(), {});
        }
        int n = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                n += qGray(imagen.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(oscuros("      2"), 0);
    EXPECT_EQ(oscuros("      -1"), 0);
    EXPECT_EQ(SemanasLesion(QStringLiteral("      3")), QStringLiteral("3"));
    EXPECT_EQ(SemanasLesion(QStringLiteral("      0")), QStringLiteral("0"));
    EXPECT_EQ(SemanasLesion(QStringLiteral("      -1")), QString());
    // A two-digit level with its change mark fits its column.
    const int ancho = QFontMetrics(vista->font()).horizontalAdvance(QStringLiteral("12 +1")) + 4;
    for (int col = ColJugadores::Forma; col <= 25; ++col)
        EXPECT_GE(vista->AnchoEnPantalla(col), ancho) << col;
}

TEST_F(EquipoTest, PosicionYEstrellasDeLosUltimosPartidos)
{
    const auto partido = [](const char* id, const char* fecha, const char* estado, const char* origen) {
        return QStringLiteral("<Match><MatchID>%1</MatchID><MatchDate>%2 15:00:00</MatchDate><SourceSystem>%3"
                              "</SourceSystem><Status>%4</Status></Match>")
            .arg(QLatin1String(id), QLatin1String(fecha), QLatin1String(origen), QLatin1String(estado));
    };
    carpeta.Escribir(QStringLiteral("data/Xml/900101/matches.xml"),
                     (QStringLiteral("<HattrickData><Team><MatchList>") + partido("3", "2024-03-09", "FINISHED", "Hattrick")
                      + partido("5", "2024-03-16", "UPCOMING", "Hattrick") + partido("4", "2024-03-12", "FINISHED", "HTOIntegrated")
                      + partido("1", "2024-03-02", "FINISHED", "Hattrick") + partido("9", "2024-02-24", "FINISHED", "Hattrick")
                      + QStringLiteral("</MatchList></Team></HattrickData>"))
                         .toUtf8());
    const auto alineacion = [&](const char* partidoId, const QString& entradas) {
        carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Lineup/%1_900101.xml").arg(QLatin1String(partidoId)),
                         (QStringLiteral("<HattrickData><Team><Lineup>") + entradas + QStringLiteral("</Lineup></Team></HattrickData>")).toUtf8());
    };
    const auto entrada = [](const char* rol, const char* jugador, const char* conducta, const char* estrellas) {
        return QStringLiteral("<Player><RoleID>%1</RoleID><PlayerID>%2</PlayerID><Behaviour>%3</Behaviour>"
                              "<RatingStars>%4</RatingStars></Player>")
            .arg(QLatin1String(rol), QLatin1String(jugador), QLatin1String(conducta), QLatin1String(estrellas));
    };
    // Match 1 (older) and 3 (newer) are the two latest finished ones.
    alineacion("1", entrada("100", "11", "0", "3") + entrada("106", "12", "1", "4,5"));
    alineacion("3", entrada("103", "11", "0", "5") + entrada("114", "12", "0", "1") + entrada("x", "12", "0", "2"));
    alineacion("4", entrada("113", "11", "0", "9"));
    alineacion("9", entrada("113", "12", "0", "9"));
    DosJugadores();
    Abrir();
    FEquipo->CompletarPartidoUltimaSemana(QStringLiteral("900101"), FEquipo->IxoStringGridJugadores);
    const TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    EXPECT_EQ(tabla.Cells(14, 1), QStringLiteral("CD"));     // newer match: central defender
    EXPECT_EQ(tabla.Cells(15, 1), QStringLiteral("5"));
    EXPECT_EQ(tabla.Cells(14, 2), QStringLiteral("W off")); // only the older match counts for him
    EXPECT_EQ(tabla.Cells(15, 2), QStringLiteral("4,5"));
    // An id that is not digits reaches no path and changes nothing.
    FEquipo->CompletarPartidoUltimaSemana(QStringLiteral("../900101"), FEquipo->IxoStringGridJugadores);
    EXPECT_EQ(tabla.Cells(15, 1), QStringLiteral("5"));
}

TEST(EquipoIdiomas, ElInglesYElEspanolTienenLosTextosDeLaPestana)
{
    QStringList claves;
    for (int n = 0; n <= 46; ++n)
        claves << QStringLiteral("Team/StringGrid%1").arg(n);
    for (int n = 0; n <= 20; ++n)
        claves << QStringLiteral("General/Skill%1").arg(n);
    for (const char* prefijo : {"Agreeability", "Aggressiveness", "Honesty"})
        for (int n = 0; n <= 5; ++n)
            claves << QStringLiteral("General/%1%2").arg(QLatin1String(prefijo)).arg(n);
    for (const char* clave :
         {"Team/LabelAbbrLoyalty", "Team/LabelAbbrMotherClub", "Team/LabelDifferences", "Team/LabelDeleteDifferences",
          "Team/LabelNPlayers", "Team/LabelAverageAge", "Team/LabelPlayerRecords", "Team/MessageStaffBad",
          "Team/MessageTablesNotRead", "Team/LabelWarned", "Team/LabelNextMatch", "General/LabelBestPosition",
          "General/LabelSelectedPosition", "General/LabelColumns", "General/Monday", "General/Sunday",
          "General/Behaviour5", "General/Behaviour7", "General/AbbrWingbackDefensive", "General/Keeper",
          "General/MessageDeleteConfirmationTitle", "Transfers/Role7", "Transfers/Role8", "Matches/LabelInjuries"})
        claves << QLatin1String(clave);
    for (const char* archivo : {"English.lng", "Espanol.lng"}) {
        const IniFile idioma(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + QLatin1String(archivo));
        for (const QString& clave : claves) {
            const qsizetype barra = clave.indexOf(QLatin1Char('/'));
            EXPECT_FALSE(idioma.ReadString(clave.left(barra), clave.mid(barra + 1), QString()).isEmpty())
                << archivo << " " << clave.toStdString();
        }
    }
}

} // namespace

namespace {

TEST_F(EquipoTest, LasPalabrasGuardadasPasanAlIdiomaNuevoUnaVez)
{
    // A players table and a skill log written in English.
    TIxoStringGrid tabla(51, 3, 2, 1);
    tabla.Encryption = false;
    const std::pair<int, const char*> ana[] = {{1, "Ana"},           {7, "** Forward  7,50"}, {33, "pleasant guy"},
                                               {37, "SOLID"},         {38, "solid"},           {39, "Offensive"},
                                               {46, "11"},            {35, "no such text"}};
    for (const auto& [col, texto] : ana)
        tabla.SetCells(col, 1, QString::fromUtf8(texto));
    tabla.Filename = carpeta.Archivo(QStringLiteral("data/Players.dat"));
    tabla.SaveToFile();
    TIxoStringGrid registro(7, 3, 0, 1);
    registro.Encryption = false;
    registro.SetCells(1, 1, QStringLiteral("Ana"));
    registro.SetCells(2, 1, QStringLiteral("solid"));
    registro.SetCells(4, 1, QStringLiteral("excellent"));
    registro.Filename = carpeta.Archivo(QStringLiteral("data/ChangesSkill.dat"));
    registro.SaveToFile();

    TIxoStringGrid ordenes(3, 26, 0, 0);
    ordenes.Encryption = false;
    ordenes.SetCells(1, 0, QStringLiteral("Offensive"));
    ordenes.SetCells(0, 21, QStringLiteral("Pressing"));
    ordenes.SetCells(0, 22, QStringLiteral("Play it cool"));
    ordenes.Filename = carpeta.Archivo(QStringLiteral("data/MatchOrders.dat"));
    ordenes.SaveToFile();

    // The user switched from English to Spanish before this start.
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QStringLiteral("Español"));
    IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("LanguageOld"), QStringLiteral("English"));
    IniPrograma->UpdateFile();
    carpeta.Reabrir();
    Abrir();
    const IniFile espanol(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/Espanol.lng"));
    const auto es = [&](const char* clave) { return espanol.ReadString(QStringLiteral("General"), QLatin1String(clave), QString()); };
    const TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
    EXPECT_EQ(jugadores.Cells(33, 1), es("Agreeability2"));
    EXPECT_EQ(jugadores.Cells(37, 1), es("Skill7")); // any case
    EXPECT_EQ(jugadores.Cells(38, 1), es("Skill7"));
    EXPECT_EQ(jugadores.Cells(39, 1), es("TrainerType1"));
    EXPECT_EQ(jugadores.Cells(35, 1), QStringLiteral("no such text")); // no match: kept
    EXPECT_TRUE(jugadores.Cells(7, 1).startsWith(QStringLiteral("** ") + es("AbbrForward")));
    EXPECT_EQ(FEquipo->IxoStringGridCambiosHabilidades->Grid().Cells(2, 1), es("Skill7"));
    EXPECT_EQ(FEquipo->IxoStringGridCambiosHabilidades->Grid().Cells(4, 1), es("Skill8"));
    EXPECT_EQ(FEquipo->IxoStringGridMatchOrders.Cells(1, 0), es("Behaviour1"));
    EXPECT_EQ(FEquipo->IxoStringGridMatchOrders.Cells(0, 21), es("Tactic1"));
    EXPECT_EQ(FEquipo->IxoStringGridMatchOrders.Cells(0, 22), es("Attitude-1"));
    // Saved, and not translated again at the next start, however the
    // previous language reads then.
    Cerrar();
    EXPECT_TRUE(Leer(carpeta.Archivo(QStringLiteral("data/Players.dat"))).contains(es("Skill7").toUtf8()));
    Abrir();
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.Cells(37, 1), es("Skill7"));
}

} // namespace
