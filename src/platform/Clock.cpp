#include "Clock.h"

namespace {
QDateTime g_fijado;
}

QDateTime Ahora()
{
    return g_fijado.isValid() ? g_fijado : QDateTime::currentDateTime();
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
