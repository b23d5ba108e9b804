// The Tools tab's spokespersons page: the projected sponsors' income of a
// season for 0 to 10 spokespersons, and the club's real weeks.

#include "UHerramientas.h"

#include "Calculadoras.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The season-week key of a week of a season ("09-01" … "09-16").
QString ClaveSemana(const QString& temporada, int semana)
{
    // A week below ten gets a zero in front, so week 7 of season "09" gives "09-07" and week 12
    // gives "09-12". Rows of the stored tables are found by this text, so its form must match
    // theirs.
    return temporada + (semana < 10 ? QStringLiteral("-0") : QStringLiteral("-")) + QString::number(semana);
}

// A change of members: "+" and the number, " 0", or the negative number.
QString TextoCambio(qint64 d)
{
    // Each result has one character before its digits: "+12", "-12" or " 0". The average at the
    // end of the history counts on this when it drops the first character to get the bare number.
    return d > 0 ? QLatin1Char('+') + QString::number(d) : d == 0 ? QStringLiteral(" 0") : QString::number(d);
}

// A table read for the history. Raises when its file cannot be read.
void LeerTabla(TIxoStringGrid& tabla, const QString& relativo)
{
    // Switched off before loading, since the setting has to be in place when the file is read.
    tabla.Encryption = false;
    tabla.CargarDimensionado(CarpetaPrograma + relativo);
}

} // namespace

// Creates the widgets of both halves and connects them. The tabs, headings and figures stay empty
// until LeerIdiomaPortavoces and CompletarInicioPortavoces are called, and both need the members
// assigned here.
QWidget* TFHerramientas::CrearPaginaPortavoces()
{
    // The projection and the real history each on a page of their own: side
    // by side, neither table would show its columns whole at the window's
    // default size. Each page is titled as its half was.
    auto* pagina = new QWidget;
    auto* capa = new QVBoxLayout(pagina);
    capa->setContentsMargins(0, 0, 0, 0);
    PageControlPortavoces = new QTabWidget(pagina);
    capa->addWidget(PageControlPortavoces);
    auto* paginaProyeccion = new QWidget;
    auto* paginaReal = new QWidget;
    // Added without a title; LeerIdiomaPortavoces names them by position, so the projection must
    // stay at index 0 and the history at index 1.
    PageControlPortavoces->addTab(paginaProyeccion, QString());
    PageControlPortavoces->addTab(paginaReal, QString());

    auto* izquierda = new QVBoxLayout(paginaProyeccion);
    auto* entradas = new QGridLayout;
    ComboBoxEvolucion = new QComboBox(paginaProyeccion);
    // Ten levels in order, so an item's index is the league level less one. The projection is
    // given this index and not the level's name.
    for (const char* nivel : {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"})
        ComboBoxEvolucion->addItem(QLatin1String(nivel));
    EditEvolucionInicial = new QLineEdit(paginaProyeccion);
    RadioEvolucionMas = new QRadioButton(QStringLiteral("+"), paginaProyeccion);
    RadioEvolucionMenos = new QRadioButton(QStringLiteral("-"), paginaProyeccion);
    // Checked before its signal is connected below, so this first setting starts no projection.
    RadioEvolucionMas->setChecked(true);
    SpinEditEvolucion = new QSpinBox(paginaProyeccion);
    // Holds only the size of the weekly change; the sign comes from the two radio buttons.
    // Together they cover -30 to +30.
    SpinEditEvolucion->setRange(0, 30);
    SpinEditEvolucion->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    SpinEditEvolucion->setKeyboardTracking(false);
    // Set with its arrows only: nothing is typed into it.
    if (auto* texto = SpinEditEvolucion->findChild<QLineEdit*>())
        texto->setReadOnly(true);
    entradas->addWidget(Rotulo(paginaProyeccion, [] { return TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelLeague"), QStringLiteral("League")) + QLatin1Char(':'); }), 0, 0);
    entradas->addWidget(ComboBoxEvolucion, 0, 1);
    entradas->addWidget(Rotulo(paginaProyeccion, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("FanClubSizeAtTheBeginning"), QStringLiteral("Fan club size at the season beginning")) + QLatin1Char(':'); }), 1, 0);
    entradas->addWidget(EditEvolucionInicial, 1, 1);
    // The one handler behind all the inputs of the projection. While IniciandoHerramientas is set
    // it does nothing, so filling the fields at the start does not recalculate for each of them.
    auto recalcular = [this] {
        if (!IniciandoHerramientas)
            SpinEditEvolucionChange();
    };
    CajaNumero(EditEvolucionInicial, paginaProyeccion, {}, FiltroEntero(EditEvolucionInicial, false), recalcular);
    entradas->setColumnMinimumWidth(2, AnchoAviso(paginaProyeccion, {}));
    entradas->addWidget(Rotulo(paginaProyeccion, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("ExpectedSupportedClub"), QStringLiteral("Expected supporter club evolution in a week")) + QLatin1Char(':'); }), 2, 0);
    auto* cambio = new QHBoxLayout;
    cambio->addWidget(RadioEvolucionMas);
    cambio->addWidget(RadioEvolucionMenos);
    cambio->addWidget(SpinEditEvolucion);
    entradas->addLayout(cambio, 2, 1);
    izquierda->addLayout(entradas);
    AlCambiarCombo(ComboBoxEvolucion, recalcular);
    AlCambiarEdit(EditEvolucionInicial, recalcular);
    connect(SpinEditEvolucion, &QSpinBox::valueChanged, this, [recalcular] { EjecutarManejador(recalcular); });
    // One of the two buttons is enough: they share a parent and so exclude each other, which means
    // that choosing \"-\" also toggles this one. Connecting both would run the projection twice
    // for each change.
    connect(RadioEvolucionMas, &QRadioButton::toggled, this, [recalcular] { EjecutarManejador(recalcular); });

    // Column 0 names the rows and columns 1 to 11 stand for 0 to 10 spokespersons, 12 in all. Row
    // 0 is the heading, rows 1 to 16 are the weeks and rows 17 to 19 the income, cost and profit,
    // 20 in all.
    IxoStringGridEvolucion = new TIxoStringGridView(12, 20, 1, 1, paginaProyeccion);
    IxoStringGridEvolucion->Grid().Encryption = false;
    // Design widths as wide as a season's sums in the club's currency
    // usually are; a wider text widens its column. The whole table then
    // shows across its page.
    IxoStringGridEvolucion->SetColWidths(0, 50);
    for (int col = 1; col < 12; ++col)
        IxoStringGridEvolucion->SetColWidths(col, 57);
    IxoStringGridEvolucion->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
        IxoStringGridEvolucionDrawCell(canvas, col, row, rect);
    };
    izquierda->addWidget(IxoStringGridEvolucion, 1);
    auto* resumen = new QGridLayout;
    // The dashes stand for "no result" and come back whenever the fan club's size is not a number.
    LabelRePor1 = new QLabel(QStringLiteral("----"), paginaProyeccion);
    LabelRePor2 = new QLabel(QStringLiteral("----"), paginaProyeccion);
    LabelRePor1->setStyleSheet(QStringLiteral("color: green"));
    LabelRePor2->setStyleSheet(QStringLiteral("color: maroon"));
    resumen->addWidget(Rotulo(paginaProyeccion, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("BestResult"), QStringLiteral("Best result")) + QLatin1Char(':'); }), 0, 0);
    resumen->addWidget(LabelRePor1, 0, 1);
    resumen->addWidget(Rotulo(paginaProyeccion, [] { return TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelSpokepersons"), QStringLiteral("Spokepersons")); }), 0, 2);
    resumen->addWidget(Rotulo(paginaProyeccion, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("WorstResult"), QStringLiteral("Worst result")) + QLatin1Char(':'); }), 1, 0);
    resumen->addWidget(LabelRePor2, 1, 1);
    resumen->addWidget(Rotulo(paginaProyeccion, [] { return TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelSpokepersons"), QStringLiteral("Spokepersons")); }), 1, 2);
    izquierda->addLayout(resumen);
    // A spokesperson's weekly wage in the club's own currency.
    auto* consejo1 = Rotulo(paginaProyeccion, [] {
        QString sueldo;
        try {
            // If the amount cannot be put into the user's currency, the plain number is shown, so
            // the advice still gets a figure.
            sueldo = MonedaUsuario(QString::number(kSueldoEmpleado)).trimmed();
        } catch (const std::exception&) {
            sueldo = QString::number(kSueldoEmpleado);
        }
        // The currency's name is added only when one is set; without it no stray space is left
        // after the amount.
        if (!Ajustes().Moneda.trimmed().isEmpty())
            sueldo += QLatin1Char(' ') + Ajustes().Moneda.trimmed();
        // The translated text carries the mark %1 where the wage belongs; a text without the mark
        // is shown unchanged.
        return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("SpokepersonsFormulaAdvice"))
            .replace(QStringLiteral("%1"), sueldo);
    });
    auto* consejo2 = Rotulo(paginaProyeccion, [] { return TextoIdioma(QStringLiteral("Tools"), QStringLiteral("SpokepersonsFormulaAdvice2")); });
    consejo1->setWordWrap(true);
    consejo2->setWordWrap(true);
    izquierda->addWidget(consejo1);
    izquierda->addWidget(consejo2);

    auto* derecha = new QVBoxLayout(paginaReal);
    derecha->addWidget(Rotulo(paginaReal, [] { return Ajustes().Team; }));
    auto* temporada = new QHBoxLayout;
    temporada->addWidget(Rotulo(paginaReal, [] { return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelSeason"), QStringLiteral("Season")) + QLatin1Char(':'); }));
    ComboBoxEvolucionReal = new QComboBox(paginaReal);
    temporada->addWidget(ComboBoxEvolucionReal, 1);
    derecha->addLayout(temporada);
    // Filling the combo during the start must not load the history, so the flag is tested here as
    // it is for the projection.
    AlCambiarCombo(ComboBoxEvolucionReal, [this] {
        if (!IniciandoHerramientas)
            ComboBoxEvolucionRealChange();
    });
    // Row 0 is the heading, rows 1 to 16 are the weeks and row 17 the totals. The columns are
    // week, members, their change, spokespersons, income, cost and profit;
    // CompletarSemanasRealPortavoces fills them by these numbers.
    IxoStringGridEvolucionReal = new TIxoStringGridView(7, 18, 0, 1, paginaReal);
    IxoStringGridEvolucionReal->Grid().Encryption = false;
    for (int col = 0; col < 7; ++col)
        IxoStringGridEvolucionReal->SetColWidths(col, 57);
    IxoStringGridEvolucionReal->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                    QStyle::State) {
        IxoStringGridEvolucionRealDrawCell(IxoStringGridEvolucionReal, canvas, col, row, rect);
    };
    derecha->addWidget(IxoStringGridEvolucionReal, 1);
    // Shows the average weekly growth of the season chosen, and is empty when it cannot be worked
    // out.
    Label40 = new QLabel(paginaReal);
    Label40->setTextFormat(Qt::PlainText);
    derecha->addWidget(Label40);
    return pagina;
}

// Writes the tab titles and the fixed texts of this page's two tables, and also the headings of
// the two economists' tables. Those are not created with this page, so they must exist as well
// before this is called.
void TFHerramientas::LeerIdiomaPortavoces()
{
    PageControlPortavoces->setTabText(
        0, TextoIdioma(QStringLiteral("Tools"), QStringLiteral("SpokepersonsFormula"), QStringLiteral("Spokepersons formula"))
               + QStringLiteral(" / ") + TextoIdioma(QStringLiteral("Economy"), QStringLiteral("LabelSponsors"), QStringLiteral("Sponsors")));
    PageControlPortavoces->setTabText(
        1, TextoIdioma(QStringLiteral("Tools"), QStringLiteral("RealEvolution"), QStringLiteral("Real evolution")));
    TIxoStringGrid& proyeccion = IxoStringGridEvolucion->Grid();
    // Column 0 is taken by the row names, so n spokespersons stand in column n + 1: the heading
    // "0" is in column 1 and "10" in column 11. The spaces push the number towards the middle of
    // its column.
    for (int n = 0; n <= 10; ++n)
        proyeccion.SetCells(n + 1, 0, QStringLiteral("         ") + QString::number(n));
    for (int semana = 1; semana <= 16; ++semana)
        proyeccion.SetCells(0, semana, QStringLiteral("      ") + RellenarCeros(QString::number(semana), 2));
    // These three names must keep the order in which the projection writes its sums: income in row
    // 17, cost in 18 and profit in 19. The cell colours follow the same rows.
    proyeccion.SetCells(0, 17, QLatin1Char(' ') + TextoIdioma(QStringLiteral("Youth"), QStringLiteral("LabelIncomes"), QStringLiteral("Incomes")));
    proyeccion.SetCells(0, 18, QLatin1Char(' ') + TextoIdioma(QStringLiteral("Youth"), QStringLiteral("LabelCosts"), QStringLiteral("Costs")));
    proyeccion.SetCells(0, 19, QLatin1Char(' ') + TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelProfit"), QStringLiteral("Profit")));

    TIxoStringGrid& real = IxoStringGridEvolucionReal->Grid();
    real.SetCells(0, 0, TextoIdioma(QStringLiteral("Training"), QStringLiteral("LabelWeeks"), QStringLiteral("Weeks")));
    real.SetCells(1, 0, TextoIdioma(QStringLiteral("Economy"), QStringLiteral("LabelSupportersPopularity"), QStringLiteral("Supporters")));
    real.SetCells(2, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGridL8")));
    real.SetCells(3, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelSpokepersons"), QStringLiteral("Spokepersons")));
    real.SetCells(4, 0, TextoIdioma(QStringLiteral("Youth"), QStringLiteral("LabelIncomes"), QStringLiteral("Incomes")));
    real.SetCells(5, 0, TextoIdioma(QStringLiteral("Youth"), QStringLiteral("LabelCosts"), QStringLiteral("Costs")));
    real.SetCells(6, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelProfit"), QStringLiteral("Profit")));
    for (int semana = 1; semana <= 16; ++semana)
        real.SetCells(0, semana, RellenarCeros(QString::number(semana), 2));
    // The totals row comes right after week 16.
    real.SetCells(0, 17, TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelTotal"), QStringLiteral("Total")));

    TIxoStringGrid& economistas = IxoStringGridEconomistas->Grid();
    economistas.SetCells(0, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelEconomists"), QStringLiteral("Economists")));
    economistas.SetCells(1, 0, TextoIdioma(QStringLiteral("Youth"), QStringLiteral("LabelIncomes"), QStringLiteral("Incomes")));
    economistas.SetCells(2, 0, TextoIdioma(QStringLiteral("Youth"), QStringLiteral("LabelCosts"), QStringLiteral("Costs")));
    economistas.SetCells(3, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelProfit"), QStringLiteral("Profit")));
    TIxoStringGrid& historia = IxoStringGridEconomistasReal->Grid();
    historia.SetCells(0, 0, TextoIdioma(QStringLiteral("Training"), QStringLiteral("LabelWeeks"), QStringLiteral("Weeks")));
    historia.SetCells(1, 0, TextoIdioma(QStringLiteral("Economy"), QStringLiteral("ChartSeries4"), QStringLiteral("Money")));
    // Column 2 is skipped: no heading is written for it here.
    historia.SetCells(3, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelEconomists"), QStringLiteral("Economists")));
    historia.SetCells(4, 0, TextoIdioma(QStringLiteral("Youth"), QStringLiteral("LabelIncomes"), QStringLiteral("Incomes")));
    historia.SetCells(5, 0, TextoIdioma(QStringLiteral("Youth"), QStringLiteral("LabelCosts"), QStringLiteral("Costs")));
    historia.SetCells(6, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelProfit"), QStringLiteral("Profit")));
}

// Sets default values first and then replaces them with the club's own where the files give them.
// Each file has its own try block, so one that cannot be read leaves its default and does not keep
// the other from being used.
void TFHerramientas::CompletarInicioPortavoces()
{
    ComboBoxEvolucion->setCurrentIndex(0);
    EditEvolucionInicial->setText(QStringLiteral("1000"));
    try {
        XmlDocument liga;
        liga.LoadFromFile(CarpetaPrograma + Ruta::LeagueDetails);
        // A text that is no number gives 0, which is outside 1 to 10 and leaves the combo without
        // a choice. Level 3 selects index 2, the item "III". If the file itself cannot be loaded,
        // the first level set above stays.
        const int nivel = EnteroDeTexto(liga.DocumentElement().Child(QStringLiteral("LeagueLevel")).Text(), 0);
        ComboBoxEvolucion->setCurrentIndex(nivel >= 1 && nivel <= 10 ? nivel - 1 : -1);
    } catch (const std::exception&) {
    }
    try {
        XmlDocument fans;
        fans.LoadFromFile(CarpetaPrograma + Ruta::Fans);
        const QString socios = fans.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("Members")).Text();
        // An empty element keeps the default of 1000 members, because an empty box would stop the
        // projection.
        if (!socios.isEmpty())
            EditEvolucionInicial->setText(socios);
    } catch (const std::exception&) {
    }
    CompletarComboEvolucionReal();
}

// Lists the seasons that can be shown: the current one first, then one item for each stored series
// file, in descending order of name.
void TFHerramientas::CompletarComboEvolucionReal()
{
    const QString carpeta = CarpetaPrograma + Ruta::XmlSeries;
    // Creating a folder that is already there counts as success, so the message means a real
    // failure. The method goes on after it, and a folder that does not exist simply gives no
    // files.
    if (!QDir().mkpath(carpeta))
        ShowMessage(QStringLiteral("Error. Directory \"Series\" creation. Tools Spokepersons"));
    QStringList nombres;
    // Files with "Fixtures" in their name are not offered as seasons. The last four characters
    // dropped from the others are ".xml", which ComboBoxEvolucionRealChange adds again to find the
    // file.
    for (const QFileInfo& archivo : QDir(carpeta).entryInfoList({QStringLiteral("*.xml")}, QDir::Files))
        if (!archivo.fileName().contains(QLatin1String("Fixtures")))
            nombres << archivo.fileName().chopped(4);
    nombres.sort();
    // Stays empty if the league file cannot be read; the first item then shows just the season and
    // the dash.
    QString unidad;
    try {
        XmlDocument liga;
        liga.LoadFromFile(CarpetaPrograma + Ruta::LeagueDetails);
        unidad = liga.DocumentElement().Child(QStringLiteral("LeagueLevelUnitName")).Text();
    } catch (const std::exception&) {
    }
    ComboBoxEvolucionReal->clear();
    // The item begins with the season because its first two characters are compared with the
    // current season later on. The rest is only for the reader.
    ComboBoxEvolucionReal->addItem(Ajustes().Temporada + QStringLiteral("  -  ") + unidad);
    // The names were sorted upwards and are walked from the end, so a name that begins with \"09\"
    // comes before one that begins with \"08\".
    for (auto nombre = nombres.crbegin(); nombre != nombres.crend(); ++nombre)
        ComboBoxEvolucionReal->addItem(*nombre);
    ComboBoxEvolucionReal->setCurrentIndex(0);
}

void TFHerramientas::SpinEditEvolucionChange()
{
    CompletarSemanasEvolucionPortavoces();
}

// Runs the projection again from the four inputs and writes it into the table, one column for each
// number of spokespersons. The best and worst columns are then picked from the row of profits.
void TFHerramientas::CompletarSemanasEvolucionPortavoces()
{
    TIxoStringGrid& grid = IxoStringGridEvolucion->Grid();
    // Everything except the names in row 0 and column 0 is emptied. This comes before the test of
    // the input, so an earlier projection does not remain beside a size that cannot be used.
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 1; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    if (!NumeroEscrito(EditEvolucionInicial)) {
        // Letters are no fan club, nor is nothing: nothing is projected.
        LabelRePor1->setText(QStringLiteral("----"));
        LabelRePor2->setText(QStringLiteral("----"));
        return;
    }
    // With 20 in the box and \"-\" chosen the change becomes -20; a change of 0 is the same with
    // either button.
    qint64 cambio = SpinEditEvolucion->value();
    if (RadioEvolucionMenos->isChecked())
        cambio = -cambio;
    const TProyeccionPortavoces p =
        ProyectarPortavoces(ComboBoxEvolucion->currentIndex(), EnteroSinEspacios(LeerCaja(EditEvolucionInicial)), cambio);
    // The results count weeks and spokespersons from 0, while the table has its names in row 0 and
    // column 0. Semanas[0][3], the first week with 3 spokespersons, therefore goes to column 4 of
    // row 1.
    for (int n = 0; n <= 10; ++n) {
        for (int semana = 0; semana < 16; ++semana)
            grid.SetCells(n + 1, semana + 1, p.Semanas[size_t(semana)][size_t(n)]);
        grid.SetCells(n + 1, 17, p.Ingresos[size_t(n)]);
        grid.SetCells(n + 1, 18, p.Costes[size_t(n)]);
        grid.SetCells(n + 1, 19, p.Diferencias[size_t(n)]);
    }
    // Has to come last, as it reads the profits back from row 19 of the table.
    CompletarResumenEvolucionPortavoces();
}

void TFHerramientas::CompletarResumenEvolucionPortavoces()
{
    // The differences of row 19, columns 1 to 11 (0 to 10 spokespersons).
    const TIxoStringGrid& grid = IxoStringGridEvolucion->Grid();
    // Column 1 lands at position 0, so a position in this list is the number of spokespersons
    // itself. If the highest profit is in column 5, its position is 4 and the label shows 4 with
    // no further conversion.
    std::vector<qint64> diferencias;
    for (int col = 1; col <= 11 && col < grid.ColCount(); ++col)
        diferencias.push_back(EnteroSinEspacios(grid.Cells(col, 19)));
    int mejor = 0;
    int peor = 0;
    MejorYPeor(diferencias, mejor, peor);
    LabelRePor1->setText(QString::number(mejor));
    LabelRePor2->setText(QString::number(peor));
}

// Paints the three rows of sums only: green for the income, red for the cost and orange for the
// profit. The fill covers the cell, so the text has to be drawn again after it.
void TFHerramientas::IxoStringGridEvolucionDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    if (col < 1 || row < 17)
        return;
    const quint32 fondo = row == 17 ? ColorVerdeClaro : row == 18 ? ColorRojoClaro : ColorNaranjaClaro;
    canvas.fillRect(rect, ColorDesdeBGR(fondo));
    canvas.setPen(Qt::black);
    canvas.drawText(rect, Qt::AlignLeft | Qt::AlignTop, IxoStringGridEvolucion->Grid().Cells(col, row));
}

// Finds the season that belongs to the chosen item. A stored series gives its first two characters
// as the season; anything else, such as the first item with its season and league unit, means the
// current season.
void TFHerramientas::ComboBoxEvolucionRealChange()
{
    const QString texto = ComboBoxEvolucionReal->currentText();
    // The item's text is tested as a file name before a path is made from it, and the file must
    // still be there. If it was deleted after the list was filled, the current season is shown.
    if (EsNombreArchivoSeguro(texto) && QFileInfo(CarpetaPrograma + Ruta::XmlSeries + texto + QStringLiteral(".xml")).isFile())
        CompletarSemanasRealPortavoces(texto.left(2));
    else
        CompletarSemanasRealPortavoces(Ajustes().Temporada);
}

// Fills the history column by column, and the order matters: the changes need the members, the
// assumed spokespersons need the members too, the cost needs the spokespersons, the profit needs
// income and cost, and the totals come from the finished rows. Each step reads its figures back
// from the cells written before it.
void TFHerramientas::CompletarSemanasRealPortavoces(const QString& temporada)
{
    TIxoStringGrid& real = IxoStringGridEvolucionReal->Grid();
    // The heading in row 0 and the week numbers in column 0 stay. All the rest goes, so a week
    // with no record in this season does not show that of another.
    for (int fila = 1; fila <= 17; ++fila)
        for (int col = 1; col <= 6; ++col)
            real.SetCells(col, fila, QString());
    try {
        TIxoStringGrid socios(4, 2, 0, 0);
        LeerTabla(socios, Ruta::ClubSupporters);
        for (int semana = 1; semana <= 16; ++semana) {
            // The members of a week are looked up under the week before it: for week 5 of season
            // "09" the key is "09-04".
            const int fila = FilaConTexto(socios, 0, SemanaAnterior(ClaveSemana(temporada, semana)));
            // Row 0 is never taken as a week's record, and a week that is not found leaves its
            // cell empty. The first three characters of the stored text are cut off before it is
            // shown.
            if (fila >= 1)
                real.SetCells(1, semana, socios.Cells(2, fila).mid(3));
        }
        // A change needs the members of both weeks: after a week without
        // them there is nothing to compare with.
        for (int semana = 2; semana <= 16; ++semana)
            if (!real.Cells(1, semana).isEmpty() && !real.Cells(1, semana - 1).isEmpty())
                real.SetCells(2, semana, TextoCambio(EnteroSinEspacios(real.Cells(1, semana))
                                                     - EnteroSinEspacios(real.Cells(1, semana - 1))));

        TIxoStringGrid personal(9, 2, 0, 0);
        LeerTabla(personal, Ruta::ClubStaff);
        for (int semana = 1; semana <= 16; ++semana) {
            // The staff table is read with the same shift of one week as the members.
            const int fila = FilaConTexto(personal, 0, SemanaAnterior(ClaveSemana(temporada, semana)));
            if (fila >= 1) {
                real.SetCells(3, semana, personal.Cells(5, fila));
            } else if (!real.Cells(1, semana).isEmpty()) {
                // A week with members but no staff record takes over the number of the week
                // before, or 10 if that is no number. With 8 in week 4 and no record for weeks 5
                // and 6, both get 8, because week 5 is already filled when week 6 is reached. A
                // week without members stays empty and so has no cost.
                int anterior = 0;
                // For week 1 the row above is the heading, so it is not looked at and the week
                // gets 10.
                const bool numero = semana > 1 && TextoAEntero(real.Cells(3, semana - 1), anterior);
                real.SetCells(3, semana, numero ? real.Cells(3, semana - 1) : QStringLiteral("10"));
            }
        }

        TIxoStringGrid ingresos(7, 2, 0, 0);
        LeerTabla(ingresos, Ruta::EconomyIncomes);
        for (int semana = 1; semana <= 16; ++semana) {
            // Income is stored under the week itself, without the shift used for members and
            // staff.
            const int fila = FilaConTexto(ingresos, 0, ClaveSemana(temporada, semana));
            if (fila >= 1)
                real.SetCells(4, semana, ingresos.Cells(2, fila));
        }

        // The current week's income so far, once the week before it has its
        // income recorded (for week 1, the last week of the season before).
        if (ComboBoxEvolucionReal->currentText().left(2) == Ajustes().Temporada) {
            // This has its own try block because the figure is an extra: if the economy file
            // cannot be read, the costs, profits and totals below are still worked out.
            try {
                // A week that is not a number becomes 0 and fails the range test, so no cell
                // outside rows 1 to 16 is written.
                const int semana = EnteroDeTexto(Ajustes().Semana, 0);
                if (semana >= 1 && semana <= 16
                    && FilaConTexto(ingresos, 0, SemanaAnterior(ClaveSemana(temporada, semana))) >= 1) {
                    XmlDocument economia;
                    economia.LoadFromFile(CarpetaPrograma + Ruta::Economy);
                    // Replaces whatever the income table gave for this week.
                    real.SetCells(4, semana, MonedaUsuario(economia.DocumentElement()
                                                               .Child(QStringLiteral("Team"))
                                                               .Child(QStringLiteral("IncomeSponsors"))
                                                               .Text()));
                }
            } catch (const std::exception&) {
            }
        }

        // The profit of every week with an income or a cost: a week whose
        // spokespersons are known before its income (the newest) costs
        // them all the same.
        for (int semana = 1; semana <= 16; ++semana) {
            // The cost is the number of spokespersons times the weekly wage, put into the user's
            // currency. An empty cell is left without a cost, which the test for the profit below
            // depends on.
            if (!real.Cells(3, semana).isEmpty())
                real.SetCells(5, semana, MonedaUsuario(QString::number(EnteroSinEspacios(real.Cells(3, semana)) * kSueldoEmpleado)));
            // Both amounts are read back as they are shown, so the difference is only grouped in
            // thousands and not converted again. An income of 12000 and a cost of 5000 give 7000;
            // with no income yet, the same cost gives -5000.
            if (!real.Cells(4, semana).isEmpty() || !real.Cells(5, semana).isEmpty())
                real.SetCells(6, semana, SepararMiles(QString::number(EnteroSinEspacios(real.Cells(4, semana))
                                                                      - EnteroSinEspacios(real.Cells(5, semana)))));
        }
        // The season's sums, however many weeks have members.
        for (int col = 4; col <= 6; ++col) {
            // Sums the shown texts of columns 4 to 6, so an empty week adds nothing. The total
            // profit is added up from the weekly profits and not from the two other totals.
            qint64 suma = 0;
            for (int semana = 1; semana <= 16; ++semana)
                suma += EnteroSinEspacios(real.Cells(col, semana));
            real.SetCells(col, 17, SepararMiles(QString::number(suma)));
        }

        // The last and first weeks with members are searched from opposite ends. Both start at 1,
        // so a season without members ends with the two equal, as does one with a single week.
        int ultima = 1;
        for (int semana = 16; semana >= 1; --semana)
            if (!real.Cells(1, semana).isEmpty()) {
                ultima = semana;
                break;
            }
        int primera = 1;
        for (int semana = 1; semana <= 16; ++semana)
            if (!real.Cells(1, semana).isEmpty()) {
                primera = semana;
                break;
            }
        // Taken from the two end weeks and not by adding up column 2, since the changes next to a
        // week without members are left blank. From 1200 members in week 3 to 1350 in week 8 the
        // growth is +150.
        const qint64 crecimiento = EnteroSinEspacios(real.Cells(1, ultima)) - EnteroSinEspacios(real.Cells(1, primera));
        real.SetCells(2, 17, TextoCambio(crecimiento));
        // The weekly growth needs two weeks with members; without them no
        // average is shown (nor one of another season chosen before).
        if (ultima == primera) {
            Label40->clear();
            return;
        }
        // Cannot be 0, because the case of equal weeks has returned above; the division below
        // relies on it.
        const int semanas = ultima - primera;
        // Growth of 150 from week 3 to week 8 reads "150 / 5 = " and then 30 with one decimal. The
        // sign is left out on both sides, by dropping the first character and by taking the
        // absolute value; a loss shows its sign in column 2 of the totals row.
        Label40->setText(TextoCambio(crecimiento).mid(1) + QStringLiteral(" / ") + QString::number(semanas)
                         + QStringLiteral(" = ") + FormatoFijo(double(qAbs(crecimiento)) / semanas, 1));
    } catch (const std::exception&) {
        // A table that cannot be read ends the history at that step.
    }
}
