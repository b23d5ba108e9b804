#include "CifrasDocumento.h"

#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"

#include <QRegularExpression>

namespace {

bool FueraDeRango(const XmlNode& nodo, const TLimiteCifra& limite)
{
    const QString texto = BorrarEspacios(nodo.Child(QLatin1String(limite.elemento)).Text());
    if (texto.isEmpty() || (limite.otro && texto.compare(QLatin1String(limite.otro), Qt::CaseInsensitive) == 0))
        return false;
    qint64 valor = 0;
    return !TextoAEntero(texto, valor) || valor < limite.minimo || valor > limite.maximo;
}

} // namespace

QStringList CifrasFueraDeRango(const XmlNode& nodo, std::initializer_list<TLimiteCifra> limites)
{
    QStringList fuera;
    for (const TLimiteCifra& limite : limites)
        if (FueraDeRango(nodo, limite))
            fuera << QLatin1String(limite.elemento);
    return fuera;
}

QStringList CifrasFueraDeRangoEnLista(const XmlNode& lista, std::initializer_list<TLimiteCifra> limites)
{
    QStringList fuera;
    for (const TLimiteCifra& limite : limites)
        for (int i = 0; i < lista.ChildCount(); ++i)
            if (FueraDeRango(lista.Child(i), limite)) {
                fuera << QLatin1String(limite.elemento);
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
                {"CanBePromotedIn", -100'000, 100'000}, {"Cards", 0, 10}, {"InjuryLevel", -1, 100},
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
