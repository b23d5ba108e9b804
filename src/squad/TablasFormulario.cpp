#include "TablasFormulario.h"

#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/SafeSave.h"
#include "shell/UTablas.h"

#include <QFile>

#include <algorithm>

void TTablasFormulario::Cargar(TIxoStringGrid& grid, const QString& relativo, bool dimensionado)
{
    std::erase(cargadas_, &grid);
    const QString ruta = CarpetaPrograma + relativo;
    if (dimensionado) {
        grid.CargarDimensionado(ruta);
    } else {
        grid.Filename = ruta;
        grid.LoadFromFile();
    }
    cargadas_.push_back(&grid);
}

bool TTablasFormulario::CargarInformando(TIxoStringGrid& grid, const QString& relativo, bool dimensionado)
{
    try {
        Cargar(grid, relativo, dimensionado);
        return true;
    } catch (const Exception& e) {
        TFTablas::AnotarFalloCarga(relativo, e.Message());
    } catch (const std::exception& e) {
        TFTablas::AnotarFalloCarga(relativo, QString::fromUtf8(e.what()));
    }
    return false;
}

bool TTablasFormulario::Cargada(const TIxoStringGrid& grid) const
{
    return std::find(cargadas_.begin(), cargadas_.end(), &grid) != cargadas_.end();
}

void TTablasFormulario::Guardar(const TIxoStringGrid& grid) const
{
    if (!Cargada(grid))
        return;
    // A table whose file already holds these very bytes is not written
    // again: forms save often, and most saves change nothing.
    const QByteArray contenido = grid.ContenidoArchivo();
    if (!grid.Encryption) {
        QFile actual(grid.Filename);
        if (actual.size() == contenido.size() && actual.open(QIODevice::ReadOnly) && actual.readAll() == contenido)
            return;
    }
    GuardarArchivoSeguro(grid.Filename, contenido);
}
