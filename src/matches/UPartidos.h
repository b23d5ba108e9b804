#pragma once
// The Matches tab: the archive of the club's, the youth team's, the followed
// opponents' and the user's category matches, and the views of one stored
// match and of many. Created at start after the Team tab and kept for the
// whole run; the download lists every newly stored match here.
//
// This unit holds the form's tables, its settings and the operations that
// fill the match lists (UPartidosListas.cpp); the pages that show a match
// and the analyses live in their own files.
//
// Tables (grid table files in data/, none enciphered):
//  - four match lists of one layout (ColPartidos): MyMatches.dat (the club),
//    MyMatchesYouth.dat (the youth team), OpponentMatches.dat (every other
//    team) and CategoryMatches.dat (the user's categories). Row 0 is the
//    header; the matches follow, newest first; the last row is an empty
//    spare row into which the next match is written. A match is the pair
//    (column 0, column 1) and is listed once per table;
//  - Rivals.dat: the followed opponents and national teams (ColRivales), no
//    header, sorted by name, one spare empty row at the end;
//  - Category.dat: one category name per row, spare empty row at the end;
//  - MatchesCheck.dat: one row, the twelve rating-chart switches ("1" ticked);
//  - MatchesOtherData.dat: one row per own senior match recorded by a
//    download (date, match, home and away ids, the club's morale and
//    self-confidence), newest first, spare empty row at the end.
//
// Stored matches lie in data/Xml/<team id or category>/Matches: Details/<M>.xml,
// Lineup/<M>_<side id>.xml (both sides) and Live/<M>.xml.

#include "foundation/IxoStringGrid.h"
#include "gui/Controles.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QBarSet;
class QChartView;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPieSeries;
class QPlainTextEdit;
class QRect;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QToolButton;
class TGrupoRadio;
class TIxoStringGridView;
class TPartidoVisor;

// Columns of the four match lists.
namespace ColPartidos {
inline constexpr int Equipo = 0;    // team id the match is stored for; category name
inline constexpr int Partido = 1;   // MatchID
inline constexpr int Local = 2;     // HomeTeamID
inline constexpr int Visitante = 3; // AwayTeamID; in the category list the comment
inline constexpr int Fecha = 4;     // yyyy-mm-dd
inline constexpr int Equipos = 5;   // home name " - " away name
inline constexpr int Resultado = 6; // home goals " - " away goals
inline constexpr int Tipo = 7;      // the game's match type code
inline constexpr int NombreTipo = 8;
inline constexpr int Estadio = 9;
inline constexpr int Columnas = 10;
} // namespace ColPartidos

// Columns of the followed opponents (data/Rivals.dat).
namespace ColRivales {
inline constexpr int Nombre = 0;
inline constexpr int Equipo = 1;
// "SÍ" or empty: each download fetches the team's matches; "NO": it does not.
inline constexpr int Descargar = 2;
inline constexpr int Comentario = 3;
inline constexpr int Columnas = 5;
} // namespace ColRivales

// Columns of the other data of the club's matches (data/MatchesOtherData.dat).
namespace ColOtrosDatos {
inline constexpr int Fecha = 0;
inline constexpr int Partido = 1;
inline constexpr int Local = 2;
inline constexpr int Visitante = 3;
inline constexpr int Moral = 4;
inline constexpr int Confianza = 5;
inline constexpr int Columnas = 10;
} // namespace ColOtrosDatos

// The download flag of a followed opponent whose matches are not fetched.
inline const QString MarcaNoDescargar = QStringLiteral("NO");
inline const QString MarcaDescargar = QStringLiteral("S\u00cd");

// True while the Matches tab fills its own controls: its change handlers
// then neither save nor write the ini.
extern bool CargandoPartidos;

class TFPartidos : public QWidget {
    Q_OBJECT
public:
    explicit TFPartidos(QWidget* parent = nullptr);
    ~TFPartidos() override;

    // --- the archive (left half)
    // The division between the archive and the pages of the open match.
    QSplitter* DivisionArchivo = nullptr;
    // The width the archive needs to show its match list's date and match
    // columns whole.
    int AnchoArchivo() const;
    QLabel* LabelMiEquipo;
    // The lasting notice above the lists while a weekly table of the tab
    // (the club's or the youth team's list, the matches' other data) could
    // not be read: it names the files; the add and restore controls stay
    // off for a list not read.
    QLabel* AvisoTablas = nullptr;
    QTabWidget* PageControlMiEquipo;
    QWidget* TabSheetMiEquipoSenior;
    QWidget* TabSheetMiEquipoJuveniles;
    // The club's and the youth team's lists (MyMatches.dat, MyMatchesYouth.dat).
    TIxoStringGridView* IxoStringGridMisPartidos;
    TIxoStringGridView* IxoStringGridMisPartidosJuveniles;
    // The opponents' match browser: a display list, never saved.
    TIxoStringGridView* IxoStringGridRivalesVer;
    // The current selection every one-match view reads: the team (or
    // category) and the match.
    QLineEdit* EditTeamID;
    QLineEdit* EditMatchID;
    // Id of an opponent to add or remove; the download empties it.
    QLineEdit* EditRivalID;
    QLabel* LabelRivalNombre;

    // --- stored tables without a visible grid
    TIxoStringGrid IxoStringGridRivalesPartidos{ColPartidos::Columnas, 2, 0, 1};
    TIxoStringGrid IxoStringGridCategoriaPartidos{ColPartidos::Columnas, 2, 0, 1};
    TIxoStringGrid IxoStringGridRivales{ColRivales::Columnas, 1, 0, 0};
    TIxoStringGrid IxoStringGridCategoria{1, 1, 0, 0};
    TIxoStringGrid IxoStringGridPartidosOtrosDatos{ColOtrosDatos::Columnas, 1, 0, 0};
    TIxoStringGrid IxoStringGridPartidosCheck{12, 1, 0, 0};
    // Work grids of the opponents' browser, never saved.
    TIxoStringGrid IxoStringGridRivalesTemp{ColPartidos::Columnas, 1, 0, 0};

    // --- switches of the rating chart (stored in MatchesCheck.dat), in the
    // order of the table: rating, stars, midfield, right, central and left
    // defence, right, central and left attack, league, cup, friendlies.
    QCheckBox* CheckBoxValoracion;
    QCheckBox* CheckBoxEstrellas;
    QCheckBox* CheckBoxMedio;
    QCheckBox* CheckBoxDLd;
    QCheckBox* CheckBoxDC;
    QCheckBox* CheckBoxDLi;
    QCheckBox* CheckBoxExd;
    QCheckBox* CheckBoxDel;
    QCheckBox* CheckBoxExi;
    QCheckBox* CheckBoxLiga;
    QCheckBox* CheckBoxCopa;
    QCheckBox* CheckBoxAmistosos;
    // Walkovers in the chart; not stored.
    QCheckBox* CheckBoxWo;
    // Match-group filters of the statistics (2), positions (3) and
    // events-summary (4) sheets, stored in the ini section Partidos.
    QCheckBox* CheckBoxLiga2;
    QCheckBox* CheckBoxCopa2;
    QCheckBox* CheckBoxAmistosos2;
    QCheckBox* CheckBoxLiga3;
    QCheckBox* CheckBoxCopa3;
    QCheckBox* CheckBoxAmistosos3;
    QCheckBox* CheckBoxLiga4;
    QCheckBox* CheckBoxCopa4;
    QCheckBox* CheckBoxAmistosos4;
    // The summary filter: all, last 300, last 100, last 50 matches.
    TGrupoRadio* RadioGroupFiltroResumen;
    // Turns the away half of the line-up pitch; its tag (7 or 8) is the
    // orientation.
    QToolButton* ButtonOrientacion;
    int ButtonOrientacionTag = 7;

    // The chart switches in the order of MatchesCheck.dat.
    std::array<QCheckBox*, 12> CasillasGrafico() const;

    // --- creation, saving and settings
    void FormCreate();
    void FormClose();
    // Saves the eight tables (each only when it was read at creation), the
    // two own match lists last and only when every other table was saved.
    // Raises EInOutError when a file cannot be written.
    void GuardarDatos();
    // Work that adds many matches (a download step) saves the tables once, at
    // its end: while a deferral is open, saving only notes that a save is
    // due, and closing the outermost one (TerminarAplazado) saves. Opens one.
    void AplazarGuardado();
    // Closes a deferral opened by a download step. The tables are saved as
    // GuardarDatos does, but the own match lists (what marks the step's
    // matches as handled) only when `trabajoGuardado` says that the step's
    // work outside this form reached its files too. Lists left unsaved are
    // read again from their files, so what they held in memory is not saved
    // later either: the next download hands those matches on again. A
    // failed table is reported through the table store.
    enum class TFinAplazado {
        Abierto,  // an outer deferral is still open and saves at its end
        Guardado, // the lists hold on disk what they hold in memory
        Fallido   // a table was not saved, or the work was not: lists unsaved
    };
    TFinAplazado TerminarAplazado(bool trabajoGuardado);
    // Whether the list of that club (own, youth or followed) holds the match.
    bool PartidoEnLista(const QString& idEquipo, const QString& idPartido);
    // Writes the section Partidos into the program ini, and flushes the ini
    // when a club is configured. Nothing while CargandoPartidos is set.
    void GuardarIni();
    // Repairs the tables after loading: one spare row at the end of the two
    // own lists, each opponent once and sorted by name.
    void ComprobarTablasPartidos();
    void CompletarCheck();
    void CheckBoxValoracionClick();
    void CheckBoxWoClick();
    void CambioOrientacion();
    void ButtonOrientacionClick();
    void EditRivalIDChange();
    void LeerIdioma();
    // Whether a table of the form was read from its file at creation.
    bool TablaCargada(const TIxoStringGrid& grid) const;

    // --- match lists (UPartidosListas.cpp)
    // Lists one stored match from its stored line-up document, unless its
    // table holds it already. Result is the score as the caller built it
    // (home goals " - " away goals); Comment is empty except for a match
    // filed under a category, where TeamID is the category name. True when
    // a row was added (and the tables saved).
    bool CompletarListaPartidos(const QString& idEquipo, const QString& idPartido, const QString& resultado,
                                const QString& comentario);
    // Records the club's morale and self-confidence of this download for a
    // stored match, once per match, and saves MatchesOtherData.dat. True
    // when a row was added.
    bool CompletarPartidosOtrosDatos(const QString& idEquipo, const QString& idPartido);
    // Takes the opponent's current name from its stored match list into
    // Rivals.dat and saves it.
    void NombreRival(const QString& idEquipo);
    // Adds every team of the stored league details that is neither followed
    // nor the club itself to the opponents, kept in name order (in memory;
    // saved with the tab).
    void NuevosRivales();
    // Saves the opponents table now; false when it was not read at start or
    // the save failed.
    bool GuardarRivales();
    // The table a match of that team (or category, with a comment) goes to.
    TIxoStringGrid& TablaPartidos(const QString& idEquipo, bool categoria);

    // Redraws the rating chart (the chart page's work).
    void TabSheetGraficoShow();

    // --- analyses of many stored matches (UPartidosAnalisis.cpp holds what
    // the pages share)
    // What showing each analysis page runs, by page; the pages register
    // themselves when they are made. Running the one of the page in front
    // is also what a click on another club's match does.
    std::map<QWidget*, std::function<void()>> MostrarPagina;
    void MostrarPaginaActual();
    // The club whose matches the summary tables hold; empty at start.
    QString UltimoEquipoResumen;
    // What else the tables were built from: the club's list and its
    // changes, and the rating sum chosen in the Options.
    QString OrigenResumen;
    // The match list of a club: the club's, the youth team's, or the
    // opponents' browser for any other team or category.
    TIxoStringGridView* ListaDelEquipo(const QString& idEquipo) const;
    // The caption of a club as the analyses head their pages: the club's or
    // the youth team's name, else the chosen opponent's name.
    QString NombreDelEquipo(const QString& idEquipo) const;
    // "series     league - region" of the club's stored team document;
    // empty when it has none.
    QString DetallesDelEquipo(const QString& idEquipo) const;
    // Whether the opponents' browser stands on the category item.
    bool CategoriaElegida() const;
    // Colours a date-filter edit by its text: window colour when empty,
    // light green for a valid date, light red otherwise.
    static void ColorEdit(QLineEdit* edit);
    // Names, once, the stored matches that could not be read, in the
    // notice above the tab's pages (the pages compute from their page
    // change and the lists' selection, which open no box).
    void AvisarPartidosIlegibles();
    QLabel* AvisoPartidosIlegibles = nullptr;

    // The captions that tell which summary filter applies, one per
    // analysis page (chart, statistics, positions, events summary); the
    // summary filter's click writes all four.
    QLabel* PanelFiltroGrafico = nullptr;
    QLabel* PanelFiltroEstadistica = nullptr;
    QLabel* PanelFiltroPosiciones = nullptr;
    QLabel* PanelFiltroResumenEventos = nullptr;

    // Summary, chart, statistics and positions pages (UPartidosResumen.cpp,
    // UPartidosGrafico.cpp, UPartidosEstadistica.cpp, UPartidosPosiciones.cpp).
    void CrearPaginasAnalisis();
    void LeerIdiomaAnalisis();
    // The club every analysis page sums (summary, chart, statistics,
    // positions, events summary, series): the one of the match last opened
    // from a list, the own club before any was opened.
    QString EquipoAnalisis() const;
    void CrearPaginaResumen();
    void CrearPaginaGrafico();
    void CrearPaginaEstadistica();
    void CrearPaginaPosiciones();
    void LeerIdiomaGrafico();
    void LeerIdiomaEstadistica();
    void LeerIdiomaPosiciones();
    // A new analysis page after the others, headed by the club's name and
    // details and its filter row: the summary filter's caption, the three
    // group boxes and the two date edits of the chart (1), statistics (2)
    // or positions (3) page. Returns the page's layout.
    class QVBoxLayout* CrearPaginaFiltrada(QWidget*& hoja, int pagina, QLabel*& nombre, QLabel*& detalles,
                                           QLabel*& panel, std::array<QCheckBox*, 3> grupos);
    // The club's name and details as the summary shows them.
    void CopiarEquipoResumen(QLabel* nombre, QLabel* detalles) const;
    // Summary page: league, cup and friendlies tables (a hidden column holds
    // each row's match id and club, so a click opens that very match).
    QWidget* TabSheetResumen = nullptr;
    // The direction of the next header sort of the summary tables (false:
    // descending); every release of the mouse over them flips it.
    inline static bool OrdenAscendenteResumen = false;
    TIxoStringGridView* IxoStringGridLiga = nullptr;
    TIxoStringGridView* IxoStringGridCopa = nullptr;
    TIxoStringGridView* IxoStringGridAmistosos = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* LabelEquipoResumen = nullptr;
    QLabel* LabelEquipoDetalles = nullptr;
    std::array<TIxoStringGridView*, 3> TablasResumen() const;
    // Rebuilds the tables when the club changed since the last build, or
    // always when forced (the summary filter's click).
    void TabSheetResumenShow(bool forzar = false);
    void RadioGroupFiltroResumenClick();
    void IxoStringGridLigaDrawCell(const TIxoStringGrid& grid, QPainter& canvas, int col, int row, const QRect& rect);
    void IxoStringGridLigaMouseUp(TIxoStringGridView* sender, int x, int y);
    void IxoStringGridLigaMouseMove(TIxoStringGridView* sender, int x, int y);
    void IxoStringGridLigaClick(TIxoStringGridView* sender);
    // The date-filter edits of the chart (1), statistics (2) and positions
    // (3) pages, their captions and hints.
    QLineEdit* EditFiltroInicial1 = nullptr;
    QLineEdit* EditFiltroFinal1 = nullptr;
    QLineEdit* EditFiltroInicial2 = nullptr;
    QLineEdit* EditFiltroFinal2 = nullptr;
    QLineEdit* EditFiltroInicial3 = nullptr;
    QLineEdit* EditFiltroFinal3 = nullptr;
    std::array<QLabel*, 3> LabelsFechaInicial{};
    std::array<QLabel*, 3> LabelsFechaFinal{};
    std::array<QLabel*, 6> LabelsFormatoFecha{};
    void EditFiltroInicial1Change(QLineEdit* sender);
    void EditFiltroInicial2Change(QLineEdit* sender);
    void EditFiltroInicial3Change(QLineEdit* sender);
    // Chart page.
    QWidget* TabSheetGrafico = nullptr;
    class QChartView* ChartPartidos = nullptr;
    std::array<class QLineSeries*, 9> SeriesPartidos{};
    // The charted matches: date, rating sum, stars and the seven ratings.
    TIxoStringGrid IxoStringGridPartidosGrafico{10, 1, 0, 0};
    QLabel* LabelEquipoGrafico = nullptr;
    QLabel* LabelEquipoDetalles2 = nullptr;
    QLabel* Label9 = nullptr; // caption of the line switches
    void CompletarGraficoPartidos();
    // Statistics page.
    QWidget* TabSheetTactica = nullptr;
    TIxoStringGridView* IxoStringGridPartidosLocal = nullptr;
    QLabel* Label10 = nullptr;
    std::array<QLabel*, 4> LabelsTotales{}; // Label11 to Label14
    QChartView* ChartGanados = nullptr;
    class QPieSeries* SeriesGanados = nullptr;
    class QGroupBox* GroupBoxMejores = nullptr;
    std::array<QLabel*, 9> LabelsMejorTitulo{};  // Label15 to Label23
    std::array<QLabel*, 9> LabelsMejorValor{};   // LabelM1 to LabelM9
    std::array<QLabel*, 9> LabelsMejorFecha{};   // LabelM11 to LabelM19
    std::array<QLabel*, 9> LabelsMejorPartido{}; // LabelM21 to LabelM29
    QLabel* LabelEquipoTactica = nullptr;
    QLabel* LabelEquipoDetalles3 = nullptr;
    void TabSheetTacticaShow();
    // Positions page.
    QWidget* TabSheetPosiciones = nullptr;
    std::array<TIxoStringGridView*, 11> IxoStringGridPos{};
    std::array<QLabel*, 11> LabelPos{};
    TIxoStringGridView* IxoStringGridPartidosTactica = nullptr;
    QChartView* ChartTactica = nullptr;
    QPieSeries* SeriesTactica = nullptr;
    QLabel* LabelEquipoPosiciones = nullptr;
    QLabel* LabelEquipoDetalles4 = nullptr;
    void TabSheetPosicionesShow();
    // Fills a cell with a colour ($BBGGRR) and writes a count right-aligned.
    static void PintarCuenta(QPainter& canvas, const QRect& rect, quint32 colorBGR, const QString& texto);
    void IxoStringGridPartidosTacticaDrawCell(const TIxoStringGrid& grid, QPainter& canvas, int col, int row,
                                              const QRect& rect);

    // --- the one-match pages (right half) and the archive's management
    // sheets (UPartidosArchivo.cpp)
    TPartidoVisor* PageControlPartido = nullptr;
    QTabWidget* PageControlRivales;
    QWidget* TabSheetRivalesVer;
    QWidget* TabSheetRivalesAnadir;
    QWidget* TabSheetPartidosAnadir;
    QWidget* TabSheetCategoria;
    // Opponents' browser: the kind, the teams or categories with a folder,
    // the comment and download flag of the chosen club, a match's comment.
    TGrupoRadio* RadioGroupTipoRival;
    TIxoStringGridView* IxoStringGridRivalesDirectorios;
    QFrame* PanelComentarioEquipo;
    QPlainTextEdit* MemoRivalComentarios;
    QCheckBox* CheckBoxRivalComentariosDescarga;
    QFrame* PanelComentarioPartido;
    QPlainTextEdit* MemoPartidoComentarios;
    // Teams management: a club by id, a national or U20 team, comments.
    QPushButton* ButtonAnadirRival;
    QPushButton* ButtonBorrarRival;
    TGrupoRadio* RadioGroup1;
    QComboBox* ComboBoxSeleccion;
    QLabel* ImageNacionalidad;
    QLineEdit* EditSeleccionID;
    QPushButton* ButtonAnadirSeleccion;
    QPushButton* ButtonBorrarSeleccion;
    QComboBox* ComboBoxAnadirComentarios;
    QCheckBox* CheckBoxAnadirComentariosDescarga;
    QPlainTextEdit* MemoAnadirComentarios;
    QPushButton* ButtonAnadirComentarios;
    // Matches management: add (last match, by id, last weeks, a date
    // range), download again or delete a stored match.
    QComboBox* ComboBoxAnadirPartido;
    QLineEdit* EditAnadirPartido;
    TGrupoRadio* RadioGroupAnadirPartido;
    QLineEdit* EditAnadirPartidoPorID;
    QSpinBox* SpinEditAnadirPartidoPorUltimos;
    QLineEdit* EditAnadirFechaInicial;
    QLineEdit* EditAnadirFechaFinal;
    QLabel* Panel29;
    // Captions of the management sheets: the team id and match id labels,
    // the team and comments labels, the date labels and the group boxes.
    QLabel* LabelRivalID = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label48 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label50 = nullptr;
    QLabel* Label51 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Panel25 = nullptr;
    QLabel* Panel26 = nullptr;
    QGroupBox* GroupBoxAnadirSeleccion = nullptr;
    QGroupBox* GroupBoxRestaurarPartido = nullptr;
    QGroupBox* GroupBoxAnadirCategoria = nullptr;
    QGroupBox* GroupBoxAnadirPartidoCategoria = nullptr;
    QGroupBox* GroupBoxBorrarCategoriaPartido = nullptr;
    QPushButton* BitBtnAnadirPartido;
    QComboBox* ComboBoxRestaurarPartido;
    QLineEdit* EditRestaurarPartido;
    QPushButton* BitBtnRestaurarActualizar;
    QPushButton* BitBtnRestaurarBorrar;
    // Categories.
    QComboBox* ComboBoxAnadirCategoria;
    QPushButton* ButtonAnadirCategoria;
    QPushButton* ButtonBorrarCategoria;
    QComboBox* ComboBoxCategoriaNombre;
    QLineEdit* EditCategoriaPartido;
    QPlainTextEdit* MemoAnadirComentarioPartido;
    QPushButton* BitBtnCategoriaAnadirPartido;
    QComboBox* ComboBoxBorrarCategoriaPartido;
    QLineEdit* EditBorrarCategoriaPartido;
    QPushButton* BitBtnBorrarCategoriaPartido;

    // Painter of the three match lists: rows coloured by the match type.
    static void IxoStringGridMisPartidosDrawCell(const TIxoStringGrid& grid, QPainter& canvas, int col, int row,
                                                 const QRect& rect);
    // Opening a match from a list (the club's, the youth team's or the
    // opponents' browser).
    void IxoStringGridMisPartidosClick(TIxoStringGridView* sender);
    // Shows the match highlighted in the club's list in front (line-up,
    // ratings, report and events), as a click on it does, unless it is the
    // match shown already or another list's match is shown; with no match
    // there no row of the list looks chosen. Run when the tab is entered.
    void MostrarPartidoResaltado();
    // Adding, restoring and deleting stored matches.
    void AnadirPartidoUltimo(const QString& idEquipo, TIxoStringGrid& grid);
    void AnadirPartidoPorID(const QString& idEquipo, const QString& idPartido, const QString& comentario,
                            TIxoStringGrid& grid);
    void AnadirPartidoMuchos(const QString& idEquipo, const QString& primera, const QString& ultima,
                             TIxoStringGrid& grid);
    bool DescargarPartido(const QString& idPartido, const QString& sistema, bool juvenil);
    bool IncorporarPartido(const QString& idEquipo, const QString& idPartido, const QString& comentario,
                           TIxoStringGrid& grid);
    void BorrarPartido(const QString& idEquipo, const QString& idPartido);
    void CargarComboBoxAnadir(QComboBox* combo);
    void CargarComboBoxRestaurarPartido(const QString& idEquipo, const TIxoStringGrid& grid);
    void ComboBoxAnadirPartidoChange();
    void ComboBoxRestaurarPartidoChange();
    void RadioGroupAnadirPartidoClick();
    void ActualizarBotonAnadir();
    // Whether the list the add and restore controls work on (the team of
    // EditAnadirPartido) may be changed: not when it could not be read.
    bool ListaElegidaCambiable();
    // The restore controls and the add button follow it.
    void ControlesListaElegida();
    // Shows or hides AvisoTablas.
    void MostrarAvisoTablas();
    void BitBtnAnadirPartidoClick();
    void BitBtnRestaurarActualizarClick();
    void BitBtnRestaurarBorrarClick();
    // Opponents, national teams and comments.
    void RadioGroupTipoRivalClick();
    void IxoStringGridRivalesDirectoriosClick();
    void CompletarRivalesFichero();
    // After a download: the list of the chosen kind built again from the
    // opponents it added or renamed, opening no match. The team chosen
    // before stays chosen with his matches listed while he is still listed
    // (the shown match keeps its row); otherwise no team looks chosen.
    void RefrescarRivales();
    void CargarPanelRivales();
    void ButtonAnadirRivalClick();
    void ButtonBorrarRivalClick(const QString& id);
    void ComboBoxSeleccionChange();
    void ButtonAnadirSeleccionClick();
    void ComboBoxAnadirComentariosChange();
    void CheckBoxAnadirComentariosDescargaClick();
    // Categories.
    void ComboBoxAnadirCategoriaChange();
    void ButtonAnadirCategoriaClick();
    void ButtonBorrarCategoriaClick();
    void EditCategoriaPartidoChange();
    void BitBtnCategoriaAnadirPartidoClick();
    void CargarComboBoxBorrarCategoriaPartido(const QString& categoria);
    void ComboBoxBorrarCategoriaPartidoChange();
    void BitBtnBorrarCategoriaPartidoClick();
    // Whether a name may become a category: a plain folder name under
    // data/Xml that is no number (a team's folder) and no followed club's
    // name.
    bool EsNombreCategoriaValido(const QString& nombre) const;

    // Events summary and series pages (UPartidosResumenEventos.cpp,
    // UPartidosLiga.cpp).
    void CrearPaginasResumenEventos();
    void LeerIdiomaResumenEventos();

    // The events summary page: the chances, injuries or cards of the chosen
    // club's newest matches, for the club (Panel19) and for its opponents
    // (Panel20), with five charts of the chances.
    QWidget* TabSheetResumenEventos = nullptr;
    QLabel* LabelEquipoResumenEventos = nullptr;
    QLabel* LabelEquipoDetalles5 = nullptr;
    QFrame* Panel21 = nullptr;
    QLabel* LabelFechaInicial4 = nullptr;
    QLabel* LabelFechaFinal4 = nullptr;
    QLineEdit* EditFiltroInicial4 = nullptr;
    QLineEdit* EditFiltroFinal4 = nullptr;
    TGrupoRadio* RadioGroupClaseEvento2 = nullptr;
    QLabel* LabelPartidos = nullptr;
    QFrame* Panel19 = nullptr;
    QFrame* Panel20 = nullptr;
    QLabel* LabelEventos2HomeName = nullptr;
    QLabel* LabelEventos2AwayName = nullptr;
    // Row names and counts of the two panels, one per row of the chances
    // view (FilaOcasiones of ResumenEventos.h): the club's Label2T10 /
    // Label2R10 (total), Label2Titulo1 / Label2R1 (normal), Label2T11 /
    // Label2R11 ... and the opponents' Label2T30 / Label2R30 ... in the same
    // order. The injuries and cards views use the rows FilasCasos.
    std::array<QLabel*, 23> Label2TEquipo{};
    std::array<QLabel*, 23> Label2REquipo{};
    std::array<QLabel*, 23> Label2TRivales{};
    std::array<QLabel*, 23> Label2RRivales{};
    // ChartResumenEventos1 to 5: the club against its opponents, each side
    // by kind of chance, each side's share of each kind; each with its foot
    // lines below it.
    std::array<QChartView*, 5> ChartResumenEventos{};
    std::array<QLabel*, 5> PieResumenEventos{};
    std::array<QBarSet*, 3> SeriesEventosOcasiones{}; // SeriesEventos11, 21, 31
    std::array<QBarSet*, 3> SeriesEventosGoles{};     // SeriesEventos12, 22, 32
    QPieSeries* SeriesEventos41 = nullptr;
    QPieSeries* SeriesEventos51 = nullptr;
    void TabSheetResumenEventosShow();
    void RadioGroupClaseEvento2Click();
    void EditFiltroInicial4Change(QLineEdit* sender);
    void LimpiarResumenEventos();
    void CompletarGraficosResumenEventos();

    // The series page: the chosen club's series table and the fixtures of
    // its last and next matchdays (UPartidosLiga.cpp).
    QWidget* TabSheetLiga = nullptr;
    QLabel* LabelEquipoLiga = nullptr;
    QLabel* LabelEquipoDetalles6 = nullptr;
    QLabel* Label52 = nullptr;
    QLabel* Label53 = nullptr;
    QLabel* Label54 = nullptr;
    QLabel* LabelLeague = nullptr;
    QLabel* LabelNivel = nullptr;
    QLabel* LabelNivelMaximo = nullptr;
    TIxoStringGridView* IxoStringGridLigaPartidos = nullptr;
    QGroupBox* GroupBoxUltimaJornada = nullptr;
    QGroupBox* GroupBoxProximaJornada = nullptr;
    // Fixtures 1 to 4 (last matchday) and 5 to 8 (next matchday): LabelHome1,
    // LabelHomeG1, LabelAwayG1, LabelAway1 ... LabelAway8.
    std::array<QLabel*, 8> LabelHome{};
    std::array<QLabel*, 8> LabelHomeG{};
    std::array<QLabel*, 8> LabelAwayG{};
    std::array<QLabel*, 8> LabelAway{};
    void CrearPaginaLiga();
    void LeerIdiomaLiga();
    void TabSheetLigaShow();
    void CompletarPartidosLiga(const QString& carpeta);
    void LimpiarPartidosLiga();
    void MostrarResultadoLiga(const QString& local, const QString& visitante, const QString& golesLocal,
                              const QString& golesVisitante, int fixture);
    void IxoStringGridLigaPartidosDrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    // The stored team document of a club: data/Xml/<id>/teamDetails.xml, or
    // for the club itself the one the download keeps in data/Xml; empty when
    // there is none or the id is no number.
    QString RutaDetallesDelEquipo(const QString& idEquipo) const;

protected:
    // On the first show the archive gets the width its list needs and the
    // pages of the open match the rest.
    void showEvent(QShowEvent* evento) override;

private:
    bool divisionAjustada_ = false;
    void CrearControles();
    void CrearPaginasArchivo(QWidget* izquierda);
    void PrepararArchivo();
    void LeerIdiomaArchivo();
    void TraducirTiposPartido();
    void CargarTablas();
    // Fills the opponents' match grid with the stored matches of a team or
    // category, newest first, opening none.
    void ListarPartidosRival(const QString& equipo);
    // Shows the opponents' list row as chosen: its comment and download
    // flag beside it. False for a row that holds no team.
    bool MarcarRival(int fila);
    // The club's and the youth team's ids as the Options tab holds them.
    QString IdClub() const;
    QString IdJuveniles() const;

    std::vector<const TIxoStringGrid*> cargadas_;
    // Open deferrals of the saves, and whether a save is due at their end.
    int guardadoAplazado_ = 0;
    bool guardadoPendiente_ = false;
    // Set by a step that closed a nested deferral after work that failed.
    bool trabajoFallido_ = false;
    // Saves the tables, the own lists only with `listas` and when the
    // others were saved; true when all were. Raises nothing: the first
    // failure's message goes to `fallo`, or without it each failure is
    // reported through the table store.
    bool GuardarTablas(bool listas, QString* fallo);
    // Reads the two own match lists again from their files.
    void RecargarListas();
    // Each followed opponent once, sorted by name, and a spare last row: as
    // the table is read at start, so a save writes it as it will be read.
    void OrdenarRivales();
};

extern TFPartidos* FPartidos;
