#pragma once
// The view of the embedded browser as the program sees it. Qt WebEngine is
// large (Chromium, and Qt Quick to draw it): the view lives in a module of
// its own (navegador/VistaWebEngine), which the program loads from its
// folder when a browser is first shown or sent to an address, so a start of
// the program, or a download whose pages nobody opens, does not load it.
//
// The module's one entry point, kCrearVistaWeb, makes a view as a child of
// the given widget; the widget is the view's, and the view is destroyed with
// its parent. Only this header is shared between the two sides.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

class TVistaWeb {
public:
    virtual ~TVistaWeb() = default;

    // The view's widget (a child of the parent it was made with).
    virtual QWidget* Widget() = 0;
    virtual void IrA(const QUrl& direccion) = 0;
    // Shows the HTML given, its links and pictures resolved against `base`.
    virtual void PonerHtml(const QString& html, const QUrl& base) = 0;
    virtual void Parar() = 0;
    virtual QUrl Direccion() const = 0;
    // Asks for the page's HTML: `listo` is called with it later, from the
    // event loop.
    virtual void PedirHtml(std::function<void(const QString&)> listo) = 0;
    // Called when a load ends (with its success), and when the address of
    // the page shown changes. An empty function stops the calls.
    virtual void AlTerminarCarga(std::function<void(bool)> aviso) = 0;
    virtual void AlCambiarDireccion(std::function<void(const QUrl&)> aviso) = 0;
};

// The entry point the module exports (extern "C").
using TCrearVistaWeb = TVistaWeb* (*)(QWidget* padre);
inline constexpr char kCrearVistaWeb[] = "dornavel_crear_vista_web";
