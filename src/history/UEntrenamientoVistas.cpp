// The Training tab's views: the tracked players with their progress, the
// selected player's weeks, level-ups and forecast, the results of the
// players who left, and the level-ups and ages from the players document.

#include "UEntrenamiento.h"

#include "HistorialEquipo.h"
#include "UEquipoHistoria.h"
#include "UEntrenamientoCalculo.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "squad/UEquipo.h"
#include "gui/Imagenes.h"
#include "foundation/Ajustes.h"

#include <QComboBox>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kTraining = QStringLiteral("Training");

QString TextoGeneral(const QString& clave, const QString& porDefecto = QString())
{
    return TextoIdioma(kGeneral, clave, porDefecto);
}

// Compares with the texts of the language in use, because the chooser and the tracked rows hold a
// training's shown name and not its number. Type "3" is looked up under the key TrainingType3.
bool EsTipo(const QString& texto, std::initializer_list<const char*> tipos)
{
    for (const char* tipo : tipos)
        if (texto == TextoGeneral(QStringLiteral("TrainingType") + QLatin1String(tipo)))
            return true;
    return false;
}

// Empties a display list down to its header and one blank row.
void Vaciar(TIxoStringGrid& grid)
{
    // Row 0 stays as the header. Row 1 may still hold an old data row after the shrink, so its
    // cells are blanked one by one.
    grid.SetRowCount(2);
    for (int c = 0; c < grid.ColCount(); ++c)
        grid.SetCells(c, 1, QString());
}

// Writes a row into the blank last row and adds a new blank one.
int NuevaFila(TIxoStringGrid& grid)
{
    // The row handed back is the old blank one, which the caller still has to fill. On a list just
    // emptied (2 rows) it is row 1, and the list grows to 3 rows with row 2 as the new last one.
    const int fila = grid.RowCount() - 1;
    grid.SetRowCount(grid.RowCount() + 1);
    return fila;
}

// Turns a cell holding a whole number from 0 to 20 into the name of that level; any other cell, an
// empty one included, comes back unchanged. The range is tested before the cast because a quint8
// would wrap, turning 260 into 4.
QString NombreNivelCelda(const QString& celda)
{
    int nivel = 0;
    return TextoAEntero(BorrarEspacios(celda), nivel) && nivel >= 0 && nivel <= 20 ? NombreNivel(quint8(nivel)) : celda;
}

// An amount or level of a results row; an empty or garbled cell counts 0
// rather than ending the refresh (which would leave the tables unsaved).
qint64 Importe(const QString& celda)
{
    qint64 valor = 0;
    return TextoAEntero(BorrarEspacios(celda), valor) ? valor : 0;
}

// An amount grouped in thousands, a loss with its sign before the digits.
QString Miles(qint64 valor)
{
    // The digits are grouped without their sign, and any padding is trimmed before the minus goes
    // in front, so that no blank stands between them. An amount of zero or more keeps its padding,
    // which is why the labels showing totals trim the result again.
    return valor < 0 ? QStringLiteral("-") + SepararMiles(QString::number(-valor)).trimmed()
                     : SepararMiles(QString::number(valor));
}

// The results tables use this text as a QMap key, and those keys sort as text: "07" comes before
// "12", while a bare "7" would come after it. An empty or garbled level counts as 0 and so falls
// under "00".
QString DosDigitos(const QString& nivel)
{
    return RellenarCeros(QString::number(Importe(nivel)), 2);
}

// The weeks of the selected player's weekly list, newest first, without
// its blank last row.
std::vector<CalculoEntrenamiento::SemanaEntrenada> SemanasDeLista(const TIxoStringGrid& semanas)
{
    // Columns 5 and 4 are passed in that order because the struct's fields differ from the grid's
    // columns. The weeks keep the grid's order, so ImagenEntrenamientoSemanal2 must have filled
    // and sorted the grid for this player first.
    std::vector<CalculoEntrenamiento::SemanaEntrenada> lista;
    for (int r = 1; r < semanas.RowCount() - 1; ++r)
        lista.push_back({semanas.Cells(2, r), semanas.Cells(3, r), semanas.Cells(5, r), semanas.Cells(4, r)});
    return lista;
}

} // namespace

// Gives the code under which a training's rows are kept. Several trainings share one code: types 3
// and 11 both give "3", and types 7, 10 and 710 all give "710". An empty name, or one that matches
// none of those listed, gives "0".
QString CodigoDeNombreEntrenamiento(const QString& nombre)
{
    if (nombre.isEmpty())
        return QStringLiteral("0");
    if (EsTipo(nombre, {"3", "11"}))
        return QStringLiteral("3");
    if (EsTipo(nombre, {"4", "6"}))
        return QStringLiteral("4");
    if (EsTipo(nombre, {"5", "12"}))
        return QStringLiteral("5");
    if (EsTipo(nombre, {"8"}))
        return QStringLiteral("8");
    if (EsTipo(nombre, {"9"}))
        return QStringLiteral("9");
    if (EsTipo(nombre, {"710", "7", "10"}))
        return QStringLiteral("710");
    return QStringLiteral("0");
}

// Looks for level-ups in the chosen training only: each tracked row with its code is compared with
// the level the players document gives now. When the document cannot be loaded, nothing is changed
// and the views are not refreshed.
void TFEntrenamiento::SubidasEntrenoJugadores()
{
    const QString codigo = CodigoDeNombreEntrenamiento(ComboBoxEntrenamiento->currentText());
    const QString elemento = CalculoEntrenamiento::ElementoHabilidad(codigo);
    XmlDocument documento;
    try {
        documento.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
    } catch (const Exception&) {
        return;
    }
    // Indexing the players by id once avoids searching the whole document again for each tracked
    // row. The nodes are used only while `documento` is alive.
    QHash<QString, XmlNode> porId;
    const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
    for (int i = 0; i < lista.ChildCount(); ++i)
        porId.insert(lista.Child(i).Child(QStringLiteral("PlayerID")).Text(), lista.Child(i));
    TIxoStringGrid& t = Entrenados();
    for (int r = 1; r < t.RowCount(); ++r) {
        const QString id = t.Cells(ColEntrenamiento::PlayerID, r);
        // The try is inside the loop so that one player whose level cannot be read is reported by
        // his id and the rows after him are still handled.
        try {
            if (t.Cells(ColEntrenamiento::Codigo, r) != codigo || elemento.isEmpty() || !porId.contains(id))
                continue;
            AnotarSubida(r, porId.value(id).Child(elemento).Text());
        } catch (const Exception&) {
            MostrarError(QStringLiteral("Error. Player training level up ") + id);
        }
    }
    // The marks go in after all level-ups are listed, since they are taken from that list, and
    // before the refresh, which shows the weekly rows and saves the tables.
    MarcarSemanaSubidas();
    ComboBoxEntrenamientoChange(this);
}

// Compares the level kept in tracked row `r` with `nuevo` and lists a level-up only when it rose.
// A drop leaves the row as it is: with 8 kept, a reading of 7 and then 8 again lists nothing. A
// level that is no number throws, so callers need to catch it.
void TFEntrenamiento::AnotarSubida(int r, const QString& nuevo)
{
    TIxoStringGrid& t = Entrenados();
    TIxoStringGrid& subidas = Subidas();
    const int antes = EnteroDeTexto(t.Cells(ColEntrenamiento::Nivel, r));
    if (antes >= EnteroDeTexto(nuevo))
        return;
    // Taken before the cell is overwritten, because the level-up's row shows both levels.
    const QString anterior = t.Cells(ColEntrenamiento::Nivel, r);
    // The new level is kept even when the level-up turns out to be listed already. Otherwise the
    // same rise would be found again at the next comparison.
    t.SetCells(ColEntrenamiento::Nivel, r, nuevo);
    // A level-up listed already (a download whose level could not be
    // saved, done again) is not listed twice; another level-up of the same
    // week has other levels and is a row of its own.
    const QStringList subida{t.Cells(ColEntrenamiento::PlayerID, r), t.Cells(ColEntrenamiento::Codigo, r),
                             TemporadaSemanaOpciones(), anterior, QStringLiteral("->"), nuevo};
    // Six columns must agree for a row to count as the same level-up: player, code, week, old
    // level, arrow and new level. The age in column 7 is not compared.
    for (int s = 1; s < subidas.RowCount(); ++s) {
        bool listada = true;
        for (int c = 0; c < subida.size() && listada; ++c)
            listada = subidas.Cells(c, s) == subida[c];
        if (listada)
            return;
    }
    const int fila = NuevaFila(subidas);
    for (int c = 0; c < subida.size(); ++c)
        subidas.SetCells(c, fila, subida[c]);
    // The age is the one the tracked row holds at this moment. NuevoJugadorEntrenamiento therefore
    // writes the current age only after calling this method; done earlier, the level-up would be
    // listed with the newer age.
    subidas.SetCells(7, fila, t.Cells(ColEntrenamiento::Edad, r));
}

// Joins the level-ups of the current week to the weekly rows by player, code and week. Running it
// twice gives the same result, as it just writes the same mark again. It does not save; that is
// left to its callers.
void TFEntrenamiento::MarcarSemanaSubidas()
{
    // The week of every level-up listed for it is marked, also one whose
    // mark a download cut off before the weekly table's save left unsaved.
    const TIxoStringGrid& subidas = Subidas();
    TIxoStringGrid& semanal = Semanal();
    const QString actual = TemporadaSemanaOpciones();
    for (int u = 1; u < subidas.RowCount(); ++u) {
        if (subidas.Cells(2, u) != actual || subidas.Cells(0, u).isEmpty())
            continue;
        // The search stops at the first match because SumarMinutosEntrenamiento adds to an
        // existing row of the same player, code and week instead of making a second one. A
        // level-up whose week has no row yet gets no mark.
        for (int s = 1; s < semanal.RowCount(); ++s)
            if (semanal.Cells(ColSemanal::PlayerID, s) == subidas.Cells(0, u)
                && semanal.Cells(ColSemanal::Codigo, s) == subidas.Cells(1, u) && semanal.Cells(ColSemanal::Semana, s) == actual) {
                // The mark is stored as the translated word, and the level-up counts, the forecast
                // and the painter look for that same word to recognise the week.
                semanal.SetCells(ColSemanal::Marca, s, TextoGeneral(QStringLiteral("YES")));
                break;
            }
    }
}

// Copies the ages of the players document into the tracked rows. All ages are read before the
// first cell is written, so a document that fails to load changes nothing. A player who is no
// longer in it keeps the last age known. The tables are not saved here.
void TFEntrenamiento::EdadJugadoresEntrenamiento()
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
        QHash<QString, QString> edades;
        for (int i = 0; i < lista.ChildCount(); ++i)
            edades.insert(lista.Child(i).Child(QStringLiteral("PlayerID")).Text(),
                          lista.Child(i).Child(QStringLiteral("Age")).Text());
        TIxoStringGrid& t = Entrenados();
        for (int r = 1; r < t.RowCount(); ++r) {
            const auto edad = edades.constFind(t.Cells(ColEntrenamiento::PlayerID, r));
            if (edad != edades.cend() && *edad != t.Cells(ColEntrenamiento::Edad, r))
                t.SetCells(ColEntrenamiento::Edad, r, *edad);
        }
    } catch (const Exception&) {
    }
}

// Refreshes the whole tab for the chosen training and then saves. The steps depend on each other:
// the players list is filled, then its percentages are worked out and sorted, then its first
// player is selected, and his weeks, level-ups and forecast follow from that.
void TFEntrenamiento::ComboBoxEntrenamientoChange(QObject*)
{
    const QString texto = ComboBoxEntrenamiento->currentText();
    // A text that is not exactly an entry of the chooser, letter case included, ends the call
    // before anything is redrawn or saved.
    if (ComboBoxEntrenamiento->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        return;
    // Only types 5 and 8 show the second minutes column, together with its label and edit box. For
    // the others its width of 0 hides it, and the two columns before it get wider.
    const bool parciales = EsTipo(texto, {"5", "8"});
    IxoStringGridEntrenamientoSemanal2->SetColWidths(2, parciales ? 88 : 100);
    IxoStringGridEntrenamientoSemanal2->SetColWidths(3, parciales ? 60 : 80);
    IxoStringGridEntrenamientoSemanal2->SetColWidths(4, parciales ? 60 : 0);
    LabelSecundaria->setVisible(parciales);
    EditSecundaria->setVisible(parciales);
    ImagenEntrenamiento2();
    // Progress is worked out on the current page alone; on the history page the list holds players
    // who have a sale price.
    if (PageControlEntrTablas->currentIndex() == 0)
        CalculoPorcentajeEntrenoTabla();
    // The sort by percentage may have put another player in the first row since
    // ImagenEntrenamiento2 filled the lists below. The selection goes back to row 1 and those
    // lists are built again for whoever is there now.
    IxoStringGridEntrenamiento2->Grid().SetCurrentCell(0, 1);
    IxoStringGridEntrenamiento2Click();
    CompletarBeneficios();
    CompletarCompras();
    CompletarVentas();
    GuardarDatos();
}

// Fills the players list from the tracked rows of the chosen training. Trainings that have no list
// of their own show a message in row 1 instead, its two halves in columns 1 and 2.
void TFEntrenamiento::ImagenEntrenamiento2()
{
    TIxoStringGrid& lista = IxoStringGridEntrenamiento2->Grid();
    Vaciar(lista);
    const QString texto = ComboBoxEntrenamiento->currentText();
    const char* mensaje = nullptr;
    if (EsTipo(texto, {"0", "1", "2"}))
        mensaje = "MessageNotSavedTraining";
    else if (EsTipo(texto, {"6"}))
        mensaje = "MessageSeeScoringTraining";
    else if (EsTipo(texto, {"7", "10"}))
        mensaje = "MessageSeePassesTraining";
    else if (EsTipo(texto, {"11"}))
        mensaje = "MessageSeeDefendingTraining";
    else if (EsTipo(texto, {"12"}))
        mensaje = "MessageSeeWingTraining";
    if (mensaje) {
        lista.SetCells(1, 1, TextoIdioma(kTraining, QLatin1String(mensaje) + QLatin1Char('1')));
        lista.SetCells(2, 1, TextoIdioma(kTraining, QLatin1String(mensaje) + QLatin1Char('2')));
    } else {
        const bool historia = PageControlEntrTablas->currentIndex() == 1;
        const TIxoStringGrid& t = Entrenados();
        for (int r = 1; r < t.RowCount(); ++r) {
            // The sale price tells the pages apart. On the current page `!historia` is true, so a
            // row with a price is skipped; on the history page it is false, so a row without one
            // is skipped.
            if (t.Cells(ColEntrenamiento::Nombre, r) != texto
                || t.Cells(ColEntrenamiento::PrecioVenta, r).isEmpty() != !historia)
                continue;
            const int fila = NuevaFila(lista);
            for (int c = 0; c < ColEntrenamiento::Columnas; ++c) {
                // These two columns are worked out, not copied: CalculoPorcentajeEntrenoTabla
                // fills them afterwards on the current page.
                if (c == ColEntrenamiento::Porcentaje || c == ColEntrenamiento::Semanas)
                    continue;
                const QString celda = t.Cells(c, r);
                const bool nivel = c == ColEntrenamiento::Nivel || c == ColEntrenamiento::NivelInicial
                                   || c == ColEntrenamiento::NivelActual;
                // The list gets level names where the table holds numbers, so code that needs a
                // number from the list has to look the name up again.
                lista.SetCells(c, fila, nivel && !celda.isEmpty() ? NombreNivelCelda(celda) : celda);
            }
        }
    }
    IxoStringGridEntrenamiento2Click();
}

// Works out, for each listed player, the weeks trained against the weeks needed for his level and
// age. ImagenEntrenamiento2 must have filled the list before, since the id, level and age are read
// from it.
void TFEntrenamiento::CalculoPorcentajeEntrenoTabla()
{
    TIxoStringGrid& lista = IxoStringGridEntrenamiento2->Grid();
    const QString texto = ComboBoxEntrenamiento->currentText();
    const QString codigo = CodigoDeNombreEntrenamiento(texto);
    // The setting is kept in tenths of a week: 52 stands for 5.2 weeks.
    const QString base = FormatoFijo(Ajustes().SemanasEntrenoDe(texto) / 10.0, 1);
    for (int r = 1; r < lista.RowCount(); ++r) {
        const QString id = lista.Cells(ColEntrenamiento::PlayerID, r);
        if (id.isEmpty())
            continue;
        try {
            const double hechas = SemanasEntrenadas(codigo, id, CheckBoxEstaSemana->isChecked() ? 1 : 0);
            // The list holds the level's name, so its first four characters are looked up to get
            // an index, and 1 is added: index 7 is passed as 8.
            const QString necesarias = SemanasEntrenamiento(
                base, QString::number(IndiceNivelAbreviado(lista.Cells(ColEntrenamiento::Nivel, r).left(4)) + 1),
                lista.Cells(ColEntrenamiento::Edad, r), Ajustes().DecrementAge,
                EditNivel->text(), Ajustes().DecrementCoach, EditEAuxiliares->text(),
                Ajustes().DecrementAssistants, EditPorcentajeEntreno->text(),
                EditPorcentajeCondicion->text(), Ajustes().DecrementTraining);
            lista.SetCells(ColEntrenamiento::Semanas, r, CalculoEntrenamiento::TextoSemanas(hechas, necesarias));
            lista.SetCells(ColEntrenamiento::Porcentaje, r,
                           CalculoEntrenamiento::TextoPorcentaje(hechas, DecimalDeTexto(necesarias)));
        } catch (const Exception&) {
            // A player whose figures cannot be worked out loses his percentage, and the loop goes
            // on with the next one.
            lista.SetCells(ColEntrenamiento::Porcentaje, r, QString());
        }
    }
    // Sorting waits until the loop is over; inside it, rows would move under `r` and some players
    // would be done twice or not at all.
    lista.SortByColumn(ColEntrenamiento::Porcentaje, false);
}

// Shows the selected player. The order of the three calls matters: ImagenMejoras2 counts weeks
// from the weekly grid, and ImagenPrevision reads both the weekly grid and the level-ups, so each
// needs the ones before it done for the same player.
void TFEntrenamiento::IxoStringGridEntrenamiento2Click()
{
    const TIxoStringGrid& lista = IxoStringGridEntrenamiento2->Grid();
    // With the header selected, or no row at all, row 1 is used. In an empty list that is the
    // blank row, whose empty id empties the lists below.
    const int fila = std::max(1, lista.Row());
    const QString id = lista.Cells(ColEntrenamiento::PlayerID, fila);
    ImagenEntrenamientoSemanal2(id);
    ImagenMejoras2(id);
    ImagenPrevision(id);
    // Deleting a player changes his rows in three tables.
    ButtonDelete->setEnabled(!lista.Cells(ColEntrenamiento::Codigo, fila).isEmpty() && Cambiable(Entrenados())
                             && Cambiable(Semanal()) && Cambiable(Subidas()));
    // The flag is up while the player's name is set from code. It goes back to its former value
    // and not simply to false, so that a caller who had raised it already still finds it raised.
    const bool antes = cargando_;
    cargando_ = true;
    ComboBoxJugador->setEditText(lista.Cells(ColEntrenamiento::Jugador, fila));
    cargando_ = antes;
    ButtonAdd->setEnabled(false);
}

// Gives the row numbers in the weekly table of a player's weeks in the training shown in the
// chooser. LlenarEntrenamientoSemana uses it too, so what that fills also depends on the chooser.
// The numbers hold only while no row of the table is moved or removed.
std::vector<int> TFEntrenamiento::FilasSemanales(const QString& idJugador)
{
    std::vector<int> filas;
    // An empty id is refused because the table's blank last row would otherwise be a candidate;
    // "0" is treated as no player too.
    const QString id = BorrarEspacios(idJugador);
    if (id.isEmpty() || id == QLatin1String("0"))
        return filas;
    // The codes whose name is the chosen training's.
    const QString texto = ComboBoxEntrenamiento->currentText();
    QStringList codigos;
    for (const QString& codigo : ClavesNumeradas(QString(), 0, 12) + QStringList{QStringLiteral("710")})
        if (NombreTipoEntrenamiento(codigo) == texto)
            codigos << codigo;
    const TIxoStringGrid& t = Semanal();
    for (int r = 1; r < t.RowCount(); ++r)
        if (t.Cells(ColSemanal::PlayerID, r) == idJugador && codigos.contains(t.Cells(ColSemanal::Codigo, r)))
            filas.push_back(r);
    return filas;
}

// Copies the player's weeks into the weekly grid, adds the waiting ones and sorts them all. With 3
// weeks the grid has 5 rows: the header, rows 1 to 3, and the blank row 4. The weekly table itself
// is only read.
void TFEntrenamiento::ImagenEntrenamientoSemanal2(const QString& idJugador)
{
    TIxoStringGrid& lista = IxoStringGridEntrenamientoSemanal2->Grid();
    const std::vector<int> filas = FilasSemanales(idJugador);
    // Sized once, then filled: the view follows one change, not one per row.
    lista.SetRowCount(int(filas.size()) + 2);
    for (int c = 0; c < lista.ColCount(); ++c)
        lista.SetCells(c, lista.RowCount() - 1, QString());
    const TIxoStringGrid& t = Semanal();
    int fila = 1;
    for (const int r : filas) {
        lista.SetCells(0, fila, idJugador);
        lista.SetCells(1, fila, BorrarEspacios(NombreTipoEntrenamiento(t.Cells(ColSemanal::Codigo, r))));
        for (int c = 2; c <= 5; ++c)
            lista.SetCells(c, fila, t.Cells(c, r));
        ++fila;
    }
    if (filas.empty())
        for (int c = 0; c < lista.ColCount(); ++c)
            lista.SetCells(c, 1, QString());
    // A week whose work waits is shown as waiting, from the player's first
    // week on: its minutes and its level-up are known once its download's
    // work is done (the rows of it that part of that work wrote keep their
    // minutes). It is shown only; its own completion writes it.
    const QStringList& esperan = Ajustes().Esperando.semanas;
    if (!filas.empty() && !esperan.isEmpty() && PageControlEntrTablas->currentIndex() == 0) {
        // The player's earliest week is the lower limit: a waiting week before it is left out, as
        // he was not tracked then.
        QString primera;
        for (const int r : filas)
            if (primera.isEmpty() || CompararTemporadaSemana(t.Cells(ColSemanal::Semana, r), primera) < 0)
                primera = t.Cells(ColSemanal::Semana, r);
        const QString nombre = lista.Cells(1, 1);
        const QString espera = TextoIdioma(kTraining, QStringLiteral("WeekWaiting"), QStringLiteral("waiting"));
        for (const QString& semana : esperan) {
            if (CompararTemporadaSemana(semana, primera) < 0)
                continue;
            int suya = -1;
            for (int r = 1; r < lista.RowCount() - 1 && suya < 0; ++r)
                if (lista.Cells(ColSemanal::Semana, r) == semana)
                    suya = r;
            // A waiting week without a row takes the blank last row, and a new blank one is added
            // behind it. Its minutes are left empty instead of showing a zero.
            if (suya < 0) {
                suya = lista.RowCount() - 1;
                lista.SetRowCount(lista.RowCount() + 1);
                lista.SetCells(0, suya, idJugador);
                lista.SetCells(1, suya, nombre);
                lista.SetCells(ColSemanal::Semana, suya, semana);
            }
            // The waiting text replaces whatever mark was copied, in the grid only. A week marked
            // YES in the table thus no longer shows as a level-up while it waits.
            lista.SetCells(ColSemanal::Marca, suya, espera);
        }
    }
    // Waiting weeks were added at the end, so the sort has to come after them. SemanasDeLista
    // relies on the newest week being first.
    OrdenarPorTemporadaSemana(lista, ColSemanal::Semana, false);
}

// Lists the player's level-ups in the chosen training, headed by a row for the level he is
// training now. That row has an arrow but no level reached in column 5, and this is how the code
// below and ImagenPrevision recognise it.
void TFEntrenamiento::ImagenMejoras2(const QString& idJugador)
{
    TIxoStringGrid& lista = IxoStringGridMejoras2->Grid();
    Vaciar(lista);
    if (BorrarEspacios(idJugador).isEmpty())
        return;
    const QString texto = ComboBoxEntrenamiento->currentText();
    const TIxoStringGrid& jugadores = IxoStringGridEntrenamiento2->Grid();
    const int actual = std::max(1, jugadores.Row());
    int fila = NuevaFila(lista);
    lista.SetCells(0, fila, idJugador);
    lista.SetCells(1, fila, texto);
    lista.SetCells(2, fila, TemporadaSemanaOpciones());
    lista.SetCells(3, fila, jugadores.Cells(ColEntrenamiento::Nivel, actual));
    lista.SetCells(4, fila, QStringLiteral("->"));
    lista.SetCells(7, fila, jugadores.Cells(ColEntrenamiento::Edad, actual));
    const TIxoStringGrid& subidas = Subidas();
    for (int r = 1; r < subidas.RowCount(); ++r) {
        if (subidas.Cells(0, r) != idJugador || NombreTipoEntrenamiento(subidas.Cells(1, r)) != texto)
            continue;
        fila = NuevaFila(lista);
        lista.SetCells(0, fila, idJugador);
        lista.SetCells(1, fila, NombreTipoEntrenamiento(subidas.Cells(1, r)));
        lista.SetCells(2, fila, subidas.Cells(2, r));
        lista.SetCells(3, fila, NombreNivelCelda(subidas.Cells(3, r)));
        lista.SetCells(4, fila, subidas.Cells(4, r));
        lista.SetCells(5, fila, NombreNivelCelda(subidas.Cells(5, r)));
        lista.SetCells(7, fila, subidas.Cells(7, r));
    }
    OrdenarPorTemporadaSemana(lista, 2, false);
    // The level being trained always comes first, also when a level-up of
    // the current week sorted before it.
    if (lista.RowCount() > 3 && !lista.Cells(5, 1).isEmpty() && lista.Cells(5, 2).isEmpty())
        lista.ExchangeRows(1, 2);

    // Trained weeks that led to each level-up.
    const TIxoStringGrid& entrenador = Entrenador();
    // The weeks come from the weekly grid as shown. The function passed in finds what the trainer
    // table holds for a week, and gives nothing when that week has no row there.
    const std::vector<int> cuentas = CalculoEntrenamiento::SemanasPorSubida(
        SemanasDeLista(IxoStringGridEntrenamientoSemanal2->Grid()), TextoGeneral(QStringLiteral("YES")), texto,
        [&entrenador](const QString& semana) -> std::optional<QString> {
            for (int r = 1; r < entrenador.RowCount(); ++r)
                if (entrenador.Cells(0, r) == semana)
                    return entrenador.Cells(1, r);
            return std::nullopt;
        });
    // Count 0 belongs to row 1, the level in training, and the following ones to the level-ups
    // from newest to oldest. The rows must therefore be in their final order before the counts are
    // written.
    for (std::size_t i = 0; i < cuentas.size() && int(i) + 1 < lista.RowCount(); ++i)
        lista.SetCells(6, int(i) + 1, QString::number(cuentas[i]));
}

// Forecasts the coming levels from the player's last level-up. Without a listed level-up there is
// no week to start from, and the forecast stays empty.
void TFEntrenamiento::ImagenPrevision(const QString& idJugador)
{
    TIxoStringGrid& prevision = IxoStringGridPrevision->Grid();
    Vaciar(prevision);
    const TIxoStringGrid& subidas = IxoStringGridMejoras2->Grid();
    // The empty id has to be tested first: ImagenMejoras2 then leaves just rows 0 and 1, so row 2
    // must not be read. With a player, row 1 must be the open level and row 2 his latest level-up;
    // if he has none, row 2 is the blank last row.
    if (BorrarEspacios(idJugador).isEmpty() || subidas.Cells(4, 1) != QLatin1String("->")
        || !BorrarEspacios(subidas.Cells(5, 1)).isEmpty() || BorrarEspacios(subidas.Cells(3, 2)).isEmpty())
        return;
    const TIxoStringGrid& jugadores = IxoStringGridEntrenamiento2->Grid();
    const int actual = std::max(1, jugadores.Row());
    const QString texto = ComboBoxEntrenamiento->currentText();
    CalculoEntrenamiento::InicioPrevision inicio;
    inicio.nivel = IndiceNivelAbreviado(jugadores.Cells(ColEntrenamiento::Nivel, actual).left(4));
    inicio.ultimaSubida = subidas.Cells(2, 2);
    inicio.semanaActual = TemporadaSemanaOpciones();
    inicio.edad = EnteroDeTexto(jugadores.Cells(ColEntrenamiento::Edad, actual), 0);
    inicio.semanas = SemanasDeLista(IxoStringGridEntrenamientoSemanal2->Grid());
    inicio.si = TextoGeneral(QStringLiteral("YES"));

    // The first row is the starting point, not a forecast: the present level, the week of the last
    // level-up and the age worked out for that week. Column 4, the weeks needed, stays blank.
    int fila = NuevaFila(prevision);
    prevision.SetCells(0, fila, idJugador);
    prevision.SetCells(1, fila, texto);
    prevision.SetCells(2, fila, QString::number(inicio.nivel));
    prevision.SetCells(3, fila, jugadores.Cells(ColEntrenamiento::Nivel, actual));
    prevision.SetCells(5, fila, inicio.ultimaSubida);
    prevision.SetCells(6, fila, QString::number(CalculoEntrenamiento::EdadUltimaSubida(inicio.edad, inicio.ultimaSubida,
                                                                                       inicio.semanaActual)));
    const QString base = FormatoFijo(Ajustes().SemanasEntrenoDe(texto) / 10.0, 1);
    // Only the level and the age change from one forecast row to the next; the values in the edit
    // boxes and the settings are taken as they stand now for all of them. The level is passed on
    // as given, without the 1 that the percentage table adds.
    const auto necesarias = [&](int nivel, int edad) {
        return SemanasEntrenamiento(base, QString::number(nivel), QString::number(edad), Ajustes().DecrementAge,
                                    EditNivel->text(), Ajustes().DecrementCoach, EditEAuxiliares->text(),
                                    Ajustes().DecrementAssistants, EditPorcentajeEntreno->text(),
                                    EditPorcentajeCondicion->text(), Ajustes().DecrementTraining);
    };
    for (const CalculoEntrenamiento::FilaPrevision& f : CalculoEntrenamiento::PrevisionNiveles(inicio, necesarias)) {
        fila = NuevaFila(prevision);
        prevision.SetCells(0, fila, idJugador);
        prevision.SetCells(1, fila, texto);
        prevision.SetCells(2, fila, QString::number(f.nivel));
        // A row with level 7 shows 7 in column 2 and the name for 8 in column 3. The clamp keeps
        // the sum within what a quint8 holds, so that it cannot wrap.
        prevision.SetCells(3, fila, NombreNivel(quint8(std::clamp(f.nivel + 1, 0, 255))));
        prevision.SetCells(4, fila, f.necesarias);
        prevision.SetCells(5, fila, f.semana);
        prevision.SetCells(6, fila, QString::number(f.edad));
    }
}

// Both pages share one chooser, one delete button and one players list, which are moved to the
// page being shown. The layout casts need each page to have a QVBoxLayout, and the current page to
// have a QHBoxLayout as its first item.
void TFEntrenamiento::PageControlEntrTablasChange()
{
    const bool historia = PageControlEntrTablas->currentIndex() == 1;
    QWidget* destino = historia ? TabSheetHistorico : TabSheetEntrenamientoActual;
    auto* caja = static_cast<QVBoxLayout*>(destino->layout());
    for (QWidget* w : {static_cast<QWidget*>(ComboBoxEntrenamiento), static_cast<QWidget*>(ButtonDelete),
                       static_cast<QWidget*>(IxoStringGridEntrenamiento2)})
        if (w->parentWidget() != destino) {
            // Qt hides a widget when its parent changes, so it has to be shown again.
            w->setParent(destino);
            w->show();
        }
    if (historia) {
        caja->addWidget(ComboBoxEntrenamiento);
        caja->addWidget(ButtonDelete);
        caja->addWidget(IxoStringGridEntrenamiento2, 1);
    } else {
        // Back into the current page's first row.
        auto* fila = static_cast<QHBoxLayout*>(caja->itemAt(0)->layout());
        fila->insertWidget(0, ComboBoxEntrenamiento);
        // The count is read after the chooser has been put back, and the button goes just before
        // the last item: with 3 items it is inserted at index 2.
        fila->insertWidget(fila->count() - 1, ButtonDelete);
        caja->addWidget(IxoStringGridEntrenamiento2, 1);
    }
    AnchosTablaJugadores();
    ComboBoxEntrenamientoChange(this);
    // The refresh fills the list again in table order, so the sort by sale week can only come
    // after it.
    if (historia)
        OrdenarPorTemporadaSemana(IxoStringGridEntrenamiento2->Grid(), ColEntrenamiento::SemanaVenta, false);
    IxoStringGridEntrenamiento2->SetCol(1);
}

namespace {

// One group of a results table.
struct Grupo {
    QString clave;
    QStringList nombres;
    // A group is created for a row that is then counted, so this is at least 1 by the time the
    // averages divide by it.
    qint64 cuenta = 0;
    qint64 suma = 0;
    // Levels gained between start and end; used by CompletarBeneficios and left at 0 by
    // AgruparPorNivel.
    qint64 ganados = 0;
};

} // namespace

// Groups the players who left by their first and last level, and shows the number, sum and average
// of their profits. A row needs both a sale price and a sale week to count. Players who went from
// 7 to 9 share the key "0709", and the map's order sorts the table by first level and then by
// last.
void TFEntrenamiento::CompletarBeneficios()
{
    const QString texto = ComboBoxEntrenamiento->currentText();
    Label6->setText(texto + QStringLiteral(" - ") + TextoIdioma(kTraining, QStringLiteral("LabelResult"), QStringLiteral("Results")));
    TIxoStringGrid& tabla = IxoStringGridBeneficios->Grid();
    Vaciar(tabla);
    const TIxoStringGrid& t = Entrenados();
    QMap<QString, Grupo> grupos;
    qint64 total = 0;
    for (int r = 1; r < t.RowCount(); ++r) {
        if (t.Cells(ColEntrenamiento::Nombre, r) != texto || t.Cells(ColEntrenamiento::PrecioVenta, r).isEmpty()
            || t.Cells(ColEntrenamiento::SemanaVenta, r).isEmpty())
            continue;
        const QString inicial = t.Cells(ColEntrenamiento::NivelInicial, r);
        const QString final_ = t.Cells(ColEntrenamiento::NivelActual, r);
        Grupo& g = grupos[DosDigitos(inicial) + DosDigitos(final_)];
        g.clave = DosDigitos(inicial) + DosDigitos(final_);
        g.nombres = {NombreNivelCelda(inicial), NombreNivelCelda(final_)};
        const qint64 beneficio = Importe(t.Cells(ColEntrenamiento::Beneficio, r));
        ++g.cuenta;
        g.suma += beneficio;
        // Set and not added up, because all rows of a group have the same two levels: for 7 to 9
        // it stays 2 however many players there are.
        g.ganados = Importe(final_) - Importe(inicial);
        total += beneficio;
    }
    for (const Grupo& g : grupos) {
        const int fila = NuevaFila(tabla);
        tabla.SetCells(0, fila, g.clave);
        tabla.SetCells(1, fila, g.nombres.value(0));
        tabla.SetCells(2, fila, QStringLiteral("->"));
        tabla.SetCells(3, fila, g.nombres.value(1));
        tabla.SetCells(4, fila, QString::number(g.cuenta));
        tabla.SetCells(5, fila, QString::number(g.suma));
        // Whole-number division drops the fraction. A sum of 500000 over 2 players gives 250000
        // each, and with 2 levels gained 125000 per level in column 8.
        const qint64 media = g.suma / g.cuenta;
        if (g.suma != 0)
            tabla.SetCells(6, fila, Miles(media));
        tabla.SetCells(7, fila, QString::number(g.ganados));
        // Also keeps players who left at the level they began with from causing a division by
        // zero; their column 8 stays blank.
        if (media != 0 && g.ganados != 0)
            tabla.SetCells(8, fila, Miles(media / g.ganados));
    }
    LabelTotalBeneficios->setText(Miles(total).trimmed());
}

namespace {

// The players who left, of a training, grouped by a level column: count,
// sum and average of an amount column; the total of that amount.
qint64 AgruparPorNivel(const TIxoStringGrid& t, const QString& entrenamiento, int columnaNivel, int columnaImporte,
                       TIxoStringGrid& tabla)
{
    Vaciar(tabla);
    QMap<QString, Grupo> grupos;
    qint64 total = 0;
    for (int r = 1; r < t.RowCount(); ++r) {
        if (t.Cells(ColEntrenamiento::Nombre, r) != entrenamiento || t.Cells(ColEntrenamiento::PrecioVenta, r).isEmpty()
            || t.Cells(ColEntrenamiento::SemanaVenta, r).isEmpty())
            continue;
        const QString nivel = t.Cells(columnaNivel, r);
        // The padded level is the key, so the map hands the groups back in rising order of level.
        // Empty levels gather under "00".
        Grupo& g = grupos[DosDigitos(nivel)];
        g.clave = DosDigitos(nivel);
        g.nombres = {NombreNivelCelda(nivel)};
        const qint64 importe = Importe(t.Cells(columnaImporte, r));
        ++g.cuenta;
        g.suma += importe;
        total += importe;
    }
    for (const Grupo& g : grupos) {
        const int fila = NuevaFila(tabla);
        tabla.SetCells(0, fila, g.clave);
        tabla.SetCells(1, fila, g.nombres.value(0));
        tabla.SetCells(2, fila, QString::number(g.cuenta));
        tabla.SetCells(3, fila, Miles(g.suma));
        if (g.suma != 0)
            tabla.SetCells(4, fila, Miles(g.suma / g.cuenta));
    }
    return total;
}

} // namespace

// Purchase prices grouped by the level at the start. Players still in training are not in the
// total, since the grouping takes only rows with a sale price and a sale week.
void TFEntrenamiento::CompletarCompras()
{
    const qint64 total = AgruparPorNivel(Entrenados(), ComboBoxEntrenamiento->currentText(), ColEntrenamiento::NivelInicial,
                                         ColEntrenamiento::PrecioCompra, IxoStringGridCompras->Grid());
    LabelTotalCompras->setText(Miles(total).trimmed());
}

// The counterpart of CompletarCompras for sale prices, grouped by the level the player had
// reached.
void TFEntrenamiento::CompletarVentas()
{
    const qint64 total = AgruparPorNivel(Entrenados(), ComboBoxEntrenamiento->currentText(), ColEntrenamiento::NivelActual,
                                         ColEntrenamiento::PrecioVenta, IxoStringGridVentas->Grid());
    LabelTotalVentas->setText(Miles(total).trimmed());
}

namespace {

void PintarEntrenamiento2(QPainter& lienzo, const TIxoStringGrid& grid, int col, int row, const QRect& rect)
{
    // The header and the blank last row get no painting of their own.
    if (row < 1 || row >= grid.RowCount() - 1)
        return;
    const QString texto = grid.Cells(col, row);
    // The flag is chosen by the number in the country column, not by the text of the cell being
    // drawn.
    if (col == ColEntrenamiento::Bandera) {
        Imagenes().ImageListPaises.Draw(lienzo, rect.left() + 3, rect.top() + 3,
                                        EnteroDeTexto(grid.Cells(ColEntrenamiento::Pais, row), 0));
    } else if (col == ColEntrenamiento::Porcentaje && !texto.isEmpty()) {
        const QString limpio = BorrarEspacios(texto);
        // The last character is cut off before the number is read, so "95%" gives 95. What cannot
        // be read counts as 0 and is not coloured.
        const int n = EnteroDeTexto(limpio.left(limpio.size() - 1), 0);
        // The bands are above 90, 61 to 90, 31 to 60 and 1 to 30; exactly 90 falls in the second
        // one.
        if (n > 0)
            PintarCelda(lienzo, rect, n > 90 ? 0xDDDDFF : n > 60 ? 0xBBEEFF : n > 30 ? 0xDDFFFF : 0xF0FBFF, texto);
    } else if (col == ColEntrenamiento::Semanas) {
        PintarCelda(lienzo, rect, 0xFFDDDD, texto);
    }
}

void PintarEntrenamientoSemanal2(QPainter& lienzo, const TIxoStringGrid& grid, int col, int row, const QRect& rect)
{
    if (row < 1 || row >= grid.RowCount() - 1)
        return;
    const QString texto = grid.Cells(col, row);
    // Cells may carry padding, as the " 0" of a filled week does, so blanks are removed before
    // comparing. Only exactly 90 full minutes are highlighted.
    if (col == ColSemanal::Completos && BorrarEspacios(texto) == QLatin1String("90"))
        PintarCelda(lienzo, rect, 0xDDFFDD, texto);
    else if (col == ColSemanal::Marca
             && BorrarEspacios(texto) == BorrarEspacios(TextoGeneral(QStringLiteral("YES"), QStringLiteral("YES"))))
        PintarCelda(lienzo, rect, 0xBBEEFF, texto);
}

} // namespace

// Hooks the cell painters to the two grids. Each looks up its grid when a cell is drawn, so a
// refill or a sort needs no new hook. They hold `this`, so the object must outlive their use.
void TFEntrenamiento::ConectarPintores()
{
    IxoStringGridEntrenamiento2->OnDrawCell = [this](QPainter& lienzo, int col, int row, const QRect& rect,
                                                     QStyle::State) {
        PintarEntrenamiento2(lienzo, IxoStringGridEntrenamiento2->Grid(), col, row, rect);
    };
    IxoStringGridEntrenamientoSemanal2->OnDrawCell = [this](QPainter& lienzo, int col, int row, const QRect& rect,
                                                            QStyle::State) {
        PintarEntrenamientoSemanal2(lienzo, IxoStringGridEntrenamientoSemanal2->Grid(), col, row, rect);
    };
}
