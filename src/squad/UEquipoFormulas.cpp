// The rating-formula page of the players sheet: the chosen player's levels
// in eleven boxes, his rating in each of the 19 positions and his best
// position. Changing a box re-rates him without storing anything; the
// preferred-position chooser fixes the position the players table shows.

#include "UEquipo.h"

#include "MejorPosicion.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

// The parent widget owns the label, so nobody deletes it by hand. Plain text format is set because
// a Qt label otherwise guesses the format, and a text holding tags would be rendered instead of
// shown as it is.
QLabel* Etiqueta(QWidget* padre)
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

// A level of the players table: the first two characters without blanks;
// -1 (no selection) when they are no whole number.
int NivelCelda(const QString& celda)
{
    // Two characters are enough for a level up to 20, and what follows in the cell is ignored: "7
    // +1" is cut to "7 ", then to "7", and gives 7.
    int nivel = 0;
    return TextoAEntero(BorrarEspacios(celda.left(2)), nivel) ? nivel : -1;
}

// Selects an item, or none when the index is out of the box's range.
void Elegir(QComboBox* caja, int indice)
{
    // The range is checked against the items present now, so the boxes must be filled by
    // RellenarCombosNiveles first; in an empty box every index ends as -1.
    caja->setCurrentIndex(indice >= 0 && indice < caja->count() ? indice : -1);
}

} // namespace

// Creates the widgets behind the member pointers that the other methods of the page use unchecked,
// so it has to run before them. The boxes stay empty here; RellenarCombosNiveles gives them their
// items.
void TFEquipo::CrearPaginaFormulas()
{
    auto* rejilla = new QGridLayout(TabSheetFormulas);
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(2);
    // The table holds the addresses of the member pointers, so one loop can create each widget and
    // store it in its member. The order here is the order of the rows on the page.
    const std::pair<QLabel**, QComboBox**> niveles[] = {
        {&LabelFidelidad, &ComboBoxFidelidad},   {&LabelExperiencia, &ComboBoxExperiencia},
        {&LabelForma, &ComboBoxFormaReal},       {&LabelCondicion, &ComboBoxCondicion},
        {&LabelJugadas, &ComboBoxJugadas},       {&LabelLateral, &ComboBoxLateral},
        {&LabelAnotacion, &ComboBoxAnotacion},   {&LabelPorteria, &ComboBoxPorteria},
        {&LabelPases, &ComboBoxPases},           {&LabelDefensa, &ComboBoxDefensa},
        {&LabelBalonParado, &ComboBoxBalonParado},
    };
    LabelClubOrigen = Etiqueta(TabSheetFormulas);
    ImageClubOrigen = Etiqueta(TabSheetFormulas);
    ImageClubOrigen->setMinimumSize(16, 16);
    // Never shown: it keeps the club-of-origin text of the chosen player, written by
    // IxoStringGridJugadoresClick and read back by HallarFormulas as input for the ratings.
    LabelClubOrigenE = Etiqueta(TabSheetFormulas);
    LabelClubOrigenE->hide();
    rejilla->addWidget(LabelClubOrigen, 0, 0);
    rejilla->addWidget(ImageClubOrigen, 0, 1);
    // Row 0 is taken by the club of origin. The eleven boxes use rows 1 to 11, which leaves fila
    // at 12 for the stretch, below everything else on the page.
    int fila = 1;
    for (const auto& [etiqueta, caja] : niveles) {
        *etiqueta = Etiqueta(TabSheetFormulas);
        *caja = new QComboBox(TabSheetFormulas);
        (*caja)->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // A structured binding cannot be captured by a lambda before C++20; this local copy can,
        // and hands the handler its own box.
        QComboBox* c = *caja;
        AlCambiarCombo(c, [this, c] { ComboBoxExperienciaChange(c); });
        rejilla->addWidget(*etiqueta, fila, 0);
        rejilla->addWidget(*caja, fila, 1);
        ++fila;
    }
    rejilla->setRowStretch(fila, 1);

    // The 19 positions in two columns of caption and rating.
    const char* const nombres[] = {"Portero", "DC", "DChL", "DCof", "DL",  "DLhm", "DLof", "DLdef", "C",       "ChL",
                                   "Cof",     "Cdef", "L",  "Exhm", "Exof", "Exdef", "Delantero", "DelDef", "DelhL"};
    // The index is shared: LabelsPosicion[i] and LabelsRating[i] belong to the same position,
    // which HallarFormulas asks for as number i + 1. Moving a name in the list changes the object
    // names only, not the rating shown there.
    for (int i = 0; i < NumeroPosiciones; ++i) {
        QLabel* titulo = Etiqueta(TabSheetFormulas);
        QLabel* rating = Etiqueta(TabSheetFormulas);
        titulo->setObjectName(QStringLiteral("Label%1%2").arg(QLatin1String(nombres[i])).arg(1));
        rating->setObjectName(i == 0 ? QStringLiteral("LabelPorteroE") : QStringLiteral("Label") + QLatin1String(nombres[i]));
        rating->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LabelsPosicion[size_t(i)] = titulo;
        LabelsRating[size_t(i)] = rating;
        // Ten positions per column pair: i = 9 goes to row 9, columns 3 and 4, while i = 12 goes
        // to row 2, columns 5 and 6.
        const int columna = 3 + (i / 10) * 2;
        rejilla->addWidget(titulo, i % 10, columna);
        rejilla->addWidget(rating, i % 10, columna + 1);
    }
    LabelBestPosition = Etiqueta(TabSheetFormulas);
    LabelPosicion = Etiqueta(TabSheetFormulas);
    LabelPosMejor = Etiqueta(TabSheetFormulas);
    ComboBoxPosicionPreferida = new QComboBox(TabSheetFormulas);
    ComboBoxPosicionPreferida->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The chooser passes itself as sender, while a click on the table passes the form; that is how
    // the handler tells a choice to be kept from a mere display.
    AlCambiarCombo(ComboBoxPosicionPreferida, [this] { ComboBoxPosicionPreferidaChange(ComboBoxPosicionPreferida); });
    LabelPosicionPreferida = Etiqueta(TabSheetFormulas);
    rejilla->addWidget(LabelBestPosition, 10, 3);
    rejilla->addWidget(LabelPosicion, 10, 4, 1, 2);
    rejilla->addWidget(LabelPosMejor, 11, 3);
    rejilla->addWidget(ComboBoxPosicionPreferida, 11, 4);
    rejilla->addWidget(LabelPosicionPreferida, 11, 5);
    rejilla->setColumnMinimumWidth(2, 16);
    rejilla->setColumnStretch(7, 1);
}

// Clears and refills all the boxes, so no level stays selected afterwards; HallarFormulas then
// counts every level as 0 until a player is clicked or a box is set.
void TFEquipo::RellenarCombosNiveles()
{
    // The item index equals the level only when the box starts at 0. The form box starts at 1, so
    // level 8 has index 7, and both the click handler and HallarFormulas have to correct for that
    // one step.
    const auto niveles = [](QComboBox* caja, int desde, int hasta) {
        caja->clear();
        for (int n = desde; n <= hasta; ++n)
            caja->addItem(TextoIdioma(QStringLiteral("General"), QStringLiteral("Skill%1").arg(n)));
        caja->setCurrentIndex(-1);
    };
    niveles(ComboBoxFidelidad, 0, 20);
    niveles(ComboBoxExperiencia, 0, 20);
    niveles(ComboBoxFormaReal, 1, 8);
    niveles(ComboBoxCondicion, 0, 9);
    for (QComboBox* caja : {ComboBoxJugadas, ComboBoxLateral, ComboBoxAnotacion, ComboBoxPorteria, ComboBoxPases,
                            ComboBoxDefensa, ComboBoxBalonParado})
        niveles(caja, 0, 20);
    // The preferred-position chooser: a blank, the 19 positions, the roles.
    ComboBoxPosicionPreferida->clear();
    // This item must stay first and be a single space: the click handler looks for that text when
    // the player has no fixed position, and falls back to index 0 when a text is not found.
    ComboBoxPosicionPreferida->addItem(QStringLiteral(" "));
    for (const PosicionFija& p : PosicionesEnOrden())
        ComboBoxPosicionPreferida->addItem(p.Texto());
}

// Takes the clicked player into the page in a fixed order: origin and levels, then the ratings,
// then the preferred position, because that last step reads the rating labels.
void TFEquipo::IxoStringGridJugadoresClick(QObject*)
{
    const TIxoStringGrid& tabla = IxoStringGridJugadores;
    const int fila = tabla.Row();
    // Row 0 holds the headings and a row without a name holds no player; in both cases the page
    // keeps what it shows.
    if (fila <= 0 || fila >= tabla.RowCount() || tabla.Cells(ColJugadores::Nombre, fila).isEmpty())
        return;
    const QString clubOrigen = tabla.Cells(ColJugadores::ClubOrigen, fila);
    // Must be set before HallarFormulas runs, which reads the origin from this label and not from
    // the table.
    LabelClubOrigenE->setText(clubOrigen);
    ImageClubOrigen->clear();
    if (clubOrigen.toLower() == QLatin1String("true"))
        ImageClubOrigen->setPixmap(Imagenes().ImageListVarios.Imagen(10));

    // A level that cannot be read leaves its box without selection (level
    // 0 for the ratings) and the other boxes still follow this player.
    const std::pair<QComboBox*, int> cajas[] = {
        {ComboBoxFidelidad, ColJugadores::Fidelidad}, {ComboBoxExperiencia, ColJugadores::Experiencia},
        {ComboBoxFormaReal, ColJugadores::Forma},     {ComboBoxCondicion, ColJugadores::Condicion},
        {ComboBoxJugadas, ColJugadores::Jugadas},     {ComboBoxLateral, ColJugadores::Lateral},
        {ComboBoxAnotacion, ColJugadores::Anotacion}, {ComboBoxPorteria, ColJugadores::Porteria},
        {ComboBoxPases, ColJugadores::Pases},         {ComboBoxDefensa, ColJugadores::Defensa},
        {ComboBoxBalonParado, ColJugadores::BalonParado},
    };
    for (const auto& [caja, col] : cajas) {
        const int nivel = NivelCelda(tabla.Cells(col, fila));
        // Form level 7 selects index 6. Form level 0 becomes -1 and so selects nothing, and an
        // unreadable level stays -1.
        Elegir(caja, caja == ComboBoxFormaReal && nivel >= 0 ? nivel - 1 : nivel);
    }
    HallarFormulas();

    // Only a cell marked with "** " holds a fixed position; any other text is a computed best
    // position and selects the blank item.
    const QString mejor = tabla.Cells(ColJugadores::MejorPosicion, fila);
    QString elegida = QStringLiteral(" ");
    if (mejor.contains(QLatin1String("** ")))
        for (const PosicionFija& p : PosicionesFijas()) {
            const QString texto = p.Texto();
            // An empty text has to be skipped because every string contains it. The first match
            // wins, so when one position's text is part of another's, the order of PosicionesFijas
            // decides.
            if (!texto.isEmpty() && mejor.contains(texto)) {
                elegida = texto;
                break;
            }
        }
    const int indice = ComboBoxPosicionPreferida->findText(elegida, Qt::MatchExactly);
    ComboBoxPosicionPreferida->setCurrentIndex(std::max(indice, 0));
    ComboBoxPosicionPreferidaChange(this);
    IxoStringGridJugaVisible->Invalidar();
}

void TFEquipo::ComboBoxExperienciaChange(QObject*)
{
    HallarFormulas();
}

// Reads the controls and never the table, so a level changed by hand counts at once while the
// player's row keeps its own.
void TFEquipo::HallarFormulas()
{
    // A box without selection counts as level 0; the form box's items
    // start at level 1.
    const auto nivel = [](const QComboBox* caja) { return std::max(caja->currentIndex(), 0); };
    const int forma = std::max(ComboBoxFormaReal->currentIndex() + 1, 0);
    TPosiciones posiciones;
    CalcularPosiciones(nivel(ComboBoxExperiencia), forma, nivel(ComboBoxCondicion),
                       nivel(ComboBoxJugadas), nivel(ComboBoxLateral), nivel(ComboBoxAnotacion),
                       nivel(ComboBoxPorteria), nivel(ComboBoxPases), nivel(ComboBoxDefensa),
                       nivel(ComboBoxBalonParado), nivel(ComboBoxFidelidad), LabelClubOrigenE->text(), posiciones);
    for (int i = 0; i < NumeroPosiciones; ++i)
        LabelsRating[size_t(i)]->setText(posiciones.Texto(i + 1));
    LabelPosicion->setText(posiciones.MejorPosicion);
}

// Finds the rating for the chosen text, writes the best-position cell of the current row in both
// grids and saves. The rating labels and LabelPosicion must be up to date before the call.
void TFEquipo::ComboBoxPosicionPreferidaChange(QObject* sender)
{
    const QString elegida = ComboBoxPosicionPreferida->currentText();
    QString rating;
    // Matching is by displayed text, so the captions must hold the same texts as the chooser's
    // items. A blank choice matches none.
    for (int i = 0; i < NumeroPosiciones && rating.isEmpty(); ++i)
        if (LabelsPosicion[size_t(i)]->text() == elegida && !elegida.trimmed().isEmpty())
            rating = LabelsRating[size_t(i)]->text();
    if (rating.isEmpty()) {
        const QString rol8 = TextoIdioma(QStringLiteral("Transfers"), QStringLiteral("Role8"));
        const QString rol7 = TextoIdioma(QStringLiteral("Transfers"), QStringLiteral("Role7"));
        // These two roles have no rating, and the "-" keeps them from being taken for no choice.
        // The empty checks stop a missing translation from matching.
        if ((!rol8.isEmpty() && elegida == rol8) || (!rol7.isEmpty() && elegida == rol7))
            rating = QStringLiteral("-");
    }
    LabelPosicionPreferida->setText(rating);
    const int fila = IxoStringGridJugadores.Row();
    if (fila <= 0 || fila > IxoStringGridJugadores.RowCount() - 2
        || IxoStringGridJugadores.Cells(ColJugadores::Nombre, fila).isEmpty())
        return;
    // With no rating the cell returns to the computed best position, so picking the blank item
    // undoes a fixed one. Otherwise a choice X rated 6.5 is written as "** X  6.5", and the "** "
    // is what the click handler looks for later.
    const QString celda = rating.isEmpty() ? LabelPosicion->text()
                                           : QStringLiteral("** ") + elegida + QStringLiteral("  ") + rating;
    IxoStringGridJugadores.SetCells(ColJugadores::MejorPosicion, fila, celda);
    const QString id = IxoStringGridJugadores.Cells(ColJugadores::PlayerID, fila);
    MostrarMejorPosicion(id, celda);
    // The user's choice, not the click that shows a player: kept until it
    // is on disk, whatever reads the table again meanwhile.
    if (sender != this)
        AnotarEdicion({&IxoStringGridJugadores}, [this, id, celda] {
            // The row is searched again by player id because the table may have been reloaded or
            // sorted since the choice; id and text are captured by value for that reason.
            const int suya = BuscarFilaGrid(IxoStringGridJugadores, ColJugadores::PlayerID, id);
            if (id.isEmpty() || suya <= 0)
                return;
            IxoStringGridJugadores.SetCells(ColJugadores::MejorPosicion, suya, celda);
            MostrarMejorPosicion(id, celda);
        });
    GuardarDatos();
}

// The visible grid can hold the player in another row than the main table, so the row is found by
// comparing its column 49 with the id. The last row is left out, as in the caller's own check.
void TFEquipo::MostrarMejorPosicion(const QString& id, const QString& celda)
{
    TIxoStringGrid& visible = IxoStringGridJugaVisible->Grid();
    for (int r = 1; r <= visible.RowCount() - 2; ++r)
        if (visible.Cells(49, r) == id)
            visible.SetCells(ColJugadores::MejorPosicion, r, celda);
}
