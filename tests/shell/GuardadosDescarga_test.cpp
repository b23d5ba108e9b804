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

#include "connection/ApoyoConexion.h"
#include "platform/FileNames.h"
#include "platform/Http.h"
#include "platform/IniFile.h"
#include "support/CopiaArbol.h"
#include "support/ProcesoStandIn.h"
#include "support/ProgramaReal.h"
#include "support/StandIn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iostream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

using conexion::LeerBytes;
using Archivos = QMap<QString, QByteArray>;

const QString kFuentes = QStringLiteral(DORNAVEL_SOURCE_DIR);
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

// The followed clubs' table with its rows in name order: the program sorts
// it by name whenever it reads it, so the order a save left is no data.
QByteArray RivalesOrdenados(const QByteArray& tabla)
{
    constexpr int kCabecera = 4; // the grid's signature and sizes
    constexpr int kColumnas = 5;
    QList<QByteArray> lineas = tabla.split('\n');
    if (lineas.size() < kCabecera)
        return tabla;
    QList<QByteArray> filas;
    for (qsizetype i = kCabecera; i < lineas.size(); i += kColumnas)
        filas << lineas.mid(i, kColumnas).join('\n');
    std::sort(filas.begin(), filas.end());
    return lineas.mid(0, kCabecera).join('\n') + '\n' + filas.join('\n');
}

// The program folder's files that a run writes: the data folder and the
// settings. Normalised only where the content follows the clock or an order
// that is no data: the players snapshots go by their order and their list is
// left out (conexion::ArchivosDeDatos: their names carry the minute of the
// download), the proxy settings are left out (no download's), and the
// followed clubs' rows are compared in name order (RivalesOrdenados).
Archivos Estado(const QString& carpeta)
{
    Archivos archivos;
    const Archivos datos = conexion::ArchivosDeDatos(carpeta + QStringLiteral("data"));
    for (auto it = datos.cbegin(); it != datos.cend(); ++it)
        archivos.insert(QStringLiteral("data/") + it.key(),
                        it.key() == QLatin1String("Rivals.dat") ? RivalesOrdenados(it.value()) : it.value());
    archivos.insert(Ruta::IniPrograma, LeerBytes(carpeta + Ruta::IniPrograma));
    return archivos;
}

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

    // A new program folder laid out as the run command does, pointed at the
    // stand-in, in Spanish, authorised and with the demo club chosen.
    void Instalar(const QString& carpeta, bool todosLosPasos)
    {
        ASSERT_EQ(ProcesoStandIn::EjecutarPython({kFuentes + QStringLiteral("/tools/demo_folder.py"), kPrograma, carpeta,
                                                  QString::number(QUrl(standIn->Direccion()).port())}),
                  0);
        ProgramaReal programa(carpeta);
        QProcess& proceso = programa.Lanzar();
        ASSERT_EQ(programa.Pestanas(proceso).value(2), QStringLiteral("Info"));
        const QString pagina = programa.Orden("autorizar");
        ClienteHttp navegador;
        const RespuestaHttp aprobada = navegador.Get(pagina + QStringLiteral("&grant=1"));
        ASSERT_TRUE(aprobada.ok) << pagina.toStdString();
        const QString verificador = conexion::VerificadorDePagina(QString::fromUtf8(aprobada.cuerpo));
        ASSERT_EQ(programa.Orden("verificar " + verificador.toUtf8()), QStringLiteral("900101"));
        programa.Cerrar(proceso);
        IniFile ini(carpeta + Ruta::IniPrograma);
        ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QStringLiteral("Español"));
        ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("LanguageOld"), QStringLiteral("Español"));
        // Every step of the download, without the academy's waits.
        for (const char* paso : {"CheckBoxEconomia", "CheckBoxLiga", "CheckBoxPartidos", "CheckBoxJuvenilesPartidos",
                                 "CheckBoxJuvenilesJugadores", "CheckBoxExJugadores", "CheckBoxEstadio",
                                 "CheckBoxRivDatosGenerales", "CheckBoxRivJugadores", "CheckBoxRivPartidos",
                                 "CheckBoxRivLiga", "CheckBoxRivSeleccion"})
            ini.WriteString(QStringLiteral("Conexion"), QLatin1String(paso), QStringLiteral("-1"));
        if (!todosLosPasos)
            for (const char* paso : {"CheckBoxRivJugadores", "CheckBoxRivSeleccion"})
                ini.WriteString(QStringLiteral("Conexion"), QLatin1String(paso), QStringLiteral("0"));
        ini.WriteString(QStringLiteral("Canteranos"), QStringLiteral("Delay1"), QStringLiteral("0"));
        ini.WriteString(QStringLiteral("Canteranos"), QStringLiteral("Delay2"), QStringLiteral("0"));
        ini.UpdateFile();
    }

    // A copy of a program folder.
    void Copiar(const QString& desde, const QString& hacia)
    {
        QDir(hacia).removeRecursively();
        ASSERT_TRUE(CopiarArbol(desde, hacia));
    }

    // One run of the program on `carpeta`: the download of `semana`, then
    // the close; the saves from the download's start counted, the `corte`-th
    // cut as `modo` says (0: none).
    Ejecucion Descargar(const QString& carpeta, int semana, int corte = 0, Modo modo = Modo::Matar)
    {
        Ejecucion ejecucion;
        standIn->Semana(semana);
        const QString registro = temporal.filePath(QStringLiteral("registro.txt"));
        const QString marca = temporal.filePath(QStringLiteral("marca"));
        QFile::remove(registro);
        QFile::remove(marca);
        QProcessEnvironment entorno;
        entorno.insert(QStringLiteral("LD_PRELOAD"), kCorte);
        entorno.insert(QStringLiteral("DNV_GUARDADOS_CARPETA"), carpeta);
        entorno.insert(QStringLiteral("DNV_GUARDADOS_REGISTRO"), registro);
        entorno.insert(QStringLiteral("DNV_GUARDADOS_MARCA"), marca);
        if (corte > 0) {
            entorno.insert(QStringLiteral("DNV_GUARDADOS_CORTE"), QString::number(corte));
            entorno.insert(QStringLiteral("DNV_GUARDADOS_MODO"),
                           modo == Modo::Matar ? QStringLiteral("matar") : QStringLiteral("fallar"));
        }
        ProgramaReal programa(carpeta);
        QProcess& proceso = programa.Lanzar(entorno);
        EXPECT_EQ(programa.Pestanas(proceso).size(), 16) << "every tab, with the club chosen";
        QFile abierta(marca);
        EXPECT_TRUE(abierta.open(QIODevice::WriteOnly));
        abierta.close();
        const QString respuesta = programa.Orden("descargar");
        ejecucion.respondio = respuesta.startsWith(QStringLiteral("ok"));
        if (ejecucion.respondio) {
            ejecucion.errores = respuesta.split(QLatin1Char('\t')).mid(1);
            ejecucion.errores.removeAll(QString());
        }
        // The boxes the download opened (the close may ask on its own).
        ejecucion.cajas = Registro(registro, QStringLiteral("box\t"));
        ejecucion.enDescarga = Registro(registro, QStringLiteral("save\t")).size();
        if (corte > 0 && modo == Modo::Matar) {
            // A cut among the close's saves: the download ended first.
            if (proceso.state() != QProcess::NotRunning)
                programa.Orden("cerrar", 5000);
            EXPECT_TRUE(proceso.waitForFinished(60000));
        } else {
            programa.Cerrar(proceso);
        }
        for (const QString& linea : Registro(registro, QStringLiteral("save\t"))) {
            const QStringList partes = linea.split(QLatin1Char('\t'));
            ejecucion.guardados << partes.value(0);
            if (partes.value(1) == QLatin1String("failed"))
                ejecucion.fallido = partes.value(0);
        }
        QFile::remove(marca);
        // The next download is a week later as far as the players
        // snapshots' names go.
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta + QStringLiteral("data")));
        return ejecucion;
    }

    // The lines of the library's log that start with `clase`, without it.
    static QStringList Registro(const QString& ruta, const QString& clase)
    {
        QStringList lineas;
        for (const QString& linea : QString::fromUtf8(LeerBytes(ruta)).split(QLatin1Char('\n')))
            if (linea.startsWith(clase))
                lineas << linea.mid(clase.size());
        return lineas;
    }

    QTemporaryDir temporal;
    std::unique_ptr<conexion::StandInCHPP> standIn;
};

// The files of `obtenido` that differ from `limpio` (or exist in one only).
QStringList Diferentes(const Archivos& limpio, const Archivos& obtenido)
{
    QStringList distintos;
    for (auto it = limpio.cbegin(); it != limpio.cend(); ++it)
        if (!obtenido.contains(it.key()) || obtenido.value(it.key()) != it.value())
            distintos << it.key();
    for (auto it = obtenido.cbegin(); it != obtenido.cend(); ++it)
        if (!limpio.contains(it.key()))
            distintos << it.key();
    return distintos;
}

// Texts of the Spanish language file that the English one does not hold: a
// line holding one is written in Spanish.
QStringList TextosSoloEspanol()
{
    const auto valores = [](const QString& archivo) {
        QStringList textos;
        for (const QString& linea : QString::fromUtf8(LeerBytes(kFuentes + QStringLiteral("/dist/language/") + archivo))
                                        .split(QLatin1Char('\n'))) {
            const qsizetype igual = linea.indexOf(QLatin1Char('='));
            if (igual <= 0 || linea.startsWith(QLatin1Char('[')))
                continue;
            for (const QString& parte : linea.mid(igual + 1).trimmed().split(QRegularExpression(QStringLiteral("%\\d"))))
                if (parte.trimmed().size() >= 12)
                    textos << parte.trimmed();
        }
        return textos;
    };
    const QStringList ingles = valores(QStringLiteral("English.lng"));
    QStringList espanol;
    for (const QString& texto : valores(QStringLiteral("Espanol.lng")))
        if (!ingles.contains(texto))
            espanol << texto;
    return espanol;
}

bool EnEspanol(const QString& linea, const QStringList& textos)
{
    for (const QString& texto : textos)
        if (linea.contains(texto))
            return true;
    return false;
}

TEST_P(GuardadosDescarga, CadaGuardadoCortadoSeCompletaEnLaSiguienteDescarga)
{
    const Recorrido& r = GetParam();
    const QString base = Carpeta(QStringLiteral("base"));
    ASSERT_NO_FATAL_FAILURE(Instalar(base, r.todosLosPasos));

    // The clean downloads: the weeks before the last one leave the folder
    // every case starts from; the last one leaves the reference.
    const QString limpia = Carpeta(QStringLiteral("limpia"));
    ASSERT_NO_FATAL_FAILURE(Copiar(base, limpia));
    for (int semana = 1; semana < r.ultimaSemana; ++semana) {
        const Ejecucion e = Descargar(limpia, semana);
        ASSERT_TRUE(e.respondio);
        ASSERT_EQ(e.errores, QStringList()) << "week " << semana;
    }
    const QString antes = Carpeta(QStringLiteral("antes"));
    ASSERT_NO_FATAL_FAILURE(Copiar(limpia, antes));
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

    const QStringList espanol = TextosSoloEspanol();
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
        Copiar(antes, carpeta);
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
                    if (!EnEspanol(linea, espanol))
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
