#pragma once
// The events of one stored match by class (chances, information, injuries,
// cards, special): the event list read from the match's live or details
// document (each document generation by its own fields), the events of the
// chosen class with their descriptions, and the counters of both teams.

#include "foundation/IxoStringGrid.h"

#include <QString>

#include <map>

// Classes of the events table, the radio group's items in this order.
enum class TClaseEvento { Ocasiones = 0, Informacion = 1, Lesiones = 2, Tarjetas = 3, Especiales = 4 };

struct TEventosPartido {
    // Minute, subject player, subject team, object player, key, text; one
    // header row and a blank last row.
    TIxoStringGrid Lista{6, 2, 0, 1};
    // The events of the chosen class (12 columns, see the form), a header
    // row and a blank last row.
    TIxoStringGrid Seleccion{12, 2, 0, 1};
    QString Partido;         // home name, " - ", away name
    QString EtiquetaPartido; // "MatchID: " and the id; empty: no match loaded
    QString IdLocal;
    QString IdVisitante;
    QString NombreLocal;
    QString NombreVisitante;
    // Captions and counters of both panels by the names of their labels
    // ("LabelT11", "LabelR30", "LabelTitulo2"…); a label not named is empty.
    std::map<QString, QString> Titulos;
    std::map<QString, QString> Contadores;
    // The all-chances counters get the home and away colours.
    bool ColoresOcasiones = false;
    // Listed events whose type the events table does not know.
    int SinClase = 0;
    bool Ilegible = false;

    TEventosPartido();
    void Limpiar();
    void LimpiarPaneles();
};

// The events table's class text of an event key ("40_3" → type "40").
QString ClaseDeClave(const TIxoStringGrid& tablaEventos, const QString& clave);

// Appends the events of data/Xml/<carpeta>/Matches/Live/<MatchID>.xml (or
// of the details document) to the list, sets the labels and lists the
// chosen class.
void CompletarEventos(const QString& carpeta, const QString& idPartido, int clase, const TIxoStringGrid& tablaEventos,
                      TEventosPartido& eventos);

// Lists the events of one class and counts them per team.
void ClasificarEventos(int clase, const TIxoStringGrid& tablaEventos, TEventosPartido& eventos);
