// The Matches tab with stored matches, headless.
//
// Opening a stored match: a real 2015 match (details 3.1 with 25 events and
// 2.1 line-ups) read and shown on every page: the pitch, the ratings
// sheet, the report and the events by class.
// Listing a followed club: its 300 stored matches listed in the opponents'
// browser and the newest one opened.

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "matches/UPartidos.h"
#include "matches/UPartidosVisor.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times two uses of the match views against a temporary program folder: opening one stored match
// in the viewer, and listing a club with 300 matches. Fuente reads from the source tree and
// Escribir writes into the folder; Carpeta uses both to lay out the tables, language, settings and
// match, then opens the settings. Each benchmark makes its Carpeta before its forms and checks row
// counts after the loop, so a match that did not load is reported as an error and not as a fast
// time.
QByteArray Fuente(const QString& relativo)
{
    return LeerArchivo(QStringLiteral(DORNAVEL_SOURCE_DIR "/") + relativo);
}

void Escribir(const QString& ruta, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(ruta).path());
    GuardarArchivoSeguro(ruta, contenido);
}

// A program folder with the shipped texts, the pristine tables and one
// real match stored under a club's folder.
struct Carpeta {
    QTemporaryDir dir;
    QString Ruta(const QString& relativo) const { return dir.path() + QLatin1Char('/') + relativo; }

    // The club only names the folder. The match and line-up files keep the same ids in their names
    // whichever club is given.
    explicit Carpeta(const QString& club)
    {
        const QDir pristinos(QStringLiteral(DORNAVEL_SOURCE_DIR "/data"));
        for (const QString& nombre : pristinos.entryList({QStringLiteral("*.dat")}, QDir::Files))
            Escribir(Ruta(QStringLiteral("data/") + nombre), LeerArchivo(pristinos.filePath(nombre)));
        Escribir(Ruta(QStringLiteral("language/English.lng")), Fuente(QStringLiteral("dist/language/English.lng")));
        Escribir(Ruta(QStringLiteral("Dornavel.ini")),
                 "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nLanguage=English\r\n");
        const QString base = QStringLiteral("data/Xml/") + club + QStringLiteral("/Matches/");
        const QString real = QStringLiteral("tests/fixtures/chpp-real/pychpp/");
        Escribir(Ruta(base + QStringLiteral("Details/547513790.xml")),
                 Fuente(real + QStringLiteral("matchdetails_version-3.1_matchEvents-True_matchID-547513790.xml")));
        const QByteArray alineacion =
            Fuente(real + QStringLiteral("matchlineup_version-2.1_matchID-660688698_teamID-86324.xml"));
        // One line-up document serves for both sides. It was taken from another match, so it is
        // the file name that ties it to 547513790.
        for (const char* lado : {"1165592", "292366"})
            Escribir(Ruta(base + QStringLiteral("Lineup/547513790_") + QLatin1String(lado) + QStringLiteral(".xml")),
                     alineacion);
        // Comes after the writes above, so Dornavel.ini is already in place when the settings are
        // opened.
        AbrirConfiguracion(dir.path() + QLatin1Char('/'));
    }
    // The destructor body runs before dir is destroyed, so the settings are closed while their
    // folder still exists.
    ~Carpeta() { CerrarConfiguracion(); }
};

void BM_AbrirPartidoGuardado(benchmark::State& state)
{
    Carpeta carpeta(QStringLiteral("1165592"));
    TIxoStringGrid tablaEventos(8, 601, 0, 0);
    tablaEventos.Encryption = false;
    tablaEventos.CargarContenido(Fuente(QStringLiteral("data/EventsData.dat")));
    TPartidoVisor visor;
    // The return type is spelled out because a bare lambda would return a copy of the grid. The
    // reference stays valid since tablaEventos is declared before visor and outlives it.
    visor.TablaEventos = [&]() -> const TIxoStringGrid& { return tablaEventos; };
    visor.resize(1000, 700);
    visor.show();
    for (auto _ : state) {
        visor.AbrirPartido(QStringLiteral("1165592"), QStringLiteral("547513790"), QStringLiteral("League match"));
        // Handles pending events, repaints among them, inside the timed pass.
        QApplication::processEvents();
    }
    if (visor.Eventos.Lista.RowCount() != 26)
        state.SkipWithError("the match was not read");
}

void BM_ListarClubSeguido300(benchmark::State& state)
{
    const QString club = QStringLiteral("910001");
    Carpeta carpeta(club);
    // 300 stored matches of the club, and the club followed.
    TIxoStringGrid lista(10, 302, 0, 1);
    lista.Encryption = false;
    for (int k = 0; k < 300; ++k) {
        const int r = k + 1;
        lista.SetCells(0, r, club);
        // Row 300 alone carries the id of the match that Carpeta stored; the other ids have no
        // document in the folder.
        lista.SetCells(1, r, k == 299 ? QStringLiteral("547513790") : QString::number(800000000 + k));
        // For k = 30, 30 / 28 = 1 gives month 2 and 30 % 28 = 2 gives day 3, so 2010-02-03. Days
        // stop at 28 to be valid in every month, and 300 rows never get past 2010.
        lista.SetCells(4, r, QStringLiteral("20%1-%2-%3").arg(10 + k / 28 / 12).arg(1 + k / 28 % 12, 2, 10, QLatin1Char('0'))
                                  .arg(1 + k % 28, 2, 10, QLatin1Char('0')));
        lista.SetCells(5, r, QStringLiteral("Rival Pesado - Otro %1").arg(k));
        lista.SetCells(6, r, QStringLiteral("2 - 1"));
        lista.SetCells(8, r, QStringLiteral("League match"));
    }
    lista.SetCells(4, 300, QStringLiteral("2099-01-01")); // the stored real match is the newest
    Escribir(carpeta.Ruta(QStringLiteral("data/OpponentMatches.dat")), lista.ContenidoArchivo());
    TIxoStringGrid rivales(5, 2, 0, 0);
    rivales.Encryption = false;
    rivales.SetCells(0, 0, QStringLiteral("Rival Pesado"));
    rivales.SetCells(1, 0, club);
    Escribir(carpeta.Ruta(QStringLiteral("data/Rivals.dat")), rivales.ContenidoArchivo());
    TFTablas::ReiniciarFallosTablas();
    // The forms are created once the data files are written, and deleted in reverse order before
    // carpeta closes the settings.
    FOptions = new TFOptions();
    FPartidos = new TFPartidos();
    FPartidos->resize(1000, 700);
    FPartidos->show();
    for (auto _ : state) {
        // Going through -1 makes each pass a real change to index 1; without it the index would
        // already be 1 from the second pass on.
        FPartidos->RadioGroupTipoRival->SetItemIndex(-1);
        FPartidos->RadioGroupTipoRival->SetItemIndex(1);
        QApplication::processEvents();
    }
    if (FPartidos->IxoStringGridRivalesVer->Grid().RowCount() != 302
        || FPartidos->PageControlPartido->Eventos.Lista.RowCount() != 26)
        state.SkipWithError("the club's matches were not listed");
    delete FPartidos;
    FPartidos = nullptr;
    delete FOptions;
    FOptions = nullptr;
}

} // namespace

BENCHMARK(BM_AbrirPartidoGuardado)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ListarClubSeguido300)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // Has to come before QApplication, which reads the variable to choose its platform plugin. A
    // value that is already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
