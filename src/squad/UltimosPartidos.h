#pragma once
// The position each player played and his stars in his side's latest
// matches: columns 14 and 15 of a players grid, from the two most recent
// finished matches of the saved match list of a team, the older applied
// first so that a player who played in both shows the newer match.

#include <QString>
#include <QStringList>

class TIxoStringGrid;

// The ids of the finished matches of a saved match list (a team's
// data/Xml/<team>/matches.xml), newest first by date; matches of the
// integrated system (HTO) are left out. A missing or unreadable list, or
// one of fewer than two matches, gives none.
QStringList PartidosTerminadosRecientes(const QString& archivoLista);

// Reads "<folder>data/Xml/<team>/matches.xml" and the line-ups
// "<folder>data/Xml/<team>/Matches/Lineup/<match>_<team>.xml". A team or
// match id that is not digits, a missing or unreadable document, a list of
// fewer than two matches: nothing changes (what was written stays).
void AplicarUltimosPartidos(const QString& carpetaPrograma, const QString& idEquipo, TIxoStringGrid& grid);
