#pragma once
#include "gui/Controles.h"
// The Options tab: the settings hub of Dornavel. It shows the club's
// identity and today's season and week, edits the position-rating weights
// and the training-speed settings, and changes the language. The values
// themselves live in the settings (foundation/Ajustes.h), which the tabs
// read: the form loads them from the program ini, shows them, follows
// their changes and writes them back under the same keys.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabBar;
class TGrupoRadio;

// The 31 language names of the language list, in their order (index 9 is
// "English").
extern const std::array<const char*, 31> IdiomasPrograma;

class TFOptions : public QWidget {
    Q_OBJECT
public:
    explicit TFOptions(QWidget* parent = nullptr);
    ~TFOptions() override;

    // --- left column: general settings (edits are read-only displays)
    QLabel* LabelIdioma;
    QComboBox* ComboBoxIdioma;
    QLabel* LabelUsuario;
    QLineEdit* EditUsuario;
    QLabel* LabelUsuarioID;
    QLineEdit* EditUsuarioID;
    QLabel* LabelTeam;
    QLineEdit* EditTeam;
    QLabel* LabelTeamID;
    QLineEdit* EditTeamID;
    QLabel* LabelJuvenilesTeam;
    QLineEdit* EditJuvenilesTeam;
    QLabel* LabelJuvenilesTeamID;
    QLineEdit* EditJuvenilesTeamID;
    QLabel* LabelPais;
    QLineEdit* EditPais;
    QLabel* LabelMoneda;
    QLineEdit* EditMoneda;
    // Start of the data collection: captions and values.
    QLabel* LabelInicio;
    QLabel* LabelInicioFechaTitulo;
    QLabel* LabelInicioFecha;
    QLabel* LabelInicioTemporadaTitulo;
    QLabel* LabelInicioTemporada;
    QLabel* LabelInicioSemanaTitulo;
    QLabel* LabelInicioSemana;
    // Today: captions and values (season and week as two-digit texts).
    QLabel* LabelActual;
    QLabel* LabelFechaTitulo;
    QLabel* LabelFecha;
    QLabel* LabelTemporadaTitulo;
    QLabel* LabelTemporada;
    QLabel* LabelSemanaTitulo;
    QLabel* LabelSemana;
    // The rating sum of the Matches and Tools tabs: items "HatStats",
    // "VelmorStats", "PeasoStats x 10", "LoddarStats x 10" (codes 0 to 3).
    TGrupoRadio* RadioGroupTipoCalificaciones;
    // Minutes before a transfer deadline at which the alarm sounds, 1 to 15.
    QLabel* LabelMinutos;
    QSlider* TrackBarAlarma;
    QLabel* LabelAlarma;
    // Hidden list of the game's web servers; only its index is kept.
    QLabel* LabelIP;
    QComboBox* ComboBoxIP;

    // --- middle column: the position weight editor
    QLabel* LabelFormulas;
    QTabBar* TabControlFormulas;
    TGrupoRadio* RadioGroupTactica;
    QLabel* LabelHabilidades;
    QSlider* TrackBarCondicion;
    QSlider* TrackBarJugadas;
    QSlider* TrackBarLateral;
    QSlider* TrackBarAnotacion;
    QSlider* TrackBarPorteria;
    QSlider* TrackBarPases;
    QSlider* TrackBarDefensa;
    QSlider* TrackBarBalonParado;
    QSlider* TrackBarForma;
    QSlider* TrackBarExperiencia;
    // Caption and value label of each weight slider, same order as above.
    QLabel* LabelCondicion;
    QLabel* LabelJugadas;
    QLabel* LabelLateral;
    QLabel* LabelAnotacion;
    QLabel* LabelPorteria;
    QLabel* LabelPases;
    QLabel* LabelDefensa;
    QLabel* LabelBalonParado;
    QLabel* LabelForma;
    QLabel* LabelExperiencia;
    QLabel* LabelCondicionValor;
    QLabel* LabelJugadasValor;
    QLabel* LabelLateralValor;
    QLabel* LabelAnotacionValor;
    QLabel* LabelPorteriaValor;
    QLabel* LabelPasesValor;
    QLabel* LabelDefensaValor;
    QLabel* LabelBalonParadoValor;
    QLabel* LabelFormaValor;
    QLabel* LabelExperienciaValor;
    QLabel* LabelOrdenesIndividuales;
    QPushButton* BitBtnActualizar;
    QPushButton* BitBtnRestaurar;
    // Below the editor, while a language change could not be made without
    // losing something: what could not be saved, in the program's language.
    QLabel* AvisoIdioma;

    // --- right column: training speed (position = weeks per level x 10)
    QLabel* LabelEntrenamiento;
    QLabel* LabelSemanasSubir;
    QSlider* TrackBarStamina;
    QSlider* TrackBarSetPieces;
    QSlider* TrackBarDefending;
    QSlider* TrackBarScoring;
    QSlider* TrackBarCrossPass;
    QSlider* TrackBarPlaymaking;
    QSlider* TrackBarGoaltending;
    QSlider* TrackBarPassing;
    QLabel* LabelStamina;
    QLabel* LabelSetPieces;
    QLabel* LabelDefending;
    QLabel* LabelScoring;
    QLabel* LabelCrossPass;
    QLabel* LabelPlaymaking;
    QLabel* LabelGoaltending;
    QLabel* LabelPassing;
    QLabel* LabelStaminaValor;
    QLabel* LabelSetPiecesValor;
    QLabel* LabelDefendingValor;
    QLabel* LabelScoringValor;
    QLabel* LabelCrossPassValor;
    QLabel* LabelPlaymakingValor;
    QLabel* LabelGoaltendingValor;
    QLabel* LabelPassingValor;
    // Percentages: wing training a wingback gets, playmaking training a
    // winger gets, and the slow-down per year of age, per coach level below
    // the best, per assistant missing and per intensity point missing.
    QLabel* LabelDecrementWingerBack;
    QLineEdit* EditDecrementWingerBack;
    QLabel* LabelDecrementPlaymakingWing;
    QLineEdit* EditDecrementPlaymakingWing;
    QLabel* LabelDecrementAge;
    QLineEdit* EditDecrementAge;
    QLabel* LabelDecrementCoach;
    QLineEdit* EditDecrementCoach;
    QLabel* LabelDecrementAssistants;
    QLineEdit* EditDecrementAssistants;
    QLabel* LabelDecrementTraining;
    QLineEdit* EditDecrementTraining;
    QPushButton* BitBtnActualizarEntr;
    QPushButton* BitBtnRestaurarEntr;

    // --- creation and settings
    void FormCreate();
    // Puts the settings on the controls (after a load or a change made
    // elsewhere, such as the download's club identity).
    void MostrarAjustes();
    void LeerIni();
    void LeerFormulas();
    void LeerIdioma();
    // Writes the general settings to the ini; to disk only with a team id.
    void GuardarDatos();

    // --- handlers
    void TabControlFormulasChange();
    void RadioGroupTacticaClick();
    void BitBtnActualizarClick();
    void BitBtnRestaurarClick();
    void BitBtnActualizarEntrClick();
    void BitBtnRestaurarEntrClick();
    void TrackBarAlarmaChange();
    // Ends the program for the chosen language once nothing is lost by it:
    // the user's edits not saved yet and the settings with the new language
    // are written first; while either cannot be, the language stays and
    // AvisoIdioma says why.
    void ComboBoxIdiomaChange();
    // Key filter of the six percentage edits: the key to accept, or a null
    // QChar to discard it (whole numbers up to 100, and ".").
    QChar EditDecrementWingerBackKeyPress(QLineEdit* sender, QChar tecla);
    void ComboBoxIPChange();
    // Shared change handler of every slider: its label shows the value.
    void TrackBarChange(QSlider* sender);


private:
    // Puts the language list back on a language (the current one).
    void VolverAlIdioma(const QString& idioma);
    // Greys the languages whose file is not in the program's language folder.
    void MarcarIdiomasInstalados();
    void CrearControles();
    void ConectarHandlers();
    QSlider* CrearSlider(int minimo, int maximo);
    // The weight row shown by the chosen tab and variant; -1 when none.
    int FilaPesosElegida() const;
    bool PreguntarRestaurar() const;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    std::array<QSlider*, 8> slidersPesos_{};
    std::array<QSlider*, 8> slidersEntrenamiento_{};
    std::array<QLineEdit*, 6> editsDecrement_{};
    // True while the settings are put on the controls: the handlers then
    // only show values and save nothing.
    bool leyendo_ = false;
};

extern TFOptions* FOptions;
