// The update's reading of the program site: the version page's answer and
// code, the version label, a version's release notes in the history page,
// the published checksum, and the backup folders beside the program.

#include "connection/Actualizacion.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PaginaVersion, NuevaViejaONada)
{
    const struct {
        const char* pagina;
        const char* ajustes;
        const char* resultado;
        const char* codigo;
    } casos[] = {
        {"<html><body><p>Version=0314000</p></body></html>", "0313000", "New", "0314000"},
        {"<html><body><p>Version=0314000</p></body></html>", "0314000", "Old", "0314000"},
        {"<html><body><p>Version=0313000</p></body></html>", "0314000", "Old", "0313000"},
        // Settings without a code: nothing is ever newer than 9999999.
        {"<html><body>Version=0500000</body></html>", "9999999", "Old", "0500000"},
        // The first "=" of the body must follow "Version"; an "=" in the
        // head does not count.
        {"<html><head><meta charset=\"utf-8\"></head><body>Version=0314000</body></html>", "0313000", "New",
         "0314000"},
        {"<html><body>Build=0314000 Version=0314000</body></html>", "0313000", "No", ""},
        {"<html><body>Version 0314000</body></html>", "0313000", "No", ""},
        {"", "0313000", "No", ""},
        // The code must be seven digits before it names a file.
        {"<body>Version=031400</body>", "0313000", "No", ""},
        {"<body>Version=03140a0</body>", "0313000", "No", ""},
        {"<body>Version=../../x</body>", "0313000", "No", ""},
        {"Version=0314000", "0313000", "New", "0314000"},
    };
    for (const auto& c : casos) {
        QString codigo = QStringLiteral("basura");
        EXPECT_EQ(ResultadoPaginaVersion(QString::fromUtf8(c.pagina), QLatin1String(c.ajustes), codigo),
                  QLatin1String(c.resultado))
            << c.pagina;
        EXPECT_EQ(codigo, QLatin1String(c.codigo)) << c.pagina;
    }
}

TEST(PaginaVersion, EtiquetaYNombreDelInstalador)
{
    EXPECT_EQ(EtiquetaVersion(QStringLiteral("0314000")), QStringLiteral("3.14"));
    EXPECT_EQ(EtiquetaVersion(QStringLiteral("0401000")), QStringLiteral("4.01"));
    EXPECT_EQ(EtiquetaVersion(QStringLiteral("314000")), QString());
    EXPECT_EQ(NombreInstalador(QStringLiteral("3.14")), QStringLiteral("Dornavel_setup_3.14.tar.gz"));
}

TEST(PaginaVersion, NotasDeUnaVersion)
{
    const QString historia = QStringLiteral("Dornavel<BR>---------------<BR>3.15<BR>uno<BR>---------------<BR>"
                                            "3.14<BR>dos<BR>tres<BR>sin salto---------------<BR>3.13<BR>cuatro<BR>");
    // The section of the version, up to the next marker; the text after its
    // last "<BR>" is not a line.
    EXPECT_EQ(NotasVersion(historia, QStringLiteral("3.14")), (QStringList{"3.14", "dos", "tres"}));
    // A label that does not occur: from the second dash of the first marker
    // up to the next full marker.
    EXPECT_EQ(NotasVersion(historia, QStringLiteral("9.99")),
              (QStringList{QString(14, QLatin1Char('-')), "3.15", "uno"}));
    EXPECT_EQ(NotasVersion(QStringLiteral("<p>no markers at all</p>"), QStringLiteral("3.14")), QStringList());
}

TEST(PaginaVersion, SumaPublicada)
{
    const QString suma = QString(64, QLatin1Char('a'));
    EXPECT_EQ(SumaPublicada(QStringLiteral("<p>SHA256=") + suma.toUpper() + QStringLiteral("</p>")), suma);
    EXPECT_EQ(SumaPublicada(QStringLiteral("<p>sha256 = ") + suma + QStringLiteral("</p>")), suma);
    EXPECT_EQ(SumaPublicada(QStringLiteral("SHA256=") + suma.left(63)), QString());
    EXPECT_EQ(SumaPublicada(QStringLiteral("SHA256=") + suma + QStringLiteral("b")), QString());
    EXPECT_EQ(SumaPublicada(QStringLiteral("Version=0314000")), QString());
}

TEST(PaginaVersion, SumaDeUnArchivo)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("a.bin"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    // SHA-256 of "abc" (FIPS 180-2, appendix B.1).
    EXPECT_EQ(SumaArchivo(ruta), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(SumaArchivo(dir.filePath(QStringLiteral("falta"))), QString());
}

TEST(CopiasDeSeguridad, CarpetaAlLadoDelProgramaYCopiasExistentes)
{
    EXPECT_EQ(CarpetaCopias(QStringLiteral("/opt/Games/Dornavel/")), QStringLiteral("/opt/Games/Dornavel_backup/"));
    QTemporaryDir dir;
    const QString copias = CarpetaCopias(dir.filePath(QStringLiteral("Dornavel/")));
    EXPECT_EQ(CopiasExistentes(copias), QStringList());
    for (const char* nombre : {"3.14", "3.13"})
        QDir().mkpath(copias + QLatin1String(nombre));
    QFile(copias + QStringLiteral("notas.txt")).open(QIODevice::WriteOnly);
    EXPECT_EQ(CopiasExistentes(copias), (QStringList{"3.13", "3.14"}));
}

} // namespace
