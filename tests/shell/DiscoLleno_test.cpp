// The real program's week-2 download on a disk that really fills: the
// program folder's data folder is a small tmpfs (mounted in a private mount
// namespace of the program's own, so no privilege is needed) with a filler
// file that leaves only so many bytes free, from none at all to a little more
// than the download adds, with a few levels where the copies the download
// keeps for a redo (data/Xml/Previous) do not fit while the smaller
// documents still do, and one just past the copies. Then room is made, the
// program closed and started again, and the same week downloaded. No save
// may empty a file, every failure must be told in the download's lines,
// once, and the folder must end as one clean download leaves it.

#include "platform/FileNames.h"
#include "support/DescargaReal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

using descarga::Archivos;

const QString kCorte = QStringLiteral(DORNAVEL_CORTE_GUARDADOS);
// Where a download makes the copies it keeps for a redo, before the folder
// becomes data/Xml/Previous whole.
constexpr QLatin1StringView kCopias("data/Xml/Previous.tmp/");

// Starts the program (its path comes last) with the program folder's data
// folder on a tmpfs of its own: the tmpfs is mounted on $1, the data copied
// into it, a filler written that leaves $3 bytes free (no filler when $3 is
// empty) and the tmpfs bound over the data folder $2. The tmpfs's size in
// bytes is $5; a line "before <used> <free>" and, when the program has
// ended, "after <used>" go to the file $4. The program alone runs with the
// libraries $6 preloaded. At the end the data folder on disk takes what the
// tmpfs holds (without the filler), and the program's exit code is the
// script's. The namespace is the program's alone: when it ends, the tmpfs
// goes with it.
const char kEnvoltorio[] = R"sh(
set -e
punto="$1"; data="$2"; libre="$3"; informe="$4"; tamano="$5"; precarga="$6"; programa="$7"
mount -t tmpfs -o "size=$tamano" tmpfs "$punto"
cp -a "$data/." "$punto/"
bloque=$(stat -f -c %S "$punto")
usado() { echo $(( ($(stat -f -c %b "$punto") - $(stat -f -c %f "$punto")) * bloque )); }
disponible() { echo $(( $(stat -f -c %a "$punto") * bloque )); }
if [ -n "$libre" ]; then
    head -c "$(( $(disponible) - libre ))" /dev/zero > "$punto/.relleno"
fi
echo "before $(usado) $(disponible)" > "$informe"
mount --bind "$punto" "$data"
set +e
LD_PRELOAD="$precarga" "$programa"
codigo=$?
umount -l "$data" || codigo=97
echo "after $(usado)" >> "$informe"
rm -f "$punto/.relleno"
find "$data" -mindepth 1 -delete && cp -a "$punto/." "$data/" || codigo=98
exit $codigo
)sh";

// The private namespaces: the user's (to mount without privilege), the
// mounts' and the processes' (so that nothing the program started outlives
// it, and the tmpfs goes when it ends).
QStringList Espacio()
{
    return {QStandardPaths::findExecutable(QStringLiteral("unshare")),
            QStringLiteral("--map-root-user"),
            QStringLiteral("--mount"),
            QStringLiteral("--fork"),
            QStringLiteral("--pid"),
            QStringLiteral("--kill-child"),
            QStringLiteral("--mount-proc")};
}

// What one download answered, the saves the program made during it and the
// message boxes it opened.
struct Descarga : descarga::Respuesta {
    QStringList guardados;
    QStringList cajas;
};

// One case of the table: how many bytes the disk had free. The download
// needs more than it adds on its way (each file is written beside the one
// it replaces, and the copies kept for a redo come and go), so even a little
// more than it adds fills the disk late in the download.
struct Nivel {
    QString nombre;
    qint64 libre;
};

// What the copies kept for a redo take on a tmpfs, in whole pages: the
// documents of the program folder `carpeta` that the saves `guardados` (a
// clean download's) copied into data/Xml/Previous.tmp.
qint64 Copias(const QString& carpeta, const QStringList& guardados)
{
    const qint64 pagina = ::sysconf(_SC_PAGESIZE);
    qint64 total = 0;
    for (const QString& guardado : guardados)
        if (guardado.startsWith(kCopias)) {
            const qint64 tamano = QFileInfo(carpeta + QStringLiteral("data/Xml/") + guardado.mid(kCopias.size())).size();
            total += (tamano + pagina - 1) / pagina * pagina;
        }
    return total;
}

class DiscoLleno : public testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            GTEST_SKIP() << "python3 is needed for the stand-in";
        if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            GTEST_SKIP() << "unshare is needed for a private mount namespace";
        ASSERT_TRUE(QFile::exists(QStringLiteral(DORNAVEL_PROGRAM_DIR "/Dornavel")));
        ASSERT_TRUE(QFile::exists(kCorte));
        ASSERT_TRUE(temporal.isValid());
        // A tmpfs in a namespace of its own, as the runs mount it.
        const QString prueba = temporal.filePath(QStringLiteral("prueba"));
        ASSERT_TRUE(QDir().mkpath(prueba));
        QProcess espacio;
        espacio.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList orden = Espacio();
        espacio.start(orden.first(), orden.mid(1) << QStringLiteral("sh") << QStringLiteral("-c")
                                                   << QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\"")
                                                   << QStringLiteral("sh") << prueba);
        if (!espacio.waitForFinished(60000) || espacio.exitStatus() != QProcess::NormalExit || espacio.exitCode() != 0)
            GTEST_SKIP() << "no private mount namespace with a tmpfs here: " << espacio.readAll().toStdString();
        standIn = std::make_unique<conexion::StandInCHPP>(false);
        ASSERT_TRUE(standIn->Disponible());
    }

    QString Carpeta(const QString& nombre) const { return temporal.filePath(nombre) + QLatin1Char('/'); }

    // The tmpfs of a run: where it is mounted, its report.
    QString Punto() const { return temporal.filePath(QStringLiteral("tmpfs")); }
    QString Informe() const { return temporal.filePath(QStringLiteral("informe.txt")); }
    // A figure of the report's line that starts with `clave` (-1: none).
    qint64 Informado(const QString& clave, int posicion) const
    {
        for (const QString& linea : QString::fromUtf8(conexion::LeerBytes(Informe())).split(QLatin1Char('\n')))
            if (linea.startsWith(clave + QLatin1Char(' ')))
                return linea.split(QLatin1Char(' ')).value(posicion).toLongLong();
        return -1;
    }

    // One run of the program on `carpeta` that downloads `semana` and
    // closes. With `tamano` > 0 the data folder is a tmpfs of that many
    // bytes, with `libre` bytes free (all of it when negative); once the
    // download has answered, `entreMedias` is called with the tmpfs's path
    // as the test sees it, before the close.
    template <typename F>
    Descarga Ejecutar(const QString& carpeta, int semana, qint64 tamano, qint64 libre, F entreMedias)
    {
        const QString registro = temporal.filePath(QStringLiteral("registro.txt"));
        const QString marca = temporal.filePath(QStringLiteral("marca"));
        QFile::remove(Informe());
        QProcessEnvironment entorno = descarga::EntornoGuardados(kCorte, carpeta, registro, marca);
        descarga::EnSemana(*standIn, semana, entorno);
        QStringList lanzador;
        if (tamano > 0) {
            QDir(Punto()).removeRecursively();
            EXPECT_TRUE(QDir().mkpath(Punto()));
            // The preload goes to the program only: the launcher and the
            // script's tools are no saves of its. In a sanitizer build it
            // holds the sanitizer's runtime, which hangs a program built
            // without it (unshare among them) before its main.
            const QString precarga = entorno.value(QStringLiteral("LD_PRELOAD"));
            entorno.remove(QStringLiteral("LD_PRELOAD"));
            lanzador << Espacio() << QStringLiteral("sh") << QStringLiteral("-c") << QString::fromLatin1(kEnvoltorio)
                     << QStringLiteral("sh") << Punto() << carpeta + QStringLiteral("data")
                     << (libre < 0 ? QString() : QString::number(libre)) << Informe() << QString::number(tamano)
                     << precarga;
        }
        ProgramaReal programa(carpeta);
        QProcess& proceso = programa.Lanzar(entorno, lanzador);
        EXPECT_EQ(programa.Pestanas(proceso).size(), 16) << "every tab, with the club chosen";
        Descarga hecha{descarga::OrdenarDescarga(programa, marca), {}, {}};
        QFile::remove(marca);
        hecha.cajas = descarga::Registro(registro, QStringLiteral("box\t"));
        for (const QString& linea : descarga::Registro(registro, QStringLiteral("save\t")))
            hecha.guardados << linea.section(QLatin1Char('\t'), 0, 0);
        // The namespace's view of the tmpfs, through the launcher (which
        // lives in it).
        entreMedias(QStringLiteral("/proc/%1/root%2").arg(proceso.processId()).arg(Punto()));
        programa.Cerrar(proceso);
        return hecha;
    }

    Descarga Ejecutar(const QString& carpeta, int semana, qint64 tamano = 0, qint64 libre = -1)
    {
        return Ejecutar(carpeta, semana, tamano, libre, [](const QString&) {});
    }

    QTemporaryDir temporal;
    std::unique_ptr<conexion::StandInCHPP> standIn;
};

// The files of `cortado` left empty that neither the folder before the
// download nor one clean download holds empty.
QStringList Vaciados(const Archivos& antes, const Archivos& limpio, const Archivos& cortado)
{
    QStringList vaciados;
    for (auto it = cortado.cbegin(); it != cortado.cend(); ++it)
        if (it.value().isEmpty() && (!antes.value(it.key()).isEmpty() || !limpio.value(it.key()).isEmpty()))
            vaciados << it.key();
    return vaciados;
}

// Where `cortada` first parts from the clean download's saves: how many
// saves it made as the clean download made them. The players snapshots are
// named by the minute of their download, so any snapshot matches another.
qsizetype Comunes(const QStringList& limpia, const QStringList& cortada)
{
    const auto igual = [](const QString& a, const QString& b) {
        const QLatin1StringView instantanea("data/Xml/Players/players_");
        return a == b || (a.startsWith(instantanea) && b.startsWith(instantanea));
    };
    qsizetype n = 0;
    while (n < limpia.size() && n < cortada.size() && igual(limpia.at(n), cortada.at(n)))
        ++n;
    return n;
}

// How many of `guardados` (a run's saves) are copies kept for a redo.
qsizetype CopiasGuardadas(const QStringList& guardados)
{
    return std::count_if(guardados.cbegin(), guardados.cend(),
                         [](const QString& g) { return g.startsWith(kCopias); });
}

// The files of the program folder that the Errors lines name (a path under
// "data/" or the settings, up to the end of its name).
QStringList Nombrados(const QStringList& errores)
{
    static const QRegularExpression ruta(QStringLiteral("(data/\\S+\\.\\w+|Dornavel\\.ini)(?=[.\\s]|$)"));
    QStringList nombrados;
    for (const QString& linea : errores)
        for (const QRegularExpressionMatch& m : ruta.globalMatch(linea))
            nombrados << m.captured(1);
    return nombrados;
}

TEST_F(DiscoLleno, LaDescargaEnUnDiscoLlenoSeCompletaAlHacerSitio)
{
    const QString base = Carpeta(QStringLiteral("base"));
    ASSERT_NO_FATAL_FAILURE(descarga::InstalarAutorizada(*standIn, base, true));
    const Descarga primera = Ejecutar(base, 1);
    ASSERT_TRUE(primera.respondio);
    ASSERT_EQ(primera.errores, QStringList());
    ASSERT_TRUE(conexion::AtrasarInstantaneas(base + QStringLiteral("data")));
    const Archivos antes = descarga::Estado(base);

    // The clean download of week 2, on a tmpfs with room to spare: the
    // reference, and how much the download adds to the data folder.
    constexpr qint64 kHolgado = qint64(1) << 30;
    const QString limpia = Carpeta(QStringLiteral("limpia"));
    ASSERT_NO_FATAL_FAILURE(descarga::CopiarCarpeta(base, limpia));
    const Descarga referencia = Ejecutar(limpia, 2, kHolgado);
    ASSERT_TRUE(referencia.respondio);
    ASSERT_EQ(referencia.errores, QStringList());
    ASSERT_EQ(referencia.cajas, QStringList());
    ASSERT_GT(referencia.guardados.size(), 10) << "the library sees the program's saves";
    const qint64 usadoAntes = Informado(QStringLiteral("before"), 1);
    const qint64 anadido = Informado(QStringLiteral("after"), 1) - usadoAntes;
    ASSERT_GT(usadoAntes, 0);
    ASSERT_GT(anadido, 0) << "the download adds to the data folder";
    ASSERT_TRUE(conexion::AtrasarInstantaneas(limpia + QStringLiteral("data")));
    const Archivos limpio = descarga::Estado(limpia);

    // Room for the data, the filler and the download twice over once the
    // filler goes.
    const qint64 tamano = usadoAntes + 3 * anadido + (qint64(4) << 20);
    const QStringList espanol = descarga::TextosSoloEspanol();
    // As parts of what the download adds; then room for a few KiB, where
    // the copies kept for a redo are refused partway and the smaller
    // documents (fans.xml, training.xml, players.xml) still fit; and room
    // for the copies and a page more.
    const qint64 copias = Copias(base, referencia.guardados);
    ASSERT_GT(copias, 0) << "the download keeps copies of the documents it compares";
    const Nivel niveles[] = {
        {QStringLiteral("full at once"), 0},
        {QStringLiteral("early"), qint64(double(anadido) * 0.2)},
        {QStringLiteral("midway"), qint64(double(anadido) * 0.5)},
        {QStringLiteral("late"), qint64(double(anadido) * 1.2)},
        {QStringLiteral("4 KiB"), 4 * 1024},
        {QStringLiteral("16 KiB"), 16 * 1024},
        {QStringLiteral("36 KiB"), 36 * 1024},
        {QStringLiteral("past copies"), copias + ::sysconf(_SC_PAGESIZE)},
    };
    std::ostringstream tabla;
    tabla << "\nThe clean download makes " << referencia.guardados.size() << " saves and adds " << anadido
          << " bytes to the data folder (" << usadoAntes << " before); its copies kept for a redo take " << copias
          << ".\n"
          << "level        | bytes free | saves as clean | Errors lines | named (tables + other) | result\n"
          << "-------------+------------+----------------+--------------+------------------------+--------------------\n";
    for (const Nivel& nivel : niveles) {
        const QString carpeta = Carpeta(QStringLiteral("caso"));
        ASSERT_NO_FATAL_FAILURE(descarga::CopiarCarpeta(base, carpeta));
        const qint64 libre = nivel.libre;
        Archivos cortado;
        bool sitio = false;
        const Descarga cortada = Ejecutar(carpeta, 2, tamano, libre, [&](const QString& tmpfs) {
            cortado = descarga::EstadoDatos(tmpfs);
            // Room made while the program still runs, as a user would.
            sitio = QFile::remove(tmpfs + QStringLiteral("/.relleno"));
        });
        const qint64 libreReal = Informado(QStringLiteral("before"), 2);
        QStringList fallos;
        if (!sitio)
            fallos << QStringLiteral("the filler could not be removed");
        const qsizetype comunes = Comunes(referencia.guardados, cortada.guardados);
        if (comunes == referencia.guardados.size() && cortada.guardados.size() == referencia.guardados.size())
            fallos << QStringLiteral("the disk never filled");
        // Every failure told: lines, not a bare "ok"; the files that could
        // not be saved named once each, from the program folder and in the
        // program's language.
        if (!cortada.respondio)
            fallos << QStringLiteral("the download gave no answer");
        else if (cortada.errores.isEmpty())
            fallos << QStringLiteral("a bare \"ok\"");
        if (!cortada.cajas.isEmpty())
            fallos << QStringLiteral("box: ") + cortada.cajas.join(QStringLiteral(" | "));
        // The copies kept for a redo not all made: their line may name the
        // folder rather than a file.
        const bool sinCopias = CopiasGuardadas(cortada.guardados) < CopiasGuardadas(referencia.guardados);
        const QStringList nombrados = Nombrados(cortada.errores);
        // The full disk is one line, naming the data folder, before the end
        // line; it counts the files (a single one it names).
        const QStringList llenos = cortada.errores.filter(QStringLiteral("El disco que contiene data/ est\u00e1 lleno"));
        if (llenos.size() > 1)
            fallos << QStringLiteral("%1 full-disk lines").arg(llenos.size());
        if (!llenos.isEmpty() && cortada.errores.indexOf(llenos.first()) + 2 < cortada.errores.size())
            fallos << QStringLiteral("the full-disk line is not among the last two");
        if (cortada.respondio && nombrados.isEmpty() && llenos.isEmpty() && !sinCopias)
            fallos << QStringLiteral("no file that could not be saved is named");
        // Copies that did not fit stop the download in one line that names
        // the full disk, at every level where they did not fit.
        if (sinCopias && cortada.respondio
            && cortada.errores.filter(QStringLiteral("est\u00e1 lleno, as\u00ed que no se pudieron escribir las copias"))
                       .size()
                   != 1)
            fallos << QStringLiteral("the copies' stop does not name the full disk");
        // One line per cause, whatever its words: no line twice, no file
        // named twice, and the copies (kept whole or not at all) told by one
        // line at most.
        QStringList unicos = nombrados;
        unicos.removeDuplicates();
        for (const QString& archivo : unicos)
            if (nombrados.count(archivo) > 1)
                fallos << QStringLiteral("named %1 times: ").arg(nombrados.count(archivo)) + archivo;
        QStringList lineas = cortada.errores;
        lineas.removeDuplicates();
        for (const QString& linea : lineas)
            if (cortada.errores.count(linea) > 1)
                fallos << QStringLiteral("%1 times: ").arg(cortada.errores.count(linea)) + linea;
        const QStringList sobreCopias = cortada.errores.filter(QString(Ruta::XmlAnteriores).chopped(1));
        if (sobreCopias.size() > 1)
            fallos << QStringLiteral("%1 lines about the copies kept for a redo").arg(sobreCopias.size());
        for (const QString& linea : cortada.errores) {
            if (linea.contains(QDir::cleanPath(carpeta)))
                fallos << QStringLiteral("absolute path: ") + linea;
            if (!Nombrados({linea}).isEmpty() && !descarga::EnEspanol(linea, espanol))
                fallos << QStringLiteral("not in Spanish: ") + linea;
        }
        const qsizetype tablas = std::count_if(nombrados.cbegin(), nombrados.cend(),
                                               [](const QString& a) { return a.endsWith(QLatin1String(".dat")); });
        // A file named as not saved holds what it held before the download
        // (one that the clean download saves more than once may hold a later
        // save's).
        for (const QString& archivo : unicos)
            if (archivo.startsWith(QLatin1String("data/")) && referencia.guardados.count(archivo) <= 1
                && cortado.value(archivo) != antes.value(archivo))
                fallos << QStringLiteral("named, yet changed: ") + archivo;
        const QStringList vaciados = Vaciados(antes, limpio, cortado);
        if (!vaciados.isEmpty())
            fallos << QStringLiteral("emptied: ") + vaciados.join(QStringLiteral(", "));

        // The same week again, with room.
        const Descarga repetida = Ejecutar(carpeta, 2);
        if (!repetida.respondio || !repetida.errores.isEmpty())
            fallos << QStringLiteral("the next download: ") + repetida.errores.join(QStringLiteral(" | "));
        if (!conexion::AtrasarInstantaneas(carpeta + QStringLiteral("data")))
            fallos << QStringLiteral("snapshots not moved");
        const QStringList distintos = descarga::Diferentes(limpio, descarga::Estado(carpeta));
        if (!distintos.isEmpty())
            fallos << QStringLiteral("differs from a clean download: ") + distintos.join(QStringLiteral(", "));

        tabla << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6\n")
                     .arg(nivel.nombre, -12)
                     .arg(libreReal, 10)
                     .arg(QStringLiteral("%1 of %2").arg(comunes).arg(referencia.guardados.size()), 14)
                     .arg(cortada.errores.size(), 12)
                     .arg(QStringLiteral("%1 + %2").arg(tablas).arg(nombrados.size() - tablas), 22)
                     .arg(fallos.isEmpty() ? QStringLiteral("as a clean download") : fallos.join(QStringLiteral("; ")))
                     .toStdString();
        EXPECT_TRUE(fallos.isEmpty()) << nivel.nombre.toStdString() << " (" << libreReal << " bytes free): "
                                      << fallos.join(QStringLiteral("; ")).toStdString() << "\nlines: "
                                      << cortada.errores.join(QStringLiteral(" | ")).toStdString();
    }
    std::cout << tabla.str() << std::flush;
}

} // namespace
