#include "Controles.h"

#include "foundation/Ajustes.h"
#include "foundation/TablasSemana.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/Errors.h"
#include "platform/Messages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <vector>

bool EjecutarManejador(const TManejador& manejador) noexcept
{
    if (!manejador)
        return true;
    try {
        try {
            manejador();
            return true;
        } catch (const Exception& e) {
            // A file the handler could not read or write (the settings, a
            // table) as the user reads it: named from the program folder,
            // the failure in the program's language.
            MostrarError(TFTablas::FallosArchivoEnIdioma(e.Message()));
        } catch (const std::exception& e) {
            MostrarError(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            MostrarError(QStringLiteral("Error."));
        }
    } catch (...) {
        // The message service itself failed; nothing more can be said.
    }
    return false;
}

void SoltarManejadores(QWidget* formulario)
{
    if (!formulario)
        return;
    for (QObject* hijo : formulario->findChildren<QObject*>())
        hijo->blockSignals(true);
}

QLabel* EtiquetaPlana(QWidget* padre, const QString& texto)
{
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

namespace {
// Pixels between a notice and its box: across, and up or down.
constexpr int kHuecoAviso = 6;
constexpr int kHuecoAvisoVertical = 2;

// Where the widgets a notice must not cover stand on its page: every widget
// the page shows but the notice and those that hold its control (the
// control itself included); a plain container counts by what it holds.
// Other notices shown count too.
void ControlesAjenos(const QWidget* padre, const QWidget* pagina, const QWidget* control, const QLabel* aviso,
                     std::vector<QRect>& rectangulos)
{
    for (QObject* hijo : padre->children()) {
        auto* w = qobject_cast<QWidget*>(hijo);
        if (!w || w == aviso || w->isHidden() || w->isWindow())
            continue;
        if ((w != control && w->isAncestorOf(control)) || w->metaObject() == &QWidget::staticMetaObject)
            ControlesAjenos(w, pagina, control, aviso, rectangulos);
        else
            rectangulos.emplace_back(w->mapTo(pagina, QPoint(0, 0)), w->size());
    }
}

// Keeps a notice beside its control: every move or resize of the control,
// or of a widget holding it on the page, places it again.
class TColocadorAviso : public QObject {
public:
    TColocadorAviso(QLabel* aviso, QWidget* control, QWidget* pagina)
        : QObject(aviso), aviso_(aviso), control_(control), pagina_(pagina)
    {
        for (QWidget* w = control; w && w != pagina; w = w->parentWidget())
            w->installEventFilter(this);
        pagina->installEventFilter(this);
    }

    // The first free place of these: right of the control, as wide as the
    // room up to the next control on its right (the text on more lines
    // where that is narrower than it), level with the control's middle, top
    // or bottom; then under the control, then over it. A place is free when
    // it lies in the room (the page, inside the frame that holds the
    // control) and covers no other control. Where none is, the notice lies
    // right of the control all the same.
    void Colocar()
    {
        if (aviso_->isHidden())
            return;
        const QRect caja(control_->mapTo(pagina_, QPoint(0, 0)), control_->size());
        const QRect sala = Sala();
        std::vector<QRect> ajenos;
        ControlesAjenos(pagina_, pagina_, control_, aviso_, ajenos);
        const auto libre = [&](const QRect& sitio) {
            return sala.contains(sitio)
                   && std::none_of(ajenos.begin(), ajenos.end(), [&](const QRect& r) { return r.intersects(sitio); });
        };
        const QFontMetrics medidas(aviso_->font());
        const QMargins margenes = aviso_->contentsMargins();
        const int bordes = margenes.left() + margenes.right() + 2 * aviso_->margin() + 2;
        const int natural = medidas.horizontalAdvance(aviso_->text()) + bordes;
        int minimo = 0;
        for (const QString& palabra : aviso_->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            minimo = std::max(minimo, medidas.horizontalAdvance(palabra) + bordes);

        std::vector<QRect> sitios;
        const int x = caja.right() + 1 + kHuecoAviso;
        int hasta = sala.right();
        for (const QRect& r : ajenos)
            if (r.left() > caja.right() && r.top() <= caja.bottom() && r.bottom() >= caja.top())
                hasta = std::min(hasta, r.left() - kHuecoAviso);
        const int ancho = std::min(natural, hasta - x + 1);
        if (ancho >= minimo) {
            const int alto = aviso_->heightForWidth(ancho);
            for (const int y : {caja.center().y() - alto / 2, caja.top(), caja.bottom() + 1 - alto})
                sitios.emplace_back(x, y, ancho, alto);
        }
        const int anchoFila = std::max(minimo, std::min(natural, sala.width()));
        const int altoFila = aviso_->heightForWidth(anchoFila);
        const int izquierda = std::max(sala.left(), std::min(caja.left(), sala.right() + 1 - anchoFila));
        sitios.emplace_back(izquierda, caja.bottom() + 1 + kHuecoAvisoVertical, anchoFila, altoFila);
        sitios.emplace_back(izquierda, caja.top() - kHuecoAvisoVertical - altoFila, anchoFila, altoFila);

        const auto sitio = std::find_if(sitios.begin(), sitios.end(), libre);
        const bool cubre = sitio == sitios.end();
        aviso_->setGeometry(cubre ? QRect(x, caja.center().y() - aviso_->heightForWidth(natural) / 2, natural,
                                          aviso_->heightForWidth(natural))
                                  : *sitio);
        // Opaque only over what it covers.
        aviso_->setAutoFillBackground(cubre);
        aviso_->raise();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::LayoutRequest:
            Colocar();
            break;
        default:
            break;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    // The page, or inside the frame that holds the control on it: a notice
    // never crosses a frame's border.
    QRect Sala() const
    {
        for (QWidget* w = control_->parentWidget(); w && w != pagina_; w = w->parentWidget()) {
            auto* marco = qobject_cast<QGroupBox*>(w);
            if (!marco)
                continue;
            const QRect dentro = marco->layout() ? marco->layout()->geometry() : marco->contentsRect();
            return QRect(marco->mapTo(pagina_, dentro.topLeft()), dentro.size()) & pagina_->rect();
        }
        return pagina_->rect();
    }

    QLabel* aviso_;
    QWidget* control_;
    QWidget* pagina_;
};
} // namespace

QLabel* AvisoJunto(QWidget* control, QWidget* pagina)
{
    auto* aviso = EtiquetaPlana(pagina);
    aviso->setWordWrap(true);
    QPalette paleta = aviso->palette();
    paleta.setColor(QPalette::Window, pagina->palette().color(QPalette::Window));
    aviso->setPalette(paleta);
    aviso->setAttribute(Qt::WA_TransparentForMouseEvents);
    aviso->hide();
    new TColocadorAviso(aviso, control, pagina);
    return aviso;
}

void MostrarAvisoJunto(QLabel* aviso, const QString& texto)
{
    aviso->setText(texto);
    aviso->setVisible(!texto.isEmpty());
    for (QObject* hijo : aviso->children())
        if (auto* colocador = dynamic_cast<TColocadorAviso*>(hijo))
            colocador->Colocar();
}

QLabel* AvisoPagina(QWidget* padre)
{
    auto* aviso = EtiquetaPlana(padre);
    aviso->setWordWrap(true);
    aviso->setMargin(4);
    aviso->setStyleSheet(QStringLiteral("QLabel { background: #fff3cd; color: #5c3c00; border: 1px solid #d9a400; }"));
    aviso->setVisible(false);
    return aviso;
}

void AnadirAvisoPagina(QLabel* aviso, const QString& encabezado, const QStringList& lineas)
{
    if (!aviso || lineas.isEmpty())
        return;
    // The lines told before are kept in a property, the label's text being
    // the heading and the lines.
    const char* const kLineas = "lineasAviso";
    QStringList todas = aviso->property(kLineas).toStringList();
    for (const QString& linea : lineas)
        if (!todas.contains(linea))
            todas << linea;
    aviso->setProperty(kLineas, todas);
    const QString cuerpo = todas.join(QLatin1Char('\n'));
    aviso->setText(encabezado.isEmpty() ? cuerpo : encabezado + QLatin1Char('\n') + cuerpo);
    aviso->setVisible(true);
}

QLabel* AvisoTablasNoLeidas(QWidget* padre)
{
    auto* aviso = AvisoPagina(padre);
    aviso->setObjectName(QStringLiteral("AvisoTablasNoLeidas"));
    return aviso;
}

void MostrarAvisoTablasNoLeidas(QLabel* aviso, const QStringList& rutas, const QList<QWidget*>& controles,
                                const QString& propio)
{
    const bool hayFallo = !rutas.isEmpty();
    if (aviso) {
        QString texto;
        if (!propio.isEmpty()) {
            texto = QString(propio).replace(QStringLiteral("%1"), rutas.join(QStringLiteral(", ")));
        } else if (hayFallo) {
            // Each file with its way out, as the download's line names it.
            QStringList salidas;
            for (const QString& ruta : rutas)
                salidas << SalidaTablaEnDisco(ruta);
            texto = (rutas.size() > 1
                         ? TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageTablesUnreadNotice"),
                                       QStringLiteral("These tables could not be read: %1. They are left as they are "
                                                      "on disk, and what on this tab would change them is turned "
                                                      "off. To go on: %2; then start Dornavel again."))
                         : TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageTableUnreadNotice"),
                                       QStringLiteral("This table could not be read: %1. It is left as it is on "
                                                      "disk, and what on this tab would change it is turned off. To "
                                                      "go on: %2; then start Dornavel again.")))
                        .arg(rutas.join(QStringLiteral(", ")), salidas.join(QStringLiteral("; ")));
        }
        aviso->setText(hayFallo ? texto : QString());
        aviso->setVisible(hayFallo);
    }
    for (QWidget* control : controles)
        if (control)
            control->setEnabled(!hayFallo);
}

namespace {

// Which weeks wait, and for what: the weekly tables that cannot be read,
// each with its way out, or the next download. Empty while none waits.
QString TextoEspera(const TSemanasPendientes& esperando)
{
    if (esperando.semanas.isEmpty())
        return QString();
    const auto texto = [](const char* clave, const char* ingles) {
        return TextoIdioma(QStringLiteral("General"), QLatin1String(clave), QString::fromUtf8(ingles));
    };
    const bool varias = esperando.semanas.size() > 1;
    const QString semanas = esperando.semanas.join(QStringLiteral(", "));
    if (!esperando.tablas.isEmpty()) {
        // No download finishes them while a table cannot be read: the files
        // are named, each with its way out.
        QStringList salidas;
        for (const QString& tabla : esperando.tablas)
            salidas << SalidaTablaEnDisco(tabla);
        return (varias ? texto("MessageTabWeeksWaitTables",
                               "The work of weeks %1 waits until %2 can be read (to go on: %3; then start "
                               "Dornavel again).")
                       : texto("MessageTabWeekWaitsTables",
                               "The work of week %1 waits until %2 can be read (to go on: %3; then start "
                               "Dornavel again)."))
            .arg(semanas, esperando.tablas.join(QStringLiteral(", ")), salidas.join(QStringLiteral("; ")));
    }
    return (varias ? texto("MessageTabWeeksWaitDownload",
                           "The work of weeks %1 waits for the next download, which finishes it oldest week first.")
                   : texto("MessageTabWeekWaitsDownload",
                           "The work of week %1 waits for the next download, which finishes it."))
        .arg(semanas);
}

QString TextoNingunaSemanaCompleta()
{
    return TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageTabWeeksNoneComplete"),
                       QStringLiteral("This tab holds no complete week yet."));
}

} // namespace

QString TextoSemanasEsperando(const TSemanasPendientes& esperando, const QString& completa)
{
    const QString espera = TextoEspera(esperando);
    if (espera.isEmpty())
        return QString();
    const QString mostrada =
        completa.isEmpty() ? TextoNingunaSemanaCompleta()
                           : TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageTabWeeksComplete"),
                                         QStringLiteral("This tab's figures are complete up to week %1."))
                                 .arg(completa);
    return espera + QLatin1Char(' ') + mostrada;
}

QLabel* AvisoSemanasEsperando(QWidget* padre, std::function<QString()> procedencia)
{
    auto* aviso = AvisoPagina(padre);
    aviso->setObjectName(QStringLiteral("AvisoSemanasEsperando"));
    const auto mostrar = [aviso, procedencia = std::move(procedencia)] {
        const TSemanasPendientes& esperando = Ajustes().Esperando;
        QString texto;
        if (!procedencia) {
            texto = TextoSemanasEsperando(esperando, esperando.terminada);
        } else if (const QString espera = TextoEspera(esperando); !espera.isEmpty()) {
            const QString suya = procedencia();
            texto = espera + QLatin1Char(' ') + (suya.isEmpty() ? TextoNingunaSemanaCompleta() : suya);
        }
        aviso->setText(texto);
        aviso->setVisible(!texto.isEmpty());
    };
    mostrar();
    QObject::connect(&Ajustes(), &TAjustes::Cambiado, aviso, [mostrar] { EjecutarManejador(mostrar); });
    return aviso;
}

namespace {

class FiltroTeclas final : public QObject {
public:
    FiltroTeclas(QLineEdit* edit, TFiltroTecla filtro) : QObject(edit), edit_(edit), filtro_(std::move(filtro)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == edit_ && evento->type() == QEvent::KeyPress) {
            const QString texto = static_cast<QKeyEvent*>(evento)->text();
            bool soltar = false;
            if (texto.size() == 1 && texto[0].isPrint())
                EjecutarManejador([&] { soltar = filtro_(edit_->text(), texto[0]).isNull(); });
            if (soltar)
                return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QLineEdit* edit_;
    TFiltroTecla filtro_;
};

} // namespace

void AlTeclear(QLineEdit* edit, TFiltroTecla filtro)
{
    edit->installEventFilter(new FiltroTeclas(edit, std::move(filtro)));
}

void AlCambiarCombo(QComboBox* combo, TManejador manejador)
{
    QObject::connect(combo, &QComboBox::activated, combo,
                     [m = std::move(manejador)](int) { EjecutarManejador(m); });
}

void AlPulsarCasilla(QCheckBox* casilla, TManejador manejador)
{
    QObject::connect(casilla, &QCheckBox::toggled, casilla,
                     [m = std::move(manejador)](bool) { EjecutarManejador(m); });
}

void AlCambiarEdit(QLineEdit* edit, TManejador manejador)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [m = std::move(manejador)](const QString&) { EjecutarManejador(m); });
}

void AlCambiarEdit(QPlainTextEdit* memo, TManejador manejador)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [m = std::move(manejador)]() { EjecutarManejador(m); });
}

void AlPulsar(QAbstractButton* boton, TManejador manejador)
{
    QObject::connect(boton, &QAbstractButton::clicked, boton,
                     [m = std::move(manejador)](bool) { EjecutarManejador(m); });
}

void SeleccionarPestana(QTabBar* pestanas, int indice)
{
    const QSignalBlocker bloqueo(pestanas);
    pestanas->setCurrentIndex(indice);
}

void SeleccionarPestana(QTabWidget* pestanas, int indice)
{
    // The tab bar still tells the tab widget to switch pages; only the tab
    // widget's own change signal, which the forms' handlers hear, is held.
    const QSignalBlocker bloqueo(pestanas);
    pestanas->setCurrentIndex(indice);
}

QString TextoEnDosLineas(const QString& texto)
{
    const QString limpio = texto.simplified();
    const qsizetype mitad = limpio.size() / 2;
    qsizetype corte = -1;
    for (qsizetype i = 0; i < limpio.size(); ++i)
        if (limpio.at(i) == QLatin1Char(' ') && (corte < 0 || std::abs(i - mitad) < std::abs(corte - mitad)))
            corte = i;
    if (corte < 0)
        return limpio;
    return limpio.left(corte) + QLatin1Char('\n') + limpio.mid(corte + 1);
}

void PestanasDeDosLineas(QTabWidget* paginas)
{
    QTabBar* barra = paginas->tabBar();
    barra->setElideMode(Qt::ElideNone);
    const QFontMetrics medidas(barra->font());
    barra->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 4px; height: %1px; }")
                             .arg(2 * medidas.lineSpacing() + 6));
}

QColor ColorDesdeBGR(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void AsignarFuente(QWidget* widget, const QString& familia)
{
    if (!widget || familia.isEmpty() || widget->font().family() == familia)
        return;
    if (!QFontDatabase::hasFamily(familia))
        return;
    QFont fuente = widget->font();
    fuente.setFamily(familia);
    widget->setFont(fuente);
}

QScrollArea* AreaDibujo(QWidget* dibujo, const QSize& tamanoDiseno, QWidget* padre)
{
    auto* area = new QScrollArea(padre);
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidgetResizable(false);
    dibujo->setFixedSize(tamanoDiseno);
    area->setWidget(dibujo);
    return area;
}

// ---------------------------------------------------------------------------
// TGrupoRadio

TGrupoRadio::TGrupoRadio(QWidget* parent)
    : QWidget(parent), caja_(new QGroupBox(this)), botones_(new QGridLayout(caja_)), grupo_(new QButtonGroup(this))
{
    auto* marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(caja_);
    // Clicking the chosen item again changes nothing and runs nothing.
    connect(grupo_, &QButtonGroup::idClicked, this, [this](int id) {
        if (id != indice_)
            EjecutarManejador([this, id] { Elegido(id); });
    });
}

void TGrupoRadio::SetCaption(const QString& texto)
{
    caja_->setTitle(texto);
}

QString TGrupoRadio::Caption() const
{
    return caja_->title();
}

void TGrupoRadio::SetItems(const QStringList& items)
{
    for (QAbstractButton* boton : grupo_->buttons()) {
        grupo_->removeButton(boton);
        delete boton;
    }
    items_ = items;
    indice_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto* boton = new QRadioButton(items[i], caja_);
        grupo_->addButton(boton, i);
    }
    Colocar();
}

void TGrupoRadio::SetColumns(int columnas)
{
    columnas_ = std::max(1, columnas);
    Colocar();
}

void TGrupoRadio::Colocar()
{
    const int n = Count();
    const int filas = std::max(1, (n + columnas_ - 1) / columnas_);
    for (int i = 0; i < n; ++i) {
        QAbstractButton* boton = grupo_->button(i);
        botones_->removeWidget(boton);
        botones_->addWidget(boton, i % filas, i / filas);
    }
    for (int c = 0; c < botones_->columnCount(); ++c)
        botones_->setColumnStretch(c, c < columnas_ ? 1 : 0);
}

void TGrupoRadio::SetItemIndex(int indice)
{
    if (indice < -1 || indice >= Count() || indice == indice_)
        return;
    if (indice < 0) {
        // An exclusive group cannot uncheck its last button.
        grupo_->setExclusive(false);
        if (QAbstractButton* boton = grupo_->checkedButton())
            boton->setChecked(false);
        grupo_->setExclusive(true);
    } else {
        grupo_->button(indice)->setChecked(true);
    }
    Elegido(indice);
}

QString TGrupoRadio::TextoElegido() const
{
    return indice_ >= 0 ? items_[indice_] : QString();
}

void TGrupoRadio::Elegido(int indice)
{
    indice_ = indice;
    if (OnClick)
        OnClick();
}

QString ElegidoOGuardado(const QComboBox* combo, const QString& guardado)
{
    return combo->currentIndex() < 0 ? guardado : combo->currentText();
}

void CargarComboBoxSkills(QComboBox* combo, int nivelMaximo)
{
    try {
        combo->clear();
        for (int nivel = 0; nivel <= nivelMaximo; ++nivel)
            combo->addItem(TextoIdioma(QStringLiteral("General"), QStringLiteral("Skill%1").arg(nivel)));
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->clearEditText();
    } catch (...) {
        // The combo keeps what it was given.
    }
}

void CargarComboBoxPosicionesPartido(QComboBox* combo)
{
    static const char* const kPosiciones[] = {
        "AbbrCentralDefense",      "AbbrCentralDefenderTowardsWing", "AbbrCentralDefenderOffensive",
        "AbbrWingback",            "AbbrWingbackTowardsMiddle",      "AbbrWingbackOffensive",
        "AbbrWingbackDefensive",   "AbbrMidfield",                   "AbbrMidfieldTowardsWing",
        "AbbrMidfieldOffensive",   "AbbrMidfieldDefensive",          "AbbrWing",
        "AbbrWingTowardsMiddle",   "AbbrWingOffensive",              "AbbrWingDefensive",
        "AbbrForward",             "AbbrForwardDefensive",           "AbbrForwardTowardsWing",
    };
    try {
        const QString general = QStringLiteral("General");
        combo->clear();
        combo->addItem(TextoIdioma(general, QStringLiteral("Keeper"), QStringLiteral("Keeper")));
        for (const char* clave : kPosiciones)
            combo->addItem(TextoIdioma(general, QString::fromLatin1(clave)));
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->clearEditText();
    } catch (...) {
        // The combo keeps what it was given.
    }
}

namespace {

// Whether the log keeps showing whole entries when its layout changes (it is
// shown, or resized): until the user scrolls it.
constexpr char kEntradasEnteras[] = "dnvEntradasEnteras";

// A log laid out in a page takes the height its newest entry needs at its
// width, up to two thirds of the page (the page's other parts give way), so
// that entry shows whole; a log alone keeps the size it is given.
void DarSitioEntradaNueva(QPlainTextEdit& registro)
{
    QWidget* pagina = registro.parentWidget();
    const QTextBlock nueva = registro.document()->lastBlock();
    if (!pagina || !nueva.isValid())
        return;
    const qreal entrada = registro.document()->documentLayout()->blockBoundingRect(nueva).height()
                          + 2 * registro.document()->documentMargin();
    const int marco = registro.height() - registro.viewport()->height();
    const int alto = std::min(int(std::ceil(entrada)) + marco, pagina->height() * 2 / 3);
    const int minimo = alto > registro.minimumSizeHint().height() ? alto : 0;
    if (minimo == registro.minimumHeight())
        return;
    registro.setMinimumHeight(minimo);
    // The page laid out again now, so the log is placed at its new height.
    if (pagina->layout())
        pagina->layout()->activate();
}

void ColocarEntradasEnteras(QPlainTextEdit& registro)
{
    // Every entry laid out at the log's width, so each counts its lines (a
    // log lays out only what it shows); a log holds a few dozen entries.
    QAbstractTextDocumentLayout* disposicion = registro.document()->documentLayout();
    for (QTextBlock b = registro.document()->begin(); b.isValid(); b = b.next())
        disposicion->blockBoundingRect(b);
    DarSitioEntradaNueva(registro);
    QScrollBar* barra = registro.verticalScrollBar();
    const int arriba = std::max(0, barra->maximum() - std::max(0, barra->pageStep() - 1));
    // The entry whose line would stand at the top when the end is shown; if
    // that line is not its first, the next entry begins the view.
    QTextBlock entrada = registro.document()->findBlockByLineNumber(arriba);
    if (entrada.isValid() && entrada.firstLineNumber() < arriba && entrada.next().isValid())
        entrada = entrada.next();
    barra->setValue(entrada.isValid() ? entrada.firstLineNumber() : barra->maximum());
}

} // namespace

void MostrarEntradasEnteras(QPlainTextEdit& registro)
{
    registro.setCenterOnScroll(true);
    QScrollBar* barra = registro.verticalScrollBar();
    // A log filled while hidden, or resized later, wraps its lines anew:
    // each new layout shows whole entries again, until the user scrolls.
    if (!registro.property(kEntradasEnteras).isValid()) {
        // Placed once the new layout has settled, not in the middle of it.
        QObject::connect(barra, &QScrollBar::rangeChanged, &registro, [r = &registro] {
            if (r->property(kEntradasEnteras).toBool())
                QTimer::singleShot(0, r, [r] {
                    if (r->property(kEntradasEnteras).toBool())
                        ColocarEntradasEnteras(*r);
                });
        });
        QObject::connect(barra, &QScrollBar::actionTriggered, &registro,
                         [r = &registro] { r->setProperty(kEntradasEnteras, false); });
    }
    registro.setProperty(kEntradasEnteras, true);
    ColocarEntradasEnteras(registro);
}
