#pragma once
// Helpers of the program's charts.

class QValueAxis;

// An axis of whole numbers: its labels show without decimals and never
// repeat a number, whatever the range (an empty chart's 0 to 1 shows "0" and
// "1", not "0 0 1 1 1"). Follows every later change of the range.
void EjeDeEnteros(QValueAxis* eje);
