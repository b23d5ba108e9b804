#pragma once
// The system's decimal separator: the locale's by default. Tests pin it so
// that number texts come out the same on every machine; the thousands
// separator follows it.

#include <QChar>
#include <QString>

QChar SeparadorDecimal();

// The locale's thousands separator ("1,500" in English, "1.500" in Spanish):
// the other of '.' and ',' when the decimal separator is pinned, or where
// the locale's own is none or the same as its decimal separator.
QChar SeparadorMiles();

// A number in the general notation (the shortest exact form, no trailing
// zeros) with the system's separator, as the system writes a real number.
QString TextoDecimalGeneral(double valor);

// Pins the separator (tests); a null QChar goes back to the locale's.
void FijarSeparadorDecimal(QChar separador);
