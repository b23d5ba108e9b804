// The next-match sheet: the club's upcoming matches, the orders the manager
// gave for the chosen one (pitch, bench, tactic, attitude and conditional
// orders), and the played-this-week marks of the players table.

#include "UEquipo.h"

#include "Alineacion.h"
#include "OrdenesPartido.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/FileNames.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/XmlDocument.h"
#include "foundation/Ajustes.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace {

// Section name used for the language texts looked up in this file, apart from those of the "Team"
// section.
const QString kGeneral = QStringLiteral("General");

// Gives the configured team id, or an empty string when the setting does not pass EsIdNumerico.
// Callers take the empty string to mean that no team is set and leave their lists blank.
QString IdEquipoConfigurado()
{
    const QString id = Ajustes().TeamID;
    return EsIdNumerico(id) ? id : QString();
}

// The document number is the row of the match in the sorted list, so row 1 reads the file ending
// in 1. Sorting the list differently would pair rows with other files; the match id handed to the
// reader is what catches such a mismatch.
QString ArchivoOrdenes(int fila)
{
    return CarpetaPrograma + RutaPartido::PrefijoMatchOrders + QString::number(fila) + QStringLiteral(".xml");
}

// The season-week of a date in the user's country, and whether it is today's.
bool EsEstaSemana(const QString& fecha)
{
    // A season-week text of fewer than three characters cannot be compared, so no date counts as
    // this week's then.
    const QString hoy = TemporadaSemanaOpciones();
    if (hoy.size() < 3 || fecha.isEmpty())
        return false;
    try {
        return CompararTemporadaSemana(TemporadaSemanaHattrick(Ajustes().Pais,
                                                               fecha),
                                       hoy)
               == 0;
    } catch (...) {
        // A date that cannot be converted or compared counts as another week, so callers need no
        // handler for it.
        return false;
    }
}

QString TextoOrdenesNoUsadas()
{
    return TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageOrdersNotUsed"),
                       QStringLiteral("The stored orders are not this match's or cannot be read; they are not shown."));
}

} // namespace

// Looks the id up in the players table, so the names it gives depend on what that table holds at
// the moment of the call.
QString TFEquipo::JugadorNombre(const QString& id) const
{
    return Alineacion::NombreDeId(IxoStringGridJugadores, id);
}

// Rebuilds the list from today's matches document. The grid keeps one blank row after its data: a
// new match is written to the last row and then another row is added. With RowCount 2 the first
// match goes to row 1 and RowCount becomes 3.
void TFEquipo::CompletarProximosPartidos()
{
    TIxoStringGrid& grid = IxoStringGridProximoPartido->Grid();
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    // Row 1 survives this shrink, which is why the cells are blanked first; otherwise the old
    // first match would stay when no team is set or the document cannot be read.
    grid.SetRowCount(2);
    const QString equipo = IdEquipoConfigurado();
    if (equipo.isEmpty())
        return;
    try {
        // Today's coming matches, also while weeks wait.
        XmlDocument documento;
        documento.LoadFromFile(RutaPartido::PartidosDeHoy(CarpetaPrograma, equipo));
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode partido = lista.Child(i);
            // Matches with another status are left out, so row numbers count coming matches alone
            // and can serve as order document numbers.
            if (partido.Child(QStringLiteral("Status")).Text() != QLatin1String("UPCOMING"))
                continue;
            const XmlNode local = partido.Child(QStringLiteral("HomeTeam"));
            const XmlNode visitante = partido.Child(QStringLiteral("AwayTeam"));
            const QString localId = local.Child(QStringLiteral("HomeTeamID")).Text();
            const int fila = grid.RowCount() - 1;
            grid.SetCells(0, fila, partido.Child(QStringLiteral("MatchDate")).Text().left(10));
            grid.SetCells(1, fila, local.Child(QStringLiteral("HomeTeamName")).Text() + QStringLiteral(" - ")
                                       + visitante.Child(QStringLiteral("AwayTeamName")).Text());
            grid.SetCells(2, fila, NombreTipoPartido(partido.Child(QStringLiteral("MatchType")).Text()));
            // Column 3 takes the opponent's id: the home id when the home side is not the
            // configured team, otherwise the away id.
            grid.SetCells(3, fila, localId != equipo ? localId : visitante.Child(QStringLiteral("AwayTeamID")).Text());
            // The match id identifies the row to the rest of the sheet: an empty column 4 means
            // that the row holds no match, and the id is checked against the orders document.
            grid.SetCells(4, fila, partido.Child(QStringLiteral("MatchID")).Text());
            grid.SetRowCount(fila + 2);
        }
        // Sorting comes after all rows are in, because row numbers pick the orders document from
        // here on.
        grid.SortByColumn(0, true);
    } catch (...) {
        // No matches document: the list stays empty.
    }
}

void TFEquipo::IxoStringGridProximoPartidoClick()
{
    // The sheet is cleared before the row is checked, so a click on the header or on the blank
    // last row leaves an empty sheet and not the previous match's orders.
    LimpiarProximaAlineacion();
    const TIxoStringGrid& grid = IxoStringGridProximoPartido->Grid();
    const int fila = IxoStringGridProximoPartido->Row();
    const QString matchId = grid.Cells(4, fila);
    if (fila < 1 || matchId.isEmpty())
        return;
    // The arena panel belongs to the first match of the list; choosing a later row hides it.
    PanelArena->setVisible(fila == 1);
    CargarProximaAlineacion(ArchivoOrdenes(fila), matchId);
}

// Resets the visible sheet and leaves the stored orders table alone, though the conditional orders
// grid is emptied. CargarProximaAlineacion does not clear the panels itself, so it has to be
// preceded by this call, or slots unused in the new orders would keep old names.
void TFEquipo::LimpiarProximaAlineacion()
{
    for (QLabel* etiqueta : {LabelPartido, LabelFecha, LabelEquipos, LabelEquiposID, LabelMatchID, LabelEstadio,
                             LabelFormacion, PanelTactica, PanelActitud})
        etiqueta->clear();
    for (int fila = 0; fila < Alineacion::FilasCampo; ++fila) {
        LabelsPartido[size_t(fila)]->hide();
        // Not every field row needs a label for the individual order, so the pointer is tested
        // before use.
        if (OrdenesPartido[size_t(fila)]) {
            OrdenesPartido[size_t(fila)]->clear();
            OrdenesPartido[size_t(fila)]->hide();
        }
    }
    for (int fila = 0; fila < Alineacion::Filas; ++fila) {
        PanelesPartido[size_t(fila)]->clear();
        // Rows from FilasCampo on are the bench, whose panels stay visible while empty. Field
        // panels are hidden together with their parent widget.
        PanelesPartido[size_t(fila)]->setVisible(fila >= Alineacion::FilasCampo);
        if (fila < Alineacion::FilasCampo)
            PanelesPartido[size_t(fila)]->parentWidget()->hide();
    }
    LabelSinOrdenes->hide();
    TIxoStringGrid& ordenes = IxoStringGridMatchOrders2->Grid();
    for (int fila = 1; fila < ordenes.RowCount(); ++fila)
        for (int col = 0; col < ordenes.ColCount(); ++col)
            ordenes.SetCells(col, fila, QString());
    ordenes.SetRowCount(2);
}

// Reads the orders document of one match, fills the panels and both order tables, and saves the
// tables that were loaded. Problems end up in avisoOrdenes_ or in an empty view, not in an
// exception for the caller. The display step at the end then decides from the panel texts and that
// notice what is visible.
void TFEquipo::CargarProximaAlineacion(const QString& ruta, const QString& matchId)
{
    // The notice belongs to a single load; left over from an earlier match it would be shown for
    // this one.
    avisoOrdenes_.clear();
    try {
        // Without an id there is nothing to check the document against. The throw goes to the
        // EOrdenesPartido handler below, which leaves the stored tables untouched in this case.
        if (matchId.isEmpty())
            throw EOrdenesPartido(ruta);
        // Orders the last download could not fetch, and orders of another
        // match (a download that failed left an older document under this
        // name), are not shown.
        const TOrdenesPartido o = LeerOrdenesProximoPartido(ruta, matchId);
        // Rows 0 to 20 hold one slot each: name, individual order and player id in columns 0 to 2.
        // They are blanked first because the loop below writes just the slots that the orders
        // name.
        for (int fila = 0; fila <= 20; ++fila)
            for (int col = 0; col < 3; ++col)
                IxoStringGridMatchOrders.SetCells(col, fila, QString());
        // The game's answer for orders not given has no header to show.
        if (o.dadas) {
            PanelTactica->setText(NombreTactica(o.tactica));
            PanelActitud->setText(NombreActitud(o.actitud));
            LabelPartido->setText(NombreTipoPartido(o.tipo));
            LabelFecha->setText(o.fecha);
            LabelEquipos->setText(o.local + QStringLiteral(" - ") + o.visitante);
            LabelEquiposID->setText(o.localId + QStringLiteral("    -    ") + o.visitanteId);
            LabelEstadio->setText(o.estadio);
        }
        LabelMatchID->setText(TextoIdioma(kGeneral, QStringLiteral("LabelMatchID"), QStringLiteral("MatchID"))
                              + QStringLiteral(":  ") + o.matchId);
        if (!o.alineacion.empty()) {
            int defensas = 0, medios = 0, delanteros = 0;
            for (const TEntradaOrden& e : o.alineacion) {
                // An entry without a role has no slot. A role that is not a number becomes -1, and
                // entries for which FilaDeRol gives a negative row are skipped as well.
                if (e.rol.isEmpty())
                    continue;
                const int fila = Alineacion::FilaDeRol(EnteroDeTexto(e.rol, -1));
                if (fila >= 0) {
                    // Answers that name a player by his id alone take his
                    // name from the squad.
                    const QString nombre = e.nombre.trimmed().isEmpty() ? JugadorNombre(e.playerId) : e.nombre;
                    PanelesPartido[size_t(fila)]->setText(nombre);
                    IxoStringGridMatchOrders.SetCells(0, fila, nombre);
                    IxoStringGridMatchOrders.SetCells(2, fila, e.playerId);
                    // Row 0 has neither an individual order nor a part in the formation count.
                    // Rows 1 to 5 count as defence, 6 to 10 as midfield and the remaining field
                    // rows as attack, so four, four and two filled rows give "4-4-2".
                    if (fila >= 1 && fila < Alineacion::FilasCampo) {
                        const QString orden = NombreComportamiento(e.comportamiento);
                        OrdenesPartido[size_t(fila)]->setText(orden);
                        IxoStringGridMatchOrders.SetCells(1, fila, orden);
                        (fila <= 5 ? defensas : fila <= 10 ? medios : delanteros) += 1;
                    }
                }
                LabelFormacion->setText(QStringLiteral("%1-%2-%3").arg(defensas).arg(medios).arg(delanteros));
            }
            // The header rows that the form's save refreshes as well.
            IxoStringGridMatchOrders.SetCells(0, 21, PanelTactica->text());
            // Rows 21 to 25 are copied from the labels and not from the document, so the labels,
            // the formation included, must be filled before this point. When the orders were not
            // given, the label texts are whatever the preceding clearing left.
            IxoStringGridMatchOrders.SetCells(0, 22, PanelActitud->text());
            IxoStringGridMatchOrders.SetCells(1, 22, LabelEquiposID->text());
            IxoStringGridMatchOrders.SetCells(0, 23, LabelPartido->text());
            IxoStringGridMatchOrders.SetCells(1, 23, LabelFecha->text());
            IxoStringGridMatchOrders.SetCells(0, 24, LabelEquipos->text());
            IxoStringGridMatchOrders.SetCells(1, 24, LabelFormacion->text());
            IxoStringGridMatchOrders.SetCells(0, 25, LabelEstadio->text());
            IxoStringGridMatchOrders.SetCells(1, 25, LabelMatchID->text());
            // A table that was not loaded is filled for display but not written, so its stored
            // copy is not replaced.
            if (TablaCargada(IxoStringGridMatchOrders))
                tablas_.Guardar(IxoStringGridMatchOrders);
        } else {
            // No line-up for this match (the game's answer when no orders
            // were given): the table keeps no other match's header either.
            VaciarOrdenesGuardadas();
        }
        TIxoStringGrid& ordenes = IxoStringGridMatchOrders2->Grid();
        for (int fila = 1; fila < ordenes.RowCount(); ++fila)
            for (int col = 0; col < ordenes.ColCount(); ++col)
                ordenes.SetCells(col, fila, QString());
        // Back to the header and one blank row, the state that the append loop below expects.
        ordenes.SetRowCount(2);
        for (const auto& orden : o.ordenes) {
            const int fila = ordenes.RowCount() - 1;
            // Columns 0 to 9 keep the ten raw fields of the order. Columns 10 to 15 are readable
            // texts made from fields 3 to 9, so a change in the order of the fields has to be
            // followed in the calls below.
            for (int col = 0; col < 10; ++col)
                ordenes.SetCells(col, fila, orden[size_t(col)]);
            ordenes.SetCells(10, fila, NombreMinutoOrden(orden[3]));
            ordenes.SetCells(11, fila, NombreCriterioGoles(orden[4]));
            ordenes.SetCells(12, fila, NombreCriterioTarjetas(orden[5]));
            ordenes.SetCells(13, fila, JugadorNombre(orden[6]));
            // When both ids are equal the order concerns a single player, and the second name
            // stays empty so that he is not listed twice.
            ordenes.SetCells(14, fila, orden[6] != orden[7] ? JugadorNombre(orden[7]) : QString());
            ordenes.SetCells(15, fila, NombrePosicionComportamiento(orden[8], orden[9]));
            ordenes.SetRowCount(fila + 2);
        }
        // Sorted by the raw minute field before saving, so the stored table has the order that is
        // shown.
        ordenes.SortByColumn(3, true);
        if (TablaCargada(ordenes))
            tablas_.Guardar(ordenes);
    } catch (const EOrdenesNoRecibidas& e) {
        // Whatever is stored under the name is not this download's: the
        // view names the match and says why it shows no orders.
        VaciarOrdenesGuardadas();
        LabelMatchID->setText(TextoIdioma(kGeneral, QStringLiteral("LabelMatchID"), QStringLiteral("MatchID"))
                              + QStringLiteral(":  ") + matchId);
        // Kept for MostrarProximaAlineacion, which puts this text on the pitch in place of the
        // "not been given yet" message.
        avisoOrdenes_ = e.Message();
    } catch (const EOrdenesPartido&) {
        // A missing document means no orders were given; a damaged or
        // foreign one is named in the view, which stays empty. Either way
        // the tables no longer hold the orders they had for a coming match:
        // those were of another one (the one shown before, or one already
        // played). Without a coming match nothing is shown.
        if (!matchId.isEmpty())
            VaciarOrdenesGuardadas();
        // Just a document that exists gets the warning, with its file name; a missing one leaves
        // avisoOrdenes_ empty, and the pitch then says that no orders are stored.
        if (!matchId.isEmpty() && QFile::exists(ruta)) {
            avisoOrdenes_ = TextoOrdenesNoUsadas();
            LabelPartido->setText(TextoOrdenesNoUsadas() + QStringLiteral(" (") + QFileInfo(ruta).fileName()
                                  + QLatin1Char(')'));
        }
    } catch (...) {
    }
    // Reached after success and after each of the handlers above, so the visible widgets agree
    // with the panel texts whatever happened.
    MostrarProximaAlineacion();
}

// Blanks both order tables and saves them, so that orders of another match do not remain in
// storage. The line-up table keeps its number of rows, since its rows have fixed meanings, while
// the conditional orders go back to the header and one blank row.
void TFEquipo::VaciarOrdenesGuardadas()
{
    // Remembers whether a cell really changed. Calling this again on an empty line-up table then
    // does not write it once more; the conditional orders are saved whenever their table is
    // loaded.
    bool vaciada = false;
    for (int fila = 0; fila < IxoStringGridMatchOrders.RowCount(); ++fila)
        for (int col = 0; col < IxoStringGridMatchOrders.ColCount(); ++col)
            if (!IxoStringGridMatchOrders.Cells(col, fila).isEmpty()) {
                IxoStringGridMatchOrders.SetCells(col, fila, QString());
                vaciada = true;
            }
    TIxoStringGrid& condicionales = IxoStringGridMatchOrders2->Grid();
    for (int fila = 1; fila < condicionales.RowCount(); ++fila)
        for (int col = 0; col < condicionales.ColCount(); ++col)
            condicionales.SetCells(col, fila, QString());
    condicionales.SetRowCount(2);
    // Saved as when orders are shown (a download tells a failed save;
    // data/MatchOrders.dat is tried again by the tab's next save).
    try {
        if (vaciada && TablaCargada(IxoStringGridMatchOrders))
            tablas_.Guardar(IxoStringGridMatchOrders);
        if (TablaCargada(condicionales))
            tablas_.Guardar(condicionales);
    } catch (...) {
    }
}

// Works from the panel texts alone: a slot is shown when its panel has text. It therefore has to
// run after the panels are filled, and it also chooses the message that explains a missing or
// partial line-up.
void TFEquipo::MostrarProximaAlineacion()
{
    // While the players table cannot be read the orders' players are not
    // known: those of the rows before a cut are not the line-up.
    const bool jugadoresNoLeidos = TFTablas::TablaNoLeida(IxoStringGridJugadores, QString(Ruta::Players));
    // With the panels emptied, bench included, the code below treats the line-up as absent and can
    // give the unread table as the reason.
    if (jugadoresNoLeidos)
        for (QLabel* panel : PanelesPartido)
            if (panel)
                panel->clear();
    QStringList textosCampo;
    for (int fila = 0; fila < Alineacion::FilasCampo; ++fila) {
        const bool lleno = !PanelesPartido[size_t(fila)]->text().isEmpty();
        LabelsPartido[size_t(fila)]->setVisible(lleno);
        PanelesPartido[size_t(fila)]->setVisible(lleno);
        if (OrdenesPartido[size_t(fila)])
            OrdenesPartido[size_t(fila)]->setVisible(lleno);
        // An empty slot shows no empty box on the pitch.
        PanelesPartido[size_t(fila)]->parentWidget()->setVisible(lleno);
        // Empty slots are added too, so that the position in the list remains the field row.
        textosCampo << PanelesPartido[size_t(fila)]->text();
    }
    // Without a single field player there is no formation to show.
    const Alineacion::TFormacion formacion = Alineacion::ContarFormacion(textosCampo);
    // A line-up with just a goalkeeper would otherwise show "0-0-0".
    if (formacion.Campo() == 0)
        LabelFormacion->clear();
    // Orders that name nobody, or only part of the eleven, say so in words
    // on the pitch.
    const bool hayPartido = !IxoStringGridProximoPartido->Grid().Cells(4, 1).isEmpty();
    const Alineacion::EstadoAlineacion estado = Alineacion::EstadoDeAlineacion(formacion);
    // The first reason that applies wins: partial line-up, notice from the load, unreadable
    // players table, and last no orders stored. For a partial one, nine field players and a
    // goalkeeper give 10 as the number in the text.
    if (estado == Alineacion::EstadoAlineacion::Incompleta)
        LabelSinOrdenes->setText(
            TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageLineupIncomplete"),
                        QStringLiteral("The stored line-up is incomplete: its orders name %1 of the eleven "
                                       "starting players."))
                .arg(formacion.Campo() + (formacion.portero ? 1 : 0)));
    else if (!avisoOrdenes_.isEmpty())
        // Not "not given yet": they may have been, and did not come.
        LabelSinOrdenes->setText(avisoOrdenes_);
    else if (jugadoresNoLeidos)
        LabelSinOrdenes->setText(TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageLineupPlayersUnread"),
                                             QStringLiteral("The line-up cannot be shown while %1 cannot be read."))
                                     .arg(QString(Ruta::Players)));
    else
        LabelSinOrdenes->setText(TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageNoOrdersStored"),
                                             QStringLiteral("No line-up is stored for this match: its orders have "
                                                            "not been given yet.")));
    LabelSinOrdenes->setVisible(hayPartido && estado != Alineacion::EstadoAlineacion::Completa);
    // Brought to the front so that the pitch widgets do not cover it.
    LabelSinOrdenes->raise();
}

// Starts the marks over: the column is emptied and players who appeared in a recent match of this
// week get "1". CeldaPartidoAlineado adds its marks to that text, so it has to run afterwards; run
// before, its marks would be wiped here.
void TFEquipo::PartidoJugadoEstaSemana()
{
    TIxoStringGrid& jugadores = IxoStringGridJugadores;
    // The last row of the players table is the blank one, so the data ends at RowCount - 2.
    for (int fila = 1; fila <= jugadores.RowCount() - 2; ++fila)
        jugadores.SetCells(ColJugadores::PartidoSemana, fila, QString());
    const QString equipo = IdEquipoConfigurado();
    if (equipo.isEmpty())
        return;
    try {
        XmlDocument documento;
        documento.LoadFromFile(RutaPartido::PartidosDeHoy(CarpetaPrograma, equipo));
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
        // A list with fewer than two matches marks nobody; the column stays as emptied above.
        if (lista.ChildCount() < 2)
            return;
        struct Entrada {
            QString id, fecha, estado;
        };
        std::vector<Entrada> entradas;
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode p = lista.Child(i);
            // Entries of this source system are dropped before the search, so they do not use up
            // one of the two places looked at below.
            if (p.Child(QStringLiteral("SourceSystem")).Text().toLower() == QLatin1String("htointegrated"))
                continue;
            entradas.push_back({p.Child(QStringLiteral("MatchID")).Text(),
                                p.Child(QStringLiteral("MatchDate")).Text().left(10),
                                p.Child(QStringLiteral("Status")).Text()});
        }
        // Dates are compared as text on their first ten characters. The stable sort keeps matches
        // of the same day in document order.
        std::stable_sort(entradas.begin(), entradas.end(),
                         [](const Entrada& a, const Entrada& b) { return a.fecha < b.fecha; });
        // The two matches before the first coming one; without a coming
        // match, the last two of the list.
        qsizetype parada = entradas.size();
        for (qsizetype i = 0; i < qsizetype(entradas.size()); ++i)
            if (entradas[size_t(i)].estado == QLatin1String("UPCOMING")) {
                // If the first coming match is at index 5, the loop below looks at 4 and 3. At
                // index 1 it looks at 0 alone, and at index 0 at nothing, which the test for i >=
                // 0 ensures.
                parada = i;
                break;
            }
        for (qsizetype i = parada - 1; i >= 0 && i >= parada - 2; --i)
            if (EsEstaSemana(entradas[size_t(i)].fecha))
                MarcarJugadoresAlineados(entradas[size_t(i)].id);
    } catch (...) {
    }
}

// Marks the players in the stored line-up of one played match. A line-up that is absent or
// unreadable is passed over without a message, so its players simply get no mark from it.
void TFEquipo::MarcarJugadoresAlineados(const QString& matchId)
{
    const QString equipo = IdEquipoConfigurado();
    const QString ruta = RutaPartido::AlineacionPartido(CarpetaPrograma, equipo, matchId, equipo);
    if (ruta.isEmpty() || !QFile::exists(ruta))
        return;
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("Lineup"));
        for (int i = 0; i < lista.ChildCount(); ++i) {
            // An unreadable role becomes 999, which lies outside both accepted ranges, so the
            // entry is skipped like any other role not listed here.
            const int rol = EnteroDeTexto(lista.Child(i).Child(QStringLiteral("RoleID")).Text(), 999);
            if (!((rol >= 0 && rol <= 11) || (rol >= 100 && rol <= 113)))
                continue;
            const QString id = lista.Child(i).Child(QStringLiteral("PlayerID")).Text();
            for (int fila = 1; fila <= IxoStringGridJugadores.RowCount() - 2; ++fila)
                if (IxoStringGridJugadores.Cells(ColJugadores::PlayerID, fila) == id) {
                    // The mark is set and not appended, so a player who took part in both matches
                    // still has a single "1".
                    IxoStringGridJugadores.SetCells(ColJugadores::PartidoSemana, fila, QStringLiteral("1"));
                    break;
                }
        }
    } catch (...) {
    }
}

// Adds the marks of this week's next match to the players table: "2" for the line-up and "3" for
// the bench. It uses the sheet itself to load that match, and so ends by putting the first match
// of the list back.
void TFEquipo::CeldaPartidoAlineado()
{
    const TIxoStringGrid& partidos = IxoStringGridProximoPartido->Grid();
    try {
        // The grid holds the translated match type, so tournament matches are recognised by
        // comparing texts in the current language.
        const QString torneo = TextoIdioma(kGeneral, QStringLiteral("MatchType50"), QStringLiteral("Tournament"));
        const QString finales =
            TextoIdioma(kGeneral, QStringLiteral("MatchType51"), QStringLiteral("Tournament (finals)"));
        for (int fila = 1; fila < partidos.RowCount(); ++fila) {
            const QString fecha = partidos.Cells(0, fila);
            const QString tipo = partidos.Cells(2, fila);
            if (fecha.isEmpty() || tipo.isEmpty() || tipo == torneo || tipo == finales || !EsEstaSemana(fecha))
                continue;
            const QString ruta = ArchivoOrdenes(fila);
            if (QFile::exists(ruta)) {
                LimpiarProximaAlineacion();
                // Besides showing the orders this refreshes the stored order tables. Its own
                // errors are handled inside, so the second read below is what stops the marking
                // when the orders do not belong to the match.
                CargarProximaAlineacion(ruta, partidos.Cells(4, fila));
                // The marks come from this match's own orders, read as the
                // view reads them: orders of another match, or orders the
                // last download could not fetch (raising here), mark nobody.
                QStringList titulares, suplentes;
                if (partidos.Cells(4, fila).isEmpty())
                    break;
                for (const TEntradaOrden& e : LeerOrdenesProximoPartido(ruta, partidos.Cells(4, fila)).alineacion) {
                    const int f = Alineacion::FilaDeRol(EnteroDeTexto(e.rol, -1));
                    // Rows below FilasCampo are the line-up and the rest up to 18 the bench. Slots
                    // beyond 18 and entries without a player id mark nobody.
                    if (f >= 0 && f <= 18 && !e.playerId.isEmpty())
                        (f < Alineacion::FilasCampo ? titulares : suplentes) << e.playerId;
                }
                for (int f = 1; f <= IxoStringGridJugadores.RowCount() - 2; ++f) {
                    const QString id = IxoStringGridJugadores.Cells(ColJugadores::PlayerID, f);
                    if (id.isEmpty())
                        continue;
                    // Appended to what PartidoJugadoEstaSemana left: a player who already played
                    // this week and is in the next line-up gets "12", one on the bench "13", and
                    // one with no earlier match "2" or "3".
                    QString marca = IxoStringGridJugadores.Cells(ColJugadores::PartidoSemana, f);
                    if (titulares.contains(id))
                        marca += QLatin1Char('2');
                    if (suplentes.contains(id))
                        marca += QLatin1Char('3');
                    IxoStringGridJugadores.SetCells(ColJugadores::PartidoSemana, f, marca);
                }
            }
            // The first match that passes the filter ends the search even without an orders
            // document; later matches are not tried.
            break;
        }
    } catch (...) {
    }
    // Runs after a failure too, so the sheet ends on row 1. With an empty list the match id is
    // empty, and the stored tables are left as they are.
    LimpiarProximaAlineacion();
    CargarProximaAlineacion(ArchivoOrdenes(1), partidos.Cells(4, 1));
}

// Colours a row by its match type, taken from the translated text in column 2. The values are in
// blue-green-red order, so 0xDDFFFF is a light yellow and 0xDDDDFF a light red.
void TFEquipo::IxoStringGridProximoPartidoDrawCell(QPainter& canvas, int col, int row, const QRect& rect,
                                                   QStyle::State)
{
    const QString tipo = IxoStringGridProximoPartido->Grid().Cells(2, row);
    quint32 color = 0;
    // An empty type is excluded first, so a blank row cannot match a language text that is itself
    // empty.
    if (row > 0 && !tipo.isEmpty()) {
        if (tipo == TextoIdioma(kGeneral, QStringLiteral("MatchType1")))
            color = 0xDDFFFF;
        else if (tipo == TextoIdioma(kGeneral, QStringLiteral("MatchType2")))
            color = 0xDDDDFF;
        else if (tipo == TextoIdioma(kGeneral, QStringLiteral("MatchType3")))
            color = 0xDDFFDD;
        else if (tipo == TextoIdioma(kGeneral, QStringLiteral("MatchType50"))
                 || tipo == TextoIdioma(kGeneral, QStringLiteral("MatchType51")))
            color = 0xF8EEDD;
    }
    // Zero stands for no colour of its own, and the cell is left as it was already drawn.
    if (color == 0)
        return;
    // The fill covers the text already in the cell, so the text has to be drawn again on top.
    canvas.fillRect(rect, ColorDesdeBGR(color));
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    IxoStringGridProximoPartido->Grid().Cells(col, row));
}
