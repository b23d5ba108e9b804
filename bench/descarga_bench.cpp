// A heavy download from the CHPP stand-in on loopback (plain http): the
// demo club with every box ticked and 20 (or 40) followed opponents with 30
// finished matches each, so that each opponent's matches bring their two
// line-ups and their details. Measured: the first download into an empty
// program folder and the next one (which finds every match stored and
// fetches only the lists). Counters: the service's requests, and the
// process's CPU time during the download, that is the time spent building
// requests, parsing, converting and saving rather than waiting for answers.
// Runs headless; needs python3.

#include "chpp/UConectar.h"
#include "connection/UConexion.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "league/ULiga.h"
#include "matches/UPartidos.h"
#include "platform/Messages.h"
#include "foundation/UDataModule1.h"
#include "foundation/UTablas.h"
#include "squad/UEquipo.h"
#include "support/AutorizacionStandIn.h"
#include "support/FormulariosDescarga.h"
#include "support/ProcesoStandIn.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace {

// The stand-in's heavy clubs begin here (tools/standin/partidos.py).
constexpr int kPrimerRival = 910001;

double SegundosCPU()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

class Entorno {
public:
    // `rivales` followed clubs with `partidos` finished matches each.
    Entorno(int rivales, int partidos)
        : rivales_(rivales), partidos_(partidos)
    {
        puerto_ = standIn_.Arrancar();
        if (puerto_ <= 0)
            return;
        const QDir pristinos(QStringLiteral(DORNAVEL_SOURCE_DIR "/data"));
        QDir().mkpath(Ruta() + QStringLiteral("data/Xml"));
        for (const QString& nombre : pristinos.entryList({QStringLiteral("*.dat")}, QDir::Files))
            QFile::copy(pristinos.filePath(nombre), Ruta() + QStringLiteral("data/") + nombre);
        QFile::remove(Ruta() + QStringLiteral("data/Rivals.dat"));
        TIxoStringGrid tablaRivales(5, rivales + 1, 0, 0);
        tablaRivales.Encryption = false;
        for (int i = 0; i < rivales; ++i)
            tablaRivales.SetCells(1, i, QString::number(kPrimerRival + i));
        tablaRivales.Filename = Ruta() + QStringLiteral("data/Rivals.dat");
        tablaRivales.SaveToFile();
        QFile ini(Ruta() + QStringLiteral("Dornavel.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[CHPP]\r\nDireccion=http://127.0.0.1:%1\r\nConsumerKey=DnvStandInConsumerKey1\r\n"
                                     "ConsumerSecret=StandInConsumerSecretForTheDemoClubOnly0001\r\n"
                                     "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nYouthTeamID=900301\r\n"
                                     "Pais=Espa\u00f1a\r\nFactorMoneda=10\r\nArenaID=900201\r\nLanguage=English\r\n"
                                     "[Conexion]\r\nCheckBoxEconomia=-1\r\nCheckBoxLiga=-1\r\nCheckBoxPartidos=-1\r\n"
                                     "CheckBoxJuvenilesPartidos=-1\r\nCheckBoxJuvenilesJugadores=-1\r\n"
                                     "CheckBoxRivDatosGenerales=-1\r\nCheckBoxRivJugadores=-1\r\n"
                                     "CheckBoxRivPartidos=-1\r\nCheckBoxRivLiga=-1\r\nCheckBoxRivSeleccion=-1\r\n")
                          .arg(puerto_)
                          .toUtf8());
        ini.close();
        QDir().mkpath(Ruta() + QStringLiteral("language"));
        QFile::copy(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/English.lng"),
                    Ruta() + QStringLiteral("language/English.lng"));
    }

    bool Disponible() const { return puerto_ > 0; }
    QString Ruta() const { return dir_.path() + QLatin1Char('/'); }

    // One download in a new run of the program: wall and CPU seconds, and
    // the requests the service answered.
    void Descargar(double& pared, double& cpu, int& peticiones)
    {
        AbrirConfiguracion(Ruta());
        ConfigurarClienteHttp(ClienteHttpPrograma());
        Control(QStringLiteral("reset=1"));
        Control(QStringLiteral("heavy=%1:%2").arg(rivales_).arg(partidos_));
        auto formularios = std::make_unique<FormulariosDescarga>();
        // After the forms: the Connection form reads the stored token.
        conexion::Autorizar();
        const int antes = Peticiones();
        const double cpu0 = SegundosCPU();
        const auto inicio = std::chrono::steady_clock::now();
        FConexion->BitBtnConexionClick();
        // DESCARGA_BENCH_LOG=1 shows the download's progress and errors.
        if (qEnvironmentVariableIsSet("DESCARGA_BENCH_LOG"))
            qWarning("%s\n%s", qPrintable(FConexion->MemoConexion->toPlainText()), qPrintable(FConexion->MemoErrores->toPlainText()));
        pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        cpu = SegundosCPU() - cpu0;
        peticiones = Peticiones() - antes;
        formularios.reset();
        TokenAcceso.clear();
        TokenAccesoSecreto.clear();
        CerrarConfiguracion();
    }

private:
    QString Control(const QString& consulta)
    {
        return PeticionGET(ClienteHttpPrograma(),
                           QStringLiteral("http://127.0.0.1:%1/_standin/chpp?").arg(puerto_) + consulta);
    }
    int Peticiones()
    {
        const QString texto = PeticionGET(ClienteHttpPrograma(),
                                          QStringLiteral("http://127.0.0.1:%1/_standin/chpp/stats").arg(puerto_));
        return texto.section(QLatin1Char(' '), 0, 0).mid(QStringLiteral("requests=").size()).toInt();
    }

    int rivales_;
    int partidos_;
    ProcesoStandIn standIn_;
    QTemporaryDir dir_;
    int puerto_ = 0;
};

void Medir(benchmark::State& state, bool siguiente)
{
    MensajesGrabados mensajes;
    InstalarServicioMensajes(&mensajes);
    double cpu = 0;
    int peticiones = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Entorno entorno(int(state.range(0)), int(state.range(1)));
        if (!entorno.Disponible()) {
            state.SkipWithError("the stand-in needs python3");
            break;
        }
        double pared = 0;
        if (siguiente)
            entorno.Descargar(pared, cpu, peticiones);
        state.ResumeTiming();
        entorno.Descargar(pared, cpu, peticiones);
        state.SetIterationTime(pared);
    }
    InstalarServicioMensajes(nullptr);
    state.counters["requests"] = peticiones;
    state.counters["cpu_s"] = cpu;
}

void BM_PrimeraDescargaPesada(benchmark::State& state)
{
    Medir(state, false);
}

void BM_SiguienteDescargaPesada(benchmark::State& state)
{
    Medir(state, true);
}

// Arguments: followed clubs and finished matches each. The first download
// at 20 x 30 and at twice the matches (40 x 30) shows how it grows.
BENCHMARK(BM_PrimeraDescargaPesada)
    ->Args({20, 30})
    ->Args({40, 30})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_SiguienteDescargaPesada)
    ->Args({20, 30})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
