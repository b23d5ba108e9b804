// The Team tab's history pages: their controls, texts and the refresh of
// each showing. The pages' work lives in UEquipoEvolucion, UEquipoClub,
// UEquipoVentas, UEquipoLesiones and UEquipoRendimiento.

#include "squad/UEquipo.h"

#include "history/GraficosHistorial.h"
#include "history/UEquipoHistoria.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/Messages.h"
#include "foundation/Ajustes.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

// Keeps the first ten characters, so a date with a time loses the time: "2008-03-15 20:15:00" is
// looked up as "2008-03-15".
QString SemanaDeFechaOpciones(const QString& fecha)
{
    return TemporadaSemanaHattrick(Ajustes().Pais, fecha.left(10));
}

// The default text is read as UTF-8 and may hold accented letters; section and key are read as
// Latin-1.
QString TextoHistorial(const char* seccion, const char* clave, const char* porDefecto)
{
    return TextoIdioma(QLatin1String(seccion), QLatin1String(clave), QString::fromUtf8(porDefecto));
}

TIxoStringGridView* TablaHistorial(int columnas, int filasFijas, QWidget* padre)
{
    // One row more than the fixed ones, so the grid starts with an empty row to write to: with
    // filasFijas 1 it has a header and one blank row. The parent widget owns the view.
    auto* vista = new TIxoStringGridView(columnas, filasFijas + 1, 0, filasFijas, padre);
    vista->Grid().Encryption = false;
    return vista;
}

QBoxLayout* CajaDe(QWidget* hoja, QBoxLayout::Direction direccion)
{
    // A page that already has a box layout keeps it with its own direction; direccion counts only
    // when a layout is made here.
    if (auto* caja = qobject_cast<QBoxLayout*>(hoja->layout()))
        return caja;
    if (!hoja->layout())
        return new QBoxLayout(direccion, hoja);
    // The page's layout stays of its other kind, so a second call for the same page adds another
    // container instead of finding this one. Keep the returned pointer rather than asking again.
    auto* contenedor = new QWidget(hoja);
    hoja->layout()->addWidget(contenedor);
    return new QBoxLayout(direccion, contenedor);
}

void PintarCelda(QPainter& canvas, const QRect& rect, quint32 colorBGR, const QString& texto)
{
    canvas.fillRect(rect, ColorDesdeBGR(colorBGR));
    // The pen stays black on the painter after the call; a caller that draws more in another
    // colour has to set its own.
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
}

bool PreguntarBorrado()
{
    const QString texto = TextoHistorial("General", "MessageDeleteConfirmationText1", "Delete this row?")
                          + QLatin1Char('\n')
                          + TextoHistorial("General", "MessageDeleteConfirmationText2", "Sure?");
    // Any answer other than OK returns false, and the row stays.
    return Mensajes().Preguntar(texto, Respuesta::Cancel) == Respuesta::Ok;
}

namespace {

// A grid with its caption above and its delete button below.
QPushButton* Apilar(QBoxLayout* destino, QLabel*& titulo, TIxoStringGridView* vista, QWidget* padre, int estirar = 1)
{
    auto* columna = new QVBoxLayout;
    // titulo is a reference to the form's own label pointer, which is set here. The caption stays
    // empty until LeerIdiomaHistorial gives it a text.
    titulo = EtiquetaPlana(padre, QString());
    auto* boton = new QPushButton(padre);
    boton->setEnabled(false);
    columna->addWidget(titulo);
    columna->addWidget(vista, 1);
    columna->addWidget(boton, 0, Qt::AlignLeft);
    destino->addLayout(columna, estirar);
    return boton;
}

} // namespace

// The log grids, the players' combo box and the TSI grid are used here but not made here, so the
// form must have created them before. LeerIdiomaHistorial can run only afterwards, as it writes to
// the labels, buttons and series made below.
void TFEquipo::CrearPaginasHistorial()
{
    // --- Changes, history page: the three logs and the chosen player's
    // evolution below them.
    auto* cambios = CajaDe(TabSheetCambios1);
    // The row of logs is found by its position, as the second item of the page's layout. An item
    // inserted above it would make this cast fail or find another layout, and the captions and
    // delete buttons would not be made.
    if (auto* registros = qobject_cast<QHBoxLayout*>(cambios->count() > 1 ? cambios->itemAt(1)->layout() : nullptr)) {
        // The grids move into columns with their captions: their old items
        // go (deleting an item leaves its widget alone).
        while (registros->count() > 0)
            delete registros->takeAt(0);
        // The skills' log on the left, the form's above the experience's on
        // the right: side by side the three would not show every column.
        Button1 = Apilar(registros, LabelHabilidades, IxoStringGridCambiosHabilidades, TabSheetCambios1, 5);
        auto* derecha = new QVBoxLayout;
        // The button numbers do not follow the screen: Button1 belongs to the skills' log, Button3
        // to the form's and Button2 to the experience's.
        Button3 = Apilar(derecha, LabelFormaCambios, IxoStringGridCambiosForma, TabSheetCambios1);
        Button2 = Apilar(derecha, LabelExperienciaCambios, IxoStringGridCambiosExperiencia, TabSheetCambios1);
        // With stretch 4 against the 5 of the skills' log, this column takes about four ninths of
        // the width.
        registros->addLayout(derecha, 4);
        // The logs take the larger part of the page's height.
        cambios->setStretchFactor(registros, 3);
    }
    // Taken out only now, after the row of logs was looked up by position: removing an item above
    // that row would shift it. The combo box then goes on top of the chosen player's list.
    cambios->removeWidget(ComboBoxJugadorCambios);
    auto* panel1 = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(ComboBoxJugadorCambios);
    IxoStringGridCambiosJugador = TablaHistorial(4, 1, TabSheetCambios1);
    izquierda->addWidget(IxoStringGridCambiosJugador, 1);
    panel1->addLayout(izquierda, 1);
    ChartCambios = NuevoGrafico(TabSheetCambios1, true);
    // Colour and line width by position in SeriesC; LeerIdiomaHistorial names the series in the
    // same order, so the first is TSI and the last stamina. SeriesC may not grow beyond these five
    // entries. The hexadecimal colours are in blue, green, red order: 0x4080FF is red FF, green
    // 80, blue 40, an orange.
    const std::pair<QColor, int> series[] = {{QColor(Qt::magenta), 3},
                                             {ColorDesdeBGR(0x4080FF), 2},
                                             {QColor(Qt::blue), 2},
                                             {ColorDesdeBGR(0x400040), 2},
                                             {QColor(Qt::yellow), 2}};
    for (size_t i = 0; i < SeriesC.size(); ++i)
        SeriesC[i] = NuevaSerie(ChartCambios, series[i].first, series[i].second);
    panel1->addWidget(ChartCambios, 3);
    cambios->addLayout(panel1, 2);
    // Names and level names fit columns a little narrower than the
    // design's, and every log shows all its columns.
    AnchosColumnas(IxoStringGridCambiosHabilidades, {{0, 45}, {1, 96}, {2, 64}, {3, 30}, {4, 64}, {6, 64}});
    for (TIxoStringGridView* vista : {IxoStringGridCambiosForma, IxoStringGridCambiosExperiencia})
        AnchosColumnas(vista, {{0, 45}, {1, 96}, {2, 64}, {3, 30}, {4, 64}});
    AnchosColumnas(IxoStringGridCambiosJugador, {{0, 45}, {1, 80}, {2, 30}, {3, 80}});
    // The chosen player's list holds weeks, skills and levels only: it asks
    // for the width of all its columns. The logs share the row by their
    // stretch (a very long name scrolls its log, not the window).
    IxoStringGridCambiosJugador->SetEnteraAlAncho(true);
    AnchosColumnas(IxoStringGridCambiosTSI, {{1, 45}, {2, 70}, {3, 110}, {4, 30}, {6, 80}, {7, 30}, {9, 80}});
    // The activated signal comes from a choice made by the user, not from code that fills the box
    // or sets its index, so filling the list does not run the handler.
    connect(ComboBoxJugadorCambios, &QComboBox::activated, this,
            [this] { EjecutarManejador([this] { ComboBoxJugadorCambiosChange(); }); });
    // The four grids share one click handler, which learns from its argument which grid was
    // clicked. The loop variable is captured by value, as it is gone when the click comes.
    for (TIxoStringGridView* vista : {IxoStringGridCambiosHabilidades, IxoStringGridCambiosForma,
                                      IxoStringGridCambiosExperiencia, IxoStringGridCambiosJugador})
        vista->OnClick = [this, vista] { IxoStringGridVentasClick(vista); };
    for (QPushButton* boton : {Button1, Button2, Button3})
        AlPulsar(boton, [this, boton] { ButtonBorrarJugadorClick(boton); });
    // The logs and the player's list: this week's rows in orange, rises in
    // green, falls in red.
    for (TIxoStringGridView* vista : {IxoStringGridCambiosHabilidades, IxoStringGridCambiosForma,
                                      IxoStringGridCambiosExperiencia, IxoStringGridCambiosJugador}) {
        const bool jugador = vista == IxoStringGridCambiosJugador;
        vista->OnDrawCell = [this, vista, jugador](QPainter& canvas, int col, int row, const QRect& rect,
                                                   QStyle::State) {
            const TIxoStringGrid& g = vista->Grid();
            // The last row is the free one where RegistrarCambiosColumna writes its next record,
            // so it is left unpainted like the header.
            if (row < 1 || row > g.RowCount() - 2)
                return;
            const QString texto = g.Cells(col, row);
            // The change, such as "+1", is in column 3 of the logs (week, name, old level, change,
            // new level) but in column 2 of the player's list (week, skill, change, level). Its
            // sign also colours the level to its right.
            const int cambio = jugador ? 2 : 3;
            // The current week is worked out at each painting, so the orange moves on by itself
            // when a new week starts. The empty test keeps blank cells unpainted should the
            // current week be empty too.
            if (col == 0 && !texto.isEmpty() && texto == TemporadaSemanaOpciones())
                PintarCelda(canvas, rect, ColorNaranjaClaro, texto);
            else if (jugador && col == 1 && texto == TextoHistorial("General", "LabelExperience", "Experience"))
                PintarCelda(canvas, rect, ColorTurquesa, texto);
            else if (col == cambio || col == cambio + 1)
                PintarCambio(canvas, rect, texto, g.Cells(cambio, row));
        };
    }

    // --- Changes, TSI page.
    auto* tsi = CajaDe(TabSheetCambiosTSI);
    ComboBoxJugadorCambios2 = new QComboBox(TabSheetCambiosTSI);
    Label156 = EtiquetaPlana(TabSheetCambiosTSI, QString());
    Label156->setStyleSheet(QStringLiteral("QLabel { background: yellow; color: black; font-weight: bold; }"));
    Label156->hide();
    // Inserted in this order, the combo box becomes item 0 and pushes the page's first item to 1,
    // so the label at 2 lands just below that item.
    tsi->insertWidget(0, ComboBoxJugadorCambios2, 0, Qt::AlignLeft);
    tsi->insertWidget(2, Label156, 0, Qt::AlignLeft);
    connect(ComboBoxJugadorCambios2, &QComboBox::activated, this,
            [this] { EjecutarManejador([this] { ComboBoxJugadorCambios2Change(); }); });
    // Columns 3, 4 and 7 carry their own sign, so the same cell serves as the text and as the
    // change that colours it.
    IxoStringGridCambiosTSI->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                                                 QStyle::State) {
        const TIxoStringGrid& g = IxoStringGridCambiosTSI->Grid();
        if (row >= 1 && row <= g.RowCount() - 2 && (col == 3 || col == 4 || col == 7))
            PintarCambio(canvas, rect, g.Cells(col, row), g.Cells(col, row));
    };
    // Another option of the radio group shows the same player in another way, so it runs the combo
    // box's handler again.
    RadioGroupCambiosTSI->OnClick = [this] { EjecutarManejador([this] { ComboBoxJugadorCambios2Change(); }); };
    // The signal comes for whichever page is opened, so the TSI page is picked out here. Its index
    // is asked for at that moment and stays right if tabs are added or moved.
    connect(PageControlCambios, &QTabWidget::currentChanged, this, [this](int indice) {
        if (indice == PageControlCambios->indexOf(TabSheetCambiosTSI))
            EjecutarManejador([this] { TabSheetCambiosTSIEnter(); });
    });

    CrearPaginasClub();
    CrearPaginasVentas();
    CrearPaginaLesiones();
    CrearPaginaEstadisticas();
}

// Sets texts on controls that exist already, so it can run again after a change of language. In
// the grids handled here it writes row 0 only; level names stored in the logs' rows keep the
// language they were written in.
void TFEquipo::LeerIdiomaHistorial()
{
    LabelHabilidades->setText(TextoHistorial("General", "LabelSkills", "Skills") + QLatin1Char(':'));
    LabelFormaCambios->setText(TextoHistorial("General", "LabelForm", "Form") + QLatin1Char(':'));
    LabelExperienciaCambios->setText(TextoHistorial("General", "LabelExperience", "Experience") + QLatin1Char(':'));
    for (QPushButton* boton : {Button1, Button2, Button3})
        boton->setText(TextoHistorial("Training", "LabelDeleteRow", "Delete row"));
    // The column number completes the key: column 3 takes the text "StringGridCambios3".
    const auto cabeceras = [](TIxoStringGrid& grid, int columnas) {
        for (int c = 0; c < columnas; ++c)
            grid.SetCells(c, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGridCambios%1").arg(c)));
    };
    cabeceras(IxoStringGridCambiosForma->Grid(), 5);
    cabeceras(IxoStringGridCambiosExperiencia->Grid(), 5);
    cabeceras(IxoStringGridCambiosHabilidades->Grid(), 7);
    TIxoStringGrid& jugador = IxoStringGridCambiosJugador->Grid();
    // The player's list has no name or old level, so its four columns borrow the log captions 0,
    // 6, 3 and 4: its column 1, the skill, takes the caption of column 6 of the skills' log.
    const int columnasJugador[] = {0, 6, 3, 4};
    for (int c = 0; c < 4; ++c)
        jugador.SetCells(c, 0,
                         TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGridCambios%1").arg(columnasJugador[c])));
    // Same order as the colours in CrearPaginasHistorial; moving an entry in one table alone would
    // put a name on another series' line.
    const char* const series[][3] = {{"General", "LabelTSI", "TSI"},
                                     {"General", "LabelWage", "Wage"},
                                     {"General", "LabelForm", "Form"},
                                     {"General", "LabelExperience", "Experience"},
                                     {"General", "TrainingType1", "Stamina"}};
    for (size_t i = 0; i < SeriesC.size(); ++i)
        SeriesC[i]->setName(TextoHistorial(series[i][0], series[i][1], series[i][2]));

    Label156->setText(TextoHistorial("Team", "LabelLoading", "Please, wait. Loading..."));
    TIxoStringGrid& tsi = IxoStringGridCambiosTSI->Grid();
    // One entry per column of the TSI grid: section, key and default text. An empty section marks
    // a column without a caption.
    const char* const cabecerasTSI[][3] = {{"", "", ""},
                                           {"Team", "StringGridCambios0", ""},
                                           {"Team", "Day", "Day"},
                                           {"General", "LabelTSI", "TSI"},
                                           {"", "", ""},
                                           {"Team", "StringGrid16", ""},
                                           {"General", "LabelForm", "Form"},
                                           {"", "", ""},
                                           {"Team", "StringGrid18", ""},
                                           {"General", "LabelStamina", "Stamina"}};
    // The test looks at the first character of the section, so a column without a caption gets an
    // empty text instead of a search with empty keys. The limit of 10 must match the entries
    // above.
    for (int c = 0; c < 10; ++c)
        tsi.SetCells(c, 0, *cabecerasTSI[c][0] ? TextoHistorial(cabecerasTSI[c][0], cabecerasTSI[c][1], cabecerasTSI[c][2])
                                               : QString());
    // The first four have their creating calls at the end of CrearPaginasHistorial, which must
    // have run before their texts are set.
    LeerIdiomaClub();
    LeerIdiomaVentas();
    LeerIdiomaLesiones();
    LeerIdiomaEstadisticas();
    LeerIdiomaRendimiento();
}

void TFEquipo::MostrarPaginasHistorial()
{
    // The labels are matched by position with the texts of TotalesPlantilla, so their order here
    // is part of the result: swapping two would show a total under the wrong heading.
    CompletarPanelTotales(IxoStringGridJugadores,
                          {LabelTotalJugadores, LabelTotalTSI, LabelMediaTSI, LabelTotalSalario, LabelMediaSalario,
                           LabelMediaForma, LabelMediaExperiencia, LabelMediaEdad});
    CargarTablaAficionadosPartidos();
}

// Works on whichever grid and labels the caller gives. A null label is skipped, so a caller that
// shows fewer totals passes nullptr in those places and the others keep their position.
void TFEquipo::CompletarPanelTotales(const TIxoStringGrid& grid, const std::array<QLabel*, 8>& etiquetas)
{
    const std::array<QString, 8> textos = TotalesPlantilla(grid);
    for (size_t i = 0; i < etiquetas.size(); ++i)
        if (etiquetas[i])
            etiquetas[i]->setText(textos[i]);
}
