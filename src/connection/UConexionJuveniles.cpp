// The youth players' news after a download: per youth player and skill,
// what the academy's new document tells beyond the previous one (a known
// level that changed, a level or maximum that can be unlocked, a maximum
// reached), listed cell by cell with levels named and the maximum and
// unlock lines marked by icons.

#include "UConexion.h"

#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/ListadoTemporizado.h"
#include "gui/Imagenes.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kEsperaCelda = 800;
// Both marks go into the grid as plain text and come back through two readers. TextoCelda must let
// them pass unchanged, so they may not read as a number from 0 to 20, and OnDrawCell searches the
// cell for them to choose the icon.
const QString kMax = QStringLiteral("MAX");
const QString kUnlock = QStringLiteral("UNLOCK");

// The seven skills of a youth player: current and maximum element, and the
// [General] key of the line's label.
struct HabilidadJuvenil {
    const char* actual;
    const char* maximo;
    const char* etiqueta;
    const char* porDefecto;
};
// The order here is the order in which a player's lines are listed.
constexpr HabilidadJuvenil kHabilidades[] = {
    {"KeeperSkill", "KeeperSkillMax", "LabelGoaltending", "Goaltending"},
    {"DefenderSkill", "DefenderSkillMax", "LabelDefending", "Defending"},
    {"PlaymakerSkill", "PlaymakerSkillMax", "LabelPlaymaking", "Playmaking"},
    {"WingerSkill", "WingerSkillMax", "LabelWinger", "Winger"},
    {"PassingSkill", "PassingSkillMax", "LabelPassing", "Passing"},
    {"ScorerSkill", "ScorerSkillMax", "LabelScoring", "Scoring"},
    {"SetPiecesSkill", "SetPiecesSkillMax", "LabelSetPieces", "SetPieces"},
};

// What a document tells of one skill of one player.
struct ValoresHabilidad {
    QString actual;
    QString maximoAlcanzado;
    // Filled only while the current level is empty, so a known level never counts as one to
    // unlock. The maximum's counterpart below follows the same rule.
    QString actualDesbloqueable;
    QString maximo;
    QString maximoDesbloqueable;
};

// A null player gives five empty texts. NovedadesJugadoresJuveniles relies on this for a player
// the previous document lacks: a KeeperSkill of 5 then differs from the empty text and becomes a
// line with nothing in the "before" column.
ValoresHabilidad LeerHabilidad(const XmlNode& jugador, const HabilidadJuvenil& h)
{
    ValoresHabilidad v;
    if (jugador.IsNull())
        return v;
    const XmlNode habilidades = jugador.Child(QStringLiteral("PlayerSkills"));
    const XmlNode actual = habilidades.Child(QLatin1String(h.actual));
    const XmlNode maximo = habilidades.Child(QLatin1String(h.maximo));
    v.actual = actual.Text();
    v.maximoAlcanzado = actual.Attribute(QStringLiteral("IsMaxReached"));
    if (v.actual.isEmpty())
        v.actualDesbloqueable = actual.Attribute(QStringLiteral("MayUnlock"));
    v.maximo = maximo.Text();
    if (v.maximo.isEmpty())
        v.maximoDesbloqueable = maximo.Attribute(QStringLiteral("MayUnlock"));
    return v;
}

// Letter case does not matter, and an empty text, as left by a skipped attribute, counts as false.
bool Verdadero(const QString& texto)
{
    return texto.toUpper() == QLatin1String("TRUE");
}

XmlNode ListaJugadores(const XmlDocument& documento)
{
    return documento.DocumentElement().Child(QStringLiteral("PlayerList"));
}

// A cell of the listing: the level's name for a number up to 20, else the
// text as it is.
QString TextoCelda(const QString& celda)
{
    // The fallback 99 lies outside 0 to 20, so names, skill labels and the two marks are returned
    // as they are, while "7" becomes the name of level 7.
    const int n = EnteroDeTexto(celda.trimmed(), 99);
    return n >= 0 && n <= 20 ? NombreNivel(quint8(n)) : celda;
}

} // namespace

// Two grids share the work: IxoStringGridSubidasJuveniles collects the lines without being shown,
// and the view made here receives them step by step through ListadoJuveniles. This has to run
// before the other page methods, which use these widgets without checking them.
void TFConexion::CrearPaginaJuveniles()
{
    QWidget* p = TabSheetJugadoresJuveniles;
    IxoStringGridSubidasJuveniles.Encryption = false;
    IxoStringGridMostrarSubidasJuveniles = new TIxoStringGridView(8, 2, 0, 1, p);
    IxoStringGridMostrarSubidasJuveniles->Grid().Encryption = false;
    // Column 3 is narrow because it carries nothing but the icon of a reached maximum.
    const int anchos[] = {79, 126, 90, 24, 90, 90, 90, 90};
    for (int c = 0; c < 8; ++c)
        IxoStringGridMostrarSubidasJuveniles->SetColWidths(c, anchos[c]);
    ButtonPausaJugadoresJuveniles = new QPushButton(p);
    ButtonCerrarJugadoresJuveniles = new QPushButton(p);
    ListadoJuveniles = new TListadoTemporizado(this);
    auto* botones = new QHBoxLayout;
    botones->addWidget(ButtonPausaJugadoresJuveniles);
    botones->addStretch(1);
    botones->addWidget(ButtonCerrarJugadoresJuveniles);
    auto* disposicion = new QVBoxLayout(p);
    disposicion->addWidget(IxoStringGridMostrarSubidasJuveniles, 1);
    disposicion->addLayout(botones);

    IxoStringGridMostrarSubidasJuveniles->OnDrawCell = [this](QPainter& lienzo, int col, int row, const QRect& rect,
                                                              QStyle::State) {
        const TIxoStringGrid& grid = IxoStringGridMostrarSubidasJuveniles->Grid();
        // Skips the titles, the last row and the three text columns. The last row is the one still
        // being filled: with 5 rows, icons are drawn in rows 1 to 3, and row 4 gets its own once
        // another row is added below it.
        if (row < 1 || row > grid.RowCount() - 2 || col < 3)
            return;
        // The marks are icons: the maximum reached, a level to unlock.
        const QString texto = grid.Cells(col, row);
        int icono = -1;
        if (col == 3 && texto.contains(kMax))
            icono = 4;
        else if (col >= 4 && texto.contains(kUnlock))
            icono = 11;
        if (icono < 0)
            return;
        // The fill covers whatever was painted in the cell before, so the mark's text does not
        // show around the icon.
        lienzo.fillRect(rect, IxoStringGridMostrarSubidasJuveniles->palette().base());
        Imagenes().ImageListVarios.Draw(lienzo, rect.left() + 2, rect.top(), icono);
    };
    AlPulsar(ButtonPausaJugadoresJuveniles, [this] { ButtonPausaJugadoresJuvenilesClick(); });
    AlPulsar(ButtonCerrarJugadoresJuveniles, [this] { ButtonCerrarJugadoresJuvenilesClick(); });
}

void TFConexion::LeerIdiomaJuveniles()
{
    const QString antes = TextoIdioma(QStringLiteral("General"), QStringLiteral("Before"), QStringLiteral("Before"));
    const QString titulos[] = {
        TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelPlayerID"), QStringLiteral("Player ID")),
        TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelName"), QStringLiteral("Name")),
        TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGridCambios6"), QStringLiteral("Skill")),
        QString(),
        antes,
        TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelActualLevel"), QStringLiteral("Actual level")),
        antes,
        TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelHigherLevel"), QStringLiteral("Higher level"))};
    for (int c = 0; c < 8; ++c)
        IxoStringGridMostrarSubidasJuveniles->Grid().SetCells(c, 0, titulos[c]);
    // A disabled button belongs to a listing already begun and keeps its caption. An enabled one
    // must follow the language, because the click handler compares its caption with the translated
    // "Begin" and would otherwise not start the listing.
    if (ButtonPausaJugadoresJuveniles->isEnabled())
        ButtonPausaJugadoresJuveniles->setText(
            TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelBegin"), QStringLiteral("Begin")));
    ButtonCerrarJugadoresJuveniles->setText(
        TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelClose"), QStringLiteral("Close")));
}

void TFConexion::NovedadesJugadoresJuveniles(const QString& jugadores, const QString& anteriores)
{
    TIxoStringGrid& grid = IxoStringGridSubidasJuveniles;
    if (!QFile::exists(jugadores) || !QFile::exists(anteriores))
        return;
    try {
        // Lines of an earlier download are blanked first. Two rows, the titles and one empty row,
        // then mean that there is no news.
        for (int fila = 1; fila < grid.RowCount(); ++fila)
            for (int col = 0; col < grid.ColCount(); ++col)
                grid.SetCells(col, fila, QString());
        grid.SetRowCount(2);
        XmlDocument nuevo;
        nuevo.LoadFromFile(jugadores);
        XmlDocument previo;
        previo.LoadFromFile(anteriores);
        const XmlNode lista = ListaJugadores(nuevo);
        const XmlNode listaPrevia = ListaJugadores(previo);
        // Against an empty previous list every known skill would look new, so nothing is compared
        // and the panel stays closed.
        if (lista.ChildCount() == 0 || listaPrevia.ChildCount() == 0)
            return;
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode jugador = lista.Child(i);
            const QString id = jugador.Child(QStringLiteral("YouthPlayerID")).Text();
            const QString nombre = jugador.Child(QStringLiteral("FirstName")).Text() + QLatin1Char(' ')
                                   + jugador.Child(QStringLiteral("LastName")).Text();
            // Stays null when no previous player has this ID; the search stops at the first match.
            XmlNode anterior;
            for (int j = 0; j < listaPrevia.ChildCount() && anterior.IsNull(); ++j)
                if (listaPrevia.Child(j).Child(QStringLiteral("YouthPlayerID")).Text() == id)
                    anterior = listaPrevia.Child(j);
            for (const HabilidadJuvenil& h : kHabilidades) {
                const ValoresHabilidad ahora = LeerHabilidad(jugador, h);
                const ValoresHabilidad antes = LeerHabilidad(anterior, h);
                const QString etiqueta = TextoIdioma(QStringLiteral("General"), QLatin1String(h.etiqueta),
                                                     QLatin1String(h.porDefecto));
                // Writes into the empty last row and then adds a new empty one, so the grid always
                // ends in a blank row. With 2 rows the line goes into row 1 and the count becomes
                // 3; the number of lines is the row count less 2.
                const auto linea = [&](std::initializer_list<std::pair<int, QString>> valores) {
                    const int fila = grid.RowCount() - 1;
                    grid.SetCells(0, fila, id);
                    grid.SetCells(1, fila, nombre);
                    grid.SetCells(2, fila, etiqueta);
                    for (const auto& [col, texto] : valores)
                        grid.SetCells(col, fila, texto);
                    grid.SetRowCount(fila + 2);
                };
                // An unlockable level is listed whether or not the previous document already had
                // it, since only the new value is tested.
                if (Verdadero(ahora.actualDesbloqueable))
                    linea({{4, antes.actual}, {5, kUnlock}});
                else if (ahora.actual != antes.actual)
                    linea({{4, antes.actual}, {5, ahora.actual}});
                // At most one line per skill tells of the maximum, and the order decides which. A
                // flag turning from "False" to "True" gives the MAX mark with the maximum in
                // column 7, even if the maximum changed too; a plain change from 6 to 7 fills
                // columns 6 and 7.
                if (Verdadero(ahora.maximoDesbloqueable))
                    linea({{6, antes.maximo}, {7, kUnlock}});
                else if (ahora.maximoAlcanzado != antes.maximoAlcanzado && Verdadero(ahora.maximoAlcanzado))
                    linea({{3, kMax}, {7, ahora.maximo}});
                else if (ahora.maximo != antes.maximo)
                    linea({{6, antes.maximo}, {7, ahora.maximo}});
            }
        }
    } catch (...) {
        // The lines written so far stay.
    }
    // Stands after the try block so that lines written before a failure are still shown.
    if (grid.RowCount() > 2)
        MostrarPanelJugadoresJuveniles();
}

void TFConexion::MostrarPanelJugadoresJuveniles()
{
    try {
        // A listing still running from earlier news is stopped before the button is offered again;
        // the new lines wait for a click.
        ListadoJuveniles->Detener();
        MostrarPaginaNovedades(TabSheetJugadoresJuveniles);
        ButtonPausaJugadoresJuveniles->setEnabled(true);
        ButtonPausaJugadoresJuveniles->setText(
            TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelBegin"), QStringLiteral("Begin")));
        ButtonPausaJugadoresJuveniles->repaint();
    } catch (...) {
        ShowMessage(TFTablas::TextoErrorRutina(QStringLiteral("MostrarPanelJugadoresJuveniles")));
    }
}

void TFConexion::ButtonPausaJugadoresJuvenilesClick()
{
    // Disabling comes first, so the button starts one listing each time the panel is shown.
    // MostrarPanelJugadoresJuveniles enables it again.
    ButtonPausaJugadoresJuveniles->setEnabled(false);
    if (ButtonPausaJugadoresJuveniles->text()
        != TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelBegin"), QStringLiteral("Begin")))
        return;
    ButtonPausaJugadoresJuveniles->setText(
        TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelPause"), QStringLiteral("Pause")));
    MostrarNovedadesJugadoresJuveniles();
}

// Turns the collected lines into timed steps: one for each filled cell, then one that opens the
// next row.
void TFConexion::MostrarNovedadesJugadoresJuveniles()
{
    const TIxoStringGrid& origen = IxoStringGridSubidasJuveniles;
    TIxoStringGrid& destino = IxoStringGridMostrarSubidasJuveniles->Grid();
    for (int fila = 1; fila < destino.RowCount(); ++fila)
        for (int col = 0; col < destino.ColCount(); ++col)
            destino.SetCells(col, fila, QString());
    destino.SetRowCount(2);
    TListadoTemporizado& pasos = *ListadoJuveniles;
    pasos.Vaciar();
    for (int fila = 1; fila <= origen.RowCount() - 2; ++fila) {
        for (int col = 0; col < 8; ++col) {
            const QString celda = origen.Cells(col, fila);
            // Empty cells get no step and so cost no wait.
            if (celda.isEmpty())
                continue;
            const QString texto = TextoCelda(celda);
            // The row is worked out when the step runs, not when it is queued, so the cell lands
            // in whichever row is last by then. The text is captured by value and no longer
            // depends on the source grid.
            pasos.Agregar([&destino, col, texto] { destino.SetCells(col, destino.RowCount() - 1, texto); },
                          kEsperaCelda);
        }
        // Must follow all cells of its line, or the rest would land in the next row. A line with
        // ID, name, skill, old and new level takes five steps of 800 and this one of 0.
        pasos.Agregar([&destino] { destino.SetRowCount(destino.RowCount() + 1); }, 0);
    }
    pasos.Iniciar();
}

void TFConexion::ButtonCerrarJugadoresJuvenilesClick()
{
    // Stopped before the page closes, so that the remaining steps do not go on filling a closed
    // page.
    ListadoJuveniles->Detener();
    CerrarPaginaNovedades(TabSheetJugadoresJuveniles);
}
