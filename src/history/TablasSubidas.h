#pragma once
// The four tables of a skill-up record: the listing of every change of the
// players table, the rises, the falls and the net totals. The Connection
// tab fills them after a download and saves them; the Team tab shows what
// was saved. Both build them here, laid out, painted and captioned alike.

#include <QLatin1StringView>

#include <array>
#include <utility>

class QGridLayout;
class QWidget;
class TIxoStringGridView;

struct TTablasSubidas {
    TIxoStringGridView* listado = nullptr;  // data/ChangesUp.dat, 5 columns
    TIxoStringGridView* subidas = nullptr;  // data/ChangesUpSummary1.dat, 3 columns
    TIxoStringGridView* bajadas = nullptr;  // data/ChangesUpSummary2.dat, 3 columns
    TIxoStringGridView* totales = nullptr;  // data/ChangesUpSummary.dat, 2 columns
    QGridLayout* rejilla = nullptr;         // the four, ready for the page's layout
};

// The four grids, children of `padre`: the listing colours its TSI or
// salary cell and its change by their sign, a summary row takes the colour
// of its value (light green a rise, light red a fall, white otherwise).
TTablasSubidas CrearTablasSubidas(QWidget* padre);
// Each grid with its file under the program folder, in the order they are
// saved and read: listing, rises, falls, totals.
std::array<std::pair<TIxoStringGridView*, QLatin1StringView>, 4> ArchivosTablasSubidas(const TTablasSubidas& tablas);
// Their header captions in the current language.
void TitulosTablasSubidas(const TTablasSubidas& tablas);
