// The Serie tab's summary of the league's teams: the squads compared (with
// each column's highest and lowest marked), the top scorers and the goals
// for and against per match. Rebuilt each time the opponents page is shown.

#include "ULiga.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QPainter>
#include <QTabWidget>

namespace {

// Filling covers what was already drawn in the cell, so the text is drawn again on top, two pixels
// in from the left, top and right edges.
void Rellenar(QPainter& canvas, const QRect& rect, quint32 color, const QString& texto)
{
    canvas.fillRect(rect, ColorDesdeBGR(color));
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
}

// Gives the page's four tables their common settings; widths and drawing are set by the caller.
TIxoStringGridView* Grid(QWidget* padre, int columnas, int filas)
{
    auto* vista = new TIxoStringGridView(columnas, filas, 0, 1, padre);
    vista->Grid().Encryption = false;
    vista->SetDefaultRowHeight(17);
    return vista;
}

} // namespace

// Adds itself to PageControlRivales, which must exist by then. The tab title, captions and
// headings stay blank until LeerIdiomaRivales fills them in.
void TFLiga::CrearPaginaResumen()
{
    TabSheetResumen = new QWidget;
    auto* rejilla = new QGridLayout(TabSheetResumen);
    LabelCargando = new QLabel(TabSheetResumen);
    LabelCargando->hide();
    LabelAvisoResumen = EtiquetaAviso(TabSheetResumen);
    CheckBoxExcluirEntrenadores = new QCheckBox(TabSheetResumen);
    // The saved option is restored before the click handler is attached, so restoring it neither
    // writes the setting nor rebuilds the table. Without IniPrograma the box starts unticked.
    CheckBoxExcluirEntrenadores->setChecked(IniPrograma && IniPrograma->ReadBool(QStringLiteral("Liga"), QStringLiteral("ExcluirEntrenadores"), false));
    AlPulsarCasilla(CheckBoxExcluirEntrenadores, [this] { CheckBoxExcluirEntrenadoresClick(); });
    IxoStringGridLigaResumen = Grid(TabSheetResumen, 11, 9);
    IxoStringGridLigaResumen->SetColWidths(0, 130);
    IxoStringGridLigaResumen->OnDrawCell = [this](QPainter& c, int col, int row, const QRect& r, QStyle::State) {
        IxoStringGridLigaResumenDrawCell(c, col, row, r);
    };
    IxoStringGridLigaResumen->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGridLigaResumenMouseUp(IxoStringGridLigaResumen, x, y);
    };
    IxoStringGridLigaGoleadores = Grid(TabSheetResumen, 3, 2);
    IxoStringGridLigaGolesFavor = Grid(TabSheetResumen, 3, 9);
    IxoStringGridLigaGolesContra = Grid(TabSheetResumen, 3, 9);
    for (TIxoStringGridView* v : {IxoStringGridLigaGoleadores, IxoStringGridLigaGolesFavor, IxoStringGridLigaGolesContra}) {
        v->SetColWidths(0, 120);
        v->SetColWidths(1, 51);
        // The third column holds a team name in the scorers table and an average in the two goals
        // tables, hence the different widths.
        v->SetColWidths(2, v == IxoStringGridLigaGoleadores ? 120 : 51);
        // The view is captured by value, so the shared drawing method gets the cells of the table
        // being painted.
        v->OnDrawCell = [this, v](QPainter& c, int col, int row, const QRect& r, QStyle::State) {
            IxoStringGridLigaGoleadoresDrawCell(v->Grid(), c, col, row, r);
        };
    }
    Label54 = new QLabel(TabSheetResumen);
    Label57 = new QLabel(TabSheetResumen);
    Label55 = new QLabel(TabSheetResumen);
    rejilla->addWidget(CheckBoxExcluirEntrenadores, 0, 0);
    rejilla->addWidget(LabelCargando, 0, 1);
    rejilla->addWidget(LabelAvisoResumen, 1, 0, 1, 3);
    rejilla->addWidget(IxoStringGridLigaResumen, 2, 0, 1, 3);
    rejilla->addWidget(Label54, 3, 0);
    rejilla->addWidget(Label57, 3, 1);
    rejilla->addWidget(Label55, 3, 2);
    rejilla->addWidget(IxoStringGridLigaGoleadores, 4, 0);
    rejilla->addWidget(IxoStringGridLigaGolesFavor, 4, 1);
    rejilla->addWidget(IxoStringGridLigaGolesContra, 4, 2);
    // The two rows with tables share the spare height equally; the rows with labels keep their
    // own.
    rejilla->setRowStretch(2, 1);
    rejilla->setRowStretch(4, 1);
    PageControlRivales->addTab(TabSheetResumen, QString());
}

// Reads the data again for the four tables. An error in the summary is shown on the page, while
// one in the other three goes on to the caller.
void TFLiga::TabSheetRivalesShow()
{
    CompletarResumenEquipos();
    CompletarMaximosGoleadores();
    CompletarGolesFavor();
    CompletarGolesContra();
}

void TFLiga::CompletarResumenEquipos()
{
    LabelCargando->show();
    IxoStringGridLigaResumen->hide();
    // Repaints at once: the reading below keeps the event loop waiting, so the loading label would
    // otherwise not appear in time.
    TabSheetResumen->repaint();
    // Qt stacks override cursors, so this call needs the matching restore at the end. The catch
    // below lets the method get there after an error.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList problemas;
    try {
        problemas = CompletarResumenEquiposLiga(IxoStringGridLigaResumen->Grid(), CarpetaPrograma, Ajustes().TeamID,
                                                CheckBoxExcluirEntrenadores->isChecked());
    } catch (const std::exception& e) {
        // An exception becomes one more entry in the list, shown like the problems that the reader
        // returns.
        problemas << MotivoError(e);
    }
    // What could not be read stays named on the page.
    for (QString& problema : problemas)
        problema.prepend(QStringLiteral("Error. "));
    LabelAvisoResumen->setText(problemas.join(QLatin1Char('\n')));
    LabelAvisoResumen->setVisible(!problemas.isEmpty());
    LabelCargando->hide();
    IxoStringGridLigaResumen->show();
    QApplication::restoreOverrideCursor();
}

void TFLiga::CompletarMaximosGoleadores()
{
    CompletarGoleadores(IxoStringGridLigaGoleadores->Grid(), CarpetaPrograma, Ajustes().TeamID);
}

// The last argument picks the side: true for goals scored, false for goals conceded.
void TFLiga::CompletarGolesFavor()
{
    CompletarGolesLiga(IxoStringGridLigaGolesFavor->Grid(), CarpetaPrograma, true);
}

void TFLiga::CompletarGolesContra()
{
    CompletarGolesLiga(IxoStringGridLigaGolesContra->Grid(), CarpetaPrograma, false);
}

void TFLiga::CheckBoxExcluirEntrenadoresClick()
{
    if (IniPrograma) {
        IniPrograma->WriteBool(QStringLiteral("Liga"), QStringLiteral("ExcluirEntrenadores"),
                               CheckBoxExcluirEntrenadores->isChecked());
        // Without a loaded club (blank id or "0") the option is set in IniPrograma but UpdateFile
        // is not called here.
        if (!IdEquipo.isEmpty() && IdEquipo != QLatin1String("0"))
            IniPrograma->UpdateFile();
    }
    CompletarResumenEquipos();
}

// Sorts when the heading row is clicked. A click outside the cells leaves -1 and is ignored.
void TFLiga::IxoStringGridLigaResumenMouseUp(TIxoStringGridView* vista, int x, int y)
{
    int col = -1;
    int row = -1;
    vista->MouseToCell(x, y, col, row);
    if (row != 0 || col < 0)
        return;
    vista->Grid().SortByColumn(col, OrdenAscendenteLiga);
    // The next click sorts the other way. The opponent's squad table uses the same flag, so a sort
    // in one table also turns the direction of the other.
    OrdenAscendenteLiga = !OrdenAscendenteLiga;
}

void TFLiga::IxoStringGridLigaResumenDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    const QString texto = IxoStringGridLigaResumen->Grid().Cells(col, row);
    // A mark is sixteen blanks followed by a sign. Looking for the whole run keeps an ordinary
    // plus or minus in a cell from being taken for one.
    const QString blancos(16, QLatin1Char(' '));
    if (texto.contains(blancos + QLatin1Char('+')))
        Rellenar(canvas, rect, ColorVerdeClaro, texto);
    if (texto.contains(blancos + QLatin1Char('-')))
        Rellenar(canvas, rect, ColorRojoClaro, texto);
}

void TFLiga::IxoStringGridLigaGoleadoresDrawCell(const TIxoStringGrid& grid, QPainter& canvas, int col, int row,
                                                  const QRect& rect)
{
    if (row == 0)
        return;
    const QString propio = Ajustes().Team;
    // The team name is in column 2 of the scorers table and in column 0 of the goals tables. The
    // test looks at the row and not at the painted column, so the whole row is coloured. The check
    // for a blank name keeps empty rows from matching.
    if (!propio.isEmpty() && (grid.Cells(0, row) == propio || grid.Cells(2, row) == propio))
        Rellenar(canvas, rect, ColorNaranjaClaro, grid.Cells(col, row));
}
