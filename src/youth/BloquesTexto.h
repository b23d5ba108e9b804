#pragma once
// Blocks of the academy's comment files. Each file is a list of lines in
// which a block opens with the line "[" + key + "=" + value + "/BEGIN]" and
// closes with the same line ending "/END]" instead. The player comments use
// the key PlayerID, the scouts' offers ScoutName and the weekly training
// comments TrainingWeek; lines outside blocks stay as they are.
//
// A line is a marker only when it is that whole line (blanks at its ends
// ignored): the marker of player 23456789 is not part of the marker of
// player 123456789, so no operation here ever touches another value's block.
//
// Lines typed by the user are data: a line between the markers that would
// read as a marker of any key ("[Key=value/BEGIN]" or ".../END]") is stored
// with a leading backslash, and read back without it (EscaparLineaBloque,
// RestaurarLineaBloque). A line that already starts with backslashes before
// such a text gets one more, so every typed line comes back as typed; every
// other line is stored as it stands, so files written before this rule read
// unchanged.

#include <QString>
#include <QStringList>

#include <vector>

namespace ClaveBloque {
inline const QString PlayerID = QStringLiteral("PlayerID");
inline const QString ScoutName = QStringLiteral("ScoutName");
inline const QString TrainingWeek = QStringLiteral("TrainingWeek");
} // namespace ClaveBloque

QString MarcaInicioBloque(const QString& clave, const QString& valor);
QString MarcaFinBloque(const QString& clave, const QString& valor);

// Whether a line reads as the start or end marker of some block.
bool PareceMarcaBloque(const QString& linea);
// A block line as stored (escaped when it would read as a marker) and back.
QString EscaparLineaBloque(const QString& linea);
QString RestaurarLineaBloque(const QString& linea);

// One block: the line of its start marker and the line of its end marker
// (the number of lines when the block is not closed).
struct TBloqueTexto {
    int inicio = 0;
    int fin = 0;
    bool cerrado = false;
    // The lines between the two markers, as they were given to AnadirBloque
    // (escaped lines restored).
    QStringList Lineas(const QStringList& memo) const;
};

// The blocks of that key and value in file order. A block runs from its
// start marker to the first end marker of the same value; a block that
// another start marker of the same value interrupts (a damaged file) runs
// to the line before that marker and counts as not closed.
std::vector<TBloqueTexto> BuscarBloques(const QStringList& memo, const QString& clave, const QString& valor);

// Removes every block of that key and value, both markers included. A
// marker of that value that belongs to no whole block (a start without end,
// an end without start) is removed alone: the lines around it stay, outside
// any block. Returns the number of lines removed.
int QuitarBloques(QStringList& memo, const QString& clave, const QString& valor);

// Removes one block (both markers included; an unclosed one loses only its
// start marker and its lines up to where it stops).
void QuitarBloque(QStringList& memo, const TBloqueTexto& bloque);

// Appends a block: the start marker, the lines, the end marker. Line breaks
// inside a line become blanks (the file has one line per memo line), and a
// line that would read as a marker is escaped.
void AnadirBloque(QStringList& memo, const QString& clave, const QString& valor, const QStringList& lineas);
