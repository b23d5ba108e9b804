#pragma once
// Helpers of the Team tab's tests: a program folder with the shipped
// language files, and a small players grid written cell by cell.

#include "foundation/IxoStringGrid.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <QString>

#include <initializer_list>
#include <utility>

// Copies the shipped English language file into the folder and reopens it,
// so every text comes from what the program ships.
inline void IdiomaDistribuido(CarpetaProgramaTemporal& carpeta)
{
    QFile ingles(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/English.lng"));
    if (ingles.open(QIODevice::ReadOnly))
        carpeta.Escribir(QStringLiteral("language/English.lng"), ingles.readAll());
    carpeta.Reabrir();
}

// A players-layout grid (51 columns, header row, spare last row) with one
// player row per list of (column, text) cells.
inline TIxoStringGrid GridJugadores(std::initializer_list<std::initializer_list<std::pair<int, const char*>>> filas,
                                    int columnas = 51)
{
    TIxoStringGrid grid(columnas, int(filas.size()) + 2, 2, 1);
    grid.SortByFixedCol = true;
    int fila = 1;
    for (const auto& celdas : filas) {
        for (const auto& [col, texto] : celdas)
            grid.SetCells(col, fila, QString::fromUtf8(texto));
        ++fila;
    }
    return grid;
}

// The texts of one column, rows 1 to RowCount - 1 (the spare row included).
inline QStringList Columna(const TIxoStringGrid& grid, int col)
{
    QStringList textos;
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        textos << grid.Cells(col, fila);
    return textos;
}
