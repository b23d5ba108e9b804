// The Serie tab, headless, on a program folder holding the demo club's
// series and ten archived seasons.
//
// Timed: opening the tab (the form created: the stored table read, the
// season chooser listed, the current season's three tables, fixtures and
// charts built) and a forecast choice (the forecast table, the forecast
// document and both charts redrawn).

#include "foundation/UGlobal.h"
#include "league/ULiga.h"
#include "platform/FileNames.h"
#include "platform/SafeSave.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray Fuente(const QString& relativo)
{
    return LeerArchivo(QStringLiteral(DORNAVEL_SOURCE_DIR "/") + relativo);
}

struct Carpeta {
    QTemporaryDir dir;
    QString Ruta(const QString& relativo) const { return dir.path() + QLatin1Char('/') + relativo; }
    void Escribir(const QString& relativo, const QByteArray& contenido) const
    {
        QDir().mkpath(QFileInfo(Ruta(relativo)).path());
        GuardarArchivoSeguro(Ruta(relativo), contenido);
    }

    Carpeta()
    {
        const QDir pristinos(QStringLiteral(DORNAVEL_SOURCE_DIR "/data"));
        for (const QString& nombre : pristinos.entryList({QStringLiteral("*.dat")}, QDir::Files))
            Escribir(QStringLiteral("data/") + nombre, LeerArchivo(pristinos.filePath(nombre)));
        Escribir(QStringLiteral("language/English.lng"), Fuente(QStringLiteral("dist/language/English.lng")));
        Escribir(QStringLiteral("Dornavel.ini"),
                 "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nLanguage=English\r\n");
        const QByteArray detalles = Fuente(QStringLiteral("tools/standin/club/leaguedetails-3621.xml"));
        const QByteArray calendario = Fuente(QStringLiteral("tools/standin/club/leaguefixtures-3621.xml"));
        Escribir(QString(::Ruta::LeagueDetails), detalles);
        Escribir(QString(::Ruta::LeagueFixtures), calendario);
        for (int temporada = 73; temporada < 83; ++temporada) {
            const QString nombre = QString(::Ruta::XmlSeries) + QString::number(temporada) + QStringLiteral("  -  IV.12");
            Escribir(nombre + QStringLiteral(".xml"), detalles);
            Escribir(nombre + QStringLiteral("Fixtures.xml"), calendario);
        }
        AbrirConfiguracion(dir.path() + QLatin1Char('/'));
    }
    ~Carpeta() { CerrarConfiguracion(); }
};

void BM_AbrirPestanaSerie(benchmark::State& state)
{
    Carpeta carpeta;
    for (auto _ : state) {
        auto liga = std::make_unique<TFLiga>();
        benchmark::DoNotOptimize(liga->ComboBoxLiga->count());
    }
}

void BM_EleccionDelPronostico(benchmark::State& state)
{
    Carpeta carpeta;
    TFLiga liga;
    liga.PageControlLiga->setCurrentWidget(liga.TabSheetLiga4);
    QComboBox* combo = liga.ComboBoxPrevision[16];
    int eleccion = 0;
    for (auto _ : state) {
        combo->setCurrentIndex(eleccion);
        liga.ComboBoxPrevision01Change(combo);
        eleccion = (eleccion + 1) % 3;
    }
}

} // namespace

BENCHMARK(BM_AbrirPestanaSerie)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EleccionDelPronostico)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
