#pragma once
// Timed displays: listings that reveal a cell every few hundred
// milliseconds, count-ups and reveals. They run on a timer, never on sleeps
// or nested event loops, so the window stays responsive while they run.
//
// FactorDemora scales every delay of every timed display in the program;
// tests set it to 0 so a listing runs through as fast as the event loop
// turns.

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

// Factor applied to every delay of a timed display (1: as designed).
extern double FactorDemora;
// A delay in milliseconds scaled by FactorDemora (never negative).
int DemoraEscalada(int milisegundos);

// A sequence of steps, each an action followed by a wait. A pausable wait
// holds at its end while the sequence is paused, and goes on when it is
// resumed; other waits ignore the pause. Stopping (or destroying the owner)
// ends the sequence at once, also while it is held.
class TListadoTemporizado : public QObject {
    Q_OBJECT
public:
    explicit TListadoTemporizado(QObject* padre = nullptr);

    // Adds a step at the end: the action, then a wait of that many
    // milliseconds (scaled by FactorDemora).
    void Agregar(std::function<void()> accion, int esperaMs, bool pausable = true);
    // Forgets the steps not run yet and any pause.
    void Vaciar();
    // Runs the steps from the first one not run yet.
    void Iniciar();
    // The next pausable wait holds at its end until Reanudar.
    void Pausar();
    void Reanudar();
    // Ends the sequence: the steps not run yet are dropped and OnFin does
    // not run.
    void Detener();

    bool EnCurso() const { return enCurso_; }
    bool Pausado() const { return pausado_; }
    // True while a pausable wait is held by the pause.
    bool Retenido() const { return retenido_; }
    int Pendientes() const { return int(pasos_.size()); }

    // After the last step's wait.
    std::function<void()> OnFin;
    // A step raised: the sequence ends (its remaining steps dropped) and
    // this runs with the failure's message instead of OnFin.
    std::function<void(const QString& mensaje)> OnError;

private:
    struct Paso {
        std::function<void()> accion;
        int esperaMs = 0;
        bool pausable = true;
    };
    void Ejecutar();
    void FinEspera();

    QTimer temporizador_;
    std::deque<Paso> pasos_;
    bool enCurso_ = false;
    bool pausado_ = false;
    bool retenido_ = false;
    bool esperaPausable_ = false;
};
