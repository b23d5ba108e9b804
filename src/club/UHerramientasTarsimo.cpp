// The Tools tab's transfer-price page: the weekly average prices of a player
// type and age from Tarsimo's price file, charted, and the estimated value
// of every own player.

#include "UHerramientas.h"

#include "Calculadoras.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/Graficos.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "platform/FileNames.h"
#include "platform/DecimalSeparator.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "squad/UEquipo.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// Stands in the labels while no player or price type is shown, and replaces a download date that
// the ini file lacks.
const QString kGuiones = QStringLiteral("-----");

// Columns of the own-players grid.
constexpr int kColPlayerID = 5;
// Ends the range of columns 0 to 28 copied from the squad grid; columns 29 to 31 are worked out by
// CompletarJugadoresTarsimo.
constexpr int kColCompra = 28;
constexpr int kColValor = 29;
constexpr int kColDiferencia = 30;
// Holds the player's key in a column of width 0, so that a click on the row can read it back
// instead of working it out again.
constexpr int kColTipo = 31;
// One more than the highest column above, 31; a column added after it must raise this number too.
constexpr int kColumnasJugadores = 32;

// The number is both the first digit of a price key and the item index in the main skill box, so
// the order here ties the box to EtiquetasDesdeClave. A number outside 1 to 5 gives an empty text.
QString TextoHabilidad(int clase)
{
    switch (clase) {
    case 1: return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelGoaltending"), QStringLiteral("Goaltending"));
    case 2: return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelDefending"), QStringLiteral("Defending"));
    case 3: return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelPlaymaking"), QStringLiteral("Playmaking"));
    case 4: return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelWinger"), QStringLiteral("Winger"));
    case 5: return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelScoring"), QStringLiteral("Scoring"));
    default: return QString();
    }
}

} // namespace

// Builds the controls and connects their handlers, but puts in no language texts and no prices:
// LeerIdiomaTarsimo and IniciarTarsimo do that later and use the pointers set here, so this must
// run before them. The page is returned without a parent, which the caller has to give it.
QWidget* TFHerramientas::CrearPaginaTarsimo()
{
    auto* pagina = new QWidget;
    auto* capa = new QVBoxLayout(pagina);
    LabelDownloadDate = new QLabel(kGuiones, pagina);
    // The text comes partly from an ini file; as plain text, Qt does not interpret markup in it.
    LabelDownloadDate->setTextFormat(Qt::PlainText);
    capa->addWidget(LabelDownloadDate);

    auto* arriba = new QHBoxLayout;
    auto* seleccion = new QGridLayout;
    ComboBoxTarsimoSelect1 = new QComboBox(pagina);
    ComboBoxTarsimoSelect2 = new QComboBox(pagina);
    ComboBoxTarsimoSelect3 = new QComboBox(pagina);
    seleccion->addWidget(ComboBoxTarsimoSelect1, 0, 0);
    seleccion->addWidget(ComboBoxTarsimoSelect2, 0, 1);
    seleccion->addWidget(ComboBoxTarsimoSelect3, 0, 2);
    for (QComboBox* combo : {ComboBoxTarsimoSelect1, ComboBoxTarsimoSelect2, ComboBoxTarsimoSelect3})
        AlCambiarCombo(combo, [this] { ComboBoxTarsimoSelect1Change(); });
    auto etiqueta = [pagina] {
        auto* e = new QLabel(kGuiones, pagina);
        e->setTextFormat(Qt::PlainText);
        return e;
    };
    LabelHNombre = etiqueta();
    LabelHPlayerID = etiqueta();
    LabelHTipoJugador = etiqueta();
    // This label is not placed in the layout and stays hidden; it just carries the key of the type
    // being shown.
    LabelHTipoJugador->setVisible(false);
    LabelPrincipal = etiqueta();
    LabelHEdad = etiqueta();
    seleccion->addWidget(LabelHNombre, 1, 0);
    seleccion->addWidget(LabelHPlayerID, 1, 1);
    seleccion->addWidget(LabelHEdad, 1, 2);
    seleccion->addWidget(LabelPrincipal, 2, 0, 1, 3);
    // Three labels to a row, from row 3 on, below the main skill: label 4 goes to row 3 + 4 / 3 =
    // 4 and column 4 % 3 = 1.
    for (size_t i = 0; i < LabelSecundarias.size(); ++i) {
        LabelSecundarias[i] = etiqueta();
        seleccion->addWidget(LabelSecundarias[i], 3 + int(i) / 3, int(i) % 3);
    }
    arriba->addLayout(seleccion);

    // One heading row, one row for the estimate and one row per week, hence the 2 added: week n
    // stands in row n + 1.
    IxoStringGridTarsimoList = new TIxoStringGridView(4, SemanasPrecios + 2, 1, 1, pagina);
    IxoStringGridTarsimoList->Grid().Encryption = false;
    IxoStringGridTarsimoList->SetColWidths(0, 60);
    IxoStringGridTarsimoList->SetColWidths(1, 90);
    // Hidden, yet needed: the chart takes the real prices from this column.
    IxoStringGridTarsimoList->SetColWidths(2, 0);
    IxoStringGridTarsimoList->SetColWidths(3, 90);
    arriba->addWidget(IxoStringGridTarsimoList);

    auto* grafico = new QChart;
    ChartTarsimo = new QChartView(grafico, pagina);
    ChartTarsimo->setRenderHint(QPainter::Antialiasing);
    ChartTarsimo->setMinimumHeight(200);
    Series1Tarsimo = new QLineSeries(grafico);
    Series2Tarsimo = new QLineSeries(grafico);
    grafico->addSeries(Series1Tarsimo);
    grafico->addSeries(Series2Tarsimo);
    auto* ejeX = new QValueAxis(grafico);
    auto* ejeY = new QValueAxis(grafico);
    // Whole numbers grouped in thousands; an empty chart shows "0" and "1".
    EjeDeEnteros(ejeX);
    EjeDeEnteros(ejeY);
    grafico->addAxis(ejeX, Qt::AlignBottom);
    grafico->addAxis(ejeY, Qt::AlignLeft);
    // Qt attaches an axis to a series only when both already belong to the chart, so this comes
    // after addSeries and addAxis.
    for (QLineSeries* serie : {Series1Tarsimo, Series2Tarsimo}) {
        serie->attachAxis(ejeX);
        serie->attachAxis(ejeY);
    }
    arriba->addWidget(ChartTarsimo, 1);
    capa->addLayout(arriba);

    IxoStringGridJugadoresTarsimo = new TIxoStringGridView(kColumnasJugadores, 2, 2, 1, pagina);
    IxoStringGridJugadoresTarsimo->Grid().Encryption = false;
    // Width 0 hides a column but keeps its cells: the country in 2, the PlayerID in 5 and the key
    // in 31 are still read by the drawing and click handlers.
    for (int col : {2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 26, 27, kColTipo})
        IxoStringGridJugadoresTarsimo->SetColWidths(col, 0);
    for (int col = 16; col <= 25; ++col)
        IxoStringGridJugadoresTarsimo->SetColWidths(col, 18);
    IxoStringGridJugadoresTarsimo->SetColWidths(1, 130);
    IxoStringGridJugadoresTarsimo->SetColWidths(3, 26);
    for (int col : {kColCompra, kColValor, kColDiferencia})
        IxoStringGridJugadoresTarsimo->SetColWidths(col, 80);
    IxoStringGridJugadoresTarsimo->OnClick = [this] { IxoStringGridJugadoresTarsimoClick(); };
    IxoStringGridJugadoresTarsimo->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        IxoStringGridJugadoresTarsimoMouseUp(x, y);
    };
    IxoStringGridJugadoresTarsimo->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                       QStyle::State) {
        IxoStringGridJugadoresTarsimoDrawCell(canvas, col, row, rect);
    };
    capa->addWidget(IxoStringGridJugadoresTarsimo, 1);
    return pagina;
}

// Refills the boxes and the headings in the current language. The handlers work with item indices,
// so the order of the items matters: in the main skill box the index is the skill's number, and in
// the age box index 0 is 17 years. Refilling drops the choices made, which IniciarTarsimo sets
// afterwards.
void TFHerramientas::LeerIdiomaTarsimo()
{
    CompletarComboHabilidadPrincipal(ComboBoxTarsimoSelect1);
    CompletarComboHabilidades(ComboBoxTarsimoSelect2);
    ComboBoxTarsimoSelect3->clear();
    for (int edad = 17; edad <= 32; ++edad)
        ComboBoxTarsimoSelect3->addItem(QString::number(edad));

    TIxoStringGrid& jugadores = IxoStringGridJugadoresTarsimo->Grid();
    // The headings are shared with the Team tab's grid by column number, column 16 taking
    // "StringGrid16", for example; column 14 has a text of its own.
    for (int col = 0; col <= 28; ++col) {
        if (col == 14)
            jugadores.SetCells(col, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelLastWeek")));
        else
            jugadores.SetCells(col, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGrid") + QString::number(col)));
    }
    jugadores.SetCells(kColValor, 0, QStringLiteral("Tarsimo"));
    jugadores.SetCells(kColDiferencia, 0, TextoIdioma(QStringLiteral("Youth"), QStringLiteral("ChartSeries3")));

    TIxoStringGrid& lista = IxoStringGridTarsimoList->Grid();
    lista.SetCells(0, 0, TextoIdioma(QStringLiteral("Matches"), QStringLiteral("LastWeeks")));
    lista.SetCells(1, 0, TextoIdioma(QStringLiteral("Matches"), QStringLiteral("LabelAverage"), QStringLiteral("Average")));
    lista.SetCells(3, 0, TextoIdioma(QStringLiteral("Tools"), QStringLiteral("AdjustedValue"), QStringLiteral("Adjusted value")));
    // value(0) gives a null pointer when the chart has no axis of that direction, so the page must
    // have been built with both axes before this runs.
    QChart* grafico = ChartTarsimo->chart();
    grafico->axes(Qt::Vertical).value(0)->setTitleText(TextoIdioma(QStringLiteral("Economy"), QStringLiteral("ChartLeftAxis")));
    grafico->axes(Qt::Horizontal).value(0)->setTitleText(TextoIdioma(QStringLiteral("Training"), QStringLiteral("LabelWeeks")));
    Series1Tarsimo->setName(TextoIdioma(QStringLiteral("Tools"), QStringLiteral("RealEvolution"), QStringLiteral("Real evolution")));
    Series2Tarsimo->setName(TextoIdioma(QStringLiteral("Tools"), QStringLiteral("AdjustedValue"), QStringLiteral("Adjusted value")));
}

// Shows the dates of the last download, presets the boxes, opens the price file and fills the
// player grid. The boxes must have their items by now: an index set on a box with too few items
// leaves it without a choice.
void TFHerramientas::IniciarTarsimo()
{
    const QString iniTarsimo = CarpetaPrograma + Ruta::IniTarsimo;
    if (QFileInfo(iniTarsimo).isFile()) {
        const IniFile tarsimo(iniTarsimo);
        LabelDownloadDate->setText(
            TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelLastDownload"), QStringLiteral("Last download"))
            + QStringLiteral(":  ") + tarsimo.ReadString(QStringLiteral("Opciones"), QStringLiteral("LastDownload"), kGuiones)
            + QStringLiteral("  (")
            + tarsimo.ReadString(QStringLiteral("Opciones"), QStringLiteral("LastServerUpdate"), kGuiones)
            + QLatin1Char(')'));
    }
    // While the flag is set the boxes' handler returns at once, so the three presets below do not
    // look up prices, least of all before the price file is open. Index 0 is the blank main skill,
    // and index 8 in the age box is 17 + 8 = 25 years.
    iniciandoTarsimo_ = true;
    ComboBoxTarsimoSelect1->setCurrentIndex(0);
    ComboBoxTarsimoSelect2->setCurrentIndex(7);
    ComboBoxTarsimoSelect3->setCurrentIndex(8);
    iniciandoTarsimo_ = false;

    // The file is read once for the whole visit of the tab.
    if (precios_.Abrir(CarpetaPrograma + Ruta::PreciosTarsimo) == TPreciosTarsimo::Estado::Danado)
        MostrarError(TextoIdioma(QStringLiteral("Tools"), QStringLiteral("MessagePriceFileDamaged"),
                                 QStringLiteral("The transfer price file cannot be read; it is left as it is:"))
                     + QLatin1Char(' ') + Ruta::PreciosTarsimo);
    if (precios_.Leido())
        CompletarJugadoresTarsimo();
    BorrarTarsimoDetalles();
}

// Works in two passes: the first copies the squad's rows that have a PlayerID, the second works
// out key, estimate and difference in the copied rows. The last row stays blank, which the drawing
// relies on: three players fill rows 1 to 3 and leave row 4 empty.
void TFHerramientas::CompletarJugadoresTarsimo()
{
    TIxoStringGrid& jugadores = IxoStringGridJugadoresTarsimo->Grid();
    jugadores.SetRowCount(2);
    // The shrunken grid keeps its row 1, so the cells of an earlier filling are emptied by hand;
    // without a squad this blank row is what remains.
    for (int col = 0; col < jugadores.ColCount(); ++col)
        jugadores.SetCells(col, 1, QString());
    // The returned pointer may point to this local grid, so it has to live until the copying is
    // done.
    TIxoStringGrid respaldo(ColJugadores::Columnas, 2, 0, 0);
    const TIxoStringGrid* plantilla = PlantillaJugadores(respaldo);
    if (!plantilla)
        return;
    for (int fila = 1; fila < plantilla->RowCount(); ++fila) {
        if (plantilla->Cells(ColJugadores::PlayerID, fila).trimmed().isEmpty())
            continue;
        // The destination is the blank last row; a new one is appended after the copy, so skipped
        // squad rows leave no gaps.
        const int destino = jugadores.RowCount() - 1;
        for (int col = 0; col <= 28; ++col) {
            QString texto = plantilla->Cells(col, fila);
            if (col == kColPlayerID)
                texto = plantilla->Cells(ColJugadores::PlayerID, fila);
            else if (col >= 15 && col <= 24)
                texto = texto.left(2);
            jugadores.SetCells(col, destino, texto);
        }
        jugadores.SetRowCount(jugadores.RowCount() + 1);
    }
    for (int fila = 1; fila < jugadores.RowCount(); ++fila) {
        if (BorrarEspacios(jugadores.Cells(kColPlayerID, fila)).isEmpty())
            continue;
        auto nivel = [&](int col) { return BorrarEspacios(jugadores.Cells(col, fila)); };
        // The key sums up the ten cells in columns 16 to 25. It is stored before the test below,
        // so the click handler finds it even for a player whose key is "0," and who gets no
        // estimate.
        const QString clave =
            TipoJugador(nivel(16), nivel(17), nivel(18), nivel(19), nivel(20), nivel(21), nivel(22), nivel(23), nivel(24), nivel(25));
        jugadores.SetCells(kColTipo, fila, clave);
        if (clave == QLatin1String("0,"))
            continue;
        const QString valor = precios_.Lista(clave, jugadores.Cells(4, fila).trimmed()).Estimacion;
        // A type and age the price file has no price for has no estimate,
        // and no difference from what the player cost.
        if (EnteroSinEspacios(valor) == 0) {
            jugadores.SetCells(kColValor, fila, QStringLiteral("-"));
            continue;
        }
        // The difference is the estimate less the purchase price: a player estimated at 150000 who
        // cost 200000 shows a negative 50000, grouped in thousands.
        jugadores.SetCells(kColValor, fila, valor);
        jugadores.SetCells(kColDiferencia, fila,
                           SepararMiles(QString::number(EnteroSinEspacios(valor)
                                                        - EnteroSinEspacios(jugadores.Cells(kColCompra, fila)))));
    }
}

// Puts labels, price list and chart back to their empty state but keeps the heading row. Both
// selection handlers call it first, because EtiquetasDesdeClave writes just the labels it has
// something for and would leave the previous player's texts in the others.
void TFHerramientas::BorrarTarsimoDetalles()
{
    for (QLabel* etiqueta : {LabelHNombre, LabelHPlayerID, LabelHEdad, LabelHTipoJugador, LabelPrincipal})
        etiqueta->setText(kGuiones);
    for (QLabel* etiqueta : LabelSecundarias)
        etiqueta->setText(kGuiones);
    TIxoStringGrid& lista = IxoStringGridTarsimoList->Grid();
    for (int fila = 1; fila < lista.RowCount(); ++fila)
        for (int col = 0; col < lista.ColCount(); ++col)
            lista.SetCells(col, fila, QString());
    Series1Tarsimo->clear();
    Series2Tarsimo->clear();
}

// Looks up one type and age and writes the result into the price list, which serves as the store
// CompletarTarsimoDetalles draws from. Besides that it returns the estimate.
QString TFHerramientas::TarsimoValor(const QString& clave, const QString& edad)
{
    const TListaPrecios precios = precios_.Lista(clave, edad);
    TIxoStringGrid& lista = IxoStringGridTarsimoList->Grid();
    lista.SetCells(0, 1, QStringLiteral("Tarsimo"));
    // The estimate fills the three columns of row 1; the chart reads it from column 3.
    for (int col = 1; col <= 3; ++col)
        lista.SetCells(col, 1, precios.Estimacion);
    // Weeks count from 1 and the arrays from 0: week 3 takes element 2 and goes to row 4.
    for (int n = 1; n <= SemanasPrecios; ++n) {
        const size_t i = size_t(n - 1);
        lista.SetCells(0, n + 1, QString::number(n));
        lista.SetCells(1, n + 1, precios.Medias[i]);
        lista.SetCells(2, n + 1, precios.Valores[i]);
        lista.SetCells(3, n + 1, precios.Ponderados[i]);
    }
    return precios.Estimacion;
}

// Fills the price list through TarsimoValor and then draws both lines from its cells, so the chart
// and the list show the same numbers. An empty key or age is passed on as it is; without prices
// the lines stay empty.
void TFHerramientas::CompletarTarsimoDetalles(const QString& clave, const QString& edad)
{
    TarsimoValor(clave, edad);
    const TIxoStringGrid& lista = IxoStringGridTarsimoList->Grid();
    Series1Tarsimo->clear();
    Series2Tarsimo->clear();
    // The chart starts at the oldest week that has a price: the weeks before
    // it have none to draw.
    int primera = SemanasPrecios;
    // Column 2 holds the real prices. When no week has one, the search ends at 0, the loop below
    // draws nothing and the estimate gets no point either.
    while (primera >= 1 && EnteroSinEspacios(lista.Cells(2, primera + 1)) == 0)
        --primera;
    double maximo = 0;
    for (int n = primera; n >= 1; --n) {
        // Week 1 is drawn rightmost, so time runs from left to right. With ten weeks, week 10
        // would stand at x = 1, week 1 at x = 10 and the estimate at x = 11.
        const double x = SemanasPrecios - n + 1;
        const double real = double(EnteroSinEspacios(lista.Cells(2, n + 1)));
        const double ajustado = double(EnteroSinEspacios(lista.Cells(3, n + 1)));
        Series1Tarsimo->append(x, real);
        Series2Tarsimo->append(x, ajustado);
        maximo = std::max({maximo, real, ajustado});
    }
    const double estimacion = double(EnteroSinEspacios(lista.Cells(3, 1)));
    if (primera >= 1)
        Series2Tarsimo->append(SemanasPrecios + 1, estimacion);
    maximo = std::max(maximo, estimacion);
    QChart* grafico = ChartTarsimo->chart();
    // The axis starts at the first drawn point: with ten weeks and week 7 the oldest priced, at 10
    // - 7 + 1 = 4.
    grafico->axes(Qt::Horizontal).value(0)->setRange(primera >= 1 ? SemanasPrecios - primera + 1 : 1, SemanasPrecios + 1);
    // A tenth of free room stays above the highest point. The fixed top of 1 keeps the range from
    // collapsing to zero height when there is no price.
    grafico->axes(Qt::Vertical).value(0)->setRange(0, maximo > 0 ? maximo * 1.1 : 1);
}

// Turns a key back into label texts. The first character is the main skill, the text after the
// last comma its level, and the characters at 2, 4, 6, 8 and 10 mark the five secondary skills, 1
// for medium and 2 for high. "3, , , , , ,7" means skill 3 at level 7 with no secondary mark.
void TFHerramientas::EtiquetasDesdeClave(const QString& clave)
{
    const int clase = clave.isEmpty() ? 0 : clave.at(0).digitValue();
    const qsizetype coma = clave.lastIndexOf(QLatin1Char(','));
    // Without a comma lastIndexOf gives -1, so the whole text is tried as the level; a text that
    // is no number becomes -1 and fails the test below.
    const int nivel = EnteroDeTexto(clave.mid(coma + 1), -1);
    // The upper limit keeps the cast to quint8 from wrapping round to another level.
    if (clase >= 1 && clase <= 5 && nivel >= 0 && nivel <= 255)
        LabelPrincipal->setText(TextoHabilidad(clase) + QStringLiteral(": ") + NombreNivel(quint8(nivel)));
    const QString secundarias[] = {
        TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelPassing"), QStringLiteral("Passing")),
        TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelSetPieces"), QStringLiteral("Set pieces")),
        TextoHabilidad(2), TextoHabilidad(3), TextoHabilidad(4)};
    for (int i = 0; i < 5; ++i) {
        const qsizetype posicion = 2 + 2 * i; // characters 3, 5, 7, 9 and 11
        // A key too short for this position yields a null character, which matches neither mark,
        // and the label is left alone.
        const QChar marca = posicion < clave.size() ? clave.at(posicion) : QChar();
        if (marca == QLatin1Char('1'))
            LabelSecundarias[size_t(i)]->setText(secundarias[i] + QStringLiteral(": ")
                                                 + TextoIdioma(QStringLiteral("Arena"), QStringLiteral("Medium"), QStringLiteral("Medium")));
        else if (marca == QLatin1Char('2'))
            LabelSecundarias[size_t(i)]->setText(secundarias[i] + QStringLiteral(": ")
                                                 + TextoIdioma(QStringLiteral("Arena"), QStringLiteral("High"), QStringLiteral("High")));
    }
}

// Serves the three boxes alike, as it reads all of them whichever changed. With a blank among them
// key and age stay empty and the page shows no prices.
void TFHerramientas::ComboBoxTarsimoSelect1Change()
{
    if (iniciandoTarsimo_)
        return;
    BorrarTarsimoDetalles();
    QString clave;
    QString edad;
    if (!ComboBoxTarsimoSelect1->currentText().isEmpty() && !ComboBoxTarsimoSelect2->currentText().isEmpty()
        && !ComboBoxTarsimoSelect3->currentText().isEmpty()) {
        // Builds a key with blank secondary marks: main skill 5 and level item 7 give "5, , , , ,
        // ,7", the layout EtiquetasDesdeClave takes apart.
        clave = QString::number(ComboBoxTarsimoSelect1->currentIndex()) + QStringLiteral(", , , , , ,")
                + QString::number(ComboBoxTarsimoSelect2->currentIndex());
        edad = ComboBoxTarsimoSelect3->currentText();
        LabelHTipoJugador->setText(clave);
        EtiquetasDesdeClave(clave);
        LabelHEdad->setText(TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelAge"), QStringLiteral("Age"))
                            + QStringLiteral(": ") + GrupoEdadPrecios(edad));
    }
    CompletarTarsimoDetalles(clave, edad);
}

// Shows the prices of the selected player from the key and age stored in his row. On the blank
// last row the key is empty and the labels keep their dashes. The closing repaint moves the
// highlight, which covers the whole row.
void TFHerramientas::IxoStringGridJugadoresTarsimoClick()
{
    BorrarTarsimoDetalles();
    const TIxoStringGrid& jugadores = IxoStringGridJugadoresTarsimo->Grid();
    const int fila = jugadores.Row();
    if (fila < 1)
        return;
    if (!jugadores.Cells(kColPlayerID, fila).isEmpty()) {
        LabelHNombre->setText(jugadores.Cells(1, fila));
        LabelHPlayerID->setText(jugadores.Cells(kColPlayerID, fila));
    }
    const QString clave = jugadores.Cells(kColTipo, fila);
    const QString edad = jugadores.Cells(4, fila).trimmed();
    LabelHTipoJugador->setText(clave);
    CompletarTarsimoDetalles(clave, edad);
    if (!clave.isEmpty() && clave != QLatin1String("0,")) {
        LabelHEdad->setText(TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelAge"), QStringLiteral("Age"))
                            + QStringLiteral(": ") + GrupoEdadPrecios(edad));
        EtiquetasDesdeClave(clave);
    }
    IxoStringGridJugadoresTarsimo->Invalidar();
}

// The blank first item makes the item index equal to the skill's number, which the key needs, and
// lets the user choose no skill.
void TFHerramientas::CompletarComboHabilidadPrincipal(QComboBox* combo)
{
    combo->clear();
    combo->addItem(QString());
    for (int clase = 1; clase <= 5; ++clase)
        combo->addItem(TextoHabilidad(clase));
}

void TFHerramientas::CompletarComboHabilidades(QComboBox* combo)
{
    CargarComboBoxSkills(combo, 20);
}

void TFHerramientas::IxoStringGridJugadoresTarsimoMouseUp(int x, int y)
{
    int col = -1;
    int row = -1;
    IxoStringGridJugadoresTarsimo->MouseToCell(x, y, col, row);
    const TIxoStringGrid& grid = IxoStringGridJugadoresTarsimo->Grid();
    // The fixed columns cannot be chosen by a click: a click on a player's
    // name still shows his prices.
    if (row >= 1 && (col == 0 || col == 1) && !grid.Cells(1, row).isEmpty()) {
        // Column 3 is the first one that can be selected, since 0 and 1 are fixed and 2 has no
        // width.
        IxoStringGridJugadoresTarsimo->SetCol(3);
        IxoStringGridJugadoresTarsimo->SetRow(row);
    }
    IxoStringGridJugadoresTarsimo->Invalidar();
}

// Paints the flag and the cells of columns 16 to 28 itself and leaves the rest to the grid. The
// heading and the blank last row are skipped.
void TFHerramientas::IxoStringGridJugadoresTarsimoDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    const TIxoStringGrid& grid = IxoStringGridJugadoresTarsimo->Grid();
    if (row < 1 || row > grid.RowCount() - 2)
        return;
    if (col == 3) {
        // The player's flag, from his country in column 2.
        Imagenes().ImageListPaises.Draw(canvas, rect.left() + 3, rect.top() + 3,
                                        int(EnteroSinEspacios(grid.Cells(2, row))));
        return;
    }
    if (col < 16 || col > 28)
        return;
    const QString& texto = grid.Cells(col, row);
    // Colours are $BBGGRR. The first matching test wins, so the purchase price keeps its colour
    // whatever it contains, and a sign in a skill outranks the column's own colour: a plain level
    // in column 19 gets 0xF0CAA6, one with a decimal separator turquoise. The selected row
    // overrides them all.
    quint32 fondo = 0xFFFFFF;
    if (col == kColCompra)
        fondo = 0xC0DCC0;
    else if (texto.contains(QLatin1Char('+')))
        fondo = ColorVerdeClaro;
    else if (texto.contains(QLatin1Char('-')))
        fondo = ColorRojoClaro;
    else if (col <= 17)
        fondo = ColorAzul;
    else if (col <= 25)
        fondo = texto.contains(SeparadorDecimal()) ? ColorTurquesa : (col <= 21 ? 0xF0CAA6 : ColorAzulClaro);
    if (row == grid.Row())
        fondo = ColorNaranjaClaro;
    canvas.fillRect(rect, ColorDesdeBGR(fondo));
    canvas.setPen(Qt::black);
    canvas.drawText(rect, Qt::AlignLeft | Qt::AlignTop, texto);
}

// Gives the squad grid to copy from: the Team tab's own when that tab exists, otherwise the
// caller's respaldo filled from disk. The caller does not own the result and must keep respaldo
// alive while using it. A table that cannot be loaded gives nullptr, and the player grid then
// stays blank.
const TIxoStringGrid* TFHerramientas::PlantillaJugadores(TIxoStringGrid& respaldo)
{
    if (FEquipo)
        return &FEquipo->IxoStringGridJugadores;
    // Without the Team tab in memory the squad comes from its table.
    respaldo.Encryption = false;
    try {
        respaldo.CargarDimensionado(CarpetaPrograma + Ruta::Players);
        return &respaldo;
    } catch (const std::exception&) {
        return nullptr;
    }
}
