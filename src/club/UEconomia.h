#pragma once
// The Economy tab: the finances of the current and of the last finished
// week as the last download saved them (data/Xml/economy.xml), and one row
// per finished week in data/Economy.dat, data/EconomyIncomes.dat and
// data/EconomyCosts.dat, with the weekly summary, a chart, the per-season
// totals and the balances over the last 1 to 32 weeks. Built each time its
// tab is entered and destroyed when the tab is left; the download builds
// one never shown to record the week of a new economy document.

#include "club/Economia.h"
#include "squad/TablasFormulario.h"

#include <QStyle>
#include <QWidget>

#include <array>

class QChartView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QTabWidget;
class TIxoStringGridView;

class TFEconomia : public QWidget {
    Q_OBJECT
public:
    explicit TFEconomia(QWidget* parent = nullptr);
    ~TFEconomia() override;

    QTabWidget* PageControl1;
    QWidget* TabSheetGeneral;
    QWidget* TabSheetGrafico;
    QWidget* TabSheetDetalles;

    // --- first page
    QGroupBox* GroupBox1; // the current week
    QGroupBox* GroupBox2; // the last finished week
    QLabel* Label1; // cash caption
    QLabel* Label2; // cash and expected cash
    // The lasting notice of an economy document that is there but could
    // not be read (hidden otherwise).
    QLabel* AvisoDocumento;
    // The lasting notice of a weekly table that is there but could not be
    // read (hidden otherwise).
    QLabel* AvisoTablas;
    QLabel* LabelPatrocinadores;
    QLabel* LabelAficionados;
    QLabel* LabelSocios;
    std::array<QLabel*, 3> CaptionPopularidad{}; // beside the three above
    // Captions and values, current week (index 0) and last week (1): six
    // incomes, eight costs, three totals.
    std::array<std::array<QLabel*, 6>, 2> CaptionIngresos{};
    std::array<std::array<QLabel*, 6>, 2> ValorIngresos{};
    std::array<std::array<QLabel*, 8>, 2> CaptionGastos{};
    std::array<std::array<QLabel*, 8>, 2> ValorGastos{};
    std::array<std::array<QLabel*, 3>, 2> CaptionTotales{};
    std::array<std::array<QLabel*, 3>, 2> ValorTotales{};
    std::array<std::array<QLabel*, 2>, 2> CaptionGrupos{}; // "Incomes", "Costs"
    // The weekly summary: week, income, costs, total, cash; newest first.
    TIxoStringGridView* IxoStringGridEconomiaBalance;

    // --- chart page
    QChartView* Chart1;
    std::array<QLineSeries*, 5> Series{}; // income, costs, total, cash, zero
    std::array<QCheckBox*, 4> CheckBoxLinea{};
    QLabel* Label22; // filter caption
    QLineEdit* EditFiltroEconomia1;
    QLineEdit* EditFiltroEconomia2;

    // --- details page
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label20;
    QLabel* Label21;
    TIxoStringGridView* IxoStringGridEconomiaIngresos; // data/EconomyIncomes.dat
    TIxoStringGridView* IxoStringGridEconomiaGastos; // data/EconomyCosts.dat
    TIxoStringGridView* IxoStringGridTotalIngresos;
    TIxoStringGridView* IxoStringGridTotalGastos;
    QGroupBox* GroupBoxBalance;
    QGroupBox* GroupBoxBalanceSin;
    std::array<QLabel*, 6> CaptionPeriodos{};
    std::array<QLabel*, 6> CaptionPeriodosSin{};
    std::array<QLabel*, 6> LabelB{}; // 1, 2, 4, 8, 16, 32 weeks
    std::array<QLabel*, 6> LabelBs{};

    // data/Economy.dat, never shown.
    TIxoStringGrid IxoStringGridSemanasEconomia{ColEconomia::Columnas, 1, 0, 0};

    void FormCreate();
    void LeerIdioma();
    // Saves the three weekly tables (those that were read). Raises
    // EInOutError when a file cannot be written.
    void GuardarDatos();
    void CompletarDatosEconomia();
    // Appends the last finished week of the economy document when it is
    // new, and saves. Raises Exception when the document was not read or
    // lacks a figure of that week: no row is written then. The row is the
    // week before `semanaDescarga`, the game week of the download the
    // document came with (its club document's), when given: a document the
    // game made after the week's turn holds the figures that download's
    // week closed.
    void NuevaSemanaEconomia(const QString& semanaDescarga = QString());
    // Whether the tables a new week goes into were read from their files.
    bool TablasSemanaLeidas() const;
    void CompletarTablaEconomiaBalance();
    void CalcularTotales();
    void CalcularBalance();
    void CompletarGraficoEconomia();
    void CheckBoxLinea1Click();
    void EditFiltroEconomia1Change();

    // The figures read by CompletarDatosEconomia.
    bool FigurasLeidas() const { return ultimaLeida_; }

private:
    void CrearControles();
    void PintarResumen(QPainter& canvas, int col, int row, const QRect& rect, QStyle::State estado);
    void PintarDetalle(TIxoStringGridView* vista, QPainter& canvas, int col, int row, const QRect& rect, bool ingresos,
                       bool totales);

    TTablasFormulario tablas_;
    TFigurasEconomia actual_;
    TFigurasEconomia ultima_;
    bool actualLeida_ = false;
    bool ultimaLeida_ = false;
    qint64 caja_ = 0;
    bool cajaLeida_ = false;
    // The season-week of the economy document's fetch date; empty when the
    // document has none.
    QString semanaDocumento_;
    bool iniciando_ = false;
};

extern TFEconomia* FEconomia;
