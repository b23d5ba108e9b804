// The real program, started headless on a copy of the built program folder
// (the program folder is the executable's folder). The test talks to it
// through its single-instance socket: "pestanas" reports the tabs and
// "cerrar" closes the main window as the user would.

#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "squad/EdicionEquipo.h"
#include "support/CopiaArbol.h"
#include "support/DescargaReal.h"
#include "support/ProgramaReal.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

class Arranque : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporal.isValid());
        carpeta = temporal.path() + QLatin1Char('/');
        programa = std::make_unique<ProgramaReal>(carpeta);
        // What the build laid out, without anything a run left there.
        const QDir construido(QStringLiteral(DORNAVEL_PROGRAM_DIR));
        ASSERT_TRUE(construido.exists(QStringLiteral("Dornavel")));
        const QStringList dejados{"data", "backup", "Dornavel.ini"};
        for (const QFileInfo& entrada : construido.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (dejados.contains(entrada.fileName()))
                continue;
            const QString destino = carpeta + entrada.fileName();
            if (entrada.isDir())
                ASSERT_TRUE(CopiarArbol(entrada.filePath(), destino)) << qPrintable(entrada.fileName());
            else
                ASSERT_TRUE(QFile::copy(entrada.filePath(), destino)) << qPrintable(entrada.fileName());
        }
    }

    QProcess& Lanzar() { return programa->Lanzar(); }
    QStringList Pestanas(const QProcess& proceso) { return programa->Pestanas(proceso); }
    void Cerrar(QProcess& proceso) { programa->Cerrar(proceso); }

    QTemporaryDir temporal;
    QString carpeta;
    std::unique_ptr<ProgramaReal> programa;
};

TEST_F(Arranque, PrimeraEjecucionYLuegoConEquipo)
{
    // First start: the folders and data files are made, and without a team
    // id only Connection and Info are shown, Info selected.
    QProcess& primero = Lanzar();
    EXPECT_EQ(Pestanas(primero), (QStringList{"1", "Connection", "Info"}));
    for (const QLatin1StringView nombre : Ruta::ArchivosDatos)
        EXPECT_TRUE(QFile::exists(carpeta + Ruta::Data + nombre)) << nombre.data();
    for (const QLatin1StringView sub : {Ruta::Export, Ruta::XmlNationalTeam, Ruta::XmlPlayers, Ruta::XmlSeries})
        EXPECT_TRUE(QDir(carpeta + sub).exists()) << sub.data();
    EXPECT_TRUE(QFile::exists(carpeta + Ruta::IniPrograma));

    // A second start finds the first, asks it to come to the front and ends.
    QProcess& segundo = Lanzar();
    ASSERT_TRUE(segundo.waitForFinished(30000));
    EXPECT_EQ(segundo.exitCode(), 0);
    EXPECT_EQ(Pestanas(primero).size(), 3);
    Cerrar(primero);

    // With a team id every tab is there.
    {
        IniFile ini(carpeta + Ruta::IniPrograma);
        ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("TeamID"), QStringLiteral("123456"));
        ini.UpdateFile();
    }
    QProcess& conEquipo = Lanzar();
    const QStringList pestanas = Pestanas(conEquipo);
    EXPECT_EQ(pestanas,
              (QStringList{"14", "Connection", "Team", "Matches", "Serie", "Youth squad", "Youth", "Training",
                           "Experience", "Economy", "Arena", "National team", "Transfers", "Tools", "Options",
                           "Info"}));
    Cerrar(conEquipo);
    EXPECT_EQ(IniFile(carpeta + Ruta::IniPrograma).ReadString(QStringLiteral("Opciones"), QStringLiteral("TeamID"),
                                                                QString()),
              QStringLiteral("123456"));
}

// The real program on a folder whose every table is unreadable: no message
// box holds the start (the window answers and a close order ends the
// program, exit code 0), and no damaged file is written.
TEST_F(Arranque, ConTodasLasTablasIlegiblesArrancaSinCuadroYCierraAlPedirlo)
{
    QProcess& primero = Lanzar();
    ASSERT_EQ(Pestanas(primero).size(), 3);
    Cerrar(primero);
    {
        IniFile ini(carpeta + Ruta::IniPrograma);
        ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("TeamID"), QStringLiteral("123456"));
        ini.UpdateFile();
    }
    const QStringList sinTabla{"Defaults.dat", "AcademyPlayersComments.dat", "AcademyScoutsOffers.dat",
                               "AcademyTrainingComments.dat"};
    const QByteArray danada = "TIxoStringGrid\r\n1\r\n"; // ends before its header does
    QStringList danadas;
    for (const QLatin1StringView nombre : Ruta::ArchivosDatos) {
        if (sinTabla.contains(QString(nombre)))
            continue;
        QFile archivo(carpeta + Ruta::Data + nombre);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) << nombre.data();
        archivo.write(danada);
        danadas << archivo.fileName();
    }

    QProcess& danado = Lanzar();
    EXPECT_EQ(Pestanas(danado).size(), 16);
    Cerrar(danado);
    for (const QString& tabla : danadas) {
        QFile archivo(tabla);
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(archivo.readAll(), danada) << qPrintable(tabla);
    }
}

// A position the user chose on the Team tab waits for its save (every write
// fails as on a full disk) when the system ends the program: SIGTERM (a
// shutdown, the session's end) or SIGINT runs the window's close, opens no
// box, and the program ends with exit code 0. With room made before, the
// choice reaches the players table. On a disk that stays full the table
// keeps what it had, as the tab's notice warned, and the close tells on
// standard error what was not saved. Before, the signal ended the program
// at once (exit 143) and the choice was lost in silence either way.
TEST_F(Arranque, ElFinQuePideElSistemaGuardaLoQueGuardaElCierreDeLaVentana)
{
    const QString kCorte = QStringLiteral(DORNAVEL_CORTE_GUARDADOS);
    ASSERT_TRUE(QFile::exists(kCorte));
    {
        IniFile ini(carpeta + Ruta::IniPrograma);
        for (const char* clave : {"Language", "LanguageOld"})
            ini.WriteString(QStringLiteral("Opciones"), QLatin1String(clave), QStringLiteral("English"));
        ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("TeamID"), QStringLiteral("123456"));
        ini.UpdateFile();
    }
    const QString jugadores = carpeta + QStringLiteral("data/Players.dat");
    ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("data")));
    TablaDeAna(jugadores);
    QFile tabla(jugadores);
    ASSERT_TRUE(tabla.open(QIODevice::ReadOnly));
    const QByteArray antes = tabla.readAll();
    tabla.close();
    const QString registro = temporal.filePath(QStringLiteral("registro.txt"));
    const QString marca = temporal.filePath(QStringLiteral("lleno"));
    const struct {
        const char* caso;
        int senal;
        bool sitio; // room made before the signal
    } casos[] = {
        {"SIGTERM, the disk still full", SIGTERM, false},
        {"SIGTERM, room made", SIGTERM, true},
        {"SIGINT, room made", SIGINT, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ASSERT_TRUE(tabla.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tabla.write(antes);
        tabla.close();
        // While the mark exists the disk has room for no byte.
        QProcessEnvironment entorno = descarga::EntornoGuardados(kCorte, carpeta, registro, marca);
        entorno.insert(QStringLiteral("DNV_GUARDADOS_MODO"), QStringLiteral("presupuesto"));
        entorno.insert(QStringLiteral("DNV_GUARDADOS_CORTE"), QStringLiteral("0"));
        QProcess& proceso = programa->Lanzar(entorno);
        ASSERT_EQ(Pestanas(proceso).size(), 16);
        QFile lleno(marca);
        ASSERT_TRUE(lleno.open(QIODevice::WriteOnly));
        lleno.close();
        // Ana's position: the first role of the chooser, after the blank and
        // the nineteen positions.
        const QString aviso = programa->Orden(QByteArray(OrdenPosicionEquipo) + "1 20");
        EXPECT_TRUE(aviso.contains(QStringLiteral("data/Players.dat"))) << aviso.toStdString();
        EXPECT_TRUE(aviso.contains(QStringLiteral("those it cannot save are lost")))
            << aviso.toStdString();
        if (caso.sitio) {
            ASSERT_TRUE(QFile::remove(marca));
        }
        ASSERT_EQ(::kill(pid_t(proceso.processId()), caso.senal), 0);
        ASSERT_TRUE(proceso.waitForFinished(30000));
        const QString errores = QString::fromUtf8(proceso.readAllStandardError());
        EXPECT_EQ(proceso.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(proceso.exitCode(), 0) << errores.toStdString();
        EXPECT_EQ(descarga::Registro(registro, QStringLiteral("box\t")), QStringList());
        TIxoStringGrid leida(51, 1, 0, 0);
        leida.Encryption = false;
        leida.CargarDimensionado(jugadores);
        if (caso.sitio) {
            EXPECT_TRUE(leida.Cells(ColJugadores::MejorPosicion, 1).startsWith(QStringLiteral("** ")))
                << leida.Cells(ColJugadores::MejorPosicion, 1).toStdString();
        } else {
            EXPECT_EQ(leida.Cells(ColJugadores::MejorPosicion, 1), QStringLiteral("CD  3,00")) << "the file as it was";
            EXPECT_TRUE(errores.contains(QStringLiteral("Dornavel closes without what follows, which could not be "
                                                        "saved:\nError. Saving table data/Players.dat.")))
                << errores.toStdString();
            QFile::remove(marca);
        }
    }
}

} // namespace
