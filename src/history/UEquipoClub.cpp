// The club's weekly tables (fan club, fans' mood, sponsors, team spirit,
// self-confidence, staff), their charts and the fans' matches.

#include "squad/UEquipo.h"

#include "history/GraficosHistorial.h"
#include "history/UEquipoHistoria.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "foundation/UTablas.h"
#include "gui/Imagenes.h"
#include "foundation/Ajustes.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// The five four-column tables, in the order of their titles and buttons.
std::array<TIxoStringGridView*, 5> TablasCuatro(const TFEquipo& f)
{
    // The position in this array is the index used elsewhere: table i goes with TitulosClub[i],
    // BotonesClub[i] and row i of titulos in LeerIdiomaClub. Changing the order here without those
    // would put captions and buttons on the wrong tables.
    return {f.IxoStringGridAficionados, f.IxoStringGridPopularidadAficionados,
            f.IxoStringGridPopularidadPatrocinadores, f.IxoStringGridEspiritu, f.IxoStringGridConfianza};
}

// The date column of the weekly tables keeps a "_" after a date entered
// twice, for the table's own order; the user reads the date alone.
QString FechaSinMarca(const QString& texto, int col, int)
{
    // Just one trailing mark is taken off, and just in column 1: "2024-05-01_" is shown as
    // "2024-05-01". The cell itself keeps the mark, so code that reads Cells still sees it.
    return col == 1 && texto.endsWith(QLatin1Char('_')) ? texto.chopped(1) : texto;
}

// Keeps the first ten characters of the fetch time, so "2024-05-01 13:20:00" gives "2024-05-01". A
// shorter text is returned whole.
QString FechaDocumento(const XmlDocument& documento)
{
    return documento.DocumentElement().Child(QStringLiteral("FetchedDate")).Text().left(10);
}

// Reads a direct child of the Team element, which must itself lie directly under the document's
// root; deeper elements are not searched for.
QString TextoEquipo(const XmlDocument& documento, const char* elemento)
{
    return documento.DocumentElement().Child(QStringLiteral("Team")).Child(QLatin1String(elemento)).Text();
}

} // namespace

// Rearranges tables that already exist and adds captions, charts, buttons and handlers around
// them. It has to run before LeerIdiomaClub and the chart methods, which use the labels, buttons
// and series made here without checking them. The captions stay blank until LeerIdiomaClub fills
// them.
void TFEquipo::CrearPaginasClub()
{
    // Fans page: the fan-club table and its chart, the fans' mood and
    // season forecast, their matches.
    auto* aficionados = CajaDe(TabSheetClub1);
    // removeWidget takes the table out of the page's layout without deleting it or changing its
    // parent, so the same widget can go into the nested column below.
    aficionados->removeWidget(IxoStringGridAficionados);
    auto* arriba = new QHBoxLayout;
    BotonesClub[0] = nullptr;
    {
        auto* columna = new QVBoxLayout;
        TitulosClub[0] = EtiquetaPlana(TabSheetClub1, QString());
        BotonesClub[0] = new QPushButton(TabSheetClub1);
        columna->addWidget(TitulosClub[0]);
        columna->addWidget(IxoStringGridAficionados, 1);
        columna->addWidget(BotonesClub[0], 0, Qt::AlignLeft);
        arriba->addLayout(columna, 1);
    }
    ChartAficionados = NuevoGrafico(TabSheetClub1, false);
    // This becomes series 0 of the chart, the position from which ClubGrafico fetches it.
    NuevaSerie(ChartAficionados, QColor(Qt::yellow), 2);
    EjeX(ChartAficionados)->setVisible(false);
    // With stretch 2 against 1 for the table's column, the chart gets about two thirds of the
    // width.
    arriba->addWidget(ChartAficionados, 2);
    aficionados->addLayout(arriba, 1);
    auto* estado = new QGridLayout;
    Label167 = EtiquetaPlana(TabSheetClub1, QString());
    Label166 = EtiquetaPlana(TabSheetClub1, QString());
    Label169 = EtiquetaPlana(TabSheetClub1, QString());
    Label170 = EtiquetaPlana(TabSheetClub1, QString());
    for (QLabel* valor : {Label169, Label170})
        valor->setStyleSheet(QStringLiteral("QLabel { color: purple; }"));
    estado->addWidget(Label167, 0, 0);
    estado->addWidget(Label169, 0, 1);
    estado->addWidget(Label166, 1, 0);
    estado->addWidget(Label170, 1, 1);
    // Column 2 holds nothing and takes the spare width, which keeps each value close beside its
    // caption.
    estado->setColumnStretch(2, 1);
    aficionados->addLayout(estado);
    IxoStringGridAficionadosPartidos = TablaHistorial(14, 1, TabSheetClub1);
    // Columns of width 0 are out of sight but still hold data. The painter below reads three of
    // them: 0 to see whether the row is filled, 10 for the weather number and 13 for the result
    // code.
    for (int c : {0, 2, 3, 8, 10, 13})
        IxoStringGridAficionadosPartidos->SetColWidths(c, 0);
    AnchosColumnas(IxoStringGridAficionadosPartidos, {{1, 75}, {12, 70}});
    IxoStringGridAficionadosPartidos->SetColWidths(4, 260);
    IxoStringGridAficionadosPartidos->SetColWidths(5, 150);
    IxoStringGridAficionadosPartidos->SetColWidths(7, 150);
    IxoStringGridAficionadosPartidos->SetColWidths(9, 110);
    aficionados->addWidget(IxoStringGridAficionadosPartidos, 1);
    IxoStringGridAficionadosPartidos->OnClick = [this] { IxoStringGridVentasClick(IxoStringGridAficionadosPartidos); };
    IxoStringGridAficionadosPartidos->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                          QStyle::State) {
        if (row < 1)
            return;
        const TIxoStringGrid& g = IxoStringGridAficionadosPartidos->Grid();
        quint32 color = 0;
        const QString tipo = g.Cells(9, row);
        // The cell holds translated text, so the type is found by comparing it with the text of
        // the current language. The empty check keeps a blank cell from matching a key whose text
        // is also blank.
        const auto tipoEs = [&](const char* clave) {
            return !tipo.isEmpty() && tipo == TextoIdioma(QStringLiteral("General"), QLatin1String(clave));
        };
        if (tipoEs("MatchType1") || tipoEs("MatchType100") || tipoEs("MatchType10"))
            color = ColorAmarilloClaro;
        else if (tipoEs("MatchType2"))
            color = ColorRojoClaro;
        else if (tipoEs("MatchType3") || tipoEs("MatchType11"))
            color = ColorVerdeClaro;
        // In the result column the code in column 13 replaces the colour chosen by match type: 1
        // is green, 2 yellow and 3 red. With another code the cell keeps the colour of its match
        // type.
        if (col == 6) {
            const QString resultado = g.Cells(13, row);
            if (resultado == QLatin1String("1"))
                color = ColorVerdeClaro;
            else if (resultado == QLatin1String("2"))
                color = ColorAmarilloClaro;
            else if (resultado == QLatin1String("3"))
                color = ColorRojoClaro;
        }
        // Colour 0 stands for no fill, so a row whose type matches none of the keys is not painted
        // here.
        if (color)
            PintarCelda(canvas, rect, color, g.Cells(col, row));
        // The weather picture comes after the fill, because the fill would otherwise cover it. A
        // row with an empty column 0, or a weather cell that is not a number, gets no picture.
        if (col == 11 && !g.Cells(0, row).isEmpty()) {
            int tiempo = 0;
            if (TextoAEntero(BorrarEspacios(g.Cells(10, row)), tiempo))
                Imagenes().ImageListWeather.Draw(canvas, rect.left(), rect.top(), tiempo);
        }
    };

    // Chart page: four tables above, the two charts below.
    auto* grafico = CajaDe(TabSheetClub2);
    grafico->setDirection(QBoxLayout::TopToBottom);
    // These are tables 1 to 4 of TablasCuatro in the same order, which is why the loop below
    // stores their titles and buttons at i + 1. Index 0 belongs to the fan-club table on the other
    // page.
    const std::array<TIxoStringGridView*, 4> segundas = {IxoStringGridPopularidadAficionados,
                                                         IxoStringGridPopularidadPatrocinadores,
                                                         IxoStringGridEspiritu, IxoStringGridConfianza};
    for (TIxoStringGridView* vista : segundas)
        grafico->removeWidget(vista);
    auto* tablas = new QHBoxLayout;
    for (size_t i = 0; i < segundas.size(); ++i) {
        auto* columna = new QVBoxLayout;
        TitulosClub[i + 1] = EtiquetaPlana(TabSheetClub2, QString());
        BotonesClub[i + 1] = new QPushButton(TabSheetClub2);
        columna->addWidget(TitulosClub[i + 1]);
        columna->addWidget(segundas[i], 1);
        columna->addWidget(BotonesClub[i + 1], 0, Qt::AlignLeft);
        tablas->addLayout(columna, 1);
    }
    grafico->addLayout(tablas, 1);
    auto* graficos = new QHBoxLayout;
    ChartPopularidad = NuevoGrafico(TabSheetClub2, true);
    // The order of creation fixes the series numbers: fans' popularity is 0 and sponsors' is 1
    // here, team spirit is 0 and self-confidence is 1 in the other chart. The code that names and
    // fills them relies on it.
    NuevaSerie(ChartPopularidad, QColor(Qt::green), 2);
    NuevaSerie(ChartPopularidad, QColor(128, 0, 128), 2);
    ChartOtros = NuevoGrafico(TabSheetClub2, true);
    NuevaSerie(ChartOtros, QColor(Qt::cyan), 2);
    NuevaSerie(ChartOtros, ColorDesdeBGR(0x0080FF), 2);
    for (QChartView* vista : {ChartPopularidad, ChartOtros}) {
        EjeX(vista)->setVisible(false);
        graficos->addWidget(vista, 1);
    }
    grafico->addLayout(graficos, 1);

    // Staff page: the current counts beside their captions.
    auto* personal = CajaDe(TabSheetClub3, QBoxLayout::LeftToRight);
    // takeAt hands ownership of the item to the caller, so it is deleted here. Deleting a layout
    // item does not delete the widgets it arranged, so the count labels survive and are moved into
    // the new box. The item must be at position 1 of the page's layout.
    QLayoutItem* contadores = personal->takeAt(1);
    delete contadores;
    auto* caja = new QGroupBox(TabSheetClub3);
    auto* rejilla = new QGridLayout(caja);
    QLabel* valores[] = {LabelStaffR1, LabelStaffR2, LabelStaffR3, LabelStaffR4,
                         LabelStaffR5, LabelStaffR6, LabelStaffR7};
    for (int i = 0; i < 7; ++i) {
        LabelsStaff[size_t(i)] = EtiquetaPlana(caja, QString());
        valores[i]->setParent(caja);
        valores[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valores[i]->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
        rejilla->addWidget(LabelsStaff[size_t(i)], i, 0);
        rejilla->addWidget(valores[i], i, 1);
    }
    // Row 7 lies below the seven rows of counts and takes the spare height, so the counts stay
    // together at the top.
    rejilla->setRowStretch(7, 1);
    // Rows 0 and 4 are hidden, caption and count alike, but keep their places in the arrays. The
    // numbering of the other labels and of the staff table's columns therefore does not shift.
    LabelsStaff[0]->hide();
    LabelsStaff[4]->hide();
    LabelStaffR1->hide();
    LabelStaffR5->hide();
    personal->insertWidget(0, caja);
    // The sixth button serves the staff table, which has no entry in TablasCuatro or TitulosClub.
    BotonesClub[5] = new QPushButton(TabSheetClub3);
    personal->addWidget(BotonesClub[5], 0, Qt::AlignBottom);

    // Row handlers, hints and painters of the six tables.
    const auto tablasCuatro = TablasCuatro(*this);
    for (TIxoStringGridView* vista : tablasCuatro) {
        vista->OnClick = [this, vista] { IxoStringGridVentasClick(vista); };
        vista->TextoMostrado = FechaSinMarca;
        // The text drawn over the fill comes from TextoCelda and not from the raw cell, unlike in
        // the matches table. The sign test on column 3 uses that same text.
        vista->OnDrawCell = [vista](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
            const TIxoStringGrid& g = vista->Grid();
            QString texto = vista->TextoCelda(col, row);
            quint32 color = 0;
            // The last row is left out of the colouring of changes: with 5 rows in the grid, rows
            // 1 to 3 are tested and row 4 is not. A minus sign is looked for first, then a plus; a
            // text with neither stays uncoloured.
            if (col == 3 && row >= 1 && row <= g.RowCount() - 2)
                color = texto.contains(QLatin1Char('-')) ? ColorRojoClaro
                        : texto.contains(QLatin1Char('+')) ? ColorVerdeClaro
                                                           : 0;
            else if (col <= 2 && PrimeraDeTemporada(g, row))
                color = ColorNaranjaClaro;
            if (color)
                PintarCelda(canvas, rect, color, texto);
        };
    }
    const std::pair<TIxoStringGridView*, QString (*)(const QString&)> hints[] = {
        {IxoStringGridEspiritu, NombreMoral},
        {IxoStringGridConfianza, NombreConfianza},
        {IxoStringGridPopularidadPatrocinadores, NombrePopularidadPatrocinadores},
        {IxoStringGridPopularidadAficionados, NombrePopularidad}};
    for (const auto& [vista, nombre] : hints) {
        // The init captures copy the table pointer and the function pointer into the handler. It
        // runs long after this loop has ended, when the loop's own variables are gone.
        vista->OnMouseMove = [vista = vista, nombre = nombre](Qt::KeyboardModifiers, int x, int y) {
            const QModelIndex indice = vista->indexAt(QPoint(x, y));
            QString texto;
            // Only the value column below the heading has a hint. Over other cells, or outside the
            // cells, the text stays empty.
            if (indice.isValid() && indice.column() == 2 && indice.row() >= 1) {
                try {
                    // If the naming function throws on a value, the exception stops here and the
                    // hint stays empty, so it does not escape from a mouse event.
                    texto = nombre(BorrarEspacios(vista->Grid().Cells(2, indice.row())));
                } catch (...) {
                }
            }
            // The hint is set on each move, even to an empty text, so that the name of one cell
            // does not linger over another.
            vista->SetHint(texto);
        };
    }
    for (TIxoStringGridView* vista : tablasCuatro)
        AnchosColumnas(vista, {{0, 45}, {1, 80}, {2, 55}, {3, 50}});
    AnchosColumnas(IxoStringGridStaff, {{0, 45}, {1, 80}, {2, 70}, {3, 70}, {4, 70}, {5, 70}, {6, 70}, {7, 70}, {8, 70}});
    IxoStringGridStaff->OnClick = [this] { IxoStringGridVentasClick(IxoStringGridStaff); };
    IxoStringGridStaff->TextoMostrado = FechaSinMarca;
    // All six entries must have been created by now, since the loop uses each pointer unchecked.
    // The buttons start disabled, and each passes itself to the shared handler so that it can tell
    // which one was pressed.
    for (QPushButton* boton : BotonesClub) {
        boton->setEnabled(false);
        AlPulsar(boton, [this, boton] { ButtonBorrarJugadorClick(boton); });
    }
}

// Sets texts only and creates no widgets, so it can run again after a change of language. It needs
// the widgets from CrearPaginasClub.
void TFEquipo::LeerIdiomaClub()
{
    // Each row gives a section, a key and an English text, in the order of TablasCuatro. Rows 1 to
    // 4 also end up as the names of the chart series.
    const char* const titulos[][3] = {{"Economy", "LabelFanClubSize", "Fan Club Size"},
                                      {"Economy", "LabelSupportersPopularity", "Supporters Popularity"},
                                      {"Economy", "LabelSponsorsPopularity", "Sponsors Popularity"},
                                      {"General", "LabelMorale", "Team spirit"},
                                      {"General", "LabelSelfConfidence", "Self confidence"}};
    const auto tablas = TablasCuatro(*this);
    for (size_t i = 0; i < 5; ++i) {
        // The colon added here is cut off again with chopped(1) when the titles are reused as
        // series names: "Team spirit:" becomes "Team spirit".
        TitulosClub[i]->setText(TextoHistorial(titulos[i][0], titulos[i][1], titulos[i][2]) + QLatin1Char(':'));
        TIxoStringGrid& g = tablas[i]->Grid();
        g.SetCells(0, 0, TextoHistorial("General", "LabelWeek", "Week"));
        g.SetCells(1, 0, TextoHistorial("Arena", "StringGrid11", "Date"));
        g.SetCells(3, 0, TextoHistorial("Team", "LabelChanges", "Changes"));
    }
    for (QPushButton* boton : BotonesClub)
        boton->setText(TextoHistorial("Training", "LabelDeleteRow", "Delete row"));
    // One index serves three places: entry i names the caption LabelsStaff[i] and heads column 2 +
    // i of the staff table. "LabelDoctors", entry 6, therefore heads column 8.
    const char* const personal[] = {"LabelGoaltendingCoaches", "LabelAssistantCoaches", "LabelSportPsychologists",
                                    "LabelSpokepersons",       "LabelEconomists",       "LabelPhysiotherapists",
                                    "LabelDoctors"};
    TIxoStringGrid& staff = IxoStringGridStaff->Grid();
    staff.SetCells(0, 0, TextoHistorial("General", "LabelWeek", "Week"));
    staff.SetCells(1, 0, TextoHistorial("Arena", "StringGrid11", "Date"));
    for (int i = 0; i < 7; ++i) {
        const QString texto = TextoHistorial("Team", personal[i], "");
        LabelsStaff[size_t(i)]->setText(texto + QLatin1Char(':'));
        staff.SetCells(2 + i, 0, texto);
    }
    // CrearPaginasClub keeps the group box only in a local variable, so it is reached through a
    // label placed inside it. If the parent is not a group box, the cast gives null and the title
    // is skipped.
    if (auto* caja = qobject_cast<QGroupBox*>(LabelStaffR2->parentWidget()))
        caja->setTitle(TextoHistorial("Team", "LabelStaff", "Staff") + QLatin1Char(' '));
    // A chart title is read as HTML, so the text is escaped to show characters such as "&" or "<"
    // as they are.
    ChartAficionados->chart()->setTitle(TextoHistorial("Economy", "LabelFanClubSize", "Fan Club Size").toHtmlEscaped());
    ChartPopularidad->chart()->setTitle(TextoHistorial("Arena", "StringGrid18", "Popularity").toHtmlEscaped());
    ChartOtros->chart()->setTitle(
        TextoHistorial("Team", "PsychologicalAspects", "Psychological aspects").toHtmlEscaped());
    // The cast is not checked at run time: each series must be a QLineSeries and the index must
    // exist, which holds only after CrearPaginasClub has added them.
    const auto series = [](QChartView* vista, int i) { return static_cast<QLineSeries*>(vista->chart()->series().at(i)); };
    series(ChartPopularidad, 0)->setName(TitulosClub[1]->text().chopped(1));
    series(ChartPopularidad, 1)->setName(TitulosClub[2]->text().chopped(1));
    series(ChartOtros, 0)->setName(TitulosClub[3]->text().chopped(1));
    series(ChartOtros, 1)->setName(TitulosClub[4]->text().chopped(1));

    Label167->setText(TextoHistorial("Arena", "SupportersPopularity", "Supporters popularity") + QLatin1Char(':'));
    Label166->setText(TextoHistorial("General", "FansExpectationsSeason", "Season fans forecast") + QLatin1Char(':'));
    TIxoStringGrid& partidos = IxoStringGridAficionadosPartidos->Grid();
    const char* const cabeceras[][3] = {{"Matches", "StringGridML0", "Date"},
                                        {"Matches", "StringGridML1", "Match"},
                                        {"Arena", "FansBeforeMatch", "Fans forecast"},
                                        {"Matches", "StringGridML3", "Result"},
                                        {"Arena", "FansAfterMatch", "Fans after match"},
                                        {"Matches", "StringGridMM8", "Type"},
                                        {"Matches", "StringGridDetails4", "Spectators"}};
    // Grid column for each heading above, position by position: "Type", at position 5, goes to
    // column 9. The zero-width columns and the weather column 11 are given no heading.
    const int columnas[] = {1, 4, 5, 6, 7, 9, 12};
    for (int i = 0; i < 7; ++i)
        partidos.SetCells(columnas[i], 0, TextoHistorial(cabeceras[i][0], cabeceras[i][1], cabeceras[i][2]));
}

// Adds the week's sponsors' value, then saves, then redraws. An exception while loading or adding
// skips both later steps, and the catch keeps it from the caller.
void TFEquipo::Club()
{
    try {
        XmlDocument economia;
        economia.LoadFromFile(CarpetaPrograma + Ruta::Economy);
        AnadirValorSemanal(IxoStringGridPopularidadPatrocinadores->Grid(), FechaDocumento(economia),
                           TextoEquipo(economia, "SponsorsPopularity"), false, SemanaDeFechaOpciones);
        GuardarDatos();
        ClubGrafico();
    } catch (...) {
    }
}

void TFEquipo::ClubAficionados()
{
    try {
        XmlDocument fans;
        fans.LoadFromFile(CarpetaPrograma + Ruta::Fans);
        // Members and mood come from one document and carry the same date. If adding the mood
        // throws, the new member count is already in its grid, but this call neither saves nor
        // redraws.
        AnadirValorSemanal(IxoStringGridAficionados->Grid(), FechaDocumento(fans), TextoEquipo(fans, "Members"), true,
                           SemanaDeFechaOpciones);
        AnadirValorSemanal(IxoStringGridPopularidadAficionados->Grid(), FechaDocumento(fans),
                           TextoEquipo(fans, "FanMood"), false, SemanaDeFechaOpciones);
        GuardarDatos();
        ClubGrafico();
    } catch (...) {
    }
}

void TFEquipo::Club2()
{
    try {
        XmlDocument entrenamiento;
        entrenamiento.LoadFromFile(CarpetaPrograma + Ruta::Training);
        const QString fecha = FechaDocumento(entrenamiento);
        // Team spirit has its own try, so a failure there does not stop self-confidence from being
        // added and the data from being saved. A failure in self-confidence, by contrast, skips
        // the save and the chart.
        try {
            AnadirValorSemanal(IxoStringGridEspiritu->Grid(), fecha, TextoEquipo(entrenamiento, "Morale"), false,
                               SemanaDeFechaOpciones);
        } catch (...) {
        }
        AnadirValorSemanal(IxoStringGridConfianza->Grid(), fecha, TextoEquipo(entrenamiento, "SelfConfidence"), false,
                           SemanaDeFechaOpciones);
        GuardarDatos();
        ClubGrafico2();
    } catch (...) {
    }
}

// The counts go first into the labels and from there into the table, so the row added is built
// from what the labels hold at that moment.
void TFEquipo::Club3()
{
    try {
        XmlDocument club;
        club.LoadFromFile(CarpetaPrograma + Ruta::Club);
        const XmlNode equipo = club.DocumentElement().Child(QStringLiteral("Team"));
        const XmlNode especialistas = equipo.Child(QStringLiteral("Specialists"));
        // Later documents give the staff's levels instead of the
        // specialists; the kinds that are the same are read from there.
        const bool niveles = especialistas.IsNull() && !equipo.Child(QStringLiteral("Staff")).IsNull();
        const XmlNode origen = niveles ? equipo.Child(QStringLiteral("Staff")) : especialistas;
        // Each label has its element name for the specialists form and for the staff levels form.
        // A nullptr means that the kind has no element in the second form.
        const std::tuple<QLabel*, const char*, const char*> etiquetas[] = {
            {LabelStaffR2, "AssistantTrainers", "AssistantTrainerLevels"},
            {LabelStaffR3, "Psychologists", "SportPsychologistLevels"},
            {LabelStaffR4, "PressSpokesmen", "SpokespersonLevels"},
            {LabelStaffR6, "Physiotherapists", nullptr},
            {LabelStaffR7, "Doctors", "MedicLevels"},
        };
        for (const auto& [etiqueta, elemento, nivel] : etiquetas) {
            // With the levels form, LabelStaffR2 gets the text of "AssistantTrainerLevels", while
            // LabelStaffR6 has no level name and is set to "0". That keeps a count from an earlier
            // document from staying in the label.
            if (!niveles)
                etiqueta->setText(origen.Child(QLatin1String(elemento)).Text());
            else
                etiqueta->setText(nivel ? origen.Child(QLatin1String(nivel)).Text() : QStringLiteral("0"));
        }
        // The order is that of the labels, 1 to 7, as in the headings. LabelStaffR1 and
        // LabelStaffR5 are not set in this method, so their entries carry whatever text those
        // hidden labels already have.
        const std::array<QString, 7> cuentas = {LabelStaffR1->text(), LabelStaffR2->text(), LabelStaffR3->text(),
                                                LabelStaffR4->text(), LabelStaffR5->text(), LabelStaffR6->text(),
                                                LabelStaffR7->text()};
        AnadirPersonal(IxoStringGridStaff->Grid(), FechaDocumento(club), cuentas, SemanaDeFechaOpciones);
        GuardarDatos();
    } catch (...) {
        // Without the club document the counts and the table stay as they are.
    }
}

// The two charts are filled in separate try blocks, so a failure in the fan-club table does not
// keep the popularity chart from being redrawn.
void TFEquipo::ClubGrafico()
{
    try {
        const std::vector<qint64> miembros = SerieMiembros(IxoStringGridAficionados->Grid());
        auto* serie = static_cast<QLineSeries*>(ChartAficionados->chart()->series().at(0));
        LlenarSerie(serie, miembros);
        // The empty check comes first because max_element on an empty range returns its end, which
        // must not be dereferenced. Members of 1200 and 1350 give a limit of 1400; an empty table
        // gives 50.
        const qint64 maximo = miembros.empty() ? 0 : std::max<qint64>(0, *std::max_element(miembros.begin(), miembros.end()));
        AjustarEjes(ChartAficionados, double(maximo + 50));
    } catch (...) {
    }
    try {
        std::vector<qint64> serie1, serie2;
        // Both tables are read in one call, which fills serie1 from the pair's fans' side and
        // serie2 from the sponsors' side, matching series 0 and 1. The axis gets a fixed 12, not a
        // limit worked out from the data.
        SeriesFusionadas(IxoStringGridPopularidadAficionados->Grid(), IxoStringGridPopularidadPatrocinadores->Grid(),
                         serie1, serie2);
        LlenarSerie(static_cast<QLineSeries*>(ChartPopularidad->chart()->series().at(0)), serie1);
        LlenarSerie(static_cast<QLineSeries*>(ChartPopularidad->chart()->series().at(1)), serie2);
        AjustarEjes(ChartPopularidad, 12);
    } catch (...) {
    }
}

// Does for team spirit and self-confidence what the second half of ClubGrafico does for
// popularity. Club2 calls it after adding and saving the week's values.
void TFEquipo::ClubGrafico2()
{
    try {
        std::vector<qint64> serie1, serie2;
        SeriesFusionadas(IxoStringGridEspiritu->Grid(), IxoStringGridConfianza->Grid(), serie1, serie2);
        LlenarSerie(static_cast<QLineSeries*>(ChartOtros->chart()->series().at(0)), serie1);
        LlenarSerie(static_cast<QLineSeries*>(ChartOtros->chart()->series().at(1)), serie2);
        AjustarEjes(ChartOtros, 12);
    } catch (...) {
    }
}

// Merges the fans document into the stored matches table and writes that table to its file. The
// grid on the page is not touched; CargarTablaAficionadosPartidos copies the stored table there.
void TFEquipo::DescargaAficionados()
{
    if (!FTablas)
        return;
    // A reference, so the merge changes the stored table itself. Its address is also the key
    // looked up in Cargadas, which a copy would not match.
    TIxoStringGrid& tabla = FTablas->TablaClubAficionadosPartidos;
    // A table that was not read whole is never written over its file. The
    // table store tells it once: a start names it in its notice, a download
    // in its errors box, never a box that holds the download.
    if (!FTablas->Cargadas.contains(&tabla)) {
        TFTablas::InformarGuardadoRechazado(CarpetaPrograma + Ruta::FansMatches);
        return;
    }
    // An exception from loading or merging ends here and the table is still saved afterwards, with
    // whatever it then holds.
    try {
        XmlDocument fans;
        fans.LoadFromFile(CarpetaPrograma + Ruta::Fans);
        FusionarPartidosAficionados(tabla, fans);
    } catch (...) {
    }
    TFTablas::SalvarTabla(tabla, CarpetaPrograma + Ruta::FansMatches);
}

void TFEquipo::CargarTablaAficionadosPartidos()
{
    try {
        XmlDocument fans;
        fans.LoadFromFile(CarpetaPrograma + Ruta::Fans);
        const QString animo = TextoEquipo(fans, "FanMood");
        const QString expectativa = TextoEquipo(fans, "FanSeasonExpectation");
        QString nombreAnimo, nombreExpectativa;
        // The names are declared outside this try so that the numbers are shown even when a name
        // cannot be found. If the second lookup throws for "5", Label170 reads "(5) " while
        // Label169 keeps its name; if the first throws, both names stay empty.
        try {
            nombreAnimo = NombrePopularidad(animo);
            nombreExpectativa = NombreExpectativasTemporada(expectativa);
        } catch (...) {
        }
        Label169->setText(QLatin1Char('(') + animo + QStringLiteral(") ") + nombreAnimo);
        Label170->setText(QLatin1Char('(') + expectativa + QStringLiteral(") ") + nombreExpectativa);
    } catch (...) {
    }
    // The matches come from the stored table and not from the fans document, so this separate
    // block fills them even when that document could not be read.
    try {
        if (FTablas)
            LlenarPartidosAficionados(FTablas->TablaClubAficionadosPartidos, IxoStringGridAficionadosPartidos->Grid(),
                                      Ajustes().TeamID);
    } catch (...) {
    }
    // Stands outside the try blocks, so the view is told to refresh after a failure too, when the
    // grid may have been partly filled.
    IxoStringGridAficionadosPartidos->Invalidar();
}
