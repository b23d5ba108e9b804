/*
 * Keeps and prepares the team's history: squad and sales totals, tables that grow week by week,
 * line-up ratings, fan matches, injuries and a player's evolution. Most functions share one grid
 * habit: the last row is empty, a new entry is written into it and a fresh empty row follows,
 * often with a sort at the end. The weekly tables are sorted newest first, so row 1 is the entry
 * that a new value is compared with. Saved squad documents are read and cached by
 * TInstantaneasHistorial; such snapshots give the evolution points and the TSI changes. Weeks come
 * from the caller's semanaDe.
 */
#include "history/HistorialEquipo.h"

#include "foundation/TablasSemana.h"
#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"
#include "squad/OrdenJugadores.h"
#include "squad/UEquipo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

qint64 Numero(const QString& texto)
{
    return EnteroSinBlancos(texto);
}

QString SinMarca(const QString& celda)
{
    return ValorSinMarca(celda);
}

// A change of an amount as people read it: its sign beside the grouped
// digits, no padding ("+420", "-8 200"); "0" for none.
QString MilesConSigno(qint64 diferencia)
{
    const QString agrupado = SepararMiles(QString::number(diferencia)).trimmed();
    return diferencia > 0 ? QLatin1Char('+') + agrupado : agrupado;
}

// A level held in a cell's first two characters.
int NivelCelda(const QString& celda)
{
    return int(Numero(celda.left(2)));
}

QString NombreNivelTexto(const QString& texto)
{
    const qint64 nivel = Numero(texto);
    return nivel >= 0 && nivel <= 20 && !BorrarEspacios(texto).isEmpty() ? NombreNivel(quint8(nivel)) : QString();
}

QString Temporada(const QString& semana)
{
    // "85-3" gives "85"; an empty week gives an empty season, which PrimeraDeTemporada relies on
    // for the oldest row.
    return semana.section(QLatin1Char('-'), 0, 0).trimmed();
}

void NuevaFilaAlFinal(TIxoStringGrid& grid)
{
    grid.SetRowCount(grid.RowCount() + 1);
}

} // namespace

// Blanks go first, so grouped digits such as "1 200" read as 1200. A text that is no number gives
// 0 just like a true zero; code that has to tell them apart calls TextoAEntero itself, as
// BarrasVentas and AnadirValorSemanal do.
qint64 EnteroSinBlancos(const QString& texto)
{
    qint64 valor = 0;
    return TextoAEntero(BorrarEspacios(texto), valor) ? valor : 0;
}

QString ValorSinMarca(const QString& celda)
{
    // Cuts at the first "+", or at the first "-" when there is no plus: "1 200 +50" gives "1200".
    // A cell that begins with a sign gives an empty text, so the value itself has to be unsigned.
    qsizetype fin = celda.indexOf(QLatin1Char('+'));
    if (fin < 0)
        fin = celda.indexOf(QLatin1Char('-'));
    return BorrarEspacios(fin < 0 ? celda : celda.left(fin));
}

void OrdenarPorTemporadaSemana(TIxoStringGrid& grid, int columna, bool ascendente)
{
    // Cells are sorted as padded keys because text order puts "85-10" before "85-9"; as "0085-10"
    // and "0085-09" they fall in the right order. The second function turns the keys back into the
    // shown form.
    OrdenarConClave(
        grid, columna, ascendente,
        [](const QString& celda) {
            int temporada = 0, semana = 0;
            if (!PartirTemporadaSemana(celda, temporada, semana))
                return celda;
            return RellenarCeros(QString::number(temporada), 4) + QLatin1Char('-')
                   + RellenarCeros(QString::number(semana), 2);
        },
        [](const QString& clave) {
            int temporada = 0, semana = 0;
            if (clave.size() != 7 || !PartirTemporadaSemana(clave, temporada, semana))
                return clave;
            return TextoTemporadaSemana(temporada, semana);
        });
}

// ---------------------------------------------------------------------------

std::array<QString, 8> TotalesPlantilla(const TIxoStringGrid& jugadores)
{
    // All eight texts stay empty for a squad without players, which also keeps the divisions below
    // from dividing by zero.
    std::array<QString, 8> textos;
    const int n = jugadores.RowCount() - 2;
    if (n <= 0)
        return textos;
    qint64 tsi = 0, salario = 0, forma = 0, experiencia = 0, edad = 0;
    for (int fila = 1; fila <= n; ++fila) {
        edad += Numero(jugadores.Cells(ColJugadores::Edad, fila).left(2));
        forma += NivelCelda(jugadores.Cells(ColJugadores::Forma, fila));
        experiencia += NivelCelda(jugadores.Cells(ColJugadores::Experiencia, fila));
        tsi += Numero(SinMarca(jugadores.Cells(ColJugadores::TSI, fila)));
        salario += Numero(SinMarca(jugadores.Cells(ColJugadores::Salario, fila)));
    }
    textos[0] = QString::number(n);
    textos[1] = SepararMiles(QString::number(tsi));
    // Amounts are averaged in whole numbers, so 1000 over 3 players gives 333; the levels and the
    // age go through double to keep one decimal.
    textos[2] = SepararMiles(QString::number(tsi / n));
    textos[3] = SepararMiles(QString::number(salario));
    textos[4] = SepararMiles(QString::number(salario / n));
    textos[5] = FormatoFijo(double(forma) / n, 1);
    textos[6] = FormatoFijo(double(experiencia) / n, 1);
    textos[7] = FormatoFijo(double(edad) / n, 1);
    return textos;
}

// ---------------------------------------------------------------------------

std::array<QString, 15> ResumenVentas(const TIxoStringGrid& ventas)
{
    // Three groups: sales of players who cost nothing (1), sales with any other purchase price (2)
    // and both together (3). For each the result holds count, cost, sales, profit and average
    // profit, in that order.
    qint64 n1 = 0, ventas1 = 0, n2 = 0, coste2 = 0, ventas2 = 0;
    for (int fila = 1; fila < ventas.RowCount() - 1; ++fila) {
        const qint64 venta = Numero(ventas.Cells(ColTraspasos::PrecioVenta, fila));
        // Only a price written as "0" belongs to the first group; an empty or unreadable price
        // falls into the second and adds a cost of 0.
        if (BorrarEspacios(ventas.Cells(ColTraspasos::PrecioCompra, fila)) == QLatin1String("0")) {
            ++n1;
            ventas1 += venta;
        } else {
            ++n2;
            coste2 += Numero(ventas.Cells(ColTraspasos::PrecioCompra, fila));
            ventas2 += venta;
        }
    }
    const auto miles = [](qint64 v) { return SepararMiles(QString::number(v)); };
    // Without sales the average is 0 rather than a division by zero. Two sales costing 500
    // together and bringing 800 give a profit of 300 and an average of 150.
    const auto media = [](qint64 beneficio, qint64 n) { return n == 0 || beneficio == 0 ? 0 : beneficio / n; };
    const qint64 n3 = n1 + n2;
    const qint64 ventas3 = ventas1 + ventas2;
    return {QString::number(n1),      miles(0),      miles(ventas1),          miles(ventas1),
            miles(media(ventas1, n1)), QString::number(n2), miles(coste2),    miles(ventas2),
            miles(ventas2 - coste2),  miles(media(ventas2 - coste2, n2)),     QString::number(n3),
            miles(coste2),            miles(ventas3), miles(ventas3 - coste2), miles(media(ventas3 - coste2, n3))};
}

std::pair<std::vector<qint64>, std::vector<qint64>> BarrasVentas(const std::array<QString, 15>& resumen)
{
    std::pair<std::vector<qint64>, std::vector<qint64>> barras;
    for (int grupo = 0; grupo < 3; ++grupo) {
        qint64 coste = 0, venta = 0;
        // The last group, grupo 2, reads texts 11 and 12. The first amount that cannot be read
        // ends the loop before anything is added for its group, so both vectors keep the same
        // length.
        if (!TextoAEntero(BorrarEspacios(resumen[size_t(grupo * 5 + 1)]), coste)
            || !TextoAEntero(BorrarEspacios(resumen[size_t(grupo * 5 + 2)]), venta))
            break;
        barras.first.push_back(coste);
        barras.second.push_back(venta);
    }
    return barras;
}

namespace {

void VaciarLista(TIxoStringGrid& lista)
{
    // Two rows remain, the header and the empty last row; row 1 may still hold old data and is
    // wiped, while the header texts stay.
    lista.SetRowCount(2);
    for (int c = 0; c < lista.ColCount(); ++c)
        lista.SetCells(c, 1, QString());
}

} // namespace

QString LlenarTransferencias(const XmlDocument& transferencias, const QString& id, SemanaDeFecha semanaDe,
                             TIxoStringGrid& lista)
{
    VaciarLista(lista);
    const XmlNode jugadores =
        transferencias.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
    for (int i = 0; i < jugadores.ChildCount(); ++i) {
        const XmlNode jugador = jugadores.Child(i);
        if (jugador.Child(QStringLiteral("PlayerID")).Text() != id)
            continue;
        const XmlNode traspasos = jugador.Child(QStringLiteral("Transfers"));
        for (int t = 0; t < traspasos.ChildCount(); ++t) {
            const XmlNode traspaso = traspasos.Child(t);
            const QString fecha = traspaso.Child(QStringLiteral("Deadline")).Text().left(10);
            QString semana;
            try {
                semana = semanaDe(fecha);
            } catch (...) {
            }
            const int f = lista.RowCount() - 1;
            lista.SetCells(0, f, fecha);
            lista.SetCells(1, f, semana);
            lista.SetCells(2, f, traspaso.Child(QStringLiteral("Seller")).Child(QStringLiteral("SellerTeamName")).Text());
            lista.SetCells(3, f, traspaso.Child(QStringLiteral("Buyer")).Child(QStringLiteral("BuyerTeamName")).Text());
            lista.SetCells(4, f, SepararMiles(traspaso.Child(QStringLiteral("Price")).Text()));
            lista.SetCells(5, f, traspaso.Child(QStringLiteral("TSI")).Text());
            NuevaFilaAlFinal(lista);
        }
        return jugador.Child(QStringLiteral("PlayerName")).Text();
    }
    return QString();
}

void LlenarTransferenciasCompras(const TIxoStringGrid& tabla, const QString& id, TIxoStringGrid& lista)
{
    VaciarLista(lista);
    if (id.isEmpty())
        return;
    for (int r = 0; r < tabla.RowCount(); ++r) {
        if (tabla.Cells(0, r) != id)
            continue;
        const int f = lista.RowCount() - 1;
        for (int c = 0; c < 7; ++c)
            lista.SetCells(c, f, tabla.Cells(c, r));
        NuevaFilaAlFinal(lista);
    }
}

// ---------------------------------------------------------------------------

bool ComprobarSemanaVacia(TIxoStringGrid& tabla, const QString& fecha, SemanaDeFecha semanaDe)
{
    // Fills one skipped week. Only when the newest entry, row 1, lies exactly two weeks back is
    // the week between added: with today in 85-10 and row 1 in 85-8, a row for 85-9 repeats its
    // value with a change of "0". Longer gaps and empty tables are left alone.
    const QString anterior = SemanaAnterior(semanaDe(fecha));
    const QString dosAntes = SemanaAnterior(anterior);
    if (tabla.Cells(0, 1).isEmpty() || tabla.Cells(0, 1) != dosAntes)
        return false;
    const int ultima = tabla.RowCount() - 1;
    tabla.SetCells(0, ultima, anterior);
    // The mark makes the date text sort just above the same date without it, so after the
    // descending sort the filler stands in row 1, over the entry it repeats.
    tabla.SetCells(1, ultima, tabla.Cells(1, 1) + QLatin1Char('_'));
    tabla.SetCells(2, ultima, tabla.Cells(2, 1));
    tabla.SetCells(3, ultima, QStringLiteral("0"));
    NuevaFilaAlFinal(tabla);
    tabla.SortByColumn(1, false);
    return true;
}

bool AnadirValorSemanal(TIxoStringGrid& tabla, const QString& fecha, const QString& valor, bool miembros,
                        SemanaDeFecha semanaDe)
{
    // The missing week has to be filled before the comparison, since the filler becomes row 1. Its
    // result is kept because the function reports a change even when the value itself adds no row.
    const bool cambiada = ComprobarSemanaVacia(tabla, fecha, semanaDe);
    // Member cells are stored with grouped digits, so the blanks go before comparing; otherwise an
    // unchanged figure could look new.
    const QString previo = miembros ? BorrarEspacios(tabla.Cells(2, 1)) : tabla.Cells(2, 1);
    qint64 numero = 0;
    if (previo == valor || !TextoAEntero(BorrarEspacios(valor), numero))
        return cambiada;
    const int ultima = tabla.RowCount() - 1;
    // Compared with the newest entry while written: the first entry of an
    // empty table is written into row 1 itself and gets the mark too.
    tabla.SetCells(1, ultima, ultima == 1 || fecha == tabla.Cells(1, 1) ? fecha + QLatin1Char('_') : fecha);
    tabla.SetCells(0, ultima, semanaDe(tabla.Cells(1, ultima)));
    tabla.SetCells(2, ultima, miembros ? SepararMiles(valor).mid(4) : valor);
    // Taken before the sort, while row 1 is still the previous entry. In an empty table the new
    // row is row 1 itself, so the change comes out as "0".
    tabla.SetCells(3, ultima, MilesConSigno(Numero(tabla.Cells(2, ultima)) - Numero(tabla.Cells(2, 1))));
    NuevaFilaAlFinal(tabla);
    tabla.SortByColumn(1, false);
    return true;
}

bool AnadirPersonal(TIxoStringGrid& staff, const QString& fecha, const std::array<QString, 7>& cuentas,
                    SemanaDeFecha semanaDe)
{
    bool iguales = true;
    for (int i = 0; i < 7 && iguales; ++i)
        iguales = staff.Cells(2 + i, 1) == cuentas[size_t(i)];
    if (iguales) {
        if (!ComprobarSemanaVacia(staff, fecha, semanaDe))
            return false;
        // The shared filler code knows only columns 0 to 3 and writes "0" into column 3, so the
        // new row 1 lacks counts from column 4 on. All seven are written again, which also
        // replaces that 0.
        if (staff.Cells(4, 1).isEmpty())
            for (int i = 0; i < 7; ++i)
                staff.SetCells(2 + i, 1, cuentas[size_t(i)]);
        return true;
    }
    const int ultima = staff.RowCount() - 1;
    QString dia = fecha;
    // When row 1 already holds this plain date, the mark makes the new row sort above it; the
    // first entry of the table gets the mark too.
    if (ultima == 1 || dia == staff.Cells(1, 1))
        dia += QLatin1Char('_');
    staff.SetCells(1, ultima, dia);
    staff.SetCells(0, ultima, semanaDe(dia));
    for (int i = 0; i < 7; ++i)
        staff.SetCells(2 + i, ultima, cuentas[size_t(i)]);
    NuevaFilaAlFinal(staff);
    staff.SortByColumn(1, false);
    return true;
}

bool PrimeraDeTemporada(const TIxoStringGrid& tabla, int fila)
{
    if (fila < 1 || fila > tabla.RowCount() - 2)
        return false;
    // Rows run from newest to oldest, so a season starts where the row below belongs to another
    // one: 85-1 above 84-16. The oldest entry is compared with the empty last row and therefore
    // counts as a first too.
    return Temporada(tabla.Cells(0, fila)) != Temporada(tabla.Cells(0, fila + 1));
}

std::vector<qint64> SerieMiembros(const TIxoStringGrid& miembros)
{
    std::vector<qint64> serie;
    for (int fila = miembros.RowCount() - 2; fila >= 1; --fila)
        serie.push_back(Numero(miembros.Cells(2, fila)));
    return serie;
}

void SeriesFusionadas(const TIxoStringGrid& primera, const TIxoStringGrid& segunda, std::vector<qint64>& serie1,
                      std::vector<qint64>& serie2)
{
    // Merges two dated tables into two series of equal length, pairing values of the same day.
    // Where only one table has a value the other series repeats its last one, or 0 before its
    // first. First table 10 and second 5 on one day, then first 12 the next, give 10, 12 and 5, 5.
    serie1.clear();
    serie2.clear();
    struct Fila {
        QString fecha, valor1, valor2;
    };
    std::vector<Fila> filas;
    for (int fila = 1; fila <= 50; ++fila) {
        if (!primera.Cells(1, fila).isEmpty() || !primera.Cells(2, fila).isEmpty())
            filas.push_back({primera.Cells(1, fila), primera.Cells(2, fila), QString()});
        if (!segunda.Cells(1, fila).isEmpty() || !segunda.Cells(2, fila).isEmpty())
            filas.push_back({segunda.Cells(1, fila), QString(), segunda.Cells(2, fila)});
    }
    std::stable_sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) { return a.fecha < b.fecha; });
    qint64 a = 0, b = 0;
    for (size_t r = 0; r < filas.size(); ++r) {
        const Fila& f = filas[r];
        const Fila* siguiente = r + 1 < filas.size() ? &filas[r + 1] : nullptr;
        // Only the first ten characters count, so a date with the "_" mark is the same day as one
        // without it.
        const bool mismoDia = siguiente && f.fecha.left(10) == siguiente->fecha.left(10);
        if (!f.valor1.isEmpty()) {
            a = Numero(f.valor1);
            serie1.push_back(a);
            if (mismoDia && !siguiente->valor2.isEmpty()) {
                b = Numero(siguiente->valor2);
                // The next row has been used for this point and is skipped; read again, it would
                // give the day a second point.
                ++r;
            }
            serie2.push_back(b);
        } else if (!f.valor2.isEmpty()) {
            b = Numero(f.valor2);
            serie2.push_back(b);
            if (mismoDia && !siguiente->valor1.isEmpty()) {
                a = Numero(siguiente->valor1);
                ++r;
            }
            serie1.push_back(a);
        }
    }
}

// ---------------------------------------------------------------------------

int AnadirRendimiento(TIxoStringGrid& rendimiento, const TIxoStringGrid& jugadores, const XmlDocument& alineacion)
{
    const XmlNode raiz = alineacion.DocumentElement();
    const QString fecha = raiz.Child(QStringLiteral("MatchDate")).Text().left(10);
    const QString tipo = raiz.Child(QStringLiteral("MatchType")).Text();
    // Each name is cut to ten characters. Together with the date this text recognises a match
    // already stored, so building it differently would make the rows of old matches go
    // unrecognised.
    const QString equipos =
        raiz.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeTeamName")).Text().left(10)
        + QStringLiteral(" - ")
        + raiz.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayTeamName")).Text().left(10);
    const XmlNode lineup = raiz.Child(QStringLiteral("Team")).Child(QStringLiteral("Lineup"));
    // The player-and-date pairs already stored, read once. A match whose
    // rows the table holds was added whole before (one save adds them all):
    // the rows of it missing now are those of players who left since, which
    // a match handed on again (its list lost) does not bring back.
    QSet<QString> guardados;
    for (int fila = 0; fila < rendimiento.RowCount(); ++fila) {
        if (rendimiento.Cells(0, fila).isEmpty())
            continue;
        if (rendimiento.Cells(2, fila) == fecha && rendimiento.Cells(4, fila) == equipos)
            return 0;
        guardados.insert(rendimiento.Cells(0, fila) + QLatin1Char('|') + rendimiento.Cells(2, fila));
    }
    QHash<QString, int> filaJugador;
    for (int fila = jugadores.RowCount() - 1; fila >= 1; --fila)
        filaJugador.insert(jugadores.Cells(ColJugadores::PlayerID, fila), fila);

    int anadidas = 0;
    for (int i = 0; i < lineup.ChildCount(); ++i) {
        const XmlNode jugador = lineup.Child(i);
        const QString id = jugador.Child(QStringLiteral("PlayerID")).Text();
        const QString estrellas = jugador.Child(QStringLiteral("RatingStars")).Text();
        // Players without a rating or with "0" get no row, and neither does a player already
        // stored for this date.
        if (id.isEmpty() || guardados.contains(id + QLatin1Char('|') + fecha) || estrellas.isEmpty()
            || estrellas == QLatin1String("0"))
            continue;
        const int r = rendimiento.RowCount() - 1;
        const QString celdas[] = {id,
                                  jugador.Child(QStringLiteral("FirstName")).Text() + QLatin1Char(' ')
                                      + jugador.Child(QStringLiteral("LastName")).Text(),
                                  fecha,
                                  tipo,
                                  equipos,
                                  estrellas,
                                  jugador.Child(QStringLiteral("RoleID")).Text(),
                                  jugador.Child(QStringLiteral("Behaviour")).Text()};
        for (int c = 0; c < 8; ++c)
            rendimiento.SetCells(c, r, celdas[c]);
        const auto encontrado = filaJugador.constFind(id);
        // Ten cells from the form column on are copied as they are now, into columns 8 to 17, so
        // they rely on the order of the players table. A player not found there keeps his rating
        // row without them.
        if (encontrado != filaJugador.cend())
            for (int c = 0; c < 10; ++c)
                rendimiento.SetCells(8 + c, r,
                                     BorrarEspacios(jugadores.Cells(ColJugadores::Forma + c, *encontrado).left(2)));
        NuevaFilaAlFinal(rendimiento);
        // Oldest first: a match counted late goes among its date's rows.
        ColocarFilaPorFecha(rendimiento, r, 2, true);
        guardados.insert(id + QLatin1Char('|') + fecha);
        ++anadidas;
    }
    return anadidas;
}

int BorrarRendimiento(TIxoStringGrid& rendimiento, const QSet<QString>& ids)
{
    if (ids.isEmpty())
        return 0;
    // Rows without an id are kept whatever ids holds, which protects the empty last row.
    return rendimiento.EliminarFilasSi([&ids](const std::vector<QString>& fila) {
        return !fila.empty() && !fila[0].isEmpty() && ids.contains(fila[0]);
    });
}

// ---------------------------------------------------------------------------

namespace {

void EscribirPartidoAficionados(TIxoStringGrid& tabla, int fila, const XmlNode& partido)
{
    const auto texto = [&](const char* nombre) { return partido.Child(QLatin1String(nombre)).Text(); };
    const XmlNode local = partido.Child(QStringLiteral("HomeTeam"));
    const XmlNode visitante = partido.Child(QStringLiteral("AwayTeam"));
    // The order of these 13 cells is the table's layout: the merge finds a match by column 0 and
    // takes it as complete by column 12, and the displayed list reads its cells by number.
    const QString celdas[] = {texto("MatchID"),
                              texto("MatchDate").left(10),
                              texto("MatchType"),
                              local.Child(QStringLiteral("HomeTeamID")).Text(),
                              local.Child(QStringLiteral("HomeTeamName")).Text(),
                              texto("HomeGoals"),
                              visitante.Child(QStringLiteral("AwayTeamID")).Text(),
                              visitante.Child(QStringLiteral("AwayTeamName")).Text(),
                              texto("AwayGoals"),
                              texto("FanMatchExpectation"),
                              texto("FanMoodAfterMatch"),
                              texto("Weather"),
                              texto("SoldSeats")};
    for (int c = 0; c < 13; ++c)
        tabla.SetCells(c, fila, celdas[c]);
}

int BuscarPartido(const TIxoStringGrid& tabla, const QString& id)
{
    for (int fila = 0; fila < tabla.RowCount(); ++fila)
        if (!tabla.Cells(0, fila).isEmpty() && tabla.Cells(0, fila) == id)
            return fila;
    return -1;
}

} // namespace

// Brings the fan document into the stored table. Played matches come first, adding new rows or
// completing stored ones; upcoming matches are then added only when no row has their id, so they
// cannot overwrite a result.
void FusionarPartidosAficionados(TIxoStringGrid& tabla, const XmlDocument& fans)
{
    // Row 0 is never shown: the first match goes below it.
    if (tabla.RowCount() < 2)
        tabla.SetRowCount(2);
    const XmlNode equipo = fans.DocumentElement().Child(QStringLiteral("Team"));
    const XmlNode jugados = equipo.Child(QStringLiteral("PlayedMatches"));
    for (int i = 0; i < jugados.ChildCount(); ++i) {
        const XmlNode partido = jugados.Child(i);
        const int fila = BuscarPartido(tabla, partido.Child(QStringLiteral("MatchID")).Text());
        // Sold seats in column 12 show that the played match was written before, so it stays
        // untouched. An upcoming match stored earlier with that cell blank is rewritten in place
        // with its result.
        if (fila >= 0 && !BorrarEspacios(tabla.Cells(12, fila)).isEmpty())
            continue;
        const int destino = fila >= 0 ? fila : tabla.RowCount() - 1;
        EscribirPartidoAficionados(tabla, destino, partido);
        if (destino == tabla.RowCount() - 1)
            NuevaFilaAlFinal(tabla);
    }
    const XmlNode proximos = equipo.Child(QStringLiteral("UpcomingMatches"));
    for (int i = 0; i < proximos.ChildCount(); ++i) {
        const XmlNode partido = proximos.Child(i);
        if (BuscarPartido(tabla, partido.Child(QStringLiteral("MatchID")).Text()) >= 0)
            continue;
        EscribirPartidoAficionados(tabla, tabla.RowCount() - 1, partido);
        NuevaFilaAlFinal(tabla);
    }
}

void LlenarPartidosAficionados(const TIxoStringGrid& tabla, TIxoStringGrid& vista, const QString& idClub)
{
    VaciarLista(vista);
    const auto codigoYNombre = [](const QString& codigo, QString (*nombre)(const QString&)) {
        // No code gives an empty cell; a code whose name lookup throws still shows its number, as
        // in "(5) ".
        if (BorrarEspacios(codigo).isEmpty())
            return QString();
        QString texto;
        try {
            texto = nombre(codigo);
        } catch (...) {
        }
        return QLatin1Char('(') + codigo + QStringLiteral(") ") + texto;
    };
    for (int r = 1; r < tabla.RowCount(); ++r) {
        if (tabla.Cells(0, r).isEmpty())
            continue;
        const int f = vista.RowCount() - 1;
        const auto t = [&](int c) { return tabla.Cells(c, r); };
        vista.SetCells(0, f, t(0));
        vista.SetCells(1, f, t(1));
        vista.SetCells(2, f, t(3));
        vista.SetCells(3, f, t(6));
        vista.SetCells(4, f, t(4).left(25) + QStringLiteral(" - ") + t(7).left(25));
        vista.SetCells(5, f, codigoYNombre(t(9), NombreExpectativasPartido));
        vista.SetCells(6, f, t(5) + QStringLiteral(" - ") + t(8));
        vista.SetCells(7, f, codigoYNombre(t(10), NombrePopularidad));
        vista.SetCells(8, f, t(2));
        QString tipo;
        try {
            tipo = NombreTipoPartido(t(2));
        } catch (...) {
        }
        vista.SetCells(9, f, tipo);
        vista.SetCells(10, f, t(11));
        vista.SetCells(11, f, QString());
        vista.SetCells(12, f, BorrarEspacios(t(12)).isEmpty() ? QString() : SepararMiles(t(12)));
        QString resultado;
        // A match whose result cannot be worked out keeps its row, with that cell blank; the type
        // name above is treated the same way.
        try {
            resultado = ResultadoPartido(idClub, t(3), t(6), t(5), t(8));
        } catch (...) {
        }
        vista.SetCells(13, f, resultado);
        NuevaFilaAlFinal(vista);
    }
    vista.SortByColumn(1, false);
}

// ---------------------------------------------------------------------------

void LlenarLesionesActuales(const TIxoStringGrid& jugadores, TIxoStringGrid& actuales)
{
    VaciarLista(actuales);
    for (int fila = 1; fila <= jugadores.RowCount() - 2; ++fila) {
        const QString lesion = jugadores.Cells(ColJugadores::Lesion, fila);
        // Only "-1" keeps a player out; every other text, 0 included, puts him in the list.
        if (BorrarEspacios(lesion) == QLatin1String("-1"))
            continue;
        const int f = actuales.RowCount() - 1;
        actuales.SetCells(0, f, jugadores.Cells(ColJugadores::PlayerID, fila));
        actuales.SetCells(1, f, jugadores.Cells(ColJugadores::Nombre, fila));
        actuales.SetCells(2, f, jugadores.Cells(ColJugadores::Pais, fila));
        actuales.SetCells(4, f, jugadores.Cells(ColJugadores::Edad, fila));
        actuales.SetCells(6, f, lesion);
        NuevaFilaAlFinal(actuales);
    }
    actuales.SortByColumn(1, true);
}

void LlenarJugadoresLesiones(const TIxoStringGrid& jugadores, TIxoStringGrid& lista)
{
    // Unlike the other lists this one has no header: the first player goes into row 0.
    lista.SetRowCount(1);
    for (int c = 0; c < lista.ColCount(); ++c)
        lista.SetCells(c, 0, QString());
    for (int fila = 1; fila <= jugadores.RowCount() - 2; ++fila) {
        const int f = lista.RowCount() - 1;
        lista.SetCells(0, f, jugadores.Cells(ColJugadores::PlayerID, fila));
        lista.SetCells(1, f, jugadores.Cells(ColJugadores::Nombre, fila));
        NuevaFilaAlFinal(lista);
    }
    lista.SortByColumn(1, true);
}

void LlenarHistorialLesiones(const TIxoStringGrid& lesiones, const QString& id, SemanaDeFecha semanaDe,
                             TIxoStringGrid& historial)
{
    VaciarLista(historial);
    if (id.isEmpty())
        return;
    for (int fila = 0; fila < lesiones.RowCount(); ++fila) {
        if (lesiones.Cells(0, fila) != id)
            continue;
        const int f = historial.RowCount() - 1;
        const auto l = [&](int c) { return lesiones.Cells(c, fila); };
        historial.SetCells(0, f, l(0));
        historial.SetCells(1, f, l(1));
        historial.SetCells(2, f, l(2));
        historial.SetCells(4, f, l(3));
        historial.SetCells(6, f, QString(8, QLatin1Char(' ')) + l(5));
        historial.SetCells(7, f, SepararMiles(l(8)));
        historial.SetCells(9, f, l(9));
        historial.SetCells(10, f, QStringLiteral("   ") + l(6));
        historial.SetCells(11, f, QStringLiteral("   ") + l(7));
        historial.SetCells(12, f, l(4));
        QString semana;
        try {
            semana = semanaDe(l(4));
        } catch (...) {
        }
        historial.SetCells(13, f, semana);
        NuevaFilaAlFinal(historial);
    }
    historial.SortByColumn(12, false);
    // Runs after the sort by date, when the row below is the injury before this one. The oldest
    // injury has the empty last row below it and gets no difference.
    for (int r = 1; r <= historial.RowCount() - 2; ++r) {
        if (BorrarEspacios(historial.Cells(7, r + 1)).isEmpty())
            continue;
        const qint64 d = Numero(historial.Cells(7, r)) - Numero(historial.Cells(7, r + 1));
        // The sign goes before the grouped digits ("+1 200").
        const QString agrupado = SepararMiles(QString::number(qAbs(d)));
        // The count of leading blanks is the position of the first digit. The sign takes the place
        // of the last blank, so the width stays: "   1 200" becomes "  +1 200". With no blank to
        // replace, the sign goes in front.
        const qsizetype digito = agrupado.size() - agrupado.trimmed().size();
        const QString conSigno = d == 0 ? agrupado
                                        : agrupado.left(std::max<qsizetype>(0, digito - 1))
                                              + (d > 0 ? QLatin1Char('+') : QLatin1Char('-')) + agrupado.mid(digito);
        historial.SetCells(8, r, ImporteColumna(conSigno, 5));
    }
}

// ---------------------------------------------------------------------------

QStringList TInstantaneasHistorial::Actualizar(const QString& carpeta)
{
    // Refreshes the cached snapshots of a folder and returns the names of unreadable files. A file
    // is read again only when its time or size changed, and one that has left the folder
    // disappears, since the new map is built from the current listing.
    QStringList fallidas;
    const QFileInfoList archivos =
        QDir(carpeta).entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    std::map<QString, Entrada> vistas;
    std::vector<std::pair<QFileInfo, Entrada>> nuevas;
    for (const QFileInfo& info : archivos) {
        auto previa = entradas_.find(info.fileName());
        if (previa != entradas_.end() && previa->second.escritura == info.lastModified()
            && previa->second.tamano == info.size()) {
            vistas.insert(std::move(*previa));
            continue;
        }
        Entrada entrada;
        entrada.escritura = info.lastModified();
        entrada.tamano = info.size();
        nuevas.emplace_back(info, std::move(entrada));
    }
    // The files not read yet are read on a few threads: each reads whole
    // files of its own and touches nothing shared.
    std::atomic<size_t> siguiente{0};
    const auto leer = [&] {
        // The atomic counter hands each index to one thread only, and nuevas keeps its size
        // meanwhile, so no two threads write the same entry.
        for (size_t i = siguiente++; i < nuevas.size(); i = siguiente++)
            nuevas[i].second.valida = Leer(nuevas[i].first.filePath(), nuevas[i].second.datos);
    };
    // Under 16 files the calling thread reads alone. Otherwise up to 4 helpers join it and one
    // core is left for the caller: 8 cores give 4, 2 give 1, and an unknown count of 0 gives none.
    const unsigned hilos = nuevas.size() < 16 ? 0 : std::min(4u, std::max(1u, std::thread::hardware_concurrency()) - 1);
    std::vector<std::thread> trabajadores;
    for (unsigned h = 0; h < hilos; ++h)
        trabajadores.emplace_back(leer);
    leer();
    for (std::thread& t : trabajadores)
        t.join();
    for (auto& [info, entrada] : nuevas) {
        // Each bad file is named once, even if a later change has it read and fail again. The
        // failed entry is cached as well, so it is not read anew while it stays the same.
        if (!entrada.valida && !nombradas_.contains(info.fileName())) {
            nombradas_.insert(info.fileName());
            fallidas << info.fileName();
        }
        vistas.emplace(info.fileName(), std::move(entrada));
    }
    entradas_ = std::move(vistas);
    lista_.clear();
    // lista_ points into entradas_, so it is rebuilt after the map is replaced, and pointers taken
    // from it earlier end with each call. It follows the file names in order, which matters to
    // CalcularEvolucion, where the first snapshot of a week wins.
    for (const auto& [nombre, entrada] : entradas_)
        if (entrada.valida)
            lista_.push_back(&entrada.datos);
    return fallidas;
}

bool TInstantaneasHistorial::Leer(const QString& ruta, Instantanea& instantanea)
{
    instantanea = Instantanea();
    instantanea.archivo = QFileInfo(ruta).fileName();
    // Characters 9 to 16 of the file name are taken as year, month and day if all are digits.
    // Otherwise the file date stays empty and CalcularEvolucion passes over the snapshot, while
    // LlenarCambiosTSI goes by the date inside the document.
    const QString digitos = instantanea.archivo.mid(8, 8);
    if (digitos.size() == 8 && std::all_of(digitos.begin(), digitos.end(), [](QChar c) { return EsDigitoAscii(c); }))
        instantanea.fechaArchivo = digitos.left(4) + QLatin1Char('-') + digitos.mid(4, 2) + QLatin1Char('-')
                                   + digitos.mid(6, 2);
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&archivo);
    // Depth 1 is the root, 2 its children (FetchedDate, Team), 3 PlayerList,
    // 4 a Player, 5 the player's values.
    int profundidad = 0;
    bool enLista = false, enEquipo = false;
    QString nombre, nombrePila, apodo, apellido;
    ValoresInstantanea valores;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++profundidad;
            const auto elemento = xml.name();
            if (profundidad == 2) {
                enEquipo = elemento == QLatin1String("Team");
                // readElementText also reads the closing tag, so the depth is taken back here
                // because no EndElement will come for it.
                if (elemento == QLatin1String("FetchedDate"))
                    instantanea.fechaDocumento = xml.readElementText().left(10), --profundidad;
            } else if (profundidad == 3) {
                enLista = enEquipo && elemento == QLatin1String("PlayerList");
                if (!enLista) {
                    xml.skipCurrentElement();
                    --profundidad;
                }
            } else if (profundidad == 4 && enLista) {
                nombre.clear(), nombrePila.clear(), apodo.clear(), apellido.clear();
                valores = ValoresInstantanea();
            } else if (profundidad == 5 && enLista) {
                QString* destino = nullptr;
                if (elemento == QLatin1String("PlayerName"))
                    destino = &nombre;
                else if (elemento == QLatin1String("FirstName"))
                    destino = &nombrePila;
                else if (elemento == QLatin1String("NickName"))
                    destino = &apodo;
                else if (elemento == QLatin1String("LastName"))
                    destino = &apellido;
                else if (elemento == QLatin1String("TSI"))
                    destino = &valores.tsi;
                else if (elemento == QLatin1String("Salary"))
                    destino = &valores.salario;
                else if (elemento == QLatin1String("PlayerForm"))
                    destino = &valores.forma;
                else if (elemento == QLatin1String("Experience"))
                    destino = &valores.experiencia;
                else if (elemento == QLatin1String("StaminaSkill"))
                    destino = &valores.condicion;
                if (destino)
                    *destino = xml.readElementText(QXmlStreamReader::SkipChildElements);
                else
                    xml.skipCurrentElement();
                // Both ways read past the closing tag, which brings the depth back to 4; without
                // this the end of the player would go unnoticed.
                --profundidad;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (profundidad == 4 && enLista) {
                // A player without a full name gets one from its parts: "A", no nickname and "B"
                // give "A B".
                if (nombre.isEmpty()) {
                    QStringList partes{nombrePila};
                    if (!apodo.isEmpty())
                        partes << apodo;
                    partes << apellido;
                    nombre = partes.join(QLatin1Char(' '));
                }
                // One blank of the first double blank is dropped, so "A  B" is stored as "A B".
                // The name is the key by which the player is looked up later, so its form must
                // match that of the players table.
                const qsizetype doble = nombre.indexOf(QStringLiteral("  "));
                if (doble >= 0)
                    nombre.remove(doble, 1);
                if (!instantanea.jugadores.contains(nombre))
                    instantanea.jugadores.insert(nombre, valores);
            }
            if (profundidad == 3)
                enLista = false;
            --profundidad;
        }
    }
    return !xml.hasError() && profundidad == 0;
}

// ---------------------------------------------------------------------------

namespace {

bool FilaJugador(const TIxoStringGrid& jugadores, const QString& nombre, int& fila)
{
    for (int r = 1; r < jugadores.RowCount(); ++r)
        if (jugadores.Cells(ColJugadores::Nombre, r) == nombre) {
            fila = r;
            return true;
        }
    return false;
}

qint64 SalarioUsuario(const QString& krona)
{
    try {
        return Numero(MonedaUsuario(BorrarEspacios(krona)));
    } catch (...) {
        return 0;
    }
}

} // namespace

Evolucion CalcularEvolucion(const TIxoStringGrid& jugadores, const QString& nombre,
                            const std::vector<const Instantanea*>& instantaneas, const QString& temporada,
                            const QString& semana, SemanaDeFecha semanaDe)
{
    // Gives one point per week: the current one from the players table, the others from the
    // snapshots. An unknown name gives a result without points.
    Evolucion evolucion;
    int fila = 0;
    if (nombre.isEmpty() || !FilaJugador(jugadores, nombre, fila))
        return evolucion;
    evolucion.encontrado = true;
    PuntoEvolucion hoy;
    // The current point is placed one week after the given one: season 85 and week 6 give "85-7".
    // The text has to match what semanaDe returns for the week check below to work.
    hoy.semana = temporada + QLatin1Char('-') + QString::number(Numero(semana) + 1);
    hoy.conValores = !SinMarca(jugadores.Cells(ColJugadores::TSI, fila)).isEmpty();
    hoy.tsi = Numero(SinMarca(jugadores.Cells(ColJugadores::TSI, fila)));
    hoy.salario = Numero(SinMarca(jugadores.Cells(ColJugadores::Salario, fila)));
    hoy.forma = NivelCelda(jugadores.Cells(ColJugadores::Forma, fila));
    hoy.experiencia = NivelCelda(jugadores.Cells(ColJugadores::Experiencia, fila));
    hoy.condicion = NivelCelda(jugadores.Cells(ColJugadores::Condicion, fila));
    evolucion.puntos.push_back(hoy);
    // Starting with the current week makes the present values win over a snapshot from the same
    // week.
    QSet<QString> semanas{hoy.semana};
    for (const Instantanea* instantanea : instantaneas) {
        if (instantanea->fechaArchivo.isEmpty())
            continue;
        QString semanaArchivo;
        try {
            semanaArchivo = semanaDe(instantanea->fechaArchivo);
        } catch (...) {
            continue;
        }
        if (semanas.contains(semanaArchivo))
            continue;
        // The week is taken before the player is looked up: if he is not in this snapshot the week
        // gives a point without values, and a later snapshot of that week is not asked.
        semanas.insert(semanaArchivo);
        PuntoEvolucion punto;
        punto.semana = semanaArchivo;
        const auto valores = instantanea->jugadores.constFind(nombre);
        if (valores != instantanea->jugadores.cend() && !valores->tsi.isEmpty()) {
            punto.conValores = true;
            punto.tsi = Numero(valores->tsi);
            punto.salario = SalarioUsuario(valores->salario);
            punto.forma = int(Numero(valores->forma));
            punto.experiencia = int(Numero(valores->experiencia));
            punto.condicion = int(Numero(valores->condicion));
        }
        evolucion.puntos.push_back(punto);
    }
    // One TSI or salary above 10000 in any week sets the scale for the whole evolution, so it does
    // not change from point to point.
    for (const PuntoEvolucion& punto : evolucion.puntos)
        if (punto.tsi > 10000 || punto.salario > 10000)
            evolucion.escala = 1000;
    std::stable_sort(evolucion.puntos.begin(), evolucion.puntos.end(),
                     [](const PuntoEvolucion& a, const PuntoEvolucion& b) {
                         return CompararTemporadaSemana(a.semana, b.semana) < 0;
                     });
    return evolucion;
}

QString NombreDiaSemana(const QDate& fecha)
{
    static const char* const kDias[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    const int dia = fecha.dayOfWeek();
    if (dia < 1 || dia > 7)
        return QString();
    return TextoIdioma(QStringLiteral("General"), QLatin1String(kDias[dia - 1]), QLatin1String(kDias[dia - 1]));
}

void LlenarCambiosTSI(const TIxoStringGrid& jugadores, const QString& nombre,
                      const std::vector<const Instantanea*>& instantaneas, const QDate& hoy, bool lunesMartes,
                      SemanaDeFecha semanaDe, TIxoStringGrid& vista)
{
    // Lists the dates on which the player's TSI changed, newest first, with the differences to the
    // entry before. The work runs in steps that cannot be swapped: pick the changes in time order,
    // sort downwards and mark differences, then drop rows by weekday.
    VaciarLista(vista);
    int fila = 0;
    if (nombre.isEmpty() || !FilaJugador(jugadores, nombre, fila))
        return;
    struct Trabajo {
        QString fecha, tsi, forma, condicion;
    };
    std::vector<Trabajo> trabajo;
    trabajo.push_back({hoy.toString(QStringLiteral("yyyy-MM-dd")), SinMarca(jugadores.Cells(ColJugadores::TSI, fila)),
                       BorrarEspacios(jugadores.Cells(ColJugadores::Forma, fila).left(2)),
                       BorrarEspacios(jugadores.Cells(ColJugadores::Condicion, fila).left(2))});
    for (const Instantanea* instantanea : instantaneas) {
        const auto valores = instantanea->jugadores.constFind(nombre);
        if (valores == instantanea->jugadores.cend() || instantanea->fechaDocumento.isEmpty())
            continue;
        trabajo.push_back({instantanea->fechaDocumento, valores->tsi, valores->forma, valores->condicion});
    }
    std::stable_sort(trabajo.begin(), trabajo.end(), [](const Trabajo& a, const Trabajo& b) { return a.fecha < b.fecha; });
    // Starts from the header text of the column, so the oldest entry is written unless its TSI is
    // that very text.
    QString ultimoTSI = BorrarEspacios(vista.Cells(3, 0));
    for (const Trabajo& t : trabajo) {
        // A TSI equal to the one before adds no row, so the first date of each value stays: 500,
        // 500, 520 give two rows, for the first and third date.
        if (t.tsi == ultimoTSI)
            continue;
        ultimoTSI = t.tsi;
        const QDate fecha = QDate::fromString(t.fecha, QStringLiteral("yyyy-MM-dd"));
        QString semana;
        try {
            semana = semanaDe(t.fecha);
        } catch (...) {
        }
        const int f = vista.RowCount() - 1;
        vista.SetCells(0, f, t.fecha);
        vista.SetCells(1, f, semana);
        vista.SetCells(2, f, NombreDiaSemana(fecha));
        vista.SetCells(3, f, SepararMiles(t.tsi));
        vista.SetCells(5, f, t.forma);
        vista.SetCells(6, f, NombreNivelTexto(t.forma));
        vista.SetCells(8, f, t.condicion);
        vista.SetCells(9, f, NombreNivelTexto(t.condicion));
        NuevaFilaAlFinal(vista);
    }
    vista.SortByColumn(0, false);
    // Goes downwards because the mark is added to the cell itself: the row below still holds a
    // bare number when it is read. 500 followed by 520 turns the newer cell into "520 +20". The
    // oldest row has nothing to be compared with.
    for (int r = 1; r <= vista.RowCount() - 3; ++r) {
        const qint64 dTSI = Numero(vista.Cells(3, r)) - Numero(vista.Cells(3, r + 1));
        if (dTSI != 0)
            vista.SetCells(3, r, vista.Cells(3, r) + QLatin1Char(' ') + MilesConSigno(dTSI));
        const auto marca = [&](int valor, int destino) {
            const qint64 d = Numero(vista.Cells(valor, r)) - Numero(vista.Cells(valor, r + 1));
            if (d != 0)
                vista.SetCells(destino, r, (d > 0 ? QStringLiteral(" +") : QStringLiteral(" ")) + QString::number(d));
        };
        marca(5, 4);
        marca(8, 7);
    }
    if (lunesMartes) {
        // Two dates known to be a Monday and a Tuesday give the day names in the same form that
        // column 2 holds, whatever the language.
        const QString lunes = NombreDiaSemana(QDate(2024, 1, 1));
        const QString martes = NombreDiaSemana(QDate(2024, 1, 2));
        // Runs upwards, so removing a row does not shift those still to be checked. Row 1 and the
        // oldest row stay whatever their weekday, and the differences remain those to the
        // neighbours before the removal.
        for (int r = vista.RowCount() - 3; r >= 2; --r)
            if (vista.Cells(2, r) != lunes && vista.Cells(2, r) != martes)
                vista.EliminarFila(r);
    }
}
