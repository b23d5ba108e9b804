#pragma once
// The National team tab: the senior and under-20 national teams of the
// user's country (details, trainer, squad with totals, next opponent, next
// match and last matches) and, for a user who coaches a national team, the
// coach section with its download, players, club and next-opponent pages.
// Built each time its tab is entered and destroyed when the tab is left; it
// reads the documents again at each creation and change of page and writes
// no table.
//
// USeleccion.cpp: creation, texts, pages and panels; USeleccionJugadores.cpp:
// the player grids and the rating panel; USeleccionDescarga.cpp: the
// national-coach download.

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class TDescargaSeleccionador;
class TIxoStringGridView;

class TFSeleccion : public QWidget {
    Q_OBJECT
public:
    explicit TFSeleccion(QWidget* parent = nullptr);
    ~TFSeleccion() override;

    // One details panel: the team, its trainer, levels and supporters. The
    // country pages and the coach section share the first; the next-opponent
    // sub-page holds the second.
    struct TPanelDetalles {
        QWidget* Panel = nullptr;
        QLabel* LabelEquipo = nullptr;
        QLineEdit* EditEquipoID = nullptr;
        QLabel* LabelSeleccionador = nullptr;
        QLabel* LabelRanking = nullptr;
        QLabel* LabelWeb = nullptr;
        QLabel* ImagePais = nullptr;
        QGroupBox* GroupBoxNTEntrenador = nullptr;
        QLineEdit* EditSeleccionadorNombre = nullptr;
        QLineEdit* EditSeleccionadorNivel = nullptr;
        QLineEdit* EditSeleccionadorLiderazgo = nullptr;
        QLineEdit* EditSeleccionadorTipo = nullptr;
        QLabel* LabelEspiritu = nullptr;
        QLabel* LabelConfianza = nullptr;
        QGroupBox* GroupBoxFormaciones = nullptr;
        std::array<QLabel*, 6> LabelFormacion{};
        QLabel* LabelSupporters = nullptr;
        QLabel* LabelSupportersClub = nullptr;
        // Captions: team, team id, coach, web, trainer name, level,
        // leadership, type, self-confidence, morale, supporters, fan club,
        // rank.
        std::array<QLabel*, 13> Titulos{};
    };

    // A totals panel below a players grid: captions and values of number of
    // players, total TSI, average TSI, total salary, average salary,
    // average form, average experience, average age.
    struct TPanelTotales {
        QWidget* Panel = nullptr;
        std::array<QLabel*, 8> Titulos{};
        std::array<QLabel*, 8> Valores{};
    };

    // --- pages
    QTabWidget* PageControlSeleccion;
    QWidget* TabSheetNTPais;
    QWidget* TabSheetNTSeleccionador;
    QTabWidget* PageControlSelecciones;
    QWidget* TabSheetNT;
    QWidget* TabSheetU20;
    QTabWidget* PageControlSubSelecciones;
    QWidget* TabSheetJugadores;
    QWidget* TabSheetProximoRival;
    QWidget* TabSheetUltimosPartidos;
    QTabWidget* PageControlSeleccionador;
    QWidget* TabSheetSeleccConexion;
    QWidget* TabSheetSeleccJugadores;
    QWidget* TabSheetSeleccClub;
    QWidget* TabSheetSeleccProximoRival;
    QLabel* Label1; // the coach section's banner

    // --- panels
    TPanelDetalles PanelSeleccionDetalles;
    TPanelDetalles PanelDetalles2;
    TPanelTotales PanelTotalesSeleccion;
    TPanelTotales PanelTotales2; // only the number of players is shown
    TPanelTotales PanelTotales;  // the coach's players
    QLabel* LabelPartidoID;
    QLabel* LabelFecha;
    QLabel* LabelTipoPartido;
    std::array<QLabel*, 3> TitulosPartido{};

    // --- grids
    TIxoStringGridView* IxoStringGridSeleccionJugadores;
    TIxoStringGridView* IxoStringGridJugadores2;
    TIxoStringGridView* IxoStringGridSeleccionUltimosPartidos;
    TIxoStringGridView* IxoStringGridJugadores;
    TIxoStringGridView* IxoStringGridDiferencias;

    // --- coach connection page
    QComboBox* ComboBoxSeleccion;
    QLabel* ImageNacionalidad;
    QLineEdit* EditSeleccionID;
    QPushButton* BitBtnConectar;
    // Stops a running download (shown only then).
    QPushButton* ButtonParar;
    QProgressBar* ProgressBarDescarga;
    QLabel* LabelProgreso;

    // --- rating panel of the coach's players page
    QSplitter* Splitter1;
    // Experience, form, stamina, playmaking, winger, scoring, keeper,
    // passing, defending, set pieces; item i stands for level i + 1.
    std::array<QComboBox*, 10> ComboNiveles{};
    std::array<QLabel*, 10> TitulosNiveles{};
    QLabel* LabelBestPosition;
    QLabel* LabelPosicion;
    // The 19 positions in the order of the ratings, with their captions.
    std::array<QLabel*, 19> LabelsValorPosicion{};
    std::array<QLabel*, 19> LabelsTituloPosicion{};
    QLabel* LabelDiferencias;

    // --- creation and texts
    void FormCreate();
    void LeerIdioma();

    // --- filling (prefix: "NT", "U20", or the coach's folder + "/national"
    // or "/nextOpponent")
    void CompletarDatosInicialesSeleccion(const QString& prefijo);
    void CompletarPanelDatosSeleccion(const QString& detalles, const QString& entrenador);
    void CompletarPanelDatosSeleccion2(const QString& detalles, const QString& entrenador);
    void CompletarDatosProximoPartido(const QString& partidos);
    void CompletarSeleccionUltimosPartidos(const QString& partidos);
    void CompletarDatosInicialesSeleccionador();
    void ComboBoxSeleccionChange();
    void CompletarClub();
    void CompletarProximoRival();
    void MostrarSeleccionador();

    // --- page changes
    void PageControlSeleccionChange();
    void PageControlSeleccionesChange();
    void PageControlSeleccionadorChange();

    // --- player grids and rating panel (USeleccionJugadores.cpp)
    void IxoStringGridJugadoresClick();
    void HallarFormulas();
    void IxoStringGridDiferenciasClick();
    void IxoStringGridSeleccionJugadoresMouseUp(TIxoStringGridView* vista, int x, int y);
    void LabelUrlClick(const QLabel* etiqueta);
    void IniciarSeccionTablaJugadores();

    // --- national-coach download (USeleccionDescarga.cpp)
    void BitBtnConectarClick();
    void ButtonPararClick();
    // True while the download runs.
    bool DescargaEnCurso() const { return descarga_ != nullptr; }

Q_SIGNALS:
    // The national-coach download has ended.
    void DescargaTerminada();

protected:
    // A click on a home-page label opens it.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The player id of the player the rating panel shows; empty before a
    // click.
    QString jugadorPanel_;
    void CrearControles();
    QWidget* CrearPanelDetalles(TPanelDetalles& panel);
    QWidget* CrearPanelTotales(TPanelTotales& panel);
    QWidget* CrearPaginaJugadoresSeleccionador();
    QWidget* CrearPaginaConexion();
    void LeerIdiomaDetalles(TPanelDetalles& panel);
    void LeerCabeceras(TIxoStringGridView* grid, bool columna36Equipo);
    void ConfigurarGrids();
    void ConfigurarGridJugadores(TIxoStringGridView* grid);
    void MostrarDatos(TPanelDetalles& panel, const QString& detalles, const QString& entrenador);
    void CompletarTotales(const TIxoStringGridView* grid, TPanelTotales& panel);
    // Moves the details panel (and the sub-pages when asked) onto a page.
    void MoverPaneles(QWidget* pagina, bool subPaginas);
    QString RutaPrefijo(const QString& prefijo) const;
    // The coach's folder; empty when no national team is known.
    QString CarpetaCoach() const;
    void PasoDescarga();
    void FinDescarga();

    std::unique_ptr<TDescargaSeleccionador> descarga_;
    QTimer* temporizador_ = nullptr;
};

extern TFSeleccion* FSeleccion;
