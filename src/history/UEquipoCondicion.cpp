// The Team tab's stamina page: week by week the coach, intensity, stamina
// share and effective stamina training of the coach table, and a chart of
// that training beside the squad's average stamina, overall and by age
// group, from the weekly snapshots of the players document. Computed once
// per run, when the page is first shown.

#include "squad/UEquipo.h"

#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "history/UCondicionEntreno.h"
#include "platform/Errors.h"
#include "foundation/UTablas.h"
#include "foundation/Ajustes.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>
#include <QEvent>
#include <QHBoxLayout>
#include <QPen>
#include <QVBoxLayout>

#include <functional>

namespace {

// Runs a handler when a page is shown.
class AlMostrar : public QObject {
public:
    // The page is passed to QObject as parent, so Qt deletes this object together with the page
    // and the creator need not keep the pointer. The handler is moved into a member because it
    // runs long after the constructor has returned.
    AlMostrar(QWidget* pagina, std::function<void()> manejador) : QObject(pagina), manejador_(std::move(manejador))
    {
        pagina->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Show arrives again whenever the page reappears, so the handler must tolerate repeated
        // calls; TabSheetCondicionShow does so by testing its grid. The base class result is
        // returned afterwards, which lets the event go on to the page.
        if (evento->type() == QEvent::Show)
            EjecutarManejador(manejador_);
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> manejador_;
};

} // namespace

// Builds the page without texts or figures: LeerIdiomaCondicion supplies the titles, and the data
// waits for the first Show event.
void TFEquipo::CrearPaginaCondicion()
{
    auto* caja = new QVBoxLayout(TabSheetCondicion);
    Label157 = new QLabel(TabSheetCondicion);
    IxoStringGridEntrenoCondicion = new TIxoStringGridView(5, 2, 0, 1, TabSheetCondicion);
    IxoStringGridEntrenoCondicion->Grid().Encryption = false;
    IxoStringGridEntrenoCondicion->SetRowSelect(true);
    auto* grafico = new QChart;
    grafico->legend()->setAlignment(Qt::AlignBottom);
    struct Estilo {
        QColor color;
        int ancho;
    };
    // Entry i styles SeriesCondicion[i], so this order is shared with the titles in
    // LeerIdiomaCondicion and the appends in CargarCondicionEvolucion: 0 is the effective
    // training, 1 to 5 are the five averages. The table must have at least as many entries as the
    // array of series.
    const Estilo estilos[] = {{QColor(Qt::magenta), 3}, {QColor(Qt::red), 3},   {QColor(Qt::yellow), 1},
                              {ColorDesdeBGR(0x0080FF), 1}, {QColor(Qt::green), 1}, {QColor(Qt::blue), 1}};
    auto* ejeX = new QValueAxis;
    auto* ejeY = new QValueAxis;
    ejeX->setLabelFormat(QStringLiteral("%d"));
    ejeY->setMin(0);
    grafico->addAxis(ejeX, Qt::AlignBottom);
    grafico->addAxis(ejeY, Qt::AlignLeft);
    for (std::size_t i = 0; i < SeriesCondicion.size(); ++i) {
        auto* serie = new QLineSeries;
        QPen pluma(estilos[i].color);
        pluma.setWidth(estilos[i].ancho);
        serie->setPen(pluma);
        // Qt attaches an axis only to a series that is already in a chart, so addSeries has to
        // come first. All the series share one vertical axis, which puts training and averages on
        // the same scale.
        grafico->addSeries(serie);
        serie->attachAxis(ejeX);
        serie->attachAxis(ejeY);
        SeriesCondicion[i] = serie;
    }
    ChartCondicionEvolucion = new QChartView(grafico, TabSheetCondicion);
    ChartCondicionEvolucion->setRenderHint(QPainter::Antialiasing);
    auto* fila = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Label157);
    izquierda->addWidget(IxoStringGridEntrenoCondicion, 1);
    fila->addLayout(izquierda, 2);
    fila->addWidget(ChartCondicionEvolucion, 3);
    caja->addLayout(fila);
    // The pointer is not kept because the filter is owned by the page it watches.
    new AlMostrar(TabSheetCondicion, [this] { TabSheetCondicionShow(); });
}

void TFEquipo::LeerIdiomaCondicion()
{
    // The texts may be requested before the page has been built; without this test the label and
    // chart pointers below would be used too early.
    if (!IxoStringGridEntrenoCondicion)
        return;
    const QString general = QStringLiteral("General");
    const QString estamina = TextoIdioma(general, QStringLiteral("TrainingType1"), QStringLiteral("Stamina"));
    Label157->setText(TextoIdioma(QStringLiteral("Team"), QStringLiteral("StaminaTraining"), QStringLiteral("Stamina training"))
                      + QLatin1Char(':'));
    TIxoStringGrid& g = IxoStringGridEntrenoCondicion->Grid();
    g.SetCells(0, 0, TextoIdioma(general, QStringLiteral("LabelWeek"), QStringLiteral("Week")));
    g.SetCells(1, 0, TextoIdioma(QStringLiteral("Training"), QStringLiteral("LabelCoach")));
    g.SetCells(2, 0, TextoIdioma(QStringLiteral("Training"), QStringLiteral("StringGrid16")));
    g.SetCells(3, 0, QStringLiteral("% ") + estamina);
    g.SetCells(4, 0, TextoIdioma(QStringLiteral("Events"), QStringLiteral("Result")));
    QChart* grafico = ChartCondicionEvolucion->chart();
    // Qt Charts renders titles and series names as rich text, so each text is escaped. Without
    // that, the "<" of a name such as "< 21" could be read as the start of a tag.
    grafico->setTitle(estamina.toHtmlEscaped());
    for (QAbstractAxis* eje : grafico->axes(Qt::Horizontal))
        eje->setTitleText(TextoIdioma(general, QStringLiteral("LabelWeek"), QStringLiteral("Week")).toHtmlEscaped());
    const QString titulos[] = {TextoIdioma(QStringLiteral("Options"), QStringLiteral("LabelTraining")),
                               TextoIdioma(QStringLiteral("Team"), QStringLiteral("StaminaLevel"), QStringLiteral("Stamina level")),
                               QStringLiteral("< 21"), QStringLiteral("< 26"), QStringLiteral("< 31"),
                               TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelRest"), QStringLiteral("Rest"))};
    for (std::size_t i = 0; i < SeriesCondicion.size(); ++i)
        SeriesCondicion[i]->setName(titulos[i].toHtmlEscaped());
}

void TFEquipo::TabSheetCondicionShow()
{
    // The first week cell doubles as the mark that the page is loaded. It stays empty when no week
    // was produced, so a later Show tries again.
    if (!IxoStringGridEntrenoCondicion->Grid().Cells(0, 1).isEmpty())
        return;
    // The order matters: the second call takes its weeks and training values from the grid that
    // the first one fills.
    CargarCondicionEntreno();
    CargarCondicionEvolucion();
}

void TFEquipo::CargarCondicionEntreno()
{
    // An Exception ends the loading quietly. If it comes before the first week is written, the
    // grid keeps its empty first cell and the next Show repeats the attempt.
    try {
        TIxoStringGrid entrenador(6, 2, 0, 1);
        entrenador.Encryption = false;
        TFTablas::CargarTabla(entrenador, CarpetaPrograma + QStringLiteral("data/TrainingCoach.dat"));
        const int porcentaje = EnteroDeTexto(Ajustes().DecrementCoach, 1);
        const std::vector<CondicionEntreno::Semana> semanas = CondicionEntreno::SemanasCondicion(entrenador, porcentaje);
        TIxoStringGrid& g = IxoStringGridEntrenoCondicion->Grid();
        // One row for the headings, one per week and a blank one at the end: 16 weeks give 18
        // rows. With no weeks the grid still has its two rows.
        g.SetRowCount(int(semanas.size()) + 2);
        int fila = 1;
        for (const CondicionEntreno::Semana& s : semanas) {
            g.SetCells(0, fila, s.semana);
            g.SetCells(1, fila, s.nivelEntrenador);
            g.SetCells(2, fila, s.intensidad);
            g.SetCells(3, fila, s.porcentaje);
            g.SetCells(4, fila, QString::number(s.efectiva));
            ++fila;
        }
    } catch (const Exception&) {
    }
}

void TFEquipo::CargarCondicionEvolucion()
{
    try {
        const TIxoStringGrid& semanas = IxoStringGridEntrenoCondicion->Grid();
        // Each snapshot is read once: the first one of every week.
        const QMap<QString, QString> instantaneas =
            CondicionEntreno::InstantaneasPorSemana(CarpetaPrograma + QStringLiteral("data/Xml/Players"), PaisOpciones());
        struct Punto {
            QString semana;
            qint64 efectiva;
            std::array<QString, 5> medias;
        };
        std::vector<Punto> puntos;
        for (int r = 1; r < semanas.RowCount(); ++r) {
            // Skips the blank last row, and the only data row when no week was loaded.
            if (semanas.Cells(0, r).isEmpty())
                continue;
            Punto p{semanas.Cells(0, r), EnteroDeTexto(semanas.Cells(4, r), 0), {}};
            // The week text is the key, so it must be written in the grid exactly as in the map. A
            // week without a snapshot still becomes a point, with empty averages, so that its
            // training remains in the chart.
            const auto archivo = instantaneas.constFind(p.semana);
            if (archivo != instantaneas.cend()) {
                // This inner handler confines a bad snapshot to its own week; the outer one would
                // abandon the whole chart.
                try {
                    p.medias = CondicionEntreno::MediasCondicion(*archivo);
                } catch (const Exception&) {
                    // An unreadable snapshot leaves its week's averages empty.
                }
            }
            puntos.push_back(p);
        }
        std::reverse(puntos.begin(), puntos.end()); // oldest week first
        TIxoStringGrid& trabajo = IxoStringGridCondicionEvolucion;
        // The working grid has no heading row: the points start at row 0 and one spare row is left
        // at the end.
        trabajo.SetRowCount(int(puntos.size()) + 1);
        // Points are appended below, so old ones have to go first or a second load would draw them
        // twice.
        for (QLineSeries* serie : SeriesCondicion)
            serie->clear();
        double maximo = 0;
        int x = 0;
        for (const Punto& p : puntos) {
            trabajo.SetCells(0, x, p.semana);
            trabajo.SetCells(1, x, QString::number(p.efectiva));
            for (int g = 0; g < 5; ++g)
                trabajo.SetCells(2 + g, x, p.medias[size_t(g)]);
            SeriesCondicion[0]->append(x, double(p.efectiva));
            maximo = std::max(maximo, double(p.efectiva));
            for (int g = 0; g < 5; ++g) {
                const double valor = DecimalDeTexto(p.medias[size_t(g)], 0);
                // Series 0 holds the training, hence the shift by one: average 0 goes to series 1
                // and average 4 to series 5. The horizontal position is the index of the week in
                // the list, not its number.
                SeriesCondicion[size_t(g) + 1]->append(x, valor);
                maximo = std::max(maximo, valor);
            }
            ++x;
        }
        QChart* grafico = ChartCondicionEvolucion->chart();
        const auto ejes = grafico->axes();
        for (QAbstractAxis* eje : ejes) {
            if (auto* valores = qobject_cast<QValueAxis*>(eje)) {
                // The vertical range leaves 5 % of air above the highest value, so a maximum of
                // 200 gives 0 to 210; with nothing above zero it is 0 to 1. Horizontally, 16
                // points occupy 0 to 15, and max keeps the range from collapsing when there are
                // fewer than two.
                if (eje->orientation() == Qt::Vertical)
                    valores->setRange(0, maximo > 0 ? maximo * 1.05 : 1);
                else
                    valores->setRange(0, std::max(1, x - 1));
            }
        }
    } catch (const Exception&) {
    }
}
