/*
 * Builds the table of player statistics for a season and match type from the stored line-ups and
 * events, and picks the records from such a table. CalcularEstadisticasTemporada works in passes:
 * choose matches, load documents, give each rated player a row, then add price, best rating and
 * event counters. The passes share filaDe, which maps a player id to his row and holds only until
 * the final sort. Numeric cells serve as working storage, so hyphens replace zeros last.
 * RecordsEstadisticas reads the finished text back into numbers.
 */
#include "EstadisticasTemporada.h"

#include "EventosJugador.h"
#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "squad/UEquipo.h"
#include "matches/UPartidos.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

using namespace ColEstadisticas;

// One kept match with the documents the statistics read.
struct PartidoElegido {
    PAlineacion alineacion; // null or unreadable: no line-up
    PEventos eventos;       // null or unreadable: no events
};

// Line-ups and events are tested separately, so a match lacking one still contributes the other.
bool Legible(const PAlineacion& a)
{
    return a && !a->Ilegible;
}

bool Legible(const PEventos& e)
{
    return e && !e->Ilegible;
}

void Progreso(const std::function<void(const QString&)>& progreso, const QString& texto)
{
    if (progreso && !texto.isEmpty())
        progreso(texto);
}

QString Numero(int n)
{
    return QString::number(n);
}

// The minute of an event within the ninety the appearances count.
int MinutoAcotado(const QString& minuto)
{
    // Text that is not a number counts as minute 0, and a minute such as 93 becomes 90, so added
    // time never yields more than a full match.
    return std::clamp(EnteroDeTexto(BorrarEspacios(minuto), 0), 0, 90);
}

} // namespace

QString TemporadaDeFecha(const QString& pais, const QString& fecha)
{
    // Only the first ten characters are used, so a time after the date does not matter. An invalid
    // date gives an empty season, which the callers treat as belonging to none.
    if (!EsFechaValida(fecha.left(10)))
        return QString();
    try {
        const QString semana = TemporadaSemanaHattrick(pais, fecha.left(10));
        // The season is the part before the hyphen: "85-07" gives "85".
        const qsizetype guion = semana.indexOf(QLatin1Char('-'));
        return guion < 0 ? semana : semana.left(guion);
    } catch (...) {
        return QString();
    }
}

QStringList TemporadasDePartidos(const TIxoStringGrid& partidos, const QString& pais)
{
    QStringList temporadas;
    // Row 0 and the last row are left out, as in the other loops over this list. Seasons keep the
    // order in which the rows first show them.
    for (int fila = 1; fila < partidos.RowCount() - 1; ++fila) {
        const QString temporada = TemporadaDeFecha(pais, partidos.Cells(ColPartidos::Fecha, fila));
        if (!temporada.isEmpty() && !temporadas.contains(temporada))
            temporadas << temporada;
    }
    return temporadas;
}

// Splits the rows into eighths and lists the steps from the last eighth backwards. With filas 80,
// y is 10: rows 71 to 79 give pasos[0], row 15 gives pasos[6], and rows 1 to 10 give an empty
// text, which Progreso ignores. Below 8 filas, y is 0 and no row before filas gets a step.
QString PorcentajeFila(int fila, int filas, const std::array<const char*, 7>& pasos)
{
    const int y = filas / 8;
    for (int k = 1; k <= 7; ++k)
        if (filas - k * y < fila)
            return QLatin1String(pasos[size_t(k - 1)]);
    return QString();
}

void CalcularEstadisticasTemporada(const TFuentesEstadisticas& fuentes, const QString& temporada, bool todas,
                                   TipoEstadisticas tipo, TIxoStringGrid& tabla,
                                   const std::function<void(const QString&)>& progreso)
{
    tabla.SetColCount(Columnas);
    // Row 0 is left alone. After this the table has one blank row, and that is what remains when
    // there is no match list or the team id is not numeric.
    for (int fila = 1; fila < tabla.RowCount(); ++fila)
        for (int col = 0; col < Columnas; ++col)
            tabla.SetCells(col, fila, QString());
    tabla.SetRowCount(2);
    if (!fuentes.Partidos || !EsIdNumerico(fuentes.IdEquipo))
        return;
    const QString& equipo = fuentes.IdEquipo;
    TPartidosGuardados& almacen = TPartidosGuardados::Instancia();

    // The matches of the season and type, in the list's order (newest first).
    const TIxoStringGrid& lista = *fuentes.Partidos;
    QStringList ids;
    for (int fila = 1; fila < lista.RowCount() - 1; ++fila) {
        const QString id = lista.Cells(ColPartidos::Partido, fila);
        if (!EsIdNumerico(id))
            continue;
        // An empty season selects nothing unless todas is set. Without that test it would equal
        // the empty season of rows whose date cannot be read.
        if (!todas && (temporada.isEmpty()
                       || TemporadaDeFecha(fuentes.Pais, lista.Cells(ColPartidos::Fecha, fila)) != temporada))
            continue;
        const QString codigo = lista.Cells(ColPartidos::Tipo, fila);
        // Codes 1, 2 and 3 are official and every other code counts as a friendly. Any other value
        // of tipo filters nothing.
        const bool oficial = codigo == QLatin1String("1") || codigo == QLatin1String("2") || codigo == QLatin1String("3");
        if ((tipo == TipoEstadisticas::Oficiales && !oficial) || (tipo == TipoEstadisticas::Amistosos && oficial))
            continue;
        ids << id;
    }
    Progreso(progreso, QStringLiteral("10%"));

    // Each document parsed once, the missing ones in parallel.
    QStringList rutas;
    for (const QString& id : ids)
        rutas << RutaPartidoGuardado::Alineacion(equipo, id, equipo) << RutaPartidoGuardado::Vivo(equipo, id)
              << RutaPartidoGuardado::Detalles(equipo, id);
    // Has to come before the loop below, which asks for the documents one match at a time.
    almacen.Precargar(rutas);
    std::vector<PartidoElegido> partidos;
    partidos.reserve(size_t(ids.size()));
    for (const QString& id : ids) {
        PartidoElegido p;
        p.alineacion = almacen.Alineacion(equipo, id, equipo);
        p.eventos = almacen.Eventos(equipo, id);
        partidos.push_back(std::move(p));
    }
    // Every player's events: those he is the subject of, or else the object.
    QHash<QString, std::vector<const TEventoGuardado*>> eventosDe;
    // The stored pointers lead into the event documents reached through partidos, so partidos must
    // stay unchanged until the counters are done.
    for (const PartidoElegido& p : partidos) {
        if (!Legible(p.eventos))
            continue;
        for (const TEventoGuardado& e : p.eventos->Eventos) {
            if (!e.SujetoJugador.isEmpty())
                eventosDe[e.SujetoJugador].push_back(&e);
            // The second test keeps an event whose subject and object are the same player from
            // being counted twice for him.
            if (!e.ObjetoJugador.isEmpty() && e.ObjetoJugador != e.SujetoJugador)
                eventosDe[e.ObjetoJugador].push_back(&e);
        }
    }
    Progreso(progreso, QStringLiteral("15%"));

    // Appearances: every rated player of each line-up.
    QHash<QString, int> filaDe;
    for (const PartidoElegido& p : partidos) {
        if (!Legible(p.alineacion))
            continue;
        for (const TJugadorGuardado& j : p.alineacion->Jugadores) {
            // A player with no rating, or a rating of "0", gets no appearance from this match.
            if (j.Estrellas.isEmpty() || j.Estrellas == QLatin1String("0") || j.Id.isEmpty()
                || j.Id == QLatin1String("0"))
                continue;
            auto encontrada = filaDe.constFind(j.Id);
            if (encontrada == filaDe.cend()) {
                // The last row is always a spare blank one. The first player takes row 1 and the
                // table grows to 3 rows, leaving row 2 spare for the next.
                const int fila = tabla.RowCount() - 1;
                tabla.SetCells(Nombre, fila, j.NombreMostrado());
                tabla.SetCells(PlayerID, fila, j.Id);
                tabla.SetCells(Partidos, fila, QStringLiteral("1"));
                tabla.SetRowCount(fila + 2);
                filaDe.insert(j.Id, fila);
            } else {
                // The cell is a plain counter during this pass; it is padded for display only
                // after the minutes have been worked out from it.
                tabla.SetCells(Partidos, *encontrada, Numero(EnteroDeTexto(tabla.Cells(Partidos, *encontrada), 0) + 1));
            }
        }
    }
    Progreso(progreso, QStringLiteral("20%"));

    // Purchase price: the players table, else the purchases, else the sales.
    const auto precios = [](const TIxoStringGrid* grid, int colId, int colPrecio, QHash<QString, QString>& destino) {
        if (!grid)
            return;
        // Going upwards lets a higher row overwrite a lower one with the same id.
        for (int fila = grid->RowCount() - 1; fila >= 1; --fila) {
            const QString& id = grid->Cells(colId, fila);
            if (!id.isEmpty())
                destino.insert(id, grid->Cells(colPrecio, fila)); // the first row of an id wins
        }
    };
    QHash<QString, QString> deJugadores;
    QHash<QString, QString> deCompras;
    QHash<QString, QString> deVentas;
    precios(fuentes.Jugadores, ColJugadores::PlayerID, ColJugadores::PrecioCompra, deJugadores);
    // In the purchases and sales tables the player id is read from the last column, whatever their
    // width.
    if (fuentes.Compras)
        precios(fuentes.Compras, fuentes.Compras->ColCount() - 1, ColTraspasos::PrecioCompra, deCompras);
    if (fuentes.Ventas)
        precios(fuentes.Ventas, fuentes.Ventas->ColCount() - 1, ColTraspasos::PrecioCompra, deVentas);
    // Index of the spare last row, so the players are rows 1 to filas - 1 in the loops below.
    const int filas = tabla.RowCount() - 1;
    for (int fila = 1; fila < filas; ++fila) {
        const QString& id = tabla.Cells(PlayerID, fila);
        for (const QHash<QString, QString>* fuente : {&deJugadores, &deCompras, &deVentas}) {
            const auto precio = fuente->constFind(id);
            // The first source that knows the id decides, even if its price cell is empty.
            if (precio != fuente->cend()) {
                tabla.SetCells(PrecioCompra, fila, *precio);
                break;
            }
        }
    }
    Progreso(progreso, QStringLiteral("25%"));

    // Best rating and the position of that match; the newest match wins a tie.
    for (const PartidoElegido& p : partidos) {
        if (!Legible(p.alineacion))
            continue;
        QSet<QString> vistos;
        for (const TJugadorGuardado& j : p.alineacion->Jugadores) {
            const auto fila = filaDe.constFind(j.Id);
            // Players without a row were never rated in the chosen matches. If a line-up names
            // someone twice, only his first entry is compared.
            if (fila == filaDe.cend() || vistos.contains(j.Id))
                continue;
            vistos.insert(j.Id);
            const QString estrellas = ComprobarDecimal(j.Estrellas);
            const double valor = DecimalDeTexto(estrellas, 0);
            const double mejor = DecimalDeTexto(BorrarEspacios(tabla.Cells(Estrellas, *fila)), 0);
            // The strict comparison keeps the earlier match on equal ratings, and that is the
            // newer one because partidos follows the list's order. An empty cell reads as 0.
            if (valor > mejor) {
                tabla.SetCells(Estrellas, *fila, RellenarEspacios(estrellas, 3));
                tabla.SetCells(Posicion, *fila, AbreviaturaPosicion(j.Rol, j.Comportamiento));
            }
        }
    }
    Progreso(progreso, QStringLiteral("50%"));

    // Counters and minutes, player by player.
    std::vector<TFilaEventos> seleccion;
    QHash<QString, std::pair<QString, QString>> claseDeClave;
    TEventos eventos;
    static const TIndiceClases sinClases;
    // The empty index lets the reference bind when the sources bring no classes; being static, it
    // outlives every use.
    const TIndiceClases& clases = fuentes.Clases ? *fuentes.Clases : sinClases;
    for (int fila = 1; fila < filas; ++fila) {
        const QString id = tabla.Cells(PlayerID, fila);
        const int apariciones = EnteroDeTexto(tabla.Cells(Partidos, fila), 0);
        // Starts from 90 minutes per appearance and takes off the time not played. With 2
        // appearances, one as subject at minute 70 and one as object at minute 60, the result is
        // 180 - 20 - 60 = 100.
        int minutos = 90 * apariciones;
        seleccion.clear();
        const auto suyos = eventosDe.constFind(id);
        if (suyos != eventosDe.cend()) {
            seleccion.reserve(suyos->size());
            for (const TEventoGuardado* e : *suyos) {
                TFilaEventos filaEvento;
                // A rejected event neither changes the minutes nor reaches ContarEventos.
                if (!FilaEventoJugador(*e, id, clases, filaEvento, &claseDeClave))
                    continue;
                if (!filaEvento.Sujeto.isEmpty()) {
                    const QString& par = filaEvento.ParSujeto;
                    // As subject of these pairs the player is credited only up to the event's
                    // minute: at minute 70 he loses 20.
                    if (par == QLatin1String("31") || par == QLatin1String("32") || par == QLatin1String("20"))
                        minutos -= 90 - MinutoAcotado(e->Minuto);
                } else if (filaEvento.ParObjeto == QLatin1String("20")) {
                    // As object of this pair he is credited only from that minute on: at minute 60
                    // he loses 60 and keeps 30.
                    minutos -= MinutoAcotado(e->Minuto);
                }
                seleccion.push_back(std::move(filaEvento));
            }
        }
        ContarEventos(seleccion, eventos);

        tabla.SetCells(Partidos, fila, RellenarEspacios(Numero(apariciones), 7));
        tabla.SetCells(Minutos, fila, SepararMiles(Numero(minutos)));
        // This counter holds two numbers, the second in brackets. The text before the bracket
        // fills the chances column, and GolesContador takes the goals from the whole text.
        const QString& ocasiones = eventos[0];
        const qsizetype abre = ocasiones.indexOf(QLatin1Char('('));
        tabla.SetCells(Ocasiones, fila, RellenarEspacios(abre < 0 ? ocasiones : ocasiones.left(abre), 10));
        tabla.SetCells(Goles, fila, RellenarEspacios(Numero(GolesContador(ocasiones)), 5));
        // Each pair is a table column and the index of the counter that fills it.
        const std::pair<int, int> sencillos[] = {{MejorJugador, 30}, {PeorJugador, 31},  {Amarillas, 24},
                                                 {DobleAmarilla, 25}, {Rojas, 26},       {Sustituido, 27},
                                                 {SigueJugando, 28},  {EntraSustituto, 29}};
        for (const auto& [col, n] : sencillos)
            tabla.SetCells(col, fila, RellenarEspacios(eventos[n], 7));
        // The sum starts from a complete "0 (0)" so that SumarContadores always gets two counters
        // of the same form. A total still at zero is turned into a hyphen by the last loop.
        QString mas = QStringLiteral("0 (0)");
        for (int n = 32; n <= 35; ++n)
            mas = SumarContadores(mas, eventos[n]);
        QString menos = QStringLiteral("0 (0)");
        for (int n = 36; n <= 40; ++n)
            menos = SumarContadores(menos, eventos[n]);
        tabla.SetCells(SegundoActorMas, fila, RellenarEspacios(mas, 10));
        tabla.SetCells(SegundoActorMenos, fila, RellenarEspacios(menos, 10));
        const auto suma = [&eventos](std::initializer_list<int> ns) {
            int total = 0;
            for (int n : ns)
                total += EnteroDeTexto(eventos[n], 0);
            return total;
        };
        tabla.SetCells(ClimaMas, fila, RellenarEspacios(Numero(suma({41, 43})), 7));
        tabla.SetCells(ClimaMenos, fila, RellenarEspacios(Numero(suma({42, 44, 45, 46})), 7));
        Progreso(progreso, PorcentajeFila(fila, filas, {"95%", "90%", "85%", "80%", "75%", "70%", "65%"}));
    }

    // The most minutes first, then empty and zero cells read as a hyphen.
    // Sorted while the minutes are still numbers: the hyphen is shorter than
    // a grouped number and would sort above every one of them.
    tabla.SortByColumn(Minutos, false);
    for (int fila = 1; fila < filas; ++fila)
        for (int col = 0; col < Columnas; ++col) {
            // Blanks are removed before comparing because the cells are padded: a padded "0 (0)"
            // has to match "0(0)".
            const QString sinBlancos = BorrarEspacios(tabla.Cells(col, fila));
            if (sinBlancos.isEmpty() || sinBlancos == QLatin1String("0") || sinBlancos == QLatin1String("0(0)"))
                tabla.SetCells(col, fila, GuionEstadisticas);
        }
}

// Finds the highest value and its player for minutes, goals, cards and injuries. The comparisons
// are strict, so on a tie the upper row keeps the record; in a table sorted by minutes that is the
// player with at least as many minutes. The best values start at 0, so a column without a positive
// number leaves its record as it was constructed.
TRecordsEstadisticas RecordsEstadisticas(const TIxoStringGrid& tabla)
{
    TRecordsEstadisticas records;
    const auto numero = [&tabla](int col, int fila) {
        return EnteroDeTexto(BorrarEspacios(tabla.Cells(col, fila)), 0); // a hyphen counts as 0
    };
    int goles = 0;
    int minutos = 0;
    int tarjetas = 0;
    int lesiones = 0;
    // Leaves out row 0 and the spare last row, matching the layout built above.
    for (int fila = 1; fila < tabla.RowCount() - 1; ++fila) {
        const QString& nombre = tabla.Cells(Nombre, fila);
        if (const int m = numero(Minutos, fila); m > minutos) {
            minutos = m;
            records.Minutos = {SepararMiles(Numero(m)).trimmed(), nombre};
        }
        if (const int g = numero(Goles, fila); g > goles) {
            goles = g;
            records.Goles = {Numero(g), nombre};
        }
        // Cards are the sum of three columns: 4, 1 and a hyphen make 5.
        if (const int t = numero(Amarillas, fila) + numero(DobleAmarilla, fila) + numero(Rojas, fila); t > tarjetas) {
            tarjetas = t;
            records.Tarjetas = {Numero(t), nombre};
        }
        // Both injury columns count, whether or not the player had to be replaced: 2 and 1 make 3.
        if (const int l = numero(Sustituido, fila) + numero(SigueJugando, fila); l > lesiones) {
            lesiones = l;
            records.Lesiones = {Numero(l), nombre};
        }
    }
    return records;
}
