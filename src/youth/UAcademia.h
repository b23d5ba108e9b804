#pragma once
// The Youth tab: the club's youth academy. Its players with their skill
// limits, personal data, comments, match output, training counts and best
// rating per position; the next youth matches with the sent line-up; the
// scouts and their offers; the youth trainer and the weekly training.
//
// The academy's tables and comment texts are kept by the table store for
// the whole run; the tab is built from them at each visit, and every change
// it makes is saved at once. The download hands the academy its new data
// through CargarNuevosAntiguosJugadores (no form needed) and, on a form
// never shown, IncorporarJuvenilesEntrenamiento and
// IncorporarJuvenilesRendimiento.
//
// The implementation is split by concern: UAcademia.cpp (frame, creation,
// texts, download hand-offs), UAcademiaJugadores.cpp (player lists, limits,
// former players, best rating per position), UAcademiaDetalles.cpp (a
// player's personal data, comments, output and training page),
// UAcademiaPartidos.cpp (next youth matches and the line-up),
// UAcademiaOjeadores.cpp (scouts and offers), UAcademiaEntrenamiento.cpp
// (trainer and weekly training), UAcademiaPintar.cpp (sorting and painting).

#include "foundation/IxoStringGrid.h"
#include "youth/IndiceJugadores.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QBrush;
class QLineEdit;
class QPainter;
class QRect;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class TIxoStringGridView;

// Set while stored settings are put into the tab's controls, so their
// handlers neither save them back nor redraw.
extern bool CargandoAjustesAcademia;
// The direction of the tab's next header sort (the first one of a run is
// descending); every header sort of the tab flips it.
extern bool OrdenAscendenteAcademia;

class TFAcademia : public QWidget {
    Q_OBJECT
public:
    explicit TFAcademia(QWidget* parent = nullptr);
    ~TFAcademia() override;

    static constexpr int NumeroHabilidades = 7;

    // --- heading and pages
    QLabel* LabelJuvenilesNombre;
    QLabel* LabelJuvenilesTeamID;
    // The lasting notice of the academy's files that could not be read.
    QLabel* AvisoTablas;
    QTabWidget* PageControlAcademia;
    QTabWidget* PageControlJugadores;
    QTabWidget* PageControlDetallesJugadores;
    QWidget* TabSheetJugadores;
    QWidget* TabSheetProximoPartido;
    QWidget* TabSheetOjeadores;
    QWidget* TabSheetEntrenamiento;
    QWidget* TabSheetLimites;
    QWidget* TabSheetJugadores1;
    QWidget* TabSheetJugadores2;
    QWidget* TabSheetDatosPersonales;
    QWidget* TabSheetComentarios;
    QWidget* TabSheetRendimiento;
    QWidget* TabSheetLimite;
    QWidget* TabSheetEntreno;

    // --- player lists
    TIxoStringGridView* IxoStringGridAcademiaJugadores;   // 39 columns
    TIxoStringGridView* IxoStringGridAcademiaLimites;     // 46 columns
    TIxoStringGridView* IxoStringGridAcademiaExJugadores; // 26 columns
    QLabel* LabelTotalJugadores;
    QLabel* LabelMediaEdad;
    QLabel* LabelTotalJugadoresTitulo;
    QLabel* LabelMediaEdadTitulo;
    QGroupBox* GroupBoxMostrar2;
    // The limits table (data/AcademyLimits.dat) as read at creation.
    TIxoStringGrid IxoStringGridAcademiaLimiteDetalle{48, 1, 0, 0};
    // The position columns shown (one box per position, keeper first).
    std::array<QCheckBox*, 19> CheckBoxPosiciones{};

    // --- personal data
    QLineEdit* EditNumero;
    QLineEdit* EditNombre;
    QComboBox* ComboBoxNacionalidad;
    QLabel* ImageNacionalidad;
    QLineEdit* EditPlayerID;
    QLineEdit* EditCumpleanos;
    QLineEdit* EditEdad;
    QLineEdit* EditNacimiento;
    QLineEdit* EditPromocion;
    QToolButton* SpeedButtonDate; // date to season-week for EditPromocion
    QComboBox* ComboBoxEspecialidad;
    QComboBox* ComboBoxIconosCaras;
    QPushButton* BitBtnActualizar;
    // --- comments
    QLineEdit* EditComentariosNombre;
    QLineEdit* EditComentariosPlayerID;
    QPlainTextEdit* MemoComentarios;
    QPlainTextEdit* MemoComentarios2;
    QPushButton* BitBtnComentariosActualizar;
    // --- output
    QLineEdit* EditRendimientoNombre;
    QLineEdit* EditRendimientoPlayerID;
    TIxoStringGridView* IxoStringGridJuvenilesRendimiento;
    // --- limit detail: goalkeeping, defending, playmaking, winger, scoring,
    // passing, set pieces
    QLineEdit* EditLimiteNombre;
    QLineEdit* EditLimitePlayerID;
    std::array<QComboBox*, NumeroHabilidades> ComboBoxLimAct{};
    std::array<QComboBox*, NumeroHabilidades> ComboBoxLimMax{};
    std::array<QComboBox*, NumeroHabilidades> ComboBoxLimSit{};
    std::array<QGroupBox*, NumeroHabilidades> GroupBoxLimites{};
    QPushButton* BitBtnLimActualizar;
    // --- the player's training page
    TIxoStringGridView* IxoStringGridJuvenilesEntrenoDetalles;

    // --- next matches
    TIxoStringGridView* IxoStringGridProximoPartido;
    QWidget* PanelCabecera;
    QWidget* PanelAlineacion;
    QLabel* LabelPartido;
    QLabel* LabelMatchID;
    QLabel* LabelEstadio;
    QLabel* LabelFecha;
    QLabel* LabelEquipos;
    QLabel* LabelEquiposID;
    QLabel* LabelFormacion;
    // The places of the pitch by role id: the name, the behaviour (none for
    // the keeper and the places off the field) and the position label.
    struct TPuestoCampo {
        QLabel* nombre = nullptr;
        QLabel* comportamiento = nullptr;
        QLabel* posicion = nullptr;
    };
    QMap<int, TPuestoCampo> PuestosCampo;

    // --- scouts
    QTabWidget* PageControlOjeadores;
    QWidget* TabSheetOjeadoresOfertas;
    TIxoStringGridView* IxoStringGridAcademiaOjeadores;
    TIxoStringGridView* IxoStringGridOjeadoresOfertas;
    QPlainTextEdit* MemoOjeadoresOferta;
    QLineEdit* EditNombreOjeador;
    QLineEdit* EditLlamadaOjeador;
    QLineEdit* EditEdadOjeador;
    QComboBox* ComboBoxPosicionOjeador;
    QComboBox* ComboBoxPaisOjeador;
    QLabel* ImagePaisOjeador;
    QLineEdit* EditRegionOjeador;
    QPushButton* BitBtnAnadirOjeador;
    QPushButton* BitBtnActualizarOjeador;
    QPushButton* BitBtnBorrarOjeador;
    QLineEdit* EditOjeadoresOfertaNombre;
    QComboBox* ComboBoxOjeadoresOfertaAnadir;
    QLineEdit* EditOjeadoresOfertaPromocion;
    QToolButton* SpeedButton1; // date to season-week for EditOjeadoresOfertaPromocion
    QComboBox* ComboBoxOjeadoresOfertaPosicionAnadir;
    QComboBox* ComboBoxOjeadoresOfertaPaisAnadir;
    QLabel* ImageOjeadoresOfertaAnadir;
    QLineEdit* EditOjeadoresOfertaRegionAnadir;
    QPlainTextEdit* MemoOjeadoresOfertaAnadir;
    QComboBox* ComboBoxOjeadoresOfertaAnadir1;
    QComboBox* ComboBoxOjeadoresOfertaAnadir2;
    QComboBox* ComboBoxOjeadoresOfertaPromocionAnadir;
    QLineEdit* EditOjeadoresOfertaNombreAnadir;
    QLabel* Label79;
    QPushButton* BitBtnOjeadoresOfertaAnadir;
    QPushButton* BitBtnOjeadoresOfertaBorrar;

    // --- trainer and training
    QTabWidget* PageControlJuvenilesEntrenamiento;
    QWidget* TabSheetEntrenamientoActual;
    QGroupBox* GroupBoxEntrenamiento1;
    QGroupBox* GroupBoxEntrenamiento2;
    TIxoStringGridView* IxoStringGridEntrenador;
    TIxoStringGridView* IxoStringGridJuvenilesEntrenamiento;
    QLineEdit* EditEntrenador;
    QComboBox* ComboBoxEntrenamiento1;
    QComboBox* ComboBoxEntrenamiento2;
    QPushButton* BitBtnEntrenadorActualizar;
    QLineEdit* EditEntrenamientoSemana;
    QPushButton* BitBtnEntrenamientoComentariosActualizar;
    QPlainTextEdit* MemoEntrenamientoComments;
    QLineEdit* EditEntrenamientoFecha;
    QCheckBox* CheckBoxEntrenamiento;
    QLineEdit* EditJuvenilesEntrenamiento;
    QLineEdit* EditJuvenilesValoracionEntrenamiento;
    std::array<QLineEdit*, 8> EditJuvenilesEntrenamientoPos{};
    QSlider* TrackBarJuvenilesTipoPartido2;
    QSlider* TrackBarJuvenilesTipoEntreno2;
    QSlider* TrackBarJuvenilesTipoPosicion2;
    QLabel* LabelJuvenilesTipoPartido2;
    QLabel* Label89;
    QLabel* Label93;
    QPushButton* BitBtnRestaurar;

    // --- settings the tab reads: the youth team's id (digits, or empty
    // while none is configured) and name, the user's country and today's
    // season-week
    static QString IdJuveniles();
    static QString NombreJuveniles();
    static QString PaisAcademia();
    static QString SemanaActualAcademia();
    // Shows the flag of a country index in a picture label.
    static void MostrarBandera(QLabel* imagen, int indice);
    // Saves one of the academy's comment texts over its file (a path below
    // the program folder). A file that exists but could not be read is
    // never written over: the save is refused and reported once.
    static bool GuardarMemoAcademia(const QStringList& memo, QLatin1StringView ruta);
    // Whether a table of the academy could not be read: its file is there
    // but its load failed. Such a table is changed by neither the tab nor
    // the download, so nothing is shown that would be lost at the next start.
    static bool TablaNoLeida(const TIxoStringGrid& grid, QLatin1StringView ruta);
    // Whether a comments file is there but cannot be read.
    static bool MemoNoLeido(QLatin1StringView ruta);
    // Shows the notice naming the files that could not be read and turns off
    // the controls that would change them.
    void MostrarTablasNoLeidas();

    // --- frame
    void FormCreate();
    void LeerIdioma();
    void IniciarJugadores();
    int ComprobarTextoEnLista(QComboBox* combo) const;
    // The key filter of the number edits (the scout's age): digits only, up
    // to 1 000 000 000; a null character drops the key.
    static QChar EditPlayerIDKeyPress(const QString& texto, QChar tecla);
    // Draws item n of the face combo: its rectangle filled with the brush
    // and face picture n at the top left (none past the pictures).
    void ComboBoxIconosCarasDrawItem(QPainter& lienzo, int indice, const QRect& rect, const QBrush& fondo) const;
    void ComboBoxOjeadoresOfertaAnadirChange(QComboBox* combo);
    // A combo that takes only texts of its list: any other is emptied.
    void ComboBoxEntrenamiento1Change(QComboBox* combo);
    void PageControlJugadoresChange();

    // --- download hand-offs
    // Merges data/Xml/<youth team>/playersYouth.xml into the academy's
    // players and limits tables and saves them; needs no form. Returns why
    // a document was refused or could not be merged (empty when it was, or
    // when there is none).
    static QString CargarNuevosAntiguosJugadores();
    // Add the youth team's line-up of a finished match to the training
    // occurrences (with the trainings chosen on this form) and to the match
    // output table, and save them.
    void IncorporarJuvenilesEntrenamiento(const QString& idPartido);
    static void IncorporarJuvenilesRendimiento(const QString& idPartido);
    static void IncorporarJuvenilesEntrenamientos(const QString& clase, const QString& codigo, const QString& idPartido);
    // The download's import of one finished youth match: the training
    // occurrences with the trainings of the trainer table's newest week
    // (those a new form's selectors show), then the match output. Needs no
    // form, so a download of many matches does not build the tab for each.
    // False when a table it changed could not be saved (reported by the
    // table store).
    static bool IncorporarJuvenilesPartido(const QString& idPartido);

    // --- player lists
    void CargarTablaJugadores(TIxoStringGrid& grid);
    void CargarJugadores();
    void CargarLimites();
    void CargarFicheroJugadoresJuvenilesLimites();
    void CargarLimiteComboSituacion(QComboBox* combo);
    void CargarDetallesLimite(const QString& id);
    void BitBtnLimActualizarClick();
    void BorrarLimite();
    void CargarTablaExJugadores();
    void CargarTablaPosiciones();
    void MostrarColumnasJuvenilesPosiciones();
    void CargarColumnasJuvenilesPosiciones();
    void GuardarColumnasJuvenilesPosiciones();
    void CheckBox20Click();

    // --- details
    void IxoStringGridAcademiaJugadoresClick(TIxoStringGridView* lista);
    void EditNombreChange();
    void ComboBoxNacionalidadChange();
    void BitBtnActualizarClick();
    // The date buttons: a date typed in the date-to-season-week dialog
    // becomes the promotion week, or the offer's week.
    void SpeedButtonDateClick();
    void SpeedButton1Click();
    void EditComentariosPlayerIDChange();
    void BitBtnComentariosActualizarClick();
    void CargarTablaRendimiento(const QString& id, TIxoStringGrid& grid) const;
    void BorrarDatosPersonales();
    void BorrarComentarios();
    void BorrarRendimiento();
    void CargarEntrenoJuvenilesDetalle(const QString& id);
    void BorrarEntrenoJuvenilesDetalle();

    // --- next matches
    // The youth team's coming matches of today's list (while weeks wait,
    // the newest week's stored), earliest first.
    void CargarProximosPartidosTabla();
    void CargarProximosPartidosAlineacion();
    void LimpiarProximaAlineacion();
    void MostrarProximaAlineacion();
    void CargarPosicionesProximoPartido();

    // --- scouts
    void CargarTablaOjeadores();
    void CargarTablaOjeadoresOfertas();
    void BorrarDatosOjeadores();
    void BorrarDatosOjeadoresOferta();
    void BorrarDatosOjeadoresOfertaAnadir();
    void IxoStringGridAcademiaOjeadoresClick();
    void IxoStringGridOjeadoresOfertasClick();
    void EditNombreOjeadorChange();
    void ComboBoxPaisOjeadorChange();
    void ComboBoxOjeadoresOfertaPaisAnadirChange();
    void ComboBoxOjeadoresOfertaPromocionAnadirChange();
    void BitBtnAnadirOjeadorClick();
    void BitBtnActualizarOjeadorClick();
    void BitBtnBorrarOjeadorClick();
    void BitBtnOjeadoresOfertaAnadirClick();
    void BitBtnOjeadoresOfertaBorrarClick();

    // --- trainer and training
    void CargarTablaEntrenador();
    void CargarTablaEntrenamiento();
    void CargarJuvenilEntrenamiento(const QString& id, TIxoStringGrid& grid, int fila) const;
    void CargarDatosDefectoJuvenilesEntrenamiento();
    void GuardarDatosDefectoJuvenilesEntrenamiento();
    void BitBtnEntrenadorActualizarClick();
    void IxoStringGridEntrenadorClick();
    void EditEntrenamientoSemanaChange();
    void BitBtnEntrenamientoComentariosActualizarClick();
    void IxoStringGridJuvenilesEntrenamientoClick();
    void BitBtnRestaurarClick();
    void TrackBarChange(QSlider* barra, QLabel* etiqueta);
    QString BuscarEntrenamientoJugador(const QString& texto) const;

    // --- sorting and painting
    void IxoStringGridAcademiaJugadoresMouseUp(TIxoStringGridView* lista, int x, int y);
    void IxoStringGridAcademiaOjeadoresMouseUp(int x, int y);
    void IxoStringGridJuvenilesEntrenamientoMouseUp(int x, int y);

private:
    void CrearPaginaJugadores();
    void CrearPaginaDetalles();
    void CrearPaginaProximoPartido();
    void CrearPaginaOjeadores();
    void CrearPaginaEntrenamiento();
    void ConectarPintores();
    // The match output and training occurrences tables' rows by player id,
    // built at each rebuild of the player lists.
    TIndiceJugadores indiceRendimiento_;
    TIndiceJugadores indiceSemanas_;
    // The totals panel and the players page's layout it moves into.
    QWidget* panelSuma_ = nullptr;
    QVBoxLayout* panelJugadores_ = nullptr;
    // Captions of the editors.
    std::array<QLabel*, 10> etiquetasDatos_{};
    QLabel* etiquetaInicial_ = nullptr;
    QLabel* etiquetaEntreno_ = nullptr;
    std::vector<QLabel*> etiquetasLimite_;
    std::vector<QLabel*> etiquetasOjeador_;
    std::vector<QLabel*> etiquetasOferta_;
    std::vector<QLabel*> etiquetasEntrenador_;
    std::vector<QLabel*> etiquetasPesos_;
};

extern TFAcademia* FAcademia;
