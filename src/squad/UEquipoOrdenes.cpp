// The order of the single-instance socket that walks the Team tab's road as
// a user does (shell/UMain.h): a player picked in the players grid and a
// position chosen for him in the rating panel's chooser, which the tab
// saves at once or keeps pending with its notice. The socket is open to the
// user's own processes only, and the order does nothing a click on the tab
// could not do.

#include "UEquipo.h"

#include "gui/GridView.h"

#include <QComboBox>
#include <QLabel>
#include <QList>

std::optional<QByteArray> TFEquipo::OrdenRemota(const QByteArray& orden)
{
    if (!orden.startsWith(OrdenPosicionEquipo))
        return std::nullopt;
    // "posicion <row> <item>": the player of that row of the visible grid
    // picked, the chooser's item chosen. The answer is the notice of the
    // tab's saves (empty while hidden), or "no" when the tab offers no such
    // choice now.
    const QList<QByteArray> partes = orden.mid(qsizetype(sizeof OrdenPosicionEquipo) - 1).split(' ');
    bool filaValida = false;
    bool elementoValido = false;
    const int fila = partes.value(0).toInt(&filaValida);
    const int elemento = partes.value(1).toInt(&elementoValido);
    TIxoStringGrid& visible = IxoStringGridJugaVisible->Grid();
    if (partes.size() != 2 || !filaValida || !elementoValido || fila < 1 || fila > visible.RowCount() - 2
        || visible.Cells(ColJugadores::Nombre, fila).isEmpty() || elemento < 0
        || elemento >= ComboBoxPosicionPreferida->count() || !ComboBoxPosicionPreferida->isEnabled())
        return QByteArray("no");
    visible.SetCurrentCell(ColJugadores::MejorPosicion, fila);
    IxoStringGridJugaVisibleClick();
    ComboBoxPosicionPreferida->setCurrentIndex(elemento);
    ComboBoxPosicionPreferidaChange();
    return AvisoGuardados && !AvisoGuardados->isHidden() ? AvisoGuardados->text().toUtf8() : QByteArray();
}
