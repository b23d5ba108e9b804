#pragma once
// Message boxes and notices go through one service. The window installs a
// service that shows dialogs; tests install one that records and answers;
// without either, messages go to standard error and questions take their
// default answer.

#include <QString>
#include <QStringList>

enum class TipoMensaje { Informacion, Aviso, Error, Confirmacion };

enum class Respuesta { Ok, Cancel, Yes, No };

class ServicioMensajes {
public:
    virtual ~ServicioMensajes() = default;
    // A message the user only acknowledges.
    virtual void Mostrar(const QString& texto, TipoMensaje tipo) = 0;
    // The same message with its OK button reading `boton`: a notice written
    // in another language than the program's (the language just chosen).
    virtual void MostrarConBoton(const QString& texto, TipoMensaje tipo, const QString& /*boton*/)
    {
        Mostrar(texto, tipo);
    }
    // A yes/no question; `porDefecto` is the answer a headless run takes.
    virtual Respuesta Preguntar(const QString& texto, Respuesta porDefecto) = 0;
    // The same question under a title of its own (the program's name when
    // a service shows no titles).
    virtual Respuesta PreguntarConTitulo(const QString& /*titulo*/, const QString& texto, Respuesta porDefecto)
    {
        return Preguntar(texto, porDefecto);
    }
};

// The active service (never null).
ServicioMensajes& Mensajes();

// Installs a service; null goes back to the standard-error service. The
// caller keeps ownership.
void InstalarServicioMensajes(ServicioMensajes* servicio);

// Shorthands used throughout the program.
void ShowMessage(const QString& texto);
void MostrarError(const QString& texto);

// A service for tests: records every message and answers from a queue.
class MensajesGrabados : public ServicioMensajes {
public:
    void Mostrar(const QString& texto, TipoMensaje tipo) override;
    void MostrarConBoton(const QString& texto, TipoMensaje tipo, const QString& boton) override;
    Respuesta Preguntar(const QString& texto, Respuesta porDefecto) override;
    Respuesta PreguntarConTitulo(const QString& titulo, const QString& texto, Respuesta porDefecto) override;

    QStringList textos;
    QStringList titulos; // the titles of the questions that had one
    QStringList botones; // the button texts of the messages that named one
    QList<Respuesta> respuestas; // answered in order; empty: the default
};
