// Every save of a week's download cut in turn, in the real program on the
// stand-in of the game's service, in four ways: the program ended right
// after its N-th save (a kill); its N-th save failing at its rename; every
// write of the N-th file a save writes failing as on a full disk; and a disk
// with room for so many bytes only (full from the N-th file on, and a few
// sizes within and just past the copies the download keeps for a redo).
// Then the same week is downloaded again normally, and the program folder
// must end as one clean download leaves it. One more case leaves week 2
// incomplete (its home league match held back) and downloads week 3 without
// a redo.
// The saves are not listed here: a library preloaded into the program
// (support/guardados) counts them as the program makes them, so a save
// added, moved or reordered is walked all the same.
//
// A walk (a week's download) is laid out once (BaseGuardados.Preparar, a
// CTest fixture): the program folder authorised, the weeks before
// downloaded, then the clean download of the week, during which the library
// sets aside the folder's state right after each save (what a kill there
// leaves on disk). A kill case is then only the redo from that state; a
// failed case downloads the week with its save failing, closes, and starts
// the program again for the next download (one download per run), as a
// user would. The cases run in shards (DNV_GUARDADOS_PARTE
// "k/n", which ctest sets), each with its own stand-in and case folder;
// program files are linked into a case folder, the data and the settings
// copied.
//
// For looking into a case by hand: DNV_GUARDADOS_CASOS="43,44" walks only
// those, DNV_GUARDADOS_CONSERVAR=1 keeps the folders, and
// DNV_GUARDADOS_MUESTRA=1 walks a fixed sample (a tenth of the cases: of
// each shard's cases the first, the eleventh...) for a quick loop. Run by hand without ctest (no DNV_GUARDADOS_BASE) a walk lays
// out its own base first.

#include "connection/ApoyoConexion.h"
#include "platform/FileNames.h"
#include "support/CopiaArbol.h"
#include "support/DescargaReal.h"
#include "support/ProcesoStandIn.h"
#include "support/ProgramaReal.h"
#include "support/StandIn.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using conexion::LeerBytes;
using descarga::Archivos;

const QString kFuentes = QStringLiteral(DORNAVEL_SOURCE_DIR);
const QString kPrograma = QStringLiteral(DORNAVEL_PROGRAM_DIR);
const QString kCorte = QStringLiteral(DORNAVEL_CORTE_GUARDADOS);

enum class Modo { Matar, Fallar, SinEspacio, Presupuesto };

// A week's download that is walked.
struct Camino {
    const char* nombre;
    int ultimaSemana; // 2: a week with a sale, a purchase...; 3: a new season
    // Whether the download fetches the opponents' squads and the national
    // teams (stored documents only, walked in week 2; left out of the new
    // season's walks to keep them short).
    bool todosLosPasos;
};

const Camino kCaminos[] = {{"Week2", 2, true}, {"NewSeason", 3, false}};

void PrintTo(const Camino& c, std::ostream* salida)
{
    *salida << c.nombre;
}

// One walk: a week's download and the way its N-th save is cut.
struct Recorrido {
    Camino camino;
    Modo modo;
    std::string nombre;
};

void PrintTo(const Recorrido& r, std::ostream* salida)
{
    *salida << r.nombre;
}

// The line the test adds to a log when the download has answered: what
// comes after it is the close's.
const QString kFinDescarga = QStringLiteral("download");

// What a run's log tells of its saves: in order, the files they saved and
// the temporaries they wrote (the names these became), how many of each the
// download made (the rest: the close), the save that failed, the
// temporaries whose writes were refused, and the boxes the download opened
// (the close may ask on its own).
struct Guardados {
    QStringList guardados;
    qsizetype guardadosEnDescarga = 0;
    QMap<int, QString> temporales; // number -> the file it became
    QMap<int, qint64> bytes;       // number -> the bytes written to it
    int numeroTemporales = 0;
    int temporalesEnDescarga = 0;
    QString fallido;
    QList<int> sinEspacio;
    QStringList cajas;
    QStringList instantaneasFallidas;

    static Guardados Leer(const QString& registro)
    {
        Guardados g;
        bool enDescarga = true;
        for (const QString& linea : QString::fromUtf8(LeerBytes(registro)).split(QLatin1Char('\n'))) {
            const QStringList partes = linea.split(QLatin1Char('\t'));
            const QString clase = partes.value(0);
            if (clase == kFinDescarga) {
                enDescarga = false;
            } else if (clase == QLatin1String("save")) {
                g.guardados << partes.value(1);
                if (enDescarga)
                    ++g.guardadosEnDescarga;
                if (partes.value(2) == QLatin1String("failed"))
                    g.fallido = partes.value(1);
            } else if (clase == QLatin1String("temp")) {
                g.numeroTemporales = std::max(g.numeroTemporales, partes.value(1).toInt());
                if (enDescarga)
                    g.temporalesEnDescarga = g.numeroTemporales;
            } else if (clase == QLatin1String("file")) {
                g.temporales.insert(partes.value(1).toInt(), partes.value(2));
            } else if (clase == QLatin1String("bytes")) {
                g.bytes[partes.value(1).toInt()] = partes.value(2).toLongLong();
            } else if (clase == QLatin1String("nospace")) {
                g.sinEspacio << partes.value(1).toInt();
            } else if (clase == QLatin1String("box") && enDescarga) {
                g.cajas << partes.mid(1).join(QLatin1Char(' '));
            } else if (clase == QLatin1String("snapshot")) {
                g.instantaneasFallidas << partes.value(1);
            }
        }
        return g;
    }
};

// A case of a walk: what the library is given to cut (a save's or a
// temporary's number, or the bytes a disk has room for) and the save or
// temporary that is cut first.
struct Caso {
    qint64 corte;
    int primero;
    bool enCopias = false; // a disk full within or just past the copies kept for a redo
};

// The disks the fourth mode walks, by the bytes they have room for (the
// bytes let through to the temporaries of the clean download's files, in
// its order): full from each file it writes on, the bytes written before
// it; within the copies kept for a redo (data/Xml/Previous.tmp, some
// 25 KiB together), room for 2, 8, 16 and 24 KiB from their start instead
// (a copy refused partway through them, the smaller documents after them
// still fitting in what is left), and for 2 KiB past them (the copies kept,
// the documents after them refused but the smallest).
QList<Caso> Discos(const Guardados& referencia)
{
    const QLatin1StringView copias("data/Xml/Previous.tmp/");
    const int total = referencia.numeroTemporales;
    QList<qint64> antes(total + 2, 0); // the bytes written before each
    int primeraCopia = 0;
    int ultimaCopia = 0;
    for (int k = 1; k <= total; ++k) {
        antes[k + 1] = antes[k] + referencia.bytes.value(k);
        if (referencia.temporales.value(k).startsWith(copias)) {
            primeraCopia = primeraCopia ? primeraCopia : k;
            ultimaCopia = k;
        }
    }
    QList<qint64> espacios;
    QList<qint64> enCopias;
    for (int k = 1; k <= total; ++k)
        if (referencia.bytes.value(k) > 0 && (k <= primeraCopia || k > ultimaCopia))
            espacios << antes[k];
    if (primeraCopia > 0) {
        const qint64 desde = antes[primeraCopia];
        const qint64 hasta = antes[ultimaCopia + 1];
        for (const qint64 kib : {2, 8, 16, 24})
            if (desde + kib * 1024 < hasta)
                enCopias << desde + kib * 1024;
        enCopias << hasta + 2 * 1024;
        espacios << enCopias;
    }
    std::sort(espacios.begin(), espacios.end());
    espacios.erase(std::unique(espacios.begin(), espacios.end()), espacios.end());
    QList<Caso> casos;
    for (const qint64 espacio : espacios) {
        int primero = 1;
        while (primero <= total && antes[primero + 1] <= espacio)
            ++primero;
        if (primero <= total)
            casos << Caso{espacio, primero, enCopias.contains(espacio)};
    }
    return casos;
}

// What kind of file a path is, for the sample of the full disks: its
// folder, with every number of three digits or more (a club's, a match's,
// a date) as "#", and its extension: "data/*.dat" (a table),
// "data/Xml/#/Matches/Details/*.xml" (a match's details), "*.ini" (the
// settings).
QString ClaseDeArchivo(const QString& ruta)
{
    static const QRegularExpression numero(QStringLiteral("[0-9]{3,}"));
    const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/'));
    const qsizetype punto = ruta.lastIndexOf(QLatin1Char('.'));
    return ruta.left(barra + 1).replace(numero, QStringLiteral("#")) + QLatin1Char('*')
           + (punto > barra ? ruta.mid(punto) : QString());
}

// The cases of the full-disk and no-space walks walked unless every one is
// asked for (DNV_GUARDADOS_DISCOS=todos): every disk within or just past the
// copies kept for a redo; the first case from each kind of file
// (ClaseDeArchivo) in the download, and in the close; and one in `cada` of
// the others in the download's order, so each stretch of it is walked. A
// refused write leaves its file's save failed, whose data outcome the
// failing-rename walk proves for every save; what a refused write of one
// more table or document of a kind proves besides (the full-disk line), the
// first of its kind proves too.
QList<Caso> MuestraDeDiscos(const QList<Caso>& discos, const Guardados& referencia, int enDescarga, int cada)
{
    QSet<QString> vistas;
    QList<Caso> muestra;
    int otros = 0;
    for (const Caso& caso : discos) {
        const QString clase = ClaseDeArchivo(referencia.temporales.value(caso.primero))
                              + (caso.primero > enDescarga ? QStringLiteral(" (close)") : QString());
        if (caso.enCopias || !vistas.contains(clase))
            muestra << caso;
        else if (otros++ % cada == cada - 1)
            muestra << caso;
        vistas.insert(clase);
    }
    return muestra;
}

// The program folder's files that a run writes (descarga::Estado), the
// stand-in's address (`direccion`, a port of its own in each shard) one text
// in the settings.
Archivos Estado(const QString& carpeta, const QString& direccion)
{
    Archivos archivos = descarga::Estado(carpeta);
    archivos[Ruta::IniPrograma].replace(direccion.toUtf8(), QByteArrayLiteral("<stand-in>"));
    return archivos;
}

// Copies a file with its modification time (the program reads some files'
// times), replacing the stand-in's address `de` by `a` when given.
bool CopiarConFecha(const QString& origen, const QString& destino, const QByteArray& de = {},
                    const QByteArray& a = {})
{
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly))
        return false;
    QByteArray datos = entrada.readAll();
    if (!de.isEmpty())
        datos.replace(de, a);
    QFile salida(destino);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate) || salida.write(datos) != datos.size())
        return false;
    return salida.setFileTime(QFileInfo(entrada).lastModified(), QFileDevice::FileModificationTime);
}

// Unpacks a state the library set aside (a pack: per file or folder a line
// with its path, one with its size, -1 for a folder, and one with its
// modification time in nanoseconds, then its bytes) into the program folder
// `carpeta`, with the stand-in's address `de` in the settings turned into
// `a`.
bool Desempaquetar(const QString& paquete, const QString& carpeta, const QByteArray& de, const QByteArray& a)
{
    const QByteArray datos = LeerBytes(paquete);
    bool todo = !datos.isEmpty();
    qsizetype posicion = 0;
    const auto linea = [&] {
        const qsizetype fin = datos.indexOf('\n', posicion);
        if (fin < 0) {
            posicion = datos.size();
            return QByteArray();
        }
        const QByteArray texto = datos.mid(posicion, fin - posicion);
        posicion = fin + 1;
        return texto;
    };
    while (todo && posicion < datos.size()) {
        const QString ruta = carpeta + QString::fromUtf8(linea());
        const qsizetype tamano = linea().toLongLong();
        const qint64 tiempo = linea().toLongLong() / 1000000; // milliseconds
        if (tamano < 0) {
            todo = QDir().mkpath(ruta);
            continue;
        }
        QByteArray contenido = datos.mid(posicion, tamano);
        posicion += tamano;
        if (!de.isEmpty() && ruta == carpeta + Ruta::IniPrograma)
            contenido.replace(de, a);
        QFile archivo(ruta);
        todo = contenido.size() == tamano && archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && archivo.write(contenido) == tamano
               && archivo.setFileTime(QDateTime::fromMSecsSinceEpoch(tiempo), QFileDevice::FileModificationTime);
    }
    return todo;
}

// What a run of the program writes in its folder: the data folder and the
// settings. The rest (the executable, language files, sounds...) is only
// read, so a case folder links it.
bool EscritoPorElPrograma(const QString& relativa)
{
    return relativa == QLatin1String("data") || relativa.startsWith(QLatin1String("data/"))
           || relativa == Ruta::IniPrograma;
}

// A case's program folder: the program files of `programa` linked (a hard
// link keeps the executable's own folder the program's; copied where no
// link can be made), the data folder and settings of `estado` copied (a
// folder, or a state the library set aside; none when empty), with the stand-in's address `de` in the settings turned
// into `a`.
bool PrepararCaso(const QString& programa, const QString& estado, const QString& caso, const QString& de,
                  const QString& a)
{
    QDir(caso).removeRecursively();
    const QDir dentro(caso);
    bool todo = CopiarArbol(programa, caso, [&](const QString& origen, const QString& destino) {
        if (EscritoPorElPrograma(dentro.relativeFilePath(destino)))
            return true;
        return ::link(QFile::encodeName(origen).constData(), QFile::encodeName(destino).constData()) == 0
               || QFile::copy(origen, destino);
    });
    // Only the data folder's empty subfolders came with the program files.
    todo = QDir(caso + QStringLiteral("data")).removeRecursively() && todo;
    if (estado.isEmpty())
        return todo;
    if (estado.endsWith(QLatin1String(".pack")))
        return Desempaquetar(estado, caso, de.toUtf8(), a.toUtf8()) && todo;
    if (QFileInfo::exists(estado + QStringLiteral("data")))
        todo = CopiarArbol(estado + QStringLiteral("data"), caso + QStringLiteral("data"),
                           [](const QString& origen, const QString& destino) { return CopiarConFecha(origen, destino); })
               && todo;
    if (QFileInfo::exists(estado + Ruta::IniPrograma))
        todo = CopiarConFecha(estado + Ruta::IniPrograma, caso + Ruta::IniPrograma, de.toUtf8(), a.toUtf8()) && todo;
    return todo;
}

// Where a shard's folders go: memory (/dev/shm) when the machine has it with
// room to spare.
QString CarpetaTemporal()
{
    constexpr unsigned long long kHolgura = 1ULL << 30;
    struct statvfs memoria {};
    if (::statvfs("/dev/shm", &memoria) == 0 && QFileInfo(QStringLiteral("/dev/shm")).isWritable()
        && static_cast<unsigned long long>(memoria.f_bavail) * memoria.f_frsize >= kHolgura)
        return QStringLiteral("/dev/shm/dornavel-guardados-XXXXXX");
    return QDir::tempPath() + QStringLiteral("/dornavel-guardados-XXXXXX");
}

// The laid-out walk every shard of it reads (see BaseGuardados).
struct Base {
    QString carpeta; // ends in "/"
    QString antes() const { return carpeta + QStringLiteral("antes/"); }
    QString limpia() const { return carpeta + QStringLiteral("limpia/"); }
    QString instantanea(int n) const { return carpeta + QStringLiteral("instantaneas/%1.pack").arg(n); }
    QString registro() const { return carpeta + QStringLiteral("referencia.txt"); }
    QString tokens() const { return carpeta + QStringLiteral("tokens.json"); }
    QString direccion() const { return QString::fromUtf8(LeerBytes(carpeta + QStringLiteral("direccion"))).trimmed(); }
    QString hoy() const { return QString::fromUtf8(LeerBytes(carpeta + QStringLiteral("hoy"))).trimmed(); }
    QString completa() const { return carpeta + QStringLiteral("completa"); }
    // The new season's walk only: the folder after week 1, and the log of
    // week 2's download.
    QString semana1() const { return carpeta + QStringLiteral("semana1/"); }
    QString registroSemana2() const { return carpeta + QStringLiteral("semana2.txt"); }
};

// The folder of a walk's base: under DNV_GUARDADOS_BASE (set by ctest), or
// none when that is unset.
std::optional<Base> BaseCompartida(const Camino& camino)
{
    const QString raiz = qEnvironmentVariable("DNV_GUARDADOS_BASE");
    if (raiz.isEmpty())
        return std::nullopt;
    return Base{QDir(raiz).filePath(QLatin1String(camino.nombre)) + QLatin1Char('/')};
}

// The program on a folder with the library preloaded, its stand-in and
// log: the runs of a walk.
class Corredor {
public:
    Corredor(conexion::StandInCHPP& standIn, QString trabajo) : standIn_(standIn), trabajo_(std::move(trabajo)) {}

    QString registro() const { return trabajo_ + QStringLiteral("registro.txt"); }
    QString marca() const { return trabajo_ + QStringLiteral("marca"); }
    int arranques = 0;

    // Starts the program on `carpeta` counting its saves from now on, with
    // the cut `modo` (no "DNV_GUARDADOS_MODO" when empty) of `corte`, at
    // the moment of the stand-in's `semana`, which it serves.
    QProcess& Lanzar(ProgramaReal& programa, const QString& carpeta, int semana, const QString& modo = QString(),
                     qint64 corte = 0, const QString& instantaneas = QString())
    {
        QFile::remove(registro());
        QFile::remove(marca());
        QProcessEnvironment entorno;
        entorno.insert(QStringLiteral("LD_PRELOAD"), descarga::Precarga(kCorte));
        entorno.insert(QStringLiteral("DNV_GUARDADOS_CARPETA"), carpeta);
        entorno.insert(QStringLiteral("DNV_GUARDADOS_REGISTRO"), registro());
        entorno.insert(QStringLiteral("DNV_GUARDADOS_MARCA"), marca());
        if (!modo.isEmpty()) {
            entorno.insert(QStringLiteral("DNV_GUARDADOS_MODO"), modo);
            entorno.insert(QStringLiteral("DNV_GUARDADOS_CORTE"), QString::number(corte));
            entorno.insert(QStringLiteral("DNV_GUARDADOS_INSTANTANEAS"), instantaneas);
        }
        descarga::EnSemana(standIn_, semana, entorno);
        ++arranques;
        QProcess& proceso = programa.Lanzar(entorno);
        EXPECT_EQ(programa.Pestanas(proceso).size(), 16) << "every tab, with the club chosen";
        QFile abierta(marca());
        EXPECT_TRUE(abierta.open(QIODevice::WriteOnly));
        return proceso;
    }

    // The download of `semana` in the running program: whether it answered,
    // and its Errors lines. The log marks where it ended.
    bool Descargar(const ProgramaReal& programa, int semana, QStringList& errores)
    {
        standIn_.Semana(semana);
        const QString respuesta = programa.Orden("descargar");
        QFile log(registro());
        if (log.open(QIODevice::WriteOnly | QIODevice::Append))
            log.write((kFinDescarga + QLatin1Char('\n')).toUtf8());
        errores.clear();
        if (!respuesta.startsWith(QStringLiteral("ok"))) {
            errores << QStringLiteral("answer \"%1\"").arg(respuesta);
            return false;
        }
        errores = respuesta.split(QLatin1Char('\t')).mid(1);
        errores.removeAll(QString());
        return true;
    }

    // Closes the program as the user does; after a kill, waits for its end.
    void Terminar(ProgramaReal& programa, QProcess& proceso)
    {
        if (proceso.state() != QProcess::NotRunning)
            programa.Cerrar(proceso);
        QFile::remove(marca());
    }

    // A whole download (a start, the download, the close): whether it
    // answered with no Errors line. A whole download is a week before the
    // next one as far as the players snapshots' names go.
    bool DescargaLimpia(const QString& carpeta, int semana, QStringList& errores)
    {
        ProgramaReal programa(carpeta);
        QProcess& proceso = Lanzar(programa, carpeta, semana);
        const bool respondio = Descargar(programa, semana, errores);
        Terminar(programa, proceso);
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta + QStringLiteral("data")));
        return respondio && errores.isEmpty();
    }

private:
    conexion::StandInCHPP& standIn_;
    QString trabajo_;
};

// Lays out a walk's base in `base`: the program folder laid out as the run
// command does, pointed at `standIn`, in Spanish, authorised, with the demo
// club chosen and every step of its download ticked; the weeks before the
// walk's downloaded (`antes`, every case's start); then the walk's week
// downloaded cleanly (`limpia`, the reference) with the state after each
// save set aside. The stand-in's tokens, address and day are kept for the
// shards.
void Preparar(const Camino& camino, const Base& base, conexion::StandInCHPP& standIn)
{
    const QString antes = base.antes();
    ASSERT_NO_FATAL_FAILURE(descarga::InstalarAutorizada(standIn, antes, camino.todosLosPasos));
    Corredor corredor(standIn, base.carpeta);
    for (int semana = 1; semana < camino.ultimaSemana; ++semana) {
        QStringList errores;
        ASSERT_TRUE(corredor.DescargaLimpia(antes, semana, errores)) << "week " << semana << ": "
                                                                      << errores.join(QLatin1Char('|')).toStdString();
        // For the case of two weeks in a row (SemanasSeguidas).
        if (camino.ultimaSemana == 3 && semana == 1) {
            ASSERT_TRUE(PrepararCaso(antes, antes, base.semana1(), QString(), QString()));
        }
        if (camino.ultimaSemana == 3 && semana == 2) {
            ASSERT_TRUE(QFile::copy(corredor.registro(), base.registroSemana2()));
        }
    }

    // The reference: the walk's week downloaded on a copy, the state after
    // each save set aside as it was on disk.
    const QString limpia = base.limpia();
    ASSERT_TRUE(PrepararCaso(antes, antes, limpia, QString(), QString()));
    ASSERT_TRUE(QDir().mkpath(base.carpeta + QStringLiteral("instantaneas")));
    {
        ProgramaReal programa(limpia);
        QProcess& proceso =
            corredor.Lanzar(programa, limpia, camino.ultimaSemana, QStringLiteral("instantaneas"), 0,
                            base.carpeta + QStringLiteral("instantaneas"));
        QStringList errores;
        ASSERT_TRUE(corredor.Descargar(programa, camino.ultimaSemana, errores));
        ASSERT_EQ(errores, QStringList());
        corredor.Terminar(programa, proceso);
        ASSERT_TRUE(conexion::AtrasarInstantaneas(limpia + QStringLiteral("data")));
    }
    ASSERT_TRUE(QFile::copy(corredor.registro(), base.registro()));
    const Guardados referencia = Guardados::Leer(base.registro());
    ASSERT_EQ(referencia.cajas, QStringList());
    ASSERT_EQ(referencia.instantaneasFallidas, QStringList());
    ASSERT_GT(referencia.guardados.size(), 10) << "the library sees the program's saves";
    ASSERT_GT(referencia.numeroTemporales, 10) << "the library sees the saves' temporaries";
    // The week served what the walk is about: in week 2 a sale, a
    // purchase, a youth promotion, a level-up, trained minutes under 90 and
    // a home match's attendance; in week 3 a new season's archive and
    // league, and matches.
    const QStringList esperados =
        camino.ultimaSemana == 2
            ? QStringList{"data/Sales.dat", "data/Purchases.dat", "data/YouthSquad.dat", "data/TrainingLevelUp.dat",
                          "data/TrainingWeek.dat", "data/Arena1.dat", "data/Output.dat", "data/MyMatches.dat"}
            : QStringList{"data/Xml/newSeasonPending.txt", "data/League.dat", "data/Rivals.dat", "data/TrainingWeek.dat",
                          "data/Output.dat", "data/MyMatches.dat"};
    for (const QString& tabla : esperados)
        EXPECT_TRUE(referencia.guardados.contains(tabla)) << tabla.toStdString();

    // What was set aside is what a kill leaves: a few saves killed for real.
    for (const int n : {1, int(referencia.guardadosEnDescarga / 2), int(referencia.guardadosEnDescarga)}) {
        const QString matada = base.carpeta + QStringLiteral("matada/");
        ASSERT_TRUE(PrepararCaso(antes, antes, matada, QString(), QString()));
        {
            ProgramaReal programa(matada);
            QProcess& proceso = corredor.Lanzar(programa, matada, camino.ultimaSemana, QStringLiteral("matar"), n);
            QStringList errores;
            corredor.Descargar(programa, camino.ultimaSemana, errores);
            EXPECT_TRUE(proceso.waitForFinished(60000));
            EXPECT_EQ(proceso.exitStatus(), QProcess::CrashExit) << "killed after save " << n;
        }
        const QString apartada = base.carpeta + QStringLiteral("apartada/");
        EXPECT_TRUE(PrepararCaso(antes, base.instantanea(n), apartada, QString(), QString()));
        EXPECT_EQ(descarga::Diferentes(Estado(apartada, standIn.Direccion()), Estado(matada, standIn.Direccion())), QStringList())
            << "a kill after save " << n << " left other files than the state set aside";
        QDir(matada).removeRecursively();
        QDir(apartada).removeRecursively();
    }

    QFile direccion(base.carpeta + QStringLiteral("direccion"));
    ASSERT_TRUE(direccion.open(QIODevice::WriteOnly) && direccion.write(standIn.Direccion().toUtf8()) > 0);
    direccion.close();
    QFile completa(base.completa());
    ASSERT_TRUE(completa.open(QIODevice::WriteOnly));
}

// Lays out a walk's base in `base` with a stand-in of its own that keeps
// its tokens there, serving the day it keeps there too.
void PrepararConStandIn(const Camino& camino, const Base& base)
{
    QDir(base.carpeta).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(base.carpeta));
    const QByteArray hoy = QDate::currentDate().toString(Qt::ISODate).toUtf8();
    QFile dia(base.carpeta + QStringLiteral("hoy"));
    ASSERT_TRUE(dia.open(QIODevice::WriteOnly) && dia.write(hoy) == hoy.size());
    dia.close();
    qputenv("DNV_STANDIN_TODAY", hoy);
    conexion::StandInCHPP standIn(false, {QStringLiteral("--token-file"), base.tokens()});
    ASSERT_TRUE(standIn.Disponible());
    Preparar(camino, base, standIn);
}

bool Requisitos(std::string& falta)
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty()) {
        falta = "python3 is needed for the stand-in";
        return false;
    }
    return true;
}

class BaseGuardados : public testing::TestWithParam<Camino> {};

// The fixture of a walk's shards: its base laid out once.
TEST_P(BaseGuardados, Preparar)
{
    std::string falta;
    if (!Requisitos(falta))
        GTEST_SKIP() << falta;
    const std::optional<Base> base = BaseCompartida(GetParam());
    if (!base)
        GTEST_SKIP() << "DNV_GUARDADOS_BASE names where the shards' base goes";
    ASSERT_TRUE(QFile::exists(kPrograma + QStringLiteral("/Dornavel")));
    ASSERT_TRUE(QFile::exists(kCorte));
    PrepararConStandIn(GetParam(), *base);
}

// The fixture's end: the base removed.
TEST_P(BaseGuardados, Limpiar)
{
    if (const std::optional<Base> base = BaseCompartida(GetParam())) {
        EXPECT_TRUE(QDir(base->carpeta).removeRecursively());
    }
}

INSTANTIATE_TEST_SUITE_P(Caminos, BaseGuardados, testing::ValuesIn(kCaminos),
                         [](const testing::TestParamInfo<Camino>& caso) { return std::string(caso.param.nombre); });

// A test of the real program on a walk's base, in folders of its own.
class SobreUnaBase : public testing::Test {
protected:
    void SetUp() override
    {
        std::string falta;
        if (!Requisitos(falta))
            GTEST_SKIP() << falta;
        ASSERT_TRUE(QFile::exists(kPrograma + QStringLiteral("/Dornavel")));
        ASSERT_TRUE(QFile::exists(kCorte));
        ASSERT_TRUE(temporal.isValid());
    }

    QString Carpeta(const QString& nombre) const { return temporal.filePath(nombre) + QLatin1Char('/'); }

    // The base of `camino` (laid out here when ctest shares none), a
    // stand-in of this test's with the base's tokens and day, and the
    // program files once in this test's folder, linked into each case.
    void Abrir(const Camino& camino)
    {
        if (const std::optional<Base> compartida = BaseCompartida(camino)) {
            base = *compartida;
            ASSERT_TRUE(QFile::exists(base.completa()))
                << "the walk's base in " << base.carpeta.toStdString() << " is not laid out (its fixture failed?)";
        } else {
            base = Base{Carpeta(QStringLiteral("base"))};
            ASSERT_NO_FATAL_FAILURE(PrepararConStandIn(camino, base));
        }
        qputenv("DNV_STANDIN_TODAY", base.hoy().toUtf8());
        const QString tokens = temporal.filePath(QStringLiteral("tokens.json"));
        ASSERT_TRUE(QFile::copy(base.tokens(), tokens));
        servidor = std::make_unique<conexion::StandInCHPP>(false, QStringList{QStringLiteral("--token-file"), tokens});
        ASSERT_TRUE(servidor->Disponible());
        programa = Carpeta(QStringLiteral("programa"));
        ASSERT_TRUE(PrepararCaso(base.antes(), QString(), programa, QString(), QString()));
    }

    QTemporaryDir temporal{CarpetaTemporal()};
    Base base;
    std::unique_ptr<conexion::StandInCHPP> servidor;
    QString programa;
};

class GuardadosDescarga : public SobreUnaBase, public testing::WithParamInterface<Recorrido> {};

// This shard of the cases: DNV_GUARDADOS_PARTE "k/n" takes every n-th from
// the k-th (all when unset).
std::pair<int, int> Parte()
{
    const QStringList partes = qEnvironmentVariable("DNV_GUARDADOS_PARTE").split(QLatin1Char('/'));
    const int parte = partes.value(0).toInt();
    const int de = partes.value(1).toInt();
    if (parte < 1 || de < 1 || parte > de)
        return {1, 1};
    return {parte, de};
}

const char* NombreModo(Modo modo)
{
    switch (modo) {
    case Modo::Matar:
        return "matar";
    case Modo::Fallar:
        return "fallar";
    case Modo::SinEspacio:
        return "sinespacio";
    case Modo::Presupuesto:
        return "presupuesto";
    }
    return "";
}

TEST_P(GuardadosDescarga, CadaGuardadoCortadoSeCompletaEnLaSiguienteDescarga)
{
    const Recorrido& r = GetParam();
    const Camino& camino = r.camino;
    ASSERT_NO_FATAL_FAILURE(Abrir(camino));
    conexion::StandInCHPP& standIn = *servidor;
    Corredor corredor(standIn, Carpeta(QString()));

    const Guardados referencia = Guardados::Leer(base.registro());
    const Archivos limpio = Estado(base.limpia(), base.direccion());
    // The cases: the saves (a kill, a failed rename), the temporaries they
    // write (a write refused) or the disks' sizes (the first temporary each
    // refuses).
    const bool porTemporal = r.modo == Modo::SinEspacio || r.modo == Modo::Presupuesto;
    const int total = porTemporal ? referencia.numeroTemporales : int(referencia.guardados.size());
    const int enDescarga = porTemporal ? referencia.temporalesEnDescarga : int(referencia.guardadosEnDescarga);
    const auto nombre = [&](int n) {
        if (!porTemporal)
            return referencia.guardados.value(n - 1);
        return referencia.temporales.value(n, QStringLiteral("(temporary %1, kept by no save)").arg(n));
    };
    QList<Caso> todos;
    QString muestraDeDiscos;
    if (r.modo == Modo::Presupuesto)
        todos = Discos(referencia);
    else
        for (int n = 1; n <= total; ++n)
            todos << Caso{n, n};
    if ((r.modo == Modo::Presupuesto || r.modo == Modo::SinEspacio)
        && qEnvironmentVariable("DNV_GUARDADOS_DISCOS") != QLatin1String("todos")) {
        muestraDeDiscos = QStringLiteral(" (a sample of the %1 %2)")
                              .arg(todos.size())
                              .arg(r.modo == Modo::Presupuesto ? QStringLiteral("disks") : QStringLiteral("writes"));
        todos = MuestraDeDiscos(todos, referencia, enDescarga, r.modo == Modo::Presupuesto ? 10 : 4);
    }
    const auto etiqueta = [&](const Caso& caso) {
        QString texto = nombre(caso.primero);
        if (r.modo == Modo::Presupuesto)
            texto = QStringLiteral("%1 B: ").arg(caso.corte) + texto;
        return texto + (caso.primero > enDescarga ? QStringLiteral(" (close)") : QString());
    };

    const QStringList espanol = descarga::TextosSoloEspanol();
    std::ostringstream tabla;
    tabla << "\n  N  | "
          << (r.modo == Modo::Presupuesto ? "room: the file written first refused       "
              : porTemporal               ? "file written                                "
                                          : "saved file                                  ")
          << " | result\n"
          << "-----+----------------------------------------------+---------------------------------\n";
    int casos = 0;
    int iguales = 0;
    QList<int> soloCasos;
    for (const QString& caso : qEnvironmentVariable("DNV_GUARDADOS_CASOS").split(QLatin1Char(','), Qt::SkipEmptyParts))
        soloCasos << caso.toInt();
    const bool muestra = qEnvironmentVariableIntValue("DNV_GUARDADOS_MUESTRA") == 1;
    if (qEnvironmentVariableIsSet("DNV_GUARDADOS_CONSERVAR")) {
        temporal.setAutoRemove(false);
        std::cout << "folders kept in " << temporal.path().toStdString() << "\n";
    }
    const auto [parte, de] = Parte();
    for (int n = parte; n <= int(todos.size()); n += de) {
        const Caso& caso = todos.at(n - 1);
        if (!soloCasos.isEmpty() && !soloCasos.contains(n))
            continue;
        // The sample: the first round of cases of every ten over the shards.
        if (muestra && soloCasos.isEmpty() && (n - 1) / de % 10 != 0)
            continue;
        ++casos;
        const int cortado = caso.primero;
        // Each case in a folder of its own when the folders are kept.
        const QString carpeta = Carpeta(soloCasos.isEmpty() ? QStringLiteral("caso") : QStringLiteral("caso%1").arg(n));
        QStringList fallos;
        QString nota;
        QStringList repetida;
        bool repetidaBien = false;
        if (r.modo == Modo::Matar) {
            // What a kill right after the save left on disk, then the redo.
            if (!QFileInfo::exists(base.instantanea(cortado)))
                fallos << QStringLiteral("no state was set aside after it");
            else if (!PrepararCaso(programa, base.instantanea(cortado), carpeta, base.direccion(), standIn.Direccion()))
                fallos << QStringLiteral("the case folder could not be laid out");
            else
                repetidaBien = corredor.DescargaLimpia(carpeta, camino.ultimaSemana, repetida);
        } else if (!PrepararCaso(programa, base.antes(), carpeta, base.direccion(), standIn.Direccion())) {
            fallos << QStringLiteral("the case folder could not be laid out");
        } else {
            // The download with the cut and the close, then the user's next
            // download: the program downloads once per run, so after a
            // restart (room made first on a full disk).
            const bool enCierre = cortado > enDescarga;
            QStringList errores;
            bool respondio = false;
            {
                ProgramaReal programaCortado(carpeta);
                QProcess& proceso =
                    corredor.Lanzar(programaCortado, carpeta, camino.ultimaSemana, QLatin1String(NombreModo(r.modo)),
                                    caso.corte);
                respondio = corredor.Descargar(programaCortado, camino.ultimaSemana, errores);
                corredor.Terminar(programaCortado, proceso);
            }
            const Guardados cortada = Guardados::Leer(corredor.registro());
            repetidaBien = corredor.DescargaLimpia(carpeta, camino.ultimaSemana, repetida);
            // What failed: the save, or the temporary whose writes were
            // refused first.
            QString fallido;
            if (!porTemporal)
                fallido = cortada.fallido;
            else if (cortada.sinEspacio.value(0) == cortado)
                fallido = nombre(cortado);
            // A save of the close (after the download) may fail with a box; the
            // next download must still leave the folder whole.
            if (!enCierre) {
                if (fallido.isEmpty() && !porTemporal)
                    fallos << QStringLiteral("no save failed");
                if (fallido.isEmpty() && porTemporal)
                    nota += QStringLiteral(" (nothing written)");
                if (!respondio)
                    fallos << QStringLiteral("the download gave no answer");
                if (!cortada.cajas.isEmpty())
                    fallos << QStringLiteral("box: ") + cortada.cajas.join(QStringLiteral(" | "));
                // A failed table is named by one Errors line, from the program
                // folder and in the program's language; no line shows the whole
                // path. (A document or the settings may go untold: the next
                // download writes them again.) A disk that stays full is one
                // line for all the files it kept from being saved.
                const bool esTabla = fallido.endsWith(QLatin1String(".dat"));
                int nombran = 0;
                for (const QString& linea : errores) {
                    if (linea.contains(carpeta) || linea.contains(QDir::cleanPath(carpeta)))
                        fallos << QStringLiteral("absolute path: ") + linea;
                    const bool discoLleno =
                        r.modo == Modo::Presupuesto && linea.startsWith(QStringLiteral("El disco que contiene "));
                    if (!fallido.isEmpty() && (linea.contains(fallido) || discoLleno)) {
                        ++nombran;
                        if (!descarga::EnEspanol(linea, espanol))
                            fallos << QStringLiteral("not in Spanish: ") + linea;
                    }
                }
                if (nombran > 1 || (esTabla && nombran != 1))
                    fallos << QStringLiteral("%1 Errors lines name it: %2").arg(nombran).arg(errores.join(QStringLiteral(" | ")));
            }
        }
        if (fallos.isEmpty() && !repetidaBien)
            fallos << QStringLiteral("the next download: ") + repetida.join(QStringLiteral(" | "));
        if (fallos.isEmpty() || QFileInfo::exists(carpeta + QStringLiteral("data"))) {
            const QStringList distintos = descarga::Diferentes(limpio, Estado(carpeta, standIn.Direccion()));
            if (!distintos.isEmpty())
                fallos << QStringLiteral("differs: ") + distintos.join(QStringLiteral(", "));
        }
        if (fallos.isEmpty())
            ++iguales;
        tabla << QStringLiteral("%1 | %2 | %3\n")
                     .arg(n, 4)
                     .arg(etiqueta(caso), -44)
                     .arg((fallos.isEmpty() ? QStringLiteral("as a clean download") : fallos.join(QStringLiteral("; "))) + nota)
                     .toStdString();
        EXPECT_TRUE(fallos.isEmpty()) << "case " << n << " (" << etiqueta(caso).toStdString()
                                      << "): " << fallos.join(QStringLiteral("; ")).toStdString();
    }
    std::cout << "\n" << r.nombre << ": the clean download's " << (porTemporal ? "written files" : "saves")
              << " in order: ";
    for (int n = 1; n <= total; ++n)
        std::cout << (n > 1 ? ", " : "") << nombre(n).toStdString();
    std::cout << "\n"
              << r.nombre << ": " << total << (porTemporal ? " files written" : " saves") << " (" << enDescarga
              << " in the download), " << todos.size() << " cases" << muestraDeDiscos.toStdString() << ", part " << parte << " of " << de << ": " << casos
              << " walked, " << iguales
              << " as a clean download, " << corredor.arranques << " program starts" << tabla.str() << std::flush;
}

std::vector<Recorrido> Recorridos()
{
    const struct {
        const char* nombre;
        Modo modo;
    } modos[] = {{"Kill", Modo::Matar}, {"Fail", Modo::Fallar}, {"NoSpace", Modo::SinEspacio}, {"FullDisk", Modo::Presupuesto}};
    std::vector<Recorrido> recorridos;
    for (const Camino& camino : kCaminos)
        for (const auto& m : modos)
            recorridos.push_back({camino, m.modo, std::string(m.nombre) + camino.nombre});
    return recorridos;
}

INSTANTIATE_TEST_SUITE_P(Recorridos, GuardadosDescarga, testing::ValuesIn(Recorridos()),
                         [](const testing::TestParamInfo<Recorrido>& caso) { return caso.param.nombre; });

// Week 2 left incomplete by a failed save in the step of its home league
// match (700000104): the table its attendance row goes to,
// data/Arena1.dat, so that the match's work is held back. Then week 3 (a
// new season on the stand-in, which changes every figure the match could
// take: the team spirit, the fans, the arena, the coming training, the
// players' form and stamina) downloaded with no redo in between: every
// file as the clean downloads of weeks 2 and 3 leave it (the new season's
// walk's reference), the match counted with week 2's figures.
using SemanasSeguidas = SobreUnaBase;

TEST_F(SemanasSeguidas, UnaSemanaIncompletaYLaSiguienteSinRepetirla)
{
    const Camino& camino = kCaminos[1];
    ASSERT_EQ(camino.ultimaSemana, 3);
    ASSERT_NO_FATAL_FAILURE(Abrir(camino));
    conexion::StandInCHPP& standIn = *servidor;
    Corredor corredor(standIn, Carpeta(QString()));
    const QString tabla = QStringLiteral("data/Arena1.dat");
    const Guardados semana2 = Guardados::Leer(base.registroSemana2());
    const qsizetype detalles = semana2.guardados.indexOf(QStringLiteral("data/Xml/900101/Matches/Details/700000104.xml"));
    ASSERT_GE(detalles, 0) << "week 2's download stores the match";
    const int corte = int(semana2.guardados.indexOf(tabla, detalles)) + 1;
    ASSERT_GT(corte, 0) << "the match's step saves its attendance row";
    ASSERT_LE(corte, semana2.guardadosEnDescarga);

    const QString carpeta = Carpeta(QStringLiteral("caso"));
    ASSERT_TRUE(PrepararCaso(programa, base.semana1(), carpeta, base.direccion(), standIn.Direccion()));
    QStringList errores2;
    {
        ProgramaReal cortado(carpeta);
        QProcess& proceso = corredor.Lanzar(cortado, carpeta, 2, QStringLiteral("fallar"), corte);
        EXPECT_TRUE(corredor.Descargar(cortado, 2, errores2)) << errores2.join(QLatin1Char('|')).toStdString();
        corredor.Terminar(cortado, proceso);
    }
    ASSERT_EQ(Guardados::Leer(corredor.registro()).fallido, tabla);
    EXPECT_TRUE(errores2.join(QLatin1Char('|')).contains(tabla)) << "week 2 is told incomplete: "
                                                                 << errores2.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(conexion::AtrasarInstantaneas(carpeta + QStringLiteral("data")));

    QStringList errores3;
    EXPECT_TRUE(corredor.DescargaLimpia(carpeta, 3, errores3)) << "week 3: " << errores3.join(QLatin1Char('|')).toStdString();
    const QStringList distintos = descarga::Diferentes(Estado(base.limpia(), base.direccion()),
                                                       Estado(carpeta, standIn.Direccion()), conexion::kTraspasosDeLaCompra);
    EXPECT_EQ(distintos, QStringList()) << "differs: " << distintos.join(QStringLiteral(", ")).toStdString()
                                        << "\nweek 2's lines: " << errores2.join(QStringLiteral(" | ")).toStdString()
                                        << "\nweek 3's lines: " << errores3.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
