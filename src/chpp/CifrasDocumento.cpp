#include "CifrasDocumento.h"

#include "foundation/TemporadaDocumento.h"
#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"

#include <QRegularExpression>

namespace {

// The element a bound names: a child, or a descendant by its path.
XmlNode Elemento(const XmlNode& nodo, const char* camino)
{
    XmlNode actual = nodo;
    for (const QString& nombre : QString::fromLatin1(camino).split(QLatin1Char('/')))
        actual = actual.Child(nombre);
    return actual;
}

QString Nombre(const TLimiteCifra& limite)
{
    return QString::fromLatin1(limite.elemento).section(QLatin1Char('/'), -1);
}

bool FueraDeRango(const XmlNode& nodo, const TLimiteCifra& limite)
{
    const QString texto = BorrarEspacios(Elemento(nodo, limite.elemento).Text());
    if (texto.isEmpty() || (limite.otro && texto.compare(QLatin1String(limite.otro), Qt::CaseInsensitive) == 0))
        return false;
    if (limite.decimal) {
        // Digits with one point or comma: no exponent, no "inf" or "nan".
        static const QRegularExpression kDecimal(QStringLiteral("^[+-]?[0-9]{1,18}([.,][0-9]{1,9})?$"));
        if (!kDecimal.match(texto).hasMatch())
            return true;
        const double valor = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        return valor < double(limite.minimo) || valor > double(limite.maximo);
    }
    qint64 valor = 0;
    return !TextoAEntero(texto, valor) || valor < limite.minimo || valor > limite.maximo;
}

// An id of the game: digits only, never negative (0 where there is none).
constexpr qint64 kId = 9'999'999'999;
// A team's id may be negative: the game's own opponents of a friendly have
// one ("-65012030").
constexpr qint64 kMenorIdEquipo = -kId;
// A minute of a match, with any extra time and the penalties.
constexpr qint64 kMinuto = 300;
// Goals of one team in one match.
constexpr qint64 kGoles = 200;
// A crowd: far above the largest arena.
constexpr qint64 kPublico = 10'000'000;
// A count of one series' season (rounds, matches, wins) and its goals.
constexpr qint64 kRondas = 100;
constexpr qint64 kGolesSerie = 100'000;

// A series' season is a number written in decimal digits (TemporadaDeTexto):
// the league step compares seasons and names their archives by it, so a
// signed or hexadecimal spelling never serves. An empty one is refused only
// where it must be there.
bool TemporadaFueraDeRango(const XmlNode& raiz, bool obligatoria)
{
    const QString texto = raiz.Child(QStringLiteral("Season")).Text();
    if (texto.trimmed().isEmpty())
        return obligatoria;
    return TemporadaDeTexto(texto) < 0;
}

void Anadir(QStringList& fuera, const QStringList& mas)
{
    for (const QString& nombre : mas)
        if (!fuera.contains(nombre))
            fuera << nombre;
}

QString Motivo(const QStringList& fuera, const char* clave, const QString& porDefecto)
{
    if (fuera.isEmpty())
        return QString();
    return TextoIdioma(QStringLiteral("Connection"), QLatin1String(clave), porDefecto)
        .replace(QStringLiteral("%1"), fuera.join(QStringLiteral(", ")));
}

} // namespace

QStringList CifrasFueraDeRango(const XmlNode& nodo, std::initializer_list<TLimiteCifra> limites)
{
    QStringList fuera;
    for (const TLimiteCifra& limite : limites)
        if (FueraDeRango(nodo, limite))
            fuera << Nombre(limite);
    return fuera;
}

QStringList CifrasFueraDeRangoEnLista(const XmlNode& lista, std::initializer_list<TLimiteCifra> limites)
{
    QStringList fuera;
    for (const TLimiteCifra& limite : limites)
        for (int i = 0; i < lista.ChildCount(); ++i)
            if (FueraDeRango(lista.Child(i), limite)) {
                fuera << Nombre(limite);
                break;
            }
    return fuera;
}

QStringList CifrasFueraDeRangoJugadores(const XmlNode& lista)
{
    return CifrasFueraDeRangoEnLista(
        lista, {{"PlayerID", 1, 9'999'999'999},  {"Age", 0, 150},            {"AgeDays", 0, 1000},
                {"TSI", 0, 100'000'000},          {"Salary", 0, 1'000'000'000}, {"PlayerForm", 0, 30},
                {"Experience", 0, 30},            {"Leadership", 0, 30},     {"Loyalty", 0, 30},
                {"StaminaSkill", 0, 30},          {"KeeperSkill", 0, 30},    {"PlaymakerSkill", 0, 30},
                {"ScorerSkill", 0, 30},           {"PassingSkill", 0, 30},   {"WingerSkill", 0, 30},
                {"DefenderSkill", 0, 30},         {"SetPiecesSkill", 0, 30}, {"InjuryLevel", -1, 100, "NOTAVAILABLE"},
                {"Cards", 0, 10},                 {"Specialty", 0, 20},      {"Agreeability", 0, 10},
                {"Aggressiveness", 0, 10},        {"Honesty", 0, 10},        {"CountryID", 0, 100'000},
                {"CareerGoals", 0, 1'000'000},    {"LeagueGoals", 0, 1'000'000}, {"Caps", 0, 1'000'000},
                {"CapsU20", 0, 1'000'000}});
}

QStringList CifrasFueraDeRangoJuveniles(const XmlNode& lista)
{
    QStringList fuera = CifrasFueraDeRangoEnLista(
        lista, {{"YouthPlayerID", 1, 9'999'999'999}, {"Age", 0, 150},   {"AgeDays", 0, 1000},
                {"CanBePromotedIn", -100'000, 100'000}, {"Cards", 0, 10, "NOTAVAILABLE"},
                {"InjuryLevel", -1, 100, "NOTAVAILABLE"},
                {"Specialty", 0, 20}, {"CareerGoals", 0, 1'000'000}, {"LeagueGoals", 0, 1'000'000}});
    // A skill is checked when it is a number: a text that is none (blank,
    // a word) is a skill the game does not reveal, as the merge reads it.
    static const char* const kHabilidades[] = {"KeeperSkill",    "KeeperSkillMax",    "DefenderSkill", "DefenderSkillMax",
                                               "PlaymakerSkill", "PlaymakerSkillMax", "WingerSkill",   "WingerSkillMax",
                                               "ScorerSkill",    "ScorerSkillMax",    "PassingSkill",  "PassingSkillMax",
                                               "SetPiecesSkill", "SetPiecesSkillMax"};
    for (const char* nombre : kHabilidades)
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const QString texto = BorrarEspacios(
                lista.Child(i).Child(QStringLiteral("PlayerSkills")).Child(QLatin1String(nombre)).Text());
            static const QRegularExpression kNumero(QStringLiteral("^[+-]?[0-9]+$"));
            qint64 valor = 0;
            if (kNumero.match(texto).hasMatch() && (!TextoAEntero(texto, valor) || valor < -1 || valor > 30)) {
                fuera << QLatin1String(nombre);
                break;
            }
        }
    return fuera;
}

QStringList CifrasFueraDeRangoPartidos(const XmlNode& raiz)
{
    const XmlNode equipo = raiz.Child(QStringLiteral("Team"));
    QStringList fuera = CifrasFueraDeRango(equipo, {{"TeamID", kMenorIdEquipo, kId}});
    Anadir(fuera, CifrasFueraDeRangoEnLista(equipo.Child(QStringLiteral("MatchList")),
                                            {{"MatchID", 1, kId},
                                             {"HomeTeam/HomeTeamID", kMenorIdEquipo, kId},
                                             {"AwayTeam/AwayTeamID", kMenorIdEquipo, kId},
                                             {"MatchType", 0, 1000},
                                             {"MatchContextId", 0, kId},
                                             {"CupLevel", 0, 100},
                                             {"CupLevelIndex", 0, 100},
                                             {"HomeGoals", 0, kGoles},
                                             {"AwayGoals", 0, kGoles}}));
    return fuera;
}

QStringList CifrasFueraDeRangoDetallesPartido(const XmlNode& raiz)
{
    const XmlNode partido = raiz.Child(QStringLiteral("Match"));
    QStringList fuera = CifrasFueraDeRango(
        partido, {{"MatchID", 1, kId},
                  {"MatchType", 0, 1000},
                  {"MatchContextId", 0, kId},
                  {"MatchRuleId", 0, 1000},
                  {"CupLevel", 0, 100},
                  {"CupLevelIndex", 0, 100},
                  {"AddedMinutes", 0, kMinuto},
                  {"Arena/ArenaID", 0, kId},
                  {"Arena/WeatherID", 0, 100},
                  {"Arena/SoldTotal", 0, kPublico},
                  {"Arena/SoldTerraces", 0, kPublico},
                  {"Arena/SoldBasic", 0, kPublico},
                  {"Arena/SoldRoof", 0, kPublico},
                  {"Arena/SoldVIP", 0, kPublico},
                  {"PossessionFirstHalfHome", 0, 100},
                  {"PossessionFirstHalfAway", 0, 100},
                  {"PossessionSecondHalfHome", 0, 100},
                  {"PossessionSecondHalfAway", 0, 100}});
    // Both teams' figures: the same elements under "HomeTeam" and "AwayTeam".
    for (const QString& lado : {QStringLiteral("Home"), QStringLiteral("Away")}) {
        const XmlNode equipo = partido.Child(lado + QStringLiteral("Team"));
        Anadir(fuera, CifrasFueraDeRango(equipo, {{"HomeTeamID", kMenorIdEquipo, kId},
                                                  {"AwayTeamID", kMenorIdEquipo, kId},
                                                  {"HomeGoals", 0, kGoles},
                                                  {"AwayGoals", 0, kGoles},
                                                  {"TacticType", 0, 100},
                                                  {"TacticSkill", 0, 1000},
                                                  {"TeamAttitude", -100, 100},
                                                  {"RatingMidfield", 0, 1000},
                                                  {"RatingRightDef", 0, 1000},
                                                  {"RatingMidDef", 0, 1000},
                                                  {"RatingLeftDef", 0, 1000},
                                                  {"RatingRightAtt", 0, 1000},
                                                  {"RatingMidAtt", 0, 1000},
                                                  {"RatingLeftAtt", 0, 1000},
                                                  {"RatingIndirectSetPiecesDef", 0, 1000},
                                                  {"RatingIndirectSetPiecesAtt", 0, 1000},
                                                  {"NrOfChancesLeft", 0, 1000},
                                                  {"NrOfChancesCenter", 0, 1000},
                                                  {"NrOfChancesRight", 0, 1000},
                                                  {"NrOfChancesSpecialEvents", 0, 1000},
                                                  {"NrOfChancesOther", 0, 1000}}));
    }
    Anadir(fuera, CifrasFueraDeRangoEnLista(partido.Child(QStringLiteral("Scorers")),
                                            {{"ScorerPlayerID", 0, kId},
                                             {"ScorerTeamID", kMenorIdEquipo, kId},
                                             {"ScorerHomeGoals", 0, kGoles},
                                             {"ScorerAwayGoals", 0, kGoles},
                                             {"ScorerMinute", 0, kMinuto},
                                             {"MatchPart", 0, 100}}));
    Anadir(fuera, CifrasFueraDeRangoEnLista(partido.Child(QStringLiteral("Bookings")),
                                            {{"BookingPlayerID", 0, kId},
                                             {"BookingTeamID", kMenorIdEquipo, kId},
                                             {"BookingType", 0, 100},
                                             {"BookingMinute", 0, kMinuto},
                                             {"MatchPart", 0, 100}}));
    Anadir(fuera, CifrasFueraDeRangoEnLista(partido.Child(QStringLiteral("Injuries")),
                                            {{"InjuryPlayerID", 0, kId},
                                             {"InjuryTeamID", kMenorIdEquipo, kId},
                                             {"InjuryType", 0, 100},
                                             {"InjuryMinute", 0, kMinuto},
                                             {"MatchPart", 0, 100}}));
    Anadir(fuera, CifrasFueraDeRangoEnLista(partido.Child(QStringLiteral("EventList")),
                                            {{"Minute", 0, kMinuto},
                                             {"SubjectPlayerID", 0, kId},
                                             {"SubjectTeamID", kMenorIdEquipo, kId},
                                             {"ObjectPlayerID", 0, kId},
                                             {"MatchPart", 0, 100},
                                             {"EventTypeID", 0, 100'000},
                                             {"EventVariation", 0, 100'000}}));
    return fuera;
}

QStringList CifrasFueraDeRangoAlineacion(const XmlNode& raiz)
{
    QStringList fuera = CifrasFueraDeRango(raiz, {{"MatchID", 1, kId},
                                                  {"MatchType", 0, 1000},
                                                  {"MatchContextId", 0, kId},
                                                  {"HomeTeam/HomeTeamID", kMenorIdEquipo, kId},
                                                  {"AwayTeam/AwayTeamID", kMenorIdEquipo, kId},
                                                  {"Arena/ArenaID", 0, kId}});
    const XmlNode equipo = raiz.Child(QStringLiteral("Team"));
    Anadir(fuera, CifrasFueraDeRango(equipo, {{"TeamID", kMenorIdEquipo, kId}, {"ExperienceLevel", -1, 100},
                                                  // -1000 where the game tells none
                                                  {"StyleOfPlay", -100'000, 100'000}}));
    // The stars are halves ("3.5"); -1 where the game gives none.
    for (const QString& lista : {QStringLiteral("StartingLineup"), QStringLiteral("Lineup")})
        Anadir(fuera, CifrasFueraDeRangoEnLista(equipo.Child(lista), {{"PlayerID", 0, kId},
                                                                     {"RoleID", 0, 1000},
                                                                     {"Behaviour", -100, 100},
                                                                     {"PositionCode", 0, 1000},
                                                                     {"RatingStars", -1, 100, nullptr, true},
                                                                     {"RatingStarsEndOfMatch", -1, 100, nullptr, true}}));
    Anadir(fuera, CifrasFueraDeRangoEnLista(equipo.Child(QStringLiteral("Substitutions")),
                                            {{"TeamID", kMenorIdEquipo, kId},
                                             {"SubjectPlayerID", 0, kId},
                                             {"ObjectPlayerID", 0, kId},
                                             {"OrderType", 0, 100},
                                             {"NewPositionId", 0, 1000},
                                             {"NewPositionBehaviour", -100, 100},
                                             {"MatchMinute", 0, kMinuto},
                                             {"MatchPart", 0, 100}}));
    return fuera;
}

QStringList CifrasFueraDeRangoDetallesLiga(const XmlNode& raiz)
{
    QStringList fuera = CifrasFueraDeRango(raiz, {{"LeagueID", 0, kId},
                                                  {"LeagueLevel", 0, kRondas},
                                                  {"MaxLevel", 0, kRondas},
                                                  {"LeagueLevelUnitID", 1, kId}});
    if (TemporadaFueraDeRango(raiz, false))
        fuera << QStringLiteral("Season");
    Anadir(fuera, CifrasFueraDeRango(raiz, {{"CurrentMatchRound", 0, kRondas}}));
    // The teams are children of the root, beside the series' own figures.
    Anadir(fuera, CifrasFueraDeRangoEnLista(raiz, {{"TeamID", 0, kId},
                                                   {"Position", 0, kRondas},
                                                   {"PositionChange", -kRondas, kRondas},
                                                   {"Matches", 0, kRondas},
                                                   {"GoalsFor", 0, kGolesSerie},
                                                   {"GoalsAgainst", 0, kGolesSerie},
                                                   {"Points", -kGolesSerie, kGolesSerie},
                                                   {"Won", 0, kRondas},
                                                   {"Draws", 0, kRondas},
                                                   {"Lost", 0, kRondas}}));
    return fuera;
}

QStringList CifrasFueraDeRangoCalendarioLiga(const XmlNode& raiz)
{
    // The season decides whether the stored one is archived: fixtures that
    // do not say theirs cannot serve.
    QStringList fuera;
    if (TemporadaFueraDeRango(raiz, true))
        fuera << QStringLiteral("Season");
    Anadir(fuera, CifrasFueraDeRango(raiz, {{"LeagueLevelUnitID", 1, kId}}));
    Anadir(fuera, CifrasFueraDeRangoEnLista(raiz, {{"MatchID", 1, kId},
                                                   {"MatchRound", 0, kRondas},
                                                   {"HomeTeam/HomeTeamID", 0, kId},
                                                   {"AwayTeam/AwayTeamID", 0, kId},
                                                   {"HomeGoals", 0, kGoles},
                                                   {"AwayGoals", 0, kGoles}}));
    return fuera;
}

QString MotivoRechazoDetallesLiga(const XmlDocument& documento)
{
    return Motivo(CifrasFueraDeRangoDetallesLiga(documento.DocumentElement()), "MessageLeagueDetailsFiguresRefused",
                  QStringLiteral("The league details document holds figures no series has (%1)."));
}

QString MotivoRechazoCalendarioLiga(const XmlDocument& documento)
{
    return Motivo(CifrasFueraDeRangoCalendarioLiga(documento.DocumentElement()), "MessageLeagueFixturesFiguresRefused",
                  QStringLiteral("The league fixtures document holds figures no series has (%1)."));
}

QString MotivoRechazoJuveniles(const XmlDocument& documento)
{
    return Motivo(CifrasFueraDeRangoJuveniles(documento.DocumentElement().Child(QStringLiteral("PlayerList"))),
                  "CauseYouthFiguresRefused",
                  QStringLiteral("The youth players document holds figures no youth player has (%1)."));
}

QString MotivoRechazoPartidos(const XmlDocument& documento)
{
    return Motivo(CifrasFueraDeRangoPartidos(documento.DocumentElement()), "MessageMatchesFiguresRefused",
                  QStringLiteral("The matches document holds figures no match has (%1)."));
}

QString MotivoRechazoDetallesPartido(const XmlDocument& documento)
{
    return Motivo(CifrasFueraDeRangoDetallesPartido(documento.DocumentElement()), "MessageMatchDetailsFiguresRefused",
                  QStringLiteral("The match details document holds figures no match has (%1)."));
}

QString MotivoRechazoAlineacion(const XmlDocument& documento)
{
    return Motivo(CifrasFueraDeRangoAlineacion(documento.DocumentElement()), "MessageMatchLineupFiguresRefused",
                  QStringLiteral("The match line-up document holds figures no match has (%1)."));
}
