#pragma once
// The Arena tab: the club's arena as the last download saved it
// (data/Xml/arena.xml and data/Xml/fans.xml) and the attendance of every
// home match, competition matches in data/Arena1.dat and the others in
// data/Arena2.dat, with the attendance by weather. Built each time its tab
// is entered and destroyed when the tab is left; the tables grow only
// through the download, which builds one never shown for every new home
// match. The shown tab never saves.

#include "club/Estadio.h"
#include "squad/TablasFormulario.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QButtonGroup;
class TIxoStringGridView;

class TFEstadio : public QWidget {
    Q_OBJECT
public:
    explicit TFEstadio(QWidget* parent = nullptr);
    ~TFEstadio() override;

    QGroupBox* GroupBox1; // current capacity
    QLabel* LabelArenaName;
    QLabel* LabelRegionName;
    QLabel* LabelEnConstruccion;
    // The lasting notice of an arena document that is there but could not
    // be read (hidden otherwise).
    QLabel* AvisoDocumento;
    // The lasting notice of an attendance table that is there but could not
    // be read (hidden otherwise); that table's view is then turned off.
    QLabel* AvisoTablas;
    // Captions and counts of terraces, basic, roof, VIP and the total, and
    // each seat type's share.
    std::array<QLabel*, 5> CaptionAsientos{};
    std::array<QLabel*, 5> LabelAsientos{}; // the design's Label6 to Label10
    std::array<QLabel*, 4> LabelPorcentajes{}; // Label13 to Label16
    QLabel* Label11; // rebuilt date caption
    QLabel* Label12; // rebuilt date
    QLabel* Label21; // weekly cost caption
    QLabel* Label23; // weekly cost
    QLabel* Label22; // full income caption
    QLabel* Label24; // full income
    QLabel* LabelLSocios;
    QLineEdit* EditSocios;
    QLabel* Label25;
    QLabel* Label26;
    TIxoStringGridView* IxoStringGridArena1; // data/Arena1.dat
    TIxoStringGridView* IxoStringGridArena2; // data/Arena2.dat
    QGroupBox* RadioGroupPartidosClima;
    QButtonGroup* BotonesClima;
    QCheckBox* CheckBoxExcluir100;
    TIxoStringGridView* IxoStringGridEstadioClima;
    QLabel* Label27;
    std::array<QLabel*, 4> LabelPartidosClima{};

    void FormCreate();
    void LeerIdioma();
    void CompletarDatosEstadio();
    // Adds the club's home match with that id to its table, with the fan
    // mood the download read at its start. Nothing for a match played
    // elsewhere, one whose documents are missing, or a date recorded already.
    void IncluirNuevoPartido(const QString& idPartido, const QString& animoAficionados);
    // The arena's seats become unknown (the arena is still told by its id):
    // a match then takes no capacity from a document of another week.
    void OlvidarAsientos();
    // Saves both attendance tables (those that were read). Raises
    // EInOutError when a file cannot be written.
    void GuardarDatos();
    void RadioGroupPartidosClimaClick();
    void IxoStringGridArena1MouseUp(TIxoStringGridView* vista, int x, int y);

    // The arena as CompletarDatosEstadio read it.
    const TDatosEstadio& Estadio() const { return estadio_; }
    int ItemClima() const;
    void SetItemClima(int item);

private:
    // After a change of language: the fan moods stored in both tables in
    // the current language, saved at once so the change lasts.
    void TraducirAnimos();
    void CrearControles();
    void PintarPartidos(TIxoStringGridView* vista, QPainter& canvas, int col, int row, const QRect& rect);

    TTablasFormulario tablas_;
    TDatosEstadio estadio_;
    bool estadioLeido_ = false;
};

// The direction of the next sort by a heading, for the whole run.
extern bool OrdenAscendenteEstadio;

extern TFEstadio* FEstadio;
