/*
 * Plays a queue of steps on one single-shot timer. Ejecutar takes the front step, runs its action
 * and starts the timer; FinEspera then calls Ejecutar again, or sets retenido_ if paused, leaving
 * Reanudar to go on.
 */
#include "ListadoTemporizado.h"

#include "platform/Errors.h"

#include <cmath>
#include <exception>

double FactorDemora = 1.0;

int DemoraEscalada(int milisegundos)
{
    // Written as a negation so that a NaN factor also gives 0. With a factor of 0.5, 250 ms
    // becomes 125.
    if (milisegundos <= 0 || !(FactorDemora > 0.0))
        return 0;
    return int(std::lround(double(milisegundos) * FactorDemora));
}

TListadoTemporizado::TListadoTemporizado(QObject* padre) : QObject(padre)
{
    temporizador_.setSingleShot(true);
    connect(&temporizador_, &QTimer::timeout, this, [this] { FinEspera(); });
}

void TListadoTemporizado::Agregar(std::function<void()> accion, int esperaMs, bool pausable)
{
    pasos_.push_back(Paso{std::move(accion), esperaMs, pausable});
}

void TListadoTemporizado::Vaciar()
{
    temporizador_.stop();
    pasos_.clear();
    enCurso_ = false;
    pausado_ = false;
    retenido_ = false;
}

void TListadoTemporizado::Iniciar()
{
    // A second start would run the next step before the current wait ends.
    if (enCurso_)
        return;
    enCurso_ = true;
    pausado_ = false;
    retenido_ = false;
    Ejecutar();
}

void TListadoTemporizado::Pausar()
{
    if (enCurso_)
        pausado_ = true;
}

void TListadoTemporizado::Reanudar()
{
    pausado_ = false;
    if (retenido_) {
        retenido_ = false;
        Ejecutar();
    }
}

void TListadoTemporizado::Detener()
{
    Vaciar();
}

void TListadoTemporizado::Ejecutar()
{
    if (!enCurso_)
        return;
    if (pasos_.empty()) {
        // Cleared before OnFin, so the handler can add steps and start again.
        enCurso_ = false;
        if (OnFin)
            OnFin();
        return;
    }
    // Taken out of the queue first, because the action may call Vaciar.
    Paso paso = std::move(pasos_.front());
    pasos_.pop_front();
    try {
        if (paso.accion)
            paso.accion();
    } catch (...) {
        const QString mensaje = MensajeExcepcionActual();
        // Emptied before OnError, so the handler finds the sequence stopped.
        Vaciar();
        if (OnError)
            OnError(mensaje);
        return;
    }
    // The action may have stopped the sequence.
    if (!enCurso_)
        return;
    esperaPausable_ = paso.pausable;
    temporizador_.start(DemoraEscalada(paso.esperaMs));
}

void TListadoTemporizado::FinEspera()
{
    if (!enCurso_)
        return;
    if (esperaPausable_ && pausado_) {
        retenido_ = true;
        return;
    }
    Ejecutar();
}
