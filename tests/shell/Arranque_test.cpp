// The real program, started headless on a copy of the built program folder
// (the program folder is the executable's folder). The test talks to it
// through its single-instance socket: "pestanas" reports the tabs and
// "cerrar" closes the main window as the user would.

#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "gui/InstanciaUnica.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

// A folder copied with its subfolders (the program's own folder copy works
// only below its program folder).
bool CopiarArbol(const QString& origen, const QString& destino)
{
    const QDir desde(origen);
    bool todo = QDir().mkpath(destino);
    QDirIterator it(origen, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        const QString copia = QDir(destino).filePath(desde.relativeFilePath(ruta));
        todo = (it.fileInfo().isDir() ? QDir().mkpath(copia) : QFile::copy(ruta, copia)) && todo;
    }
    return todo;
}

class Arranque : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporal.isValid());
        carpeta = temporal.path() + QLatin1Char('/');
        // What the build laid out, without anything a run left there.
        const QDir programa(QStringLiteral(DORNAVEL_PROGRAM_DIR));
        ASSERT_TRUE(programa.exists(QStringLiteral("Dornavel")));
        const QStringList dejados{"data", "backup", "Dornavel.ini"};
        for (const QFileInfo& entrada : programa.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (dejados.contains(entrada.fileName()))
                continue;
            const QString destino = carpeta + entrada.fileName();
            if (entrada.isDir())
                ASSERT_TRUE(CopiarArbol(entrada.filePath(), destino)) << qPrintable(entrada.fileName());
            else
                ASSERT_TRUE(QFile::copy(entrada.filePath(), destino)) << qPrintable(entrada.fileName());
        }
    }

    void TearDown() override
    {
        for (auto& proceso : procesos)
            if (proceso->state() != QProcess::NotRunning) {
                proceso->kill();
                proceso->waitForFinished(5000);
            }
    }

    QProcess& Lanzar()
    {
        auto proceso = std::make_unique<QProcess>();
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        proceso->setProcessEnvironment(entorno);
        proceso->setWorkingDirectory(carpeta);
        proceso->start(carpeta + QStringLiteral("Dornavel"), QStringList());
        procesos.push_back(std::move(proceso));
        return *procesos.back();
    }

    // The running program's answer to "pestanas", once it answers.
    QStringList Pestanas(const QProcess& proceso)
    {
        const auto limite = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < limite && proceso.state() != QProcess::NotRunning) {
            const QByteArray respuesta = TInstanciaUnica::EnviarOrden(carpeta, "pestanas", 1000);
            if (!respuesta.isEmpty())
                return QString::fromUtf8(respuesta).split(QLatin1Char('\t'));
            QThread::msleep(100);
        }
        return QStringList();
    }

    // Asks the program to close and waits for its end.
    void Cerrar(QProcess& proceso)
    {
        EXPECT_EQ(TInstanciaUnica::EnviarOrden(carpeta, "cerrar"), QByteArray("ok"));
        ASSERT_TRUE(proceso.waitForFinished(30000));
        EXPECT_EQ(proceso.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(proceso.exitCode(), 0) << proceso.readAllStandardError().constData();
    }

    QTemporaryDir temporal;
    QString carpeta;
    std::vector<std::unique_ptr<QProcess>> procesos;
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

} // namespace
