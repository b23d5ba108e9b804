#pragma once
// The figures of a downloaded document, checked before anything is kept: a
// number no player, match or team of the game can have (an age of
// 900000000000000000, a negative skill, a word where a count goes) refuses
// the document, so one bad answer never lands in the weekly tables, where a
// bad week would stay in the history.

#include <QString>
#include <QStringList>

#include <initializer_list>

class XmlNode;

class XmlDocument;

// The bounds of a whole number held by a child element (or by a descendant:
// "HomeTeam/HomeGoals"; the figure is named by its last element). `otro`,
// when given, is one more text the element may hold instead of a number (a
// player of another club has "NOTAVAILABLE" for his injury, a youth player
// "Not available" for his cards), compared without letter case or blanks.
// `decimal` lets the figure have a fraction ("3.5" stars).
struct TLimiteCifra {
    const char* elemento;
    qint64 minimo;
    qint64 maximo;
    const char* otro = nullptr;
    bool decimal = false;
};

// The names of the child elements of `nodo` whose text is neither blank nor
// a whole number within its bounds (nor its other text); an element that is
// missing or blank is left to the reader, as before.
QStringList CifrasFueraDeRango(const XmlNode& nodo, std::initializer_list<TLimiteCifra> limites);

// The same for every child of `lista` (the players of a list, the players
// of a line-up), each name once, in the order of the bounds.
QStringList CifrasFueraDeRangoEnLista(const XmlNode& lista, std::initializer_list<TLimiteCifra> limites);

// The figures of the players of a players document (its PlayerList) and of
// a youth players document (its PlayerList, the skills included): far beyond
// any player of the game, yet every figure a player can have passes.
QStringList CifrasFueraDeRangoJugadores(const XmlNode& lista);
QStringList CifrasFueraDeRangoJuveniles(const XmlNode& lista);

// The figures of a matches (or matches archive) document, of a match's
// details with their events, and of a team's line-up in a match, from the
// document's root: far beyond any match of the game (a minute of
// 100000000000000000, a negative crowd, a word for an id), yet every
// figure a match can have passes.
QStringList CifrasFueraDeRangoPartidos(const XmlNode& raiz);
QStringList CifrasFueraDeRangoDetallesPartido(const XmlNode& raiz);
QStringList CifrasFueraDeRangoAlineacion(const XmlNode& raiz);

// The figures of a series' league details (its table) and of its fixtures,
// from the document's root: a season that is none (-1, a word, one far in
// the future), an id or a count no series has. Fixtures must say their
// season.
QStringList CifrasFueraDeRangoDetallesLiga(const XmlNode& raiz);
QStringList CifrasFueraDeRangoCalendarioLiga(const XmlNode& raiz);

// The same as the cause in words of a refusal, for the download's check of
// a document before it is kept; empty to accept.
QString MotivoRechazoPartidos(const XmlDocument& documento);
QString MotivoRechazoDetallesPartido(const XmlDocument& documento);
QString MotivoRechazoAlineacion(const XmlDocument& documento);
QString MotivoRechazoDetallesLiga(const XmlDocument& documento);
QString MotivoRechazoCalendarioLiga(const XmlDocument& documento);
QString MotivoRechazoJuveniles(const XmlDocument& documento);
