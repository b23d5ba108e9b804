#pragma once
// The Team tab: the players table the download fills from the game's players
// document, with its best positions, its weekly snapshots and the players'
// history tables (purchases, sales, injuries, output, weekly changes and the
// club's weekly figures). Created at start and kept for the whole run; the
// download writes into its grids and saves them through GuardarDatos.
//
// The squad side lives in UEquipo.cpp (creation, showing, saving),
// UEquipoColumnas.cpp, UEquipoOrden.cpp, UEquipoPintar.cpp,
// UEquipoFormulas.cpp and UEquipoFotos.cpp; the pure logic in
// OrdenJugadores, MejorPosicion and InstantaneasJugadores; the history side
// in history/UEquipoHistorial.cpp.

#include "EdicionesUsuario.h"
#include "MejorPosicion.h"
#include "TablasFormulario.h"
#include "history/HistorialEquipo.h"
#include "foundation/IxoStringGrid.h"
#include "gui/Controles.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

class Exception;
class QBarSeries;
class QChartView;
class QCheckBox;
class QFrame;
class QLineEdit;
class QProgressBar;
class QTabBar;
class QComboBox;
class QLineSeries;
class QLabel;
class QChartView;
class QLineSeries;
class QPainter;
class QPushButton;
class QSplitter;
class QTabWidget;
class TGrupoRadio;
class TIxoStringGridView;

// Direction of the next sort of a players grid by a header click; shared by
// every header click of the program, false (descending) at start.
extern bool OrdenAscendente;
// Runs a sort in the direction given (a header click's, made again),
// leaving OrdenAscendente as it was.
void OrdenarEnSentido(bool ascendente, const std::function<void()>& ordenar);

// Columns of the players table data/Players.dat.
namespace ColJugadores {
inline constexpr int Numero = 0;
inline constexpr int Nombre = 1;
inline constexpr int Pais = 2;
inline constexpr int Edad = 4;
inline constexpr int Especialidad = 5;
inline constexpr int MejorPosicion = 7;
inline constexpr int PartidoSemana = 8;
inline constexpr int Lesion = 11;
inline constexpr int Tarjetas = 12;
inline constexpr int Forma = 16;
inline constexpr int Experiencia = 17;
inline constexpr int Condicion = 18;
inline constexpr int Jugadas = 19;
inline constexpr int Lateral = 20;
inline constexpr int Anotacion = 21;
inline constexpr int Porteria = 22;
inline constexpr int Pases = 23;
inline constexpr int Defensa = 24;
inline constexpr int BalonParado = 25;
inline constexpr int TSI = 26;
inline constexpr int Salario = 27;
inline constexpr int PrecioCompra = 28;
inline constexpr int PrecioVenta = 29;
inline constexpr int Caracter = 33;
inline constexpr int Liderazgo = 37;
inline constexpr int PlayerID = 46;
inline constexpr int Situacion = 47;
inline constexpr int Nacimiento = 48;
inline constexpr int Fidelidad = 49;
inline constexpr int ClubOrigen = 50;
inline constexpr int Columnas = 51;
} // namespace ColJugadores

// Columns of the purchases and sales tables (data/Purchases.dat and
// data/Sales.dat), which Tarsimo reads too.
namespace ColTraspasos {
inline constexpr int Fecha = 0;
inline constexpr int Nombre = 1;
inline constexpr int Pais = 2;
inline constexpr int Edad = 4;
inline constexpr int Especialidad = 5;
inline constexpr int TSI = 7;
inline constexpr int PrecioCompra = 8;
inline constexpr int PrecioVenta = 9;
inline constexpr int Beneficio = 10;
inline constexpr int MejorPosicion = 11;
inline constexpr int PrimerNivel = 12; // form; then experience and the eight skills
inline constexpr int PlayerID = 22;
inline constexpr int Columnas = 23;
} // namespace ColTraspasos

// Files of the Team tab, relative to the program folder (the players table
// is Ruta::Players).
namespace RutaEquipo {
inline const QString Purchases = QStringLiteral("data/Purchases.dat");
inline const QString Sales = QStringLiteral("data/Sales.dat");
inline const QString MatchOrders = QStringLiteral("data/MatchOrders.dat");
inline const QString ChangesForm = QStringLiteral("data/ChangesForm.dat");
inline const QString ChangesExperience = QStringLiteral("data/ChangesExperience.dat");
inline const QString ChangesSkill = QStringLiteral("data/ChangesSkill.dat");
inline const QString Output = QStringLiteral("data/Output.dat");
inline const QString Injuries = QStringLiteral("data/Injuries.dat");
inline const QString ClubSupporters = QStringLiteral("data/ClubSupporters.dat");
inline const QString ClubSupportersPopularity = QStringLiteral("data/ClubSupportersPopularity.dat");
inline const QString ClubSponsorsPopularity = QStringLiteral("data/ClubSponsorsPopularity.dat");
inline const QString ClubMorale = QStringLiteral("data/ClubMorale.dat");
inline const QString ClubSelfConfidence = QStringLiteral("data/ClubSelfConfidence.dat");
inline const QString ClubStaff = QStringLiteral("data/ClubStaff.dat");
inline const QString PlayersFilesList = QStringLiteral("data/PlayersFilesList.dat");
// The players document of the last download, the one the changes were last
// marked against, and the folder of the weekly snapshots.
inline const QString PlayersXml = QStringLiteral("data/Xml/players.xml");
inline const QString PlayersOldXml = QStringLiteral("data/Xml/playersOld.xml");
inline const QString Instantaneas = QStringLiteral("data/Xml/Players");
inline const QString PrefijoInstantanea = QStringLiteral("players_");
// The name of the snapshot a download made and has not finished yet; it goes
// when the download ends, and with it the snapshot when the download did not
// finish.
inline const QString InstantaneaPendiente = QStringLiteral("data/Xml/Players/pending.txt");
} // namespace RutaEquipo

// A grouped amount (SepararMiles) with up to `blancos` of its leading blanks
// removed, as the players table shows TSI and salary: every digit stays.
QString ImporteColumna(const QString& agrupado, int blancos);
// The players table's TSI cell of a TSI text: grouped in thousands, as the
// download and the weekly comparison both write it.
QString CeldaTSI(const QString& tsi);
// The injury weeks a players grid shows: the stored text without its
// leading blanks, nothing for a player who is not injured ("-1").
QString SemanasLesion(const QString& celda);
// Draws the injury mark of a players grid's icon column (10) from the injury
// cell (11): the plaster for a bruise ("0"), the cross for an injury of one
// week or more, "?" when the game did not say; nothing for a healthy "-1".
void PintarIconoLesion(QPainter& canvas, const QRect& rect, const QString& lesion);
// Design width of a level column of the players grids: wide enough for a
// two-digit level with its change mark ("12 +1").
inline constexpr int kAnchoNivel = 38;

// Today's season-week as the Options tab shows it ("SS-WW"); empty before
// the Options form exists.
QString TemporadaSemanaOpciones();

// Copies a file over another (created or replaced through a safe save) and
// gives the copy the original's last-write time. Raises EInOutError.
void CopiarArchivo(const QString& origen, const QString& destino);

// The order of the single-instance socket (shell/UMain.h) that the Team tab
// answers: "posicion <row> <item>" (TFEquipo::OrdenRemota).
inline constexpr char OrdenPosicionEquipo[] = "posicion ";

class TFEquipo : public QWidget {
    Q_OBJECT
public:
    explicit TFEquipo(QWidget* parent = nullptr);
    ~TFEquipo() override;

    // --- sheets (UEquipo.cpp lays them out)
    QTabWidget* PageControlEquipo;
    QWidget* TabSheetJugadores;
    QWidget* TabSheetDetalles;
    QWidget* TabSheetPosiciones;
    QWidget* TabSheetHistorico;
    QWidget* TabSheetVariaciones;
    QWidget* TabSheetLesiones;
    QWidget* TabSheetClub;
    QWidget* TabSheetCompras;
    QWidget* TabSheetVentas;
    QWidget* TabSheetRendimiento;
    QWidget* TabSheetAlineacion;
    QWidget* TabSheetLineUp;
    // Pages within the sheets.
    QTabWidget* PageControlPosiciones; // players sheet: formulas, columns
    QWidget* TabSheetFormulas;
    QWidget* TabSheetColumnas;
    QTabWidget* PageControlHistoricoSub;
    QWidget* TabSheetHistoricoSubEquipo;
    QWidget* TabSheetHistoricoSubEstadisticas;
    QTabWidget* PageControlCambios;
    QWidget* TabSheetCambios1;
    QWidget* TabSheetCondicion;
    QWidget* TabSheetCambiosTSI;
    QWidget* TabSheetCambios2;
    QTabWidget* PageControlClub;
    QWidget* TabSheetClub1;
    QWidget* TabSheetClub2;
    QWidget* TabSheetClub3;
    QTabWidget* PageControlVentasDatos;
    QWidget* TabSheetVentasGrafico;
    QWidget* TabSheetVentasDatos;
    QTabWidget* PageControlJugador1;
    QWidget* TabSheetJugador11;
    QWidget* TabSheetJugador12;
    QWidget* TabSheetJugador13;
    QTabWidget* PageControlJugador2;
    QWidget* TabSheetJugador21;
    QWidget* TabSheetJugador22;
    QWidget* TabSheetJugador23;
    QTabWidget* PageControlPartidoOrdenes;
    QWidget* TabSheetPartido1;
    QWidget* TabSheetPartido2;
    QTabWidget* PageControlEventos; // line-up sheet: weather, goal
    QWidget* TabSheetClima;
    QWidget* TabSheetGol;
    // Panels whose heights the ini keeps, and the splitters between them.
    QWidget* PanelPosicion; // above the players grid
    QWidget* Panel19;       // upper half of the group grids
    QWidget* Panel21;       // group A
    QWidget* Panel24;       // group C
    QSplitter* Splitter1;
    QSplitter* Splitter2;
    QSplitter* Splitter3;
    QSplitter* Splitter4;

    // --- hidden tables
    // The players table: 51 columns, the first two fixed, header row 0, one
    // row per player and one empty row at the end.
    TIxoStringGrid IxoStringGridJugadores{ColJugadores::Columnas, 2, 2, 1};
    TIxoStringGrid IxoStringGridMatchOrders{3, 26, 0, 0};
    // One row per player and match, no header row, empty last row.
    TIxoStringGrid IxoStringGridRendimiento{18, 1, 0, 0};
    // The injuries history: one row per injured player and week, no header.
    TIxoStringGrid IxoStringGridLesiones{10, 1, 0, 0};

    // --- shown grids
    TIxoStringGridView* IxoStringGridJugaVisible;
    TIxoStringGridView* IxoStringGridDiferencias;
    TIxoStringGridView* IxoStringGridDiferencias2;
    TIxoStringGridView* IxoStringGridJugadoresHistorico;
    TIxoStringGridView* IxoStringGridJugador1;
    TIxoStringGridView* IxoStringGridJugador2;
    TIxoStringGridView* IxoStringGridJugador3;
    TIxoStringGridView* IxoStringGridJugador4;
    TIxoStringGridView* IxoStringGridCompras;
    TIxoStringGridView* IxoStringGridVentas;
    TIxoStringGridView* IxoStringGridCambiosForma;
    TIxoStringGridView* IxoStringGridCambiosExperiencia;
    TIxoStringGridView* IxoStringGridCambiosHabilidades;
    TIxoStringGridView* IxoStringGridAficionados;
    TIxoStringGridView* IxoStringGridPopularidadAficionados;
    TIxoStringGridView* IxoStringGridPopularidadPatrocinadores;
    TIxoStringGridView* IxoStringGridEspiritu;
    TIxoStringGridView* IxoStringGridConfianza;
    TIxoStringGridView* IxoStringGridStaff;
    // The saved line-ups, the next match's first (line-up sheet).
    TIxoStringGridView* IxoStringGridLineUp;

    // The lasting notice under the sheets while an edit of the user's is
    // not on disk: the tables that could not be saved, each named from the
    // program folder with the cause as far as it is known, in the program's
    // language; hidden once every edit of the user's is on disk (a save that
    // fails with no edit of the user's in it, as at a plain row click, shows
    // nothing). Its room is kept while it is hidden, so its coming moves and
    // shortens nothing on the sheets.
    QLabel* AvisoGuardados = nullptr;
    // The lasting notice above the sheets while a weekly table of the tab
    // could not be read (its file is missing a part or damaged): it names
    // the files, and the controls that would change those tables stay off.
    QLabel* AvisoTablas = nullptr;

    // --- players sheet: snapshot list and totals
    QLabel* LabelDiferencias;
    QPushButton* ButtonDiferencias;
    QLabel* Label17; // captions of the totals, Label17 to Label24
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label20;
    QLabel* Label21;
    QLabel* Label22;
    QLabel* Label23;
    QLabel* Label24;
    QLabel* LabelTotalJugadores;
    QLabel* LabelTotalTSI;
    QLabel* LabelMediaTSI;
    QLabel* LabelTotalSalario;
    QLabel* LabelMediaSalario;
    QLabel* LabelMediaForma;
    QLabel* LabelMediaExperiencia;
    QLabel* LabelMediaEdad;
    QLabel* LabelMoneda1;
    QLabel* LabelMoneda2;
    // History sheet: the snapshot shown and its totals.
    QLabel* LabelDiferencias2;
    QLabel* PanelWeek;
    // Names the snapshots that could not be read when chosen (a notice on
    // the sheet: choosing one in the list opens no box).
    QLabel* AvisoInstantaneasIlegibles;
    std::array<QLabel*, 8> LabelTotalesHistorico{}; // Label105 to Label112
    std::array<QLabel*, 8> TitulosTotalesHistorico{}; // their captions

    // --- players sheet: rating-formula page
    QComboBox* ComboBoxFidelidad;
    QComboBox* ComboBoxExperiencia;
    QComboBox* ComboBoxFormaReal;
    QComboBox* ComboBoxCondicion;
    QComboBox* ComboBoxJugadas;
    QComboBox* ComboBoxLateral;
    QComboBox* ComboBoxAnotacion;
    QComboBox* ComboBoxPorteria;
    QComboBox* ComboBoxPases;
    QComboBox* ComboBoxDefensa;
    QComboBox* ComboBoxBalonParado;
    QComboBox* ComboBoxPosicionPreferida;
    QLabel* LabelClubOrigen;
    QLabel* LabelFidelidad;
    QLabel* LabelExperiencia;
    QLabel* LabelForma;
    QLabel* LabelCondicion;
    QLabel* LabelJugadas;
    QLabel* LabelLateral;
    QLabel* LabelAnotacion;
    QLabel* LabelPorteria;
    QLabel* LabelPases;
    QLabel* LabelDefensa;
    QLabel* LabelBalonParado;
    QLabel* LabelClubOrigenE; // hidden: the home-grown text
    QLabel* ImageClubOrigen;
    QLabel* LabelBestPosition;
    QLabel* LabelPosicion;
    QLabel* LabelPosMejor;
    QLabel* LabelPosicionPreferida;
    // Caption and rating label of each position, in TPosiciones order
    // (LabelPortero1 / LabelPorteroE, LabelDC1 / LabelDC, ...).
    std::array<QLabel*, NumeroPosiciones> LabelsPosicion{};
    std::array<QLabel*, NumeroPosiciones> LabelsRating{};
    // --- players sheet: the 34 column boxes, named after their ini keys
    std::vector<QCheckBox*> CasillasColumnas;

    // --- other sheets' controls the history side reads
    QComboBox* ComboBoxJugadorCambios;
    TGrupoRadio* RadioGroupCambiosTSI;
    TIxoStringGridView* IxoStringGridCambiosTSI;
    // Staff counts of the club document: R2 assistant trainers, R3
    // psychologists, R4 press spokesmen, R6 physiotherapists, R7 doctors;
    // R1 and R5 keep their "0".
    QLabel* LabelStaffR1;
    QLabel* LabelStaffR2;
    QLabel* LabelStaffR3;
    QLabel* LabelStaffR4;
    QLabel* LabelStaffR5;
    QLabel* LabelStaffR6;
    QLabel* LabelStaffR7;

    // True until the tab's first showing of the run, which checks the staff
    // counts; the download sets it again so the next showing checks anew.
    bool PrimeraVisualizacion = true;
    // True while code fills controls: their change handlers do nothing.
    bool CargandoDatos = false;
    // Group moves are the user's only.
    bool GrupoEditable = true;

    // --- creation, showing, saving (UEquipo.cpp)
    void FormCreate();
    void FormShow();
    void LeerIdioma();
    // Saves the panel heights into the program ini and the Team tab's
    // tables that were read at creation, each through a safe save; a table
    // unchanged since its last save is not written again. Every table is
    // tried; a failure never stops the others. The
    // players table goes last, and only when every other table is on disk:
    // a download finds its sales, purchases, changes and leavers' rows
    // against it, so it never says a week's work is done before that work
    // was saved. False when a table could not be written or the players
    // table is held (RetenerTablaJugadores). A table that could not be
    // written keeps the user's edit in memory and is tried again at every
    // later save; while an edit of the user's is not on disk the tab's
    // lasting notice (AvisoGuardados) names the tables that could not be
    // written, and no box is opened: the saves run from clicks and
    // selections.
    bool GuardarDatos();
    // Tries again the saves that failed and the user's edits not on disk,
    // as the next save would (the program's close calls it): the lines of
    // the tables still not on disk, as the user reads them; empty when
    // every edit is saved.
    QStringList GuardarPendientes();
    // Whether an edit of the user's waits to be saved (the main window tries
    // GuardarPendientes again meanwhile; a table only a download left unsaved
    // waits for the next save as before).
    bool EdicionesSinGuardar() const { return !ediciones_.Vacia(); }
    // Keeps the players table's file as it stands until the tables are read
    // again from their files (RecargarTablas): work the download found
    // against it was saved outside this form (a purchase, a sale's rows of
    // other tabs) and could not be written, so the next download must find
    // it again from that file.
    void RetenerTablaJugadores() { jugadoresRetenidos_ = true; }
    // Whether every table is on disk as the form holds it: false while the
    // last save left a table unwritten (the players table then waits too)
    // or the players table is held.
    bool TablasEnDisco() const { return pendientes_.empty() && !jugadoresRetenidos_; }
    // The socket's order for this tab (UEquipoOrdenes.cpp), as a user on the
    // tab would do it; none for an order of another.
    std::optional<QByteArray> OrdenRemota(const QByteArray& orden);
    // Reads every table again from its file and rebuilds what is shown from
    // them, the visible players grid too, dropping what was changed in memory
    // and not saved (a stopped download's half week, or a week whose work
    // could not all be saved). The user's edits that are not on disk yet are
    // made again over what was read and stay pending, told by the notice as
    // before: the next save, or the program's close, writes them over what
    // is on disk. A deleted row that the file holds changed is not deleted
    // again, and the notice tells it.
    void RecargarTablas();
    void Splitter1Moved();
    // Whether a table of the form was read from its file at creation.
    bool TablaCargada(const TIxoStringGrid& grid) const { return tablas_.Cargada(grid); }
    // The names of the players table, in the order of the program's
    // language: the choosers of a player list them so.
    QStringList NombresJugadores() const;
    // The tables GuardarDatos saves, in its order: the players table last.
    std::vector<const TIxoStringGrid*> TablasGuardadas();

    // --- players table and visible grid (UEquipoColumnas.cpp)
    void CompletarJugaVisible();
    void CargarColumnasJugaVisible();
    void GuardarColumnasJugaVisible();
    void ActualizarColumnasJugaVisible();
    void CheckBoxNumeroClick(QObject* sender = nullptr);
    void IxoStringGridJugaVisibleClick(QObject* sender = nullptr);
    void IxoStringGridJugaVisibleMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    // The hint of a visible-grid cell.
    QString HintJugaVisible(int col, int row) const;

    // --- best positions and last matches
    void CeldaMejorPosicion(TIxoStringGrid& grid, int columna);
    void CeldaMejorPosicionVentas(TIxoStringGrid& grid);
    void CeldaMejorPosicionVentas();
    void CompletarPartidoUltimaSemana(const QString& idEquipo, TIxoStringGrid& grid);

    // --- sorting (UEquipoOrden.cpp); every sort reads OrdenAscendente
    void CorregirFilaBlanco(TIxoStringGrid& grid);
    void OrdenarPorPosicion(TIxoStringGrid& grid, int columna);
    void OrdenarPorPosicionJugada(TIxoStringGrid& grid, int columna);
    void OrdenarPorHabilidad(TIxoStringGrid& grid, int columna);
    void OrdenarPorCaracter(TIxoStringGrid& grid, int columna);
    void OrdenarPorAgresividad(TIxoStringGrid& grid, int columna);
    void OrdenarPorHonestidad(TIxoStringGrid& grid, int columna);
    void OrdenarPorLiderazgo(TIxoStringGrid& grid, int columna);
    void OrdenarPorPlayerID(TIxoStringGrid& grid, int columna);
    void OrdenarPorEstrellas(TIxoStringGrid& grid, int columna);
    void OrdenarPorEstrellas2(TIxoStringGrid& grid, int columna);
    void OrdenarConNegativos(TIxoStringGrid& grid, int columna);
    // Header clicks: on a players-layout grid (the group, history and
    // national grids), on the visible grid.
    void IxoStringGridJugadoresMouseUp(TIxoStringGridView* vista, int x, int y);
    void IxoStringGridJugaVisibleMouseUp(int x, int y);
    // Header click on a season statistics grid (0 name, 1 player id,
    // 5 best stars right-aligned, 6 position of that match).
    void IxoStringGridHistoricoEstadisticasMouseUp(TIxoStringGridView* vista, int x, int y);
    // What a header click on a column does, by column (false: nothing).
    bool OrdenarCabecera(TIxoStringGrid& grid, int columna, bool visible);

    // --- painting (UEquipoPintar.cpp)
    void IxoStringGridJugadoresDrawCell(TIxoStringGridView* vista, QPainter& canvas, int col, int row,
                                        const QRect& rect, QStyle::State state);
    void IxoStringGridJugaVisibleDrawCell(QPainter& canvas, int col, int row, const QRect& rect,
                                          QStyle::State state);

    // --- rating-formula panel (UEquipoFormulas.cpp)
    void IxoStringGridJugadoresClick(QObject* sender = nullptr);
    void ComboBoxExperienciaChange(QObject* sender = nullptr);
    // The chosen position into the highlighted player's cell, saved; a
    // choice of the user's (any sender but the form itself, whose click on a
    // player shows his choice) is kept until it is on disk.
    void ComboBoxPosicionPreferidaChange(QObject* sender = nullptr);
    // The visible grid's copy of a player's position cell follows it.
    void MostrarMejorPosicion(const QString& id, const QString& celda);
    void HallarFormulas();
    void RellenarCombosNiveles();

    // --- group tables and other pages, filled by their own pages
    void CompletarTablasDetallesJugadores();
    void CompletarNiveles();
    void CompletarProximosPartidos();
    void PartidoJugadoEstaSemana();
    void CeldaPartidoAlineado();

    // --- snapshots of the players document (UEquipoFotos.cpp)
    void FicheroListaDiferencias();
    void CompletarListaDiferencias(const QString& carpeta, TIxoStringGridView* grid);
    void IxoStringGridDiferenciasClick(QObject* sender = nullptr);
    void IxoStringGridDiferencias2Click(QObject* sender = nullptr);
    void ButtonDiferenciasClick(QObject* sender = nullptr);
    void TablaJugadoresDeFicheroXml(TIxoStringGrid& grid, const QString& ruta);
    void CompletarListaAlineaciones();
    // The history sheet lists the players sheet's snapshots and shows the
    // newest when the user opens it.
    void MostrarHistorico();
    // The file of a snapshot list text; empty when the text names none.
    static QString ArchivoInstantanea(const QString& textoLista);
    // The list text of a snapshot file (its name and the file's date).
    static QString TextoListaInstantanea(const QString& archivo);

    // --- history side (history/UEquipoHistorial.cpp)
    void CambiosJugadores(const QString& nuevo, const QString& anterior, TIxoStringGrid& grid);
    void CompletarCambios();
    void RegistrarCambiosColumna(TIxoStringGrid& registro, int columna, bool habilidades);
    void CompletarSumaVentas();
    void CompletarGraficoVentas();
    void CompletarLesionesActuales();
    void CompletarLesionesJugadores();
    // The week's sponsors' popularity row, from the economy document.
    void Club();
    // The week's fan-club and fans' mood rows, from the fans document.
    void ClubAficionados();
    void Club2();
    void Club3();
    void DescargaAficionados();

    // --- the last training page: the skill-up record the Connection tab
    // saved (history/UEquipoUltimoEntrenamiento.cpp)
    TIxoStringGridView* IxoStringGridMostrarSubidas = nullptr;
    TIxoStringGridView* IxoStringGridResumenSubidas = nullptr;
    TIxoStringGridView* IxoStringGridResumen1 = nullptr;
    TIxoStringGridView* IxoStringGridResumen2 = nullptr;
    QLabel* LabelFechaEntrenoGuardado = nullptr;
    // Shows the saved record's date and reloads its four tables; a table
    // that cannot be read is reported and shown empty.
    void RecuperarUltimoEntrenamiento();
    void CrearPaginaUltimoEntrenamiento();
    void LeerIdiomaUltimoEntrenamiento();

    // --- the stamina page (history/UEquipoCondicion.cpp)
    TIxoStringGridView* IxoStringGridEntrenoCondicion = nullptr;
    QLabel* Label157 = nullptr;
    QChartView* ChartCondicionEvolucion = nullptr;
    std::array<QLineSeries*, 6> SeriesCondicion{};
    // Week, effective stamina training and the five averages, oldest first.
    TIxoStringGrid IxoStringGridCondicionEvolucion{7, 1, 0, 0};
    void CrearPaginaCondicion();
    void TabSheetCondicionShow();
    void CargarCondicionEntreno();
    void CargarCondicionEvolucion();
    void LeerIdiomaCondicion();
    // The stored words of the players table and the change logs, in the
    // current language (UEquipoTraduccion.cpp).
    void TraducirTextosGuardados();
    // --- history pages: totals, evolution and TSI, output, sales, injuries,
    // club tables and charts, fans' matches (history/UEquipo*.cpp)
    void CrearPaginasHistorial();
    void LeerIdiomaHistorial();
    // What each showing of the tab refreshes on the history side.
    void MostrarPaginasHistorial();
    void CompletarPanelTotales(const TIxoStringGrid& grid, const std::array<QLabel*, 8>& etiquetas);
    // The stored snapshots, brought up to date; a file that cannot be read
    // is named once.
    const std::vector<const Instantanea*>& InstantaneasGuardadas();
    void ComboBoxJugadorCambiosChange();
    void TabSheetCambiosTSIEnter();
    void ComboBoxJugadorCambios2Change();
    // Adds the own players' output rows of a stored match and saves the
    // tab's tables. False when rows it added could not be written (they
    // stay in memory, and a later save of the tab writes them). Without
    // `conNiveles` the rows leave the players' levels empty: the players
    // table holds another week's.
    bool IncluirRendimientoJugadores(const QString& idPartido, bool conNiveles = true);
    // Removes the output rows of the players who left, in one pass.
    void BorrarRendimientoJugadores(const QSet<QString>& ids);
    void CompletarLesionesActuales(TIxoStringGrid& grid);
    void IxoStringGridLesionadosJugadoresClick();
    void IxoStringGridLesionesActualClick();
    void IxoStringGridLesionadosHistoricoClick();
    void ButtonLesionadosBorrarClick();
    void ClubGrafico();
    void ClubGrafico2();
    void CargarTablaAficionadosPartidos();
    void IxoStringGridVentasClick(TIxoStringGridView* vista);
    void ButtonBorrarJugadorClick(QPushButton* boton);
    // The delete button of a history table, or null.
    QPushButton* BotonBorrarDe(const TIxoStringGridView* vista) const;

    QChartView* ChartCambios = nullptr;
    std::array<QLineSeries*, 5> SeriesC{}; // TSI, salary, form, experience, stamina
    TIxoStringGridView* IxoStringGridCambiosJugador = nullptr;
    QLabel* LabelHabilidades = nullptr;
    QLabel* LabelFormaCambios = nullptr;
    QLabel* LabelExperienciaCambios = nullptr;
    QPushButton* Button1 = nullptr; // delete buttons of the history tables
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    std::array<QPushButton*, 6> BotonesClub{}; // Button4 to Button9
    QComboBox* ComboBoxJugadorCambios2 = nullptr;
    QLabel* Label156 = nullptr;
    std::array<QLabel*, 15> LabelsVentas{}; // LabelN11 to LabelN35
    std::array<QLabel*, 15> TitulosVentas{};
    std::array<QWidget*, 3> GruposVentas{};
    QChartView* ChartVentas = nullptr;
    QBarSeries* SeriesVentas = nullptr;
    QPushButton* ButtonBorrarJugador = nullptr;
    TIxoStringGridView* IxoStringGridTransferencias = nullptr;
    TIxoStringGridView* IxoStringGridTransferenciasCompras = nullptr;
    QLabel* LabelJugador = nullptr;
    QLabel* LabelJugadorCompras = nullptr;
    QLabel* LabelTransferencias = nullptr;
    QLabel* LabelTransferenciasCompras = nullptr;
    void CargarTransferencias(const QString& id);
    // A header click on the sales or purchases table sorts by that column.
    void IxoStringGridVentasMouseUp(TIxoStringGridView* vista, int x, int y);
    // Sorts the sales or purchases table by a column, in the direction of
    // OrdenAscendente.
    void OrdenarVentas(TIxoStringGrid& grid, int col);
    void CargarTransferenciasCompras(const QString& id);
    QPushButton* ButtonBorrarJugadorCompras = nullptr;
    TIxoStringGridView* IxoStringGridLesionesActual = nullptr;
    TIxoStringGridView* IxoStringGridLesionadosJugadores = nullptr;
    TIxoStringGridView* IxoStringGridLesionadosHistorico = nullptr;
    QPushButton* ButtonLesionadosBorrar = nullptr;
    QWidget* GroupBox1 = nullptr;
    QWidget* GroupBox2 = nullptr;
    QChartView* ChartAficionados = nullptr;
    QChartView* ChartPopularidad = nullptr;
    QChartView* ChartOtros = nullptr;
    std::array<QLabel*, 5> TitulosClub{}; // Label5, Label9, Label16, Label11, Label13
    std::array<QLabel*, 7> LabelsStaff{};  // LabelStaff1 to LabelStaff7
    QLabel* Label167 = nullptr;
    QLabel* Label166 = nullptr;
    QLabel* Label169 = nullptr;
    QLabel* Label170 = nullptr;
    TIxoStringGridView* IxoStringGridAficionadosPartidos = nullptr;
    TInstantaneasHistorial instantaneasHistorial_;

    // --- season statistics of the history sheet (history/UEquipoEstadisticas.cpp)
    QComboBox* ComboBoxHistoricoEstadisticas = nullptr;
    TGrupoRadio* RadioGroupHistoricoEstadisticas = nullptr;
    TIxoStringGridView* IxoStringGridHistoricoEstadisticas = nullptr;
    QLabel* LabelTemporadaEstadisticas = nullptr;
    QLabel* Label161 = nullptr; // loading text
    // Names the stored matches the statistics could not read (a notice on
    // the page, which computes from its page change).
    QLabel* AvisoEstadisticasIlegibles = nullptr;
    QLabel* Label162 = nullptr; // percentage
    // Record holders: goals, minutes, cards, injuries; caption, value, name.
    std::array<QLabel*, 4> TitulosEstadisticas{};
    std::array<QLabel*, 4> ValoresEstadisticas{}; // LabelEstadisticasGoles1 ... Lesiones1
    std::array<QLabel*, 4> NombresEstadisticas{}; // LabelEstadisticasGoles2 ... Lesiones2
    void CrearPaginaEstadisticas();
    void LeerIdiomaEstadisticas();
    void PageControlHistoricoSubChange();
    void CompletarHistoricoEstadisticasCombo(QComboBox* combo);
    void ComboBoxHistoricoEstadisticasChange();
    // Rebuilds the table and the record holders for a season ("SS") or the
    // all-seasons text of the current language; needs no showing.
    void CompletarHistoricoEstadisticas(const QString& temporada);
    void IxoStringGridHistoricoEstadisticasDrawCell(QPainter& canvas, int col, int row, const QRect& rect);

    // --- output comparison of two players (history/UEquipoComparacion.cpp)
    // Per side (0 the first chooser, 1 the second).
    std::array<QComboBox*, 2> ComboBoxJugador{};            // ComboBoxJugador1, ComboBoxJugador2
    std::array<TIxoStringGridView*, 2> IxoStringGridCalificaciones{};
    std::array<QChartView*, 2> ChartRendimiento{};
    std::array<std::array<QLineSeries*, 3>, 2> SeriesRendimiento{}; // stars, form, experience
    std::array<TIxoStringGridView*, 2> IxoStringGridPosiciones{};
    std::array<QLabel*, 2> LabelPartidos{};
    // The counter labels of each side by counter number (counter 29 has
    // none) and the captions beside them.
    std::array<std::array<QLabel*, 47>, 2> LabelsContadores{};
    std::array<std::array<QLabel*, 47>, 2> TitulosContadores{};
    // Second-actor panels: plus (PanelSecundario1 / 3), minus (2 / 4).
    std::array<QWidget*, 2> PanelesSecundarioMas{};
    std::array<QWidget*, 2> PanelesSecundarioMenos{};
    // The event selection grid both sides share.
    TIxoStringGrid IxoStringGridSeleccionEventos{6, 2, 0, 1};
    void CrearPaginaRendimiento();
    void LeerIdiomaRendimiento();
    void CompletarListaJugadoresRendimiento();
    // Refreshes the side of that chooser (0 or 1) for its current text.
    void ComboBoxJugador1Change(int lado);
    void LimpiarPanelEventos(int lado);
    void IxoStringGridCalificaciones1DrawCell(int lado, QPainter& canvas, int col, int row, const QRect& rect);
    void IxoStringGridPosiciones1DrawCell(int lado, QPainter& canvas, int col, int row, const QRect& rect);

private:
    void CrearPaginasClub();
    void CrearPaginasVentas();
    void CrearPaginaLesiones();
    void LeerIdiomaClub();
    void LeerIdiomaVentas();
    void LeerIdiomaLesiones();
    void PintarCambio(QPainter& canvas, const QRect& rect, const QString& texto, const QString& signo);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void CrearControles();
    void CrearHojaJugadores();
    void CrearPaginaFormulas();
    void CrearPaginaColumnas();
    void CrearHojaDetalles();
    void CrearHojasHistorial();
    void CargarTablas();
    // The tables read and what is shown from them built (start-up and
    // RecargarTablas); `trasCargar` runs once the tables are read, before
    // anything is built from them.
    void CargarYCompletar(QStringList& fallos, const std::function<void()>& trasCargar = {});
    void Cargar(TIxoStringGrid& grid, const QString& relativo, bool dimensionado = true);
    // The weekly tables the tab shows (those the table store keeps for the
    // whole run too), each with its file.
    std::vector<std::pair<const TIxoStringGrid*, QString>> TablasSemanales() const;
    // Shows or hides AvisoTablas and turns off the controls that would
    // change a table not read.
    void MostrarAvisoTablas();
    // The columns of loyalty and the home-grown flag of a players grid.
    ColumnasFidelidad FidelidadDe(const TIxoStringGrid& grid) const;

    TTablasFormulario tablas_;
    // Heights of PanelPosicion, Panel19, Panel21 and Panel24 as the ini
    // keeps them; a splitter the user moves updates them (a splitter never
    // shown reports no sizes worth keeping).
    std::array<int, 4> alturas_{200, 340, 168, 168};
    // Whether data/Lineup.dat held the builder's rows when the form was
    // created: a file that did not is left as it is, never saved over.
    bool alineacionLeida_ = false;
    // What each table looked like at its last save: its change count and
    // its file's size and time, so an unchanged table is not written again.
    struct Guardado {
        quint64 cambios;
        qint64 tamano;
        QDateTime escritura;
    };
    std::map<const TIxoStringGrid*, Guardado> guardados_;
    // The tables whose last save failed, each with the line that tells it
    // (the table named from the program folder, the cause): what the user
    // changed in them is in memory only.
    std::map<const TIxoStringGrid*, QString> pendientes_;
    // Saves tables the user has just changed outside GuardarDatos (a player
    // moved to another group, a note): a failure is kept pending and told
    // by the notice, as GuardarDatos does.
    void GuardarEdicion(std::initializer_list<const TIxoStringGrid*> grids);
    // A table just written: what it holds is on disk.
    void AnotarGuardado(const TIxoStringGrid* grid);
    // A table whose save failed: its line, the cause as far as it is known.
    // Answers the system's error number of the failure (0 when none).
    int AnotarFallo(const TIxoStringGrid* grid, const Exception& e);
    // Whether a table is on disk as the form holds it (a table not read is
    // never saved: nothing of it waits).
    bool EnDisco(const TIxoStringGrid& grid) const;
    // The user's edits not on disk yet, made again when the tables are read
    // again (RecargarTablas) and forgotten once their tables are saved.
    TEdicionesUsuario ediciones_;
    // Notes an edit of the user's just made on `tablas`; `rehacer` makes it
    // again on the tables as read from their files.
    void AnotarEdicion(std::vector<const TIxoStringGrid*> tablas, TEdicionesUsuario::TRehacer rehacer);
    // The lines of the user's edits that the last reading of the tables
    // could not make again; told until the tables are read again.
    QStringList noRehechas_;
    // Forgets the edits now on disk and shows or hides AvisoGuardados:
    // shown while an edit of the user's is not on disk, or one could not
    // be made again.
    void MostrarAvisoGuardados();
    // The lines of the tables not on disk, each once, in the order of the
    // saves; with `solo`, of those tables only.
    QStringList LineasPendientes(const std::vector<const TIxoStringGrid*>* solo = nullptr);
    // Set by RetenerTablaJugadores: the players table is not saved until
    // the tables are read again from their files.
    bool jugadoresRetenidos_ = false;
    // True while the snapshot list is filled, when selecting its row is no
    // choice of the user.
    bool rellenandoLista_ = false;
    // Empties both orders tables (data/MatchOrders.dat, data/MatchOrders2.dat)
    // and saves them: what they held was another match's orders.
    void VaciarOrdenesGuardadas();
    // Why the shown match's stored orders are not shown: the last download
    // could not fetch them, or the document is another match's or
    // unreadable. Empty when they are shown, or were not given.
    QString avisoOrdenes_;

    // =======================================================================
    // Pages before a match: levels and weather, player details with groups,
    // markers, notes and training decimals, the next match and its orders,
    // positions per tactic and the line-up builder with its saved line-ups
    // (UEquipoNiveles.cpp, UEquipoDetalles.cpp, UEquipoDecimales.cpp,
    // UEquipoProximoPartido.cpp, UEquipoTacticas.cpp, UEquipoAlineaciones.cpp;
    // the plain logic in Alineacion, OrdenesPartido and GruposJugadores).
public:
    // --- levels panel (next-match sheet) and weather (line-up sheet)
    QWidget* PanelNiveles = nullptr;
    QWidget* PanelArena = nullptr;
    QLabel* LabelEspiritu = nullptr;
    QLabel* LabelConfianza = nullptr;
    std::array<QLabel*, 10> LabelFormaciones{}; // LabelFormacion0 to LabelFormacion9
    QLabel* LabelEstadio2 = nullptr;
    QLabel* LabelCapacidad = nullptr;
    QLabel* LabelRegion = nullptr;
    QLabel* LabelDescarga = nullptr;
    QLabel* ImageTiempoHoy = nullptr;
    QLabel* ImageTiempoManana = nullptr;
    QLabel* LabelRegion2 = nullptr;
    QLabel* LabelDescarga2 = nullptr;
    QLabel* ImageTiempoHoy2 = nullptr;
    QLabel* ImageTiempoManana2 = nullptr;
    // Weather id shown by each of the four weather pictures (-1: none).
    std::array<int, 4> TiempoMostrado{-1, -1, -1, -1};

    // --- details sheet
    QWidget* PanelIndividual = nullptr;
    TGrupoRadio* RadioGroupGrupo = nullptr;
    QComboBox* ComboBoxIconosLetras = nullptr;
    QComboBox* ComboBoxIconosNumeros = nullptr;
    QComboBox* ComboBoxIconosCaras = nullptr;
    QLineEdit* EditNotas = nullptr;
    QPushButton* BitBtnDetalleDecimales = nullptr;
    // Gauges of keeping, defending, playmaking, winger and scoring.
    std::array<QProgressBar*, 5> Gauges{};
    // Value labels of the panel by name (LabelJNombre, LabelJForma, ...).
    std::map<QString, QLabel*> EtiquetasDetalle;
    QLabel* Detalle(const char* nombre) const;
    void TabSheetDetallesShow();
    void LimpiarDetallesJugador();
    void IxoStringGridJugador1Click(TIxoStringGridView* grupo);
    void RadioGroupGrupoClick();
    // Moves a player (by his id) to the group of that index; false when he
    // is in no group or in that one already. `origen`: the group he left.
    bool MoverAGrupo(const QString& id, int destino, int& origen);
    void EditNotasChange(QObject* sender);
    void BitBtnDetalleDecimalesClick();
    void DetallesDecimalesEntrenamiento();
    int PorcentajeEntrenamiento(const QString& codigo, const QString& nivel, const QString& nivelEntrenador,
                                const QString& ayudantes, const QString& intensidad, const QString& condicion,
                                const QString& edad, const QString& idJugador);
    // The five gauges of a group row's player.
    void GaugesJugador(const TIxoStringGrid& grupo, int fila);
    // Errors of the last decimals run, reported once per run.
    QStringList ErroresDecimales;
    std::array<TIxoStringGrid*, 4> GridsGrupos();

    // --- positions sheet
    QTabBar* TabControlFormulas = nullptr;
    TGrupoRadio* RadioGroupTactica = nullptr;
    TIxoStringGridView* IxoStringGridJugadoresPosiciones = nullptr;
    void TabControlFormulasChange();
    void RadioGroupTacticaClick();
    void IxoStringGridJugadoresPosicionesDrawCell(QPainter& canvas, int col, int row, const QRect& rect,
                                                  QStyle::State state);

    // --- next match and its orders
    TIxoStringGridView* IxoStringGridProximoPartido = nullptr;
    TIxoStringGridView* IxoStringGridMatchOrders2 = nullptr;
    QLabel* LabelPartido = nullptr;
    QLabel* LabelFecha = nullptr;
    QLabel* LabelEquipos = nullptr;
    QLabel* LabelEquiposID = nullptr;
    QLabel* LabelMatchID = nullptr;
    QLabel* LabelEstadio = nullptr;
    QLabel* PanelTactica = nullptr;
    QLabel* PanelActitud = nullptr;
    QLabel* LabelFormacion = nullptr;
    // On the pitch: no line-up is stored for the shown match.
    QLabel* LabelSinOrdenes = nullptr;
    // Slots of the pitch by line-up row: position labels and order panels of
    // rows 0 to 13 (the keeper has no order panel), name panels of all 21.
    std::array<QLabel*, 14> LabelsPartido{};
    std::array<QLabel*, 21> PanelesPartido{};
    std::array<QLabel*, 14> OrdenesPartido{};
    std::array<QLabel*, 7> LabelsBanquillo{};
    void LimpiarProximaAlineacion();
    // Shows the orders of `matchId` from `ruta`. With no match named nothing
    // is shown; with a document that holds no orders of that match, nothing
    // is shown and the orders tables are emptied.
    void CargarProximaAlineacion(const QString& ruta, const QString& matchId);
    void MostrarProximaAlineacion();
    void IxoStringGridProximoPartidoClick();
    void MarcarJugadoresAlineados(const QString& matchId);
    void IxoStringGridProximoPartidoDrawCell(QPainter& canvas, int col, int row, const QRect& rect,
                                             QStyle::State state);

    // --- line-up builder and saved line-ups
    TIxoStringGrid IxoStringGridAlineacion{2, 21, 0, 0};
    // Slot boxes by line-up row (19 the set-pieces taker, 20 the captain)
    // and behaviour boxes of rows 1 to 13.
    std::array<QComboBox*, 21> ComboRanuras{};
    std::array<QComboBox*, 14> ComboComportamientos{};
    // Speciality, injury and cards pictures of the slots of rows 0 to 18.
    std::array<std::array<QLabel*, 3>, 19> ImagenesRanura{};
    std::array<int, 19 * 3> ImagenMostrada{};
    std::array<QFrame*, 14> PanelesRanura{};
    std::array<QLabel*, 14> MarcadoresRanura{};
    QLabel* LabelFormacionAlineacion = nullptr;
    QCheckBox* CheckBoxNoEstaSemana = nullptr;
    QPushButton* ButtonBorrarAlineacion = nullptr;
    QLineEdit* EditLineUp = nullptr;
    QPushButton* Button10 = nullptr; // save
    QPushButton* Button11 = nullptr; // delete
    QPushButton* Button12 = nullptr; // load
    void ComboBoxPorteroEnter(int fila);
    void ComboBoxDLdPosChange(int fila);
    void ButtonBorrarAlineacionClick();
    void CompletarAlineacion();
    void GuardarAlineacion(const QString& ruta);
    QString JugadorNombre(const QString& id) const;
    void ComboBoxPorteroChange(int fila);
    void AlineacionImagenes(int fila);
    void AlineacionComprobarPosiciones();
    void AlineacionComprobarPosicion(int fila);
    void ComboBoxCapitanEnter(int fila);
    void ComboBoxCapitanChange();
    void IxoStringGridLineUpClick();
    void EditLineUpChange();
    void Button10Click();
    bool GuardarAlineacionFichero(const QString& nombre);
    void Button11Click();
    void Button12Click();
    // The slot's text and the entry chosen in a row's behaviour box.
    QString TextoRanura(int fila) const;
    int EntradaComportamiento(int fila) const;

private:
    void CrearHojasPartido();
    void CrearPaginaNiveles(QWidget* hoja);
    void CrearHojaDetallesJugador();
    void CrearHojaPosiciones();
    void CrearHojaProximoPartido();
    void CrearHojaAlineacion();
    void LeerIdiomaPartido();
    void CabecerasOrdenesPartido();
    void FormCreatePartido();
    void FijarTextoRanura(int fila, const QString& texto);
    void LlenarLista(QComboBox* combo, const QStringList& entradas);
    bool rellenandoPartido_ = false;
};

extern TFEquipo* FEquipo;
