#pragma once
// The local stand-in of the outside services (tools/standin/standin.py) run
// as a child process on a free loopback port: quiet, leaving no compiled
// files in the source tree, and stopped when the object goes.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

class ProcesoStandIn {
public:
    ProcesoStandIn() = default;
    ~ProcesoStandIn() { Parar(); }
    ProcesoStandIn(const ProcesoStandIn&) = delete;
    ProcesoStandIn& operator=(const ProcesoStandIn&) = delete;

    // Starts the stand-in with further arguments; its port, or 0 when
    // python3 is missing or the stand-in did not start.
    int Arrancar(const QStringList& argumentos = {})
    {
        const QString python = Python();
        if (python.isEmpty())
            return 0;
        Preparar(proceso_);
        proceso_.start(python, QStringList{QStringLiteral(DORNAVEL_SOURCE_DIR "/tools/standin/standin.py"),
                                           QStringLiteral("--port"), QStringLiteral("0")}
                                   + argumentos);
        return LeerPuerto(proceso_);
    }

    void Parar()
    {
        if (proceso_.state() == QProcess::NotRunning)
            return;
        proceso_.terminate();
        if (!proceso_.waitForFinished(5000)) {
            proceso_.kill();
            proceso_.waitForFinished(5000);
        }
    }

    // The Python interpreter: the one the build found, where a version
    // manager's shim on the PATH costs a third of a second per start, else
    // python3 on the PATH; empty when there is none.
    static QString Python();

    // Makes in the folder `carpeta` a throw-away authority's certificate
    // (ca.pem) and the certificate for 127.0.0.1 it signed, with its key
    // (server.pem, server.key), for a stand-in that speaks https; false when
    // openssl is missing or one of its steps failed.
    static bool CrearCertificados(const QString& carpeta);

    // Quiet (its request log would show OAuth parameters), and leaving no
    // compiled files in the source tree.
    static void Preparar(QProcess& proceso)
    {
        proceso.setStandardErrorFile(QProcess::nullDevice());
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
        proceso.setProcessEnvironment(entorno);
    }

    // Runs a Python script of the sources, prepared as above; its exit code,
    // -1 when it did not end normally within two minutes.
    static int EjecutarPython(const QStringList& argumentos)
    {
        QProcess proceso;
        Preparar(proceso);
        proceso.start(Python(), argumentos);
        if (!proceso.waitForFinished(120000))
            return -1;
        return proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
    }

    // The port a stand-in writes on its first line. A loaded machine (and an
    // interpreter started through a version manager) can take a while.
    static int LeerPuerto(QProcess& proceso)
    {
        const QDeadlineTimer limite(60000);
        if (!proceso.waitForStarted(int(limite.remainingTime())))
            return 0;
        QByteArray linea;
        while (!linea.contains('\n') && !limite.hasExpired() && proceso.waitForReadyRead(int(limite.remainingTime())))
            linea += proceso.readAllStandardOutput();
        return linea.trimmed().toInt();
    }

private:
    QProcess proceso_;
};
