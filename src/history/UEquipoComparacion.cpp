// The output sheet: two players side by side, each with his rated matches
// from the output table, a chart of his stars, form and experience, his
// event counters over every stored match of the club and the positions he
// played with his ratings in each.

#include "squad/UEquipo.h"

#include "history/EventosJugador.h"
#include "history/GraficosHistorial.h"
#include "history/UEquipoHistoria.h"
#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"
#include "foundation/Ajustes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>

#include <cmath>
#include <map>

namespace {

// Written blue first, like the shared colours that pass through ColorDesdeBGR: blue F0, green CA,
// red A6. It fills columns 10 to 13 of the ratings.
constexpr quint32 kCielo = 0xF0CAA6;

// Columns of the output table the page reads or replaces.
namespace ColCalificaciones {
// These indexes serve both the output table and each side's copy, because rows are copied cell by
// cell under the same column numbers. Moving a column here means changing the widths and the
// painted ranges too.
inline constexpr int PlayerID = 0;
inline constexpr int Nombre = 1;
inline constexpr int Fecha = 2;
inline constexpr int Tipo = 3;
inline constexpr int Estrellas = 5;
inline constexpr int Posicion = 6;
inline constexpr int Comportamiento = 7;
inline constexpr int Forma = 8;
inline constexpr int Experiencia = 9;
// Columns run from 0 to 17. The last range painted in IxoStringGridCalificaciones1DrawCell ends at
// 17, so both change together.
inline constexpr int Columnas = 18;
} // namespace ColCalificaciones

// Caption of each counter: section and key (counter 0 is built apart).
struct Titulo {
    // Section and key are read as Latin-1 while the default text is read as UTF-8, so only the
    // default may hold characters outside Latin-1.
    const char* seccion;
    const char* clave;
    const char* porDefecto;
};
// The position in this array is the counter's number, shared with LugarDe, the label arrays and
// the counts of ContarEventos. Inserting an entry in the middle shifts every later caption.
// Repeated keys are intended: 2 and 20 have the same caption but stand in different groups.
constexpr Titulo kTitulos[NumeroContadoresEventos] = {
    {"Matches", "LabelChances", "Chances"},
    {"Events", "Normal", "Normal"},
    {"Events", "CentralAttack", "through the middle"},
    {"Events", "RightAttack", "on the right wing"},
    {"Events", "LeftAttack", "on the left wing"},
    {"Events", "Penalty", "penalty"},
    {"Events", "Fault", "free kick"},
    {"Events", "IndirectKick", "Indirect kick"},
    {"Events", "FarShoot", "long shot"},
    {"Events", "SE", "Special event"},
    {"Events", "Corner", "corner"},
    {"Events", "Experience", "experience"},
    {"Events", "Quick", "quick player"},
    {"Events", "Unpredictable", "unpredictable player"},
    {"Events", "Winger", "winger"},
    {"Events", "TechnicalVs", "technical player against a header specialist"},
    {"Events", "LongShoot", "long shot"},
    {"Events", "TiredDefender", "tired defender"},
    {"Events", "Other", "Other"},
    {"Events", "CA", "Counter-attack"},
    {"Events", "CentralAttack", "through the middle"},
    {"Events", "RightAttack", "on the right wing"},
    {"Events", "LeftAttack", "on the left wing"},
    {"Events", "Fault", "free kick"},
    {"Events", "Yellow", "Yellow"},
    {"Events", "Yellow2", "Second yellow"},
    {"Events", "Red", "Red"},
    {"Events", "Substitution", "Substitution"},
    {"Events", "StillPlaying", "Still playing"},
    {"Events", "AppearsAsSubstitute", "Appears as substitute"},
    {"Events", "BestPlayer", "Best player"},
    {"Events", "WorstPlayer", "Worst player"},
    {"Events", "CornerKick", "Corner kick"},
    {"Events", "QuickRush", "Quick rush"},
    {"Events", "UnpredictablePass", "Unpredictable pass"},
    {"Events", "WingerAction", "Winger action"},
    {"Events", "UnexperiencedPlayer", "Inexperienced player"},
    {"Events", "NoQuickDefense", "Beaten by a quick player"},
    {"Events", "UnpredictableError", "Unpredictable error"},
    {"Events", "HeadDefender", "Header defence"},
    {"Events", "TiredDefender", "tired defender"},
    {"Events", "TechnicalUpSun", "Technical, sun: better"},
    {"Events", "TechnicalDownRain", "Technical, rain: worse"},
    {"Events", "PowerfulUpRain", "Powerful, rain: better"},
    {"Events", "PowerfulDownSun", "Powerful, sun: worse"},
    {"Events", "QuickDownSun", "Quick, sun: worse"},
    {"Events", "QuickDownRain", "Quick, rain: worse"},
};

// Where each counter goes on the events page: a group (column of the
// page) and whether it is the group's title.
struct Lugar {
    // Groups 0 to 2 form the upper row of the events page and 3 to 5 the lower one.
    int grupo;
    bool titulo;
};

// The limits are tested in rising order and the first that fits wins, so each range starts where
// the previous one ended. Counter 19 fails the first two tests and gives group 2 as its title;
// counter 20 gives group 2 as a subdivision. Anything above 40 falls into group 5.
Lugar LugarDe(int n)
{
    if (n <= 8)
        return {0, n == 1};
    if (n <= 18)
        return {1, n == 9};
    if (n <= 31)
        return {2, n == 19};
    if (n <= 35)
        return {3, false};
    if (n <= 40)
        return {4, false};
    return {5, false};
}

// The stars' column: its design width, and the pixels from its left edge
// to its heading's text besides the star's width.
constexpr int kAnchoEstrellas = 50;
// Used both to measure the column and to draw its heading, so the two agree. The star is drawn 4
// pixels from the edge, which leaves 2 of these 6 between star and text.
constexpr int kAntesTextoEstrellas = 6;

// The chart and the positions table both read stars through here, so a cell gives the same number
// in each.
double Estrellas(const QString& texto)
{
    return DecimalDeTexto(ComprobarDecimal(BorrarEspacios(texto)), 0);
}

// A stored details document is read only when written after 2007-11-23
// (earlier ones have no players in their events).
const QDateTime kPrimerosDetalles(QDate(2007, 11, 23), QTime(0, 0));

} // namespace

// Creates the widgets that the other methods of this page use without checking, so it has to run
// before them. The two tab controls already exist; they are taken out of the sheet's layout and
// put back under a new name chooser, one column per side.
void TFEquipo::CrearPaginaRendimiento()
{
    // The cast gives null when the sheet's layout is not a box layout, hence the tests before each
    // use.
    auto* caja = qobject_cast<QBoxLayout*>(TabSheetRendimiento->layout());
    QTabWidget* paginas[] = {PageControlJugador1, PageControlJugador2};
    QWidget* hojas[2][3] = {{TabSheetJugador11, TabSheetJugador12, TabSheetJugador13},
                            {TabSheetJugador21, TabSheetJugador22, TabSheetJugador23}};
    for (int lado = 0; lado < 2; ++lado) {
        const size_t l = size_t(lado);
        if (caja)
            caja->removeWidget(paginas[lado]);
        auto* columna = new QVBoxLayout;
        auto* cabeza = new QHBoxLayout;
        ComboBoxJugador[l] = new QComboBox(TabSheetRendimiento);
        ComboBoxJugador[l]->setEditable(true);
        // The field is there to type a name to look for; without NoInsert, pressing Enter would
        // add the typed text to the list of players.
        ComboBoxJugador[l]->setInsertPolicy(QComboBox::NoInsert);
        ComboBoxJugador[l]->setMinimumContentsLength(22);
        LabelPartidos[l] = EtiquetaPlana(TabSheetRendimiento, QString());
        cabeza->addWidget(ComboBoxJugador[l]);
        cabeza->addWidget(LabelPartidos[l]);
        cabeza->addStretch(1);
        columna->addLayout(cabeza);
        columna->addWidget(paginas[lado], 1);
        // Equal stretch for both columns makes the two players share the width evenly.
        if (caja)
            caja->addLayout(columna, 1);

        // Ratings: the rated matches above their chart.
        auto* calificaciones = CajaDe(hojas[lado][0]);
        IxoStringGridCalificaciones[l] = TablaHistorial(ColCalificaciones::Columnas, 1, hojas[lado][0]);
        TIxoStringGridView* rejilla = IxoStringGridCalificaciones[l];
        // The last row of this grid is a spare blank one, and the loops and painters skip it by
        // its position. Sorting therefore has to leave blanks at the bottom.
        rejilla->Grid().BlanksDown = true;
        // The player's id, which has no heading, is read by the events and
        // the injury mark, not shown. His name, the match type and the
        // behaviour get room for their headings and texts: a few pixels
        // would cut them.
        AnchosColumnas(rejilla,
                       {{0, 0}, {1, 100}, {2, 70}, {3, 90}, {4, 150}, {5, kAnchoEstrellas}, {6, 80}, {7, 30}});
        // Columns 0 to 7 got their widths above; the remaining ten, 8 to 17, are equally narrow.
        for (int col = 8; col < ColCalificaciones::Columnas; ++col)
            rejilla->SetColWidths(col, 24);
        calificaciones->addWidget(rejilla, 3);
        ChartRendimiento[l] = NuevoGrafico(hojas[lado][0], true);
        // The order stars, form, experience is also that of the names in LeerIdiomaRendimiento and
        // of the values in ComboBoxJugador1Change, so the three places have to change together.
        SeriesRendimiento[l][0] = NuevaSerie(ChartRendimiento[l], QColor(Qt::red), 2);
        SeriesRendimiento[l][1] = NuevaSerie(ChartRendimiento[l], QColor(Qt::blue), 2);
        SeriesRendimiento[l][2] = NuevaSerie(ChartRendimiento[l], QColor(Qt::darkGreen), 2);
        calificaciones->addWidget(ChartRendimiento[l], 2);
        // The side is captured by value: the loop variable is gone by the time a cell is painted,
        // and the number is how one painter serves both grids.
        rejilla->OnDrawCell = [this, lado](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
            IxoStringGridCalificaciones1DrawCell(lado, canvas, col, row, rect);
        };
        rejilla->OnClick = [rejilla] { rejilla->Invalidar(); };

        // Events: the counters in six groups, three by three.
        // They scroll rather than widen the sheet.
        auto* desplazable = new QScrollArea(hojas[lado][1]);
        desplazable->setWidgetResizable(true);
        desplazable->setFrameShape(QFrame::NoFrame);
        CajaDe(hojas[lado][1])->addWidget(desplazable);
        QWidget* hojaEventos = new QWidget;
        auto* columnaEventos = new QVBoxLayout(hojaEventos);
        auto* eventos = new QGridLayout;
        columnaEventos->addLayout(eventos);
        columnaEventos->addStretch(1);
        // The scroll area takes ownership of the page here, which is why it was created without a
        // parent.
        desplazable->setWidget(hojaEventos);
        std::array<QGridLayout*, 6> grupos{};
        for (int g = 0; g < 6; ++g) {
            grupos[size_t(g)] = new QGridLayout;
            auto* apilado = new QVBoxLayout;
            // Groups 3 and 4 get a framed panel of their own, because they are tinted as a whole
            // at the end of this method. The other groups lie directly on the page.
            if (g == 3 || g == 4) {
                auto* panel = new QFrame(hojaEventos);
                panel->setFrameShape(QFrame::StyledPanel);
                // Without this the panel would not paint its own background and the tint set in
                // its palette would not show.
                panel->setAutoFillBackground(true);
                (g == 3 ? PanelesSecundarioMas : PanelesSecundarioMenos)[l] = panel;
                panel->setLayout(grupos[size_t(g)]);
                apilado->addWidget(panel);
            } else {
                apilado->addLayout(grupos[size_t(g)]);
            }
            // Keeps a short group at the top of its cell instead of spreading its rows to the
            // height of its tallest neighbour.
            apilado->addStretch(1);
            // Three groups per row: group 2 lands at row 0, column 2, and group 4 at row 1, column
            // 1.
            eventos->addLayout(apilado, g / 3, g % 3);
        }
        eventos->setHorizontalSpacing(16);
        eventos->setVerticalSpacing(12);
        // Next free row of each group. Rows are handed out only to counters that get labels, so
        // the skipped 29 leaves no gap: in group 2, counter 28 takes row 9 and counter 30 takes
        // row 10.
        std::array<int, 6> filas{};
        for (int n = 0; n < NumeroContadoresEventos; ++n) {
            // The label slots of this counter are not set here, which is why the loops over the
            // label arrays test each pointer.
            if (n == 29)
                continue; // the substitute appearances are not shown here
            const Lugar lugar = LugarDe(n);
            QWidget* padre = lugar.grupo == 3   ? PanelesSecundarioMas[l]
                             : lugar.grupo == 4 ? PanelesSecundarioMenos[l]
                                                : hojaEventos;
            auto* titulo = EtiquetaPlana(padre, QString());
            auto* valor = EtiquetaPlana(padre, QString());
            valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            valor->setMinimumWidth(50);
            // Counter 0 is no title in LugarDe but is set in bold like one, as it stands above the
            // whole first group.
            if (lugar.titulo || n == 0) {
                QFont negrita = titulo->font();
                negrita.setBold(true);
                titulo->setFont(negrita);
                valor->setFont(negrita);
            }
            QGridLayout* rejillaGrupo = grupos[size_t(lugar.grupo)];
            const int fila = filas[size_t(lugar.grupo)]++;
            // The subdivisions of a title are indented below it.
            titulo->setIndent(lugar.titulo || lugar.grupo > 2 || n == 0 || n >= 24 ? 0 : 12);
            rejillaGrupo->addWidget(titulo, fila, 0);
            rejillaGrupo->addWidget(valor, fila, 1);
            TitulosContadores[l][size_t(n)] = titulo;
            LabelsContadores[l][size_t(n)] = valor;
            // Counter 8 keeps its labels, so its caption and value are still filled in, but
            // neither is seen.
            if (n == 8) {
                titulo->hide();
                valor->hide();
            }
        }

        // Positions.
        IxoStringGridPosiciones[l] = TablaHistorial(6, 1, hojas[lado][2]);
        TIxoStringGridView* posiciones = IxoStringGridPosiciones[l];
        posiciones->Grid().BlanksDown = true;
        // Column 2 holds the running total of stars. It has no heading and is only 5 wide, so in
        // practice it is not read on screen.
        AnchosColumnas(posiciones, {{0, 110}, {1, 60}, {2, 5}, {3, 70}, {4, 70}, {5, 70}});
        CajaDe(hojas[lado][2])->addWidget(posiciones, 1);
        posiciones->OnDrawCell = [this, lado](QPainter& canvas, int col, int row, const QRect& rect, QStyle::State) {
            IxoStringGridPosiciones1DrawCell(lado, canvas, col, row, rect);
        };
        posiciones->OnClick = [posiciones] { posiciones->Invalidar(); };

        QComboBox* combo = ComboBoxJugador[l];
        // Both signals come only from the user: activated when an entry is picked, textEdited at
        // each keystroke. Setting the text from code, as CompletarListaJugadoresRendimiento does,
        // starts no search.
        connect(combo, &QComboBox::activated, this,
                [this, lado] { EjecutarManejador([this, lado] { ComboBoxJugador1Change(lado); }); });
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                [this, lado] { EjecutarManejador([this, lado] { ComboBoxJugador1Change(lado); }); });
    }
    for (int lado = 0; lado < 2; ++lado) {
        const size_t l = size_t(lado);
        // Done after the loop above, when the panels of both sides exist: green for group 3, red
        // for group 4. The black text is set along with the fill so that the labels stay legible
        // on it under a dark palette.
        for (auto [panel, color] : {std::pair{PanelesSecundarioMas[l], ColorVerdeClaro},
                                    std::pair{PanelesSecundarioMenos[l], ColorRojoClaro}}) {
            QPalette paleta = panel->palette();
            paleta.setColor(QPalette::Window, ColorDesdeBGR(color));
            paleta.setColor(QPalette::WindowText, Qt::black);
            panel->setPalette(paleta);
        }
    }
}

// Sets the captions and headings, and leaves the rows of data as they are. It can run again after
// a change of language.
void TFEquipo::LeerIdiomaRendimiento()
{
    for (size_t l = 0; l < 2; ++l) {
        for (int n = 0; n < NumeroContadoresEventos; ++n) {
            QLabel* titulo = TitulosContadores[l][size_t(n)];
            if (!titulo)
                continue;
            const Titulo& t = kTitulos[n];
            QString texto = TextoIdioma(QLatin1String(t.seccion), QLatin1String(t.clave), QString::fromUtf8(t.porDefecto));
            // The first counter shows two things in one caption, by default "Chances (Goals)".
            if (n == 0)
                texto += QStringLiteral(" (") + TextoHistorial("Events", "Goals", "Goals") + QLatin1Char(')');
            titulo->setText(texto);
        }
        TIxoStringGrid& calificaciones = IxoStringGridCalificaciones[l]->Grid();
        calificaciones.SetCells(0, 0, QString());
        // The column number is part of the text's key, so column 6 asks for
        // StringGridCalificaciones6. The positions grid below borrows that same text for its first
        // heading.
        for (int col = 1; col < ColCalificaciones::Columnas; ++col)
            calificaciones.SetCells(col, 0,
                                    TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGridCalificaciones%1").arg(col)));
        // The stars' heading is drawn after the star: its column holds both.
        TIxoStringGridView* rejilla = IxoStringGridCalificaciones[l];
        // Measured from the heading cell, so it has to come after the headings are written.
        const int estrellas = rejilla->AnchoTexto(ColCalificaciones::Estrellas, 0) + Imagenes().ImageListVarios.Width()
                              + kAntesTextoEstrellas;
        // The measure is in screen pixels and the width in design units, hence the division,
        // rounded up so that no fraction of the text is cut. At a scale of 1.5, 90 pixels become
        // 60, which is used; 60 pixels become 40, and the minimum of 50 stays.
        rejilla->SetColWidths(ColCalificaciones::Estrellas,
                              std::max(kAnchoEstrellas, int(std::ceil(estrellas / rejilla->EscalaX()))));
        TIxoStringGrid& posiciones = IxoStringGridPosiciones[l]->Grid();
        posiciones.SetCells(0, 0, TextoIdioma(QStringLiteral("Team"), QStringLiteral("StringGridCalificaciones6")));
        posiciones.SetCells(1, 0, TextoHistorial("Main", "TabMatches", "Matches"));
        posiciones.SetCells(2, 0, QString());
        posiciones.SetCells(3, 0, TextoHistorial("Matches", "LabelAverage", "Average"));
        posiciones.SetCells(4, 0, TextoHistorial("Tools", "BestResult", "Best result"));
        posiciones.SetCells(5, 0, TextoHistorial("Tools", "WorstResult", "Worst result"));
        SeriesRendimiento[l][0]->setName(TextoHistorial("Team", "LabelOutput", "Output"));
        SeriesRendimiento[l][1]->setName(TextoHistorial("General", "LabelForm", "Form"));
        SeriesRendimiento[l][2]->setName(TextoHistorial("General", "LabelExperience", "Experience"));
    }
}

void TFEquipo::CompletarListaJugadoresRendimiento()
{
    const QStringList nombres = NombresJugadores();
    for (QComboBox* combo : ComboBoxJugador) {
        // Refilling the list changes the current index several times; the blocker keeps the combo
        // box from announcing it.
        const QSignalBlocker bloqueo(combo);
        // Taken before clear(), which also empties the edit field.
        const QString texto = combo->currentText();
        combo->clear();
        combo->addItems(nombres);
        // Adding items to an empty combo box selects the first one. The selection is dropped
        // before the old text goes back, so a name that has left the list can still be shown.
        combo->setCurrentIndex(-1);
        // The side keeps what it shows, and the chooser the name it shows.
        combo->setEditText(texto);
    }
}

// Clears the values and the match count only; the captions belong to LeerIdiomaRendimiento.
void TFEquipo::LimpiarPanelEventos(int lado)
{
    for (QLabel* etiqueta : LabelsContadores[size_t(lado)])
        if (etiqueta)
            etiqueta->clear();
    LabelPartidos[size_t(lado)]->clear();
}

// Rebuilds one side from the name in its chooser. The first block fills the ratings grid and the
// later ones read from that grid, not from the output table, so the order matters. Each block
// catches its own errors, so a failure in one does not stop the next. An empty or unknown name
// runs through every block and leaves the side blank.
void TFEquipo::ComboBoxJugador1Change(int lado)
{
    const size_t l = size_t(lado);
    const QString nombre = ComboBoxJugador[l]->currentText();
    TIxoStringGrid& calificaciones = IxoStringGridCalificaciones[l]->Grid();

    // 1. The player's rated matches, newest first.
    try {
        for (int fila = 1; fila < calificaciones.RowCount(); ++fila)
            for (int col = 0; col < ColCalificaciones::Columnas; ++col)
                calificaciones.SetCells(col, fila, QString());
        // Heading plus one blank row. From here on the grid has two rows more than matches: with
        // three matches it has 5 rows, the data in 1 to 3 and row 4 blank.
        calificaciones.SetRowCount(2);
        if (!nombre.isEmpty()) {
            const TIxoStringGrid& rendimiento = IxoStringGridRendimiento;
            for (int fila = 0; fila < rendimiento.RowCount(); ++fila) {
                // The whole name has to match, capitals included, so a half-typed name finds
                // nothing.
                if (rendimiento.Cells(ColCalificaciones::Nombre, fila) != nombre)
                    continue;
                // The match goes into the spare row and the row count then grows by one, so a new
                // spare row follows: destination 1 gives 3 rows.
                const int destino = calificaciones.RowCount() - 1;
                for (int col = 0; col < ColCalificaciones::Columnas; ++col)
                    calificaciones.SetCells(col, destino, rendimiento.Cells(col, fila));
                // The copied code is overwritten with its readable name. The painter compares
                // against that name, so both have to come from NombreTipoPartido.
                calificaciones.SetCells(ColCalificaciones::Tipo, destino,
                                        NombreTipoPartido(rendimiento.Cells(ColCalificaciones::Tipo, fila)));
                const QString rol = rendimiento.Cells(ColCalificaciones::Posicion, fila);
                const QString comportamiento = rendimiento.Cells(ColCalificaciones::Comportamiento, fila);
                QString posicion = NombrePosicionComportamiento(rol, comportamiento);
                // When the abbreviation is empty too, the cell stays blank, which later earns the
                // row the injury mark and keeps it out of the positions table.
                if (posicion.isEmpty())
                    posicion = AbreviaturaPosicion(rol, comportamiento);
                calificaciones.SetCells(ColCalificaciones::Posicion, destino, posicion);
                calificaciones.SetRowCount(destino + 2);
            }
            calificaciones.SortByColumn(ColCalificaciones::Fecha, false);
        }
    } catch (...) {
    }
    IxoStringGridCalificaciones[l]->Invalidar();

    // 2. Stars, form and experience, oldest match first.
    try {
        QChartView* grafico = ChartRendimiento[l];
        // The chart title is taken as HTML, so special characters in a name are escaped. With no
        // match, row 1 is blank and the old title goes away.
        grafico->chart()->setTitle(calificaciones.Cells(ColCalificaciones::Nombre, 1).toHtmlEscaped());
        std::array<std::vector<double>, 3> valores;
        // A level the row does not know (its week's players were never
        // stored) is no point of the line.
        const auto nivel = [&](int col, int fila) {
            const QString texto = BorrarEspacios(calificaciones.Cells(col, fila));
            // A gap is stored as NaN rather than left out, so the three lists stay equally long
            // and each index is the same match in all of them.
            return texto.isEmpty() ? std::nan("") : DecimalDeTexto(texto, 0);
        };
        // Walks upwards from the last filled row, because the grid is sorted newest first. With
        // only the blank row the loop starts at 0 and does not run, so the series are handed empty
        // lists.
        for (int fila = calificaciones.RowCount() - 2; fila >= 1; --fila) {
            valores[0].push_back(Estrellas(calificaciones.Cells(ColCalificaciones::Estrellas, fila)));
            valores[1].push_back(nivel(ColCalificaciones::Forma, fila));
            valores[2].push_back(nivel(ColCalificaciones::Experiencia, fila));
        }
        for (size_t s = 0; s < 3; ++s)
            LlenarSerie(SeriesRendimiento[l][s], valores[s]);
        AjustarEjes(grafico);
    } catch (...) {
    }

    // 3 and 4. The events of every stored match of the club, and the counters.
    try {
        // Both sides use this one grid, so it is emptied on every call, even without a player;
        // otherwise the counts would include the events of the previous search.
        VaciarSeleccionEventos(IxoStringGridSeleccionEventos);
        // The id comes from the first rated match, so a player without any gets no events either.
        const QString id = calificaciones.Cells(ColCalificaciones::PlayerID, 1);
        const QString equipo = Ajustes().TeamID;
        if (!nombre.isEmpty() && !id.isEmpty() && EsIdNumerico(equipo)) {
            TPartidosGuardados& almacen = TPartidosGuardados::Instancia();
            const QString carpeta = RutaPartidoGuardado::Carpeta(equipo);
            // The folder's path is joined to the name without a slash, so it has to end in one
            // already. A folder that does not exist simply gives an empty list.
            const QStringList vivos = QDir(carpeta + QStringLiteral("Live")).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
            const QStringList detalles =
                QDir(carpeta + QStringLiteral("Details")).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
            QStringList rutas;
            for (const QString& archivo : vivos)
                rutas << carpeta + QStringLiteral("Live/") + archivo;
            for (const QString& archivo : detalles)
                rutas << carpeta + QStringLiteral("Details/") + archivo;
            almacen.Precargar(rutas);
            // The last child of an event list is not the player's.
            const auto anadir = [this, &id](const std::vector<TEventoGuardado>& lista) {
                // Written as i + 1 < size because the size is unsigned: on an empty list, size - 1
                // would wrap to a huge number. A list of five passes on entries 0 to 3.
                for (size_t i = 0; i + 1 < lista.size(); ++i)
                    AnadirEventoSeleccion(IxoStringGridSeleccionEventos, lista[i], id);
            };
            // A match counts once: by its minute-by-minute report when that
            // could be read, else by its details.
            QSet<QString> contados;
            for (const QString& archivo : vivos) {
                const PEventos vivo = almacen.VivoDeArchivo(carpeta + QStringLiteral("Live/") + archivo);
                // A report that cannot be read is not marked as counted, so the details of that
                // match still get their chance below.
                if (!vivo || vivo->Ilegible)
                    continue;
                contados.insert(archivo);
                anadir(vivo->Eventos);
            }
            for (const QString& archivo : detalles) {
                // The file name identifies the match, since a match is stored under the same name
                // in both folders.
                if (contados.contains(archivo))
                    continue;
                const PDetalles documento = almacen.DetallesDeArchivo(carpeta + QStringLiteral("Details/") + archivo);
                // The order of the tests matters: the pointer is checked before its fields, and
                // the list for being empty before its first event is looked at. A first event
                // without a player rules out the whole document.
                if (!documento || documento->Ilegible || documento->Modificado <= kPrimerosDetalles
                    || documento->Eventos.Eventos.empty() || documento->Eventos.Eventos.front().SujetoJugador.isEmpty())
                    continue;
                anadir(documento->Eventos.Eventos);
            }
            static const TIndiceClases sinClases;
            CompletarClasesSeleccion(IxoStringGridSeleccionEventos, Ajustes().IndiceEventos());
        }
        // Outside the condition above, so an unknown name also clears the old figures and then
        // shows the counts of an empty selection.
        LimpiarPanelEventos(lado);
        LabelPartidos[l]->setText(TextoHistorial("Main", "TabMatches", "Matches") + QStringLiteral(": ")
                                  + QString::number(calificaciones.RowCount() - 2));
        TEventos eventos;
        ContarEventos(IxoStringGridSeleccionEventos, eventos);
        for (int n = 0; n < NumeroContadoresEventos; ++n)
            if (QLabel* etiqueta = LabelsContadores[l][size_t(n)])
                etiqueta->setText(eventos[n]);
    } catch (...) {
    }

    // 5. Matches, average, best and worst stars per position.
    try {
        TIxoStringGrid& posiciones = IxoStringGridPosiciones[l]->Grid();
        for (int fila = 1; fila < posiciones.RowCount(); ++fila)
            for (int col = 0; col < posiciones.ColCount(); ++col)
                posiciones.SetCells(col, fila, QString());
        posiciones.SetRowCount(2);
        if (!nombre.isEmpty()) {
            // Running figures of one position. The row is its place in the grid before sorting.
            // Best starts at 0 and worst at 99, so the first rating between them sets both.
            struct Suma {
                int fila;
                int partidos = 0;
                double total = 0;
                double mejor = 0;
                double peor = 99;
            };
            // Keyed by the text shown, so different role and behaviour codes that give the same
            // name are added up in one row.
            std::map<QString, Suma> sumas;
            for (int fila = 1; fila < calificaciones.RowCount() - 1; ++fila) {
                const QString posicion = calificaciones.Cells(ColCalificaciones::Posicion, fila);
                // Matches without a position are left out here, although they count in the number
                // of matches above.
                if (posicion.isEmpty())
                    continue;
                const double x = Estrellas(calificaciones.Cells(ColCalificaciones::Estrellas, fila));
                auto encontrada = sumas.find(posicion);
                if (encontrada == sumas.end()) {
                    const int nueva = posiciones.RowCount() - 1;
                    posiciones.SetRowCount(nueva + 2);
                    encontrada = sumas.emplace(posicion, Suma{nueva}).first;
                }
                Suma& s = encontrada->second;
                ++s.partidos;
                s.total += x;
                const int r = s.fila;
                posiciones.SetCells(0, r, posicion);
                posiciones.SetCells(1, r, RellenarEspacios(QString::number(s.partidos), 4));
                posiciones.SetCells(2, r, FormatoFijo(s.total, 2));
                // Ratings of 5.5, 7 and 6 give a total of 18.50, an average of 6.17, a best of 7.0
                // and a worst of 5.5. The row is rewritten at each match, so it is right whenever
                // the loop ends.
                posiciones.SetCells(3, r, FormatoFijo(s.total / s.partidos, 2));
                if (s.mejor < x) {
                    s.mejor = x;
                    posiciones.SetCells(4, r, FormatoFijo(x, 1));
                }
                if (s.peor > x) {
                    s.peor = x;
                    posiciones.SetCells(5, r, FormatoFijo(x, 1));
                }
            }
            // Sorted only after the loop: each sum remembers its row number, and moving rows
            // earlier would send later matches to the wrong position.
            posiciones.SortByColumn(1, false);
        }
        IxoStringGridPosiciones[l]->Invalidar();
    } catch (...) {
    }
}

void TFEquipo::IxoStringGridCalificaciones1DrawCell(int lado, QPainter& canvas, int col, int row, const QRect& rect)
{
    const TIxoStringGrid& g = IxoStringGridCalificaciones[size_t(lado)]->Grid();
    if (row == 0) {
        if (col == ColCalificaciones::Estrellas) {
            // The star, with the caption after it.
            const TImageList& iconos = Imagenes().ImageListVarios;
            canvas.fillRect(rect, IxoStringGridCalificaciones[size_t(lado)]->palette().button());
            iconos.Draw(canvas, rect.left() + 4, rect.top() + 1, 0);
            canvas.setPen(IxoStringGridCalificaciones[size_t(lado)]->palette().buttonText().color());
            canvas.drawText(rect.adjusted(iconos.Width() + kAntesTextoEstrellas, 2, -2, 0),
                            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, g.Cells(col, row));
        }
        return;
    }
    // Leaves the spare blank row unpainted: with 5 rows, row 4 is the first one skipped.
    if (row > g.RowCount() - 2)
        return;
    const QString& texto = g.Cells(col, row);
    // This column takes its colour from the match type in the column before it, not from its own
    // text. Types outside the ones listed get no colour.
    if (col == 4) {
        const QString tipo = g.Cells(ColCalificaciones::Tipo, row);
        const auto es = [&tipo](const char* codigo) {
            // The type cell holds a name by now, so each code is turned into its name before
            // comparing. The test for empty keeps a row without a type from matching a code that
            // has no name.
            return !tipo.isEmpty() && tipo == NombreTipoPartido(QString::fromLatin1(codigo));
        };
        if (es("1"))
            PintarCelda(canvas, rect, ColorAmarilloClaro, texto);
        else if (es("2"))
            PintarCelda(canvas, rect, ColorRojoClaro, texto);
        else if (es("3"))
            PintarCelda(canvas, rect, ColorVerdeClaro, texto);
        else if (es("50") || es("51"))
            PintarCelda(canvas, rect, ColorAzulPalido, texto);
    } else if (col == ColCalificaciones::Estrellas) {
        PintarCelda(canvas, rect, ColorVerdeClaro, texto);
    } else if (col == ColCalificaciones::Forma || col == ColCalificaciones::Experiencia) {
        PintarCelda(canvas, rect, ColorAzul, texto);
    } else if (col >= 10 && col <= 13) {
        PintarCelda(canvas, rect, kCielo, texto);
    } else if (col >= 14 && col <= 17) {
        PintarCelda(canvas, rect, ColorAzulClaro, texto);
    } else if (col == ColCalificaciones::Posicion && texto.isEmpty() && !g.Cells(0, row).isEmpty()) {
        // An id in the hidden first column shows that the row is a real match, so the blank
        // position means he has none for it.
        Imagenes().ImageListLesiones.Draw(canvas, rect.left() + 4, rect.top() + 1, 1);
    }
}

void TFEquipo::IxoStringGridPosiciones1DrawCell(int lado, QPainter& canvas, int col, int row, const QRect& rect)
{
    const TIxoStringGrid& g = IxoStringGridPosiciones[size_t(lado)]->Grid();
    // Only the average is tinted, and neither the heading nor the spare last row is touched.
    if (row < 1 || row > g.RowCount() - 2 || col != 3)
        return;
    canvas.fillRect(rect, ColorDesdeBGR(ColorVerdeClaro));
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(5, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, g.Cells(col, row));
}
