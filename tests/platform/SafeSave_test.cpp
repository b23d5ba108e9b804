#include "platform/SafeSave.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// What an interrupted save leaves is "<name>.XXXXXX" (six random letters)
// beside "<name>"; only that goes, and only beside its file.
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
        {"Players.dat.qWeRtY", true},             // a complete copy left by a kill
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

    EXPECT_EQ(BorrarTemporalesHuerfanos(dir.path()), 2) << "this folder only";
    EXPECT_TRUE(carpeta.exists(QStringLiteral("Xml/900101/club.xml.AbCdEf")));
    EXPECT_EQ(BorrarTemporalesHuerfanos(dir.path(), true), 1);
    for (const auto& caso : casos)
        EXPECT_EQ(carpeta.exists(QString::fromUtf8(caso.nombre)), !caso.borrado) << caso.nombre;
    EXPECT_TRUE(QFileInfo(carpeta.filePath(QStringLiteral("Players.dat.LiNkEd"))).isSymLink());
    for (const char* tabla : {"Players.dat", "Sales.dat", "Xml/900101/club.xml"})
        EXPECT_EQ(LeerArchivo(carpeta.filePath(QString::fromUtf8(tabla))), QByteArray("the table")) << tabla;
    EXPECT_EQ(BorrarTemporalesHuerfanos(dir.filePath("missing"), true), 0);
}

} // namespace
