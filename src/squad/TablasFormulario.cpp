#include "TablasFormulario.h"

#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/SafeSave.h"
#include "foundation/UTablas.h"

#include <QFile>

namespace {

void CargarTabla(TIxoStringGrid& grid, const QString& relativo, bool dimensionado, bool enPestana)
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
        if (enPestana)
            TFTablas::InformarFalloCargaEnPestana(ruta, e.Message());
        else
            TFTablas::InformarFalloCarga(ruta, e.Message());
        throw;
    }
}

// Loads as CargarTabla does, without the exception: true when the table
// was read (a failure is reported by then).
bool CargarTablaSinExcepcion(TIxoStringGrid& grid, const QString& relativo, bool dimensionado, bool enPestana)
{
    try {
        CargarTabla(grid, relativo, dimensionado, enPestana);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void TTablasFormulario::Cargar(TIxoStringGrid& grid, const QString& relativo, bool dimensionado)
{
    CargarTabla(grid, relativo, dimensionado, false);
}

bool TTablasFormulario::CargarInformando(TIxoStringGrid& grid, const QString& relativo, bool dimensionado)
{
    return CargarTablaSinExcepcion(grid, relativo, dimensionado, false);
}

bool TTablasFormulario::CargarConAvisoEnPestana(TIxoStringGrid& grid, const QString& relativo, bool dimensionado)
{
    return CargarTablaSinExcepcion(grid, relativo, dimensionado, true);
}

void TTablasFormulario::Guardar(const TIxoStringGrid& grid) const
{
    if (!grid.Cargado()) {
        if (grid.CargaFallida())
            TFTablas::InformarGuardadoRechazado(grid.Filename);
        return;
    }
    // A table whose file already holds these very bytes is not written
    // again: forms save often, and most saves change nothing.
    const QByteArray contenido = grid.ContenidoArchivo();
    if (!grid.Encryption) {
        QFile actual(grid.Filename);
        if (actual.size() == contenido.size() && actual.open(QIODevice::ReadOnly) && actual.readAll() == contenido)
            return;
    }
    // Raised as the user reads it: the callers tell it as it stands.
    try {
        GuardarArchivoSeguro(grid.Filename, contenido);
    } catch (const Exception& e) {
        throw EInOutError(TFTablas::TextoGuardadoFallido(grid.Filename, e.Message()));
    }
}
