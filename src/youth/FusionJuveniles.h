#pragma once
// Merging the game's youth players document into the academy's tables:
// players the academy has not recorded are appended to the players table,
// recorded players the document no longer lists are marked as former ones,
// and the levels of every player with a row in the limits table are
// replaced by the document's. Nothing else of a known player changes, and a
// former player stays former.

#include <QString>

class TIxoStringGrid;
class XmlDocument;

struct TResultadoFusion {
    // Why the document was not merged (the game's error answer, another
    // academy's players); empty when it was.
    QString rechazo;
    int nuevos = 0;
    int antiguos = 0;
    int limites = 0;
};

// Merges a loaded document into the players table (48 columns, an empty
// last row) and the limits table (48 columns). A new player's nationality
// is the country's index and his arrival the season-week of ArrivalDate in
// that country's calendar; ages are counted from today (the clock). A
// document whose players belong to another youth team than idJuveniles, or
// that is the game's error answer, changes nothing. Saves nothing.
TResultadoFusion FusionarJugadoresJuveniles(const XmlDocument& documento, const QString& idJuveniles,
                                            const QString& pais, TIxoStringGrid& jugadores,
                                            TIxoStringGrid& limites);
