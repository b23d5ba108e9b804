// The training decimals of the details sheet: how far each player has come
// towards the next level of the trained skills, as a decimal digit in the
// group grids and as the gauges of the player shown.

#include "UEquipo.h"

#include "GruposJugadores.h"
#include "foundation/PersonalClub.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "platform/DecimalSeparator.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "foundation/Ajustes.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace {

// The club's training conditions, read afresh for every estimate.
struct Condiciones {
    // These stay texts because PorcentajeEntrenamiento takes them as such. The defaults stand in
    // for whatever the documents do not give.
    QString intensidad = QStringLiteral("1");
    QString condicion;
    QString entrenador = QStringLiteral("1");
    QString ayudantes = QStringLiteral("1");
};

// Gathers the values from three places: the training document for intensity and the trainer's id,
// the program ini for the condition share, and the club document for the assistants. The trainer's
// level is not read from the training document but looked up in the players table.
Condiciones LeerCondiciones(const TIxoStringGrid& jugadores)
{
    Condiciones c;
    try {
        XmlDocument entrenamiento;
        entrenamiento.LoadFromFile(CarpetaPrograma + Ruta::Training);
        const XmlNode equipo = entrenamiento.DocumentElement().Child(QStringLiteral("Team"));
        const QString nivel = equipo.Child(QStringLiteral("TrainingLevel")).Text();
        if (!nivel.isEmpty())
            c.intensidad = nivel;
        // The user's own setting and not part of the club's documents; "5" when the ini or the key
        // is missing.
        c.condicion = IniPrograma ? IniPrograma->ReadString(QStringLiteral("Entrenamiento"), QStringLiteral("Condicion"),
                                                            QStringLiteral("5"))
                                  : QStringLiteral("5");
        const QString entrenador = equipo.Child(QStringLiteral("Trainer")).Child(QStringLiteral("TrainerID")).Text();
        // An empty trainer id skips the search, since it could match a row without an id. If the
        // trainer is not in the table, the level stays at its default.
        for (int fila = 1; !entrenador.isEmpty() && fila <= jugadores.RowCount() - 2; ++fila)
            if (jugadores.Cells(ColJugadores::PlayerID, fila) == entrenador) {
                c.entrenador = jugadores.Cells(38, fila);
                break;
            }
        XmlDocument club;
        club.LoadFromFile(CarpetaPrograma + Ruta::Club);
        const QString ayudantes = LeerPersonalClub(club.DocumentElement().Child(QStringLiteral("Team"))).Ayudantes;
        if (!ayudantes.isEmpty())
            c.ayudantes = ayudantes;
    } catch (...) {
        // What could not be read keeps its default.
    }
    return c;
}

// Training code, group-table column and gauge (-1: none) of each skill, in
// the order the decimals are written.
struct Habilidad {
    // The code selects the weeks setting and is also handed to the calculation. The column is
    // valid both in the group grids and in the visible skills order, and the gauge is an index
    // into Gauges.
    const char* codigo;
    int columna;
    int gauge;
};
// The columns do not run in sequence and the gauges follow another order, so each line must keep
// its three values together. Column 23, passing, has no gauge.
constexpr Habilidad kHabilidades[] = {{"8", 19, 2}, {"5", 20, 3}, {"4", 21, 4},
                                      {"9", 22, 0}, {"3", 24, 1}, {"710", 23, -1}};

} // namespace

// Adds the user's training settings to the player's data and delegates the estimate to
// CalcularPorcentajeEntrenamiento. Both the decimals in the grids and the gauges come through
// here, so they agree for the same input.
int TFEquipo::PorcentajeEntrenamiento(const QString& codigo, const QString& nivel, const QString& nivelEntrenador,
                                      const QString& ayudantes, const QString& intensidad, const QString& condicion,
                                      const QString& edad, const QString& idJugador)
{
    // The setting is held in tenths of a week. Dividing by 10.0 keeps the fraction: 55 becomes
    // 5.5, where an integer division would give 5.
    const QString base = FormatoFijo(Ajustes().SemanasEntrenoCodigo(codigo) / 10.0, 1);
    const int porcentaje = CalcularPorcentajeEntrenamiento(
        base, nivel, edad, Ajustes().DecrementAge, nivelEntrenador, Ajustes().DecrementCoach,
        ayudantes, Ajustes().DecrementAssistants, intensidad, condicion,
        Ajustes().DecrementTraining, codigo, idJugador);
    // The upper limit of 99 matters to the grids: they show the result divided by ten, and 100
    // would give the two-digit decimal 10.
    return std::clamp(porcentaje, 0, 99);
}

// Exceptions stop here so that the cursor and the button are restored in every case. Qt stacks
// override cursors, so each one set needs exactly one restore.
void TFEquipo::BitBtnDetalleDecimalesClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BitBtnDetalleDecimales->setEnabled(false);
    try {
        DetallesDecimalesEntrenamiento();
    } catch (...) {
    }
    QApplication::restoreOverrideCursor();
    BitBtnDetalleDecimales->setEnabled(true);
}

// Rewrites the six skill cells of every player in the four groups. The conditions are read once
// for the whole run. The new texts go into the grids only; nothing is saved here.
void TFEquipo::DetallesDecimalesEntrenamiento()
{
    ErroresDecimales.clear();
    const Condiciones c = LeerCondiciones(IxoStringGridJugadores);
    const QChar separador = SeparadorDecimal();
    for (TIxoStringGrid* grid : GridsGrupos()) {
        for (int fila = 1; fila <= grid->RowCount() - 2; ++fila) {
            // The try surrounds one player. When a skill fails, his remaining skills are skipped,
            // those already written stay, and the run goes on with the next row, so a player adds
            // at most one line to the report.
            try {
                for (const Habilidad& h : kHabilidades) {
                    // A cell that already shows a digit is estimated from its level.
                    QString celda = grid->Cells(h.columna, fila);
                    // Cutting at the separator lets the run be repeated: "7.4" goes back to "7"
                    // before the new digit is added, where otherwise a second digit would pile up
                    // behind the first.
                    const qsizetype punto = celda.indexOf(separador);
                    if (punto >= 0)
                        celda = celda.left(punto);
                    const int digito = PorcentajeEntrenamiento(QLatin1String(h.codigo), celda, c.entrenador,
                                                               c.ayudantes, c.intensidad, c.condicion,
                                                               grid->Cells(ColJugadores::Edad, fila),
                                                               grid->Cells(ColJugadores::PlayerID, fila))
                                       / 10;
                    // With a level of 7, an estimate of 47 gives digit 4 and the cell "7.4". An
                    // estimate of 8 gives digit 0, and the cell shows plain "7", which also
                    // removes a digit from an earlier run.
                    grid->SetCells(h.columna, fila, digito > 0 ? celda + separador + QString::number(digito) : celda);
                }
            } catch (const Exception& e) {
                // Column 1 holds the player's name, so the report tells whose cells failed.
                ErroresDecimales << grid->Cells(1, fila) + QStringLiteral(": ") + e.Message();
            } catch (const std::exception& e) {
                ErroresDecimales << grid->Cells(1, fila) + QStringLiteral(": ") + QString::fromUtf8(e.what());
            }
        }
    }
    // The cells were changed through the grids, so the views are asked to repaint once all are
    // done.
    for (TIxoStringGridView* vista : {IxoStringGridJugador1, IxoStringGridJugador2, IxoStringGridJugador3,
                                      IxoStringGridJugador4})
        vista->Invalidar();
    // One report for the whole run, however many cells failed.
    if (!ErroresDecimales.isEmpty())
        MostrarError(QStringLiteral("Error PorcentajeEntreno\n") + ErroresDecimales.join(QLatin1Char('\n')));
}

// Sets the five gauges for one row of a group grid. The conditions are read again on each call,
// which loads the documents at every click on a player. There is no try here: an exception goes up
// to IxoStringGridJugador1Click, which catches it.
void TFEquipo::GaugesJugador(const TIxoStringGrid& grupo, int fila)
{
    const Condiciones c = LeerCondiciones(IxoStringGridJugadores);
    // Keeping, defending, playmaking, winger and scoring; each from the
    // level number of the player's cell.
    for (const Habilidad& h : kHabilidades) {
        // Must come before the cast to size_t below, which would turn -1 into a huge index.
        if (h.gauge < 0)
            continue;
        // Two characters are enough for any level: "7.4" is cut to "7." and becomes "7", "12.3"
        // becomes "12". Unreadable text counts as level 0.
        const QString nivel =
            QString::number(EnteroDeTexto(BorrarEspaciosySeparador(grupo.Cells(h.columna, fila).left(2)), 0));
        // The gauge shows the full percentage, 0 to 99, of which the grids show only the tens.
        Gauges[size_t(h.gauge)]->setValue(PorcentajeEntrenamiento(QLatin1String(h.codigo), nivel, c.entrenador,
                                                                  c.ayudantes, c.intensidad, c.condicion,
                                                                  grupo.Cells(ColJugadores::Edad, fila),
                                                                  grupo.Cells(ColJugadores::PlayerID, fila)));
    }
}
