#pragma once
// The real program started headless (offscreen) on a program folder, as a
// user starts it, and driven through its single-instance socket
// (gui/InstanciaUnica.h, shell/UMain.h). Whatever is still running when the
// object goes is killed. For the tests that link the application.

#include "gui/InstanciaUnica.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

class ProgramaReal {
public:
    // `carpeta`: the program folder, ending in "/", holding the executable.
    explicit ProgramaReal(QString carpeta) : carpeta_(std::move(carpeta)) {}
    ~ProgramaReal()
    {
        for (auto& proceso : procesos_)
            if (proceso->state() != QProcess::NotRunning) {
                proceso->kill();
                proceso->waitForFinished(5000);
            }
    }
    ProgramaReal(const ProgramaReal&) = delete;
    ProgramaReal& operator=(const ProgramaReal&) = delete;

    // `otras`: variables added to the environment. `lanzador`: a command and
    // its arguments that start the program, whose path is added as the last
    // argument (none: the program itself).
    QProcess& Lanzar(const QProcessEnvironment& otras = QProcessEnvironment(), const QStringList& lanzador = {})
    {
        auto proceso = std::make_unique<QProcess>();
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(otras);
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        proceso->setProcessEnvironment(entorno);
        proceso->setWorkingDirectory(carpeta_);
        proceso->setStandardOutputFile(QProcess::nullDevice());
        const QString programa = carpeta_ + QStringLiteral("Dornavel");
        if (lanzador.isEmpty())
            proceso->start(programa, QStringList());
        else
            proceso->start(lanzador.first(), lanzador.mid(1) << programa);
        procesos_.push_back(std::move(proceso));
        return *procesos_.back();
    }

    // The running program's answer to "pestanas" (the selected tab and the
    // captions), once it answers; empty when it never does.
    QStringList Pestanas(const QProcess& proceso) const
    {
        using namespace std::chrono_literals;
        const auto limite = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < limite && proceso.state() != QProcess::NotRunning) {
            const QByteArray respuesta = TInstanciaUnica::EnviarOrden(carpeta_, "pestanas", 1000);
            if (!respuesta.isEmpty())
                return QString::fromUtf8(respuesta).split(QLatin1Char('\t'));
            QThread::msleep(25);
        }
        return QStringList();
    }

    // An order and its answer, waiting as long as a page or a download may
    // take.
    QString Orden(const QByteArray& orden, int esperaMs = 240000) const
    {
        return QString::fromUtf8(TInstanciaUnica::EnviarOrden(carpeta_, orden, esperaMs));
    }

    // Asks the program to close as the user would and waits for its end.
    void Cerrar(QProcess& proceso) const
    {
        EXPECT_EQ(TInstanciaUnica::EnviarOrden(carpeta_, "cerrar"), QByteArray("ok"));
        ASSERT_TRUE(proceso.waitForFinished(30000));
        EXPECT_EQ(proceso.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(proceso.exitCode(), 0) << proceso.readAllStandardError().constData();
    }

private:
    QString carpeta_;
    std::vector<std::unique_ptr<QProcess>> procesos_;
};
