// The forecast of the current season: a home win, a draw or an away win
// chosen for every open match, the table they would give and the charts
// run through the predicted rounds. The choices are kept in
// data/LeagueForecast.dat from run to run.

#include "ULiga.h"

#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

// Looks the key up in the League section of the language texts; the built-in wording is read as
// UTF-8 and passed along as the default.
QString TextoLiga(const char* clave, const char* porDefecto)
{
    return TextoIdioma(QStringLiteral("League"), QLatin1String(clave), QString::fromUtf8(porDefecto));
}

// The fixture (1 to 56) of a chooser, from the last two characters of its
// name; 0 when they are no number.
int FixtureDeCombo(const QComboBox* combo)
{
    // A chooser named with a final "07" gives 7. The same number is the row of the choice table
    // and the fixture number given to ResultadoXML, so the names must keep two digits at the end.
    return EnteroDeTexto(combo->objectName().right(2), 0);
}

} // namespace

// The comparison is exact, case included. An empty list gives false.
bool TFLiga::ComprobarTextoEnLista(const QComboBox* combo)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == combo->currentText())
            return true;
    return false;
}

// Starts again from the real table on each call, so results forecast by an earlier run do not add
// up.
void TFLiga::CompletarPrevisionLiga()
{
    try {
        TIxoStringGrid& liga = IxoStringGridLiga->Grid();
        TIxoStringGrid& prevision = IxoStringGridLiga04->Grid();
        for (int fila = 1; fila < liga.RowCount(); ++fila) {
            for (int col = 0; col < liga.ColCount(); ++col)
                prevision.SetCells(col, fila, liga.Cells(col, fila));
            // The teams are found by id: two clubs may share a name.
            prevision.SetCells(10, fila, IxoStringGridLiga2.Cells(2, fila));
            // The real table's figures in these three columns are not carried into the forecast.
            for (int col : {6, 7, 8})
                prevision.SetCells(col, fila, QString());
        }
        try {
            // LoadFromFile gets no path here, so the working directory is set to the program
            // folder first. The setting holds for the whole process.
            QDir::setCurrent(CarpetaPrograma);
            IxoStringGridPrevisionLiga.LoadFromFile();
        } catch (const Exception& e) {
            // The choices cannot be stored over a table that was not read:
            // the choosers are off until Restore writes a fresh one.
            QuitarAviso(QString(Ruta::LeagueForecast));
            Avisar(TextoLiga("MessageForecastDamaged",
                             "The forecast file could not be read, so no choice can be stored. Restore writes a "
                             "fresh one and keeps the damaged file as LeagueForecastDamaged.dat (numbered when an earlier "
                             "copy is there):")
                   + QLatin1Char(' ') + QString(Ruta::LeagueForecast) + QStringLiteral(" (") + e.Message()
                   + QLatin1Char(')'));
            for (QComboBox* combo : ComboBoxPrevision)
                combo->setEnabled(false);
            // Leaves the forecast table as the plain copy made above: no choice is added and the
            // charts are not redrawn.
            return;
        }
        QuitarAviso(QString(Ruta::LeagueForecast));
        // An earlier failed load may have switched the choosers off.
        for (QComboBox* combo : ComboBoxPrevision)
            combo->setEnabled(true);
        // The order matters: the calculation reads the choosers, not the choice table, and the
        // charts read the document that the calculation saves.
        CargarComboBoxPrevision();
        CalcularPrevisionLiga();
        CompletarGraficoPrevision();
    } catch (const std::exception&) {
    }
}

// Row n of column 0 belongs to chooser n - 1 of the array. "1" selects index 0 and "2" index 2;
// anything else, a blank cell included, falls back to index 1, the draw.
void TFLiga::CargarComboBoxPrevision()
{
    // Moving a chooser can run its change handler, which would call CompletarPrevisionLiga and
    // come back here. The flag breaks that circle.
    cargandoPrevision_ = true;
    try {
        for (int n = 1; n <= kPartidosSerie; ++n) {
            const QString texto = IxoStringGridPrevisionLiga.Cells(0, n);
            ComboBoxPrevision[size_t(n - 1)]->setCurrentIndex(texto == QLatin1String("1")   ? 0
                                                              : texto == QLatin1String("2") ? 2
                                                                                            : 1);
        }
    } catch (const std::exception&) {
    }
    cargandoPrevision_ = false;
}

// Adds the choices to the forecast table and writes them as results into a copy of the fixtures,
// saved under its own name so that the real fixtures stay as they are.
void TFLiga::CalcularPrevisionLiga()
{
    CalendarioSerie calendario;
    try {
        calendario = LeerCalendarioSerie(CarpetaPrograma + Ruta::LeagueFixtures);
    } catch (const std::exception&) {
    }
    // The forecast document starts as the fixtures; without them the last
    // one made stays, and no result is written.
    documentoPrevision_ = std::make_unique<XmlDocument>();
    try {
        documentoPrevision_->LoadFromFile(CarpetaPrograma + Ruta::LeagueFixtures);
    } catch (const std::exception&) {
        // A null document makes ResultadoXML do nothing and skips the save below.
        documentoPrevision_.reset();
    }
    // Chooser n goes with fixture n of the calendar. Past its end, or when it could not be read,
    // an empty fixture is passed, whose blank team ids match no row of the table.
    for (size_t n = 0; n < size_t(kPartidosSerie); ++n)
        ComprobarComboBoxPrevision(ComboBoxPrevision[n],
                                   n < calendario.Partidos.size() ? calendario.Partidos[n] : PartidoSerie{});
    try {
        if (documentoPrevision_)
            documentoPrevision_->SaveToFile(CarpetaPrograma + Ruta::LeagueFixturesForecast);
    } catch (const std::exception&) {
    }
    documentoPrevision_.reset();
}

// Applies one choice to both teams' rows and to the forecast document. An error is swallowed here,
// so the remaining fixtures are still worked out.
void TFLiga::ComprobarComboBoxPrevision(QComboBox* combo, const PartidoSerie& partido)
{
    try {
        // A hidden chooser (a fixture with a result) predicts nothing.
        if (combo->isHidden() || !partido.HomeGoals.isEmpty())
            return;
        const int n = FixtureDeCombo(combo);
        const TIxoStringGrid& prevision = IxoStringGridLiga04->Grid();
        // If either team's column 2 has already reached the season's number of rounds, the fixture
        // is left out for both teams and for the document.
        for (int fila = 1; fila < prevision.RowCount(); ++fila) {
            const QString id = prevision.Cells(10, fila);
            if (!id.isEmpty() && (id == partido.HomeTeamID || id == partido.AwayTeamID)
                && NumeroDeCelda(prevision.Cells(2, fila)) >= kJornadasSerie)
                return;
        }
        const QString pronostico = PronosticoNormalizado(combo->currentText());
        const int resultado = ResultadoLocalPronostico(pronostico);
        SumarResultado(partido.HomeTeamID, resultado);
        // The visitor gets the mirrored result: 2 becomes 0, 0 becomes 2 and 1 stays 1.
        SumarResultado(partido.AwayTeamID, 2 - resultado);
        QString local;
        QString visitante;
        GolesPronostico(pronostico, local, visitante);
        ResultadoXML(n, local, visitante);
    } catch (const std::exception&) {
    }
}

// Passes the first row with this id through SumarResultadoFila and writes its eleven cells back. A
// blank id matches nothing, so rows without an id are left alone.
void TFLiga::SumarResultado(const QString& idEquipo, int resultado)
{
    TIxoStringGrid& prevision = IxoStringGridLiga04->Grid();
    for (int fila = 1; fila < prevision.RowCount(); ++fila) {
        if (idEquipo.isEmpty() || prevision.Cells(10, fila) != idEquipo)
            continue;
        FilaLiga celdas;
        for (int col = 0; col < 11; ++col)
            celdas[size_t(col)] = prevision.Cells(col, fila);
        SumarResultadoFila(celdas, resultado);
        for (int col = 0; col < 11; ++col)
            prevision.SetCells(col, fila, celdas[size_t(col)]);
        return;
    }
}

void TFLiga::ResultadoXML(int n, const QString& local, const QString& visitante)
{
    if (documentoPrevision_)
        PonerResultadoPronostico(*documentoPrevision_, n, local, visitante);
}

// Reads the forecast fixtures from disk, so it has to come after CalcularPrevisionLiga has saved
// them.
void TFLiga::CompletarGraficoPrevision()
{
    CompletarGraficoLiga(CarpetaPrograma + Ruta::LeagueDetails, CarpetaPrograma + Ruta::LeagueFixturesForecast);
}

void TFLiga::ComboBoxPrevision01Change(QComboBox* combo)
{
    try {
        if (!ComprobarTextoEnLista(combo)) {
            // Typed text that is not in the list is turned into a draw.
            combo->setCurrentIndex(1);
            combo->setEditText(QStringLiteral("X"));
        }
        const int n = FixtureDeCombo(combo);
        IxoStringGridPrevisionLiga.SetCells(0, n, combo->currentText());
        QDir::setCurrent(CarpetaPrograma);
        // The save comes before the recalculation, because CompletarPrevisionLiga reads the file
        // again and would bring the previous choice back.
        IxoStringGridPrevisionLiga.SaveToFile();
        if (!cargandoPrevision_)
            CompletarPrevisionLiga();
    } catch (const Exception& e) {
        Avisar(e.Message());
    }
}

void TFLiga::ButtonReiniciarPrevisionClick()
{
    // A damaged table is replaced only when the user agrees, and kept
    // beside first.
    if (IxoStringGridPrevisionLiga.CargaFallida()) {
        if (Mensajes().Preguntar(TextoLiga("MessageForecastRestore",
                                           "The forecast file could not be read. Write a fresh one? The damaged file "
                                           "is kept as LeagueForecastDamaged.dat (numbered when an earlier copy is there)."),
                                 Respuesta::No)
            != Respuesta::Yes)
            return;
        // When there is a file but no copy of it could be made, the method stops before anything
        // is overwritten.
        if (QFileInfo::exists(CarpetaPrograma + Ruta::LeagueForecast)
            && GuardarCopiaDanada(CarpetaPrograma + Ruta::LeagueForecast, CarpetaPrograma + Ruta::LeagueForecastDamaged)
                   .isEmpty()) {
            MostrarError(TextoLiga("MessageForecastNotKept", "The damaged forecast file could not be kept aside:")
                         + QLatin1Char(' ') + QString(Ruta::LeagueForecastDamaged));
            return;
        }
        IxoStringGridPrevisionLiga.SetCells(0, 0, QString());
        IxoStringGridPrevisionLiga.MarcarCargado();
    }
    // While the flag is up the change handler does not recalculate, so the table is worked out
    // once at the end and not for each chooser moved.
    cargandoPrevision_ = true;
    try {
        for (QComboBox* combo : ComboBoxPrevision)
            combo->setCurrentIndex(1);
        // The rows are written directly as well, since a chooser already standing at the draw
        // reports no change.
        for (int n = 1; n <= kPartidosSerie; ++n)
            IxoStringGridPrevisionLiga.SetCells(0, n, QStringLiteral("X"));
        QDir::setCurrent(CarpetaPrograma);
        IxoStringGridPrevisionLiga.SaveToFile();
    } catch (const Exception& e) {
        Avisar(e.Message());
    }
    cargandoPrevision_ = false;
    CompletarPrevisionLiga();
}
