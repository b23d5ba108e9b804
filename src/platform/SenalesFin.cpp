#include "SenalesFin.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kSenales = {SIGTERM, SIGINT, SIGHUP};

// The pipe's end the handler writes to; -1 while no object catches the
// signals.
volatile std::sig_atomic_t g_escritura = -1;

extern "C" void AnotarSenal(int senal)
{
    const int guardado = errno;
    const int fd = g_escritura;
    if (fd >= 0) {
        const unsigned char numero = static_cast<unsigned char>(senal);
        // A full pipe already holds a request to end: nothing is lost.
        [[maybe_unused]] const ssize_t escrito = ::write(fd, &numero, 1);
    }
    errno = guardado;
}

} // namespace

TSenalesFin::TSenalesFin(TFinPedido alPedir, QObject* padre) : QObject(padre), alPedir_(std::move(alPedir))
{
    int extremos[2] = {-1, -1};
    if (g_escritura >= 0 || ::pipe2(extremos, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    lectura_ = extremos[0];
    escritura_ = extremos[1];
    g_escritura = escritura_;
    notificador_ = new QSocketNotifier(lectura_, QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, [this] { Leer(); });
    for (size_t i = 0; i < kSenales.size(); ++i) {
        struct sigaction antes {};
        if (::sigaction(kSenales[i], nullptr, &antes) != 0 || antes.sa_handler == SIG_IGN)
            continue;
        struct sigaction accion {};
        accion.sa_handler = AnotarSenal;
        sigemptyset(&accion.sa_mask);
        // Calls the signal interrupts (a save's write) go on.
        accion.sa_flags = SA_RESTART;
        if (::sigaction(kSenales[i], &accion, &anteriores_[i]) == 0)
            capturadas_[i] = true;
    }
}

TSenalesFin::~TSenalesFin()
{
    if (!notificador_)
        return;
    for (size_t i = 0; i < kSenales.size(); ++i)
        if (capturadas_[i])
            ::sigaction(kSenales[i], &anteriores_[i], nullptr);
    g_escritura = -1;
    delete notificador_;
    ::close(lectura_);
    ::close(escritura_);
}

void TSenalesFin::Leer()
{
    unsigned char numeros[16];
    ssize_t leidos = 0;
    while ((leidos = ::read(lectura_, numeros, sizeof numeros)) > 0)
        for (ssize_t i = 0; i < leidos; ++i) {
            try {
                if (alPedir_)
                    alPedir_(numeros[i]);
            } catch (...) {
                // The end asked for is the caller's to report.
            }
        }
}
