#pragma once
// The Tools tab: nine independent pages (match comparison, flags, the
// transfer-price viewer, injury recovery, spokespersons, financial
// directors, arena size, ages and the export of tables to spreadsheet
// files). Built each time its tab is entered and destroyed when the tab is
// left; nothing is saved on leaving.
//
// The implementation is split by page: UHerramientas.cpp (frame and texts),
// UHerramientasCalculadoras.cpp (injuries, arena, ages, financial
// directors), UHerramientasPortavoces.cpp, UHerramientasTarsimo.cpp and
// UHerramientasExportar.cpp, UHerramientasPartidos.cpp (match comparison)
// and UHerramientasBanderas.cpp (flags).

#include "Calculadoras.h"
#include "PreciosTarsimo.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressDialog;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QChartView;
class QLineSeries;
class QPainter;
class TIxoStringGrid;
class TIxoStringGridView;
struct TConstruccionBanderas;

// True while the Tools tab's creation fills its pages: the spokespersons'
// inputs then compute nothing.
extern bool IniciandoHerramientas;

class TFHerramientas : public QWidget {
    Q_OBJECT
public:
    explicit TFHerramientas(QWidget* parent = nullptr);
    ~TFHerramientas() override;

    QTabWidget* PageControlHerramientas;
    QWidget* TabSheetPartidosCompara;
    QWidget* TabSheetBanderas;
    // Names a table of the pages that could not be read (the flags' matches).
    QLabel* AvisoTablas;
    QWidget* TabSheetTarsimo;
    QWidget* TabSheetDoctores;
    QWidget* TabSheetPortavoces;
    QWidget* TabSheetEconomistas;
    QWidget* TabSheetEstadio;
    QWidget* TabSheetEdad;
    QWidget* TabSheetExportar;

    void FormCreate();
    void LeerIdioma();

    // --- match comparison of two teams
    // Side 1 on the left in blue, side 2 on the right in pink: each a team
    // chooser, the team's matches and the chosen match's ratings sheet.
    QComboBox* ComboBoxEquipo1;
    QComboBox* ComboBoxEquipo2;
    TIxoStringGridView* IxoStringGridPartidosEquipo1;
    TIxoStringGridView* IxoStringGridPartidosEquipo2;
    TIxoStringGridView* IxoStringGridCalificacionesEquipo1;
    TIxoStringGridView* IxoStringGridCalificacionesEquipo2;
    // The two team names above and below the pitch of duels.
    QLabel* LabelEquipo1;
    QLabel* LabelEquipo2;
    TIxoStringGridView* StringGridCampo;
    void IniciarPartidosCompara();
    // A team chosen in either chooser (the user's choice).
    void ComboBoxEquipo1Change(QComboBox* sender);
    void LimpiarPanelEquipo(TIxoStringGridView* lista);
    void CompletarPartidosEquipo(TIxoStringGridView* lista, const QString& idEquipo);
    // A match chosen in either list.
    void IxoStringGridPartidosEquipo1Click(TIxoStringGridView* sender);
    void CompletarCalificacionesEquipo(TIxoStringGridView* lista, const QString& idEquipo, const QString& idPartido);
    void LimpiarComparativaPartidos();
    void ComparativaPartidos();
    void IxoStringGridPartidosEquipo1DrawCell(TIxoStringGridView* sender, QPainter& canvas, int col, int row,
                                              const QRect& rect);
    // A click on a match list's heading sorts it by that column, each click
    // the other way round; the chosen match stays chosen.
    void IxoStringGridPartidosEquipo1MouseUp(TIxoStringGridView* sender, int x, int y);
    bool OrdenAscendentePartidosCompara = false;
    void IxoStringGridCalificacionesEquipo1DrawCell(TIxoStringGridView* sender, QPainter& canvas, int col, int row,
                                                    const QRect& rect);
    void StringGridCampoDrawCell(QPainter& canvas, int col, int row, const QRect& rect);

    // --- flags
    QPushButton* ButtonBanderasIniciar;
    QWidget* PanelBanderas;
    QWidget* PanelBanderasIzquierda; // flags met at home
    QWidget* PanelBanderasDerecha;   // flags met away
    TIxoStringGridView* IxoStringGridBanderas;
    QLabel* LabelVisitadosLocal;
    QLabel* LabelVisitadosVisitante;
    QLabel* LabelTotalLocal;
    QLabel* LabelTotalVisitante;
    QLabel* LabelLocalPaisesPercent;
    QLabel* LabelVisitantePaisesPercent;
    QLabel* LabelLocalTotalUsuarios;
    QLabel* LabelVisitanteTotalUsuarios;
    QLabel* LabelLocalRepresentados;
    QLabel* LabelVisitanteRepresentados;
    QLabel* LabelLocalUsuariosPercent;
    QLabel* LabelVisitanteUsuariosPercent;
    QLabel* LabelLocalRatioPercent;
    QLabel* LabelVisitanteRatioPercent;
    // The build's progress while it runs (window-modal, its cancel button
    // stops the build between two documents); null otherwise.
    QProgressDialog* ProgresoBanderas = nullptr;
    void IniciarBanderas();
    void ButtonBanderasIniciarClick();
    // Builds the table from the stored match documents of the club; true
    // when it read them all and saved the table. A stopped or failed build
    // leaves the table file as it was.
    bool DescargarBanderas(const QString& idClub);
    // The same, with how the build ended.
    TConstruccionBanderas ConstruirBanderas(const QString& idClub);
    void CompletarBanderas();
    void CargarTablaBanderas(TIxoStringGrid& paises);
    void CargarPaisesBanderas();
    void CargarResumenBanderas();
    void IxoStringGridBanderasDrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    void IxoStringGridBanderasMouseUp(int x, int y);

    // --- injury recovery
    QLineEdit* EditDoctores;
    QLineEdit* EditSemanasLesion;
    QLineEdit* EditEdadJugador;
    QLineEdit* EditActualizacionesSalud;
    QLineEdit* EditActualizacionesDoctores;
    QPushButton* ButtonCalcularActualizaciones;
    std::array<QLabel*, 3> LabelResultado{};
    TIxoStringGridView* IxoStringGridLesionesActual;
    void CompletarDatosDoctores();
    // The key filter (whole numbers up to 255) and the change handler of
    // the five edits.
    QChar EditSemanasLesionKeyPress(QLineEdit* sender, QChar key);
    void EditSemanasLesionChange();
    void IxoStringGridLesionesActualDrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    void ButtonCalcularActualizacionesClick();
    void IxoStringGridLesionesActualClick();

    // --- financial directors
    QLineEdit* EditDinero;
    TIxoStringGridView* IxoStringGridEconomistas;
    TIxoStringGridView* IxoStringGridEconomistasReal;
    QLabel* LabelReEco1;
    QLabel* LabelReEco2;
    void CompletarDatosEconomistas();
    void EditDineroChange();
    void CalcularEconomistas();
    // The best and the worst number of directors.
    void CompletarResumenEconomistas();
    void CompletarEconomistasReal();
    void IxoStringGridEconomistasDrawCell(QPainter& canvas, int col, int row, const QRect& rect);

    // --- arena size
    QLabel* LabelArenaName;
    QLabel* LabelRegionName;
    QLabel* LabelFechaReforma;
    // Current arena: the four seat types and the total; shares; upkeep and
    // income.
    std::array<QLabel*, 5> LabelActual{};
    std::array<QLabel*, 4> LabelPorcentajeActual{};
    QLabel* LabelMantenimientoActual;
    QLabel* LabelIngresosActual;
    QLineEdit* EditSocios;
    // The three proposed arenas: capacity, four seat types, upkeep, income.
    std::array<std::array<QLabel*, 7>, 3> LabelVariantes{};
    QLineEdit* EditCapacidad;
    std::array<QLineEdit*, 4> EditPorcentaje{};
    // The desired arena: four seat types, total, upkeep, income.
    std::array<QLabel*, 7> LabelDeseado{};
    // Construction: current total, desired total, four changes, their sum
    // and the cost.
    std::array<QLabel*, 8> LabelObras{};
    void CompletarDatosEstadio();
    void CalcularMejorEstadio(qint64 socios);
    void EditSociosChange();
    // The desired capacity takes whole numbers up to 2 000 000, the shares
    // decimals up to 100.
    QChar EditCapacidadKeyPress(QLineEdit* sender, QChar key);
    void EditCapacidadChange();

    // --- ages
    QLineEdit* EditFechaActual;
    QLineEdit* EditAnos;
    QLineEdit* EditDias;
    QLineEdit* EditNacimiento;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QLineEdit* EditFechaActual2;
    QLineEdit* EditAnos2;
    QLineEdit* EditDias2;
    QLineEdit* EditFechaACalcular;
    QPushButton* BitBtn3;
    QLineEdit* EditNacimiento2;
    QLineEdit* EditAnos3;
    QLineEdit* EditDias3;
    QLineEdit* EditFechaTemporada;
    QPushButton* BitBtn4;
    QLineEdit* EditFechaTemporada2;
    void CompletarDatosEdad();
    // Key filters: years up to 99, days up to 112, for the text the key
    // joins (a key typed over a selection replaces it).
    QChar EditAnosKeyPress(QLineEdit* sender, QChar key);
    QChar EditAnos2KeyPress(QLineEdit* sender, QChar key);
    QChar EditDiasKeyPress(QLineEdit* sender, QChar key);
    QChar EditDias2KeyPress(QLineEdit* sender, QChar key);
    // Each button is offered when its inputs are complete.
    void EditAnosChange();
    void EditNacimientoChange();
    void EditAnos2Change();
    void EditFechaTemporadaChange();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

    // --- spokespersons
    // Two pages: the projection and the club's real weeks.
    QTabWidget* PageControlPortavoces;
    QComboBox* ComboBoxEvolucion;
    QLineEdit* EditEvolucionInicial;
    QRadioButton* RadioEvolucionMas;
    QRadioButton* RadioEvolucionMenos;
    QSpinBox* SpinEditEvolucion;
    TIxoStringGridView* IxoStringGridEvolucion;
    QLabel* LabelRePor1;
    QLabel* LabelRePor2;
    QComboBox* ComboBoxEvolucionReal;
    TIxoStringGridView* IxoStringGridEvolucionReal;
    QLabel* Label40;
    void CompletarInicioPortavoces();
    void CompletarComboEvolucionReal();
    void CompletarSemanasEvolucionPortavoces();
    // The best and the worst number of spokespersons.
    void CompletarResumenEvolucionPortavoces();
    void IxoStringGridEvolucionDrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    // The painter of both real histories (spokespersons and directors).
    void IxoStringGridEvolucionRealDrawCell(TIxoStringGridView* sender, QPainter& canvas, int col, int row,
                                            const QRect& rect);
    void CompletarSemanasRealPortavoces(const QString& temporada);
    void SpinEditEvolucionChange();
    void ComboBoxEvolucionRealChange();

    // --- transfer prices
    QLabel* LabelDownloadDate;
    QComboBox* ComboBoxTarsimoSelect1;
    QComboBox* ComboBoxTarsimoSelect2;
    QComboBox* ComboBoxTarsimoSelect3;
    QLabel* LabelHNombre;
    QLabel* LabelHPlayerID;
    QLabel* LabelHTipoJugador;
    QLabel* LabelPrincipal;
    // Passing, set pieces, defending, playmaking, winger.
    std::array<QLabel*, 5> LabelSecundarias{};
    QLabel* LabelHEdad;
    TIxoStringGridView* IxoStringGridJugadoresTarsimo;
    TIxoStringGridView* IxoStringGridTarsimoList;
    QChartView* ChartTarsimo;
    QLineSeries* Series1Tarsimo;
    QLineSeries* Series2Tarsimo;
    void IniciarTarsimo();
    void BorrarTarsimoDetalles();
    void CompletarTarsimoDetalles(const QString& clave, const QString& edad);
    QString TarsimoValor(const QString& clave, const QString& edad);
    void ComboBoxTarsimoSelect1Change();
    void IxoStringGridJugadoresTarsimoClick();
    // A release on a player's fixed columns chooses his row.
    void IxoStringGridJugadoresTarsimoMouseUp(int x, int y);
    void IxoStringGridJugadoresTarsimoDrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    // The main-skill classes (an empty item, then keeper to scorer) and the
    // 21 level names.
    static void CompletarComboHabilidadPrincipal(QComboBox* combo);
    static void CompletarComboHabilidades(QComboBox* combo);
    const TPreciosTarsimo& Precios() const { return precios_; }

    // --- export
    QListWidget* ListBoxExportar;
    QLabel* LabelExportarDescripcion;
    TIxoStringGridView* IxoStringGridExportar;
    QPushButton* BitBtnExportar;
    QLabel* LabelExportarFichero;
    void CompletarFicherosExportar();
    void ListBoxExportarClick();
    void BitBtnExportarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* CrearPaginaDoctores();
    QWidget* CrearPaginaEconomistas();
    QWidget* CrearPaginaEstadio();
    QWidget* CrearPaginaEdad();
    QWidget* CrearPaginaPortavoces();
    QWidget* CrearPaginaTarsimo();
    QWidget* CrearPaginaExportar();
    QWidget* CrearPaginaPartidosCompara();
    QWidget* CrearPaginaBanderas();
    void LeerIdiomaPartidosCompara();
    void LeerIdiomaBanderas();
    void EtiquetasDesdeClave(const QString& clave);
    // A caption label, or a control's caption, set by the language step.
    QLabel* Rotulo(QWidget* padre, std::function<QString()> texto);
    void Titular(QWidget* control, std::function<QString()> texto);
    void LeerIdiomaRejillas();
    void LeerIdiomaTarsimo();
    void LeerIdiomaPortavoces();
    // A number box of the calculators on `pagina`: `filtro` drops the keys
    // the box cannot take, and the notice returned, laid over the page beside
    // the box (AvisoJunto), says what the box takes and names the keys it
    // dropped (TextoAvisoNumero). The notice shows while the box's text is no
    // number the rule takes (typed or pasted alike: letters, a sign, a
    // currency mark, a blank inside the number, more than the maximum) and
    // while the box lacks a dropped key (TTeclasRechazadas); a key that could
    // be no part of the number is named until the box next changes. The
    // separators are judged by the rule (FiltrarSeparadorCaja) before
    // `filtro`. `revisar`, the page's change handler, runs when a key is
    // dropped, so that the page shows no figures while the box's notice
    // shows, on every page and whatever the key, and sets its buttons so.
    // The notice is in no layout: nothing on the page moves when it shows.
    QLabel* CajaNumero(QLineEdit* edit, QWidget* pagina, const TReglaNumero& regla,
                       std::function<QChar(const QString&, QChar)> filtro, std::function<void()> revisar);
    // The room a notice of a box of that rule needs across, in the font of
    // the widget it stands in.
    static int AnchoAviso(const QWidget* junto, const TReglaNumero& regla);
    // The key filter of a box of whole numbers of any size (FiltrarTeclaEntera).
    std::function<QChar(const QString&, QChar)> FiltroEntero(QLineEdit* edit, bool negativo);
    // Whether the box holds a number its rule takes, or nothing, and names
    // no key it dropped: whether it shows no notice; shows or hides it.
    bool ComprobarNumero(QLineEdit* edit);
    // The same, for a box a page computes from: an empty (or blank) box
    // holds no number either.
    bool NumeroEscrito(QLineEdit* edit);
    // The number a box holds as its page reads it (NumeroLeidoDeCaja: "1,500"
    // where the locale writes thousands so reads 1500); empty when it holds
    // none.
    QString LeerCaja(const QLineEdit* edit) const;
    // The program fills the box: it lacks no typed key any more.
    void OlvidarTeclaRechazada(const QLineEdit* edit);
    void CompletarJugadoresTarsimo();
    // The Team tab's squad table, or the one on disk read into `respaldo`
    // when the Team tab is not there; null when neither can be had.
    static const TIxoStringGrid* PlantillaJugadores(TIxoStringGrid& respaldo);

    TPreciosTarsimo precios_;
    bool iniciandoTarsimo_ = false;
    std::vector<std::pair<QWidget*, std::function<QString()>>> textos_;
    struct TCajaNumero {
        QLabel* aviso;
        TReglaNumero regla;
        std::function<QChar(const QString&, QChar)> filtro;
        std::function<void()> revisar;
        TTeclasRechazadas teclas;
    };
    std::map<const QObject*, TCajaNumero> cajas_;
    // The spreadsheet file the chosen table is exported to; empty: none.
    QString exportar_;
};

extern TFHerramientas* FHerramientas;
