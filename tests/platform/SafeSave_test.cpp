#include "platform/SafeSave.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(SafeSave, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("t.dat");
    GuardarArchivoSeguro(ruta, "one");
    GuardarArchivoSeguro(ruta, "two");
    EXPECT_EQ(LeerArchivo(ruta), QByteArray("two"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"t.dat"});
}

// A save writes its bytes under a name that carries the mark of the
// program's temporaries, beside its file, and renames it over the file,
// whether the file is there or not (the names the system tells a watcher of
// the folder); the file keeps its permissions.
TEST(SafeSave, TheTemporaryCarriesTheMarkOfTheSaves)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("t.dat");
    const int vigia = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(vigia, 0);
    ASSERT_GE(inotify_add_watch(vigia, QFile::encodeName(dir.path()).constData(), IN_CREATE | IN_MOVED_TO), 0);
    GuardarArchivoSeguro(ruta, "one");
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0640), 0);
    GuardarArchivoSeguro(ruta, "two");
    QStringList creados;
    QStringList puestos;
    alignas(inotify_event) char eventos[4096];
    ssize_t leidos = 0;
    while ((leidos = ::read(vigia, eventos, sizeof eventos)) > 0)
        for (const char* p = eventos; p < eventos + leidos;) {
            const auto* evento = reinterpret_cast<const inotify_event*>(p);
            ((evento->mask & IN_CREATE) ? creados : puestos) << QString::fromUtf8(evento->name);
            p += sizeof(inotify_event) + evento->len;
        }
    ::close(vigia);
    const QRegularExpression temporal(QStringLiteral("^t\\.dat\\.dornavel-save-[A-Za-z0-9]{6}$"));
    ASSERT_EQ(creados.size(), 2) << creados.join(QLatin1Char(' ')).toStdString();
    for (const QString& nombre : creados)
        EXPECT_TRUE(temporal.match(nombre).hasMatch()) << nombre.toStdString();
    EXPECT_EQ(puestos, (QStringList{QStringLiteral("t.dat"), QStringLiteral("t.dat")}));
    EXPECT_EQ(LeerArchivo(ruta), QByteArray("two"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"t.dat"});
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(SafeSave, SecretsAreCreatedReadableByTheOwnerOnly)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("secret.dat");
    GuardarArchivoSeguro(ruta, "x", Privacidad::SoloPropietario);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(ruta).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SafeSave, UnwritableTargetRaisesWithTheReason)
{
    EXPECT_THROW(GuardarArchivoSeguro("/nonexistent-folder/x.dat", "x"), EInOutError);
    EXPECT_THROW(LeerArchivo("/nonexistent-folder/x.dat"), EInOutError);
    QFile cerrado(QStringLiteral("/nonexistent-folder/x.dat"));
    EXPECT_THROW(SincronizarEnDisco(cerrado), EInOutError);
}

TEST(SafeSave, SyncedFileKeepsItsContent)
{
    QTemporaryDir dir;
    QFile archivo(dir.filePath("p.dat"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write("prices");
    EXPECT_NO_THROW(SincronizarEnDisco(archivo));
    archivo.close();
    EXPECT_EQ(LeerArchivo(dir.filePath("p.dat")), QByteArray("prices"));
}

// What an interrupted save leaves is "<name>.dornavel-save-XXXXXX" (six
// random letters or digits): every such file goes, one case or mixed, with
// or without its file beside it. An earlier version's "<name>.XXXXXX" (six
// random letters) goes only when its letters mix upper and lower case, and
// only beside its file.
TEST(SafeSave, LeftoversOfInterruptedSavesAreRemoved)
{
    QTemporaryDir dir;
    const QDir carpeta(dir.path());
    ASSERT_TRUE(carpeta.mkpath(QStringLiteral("Xml/900101")));
    const auto escribir = [&](const char* nombre, const QByteArray& datos) {
        QFile f(carpeta.filePath(QString::fromUtf8(nombre)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    };
    for (const char* tabla : {"Players.dat", "Sales.dat", "Xml/900101/club.xml", "notes.txt", "Fotos.ini.jpg"})
        escribir(tabla, "the table");
    const struct {
        const char* nombre;
        bool borrado;
    } casos[] = {
        {"Players.dat.dornavel-save-qwerty", true}, // a copy left by a kill: one case
        {"Players.dat.dornavel-save-QWE123", true},
        {"Sales.dat.dornavel-save-a1B2c3", true},
        {"Economy.dat.dornavel-save-abcdef", true},  // the first save of a file, cut before its rename
        {"notes.txt.dornavel-save-abcdef", true},
        {"Players.dat.dornavel-save-abcde", false},  // five characters
        {"Players.dat.dornavel-save-ab_def", false}, // not letters or digits
        {".dornavel-save-abcdef", false},            // no name before the mark
        {"Players.dat.qWeRtY", true},                // an earlier version's
        {"Sales.dat.ZzzzZz", true},
        {"Xml/900101/club.xml.AbCdEf", true},     // below, with subfolders only
        {"Players.dat.backup", false},            // a user's copy: one case only
        {"Players.dat.BACKUP", false},
        {"Players.dat.aB1dEf", false},            // not letters only
        {"Players.dat.aBcDe", false},             // five letters
        {"Players.dat.aBcDeFg", false},           // seven letters
        {"Economy.dat.aBcDeF", false},            // no Economy.dat: maybe the only copy
        {".qWeRtY", false},                       // no name before the dot
        {"notes.txt.AbCdEf", false},              // a user's file, not one the program saves
        {"Fotos.ini.jpg.AbCdEf", false},
    };
    for (const auto& caso : casos)
        escribir(caso.nombre, "a complete save");
    ASSERT_TRUE(QFile::link(carpeta.filePath(QStringLiteral("Players.dat")), carpeta.filePath(QStringLiteral("Players.dat.LiNkEd"))));

    EXPECT_EQ(BorrarTemporalesHuerfanos(dir.path()), 7) << "this folder only";
    EXPECT_TRUE(carpeta.exists(QStringLiteral("Xml/900101/club.xml.AbCdEf")));
    EXPECT_EQ(BorrarTemporalesHuerfanos(dir.path(), true), 1);
    for (const auto& caso : casos)
        EXPECT_EQ(carpeta.exists(QString::fromUtf8(caso.nombre)), !caso.borrado) << caso.nombre;
    EXPECT_TRUE(QFileInfo(carpeta.filePath(QStringLiteral("Players.dat.LiNkEd"))).isSymLink());
    for (const char* tabla : {"Players.dat", "Sales.dat", "Xml/900101/club.xml"})
        EXPECT_EQ(LeerArchivo(carpeta.filePath(QString::fromUtf8(tabla))), QByteArray("the table")) << tabla;
    EXPECT_EQ(BorrarTemporalesHuerfanos(dir.filePath("missing"), true), 0);
}

// A real full disk: a small tmpfs of its own, in a private mount namespace
// (`unshare -rm`), filled to the last byte; this same test program runs in
// it with the folder named in the environment. A save there must raise and
// leave the old file as it was, not rename an empty copy over it.
const char* const kCarpetaLlena = "DNV_PRUEBA_DISCO_LLENO";

// Fills the file system of `carpeta` until a write fails for want of room.
bool Llenar(const QString& carpeta)
{
    const int fd = ::open(QFile::encodeName(carpeta + QStringLiteral("/relleno")).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray bloque(4096, 'x');
    for (qsizetype tamano : {qsizetype(4096), qsizetype(1)})
        while (::write(fd, bloque.constData(), size_t(tamano)) == tamano) {
        }
    const bool lleno = errno == ENOSPC;
    ::close(fd);
    return lleno;
}

TEST(SafeSaveFullDisk, TheOldFileStaysAndTheSaveRaises)
{
    const QString dentro = qEnvironmentVariable(kCarpetaLlena);
    if (dentro.isEmpty()) {
        // Outside: the same test again, inside a namespace of its own.
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            GTEST_SKIP() << "unshare is not installed";
        QTemporaryDir montaje;
        ASSERT_TRUE(montaje.isValid());
        QProcess prueba;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QString::fromLatin1(kCarpetaLlena), montaje.path());
        prueba.setProcessEnvironment(entorno);
        prueba.setProcessChannelMode(QProcess::MergedChannels);
        prueba.start(unshare, {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                               QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 77; exec \"$2\" "
                                              "--gtest_filter=SafeSaveFullDisk.*"),
                               QStringLiteral("sh"), montaje.path(), QCoreApplication::applicationFilePath()});
        ASSERT_TRUE(prueba.waitForFinished(60000));
        const QByteArray salida = prueba.readAll();
        if (prueba.exitCode() == 77 || salida.contains("unshare failed"))
            GTEST_SKIP() << "no private mount namespace here: " << salida.constData();
        EXPECT_EQ(prueba.exitCode(), 0) << salida.constData();
        EXPECT_TRUE(salida.contains("[  PASSED  ] 1 test")) << salida.constData();
        return;
    }
    const QString ruta = dentro + QStringLiteral("/Players.dat");
    const QByteArray antiguo = "the table as it was";
    GuardarArchivoSeguro(ruta, antiguo);
    ASSERT_TRUE(Llenar(dentro)) << "the file system did not fill up";
    for (const QByteArray& nuevo : {QByteArray("a few bytes"), QByteArray(100000, 'y')}) {
        try {
            GuardarArchivoSeguro(ruta, nuevo);
            ADD_FAILURE() << "a save on a full disk reported success (" << nuevo.size() << " bytes)";
        } catch (const EInOutError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Players.dat"))) << e.Message().toStdString();
        }
        EXPECT_EQ(LeerArchivo(ruta), antiguo);
        EXPECT_EQ(QDir(dentro).entryList(QDir::Files), (QStringList{"Players.dat", "relleno"}));
    }
    // Room made: the next save goes through.
    ASSERT_TRUE(QFile::remove(dentro + QStringLiteral("/relleno")));
    GuardarArchivoSeguro(ruta, "the new table");
    EXPECT_EQ(LeerArchivo(ruta), QByteArray("the new table"));
}

} // namespace
