#pragma once
// The Options tab: the settings hub of Dornavel. It shows the club's
// identity and today's season and week, edits the position-rating weights
// and the training-speed settings, changes the language, and holds the
// picture lists and shared services (sounds, starting a program, event
// classes, the program's own XML files, grid loading, combo filling and the
// spreadsheet export) that every other tab uses through FOptions.
//
// The implementation is split by concern: UOptions.cpp (the form, its
// settings and handlers), UOptionsServicios.cpp (the shared services),
// UOptionsImagenes.cpp (the picture lists).

#include "foundation/IxoStringGrid.h"
#include "foundation/PartidosGuardados.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAudioOutput;
class QButtonGroup;
class QComboBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMediaPlayer;
class QPainter;
class QPushButton;
class QSlider;
class QTabBar;
class QVBoxLayout;
class XmlDocument;

// ---------------------------------------------------------------------------
// A list of pictures of one size, addressed by number. Pictures are drawn
// on first use and kept; a number outside the list gives an empty picture
// and draws nothing.
class TImageList {
public:
    using Dibujante = std::function<QPixmap(int indice, int ancho, int alto)>;

    TImageList(int ancho, int alto, int cantidad, Dibujante dibujante);

    int Count() const { return cantidad_; }
    int Width() const { return ancho_; }
    int Height() const { return alto_; }

    // The picture of that number (a null pixmap outside the list).
    QPixmap Imagen(int indice) const;
    // Draws the picture with its top-left corner at (x, y).
    void Draw(QPainter& pintor, int x, int y, int indice) const;

private:
    int ancho_;
    int alto_;
    int cantidad_;
    Dibujante dibujante_;
    // Pictures drawn so far (no pixmap exists before it is asked for).
    mutable std::vector<std::optional<QPixmap>> cache_;
};

// ---------------------------------------------------------------------------
// A group of radio buttons with one chosen item. As on the Windows class
// library, OnClick runs when the user picks an item and also when code
// changes ItemIndex.
class TGrupoRadio : public QWidget {
    Q_OBJECT
public:
    explicit TGrupoRadio(QWidget* parent = nullptr);

    // The group's caption.
    void SetCaption(const QString& texto);
    QString Caption() const;

    // Replacing the items leaves none chosen (ItemIndex -1).
    void SetItems(const QStringList& items);
    QStringList Items() const { return items_; }
    int Count() const { return int(items_.size()); }

    // The chosen item, -1 for none.
    int ItemIndex() const { return indice_; }
    void SetItemIndex(int indice);
    // The chosen item's text; empty when none is chosen.
    QString TextoElegido() const;

    std::function<void()> OnClick;

private:
    void Elegido(int indice);

    QGroupBox* caja_;
    QVBoxLayout* botones_;
    QButtonGroup* grupo_;
    QStringList items_;
    int indice_ = -1;
};

// ---------------------------------------------------------------------------
// Ending the program at once. A language change ends Dornavel without the
// main window's shut-down step (no table is saved, the ini is not written
// again). It goes through this one function so tests can catch it; by
// default it leaves the event loop (QCoreApplication::exit(0)).
using TFinPrograma = std::function<void()>;
// Installs the function that ends the program; null restores the default.
void EstablecerFinPrograma(TFinPrograma fin);
void TerminarProgramaAhora();

// Time a caller of ExecAndWait waits for the started program by default.
constexpr int EsperaProcesoPorDefectoMs = 10 * 60 * 1000;

// The pictures of each list (drawn by code; the flags from the SVG files
// of the program folder's images/flags/).
enum class ListaImagenes { Paises, Especialidades, Lesiones, Tarjetas, Partido, Weather, Letras, Numeros, Caras, Varios };
TImageList CrearListaImagenes(ListaImagenes lista);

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
    // Hidden media player of the sounds, made on the first sound.
    QMediaPlayer* MediaPlayer1 = nullptr;
    // The events table (data/EventsData.dat, 8 columns, 601 rows).
    TIxoStringGrid IxoStringGridEventsData;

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

    // --- picture lists the other tabs draw in grid cells
    TImageList ImageListPaises;         // flags by country id, 20 x 12
    TImageList ImageListEspecialidades; // by speciality code, 0 none
    TImageList ImageListLesiones;       // 0 bruised, 1 injured
    TImageList ImageListTarjetas;       // one, two, three cards
    TImageList ImageListPartido;        // match kinds, goal, chance, pitch
    TImageList ImageListWeather;        // by the game's weather id
    TImageList ImageListIconosLetras;   // "0", "A".."F", "A1".."Z1"
    TImageList ImageListIconosNumeros;  // "0".."9"
    TImageList ImageListIconosCaras;    // "0".."13"
    TImageList ImageListVarios;         // stars, transfer mark, limits, mother club

    // --- creation and settings
    void FormCreate();
    void LeerIni();
    void LeerFormulas();
    void LeerIdioma();
    // Writes the general settings to the ini; to disk only with a team id.
    void GuardarDatos();
    // The training slider of a training type name (the stamina slider when
    // no training text equals the name).
    QSlider* SemanasEntrenoTrackBar(const QString& nombreEntrenamiento) const;

    // --- handlers
    void TabControlFormulasChange();
    void RadioGroupTacticaClick();
    void BitBtnActualizarClick();
    void BitBtnRestaurarClick();
    void BitBtnActualizarEntrClick();
    void BitBtnRestaurarEntrClick();
    void TrackBarAlarmaChange();
    void ComboBoxIdiomaChange();
    // Key filter of the six percentage edits: the key to accept, or a null
    // QChar to discard it (whole numbers up to 100, and ".").
    QChar EditDecrementWingerBackKeyPress(QLineEdit* sender, QChar tecla);
    void ComboBoxIPChange();
    // Shared change handler of every slider: its label shows the value.
    void TrackBarChange(QSlider* sender);

    // --- shared services
    // Plays sounds/chance.wav for "AlarmaFinTransferencia" and
    // sounds/goal.wav for "AlarmaFinDescarga" for that many milliseconds;
    // any other name, a missing file, no audio device or any error: silence.
    void EjecutarSonido(const QString& nombreSonido, int milisegundos);
    // The sound file of a sound name; empty for a name that has none.
    static QString ArchivoSonido(const QString& nombreSonido);
    // Starts a program with an argument vector (never a shell), in the
    // program's own folder, and waits for it at most `limiteMs` without
    // processing window messages; a program still running then is ended.
    // True when the program was started.
    static bool ExecAndWait(const QString& programa, const QStringList& argumentos = QStringList(),
                            int limiteMs = EsperaProcesoPorDefectoMs);
    // Class text of a match event type ('a,b,c,d,e,f,'); empty when none.
    QString EventoClase(const QString& tipoEvento);
    // The events table looked up by type; follows every change of the table.
    const TIndiceClases& IndiceEventos();
    // Writes one of the program's own XML files in the game's document
    // shape through the data module's XMLDocumentMS. A relative path is
    // taken from the program folder. Errors are swallowed.
    void CrearFicheroXml(const QString& nombreFichero, const QString& ruta);
    // Gives a document the header of the program's own files (FileName
    // nombreFichero + ".dnv", Version, UserID, FetchedDate, ActionType and,
    // but for "leaguefixtures", the club's Team with TeamID and TeamName).
    void CabeceraFicheroXml(XmlDocument& documento, const QString& nombreFichero) const;
    // Loads a grid from a table file (path relative to the program folder)
    // of any row count; nothing when the file is missing. The grid's errors
    // reach the caller.
    static void CargarIxoStringGrid(TIxoStringGrid& grid, const QString& ruta);
    // Fills a combo with the level names Skill0 .. Skill<n>, none chosen.
    static void CargarComboBoxSkills(QComboBox* combo, int nivelMaximo);
    // Fills a combo with the 19 position names of a match, none chosen.
    static void CargarComboBoxPosicionesPartido(QComboBox* combo);
    // Saves a grid as a minimal BIFF worksheet, one label per cell, column
    // by column. Raises EInOutError when the file cannot be written.
    static bool SaveAsExcelFile(const TIxoStringGrid& grid, const QString& ruta);
    // The worksheet's bytes, as SaveAsExcelFile writes them.
    static QByteArray LibroExcel(const TIxoStringGrid& grid);
    // Appends one label record (row, column, text) to the worksheet bytes.
    static void XlsWriteCellLabel(QByteArray& flujo, quint16 columna, const QString& texto, quint16 fila);

private:
    TIndiceClases indiceEventos_;
    quint64 cambiosIndiceEventos_ = ~quint64(0);
    void CrearControles();
    void ConectarHandlers();
    QSlider* CrearSlider(int minimo, int maximo);
    // The weight row shown by the chosen tab and variant; -1 when none.
    int FilaPesosElegida() const;
    bool PreguntarRestaurar() const;
    void CargarTablaEventos();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QAudioOutput* salidaAudio_ = nullptr;
    std::array<QSlider*, 8> slidersPesos_{};
    std::array<QSlider*, 8> slidersEntrenamiento_{};
    std::array<QLineEdit*, 6> editsDecrement_{};
    // True while the settings are put on the controls: the handlers then
    // only show values and save nothing.
    bool leyendo_ = false;
};

extern TFOptions* FOptions;
