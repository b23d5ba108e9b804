/*
 * Fills one ratings sheet per team from the stored match documents and then compares two such
 * sheets, using the grids themselves as the only working state. CompletarPartidosEquipo lists a
 * team's matches, CompletarCalificacionesEquipo turns one of them into a sheet, and
 * ComparativaPartidos reads the value column of two filled sheets to write differences and pitch
 * shares. A sheet must therefore be filled before it is compared. The rating sum doubles as the
 * sign that a side has data: while its cell is empty, nothing is compared.
 */
#include "ComparaPartidos.h"

#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "matches/UPartidos.h"
#include "matches/UPartidosCalificaciones.h"
#include "platform/DecimalSeparator.h"

#include <array>
#include <set>

namespace {

// The captions of the sheet's rows, by row (key "StringGridDetails" and
// the row plus 5, as the Matches tab's ratings sheet numbers them).
constexpr int kFilasRotulo[] = {FilaCompara::Tactica, FilaCompara::NivelTactica, FilaCompara::Actitud,
                                FilaCompara::Estrellas, FilaCompara::Suma, FilaCompara::Medio,
                                FilaCompara::DerDef, FilaCompara::CenDef, FilaCompara::IzqDef,
                                FilaCompara::DerAt, FilaCompara::CenAt, FilaCompara::IzqAt};

// The seven sector ratings in the order of TLadoGuardado::Valoraciones.
constexpr std::array<int, 7> kFilasSector = {FilaCompara::Medio, FilaCompara::DerDef, FilaCompara::CenDef,
                                             FilaCompara::IzqDef, FilaCompara::DerAt, FilaCompara::CenAt,
                                             FilaCompara::IzqAt};

// Rows of team 1 and team 2 that face each other.
constexpr std::pair<int, int> kDuelos[] = {
    {FilaCompara::Suma, FilaCompara::Suma},     {FilaCompara::Medio, FilaCompara::Medio},
    {FilaCompara::DerDef, FilaCompara::IzqAt},  {FilaCompara::CenDef, FilaCompara::CenAt},
    {FilaCompara::IzqDef, FilaCompara::DerAt},  {FilaCompara::DerAt, FilaCompara::IzqDef},
    {FilaCompara::CenAt, FilaCompara::CenDef},  {FilaCompara::IzqAt, FilaCompara::DerDef}};

// Pitch cells (column, row) and the rows of team 1 and team 2 they weigh.
struct CeldaCampo {
    int col;
    int fila;
    int fila1;
    int fila2;
};
// Column 0 sets team 1's defence rows against team 2's attack rows, column 2 does the reverse, and
// the middle cell weighs Medio against Medio. Suma has no cell, so the pitch shows seven of the
// eight duels in kDuelos.
constexpr CeldaCampo kCampo[] = {
    {0, 1, FilaCompara::IzqDef, FilaCompara::DerAt}, {0, 2, FilaCompara::CenDef, FilaCompara::CenAt},
    {0, 3, FilaCompara::DerDef, FilaCompara::IzqAt}, {1, 2, FilaCompara::Medio, FilaCompara::Medio},
    {2, 1, FilaCompara::IzqAt, FilaCompara::DerDef}, {2, 2, FilaCompara::CenAt, FilaCompara::CenDef},
    {2, 3, FilaCompara::DerAt, FilaCompara::IzqDef}};

constexpr int kColValor = 2;
constexpr int kColDiferencia = 3;

// Puts two blanks before a text of fewer than two characters, so "7" becomes "  7". A second call
// changes nothing, because the text then has three characters. An empty cell becomes two blanks
// and no longer passes an isEmpty test, which is why LeerDetalles checks for that first.
void RellenarCorto(TIxoStringGrid& g, int col, int fila)
{
    if (g.Cells(col, fila).size() < 2)
        g.SetCells(col, fila, QLatin1String("  ") + g.Cells(col, fila));
}

// Works from top to bottom and lets a conversion error out to the caller, so whatever was written
// before the failing value stays in the sheet. The sum comes after the ratings it is built from;
// if an earlier step raises, its cell stays empty and ComparativaPartidos refuses the sheet.
void LeerDetalles(TIxoStringGrid& g, const TDetallesGuardados& detalles, const QString& idEquipo, int tipoSuma,
                  const QString& nombreSuma)
{
    for (int fila : kFilasRotulo)
        g.SetCells(0, fila, TextoIdioma(QStringLiteral("Matches"), QStringLiteral("StringGridDetails%1").arg(fila + 5)));
    g.SetCells(1, FilaCompara::Suma, nombreSuma);
    // Any id other than the home team's selects the away side; there is no check that the team
    // played this match.
    const TLadoGuardado& lado = detalles.Local.Id == idEquipo ? detalles.Local : detalles.Visitante;

    g.SetCells(1, FilaCompara::Tactica, NombreTactica(lado.Tactica));
    // Only the pair of tactic "7" and skill "1" shows the "not available" text. The same tactic
    // with another skill, or another tactic with skill "1", gets its level name.
    const int nivel = EnteroDeTexto(lado.HabilidadTactica);
    g.SetCells(1, FilaCompara::NivelTactica,
               lado.Tactica == QLatin1String("7") && lado.HabilidadTactica == QLatin1String("1")
                   ? TextoIdioma(QStringLiteral("General"), QStringLiteral("NotAvailable"), QStringLiteral("not available"))
                   : NombreNivel(quint8(nivel)));
    g.SetCells(1, FilaCompara::Actitud, NombreActitud(lado.Actitud));

    for (size_t i = 0; i < kFilasSector.size(); ++i)
        g.SetCells(kColValor, kFilasSector[i], lado.Valoraciones[i]);
    // A missing rating keeps its level text empty; without the test an empty text would go through
    // the number conversion.
    for (int fila : kFilasSector)
        if (!g.Cells(kColValor, fila).isEmpty())
            g.SetCells(1, fila, TextoNivelCompleto(quint8(EnteroDeTexto(g.Cells(kColValor, fila)))));

    const auto valor = [&](int fila) { return g.Cells(kColValor, fila); };
    // The sum is taken from the cells just written, before the padding below, so the calculation
    // gets the rating texts as the document gave them. The two leading blanks also mean this cell
    // is never empty once the step has run.
    g.SetCells(kColValor, FilaCompara::Suma,
               QLatin1String("  ")
                   + CalcularEstadisticaEquipo(QString::number(tipoSuma), valor(FilaCompara::Medio),
                                               valor(FilaCompara::DerDef), valor(FilaCompara::CenDef),
                                               valor(FilaCompara::IzqDef), valor(FilaCompara::DerAt),
                                               valor(FilaCompara::CenAt), valor(FilaCompara::IzqAt), lado.Tactica,
                                               lado.HabilidadTactica));
    for (int fila : kFilasSector)
        if (!g.Cells(kColValor, fila).isEmpty())
            RellenarCorto(g, kColValor, fila);
}

// The value 999 lies outside the counted roles and outside 19 to 21, so a player without a role
// neither adds stars nor marks anyone as replaced.
int Rol(const QString& texto)
{
    return texto.isEmpty() ? 999 : EnteroDeTexto(texto, 999);
}

// A rating cell as a byte; 1 when it holds no number.
quint8 ByteDeCelda(const QString& texto)
{
    // The default is set again after a failed conversion, so the result does not depend on what
    // the conversion left in the variable. The cast keeps only the low eight bits: 300 would
    // become 44.
    int valor = 1;
    if (!TextoAEntero(BorrarEspacios(texto), valor))
        valor = 1;
    return quint8(valor);
}

} // namespace

void LimpiarCalificacionesEquipo(TIxoStringGrid& calificaciones)
{
    for (int fila = 1; fila < calificaciones.RowCount(); ++fila)
        for (int col = 0; col < calificaciones.ColCount(); ++col)
            calificaciones.SetCells(col, fila, QString());
}

QString IdEquipoElegido(const QString& texto, const TIxoStringGrid& rivales, const QString& nombreClub,
                        const QString& idClub)
{
    // Without this test an empty text could match an opponent row whose name is empty.
    if (texto.isEmpty())
        return QString();
    // The club is tried first, so an opponent bearing the same name as the club cannot be reached
    // by name.
    if (texto == nombreClub)
        return idClub;
    for (int fila = 0; fila < rivales.RowCount(); ++fila)
        if (rivales.Cells(ColRivales::Nombre, fila) == texto)
            return rivales.Cells(ColRivales::Equipo, fila);
    return QString();
}

void LimpiarPanelEquipo(TIxoStringGrid& lista)
{
    // Cutting to two rows drops the old matches, but row 1 survives the cut and has to be emptied
    // by hand.
    lista.SetRowCount(2);
    for (int col = 0; col < lista.ColCount(); ++col)
        lista.SetCells(col, 1, QString());
}

// The list and the source must be different grids, because the list is emptied before the source
// is read.
void CompletarPartidosEquipo(TIxoStringGrid& lista, const TIxoStringGrid& fuente, const QString& idEquipo)
{
    LimpiarPanelEquipo(lista);
    // An empty id would otherwise match the empty rows of the source.
    if (idEquipo.isEmpty())
        return;
    const int columnas = std::min(lista.ColCount(), fuente.ColCount());
    for (int fila = 1; fila < fuente.RowCount(); ++fila) {
        if (fuente.Cells(ColPartidos::Equipo, fila) != idEquipo)
            continue;
        // The last row is the free one: a match is written there and the list grows by one row.
        // With 2 rows the first match goes to row 1 and the count becomes 3, which leaves row 2
        // for the next.
        const int destino = lista.RowCount() - 1;
        for (int col = 0; col < columnas; ++col)
            lista.SetCells(col, destino, fuente.Cells(col, fila));
        lista.SetRowCount(destino + 2);
    }
    lista.SortByColumn(ColPartidos::Fecha, false);
}

double SumaEstrellasCampo(const TAlineacionGuardada& alineacion)
{
    // The replaced players are collected in a pass of their own, since the entry with role 19 to
    // 21 may come after the one that would be counted. A player listed with role 5 and again with
    // role 20 adds nothing.
    std::set<QString> reemplazados;
    for (const TJugadorGuardado& jugador : alineacion.Jugadores) {
        const int rol = Rol(jugador.Rol);
        if (rol >= 19 && rol <= 21)
            reemplazados.insert(jugador.Id);
    }
    double suma = 0;
    for (const TJugadorGuardado& jugador : alineacion.Jugadores) {
        const int rol = Rol(jugador.Rol);
        if (!(rol < 12 || (rol >= 100 && rol <= 113)) || reemplazados.count(jugador.Id))
            continue;
        // The stored text uses a point, while the conversion expects the separator in use: with a
        // comma, "7.5" is read as "7,5".
        QString estrellas = jugador.Estrellas;
        if (SeparadorDecimal() != QLatin1Char('.'))
            estrellas.replace(QLatin1Char('.'), SeparadorDecimal());
        suma += DecimalDeTexto(estrellas);
    }
    return suma;
}

void CompletarCalificacionesEquipo(TIxoStringGrid& calificaciones, const QString& idEquipo,
                                   const QString& idPartido, int tipoSuma, const QString& nombreSuma)
{
    // Emptying comes before the id check, so a call with unusable ids leaves a blank sheet and not
    // the previous match.
    LimpiarCalificacionesEquipo(calificaciones);
    if (!EsIdNumerico(idEquipo) || !EsIdNumerico(idPartido))
        return;
    TPartidosGuardados& guardados = TPartidosGuardados::Instancia();
    // Each document has its own try block, so a failure in the details does not keep the stars and
    // formation from being read.
    try {
        const PDetalles detalles = guardados.Detalles(idEquipo, idPartido);
        if (detalles && !detalles->Ilegible)
            LeerDetalles(calificaciones, *detalles, idEquipo, tipoSuma, nombreSuma);
    } catch (const std::exception&) {
        // The details end at the value that failed; the line-up still counts.
    }
    try {
        const PAlineacion alineacion = guardados.Alineacion(idEquipo, idPartido, idEquipo);
        if (alineacion && !alineacion->Ilegible) {
            // The star sum is worked out before either cell is written, so a bad star text leaves
            // both the stars and the formation empty.
            calificaciones.SetCells(kColValor, FilaCompara::Estrellas, TextoDecimalGeneral(SumaEstrellasCampo(*alineacion)));
            calificaciones.SetCells(kColValor, FilaCompara::Tactica, LeerEventosPartido(idEquipo, idPartido));
        }
    } catch (const std::exception&) {
        // A star text that is no number: no sum and no formation.
    }
}

// Writes mirrored signs: 45 against 38 gives "+7" in the first sheet and "-7" in the second. A
// pair that is left out keeps whatever column 3 held, so the column has to be cleared beforehand,
// as ComparativaPartidos does.
void CompararCalificaciones(TIxoStringGrid& equipo1, int fila1, TIxoStringGrid& equipo2, int fila2)
{
    int a = 0;
    int b = 0;
    if (!TextoAEntero(BorrarEspacios(equipo1.Cells(kColValor, fila1)), a)
        || !TextoAEntero(BorrarEspacios(equipo2.Cells(kColValor, fila2)), b))
        return;
    if (a == b) {
        equipo1.SetCells(kColDiferencia, fila1, QStringLiteral("   0"));
        equipo2.SetCells(kColDiferencia, fila2, QStringLiteral("   0"));
        return;
    }
    // The subtraction is done in 64 bits because the difference of two ints may not fit in an int,
    // as with 2000000000 and -2000000000.
    const QString diferencia = QString::number(a > b ? qint64(a) - b : qint64(b) - a);
    equipo1.SetCells(kColDiferencia, fila1, (a > b ? QLatin1Char('+') : QLatin1Char('-')) + diferencia);
    equipo2.SetCells(kColDiferencia, fila2, (a > b ? QLatin1Char('-') : QLatin1Char('+')) + diferencia);
}

QString PorcentajeCalificaciones(const QString& a, const QString& b)
{
    return PorcentajeSector(ByteDeCelda(a), ByteDeCelda(b));
}

void LimpiarComparativaPartidos(TIxoStringGrid& equipo1, TIxoStringGrid& equipo2, TIxoStringGrid& campo)
{
    // The row count is checked as well, so a sheet with fewer than 17 rows is cleared only as far
    // as it goes.
    for (TIxoStringGrid* g : {&equipo1, &equipo2})
        for (int fila = FilaCompara::Suma; fila <= FilaCompara::IzqAt && fila < g->RowCount(); ++fila)
            g->SetCells(kColDiferencia, fila, QString());
    for (int fila = 0; fila < campo.RowCount(); ++fila)
        for (int col = 0; col < campo.ColCount(); ++col)
            campo.SetCells(col, fila, QString());
}

bool ComparativaPartidos(TIxoStringGrid& equipo1, TIxoStringGrid& equipo2, TIxoStringGrid& campo)
{
    // Clearing comes before the test for sums, so a refused comparison does not leave the
    // differences of an earlier one on display.
    LimpiarComparativaPartidos(equipo1, equipo2, campo);
    if (equipo1.Cells(kColValor, FilaCompara::Suma).isEmpty() || equipo2.Cells(kColValor, FilaCompara::Suma).isEmpty())
        return false;
    // Across the eight duels each sheet's row is written exactly once, although the row numbers
    // differ between the teams: DerDef of team 1 is set against IzqAt of team 2.
    for (const auto& [fila1, fila2] : kDuelos)
        CompararCalificaciones(equipo1, fila1, equipo2, fila2);

    for (int fila = FilaCompara::Suma; fila <= FilaCompara::IzqAt; ++fila) {
        // This skips the spacer rows 7, 9 and 13, and also a sector without a rating. Only team
        // 1's cell decides, for both sheets.
        if (equipo1.Cells(kColValor, fila).isEmpty())
            continue;
        for (TIxoStringGrid* g : {&equipo1, &equipo2}) {
            RellenarCorto(*g, kColValor, fila);
            // One-digit differences are padded in two steps whose order matters. "+7" becomes "
            // +7"; "-7" becomes " -7", and the next test then finds the minus at position 1 and
            // makes it "  -7". Longer texts such as "-12" and "   0" stay as they are.
            if (g->Cells(kColDiferencia, fila).size() == 2)
                g->SetCells(kColDiferencia, fila, QLatin1Char(' ') + g->Cells(kColDiferencia, fila));
            if (g->Cells(kColDiferencia, fila).indexOf(QLatin1Char('-')) == 1)
                g->SetCells(kColDiferencia, fila, QLatin1Char(' ') + g->Cells(kColDiferencia, fila));
        }
    }

    // The padding added above does no harm here, since ByteDeCelda removes blanks before
    // converting. A sector without a number still gets a share, counted as 1.
    for (const CeldaCampo& celda : kCampo)
        campo.SetCells(celda.col, celda.fila,
                       PorcentajeCalificaciones(equipo1.Cells(kColValor, celda.fila1),
                                                equipo2.Cells(kColValor, celda.fila2)));
    return true;
}
