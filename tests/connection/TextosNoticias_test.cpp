// The texts of the Connection tab's news and update pages: every key they
// read is in both shipped language files, with a text.

#include "platform/IniFile.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Holds a hand-written table of language sections and keys and checks the language files against
// it, then checks the wording of the download's progress lines. The first test walks the whole
// table; the second uses its own shorter list of Connection keys, most of which are not in the
// table. Nothing is shared between the tests but the two file names, and each opens the files
// afresh, so their order does not matter. A key is looked up under its section, so LabelBegin
// stands under both General and NewYouthful. Numbered keys are written out one by one: a new
// number is checked only once it is added here.
const std::vector<std::pair<const char*, std::vector<const char*>>> kClaves = {
    {"General",
     {"LabelTSI", "LabelPlayerID", "LabelName", "LabelUp", "LabelDown", "LabelPause", "LabelResume", "LabelClose",
      "LabelSave", "LabelLastTraining", "Before", "Later", "Percentage", "LabelMorale", "LabelSelfConfidence",
      "LabelActualLevel", "LabelHigherLevel", "LabelSpeciality", "LabelNationality", "LabelAgreeability", "LabelAge",
      "BackUp", "Folder", "NewBackUp", "DownloadInstallFile", "LabelFile", "LabelCopyTo", "LabelDownload",
      "LabelCancel", "Install", "LabelUpdate", "LabelWage", "LabelSkills", "LabelBegin", "LabelLeadership",
      "LabelGoaltending", "LabelDefending", "LabelPlaymaking", "LabelWinger", "LabelPassing", "LabelScoring",
      "LabelSetPieces", "LabelStamina", "LabelExperience", "LabelForm", "Skill0", "Skill1", "Skill2", "Skill3",
      "Skill4", "Skill5", "Skill6", "Skill7", "Skill8", "Skill9", "Skill10", "Skill11", "Skill12", "Skill13",
      "Skill14", "Skill15", "Skill16", "Skill17", "Skill18", "Skill19", "Skill20", "Speciality1", "Speciality2",
      "Speciality3", "Speciality4", "Speciality5", "Speciality6", "Aggressiveness0", "Aggressiveness1",
      "Aggressiveness2", "Aggressiveness3", "Aggressiveness4", "Aggressiveness5", "Honesty0", "Honesty1", "Honesty2",
      "Honesty3", "Honesty4", "Honesty5", "Agreeability0", "Agreeability1", "Agreeability2", "Agreeability3",
      "Agreeability4", "Agreeability5", "TrainerType0", "TrainerType1", "TrainerType2", "SelfConfidence0",
      "SelfConfidence1", "SelfConfidence2", "SelfConfidence3", "SelfConfidence4", "SelfConfidence5",
      "SelfConfidence6", "SelfConfidence7", "SelfConfidence8", "SelfConfidence9", "Morale0", "Morale1", "Morale2",
      "Morale3", "Morale4", "Morale5", "Morale6", "Morale7", "Morale8", "Morale9", "Morale10", "Popularity0",
      "Popularity1", "Popularity2", "Popularity3", "Popularity4", "Popularity5", "Popularity6", "Popularity7",
      "Popularity8", "Popularity9", "Popularity10", "Popularity11", "PopularitySponsors0", "PopularitySponsors1",
      "PopularitySponsors2", "PopularitySponsors3", "PopularitySponsors4", "PopularitySponsors5",
      "PopularitySponsors6", "PopularitySponsors7", "PopularitySponsors8", "PopularitySponsors9", "TrainingType0",
      "TrainingType1", "TrainingType2", "TrainingType3", "TrainingType4", "TrainingType5", "TrainingType6",
      "TrainingType7", "TrainingType8", "TrainingType9", "TrainingType10", "TrainingType11", "TrainingType12",
      "TrainingType710"}},
    {"Team",
     {"LabelTotal", "LabelChanges", "StringGrid34", "StringGrid35", "StringGrid38", "StringGrid39",
      "LabelTacticExperience", "LabelStaff", "LabelSportPsychologists", "LabelSpokepersons", "LabelPhysiotherapists",
      "LabelDoctors", "StringGridCambios6", "LabelClub"}},
    {"Main",
     {"TabTeam", "TabYouthSquad", "TabArena", "TabYouthAcademy"}},
    {"Training",
     {"LabelTrainingValues", "LabelActualTraining", "StringGrid33", "LabelAssistantCoachs"}},
    {"Economy",
     {"LabelFanClubSize", "LabelSupportersPopularity", "LabelSponsorsPopularity"}},
    {"Youth",
     {"LabelYouthLevel", "LabelWeeklyInvestment", "DelayName", "DelaySkills"}},
    {"Arena",
     {"Total", "Terraces", "Basic", "Roof", "VIP"}},
    {"Matches",
     {"LabelInjuries", "LabelCards"}},
    {"Connection",
     {"MessageDone", "MessageTransfers", "CurrentVersion", "AvailableVersion", "News", "MessageInstructionsBackup",
      "MessageInstructionsDownload", "MessageInstructionsInstall", "MessageNoChecksum", "MessageDownloadCancelled",
      "MessageChecksumError", "MessageUpdateClose", "MessageNewVersion", "MessageNoVersion", "MessageLastVersion",
      "MessageDownloading", "MessageNoReleaseNotes"}},
    {"Info",
     {"LabelVersion"}},
    {"NewYouthful",
     {"LabelBegin", "LabelReady", "LongName", "ShortName", "NickName0", "NickName1", "Speciality00", "Speciality01",
      "Speciality10", "Speciality11", "Speciality20", "Speciality21", "Speciality30", "Speciality31", "Speciality40",
      "Speciality41", "Speciality50", "Speciality51", "Aggressiveness00", "Aggressiveness01", "Aggressiveness10",
      "Aggressiveness11", "Aggressiveness20", "Aggressiveness21", "Aggressiveness30", "Aggressiveness31",
      "Aggressiveness40", "Aggressiveness41", "Honesty00", "Honesty01", "Honesty10", "Honesty11", "Honesty20",
      "Honesty21", "Honesty30", "Honesty31", "Honesty40", "Honesty41", "Leadership60", "Leadership70",
      "Agreeability00", "Agreeability01", "Agreeability10", "Agreeability11", "Agreeability20", "Agreeability21",
      "Agreeability30", "Agreeability31", "Agreeability40", "Agreeability41", "Clown", "Anticlown"}},
};

// The check is an EXPECT, so one run reports all the gaps in both files instead of ending at the
// first. The failure text names file, section and key, for example "English.lng [Main] TabArena".
// An empty default is passed to the read, so a key that is absent and a key with no text after it
// fail alike.
TEST(TextosNoticias, CadaClaveEstaEnLosDosIdiomas)
{
    // The file names are repeated in the loop of the next test; a further language has to be added
    // in both places to be checked in full.
    for (const char* archivo : {"English.lng", "Espanol.lng"}) {
        // The path leads into the source tree's dist folder, so the test reads the files as they
        // are kept there and needs no program folder set up first.
        const IniFile idioma(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + QLatin1String(archivo));
        for (const auto& [seccion, claves] : kClaves)
            for (const char* clave : claves)
                EXPECT_FALSE(idioma.ReadString(QLatin1String(seccion), QLatin1String(clave), QString()).isEmpty())
                    << archivo << " [" << seccion << "] " << clave;
    }
}

// A progress line of the download is the verb and what it fetches: no text
// of what is fetched repeats the verb ("Downloading... Downloading the
// club..." read twice).
TEST(TextosNoticias, LasLineasDeProgresoDicenSuVerboUnaVez)
{
    for (const char* archivo : {"English.lng", "Espanol.lng"}) {
        const IniFile idioma(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + QLatin1String(archivo));
        // The verb is read from the file under test rather than written here, so each language is
        // compared with its own word.
        const QString verbo = idioma.ReadString(QStringLiteral("Connection"), QStringLiteral("MessageDownloading"), QString());
        // This has to stop the test: an empty string is contained in every string, so without a
        // verb the comparison below would fail for each key and hide the real cause. Stopping at
        // English.lng also leaves Espanol.lng unread in that run.
        ASSERT_FALSE(verbo.isEmpty()) << archivo;
        // The line is put together as verb, space, text, so dots at the end of the verb would land
        // in the middle of it.
        EXPECT_FALSE(verbo.endsWith(QLatin1String("..."))) << archivo << ": the line goes on after the verb";
        // These are the texts that follow the verb. The list is kept by hand, so the key of a new
        // download step must be added here to be covered.
        for (const char* clave : {"MessageWorldDetailsLeagues", "MessageClub", "MessageTeamDetails", "MessageTraining",
                                  "MessagePlayers", "MessagePlayersOldies", "MessageEconomy", "MessageArena",
                                  "MessageFans", "MessageLeagueFixtures", "MessageMatches", "MessagePlayersYouth",
                                  "MessageTransfers"}) {
            const QString texto = idioma.ReadString(QStringLiteral("Connection"), QLatin1String(clave), QString());
            // An empty text would pass the next check, since it contains no verb, so it is caught
            // here on its own.
            EXPECT_FALSE(texto.isEmpty()) << archivo << " " << clave;
            // Letter case is ignored because the verb may stand inside the text in small letters:
            // with the verb "Downloading", both "Downloading the club..." and "Now downloading the
            // club..." fail, while "the club..." passes. Only the verb's exact form is found, not
            // another form of the same word.
            EXPECT_FALSE(texto.contains(verbo, Qt::CaseInsensitive)) << archivo << " " << clave << ": " << texto.toStdString();
        }
    }
}

} // namespace
