#pragma once
// Starting another program and waiting for it; ending this one at once.

#include <QString>
#include <QStringList>

#include <functional>

// Time a caller of ExecAndWait waits for the started program by default.
constexpr int EsperaProcesoPorDefectoMs = 10 * 60 * 1000;

// Asked about ten times a second while ExecAndWait waits: true ends the
// program at once.
using TDetenerProceso = std::function<bool()>;

// Starts a program with an argument vector (never a shell), in the
// program's own folder, and waits for it at most `limiteMs`. On the
// application's thread the wait keeps its event loop running, so the window
// paints and answers (a Stop button included); elsewhere it blocks. The
// program is ended (asked to end, killed when it does not within two
// seconds) when it is still running at the limit or when `detener` says so.
// True when the program was started.
bool ExecAndWait(const QString& programa, const QStringList& argumentos = QStringList(),
                 int limiteMs = EsperaProcesoPorDefectoMs, const TDetenerProceso& detener = {});

// Ending the program at once, once its callers have saved what they hold
// (a language change saves the pending edits and the ini first, and is
// refused when it cannot; the update's install step closes the main window
// first). It goes through this one function so tests can catch it; by
// default it leaves the event loop (QCoreApplication::exit(0)).
using TFinPrograma = std::function<void()>;
// Installs the function that ends the program; null restores the default.
void EstablecerFinPrograma(TFinPrograma fin);
void TerminarProgramaAhora();
