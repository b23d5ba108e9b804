// The Youth tab on a hand-made academy: the download's hand-offs (merging
// the youth players document, importing two youth matches), the lists with
// their limits and best ratings, a player's details and comments (there
// again after a restart), the next match, scouts and offers, the trainer
// and the training value; and damaged files that are never written over.

#include "youth/UAcademia.h"
#include "youth/BloquesTexto.h"

#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/GridView.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "support/DialogoFecha.h"
#include "support/ProgramFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the youth academy form against files written by hand into a temporary program folder. The
// builders below make the XML documents, and the AcademiaTest fixture fixes the clock, lays out
// the data files and reloads the table store FTablas from them through Arrancar. Order matters:
// the table files go in first, then Arrancar reads them, then the players document is merged where
// a test needs players, and TFAcademia is built last because it fills its lists while being
// created. Forms share that one store, so a later form sees what an earlier one saved, while a
// second Arrancar shows what really reached the disk.
const QString kCantera = QStringLiteral("900301");

// Builds one player element for Documento. The skills are raw XML put in as they stand, so they
// must be well formed; left out, they give an empty PlayerSkills element. The last name, the
// arrival date and the owning team 900301 are fixed, and some tests replace the name or the team
// in the finished text.
QString Jugador(const char* id, const char* nombre, const char* numero, const char* edad, const char* dias,
                const char* habilidades = "")
{
    // The arguments below follow the placeholders, not the parameters: the shirt number fills %5,
    // after the age and the days. Only the first name is decoded as UTF-8, so accents belong there
    // and nowhere else.
    return QStringLiteral("<YouthPlayer><YouthPlayerID>%1</YouthPlayerID><FirstName>%2</FirstName><LastName>Demo</LastName>"
                          "<Age>%3</Age><AgeDays>%4</AgeDays><ArrivalDate>2024-01-06 10:00:00</ArrivalDate>"
                          "<PlayerNumber>%5</PlayerNumber><Specialty>1</Specialty><PlayerSkills>%6</PlayerSkills>"
                          "<OwningYouthTeam><YouthTeamID>900301</YouthTeamID></OwningYouthTeam></YouthPlayer>")
        .arg(QLatin1String(id), QString::fromUtf8(nombre), QLatin1String(edad), QLatin1String(dias), QLatin1String(numero),
             QLatin1String(habilidades));
}

// Returns encoded bytes, ready to be written to a file or changed with a byte replacement before
// that.
QByteArray Documento(const QString& jugadores)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><FileName>youthplayerlist.xml</FileName>"
                           "<PlayerList>%1</PlayerList></HattrickData>")
                .arg(jugadores))
        .toUtf8();
}

// A line-up entry: id, role, stars, behaviour.
QString Entrada(const char* id, const char* rol, const char* estrellas, const char* comportamiento = "0")
{
    // The id is used twice, as PlayerID and as last name, so player 11 is called "J 11" in a
    // line-up while the players document calls her Ana Demo.
    return QStringLiteral("<Player><PlayerID>%1</PlayerID><RoleID>%2</RoleID><FirstName>J</FirstName><LastName>%1</LastName>"
                          "<RatingStars>%3</RatingStars><Behaviour>%4</Behaviour></Player>")
        .arg(QLatin1String(id), QLatin1String(rol), QLatin1String(estrellas), QLatin1String(comportamiento));
}

// Builds a played match with a single Team element for team 900301. The date comes without a time,
// as 10:00:00 is added here, and the type goes to the first placeholder although it is the second
// parameter.
QByteArray Alineacion(const char* fecha, const char* tipo, const QString& entradas)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><MatchType>%1</MatchType>"
                           "<MatchDate>%2 10:00:00</MatchDate><HomeTeam><HomeTeamName>Cantera Demo</HomeTeamName></HomeTeam>"
                           "<AwayTeam><AwayTeamName>Rivales</AwayTeamName></AwayTeam><Team><TeamID>900301</TeamID>"
                           "<Lineup>%3</Lineup></Team></HattrickData>")
                .arg(QLatin1String(tipo), QLatin1String(fecha), entradas))
        .toUtf8();
}

// Gives each test its own folder, recorded messages and clock. FTablas is not created in SetUp: a
// test must call Arrancar, directly or through Academia, before it builds a form. The fixture owns
// that global store and deletes it in Arrancar and TearDown.
class AcademiaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        TFTablas::ReiniciarFallosTablas();
        // The week 75-06 expected as today's in several tests follows from this date: it is 8323
        // days after 2001-05-26, which is 74 seasons of 112 days and 35 days more, so season 75
        // and, after five full weeks, week 6.
        FijarReloj(QDateTime(QDate(2024, 3, 9), QTime(12, 0)));
        carpeta.CopiarDatosPristinos();
        // The name of the country is written as UTF-8 bytes, and the literal is split after \xb1
        // because the letter a is a hexadecimal digit and would otherwise be read as part of the
        // escape. YouthTeamID must agree with the team in the documents, or the merge refuses
        // them.
        carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                         "[Opciones]\r\nTeamID=900101\r\nYouthTeamID=900301\r\nYouthTeam=Cantera Demo\r\n"
                         "Pais=Espa\xc3\xb1" "a\r\nLanguage=English\r\n");
        carpeta.UsarIdiomaDistribuido();
        // This is a global that outlives the forms, so a value left by one test would reach the
        // next. The checks that expect the youngest player in row 1 need the same start each time.
        OrdenAscendenteAcademia = false;
    }
    void TearDown() override
    {
        // The pointer is cleared after the delete because the next test's Arrancar deletes it
        // again, which is harmless only for null. The message service is withdrawn below while the
        // recorder it points to still exists.
        delete FTablas;
        FTablas = nullptr;
        FijarReloj(QDateTime());
        InstalarServicioMensajes(nullptr);
        TFTablas::ReiniciarFallosTablas();
    }

    // A start of the program: the table store reads the files again.
    void Arrancar()
    {
        // On a test's first call the pointer is null and the delete does nothing. The old store
        // goes before the new one is built, so nothing kept in memory can pass for something read
        // from disk. Tests that restart let their forms go out of scope first.
        delete FTablas;
        FTablas = new TFTablas();
    }

    // Three players; Ana plays as keeper and central defender, Bea as
    // winger in a friendly; Cris has no match.
    void Academia()
    {
        // Only Ana gets skills. Goalkeeping has a level of 4 and a limit of 6, which the limits
        // list shows in columns 20 and 21. Defending has an empty level with MayUnlock set, which
        // gives the UNLOCK text in column 24.
        const char* habilidades = "<KeeperSkill>4</KeeperSkill><KeeperSkillMax>6</KeeperSkillMax>"
                                  "<DefenderSkill MayUnlock=\"True\" /><DefenderSkillMax>5</DefenderSkillMax>";
        // The shirt numbers cover three cases: 1 is shown padded as 01, 17 is an ordinary number
        // and 100 is shown as []. The players are written in the order Ana, Bea, Cris, which is
        // not their order by age.
        carpeta.Escribir(QStringLiteral("data/Xml/900301/playersYouth.xml"),
                         Documento(Jugador("11", "Ana", "1", "16", "5", habilidades) + Jugador("12", "Bea", "17", "17", "107")
                                   + Jugador("13", "Cris", "100", "15", "50")));
        // The official match. Player 99 is in the line-up but not in the players document, and the
        // lists must still count three players.
        carpeta.Escribir(QStringLiteral("data/Xml/900301/Matches/Lineup/501_900301.xml"),
                         Alineacion("2024-02-24", "100", Entrada("11", "100", "3.5") + Entrada("12", "106", "6") + Entrada("99", "107", "2")));
        // The friendly, a week later. Ana changes from role 100 to 103, so she gets a rating in
        // two positions, and Bea's behaviour of 1 makes her an offensive winger, which has a
        // column apart from the plain winger.
        carpeta.Escribir(QStringLiteral("data/Xml/900301/Matches/Lineup/502_900301.xml"),
                         Alineacion("2024-03-02", "7", Entrada("11", "103", "4.5") + Entrada("12", "110", "5", "1")));
        Arrancar();
        // An empty text means that the merge was accepted; a refusal returns a message. The merge
        // comes before the two imports, so the players are already in the store when their matches
        // arrive.
        EXPECT_EQ(TFAcademia::CargarNuevosAntiguosJugadores(), QString());
        // The download's never-shown form, with the trainer's trainings:
        // winger (106, 110 fully) and defending (101-105).
        TFAcademia temporal;
        // The main training is index 5 and the secondary one index 3, and the training grid counts
        // them in columns 5 + 5 and 5 + 3. Both are set before the matches are imported, since the
        // week's marks depend on them.
        temporal.ComboBoxEntrenamiento1->setCurrentIndex(5);
        temporal.ComboBoxEntrenamiento2->setCurrentIndex(3);
        for (const char* partido : {"501", "502"}) {
            temporal.IncorporarJuvenilesEntrenamiento(QLatin1String(partido));
            temporal.IncorporarJuvenilesRendimiento(QLatin1String(partido));
        }
    }

    // The scout Ana Ojeadora typed whole into the scout editor.
    static void EscribirOjeador(TFAcademia& f)
    {
        f.EditNombreOjeador->setText(QStringLiteral("Ana Ojeadora"));
        f.EditLlamadaOjeador->setText(QStringLiteral("2024-03-01"));
        f.EditEdadOjeador->setText(QStringLiteral("45"));
        f.ComboBoxPosicionOjeador->setCurrentIndex(2);
        // The country is looked up by its text, so the helper does not depend on its place in the
        // list. findText gives -1 for a missing name, which would leave the list unchosen and the
        // scout incomplete.
        f.ComboBoxPaisOjeador->setCurrentIndex(f.ComboBoxPaisOjeador->findText(QString::fromUtf8("España")));
        f.EditRegionOjeador->setText(QStringLiteral("Madrid"));
        // The handler is called by hand once all the fields are filled. It brings the scout's
        // buttons up to date: a scout with every field but the country cannot be added, and after
        // this call he can.
        f.ComboBoxPaisOjeadorChange();
    }

    // Finds a player's row by the id in column 4, skipping the headings in row 0. The result is -1
    // when the id is absent, which one test uses to show that a player was not taken in. Rows are
    // looked up this way because sorting and saving may move them.
    static int Fila(const TIxoStringGrid& grid, const QString& id)
    {
        for (int f = 1; f < grid.RowCount(); ++f)
            if (grid.Cells(4, f) == id)
                return f;
        return -1;
    }

    // The message service holds a pointer to this member from SetUp until TearDown, which runs
    // before the members are destroyed.
    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;
};

// Follows the three players from the files through the store to the cells of the form. The
// expected texts include padding, so the spaces in them count.
TEST_F(AcademiaTest, DownloadsReachTheListsWithAgesTotalsAndOutput)
{
    Academia();
    TFAcademia f;
    const TIxoStringGrid& g = f.IxoStringGridAcademiaJugadores->Grid();
    // Five rows are the headings, the three players and one row more. The test stops here if the
    // count is wrong, as the checks below read fixed rows.
    ASSERT_EQ(g.RowCount(), 5);
    // Youngest first: Cris 15;050, Ana 16;005, Bea 17;107.
    EXPECT_EQ(g.Cells(4, 1), "13");
    // The age is years and days, the days padded to three digits.
    EXPECT_EQ(g.Cells(6, 1), "15;050");
    EXPECT_EQ(g.Cells(0, 1), "[]");
    EXPECT_EQ(g.Cells(4, 2), "11");
    EXPECT_EQ(g.Cells(0, 2), "01");
    EXPECT_EQ(g.Cells(6, 2), "16;005");
    EXPECT_EQ(g.Cells(6, 3), "17;107");
    // Ana: latest match as central defender (4.5), best the same; two matches.
    EXPECT_EQ(g.Cells(12, 2), "4.5");
    // Column 12 is the latest rating and 14 the best. Ana had 3.5 in goal on 2024-02-24 and 4.5 in
    // defence on 2024-03-02, so both cells hold 4.5. The match count in column 15 is right-aligned
    // to eight characters.
    EXPECT_EQ(g.Cells(14, 2), "4.5");
    EXPECT_EQ(g.Cells(15, 2), "       2");
    EXPECT_EQ(g.Cells(15, 1), "       0");
    // Best stars per position: keeper 3.5, central defender 4.5; Bea's
    // winger 6 and offensive winger 5.
    EXPECT_EQ(g.Cells(18, 2), "   3.5");
    EXPECT_EQ(g.Cells(19, 2), "   4.5");
    // The stars keep the wording of the line-up, 6 and not 6.0, behind three spaces. A position
    // never played holds just the three spaces, as column 22 shows for Bea.
    EXPECT_EQ(g.Cells(30, 3), "   6");
    EXPECT_EQ(g.Cells(32, 3), "   5");
    EXPECT_EQ(g.Cells(22, 3), "   ");
    // Totals: three players, mean of 1730, 1797 and 2011 days = 1846: 16;054.
    EXPECT_EQ(f.LabelTotalJugadores->text(), "3");
    // A year counts 112 days: Ana's 16 years and 5 days are 16 x 112 + 5 = 1797, and the mean of
    // 1846 goes back to 16 x 112 + 54.
    EXPECT_EQ(f.LabelMediaEdad->text(), "16;054");
    // With no ini section every position column is hidden; ticking the
    // central defender's box shows it and stores the choice.
    EXPECT_EQ(f.IxoStringGridAcademiaJugadores->ColWidths(19), 0);
    // Box 1 belongs to column 18 + 1, while its ini key counts from one and is therefore
    // CheckBox2. A ticked box is stored as -1. setChecked sends the box's signal, so the handler
    // runs without a click.
    f.CheckBoxPosiciones[1]->setChecked(true);
    EXPECT_EQ(f.IxoStringGridAcademiaJugadores->ColWidths(19), 30);
    EXPECT_EQ(IniPrograma->ReadString(QStringLiteral("JuvenilesPosiciones"), QStringLiteral("CheckBox2"), QString()), "-1");

    // Training: Bea's two winger weeks (an official and a friendly one),
    // Ana's defending week as central defender in the friendly.
    const TIxoStringGrid& t = f.IxoStringGridJuvenilesEntrenamiento->Grid();
    const int bea = Fila(t, QStringLiteral("12"));
    const int ana = Fila(t, QStringLiteral("11"));
    // The part before the slash belongs to the main training and the part after it to the
    // secondary one; in each part the official match stands before the semicolon and the friendly
    // after it. Bea played winger in both matches, so both halves of the main part have a 1. Ana's
    // only mark is secondary and friendly, because role 100 in the official match is not among
    // 101-105.
    EXPECT_EQ(t.Cells(5 + 5, bea), "1, ;1, / , ; , ");
    EXPECT_EQ(t.Cells(5 + 3, ana), " , ; , / , ;1, ");
    EXPECT_EQ(f.IxoStringGridJuvenilesEntrenamiento->ColWidths(5 + 4), 0); // scoring: nobody
    // The value of Ana's defending cell: Y x Z = 0,5 x 0,8.
    f.IxoStringGridJuvenilesEntrenamiento->SetCol(5 + 3);
    f.IxoStringGridJuvenilesEntrenamiento->SetRow(ana);
    f.IxoStringGridJuvenilesEntrenamientoClick();
    // The cell is spread over eight boxes in reading order, two for each pair between the
    // separators. Ana's 1 opens the fourth pair, secondary and friendly, which is box 6 counting
    // from zero.
    EXPECT_EQ(f.EditJuvenilesEntrenamientoPos[6]->text(), "1");
    EXPECT_EQ(f.EditJuvenilesValoracionEntrenamiento->text(), "0,40");
}

// Saves through three separate buttons, for the limits, the comments and the details, and then
// compares a new form after Arrancar. The first form lives in an inner block so that it is gone
// before the store it uses is replaced.
TEST_F(AcademiaTest, LimitsDetailsAndCommentsAreSavedAndThereAfterARestart)
{
    Academia();
    {
        TFAcademia f;
        const TIxoStringGrid& l = f.IxoStringGridAcademiaLimites->Grid();
        const int ana = Fila(l, QStringLiteral("11"));
        EXPECT_EQ(l.Cells(20, ana), "4");
        EXPECT_EQ(l.Cells(21, ana), "6");
        // The marker stands behind 24 spaces in the cell, so a comparison with the bare word would
        // fail.
        EXPECT_EQ(l.Cells(24, ana), QString(24, QLatin1Char(' ')) + QStringLiteral("UNLOCK"));
        EXPECT_EQ(l.Cells(18, ana), "");
        // Click Ana, judge her goalkeeping "Can improve" and save.
        f.IxoStringGridAcademiaLimites->SetRow(ana);
        // One handler serves both the limits list and the players list, and its argument tells it
        // which list's selected row to take. It fills the editors of all the pages, which is why
        // the name, the limits id and the match list are checked together.
        f.IxoStringGridAcademiaJugadoresClick(f.IxoStringGridAcademiaLimites);
        EXPECT_EQ(f.EditNombre->text(), "Ana Demo");
        EXPECT_EQ(f.EditNumero->text(), "01");
        EXPECT_EQ(f.ComboBoxEspecialidad->currentIndex(), 1);
        EXPECT_EQ(f.EditLimitePlayerID->text(), "11");
        // A player's matches are listed newest first, so row 1 is the friendly of 2024-03-02 and
        // not the match that was imported first.
        EXPECT_EQ(f.IxoStringGridJuvenilesRendimiento->Grid().Cells(1, 1), "2024-03-02");
        // Never judged: the detail page shows no levels yet.
        EXPECT_EQ(f.ComboBoxLimAct[0]->currentIndex(), -1);
        // The judgement is stored as the index of the list entry: index 3 appears as "3" in column
        // 18, which was empty before.
        f.ComboBoxLimSit[0]->setCurrentIndex(3);
        f.BitBtnLimActualizarClick();
        // The row is looked up again after the save instead of trusting the one found before it.
        const int despues = Fila(f.IxoStringGridAcademiaLimites->Grid(), QStringLiteral("11"));
        EXPECT_EQ(f.IxoStringGridAcademiaLimites->Grid().Cells(18, despues), "3");

        // Comments of Ana, then of Bea, then Ana's again: two blocks each,
        // Ana's moved to the end.
        f.IxoStringGridAcademiaLimites->SetRow(despues);
        f.IxoStringGridAcademiaJugadoresClick(f.IxoStringGridAcademiaLimites);
        f.MemoComentarios->setPlainText(QStringLiteral("Buena salida\nRápida"));
        f.BitBtnComentariosActualizarClick();
        EXPECT_EQ(mensajes.textos.last(), "Done.");
        // Her form (face 5) and a new arrival week are saved too.
        f.IxoStringGridAcademiaLimites->SetRow(despues);
        f.IxoStringGridAcademiaJugadoresClick(f.IxoStringGridAcademiaLimites);
        f.ComboBoxIconosCaras->setCurrentIndex(5);
        f.EditPromocion->setText(QStringLiteral("75-01"));
        f.BitBtnActualizarClick();
    }
    // A restart: the store reads every file again.
    Arrancar();
    // A save writes the initial and the training comments as two blocks of the same player, told
    // apart by their first line. The training block is written even when it is empty, and a line
    // break in the editor becomes a separate line of the store.
    EXPECT_EQ(FTablas->MemoAcademiaComentarios,
              (QStringList{"[PlayerID=11/BEGIN]", "[Initial]", "Buena salida", QString::fromUtf8("Rápida"), "[PlayerID=11/END]",
                           "[PlayerID=11/BEGIN]", "[Training]", "[PlayerID=11/END]"}));
    TFAcademia f;
    const int ana = Fila(f.IxoStringGridAcademiaLimites->Grid(), QStringLiteral("11"));
    f.IxoStringGridAcademiaLimites->SetRow(ana);
    f.IxoStringGridAcademiaJugadoresClick(f.IxoStringGridAcademiaLimites);
    EXPECT_EQ(f.MemoComentarios->toPlainText(), QString::fromUtf8("Buena salida\nRápida"));
    EXPECT_EQ(f.MemoComentarios2->toPlainText(), "");
    EXPECT_EQ(f.ComboBoxLimSit[0]->currentIndex(), 3);
    EXPECT_EQ(f.ComboBoxIconosCaras->currentIndex(), 5);
    EXPECT_EQ(f.EditPromocion->text(), "75-01");
}

TEST_F(AcademiaTest, DamagedTablesAndCommentFilesAreReportedOnceAndNeverWrittenOver)
{
    // A players table with a cell too many, and a comments file that
    // cannot be read (a folder where the file should be).
    QByteArray danada = LeerArchivo(carpeta.Archivo(QStringLiteral("data/AcademyPlayers.dat"))) + "sobra\r\n";
    carpeta.Escribir(QStringLiteral("data/AcademyPlayers.dat"), danada);
    // The file has to go first, since a folder cannot be made under a name that a file already
    // has. Opening the folder as a file then fails for reading and for writing.
    QFile::remove(carpeta.Archivo(QStringLiteral("data/AcademyPlayersComments.dat")));
    QDir().mkpath(carpeta.Archivo(QStringLiteral("data/AcademyPlayersComments.dat")));
    carpeta.Escribir(QStringLiteral("data/Xml/900301/playersYouth.xml"), Documento(Jugador("11", "Ana", "1", "16", "5")));
    Arrancar();
    // The damaged players table is the Youth tab's to tell, in its lasting
    // notice: no box at start.
    const int informados = int(mensajes.textos.size());
    EXPECT_EQ(informados, 0) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    // The merge runs twice, and neither call may change the file or add a message. The count taken
    // before them is the base for the later checks.
    TFAcademia::CargarNuevosAntiguosJugadores();
    TFAcademia::CargarNuevosAntiguosJugadores();
    EXPECT_EQ(LeerArchivo(carpeta.Archivo(QStringLiteral("data/AcademyPlayers.dat"))), danada);
    EXPECT_EQ(int(mensajes.textos.size()), informados);

    TFAcademia f;
    const QLabel* aviso = f.findChild<QLabel*>(QStringLiteral("AvisoTablasNoLeidas"));
    ASSERT_NE(aviso, nullptr);
    // isHidden is asked here because the form is never shown: isVisible would be false for any
    // child of an unshown window, even for a notice that is turned on.
    EXPECT_FALSE(aviso->isHidden());
    EXPECT_TRUE(aviso->text().contains(QStringLiteral("data/AcademyPlayers.dat"))) << aviso->text().toStdString();
    // The id is typed straight into the comments page, because with an unread players table there
    // is no row to choose.
    f.EditComentariosPlayerID->setText(QStringLiteral("11"));
    f.MemoComentarios->setPlainText(QStringLiteral("nota"));
    // Two saves in a row fail for the same reason but add a single message, and neither may report
    // "Done."
    f.BitBtnComentariosActualizarClick();
    f.BitBtnComentariosActualizarClick();
    EXPECT_TRUE(QFileInfo(carpeta.Archivo(QStringLiteral("data/AcademyPlayersComments.dat"))).isDir());
    EXPECT_EQ(int(mensajes.textos.size()), informados + 1);
    EXPECT_FALSE(mensajes.textos.contains(QStringLiteral("Done.")));
}

TEST_F(AcademiaTest, AnotherAcademysDocumentIsRefused)
{
    // Only the owning team inside the document changes to 555; the folder and the ini still say
    // 900301. The refusal therefore has to come from the document's content and not from its path.
    carpeta.Escribir(QStringLiteral("data/Xml/900301/playersYouth.xml"),
                     Documento(Jugador("11", "Ana", "1", "16", "5")).replace("<YouthTeamID>900301", "<YouthTeamID>555"));
    Arrancar();
    // The bytes are read after Arrancar, so the comparison covers just what the merge does to the
    // file.
    const QByteArray antes = LeerArchivo(carpeta.Archivo(QStringLiteral("data/AcademyPlayers.dat")));
    EXPECT_FALSE(TFAcademia::CargarNuevosAntiguosJugadores().isEmpty());
    EXPECT_EQ(LeerArchivo(carpeta.Archivo(QStringLiteral("data/AcademyPlayers.dat"))), antes);
}

TEST_F(AcademiaTest, NextMatchesAndTheSentLineUp)
{
    Academia();
    // The file lists the matches as 504, 503, 505, with dates of 23, 16 and 12 March, so the
    // expected order needs a sort. 503 is written "Upcoming" and drops out, which leaves 505 at
    // home and 504 away.
    carpeta.Escribir(QStringLiteral("data/Xml/900301/matches.xml"),
                     "<HattrickData><Team><MatchList>"
                     "<Match><MatchID>504</MatchID><HomeTeam><HomeTeamID>900399</HomeTeamID><HomeTeamName>Lejos</HomeTeamName>"
                     "</HomeTeam><AwayTeam><AwayTeamID>900301</AwayTeamID><AwayTeamName>Cantera Demo</AwayTeamName></AwayTeam>"
                     "<MatchDate>2024-03-23 10:00:00</MatchDate><MatchType>100</MatchType><Status>UPCOMING</Status></Match>"
                     "<Match><MatchID>503</MatchID><HomeTeam><HomeTeamID>900301</HomeTeamID><HomeTeamName>Cantera Demo</HomeTeamName>"
                     "</HomeTeam><AwayTeam><AwayTeamID>900397</AwayTeamID><AwayTeamName>Cerca</AwayTeamName></AwayTeam>"
                     "<MatchDate>2024-03-16 10:00:00</MatchDate><MatchType>100</MatchType><Status>Upcoming</Status></Match>"
                     "<Match><MatchID>505</MatchID><HomeTeam><HomeTeamID>900301</HomeTeamID><HomeTeamName>Cantera Demo</HomeTeamName>"
                     "</HomeTeam><AwayTeam><AwayTeamID>900396</AwayTeamID><AwayTeamName>Otro</AwayTeamName></AwayTeam>"
                     "<MatchDate>2024-03-12 10:00:00</MatchDate><MatchType>101</MatchType><Status>UPCOMING</Status></Match>"
                     "</MatchList></Team></HattrickData>");
    carpeta.Escribir(QStringLiteral("data/Xml/matchOrdersYouth.xml"),
                     "<HattrickData><MatchID>505</MatchID><MatchData><MatchType>101</MatchType><MatchDate>2024-03-12 10:00:00</MatchDate>"
                     "<Arena><ArenaName>Campo</ArenaName></Arena><HomeTeam><HomeTeamName>Cantera Demo</HomeTeamName>"
                     "<HomeTeamID>900301</HomeTeamID></HomeTeam><AwayTeam><AwayTeamName>Otro</AwayTeamName><AwayTeamID>900396</AwayTeamID>"
                     "</AwayTeam><Lineup>"
                     "<Player><PlayerID>11</PlayerID><RoleID>102</RoleID><FirstName>Ana</FirstName><LastName>Demo</LastName><Behaviour>0</Behaviour></Player>"
                     "<Player><PlayerID>12</PlayerID><RoleID>103</RoleID><FirstName>Bea</FirstName><LastName>Demo</LastName><Behaviour>1</Behaviour></Player>"
                     "<Player><PlayerID>20</PlayerID><RoleID>104</RoleID><FirstName>X</FirstName><LastName>Y</LastName><Behaviour>0</Behaviour></Player>"
                     "<Player><PlayerID>21</PlayerID><RoleID>107</RoleID><FirstName>X</FirstName><LastName>Z</LastName><Behaviour>0</Behaviour></Player>"
                     "<Player><PlayerID>22</PlayerID><RoleID>111</RoleID><FirstName>F</FirstName><LastName>A</LastName><Behaviour>0</Behaviour></Player>"
                     "<Player><PlayerID>23</PlayerID><RoleID>113</RoleID><FirstName>F</FirstName><LastName>B</LastName><Behaviour>0</Behaviour></Player>"
                     "<Player><PlayerID>24</PlayerID><RoleID>114</RoleID><FirstName>S</FirstName><LastName>U</LastName></Player>"
                     "<Player><PlayerID>11</PlayerID><RoleID>18</RoleID><FirstName>Ana</FirstName><LastName>Demo</LastName></Player>"
                     "</Lineup></MatchData></HattrickData>");
    // Both files are read while the form is being built, so they must be in place by now; no
    // restart is needed for them.
    TFAcademia f;
    const TIxoStringGrid& p = f.IxoStringGridProximoPartido->Grid();
    // Two upcoming matches (another letter case is not), earliest first;
    // the opponent's id whether the team plays at home or away.
    ASSERT_EQ(p.RowCount(), 4);
    EXPECT_EQ(p.Cells(0, 1), "2024-03-12");
    EXPECT_EQ(p.Cells(3, 1), "900396");
    EXPECT_EQ(p.Cells(1, 2), "Lejos - Cantera Demo");
    EXPECT_EQ(p.Cells(3, 2), "900399");
    // Roles 102, 103 and 104 make three defenders, 107 one midfielder, and 111 and 113 two
    // forwards. The entries with roles 114 and 18 have their own places on the pitch but do not
    // count towards the formation.
    EXPECT_EQ(f.LabelFormacion->text(), "3-1-2");
    EXPECT_EQ(f.PuestosCampo[102].nombre->text(), "Ana Demo");
    // Nobody was sent for role 100, and a place without a player hides its name.
    EXPECT_TRUE(f.PuestosCampo[100].nombre->isHidden());
    EXPECT_EQ(f.PuestosCampo[114].nombre->text(), "S U");
    EXPECT_EQ(f.PuestosCampo[18].nombre->text(), "Ana Demo");
    EXPECT_EQ(f.LabelMatchID->text(), "MatchID:  505");
    const TIxoStringGrid& g = f.IxoStringGridAcademiaJugadores->Grid();
    // Ana is in the line-up twice, with role 102 and later with role 18. The column keeps the
    // position on the field, and the second entry must not replace it. Behaviour 1 adds "off" for
    // Bea, and Cris, who was not sent, has an empty cell.
    EXPECT_EQ(g.Cells(37, Fila(g, QStringLiteral("11"))), "CD");
    EXPECT_EQ(g.Cells(37, Fila(g, QStringLiteral("12"))), "CD off");
    EXPECT_EQ(g.Cells(37, Fila(g, QStringLiteral("13"))), "");
}

// Spain's first season began on 2001-05-26; a season is 16 weeks of 7 days.
TEST_F(AcademiaTest, TheDateButtonsFillThePromotionAndOfferWeeks)
{
    Arrancar();
    TFAcademia f;
    EXPECT_EQ(f.SpeedButtonDate->toolTip(), QStringLiteral("Date to season and week"));

    // 99 seasons after the start is 2031-10-04: season 100 in full, not
    // cut to five characters.
    auto promocion = ResponderDialogoFecha(QStringLiteral("2031-10-04"), true);
    f.SpeedButtonDate->click();
    ASSERT_TRUE(promocion->abierto);
    EXPECT_EQ(promocion->titulo, QStringLiteral("Date to season and week"));
    EXPECT_EQ(promocion->padre, f.window());
    // 99 seasons of 112 days are 11088 days, which leads exactly to the first day of season 100,
    // hence week 01.
    EXPECT_EQ(f.EditPromocion->text(), QStringLiteral("100-01"));
    EXPECT_TRUE(promocion->dialogo.isNull());

    // The offer's week: Cancel keeps today's week; OK on 2024-02-24, 8309
    // days (74 seasons and 21 days) after the start, gives 75-04.
    f.EditOjeadoresOfertaPromocion->setText(QStringLiteral("75-06"));
    auto cancelada = ResponderDialogoFecha(QStringLiteral("2024-02-24"), false);
    f.SpeedButton1->click();
    ASSERT_TRUE(cancelada->abierto);
    EXPECT_EQ(f.EditOjeadoresOfertaPromocion->text(), QStringLiteral("75-06"));
    auto oferta = ResponderDialogoFecha(QStringLiteral("2024-02-24"), true);
    f.SpeedButton1->click();
    ASSERT_TRUE(oferta->abierto);
    EXPECT_EQ(f.EditOjeadoresOfertaPromocion->text(), QStringLiteral("75-04"));
    EXPECT_TRUE(f.findChildren<TFCalculoTemporada*>().isEmpty());
}

// Works with two forms on one store: the first adds the scout, and the second, built afterwards,
// makes the offer. The expected block fixes the order of the lines in which an offer is stored.
TEST_F(AcademiaTest, ScoutsOffersAndTheTrainer)
{
    Arrancar();
    TFAcademia f;
    EscribirOjeador(f);
    ASSERT_TRUE(f.BitBtnAnadirOjeador->isEnabled());
    f.BitBtnAnadirOjeadorClick();
    EXPECT_EQ(f.IxoStringGridAcademiaOjeadores->Grid().Cells(0, 1), "Ana Ojeadora");
    EXPECT_EQ(f.IxoStringGridAcademiaOjeadores->Grid().Cells(4, 1), "35");
    // Typing her name again: only update and delete.
    f.EditNombreOjeador->setText(QStringLiteral("Ana Ojeadora"));
    EXPECT_FALSE(f.BitBtnAnadirOjeador->isEnabled());
    EXPECT_TRUE(f.BitBtnBorrarOjeador->isEnabled());

    // An offer; the same week again is refused.
    TFAcademia g; // the offer panel lists the scouts of the creation
    g.ComboBoxOjeadoresOfertaAnadir->setCurrentIndex(0);
    // Choosing the scout fills in his region and today's week, and the test calls the handler
    // itself to get them.
    g.ComboBoxOjeadoresOfertaAnadirChange(g.ComboBoxOjeadoresOfertaAnadir);
    EXPECT_EQ(g.EditOjeadoresOfertaRegionAnadir->text(), "Madrid");
    EXPECT_EQ(g.EditOjeadoresOfertaPromocion->text(), "75-06");
    g.ComboBoxOjeadoresOfertaAnadir1->setCurrentIndex(0);
    g.ComboBoxOjeadoresOfertaAnadir2->setCurrentIndex(2);
    g.ComboBoxOjeadoresOfertaPromocionAnadir->setCurrentIndex(1);
    g.MemoOjeadoresOfertaAnadir->setPlainText(QStringLiteral("Lento"));
    g.IxoStringGridAcademiaOjeadores->SetRow(1);
    g.BitBtnOjeadoresOfertaAnadirClick();
    // Nine lines stand between the start marker and the comments: the kind, the week, the
    // position, the country, the region, the two values, the yes or no, and an empty line. The two
    // values are stored counting from one, so indexes 0 and 2 become 1 and 3.
    EXPECT_EQ(FTablas->MemoAcademiaOjeadoresOfertas,
              (QStringList{"[ScoutName=Ana Ojeadora/BEGIN]", "[Offer]", "75-06", g.ComboBoxPosicionOjeador->itemText(2), "35",
                           "Madrid", "1", "3", "NO", "", "Lento", "[ScoutName=Ana Ojeadora/END]"}));
    EXPECT_EQ(g.IxoStringGridOjeadoresOfertas->Grid().Cells(5, 1), "   1");
    // The second offer has another second value and another comment but the same scout and week,
    // and it is still refused. Those two are what make an offer a duplicate.
    g.ComboBoxOjeadoresOfertaAnadir->setCurrentIndex(0);
    g.ComboBoxOjeadoresOfertaAnadirChange(g.ComboBoxOjeadoresOfertaAnadir);
    g.ComboBoxOjeadoresOfertaAnadir1->setCurrentIndex(0);
    g.ComboBoxOjeadoresOfertaAnadir2->setCurrentIndex(0);
    g.ComboBoxOjeadoresOfertaPromocionAnadir->setCurrentIndex(1);
    g.MemoOjeadoresOfertaAnadir->setPlainText(QStringLiteral("Otra"));
    g.BitBtnOjeadoresOfertaAnadirClick();
    EXPECT_EQ(mensajes.textos.last(), "Error. This line exists.");

    // The trainer of this week.
    g.EditEntrenador->setText(QStringLiteral("Pep"));
    g.ComboBoxEntrenamiento1->setCurrentIndex(3);
    g.ComboBoxEntrenamiento2->setCurrentIndex(8);
    g.BitBtnEntrenadorActualizarClick();
    const TIxoStringGrid& e = g.IxoStringGridEntrenador->Grid();
    EXPECT_EQ(e.Cells(0, 1), "75-06");
    EXPECT_EQ(e.Cells(3, 1), "Pep");
    EXPECT_EQ(e.RowCount(), 3);
    // The stored table has no headings, so row 1 of the form's grid is row 0 here.
    EXPECT_EQ(FTablas->IxoStringGridAcademiaEntrenador.Cells(1, 0), g.ComboBoxEntrenamiento1->itemText(3));
}

} // namespace

namespace {

// Saves the same weekly text twice to show two different rules: the week's own block is replaced,
// while the players' training comments grow by one entry per save.
TEST_F(AcademiaTest, WeeklyCommentsKeepOneBlockAndTheirParagraphsReachThePlayersNewestFirst)
{
    Academia();
    TFAcademia f;
    f.EditEntrenamientoSemana->setText(QStringLiteral("75-06"));
    EXPECT_TRUE(f.BitBtnEntrenamientoComentariosActualizar->isEnabled());
    // The week 75-06 begins 74 x 112 + 5 x 7 = 8323 days after the first season's start, which is
    // the fixed date of the tests itself.
    EXPECT_EQ(f.EditEntrenamientoFecha->text(), "2024-03-09");
    // An empty line ends a paragraph and a single line break does not, so Bea's name and the line
    // below it travel together.
    f.MemoEntrenamientoComments->setPlainText(
        QString::fromUtf8("Ana Demo paró un penalti\n\nBea Demo\ncentró bien\n\nNadie"));
    f.BitBtnEntrenamientoComentariosActualizarClick();
    f.BitBtnEntrenamientoComentariosActualizarClick();
    // Six lines of text, counting the two empty ones, and the two markers make eight. A second
    // block from the repeated save would make sixteen.
    EXPECT_EQ(FTablas->MemoAcademiaEntrenamientoComentarios.size(), 8);
    EXPECT_EQ(FTablas->MemoAcademiaEntrenamientoComentarios.first(), "[TrainingWeek=75-06/BEGIN]");
    // Each save puts a dated entry first in the named player's training
    // comments; the paragraph naming nobody goes nowhere.
    const QString cabecera = QStringLiteral("75-06    2024-03-09");
    const QString ana = QString::fromUtf8("Ana Demo paró un penalti");
    // Each entry is the week and date line followed by the paragraph, with an empty line between
    // two entries. Players without initial comments get just the training block, and Cris, who is
    // not named, gets none.
    EXPECT_EQ(FTablas->MemoAcademiaComentarios,
              (QStringList{"[PlayerID=11/BEGIN]", "[Training]", cabecera, ana, "", cabecera, ana, "[PlayerID=11/END]",
                           "[PlayerID=12/BEGIN]", "[Training]", cabecera, "Bea Demo", QString::fromUtf8("centró bien"), "",
                           cabecera, "Bea Demo", QString::fromUtf8("centró bien"), "[PlayerID=12/END]"}));
    EXPECT_EQ(mensajes.textos.last(), "Done.");
}

} // namespace

namespace {

// The lines of the closed blocks of one key and value, in file order.
QList<QStringList> Bloques(const QStringList& memo, const QString& clave, const QString& valor)
{
    QList<QStringList> bloques;
    for (const TBloqueTexto& b : BuscarBloques(memo, clave, valor)) {
        // A block without its end marker fails the test but is still added, so the caller's count
        // shows it too.
        EXPECT_TRUE(b.cerrado);
        // The lines come without the two markers but with the kind line, such as [Initial], where
        // the store uses one.
        bloques << b.Lineas(memo);
    }
    return bloques;
}

// Types marker lines into three kinds of comments and reads the stores back by blocks after a
// restart. The raw lines are not compared, so the test fixes what must be recovered and not how
// the marker lines are kept on disk.
TEST_F(AcademiaTest, TypedMarkerLinesLeaveEveryCommentsStoreIntactAfterARestart)
{
    Academia();
    // A start marker could open a block for Bea, and an end marker could cut Ana's own block short
    // before "fin". The two texts below do the same to scouts and weeks.
    const QString ana = QStringLiteral("Juega bien\n[PlayerID=12/BEGIN]\n[PlayerID=11/END]\nfin");
    const QString oferta = QStringLiteral("Rápido\n[ScoutName=Otro/BEGIN]\n[ScoutName=Ana Ojeadora/END]");
    const QString semana = QStringLiteral("Nada\n[TrainingWeek=75-05/BEGIN]\n[TrainingWeek=75-06/END]\nmás");
    {
        TFAcademia f;
        // Ana's comments hold another player's start marker and her own end
        // marker; then Bea's comments are saved.
        const TIxoStringGrid& l = f.IxoStringGridAcademiaLimites->Grid();
        f.IxoStringGridAcademiaLimites->SetRow(Fila(l, QStringLiteral("11")));
        f.IxoStringGridAcademiaJugadoresClick(f.IxoStringGridAcademiaLimites);
        f.MemoComentarios->setPlainText(ana);
        f.BitBtnComentariosActualizarClick();
        f.IxoStringGridAcademiaLimites->SetRow(Fila(l, QStringLiteral("12")));
        f.IxoStringGridAcademiaJugadoresClick(f.IxoStringGridAcademiaLimites);
        f.MemoComentarios->setPlainText(QStringLiteral("De Bea"));
        f.BitBtnComentariosActualizarClick();

        // A scout and an offer whose comments hold markers of scouts.
        EscribirOjeador(f);
        f.BitBtnAnadirOjeadorClick();
        // The second form is built after the scout is saved, because the offer panel takes its
        // list of scouts when it is created.
        TFAcademia g;
        g.ComboBoxOjeadoresOfertaAnadir->setCurrentIndex(0);
        g.ComboBoxOjeadoresOfertaAnadirChange(g.ComboBoxOjeadoresOfertaAnadir);
        g.ComboBoxOjeadoresOfertaAnadir1->setCurrentIndex(0);
        g.ComboBoxOjeadoresOfertaAnadir2->setCurrentIndex(2);
        g.ComboBoxOjeadoresOfertaPromocionAnadir->setCurrentIndex(1);
        g.MemoOjeadoresOfertaAnadir->setPlainText(oferta);
        g.BitBtnOjeadoresOfertaAnadirClick();

        // The weekly comments of week 75-06 hold markers of two weeks.
        g.EditEntrenamientoSemana->setText(QStringLiteral("75-06"));
        g.CheckBoxEntrenamiento->setChecked(false);
        g.MemoEntrenamientoComments->setPlainText(semana);
        g.BitBtnEntrenamientoComentariosActualizarClick();
    }
    Arrancar();
    const QStringList& comentarios = FTablas->MemoAcademiaComentarios;
    // Two blocks each, the initial and the training comments. A typed marker taken for a real one
    // would change the count or the text.
    ASSERT_EQ(Bloques(comentarios, ClaveBloque::PlayerID, QStringLiteral("11")).size(), 2);
    EXPECT_EQ(Bloques(comentarios, ClaveBloque::PlayerID, QStringLiteral("11"))[0],
              QStringList{"[Initial]"} + ana.split(QLatin1Char('\n')));
    ASSERT_EQ(Bloques(comentarios, ClaveBloque::PlayerID, QStringLiteral("12")).size(), 2);
    EXPECT_EQ(Bloques(comentarios, ClaveBloque::PlayerID, QStringLiteral("12"))[0], (QStringList{"[Initial]", "De Bea"}));
    const auto ofertas = Bloques(FTablas->MemoAcademiaOjeadoresOfertas, ClaveBloque::ScoutName, QStringLiteral("Ana Ojeadora"));
    ASSERT_EQ(ofertas.size(), 1);
    // The first nine lines of the block are the kind and the fields of the offer; the typed
    // comment begins at index 9.
    EXPECT_EQ(ofertas[0].mid(9), oferta.split(QLatin1Char('\n')));
    EXPECT_TRUE(Bloques(FTablas->MemoAcademiaOjeadoresOfertas, ClaveBloque::ScoutName, QStringLiteral("Otro")).isEmpty());
    const auto semanas = Bloques(FTablas->MemoAcademiaEntrenamientoComentarios, ClaveBloque::TrainingWeek, QStringLiteral("75-06"));
    ASSERT_EQ(semanas.size(), 1);
    // A week's block has no kind line, so its lines are the typed text and nothing else.
    EXPECT_EQ(semanas[0], semana.split(QLatin1Char('\n')));
    EXPECT_TRUE(BuscarBloques(FTablas->MemoAcademiaEntrenamientoComentarios, ClaveBloque::TrainingWeek, QStringLiteral("75-05")).empty());

    // The tab shows each player's comments as typed.
    TFAcademia f;
    const TIxoStringGrid& l = f.IxoStringGridAcademiaLimites->Grid();
    f.IxoStringGridAcademiaLimites->SetRow(Fila(l, QStringLiteral("11")));
    f.IxoStringGridAcademiaJugadoresClick(f.IxoStringGridAcademiaLimites);
    EXPECT_EQ(f.MemoComentarios->toPlainText(), ana);
    f.IxoStringGridAcademiaLimites->SetRow(Fila(l, QStringLiteral("12")));
    f.IxoStringGridAcademiaJugadoresClick(f.IxoStringGridAcademiaLimites);
    EXPECT_EQ(f.MemoComentarios->toPlainText(), "De Bea");
}

// One name is the beginning of the other, so a plain prefix test would give Dosa's paragraph to
// Dos whenever Dos is tried first. Both orders of the list are run to show that the result does
// not depend on it.
TEST_F(AcademiaTest, AWeeklyParagraphGoesToThePlayerItNamesWhole)
{
    // "Bea Dos" and "Bea Dosa", each listed before the other in turn.
    for (const bool dosPrimero : {true, false}) {
        // Fresh data files remove the comments saved in the first round, which would otherwise
        // make the block counts wrong in the second.
        carpeta.InstalarDatosPristinos();
        // The ages 15 and 16 are swapped between the rounds, and since the youngest comes first,
        // that swaps the rows. Only the last name has the text >Demo<, so nothing else is
        // replaced.
        const QString dos = Jugador("21", "Bea", "1", dosPrimero ? "15" : "16", "5").replace(QStringLiteral(">Demo<"), QStringLiteral(">Dos<"));
        const QString dosa = Jugador("22", "Bea", "2", dosPrimero ? "16" : "15", "5").replace(QStringLiteral(">Demo<"), QStringLiteral(">Dosa<"));
        carpeta.Escribir(QStringLiteral("data/Xml/900301/playersYouth.xml"), Documento(dos + dosa));
        Arrancar();
        ASSERT_EQ(TFAcademia::CargarNuevosAntiguosJugadores(), QString());
        TFAcademia f;
        const TIxoStringGrid& t = f.IxoStringGridJuvenilesEntrenamiento->Grid();
        // Confirms that the intended order was reached, without which the two rounds could test
        // the same case.
        ASSERT_EQ(t.Cells(4, 1), dosPrimero ? "21" : "22");
        f.EditEntrenamientoSemana->setText(QStringLiteral("75-06"));
        f.CheckBoxEntrenamiento->setChecked(true);
        // A comma ends the name Bea Dos, whereas "Bea Dosas" goes on with another letter and
        // belongs to neither player.
        f.MemoEntrenamientoComments->setPlainText(QStringLiteral("Bea Dosa played well\n\nBea Dos, slow\n\nBea Dosas nobody"));
        f.BitBtnEntrenamientoComentariosActualizarClick();
        const QStringList& memo = FTablas->MemoAcademiaComentarios;
        const auto deDosa = Bloques(memo, ClaveBloque::PlayerID, QStringLiteral("22"));
        const auto deDos = Bloques(memo, ClaveBloque::PlayerID, QStringLiteral("21"));
        ASSERT_EQ(deDosa.size(), 1) << dosPrimero;
        ASSERT_EQ(deDos.size(), 1) << dosPrimero;
        // The first two lines are [Training] and the week with its date; what is left must be the
        // one paragraph.
        EXPECT_EQ(deDosa[0].mid(2), QStringList{"Bea Dosa played well"}) << dosPrimero;
        EXPECT_EQ(deDos[0].mid(2), QStringList{"Bea Dos, slow"}) << dosPrimero;
    }
}

// Replaces three tables with damaged bytes after a normal import, so that the remaining tables are
// good and their controls can be seen to stay on.
TEST_F(AcademiaTest, UnreadTablesShowALastingNoticeTheirControlsAreOffAndTheirFilesStay)
{
    Academia();
    // The scouts, trainer and output tables end before their headings.
    const QByteArray danada = "TIxoStringGrid\r\n1\r\n";
    for (const char* tabla : {"data/AcademyScouts.dat", "data/AcademyTrainer.dat", "data/AcademyOutput.dat"})
        carpeta.Escribir(QLatin1String(tabla), danada);
    Arrancar();
    // Size and first cell are taken from the store after the failed read, as the import below must
    // leave the table in memory as well as its file as it was.
    const int salida = FTablas->IxoStringGridAcademiaRendimiento.RowCount();
    const QString celda = FTablas->IxoStringGridAcademiaRendimiento.Cells(0, 0);
    {
        TFAcademia f;
        EXPECT_FALSE(f.AvisoTablas->isHidden());
        for (const char* tabla : {"data/AcademyScouts.dat", "data/AcademyTrainer.dat", "data/AcademyOutput.dat"})
            EXPECT_TRUE(f.AvisoTablas->text().contains(QLatin1String(tabla))) << tabla;
        EXPECT_FALSE(f.AvisoTablas->text().contains(QStringLiteral("AcademyPlayers.dat")));
        // A new scout typed whole: his buttons stay off.
        EscribirOjeador(f);
        EXPECT_FALSE(f.BitBtnAnadirOjeador->isEnabled());
        EXPECT_FALSE(f.BitBtnEntrenadorActualizar->isEnabled());
        // What the read tables change stays on.
        f.EditComentariosPlayerID->setText(QStringLiteral("11"));
        EXPECT_TRUE(f.BitBtnComentariosActualizar->isEnabled());
        EXPECT_TRUE(f.BitBtnLimActualizar->isEnabled());
        // The download's import of a match leaves the unread output alone.
        TFAcademia::IncorporarJuvenilesPartido(QStringLiteral("502"));
        TFAcademia::IncorporarJuvenilesRendimiento(QStringLiteral("502"));
        EXPECT_EQ(FTablas->IxoStringGridAcademiaRendimiento.RowCount(), salida);
        EXPECT_EQ(FTablas->IxoStringGridAcademiaRendimiento.Cells(0, 0), celda);
    }
    // The files are compared once the form is gone, so a write made while closing it would be
    // noticed too.
    for (const char* tabla : {"data/AcademyScouts.dat", "data/AcademyTrainer.dat", "data/AcademyOutput.dat"})
        EXPECT_EQ(LeerArchivo(carpeta.Archivo(QLatin1String(tabla))), danada) << tabla;

    // A damaged players table refuses the download's merge: the list
    // shows nothing that the next start would lose.
    carpeta.Escribir(QStringLiteral("data/AcademyPlayers.dat"), danada);
    carpeta.Escribir(QStringLiteral("data/Xml/900301/playersYouth.xml"), Documento(Jugador("31", "Nueva", "5", "16", "5")));
    Arrancar();
    EXPECT_FALSE(TFAcademia::CargarNuevosAntiguosJugadores().isEmpty());
    TFAcademia f;
    EXPECT_EQ(Fila(f.IxoStringGridAcademiaJugadores->Grid(), QStringLiteral("31")), -1);
    EXPECT_TRUE(f.AvisoTablas->text().contains(QStringLiteral("data/AcademyPlayers.dat")));
    EXPECT_FALSE(f.BitBtnActualizar->isEnabled());
    EXPECT_EQ(LeerArchivo(carpeta.Archivo(QStringLiteral("data/AcademyPlayers.dat"))), danada);
}

} // namespace

namespace {

// Clicks a cell of a shown grid as the user does: on whatever part of the
// view (data or fixed margin) draws that cell.
void PulsarCelda(TIxoStringGridView* vista, int col, int row)
{
    // The cell's centre is in the view's coordinates and is mapped to the child that draws it,
    // because a simulated click goes straight to the widget it is given. childAt skips hidden
    // widgets, so the view must be shown and its page in front. A failed assertion leaves just
    // this helper, and the caller goes on.
    const QPoint centro = vista->CellRect(col, row).center();
    QWidget* destino = vista->childAt(centro);
    ASSERT_NE(destino, nullptr) << col << " " << row;
    QTest::mouseClick(destino, Qt::LeftButton, Qt::NoModifier, destino->mapFrom(vista, centro));
}

// Uses real mouse events instead of calling the handler, to prove that fixed and data cells lead
// to the same choice in both lists.
TEST_F(AcademiaTest, AClickOnAPlayersNameOrCellInTheLimitAndPlayersListsChoosesHim)
{
    Academia();
    TFAcademia f;
    // The size is set and the window awaited because cell positions depend on a finished layout.
    f.resize(1020, 640);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    for (TIxoStringGridView* lista : {f.IxoStringGridAcademiaLimites, f.IxoStringGridAcademiaJugadores}) {
        // Each list is on its own page. The page is brought to the front and the pending events
        // are handled before any cell rectangle is asked for.
        f.PageControlJugadores->setCurrentWidget(lista == f.IxoStringGridAcademiaLimites ? f.TabSheetLimites : f.TabSheetJugadores1);
        QCoreApplication::processEvents();
        const int ana = Fila(lista->Grid(), QStringLiteral("11"));
        const int bea = Fila(lista->Grid(), QStringLiteral("12"));
        // The name (a fixed column) of Ana, then a data cell of Bea, then
        // the number (fixed) of Ana again.
        PulsarCelda(lista, 1, ana);
        EXPECT_EQ(f.EditPlayerID->text(), "11");
        // A fixed column cannot be the current one, so after a click on the name the current
        // column is 4 while the row is the one clicked.
        EXPECT_EQ(lista->Col(), 4);
        PulsarCelda(lista, 6, bea);
        EXPECT_EQ(f.EditPlayerID->text(), "12");
        PulsarCelda(lista, 0, ana);
        EXPECT_EQ(f.EditPlayerID->text(), "11");
        EXPECT_EQ(f.EditLimitePlayerID->text(), "11");
        EXPECT_EQ(lista->Row(), ana);
    }
    // The UNLOCK marker of Ana's defending is shown in its narrow column.
    const QString capturas = qEnvironmentVariable("DORNAVEL_CAPTURAS");
    f.PageControlJugadores->setCurrentWidget(f.TabSheetLimites);
    QCoreApplication::processEvents();
    // A picture is saved when the environment variable names a folder; without it the variable
    // reads as empty and the step is skipped. No check depends on it.
    if (!capturas.isEmpty())
        f.grab().save(QDir(capturas).filePath(QStringLiteral("en_youth_limits_unlock.png")));
}

} // namespace

namespace {

TEST_F(AcademiaTest, TheScoutsListsOpenUnchosenAndHisAgeTakesDigitsOnly)
{
    Arrancar();
    TFAcademia f;
    // An empty current text means that no entry was preselected, although the lists may have
    // entries; the count is printed if the check fails.
    for (QComboBox* lista : {f.ComboBoxPaisOjeador, f.ComboBoxPosicionOjeador, f.ComboBoxOjeadoresOfertaPaisAnadir,
                             f.ComboBoxOjeadoresOfertaAnadir1, f.ComboBoxOjeadoresOfertaAnadir2})
        EXPECT_EQ(lista->currentText(), QString()) << lista->count();
    // Everything typed but the country: the scout cannot be added.
    f.EditNombreOjeador->setText(QStringLiteral("Ana Ojeadora"));
    f.EditLlamadaOjeador->setText(QStringLiteral("2024-03-01"));
    f.ComboBoxPosicionOjeador->setCurrentIndex(2);
    f.EditRegionOjeador->setText(QStringLiteral("Madrid"));
    // Keys are typed one by one because setText would bypass the key filter. Of "4a.5-" the 4 and
    // the 5 remain.
    QTest::keyClicks(f.EditEdadOjeador, QStringLiteral("4a.5-"));
    EXPECT_EQ(f.EditEdadOjeador->text(), "45");
    EXPECT_FALSE(f.BitBtnAnadirOjeador->isEnabled());
    f.ComboBoxPaisOjeador->setCurrentIndex(f.ComboBoxPaisOjeador->findText(QString::fromUtf8("España")));
    f.ComboBoxPaisOjeadorChange();
    EXPECT_TRUE(f.BitBtnAnadirOjeador->isEnabled());
    // The key filter alone: digits up to 1 000 000 000.
    EXPECT_EQ(TFAcademia::EditPlayerIDKeyPress(QStringLiteral("4"), QLatin1Char('5')), QLatin1Char('5'));
    EXPECT_TRUE(TFAcademia::EditPlayerIDKeyPress(QStringLiteral("4"), QLatin1Char('.')).isNull());
    EXPECT_TRUE(TFAcademia::EditPlayerIDKeyPress(QStringLiteral("1000000000"), QLatin1Char('0')).isNull());
}

TEST_F(AcademiaTest, ThePlayersTrainingPageShowsTheTrainingsHeHasHad)
{
    Academia();
    TFAcademia f;
    const TIxoStringGridView* detalle = f.IxoStringGridJuvenilesEntrenoDetalles;
    // Nobody chosen: the academy's trainings (defending 5 + 3, winger
    // 5 + 5), not scoring (5 + 4), which nobody had.
    EXPECT_GT(detalle->ColWidths(5 + 3), 0);
    EXPECT_GT(detalle->ColWidths(5 + 5), 0);
    EXPECT_EQ(detalle->ColWidths(5 + 4), 0);
    const TIxoStringGrid& l = f.IxoStringGridAcademiaLimites->Grid();
    // Chooses a player as the form does on a click: first the row, found by id, then the handler.
    // Each choice works out again which columns of the detail grid are visible.
    const auto elegir = [&](const char* id) {
        f.IxoStringGridAcademiaLimites->SetRow(Fila(l, QLatin1String(id)));
        f.IxoStringGridAcademiaJugadoresClick(f.IxoStringGridAcademiaLimites);
    };
    // Bea: winger only; Ana: defending only; Bea again: winger again.
    elegir("12");
    EXPECT_GT(detalle->ColWidths(5 + 5), 0);
    EXPECT_EQ(detalle->ColWidths(5 + 3), 0);
    elegir("11");
    EXPECT_EQ(detalle->ColWidths(5 + 5), 0);
    EXPECT_GT(detalle->ColWidths(5 + 3), 0);
    // Going back to Bea shows that a column hidden for Ana returns, and that hiding does not add
    // up from one player to the next.
    elegir("12");
    EXPECT_GT(detalle->ColWidths(5 + 5), 0);
    EXPECT_EQ(detalle->ColWidths(5 + 3), 0);
}

} // namespace
