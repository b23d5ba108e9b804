#pragma once
// The ratings sheet of one stored match: teams, result, arena, tactics and
// attitudes, the seven sector ratings with their level names and the
// differences of the sectors that face each other, the indirect set pieces,
// the small pitch of the stronger side per duel, the four rating sums of
// both sides with their shares, the possession of each half and the list of
// goals, bookings and injuries. Everything is filled into plain records the
// form shows.

#include "foundation/IxoStringGrid.h"

#include <QString>

#include <array>

// A gauge with its two labels: the home share and the away share.
struct TPosesion {
    int Progreso = 0;
    QString Local;
    QString Visitante;
    bool Activa = false; // coloured (home blue on away pink) once set
};

// One row of the rating-sum panel.
struct TFilaSuma {
    QString Local;
    QString Visitante;
    QString Diferencia;
    QString PorcentajeLocal;
    QString PorcentajeVisitante;
    int Progreso = 0;
    bool Activa = false;             // the gauge is coloured
    bool DiferenciaVisitante = false; // the difference favours the away side
};

struct TCalificaciones {
    // The ratings grid: 10 columns (0 to 4 home, 5 a gap, 6 to 9 away) and
    // 25 rows, no fixed cells.
    TIxoStringGrid Detalles{10, 25, 0, 0};
    // The pitch of duels, [column][row], 3 x 5.
    std::array<std::array<QString, 5>, 3> Campo;
    // Goals, bookings and injuries: 5 columns, a header row, 3 rows cleared.
    TIxoStringGrid Eventos{5, 3, 0, 1};
    QString Equipo1;
    QString Equipo2;
    TPosesion Posesion1;
    TPosesion Posesion2;
    std::array<TFilaSuma, 4> Sumas;
    // The details document exists but could not be read (damaged, foreign).
    bool Ilegible = false;

    TCalificaciones();
    void Limpiar();
};

// The share of the stronger of two ratings: "50%" when equal, "58%" when
// the first is stronger, " 54%" (a leading blank) when the second is.
QString PorcentajeSector(quint8 a, quint8 b);

// Fills the sheet from data/Xml/<carpeta>/Matches/Details/<MatchID>.xml.
// tipoSuma is the Options tab's rating-sum choice (0 to 3) and nombreSuma
// its caption. Clears the sheet first; a missing document leaves it
// cleared, a damaged one is marked Ilegible.
void CompletarDetalles(const QString& carpeta, const QString& idPartido, int tipoSuma, const QString& nombreSuma,
                       TCalificaciones& calificaciones);
