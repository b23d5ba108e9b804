#include "UCanteranos.h"

#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "squad/UEquipo.h"

#include <QComboBox>

TFCanteranos* FCanteranos = nullptr;

TFCanteranos::TFCanteranos(QWidget* parent) : QWidget(parent)
{
    IxoStringGridCanteranos = new TIxoStringGridView(ColCanteranos::Columnas, 2, 0, 1, this);
    IxoStringGridCanteranos->setGeometry(5, 5, 990, 290);
    TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    squad.Encryption = false;
    squad.SortByFixedCol = true;
    squad.CaseSensitive = false;
    squad.BlanksDown = true;
    IxoStringGridCanteranosGastos2 = new TIxoStringGridView(2, 2, 0, 1, this);
    IxoStringGridCanteranosGastos2->setGeometry(5, 300, 200, 300);
    IxoStringGridCanteranosGastos2->Grid().Encryption = false;
    ComboBoxRol = new QComboBox(this);
    ComboBoxRol->setGeometry(220, 300, 150, 24);
    FormCreate();
}

TFCanteranos::~TFCanteranos() = default;

void TFCanteranos::FormCreate()
{
    try {
        tablas_.Cargar(IxoStringGridCanteranos->Grid(), RutaCanteranos::YouthSquad);
        tablas_.Cargar(IxoStringGridCanteranosGastos2->Grid(), RutaCanteranos::YouthCosts);
        LeerIdioma();
        IxoStringGridCanteranos->Grid().SortByColumn(ColCanteranos::Promocion, false);
        IxoStringGridCanteranosGastos2->Grid().SortByColumn(0, false);
        GuardarDatos();
    } catch (...) {
        // The creation ends at the failing step.
    }
}

void TFCanteranos::LeerIdioma()
{
    const QString youth = QStringLiteral("Youth");
    ComboBoxRol->clear();
    ComboBoxRol->addItem(TextoIdioma(youth, QStringLiteral("Role1"), QStringLiteral("Plumber")));
    for (int k = 2; k <= 5; ++k)
        ComboBoxRol->addItem(TextoIdioma(youth, QStringLiteral("Role") + QString::number(k)));
}

void TFCanteranos::GuardarDatos()
{
    tablas_.Guardar(IxoStringGridCanteranos->Grid());
    tablas_.Guardar(IxoStringGridCanteranosGastos2->Grid());
}

void TFCanteranos::NuevoCanterano(const QString& idJugador)
{
    if (EsPrimeraEjecucion || !FEquipo)
        return;
    const TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
    if (jugadores.RowCount() <= 2)
        return;
    int origen = -1;
    for (int fila = 1; fila < jugadores.RowCount() && origen < 0; ++fila)
        if (jugadores.Cells(ColJugadores::PlayerID, fila) == idJugador)
            origen = fila;
    if (origen < 0)
        return;
    const auto jugador = [&](int col) { return jugadores.Cells(col, origen); };
    TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    const int fila = squad.RowCount() - 1;
    squad.SetCells(ColCanteranos::Rol, fila, TextoIdioma(QStringLiteral("Youth"), QStringLiteral("Role1"), QStringLiteral("Plumber")));
    squad.SetCells(ColCanteranos::Nombre, fila, jugador(ColJugadores::Nombre));
    squad.SetCells(ColCanteranos::Edad, fila, EdadDesdeFecha(jugador(ColJugadores::Nacimiento)));
    squad.SetCells(ColCanteranos::TSI, fila, SepararMiles(jugador(ColJugadores::TSI)));
    squad.SetCells(ColCanteranos::Salario, fila, SepararMiles(jugador(ColJugadores::Salario)));
    squad.SetCells(ColCanteranos::Promocion, fila, TemporadaSemanaOpciones());
    squad.SetCells(ColCanteranos::PrecioVenta, fila, SepararMiles(QStringLiteral("0")));
    squad.SetCells(ColCanteranos::MejorPosicion, fila, jugador(ColJugadores::MejorPosicion));
    squad.SetCells(8, fila, jugador(ColJugadores::Experiencia));
    squad.SetCells(9, fila, jugador(ColJugadores::Forma));
    squad.SetCells(10, fila, jugador(ColJugadores::Caracter));
    squad.SetCells(11, fila, jugador(ColJugadores::Liderazgo));
    for (int k = 0; k < 8; ++k)
        squad.SetCells(12 + k, fila, jugador(ColJugadores::Condicion + k));
    squad.SetCells(ColCanteranos::Especialidad, fila, NombreEspecialidad(jugador(ColJugadores::Especialidad)));
    squad.SetCells(ColCanteranos::PlayerID, fila, idJugador);
    squad.SetRowCount(fila + 2);
    squad.SortByColumn(ColCanteranos::Promocion, false);
    GuardarDatos();
}
