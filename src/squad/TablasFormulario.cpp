#include "TablasFormulario.h"

#include "foundation/UGlobal.h"
#include "shell/UTablas.h"

void TTablasFormulario::Cargar(TIxoStringGrid& grid, const QString& relativo, bool dimensionado)
{
    const QString ruta = CarpetaPrograma + relativo;
    try {
        if (dimensionado) {
            grid.CargarDimensionado(ruta);
        } else {
            grid.Filename = ruta;
            grid.LoadFromFile();
        }
        TFTablas::OlvidarFalloTabla(ruta);
    } catch (const Exception& e) {
        TFTablas::InformarFalloCarga(ruta, e.Message());
        throw;
    }
}

void TTablasFormulario::Guardar(const TIxoStringGrid& grid) const
{
    if (!grid.Cargado()) {
        if (grid.CargaFallida())
            TFTablas::InformarGuardadoRechazado(grid.Filename);
        return;
    }
    grid.SaveToFile();
}
