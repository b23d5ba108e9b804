// The league page's tables: the league table of a season with the series'
// labels, the home and away tables, their painter and header sorting.

#include "ULiga.h"

#include "foundation/RutaEnPrograma.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int kColumnasLiga = 10;
constexpr int kColumnasLocal = 11;
// Row 0 is the header and rows 1 to 8 hold the teams, so the loops over teams start at 1 and team
// i of a document goes to row i + 1.
constexpr int kFilasLiga = 9;

QString TextoLiga(const char* clave, const char* porDefecto)
{
    return TextoIdioma(QStringLiteral("League"), QLatin1String(clave), QString::fromUtf8(porDefecto));
}

// Indexing is unchecked, so columnas must not exceed the number of cells in FilaLiga.
void EscribirFila(TIxoStringGrid& grid, int fila, const FilaLiga& celdas, int columnas)
{
    for (int col = 0; col < columnas; ++col)
        grid.SetCells(col, fila, celdas[size_t(col)]);
}

} // namespace

void TFLiga::CrearTablas()
{
    // Builds one grid view inside its tab page. The page is the layout's parent, so Qt deletes the
    // layout and the view along with the page.
    const auto tabla = [this](QWidget* hoja, int columnas) {
        auto* vista = new TIxoStringGridView(columnas, kFilasLiga, 0, 1, hoja);
        vista->Grid().Encryption = false;
        // One list of widths serves both table shapes: the league table uses the first ten, while
        // the home and away shape also takes the eleventh. Its width of 0 keeps column 10 in the
        // grid without giving it room on screen.
        const int anchos[kColumnasLocal] = {25, 151, 43, 25, 25, 25, 25, 25, 25, 43, 0};
        for (int col = 0; col < columnas; ++col)
            vista->SetColWidths(col, anchos[col]);
        // The view is captured as a pointer copy because the local variable is gone by the time a
        // cell is painted. The callback is stored in that same view.
        vista->OnDrawCell = [this, vista](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
            IxoStringGridLigaDrawCell(vista, canvas, col, row, rect);
        };
        auto* caja = new QVBoxLayout(hoja);
        caja->setContentsMargins(0, 0, 0, 0);
        caja->addWidget(vista);
        // The minimum leaves room for ten rows, one more than the table has, and the maximum set
        // at the end allows eleven. With a row height of 20 that is 21 * 10 = 210 and 21 * 11 =
        // 231 pixels.
        vista->setMinimumHeight((vista->AltoFilaEnPantalla() + 1) * (kFilasLiga + 1));
        return vista;
    };
    IxoStringGridLiga = tabla(TabSheetLiga1, kColumnasLiga);
    IxoStringGridLiga->Grid().Filename = QString(Ruta::League);
    IxoStringGridLiga02 = tabla(TabSheetLiga2, kColumnasLocal);
    IxoStringGridLiga03 = tabla(TabSheetLiga3, kColumnasLocal);
    IxoStringGridLiga04 = tabla(TabSheetLiga4, kColumnasLocal);
    // Just the home and away tables sort on a header click; the other two keep the order they were
    // filled in.
    for (TIxoStringGridView* vista : {IxoStringGridLiga02, IxoStringGridLiga03}) {
        vista->OnMouseUp = [this, vista](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            // Starting at -1 makes the test below fail when MouseToCell sets no cell, so such a
            // click sorts nothing.
            int col = -1;
            int fila = -1;
            vista->MouseToCell(x, y, col, fila);
            if (fila == 0 && col >= 0)
                OrdenarTablaLiga(vista, col);
        };
    }
    // The tables take no input (the views edit nothing), but stay readable.
    for (TIxoStringGridView* vista : {IxoStringGridLiga, IxoStringGridLiga02, IxoStringGridLiga03, IxoStringGridLiga04})
        vista->setMaximumHeight((vista->AltoFilaEnPantalla() + 1) * (kFilasLiga + 2));
}

// The direction flag is shared by both sortable tables and flips after each call, even when the
// sort threw. An ascending sort in one table is therefore followed by a descending one, whichever
// table or column is clicked next.
void TFLiga::OrdenarTablaLiga(TIxoStringGridView* tabla, int col)
{
    try {
        tabla->Grid().SortByColumn(col, OrdenAscendenteLiga);
    } catch (const Exception&) {
    }
    OrdenAscendenteLiga = !OrdenAscendenteLiga;
}

// Fills the page from two documents, the series' details and its fixtures. The order matters: the
// details come first because they give the rows, the fixtures are repaired before anything reads
// them, and won, drawn and lost come last because they need both.
void TFLiga::CompletarLiga(const QString& detalles, const QString& calendario)
{
    // Old notices go first, because the fixtures step below searches the notice label for the
    // file's path to avoid reporting it twice.
    LimpiarAviso();
    TIxoStringGrid& tabla = IxoStringGridLiga->Grid();
    // Becomes true when the details list exactly kEquiposSerie teams and goes back to false if the
    // fixtures cannot be read. It decides at the end whether a failed load of the stored table may
    // be marked as made good.
    bool tablaEntera = false;
    std::optional<DetallesSerie> serie;
    // Details: the labels and, per team, everything but won, drawn and lost.
    try {
        serie = LeerDetallesSerie(detalles);
    } catch (const std::exception& e) {
        // Before the first download there is nothing to tell.
        if (QFileInfo::exists(detalles))
            AvisarDocumento(TextoLiga("MessageLeagueUnreadable", "The league document could not be read:"), detalles,
                            MotivoError(e));
    }
    // Nothing of the season shown before stays: a row the documents do not
    // fill is empty. Only the current season without its details keeps the
    // stored table.
    if (serie || detalles != CarpetaPrograma + Ruta::LeagueDetails) {
        for (int fila = 1; fila < kFilasLiga; ++fila) {
            for (int col = 0; col < kColumnasLiga; ++col)
                tabla.SetCells(col, fila, QString());
            for (int col = 0; col < IxoStringGridLiga2.ColCount(); ++col)
                IxoStringGridLiga2.SetCells(col, fila, QString());
        }
        LabelNivel->clear();
        LabelNivelMaximo->clear();
    }
    if (serie) {
        LabelLeague->setText(serie->LeagueName + QStringLiteral("  -  ") + serie->LeagueLevelUnitName);
        LabelNivel->setText(serie->LeagueLevel);
        LabelNivelMaximo->setText(serie->MaxLevel);
        for (size_t i = 0; i < serie->Equipos.size(); ++i) {
            const int fila = int(i) + 1;
            const FilaLiga celdas = FilaDetalles(serie->Equipos[i]);
            // Columns 3 to 5, won, drawn and lost, are skipped here and filled from
            // ResultadosSerie further down. Until then they stay blank from the clearing above.
            for (int col : {0, 1, 2, 6, 7, 8, 9})
                tabla.SetCells(col, fila, celdas[size_t(col)]);
            IxoStringGridLiga2.SetCells(0, fila, celdas[0]);
            IxoStringGridLiga2.SetCells(1, fila, celdas[1]);
            // The eleventh cell of the details row has no column in the ten-column league table,
            // so it goes to column 2 of the second grid.
            IxoStringGridLiga2.SetCells(2, fila, celdas[10]);
        }
        tablaEntera = int(serie->Equipos.size()) == kEquiposSerie;
        if (!tablaEntera)
            AvisarDocumento(TextoLiga("MessageLeagueIncomplete", "The league document lists fewer than eight teams:"),
                            detalles, QString::number(serie->Equipos.size()));
    }

    // The current season's fixtures are replaced by the program's own when
    // they cannot serve.
    bool reconstruido = false;
    // An archived season's fixtures fail this test, so they are neither checked nor rewritten
    // here.
    if (calendario == CarpetaPrograma + Ruta::LeagueFixtures && QFileInfo::exists(calendario)) {
        try {
            // A file that reads well but cannot serve is replaced without a notice; one that
            // throws takes the branch below, which does tell the user.
            if (CalendarioInservible(LeerCalendarioSerie(calendario)))
                reconstruido = CrearFicheroLiga();
        } catch (const std::exception& e) {
            // A damaged file is kept beside for a look and replaced, when
            // the league document gives the teams to pair.
            const QString copia = CarpetaPrograma + Ruta::LeagueFixturesDamaged;
            // The copy has to be made before CrearFicheroLiga, which writes the new fixtures in
            // place of the damaged ones.
            GuardarCopiaDanada(calendario, copia);
            reconstruido = CrearFicheroLiga();
            if (reconstruido)
                AvisarDocumento(TextoLiga("MessageFixturesRebuilt",
                                          "The fixtures document could not be read, so the program wrote its own; "
                                          "the damaged file is kept as leagueFixturesDamaged.xml:"),
                                calendario, MotivoError(e));
            else
                AvisarDocumento(TextoLiga("MessageFixturesUnreadable", "The fixtures document could not be read:"),
                                calendario, MotivoError(e));
        }
    }

    // Called after the repair above because it reads the fixtures file again by itself and should
    // count from the rebuilt one.
    CompletarLigaLocalVisitante(detalles, calendario);

    // Fixtures: the view by round, then won, drawn and lost.
    std::optional<CalendarioSerie> partidos;
    try {
        // Too few matches bring a notice but no failure: the partial calendar is still shown and
        // counted.
        partidos = LeerCalendarioSerie(calendario);
        if (int(partidos->Partidos.size()) < kPartidosSerie)
            AvisarDocumento(TextoLiga("MessageFixturesIncomplete", "The fixtures document lists fewer than 56 matches:"),
                            calendario, QString::number(partidos->Partidos.size()));
    } catch (const std::exception& e) {
        partidos.reset();
        // Without fixtures the results are unknown, so the table does not count as whole even with
        // all eight teams.
        tablaEntera = false;
        if (!QFileInfo::exists(calendario)) {
            // An archived season whose fixtures were never stored: its own
            // teams, without results.
            if (serie)
                AvisarDocumento(TextoLiga("MessageFixturesMissing",
                                          "The fixtures of this season are not stored, so its results and matches "
                                          "are not shown:"),
                                calendario, TextoLiga("MessageFileMissing", "missing"));
        } else if (!LabelAvisoLiga->text().contains(RutaEnPrograma(calendario))) {
            AvisarDocumento(TextoLiga("MessageFixturesUnreadable", "The fixtures document could not be read:"),
                            calendario, MotivoError(e));
        }
    }
    if (partidos) {
        CompletarCalendario(*partidos);
        // The selector names the season the program's own fixtures keep.
        if (reconstruido && serie)
            RenombrarTemporadaActual(partidos->Season, serie->LeagueLevelUnitName);
    } else {
        // The season's number from the archive's name; the current season
        // keeps the one its chooser gives.
        CalendarioSerie vacio;
        // An archive's file name starts with the season number, followed by a space. For "12
        // IV.34.xml", completeBaseName gives "12 IV.34" and the first section gives "12"; baseName
        // would cut at the first dot instead of the last.
        const QString carpeta = CarpetaPrograma + Ruta::XmlSeries;
        vacio.Season = detalles.startsWith(carpeta)
                           ? QFileInfo(detalles).completeBaseName().section(QLatin1Char(' '), 0, 0)
                           : LabelSeason->text();
        CompletarCalendario(vacio);
    }
    if (serie) {
        // The results come in the order of the teams, one optional entry each. A null calendar is
        // passed when the fixtures could not be read.
        const auto cuentas = ResultadosSerie(*serie, partidos ? &*partidos : nullptr);
        bool desconocidos = false;
        for (size_t i = 0; i < cuentas.size(); ++i) {
            const int fila = int(i) + 1;
            // A team without a known result keeps columns 3 to 5 blank instead of showing zeros
            // that would look like real counts.
            if (!cuentas[i]) {
                desconocidos = true;
                continue;
            }
            tabla.SetCells(3, fila, NumeroLiga(cuentas[i]->Ganados, 12));
            tabla.SetCells(4, fila, NumeroLiga(cuentas[i]->Empatados, 12));
            tabla.SetCells(5, fila, NumeroLiga(cuentas[i]->Perdidos, 12));
        }
        // From column 3 on, the second grid is reset to zero for each team, including those whose
        // results are unknown.
        for (int fila = 1; fila <= int(cuentas.size()); ++fila)
            for (int col = 3; col < IxoStringGridLiga2.ColCount(); ++col)
                IxoStringGridLiga2.SetCells(col, fila, NumeroLiga(0, 12));
        // The notice needs a calendar that was read; when there was none, the cause was dealt with
        // where the reading failed.
        if (desconocidos && partidos)
            AvisarDocumento(TextoLiga("MessageResultsUnknown",
                                      "The fixtures do not hold the results that the league document counts, so won, "
                                      "drawn and lost are left empty:"),
                            calendario, QString());
    }
    // Only a table read from its season's documents is kept.
    if (!serie)
        return;
    // An incomplete table leaves the failed-load mark as it is, although GuardarDatos still runs.
    if (tablaEntera && tabla.CargaFallida())
        tabla.MarcarCargado();
    GuardarDatos();
}

// Reads both documents on its own and rewrites the two tables completely. With six teams, rows 1
// to 6 start as "0" and rows 7 and 8 are empty; if the details cannot be read, all rows show "0"
// and the function stops there.
void TFLiga::CompletarLigaLocalVisitante(const QString& detalles, const QString& calendario)
{
    TIxoStringGrid& local = IxoStringGridLiga02->Grid();
    TIxoStringGrid& visitante = IxoStringGridLiga03->Grid();
    DetallesSerie serie;
    try {
        serie = LeerDetallesSerie(detalles);
    } catch (const std::exception&) {
    }
    // A row for each team the document holds; the rows below stay empty.
    for (TIxoStringGrid* grid : {&local, &visitante})
        for (int fila = 1; fila < grid->RowCount(); ++fila)
            for (int col = 0; col < grid->ColCount(); ++col)
                grid->SetCells(col, fila, fila <= int(serie.Equipos.size()) || serie.Equipos.empty()
                                              ? QStringLiteral("0")
                                              : QString());
    if (serie.Equipos.empty())
        return;
    std::vector<QString> ids;
    for (const EquipoSerie& equipo : serie.Equipos)
        ids.push_back(equipo.TeamID);
    // Both lists run parallel to ids, so index i means the same team in all three and in
    // serie.Equipos.
    std::vector<TotalesSerie> enCasa(ids.size());
    std::vector<TotalesSerie> fuera(ids.size());
    try {
        // The calendar is read before the counting starts, so a read failure leaves all totals at
        // their initial values and the rows are still written.
        ContarLocalVisitante(ids, LeerCalendarioSerie(calendario), enCasa, fuera);
    } catch (const std::exception&) {
        // Without fixtures every team shows no match.
    }
    // Rows are written in document order, which undoes any sorting done by a header click.
    for (size_t i = 0; i < serie.Equipos.size(); ++i) {
        EscribirFila(local, int(i) + 1, FilaTotales(serie.Equipos[i], enCasa[i]), kColumnasLocal);
        EscribirFila(visitante, int(i) + 1, FilaTotales(serie.Equipos[i], fuera[i]), kColumnasLocal);
    }
}

// Paints one cell for all four tables. The background follows the row's position and the two level
// labels, not the team, so after a sort the colours stay in place while the teams move.
void TFLiga::IxoStringGridLigaDrawCell(TIxoStringGridView* vista, QPainter& canvas, int col, int row,
                                       const QRect& rect)
{
    try {
        const QString texto = vista->Grid().Cells(col, row);
        QColor fondo = vista->palette().color(QPalette::Button);
        // The header row is outside this range and gets no background or text from this block.
        if (row >= 1 && row <= kEquiposSerie) {
            const quint32 bgr = FondoFilaLiga(row, EnteroDeTexto(LabelNivel->text().trimmed(), 0),
                                              EnteroDeTexto(LabelNivelMaximo->text().trimmed(), 0));
            fondo = ColorDesdeBGR(bgr);
            // These cells use black whatever the palette's text colour is: the first position's
            // number, and rows 5 and 6 when their background is the light yellow.
            const bool negro = (row == 1 && col == 0) || ((row == 5 || row == 6) && bgr == ColorAmarilloClaro);
            canvas.fillRect(rect, fondo);
            canvas.setPen(negro ? QColor(Qt::black) : vista->palette().color(QPalette::Text));
            canvas.drawText(rect, Qt::AlignLeft | Qt::AlignTop, texto);
        }
        if (col == 8) {
            if (const std::optional<quint32> color = ColorDiferenciaLiga(texto)) {
                // The cell is filled again before the coloured text is drawn, since the text from
                // the first pass would otherwise show through at the edges of the letters.
                canvas.fillRect(rect, fondo);
                canvas.setPen(ColorDesdeBGR(*color));
                canvas.drawText(rect, Qt::AlignLeft | Qt::AlignTop, texto);
            }
        }
    } catch (const std::exception&) {
    }
}
