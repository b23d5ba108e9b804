#pragma once
// The Training tab: the training of chosen players of the club. For every
// tracked player and trained skill it keeps the minutes he played each week
// in positions the club's training trains (data/TrainingWeek.dat), the
// weeks his trained skill went up (data/TrainingLevelUp.dat) and, per
// season-week, the club's training, intensity, coach and stamina share
// (data/TrainingCoach.dat); from them it shows each player's progress to
// his next level, a forecast of the levels after it and the results of
// trained players who left.
//
// Built each time its tab is entered and destroyed when the tab is left;
// the download also builds never-shown ones for the level-ups after the
// players document, for a player who left, and for every new own match.
// Concerns: UEntrenamiento.cpp creation, tables, settings and coach table;
// UEntrenamientoMinutos.cpp weekly minutes; UEntrenamientoVistas.cpp views,
// level-ups, forecast and results; UEntrenamientoEdicion.cpp editing and
// language texts.

#include "foundation/IxoStringGrid.h"
#include "foundation/UTraduccion.h"
#include "squad/TablasFormulario.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TIxoStringGridView;

// Columns of the table of trained players (data/Training.dat).
namespace ColEntrenamiento {
inline constexpr int Codigo = 0;
inline constexpr int Nombre = 1;
inline constexpr int Jugador = 2;
inline constexpr int Pais = 3;
inline constexpr int Bandera = 4;
inline constexpr int Edad = 5;
inline constexpr int Porcentaje = 6;
inline constexpr int Semanas = 7;
inline constexpr int Nivel = 8;
inline constexpr int SemanaInicio = 9;
inline constexpr int SemanaVenta = 10;
inline constexpr int PrecioCompra = 11;
inline constexpr int PrecioVenta = 12;
inline constexpr int Beneficio = 13;
inline constexpr int NivelInicial = 14;
inline constexpr int NivelActual = 15;
inline constexpr int NivelesGanados = 16;
inline constexpr int PlayerID = 17;
inline constexpr int Columnas = 18;
} // namespace ColEntrenamiento

// Columns of the weekly minutes (data/TrainingWeek.dat).
namespace ColSemanal {
inline constexpr int PlayerID = 0;
inline constexpr int Codigo = 1;
inline constexpr int Semana = 2;
inline constexpr int Completos = 3;
inline constexpr int Parciales = 4;
inline constexpr int Marca = 5;
inline constexpr int Columnas = 6;
} // namespace ColSemanal

namespace RutaEntrenamiento {
inline const QString Training = QStringLiteral("data/Training.dat");
inline const QString TrainingWeek = QStringLiteral("data/TrainingWeek.dat");
inline const QString TrainingLevelUp = QStringLiteral("data/TrainingLevelUp.dat");
inline const QString TrainingCoach = QStringLiteral("data/TrainingCoach.dat");
inline const QString TrainingXml = QStringLiteral("data/Xml/training.xml");
inline const QString ClubXml = QStringLiteral("data/Xml/club.xml");
} // namespace RutaEntrenamiento

// Where the weekly and the tracked tables ended when a week's work was
// done: the last row of each, the weekly one by its player id, training
// code and season-week, the tracked one by its player id and code (blanks
// between), or "-" when the table held no row. A match of that week counted
// late puts its rows there, as its week's work would have
// (TFEntrenamiento::EntrenamientoSemana).
struct TLugarEntrenamiento {
    QString semanal;
    QString seguido;
    // For a match counted in a later download than its week's: the last
    // week whose work was done before that download, which the weekly list
    // of a player the match starts to track reaches, as it would have had
    // the match been counted in its week (empty: the week the rows are
    // filled in up to).
    QString hasta = {};
    bool operator==(const TLugarEntrenamiento&) const = default;
};
// Where the tables end: as the grids hold them, or as their files in the
// program folder do (a missing file holds no row). Nothing when a table
// could not be read.
std::optional<TLugarEntrenamiento> FinTablasEntrenamiento(const TIxoStringGrid& semanal, const TIxoStringGrid& seguidos);
std::optional<TLugarEntrenamiento> FinTablasEntrenamientoEnArchivos(const QString& carpetaPrograma);
// Whether a text is a place of one table as TLugarEntrenamiento writes it
// ("-", or the key of a weekly or a tracked row).
bool EsLugarSemanal(const QString& texto);
bool EsLugarSeguido(const QString& texto);

class TFEntrenamiento : public QWidget {
    Q_OBJECT
public:
    explicit TFEntrenamiento(QWidget* parent = nullptr);
    ~TFEntrenamiento() override;

    // --- the stored tables; the first three are never shown
    TIxoStringGrid IxoStringGridEntrenamiento{ColEntrenamiento::Columnas, 2, 0, 1};  // data/Training.dat
    TIxoStringGrid IxoStringGridEntrenamientoSemanal{ColSemanal::Columnas, 2, 0, 1}; // data/TrainingWeek.dat
    TIxoStringGrid IxoStringGridMejoras{8, 2, 0, 1};                                 // data/TrainingLevelUp.dat
    TIxoStringGridView* IxoStringGridEntrenador;                                     // data/TrainingCoach.dat

    // Names the tables that could not be read; what would change them is off.
    QLabel* AvisoTablas;

    // --- tracked players, current and history pages
    QTabWidget* PageControlEntrTablas;
    QWidget* TabSheetEntrenamientoActual;
    QWidget* TabSheetHistorico;
    TIxoStringGridView* IxoStringGridEntrenamiento2;
    QComboBox* ComboBoxEntrenamiento;
    QCheckBox* CheckBoxEstaSemana;
    QComboBox* ComboBoxJugador;
    QPushButton* ButtonAdd;
    QPushButton* ButtonDelete;
    QPushButton* ButtonBorrarSemana;

    // --- the selected player's weeks, level-ups and forecast
    QTabWidget* PageControlEntrValores;
    QWidget* TabSheetEntrenos;
    QWidget* TabSheetMejoras;
    QWidget* TabSheetPrevision;
    TIxoStringGridView* IxoStringGridEntrenamientoSemanal2;
    TIxoStringGridView* IxoStringGridMejoras2;
    TIxoStringGridView* IxoStringGridPrevision;
    QLabel* LabelPartido;
    QLineEdit* EditPrincipal;
    QLabel* LabelSecundaria;
    QLineEdit* EditSecundaria;
    QLabel* LabelSubida;
    QComboBox* ComboBoxSubida;

    // --- the club's training values
    QGroupBox* GroupBoxEntrenamiento;
    QLabel* LabelTituloEntrenamiento;
    QLineEdit* EditEntrenamiento;
    QLineEdit* EditPorcentajeEntreno;
    QLabel* LabelTituloEntrenador;
    QLineEdit* EditEntrenador;
    QLineEdit* EditEntrenadorID;
    QLineEdit* EditNivel;
    QLineEdit* EditMentalidad;
    QLabel* LabelTituloAyudantes;
    QLabel* LabelTituloNivel; // the trainer's level and type
    QLineEdit* EditEAuxiliares;
    QLabel* LabelTituloCondicion;
    QLineEdit* EditPorcentajeCondicion;

    // --- the coach table and its week correction
    QLabel* LabelEntrenador;
    QComboBox* ComboBoxEntrenador;

    // --- results of trained players who left
    QLabel* Label6;
    QTabWidget* PageControlBeneficios;
    QWidget* TabSheetBeneficios;
    QWidget* TabSheetCompras;
    QWidget* TabSheetVentas;
    TIxoStringGridView* IxoStringGridBeneficios;
    TIxoStringGridView* IxoStringGridCompras;
    TIxoStringGridView* IxoStringGridVentas;
    QLabel* Label7;
    QLabel* LabelTotalBeneficios;
    QLabel* Label9;
    QLabel* LabelTotalCompras;
    QLabel* Label8;
    QLabel* LabelTotalVentas;

    // --- creation, tables and settings
    void FormCreate();
    // Writes the settings into the program ini and saves the four tables
    // (those that were read). Raises EInOutError when a file cannot be
    // written.
    void GuardarDatos();
    void CompletarDatosEntrenamiento();
    // Brings the coach table up to the current week and saves it.
    void CompletarEntrenador();

    // --- weekly minutes from matches
    // Adds the minutes of a club's match to the weekly rows; the rows named
    // in `filasFijas` (player id, training code and season-week, tab
    // between) are left as they are. The training is the club's
    // (data/Xml/training.xml), or the training type `tipo` when given: that
    // of the week a match counted late belongs to. Such a match's rows go
    // where that week's work ended (`lugar`, when known), the rows of a
    // player it starts to track too, and his weeks since go where his rows
    // since begin: the tables are then as had the match been counted in its
    // week.
    void EntrenamientoSemana(const QString& idPartido, const QSet<QString>& filasFijas = {},
                             const QString& tipo = QString(),
                             const std::optional<TLugarEntrenamiento>& lugar = std::nullopt);
    // The weekly rows (keyed as above) the minutes of a club's match would
    // reach, in line-up order, each once; nothing is changed.
    QStringList FilasPartido(const QString& idPartido, const QString& tipo = QString()) const;
    void SumarMinutosEntrenamiento(const QString& tipo, bool completo, const QString& idJugador, int minutos,
                                   const QString& semana);
    // Begins to track a player under a code from week `semana`, with his
    // level and age from the players table; `retomado`: his weeks before
    // are there (his tracked row was lost), and he starts from what the
    // players document this week's is compared with held, the week's
    // level-up found against it.
    void NuevoJugadorEntrenamiento(const QString& idJugador, const QString& codigo, const QString& semana,
                                   bool retomado = false);
    void LlenarEntrenamientoSemana();
    // Up to `hasta` when given, else to the week the rows are filled in up
    // to.
    void CompletarTemporadaSemanaEntrenamientoSemanal(const QString& idJugador, const QString& codigo,
                                                      const QString& ultimaSemana, const QString& hasta = QString());
    // The weekly minutes as they stand in memory (data/TrainingWeek.dat).
    const TIxoStringGrid& MinutosSemanales() { return Semanal(); }

    // --- level-ups and ages from the players document
    void SubidasEntrenoJugadores();
    // A level-up of the tracked row `r` to the level `nuevo` (a text): when
    // it is higher than his level, his level becomes it and the level-up is
    // listed under the current week, once. Raises on a level that is no
    // number.
    void AnotarSubida(int r, const QString& nuevo);
    // Marks the weekly rows of the current week's listed level-ups.
    void MarcarSemanaSubidas();
    void EdadJugadoresEntrenamiento();

    // --- views
    void ComboBoxEntrenamientoChange(QObject* sender = nullptr);
    void ImagenEntrenamiento2();
    void CalculoPorcentajeEntrenoTabla();
    void IxoStringGridEntrenamiento2Click();
    void ImagenEntrenamientoSemanal2(const QString& idJugador);
    void ImagenMejoras2(const QString& idJugador);
    void ImagenPrevision(const QString& idJugador);
    void PageControlEntrTablasChange();
    void CompletarBeneficios();
    void CompletarCompras();
    void CompletarVentas();

    // --- editing and texts
    void ComboBoxJugadorChange();
    void ButtonAddClick();
    void ButtonDeleteClick();
    void IxoStringGridEntrenadorClick();
    void ComboBoxEntrenadorChange();
    void ComboBoxEntrenadorExit();
    void IxoStringGridEntrenamientoSemanal2Click();
    void CambiarCeldaEntrenamiento(QLineEdit* sender);
    void EditPrincipalExit(QLineEdit* sender);
    void ComboBoxSubidaChange();
    void ComboBoxSubidaExit();
    void CheckBoxEstaSemanaClick();
    void EditPorcentajeCondicionChange();
    void LeerIdioma();

private:
    // The stints of a club's match that earn minutes in the club's
    // training (or in the training type `tipo` when given), with that
    // training's type and the match's season-week.
    struct TTramo {
        QString jugador;
        bool completo = true; // a fully trained position, else a partly trained one
        int minutos = 0;
    };
    struct TTramosPartido {
        QString tipo;
        QString semana;
        std::vector<TTramo> tramos;
        // The weekly row of a player's minutes.
        QString Fila(const QString& jugador) const;
    };
    TTramosPartido TramosPartido(const QString& idPartido, const QString& tipo) const;
    // Appends the zero-minute weeks of a player under a code after his
    // newest week under it, up to `hasta`.
    void LlenarSemanasDesde(const QString& idJugador, const QString& codigo, const QString& hasta);

    void CrearControles();
    void ConectarPintores();
    // The rows of the weekly table of a player in the chosen training.
    std::vector<int> FilasSemanales(const QString& idJugador);
    void AnchosTablaJugadores();
    void TraducirTablas();
    // The grid of a stored table.
    TIxoStringGrid& Entrenados();
    TIxoStringGrid& Semanal();
    TIxoStringGrid& Subidas();
    TIxoStringGrid& Entrenador();
    // Selects again the player of the weekly list after an edit.
    void RestaurarSeleccion(const QString& idJugador, int col, int row);

    // Saves a stored table now, or at the end of the work under way (see
    // TAplazarGuardado).
    void Salvar(TIxoStringGrid& grid);
    friend class TAplazarGuardado;

    // Whether a stored table may be changed: not while its file is there
    // but could not be read (the tab's notice names it).
    bool Cambiable(const TIxoStringGrid& grid) const { return !noLeidas_.contains(&grid); }

    TTablasFormulario tablas_;
    QSet<const TIxoStringGrid*> noLeidas_;
    // Set while code fills controls: the change handlers do nothing.
    bool cargando_ = false;
    // Work under way that saves once at its end (creation, a match's
    // minutes) rather than after every step; what was to be saved then.
    int aplazado_ = 0;
    bool pendiente_ = false;
    // Translated tables whose new language is recorded once they are saved.
    std::vector<std::unique_ptr<TTraduccionTabla>> traducidas_;
};

extern TFEntrenamiento* FEntrenamiento;

// Defers the form's saves to the end of a piece of work: the tables are
// written once, when the outermost guard ends.
class TAplazarGuardado {
public:
    explicit TAplazarGuardado(TFEntrenamiento& formulario);
    ~TAplazarGuardado();
    TAplazarGuardado(const TAplazarGuardado&) = delete;
    TAplazarGuardado& operator=(const TAplazarGuardado&) = delete;
    // Ends the deferral now, unless an outer guard is open (the destructor
    // then does nothing more). With `guardar` the due save is made, and
    // false returned when a table could not be written (told as the
    // destructor tells it); without, the due save is dropped, so the tables
    // keep their files.
    bool Terminar(bool guardar = true);

private:
    TFEntrenamiento& formulario_;
    bool terminado_ = false;
};

// The Team tab's players table (null before the Team form exists).
const TIxoStringGrid* TablaJugadoresEquipo();

// The training code of a training name as the chooser shows it ("General"
// texts "TrainingType3" … "TrainingType710"); "0" for any other text.
QString CodigoDeNombreEntrenamiento(const QString& nombre);
