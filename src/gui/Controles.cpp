#include "Controles.h"

#include "platform/Errors.h"
#include "platform/Messages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include <exception>

bool EjecutarManejador(const TManejador& manejador) noexcept
{
    if (!manejador)
        return true;
    try {
        try {
            manejador();
            return true;
        } catch (const Exception& e) {
            MostrarError(e.Message());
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
