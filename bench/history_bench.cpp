// The Team tab's history over a heavy user's folder: a thousand weekly
// snapshots of a thirty-player squad, and ten seasons of tables.
//
// Timed: opening a player's evolution chart and TSI page the first time
// (every snapshot read) and again (snapshots kept), and the converting a
// download adds to the history tables (club weekly tables, staff, fans'
// matches, the output rows of a match and of the leavers, the change logs'
// sort).

#include "foundation/UGlobal.h"
#include "history/HistorialEquipo.h"
#include "platform/XmlDocument.h"
#include "squad/UEquipo.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kInstantaneas = 1000;
constexpr int kJugadores = 30;

QString SemanaFija(const QString& fecha)
{
    // Seven days a week from 2010-01-04, sixteen weeks a season.
    const qint64 dias = QDate(2010, 1, 4).daysTo(QDate::fromString(fecha.left(10), QStringLiteral("yyyy-MM-dd")));
    const qint64 semanas = std::max<qint64>(0, dias / 7);
    return TextoTemporadaSemana(int(40 + semanas / 16), int(semanas % 16 + 1));
}

// A players document shaped like the game's: each player with the
// elements the game sends.
QByteArray Documento(const QDate& fecha, int semana)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<HattrickData><FileName>players.xml</FileName>"
                     "<Version>2.4</Version><UserID>900001</UserID><FetchedDate>";
    xml += fecha.toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + " 10:15:00</FetchedDate><Team><TeamID>900101"
           "</TeamID><TeamName>Dornavel Demo FC</TeamName><PlayerList>";
    for (int j = 0; j < kJugadores; ++j) {
        const QByteArray n = QByteArray::number(j);
        xml += "<Player><PlayerID>5000000" + n + "</PlayerID><FirstName>Nombre" + n + "</FirstName><NickName />"
               "<LastName>Apellido" + n + "</LastName><PlayerName>Nombre" + n + " Apellido" + n + "</PlayerName>"
               "<PlayerNumber>" + n + "</PlayerNumber><Age>25</Age><AgeDays>12</AgeDays><ArrivalDate>2020-01-01 "
               "00:00:00</ArrivalDate><OwnerNotes /><TSI>" + QByteArray::number(1000 + semana * 10 + j) + "</TSI>"
               "<PlayerForm>" + QByteArray::number(semana % 8) + "</PlayerForm><Statement /><Experience>5"
               "</Experience><Loyalty>10</Loyalty><MotherClubBonus>False</MotherClubBonus><Leadership>4</Leadership>"
               "<Salary>" + QByteArray::number(20000 + semana) + "</Salary><IsAbroad>False</IsAbroad>"
               "<Agreeability>2</Agreeability><Aggressiveness>2</Aggressiveness><Honesty>2</Honesty>"
               "<LeagueGoals>0</LeagueGoals><CupGoals>0</CupGoals><FriendliesGoals>0</FriendliesGoals>"
               "<CareerGoals>3</CareerGoals><CareerHattricks>0</CareerHattricks><Speciality>0</Speciality>"
               "<TransferListed>False</TransferListed><NationalTeamID>0</NationalTeamID><CountryID>36</CountryID>"
               "<Caps>0</Caps><CapsU20>0</CapsU20><Cards>0</Cards><InjuryLevel>-1</InjuryLevel>"
               "<StaminaSkill>7</StaminaSkill><KeeperSkill>1</KeeperSkill><PlaymakerSkill>6</PlaymakerSkill>"
               "<ScorerSkill>5</ScorerSkill><PassingSkill>6</PassingSkill><WingerSkill>4</WingerSkill>"
               "<DefenderSkill>8</DefenderSkill><SetPiecesSkill>3</SetPiecesSkill><PlayerCategoryId>0"
               "</PlayerCategoryId><TrainerData /><LastMatch><Date>2024-03-02 18:00:00</Date><MatchId>1</MatchId>"
               "<PositionCode>100</PositionCode><PlayedMinutes>90</PlayedMinutes><Rating>3.5</Rating></LastMatch>"
               "</Player>";
    }
    return xml + "</PlayerList></Team></HattrickData>";
}

struct Carpeta {
    QTemporaryDir dir;
    QString fotos;
    TIxoStringGrid jugadores{51, kJugadores + 2, 2, 1};
    Carpeta()
    {
        fotos = dir.filePath(QStringLiteral("Players"));
        QDir().mkpath(fotos);
        const QDate inicio(2010, 1, 4);
        for (int i = 0; i < kInstantaneas; ++i) {
            const QDate fecha = inicio.addDays(7 * i);
            QFile f(fotos + QStringLiteral("/players_") + fecha.toString(QStringLiteral("yyyyMMdd"))
                    + QStringLiteral("1015.xml"));
            if (f.open(QIODevice::WriteOnly))
                f.write(Documento(fecha, i));
        }
        for (int j = 0; j < kJugadores; ++j) {
            jugadores.SetCells(ColJugadores::Nombre, j + 1,
                               QStringLiteral("Nombre%1 Apellido%1").arg(j));
            jugadores.SetCells(ColJugadores::PlayerID, j + 1, QStringLiteral("5000000%1").arg(j));
            jugadores.SetCells(ColJugadores::TSI, j + 1, QStringLiteral("      2 000 +10"));
            jugadores.SetCells(ColJugadores::Forma, j + 1, QStringLiteral("6"));
        }
    }
};

Carpeta& Datos()
{
    static Carpeta carpeta;
    return carpeta;
}

void BM_EvolucionPrimeraApertura(benchmark::State& estado)
{
    Carpeta& c = Datos();
    for (auto _ : estado) {
        TInstantaneasHistorial historial;
        historial.Actualizar(c.fotos);
        const Evolucion e =
            CalcularEvolucion(c.jugadores, QStringLiteral("Nombre7 Apellido7"), historial.Lista(), "102", "5", SemanaFija);
        benchmark::DoNotOptimize(e.puntos.size());
    }
}
BENCHMARK(BM_EvolucionPrimeraApertura)->Unit(benchmark::kMillisecond);

void BM_EvolucionYPaginaTSIConInstantaneasLeidas(benchmark::State& estado)
{
    Carpeta& c = Datos();
    TInstantaneasHistorial historial;
    historial.Actualizar(c.fotos);
    TIxoStringGrid vista(10, 2, 0, 1);
    for (auto _ : estado) {
        historial.Actualizar(c.fotos);
        const Evolucion e =
            CalcularEvolucion(c.jugadores, QStringLiteral("Nombre7 Apellido7"), historial.Lista(), "102", "5", SemanaFija);
        LlenarCambiosTSI(c.jugadores, QStringLiteral("Nombre7 Apellido7"), historial.Lista(), QDate(2029, 3, 1), false,
                         SemanaFija, vista);
        benchmark::DoNotOptimize(e.puntos.size());
    }
}
BENCHMARK(BM_EvolucionYPaginaTSIConInstantaneasLeidas)->Unit(benchmark::kMillisecond);

// Ten seasons of tables: a weekly table of 160 entries, 5 000 output rows,
// a change log of 2 000 rows, 200 fans' matches.
void BM_PasosDeHistoriaDeUnaDescarga(benchmark::State& estado)
{
    TIxoStringGrid semanal(4, 162, 0, 1);
    for (int r = 1; r <= 160; ++r) {
        const QDate fecha = QDate(2029, 1, 1).addDays(-7 * (r - 1));
        semanal.SetCells(0, r, SemanaFija(fecha.toString(QStringLiteral("yyyy-MM-dd"))));
        semanal.SetCells(1, r, fecha.toString(QStringLiteral("yyyy-MM-dd")));
        semanal.SetCells(2, r, QString::number(r % 9));
    }
    TIxoStringGrid rendimiento(18, 5001, 0, 0);
    for (int r = 0; r < 5000; ++r) {
        rendimiento.SetCells(0, r, QStringLiteral("5000000%1").arg(r % 40));
        rendimiento.SetCells(2, r, QDate(2019, 1, 1).addDays(r).toString(QStringLiteral("yyyy-MM-dd")));
    }
    TIxoStringGrid registro(7, 2001, 0, 1);
    for (int r = 1; r <= 2000; ++r)
        registro.SetCells(0, r, TextoTemporadaSemana(90 + r % 12, r % 16 + 1));
    TIxoStringGrid partidos(13, 201, 0, 0);
    for (int r = 1; r < 200; ++r)
        partidos.SetCells(0, r, QString::number(700000000 + r));
    XmlDocument alineacion;
    QByteArray lineup = "<HattrickData><MatchDate>2029-01-05 18:00:00</MatchDate><MatchType>1</MatchType>"
                        "<Team><Lineup>";
    for (int j = 0; j < 16; ++j)
        lineup += "<Player><PlayerID>5000000" + QByteArray::number(j) + "</PlayerID><RatingStars>3.5</RatingStars>"
                  "<RoleID>100</RoleID><Behaviour>0</Behaviour></Player>";
    alineacion.LoadFromBytes(lineup + "</Lineup></Team></HattrickData>");
    XmlDocument fans;
    fans.LoadFromBytes("<HattrickData><Team><PlayedMatches><Match><MatchID>700000005</MatchID><SoldSeats>100"
                       "</SoldSeats></Match></PlayedMatches></Team></HattrickData>");
    const QSet<QString> bajas{QStringLiteral("50000003")};
    for (auto _ : estado) {
        estado.PauseTiming();
        TIxoStringGrid tablas[5] = {semanal, semanal, semanal, semanal, semanal};
        TIxoStringGrid r = rendimiento, g = registro, p = partidos;
        estado.ResumeTiming();
        for (TIxoStringGrid& t : tablas)
            AnadirValorSemanal(t, QStringLiteral("2029-01-15"), QStringLiteral("12"), false, SemanaFija);
        FusionarPartidosAficionados(p, fans);
        BorrarRendimiento(r, bajas);
        AnadirRendimiento(r, Datos().jugadores, alineacion);
        OrdenarPorTemporadaSemana(g, 0, false);
        benchmark::DoNotOptimize(r.RowCount());
    }
}
BENCHMARK(BM_PasosDeHistoriaDeUnaDescarga)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
