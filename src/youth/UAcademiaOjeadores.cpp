// The Youth tab's scouts page: the scouts the club employs and the offers
// each one brought, both typed in by the user.

#include "UAcademia.h"

#include "youth/BloquesTexto.h"
#include "youth/ColumnasAcademia.h"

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

// First line of a block that holds an offer. Ofertas ignores blocks that start with anything else,
// so changing this text would hide the offers already saved.
const QString kOferta = QStringLiteral("[Offer]");
const QString kTresBlancos = QStringLiteral("   ");

// Keeps the header and leaves a single blank row, which the loaders fill before adding the next.
// Clearing comes before shrinking because row 1 stays in the grid.
void VaciarGrid(TIxoStringGrid& grid)
{
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, fila, QString());
    grid.SetRowCount(2);
}

// Removes both the selection and any text typed by hand, so that currentText is empty when the
// form is checked.
void VaciarCombo(QComboBox* combo)
{
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

// The offers of a scout: his closed blocks that are offers, with their
// lines after the markers (week, position, country, region, proposal, of,
// promoted, name, comments...).
std::vector<QStringList> Ofertas(const QStringList& memo, const QString& ojeador)
{
    std::vector<QStringList> ofertas;
    for (const TBloqueTexto& bloque : BuscarBloques(memo, ClaveBloque::ScoutName, ojeador)) {
        const QStringList lineas = bloque.Lineas(memo);
        // At least nine lines are required: the marker and eight fields. With the marker removed,
        // o[0] to o[7] can be read without further checks, and the comments start at o[8].
        if (lineas.size() >= 9 && lineas.first() == kOferta)
            ofertas.push_back(lineas.mid(1));
    }
    return ofertas;
}

// "Player" selects the warning about a scout and all his offers. Any other key gives the one about
// a single offer. Only an Ok answer returns true.
bool Confirmar(const QString& claveTexto)
{
    const QString titulo = TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageDeleteConfirmationTitle"),
                                       QStringLiteral("Delete"));
    const QString primero = claveTexto == QLatin1String("Player")
                                ? TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageDeleteConfirmationPlayer"),
                                              QStringLiteral("The scout and all his offers will be deleted."))
                                : TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageDeleteConfirmationText1"),
                                              QStringLiteral("The offer will be deleted."));
    const QString segundo = TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageDeleteConfirmationText2"),
                                        QStringLiteral("Do you want to continue?"));
    return Mensajes().PreguntarConTitulo(titulo, primero + QLatin1Char('\n') + segundo, Respuesta::Cancel) == Respuesta::Ok;
}

} // namespace

void TFAcademia::CargarTablaOjeadores()
{
    TIxoStringGrid& grid = IxoStringGridAcademiaOjeadores->Grid();
    VaciarGrid(grid);
    if (!FTablas)
        return;
    try {
        const TIxoStringGrid& tabla = FTablas->IxoStringGridAcademiaOjeadores;
        for (int r = 0; r < tabla.RowCount(); ++r) {
            // Skips rows without a name, such as the spare one that BitBtnAnadirOjeadorClick
            // leaves at the end of the table.
            if (tabla.Cells(ColOjeadores::Nombre, r).isEmpty())
                continue;
            const int fila = grid.RowCount() - 1;
            // Columns keep the same index in the grid as in the table, so the ColOjeadores
            // constants work on both. Column 5 is not copied.
            for (int c : {0, 1, 2, 3, 4, 6})
                grid.SetCells(c, fila, tabla.Cells(c, r));
            grid.SetRowCount(fila + 2);
        }
        grid.SortByColumn(ColOjeadores::Posicion, false);
    } catch (const std::exception&) {
    }
}

void TFAcademia::CargarTablaOjeadoresOfertas()
{
    TIxoStringGrid& grid = IxoStringGridOjeadoresOfertas->Grid();
    VaciarGrid(grid);
    // The offers belong to the scout named in EditOjeadoresOfertaNombre, so that field must be set
    // before this call. When it is empty, the grid just stays blank.
    if (!FTablas || EditOjeadoresOfertaNombre->text().isEmpty())
        return;
    try {
        for (const QStringList& o : Ofertas(FTablas->MemoAcademiaOjeadoresOfertas, EditOjeadoresOfertaNombre->text())) {
            const int fila = grid.RowCount() - 1;
            // Column 0 holds the week, which the click and delete handlers read back to find the
            // offer again.
            grid.SetCells(0, fila, o[0]);
            grid.SetCells(1, fila, o[1]);
            grid.SetCells(2, fila, o[2]);
            // Grid column 3 is not filled, so from the region on each field lands one column
            // further right than its place in the block: o[3] goes to column 4 and o[7] to column
            // 8.
            grid.SetCells(4, fila, o[3]);
            grid.SetCells(5, fila, kTresBlancos + o[4]);
            grid.SetCells(6, fila, kTresBlancos + o[5]);
            grid.SetCells(7, fila, o[6]);
            grid.SetCells(8, fila, o[7]);
            grid.SetRowCount(fila + 2);
        }
        grid.SortByColumn(0, false);
    } catch (const std::exception&) {
    }
}

void TFAcademia::BorrarDatosOjeadores()
{
    // EditOjeadoresOfertaNombre is the key for the offers shown, so it is emptied together with
    // the offers grid and the comments below.
    for (QLineEdit* edit : {EditNombreOjeador, EditLlamadaOjeador, EditEdadOjeador, EditRegionOjeador, EditOjeadoresOfertaNombre})
        edit->clear();
    VaciarCombo(ComboBoxPosicionOjeador);
    VaciarCombo(ComboBoxPaisOjeador);
    ImagePaisOjeador->clear();
    VaciarGrid(IxoStringGridOjeadoresOfertas->Grid());
    BorrarDatosOjeadoresOferta();
}

void TFAcademia::BorrarDatosOjeadoresOferta()
{
    MemoOjeadoresOferta->clear();
}

// Empties the form for a new offer, including the chosen scout. The offer being viewed has its own
// fields and is not touched.
void TFAcademia::BorrarDatosOjeadoresOfertaAnadir()
{
    for (QComboBox* combo : {ComboBoxOjeadoresOfertaAnadir, ComboBoxOjeadoresOfertaPosicionAnadir, ComboBoxOjeadoresOfertaPaisAnadir,
                             ComboBoxOjeadoresOfertaAnadir1, ComboBoxOjeadoresOfertaAnadir2, ComboBoxOjeadoresOfertaPromocionAnadir})
        VaciarCombo(combo);
    EditOjeadoresOfertaPromocion->clear();
    EditOjeadoresOfertaRegionAnadir->clear();
    EditOjeadoresOfertaNombreAnadir->clear();
    MemoOjeadoresOfertaAnadir->clear();
    ImageOjeadoresOfertaAnadir->clear();
}

void TFAcademia::IxoStringGridAcademiaOjeadoresClick()
{
    // Everything is cleared first, so a click on the blank row leaves an empty form and no offers
    // from the scout shown before.
    BorrarDatosOjeadores();
    const TIxoStringGrid& grid = IxoStringGridAcademiaOjeadores->Grid();
    const int fila = IxoStringGridAcademiaOjeadores->Row();
    const QString nombre = grid.Cells(ColOjeadores::Nombre, fila);
    if (!nombre.isEmpty()) {
        EditNombreOjeador->setText(nombre);
        EditLlamadaOjeador->setText(grid.Cells(ColOjeadores::Llamada, fila));
        EditEdadOjeador->setText(grid.Cells(ColOjeadores::Edad, fila));
        // findText gives -1 for a text that is not in the combo, which leaves nothing selected.
        ComboBoxPosicionOjeador->setCurrentIndex(ComboBoxPosicionOjeador->findText(grid.Cells(ColOjeadores::Posicion, fila)));
        // The table stores the country as a number. Only 1 to 166 are turned into a name; anything
        // else, or a cell that is no number, searches for an empty text.
        const int pais = EnteroDeTexto(grid.Cells(ColOjeadores::Pais, fila), 0);
        ComboBoxPaisOjeador->setCurrentIndex(
            ComboBoxPaisOjeador->findText(pais >= 1 && pais <= 166 ? NombrePais(quint16(pais)) : QString()));
        EditRegionOjeador->setText(grid.Cells(6, fila));
        // Called after all the fields are filled because, besides showing the flag, it works out
        // which scout buttons are enabled from those fields.
        ComboBoxPaisOjeadorChange();
        // Must be set before CargarTablaOjeadoresOfertas below, which reads the scout's name from
        // this field.
        EditOjeadoresOfertaNombre->setText(nombre);
    }
    IxoStringGridAcademiaOjeadores->Invalidar();
    CargarTablaOjeadoresOfertas();
}

void TFAcademia::IxoStringGridOjeadoresOfertasClick()
{
    BorrarDatosOjeadoresOferta();
    // The delete button stays off until the offer of the selected row has been found in the stored
    // text.
    BitBtnOjeadoresOfertaBorrar->setEnabled(false);
    const QString semana = IxoStringGridOjeadoresOfertas->Grid().Cells(0, IxoStringGridOjeadoresOfertas->Row());
    if (semana.isEmpty() || !FTablas)
        return;
    for (const QStringList& o : Ofertas(FTablas->MemoAcademiaOjeadoresOfertas, EditOjeadoresOfertaNombre->text())) {
        // The week identifies an offer within one scout. BitBtnOjeadoresOfertaAnadirClick refuses
        // a second offer with the same week, so the first match is enough.
        if (o[0] != semana)
            continue;
        // The comments are whatever follows the eight fields, one line of the block for each line
        // of text. A block with only the fields adds nothing here.
        for (const QString& linea : o.mid(8))
            MemoOjeadoresOferta->appendPlainText(linea);
        BitBtnOjeadoresOfertaBorrar->setEnabled(true);
        break;
    }
}

// Decides which scout buttons can be used. Update and delete need a name already in the grid,
// while add needs a new name and all six fields filled, so add is never enabled together with the
// other two.
void TFAcademia::EditNombreOjeadorChange()
{
    const TIxoStringGrid& grid = IxoStringGridAcademiaOjeadores->Grid();
    bool existe = false;
    // The name is compared exactly, including upper and lower case. An empty name never counts as
    // existing, and the last row of the grid is left out.
    for (int fila = 1; fila < grid.RowCount() - 1 && !existe; ++fila)
        existe = !EditNombreOjeador->text().isEmpty() && grid.Cells(ColOjeadores::Nombre, fila) == EditNombreOjeador->text();
    BitBtnActualizarOjeador->setEnabled(existe);
    BitBtnBorrarOjeador->setEnabled(existe);
    const bool completo = !EditNombreOjeador->text().isEmpty() && !EditLlamadaOjeador->text().isEmpty()
                          && !EditEdadOjeador->text().isEmpty() && !ComboBoxPosicionOjeador->currentText().isEmpty()
                          && !ComboBoxPaisOjeador->currentText().isEmpty() && !EditRegionOjeador->text().isEmpty();
    BitBtnAnadirOjeador->setEnabled(!existe && completo);
}

void TFAcademia::ComboBoxPaisOjeadorChange()
{
    // A typed text that matches no entry is wiped, so only a country from the list can stay in the
    // field and be saved.
    if (ComprobarTextoEnLista(ComboBoxPaisOjeador) < 0)
        VaciarCombo(ComboBoxPaisOjeador);
    MostrarBandera(ImagePaisOjeador, IndicePais(ComboBoxPaisOjeador->currentText()));
    // The country is one of the fields needed to add a scout, so the buttons are worked out again
    // here.
    EditNombreOjeadorChange();
}

void TFAcademia::ComboBoxOjeadoresOfertaPaisAnadirChange()
{
    // Works like the scout's country field, but there are no buttons to refresh: this form is
    // checked when the offer is added.
    if (ComprobarTextoEnLista(ComboBoxOjeadoresOfertaPaisAnadir) < 0)
        VaciarCombo(ComboBoxOjeadoresOfertaPaisAnadir);
    MostrarBandera(ImageOjeadoresOfertaAnadir, IndicePais(ComboBoxOjeadoresOfertaPaisAnadir->currentText()));
}

void TFAcademia::ComboBoxOjeadoresOfertaPromocionAnadirChange()
{
    if (ComprobarTextoEnLista(ComboBoxOjeadoresOfertaPromocionAnadir) < 0)
        VaciarCombo(ComboBoxOjeadoresOfertaPromocionAnadir);
    // Position 0 is the entry that counts as promoted. The player's name and its label are shown
    // only then, and an empty combo hides them as well.
    const bool si = ComboBoxOjeadoresOfertaPromocionAnadir->currentIndex() == 0;
    EditOjeadoresOfertaNombreAnadir->setVisible(si);
    Label79->setVisible(si);
}

// Adds the form as a new row without checking the fields or looking for a repeated name. It
// depends on EditNombreOjeadorChange to enable the button only when the data is complete and the
// name is new.
void TFAcademia::BitBtnAnadirOjeadorClick()
{
    if (!FTablas)
        return;
    try {
        TIxoStringGrid& tabla = FTablas->IxoStringGridAcademiaOjeadores;
        // The last row of the table is the spare one. It is filled, and setting the count to fila
        // + 2 leaves a new spare behind it.
        const int fila = tabla.RowCount() - 1;
        tabla.SetCells(ColOjeadores::Nombre, fila, EditNombreOjeador->text());
        tabla.SetCells(ColOjeadores::Llamada, fila, EditLlamadaOjeador->text());
        tabla.SetCells(ColOjeadores::Edad, fila, EditEdadOjeador->text());
        tabla.SetCells(ColOjeadores::Posicion, fila, ComboBoxPosicionOjeador->currentText());
        // Stored as a number, which IxoStringGridAcademiaOjeadoresClick turns back into a name.
        tabla.SetCells(ColOjeadores::Pais, fila, QString::number(IndicePais(ComboBoxPaisOjeador->currentText())));
        tabla.SetCells(ColOjeadores::Region, fila, EditRegionOjeador->text());
        tabla.SetRowCount(fila + 2);
        TFTablas::SalvarTabla(tabla, tabla.Filename);
    } catch (const std::exception&) {
    }
    CargarTablaOjeadores();
    BorrarDatosOjeadores();
}

// An update removes the old row and adds the form again as a new one, so the scout moves to the
// end of the table. The name is the key that finds the old row.
void TFAcademia::BitBtnActualizarOjeadorClick()
{
    if (!FTablas)
        return;
    TIxoStringGrid& tabla = FTablas->IxoStringGridAcademiaOjeadores;
    for (int r = 0; r < tabla.RowCount() - 1; ++r)
        if (tabla.Cells(ColOjeadores::Nombre, r) == EditNombreOjeador->text()) {
            // The search stops after the removal because the rows below have moved and the loop's
            // positions no longer fit. Saving is left to BitBtnAnadirOjeadorClick, which writes
            // the table once with the new row in it.
            BorrarFilaGrid(tabla, quint16(r));
            break;
        }
    BitBtnAnadirOjeadorClick();
}

void TFAcademia::BitBtnBorrarOjeadorClick()
{
    if (!FTablas || !Confirmar(QStringLiteral("Player")))
        return;
    // The name is kept in a variable because it is needed for both the scout's row and his offers.
    const QString nombre = EditNombreOjeador->text();
    TIxoStringGrid& tabla = FTablas->IxoStringGridAcademiaOjeadores;
    for (int r = 0; r < tabla.RowCount() - 1; ++r)
        if (tabla.Cells(ColOjeadores::Nombre, r) == nombre) {
            BorrarFilaGrid(tabla, quint16(r));
            TFTablas::SalvarTabla(tabla, tabla.Filename);
            break;
        }
    // The offers are stored apart from the scouts and linked by name only. If they stayed, a new
    // scout with the same name would inherit them.
    QuitarBloques(FTablas->MemoAcademiaOjeadoresOfertas, ClaveBloque::ScoutName, nombre);
    GuardarMemoAcademia(FTablas->MemoAcademiaOjeadoresOfertas, Ruta::AcademyScoutsOffers);
    CargarTablaOjeadores();
    BorrarDatosOjeadores();
}

void TFAcademia::SpeedButton1Click()
{
    PedirTemporadaSemana(EditOjeadoresOfertaPromocion);
}

void TFAcademia::BitBtnOjeadoresOfertaAnadirClick()
{
    if (!FTablas)
        return;
    const QString ojeador = ComboBoxOjeadoresOfertaAnadir->currentText();
    // The field named for the promotion holds the week of the offer, which SpeedButton1Click asks
    // the user for.
    const QString semana = EditOjeadoresOfertaPromocion->text();
    const QString comentarios = MemoOjeadoresOfertaAnadir->toPlainText();
    // Each of these texts must be filled in. The player's name is left out of the check, since its
    // field is visible only for a promoted player.
    for (const QString& texto : {ojeador, semana, ComboBoxOjeadoresOfertaPosicionAnadir->currentText(),
                                 ComboBoxOjeadoresOfertaPaisAnadir->currentText(), EditOjeadoresOfertaRegionAnadir->text(),
                                 comentarios, ComboBoxOjeadoresOfertaAnadir1->currentText(),
                                 ComboBoxOjeadoresOfertaAnadir2->currentText(),
                                 ComboBoxOjeadoresOfertaPromocionAnadir->currentText()}) {
        if (texto.isEmpty()) {
            ShowMessage(TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageCompleteAll"),
                                    QStringLiteral("You must complete all data.")));
            return;
        }
    }
    QStringList& memo = FTablas->MemoAcademiaOjeadoresOfertas;
    // The same scout cannot have two offers in one week, because viewing and deleting find an
    // offer by its week. Other scouts may use that week.
    for (const QStringList& o : Ofertas(memo, ojeador))
        if (o[0] == semana) {
            ShowMessage(TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageErrorExists"),
                                    QStringLiteral("Error. This line exists.")));
            return;
        }
    // The order of these lines is the format that Ofertas and CargarTablaOjeadoresOfertas read by
    // position. The name line is written even when empty, otherwise the first comment line would
    // be taken for the name.
    QStringList lineas = {kOferta,
                          semana,
                          ComboBoxOjeadoresOfertaPosicionAnadir->currentText(),
                          QString::number(IndicePais(ComboBoxOjeadoresOfertaPaisAnadir->currentText())),
                          EditOjeadoresOfertaRegionAnadir->text(),
                          ComboBoxOjeadoresOfertaAnadir1->currentText(),
                          ComboBoxOjeadoresOfertaAnadir2->currentText(),
                          ComboBoxOjeadoresOfertaPromocionAnadir->currentText(),
                          EditOjeadoresOfertaNombreAnadir->text()};
    // Comments go in as separate lines, so a text of three lines gives a block of 9 + 3 = 12
    // lines.
    lineas << comentarios.split(QLatin1Char('\n'));
    AnadirBloque(memo, ClaveBloque::ScoutName, ojeador, lineas);
    GuardarMemoAcademia(memo, Ruta::AcademyScoutsOffers);
    BorrarDatosOjeadoresOfertaAnadir();
    // Repeats the click on the scouts' grid to refresh the page. It shows the scout selected
    // there, who need not be the one who received the new offer.
    IxoStringGridAcademiaOjeadoresClick();
}

void TFAcademia::BitBtnOjeadoresOfertaBorrarClick()
{
    if (!FTablas || !Confirmar(QStringLiteral("Offer")))
        return;
    // The week of the selected row, together with the scout's name, identifies the block to
    // remove.
    const QString semana = IxoStringGridOjeadoresOfertas->Grid().Cells(0, IxoStringGridOjeadoresOfertas->Row());
    QStringList& memo = FTablas->MemoAcademiaOjeadoresOfertas;
    for (const TBloqueTexto& bloque : BuscarBloques(memo, ClaveBloque::ScoutName, EditOjeadoresOfertaNombre->text())) {
        const QStringList lineas = bloque.Lineas(memo);
        // Only a closed block whose first two lines are the offer marker and this week is removed.
        // The size is tested before the lines are read, so a shorter block is passed over.
        if (bloque.cerrado && lineas.size() >= 2 && lineas[0] == kOferta && lineas[1] == semana) {
            QuitarBloque(memo, bloque);
            GuardarMemoAcademia(memo, Ruta::AcademyScoutsOffers);
            // The list of blocks was built before the removal changed the text, so the loop must
            // not go on with the remaining ones.
            break;
        }
    }
    // Reloads the scout's form and offers, which also empties the comments of the deleted offer.
    // It runs when no block matched as well.
    IxoStringGridAcademiaOjeadoresClick();
}
