#pragma once
// What the Youth squad editor accepts from a text the user typed or pasted.
// A pasted value often carries blanks (around it, or as thousands
// separators), which are dropped; anything else that is not a digit makes
// the value unusable, so that nothing half-read reaches the squad table.

#include <QString>
#include <optional>

class TIxoStringGrid;

namespace EntradaCanterano {

// The text without any blank (spaces, tabs, no-break spaces).
QString SinBlancos(const QString& texto);

// A player id: its digits once the blanks (and leading zeros) are gone;
// empty when anything else remains (letters, a sign) or nothing does.
QString Id(const QString& texto);

// A whole amount of 0 or more (TSI, sale price, a week's cost): digits only
// once the blanks are gone, and no more than eighteen of them.
std::optional<qint64> Cantidad(const QString& texto);

// A promotion week as "SS-WW": a season of 1 or more and a week of 1 to 16,
// each padded to two digits ("9-3" gives "09-03"); nothing when the text is
// no such season-week.
std::optional<QString> SemanaPromocion(const QString& texto);

// An age at promotion in game years of 112 days: the years (0 to 99) alone,
// or the years, ";" and the days (0 to 111), the days then written with three
// digits as the squad table holds them ("17;5" gives "17;005"); nothing when
// the text is no such age.
std::optional<QString> Edad(const QString& texto);

// The row (from 1, the header left out) whose id column names the same
// player as `id`, the blanks of either side ignored; -1 when none does or
// the id is no id.
int FilaDeJugador(const TIxoStringGrid& squad, int columnaId, const QString& id);

} // namespace EntradaCanterano
