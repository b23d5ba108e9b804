// The Economy, Arena and Youth squad tabs on a ten-season folder: 160
// finance weeks in each of the three economy tables, 160 home matches in the
// competition table and 80 in the other, 60 home-grown players and 160
// weeks of academy costs.
//
// Timed: opening each tab (the form's creation: loading its tables and
// building every view; for the Youth squad tab also its statistics page).
// Runs headless.

#include "club/Economia.h"
#include "club/Estadio.h"
#include "club/UEconomia.h"
#include "club/UEstadio.h"
#include "foundation/Ajustes.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "youth/UCanteranos.h"

#include "../tests/support/CopiaArbol.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Creates the missing parent folders first, because opening a QFile for writing doesn't. If
// opening fails, nothing is written and nothing is reported.
void Escribir(const QString& ruta, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenido);
}

// Sets the fields that the save works from, so the file is written unencrypted at the given path.
void Guardar(TIxoStringGrid& tabla, const QString& ruta)
{
    tabla.Encryption = false;
    tabla.Filename = ruta;
    tabla.SaveToFile();
}

// Amounts are stored as text passed through SepararMiles; the last column of the weekly summary is
// the exception and gets bare digits.
QString Importe(qint64 v)
{
    return SepararMiles(QString::number(v));
}

class CarpetaClub {
public:
    // Opens the configuration but there is no destructor to close it, so each benchmark below must
    // do so before its folder goes out of scope.
    CarpetaClub()
    {
        const QString programa = QStringLiteral(DORNAVEL_PROGRAM_DIR) + QLatin1Char('/');
        CopiarArbol(programa + QStringLiteral("language"), Ruta() + QStringLiteral("language"));
        CopiarArbol(programa + Ruta::InstalarData, Ruta() + Ruta::Data);
        QFile inn(programa + QStringLiteral("Dornavel.inn"));
        // If the initial settings file can't be opened, an empty ini is written, so the file
        // exists either way.
        Escribir(Ruta() + Ruta::IniPrograma, inn.open(QIODevice::ReadOnly) ? inn.readAll() : QByteArray());
        AbrirConfiguracion(Ruta());
        // The club id is kept in two places, the global and the settings, and both must agree.
        IdEquipo = QStringLiteral("900101");
        Ajustes().TeamID = IdEquipo;
        // Needs the configuration open, because the week is worked out with the country from the
        // settings.
        const QString hoy = TemporadaSemanaHattrick(Ajustes().Pais, QStringLiteral("2029-03-06"));
        // Starts from the week before that date and goes back 159 times, putting each week in
        // front. The list ends up with 160 weeks, the oldest at 0 and the newest at 159.
        QStringList semanas{SemanaAnterior(hoy)};
        for (int i = 0; i < 159; ++i)
            semanas.prepend(SemanaAnterior(semanas.first()));

        // The summary has no heading row, so its weeks fill rows 0 to 159; the other three have
        // one and start at row 1. Each grid keeps a blank last row.
        TIxoStringGrid resumen(ColEconomia::Columnas, 161, 0, 0);
        TIxoStringGrid ingresos(ColEconomiaIngresos::Columnas, 162, 0, 1);
        TIxoStringGrid gastos(ColEconomiaGastos::Columnas, 162, 0, 1);
        TIxoStringGrid costes(2, 162, 0, 1);
        for (int i = 0; i < 160; ++i) {
            // Reads the list from its end, so the tables run from the newest week to the oldest.
            const QString s = semanas[159 - i];
            // Spending stays at or below 858,500 and income starts at 900,000, so the balance is
            // always positive. For i = 45 they are 945,000 and 807,500, leaving 137,500.
            const qint64 entra = 900000 + 1000 * i, sale = 800000 + 1500 * (i % 40);
            const QStringList r{s, Importe(entra), Importe(sale), Importe(entra - sale), QString::number(4000000 + 500 * i)};
            for (int c = 0; c < 5; ++c)
                resumen.SetCells(c, i, r[c]);
            ingresos.SetCells(0, i + 1, s);
            gastos.SetCells(0, i + 1, s);
            // The whole division comes first, so rounding is repeated in each column: 900000 / 7
            // is 128571 and column 2 holds 257142.
            for (int c = 1; c < ColEconomiaIngresos::Columnas; ++c)
                ingresos.SetCells(c, i + 1, Importe(entra / 7 * c));
            for (int c = 1; c < ColEconomiaGastos::Columnas; ++c)
                gastos.SetCells(c, i + 1, Importe(sale / 9 * c));
            costes.SetCells(0, i + 1, s);
            costes.SetCells(1, i + 1, Importe(20000));
        }
        Guardar(resumen, Ruta() + RutaEconomia::Semanas);
        Guardar(ingresos, Ruta() + RutaEconomia::Ingresos);
        Guardar(gastos, Ruta() + RutaEconomia::Gastos);
        Guardar(costes, Ruta() + RutaCanteranos::YouthCosts);

        // The first pass writes 160 matches of type 1 to the official table; the second writes 80
        // of type 4 to the other one, covering the newest 80 weeks.
        for (int t = 0; t < 2; ++t) {
            const int partidos = t == 0 ? 160 : 80;
            TIxoStringGrid arena(ColEstadio::Columnas, partidos + 2, 0, 1);
            for (int i = 0; i < partidos; ++i) {
                const int r = i + 1;
                arena.SetCells(ColEstadio::Semana, r, semanas[159 - i]);
                // Days stop at 28, so every month gives a valid date: i = 30 becomes 2028-07-03.
                // The date is not derived from the week in the same row.
                arena.SetCells(ColEstadio::Fecha, r, QStringLiteral("2028-%1-%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')));
                arena.SetCells(ColEstadio::Tipo, r, t == 0 ? QStringLiteral("1") : QStringLiteral("4"));
                arena.SetCells(ColEstadio::Equipos, r, QStringLiteral("Demo - Rival %1").arg(i));
                arena.SetCells(ColEstadio::Clima, r, QString::number(i % 4));
                arena.SetCells(ColEstadio::Capacidad, r, TextoCuenta(QStringLiteral("11900")));
                arena.SetCells(ColEstadio::Vendidas, r, TextoCuenta(QString::number(9000 + i * 10)));
                arena.SetCells(ColEstadio::Ocupacion, r, QStringLiteral("  80"));
                // Relies on the four percentage columns being consecutive. For i = 2 they hold 12,
                // 17, 22 and 27.
                for (int k = 0; k < 4; ++k)
                    arena.SetCells(ColEstadio::PorcentajeTipo + k, r, FormatoFijo(10 + k * 5 + i % 3, 2));
                arena.SetCells(ColEstadio::Ingresos, r, Importe(900000));
            }
            Guardar(arena, Ruta() + (t == 0 ? RutaEstadio::Oficiales : RutaEstadio::Otros));
        }

        TIxoStringGrid squad(ColCanteranos::Columnas, 62, 0, 1);
        for (int i = 0; i < 60; ++i) {
            const int r = i + 1;
            squad.SetCells(ColCanteranos::Rol, r, TextoIdioma(QStringLiteral("Youth"), QStringLiteral("Role%1").arg(1 + i % 5)));
            squad.SetCells(ColCanteranos::Nombre, r, QStringLiteral("Canterano %1").arg(i));
            // Every second week from the oldest on; the last player uses index 118, well inside
            // the 160 weeks.
            squad.SetCells(ColCanteranos::Promocion, r, semanas[i * 2]);
            // Every third player has a sale price, except the first, whose 100000 * 0 is also
            // zero: player 3 gets 300,000 and player 4 gets 0.
            squad.SetCells(ColCanteranos::PrecioVenta, r, Importe(i % 3 == 0 ? 100000 * i : 0));
            // Fills the columns up to 19 with values from 3 to 8, leaving the two excluded ones
            // blank.
            for (int c = ColCanteranos::Experiencia; c <= 19; ++c)
                if (c != ColCanteranos::Caracter && c != ColCanteranos::Liderazgo)
                    squad.SetCells(c, r, QString::number(3 + (i + c) % 6));
            squad.SetCells(ColCanteranos::PlayerID, r, QString::number(500000000 + i));
        }
        Guardar(squad, Ruta() + RutaCanteranos::YouthSquad);
    }

    QString Ruta() const { return dir_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir dir_;
};

void BM_AbrirPestanaEconomia(benchmark::State& state)
{
    // No iteration count is fixed, so the library may call this function several times to find
    // one, and each call builds a new folder outside the timing.
    CarpetaClub carpeta;
    MensajesGrabados mensajes;
    InstalarServicioMensajes(&mensajes);
    for (auto _ : state) {
        TFEconomia f;
        benchmark::DoNotOptimize(f.IxoStringGridEconomiaBalance);
    }
    // The recorder and the folder are locals, so the service is withdrawn and the configuration
    // closed before they are destroyed.
    InstalarServicioMensajes(nullptr);
    CerrarConfiguracion();
}
BENCHMARK(BM_AbrirPestanaEconomia)->Unit(benchmark::kMillisecond);

void BM_AbrirPestanaEstadio(benchmark::State& state)
{
    CarpetaClub carpeta;
    MensajesGrabados mensajes;
    InstalarServicioMensajes(&mensajes);
    for (auto _ : state) {
        TFEstadio f;
        benchmark::DoNotOptimize(f.IxoStringGridArena1);
    }
    InstalarServicioMensajes(nullptr);
    CerrarConfiguracion();
}
BENCHMARK(BM_AbrirPestanaEstadio)->Unit(benchmark::kMillisecond);

void BM_AbrirPestanaCanteranos(benchmark::State& state)
{
    CarpetaClub carpeta;
    MensajesGrabados mensajes;
    InstalarServicioMensajes(&mensajes);
    for (auto _ : state) {
        TFCanteranos f;
        // Changing the page inside the loop adds the work of showing the statistics to that of
        // creating the form.
        f.PageControlCanteranos->setCurrentIndex(1);
        benchmark::DoNotOptimize(f.IxoStringGridCanteranos);
    }
    InstalarServicioMensajes(nullptr);
    CerrarConfiguracion();
}
BENCHMARK(BM_AbrirPestanaCanteranos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which reads the variable when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
