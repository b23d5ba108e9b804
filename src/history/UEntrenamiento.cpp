#include "UEntrenamiento.h"

#include "gui/GridView.h"

TFEntrenamiento* FEntrenamiento = nullptr;

TFEntrenamiento::TFEntrenamiento(QWidget* parent) : QWidget(parent)
{
    IxoStringGridEntrenamiento = new TIxoStringGridView(ColEntrenamiento::Columnas, 2, 0, 1, this);
    IxoStringGridEntrenamiento->setGeometry(5, 5, 990, 400);
    IxoStringGridEntrenamiento->Grid().Encryption = false;
    FormCreate();
}

TFEntrenamiento::~TFEntrenamiento() = default;

void TFEntrenamiento::FormCreate()
{
    try {
        tablas_.Cargar(IxoStringGridEntrenamiento->Grid(), RutaEntrenamiento::Training);
        GuardarDatos();
    } catch (...) {
        // The creation ends at the failing step.
    }
}

void TFEntrenamiento::GuardarDatos()
{
    tablas_.Guardar(IxoStringGridEntrenamiento->Grid());
}

void TFEntrenamiento::ComboBoxEntrenamientoChange(QObject*)
{
    GuardarDatos();
}

void TFEntrenamiento::SubidasEntrenoJugadores() {}
void TFEntrenamiento::EdadJugadoresEntrenamiento() {}
