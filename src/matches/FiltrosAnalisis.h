#pragma once
// The filters every analysis of many stored matches shares: the date edits
// (empty, a valid "yyyy-mm-dd" date, anything else), how many of a list's
// newest matches the summary filter takes, and the match-type groups.

#include <QString>

// What a date edit's text means for the matches it bounds.
enum class EstadoFecha { Vacia, Valida, Invalida };
EstadoFecha EstadoFiltroFecha(const QString& texto);

// A pair of date edits. A match passes when no edit is invalid and its date
// (the first ten characters of a stored "yyyy-mm-dd ..." text) lies between
// the bounds, both bound days included; an empty edit sets no bound.
struct TFiltroFechas {
    bool Invalido = false;
    QString Desde;
    QString Hasta;
    bool Pasa(const QString& fecha) const;
};
TFiltroFechas FiltroFechas(const QString& inicio, const QString& fin);

// The number of newest matches the summary filter takes from a list of
// that many matches: item 0 all, 1 the last 300, 2 the last 100, any other
// the last 50, never more than the list holds.
int PartidosDelFiltro(int itemFiltro, int partidosLista);

enum class GrupoPartido { Liga, Copa, Amistoso, Ninguno };
// The summary tables' grouping: types 1, 2, 10 and 100 are league, 3 and 11
// cup, every other type a friendly.
GrupoPartido GrupoResumen(const QString& tipo);
// The grouping of the events summary and of the positions' slot lists:
// friendlies are only types 4, 5, 8, 9, 12, 101, 103, 105 and 106; any
// other type belongs to no group and is never counted.
GrupoPartido GrupoEstricto(const QString& tipo);
