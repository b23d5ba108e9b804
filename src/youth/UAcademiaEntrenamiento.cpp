// The Youth tab's trainer page: the trainer and trainings of each week,
// the weekly comments (decoded into the players' training comments), the
// training counts of every player and the weighted training value.

#include "UAcademia.h"

#include "youth/BloquesTexto.h"
#include "youth/ColumnasAcademia.h"
#include "youth/EntrenamientoJuveniles.h"

#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/GridView.h"
#include "platform/Clock.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include <exception>

namespace {

// Section holding the three weights, both in the program's settings and in the defaults file that
// BitBtnRestaurarClick reads.
const QString kSeccionPesos = QStringLiteral("JuvenilesEntrenamiento");
const QString kTrainingLinea = QStringLiteral("[Training]");

// Leaves the heading row and one blank row, the state from which the loaders below start: they
// write into the last row and then add a new one.
void VaciarGrid(TIxoStringGrid& grid)
{
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, fila, QString());
    grid.SetRowCount(2);
}

QString Hoy10()
{
    return Hoy().toString(QStringLiteral("yyyy-MM-dd"));
}

// Rows of the trainer table newest week first (blank rows last).
void OrdenarEntrenador(TIxoStringGrid& tabla)
{
    // The rows are copied out first because the sorted result is written back over the same cells.
    // Row 0 takes part in the sort: this table has no heading row.
    std::vector<std::vector<QString>> filas;
    for (int r = 0; r < tabla.RowCount(); ++r)
        filas.push_back(tabla.Rows(r));
    std::stable_sort(filas.begin(), filas.end(), [](const auto& a, const auto& b) {
        // With two blank weeks this returns false both ways, which the sort needs to treat them as
        // equal. With one blank, the row that has a week goes first.
        if (a[0].isEmpty() || b[0].isEmpty())
            return !a[0].isEmpty() && b[0].isEmpty();
        return CompararTemporadaSemana(a[0], b[0]) > 0;
    });
    for (int r = 0; r < tabla.RowCount(); ++r)
        for (int c = 0; c < tabla.ColCount(); ++c)
            tabla.SetCells(c, r, filas[size_t(r)][size_t(c)]);
}

} // namespace

// Shows the stored weeks and puts the newest week's trainer and trainings into the edit fields.
// The table itself is sorted, not a copy, so row 0 is the newest week from here on.
void TFAcademia::CargarTablaEntrenador()
{
    TIxoStringGrid& grid = IxoStringGridEntrenador->Grid();
    VaciarGrid(grid);
    if (!FTablas)
        return;
    try {
        TIxoStringGrid& tabla = FTablas->IxoStringGridAcademiaEntrenador;
        OrdenarEntrenador(tabla);
        // A training name that is not in the combo's list gives index -1 and is then set as edit
        // text, so a stored name is not lost from view.
        const auto poner = [](QComboBox* combo, const QString& texto) {
            combo->setCurrentIndex(combo->findText(texto));
            if (combo->currentIndex() < 0)
                combo->setEditText(texto);
        };
        poner(ComboBoxEntrenamiento1, tabla.Cells(ColEntrenador::Principal, 0));
        poner(ComboBoxEntrenamiento2, tabla.Cells(ColEntrenador::Secundario, 0));
        EditEntrenador->setText(tabla.Cells(ColEntrenador::Entrenador, 0));
        for (int r = 0; r < tabla.RowCount(); ++r) {
            if (tabla.Cells(ColEntrenador::Semana, r).isEmpty())
                continue;
            // The grid's last row is the spare blank one. Blank table rows were skipped above, so
            // the weeks follow each other without gaps.
            const int fila = grid.RowCount() - 1;
            for (int c = 0; c < 4; ++c)
                grid.SetCells(c, fila, tabla.Cells(c, r));
            grid.SetRowCount(fila + 2);
        }
    } catch (const std::exception&) {
    }
}

// Stores the three fields as the current week's entry. Nothing is written unless the trainer and
// both trainings are filled in.
void TFAcademia::BitBtnEntrenadorActualizarClick()
{
    if (EditEntrenador->text().isEmpty() || ComboBoxEntrenamiento1->currentText().isEmpty()
        || ComboBoxEntrenamiento2->currentText().isEmpty()) {
        ShowMessage(TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageCompleteAll"),
                                QStringLiteral("You must complete all data.")));
        return;
    }
    if (!FTablas)
        return;
    try {
        TIxoStringGrid& tabla = FTablas->IxoStringGridAcademiaEntrenador;
        // Sorting first brings the newest week to row 0, the one row compared with the current
        // week below.
        OrdenarEntrenador(tabla);
        const QString semana = SemanaActualAcademia();
        // The current week's row: the newest one when start-up has added
        // it (or a first row in an empty table).
        int fila = 0;
        // If row 0 is an earlier week, the entry goes into the last row and one more row is added:
        // with 5 rows it is written to row 4 and the table grows to 6. If row 0 is blank it is
        // used itself. If it already holds the current week, it is overwritten, so saving twice in
        // a week adds no second row.
        if (tabla.Cells(ColEntrenador::Semana, 0) != semana && !tabla.Cells(ColEntrenador::Semana, 0).isEmpty()
            && CompararTemporadaSemana(tabla.Cells(ColEntrenador::Semana, 0), semana) < 0) {
            fila = tabla.RowCount() - 1;
            tabla.SetRowCount(fila + 2);
        } else if (tabla.Cells(ColEntrenador::Semana, 0).isEmpty()) {
            tabla.SetRowCount(qMax(tabla.RowCount(), 2));
        }
        tabla.SetCells(ColEntrenador::Semana, fila, semana);
        tabla.SetCells(ColEntrenador::Principal, fila, ComboBoxEntrenamiento1->currentText());
        tabla.SetCells(ColEntrenador::Secundario, fila, ComboBoxEntrenamiento2->currentText());
        tabla.SetCells(ColEntrenador::Entrenador, fila, EditEntrenador->text());
        // Moves a row added at the end up to its place by week before the table is saved.
        OrdenarEntrenador(tabla);
        TFTablas::SalvarTabla(tabla, tabla.Filename);
    } catch (const std::exception&) {
    }
    // Also reached after an exception, so the page shows what the table holds rather than what was
    // typed.
    CargarTablaEntrenador();
}

// Both fields are cleared before the row is read, so a click on a blank row leaves no week to save
// comments under.
void TFAcademia::IxoStringGridEntrenadorClick()
{
    EditEntrenamientoSemana->clear();
    MemoEntrenamientoComments->clear();
    const TIxoStringGrid& grid = IxoStringGridEntrenador->Grid();
    const QString semana = grid.Cells(0, IxoStringGridEntrenador->Row());
    if (semana.isEmpty() || !FTablas)
        return;
    EditEntrenamientoSemana->setText(semana);
    const QStringList& memo = FTablas->MemoAcademiaEntrenamientoComentarios;
    for (const TBloqueTexto& bloque : BuscarBloques(memo, ClaveBloque::TrainingWeek, semana))
        for (const QString& linea : bloque.Lineas(memo))
            MemoEntrenamientoComments->appendPlainText(linea);
}

void TFAcademia::EditEntrenamientoSemanaChange()
{
    BitBtnEntrenamientoComentariosActualizar->setEnabled(!EditEntrenamientoSemana->text().isEmpty());
}

// Returns the ID of the listed player whose name occurs in the text, or an empty string if none is
// found.
QString TFAcademia::BuscarEntrenamientoJugador(const QString& texto) const
{
    const TIxoStringGrid& grid = IxoStringGridJuvenilesEntrenamiento->Grid();
    QStringList nombres;
    // Blank rows are collected too, so that a position in the name list maps straight to a grid
    // row: the names start at row 1, and index 2 is therefore row 3.
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        nombres << grid.Cells(1, fila);
    const int k = NombreCompletoEnTexto(texto, nombres);
    return k < 0 ? QString() : grid.Cells(4, k + 1);
}

// Saves the week's comments as one block, and then, if the check box is ticked, shares the text
// out among the players it names. The week's block is stored before the box is looked at, so it
// does not depend on the second step.
void TFAcademia::BitBtnEntrenamientoComentariosActualizarClick()
{
    const QString semana = EditEntrenamientoSemana->text();
    if (semana.isEmpty() || !FTablas)
        return;
    const QString texto = MemoEntrenamientoComments->toPlainText();
    const QStringList lineas = texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
    {
        QStringList& memo = FTablas->MemoAcademiaEntrenamientoComentarios;
        // Removing the week's old blocks first makes this a replacement; adding alone would show
        // old and new text together on the next click.
        QuitarBloques(memo, ClaveBloque::TrainingWeek, semana);
        AnadirBloque(memo, ClaveBloque::TrainingWeek, semana, lineas);
        GuardarMemoAcademia(memo, Ruta::AcademyTrainingComments);
    }
    if (!CheckBoxEntrenamiento->isChecked())
        return;
    try {
        // Each paragraph naming a listed player becomes the newest entry of
        // his training comments, under a dated heading.
        const QString fecha = EditEntrenamientoFecha->text();
        QString cabecera;
        // If the date cannot be converted, the heading is just the four spaces and the date as
        // typed, and the comments are still shared out.
        try {
            cabecera = TemporadaSemanaHattrick(PaisAcademia(), fecha);
        } catch (const std::exception&) {
        }
        cabecera += QStringLiteral("    ") + fecha;
        QList<QStringList> parrafos;
        QStringList actual;
        // Blank lines separate paragraphs, and several in a row do not create empty ones: "A",
        // "B", "", "", "C" gives the paragraphs A-B and C.
        for (const QString& linea : lineas) {
            if (linea.isEmpty()) {
                if (!actual.isEmpty())
                    parrafos << actual;
                actual.clear();
            } else {
                actual << linea;
            }
        }
        // Text that does not end in a blank line still has its last paragraph open here.
        if (!actual.isEmpty())
            parrafos << actual;
        QStringList& memo = FTablas->MemoAcademiaComentarios;
        for (const QStringList& parrafo : std::as_const(parrafos)) {
            const QStringList entrada = QStringList{cabecera} + parrafo;
            // A paragraph that names no listed player is skipped here, but it remains in the
            // week's comments saved above.
            const QString id = BuscarEntrenamientoJugador(entrada.join(QStringLiteral("\r\n")));
            if (id.isEmpty())
                continue;
            QStringList nuevas = entrada;
            // The memo is searched again for each paragraph, so two paragraphs about the same
            // player both survive: the second finds the block the first has just written and is
            // placed on top of it.
            for (const TBloqueTexto& bloque : BuscarBloques(memo, ClaveBloque::PlayerID, id)) {
                QStringList viejas = bloque.Lineas(memo);
                // Passes over the player's initial comments, which share the same ID, so they are
                // left as they are.
                if (viejas.isEmpty() || viejas.first() != kTrainingLinea)
                    continue;
                viejas.removeFirst();
                // The old entries follow the new one after a blank line. Their heading was removed
                // above, as a single one is put back when the block is added.
                nuevas << QString() << viejas;
                QuitarBloque(memo, bloque);
                // The list of blocks was made before this removal, so the loop ends here instead
                // of reading further blocks from a changed memo.
                break;
            }
            AnadirBloque(memo, ClaveBloque::PlayerID, id, QStringList{kTrainingLinea} + nuevas);
        }
        // One save covers the whole batch, after the last paragraph has been placed.
        if (GuardarMemoAcademia(memo, Ruta::AcademyPlayersComments))
            ShowMessage(TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageDone"), QStringLiteral("Done.")));
    } catch (const std::exception&) {
    }
}

// Builds one row for each listed player with an ID, then hides the training types nobody has had.
// It reads the player list on screen, so that list has to be filled first.
void TFAcademia::CargarTablaEntrenamiento()
{
    TIxoStringGrid& grid = IxoStringGridJuvenilesEntrenamiento->Grid();
    VaciarGrid(grid);
    try {
        const TIxoStringGrid& jugadores = IxoStringGridAcademiaJugadores->Grid();
        for (int r = 1; r < jugadores.RowCount(); ++r) {
            if (jugadores.Cells(4, r).isEmpty())
                continue;
            const int fila = grid.RowCount() - 1;
            for (int c = 0; c <= 4; ++c)
                grid.SetCells(c, fila, jugadores.Cells(c, r));
            // The list's column 6, which the details page shows as the age, moves to column 5 here
            // because training types start at column 6.
            grid.SetCells(5, fila, jugadores.Cells(6, r));
            // The empty value is set before the counts are loaded, so types the player has not had
            // can be recognised by the test below.
            for (int c = 6; c < grid.ColCount(); ++c)
                grid.SetCells(c, fila, CeldaEntrenamientoVacia);
            CargarJuvenilEntrenamiento(jugadores.Cells(4, r), grid, fila);
            grid.SetRowCount(fila + 2);
        }
        for (int c = 6; c < grid.ColCount(); ++c) {
            bool vacia = true;
            // The last row is the spare one and belongs to no player, so it has no say in whether
            // a column is used.
            for (int fila = 1; fila < grid.RowCount() - 1 && vacia; ++fila)
                vacia = grid.Cells(c, fila) == CeldaEntrenamientoVacia;
            IxoStringGridJuvenilesEntrenamiento->SetColWidths(c, vacia ? 0 : 70);
        }
    } catch (const std::exception&) {
    }
}

// Passes the stored weeks and their index to the free function of the same name. The leading :: is
// needed because the plain name would mean this member.
void TFAcademia::CargarJuvenilEntrenamiento(const QString& id, TIxoStringGrid& grid, int fila) const
{
    if (!FTablas)
        return;
    const TIxoStringGrid& semanas = FTablas->IxoStringGridAcademiaEntrenamientoSemanas;
    ::CargarJuvenilEntrenamiento(id, semanas, indiceSemanas_, grid, fila);
}

// Splits the clicked training cell into its eight position counts and rates them.
void TFAcademia::IxoStringGridJuvenilesEntrenamientoClick()
{
    EditJuvenilesEntrenamiento->clear();
    EditJuvenilesValoracionEntrenamiento->clear();
    for (QLineEdit* edit : EditJuvenilesEntrenamientoPos)
        edit->clear();
    const TIxoStringGrid& grid = IxoStringGridJuvenilesEntrenamiento->Grid();
    const int col = IxoStringGridJuvenilesEntrenamiento->Col();
    const QString celda = grid.Cells(col, IxoStringGridJuvenilesEntrenamiento->Row());
    // Columns 0 to 5 describe the player and have no counts to split.
    if (col >= 6 && !celda.isEmpty()) {
        EditJuvenilesEntrenamiento->setText(grid.Cells(col, 0));
        QString c[8];
        for (int k = 0; k < 8; ++k) {
            // PosicionCelda counts positions from 1 while the array starts at 0, so c[0] holds
            // position 1 and c[7] position 8.
            c[k] = PosicionCelda(k + 1, celda);
            EditJuvenilesEntrenamientoPos[size_t(k)]->setText(c[k]);
        }
        // The weights are passed as the text of three labels, not as slider values, so those
        // labels must be up to date before this call.
        EditJuvenilesValoracionEntrenamiento->setText(CalcularValoracionEntrenamiento(
            c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], Label89->text(), Label93->text(), LabelJuvenilesTipoPartido2->text()));
    }
    IxoStringGridJuvenilesEntrenamiento->Invalidar();
}

void TFAcademia::CargarDatosDefectoJuvenilesEntrenamiento()
{
    // Setting a slider can lead to TrackBarChange, which saves all three weights. Without the
    // flag, the first setValue would write the other two sliders' old positions over the stored
    // ones before they are read.
    CargandoAjustesAcademia = true;
    if (IniPrograma) {
        TrackBarJuvenilesTipoPartido2->setValue(IniPrograma->ReadInteger(kSeccionPesos, QStringLiteral("Amistoso"), 5));
        TrackBarJuvenilesTipoEntreno2->setValue(IniPrograma->ReadInteger(kSeccionPesos, QStringLiteral("EntrenamientoSecundario"), 8));
        TrackBarJuvenilesTipoPosicion2->setValue(IniPrograma->ReadInteger(kSeccionPesos, QStringLiteral("PosicionSecundaria"), 5));
    }
    EditEntrenamientoFecha->setText(Hoy10());
    CargandoAjustesAcademia = false;
}

void TFAcademia::GuardarDatosDefectoJuvenilesEntrenamiento()
{
    if (CargandoAjustesAcademia || !IniPrograma)
        return;
    IniPrograma->WriteInteger(kSeccionPesos, QStringLiteral("Amistoso"), TrackBarJuvenilesTipoPartido2->value());
    IniPrograma->WriteInteger(kSeccionPesos, QStringLiteral("EntrenamientoSecundario"), TrackBarJuvenilesTipoEntreno2->value());
    IniPrograma->WriteInteger(kSeccionPesos, QStringLiteral("PosicionSecundaria"), TrackBarJuvenilesTipoPosicion2->value());
    // Without a team ID, or with "0", the weights change in the settings object but its file is
    // not updated here.
    if (!IdEquipo.isEmpty() && IdEquipo != QLatin1String("0"))
        IniPrograma->UpdateFile();
}

void TFAcademia::BitBtnRestaurarClick()
{
    CargandoAjustesAcademia = true;
    try {
        const IniFile defectos(CarpetaPrograma + Ruta::Defaults);
        // A weight missing from the defaults file falls back to 5, 8 and 5 in turn, the same
        // values used when the settings are loaded.
        TrackBarJuvenilesTipoPartido2->setValue(defectos.ReadInteger(kSeccionPesos, QStringLiteral("Amistoso"), 5));
        TrackBarJuvenilesTipoEntreno2->setValue(defectos.ReadInteger(kSeccionPesos, QStringLiteral("EntrenamientoSecundario"), 8));
        TrackBarJuvenilesTipoPosicion2->setValue(defectos.ReadInteger(kSeccionPesos, QStringLiteral("PosicionSecundaria"), 5));
    } catch (const std::exception&) {
    }
    // Placed after the try block so that an exception also clears the flag; left set, it would
    // stop later weight changes from being saved. The saves suppressed above are then made up for
    // by one call.
    CargandoAjustesAcademia = false;
    GuardarDatosDefectoJuvenilesEntrenamiento();
}

void TFAcademia::TrackBarChange(QSlider* barra, QLabel* etiqueta)
{
    // Sliders hold whole tenths, so position 8 is shown as 0.8. The label is updated even while
    // settings are loading, when the save below returns at once.
    etiqueta->setText(FormatoFijo(barra->value() / 10.0, 1));
    GuardarDatosDefectoJuvenilesEntrenamiento();
}
