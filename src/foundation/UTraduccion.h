#pragma once
// Texts the program stores in its tables (level names, the YES and NO
// marks, training and match-type names) are written in the language in use
// when they were saved. After a change of language they are translated:
// the stored text is looked up among the texts of the language the table
// was saved in, and the text of the same key in the current language takes
// its place.
//
// Each table remembers the language of its texts (program ini, section
// "IdiomaTablas", one key per table file), so a table of a tab that was not
// opened in the run of the change is still translated the next time it is
// opened, however many runs later. A table with no record is in the
// previous run's language, as the design has it.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class IniFile;
class TIxoStringGrid;

class TTraduccionTabla {
public:
    // `tabla`: the table's file, relative to the program folder.
    explicit TTraduccionTabla(const QString& tabla);
    ~TTraduccionTabla();
    TTraduccionTabla(const TTraduccionTabla&) = delete;
    TTraduccionTabla& operator=(const TTraduccionTabla&) = delete;

    // Whether the table's texts are in another language than the current
    // one and that language's file could be read.
    bool Necesaria() const { return origen_ != nullptr; }

    // The current language's text of the first key (in the given order)
    // whose text in the table's language equals `texto`; `texto` itself
    // when none does, when no translation is needed, or when the current
    // language has no text for that key (a stored text never becomes empty).
    QString Traducir(const QString& texto, const QString& seccion, const QStringList& claves,
                     Qt::CaseSensitivity mayusculas = Qt::CaseSensitive) const;

    // The current language's text of the first key (in the given order)
    // whose text in the table's language occurs in `texto`; empty when none
    // does, the current language has no text for it, or no translation is
    // needed.
    QString TraducirContenido(const QString& texto, const QString& seccion, const QStringList& claves) const;

    // Records that the table now holds texts of the current language; call
    // after the translated table was saved.
    void Confirmar();

private:
    QString clave_;
    std::unique_ptr<IniFile> origen_;
};

// On the first start after a change of language: each listed table (file
// relative to the program folder) that has no record of its language yet
// is recorded as being in the previous language, so a tab first opened in
// a later run still translates it.
void AnotarIdiomaAnterior(const QStringList& tablas);

// The keys "prefijo" + primero … "prefijo" + ultimo ("Skill1" … "Skill8").
QStringList ClavesNumeradas(const QString& prefijo, int primero, int ultimo);

// The keys (section "General") of the nineteen position names: the keeper
// and the eighteen abbreviations, in the order of the position lists.
QStringList ClavesPosiciones();

// How a stored cell is matched against the texts of the table's language.
enum class Coincidencia {
    Exacta,        // the whole cell, letter case included
    SinMayusculas, // the whole cell, without regard to case
    // A best position: an optional hand-fixed mark "** ", the position's
    // name and, after two or more blanks, its rating; the name is matched
    // exactly and the mark, blanks and rating stay as they are.
    Posicion,
    // A name followed by " (n)" (a fan mood and its number): the name is
    // matched without regard to case and the number stays.
    NombreConNumero,
};

// One translated column of a table: which keys its texts may be.
struct ColumnaTraducida {
    int columna;
    QString seccion;
    QStringList claves;
    Coincidencia coincidencia = Coincidencia::Exacta;
};

// A stored text of a column in the current language (the text itself when
// it matches none of the column's keys).
QString TraducirCelda(const TTraduccionTabla& traduccion, const QString& texto, const ColumnaTraducida& columna);

// Translates the listed columns of the player rows of a table (rows 1 to
// row count − 2: the first holds the headings, the last is the empty entry
// row). Nothing happens when no translation is needed; true when it was.
bool TraducirColumnas(const TTraduccionTabla& traduccion, TIxoStringGrid& tabla,
                      const std::vector<ColumnaTraducida>& columnas);
