#pragma once
// Answers the date-to-season-week dialog that the code under test opens
// modally: once the dialog is the active modal window, the date is typed
// into it and OK (or Cancel) is pressed, as a user would. The record tells
// what the dialog looked like when it was answered.

#include "gui/UCalculoTemporada.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <memory>

struct RespuestaDialogoFecha {
    bool abierto = false;      // the dialog was seen and answered
    bool okHabilitado = false; // OK could be pressed after the date was typed
    QString titulo;
    QPointer<QWidget> padre;
    QPointer<TFCalculoTemporada> dialogo; // null again once it was freed
};

// Arms the answer before the click that opens the dialog. A dialog that
// never shows within five seconds is not waited for: whatever modal window
// is open then is closed, so a test fails instead of hanging.
inline std::shared_ptr<RespuestaDialogoFecha> ResponderDialogoFecha(const QString& fecha, bool aceptar)
{
    auto respuesta = std::make_shared<RespuestaDialogoFecha>();
    auto* temporizador = new QTimer;
    auto intentos = std::make_shared<int>(0);
    QObject::connect(temporizador, &QTimer::timeout, [=] {
        auto* dialogo = qobject_cast<TFCalculoTemporada*>(QApplication::activeModalWidget());
        if (!dialogo && ++*intentos < 500)
            return;
        temporizador->stop();
        temporizador->deleteLater();
        if (!dialogo) {
            if (QWidget* otro = QApplication::activeModalWidget())
                otro->close();
            return;
        }
        respuesta->abierto = true;
        respuesta->titulo = dialogo->windowTitle();
        respuesta->padre = dialogo->parentWidget();
        respuesta->dialogo = dialogo;
        QTest::keyClicks(dialogo->EditFecha, fecha);
        respuesta->okHabilitado = dialogo->BitBtn1->isEnabled();
        if (aceptar && respuesta->okHabilitado)
            dialogo->BitBtn1->click();
        else
            dialogo->BitBtn2->click();
    });
    temporizador->start(10);
    return respuesta;
}
