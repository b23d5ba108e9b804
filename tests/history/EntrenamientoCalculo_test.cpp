// The Training tab's arithmetic: codes, weekly minutes, missing weeks,
// progress texts, trained weeks per level-up, whole forecast weeks and the
// effective stamina training. Expected values worked out by hand.

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "history/UCondicionEntreno.h"
#include "history/UEntrenamientoCalculo.h"
#include "platform/DecimalSeparator.h"
#include "platform/Errors.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <optional>
#include <gtest/gtest.h>

using namespace CalculoEntrenamiento;

TEST(CalculoEntrenamiento, CodesOfTrainingTypes)
{
    const std::pair<const char*, const char*> casos[] = {
        {"0", ""},  {"1", ""},   {"2", ""},   {"3", "3"},    {"4", "4"},   {"5", "5"},  {"6", "4"},
        {"7", "710"}, {"8", "8"}, {"9", "9"}, {"10", "710"}, {"11", "3"}, {"12", "5"}, {"x", ""}};
    for (const auto& [tipo, codigo] : casos)
        EXPECT_EQ(CodigoDeTipo(QString::fromLatin1(tipo)), QString::fromLatin1(codigo)) << tipo;
    EXPECT_EQ(ColumnaHabilidad(QStringLiteral("710")), 23);
    EXPECT_EQ(ElementoHabilidad(QStringLiteral("8")), QStringLiteral("PlaymakerSkill"));
    EXPECT_EQ(NivelDeCelda(QStringLiteral("6 +1")), QStringLiteral("6"));
    EXPECT_EQ(NivelDeCelda(QStringLiteral("11")), QStringLiteral("11"));
}

TEST(CalculoEntrenamiento, StintMinutes)
{
    EXPECT_EQ(MinutosTramo(0, 120), 90);  // played through
    EXPECT_EQ(MinutosTramo(60, 120), 60); // on at 60, to the end
    EXPECT_EQ(MinutosTramo(0, 45), 45);
    EXPECT_EQ(MinutosTramo(70, 20), 90); // a negative difference counts 90
}

// A player still on the field at the end played up to the match's end:
// minute 90, or 120 after extra time.
TEST(CalculoEntrenamiento, MinutesOfAStintOpenAtTheEnd)
{
    const struct {
        int entrada, final, minutos;
    } casos[] = {
        {0, 90, 90},    // played through a normal match
        {60, 90, 30},   // on at 60 in a normal match
        {60, 120, 60},  // on at 60, the match went to extra time
        {0, 120, 90},   // 120 minutes count 90
        {100, 120, 20}, // on in extra time
        {90, 90, 0},    // on at the final whistle
        {92, 90, 0},    // on in added time
    };
    for (const auto& c : casos)
        EXPECT_EQ(MinutosHastaElFinal(c.entrada, c.final), c.minutos) << c.entrada << " to " << c.final;
}

// The details document tells whether the match went to extra time: the
// game's documents of today number the match's parts (1 and 2 the halves,
// 3 extra time, 4 penalties) and put added time in the second half (minute
// 93 of part 2 in a real match); older ones give the minute only.
TEST(CalculoEntrenamiento, TheMatchEndsAt90OrAfterExtraTime)
{
    const QString reales = QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/");
    for (const char* real : {"pychpp/matchdetails_version-3.1_matchEvents-True_matchID-685860616.xml",
                             "pychpp/matchdetails_version-3.1_matchEvents-True_matchID-547513790.xml",
                             "scoreboard/models/match/matchdetails.xml"})
        EXPECT_EQ(MinutoFinalPartido(reales + QLatin1String(real)), 90) << real;

    const auto detalles = [](const QString& eventos) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Version>3.1</Version><Match>"
                              "<MatchID>1</MatchID><EventList>%1</EventList></Match></HattrickData>")
            .arg(eventos)
            .toUtf8();
    };
    const auto evento = [](int minuto, int parte, int tipo) {
        return QStringLiteral("<Event><Minute>%1</Minute>%2<EventTypeID>%3</EventTypeID></Event>")
            .arg(minuto)
            .arg(parte < 0 ? QString() : QStringLiteral("<MatchPart>%1</MatchPart>").arg(parte))
            .arg(tipo);
    };
    const struct {
        const char* nombre;
        QByteArray documento;
        int final;
    } casos[] = {
        {"added time in the second half", detalles(evento(45, 1, 45) + evento(94, 2, 599)), 90},
        {"extra time", detalles(evento(90, 2, 41) + evento(105, 3, 45) + evento(120, 3, 599)), 120},
        {"penalties after extra time", detalles(evento(90, 2, 41) + evento(120, 4, 599)), 120},
        {"an older document, ended at 90", detalles(evento(45, -1, 45) + evento(90, -1, 599)), 90},
        {"an older document, ended after extra time", detalles(evento(90, -1, 41) + evento(120, -1, 599)), 120},
        {"no events", detalles(QString()), 90},
        {"no document", QByteArray("<HattrickData><Match"), 90},
    };
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    for (const auto& c : casos) {
        const QString ruta = carpeta.filePath(QStringLiteral("details.xml"));
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(c.documento);
        archivo.close();
        EXPECT_EQ(MinutoFinalPartido(ruta), c.final) << c.nombre;
    }
    EXPECT_EQ(MinutoFinalPartido(carpeta.filePath(QStringLiteral("missing.xml"))), 90);
}

TEST(CalculoEntrenamiento, WeeklyMinutesOfTheWeek)
{
    struct Paso {
        int minutos;
        bool completo;
        const char* completos;
        const char* parciales;
    };
    struct Caso {
        const char* nombre;
        std::vector<Paso> pasos;
    };
    const Caso casos[] = {
        {"forward plays the whole match", {{90, true, "90", " 0"}}},
        {"two 60-minute matches in one week", {{60, true, "60", ""}, {60, true, "90", " 0"}}},
        {"winger 60, then wing-back 45", {{60, true, "60", ""}, {45, false, "60", "30"}}},
        {"wing-back 45, then winger 60", {{45, false, " 0", "45"}, {60, true, "60", "30"}}},
        {"substitute on at 60", {{30, true, "30", ""}}},
    };
    for (const Caso& caso : casos) {
        MinutosSemana semana;
        for (const Paso& paso : caso.pasos) {
            semana = SumarMinutos(semana.completos, semana.parciales, paso.minutos, paso.completo);
            EXPECT_EQ(semana.completos, QString::fromLatin1(paso.completos)) << caso.nombre;
            EXPECT_EQ(semana.parciales, QString::fromLatin1(paso.parciales)) << caso.nombre;
        }
    }
}

TEST(CalculoEntrenamiento, MissingWeeksUpToTheCurrentOne)
{
    const QStringList semanas = SemanasPendientes(QStringLiteral("34-15"), QStringLiteral("36-02"));
    ASSERT_EQ(semanas.size(), 19); // 34-16, all of season 35, 36-01 and 36-02
    EXPECT_EQ(semanas.first(), QStringLiteral("34-16"));
    EXPECT_EQ(semanas.at(1), QStringLiteral("35-01"));
    EXPECT_EQ(semanas.at(16), QStringLiteral("35-16"));
    EXPECT_EQ(semanas.last(), QStringLiteral("36-02"));
    EXPECT_EQ(SemanasPendientes(QStringLiteral("99-15"), QStringLiteral("100-01")),
              (QStringList{QStringLiteral("99-16"), QStringLiteral("100-01")}));
    EXPECT_EQ(SemanasPendientes(QStringLiteral("36-01"), QStringLiteral("36-03")),
              (QStringList{QStringLiteral("36-02"), QStringLiteral("36-03")}));
    EXPECT_TRUE(SemanasPendientes(QStringLiteral("36-02"), QStringLiteral("36-02")).isEmpty());
    EXPECT_TRUE(SemanasPendientes(QStringLiteral("37-01"), QStringLiteral("36-02")).isEmpty());
    EXPECT_TRUE(SemanasPendientes(QString(), QStringLiteral("36-02")).isEmpty());
}

TEST(CalculoEntrenamiento, ProgressTexts)
{
    FijarSeparadorDecimal(QLatin1Char(','));
    EXPECT_EQ(TextoSemanas(2.5, QStringLiteral("5,0")), QStringLiteral("   2,5 / 5,0"));
    const std::tuple<double, double, const char*> casos[] = {
        {2.5, 5.0, "    50 %"}, {0.3, 6.0, "    05 %"}, {6.0, 5.0, "   120 %"}, {0, 5.0, "    00 %"}, {12.0, 1.0, "    1200 %"}};
    for (const auto& [hechas, necesarias, texto] : casos)
        EXPECT_EQ(TextoPorcentaje(hechas, necesarias), QString::fromLatin1(texto)) << hechas << " / " << necesarias;
    EXPECT_THROW(TextoPorcentaje(2.0, 0), EConvertError);
    FijarSeparadorDecimal(QChar());
}

TEST(CalculoEntrenamiento, WholeForecastWeeksCarryTheRoundingOnce)
{
    double arrastre = 0;
    EXPECT_EQ(SemanasEnteras(3.4, arrastre), 3);
    EXPECT_NEAR(arrastre, 0.4, 1e-9);
    EXPECT_EQ(SemanasEnteras(3.4, arrastre), 4); // 3.8
    EXPECT_NEAR(arrastre, -0.2, 1e-9);
    // 3.5 rounds up to 4: the half week is taken now, so the next step gets
    // half a week less (two steps of 3.5 weeks make 7 weeks, not 8).
    arrastre = 0;
    EXPECT_EQ(SemanasEnteras(3.5, arrastre), 4);
    EXPECT_NEAR(arrastre, -0.5, 1e-9);
    EXPECT_EQ(SemanasEnteras(3.5, arrastre), 3);
    EXPECT_NEAR(arrastre, 0, 1e-9);
}

TEST(CalculoEntrenamiento, TrainedWeeksPerLevelUp)
{
    const QString si = QStringLiteral("YES");
    const QString no = QStringLiteral("NO");
    const QString entreno = QStringLiteral("Scoring");
    const QHash<QString, QString> entrenador{{QStringLiteral("80-03"), QStringLiteral("Playmaking")}};
    const auto consulta = [&](const QString& semana) -> std::optional<QString> {
        if (entrenador.contains(semana))
            return entrenador.value(semana);
        return std::nullopt;
    };
    // Newest first: two weeks, the level-up week, two weeks.
    const std::vector<SemanaEntrenada> semanas{{QStringLiteral("80-08"), QStringLiteral("90"), no, QString()},
                                               {QStringLiteral("80-07"), QStringLiteral("45"), no, QString()},
                                               {QStringLiteral("80-06"), QStringLiteral("90"), si, QString()},
                                               {QStringLiteral("80-05"), QStringLiteral("90"), no, QString()},
                                               {QStringLiteral("80-04"), QStringLiteral("90"), no, QString()}};
    EXPECT_EQ(SemanasPorSubida(semanas, si, entreno, consulta), (std::vector<int>{2, 3}));
    // A week the coach table shows with another training, and a week
    // without full minutes, count nothing.
    const std::vector<SemanaEntrenada> otras{{QStringLiteral("80-04"), QStringLiteral("90"), no, QString()},
                                             {QStringLiteral("80-03"), QStringLiteral("90"), no, QString()},
                                             {QStringLiteral("80-02"), QStringLiteral(" 0"), no, QString()}};
    EXPECT_EQ(SemanasPorSubida(otras, si, entreno, consulta), (std::vector<int>{1}));
    EXPECT_EQ(SemanasPorSubida({}, si, entreno, consulta), (std::vector<int>{0}));
    // A coach row whose training name is empty is a row all the same: its
    // week was not the chosen training and counts nothing, while a week the
    // coach table does not hold counts.
    const QHash<QString, QString> sinNombre{{QStringLiteral("80-03"), QString()}};
    const auto consultaSinNombre = [&](const QString& semana) -> std::optional<QString> {
        if (sinNombre.contains(semana))
            return sinNombre.value(semana);
        return std::nullopt;
    };
    EXPECT_EQ(SemanasPorSubida(otras, si, entreno, consultaSinNombre), (std::vector<int>{1}));
}

namespace {

SemanaEntrenada Semana(const char* semana, const char* completos, const char* marca = "NO",
                       const char* parciales = "")
{
    return {QString::fromLatin1(semana), QString::fromLatin1(completos), QString::fromLatin1(marca),
            QString::fromLatin1(parciales)};
}

} // namespace

TEST(CalculoEntrenamiento, ForecastOfAPlayerWhoseLastLevelUpWasTwoSeasonsAgo)
{
    FijarSeparadorDecimal(QLatin1Char('.'));
    // Titanic today (level index 16), 20 years old in week 100-14; his last
    // level-up came in 98-15. He needs 3.5, 3.5 and 4.0 weeks for the
    // extra-terrestrial, mythical and divine levels.
    InicioPrevision inicio;
    inicio.nivel = 16;
    inicio.ultimaSubida = QStringLiteral("98-15");
    inicio.semanaActual = QStringLiteral("100-14");
    inicio.edad = 20;
    inicio.si = QStringLiteral("YES");
    inicio.semanas = {Semana("100-14", "90"), Semana("100-13", " 0"), Semana("98-15", "90", "YES")};
    QList<std::pair<int, int>> pedidas;
    const auto necesarias = [&](int nivel, int edad) {
        pedidas << std::pair{nivel, edad};
        return QString::fromLatin1(nivel == 19 ? "4.0" : "3.5");
    };
    // Two seasons begun since the level-up: he was 18 then.
    EXPECT_EQ(EdadUltimaSubida(20, inicio.ultimaSubida, inicio.semanaActual), 18);
    const std::vector<FilaPrevision> filas = PrevisionNiveles(inicio, necesarias);
    ASSERT_EQ(filas.size(), 3u);
    // 3.5 weeks: 4 whole weeks, half a week less carried; one untrained
    // week since the level-up makes 5: 98-15 + 5 = 99-04, before today, so
    // shown as 100-14, two seasons on: 20.
    EXPECT_EQ(filas[0].nivel, 17);
    EXPECT_EQ(filas[0].necesarias, QStringLiteral("3.5"));
    EXPECT_EQ(filas[0].semana, QStringLiteral("100-14"));
    EXPECT_EQ(filas[0].edad, 20);
    // 3.5 - 0.5 = 3 weeks: 100-15, 100-16, 101-01; a new season: 21.
    EXPECT_EQ(filas[1].nivel, 18);
    EXPECT_EQ(filas[1].semana, QStringLiteral("101-01"));
    EXPECT_EQ(filas[1].edad, 21);
    // 4 weeks: 101-05, the same season.
    EXPECT_EQ(filas[2].nivel, 19);
    EXPECT_EQ(filas[2].necesarias, QStringLiteral("4.0"));
    EXPECT_EQ(filas[2].semana, QStringLiteral("101-05"));
    EXPECT_EQ(filas[2].edad, 21);
    // Each level's weeks are asked at the age of the row before.
    EXPECT_EQ(pedidas, (QList<std::pair<int, int>>{{17, 18}, {18, 20}, {19, 21}}));
    FijarSeparadorDecimal(QChar());
}

TEST(CalculoEntrenamiento, ForecastCountsOnlyTheUntrainedWeeksSinceTheLastLevelUp)
{
    FijarSeparadorDecimal(QLatin1Char('.'));
    // Level-up in 99-10; one untrained week since, and five untrained
    // weeks before it that belong to the level already reached.
    InicioPrevision inicio;
    inicio.nivel = 5;
    inicio.ultimaSubida = QStringLiteral("99-10");
    inicio.semanaActual = QStringLiteral("99-12");
    inicio.edad = 25;
    inicio.si = QStringLiteral("YES");
    inicio.semanas = {Semana("99-12", "90"), Semana("99-11", " 0"), Semana("99-10", "90", "YES"),
                      Semana("99-09", " 0"),  Semana("99-08", " 0"), Semana("99-07", " 0"),
                      Semana("99-06", " 0"),  Semana("99-05", " 0")};
    EXPECT_EQ(SemanasSinEntrenar(inicio.semanas, inicio.si), 1);
    const std::vector<FilaPrevision> filas =
        PrevisionNiveles(inicio, [](int, int) { return QStringLiteral("4.6"); });
    ASSERT_EQ(filas.size(), 14u); // levels 7 to 20
    // 4.6 weeks: 5, carry -0.4; one untrained week: 99-10 + 6 = 99-16.
    EXPECT_EQ(filas[0].semana, QStringLiteral("99-16"));
    EXPECT_EQ(filas[0].edad, 25);
    // 4.6 - 0.4 = 4.2: 4 weeks, into the next season.
    EXPECT_EQ(filas[1].semana, QStringLiteral("100-04"));
    EXPECT_EQ(filas[1].edad, 26);
    EXPECT_EQ(filas.back().nivel, 19);

    // A week of full partial minutes ends the walk as well.
    const std::vector<SemanaEntrenada> parciales{Semana("99-12", "90"), Semana("99-11", " 0"),
                                                 Semana("99-10", " 0", "NO", "90"), Semana("99-09", " 0")};
    EXPECT_EQ(SemanasSinEntrenar(parciales, inicio.si), 1);
    // Weeks needed that cannot be worked out end the forecast with the rows
    // made so far.
    int llamadas = 0;
    const auto falla = [&](int, int) -> QString {
        if (++llamadas == 3)
            throw EConvertError(QStringLiteral("no weeks"));
        return QStringLiteral("4.0");
    };
    EXPECT_EQ(PrevisionNiveles(inicio, falla).size(), 2u);
    FijarSeparadorDecimal(QChar());
}

TEST(CalculoEntrenamiento, EffectiveStaminaTraining)
{
    // f = 1 - (6 - k) x p / 100, halved product for k = 7.
    EXPECT_EQ(CondicionEfectiva(100, 20, 5, 10), 18); // f = 0.9
    EXPECT_EQ(CondicionEfectiva(100, 20, 0, 10), 8);  // f = 0.4
    EXPECT_EQ(CondicionEfectiva(100, 20, 7, 10), 21); // f = 1.05
    EXPECT_EQ(CondicionEfectiva(90, 15, 6, 10), 14);  // f = 1: 13.5 rounds up
}

TEST(CondicionEntreno, WeeksOfTheCoachTableNewestFirst)
{
    FijarSeparadorDecimal(QLatin1Char('.'));
    TIxoStringGrid entrenador(6, 5, 0, 1);
    const char* filas[][6] = {{"99-16", "Stamina", "100", "x", "Carl", "20"},
                              {"100-01", "Stamina", "90", "x", "Carl", "15"},
                              {"100-02", "Stamina", "100", "x", "Carl", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            entrenador.SetCells(c, r + 1, QString::fromLatin1(filas[r][c]));
    // A level that matches no abbreviation counts as position 0: with a
    // coach decrement of 10, f = 1 - 6 x 10 / 100 = 0.4.
    const auto semanas = CondicionEntreno::SemanasCondicion(entrenador, 10);
    ASSERT_EQ(semanas.size(), 2u); // the week without a stamina share is left out
    EXPECT_EQ(semanas[0].semana, QStringLiteral("100-01"));
    EXPECT_EQ(semanas[0].efectiva, 5); // 90 x 15 x 0.4 / 100 = 5.4
    EXPECT_EQ(semanas[1].semana, QStringLiteral("99-16"));
    EXPECT_EQ(semanas[1].efectiva, 8);
    FijarSeparadorDecimal(QChar());
}

TEST(CondicionEntreno, AverageStaminaByAgeGroup)
{
    FijarSeparadorDecimal(QLatin1Char('.'));
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("players_202903061200.xml"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<HattrickData><Team><PlayerList>"
            "<Player><StaminaSkill>5</StaminaSkill><Age>19</Age></Player>"
            "<Player><StaminaSkill>7</StaminaSkill><Age>23</Age></Player>"
            "<Player><StaminaSkill>6</StaminaSkill><Age>24</Age></Player>"
            "<Player><StaminaSkill>8</StaminaSkill><Age>0</Age></Player>"
            "</PlayerList></Team></HattrickData>");
    f.close();
    // Squad 26 / 4; under 21 only the 19-year-old; 21 to 25 two players;
    // no one of 26 or more; the player of age 0 in the squad only.
    EXPECT_EQ(CondicionEntreno::MediasCondicion(archivo),
              (std::array<QString, 5>{QStringLiteral("6.50"), QStringLiteral("5.00"), QStringLiteral("6.50"), QString(), QString()}));
    FijarSeparadorDecimal(QChar());
}
