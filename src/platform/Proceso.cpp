#include "Proceso.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>

namespace {

// Asks the program to end and kills it when it has not ended in two seconds.
void TerminarProceso(QProcess& proceso)
{
    proceso.terminate();
    if (!proceso.waitForFinished(2000)) {
        proceso.kill();
        proceso.waitForFinished(5000);
    }
}

} // namespace

bool ExecAndWait(const QString& programa, const QStringList& argumentos, int limiteMs, const TDetenerProceso& detener)
{
    try {
        // The program runs in its own folder, with the arguments handed over
        // one by one (no shell reads them).
        const QFileInfo info(programa);
        QProcess proceso;
        proceso.setProgram(programa.contains(QLatin1Char('/')) ? info.absoluteFilePath() : programa);
        proceso.setArguments(argumentos);
        proceso.setWorkingDirectory(info.absolutePath());
        proceso.setStandardInputFile(QProcess::nullDevice());
        proceso.setProcessChannelMode(QProcess::ForwardedChannels);
        proceso.start();
        if (!proceso.waitForStarted())
            return false;
        const QCoreApplication* aplicacion = QCoreApplication::instance();
        const bool conBucle = aplicacion && QThread::currentThread() == aplicacion->thread();
        QElapsedTimer reloj;
        reloj.start();
        while (proceso.state() != QProcess::NotRunning) {
            if ((detener && detener()) || (limiteMs >= 0 && reloj.elapsed() >= limiteMs)) {
                TerminarProceso(proceso);
                break;
            }
            if (conBucle) {
                // The window's events run while the program works; the loop
                // wakes when it ends, or to look at the stop and the limit.
                QEventLoop espera;
                QObject::connect(&proceso, &QProcess::finished, &espera, &QEventLoop::quit);
                QTimer::singleShot(100, &espera, &QEventLoop::quit);
                espera.exec();
            } else {
                proceso.waitForFinished(100);
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

namespace {

TFinPrograma& FinPrograma()
{
    static TFinPrograma fin;
    return fin;
}

} // namespace

void EstablecerFinPrograma(TFinPrograma fin)
{
    FinPrograma() = std::move(fin);
}

void TerminarProgramaAhora()
{
    if (FinPrograma())
        FinPrograma()();
    else
        QCoreApplication::exit(0);
}
