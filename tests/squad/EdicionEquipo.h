#pragma once
// The user's road on the Team tab, for the tests of its saves: a players
// table of one player, the choice of a position for a player shown, and the
// tab's lasting notice of its saves.

#include "gui/GridView.h"
#include "squad/ApoyoEquipo.h"
#include "squad/UEquipo.h"

#include <QComboBox>
#include <QLabel>
#include <QString>

// Writes a players table of one player, Ana (id 11, a central defender by
// her figures), to that file.
inline void TablaDeAna(const QString& ruta)
{
    TIxoStringGrid tabla = GridJugadores({{{1, "Ana"}, {7, "CD  3,00"}, {17, "5"}, {46, "11"}}});
    tabla.Encryption = false;
    tabla.Filename = ruta;
    tabla.SaveToFile();
}

// The user picks the player of that row of the Team tab's visible grid and
// chooses `texto` in the position chooser; his position cell as the players
// table then holds it.
inline QString ElegirPosicion(int filaVisible, const QString& texto)
{
    TIxoStringGrid& visible = FEquipo->IxoStringGridJugaVisible->Grid();
    visible.SetCurrentCell(3, filaVisible);
    FEquipo->IxoStringGridJugaVisibleClick();
    FEquipo->ComboBoxPosicionPreferida->setCurrentText(texto);
    FEquipo->ComboBoxPosicionPreferidaChange();
    const TIxoStringGrid& tabla = FEquipo->IxoStringGridJugadores;
    return tabla.Cells(ColJugadores::MejorPosicion, tabla.Row());
}

// What the Team tab's lasting notice of its saves shows; empty while hidden.
inline QString AvisoGuardadosEquipo()
{
    const QLabel* aviso = FEquipo->findChild<QLabel*>(QStringLiteral("AvisoGuardados"));
    return aviso && !aviso->isHidden() ? aviso->text() : QString();
}
