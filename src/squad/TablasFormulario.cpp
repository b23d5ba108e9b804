#include "TablasFormulario.h"

#include "foundation/RutaEnPrograma.h"
#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/SafeSave.h"
#include "foundation/UTablas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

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
    // The system's error number goes with it, for a caller that tells the
    // cause.
    try {
        GuardarArchivoSeguro(grid.Filename, contenido);
    } catch (const EInOutError& e) {
        throw EInOutError(TFTablas::TextoGuardadoFallido(grid.Filename, e.Message()), e.Codigo());
    } catch (const Exception& e) {
        throw EInOutError(TFTablas::TextoGuardadoFallido(grid.Filename, e.Message()));
    }
}

namespace {

// A table's path as given (relative to the program folder or whole).
QFileInfo ArchivoTabla(const QString& ruta)
{
    return QFileInfo(QDir::isRelativePath(ruta) ? CarpetaPrograma + ruta : ruta);
}

// The cause a failed save shares with every table of its folder: a full
// disk (`codigo` ENOSPC) or a folder the program may not write. Empty when
// it is neither.
QString CausaDeLaCarpeta(const QFileInfo& archivo, int codigo)
{
    if (codigo == ENOSPC)
        return TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageSaveCauseDiskFull"),
                           QStringLiteral("The disk is full; the previous file is kept."));
    if (CarpetaSinEscritura(archivo.absolutePath()))
        return TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageSaveCauseFolderReadOnly"),
                           QStringLiteral("The folder %1 is read-only, or you may not write there; the previous "
                                          "file is kept."))
            .arg(RutaEnPrograma(archivo.absolutePath()) + QLatin1Char('/'));
    return QString();
}

QString LineaTablaNoGuardada(const QFileInfo& archivo, const QString& causa)
{
    return TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageTableSaveError"), QStringLiteral("Error. Saving table %1. %2"))
        .arg(RutaEnPrograma(archivo.filePath()), causa);
}

} // namespace

QString TextoTablaNoGuardada(const QString& ruta, int codigo)
{
    const QFileInfo archivo = ArchivoTabla(ruta);
    QString causa = CausaDeLaCarpeta(archivo, codigo);
    if (causa.isEmpty() && archivo.isFile() && !archivo.isWritable())
        causa = TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageSaveCauseFileReadOnly"),
                            QStringLiteral("The file is read-only, or you may not write it; the previous file is "
                                           "kept."));
    else if (causa.isEmpty())
        causa = TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageSaveCauseUnknown"),
                            QStringLiteral("The file could not be written; the previous file is kept."));
    return LineaTablaNoGuardada(archivo, causa);
}

QString TextoTablaEnEspera(const QString& ruta, const QString& otra, int codigo)
{
    const QFileInfo archivo = ArchivoTabla(ruta);
    QString causa = CausaDeLaCarpeta(archivo, codigo);
    if (causa.isEmpty())
        causa = TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageSaveCauseWaits"),
                            QStringLiteral("It waits for %1, which could not be written; the previous file is kept."))
                    .arg(RutaEnPrograma(ArchivoTabla(otra).filePath()));
    return LineaTablaNoGuardada(archivo, causa);
}
