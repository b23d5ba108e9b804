// Installation and upgrade: the first installation, the merge of the old
// settings (the old ini kept until the merged one is written, the legacy
// password dropped), the back-up, a default ini laid again, every data
// migration on a small folder, and a failed migration retried at the next
// start.

#include "shell/UMainInstalacion.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QByteArray kCabecera = "TIxoStringGrid\r\n1\r\n0\r\n0\r\n";

// A plain table of that many columns whose cells are "r.c" texts, except
// the last row, which is empty.
QByteArray Tabla(int columnas, int filas)
{
    QByteArray datos = kCabecera;
    for (int r = 0; r < filas; ++r)
        for (int c = 0; c < columnas; ++c)
            datos += (r + 1 < filas ? QByteArray::number(r) + '.' + QByteArray::number(c) : QByteArray()) + "\r\n";
    return datos;
}

// The new default ini of the installation under test.
const QByteArray kNuevo = "[Version]\r\nVersion=0401000\r\n"
                          "[Opciones]\r\nLanguage=English\r\nForma=60\r\n"
                          "[Partidos]\r\nOrientacion=9\r\n"
                          "[JuvenilesPosiciones]\r\nCheckBox1=1\r\n";

class InstalacionTest : public ::testing::Test {
protected:
    void SetUp() override { InstalarServicioMensajes(&mensajes); }
    void TearDown() override { InstalarServicioMensajes(nullptr); }

    QString Ruta(const QString& relativo) const { return carpeta.Archivo(relativo); }
    bool Existe(const QString& relativo) const { return QFile::exists(Ruta(relativo)); }
    QByteArray Leer(const QString& relativo) const { return LeerArchivo(Ruta(relativo)); }
    IniFile Ini() const { return IniFile(Ruta(QStringLiteral("Dornavel.ini"))); }
    qsizetype Lineas(const QString& relativo) const { return TIxoStringGrid::ContarLineas(Leer(relativo)); }

    // The table as a grid of that many columns.
    // The table as it stands: the tables here number their cells, in no
    // weekly table's shape.
    TIxoStringGrid Grid(const QString& relativo, int columnas, bool cifrada = false) const
    {
        TIxoStringGrid grid(columnas, 1, 0, 0);
        grid.Encryption = cifrada;
        const QByteArray datos = LeerArchivo(Ruta(relativo));
        grid.SetRowCount(int((TIxoStringGrid::ContarLineas(datos) - 4) / columnas));
        grid.CargarContenido(datos);
        return grid;
    }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
};

TEST_F(InstalacionTest, FirstInstallationMakesTheNewIniTheProgramIni)
{
    carpeta.Escribir(QStringLiteral("Dornavel.inn"), kNuevo);
    carpeta.Escribir(QStringLiteral("_install/data/version.txt"), "Dornavel\r\n4.01\r\n");
    ASSERT_TRUE(HayInstalacionNueva(carpeta.Ruta()));
    EjecutarInstalacion(carpeta.Ruta());

    EXPECT_FALSE(Existe(QStringLiteral("Dornavel.inn")));
    EXPECT_EQ(Ini().ReadString(QStringLiteral("Partidos"), QStringLiteral("Orientacion"), QString()), QStringLiteral("9"));
    EXPECT_FALSE(Ini().ValueExists(QStringLiteral("Version"), QStringLiteral("MigracionDesde")));
    EXPECT_TRUE(QDir(Ruta(QStringLiteral("data/Xml"))).exists());
    EXPECT_EQ(Leer(QStringLiteral("data/version.txt")), "Dornavel\r\n4.01\r\n");
    EXPECT_FALSE(QDir(Ruta(QStringLiteral("backup"))).exists()); // no data folder to back up
    EXPECT_FALSE(HayInstalacionNueva(carpeta.Ruta()));
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

TEST_F(InstalacionTest, UpgradeMergesTheOldSettingsAndBacksUp)
{
    const QByteArray viejo = "[Version]\r\nVersion=0400000\r\n"
                             "[Opciones]\r\nTeamID=1234\r\nLanguage=Español\r\n"
                             "[Conexion]\r\nCheckBoxLiga=-1\r\nRecordarPassword=1\r\nPassword=secreto\r\n"
                             "[JuvenilesPosiciones]\r\nCheckBox1=0\r\n"
                             "[CHPP]\r\nConsumerKey=mykey\r\nConsumerSecret=mysecret\r\n";
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), viejo);
    carpeta.Escribir(QStringLiteral("Dornavel.inn"), kNuevo);
    carpeta.Escribir(QStringLiteral("data/Players.dat"), "players");
    carpeta.Escribir(QStringLiteral("data/Xml/players.xml"), "<x/>");
    carpeta.Escribir(QStringLiteral("backup/stale.dat"), "old");
    EjecutarInstalacion(carpeta.Ruta());

    const IniFile ini = Ini();
    auto valor = [&ini](const char* seccion, const char* clave) {
        return ini.ReadString(QString::fromLatin1(seccion), QString::fromLatin1(clave), QStringLiteral("<none>"));
    };
    EXPECT_EQ(valor("Version", "Version"), QStringLiteral("0401000"));
    EXPECT_EQ(valor("Opciones", "TeamID"), QStringLiteral("1234"));
    EXPECT_EQ(valor("Opciones", "Language"), QStringLiteral("Español"));
    EXPECT_EQ(valor("Opciones", "Usuario"), QStringLiteral("0"));      // missing: the upgrade default
    EXPECT_EQ(valor("Partidos", "Orientacion"), QStringLiteral("7"));  // not the new ini's 9
    EXPECT_EQ(valor("Conexion", "CheckBoxLiga"), QStringLiteral("-1"));
    EXPECT_EQ(valor("Conexion", "RecordarPassword"), QStringLiteral("1"));
    EXPECT_EQ(valor("Conexion", "Password"), QStringLiteral("<none>"));
    EXPECT_EQ(valor("JuvenilesPosiciones", "CheckBox1"), QStringLiteral("1")); // not carried
    EXPECT_EQ(valor("Portero", "Porteria"), QStringLiteral("0"));
    EXPECT_EQ(valor("CHPP", "ConsumerKey"), QStringLiteral("mykey")); // the user's service settings stay
    EXPECT_EQ(valor("CHPP", "ConsumerSecret"), QStringLiteral("mysecret"));
    EXPECT_FALSE(Existe(QStringLiteral("Dornavel.inn")));
    // Nothing is below the old version's migrations: the record is gone.
    EXPECT_EQ(valor("Version", "MigracionDesde"), QStringLiteral("<none>"));

    // The back-up holds the old ini without the password and the tables
    // directly in data/; the older back-up is gone.
    EXPECT_FALSE(Existe(QStringLiteral("backup/stale.dat")));
    EXPECT_EQ(Leer(QStringLiteral("backup/Players.dat")), "players");
    EXPECT_FALSE(Existe(QStringLiteral("backup/players.xml")));
    const IniFile copia(Ruta(QStringLiteral("backup/Dornavel.ini")));
    EXPECT_EQ(copia.ReadString(QStringLiteral("Opciones"), QStringLiteral("TeamID"), QString()), QStringLiteral("1234"));
    EXPECT_FALSE(copia.ValueExists(QStringLiteral("Conexion"), QStringLiteral("Password")));
    EXPECT_FALSE(Leer(QStringLiteral("backup/Dornavel.ini")).contains("secreto"));
}

// The settings this program added to the ini outlive an upgrade: a folder
// whose tables are enciphered with its own key reads its proxy file after
// the upgrade, and the merged ini, which holds the consumer secret, is
// private like its back-up.
TEST_F(InstalacionTest, UpgradeKeepsTheCipherKeyAndTheProgramsOwnSettings)
{
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Version]\r\nVersion=0400000\r\n"
                                                     "[Conexion]\r\nClaveCifrado=ZQXWVUTS\r\n"
                                                     "[CHPP]\r\nConsumerSecret=mysecret\r\n"
                                                     "[Tarsimo]\r\nPropio=1\r\n");
    carpeta.Escribir(QStringLiteral("Dornavel.inn"), kNuevo);
    EstablecerClaveCifrado(QStringLiteral("ZQXWVUTS"));
    TIxoStringGrid proxy(1, 11, 0, 0);
    proxy.SetCells(0, 7, QStringLiteral("TOKEN-A"));
    carpeta.Escribir(QStringLiteral("data/ProxyConfig.dat"), proxy.ContenidoArchivo());
    EstablecerClaveCifrado(QString());

    EjecutarInstalacion(carpeta.Ruta());
    const IniFile ini = Ini();
    EXPECT_EQ(ini.ReadString(QStringLiteral("Conexion"), QStringLiteral("ClaveCifrado"), QString()), QStringLiteral("ZQXWVUTS"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Tarsimo"), QStringLiteral("Propio"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("CHPP"), QStringLiteral("ConsumerSecret"), QString()), QStringLiteral("mysecret"));
    for (const char* privado : {"Dornavel.ini", "backup/Dornavel.ini"})
        EXPECT_EQ(QFileInfo(Ruta(QString::fromLatin1(privado))).permissions()
                      & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
                  QFileDevice::Permissions())
            << privado << " is readable by others";

    // The program starts with the merged ini's key and reads the token.
    EstablecerClaveCifrado(ini.ReadString(QStringLiteral("Conexion"), QStringLiteral("ClaveCifrado"), QString()));
    EXPECT_EQ(Grid(QStringLiteral("data/ProxyConfig.dat"), 1, true).Cells(0, 7), QStringLiteral("TOKEN-A"));
    EstablecerClaveCifrado(QString());
}

TEST_F(InstalacionTest, OldIniStaysWhenTheMergedIniCannotBeWritten)
{
    // The old ini is reached through a link into a folder where no file can
    // be created, so the merged ini cannot be written over it.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/cmdline"), Ruta(QStringLiteral("Dornavel.ini"))));
    carpeta.Escribir(QStringLiteral("Dornavel.inn"), kNuevo);
    const TResultadoInstalacion resultado = Instalacion(carpeta.Ruta());
    EXPECT_FALSE(resultado.Hecha);
    EXPECT_TRUE(Existe(QStringLiteral("Dornavel.inn")));
    EXPECT_TRUE(QFileInfo(Ruta(QStringLiteral("Dornavel.ini"))).isSymLink());
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].startsWith(QStringLiteral("Error. ")));
}

TEST_F(InstalacionTest, TheSameVersionLaidAgainIsNoUpgrade)
{
    const QByteArray instalado = "[Version]\r\nVersion=0401000\r\n[Partidos]\r\nOrientacion=2\r\n";
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), instalado);
    carpeta.Escribir(QStringLiteral("Dornavel.inn"), kNuevo);
    carpeta.Escribir(QStringLiteral("data/Players.dat"), "players");
    ASSERT_TRUE(HayInstalacionNueva(carpeta.Ruta()));
    EjecutarInstalacion(carpeta.Ruta());
    EXPECT_FALSE(Existe(QStringLiteral("Dornavel.inn")));
    EXPECT_EQ(Leer(QStringLiteral("Dornavel.ini")), instalado);
    EXPECT_FALSE(QDir(Ruta(QStringLiteral("backup"))).exists());
    EXPECT_FALSE(HayInstalacionNueva(carpeta.Ruta()));
}

// ---------------------------------------------------------------------------
// Data migrations

TEST_F(InstalacionTest, TransfersGainsSixColumnsAndMovesThePlayerId)
{
    carpeta.Escribir(QStringLiteral("data/Transfers.dat"), Tabla(24, 3)); // header, one transfer, empty row
    ASSERT_TRUE(CorreccionesFormCreate(carpeta.Ruta(), QStringLiteral("0143000")));
    const TIxoStringGrid grid = Grid(QStringLiteral("data/Transfers.dat"), 30);
    EXPECT_EQ(Lineas(QStringLiteral("data/Transfers.dat")), 4 + 30 * 3);
    EXPECT_EQ(grid.Cells(23, 0), QString());
    EXPECT_EQ(grid.Cells(29, 0), QString());
    EXPECT_EQ(grid.Cells(22, 0), QStringLiteral("0.22"));
    EXPECT_EQ(grid.Cells(23, 1), QString());
    EXPECT_EQ(grid.Cells(29, 1), QStringLiteral("1.23"));
    EXPECT_EQ(grid.Cells(22, 1), QStringLiteral("1.22"));
}

TEST_F(InstalacionTest, TrainingWeekMarksBecomeMinutes)
{
    carpeta.EscribirIdioma({{QStringLiteral("General/YES"), QStringLiteral("yes")}, {QStringLiteral("General/NO"), QStringLiteral("no")}});
    QByteArray tabla = kCabecera;
    const QList<QStringList> filas = {
        {QStringLiteral("id"), QStringLiteral("t"), QStringLiteral("w"), QStringLiteral("P"), QStringLiteral("U"), QStringLiteral("S")},
        {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("10-01"), QStringLiteral("yes"), QStringLiteral("yes"), QStringLiteral("no")},
        {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("10-02"), QStringLiteral("no"), QStringLiteral("no"), QStringLiteral("yes")},
        {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("10-03"), QStringLiteral("no"), QStringLiteral("yes"), QStringLiteral("no")},
        {QString(), QString(), QString(), QString(), QString(), QString()},
    };
    for (const QStringList& fila : filas)
        for (const QString& celda : fila)
            tabla += celda.toUtf8() + "\r\n";
    carpeta.Escribir(QStringLiteral("data/TrainingWeek.dat"), tabla);
    ASSERT_TRUE(CorreccionesFormCreate(carpeta.Ruta(), QStringLiteral("0209000")));
    const TIxoStringGrid grid = Grid(QStringLiteral("data/TrainingWeek.dat"), 6);
    EXPECT_EQ(Lineas(QStringLiteral("data/TrainingWeek.dat")), 4 + 6 * 5);
    struct Esperada {
        const char* primario;
        const char* secundario;
        const char* subida;
    };
    const Esperada esperadas[] = {{"90", " 0", "yes"}, {" 0", "90", "no"}, {" 0", " 0", "yes"}};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(grid.Cells(3, r), QString::fromLatin1(esperadas[r - 1].primario)) << r;
        EXPECT_EQ(grid.Cells(4, r), QString::fromLatin1(esperadas[r - 1].secundario)) << r;
        EXPECT_EQ(grid.Cells(5, r), QString::fromLatin1(esperadas[r - 1].subida)) << r;
    }
    EXPECT_EQ(grid.Cells(3, 0), QStringLiteral("P")); // the header row is left
}

TEST_F(InstalacionTest, ReplacedFilesComeFromThePristineCopies)
{
    carpeta.Escribir(QStringLiteral("data/Defaults.dat"), "[Portero]\r\nPorteria=1\r\n");
    carpeta.Escribir(QStringLiteral("_install/data/Defaults.dat"), "[Portero]\r\nPorteria=90\r\nForma=55\r\n");
    carpeta.Escribir(QStringLiteral("data/EventsData.dat"), "old events");
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Version]\r\nVersion=0401000\r\n");
    // From "0210000" on: the defaults replaced and the weights reloaded; the
    // events table has no pristine copy here, so it stays as it is.
    ASSERT_TRUE(CorreccionesFormCreate(carpeta.Ruta(), QStringLiteral("0210000")));
    EXPECT_EQ(Leer(QStringLiteral("data/Defaults.dat")), "[Portero]\r\nPorteria=90\r\nForma=55\r\n");
    EXPECT_EQ(Leer(QStringLiteral("data/EventsData.dat")), "old events");
    const IniFile ini = Ini();
    EXPECT_EQ(ini.ReadString(QStringLiteral("Portero"), QStringLiteral("Porteria"), QString()), QStringLiteral("90"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Portero"), QStringLiteral("Condicion"), QString()), QStringLiteral("40"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Opciones"), QStringLiteral("Forma"), QString()), QStringLiteral("60"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Version"), QStringLiteral("Version"), QString()), QStringLiteral("0401000"));
}

TEST_F(InstalacionTest, UpgradeFrom0229000RunsTheLaterStepsOnly)
{
    carpeta.Escribir(QStringLiteral("data/Arena1.dat"), Tabla(20, 2));
    TIxoStringGrid proxy(1, 9, 0, 0);
    proxy.Encryption = true;
    proxy.SetCells(0, 7, QStringLiteral("token"));
    carpeta.Escribir(QStringLiteral("data/ProxyConfig.dat"), proxy.ContenidoArchivo());
    carpeta.Escribir(QStringLiteral("_install/data/Conn.dat"), "pristine conn");
    carpeta.Escribir(QStringLiteral("Tarsimo/data/Conn.dat"), "old conn");
    carpeta.Escribir(QStringLiteral("data/Players.dat"), Tabla(49, 3));
    for (const char* grupo : {"A", "B", "C", "D"})
        carpeta.Escribir(QStringLiteral("data/PlayersGroup%1.dat").arg(QLatin1String(grupo)), Tabla(58, 2));

    ASSERT_TRUE(CorreccionesFormCreate(carpeta.Ruta(), QStringLiteral("0229000")));
    EXPECT_EQ(Leer(QStringLiteral("data/Arena1.dat")), Tabla(20, 2)); // "0229000" itself does not run
    const TIxoStringGrid leido = Grid(QStringLiteral("data/ProxyConfig.dat"), 1, true);
    EXPECT_EQ(leido.RowCount(), 11);
    EXPECT_EQ(leido.Cells(0, 7), QStringLiteral("token"));
    EXPECT_EQ(QFile::permissions(Ruta(QStringLiteral("data/ProxyConfig.dat"))) & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_EQ(Leer(QStringLiteral("Tarsimo/data/Conn.dat")), "pristine conn");
    EXPECT_EQ(QFile::permissions(Ruta(QStringLiteral("Tarsimo/data/Conn.dat"))) & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_EQ(Lineas(QStringLiteral("data/Players.dat")), 4 + 51 * 3);
    EXPECT_EQ(Grid(QStringLiteral("data/Players.dat"), 51).Cells(48, 1), QStringLiteral("1.48"));
    EXPECT_EQ(Lineas(QStringLiteral("data/PlayersGroupD.dat")), 4 + 61 * 2);
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

TEST_F(InstalacionTest, ArenaTablesGainAColumnFrom0228000)
{
    carpeta.Escribir(QStringLiteral("data/Arena1.dat"), Tabla(20, 3));
    carpeta.Escribir(QStringLiteral("data/Arena2.dat"), Tabla(20, 2));
    ASSERT_TRUE(CorreccionesFormCreate(carpeta.Ruta(), QStringLiteral("0228999")));
    EXPECT_EQ(Lineas(QStringLiteral("data/Arena1.dat")), 4 + 21 * 3);
    EXPECT_EQ(Lineas(QStringLiteral("data/Arena2.dat")), 4 + 21 * 2);
    EXPECT_EQ(Grid(QStringLiteral("data/Arena1.dat"), 21).Cells(19, 1), QStringLiteral("1.19"));
}

TEST_F(InstalacionTest, AFailedMigrationIsReportedAndRetriedAtTheNextStart)
{
    // The proxy file is damaged (a line that is no cipher text): "0300000"
    // fails and ends the migrations; the later ones wait.
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Version]\r\nVersion=0229000\r\n");
    carpeta.Escribir(QStringLiteral("Dornavel.inn"), kNuevo);
    carpeta.Escribir(QStringLiteral("data/ProxyConfig.dat"), kCabecera + "not hex\r\n");
    carpeta.Escribir(QStringLiteral("data/Players.dat"), Tabla(49, 2));
    EjecutarInstalacion(carpeta.Ruta());
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].startsWith(QStringLiteral("Error. No version update. ")));
    EXPECT_EQ(Lineas(QStringLiteral("data/Players.dat")), 4 + 49 * 2);
    EXPECT_EQ(Ini().ReadString(QStringLiteral("Version"), QStringLiteral("Version"), QString()), QStringLiteral("0401000"));
    EXPECT_FALSE(Existe(QStringLiteral("Dornavel.inn")));
    ASSERT_TRUE(HayInstalacionNueva(carpeta.Ruta()));

    // Next start, the file mended: the rest runs, once; the group tables
    // that are not there are named in one message.
    carpeta.Escribir(QStringLiteral("data/ProxyConfig.dat"), kCabecera + "\r\n");
    EjecutarInstalacion(carpeta.Ruta());
    ASSERT_EQ(mensajes.textos.size(), 2);
    EXPECT_TRUE(mensajes.textos[1].contains(QStringLiteral("data/PlayersGroupA.dat")));
    EXPECT_EQ(Grid(QStringLiteral("data/ProxyConfig.dat"), 1, true).RowCount(), 11);
    EXPECT_EQ(Lineas(QStringLiteral("data/Players.dat")), 4 + 51 * 2);
    EXPECT_FALSE(HayInstalacionNueva(carpeta.Ruta()));
    EXPECT_FALSE(Ini().ValueExists(QStringLiteral("Version"), QStringLiteral("MigracionesHechas")));
}

TEST_F(InstalacionTest, TheWideningsOf0314000StandAloneAndRunOnce)
{
    carpeta.Escribir(QStringLiteral("data/Players.dat"), Tabla(49, 2));
    carpeta.Escribir(QStringLiteral("data/PlayersGroupA.dat"), Tabla(58, 2));
    const QByteArray danada = Tabla(58, 2) + "surplus\r\n";
    carpeta.Escribir(QStringLiteral("data/PlayersGroupB.dat"), danada);
    carpeta.Escribir(QStringLiteral("data/PlayersGroupC.dat"), Tabla(58, 2));
    // The damaged table's failure is ignored, as the design ignores it; the
    // missing one is skipped and named once.
    EXPECT_TRUE(CorreccionesFormCreate(carpeta.Ruta(), QStringLiteral("0313000")));
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].contains(QStringLiteral("data/PlayersGroupD.dat")));
    EXPECT_FALSE(mensajes.textos[0].contains(QStringLiteral("PlayersGroupB")));
    EXPECT_EQ(Lineas(QStringLiteral("data/Players.dat")), 4 + 51 * 2);
    EXPECT_EQ(Lineas(QStringLiteral("data/PlayersGroupA.dat")), 4 + 61 * 2);
    EXPECT_EQ(Lineas(QStringLiteral("data/PlayersGroupC.dat")), 4 + 61 * 2);
    EXPECT_EQ(Leer(QStringLiteral("data/PlayersGroupB.dat")), danada); // left as it was
    EXPECT_FALSE(Existe(QStringLiteral("data/PlayersGroupD.dat")));      // nothing to widen
    // No migration is left pending: nothing is retried or said again at the
    // next start.
    EXPECT_FALSE(HayInstalacionNueva(carpeta.Ruta()));
}

} // namespace
