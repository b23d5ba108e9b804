#pragma once
// The line-up of a match as the Team tab keeps it: 21 slots (keeper, five
// defenders, five midfielders, three forwards, five substitutes, the
// set-pieces taker and the captain), the game's role ids that pick them, the
// behaviours each field slot offers, the rating each slot shows, and the
// ranking of the squad for one position variant. No widget here: the
// builder, the next-match view and the positions sheet call these.

#include "foundation/UGlobal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TIxoStringGrid;

// Today's copy of a document of data/Xml ("data/Xml/training.xml"): the one
// of the newest week stored. While weeks wait, the document in place is the
// oldest waiting week's, kept for that week's work, and a later download's
// own week may be kept apart in data/Xml/Weeks/<week>/ (laid out as
// data/Xml); the newest such copy the game made after the one in place is
// today's, else the one in place. Another path is taken as it is.
QString DocumentoDeHoy(const QString& carpetaPrograma, const QString& relativo);

// Files of the next match and the line-up builder, relative to the program
// folder (the orders of upcoming match n are PrefijoMatchOrders + n + ".xml").
namespace RutaPartido {
inline const QString LineUp = QStringLiteral("data/Lineup.dat");
inline const QString MatchOrders2 = QStringLiteral("data/MatchOrders2.dat");
inline const QString MyMatches = QStringLiteral("data/MyMatches.dat");
inline const QString PrefijoMatchOrders = QStringLiteral("data/Xml/matchOrders");
inline const QString MatchArena = QStringLiteral("data/Xml/matchArena.xml");
inline const QString MatchRegion = QStringLiteral("data/Xml/matchRegion.xml");
// The club's matches document, and the stored line-up of one match of a
// team inside the club's folder; the ids must be digits (empty otherwise).
QString Partidos(const QString& carpetaPrograma, const QString& equipo);
// Today's matches document of a team (its coming matches, the next
// opponent), as DocumentoDeHoy finds it. Empty for an id that is not digits.
QString PartidosDeHoy(const QString& carpetaPrograma, const QString& equipo);
QString AlineacionPartido(const QString& carpetaPrograma, const QString& equipo, const QString& partido,
                          const QString& equipoAlineado);
} // namespace RutaPartido

namespace Alineacion {

inline constexpr int Filas = 21;          // rows of data/LineUp.dat
inline constexpr int FilasCampo = 14;     // rows 0 to 13: the field slots
inline constexpr int FilasRanura = 19;    // rows 0 to 18: field and bench
inline constexpr int FilaSituacionesFijas = 19;
inline constexpr int FilaCapitan = 20;

// Groups of the positions sheet's tab strip.
enum Grupo { GPortero = 0, GCentral = 1, GLateral = 2, GMedio = 3, GExtremo = 4, GDelantero = 5, GCapitan = 6,
             GBalonParado = 7 };
inline constexpr int NumeroGrupos = 8;

// One slot of the line-up: the part of its box's name after "ComboBox",
// its group, the game's behaviour codes its behaviour list offers (none for
// the keeper and the bench) and the TPosiciones text (1 to 19) rated for
// each of them; the bench and the keeper rate one position.
struct TRanura {
    const char* nombre;
    int grupo;
    std::vector<int> codigos;
    std::vector<int> posiciones;
};
const std::array<TRanura, Filas>& Ranuras();

// The slot row of a game role id: 100 keeper, 101 to 113 the field, 114
// substitute keeper, 115 defender, 116 inner midfielder, 118 forward, 117
// winger, 17 set-pieces taker, 18 captain; -1 for any other role.
int FilaDeRol(int rol);
// The entry of a slot's behaviour list that offers a behaviour code; -1
// when the slot offers none such (or has no behaviour list).
int EntradaDeComportamiento(int fila, int codigo);
// The TPosiciones text a slot rates for an entry of its behaviour list
// (ignored by slots without one); -1 when the entry is outside the list.
int PosicionValorada(int fila, int entrada);

// The player's name in a slot text ("6,40  Ana Pérez"): what follows the
// first two consecutive blanks; a text typed without them is the name
// itself (blanks around it removed); empty for an empty slot.
QString NombreEnRanura(const QString& texto);

// The formation of the filled field slots (texts of rows 0 to 13).
struct TFormacion {
    int defensas = 0;
    int medios = 0;
    int delanteros = 0;
    bool portero = false;
    int Campo() const { return defensas + medios + delanteros; }
    QString Texto() const;
};
TFormacion ContarFormacion(const QStringList& textosCampo);
// What a stored line-up of the next match holds: nobody, part of the eleven
// starters (a keeper and ten field players), or all of them.
enum class EstadoAlineacion { Vacia, Incompleta, Completa };
EstadoAlineacion EstadoDeAlineacion(const TFormacion& formacion);
// Font size and $BBGGRR colour of the formation label: ten field players
// and a keeper 8 points lime; eleven or more 25 points red; anything else
// (fewer, or ten without keeper) 18 points yellow.
struct TEstiloFormacion {
    int puntos;
    quint32 color;
};
TEstiloFormacion EstiloFormacion(const TFormacion& formacion);

// A saved line-up's name becomes a file name inside the line-ups folder
// only when it is one plain name: not empty, no "/" or "\", not "." or "..",
// no control or format characters, not the next match's entry (a name
// between double quotes), and short enough that "<name>.dat" fits the file
// system's 255 bytes. False otherwise.
bool NombreAlineacionValido(const QString& nombre);
// The file of a saved line-up inside the program folder's line-ups folder;
// empty when the name is refused.
QString ArchivoAlineacion(const QString& carpetaPrograma, const QString& nombre);

// ---------------------------------------------------------------------------
// Ranking of the squad

// The levels of one player row read strictly: the first two characters
// without blanks must be a whole number. False when one is not.
struct TNivelesJugador {
    int forma, experiencia, condicion, jugadas, lateral, anotacion, porteria, pases, defensa, balonParado,
        fidelidad;
    QString clubOrigen;
    QString liderazgo; // column 37 as it stands
    QString especialidad;
};
bool LeerNiveles(const TIxoStringGrid& jugadores, int fila, TNivelesJugador& niveles);
// The level of a cell read strictly (first two characters, blanks removed).
bool NivelEstricto(const QString& celda, int& nivel);

// The captain's, set-pieces taker's and penalty taker's values of a player.
QString ValorCapitanJugador(const TNivelesJugador& n);
QString ValorLanzadorJugador(const TNivelesJugador& n);
QString ValorPenaltisJugador(const TNivelesJugador& n);

// One player ranked for a position variant.
struct TCandidato {
    int fila;         // his row in the players table
    QString nombre;   // column 1 as it stands
    QString valor;    // the rating or value, two decimals
    double numero;    // the value as a number, for the order
    TPosiciones posiciones;
};
// The value a group and choice of the positions sheet shows: tabs 0 to 5
// a rating of TPosiciones, 6 the captain's value, 7 choice 0 the set-pieces
// taker's and choice 1 the penalty taker's. Empty for a choice outside the
// group.
QString ValorEleccion(int grupo, int eleccion, const TNivelesJugador& n, const TPosiciones& p);
// The TPosiciones text a choice of tabs 0 to 5 shows; -1 otherwise.
int PosicionDeEleccion(int grupo, int eleccion);
// Every player of the players table (rows 1 to RowCount - 2) whose levels
// read, with the value of the group and choice, highest first; players of
// equal value keep the table's order. A player whose levels do not read is
// left out.
std::vector<TCandidato> Clasificar(const TIxoStringGrid& jugadores, int grupo, int eleccion);

// The entries of a slot's candidate list: an empty first entry, then for
// each ranked player (leaving out the names of `excluidos`, compared with
// blanks removed) the rating, two blanks and the name, best first. The
// slot's rated position is that of its behaviour entry (the keeper and the
// bench rate their one position).
QStringList EntradasRanura(const TIxoStringGrid& jugadores, int fila, int entradaComportamiento,
                           const QStringList& excluidos = {});

// The entries of the captain's (captain true) or set-pieces taker's list
// for the players named in the field slots: the value without blanks, two
// blanks and the name as the slot holds it, highest first, then two blanks
// alone. A name found nowhere in the players table (compared with blanks
// removed) is not offered.
QStringList EntradasRol(const TIxoStringGrid& jugadores, const QStringList& nombresCampo, bool capitan);

// The row of the players table whose name (column 1) is exactly `nombre`;
// -1 for none or an empty name.
int FilaDeNombre(const TIxoStringGrid& jugadores, const QString& nombre);
// The name of the player whose id (column 46) is `id`; empty for none.
QString NombreDeId(const TIxoStringGrid& jugadores, const QString& id);

} // namespace Alineacion
