// The line-up builder (slots with their candidate lists, behaviours, icons,
// formation check, captain and set-pieces taker) and the named line-ups
// saved beside it.

#include "UEquipo.h"

#include "Alineacion.h"
#include "GruposJugadores.h"
#include "OrdenesPartido.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "gui/Imagenes.h"
#include "foundation/Ajustes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kGeneral = QStringLiteral("General");

// GuardarAlineacion compares its target with this path, so the working line-up has to be requested
// through this function for the guard there to recognise it.
QString ArchivoLineUp()
{
    return CarpetaPrograma + RutaPartido::LineUp;
}

// Names of the field players of the club's most recent match, from the
// Matches tab's list; false when the list cannot be read.
bool JugadoresUltimoPartido(QStringList& nombres)
{
    // True does not promise names: a most recent match with no line-up file yields true and an
    // empty list, so the caller refills its candidates and leaves nobody out. Only an unreadable
    // match list gives false.
    TIxoStringGrid lista(10, 1, 0, 0);
    lista.Encryption = false;
    try {
        lista.CargarDimensionado(CarpetaPrograma + RutaPartido::MyMatches);
    } catch (...) {
        return false;
    }
    const QString propio = Ajustes().TeamID;
    const QString partido = lista.Cells(1, 1);
    const QString equipo = lista.Cells(0, 1);
    const QString ruta = RutaPartido::AlineacionPartido(CarpetaPrograma, propio, partido, equipo);
    if (ruta.isEmpty() || !QFile::exists(ruta))
        return true;
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        const XmlNode alineacion =
            documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("Lineup"));
        // The loop stops once FilasCampo names are collected, even if more entries follow.
        for (int i = 0; i < alineacion.ChildCount() && nombres.size() < Alineacion::FilasCampo; ++i) {
            const XmlNode e = alineacion.Child(i);
            // 999 lies outside both accepted ranges, so an entry whose RoleID is not a number is
            // skipped like one with an unwanted role.
            const int rol = EnteroDeTexto(e.Child(QStringLiteral("RoleID")).Text(), 999);
            if ((rol >= 0 && rol <= 11) || (rol >= 100 && rol <= 113))
                nombres << e.Child(QStringLiteral("FirstName")).Text() + QLatin1Char(' ')
                               + e.Child(QStringLiteral("LastName")).Text();
        }
    } catch (...) {
        // The names read so far stay.
    }
    return true;
}

} // namespace

QString TFEquipo::TextoRanura(int fila) const
{
    // There is no range check here: fila must be a valid index into ComboRanuras, from 0 to Filas
    // - 1 in the loops of this code.
    return ComboRanuras[size_t(fila)]->currentText();
}

// Gives -1 both for rows without a behaviour box (row 0, and FilasCampo upwards) and for a box
// with nothing selected. Callers that need a usable behaviour must handle that value themselves.
int TFEquipo::EntradaComportamiento(int fila) const
{
    const QComboBox* combo = fila >= 1 && fila < Alineacion::FilasCampo ? ComboComportamientos[size_t(fila)] : nullptr;
    return combo ? combo->currentIndex() : -1;
}

void TFEquipo::FijarTextoRanura(int fila, const QString& texto)
{
    QComboBox* combo = ComboRanuras[size_t(fila)];
    // Signals stay blocked because the change handlers call this to rewrite other slots; an
    // emitted signal could start them again halfway through their work.
    const QSignalBlocker bloqueo(combo);
    // The selection is dropped first, since changing the index also rewrites the edit text. In the
    // opposite order the new text would be lost.
    combo->setCurrentIndex(-1);
    combo->setEditText(texto);
}

void TFEquipo::LlenarLista(QComboBox* combo, const QStringList& entradas)
{
    // clear() empties the edit text too, so what the slot shows is kept here and put back at the
    // end. The index returns to -1 because adding items to an empty combo can select the first of
    // them.
    const QString texto = combo->currentText();
    const QSignalBlocker bloqueo(combo);
    combo->clear();
    combo->addItems(entradas);
    combo->setCurrentIndex(-1);
    combo->setEditText(texto);
}

// ---------------------------------------------------------------------------
// Candidates, behaviours, clearing

void TFEquipo::ComboBoxPorteroEnter(int fila)
{
    // Rows from FilasRanura on are the captain and the set-pieces taker, whose candidates come
    // from the players already on the field and not from the whole squad.
    if (fila >= Alineacion::FilasRanura) {
        ComboBoxCapitanEnter(fila);
        return;
    }
    try {
        QStringList fuera;
        if (CheckBoxNoEstaSemana->isChecked() && !JugadoresUltimoPartido(fuera))
            return; // the list keeps its entries
        // The -1 of a slot with no behaviour, or none selected, becomes 0, so the candidates are
        // listed for the first behaviour.
        const int entrada = std::max(0, EntradaComportamiento(fila));
        LlenarLista(ComboRanuras[size_t(fila)],
                    Alineacion::EntradasRanura(IxoStringGridJugadores, fila, entrada, fuera));
    } catch (...) {
    }
}

void TFEquipo::ComboBoxDLdPosChange(int fila)
{
    try {
        // A new behaviour changes the slot's candidate entries, so the list is rebuilt and the
        // same player is looked up in it; selecting his entry replaces the old text. If he is not
        // listed, the text LlenarLista kept stays. A row outside this range, such as the -1 from
        // Button12Click, skips all this and goes straight to the save.
        if (fila >= 1 && fila < Alineacion::FilasCampo) {
            const QString nombre = Alineacion::NombreEnRanura(TextoRanura(fila));
            ComboBoxPorteroEnter(fila);
            QComboBox* combo = ComboRanuras[size_t(fila)];
            for (int i = 0; !nombre.isEmpty() && i < combo->count(); ++i)
                if (combo->itemText(i).contains(nombre)) {
                    const QSignalBlocker bloqueo(combo);
                    combo->setCurrentIndex(i);
                    break;
                }
        }
    } catch (...) {
    }
    // Outside the try block, so the line-up is saved even when rebuilding the list failed.
    GuardarAlineacion(ArchivoLineUp());
}

void TFEquipo::ButtonBorrarAlineacionClick()
{
    // FijarTextoRanura and the blocker below keep the combos silent, so no change handler saves a
    // half-cleared line-up.
    for (int fila = 0; fila < Alineacion::Filas; ++fila)
        FijarTextoRanura(fila, QString());
    for (QComboBox* combo : ComboComportamientos)
        if (combo) {
            const QSignalBlocker bloqueo(combo);
            combo->setCurrentIndex(0);
        }
    // Refills the candidates of slot 1 for its reset behaviour and, above all, saves the emptied
    // line-up once.
    ComboBoxDLdPosChange(1);
}

// ---------------------------------------------------------------------------
// Loading and saving the slots

void TFEquipo::CompletarAlineacion()
{
    try {
        // Copies the grid into the combos: column 0 holds the slot text, column 1 the behaviour
        // index. All rows are filled before the icons are set, because AlineacionImagenes compares
        // each slot with the others.
        for (int fila = 0; fila < Alineacion::Filas; ++fila) {
            FijarTextoRanura(fila, IxoStringGridAlineacion.Cells(0, fila));
            if (fila >= 1 && fila < Alineacion::FilasCampo) {
                QComboBox* combo = ComboComportamientos[size_t(fila)];
                const int indice = EnteroDeTexto(IxoStringGridAlineacion.Cells(1, fila), 0);
                const QSignalBlocker bloqueo(combo);
                // An index the combo does not have selects nothing: a stored 7 in a combo of 4
                // entries becomes -1, while text that is not a number was already read as 0.
                combo->setCurrentIndex(indice >= 0 && indice < combo->count() ? indice : -1);
            }
        }
    } catch (...) {
    }
    try {
        // Going upwards also settles duplicates in favour of the lowest row: if slots 2 and 9 hold
        // the same player, the pass for 2 empties 9.
        for (int fila = 0; fila < Alineacion::FilasRanura; ++fila)
            AlineacionImagenes(fila);
    } catch (...) {
        ShowMessage(QStringLiteral("Error CompletarAlineacion, Imágenes"));
    }
    // Renews the ratings in the slot texts and ends in ComboBoxPorteroChange, which refreshes the
    // formation and panels and saves the result.
    AlineacionComprobarPosiciones();
}

void TFEquipo::GuardarAlineacion(const QString& ruta)
{
    // A line-up file that did not hold the builder's rows stays as it is.
    if (!alineacionLeida_ && ruta == ArchivoLineUp())
        return;
    try {
        // The combos are copied into the grid before writing, which also matters to
        // GuardarAlineacionFichero: it writes the grid, not the combos. Column 1 is left untouched
        // for rows without a behaviour box.
        for (int fila = 0; fila < Alineacion::Filas; ++fila)
            IxoStringGridAlineacion.SetCells(0, fila, NotaCelda(TextoRanura(fila)));
        for (int fila = 1; fila < Alineacion::FilasCampo; ++fila)
            IxoStringGridAlineacion.SetCells(1, fila, QString::number(EntradaComportamiento(fila)));
        IxoStringGridAlineacion.Filename = ruta;
        IxoStringGridAlineacion.SaveToFile();
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------
// A slot's change: icons, duplicates, captain and taker, formation, panels

void TFEquipo::ComboBoxPorteroChange(int fila)
{
    // Each stage has its own try block, so a failure in one does not stop the later ones or the
    // save. The icons go first because that stage also empties duplicate slots, and the stages
    // after it must count the slots as they are then.
    try {
        AlineacionImagenes(fila);
    } catch (...) {
    }
    try {
        // The captain and the taker must be on the field. When a captain's name is no longer in
        // any of the first FilasCampo slots, for instance because he moved to a later one, his
        // role is emptied.
        QStringList campo;
        for (int f = 0; f < Alineacion::FilasCampo; ++f)
            campo << Alineacion::NombreEnRanura(TextoRanura(f));
        for (int rol : {Alineacion::FilaCapitan, Alineacion::FilaSituacionesFijas})
            if (!campo.contains(Alineacion::NombreEnRanura(TextoRanura(rol))))
                FijarTextoRanura(rol, QString());
    } catch (...) {
    }
    try {
        // The texts are collected anew, after the duplicates were removed, so a player moved
        // between two field slots is counted once.
        QStringList textos;
        for (int f = 0; f < Alineacion::FilasCampo; ++f)
            textos << TextoRanura(f);
        const Alineacion::TFormacion formacion = Alineacion::ContarFormacion(textos);
        const Alineacion::TEstiloFormacion estilo = Alineacion::EstiloFormacion(formacion);
        LabelFormacionAlineacion->setText(formacion.Texto());
        QFont fuente = LabelFormacionAlineacion->font();
        fuente.setPointSize(estilo.puntos);
        fuente.setBold(true);
        LabelFormacionAlineacion->setFont(fuente);
        LabelFormacionAlineacion->setStyleSheet(QStringLiteral("color: %1;").arg(ColorDesdeBGR(estilo.color).name()));
    } catch (...) {
    }
    try {
        for (int f = 0; f < Alineacion::FilasCampo; ++f) {
            const bool lleno = !TextoRanura(f).isEmpty();
            // The selector names the panel itself. A plain QFrame rule would also colour the child
            // labels, since QLabel derives from QFrame.
            PanelesRanura[size_t(f)]->setStyleSheet(
                QStringLiteral("QFrame#%1 { background: %2; }")
                    .arg(PanelesRanura[size_t(f)]->objectName(), ColorDesdeBGR(lleno ? 0xFFFFFF : 0x808000).name()));
            MarcadoresRanura[size_t(f)]->setVisible(lleno);
        }
    } catch (...) {
    }
    GuardarAlineacion(ArchivoLineUp());
}

void TFEquipo::AlineacionImagenes(int fila)
{
    const QString nombre = Alineacion::NombreEnRanura(TextoRanura(fila));
    // A null list or an index out of range clears the label, so passing -1 and nullptr is how an
    // icon is removed. ImagenMostrada keeps three entries per slot, with -1 for no icon: slot 4,
    // icon 2 is entry 4 * 3 + 2 = 14.
    const auto imagen = [this](int f, int k, int indice, const TImageList* lista) {
        QLabel* etiqueta = ImagenesRanura[size_t(f)][size_t(k)];
        const bool valida = lista && indice >= 0 && indice < lista->Count();
        etiqueta->setPixmap(valida ? lista->Imagen(indice) : QPixmap());
        ImagenMostrada[size_t(f * 3 + k)] = valida ? indice : -1;
    };
    const int jugador = Alineacion::FilaDeNombre(IxoStringGridJugadores, nombre);
    if (jugador > 0) {
        // All three icons are cleared first because the injury and card icons below are set only
        // under conditions; otherwise the previous player's could remain.
        for (int k = 0; k < 3; ++k)
            imagen(fila, k, -1, nullptr);
        const auto celda = [&](int col) { return BorrarEspacios(IxoStringGridJugadores.Cells(col, jugador)); };
        const TImagenes* o = &Imagenes();
        imagen(fila, 0, EnteroDeTexto(celda(5), 0), o ? &o->ImageListEspecialidades : nullptr);
        const QString lesion = celda(11);
        // "-1" shows no injury icon, "0" shows image 0, and other values share image 1, so "3" and
        // "5" look the same.
        if (lesion != QLatin1String("-1"))
            imagen(fila, 1, lesion == QLatin1String("0") ? 0 : 1, o ? &o->ImageListLesiones : nullptr);
        const QString tarjetas = celda(12);
        // Cards count from 1 and images from 0: "2" shows image 1. Values other than these three
        // leave the icon empty.
        if (tarjetas == QLatin1String("1") || tarjetas == QLatin1String("2") || tarjetas == QLatin1String("3"))
            imagen(fila, 2, EnteroDeTexto(tarjetas) - 1, o ? &o->ImageListTarjetas : nullptr);
    }
    // A player can hold one slot only, and the slot just changed wins. Names are compared without
    // their ratings, since the same player may carry a different rating in each slot.
    for (int otra = 0; otra < Alineacion::FilasRanura; ++otra) {
        if (otra == fila || Alineacion::NombreEnRanura(TextoRanura(otra)) != nombre)
            continue;
        FijarTextoRanura(otra, QString());
        for (int k = 0; k < 3; ++k)
            imagen(otra, k, -1, nullptr);
    }
}

void TFEquipo::AlineacionComprobarPosiciones()
{
    // Each row has its own try block, so one that fails keeps its text and the remaining rows are
    // still checked.
    for (int fila = 0; fila < Alineacion::Filas; ++fila) {
        try {
            AlineacionComprobarPosicion(fila);
        } catch (...) {
        }
    }
    // The row passed matters only for the icons; the captain, formation, panel and save stages
    // cover the whole line-up. It runs last so that they see the slots emptied above.
    ComboBoxPorteroChange(0);
}

void TFEquipo::AlineacionComprobarPosicion(int fila)
{
    const QString texto = TextoRanura(fila);
    const QString nombre = BorrarEspacios(Alineacion::NombreEnRanura(texto));
    if (texto.isEmpty())
        return;
    int jugador = -1;
    // Row 0 and the last row are not searched: with a RowCount of 20, rows 1 to 18 are. The test
    // for an empty name keeps a slot text without a name from matching a blank row.
    for (int f = 1; f <= IxoStringGridJugadores.RowCount() - 2; ++f)
        if (BorrarEspacios(IxoStringGridJugadores.Cells(1, f)) == nombre && !nombre.isEmpty()) {
            jugador = f;
            break;
        }
    if (jugador < 0) {
        FijarTextoRanura(fila, QString()); // the player left the squad
        return;
    }
    Alineacion::TNivelesJugador n;
    // When the levels cannot be read the slot keeps its old text, rating included, because the
    // player is still in the squad.
    if (!Alineacion::LeerNiveles(IxoStringGridJugadores, jugador, n))
        return;
    QString valor;
    if (fila == Alineacion::FilaCapitan) {
        valor = Alineacion::ValorCapitanJugador(n);
    } else if (fila == Alineacion::FilaSituacionesFijas) {
        valor = Alineacion::ValorLanzadorJugador(n);
    } else {
        TPosiciones p;
        CalcularPosiciones(n.experiencia, n.forma, n.condicion, n.jugadas, n.lateral, n.anotacion, n.porteria,
                           n.pases, n.defensa, n.balonParado, n.fidelidad, n.clubOrigen, p);
        // The rating depends on the slot and its behaviour together, so the behaviour combos must
        // be set before this runs. A result of 0 or less means no rating, and the name is then
        // shown after the two spaces alone.
        const int posicion = Alineacion::PosicionValorada(fila, EntradaComportamiento(fila));
        valor = posicion > 0 ? p.Texto(posicion) : QString();
    }
    // The name is extracted from the old text before the new rating goes in front, so repeated
    // checks replace the rating and do not pile them up.
    FijarTextoRanura(fila, valor + QStringLiteral("  ") + Alineacion::NombreEnRanura(texto));
}

void TFEquipo::ComboBoxCapitanEnter(int fila)
{
    try {
        // Only names in the field slots are offered, the same rule by which ComboBoxPorteroChange
        // empties these two roles. The last argument selects the captain's list or the taker's.
        QStringList campo;
        for (int f = 0; f < Alineacion::FilasCampo; ++f)
            campo << Alineacion::NombreEnRanura(TextoRanura(f));
        LlenarLista(ComboRanuras[size_t(fila)],
                    Alineacion::EntradasRol(IxoStringGridJugadores, campo, fila == Alineacion::FilaCapitan));
    } catch (...) {
    }
}

void TFEquipo::ComboBoxCapitanChange()
{
    // These roles have no icons and do not count in the formation, so saving is enough.
    GuardarAlineacion(ArchivoLineUp());
}

// ---------------------------------------------------------------------------
// Saved line-ups

void TFEquipo::IxoStringGridLineUpClick()
{
    // The three buttons act on the name in the edit box, not on the selected row, so a click has
    // to copy it there.
    EditLineUp->setText(IxoStringGridLineUp->Grid().Cells(0, IxoStringGridLineUp->Row()));
}

void TFEquipo::EditLineUpChange()
{
    const QString nombre = EditLineUp->text();
    bool enLista = false;
    const TIxoStringGrid& lista = IxoStringGridLineUp->Grid();
    // Row 0 is the next match's entry and the grid's last row is left out. A new name can thus be
    // saved but not deleted or loaded; a saved one allows all three; the next match's allows
    // loading alone.
    for (int fila = 0; fila <= lista.RowCount() - 2 && !enLista; ++fila)
        enLista = lista.Cells(0, fila) == nombre;
    const bool siguiente = nombre == lista.Cells(0, 0);
    // The next match's entry is no file: it can only be loaded.
    Button10->setEnabled(!nombre.isEmpty() && !siguiente);
    Button11->setEnabled(enLista && !siguiente);
    Button12->setEnabled(enLista);
}

void TFEquipo::Button10Click()
{
    const QString nombre = EditLineUp->text();
    const TIxoStringGrid& lista = IxoStringGridLineUp->Grid();
    bool enLista = false;
    for (int fila = 0; fila <= lista.RowCount() - 2 && !enLista; ++fila)
        enLista = lista.Cells(0, fila) == nombre;
    bool guardar = true;
    // Saving under a listed name replaces that line-up, so it needs an explicit Ok; a new name is
    // saved without asking.
    if (enLista) {
        const QString actualizar = TextoIdioma(kGeneral, QStringLiteral("LabelUpdate"), QStringLiteral("Update"));
        guardar = Mensajes().Preguntar(TextoIdioma(kGeneral, QStringLiteral("Message¿")) + actualizar
                                           + TextoIdioma(kGeneral, QStringLiteral("Message?")),
                                       Respuesta::Cancel)
                  == Respuesta::Ok;
    }
    if (guardar)
        GuardarAlineacionFichero(nombre);
    // The box is emptied whether the line-up was saved, refused or failed to save.
    EditLineUp->clear();
}

bool TFEquipo::GuardarAlineacionFichero(const QString& nombre)
{
    const QString ruta = Alineacion::ArchivoAlineacion(CarpetaPrograma, nombre);
    if (ruta.isEmpty()) {
        MostrarError(TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageLineUpName"),
                                 QStringLiteral("A line-up name cannot hold slashes, \"..\", quotes around it or "
                                                "control characters."))
                     + QStringLiteral("\n") + nombre);
        return false;
    }
    try {
        // Writes the grid's content directly. Going through GuardarAlineacion would also change
        // the grid's Filename to the named file.
        GuardarArchivoSeguro(ruta, IxoStringGridAlineacion.ContenidoArchivo());
    } catch (const Exception& e) {
        MostrarError(QStringLiteral("Error\n") + e.Message());
        return false;
    }
    ShowMessage(TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageDone"), QStringLiteral("Done")));
    // The list is rebuilt only after a successful write, so a name whose file could not be written
    // is not added.
    CompletarListaAlineaciones();
    return true;
}

void TFEquipo::Button11Click()
{
    const QString nombre = EditLineUp->text();
    const QString ruta = Alineacion::ArchivoAlineacion(CarpetaPrograma, nombre);
    if (ruta.isEmpty())
        return; // the next match's entry, or a name no file can have
    if (Mensajes().Preguntar(TextoIdioma(kGeneral, QStringLiteral("MessageDeleteConfirmationText1")) + QLatin1Char('\r')
                                 + TextoIdioma(kGeneral, QStringLiteral("MessageDeleteConfirmationText2"),
                                               QStringLiteral("Sure?")),
                             Respuesta::Cancel)
        != Respuesta::Ok)
        return;
    // A file that is already gone counts as deleted and its row is still removed; only a failed
    // removal stops here and keeps the row.
    if (QFile::exists(ruta) && !QFile::remove(ruta)) {
        MostrarError(QStringLiteral("Error\n") + ruta);
        return;
    }
    // The row of that same name goes from the list.
    TIxoStringGrid& lista = IxoStringGridLineUp->Grid();
    // Starts at 1 so that the next match's entry in row 0 is never removed. The loop must end
    // after the deletion, as the rows below have moved.
    for (int fila = 1; fila <= lista.RowCount() - 2; ++fila)
        if (lista.Cells(0, fila) == nombre) {
            BorrarFilaGrid(lista, quint16(fila));
            break;
        }
    lista.SortByColumn(0, true);
    EditLineUp->clear();
}

void TFEquipo::Button12Click()
{
    const QString nombre = EditLineUp->text();
    try {
        // Everything is loaded into this separate grid first, and the builder's grid is touched
        // only once cargada is true.
        TIxoStringGrid nueva(2, Alineacion::Filas, 0, 0);
        nueva.Encryption = false;
        bool cargada = false;
        if (nombre == IxoStringGridLineUp->Grid().Cells(0, 0)) {
            // The next match: its orders, when they are that match's and
            // the last download's.
            const QString matchId = IxoStringGridProximoPartido->Grid().Cells(4, 1);
            // A failure in the orders is reported here and leaves cargada false, so the current
            // line-up stays.
            try {
                if (!matchId.isEmpty()) {
                    TOrdenesPartido ordenes = LeerOrdenesProximoPartido(
                        CarpetaPrograma + RutaPartido::PrefijoMatchOrders + QStringLiteral("1.xml"), matchId);
                    // An answer that names a player by his id alone gives the
                    // builder his name from the squad, as the Next match page
                    // shows him.
                    for (TEntradaOrden& e : ordenes.alineacion)
                        if (e.nombre.trimmed().isEmpty())
                            e.nombre = JugadorNombre(e.playerId);
                    cargada = AlineacionDeOrdenes(ordenes, nueva);
                }
            } catch (const Exception& e) {
                MostrarError(e.Message());
            }
        } else {
            const QString ruta = Alineacion::ArchivoAlineacion(CarpetaPrograma, nombre);
            if (ruta.isEmpty() || !QFile::exists(ruta)) {
                MostrarError(QStringLiteral("Error\n") + nombre);
            } else {
                // A damaged file is reported; the builder keeps its line-up.
                const QByteArray datos = LeerArchivo(ruta);
                // A line-up file has one line for each of the two cells of every row plus 4 more;
                // if Filas were 20, that would be 44. The count is checked before the content is
                // parsed.
                if (TIxoStringGrid::ContarLineas(datos) != 4 + 2 * Alineacion::Filas)
                    throw EInOutError(ruta + QStringLiteral(": not a line-up file"));
                nueva.CargarContenido(datos);
                cargada = true;
            }
        }
        if (cargada) {
            // The grid has to be filled first, because CompletarAlineacion reads the combos'
            // contents from it.
            for (int fila = 0; fila < Alineacion::Filas; ++fila)
                for (int col = 0; col < 2; ++col)
                    IxoStringGridAlineacion.SetCells(col, fila, NotaCelda(nueva.Cells(col, fila)));
            CompletarAlineacion();
            EditLineUp->clear();
        }
    } catch (const Exception& e) {
        MostrarError(QStringLiteral("Error\n") + e.Message());
    } catch (const std::exception& e) {
        MostrarError(QStringLiteral("Error\n") + QString::fromUtf8(e.what()));
    }
    // Row -1 belongs to no slot, so this call rebuilds no list and only saves the builder's
    // current state, also after a failed load.
    ComboBoxDLdPosChange(-1);
}
