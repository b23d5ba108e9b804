// The Youth squad tab's statistics page: income and costs of the academy
// per season, the weekly costs table and the chart.

#include "UCanteranos.h"
#include "EntradasCanterano.h"

#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/Graficos.h"
#include "gui/GridView.h"
#include "history/GraficosHistorial.h"
#include "youth/EstadisticasCantera.h"

#include <QCategoryAxis>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QVBoxLayout>

namespace {

const QString kYouth = QStringLiteral("Youth");
const QString kGeneral = QStringLiteral("General");

// The plain text format shows a text from the language file letter by letter, so a "<" in it is
// never taken for markup.
QLabel* Etiqueta(QWidget* padre, const QString& texto = QString())
{
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

// Pads 0 to 9 to two digits, so 7 gives "07". 12 stays "12" and a negative number keeps its own
// form.
QString DosCifras(int n)
{
    return n >= 0 && n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
}

// With nothing to divide by, the answer is a bare "0" whatever the decimals asked for, so callers
// can pass the size of an empty list. The division is done in double: 10 over 4 reaches
// FormatoFijo as 2.5, not 2.
QString Media(qint64 total, qint64 n, int decimales)
{
    if (n <= 0)
        return QStringLiteral("0");
    return FormatoFijo(double(total) / double(n), decimales, 15);
}

// A role average with no player yet: zero with one decimal, written with the
// system's decimal separator like the averages beside it.
QString MediaCero()
{
    return FormatoFijo(0.0, 1);
}

} // namespace

// Builds the widgets with empty captions and "0" totals. LeerIdiomaEstadisticas then gives them
// their texts and CalcularEstadisticas their figures; both use the pointers set here, so this must
// run first. The page has no parent yet, so the caller has to place it.
QWidget* TFCanteranos::CrearPaginaEstadisticas()
{
    auto* pagina = new QWidget;
    auto* rejilla = new QGridLayout(pagina);
    // Takes the member pointer by reference, so one call creates the table, stores it in the class
    // and hands it on to the layout.
    const auto vista = [&](int columnas, TIxoStringGridView*& v) {
        v = new TIxoStringGridView(columnas, 2, 0, 1, pagina);
        v->Grid().Encryption = false;
        return v;
    };
    // Captions are numbered in the order they are created: 0 and 1 for the income totals, 2 to 11
    // for the roles in pairs of total and average, 12 and 13 over the cost tables, 14 to 16 for
    // the cost totals, 17 and 18 for the club's start. LeerIdiomaEstadisticas sets texts by these
    // numbers, so a caption added or moved here must be moved there too.
    int caption = 0;
    const auto nuevoCaption = [&] { return CaptionEstadisticas[size_t(caption++)] = Etiqueta(pagina); };

    // The income across the page's width, its totals beside its seasons,
    // so every column and several seasons show at the default size.
    auto* ingresos = new QGroupBox(pagina);
    auto* columnaIngresos = new QHBoxLayout(ingresos);
    // The table is created as a child of the page, but adding it to this layout makes the group
    // box its parent. LeerIdiomaEstadisticas finds the box again through that parent.
    columnaIngresos->addWidget(vista(8, IxoStringGridCanteranosIngresos), 1);
    auto* totales = new QGridLayout;
    LabelTotalIngresos = Etiqueta(ingresos, QStringLiteral("0"));
    LabelMediaIngresos = Etiqueta(ingresos, QStringLiteral("0"));
    totales->addWidget(nuevoCaption(), 0, 0);
    totales->addWidget(LabelTotalIngresos, 0, 1);
    totales->addWidget(nuevoCaption(), 0, 2);
    totales->addWidget(LabelMediaIngresos, 0, 3);
    for (size_t k = 0; k < 5; ++k) {
        LabelTotalRoles[k] = Etiqueta(ingresos, QStringLiteral("0"));
        LabelMediaRoles[k] = Etiqueta(ingresos, MediaCero());
        totales->addWidget(nuevoCaption(), 1 + int(k), 0);
        totales->addWidget(LabelTotalRoles[k], 1 + int(k), 1);
        totales->addWidget(nuevoCaption(), 1 + int(k), 2);
        totales->addWidget(LabelMediaRoles[k], 1 + int(k), 3);
    }
    // The captions in this inner layout still belong to the page; joining it to the box's layout
    // moves them into the box.
    columnaIngresos->addLayout(totales);
    rejilla->addWidget(ingresos, 0, 0, 1, 2);

    auto* gastos = new QGroupBox(pagina);
    auto* columnaGastos = new QGridLayout(gastos);
    columnaGastos->addWidget(nuevoCaption(), 0, 0);
    columnaGastos->addWidget(vista(3, IxoStringGridCanteranosGastos1), 1, 0);
    columnaGastos->addWidget(nuevoCaption(), 0, 1);
    columnaGastos->addWidget(vista(2, IxoStringGridCanteranosGastos2), 1, 1);
    // Each table shows all its columns whole ("per week" too), beside its
    // vertical scroll bar.
    for (TIxoStringGridView* v : {IxoStringGridCanteranosGastos1, IxoStringGridCanteranosGastos2})
        v->setMinimumWidth(v->TamanoCompleto().width() + v->verticalScrollBar()->sizeHint().width());
    LabelGastosTotales = Etiqueta(gastos, QStringLiteral("0"));
    LabelGastoMedioTemporada = Etiqueta(gastos, QStringLiteral("0"));
    LabelGastoMedioSemanal = Etiqueta(gastos, QStringLiteral("0"));
    // Rows 0 and 1 hold the headings and the tables. The counter then gives rows 2 to 4 to the
    // totals, 5 to the weekly cost box, 6 to the warning and 7 to the club's start.
    int fila = 2;
    for (QLabel* l : {LabelGastosTotales, LabelGastoMedioTemporada, LabelGastoMedioSemanal}) {
        columnaGastos->addWidget(nuevoCaption(), fila, 0);
        columnaGastos->addWidget(l, fila++, 1);
    }
    LabelCanteranosGastoSemanal = Etiqueta(gastos);
    ComboBoxCanteranosGastoSemanal = new QComboBox(gastos);
    // Must stay editable: the connection at the end of this method uses lineEdit(), which is null
    // for a box that is not.
    ComboBoxCanteranosGastoSemanal->setEditable(true);
    // Typed amounts are checked and listed by the tab's own handlers (on
    // Return and on leaving the box), never added unchecked by the box.
    ComboBoxCanteranosGastoSemanal->setInsertPolicy(QComboBox::NoInsert);
    // Both start disabled. A click on a week with a cost enables them, and leaving the box
    // disables them again.
    LabelCanteranosGastoSemanal->setEnabled(false);
    ComboBoxCanteranosGastoSemanal->setEnabled(false);
    columnaGastos->addWidget(LabelCanteranosGastoSemanal, fila, 0);
    columnaGastos->addWidget(ComboBoxCanteranosGastoSemanal, fila++, 1);
    LabelCosteNoValido = AvisoPagina(gastos);
    columnaGastos->addWidget(LabelCosteNoValido, fila++, 0, 1, 2);
    auto* inicio = new QGroupBox(gastos);
    auto* filaInicio = new QGridLayout(inicio);
    LabelInicioTemporada = Etiqueta(inicio);
    LabelInicioSemana = Etiqueta(inicio);
    filaInicio->addWidget(nuevoCaption(), 0, 0);
    filaInicio->addWidget(LabelInicioTemporada, 0, 1);
    filaInicio->addWidget(nuevoCaption(), 1, 0);
    filaInicio->addWidget(LabelInicioSemana, 1, 1);
    LabelInicioDesconocido = Etiqueta(inicio);
    LabelInicioDesconocido->setWordWrap(true);
    LabelInicioDesconocido->setVisible(false);
    filaInicio->addWidget(LabelInicioDesconocido, 2, 0, 1, 2);
    LabelCostesPorDefecto = Etiqueta(inicio);
    LabelCostesPorDefecto->setWordWrap(true);
    LabelCostesPorDefecto->setVisible(false);
    filaInicio->addWidget(LabelCostesPorDefecto, 3, 0, 1, 2);
    columnaGastos->addWidget(inicio, fila, 0, 1, 2);
    rejilla->addWidget(gastos, 1, 1);

    // Both axes label their marks themselves: the bottom one with seasons,
    // the left one with grouped amounts.
    Chart1 = NuevoGrafico(pagina, true);
    for (const Qt::Alignment lado : {Qt::AlignBottom, Qt::AlignLeft}) {
        QChart* grafico = Chart1->chart();
        QAbstractAxis* viejo = grafico->axes(lado == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical).value(0);
        // removeAxis gives the axis back to the caller, so it has to be deleted here. The exchange
        // is done before the series are created, since a series follows just the axes it has been
        // attached to.
        grafico->removeAxis(viejo);
        delete viejo;
        auto* eje = new QCategoryAxis(grafico);
        eje->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        eje->setTruncateLabels(false);
        grafico->addAxis(eje, lado);
    }
    // Colours and widths go by series number: 0 income, 1 costs, 2 balance of the season, 3 the
    // flat zero line, 4 running balance. The values array in CalcularEstadisticas uses the same
    // order.
    const QColor colores[5] = {ColorDesdeBGR(0x00C400), Qt::red, Qt::blue, Qt::black, Qt::magenta};
    const int anchos[5] = {2, 2, 3, 2, 3};
    for (size_t i = 0; i < Series.size(); ++i)
        Series[i] = NuevaSerie(Chart1, colores[i], anchos[i]);
    // The balance of each season and the running balance show their values.
    new TEtiquetasValores(Chart1->chart(), {Series[2], Series[4]});
    // The chart under the income, beside the costs.
    rejilla->addWidget(Chart1, 1, 0);
    rejilla->setColumnStretch(0, 1);
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(0, 2);
    rejilla->setRowStretch(1, 3);

    IxoStringGridCanteranosGastos2->OnClick = [this] { IxoStringGridCanteranosGastos2Click(); };
    AlCambiarCombo(ComboBoxCanteranosGastoSemanal, [this] { ComboBoxCanteranosGastoSemanalChange(); });
    // editingFinished comes with Return as well as with the loss of focus, so the exit handler
    // runs in both cases.
    connect(ComboBoxCanteranosGastoSemanal->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { EjecutarManejador([this] { ComboBoxCanteranosGastoSemanalExit(); }); });
    return pagina;
}

// Needs the page to be built already. It can run again for another language, but the list of
// weekly costs then starts afresh and loses the amounts typed into it.
void TFCanteranos::LeerIdiomaEstadisticas()
{
    const auto t = [](const QString& seccion, const char* clave, const char* porDefecto = "") {
        return TextoIdioma(seccion, QLatin1String(clave), QLatin1String(porDefecto));
    };
    // The cast holds only while the group box is the table's direct parent; a widget put between
    // them would make it null.
    qobject_cast<QGroupBox*>(IxoStringGridCanteranosIngresos->parentWidget())->setTitle(t(kYouth, "LabelIncomes", "Incomes"));
    qobject_cast<QGroupBox*>(IxoStringGridCanteranosGastos1->parentWidget())->setTitle(t(kYouth, "LabelCosts", "Costs"));
    // Listed in the order in which CrearPaginaEstadisticas creates the captions, so each key's
    // position is its caption number.
    const char* claves[17] = {"LabelTotalIncomes",      "LabelAverageIncomes",    "LabelTotalPlumbers",
                              "LabelAveragePlumbers",   "LabelTotalSaleables",    "LabelAverageSaleables",
                              "LabelTotalAcceptables",  "LabelAverageAcceptables", "LabelTotalPromising",
                              "LabelAveragePromising",  "LabelTotalCracks",       "LabelAverageCracks",
                              "LabelSeasonCosts",       "LabelWeeklyCosts",       "LabelTotalCosts",
                              "LabelAverageCosts",      "LabelAverageCostsWeek"};
    for (size_t i = 0; i < 17; ++i)
        CaptionEstadisticas[i]->setText(TextoIdioma(kYouth, QLatin1String(claves[i])));
    CaptionEstadisticas[17]->setText(t(kGeneral, "LabelSeason", "Season") + QLatin1Char(':'));
    CaptionEstadisticas[18]->setText(t(kGeneral, "LabelWeek", "Week") + QLatin1Char(':'));
    qobject_cast<QGroupBox*>(LabelInicioTemporada->parentWidget())->setTitle(t(kGeneral, "LabelTeamStart"));
    LabelInicioDesconocido->setText(t(kYouth, "LabelStartUnknown",
                                      "The start of the club's data is not recorded, so no week of cost is filled in."));
    LabelCostesPorDefecto->setText(t(kYouth, "MessageCostsDefault"));
    LabelCanteranosGastoSemanal->setText(t(kYouth, "LabelWeeklyInvestment"));
    // The column number is appended to the key, so the eight columns read StringGrid20 to
    // StringGrid27. The two cost tables do the same with StringGrid3 and StringGrid4.
    for (int c = 0; c < 8; ++c)
        IxoStringGridCanteranosIngresos->Grid().SetCells(c, 0, TextoIdioma(kYouth, QStringLiteral("StringGrid2") + QString::number(c)));
    for (int c = 0; c < 3; ++c)
        IxoStringGridCanteranosGastos1->Grid().SetCells(c, 0, TextoIdioma(kYouth, QStringLiteral("StringGrid3") + QString::number(c)));
    for (int c = 0; c < 2; ++c)
        IxoStringGridCanteranosGastos2->Grid().SetCells(c, 0, TextoIdioma(kYouth, QStringLiteral("StringGrid4") + QString::number(c)));
    // The order matters: CalcularEstadisticas takes item 3, the 200000 entry, as the weekly cost
    // when no week is stored. Blanks are removed so that the items can be compared with the plain
    // digits of a typed amount.
    ComboBoxCanteranosGastoSemanal->clear();
    ComboBoxCanteranosGastoSemanal->addItem(QStringLiteral("0"));
    for (const char* krona : {"50000", "100000", "200000"})
        ComboBoxCanteranosGastoSemanal->addItem(BorrarEspacios(MonedaUsuario(QLatin1String(krona))));
    Series[0]->setName(t(kYouth, "ChartSeries1"));
    Series[1]->setName(t(kYouth, "ChartSeries2"));
    Series[2]->setName(t(QStringLiteral("Economy"), "LabelBalanceSeason"));
    Series[4]->setName(t(QStringLiteral("Economy"), "LabelBalance"));
    // The zero line is only a guide for the eye, so it gets no name and its legend entry is
    // hidden.
    if (auto* marcador = Chart1->chart()->legend()->markers(Series[3]).value(0))
        marcador->setVisible(false);
    // Chart and axis titles are drawn as HTML, so the texts are escaped to keep "<" and "&" as
    // they are.
    Chart1->chart()->setTitle(t(kYouth, "ChartTitle").toHtmlEscaped());
    EjeY(Chart1)->setTitleText(t(kYouth, "ChartLeftAxis").toHtmlEscaped());
    EjeX(Chart1)->setTitleText(t(kYouth, "ChartBottomAxis").toHtmlEscaped());
}

// Works in an order that must be kept: income by season from the squad table, then the weekly
// costs brought up to this week and saved, then costs by season from that completed table, and
// last the chart from both lists. It reads the club's start from its labels and the default cost
// from the box, so the texts must have been loaded.
void TFCanteranos::CalcularEstadisticas()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on every way out, including the early return without
    // chart data and an exception.
    struct Cursor {
        ~Cursor() { QGuiApplication::restoreOverrideCursor(); }
    } restaurar;

    // Income per season of promotion.
    std::array<QString, 5> roles;
    for (int k = 1; k <= 5; ++k)
        roles[size_t(k - 1)] = ComboBoxRol->itemText(k - 1);
    const auto ingresos = IngresosCantera(IxoStringGridCanteranos->Grid(), roles);
    TIxoStringGrid& gIngresos = IxoStringGridCanteranosIngresos->Grid();
    // One row for the headings, one per season and a blank one at the end: three seasons make five
    // rows, with data in rows 1 to 3.
    gIngresos.SetRowCount(int(ingresos.size()) + 2);
    qint64 totalVentas = 0;
    std::array<qint64, 5> totalRoles{};
    for (size_t i = 0; i < ingresos.size(); ++i) {
        const TIngresoCantera& f = ingresos[i];
        const int r = int(i) + 1;
        gIngresos.SetCells(0, r, DosCifras(f.temporada));
        gIngresos.SetCells(1, r, QString::number(f.vendidos));
        for (size_t k = 0; k < 5; ++k) {
            gIngresos.SetCells(2 + int(k), r, QString::number(f.roles[k]));
            totalRoles[k] += f.roles[k];
        }
        gIngresos.SetCells(7, r, SepararMiles(QString::number(f.ventas)));
        totalVentas += f.ventas;
    }
    // The last row could still hold a season from a longer earlier list, so it is emptied.
    for (int c = 0; c < 8; ++c)
        gIngresos.SetCells(c, gIngresos.RowCount() - 1, QString());
    const qint64 temporadas = qint64(ingresos.size());
    LabelTotalIngresos->setText(SepararMiles(QString::number(totalVentas)).trimmed());
    LabelMediaIngresos->setText(SepararMiles(Media(totalVentas, temporadas, 0)).trimmed());
    // Averages are per season in the list: 3 players over 2 seasons give 1.5. A role with no
    // player takes the zero with a decimal, as Media would give a bare "0" for an empty list.
    for (size_t k = 0; k < 5; ++k) {
        LabelTotalRoles[k]->setText(QString::number(totalRoles[k]));
        LabelMediaRoles[k]->setText(totalRoles[k] == 0 ? MediaCero() : Media(totalRoles[k], temporadas, 1));
    }

    // The weekly costs up to this week; the newest week costs the current
    // investment (or, unknown, what the week before cost).
    // A table that could not be read gets no week: it would be lost at the
    // next start. With no week stored and no recorded start of the club,
    // no week is invented either.
    TIxoStringGrid& costes = IxoStringGridCanteranosGastos2->Grid();
    // Puts the newest week in row 1, where the code below looks for the last stored week and its
    // cost.
    OrdenarFilasPorSemana(costes, 0, false);
    const QString hoy = SemanaHoy();
    // Two rows are just the headings and the blank row, so the table counts as having no weeks.
    const bool sinSemanas = costes.RowCount() <= 2 || costes.Cells(0, 1).isEmpty();
    // The club's start matters only when no week is stored; otherwise filling goes on from the
    // newest week.
    const bool inicioDesconocido =
        sinSemanas && !InicioCanteraConocido(LabelInicioTemporada->text(), LabelInicioSemana->text());
    LabelInicioDesconocido->setVisible(inicioDesconocido);
    if (!inicioDesconocido && !TablaNoLeida(costes, RutaCanteranos::YouthCosts)) {
        QString ultima;
        QString relleno;
        qint64 inversion = 0;
        const bool conInversion = TextoAEntero(BorrarEspacios(EditInversion->text()), inversion);
        if (sinSemanas) {
            ultima = LabelInicioTemporada->text() + QLatin1Char('-') + LabelInicioSemana->text();
            // With no earlier week to copy, the missing weeks get item 3 of the list, and the
            // message about default costs is shown.
            relleno = SepararMiles(ComboBoxCanteranosGastoSemanal->itemText(3));
            LabelCostesPorDefecto->setVisible(true);
        } else {
            ultima = costes.Cells(0, 1);
            // One amount serves all the missing weeks: after three weeks away and a readable
            // investment of 30000, each of the three gets 30000. If the investment is not a
            // number, they repeat the cost of the newest stored week.
            relleno = conInversion ? SepararMiles(QString::number(inversion)) : costes.Cells(1, 1);
        }
        QStringList semanas;
        // If the weeks cannot be worked out the list stays empty: no row is added, and the rest of
        // the calculation goes on with the stored weeks.
        try {
            semanas = SemanasHasta(ultima, hoy);
        } catch (...) {
        }
        // The loop writes to the last row, so there must be one below the headings; with a single
        // row the first week would overwrite them.
        if (costes.RowCount() < 2)
            costes.SetRowCount(2);
        for (const QString& semana : semanas) {
            // Fills the blank last row and then adds a new one: with 4 rows the week goes to row 3
            // and the count becomes 5.
            const int r = costes.RowCount() - 1;
            costes.SetCells(0, r, semana);
            costes.SetCells(1, r, relleno);
            costes.SetRowCount(r + 2);
        }
        // The new weeks were added at the bottom. They must be sorted before the next step, which
        // takes row 1 for the newest week and gives it the current investment, even over a cost
        // stored there before.
        OrdenarFilasPorSemana(costes, 0, false);
        if (conInversion && !costes.Cells(0, 1).isEmpty())
            costes.SetCells(1, 1, SepararMiles(QString::number(inversion)));
        GuardarDatos();
    }

    // Costs per season.
    int temporadaHoy = 0, semanaHoy = 0, temporadaInicio = 0, semanaInicio = 0;
    PartirTemporadaSemana(hoy, temporadaHoy, semanaHoy);
    PartirTemporadaSemana(LabelInicioTemporada->text() + QLatin1Char('-') + LabelInicioSemana->text(), temporadaInicio,
                          semanaInicio);
    // Comes after the filling above, so the weeks just added count in their seasons.
    const auto gastos = GastosCantera(costes, temporadaHoy, semanaHoy, temporadaInicio, semanaInicio);
    TIxoStringGrid& gGastos = IxoStringGridCanteranosGastos1->Grid();
    gGastos.SetRowCount(int(gastos.size()) + 2);
    qint64 totalGastos = 0;
    for (size_t i = 0; i < gastos.size(); ++i) {
        const int r = int(i) + 1;
        gGastos.SetCells(0, r, DosCifras(gastos[i].temporada));
        gGastos.SetCells(1, r, SepararMiles(QString::number(gastos[i].suma)));
        gGastos.SetCells(2, r, SepararMiles(Media(gastos[i].suma, gastos[i].semanas, 0)));
        totalGastos += gastos[i].suma;
    }
    for (int c = 0; c < 3; ++c)
        gGastos.SetCells(c, gGastos.RowCount() - 1, QString());
    // Counts the filled rows from row 1 to the first one without a week, so the blank last row
    // does not lower the weekly average.
    int semanasCoste = 0;
    while (semanasCoste + 1 < costes.RowCount() && !costes.Cells(0, semanasCoste + 1).isEmpty())
        ++semanasCoste;
    LabelGastosTotales->setText(SepararMiles(QString::number(totalGastos)).trimmed());
    LabelGastoMedioTemporada->setText(SepararMiles(Media(totalGastos, qint64(gastos.size()), 0)).trimmed());
    LabelGastoMedioSemanal->setText(SepararMiles(Media(totalGastos, semanasCoste, 0)).trimmed());

    // The chart, from the first season of either list to the last.
    for (QLineSeries* s : Series) {
        s->clear();
        // Every line starts at the origin; the first season stands at 1.
        s->append(0, 0);
    }
    // Without data the chart shows its title and legend alone.
    const bool sinDatos = ingresos.empty() || gastos.empty();
    EjeX(Chart1)->setVisible(!sinDatos);
    EjeY(Chart1)->setVisible(!sinDatos);
    if (sinDatos) {
        Chart1->chart()->setTitle((TextoIdioma(kYouth, QStringLiteral("ChartTitle")) + QStringLiteral("  ")
                                   + TextoIdioma(kYouth, QStringLiteral("ChartNoData")))
                                      .toHtmlEscaped());
        return;
    }
    // Both lists run from the newest season to the oldest. With income for 45 down to 42 and costs
    // for 46 down to 44, the chart goes from 42 to 46.
    const int primera = std::min(ingresos.back().temporada, gastos.back().temporada);
    const int ultimaTemporada = std::max(ingresos.front().temporada, gastos.front().temporada);
    qint64 acumulado = 0;
    // Starting from 0 and 1 keeps the zero line in view and gives the axis some height even if all
    // the amounts are zero.
    double minimo = 0, maximo = 1;
    for (int s = primera; s <= ultimaTemporada; ++s) {
        // A season missing from a list counts as zero there, so the running balance continues
        // without a gap. Income 100 and costs 300 give -200; a next season of 500 and 100 gives
        // 400 and a running balance of 200.
        qint64 ingreso = 0, coste = 0;
        for (const auto& f : ingresos)
            if (f.temporada == s)
                ingreso = f.ventas;
        for (const auto& f : gastos)
            if (f.temporada == s)
                coste = f.suma;
        acumulado += ingreso - coste;
        const double x = s - primera + 1;
        const qint64 valores[5] = {ingreso, coste, ingreso - coste, 0, acumulado};
        for (size_t k = 0; k < 5; ++k) {
            Series[k]->append(x, double(valores[k]));
            minimo = std::min(minimo, double(valores[k]));
            maximo = std::max(maximo, double(valores[k]));
        }
    }
    // The bottom axis names the season of each point.
    primeraTemporadaGrafico_ = primera;
    auto* ejeX = qobject_cast<QCategoryAxis*>(EjeX(Chart1));
    // The old labels go first, as the axis takes a label only once and its values must rise.
    // categoriesLabels returns a copy, so removing labels does not disturb the loop.
    for (const QString& etiqueta : ejeX->categoriesLabels())
        ejeX->remove(etiqueta);
    const int puntos = ultimaTemporada - primera + 1;
    // For seasons 42 to 46 there are 5 points and 6 labels: 41 under the origin, then 42 at 1 up
    // to 46 at 5.
    for (int x = 0; x <= puntos; ++x)
        ejeX->append(Chart1GetAxisLabel(x), x);
    ejeX->setStartValue(0);
    ejeX->setRange(0, puntos);
    // Room above and below for the value labels.
    const double margen = (maximo - minimo) * 0.08;
    EjeDeImportes(qobject_cast<QCategoryAxis*>(EjeY(Chart1)), minimo - margen, maximo + margen);
}

// Undoes the position given to a season in CalcularEstadisticas: with 42 as the first season,
// point 1 is 42 and point 0 is 41.
QString TFCanteranos::Chart1GetAxisLabel(int punto) const
{
    return QString::number(primeraTemporadaGrafico_ + punto - 1);
}

// Opens the chosen week's cost for editing. The headings, a row without a cost and a table that
// could not be read are refused, so the box stays as it was.
void TFCanteranos::IxoStringGridCanteranosGastos2Click()
{
    const TIxoStringGrid& costes = IxoStringGridCanteranosGastos2->Grid();
    const int fila = costes.Row();
    if (fila < 1 || fila >= costes.RowCount() || costes.Cells(1, fila).isEmpty()
        || TablaNoLeida(costes, RutaCanteranos::YouthCosts))
        return;
    LabelCanteranosGastoSemanal->setEnabled(true);
    ComboBoxCanteranosGastoSemanal->setEnabled(true);
    // The flag makes the change handler return at once; otherwise merely showing a cost would
    // store it and calculate the whole page again.
    cargando_ = true;
    ComboBoxCanteranosGastoSemanal->setEditText(BorrarEspacios(costes.Cells(1, fila)));
    cargando_ = false;
    // With the focus in the box, moving elsewhere ends the edit and runs the exit handler.
    ComboBoxCanteranosGastoSemanal->setFocus();
}

// Checks the text, writes it to the chosen week and lets CalcularEstadisticas sort, save and
// redraw. A text that is no amount leaves the table as it is and shows the warning.
void TFCanteranos::ComboBoxCanteranosGastoSemanalChange()
{
    if (cargando_)
        return;
    const QString texto = EntradaCanterano::SinBlancos(ComboBoxCanteranosGastoSemanal->currentText());
    // Digits only: a negative cost, letters or a hexadecimal text are no
    // week's cost, and nothing is stored.
    const std::optional<qint64> leido = EntradaCanterano::Cantidad(texto);
    if (!leido) {
        LabelCosteNoValido->setText(QLatin1Char('"') + texto + TextoIdioma(kYouth, QStringLiteral("MessageNoValidCost")));
        LabelCosteNoValido->setVisible(true);
        return;
    }
    LabelCosteNoValido->setVisible(false);
    const qint64 coste = *leido;
    TIxoStringGrid& costes = IxoStringGridCanteranosGastos2->Grid();
    const int fila = costes.Row();
    // The last row is the blank one, so a cost is not written there; it would have no week.
    if (fila >= 1 && fila < costes.RowCount() - 1)
        costes.SetCells(1, fila, SepararMiles(QString::number(coste)));
    // A typed amount joins the list of investments once.
    const QString valor = QString::number(coste);
    if (ComboBoxCanteranosGastoSemanal->findText(valor) < 0)
        ComboBoxCanteranosGastoSemanal->addItem(valor);
    CalcularEstadisticas();
}

// Stores a typed cost through the change handler and closes the box until the next click on a
// week.
void TFCanteranos::ComboBoxCanteranosGastoSemanalExit()
{
    if (ComboBoxCanteranosGastoSemanal->isEnabled()) {
        // Return ends the typing too: a typed cost is stored here, once.
        const TIxoStringGrid& costes = IxoStringGridCanteranosGastos2->Grid();
        const int fila = costes.Row();
        const QString texto = BorrarEspacios(ComboBoxCanteranosGastoSemanal->currentText());
        // Both texts are compared without blanks, so "50 000" in the table equals "50000" in the
        // box. An amount that the change handler has already stored is therefore not stored and
        // calculated twice.
        if (fila >= 1 && fila < costes.RowCount() - 1 && texto != BorrarEspacios(costes.Cells(1, fila)))
            ComboBoxCanteranosGastoSemanalChange();
    }
    LabelCanteranosGastoSemanal->setEnabled(false);
    ComboBoxCanteranosGastoSemanal->setEnabled(false);
}
