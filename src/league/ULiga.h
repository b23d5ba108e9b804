#pragma once
// The Serie tab: the league table of the current or an archived season with
// its home and away tables, the fixtures by round, the position and points
// charts, the forecast of the open matches, the opponents and the best team.
// Created at start and kept for the whole run; the download calls its league
// operations after the league documents arrived.
//
// A season is a pair of the game's documents: the current one is
// data/Xml/leagueDetails.xml with data/Xml/leagueFixtures.xml, an archived
// one data/Xml/Series/<name>.xml with <name>Fixtures.xml, where the name is
// the season, "  -  " and the series' name. The computations live in
// ClasificacionLiga.h; the frame and the league page are split by concern:
// ULiga.cpp (frame, season chooser, texts), ULigaTabla.cpp (the three
// tables and their painter), ULigaCalendario.cpp (fixtures view and the
// program's own fixtures), ULigaGraficos.cpp (charts), ULigaPronostico.cpp
// (forecast).
//
// Files: data/League.dat (the league table last shown, 10 x 9),
// data/LeagueForecast.dat (row n: the prediction "1", "X" or "2" of fixture
// n, 1 x 57), data/Xml/leagueFixturesForecast.xml (the fixtures with the
// predicted results). Settings: section [Liga].

#include "foundation/IxoStringGrid.h"
#include "league/ClasificacionLiga.h"
#include "league/MejorEquipo.h"
#include "league/Rivales.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class QChartView;
class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineSeries;
class QPainter;
class QPushButton;
class QRect;
class QTabWidget;
class TGrupoRadio;
class TIxoStringGridView;
class XmlDocument;

// Direction of the next header-click sort of any of the tab's tables,
// flipped after each one.
extern bool OrdenAscendenteLiga;

class TFLiga : public QWidget {
    Q_OBJECT
public:
    explicit TFLiga(QWidget* parent = nullptr);
    ~TFLiga() override;

    // --- frame
    void FormCreate();
    void FormClose();
    // Saves the league table to data/League.dat.
    void GuardarDatos();
    // The seasons to choose from: the current one first, then the archived
    // seasons of data/Xml/Series (their fixtures files left out), newest
    // first. Creates data/Xml/Series when it is missing. Selects the first.
    void CompletarComboLiga();
    // Shows the season the chooser names.
    void ComboBoxLigaChange();
    // The documents of the season the chooser names; true when it is the
    // current season (false for an archived one).
    bool RutasTemporadaElegida(QString& detalles, QString& calendario) const;
    // Leaving the forecast page brings back the real table and charts;
    // opening it shows the choosers of the open fixtures and the forecast.
    void PageControlLigaChanging(int anterior);
    void PageControlLigaChange();
    void OcultarComboBoxPrevision();
    void LeerIdioma();

    // --- league table, home and away tables
    void CompletarLiga(const QString& detalles, const QString& calendario);
    void CompletarLigaLocalVisitante(const QString& detalles, const QString& calendario);
    // The painter of the four tables: the promotion, qualification and
    // relegation places by row, the goal difference by its sign.
    void IxoStringGridLigaDrawCell(TIxoStringGridView* vista, QPainter& canvas, int col, int row, const QRect& rect);
    // Header click on the home, away or forecast table: sorts by the column.
    void OrdenarTablaLiga(TIxoStringGridView* tabla, int col);

    // --- fixtures
    // Replaces the current season's fixtures with the program's own double
    // round robin of the league details' teams. False when nothing was
    // written (no teams to pair, or the save failed).
    bool CrearFicheroLiga();
    // Fills the fourteen round boxes from a season's fixtures.
    void CompletarCalendario(const CalendarioSerie& calendario);
    void MostrarResultadoPartido(const QString& local, const QString& visitante, const QString& golesLocal,
                                 const QString& golesVisitante, QLabel* etiquetaLocal, QLabel* etiquetaVisitante,
                                 QLabel* etiquetaGolesLocal, QLabel* etiquetaGolesVisitante);

    // --- charts
    void CompletarGraficoLiga(const QString& detalles, const QString& calendario);

    // --- forecast
    void CompletarPrevisionLiga();
    void CargarComboBoxPrevision();
    void CalcularPrevisionLiga();
    // Applies one chooser (fixture n, 1 to 56) to the forecast: a shown
    // chooser of an open fixture adds its prediction to both teams' rows
    // and writes its goals, unless a team already counts its fourteen
    // matches.
    void ComprobarComboBoxPrevision(QComboBox* combo, const PartidoSerie& partido);
    // Adds one match (0 lost, 1 drawn, 2 won) to the forecast row of the
    // team of that id; two clubs may share a name.
    void SumarResultado(const QString& idEquipo, int resultado);
    // Writes fixture n's predicted goals into the forecast document being
    // made (saved at the end of CalcularPrevisionLiga).
    void ResultadoXML(int n, const QString& local, const QString& visitante);
    void CompletarGraficoPrevision();
    void ComboBoxPrevision01Change(QComboBox* combo);
    void ButtonReiniciarPrevisionClick();
    static bool ComprobarTextoEnLista(const QComboBox* combo);

    // --- opponents (filled by their own pages)
    // The opponents of the series: the league's teams, then the next
    // opponent outside the league. The download calls it after its league
    // and opponents' players steps.
    void CompletarRivDatosGenerales();

    // --- controls
    QTabWidget* PageControlEquipo = nullptr;
    QWidget* TabSheetLiga = nullptr;
    QWidget* PanelClasificacion = nullptr;
    QComboBox* ComboBoxLiga = nullptr;
    QLabel* Label2 = nullptr; // "Season:"
    QLabel* LabelSeason = nullptr;
    QLabel* Label3 = nullptr; // "League:"
    QLabel* LabelLeague = nullptr;
    QLabel* Label4 = nullptr; // "Level"
    QLabel* LabelNivel = nullptr;
    QLabel* Label5 = nullptr; // "of"
    QLabel* LabelNivelMaximo = nullptr;
    // Why the season shown is incomplete (a document missing or damaged).
    QLabel* LabelAvisoLiga = nullptr;
    QTabWidget* PageControlLiga = nullptr;
    QWidget* TabSheetLiga1 = nullptr;
    QWidget* TabSheetLiga2 = nullptr;
    QWidget* TabSheetLiga3 = nullptr;
    QWidget* TabSheetLiga4 = nullptr;
    TIxoStringGridView* IxoStringGridLiga = nullptr;
    TIxoStringGridView* IxoStringGridLiga02 = nullptr;
    TIxoStringGridView* IxoStringGridLiga03 = nullptr;
    TIxoStringGridView* IxoStringGridLiga04 = nullptr;
    QTabWidget* PageControlGrafico = nullptr;
    QWidget* TabSheetPuesto = nullptr;
    QWidget* TabSheetPuntos = nullptr;
    QChartView* ChartLiga = nullptr;
    QChartView* ChartLigaPuntos = nullptr;
    std::array<QLineSeries*, kEquiposSerie> Series{};
    std::array<QLineSeries*, kEquiposSerie> SeriesPuntos{};
    QWidget* PanelPartidosLiga = nullptr;
    std::array<QGroupBox*, kJornadasSerie> GroupBox{};
    std::array<QLabel*, kPartidosSerie> LabelHome{};
    std::array<QLabel*, kPartidosSerie> LabelHomeG{};
    std::array<QLabel*, kPartidosSerie> LabelAwayG{};
    std::array<QLabel*, kPartidosSerie> LabelAway{};
    std::array<QComboBox*, kPartidosSerie> ComboBoxPrevision{};
    QPushButton* ButtonReiniciarPrevision = nullptr;

    // The forecast (data/LeagueForecast.dat) and the teams' positions after
    // each round (row r: position text, name, team id, then the rank value
    // after rounds 1 to 14; never saved).
    TIxoStringGrid IxoStringGridPrevisionLiga{1, 57, 0, 0};
    TIxoStringGrid IxoStringGridLiga2{17, 9, 0, 1};

    // The seasons the chooser lists, as their texts.
    QStringList Temporadas;

private:
    void CrearControles();
    void CrearPaginaLiga();
    void CrearTablas();
    void CrearCalendario();
    void CrearGraficos();
    // A warning label: plain dark-red text that wraps, hidden while empty.
    static QLabel* EtiquetaAviso(QWidget* padre);
    // Adds a line to the page's warning.
    void Avisar(const QString& texto);
    // The warning about a document: the text, the document's path in the
    // program folder and what went wrong.
    void AvisarDocumento(const QString& texto, const QString& ruta, const QString& motivo);
    void LimpiarAviso();
    // Takes the lines that hold the text out of the page's warning.
    void QuitarAviso(const QString& texto);

    bool cargandoPrevision_ = false;
    // The forecast document while CalcularPrevisionLiga makes it.
    std::unique_ptr<XmlDocument> documentoPrevision_;
    // Whether the selector's first item is the current season.
    bool hayTemporadaActual_ = false;
    // The current season's item: the season, "  -  " and the series' name
    // cut to 9 characters.
    static QString TextoTemporadaActual(const QString& temporada, const QString& serie);
    // The current season's item after its fixtures were written anew.
    void RenombrarTemporadaActual(const QString& temporada, const QString& serie);
    int paginaLiga_ = 0;

public:
    // --- opponents, teams summary and best team
public:
    // Creates the opponents page and the best-team page inside
    // PageControlEquipo (the second and third pages). Called once by the
    // constructor, after the league page.
    void CrearPaginasRivales();

    // The opponents page: the league's teams and the next opponent outside
    // the league; choosing one loads its general data, flags and squad.
    QWidget* TabSheetRivales = nullptr;
    TGrupoRadio* RadioGroupRivales = nullptr;
    QTabWidget* PageControlRivales = nullptr;
    QWidget* TabSheetDatosGenerales = nullptr;
    QWidget* TabSheetJugadores = nullptr;
    QWidget* TabSheetResumen = nullptr;
    // What of the chosen club could not be read (hidden when all was read).
    QLabel* LabelAvisoRival = nullptr;
    // General data: the manager's eleven values and the club's eight, with
    // their captions.
    QGroupBox* GroupBoxUser = nullptr;
    QGroupBox* GroupBoxTeam = nullptr;
    std::array<QLabel*, 11> LabelUser{};
    std::array<QLabel*, 11> CaptionUser{};
    std::array<QLabel*, 8> LabelTeam{};
    std::array<QLabel*, 8> CaptionTeam{};
    // Flags: home and away slots (136 each, one per league of the world
    // document in its order) and the table of every league.
    QTabWidget* PageControlBanderasRivales = nullptr;
    QWidget* TabSheetBanderasRivalesLocal = nullptr;
    QWidget* TabSheetBanderasRivalesVisitante = nullptr;
    QWidget* TabSheetBanderasRivalesResumen = nullptr;
    std::array<QLabel*, 136> BanderasLocal{};
    std::array<QLabel*, 136> BanderasVisitante{};
    TIxoStringGridView* IxoStringGridBanderasRivales = nullptr;
    // The squad, its form-change date, the totals and one player's line-ups.
    TIxoStringGridView* IxoStringGridJugadoresRival = nullptr;
    QLabel* Label59 = nullptr;
    QLabel* LabelDateFormChange = nullptr;
    QFrame* PanelTotales = nullptr;
    std::array<QLabel*, 8> CaptionTotales{};
    QLabel* LabelTotalJugadores = nullptr;
    QLabel* LabelTotalTSI = nullptr;
    QLabel* LabelMediaTSI = nullptr;
    QLabel* LabelTotalSalario = nullptr;
    QLabel* LabelMediaSalario = nullptr;
    QLabel* LabelMediaForma = nullptr;
    QLabel* LabelMediaExperiencia = nullptr;
    QLabel* LabelMediaEdad = nullptr;
    QLabel* LabelMoneda11 = nullptr;
    QLabel* LabelMoneda12 = nullptr;
    QLabel* LabelLesionados = nullptr;
    QLabel* LabelAmonestados = nullptr;
    QLabel* Panel3 = nullptr;
    TIxoStringGridView* IxoStringGridJugadorRivalRendimiento = nullptr;
    // The teams summary, top scorers and goal grids.
    QLabel* LabelCargando = nullptr;
    // What of the league document or of a squad could not be read.
    QLabel* LabelAvisoResumen = nullptr;
    QCheckBox* CheckBoxExcluirEntrenadores = nullptr;
    TIxoStringGridView* IxoStringGridLigaResumen = nullptr;
    TIxoStringGridView* IxoStringGridLigaGoleadores = nullptr;
    TIxoStringGridView* IxoStringGridLigaGolesFavor = nullptr;
    TIxoStringGridView* IxoStringGridLigaGolesContra = nullptr;
    QLabel* Label54 = nullptr;
    QLabel* Label55 = nullptr;
    QLabel* Label57 = nullptr;

    void RadioGroupRivalesClick();
    void CompletarDatosGenerales(const QString& idEquipo, bool liga);
    void CompletarBanderas(const QString& idEquipo, bool liga);
    void BanderasOcultar();
    // The slot of a side ("Home" or "Away") and number ("1" to "136").
    QLabel* BanderasNumero(const QString& lado, const QString& numero) const;
    void CompletarJugadores(const QString& idEquipo, bool liga);
    void CompletarPartidoUltimaSemana(const QString& idEquipo, bool liga);
    // Writes the position and stars of one stored line-up's field entries
    // into the squad's rows of its players.
    void LeerAlineacionPartido(const QString& rutaAlineacion);
    void CompletarPanelTotales();
    void IxoStringGridJugadoresRivalClick();
    void IxoStringGridJugadoresRivalMouseUp(int x, int y);
    // The squad's sorts of the columns whose texts do not sort as they
    // read: form and experience levels, the position played, the stars,
    // and the personality and leadership names by their level.
    void OrdenarPorHabilidad(int col, bool ascendente);
    void OrdenarPorPosicionJugada(bool ascendente);
    void OrdenarPorEstrellas(bool ascendente);
    void OrdenarPorCaracter(bool ascendente);
    void OrdenarPorAgresividad(bool ascendente);
    void OrdenarPorHonestidad(bool ascendente);
    void OrdenarPorLiderazgo(bool ascendente);
    // The chosen opponent's web page (the general data's address) opens in
    // the browser.
    void LabelTeam5Click();
    void IxoStringGridJugadoresRivalDrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    void JugadorRivalRendimiento(const QString& idClub, const QString& idJugador, const QString& nombre);
    void IxoStringGridJugadorRivalRendimientoDrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    void TabSheetRivalesShow();
    void CompletarResumenEquipos();
    void CompletarMaximosGoleadores();
    void CompletarGolesFavor();
    void CompletarGolesContra();
    void CheckBoxExcluirEntrenadoresClick();
    // Header click of the summary (and of the home and away tables): sorts
    // by the column, the direction alternating over every Serie grid.
    void IxoStringGridLigaResumenMouseUp(TIxoStringGridView* vista, int x, int y);
    void IxoStringGridLigaResumenDrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    void IxoStringGridLigaGoleadoresDrawCell(const TIxoStringGrid& grid, QPainter& canvas, int col, int row,
                                             const QRect& rect);

    // The best-team page.
    QWidget* TabSheetMejorEquipo = nullptr;
    TGrupoRadio* RadioGroupFormacion = nullptr;
    TGrupoRadio* RadioGroupInners = nullptr;
    TGrupoRadio* RadioGroupDCs = nullptr;
    QComboBox* ComboBoxTemporada = nullptr;
    QComboBox* ComboBoxSemana = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    // One pitch: its title, the season (or season-week) label, the 14 slots
    // (panel, team, name, stars and, for the season, count and player id)
    // and the total bar.
    struct TCampoMejor {
        QLabel* Titulo = nullptr;
        QLabel* Etiqueta = nullptr;
        std::array<QFrame*, 14> Paneles{};
        std::array<QLabel*, 14> Equipos{};
        std::array<QLabel*, 14> Nombres{};
        std::array<QLabel*, 14> Estrellas{};
        std::array<QLabel*, 14> Veces{};
        std::array<QString, 14> Ids;
        QLabel* Total = nullptr;
        QLabel* Encontrados = nullptr;
        QLabel* Aviso = nullptr; // line-ups left out
    };
    TCampoMejor Semana;
    TCampoMejor Temporada;
    QLabel* LabelFecha = nullptr;
    std::array<std::array<QLabel*, 2>, 4> LabelPartido{};
    std::array<std::array<QLabel*, 2>, 4> LabelResultado{};
    std::array<std::array<QLabel*, 2>, 4> LabelStar{};
    QLabel* Label58 = nullptr;
    QLabel* LabelSerie = nullptr;
    std::array<QLabel*, 8> LabelEquipo{};
    std::array<QLabel*, 8> LabelPuntos{};
    // Set while the choices are restored or rebuilt from code.
    bool CargandoFormacion = false;
    // The documents of the last round computed; the season reads the same.
    QString FicheroFixturesMejores;
    QString FicheroDetallesMejores;

    // Entering the page: the season and round lists, the stored choices,
    // then the formation's click.
    void EntrarMejorEquipo();
    void RadioGroupFormacionClick();
    void RadioGroupInnersClick();
    void PanelesVisibles();
    void CompletarMejoresComboTemporadas();
    void ComboBoxSemanaChange();
    // A key typed in the season or round selector changes nothing: they
    // change only by a choice from their lists. True when the key was taken.
    bool ComboBoxSemanaKeyPress(const QKeyEvent& tecla);
    void LimpiarMejoresSemana();
    void LimpiarMejoresTemporada();
    void CompletarMejoresSemana();
    void CompletarMejoresTemporada();
    void SumaEstrellasSemana();
    void SumaEstrellasTemporada();
    // The round's (false) or the season's (true) picks, group after group,
    // then shown on their pitch.
    void LlenarGridMejoresPosicion(bool temporada);
    // One group's slots: the round's best entries, or a season pick per slot.
    void LlenarPaneles(bool temporada, TGrupoMejor grupo);
    // One season pick into the slot, among the group's candidates left.
    void ContarVecesMejores(int hueco);
    // Whether the player already stands in a visible slot of the season.
    bool ComprobarJugadorRepetido(const QString& idJugador) const;
    // The language texts of these pages.
    void LeerIdiomaRivales();

private:
    void CrearPaginaDatosGenerales();
    void CrearPaginaJugadores();
    void CrearPaginaResumen();
    void CrearPaginaMejorEquipo();
    void MostrarAvisoRival(const QStringList& problemas);
    void MostrarEquipoMejor(TCampoMejor& campo, const TEquipoMejor& equipo, bool temporada);
    TDisposicionMejor DisposicionActual() const;
    TListaRivales listaRivales_;
    QStringList problemasRival_;
    TEquipoMejor equipoSemana_;
    TEquipoMejor equipoTemporada_;
    // The line-up entries the picks are made from, and the season group's
    // candidates while its slots are filled.
    std::vector<TEntradaMejor> entradasSemana_;
    std::vector<TEntradaMejor> entradasTemporada_;
    std::vector<const TEntradaMejor*> candidatosTemporada_;
};

extern TFLiga* FLiga;
