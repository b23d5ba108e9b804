#pragma once
// The end the system asks of the program by a signal: SIGTERM (a shutdown,
// the end of the desktop session, `kill`), SIGINT (Ctrl+C in the terminal it
// was started from) and SIGHUP (that terminal closed). While an object of
// this class lives, these signals no longer end the program at once: each
// becomes one call of the function it was given, on the thread that made
// the object, from that thread's event loop. The signal handler itself only
// writes the signal's number to a pipe (the one thing it may safely do); a
// socket notifier reads the pipe. A signal the program was started with
// ignored (nohup's SIGHUP) stays ignored. One object at a time; it puts the
// previous handlers back when it goes.

#include <QObject>

#include <array>
#include <csignal>
#include <functional>

class QSocketNotifier;

class TSenalesFin final : public QObject {
public:
    using TFinPedido = std::function<void(int senal)>;

    explicit TSenalesFin(TFinPedido alPedir, QObject* padre = nullptr);
    ~TSenalesFin() override;
    TSenalesFin(const TSenalesFin&) = delete;
    TSenalesFin& operator=(const TSenalesFin&) = delete;

    // Whether the signals are caught (false when no pipe could be made, or
    // another object catches them already).
    bool Activas() const { return notificador_ != nullptr; }

private:
    void Leer();

    TFinPedido alPedir_;
    int lectura_ = -1;
    int escritura_ = -1;
    QSocketNotifier* notificador_ = nullptr;
    // The handlers before, of the signals this object caught.
    std::array<struct sigaction, 3> anteriores_{};
    std::array<bool, 3> capturadas_{};
};
