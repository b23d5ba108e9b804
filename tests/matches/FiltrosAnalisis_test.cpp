// The filters the analyses share.

#include "matches/FiltrosAnalisis.h"

#include <gtest/gtest.h>

namespace {

TEST(FiltroFechas, BothBoundDaysAreIncluded)
{
    const TFiltroFechas filtro = FiltroFechas(QStringLiteral("2011-05-01"), QStringLiteral("2011-05-31"));
    EXPECT_FALSE(filtro.Invalido);
    // Dates come with or without a time. As plain text "2011-05-31 21:00:00" sorts after
    // "2011-05-31", so comparing whole strings would lose the matches of the end day; only the day
    // part may count.
    const struct {
        const char* fecha;
        bool pasa;
    } casos[] = {
        {"2011-04-30 23:59:59", false}, {"2011-05-01 00:00:00", true}, {"2011-05-01", true},
        {"2011-05-15 15:00:00", true},  {"2011-05-31 21:00:00", true}, {"2011-06-01 00:00:00", false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(filtro.Pasa(QLatin1String(caso.fecha)), caso.pasa) << caso.fecha;
}

TEST(FiltroFechas, EmptyEditsSetNoBoundAndABadOnePassesNothing)
{
    EXPECT_TRUE(FiltroFechas(QString(), QString()).Pasa(QStringLiteral("1999-01-01")));
    EXPECT_TRUE(FiltroFechas(QStringLiteral("2011-05-01"), QString()).Pasa(QStringLiteral("2030-01-01")));
    // In turn: a month without its leading zero, a day February does not have, the day written
    // first, and a day cut short as while typing.
    for (const char* malo : {"2011-5-1", "2011-02-30", "01-05-2011", "2011-05-0"}) {
        EXPECT_EQ(EstadoFiltroFecha(QLatin1String(malo)), EstadoFecha::Invalida) << malo;
        // 2011-05-10 lies after any start these texts might suggest, so only the refusal of the
        // bad bound can reject it.
        EXPECT_FALSE(FiltroFechas(QLatin1String(malo), QString()).Pasa(QStringLiteral("2011-05-10"))) << malo;
        EXPECT_FALSE(FiltroFechas(QString(), QLatin1String(malo)).Pasa(QStringLiteral("2011-05-10"))) << malo;
    }
    // Empty is a state apart from invalid: it lifts the bound, while an invalid text blocks every
    // date.
    EXPECT_EQ(EstadoFiltroFecha(QString()), EstadoFecha::Vacia);
    EXPECT_EQ(EstadoFiltroFecha(QStringLiteral("2012-02-29")), EstadoFecha::Valida);
}

TEST(PartidosDelFiltro, CutsToTheListSize)
{
    EXPECT_EQ(PartidosDelFiltro(0, 1500), 1500);
    EXPECT_EQ(PartidosDelFiltro(1, 120), 120);
    // Choice 1 allows 300 matches, so 1500 is cut to 300, while the 120 above stay whole.
    EXPECT_EQ(PartidosDelFiltro(1, 1500), 300);
    EXPECT_EQ(PartidosDelFiltro(2, 1500), 100);
    EXPECT_EQ(PartidosDelFiltro(3, 1500), 50);
    EXPECT_EQ(PartidosDelFiltro(-1, 20), 20);
    // A negative list size gives 0, never a negative count.
    EXPECT_EQ(PartidosDelFiltro(0, -2), 0);
}

TEST(GruposPartido, SummaryKeepsEveryTypeStrictListsDoNot)
{
    // The two groupings differ only for types outside league, cup and friendly, such as "7" or an
    // empty one: the summary counts them as Amistoso, the strict lists give Ninguno.
    const struct {
        const char* tipo;
        GrupoPartido resumen;
        GrupoPartido estricto;
    } casos[] = {
        {"1", GrupoPartido::Liga, GrupoPartido::Liga},         {"100", GrupoPartido::Liga, GrupoPartido::Liga},
        {"3", GrupoPartido::Copa, GrupoPartido::Copa},         {"11", GrupoPartido::Copa, GrupoPartido::Copa},
        {"4", GrupoPartido::Amistoso, GrupoPartido::Amistoso}, {"105", GrupoPartido::Amistoso, GrupoPartido::Amistoso},
        {"7", GrupoPartido::Amistoso, GrupoPartido::Ninguno},  {"50", GrupoPartido::Amistoso, GrupoPartido::Ninguno},
        {"", GrupoPartido::Amistoso, GrupoPartido::Ninguno},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(GrupoResumen(QLatin1String(caso.tipo)), caso.resumen) << caso.tipo;
        EXPECT_EQ(GrupoEstricto(QLatin1String(caso.tipo)), caso.estricto) << caso.tipo;
    }
}

} // namespace
