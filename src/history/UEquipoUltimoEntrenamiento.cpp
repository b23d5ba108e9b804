// The Team tab's last training page: the skill-up record the Connection tab
// saved after a download (the listing of every change, the rises, the falls
// and the net totals) with the date it was saved.

#include "squad/UEquipo.h"

#include "TablasSubidas.h"
#include "UEquipoHistoria.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "platform/IniFile.h"

#include <QGridLayout>
#include <QLabel>

void TFEquipo::CrearPaginaUltimoEntrenamiento()
{
    QWidget* p = TabSheetCambios2;
    LabelFechaEntrenoGuardado = EtiquetaPlana(p, QString());
    const TTablasSubidas tablas = CrearTablasSubidas(p);
    IxoStringGridMostrarSubidas = tablas.listado;
    IxoStringGridResumen1 = tablas.subidas;
    IxoStringGridResumen2 = tablas.bajadas;
    IxoStringGridResumenSubidas = tablas.totales;
    auto* caja = CajaDe(p);
    caja->addWidget(LabelFechaEntrenoGuardado);
    caja->addLayout(tablas.rejilla, 1);
}

void TFEquipo::LeerIdiomaUltimoEntrenamiento()
{
    TitulosTablasSubidas({IxoStringGridMostrarSubidas, IxoStringGridResumen1, IxoStringGridResumen2,
                          IxoStringGridResumenSubidas});
}

void TFEquipo::RecuperarUltimoEntrenamiento()
{
    LabelFechaEntrenoGuardado->setText(
        IniPrograma ? IniPrograma->ReadString(QStringLiteral("Equipo"), QStringLiteral("FechaEntreno"), QString())
                    : QString());
    for (const auto& [vista, ruta] : ArchivosTablasSubidas(
             {IxoStringGridMostrarSubidas, IxoStringGridResumen1, IxoStringGridResumen2, IxoStringGridResumenSubidas})) {
        TIxoStringGrid& grid = vista->Grid();
        // The headers are the language's, whatever the file holds.
        std::vector<QString> cabecera(size_t(grid.ColCount()));
        for (int c = 0; c < grid.ColCount(); ++c)
            cabecera[size_t(c)] = grid.Cells(c, 0);
        if (!tablas_.CargarInformando(grid, QString(ruta))) {
            // A record that cannot be read shows nothing rather than the
            // previous one.
            grid.SetRowCount(2);
            for (int c = 0; c < grid.ColCount(); ++c)
                grid.SetCells(c, 1, QString());
        }
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, 0, cabecera[size_t(c)]);
    }
}
