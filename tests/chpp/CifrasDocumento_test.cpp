// The figures of a downloaded players or youth players document: today's
// real documents and the older shapes pass whole; one absurd, negative or
// wordy figure names its element, so the download refuses the document
// before anything is saved.

#include "chpp/CifrasDocumento.h"
#include "platform/XmlDocument.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// The macro is itself a string literal, so the preprocessor joins it with the rest of the path
// into one. The closing slash is needed because the tests append bare file names.
const QString kReal = QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/scoreboard/club-2385695/");
const QString kStandIn = QStringLiteral(DORNAVEL_SOURCE_DIR "/tools/standin/club/");

// Senior players sit one level deeper than youth players: root, Team, PlayerList here, but root,
// PlayerList in ListaJuveniles. The node refers to the document's own tree, which is why the tests
// below can change a figure through it and then hand the same node to the check.
XmlNode ListaJugadores(const XmlDocument& documento)
{
    return documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
}

XmlNode ListaJuveniles(const XmlDocument& documento)
{
    return documento.DocumentElement().Child(QStringLiteral("PlayerList"));
}

TEST(CifrasDocumento, LosDocumentosRealesYLosAntiguosPasanEnteros)
{
    for (const QString& ruta : {kReal + QStringLiteral("players.xml"), kStandIn + QStringLiteral("players-900101.xml"),
                                kStandIn + QStringLiteral("week2/players-900101.xml")}) {
        // The failing line is the same for each file in the loop, so the trace adds the path that
        // tells them apart.
        SCOPED_TRACE(ruta.toStdString());
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        // An empty list holds no bad figure and would pass without testing anything. The count
        // shows that the file was read and that the path to the list fits it. ASSERT leaves the
        // whole test, so later files are not tried after a failure here.
        ASSERT_GE(ListaJugadores(documento).ChildCount(), 8);
        EXPECT_EQ(CifrasFueraDeRangoJugadores(ListaJugadores(documento)), QStringList());
    }
    for (const QString& ruta :
         {kReal + QStringLiteral("youthplayerlist-details.xml"), kStandIn + QStringLiteral("youthplayerlist-900301.xml")}) {
        SCOPED_TRACE(ruta.toStdString());
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        // The same guard against an empty list, with a lower bound for the shorter youth squads.
        ASSERT_GE(ListaJuveniles(documento).ChildCount(), 3);
        EXPECT_EQ(CifrasFueraDeRangoJuveniles(ListaJuveniles(documento)), QStringList());
    }
}

// One figure of the last player of the real document changed.
TEST(CifrasDocumento, UnaCifraQueNingunJugadorTieneSeNombra)
{
    // One row is one run: the text that replaces the element's value, and the names the check must
    // return, none when the figure is acceptable.
    struct Caso {
        const char* elemento;
        const char* texto;
        QStringList fuera;
    };
    const QStringList ninguna;
    // The rows pair figures that pass with figures that do not, without fixing the exact limit:
    // 111 days pass and 1001 do not, so the bound lies somewhere between. For the injury the edge
    // is exact at the low end, -1 passing and -2 not. 900000000000000000 is too big for 32 bits
    // but fits in 64, so a check that merely asks whether the text converts to a 64-bit number
    // would let it through. Blanks around a number are accepted.
    const Caso casos[] = {
        {"Age", "900000000000000000", {"Age"}},
        {"Age", "-1", {"Age"}},
        {"Age", "treinta", {"Age"}},
        {"Age", "17.5", {"Age"}},
        {"Age", "", ninguna},         // left to the reader, as before
        {"Age", " 42 ", ninguna},
        {"AgeDays", "111", ninguna},  // the last day of a 112-day year
        {"AgeDays", "1001", {"AgeDays"}},
        {"TSI", "99999999999", {"TSI"}},
        {"InjuryLevel", "-1", ninguna},
        {"InjuryLevel", "NOTAVAILABLE", ninguna},
        {"InjuryLevel", "-2", {"InjuryLevel"}},
        {"StaminaSkill", "31", {"StaminaSkill"}},
        {"Salary", "-300", {"Salary"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.elemento) + "=" + caso.texto);
        XmlDocument documento;
        // The document is loaded again for each row. With a shared one, the bad age of the first
        // row would still be there and be named in the rows after it.
        documento.LoadFromFile(kReal + QStringLiteral("players.xml"));
        const XmlNode lista = ListaJugadores(documento);
        // Changing the last player makes the check walk the whole list; one that stopped after the
        // first player would miss the figure.
        lista.Child(lista.ChildCount() - 1).Child(QLatin1String(caso.elemento)).SetText(QString::fromUtf8(caso.texto));
        // The complete list is compared, so a name too many fails as well as a missing one. The
        // untouched figures of the other players are thereby checked again in each run.
        EXPECT_EQ(CifrasFueraDeRangoJugadores(lista), caso.fuera);
    }
}

// Two figures of two youth players, a skill among them (in the older shape
// that lists skills): each is named once.
TEST(CifrasDocumento, LasCifrasDeLosJuvenilesYSusHabilidadesSeNombranUnaVez)
{
    XmlDocument documento;
    documento.LoadFromFile(kStandIn + QStringLiteral("youthplayerlist-900301.xml"));
    const XmlNode lista = ListaJuveniles(documento);
    ASSERT_GE(lista.ChildCount(), 2);
    // The two ages break the rule at opposite ends, one far too large and one negative, yet both
    // belong to the same element name. That is what shows the names are not repeated.
    lista.Child(0).Child(QStringLiteral("Age")).SetText(QStringLiteral("900000000000000000"));
    lista.Child(1).Child(QStringLiteral("Age")).SetText(QStringLiteral("-17"));
    const XmlNode habilidades = lista.Child(1).Child(QStringLiteral("PlayerSkills"));
    // The skill must be present before it is changed, or the test would no longer reach the
    // skills, which sit one level below the player in PlayerSkills.
    ASSERT_TRUE(habilidades.HasChild(QStringLiteral("DefenderSkill")));
    // 4000000000 is above 2147483647, the largest signed 32-bit number, although it still fits in
    // an unsigned one.
    habilidades.Child(QStringLiteral("DefenderSkill")).SetText(QStringLiteral("4000000000"));
    // The comparison depends on order: Age has to come before DefenderSkill.
    EXPECT_EQ(CifrasFueraDeRangoJuveniles(lista), (QStringList{"Age", "DefenderSkill"}));
    // A skill the game keeps hidden is blank, or a word the merge reads as
    // unrevealed.
    for (const char* oculta : {"", "x"}) {
        // This overwrites the 4000000000 set above in the same document. The two bad ages stay, so
        // the expected result is Age alone and not an empty list.
        habilidades.Child(QStringLiteral("DefenderSkill")).SetText(QLatin1String(oculta));
        EXPECT_EQ(CifrasFueraDeRangoJuveniles(lista), QStringList{"Age"}) << oculta;
    }
}

} // namespace

namespace {

const QString kPychpp = QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/pychpp/");
const QString kModelos = QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/scoreboard/models/");

using TCifrasDe = QStringList (*)(const XmlNode&);

// The first element of that name under the node, depth first.
XmlNode PrimerElemento(const XmlNode& nodo, const char* nombre)
{
    // Each child is compared before its own descendants, and those before the next sibling, so the
    // result is the first match in document order. The starting node itself is not compared.
    for (int i = 0; i < nodo.ChildCount(); ++i) {
        const XmlNode hijo = nodo.Child(i);
        if (hijo.NodeName() == QLatin1String(nombre))
            return hijo;
        const XmlNode dentro = PrimerElemento(hijo, nombre);
        // A null node means that this branch holds no such element, and the search goes on with
        // the next sibling.
        if (!dentro.IsNull())
            return dentro;
    }
    // The null node is the "not found" answer, both for the recursion above and for the outer
    // caller.
    return XmlNode();
}

// A match document by its kind: the check of its figures.
struct TClaseDocumento {
    // Used in the trace of a failure; the choice of check rests on the function pointer alone.
    const char* nombre;
    // These checks take the root element of the document, unlike the two player checks, which take
    // the list node.
    TCifrasDe cifras;
};
// Senior and youth match lists, current or archived, share this one check, as the table of real
// documents below shows.
const TClaseDocumento kPartidos{"matches", CifrasFueraDeRangoPartidos};
const TClaseDocumento kDetalles{"matchdetails", CifrasFueraDeRangoDetallesPartido};
const TClaseDocumento kAlineacion{"matchlineup", CifrasFueraDeRangoAlineacion};
const TClaseDocumento kDetallesLiga{"leaguedetails", CifrasFueraDeRangoDetallesLiga};
const TClaseDocumento kCalendarioLiga{"leaguefixtures", CifrasFueraDeRangoCalendarioLiga};

// Today's real match documents (a league match with its events, a match of
// the integrated leagues, one not yet played, youth matches and line-ups
// with half stars and substitutions), real league fixtures and tables, the
// older shapes and the demo club's pass whole.
TEST(CifrasDocumento, LosDocumentosDePartidosYSeriesRealesYAntiguosPasanEnteros)
{
    // The paths are built when the test runs, after the folder constants have been set up. Each
    // row carries its own check, so a document paired with the wrong kind would be examined for
    // the wrong elements.
    const std::pair<QString, TClaseDocumento> documentos[] = {
        {kPychpp + "matches_version-2.9.xml", kPartidos},
        {kReal + "matches.xml", kPartidos},
        {kReal + "matchesarchive.xml", kPartidos},
        {kReal + "youth-matches.xml", kPartidos},
        {kReal + "youth-matchesarchive.xml", kPartidos},
        {kModelos + "matches/matchesarchive.xml", kPartidos},
        {kStandIn + "matches-900101.xml", kPartidos},
        {kStandIn + "matches-youth.xml", kPartidos},
        {kStandIn + "week2/matches-900101.xml", kPartidos},
        {kPychpp + "matchdetails_version-3.1_matchEvents-True_matchID-547513790.xml", kDetalles},
        {kPychpp + "matchdetails_version-3.1_matchEvents-True_matchID-685860616.xml", kDetalles},
        {kPychpp + "matchdetails_version-3.1_matchEvents-True_matchID-36370661_sourceSystem-htointegrated.xml", kDetalles},
        {kPychpp + "matchdetails_version-3.1_matchID-744337584.xml", kDetalles},
        {kModelos + "match/matchdetails.xml", kDetalles},
        {kPychpp + "matchlineup_version-2.1_matchID-136016609_sourceSystem-Youth_teamID-499165.xml", kAlineacion},
        {kPychpp + "matchlineup_version-2.1_matchID-660688698_teamID-86324.xml", kAlineacion},
        {kPychpp + "matchlineup_version-2.1_matchID-685860616_teamID-113143.xml", kAlineacion},
        {kModelos + "match/matchlineup.xml", kAlineacion},
        {kPychpp + "leaguefixtures_version-1.2_leagueLevelUnitID-36378_season-76.xml", kCalendarioLiga},
        {kReal + "leaguefixtures.xml", kCalendarioLiga},
        {kModelos + "leagues/leaguefixtures.xml", kCalendarioLiga},
        {kStandIn + "leaguefixtures-3621.xml", kCalendarioLiga},
        {kStandIn + "week3/leaguefixtures-3621.xml", kCalendarioLiga},
        {kStandIn + "week3/leaguefixtures-3621-75.xml", kCalendarioLiga},
        {kStandIn + "week4/leaguefixtures-3621.xml", kCalendarioLiga},
        {kReal + "leaguedetails.xml", kDetallesLiga},
        {kModelos + "leagues/leaguedetails.xml", kDetallesLiga},
        {kStandIn + "leaguedetails-3621.xml", kDetallesLiga},
        {kStandIn + "week3/leaguedetails-3621.xml", kDetallesLiga},
        {kStandIn + "week4/leaguedetails-3621.xml", kDetallesLiga},
    };
    for (const auto& [ruta, clase] : documentos) {
        SCOPED_TRACE(ruta.toStdString());
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        // The names are joined into one string so that a failure prints them in readable form; an
        // empty string means that no figure was refused.
        EXPECT_EQ(clase.cifras(documento.DocumentElement()).join(QStringLiteral(", ")).toStdString(), "");
    }
}

// One figure of a real document changed (the first element of that name in
// the document, found anywhere under the root): a figure no match or series
// has is named, a figure the game gives passes.
TEST(CifrasDocumento, UnaCifraQueNingunPartidoNiSerieTieneSeNombra)
{
    // The document is part of the row here because the same element name can follow different
    // rules in different documents.
    struct Caso {
        QString ruta;
        TClaseDocumento clase;
        const char* elemento;
        const char* texto;
        QStringList fuera;
    };
    const QString detalles = kPychpp + "matchdetails_version-3.1_matchEvents-True_matchID-685860616.xml";
    const QString alineacion = kPychpp + "matchlineup_version-2.1_matchID-660688698_teamID-86324.xml";
    const QString partidos = kPychpp + "matches_version-2.9.xml";
    const QString calendario = kPychpp + "leaguefixtures_version-1.2_leagueLevelUnitID-36378_season-76.xml";
    const QString tabla = kReal + "leaguedetails.xml";
    const QStringList ninguna;
    // What passes depends on the element and its document. A negative HomeTeamID passes in the
    // match list, while a negative TeamID is refused in the league table. An empty MatchID passes
    // in a line-up, but an empty Season is refused in the fixtures. Stars may use a point or a
    // comma, yet "1e300" and "nan" are refused although a floating-point parser can read them. For
    // seasons, "083" passes as plain digits, while "0x53", which is 83 in hexadecimal, does not.
    const Caso casos[] = {
        {partidos, kPartidos, "MatchID", "7393x8986", {"MatchID"}},
        {partidos, kPartidos, "MatchID", "0", {"MatchID"}},
        {partidos, kPartidos, "HomeGoals", "-1", {"HomeGoals"}},
        {partidos, kPartidos, "AwayGoals", "900000000000000000", {"AwayGoals"}},
        {partidos, kPartidos, "AwayGoals", "200", ninguna},
        {partidos, kPartidos, "HomeTeamID", "12e5", {"HomeTeamID"}},
        {partidos, kPartidos, "HomeTeamID", "-65012030", ninguna}, // the game's own opponent of a friendly
        {detalles, kDetalles, "Minute", "100000000000000000", {"Minute"}},
        {detalles, kDetalles, "Minute", "120", ninguna}, // extra time
        {detalles, kDetalles, "ScorerMinute", "-3", {"ScorerMinute"}},
        {detalles, kDetalles, "SoldTotal", "-1", {"SoldTotal"}},
        {detalles, kDetalles, "SoldTotal", "83000", ninguna},
        {detalles, kDetalles, "SoldVIP", "900000000000000000", {"SoldVIP"}},
        {detalles, kDetalles, "RatingMidfield", "1001", {"RatingMidfield"}},
        {detalles, kDetalles, "AwayGoals", "siete", {"AwayGoals"}},
        {detalles, kDetalles, "PossessionFirstHalfHome", "101", {"PossessionFirstHalfHome"}},
        {detalles, kDetalles, "SubjectPlayerID", "-452065348", {"SubjectPlayerID"}},
        {detalles, kDetalles, "InjuryPlayerID", "abc", {"InjuryPlayerID"}},
        {alineacion, kAlineacion, "RatingStars", "3.5", ninguna},
        {alineacion, kAlineacion, "RatingStars", "3,5", ninguna},
        {alineacion, kAlineacion, "RatingStars", "-1.5", {"RatingStars"}},
        {alineacion, kAlineacion, "RatingStars", "1e300", {"RatingStars"}},
        {alineacion, kAlineacion, "RatingStars", "nan", {"RatingStars"}},
        {alineacion, kAlineacion, "RatingStarsEndOfMatch", "100.5", {"RatingStarsEndOfMatch"}},
        {alineacion, kAlineacion, "PlayerID", "45206-5348", {"PlayerID"}},
        {alineacion, kAlineacion, "MatchMinute", "100000000000000000", {"MatchMinute"}},
        {alineacion, kAlineacion, "MatchID", "", ninguna}, // left to the reader, as before
        // Real line-ups carry -1000 for a style of play the game does not tell.
        {alineacion, kAlineacion, "StyleOfPlay", "-1000", ninguna},
        {alineacion, kAlineacion, "StyleOfPlay", "-1001", ninguna},
        {alineacion, kAlineacion, "StyleOfPlay", "1000", ninguna},
        {alineacion, kAlineacion, "StyleOfPlay", "900000000000000000", {"StyleOfPlay"}},
        // A season that is none; the fixtures must say theirs, which decides
        // the archive of the stored season.
        {calendario, kCalendarioLiga, "Season", "900000000000000000", {"Season"}},
        {calendario, kCalendarioLiga, "Season", "-1", {"Season"}},
        {calendario, kCalendarioLiga, "Season", "abc", {"Season"}},
        {calendario, kCalendarioLiga, "Season", "0", {"Season"}},
        {calendario, kCalendarioLiga, "Season", "1000", {"Season"}},
        {calendario, kCalendarioLiga, "Season", "", {"Season"}},
        {calendario, kCalendarioLiga, "Season", "100", ninguna}, // 2028
        {calendario, kCalendarioLiga, "Season", " 83 ", ninguna},
        // Decimal digits only: the league step compares seasons as numbers
        // and names their archives by them.
        {calendario, kCalendarioLiga, "Season", "083", ninguna},
        {calendario, kCalendarioLiga, "Season", "+83", {"Season"}},
        {calendario, kCalendarioLiga, "Season", "0x53", {"Season"}},
        {calendario, kCalendarioLiga, "Season", "$53", {"Season"}},
        {calendario, kCalendarioLiga, "Season", "8 3", {"Season"}},
        {calendario, kCalendarioLiga, "LeagueLevelUnitID", "36378x", {"LeagueLevelUnitID"}},
        {calendario, kCalendarioLiga, "MatchID", "-665953493", {"MatchID"}},
        {calendario, kCalendarioLiga, "HomeTeamID", "99999999999", {"HomeTeamID"}},
        {calendario, kCalendarioLiga, "AwayGoals", "-1", {"AwayGoals"}},
        {calendario, kCalendarioLiga, "MatchRound", "14", ninguna},
        {tabla, kDetallesLiga, "TeamID", "abc", {"TeamID"}},
        {tabla, kDetallesLiga, "TeamID", "-199109", {"TeamID"}},
        {tabla, kDetallesLiga, "LeagueLevelUnitID", "0", {"LeagueLevelUnitID"}},
        {tabla, kDetallesLiga, "Matches", "14", ninguna},
        {tabla, kDetallesLiga, "Matches", "900000000000000000", {"Matches"}},
        {tabla, kDetallesLiga, "Points", "42", ninguna},
        {tabla, kDetallesLiga, "GoalsFor", "-45", {"GoalsFor"}},
        {tabla, kDetallesLiga, "CurrentMatchRound", "1e3", {"CurrentMatchRound"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.clase.nombre) + " " + caso.elemento + "=" + caso.texto);
        XmlDocument documento;
        // A fresh copy for each row keeps one row's bad figure out of the next row's result.
        documento.LoadFromFile(caso.ruta);
        XmlNode elemento = PrimerElemento(documento.DocumentElement(), caso.elemento);
        // A misspelt name or a document without the element stops the test here, so a row that
        // expects no refusal cannot pass without having changed anything.
        ASSERT_FALSE(elemento.IsNull());
        elemento.SetText(QString::fromUtf8(caso.texto));
        // Later elements of the same name keep their real values, so the single changed one must
        // be enough to have the name listed.
        EXPECT_EQ(caso.clase.cifras(documento.DocumentElement()).join(QStringLiteral(", ")).toStdString(),
                  caso.fuera.join(QStringLiteral(", ")).toStdString());
    }
}

// The refusal says which document and which figures, in the chosen
// language's words; a document that passes gives no cause.
TEST(CifrasDocumento, ElMotivoDelRechazoNombraElDocumentoYLasCifras)
{
    XmlDocument detalles;
    detalles.LoadFromFile(kPychpp + "matchdetails_version-3.1_matchEvents-True_matchID-547513790.xml");
    // The untouched document is tried first. The reason found after the changes can then come from
    // nothing but those changes.
    EXPECT_EQ(MotivoRechazoDetallesPartido(detalles), QString());
    const XmlNode partido = detalles.DocumentElement().Child(QStringLiteral("Match"));
    partido.Child(QStringLiteral("Arena")).Child(QStringLiteral("SoldTotal")).SetText(QStringLiteral("-29750"));
    partido.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayGoals")).SetText(QStringLiteral("x"));
    // Both names appear in one sentence, separated by a comma and in this order. The expected
    // texts are the English ones; the test itself chooses no language.
    EXPECT_EQ(MotivoRechazoDetallesPartido(detalles),
              QStringLiteral("The match details document holds figures no match has (SoldTotal, AwayGoals)."));

    XmlDocument partidos;
    partidos.LoadFromFile(kPychpp + "matches_version-2.9.xml");
    EXPECT_EQ(MotivoRechazoPartidos(partidos), QString());
    // The digits are followed by one letter, so a reader that stopped at the first non-digit would
    // take the figure for 1165592.
    partidos.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("TeamID")).SetText(QStringLiteral("1165592x"));
    EXPECT_EQ(MotivoRechazoPartidos(partidos), QStringLiteral("The matches document holds figures no match has (TeamID)."));

    XmlDocument alineacion;
    alineacion.LoadFromFile(kPychpp + "matchlineup_version-2.1_matchID-685860616_teamID-113143.xml");
    EXPECT_EQ(MotivoRechazoAlineacion(alineacion), QString());
    // The match's own number written twice gives 18 digits. It is still a valid 64-bit number, so
    // its size is what gets it refused, not its form.
    alineacion.DocumentElement().Child(QStringLiteral("MatchID")).SetText(QStringLiteral("685860616685860616"));
    EXPECT_EQ(MotivoRechazoAlineacion(alineacion),
              QStringLiteral("The match line-up document holds figures no match has (MatchID)."));

    // A series' and a youth players document's refusals, by the first
    // element of that name.
    const struct {
        QString ruta;
        // These functions take the whole document and find the part to check themselves, so youth
        // players and series can share one loop despite their different structure.
        QString (*motivo)(const XmlDocument&);
        const char* elemento;
        const char* texto;
        // The full expected sentence, which also serves as the trace. Its ending changes with the
        // kind of document: "no series has" or "no youth player has".
        const char* linea;
    } otros[] = {
        {kPychpp + "leaguefixtures_version-1.2_leagueLevelUnitID-36378_season-76.xml", MotivoRechazoCalendarioLiga,
         "Season", "abc", "The league fixtures document holds figures no series has (Season)."},
        {kReal + "leaguedetails.xml", MotivoRechazoDetallesLiga, "LeagueLevelUnitID", "-1769",
         "The league details document holds figures no series has (LeagueLevelUnitID)."},
        {kReal + "youthplayerlist-details.xml", MotivoRechazoJuveniles, "Cards", "900000000000000000",
         "The youth players document holds figures no youth player has (Cards)."},
    };
    for (const auto& otro : otros) {
        SCOPED_TRACE(otro.linea);
        XmlDocument documento;
        documento.LoadFromFile(otro.ruta);
        // As above, the document must pass before the change, so that the sentence expected
        // afterwards is due to the one altered element.
        EXPECT_EQ(otro.motivo(documento), QString());
        PrimerElemento(documento.DocumentElement(), otro.elemento).SetText(QLatin1String(otro.texto));
        EXPECT_EQ(otro.motivo(documento), QLatin1String(otro.linea));
    }
}

// The game writes "Not available" for the cards and injury of a youth
// player it does not tell about; that figure alone is no number.
TEST(CifrasDocumento, UnJuvenilSinTarjetasNiLesionConocidasPasa)
{
    // The expected list is empty for a text that counts as "unknown" as well as for an ordinary
    // number in range.
    struct Caso {
        const char* elemento;
        const char* texto;
        QStringList fuera;
    };
    const QStringList ninguna;
    // The words count as a whole and just for certain elements: "Not available" passes for Cards,
    // but "Not" alone is refused, and so is the full phrase for Age. InjuryLevel also accepts the
    // single word in capitals. Numbers keep their limits beside the words, so 3 cards pass and 11
    // do not.
    const Caso casos[] = {
        {"Cards", "Not available", ninguna},
        {"InjuryLevel", "Not available", ninguna},
        {"InjuryLevel", "NOTAVAILABLE", ninguna},
        {"Cards", "3", ninguna},
        {"Cards", "11", {"Cards"}},
        {"Cards", "Not", {"Cards"}},
        {"InjuryLevel", "-2", {"InjuryLevel"}},
        {"Age", "Not available", {"Age"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.elemento) + "=" + caso.texto);
        XmlDocument documento;
        documento.LoadFromFile(kReal + QStringLiteral("youthplayerlist-details.xml"));
        const XmlNode lista = ListaJuveniles(documento);
        // The last player is changed for the same reason as with the senior squad: the check has
        // to reach the end of the list.
        lista.Child(lista.ChildCount() - 1).Child(QLatin1String(caso.elemento)).SetText(QString::fromUtf8(caso.texto));
        EXPECT_EQ(CifrasFueraDeRangoJuveniles(lista), caso.fuera);
    }
}

} // namespace
