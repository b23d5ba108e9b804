#pragma once
// The embedded web browser of the Connection tab, behind a small interface:
// navigate and wait until the page is shown, then read the page's HTML.
//
// The program's browser is Qt WebEngine, from the browser module in the
// program's folder (connection/VistaWeb.h), loaded when a browser is first
// shown or sent to an address; its view, and Chromium's processes, are made
// then too. Without the module (a broken installation), a plain-text view
// stands in: it fetches the page through the program's HTTP client and
// offers to open it in the desktop's browser.
// Tests install their own browser with EstablecerFabricaNavegador.

#include <QStringList>
#include <QWidget>

#include <functional>

class TNavegadorWeb : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~TNavegadorWeb() override = default;

    // Shows the page and returns once it is at least interactive, processing
    // window messages meanwhile (at most TiempoMaximoCargaMs). Errors of the
    // page are ignored.
    virtual void Navegar(const QString& url) = 0;
    // Shows a page already read (its HTML, and the address its links and
    // pictures resolve against) and returns at once; a browser not shown yet
    // may keep the page until it is. A browser that cannot show given HTML
    // goes to the address instead.
    virtual void MostrarHtml(const QString& html, const QString& direccion)
    {
        Q_UNUSED(html);
        Navegar(direccion);
    }
    // The HTML of the page shown, line by line; false when it cannot be read.
    virtual bool TextoHtml(QStringList& lineas) = 0;
    // The address of the page shown.
    virtual QString Direccion() const = 0;
    // Ends a wait of Navegar or TextoHtml at once (the user gave up on the
    // page): the page stops loading and the call returns. Nothing happens
    // when no wait is under way.
    virtual void Detener() {}

    static constexpr int TiempoMaximoCargaMs = 120 * 1000;

Q_SIGNALS:
    // The page shown moved to another address (a link followed, a redirect).
    void DireccionCambiada(const QString& direccion);
};

using TFabricaNavegador = std::function<TNavegadorWeb*(QWidget* padre)>;

// Creates the browser of a form (the installed factory's, or the program's).
TNavegadorWeb* CrearNavegadorWeb(QWidget* padre);
// Installs the factory forms create their browsers with; null: the
// program's own browser.
void EstablecerFabricaNavegador(TFabricaNavegador fabrica);

// Sets up the program's browser; called once, before the application
// object is made (Qt WebEngine shares its OpenGL contexts with the windows,
// and Chromium's sandbox cannot run for the superuser). The browser's view
// draws through Qt Quick's software renderer, set by the module when it
// makes its first view (see navegador/VistaWebEngine.cpp).
void PrepararNavegadorWeb();
// The folder the browser module is loaded from; empty (the default): the
// executable's. For programs that run from another folder (the tests).
void EstablecerCarpetaNavegador(const QString& carpeta);
