#pragma once
// Every file and folder name the program uses, relative to the program
// folder, with "/" as separator. Each name has one spelling here: the file
// system is case-sensitive, so two spellings would be two files.

#include <QLatin1StringView>

namespace Ruta {

// Folders (with their trailing "/")
inline constexpr QLatin1StringView Data{"data/"};
inline constexpr QLatin1StringView Xml{"data/Xml/"};
inline constexpr QLatin1StringView XmlPlayers{"data/Xml/Players/"};
inline constexpr QLatin1StringView XmlLineUp{"data/Xml/LineUp/"};
// While a week's work is undone, the documents of the last week whose work
// is done; the folder goes once no week waits.
inline constexpr QLatin1StringView XmlAnteriores{"data/Xml/Previous/"};
// The documents of each week that waits behind an earlier one, in a folder
// named by its season-week.
inline constexpr QLatin1StringView XmlSemanas{"data/Xml/Weeks/"};
inline constexpr QLatin1StringView Export{"data/Export/"};
inline constexpr QLatin1StringView Idiomas{"language/"};
inline constexpr QLatin1StringView Sonidos{"sounds/"};
inline constexpr QLatin1StringView InstalarData{"_install/data/"};
inline constexpr QLatin1StringView Backup{"backup/"};
inline constexpr QLatin1StringView Tarsimo{"Tarsimo/"};

// Settings
inline constexpr QLatin1StringView IniPrograma{"Dornavel.ini"};
inline constexpr QLatin1StringView IniNuevo{"Dornavel.inn"};
inline constexpr QLatin1StringView Defaults{"data/Defaults.dat"};
inline constexpr QLatin1StringView VersionDatos{"data/version.txt"};
// What the program knows of its weeks and weekly tables (the tables known
// with rows, the weeks that wait), kept beside the tables it describes so
// that a backup, a restore or a move of data/ carries it with them.
inline constexpr QLatin1StringView NotasSemanas{"data/WeeklyNotes.ini"};
// What the close could not save (one line each), written by the close and
// told and removed by the next start.
inline constexpr QLatin1StringView CambiosNoGuardados{"unsavedChanges.txt"};

// Tables and files shared by several parts of the program
inline constexpr QLatin1StringView ProxyConfig{"data/ProxyConfig.dat"};
inline constexpr QLatin1StringView EventsData{"data/EventsData.dat"};
inline constexpr QLatin1StringView Timetable{"data/Timetable.dat"};

// Extension of the language files
inline constexpr QLatin1StringView ExtensionIdioma{".lng"};

// The data files that must exist in data/, in the order start-up checks
// them; each has its pristine copy in _install/data/.
inline constexpr QLatin1StringView ArchivosDatos[] = {
    QLatin1StringView{"AcademyLimits.dat"},         QLatin1StringView{"AcademyOutput.dat"},
    QLatin1StringView{"AcademyPlayers.dat"},        QLatin1StringView{"AcademyPlayersComments.dat"},
    QLatin1StringView{"AcademyScouts.dat"},         QLatin1StringView{"AcademyScoutsOffers.dat"},
    QLatin1StringView{"AcademyTrainer.dat"},        QLatin1StringView{"AcademyTrainingComments.dat"},
    QLatin1StringView{"AcademyTrainingWeeks.dat"},  QLatin1StringView{"Arena1.dat"},
    QLatin1StringView{"Arena2.dat"},                QLatin1StringView{"Category.dat"},
    QLatin1StringView{"CategoryMatches.dat"},       QLatin1StringView{"ChangesExperience.dat"},
    QLatin1StringView{"ChangesForm.dat"},           QLatin1StringView{"ChangesSkill.dat"},
    QLatin1StringView{"ChangesUp.dat"},             QLatin1StringView{"ChangesUpSummary.dat"},
    QLatin1StringView{"ChangesUpSummary1.dat"},     QLatin1StringView{"ChangesUpSummary2.dat"},
    QLatin1StringView{"ClubMorale.dat"},            QLatin1StringView{"ClubSelfConfidence.dat"},
    QLatin1StringView{"ClubSponsorsPopularity.dat"}, QLatin1StringView{"ClubStaff.dat"},
    QLatin1StringView{"ClubSupporters.dat"},        QLatin1StringView{"ClubSupportersPopularity.dat"},
    QLatin1StringView{"Defaults.dat"},              QLatin1StringView{"Economy.dat"},
    QLatin1StringView{"EconomyIncomes.dat"},        QLatin1StringView{"EconomyCosts.dat"},
    QLatin1StringView{"EventsData.dat"},            QLatin1StringView{"FansMatches.dat"},
    QLatin1StringView{"Injuries.dat"},              QLatin1StringView{"League.dat"},
    QLatin1StringView{"LeagueForecast.dat"},        QLatin1StringView{"Lineup.dat"},
    QLatin1StringView{"MatchesCheck.dat"},          QLatin1StringView{"MatchesOtherData.dat"},
    QLatin1StringView{"MatchOrders.dat"},           QLatin1StringView{"MatchOrders2.dat"},
    QLatin1StringView{"MyMatches.dat"},             QLatin1StringView{"MyMatchesYouth.dat"},
    QLatin1StringView{"NationalTeam0.dat"},         QLatin1StringView{"NationalTeam1.dat"},
    QLatin1StringView{"NationalTeam2.dat"},         QLatin1StringView{"NationalTeam3.dat"},
    QLatin1StringView{"NationalTeam4.dat"},         QLatin1StringView{"NationalTeam5.dat"},
    QLatin1StringView{"OpponentMatches.dat"},       QLatin1StringView{"Output.dat"},
    QLatin1StringView{"Players.dat"},               QLatin1StringView{"PlayersFilesList.dat"},
    QLatin1StringView{"PlayersGroupA.dat"},         QLatin1StringView{"PlayersGroupB.dat"},
    QLatin1StringView{"PlayersGroupC.dat"},         QLatin1StringView{"PlayersGroupD.dat"},
    QLatin1StringView{"ProxyConfig.dat"},           QLatin1StringView{"Purchases.dat"},
    QLatin1StringView{"PurchasesTransfers.dat"},    QLatin1StringView{"Rivals.dat"},
    QLatin1StringView{"Sales.dat"},                 QLatin1StringView{"Timetable.dat"},
    QLatin1StringView{"Training.dat"},              QLatin1StringView{"TrainingCoach.dat"},
    QLatin1StringView{"TrainingLevelUp.dat"},       QLatin1StringView{"TrainingWeek.dat"},
    QLatin1StringView{"Transfers.dat"},             QLatin1StringView{"YouthCosts.dat"},
    QLatin1StringView{"YouthSquad.dat"},
};

// Tables and texts the hidden tables form keeps for the whole run
inline constexpr QLatin1StringView AcademyPlayers{"data/AcademyPlayers.dat"};
inline constexpr QLatin1StringView AcademyOutput{"data/AcademyOutput.dat"};
inline constexpr QLatin1StringView AcademyScouts{"data/AcademyScouts.dat"};
inline constexpr QLatin1StringView AcademyTrainer{"data/AcademyTrainer.dat"};
inline constexpr QLatin1StringView AcademyTrainingWeeks{"data/AcademyTrainingWeeks.dat"};
inline constexpr QLatin1StringView PurchasesTransfers{"data/PurchasesTransfers.dat"};
inline constexpr QLatin1StringView FansMatches{"data/FansMatches.dat"};
inline constexpr QLatin1StringView AcademyPlayersComments{"data/AcademyPlayersComments.dat"};
inline constexpr QLatin1StringView AcademyScoutsOffers{"data/AcademyScoutsOffers.dat"};
inline constexpr QLatin1StringView AcademyTrainingComments{"data/AcademyTrainingComments.dat"};
// The academy's skill limits and the promoted home-grown players.
inline constexpr QLatin1StringView AcademyLimits{"data/AcademyLimits.dat"};
inline constexpr QLatin1StringView YouthSquad{"data/YouthSquad.dat"};
// The world document with the game's leagues, as the download saves it.
inline constexpr QLatin1StringView WorldDetailsLeagues{"data/Xml/worldDetails_Leagues.xml"};

// Tables the data migrations of an upgrade convert
inline constexpr QLatin1StringView Transfers{"data/Transfers.dat"};
inline constexpr QLatin1StringView TrainingWeek{"data/TrainingWeek.dat"};
inline constexpr QLatin1StringView Arena1{"data/Arena1.dat"};
inline constexpr QLatin1StringView Arena2{"data/Arena2.dat"};
inline constexpr QLatin1StringView Players{"data/Players.dat"};
inline constexpr QLatin1StringView PlayersGroupA{"data/PlayersGroupA.dat"};
inline constexpr QLatin1StringView PlayersGroupB{"data/PlayersGroupB.dat"};
inline constexpr QLatin1StringView PlayersGroupC{"data/PlayersGroupC.dat"};
inline constexpr QLatin1StringView PlayersGroupD{"data/PlayersGroupD.dat"};
// Tarsimo's enciphered connection file, and its pristine copy.
inline constexpr QLatin1StringView ConnTarsimo{"Tarsimo/data/Conn.dat"};
inline constexpr QLatin1StringView ConnPristino{"_install/data/Conn.dat"};
// The data version file's pristine copy.
inline constexpr QLatin1StringView VersionDatosPristino{"_install/data/version.txt"};

// Sounds: the transfer-deadline alarm and the end of a download.
inline constexpr QLatin1StringView SonidoAlarmaTransferencia{"sounds/chance.wav"};
inline constexpr QLatin1StringView SonidoFinDescarga{"sounds/goal.wav"};
// Country flags of the Options tab's flag list (folder, ending in "/").
inline constexpr QLatin1StringView Banderas{"images/flags/"};

// Folders start-up creates below the program folder when they are missing
// (Export, Players and the Xml folder itself are named above).
inline constexpr QLatin1StringView XmlNationalTeam{"data/Xml/NationalTeam/"};
inline constexpr QLatin1StringView XmlSeries{"data/Xml/Series/"};

// Documents of the download and the club set-up, and the companion program
inline constexpr QLatin1StringView TeamDetails{"data/Xml/teamDetails.xml"};
inline constexpr QLatin1StringView Club{"data/Xml/club.xml"};
inline constexpr QLatin1StringView MisPartidos{"data/Xml/myMatches.xml"};
inline constexpr QLatin1StringView Training{"data/Xml/training.xml"};
inline constexpr QLatin1StringView Fans{"data/Xml/fans.xml"};
inline constexpr QLatin1StringView Economy{"data/Xml/economy.xml"};
inline constexpr QLatin1StringView Arena{"data/Xml/arena.xml"};
inline constexpr QLatin1StringView PlayersOldies{"data/Xml/playersOldies.xml"};
inline constexpr QLatin1StringView LeagueFixturesTemp{"data/Xml/leagueFixturesTemp.xml"};
inline constexpr QLatin1StringView LeagueDetails{"data/Xml/leagueDetails.xml"};
inline constexpr QLatin1StringView LeagueFixtures{"data/Xml/leagueFixtures.xml"};
// Written when the league step meets a new season and removed once the new
// series' teams are among the followed opponents: one left behind says a
// download stopped before that, so the next one does it.
inline constexpr QLatin1StringView NuevaTemporadaPendiente{"data/Xml/newSeasonPending.txt"};
// Written by the club's matches step before it saves the training minutes of
// its new matches and removed once the match lists that mark them handled
// are saved: one left behind tells the next download whether those minutes
// reached their file.
inline constexpr QLatin1StringView MinutosPartidosPendientes{"data/Xml/matchMinutesPending.txt"};
// The club's matches a finished week was completed without, their documents
// not sent by the game, with that week and its training: a later download
// that gets them counts their minutes with it. Each goes once the club's
// match list holds it; the file goes with the last.
inline constexpr QLatin1StringView PartidosDebidos{"data/Xml/matchesOwed.txt"};
// The Serie tab's own files: the league table last shown, the forecast's
// choices, the fixtures with the forecast results, and a damaged fixtures
// document kept when the program replaced it with its own.
inline constexpr QLatin1StringView League{"data/League.dat"};
inline constexpr QLatin1StringView LeagueForecast{"data/LeagueForecast.dat"};
inline constexpr QLatin1StringView LeagueFixturesForecast{"data/Xml/leagueFixturesForecast.xml"};
inline constexpr QLatin1StringView LeagueFixturesDamaged{"data/Xml/leagueFixturesDamaged.xml"};
// A damaged forecast table, kept when Restore writes a fresh one.
inline constexpr QLatin1StringView LeagueForecastDamaged{"data/LeagueForecastDamaged.dat"};
// A newcomer's and a leaver's transfer history.
inline constexpr QLatin1StringView TransfersHistory{"data/Xml/transfersHistory.xml"};
inline constexpr QLatin1StringView TransferHistoryPlayer{"data/Xml/transferHistoryPlayer.xml"};
inline constexpr QLatin1StringView TransfersLong{"data/Xml/transfersLong.xml"};
// The youth players documents, inside the youth team's folder.
inline constexpr QLatin1StringView PlayersYouth{"/playersYouth.xml"};
inline constexpr QLatin1StringView PlayersYouthOld{"/playersYouthOld.xml"};
// The players' changes of the last training, as the Connection tab's
// news saves them and the Team tab reads them.
inline constexpr QLatin1StringView ChangesUp{"data/ChangesUp.dat"};
inline constexpr QLatin1StringView ChangesUpSummary{"data/ChangesUpSummary.dat"};
inline constexpr QLatin1StringView ChangesUpSummary1{"data/ChangesUpSummary1.dat"};
inline constexpr QLatin1StringView ChangesUpSummary2{"data/ChangesUpSummary2.dat"};
inline constexpr QLatin1StringView ProgramaTarsimo{"Tarsimo/Tarsimo"};
inline constexpr QLatin1StringView IniTarsimo{"Tarsimo/Tarsimo.ini"};
// Tables of the training estimates.
inline constexpr QLatin1StringView TrainingCoach{"data/TrainingCoach.dat"};

// Tables of the Matches tab
inline constexpr QLatin1StringView MyMatches{"data/MyMatches.dat"};
inline constexpr QLatin1StringView MyMatchesYouth{"data/MyMatchesYouth.dat"};
inline constexpr QLatin1StringView OpponentMatches{"data/OpponentMatches.dat"};
inline constexpr QLatin1StringView CategoryMatches{"data/CategoryMatches.dat"};
inline constexpr QLatin1StringView Rivals{"data/Rivals.dat"};
inline constexpr QLatin1StringView Category{"data/Category.dat"};
inline constexpr QLatin1StringView MatchesCheck{"data/MatchesCheck.dat"};
inline constexpr QLatin1StringView MatchesOtherData{"data/MatchesOtherData.dat"};
// A stored match inside its team's (or category's) folder data/Xml/<id>:
// the details, the line-up of each side and the minute-by-minute document.
inline constexpr QLatin1StringView CarpetaPartidos{"/Matches/"};
inline constexpr QLatin1StringView CarpetaDetalles{"/Matches/Details/"};
inline constexpr QLatin1StringView CarpetaAlineaciones{"/Matches/Lineup/"};
inline constexpr QLatin1StringView CarpetaVivo{"/Matches/Live/"};
// A team's match list and team details inside its folder.
inline constexpr QLatin1StringView MatchesEquipo{"/matches.xml"};
inline constexpr QLatin1StringView TeamDetailsEquipo{"/teamDetails.xml"};

// Documents of the matches, league, opponents' and national-team steps
inline constexpr QLatin1StringView FlagsMatches{"data/Flags_matches.dat"};
// A flags table that could not be read, kept when the flags page builds a fresh one.
inline constexpr QLatin1StringView FlagsMatchesDamaged{"data/Flags_matchesDamaged.dat"};
inline constexpr QLatin1StringView PrefijoMatchOrders{"data/Xml/matchOrders"};
// Written by the club's matches step when the orders of some coming matches,
// or the club's match list itself, did not come, and removed by the next
// step that gets them all: the orders documents it names (all of them,
// without the list) are an older download's.
inline constexpr QLatin1StringView OrdenesNoRecibidas{"data/Xml/matchOrdersMissing.txt"};
inline constexpr QLatin1StringView MatchOrdersYouth{"data/Xml/matchOrdersYouth.xml"};
inline constexpr QLatin1StringView MatchArena{"data/Xml/matchArena.xml"};
inline constexpr QLatin1StringView MatchRegion{"data/Xml/matchRegion.xml"};
inline constexpr QLatin1StringView TempTeamDetailsFlags{"data/Xml/tempTeamDetailsFlags.xml"};
inline constexpr QLatin1StringView TempArenaFlags{"data/Xml/tempArenaFlags.xml"};
inline constexpr QLatin1StringView XmlMatchesLeague{"data/Xml/MatchesLeague/"};
inline constexpr QLatin1StringView NextRivalPlayers{"data/Xml/nextRivalPlayers.xml"};
inline constexpr QLatin1StringView NextRivalDetails{"data/Xml/nextRivalDetails.xml"};
inline constexpr QLatin1StringView NextRivalMatches{"data/Xml/nextRivalMatches.xml"};
inline constexpr QLatin1StringView NextRivalMatch1Lineup{"data/Xml/nextRivalMatch1Lineup.xml"};
inline constexpr QLatin1StringView NextRivalMatch2Lineup{"data/Xml/nextRivalMatch2Lineup.xml"};

// Tables and files the Tools tab reads
inline constexpr QLatin1StringView ClubStaff{"data/ClubStaff.dat"};
inline constexpr QLatin1StringView ClubSupporters{"data/ClubSupporters.dat"};
inline constexpr QLatin1StringView EconomyIncomes{"data/EconomyIncomes.dat"};
inline constexpr QLatin1StringView TablaEconomia{"data/Economy.dat"};
inline constexpr QLatin1StringView PreciosTarsimo{"Tarsimo/data/TransfersAvg.dat"};

} // namespace Ruta
