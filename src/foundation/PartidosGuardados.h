#pragma once
// The stored matches as the analyses read them. Every page that sums many
// matches (season statistics, output comparison, summary, chart,
// statistics, positions, events summary) reads the same three documents of
// each match: its line-up, its details and its minute-by-minute report. A
// heavy user keeps well over a thousand of them, so each document is parsed
// once into the few fields the pages use and kept here; a file whose size or
// time changed, or a new file, is parsed again the next time it is asked for.
//
// Documents live in data/Xml/<team id or category>/Matches: Details/<M>.xml,
// Lineup/<M>_<side id>.xml and Live/<M>.xml. A file that is missing gives no
// entry; a file that cannot be read or parsed gives an entry marked Ilegible
// and is named once in FallosNuevos(), until the file changes.
//
// Everything here runs on the user-interface thread except Precargar(),
// which parses the missing entries on several threads and waits for them.

#include "foundation/IxoStringGrid.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <mutex>
#include <vector>

// One child of a match's event list. The key is the document's EventKey or,
// in details documents from version 2.3 on, EventTypeID "_" EventVariation.
struct TEventoGuardado {
    QString Minuto;
    QString SujetoJugador; // SubjectPlayerID
    QString SujetoEquipo;  // SubjectTeamID
    QString ObjetoJugador; // ObjectPlayerID
    QString Clave;
    // EventText, kept only for the events that name formations (types 20,
    // 23 and 24).
    QString Texto;
    // The part of the key before its first "_" (empty without one).
    QString Tipo() const;
};

// Every record below also tells whether its file could be read: an
// unreadable file gives a record marked Ilegible with nothing else in it.
struct TEventosGuardados {
    bool Ilegible = false;
    QDateTime Modificado; // the file's last write
    bool Vivo = false;    // read from a minute-by-minute document
    // The clubs of the match, home and away.
    QString IdLocal;
    QString IdVisitante;
    // Every child of the event list in document order (the last one too).
    std::vector<TEventoGuardado> Eventos;
    // The formation the events name for that club: its own formation event
    // (type 20) or the event that names both clubs' (23, 24); empty when
    // the events name none.
    QString Formacion(const QString& idEquipo) const;
};

// One side of a details document.
struct TLadoGuardado {
    QString Id;
    QString Nombre;
    QString Goles;
    QString Tactica;          // TacticType
    QString HabilidadTactica; // TacticSkill
    QString Actitud;          // TeamAttitude
    // Midfield, right, central and left defence, right, central and left attack.
    std::array<QString, 7> Valoraciones;
};

struct TDetallesGuardados {
    bool Ilegible = false;
    QDateTime Modificado;
    QString Version;
    QString TipoPartido; // Match/MatchType
    QString Fecha;       // Match/MatchDate
    TLadoGuardado Local;
    TLadoGuardado Visitante;
    TEventosGuardados Eventos;
};

// One child of Team/Lineup in document order.
struct TJugadorGuardado {
    QString Id;
    QString Nombre; // PlayerName (older documents)
    QString NombrePila;
    QString Apellido;
    QString Rol;      // RoleID
    QString Posicion; // PositionCode (old documents)
    QString Comportamiento;
    QString Estrellas; // RatingStars as written, "." decimal
    QString EstrellasFin; // RatingStarsEndOfMatch as written
    // PlayerName, or FirstName, two blanks and LastName when it is empty.
    QString NombreMostrado() const;
};

struct TAlineacionGuardada {
    bool Ilegible = false;
    QDateTime Modificado;
    QString Version;
    QString TipoPartido;   // MatchType
    QString FechaPartido;  // MatchDate
    QString FechaDescarga; // FetchedDate
    QString Equipo;        // Team/TeamName
    std::vector<TJugadorGuardado> Jugadores;
    // The first field role (100 to 113) given to a second player; empty when
    // every field role names one player. Such a line-up cannot tell who
    // played where.
    QString RolCampoRepetido() const;
};

using PAlineacion = std::shared_ptr<const TAlineacionGuardada>;
using PDetalles = std::shared_ptr<const TDetallesGuardados>;
using PEventos = std::shared_ptr<const TEventosGuardados>;

// Paths of a stored match's documents below the program folder.
namespace RutaPartidoGuardado {
QString Carpeta(const QString& carpeta);
QString Detalles(const QString& carpeta, const QString& idPartido);
QString Vivo(const QString& carpeta, const QString& idPartido);
QString Alineacion(const QString& carpeta, const QString& idPartido, const QString& idLado);
} // namespace RutaPartidoGuardado

class TPartidosGuardados {
public:
    // The one store of the program.
    static TPartidosGuardados& Instancia();

    // Null when the file does not exist (or the folder name is unsafe).
    PAlineacion Alineacion(const QString& carpeta, const QString& idPartido, const QString& idLado);
    PDetalles Detalles(const QString& carpeta, const QString& idPartido);
    // The minute-by-minute document alone.
    PEventos Vivo(const QString& carpeta, const QString& idPartido);
    // The events of a match: its minute-by-minute document when it exists,
    // else the events of its details document. Null when neither exists.
    PEventos Eventos(const QString& carpeta, const QString& idPartido);

    // The same by file path (for pages that walk a folder).
    PAlineacion AlineacionDeArchivo(const QString& ruta);
    PDetalles DetallesDeArchivo(const QString& ruta);
    PEventos VivoDeArchivo(const QString& ruta);

    // Parses, on several threads, every listed document that is not held
    // yet or has changed. The kind of each document is told by its folder
    // (Lineup, Details or Live).
    void Precargar(const QStringList& rutas);

    // The files found unreadable since the last call, each named once.
    QStringList FallosNuevos();

    // Forgets everything (tests, and a changed program folder).
    void Vaciar();

private:
    struct Sello {
        qint64 tamano = -1;
        qint64 tiempo = 0;
        bool operator==(const Sello&) const = default;
    };
    template <typename T>
    struct Entrada {
        Sello sello;
        std::shared_ptr<const T> documento;
    };
    template <typename T>
    std::shared_ptr<const T> Buscar(QHash<QString, Entrada<T>>& tabla, const QString& ruta);

    std::mutex cerrojo_;
    QHash<QString, Entrada<TAlineacionGuardada>> alineaciones_;
    QHash<QString, Entrada<TDetallesGuardados>> detalles_;
    QHash<QString, Entrada<TEventosGuardados>> vivos_;
    QStringList fallos_;
};

// Parsers of the three documents; raise an exception when the bytes are not
// a well-formed document.
TAlineacionGuardada LeerAlineacionGuardada(const QByteArray& bytes);
TDetallesGuardados LeerDetallesGuardados(const QByteArray& bytes);
TEventosGuardados LeerVivoGuardado(const QByteArray& bytes);

// The events table looked up by event type: the class text of a type, as
// ClaseEvento gives it, without walking the table for every event.
class TIndiceClases {
public:
    TIndiceClases() = default;
    explicit TIndiceClases(const TIxoStringGrid& tabla);
    // The class text of an event type ("40" or "040"); empty when unknown.
    QString Clase(const QString& tipo) const;
    bool Vacio() const { return clases_.isEmpty(); }

private:
    QHash<QString, QString> clases_;
};
