// The weekly snapshots of the players document on the Team tab: the list
// beside the players grid (the snapshot the weekly changes are marked
// against), deleting a snapshot, the history page that shows any snapshot
// as a players grid, and the reader of players documents.

#include "UEquipo.h"

#include "InstantaneasJugadores.h"
#include "foundation/RutaEnPrograma.h"
#include "foundation/UGlobal.h"
#include "platform/Messages.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "foundation/Ajustes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The hourglass while a snapshot is read.
class Espera {
public:
    // Override cursors need a QApplication, so without one nothing is set. They also stack, which
    // lets the delete button hold one while the click handler it calls adds its own.
    Espera()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Espera()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time, and so take away one set by someone else.
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;
};

// The text in column 0 of the current row; the click handlers take an empty one as no snapshot
// chosen.
QString CeldaActual(const TIxoStringGridView* lista)
{
    const TIxoStringGrid& grid = lista->Grid();
    return grid.Cells(0, grid.Row());
}

} // namespace

// The list text is made from the file's name and its last-modified date. ArchivoInstantanea goes
// the other way, so the two must agree on the format.
QString TFEquipo::TextoListaInstantanea(const QString& archivo)
{
    const QFileInfo info(archivo);
    return TextoInstantanea(info.fileName(), info.lastModified().date());
}

// Empty when the text yields no file name, so callers test for that before they touch the disk;
// otherwise they would be working on the folder path.
QString TFEquipo::ArchivoInstantanea(const QString& textoLista)
{
    const QString nombre = NombreDeTextoInstantanea(textoLista);
    return nombre.isEmpty() ? QString() : CarpetaPrograma + RutaEquipo::Instantaneas + QLatin1Char('/') + nombre;
}

// Writes the list of snapshots to a file through a grid of its own, leaving the lists on screen
// untouched. An exception ends it without a message.
void TFEquipo::FicheroListaDiferencias()
{
    try {
        TIxoStringGrid lista(2, 1, 0, 0);
        lista.Encryption = false;
        ListarInstantaneas(CarpetaPrograma + RutaEquipo::Instantaneas, lista);
        lista.Filename = CarpetaPrograma + RutaEquipo::PlayersFilesList;
        lista.SaveToFile();
    } catch (...) {
    }
}

void TFEquipo::CompletarListaDiferencias(const QString& carpeta, TIxoStringGridView* grid)
{
    // mkpath also succeeds when the folder is already there, so the message appears only on a real
    // failure; the listing is tried even then.
    if (!QDir().mkpath(carpeta))
        ShowMessage(QStringLiteral("Error. Directory \"Players\" creation"));
    // Marks the list as being refilled. It is lowered on both ways out because the exception is
    // passed on to the caller, and the flag would otherwise stay up.
    rellenandoLista_ = true;
    try {
        ListarInstantaneas(carpeta, grid->Grid());
        // The snapshot before the newest one; with none, the list's empty
        // last row, which is not shown as chosen.
        if (grid->Grid().RowCount() > 1) {
            grid->SetRow(1);
            if (grid->Grid().Cells(0, 1).isEmpty())
                grid->OcultarActual();
        }
    } catch (...) {
        rellenandoLista_ = false;
        throw;
    }
    rellenandoLista_ = false;
}

// Makes the chosen snapshot the one the weekly changes are measured against: its file is copied
// over the old-players document, then the current document is compared with that copy.
void TFEquipo::IxoStringGridDiferenciasClick(QObject*)
{
    // Switched off first, so that an empty row or an exception leaves deleting unavailable; it
    // comes back only at the end, for a row other than 0.
    ButtonDiferencias->setEnabled(false);
    try {
        const QString texto = CeldaActual(IxoStringGridDiferencias);
        if (texto.isEmpty())
            return;
        const Espera espera;
        const QString archivo = ArchivoInstantanea(texto);
        if (!archivo.isEmpty() && QFile::exists(archivo)) {
            const QString anterior = CarpetaPrograma + RutaEquipo::PlayersOldXml;
            CopiarArchivo(archivo, anterior);
            CambiosJugadores(CarpetaPrograma + RutaEquipo::PlayersXml, anterior, IxoStringGridJugadores);
            CompletarJugaVisible();
        }
        // The newest snapshot cannot be deleted.
        if (IxoStringGridDiferencias->Row() != 0)
            ButtonDiferencias->setEnabled(true);
    } catch (...) {
    }
}

// Asks first, then deletes the file, then its row, and finally runs the click handler so that the
// marks follow the snapshot now selected.
void TFEquipo::ButtonDiferenciasClick(QObject*)
{
    const QString texto = CeldaActual(IxoStringGridDiferencias);
    if (texto.isEmpty())
        return;
    const QString pregunta = TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageDeleteConfirmationTitle"))
                             + QStringLiteral("\n\n") + TextoIdioma(QStringLiteral("General"), QStringLiteral("Message¿"))
                             + TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelDeleteDifferences"))
                             + TextoIdioma(QStringLiteral("General"), QStringLiteral("Message?")) + QLatin1Char('\n')
                             + texto;
    const Respuesta respuesta = Mensajes().Preguntar(pregunta, Respuesta::Cancel);
    // Only Ok or Yes goes on to delete; any other answer leaves the file and the list as they are.
    if (respuesta != Respuesta::Ok && respuesta != Respuesta::Yes)
        return;
    try {
        const Espera espera;
        const QString archivo = ArchivoInstantanea(texto);
        if (archivo.isEmpty() || !QFile::exists(archivo))
            return;
        // The row is removed only after the file is gone, so a failed deletion keeps the snapshot
        // in the list.
        if (!QFile::remove(archivo)) {
            MostrarError(QStringLiteral("Error. ") + archivo);
            return;
        }
        const int fila = IxoStringGridDiferencias->Row();
        rellenandoLista_ = true;
        IxoStringGridDiferencias->Grid().EliminarFila(fila);
        // The same row number now holds the next entry: after deleting row 3 of 5, row 3 shows the
        // former row 4. When the last row was deleted, the minimum steps back to the new last one.
        IxoStringGridDiferencias->SetRow(std::min(fila, IxoStringGridDiferencias->Grid().RowCount() - 1));
        rellenandoLista_ = false;
        IxoStringGridDiferenciasClick(this);
    } catch (...) {
        rellenandoLista_ = false;
    }
}

// Empties the history grid and its totals before anything else, so a blank entry, a missing file
// or a failed read never leaves the players of the previous snapshot on the page.
void TFEquipo::IxoStringGridDiferencias2Click(QObject*)
{
    TIxoStringGrid& historico = IxoStringGridJugadoresHistorico->Grid();
    try {
        // Starts at row 1 to keep the headings; afterwards the grid is cut to the headings and one
        // blank row.
        for (int fila = 1; fila < historico.RowCount(); ++fila)
            for (int col = 0; col < historico.ColCount(); ++col)
                historico.SetCells(col, fila, QString());
        historico.SetRowCount(2);
        for (QLabel* total : LabelTotalesHistorico)
            total->clear();
        const QString texto = CeldaActual(IxoStringGridDiferencias2);
        if (texto.isEmpty()) {
            PanelWeek->setText(QString());
            return;
        }
        const Espera espera;
        QString semana;
        // The week is worked out from the first ten characters of the list text. If that throws,
        // the week stays empty and the snapshot is still loaded.
        try {
            semana = TemporadaSemanaHattrick(Ajustes().Pais, texto.left(10));
        } catch (...) {
        }
        PanelWeek->setText(QStringLiteral("    ") + semana + QString(12, QLatin1Char(' ')) + texto);
        const QString archivo = ArchivoInstantanea(texto);
        if (archivo.isEmpty() || !QFile::exists(archivo))
            return;
        TablaJugadoresDeFicheroXml(historico, archivo);
        CorregirFilaBlanco(historico);
        historico.SortByColumn(ColJugadores::Nombre, true);
        // The best-position column is handled before OrdenarPorPosicion, which orders the rows by
        // that same column. The totals come last, from the finished grid.
        CeldaMejorPosicion(historico, ColJugadores::MejorPosicion);
        OrdenarPorPosicion(historico, ColJugadores::MejorPosicion);
        CompletarPanelTotales(historico, LabelTotalesHistorico);
    } catch (...) {
    }
}

// An unreadable document does not throw here: LeerDocumentoJugadores returns an error text, empty
// on success, which becomes a page notice with the file and the reason. The caller carries on with
// whatever the grid holds.
void TFEquipo::TablaJugadoresDeFicheroXml(TIxoStringGrid& grid, const QString& ruta)
{
    const QString error = LeerDocumentoJugadores(ruta, grid);
    if (!error.isEmpty())
        AnadirAvisoPagina(AvisoInstantaneasIlegibles, QString(),
                          {TextoIdioma(QStringLiteral("Team"), QStringLiteral("MessageSnapshotNotRead"),
                                       QStringLiteral("This players snapshot could not be read: %1 (%2)."))
                               .arg(RutaEnPrograma(ruta), error)});
}

// Copies the list texts instead of reading the folder again, so both lists show the same snapshots
// in the same rows. The first entry is then selected and its handler called directly to fill the
// page.
void TFEquipo::MostrarHistorico()
{
    const TIxoStringGrid& origen = IxoStringGridDiferencias->Grid();
    TIxoStringGrid& lista = IxoStringGridDiferencias2->Grid();
    lista.SetRowCount(origen.RowCount());
    for (int fila = 0; fila < origen.RowCount(); ++fila)
        lista.SetCells(0, fila, origen.Cells(0, fila));
    IxoStringGridDiferencias2->SetRow(0);
    IxoStringGridDiferencias2Click(this);
}

// Rebuilds the line-up list from the .dat files of the folder, with the next match as an extra
// entry that has no file behind it.
void TFEquipo::CompletarListaAlineaciones()
{
    const QString carpeta = CarpetaPrograma + QStringLiteral("data/Xml/LineUp");
    if (!QDir().mkpath(carpeta))
        ShowMessage(QStringLiteral("Error. Directory \"LineUp\" creation"));
    try {
        TIxoStringGrid& lista = IxoStringGridLineUp->Grid();
        for (int fila = 0; fila < lista.RowCount(); ++fila)
            lista.SetCells(0, fila, QString());
        lista.SetRowCount(1);
        // The first entry stands for the line-up of the next match.
        lista.SetCells(0, 0,
                       QLatin1Char('"') + TextoIdioma(QStringLiteral("Team"), QStringLiteral("LabelNextMatch"),
                                                      QStringLiteral("Next match"))
                           + QLatin1Char('"'));
        lista.SetRowCount(2);
        const QFileInfoList archivos = QDir(carpeta).entryInfoList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
        for (const QFileInfo& archivo : archivos) {
            // The last row is blank at the start of each pass: the file name goes into it and a
            // new blank row is added. The first file fills row 1 and leaves three rows, so with no
            // files the list is the next match and one blank row.
            const int fila = lista.RowCount() - 1;
            QString nombre = archivo.fileName();
            // The name filter lets through only names ending in the four characters cut here.
            nombre.chop(4); // ".dat"; a name may hold dots of its own
            lista.SetCells(0, fila, nombre);
            lista.SetRowCount(fila + 2);
        }
        // Set before sorting so that the spare blank row stays at the bottom instead of moving
        // above the names.
        lista.BlanksDown = true;
        lista.SortByColumn(0, true);
        IxoStringGridLineUp->SetRow(0);
        // The entry shown selected is the one the buttons act on: the name
        // box holds it (Load is offered for the next match at once).
        IxoStringGridLineUpClick();
    } catch (...) {
    }
}
