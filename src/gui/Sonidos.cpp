#include "Sonidos.h"

#include "foundation/UGlobal.h"
#include "platform/FileNames.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QThread>
#include <QTimer>
#include <QUrl>

QString ArchivoSonido(const QString& nombreSonido)
{
    if (nombreSonido == QLatin1String("AlarmaFinTransferencia"))
        return CarpetaPrograma + Ruta::SonidoAlarmaTransferencia;
    if (nombreSonido == QLatin1String("AlarmaFinDescarga"))
        return CarpetaPrograma + Ruta::SonidoFinDescarga;
    return QString();
}

void EjecutarSonido(const QString& nombreSonido, int milisegundos)
{
    try {
        const QString archivo = ArchivoSonido(nombreSonido);
        if (archivo.isEmpty() || !QFileInfo(archivo).isFile())
            return;
        // Without an audio device there is nothing to play on.
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        // One player for the whole run, made on the first sound.
        static QMediaPlayer* MediaPlayer1 = nullptr;
        if (!MediaPlayer1) {
            MediaPlayer1 = new QMediaPlayer(QCoreApplication::instance());
            MediaPlayer1->setAudioOutput(new QAudioOutput(MediaPlayer1));
        }
        MediaPlayer1->setSource(QUrl::fromLocalFile(archivo));
        MediaPlayer1->play();
        // The sound plays for the pause and is then cut. The player needs
        // its own events while it starts; the user's input waits until the
        // pause is over, as the caller expects to be blocked.
        QElapsedTimer reloj;
        reloj.start();
        QCoreApplication::processEvents();
        while (reloj.elapsed() < milisegundos) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            QThread::msleep(5);
        }
        MediaPlayer1->stop();
        MediaPlayer1->setSource(QUrl());
    } catch (...) {
        // A sound that cannot play is silence.
    }
}

void TocarSonido(const QString& nombreSonido, int milisegundos)
{
    try {
        const QString archivo = ArchivoSonido(nombreSonido);
        if (archivo.isEmpty() || !QFileInfo(archivo).isFile() || QMediaDevices::defaultAudioOutput().isNull())
            return;
        auto* reproductor = new QMediaPlayer(QCoreApplication::instance());
        reproductor->setAudioOutput(new QAudioOutput(reproductor));
        reproductor->setSource(QUrl::fromLocalFile(archivo));
        reproductor->play();
        QTimer::singleShot(std::max(0, milisegundos), reproductor, [reproductor] {
            reproductor->stop();
            reproductor->deleteLater();
        });
    } catch (...) {
        // A sound that cannot play is silence.
    }
}
