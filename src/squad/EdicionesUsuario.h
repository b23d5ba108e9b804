#pragma once
// The user's edits of a form's tables that are not on disk yet. Each one
// names the tables it changed and knows how to make itself again on those
// tables as read afresh from their files (a player's cell found by his id, a
// row deleted found by its cells), so a form that reads its tables again
// makes them again over what it read: no edit is dropped until a save has
// written it, and one that cannot be made again is told.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TIxoStringGrid;

class TEdicionesUsuario {
public:
    using TRehacer = std::function<void()>;

    // Notes an edit just made on `tablas`; `rehacer` makes it again on them.
    void Anotar(std::vector<const TIxoStringGrid*> tablas, TRehacer rehacer);
    // Deletes a row of `grid` as the user's edit, noted: made again by
    // deleting the first row below the fixed rows that holds its cells.
    // When none does (the download changed that row), it is not made again
    // and is told.
    void BorrarFila(TIxoStringGrid& grid, int fila);
    // Forgets the edits whose every table is on disk as the form holds it.
    void Olvidar(const std::function<bool(const TIxoStringGrid&)>& enDisco);
    // Makes every edit again, in the order they were made. One that cannot
    // be made any more changes nothing, and the others are still made. A
    // deleted row that is not found again is forgotten, and its line (in the
    // program's language) is among the lines answered; an edit whose player
    // left changes nothing and stays noted.
    QStringList Rehacer();
    // The tables the edits changed, each once.
    std::vector<const TIxoStringGrid*> Tablas() const;
    bool Vacia() const { return ediciones_.empty(); }

private:
    // Makes an edit again: empty when it was made (or has nothing to tell),
    // else the line that tells why it was not.
    using TRehacerContando = std::function<QString()>;
    struct Edicion {
        std::vector<const TIxoStringGrid*> tablas;
        TRehacerContando rehacer;
    };
    std::vector<Edicion> ediciones_;
};
