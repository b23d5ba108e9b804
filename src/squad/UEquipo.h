#pragma once
// The Team tab: the players table the download fills from the game's players
// document, with its best positions, its weekly snapshots and the players'
// history tables (purchases, sales, injuries, output, weekly changes and the
// club's weekly figures). Created at start and kept for the whole run; the
// download writes into its grids and saves them through GuardarDatos.
//
// The squad side lives in UEquipo.cpp, the history side in
// history/UEquipoHistorial.cpp.

#include "TablasFormulario.h"
#include "foundation/IxoStringGrid.h"

#include <QString>
#include <QWidget>

class QLabel;
class QTabWidget;
class TIxoStringGridView;

// Direction of the next sort of a players grid by a header click; shared by
// every header click of the program, false (descending) at start.
extern bool OrdenAscendente;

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
} // namespace RutaEquipo

// A grouped amount (SepararMiles) with up to `blancos` of its leading blanks
// removed, as the players table shows TSI and salary: every digit stays.
QString ImporteColumna(const QString& agrupado, int blancos);

// Today's season-week as the Options tab shows it ("SS-WW"); empty before
// the Options form exists.
QString TemporadaSemanaOpciones();

// Copies a file over another (created or replaced through a safe save) and
// gives the copy the original's last-write time. Raises EInOutError.
void CopiarArchivo(const QString& origen, const QString& destino);

class TFEquipo : public QWidget {
    Q_OBJECT
public:
    explicit TFEquipo(QWidget* parent = nullptr);
    ~TFEquipo() override;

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

    // --- hidden tables
    // The players table: 51 columns, the first two fixed, header row 0, one
    // row per player and one empty row at the end.
    TIxoStringGrid IxoStringGridJugadores{ColJugadores::Columnas, 2, 2, 1};
    TIxoStringGrid IxoStringGridMatchOrders{3, 26, 0, 0};
    // One row per player and match, no header row, empty last row.
    TIxoStringGrid IxoStringGridRendimiento{18, 1, 0, 0};
    // The injuries history: one row per injured player and week, no header.
    TIxoStringGrid IxoStringGridLesiones{10, 1, 0, 0};
    // The club's coming matches (UEquipoProximoPartido.cpp): header row 0,
    // then per match 0 date, 1 home and away names, 2 match type name, 3
    // opponent id, 4 match id.
    TIxoStringGrid IxoStringGridProximoPartido{5, 1, 0, 1};

    // --- shown grids
    TIxoStringGridView* IxoStringGridJugaVisible;
    TIxoStringGridView* IxoStringGridDiferencias;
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

    // --- creation, showing, saving
    void FormCreate();
    void FormShow();
    void LeerIdioma();
    // Saves the Team tab's tables (those that were read at creation).
    // Raises EInOutError when a file cannot be written.
    void GuardarDatos();
    // Whether a table of the form was read from its file at creation.
    bool TablaCargada(const TIxoStringGrid& grid) const { return tablas_.Cargada(grid); }

    // --- players table (squad side)
    void CompletarJugaVisible();
    void CeldaMejorPosicion(TIxoStringGrid& grid, int columna);
    void CeldaMejorPosicionVentas(TIxoStringGrid& grid);
    void CeldaMejorPosicionVentas();
    void CorregirFilaBlanco(TIxoStringGrid& grid);
    void OrdenarPorPosicion(TIxoStringGrid& grid, int columna);
    void CompletarTablasDetallesJugadores();
    void CompletarNiveles();
    void CompletarProximosPartidos();
    void PartidoJugadoEstaSemana();
    void CeldaPartidoAlineado();

    // --- snapshots of the players document
    void FicheroListaDiferencias();
    void CompletarListaDiferencias(const QString& carpeta, TIxoStringGridView* grid);
    void IxoStringGridDiferenciasClick(QObject* sender = nullptr);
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
    void Club();
    void Club2();
    void Club3();
    void DescargaAficionados();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void CrearControles();
    void CargarTablas();

    TTablasFormulario tablas_;
    // True while the snapshot list is filled, when selecting its row is no
    // choice of the user.
    bool rellenandoLista_ = false;
};

extern TFEquipo* FEquipo;
