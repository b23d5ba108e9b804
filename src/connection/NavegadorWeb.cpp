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
#include <optional>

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
//
// The view, and with it Chromium's helper processes, is made only when the
// browser is first shown or asked to go to an address: a page given as HTML
// while nobody sees it is kept until then, so a download whose page is never
// opened starts no browser.
class NavegadorWebEngine : public TNavegadorWeb {
public:
    explicit NavegadorWebEngine(QWidget* padre) : TNavegadorWeb(padre), disposicion_(new QVBoxLayout(this))
    {
        disposicion_->setContentsMargins(0, 0, 0, 0);
    }

    void Navegar(const QString& url) override
    {
        QWebEngineView& vista = Vista();
        auto terminado = std::make_shared<bool>(false);
        QEventLoop bucle;
        const auto conexion = connect(&vista, &QWebEngineView::loadFinished, &bucle, [terminado, &bucle](bool) {
            *terminado = true;
            bucle.quit();
        });
        QTimer::singleShot(TiempoMaximoCargaMs, &bucle, &QEventLoop::quit);
        vista.setUrl(QUrl(url));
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
        if (vista_) {
            vista_->setHtml(html, QUrl(direccion));
            return;
        }
        pendiente_ = Pendiente{html, direccion};
        AnunciarDireccion(direccion);
    }

    bool TextoHtml(QStringList& lineas) override
    {
        if (!vista_ && pendiente_) {
            lineas = pendiente_->html.split(QLatin1Char('\n'));
            return true;
        }
        QWebEngineView& vista = Vista();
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
        vista.page()->toHtml([estado](const QString& html) {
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

    QString Direccion() const override
    {
        if (vista_)
            return vista_->url().toString();
        return pendiente_ ? pendiente_->direccion : QString();
    }

protected:
    void showEvent(QShowEvent* evento) override
    {
        TNavegadorWeb::showEvent(evento);
        Vista();
    }

private:
    struct Pendiente {
        QString html;
        QString direccion;
    };

    // The view, made on first use with the page kept for it.
    QWebEngineView& Vista()
    {
        if (vista_)
            return *vista_;
        vista_ = new QWebEngineView(this);
        disposicion_->addWidget(vista_);
        connect(vista_, &QWebEngineView::urlChanged, this,
                [this](const QUrl& direccion) { AnunciarDireccion(direccion.toString()); });
        if (pendiente_) {
            vista_->setHtml(pendiente_->html, QUrl(pendiente_->direccion));
            pendiente_.reset();
        }
        // A child made after its parent was shown stays hidden until told.
        vista_->show();
        return *vista_;
    }

    void AnunciarDireccion(const QString& direccion)
    {
        if (direccion == anunciada_)
            return;
        anunciada_ = direccion;
        Q_EMIT DireccionCambiada(direccion);
    }

    // Runs a wait that Detener can end.
    void Esperar(QEventLoop& bucle)
    {
        QEventLoop* antes = espera_;
        espera_ = &bucle;
        bucle.exec();
        espera_ = antes;
    }

    QVBoxLayout* disposicion_;
    QWebEngineView* vista_ = nullptr;
    std::optional<Pendiente> pendiente_;
    QString anunciada_;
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
