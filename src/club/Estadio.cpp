/*
 * Turns the arena, line-up and match documents into seat data, one row of texts per home match,
 * and attendance averages by weather. LeerDatosEstadio fills the arena id and seats that
 * FilaPartidoEstadio compares with the match, AnadirPartidoEstadio stores such a row in a table,
 * and AsistenciaPorClima reads the shares back from stored rows. Counts travel as grouped texts,
 * so Entero removes the blanks before any arithmetic. The tables have a heading in row 0 and an
 * empty last row, and the loops over matches leave out both.
 */
#include "Estadio.h"

#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"

namespace {

// Weekly cost of a seat of each type, in krona.
constexpr qint64 kCosteAsiento[4] = {5, 7, 10, 25};

// The most seats or spectators of one kind a count may hold: far above any
// arena of the game, and low enough that the costs and incomes computed
// from such counts stay well inside 64 bits.
constexpr qint64 kCuentaMaxima = 100'000'000;

// A count of seats or spectators: a whole number from 0 to kCuentaMaxima;
// anything else (a negative or absurd figure) is no count.
bool Entero(const QString& texto, qint64& valor)
{
    qint64 leido = 0;
    // The limits are tested on a local number, so a refused text leaves the caller's value as it
    // was.
    if (!TextoAEntero(BorrarEspacios(texto), leido) || leido < 0 || leido > kCuentaMaxima)
        return false;
    valor = leido;
    return true;
}

// A share in percent with the given decimals; empty when the whole is 0 or
// either count is not a number.
QString Porcentaje(const QString& parte, const QString& todo, int decimales)
{
    // For example, 8500 of 12000 with two decimals gives 70.83. The test for t == 0 comes before
    // the division, and a failure while formatting also ends in an empty text.
    qint64 p = 0, t = 0;
    if (!Entero(parte, p) || !Entero(todo, t) || t == 0)
        return QString();
    try {
        return FormatoFijo(double(p) * 100 / double(t), decimales, 12);
    } catch (...) {
        return QString();
    }
}

// Both name lists follow the seat order of TDatosEstadio::asientos and kCosteAsiento: terraces,
// basic, roof, VIP. One index serves all of them, so a change of order must be made in all of them
// together.
const char* const kVendidas[4] = {"SoldTerraces", "SoldBasic", "SoldRoof", "SoldVIP"};
const char* const kAsientos[4] = {"Terraces", "Basic", "Roof", "VIP"};

} // namespace

// Multiplies each seat count by the cost at the same index. With 10000, 4000, 1000 and 100 seats:
// 50000 + 28000 + 10000 + 2500 = 90500 krona.
qint64 TDatosEstadio::CosteSemanal() const
{
    qint64 coste = 0;
    for (size_t i = 0; i < asientos.size(); ++i)
        coste += asientos[i] * kCosteAsiento[i];
    return coste;
}

qint64 TDatosEstadio::IngresoLleno() const
{
    return IngresosEstadio(asientos[0], asientos[1], asientos[2], asientos[3]);
}

// The descriptive texts are copied unchecked, so a missing one does not make the reading fail;
// only the four seat counts and the total do. After a false result datos is partly filled: the
// texts are new, while the refused count and those after it keep their earlier values.
bool LeerDatosEstadio(const XmlNode& arena, TDatosEstadio& datos)
{
    datos.nombre = arena.Child(QStringLiteral("ArenaName")).Text();
    datos.id = arena.Child(QStringLiteral("ArenaID")).Text();
    datos.liga = arena.Child(QStringLiteral("League")).Child(QStringLiteral("LeagueName")).Text();
    datos.region = arena.Child(QStringLiteral("Region")).Child(QStringLiteral("RegionName")).Text();
    datos.expansion = arena.Child(QStringLiteral("ExpandedCapacity")).Child(QStringLiteral("ExpansionDate")).Text();
    const XmlNode capacidad = arena.Child(QStringLiteral("CurrentCapacity"));
    // The first ten characters keep the date and drop a time of day after it.
    datos.reconstruido = capacidad.Child(QStringLiteral("RebuiltDate")).Text().left(10);
    for (size_t i = 0; i < datos.asientos.size(); ++i)
        if (!Entero(capacidad.Child(QLatin1String(kAsientos[i])).Text(), datos.asientos[i]))
            return false;
    return Entero(capacidad.Child(QStringLiteral("Total")).Text(), datos.total);
}

QStringList AsientosFueraDeRango(const XmlNode& arena)
{
    QStringList fuera;
    const XmlNode capacidad = arena.Child(QStringLiteral("CurrentCapacity"));
    for (const char* nombre : {kAsientos[0], kAsientos[1], kAsientos[2], kAsientos[3], "Total"}) {
        const QString texto = capacidad.Child(QLatin1String(nombre)).Text();
        qint64 valor = 0;
        // Uses the same test as LeerDatosEstadio, so what is named here is also what makes that
        // reading fail. An empty text fails there too, but is not named here.
        if (!BorrarEspacios(texto).isEmpty() && !Entero(texto, valor))
            fuera << QLatin1String(nombre);
    }
    return fuera;
}

QString TextoCuenta(const QString& numero)
{
    if (BorrarEspacios(numero).isEmpty())
        return QString();
    QString texto = SepararMiles(numero);
    qsizetype blancos = 0;
    // The loop stops at the first character that is not a blank, so a long number with less
    // padding loses only its padding and no digit.
    while (blancos < 4 && blancos < texto.size() && texto.at(blancos) == QLatin1Char(' '))
        ++blancos;
    return texto.mid(blancos);
}

// The line-up decides the arena and the match type; the details supply the teams, score, weather
// and tickets. On false, partido is left untouched. Otherwise its row is rebuilt from scratch, so
// one object can serve several matches.
bool FilaPartidoEstadio(const XmlNode& alineacion, const XmlNode& detalles, const TDatosEstadio& estadio,
                        const QString& socios, const QString& animo, const QString& pais, TPartidoEstadio& partido)
{
    // Without the test for an empty id, an arena with no id would equal a line-up with no ArenaID,
    // and the match would pass as a home match.
    if (estadio.id.isEmpty() || alineacion.Child(QStringLiteral("Arena")).Child(QStringLiteral("ArenaID")).Text() != estadio.id)
        return false;
    const QString tipo = alineacion.Child(QStringLiteral("MatchType")).Text();
    partido.oficial = tipo == QLatin1String("1") || tipo == QLatin1String("2") || tipo == QLatin1String("3");
    const XmlNode match = detalles.Child(QStringLiteral("Match"));
    const XmlNode local = match.Child(QStringLiteral("HomeTeam"));
    const XmlNode visitante = match.Child(QStringLiteral("AwayTeam"));
    const XmlNode arena = match.Child(QStringLiteral("Arena"));
    auto& f = partido.fila;
    // Starts every cell empty, so a value that cannot be worked out stays blank, as does
    // IconoClima, which is not filled here.
    f.assign(size_t(ColEstadio::Columnas), QString());
    const QString fecha = match.Child(QStringLiteral("MatchDate")).Text().left(10);
    f[ColEstadio::Fecha] = fecha;
    f[ColEstadio::Semana] = TemporadaSemanaHattrick(pais, fecha);
    f[ColEstadio::Tipo] = tipo;
    f[ColEstadio::Equipos] = local.Child(QStringLiteral("HomeTeamName")).Text() + QStringLiteral(" - ")
                             + visitante.Child(QStringLiteral("AwayTeamName")).Text();
    f[ColEstadio::Resultado] = local.Child(QStringLiteral("HomeGoals")).Text() + QStringLiteral(" - ")
                               + visitante.Child(QStringLiteral("AwayGoals")).Text();
    f[ColEstadio::Clima] = arena.Child(QStringLiteral("WeatherID")).Text();
    f[ColEstadio::Socios] = TextoCuenta(socios);
    f[ColEstadio::Animo] = animo;
    // An arena whose seats are not known (its document of the match's week
    // was never stored) gives no capacity and no occupancy.
    const bool conAsientos = estadio.total > 0;
    f[ColEstadio::Capacidad] = conAsientos ? TextoCuenta(QString::number(estadio.total)) : QString();
    f[ColEstadio::Vendidas] = TextoCuenta(arena.Child(QStringLiteral("SoldTotal")).Text());
    QString ocupacion = conAsientos ? Porcentaje(f[ColEstadio::Vendidas], f[ColEstadio::Capacidad], 0) : QString();
    // One digit gets four leading blanks, two digits get two and "100" none. AsistenciaPorClima
    // compares the cell with exactly "100", so padding that value would break its filter.
    if (ocupacion.size() == 1)
        ocupacion.prepend(QStringLiteral("    "));
    else if (ocupacion.size() == 2)
        ocupacion.prepend(QStringLiteral("  "));
    f[ColEstadio::Ocupacion] = ocupacion;
    std::array<qint64, 4> vendidas{};
    bool lleno = false;
    for (int i = 0; i < 4; ++i) {
        const QString cuenta = TextoCuenta(arena.Child(QLatin1String(kVendidas[i])).Text());
        f[size_t(ColEstadio::VendidasTipo + i)] = cuenta;
        // The share is of the tickets sold, not of the seats of that type: 3000 terraces among
        // 12000 sold give 25 percent.
        f[size_t(ColEstadio::PorcentajeTipo + i)] = Porcentaje(cuenta, f[ColEstadio::Vendidas], 2);
        // An unreadable count enters the income as 0, though its share stays empty. One type sold
        // to its last seat is enough to set lleno, even when the other types have seats left.
        if (!Entero(cuenta, vendidas[size_t(i)]))
            vendidas[size_t(i)] = 0;
        else if (estadio.asientos[size_t(i)] > 0 && vendidas[size_t(i)] == estadio.asientos[size_t(i)])
            lleno = true; // 0 sold of no seats at all fills nothing
    }
    // A failed conversion leaves only the income cell empty; the rest of the row is still
    // delivered.
    try {
        f[ColEstadio::Ingresos] =
            MonedaUsuario(QString::number(IngresosEstadio(vendidas[0], vendidas[1], vendidas[2], vendidas[3])));
    } catch (...) {
    }
    // The mark goes behind the season-week, so the cell still begins with the text that
    // AnadirPartidoEstadio sorts by. AsistenciaPorClima looks for "completo" in this cell.
    if (lleno)
        f[ColEstadio::Semana] += kMarcaCompleto;
    return true;
}

bool AnadirPartidoEstadio(TIxoStringGrid& tabla, const std::vector<QString>& fila)
{
    const QString fecha = fila[size_t(ColEstadio::Fecha)];
    // The date alone identifies a match here. The last row is not compared, as it is the empty one
    // about to be filled.
    for (int r = 1; r < tabla.RowCount() - 1; ++r)
        if (tabla.Cells(ColEstadio::Fecha, r) == fecha)
            return false;
    if (tabla.RowCount() < 2)
        tabla.SetRowCount(2);
    // With a heading, three matches and the empty row there are 5 rows: the match goes into row 4
    // and the table grows to 6. The copy stops at the narrower of row and table.
    const int ultima = tabla.RowCount() - 1;
    for (size_t c = 0; c < fila.size() && int(c) < tabla.ColCount(); ++c)
        tabla.SetCells(int(c), ultima, fila[c]);
    tabla.SetRowCount(ultima + 2);
    OrdenarFilasPorSemana(tabla, ColEstadio::Semana, false);
    return true;
}

TClimaEstadio AsistenciaPorClima(std::initializer_list<const TIxoStringGrid*> tablas, bool excluirLlenos)
{
    TClimaEstadio clima;
    std::array<std::array<double, 4>, 4> sumas{};
    for (const TIxoStringGrid* tabla : tablas) {
        for (int r = 1; r < tabla->RowCount() - 1; ++r) {
            const auto celda = [&](int col) { return tabla->Cells(col, r); };
            // Porcentaje leaves the VIP share empty when nothing was sold or a count was
            // unreadable, so such a match is passed over.
            if (celda(ColEstadio::PorcentajeTipo + 3).isEmpty())
                continue;
            if (excluirLlenos
                && (celda(ColEstadio::Ocupacion) == QLatin1String("100") || celda(ColEstadio::Semana).contains(QLatin1String("completo"))))
                continue;
            int tiempo = -1;
            // Only a single character from 0 to 3 is accepted, which keeps tiempo inside the
            // arrays it indexes below.
            if (!TextoAEntero(celda(ColEstadio::Clima), tiempo) || tiempo < 0 || tiempo > 3
                || celda(ColEstadio::Clima).size() != 1)
                continue;
            // All four shares are read before any is added, so a row with one bad share changes
            // neither the sums nor the match count.
            std::array<double, 4> partes{};
            bool leidas = true;
            for (int i = 0; i < 4 && leidas; ++i)
                leidas = TextoADecimal(BorrarEspacios(celda(ColEstadio::PorcentajeTipo + i)), partes[size_t(i)]);
            if (!leidas)
                continue;
            for (size_t i = 0; i < 4; ++i)
                sumas[size_t(tiempo)][i] += partes[i];
            ++clima.partidos[size_t(tiempo)];
        }
    }
    // Each match weighs the same whatever its attendance: shares of 40 and 60 average 50. A
    // weather without matches keeps its zeros, which avoids dividing by 0.
    for (size_t t = 0; t < 4; ++t)
        if (clima.partidos[t] > 0)
            for (size_t i = 0; i < 4; ++i)
                clima.media[t][i] = sumas[t][i] / clima.partidos[t];
    return clima;
}

// With 3 matches of this weather among 12 counted, the share is 25 percent. tiempo must be from 0
// to 3, as it indexes the array directly.
QString TextoPartidosClima(const TClimaEstadio& clima, int tiempo)
{
    int total = 0;
    for (int n : clima.partidos)
        total += n;
    if (total == 0)
        return QString();
    const int n = clima.partidos[size_t(tiempo)];
    return QString::number(n) + QStringLiteral("  (") + FormatoFijo(double(n) * 100 / total, 0) + QStringLiteral("%)");
}
