// The Youth tab's player details: personal data, comments, match output
// and the player's training counts.

#include "UAcademia.h"

#include "youth/BloquesTexto.h"
#include "youth/ColumnasAcademia.h"
#include "youth/EntrenamientoJuveniles.h"

#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "foundation/UTablas.h"
#include "gui/GridView.h"
#include "gui/UCalculoTemporada.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <exception>

namespace {

// Heading line that opens a player's block of initial comments in the academy memo. A block that
// opens with another line is shown among the training comments.
const QString kInicial = QStringLiteral("[Initial]");
// Same text as kTrainingLinea on the trainer page, which searches for this heading when it adds
// entries to a player's comments. The two must change together, or that page would no longer find
// the blocks written here.
const QString kEntrenamiento = QStringLiteral("[Training]");

// Splitting an empty string gives a list with one empty line, so an empty memo is turned into an
// empty list instead. Otherwise a blank memo would be stored with a line nobody typed.
QStringList LineasMemo(const QPlainTextEdit* memo)
{
    const QString texto = memo->toPlainText();
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

void AnadirLineas(QPlainTextEdit* memo, const QStringList& lineas)
{
    for (const QString& linea : lineas)
        memo->appendPlainText(linea);
}

// The index of a stored code among a combo's items (0 when the code is no
// number); -1 when it lies outside the list.
int IndiceCodigo(const QComboBox* combo, const QString& codigo)
{
    // In a combo of 9 items, code "3" selects index 3, while "9" or "-2" gives -1 and leaves
    // nothing selected.
    const int indice = EnteroDeTexto(codigo, 0);
    return indice >= 0 && indice < combo->count() ? indice : -1;
}

} // namespace

// Empties the detail sections before reading the clicked row, then fills each section in its own
// try block, so an exception in one does not keep the later ones from being filled.
void TFAcademia::IxoStringGridAcademiaJugadoresClick(TIxoStringGridView* lista)
{
    BorrarDatosPersonales();
    BorrarComentarios();
    BorrarRendimiento();
    BorrarLimite();
    BorrarEntrenoJuvenilesDetalle();
    const TIxoStringGrid& grid = lista->Grid();
    const int fila = lista->Row();
    const auto celda = [&](int col) { return grid.Cells(col, fila); };
    const QString id = celda(4);
    // The ID in column 4 is the key for the comments, the match output and the training counts, so
    // a row without one has nothing to look up.
    if (id.isEmpty()) {
        lista->Invalidar();
        return;
    }
    try {
        // A stored "[]" means the player has no number. It is shown as an empty field, and
        // BitBtnActualizarClick turns the empty field back into "[]".
        EditNumero->setText(celda(0) == QLatin1String("[]") ? QString() : celda(0));
        EditNombre->setText(celda(1));
        const int pais = EnteroDeTexto(celda(2), 0);
        ComboBoxNacionalidad->setCurrentIndex(-1);
        // Codes 1 to 166 give a country name; "0", "200" or text that is no number leaves the
        // field blank. The range is tested before the cast to quint16, where 65537 would wrap
        // round to 1.
        ComboBoxNacionalidad->setEditText(pais >= 1 && pais <= 166 ? NombrePais(quint16(pais)) : QString());
        // Checks the text just set against the combo's list and brings the flag into line with it.
        ComboBoxNacionalidadChange();
        EditPlayerID->setText(id);
        EditCumpleanos->setText(celda(5));
        EditEdad->setText(celda(6));
        EditNacimiento->setText(celda(9));
        EditPromocion->setText(celda(10));
        ComboBoxEspecialidad->setCurrentIndex(IndiceCodigo(ComboBoxEspecialidad, celda(7)));
        ComboBoxIconosCaras->setCurrentIndex(IndiceCodigo(ComboBoxIconosCaras, celda(16)));
        // Has to follow the filling of EditPlayerID, because it looks that ID up to decide whether
        // the update button is enabled.
        EditNombreChange();
    } catch (const std::exception&) {
    }
    try {
        EditComentariosNombre->setText(celda(1));
        EditComentariosPlayerID->setText(id);
        if (FTablas) {
            const QStringList& memo = FTablas->MemoAcademiaComentarios;
            for (const TBloqueTexto& bloque : BuscarBloques(memo, ClaveBloque::PlayerID, id)) {
                QStringList lineas = bloque.Lineas(memo);
                // The first line of a block is its heading: it picks the memo and is then dropped.
                // A block of "[Initial]", "Fast" puts "Fast" into MemoComentarios; with a
                // different heading the text goes to MemoComentarios2.
                const bool inicial = !lineas.isEmpty() && lineas.first() == kInicial;
                if (!lineas.isEmpty())
                    lineas.removeFirst();
                AnadirLineas(inicial ? MemoComentarios : MemoComentarios2, lineas);
            }
        }
    } catch (const std::exception&) {
    }
    try {
        EditRendimientoNombre->setText(celda(1));
        EditRendimientoPlayerID->setText(id);
        // Rows are appended from the grid's last row on, so this relies on BorrarRendimiento
        // having cut the grid back to one blank row.
        CargarTablaRendimiento(id, IxoStringGridJuvenilesRendimiento->Grid());
    } catch (const std::exception&) {
    }
    try {
        EditLimiteNombre->setText(celda(1));
        EditLimitePlayerID->setText(id);
        CargarDetallesLimite(id);
    } catch (const std::exception&) {
    }
    try {
        TIxoStringGrid& detalle = IxoStringGridJuvenilesEntrenoDetalles->Grid();
        // The ID in column 4 must be in place before the counts are loaded, since
        // CargarEntrenoJuvenilesDetalle resets just the rows that have one.
        for (int c : {0, 1, 2, 4})
            detalle.SetCells(c, 1, celda(c));
        CargarEntrenoJuvenilesDetalle(id);
    } catch (const std::exception&) {
    }
    lista->Invalidar();
}

// The update button is enabled only while the shown ID exists in the stored player table, as
// BitBtnActualizarClick changes an existing row and adds none.
void TFAcademia::EditNombreChange()
{
    bool conocido = false;
    const QString id = EditPlayerID->text();
    if (!id.isEmpty() && FTablas) {
        const TIxoStringGrid& tabla = FTablas->IxoStringGridAcademiaJugadores;
        for (int r = 0; r < tabla.RowCount() && !conocido; ++r)
            conocido = tabla.Cells(ColAcademia::Id, r) == id;
    }
    BitBtnActualizar->setEnabled(conocido);
}

void TFAcademia::ComboBoxNacionalidadChange()
{
    // Text that matches no country in the list is wiped, so the flag and the code saved later come
    // from a listed name or from an empty one.
    if (ComprobarTextoEnLista(ComboBoxNacionalidad) < 0) {
        ComboBoxNacionalidad->setCurrentIndex(-1);
        ComboBoxNacionalidad->setEditText(QString());
    }
    MostrarBandera(ImageNacionalidad, IndicePais(ComboBoxNacionalidad->currentText()));
}

void TFAcademia::SpeedButtonDateClick()
{
    PedirTemporadaSemana(EditPromocion);
}

// Finds the player's row by ID, writes the edited fields into it and saves the table. The age
// field is not written back.
void TFAcademia::BitBtnActualizarClick()
{
    try {
        if (FTablas) {
            TIxoStringGrid& tabla = FTablas->IxoStringGridAcademiaJugadores;
            const QString id = EditPlayerID->text();
            for (int r = 0; r < tabla.RowCount(); ++r) {
                // An empty ID is skipped explicitly, because it would otherwise match a blank row
                // of the table.
                if (id.isEmpty() || tabla.Cells(ColAcademia::Id, r) != id)
                    continue;
                // A combo with no selection has index -1, which is stored as code 0.
                const auto indice = [](const QComboBox* combo) { return QString::number(qMax(0, combo->currentIndex())); };
                tabla.SetCells(ColAcademia::Nombre, r, EditNombre->text());
                tabla.SetCells(ColAcademia::Pais, r, QString::number(IndicePais(ComboBoxNacionalidad->currentText())));
                tabla.SetCells(ColAcademia::Numero, r, EditNumero->text().isEmpty() ? QStringLiteral("[]") : EditNumero->text());
                tabla.SetCells(ColAcademia::Cumpleanos, r, EditCumpleanos->text());
                tabla.SetCells(ColAcademia::Nacimiento, r, EditNacimiento->text());
                tabla.SetCells(ColAcademia::Llegada, r, EditPromocion->text());
                tabla.SetCells(ColAcademia::Especialidad, r, indice(ComboBoxEspecialidad));
                tabla.SetCells(ColAcademia::Forma, r, indice(ComboBoxIconosCaras));
                TFTablas::SalvarTabla(tabla, tabla.Filename);
                break;
            }
        }
    } catch (const std::exception&) {
    }
    // Runs whether or not a row was changed, so the list is rebuilt from the table after an
    // exception too.
    IniciarJugadores();
}

void TFAcademia::EditComentariosPlayerIDChange()
{
    BitBtnComentariosActualizar->setEnabled(!EditComentariosPlayerID->text().isEmpty());
}

void TFAcademia::BitBtnComentariosActualizarClick()
{
    const QString id = EditComentariosPlayerID->text();
    if (id.isEmpty() || !FTablas)
        return;
    QStringList& memo = FTablas->MemoAcademiaComentarios;
    // The player's old blocks go first, since the two added below replace them. Several training
    // blocks loaded into one memo are thereby merged into one.
    QuitarBloques(memo, ClaveBloque::PlayerID, id);
    AnadirBloque(memo, ClaveBloque::PlayerID, id, QStringList{kInicial} + LineasMemo(MemoComentarios));
    AnadirBloque(memo, ClaveBloque::PlayerID, id, QStringList{kEntrenamiento} + LineasMemo(MemoComentarios2));
    if (GuardarMemoAcademia(memo, Ruta::AcademyPlayersComments))
        ShowMessage(TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageDone"), QStringLiteral("Done.")));
}

void TFAcademia::CargarTablaRendimiento(const QString& id, TIxoStringGrid& grid) const
{
    if (!FTablas || id.isEmpty())
        return;
    const TIxoStringGrid& salida = FTablas->IxoStringGridAcademiaRendimiento;
    const QString pais = PaisAcademia();
    try {
        for (int f : indiceRendimiento_.Filas(id)) {
            const auto celda = [&](int col) { return salida.Cells(col, f); };
            // The last row is the blank one to fill. With 2 rows the first match goes to row 1 and
            // the grid grows to 3, so the next match goes to row 2.
            const int fila = grid.RowCount() - 1;
            QString semana;
            // A date that cannot be converted leaves the season and week blank but keeps the match
            // in the list.
            try {
                semana = TemporadaSemanaHattrick(pais, celda(ColRendimiento::Fecha));
            } catch (const std::exception&) {
            }
            grid.SetCells(0, fila, semana);
            grid.SetCells(1, fila, celda(ColRendimiento::Fecha));
            grid.SetCells(2, fila, celda(ColRendimiento::Equipos));
            grid.SetCells(3, fila, NombreTipoPartido(celda(ColRendimiento::Tipo)));
            grid.SetCells(4, fila, celda(ColRendimiento::Estrellas));
            grid.SetCells(5, fila, NombrePosicionComportamiento(celda(ColRendimiento::Rol), celda(ColRendimiento::Comportamiento)));
            grid.SetCells(6, fila, celda(ColRendimiento::Forma));
            grid.SetRowCount(fila + 2);
        }
        // Sorted by the match date in column 1, not by the season and week text, which may be
        // blank.
        grid.SortByColumn(1, false);
    } catch (const std::exception&) {
    }
}

void TFAcademia::BorrarDatosPersonales()
{
    for (QLineEdit* edit : {EditNombre, EditPlayerID, EditPromocion, EditEdad, EditCumpleanos, EditNacimiento, EditNumero})
        edit->clear();
    ImageNacionalidad->clear();
    ComboBoxNacionalidad->setCurrentIndex(-1);
    ComboBoxNacionalidad->setEditText(QString());
    ComboBoxEspecialidad->setCurrentIndex(-1);
    ComboBoxIconosCaras->setCurrentIndex(-1);
}

void TFAcademia::BorrarComentarios()
{
    EditComentariosNombre->clear();
    EditComentariosPlayerID->clear();
    MemoComentarios->clear();
    MemoComentarios2->clear();
}

void TFAcademia::BorrarRendimiento()
{
    EditRendimientoNombre->clear();
    EditRendimientoPlayerID->clear();
    TIxoStringGrid& grid = IxoStringGridJuvenilesRendimiento->Grid();
    // Row 0 keeps the headings. The cells are emptied before the grid shrinks, so row 1 is left
    // blank for the next load.
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, fila, QString());
    grid.SetRowCount(2);
}

void TFAcademia::BorrarEntrenoJuvenilesDetalle()
{
    // No player chosen: the training types that no player of the academy
    // has had stay hidden, as in the training page's list.
    TIxoStringGrid& grid = IxoStringGridJuvenilesEntrenoDetalles->Grid();
    // Training types start at column 6. The widths come from the training page's list, where
    // CargarTablaEntrenamiento has set unused types to 0.
    for (int c = 6; c < grid.ColCount(); ++c) {
        IxoStringGridJuvenilesEntrenoDetalles->SetColWidths(c, IxoStringGridJuvenilesEntrenamiento->ColWidths(c));
        grid.SetCells(c, 1, CeldaEntrenamientoVacia);
    }
}

void TFAcademia::CargarEntrenoJuvenilesDetalle(const QString& id)
{
    try {
        TIxoStringGrid& grid = IxoStringGridJuvenilesEntrenoDetalles->Grid();
        // Puts back the empty value in rows that have an ID, so counts of the player shown before
        // do not remain under the new one.
        for (int fila = 1; fila < grid.RowCount(); ++fila)
            if (!grid.Cells(4, fila).isEmpty())
                for (int c = 6; c < grid.ColCount(); ++c)
                    grid.SetCells(c, fila, CeldaEntrenamientoVacia);
        CargarJuvenilEntrenamiento(id, grid, 1);
        for (int c = 6; c < grid.ColCount(); ++c) {
            bool vacia = true;
            // The last row is left out of the test, and the search stops at the first used cell.
            // With 3 rows, row 1 alone decides whether the column is shown.
            for (int fila = 1; fila < grid.RowCount() - 1 && vacia; ++fila)
                vacia = grid.Cells(c, fila) == CeldaEntrenamientoVacia;
            // Shown again for a player who has had the training.
            IxoStringGridJuvenilesEntrenoDetalles->SetColWidths(c, vacia ? 0 : 70);
        }
    } catch (const std::exception&) {
    }
}
