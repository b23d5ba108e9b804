/*
 * Routes messages and questions to the one service currently installed, with a console service as
 * the fallback. The shorthands look the service up on each call, so an installation takes effect
 * from the next message.
 */
#include "Messages.h"

#include <cstdio>

namespace {

class MensajesConsola : public ServicioMensajes {
public:
    void Mostrar(const QString& texto, TipoMensaje) override
    {
        std::fprintf(stderr, "%s\n", texto.toUtf8().constData());
    }
    Respuesta Preguntar(const QString& texto, Respuesta porDefecto) override
    {
        std::fprintf(stderr, "%s\n", texto.toUtf8().constData());
        return porDefecto;
    }
};

MensajesConsola g_consola;
// Starts at the console service and is never set to null, so Mensajes() dereferences it unchecked.
ServicioMensajes* g_servicio = &g_consola;

} // namespace

ServicioMensajes& Mensajes()
{
    return *g_servicio;
}

// Only the pointer is kept: the service must outlive its installation, or be replaced before it is
// destroyed.
void InstalarServicioMensajes(ServicioMensajes* servicio)
{
    g_servicio = servicio ? servicio : &g_consola;
}

void ShowMessage(const QString& texto)
{
    Mensajes().Mostrar(texto, TipoMensaje::Informacion);
}

void MostrarError(const QString& texto)
{
    Mensajes().Mostrar(texto, TipoMensaje::Error);
}

void MensajesGrabados::Mostrar(const QString& texto, TipoMensaje)
{
    textos << texto;
}

void MensajesGrabados::MostrarConBoton(const QString& texto, TipoMensaje tipo, const QString& boton)
{
    botones << boton;
    Mostrar(texto, tipo);
}

Respuesta MensajesGrabados::PreguntarConTitulo(const QString& titulo, const QString& texto, Respuesta porDefecto)
{
    titulos << titulo;
    return Preguntar(texto, porDefecto);
}

Respuesta MensajesGrabados::Preguntar(const QString& texto, Respuesta porDefecto)
{
    textos << texto;
    // Each answer is used once: with Yes and No queued, a third question gets its default.
    return respuestas.isEmpty() ? porDefecto : respuestas.takeFirst();
}
