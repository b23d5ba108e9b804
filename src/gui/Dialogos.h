#pragma once
// The message service of the desktop program: message boxes. main() installs
// it; forms never call QMessageBox themselves but ShowMessage, MostrarError
// and Mensajes().Preguntar (platform/Messages.h), so tests answer them with
// MensajesGrabados and no window.

#include "platform/Messages.h"

class DialogosQt : public ServicioMensajes {
public:
    // Information, warning and error boxes with an OK button, titled with
    // the application's name, over the active window.
    void Mostrar(const QString& texto, TipoMensaje tipo) override;
    void MostrarConBoton(const QString& texto, TipoMensaje tipo, const QString& boton) override;
    // A question with Yes and No buttons, or OK and Cancel when the default
    // answer is one of those; the default answer's button is the default
    // button, and closing the box gives the default answer.
    Respuesta Preguntar(const QString& texto, Respuesta porDefecto) override;
    Respuesta PreguntarConTitulo(const QString& titulo, const QString& texto, Respuesta porDefecto) override;
};
