/*
 * Fills a TCalificaciones from the stored XML details of one match. CompletarDetalles clears it,
 * copies the ratings of both sides into the Detalles grid, and then works from those cells: level
 * names, the chosen sum, the differences, the pitch shares in Campo and the four rating sums. The
 * grid is therefore both output and working store, and the steps depend on their order. Goals and
 * bookings go into the Eventos grid last. Errors in the set pieces, the sums, the goals or the
 * bookings stay local, while other errors end the filling and set Ilegible.
 */
#include "UPartidosCalificaciones.h"

#include "UPartidosAlineacion.h"
#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

#include <QFileInfo>

namespace {

QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

QString Texto(const char* seccion, const char* clave, const QString& porDefecto = QString())
{
    return TextoIdioma(QLatin1String(seccion), QLatin1String(clave), porDefecto);
}

// The rows of the seven sector ratings and the document's element of each.
struct FilaSector {
    int fila;
    const char* elemento;
};
// Rows 14 and 18 have no element, so their cells stay empty. The later loops over rows 13 to 21
// skip them by testing the home cell.
constexpr FilaSector kSectores[] = {
    {13, "RatingMidfield"}, {15, "RatingRightDef"}, {16, "RatingMidDef"}, {17, "RatingLeftDef"},
    {19, "RatingRightAtt"}, {20, "RatingMidAtt"},   {21, "RatingLeftAtt"},
};

// A rating cell read strictly: blanks removed, then a whole number.
int RatingEstricto(const TIxoStringGrid& g, int col, int row)
{
    // Removing the blanks matters for row 11, whose sums are stored with two leading blanks before
    // CompararSector reads them.
    return EnteroDeTexto(BorrarEspacios(g.Cells(col, row)));
}

// The difference of one duel of sectors, written for both sides.
void CompararSector(TIxoStringGrid& g, int filaLocal, int filaVisitante)
{
    // Home is read from column 2 and away from column 7. Home 12 against away 9 gives d = 3, so
    // "+3" goes to column 4 of the home row and "-3" to column 9 of the away row, which may be a
    // different row.
    const int d = RatingEstricto(g, 2, filaLocal) - RatingEstricto(g, 7, filaVisitante);
    if (d == 0) {
        g.SetCells(4, filaLocal, QStringLiteral("   0"));
        g.SetCells(9, filaVisitante, QStringLiteral("   0"));
    } else if (d > 0) {
        g.SetCells(4, filaLocal, QLatin1Char('+') + QString::number(d));
        g.SetCells(9, filaVisitante, QLatin1Char('-') + QString::number(d));
    } else {
        // d is negative here, so -d gives the bare digits and the sign is written by hand, as in
        // the branch above.
        g.SetCells(4, filaLocal, QLatin1Char('-') + QString::number(-d));
        g.SetCells(9, filaVisitante, QLatin1Char('+') + QString::number(-d));
    }
}

// The rating sum of one side: the given formula over a column of the grid.
using FormulaSuma = QString (*)(const QString&, const QString&, const QString&, const QString&, const QString&,
                                const QString&, const QString&, const QString&, const QString&, const QString&);

// The cells are passed in the order midfield, right, middle and left defence, then right, middle
// and left attack. The formulas share one signature of plain strings, so the compiler would not
// notice two swapped arguments.
QString SumaLado(FormulaSuma formula, const TIxoStringGrid& g, int col, const QString& tactica, const QString& nivel)
{
    return formula(g.Cells(col, 13), g.Cells(col, 15), g.Cells(col, 16), g.Cells(col, 17), g.Cells(col, 19),
                   g.Cells(col, 20), g.Cells(col, 21), tactica, nivel, QString());
}

// Text that is no number counts as 1, so two unreadable ratings compare as equal and give 50%. The
// result is one byte, so values above 255 wrap around.
quint8 ByteOUno(const QString& texto)
{
    int valor = 1;
    if (!TextoAEntero(texto, valor))
        valor = 1;
    return quint8(valor);
}

} // namespace

TCalificaciones::TCalificaciones()
{
    Detalles.Encryption = false;
    Eventos.Encryption = false;
}

void TCalificaciones::Limpiar()
{
    for (int r = 0; r < Detalles.RowCount(); ++r)
        for (int c = 0; c < Detalles.ColCount(); ++c)
            Detalles.SetCells(c, r, QString());
    // Shrinking to one row means only row 0 has to be emptied by hand. Rows 1 and 2 are not
    // cleared here, so they rely on the grid adding blank rows when it grows again.
    Eventos.SetRowCount(1);
    for (int c = 0; c < Eventos.ColCount(); ++c)
        Eventos.SetCells(c, 0, QString());
    // New entries go into the last row, so with three rows the first goal or booking lands in row
    // 2, below the captions and one blank row.
    Eventos.SetRowCount(3);
    for (auto& columna : Campo)
        columna.fill(QString());
    Equipo1.clear();
    Equipo2.clear();
    // CompletarDetalles resets both possessions through this method and does not fill them, so
    // values set before that call are lost.
    Posesion1 = TPosesion();
    Posesion2 = TPosesion();
    Sumas.fill(TFilaSuma());
    Ilegible = false;
}

// Gives the share of the stronger side, not of a fixed one; a leading blank says that it belongs
// to b. 12 against 8 gives "60%", 8 against 12 gives " 60%". The division cuts off decimals, so 10
// against 9 gives "52%".
QString PorcentajeSector(quint8 a, quint8 b)
{
    // This also catches 0 against 0, which would otherwise divide by zero below.
    if (a == b)
        return QStringLiteral("50%");
    if (a > b)
        return QString::number(int(a) * 100 / (int(a) + int(b))) + QLatin1Char('%');
    return QLatin1Char(' ') + QString::number(int(b) * 100 / (int(a) + int(b))) + QLatin1Char('%');
}

// Clearing comes before every check, so an early return leaves an empty result and not the
// previous match. A rejected folder or id and a file that does not exist leave Ilegible false; a
// file that fails to load sets it.
void CompletarDetalles(const QString& carpeta, const QString& idPartido, int tipoSuma, const QString& nombreSuma,
                       TCalificaciones& c)
{
    c.Limpiar();
    if (!EsCarpetaPartidosValida(carpeta) || !EsIdNumerico(idPartido))
        return;
    const QString ruta =
        CarpetaPrograma + Ruta::Xml + carpeta + QLatin1String("/Matches/Details/") + idPartido + QLatin1String(".xml");
    if (!QFileInfo::exists(ruta))
        return;
    TIxoStringGrid& g = c.Detalles;
    XmlDocument documento;
    try {
        documento.LoadFromFile(ruta);
    } catch (const std::exception&) {
        c.Ilegible = true;
        return;
    }
    try {
        const XmlNode raiz = documento.DocumentElement();
        const XmlNode partido = raiz.Child(QStringLiteral("Match"));
        const XmlNode local = partido.Child(QStringLiteral("HomeTeam"));
        const XmlNode visitante = partido.Child(QStringLiteral("AwayTeam"));
        const QString idLocal = Hijo(local, "HomeTeamID");
        const QString version = Hijo(raiz, "Version");
        // This only marks the result. The filling goes on with whatever the nodes give.
        if (partido.IsNull() || local.IsNull())
            c.Ilegible = true;

        // Captions.
        for (int fila : {4, 6, 7, 8, 10, 11, 13, 15, 16, 17, 19, 20, 21})
            g.SetCells(0, fila, TextoIdioma(QStringLiteral("Matches"), QStringLiteral("StringGridDetails%1").arg(fila)));
        g.SetCells(6, 4, Texto("Matches", "StringGridDetails64"));
        g.SetCells(1, 11, nombreSuma);
        g.SetCells(0, 23, Texto("Events", "IndirectKick"));
        for (int col : {1, 6}) {
            g.SetCells(col, 23, Texto("General", "Defense"));
            g.SetCells(col, 24, Texto("General", "Attack"));
        }

        // Teams, goals, tactics and the seven ratings.
        const auto lado = [&](const XmlNode& equipo, const char* prefijo, int colNombre, int colValor) {
            // Only the name and goals elements carry the side in their name, such as HomeTeamName
            // and AwayTeamName. The tactic and rating elements are called the same under both
            // teams.
            const QString p = QLatin1String(prefijo);
            g.SetCells(colNombre, 1, equipo.Child(p + QLatin1String("TeamName")).Text());
            g.SetCells(colValor, 1, equipo.Child(p + QLatin1String("Goals")).Text());
            const QString tactica = Hijo(equipo, "TacticType");
            const QString nivel = Hijo(equipo, "TacticSkill");
            g.SetCells(colNombre, 6, NombreTactica(tactica));
            // The cast turns -1 into 255, so that is the level NombreNivel receives when the
            // fallback is used.
            g.SetCells(colNombre, 7, NombreNivel(quint8(EnteroDeTexto(nivel, -1))));
            // This pair of values replaces the level name just written, so it has to come after
            // it.
            if (tactica == QLatin1String("7") && nivel == QLatin1String("1"))
                g.SetCells(colNombre, 7, Texto("General", "NotAvailable", QStringLiteral("not available")));
            for (const FilaSector& sector : kSectores)
                g.SetCells(colValor, sector.fila, Hijo(equipo, sector.elemento));
        };
        // From here on columns 2 and 7 hold the ratings of home and away. Everything below reads
        // them from there, so these two calls must come first.
        lado(local, "Home", 1, 2);
        lado(visitante, "Away", 6, 7);

        // Indirect set pieces.
        try {
            // The versions are compared as text, character by character. Older files have the set
            // pieces only as events, and there the cells receive player ids instead of ratings.
            if (version < QLatin1String("2.3")) {
                const XmlNode eventos = partido.Child(QStringLiteral("EventList"));
                for (int i = 0, n = eventos.ChildCount(); i < n; ++i) {
                    const XmlNode evento = eventos.Child(i);
                    // The underscore belongs to the test: it keeps out longer numbers that merely
                    // begin with 550.
                    if (!Hijo(evento, "EventKey").startsWith(QLatin1String("550_")))
                        continue;
                    // Any team other than the home team counts as away. A later event of the same
                    // team overwrites the earlier one.
                    const int col = Hijo(evento, "SubjectTeamID") == idLocal ? 2 : 7;
                    g.SetCells(col, 23, Hijo(evento, "ObjectPlayerID"));
                    g.SetCells(col, 24, Hijo(evento, "SubjectPlayerID"));
                }
            } else {
                g.SetCells(2, 23, Hijo(local, "RatingIndirectSetPiecesDef"));
                g.SetCells(2, 24, Hijo(local, "RatingIndirectSetPiecesAtt"));
                g.SetCells(7, 23, Hijo(visitante, "RatingIndirectSetPiecesDef"));
                g.SetCells(7, 24, Hijo(visitante, "RatingIndirectSetPiecesAtt"));
            }
        } catch (const std::exception&) {
            // Only the set pieces stay empty.
        }

        // Level names (the home cell decides for both sides).
        for (int fila = 13; fila <= 21; ++fila) {
            if (g.Cells(2, fila).isEmpty())
                continue;
            g.SetCells(1, fila, TextoNivelCompleto(quint8(RatingEstricto(g, 2, fila))));
            g.SetCells(6, fila, TextoNivelCompleto(quint8(RatingEstricto(g, 7, fila))));
        }

        // The chosen rating sum.
        const QString tipo = QString::number(tipoSuma);
        const QString tacticaLocal = Hijo(local, "TacticType");
        const QString nivelLocal = Hijo(local, "TacticSkill");
        const QString tacticaVisitante = Hijo(visitante, "TacticType");
        const QString nivelVisitante = Hijo(visitante, "TacticSkill");
        // The sum must be in row 11 before the differences are made, because the first duel
        // compares row 11 with row 11.
        g.SetCells(2, 11, QLatin1String("  ") + CalcularEstadisticaEquipo(tipo, g.Cells(2, 13), g.Cells(2, 15), g.Cells(2, 16),
                                                                          g.Cells(2, 17), g.Cells(2, 19), g.Cells(2, 20),
                                                                          g.Cells(2, 21), tacticaLocal, nivelLocal));
        g.SetCells(7, 11, QLatin1String("  ") + CalcularEstadisticaEquipo(tipo, g.Cells(7, 13), g.Cells(7, 15), g.Cells(7, 16),
                                                                          g.Cells(7, 17), g.Cells(7, 19), g.Cells(7, 20),
                                                                          g.Cells(7, 21), tacticaVisitante, nivelVisitante));

        // Differences: each defence against the attack that faces it.
        static constexpr std::pair<int, int> kDuelos[] = {{11, 11}, {13, 13}, {15, 21}, {16, 20},
                                                          {17, 19}, {19, 17}, {20, 16}, {21, 15}};
        // The sums and midfields meet on their own row. For the other duels the two rows add up to
        // 36: home right defence in 15 faces away left attack in 21.
        for (const auto& [h, a] : kDuelos)
            if (!g.Cells(2, h).isEmpty())
                CompararSector(g, h, a);

        // Alignment blanks.
        for (int fila = 11; fila <= 21; ++fila) {
            if (g.Cells(2, fila).isEmpty())
                continue;
            // A one-digit rating such as "7" becomes "  7". Row 11 already starts with two blanks
            // and stays as it is.
            for (int col : {2, 7})
                if (g.Cells(col, fila).size() < 2)
                    g.SetCells(col, fila, QLatin1String("  ") + g.Cells(col, fila));
            for (int col : {4, 9}) {
                // "+3" becomes " +3" here, while "+12" and the four characters of a zero
                // difference are left alone.
                if (g.Cells(col, fila).size() == 2)
                    g.SetCells(col, fila, QLatin1Char(' ') + g.Cells(col, fila));
                // This finds the minus that the step above has just moved to position 1, so " -3"
                // becomes "  -3". One-digit negatives thus get two blanks and positives one; the
                // order of the two tests matters.
                if (g.Cells(col, fila).indexOf(QLatin1Char('-')) == 1)
                    g.SetCells(col, fila, QLatin1Char(' ') + g.Cells(col, fila));
            }
        }

        // Arena and attitude.
        const XmlNode arena = partido.Child(QStringLiteral("Arena"));
        g.SetCells(6, 3, Hijo(arena, "ArenaName"));
        g.SetCells(1, 4, SepararMiles(Hijo(arena, "SoldTotal")));
        g.SetCells(8, 4, Hijo(arena, "WeatherID"));
        // At most one attitude is shown, and the home one wins if both are present.
        if (!Hijo(local, "TeamAttitude").isEmpty())
            g.SetCells(1, 8, NombreActitud(Hijo(local, "TeamAttitude")));
        else if (!Hijo(visitante, "TeamAttitude").isEmpty())
            g.SetCells(6, 8, NombreActitud(Hijo(visitante, "TeamAttitude")));

        // The pitch: home defends column 0 and attacks towards column 2.
        const auto duelo = [&](int col, int fila, int filaLocal, int filaVisitante) {
            c.Campo[size_t(col)][size_t(fila)] =
                PorcentajeSector(ByteOUno(g.Cells(2, filaLocal)), ByteOUno(g.Cells(7, filaVisitante)));
        };
        // Rows 1 to 3 of the pitch are the left, centre and right of the home side. Here its left
        // defence meets the away right attack. Midfield has only the centre cell.
        duelo(0, 1, 17, 19);
        duelo(0, 2, 16, 20);
        duelo(0, 3, 15, 21);
        duelo(1, 2, 13, 13);
        duelo(2, 1, 21, 15);
        duelo(2, 2, 20, 16);
        duelo(2, 3, 19, 17);

        c.Equipo1 = g.Cells(1, 1);
        c.Equipo2 = g.Cells(6, 1);

        // The four rating sums with their shares.
        try {
            static constexpr FormulaSuma kFormulas[] = {CalcularHatStats, CalcularVelmorStats, CalcularPeasoStats,
                                                        CalcularLoddarStats};
            // All four rows are calculated before any is made active, so an exception in a formula
            // leaves Activa unset in every row.
            for (int r = 0; r < 4; ++r) {
                TFilaSuma& fila = c.Sumas[size_t(r)];
                fila.Local = SumaLado(kFormulas[r], g, 2, tacticaLocal, nivelLocal);
                fila.Visitante = SumaLado(kFormulas[r], g, 7, tacticaVisitante, nivelVisitante);
                const int h = EnteroDeTexto(fila.Local, 0);
                const int a = EnteroDeTexto(fila.Visitante, 0);
                fila.Diferencia = QString::number(h - a);
                // The sign moves into the flag and leaves the text: 120 against 135 gives "15"
                // with the flag true. A draw gives "0" and false.
                fila.DiferenciaVisitante = fila.Diferencia.startsWith(QLatin1Char('-'));
                if (fila.DiferenciaVisitante)
                    fila.Diferencia.remove(0, 1);
            }
            for (int r = 0; r < 4; ++r) {
                TFilaSuma& fila = c.Sumas[size_t(r)];
                // Set before the test for zero, so a row without a share is still active, while
                // the rows after it are not.
                fila.Activa = true;
                const int h = EnteroDeTexto(fila.Local, 0);
                const int a = EnteroDeTexto(fila.Visitante, 0);
                if (h + a == 0)
                    break; // no share: this row and the ones below stay as cleared
                const qint64 parte = RedondearEntero(double(h) * 100 / double(h + a));
                fila.PorcentajeLocal = QString::number(parte);
                // Taken as the remainder so that both shares add up to 100: sums of 200 and 100
                // give 67 and 33.
                fila.PorcentajeVisitante = QString::number(100 - parte);
                fila.Progreso = int(parte);
            }
        } catch (const std::exception&) {
            // The panel keeps what it had.
        }

        // Goals and bookings.
        TIxoStringGrid& e = c.Eventos;
        e.SetCells(2, 0, Texto("Matches", "StringGridEvents2"));
        e.SetCells(3, 0, Texto("Matches", "StringGridEvents3"));
        const QString tresBlancos = QStringLiteral("   ");
        try {
            const XmlNode goles = partido.Child(QStringLiteral("Scorers"));
            const int n = goles.ChildCount();
            for (int i = 0; i < n; ++i) {
                const XmlNode gol = goles.Child(i);
                // The last row is always the free one. Each entry fills it and then adds a new
                // one, so the list ends with an empty row.
                const int r = e.RowCount() - 1;
                // Column 0 holds the kind of entry: "0" for a goal, the BookingType for a booking.
                e.SetCells(0, r, QStringLiteral("0"));
                e.SetCells(2, r, Hijo(gol, "ScorerMinute") + QLatin1Char('\''));
                e.SetCells(4, r, Hijo(gol, "ScorerHomeGoals") + QLatin1String(" - ") + Hijo(gol, "ScorerAwayGoals"));
                const QString nombre = Hijo(gol, "ScorerPlayerName");
                // Both teams share this column; three leading blanks set the away names apart.
                e.SetCells(3, r, Hijo(gol, "ScorerTeamID") == idLocal ? nombre : tresBlancos + nombre);
                e.SetRowCount(e.RowCount() + 1);
            }
            // Leaves a blank row between goals and bookings. Two goals fill rows 2 and 3, row 4
            // stays empty and the first booking goes to row 5. Without goals, bookings start at
            // row 2.
            if (n > 0)
                e.SetRowCount(e.RowCount() + 1);
        } catch (const std::exception&) {
            // The goals listed so far stay.
        }
        try {
            const XmlNode tarjetas = partido.Child(QStringLiteral("Bookings"));
            for (int i = 0, n = tarjetas.ChildCount(); i < n; ++i) {
                const XmlNode tarjeta = tarjetas.Child(i);
                const int r = e.RowCount() - 1;
                e.SetCells(0, r, Hijo(tarjeta, "BookingType"));
                e.SetCells(2, r, Hijo(tarjeta, "BookingMinute") + QLatin1Char('\''));
                const QString nombre = Hijo(tarjeta, "BookingPlayerName");
                e.SetCells(3, r, Hijo(tarjeta, "BookingTeamID") == idLocal ? nombre : tresBlancos + nombre);
                // If the goal list broke off halfway, its unfinished row is the one reused here,
                // so a score left in it has to be emptied.
                e.SetCells(4, r, QString());
                e.SetRowCount(e.RowCount() + 1);
            }
        } catch (const std::exception&) {
            // The bookings listed so far stay.
        }
    } catch (const std::exception&) {
        // The filling ends here; what was filled stays.
        c.Ilegible = true;
    }
}
