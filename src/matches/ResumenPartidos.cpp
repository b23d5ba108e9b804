// The analyses of many stored matches of one club, without a window.

#include "matches/ResumenPartidos.h"

#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "platform/DecimalSeparator.h"

#include <algorithm>

namespace {

// Turns a club's stored matches into summary rows and derives the chart, statistics, tactics and
// positions shown from them. CalcularResumen preloads the documents and has CompletarResumen build
// each row, and LlenarTablaResumen writes rows into a grid with a header and a spare last row. The
// chart, statistics and tactics then read those grids back through RecorrerResumen, so they depend
// on the cell formats written earlier. Positions skip the grids and read the line-ups directly.
// Documents come from the one shared TPartidosGuardados store.
const QString kVacio;

// A star rating as the documents write it ("3.5"); a comma is taken too.
bool LeerEstrellas(const QString& texto, double& valor)
{
    bool ok = false;
    QString limpio = texto.trimmed();
    limpio.replace(QLatin1Char(','), QLatin1Char('.'));
    valor = limpio.toDouble(&ok);
    return ok && !limpio.isEmpty();
}

// The shortest form of a sum of half stars, with the system's separator.
QString TextoEstrellas(double valor)
{
    // Format 'g' drops trailing zeros: 45.0 gives "45" and 45.5 gives "45.5". It writes a point,
    // which is then exchanged for the system's separator.
    QString texto = QString::number(valor, 'g', 12);
    texto.replace(QLatin1Char('.'), SeparadorDecimal());
    return texto;
}

// The rating sum padded so that the texts sort in numeric order.
QString RellenarSuma(const QString& suma)
{
    // The number of leading blanks decides the order, not an equal width: "95" gets four and "180"
    // gets two, so at the third character a blank meets "1" and 95 sorts first. Texts of four or
    // more characters stay as they are.
    switch (suma.size()) {
    case 1:
        return QString(6, QLatin1Char(' ')) + suma;
    case 2:
        return QString(4, QLatin1Char(' ')) + suma;
    case 3:
        return QString(2, QLatin1Char(' ')) + suma;
    default:
        return suma;
    }
}

// The result indexes TGruposElegidos, in the order league, cup, friendly. Ninguno gives -1, which
// a caller must reject before using it as an index.
int IndiceGrupo(GrupoPartido grupo)
{
    switch (grupo) {
    case GrupoPartido::Liga:
        return 0;
    case GrupoPartido::Copa:
        return 1;
    case GrupoPartido::Amistoso:
        return 2;
    case GrupoPartido::Ninguno:
        break;
    }
    return -1;
}

// Calls visita(table, row) for each summary row of the chosen tables that
// passes the date filter, league first, each table in its current order.
template <typename F>
void RecorrerResumen(const TTablasResumen& tablas, const TGruposElegidos& grupos, const TFiltroFechas& filtro,
                     F&& visita)
{
    // Leaves before touching a grid, so with an invalid date the callers get no visit and return
    // their empty results.
    if (filtro.Invalido)
        return;
    for (size_t g = 0; g < tablas.size(); ++g) {
        // A chosen group may have no table; the null test must come before the dereference below.
        if (!grupos[g] || !tablas[g])
            continue;
        const TIxoStringGrid& tabla = *tablas[g];
        // Row 0 is the header and the last row is the spare one: a grid of 10 rows visits rows 1
        // to 8. The visitor gets the live grid and row number, so rows must not move during the
        // walk.
        for (int fila = 1; fila <= tabla.RowCount() - 2; ++fila)
            if (filtro.Pasa(tabla.Cells(ColResumen::Fecha, fila)))
                visita(tabla, fila);
    }
}

// Counts a summary row's result code ("1" won, "2" drawn, "3" lost).
void ContarResultado(const QString& codigo, int& ganados, int& empatados, int& perdidos)
{
    // Another code adds to none of the three, so their sum can be lower than the number of matches
    // the caller counted.
    if (codigo == QLatin1String("1"))
        ++ganados;
    else if (codigo == QLatin1String("2"))
        ++empatados;
    else if (codigo == QLatin1String("3"))
        ++perdidos;
}

int EnteroCelda(const QString& texto)
{
    // Trimming is needed for the sum column, whose cells RellenarSuma pads: "  180" is read as
    // "180".
    return EnteroDeTexto(texto.trimmed(), 0);
}

// The slot (0 to 10) of a field role (100 to 113) on the Positions page,
// -1 for any other role. The page has the eleven slots of the older game;
// the middle roles of today's three-wide lines (central defender, inner
// midfielder, forward) share the right-hand slot of their line's pair.
int SlotDeRol(const QString& rol)
{
    // Indexed by role minus 100, so 102 and 103 both give slot 2 and 113 gives slot 10. Several
    // starters of one line-up can therefore share a slot.
    static constexpr int kSlots[14] = {0, 1, 2, 2, 3, 4, 5, 6, 6, 7, 8, 9, 9, 10};
    int r = 0;
    // The range test protects the 14-entry table and also makes -1 the sign that a player has no
    // field role, which Titulares relies on.
    if (!TextoAEntero(rol, r) || r < 100 || r > 113)
        return -1;
    return kSlots[r - 100];
}

// The players who started on the field with their slots. Line-ups that
// name their players by field role (100 to 113) list the field roles, then
// the substitutes, the captain and the set pieces: the field roles are the
// starters, however many (a club that started with ten has ten). The
// oldest line-ups, by position codes 1 to 11, list the starting eleven
// first, in slot order.
std::vector<std::pair<int, const TJugadorGuardado*>> Titulares(const TAlineacionGuardada& alineacion)
{
    // The pairs point into alineacion.Jugadores, so the line-up must stay alive and unchanged
    // while the result is used.
    std::vector<std::pair<int, const TJugadorGuardado*>> titulares;
    const auto& jugadores = alineacion.Jugadores;
    // A single player with a field role is enough to read the whole line-up by role; the order of
    // the list then no longer matters.
    const bool porRol = std::any_of(jugadores.begin(), jugadores.end(),
                                    [](const TJugadorGuardado& j) { return SlotDeRol(j.Rol) >= 0; });
    if (!porRol) {
        // Here the place in the list is the slot. The limit keeps slots within 0 to 10 and also
        // copes with a list shorter than eleven.
        for (size_t i = 0; i < std::min<size_t>(11, jugadores.size()); ++i)
            titulares.emplace_back(int(i), &jugadores[i]);
        return titulares;
    }
    for (const TJugadorGuardado& jugador : jugadores) {
        const int slot = SlotDeRol(jugador.Rol);
        if (slot >= 0)
            titulares.emplace_back(slot, &jugador);
    }
    return titulares;
}

} // namespace

// ---------------------------------------------------------------------------
// Summary

bool CompletarResumen(const QString& idEquipo, const QString& idPartido, const TOpcionesResumen& opciones,
                      TFilaResumen& fila)
{
    // Returns true only when a complete row was built. Each failure returns before the final move,
    // so fila keeps its former content and the caller can simply skip the match.
    if (!EsIdNumerico(idEquipo) || !EsIdNumerico(idPartido))
        return false;
    TPartidosGuardados& almacen = TPartidosGuardados::Instancia();
    const PAlineacion alineacion = almacen.Alineacion(idEquipo, idPartido, idEquipo);
    if (!alineacion || alineacion->Ilegible)
        return false;
    const auto titulares = Titulares(*alineacion);
    // Without starters the star total would be 0 and look like a real value, so the match gets no
    // row.
    if (titulares.empty())
        return false;
    double estrellas = 0;
    for (const auto& [slot, jugador] : titulares) {
        double valor = 0;
        // One unreadable rating rejects the whole match, because a total without that player would
        // not be comparable with other matches.
        if (!LeerEstrellas(jugador->Estrellas, valor))
            return false;
        estrellas += valor;
    }
    const PDetalles detalles = almacen.Detalles(idEquipo, idPartido);
    if (!detalles || detalles->Ilegible)
        return false;
    // From here propio is the club's side and otro its opponent's. Both refer into detalles, which
    // must stay held until the row is filled.
    const bool local = detalles->Local.Id == idEquipo;
    const TLadoGuardado& propio = local ? detalles->Local : detalles->Visitante;
    const TLadoGuardado& otro = local ? detalles->Visitante : detalles->Local;
    int golesPropios = 0, golesOtros = 0;
    // Both scores must be numbers, since the result code below compares them.
    if (!TextoAEntero(propio.Goles, golesPropios) || !TextoAEntero(otro.Goles, golesOtros))
        return false;

    // Filled apart from fila so that the caller never sees a half-built row.
    TFilaResumen nueva;
    nueva.Grupo = GrupoResumen(alineacion->TipoPartido);
    auto& c = nueva.Celdas;
    c[ColResumen::Fecha] = alineacion->FechaPartido.left(10);
    c[ColResumen::Equipos] = detalles->Local.Nombre + QLatin1Char('-') + detalles->Visitante.Nombre;
    // The code is seen from the club, while the teams and the score stay in home-away order: a
    // visiting club with the score 1-2 gets code "1" for a win. ContarResultado reads these codes
    // later.
    c[ColResumen::Codigo] = golesPropios > golesOtros    ? QStringLiteral("1")
                            : golesPropios == golesOtros ? QStringLiteral("2")
                                                         : QStringLiteral("3");
    c[ColResumen::Marcador] = detalles->Local.Goles + QLatin1Char('-') + detalles->Visitante.Goles;
    // The formation event of the minute-by-minute document when there is
    // one, else of the details already read.
    const PEventos vivo = almacen.Vivo(idEquipo, idPartido);
    c[ColResumen::Formacion] = (vivo && !vivo->Ilegible ? *vivo : detalles->Eventos).Formacion(idEquipo);
    // CalcularTacticas cuts this text at the opening bracket to group matches by tactic whatever
    // the skill, so the "name (skill)" form must be kept in step with it.
    c[ColResumen::Tactica] =
        AbreviaturaTactica(propio.Tactica) + QStringLiteral(" (") + propio.HabilidadTactica + QLatin1Char(')');
    c[ColResumen::Estrellas] = TextoEstrellas(estrellas);
    const QString actitud = AbreviaturaActitud(propio.Actitud);
    // The attitude whose text equals AbbrAttitude0 leaves the cell empty; only the others are
    // shown.
    if (actitud != TextoIdioma(QStringLiteral("General"), QStringLiteral("AbbrAttitude0")))
        c[ColResumen::Actitud] = actitud;
    // Relies on seven consecutive columns starting at Medio, in the same order as Valoraciones.
    // PuntosGrafico reads them back with the same offsets.
    for (int i = 0; i < 7; ++i)
        c[size_t(ColResumen::Medio + i)] = propio.Valoraciones[size_t(i)];
    const auto& v = propio.Valoraciones;
    // Padded because grid cells are text and would otherwise sort 95 after 180.
    c[ColResumen::Suma] = RellenarSuma(CalcularEstadisticaEquipo(opciones.TipoSuma, v[0], v[1], v[2], v[3], v[4],
                                                                 v[5], v[6], propio.Tactica,
                                                                 propio.HabilidadTactica));
    // Uses the date cell set above, so it must come after it. An exception here costs only this
    // cell, not the row.
    try {
        c[ColResumen::Semana] = TemporadaSemanaHattrick(opciones.Pais, c[ColResumen::Fecha]);
    } catch (const std::exception&) {
        // A date the calendar cannot read leaves the week empty.
    }
    // The match id links the row back to other tables: CalcularEstadistica finds the list row by
    // it, and CalcularResumen the morale row.
    c[ColResumen::Partido] = idPartido;
    c[ColResumen::Equipo] = idEquipo;
    fila = std::move(nueva);
    return true;
}

std::vector<TFilaResumen> CalcularResumen(const TIxoStringGrid& lista, int itemFiltro,
                                          const TOpcionesResumen& opciones)
{
    std::vector<TFilaResumen> filas;
    if (!EsIdNumerico(opciones.IdEquipo))
        return filas;
    // The list holds a header and a spare empty row, so 82 rows are 80 matches, of which item 3
    // takes 50.
    const int cuantos = PartidosDelFiltro(itemFiltro, lista.RowCount() - 2);
    QStringList rutas;
    rutas.reserve(cuantos * 3);
    for (int fila = 1; fila <= cuantos; ++fila) {
        const QString& id = lista.Cells(1, fila);
        if (!EsIdNumerico(id))
            continue;
        // These are the three documents CompletarResumen asks the store for. A document added
        // there belongs here too, or it misses the preload.
        rutas << RutaPartidoGuardado::Alineacion(opciones.IdEquipo, id, opciones.IdEquipo)
              << RutaPartidoGuardado::Detalles(opciones.IdEquipo, id)
              << RutaPartidoGuardado::Vivo(opciones.IdEquipo, id);
    }
    // Must run before the loop that builds the rows, so that the documents are requested together
    // and not one match at a time.
    TPartidosGuardados::Instancia().Precargar(rutas);

    // The club's morale and self-confidence recorded with each match: by its
    // id, else by the first row of its date.
    QHash<QString, int> porPartido, porFecha;
    // Two indexes over the same rows, by id in column 1 and by date in column 0. The contains
    // tests keep the first row of a repeated key, and rows without an id can be found by date
    // only.
    if (opciones.Propio && opciones.OtrosDatos) {
        const TIxoStringGrid& otros = *opciones.OtrosDatos;
        for (int fila = 0; fila < otros.RowCount(); ++fila) {
            if (!otros.Cells(1, fila).isEmpty() && !porPartido.contains(otros.Cells(1, fila)))
                porPartido.insert(otros.Cells(1, fila), fila);
            if (!porFecha.contains(otros.Cells(0, fila)))
                porFecha.insert(otros.Cells(0, fila), fila);
        }
    }

    filas.reserve(size_t(cuantos));
    for (int fila = 1; fila <= cuantos; ++fila) {
        TFilaResumen resumen;
        // A match that cannot be completed adds no row, so the result may be shorter than cuantos.
        if (!CompletarResumen(opciones.IdEquipo, lista.Cells(1, fila), opciones, resumen))
            continue;
        if (opciones.Propio && opciones.OtrosDatos) {
            // The date lookup is the fallback value of the id lookup, and -1 means neither found a
            // row, in which case both cells stay empty.
            const int otra = porPartido.value(resumen.Celdas[ColResumen::Partido],
                                              porFecha.value(resumen.Celdas[ColResumen::Fecha], -1));
            if (otra >= 0) {
                resumen.Celdas[ColResumen::Moral] = opciones.OtrosDatos->Cells(4, otra);
                resumen.Celdas[ColResumen::Confianza] = opciones.OtrosDatos->Cells(5, otra);
            }
        }
        filas.push_back(std::move(resumen));
    }
    return filas;
}

void LlenarTablaResumen(TIxoStringGrid& tabla, const std::vector<const TFilaResumen*>& filas)
{
    // One row for the header and one spare: 3 matches make 5 rows, the data in rows 1 to 3.
    // RecorrerResumen counts on this layout.
    tabla.SetRowCount(int(filas.size()) + 2);
    // When the table shrinks, its new last row may be one that held a match before, so it is
    // blanked explicitly.
    for (int col = 0; col < tabla.ColCount(); ++col)
        tabla.SetCells(col, tabla.RowCount() - 1, QString());
    // The column loop stops at the smaller of the grid's width and Columnas, which keeps the index
    // within Celdas.
    for (size_t i = 0; i < filas.size(); ++i)
        for (int col = 0; col < tabla.ColCount() && col < ColResumen::Columnas; ++col)
            tabla.SetCells(col, int(i) + 1, filas[i]->Celdas[size_t(col)]);
    // The false asks for descending order, so the newest match comes first; the dates are
    // year-first text and sort correctly as such.
    tabla.SortByColumn(ColResumen::Fecha, false);
}

// ---------------------------------------------------------------------------
// Rating chart

std::vector<TPuntoGrafico> PuntosGrafico(const TTablasResumen& tablas, const TGruposElegidos& grupos,
                                         const TFiltroFechas& filtro)
{
    // Rows are gathered as grid and row number, not copied, so the grids must stay unchanged until
    // the points are built.
    std::vector<std::pair<const TIxoStringGrid*, int>> filas;
    RecorrerResumen(tablas, grupos, filtro,
                    [&](const TIxoStringGrid& tabla, int fila) { filas.emplace_back(&tabla, fila); });
    // Merges the groups into one series from oldest to newest. Being stable, it keeps league
    // before cup before friendly on the same date.
    std::stable_sort(filas.begin(), filas.end(), [](const auto& a, const auto& b) {
        return a.first->Cells(ColResumen::Fecha, a.second) < b.first->Cells(ColResumen::Fecha, b.second);
    });
    std::vector<TPuntoGrafico> puntos;
    puntos.reserve(filas.size());
    for (const auto& [tabla, fila] : filas) {
        TPuntoGrafico punto;
        punto.Fecha = tabla->Cells(ColResumen::Fecha, fila);
        int entero = 0;
        // An unreadable cell ends the series instead of skipping the row: if the third of five
        // rows fails, the first two points are returned. The same holds for the stars and ratings
        // below.
        if (!TextoAEntero(tabla->Cells(ColResumen::Suma, fila), entero))
            break;
        punto.Valores[0] = entero;
        double estrellas = 0;
        if (!TextoADecimal(ComprobarDecimal(tabla->Cells(ColResumen::Estrellas, fila)), estrellas))
            break;
        punto.Valores[1] = estrellas;
        bool bien = true;
        // Stays true only if all seven rating cells are exactly "1"; the first different one
        // clears it for good.
        punto.Wo = true;
        // Valores holds the sum at 0, the stars at 1 and the ratings from 2 to 8. A cell that
        // fails is still written, but its point is dropped below.
        for (int i = 0; i < 7 && bien; ++i) {
            const QString& celda = tabla->Cells(ColResumen::Medio + i, fila);
            bien = TextoAEntero(celda, entero);
            punto.Valores[size_t(2 + i)] = entero;
            punto.Wo = punto.Wo && celda == QLatin1String("1");
        }
        if (!bien)
            break;
        puntos.push_back(std::move(punto));
    }
    return puntos;
}

// ---------------------------------------------------------------------------
// Statistics

TEstadisticaPartidos CalcularEstadistica(const TTablasResumen& tablas, const TGruposElegidos& grupos,
                                         const TFiltroFechas& filtro, const TIxoStringGrid& lista,
                                         const QString& idEquipo)
{
    TEstadisticaPartidos estadistica;
    // Each match's list row by its id: the first row of an id wins.
    QHash<QString, int> filasLista;
    // Walks upwards because insert replaces an earlier entry: for an id in rows 3 and 8, row 8
    // goes in first and row 3 then takes its place.
    for (int fila = lista.RowCount() - 1; fila >= 1; --fila)
        filasLista.insert(lista.Cells(1, fila), fila);

    RecorrerResumen(tablas, grupos, filtro, [&](const TIxoStringGrid& tabla, int fila) {
        const auto enLista = filasLista.constFind(tabla.Cells(ColResumen::Partido, fila));
        // Leaves only this visit, not the walk. The match is missing from both sides' counts, yet
        // the second walk can still take a best value from it.
        if (enLista == filasLista.constEnd())
            return;
        // Column 2 of the list is compared with the club's id to choose the home or the away side.
        const bool local = lista.Cells(2, enLista.value()) == idEquipo;
        TLadoEstadistica& lado = local ? estadistica.Local : estadistica.Visitante;
        ++lado.Partidos;
        ContarResultado(tabla.Cells(ColResumen::Codigo, fila), lado.Ganados, lado.Empatados, lado.Perdidos);
        const QString& marcador = tabla.Cells(ColResumen::Marcador, fila);
        // For "3-1" the hyphen is at 1, giving 3 for the home side and 1 for the visitors; a
        // visiting club then adds 1 scored and 3 conceded. Without a hyphen both count as 0.
        const qsizetype guion = marcador.indexOf(QLatin1Char('-'));
        const int golesLocal = guion < 0 ? 0 : EnteroCelda(marcador.left(guion));
        const int golesVisitante = guion < 0 ? 0 : EnteroCelda(marcador.mid(guion + 1, 2));
        lado.Marcados += local ? golesLocal : golesVisitante;
        lado.Encajados += local ? golesVisitante : golesLocal;
    });

    // The place in this list is also the place in Mejores, so changing the order changes which
    // record each entry holds.
    static constexpr int kColumnas[9] = {ColResumen::Suma, ColResumen::Estrellas, 9, 10, 11, 12, 13, 14, 15};
    RecorrerResumen(tablas, grupos, filtro, [&](const TIxoStringGrid& tabla, int fila) {
        for (size_t i = 0; i < 9; ++i) {
            const QString& celda = tabla.Cells(kColumnas[i], fila);
            // Only the stars may carry decimals, written with the system's separator; the other
            // columns are read as whole numbers.
            const double valor = kColumnas[i] == ColResumen::Estrellas
                                     ? DecimalDeTexto(ComprobarDecimal(celda.trimmed()), 0)
                                     : double(EnteroCelda(celda));
            TMejorValor& mejor = estadistica.Mejores[i];
            // Strictly greater, so on a tie the row visited first keeps the record, league before
            // cup before friendly.
            if (valor > mejor.Valor) {
                mejor.Valor = valor;
                mejor.Texto = celda.trimmed();
                mejor.Fecha = tabla.Cells(ColResumen::Fecha, fila);
                mejor.Partido = tabla.Cells(ColResumen::Marcador, fila) + QStringLiteral("   ")
                                + tabla.Cells(ColResumen::Equipos, fila);
            }
        }
    });
    return estadistica;
}

// ---------------------------------------------------------------------------
// Positions and tactics

TPosicionesUsadas CalcularPosicionesUsadas(const TIxoStringGrid& lista, int itemFiltro, const QString& idEquipo,
                                           const TGruposElegidos& grupos, const TFiltroFechas& filtro)
{
    TPosicionesUsadas posiciones;
    if (!EsIdNumerico(idEquipo) || filtro.Invalido)
        return posiciones;
    const int cuantos = PartidosDelFiltro(itemFiltro, lista.RowCount() - 2);
    QStringList rutas;
    // Only line-ups are needed here, so the other two documents are not preloaded.
    for (int fila = 1; fila <= cuantos; ++fila)
        if (EsIdNumerico(lista.Cells(1, fila)))
            rutas << RutaPartidoGuardado::Alineacion(idEquipo, lista.Cells(1, fila), idEquipo);
    TPartidosGuardados& almacen = TPartidosGuardados::Instancia();
    almacen.Precargar(rutas);

    // For each slot, maps a key to its row's index in posiciones. Indexes stay right when
    // push_back moves the rows in memory; pointers would not.
    std::array<QHash<QString, size_t>, 11> indices;
    for (int fila = 1; fila <= cuantos; ++fila) {
        const PAlineacion alineacion = almacen.Alineacion(idEquipo, lista.Cells(1, fila), idEquipo);
        if (!alineacion || alineacion->Ilegible)
            continue;
        const int grupo = IndiceGrupo(GrupoEstricto(alineacion->TipoPartido));
        // The test for a negative group must come first, as it guards the array access after it.
        if (grupo < 0 || !grupos[size_t(grupo)] || !filtro.Pasa(alineacion->FechaDescarga.left(10)))
            continue;
        for (const auto& [slot, titular] : Titulares(*alineacion)) {
            const TJugadorGuardado& jugador = *titular;
            double estrellas = 0;
            // An unreadable rating drops just this player, unlike in CompletarResumen, because
            // each player is counted on his own.
            if (!LeerEstrellas(jugador.Estrellas, estrellas))
                continue;
            // The position code is preferred and the role is used when it is empty: role "103"
            // with behaviour "1" gives "103/1" in slot 2. TextosPosicion splits the key at the
            // slash.
            const QString clave = (jugador.Posicion.isEmpty() ? jugador.Rol : jugador.Posicion) + QLatin1Char('/')
                                  + jugador.Comportamiento;
            auto& filas = posiciones[size_t(slot)];
            auto& indicesSlot = indices[size_t(slot)];
            auto indice = indicesSlot.constFind(clave);
            if (indice == indicesSlot.constEnd()) {
                // The size before push_back is the index the new row is about to get, so these two
                // steps must keep their order.
                indice = indicesSlot.insert(clave, filas.size());
                filas.push_back({clave, 0, 0});
            }
            TFilaPosicion& destino = filas[indice.value()];
            destino.Estrellas += estrellas;
            ++destino.Veces;
        }
    }
    // Most used first; equal counts stay in the order in which the matches brought them up.
    for (auto& filas : posiciones)
        std::stable_sort(filas.begin(), filas.end(),
                         [](const TFilaPosicion& a, const TFilaPosicion& b) { return a.Veces > b.Veces; });
    return posiciones;
}

std::array<QString, 5> TextosPosicion(const TFilaPosicion& fila)
{
    // Undoes the key built in CalcularPosicionesUsadas: "103/1" gives role "103" and behaviour
    // "1". A key without a slash is all role.
    const qsizetype barra = fila.Clave.indexOf(QLatin1Char('/'));
    const QString rol = barra < 0 ? fila.Clave : fila.Clave.left(barra);
    const QString comportamiento = barra < 0 ? QString() : fila.Clave.mid(barra + 1, 2);
    // Keeps the average below from dividing by zero; 12 stars in 3 matches give 4.
    const int veces = std::max(1, fila.Veces);
    return {fila.Clave, FormatoFijo(fila.Estrellas, 1), NombrePosicionComportamiento(rol, comportamiento),
            SepararMiles(QString::number(fila.Veces)).right(3), FormatoFijo(fila.Estrellas / veces, 1)};
}

QString TFilaTactica::Etiqueta() const
{
    // The cut comes last because ten blanks separate the formation from the tactic in the key:
    // cutting first would leave "4-4-2" and five blanks, with no tactic.
    return BorrarEspacios(Clave).left(10);
}

std::array<QString, 6> TextosTactica(const TFilaTactica& fila)
{
    // A zero becomes an empty cell, so a tactic without defeats shows nothing in its last column.
    const auto cuenta = [](int valor) { return valor == 0 ? QString() : SepararMiles(QString::number(valor)).trimmed(); };
    return {fila.Clave,          fila.Tactica,          cuenta(fila.Partidos),
            cuenta(fila.Ganados), cuenta(fila.Empatados), cuenta(fila.Perdidos)};
}

std::vector<TFilaTactica> CalcularTacticas(const TTablasResumen& tablas, const TGruposElegidos& grupos,
                                           const TFiltroFechas& filtro)
{
    std::vector<TFilaTactica> tacticas;
    QHash<QString, size_t> indices;
    RecorrerResumen(tablas, grupos, filtro, [&](const TIxoStringGrid& tabla, int fila) {
        const QString& tactica = tabla.Cells(ColResumen::Tactica, fila);
        // Stops before the bracket, so matches with different skill levels share a row; the blank
        // before the bracket stays. If there is no bracket, left(-1) returns the whole text.
        const QString abreviatura = tactica.left(tactica.indexOf(QLatin1Char('(')));
        // With the formation in front, sorting by key groups the rows by formation and then by
        // tactic.
        const QString clave = tabla.Cells(ColResumen::Formacion, fila) + QString(10, QLatin1Char(' ')) + abreviatura;
        auto indice = indices.constFind(clave);
        // A new key gets the next index and a row with only its texts set; the counts are added
        // below for new and known keys alike.
        if (indice == indices.constEnd()) {
            indice = indices.insert(clave, tacticas.size());
            tacticas.push_back({clave, abreviatura});
        }
        TFilaTactica& destino = tacticas[indice.value()];
        ++destino.Partidos;
        ContarResultado(tabla.Cells(ColResumen::Codigo, fila), destino.Ganados, destino.Empatados, destino.Perdidos);
    });
    // Keys are unique here, so no ties arise and the sort need not be stable.
    std::sort(tacticas.begin(), tacticas.end(),
              [](const TFilaTactica& a, const TFilaTactica& b) { return a.Clave < b.Clave; });
    return tacticas;
}

// ---------------------------------------------------------------------------
// Header sort and hints

void OrdenarPorHabilidad(TIxoStringGrid& tabla, int col, bool ascendente)
{
    // Both loops leave out the header and the spare last row.
    const int ultima = tabla.RowCount() - 2;
    for (int fila = 1; fila <= ultima; ++fila) {
        const QString& celda = tabla.Cells(col, fila);
        // The grid sorts text, so a one-digit value gets a zero in front: "7" becomes "07" and
        // sorts before "10". The second test catches a digit followed by a blank and more text.
        if (celda.size() == 1 || (celda.size() >= 3 && celda.at(1) == QLatin1Char(' ')))
            tabla.SetCells(col, fila, QLatin1Char('0') + celda);
    }
    tabla.SortByColumn(col, ascendente);
    // Removes the zeros after sorting, when the rows have new places, so each cell is tested
    // again. A cell "0" became "00" and returns to "0".
    for (int fila = 1; fila <= ultima; ++fila) {
        const QString& celda = tabla.Cells(col, fila);
        if (celda.startsWith(QLatin1Char('0')))
            tabla.SetCells(col, fila, celda.mid(1));
    }
}

// Makes the hint for a summary cell from its column; columns without a hint of their own give an
// empty text.
QString PistaResumen(int col, const QString& celda)
{
    if (col == ColResumen::Equipos)
        return celda;
    if (col >= ColResumen::Medio && col <= ColResumen::AtaqueIzq) {
        // Four sublevels make a level: 7 gives level (7 + 3) / 4 = 2 and sublevel 3, while 8 gives
        // level 2 and sublevel 4, since a remainder of 0 means the top one. Negative values count
        // as 0, which gives level 0.
        const int valor = std::max(0, EnteroCelda(celda));
        const int subnivel = valor % 4 == 0 ? 4 : valor % 4;
        return NombreNivel(quint8((valor + 3) / 4)) + QLatin1Char(' ') + NombreSubnivel(quint8(subnivel));
    }
    if (col == ColResumen::Moral)
        return NombreMoral(celda);
    if (col == ColResumen::Confianza)
        return NombreConfianza(celda);
    return kVacio;
}
