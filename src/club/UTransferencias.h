#pragma once
// The Transfers tab: a watch list of players offered on the game's transfer
// market (data/Transfers.dat). A player's transfer-list page, copied from
// the browser and pasted here, fills the editor; the tab rates him for every
// position, and the user adds him to the list, replaces his entry or deletes
// one. While the tab is open an alarm announces a listed player a chosen
// number of minutes before his deadline. Built each time its tab is entered
// and destroyed when the tab is left.

#include "squad/TablasFormulario.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTimer;
class TIxoStringGridView;

namespace RutaTransferencias {
inline const QString Tabla = QStringLiteral("data/Transfers.dat");
} // namespace RutaTransferencias

class TFTransferencias : public QWidget {
    Q_OBJECT
public:
    explicit TFTransferencias(QWidget* parent = nullptr);
    ~TFTransferencias() override;

    // --- the list
    // The lasting notice shown while the list's file could not be read.
    QLabel* AvisoTabla;
    QWidget* PanelGrid;
    QSplitter* Splitter1;
    TIxoStringGridView* IxoStringGrid1;

    // --- the editor
    QLineEdit* EditNombre;
    QLineEdit* EditPlayerID;
    QLineEdit* EditEdad;
    QComboBox* ComboBoxNacionalidad;
    QComboBox* ComboBoxRol;
    QLineEdit* EditFecha;
    QLineEdit* EditValor;
    QLineEdit* EditSalario;
    QComboBox* ComboBoxEspecialidad;
    QLineEdit* EditTarjetas;
    QLineEdit* EditLesiones;
    QLineEdit* EditNotas;
    QComboBox* ComboBoxLiderazgo;
    QComboBox* ComboBoxCaracter;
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
    QPushButton* ButtonAnadir;
    QPushButton* ButtonReemplazar;
    QPushButton* ButtonBorrar;

    // --- ratings per position
    QComboBox* ComboBoxFormaNoReal;
    QLabel* LabelPosicion;
    // Keeper first, in the order of the rating weights.
    std::array<QLabel*, 19> LabelsPosiciones{};

    // The paste area and the colour helps, a page each.
    QTabWidget* PestanasDetalles;

    // --- the paste area
    QGroupBox* GroupBox2;
    QButtonGroup* RadioGroupRol;
    QPlainTextEdit* MemoJugador;
    QPushButton* ButtonIncorporar;

    // --- colour helps: the level helps 1, 2, 5 and 6 (kind, from, to), the
    // speciality help 3 and the leadership help 4
    QGroupBox* GroupBox1;
    std::array<std::array<QComboBox*, 3>, 4> ComboBoxColorNivel{};
    QComboBox* ComboBoxColor31;
    QComboBox* ComboBoxColor41;

    // --- the alarm
    QTimer* TimerAlarma;
    QTimer* TimerFlash;
    QTimer* TimerFlashControl;

    // --- operations
    void FormCreate();
    void FormShow();
    void LeerIdioma();
    // Writes the tab's settings and saves the list.
    void GuardarDatos();
    // Closing the form saves as any change does.
    void FormClose();
    // The splitter between the list and the editor moved: its place is kept.
    void Splitter1Moved();
    // A level box changed: the ratings follow and the tab is saved.
    void ComboBoxExperienciaChange();
    // The 21 level names, and the blank and the ten skill kinds of a help.
    static void CompletarComboHabilidades(QComboBox* combo);
    static void CompletarComboTiposHabilidad(QComboBox* combo);
    // Empties the rows without name or player id and saves.
    void CorregirFilaBlanco();
    void ButtonIncorporarClick();
    void HallarFormulas();
    void CompletarGrid(int fila);
    void ButtonAnadirClick();
    void ButtonReemplazarClick();
    void ButtonBorrarClick();
    void IxoStringGrid1Click();
    void BorrarDetalles();
    void EditNombreChange();
    // A mouse release over the list: blank rows go, and a release on the
    // header sorts by its column, the direction changing every time.
    void IxoStringGrid1MouseUp(int x, int y);
    // A release on the header row sorts by its column when its first player
    // row holds something there.
    void ClicCabecera(int col, int row);
    void IxoStringGrid1DrawCell(QPainter& canvas, int col, int row, const QRect& rect);
    // Derives the columns of the four level helps.
    void DatosColor();
    void ComboBoxColor11Change();
    // The alarm's tick: announces the players whose deadline falls in the
    // minute the lead time reaches.
    void TimerAlarmaTimer();
    // Asks the desktop for the user's attention for that many seconds.
    void FlashBarraTareas(int segundos);
    void TimerFlashTimer();
    void TimerFlashControlTimer();

    // The colour help columns (-1: none), in the order 1, 2, 5, 6.
    const std::array<int, 4>& ColumnasAyuda() const { return columnasAyuda_; }
    // Background of a list cell as the painter gives it (invalid: the
    // grid's own).
    QColor FondoCelda(int col, int row) const;

protected:
    // The tab's showing: blank rows go and the editor shows the current row.
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CrearControles();
    void ConectarHandlers();
    // A list of the editor: as wide as its longest item in every language.
    QComboBox* ComboNivel(QWidget* padre);
    void RellenarNacionalidades();
    void TraducirTabla();
    void LeerAyudas();

    // Whether the list was read from its file: while it was not, nothing
    // that would change it is offered (a save would be refused).
    bool ListaLeida() const;

    TTablasFormulario tablas_;
    // Captions: the editor's 24 labels (the left column, then the right),
    // the positions' abbreviations and the other captions.
    std::array<QLabel*, 24> etiquetasEditor_{};
    std::array<QLabel*, 19> etiquetasPosicion_{};
    QLabel* etiquetaFormaNoReal_ = nullptr;
    QLabel* etiquetaMejor_ = nullptr;
    QGroupBox* grupoRol_ = nullptr;
    QLabel* etiquetaCopiar_ = nullptr;
    QLabel* etiquetaEspecialidad_ = nullptr;
    QLabel* etiquetaLiderazgo_ = nullptr;
    int alturaGrid_ = 290;
    std::array<int, 4> columnasAyuda_{-1, -1, -1, -1};
    int destellos_ = 0;
};

extern TFTransferencias* FTransferencias;

// The header sort's direction, kept for the whole run (false: descending
// first).
extern bool OrdenAscendenteTransferencias;
