// The Team tab's history side run headless: the week's change marks and
// their logs, the club tables a download adds to, the fans' matches table
// that was not read, a deleted row read again, the output page at the
// window's default size, and the texts of the history pages in the shipped
// language files.

#include "foundation/Ajustes.h"
#include "squad/UEquipo.h"

#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "platform/DecimalSeparator.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "foundation/UDataModule1.h"
#include "foundation/UTablas.h"
#include "squad/ApoyoEquipo.h"
#include "squad/EdicionEquipo.h"
#include "support/ArchivoSinEscritura.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Jugador(const char* id, std::initializer_list<const char*> valores)
{
    static const char* const elementos[] = {"PlayerForm",   "Experience",  "StaminaSkill", "PlaymakerSkill",
                                            "WingerSkill",  "ScorerSkill", "KeeperSkill",  "PassingSkill",
                                            "DefenderSkill", "SetPiecesSkill", "TSI", "Salary"};
    QByteArray xml = QByteArray("<Player><PlayerID>") + id + "</PlayerID>";
    int i = 0;
    for (const char* valor : valores) {
        xml += QByteArray("<") + elementos[i] + ">" + valor + "</" + elementos[i] + ">";
        ++i;
    }
    return xml + "</Player>";
}

class HistoriaTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        FijarSeparadorDecimal(QLatin1Char(','));
        EsPrimeraEjecucion = false;
        carpeta.CopiarDatosPristinos();
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nTeamID=900101\r\nFactorMoneda=10\r\n");
        IdiomaDistribuido(carpeta);
        DataModule1 = new TDataModule1();
        // The Team tab reads what it needs from the settings: no Options
        // form is made.
        Ajustes().TeamID = QStringLiteral("900101");
        Ajustes().Temporada = QStringLiteral("100");
        Ajustes().Semana = QStringLiteral("01");
    }
    void TearDown() override
    {
        delete FEquipo;
        FEquipo = nullptr;
        delete FTablas;
        FTablas = nullptr;
        delete DataModule1;
        DataModule1 = nullptr;
        InstalarServicioMensajes(nullptr);
        FijarSeparadorDecimal(QChar());
    }

    // A skill log of two rows, Ana's of 100-01 and Bo's of 99-16.
    void RegistroDeHabilidades()
    {
        TIxoStringGrid registro(7, 4, 0, 1);
        registro.Encryption = false;
        registro.SetCells(0, 1, QStringLiteral("100-01"));
        registro.SetCells(1, 1, QStringLiteral("Ana"));
        registro.SetCells(0, 2, QStringLiteral("99-16"));
        registro.SetCells(1, 2, QStringLiteral("Bo"));
        registro.Filename = carpeta.Archivo("data/ChangesSkill.dat");
        registro.SaveToFile();
    }

    // The user picks Bo's row of the skill log and deletes it.
    void BorrarFilaDeBo()
    {
        TIxoStringGrid& habilidades = FEquipo->IxoStringGridCambiosHabilidades->Grid();
        habilidades.SetCurrentCell(1, 2);
        FEquipo->IxoStringGridVentasClick(FEquipo->IxoStringGridCambiosHabilidades);
        mensajes.respuestas = {Respuesta::Ok};
        FEquipo->ButtonBorrarJugadorClick(FEquipo->Button1);
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;
};

TEST_F(HistoriaTest, MarcasDeLaSemanaYSusRegistros)
{
    FEquipo = new TFEquipo();
    FEquipo->FormCreate();
    // The table as the download rebuilt it: Ana (id 11) and Bo, who just
    // arrived (id 12).
    TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    tabla.SetRowCount(4);
    const char* const ana[] = {"6", "3", "6", "8", "4", "3", "1", "6", "9", "2", "1250", "1900"};
    for (int k = 0; k < 12; ++k)
        tabla.SetCells(16 + k, 1, QString::fromLatin1(ana[k]));
    tabla.SetCells(1, 1, QStringLiteral("Ana"));
    tabla.SetCells(46, 1, QStringLiteral("11"));
    tabla.SetCells(1, 2, QStringLiteral("Bo"));
    tabla.SetCells(16, 2, QStringLiteral("4"));
    tabla.SetCells(26, 2, QStringLiteral("1234567"));
    tabla.SetCells(46, 2, QStringLiteral("12"));

    carpeta.Escribir("data/Xml/players.xml",
                     "<HattrickData><Team><PlayerList>"
                         + Jugador("11", {"6", "3", "6", "8", "4", "3", "1", "6", "9", "2", "1250", "19000"})
                         + Jugador("12", {"4", "2", "5", "5", "5", "5", "5", "5", "5", "5", "1234567", "5000"})
                         + "</PlayerList></Team></HattrickData>");
    // The previous week, in the older stored layout.
    carpeta.Escribir("data/Xml/playersOld.xml",
                     "<HattrickData><Players>"
                         + Jugador("11", {"5", "3", "7", "8", "4", "3", "1", "6", "9", "2", "1000", "20000"})
                         + "</Players></HattrickData>");
    FEquipo->CambiosJugadores(carpeta.Archivo("data/Xml/players.xml"), carpeta.Archivo("data/Xml/playersOld.xml"),
                              tabla);

    struct Marca {
        int col;
        const char* celda;
    };
    const Marca marcas[] = {
        {16, "6 +1"},                 // form 5 to 6
        {17, "3"},                    // unchanged: no sign
        {18, "6 -1"},                 // stamina 7 to 6
        {26, "     1 250 +250"},      // TSI regrouped as the download writes it
        {27, "      1 900 -100"},     // 19 000 krona at 10 per unit, 1 000 krona less
    };
    for (const Marca& m : marcas)
        EXPECT_EQ(tabla.Cells(m.col, 1), QString::fromLatin1(m.celda)) << m.col;
    // The new arrival keeps the plain values of the rebuild.
    EXPECT_EQ(tabla.Cells(26, 2), QStringLiteral("1234567"));

    // A seven-digit TSI keeps every digit.
    carpeta.Escribir("data/Xml/playersOld.xml",
                     "<HattrickData><Team><PlayerList>"
                         + Jugador("12", {"4", "2", "5", "5", "5", "5", "5", "5", "5", "5", "1234500", "5000"})
                         + "</PlayerList></Team></HattrickData>");
    FEquipo->CambiosJugadores(carpeta.Archivo("data/Xml/players.xml"), carpeta.Archivo("data/Xml/playersOld.xml"),
                              tabla);
    EXPECT_EQ(tabla.Cells(26, 2), QStringLiteral("1 234 567 +67"));

    // The logs of the week: one row per level change, this season-week.
    TIxoStringGrid& forma = FEquipo->IxoStringGridCambiosForma->Grid();
    TIxoStringGrid& habilidades = FEquipo->IxoStringGridCambiosHabilidades->Grid();
    forma.SetRowCount(2);
    habilidades.SetRowCount(2);
    FEquipo->CompletarCambios();
    EXPECT_EQ(forma.Rows(1), (std::vector<QString>{"100-01", "Ana", "inadequate", "+1", "passable"}));
    EXPECT_EQ(habilidades.Rows(1),
              (std::vector<QString>{"100-01", "Ana", "solid", "-1", "passable", "1", ""}));
    EXPECT_EQ(habilidades.RowCount(), 3);
}

TEST_F(HistoriaTest, UnaTablaDePartidosDeAficionadosNoLeidaNoSeSobrescribe)
{
    carpeta.Escribir("data/FansMatches.dat", "TIxoStringGrid\r\n"); // damaged
    carpeta.Escribir("data/Xml/fans.xml",
                     "<HattrickData><FetchedDate>2027-12-15 10:00:00</FetchedDate><Team><PlayedMatches><Match>"
                     "<MatchID>1</MatchID><SoldSeats>100</SoldSeats></Match></PlayedMatches></Team></HattrickData>");
    FTablas = new TFTablas();
    FTablas->CargarTablas();
    FEquipo = new TFEquipo();
    FEquipo->FormCreate();
    FEquipo->DescargaAficionados();
    FEquipo->DescargaAficionados();
    EXPECT_EQ(Leer(carpeta.Archivo("data/FansMatches.dat")), QByteArray("TIxoStringGrid\r\n"));
    // Told by the Team tab's lasting notice, named in the program folder;
    // no box.
    EXPECT_TRUE(mensajes.textos.filter(QStringLiteral("FansMatches.dat")).isEmpty())
        << mensajes.textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(FEquipo->AvisoTablas->text().contains(QStringLiteral("data/FansMatches.dat")))
        << FEquipo->AvisoTablas->text().toStdString();
}

TEST_F(HistoriaTest, TablasDelClubDeUnaDescarga)
{
    carpeta.Escribir("data/Xml/club.xml",
                     "<HattrickData><FetchedDate>2027-12-15 10:00:00</FetchedDate><Team><Specialists>"
                     "<AssistantTrainers>2</AssistantTrainers><Psychologists>1</Psychologists>"
                     "<PressSpokesmen>1</PressSpokesmen><Physiotherapists>1</Physiotherapists><Doctors>3</Doctors>"
                     "</Specialists></Team></HattrickData>");
    carpeta.Escribir("data/Xml/training.xml",
                     "<HattrickData><FetchedDate>2027-12-15 10:00:00</FetchedDate><Team><Morale>6</Morale>"
                     "<SelfConfidence>4</SelfConfidence></Team></HattrickData>");
    FEquipo = new TFEquipo();
    FEquipo->FormCreate(); // runs the staff step on the stored club document
    FEquipo->Club2();
    const TIxoStringGrid& staff = FEquipo->IxoStringGridStaff->Grid();
    EXPECT_EQ(staff.Cells(8, 1), QStringLiteral("3"));
    EXPECT_EQ(staff.Cells(1, 1), QStringLiteral("2027-12-15_"));
    EXPECT_EQ(FEquipo->IxoStringGridEspiritu->Grid().Cells(2, 1), QStringLiteral("6"));
    EXPECT_EQ(FEquipo->IxoStringGridConfianza->Grid().Cells(3, 1), QStringLiteral("0"));
    // Saved with the form's tables.
    EXPECT_TRUE(Leer(carpeta.Archivo("data/ClubMorale.dat")).contains("2027-12-15_"));
    // The marker orders the table; the user reads the date alone, in the
    // cell and in its tooltip.
    for (const TIxoStringGridView* vista : {FEquipo->IxoStringGridStaff, FEquipo->IxoStringGridEspiritu}) {
        EXPECT_EQ(vista->TextoCelda(1, 1), QStringLiteral("2027-12-15"));
        EXPECT_EQ(vista->TextoCelda(0, 1), vista->Grid().Cells(0, 1));
    }
}

TEST_F(HistoriaTest, BorrarUnaFilaPreguntaYCancelarNoEscribeNada)
{
    // A skill log of two rows and an injury history of two records.
    RegistroDeHabilidades();
    TIxoStringGrid lesiones(10, 3, 0, 0);
    lesiones.Encryption = false;
    for (int r = 0; r < 2; ++r) {
        lesiones.SetCells(0, r, QStringLiteral("12"));
        lesiones.SetCells(4, r, r == 0 ? QStringLiteral("2027-12-01 10:00:00") : QStringLiteral("2027-12-08 10:00:00"));
        lesiones.SetCells(8, r, QStringLiteral("1000"));
    }
    lesiones.Filename = carpeta.Archivo("data/Injuries.dat");
    lesiones.SaveToFile();
    FEquipo = new TFEquipo();
    FEquipo->FormCreate();
    const QByteArray registroAntes = Leer(carpeta.Archivo("data/ChangesSkill.dat"));

    // The delete button follows the clicked row; Cancel keeps the row.
    TIxoStringGrid& habilidades = FEquipo->IxoStringGridCambiosHabilidades->Grid();
    habilidades.SetCurrentCell(1, 3); // the blank last row
    FEquipo->IxoStringGridVentasClick(FEquipo->IxoStringGridCambiosHabilidades);
    EXPECT_FALSE(FEquipo->Button1->isEnabled());
    habilidades.SetCurrentCell(1, 2);
    FEquipo->IxoStringGridVentasClick(FEquipo->IxoStringGridCambiosHabilidades);
    EXPECT_TRUE(FEquipo->Button1->isEnabled());
    mensajes.respuestas = {Respuesta::Cancel};
    FEquipo->ButtonBorrarJugadorClick(FEquipo->Button1);
    EXPECT_EQ(habilidades.RowCount(), 4);
    EXPECT_EQ(Leer(carpeta.Archivo("data/ChangesSkill.dat")), registroAntes);
    // OK deletes it and saves the log.
    mensajes.respuestas = {Respuesta::Ok};
    FEquipo->ButtonBorrarJugadorClick(FEquipo->Button1);
    EXPECT_EQ(Columna(habilidades, 1), (QStringList{"Ana", ""}));
    EXPECT_FALSE(Leer(carpeta.Archivo("data/ChangesSkill.dat")).contains("Bo"));

    // An injury record: asked once; Cancel leaves the file as it is.
    TIxoStringGrid& lista = FEquipo->IxoStringGridLesionadosJugadores->Grid();
    lista.SetCells(0, 0, QStringLiteral("12"));
    lista.SetCurrentCell(1, 0);
    FEquipo->IxoStringGridLesionadosJugadoresClick();
    TIxoStringGrid& historia = FEquipo->IxoStringGridLesionadosHistorico->Grid();
    ASSERT_EQ(historia.RowCount(), 4);
    historia.SetCurrentCell(1, 1); // the newest record
    FEquipo->IxoStringGridLesionadosHistoricoClick();
    EXPECT_TRUE(FEquipo->ButtonLesionadosBorrar->isEnabled());
    const QByteArray lesionesAntes = Leer(carpeta.Archivo("data/Injuries.dat"));
    mensajes.textos.clear();
    mensajes.respuestas = {Respuesta::Cancel};
    FEquipo->ButtonLesionadosBorrarClick();
    EXPECT_EQ(mensajes.textos.size(), 1);
    EXPECT_EQ(Leer(carpeta.Archivo("data/Injuries.dat")), lesionesAntes);
    mensajes.respuestas = {Respuesta::Ok};
    FEquipo->ButtonLesionadosBorrarClick();
    EXPECT_EQ(FEquipo->IxoStringGridLesiones.RowCount(), 2);
    EXPECT_EQ(FEquipo->IxoStringGridLesiones.Cells(4, 0), QStringLiteral("2027-12-01 10:00:00"));
    EXPECT_EQ(historia.RowCount(), 3);
}

// A row the user deletes while its table cannot be written stays deleted
// when the tables are read again from their files (as after a stopped
// download), and reaches the file once it can be written.
TEST_F(HistoriaTest, UnaFilaBorradaQueEsperaSuGuardadoSigueBorradaAlLeerOtraVez)
{
    RegistroDeHabilidades();
    FEquipo = new TFEquipo();
    ArchivoSinEscritura sinEscritura(carpeta.Archivo("data/ChangesSkill.dat"));
    if (!sinEscritura.Bloqueado())
        GTEST_SKIP() << "this system lets every file be replaced";
    BorrarFilaDeBo();
    const TIxoStringGrid& habilidades = FEquipo->IxoStringGridCambiosHabilidades->Grid();
    ASSERT_EQ(Columna(habilidades, 1), (QStringList{"Ana", ""}));
    EXPECT_TRUE(Leer(carpeta.Archivo("data/ChangesSkill.dat")).contains("Bo"));

    FEquipo->RecargarTablas();
    EXPECT_EQ(Columna(habilidades, 1), (QStringList{"Ana", ""}));
    sinEscritura.Liberar();
    EXPECT_EQ(FEquipo->GuardarPendientes(), QStringList());
    EXPECT_FALSE(Leer(carpeta.Archivo("data/ChangesSkill.dat")).contains("Bo"));
}

// A row the user deleted while its table could not be written, which the
// download then changed in the file (Bo's new level) before the deletion was
// saved: read again, the table holds the row as the file does, and the tab
// tells, in the program's language, that the deletion was not made again
// instead of telling it kept. Nothing of it waits for a save any more.
TEST_F(HistoriaTest, UnaFilaBorradaQueLaDescargaCambioSeDiceAlLeerOtraVez)
{
    const struct {
        const char* idioma;
        const char* archivo;
        const char* aviso;
    } casos[] = {
        {"English", "English.lng",
         "A row you deleted from data/ChangesSkill.dat (99-16, Bo) was not deleted again: the download changed that "
         "row before your deletion was saved. Check the table, and delete the row again if you still want it gone."},
        {"Espa\xc3\xb1ol", "Espanol.lng",
         "Una fila que usted borr\xc3\xb3 de data/ChangesSkill.dat (99-16, Bo) no se volvi\xc3\xb3 a borrar: la "
         "descarga cambi\xc3\xb3 esa fila antes de que se guardara su borrado. Revise la tabla y vuelva a borrarla si "
         "todav\xc3\xad" "a quiere quitarla."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        carpeta.UsarIdiomaNombrado(caso.idioma, QLatin1String(caso.archivo),
                                   "[Opciones]\r\nTeamID=900101\r\nFactorMoneda=10\r\n");
        RegistroDeHabilidades();
        delete FEquipo;
        FEquipo = new TFEquipo();
        const QString archivo = carpeta.Archivo("data/ChangesSkill.dat");
        {
            ArchivoSinEscritura sinEscritura(archivo);
            if (!sinEscritura.Bloqueado())
                GTEST_SKIP() << "this system lets every file be replaced";
            BorrarFilaDeBo();
            ASSERT_EQ(Columna(FEquipo->IxoStringGridCambiosHabilidades->Grid(), 1), (QStringList{"Ana", ""}));
        }
        TIxoStringGrid registro(7, 1, 0, 1);
        registro.Encryption = false;
        registro.CargarDimensionado(archivo);
        ASSERT_EQ(registro.Cells(1, 2), QStringLiteral("Bo"));
        registro.SetCells(2, 2, QStringLiteral("5"));
        registro.SaveToFile();

        FEquipo->RecargarTablas();
        const TIxoStringGrid& habilidades = FEquipo->IxoStringGridCambiosHabilidades->Grid();
        EXPECT_EQ(Columna(habilidades, 1), (QStringList{"Ana", "Bo", ""}));
        EXPECT_EQ(habilidades.Cells(2, 2), QStringLiteral("5"));
        EXPECT_EQ(AvisoGuardadosEquipo().toStdString(), caso.aviso);
        EXPECT_EQ(FEquipo->GuardarPendientes(), QStringList());
        EXPECT_EQ(Leer(archivo), registro.ContenidoArchivo());
    }
}

TEST_F(HistoriaTest, RendimientoDeUnPartidoGuardadoSeAnadeYSeGuarda)
{
    carpeta.Escribir("data/Xml/900101/Matches/Lineup/5_900101.xml",
                     "<HattrickData><MatchDate>2027-12-18 15:00:00</MatchDate><MatchType>1</MatchType>"
                     "<HomeTeam><HomeTeamName>Demo</HomeTeamName></HomeTeam><AwayTeam><AwayTeamName>Rival"
                     "</AwayTeamName></AwayTeam><Team><Lineup><Player><PlayerID>11</PlayerID><FirstName>Ana"
                     "</FirstName><LastName>Sol</LastName><RatingStars>4</RatingStars><RoleID>100</RoleID>"
                     "<Behaviour>0</Behaviour></Player></Lineup></Team></HattrickData>");
    FEquipo = new TFEquipo();
    FEquipo->FormCreate();
    const QByteArray antes = Leer(carpeta.Archivo("data/Output.dat"));
    // An id that is not all digits never reaches a path.
    FEquipo->IncluirRendimientoJugadores(QStringLiteral("../5"));
    EXPECT_EQ(Leer(carpeta.Archivo("data/Output.dat")), antes);
    FEquipo->IncluirRendimientoJugadores(QStringLiteral("5"));
    const QByteArray despues = Leer(carpeta.Archivo("data/Output.dat"));
    EXPECT_TRUE(despues.contains("\r\nAna Sol\r\n2027-12-18\r\n"));
    // Ana is not in the players table: her ten level cells stay empty; the
    // file ends with the cells of one empty row.
    EXPECT_TRUE(despues.endsWith(QByteArray("\r\n100\r\n0\r\n") + QByteArray("\r\n").repeated(10 + 18)));
}

// Team > Output at the window's default size, in English and in Spanish:
// the player chosen lists his own rows of the output table, newest first,
// each named as the table names it; every heading of his rated matches (the
// stars' after its star) and of his positions, and every name and match
// type, shows whole.
TEST_F(HistoriaTest, RendimientoConLasCabecerasYLosNombresEnteros)
{
    // Ana Sol's two matches, one an international friendly, and Bo Ruiz's.
    const char* const filas[][8] = {
        {"11", "Ana Sol", "2027-12-11", "8", "Demo - Otro", "3", "101", "2"},
        {"12", "Bo Ruiz", "2027-12-18", "1", "Demo - Rival", "3.5", "103", "1"},
        {"11", "Ana Sol", "2027-12-18", "1", "Demo - Rival", "4", "100", "0"},
    };
    TIxoStringGrid rendimiento(18, 4, 0, 0);
    rendimiento.Encryption = false;
    for (int fila = 0; fila < 3; ++fila)
        for (int col = 0; col < 8; ++col)
            rendimiento.SetCells(col, fila, QString::fromUtf8(filas[fila][col]));
    rendimiento.Filename = carpeta.Archivo("data/Output.dat");
    rendimiento.SaveToFile();
    for (const auto& [idioma, archivo] : {std::pair{"English", "English.lng"}, {"Espa\xc3\xb1ol", "Espanol.lng"}}) {
        SCOPED_TRACE(idioma);
        carpeta.UsarIdiomaNombrado(idioma, QLatin1String(archivo),
                                   "[Opciones]\r\nTeamID=900101\r\nFactorMoneda=10\r\n");
        delete FEquipo;
        FEquipo = new TFEquipo();
        FEquipo->PageControlEquipo->setCurrentWidget(FEquipo->TabSheetRendimiento);
        FEquipo->resize(1020, 718);
        FEquipo->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FEquipo));
        FEquipo->ComboBoxJugador[0]->setEditText(QStringLiteral("Ana Sol"));
        FEquipo->ComboBoxJugador1Change(0);
        QCoreApplication::processEvents();

        const TIxoStringGridView* partidos = FEquipo->IxoStringGridCalificaciones[0];
        const TIxoStringGrid& g = partidos->Grid();
        EXPECT_EQ(Columna(g, 1), (QStringList{"Ana Sol", "Ana Sol", ""}));
        EXPECT_EQ(Columna(g, 2), (QStringList{"2027-12-18", "2027-12-11", ""}));
        const QFontMetrics medidas(partidos->font());
        // The names and the match types, the international friendly's too.
        for (int fila = 1; fila < g.RowCount() - 1; ++fila)
            for (int col : {1, 3})
                EXPECT_LE(medidas.horizontalAdvance(g.Cells(col, fila)) + 4, partidos->columnWidth(col))
                    << g.Cells(col, fila).toStdString();
        const int estrella = Imagenes().ImageListVarios.Width() + 6;
        const TIxoStringGridView* posiciones = FEquipo->IxoStringGridPosiciones[0];
        for (const TIxoStringGridView* tabla : {partidos, posiciones})
            for (int col = 0; col < tabla->Grid().ColCount(); ++col) {
                const QString cabecera = tabla->Grid().Cells(col, 0);
                if (tabla->AnchoEnPantalla(col) <= 0 || cabecera.isEmpty())
                    continue;
                const int antes = tabla == partidos && col == 5 ? estrella : 0;
                EXPECT_LE(antes + medidas.horizontalAdvance(cabecera) + 4, tabla->columnWidth(col))
                    << cabecera.toStdString();
            }
        FEquipo->hide();
    }
}

TEST(HistoriaIdiomas, ElInglesYElEspanolTienenLosTextosDeLasPaginasDeHistoria)
{
    const char* const claves[][2] = {
        {"General", "LabelSkills"},         {"General", "LabelWeek"},
        {"General", "MessageDeleteConfirmationText1"}, {"General", "MessageDeleteConfirmationText2"},
        {"General", "Monday"},              {"General", "Tuesday"},
        {"General", "Wednesday"},           {"General", "Thursday"},
        {"General", "Friday"},              {"General", "Saturday"},
        {"General", "Sunday"},              {"General", "FansExpectationsSeason"},
        {"General", "LabelMorale"},         {"General", "LabelSelfConfidence"},
        {"General", "LabelWage"},           {"General", "TrainingType1"},
        {"Team", "StringGridCambios0"},     {"Team", "StringGridCambios1"},
        {"Team", "StringGridCambios2"},     {"Team", "StringGridCambios3"},
        {"Team", "StringGridCambios4"},     {"Team", "StringGridCambios5"},
        {"Team", "StringGridCambios6"},     {"Team", "LabelLoading"},
        {"Team", "Day"},                    {"Team", "LabelInjured"},
        {"Team", "LabelDoctors"},           {"Team", "LabelPhysiotherapists"},
        {"Team", "LabelGoaltendingCoaches"}, {"Team", "LabelAssistantCoaches"},
        {"Team", "LabelSportPsychologists"}, {"Team", "LabelSpokepersons"},
        {"Team", "LabelEconomists"},        {"Team", "LabelStaff"},
        {"Team", "PsychologicalAspects"},   {"Team", "StringGridCalificaciones2"},
        {"Team", "ChartSeries1"},           {"Team", "ChartSeries2"},
        {"Team", "ChartTitle"},             {"Team", "ChartLeftAxis"},
        {"Team", "LabelNoCost"},            {"Team", "LabelRest"},
        {"Team", "LabelTotal"},             {"Team", "LabelCost"},
        {"Team", "LabelSale"},              {"Team", "LabelProfit"},
        {"Team", "LabelAverageProfit"},     {"Team", "MessageSnapshotsNotRead"},
        {"Team", "StringGrid16"},           {"Team", "StringGrid18"},
        {"Training", "LabelDeleteRow"},     {"Training", "LabelDeletePlayer"},
        {"Economy", "LabelFanClubSize"},    {"Economy", "LabelSupportersPopularity"},
        {"Economy", "LabelSponsorsPopularity"}, {"Arena", "StringGrid11"},
        {"Arena", "StringGrid18"},          {"Arena", "SupportersPopularity"},
        {"Arena", "FansBeforeMatch"},       {"Arena", "FansAfterMatch"},
        {"Matches", "StringGridML0"},       {"Matches", "StringGridML1"},
        {"Matches", "StringGridML3"},       {"Matches", "StringGridMM8"},
        {"Matches", "StringGridDetails4"},  {"Youth", "Seller"},
        {"Youth", "Buyer"},                 {"General", "LabelSalePrice"},
        {"General", "LabelPurchasePrice"},  {"Main", "TabTransfers"},
    };
    for (const char* archivo : {"English.lng", "Espanol.lng"}) {
        const IniFile idioma(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + QLatin1String(archivo));
        for (const auto& clave : claves)
            EXPECT_TRUE(idioma.ValueExists(QLatin1String(clave[0]), QLatin1String(clave[1])))
                << archivo << " " << clave[0] << "/" << clave[1];
    }
}

} // namespace
