// The Tools tab's export page: one of the program's tables written as a
// spreadsheet file under data/Export.

#include "UHerramientas.h"

#include "foundation/LibroExcel.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One row per exportable table. The name has two uses: it must equal the .dat file name without
// its extension, and it is the key under "Tools" for the description text.
struct TTablaExportable {
    const char* nombre;
    // Sets the grid's width before a load and the least number of lines the file must have.
    int columnas;
};

// The tables that can be exported, with their column counts.
const TTablaExportable kTablasExportables[] = {
        {"Arena1", 21},         {"Arena2", 21},         {"Category", 1},       {"CategoryMatches", 10},
        {"ClubMorale", 4},      {"ClubSelfConfidence", 4}, {"ClubSponsorsPopularity", 4}, {"ClubStaff", 9},
        {"ClubSupporters", 4},  {"ClubSupportersPopularity", 4}, {"ChangesExperience", 5}, {"ChangesForm", 5},
        {"ChangesSkill", 7},    {"ChangesUp", 5},       {"Economy", 5},        {"EconomyCosts", 9},
        {"EconomyIncomes", 7},  {"League", 10},         {"MyMatches", 10},     {"OpponentMatches", 10},
        {"Players", 51},        {"Sales", 23},          {"TrainingCoach", 6},  {"TrainingWeek", 6},
        {"Transfers", 30},      {"YouthCosts", 2},      {"YouthSquad", 23}};

// The row of an exportable table (names compared with regard to case); -1
// for any other name.
int TablaExportable(const QString& nombre)
{
    // An exact match is needed: "League" gives its row, while "league" or "League2" runs through
    // the whole list and gives -1.
    for (int i = 0; i < int(std::size(kTablasExportables)); ++i)
        if (nombre == QLatin1String(kTablasExportables[i].nombre))
            return i;
    return -1;
}

} // namespace

// Builds the page without a parent, so the caller has to place or own it; the child widgets go
// with it. The export button starts disabled, and only a successful load in ListBoxExportarClick
// enables it.
QWidget* TFHerramientas::CrearPaginaExportar()
{
    auto* pagina = new QWidget;
    auto* capa = new QHBoxLayout(pagina);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Rotulo(pagina, [] { return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelFiles"), QStringLiteral("Files")) + QLatin1Char(':'); }));
    ListBoxExportar = new QListWidget(pagina);
    // The list sorts itself by text, so a row number says nothing about the position in
    // kTablasExportables. The click handler therefore looks tables up by name.
    ListBoxExportar->setSortingEnabled(true);
    izquierda->addWidget(ListBoxExportar, 1);
    capa->addLayout(izquierda);
    connect(ListBoxExportar, &QListWidget::itemClicked, this,
            [this] { EjecutarManejador([this] { ListBoxExportarClick(); }); });

    auto* derecha = new QVBoxLayout;
    auto* descripcion = new QGroupBox(pagina);
    Titular(descripcion, [] { return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelDescription"), QStringLiteral("Description")) + QLatin1Char(' '); });
    auto* capaDescripcion = new QVBoxLayout(descripcion);
    LabelExportarDescripcion = new QLabel(QStringLiteral("-"), descripcion);
    // Plain text keeps Qt from reading markup into a description that contains tag-like
    // characters.
    LabelExportarDescripcion->setTextFormat(Qt::PlainText);
    LabelExportarDescripcion->setWordWrap(true);
    capaDescripcion->addWidget(LabelExportarDescripcion);
    derecha->addWidget(descripcion);
    IxoStringGridExportar = new TIxoStringGridView(10, 1, 0, 0, pagina);
    IxoStringGridExportar->Grid().Encryption = false;
    derecha->addWidget(IxoStringGridExportar, 1);
    auto* pie = new QHBoxLayout;
    BitBtnExportar = new QPushButton(pagina);
    BitBtnExportar->setEnabled(false);
    Titular(BitBtnExportar, [] { return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelExport"), QStringLiteral("Export")); });
    AlPulsar(BitBtnExportar, [this] { BitBtnExportarClick(); });
    LabelExportarFichero = new QLabel(QStringLiteral("-"), pagina);
    LabelExportarFichero->setTextFormat(Qt::PlainText);
    pie->addWidget(BitBtnExportar);
    pie->addWidget(LabelExportarFichero, 1);
    derecha->addLayout(pie);
    capa->addLayout(derecha, 1);
    return pagina;
}

// Refills the list from the data folder. Clearing first prevents duplicates on a repeated call,
// and a missing folder leaves the list empty.
void TFHerramientas::CompletarFicherosExportar()
{
    ListBoxExportar->clear();
    const QDir datos(CarpetaPrograma + Ruta::Data);
    if (!datos.exists())
        return;
    // Every .dat file is listed, hidden ones included, even if it is not an exportable table; the
    // click handler sorts those out. Dropping four characters turns "League.dat" into "League".
    for (const QFileInfo& archivo : datos.entryInfoList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden))
        ListBoxExportar->addItem(archivo.fileName().chopped(4));
}

// Loads the chosen table into the grid and arms the export. All state from the previous choice is
// reset before the first check that can return, so a refused or unreadable table never leaves the
// earlier one ready to export.
void TFHerramientas::ListBoxExportarClick()
{
    const QListWidgetItem* elegido = ListBoxExportar->currentItem();
    if (!elegido)
        return;
    const QString nombre = elegido->text();
    const int tabla = TablaExportable(nombre);
    TIxoStringGrid& grid = IxoStringGridExportar->Grid();
    // The dash doubles as the mark for "not exportable": it stays for a name outside the table
    // list, and the check further down stops on it.
    QString descripcion = QStringLiteral("-");
    if (tabla >= 0) {
        descripcion = TextoIdioma(QStringLiteral("Tools"), QLatin1String(kTablasExportables[tabla].nombre));
        grid.SetColCount(kTablasExportables[tabla].columnas);
    }
    LabelExportarDescripcion->setText(descripcion);
    grid.SetRowCount(1);
    // Cutting the grid to one row keeps that row's old contents, so its cells are blanked too.
    for (int col = 0; col < grid.ColCount(); ++col)
        grid.SetCells(col, 0, QString());
    BitBtnExportar->setEnabled(false);
    LabelExportarFichero->setText(QStringLiteral("-"));
    exportar_.clear();
    const QString archivo = CarpetaPrograma + Ruta::Data + nombre + QStringLiteral(".dat");
    if (descripcion == QLatin1String("-") || !QFileInfo(archivo).isFile())
        return;
    // For League, with 10 columns, the file needs at least 14 lines: 13 - 4 = 9 is below 10 and
    // throws, while 14 passes. The column count must already be set here.
    try {
        // A file that ends before its first row holds no table: the grid
        // would keep a partial row and the export would look complete.
        if (TIxoStringGrid::ContarLineas(LeerArchivo(archivo)) - 4 < grid.ColCount())
            throw EInvalidFile();
        grid.CargarDimensionado(archivo);
    } catch (const std::exception& e) {
        MostrarError(TextoIdioma(QStringLiteral("Tools"), QStringLiteral("MessageTableNotRead"),
                                 QStringLiteral("The table cannot be read, so it is not exported:"))
                     + QLatin1Char(' ') + nombre + QStringLiteral(".dat\n") + QString::fromUtf8(e.what()));
        // The load may have stopped partway, so the extra rows are dropped. The path is still
        // empty and the button still disabled.
        grid.SetRowCount(1);
        return;
    }
    // Reached only after a complete load. A non-empty path is what BitBtnExportarClick takes as
    // permission to write.
    exportar_ = CarpetaPrograma + Ruta::Export + nombre + QStringLiteral(".xls");
    BitBtnExportar->setEnabled(true);
    LabelExportarFichero->setText(exportar_);
}

// Writes the grid as it was loaded at the click on the list; the .dat file is not read again.
void TFHerramientas::BitBtnExportarClick()
{
    if (exportar_.isEmpty())
        return;
    try {
        // mkpath creates missing parent folders as well and also succeeds when the folder already
        // exists, so false means a real failure.
        if (!QDir().mkpath(CarpetaPrograma + Ruta::Export))
            throw EInOutError(CarpetaPrograma + Ruta::Export);
        int perdidas = 0;
        SaveAsExcelFile(IxoStringGridExportar->Grid(), exportar_, &perdidas);
        QString mensaje = TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageDone"), QStringLiteral("Done."))
                          + QStringLiteral("\n\n") + exportar_;
        // The spreadsheet's code page lacks some letters: say how many cells
        // show "?" in their place.
        if (perdidas > 0)
            mensaje += QStringLiteral("\n\n")
                       + TextoIdioma(QStringLiteral("Tools"), QStringLiteral("MessageExportLostLetters"),
                                     QStringLiteral("Cells that hold letters the spreadsheet's Western code "
                                                    "page lacks (written there as \"?\"): %1"))
                             .replace(QStringLiteral("%1"), QString::number(perdidas));
        ShowMessage(mensaje);
    } catch (const std::exception& e) {
        // The path and the button are left as they are, so the user can press export again once
        // the cause is gone.
        MostrarError(TextoIdioma(QStringLiteral("Tools"), QStringLiteral("MessageExportFailed"),
                                 QStringLiteral("The spreadsheet file could not be written:"))
                     + QLatin1Char(' ') + exportar_ + QLatin1Char('\n') + QString::fromUtf8(e.what()));
    }
}
