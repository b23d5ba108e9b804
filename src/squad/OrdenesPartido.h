#pragma once
// The game's match-orders document of a coming match, read into plain
// values: the header, the line-up entries with their role ids and the
// conditional orders. The next-match view and the line-up builder show
// what this reads.

#include "platform/Errors.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TIxoStringGrid;

struct TEntradaOrden {
    QString playerId;
    QString rol;        // the RoleID text
    QString nombre;     // first name, a blank, last name
    QString comportamiento;
};

struct TOrdenesPartido {
    QString matchId;
    // False for the game's answer on a match whose orders were not given
    // (MatchData marked Available="False"): no line-up and no header.
    bool dadas = true;
    QString estadioId;
    QString tactica;
    QString actitud;
    QString tipo;
    QString fecha;
    QString local;
    QString localId;
    QString visitante;
    QString visitanteId;
    QString estadio;
    std::vector<TEntradaOrden> alineacion;
    // PlayerOrderID, MatchID, TeamID, MatchMinuteCriteria,
    // GoalDiffCriteria, RedCardCriteria, SubjectPlayerID, ObjectPlayerID,
    // NewPositionId, NewPositionBehaviour.
    std::vector<std::array<QString, 10>> ordenes;
};

// An orders document that cannot be used: missing, not well-formed, the
// game's error answer, or the orders of another match.
class EOrdenesPartido : public Exception {
public:
    using Exception::Exception;
};

// The orders of a coming match that the last download could not fetch:
// the document under its name, if any, is an older download's. The
// message says so in the program's language.
class EOrdenesNoRecibidas : public EOrdenesPartido {
public:
    using EOrdenesPartido::EOrdenesPartido;
};

// What the club's last orders step could not fetch (data/Xml/
// matchOrdersMissing.txt): the orders of every coming match when the
// club's match list itself did not come, else those of the matches named.
struct TOrdenesNoRecibidas {
    bool lista = false;
    QStringList partidos;
    bool Vacio() const { return !lista && partidos.isEmpty(); }
};

// The record in the program folder; none when the file is not there. A
// file that cannot be read counts as the list not received: no stored
// orders are then taken for this download's.
TOrdenesNoRecibidas LeerOrdenesNoRecibidas();
// Writes the record into the program folder, or removes it when it is
// empty. Raises EInOutError when it can do neither.
void GuardarOrdenesNoRecibidas(const TOrdenesNoRecibidas& registro);

// Reads an orders document. The match id is the root's MatchID (or, in
// older answers, that of MatchData). When `matchIdEsperado` is not empty
// the document must hold the orders of that match. Line-up entries are the
// children of MatchData/Lineup; the groups Positions and Bench of newer
// answers are walked as well, and their SetPieces and Captain elements
// stand for the roles 17 and 18. The game's answer for a match without
// orders (MatchData not available) reads as orders not given; it may name
// the match 0, which then stands for the match asked for. Raises
// EOrdenesPartido.
TOrdenesPartido LeerOrdenesPartido(const QString& ruta, const QString& matchIdEsperado = QString());

// The orders of a coming match from its document as the last download
// left it: raises EOrdenesNoRecibidas when that download could not fetch
// them (the record above names them, or the club's match list did not
// come), and as LeerOrdenesPartido otherwise. `matchId` is not empty.
TOrdenesPartido LeerOrdenesProximoPartido(const QString& ruta, const QString& matchId);

// The arena of a coming match as its orders document names it: empty when
// `matchId` is empty, or the document is missing, damaged, the orders of
// another match or names no arena. Never raises.
QString EstadioOrdenesPartido(const QString& ruta, const QString& matchId);

// The line-up of the orders as the builder's line-up grid holds it (2
// columns, 21 rows): column 0 "0,00" (the rating still to come, with the
// system's separator), two blanks and the name; column 1 of the field rows
// the entry of the slot's behaviour list for the entry's behaviour. Entries
// of other roles are ignored. False when the orders hold no line-up entry
// (the grid is then left as it was).
bool AlineacionDeOrdenes(const TOrdenesPartido& ordenes, TIxoStringGrid& alineacion);
