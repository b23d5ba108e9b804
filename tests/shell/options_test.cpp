// The Options tab: settings read at creation, edits reaching the program
// ini, the weight and training editors, the key filter of the percentage
// edits and the language change.

#include "platform/Proceso.h"
#include "foundation/Ajustes.h"
#include "shell/UOptions.h"

#include "foundation/UGlobal.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "support/ProgramFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QStandardItemModel>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Tests write the settings with Ini, build the form with Crear and then compare three places: the
// controls, IniPrograma in memory and the file through EnDisco. Ini has to come before Crear,
// because the form reads its settings while it is being created.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        // Season 100, week 1 in Spain's calendar.
        FijarReloj(QDateTime(QDate(2031, 10, 4), QTime(12, 30)));
        // Ending the program only counts here, so a test can check that it was asked for and go
        // on.
        EstablecerFinPrograma([this] { ++finales; });
        carpeta.Escribir(QStringLiteral("data/EventsData.dat"), "TIxoStringGrid\r\n1\r\n0\r\n0\r\n");
    }

    // The form is destroyed while the services are still installed. The end function holds a
    // pointer to this fixture and must be taken out before the fixture is gone.
    void TearDown() override
    {
        formulario.reset();
        EstablecerFinPrograma(nullptr);
        InstalarServicioMensajes(nullptr);
        FijarReloj(QDateTime());
    }

    // Writing alone is not enough: the ini has to be reopened for the settings in memory to be
    // those of the new text.
    void Ini(const QByteArray& texto)
    {
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), texto);
        carpeta.Reabrir();
    }

    // The new form is built before the assignment destroys an earlier one. Tests that need the old
    // form gone first reset it themselves.
    TFOptions& Crear()
    {
        formulario = std::make_unique<TFOptions>();
        return *formulario;
    }

    // The program ini as it stands on disk.
    IniFile EnDisco() const { return IniFile(carpeta.Archivo(QStringLiteral("Dornavel.ini"))); }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    int finales = 0;
    std::unique_ptr<TFOptions> formulario;
};

const QString kOpciones = QStringLiteral("Opciones");

TEST_F(OptionsTest, WithoutAnIniEverySettingTakesItsDefault)
{
    // Weights left over from another test must not survive the reading.
    PesosPosiciones[3][2] = 77;
    TFOptions& f = Crear();

    for (const TFilaPesos& fila : PesosPosiciones)
        for (quint8 peso : fila)
            EXPECT_EQ(peso, 0);
    // Without an ini the position weights are 0, but form and experience have defaults of their
    // own, 60 and 50, which the sliders and labels show as well.
    EXPECT_EQ(PesoForma, 60);
    EXPECT_EQ(PesoExperiencia, 50);
    EXPECT_EQ(f.TrackBarForma->value(), 60);
    EXPECT_EQ(f.LabelExperienciaValor->text(), QStringLiteral("50"));
    for (const QString& nombre : {QString(), QStringLiteral("x")})
        EXPECT_EQ(Ajustes().SemanasEntrenoDe(nombre), 1);
    EXPECT_EQ(f.TrackBarPassing->value(), 1);
    // The training sliders count in tenths and the label shows the value with a decimal comma: 1
    // is shown as "0,1", and 45 would be "4,5".
    EXPECT_EQ(f.LabelPassingValor->text(), QStringLiteral("0,1"));
    EXPECT_EQ(f.TrackBarAlarma->value(), 5);
    EXPECT_EQ(f.LabelAlarma->text(), QStringLiteral("5"));
    EXPECT_EQ(f.ComboBoxIdioma->currentIndex(), 9);
    EXPECT_EQ(f.ComboBoxIdioma->currentText(), QStringLiteral("English"));
    EXPECT_EQ(f.ComboBoxIdioma->count(), 31);
    EXPECT_EQ(f.LabelInicioTemporada->text(), QStringLiteral("00"));
    EXPECT_EQ(f.RadioGroupTipoCalificaciones->ItemIndex(), 0);
    EXPECT_EQ(f.RadioGroupTipoCalificaciones->TextoElegido(), QStringLiteral("HatStats"));
    EXPECT_EQ(f.RadioGroupTipoCalificaciones->Items().last(), QStringLiteral("LoddarStats x 10"));
    EXPECT_TRUE(f.ComboBoxIP->isHidden());
    // Today: the season has three digits from season 100 on.
    EXPECT_EQ(f.LabelFecha->text(), QStringLiteral("2031-10-04"));
    EXPECT_EQ(f.LabelTemporada->text(), QStringLiteral("100"));
    EXPECT_EQ(f.LabelSemana->text(), QStringLiteral("01"));
    // No message may appear just because the ini is missing; if one does, its text is printed with
    // the failure.
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
}

TEST_F(OptionsTest, ReadsTheSettingsIntoItsControls)
{
    // The text is built as a QString and turned into UTF-8 because it holds a letter outside
    // ASCII, which EditPais must show unharmed.
    Ini(QStringLiteral("[Opciones]\r\nUsuario=Ana\r\nUsuarioID=77\r\nTeam=Dornavel FC\r\nTeamID=123\r\n"
                       "YouthTeam=Cantera\r\nYouthTeamID=456\r\nPais=España\r\nMoneda=Euro\r\n"
                       "LabelInicioFecha=2024-01-06\r\nLabelInicioTemporada=87\r\nLabelInicioSemana=05\r\n"
                       "TipoCalificaciones=2\r\nIdioma=10\r\nMinutosAntesAlarma=9\r\nPlaymaking=45\r\n"
                       "DecrementAge=4\r\nForma=70\r\n[DCof]\r\nJugadas=33\r\n")
            .toUtf8());
    TFOptions& f = Crear();

    EXPECT_EQ(f.EditUsuario->text(), QStringLiteral("Ana"));
    EXPECT_EQ(f.EditTeam->text(), QStringLiteral("Dornavel FC"));
    EXPECT_EQ(f.EditJuvenilesTeamID->text(), QStringLiteral("456"));
    EXPECT_EQ(f.EditPais->text(), QStringLiteral("España"));
    EXPECT_FALSE(f.EditTeamID->isEnabled());
    EXPECT_EQ(f.LabelInicioTemporada->text(), QStringLiteral("87"));
    EXPECT_EQ(f.RadioGroupTipoCalificaciones->TextoElegido(), QStringLiteral("PeasoStats x 10"));
    EXPECT_EQ(f.ComboBoxIdioma->currentText(), QStringLiteral("Español"));
    EXPECT_EQ(f.TrackBarAlarma->value(), 9);
    EXPECT_EQ(f.TrackBarPlaymaking->value(), 45);
    EXPECT_EQ(f.LabelPlaymakingValor->text(), QStringLiteral("4,5"));
    EXPECT_EQ(f.EditDecrementAge->text(), QStringLiteral("4"));
    // The section chooses the row of PesosPosiciones and the key the column: DCof is row 3, and
    // Jugadas is column 1, the second entry of ClavesPesos.
    EXPECT_EQ(PesosPosiciones[3][1], 33);
    EXPECT_EQ(PesoForma, 70);
    // Reading the settings saves nothing: the file is as it was written.
    EXPECT_FALSE(EnDisco().ValueExists(kOpciones, QStringLiteral("IPHattrick")));
}

TEST_F(OptionsTest, GeneralEditsReachTheIniAndTheDiskOnlyWithATeam)
{
    struct Caso {
        const char* equipo;
        bool enDisco;
    };
    // An id of "0" and an empty one both count as no team. In each case the edits must be visible
    // in memory; only with 123 do they also reach the file.
    for (const Caso& caso : {Caso{"123", true}, Caso{"0", false}, Caso{"", false}}) {
        SCOPED_TRACE(caso.equipo);
        Ini(QByteArray("[Opciones]\r\nTeamID=") + caso.equipo + "\r\nUsuario=Ana\r\n");
        TFOptions& f = Crear();

        // The user picks a rating sum; code moves the alarm slider.
        f.RadioGroupTipoCalificaciones->findChildren<QRadioButton*>().at(3)->click();
        // The radio button was clicked rather than set by code, so the change takes the user's
        // path. Its position in the group, counted from 0, is the number stored.
        EXPECT_EQ(IniPrograma->ReadInteger(kOpciones, QStringLiteral("TipoCalificaciones"), -1), 3);
        f.EditDecrementCoach->setText(QStringLiteral("12"));
        f.TrackBarAlarma->setValue(14);

        // The same checks serve the ini in memory and the one on disk. The defaults -1 and "-"
        // stand for a key that is absent, so an unsaved edit is told apart from a wrong one.
        // IPHattrick is expected although the test never touches it, and Usuario is there either
        // way because it was in the file from the start.
        const auto comprobar = [](const IniFile& ini, bool visto) {
            EXPECT_EQ(ini.ReadInteger(kOpciones, QStringLiteral("TipoCalificaciones"), -1), visto ? 3 : -1);
            EXPECT_EQ(ini.ReadInteger(kOpciones, QStringLiteral("MinutosAntesAlarma"), -1), visto ? 14 : -1);
            EXPECT_EQ(ini.ReadString(kOpciones, QStringLiteral("DecrementCoach"), QStringLiteral("-")),
                      visto ? QStringLiteral("12") : QStringLiteral("-"));
            EXPECT_EQ(ini.ReadInteger(kOpciones, QStringLiteral("IPHattrick"), -1), visto ? 1 : -1);
            EXPECT_EQ(ini.ReadString(kOpciones, QStringLiteral("Usuario"), QString()), QStringLiteral("Ana"));
        };
        comprobar(*IniPrograma, true);
        comprobar(EnDisco(), caso.enDisco);
        // Removes the form before the next round rewrites and reopens the ini.
        formulario.reset();
    }
}

TEST_F(OptionsTest, SavingTheCaptainRowKeepsItsHiddenWeights)
{
    // The eight captain weights all differ, so a value that is lost or stored under another key
    // shows up in the comparison.
    Ini("[Opciones]\r\nTeamID=0\r\nForma=61\r\nExperiencia=52\r\n"
        "[Capitan]\r\nCondicion=7\r\nJugadas=8\r\nLateral=9\r\nAnotacion=10\r\nPorteria=11\r\nPases=12\r\n"
        "Defensa=30\r\nBalonParado=40\r\n[SituacionesFijas]\r\nDefensa=5\r\nBalonParado=6\r\n");
    TFOptions& f = Crear();
    // The first tab has a single variant, the keeper, and shows all the sliders; this is the state
    // that opening "Others" changes.
    EXPECT_EQ(f.RadioGroupTactica->Items(), QStringList{QStringLiteral("Keeper")});
    EXPECT_FALSE(f.TrackBarCondicion->isHidden());

    f.TabControlFormulas->setCurrentIndex(6); // the user opens "Others"
    EXPECT_EQ(f.RadioGroupTactica->Items(), (QStringList{QStringLiteral("Captain"), QStringLiteral("SetPieces")}));
    EXPECT_EQ(f.RadioGroupTactica->ItemIndex(), 0);
    for (QSlider* oculto : {f.TrackBarCondicion, f.TrackBarPases, f.TrackBarForma, f.TrackBarExperiencia})
        EXPECT_TRUE(oculto->isHidden());
    EXPECT_FALSE(f.TrackBarDefensa->isHidden());
    // The captain reuses two sliders under other labels: what is shown as "Experience" is stored
    // under Defensa, and "Leadership" under BalonParado.
    EXPECT_EQ(f.LabelDefensa->text(), QStringLiteral("Experience"));
    EXPECT_EQ(f.LabelBalonParado->text(), QStringLiteral("Leadership"));
    EXPECT_EQ(f.TrackBarDefensa->value(), 30);
    // A hidden slider is still loaded with its weight. Saving takes all eight sliders, so one left
    // unloaded would overwrite the stored 7.
    EXPECT_EQ(f.TrackBarCondicion->value(), 7);

    f.TrackBarDefensa->setValue(55);
    f.TrackBarBalonParado->setValue(65);
    f.BitBtnActualizarClick();

    // Written at once, whatever team is configured: all eight keys.
    const IniFile disco = EnDisco();
    // In the order of ClavesPesos. The first six are the values from the ini; only the last two,
    // moved to 55 and 65 above, are new.
    const int esperado[] = {7, 8, 9, 10, 11, 12, 55, 65};
    for (std::size_t i = 0; i < ClavesPesos.size(); ++i) {
        EXPECT_EQ(disco.ReadInteger(QStringLiteral("Capitan"), ClavesPesos[i], -1), esperado[i]) << i;
        // Row 19 is the captain's, so the table in memory must agree with the file after saving.
        EXPECT_EQ(PesosPosiciones[19][i], esperado[i]) << i;
    }
    // The sliders for form and experience are hidden on this tab, yet saving must leave both
    // settings at the values from the ini.
    EXPECT_EQ(disco.ReadInteger(kOpciones, QStringLiteral("Forma"), -1), 61);
    EXPECT_EQ(disco.ReadInteger(kOpciones, QStringLiteral("Experiencia"), -1), 52);

    f.RadioGroupTactica->SetItemIndex(1); // the set-pieces taker
    EXPECT_EQ(f.LabelBalonParado->text(), QStringLiteral("Set Pieces"));
    // Changing the variant loads the other section: 5 is the Defensa of SituacionesFijas, not the
    // 55 just set for the captain.
    EXPECT_EQ(f.TrackBarDefensa->value(), 5);

    // Leaving "Others" has to undo its changes: the hidden sliders come back and the two borrowed
    // labels get their usual texts.
    f.TabControlFormulas->setCurrentIndex(1);
    EXPECT_FALSE(f.TrackBarCondicion->isHidden());
    EXPECT_EQ(f.LabelDefensa->text(), QStringLiteral("Defense"));
    EXPECT_EQ(f.LabelBalonParado->text(), QStringLiteral("SetPieces"));
    EXPECT_EQ(f.RadioGroupTactica->Items().size(), 3);
}

TEST_F(OptionsTest, RestoringTheWeightsAsksFirst)
{
    // Forma stands in both sections with different values. The 70 expected after restoring is the
    // one from SituacionesFijas, not the 66 of Portero.
    carpeta.Escribir(QStringLiteral("data/Defaults.dat"),
                     "[Portero]\r\nCondicion=10\r\nPorteria=90\r\nForma=66\r\n"
                     "[SituacionesFijas]\r\nCondicion=1\r\nBalonParado=33\r\nForma=70\r\nExperiencia=20\r\n");
    struct Caso {
        Respuesta respuesta;
        int porteria;
        int forma;
        int experiencia;
    };
    // With Ok the defaults replace the weights. With Cancel the keeper keeps the 5 of the ini, and
    // form and experience keep 60 and 50, which they have because the ini does not name them.
    for (const Caso& caso : {Caso{Respuesta::Ok, 90, 70, 20}, Caso{Respuesta::Cancel, 5, 60, 50}}) {
        Ini("[Opciones]\r\nTeamID=123\r\n[Portero]\r\nPorteria=5\r\n");
        TFOptions& f = Crear();
        f.TabControlFormulas->setCurrentIndex(3);
        // Cleared after the form is built, so that the count below covers only the question asked
        // by the restore button.
        mensajes.textos.clear();
        mensajes.respuestas = {caso.respuesta};

        f.BitBtnRestaurarClick();

        ASSERT_EQ(mensajes.textos.size(), 1);
        EXPECT_TRUE(mensajes.textos[0].endsWith(QStringLiteral("Sure?")));
        EXPECT_EQ(mensajes.titulos.value(0), QStringLiteral("Confirmation")) << "the title's own key";
        mensajes.titulos.clear();
        EXPECT_EQ(PesosPosiciones[0][4], caso.porteria);
        EXPECT_EQ(PesoForma, caso.forma);
        EXPECT_EQ(PesoExperiencia, caso.experiencia);
        // The fallback is 5, the value in the ini written above. After Ok only a real write can
        // give 90.
        EXPECT_EQ(EnDisco().ReadInteger(QStringLiteral("Portero"), QStringLiteral("Porteria"), 5), caso.porteria);
        // The tab is shown again from its first variant.
        EXPECT_EQ(f.RadioGroupTactica->ItemIndex(), 0);
        EXPECT_EQ(f.TrackBarForma->value(), caso.forma);
        formulario.reset();
    }
}

TEST_F(OptionsTest, TrainingSettingsAreSavedAndRestoredFromTheDefaults)
{
    Ini("[Opciones]\r\nTeamID=0\r\n");
    TFOptions& f = Crear();
    // Neither change is looked for on disk until the update button is pressed. That button writes
    // the file even with team 0, unlike the general edits.
    f.TrackBarScoring->setValue(42);
    f.EditDecrementWingerBack->setText(QStringLiteral("50"));
    f.BitBtnActualizarEntrClick();
    EXPECT_EQ(EnDisco().ReadInteger(kOpciones, QStringLiteral("Scoring"), -1), 42);
    // Stamina was never moved: saving writes every training slider at its current value, here the
    // default 1.
    EXPECT_EQ(EnDisco().ReadInteger(kOpciones, QStringLiteral("Stamina"), -1), 1);
    EXPECT_EQ(EnDisco().ReadString(kOpciones, QStringLiteral("DecrementWingerBack"), QString()), QStringLiteral("50"));

    carpeta.Escribir(QStringLiteral("data/Defaults.dat"),
                     "[Entrenamiento]\r\nStamina=35\r\nPassing=48\r\nDecrementAge=3\r\n");
    // The answer is queued before the click, because the question is asked and answered within the
    // call.
    mensajes.respuestas = {Respuesta::Cancel};
    f.BitBtnRestaurarEntrClick();
    EXPECT_EQ(f.TrackBarScoring->value(), 42);

    mensajes.respuestas = {Respuesta::Ok};
    f.BitBtnRestaurarEntrClick();
    EXPECT_EQ(f.TrackBarStamina->value(), 35);
    EXPECT_EQ(f.LabelStaminaValor->text(), QStringLiteral("3,5"));
    // Scoring and DecrementWingerBack are missing from the defaults file. Restoring does not keep
    // their old values: the slider falls back to 1 and the edit is emptied.
    EXPECT_EQ(f.TrackBarScoring->value(), 1);
    EXPECT_EQ(f.EditDecrementWingerBack->text(), QString());
    const IniFile disco = EnDisco();
    EXPECT_EQ(disco.ReadInteger(kOpciones, QStringLiteral("Passing"), -1), 48);
    EXPECT_EQ(disco.ReadString(kOpciones, QStringLiteral("DecrementAge"), QString()), QStringLiteral("3"));
}

TEST_F(OptionsTest, PercentageEditsTakeWholeNumbersUpTo100)
{
    TFOptions& f = Crear();
    struct Caso {
        const char* texto;
        char tecla;
        bool aceptada;
    };
    // Each case is the text already in the edit, the key pressed and whether it passes. With "10"
    // a further 0 makes 100, which is allowed; with "100" it would make 1000, and with "99" a 9
    // would make 999, so both are refused. Backspace must pass, or the text could not be
    // corrected.
    const Caso casos[] = {
        {"10", '0', true}, {"100", '0', false}, {"", '7', true}, {"5", '.', true},
        {"5", 'a', false}, {"", '\b', true},    {"99", '9', false},
    };
    for (const Caso& caso : casos) {
        f.EditDecrementAge->setText(QString::fromLatin1(caso.texto));
        const QChar tecla = QLatin1Char(caso.tecla);
        // The filter returns the key to be entered, or a null character when it refuses it.
        EXPECT_EQ(!f.EditDecrementWingerBackKeyPress(f.EditDecrementAge, tecla).isNull(), caso.aceptada)
            << caso.texto << " + " << caso.tecla;
    }
}

TEST_F(OptionsTest, TrainingSliderOfATrainingName)
{
    // The training names are compared with the texts of the language in use, so the shipped texts
    // are loaded before the form is built.
    carpeta.UsarIdiomaDistribuido();
    TFOptions& f = Crear();
    // The settings follow the sliders; a name that is no training type
    // (letter case counts) takes stamina's speed.
    f.TrackBarStamina->setValue(41);
    f.TrackBarCrossPass->setValue(42);
    f.TrackBarPlaymaking->setValue(43);
    f.TrackBarPassing->setValue(44);
    // Every slider has a value of its own, so each result shows which slider it came from: 42 can
    // only be CrossPass, and 41 only the fallback to stamina.
    EXPECT_EQ(Ajustes().SemanasEntrenoDe(QStringLiteral("Crossing")), 42);
    EXPECT_EQ(Ajustes().SemanasEntrenoDe(QStringLiteral("Playmaking")), 43);
    EXPECT_EQ(Ajustes().SemanasEntrenoDe(QStringLiteral("Passing")), 44);
    EXPECT_EQ(Ajustes().SemanasEntrenoDe(QStringLiteral("playmaking")), 41);
    EXPECT_EQ(Ajustes().SemanasEntrenoDe(QStringLiteral("Shooting")), 41);
    EXPECT_EQ(f.LabelCrossPass->text(), QStringLiteral("Crossing"));
}

TEST_F(OptionsTest, ChoosingTheCurrentLanguageDoesNothing)
{
    Ini("[Opciones]\r\nTeamID=123\r\nLanguage=English\r\nIdioma=9\r\n");
    TFOptions& f = Crear();
    // Index 9 is already chosen, so the handler is called directly to run it with nothing changed.
    // No notice, no end and no LanguageOld on disk may follow.
    f.ComboBoxIdioma->setCurrentIndex(9);
    f.ComboBoxIdiomaChange();
    EXPECT_EQ(finales, 0);
    EXPECT_TRUE(mensajes.textos.isEmpty());
    EXPECT_FALSE(EnDisco().ValueExists(kOpciones, QStringLiteral("LanguageOld")));
}

TEST_F(OptionsTest, ChoosingAnotherLanguageWritesTheIniAndEndsTheProgram)
{
    Ini("[Opciones]\r\nTeamID=0\r\nLanguage=English\r\nLanguageOld=English\r\nIdioma=9\r\n");
    // The file name is written without the tilde that the language's name in the list and in the
    // ini has. Its message is the one expected below, which shows that the text comes from the
    // chosen language's file and not from the current one.
    carpeta.Escribir(QStringLiteral("language/Espanol.lng"),
                     QStringLiteral("[Options]\r\nMessageLanguageChange=Dornavel se cerrará.\r\n").toUtf8());
    TFOptions& f = Crear();
    f.ComboBoxIdioma->setCurrentIndex(10);
    f.ComboBoxIdiomaChange();

    EXPECT_EQ(mensajes.textos, QStringList{QStringLiteral("Dornavel se cerrará.")});
    EXPECT_EQ(finales, 1);
    // The change is on disk although TeamID is 0. It has to be written before the program ends,
    // since the next start reads the language from there.
    const IniFile disco = EnDisco();
    EXPECT_EQ(disco.ReadString(kOpciones, QStringLiteral("Language"), QString()), QStringLiteral("Español"));
    // LanguageOld holds the language being left, Language the one chosen.
    EXPECT_EQ(disco.ReadString(kOpciones, QStringLiteral("LanguageOld"), QString()), QStringLiteral("English"));
    EXPECT_EQ(disco.ReadInteger(kOpciones, QStringLiteral("Idioma"), -1), 10);
}

TEST_F(OptionsTest, ALanguageWithoutItsFileKeepsTheCurrentOne)
{
    const QByteArray ini = "[Opciones]\r\nTeamID=123\r\nLanguage=English\r\nIdioma=9\r\n";
    Ini(ini);
    TFOptions& f = Crear();
    // The list marks the language as not installed.
    const auto* modelo = qobject_cast<const QStandardItemModel*>(f.ComboBoxIdioma->model());
    // The cast gives null for any other kind of model, and the check on the entry below needs a
    // real one.
    ASSERT_NE(modelo, nullptr);
    // Disabling the entry only stops the user from picking it. Code can still set the index, as
    // the test does next, so the handler has to check for the file itself.
    EXPECT_FALSE(modelo->item(7)->isEnabled());
    EXPECT_FALSE(f.ComboBoxIdioma->itemData(7, Qt::ToolTipRole).toString().isEmpty());
    f.ComboBoxIdioma->setCurrentIndex(7); // Deutsch: no Deutsch.lng in the folder
    f.ComboBoxIdiomaChange();

    EXPECT_EQ(finales, 0);
    // Stops the test if there is no message, because the next check reads the first one.
    ASSERT_EQ(mensajes.textos.size(), 1);
    // One sentence naming the file.
    EXPECT_EQ(mensajes.textos[0],
              QStringLiteral("The language file Deutsch.lng is not installed; the language stays as it was."));
    // The combo goes back to the language in use, so that the page does not show a choice that was
    // refused.
    EXPECT_EQ(f.ComboBoxIdioma->currentText(), QStringLiteral("English"));
    EXPECT_EQ(IniPrograma->ReadString(kOpciones, QStringLiteral("Language"), QString()), QStringLiteral("English"));
    EXPECT_EQ(IniPrograma->ReadInteger(kOpciones, QStringLiteral("Idioma"), -1), 9);
    EXPECT_FALSE(EnDisco().ValueExists(kOpciones, QStringLiteral("LanguageOld")));
}

// The notice of a language change reads in the chosen language, its
// button included, whichever way the change goes.
TEST_F(OptionsTest, TheLanguageChangeNoticeSpeaksTheChosenLanguage)
{
    // Each case names the language being left, the index of the chosen one and the notice and
    // button expected in the chosen one. The letter ñ is written as its two UTF-8 bytes, which go
    // unchanged into the ini and are turned back with fromUtf8 for the comparison.
    const struct {
        const char* actual;
        int indice;
        const char* mensaje;
        const char* boton;
    } casos[] = {
        {"English", 10, "Dornavel se cierra ahora. Vuelva a abrirlo para verlo en el nuevo idioma.", "Aceptar"},
        {"Espa\xc3\xb1ol", 9, "Dornavel closes now. Start it again to see it in the new language.", "OK"},
    };
    // Both files are needed in both rounds: one language is left and the other one chosen.
    carpeta.UsarIdiomaDistribuido(QStringLiteral("English.lng"));
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    for (const auto& caso : casos) {
        mensajes.textos.clear();
        mensajes.botones.clear();
        Ini(QByteArray("[Opciones]\r\nTeamID=0\r\nLanguage=") + caso.actual + "\r\n");
        TFOptions& f = Crear();
        f.ComboBoxIdioma->setCurrentIndex(caso.indice);
        f.ComboBoxIdiomaChange();
        EXPECT_EQ(mensajes.textos, QStringList{QString::fromUtf8(caso.mensaje)}) << caso.actual;
        EXPECT_EQ(mensajes.botones, QStringList{QString::fromUtf8(caso.boton)}) << caso.actual;
    }
}

// A language change whose settings cannot be written keeps the language it
// would leave: no notice that the program closes, no box, and the page says
// why in the program's language, the file named from the program folder.
TEST_F(OptionsTest, ALanguageChangeThatCannotBeSavedKeepsTheLanguageAndSaysWhy)
{
    // Here the expected notice is in the language being left, the opposite of a change that
    // succeeds, because the program goes on in that language.
    const struct {
        const char* actual;
        int indice;
        const char* aviso;
    } casos[] = {
        {"English", 10,
         "The language was not changed, so that nothing is lost: what follows could not be saved. Make room on the "
         "disk (or make the folder writable), then choose the language again.\n"
         "Error. Saving file Dornavel.ini. The file could not be written (the disk may be full or the folder "
         "read-only); the previous file is kept."},
        {"Espa\xc3\xb1ol", 9,
         "No se ha cambiado el idioma, para que no se pierda nada: lo que sigue no se pudo guardar. Libere espacio "
         "en el disco (o permita escribir en la carpeta) y vuelva a elegir el idioma.\n"
         "Error. No se pudo guardar el fichero Dornavel.ini. No se pudo escribir el fichero (puede que el disco "
         "est\xc3\xa9 lleno o que la carpeta sea de solo lectura); se conserva el fichero anterior."},
    };
    carpeta.UsarIdiomaDistribuido(QStringLiteral("English.lng"));
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    const QString ini = carpeta.Archivo(QStringLiteral("Dornavel.ini"));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.actual);
        mensajes.textos.clear();
        Ini(QByteArray("[Opciones]\r\nTeamID=123\r\nLanguage=") + caso.actual + "\r\nLanguageOld=" + caso.actual
            + "\r\n");
        TFOptions& f = Crear();
        // This ini has no Idioma number, so the index of the current language is looked up by its
        // name and selected before the change.
        const int indiceActual = f.ComboBoxIdioma->findText(QString::fromUtf8(caso.actual));
        f.ComboBoxIdioma->setCurrentIndex(indiceActual);
        // Puts a folder with something in it where the ini should be, so no file can be written or
        // moved to that name. Unlike taking away write permission, this also stops a user with
        // full rights.
        ASSERT_TRUE(QFile::remove(ini));
        ASSERT_TRUE(QDir().mkpath(ini + QStringLiteral("/dentro")));
        f.ComboBoxIdioma->setCurrentIndex(caso.indice);
        f.ComboBoxIdiomaChange();

        EXPECT_EQ(finales, 0);
        EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
        // The notice is a label on the page, found by its object name, and no message box may have
        // been shown.
        const QLabel* aviso = f.findChild<QLabel*>(QStringLiteral("AvisoIdioma"));
        ASSERT_NE(aviso, nullptr);
        EXPECT_FALSE(aviso->isHidden());
        EXPECT_EQ(aviso->text().toStdString(), caso.aviso);
        EXPECT_EQ(f.ComboBoxIdioma->currentIndex(), indiceActual);
        // The settings in memory must be back at the old language too. Otherwise a later save that
        // succeeds would carry out the change that was reported as not made.
        EXPECT_EQ(IniPrograma->ReadString(kOpciones, QStringLiteral("Language"), QString()),
                  QString::fromUtf8(caso.actual));
        EXPECT_EQ(IniPrograma->ReadString(kOpciones, QStringLiteral("LanguageOld"), QString()),
                  QString::fromUtf8(caso.actual));
        // Removes the folder so that the next round can write the ini as a file again.
        ASSERT_TRUE(QDir(ini).removeRecursively());
    }
}

TEST_F(OptionsTest, ATextThatIsNoLanguageIsRefused)
{
    // The refusal reads as a sentence in each shipped language.
    const struct {
        const char* idioma;
        const char* archivo;
        const char* mensaje;
    } casos[] = {
        {"English", "English.lng", "\"Klingon\" is not valid."},
        {"Espa\xc3\xb1ol", "Espanol.lng", "\"Klingon\" no es v\xc3\xa1lido."},
    };
    for (const auto& caso : casos) {
        mensajes.textos.clear();
        Ini(QByteArray("[Opciones]\r\nTeamID=123\r\nLanguage=") + caso.idioma + "\r\n");
        carpeta.UsarIdiomaDistribuido(QLatin1String(caso.archivo));
        TFOptions& f = Crear();
        // A list that cannot be edited holds only its own entries, so the combo is made editable
        // to get a text in that matches none of them.
        f.ComboBoxIdioma->setEditable(true);
        f.ComboBoxIdioma->setEditText(QStringLiteral("Klingon"));
        f.ComboBoxIdiomaChange();
        // Exactly one message, quoting the typed text, in the language the ini names; the program
        // is not ended.
        EXPECT_EQ(mensajes.textos, QStringList{QString::fromUtf8(caso.mensaje)}) << caso.archivo;
        EXPECT_EQ(finales, 0);
    }
}

} // namespace
