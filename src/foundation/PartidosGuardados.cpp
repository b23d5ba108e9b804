// The stored matches, parsed once.

#include "foundation/PartidosGuardados.h"

#include "foundation/RutaEnPrograma.h"
#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <thread>
#include <type_traits>

namespace {

// A missing child, or a null node, gives an empty text, since pugixml's null handles can be
// queried. The parsers below rely on this and do not test for absent elements.
QString Texto(pugi::xml_node nodo, const char* nombre)
{
    return QString::fromUtf8(nodo.child(nombre).child_value());
}

// The lookups by id call this before they build a path, so a folder or match id that fails here
// never becomes part of a file name.
bool NombresSeguros(const QString& carpeta, const QString& idPartido)
{
    return EsCarpetaPartidosValida(carpeta) && EsIdNumerico(idPartido);
}

// Appends one record per child element, in file order, which Formacion depends on. With porClave
// the key is read whole from EventKey; otherwise it is put together, so type 20 and variation 1
// give "20_1".
void LeerEventos(pugi::xml_node lista, bool porClave, TEventosGuardados& eventos)
{
    for (pugi::xml_node evento = lista.first_child(); evento; evento = evento.next_sibling()) {
        if (evento.type() != pugi::node_element)
            continue;
        TEventoGuardado e;
        e.Minuto = Texto(evento, "Minute");
        e.SujetoJugador = Texto(evento, "SubjectPlayerID");
        e.SujetoEquipo = Texto(evento, "SubjectTeamID");
        e.ObjetoJugador = Texto(evento, "ObjectPlayerID");
        if (porClave)
            e.Clave = Texto(evento, "EventKey");
        else
            e.Clave = Texto(evento, "EventTypeID") + QLatin1Char('_') + Texto(evento, "EventVariation");
        // Tipo reads Clave, so the key must be set by now. Types other than these three keep an
        // empty Texto, which makes Formacion pass over them.
        const QString tipo = e.Tipo();
        if (tipo == QLatin1String("20") || tipo == QLatin1String("23") || tipo == QLatin1String("24"))
            e.Texto = Texto(evento, "EventText");
        eventos.Eventos.push_back(std::move(e));
    }
}

// The id, name and goals elements are named differently for each side, so the caller passes their
// names; the remaining elements have the same name on both sides.
void LeerLado(pugi::xml_node lado, const char* id, const char* nombre, const char* goles, TLadoGuardado& destino)
{
    destino.Id = Texto(lado, id);
    destino.Nombre = Texto(lado, nombre);
    destino.Goles = Texto(lado, goles);
    destino.Tactica = Texto(lado, "TacticType");
    destino.HabilidadTactica = Texto(lado, "TacticSkill");
    destino.Actitud = Texto(lado, "TeamAttitude");
    // The order here fixes the index in Valoraciones: 0 is midfield, 1 to 3 the defence from right
    // to left, 4 to 6 the attack from right to left.
    static const char* const kValoraciones[7] = {"RatingMidfield", "RatingRightDef", "RatingMidDef", "RatingLeftDef",
                                                 "RatingRightAtt", "RatingMidAtt",   "RatingLeftAtt"};
    for (int i = 0; i < 7; ++i)
        destino.Valoraciones[size_t(i)] = Texto(lado, kValoraciones[i]);
}

// The returned node points into the document, so the caller must keep the document alive while it
// reads. The parsers do so with a local, and copy what they need into strings.
pugi::xml_node Raiz(XmlDocument& documento, const QByteArray& bytes)
{
    documento.LoadFromBytes(bytes);
    return documento.DocumentElement().Nodo();
}

enum class Clase { Alineacion, Detalles, Vivo, Otro };

// The folder within the path decides the class, whatever its capitals. Only forward slashes match,
// as RutaPartidoGuardado writes them; other paths are Otro, which Precargar passes over.
Clase ClaseDeRuta(const QString& ruta)
{
    if (ruta.contains(QLatin1String("/Lineup/"), Qt::CaseInsensitive))
        return Clase::Alineacion;
    if (ruta.contains(QLatin1String("/Details/"), Qt::CaseInsensitive))
        return Clase::Detalles;
    if (ruta.contains(QLatin1String("/Live/"), Qt::CaseInsensitive))
        return Clase::Vivo;
    return Clase::Otro;
}

} // namespace

// ---------------------------------------------------------------------------
// Records

QString TEventoGuardado::Tipo() const
{
    // "20_1" gives "20"; a key with no underscore has no type.
    const qsizetype corte = Clave.indexOf(QLatin1Char('_'));
    return corte < 0 ? QString() : Clave.left(corte);
}

// Walks all events without stopping at the first hit, so the last formation found for the team
// wins. An event whose text gives both teams' formations is resolved by the team's side; any other
// counts only when the team is its subject.
QString TEventosGuardados::Formacion(const QString& idEquipo) const
{
    QString formacion;
    // An empty id must not match an empty IdLocal or IdVisitante, or an unknown team would be
    // taken for one of the sides.
    const bool local = !idEquipo.isEmpty() && idEquipo == IdLocal;
    const bool visitante = !idEquipo.isEmpty() && idEquipo == IdVisitante;
    for (const TEventoGuardado& evento : Eventos) {
        if (evento.Texto.isEmpty())
            continue;
        QString deLocal;
        QString deVisitante;
        if (FormacionesAmbosEquipos(evento.Tipo(), evento.Texto, deLocal, deVisitante)) {
            const QString& encontrada = local ? deLocal : visitante ? deVisitante : QString();
            if (!encontrada.isEmpty())
                formacion = encontrada;
            continue;
        }
        if (evento.SujetoEquipo != idEquipo)
            continue;
        const QString encontrada = FormacionEnTexto(evento.Texto);
        if (!encontrada.isEmpty())
            formacion = encontrada;
    }
    return formacion;
}

QString TJugadorGuardado::NombreMostrado() const
{
    if (!Nombre.isEmpty())
        return Nombre;
    return NombrePila + QStringLiteral("  ") + Apellido;
}

// Returns the first role from 100 to 113 that turns up a second time: 100, 105, 105 gives "105".
// Roles outside that range may repeat without being reported.
QString TAlineacionGuardada::RolCampoRepetido() const
{
    QStringList vistos;
    for (const TJugadorGuardado& j : Jugadores) {
        const int rol = EnteroDeTexto(j.Rol, 0);
        if (rol < 100 || rol > 113)
            continue;
        if (vistos.contains(j.Rol))
            return j.Rol;
        vistos << j.Rol;
    }
    return QString();
}

// ---------------------------------------------------------------------------
// Parsers

TAlineacionGuardada LeerAlineacionGuardada(const QByteArray& bytes)
{
    XmlDocument documento;
    const pugi::xml_node raiz = Raiz(documento, bytes);
    TAlineacionGuardada alineacion;
    alineacion.Version = Texto(raiz, "Version");
    alineacion.TipoPartido = Texto(raiz, "MatchType");
    alineacion.FechaPartido = Texto(raiz, "MatchDate");
    alineacion.FechaDescarga = Texto(raiz, "FetchedDate");
    alineacion.Equipo = Texto(raiz.child("Team"), "TeamName");
    for (pugi::xml_node jugador = raiz.child("Team").child("Lineup").first_child(); jugador;
         jugador = jugador.next_sibling()) {
        // Comments and loose text between the elements are nodes too, and would otherwise become
        // empty players.
        if (jugador.type() != pugi::node_element)
            continue;
        TJugadorGuardado j;
        j.Id = Texto(jugador, "PlayerID");
        j.Nombre = Texto(jugador, "PlayerName");
        j.NombrePila = Texto(jugador, "FirstName");
        j.Apellido = Texto(jugador, "LastName");
        j.Rol = Texto(jugador, "RoleID");
        j.Posicion = Texto(jugador, "PositionCode");
        j.Comportamiento = Texto(jugador, "Behaviour");
        j.Estrellas = Texto(jugador, "RatingStars");
        j.EstrellasFin = Texto(jugador, "RatingStarsEndOfMatch");
        alineacion.Jugadores.push_back(std::move(j));
    }
    return alineacion;
}

TDetallesGuardados LeerDetallesGuardados(const QByteArray& bytes)
{
    XmlDocument documento;
    const pugi::xml_node raiz = Raiz(documento, bytes);
    TDetallesGuardados detalles;
    // Needed before the events are read, as it decides the form of their keys. A missing version
    // is an empty text, which sorts before "2.3", so EventKey is used.
    detalles.Version = Texto(raiz, "Version");
    const pugi::xml_node partido = raiz.child("Match");
    detalles.TipoPartido = Texto(partido, "MatchType");
    detalles.Fecha = Texto(partido, "MatchDate");
    LeerLado(partido.child("HomeTeam"), "HomeTeamID", "HomeTeamName", "HomeGoals", detalles.Local);
    LeerLado(partido.child("AwayTeam"), "AwayTeamID", "AwayTeamName", "AwayGoals", detalles.Visitante);
    // Details from version 2.3 on name an event by its type and variation.
    LeerEventos(partido.child("EventList"), detalles.Version < QLatin1String("2.3"), detalles.Eventos);
    // The events carry both team ids themselves, because Eventos hands them out without the
    // details and Formacion needs the ids to tell the sides apart.
    detalles.Eventos.IdLocal = detalles.Local.Id;
    detalles.Eventos.IdVisitante = detalles.Visitante.Id;
    return detalles;
}

TEventosGuardados LeerVivoGuardado(const QByteArray& bytes)
{
    XmlDocument documento;
    const pugi::xml_node raiz = Raiz(documento, bytes);
    TEventosGuardados eventos;
    eventos.Vivo = true;
    // Only the first match of the list is read.
    const pugi::xml_node partido = raiz.child("MatchList").child("Match");
    eventos.IdLocal = Texto(partido.child("HomeTeam"), "HomeTeamID");
    eventos.IdVisitante = Texto(partido.child("AwayTeam"), "AwayTeamID");
    LeerEventos(partido.child("EventList"), true, eventos);
    return eventos;
}

// ---------------------------------------------------------------------------
// Paths

namespace RutaPartidoGuardado {

QString Carpeta(const QString& carpeta)
{
    return CarpetaPrograma + Ruta::Xml + carpeta + QStringLiteral("/Matches/");
}

QString Detalles(const QString& carpeta, const QString& idPartido)
{
    return Carpeta(carpeta) + QStringLiteral("Details/") + idPartido + QStringLiteral(".xml");
}

QString Vivo(const QString& carpeta, const QString& idPartido)
{
    return Carpeta(carpeta) + QStringLiteral("Live/") + idPartido + QStringLiteral(".xml");
}

// A match has one lineup file per side: match 456 and side 789 give "456_789.xml".
QString Alineacion(const QString& carpeta, const QString& idPartido, const QString& idLado)
{
    return Carpeta(carpeta) + QStringLiteral("Lineup/") + idPartido + QLatin1Char('_') + idLado
           + QStringLiteral(".xml");
}

} // namespace RutaPartidoGuardado

// ---------------------------------------------------------------------------
// The store

namespace {

// Left without a body, so a record type without its own specialisation below does not link.
template <typename T>
T Leer(const QByteArray& bytes);
template <>
TAlineacionGuardada Leer<TAlineacionGuardada>(const QByteArray& bytes)
{
    return LeerAlineacionGuardada(bytes);
}
template <>
TDetallesGuardados Leer<TDetallesGuardados>(const QByteArray& bytes)
{
    return LeerDetallesGuardados(bytes);
}
template <>
TEventosGuardados Leer<TEventosGuardados>(const QByteArray& bytes)
{
    return LeerVivoGuardado(bytes);
}

// Any failure to read or parse becomes an empty record marked Ilegible, so Buscar can store it
// like a good one. It touches no shared table and is called without the lock.
template <typename T>
std::shared_ptr<T> Parsear(const QString& ruta, const QDateTime& modificado)
{
    auto documento = std::make_shared<T>();
    try {
        *documento = Leer<T>(LeerArchivo(ruta));
    } catch (...) {
        *documento = T{};
        documento->Ilegible = true;
    }
    documento->Modificado = modificado;
    // The inner events can be handed out alone, so they need their own copy of the mark and the
    // time.
    if constexpr (std::is_same_v<T, TDetallesGuardados>) {
        documento->Eventos.Ilegible = documento->Ilegible;
        documento->Eventos.Modificado = modificado;
    }
    return documento;
}

} // namespace

// The static is built on first use, which the language makes safe when several threads arrive at
// once.
TPartidosGuardados& TPartidosGuardados::Instancia()
{
    static TPartidosGuardados instancia;
    return instancia;
}

// Answers from the table while the file's size and modification time equal the stored seal, and
// otherwise parses it and replaces the entry. The lock is released during parsing so that threads
// can parse different files at the same time; two threads asking for the same new file may both
// parse it, and the later insert stays. Documents given out earlier live on through their shared
// pointers.
template <typename T>
std::shared_ptr<const T> TPartidosGuardados::Buscar(QHash<QString, Entrada<T>>& tabla,
                                                                         const QString& ruta)
{
    const QFileInfo archivo(ruta);
    if (!archivo.isFile()) {
        // A file that is gone loses its entry, so a stale document is not served.
        std::lock_guard<std::mutex> bloqueo(cerrojo_);
        tabla.remove(ruta);
        return nullptr;
    }
    const QDateTime modificado = archivo.lastModified();
    // Taken before the file is read: if it is rewritten meanwhile with another size or time, the
    // stored seal no longer matches and the next lookup parses it again.
    const Sello sello{archivo.size(), modificado.toMSecsSinceEpoch()};
    {
        std::lock_guard<std::mutex> bloqueo(cerrojo_);
        const auto hallada = tabla.constFind(ruta);
        if (hallada != tabla.constEnd() && hallada->sello == sello)
            return hallada->documento;
    }
    auto documento = Parsear<T>(ruta, modificado);
    std::lock_guard<std::mutex> bloqueo(cerrojo_);
    // Unreadable files are stored as well, so an unchanged one is not parsed and listed again at
    // each lookup.
    if (documento->Ilegible)
        fallos_.append(ruta);
    tabla.insert(ruta, Entrada<T>{sello, documento});
    return documento;
}

// Null means an id that failed the check or no such file; a file that exists but cannot be read
// gives a record marked Ilegible.
PAlineacion TPartidosGuardados::Alineacion(const QString& carpeta, const QString& idPartido, const QString& idLado)
{
    if (!NombresSeguros(carpeta, idPartido) || !EsIdNumerico(idLado))
        return nullptr;
    return Buscar(alineaciones_, RutaPartidoGuardado::Alineacion(carpeta, idPartido, idLado));
}

PDetalles TPartidosGuardados::Detalles(const QString& carpeta, const QString& idPartido)
{
    if (!NombresSeguros(carpeta, idPartido))
        return nullptr;
    return Buscar(detalles_, RutaPartidoGuardado::Detalles(carpeta, idPartido));
}

PEventos TPartidosGuardados::Vivo(const QString& carpeta, const QString& idPartido)
{
    if (!NombresSeguros(carpeta, idPartido))
        return nullptr;
    return Buscar(vivos_, RutaPartidoGuardado::Vivo(carpeta, idPartido));
}

// The live file goes first, and the details are consulted only when it gives null. An unreadable
// live file is not null, so it still answers, marked Ilegible.
PEventos TPartidosGuardados::Eventos(const QString& carpeta, const QString& idPartido)
{
    if (PEventos vivo = Vivo(carpeta, idPartido))
        return vivo;
    const PDetalles detalles = Detalles(carpeta, idPartido);
    if (!detalles)
        return nullptr;
    // The events live as long as the details they belong to.
    return PEventos(detalles, &detalles->Eventos);
}

// The path text is the table's key, so this shares an entry with the lookup by id only when the
// path is spelled as RutaPartidoGuardado builds it.
PAlineacion TPartidosGuardados::AlineacionDeArchivo(const QString& ruta)
{
    return Buscar(alineaciones_, ruta);
}

PDetalles TPartidosGuardados::DetallesDeArchivo(const QString& ruta)
{
    return Buscar(detalles_, ruta);
}

PEventos TPartidosGuardados::VivoDeArchivo(const QString& ruta)
{
    return Buscar(vivos_, ruta);
}

// Fills the tables ahead of use and returns once every path has been handled. The documents are
// not returned; later lookups find them by their seals.
void TPartidosGuardados::Precargar(const QStringList& pedidas)
{
    // A path listed twice would be parsed twice at once (and an unreadable
    // one named twice).
    QStringList unicas = pedidas;
    unicas.removeDuplicates();
    // The workers only read the list: a const view never detaches it.
    const QStringList& rutas = unicas;
    if (rutas.isEmpty())
        return;
    // Each thread takes the next index from this shared counter, so no path is handled twice and a
    // slow file does not hold up the others.
    std::atomic<qsizetype> siguiente{0};
    auto trabajo = [&] {
        for (qsizetype i = siguiente++; i < rutas.size(); i = siguiente++) {
            const QString& ruta = rutas.at(i);
            switch (ClaseDeRuta(ruta)) {
            case Clase::Alineacion:
                Buscar(alineaciones_, ruta);
                break;
            case Clase::Detalles:
                Buscar(detalles_, ruta);
                break;
            case Clase::Vivo:
                Buscar(vivos_, ruta);
                break;
            case Clase::Otro:
                break;
            }
        }
    };
    // hardware_concurrency may return 0 when it cannot tell; the clamp makes that 1.
    const unsigned hilos =
        std::clamp<unsigned>(std::thread::hardware_concurrency(), 1U, 8U);
    // One thread per 16 whole paths, within the limit above: 31 paths use one thread, 100 use up
    // to six.
    const unsigned usados = std::min<unsigned>(hilos, unsigned(std::max<qsizetype>(1, rutas.size() / 16)));
    std::vector<std::thread> trabajadores;
    // Starts at 1 because the calling thread does a share of the work itself.
    for (unsigned i = 1; i < usados; ++i)
        trabajadores.emplace_back(trabajo);
    trabajo();
    // The threads use this function's locals by reference, so they must end before it returns.
    for (std::thread& t : trabajadores)
        t.join();
}

// Named as the user finds them: below the program folder.
QStringList TPartidosGuardados::FallosNuevos()
{
    std::lock_guard<std::mutex> bloqueo(cerrojo_);
    QStringList fallos;
    // The swap empties the stored list, so each recorded failure is reported by one call only.
    fallos.swap(fallos_);
    for (QString& fallo : fallos)
        fallo = RutaEnPrograma(fallo);
    return fallos;
}

// Forgets the entries and the unreported failures; documents that callers still hold stay valid.
void TPartidosGuardados::Vaciar()
{
    std::lock_guard<std::mutex> bloqueo(cerrojo_);
    alineaciones_.clear();
    detalles_.clear();
    vivos_.clear();
    fallos_.clear();
}

// ---------------------------------------------------------------------------
// Events table index

TIndiceClases::TIndiceClases(const TIxoStringGrid& tabla)
{
    // Row 0 is not indexed.
    for (int fila = 1; fila < tabla.RowCount(); ++fila) {
        const QString tipo = tabla.Cells(0, fila);
        if (clases_.contains(tipo))
            continue; // the first row of a type answers, as the table walk does
        clases_.insert(tipo, ClaseDeFilaEventos(tabla, fila));
    }
}

QString TIndiceClases::Clase(const QString& tipo) const
{
    // The type is brought to width 3 here, while the constructor stores column 0 as written, so
    // the table must hold its types in that form. A type not found gives an empty text.
    return clases_.value(RellenarCeros(tipo, 3));
}
