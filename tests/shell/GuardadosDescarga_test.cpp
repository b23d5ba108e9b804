// Every save of a week's download cut in turn, in the real program on the
// stand-in of the game's service: the program is ended right after its N-th
// save (a kill), or its N-th save fails as a full disk would; then the same
// week is downloaded again normally. Each time the program folder must end as
// one clean download leaves it. The saves are not listed here: a library
// preloaded into the program (support/guardados) counts them as the program
// makes them, so a save added, moved or reordered is walked all the same.
//
// The walks run in shards (ctest runs the tests side by side), each with its
// own stand-in and folders.

#include "support/DescargaReal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

using descarga::Archivos;
using descarga::Diferentes;
using descarga::Estado;

const QString kPrograma = QStringLiteral(DORNAVEL_PROGRAM_DIR);
const QString kCorte = QStringLiteral(DORNAVEL_CORTE_GUARDADOS);

enum class Modo { Matar, Fallar };

// One walk: the weeks downloaded before the last one, the way its N-th save
// is cut, and which of the cases this shard takes (every `de`-th from `parte`).
struct Recorrido {
    const char* nombre;
    int ultimaSemana; // 2: a week with a sale, a purchase...; 3: a new season
    Modo modo;
    // Whether the download fetches the opponents' squads and the national
    // teams (stored documents only, walked in week 2; left out of the new
    // season's walks to keep them short).
    bool todosLosPasos;
    int parte;
    int de;
};

void PrintTo(const Recorrido& r, std::ostream* salida)
{
    *salida << r.nombre;
}

// What one run of the program left: the saves it made while counting (its
// paths relative to the program folder), the one that failed, the message
// boxes the download opened and its Errors lines.
struct Ejecucion {
    QStringList guardados;
    qsizetype enDescarga = 0; // how many of them the download made (the rest: the close)
    QString fallido;
    QStringList cajas;
    QStringList errores;
    bool respondio = false;
};

class GuardadosDescarga : public testing::TestWithParam<Recorrido> {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            GTEST_SKIP() << "python3 is needed for the stand-in";
        ASSERT_TRUE(QFile::exists(kPrograma + QStringLiteral("/Dornavel")));
        ASSERT_TRUE(QFile::exists(kCorte));
        ASSERT_TRUE(temporal.isValid());
        standIn = std::make_unique<conexion::StandInCHPP>(false);
        ASSERT_TRUE(standIn->Disponible());
    }

    QString Carpeta(const QString& nombre) const { return temporal.filePath(nombre) + QLatin1Char('/'); }

    // One run of the program on `carpeta`: the download of `semana`, then
    // the close; the saves from the download's start counted, the `corte`-th
    // cut as `modo` says (0: none).
    Ejecucion Descargar(const QString& carpeta, int semana, int corte = 0, Modo modo = Modo::Matar)
    {
        Ejecucion ejecucion;
        standIn->Semana(semana);
        const QString registro = temporal.filePath(QStringLiteral("registro.txt"));
        const QString marca = temporal.filePath(QStringLiteral("marca"));
        QProcessEnvironment entorno = descarga::EntornoGuardados(kCorte, carpeta, registro, marca);
        if (corte > 0) {
            entorno.insert(QStringLiteral("DNV_GUARDADOS_CORTE"), QString::number(corte));
            entorno.insert(QStringLiteral("DNV_GUARDADOS_MODO"),
                           modo == Modo::Matar ? QStringLiteral("matar") : QStringLiteral("fallar"));
        }
        ProgramaReal programa(carpeta);
        QProcess& proceso = programa.Lanzar(entorno);
        EXPECT_EQ(programa.Pestanas(proceso).size(), 16) << "every tab, with the club chosen";
        const descarga::Respuesta respuesta = descarga::OrdenarDescarga(programa, marca);
        ejecucion.respondio = respuesta.respondio;
        ejecucion.errores = respuesta.errores;
        // The boxes the download opened (the close may ask on its own).
        ejecucion.cajas = descarga::Registro(registro, QStringLiteral("box\t"));
        ejecucion.enDescarga = descarga::Registro(registro, QStringLiteral("save\t")).size();
        if (corte > 0 && modo == Modo::Matar) {
            // A cut among the close's saves: the download ended first.
            if (proceso.state() != QProcess::NotRunning)
                programa.Orden("cerrar", 5000);
            EXPECT_TRUE(proceso.waitForFinished(60000));
        } else {
            programa.Cerrar(proceso);
        }
        for (const QString& linea : descarga::Registro(registro, QStringLiteral("save\t"))) {
            const QStringList partes = linea.split(QLatin1Char('\t'));
            ejecucion.guardados << partes.value(0);
            if (partes.value(1) == QLatin1String("failed"))
                ejecucion.fallido = partes.value(0);
        }
        QFile::remove(marca);
        // A whole download is a week before the next one as far as the
        // players snapshots' names go; a cut one is followed by the same
        // week's download at once.
        if (corte == 0) {
            EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta + QStringLiteral("data")));
        }
        return ejecucion;
    }

    QTemporaryDir temporal;
    std::unique_ptr<conexion::StandInCHPP> standIn;
};

TEST_P(GuardadosDescarga, CadaGuardadoCortadoSeCompletaEnLaSiguienteDescarga)
{
    const Recorrido& r = GetParam();
    const QString base = Carpeta(QStringLiteral("base"));
    ASSERT_NO_FATAL_FAILURE(descarga::InstalarAutorizada(*standIn, base, r.todosLosPasos));

    // The clean downloads: the weeks before the last one leave the folder
    // every case starts from; the last one leaves the reference.
    const QString limpia = Carpeta(QStringLiteral("limpia"));
    ASSERT_NO_FATAL_FAILURE(descarga::CopiarCarpeta(base, limpia));
    for (int semana = 1; semana < r.ultimaSemana; ++semana) {
        const Ejecucion e = Descargar(limpia, semana);
        ASSERT_TRUE(e.respondio);
        ASSERT_EQ(e.errores, QStringList()) << "week " << semana;
    }
    const QString antes = Carpeta(QStringLiteral("antes"));
    ASSERT_NO_FATAL_FAILURE(descarga::CopiarCarpeta(limpia, antes));
    const Ejecucion referencia = Descargar(limpia, r.ultimaSemana);
    ASSERT_TRUE(referencia.respondio);
    ASSERT_EQ(referencia.errores, QStringList());
    ASSERT_EQ(referencia.cajas, QStringList());
    const Archivos limpio = Estado(limpia);
    const QStringList guardados = referencia.guardados;
    ASSERT_GT(guardados.size(), 10) << "the library sees the program's saves";
    // The week served what the walk is about: in week 2 a sale, a
    // purchase, a youth promotion, a level-up, trained minutes under 90 and
    // a home match's attendance; in week 3 a new season's archive and
    // league, and matches.
    const QStringList esperados =
        r.ultimaSemana == 2
            ? QStringList{"data/Sales.dat", "data/Purchases.dat", "data/YouthSquad.dat", "data/TrainingLevelUp.dat",
                          "data/TrainingWeek.dat", "data/Arena1.dat", "data/Output.dat", "data/MyMatches.dat"}
            : QStringList{"data/Xml/newSeasonPending.txt", "data/League.dat", "data/Rivals.dat", "data/TrainingWeek.dat",
                          "data/Output.dat", "data/MyMatches.dat"};
    for (const QString& tabla : esperados)
        EXPECT_TRUE(guardados.contains(tabla)) << tabla.toStdString();

    const QStringList espanol = descarga::TextosSoloEspanol();
    std::ostringstream tabla;
    tabla << "\n  N  | saved file                                   | result\n"
          << "-----+----------------------------------------------+---------------------------------\n";
    int casos = 0;
    int iguales = 0;
    // For looking into a case by hand: DNV_GUARDADOS_CASOS="43,44" walks
    // only those; DNV_GUARDADOS_CONSERVAR=1 keeps the folders.
    QList<int> soloCasos;
    for (const QString& caso : qEnvironmentVariable("DNV_GUARDADOS_CASOS").split(QLatin1Char(','), Qt::SkipEmptyParts))
        soloCasos << caso.toInt();
    if (qEnvironmentVariableIsSet("DNV_GUARDADOS_CONSERVAR")) {
        temporal.setAutoRemove(false);
        std::cout << "folders kept in " << temporal.path().toStdString() << "\n";
    }
    for (int n = r.parte; n <= guardados.size(); n += r.de) {
        if (!soloCasos.isEmpty() && !soloCasos.contains(n))
            continue;
        ++casos;
        // Each case in a folder of its own when the folders are kept.
        const QString carpeta = Carpeta(soloCasos.isEmpty() ? QStringLiteral("caso") : QStringLiteral("caso%1").arg(n));
        descarga::CopiarCarpeta(antes, carpeta);
        const Ejecucion cortada = Descargar(carpeta, r.ultimaSemana, n, r.modo);
        QStringList fallos;
        // A save of the close (after the download) may fail with a box; the
        // next download must still leave the folder whole.
        if (r.modo == Modo::Fallar && n <= referencia.enDescarga) {
            if (cortada.fallido.isEmpty())
                fallos << QStringLiteral("no save failed");
            if (!cortada.respondio)
                fallos << QStringLiteral("the download gave no answer");
            if (!cortada.cajas.isEmpty())
                fallos << QStringLiteral("box: ") + cortada.cajas.join(QStringLiteral(" | "));
            // A failed table is named by one Errors line, from the program
            // folder and in the program's language; no line shows the whole
            // path. (A document or the settings may go untold: the next
            // download writes them again.)
            const bool esTabla = cortada.fallido.endsWith(QLatin1String(".dat"));
            int nombran = 0;
            for (const QString& linea : cortada.errores) {
                if (linea.contains(carpeta) || linea.contains(QDir::cleanPath(carpeta)))
                    fallos << QStringLiteral("absolute path: ") + linea;
                if (!cortada.fallido.isEmpty() && linea.contains(cortada.fallido)) {
                    ++nombran;
                    if (!descarga::EnEspanol(linea, espanol))
                        fallos << QStringLiteral("not in Spanish: ") + linea;
                }
            }
            if (nombran > 1 || (esTabla && nombran != 1))
                fallos << QStringLiteral("%1 Errors lines name it: %2").arg(nombran).arg(cortada.errores.join(QStringLiteral(" | ")));
        }
        const Ejecucion repetida = Descargar(carpeta, r.ultimaSemana);
        if (!repetida.respondio || !repetida.errores.isEmpty())
            fallos << QStringLiteral("the next download: ") + repetida.errores.join(QStringLiteral(" | "));
        const QStringList distintos = Diferentes(limpio, Estado(carpeta));
        if (!distintos.isEmpty())
            fallos << QStringLiteral("differs: ") + distintos.join(QStringLiteral(", "));
        if (fallos.isEmpty())
            ++iguales;
        tabla << QStringLiteral("%1 | %2 | %3\n")
                     .arg(n, 4)
                     .arg(guardados.value(n - 1) + (n > referencia.enDescarga ? QStringLiteral(" (close)") : QString()), -44)
                     .arg(fallos.isEmpty() ? QStringLiteral("as a clean download") : fallos.join(QStringLiteral("; ")))
                     .toStdString();
        EXPECT_TRUE(fallos.isEmpty()) << "save " << n << " (" << guardados.value(n - 1).toStdString()
                                      << "): " << fallos.join(QStringLiteral("; ")).toStdString();
    }
    std::cout << "\n" << r.nombre << ": the clean download's saves in order: "
              << guardados.join(QStringLiteral(", ")).toStdString() << "\n"
              << r.nombre << ": " << guardados.size() << " saves in the download, " << casos
              << " walked in this shard, " << iguales << " as a clean download" << tabla.str() << std::flush;
}

std::vector<Recorrido> Recorridos()
{
    // Each walk in shards of some twenty cases, which ctest runs side by side.
    const struct {
        const char* nombre;
        int semana;
        Modo modo;
        bool todosLosPasos;
        int partes;
    } caminos[] = {
        {"KillWeek2", 2, Modo::Matar, true, 8},
        {"FailWeek2", 2, Modo::Fallar, true, 8},
        {"KillNewSeason", 3, Modo::Matar, false, 5},
        {"FailNewSeason", 3, Modo::Fallar, false, 5},
    };
    static std::deque<std::string> nombres; // keeps the names in place as it grows
    std::vector<Recorrido> recorridos;
    for (const auto& c : caminos)
        for (int parte = 1; parte <= c.partes; ++parte) {
            nombres.push_back(std::string(c.nombre) + "_" + std::to_string(parte) + "of" + std::to_string(c.partes));
            recorridos.push_back({nombres.back().c_str(), c.semana, c.modo, c.todosLosPasos, parte, c.partes});
        }
    return recorridos;
}

INSTANTIATE_TEST_SUITE_P(Recorridos, GuardadosDescarga, testing::ValuesIn(Recorridos()),
                         [](const testing::TestParamInfo<Recorrido>& caso) { return std::string(caso.param.nombre); });

} // namespace
