// The Youth tab on a heavy academy: 220 current and 200 former players,
// 6,000 match output rows, 10,000 training rows.
//
// Timed: opening the tab (the form's creation: every list, the limits, the
// best rating per position, the training counts), and importing 50 youth
// matches as the download does (a never-shown form per match, training
// and output, each saving its tables). Runs headless.

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/Clock.h"
#include "platform/DecimalSeparator.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "youth/ColumnasAcademia.h"
#include "youth/UAcademia.h"

#include "../tests/support/CopiaArbol.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Players are numbered through both groups: 0 to 219 are current and 220 to 419 former, so 420 ids
// are shared by the tables below.
constexpr int kActuales = 220;
constexpr int kAntiguos = 200;
constexpr int kSalida = 6000;
constexpr int kSemanas = 10000;
constexpr int kPartidos = 50;

// QFile does not create missing folders, so the parent path is made first. A file that can't be
// opened is skipped without a message.
void Escribir(const QString& ruta, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenido);
}

// The encryption flag and the file name are fields of the grid that the save works from, so both
// are set before SaveToFile. That is why the grid comes in by non-const reference.
void Guardar(TIxoStringGrid& tabla, const QString& ruta)
{
    tabla.Encryption = false;
    tabla.Filename = ruta;
    tabla.SaveToFile();
}

// The one source of player ids: player 5 is 300000005 in the player, limit, output and training
// tables and in the match documents, which is what ties their rows together.
QString Id(int p)
{
    return QString::number(300000000 + p);
}

class CarpetaAcademia {
public:
    // The order matters: the installed files are copied, the ini is written and the clock fixed
    // before the configuration is opened on the folder. The generated tables are saved last, over
    // that copy.
    CarpetaAcademia()
    {
        const QString programa = QStringLiteral(DORNAVEL_PROGRAM_DIR) + QLatin1Char('/');
        CopiarArbol(programa + QStringLiteral("language"), Ruta() + QStringLiteral("language"));
        // Before :: the compiler looks only for scopes and types, so Ruta::Data is the path
        // constant even though Ruta() is also a member function here.
        CopiarArbol(programa + Ruta::InstalarData, Ruta() + Ruta::Data);
        // The literal is split after \xb1 because a hex escape takes every hex digit that follows,
        // and the next letter, a, is one.
        Escribir(Ruta() + Ruta::IniPrograma, "[Opciones]\r\nTeamID=900101\r\nYouthTeamID=900301\r\nYouthTeam=Cantera\r\n"
                                             "Pais=Espa\xc3\xb1" "a\r\nLanguage=English\r\n");
        // A fixed date keeps whatever reads this clock the same on every run.
        FijarReloj(QDateTime(QDate(2024, 3, 9), QTime(12, 0)));
        AbrirConfiguracion(Ruta());

        const int total = kActuales + kAntiguos;
        TIxoStringGrid jugadores(ColAcademia::Columnas, total + 1, 0, 0);
        TIxoStringGrid salida(ColRendimiento::Columnas, kSalida + 1, 0, 0);
        TIxoStringGrid semanas(ColSemanas::Columnas, kSemanas + 1, 0, 0);
        TIxoStringGrid limites(ColLimites::Columnas, total + 1, 0, 0);
        // Former players fill rows 1 to 200 here; rows 0 and 201 stay blank. The other grids start
        // at row 0 and keep one blank row at the end.
        TIxoStringGrid canteranos(23, kAntiguos + 2, 0, 0);
        for (int p = 0; p < total; ++p) {
            jugadores.SetCells(ColAcademia::Id, p, Id(p));
            jugadores.SetCells(ColAcademia::Nombre, p, QStringLiteral("Juvenil %1").arg(p));
            jugadores.SetCells(ColAcademia::Pais, p, QStringLiteral("35"));
            jugadores.SetCells(ColAcademia::Numero, p, QString::number(p % 30));
            jugadores.SetCells(ColAcademia::Cumpleanos, p, QStringLiteral("2024-04-01"));
            // One day apart per player, from 2007-01-01 for player 0 to 2008-02-24 for player 419.
            jugadores.SetCells(ColAcademia::Nacimiento, p, QDate(2007, 1, 1).addDays(p).toString(QStringLiteral("yyyy-MM-dd")));
            // The week is padded to two digits and cycles through 16: player 20 gets 1 + 4, so
            // "74-05".
            jugadores.SetCells(ColAcademia::Llegada, p, QStringLiteral("74-%1").arg(1 + p % 16, 2, 10, QLatin1Char('0')));
            jugadores.SetCells(ColAcademia::Especialidad, p, QString::number(p % 7));
            jugadores.SetCells(ColAcademia::Forma, p, QString::number(p % 9));
            if (p >= kActuales)
                jugadores.SetCells(ColAcademia::Antiguo, p, QStringLiteral("1"));
            limites.SetCells(ColLimites::Id, p, Id(p));
            for (int c = 1; c <= 21; ++c)
                limites.SetCells(c, p, QString::number(c % 7));
            // A former player also goes into the youth squad under the same name: player 220 lands
            // in row 1 and player 419 in row 200.
            if (p >= kActuales) {
                canteranos.SetCells(1, p - kActuales + 1, QStringLiteral("Juvenil %1").arg(p));
                canteranos.SetCells(5, p - kActuales + 1, QStringLiteral("75-01"));
            }
        }
        for (int i = 0; i < kSalida; ++i) {
            salida.SetCells(ColRendimiento::Id, i, Id(i % total));
            // The division comes first, so each round of 420 rows shares one date and a player
            // never has two rows on the same day. Row 900 is player 60 in round 2, 14 days on:
            // 2023-01-15.
            salida.SetCells(ColRendimiento::Fecha, i, QDate(2023, 1, 1).addDays(i / total * 7).toString(QStringLiteral("yyyy-MM-dd")));
            salida.SetCells(ColRendimiento::Tipo, i, QStringLiteral("100"));
            salida.SetCells(ColRendimiento::Equipos, i, QStringLiteral("Cantera - Rival"));
            salida.SetCells(ColRendimiento::Estrellas, i, QString::number(1 + i % 8) + QStringLiteral(".5"));
            // 420 is a multiple of 14, so a player keeps one role through all rounds, while the
            // stars alternate between two values: player 0 gets 1.5, then 5.5.
            salida.SetCells(ColRendimiento::Rol, i, QString::number(100 + i % 14));
            salida.SetCells(ColRendimiento::Comportamiento, i, QString::number(i % 5));
        }
        for (int i = 0; i < kSemanas; ++i) {
            semanas.SetCells(ColSemanas::Id, i, Id(i % total));
            semanas.SetCells(ColSemanas::Codigo, i, QString::number(3 + i % 10));
            // 420 leaves 4 when divided by 16, so a player's week moves on by four each round:
            // player 0 has weeks 01, 05, 09, 13 and then 01 again.
            semanas.SetCells(ColSemanas::Semana, i, QStringLiteral("74-%1").arg(1 + i % 16, 2, 10, QLatin1Char('0')));
            semanas.SetCells(ColSemanas::Fecha, i, QStringLiteral("2023-05-01"));
            semanas.SetCells(ColSemanas::Tipo, i, i % 3 ? QStringLiteral("100") : QStringLiteral("7"));
            semanas.SetCells(ColSemanas::Parcial, i, QString::number(i % 2));
            semanas.SetCells(ColSemanas::Clase, i, i % 4 ? QStringLiteral("principal") : QStringLiteral("secundario"));
        }
        Guardar(jugadores, Ruta() + Ruta::AcademyPlayers);
        Guardar(salida, Ruta() + Ruta::AcademyOutput);
        Guardar(semanas, Ruta() + Ruta::AcademyTrainingWeeks);
        Guardar(limites, Ruta() + Ruta::AcademyLimits);
        Guardar(canteranos, Ruta() + Ruta::YouthSquad);
        TIxoStringGrid entrenador(ColEntrenador::Columnas, 2, 0, 0);
        entrenador.SetCells(ColEntrenador::Semana, 0, QStringLiteral("75-06"));
        // This table holds the names of the training types, whereas the weeks table above holds
        // number codes.
        entrenador.SetCells(ColEntrenador::Principal, 0, NombreTipoEntrenamiento(QStringLiteral("8")));
        entrenador.SetCells(ColEntrenador::Secundario, 0, NombreTipoEntrenamiento(QStringLiteral("3")));
        entrenador.SetCells(ColEntrenador::Entrenador, 0, QStringLiteral("Pep"));
        Guardar(entrenador, Ruta() + Ruta::AcademyTrainer);

        // Fifty youth matches, eleven players and a substitute each.
        for (int m = 0; m < kPartidos; ++m) {
            // Twelve consecutive players modulo 220, so nobody appears twice in a match: match 18
            // takes 216 to 219 and then 0 to 7. Roles run 100 to 105, skip to 108 to 112, and the
            // twelfth entry gets 19.
            QString entradas;
            for (int k = 0; k < 12; ++k)
                entradas += QStringLiteral("<Player><PlayerID>%1</PlayerID><RoleID>%2</RoleID><FirstName>J</FirstName>"
                                           "<LastName>%3</LastName><RatingStars>%4</RatingStars><Behaviour>0</Behaviour></Player>")
                                .arg(Id((m * 12 + k) % kActuales))
                                .arg(k < 11 ? 100 + k + (k > 5 ? 2 : 0) : 19)
                                .arg(k)
                                .arg(2 + k % 5);
            // The file name carries the match id that the import benchmark passes, 600000 to
            // 600049. The dates run from 2024-01-01 to 2024-02-19, later than every output row and
            // before the fixed clock.
            Escribir(Ruta() + QStringLiteral("data/Xml/900301/Matches/Lineup/%1_900301.xml").arg(600000 + m),
                     QStringLiteral("<HattrickData><MatchType>100</MatchType><MatchDate>%1 10:00:00</MatchDate>"
                                    "<HomeTeam><HomeTeamName>Cantera</HomeTeamName></HomeTeam><AwayTeam><AwayTeamName>Rival"
                                    "</AwayTeamName></AwayTeam><Team><TeamID>900301</TeamID><Lineup>%2</Lineup></Team></HattrickData>")
                         .arg(QDate(2024, 1, 1).addDays(m).toString(QStringLiteral("yyyy-MM-dd")), entradas)
                         .toUtf8());
        }
    }
    // This body runs before dir_ is destroyed, so the configuration is closed while its folder
    // still exists.
    ~CarpetaAcademia()
    {
        CerrarConfiguracion();
        FijarReloj(QDateTime());
    }

    // Ends in a slash, so relative paths can be appended directly.
    QString Ruta() const { return dir_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir dir_;
};

// Declare it after the folder: locals are destroyed in reverse, so the tables and the message
// service go while the folder is still there.
struct Almacen {
    Almacen()
    {
        // Installed before the tables are created, so a message raised while they load is recorded
        // and no dialog waits for an answer.
        InstalarServicioMensajes(&mensajes);
        FTablas = new TFTablas();
    }
    ~Almacen()
    {
        delete FTablas;
        FTablas = nullptr;
        // The service points at the member below, so it must be withdrawn before that member is
        // destroyed.
        InstalarServicioMensajes(nullptr);
    }
    MensajesGrabados mensajes;
};

void BM_AbrirPestanaAcademia(benchmark::State& state)
{
    CarpetaAcademia carpeta;
    Almacen almacen;
    // Folder and tables are built once, outside the timing. The form is destroyed at the end of
    // each pass, so its destruction counts too.
    for (auto _ : state) {
        TFAcademia f;
        benchmark::DoNotOptimize(&f);
    }
}

void BM_ImportarPartidosJuveniles(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            // Importing saves into the tables, so each pass needs a new folder; otherwise later
            // passes would import matches already present.
            CarpetaAcademia carpeta;
            Almacen almacen;
            state.ResumeTiming();
            for (int m = 0; m < kPartidos; ++m)
                TFAcademia::IncorporarJuvenilesPartido(QString::number(600000 + m));
            // Paused before the block closes, which keeps the removal of the folder and the tables
            // out of the figure.
            state.PauseTiming();
        }
        // The timer must be running again when control returns to the loop.
        state.ResumeTiming();
    }
}

} // namespace

// The iteration count is fixed, so the library doesn't repeat the costly setup while searching for
// one.
BENCHMARK(BM_AbrirPestanaAcademia)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportarPartidosJuveniles)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when QApplication is constructed, so the variable has to be set
    // earlier.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FijarSeparadorDecimal(QLatin1Char(','));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
