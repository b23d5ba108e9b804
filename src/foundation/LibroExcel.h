#pragma once
// Saving a table as a spreadsheet file: a minimal BIFF worksheet, one label
// per cell, column by column.

#include <QByteArray>
#include <QString>

class TIxoStringGrid;

// Labels are text in the Western code page (1252), with its own letters;
// a letter the code page lacks is written as "?". Where `celdasConPerdidas`
// is given it receives the number of cells that lost a letter so.

// Saves a grid as a worksheet. Raises EInOutError when the file cannot be
// written.
bool SaveAsExcelFile(const TIxoStringGrid& grid, const QString& ruta, int* celdasConPerdidas = nullptr);
// The worksheet's bytes, as SaveAsExcelFile writes them.
QByteArray LibroExcel(const TIxoStringGrid& grid, int* celdasConPerdidas = nullptr);
// Appends one label record (row, column, text) to the worksheet bytes;
// false when the text lost a letter the code page lacks.
bool XlsWriteCellLabel(QByteArray& flujo, quint16 columna, const QString& texto, quint16 fila);
