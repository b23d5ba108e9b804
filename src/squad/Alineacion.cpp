/*
 * Works out what the line-up slots show from the players table and the stored match documents. A
 * fixed table of 21 slots ties each row to its group, its behaviour codes and the positions it
 * rates, and the role, behaviour and rating lookups read that table. The ranking reads each
 * player's levels strictly, computes his position texts and sorts by the value asked for; the
 * candidate lists join value and name with two blanks, and the name is later cut out at those
 * blanks. The rest finds the newest copy of a document, counts and styles the formation, and
 * checks saved line-up names before they become paths. The functions keep no state between calls.
 */
#include "Alineacion.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/MomentoDocumento.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString RutaPartido::Partidos(const QString& carpetaPrograma, const QString& equipo)
{
    // The digits check comes before the id is joined into the path, so an id holding separators or
    // dots never becomes part of a folder name.
    return EsIdNumerico(equipo) ? carpetaPrograma + Ruta::Xml + equipo + QStringLiteral("/matches.xml") : QString();
}

QString DocumentoDeHoy(const QString& carpetaPrograma, const QString& relativo)
{
    const QString enSitio = carpetaPrograma + relativo;
    // Only documents under data/Xml have week copies, so any other path skips the search.
    if (!relativo.startsWith(Ruta::Xml))
        return enSitio;
    const QString guardadas = carpetaPrograma + Ruta::XmlSemanas;
    QStringList semanas;
    // Folders whose names do not parse as a season and week are left out, so the sort below
    // compares well-formed names only.
    for (const QString& nombre : QDir(guardadas).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        int temporada = 0;
        int semana = 0;
        if (PartirTemporadaSemana(nombre, temporada, semana))
            semanas << nombre;
    }
    // Newest week first: the loop below returns the first copy that qualifies, so its answer
    // depends on this order.
    std::sort(semanas.begin(), semanas.end(),
              [](const QString& a, const QString& b) { return CompararTemporadaSemana(a, b) > 0; });
    // A kept week whose removal failed after its documents were put in
    // place stays under its week's name: only a document the game made after
    // the one in place is newer.
    const QString momentoEnSitio = MomentoDocumento(enSitio);
    for (const QString& semana : semanas) {
        // The week folder replaces the data/Xml prefix: for week folder W, "data/Xml/training.xml"
        // is looked for as "training.xml" inside W.
        const QString guardado = guardadas + semana + QLatin1Char('/') + relativo.mid(Ruta::Xml.size());
        // When the document in place yields no moment, the newest stored copy wins outright.
        // Otherwise the moments are compared as text and must be strictly later, so an equal
        // moment keeps the one in place.
        if (QFileInfo(guardado).isFile()
            && (momentoEnSitio.isEmpty() || MomentoDocumento(guardado) > momentoEnSitio))
            return guardado;
    }
    return enSitio;
}

QString RutaPartido::PartidosDeHoy(const QString& carpetaPrograma, const QString& equipo)
{
    if (!EsIdNumerico(equipo))
        return QString();
    return DocumentoDeHoy(carpetaPrograma, QString(Ruta::Xml) + equipo + Ruta::MatchesEquipo);
}

QString RutaPartido::AlineacionPartido(const QString& carpetaPrograma, const QString& equipo, const QString& partido,
                                       const QString& equipoAlineado)
{
    // All three ids go into the path, so one that is not digits refuses the whole path.
    if (!EsIdNumerico(equipo) || !EsIdNumerico(partido) || !EsIdNumerico(equipoAlineado))
        return QString();
    return carpetaPrograma + Ruta::Xml + equipo + QStringLiteral("/Matches/Lineup/") + partido + QLatin1Char('_')
           + equipoAlineado + QStringLiteral(".xml");
}

namespace Alineacion {

namespace {

// TPosiciones texts.
enum : int { Portero = 1, DC = 2, DChL = 3, DCof = 4, DL = 5, DLhm = 6, DLof = 7, DLdef = 8, C = 9, ChL = 10,
             Cof = 11, Cdef = 12, L = 13, Exhm = 14, Exof = 15, Exdef = 16, Delantero = 17, DelDef = 18,
             DelhL = 19 };

// The positions sheet's choices of each group, in the order of its radio
// group (tabs 6 and 7 are values, not positions).
const std::vector<int> kEleccionesGrupo[6] = {
    {Portero}, {DC, DChL, DCof}, {DL, DLhm, DLof, DLdef}, {C, ChL, Cof, Cdef}, {L, Exhm, Exof, Exdef},
    {Delantero, DelDef, DelhL},
};

// The index in this table is the slot row used everywhere else, so the order must not change.
// Within a row, codes and positions run in parallel: in row 2 ("DCd") code 4 is entry 2, and entry
// 2 rates DChL. The last two rows have no positions at all.
const std::array<TRanura, Filas> kRanuras = {{
    {"Portero", GPortero, {}, {Portero}},
    {"DLd", GLateral, {0, 1, 2, 3}, {DL, DLof, DLdef, DLhm}},
    {"DCd", GCentral, {0, 1, 4}, {DC, DCof, DChL}},
    {"DCe", GCentral, {0, 1}, {DC, DCof}},
    {"DCi", GCentral, {0, 1, 4}, {DC, DCof, DChL}},
    {"DLi", GLateral, {0, 1, 2, 3}, {DL, DLof, DLdef, DLhm}},
    {"Exd", GExtremo, {0, 1, 2, 3}, {L, Exof, Exdef, Exhm}},
    {"Md", GMedio, {0, 1, 2, 4}, {C, Cof, Cdef, ChL}},
    {"Me", GMedio, {0, 1, 2}, {C, Cof, Cdef}},
    {"Mi", GMedio, {0, 1, 2, 4}, {C, Cof, Cdef, ChL}},
    {"Exi", GExtremo, {0, 1, 2, 3}, {L, Exof, Exdef, Exhm}},
    {"Deld", GDelantero, {0, 2, 4}, {Delantero, DelDef, DelhL}},
    {"Dele", GDelantero, {0, 2}, {Delantero, DelDef}},
    {"Deli", GDelantero, {0, 2, 4}, {Delantero, DelDef, DelhL}},
    {"SubPortero", GPortero, {}, {Portero}},
    {"SubDefensa", GCentral, {}, {DC}},
    {"SubMedio", GMedio, {}, {C}},
    {"SubDelantero", GDelantero, {}, {Delantero}},
    {"SubExtremo", GExtremo, {}, {L}},
    {"SituacionesFijas", GBalonParado, {}, {}},
    {"Capitan", GCapitan, {}, {}},
}};

} // namespace

const std::array<TRanura, Filas>& Ranuras()
{
    return kRanuras;
}

int FilaDeRol(int rol)
{
    // Roles 100 to 116 lie in row order, so 113 gives row 13. The last two bench roles are crossed
    // against the table, 118 being row 17 and 117 row 18, and need their own cases.
    if (rol >= 100 && rol <= 116)
        return rol - 100;
    switch (rol) {
    case 118:
        return 17;
    case 117:
        return 18;
    case 17:
        return FilaSituacionesFijas;
    case 18:
        return FilaCapitan;
    default:
        return -1;
    }
}

int EntradaDeComportamiento(int fila, int codigo)
{
    if (fila < 0 || fila >= Filas)
        return -1;
    const auto& codigos = kRanuras[size_t(fila)].codigos;
    const auto it = std::find(codigos.begin(), codigos.end(), codigo);
    // The result is an index into the slot's list, not the code itself: row 6 offers its codes in
    // order, so code 3 is entry 3, but in row 7 code 4 is entry 3.
    return it == codigos.end() ? -1 : int(it - codigos.begin());
}

int PosicionValorada(int fila, int entrada)
{
    // The limit is FilasRanura, not Filas: rows 19 and 20 have neither codes nor positions, and
    // front() below would be called on an empty vector.
    if (fila < 0 || fila >= FilasRanura)
        return -1;
    const TRanura& ranura = kRanuras[size_t(fila)];
    if (ranura.codigos.empty())
        return ranura.posiciones.front();
    if (entrada < 0 || entrada >= int(ranura.posiciones.size()))
        return -1;
    return ranura.posiciones[size_t(entrada)];
}

QString NombreEnRanura(const QString& texto)
{
    // A name typed by hand without a rating is the name itself.
    const qsizetype blancos = texto.indexOf(QLatin1String("  "));
    // In "6,40  Ana" the blanks start at 4, so the name starts at 6. It is not trimmed, because
    // FilaDeNombre needs the exact text of the table.
    return blancos < 0 ? texto.trimmed() : texto.mid(blancos + 2);
}

QString TFormacion::Texto() const
{
    return QStringLiteral("%1-%2-%3").arg(defensas).arg(medios).arg(delanteros);
}

EstadoAlineacion EstadoDeAlineacion(const TFormacion& formacion)
{
    if (!formacion.portero && formacion.Campo() == 0)
        return EstadoAlineacion::Vacia;
    // Ten is a minimum here: eleven field players with a keeper still count as complete, while ten
    // without a keeper do not.
    return formacion.portero && formacion.Campo() >= 10 ? EstadoAlineacion::Completa : EstadoAlineacion::Incompleta;
}

TFormacion ContarFormacion(const QStringList& textosCampo)
{
    TFormacion f;
    // A list shorter than the field is accepted, and texts past row 13 are ignored. Row 0 is the
    // keeper, 1 to 5 defenders, 6 to 10 midfielders and 11 to 13 forwards. A free slot must be an
    // empty text, since blanks alone count as filled.
    for (int fila = 0; fila < FilasCampo && fila < textosCampo.size(); ++fila) {
        if (textosCampo[fila].isEmpty())
            continue;
        if (fila == 0)
            f.portero = true;
        else if (fila <= 5)
            ++f.defensas;
        else if (fila <= 10)
            ++f.medios;
        else
            ++f.delanteros;
    }
    return f;
}

TEstiloFormacion EstiloFormacion(const TFormacion& formacion)
{
    // Eleven field players give this style with or without a keeper. Red is the low byte of the
    // colour, so 0x0000FF is red and 0x00FFFF yellow.
    if (formacion.Campo() >= 11)
        return {25, 0x0000FF};
    if (formacion.Campo() == 10 && formacion.portero)
        return {8, 0x00FF00};
    return {18, 0x00FFFF};
}

bool NombreAlineacionValido(const QString& nombre)
{
    if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return false;
    if (nombre.startsWith(QLatin1Char('"')) && nombre.endsWith(QLatin1Char('"')))
        return false;
    for (const QChar c : nombre)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format)
            return false;
    // The file "<name>.dat" must fit the file system's 255 bytes a name.
    constexpr qsizetype kBytesNombreArchivo = 255;
    // The size counts UTF-8 bytes, not characters, and sizeof includes the closing zero, hence the
    // minus 1. That leaves 251 bytes for the name, and an accented letter such as "é" takes two of
    // them.
    if (nombre.toUtf8().size() + qsizetype(sizeof ".dat") - 1 > kBytesNombreArchivo)
        return false;
    // Two dots in a row are refused anywhere in the name, so "a..b" fails while "a.b" passes.
    return !nombre.contains(QLatin1String(".."));
}

QString ArchivoAlineacion(const QString& carpetaPrograma, const QString& nombre)
{
    if (!NombreAlineacionValido(nombre))
        return QString();
    return carpetaPrograma + Ruta::XmlLineUp + nombre + QStringLiteral(".dat");
}

// ---------------------------------------------------------------------------

bool NivelEstricto(const QString& celda, int& nivel)
{
    // Two characters hold a one- or two-digit level: "7 " becomes "7" once its blank is removed,
    // and "15" is read whole.
    return TextoAEntero(BorrarEspacios(celda.left(2)), nivel);
}

bool LeerNiveles(const TIxoStringGrid& jugadores, int fila, TNivelesJugador& n)
{
    const auto leer = [&](int col, int& nivel) { return NivelEstricto(jugadores.Cells(col, fila), nivel); };
    // Reading stops at the first cell that fails, which leaves the remaining levels unset. A
    // caller must not use the structure after a false result.
    if (!(leer(16, n.forma) && leer(17, n.experiencia) && leer(18, n.condicion) && leer(19, n.jugadas)
          && leer(20, n.lateral) && leer(21, n.anotacion) && leer(22, n.porteria) && leer(23, n.pases)
          && leer(24, n.defensa) && leer(25, n.balonParado) && leer(49, n.fidelidad)))
        return false;
    n.clubOrigen = jugadores.Cells(50, fila);
    n.liderazgo = jugadores.Cells(37, fila);
    n.especialidad = jugadores.Cells(5, fila);
    return true;
}

QString ValorCapitanJugador(const TNivelesJugador& n)
{
    // Leadership is kept as text, so its first four characters are turned into a level index
    // before the formula gets it.
    return ValorCapitan(QString::number(n.experiencia), QString::number(IndiceNivelAbreviado(n.liderazgo.left(4))));
}

QString ValorLanzadorJugador(const TNivelesJugador& n)
{
    return ValorLanzador(QString::number(n.experiencia), QString::number(n.balonParado));
}

QString ValorPenaltisJugador(const TNivelesJugador& n)
{
    // This formula takes set pieces before experience, the reverse of ValorLanzador. Only a
    // speciality of exactly "1" sets the last flag.
    return ValorPenaltis(QString::number(n.balonParado), QString::number(n.experiencia),
                         QString::number(n.anotacion),
                         BorrarEspacios(n.especialidad) == QLatin1String("1") ? QStringLiteral("1")
                                                                               : QStringLiteral("0"));
}

int PosicionDeEleccion(int grupo, int eleccion)
{
    // The choices table has six groups, so the captain and set-pieces groups must be turned away
    // before it is indexed. Group 2, choice 1 gives DLhm, position 6.
    if (grupo < 0 || grupo > GDelantero)
        return -1;
    const auto& elecciones = kEleccionesGrupo[grupo];
    return eleccion >= 0 && eleccion < int(elecciones.size()) ? elecciones[size_t(eleccion)] : -1;
}

QString ValorEleccion(int grupo, int eleccion, const TNivelesJugador& n, const TPosiciones& p)
{
    if (grupo == GCapitan)
        return eleccion == 0 ? ValorCapitanJugador(n) : QString();
    // These two groups have values computed from the levels rather than position texts, so they
    // are answered before the position lookup, which would give -1 for them.
    if (grupo == GBalonParado)
        return eleccion == 0 ? ValorLanzadorJugador(n) : eleccion == 1 ? ValorPenaltisJugador(n) : QString();
    const int posicion = PosicionDeEleccion(grupo, eleccion);
    return posicion < 0 ? QString() : p.Texto(posicion);
}

std::vector<TCandidato> Clasificar(const TIxoStringGrid& jugadores, int grupo, int eleccion)
{
    std::vector<TCandidato> lista;
    // Row 0 and the last row are not players: with 22 rows, rows 1 to 20 are read.
    for (int fila = 1; fila <= jugadores.RowCount() - 2; ++fila) {
        TNivelesJugador n;
        // A row is skipped as blank only when both the id (column 46) and the name (column 1) are
        // empty.
        if (jugadores.Cells(46, fila).isEmpty() && jugadores.Cells(1, fila).isEmpty())
            continue;
        if (!LeerNiveles(jugadores, fila, n))
            continue;
        TCandidato c;
        c.fila = fila;
        c.nombre = jugadores.Cells(1, fila);
        CalcularPosiciones(n.experiencia, n.forma, n.condicion, n.jugadas, n.lateral, n.anotacion, n.porteria,
                           n.pases, n.defensa, n.balonParado, n.fidelidad, n.clubOrigen, c.posiciones);
        c.valor = ValorEleccion(grupo, eleccion, n, c.posiciones);
        // A value that is empty or does not read as a number counts as 0, so for a choice outside
        // the group the table's order is kept.
        c.numero = DecimalDeTexto(c.valor, 0.0);
        lista.push_back(std::move(c));
    }
    std::stable_sort(lista.begin(), lista.end(),
                     [](const TCandidato& a, const TCandidato& b) { return a.numero > b.numero; });
    return lista;
}

QStringList EntradasRanura(const TIxoStringGrid& jugadores, int fila, int entradaComportamiento,
                           const QStringList& excluidos)
{
    // The empty entry is there even when the slot has no position to rate, so the list is never
    // empty.
    QStringList entradas{QString()};
    const int posicion = PosicionValorada(fila, entradaComportamiento);
    if (posicion < 0)
        return entradas;
    // The positions sheet's group and choice that rate this position.
    const int grupo = kRanuras[size_t(fila)].grupo;
    // Rows that reach this point belong to groups 0 to 5, because PosicionValorada has already
    // refused the last two rows.
    const auto& elecciones = kEleccionesGrupo[grupo];
    // The slot's behaviour order differs from the sheet's, so the position is looked up again: row
    // 1, entry 1 is DLof, which is choice 2 of its group.
    const int eleccion = int(std::find(elecciones.begin(), elecciones.end(), posicion) - elecciones.begin());
    QStringList fuera;
    for (const QString& nombre : excluidos)
        fuera << BorrarEspacios(nombre);
    for (const TCandidato& c : Clasificar(jugadores, grupo, eleccion)) {
        if (fuera.contains(BorrarEspacios(c.nombre)))
            continue;
        // The two blanks are the mark NombreEnRanura splits at, so the separator must stay the
        // same in both places.
        entradas << c.valor.left(5) + QStringLiteral("  ") + c.nombre;
    }
    return entradas;
}

QStringList EntradasRol(const TIxoStringGrid& jugadores, const QStringList& nombresCampo, bool capitan)
{
    struct Fila {
        QString nombre;
        QString valor;
        double numero;
    };
    std::vector<Fila> filas;
    for (const QString& nombre : nombresCampo) {
        if (nombre.isEmpty())
            continue;
        const QString buscado = BorrarEspacios(nombre);
        // The first row with the name decides. If its levels do not read, the player is left out
        // and no later row of the same name is tried.
        for (int fila = 1; fila <= jugadores.RowCount() - 2; ++fila) {
            if (BorrarEspacios(jugadores.Cells(1, fila)) != buscado)
                continue;
            // Zeroed because only some levels are read here; the captain's value does not use the
            // set-pieces level that then stays 0.
            TNivelesJugador n{};
            // Only experience and leadership or set pieces count here.
            if (!NivelEstricto(jugadores.Cells(17, fila), n.experiencia)
                || (!capitan && !NivelEstricto(jugadores.Cells(25, fila), n.balonParado)))
                break;
            n.liderazgo = jugadores.Cells(37, fila);
            const QString valor = capitan ? ValorCapitanJugador(n) : ValorLanzadorJugador(n);
            filas.push_back({nombre, valor, DecimalDeTexto(valor, 0.0)});
            break;
        }
    }
    std::stable_sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) { return a.numero > b.numero; });
    QStringList entradas;
    for (const Fila& f : filas)
        entradas << BorrarEspacios(f.valor) + QStringLiteral("  ") + f.nombre;
    // NombreEnRanura turns this last entry into an empty name, which makes it the choice of
    // nobody.
    entradas << QStringLiteral("  ");
    return entradas;
}

int FilaDeNombre(const TIxoStringGrid& jugadores, const QString& nombre)
{
    // Without this check an empty name would match a row whose name cell is blank.
    if (nombre.isEmpty())
        return -1;
    for (int fila = 1; fila <= jugadores.RowCount() - 2; ++fila)
        if (jugadores.Cells(1, fila) == nombre)
            return fila;
    return -1;
}

QString NombreDeId(const TIxoStringGrid& jugadores, const QString& id)
{
    if (id.isEmpty())
        return QString();
    // Unlike the name searches, this one also looks at the last row.
    for (int fila = 1; fila < jugadores.RowCount(); ++fila)
        if (!jugadores.Cells(46, fila).isEmpty() && jugadores.Cells(46, fila) == id)
            return jugadores.Cells(1, fila);
    return QString();
}

} // namespace Alineacion
