/*
 * Shows modal message boxes and turns the pressed button back into an answer. Messages and
 * questions alike build a QMessageBox on the stack, relabel its buttons, widen it for its title
 * and then run exec(), which blocks until the box closes. One table pairs answers with Qt buttons
 * and is read both ways: to find a question's default button, and to translate what exec()
 * returns.
 */
#include "Dialogos.h"

#include "foundation/UGlobal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

QMessageBox::Icon Icono(TipoMensaje tipo)
{
    switch (tipo) {
    case TipoMensaje::Aviso:
        return QMessageBox::Warning;
    case TipoMensaje::Error:
        return QMessageBox::Critical;
    case TipoMensaje::Confirmacion:
        return QMessageBox::Question;
    case TipoMensaje::Informacion:
        // Leaves the switch so that a value outside the enumeration gets the information icon too.
        break;
    }
    return QMessageBox::Information;
}

struct Par {
    Respuesta respuesta;
    QMessageBox::StandardButton boton;
};
constexpr Par kBotones[] = {
    {Respuesta::Ok, QMessageBox::Ok},
    {Respuesta::Cancel, QMessageBox::Cancel},
    {Respuesta::Yes, QMessageBox::Yes},
    {Respuesta::No, QMessageBox::No},
};

QMessageBox::StandardButton Boton(Respuesta respuesta)
{
    for (const Par& par : kBotones)
        if (par.respuesta == respuesta)
            return par.boton;
    return QMessageBox::NoButton;
}

// The standard buttons speak the program's language, not the system's.
void TextosBotones(QMessageBox& caja)
{
    const auto poner = [&](QMessageBox::StandardButton boton, const QString& texto) {
        // button() gives null for a button the box lacks, so the same four calls serve an OK box
        // and both kinds of question.
        if (QAbstractButton* b = caja.button(boton))
            b->setText(texto);
    };
    const QString general = QStringLiteral("General");
    poner(QMessageBox::Ok, TextoIdioma(general, QStringLiteral("ButtonOk"), QStringLiteral("OK")));
    poner(QMessageBox::Cancel, TextoIdioma(general, QStringLiteral("ButtonCancel"), QStringLiteral("Cancel")));
    poner(QMessageBox::Yes, TextoIdioma(general, QStringLiteral("ButtonYes"), QStringLiteral("Yes")));
    poner(QMessageBox::No, TextoIdioma(general, QStringLiteral("ButtonNo"), QStringLiteral("No")));
}

// The window's frame draws the title beside its buttons: a box only as wide
// as a short text ("Done.") shows its title as "…". It is kept wide enough
// for the title and the frame's buttons.
void AnchoParaTitulo(QMessageBox& caja)
{
    auto* rejilla = qobject_cast<QGridLayout*>(caja.layout());
    if (!rejilla)
        return;
    const QFontMetrics metrica(caja.font());
    // A title 100 pixels wide in a font 15 pixels high asks for 100 + 12 * 15 = 280 pixels.
    const int ancho = metrica.horizontalAdvance(caja.windowTitle()) + 12 * metrica.height();
    // A spacer without height, in a new last row across the columns, forces the width without
    // moving the contents.
    rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), rejilla->rowCount(), 0, 1,
                     rejilla->columnCount());
}

} // namespace

void DialogosQt::Mostrar(const QString& texto, TipoMensaje tipo)
{
    MostrarConBoton(texto, tipo, QString());
}

void DialogosQt::MostrarConBoton(const QString& texto, TipoMensaje tipo, const QString& boton)
{
    QMessageBox caja(Icono(tipo), QApplication::applicationDisplayName(), texto, QMessageBox::Ok,
                     QApplication::activeWindow());
    // Texts of the game or the user are shown as they are, never as markup;
    // a message can be selected and copied (a folder it names, an error).
    caja.setTextFormat(Qt::PlainText);
    caja.setTextInteractionFlags(Qt::TextSelectableByMouse);
    TextosBotones(caja);
    AnchoParaTitulo(caja);
    // Must follow TextosBotones, which would overwrite the caller's caption; an empty one keeps
    // the translated OK.
    if (QAbstractButton* ok = caja.button(QMessageBox::Ok); ok && !boton.isEmpty())
        ok->setText(boton);
    caja.exec();
}

Respuesta DialogosQt::Preguntar(const QString& texto, Respuesta porDefecto)
{
    return PreguntarConTitulo(QApplication::applicationDisplayName(), texto, porDefecto);
}

Respuesta DialogosQt::PreguntarConTitulo(const QString& titulo, const QString& texto, Respuesta porDefecto)
{
    // The default answer picks the pair: Cancel gives OK and Cancel, No gives Yes and No.
    const bool okCancel = porDefecto == Respuesta::Ok || porDefecto == Respuesta::Cancel;
    const QMessageBox::StandardButtons botones =
        okCancel ? (QMessageBox::Ok | QMessageBox::Cancel) : (QMessageBox::Yes | QMessageBox::No);
    QMessageBox caja(QMessageBox::Question, titulo, texto, botones,
                     QApplication::activeWindow());
    caja.setTextFormat(Qt::PlainText);
    TextosBotones(caja);
    AnchoParaTitulo(caja);
    caja.setDefaultButton(Boton(porDefecto));
    // Left to itself, Qt would take Cancel or No as the escape button, so closing a box whose
    // default is Yes would answer No.
    caja.setEscapeButton(Boton(porDefecto));
    const int boton = caja.exec();
    for (const Par& par : kBotones)
        if (par.boton == boton)
            return par.respuesta;
    return porDefecto;
}
