#pragma once
// The system's decimal separator: the locale's by default. Tests pin it so
// that number texts come out the same on every machine.

#include <QChar>
#include <QString>

QChar SeparadorDecimal();

// A number in the general notation (the shortest exact form, no trailing
// zeros) with the system's separator, as the system writes a real number.
QString TextoDecimalGeneral(double valor);

// Pins the separator (tests); a null QChar goes back to the locale's.
void FijarSeparadorDecimal(QChar separador);
