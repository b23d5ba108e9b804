#pragma once
// One player's match events turned into 47 counters: chances and goals by
// kind of attack and way of play, special events in which he was the second
// actor, cards, injuries, best and worst player marks and the weather
// effects of his speciality. The season statistics and the output
// comparison of the Team tab both gather a player's events into an event
// selection grid and count them here.

#include "foundation/IxoStringGrid.h"

#include <QHash>
#include <QString>

#include <array>
#include <vector>

class TIndiceClases;
struct TEventoGuardado;

inline constexpr int NumeroContadoresEventos = 47;

// The 47 counters of one player, numbered 0 to 46. A pair counter holds a
// count, a blank and the goals among them in parentheses ("3 (1)"); a plain
// counter holds the count alone; an empty text means nothing was counted.
struct TEventos {
    std::array<QString, NumeroContadoresEventos> Contadores;
    QString& operator[](int i) { return Contadores[size_t(i)]; }
    const QString& operator[](int i) const { return Contadores[size_t(i)]; }
};

// Columns of an event selection grid: header row 0, one row per event from
// row 1, an empty last row; each event row has its key in column 0 (the
// player is the event's subject) or in column 1 (he is its object only).
namespace ColSeleccionEventos {
inline constexpr int Sujeto = 0;
inline constexpr int Objeto = 1;
inline constexpr int ClaseSujeto = 2; // class text of column 0's event type
inline constexpr int ClaseObjeto = 3;
inline constexpr int ParSujeto = 4;   // characters 2 and 4 of column 2
inline constexpr int ParObjeto = 5;
inline constexpr int Columnas = 6;
} // namespace ColSeleccionEventos

// The part of an event key before its first "_" (the whole key without one).
QString TipoDeClave(const QString& clave);
// Characters 2 and 4 of a class text: its group and subgroup ("00" goal,
// "20" injured and replaced...); empty for an empty class text.
QString ParDeClase(const QString& clase);

// Empties a selection grid down to its header row and the empty last row.
void VaciarSeleccionEventos(TIxoStringGrid& seleccion);
// Adds an event of the player to the selection: in column 0 when he is its
// subject, else in column 1 when he is its object. False (nothing added)
// when he is neither.
bool AnadirEventoSeleccion(TIxoStringGrid& seleccion, const TEventoGuardado& evento, const QString& idJugador);
// Fills the class columns 2 to 5 of every event row from the events table.
void CompletarClasesSeleccion(TIxoStringGrid& seleccion, const TIndiceClases& clases);

// Reads the selection's event rows and overwrites every counter: counter 0
// starts at "0 (0)", every other one empty.
void ContarEventos(const TIxoStringGrid& seleccion, TEventos& eventos);

// One row of a selection held in memory, for callers that count many
// players at once.
struct TFilaEventos {
    QString Sujeto;
    QString Objeto;
    QString ClaseSujeto;
    QString ClaseObjeto;
    QString ParSujeto;
    QString ParObjeto;
};
// The row of an event of the player, with its class texts; false when he
// is neither its subject nor its object. A caller that makes many rows may
// keep the class texts found so far by key in `memoria`.
bool FilaEventoJugador(const TEventoGuardado& evento, const QString& idJugador, const TIndiceClases& clases,
                       TFilaEventos& fila, QHash<QString, std::pair<QString, QString>>* memoria = nullptr);
void ContarEventos(const std::vector<TFilaEventos>& filas, TEventos& eventos);

// The sum of two pair counters: counts added, goals added, as "N (M)". A
// text without "(" counts as no event and no goal.
QString SumarContadores(const QString& a, const QString& b);
// The count of a pair counter (the number before its "("), or of a plain one.
int CuentaContador(const QString& contador);
// The goals of a pair counter (the number in its parentheses); 0 without.
int GolesContador(const QString& contador);
