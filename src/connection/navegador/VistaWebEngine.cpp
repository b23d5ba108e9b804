#include "VistaWebEngine.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

class VistaWebEngine final : public QWebEngineView, public TVistaWeb {
public:
    explicit VistaWebEngine(QWidget* padre) : QWebEngineView(padre)
    {
        connect(this, &QWebEngineView::loadFinished, this, [this](bool bien) {
            if (terminada_)
                terminada_(bien);
        });
        connect(this, &QWebEngineView::urlChanged, this, [this](const QUrl& direccion) {
            if (cambiada_)
                cambiada_(direccion);
        });
    }

    QWidget* Widget() override { return this; }
    void IrA(const QUrl& direccion) override { setUrl(direccion); }
    void PonerHtml(const QString& html, const QUrl& base) override { setHtml(html, base); }
    void Parar() override { stop(); }
    QUrl Direccion() const override { return url(); }
    void PedirHtml(std::function<void(const QString&)> listo) override { page()->toHtml(std::move(listo)); }
    void AlTerminarCarga(std::function<void(bool)> aviso) override { terminada_ = std::move(aviso); }
    void AlCambiarDireccion(std::function<void(const QUrl&)> aviso) override { cambiada_ = std::move(aviso); }

private:
    std::function<void(bool)> terminada_;
    std::function<void(const QUrl&)> cambiada_;
};

} // namespace

TVistaWeb* dornavel_crear_vista_web(QWidget* padre)
{
    // With a graphics renderer the view is a texture, and a window made
    // without texture support (the main window, on the screen before the
    // Connection tab first opens) is destroyed by Qt and made anew when that
    // view first shows. That happens inside the mouse press that opens the
    // tab: the X11 platform plugin keeps the pressed native window until the
    // release, the release goes to the destroyed window and is lost, and
    // hiding any window later (closing the program) reads the freed one.
    // Chromium then composes the pages in software too. Qt Quick takes it
    // until its first window is made, which is this view's.
    static const bool preparado = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(preparado);
    return new VistaWebEngine(padre);
}
