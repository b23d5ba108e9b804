// Opening the Tools tab with a full transfer-price file (about 28,000
// lines: every player type and age of the file) and a squad of 40 players,
// whose estimates come from that file.

#include "club/UHerramientas.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "squad/UEquipo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kJugadores = 40;

struct Carpeta {
    QTemporaryDir dir;
    Carpeta()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("Tarsimo/data")));
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        QByteArray precios("[Opciones]\r\nLastServerUpdate=2026-12-10\r\n");
        int lineas = 2;
        for (int clase = 1; clase <= 5; ++clase)
            for (int nivel = 0; nivel <= 20; ++nivel)
                for (int edad = 17; edad <= 32; ++edad) {
                    precios += "[" + QByteArray::number(clase) + ", , , , , ," + QByteArray::number(nivel) + "-"
                               + QByteArray::number(edad) + "]\r\n";
                    for (int semana = 1; semana <= 16; ++semana)
                        precios += QByteArray::number(semana) + "="
                                   + QByteArray::number(100000 * nivel + 1000 * semana + edad) + "\r\n";
                    lineas += 17;
                }
        QFile p(dir.filePath(QStringLiteral("Tarsimo/data/TransfersAvg.dat")));
        if (p.open(QIODevice::WriteOnly))
            p.write(precios);
        TIxoStringGrid jugadores(ColJugadores::Columnas, kJugadores + 2, 0, 0);
        jugadores.Encryption = false;
        for (int j = 1; j <= kJugadores; ++j) {
            jugadores.SetCells(1, j, QStringLiteral("Player %1").arg(j));
            jugadores.SetCells(4, j, QString::number(17 + j % 16));
            for (int col = 16; col <= 25; ++col)
                jugadores.SetCells(col, j, QString::number((j + col) % 12));
            jugadores.SetCells(28, j, QStringLiteral("150 000"));
            jugadores.SetCells(ColJugadores::PlayerID, j, QString::number(5000000 + j));
        }
        jugadores.Filename = dir.filePath(QStringLiteral("data/Players.dat"));
        jugadores.SaveToFile();
        AbrirConfiguracion(dir.path());
        (void)lineas;
    }
};

void BM_AbrirHerramientas(benchmark::State& estado)
{
    static Carpeta carpeta;
    for (auto _ : estado) {
        auto* forma = new TFHerramientas();
        benchmark::DoNotOptimize(forma);
        delete forma;
    }
}
BENCHMARK(BM_AbrirHerramientas)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
