#pragma once
// The Experience tab: how far every player of the squad is from his next
// experience level. It counts the matches he played since his last recorded
// experience increase by kind, weights them with the user's values and shows
// the sum as points and as a share of the user's threshold, beside the
// points his last increase took. Built each time its tab is entered and
// destroyed when the tab is left; it reads data/Players.dat,
// data/ChangesExperience.dat and data/Output.dat and writes only its six
// settings.

#include <QString>
#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class TIxoStringGrid;
class TIxoStringGridView;

// Number texts of the tab's columns: right-aligned with leading blanks, so
// the grid's text sort gives numeric order.
namespace TextosExperiencia {
// A match count (columns 8 to 12).
QString Cuenta(qint64 n);
// Points with one decimal, their leading blanks shortened by `recorte`
// (6 for the points since the last increase, 3 for those of the last one).
QString Puntos(double puntos, int recorte);
// A share of the threshold, rounded, followed by " %".
QString Porcentaje(double porcentaje);
} // namespace TextosExperiencia

class TFExperiencia : public QWidget {
    Q_OBJECT
public:
    explicit TFExperiencia(QWidget* parent = nullptr);
    ~TFExperiencia() override;

    TIxoStringGridView* IxoStringGridExperiencia;
    QWidget* Panel1;
    QLabel* Label1;
    QSlider* TrackBarSubidaExperiencia;
    QLabel* LabelSubidaExperiencia;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QSlider* TrackBarAmistoso;
    QLabel* LabelAmistoso;
    QLabel* Label4;
    QSlider* TrackBarAmistosoInternacional;
    QLabel* LabelAmistosoInternacional;
    QLabel* Label6;
    QSlider* TrackBarLiga;
    QLabel* LabelLiga;
    QLabel* Label8;
    QSlider* TrackBarCalificacion;
    QLabel* LabelCalificacion;
    QLabel* Label10;
    QSlider* TrackBarCopa;
    QLabel* LabelCopa;
    QPushButton* BitBtnRestaurar;

    void FormCreate();
    void LeerIni();
    void GuardarDatos();
    void CompletarJugadores();
    void CompletarSubidas();
    void CompletarPartidos();
    void Suma();
    void Porcentaje();
    void UltimaSubida();
    void OrdenarPorLiderazgo(TIxoStringGrid& grid, int columna, bool ascendente);
    void OrdenarPorPlayerID(TIxoStringGrid& grid, int columna, bool ascendente);
    void TrackBarSubidaExperienciaChange();
    void TrackBarPesoChange(QSlider* barra, QLabel* etiqueta);
    void BitBtnRestaurarClick();
    void IxoStringGridExperienciaClick();
    void IxoStringGridExperienciaMouseUp(int x, int y);
    void LeerIdioma();

private:
    // The five weights as their labels show them.
    std::array<double, 5> Pesos() const;
    bool cargando_ = false;
};

extern TFExperiencia* FExperiencia;
