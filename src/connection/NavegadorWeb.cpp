#include "NavegadorWeb.h"

#include "chpp/UConectar.h"
#include "gui/Escritorio.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

#if defined(QT_WEBENGINEWIDGETS_LIB)
#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>
#endif

namespace {

TFabricaNavegador& Fabrica()
{
    static TFabricaNavegador fabrica;
    return fabrica;
}

#if defined(QT_WEBENGINEWIDGETS_LIB)

// Qt WebEngine: the service's page as a browser shows it, scripts included.
class NavegadorWebEngine : public TNavegadorWeb {
public:
    explicit NavegadorWebEngine(QWidget* padre) : TNavegadorWeb(padre), vista_(new QWebEngineView(this))
    {
        auto* disposicion = new QVBoxLayout(this);
        disposicion->setContentsMargins(0, 0, 0, 0);
        disposicion->addWidget(vista_);
        connect(vista_, &QWebEngineView::urlChanged, this,
                [this](const QUrl& direccion) { Q_EMIT DireccionCambiada(direccion.toString()); });
    }

    void Navegar(const QString& url) override
    {
        auto terminado = std::make_shared<bool>(false);
        QEventLoop bucle;
        const auto conexion = connect(vista_, &QWebEngineView::loadFinished, &bucle, [terminado, &bucle](bool) {
            *terminado = true;
            bucle.quit();
        });
        QTimer::singleShot(TiempoMaximoCargaMs, &bucle, &QEventLoop::quit);
        vista_->setUrl(QUrl(url));
        if (!*terminado)
            Esperar(bucle);
        disconnect(conexion);
    }

    void Detener() override
    {
        if (!espera_)
            return;
        vista_->stop();
        espera_->quit();
    }

    void MostrarHtml(const QString& html, const QString& direccion) override
    {
        vista_->setHtml(html, QUrl(direccion));
    }

    bool TextoHtml(QStringList& lineas) override
    {
        // The answer arrives later; the state outlives this call in case it
        // arrives after the wait has given up.
        struct Estado {
            QString html;
            bool listo = false;
            QEventLoop* bucle = nullptr;
        };
        auto estado = std::make_shared<Estado>();
        QEventLoop bucle;
        estado->bucle = &bucle;
        vista_->page()->toHtml([estado](const QString& html) {
            estado->html = html;
            estado->listo = true;
            if (estado->bucle)
                estado->bucle->quit();
        });
        QTimer::singleShot(10000, &bucle, &QEventLoop::quit);
        if (!estado->listo)
            Esperar(bucle);
        estado->bucle = nullptr;
        if (!estado->listo)
            return false;
        lineas = estado->html.split(QLatin1Char('\n'));
        return true;
    }

    QString Direccion() const override { return vista_->url().toString(); }

private:
    // Runs a wait that Detener can end.
    void Esperar(QEventLoop& bucle)
    {
        QEventLoop* antes = espera_;
        espera_ = &bucle;
        bucle.exec();
        espera_ = antes;
    }

    QWebEngineView* vista_;
    QEventLoop* espera_ = nullptr;
};

#endif

// Without Qt WebEngine: the page is fetched through the program's HTTP
// client and shown without scripts or remote pictures; its http and https
// links are followed inside the view. A button opens the page in the
// desktop's browser, where the user can approve the program when the page
// needs more than links.
class NavegadorTexto : public TNavegadorWeb {
public:
    explicit NavegadorTexto(QWidget* padre) : TNavegadorWeb(padre), vista_(new QTextBrowser(this))
    {
        vista_->setOpenLinks(false);
        vista_->setOpenExternalLinks(false);
        auto* abrir = new QPushButton(QStringLiteral("Open in the web browser"), this);
        auto* disposicion = new QVBoxLayout(this);
        disposicion->setContentsMargins(0, 0, 0, 0);
        disposicion->addWidget(vista_);
        disposicion->addWidget(abrir);
        connect(abrir, &QPushButton::clicked, this, [this] { AbrirPaginaWeb(direccion_); });
        connect(vista_, &QTextBrowser::anchorClicked, this, [this](const QUrl& enlace) {
            const QUrl destino = QUrl(direccion_).resolved(enlace);
            if (destino.scheme() == QLatin1String("http") || destino.scheme() == QLatin1String("https"))
                Navegar(destino.toString());
        });
    }

    void Navegar(const QString& url) override
    {
        direccion_ = url;
        const QUrl destino(url);
        if (destino.scheme() != QLatin1String("http") && destino.scheme() != QLatin1String("https")) {
            html_.clear();
            vista_->clear();
            return;
        }
        html_ = PeticionGET(ClienteHttpPrograma(), url);
        vista_->setHtml(html_);
        Q_EMIT DireccionCambiada(url);
    }

    void MostrarHtml(const QString& html, const QString& direccion) override
    {
        direccion_ = direccion;
        html_ = html;
        vista_->setHtml(html_);
        Q_EMIT DireccionCambiada(direccion);
    }

    bool TextoHtml(QStringList& lineas) override
    {
        lineas = html_.split(QLatin1Char('\n'));
        return true;
    }

    QString Direccion() const override { return direccion_; }

private:
    QTextBrowser* vista_;
    QString direccion_;
    QString html_;
};

} // namespace

TNavegadorWeb* CrearNavegadorWeb(QWidget* padre)
{
    if (Fabrica())
        return Fabrica()(padre);
#if defined(QT_WEBENGINEWIDGETS_LIB)
    return new NavegadorWebEngine(padre);
#else
    return new NavegadorTexto(padre);
#endif
}

void EstablecerFabricaNavegador(TFabricaNavegador fabrica)
{
    Fabrica() = std::move(fabrica);
}

void PrepararNavegadorWeb()
{
#if defined(QT_WEBENGINEWIDGETS_LIB)
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium then composes the pages in software too.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Chromium's sandbox cannot run for the superuser: it is turned off
    // then, as Chromium requires.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}
