#pragma once
// Saving a table as a spreadsheet file: a minimal BIFF worksheet, one label
// per cell, column by column.

#include <QByteArray>
#include <QString>

class TIxoStringGrid;

// Saves a grid as a worksheet. Raises EInOutError when the file cannot be
// written.
bool SaveAsExcelFile(const TIxoStringGrid& grid, const QString& ruta);
// The worksheet's bytes, as SaveAsExcelFile writes them.
QByteArray LibroExcel(const TIxoStringGrid& grid);
// Appends one label record (row, column, text) to the worksheet bytes.
void XlsWriteCellLabel(QByteArray& flujo, quint16 columna, const QString& texto, quint16 fila);
