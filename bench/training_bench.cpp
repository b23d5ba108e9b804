// The Training tab on a ten-season folder: 300 tracked players (20 still in
// the squad), 5,000 weekly rows, 160 coach weeks and 500 level-ups.
//
// Timed: opening the tab (the form's creation: loading the four tables,
// filling the missing weeks, the coach table and every view) and adding one
// match's minutes as the download does (a fresh, never-shown form and its
// EntrenamientoSemana for a line-up of eleven players and three
// substitutes). Runs headless.

#include "foundation/Ajustes.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "history/UEntrenamiento.h"
#include "platform/DecimalSeparator.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "squad/UEquipo.h"

#include "../tests/support/CopiaArbol.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times the training form on a generated ten-season folder, once for its creation and once for
// adding the minutes of a match. CarpetaEntrenamiento writes the four training tables, the current
// training document and one line-up, all tied together by player ids from 700000 and by a shared
// list of weeks. Formularios then puts the options and squad forms in place with the same ids and
// the same current week. Each benchmark needs them in that order, because Formularios takes the
// week from the folder object and the training form is created only after both.
void Escribir(const QString& ruta, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenido);
}

// Changes the caller's grid: it leaves it in plain-text mode and bound to the given file name,
// both set before the save that uses them.
void Guardar(TIxoStringGrid& tabla, const QString& ruta)
{
    tabla.Encryption = false;
    tabla.Filename = ruta;
    tabla.SaveToFile();
}

// Opens the settings in its constructor but does not close them; each benchmark calls
// CerrarConfiguracion after its loop.
class CarpetaEntrenamiento {
public:
    CarpetaEntrenamiento()
    {
        const QString programa = QStringLiteral(DORNAVEL_PROGRAM_DIR) + QLatin1Char('/');
        CopiarArbol(programa + QStringLiteral("language"), Ruta() + QStringLiteral("language"));
        CopiarArbol(programa + Ruta::InstalarData, Ruta() + Ruta::Data);
        QFile inn(programa + QStringLiteral("Dornavel.inn"));
        // If Dornavel.inn can't be read the settings file is still created, only empty, and the
        // team id is added to it below.
        Escribir(Ruta() + Ruta::IniPrograma, inn.open(QIODevice::ReadOnly) ? inn.readAll() : QByteArray());
        AbrirConfiguracion(Ruta());
        // The settings and the global IdEquipo must hold the same team, which is also the one in
        // the line-up's folder and file name.
        IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("TeamID"), QStringLiteral("900101"));
        IdEquipo = QStringLiteral("900101");
        fecha = QStringLiteral("2029-03-06");
        semana = TemporadaSemanaHattrick(PaisOpciones(), fecha);

        // Ten seasons of weeks before the current one, oldest first.
        QStringList semanas{semana};
        // Leaves 160 weeks, with the oldest at index 0 and the current one at 159. The index sums
        // below rely on this order.
        for (int i = 0; i < 159; ++i)
            semanas.prepend(SemanaAnterior(semanas.first()));

        TIxoStringGrid seguidos(18, 302, 0, 1);
        TIxoStringGrid semanal(6, 5002, 0, 1);
        TIxoStringGrid subidas(8, 502, 0, 1);
        TIxoStringGrid entrenador(6, 162, 0, 1);
        const QString codigos[] = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                   QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("710")};
        int fila = 1;
        for (int p = 0; p < 300; ++p) {
            const bool actual = p < 20;
            // The first 20 players share code 4; the rest go round the six codes, so player 20
            // gets codigos[2], which is 5.
            const QString codigo = actual ? QStringLiteral("4") : codigos[p % 6];
            seguidos.SetCells(0, p + 1, codigo);
            seguidos.SetCells(1, p + 1, NombreTipoEntrenamiento(codigo));
            seguidos.SetCells(2, p + 1, QStringLiteral("Player %1").arg(p));
            seguidos.SetCells(3, p + 1, QString::number(p % 100));
            seguidos.SetCells(5, p + 1, QString::number(18 + p % 12));
            seguidos.SetCells(8, p + 1, QString::number(5 + p % 8));
            // Index 0 to 99 here, and 100 to 149 in column 10 below, so a former player's second
            // week is always later than his first.
            seguidos.SetCells(9, p + 1, semanas.value(p % 100));
            seguidos.SetCells(11, p + 1, QString::number(100000 * (p % 30)));
            seguidos.SetCells(14, p + 1, QString::number(4 + p % 8));
            seguidos.SetCells(17, p + 1, QString::number(700000 + p));
            if (!actual) {
                seguidos.SetCells(10, p + 1, semanas.value(100 + p % 50));
                // Columns 13 and 16 are differences and must follow the others: 13 is column 12
                // less column 11, and 16 is column 15 less column 14. Player 25 has 5,000,000 -
                // 2,500,000 = 2,500,000 and 7 - 5 = 2. For the first 20 players these columns stay
                // empty.
                seguidos.SetCells(12, p + 1, QString::number(200000 * (p % 30)));
                seguidos.SetCells(13, p + 1, QString::number(100000 * (p % 30)));
                seguidos.SetCells(15, p + 1, QString::number(6 + p % 8));
                seguidos.SetCells(16, p + 1, QStringLiteral("2"));
            }
            // The current players' weeks up to the previous one; 5,000 rows in all.
            const int cuantas = actual ? 100 : 10;
            // fila is not reset between players, so their rows follow one another; its limit keeps
            // the writes inside the table and off its last row.
            for (int w = 0; w < cuantas && fila <= 5000; ++w, ++fila) {
                semanal.SetCells(0, fila, QString::number(700000 + p));
                semanal.SetCells(1, fila, codigo);
                // The last week written is index 158 for everybody, so the current week has no row
                // yet. With 100 weeks a player starts at index 59, with 10 at index 149.
                semanal.SetCells(2, fila, semanas.value(159 - cuantas + w));
                semanal.SetCells(3, fila, QStringLiteral("90"));
                semanal.SetCells(4, fila, QStringLiteral(" 0"));
                // Every eighth week is marked YES: w = 7, 15 and so on, which is 12 of 100 weeks
                // and one of 10.
                semanal.SetCells(5, fila, w % 8 == 7 ? QStringLiteral("YES") : QStringLiteral("NO"));
            }
        }
        for (int i = 1; i <= 500; ++i) {
            // Goes round the 300 players, so those with i from 1 to 200 come up twice: rows 1 and
            // 301 both belong to player 700001.
            subidas.SetCells(0, i, QString::number(700000 + i % 300));
            subidas.SetCells(1, i, codigos[i % 6]);
            subidas.SetCells(2, i, semanas.value(i % 160));
            subidas.SetCells(3, i, QStringLiteral("6"));
            subidas.SetCells(4, i, QStringLiteral("->"));
            subidas.SetCells(5, i, QStringLiteral("7"));
            subidas.SetCells(7, i, QStringLiteral("22"));
        }
        for (int i = 1; i <= 160; ++i) {
            // Newest first, the reverse of semanas: row 1 takes index 159, the current week, and
            // row 160 takes index 0.
            entrenador.SetCells(0, i, semanas.value(160 - i));
            entrenador.SetCells(1, i, NombreTipoEntrenamiento(QStringLiteral("4")));
            entrenador.SetCells(2, i, QStringLiteral("100"));
            entrenador.SetCells(3, i, NombreNivel(7));
            entrenador.SetCells(4, i, QStringLiteral("Carl Coach"));
            entrenador.SetCells(5, i, QStringLiteral("10"));
        }
        Guardar(seguidos, Ruta() + QStringLiteral("data/Training.dat"));
        Guardar(semanal, Ruta() + QStringLiteral("data/TrainingWeek.dat"));
        Guardar(subidas, Ruta() + QStringLiteral("data/TrainingLevelUp.dat"));
        Guardar(entrenador, Ruta() + QStringLiteral("data/TrainingCoach.dat"));
        // Repeats the values of the coach rows above: type 4, level 100, stamina part 10 and the
        // same trainer name.
        Escribir(Ruta() + QStringLiteral("data/Xml/training.xml"),
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Team><TrainingType>4</TrainingType>"
                 "<TrainingLevel>100</TrainingLevel><StaminaTrainingPart>10</StaminaTrainingPart>"
                 "<Trainer><TrainerID>2000</TrainerID><TrainerName>Carl Coach</TrainerName></Trainer></Team></HattrickData>");
        // Eleven starters, three substitutes.
        QString alineacion = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><MatchDate>%1 20:00:00"
                                            "</MatchDate><Team><StartingLineup>")
                                 .arg(fecha);
        // The role jumps by two after the sixth player: i = 5 gives 105 and i = 6 gives 108, so
        // the eleven roles are 100 to 105 and 108 to 112.
        for (int i = 0; i < 11; ++i)
            alineacion += QStringLiteral("<Player><PlayerID>%1</PlayerID><RoleID>%2</RoleID><Behaviour>0</Behaviour></Player>")
                              .arg(700000 + i)
                              .arg(100 + i + (i > 5 ? 2 : 0));
        alineacion += QStringLiteral("</StartingLineup><Substitutions>");
        // Pairs the last three starters, 700008 to 700010, with three players outside the eleven,
        // 700011 to 700013, at minutes 60, 65 and 70. All fourteen are among the first 20 tracked
        // players.
        for (int i = 0; i < 3; ++i)
            alineacion += QStringLiteral("<Substitution><TeamID>900101</TeamID><SubjectPlayerID>%1</SubjectPlayerID>"
                                         "<ObjectPlayerID>%2</ObjectPlayerID><NewPositionId>111</NewPositionId>"
                                         "<NewPositionBehaviour>0</NewPositionBehaviour><MatchMinute>%3</MatchMinute>"
                                         "</Substitution>")
                              .arg(700008 + i)
                              .arg(700011 + i)
                              .arg(60 + 5 * i);
        alineacion += QStringLiteral("</Substitutions></Team></HattrickData>");
        // The name joins the match id and the team id; 5001 is the match that
        // BM_MinutosDeUnPartido asks for.
        Escribir(Ruta() + QStringLiteral("data/Xml/900101/Matches/Lineup/5001_900101.xml"), alineacion.toUtf8());
    }

    // Shares its name with the Ruta namespace. Both can be used inside the class because a name
    // before :: is looked up only among namespaces, types and templates.
    QString Ruta() const { return dir_.path() + QLatin1Char('/'); }

    QString fecha;
    // The week that fecha falls in, as season and week joined by a hyphen; Formularios splits it
    // again.
    QString semana;

private:
    QTemporaryDir dir_;
};

// Holds what the training form finds around it: the message service, the two global forms, the
// current season and week, and a squad.
struct Formularios {
    explicit Formularios(const CarpetaEntrenamiento& carpeta)
    {
        InstalarServicioMensajes(&mensajes);
        FOptions = new TFOptions();
        FEquipo = new TFEquipo();
        // Cuts at the first hyphen: a text such as 83-05 would give season 83 and week 05.
        const qsizetype guion = carpeta.semana.indexOf(QLatin1Char('-'));
        Ajustes().Temporada = carpeta.semana.left(guion);
        Ajustes().Semana = carpeta.semana.mid(guion + 1);
        TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
        // 25 players in rows 1 to 25, with row 0 and the last row left over.
        jugadores.SetRowCount(27);
        for (int i = 0; i < 25; ++i) {
            jugadores.SetCells(1, i + 1, QStringLiteral("Player %1").arg(i));
            jugadores.SetCells(4, i + 1, QStringLiteral("24"));
            jugadores.SetCells(21, i + 1, QStringLiteral("7"));
            jugadores.SetCells(28, i + 1, QStringLiteral("0"));
            // The same ids as column 17 of the tracked players, so the squad and the training
            // tables can be joined.
            jugadores.SetCells(46, i + 1, QString::number(700000 + i));
        }
    }
    // The forms go first, while the message service is still installed. The service is then
    // removed before mensajes itself is destroyed, so no pointer to it is left behind.
    ~Formularios()
    {
        delete FEquipo;
        FEquipo = nullptr;
        delete FOptions;
        FOptions = nullptr;
        InstalarServicioMensajes(nullptr);
    }
    MensajesGrabados mensajes;
};

void BM_AbrirPestanaEntrenamiento(benchmark::State& state)
{
    CarpetaEntrenamiento carpeta;
    Formularios formularios(carpeta);
    for (auto _ : state) {
        // Destroyed at the end of each pass, inside the loop, so the measured time covers the
        // form's destruction as well as its creation.
        TFEntrenamiento f;
        benchmark::DoNotOptimize(f.IxoStringGridEntrenamiento2);
    }
    CerrarConfiguracion();
}

void BM_MinutosDeUnPartido(benchmark::State& state)
{
    CarpetaEntrenamiento carpeta;
    Formularios formularios(carpeta);
    for (auto _ : state) {
        // A new form for each pass, but the folder is not rebuilt between passes; that happens
        // once per call of this function.
        TFEntrenamiento f;
        f.EntrenamientoSemana(QStringLiteral("5001"));
    }
    CerrarConfiguracion();
}

// With a fixed count of iterations the library makes no trial runs to find one, so the costly
// folder is built once per repetition.
BENCHMARK(BM_AbrirPestanaEntrenamiento)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MinutosDeUnPartido)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is created, since the platform plugin is chosen there; a
    // value from outside wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
