/*
 * Builds and fills a tab widget that shows one football match: line-ups on a pitch, ratings, a
 * text report and classified events. AbrirPartido drives an opening: loader functions outside the
 * class fill four records (Alineacion, Calificaciones, Informe, Eventos) and the Mostrar methods
 * copy those records into labels, gauges and grids. The order matters, because the details step
 * empties what the report and events steps fill, and the last step mixes values from three
 * records. Line-up boxes are placed by hand at a scale computed from the names and the page's
 * width. Grid painters take colours and icons from cell texts, hidden columns and leading spaces,
 * so those cell conventions tie the records to the drawing.
 */
#include "UPartidosVisor.h"

#include "foundation/PartidosGuardados.h"
#include "foundation/RutaEnPrograma.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include <limits>

namespace {

// The design size of half a pitch, in pixels. Only the width is scaled: ColocarCajas multiplies it
// by escalaCampo_, while the height stays at 228 whatever the names need.
constexpr int kAnchoCampo = 647;
constexpr int kAltoCampo = 228;
constexpr int kAltoCaja = 52;
// Tops of the four rows of boxes. The step of 56 leaves 4 pixels between boxes 52 high, and the
// last row ends at 176 + 52 = 228, exactly the height of the pitch.
constexpr std::array<int, 4> kFilas = {8, 64, 120, 176};

// Section and key are read as Latin-1, so the literals passed here must stay within that set.
// porDefecto is handed on for use when the language has no such text.
QString Texto(const char* seccion, const char* clave, const QString& porDefecto = QString())
{
    return TextoIdioma(QLatin1String(seccion), QLatin1String(clave), porDefecto);
}

// A half of the pitch: the picture behind the boxes.
class TCampoMitad : public QWidget {
public:
    // The fixed size is a starting point: ColocarCajas later sets a new fixed width, and
    // paintEvent draws from width(), so the markings follow it.
    explicit TCampoMitad(QWidget* padre) : QWidget(padre) { setFixedSize(kAnchoCampo, kAltoCampo); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x3C, 0x8D, 0x3C));
        // Three lighter bands over the darker ground: franja takes 0, 2 and 4, so they start at 0,
        // 76 and 152, each 38 high.
        for (int franja = 0; franja < 6; franja += 2)
            p.fillRect(QRect(0, franja * kAltoCampo / 6, width(), kAltoCampo / 6), QColor(0x44, 0x99, 0x44));
        p.setPen(QPen(QColor(0xEE, 0xEE, 0xEE), 2));
        // The pen is 2 pixels wide and straddles the rectangle's line, hence the inset that keeps
        // the whole stroke inside the widget.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
        const int centro = width() / 2;
        p.drawRect(QRect(centro - 140, 1, 280, 70));
        p.drawRect(QRect(centro - 60, 1, 120, 26));
        // Angles are in sixteenths of a degree, so 180 * 16 is a half circle. The circle's box
        // starts 60 above the bottom edge and is 120 high, which puts its centre on that edge; its
        // upper half is the part that shows.
        p.drawArc(QRect(centro - 60, kAltoCampo - 60, 120, 120), 0, 180 * 16);
    }
};

QLabel* Etiqueta(QWidget* padre, const QString& nombre)
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setObjectName(nombre);
    // Names and facts come from match records. As plain text, a "<" in one of them is shown as a
    // character and not taken for markup, which QLabel's automatic mode might do.
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

void FondoEtiqueta(QLabel* etiqueta, const QColor& color)
{
    // A label leaves its background to its parent unless this is on, so the Window colour set
    // below would not be seen without it. MostrarEventos turns it off again to remove a colour
    // without touching the palette.
    etiqueta->setAutoFillBackground(true);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::Window, color);
    etiqueta->setPalette(paleta);
}

void ColorTexto(QLabel* etiqueta, quint32 bgr)
{
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, ColorDesdeBGR(bgr));
    etiqueta->setPalette(paleta);
}

// A gauge with the home share in blue on the away share in pink; white and
// empty when cleared.
void FijarBarra(QProgressBar* barra, int progreso, bool activa)
{
    // The range is 0 to 100, and QProgressBar ignores a value outside it, leaving the previous one
    // in place. The value is set for a cleared gauge too; there the white chunk hides it.
    barra->setValue(progreso);
    barra->setStyleSheet(activa ? QStringLiteral("QProgressBar { background: %1; border: 1px solid gray; }"
                                                 "QProgressBar::chunk { background: %2; }")
                                      .arg(ColorDesdeBGR(ColorRosa).name(), ColorDesdeBGR(ColorAzul).name())
                                : QStringLiteral("QProgressBar { background: white; border: 1px solid gray; }"
                                                 "QProgressBar::chunk { background: white; }"));
}

QProgressBar* NuevaBarra(QWidget* padre)
{
    // The range comes before the first FijarBarra so that later values are percentages. The bar
    // starts cleared; the shares are written in labels beside it, hence no text of its own.
    auto* barra = new QProgressBar(padre);
    barra->setRange(0, 100);
    barra->setTextVisible(false);
    barra->setFixedHeight(14);
    FijarBarra(barra, 0, false);
    return barra;
}

// Recolours a cell: fills it and writes its text at the top-left corner.
void Recolorear(QPainter& canvas, const QRect& rect, const QString& texto, const QColor& fondo, const QColor& letra,
                const QPoint& desplazamiento = QPoint(2, 1))
{
    // The fill covers the cell's whole rectangle, so whatever was drawn there before disappears, a
    // selection colour included. The text is shifted from the corner but not shortened to the
    // cell.
    canvas.fillRect(rect, fondo);
    canvas.setPen(letra);
    canvas.drawText(rect.adjusted(desplazamiento.x(), desplazamiento.y(), 0, 0), Qt::AlignLeft | Qt::AlignTop, texto);
}

// The list is given as a pointer to a member of TImagenes and looked up at the moment of drawing.
// This lets the table of icons in the selection grid's painter be a static constant without
// holding any image.
void Icono(QPainter& canvas, const TImageList TImagenes::*lista, const QRect& rect, int indice)
{
    (Imagenes().*lista).Draw(canvas, rect.x(), rect.y(), indice);
}

// The view takes over the source's number of rows but keeps its own number of columns: extra
// source columns are dropped, and extra view columns keep their old text. Row 0 is copied like the
// others, so headers in the view are overwritten; MostrarCalificaciones deals with that.
void CopiarTabla(const TIxoStringGrid& origen, TIxoStringGridView* vista)
{
    TIxoStringGrid& destino = vista->Grid();
    destino.SetRowCount(origen.RowCount());
    for (int r = 0; r < origen.RowCount(); ++r)
        for (int c = 0; c < origen.ColCount() && c < destino.ColCount(); ++c)
            destino.SetCells(c, r, origen.Cells(c, r));
    vista->Invalidar();
}

} // namespace

// ---------------------------------------------------------------------------
// The safe report view

TVistaInforme::TVistaInforme(QWidget* parent) : QTextBrowser(parent)
{
    // With this off, a click on a link only emits a signal and the view stays on its page. A
    // report's links therefore do not replace the report with another document.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
}

// The address is not even named as a parameter: the answer depends on the kind of resource alone.
// The page itself comes in through setHtml in WBLoadHTML and does not need this method.
QVariant TVistaInforme::loadResource(int tipo, const QUrl&)
{
    // An empty answer, not none: with none the document would read a
    // "file:" address from the disk itself.
    if (tipo == QTextDocument::ImageResource)
        return QVariant::fromValue(QImage());
    return QVariant(QByteArray());
}

// ---------------------------------------------------------------------------
// Creation

TPartidoVisor::TPartidoVisor(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PageControlPartido"));
    // Compact tabs: the match's ten pages stand in sight at the default
    // size in every shipped language, beside an archive as wide as its
    // match list.
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 2px; }"));
    // The strip asks for no more width than its arrows: in a window too
    // narrow for every caption the strip scrolls, its captions whole,
    // rather than taking the archive's room or widening the window.
    tabBar()->setUsesScrollButtons(true);
    // Eliding would shorten captions to fit instead of scrolling, so it has to be off for the
    // scroll buttons to do their work.
    tabBar()->setElideMode(Qt::ElideNone);
    CrearPaginaAlineacion();
    CrearPaginaCalificaciones();
    CrearPaginaInforme();
    CrearPaginaEventos();
    // Each page's notice above its content (the events' below it): the
    // strip of pages keeps its room.
    const std::pair<QLabel**, QWidget*> avisos[] = {{&AvisoAlineacion, TabSheetAlineaciones},
                                                    {&AvisoCalificaciones, TabSheetCalificaciones},
                                                    {&AvisoInforme, TabSheetReport},
                                                    {&AvisoEventos, TabSheetEventos}};
    // The array holds copies of the page pointers and addresses of the notice members, so it can
    // only be built after the four pages exist. The loop then writes each new label through its
    // address.
    for (const auto& [aviso, pagina] : avisos) {
        *aviso = AvisoPagina(pagina);
        // Three pages have a box layout and take the notice at index 0. The events page has a grid
        // whose rows 0 to 4 are in use, so rowCount() gives 5 and the notice goes there across
        // both columns.
        if (auto* columna = qobject_cast<QBoxLayout*>(pagina->layout()))
            columna->insertWidget(0, *aviso);
        else if (auto* rejilla = qobject_cast<QGridLayout*>(pagina->layout()))
            rejilla->addWidget(*aviso, rejilla->rowCount(), 0, 1, rejilla->columnCount());
    }
    // Texts first, then the two clearings, all after the notices are made: LimpiarDetalles calls
    // clear and hide on the four notice labels, and MostrarCalificaciones inside it keeps the grid
    // headers that LeerIdioma has just written.
    LeerIdioma();
    LimpiarPartido();
    LimpiarDetalles();
}

TPartidoVisor::~TPartidoVisor()
{
    // The viewport is a descendant widget, deleted by the base class after this class's own
    // members are gone. Taking the filter off here keeps its last events away from AjustarCampo,
    // which reads those members.
    areaCampo_->viewport()->removeEventFilter(this);
    SoltarManejadores(this);
}

// Adds one side to padre, which must already have a QVBoxLayout: the cast is unchecked. Both sides
// go into the same parent, so the order of the two calls decides which stands on top. The boxes
// are created without a place; ColocarCajas gives them one.
void TPartidoVisor::CrearMitad(TMitadCampo& mitad, QWidget* padre)
{
    auto* columna = static_cast<QVBoxLayout*>(padre->layout());
    mitad.Equipo = Etiqueta(padre, QString());
    QFont titulo = mitad.Equipo->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.2);
    mitad.Equipo->setFont(titulo);
    columna->addWidget(mitad.Equipo);

    // The side's facts in a band above its half, so the half and its
    // captions share the page's width rather than the captions going
    // past the pitch's right edge: experience, stars, formation and tactic
    // on the first line, set pieces and captain on the second, the
    // replaced players on the third.
    auto* datos = new QGridLayout;
    datos->setContentsMargins(0, 0, 0, 0);
    datos->setHorizontalSpacing(6);
    datos->setVerticalSpacing(1);
    // Takes the pointer by reference, so the label is created and stored in the side's own member
    // in one step. The widgets enter the grid afterwards, which leaves their places readable as a
    // table of row and column.
    const auto nueva = [&](QLabel*& etiqueta) { etiqueta = Etiqueta(padre, QString()); };
    nueva(mitad.TituloExperiencia);
    nueva(mitad.Experiencia);
    nueva(mitad.TituloEstrellas);
    nueva(mitad.Estrellas);
    nueva(mitad.Formacion);
    nueva(mitad.Tactica);
    nueva(mitad.TituloLanzador);
    nueva(mitad.Lanzador);
    nueva(mitad.TituloCapitan);
    nueva(mitad.Capitan);
    nueva(mitad.TituloReemplazados);
    datos->addWidget(mitad.TituloExperiencia, 0, 0);
    datos->addWidget(mitad.Experiencia, 0, 1);
    datos->addWidget(mitad.TituloEstrellas, 0, 2);
    datos->addWidget(mitad.Estrellas, 0, 3);
    datos->addWidget(mitad.Formacion, 0, 4);
    datos->addWidget(mitad.Tactica, 0, 5);
    datos->addWidget(mitad.TituloLanzador, 1, 0);
    datos->addWidget(mitad.Lanzador, 1, 1);
    datos->addWidget(mitad.TituloCapitan, 1, 2);
    datos->addWidget(mitad.Capitan, 1, 3, 1, 3);
    datos->addWidget(mitad.TituloReemplazados, 2, 0);
    auto* reemplazados = new QHBoxLayout;
    reemplazados->setSpacing(12);
    for (QLabel*& reemplazado : mitad.Reemplazados) {
        nueva(reemplazado);
        reemplazados->addWidget(reemplazado);
    }
    reemplazados->addStretch(1);
    // The replaced players share one cell that spans columns 1 to 6, so long names there do not
    // widen the columns of the facts above. Column 6 has no widget of its own and takes the spare
    // width.
    datos->addLayout(reemplazados, 2, 1, 1, 6);
    datos->setColumnStretch(6, 1);
    columna->addLayout(datos);

    mitad.Campo = new TCampoMitad(padre);
    for (int k = 0; k < NumeroCajas; ++k) {
        TPanelCaja& caja = mitad.Cajas[size_t(k)];
        // The boxes are children of the pitch: their coordinates count from its top-left corner,
        // and they are drawn over its picture.
        caja.Panel = new QFrame(mitad.Campo);
        caja.Panel->setFrameShape(QFrame::Box);
        caja.Panel->setAutoFillBackground(true);
        // The box's caption in the box's own font, as a panel's caption
        // is; the stars below it are the bold ones.
        caja.Nombre = Etiqueta(caja.Panel, QString());
        caja.Posicion = Etiqueta(caja.Panel, QString());
        caja.Color = Etiqueta(caja.Panel, QString());
        caja.Estrella = Etiqueta(caja.Panel, QString());
        QFont negrita = caja.Estrella->font();
        negrita.setBold(true);
        caja.Estrella->setFont(negrita);
        // This star is not kept in the box's record, since it is the same for every player and
        // does not move. It takes x from 34 to 48, between the star count, which ends at 33, and
        // the end-of-match count, which starts at 50; ColocarCajas keeps those two at fixed places
        // for that reason.
        auto* imagen = new QLabel(caja.Panel);
        imagen->setGeometry(34, 35, 14, 14);
        imagen->setPixmap(Imagenes().ImageListVarios.Imagen(0).scaled(14, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        caja.EstrellaFin = Etiqueta(caja.Panel, QString());
        QFont pequena = caja.EstrellaFin->font();
        pequena.setPointSizeF(pequena.pointSizeF() * 0.8);
        caja.EstrellaFin->setFont(pequena);
    }
    // The alignment stops the layout from stretching or centring the pitch, which sets its own
    // fixed size.
    columna->addWidget(mitad.Campo, 0, Qt::AlignLeft | Qt::AlignTop);
}

void TPartidoVisor::CrearPaginaAlineacion()
{
    TabSheetAlineaciones = new QWidget;
    TabSheetAlineaciones->setObjectName(QStringLiteral("TabSheetAlineaciones"));
    addTab(TabSheetAlineaciones, QString());
    // Narrow margins: the pitch has the page's width to itself.
    auto* marco = new QVBoxLayout(TabSheetAlineaciones);
    marco->setContentsMargins(2, 2, 2, 2);
    auto* cabecera = new QHBoxLayout;
    PageControlAlineaciones = new QTabBar;
    PageControlAlineaciones->setObjectName(QStringLiteral("PageControlAlineaciones"));
    PageControlAlineaciones->setShape(QTabBar::RoundedNorth);
    PageControlAlineaciones->setDrawBase(false);
    PageControlAlineaciones->setExpanding(false);
    // Tab 0 is the initial line-up, captioned by LeerIdioma. Tabs 1 to 11 are a fixed stock that
    // MostrarAlineacion captions with minutes or hides, so no tab is added or removed later.
    for (int i = 0; i < 12; ++i)
        PageControlAlineaciones->addTab(QString());
    cabecera->addWidget(PageControlAlineaciones, 1);
    LabelMatchID = Etiqueta(TabSheetAlineaciones, QStringLiteral("LabelMatchID"));
    cabecera->addWidget(LabelMatchID);
    ButtonOrientacion = new QPushButton;
    ButtonOrientacion->setObjectName(QStringLiteral("ButtonOrientacion"));
    ButtonOrientacion->setFixedWidth(32);
    cabecera->addWidget(ButtonOrientacion);
    marco->addLayout(cabecera);
    LabelSinPartido = Etiqueta(TabSheetAlineaciones, QString());
    LabelSinPartido->setObjectName(QStringLiteral("LabelSinPartido"));
    LabelSinPartido->setAlignment(Qt::AlignCenter);
    // This label and the pitch's scroll area have the same stretch and take turns:
    // MostrarAlineacion shows one and hides the other.
    marco->addWidget(LabelSinPartido, 1);

    auto* desplazable = new QScrollArea;
    desplazable->setObjectName(QStringLiteral("ScrollBoxCampo"));
    desplazable->setWidgetResizable(true);
    // Kept before the event filter is installed below, because eventFilter compares the sender
    // with this area's viewport.
    areaCampo_ = desplazable;
    auto* contenido = new QWidget;
    auto* mitades = new QVBoxLayout(contenido);
    mitades->setContentsMargins(2, 2, 2, 2);
    CrearMitad(Local, contenido);
    CrearMitad(Visitante, contenido);
    mitades->addStretch(1);
    desplazable->setWidget(contenido);
    marco->addWidget(desplazable, 1);
    // The pitch follows the room the page gives it.
    desplazable->viewport()->installEventFilter(this);

    // A first placement in the narrow layout, so that the boxes have a geometry before a record is
    // shown. MostrarLado places them again for each record.
    ColocarCajas(Local, true, false);
    ColocarCajas(Visitante, true, false);
    // Connected after the twelve addTab calls, as the first tab added to an empty bar already
    // emits currentChanged. The signal also follows changes made by code; rellenandoPestanas_
    // marks those, and they must not load a minute.
    connect(PageControlAlineaciones, &QTabBar::currentChanged, this, [this](int) {
        if (!rellenandoPestanas_)
            EjecutarManejador([this] { PageControlAlineacionesChange(); });
    });
    AlPulsar(ButtonOrientacion, [this] { ButtonOrientacionClick(); });
}

void TPartidoVisor::CrearPaginaCalificaciones()
{
    TabSheetCalificaciones = new QWidget;
    TabSheetCalificaciones->setObjectName(QStringLiteral("TabSheetCalificaciones"));
    addTab(TabSheetCalificaciones, QString());
    auto* desplazable = new QScrollArea(TabSheetCalificaciones);
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    auto* pagina = new QVBoxLayout(TabSheetCalificaciones);
    pagina->setContentsMargins(2, 2, 2, 2);
    pagina->addWidget(desplazable);
    auto* contenido = new QWidget;
    desplazable->setWidget(contenido);
    auto* marco = new QGridLayout(contenido);
    marco->setContentsMargins(2, 2, 2, 2);

    // Column 0 holds captions, 1 to 4 the home team and 6 to 9 the away team, with column 5 as a
    // gap. A home cell has its away counterpart five columns further on: the formation, for
    // instance, is in columns 2 and 7 of row 6.
    IxoStringGridDetalles = new TIxoStringGridView(10, 25, 0, 0, contenido);
    IxoStringGridDetalles->setObjectName(QStringLiteral("IxoStringGridDetalles"));
    IxoStringGridDetalles->Grid().Encryption = false;
    // Near the design's widths: the grid widens a column to the longest
    // text it holds (a level name, the venue), so both teams' columns fit
    // the page beside the archive.
    const int anchos[] = {90, 100, 34, 0, 28, 8, 100, 34, 0, 28};
    for (int c = 0; c < 10; ++c)
        IxoStringGridDetalles->SetColWidths(c, anchos[c]);
    IxoStringGridDetalles->SetDefaultRowHeight(16);
    IxoStringGridDetalles->setRowHidden(0, true);
    // Thin rows that serve as separators between the blocks of figures. The painter's tests on row
    // numbers count these rows as well as the hidden row 0.
    for (const auto& [fila, alto] : {std::pair{2, 8}, {12, 9}, {14, 6}, {18, 6}})
        IxoStringGridDetalles->setRowHeight(fila, alto);
    // All its rows in sight: the page scrolls, not the grid, which keeps
    // its width for the columns.
    IxoStringGridDetalles->setMinimumSize(520, 25 * (IxoStringGridDetalles->AltoFilaEnPantalla() + 1));
    IxoStringGridDetalles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    IxoStringGridDetalles->OnDrawCell = [this](QPainter& c, int col, int row, const QRect& r, QStyle::State s) {
        IxoStringGridDetallesDrawCell(c, col, row, r, s);
    };
    // Both teams' columns across the whole page; the goals, bookings and
    // injuries follow below the possession and the sums.
    marco->addWidget(IxoStringGridDetalles, 0, 0, 1, 3);

    // The pitch of duels between the two team names.
    LabelEquipo1 = Etiqueta(contenido, QStringLiteral("LabelEquipo1"));
    LabelEquipo2 = Etiqueta(contenido, QStringLiteral("LabelEquipo2"));
    ColorTexto(LabelEquipo1, ColorAzul);
    ColorTexto(LabelEquipo2, ColorRosa);
    StringGridCampo = new TIxoStringGridView(3, 5, 0, 0, contenido);
    StringGridCampo->setObjectName(QStringLiteral("StringGridCampo"));
    StringGridCampo->Grid().Encryption = false;
    for (int c = 0; c < 3; ++c)
        StringGridCampo->SetColWidths(c, 70);
    StringGridCampo->SetDefaultRowHeight(20);
    StringGridCampo->setRowHeight(0, 2);
    // Exactly as large as its cells, scaled to the font as the grid scales
    // them: every share whole, with no scroll bar over the duels.
    int altoCampo = 2 * StringGridCampo->frameWidth();
    for (int fila = 0; fila < 5; ++fila)
        altoCampo += StringGridCampo->rowHeight(fila);
    StringGridCampo->setFixedSize(StringGridCampo->TamanoCompleto().width(), altoCampo);
    StringGridCampo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridCampo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridCampo->OnDrawCell = [this](QPainter& c, int col, int row, const QRect& r, QStyle::State s) {
        StringGridCampoDrawCell(c, col, row, r, s);
    };
    marco->addWidget(LabelEquipo1, 1, 0, Qt::AlignRight | Qt::AlignTop);
    marco->addWidget(StringGridCampo, 1, 1);
    marco->addWidget(LabelEquipo2, 1, 2, Qt::AlignLeft | Qt::AlignBottom);

    // Possession of each half.
    auto* posesion = new QGridLayout;
    Label40 = Etiqueta(contenido, QStringLiteral("Label40"));
    posesion->addWidget(Label40, 0, 0, 1, 3);
    Gauge1 = NuevaBarra(contenido);
    Gauge2 = NuevaBarra(contenido);
    LabelPose11 = Etiqueta(contenido, QStringLiteral("LabelPose11"));
    LabelPose12 = Etiqueta(contenido, QStringLiteral("LabelPose12"));
    LabelPose21 = Etiqueta(contenido, QStringLiteral("LabelPose21"));
    LabelPose22 = Etiqueta(contenido, QStringLiteral("LabelPose22"));
    posesion->addWidget(LabelPose11, 1, 0);
    posesion->addWidget(Gauge1, 1, 1);
    posesion->addWidget(LabelPose12, 1, 2);
    posesion->addWidget(LabelPose21, 2, 0);
    posesion->addWidget(Gauge2, 2, 1);
    posesion->addWidget(LabelPose22, 2, 2);
    marco->addLayout(posesion, 2, 0, 1, 3);

    // The four rating sums.
    auto* panel = new QFrame(contenido);
    panel->setObjectName(QStringLiteral("PanelStats"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* sumas = new QGridLayout(panel);
    Label44 = Etiqueta(panel, QStringLiteral("Label44"));
    Label45 = Etiqueta(panel, QStringLiteral("Label45"));
    Label46 = Etiqueta(panel, QStringLiteral("Label46"));
    sumas->addWidget(Label44, 0, 1);
    sumas->addWidget(Label45, 0, 2);
    sumas->addWidget(Label46, 0, 3);
    // These are names of rating formulas and do not pass through the language texts, which is why
    // LeerIdioma leaves them alone. Their order is that of Calificaciones.Sumas, which
    // MostrarCalificaciones reads by the same index.
    static const char* const kTitulos[] = {"HatStats", "VelmorStats", "PeasoStats x 10", "LoddarStats x 10"};
    for (int r = 0; r < 4; ++r) {
        TFilaPanel& fila = PanelStats[size_t(r)];
        fila.Titulo = Etiqueta(panel, QString());
        fila.Titulo->setText(QLatin1String(kTitulos[r]));
        sumas->addWidget(fila.Titulo, r + 1, 0);
        // Five labels per row: home, away, difference, home share and away share. The first four
        // fill columns 1 to 4, the gauge column 5, and the fifth column 6, so that each share
        // stands at its own end of the gauge.
        for (int k = 0; k < 5; ++k)
            fila.Etiquetas[size_t(k)] = Etiqueta(panel, QStringLiteral("LabelStats%1%2").arg(r + 1).arg(k + 1));
        for (int k = 0; k < 4; ++k)
            sumas->addWidget(fila.Etiquetas[size_t(k)], r + 1, k + 1);
        fila.Barra = NuevaBarra(panel);
        fila.Barra->setObjectName(QStringLiteral("GaugeStats%1").arg(r + 1));
        sumas->addWidget(fila.Barra, r + 1, 5);
        sumas->addWidget(fila.Etiquetas[4], r + 1, 6);
    }
    sumas->setColumnStretch(5, 1);
    marco->addWidget(panel, 3, 0, 1, 3);

    // Goals, bookings and injuries.
    IxoStringGridEventos = new TIxoStringGridView(5, 3, 0, 1, contenido);
    IxoStringGridEventos->setObjectName(QStringLiteral("IxoStringGridEventos"));
    IxoStringGridEventos->Grid().Encryption = false;
    const int anchosEventos[] = {0, 20, 36, 180, 50};
    for (int c = 0; c < 5; ++c)
        IxoStringGridEventos->SetColWidths(c, anchosEventos[c]);
    IxoStringGridEventos->setRowHeight(1, 1);
    IxoStringGridEventos->setMinimumHeight(160);
    IxoStringGridEventos->OnDrawCell = [this](QPainter& c, int col, int row, const QRect& r, QStyle::State s) {
        IxoStringGridEventosDrawCell(c, col, row, r, s);
    };
    marco->addWidget(IxoStringGridEventos, 4, 0, 1, 3);
    // Row 5 is empty and takes the spare height, which keeps the rows above together at the top.
    marco->setRowStretch(5, 1);
}

void TPartidoVisor::CrearPaginaInforme()
{
    TabSheetReport = new QWidget;
    TabSheetReport->setObjectName(QStringLiteral("TabSheetReport"));
    addTab(TabSheetReport, QString());
    auto* marco = new QVBoxLayout(TabSheetReport);
    WebBrowserVivo = new TVistaInforme(TabSheetReport);
    WebBrowserVivo->setObjectName(QStringLiteral("WebBrowserVivo"));
    RichEditVivo = new QTextEdit(TabSheetReport);
    RichEditVivo->setObjectName(QStringLiteral("RichEditVivo"));
    RichEditVivo->setReadOnly(true);
    // Hidden at the start, yet CompletarVivo fills it together with the browser view, so that
    // either one can be shown without loading the report again.
    RichEditVivo->hide();
    marco->addWidget(WebBrowserVivo);
    marco->addWidget(RichEditVivo);
}

void TPartidoVisor::CrearPaginaEventos()
{
    TabSheetEventos = new QWidget;
    TabSheetEventos->setObjectName(QStringLiteral("TabSheetEventos"));
    addTab(TabSheetEventos, QString());
    auto* marco = new QGridLayout(TabSheetEventos);
    LabelEventosPartido = Etiqueta(TabSheetEventos, QStringLiteral("LabelEventosPartido"));
    LabelEventosMatchID = Etiqueta(TabSheetEventos, QStringLiteral("LabelEventosMatchID"));
    // The match's names above both columns, so they do not widen the
    // class choice and squeeze the team panels.
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(LabelEventosPartido);
    cabecera->addWidget(LabelEventosMatchID, 1);
    marco->addLayout(cabecera, 0, 0, 1, 2);
    RadioGroupClaseEvento = new TGrupoRadio(TabSheetEventos);
    RadioGroupClaseEvento->setObjectName(QStringLiteral("RadioGroupClaseEvento"));
    RadioGroupClaseEvento->OnClick = [this] { RadioGroupClaseEventoClick(); };
    marco->addWidget(RadioGroupClaseEvento, 1, 0, 2, 1, Qt::AlignTop);

    // The two team panels: title and counter labels, rows as in the design.
    static const char* const kFilas[] = {
        "T10:R10", "Titulo1:R1", "T11:R11", "T12:R12", "T13:R13", "T14:R14", "T15:R15", "T16:R16", "T17:R17",
        "Titulo2:R2", "T23:R23", "T25:R25", "T26:R26", "T27:R27", "T28:R28", "T29:R29", "T210:R210", "T211:R211",
        "T212:R212", "Titulo5:R5", "T51:R51", "T52:R52", "T53:R53", "T55:R55"};
    auto* paneles = new QHBoxLayout;
    for (int lado = 0; lado < 2; ++lado) {
        auto* panel = new QFrame(TabSheetEventos);
        panel->setObjectName(lado == 0 ? QStringLiteral("PanelEventosHome") : QStringLiteral("PanelEventosAway"));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setAutoFillBackground(true);
        QPalette paleta = panel->palette();
        paleta.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xF0)); // cream
        panel->setPalette(paleta);
        auto* rejilla = new QGridLayout(panel);
        QLabel* nombre = Etiqueta(panel, lado == 0 ? QStringLiteral("LabelEventosHomeName") : QStringLiteral("LabelEventosAwayName"));
        ColorTexto(nombre, lado == 0 ? ColorAzul : ColorRosa);
        QFont negrita = nombre->font();
        negrita.setBold(true);
        nombre->setFont(negrita);
        (lado == 0 ? LabelEventosHomeName : LabelEventosAwayName) = nombre;
        rejilla->addWidget(nombre, 0, 0, 1, 2);
        int r = 1;
        for (const char* fila : kFilas) {
            const QStringList partes = QString::fromLatin1(fila).split(QLatin1Char(':'));
            // The away panel's names: 1→3, 2→4, 5→6 in the first digit.
            const auto nombreLado = [&](const QString& base) {
                if (lado == 0)
                    return QStringLiteral("Label") + base;
                QString n = base;
                const qsizetype p = n.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
                const QChar d = n[p];
                n[p] = d == QLatin1Char('1') ? QLatin1Char('3') : d == QLatin1Char('2') ? QLatin1Char('4') : QLatin1Char('6');
                return QStringLiteral("Label") + n;
            };
            for (int k = 0; k < 2; ++k) {
                const QString nombreEtiqueta = nombreLado(partes[k]);
                QLabel* etiqueta = Etiqueta(panel, nombreEtiqueta);
                // Group headings are bold, and so is the title of the first row, T10. The test
                // uses the name before its digit is changed, so it holds for both panels.
                if (partes[k].startsWith(QLatin1String("Titulo")) || partes[k] == QLatin1String("T10")) {
                    QFont f = etiqueta->font();
                    f.setBold(true);
                    etiqueta->setFont(f);
                }
                // A long event name takes a second line; its count stays in
                // sight beside it.
                if (k == 0)
                    etiqueta->setWordWrap(true);
                // The key is the full name after the change of digit, which keeps the two panels
                // apart in one map. MostrarEventos walks this map and needs no knowledge of the
                // rows' layout.
                EtiquetasPaneles[nombreEtiqueta] = etiqueta;
                rejilla->addWidget(etiqueta, r, k);
            }
            ++r;
        }
        // After the 24 entries r is 25, one past the last row. That empty row takes the spare
        // height and the filled ones stay close together.
        rejilla->setRowStretch(r, 1);
        rejilla->setColumnStretch(0, 1);
        rejilla->setVerticalSpacing(1);
        (lado == 0 ? PanelEventosHome : PanelEventosAway) = panel;
        // Every row keeps the height of its text; the panel scrolls when
        // the page is shorter than its rows.
        auto* desplazable = new QScrollArea(TabSheetEventos);
        desplazable->setWidgetResizable(true);
        desplazable->setFrameShape(QFrame::NoFrame);
        desplazable->setWidget(panel);
        paneles->addWidget(desplazable, 1);
    }
    marco->addLayout(paneles, 1, 1);

    // Twelve columns, of which 0, 8, 9 and 10 have a width. Column 7 holds the code the painter
    // turns into an icon, and column 11 the event's text that a click shows below the grid.
    IxoStringGridSeleccionEventos = new TIxoStringGridView(12, 2, 0, 1, TabSheetEventos);
    IxoStringGridSeleccionEventos->setObjectName(QStringLiteral("IxoStringGridSeleccionEventos"));
    IxoStringGridSeleccionEventos->Grid().Encryption = false;
    IxoStringGridSeleccionEventos->SetRowSelect(true);
    for (int c = 1; c <= 7; ++c)
        IxoStringGridSeleccionEventos->SetColWidths(c, 0);
    IxoStringGridSeleccionEventos->SetColWidths(0, 40);
    IxoStringGridSeleccionEventos->SetColWidths(8, 22);
    IxoStringGridSeleccionEventos->SetColWidths(9, 150);
    IxoStringGridSeleccionEventos->SetColWidths(10, 320);
    IxoStringGridSeleccionEventos->SetColWidths(11, 0);
    IxoStringGridSeleccionEventos->OnDrawCell = [this](QPainter& c, int col, int row, const QRect& r, QStyle::State s) {
        IxoStringGridSeleccionEventosDrawCell(c, col, row, r, s);
    };
    IxoStringGridSeleccionEventos->OnClick = [this] { IxoStringGridSeleccionEventosClick(); };
    IxoStringGridSeleccionEventos->setMinimumHeight(180);
    marco->addWidget(IxoStringGridSeleccionEventos, 3, 0, 1, 2);
    WebBrowserEventos = new TVistaInforme(TabSheetEventos);
    WebBrowserEventos->setObjectName(QStringLiteral("WebBrowserEventos"));
    WebBrowserEventos->setMaximumHeight(110);
    marco->addWidget(WebBrowserEventos, 4, 0, 1, 2);
    marco->setRowStretch(3, 1);
    marco->setColumnStretch(1, 1);
}

// ---------------------------------------------------------------------------
// Texts

void TPartidoVisor::LeerIdioma()
{
    // Writes texts into widgets that already exist and creates none, so it can run again when the
    // language changes. Pages are found by pointer through indexOf, which stays right if their
    // order changes.
    setTabText(indexOf(TabSheetAlineaciones), Texto("Matches", "TabLineup", QStringLiteral("Lineup")));
    setTabText(indexOf(TabSheetCalificaciones), Texto("Matches", "TabRatings", QStringLiteral("Ratings")));
    setTabText(indexOf(TabSheetReport), Texto("Matches", "TabReport", QStringLiteral("Report")));
    setTabText(indexOf(TabSheetEventos), Texto("Matches", "TabEvents", QStringLiteral("Events")));
    PageControlAlineaciones->setTabText(0, Texto("General", "LabelInitial", QStringLiteral("Initial")));
    LabelSinPartido->setText(Texto("Matches", "NoMatchChosen", QStringLiteral("No match chosen")));
    for (TMitadCampo* mitad : {&Local, &Visitante}) {
        mitad->TituloLanzador->setText(Texto("General", "SetPieces"));
        mitad->TituloCapitan->setText(Texto("General", "Captain"));
        mitad->TituloReemplazados->setText(Texto("Matches", "LabelReplaced"));
        mitad->TituloExperiencia->setText(Texto("Matches", "LabelExperienceLevel"));
        mitad->TituloEstrellas->setText(Texto("Matches", "LabelStar"));
    }
    Label40->setText(Texto("Events", "Domainated", QStringLiteral("Domainated")) + QLatin1Char(':'));
    Label44->setText(Texto("Matches", "LabelHome", QStringLiteral("Home")));
    Label45->setText(Texto("Matches", "LabelAway", QStringLiteral("Away")));
    Label46->setText(Texto("Team", "StringGridL8", QStringLiteral("Dif.")));
    // Written straight into the view and not into the Calificaciones record. Copying the record
    // over the view would lose them, so MostrarCalificaciones puts them back when the record
    // brings no header.
    IxoStringGridEventos->Grid().SetCells(2, 0, Texto("Matches", "StringGridEvents2"));
    IxoStringGridEventos->Grid().SetCells(3, 0, Texto("Matches", "StringGridEvents3"));
    RadioGroupClaseEvento->SetCaption(Texto("Matches", "LabelEventClass") + QLatin1Char(' '));
    // The chosen class is read before the items are replaced and set again afterwards. A value of
    // -1 means nothing was chosen, and then CompletarEventos picks the first class at the next
    // opening.
    const int elegido = RadioGroupClaseEvento->ItemIndex();
    RadioGroupClaseEvento->SetItems({Texto("Matches", "LabelChances"), Texto("Matches", "LabelInformation"),
                                     Texto("Matches", "LabelInjuries"), Texto("Matches", "LabelCards"),
                                     Texto("Matches", "LabelSpecial")});
    if (elegido >= 0)
        RadioGroupClaseEvento->SetItemIndex(elegido);
}

// ---------------------------------------------------------------------------
// Opening a match

bool TPartidoVisor::AbrirPartido(const QString& carpeta, const QString& idPartido, const QString& tipoPartido)
{
    // Refuses a second opening while one is still running, for instance if a loader lets events
    // through and the user picks another match. The caller learns from false that nothing was
    // opened.
    if (abriendo_)
        return false;
    abriendo_ = true;
    // Lowers the flag in its destructor, so every way out of the method does it, an exception
    // included. Otherwise one failed opening would block all later ones.
    const struct Fin {
        bool& bandera;
        ~Fin() { bandera = false; }
    } fin{abriendo_};
    CarpetaAbierta = carpeta;
    PartidoAbierto = idPartido;
    // Going back to tab 0 would make the tab handler load a line-up of its own; the flag stops
    // that, as the call with minute "0" below loads it anyway.
    rellenandoPestanas_ = true;
    PageControlAlineaciones->setCurrentIndex(0);
    rellenandoPestanas_ = false;
    // The order is part of the contract. CompletarDetalles empties the ratings, report, events and
    // notices, so it precedes what fills them; CompletarVivo may change the line-up's formations;
    // CompletarPartidosFinales needs the line-up, the ratings and the event list; and
    // MostrarAvisos reads flags left by these steps.
    CompletarPartido(carpeta, idPartido, QStringLiteral("0"));
    CompletarDetalles(carpeta, idPartido);
    CompletarVivo(carpeta, idPartido);
    CompletarEventos(carpeta, idPartido);
    CompletarPartidosFinales(tipoPartido);
    MostrarAvisos();
    return true;
}

// Loads the line-up as it stood at minuto, "0" being the start, into Alineacion through the global
// function of the same name. The user's team comes from the IdPropio callback when one is set,
// else from IdEquipo. cambiandoMinuto_ is raised by the tab handler before it calls this.
void TPartidoVisor::CompletarPartido(const QString& carpeta, const QString& idPartido, const QString& minuto)
{
    ::CompletarPartido(carpeta, idPartido, minuto, IdPropio ? IdPropio() : IdEquipo, cambiandoMinuto_, Alineacion);
    // Must be set before the display call, which uses it to choose between the pitch and the words
    // for no match.
    partidoMostrado_ = true;
    MostrarAlineacion();
}

// Empties the line-up and forgets which match is open. The ratings, report and events are not
// touched; a caller that wants the whole viewer blank calls LimpiarDetalles as well, as the
// constructor does.
void TPartidoVisor::LimpiarPartido()
{
    // No match is open any more.
    CarpetaAbierta.clear();
    PartidoAbierto.clear();
    Alineacion.Limpiar(cambiandoMinuto_);
    partidoMostrado_ = false;
    MostrarAlineacion();
}

// Without callbacks the kind of sum is 0 and its name "HatStats". The clearing at the start
// reaches beyond the ratings to the report, the events and the notices, so calling this alone
// leaves those pages empty.
void TPartidoVisor::CompletarDetalles(const QString& carpeta, const QString& idPartido)
{
    LimpiarDetalles();
    ::CompletarDetalles(carpeta, idPartido, TipoSuma ? TipoSuma() : 0, NombreSuma ? NombreSuma() : QStringLiteral("HatStats"),
                        Calificaciones);
    MostrarCalificaciones();
}

// Empties the records and then redraws from them, instead of clearing widget by widget, so that
// screen and data cannot drift apart. The notices have no record of their own and are cleared
// directly.
void TPartidoVisor::LimpiarDetalles()
{
    Calificaciones.Limpiar();
    Informe.Limpiar();
    Eventos.Limpiar();
    MostrarCalificaciones();
    WBLoadHTML(WebBrowserVivo, QString());
    RichEditLoadHTML(RichEditVivo, QString());
    MostrarEventos();
    WBLoadHTML(WebBrowserEventos, QString());
    for (QLabel* aviso : {AvisoAlineacion, AvisoCalificaciones, AvisoInforme, AvisoEventos}) {
        aviso->clear();
        aviso->hide();
    }
}

// The loader gets the ratings and the line-up as well as the report. That is why, after the two
// report views, the formation labels and the ratings page are refreshed too; the boxes on the
// pitch are not redrawn here.
void TPartidoVisor::CompletarVivo(const QString& carpeta, const QString& idPartido)
{
    ::CompletarVivo(carpeta, idPartido, Informe, Calificaciones, Alineacion);
    WBLoadHTML(WebBrowserVivo, Informe.Pagina);
    RichEditLoadHTML(RichEditVivo, Informe.Pagina);
    Local.Formacion->setText(Alineacion.Local.Formacion);
    Visitante.Formacion->setText(Alineacion.Visitante.Formacion);
    MostrarCalificaciones();
}

void TPartidoVisor::CompletarEventos(const QString& carpeta, const QString& idPartido)
{
    if (RadioGroupClaseEvento->ItemIndex() < 0)
        RadioGroupClaseEvento->SetItemIndex(0); // lists the class of an empty event list
    // Stands in when no TablaEventos callback is set: eight columns and a single row, so there is
    // a table to pass even without data. Being static, it is built once.
    static const TIxoStringGrid vacia(8, 1, 0, 0);
    ::CompletarEventos(carpeta, idPartido, RadioGroupClaseEvento->ItemIndex(), TablaEventos ? TablaEventos() : vacia, Eventos);
    MostrarEventos();
}

void TPartidoVisor::CompletarPartidosFinales(const QString& tipoPartido)
{
    // Works on the record, not on the grid in view; the display call at the end carries the cells
    // over. Values go both ways: stars and formations from the line-up into the ratings, tactics
    // from the ratings into the line-up.
    TIxoStringGrid& g = Calificaciones.Detalles;
    try {
        g.SetCells(2, 10, Alineacion.Local.TotalEstrellas);
        g.SetCells(7, 10, Alineacion.Visitante.TotalEstrellas);
        // Splits the type of match at the first parenthesis over two cells. "Cup (round 2)" puts
        // "Cup " in column 0 and " (round 2)" in column 1; a type without a parenthesis goes whole
        // into column 0 and leaves column 1 as it was.
        const qsizetype parentesis = tipoPartido.indexOf(QLatin1Char('('));
        if (parentesis >= 0) {
            g.SetCells(0, 3, tipoPartido.left(parentesis));
            g.SetCells(1, 3, QLatin1Char(' ') + tipoPartido.mid(parentesis));
        } else {
            g.SetCells(0, 3, tipoPartido);
        }
        // The tactic is read from columns 1 and 6 of this row while the formation is written to
        // columns 2 and 7, so neither overwrites the other.
        Alineacion.Local.Tactica = g.Cells(1, 6);
        Alineacion.Visitante.Tactica = g.Cells(6, 6);
        Local.Tactica->setText(Alineacion.Local.Tactica);
        Visitante.Tactica->setText(Alineacion.Visitante.Tactica);
        g.SetCells(2, 6, Alineacion.Local.Formacion);
        g.SetCells(7, 6, Alineacion.Visitante.Formacion);
        static const struct {
            const char* clave;
            const char* texto;
            const char* porDefecto;
        } kNotas[] = {{"25_", "RegionalDerby", "Regional derby"},
                      {"26_", "NeutralGround", "Neutral ground"},
                      {"27_", "AwayIsHome", "Away is actually home"}};
        const TIxoStringGrid& lista = Eventos.Lista;
        bool hallada = false;
        // Skips row 0 and looks for one of three codes within the last column but one. The first
        // event that matches decides the note in cell (1, 9) and ends the search; with none, the
        // cell is left alone.
        for (int r = 1; r < lista.RowCount() && !hallada; ++r) {
            const QString& clave = lista.Cells(lista.ColCount() - 2, r);
            for (const auto& nota : kNotas) {
                if (clave.contains(QLatin1String(nota.clave))) {
                    g.SetCells(1, 9, TextoIdioma(QStringLiteral("Events"), QLatin1String(nota.texto), QLatin1String(nota.porDefecto)));
                    hallada = true;
                    break;
                }
            }
        }
    } catch (const std::exception&) {
        // The cells not reached keep their content.
    }
    // Outside the try block, so the cells written before an exception still reach the screen.
    MostrarCalificaciones();
}

void TPartidoVisor::PageControlAlineacionesChange()
{
    // The minute travels in the tab's caption. MostrarAlineacion writes 63 as "63'", and
    // MinutoDePestana gets the minute back from that, so the two must agree on the form of the
    // caption.
    const QString minuto = MinutoDePestana(PageControlAlineaciones->tabText(PageControlAlineaciones->currentIndex()));
    cambiandoMinuto_ = true;
    CompletarPartido(CarpetaAbierta, PartidoAbierto, minuto);
    cambiandoMinuto_ = false;
}

void TPartidoVisor::ButtonOrientacionClick()
{
    // Toggles between 7 and 8; a value other than 7 leads to 7. The callback comes last, when the
    // pitch already shows the new direction.
    Orientacion = Orientacion == 7 ? 8 : 7;
    CambioOrientacion();
    if (OnOrientacionCambiada)
        OnOrientacionCambiada();
}

// Only the away side turns. With 8 its rows and columns are reversed, so its last row lies next to
// the home side's last row and the two teams face each other; with 7 both sides read from top to
// bottom.
void TPartidoVisor::CambioOrientacion()
{
    ButtonOrientacion->setText(Orientacion == 7 ? QStringLiteral("▼") : QStringLiteral("▲"));
    ColocarCajas(Visitante, Alineacion.Visitante.Catorce, Orientacion == 8);
}

// ---------------------------------------------------------------------------
// Showing the records

void TPartidoVisor::ColocarCajas(TMitadCampo& mitad, bool catorce, bool invertida)
{
    // The design's places, widened as a whole by the pitch's scale, so
    // every box keeps its place and its share of the row.
    const auto x = [this](int diseno) { return int(std::lround(diseno * escalaCampo_)); };
    // Two layouts. The narrow one has boxes of 123 with room for a fifth column in the middle: 134
    // + 123 = 257, the middle runs from 263 to 386, and the next column starts at 392. The wide
    // one has four columns of 153 at steps of 160, which leaves gaps of 7.
    const int ancho = x(catorce ? 123 : 153);
    const std::array<int, 4> columnas = catorce ? std::array<int, 4>{6, 134, 392, 520} : std::array<int, 4>{8, 168, 328, 488};
    const int centro = catorce ? 263 : 248;
    // Turning a side mirrors the indices and not the coordinates. Row 0 becomes kFilas[3] = 176,
    // and column 0 takes the place of column 3.
    const auto fila = [&](int f) { return kFilas[size_t(invertida ? 3 - f : f)]; };
    const auto columna = [&](int c) { return x(columnas[size_t(invertida ? 3 - c : c)]); };
    const auto colocar = [&](int caja, int izquierda, int y) {
        TPanelCaja& p = mitad.Cajas[size_t(caja)];
        // The three extra boxes stand in the middle column and keep the narrow width in both
        // layouts. EscalarCampo uses the same rule when it measures names, so the two must change
        // together.
        const int w = caja >= CajaEDef ? x(123) : ancho;
        p.Panel->setGeometry(izquierda, y, w, kAltoCaja);
        p.Nombre->setFont(fuenteNombres_);
        // The label gets the box's width less 5, while EscalarCampo reserves 6 for each name; a
        // name that decided the scale thus has a pixel to spare.
        p.Nombre->setGeometry(3, 1, w - 5, 16);
        p.Posicion->setGeometry(3, 18, w - 13, 14);
        p.Color->setGeometry(w - 11, 18, 10, 14);
        p.Estrella->setGeometry(3, 34, 30, 16);
        p.EstrellaFin->setGeometry(50, 36, 40, 14);
    };
    // The pitch takes the same scale as the boxes. At 1.2 it becomes 776 wide (647 * 1.2 = 776.4,
    // rounded) and a narrow box 148.
    mitad.Campo->setFixedWidth(x(kAnchoCampo));
    // Box 0 stands alone in the centre of its row. Boxes 1 to 4 fill the second row and 5 to 8 the
    // third: with k = 2, box 3 goes to column 2 of the one and box 7 to column 2 of the other.
    colocar(0, x(centro), fila(0));
    for (int k = 0; k < 4; ++k) {
        colocar(1 + k, columna(k), fila(1));
        colocar(5 + k, columna(k), fila(2));
    }
    // Boxes 9 and 10 use the two inner columns. On a turned side columna gives 2 and 1 instead, so
    // they change places like the rest.
    colocar(9, columna(1), fila(3));
    colocar(10, columna(2), fila(3));
    // The middle column is its own mirror image, so on a turned side these three change only their
    // row.
    colocar(CajaEDef, x(263), fila(1));
    colocar(CajaEM, x(263), fila(2));
    colocar(CajaEDel, x(263), fila(3));
}

// The largest int stands for no limit: EscalarCampo compares the needed width with it, finds room
// enough, and leaves the names in their normal font.
int TPartidoVisor::AnchoDisponibleCampo() const
{
    // While the page is not shown its measures are not the shown ones: the
    // pitch then takes what its captions want, and fits itself to the page
    // when the page comes into sight.
    if (!areaCampo_->isVisible())
        return std::numeric_limits<int>::max();
    // The layout's side margins lie inside the viewport but are not available to the pitch. With 2
    // on each side, a viewport of 700 leaves 696.
    const QMargins margenes = areaCampo_->widget()->layout()->contentsMargins();
    return areaCampo_->viewport()->width() - margenes.left() - margenes.right();
}

void TPartidoVisor::EscalarCampo()
{
    // The scale at which every caption of either side (a name and its form)
    // fits its box in a font: the design's proportions, widened as a whole.
    const auto escalaPara = [this](const QFont& fuente) {
        const QFontMetrics medidas(fuente);
        double escala = 1.0;
        for (const TLadoAlineacion* lado : {&Alineacion.Local, &Alineacion.Visitante})
            for (int k = 0; k < NumeroCajas; ++k) {
                const QString& nombre = lado->Cajas[size_t(k)].Nombre;
                if (nombre.isEmpty())
                    continue;
                // The width of this box in the design, by the rule of ColocarCajas. A name of 180
                // pixels in a box of 153 asks for (180 + 6) / 153, about 1.22. The largest demand
                // over both sides wins, so the halves stay equally wide, and 1.0 is the lower
                // bound when all names are short or empty.
                const int diseno = k >= CajaEDef || lado->Catorce ? 123 : 153;
                escala = std::max(escala, double(medidas.horizontalAdvance(nombre) + 6) / diseno);
            }
        return escala;
    };
    const int disponible = AnchoDisponibleCampo();
    // The names' own font is the page's, as the boxes have it.
    const QFont normal = Local.Cajas[0].Panel->font();
    QFont fuente = normal;
    double escala = escalaPara(fuente);
    // When the names fit, this is skipped and the pitch keeps the scale they need; it is not
    // stretched to fill a wider page.
    if (escala * kAnchoCampo > disponible) {
        // Wider than the page: the pitch takes the page's width, never less
        // than the design's, and the names a smaller font, down to the small
        // font of the end-of-match stars. Only names too long even for that
        // widen the pitch past the page, which then scrolls.
        const double ajustada = std::max(1.0, double(disponible) / kAnchoCampo);
        // Tries 95, 90, 85 and 80 percent of the normal size, each taken from the normal font and
        // not from the previous step. With 700 available the target is about 1.08; a 180-pixel
        // name, if it shrinks in proportion, needs 1.16, 1.10 and then 1.04, so the third step is
        // enough.
        for (int paso = 1; paso <= 4 && escala > ajustada; ++paso) {
            const double factor = 1.0 - 0.05 * paso;
            // A font defined in pixels reports a point size of -1. It is scaled through its pixel
            // size, with at least 1, since Qt does not accept zero.
            if (normal.pointSizeF() > 0)
                fuente.setPointSizeF(normal.pointSizeF() * factor);
            else
                fuente.setPixelSize(std::max(1, int(normal.pixelSize() * factor)));
            escala = escalaPara(fuente);
        }
        // If the smaller font now needs less than the page offers, the pitch still takes the whole
        // width. If the names remain too long, their larger scale stands.
        escala = std::max(escala, ajustada);
    }
    // Only stored here; nothing on the screen moves until ColocarCajas applies the font and the
    // scale. Callers therefore run this first and place the boxes afterwards.
    fuenteNombres_ = fuente;
    escalaCampo_ = escala;
}

// Refits the pitch to a new width without reloading or rewriting a text. It repeats the
// orientation rule of MostrarLado: the home side is not turned, the away side is when Orientacion
// is 8.
void TPartidoVisor::AjustarCampo()
{
    EscalarCampo();
    ColocarCajas(Local, Alineacion.Local.Catorce, false);
    ColocarCajas(Visitante, Alineacion.Visitante.Catorce, Orientacion == 8);
}

bool TPartidoVisor::eventFilter(QObject* objeto, QEvent* evento)
{
    // Show counts as well as Resize: while hidden, the pitch was scaled with no limit on its
    // width, and coming into sight need not bring a change of size.
    if (areaCampo_ && objeto == areaCampo_->viewport()
        && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show))
        EjecutarManejador([this] { AjustarCampo(); });
    // The event is passed on to the base class and not consumed, so the scroll area still handles
    // its own resizing.
    return QTabWidget::eventFilter(objeto, evento);
}

// Copies one side of the record into its widgets. The placement uses the font and scale stored by
// EscalarCampo, which must already have run for the same record.
void TPartidoVisor::MostrarLado(TMitadCampo& mitad, const TLadoAlineacion& lado, bool visitante)
{
    ColocarCajas(mitad, lado.Catorce, visitante && Orientacion == 8);
    for (int k = 0; k < NumeroCajas; ++k) {
        const TCajaJugador& caja = lado.Cajas[size_t(k)];
        TPanelCaja& p = mitad.Cajas[size_t(k)];
        p.Nombre->setText(caja.Nombre);
        // The tooltip gives the whole name, for the case in which the box is too narrow to show
        // it.
        p.Nombre->setToolTip(caja.Nombre);
        p.Posicion->setText(caja.Posicion);
        p.Estrella->setText(caja.Estrellas);
        p.EstrellaFin->setText(caja.EstrellasFin);
        FondoEtiqueta(p.Color, ColorDesdeBGR(caja.ColorFranja));
        QPalette paleta = p.Panel->palette();
        // White is set explicitly for the other players, because the box is reused: without it,
        // the colour of a player who came on would remain from the previous minute or match.
        paleta.setColor(QPalette::Window, caja.Entro ? ColorDesdeBGR(ColorJugadorEntrado) : QColor(Qt::white));
        p.Panel->setPalette(paleta);
        p.Panel->setVisible(caja.Visible);
    }
    mitad.Equipo->setText(lado.Equipo);
    mitad.Experiencia->setText(lado.Experiencia);
    mitad.Formacion->setText(lado.Formacion);
    mitad.Tactica->setText(lado.Tactica);
    mitad.Estrellas->setText(lado.TotalEstrellas);
    mitad.Lanzador->setText(lado.Lanzador);
    mitad.Capitan->setText(lado.Capitan);
    for (int k = 0; k < 3; ++k) {
        const TJugadorReemplazado& r = lado.Reemplazados[size_t(k)];
        // A filled entry reads like "Name   5.5 ★ 5": the name, three spaces, the stars, a star
        // sign, and the stars at the end. An empty name blanks the label, so the star sign does
        // not stand alone.
        mitad.Reemplazados[size_t(k)]->setText(
            r.Nombre.isEmpty() ? QString() : r.Nombre + QLatin1String("   ") + r.Estrellas + QStringLiteral(" \u2605 ") + r.EstrellasFin);
    }
}

void TPartidoVisor::MostrarAlineacion()
{
    // Hiding the current tab makes the bar choose another and emit currentChanged. The flag keeps
    // the handler from loading a minute, which would lead back into this method.
    rellenandoPestanas_ = true;
    for (int i = 1; i < 12; ++i) {
        // Tab i shows minute i - 1 of the list, as tab 0 is the start. With two minutes, tabs 1
        // and 2 appear and 3 to 11 are hidden; minutes past the eleventh have no tab.
        const bool hay = i - 1 < Alineacion.Minutos.size();
        PageControlAlineaciones->setTabText(i, hay ? Alineacion.Minutos[i - 1] + QLatin1Char('\'') : QString());
        PageControlAlineaciones->setTabVisible(i, hay);
    }
    rellenandoPestanas_ = false;
    LabelMatchID->setText(Alineacion.EtiquetaPartido);
    // No match open: words in the pitch's place, not two sides of blank
    // boxes.
    LabelSinPartido->setVisible(!partidoMostrado_);
    areaCampo_->setVisible(partidoMostrado_);
    // Comes after the area's visibility is set, because AnchoDisponibleCampo asks for it, and
    // before the two sides are shown, because they are placed with its result.
    EscalarCampo();
    MostrarLado(Local, Alineacion.Local, false);
    MostrarLado(Visitante, Alineacion.Visitante, true);
}

void TPartidoVisor::MostrarCalificaciones()
{
    CopiarTabla(Calificaciones.Detalles, IxoStringGridDetalles);
    // Keeps the translated headers across the copy, which overwrites row 0. They return only if
    // the record's own header is empty, so a header from the record has precedence.
    const QString cabecera2 = IxoStringGridEventos->Grid().Cells(2, 0);
    const QString cabecera3 = IxoStringGridEventos->Grid().Cells(3, 0);
    CopiarTabla(Calificaciones.Eventos, IxoStringGridEventos);
    if (Calificaciones.Eventos.Cells(2, 0).isEmpty()) {
        IxoStringGridEventos->Grid().SetCells(2, 0, cabecera2);
        IxoStringGridEventos->Grid().SetCells(3, 0, cabecera3);
    }
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 5; ++r)
            StringGridCampo->Grid().SetCells(c, r, Calificaciones.Campo[size_t(c)][size_t(r)]);
    StringGridCampo->Invalidar();
    LabelEquipo1->setText(Calificaciones.Equipo1);
    LabelEquipo2->setText(Calificaciones.Equipo2);
    const auto posesion = [](const TPosesion& p, QProgressBar* barra, QLabel* local, QLabel* visitante) {
        FijarBarra(barra, p.Progreso, p.Activa);
        local->setText(p.Local);
        visitante->setText(p.Visitante);
    };
    posesion(Calificaciones.Posesion1, Gauge1, LabelPose11, LabelPose12);
    posesion(Calificaciones.Posesion2, Gauge2, LabelPose21, LabelPose22);
    for (int r = 0; r < 4; ++r) {
        const TFilaSuma& suma = Calificaciones.Sumas[size_t(r)];
        TFilaPanel& fila = PanelStats[size_t(r)];
        // The order must match that in which CrearPaginaCalificaciones places the five labels.
        // Index 2 is the difference, coloured below for the team that DiferenciaVisitante points
        // to.
        const QString textos[] = {suma.Local, suma.Visitante, suma.Diferencia, suma.PorcentajeLocal, suma.PorcentajeVisitante};
        for (int k = 0; k < 5; ++k)
            fila.Etiquetas[size_t(k)]->setText(textos[k]);
        ColorTexto(fila.Etiquetas[2], suma.DiferenciaVisitante ? ColorRosa : ColorAzul);
        FijarBarra(fila.Barra, suma.Progreso, suma.Activa);
    }
}

void TPartidoVisor::MostrarEventos()
{
    LabelEventosPartido->setText(Eventos.Partido);
    LabelEventosMatchID->setText(Eventos.EtiquetaPartido);
    LabelEventosHomeName->setText(Eventos.NombreLocal);
    LabelEventosAwayName->setText(Eventos.NombreVisitante);
    CopiarTabla(Eventos.Seleccion, IxoStringGridSeleccionEventos);
    // A label's name is looked up among the titles first and then among the counters; found in
    // neither, the label is blanked. A text from the previous match therefore does not remain.
    for (auto& [nombre, etiqueta] : EtiquetasPaneles) {
        const auto titulo = Eventos.Titulos.find(nombre);
        const auto contador = Eventos.Contadores.find(nombre);
        etiqueta->setText(titulo != Eventos.Titulos.end() ? titulo->second
                          : contador != Eventos.Contadores.end() ? contador->second
                                                                 : QString());
    }
    // These are the counters of the first row in each panel, built from "R10" and its away name
    // "R30". If that entry in the table of rows were renamed, the lookup would yield no label and
    // the calls below would fail.
    QLabel* todasLocal = EtiquetasPaneles[QStringLiteral("LabelR10")];
    QLabel* todasVisitante = EtiquetasPaneles[QStringLiteral("LabelR30")];
    if (Eventos.ColoresOcasiones) {
        FondoEtiqueta(todasLocal, ColorDesdeBGR(ColorAzul));
        FondoEtiqueta(todasVisitante, ColorDesdeBGR(ColorRosa));
    } else {
        // The palette keeps its colour, but it is no longer painted, so the label shows the
        // panel's cream again.
        todasLocal->setAutoFillBackground(false);
        todasVisitante->setAutoFillBackground(false);
    }
}

void TPartidoVisor::MostrarAvisos()
{
    // An empty list both blanks the notice and hides it, so a page without a problem gives it no
    // room.
    const auto decir = [](QLabel* aviso, const QStringList& lineas) {
        aviso->setText(lineas.join(QLatin1Char('\n')));
        aviso->setVisible(!lineas.isEmpty());
    };
    const auto enPrograma = [](const QString& archivo) { return QLatin1Char(' ') + RutaEnPrograma(archivo); };
    // Each side has its own file and flag, so this notice can have two lines; the others have one
    // at most.
    QStringList alineaciones;
    for (const TLadoAlineacion* lado : {&Alineacion.Local, &Alineacion.Visitante})
        if (lado->Ilegible)
            alineaciones << Texto("Matches", "LineupUnreadable") + enPrograma(lado->Archivo);
    decir(AvisoAlineacion, alineaciones);
    // The ratings and report notices name a file whose path is built from folder and match number.
    // Both must be valid, or there is no match to name and those notices stay hidden.
    const bool abierto = EsCarpetaPartidosValida(CarpetaAbierta) && EsIdNumerico(PartidoAbierto);
    const QString detalles = RutaPartidoGuardado::Detalles(CarpetaAbierta, PartidoAbierto);
    decir(AvisoCalificaciones, Calificaciones.Ilegible && abierto
                                   ? QStringList{Texto("Matches", "DetailsUnreadable") + enPrograma(detalles)}
                                   : QStringList());
    // The report is built from the minute-by-minute document when it is
    // there, else from the details.
    const QString vivo = RutaPartidoGuardado::Vivo(CarpetaAbierta, PartidoAbierto);
    decir(AvisoInforme, Informe.Ilegible && abierto
                            ? QStringList{Texto("Matches", "ReportUnreadable")
                                          + enPrograma(QFileInfo::exists(vivo) ? vivo : detalles)}
                            : QStringList());
    // Counts the events that no class took in, so the user knows that the lists are incomplete.
    decir(AvisoEventos, Eventos.SinClase > 0 ? QStringList{Texto("Matches", "EventsUnknown") + QLatin1Char(' ')
                                                           + QString::number(Eventos.SinClase)}
                                             : QStringList());
}

// Sorts the events already held in Eventos by the newly chosen class; neither folder nor match is
// passed. The text of the previously clicked event is cleared first, as its row may not be in the
// new list.
void TPartidoVisor::RadioGroupClaseEventoClick()
{
    WBLoadHTML(WebBrowserEventos, QString());
    static const TIxoStringGrid vacia(8, 1, 0, 0);
    ClasificarEventos(RadioGroupClaseEvento->ItemIndex(), TablaEventos ? TablaEventos() : vacia, Eventos);
    MostrarEventos();
}

void TPartidoVisor::LimpiarPanelesEventos()
{
    Eventos.LimpiarPaneles();
    MostrarEventos();
}

void TPartidoVisor::IxoStringGridSeleccionEventosClick()
{
    const TIxoStringGrid& g = IxoStringGridSeleccionEventos->Grid();
    // The last column is the hidden one with the event's text, taken from the row now selected. A
    // row without text clears the view below instead of showing a formatted but empty page.
    const QString texto = g.Cells(g.ColCount() - 1, IxoStringGridSeleccionEventos->Row());
    const QString pagina = FormatearInformeHtml(texto, QString(), QString());
    WBLoadHTML(WebBrowserEventos, texto.isEmpty() ? QString() : pagina);
}

void TPartidoVisor::WBLoadHTML(QTextBrowser* navegador, const QString& html)
{
    if (html.isEmpty())
        navegador->clear();
    else
        navegador->setHtml(html);
}

// Rebuilds the report as runs of coloured plain text. The runs go in through one cursor, each
// after the last, and insertText does not interpret markup, so only the colour survives from the
// page.
void TPartidoVisor::RichEditLoadHTML(QTextEdit* edit, const QString& html)
{
    edit->clear();
    QTextCursor cursor(edit->document());
    for (const TTramoInforme& tramo : TramosInforme(html)) {
        QTextCharFormat formato;
        formato.setForeground(tramo.Color);
        cursor.insertText(tramo.Texto, formato);
    }
}

// ---------------------------------------------------------------------------
// Painters

void TPartidoVisor::IxoStringGridDetallesDrawCell(QPainter& canvas, int col, int row, const QRect& rect, QStyle::State)
{
    const TIxoStringGrid& g = IxoStringGridDetalles->Grid();
    const QString& texto = g.Cells(col, row);
    const QColor blanco(Qt::white);
    // The weather cell shows a picture and no text. Its number comes from the hidden cell to its
    // left, with spaces removed first; if that cell is empty nothing is drawn.
    if (col == 9 && row == 4) {
        if (!g.Cells(8, 4).isEmpty())
            Icono(canvas, &TImagenes::ImageListWeather, rect, EnteroDeTexto(BorrarEspacios(g.Cells(8, 4)), -1));
        return;
    }
    // A star beside the teams' totals, drawn only where CompletarPartidosFinales or the loader has
    // put a figure in column 2 or 7.
    if ((col == 4 || col == 9) && row == 10) {
        if (!g.Cells(col == 4 ? 2 : 7, 10).isEmpty())
            Icono(canvas, &TImagenes::ImageListVarios, rect, 0);
        return;
    }
    // From here the first branch that matches paints the cell, and a cell that matches none gets
    // nothing from this method. Blue marks the home team and pink the away team; the branches for
    // rows 6 and 11 also require a text, so empty cells keep their look.
    if (row == 1 && (col == 1 || col == 2))
        Recolorear(canvas, rect, texto, blanco, ColorDesdeBGR(ColorAzul));
    else if (row == 1 && (col == 6 || col == 7))
        Recolorear(canvas, rect, texto, blanco, ColorDesdeBGR(ColorRosa));
    else if (row == 3 && (col == 0 || col == 1))
        Recolorear(canvas, rect, texto, blanco, QColor(Qt::blue));
    else if (row == 6 && (col == 2 || col == 7) && !texto.isEmpty())
        Recolorear(canvas, rect, texto, blanco, ColorDesdeBGR(ColorVerdeOscuro));
    else if (row == 9 && col == 1)
        Recolorear(canvas, rect, texto, blanco, QColor(0x80, 0x00, 0x80));
    else if (row == 11 && (col == 2 || col == 7) && !texto.isEmpty())
        Recolorear(canvas, rect, texto, ColorDesdeBGR(ColorAmarilloClaro), QColor(Qt::black));
    else if ((col == 4 || col == 9) && row >= 13 && row <= 21) {
        // The sign within the text picks the colour: green for '+', red for '-', and no fill
        // without a sign. Row 13, set apart by the thin rows 12 and 14, uses the stronger shade of
        // each.
        const bool medio = row == 13;
        if (texto.contains(QLatin1Char('+')))
            Recolorear(canvas, rect, texto, ColorDesdeBGR(medio ? ColorVerde : ColorVerdeClaro), QColor(Qt::black));
        else if (texto.contains(QLatin1Char('-')))
            Recolorear(canvas, rect, texto, ColorDesdeBGR(medio ? ColorRojo : ColorRojoClaro), QColor(Qt::black));
    }
}

void TPartidoVisor::IxoStringGridEventosDrawCell(QPainter& canvas, int col, int row, const QRect& rect, QStyle::State)
{
    if (row == 0)
        return;
    const TIxoStringGrid& g = IxoStringGridEventos->Grid();
    const QString& codigo = g.Cells(0, row);
    // Rows without a code, such as those of a cleared table, get no icon and no coloured text.
    if (codigo.isEmpty())
        return;
    if (col == 1) {
        if (codigo == QLatin1String("0")) {
            Icono(canvas, &TImagenes::ImageListPartido, rect, 0);
        } else if (codigo == QLatin1String("1")) {
            // A booking gets the second picture if an earlier row has code "1" and the same
            // player. Spaces are removed from both names before comparing, since the spaces that
            // mark a side are part of the cell. The result depends on the order of the rows: the
            // first booking keeps picture 0.
            bool segunda = false;
            const QString jugador = BorrarEspacios(g.Cells(3, row));
            for (int r = 0; r < row && !segunda; ++r)
                segunda = g.Cells(0, r) == QLatin1String("1") && BorrarEspacios(g.Cells(3, r)) == jugador;
            Icono(canvas, &TImagenes::ImageListTarjetas, rect, segunda ? 1 : 0);
        } else if (codigo == QLatin1String("2")) {
            Icono(canvas, &TImagenes::ImageListTarjetas, rect, 2);
        } else if (codigo == QLatin1String("9")) {
            Icono(canvas, &TImagenes::ImageListLesiones, rect, 1);
        }
    } else if (col == 3) {
        // Three spaces in a row anywhere in the text mark the away team, which is painted pink;
        // other texts are blue. A change in how the record pads its names would change the colours
        // here.
        const QString& texto = g.Cells(3, row);
        Recolorear(canvas, rect, texto, QColor(Qt::white),
                   ColorDesdeBGR(texto.contains(QLatin1String("   ")) ? ColorRosa : ColorAzul));
    }
}

void TPartidoVisor::StringGridCampoDrawCell(QPainter& canvas, int col, int row, const QRect& rect, QStyle::State)
{
    const QString& texto = StringGridCampo->Grid().Cells(col, row);
    // An empty cell or an exact "50%" keeps the neutral base colour, as neither team leads.
    // Otherwise a space in the text marks the away team: "62%" is blue, while the same share with
    // a space is pink.
    QColor fondo = palette().color(QPalette::Base);
    if (!texto.isEmpty() && texto != QLatin1String("50%"))
        fondo = ColorDesdeBGR(texto.contains(QLatin1Char(' ')) ? ColorRosa : ColorAzul);
    // Moves the text 20 to the right and 3 down, away from the corner, since these cells are 70
    // wide and hold a short percentage.
    Recolorear(canvas, rect, texto, fondo, QColor(Qt::black), QPoint(20, 3));
}

void TPartidoVisor::IxoStringGridSeleccionEventosDrawCell(QPainter& canvas, int col, int row, const QRect& rect,
                                                          QStyle::State)
{
    const TIxoStringGrid& g = IxoStringGridSeleccionEventos->Grid();
    // Leaves out the header and the last row: with five rows, only 1 to 3 are painted. Rows whose
    // first cell is empty are left alone too.
    if (row < 1 || row > g.RowCount() - 2 || g.Cells(0, row).isEmpty())
        return;
    // Two leading spaces in the name column mark the away team, and the test applies to the whole
    // row, so its other texts take the same colour.
    const bool visitante = g.Cells(9, row).startsWith(QLatin1String("  "));
    if (col == 8) {
        const QString& codigo = g.Cells(7, row);
        static const struct {
            const char* codigo;
            const TImageList TImagenes::*lista;
            int indice;
        } kIconos[] = {{"00", &TImagenes::ImageListPartido, 0},  {"01", &TImagenes::ImageListPartido, 6},
                       {"20", &TImagenes::ImageListLesiones, 1}, {"21", &TImagenes::ImageListLesiones, 0},
                       {"30", &TImagenes::ImageListTarjetas, 0}, {"31", &TImagenes::ImageListTarjetas, 1},
                       {"32", &TImagenes::ImageListTarjetas, 2}};
        // The cell is whitened before the icon is looked up, so a code missing from the table
        // leaves a blank cell and not the text or the selection colour beneath.
        canvas.fillRect(rect, QColor(Qt::white));
        for (const auto& icono : kIconos)
            if (codigo == QLatin1String(icono.codigo))
                Icono(canvas, icono.lista, rect, icono.indice);
        return;
    }
    Recolorear(canvas, rect, g.Cells(col, row), QColor(Qt::white), ColorDesdeBGR(visitante ? ColorRosa : ColorAzul));
}
