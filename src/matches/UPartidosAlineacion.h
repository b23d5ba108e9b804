#pragma once
// The line-ups of one stored match as the Matches tab's pitch shows them:
// both sides read from their line-up documents, one reader per document
// generation (before 1.4 by position codes, 1.4 and 1.5 by roles for the
// whole match, 1.6 and 1.7 and from 1.8 on at a chosen minute from the
// starting line-up and the substitutions), and the minutes of the
// substitutions that get a tab above the pitch.
//
// Everything here fills plain records; the form draws them.

#include <QString>
#include <QStringList>

#include <array>

class TIxoStringGrid;

// Boxes of one side: 0 to 10 are the positions 1 to 11, then the extra
// central defender, inner midfielder and forward.
inline constexpr int CajaEDef = 11;
inline constexpr int CajaEM = 12;
inline constexpr int CajaEDel = 13;
inline constexpr int NumeroCajas = 14;

// Colour of an empty strip, and of a player who came on ($BBGGRR).
inline constexpr quint32 ColorFranjaVacia = 0xFFFFFF;
inline constexpr quint32 ColorJugadorEntrado = 0xCC8888;

struct TCajaJugador {
    QString Nombre;        // the box's caption: the player's name
    QString Posicion;      // position and behaviour text
    QString Estrellas;     // stars at the start of the match
    QString EstrellasFin;  // stars at the end of the match
    quint32 ColorFranja = ColorFranjaVacia;
    bool Entro = false;    // came on during the match
    bool Visible = true;
};

struct TJugadorReemplazado {
    QString Nombre;
    QString Estrellas;
    QString EstrellasFin;
    bool Imagen = false;   // the star picture beside the stars
};

struct TLadoAlineacion {
    QString Equipo;
    QString Experiencia;
    QString Formacion;
    QString Tactica;
    QString TotalEstrellas;
    // The 14-box layout (from 1.4) or the 11-box one (before 1.4).
    bool Catorce = true;
    std::array<TCajaJugador, NumeroCajas> Cajas;
    QString Lanzador;  // set pieces (role 17)
    QString Capitan;   // captain (role 18)
    std::array<TJugadorReemplazado, 3> Reemplazados; // roles 19 to 21
    // The document's version, empty when no document was read.
    QString Version;
    // True when the side's document exists but none of its players could be
    // placed (a foreign or damaged document, or a generation not known).
    bool Ilegible = false;
    // The side's document when it could not be read; empty otherwise.
    QString Archivo;

    // Clears the side as the view's clearing does: the boxes 1 to 11 become
    // visible again, the three extra boxes keep their visibility.
    void Limpiar();
};

struct TAlineacionPartido {
    QString EtiquetaPartido;  // "MatchID: " and the id
    // Minutes of the tabs after the initial one, in text order (at most 11).
    QStringList Minutos;
    TLadoAlineacion Local;
    TLadoAlineacion Visitante;
    // Clears both sides; the minutes too unless a minute tab is re-shown.
    void Limpiar(bool cambiandoMinuto);
};

// The box of a role 100 to 113: "1" to "11", "EDef", "EM" or "EDel"; empty
// for any other text.
QString PosicionPorRoleID(const QString& rol);
// The box index (0 to 13) of a box text; -1 for none.
int IndiceCaja(const QString& caja);

// Compares two document versions as the program always has: as texts after
// the first "." or "," became the system's decimal separator.
bool VersionMenor(const QString& version, const QString& limite);

// Adds the substitution minutes of one line-up document (from 1.5) to the
// sorted minute list; at most eleven are kept.
void CompletarSustituciones(const QString& rutaAlineacion, QStringList& minutos);

// Fills one side from its document <carpetaLineup><MatchID>_<TeamID>.xml
// at a minute ("0" the kick-off). idPropio is the own club's id: its
// players get their form from the output table.
void CompletarAlineacion(const QString& carpetaLineup, const QString& idPartido, const QString& idEquipo,
                         const QString& fecha, const QString& minuto, const QString& idPropio, TLadoAlineacion& lado);

// The painters of each generation (CompletarAlineacion chooses one).
void CompletarAlineacionAntigua(const QString& ruta, const QString& fecha, bool propio, TLadoAlineacion& lado);
void CompletarAlineacionRoles(const QString& ruta, const QString& fecha, bool propio, TLadoAlineacion& lado);
void CompletarAlineacion16(const QString& ruta, const QString& idEquipo, const QString& fecha, const QString& minuto,
                           bool propio, TLadoAlineacion& lado);
void CompletarAlineacion18(const QString& ruta, const QString& idEquipo, const QString& fecha, const QString& minuto,
                           bool propio, TLadoAlineacion& lado);

// Shared steps of the painters.
void ColocarPanelesRoles(TLadoAlineacion& lado);
void OcultarPanelesVacios(TLadoAlineacion& lado);
void SumarEstrellas(TLadoAlineacion& lado);
void CompletarFormacion(TLadoAlineacion& lado);

// Reads the match (details document data/Xml/<carpeta>/Matches/Details/
// <MatchID>.xml and both line-ups) into the record at a minute. A folder or
// id that is not a plain name or digits reads nothing.
void CompletarPartido(const QString& carpeta, const QString& idPartido, const QString& minuto,
                      const QString& idPropio, bool cambiandoMinuto, TAlineacionPartido& partido);

// The minute of a tab caption ("46'" gives "46", "Initial" gives "0").
QString MinutoDePestana(const QString& titulo);

