#include "Proceso.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

bool ExecAndWait(const QString& programa, const QStringList& argumentos, int limiteMs)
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
        // No window messages are processed meanwhile. A program that is
        // still running at the limit is ended, so the caller goes on.
        if (!proceso.waitForFinished(limiteMs < 0 ? -1 : limiteMs)) {
            proceso.kill();
            proceso.waitForFinished(5000);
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
