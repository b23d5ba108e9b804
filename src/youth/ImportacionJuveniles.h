#pragma once
// Importing a finished youth match's line-up into the academy's match
// output table (one row per youth player and match date: stars, role and
// behaviour) and its training occurrences table (one row per youth player,
// match and training that trained his position).

#include <QString>

#include <vector>

class TIxoStringGrid;

struct TEntradaAlineacionJuvenil {
    QString id;
    QString nombre;
    QString rol;
    QString estrellas;
    QString comportamiento;
};

struct TAlineacionJuvenil {
    QString fecha;   // "YYYY-MM-DD"
    QString tipo;    // the match type code
    QString equipos; // home team, " - ", away team
    std::vector<TEntradaAlineacionJuvenil> entradas;
};

// Reads the youth team's line-up document of a match. An entry's name is
// its PlayerName where the document has one, else its first and last
// names. Raises EInOutError or EXmlError when the document cannot be read,
// and Exception when it is the game's error answer or another team's
// line-up (its Team/TeamID is not idJuveniles).
TAlineacionJuvenil LeerAlineacionJuvenil(const QString& ruta, const QString& idJuveniles);

// Whether an entry's role counts at all: field roles 100 to 113 and the
// substitutes' roles 19 to 21 (anything else, or no number, does not).
bool RolJuvenilValido(const QString& rol);

// Adds to the output table (18 columns, an empty last row) a row per
// entry with a counted role and stars whose player has no row for the
// match date yet; column 8 takes the form of the player's first row in the
// players table. Returns the rows added.
int IncorporarRendimientoJuveniles(const TAlineacionJuvenil& alineacion, TIxoStringGrid& salida,
                                   const TIxoStringGrid& jugadores);

// Records, for one training (kind "principal" or "secundario" and the
// training type code), each entry whose role the training trains, except
// players named with a leading "-- ". A row with the same player, code,
// season-week and date is rewritten (its match type, position flag and
// kind), else a row is added. Returns the rows written.
int IncorporarEntrenamientosJuveniles(const TAlineacionJuvenil& alineacion, const QString& clase,
                                      const QString& codigo, const QString& temporadaSemana,
                                      TIxoStringGrid& semanas);
