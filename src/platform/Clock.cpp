#include "Clock.h"

namespace {
QDateTime g_fijado;

// A run started with DNV_CLOCK ("yyyy-MM-dd HH:mm:ss", local time) keeps its
// now that far from the system's: the program's clock reads that moment
// first and runs on from it, so the tests that start the real program give
// it a day of the game's calendar. The system's moment (a request's
// signature) is not moved.
qint64 Desfase()
{
    static const qint64 desfase = [] {
        const QDateTime inicio =
            QDateTime::fromString(qEnvironmentVariable("DNV_CLOCK"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return inicio.isValid() ? QDateTime::currentDateTime().msecsTo(inicio) : qint64(0);
    }();
    return desfase;
}
} // namespace

QDateTime Ahora()
{
    return g_fijado.isValid() ? g_fijado : QDateTime::currentDateTime().addMSecs(Desfase());
}

QDate Hoy()
{
    return Ahora().date();
}

void FijarReloj(const QDateTime& momento)
{
    g_fijado = momento;
}

TRelojEnMomento::TRelojEnMomento(const QDateTime& momento) : anterior_(g_fijado)
{
    if (momento.isValid())
        g_fijado = momento;
}

TRelojEnMomento::~TRelojEnMomento()
{
    g_fijado = anterior_;
}
