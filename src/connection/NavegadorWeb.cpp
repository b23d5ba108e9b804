#include "NavegadorWeb.h"

#include "chpp/UConectar.h"
#include "connection/VistaWeb.h"
#include "gui/Escritorio.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLibrary>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>
#include <optional>

#include <unistd.h>

namespace {

TFabricaNavegador& Fabrica()
{
    static TFabricaNavegador fabrica;
    return fabrica;
}

QString& CarpetaModulo()
{
    static QString carpeta;
    return carpeta;
}

// The browser module's file, in the folder set, or else the executable's.
QString ArchivoModulo()
{
    const QString carpeta =
        CarpetaModulo().isEmpty() ? QCoreApplication::applicationDirPath() : CarpetaModulo();
    return QDir(carpeta).filePath(QStringLiteral(DORNAVEL_MODULO_NAVEGADOR));
}

// The module's entry point, the module loaded on the first call (and kept
// for the rest of the run); null, with a warning, when it cannot be loaded.
TCrearVistaWeb CrearVista()
{
    static const TCrearVistaWeb crear = [] {
        QLibrary modulo(ArchivoModulo());
        modulo.setLoadHints(QLibrary::PreventUnloadHint);
        const auto entrada = reinterpret_cast<TCrearVistaWeb>(modulo.resolve(kCrearVistaWeb));
        if (!entrada)
            qWarning("The embedded browser could not be loaded (%s); pages are shown as text.",
                     qPrintable(modulo.errorString()));
        return entrada;
    }();
    return crear;
}

// Qt WebEngine: the service's page as a browser shows it, scripts included.
//
// The view, and with it the browser module and Chromium's helper processes,
// is made only when the browser is first shown or asked to go to an
// address: a page given as HTML while nobody sees it is kept until then, so
// a download whose page is never opened starts no browser. When the module
// cannot be loaded, the plain-text browser takes its place.
class NavegadorWebEngine : public TNavegadorWeb {
public:
    explicit NavegadorWebEngine(QWidget* padre) : TNavegadorWeb(padre), disposicion_(new QVBoxLayout(this))
    {
        disposicion_->setContentsMargins(0, 0, 0, 0);
    }

    ~NavegadorWebEngine() override
    {
        // The view outlives this part of the browser (its parent destroys
        // it); it must not call back into it.
        if (vista_) {
            vista_->AlTerminarCarga({});
            vista_->AlCambiarDireccion({});
        }
    }

    void Navegar(const QString& url) override;

    void Detener() override
    {
        if (reserva_)
            return reserva_->Detener();
        if (!espera_)
            return;
        vista_->Parar();
        espera_->quit();
    }

    void MostrarHtml(const QString& html, const QString& direccion) override
    {
        if (reserva_)
            return reserva_->MostrarHtml(html, direccion);
        if (vista_) {
            vista_->PonerHtml(html, QUrl(direccion));
            return;
        }
        pendiente_ = Pendiente{html, direccion};
        AnunciarDireccion(direccion);
    }

    bool TextoHtml(QStringList& lineas) override;

    QString Direccion() const override
    {
        if (reserva_)
            return reserva_->Direccion();
        if (vista_)
            return vista_->Direccion().toString();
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

    // The view, made on first use with the page kept for it; null when the
    // plain-text browser stands in (reserva_).
    TVistaWeb* Vista();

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
    TVistaWeb* vista_ = nullptr; // its widget is a child of this browser
    TNavegadorWeb* reserva_ = nullptr;
    std::optional<Pendiente> pendiente_;
    QString anunciada_;
    QEventLoop* espera_ = nullptr;
};

// Without the browser module: the page is fetched through the program's HTTP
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

TVistaWeb* NavegadorWebEngine::Vista()
{
    if (vista_ || reserva_)
        return vista_;
    const TCrearVistaWeb crear = CrearVista();
    if (!crear) {
        reserva_ = new NavegadorTexto(this);
        disposicion_->addWidget(reserva_);
        connect(reserva_, &TNavegadorWeb::DireccionCambiada, this,
                [this](const QString& direccion) { AnunciarDireccion(direccion); });
        if (pendiente_) {
            reserva_->MostrarHtml(pendiente_->html, pendiente_->direccion);
            pendiente_.reset();
        }
        reserva_->show();
        return nullptr;
    }
    vista_ = crear(this);
    disposicion_->addWidget(vista_->Widget());
    vista_->AlCambiarDireccion([this](const QUrl& direccion) { AnunciarDireccion(direccion.toString()); });
    if (pendiente_) {
        vista_->PonerHtml(pendiente_->html, QUrl(pendiente_->direccion));
        pendiente_.reset();
    }
    // A child made after its parent was shown stays hidden until told.
    vista_->Widget()->show();
    return vista_;
}

void NavegadorWebEngine::Navegar(const QString& url)
{
    TVistaWeb* vista = Vista();
    if (!vista)
        return reserva_->Navegar(url);
    auto terminado = std::make_shared<bool>(false);
    QEventLoop bucle;
    vista->AlTerminarCarga([terminado, &bucle](bool) {
        *terminado = true;
        bucle.quit();
    });
    QTimer::singleShot(TiempoMaximoCargaMs, &bucle, &QEventLoop::quit);
    vista->IrA(QUrl(url));
    if (!*terminado)
        Esperar(bucle);
    vista->AlTerminarCarga({});
}

bool NavegadorWebEngine::TextoHtml(QStringList& lineas)
{
    if (reserva_)
        return reserva_->TextoHtml(lineas);
    if (!vista_ && pendiente_) {
        lineas = pendiente_->html.split(QLatin1Char('\n'));
        return true;
    }
    TVistaWeb* vista = Vista();
    if (!vista)
        return reserva_->TextoHtml(lineas);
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
    vista->PedirHtml([estado](const QString& html) {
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

} // namespace

TNavegadorWeb* CrearNavegadorWeb(QWidget* padre)
{
    if (Fabrica())
        return Fabrica()(padre);
    return new NavegadorWebEngine(padre);
}

void EstablecerFabricaNavegador(TFabricaNavegador fabrica)
{
    Fabrica() = std::move(fabrica);
}

void EstablecerCarpetaNavegador(const QString& carpeta)
{
    CarpetaModulo() = carpeta;
}

void PrepararNavegadorWeb()
{
    // Qt WebEngine shares its OpenGL contexts with the windows; the
    // application must be told before it exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium's sandbox cannot run for the superuser: it is turned off
    // then, as Chromium requires.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
