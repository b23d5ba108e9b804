// The chosen player's evolution chart and logged changes, and the TSI page,
// both over the stored weekly snapshots of the players document.

#include "squad/UEquipo.h"

#include "history/GraficosHistorial.h"
#include "history/UEquipoHistoria.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/Messages.h"
#include "foundation/Ajustes.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

// The colour follows the sign, not the text, so a cell can be tinted by a value kept elsewhere. A
// plus is looked for first and wins if both signs occur; with neither, nothing is painted.
void TFEquipo::PintarCambio(QPainter& canvas, const QRect& rect, const QString& texto, const QString& signo)
{
    quint32 color = 0;
    if (signo.contains(QLatin1Char('+')))
        color = ColorVerdeClaro;
    else if (signo.contains(QLatin1Char('-')))
        color = ColorRojoClaro;
    else
        return;
    PintarCelda(canvas, rect, color, texto);
}

// Refreshes the stored list before handing it out and reports the unreadable snapshots in one
// message, a line each, while the others remain usable. The result refers to a member of this
// object, so callers use it at once and do not keep it.
const std::vector<const Instantanea*>& TFEquipo::InstantaneasGuardadas()
{
    const QStringList fallidas = instantaneasHistorial_.Actualizar(CarpetaPrograma + RutaEquipo::Instantaneas);
    if (!fallidas.isEmpty())
        MostrarError(TextoHistorial("Team", "MessageSnapshotsNotRead",
                                    "These stored snapshots could not be read and are left out:")
                     + QLatin1Char('\n') + fallidas.join(QLatin1Char('\n')));
    return instantaneasHistorial_.Lista();
}

void TFEquipo::ComboBoxJugadorCambiosChange()
{
    const QString nombre = ComboBoxJugadorCambios->currentText();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Any failure is absorbed here, which guarantees that the cursor is restored below and that
    // the list of changes is still filled.
    try {
        // Title and series are emptied first, so a name that is not found leaves a blank chart and
        // not the previous player's lines.
        ChartCambios->chart()->setTitle(QString());
        for (QLineSeries* serie : SeriesC)
            serie->clear();
        const Evolucion evolucion =
            CalcularEvolucion(IxoStringGridJugadores, nombre, InstantaneasGuardadas(),
                              Ajustes().Temporada,
                              Ajustes().Semana, SemanaDeFechaOpciones);
        if (evolucion.encontrado) {
            ChartCambios->chart()->setTitle(nombre.toHtmlEscaped());
            std::array<std::vector<qint64>, 5> valores;
            for (const PuntoEvolucion& punto : evolucion.puntos) {
                // Snapshots without values are dropped from all five lists alike, which keeps them
                // the same length: three points with one empty give two entries in each.
                if (!punto.conValores)
                    continue;
                valores[0].push_back(punto.tsi);
                valores[1].push_back(punto.salario);
                // These levels are small beside TSI and salary, so they are multiplied by a common
                // scale: with a scale of 100, a level of 7 is drawn at 700. The cast comes first
                // so that the product is computed in 64 bits.
                valores[2].push_back(qint64(punto.forma) * evolucion.escala);
                valores[3].push_back(qint64(punto.experiencia) * evolucion.escala);
                valores[4].push_back(qint64(punto.condicion) * evolucion.escala);
            }
            for (size_t i = 0; i < SeriesC.size(); ++i)
                LlenarSerie(SeriesC[i], valores[i]);
        }
        AjustarEjes(ChartCambios);
    } catch (...) {
    }
    QApplication::restoreOverrideCursor();

    // His logged skill and experience changes, newest first.
    TIxoStringGrid& lista = IxoStringGridCambiosJugador->Grid();
    // Back to the heading and one blank row. Shrinking does not clear row 1, so its cells are
    // emptied by hand.
    lista.SetRowCount(2);
    for (int c = 0; c < 4; ++c)
        lista.SetCells(c, 1, QString());
    bool esJugador = false;
    // Only names in the current players table get a list of changes; row 0 holds the headings.
    for (int fila = 1; fila < IxoStringGridJugadores.RowCount() && !esJugador; ++fila)
        esJugador = IxoStringGridJugadores.Cells(ColJugadores::Nombre, fila) == nombre;
    if (esJugador && !nombre.isEmpty()) {
        const QString experiencia = TextoHistorial("General", "LabelExperience", "Experience");
        const auto anadir = [&](const TIxoStringGrid& registro, bool habilidades) {
            for (int fila = 1; fila < registro.RowCount(); ++fila) {
                if (registro.Cells(1, fila) != nombre)
                    continue;
                // Writes into the blank last row and then adds another: the first entry goes to
                // row 1 and the count becomes 3. Skill entries take their label from the log,
                // experience entries a fixed text.
                const int f = lista.RowCount() - 1;
                lista.SetCells(0, f, registro.Cells(0, fila));
                lista.SetCells(1, f, habilidades ? registro.Cells(6, fila) : experiencia);
                lista.SetCells(2, f, registro.Cells(3, fila));
                lista.SetCells(3, f, registro.Cells(4, fila));
                lista.SetRowCount(f + 2);
            }
        };
        anadir(IxoStringGridCambiosHabilidades->Grid(), true);
        anadir(IxoStringGridCambiosExperiencia->Grid(), false);
        // Sorting waits until both logs are in, so that their entries are interleaved by date.
        OrdenarPorTemporadaSemana(lista, 0, false);
    }
    IxoStringGridCambiosJugador->Invalidar();
}

void TFEquipo::TabSheetCambiosTSIEnter()
{
    ComboBoxJugadorCambios2->clear();
    const QStringList nombres = NombresJugadores();
    ComboBoxJugadorCambios2->addItems(nombres);
    // Qt selects the first item when an empty chooser is filled; -1 undoes that, so the user has
    // to pick a player.
    ComboBoxJugadorCambios2->setCurrentIndex(-1);
}

void TFEquipo::ComboBoxJugadorCambios2Change()
{
    if (CargandoDatos)
        return;
    Label156->show();
    // Painted immediately because the work below blocks the event loop. Failures are absorbed, so
    // the label is hidden again in either case.
    Label156->repaint();
    try {
        LlenarCambiosTSI(IxoStringGridJugadores, ComboBoxJugadorCambios2->currentText(), InstantaneasGuardadas(),
                         QDate::currentDate(), RadioGroupCambiosTSI->ItemIndex() == 1, SemanaDeFechaOpciones,
                         IxoStringGridCambiosTSI->Grid());
    } catch (...) {
    }
    IxoStringGridCambiosTSI->Invalidar();
    Label156->hide();
}
