// News of the download on the club's page: the players' injuries and cards
// before and after it, the training and trainer, the tactic experience, the
// club's spirit, fans and sponsors, the youth squad, the staff and the
// arena, each group shown only when one of its values changed; and the
// injured players' rows of the Team tab's injuries history.

#include "UConexion.h"

#include "foundation/DatosEntrenador.h"
#include "foundation/PersonalClub.h"
#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "squad/UEquipo.h"
#include "gui/Imagenes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// InjuryLevel of a player without an injury. Both news grids and the history compare against this
// exact text, while PintarNovedadJugador gives "0" an icon and shows the number from 1 upwards.
const QString kSinLesion = QStringLiteral("-1");
// Padding put before the injury values in the news grid. Whoever reads those cells back has to
// strip it with BorrarEspacios or search with contains, because a plain comparison with "-1" would
// fail.
const QString kOchoBlancos = QStringLiteral("        ");

QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// The players of a saved players document under Team/PlayerList.
XmlNode Jugadores(const XmlDocument& documento)
{
    return documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
}

// Empties a news grid down to its header and one blank row. That blank last row is part of the
// grid's format: AnadirNovedad writes into it, and PintarNovedadJugador leaves it unpainted.
void VaciarNovedades(TIxoStringGrid& grid)
{
    // Starts at 1 to keep the header texts written by LeerIdiomaClub. Row 1 survives the resize
    // below, so its old text has to be blanked here.
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    grid.SetRowCount(2);
}

// Fills the blank last row and adds a new blank one: with 2 rows the news goes to row 1 and the
// grid grows to 3. Column 0 holds the id, 1 the name, 3 the value before and 5 the value after.
// Columns 2 and 4 get no text, since PintarNovedadJugador draws their icons from 3 and 5.
void AnadirNovedad(TIxoStringGrid& grid, const QString& id, const QString& nombre, const QString& antes,
                   const QString& despues)
{
    const int fila = grid.RowCount() - 1;
    grid.SetCells(0, fila, id);
    grid.SetCells(1, fila, nombre);
    grid.SetCells(3, fila, antes);
    grid.SetCells(5, fila, despues);
    grid.SetRowCount(fila + 2);
}

// Brings a news grid up to the new document: the new value of every player
// listed, and a row for a player whose value is news. True when something
// changed.
bool ActualizarNovedades(TIxoStringGrid& grid, const XmlNode& jugadores, const char* elemento,
                         const QString& sinNovedad, const QString& relleno)
{
    bool cambio = false;
    for (int i = 0; i < jugadores.ChildCount(); ++i) {
        const XmlNode jugador = jugadores.Child(i);
        const QString id = Hijo(jugador, "PlayerID");
        const QString valor = Hijo(jugador, elemento);
        int fila = -1;
        // Ids are compared as text, and the search stops at the first match because fila is then
        // no longer negative.
        for (int r = 0; r < grid.RowCount() && fila < 0; ++r)
            if (grid.Cells(0, r) == id)
                fila = r;
        if (fila >= 0) {
            // Written even when the value is the same as before, since the cell still holds the
            // provisional "after" value given by NovedadesInicioJugadores. A listed player who is
            // not in the new document keeps that provisional value and does not count as a change.
            grid.SetCells(5, fila, relleno + valor);
            // The padding is stripped from the stored value before comparing: a cell with eight
            // blanks and "2" against a new "1" is a change, against a new "2" it is not.
            if (BorrarEspacios(grid.Cells(3, fila)) != valor)
                cambio = true;
        } else if (valor != sinNovedad) {
            // NovedadesInicioJugadores listed everybody whose value was not sinNovedad, so a
            // player without a row is taken to have had sinNovedad before, and that is written as
            // his old value.
            AnadirNovedad(grid, id, Hijo(jugador, "PlayerName"), relleno + sinNovedad, relleno + valor);
            cambio = true;
        }
    }
    return cambio;
}

} // namespace

// Takes the "before" side from the previous players document: the trainer's skill, type and
// leadership, and a row for each player with an injury or cards. It has to run before
// NovedadesFinJugadores, which compares the new document with these rows, and after
// DatosClubAnteriores.IdEntrenador is set, since the trainer is looked up by that id.
void TFConexion::NovedadesInicioJugadores()
{
    // An error ends the preparation silently. What was already stored stays, and the steps after
    // the failing one are skipped.
    try {
        XmlDocument documento;
        documento.LoadFromFile(DocumentoAnterior(RutaEquipo::PlayersXml));
        const XmlNode jugadores = Jugadores(documento);
        for (int i = 0; i < jugadores.ChildCount(); ++i) {
            const XmlNode jugador = jugadores.Child(i);
            // The trainer is looked for among the players, as an entry of the same list. If his id
            // is not there, the three trainer values are left as they were.
            if (Hijo(jugador, "PlayerID") != DatosClubAnteriores.IdEntrenador)
                continue;
            const TDatosEntrenador entrenador = LeerDatosEntrenador(jugador);
            DatosClubAnteriores.HabilidadEntrenador = entrenador.Habilidad;
            DatosClubAnteriores.TipoEntrenador = entrenador.Tipo;
            DatosClubAnteriores.LiderazgoEntrenador = Hijo(jugador, "Leadership");
            break;
        }
        TIxoStringGrid& lesiones = IxoStringGridLesiones->Grid();
        VaciarNovedades(lesiones);
        for (int i = 0; i < jugadores.ChildCount(); ++i) {
            const XmlNode jugador = jugadores.Child(i);
            const QString nivel = Hijo(jugador, "InjuryLevel");
            // Only players with something other than "-1" are listed, with "-1" as the provisional
            // value after. ActualizarNovedades replaces it once the new document is read.
            if (nivel != kSinLesion)
                AnadirNovedad(lesiones, Hijo(jugador, "PlayerID"), Hijo(jugador, "PlayerName"), kOchoBlancos + nivel,
                              kOchoBlancos + kSinLesion);
        }
        TIxoStringGrid& tarjetas = IxoStringGridTarjetas->Grid();
        VaciarNovedades(tarjetas);
        for (int i = 0; i < jugadores.ChildCount(); ++i) {
            const XmlNode jugador = jugadores.Child(i);
            const QString cantidad = Hijo(jugador, "Cards");
            // Same scheme as the injuries, with "0" as the value that is no news and without
            // padding.
            if (cantidad != QLatin1String("0"))
                AnadirNovedad(tarjetas, Hijo(jugador, "PlayerID"), Hijo(jugador, "PlayerName"), cantidad,
                              QStringLiteral("0"));
        }
    } catch (...) {
    }
}

// Completes the rows prepared by NovedadesInicioJugadores with the new players document and shows
// each grid and its label when a value changed. It never hides them, so NovedadesClub calls
// LimpiarNovedadesClub first.
void TFConexion::NovedadesFinJugadores()
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
        const XmlNode jugadores = Jugadores(documento);
        // The grid's own shown or hidden state doubles as the "injuries changed" flag:
        // NovedadesClub and NovedadesLesiones2 both read it later through isHidden.
        if (ActualizarNovedades(IxoStringGridLesiones->Grid(), jugadores, "InjuryLevel", kSinLesion, kOchoBlancos)) {
            IxoStringGridLesiones->show();
            IxoStringGridLesiones->repaint();
            LabelLesiones->show();
        }
        if (ActualizarNovedades(IxoStringGridTarjetas->Grid(), jugadores, "Cards", QStringLiteral("0"), QString())) {
            IxoStringGridTarjetas->show();
            LabelTarjetas->show();
        }
    } catch (...) {
    }
}


namespace {

// A row of the Team tab's injuries history for a player of the new players
// document.
void AnadirLesion(TIxoStringGrid& historial, const XmlDocument& documento, const XmlNode& jugador)
{
    // The history keeps a blank last row as the news grids do: the record goes there and a new
    // blank row follows it.
    const int fila = historial.RowCount() - 1;
    // The order of these texts is the column order of the history. UltimaLesion relies on the id
    // in 0, the date in 4 and the injury level in 5, and NovedadesLesiones1 on the TSI in 8.
    // FEquipo is used without a check here, so the callers test it first.
    const QString textos[] = {Hijo(jugador, "PlayerID"),
                              Hijo(jugador, "PlayerName"),
                              Hijo(jugador, "CountryID"),
                              Hijo(jugador, "Age"),
                              documento.DocumentElement().Child(QStringLiteral("FetchedDate")).Text(),
                              Hijo(jugador, "InjuryLevel"),
                              FEquipo->LabelStaffR7->text(),
                              FEquipo->LabelStaffR6->text(),
                              Hijo(jugador, "TSI"),
                              Hijo(jugador, "PlayerForm")};
    for (int col = 0; col < 10; ++col)
        historial.SetCells(col, fila, textos[col]);
    historial.SetRowCount(fila + 2);
}

// The injury level of the player's latest row in the injuries history (the
// latest fetch date; of two rows of one date, the later one); empty when he
// has none.
QString UltimaLesion(const TIxoStringGrid& historial, const QString& id)
{
    // Starts empty so that the first row of the player passes the comparison whatever its date.
    QString fecha;
    QString nivel;
    // Dates are compared as text, which follows the order of time only while they are written year
    // first with fixed widths. The >= lets the lower of two rows with the same date win.
    for (int r = 0; r < historial.RowCount(); ++r)
        if (historial.Cells(0, r) == id && historial.Cells(4, r) >= fecha) {
            fecha = historial.Cells(4, r);
            nivel = historial.Cells(5, r);
        }
    return nivel;
}

} // namespace

// Adds a history row for each player injured in the new document. Reading the same document twice
// adds nothing the second time, because the id and TSI are then already recorded.
void TFConexion::NovedadesLesiones1()
{
    // Without the Team form there is no history grid to write to.
    if (!FEquipo)
        return;
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
        const XmlNode jugadores = Jugadores(documento);
        TIxoStringGrid& historial = FEquipo->IxoStringGridLesiones;
        for (int i = 0; i < jugadores.ChildCount(); ++i) {
            const XmlNode jugador = jugadores.Child(i);
            const QString nivel = Hijo(jugador, "InjuryLevel");
            // Neither a healthy player nor one whose level the game withholds gives a record.
            if (nivel == kSinLesion || nivel.compare(QLatin1String("NOTAVAILABLE"), Qt::CaseInsensitive) == 0)
                continue;
            // One row per injured player and TSI: one per week of an injury.
            // The table has no header row, so its first row is a record too.
            const QString id = Hijo(jugador, "PlayerID");
            const QString tsi = Hijo(jugador, "TSI");
            bool anotado = false;
            // The whole history is searched, including rows added earlier in this same loop, so a
            // player listed twice with one TSI still gets a single row.
            for (int r = 0; r < historial.RowCount() && !anotado; ++r)
                anotado = historial.Cells(0, r) == id && historial.Cells(8, r) == tsi;
            if (!anotado)
                AnadirLesion(historial, documento, jugador);
        }
    } catch (...) {
    }
}

// Adds a closing row to the history for each player who was injured before and now has "-1". It
// reads the news grid, so it has to run after NovedadesFinJugadores has filled it and shown it.
void TFConexion::NovedadesLesiones2()
{
    if (!FEquipo)
        return;
    try {
        // Tests the grid's own flag with isHidden. isVisible would also be false whenever the page
        // or the window around it is not on screen, and healed players would then be missed.
        if (!IxoStringGridLesiones->isHidden()) {
            XmlDocument documento;
            documento.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
            const XmlNode jugadores = Jugadores(documento);
            const TIxoStringGrid& novedades = IxoStringGridLesiones->Grid();
            for (int fila = 0; fila < novedades.RowCount(); ++fila) {
                // Looks for "-1" inside the text because the cell is padded with blanks. The
                // header and the blank last row do not contain it and drop out here too.
                if (!novedades.Cells(5, fila).contains(kSinLesion))
                    continue;
                // Healed since the previous download, recorded once: a
                // download of the same week run again finds his healed row.
                const QString id = novedades.Cells(0, fila);
                if (UltimaLesion(FEquipo->IxoStringGridLesiones, id) == kSinLesion)
                    continue;
                // The record is built from the new document, so a player who is no longer in the
                // list gets no closing row.
                for (int i = 0; i < jugadores.ChildCount(); ++i) {
                    if (Hijo(jugadores.Child(i), "PlayerID") == id) {
                        AnadirLesion(FEquipo->IxoStringGridLesiones, documento, jugadores.Child(i));
                        break;
                    }
                }
            }
        }
    } catch (...) {
    }
    // Stands outside the try, so both calls are made even when no injury changed or the document
    // could not be read.
    FEquipo->CompletarLesionesActuales();
    FEquipo->CompletarLesionesJugadores();
}


// ---------------------------------------------------------------------------
// The club's groups

namespace {

// Text of the user's language for a section and key, with an English default given by most
// callers.
QString Texto(const char* seccion, const char* clave, const QString& porDefecto = QString())
{
    return TextoIdioma(QLatin1String(seccion), QLatin1String(clave), porDefecto);
}

// A level's name; empty for an empty or unknown value.
QString Nivel(const QString& valor)
{
    // The range check comes before the cast because quint8 would wrap: 256 would turn into level 0
    // and show a wrong name instead of nothing.
    int n = 0;
    if (!TextoAEntero(valor.trimmed(), n) || n < 0 || n > 255)
        return QString();
    return NombreNivel(quint8(n));
}

// The trainer type's name; empty when there is no value (a first
// download has no previous trainer).
QString TipoEntrenador(const QString& valor)
{
    int n = 0;
    return TextoAEntero(valor.trimmed(), n) ? NombreTipoEntrenador(valor.trimmed()) : QString();
}

// A name with its value: "name (value)"; empty for an empty value.
QString NombreConValor(const QString& nombre, const QString& valor)
{
    return valor.isEmpty() ? QString() : nombre + QStringLiteral(" (") + valor + QLatin1Char(')');
}

// Empty stays empty instead of being formatted as a number, so a missing value leaves its label
// blank.
QString Miles(const QString& valor)
{
    return valor.isEmpty() ? QString() : SepararMiles(valor).trimmed();
}

// A value that MonedaUsuario rejects with an exception is shown as it came, so one odd amount does
// not stop the comparison of the rest of the group.
QString Dinero(const QString& valor)
{
    try {
        return valor.isEmpty() ? QString() : MonedaUsuario(valor).trimmed();
    } catch (...) {
        return valor;
    }
}

// Leaves the value unchanged. It fills the format parameter of comparar for rows shown just as
// they are read.
QString Igual(const QString& valor)
{
    return valor;
}

// Endings of the Experience elements in the training document, for example "Experience442". The
// position is also the row in the tactics group and the index in DatosClubAnteriores.Experiencias,
// so this list, the names below and that array must keep one order.
const char* const kFormaciones[] = {"442", "433", "451", "352", "532", "343", "541", "523", "550", "253"};
const char* const kNombresFormaciones[] = {"4-4-2", "4-3-3", "4-5-1", "3-5-2", "5-3-2",
                                           "3-4-3", "5-4-1", "5-2-3", "5-5-0", "2-5-3"};

// Background of the new values of each group: lime, money green, aqua,
// sky blue, cream and yellow.
const QColor kColoresGrupos[] = {QColor(0, 255, 0),     QColor(192, 220, 192), QColor(0, 255, 255),
                                 QColor(166, 202, 240), QColor(255, 251, 240), QColor(255, 255, 0)};

// Rows per group: trainer 7, tactics 10, club 5, youth squad 2, staff 4,
// arena 6.
constexpr int kFilasGrupos[] = {7, 10, 5, 2, 4, 6};

// Loads a file of the program folder into the caller's document and returns its root. The callers
// wrap it in a try, so a file that fails to load costs one section and not the whole comparison.
XmlNode Raiz(XmlDocument& documento, const QString& relativo)
{
    documento.LoadFromFile(CarpetaPrograma + relativo);
    return documento.DocumentElement();
}

// Follows a path of nested elements and returns the text of the last: {"Trainer", "TrainerID"}
// reads TrainerID inside Trainer.
QString Camino(const XmlNode& nodo, std::initializer_list<const char*> camino)
{
    XmlNode actual = nodo;
    for (const char* nombre : camino)
        actual = actual.Child(QLatin1String(nombre));
    return actual.Text();
}

} // namespace

// Builds the club page: the two player grids on the left and the six groups on the right, all
// hidden until there is news. It must run once and before LeerIdiomaClub, which reaches the rows
// by index; a second run would append further rows to FilasNovedadesClub.
void TFConexion::CrearPaginaClub()
{
    QWidget* p = TabSheetClub;
    IxoStringGridLesiones = new TIxoStringGridView(6, 2, 0, 1, p);
    IxoStringGridTarjetas = new TIxoStringGridView(6, 2, 0, 1, p);
    IxoStringGridLesiones->Grid().Encryption = false;
    IxoStringGridTarjetas->Grid().Encryption = false;
    LabelLesiones = new QLabel(p);
    LabelTarjetas = new QLabel(p);
    // Shown by the download when the injuries or cards changed.
    for (QWidget* w : std::initializer_list<QWidget*>{IxoStringGridLesiones, IxoStringGridTarjetas, LabelLesiones,
                                                       LabelTarjetas})
        w->hide();
    ButtonCerrarClub = new QPushButton(p);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(LabelLesiones);
    izquierda->addWidget(IxoStringGridLesiones, 1);
    izquierda->addWidget(LabelTarjetas);
    izquierda->addWidget(IxoStringGridTarjetas, 1);
    izquierda->addStretch(0);

    auto* grupos = new QGridLayout;
    // The group number indexes kFilasGrupos, kColoresGrupos, the boxes and the rows alike, so a
    // new or moved group has to be changed in all of them.
    for (int g = 0; g < GruposClub; ++g) {
        auto* caja = new QGroupBox(p);
        caja->hide();
        GruposNovedadesClub[size_t(g)] = caja;
        auto* rejilla = new QGridLayout(caja);
        for (int f = 0; f < kFilasGrupos[g]; ++f) {
            TFilaNovedad fila;
            fila.titulo = new QLabel(caja);
            fila.anterior = new QLabel(caja);
            fila.nuevo = new QLabel(caja);
            // Plain text keeps QLabel from guessing a format: a trainer or arena name that looks
            // like markup is shown as written.
            for (QLabel* etiqueta : {fila.titulo, fila.anterior, fila.nuevo})
                etiqueta->setTextFormat(Qt::PlainText);
            // A label does not paint its background by default; without this the group colour set
            // in the palette would not appear.
            fila.nuevo->setAutoFillBackground(true);
            QPalette paleta = fila.nuevo->palette();
            paleta.setColor(QPalette::Window, kColoresGrupos[g]);
            paleta.setColor(QPalette::WindowText, Qt::black);
            fila.nuevo->setPalette(paleta);
            fila.nuevo->setMinimumWidth(60);
            // The tactic experience stands in two columns of five.
            const bool derecha = g == GrupoTacticas && f >= 5;
            const int r = derecha ? f - 5 : f;
            const int c = derecha ? 3 : 0;
            rejilla->addWidget(fila.titulo, r, c);
            rejilla->addWidget(fila.anterior, r, c + 1);
            rejilla->addWidget(fila.nuevo, r, c + 2);
            // Formation names are the same in every language and are set once here. The titles of
            // the other groups come from LeerIdiomaClub.
            if (g == GrupoTacticas)
                fila.titulo->setText(QLatin1String(kNombresFormaciones[f]));
            FilasNovedadesClub[size_t(g)].push_back(fila);
        }
        grupos->addWidget(caja, g / 2, g % 2);
    }
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(grupos);
    derecha->addStretch(1);
    auto* boton = new QHBoxLayout;
    boton->addStretch(1);
    boton->addWidget(ButtonCerrarClub);
    derecha->addLayout(boton);

    auto* disposicion = new QHBoxLayout(p);
    disposicion->addLayout(izquierda, 1);
    disposicion->addLayout(derecha, 3);

    // Both grids share one painting method; the flag tells it whether the values are injury levels
    // or cards.
    IxoStringGridLesiones->OnDrawCell = [this](QPainter& lienzo, int col, int row, const QRect& rect, QStyle::State) {
        PintarNovedadJugador(*IxoStringGridLesiones, true, lienzo, col, row, rect);
    };
    IxoStringGridTarjetas->OnDrawCell = [this](QPainter& lienzo, int col, int row, const QRect& rect, QStyle::State) {
        PintarNovedadJugador(*IxoStringGridTarjetas, false, lienzo, col, row, rect);
    };
    AlPulsar(ButtonCerrarClub, [this] { ButtonCerrarClubClick(); });
}

// Paints one cell of a news grid from the texts in columns 3 and 5: a coloured name in 1, the
// icons in 2 and 4, and the weeks of injury in 3 and 5. Each icon column takes its value from the
// column to its right.
void TFConexion::PintarNovedadJugador(TIxoStringGridView& vista, bool lesiones, QPainter& lienzo, int col, int row,
                                      const QRect& rect)
{
    const TIxoStringGrid& grid = vista.Grid();
    // Leaves out the header and the blank last row: with 4 rows only 1 and 2 are painted.
    if (row < 1 || row > grid.RowCount() - 2)
        return;
    const QString antes = BorrarEspacios(grid.Cells(3, row));
    const QString despues = BorrarEspacios(grid.Cells(5, row));
    if (col == 1) {
        // A value that is not a number (the game's NOTAVAILABLE) colours
        // nothing.
        int a = 0;
        int d = 0;
        if (!TextoAEntero(antes, a) || !TextoAEntero(despues, d) || a == d)
            return;
        // Less than before is green and more is red. An injury going from 2 to 1, or from 1 to -1,
        // turns the name green; one going from -1 to 0 turns it red. The fill covers the cell, so
        // the name is drawn again on top.
        lienzo.fillRect(rect, a > d ? QColor(221, 255, 221) : QColor(255, 221, 221));
        lienzo.setPen(Qt::black);
        lienzo.drawText(rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, grid.Cells(1, row));
        return;
    }
    if (col != 2 && col != 4 && col != 3 && col != 5)
        return;
    const QString valor = col == 2 || col == 3 ? antes : despues;
    if (col == 3 || col == 5) {
        // The value column shows weeks of an injury only; the rest is
        // told by the icon.
        lienzo.fillRect(rect, vista.palette().base());
        int semanas = 0;
        // Cards never get a text here, and neither does an injury level of 0 or -1.
        if (lesiones && TextoAEntero(valor, semanas) && semanas >= 1) {
            lienzo.setPen(Qt::black);
            lienzo.drawText(rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, valor);
        }
        return;
    }
    if (valor.compare(QLatin1String("NOTAVAILABLE"), Qt::CaseInsensitive) == 0) {
        lienzo.setPen(Qt::black);
        lienzo.drawText(rect, Qt::AlignCenter, QStringLiteral("?"));
        return;
    }
    if (lesiones) {
        if (valor == QLatin1String("-1") || valor.isEmpty())
            return;
        // Level "0" has its own icon and any other level left at this point shares the second one;
        // the weeks stand in the next column.
        Imagenes().ImageListLesiones.Draw(lienzo, rect.left(), rect.top(), valor == QLatin1String("0") ? 0 : 1);
    } else {
        // Text that is not a number counts as 0 and draws nothing. The images start at 0, so 2
        // cards take image 1, and the range check keeps the index within 0 to 2.
        const int tarjetas = EnteroDeTexto(valor, 0);
        if (tarjetas >= 1 && tarjetas <= 3)
            Imagenes().ImageListTarjetas.Draw(lienzo, rect.left() + 1, rect.top() + 3, tarjetas - 1);
    }
}

// Writes the headers and captions of the page in the current language. It touches only row 0 of
// the grids and the title labels, so it can run again without losing the news on show.
void TFConexion::LeerIdiomaClub()
{
    for (TIxoStringGridView* vista : {IxoStringGridLesiones, IxoStringGridTarjetas}) {
        TIxoStringGrid& grid = vista->Grid();
        grid.SetCells(1, 0, Texto("General", "LabelName", QStringLiteral("Name")));
        grid.SetCells(2, 0, Texto("General", "Before", QStringLiteral("Before")));
        grid.SetCells(4, 0, Texto("General", "Later", QStringLiteral("Later")));
    }
    LabelLesiones->setText(Texto("Matches", "LabelInjuries", QStringLiteral("Injuries")) + QLatin1Char(':'));
    LabelTarjetas->setText(Texto("Matches", "LabelCards", QStringLiteral("Cards")) + QLatin1Char(':'));
    ButtonCerrarClub->setText(Texto("General", "LabelClose", QStringLiteral("Close")));
    // Indexed by group number, so the order is that of kFilasGrupos.
    const QString titulos[] = {Texto("Training", "LabelTrainingValues", QStringLiteral("Training")),
                               Texto("Team", "LabelTacticExperience", QStringLiteral("Tactic experience")),
                               Texto("Team", "LabelClub", QStringLiteral("Club")),
                               Texto("Main", "TabYouthSquad", QStringLiteral("Youth squad")),
                               Texto("Team", "LabelStaff", QStringLiteral("Staff")),
                               Texto("Main", "TabArena", QStringLiteral("Arena"))};
    for (int g = 0; g < GruposClub; ++g)
        GruposNovedadesClub[size_t(g)]->setTitle(titulos[g] + QLatin1Char(' '));
    // The position of a text is the row it labels, and NovedadesClub fills the rows by the same
    // numbers. A list longer than the group's entry in kFilasGrupos would index past the end of
    // its rows.
    const auto leyendas = [this](TGrupoClub grupo, const QStringList& textos) {
        for (int f = 0; f < textos.size(); ++f)
            FilasNovedadesClub[size_t(grupo)][size_t(f)].titulo->setText(textos[f]);
    };
    const QString dos = QStringLiteral(":");
    // Rows 2 to 5 are the trainer's name, level, leadership and type. NovedadesClub writes to them
    // by number, so moving a caption means changing the indexes there too.
    leyendas(GrupoEntrenador,
             {Texto("Training", "LabelActualTraining", QStringLiteral("Actual training")) + dos,
              Texto("General", "Percentage", QStringLiteral("Percentage")) + dos,
              Texto("Team", "StringGrid38", QStringLiteral("Trainer")) + dos,
              Texto("Training", "StringGrid33", QStringLiteral("Level")) + dos,
              Texto("General", "LabelLeadership", QStringLiteral("Leadership")) + dos,
              Texto("Team", "StringGrid39", QStringLiteral("Type")) + dos,
              Texto("Training", "LabelAssistantCoachs", QStringLiteral("Assistant trainers"))});
    leyendas(GrupoClub, {Texto("General", "LabelMorale", QStringLiteral("Morale")) + dos,
                         Texto("General", "LabelSelfConfidence", QStringLiteral("Self confidence")) + dos,
                         Texto("Economy", "LabelFanClubSize", QStringLiteral("Fan club size")) + dos,
                         Texto("Economy", "LabelSupportersPopularity", QStringLiteral("Supporters")) + dos,
                         Texto("Economy", "LabelSponsorsPopularity", QStringLiteral("Sponsors")) + dos});
    leyendas(GrupoCantera, {Texto("Youth", "LabelYouthLevel", QStringLiteral("Youth level")) + dos,
                            Texto("Youth", "LabelWeeklyInvestment", QStringLiteral("Weekly investment")) + dos});
    leyendas(GrupoEmpleados, {Texto("Team", "LabelSportPsychologists", QStringLiteral("Psychologists")) + dos,
                              Texto("Team", "LabelSpokepersons", QStringLiteral("Spokespersons")) + dos,
                              Texto("Team", "LabelPhysiotherapists", QStringLiteral("Physiotherapists")) + dos,
                              Texto("Team", "LabelDoctors", QStringLiteral("Doctors")) + dos});
    leyendas(GrupoEstadio, {Texto("General", "LabelName", QStringLiteral("Name")) + dos,
                            Texto("Arena", "Total", QStringLiteral("Total")) + dos,
                            Texto("Arena", "Terraces", QStringLiteral("Terraces")) + dos,
                            Texto("Arena", "Basic", QStringLiteral("Basic")) + dos,
                            Texto("Arena", "Roof", QStringLiteral("Roof")) + dos,
                            Texto("Arena", "VIP", QStringLiteral("VIP")) + dos});
}

// Returns the page to "no news" before a new comparison. The new values must be cleared because
// comparar writes only the rows that changed, and an old text would otherwise pass for news. The
// previous values can stay, as mostrar rewrites them before a group is seen.
void TFConexion::LimpiarNovedadesClub()
{
    for (QWidget* w : std::initializer_list<QWidget*>{IxoStringGridLesiones, IxoStringGridTarjetas, LabelLesiones,
                                                       LabelTarjetas})
        w->hide();
    for (int g = 0; g < GruposClub; ++g) {
        GruposNovedadesClub[size_t(g)]->hide();
        for (const TFilaNovedad& fila : FilasNovedadesClub[size_t(g)])
            fila.nuevo->clear();
    }
}

// Compares DatosClubAnteriores with the documents just downloaded, group by group, and shows the
// page if a group or a player grid has news. Each section has its own try, so a document that
// cannot be read leaves the other sections working.
void TFConexion::NovedadesClub()
{
    // Must come before NovedadesFinJugadores, which only shows the grids: the other way round the
    // injuries and cards just found would be hidden again.
    LimpiarNovedadesClub();
    NovedadesFinJugadores();
    const TDatosClubAnteriores& d = DatosClubAnteriores;
    // Compares one row: a change fills its new value and marks the group.
    const auto comparar = [this](TGrupoClub grupo, int fila, const QString& antes, const QString& ahora,
                                 const std::function<QString(const QString&)>& forma, bool& cambio) {
        // The raw texts are compared, not their formatted forms. An unchanged row returns here and
        // keeps its new value blank.
        if (antes == ahora)
            return;
        cambio = true;
        FilasNovedadesClub[size_t(grupo)][size_t(fila)].nuevo->setText(forma(ahora));
    };
    // Fills every previous value of a changed group and shows it.
    const auto mostrar = [this](TGrupoClub grupo, const QStringList& anteriores) {
        // All previous values are written, also those of unchanged rows, so in a group on show a
        // blank new value means "as before".
        for (int f = 0; f < anteriores.size(); ++f)
            FilasNovedadesClub[size_t(grupo)][size_t(f)].anterior->setText(anteriores[f]);
        GruposNovedadesClub[size_t(grupo)]->show();
    };
    const auto nombreTipoEntrenamiento = [](const QString& v) { return v.isEmpty() ? QString() : NombreTipoEntrenamiento(v); };
    const auto moral = [](const QString& v) { return NombreConValor(NombreMoral(v), v); };
    const auto confianza = [](const QString& v) { return NombreConValor(NombreConfianza(v), v); };
    const auto aficion = [](const QString& v) { return NombreConValor(NombrePopularidad(v), v); };
    const auto patrocinadores = [](const QString& v) { return NombreConValor(NombrePopularidadPatrocinadores(v), v); };

    // Both are read from the training document but belong to the club group, so they are carried
    // over to the next section.
    QString moralNueva;
    QString confianzaNueva;
    // Training, trainer and tactic experience.
    try {
        XmlDocument documento;
        const XmlNode equipo = Raiz(documento, Ruta::Training).Child(QStringLiteral("Team"));
        bool cambio = false;
        comparar(GrupoEntrenador, 0, d.TipoEntrenamiento, Camino(equipo, {"TrainingType"}), nombreTipoEntrenamiento,
                 cambio);
        comparar(GrupoEntrenador, 1, d.NivelEntrenamiento, Camino(equipo, {"TrainingLevel"}), Igual, cambio);
        const QString idEntrenador = Camino(equipo, {"Trainer", "TrainerID"});
        const QString nombreEntrenador = Camino(equipo, {"Trainer", "TrainerName"});
        QString habilidad;
        QString tipo;
        QString liderazgo;
        // The trainer's details are in the players document. With its own try, a failure here does
        // not stop the comparison of assistants and tactics.
        try {
            XmlDocument jugadores;
            const XmlNode lista = Raiz(jugadores, RutaEquipo::PlayersXml).Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
            for (int i = 0; i < lista.ChildCount(); ++i) {
                const XmlNode jugador = lista.Child(i);
                if (Hijo(jugador, "PlayerID") != idEntrenador)
                    continue;
                const TDatosEntrenador entrenador = LeerDatosEntrenador(jugador);
                habilidad = entrenador.Habilidad;
                tipo = entrenador.Tipo;
                liderazgo = Hijo(jugador, "Leadership");
                break;
            }
        } catch (...) {
        }
        std::vector<TFilaNovedad>& filas = FilasNovedadesClub[GrupoEntrenador];
        // With a new trainer all his rows are filled, even where a value equals that of his
        // predecessor, so that he is shown complete.
        if (idEntrenador != d.IdEntrenador) {
            cambio = true;
            filas[2].nuevo->setText(nombreEntrenador);
            filas[3].nuevo->setText(Nivel(habilidad));
            filas[5].nuevo->setText(TipoEntrenador(tipo));
            filas[4].nuevo->setText(Nivel(liderazgo));
        }
        // For the same trainer the level names are compared instead of the raw texts, so two
        // values that give the same name, or two that give none, are not news.
        if (Nivel(d.HabilidadEntrenador) != Nivel(habilidad)) {
            cambio = true;
            filas[3].nuevo->setText(Nivel(habilidad));
        }
        if (Nivel(d.LiderazgoEntrenador) != Nivel(liderazgo)) {
            cambio = true;
            filas[4].nuevo->setText(Nivel(liderazgo));
        }
        // The assistants stand in the club document. A failure is reported and only this row is
        // left out; the training and trainer changes found so far are still shown.
        try {
            XmlDocument club;
            const XmlNode equipoClub = Raiz(club, Ruta::Club).Child(QStringLiteral("Team"));
            comparar(GrupoEntrenador, 6, d.Ayudantes, LeerPersonalClub(equipoClub).Ayudantes, Igual, cambio);
        } catch (...) {
            ShowMessage(QStringLiteral("Error. NovedadesClub-Asistentes"));
        }
        if (cambio)
            mostrar(GrupoEntrenador, {nombreTipoEntrenamiento(d.TipoEntrenamiento), d.NivelEntrenamiento,
                                      d.NombreEntrenador, Nivel(d.HabilidadEntrenador), Nivel(d.LiderazgoEntrenador),
                                      TipoEntrenador(d.TipoEntrenador), d.Ayudantes});

        // The flag is used again for the next group and has to be reset, or a change of trainer
        // would also show the tactics.
        cambio = false;
        QStringList anteriores;
        for (int f = 0; f < 10; ++f) {
            comparar(GrupoTacticas, f, d.Experiencias[size_t(f)],
                     equipo.Child(QStringLiteral("Experience") + QLatin1String(kFormaciones[f])).Text(), Nivel, cambio);
            // Collected for every formation, changed or not, because mostrar needs the full list
            // in row order.
            anteriores << Nivel(d.Experiencias[size_t(f)]);
        }
        if (cambio)
            mostrar(GrupoTacticas, anteriores);
        moralNueva = Camino(equipo, {"Morale"});
        confianzaNueva = Camino(equipo, {"SelfConfidence"});
    } catch (...) {
    }
    // The club: spirit, confidence, fans and sponsors.
    try {
        bool cambio = false;
        // The previous spirit and confidence are taken from MoralEquipo and ConfianzaEquipo and
        // not from DatosClubAnteriores, so the comparison finds a change only while those two
        // still hold the old values.
        comparar(GrupoClub, 0, MoralEquipo, moralNueva, moral, cambio);
        comparar(GrupoClub, 1, ConfianzaEquipo, confianzaNueva, confianza, cambio);
        XmlDocument economia;
        // If the economy document cannot be read, the previous value is returned: the sponsors'
        // row then compares as equal and the rest of the group goes on.
        const QString patrocinio = [&] {
            try {
                return Camino(Raiz(economia, Ruta::Economy), {"Team", "SponsorsPopularity"});
            } catch (...) {
                return d.PopularidadPatrocinadores;
            }
        }();
        XmlDocument aficionados;
        const XmlNode equipoFans = Raiz(aficionados, Ruta::Fans).Child(QStringLiteral("Team"));
        comparar(GrupoClub, 2, d.Socios, Camino(equipoFans, {"Members"}), Miles, cambio);
        comparar(GrupoClub, 3, d.AnimoAficionados, Camino(equipoFans, {"FanMood"}), aficion, cambio);
        comparar(GrupoClub, 4, d.PopularidadPatrocinadores, patrocinio, patrocinadores, cambio);
        if (cambio)
            mostrar(GrupoClub, {moral(MoralEquipo), confianza(ConfianzaEquipo), Miles(d.Socios),
                                aficion(d.AnimoAficionados), patrocinadores(d.PopularidadPatrocinadores)});
    } catch (...) {
    }
    // Youth squad and staff.
    try {
        XmlDocument club;
        const XmlNode equipo = Raiz(club, Ruta::Club).Child(QStringLiteral("Team"));
        bool cambio = false;
        comparar(GrupoCantera, 0, d.NivelJuveniles, Camino(equipo, {"YouthSquad", "YouthLevel"}), Nivel, cambio);
        // Compared as plain amounts; Dinero only gives the form in which they are shown.
        comparar(GrupoCantera, 1, d.InversionJuveniles, Camino(equipo, {"YouthSquad", "Investment"}), Dinero, cambio);
        if (cambio)
            mostrar(GrupoCantera, {Nivel(d.NivelJuveniles), Dinero(d.InversionJuveniles)});
        // Reset so that a change in the youth squad does not show the staff as well.
        cambio = false;
        const TPersonalClub personal = LeerPersonalClub(equipo);
        comparar(GrupoEmpleados, 0, d.Psicologos, personal.Psicologos, Igual, cambio);
        comparar(GrupoEmpleados, 1, d.Portavoces, personal.Portavoces, Igual, cambio);
        comparar(GrupoEmpleados, 2, d.Fisioterapeutas, personal.Fisioterapeutas, Igual, cambio);
        comparar(GrupoEmpleados, 3, d.Medicos, personal.Medicos, Igual, cambio);
        if (cambio)
            mostrar(GrupoEmpleados, {d.Psicologos, d.Portavoces, d.Fisioterapeutas, d.Medicos});
    } catch (...) {
    }
    // The arena.
    try {
        XmlDocument estadio;
        const XmlNode arena = Raiz(estadio, Ruta::Arena).Child(QStringLiteral("Arena"));
        bool cambio = false;
        comparar(GrupoEstadio, 0, d.NombreEstadio, Camino(arena, {"ArenaName"}), Igual, cambio);
        // Element names under CurrentCapacity, in the same order as the previous values below. Row
        // 0 is the arena's name, so seat i goes to row i + 1: "Basic" is i = 2 and stands in row
        // 3.
        const char* const asientos[] = {"Total", "Terraces", "Basic", "Roof", "VIP"};
        const QString anteriores[] = {d.CapacidadTotal, d.Terrazas, d.Basico, d.Techado, d.VIP};
        for (int i = 0; i < 5; ++i)
            comparar(GrupoEstadio, 1 + i, anteriores[i],
                     arena.Child(QStringLiteral("CurrentCapacity")).Child(QLatin1String(asientos[i])).Text(), Miles,
                     cambio);
        if (cambio)
            mostrar(GrupoEstadio, {d.NombreEstadio, Miles(d.CapacidadTotal), Miles(d.Terrazas), Miles(d.Basico),
                                   Miles(d.Techado), Miles(d.VIP)});
    } catch (...) {
    }
    // isHidden gives each widget's own state. The page itself may still be hidden at this point,
    // and isVisible would then report no news at all.
    bool hayNovedades = !IxoStringGridLesiones->isHidden() || !IxoStringGridTarjetas->isHidden();
    for (QGroupBox* caja : GruposNovedadesClub)
        hayNovedades = hayNovedades || !caja->isHidden();
    // Without news the page is left as it is; nothing here closes one that is already open.
    if (hayNovedades)
        MostrarPaginaNovedades(TabSheetClub);
}

// Closes the page only. The grids and groups keep their contents and their own hidden flags until
// the next LimpiarNovedadesClub, so NovedadesLesiones2 still finds the injuries after the page is
// closed.
void TFConexion::ButtonCerrarClubClick()
{
    CerrarPaginaNovedades(TabSheetClub);
}
