#pragma once
// Texts in the order the program's language gives words: accented letters
// beside their plain ones ("Álvaro" before "Tomás"), the language's own
// letters where it puts them (in Spanish "Ñ" after "N"), capitals and small
// letters alike. The language is the program's (its language file,
// RutaIdioma); English when none is set.

#include <QString>
#include <QStringList>

#include <vector>

// The ranks of the texts in that order: equal texts (capitals and small
// letters alike) share a rank, and a lower rank goes first.
std::vector<int> RangosEnIdioma(const std::vector<QString>& textos);

// Sorts a list of names (a chooser's players) in that order; names alike
// keep their order.
void OrdenarEnIdioma(QStringList& nombres);
