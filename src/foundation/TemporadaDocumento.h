#pragma once
// The season a series' documents name (their Season) and the archive of
// past seasons is named by: a number, however the text spells it.

#include <QString>

// The highest season a document may name: the first was played in 1997, the
// hundredth begins in 2028; an archive of past seasons is named by three
// digits at most.
inline constexpr int TemporadaMaxima = 999;

// The season a league document's Season or an archive's name gives:
// decimal digits only, blanks around them allowed, 1 to TemporadaMaxima;
// -1 for any other text (empty, signed, hexadecimal, a blank inside).
// "084" and "84" are the same season 84: seasons are compared, and
// archives named, by this number, never by the text.
int TemporadaDeTexto(const QString& texto);
