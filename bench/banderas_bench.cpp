// The flags table built from 1,000 stored match documents: a real details
// document with its events (37 KB) copied 1,000 times, every tenth an
// international friendly against one of 20 foreign clubs in its own
// arena. The team and arena details come from a download that writes a
// small document at once, so the figure is the build without the network;
// each club and arena is asked for once per build.
//
// And the flags page's Create button over 1,000 stored league matches (no
// friendly, so no request): the build with its progress dialog, the save,
// and the page filled from the table and the world document.

#include "club/Banderas.h"
#include "club/UHerramientas.h"
#include "foundation/UGlobal.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kDocumentos = 1000;

struct Carpeta {
    QTemporaryDir dir;
    QString ruta;
    // Every tenth document an international friendly, or none.
    explicit Carpeta(bool amistosos = true)
    {
        ruta = dir.path() + QLatin1Char('/');
        QFile f(QStringLiteral(DORNAVEL_SOURCE_DIR "/tests/fixtures/chpp-real/pychpp/"
                               "matchdetails_version-3.1_matchEvents-True_matchID-685860616.xml"));
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QByteArray real = f.readAll();
        const QString detalles = ruta + QStringLiteral("data/Xml/112907/Matches/Details/");
        QDir().mkpath(detalles);
        for (int i = 0; i < kDocumentos; ++i) {
            QByteArray texto = real;
            const QByteArray id = QByteArray::number(685860616 + i);
            texto.replace("<MatchID>685860616</MatchID>", "<MatchID>" + id + "</MatchID>");
            if (amistosos && i % 10 == 0) {
                const QByteArray rival = QByteArray::number(113143 + (i / 10) % 20);
                texto.replace("<MatchType>1</MatchType>", "<MatchType>8</MatchType>");
                texto.replace("<HomeTeamID>113143</HomeTeamID>", "<HomeTeamID>" + rival + "</HomeTeamID>");
                texto.replace("<ArenaID>113143</ArenaID>", "<ArenaID>" + rival + "</ArenaID>");
            }
            QFile d(detalles + QString::fromLatin1(id) + QStringLiteral(".xml"));
            if (d.open(QIODevice::WriteOnly))
                d.write(texto);
        }
        QFile ini(ruta + QStringLiteral("Dornavel.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Opciones]\r\nTeamID=112907\r\nPais=Espa\xc3\xb1" "a\r\n");
        QFile mundo(QStringLiteral(DORNAVEL_SOURCE_DIR "/tests/fixtures/chpp-real/scoreboard/models/world/worlddetails.xml"));
        if (mundo.open(QIODevice::ReadOnly)) {
            QFile copia(ruta + QStringLiteral("data/Xml/worldDetails_Leagues.xml"));
            if (copia.open(QIODevice::WriteOnly))
                copia.write(mundo.readAll());
        }
    }
};

QString Descarga(const QString& peticion, const QString& archivo)
{
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("Error");
    const bool estadio = peticion.contains(QLatin1String("arenadetails"));
    f.write(estadio ? "<HattrickData><Arena><League><LeagueID>3</LeagueID></League></Arena></HattrickData>"
                    : "<HattrickData><Team><League><LeagueID>3</LeagueID></League></Team></HattrickData>");
    return QStringLiteral("OK");
}

void BM_ConstruirTablaBanderas1000(benchmark::State& estado)
{
    static Carpeta carpeta;
    int amistosos = 0;
    int peticiones = 0;
    for (auto _ : estado) {
        TPaisesBanderas paises(carpeta.ruta, Descarga);
        const TConstruccionBanderas r =
            ConstruirTablaBanderas(carpeta.ruta, QStringLiteral("112907"), QStringLiteral("35"), paises);
        amistosos = r.Amistosos;
        peticiones = paises.Peticiones();
        if (r.Fin != TFinBanderas::Completa || r.Documentos != kDocumentos)
            estado.SkipWithError("the build did not complete");
    }
    estado.counters["friendlies"] = amistosos;
    estado.counters["requests"] = peticiones;
}
BENCHMARK(BM_ConstruirTablaBanderas1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CrearPaginaBanderas1000(benchmark::State& estado)
{
    static Carpeta carpeta(false);
    // The "Done" message is recorded, not shown.
    static MensajesGrabados mensajes;
    InstalarServicioMensajes(&mensajes);
    AbrirConfiguracion(carpeta.ruta);
    TFHerramientas forma;
    forma.resize(1020, 718);
    forma.show();
    forma.PageControlHerramientas->setCurrentWidget(forma.TabSheetBanderas);
    for (auto _ : estado) {
        estado.PauseTiming();
        QFile::remove(carpeta.ruta + QStringLiteral("data/Flags_matches.dat"));
        estado.ResumeTiming();
        forma.ButtonBanderasIniciarClick();
    }
    if (!QFile::exists(carpeta.ruta + QStringLiteral("data/Flags_matches.dat")))
        estado.SkipWithError("no table");
}
BENCHMARK(BM_CrearPaginaBanderas1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
