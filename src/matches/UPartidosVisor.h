#pragma once
// The one-match pages of the Matches tab: the line-ups of both sides on a
// pitch with a tab per substitution minute, the ratings sheet (ratings,
// level names, differences, duels, rating sums and shares, possession,
// goals, bookings and injuries), the minute-by-minute report and the events
// by class with their counters. The pages show the records that the
// matches logic fills (UPartidosAlineacion, UPartidosCalificaciones,
// UPartidosInforme, UPartidosEventos); drawings whose geometry is the point
// (the pitch) keep their design size inside a scroll area.

#include "UPartidosAlineacion.h"
#include "UPartidosCalificaciones.h"
#include "UPartidosEventos.h"
#include "UPartidosInforme.h"
#include "gui/Controles.h"

#include <QFont>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>

#include <array>
#include <functional>
#include <map>

class QFrame;
class QLabel;
class QPainter;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTabBar;
class QTextEdit;
class TGrupoRadio;
class TIxoStringGridView;

// A report view that shows the page it is given and nothing else: no link
// is followed and no resource (picture, style sheet) is ever loaded.
class TVistaInforme : public QTextBrowser {
    Q_OBJECT
public:
    explicit TVistaInforme(QWidget* parent = nullptr);
    QVariant loadResource(int tipo, const QUrl& direccion) override;
};

// One position box of the pitch.
struct TPanelCaja {
    QFrame* Panel = nullptr;
    QLabel* Nombre = nullptr;
    QLabel* Posicion = nullptr;
    QLabel* Color = nullptr;
    QLabel* Estrella = nullptr;
    QLabel* EstrellaFin = nullptr;
};

// The widgets of one half of the pitch.
struct TMitadCampo {
    QWidget* Campo = nullptr;
    std::array<TPanelCaja, NumeroCajas> Cajas;
    QLabel* Equipo = nullptr;
    QLabel* Experiencia = nullptr;
    QLabel* Formacion = nullptr;
    QLabel* Tactica = nullptr;
    QLabel* Estrellas = nullptr;
    QLabel* TituloExperiencia = nullptr;
    QLabel* TituloEstrellas = nullptr;
    QLabel* TituloLanzador = nullptr;
    QLabel* TituloCapitan = nullptr;
    QLabel* TituloReemplazados = nullptr;
    QLabel* Lanzador = nullptr;
    QLabel* Capitan = nullptr;
    std::array<QLabel*, 3> Reemplazados{};
};

class TPartidoVisor : public QTabWidget {
    Q_OBJECT
public:
    explicit TPartidoVisor(QWidget* parent = nullptr);
    ~TPartidoVisor() override;

    // --- what the pages show (filled by the matches logic)
    TAlineacionPartido Alineacion;
    TCalificaciones Calificaciones;
    TInformePartido Informe;
    TEventosPartido Eventos;

    // --- the folder and match last opened (the minute tabs re-show it)
    QString CarpetaAbierta;
    QString PartidoAbierto;

    // --- pages
    QWidget* TabSheetAlineaciones;
    QWidget* TabSheetCalificaciones;
    QWidget* TabSheetReport;
    QWidget* TabSheetEventos;

    // Line-up page.
    QTabBar* PageControlAlineaciones;
    QLabel* LabelMatchID;
    QPushButton* ButtonOrientacion;
    TMitadCampo Local;
    TMitadCampo Visitante;
    // In the pitch's place while no match is open.
    QLabel* LabelSinPartido;
    // Ratings page.
    TIxoStringGridView* IxoStringGridDetalles;
    TIxoStringGridView* StringGridCampo;
    TIxoStringGridView* IxoStringGridEventos;
    QLabel* LabelEquipo1;
    QLabel* LabelEquipo2;
    QLabel* Label40;
    QProgressBar* Gauge1;
    QProgressBar* Gauge2;
    QLabel* LabelPose11;
    QLabel* LabelPose12;
    QLabel* LabelPose21;
    QLabel* LabelPose22;
    QLabel* Label44;
    QLabel* Label45;
    QLabel* Label46;
    // The rating-sum panel: per row caption, home, away, difference, home
    // share, gauge, away share.
    struct TFilaPanel {
        QLabel* Titulo;
        std::array<QLabel*, 5> Etiquetas; // home, away, difference, home share, away share
        QProgressBar* Barra;
    };
    std::array<TFilaPanel, 4> PanelStats;
    // Report page.
    TVistaInforme* WebBrowserVivo;
    QTextEdit* RichEditVivo;
    // Events page.
    QLabel* LabelEventosPartido;
    QLabel* LabelEventosMatchID;
    QLabel* LabelEventosHomeName;
    QLabel* LabelEventosAwayName;
    TGrupoRadio* RadioGroupClaseEvento;
    std::map<QString, QLabel*> EtiquetasPaneles; // by label name
    QFrame* PanelEventosHome;
    QFrame* PanelEventosAway;
    TIxoStringGridView* IxoStringGridSeleccionEventos;
    TVistaInforme* WebBrowserEventos;
    // What the last opening could not read, said in plain words on the page
    // it concerns, each file named in the program folder: the line-up
    // documents, the details document, the report's document and the events
    // of a type the events table does not know.
    QLabel* AvisoAlineacion;
    QLabel* AvisoCalificaciones;
    QLabel* AvisoInforme;
    QLabel* AvisoEventos;

    // Orientation of the away half: 7 keeper at the top, 8 at the bottom.
    int Orientacion = 7;
    // Runs after the orientation button changed it (the tab saves it).
    std::function<void()> OnOrientacionCambiada;
    // The own club's id (its players get their form) and the rating-sum
    // choice of the Options tab.
    std::function<QString()> IdPropio;
    std::function<int()> TipoSuma;
    std::function<QString()> NombreSuma;
    // The events table.
    std::function<const TIxoStringGrid&()> TablaEventos;

    // --- opening a match: every page, in the order the pages depend on.
    // False (nothing done) while another opening is under way.
    bool AbrirPartido(const QString& carpeta, const QString& idPartido, const QString& tipoPartido);
    bool Abriendo() const { return abriendo_; }

    // --- the pages' own operations
    void CompletarPartido(const QString& carpeta, const QString& idPartido, const QString& minuto);
    void LimpiarPartido();
    void CompletarDetalles(const QString& carpeta, const QString& idPartido);
    void LimpiarDetalles();
    void CompletarVivo(const QString& carpeta, const QString& idPartido);
    void CompletarEventos(const QString& carpeta, const QString& idPartido);
    // The final touches after an opening from a match list: star totals,
    // match type, tactics, formations and the venue note.
    void CompletarPartidosFinales(const QString& tipoPartido);
    void PageControlAlineacionesChange();
    void ButtonOrientacionClick();
    void CambioOrientacion();
    void RadioGroupClaseEventoClick();
    void IxoStringGridSeleccionEventosClick();
    void LimpiarPanelesEventos();
    static void WBLoadHTML(QTextBrowser* navegador, const QString& html);
    static void RichEditLoadHTML(QTextEdit* edit, const QString& html);

    // --- painters
    void IxoStringGridDetallesDrawCell(QPainter& canvas, int col, int row, const QRect& rect, QStyle::State state);
    void IxoStringGridEventosDrawCell(QPainter& canvas, int col, int row, const QRect& rect, QStyle::State state);
    void StringGridCampoDrawCell(QPainter& canvas, int col, int row, const QRect& rect, QStyle::State state);
    void IxoStringGridSeleccionEventosDrawCell(QPainter& canvas, int col, int row, const QRect& rect,
                                               QStyle::State state);

    // All captions from the language file.
    void LeerIdioma();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearPaginaAlineacion();
    void CrearPaginaCalificaciones();
    void CrearPaginaInforme();
    void CrearPaginaEventos();
    void CrearMitad(TMitadCampo& mitad, QWidget* padre);
    void MostrarLado(TMitadCampo& mitad, const TLadoAlineacion& lado, bool visitante);
    void MostrarAlineacion();
    void MostrarCalificaciones();
    void MostrarEventos();
    void MostrarAvisos();
    void ColocarCajas(TMitadCampo& mitad, bool catorce, bool invertida);
    // Sets the pitch's scale and the names' font from the captions of the
    // match shown and the room the page gives the pitch.
    void EscalarCampo();
    // The width the page gives the pitch; unbounded while it is not shown.
    int AnchoDisponibleCampo() const;
    // Scales the pitch again and puts both sides' boxes in place.
    void AjustarCampo();

    bool abriendo_ = false;
    bool cambiandoMinuto_ = false;
    bool rellenandoPestanas_ = false;
    double escalaCampo_ = 1.0;
    // The pitch's scroll area; the pitch fits its width where it can.
    QScrollArea* areaCampo_ = nullptr;
    // Whether the pitch shows a match (one filled since the last clearing).
    bool partidoMostrado_ = false;
    // The font of the boxes' names: the page's own, or a smaller one where
    // the page is too narrow for the names in that font.
    QFont fuenteNombres_;
};
