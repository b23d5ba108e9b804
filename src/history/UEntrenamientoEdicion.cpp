// The Training tab's editing: starting and stopping the tracking of a
// player, correcting a week's minutes and level-up mark and a week's
// training in the coach table; and the tab's language texts with the
// translation of its stored texts after a change of language.

#include "UEntrenamiento.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UTraduccion.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "foundation/UTablas.h"
#include "squad/UEquipo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kTraining = QStringLiteral("Training");
const QString kTeam = QStringLiteral("Team");

QString T(const QString& clave, const QString& porDefecto = QString())
{
    return TextoIdioma(kTraining, clave, porDefecto);
}

QString G(const QString& clave, const QString& porDefecto = QString())
{
    return TextoIdioma(kGeneral, clave, porDefecto);
}

// Stops at the shorter of the list and the grid: surplus texts are dropped and surplus columns
// keep the heading they had.
void Cabecera(TIxoStringGrid& grid, const QStringList& textos)
{
    for (int c = 0; c < textos.size() && c < grid.ColCount(); ++c)
        grid.SetCells(c, 0, textos[c]);
}

} // namespace

void TFEntrenamiento::ComboBoxJugadorChange()
{
    if (cargando_)
        return;
    // Switched off first, so that each return below leaves it off. It comes on when the name is in
    // the team's table and goes off again if that player is already tracked under the chosen
    // training.
    ButtonAdd->setEnabled(false);
    const QString nombre = ComboBoxJugador->currentText();
    if (nombre.isEmpty())
        return;
    const TIxoStringGrid* jugadores = TablaJugadoresEquipo();
    if (!jugadores)
        return;
    // A player is added to the trained players and to the weekly minutes.
    if (!Cambiable(Entrenados()) || !Cambiable(Semanal()))
        return;
    for (int r = 0; r < jugadores->RowCount(); ++r)
        if (jugadores->Cells(1, r) == nombre) {
            ButtonAdd->setEnabled(true);
            break;
        }
    // Player and training must both match, so a player followed under one training can still be
    // added under another. The training is compared by its displayed name, which LeerIdioma
    // rewrites from the code when the language changes.
    const TIxoStringGrid& t = Entrenados();
    for (int r = 0; r < t.RowCount(); ++r)
        if (t.Cells(ColEntrenamiento::Jugador, r) == nombre
            && t.Cells(ColEntrenamiento::Nombre, r) == ComboBoxEntrenamiento->currentText())
            ButtonAdd->setEnabled(false);
}

void TFEntrenamiento::ButtonAddClick()
{
    const TIxoStringGrid* jugadores = TablaJugadoresEquipo();
    if (!jugadores)
        return;
    QString id;
    for (int r = 1; r < jugadores->RowCount(); ++r)
        if (jugadores->Cells(1, r) == ComboBoxJugador->currentText()) {
            id = jugadores->Cells(46, r);
            break;
        }
    // Here NombreTipoEntrenamiento receives a name and its answer is stored as the code;
    // LeerIdioma and FilaSemanal hand it a code to get the name.
    const QString codigo = NombreTipoEntrenamiento(ComboBoxEntrenamiento->currentText());
    const QString semana = TemporadaSemanaOpciones();
    // Checked before the first write, so a player not found or a training without a code leaves no
    // half-filled row behind.
    if (id.isEmpty() || codigo.isEmpty())
        return;
    TIxoStringGrid& s = Semanal();
    // The last row is the spare one. It is filled and the table then grows by one, so with 5 rows,
    // row 4 takes the data and row 5 becomes the new spare row that other loops leave out.
    const int fila = s.RowCount() - 1;
    s.SetCells(ColSemanal::PlayerID, fila, id);
    s.SetCells(ColSemanal::Codigo, fila, codigo);
    s.SetCells(ColSemanal::Semana, fila, semana);
    // Written two characters wide, the same form SumarMinutos gives the minutes.
    s.SetCells(ColSemanal::Completos, fila, QStringLiteral(" 0"));
    s.SetCells(ColSemanal::Parciales, fila, QStringLiteral(" 0"));
    // The mark is stored as a word of the current language, not as a code, which is why
    // TraducirTablas has to convert it after a change of language.
    s.SetCells(ColSemanal::Marca, fila, G(QStringLiteral("NO"), QStringLiteral("NO")));
    s.SetRowCount(s.RowCount() + 1);
    NuevoJugadorEntrenamiento(id, codigo, semana);
    ComboBoxEntrenamientoChange(this);
}

void TFEntrenamiento::ButtonDeleteClick()
{
    const TIxoStringGrid& lista = IxoStringGridEntrenamiento2->Grid();
    // The heading row can never be the one deleted: a current row of 0 or less becomes row 1.
    const int fila = std::max(1, lista.Row());
    // Taken as own copies before anything is removed, because the same pair is needed for three
    // tables while their rows are shifting.
    const QString id = lista.Cells(ColEntrenamiento::PlayerID, fila);
    const QString codigo = lista.Cells(ColEntrenamiento::Codigo, fila);
    const QString pregunta = G(QStringLiteral("MessageDeleteTraining")) + ComboBoxEntrenamiento->currentText()
                             + G(QStringLiteral("MessageDeleteTraining2")) + QLatin1Char(' ') + id
                             + QStringLiteral(" - ") + lista.Cells(ColEntrenamiento::Jugador, fila)
                             + G(QStringLiteral("Message?"));
    // A row without id or code, such as a blank one, ends here before the question is shown.
    if (!id.isEmpty() && !codigo.isEmpty() && Mensajes().Preguntar(pregunta, Respuesta::Cancel) == Respuesta::Ok) {
        const auto borrar = [](TIxoStringGrid& grid, int colId, int colCodigo, const QString& id_, const QString& codigo_) {
            // Runs from the bottom up because removing a row moves the later ones up. If rows 3
            // and 4 both match, going down would remove row 3, find the old row 4 in its place and
            // step past it.
            for (int r = grid.RowCount() - 1; r >= 1; --r)
                if (grid.Cells(colId, r) == id_ && grid.Cells(colCodigo, r) == codigo_)
                    BorrarFilaGrid(grid, quint16(r));
        };
        // All three tables are cleared by the same id and code, so no weeks or level-ups are left
        // without their player, while his other trainings stay.
        borrar(Entrenados(), ColEntrenamiento::PlayerID, ColEntrenamiento::Codigo, id, codigo);
        borrar(Semanal(), ColSemanal::PlayerID, ColSemanal::Codigo, id, codigo);
        borrar(Subidas(), 0, 1, id, codigo);
    }
    ComboBoxEntrenamientoChange(this);
}

void TFEntrenamiento::IxoStringGridEntrenadorClick()
{
    const TIxoStringGrid& t = Entrenador();
    // Column 1 holds the training's name and is the one that can be changed here; the heading and
    // the last, spare row are left out.
    if (t.Col() != 1 || t.Row() < 1 || t.Row() >= t.RowCount() - 1 || !Cambiable(t))
        return;
    // Enabled before the focus is requested, since a disabled widget does not accept it.
    LabelEntrenador->setEnabled(true);
    ComboBoxEntrenador->setEnabled(true);
    ComboBoxEntrenador->setFocus();
    // A stored name that is not in the list gives -1, which leaves the chooser without a
    // selection.
    ComboBoxEntrenador->setCurrentIndex(ComboBoxEntrenador->findText(t.Cells(1, t.Row()), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void TFEntrenamiento::ComboBoxEntrenadorChange()
{
    TIxoStringGrid& t = Entrenador();
    const QString texto = ComboBoxEntrenador->currentText();
    // ComboBoxEntrenadorExit resets the chooser to no selection, and a text that is not among the
    // items must not be written into the table. The row is checked again because the current cell
    // can have changed since the chooser was opened.
    if (ComboBoxEntrenador->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0 || t.Row() < 1
        || t.Row() >= t.RowCount() - 1)
        return;
    t.SetCells(1, t.Row(), texto);
    ComboBoxEntrenamientoChange(this);
    // The focus returns to the table before the chooser is disabled, so the keyboard stays on the
    // grid.
    IxoStringGridEntrenador->setFocus();
    ComboBoxEntrenadorExit();
}

void TFEntrenamiento::ComboBoxEntrenadorExit()
{
    LabelEntrenador->setEnabled(false);
    ComboBoxEntrenador->setEnabled(false);
    ComboBoxEntrenador->setCurrentIndex(-1);
}

void TFEntrenamiento::IxoStringGridEntrenamientoSemanal2Click()
{
    // Weeks are corrected on the current players' page only.
    if (PageControlEntrTablas->currentIndex() != 0)
        return;
    const TIxoStringGrid& lista = IxoStringGridEntrenamientoSemanal2->Grid();
    const int fila = lista.Row();
    // The row is judged on the displayed list, but permission is asked of the weekly table,
    // because that is where the correction is written.
    if (fila < 1 || fila >= lista.RowCount() - 1 || !Cambiable(Semanal()))
        return;
    // A week whose work waits is written by its own completion only.
    if (Ajustes().Esperando.semanas.contains(lista.Cells(ColSemanal::Semana, fila)))
        return;
    // The column clicked decides which editor opens. Each one is filled from the cell and stays
    // enabled until its exit handler closes it.
    switch (lista.Col()) {
    case ColSemanal::Completos:
        LabelPartido->setEnabled(true);
        EditPrincipal->setEnabled(true);
        // The padding is taken off for editing and put back by CambiarCeldaEntrenamiento.
        EditPrincipal->setText(BorrarEspacios(lista.Cells(ColSemanal::Completos, fila)));
        EditPrincipal->setFocus();
        break;
    case ColSemanal::Parciales:
        LabelSecundaria->setEnabled(true);
        EditSecundaria->setEnabled(true);
        EditSecundaria->setText(BorrarEspacios(lista.Cells(ColSemanal::Parciales, fila)));
        EditSecundaria->setFocus();
        break;
    case ColSemanal::Marca:
        LabelSubida->setEnabled(true);
        ComboBoxSubida->setEnabled(true);
        ComboBoxSubida->setCurrentIndex(
            ComboBoxSubida->findText(lista.Cells(ColSemanal::Marca, fila), Qt::MatchExactly | Qt::MatchCaseSensitive));
        ComboBoxSubida->setFocus();
        break;
    default:
        break;
    }
}

// Finds the player again by id, since his row number may differ after a refresh. If he is no
// longer listed row 1 is chosen, and with several matches the last one wins. The player's click
// handler runs before the weekly cell is selected, so that the cell is set on his own list.
void TFEntrenamiento::RestaurarSeleccion(const QString& idJugador, int col, int row)
{
    TIxoStringGrid& jugadores = IxoStringGridEntrenamiento2->Grid();
    int fila = 1;
    for (int r = 1; r < jugadores.RowCount(); ++r)
        if (jugadores.Cells(ColEntrenamiento::PlayerID, r) == idJugador)
            fila = r;
    jugadores.SetCurrentCell(0, fila);
    IxoStringGridEntrenamiento2Click();
    IxoStringGridEntrenamientoSemanal2->Grid().SetCurrentCell(col, row);
    IxoStringGridEntrenamientoSemanal2->setFocus();
}

// The row of the weekly table that a cell of the weekly list shows.
static int FilaSemanal(const TIxoStringGrid& semanal, const TIxoStringGrid& lista, int fila)
{
    const QString id = lista.Cells(ColSemanal::PlayerID, fila);
    const QString nombre = lista.Cells(ColSemanal::Codigo, fila);
    const QString semana = lista.Cells(ColSemanal::Semana, fila);
    // The list shows the training's name in the column where the table keeps its code, so each
    // code is turned into a name, without blanks, before comparing. Player and week alone would
    // not do, as one player can be tracked under two trainings.
    for (int r = 1; r < semanal.RowCount(); ++r)
        if (semanal.Cells(ColSemanal::PlayerID, r) == id && semanal.Cells(ColSemanal::Semana, r) == semana
            && BorrarEspacios(NombreTipoEntrenamiento(semanal.Cells(ColSemanal::Codigo, r))) == nombre)
            return r;
    // Callers take -1 as "write nothing".
    return -1;
}

void TFEntrenamiento::CambiarCeldaEntrenamiento(QLineEdit* sender)
{
    // Both minute fields share this handler, and the sender tells which column is meant.
    const int columna = sender == EditPrincipal ? ColSemanal::Completos : ColSemanal::Parciales;
    const QString texto = sender->text();
    // An emptied field leaves the stored minutes as they are; it does not set them to 0.
    if (texto.isEmpty())
        return;
    const TIxoStringGrid& lista = IxoStringGridEntrenamientoSemanal2->Grid();
    const int col = lista.Col();
    const int row = lista.Row();
    // Id and cell position are read before the write, because the refresh below can move the
    // selection they come from.
    const QString id = lista.Cells(ColSemanal::PlayerID, row);
    const int fila = FilaSemanal(Semanal(), lista, row);
    if (fila < 0)
        return;
    // The change goes into the weekly table, not into the displayed list, padded to the width of
    // the other minute cells: "5" takes two characters.
    Semanal().SetCells(columna, fila, RellenarEspacios(texto, 2));
    Salvar(Semanal());
    // Called on both sides of the refresh: the first call runs the player's click handler on the
    // changed table, the second puts player and cell back after ComboBoxEntrenamientoChange.
    RestaurarSeleccion(id, col, row);
    ComboBoxEntrenamientoChange(this);
    RestaurarSeleccion(id, col, row);
}

// Closes whichever minute field was open; the other one and its label are not touched.
void TFEntrenamiento::EditPrincipalExit(QLineEdit* sender)
{
    (sender == EditPrincipal ? LabelPartido : LabelSecundaria)->setEnabled(false);
    sender->setEnabled(false);
    sender->setText(QStringLiteral("0"));
}

void TFEntrenamiento::ComboBoxSubidaChange()
{
    const QString texto = ComboBoxSubida->currentText();
    // Only a word that is in the list may become a mark, since marks are later compared and
    // translated as whole words.
    if (ComboBoxSubida->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
        const TIxoStringGrid& lista = IxoStringGridEntrenamientoSemanal2->Grid();
        const int col = lista.Col();
        const int row = lista.Row();
        const QString id = lista.Cells(ColSemanal::PlayerID, row);
        const int fila = FilaSemanal(Semanal(), lista, row);
        if (fila >= 0) {
            Semanal().SetCells(ColSemanal::Marca, fila, texto);
            Salvar(Semanal());
            RestaurarSeleccion(id, col, row);
        }
    }
    // Runs even when nothing was written, so the view is refreshed and the chooser closed in
    // either case.
    ComboBoxEntrenamientoChange(this);
    ComboBoxSubidaExit();
}

void TFEntrenamiento::ComboBoxSubidaExit()
{
    LabelSubida->setEnabled(false);
    ComboBoxSubida->setEnabled(false);
    // Index 1 is the "NO" entry, by the order in which LeerIdioma adds the two words.
    ComboBoxSubida->setCurrentIndex(1);
}

void TFEntrenamiento::CheckBoxEstaSemanaClick()
{
    // A change made by the program while loading must neither recompute the view nor save.
    if (cargando_)
        return;
    ComboBoxEntrenamientoChange(this);
    GuardarDatos();
}

void TFEntrenamiento::EditPorcentajeCondicionChange()
{
    if (cargando_)
        return;
    // An empty or unreadable field reads as 0 and is therefore set to "1", as are 0 and negative
    // numbers, before the share is used and saved.
    if (EnteroDeTexto(EditPorcentajeCondicion->text(), 0) < 1)
        EditPorcentajeCondicion->setText(QStringLiteral("1"));
    ComboBoxEntrenamientoChange(this);
    GuardarDatos();
}

// Sets the fixed texts first, then the headings, then refills the choosers, and last converts the
// words stored in the tables. The choosers need the loading flag, as refilling them changes their
// selection.
void TFEntrenamiento::LeerIdioma()
{
    PageControlEntrTablas->setTabText(0, T(QStringLiteral("LabelActualTraining")));
    PageControlEntrTablas->setTabText(1, T(QStringLiteral("LabelHistory")));
    PageControlEntrValores->setTabText(0, T(QStringLiteral("LabelWeeks")));
    PageControlEntrValores->setTabText(1, T(QStringLiteral("LabelImprovements")));
    PageControlEntrValores->setTabText(2, T(QStringLiteral("LabelLevelUpForecast"), QStringLiteral("Level up forecast")));
    GroupBoxEntrenamiento->setTitle(T(QStringLiteral("LabelTrainingValues")));
    LabelTituloEntrenador->setText(T(QStringLiteral("LabelCoach")) + QLatin1Char(':'));
    LabelTituloAyudantes->setText(T(QStringLiteral("LabelAssistantCoachs")));
    LabelTituloNivel->setText(T(QStringLiteral("LabelCoachLevelType"), QStringLiteral("Level and type:")));
    LabelTituloEntrenamiento->setText(T(QStringLiteral("LabelTraining")));
    LabelTituloCondicion->setText(G(QStringLiteral("LabelStamina"), QStringLiteral("Stamina")) + QLatin1Char(':'));
    CheckBoxEstaSemana->setText(T(QStringLiteral("LabelAddThisWeek")));
    ButtonAdd->setText(T(QStringLiteral("LabelAddPlayer"), QStringLiteral("Add player")));
    ButtonDelete->setText(T(QStringLiteral("LabelDeletePlayer"), QStringLiteral("Delete player")));
    LabelPartido->setText(T(QStringLiteral("PrincipalPos")));
    LabelSecundaria->setText(T(QStringLiteral("StringGrid25")));
    LabelSubida->setText(T(QStringLiteral("StringGrid24")));
    LabelEntrenador->setText(T(QStringLiteral("StringGrid11")));
    PageControlBeneficios->setTabText(0, T(QStringLiteral("StringGrid116")));
    PageControlBeneficios->setTabText(1, T(QStringLiteral("PurchaseOnly")));
    PageControlBeneficios->setTabText(2, TextoIdioma(kTeam, QStringLiteral("LabelSales")));
    Label7->setText(T(QStringLiteral("StringGrid45")) + QLatin1Char(':'));
    Label9->setText(TextoIdioma(kTeam, QStringLiteral("LabelCost")) + QLatin1Char(':'));
    Label8->setText(TextoIdioma(kTeam, QStringLiteral("LabelSale")) + QLatin1Char(':'));

    // Grid headings.
    QStringList jugadores{QString()};
    // The list starts with one empty text for column 0, so index and column agree: column 3 takes
    // "StringGrid13" and column 10 takes "StringGrid110". Two of these headings are replaced
    // below.
    for (int n = 1; n < ColEntrenamiento::Columnas; ++n)
        jugadores << T(QStringLiteral("StringGrid1") + QString::number(n));
    // The player's own level of the trained skill, not the coach's level
    // that the coach table heads with the same words; his progress towards
    // his next level, not the training intensity the coach table heads
    // with the same words.
    jugadores[ColEntrenamiento::Nivel] = T(QStringLiteral("LevelTrainedSkill"), QStringLiteral("Skill level"));
    jugadores[ColEntrenamiento::Porcentaje] = T(QStringLiteral("LevelProgress"), QStringLiteral("Progress %"));
    Cabecera(IxoStringGridEntrenamiento2->Grid(), jugadores);
    // The order must follow the columns of ColSemanal, not the key numbers: the partial minutes
    // ("StringGrid25") come before the mark ("StringGrid24").
    Cabecera(IxoStringGridEntrenamientoSemanal2->Grid(),
             {T(QStringLiteral("StringGrid20")), T(QStringLiteral("StringGrid21")), T(QStringLiteral("StringGrid22")),
              T(QStringLiteral("PrincipalPos")), T(QStringLiteral("StringGrid25")), T(QStringLiteral("StringGrid24"))});
    QStringList mejoras;
    // Keys 30 to 37 become columns 0 to 7, in order.
    for (int n = 30; n <= 37; ++n)
        mejoras << T(QStringLiteral("StringGrid") + QString::number(n));
    Cabecera(IxoStringGridMejoras2->Grid(), mejoras);
    Cabecera(IxoStringGridPrevision->Grid(),
             {T(QStringLiteral("StringGrid30")), T(QStringLiteral("StringGrid21")), QString(), T(QStringLiteral("StringGrid33")),
              T(QStringLiteral("StringGrid36")), T(QStringLiteral("StringGrid32")), T(QStringLiteral("StringGrid37"))});
    QStringList beneficios;
    for (int n = 40; n <= 48; ++n)
        beneficios << T(QStringLiteral("StringGrid") + QString::number(n));
    Cabecera(IxoStringGridBeneficios->Grid(), beneficios);
    Cabecera(IxoStringGridCompras->Grid(), {QString(), T(QStringLiteral("StringGrid41")), T(QStringLiteral("StringGrid44")),
                                            T(QStringLiteral("StringGrid111")), T(QStringLiteral("AveragePrice"))});
    Cabecera(IxoStringGridVentas->Grid(), {QString(), T(QStringLiteral("StringGrid43")), T(QStringLiteral("StringGrid44")),
                                           T(QStringLiteral("StringGrid112")), T(QStringLiteral("AveragePrice"))});
    Cabecera(Entrenador(), {G(QStringLiteral("LabelWeek")), T(QStringLiteral("StringGrid11")), T(QStringLiteral("StringGrid16")),
                            T(QStringLiteral("StringGrid18")), TextoIdioma(kTeam, QStringLiteral("StringGrid38")),
                            QStringLiteral("% ") + G(QStringLiteral("LabelStamina"), QStringLiteral("Stamina"))});

    // Choosers.
    const bool antes = cargando_;
    cargando_ = true;
    ComboBoxSubida->clear();
    ComboBoxSubida->addItems({G(QStringLiteral("YES"), QStringLiteral("YES")), G(QStringLiteral("NO"), QStringLiteral("NO"))});
    // The selection is kept by position, not by text: the words change with the language but the
    // order of the items does not. On a first fill it is -1, which leaves nothing chosen.
    const int elegido = ComboBoxEntrenamiento->currentIndex();
    ComboBoxEntrenamiento->clear();
    for (const char* tipo : {"3", "4", "5", "8", "9", "710"})
        ComboBoxEntrenamiento->addItem(G(QStringLiteral("TrainingType") + QLatin1String(tipo)));
    ComboBoxEntrenamiento->setCurrentIndex(elegido);
    ComboBoxEntrenador->clear();
    // Types are added from 0 upwards, so an item's index equals its type number.
    for (int tipo = 0; tipo <= 12; ++tipo)
        ComboBoxEntrenador->addItem(G(QStringLiteral("TrainingType") + QString::number(tipo)));
    // Adding to an empty chooser selects its first item, so the selection has to be cleared
    // afterwards.
    ComboBoxEntrenador->setCurrentIndex(-1);
    cargando_ = antes;

    // The training names of the tracked players follow their codes.
    TIxoStringGrid& t = Entrenados();
    // These names are derived again from the codes and so need no word-by-word translation; rows
    // with a blank code, such as the spare one, are passed over.
    for (int r = 1; r < t.RowCount(); ++r)
        if (!BorrarEspacios(t.Cells(ColEntrenamiento::Codigo, r)).isEmpty())
            t.SetCells(ColEntrenamiento::Nombre, r, NombreTipoEntrenamiento(t.Cells(ColEntrenamiento::Codigo, r)));
    TraducirTablas();
}

void TFEntrenamiento::TraducirTablas()
{
    // The level-up marks of the weeks.
    if (tablas_.Cargada(Semanal())) {
        auto traduccion = std::make_unique<TTraduccionTabla>(RutaEntrenamiento::TrainingWeek);
        if (traduccion->Necesaria()) {
            TIxoStringGrid& s = Semanal();
            // Row 0 holds the headings and the last row is the spare one, so neither is
            // translated.
            for (int r = 1; r < s.RowCount() - 1; ++r)
                s.SetCells(ColSemanal::Marca, r,
                           traduccion->Traducir(s.Cells(ColSemanal::Marca, r), kGeneral,
                                                {QStringLiteral("YES"), QStringLiteral("NO")}));
        }
        // Kept even when no word needed changing. It must come last in the block, as the move
        // leaves the local pointer empty.
        traducidas_.push_back(std::move(traduccion));
    }
    // The trainings and coach levels of the coach table.
    if (tablas_.Cargada(Entrenador())) {
        auto traduccion = std::make_unique<TTraduccionTabla>(RutaEntrenamiento::TrainingCoach);
        if (traduccion->Necesaria()) {
            TIxoStringGrid& e = Entrenador();
            // The keys are built once, outside the loop: types 0 to 12 for the training in column
            // 1 and levels 1 to 8 for the coach in column 3.
            const QStringList tipos = ClavesNumeradas(QStringLiteral("TrainingType"), 0, 12);
            const QStringList niveles = ClavesNumeradas(QStringLiteral("Skill"), 1, 8);
            for (int r = 1; r < e.RowCount() - 1; ++r) {
                // Unlike the marks, trainings and levels are matched without regard to case, so a
                // stored word that differs only in capitals is still recognised.
                e.SetCells(1, r, traduccion->Traducir(e.Cells(1, r), kGeneral, tipos, Qt::CaseInsensitive));
                e.SetCells(3, r, traduccion->Traducir(e.Cells(3, r), kGeneral, niveles, Qt::CaseInsensitive));
            }
        }
        traducidas_.push_back(std::move(traduccion));
    }
    // Saved with the creation's tables; their language is recorded then.
    GuardarDatos();
}
