// The details sheet: the four player groups with the user's markers and
// notes, and the panel of the player clicked in any of them.

#include "UEquipo.h"

#include "Alineacion.h"
#include "GruposJugadores.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "foundation/Ajustes.h"
#include "gui/Imagenes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace {

// Value label, caption label and group column of the eleven level lines.
struct LineaNivel {
    // The two names are keys for Detalle, which throws when a label with that name does not exist.
    const char* valor;
    const char* titulo;
    int columna;
};
// Both the filling and the clearing of the panel run over this table, so a line added here is
// handled by both.
constexpr LineaNivel kNiveles[] = {
    {"LabelJForma", "Label131", 16},      {"LabelJFidelidad", "Label182", ColGrupos::Fidelidad},
    {"LabelJExperiencia", "Label126", 17}, {"LabelJCondicion", "Label127", 18},
    {"LabelJJugadas", "Label128", 19},    {"LabelJLateral", "Label129", 20},
    {"LabelJAnotacion", "Label130", 21},  {"LabelJPorteria", "Label132", 22},
    {"LabelJPases", "Label133", 23},      {"LabelJDefensa", "Label134", 24},
    {"LabelJBalonParado", "Label135", 25},
};

// The level number of a cell: its first two characters without blanks and
// decimal separator (a change mark or a training digit after it ignored).
int NivelCelda(const QString& celda)
{
    // "7.4" is cut to "7." and gives 7; "12.3" gives 12. Unreadable text gives 0, which
    // ColorearEtiquetaNivel shows in the plain style.
    return EnteroDeTexto(BorrarEspaciosySeparador(celda.left(2)), 0);
}

// Marks good levels in two steps: from 5 the value turns blue and its caption bold, from 8 the
// value is bold as well. Level 6 is thus blue but not bold. Level 0 takes every mark away, which
// is how LimpiarDetallesJugador uses it.
void ColorearEtiquetaNivel(QLabel* valor, QLabel* titulo, int nivel)
{
    QFont fuenteValor = valor->font();
    fuenteValor.setBold(nivel >= 8);
    valor->setFont(fuenteValor);
    QPalette paleta = valor->palette();
    // The normal colour is taken from the parent, because the label's own palette may still hold
    // the blue of the player shown before.
    paleta.setColor(QPalette::WindowText, nivel >= 5 ? QColor(Qt::blue) : valor->parentWidget()->palette().color(QPalette::WindowText));
    valor->setPalette(paleta);
    QFont fuenteTitulo = titulo->font();
    fuenteTitulo.setBold(nivel >= 5);
    titulo->setFont(fuenteTitulo);
}

// An invalid colour, QColor(), means no background: the label stops painting one and its palette
// goes back to the parent's button colour.
void Fondo(QLabel* etiqueta, const QColor& color)
{
    etiqueta->setAutoFillBackground(color.isValid());
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::Window, color.isValid() ? color : etiqueta->parentWidget()->palette().color(QPalette::Button));
    etiqueta->setPalette(paleta);
}

// Shows a picture of the list, or none when the list is null or the index lies outside it. Callers
// rely on this and pass nullptr or -1 to clear the label.
void Imagen(QLabel* etiqueta, const TImageList* lista, int indice)
{
    etiqueta->setPixmap(lista && indice >= 0 && indice < lista->Count() ? lista->Imagen(indice) : QPixmap());
    // Keeps the index shown, or -1 for no picture, readable on the label, since the pixmap itself
    // does not tell it.
    etiqueta->setProperty("imagen", lista && indice >= 0 && indice < lista->Count() ? indice : -1);
}

} // namespace

// Throws for an unknown name instead of returning null, so callers can use the result directly. In
// the long try blocks below, one wrong name therefore ends the rest of the filling.
QLabel* TFEquipo::Detalle(const char* nombre) const
{
    const auto it = EtiquetasDetalle.find(QLatin1String(nombre));
    if (it == EtiquetasDetalle.end())
        throw Exception(QStringLiteral("No label ") + QLatin1String(nombre));
    return it->second;
}

// The order defines the group numbers 0 to 3 used by RadioGroupGrupo, BuscarEnGrupos and
// MoverAGrupo. The pointers lead to the views' own grids, so writing through them changes what the
// user sees.
std::array<TIxoStringGrid*, 4> TFEquipo::GridsGrupos()
{
    return {&IxoStringGridJugador1->Grid(), &IxoStringGridJugador2->Grid(), &IxoStringGridJugador3->Grid(),
            &IxoStringGridJugador4->Grid()};
}

// Rebuilds the four groups from the players table and saves them. An empty text from
// ReconstruirGrupos means success; on failure the return comes before GuardarEdicion, so the saved
// groups are not touched.
void TFEquipo::CompletarTablasDetallesJugadores()
{
    const QString fallo = ReconstruirGrupos(IxoStringGridJugadores, GridsGrupos());
    if (!fallo.isEmpty()) {
        // Nothing changed: no player lost his group, markers or note.
        MostrarError(QStringLiteral("Error. CompletarTablasDetallesJugadores. ") + fallo);
        return;
    }
    const auto grids = GridsGrupos();
    GuardarEdicion({grids[0], grids[1], grids[2], grids[3]});
    for (TIxoStringGridView* vista : {IxoStringGridJugador1, IxoStringGridJugador2, IxoStringGridJugador3,
                                      IxoStringGridJugador4})
        vista->Invalidar();
}

// Marks each grouped player with his place in the line-up: "2" on the field, "3" on the bench,
// empty for neither. The panel later turns these marks into the picture of ImageJAlineacion.
void TFEquipo::TabSheetDetallesShow()
{
    try {
        QStringList campo, banquillo;
        // The first FilasCampo slots are the field and those after them, up to FilasRanura, the
        // bench.
        for (int fila = 0; fila < Alineacion::FilasRanura; ++fila)
            (fila < Alineacion::FilasCampo ? campo : banquillo) << TextoRanura(fila);
        // Looks for the name anywhere inside a slot's text, so the slot may hold more than the
        // name.
        const auto en = [](const QStringList& textos, const QString& nombre) {
            for (const QString& t : textos)
                if (t.contains(nombre))
                    return true;
            return false;
        };
        for (TIxoStringGrid* grid : GridsGrupos())
            for (int fila = 1; fila <= grid->RowCount() - 2; ++fila) {
                const QString nombre = grid->Cells(1, fila);
                // The empty name must be ruled out first, because every text contains the empty
                // string and the row would be marked as fielded. The field is tested before the
                // bench, so a player found in both gets "2".
                grid->SetCells(ColGrupos::Alineacion, fila,
                               nombre.isEmpty()        ? QString()
                               : en(campo, nombre)     ? QStringLiteral("2")
                               : en(banquillo, nombre) ? QStringLiteral("3")
                                                       : QString());
            }
    } catch (...) {
    }
}

// Empties the panel and locks its inputs, for a click on a row without a player.
void TFEquipo::LimpiarDetallesJugador()
{
    try {
        for (auto& [nombre, etiqueta] : EtiquetasDetalle) {
            // These two prefixes mark the labels that belong to the player. Captions such as
            // Label131 are in the same map and must keep their text.
            if (nombre.startsWith(QLatin1String("LabelJ")) || nombre.startsWith(QLatin1String("ImageJ"))) {
                etiqueta->clear();
                etiqueta->setProperty("imagen", -1);
            }
        }
        // Clearing the text does not undo the colours and bold type of the last player, so they
        // are reset separately.
        for (const LineaNivel& n : kNiveles) {
            Fondo(Detalle(n.valor), QColor());
            ColorearEtiquetaNivel(Detalle(n.valor), Detalle(n.titulo), 0);
        }
        for (const char* nombre : {"LabelJAbsoluta", "LabelJU20", "LabelJEntrenadorNivel", "LabelJEntrenadorTipo",
                                   "LabelJLiderazgo"})
            Fondo(Detalle(nombre), QColor());
        Detalle("Label145")->hide();
        Detalle("Label146")->hide();
        // With GrupoEditable off, RadioGroupGrupoClick returns at once, so taking the selection
        // away cannot be read as a move. The earlier value is put back and not simply set to true.
        const bool editable = GrupoEditable;
        GrupoEditable = false;
        RadioGroupGrupo->SetItemIndex(-1);
        GrupoEditable = editable;
        // EditNotasChange ignores changes while this is set; otherwise emptying the inputs would
        // count as edits by the user.
        CargandoDatos = true;
        for (QComboBox* combo : {ComboBoxIconosLetras, ComboBoxIconosNumeros, ComboBoxIconosCaras})
            combo->setCurrentIndex(-1);
        EditNotas->clear();
        CargandoDatos = false;
        for (QWidget* entrada : std::initializer_list<QWidget*>{RadioGroupGrupo, ComboBoxIconosLetras,
                                                                ComboBoxIconosNumeros, ComboBoxIconosCaras, EditNotas})
            entrada->setEnabled(false);
        for (QProgressBar* gauge : Gauges)
            gauge->setValue(0);
    } catch (...) {
        // If the flag stayed set after a failure, later notes and markers would be ignored.
        CargandoDatos = false;
    }
}

// Fills the panel from the clicked row of any of the four groups. Apart from the national team and
// the purchase date, the texts come from the row itself. The inputs are filled with the edit flags
// switched over, so that showing a player does not change him.
void TFEquipo::IxoStringGridJugador1Click(TIxoStringGridView* grupo)
{
    const TIxoStringGrid& g = grupo->Grid();
    const int fila = grupo->Row();
    const auto celda = [&](int col) { return g.Cells(col, fila); };
    // The blank last row of a group has no id; clicking it clears the panel.
    if (celda(ColJugadores::PlayerID).isEmpty()) {
        LimpiarDetallesJugador();
        grupo->Invalidar();
        return;
    }
    const TImagenes* o = &Imagenes();
    try {
        // "[]" stands for no shirt number and is shown as an empty label.
        Detalle("LabelJNumero")->setText(celda(0) == QLatin1String("[]") ? QString() : celda(0));
        Detalle("LabelJNombre")->setText(celda(1));
        Detalle("LabelJEdad")->setText(celda(4));
        const QString edad = celda(ColGrupos::EdadDias);
        // The days follow the semicolon, at most three characters: "24;57" shows 57. Without a
        // semicolon the label stays empty.
        const qsizetype pc = edad.indexOf(QLatin1Char(';'));
        Detalle("LabelJDias")->setText(pc >= 0 ? edad.mid(pc + 1, 3) : QString());
        for (const LineaNivel& n : kNiveles) {
            // An empty or garbled cell shows no level rather than level 0.
            int leido = 0;
            const bool legible = TextoAEntero(BorrarEspaciosySeparador(celda(n.columna).left(2)), leido);
            // For a garbled cell this is 0, which gives the plain style, while legible keeps the
            // name of level 0 from being shown.
            const int nivel = NivelCelda(celda(n.columna));
            Detalle(n.valor)->setText(legible && nivel >= 0 && nivel <= 255 ? NombreNivel(quint8(nivel)) : QString());
            ColorearEtiquetaNivel(Detalle(n.valor), Detalle(n.titulo), nivel);
        }
        // The group grids number these columns like the players table, three lower than the
        // visible grid: TSI is 26 here and 29 there.
        Detalle("LabelJTSI")->setText(SepararMiles(celda(26)).trimmed());
        Detalle("LabelJSalario")->setText(SepararMiles(celda(27)).trimmed());
        Detalle("LabelJPrecioCompra")->setText(SepararMiles(celda(28)).trimmed());
        // The national team's flag, from the players document.
        QLabel* seleccion = Detalle("ImageJSeleccion");
        // Cleared before the document is read, so a failed load or a player without a national
        // team leaves no flag of the player before.
        Imagen(seleccion, nullptr, -1);
        // Has its own try so that an unreadable document costs only the flag and the rest of the
        // panel is still filled.
        try {
            XmlDocument jugadores;
            jugadores.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
            const XmlNode lista =
                jugadores.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
            for (int i = 0; i < lista.ChildCount(); ++i) {
                const XmlNode j = lista.Child(i);
                if (j.Child(QStringLiteral("PlayerID")).Text() != celda(ColJugadores::PlayerID))
                    continue;
                const QString nt = j.Child(QStringLiteral("NationalTeamID")).Text();
                // The team id only tells whether he belongs to a national team; empty or "0" means
                // none. The picture is chosen by his nationality in column 2.
                if (!nt.isEmpty() && nt != QLatin1String("0"))
                    Imagen(seleccion, o ? &o->ImageListPaises : nullptr, EnteroDeTexto(celda(2), -1));
                break;
            }
        } catch (...) {
        }
        const QColor lima(Qt::green);
        const QColor amarillo(Qt::yellow);
        Detalle("LabelJAbsoluta")->setText(celda(31));
        // Any text other than "0" gives the green background.
        Fondo(Detalle("LabelJAbsoluta"), celda(31) != QLatin1String("0") ? lima : QColor());
        Detalle("LabelJU20")->setText(celda(32));
        Fondo(Detalle("LabelJU20"), celda(32) != QLatin1String("0") ? lima : QColor());
        Detalle("LabelJCaracter")->setText(celda(33));
        Detalle("LabelJAgresividad")->setText(celda(34));
        Detalle("LabelJHonestidad")->setText(celda(35));
        Detalle("LabelJLiderazgo")->setText(celda(37) + QLatin1Char(' ')
                                            + TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelLeadershipPost"))
                                                  .toLower());
        Detalle("LabelJEntrenadorNivel")->setText(celda(38));
        Detalle("LabelJEntrenadorTipo")->setText(celda(39));
        // A trainer level in column 38 marks the player as a trainer, and his leadership is
        // highlighted along with it. The trainer type depends on its own cell.
        const bool entrenador = !celda(38).isEmpty();
        Fondo(Detalle("LabelJEntrenadorNivel"), entrenador ? amarillo : QColor());
        Fondo(Detalle("LabelJLiderazgo"), entrenador ? amarillo : QColor());
        Fondo(Detalle("LabelJEntrenadorTipo"), !celda(39).isEmpty() ? amarillo : QColor());
        // Needs the row's level, age and id cells, and reads the training and club documents. An
        // exception from it skips everything below and goes to the catch at the end.
        GaugesJugador(g, fila);
        Detalle("LabelJGolesLiga")->setText(celda(41));
        Detalle("LabelJGolesCopa")->setText(celda(42));
        Detalle("LabelJGolesAmistosos")->setText(celda(43));
        Detalle("LabelJGolesCarrera")->setText(celda(44));
        Detalle("LabelJHattricksCarrera")->setText(celda(45));
        Detalle("LabelJPlayerID")->setText(celda(46));
        const int pais = EnteroDeTexto(celda(2), -1);
        // Outside 1 to 166 the name is left empty, and the null list passed below clears the flag.
        const bool paisValido = pais >= 1 && pais <= 166;
        Detalle("LabelJNacionalidad")->setText(paisValido ? NombrePais(quint16(pais)) : QString());
        Imagen(Detalle("ImageJNacionalidad"), o && paisValido ? &o->ImageListPaises : nullptr, pais);
        const QString especialidad = celda(ColGrupos::Especialidad);
        Detalle("LabelJEspecialidad")->setText(NombreEspecialidad(especialidad));
        // The speciality code is itself the picture index. "0" means none and clears the picture
        // through the null list.
        Imagen(Detalle("ImageJEspecialidad"), o && especialidad != QLatin1String("0") ? &o->ImageListEspecialidades : nullptr,
               EnteroDeTexto(especialidad, -1));
        const QString lesion = BorrarEspacios(celda(11));
        // The label shows 0 for both "-1" and "0"; the picture tells them apart. "-1" has no
        // picture, "0" has picture 0, and other values such as "3" have picture 1.
        Detalle("LabelJLesiones")->setText(lesion == QLatin1String("-1") ? QStringLiteral("0") : lesion);
        Imagen(Detalle("ImageJLesiones"), o ? &o->ImageListLesiones : nullptr,
               lesion == QLatin1String("-1") ? -1 : lesion == QLatin1String("0") ? 0 : 1);
        const QString tarjetas = BorrarEspacios(celda(12));
        Detalle("LabelJTarjetas")->setText(celda(12));
        // Picture 0, 1 or 2 for the values "1", "2" and "3"; with other values the label is
        // cleared.
        Imagen(Detalle("ImageJTarjetas"), o ? &o->ImageListTarjetas : nullptr,
               tarjetas == QLatin1String("1")   ? 0
               : tarjetas == QLatin1String("2") ? 1
               : tarjetas == QLatin1String("3") ? 2
                                                : -1);
        const QString semana = celda(8);
        // The codes are not picture indexes, so each is mapped by hand. "1" and "11" share picture
        // 0, "13" gives picture 5, and an unlisted code shows none.
        Imagen(Detalle("ImageJEstaSemana"), o ? &o->ImageListPartido : nullptr,
               semana == QLatin1String("1") || semana == QLatin1String("11") ? 0
               : semana == QLatin1String("2")                                ? 1
               : semana == QLatin1String("3")                                ? 2
               : semana == QLatin1String("12")                               ? 4
               : semana == QLatin1String("13")                               ? 5
                                                                             : -1);
        const QString alineado = celda(ColGrupos::Alineacion);
        // Reads the marks written by TabSheetDetallesShow, so they are as recent as the last time
        // the sheet was shown.
        Imagen(Detalle("ImageJAlineacion"), o ? &o->ImageListPartido : nullptr,
               alineado == QLatin1String("2") ? 1 : alineado == QLatin1String("3") ? 2 : -1);
        Imagen(Detalle("ImageJEnVenta"), o ? &o->ImageListVarios : nullptr, celda(40) == QLatin1String("1") ? 1 : -1);
        Imagen(Detalle("ImageJClubOrigen"), o ? &o->ImageListVarios : nullptr,
               celda(ColGrupos::ClubOrigen).toLower() == QLatin1String("true") ? 10 : -1);

        Detalle("Label145")->show();
        Detalle("Label146")->show();
        // LimpiarDetallesJugador disables these inputs, so they must be enabled again once a
        // player is shown.
        for (QWidget* entrada : std::initializer_list<QWidget*>{RadioGroupGrupo, ComboBoxIconosLetras,
                                                                ComboBoxIconosNumeros, ComboBoxIconosCaras, EditNotas})
            entrada->setEnabled(true);
        const TIxoStringGridView* grupos[] = {IxoStringGridJugador1, IxoStringGridJugador2, IxoStringGridJugador3,
                                              IxoStringGridJugador4};
        // Selecting the clicked group's button must not run the move in RadioGroupGrupoClick.
        // Afterwards the flag is set to true, whatever it was before, because there is now a
        // player to move.
        GrupoEditable = false;
        for (int i = 0; i < 4; ++i)
            if (grupos[i] == grupo)
                RadioGroupGrupo->SetItemIndex(i);
        GrupoEditable = true;
        // Keeps EditNotasChange from writing the values being shown back into the grids and saving
        // them.
        CargandoDatos = true;
        const std::pair<QComboBox*, int> iconos[] = {
            {ComboBoxIconosLetras, ColGrupos::Letra}, {ComboBoxIconosNumeros, ColGrupos::Numero},
            {ComboBoxIconosCaras, ColGrupos::Cara}};
        for (const auto& [combo, col] : iconos) {
            // Valid markers run from 1 to count - 1. Zero, an empty cell or a number beyond the
            // list leaves the combo without a selection.
            const int indice = EnteroDeTexto(celda(col), 0);
            combo->setCurrentIndex(indice > 0 && indice < combo->count() ? indice : -1);
        }
        EditNotas->setText(celda(ColGrupos::Notas));
        CargandoDatos = false;

        QLabel* compra = Detalle("LabelJFechaCompra");
        compra->clear();
        const TIxoStringGrid& compras = IxoStringGridCompras->Grid();
        // The purchases grid has the player's id in its last column and the date in its first. The
        // search stops at the first match, and the label stays empty when there is none.
        for (int f = 1; f < compras.RowCount(); ++f) {
            if (compras.Cells(compras.ColCount() - 1, f) != celda(ColJugadores::PlayerID))
                continue;
            const QString fecha = compras.Cells(0, f);
            QString semanaCompra;
            // A date that cannot be converted is still shown, with nothing between the
            // parentheses.
            try {
                semanaCompra = TemporadaSemanaHattrick(Ajustes().Pais, fecha);
            } catch (...) {
            }
            compra->setText(fecha + QStringLiteral("  (") + semanaCompra + QLatin1Char(')'));
            break;
        }
    } catch (...) {
        // Puts both flags back to the state that accepts edits, wherever the filling stopped.
        CargandoDatos = false;
        GrupoEditable = true;
    }
    grupo->Invalidar();
}

// Moves the player shown to the chosen group, notes the move as an edit and saves. The player is
// the one whose id stands in the panel, so the panel must be filled before GrupoEditable lets a
// click through.
void TFEquipo::RadioGroupGrupoClick()
{
    if (!GrupoEditable)
        return;
    try {
        const auto grids = GridsGrupos();
        const QString id = Detalle("LabelJPlayerID")->text();
        const int destino = RadioGroupGrupo->ItemIndex();
        int origen = -1;
        // False means nothing was moved: no such group, an id not found, or the player already
        // there. Then nothing is noted or saved either.
        if (!MoverAGrupo(id, destino, origen))
            return;
        // The noted edit holds the id and the target group and no row number, since rows shift
        // when players move. If he is already in the target group when it runs, MoverAGrupo
        // changes nothing.
        AnotarEdicion({grids.begin(), grids.end()}, [this, id, destino] {
            int desde = -1;
            MoverAGrupo(id, destino, desde);
        });
        // Only the group he left and the one he joined have changed.
        GuardarEdicion({grids[size_t(origen)], grids[size_t(destino)]});
    } catch (const Exception& e) {
        MostrarError(QStringLiteral("Error. RadioGroupGrupoClick. ") + e.Message());
    }
    for (TIxoStringGridView* vista : {IxoStringGridJugador1, IxoStringGridJugador2, IxoStringGridJugador3,
                                      IxoStringGridJugador4})
        vista->Invalidar();
}

// Moves one row between groups and returns whether it did. On success origen holds the group he
// came from, which the caller needs for saving.
bool TFEquipo::MoverAGrupo(const QString& id, int destino, int& origen)
{
    const auto grids = GridsGrupos();
    int fila = -1;
    // The limits of destino are tested first, so -1, no button selected, is never used as an
    // index.
    if (destino < 0 || destino >= int(grids.size()) || !BuscarEnGrupos(grids, id, origen, fila) || origen == destino)
        return false;
    TIxoStringGrid& desde = *grids[size_t(origen)];
    TIxoStringGrid& hacia = *grids[size_t(destino)];
    // The blank last row receives the player, and a new blank one follows. With five rows he goes
    // into row 4 and the count becomes six, which keeps the rule that players fill rows 1 to
    // RowCount() - 2.
    const int ultima = hacia.RowCount() - 1;
    for (int col = 0; col < hacia.ColCount(); ++col)
        hacia.SetCells(col, ultima, desde.Cells(col, fila));
    hacia.SetRowCount(ultima + 2);
    // Deleted only after the copy, because his cells, markers and note are read from this row.
    BorrarFilaGrid(desde, quint16(fila));
    return true;
}

// Serves the note and the three marker combos; the sender decides the column. The change goes into
// the player's row, is noted as an edit and is saved.
void TFEquipo::EditNotasChange(QObject* sender)
{
    if (CargandoDatos)
        return;
    try {
        const auto grids = GridsGrupos();
        const QString id = Detalle("LabelJPlayerID")->text();
        int grupo = -1, fila = -1;
        // With the panel empty or the player gone from the groups there is no row to write to.
        if (!BuscarEnGrupos(grids, id, grupo, fila))
            return;
        int columna = -1;
        QString valor;
        if (sender == EditNotas) {
            columna = ColGrupos::Notas;
            // The cell gets the text as NotaCelda returns it, which may differ from what was
            // typed.
            valor = NotaCelda(EditNotas->text());
        } else if (sender == ComboBoxIconosLetras) {
            columna = ColGrupos::Letra;
            // Stored as the combo's index. An empty selection is stored as "-1", and the panel
            // shows that, like 0, as no selection.
            valor = QString::number(ComboBoxIconosLetras->currentIndex());
        } else if (sender == ComboBoxIconosNumeros) {
            columna = ColGrupos::Numero;
            valor = QString::number(ComboBoxIconosNumeros->currentIndex());
        } else if (sender == ComboBoxIconosCaras) {
            columna = ColGrupos::Cara;
            valor = QString::number(ComboBoxIconosCaras->currentIndex());
        }
        TIxoStringGrid& grid = *grids[size_t(grupo)];
        // A sender that is none of the four inputs leaves the grids untouched.
        if (columna < 0)
            return;
        grid.SetCells(columna, fila, valor);
        // Found again by the player's id: after the groups are read again
        // he may stand in another one.
        AnotarEdicion({grids.begin(), grids.end()}, [this, id, columna, valor] {
            // The groups are asked for again when the edit runs. If the player is no longer in any
            // of them, the edit has no effect.
            const auto grupos = GridsGrupos();
            int suyo = -1, suya = -1;
            if (BuscarEnGrupos(grupos, id, suyo, suya))
                grupos[size_t(suyo)]->SetCells(columna, suya, valor);
        });
        // The edit changes one cell, so only that player's group is saved.
        GuardarEdicion({&grid});
    } catch (const Exception& e) {
        MostrarError(QStringLiteral("Error. EditNotasChange. ") + e.Message());
    }
}
