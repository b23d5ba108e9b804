// The sales summary and its chart, and the row handlers of the history
// tables: a click enables the clicked table's delete button, which removes
// the chosen row from the table and its file after asking.

#include "squad/UEquipo.h"
#include "gui/Graficos.h"

#include "history/GraficosHistorial.h"
#include "history/UEquipoHistoria.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"
#include "foundation/UTablas.h"
#include "platform/Messages.h"
#include "foundation/Ajustes.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

// Builds the sales summary, its bar chart and the transfer lists under the sales and purchases
// tables, and handles clicks, deletions and header sorts. Creation comes first, since captions,
// figures and clicks need its widgets; the language method then fills the texts. The fifteen
// summary labels link the summary to the chart, which reads its figures back from their text.
// Tables and delete buttons are paired in one lookup, used both when a click enables a button and
// when that button removes a row. The two tables share one sort direction, OrdenAscendente.
void TFEquipo::CrearPaginasVentas()
{
    auto* datos = CajaDe(TabSheetVentasDatos, QBoxLayout::LeftToRight);
    for (int g = 0; g < 3; ++g) {
        auto* caja = new QGroupBox(TabSheetVentasDatos);
        GruposVentas[size_t(g)] = caja;
        auto* rejilla = new QGridLayout(caja);
        for (int i = 0; i < 5; ++i) {
            // Five figures per group in one flat array: group 2, row 3 is index 13. The summary
            // and the chart rely on this same order.
            const size_t k = size_t(g * 5 + i);
            TitulosVentas[k] = EtiquetaPlana(caja, QString());
            LabelsVentas[k] = EtiquetaPlana(caja, QString());
            LabelsVentas[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rejilla->addWidget(TitulosVentas[k], i, 0);
            rejilla->addWidget(LabelsVentas[k], i, 1);
        }
        datos->addWidget(caja);
    }
    datos->addStretch(1);

    auto* grafico = new QChart;
    SeriesVentas = new QBarSeries(grafico);
    // The position in the series is what identifies a set later: 0 holds the costs, 1 the sales.
    // The names stay empty until LeerIdiomaVentas sets them.
    SeriesVentas->append(new QBarSet(QString()));
    SeriesVentas->append(new QBarSet(QString()));
    grafico->addSeries(SeriesVentas);
    auto* categorias = new QBarCategoryAxis(grafico);
    auto* eje = new QValueAxis(grafico);
    EjeDeEnteros(eje);
    grafico->addAxis(categorias, Qt::AlignBottom);
    grafico->addAxis(eje, Qt::AlignLeft);
    // The series and both axes must already belong to the chart, or Qt refuses to attach them.
    SeriesVentas->attachAxis(categorias);
    SeriesVentas->attachAxis(eje);
    ChartVentas = new QChartView(grafico, TabSheetVentasGrafico);
    ChartVentas->setMinimumHeight(160);
    CajaDe(TabSheetVentasGrafico)->addWidget(ChartVentas);

    ButtonBorrarJugador = new QPushButton(TabSheetVentas);
    CajaDe(TabSheetVentas)->insertWidget(1, ButtonBorrarJugador, 0, Qt::AlignLeft);
    ButtonBorrarJugadorCompras = new QPushButton(TabSheetCompras);
    CajaDe(TabSheetCompras)->addWidget(ButtonBorrarJugadorCompras, 0, Qt::AlignLeft);

    // The chosen player's transfers, below each table.
    const auto lista = [](QWidget* hoja, QLabel*& titulo, QLabel*& jugador, TIxoStringGridView*& vista, int columnas,
                              int posicion) {
        auto* fila = new QHBoxLayout;
        titulo = EtiquetaPlana(hoja, QString());
        jugador = EtiquetaPlana(hoja, QStringLiteral("-----"));
        jugador->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
        fila->addWidget(titulo);
        fila->addWidget(jugador);
        fila->addStretch(1);
        vista = TablaHistorial(columnas, 1, hoja);
        vista->setMaximumHeight(130);
        auto* caja = CajaDe(hoja);
        caja->insertLayout(posicion, fila);
        caja->insertWidget(posicion + 1, vista);
        // The paint handler outlives this call, so it keeps its own copy of the pointer rather
        // than the reference parameter.
        TIxoStringGridView* propia = vista;
        vista->OnDrawCell = [propia](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
            const QString texto = propia->Grid().Cells(col, row);
            // Read at each paint, so a changed club name shows at the next one. A cell must equal
            // the whole name to be highlighted.
            const QString club = Ajustes().Team;
            if (!texto.isEmpty() && texto == club)
                PintarCelda(canvas, rect, ColorNaranjaClaro, texto);
        };
    };
    // Position 2 puts the caption row at index 2 of the sheet's layout and the table at 3. The
    // purchases list has seven columns because a narrow column 0 comes before the six that the
    // sales list shows.
    lista(TabSheetVentas, LabelTransferencias, LabelJugador, IxoStringGridTransferencias, 6, 2);
    lista(TabSheetCompras, LabelTransferenciasCompras, LabelJugadorCompras, IxoStringGridTransferenciasCompras, 7, 2);
    AnchosColumnas(IxoStringGridTransferencias, {{0, 75}, {1, 45}, {2, 140}, {3, 140}, {4, 80}, {5, 60}});
    AnchosColumnas(IxoStringGridTransferenciasCompras,
                   {{0, 6}, {1, 75}, {2, 45}, {3, 140}, {4, 140}, {5, 80}, {6, 60}});
    PageControlVentasDatos->setMinimumHeight(260);
    // Both buttons start disabled; a click on a filled row of their table enables them.
    for (QPushButton* boton : {ButtonBorrarJugador, ButtonBorrarJugadorCompras}) {
        boton->setEnabled(false);
        AlPulsar(boton, [this, boton] { ButtonBorrarJugadorClick(boton); });
    }
    for (TIxoStringGridView* vista : {IxoStringGridVentas, IxoStringGridCompras}) {
        vista->OnClick = [this, vista] { IxoStringGridVentasClick(vista); };
        // The player's flag and specialty, drawn as the players grid draws
        // them, from the hidden country and specialty columns.
        vista->OnDrawCell = [vista](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
            const TIxoStringGrid& g = vista->Grid();
            // Skips the headings and the blank last row: with RowCount 5, rows 1 to 3 are drawn.
            // Columns 3 and 6 are the picture columns.
            if (row < 1 || row > g.RowCount() - 2 || (col != 3 && col != 6))
                return;
            // A cell whose text is no whole number draws no picture, rather than the one with
            // index 0.
            int indice = 0;
            if (!TextoAEntero(BorrarEspacios(g.Cells(col == 3 ? ColTraspasos::Pais : ColTraspasos::Especialidad, row)),
                              indice))
                return;
            if (col == 3)
                Imagenes().ImageListPaises.Draw(canvas, rect.left() + 3, rect.top() + 3, indice);
            else
                Imagenes().ImageListEspecialidades.Draw(canvas, rect.left() + 1, rect.top(), indice);
        };
        vista->OnMouseUp = [this, vista](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            IxoStringGridVentasMouseUp(vista, x, y);
        };
    }
}

void TFEquipo::LeerIdiomaVentas()
{
    // Pairs of language key and fallback text. The group names serve twice, as box titles and as
    // the chart's categories, so both keep the same order.
    const char* const grupos[][2] = {{"LabelNoCost", "Without cost"}, {"LabelRest", "Rest"}, {"LabelTotal", "Total"}};
    const char* const titulos[][2] = {{"LabelNPlayers", "Number of players"},
                                      {"LabelCost", "Cost"},
                                      {"LabelSale", "Sale"},
                                      {"LabelProfit", "Profit"},
                                      {"LabelAverageProfit", "Average profit"}};
    for (int g = 0; g < 3; ++g) {
        static_cast<QGroupBox*>(GruposVentas[size_t(g)])->setTitle(TextoHistorial("Team", grupos[g][0], grupos[g][1]));
        for (int i = 0; i < 5; ++i)
            TitulosVentas[size_t(g * 5 + i)]->setText(TextoHistorial("Team", titulos[i][0], titulos[i][1]));
    }
    SeriesVentas->barSets().at(0)->setLabel(TextoHistorial("Team", "ChartSeries1", "Costs"));
    SeriesVentas->barSets().at(1)->setLabel(TextoHistorial("Team", "ChartSeries2", "Sales"));
    // A chart title is rendered as HTML, so characters such as & or < in a translation are escaped
    // to appear as typed.
    ChartVentas->chart()->setTitle(TextoHistorial("Team", "ChartTitle", "Sales").toHtmlEscaped());
    if (auto* eje = qobject_cast<QValueAxis*>(ChartVentas->chart()->axes(Qt::Vertical).value(0)))
        eje->setTitleText(TextoHistorial("Team", "ChartLeftAxis", "Money"));
    if (auto* eje = qobject_cast<QBarCategoryAxis*>(ChartVentas->chart()->axes(Qt::Horizontal).value(0))) {
        // Emptied first, so that a change of language replaces the three names instead of adding
        // to them.
        eje->clear();
        for (int g = 0; g < 3; ++g)
            eje->append(TextoHistorial("Team", grupos[g][0], grupos[g][1]));
    }
    for (QPushButton* boton : {ButtonBorrarJugador, ButtonBorrarJugadorCompras})
        boton->setText(TextoHistorial("Training", "LabelDeletePlayer", "Delete player"));
    const QString titulo = TextoHistorial("Main", "TabTransfers", "Transfers") + QLatin1Char(':');
    LabelTransferencias->setText(titulo);
    LabelTransferenciasCompras->setText(titulo);
    const char* const cabeceras[][3] = {{"Team", "StringGridCalificaciones2", "Date"}, {"General", "LabelWeek", "Week"},
                                        {"Youth", "Seller", "Seller"},                 {"Youth", "Buyer", "Buyer"},
                                        {"General", "LabelSalePrice", "Price"},        {"General", "LabelTSI", "TSI"}};
    // The purchases list is shifted one column to the right: c = 4 writes the sale price heading
    // to column 4 of the sales list and the purchase price heading to column 5 of the other.
    for (int c = 0; c < 6; ++c) {
        IxoStringGridTransferencias->Grid().SetCells(c, 0, TextoHistorial(cabeceras[c][0], cabeceras[c][1], cabeceras[c][2]));
        IxoStringGridTransferenciasCompras->Grid().SetCells(
            c + 1, 0,
            c == 4 ? TextoHistorial("General", "LabelPurchasePrice", "Purchase price")
                   : TextoHistorial(cabeceras[c][0], cabeceras[c][1], cabeceras[c][2]));
    }
    // The header rows of the sales and purchases tables: column c takes the
    // key numbered c; the purchases have their own date heading and no sale
    // price or profit.
    TIxoStringGrid& ventas = IxoStringGridVentas->Grid();
    TIxoStringGrid& compras = IxoStringGridCompras->Grid();
    for (int c = 0; c < ColTraspasos::Columnas; ++c) {
        // The flag and specialty columns take the players grid's headings.
        const QString cabecera =
            c == 3   ? TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGrid3"))
            : c == 6 ? TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGrid6"))
                     : TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGridVentas%1").arg(c));
        if (c < ventas.ColCount() && ventas.RowCount() > 0)
            ventas.SetCells(c, 0, cabecera);
        // The purchases table has the same column numbers as the sales table, so the two headings
        // without meaning there are skipped, not closed up.
        if (c != ColTraspasos::PrecioVenta && c != ColTraspasos::Beneficio && c < compras.ColCount()
            && compras.RowCount() > 0)
            compras.SetCells(c, 0, c == 0 ? TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGridCompras0"))
                                          : cabecera);
    }
}

void TFEquipo::CompletarSumaVentas()
{
    // The labels receive the figures in the order of the flat array, and CompletarGraficoVentas
    // reads them from there, so this has to run before the chart is filled.
    const std::array<QString, 15> resumen = ResumenVentas(IxoStringGridVentas->Grid());
    for (size_t i = 0; i < resumen.size(); ++i)
        LabelsVentas[i]->setText(resumen[i]);
}

void TFEquipo::CompletarGraficoVentas()
{
    std::array<QString, 15> resumen;
    for (size_t i = 0; i < resumen.size(); ++i)
        resumen[i] = LabelsVentas[i]->text();
    const auto [costes, ventas] = BarrasVentas(resumen);
    QBarSet* serieCostes = SeriesVentas->barSets().at(0);
    QBarSet* serieVentas = SeriesVentas->barSets().at(1);
    // The old bars go first; otherwise each refresh would add three more values to both sets.
    serieCostes->remove(0, serieCostes->count());
    serieVentas->remove(0, serieVentas->count());
    // Starting at 1 keeps the axis from collapsing to the range 0 to 0 when nothing was bought or
    // sold.
    qint64 maximo = 1;
    for (size_t i = 0; i < costes.size(); ++i) {
        serieCostes->append(double(costes[i]));
        serieVentas->append(double(ventas[i]));
        maximo = std::max({maximo, costes[i], ventas[i]});
    }
    // Leaves 5 % of free space above the tallest bar: a maximum of 200000 gives an axis up to
    // 210000.
    if (auto* eje = qobject_cast<QValueAxis*>(ChartVentas->chart()->axes(Qt::Vertical).value(0)))
        eje->setRange(0, double(maximo) * 1.05);
}

QPushButton* TFEquipo::BotonBorrarDe(const TIxoStringGridView* vista) const
{
    // The one place that pairs tables with buttons. A new table with a delete button has to be
    // added here and to the list in ButtonBorrarJugadorClick; with only this entry its button
    // would be enabled but remove nothing.
    const std::pair<const TIxoStringGridView*, QPushButton*> botones[] = {
        {IxoStringGridVentas, ButtonBorrarJugador},
        {IxoStringGridCompras, ButtonBorrarJugadorCompras},
        {IxoStringGridCambiosHabilidades, Button1},
        {IxoStringGridCambiosExperiencia, Button2},
        {IxoStringGridCambiosForma, Button3},
        {IxoStringGridAficionados, BotonesClub[0]},
        {IxoStringGridPopularidadAficionados, BotonesClub[1]},
        {IxoStringGridPopularidadPatrocinadores, BotonesClub[2]},
        {IxoStringGridEspiritu, BotonesClub[3]},
        {IxoStringGridConfianza, BotonesClub[4]},
        {IxoStringGridStaff, BotonesClub[5]},
    };
    for (const auto& [tabla, boton] : botones)
        if (tabla == vista)
            return boton;
    // A table without a delete button is a normal case, and callers test for null.
    return nullptr;
}

void TFEquipo::IxoStringGridVentasClick(TIxoStringGridView* vista)
{
    // All eleven buttons go off before the clicked table's own may go on, so at most one is
    // enabled and it belongs to the table clicked last.
    for (QPushButton* boton : {ButtonBorrarJugador, ButtonBorrarJugadorCompras, Button1, Button2, Button3})
        boton->setEnabled(false);
    for (QPushButton* boton : BotonesClub)
        boton->setEnabled(false);
    const TIxoStringGrid& g = vista->Grid();
    // A table that could not be read is never changed.
    if (QPushButton* boton = BotonBorrarDe(vista))
        boton->setEnabled(TablaCargada(g) && g.Row() >= g.FixedRows() && g.Row() < g.RowCount()
                          && !g.Cells(0, g.Row()).isEmpty());
    // A click on a sale or a purchase also loads that player's transfers. A sales row without a
    // player id leaves the list below as it was.
    if (vista == IxoStringGridVentas && !g.Cells(ColTraspasos::PlayerID, g.Row()).isEmpty())
        CargarTransferencias(g.Cells(ColTraspasos::PlayerID, g.Row()));
    else if (vista == IxoStringGridCompras)
        CargarTransferenciasCompras(g.Cells(ColTraspasos::PlayerID, g.Row()));
    vista->Invalidar();
}

void TFEquipo::ButtonBorrarJugadorClick(QPushButton* boton)
{
    const std::array<TIxoStringGridView*, 11> tablas = {
        IxoStringGridVentas,  IxoStringGridCompras, IxoStringGridCambiosHabilidades, IxoStringGridCambiosExperiencia,
        IxoStringGridCambiosForma, IxoStringGridAficionados, IxoStringGridPopularidadAficionados,
        IxoStringGridPopularidadPatrocinadores, IxoStringGridEspiritu, IxoStringGridConfianza, IxoStringGridStaff};
    // Works back from the button to its table through the same pairing that enabled it, so the two
    // directions cannot disagree.
    for (TIxoStringGridView* vista : tablas) {
        if (BotonBorrarDe(vista) != boton)
            continue;
        TIxoStringGrid& g = vista->Grid();
        const int fila = g.Row();
        // The question is the last condition, so the user is asked only about a row that can go.
        // Headings and the blank last row are refused before that.
        if (fila < g.FixedRows() || fila >= g.RowCount() - 1 || g.Cells(0, fila).isEmpty() || !PreguntarBorrado())
            return;
        // Kept until it is on disk: the row is found again by its cells.
        ediciones_.BorrarFila(g, fila);
        // Saved with the form's other tables: a table that was not read is
        // never written over its file.
        if (vista != IxoStringGridCompras) {
            GuardarDatos();
        } else {
            // The purchases grid is passed on its own here, while the other ten tables go through
            // GuardarDatos.
            GuardarEdicion({&g});
        }
        vista->Invalidar();
        return;
    }
}

void TFEquipo::CargarTransferencias(const QString& id)
{
    // The dashes stay when the file does not exist, fails to load or gives no name for this id, so
    // an earlier player's name is never left above the list.
    LabelJugador->setText(QStringLiteral("-----"));
    TIxoStringGrid& lista = IxoStringGridTransferencias->Grid();
    lista.SetRowCount(2);
    try {
        const QString ruta = CarpetaPrograma + Ruta::TransfersLong;
        if (QFile::exists(ruta)) {
            XmlDocument transferencias;
            transferencias.LoadFromFile(ruta);
            const QString nombre = LlenarTransferencias(transferencias, id, SemanaDeFechaOpciones, lista);
            if (!nombre.isEmpty())
                LabelJugador->setText(nombre);
        }
    } catch (...) {
    }
    IxoStringGridTransferencias->Invalidar();
}

void TFEquipo::CargarTransferenciasCompras(const QString& id)
{
    const TIxoStringGrid& compras = IxoStringGridCompras->Grid();
    // The name comes from the grid's current row and not from the id, so the caller must pass the
    // id of that same row.
    LabelJugadorCompras->setText(compras.Cells(ColTraspasos::Nombre, compras.Row()));
    try {
        // Without the shared tables object the list is left as it is; only the caption changes.
        if (FTablas)
            LlenarTransferenciasCompras(FTablas->TablaTransferenciasCompras, id, IxoStringGridTransferenciasCompras->Grid());
    } catch (...) {
    }
    IxoStringGridTransferenciasCompras->Invalidar();
}

void TFEquipo::IxoStringGridVentasMouseUp(TIxoStringGridView* vista, int x, int y)
{
    int col = -1;
    int row = -1;
    vista->MouseToCell(x, y, col, row);
    // Only the heading row sorts, and columns 2, 3, 5 and 6 do not; 3 and 6 show pictures.
    if (row != 0 || col < 0 || col == 2 || col == 3 || col == 5 || col == 6)
        return;
    TIxoStringGrid& grid = vista->Grid();
    // Copied before the flag is flipped below: the recorded edit may run later and must sort in
    // the direction this click used, not the one meant for the next.
    const bool ascendente = OrdenAscendente;
    OrdenarVentas(grid, col);
    // Flipped after sorting, so the next heading click sorts the other way, whichever of the two
    // tables it falls on.
    OrdenAscendente = !OrdenAscendente;
    // The order is kept until it is on disk, as the user's other edits.
    AnotarEdicion({&grid}, [this, &grid, col, ascendente] {
        OrdenarEnSentido(ascendente, [&] { OrdenarVentas(grid, col); });
    });
    // Comes after the edit is recorded, so that the save already knows of the new order.
    GuardarDatos();
    vista->Invalidar();
}

void TFEquipo::OrdenarVentas(TIxoStringGrid& grid, int col)
{
    // Each kind of column needs its own comparison: signed amounts, positions, skill levels and
    // ids would not order properly as plain text. The direction is no parameter; the plain sort
    // reads OrdenAscendente, so it has to be set before the call.
    if (col == ColTraspasos::Beneficio)
        OrdenarConNegativos(grid, col);
    else if (col == ColTraspasos::MejorPosicion)
        OrdenarPorPosicion(grid, col);
    else if (col >= ColTraspasos::PrimerNivel && col < ColTraspasos::PlayerID)
        OrdenarPorHabilidad(grid, col);
    else if (col == ColTraspasos::PlayerID)
        OrdenarPorPlayerID(grid, col);
    else
        grid.SortByColumn(col, OrdenAscendente);
}
