#pragma once
// The Youth squad tab: the home-grown players promoted to the senior squad
// (data/YouthSquad.dat) with an editor of their rows and their ratings, what
// the academy brought in and cost per season (data/YouthCosts.dat, a chart),
// and the club's former players with their transfers. Built each time its
// tab is entered and destroyed when the tab is left; the download also
// builds one never shown to add a promoted player or to close the row of
// one sold.

#include "foundation/UTraduccion.h"
#include "squad/TablasFormulario.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;
class TIxoStringGridView;

// Columns of the youth squad table.
namespace ColCanteranos {
inline constexpr int Rol = 0;
inline constexpr int Nombre = 1;
inline constexpr int Edad = 2;
inline constexpr int TSI = 3;
inline constexpr int Salario = 4;
inline constexpr int Promocion = 5;
inline constexpr int PrecioVenta = 6;
inline constexpr int MejorPosicion = 7;
inline constexpr int Experiencia = 8;
inline constexpr int Forma = 9;
inline constexpr int Caracter = 10;
inline constexpr int Liderazgo = 11;
inline constexpr int Condicion = 12; // 12 to 19: stamina, playmaking, winger, scoring, keeper, passing, defending, set pieces
inline constexpr int Notas = 20;
inline constexpr int Especialidad = 21;
inline constexpr int PlayerID = 22;
inline constexpr int Columnas = 23;
} // namespace ColCanteranos

namespace RutaCanteranos {
inline const QString YouthSquad = QStringLiteral("data/YouthSquad.dat");
inline const QString YouthCosts = QStringLiteral("data/YouthCosts.dat");
} // namespace RutaCanteranos

class TFCanteranos : public QWidget {
    Q_OBJECT
public:
    explicit TFCanteranos(QWidget* parent = nullptr);
    ~TFCanteranos() override;

    QTabWidget* PageControlCanteranos;
    QWidget* TabSheetJugadores;
    QWidget* TabSheetEstadisticas;
    QWidget* TabSheetExJugadores;
    // The lasting notice of the tab's tables that could not be read.
    QLabel* AvisoTablas;

    // --- players page
    // The squad table: header row 0, one row per promoted player, newest
    // promotion first, one empty row at the end.
    TIxoStringGridView* IxoStringGridCanteranos;
    QSplitter* Splitter1;
    QGroupBox* GroupBoxTiempo;
    QLabel* LabelFecha;
    QLabel* LabelPais;
    QLabel* LabelTemporada;
    QLabel* LabelSemana;
    QLineEdit* EditNivel;
    QLineEdit* EditInversion;
    std::array<QLabel*, 6> CaptionTiempo{}; // date, country, season, week, level, investment
    // The editor: role, name, age, TSI, wage, promotion, sale price,
    // experience, form, character, leadership, the eight skills, notes,
    // speciality, player id; one caption each.
    QComboBox* ComboBoxRol; // Role1 (plumber) to Role5 (crack), by NivelImporte
    QLineEdit* EditNombre;
    QLineEdit* EditEdad;
    QLineEdit* EditValor;
    QLineEdit* EditSalario;
    QLineEdit* EditPromocion;
    QToolButton* SpeedButtonDate; // date to season-week for EditPromocion
    QLineEdit* EditPrecioVenta;
    QComboBox* ComboBoxExperiencia;
    QComboBox* ComboBoxFormaReal;
    QComboBox* ComboBoxCaracter;
    QComboBox* ComboBoxLiderazgo;
    // Stamina, playmaking, winger, scoring, keeper, passing, defending, set
    // pieces (columns 12 to 19).
    std::array<QComboBox*, 8> ComboBoxHabilidades{};
    QLineEdit* EditNotas;
    QComboBox* ComboBoxEspecialidad;
    QLineEdit* EditPlayerID;
    std::array<QLabel*, 23> CaptionEditor{}; // by column
    QComboBox* ComboBoxFormaNoReal;
    QLabel* CaptionFormaNoReal;
    QLabel* LabelPosicion; // best position
    QLabel* CaptionPosicion;
    std::array<QLabel*, 19> LabelPosiciones{}; // ratings in TPosiciones order
    std::array<QLabel*, 19> CaptionPosiciones{};
    QPushButton* ButtonAnadir;
    QPushButton* ButtonReemplazar;
    QPushButton* ButtonBorrar;
    // Beside the buttons, while a typed box (age, TSI, wage, promotion, sale
    // price) holds what the table cannot take: one line per such box, the
    // text and what the box expects. Empty while every box is usable.
    QLabel* LabelAvisoEditor;

    // --- statistics page
    TIxoStringGridView* IxoStringGridCanteranosIngresos;
    TIxoStringGridView* IxoStringGridCanteranosGastos1;
    TIxoStringGridView* IxoStringGridCanteranosGastos2; // data/YouthCosts.dat
    QLabel* LabelTotalIngresos;
    QLabel* LabelMediaIngresos;
    std::array<QLabel*, 5> LabelTotalRoles{};
    std::array<QLabel*, 5> LabelMediaRoles{};
    QLabel* LabelGastosTotales;
    QLabel* LabelGastoMedioTemporada;
    QLabel* LabelGastoMedioSemanal;
    QLabel* LabelInicioTemporada;
    QLabel* LabelInicioSemana;
    // Shown while the club's start is not recorded and no week is stored:
    // no week is filled in then.
    QLabel* LabelInicioDesconocido;
    // Shown once the weeks since the club's start were filled in with the
    // default investment; a notice on the page, never a box, since the page
    // is computed from its page-change handler.
    QLabel* LabelCostesPorDefecto;
    QComboBox* ComboBoxCanteranosGastoSemanal;
    QLabel* LabelCanteranosGastoSemanal;
    // Names a typed cost that is no whole number. A notice, not a box: the
    // cost is also taken when the box loses the focus, which a change of
    // page does.
    QLabel* LabelCosteNoValido;
    std::array<QLabel*, 21> CaptionEstadisticas{};
    QChartView* Chart1;
    std::array<QLineSeries*, 5> Series{}; // income, cost, balance, zero, running balance

    // --- former players page
    TIxoStringGridView* IxoStringGridExJugadores;
    TIxoStringGridView* IxoStringGridTransferencias;
    TIxoStringGridView* IxoStringGridCanteranosIndividual;
    QLabel* LabelJugador;
    QLabel* Label4;

    void FormCreate();
    void LeerIdioma();
    // Saves the squad and costs tables (those read at creation). Raises
    // EInOutError when a file cannot be written.
    void GuardarDatos();
    // Adds the player of the Team tab's players table with that id, promoted
    // this week, and saves.
    void NuevoCanterano(const QString& idJugador);
    void CompletarDatosCantera();

    // The editor.
    void IxoStringGridCanteranosClick();
    void BorrarDetalles();
    void HallarFormulas();
    void EditPrecioVentaChange();
    void CompletarGrid(int fila);
    // A date typed in the date-to-season-week dialog becomes the promotion week.
    void SpeedButtonDateClick();
    void ButtonAnadirClick();
    void ButtonReemplazarClick();
    void ButtonBorrarClick();
    void EditNombreChange();

    // Sorting and best positions.
    void IxoStringGridCanteranosMouseUp(int x, int y);
    void OrdenarPorCategoria();
    void CeldaMejorPosicion();

    // The statistics page, computed afresh each time it is shown: fills the
    // costs table up to this week and saves.
    void CalcularEstadisticas();
    void IxoStringGridCanteranosGastos2Click();
    void ComboBoxCanteranosGastoSemanalChange();
    // Leaving the investment box: a typed cost not stored yet is stored (as
    // on Return) and joins the box's list once; then the box is disabled.
    void ComboBoxCanteranosGastoSemanalExit();
    // The bottom axis's label of a chart point: point x is season F + x - 1
    // (F the chart's first season), so the starting point 0 names the
    // season before F.
    QString Chart1GetAxisLabel(int punto) const;

    // The former players page.
    void CompletarExJugadores();
    void IxoStringGridExJugadoresClick();

    // The row of the squad table whose player id names the same player as
    // that text, blanks ignored (a pasted id often carries some); -1 when
    // none does. The one check of "is this player listed" of the tab.
    int FilaJugador(const QString& id) const;

private:
    void CrearControles();
    QWidget* CrearPaginaJugadores();
    QWidget* CrearPaginaEstadisticas();
    QWidget* CrearPaginaExJugadores();
    void LeerIdiomaEstadisticas();
    void LeerIdiomaExJugadores();
    // After a change of language: the squad table's stored words (roles,
    // best positions, characters, leadership, specialities) in the current
    // language; recorded as such once the table is saved.
    void TraducirTextosGuardados();
    void PintarCanterano(TIxoStringGridView* vista, QPainter& canvas, int col, int row, const QRect& rect);
    QString SemanaHoy() const;
    // Whether the editor's age, TSI, wage, promotion week and sale price are
    // usable; otherwise says which is not, puts the cursor there and answers
    // false.
    bool EditorValido();
    // What is wrong with the text of one of those boxes (the text, quoted,
    // and what the box expects); empty while the box is usable.
    QString AvisoCaja(const QLineEdit* edit) const;
    // Shows beside the buttons what is wrong with each typed box, after any
    // change of one of them; no message box opens while a box is edited.
    void RevisarEditor();
    // Column 7 of a player row, computed from the row's own levels (a
    // position fixed by hand keeps its position, with today's rating).
    void MejorPosicionFila(int fila);
    // Whether a table of the tab is on disk but could not be read.
    static bool TablaNoLeida(const TIxoStringGrid& grid, const QString& ruta);

    TTablasFormulario tablas_;
    bool cargando_ = false;
    // The list's height, as the settings keep it.
    int alturaLista_ = 290;
    int primeraTemporadaGrafico_ = 0;
    std::unique_ptr<TTraduccionTabla> traduccion_;
};

// The direction of the next sort by a heading, for the whole run.
extern bool OrdenAscendenteCanteranos;

extern TFCanteranos* FCanteranos;
