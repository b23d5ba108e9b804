// The events summary page of the Matches tab: the chances and goals, the
// injuries or the cards of the chosen club's newest stored matches, for the
// club and for its opponents, and five charts of the chances. The counting
// is ResumenEventos' work; this page shows it.

#include "UPartidos.h"
#include "gui/Graficos.h"

#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "history/UEquipoHistoria.h"
#include "matches/ResumenEventos.h"
#include "matches/UPartidosVisor.h"
#include "foundation/Ajustes.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollArea>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kMatches = QStringLiteral("Matches");
const QString kEvents = QStringLiteral("Events");
// The panels' cream background.
constexpr quint32 kCrema = 0xF0FBFF;
// Titles purple, foot lines green.
const QColor kTitulo(0x80, 0x00, 0x80);
const char* const kEstiloPie = "QLabel { color: #008000; font-style: italic; }";

// Colours are written in blue-green-red order: 0xF0FBFF is blue 0xF0, green 0xFB and red 0xFF, a
// cream, while read as RGB it would be a pale blue. The automatic fill is needed because a child
// widget does not paint its Window colour by itself; LimpiarResumenEventos switches that fill off
// again on the two total labels.
void Fondo(QWidget* widget, quint32 bgr)
{
    QPalette paleta = widget->palette();
    paleta.setColor(QPalette::Window, ColorDesdeBGR(bgr));
    paleta.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(paleta);
    widget->setAutoFillBackground(true);
}

QFrame* Panel(QWidget* padre)
{
    auto* panel = new QFrame(padre);
    panel->setFrameShape(QFrame::StyledPanel);
    Fondo(panel, kCrema);
    return panel;
}

QString Evento(const char* clave, const char* porDefecto = nullptr)
{
    return TextoIdioma(QStringLiteral("Events"), QLatin1String(clave),
                       porDefecto ? QString::fromLatin1(porDefecto) : QString());
}

QString Ocasiones()
{
    return TextoIdioma(QStringLiteral("Matches"), QStringLiteral("LabelChances"));
}

// Row names of the chances view after the total, by FilaOcasiones.
struct NombreFila {
    // Index of the row in the title and count label arrays.
    int fila;
    // Key in the Events section of the language texts. Keys may repeat: CentralAttack names both a
    // normal and a counter row.
    const char* clave;
    // Text passed on as the default, or null to pass an empty one.
    const char* porDefecto;
};
// Each entry carries its own row, so the order here does not matter. The total row is left out
// because its title is put together from two texts in RadioGroupClaseEvento2Click; with it, these
// 22 rows fill the 23 labels of a panel.
const NombreFila kNombresOcasiones[] = {
    {OcNormal, "Normal", nullptr},
    {OcNormalCentro, "CentralAttack", nullptr},
    {OcNormalDerecha, "RightAttack", nullptr},
    {OcNormalIzquierda, "LeftAttack", nullptr},
    {OcNormalPenalti, "Penalty", nullptr},
    {OcNormalFalta, "Fault", nullptr},
    {OcNormalIndirecta, "IndirectKick", "Indirect kick"},
    {OcEspecial, "SE", nullptr},
    {OcEspecialCorner, "Corner", nullptr},
    {OcEspecialExperiencia, "Experience", nullptr},
    {OcEspecialRapido, "Quick", nullptr},
    {OcEspecialImprevisible, "Unpredictable", nullptr},
    {OcEspecialExtremo, "Winger", nullptr},
    {OcEspecialTecnico, "TechnicalVs", nullptr},
    {OcEspecialTiroLejano, "LongShoot", nullptr},
    {OcEspecialDefensaCansado, "TiredDefender", nullptr},
    {OcEspecialOtro, "Other", nullptr},
    {OcContra, "CA", nullptr},
    {OcContraCentro, "CentralAttack", nullptr},
    {OcContraDerecha, "RightAttack", nullptr},
    {OcContraIzquierda, "LeftAttack", nullptr},
    {OcContraFalta, "Fault", nullptr},
};
// Row names of the injuries and of the cards view, on the rows FilasCasos.
const char* const kNombresLesiones[] = {"Substitution", "StillPlaying", ""};
// Both name lists are indexed up to FilasCasos.size(), so they need at least that many entries. An
// empty name leaves the title of its row blank.
const char* const kNombresTarjetas[] = {"Yellow", "Yellow2", "Red"};

// The rows shown in bold: the totals of the view and of each kind.
bool FilaDeTotal(int fila)
{
    return fila == OcTotal || fila == OcNormal || fila == OcEspecial || fila == OcContra;
}

// The chart has no parent here; the QChartView it is put into in CrearPaginasResumenEventos takes
// ownership of it.
QChart* NuevoGrafico()
{
    auto* grafico = new QChart;
    QFont fuente = grafico->titleFont();
    fuente.setBold(true);
    grafico->setTitleFont(fuente);
    grafico->setTitleBrush(kTitulo);
    grafico->setMargins(QMargins(2, 2, 2, 2));
    return grafico;
}

// A bar chart of chances (blue) and goals (red) over that many bars.
QChart* GraficoBarras(QBarSet*& ocasiones, QBarSet*& goles, int barras, bool marcas)
{
    // The two bar sets go back through the reference parameters, still without values. The page
    // keeps those pointers to append and remove values later, while the chart, its series and its
    // axes stay the same.
    QChart* grafico = NuevoGrafico();
    auto* serie = new QBarSeries(grafico);
    ocasiones = new QBarSet(QString(), serie);
    ocasiones->setColor(Qt::blue);
    goles = new QBarSet(QString(), serie);
    goles->setColor(Qt::red);
    // The order of appending is the order inside each group of bars: chances on the left, goals on
    // the right.
    serie->append(ocasiones);
    serie->append(goles);
    serie->setLabelsVisible(marcas);
    grafico->addSeries(serie);
    auto* categorias = new QBarCategoryAxis(grafico);
    // The categories give the values their places along the axis: the first value of both sets
    // falls on 1, the second on 2. Their numbers tell the reader nothing, so the axis is hidden.
    for (int i = 1; i <= barras; ++i)
        categorias->append(QString::number(i));
    categorias->setVisible(false);
    auto* eje = new QValueAxis(grafico);
    eje->setRange(0, 1);
    EjeDeEnteros(eje);
    // Series and axes must both belong to the chart before attachAxis can join them, so the
    // attaching comes last.
    grafico->addAxis(categorias, Qt::AlignBottom);
    grafico->addAxis(eje, Qt::AlignLeft);
    serie->attachAxis(categorias);
    serie->attachAxis(eje);
    grafico->legend()->setVisible(marcas);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    return grafico;
}

QChart* GraficoTarta(QPieSeries*& serie)
{
    QChart* grafico = NuevoGrafico();
    serie = new QPieSeries(grafico);
    grafico->addSeries(serie);
    grafico->legend()->setVisible(true);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    return grafico;
}

// The range of a bar chart's value axis after its bars changed.
void AjustarEje(QChartView* vista, const QBarSet* ocasiones)
{
    // The chances alone set the scale; the goals are not looked at.
    double maximo = 0;
    for (int i = 0; i < ocasiones->count(); ++i)
        maximo = std::max(maximo, ocasiones->at(i));
    // Whole-number ticks, some room above the tallest bar.
    const double paso = std::max(1.0, std::ceil(maximo / 5.0));
    // value(0) gives null when the chart has no vertical axis, and the cast then skips the block.
    if (auto* eje = qobject_cast<QValueAxis*>(vista->chart()->axes(Qt::Vertical).value(0))) {
        eje->setTickType(QValueAxis::TicksDynamic);
        // Dynamic ticks count from the anchor, so with 0 they fall on 0, paso, twice paso and so
        // on.
        eje->setTickAnchor(0);
        eje->setTickInterval(paso);
        // The top is the first multiple of the step strictly above the tallest bar. With 12
        // chances the step is ceil(12 / 5) = 3 and the top (4 + 1) * 3 = 15; with 10 it is 2 and
        // 12. With no bars the step is 1 and the range 0 to 1, as in a new chart.
        eje->setRange(0, (std::floor(maximo / paso) + 1) * paso);
    }
}

// Adds a foot line below a chart.
void AnadirPie(QLabel* pie, const QString& linea)
{
    // Lines pile up on what the label already holds, so the label has to be cleared before each
    // new summary; LimpiarResumenEventos does that.
    pie->setText(pie->text().isEmpty() ? linea : pie->text() + QLatin1Char('\n') + linea);
}

} // namespace

// ---------------------------------------------------------------------------
// The page

void TFPartidos::CrearPaginasResumenEventos()
{
    // Builds the widgets with empty texts: LeerIdiomaResumenEventos sets the fixed ones and
    // RadioGroupClaseEvento2Click those that depend on the club and the class. The three match
    // group check boxes are not created here, so they must exist before this runs.
    TabSheetResumenEventos = new QWidget();
    auto* fuera = new QVBoxLayout(TabSheetResumenEventos);
    fuera->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(TabSheetResumenEventos);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    fuera->addWidget(area);
    // No parent is given because setWidget hands the sheet over to the scroll area.
    auto* hoja = new QWidget();
    area->setWidget(hoja);
    auto* caja = new QVBoxLayout(hoja);

    // The club, its series and the summary filter in force.
    auto* cabecera = new QHBoxLayout;
    LabelEquipoResumenEventos = EtiquetaPlana(hoja, QString());
    QFont negrita = LabelEquipoResumenEventos->font();
    negrita.setBold(true);
    LabelEquipoResumenEventos->setFont(negrita);
    LabelEquipoDetalles5 = EtiquetaPlana(hoja, QString());
    PanelFiltroResumenEventos = EtiquetaPlana(hoja, QString());
    cabecera->addWidget(LabelEquipoResumenEventos);
    cabecera->addWidget(LabelEquipoDetalles5);
    cabecera->addStretch(1);
    cabecera->addWidget(PanelFiltroResumenEventos);
    caja->addLayout(cabecera);

    // The match groups and dates, the class, the number of matches.
    auto* filtros = new QHBoxLayout;
    Panel21 = Panel(hoja);
    auto* rejilla = new QGridLayout(Panel21);
    QCheckBox* grupos[] = {CheckBoxLiga4, CheckBoxCopa4, CheckBoxAmistosos4};
    for (int i = 0; i < 3; ++i) {
        rejilla->addWidget(grupos[i], i, 0);
        // Adding a box to the grid moves it into Panel21, and a change of parent hides a widget,
        // so it has to be shown again.
        grupos[i]->show();
        AlPulsarCasilla(grupos[i], [this] { RadioGroupClaseEvento2Click(); });
    }
    LabelFechaInicial4 = EtiquetaPlana(Panel21, QString());
    LabelFechaFinal4 = EtiquetaPlana(Panel21, QString());
    EditFiltroInicial4 = new QLineEdit(Panel21);
    EditFiltroFinal4 = new QLineEdit(Panel21);
    int fila = 0;
    for (auto [etiqueta, edit] : {std::pair{LabelFechaInicial4, EditFiltroInicial4},
                                  std::pair{LabelFechaFinal4, EditFiltroFinal4}}) {
        // Ten characters are exactly a date written as yyyy-mm-dd.
        edit->setMaxLength(10);
        // The sample text is two characters longer than a date, which with the 12 extra pixels
        // leaves room for the frame and the cursor.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-0000")) + 12);
        // Before C++20 a lambda may not capture a structured binding such as edit, so the pointer
        // is first copied to a plain variable.
        QLineEdit* propio = edit;
        AlCambiarEdit(edit, [this, propio] { EditFiltroInicial4Change(propio); });
        rejilla->addWidget(etiqueta, fila, 1);
        rejilla->addWidget(edit, fila, 2);
        QLabel* formato = EtiquetaPlana(Panel21, QString());
        formato->setText(QStringLiteral("(yyyy-mm-dd)"));
        rejilla->addWidget(formato, fila, 3);
        ++fila;
    }
    // The empty fifth column takes the spare width and keeps the date fields next to the check
    // boxes.
    rejilla->setColumnStretch(4, 1);
    filtros->addWidget(Panel21, 1);
    RadioGroupClaseEvento2 = new TGrupoRadio(hoja);
    RadioGroupClaseEvento2->OnClick = [this] { RadioGroupClaseEvento2Click(); };
    filtros->addWidget(RadioGroupClaseEvento2);
    caja->addLayout(filtros);
    LabelPartidos = EtiquetaPlana(hoja, QString());
    LabelPartidos->setFont(negrita);
    caja->addWidget(LabelPartidos);

    // The club's panel and its opponents' panel, side by side.
    auto* paneles = new QHBoxLayout;
    // Builds one side's panel and stores its widgets through the references, so that both sides
    // get the same rows in the same places. The colour is that of the side's name.
    const auto panel = [&](QFrame*& marco, QLabel*& nombre, std::array<QLabel*, 23>& titulos,
                           std::array<QLabel*, 23>& cuentas, quint32 color) {
        marco = Panel(hoja);
        auto* filas = new QGridLayout(marco);
        filas->setVerticalSpacing(1);
        nombre = EtiquetaPlana(marco, QString());
        nombre->setFont(negrita);
        QPalette paleta = nombre->palette();
        paleta.setColor(QPalette::WindowText, ColorDesdeBGR(color));
        nombre->setPalette(paleta);
        filas->addWidget(nombre, 0, 0, 1, 2);
        // Grid row 0 holds the name, so the label row f stands on grid row f + 1. FilasOcasiones
        // must not exceed the 23 places of the arrays.
        for (int f = 0; f < FilasOcasiones; ++f) {
            titulos[size_t(f)] = EtiquetaPlana(marco, QString());
            cuentas[size_t(f)] = EtiquetaPlana(marco, QString());
            cuentas[size_t(f)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Room for a wide count from the start, so the column does not change its width with
            // each new summary.
            cuentas[size_t(f)]->setMinimumWidth(cuentas[size_t(f)]->fontMetrics().horizontalAdvance(
                QStringLiteral("0000 (000)")));
            // Long row names wrap, so both panels fit beside each other.
            titulos[size_t(f)]->setWordWrap(true);
            if (FilaDeTotal(f)) {
                titulos[size_t(f)]->setFont(negrita);
                cuentas[size_t(f)]->setFont(negrita);
            } else {
                // The indent sets the detail rows under the bold total of their kind.
                titulos[size_t(f)]->setIndent(12);
            }
            filas->addWidget(titulos[size_t(f)], f + 1, 0);
            filas->addWidget(cuentas[size_t(f)], f + 1, 1);
        }
        filas->setColumnStretch(0, 1);
        // The row after the last one takes the spare height, so the rows stay together at the top.
        filas->setRowStretch(FilasOcasiones + 1, 1);
        paneles->addWidget(marco, 1);
    };
    panel(Panel19, LabelEventos2HomeName, Label2TEquipo, Label2REquipo, ColorAzul);
    panel(Panel20, LabelEventos2AwayName, Label2TRivales, Label2RRivales, ColorRosa);
    caja->addLayout(paneles);

    // The charts: the club against its opponents on top, then each side by
    // kind of chance, then each side's share of each kind.
    auto* graficos = new QGridLayout;
    // Charts 1 and 2 are the bars of the club and of its opponents, 3 and 4 their pies. The grid
    // formula puts 1 and 3 in the left column on rows 1 and 2, and 2 and 4 in the right one: for
    // chart 4, row (4 + 1) / 2 = 2 and column 5 % 2 = 1. Chart 0 spans both columns on row 0.
    // CompletarGraficosResumenEventos relies on this numbering.
    for (int i = 0; i < 5; ++i) {
        QChart* grafico = nullptr;
        // Two bar groups, one for each side; the charts by kind below get three. This one alone
        // shows its values and a legend.
        if (i == 0)
            grafico = GraficoBarras(SeriesEventosOcasiones[0], SeriesEventosGoles[0], 2, true);
        else if (i < 3)
            grafico = GraficoBarras(SeriesEventosOcasiones[size_t(i)], SeriesEventosGoles[size_t(i)], 3, false);
        else
            grafico = GraficoTarta(i == 3 ? SeriesEventos41 : SeriesEventos51);
        ChartResumenEventos[size_t(i)] = new QChartView(grafico, hoja);
        ChartResumenEventos[size_t(i)]->setRenderHint(QPainter::Antialiasing);
        ChartResumenEventos[size_t(i)]->setMinimumHeight(i == 0 ? 260 : 210);
        PieResumenEventos[size_t(i)] = EtiquetaPlana(hoja, QString());
        PieResumenEventos[size_t(i)]->setStyleSheet(QLatin1String(kEstiloPie));
        PieResumenEventos[size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* celda = new QVBoxLayout;
        celda->addWidget(ChartResumenEventos[size_t(i)], 1);
        celda->addWidget(PieResumenEventos[size_t(i)]);
        if (i == 0)
            graficos->addLayout(celda, 0, 0, 1, 2);
        else
            graficos->addLayout(celda, (i + 1) / 2, (i + 1) % 2);
    }
    caja->addLayout(graficos);
    caja->addStretch(1);

    PageControlPartido->addTab(TabSheetResumenEventos, QString());
    // Ties the page to the handler that fills it when it is shown.
    MostrarPagina[TabSheetResumenEventos] = [this] { TabSheetResumenEventosShow(); };

    // Tabs are appended in the order of these calls, so the league page comes right after the
    // summary. Its widget must exist before CrearPaginaLiga runs.
    TabSheetLiga = new QWidget();
    PageControlPartido->addTab(TabSheetLiga, QString());
    MostrarPagina[TabSheetLiga] = [this] { TabSheetLigaShow(); };
    CrearPaginaLiga();
}

// Needs the widgets of CrearPaginasResumenEventos. The row titles of the panels are not set here;
// each run of the summary writes them anew.
void TFPartidos::LeerIdiomaResumenEventos()
{
    // The tab is looked up by its page, so the text lands right wherever the tab stands.
    PageControlPartido->setTabText(PageControlPartido->indexOf(TabSheetResumenEventos),
                                   TextoIdioma(kMatches, QStringLiteral("TabEventsSummary"),
                                               QStringLiteral("Events Summary")));
    LabelFechaInicial4->setText(
        TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelStartDate"), QStringLiteral("Start date"))
        + QLatin1Char(':'));
    LabelFechaFinal4->setText(
        TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelEndDate"), QStringLiteral("End date"))
        + QLatin1Char(':'));
    CheckBoxLiga4->setText(TextoIdioma(kMatches, QStringLiteral("LabelLeague")));
    CheckBoxCopa4->setText(TextoIdioma(kMatches, QStringLiteral("LabelCup")));
    CheckBoxAmistosos4->setText(TextoIdioma(kMatches, QStringLiteral("LabelFrienly")));
    RadioGroupClaseEvento2->SetCaption(TextoIdioma(kMatches, QStringLiteral("LabelEventClass")) + QLatin1Char(' '));
    // The order of the items must follow the values of ClaseResumenEventos, because the chosen
    // index is cast to that type.
    RadioGroupClaseEvento2->SetItems({Ocasiones(), TextoIdioma(kMatches, QStringLiteral("LabelInjuries")),
                                      TextoIdioma(kMatches, QStringLiteral("LabelCards"))});
    const QString goles = Evento("Goals");
    for (size_t i = 0; i < 3; ++i) {
        // Qt Charts draws labels and titles as HTML, so a character such as & or < in a text has
        // to be escaped.
        SeriesEventosOcasiones[i]->setLabel(Ocasiones().toHtmlEscaped());
        SeriesEventosGoles[i]->setLabel(goles.toHtmlEscaped());
    }
    LeerIdiomaLiga();
}

// ---------------------------------------------------------------------------
// Running the summary

void TFPartidos::TabSheetResumenEventosShow()
{
    if (CargandoPartidos || CategoriaElegida()) {
        // A user category gets no events summary.
        LimpiarResumenEventos();
    } else if (RadioGroupClaseEvento2->ItemIndex() < 0) {
        RadioGroupClaseEvento2->SetItemIndex(0); // runs the summary
    } else {
        RadioGroupClaseEvento2Click();
    }
    // This has to come after the branches above, since they empty both labels on the way. A club
    // without a details path gets neither text from here.
    const QString idEquipo = EquipoAnalisis();
    const QString detalles = DetallesDelEquipo(idEquipo);
    if (!idEquipo.isEmpty() && !RutaDetallesDelEquipo(idEquipo).isEmpty()) {
        LabelEquipoResumenEventos->setText(NombreDelEquipo(idEquipo));
        LabelEquipoDetalles5->setText(detalles);
    }
}

// Serves both date fields, with sender telling which one changed. Each edit runs the whole summary
// again.
void TFPartidos::EditFiltroInicial4Change(QLineEdit* sender)
{
    ColorEdit(sender);
    RadioGroupClaseEvento2Click();
}

// Runs the summary from the state of the controls: it clears the page, writes the row titles for
// the chosen class, has the matches counted, writes the counts and last draws the charts from
// them. The check boxes, the dates and the class group all end up here.
void TFPartidos::RadioGroupClaseEvento2Click()
{
    // While the matches are being loaded, a change in a control must not start a summary.
    if (CargandoPartidos)
        return;
    // Clearing first is required: chart values and foot lines are appended, and a second run would
    // otherwise add to those of the first.
    LimpiarResumenEventos();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so each one set must be restored once. The destructor does it
    // however the function is left, at its very end.
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    try {
        const QString idEquipo = EquipoAnalisis();
        if (!idEquipo.isEmpty()) {
            const QString nombre = NombreDelEquipo(idEquipo);
            LabelEquipoResumenEventos->setText(nombre);
            LabelEventos2HomeName->setText(nombre);
            LabelEventos2AwayName->setText(TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelOpponents")));

            // The index is -1 when no class is chosen. The clamp only keeps the cast within the
            // three classes; the raw index still decides below, so with -1 no titles are written,
            // the charts are hidden and nothing is counted.
            const int elegida = RadioGroupClaseEvento2->ItemIndex();
            const auto clase = ClaseResumenEventos(std::clamp(elegida, 0, 2));
            if (elegida == int(ClaseResumenEventos::Ocasiones)) {
                // Gives a title of the form chances (goals), the same form as the counts beside
                // it.
                Label2TEquipo[OcTotal]->setText(Ocasiones() + QStringLiteral(" (") + Evento("Goals")
                                                + QLatin1Char(')'));
                for (const NombreFila& nombreFila : kNombresOcasiones)
                    Label2TEquipo[size_t(nombreFila.fila)]->setText(Evento(nombreFila.clave, nombreFila.porDefecto));
            } else if (elegida > 0) {
                const char* const* nombres =
                    clase == ClaseResumenEventos::Lesiones ? kNombresLesiones : kNombresTarjetas;
                // Injuries and cards borrow a few of the chances rows, picked by FilasCasos; the
                // other rows stay blank from the clearing.
                for (size_t i = 0; i < FilasCasos.size(); ++i)
                    if (*nombres[i])
                        Label2TEquipo[size_t(FilasCasos[i])]->setText(Evento(nombres[i]));
            }
            // Both panels have the same rows, so the opponents' titles are copied from the club's
            // once these are complete.
            for (size_t f = 0; f < Label2TEquipo.size(); ++f)
                Label2TRivales[f]->setText(Label2TEquipo[f]->text());
            const bool ocasiones = elegida == int(ClaseResumenEventos::Ocasiones);
            for (size_t i = 0; i < ChartResumenEventos.size(); ++i) {
                ChartResumenEventos[i]->setVisible(ocasiones);
                PieResumenEventos[i]->setVisible(ocasiones);
            }
            if (ocasiones) {
                // Shown as it stands when nothing gets counted. CompletarGraficosResumenEventos
                // compares the club's total with this very text, so the two must stay alike.
                Label2REquipo[OcTotal]->setText(QStringLiteral("0 (0)"));
                Label2RRivales[OcTotal]->setText(QStringLiteral("0 (0)"));
                Fondo(Label2REquipo[OcTotal], ColorAzul);
                Fondo(Label2RRivales[OcTotal], ColorRosa);
            }

            TFiltroResumenEventos filtro;
            filtro.Liga = CheckBoxLiga4->isChecked();
            filtro.Copa = CheckBoxCopa4->isChecked();
            filtro.Amistosos = CheckBoxAmistosos4->isChecked();
            filtro.Fechas = FiltroFechas(EditFiltroInicial4->text(), EditFiltroFinal4->text());
            filtro.Filtro = RadioGroupFiltroResumen->ItemIndex();
            static const TIndiceClases sinTabla;
            const TIndiceClases& indice = Ajustes().IndiceEventos();
            // Without a chosen class an empty result stands in and the matches are not read.
            const TResumenEventos resumen =
                elegida >= 0 ? CalcularResumenEventos(idEquipo, ListaDelEquipo(idEquipo)->Grid(), filtro, clase, indice)
                             : TResumenEventos{};
            // When nothing was summed, the counts keep the zeros or blanks set above and the
            // charts stay empty.
            if (resumen.Sumado) {
                const std::pair<const TPanelEventos*, std::array<QLabel*, 23>*> lados[] = {
                    {&resumen.Equipo, &Label2REquipo}, {&resumen.Rivales, &Label2RRivales}};
                for (const auto& [panel, cuentas] : lados) {
                    if (ocasiones) {
                        for (int f = 0; f < FilasOcasiones; ++f)
                            (*cuentas)[size_t(f)]->setText(TextoOcasiones(panel->Ocasiones[size_t(f)], f == OcTotal));
                    } else {
                        // The same row map as for the titles, so each count lands beside its own
                        // name.
                        for (size_t i = 0; i < FilasCasos.size(); ++i)
                            (*cuentas)[size_t(FilasCasos[i])]->setText(TextoCasos(panel->Casos[i]));
                    }
                }
                LabelPartidos->setText(TextoIdioma(QStringLiteral("Main"), QStringLiteral("TabMatches"),
                                                   QStringLiteral("Matches"))
                                       + QStringLiteral(":  ") + QString::number(resumen.Partidos));
                // The charts read the counts and names back from the labels, so this must follow
                // the writing of both.
                CompletarGraficosResumenEventos();
            }
        }
    } catch (const std::exception&) {
        // The page keeps what it had shown.
    }
    // Outside the try block, so it also runs without a club and after a failed count.
    GuardarIni();
    AvisarPartidosIlegibles();
}

// Brings the page back to its empty state but keeps all widgets, series and bar sets, so their
// pointers, colours and labels remain valid for the next run.
void TFPartidos::LimpiarResumenEventos()
{
    for (QLabel* etiqueta : {LabelEquipoResumenEventos, LabelEquipoDetalles5, LabelPartidos, LabelEventos2HomeName,
                             LabelEventos2AwayName})
        etiqueta->clear();
    for (const auto* etiquetas : {&Label2TEquipo, &Label2REquipo, &Label2TRivales, &Label2RRivales})
        for (QLabel* etiqueta : *etiquetas)
            etiqueta->clear();
    // Undoes the coloured background that the chances view gives the totals; otherwise it would
    // remain in the injuries and cards views.
    Label2REquipo[OcTotal]->setAutoFillBackground(false);
    Label2RRivales[OcTotal]->setAutoFillBackground(false);
    for (size_t i = 0; i < ChartResumenEventos.size(); ++i) {
        ChartResumenEventos[i]->chart()->setTitle(QString());
        PieResumenEventos[i]->clear();
    }
    for (size_t i = 0; i < 3; ++i) {
        // Removes the values alone; the set itself stays in its series. With no bars left,
        // AjustarEje brings the axis back to 0 to 1.
        SeriesEventosOcasiones[i]->remove(0, SeriesEventosOcasiones[i]->count());
        SeriesEventosGoles[i]->remove(0, SeriesEventosGoles[i]->count());
        AjustarEje(ChartResumenEventos[i], SeriesEventosOcasiones[i]);
    }
    // Deletes the slices, which are made anew at each drawing, and keeps the series.
    SeriesEventos41->clear();
    SeriesEventos51->clear();
}

// ---------------------------------------------------------------------------
// The charts

void TFPartidos::CompletarGraficosResumenEventos()
{
    // Leaves all five charts empty, those of the opponents too, even if they had chances.
    if (Label2REquipo[OcTotal]->text() == QLatin1String("0 (0)"))
        return; // the club had no chance
    const QString equipo = LabelEventos2HomeName->text();
    const QString rivales = LabelEventos2AwayName->text();
    const QString acierto = TextoIdioma(kMatches, QStringLiteral("LabelSuccess"));
    // Normal, special and counter, in the order of Lado::Tipos and of kColores: the index k below
    // picks name, count and colour together.
    const QString nombres[3] = {Evento("Normal"), Evento("SE"), Evento("CA")};
    const QString titulo = nombres[0] + QStringLiteral(" - ") + nombres[1] + QStringLiteral(" - ") + nombres[2];
    struct Lado {
        const std::array<QLabel*, 23>* cuentas;
        // Turns the text of a count label back into numbers: 12 (3) stands for 12 chances and 3
        // goals. A change in how the counts are written therefore has to be matched in
        // CuentaDeTexto.
        TCuentaOcasiones Cuenta(int fila) const { return CuentaDeTexto((*cuentas)[size_t(fila)]->text()); }
        std::array<TCuentaOcasiones, 3> Tipos() const
        {
            return {Cuenta(OcNormal), Cuenta(OcEspecial), Cuenta(OcContra)};
        }
    };
    const Lado propio{&Label2REquipo};
    const Lado ajeno{&Label2RRivales};

    // The club against its opponents.
    {
        // The names are cut first and escaped afterwards, because a cut after escaping could split
        // an entity such as &amp; in two.
        ChartResumenEventos[0]->chart()->setTitle(
            (equipo.left(15) + QStringLiteral(" - ") + rivales.left(10)).toHtmlEscaped());
        const TCuentaOcasiones a = propio.Cuenta(OcTotal);
        const TCuentaOcasiones b = ajeno.Cuenta(OcTotal);
        // The first value is the club's and the second the opponents', on the two categories of
        // the chart.
        SeriesEventosOcasiones[0]->append({double(a.Ocasiones), double(b.Ocasiones)});
        SeriesEventosGoles[0]->append({double(a.Goles), double(b.Goles)});
        AjustarEje(ChartResumenEventos[0], SeriesEventosOcasiones[0]);
        for (const auto& [nombre, cuenta] : {std::pair{equipo, a}, std::pair{rivales, b}}) {
            const QString tasa = TextoTasa(cuenta.Goles, cuenta.Ocasiones);
            if (tasa.isEmpty())
                break; // no chance: no rate, nor any line after it
            AnadirPie(PieResumenEventos[0], nombre.left(15) + QStringLiteral(" - ") + acierto + QStringLiteral(": ") + tasa);
        }
    }
    // Each side by kind of chance, and the share of each kind.
    const std::pair<const Lado*, size_t> lados[] = {{&propio, 1}, {&ajeno, 2}};
    // The number is the side's bar chart; its pie is two further on, so the club has 1 and 3 and
    // the opponents 2 and 4.
    for (const auto& [lado, grafico] : lados) {
        const std::array<TCuentaOcasiones, 3> tipos = lado->Tipos();
        ChartResumenEventos[grafico]->chart()->setTitle(titulo.toHtmlEscaped());
        for (const TCuentaOcasiones& tipo : tipos) {
            SeriesEventosOcasiones[grafico]->append(double(tipo.Ocasiones));
            SeriesEventosGoles[grafico]->append(double(tipo.Goles));
        }
        AjustarEje(ChartResumenEventos[grafico], SeriesEventosOcasiones[grafico]);
        for (size_t k = 0; k < 3; ++k) {
            // A kind without chances ends the list: with 10 normal, 0 special and 4 counter
            // chances only the normal rate is written, although the bars of all three are drawn.
            const QString tasa = TextoTasa(tipos[k].Goles, tipos[k].Ocasiones);
            if (tasa.isEmpty())
                break;
            AnadirPie(PieResumenEventos[grafico], acierto + QStringLiteral(" - ") + nombres[k] + QStringLiteral(": ") + tasa);
        }

        QPieSeries* tarta = grafico == 1 ? SeriesEventos41 : SeriesEventos51;
        QLabel* pieTarta = PieResumenEventos[grafico + 2];
        static const Qt::GlobalColor kColores[3] = {Qt::darkMagenta, Qt::yellow, Qt::darkCyan};
        int suma = 0;
        for (size_t k = 0; k < 3; ++k) {
            // The series creates and owns the slice and returns it, so that its colour can be set.
            // Its value is the plain count; Qt works out the angle from the sum of the slices.
            QPieSlice* porcion = tarta->append(nombres[k].left(10).toHtmlEscaped(), double(tipos[k].Ocasiones));
            porcion->setColor(kColores[k]);
            suma += tipos[k].Ocasiones;
        }
        for (size_t k = 0; k < 3; ++k) {
            // The shares need the sum of all three kinds, hence a second loop: with 6, 3 and 1
            // chances suma is 10 and the first share is 6 out of 10.
            const QString parte = TextoTasa(tipos[k].Ocasiones, suma);
            if (parte.isEmpty())
                break;
            AnadirPie(pieTarta, Ocasiones() + QStringLiteral(" - ") + nombres[k] + QStringLiteral(": ") + parte);
        }
    }
}
