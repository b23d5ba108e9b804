// The Youth squad tab's former players page: the club's former players as
// the game lists them (data/Xml/playersOldies.xml), how the home-grown ones
// grew since their promotion, and the transfers of the chosen one
// (data/Xml/transfersLong.xml).

#include "UCanteranos.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "history/UEquipoHistoria.h"
#include "platform/XmlDocument.h"
#include "squad/OrdenJugadores.h"

#include <QFile>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kYouth = QStringLiteral("Youth");

QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// The current amount followed by its change since the promotion.
QString ConCambio(const QString& actual, const QString& promocion)
{
    // Both amounts are read without their blanks. "1 500" against "1 000" gives "1 500 +500", and
    // "800" against "1 000" gives "800 -200". Equal amounts, a missing promotion amount or a text
    // that is no number return the current text unchanged. The sign is also what the table's
    // drawing code looks for to choose the colour.
    qint64 a = 0, p = 0;
    if (promocion.isEmpty() || !TextoAEntero(BorrarEspacios(actual), a) || !TextoAEntero(BorrarEspacios(promocion), p))
        return actual;
    if (a > p)
        return actual + QStringLiteral(" +") + QString::number(a - p);
    if (a < p)
        return actual + QStringLiteral(" -") + QString::number(p - a);
    return actual;
}

} // namespace

// Builds the list of former players, the row of the chosen one as a home-grown player and the
// table of transfers. The rows come later from CompletarExJugadores and from clicks on the list.
// The page has no parent yet, so the caller has to place it.
QWidget* TFCanteranos::CrearPaginaExJugadores()
{
    auto* pagina = new QWidget;
    auto* columna = new QVBoxLayout(pagina);
    // Some columns feed others: 2 holds the specialty drawn in 3, 11 the injury drawn in 10 and 12
    // the mark for the icon in 13. Columns 5 and 6 keep the TSI and salary at promotion, against
    // which 8 and 9 show their change.
    IxoStringGridExJugadores = new TIxoStringGridView(17, 2, 0, 1, pagina);
    IxoStringGridExJugadores->Grid().Encryption = false;
    IxoStringGridExJugadores->SetRowSelect(true);
    columna->addWidget(IxoStringGridExJugadores, 3);
    LabelJugador = new QLabel(QStringLiteral("-----"), pagina);
    LabelJugador->setTextFormat(Qt::PlainText);
    QFont negrita = LabelJugador->font();
    negrita.setBold(true);
    LabelJugador->setFont(negrita);
    QPalette azul = LabelJugador->palette();
    azul.setColor(QPalette::WindowText, Qt::blue);
    LabelJugador->setPalette(azul);
    columna->addWidget(LabelJugador);
    IxoStringGridCanteranosIndividual = new TIxoStringGridView(ColCanteranos::Columnas, 2, 0, 1, pagina);
    IxoStringGridCanteranosIndividual->Grid().Encryption = false;
    // Only for showing the chosen player, so it takes no clicks; IxoStringGridExJugadoresClick
    // fills its single row.
    IxoStringGridCanteranosIndividual->setEnabled(false);
    IxoStringGridCanteranosIndividual->setMaximumHeight(70);
    IxoStringGridCanteranosIndividual->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                           QStyle::State) {
        PintarCanterano(IxoStringGridCanteranosIndividual, canvas, col, row, rect);
    };
    columna->addWidget(IxoStringGridCanteranosIndividual);
    Label4 = new QLabel(pagina);
    columna->addWidget(Label4);
    IxoStringGridTransferencias = new TIxoStringGridView(6, 2, 0, 1, pagina);
    IxoStringGridTransferencias->Grid().Encryption = false;
    columna->addWidget(IxoStringGridTransferencias, 1);

    IxoStringGridExJugadores->OnClick = [this] { IxoStringGridExJugadoresClick(); };
    IxoStringGridExJugadores->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        try {
            int col = -1, row = -1;
            IxoStringGridExJugadores->MouseToCell(x, y, col, row);
            // Only a click on the headings sorts, and not on these columns. The start value of -1
            // also drops a click that falls on no cell.
            if (row != 0 || col < 0 || col == 2 || col == 3 || col == 5 || col == 6 || col == 10 || col == 11)
                return;
            TIxoStringGrid& g = IxoStringGridExJugadores->Grid();
            // Padded player numbers and level names need sorts of their own; the other columns use
            // the table's general one.
            if (col == 0)
                OrdenarPlayerID(g, 0, OrdenAscendenteCanteranos);
            else if (col == 7)
                OrdenarNombreNivel(g, 7, OrdenAscendenteCanteranos, QStringLiteral("Skill"), 8);
            else
                g.SortByColumn(col, OrdenAscendenteCanteranos);
            // One flag serves all the columns, so the next click sorts the other way round even on
            // another heading. If a sort fails, the flag keeps its value.
            OrdenAscendenteCanteranos = !OrdenAscendenteCanteranos;
        } catch (...) {
        }
    };
    IxoStringGridExJugadores->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
        const TIxoStringGrid& g = IxoStringGridExJugadores->Grid();
        if (row < 1 || row >= g.RowCount() - 1)
            return;
        const QString texto = g.Cells(col, row);
        // The chosen row is painted first, so that the icons and colours below are drawn on top of
        // it.
        if (row == g.Row())
            PintarCelda(canvas, rect, ColorNaranjaClaro, texto);
        if (col == 10) {
            // Column 11 is stored with leading blanks, removed here before comparing; this is also
            // why NOTAVAILABLE is written as one word. "0" draws the first icon, "-1" or an empty
            // text draws nothing, and other values draw the second icon.
            const QString lesion = BorrarEspacios(g.Cells(11, row));
            if (lesion == QLatin1String("0"))
                Imagenes().ImageListLesiones.Draw(canvas, rect.left(), rect.top(), 0);
            else if (lesion.compare(QLatin1String("NOTAVAILABLE"), Qt::CaseInsensitive) == 0)
                PintarCelda(canvas, rect, row == g.Row() ? ColorNaranjaClaro : 0xFFFFFF, QStringLiteral("?"));
            else if (!lesion.isEmpty() && lesion != QLatin1String("-1"))
                Imagenes().ImageListLesiones.Draw(canvas, rect.left(), rect.top(), 1);
        } else if (col == 3) {
            int especialidad = 0;
            // A specialty of 0 or an unreadable one leaves the cell without an icon.
            if (TextoAEntero(g.Cells(2, row), especialidad) && especialidad > 0)
                Imagenes().ImageListEspecialidades.Draw(canvas, rect.left() + 1, rect.top(), especialidad);
        } else if (col == 8 || col == 9) {
            // The sign comes from ConCambio: growth since promotion is green and a loss is red,
            // also on the chosen row. Without a sign the cell keeps its usual look.
            if (texto.contains(QLatin1Char('+')))
                PintarCelda(canvas, rect, ColorVerdeClaro, texto);
            else if (texto.contains(QLatin1Char('-')))
                PintarCelda(canvas, rect, ColorRojoClaro, texto);
        } else if (col == 13 && g.Cells(12, row) == QLatin1String("1")) {
            Imagenes().ImageListVarios.Draw(canvas, rect.left() + 2, rect.top(), 1);
        }
    };
    IxoStringGridTransferencias->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
        const TIxoStringGrid& g = IxoStringGridTransferencias->Grid();
        // Marks the user's club wherever its name appears, as seller or buyer. Without the test
        // for an empty name, every blank cell would match and be painted.
        if (row >= 1 && !Ajustes().Team.isEmpty() && g.Cells(col, row) == Ajustes().Team)
            PintarCelda(canvas, rect, ColorNaranjaClaro, g.Cells(col, row));
    };
    return pagina;
}

void TFCanteranos::LeerIdiomaExJugadores()
{
    TIxoStringGrid& g = IxoStringGridExJugadores->Grid();
    // The texts are numbered without gaps but the columns are not: 12 and 13 have no heading, so
    // StringGridEx12 goes to column 14 and StringGridEx14 to column 16.
    const int columnas[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16};
    for (int i = 0; i < 15; ++i)
        g.SetCells(columnas[i], 0, TextoIdioma(kYouth, QStringLiteral("StringGridEx") + QString::number(i)));
    Label4->setText(TextoIdioma(QStringLiteral("Main"), QStringLiteral("TabTransfers"), QStringLiteral("Transfers"))
                    + QLatin1Char(':'));
    TIxoStringGrid& t = IxoStringGridTransferencias->Grid();
    t.SetCells(0, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGridCalificaciones2"), QStringLiteral("Date")));
    t.SetCells(1, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelWeek"), QStringLiteral("Week")));
    t.SetCells(2, 0, TextoIdioma(kYouth, QStringLiteral("Seller"), QStringLiteral("Seller")));
    t.SetCells(3, 0, TextoIdioma(kYouth, QStringLiteral("Buyer"), QStringLiteral("Buyer")));
    t.SetCells(4, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelSalePrice"), QStringLiteral("Price")));
    t.SetCells(5, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelTSI"), QStringLiteral("TSI")));
}

// Rebuilds the list from the document. The squad table must be filled first, since the amounts at
// promotion are taken from it.
void TFCanteranos::CompletarExJugadores()
{
    TIxoStringGrid& g = IxoStringGridExJugadores->Grid();
    g.SetRowCount(2);
    for (int c = 0; c < g.ColCount(); ++c)
        g.SetCells(c, 1, QString());
    const TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    // If reading stops halfway, the players already listed stay, but the sort at the end and the
    // reset of its direction are skipped.
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + QStringLiteral("data/Xml/playersOldies.xml"));
        const XmlNode lista =
            documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode j = lista.Child(i);
            const int r = g.RowCount() - 1;
            const QString id = Hijo(j, "PlayerID");
            // Padded to a fixed width for sorting; the click handler removes the blanks before it
            // looks for the player.
            g.SetCells(0, r, RellenarEspacios(id, 10));
            g.SetCells(1, r, Hijo(j, "PlayerName"));
            g.SetCells(2, r, Hijo(j, "Specialty"));
            g.SetCells(4, r, Hijo(j, "Age"));
            // A missing number counts as 0, and the value is kept within 0 to 255 before it
            // becomes a byte; without the limit 256 would turn into 0.
            g.SetCells(7, r, NombreNivel(quint8(qBound(0, EnteroDeTexto(Hijo(j, "PlayerForm"), 0), 255))));
            g.SetCells(8, r, SepararMiles(Hijo(j, "TSI")));
            // A salary that cannot be converted only leaves its cell empty. Without this inner
            // catch the outer one would end the whole list at that player.
            try {
                g.SetCells(9, r, MonedaUsuario(Hijo(j, "Salary")));
            } catch (...) {
            }
            g.SetCells(11, r, QStringLiteral("        ") + Hijo(j, "InjuryLevel"));
            g.SetCells(12, r, Hijo(j, "TransferListed"));
            const XmlNode club = j.Child(QStringLiteral("OwningTeam"));
            g.SetCells(14, r, Hijo(club, "LeagueName"));
            g.SetCells(15, r, Hijo(club, "TeamName"));
            const QString goles = Hijo(j, "CareerGoals");
            g.SetCells(16, r, goles.compare(QLatin1String("NOT AVAILABLE"), Qt::CaseInsensitive) == 0 ? QStringLiteral("-")
                                                                                                       : SepararMiles(goles));
            const int fila = FilaJugador(id);
            // Only a player found in the squad table has promotion amounts. For the others columns
            // 5 and 6 stay empty, and 8 and 9 show the current amount alone.
            if (fila >= 1) {
                g.SetCells(5, r, squad.Cells(ColCanteranos::TSI, fila));
                g.SetCells(6, r, squad.Cells(ColCanteranos::Salario, fila));
                // Needs columns 5, 6, 8 and 9 already filled, as it replaces the current amounts
                // with the same amounts and their change.
                g.SetCells(8, r, ConCambio(g.Cells(8, r), g.Cells(5, r)));
                g.SetCells(9, r, ConCambio(g.Cells(9, r), g.Cells(6, r)));
            }
            // The player took the blank last row, so a new one is added and emptied. The next
            // player goes there, and after the last it stays as the blank end of the table.
            g.SetRowCount(r + 2);
            for (int c = 0; c < g.ColCount(); ++c)
                g.SetCells(c, r + 1, QString());
        }
        OrdenAscendenteCanteranos = false;
        OrdenarPlayerID(g, 0, false);
    } catch (...) {
        // A missing document or element ends the list there.
    }
}

// Clears the name, the player's row and the transfers before reading anything, so nothing of the
// player chosen before remains if this one is not found. The transfers document is read again on
// each click.
void TFCanteranos::IxoStringGridExJugadoresClick()
{
    LabelJugador->setText(QStringLiteral("-----"));
    TIxoStringGrid& t = IxoStringGridTransferencias->Grid();
    t.SetRowCount(2);
    for (int c = 0; c < t.ColCount(); ++c)
        t.SetCells(c, 1, QString());
    TIxoStringGrid& individual = IxoStringGridCanteranosIndividual->Grid();
    for (int c = 0; c < individual.ColCount(); ++c)
        individual.SetCells(c, 1, QString());
    const TIxoStringGrid& g = IxoStringGridExJugadores->Grid();
    const QString id = BorrarEspacios(g.Cells(0, g.Row()));
    const QString ruta = CarpetaPrograma + QStringLiteral("data/Xml/transfersLong.xml");
    // The blank last row has no player number, so choosing it just leaves the lower part of the
    // page empty.
    if (id.isEmpty() || !QFile::exists(ruta)) {
        // The list's drawing code paints the chosen row by its position, so it must be redrawn on
        // this early way out too.
        IxoStringGridExJugadores->Invalidar();
        return;
    }
    // After an error in the document, the name and transfers read so far stay on the page.
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        const XmlNode lista =
            documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode j = lista.Child(i);
            if (Hijo(j, "PlayerID") != id)
                continue;
            LabelJugador->setText(Hijo(j, "PlayerName"));
            const TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
            const int fila = FilaJugador(id);
            // Copies the whole row, as both tables have the same columns. A former player who is
            // not in the squad table leaves this row empty but still gets his transfers.
            if (fila >= 1)
                for (int c = 0; c < ColCanteranos::Columnas; ++c)
                    individual.SetCells(c, 1, squad.Cells(c, fila));
            const XmlNode traspasos = j.Child(QStringLiteral("Transfers"));
            for (int k = 0; k < traspasos.ChildCount(); ++k) {
                const XmlNode x = traspasos.Child(k);
                const int r = t.RowCount() - 1;
                // Keeps just the date at the start of the deadline, both for the cell and for
                // working out the season and week of the user's country.
                const QString fecha = Hijo(x, "Deadline").left(10);
                t.SetCells(0, r, fecha);
                t.SetCells(1, r, TemporadaSemanaHattrick(Ajustes().Pais, fecha));
                t.SetCells(2, r, Hijo(x.Child(QStringLiteral("Seller")), "SellerTeamName"));
                t.SetCells(3, r, Hijo(x.Child(QStringLiteral("Buyer")), "BuyerTeamName"));
                t.SetCells(4, r, SepararMiles(Hijo(x, "Price")));
                t.SetCells(5, r, Hijo(x, "TSI"));
                // Each transfer fills the blank last row and adds another after it, so with none
                // the table keeps its single blank row.
                t.SetRowCount(r + 2);
                for (int c = 0; c < t.ColCount(); ++c)
                    t.SetCells(c, r + 1, QString());
            }
            // The player has been found, so the rest of the document need not be searched.
            break;
        }
    } catch (...) {
    }
    IxoStringGridExJugadores->Invalidar();
}
