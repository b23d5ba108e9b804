/*
 * Shows a club's finances in three tabs and adds one row per finished week to three stored week
 * tables. The constructor builds the controls, then FormCreate loads the tables, sets the texts
 * and fills the views, so each step finds the widgets and grids it writes to.
 * CompletarDatosEconomia turns the economy document into actual_, ultima_ and caja_, each with its
 * own flag saying whether it could be read. The chart and NuevaSemanaEconomia test those flags
 * before they use the figures. NuevaSemanaEconomia adds the document's last week to the tables,
 * saves them, and then rebuilds summary, chart, season totals and balances in the order used at
 * start.
 */
#include "UEconomia.h"

#include "foundation/Ajustes.h"
#include "foundation/RutaEnPrograma.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "history/GraficosHistorial.h"
#include "history/UEquipoHistoria.h"
#include "platform/Errors.h"
#include "platform/XmlDocument.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

TFEconomia* FEconomia = nullptr;

namespace {

const QString kEconomy = QStringLiteral("Economy");
const QString kGeneral = QStringLiteral("General");
// Placeholder of the value labels. It stays visible wherever a document gives no readable figure,
// which keeps "not known" apart from a real 0.
const QString kGuion = QStringLiteral("----");
// Balance lengths in weeks. CalcularBalance and the captions in LeerIdioma walk this array with
// the same index as the six label pairs, and LeerIdioma gives index 0 the singular word, so the
// first entry has to stay 1.
constexpr int kPeriodos[6] = {1, 2, 4, 8, 16, 32};

// The key is converted as Latin-1, which is exact for the plain ASCII literals used here. A caller
// that names no default passes on an empty string.
QString Texto(const QString& seccion, const char* clave, const QString& porDefecto = QString())
{
    return TextoIdioma(seccion, QLatin1String(clave), porDefecto);
}

// The popularity text of a mood: its name, then the number in brackets.
QString Popularidad(const QString& nombre, const QString& numero)
{
    return nombre + QStringLiteral(" (") + numero + QLatin1Char(')');
}

} // namespace

TFEconomia::TFEconomia(QWidget* parent) : QWidget(parent)
{
    // CrearControles must come first: FormCreate loads into grids and sets texts on labels that it
    // creates.
    CrearControles();
    FormCreate();
}

TFEconomia::~TFEconomia()
{
    // Called here because the child widgets are deleted later, by the QWidget destructor, when
    // this class's own members are already gone, and their handlers capture this.
    SoltarManejadores(this);
}

void TFEconomia::CrearControles()
{
    // Turned off on each stored table before FormCreate loads it, so loading and saving work under
    // the same setting. The two detail tables get the same in the rejilla lambda below.
    IxoStringGridSemanasEconomia.Encryption = false;
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    AvisoTablas = AvisoTablasNoLeidas(this);
    raiz->addWidget(AvisoTablas);
    AvisoDocumento = AvisoTablasNoLeidas(this);
    // Both notices come from the same factory, so the object name is what tells this one from the
    // table notice.
    AvisoDocumento->setObjectName(QStringLiteral("AvisoDocumentoNoLeido"));
    raiz->addWidget(AvisoDocumento);
    raiz->addWidget(AvisoSemanasEsperando(this));
    PageControl1 = new QTabWidget(this);
    raiz->addWidget(PageControl1);

    // --- first page: the two weeks side by side, the summary below
    TabSheetGeneral = new QWidget;
    // Titles stay empty here; LeerIdioma sets them by index, so the order in which the three pages
    // are added is part of the contract.
    PageControl1->addTab(TabSheetGeneral, QString());
    auto* general = new QVBoxLayout(TabSheetGeneral);
    auto* cabecera = new QGridLayout;
    Label1 = EtiquetaPlana(TabSheetGeneral);
    Label2 = EtiquetaPlana(TabSheetGeneral, kGuion);
    cabecera->addWidget(Label1, 0, 0);
    // Spans three columns because this one label holds the cash and, in brackets, the expected
    // cash.
    cabecera->addWidget(Label2, 0, 1, 1, 3);
    LabelPatrocinadores = EtiquetaPlana(TabSheetGeneral, kGuion);
    LabelAficionados = EtiquetaPlana(TabSheetGeneral, kGuion);
    LabelSocios = EtiquetaPlana(TabSheetGeneral, kGuion);
    // Same order as the captions LeerIdioma writes: sponsors, supporters, fan club size.
    const std::array<QLabel*, 3> popularidad{LabelPatrocinadores, LabelAficionados, LabelSocios};
    for (int i = 0; i < 3; ++i) {
        CaptionPopularidad[size_t(i)] = EtiquetaPlana(TabSheetGeneral);
        cabecera->addWidget(CaptionPopularidad[size_t(i)], 1 + i, 0);
        cabecera->addWidget(popularidad[size_t(i)], 1 + i, 1);
    }
    cabecera->setColumnStretch(3, 1);
    general->addLayout(cabecera);

    auto* semanas = new QHBoxLayout;
    // Index 0 is the running week and index 1 the one before it. CompletarDatosEconomia uses the
    // same index when it fills the values.
    for (int s = 0; s < 2; ++s) {
        auto* grupo = new QGroupBox(TabSheetGeneral);
        (s == 0 ? GroupBox1 : GroupBox2) = grupo;
        auto* rejilla = new QGridLayout(grupo);
        int fila = 0;
        // Takes the two pointers by reference so the new labels end up in the member arrays, and
        // moves fila on, which is shared with the code around it.
        const auto linea = [&](QLabel*& caption, QLabel*& valor, int columna) {
            caption = EtiquetaPlana(grupo);
            valor = EtiquetaPlana(grupo, kGuion);
            valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rejilla->addWidget(caption, fila, columna);
            rejilla->addWidget(valor, fila, columna + 1);
            ++fila;
        };
        auto& grupos = CaptionGrupos[size_t(s)];
        grupos[0] = EtiquetaPlana(grupo);
        grupos[1] = EtiquetaPlana(grupo);
        QFont negrita = grupos[0]->font();
        negrita.setBold(true);
        grupos[0]->setFont(negrita);
        grupos[1]->setFont(negrita);
        rejilla->addWidget(grupos[0], fila, 0);
        rejilla->addWidget(grupos[1], fila, 2);
        ++fila;
        // Remembered so the costs can start beside the incomes. The headings take row 0, so inicio
        // is 1: incomes fill rows 1 to 6, fila goes back to 1, costs fill rows 1 to 8, and the
        // three totals follow in rows 9 to 11 of the cost columns.
        const int inicio = fila;
        for (size_t i = 0; i < 6; ++i)
            linea(CaptionIngresos[size_t(s)][i], ValorIngresos[size_t(s)][i], 0);
        fila = inicio;
        for (size_t i = 0; i < 8; ++i)
            linea(CaptionGastos[size_t(s)][i], ValorGastos[size_t(s)][i], 2);
        for (size_t i = 0; i < 3; ++i)
            linea(CaptionTotales[size_t(s)][i], ValorTotales[size_t(s)][i], 2);
        semanas->addWidget(grupo);
    }
    general->addLayout(semanas);
    // Starts with the heading row and one empty row. CompletarTablaEconomiaBalance keeps that
    // empty closing row, and the painting and the filter setup count on it.
    IxoStringGridEconomiaBalance = new TIxoStringGridView(5, 2, 0, 1, TabSheetGeneral);
    IxoStringGridEconomiaBalance->Grid().Encryption = false;
    AnchosColumnas(IxoStringGridEconomiaBalance, {{0, 48}, {1, 77}, {2, 76}, {3, 75}, {4, 78}});
    IxoStringGridEconomiaBalance->SetRowSelect(true);
    IxoStringGridEconomiaBalance->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                      QStyle::State estado) { PintarResumen(canvas, col, row, rect, estado); };
    general->addWidget(IxoStringGridEconomiaBalance, 1);

    // --- chart page
    TabSheetGrafico = new QWidget;
    PageControl1->addTab(TabSheetGrafico, QString());
    auto* grafico = new QVBoxLayout(TabSheetGrafico);
    auto* controles = new QHBoxLayout;
    for (size_t i = 0; i < CheckBoxLinea.size(); ++i) {
        CheckBoxLinea[i] = new QCheckBox(TabSheetGrafico);
        // Ticked before the handler is attached, so the handler does not run while the chart lines
        // it would show or hide have yet to be created.
        CheckBoxLinea[i]->setChecked(true);
        AlPulsarCasilla(CheckBoxLinea[i], [this] { CheckBoxLinea1Click(); });
        controles->addWidget(CheckBoxLinea[i]);
    }
    controles->addStretch(1);
    Label22 = EtiquetaPlana(TabSheetGrafico);
    EditFiltroEconomia1 = new QLineEdit(TabSheetGrafico);
    EditFiltroEconomia2 = new QLineEdit(TabSheetGrafico);
    for (QLineEdit* filtro : {EditFiltroEconomia1, EditFiltroEconomia2}) {
        // Room for season, dash and week: "81-16" takes five characters and a three-digit season
        // six. QLineEdit also cuts longer texts set by code.
        filtro->setMaxLength(6);
        filtro->setMaximumWidth(70);
        AlCambiarEdit(filtro, [this] { EditFiltroEconomia1Change(); });
    }
    controles->addWidget(Label22);
    controles->addWidget(EditFiltroEconomia1);
    controles->addWidget(EditFiltroEconomia2);
    grafico->addLayout(controles);
    Chart1 = NuevoGrafico(TabSheetGrafico, true);
    // Colours and widths follow the order of the values in CompletarGraficoEconomia: incomes,
    // costs, total, cash, and last a black line at zero that has no check box.
    const QColor colores[5] = {ColorDesdeBGR(0x00C400), Qt::red, Qt::blue, Qt::magenta, Qt::black};
    const int anchos[5] = {2, 2, 2, 3, 2};
    for (size_t i = 0; i < Series.size(); ++i)
        Series[i] = NuevaSerie(Chart1, colores[i], anchos[i]);
    // The x value of a point is its index in the list, so the interval counts points, one per
    // week.
    EjeX(Chart1)->setTickInterval(8);
    grafico->addWidget(Chart1, 1);

    // --- details page: the weekly tables, the season totals, the balances
    TabSheetDetalles = new QWidget;
    PageControl1->addTab(TabSheetDetalles, QString());
    auto* detalles = new QGridLayout(TabSheetDetalles);
    // Makes a grid with the given number of fixed heading rows plus one empty row. The season
    // totals pass 0 and so hold data from row 0, which PintarDetalle allows for.
    const auto rejilla = [&](int columnas, int fijas) {
        auto* vista = new TIxoStringGridView(columnas, fijas + 1, 0, fijas, TabSheetDetalles);
        vista->Grid().Encryption = false;
        vista->SetColWidths(0, 45);
        return vista;
    };
    IxoStringGridEconomiaIngresos = rejilla(ColEconomiaIngresos::Columnas, 1);
    IxoStringGridEconomiaGastos = rejilla(ColEconomiaGastos::Columnas, 1);
    IxoStringGridTotalIngresos = rejilla(ColEconomiaIngresos::Columnas, 0);
    IxoStringGridTotalGastos = rejilla(ColEconomiaGastos::Columnas, 0);
    for (auto* vista : {IxoStringGridEconomiaIngresos, IxoStringGridEconomiaGastos, IxoStringGridTotalIngresos,
                        IxoStringGridTotalGastos}) {
        const bool ingresos = vista == IxoStringGridEconomiaIngresos || vista == IxoStringGridTotalIngresos;
        const bool totales = vista == IxoStringGridTotalIngresos || vista == IxoStringGridTotalGastos;
        // vista, ingresos and totales are captured by value because they are locals of this loop
        // and the handler outlives it.
        vista->OnDrawCell = [this, vista, ingresos, totales](QPainter& canvas, int col, int row, const QRect& rect,
                                                             QStyle::State) {
            PintarDetalle(vista, canvas, col, row, rect, ingresos, totales);
        };
        // The highlight covers the whole current row, so a click has to repaint both the row that
        // loses it and the row that gains it; the full redraw does both.
        vista->OnClick = [vista] { vista->Invalidar(); };
    }
    Label6 = EtiquetaPlana(TabSheetDetalles);
    Label7 = EtiquetaPlana(TabSheetDetalles);
    Label20 = EtiquetaPlana(TabSheetDetalles);
    Label21 = EtiquetaPlana(TabSheetDetalles);
    detalles->addWidget(Label6, 0, 0);
    detalles->addWidget(IxoStringGridEconomiaIngresos, 1, 0);
    detalles->addWidget(Label7, 0, 1);
    detalles->addWidget(IxoStringGridEconomiaGastos, 1, 1);
    detalles->addWidget(Label20, 2, 0);
    detalles->addWidget(IxoStringGridTotalIngresos, 3, 0);
    detalles->addWidget(Label21, 2, 1);
    detalles->addWidget(IxoStringGridTotalGastos, 3, 1);
    auto* balances = new QHBoxLayout;
    for (int g = 0; g < 2; ++g) {
        auto* grupo = new QGroupBox(TabSheetDetalles);
        (g == 0 ? GroupBoxBalance : GroupBoxBalanceSin) = grupo;
        auto* filas = new QGridLayout(grupo);
        // References into the member arrays, so the labels made below are stored in the class.
        // With a plain auto they would go into copies and the members would stay unset.
        auto& captions = g == 0 ? CaptionPeriodos : CaptionPeriodosSin;
        auto& valores = g == 0 ? LabelB : LabelBs;
        for (size_t i = 0; i < 6; ++i) {
            captions[i] = EtiquetaPlana(grupo);
            valores[i] = EtiquetaPlana(grupo, QStringLiteral("0"));
            valores[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            filas->addWidget(captions[i], 0, int(i));
            filas->addWidget(valores[i], 1, int(i));
        }
        balances->addWidget(grupo);
    }
    // A child widget does not fill its own background by default, so without this the palette
    // colour set below would not show.
    GroupBoxBalanceSin->setAutoFillBackground(true);
    QPalette fondo = GroupBoxBalanceSin->palette();
    fondo.setColor(QPalette::Window, ColorDesdeBGR(ColorNaranjaClaro));
    GroupBoxBalanceSin->setPalette(fondo);
    detalles->addLayout(balances, 4, 0, 1, 2);
    detalles->setRowStretch(1, 3);
    detalles->setRowStretch(3, 1);
}

void TFEconomia::FormCreate()
{
    SeleccionarPestana(PageControl1, 0);
    // A table that cannot be read is named by the tab's lasting notice and
    // stays out of every save; the others are still shown.
    QStringList noLeidas;
    // The same three pairs of table and path are listed in NuevaSemanaEconomia, and the three
    // tables again in GuardarDatos and TablasSemanaLeidas. A further stored table has to be added
    // in all four places.
    for (const auto& [grid, ruta] : {std::pair<TIxoStringGrid*, const QString*>{&IxoStringGridSemanasEconomia,
                                                                               &RutaEconomia::Semanas},
                                     {&IxoStringGridEconomiaIngresos->Grid(), &RutaEconomia::Ingresos},
                                     {&IxoStringGridEconomiaGastos->Grid(), &RutaEconomia::Gastos}}) {
        tablas_.CargarConAvisoEnPestana(*grid, *ruta);
        if (TFTablas::TablaNoLeida(*grid, *ruta))
            noLeidas << *ruta;
    }
    // A weekly table that could not be read is said so lastingly; no control
    // of this tab writes the tables (only the download adds weeks).
    MostrarAvisoTablasNoLeidas(AvisoTablas, noLeidas);
    // The order matters. If a step throws, those after it are skipped, including GuardarDatos, so
    // tables from a half-finished start are not written back.
    try {
        // Runs after the load, so the headings it writes into row 0 of the detail tables stand
        // whatever the files held there.
        LeerIdioma();
        CompletarDatosEconomia();
        CompletarTablaEconomiaBalance();
        // Setting the two filter texts fires their change handler; the flag keeps it from drawing
        // the chart for each. The chart is drawn once below, and the catch clears the flag too, so
        // later typing still works.
        iniciando_ = true;
        const TIxoStringGrid& resumen = IxoStringGridEconomiaBalance->Grid();
        // Two rows are the heading and the empty closing row, so more than two means at least one
        // week. Row 1 is the newest and becomes the upper limit.
        if (resumen.RowCount() > 2) {
            EditFiltroEconomia2->setText(resumen.Cells(0, 1));
            // The chart starts with the 203rd newest week at most.
            EditFiltroEconomia1->setText(resumen.Cells(0, std::min(resumen.RowCount() - 2, 203)));
        }
        iniciando_ = false;
        CompletarGraficoEconomia();
        CalcularTotales();
        CalcularBalance();
        GuardarDatos();
    } catch (...) {
        iniciando_ = false;
        // The creation ends at the failing step.
    }
}

// Summary, season totals and balances are not stored, since they are worked out again from these
// three tables.
void TFEconomia::GuardarDatos()
{
    tablas_.Guardar(IxoStringGridSemanasEconomia);
    tablas_.Guardar(IxoStringGridEconomiaIngresos->Grid());
    tablas_.Guardar(IxoStringGridEconomiaGastos->Grid());
}

// Reads the economy document into the members and labels, then the fans document into two labels.
// Nothing is thrown to the caller: a failure ends the block it happens in and shows in the flags
// and the notice.
void TFEconomia::CompletarDatosEconomia()
{
    // Cleared before parsing, so an exception at any point leaves false for whatever had not been
    // reached. Without that, figures that were not read could pass for valid ones.
    actualLeida_ = ultimaLeida_ = cajaLeida_ = false;
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEconomia::Documento);
        const XmlNode raiz = documento.DocumentElement();
        const XmlNode equipo = raiz.Child(QStringLiteral("Team"));
        const QString moneda = Ajustes().Moneda;
        qint64 prevista = 0;
        cajaLeida_ = ImporteDocumento(equipo.Child(QStringLiteral("Cash")).Text(), caja_);
        if (cajaLeida_) {
            QString texto = TextoImporte(caja_) + QStringLiteral("  ") + moneda;
            // The expected cash is an extra: if it cannot be read, the label shows the cash alone
            // and the document still counts as read.
            if (ImporteDocumento(equipo.Child(QStringLiteral("ExpectedCash")).Text(), prevista))
                texto += QStringLiteral("      (") + TextoImporte(prevista).trimmed() + QStringLiteral(")  ") + moneda;
            Label2->setText(texto);
        }
        const QString patrocinadores = equipo.Child(QStringLiteral("SponsorsPopularity")).Text();
        if (!patrocinadores.isEmpty())
            LabelPatrocinadores->setText(Popularidad(NombrePopularidadPatrocinadores(patrocinadores), patrocinadores));
        // The first ten characters are the date in year-month-day form; the time of day behind it
        // is dropped before the date is turned into a season and week.
        const QString semana =
            TemporadaSemanaHattrick(Ajustes().Pais, raiz.Child(QStringLiteral("FetchedDate")).Text().left(10));
        // Kept as the fallback for NuevaSemanaEconomia when its caller names no week.
        semanaDocumento_ = semana;
        GroupBox1->setTitle(Texto(kGeneral, "Week", QStringLiteral("Week")) + QLatin1Char(' ') + semana);
        GroupBox2->setTitle(Texto(kGeneral, "Week", QStringLiteral("Week")) + QLatin1Char(' ') + SemanaAnterior(semana));
        // Writes the figures of one week into its box. The arrays have to follow the order of the
        // captions in LeerIdioma, because position alone ties a figure to its name.
        const auto mostrar = [&](int s, const TFigurasEconomia& f) {
            for (size_t i = 0; i < 6; ++i)
                ValorIngresos[size_t(s)][i]->setText(TextoImporte(f.ingresos[i]));
            for (size_t i = 0; i < 8; ++i)
                ValorGastos[size_t(s)][i]->setText(TextoImporte(f.gastos[i]));
            ValorTotales[size_t(s)][0]->setText(TextoImporte(f.sumaIngresos));
            ValorTotales[size_t(s)][1]->setText(TextoImporte(f.sumaGastos));
            ValorTotales[size_t(s)][2]->setText(TextoImporte(f.total));
        };
        // The two calls differ in the second argument and the target: an empty text for the
        // running week, "Last" for the finished one. Figures go to the labels after a successful
        // read, so a failed week keeps its dashes.
        actualLeida_ = LeerFigurasEconomia(equipo, QString(), actual_);
        if (actualLeida_)
            mostrar(0, actual_);
        ultimaLeida_ = LeerFigurasEconomia(equipo, QStringLiteral("Last"), ultima_);
        if (ultimaLeida_)
            mostrar(1, ultima_);
    } catch (...) {
        // A missing or unreadable document leaves the dashes.
    }
    // A document that is there but whose cash or figures cannot be read (not
    // XML, missing or beyond any club's) is said so, not just left blank.
    AvisoDocumento->setVisible(!(cajaLeida_ && actualLeida_ && ultimaLeida_)
                               && QFile::exists(CarpetaPrograma + RutaEconomia::Documento));
    // In a block of its own, so trouble with the fans document touches neither the economy figures
    // nor the notice decided above.
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + QStringLiteral("data/Xml/fans.xml"));
        const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
        const QString animo = equipo.Child(QStringLiteral("FanMood")).Text();
        LabelAficionados->setText(Popularidad(NombrePopularidad(animo), animo));
        LabelSocios->setText(SepararMiles(equipo.Child(QStringLiteral("Members")).Text()).trimmed());
    } catch (...) {
    }
}

// True when all three tables were read, the same condition NuevaSemanaEconomia insists on: a week
// is added across the three, so one missing table rules out the whole week.
bool TFEconomia::TablasSemanaLeidas() const
{
    return tablas_.Cargada(IxoStringGridSemanasEconomia) && tablas_.Cargada(IxoStringGridEconomiaIngresos->Grid())
           && tablas_.Cargada(IxoStringGridEconomiaGastos->Grid());
}

// Records the finished week from ultima_ and caja_ as CompletarDatosEconomia left them, without
// reading the document again. Both checks throw before any table is touched, so a refused week
// leaves the tables as they were.
void TFEconomia::NuevaSemanaEconomia(const QString& semanaDescarga)
{
    if (!ultimaLeida_ || !cajaLeida_)
        throw Exception(TextoIdioma(QStringLiteral("Connection"), QStringLiteral("CauseEconomyNoLastWeek"),
                                    QStringLiteral("The economy document lacks figures of the last week.")));
    // A table that was not read gets no week: it could not be saved. The
    // cause names which.
    QStringList noLeidas;
    for (const auto& [grid, ruta] : {std::pair<const TIxoStringGrid*, const QString*>{&IxoStringGridSemanasEconomia,
                                                                                     &RutaEconomia::Semanas},
                                     {&IxoStringGridEconomiaIngresos->Grid(), &RutaEconomia::Ingresos},
                                     {&IxoStringGridEconomiaGastos->Grid(), &RutaEconomia::Gastos}})
        if (!tablas_.Cargada(*grid))
            noLeidas << RutaEnPrograma(*ruta);
    if (!noLeidas.isEmpty()) {
        QString causa = TextoIdioma(QStringLiteral("Connection"), QStringLiteral("CauseEconomyTableUnread"),
                                    QStringLiteral("An economy table could not be read, so the week is not "
                                                   "recorded: %1."));
        const QString tablas = noLeidas.join(QStringLiteral(", "));
        // A translated text without the %1 mark still names the tables: they are appended after a
        // space instead.
        causa = causa.contains(QStringLiteral("%1")) ? causa.replace(QStringLiteral("%1"), tablas)
                                                     : causa + QLatin1Char(' ') + tablas;
        throw Exception(causa);
    }
    // The finished week is the one before the download's (else the
    // document's): each downloaded week adds its own row, whatever the day
    // of the download.
    const QString semana = SemanaAnterior(!semanaDescarga.isEmpty() ? semanaDescarga
                                          : semanaDocumento_.isEmpty()
                                              ? Ajustes().Temporada + QLatin1Char('-') + Ajustes().Semana
                                              : semanaDocumento_);
    // On false there is no new row, so saving and redrawing are skipped.
    if (!AnadirSemanaEconomia(IxoStringGridSemanasEconomia, IxoStringGridEconomiaIngresos->Grid(),
                              IxoStringGridEconomiaGastos->Grid(), semana, ultima_, caja_))
        return;
    // Saved before the views are rebuilt, so an exception while redrawing does not cost the new
    // week.
    GuardarDatos();
    CompletarTablaEconomiaBalance();
    CompletarGraficoEconomia();
    CalcularTotales();
    CalcularBalance();
}

// Copies the week table into the summary, one row lower because the summary has a heading and the
// week table does not.
void TFEconomia::CompletarTablaEconomiaBalance()
{
    TIxoStringGrid& resumen = IxoStringGridEconomiaBalance->Grid();
    // Sorts the stored table itself, not a copy, with the newest week first. FormCreate relies on
    // this when it takes row 1 as the newest week for the filter.
    OrdenarFilasPorSemana(IxoStringGridSemanasEconomia, ColEconomia::Semana, false);
    const TIxoStringGrid& semanas = IxoStringGridSemanasEconomia;
    // Counts up to the first empty week cell, so blank rows at the end are left out. Three weeks
    // give filas 3 and a summary of five rows: heading, rows 1 to 3 and the closing row 4.
    int filas = 0;
    while (filas < semanas.RowCount() && !semanas.Cells(0, filas).isEmpty())
        ++filas;
    resumen.SetRowCount(filas + 2);
    for (int r = 0; r < filas; ++r) {
        resumen.SetCells(0, r + 1, semanas.Cells(0, r));
        for (int c = 1; c < ColEconomia::Columnas; ++c)
            resumen.SetCells(c, r + 1, SepararMiles(semanas.Cells(c, r)));
    }
    // The closing row is blanked explicitly, since after a change in the number of weeks it may be
    // a row that held figures before.
    for (int c = 0; c < ColEconomia::Columnas; ++c)
        resumen.SetCells(c, filas + 1, QString());
}

// Has to run again after a week is added, because the season tables are filled from the two detail
// tables and do not follow them by themselves.
void TFEconomia::CalcularTotales()
{
    TotalesPorTemporada(IxoStringGridEconomiaIngresos->Grid(), IxoStringGridTotalIngresos->Grid());
    TotalesPorTemporada(IxoStringGridEconomiaGastos->Grid(), IxoStringGridTotalGastos->Grid());
}

// One call per period gives both balances, with and without the temporary items, for the two label
// rows.
void TFEconomia::CalcularBalance()
{
    for (size_t i = 0; i < 6; ++i) {
        const TBalanceEconomia b =
            BalanceSemanas(IxoStringGridEconomiaIngresos->Grid(), IxoStringGridEconomiaGastos->Grid(), kPeriodos[i]);
        const auto poner = [](QLabel* etiqueta, qint64 valor) {
            etiqueta->setText(TextoImporte(valor).trimmed());
            QPalette paleta = etiqueta->palette();
            // Zero counts as positive: -500 is dark red, 0 and 500 are dark green.
            paleta.setColor(QPalette::WindowText, ColorDesdeBGR(valor < 0 ? ColorRojoOscuro : ColorVerdeOscuro));
            etiqueta->setPalette(paleta);
        };
        poner(LabelB[i], b.conTemporales);
        poner(LabelBs[i], b.sinTemporales);
    }
}

// Redraws the lines from the weeks within the two filters plus the running week, then fits both
// axes. Used at start, after a new week and on each filter change outside the start.
void TFEconomia::CompletarGraficoEconomia()
{
    for (QLineSeries* serie : Series)
        serie->clear();
    std::vector<TPuntoEconomia> puntos =
        SemanasGrafico(IxoStringGridSemanasEconomia, EditFiltroEconomia1->text(), EditFiltroEconomia2->text());
    // The last point is the current week as the document expects it to end.
    if (actualLeida_ && cajaLeida_) {
        // Begins as the present cash, so if the document cannot be loaded this time the last point
        // shows that amount.
        qint64 prevista = caja_;
        try {
            XmlDocument documento;
            documento.LoadFromFile(CarpetaPrograma + RutaEconomia::Documento);
            ImporteDocumento(
                documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("ExpectedCash")).Text(),
                prevista);
        } catch (...) {
        }
        // Added after the filters were applied, so the running week closes the chart whatever
        // range was typed. It has no week text because it comes from the document, not from a
        // table row.
        puntos.push_back({QString(), actual_.sumaIngresos, actual_.sumaGastos, actual_.total, prevista});
    }
    // These starting values keep zero in view and the height above nothing, even with no points.
    // Values from 100 to 900 give 0 to 900, a margin of 45 and an axis from -45 to 945.
    double minimo = 0, maximo = 1;
    for (size_t i = 0; i < puntos.size(); ++i) {
        const TPuntoEconomia& p = puntos[i];
        const qint64 valores[5] = {p.ingresos, p.gastos, p.total, p.caja, 0};
        for (size_t s = 0; s < 5; ++s) {
            Series[s]->append(double(i), double(valores[s]));
            // All five lines get their points, but only the ticked ones widen the range, so a
            // large hidden cash line does not flatten the others. The zero line needs no test, as
            // zero is already included.
            if (s < 4 && CheckBoxLinea[s]->isChecked()) {
                minimo = std::min(minimo, double(valores[s]));
                maximo = std::max(maximo, double(valores[s]));
            }
        }
    }
    // The size becomes a double before 1 is subtracted; an unsigned 0 - 1 would wrap to a huge
    // number. With no point or one point the axis runs from 0 to 1.
    EjeX(Chart1)->setRange(0, std::max(1.0, double(puntos.size()) - 1));
    const double margen = (maximo - minimo) * 0.05;
    EjeY(Chart1)->setRange(minimo - margen, maximo + margen);
    CheckBoxLinea1Click();
}

// Shows or hides lines without refilling them, so the vertical range stays as
// CompletarGraficoEconomia last set it. The zero line has no box and is left alone.
void TFEconomia::CheckBoxLinea1Click()
{
    for (size_t k = 0; k < CheckBoxLinea.size(); ++k)
        Series[k]->setVisible(CheckBoxLinea[k]->isChecked());
}

void TFEconomia::EditFiltroEconomia1Change()
{
    // While FormCreate sets the first filter texts the redraw is held back; it draws the chart
    // itself afterwards.
    if (!iniciando_)
        CompletarGraficoEconomia();
}

// Colours the cells of the summary by column. The texts are already formatted with separators, so
// a negative figure is recognised by its minus sign and not by parsing a number.
void TFEconomia::PintarResumen(QPainter& canvas, int col, int row, const QRect& rect, QStyle::State estado)
{
    const TIxoStringGrid& g = IxoStringGridEconomiaBalance->Grid();
    // The heading in row 0 and the empty closing row keep the grid's own drawing.
    if (row < 1 || row > g.RowCount() - 2)
        return;
    const QString texto = g.Cells(col, row);
    if (col == ColEconomia::Ingresos)
        PintarCelda(canvas, rect, ColorVerdeClaro, texto);
    else if (col == ColEconomia::Gastos)
        PintarCelda(canvas, rect, ColorRojoClaro, texto);
    else if (col == ColEconomia::Total) {
        // Only the figure's colour changes: the cell is drawn afresh on its
        // own ground, with the figure where the grid puts every text, so the
        // grid's own drawing of it does not show beside it.
        const TIxoStringGridView* vista = IxoStringGridEconomiaBalance;
        // A colour set on the view itself wins; if it has none, the palette's base colour is the
        // ground.
        const QColor base = vista->Color.isValid() ? vista->Color : vista->palette().color(QPalette::Base);
        // On the selection's ground the figure takes the selection's text
        // colour: dark green or red on its blue would not read.
        const bool seleccionada = estado & gdSelected;
        // The painter is handed in from outside, so the pen set here is undone by restore and does
        // not reach what is drawn next.
        canvas.save();
        canvas.fillRect(rect, seleccionada ? vista->palette().color(QPalette::Highlight) : base);
        canvas.setPen(seleccionada ? vista->palette().color(QPalette::HighlightedText)
                                   : ColorDesdeBGR(texto.contains(QLatin1Char('-')) ? ColorRojoOscuro : ColorVerdeOscuro));
        canvas.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
        canvas.restore();
    } else if (col == ColEconomia::Caja && texto.contains(QLatin1Char('-')))
        PintarCelda(canvas, rect, ColorRojo, texto);
}

// Shared by the four detail grids. The two flags say which column numbers and colours apply and
// whether row 0 is a heading.
void TFEconomia::PintarDetalle(TIxoStringGridView* vista, QPainter& canvas, int col, int row, const QRect& rect,
                               bool ingresos, bool totales)
{
    const TIxoStringGrid& g = vista->Grid();
    // The weekly tables have a heading in row 0, the season totals start with data there. The last
    // row is not coloured in either case.
    if (row < (totales ? 0 : 1) || row > g.RowCount() - 2)
        return;
    const QString texto = g.Cells(col, row);
    // There is no else after this on purpose: the subtotal and total columns are painted over the
    // orange afterwards, so they keep their own colours in the current row too.
    if (row == g.Row())
        PintarCelda(canvas, rect, ColorNaranjaClaro, texto);
    if (ingresos ? col == ColEconomiaIngresos::Subtotal : col == ColEconomiaGastos::Subtotal)
        PintarCelda(canvas, rect, ingresos ? ColorVerdeClaro : ColorRojoClaro, texto);
    else if (ingresos ? col == ColEconomiaIngresos::Total : col == ColEconomiaGastos::Total)
        PintarCelda(canvas, rect, ingresos ? ColorVerde : ColorRojo, texto);
}

// Sets the texts of controls, grid headings and chart in one pass. Most captions go in by array
// index, so the order of the lists below must match the order in which the values are filled
// elsewhere.
void TFEconomia::LeerIdioma()
{
    AvisoDocumento->setText(Texto(kEconomy, "MessageDocumentUnreadable",
                                  QStringLiteral("The economy document could not be read: %1."))
                                .replace(QStringLiteral("%1"), RutaEconomia::Documento));
    const QString youth = QStringLiteral("Youth");
    const QString team = QStringLiteral("Team");
    PageControl1->setTabText(0, Texto(QStringLiteral("Connection"), "LabelGeneralData"));
    PageControl1->setTabText(1, Texto(team, "LabelChart"));
    PageControl1->setTabText(2, Texto(kEconomy, "LabelDetails"));
    Label1->setText(Texto(kEconomy, "LabelCash", QStringLiteral("Cash")) + QLatin1Char(':'));
    const QString incomes = Texto(youth, "LabelIncomes", QStringLiteral("Incomes"));
    const QString costs = Texto(youth, "LabelCosts", QStringLiteral("Costs"));
    // Same order as the incomes in TFigurasEconomia, which CompletarDatosEconomia shows by index;
    // the costs below follow the same rule. Moving an entry here would put its name beside another
    // figure.
    const QString ingresos[6] = {Texto(kEconomy, "LabelSpectators", QStringLiteral("Spectators")),
                                 Texto(kEconomy, "LabelSponsors", QStringLiteral("Sponsors")),
                                 Texto(kEconomy, "LabelFinancial", QStringLiteral("Financial")),
                                 Texto(kEconomy, "LabelTemporary", QStringLiteral("Temporary")),
                                 Texto(team, "LabelSales", QStringLiteral("Sales")),
                                 Texto(kEconomy, "LabelCommission", QStringLiteral("Commission"))};
    const QString gastos[8] = {Texto(kEconomy, "LabelArena", QStringLiteral("Arena")),
                               Texto(kEconomy, "LabelPlayers", QStringLiteral("Players")),
                               Texto(kEconomy, "LabelFinancial2", QStringLiteral("Financial")),
                               Texto(kEconomy, "LabelTemporary", QStringLiteral("Temporary")),
                               Texto(kEconomy, "LabelStaff", QStringLiteral("Staff")),
                               Texto(kEconomy, "LabelYouth", QStringLiteral("Youth")),
                               Texto(team, "LabelPurchases", QStringLiteral("Purchases")),
                               Texto(QStringLiteral("Arena"), "ConstructionCost", QStringLiteral("Construction cost"))};
    const QString totales[3] = {Texto(kEconomy, "LabelIncomeSum", QStringLiteral("Income Sum")),
                                Texto(kEconomy, "LabelCostsSum", QStringLiteral("Costs Sum")),
                                Texto(kEconomy, "LabelExpectedWeeksTotal", QStringLiteral("Expected Weeks Total"))};
    for (size_t s = 0; s < 2; ++s) {
        CaptionGrupos[s][0]->setText(incomes);
        CaptionGrupos[s][1]->setText(costs);
        for (size_t i = 0; i < 6; ++i)
            CaptionIngresos[s][i]->setText(ingresos[i]);
        for (size_t i = 0; i < 8; ++i)
            CaptionGastos[s][i]->setText(gastos[i]);
        for (size_t i = 0; i < 3; ++i)
            CaptionTotales[s][i]->setText(totales[i]);
    }
    CaptionPopularidad[0]->setText(Texto(kEconomy, "LabelSponsorsPopularity", QStringLiteral("Sponsors Popularity")) + QLatin1Char(':'));
    CaptionPopularidad[1]->setText(Texto(kEconomy, "LabelSupportersPopularity", QStringLiteral("Supporters Popularity")) + QLatin1Char(':'));
    CaptionPopularidad[2]->setText(Texto(kEconomy, "LabelFanClubSize", QStringLiteral("Fan Club Size")) + QLatin1Char(':'));
    const QString semana = Texto(kGeneral, "LabelWeek", QStringLiteral("Week"));
    TIxoStringGrid& resumen = IxoStringGridEconomiaBalance->Grid();
    resumen.SetCells(0, 0, semana);
    for (int k = 1; k <= 4; ++k) {
        const QString serie = TextoIdioma(kEconomy, QStringLiteral("ChartSeries") + QString::number(k));
        resumen.SetCells(k, 0, serie);
        CheckBoxLinea[size_t(k - 1)]->setText(serie);
        Series[size_t(k - 1)]->setName(serie);
    }
    // The zero line is given no name, so its legend entry would be a colour mark without text.
    Chart1->chart()->legend()->markers(Series[4]).value(0)->setVisible(false);
    Label22->setText(Texto(kGeneral, "Filter", QStringLiteral("Filter")) + QLatin1Char(':'));
    // Qt Charts reads titles as rich text, so a "<" or "&" in a translation would be taken as
    // markup if it were not escaped.
    Chart1->chart()->setTitle(Texto(kEconomy, "ChartTitle").toHtmlEscaped());
    EjeY(Chart1)->setTitleText(Texto(kEconomy, "ChartLeftAxis").toHtmlEscaped());
    EjeX(Chart1)->setTitleText(Texto(kEconomy, "ChartBottomAxis").toHtmlEscaped());
    TIxoStringGrid& detalleIngresos = IxoStringGridEconomiaIngresos->Grid();
    // Headings in the column order of this table, which is not that of the first page: the
    // subtotal stands before the temporary items, and sales and commission have no column.
    const QString cabIngresos[7] = {semana,
                                    Texto(kEconomy, "LabelSpectators", QStringLiteral("Spectators")),
                                    Texto(kEconomy, "LabelSponsors", QStringLiteral("Sponsors")),
                                    Texto(kEconomy, "LabelFinancial", QStringLiteral("Financial")),
                                    Texto(kEconomy, "LabelSubTotal", QStringLiteral("Subtotal")),
                                    Texto(kEconomy, "LabelTemporary", QStringLiteral("Temporary")),
                                    Texto(team, "LabelTotal", QStringLiteral("Total"))};
    for (int c = 0; c < 7; ++c)
        detalleIngresos.SetCells(c, 0, cabIngresos[c]);
    TIxoStringGrid& detalleGastos = IxoStringGridEconomiaGastos->Grid();
    // Here too the subtotal precedes the temporary items, and purchases and construction costs,
    // shown on the first page, have no column.
    const QString cabGastos[9] = {semana,
                                  Texto(QStringLiteral("Main"), "TabArena", QStringLiteral("Arena")),
                                  Texto(kGeneral, "LabelPlayers", QStringLiteral("Players")),
                                  Texto(kEconomy, "LabelFinancial2", QStringLiteral("Financial")),
                                  Texto(team, "LabelStaff", QStringLiteral("Staff")),
                                  Texto(QStringLiteral("Main"), "TabYouthSquad", QStringLiteral("Youth squad")),
                                  Texto(kEconomy, "LabelSubTotal", QStringLiteral("Subtotal")),
                                  Texto(kEconomy, "LabelTemporary", QStringLiteral("Temporary")),
                                  Texto(team, "LabelTotal", QStringLiteral("Total"))};
    for (int c = 0; c < 9; ++c)
        detalleGastos.SetCells(c, 0, cabGastos[c]);
    // The season tables reuse the captions of the income and cost sums from the first page.
    Label20->setText(totales[0] + QLatin1Char(':'));
    Label21->setText(totales[1] + QLatin1Char(':'));
    Label6->setText(incomes + QLatin1Char(':'));
    Label7->setText(costs + QLatin1Char(':'));
    GroupBoxBalance->setTitle(Texto(kEconomy, "LabelBalance", QStringLiteral("Balance")) + QLatin1Char(' '));
    GroupBoxBalanceSin->setTitle(
        Texto(kEconomy, "LabelBalanceWithout", QStringLiteral("Balance without temporary items")) + QLatin1Char(' '));
    const QString semanas = Texto(QStringLiteral("Training"), "LabelWeeks", QStringLiteral("weeks"));
    for (size_t i = 0; i < 6; ++i) {
        // The first period takes the singular and the rest the plural, giving "1 Week" and "2
        // weeks" with the default texts.
        const QString periodo = QString::number(kPeriodos[i]) + QLatin1Char(' ') + (i == 0 ? semana : semanas);
        CaptionPeriodos[i]->setText(periodo);
        CaptionPeriodosSin[i]->setText(periodo);
    }
}
