#pragma once
// An index of a table's rows by the player id of one column, so the
// academy's operations find a player's rows among thousands of match and
// training rows without walking the whole table for each player.

#include <QHash>
#include <QString>

#include <vector>

class TIxoStringGrid;

class TIndiceJugadores {
public:
    TIndiceJugadores() = default;
    // Every row of the table whose cell in that column is not empty.
    explicit TIndiceJugadores(const TIxoStringGrid& tabla, int columna = 0);

    // The rows holding that id, in table order; none for an empty id.
    const std::vector<int>& Filas(const QString& id) const;
    // The first row holding that id; -1 when none.
    int Primera(const QString& id) const;
    // Records a row written after the index was built (rows are added in
    // ascending order).
    void Anadir(const QString& id, int fila);

private:
    QHash<QString, std::vector<int>> filas_;
};
