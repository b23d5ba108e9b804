// The best team of a season: reading the 112 line-ups of a series' 56 league
// matches (each of today's shape: eleven field roles, seven substitutes and
// the set-pieces, captain and replaced-player roles), grouping them and
// choosing the season's eleven with the totals. The store of parsed matches
// is emptied before each run, so every document is read and parsed again,
// as on the first visit of the page after a download.

#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "league/MejorEquipo.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Builds a made-up season on disk and times how long it takes to read it back and pick its best
// eleven. Serie writes the XML documents once, using Alineacion for the line-ups and Escribir for
// the files, into a temporary folder that it also makes the program folder. The benchmark then
// reads the season and chooses the team on each pass. Escribir stays silent when a file can't be
// opened, so a line-up that was not written shows up later, in the benchmark's count.
void Escribir(const QString& ruta, const QByteArray& datos)
{
    QDir().mkpath(ruta.section(QLatin1Char('/'), 0, -2));
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(datos);
}

// Gives each of the 21 roles its own player, numbered equipo * 100 + i: club 8 has 800 to 820, so
// no id is shared between clubs. The same ids come back in each match of a club. Stars depend on
// player and match and stay between 2.5 and 8.5: player 100 has 100 % 7 = 2, so 4.5 in match 0 and
// 5.5 in match 1.
QByteArray Alineacion(int equipo, int partido)
{
    static const int roles[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 110, 111,
                                114, 115, 116, 117, 118, 119, 120, 17, 18, 19};
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><FileName>matchlineup.xml</FileName>"
                     "<Version>2.1</Version><MatchType>1</MatchType><Team><TeamID>"
                     + QByteArray::number(equipo) + "</TeamID><TeamName>Club " + QByteArray::number(equipo)
                     + "</TeamName><Lineup>";
    int i = 0;
    for (int rol : roles) {
        const int id = equipo * 100 + i;
        xml += "<Player><PlayerID>" + QByteArray::number(id) + "</PlayerID><RoleID>" + QByteArray::number(rol)
               + "</RoleID><FirstName>Nombre</FirstName><LastName>Apellido" + QByteArray::number(id)
               + "</LastName><NickName /><RatingStars>" + QByteArray::number(2 + (id + partido) % 7) + ".5</RatingStars>"
               + "<RatingStarsEndOfMatch>3</RatingStarsEndOfMatch><Behaviour>" + QByteArray::number(i % 3)
               + "</Behaviour></Player>";
        ++i;
    }
    return xml + "</Lineup></Team></HattrickData>";
}

struct Serie {
    QTemporaryDir dir;
    QString raiz;
    TDocumentosMejor documentos;

    Serie()
    {
        raiz = dir.path() + QLatin1Char('/');
        // A global that is not put back afterwards. The path keeps its closing slash, because the
        // file paths below are appended to it directly.
        CarpetaPrograma = raiz;
        QByteArray fixtures = "<HattrickData><FileName>leaguefixtures.xml</FileName><Version>1.2</Version><UserID>1</UserID>"
                              "<FetchedDate>x</FetchedDate><LeagueLevelUnitID>1</LeagueLevelUnitID>"
                              "<LeagueLevelUnitName>IV.1</LeagueLevelUnitName><Season>83</Season>";
        for (int n = 0; n < 56; ++n) {
            const int local = 1 + n % 8;
            // The distance from the home club is 1 + n / 8, from 1 to 7, so a club never meets
            // itself and each of the 56 home and away pairs comes once. For n = 9 the home club is
            // 2 and the away club 1 + 11 % 8 = 4.
            const int visitante = 1 + (n + 1 + n / 8) % 8;
            fixtures += "<Match><MatchID>" + QByteArray::number(5000 + n) + "</MatchID><MatchRound>" + QByteArray::number(n / 4 + 1)
                        + "</MatchRound><HomeTeam><HomeTeamID>" + QByteArray::number(local)
                        + "</HomeTeamID><HomeTeamName>H</HomeTeamName></HomeTeam><AwayTeam><AwayTeamID>"
                        + QByteArray::number(visitante)
                        + "</AwayTeamID><AwayTeamName>A</AwayTeamName></AwayTeam><MatchDate>2024-01-01 20:00:00</MatchDate>"
                          "<HomeGoals>1</HomeGoals><AwayGoals>1</AwayGoals></Match>";
            // Both line-ups go in the home club's folder and the club at the end of the name tells
            // them apart: match 5000 gives 5000_1.xml and 5000_2.xml under folder 1.
            Escribir(raiz + QStringLiteral("data/Xml/%1/Matches/Lineup/%2_%1.xml").arg(local).arg(5000 + n),
                     Alineacion(local, n));
            Escribir(raiz + QStringLiteral("data/Xml/%1/Matches/Lineup/%2_%3.xml").arg(local).arg(5000 + n).arg(visitante),
                     Alineacion(visitante, n));
        }
        Escribir(raiz + QStringLiteral("data/Xml/leagueFixtures.xml"), fixtures + "</HattrickData>");
        QByteArray detalles = "<HattrickData><FileName>leaguedetails.xml</FileName><Version>1.4</Version><UserID>1</UserID>"
                              "<FetchedDate>x</FetchedDate><LeagueID>1</LeagueID><LeagueName>L</LeagueName>"
                              "<LeagueLevel>4</LeagueLevel><MaxLevel>8</MaxLevel><LeagueLevelUnitID>1</LeagueLevelUnitID>"
                              "<LeagueLevelUnitName>IV.1</LeagueLevelUnitName><CurrentMatchRound>15</CurrentMatchRound>";
        for (int k = 1; k <= 8; ++k)
            detalles += "<Team><TeamID>" + QByteArray::number(k) + "</TeamID><TeamName>Club " + QByteArray::number(k)
                        + "</TeamName><Points>" + QByteArray::number(40 - k) + "</Points></Team>";
        Escribir(raiz + QStringLiteral("data/Xml/leagueDetails.xml"), detalles + "</HattrickData>");
        // Asked for last, with the files on disk, and for the same season 83 that the fixtures
        // carry.
        documentos = DocumentosMejor(raiz, QStringLiteral("83"), QStringLiteral("83"), QStringLiteral("5"));
    }
};

void BM_MejorEquipoTemporada(benchmark::State& state)
{
    // Static because the library calls this function several times, for the five repetitions among
    // others; the files are written on the first call and kept until the program ends.
    static Serie serie;
    const TDisposicionMejor paneles = DisposicionPaneles(0, 2, 2);
    for (auto _ : state) {
        TPartidosGuardados::Instancia().Vaciar();
        const TTemporadaMejor temporada = LeerTemporadaMejor(serie.documentos.Fixtures, serie.documentos.Detalles);
        // 56 matches with two line-ups each. Fewer would mean less work and a time that looks too
        // good, so the run is marked as an error.
        if (temporada.Encontradas != 112)
            state.SkipWithError("not every line-up was found");
        const TEquipoMejor equipo = ElegirMejoresTemporada(temporada.Entradas, paneles);
        // Uses the result, so the compiler can't drop the choice of the team as dead work.
        benchmark::DoNotOptimize(TotalEstrellas(equipo, paneles));
    }
}
BENCHMARK(BM_MejorEquipoTemporada)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
