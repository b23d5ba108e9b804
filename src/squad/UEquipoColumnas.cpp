// The Team tab's visible players grid: the copy of the players table the
// user sees, its 34 column boxes (kept in the program ini), its click and
// its hints.

#include "UEquipo.h"

#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/FileNames.h"
#include "foundation/UPaises.h"
#include "gui/Controles.h"
#include "gui/GridView.h"

#include <QCheckBox>
#include <QGridLayout>

namespace {

// Ties one check box to the visible columns it shows or hides. A box can govern two columns, as
// CheckBoxLesion does with 10 (25 wide) and 11 (18 wide), and the pair then appears and disappears
// together.
struct CasillaColumnas {
    const char* nombre;
    std::initializer_list<std::pair<int, int>> columnas; // visible column, design width
};

// The position in this table is also the index in CasillasColumnas, and loading, saving and
// resizing pair the two by that index alone. The name serves as object name and as ini key, so
// renaming an entry loses the user's saved choice. A visible column left out here must be given
// its width in ActualizarColumnasJugaVisible.
const CasillaColumnas kCasillas[] = {
    {"CheckBoxNumero", {{0, 25}}},
    {"CheckBoxNacionalidad", {{3, 26}}},
    {"CheckBoxEdad", {{4, 20}}},
    {"CheckBoxEspecialidad", {{6, 18}}},
    {"CheckBoxMejorPosicion", {{7, 80}}},
    {"CheckBoxSemana", {{9, 34}}},
    {"CheckBoxLesion", {{10, 25}, {11, 18}}},
    {"CheckBoxVenta", {{13, 25}}},
    {"CheckBoxPasadaSemana", {{14, 60}, {15, 25}}},
    {"CheckBoxForma", {{16, kAnchoNivel}}},
    {"CheckBoxExperiencia", {{17, kAnchoNivel}}},
    {"CheckBoxCondicion", {{18, kAnchoNivel}}},
    {"CheckBoxJugadas", {{19, kAnchoNivel}}},
    {"CheckBoxLateral", {{20, kAnchoNivel}}},
    {"CheckBoxAnotacion", {{21, kAnchoNivel}}},
    {"CheckBoxPorteria", {{22, kAnchoNivel}}},
    {"CheckBoxPases", {{23, kAnchoNivel}}},
    {"CheckBoxDefensa", {{24, kAnchoNivel}}},
    {"CheckBoxBP", {{25, kAnchoNivel}}},
    {"CheckBoxFidelidad", {{26, 29}}},
    {"CheckBoxClubOrigen", {{28, 16}}},
    {"CheckBoxTSI", {{29, 100}}},
    {"CheckBoxSalario", {{30, 100}}},
    {"CheckBoxPrecioCompra", {{31, 62}}},
    {"CheckBoxCaracter", {{36, 65}}},
    {"CheckBoxAgresividad", {{37, 70}}},
    {"CheckBoxHonestidad", {{38, 60}}},
    {"CheckBoxLiderazgo", {{40, 62}}},
    {"CheckBoxEntrenador", {{41, 62}, {42, 55}}},
    {"CheckBoxGLiga", {{44, 45}}},
    {"CheckBoxGCopa", {{45, 45}}},
    {"CheckBoxGAmistosos", {{46, 70}}},
    {"CheckBoxGCarrera", {{47, 60}}},
    {"CheckBoxHattricks", {{48, 55}}},
};

const QString kEquipo = QStringLiteral("Equipo");

} // namespace

// Fills CasillasColumnas in the order of kCasillas. The methods that load, save and apply the
// boxes loop over that vector, so they do nothing for the boxes until this has run, and a second
// run would push boxes that have no entry in kCasillas.
void TFEquipo::CrearPaginaColumnas()
{
    auto* rejilla = new QGridLayout(TabSheetColumnas);
    // Boxes run down nine rows and then into the next column: box 33, the last, lands in row 6 of
    // column 3.
    constexpr int kFilas = 9;
    int i = 0;
    for (const CasillaColumnas& casilla : kCasillas) {
        auto* caja = new QCheckBox(TabSheetColumnas);
        caja->setObjectName(QLatin1String(casilla.nombre));
        // Ticked before the handler is attached, so building the page does not save anything.
        caja->setChecked(true);
        // All boxes share one handler. It saves and applies the whole set, so it does not need to
        // know which box was pressed.
        AlPulsarCasilla(caja, [this, caja] { CheckBoxNumeroClick(caja); });
        rejilla->addWidget(caja, i % kFilas, i / kFilas);
        CasillasColumnas.push_back(caja);
        ++i;
    }
    // The stretch goes to the empty row 9 and column 4, which keeps the boxes together at the top
    // left. More than 36 boxes would start to fill column 4.
    rejilla->setRowStretch(kFilas, 1);
    rejilla->setColumnStretch(4, 1);
}

// Rebuilds the visible copy from the players table. Columns 0 to 25 keep their number, loyalty and
// mother club are inserted as 26 and 27, and source columns 26 to 48 move three places to 29 to
// 51.
void TFEquipo::CompletarJugaVisible()
{
    try {
        // The data rows are emptied while they still count; after the cut to two rows this loop
        // could no longer reach them. Row 0, the header, is left alone.
        TIxoStringGrid& visible = IxoStringGridJugaVisible->Grid();
        for (int fila = 1; fila < visible.RowCount(); ++fila)
            for (int col = 0; col < visible.ColCount(); ++col)
                visible.SetCells(col, fila, QString());
        // Header plus one blank row. Each player is written into the blank last row and a new one
        // is then added, so three players end with five rows.
        visible.SetRowCount(2);
        // A players table that could not be read shows no rows: those
        // before a cut are not the squad (the tab's notice names the file).
        if (TFTablas::TablaNoLeida(IxoStringGridJugadores, QString(Ruta::Players)))
            return;
        const TIxoStringGrid& tabla = IxoStringGridJugadores;
        // The players table also ends in a blank row, hence the limit of RowCount() - 2: with five
        // rows, only 1 to 3 hold players.
        for (int fila = 1; fila <= tabla.RowCount() - 2; ++fila) {
            for (int col = 0; col <= 25; ++col)
                visible.SetCells(col, fila, tabla.Cells(col, fila));
            visible.SetCells(26, fila, tabla.Cells(ColJugadores::Fidelidad, fila));
            visible.SetCells(27, fila, tabla.Cells(ColJugadores::ClubOrigen, fila));
            // Source column 46, the player's id, arrives in visible column 49, where the click
            // handler looks for it.
            for (int col = 26; col <= 48; ++col)
                visible.SetCells(col + 3, fila, tabla.Cells(col, fila));
            visible.SetRowCount(visible.RowCount() + 1);
        }
    } catch (...) {
    }
}

// A missing key, a missing ini or an unreadable number leaves the box ticked, so new columns start
// visible. Zero and negative numbers untick it. This sets the boxes only; the widths come from
// ActualizarColumnasJugaVisible.
void TFEquipo::CargarColumnasJugaVisible()
{
    try {
        for (size_t i = 0; i < CasillasColumnas.size(); ++i) {
            const QString texto = IniPrograma ? IniPrograma->ReadString(kEquipo, QLatin1String(kCasillas[i].nombre),
                                                                         QStringLiteral("1"))
                                              : QStringLiteral("1");
            CasillasColumnas[i]->setChecked(EnteroDeTexto(texto, 1) > 0);
        }
    } catch (...) {
    }
}

// Writes every box on each call, as "1" or "0" under its name in kCasillas, and calls UpdateFile
// once after the loop.
void TFEquipo::GuardarColumnasJugaVisible()
{
    try {
        if (!IniPrograma)
            return;
        for (size_t i = 0; i < CasillasColumnas.size(); ++i)
            IniPrograma->WriteString(kEquipo, QLatin1String(kCasillas[i].nombre),
                                     CasillasColumnas[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        IniPrograma->UpdateFile();
    } catch (...) {
    }
}

// Hides a column by giving it width 0 and shows it with its design width. The hidden cells keep
// their text, which HintJugaVisible needs: the hint of column 3, for instance, comes from column
// 2.
void TFEquipo::ActualizarColumnasJugaVisible()
{
    try {
        // The columns no box governs: always hidden, or always shown.
        for (int col : {2, 5, 8, 12, 27, 32, 33, 34, 35, 39, 43, 50, 51})
            IxoStringGridJugaVisible->SetColWidths(col, 0);
        // The player's name and his id.
        IxoStringGridJugaVisible->SetColWidths(1, 120);
        IxoStringGridJugaVisible->SetColWidths(49, 65);
        for (size_t i = 0; i < CasillasColumnas.size(); ++i)
            for (const auto& [col, ancho] : kCasillas[i].columnas)
                IxoStringGridJugaVisible->SetColWidths(col, CasillasColumnas[i]->isChecked() ? ancho : 0);
    } catch (...) {
    }
}

void TFEquipo::CheckBoxNumeroClick(QObject*)
{
    // While data is being loaded, changes to the boxes are not the user's and must not overwrite
    // the ini.
    if (CargandoDatos)
        return;
    GuardarColumnasJugaVisible();
    ActualizarColumnasJugaVisible();
}

// Carries the click over to the players table. The player is found by id and not by row number, so
// the two grids may stand in a different order. The table keeps its current column, and its own
// click handler then runs as if he had been clicked there.
void TFEquipo::IxoStringGridJugaVisibleClick(QObject*)
{
    try {
        IxoStringGridJugaVisible->Invalidar();
        const TIxoStringGrid& visible = IxoStringGridJugaVisible->Grid();
        const QString id = visible.Cells(49, visible.Row());
        const int fila = BuscarFilaGrid(IxoStringGridJugadores, ColJugadores::PlayerID, id);
        IxoStringGridJugadores.SetCurrentCell(IxoStringGridJugadores.Col(), fila);
        IxoStringGridJugadoresClick(this);
    } catch (...) {
    }
}

// Turns the code behind a cell into words; an empty string means no hint. Several columns show a
// value whose code stands in the hidden column just before it.
QString TFEquipo::HintJugaVisible(int col, int row) const
{
    const TIxoStringGrid& visible = IxoStringGridJugaVisible->Grid();
    const auto celda = [&](int c) { return visible.Cells(c, row); };
    if (col == 3) {
        // Unreadable text becomes 0, which lies outside the valid range and so gives no hint.
        const int pais = EnteroDeTexto(celda(2), 0);
        return pais >= 1 && pais <= NumeroPaises ? NombrePais(pais) : QString();
    }
    if (col == 6)
        return NombreEspecialidad(celda(5));
    if (col == 9)
        return NombreSemanaPartido(celda(8));
    if (col >= 16 && col <= 26) {
        // Only the first two characters count, so a mark after the level is ignored: "12 +" is
        // read as 12. Anything that is not a number from 0 to 20 gives no hint, and the range
        // check also makes the cast to quint8 lossless.
        int nivel = 0;
        if (!TextoAEntero(BorrarEspacios(celda(col).left(2)), nivel) || nivel < 0 || nivel > 20)
            return QString();
        return NombreNivel(quint8(nivel));
    }
    if (col == 28)
        return celda(27).toLower() == QLatin1String("true") ? TextoIdioma(QStringLiteral("General"),
                                                                           QStringLiteral("LabelMotherClub"))
                                                             : QString();
    return QString();
}

void TFEquipo::IxoStringGridJugaVisibleMouseMove(Qt::KeyboardModifiers, int x, int y)
{
    try {
        int col = -1;
        int row = -1;
        IxoStringGridJugaVisible->MouseToCell(x, y, col, row);
        // Over the selected cell the hint is left as it was.
        if (col == IxoStringGridJugaVisible->Col() && row == IxoStringGridJugaVisible->Row())
            return;
        // A negative row means the mouse is over no cell, and the old hint is cleared.
        IxoStringGridJugaVisible->SetHint(row >= 0 ? HintJugaVisible(col, row) : QString());
    } catch (...) {
    }
}
