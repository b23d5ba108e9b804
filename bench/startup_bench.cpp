// Start-up of Dornavel up to its first shown window, on a program folder
// holding ten seasons of data: every table of the data folder filled at the
// size a club reaches in 160 weeks (weekly player history of some hundred
// players, every match of ten seasons, weekly club figures), the language
// file and the pristine copies the build lays out. Runs headless.
//
// Timed: creating the start-up forms (the main window's start-up steps,
// the data module, the Options, Connection, Info, Team, Matches and Serie
// forms and the tables form) and showing the main window until its first
// paint. Not timed: destroying them again. A second benchmark times the
// Team tab's save after a click on a player.

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "gui/GridView.h"
#include "shell/UMain.h"
#include "squad/UEquipo.h"

#include "../tests/support/CopiaArbol.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

namespace {

// Rows of each table after ten seasons (columns come from the pristine
// table). Tables not named keep their pristine content: the settings-like
// files (defaults, event classes, timetable, the enciphered proxy file and
// the comment texts) do not grow with the seasons.
const std::map<QString, int> kFilas = {
    // weekly player history: 160 weeks of every player the club had
    {QStringLiteral("ChangesSkill.dat"), 16000},
    {QStringLiteral("ChangesForm.dat"), 16000},
    {QStringLiteral("ChangesExperience.dat"), 16000},
    {QStringLiteral("Training.dat"), 16000},
    {QStringLiteral("TrainingWeek.dat"), 16000},
    {QStringLiteral("TrainingLevelUp.dat"), 2500},
    {QStringLiteral("TrainingCoach.dat"), 160},
    {QStringLiteral("PlayersFilesList.dat"), 160},
    {QStringLiteral("Injuries.dat"), 600},
    {QStringLiteral("Output.dat"), 400},
    // matches: ten seasons of the club's, the youth team's and opponents'
    {QStringLiteral("MyMatches.dat"), 400},
    {QStringLiteral("MyMatchesYouth.dat"), 300},
    {QStringLiteral("MatchesCheck.dat"), 400},
    {QStringLiteral("MatchesOtherData.dat"), 400},
    {QStringLiteral("OpponentMatches.dat"), 6000},
    {QStringLiteral("Category.dat"), 20},
    {QStringLiteral("CategoryMatches.dat"), 400},
    {QStringLiteral("FansMatches.dat"), 200},
    {QStringLiteral("Arena1.dat"), 200},
    {QStringLiteral("Arena2.dat"), 200},
    {QStringLiteral("Rivals.dat"), 160},
    {QStringLiteral("League.dat"), 90},
    {QStringLiteral("LeagueForecast.dat"), 9},
    // weekly club figures
    {QStringLiteral("Economy.dat"), 160},
    {QStringLiteral("EconomyIncomes.dat"), 160},
    {QStringLiteral("EconomyCosts.dat"), 160},
    {QStringLiteral("ClubMorale.dat"), 160},
    {QStringLiteral("ClubSelfConfidence.dat"), 160},
    {QStringLiteral("ClubSponsorsPopularity.dat"), 160},
    {QStringLiteral("ClubStaff.dat"), 160},
    {QStringLiteral("ClubSupporters.dat"), 160},
    {QStringLiteral("ClubSupportersPopularity.dat"), 160},
    {QStringLiteral("YouthCosts.dat"), 160},
    {QStringLiteral("ChangesUp.dat"), 60},
    {QStringLiteral("ChangesUpSummary.dat"), 30},
    {QStringLiteral("ChangesUpSummary1.dat"), 30},
    {QStringLiteral("ChangesUpSummary2.dat"), 30},
    // squad, transfers and youth
    {QStringLiteral("Players.dat"), 32},
    {QStringLiteral("PlayersGroupA.dat"), 32},
    {QStringLiteral("PlayersGroupB.dat"), 32},
    {QStringLiteral("PlayersGroupC.dat"), 32},
    {QStringLiteral("PlayersGroupD.dat"), 32},
    {QStringLiteral("Purchases.dat"), 250},
    {QStringLiteral("Sales.dat"), 250},
    {QStringLiteral("PurchasesTransfers.dat"), 1500},
    {QStringLiteral("Transfers.dat"), 60},
    {QStringLiteral("YouthSquad.dat"), 60},
    {QStringLiteral("AcademyPlayers.dat"), 200},
    {QStringLiteral("AcademyOutput.dat"), 150},
    {QStringLiteral("AcademyLimits.dat"), 200},
    {QStringLiteral("AcademyScouts.dat"), 40},
    {QStringLiteral("AcademyTrainer.dat"), 20},
    {QStringLiteral("AcademyTrainingWeeks.dat"), 160},
    {QStringLiteral("NationalTeam0.dat"), 30},
    {QStringLiteral("NationalTeam1.dat"), 30},
    {QStringLiteral("NationalTeam2.dat"), 30},
    {QStringLiteral("NationalTeam3.dat"), 30},
    {QStringLiteral("NationalTeam4.dat"), 30},
    {QStringLiteral("NationalTeam5.dat"), 30},
    {QStringLiteral("MatchOrders.dat"), 40},
    {QStringLiteral("MatchOrders2.dat"), 25},
};

// Plausible cell texts: names, season-weeks, dates and amounts.
QString Celda(quint32& semilla, int col)
{
    semilla = semilla * 1664525u + 1013904223u;
    switch (col % 5) {
    case 1:
        return QStringLiteral("Player %1 %2").arg(semilla % 9973).arg(QChar(u'a' + semilla % 26));
    case 2:
        return QStringLiteral("%1-%2").arg(100 + semilla % 10).arg(semilla % 16 + 1, 2, 10, QChar(u'0'));
    case 3:
        return QStringLiteral("2029-%1-%2").arg(semilla % 12 + 1, 2, 10, QChar(u'0')).arg(semilla % 28 + 1, 2, 10, QChar(u'0'));
    default:
        return QString::number(semilla % 1000000);
    }
}

// The column count of a pristine table: its header row and its empty row.
int Columnas(const QByteArray& pristino)
{
    const qsizetype celdas = TIxoStringGrid::ContarLineas(pristino) - 4;
    return int(celdas % 2 == 0 ? celdas / 2 : celdas);
}

class CarpetaPesada {
public:
    CarpetaPesada()
    {
        const QString programa = QStringLiteral(DORNAVEL_PROGRAM_DIR) + QLatin1Char('/');
        CopiarArbol(programa + QStringLiteral("language"), Ruta() + QStringLiteral("language"));
        CopiarArbol(programa + Ruta::InstalarData, Ruta() + Ruta::InstalarData);
        CopiarArbol(programa + Ruta::InstalarData, Ruta() + Ruta::Data);
        quint32 semilla = 4011;
        for (const QLatin1StringView nombre : Ruta::ArchivosDatos) {
            const auto filas = kFilas.find(QString(nombre));
            if (filas == kFilas.end())
                continue;
            const QString destino = Ruta() + Ruta::Data + nombre;
            QFile pristino(destino);
            const int columnas = pristino.open(QIODevice::ReadOnly) ? Columnas(pristino.readAll()) : 20;
            pristino.close();
            TIxoStringGrid tabla(std::max(1, columnas), filas->second + 2, 0, 1);
            tabla.Encryption = false;
            tabla.Filename = destino;
            for (int r = 1; r <= filas->second; ++r)
                for (int c = 0; c < tabla.ColCount(); ++c)
                    tabla.SetCells(c, r, Celda(semilla, c));
            tabla.SaveToFile();
        }
        QFile ini(Ruta() + Ruta::IniPrograma);
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Opciones]\r\nLanguage=English\r\nLanguageOld=English\r\nTeamID=123456\r\nUsuarioID=654321\r\n"
                      "Pais=Espa\xc3\xb1" "a\r\nFactorMoneda=10\r\n");
    }

    QString Ruta() const { return dir_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir dir_;
};

void BM_ArranqueHastaLaPrimeraVentana(benchmark::State& state)
{
    CarpetaPesada carpeta;
    MensajesGrabados mensajes;
    InstalarServicioMensajes(&mensajes);
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        CrearFormulariosInicio(carpeta.Ruta());
        FMain->show();
        QCoreApplication::processEvents();
        const auto fin = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(fin - inicio).count());
        DestruirFormulariosInicio();
        CerrarConfiguracion();
    }
    InstalarServicioMensajes(nullptr);
    state.counters["messages"] = double(mensajes.textos.size());
}

BENCHMARK(BM_ArranqueHastaLaPrimeraVentana)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The Team tab's save after a click on a player (the formula panel shows
// him and saves the tab), on the same ten-season folder: the players table
// changed, the weekly history tables did not.
void BM_GuardarDatosTrasUnClic(benchmark::State& state)
{
    CarpetaPesada carpeta;
    MensajesGrabados mensajes;
    InstalarServicioMensajes(&mensajes);
    CrearFormulariosInicio(carpeta.Ruta());
    FMain->show();
    QCoreApplication::processEvents();
    FEquipo->FormShow();
    TIxoStringGrid& visible = FEquipo->IxoStringGridJugaVisible->Grid();
    int fila = 1;
    for (auto _ : state) {
        FEquipo->IxoStringGridJugadores.SetCells(ColJugadores::MejorPosicion, fila, QString::number(fila));
        visible.SetCurrentCell(3, fila);
        const auto inicio = std::chrono::steady_clock::now();
        FEquipo->IxoStringGridJugaVisibleClick();
        const auto fin = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(fin - inicio).count());
        fila = fila % std::max(1, visible.RowCount() - 2) + 1;
    }
    state.counters["history rows"] = double(FEquipo->IxoStringGridCambiosHabilidades->Grid().RowCount());
    DestruirFormulariosInicio();
    CerrarConfiguracion();
    InstalarServicioMensajes(nullptr);
}

BENCHMARK(BM_GuardarDatosTrasUnClic)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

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
