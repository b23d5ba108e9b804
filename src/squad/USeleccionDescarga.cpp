// The National team tab's national-coach download: one request per turn of
// the event loop, with a progress bar, so the window stays responsive
// through the hundred or so requests.

#include "USeleccion.h"

#include "SeleccionDescarga.h"
#include "chpp/UConectar.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

// The pointer descarga_ doubles as the running flag, the same one DescargaEnCurso reads, so a
// second click during a download changes nothing.
void TFSeleccion::BitBtnConectarClick()
{
    if (descarga_ != nullptr)
        return;
    descarga_ = std::make_unique<TDescargaSeleccionador>(
        EditSeleccionID->text(), [](const QString& peticion, const QString& archivo) {
            return DescargarFicheroXML(peticion, archivo);
        });
    BitBtnConectar->setEnabled(false);
    // Both tab bars stay locked until FinDescarga enables them again.
    PageControlSeleccion->tabBar()->setEnabled(false);
    PageControlSeleccionador->tabBar()->setEnabled(false);
    ProgressBarDescarga->setRange(0, descarga_->Total());
    ProgressBarDescarga->setValue(0);
    ProgressBarDescarga->setVisible(true);
    ButtonParar->setVisible(true);
    LabelProgreso->setText(descarga_->Linea());
    // The timer is built once and reused by later downloads. Being single-shot, it fires once per
    // start, so PasoDescarga has to start it again for each further request and two steps never
    // overlap.
    if (temporizador_ == nullptr) {
        temporizador_ = new QTimer(this);
        temporizador_->setSingleShot(true);
        temporizador_->setInterval(0);
        connect(temporizador_, &QTimer::timeout, this, [this] { EjecutarManejador([this] { PasoDescarga(); }); });
    }
    temporizador_->start();
}

void TFSeleccion::ButtonPararClick()
{
    if (descarga_ == nullptr)
        return;
    temporizador_->stop();
    descarga_->Cancelar();
    FinDescarga();
}

void TFSeleccion::PasoDescarga()
{
    if (descarga_ == nullptr)
        return;
    // If Siguiente throws, this stays false and the download ends through FinDescarga like a
    // finished one.
    bool sigue = false;
    try {
        sigue = descarga_->Siguiente();
    } catch (...) {
    }
    ProgressBarDescarga->setRange(0, descarga_->Total());
    ProgressBarDescarga->setValue(descarga_->Hechos());
    LabelProgreso->setText(descarga_->Linea());
    if (sigue)
        temporizador_->start();
    else
        FinDescarga();
}

void TFSeleccion::FinDescarga()
{
    // Moving the pointer out makes DescargaEnCurso false before the pages are refilled, while the
    // local keeps the object alive for CoachComprobado and Mensaje below.
    const std::unique_ptr<TDescargaSeleccionador> descarga = std::move(descarga_);
    ProgressBarDescarga->setVisible(false);
    ButtonParar->setVisible(false);
    LabelProgreso->clear();
    PageControlSeleccion->tabBar()->setEnabled(true);
    PageControlSeleccionador->tabBar()->setEnabled(true);
    BitBtnConectar->setEnabled(!EditSeleccionID->text().isEmpty());
    // A stopped download comes through here too, so the coach section still opens if the coach had
    // already been confirmed.
    if (descarga->CoachComprobado()) {
        SeleccionConectada = true;
        MostrarSeleccionador();
    }
    IniciarSeccionTablaJugadores();
    CompletarProximoRival();
    if (!descarga->Mensaje().isEmpty())
        ShowMessage(descarga->Mensaje());
    Q_EMIT DescargaTerminada();
}
