// The program's update, on the Connection tab's update page: before every
// download the program's web site is asked for the newest version; when it
// is newer, the page leads through a backup of the program folder beside
// it, the download of the new version's setup archive (with its progress,
// cancellable) and the install step. The archive is kept only when its
// SHA-256 equals the checksum the version page published over a secure
// connection; the install step opens its folder in the desktop's file
// manager and ends the program, so the user can install it. Nothing
// downloaded is ever run by the program.

#include "UConexion.h"

#include "Actualizacion.h"
#include "NavegadorWeb.h"
#include "chpp/UConectar.h"
#include "foundation/UGlobal.h"
#include "platform/Http.h"
#include "platform/Messages.h"
#include "gui/Controles.h"
#include "gui/Escritorio.h"
#include "platform/Proceso.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <thread>

namespace {

// Works as a chain of steps that hand results on through members. ComprobarNuevaVersion fills
// codigoVersionNueva_ and sumaInstalador_; CompletarDatosActualizar turns the version code into
// the page's texts, addresses and paths, so it has to run after the check. The download and
// install steps then read the edits and compare the archive with sumaInstalador_. Backup and
// download keep the window alive in different ways: the copy has its own thread and a local event
// loop, while the download pumps events from its progress callback. Both are cancelled through a
// flag that the callback reports back.
const QString kConnection = QStringLiteral("Connection");
const QString kGeneral = QStringLiteral("General");

QString Texto(const QString& seccion, const char* clave, const QString& porDefecto = QString())
{
    return TextoIdioma(seccion, QLatin1String(clave), porDefecto);
}

// True when the user reads the program site's Spanish pages.
bool PaginasEnEspanol()
{
    // Without loaded settings an empty language name goes to IdiomaAyuda, so the choice of pages
    // still comes from that one function. Any answer but "spanish" means the English pages.
    const QString idioma =
        IniPrograma ? IniPrograma->ReadString(QStringLiteral("Opciones"), QStringLiteral("Language"), QString()) : QString();
    return IdiomaAyuda(idioma) == QLatin1String("spanish");
}

// A page of the program's site, read off the window's thread within the
// site's time limit (a stop ends it); false when it did not arrive.
bool LeerPagina(const QString& ruta, QString& html)
{
    const RespuestaHttp respuesta = LeerPaginaSitioWeb(ruta);
    // On failure html keeps whatever it held, so callers have to test the result before they use
    // the text.
    if (!respuesta.ok)
        return false;
    html = QString::fromUtf8(respuesta.cuerpo);
    return true;
}

// A checksum is trusted from a page read over https, or from the program's
// own computer (a local test site).
bool DireccionSegura(const QString& direccion)
{
    const QUrl url(direccion);
    // Scheme and host are lowered first because the comparisons are exact: a longer host name that
    // merely starts with "localhost" does not pass. QUrl returns an IPv6 host without its
    // brackets, which is why the loopback is compared in its bare form.
    const QString host = url.host().toLower();
    return url.scheme().toLower() == QLatin1String("https") || host == QLatin1String("127.0.0.1")
           || host == QLatin1String("localhost") || host == QLatin1String("::1");
}

QLabel* Etiqueta(QWidget* padre)
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setWordWrap(true);
    return etiqueta;
}

QLineEdit* Edit(QWidget* padre, bool soloLectura)
{
    auto* edit = new QLineEdit(padre);
    edit->setReadOnly(soloLectura);
    return edit;
}

// A name for a folder inside the backup folder: no separators, no "..".
bool NombreCarpetaValido(const QString& nombre)
{
    // An empty name or "." would make the destination the backup folder itself, and ".." the
    // folder above it. Both kinds of slash are refused on every platform, so the accepted names do
    // not depend on the system.
    if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String("..")
        || nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')))
        return false;
    // Control characters, such as a line break or a tab, are refused as well; other characters are
    // left for the file system to judge.
    for (const QChar c : nombre)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace

// Builds the widgets once and leaves their captions to LeerIdiomaActualizar. The members are plain
// pointers to widgets owned by their Qt parents, so nothing here is deleted by hand. Layouts made
// without a parent are adopted when they are added to another layout.
void TFConexion::CrearPaginaActualizar()
{
    QWidget* p = TabSheetActualizar;
    GroupBoxActual = new QGroupBox(p);
    LabelVersionActual = Etiqueta(GroupBoxActual);
    LabelVersion = Etiqueta(GroupBoxActual);
    auto* actual = new QHBoxLayout(GroupBoxActual);
    actual->addWidget(LabelVersionActual);
    actual->addWidget(LabelVersion, 1);
    GroupBoxDisponible = new QGroupBox(p);
    LabelVersionDisponible = Etiqueta(GroupBoxDisponible);
    LabelVersion2 = Etiqueta(GroupBoxDisponible);
    QFont negrita = LabelVersion2->font();
    negrita.setBold(true);
    LabelVersion2->setFont(negrita);
    auto* disponible = new QHBoxLayout(GroupBoxDisponible);
    disponible->addWidget(LabelVersionDisponible);
    disponible->addWidget(LabelVersion2, 1);
    LabelNovedadesVersion = Etiqueta(p);
    MemoNovedades = new QPlainTextEdit(p);
    MemoNovedades->setReadOnly(true);
    ButtonCerrarActualizar = new QPushButton(p);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(GroupBoxActual);
    izquierda->addWidget(GroupBoxDisponible);
    izquierda->addWidget(LabelNovedadesVersion);
    izquierda->addWidget(MemoNovedades, 1);
    auto* cerrar = new QHBoxLayout;
    cerrar->addWidget(ButtonCerrarActualizar);
    cerrar->addStretch(1);
    izquierda->addLayout(cerrar);

    PanelActualizar = new QFrame(p);
    PanelBackup = new QGroupBox(PanelActualizar);
    LabelInstallDirectorio = Etiqueta(PanelBackup);
    // Both backup edits are read-only: the folder and the name are worked out by
    // CompletarDatosActualizar, and BitBtnBackupClick reads them back from here.
    EditInstallDirectorio = Edit(PanelBackup, true);
    LabelInstallSubDir = Etiqueta(PanelBackup);
    EditInstallSubDir = Edit(PanelBackup, true);
    LabelMemoBackup = Etiqueta(PanelBackup);
    MemoBackup = new QPlainTextEdit(PanelBackup);
    MemoBackup->setReadOnly(true);
    MemoBackup->setMaximumHeight(90);
    LabelInstruccionesBackup = Etiqueta(PanelBackup);
    BitBtnBackup = new QPushButton(QStringLiteral("OK"), PanelBackup);
    ProgressBarBackup = new QProgressBar(PanelBackup);
    // The bar and the cancel button stay hidden until a copy starts; BitBtnBackupClick shows and
    // hides them together.
    ProgressBarBackup->hide();
    BitBtnCancelarBackup = new QPushButton(PanelBackup);
    BitBtnCancelarBackup->hide();
    auto* copia = new QGridLayout(PanelBackup);
    copia->addWidget(LabelInstallDirectorio, 0, 0);
    copia->addWidget(EditInstallDirectorio, 0, 1);
    copia->addWidget(LabelInstallSubDir, 1, 0);
    copia->addWidget(EditInstallSubDir, 1, 1);
    copia->addWidget(LabelMemoBackup, 2, 0, Qt::AlignTop);
    copia->addWidget(MemoBackup, 2, 1);
    copia->addWidget(LabelInstruccionesBackup, 3, 0, 1, 2);
    copia->addWidget(BitBtnBackup, 4, 1, Qt::AlignRight);
    copia->addWidget(ProgressBarBackup, 5, 0, 1, 2);
    copia->addWidget(BitBtnCancelarBackup, 6, 1, Qt::AlignRight);

    PanelDescarga = new QGroupBox(PanelActualizar);
    LabelFicheroDescarga = Etiqueta(PanelDescarga);
    // Unlike the backup edits, the address and the destination can be changed by the user, so
    // BitBtnDescargaClick checks both texts before it uses them.
    EditFicheroDescarga = Edit(PanelDescarga, false);
    LabelFicheroDestino = Etiqueta(PanelDescarga);
    EditFicheroDestino = Edit(PanelDescarga, false);
    LabelInstruccionesDescarga = Etiqueta(PanelDescarga);
    BitBtnDescarga = new QPushButton(PanelDescarga);
    BitBtnCancelarDescarga = new QPushButton(PanelDescarga);
    BitBtnCancelarDescarga->hide();
    ProgressBarDescarga = new QProgressBar(PanelDescarga);
    ProgressBarDescarga->hide();
    auto* descarga = new QGridLayout(PanelDescarga);
    descarga->addWidget(LabelFicheroDescarga, 0, 0);
    descarga->addWidget(EditFicheroDescarga, 0, 1, 1, 2);
    descarga->addWidget(LabelFicheroDestino, 1, 0);
    descarga->addWidget(EditFicheroDestino, 1, 1, 1, 2);
    descarga->addWidget(LabelInstruccionesDescarga, 2, 0, 1, 3);
    descarga->addWidget(ProgressBarDescarga, 3, 0, 1, 3);
    descarga->addWidget(BitBtnCancelarDescarga, 4, 1, Qt::AlignRight);
    descarga->addWidget(BitBtnDescarga, 4, 2);

    PanelEjecutar = new QGroupBox(PanelActualizar);
    LabelInstruccionesInstalar = Etiqueta(PanelEjecutar);
    BitBtnEjecutar = new QPushButton(PanelEjecutar);
    auto* ejecutar = new QVBoxLayout(PanelEjecutar);
    ejecutar->addWidget(LabelInstruccionesInstalar);
    ejecutar->addWidget(BitBtnEjecutar, 0, Qt::AlignRight);

    auto* pasos = new QVBoxLayout(PanelActualizar);
    pasos->setContentsMargins(0, 0, 0, 0);
    pasos->addWidget(PanelBackup);
    pasos->addWidget(PanelDescarga);
    pasos->addWidget(PanelEjecutar);
    // The stretch takes up the space of steps that are hidden once done, so the remaining ones
    // move to the top instead of spreading over the panel.
    pasos->addStretch(1);

    auto* disposicion = new QHBoxLayout(p);
    disposicion->addLayout(izquierda, 2);
    disposicion->addWidget(PanelActualizar, 3);

    AlPulsar(BitBtnBackup, [this] { BitBtnBackupClick(); });
    // The click only raises the flag. The copying thread sees it at its next progress report, so
    // the copy ends a little later, and BitBtnBackupClick does the tidying up.
    AlPulsar(BitBtnCancelarBackup, [this] { cancelarCopia_ = true; });
    AlPulsar(BitBtnDescarga, [this] { BitBtnDescargaClick(); });
    AlPulsar(BitBtnCancelarDescarga, [this] { BitBtnCancelarDescargaClick(); });
    AlPulsar(BitBtnEjecutar, [this] { BitBtnEjecutarClick(); });
    AlPulsar(ButtonCerrarActualizar, [this] { ButtonCerrarActualizarClick(); });
}

// Sets the captions and nothing else, so it can run again after a change of language without
// touching the version numbers, paths or progress on the page. The second argument of each lookup
// is the key, the third the English text.
void TFConexion::LeerIdiomaActualizar()
{
    const QString version = Texto(QStringLiteral("Info"), "LabelVersion", QStringLiteral("Version"));
    GroupBoxActual->setTitle(Texto(kConnection, "CurrentVersion", QStringLiteral("Current version")) + QLatin1Char(' '));
    LabelVersionActual->setText(version);
    GroupBoxDisponible->setTitle(Texto(kConnection, "AvailableVersion", QStringLiteral("Available version"))
                                 + QLatin1Char(' '));
    LabelVersionDisponible->setText(version + QLatin1Char(':'));
    LabelNovedadesVersion->setText(Texto(kConnection, "News", QStringLiteral("News")) + QLatin1Char(':'));
    const QString copia = Texto(kGeneral, "BackUp", QStringLiteral("BackUp"));
    PanelBackup->setTitle(QStringLiteral("1.  ") + copia);
    LabelInstallDirectorio->setText(Texto(kGeneral, "Folder", QStringLiteral("Folder")) + QLatin1Char(':'));
    LabelInstallSubDir->setText(Texto(kGeneral, "NewBackUp", QStringLiteral("New BackUp")) + QLatin1Char(':'));
    LabelMemoBackup->setText(copia + QLatin1Char(':'));
    LabelInstruccionesBackup->setText(Texto(
        kConnection, "MessageInstructionsBackup",
        QStringLiteral("After click \"OK\" button, complete Dornavel folder will be copied to backup directory. Please wait "
                       "and don't cancel process.")));
    PanelDescarga->setTitle(QStringLiteral("2.  ")
                            + Texto(kGeneral, "DownloadInstallFile", QStringLiteral("Download install file")));
    LabelFicheroDescarga->setText(Texto(kGeneral, "LabelFile", QStringLiteral("File")) + QLatin1Char(':'));
    LabelFicheroDestino->setText(Texto(kGeneral, "LabelCopyTo", QStringLiteral("Copy to")) + QLatin1Char(':'));
    LabelInstruccionesDescarga->setText(
        Texto(kConnection, "MessageInstructionsDownload",
              QStringLiteral("After click \"Download\" button, you will connect with Dornavel web to obtain the file. Please "
                             "wait without any program operation and don't cancel the process.")));
    BitBtnDescarga->setText(Texto(kGeneral, "LabelDownload", QStringLiteral("Download")));
    BitBtnCancelarDescarga->setText(Texto(kGeneral, "LabelCancel", QStringLiteral("Cancel")));
    // Reuses the caption set on the line above, so this has to stay after it.
    BitBtnCancelarBackup->setText(BitBtnCancelarDescarga->text());
    const QString instalar = Texto(kGeneral, "Install", QStringLiteral("Install"));
    PanelEjecutar->setTitle(QStringLiteral("3.  ") + instalar);
    LabelInstruccionesInstalar->setText(
        Texto(kConnection, "MessageInstructionsInstall",
              QStringLiteral("After click \"Install\" button, you will launch downloaded file and Dornavel will be "
                             "closed. Check that you select original Dornavel folder to update.")));
    BitBtnEjecutar->setText(instalar);
    ButtonCerrarActualizar->setText(Texto(kGeneral, "LabelClose", QStringLiteral("Close")));
}

// Gives its answer as a text: "No" when the page did not arrive, "Old" when something threw,
// otherwise what ResultadoPaginaVersion decides. It also leaves behind the version code and the
// checksum that the later steps work from.
void TFConexion::ComprobarNuevaVersion(QString& resultado)
{
    resultado = QStringLiteral("Old");
    // Both results of an earlier check are dropped first. A check that fails half way then leaves
    // an empty checksum, which the download step refuses, and not the checksum of another version.
    codigoVersionNueva_.clear();
    sumaInstalador_.clear();
    try {
        QString pagina;
        // A site that does not answer tells nothing about versions.
        if (!LeerPagina(RutaWeb::PaginaVersion, pagina)) {
            resultado = QStringLiteral("No");
            return;
        }
        const QString ajustes = IniPrograma ? IniPrograma->ReadString(QStringLiteral("Version"), QStringLiteral("Version"),
                                                                      QStringLiteral("9999999"))
                                            : QStringLiteral("9999999");
        // codigoVersionNueva_ goes in here, and CompletarDatosActualizar later makes the version
        // label from it. The installed version comes from the settings, with a fixed text in its
        // place when there are none.
        resultado = ResultadoPaginaVersion(pagina, ajustes, codigoVersionNueva_);
        // The checksum is taken only under this condition, though the version answer stands either
        // way. With a site on plain http at another host, a newer version can still be reported,
        // but sumaInstalador_ stays empty and BitBtnDescargaClick stops with MessageNoChecksum.
        paginaVersionSegura_ = DireccionSegura(DireccionSitioWeb());
        if (paginaVersionSegura_)
            sumaInstalador_ = SumaPublicada(pagina);
    } catch (...) {
        // An exception is reported as "Old", so a failure during the check is never announced as a
        // new version.
        resultado = QStringLiteral("Old");
    }
}

// Puts the page back to its first step and fills it from codigoVersionNueva_. It shows the panels
// again because the backup and download steps hide theirs when they succeed.
void TFConexion::CompletarDatosActualizar()
{
    PanelActualizar->show();
    PanelBackup->show();
    PanelDescarga->show();
    PanelEjecutar->hide();
    MemoNovedades->clear();
    LabelVersion->setText(VersionPrograma);
    // This one label feeds the caption, the search in the release notes, the archive's name and
    // its address, so they all speak of the same version.
    const QString etiqueta = EtiquetaVersion(codigoVersionNueva_);
    LabelVersion2->setText(etiqueta);
    // The release notes have a try block of their own: if reading them throws, only the news box
    // suffers, and the paths and addresses below are still filled in.
    try {
        QString historia;
        QStringList notas;
        if (LeerPagina(PaginasEnEspanol() ? RutaWeb::HistoriaEspanol : RutaWeb::HistoriaIngles, historia))
            notas = NotasVersion(historia, etiqueta);
        // Covers two cases at once: the history page did not arrive, or it arrived without notes
        // for this version.
        if (notas.isEmpty())
            notas << Texto(kConnection, "MessageNoReleaseNotes",
                           QStringLiteral("The release notes could not be read from the program's site."));
        for (const QString& linea : std::as_const(notas))
            MemoNovedades->appendPlainText(linea);
    } catch (...) {
    }
    const QString copias = CarpetaCopias(CarpetaPrograma);
    PanelBackup->setEnabled(true);
    EditInstallDirectorio->setText(copias);
    // The backup is named after the version that is installed now, not the new one, since it is
    // the present program folder that gets copied.
    EditInstallSubDir->setText(LabelVersion->text());
    MemoBackup->clear();
    for (const QString& nombre : CopiasExistentes(copias))
        MemoBackup->appendPlainText(nombre);
    const QString nombre = NombreInstalador(etiqueta);
    EditFicheroDescarga->setText(DireccionSitioWeb() + RutaWeb::PrefijoInstalador + etiqueta
                                 + RutaWeb::ExtensionInstalador);
    // The two parts are joined without a separator, so the text from CarpetaCopias has to end in
    // one.
    EditFicheroDestino->setText(copias + nombre);
}

void TFConexion::DescargarDnvNews()
{
    try {
        // The page is read once, as the version page is; the browser shows
        // what arrived (a site that is down costs no browser start, and
        // nothing waits on the browser).
        const QString ruta = PaginasEnEspanol() ? RutaWeb::NoticiasEspanol : RutaWeb::NoticiasIngles;
        QString pagina;
        // When the page does not arrive the browser keeps what it showed before. The page's own
        // address goes along with the text as the second argument.
        if (LeerPagina(ruta, pagina))
            WebBrowserDnvNovedades->MostrarHtml(pagina, DireccionSitioWeb() + ruta);
    } catch (...) {
    }
}

void TFConexion::BitBtnBackupClick()
{
    // The local event loop below goes on delivering clicks, so without this a second press would
    // start another copy inside the first.
    BitBtnBackup->setEnabled(false);
    try {
        const QString subcarpeta = EditInstallSubDir->text();
        // The text becomes the last part of the destination path, so it is checked before the two
        // are joined. A refusal ends in the catch below, before a thread or the bar has been
        // started.
        if (!NombreCarpetaValido(subcarpeta))
            throw Exception(QStringLiteral("Invalid backup name"));
        const QString destino = QDir(EditInstallDirectorio->text()).filePath(subcarpeta);
        // The copy runs on a thread of its own; this thread's event loop
        // keeps the window painting, shows the progress and takes the
        // cancel button.
        cancelarCopia_ = false;
        // A range of 0 to 0 makes Qt draw a busy bar. It stays so until the first progress report
        // brings a real total.
        ProgressBarBackup->setRange(0, 0);
        ProgressBarBackup->show();
        BitBtnCancelarBackup->show();
        // Tells listeners that a long task has begun; the matching false follows once the thread
        // has been joined.
        Q_EMIT DescargaEnCurso(true);
        TCopiaPrograma copia;
        QEventLoop bucle;
        std::thread hilo([&] {
            try {
                copia = CopiarCarpetaPrograma(destino, [this](int hechas, int total) {
                    // This callback runs on the copying thread, where widgets must not be touched.
                    // The numbers are therefore copied into a queued call, which the window's
                    // thread carries out from its event loop.
                    QMetaObject::invokeMethod(
                        ProgressBarBackup,
                        [barra = ProgressBarBackup, hechas, total] {
                            // A total of 0 would turn the bar back into a busy one, so the maximum
                            // is at least 1. With 0 files the range is 0 to 1, with 350 files 0 to
                            // 350.
                            barra->setRange(0, std::max(1, total));
                            barra->setValue(hechas);
                        },
                        Qt::QueuedConnection);
                    // A false result asks the copy to stop. The flag is looked at once per report,
                    // so it takes effect between reports and not in the middle of one.
                    return !cancelarCopia_;
                });
            } catch (...) {
            }
            // Reached after an exception too, since the catch above lets none leave the thread;
            // one that did would end the program. The call is queued, so even a copy that finishes
            // before exec() begins still ends the loop: the event waits until the loop runs.
            QMetaObject::invokeMethod(&bucle, &QEventLoop::quit, Qt::QueuedConnection);
        });
        bucle.exec();
        // Joined before copia is read. The thread writes it, so its result may be used only from
        // here on.
        hilo.join();
        // Progress posted by the thread lands before the bar hides.
        QCoreApplication::sendPostedEvents(ProgressBarBackup);
        Q_EMIT DescargaEnCurso(false);
        ProgressBarBackup->hide();
        BitBtnCancelarBackup->hide();
        // Only a complete copy hides this step. After a cancel or a failure the panel stays, so
        // the user can press the button again.
        if (copia.Completa) {
            PanelBackup->hide();
            Mensajes().Mostrar(Texto(kConnection, "MessageDone", QStringLiteral("Done")), TipoMensaje::Informacion);
        } else if (copia.Cancelada) {
            ShowMessage(QStringLiteral("Error. Canceled"));
        } else {
            // Nothing of a failed copy is left, and an earlier backup stays.
            QString texto = QStringLiteral("Error. Canceled");
            // At most ten failures are named, so the message box keeps a readable size: of 25, the
            // first 10 are listed. With no names the short text stands alone.
            if (!copia.Fallos.isEmpty())
                texto += QStringLiteral(". ")
                         + Texto(kConnection, "MessageBackupFailed", QStringLiteral("These could not be copied:"))
                         + QLatin1Char(' ') + copia.Fallos.mid(0, 10).join(QStringLiteral(", "));
            ShowMessage(texto);
        }
    } catch (...) {
        ShowMessage(QStringLiteral("Error. Canceled"));
    }
    // Outside the try block, so the button comes back after success, cancel, failure and exception
    // alike.
    BitBtnBackup->setEnabled(true);
}

// Called from inside GetArchivo with the bytes received and the total, on the same thread as the
// window. Its result tells the transfer whether to go on.
bool TFConexion::ProgresoDescarga(qint64 progreso, qint64 progresoMaximo)
{
    if (progresoMaximo > 0) {
        // The bar counts kilobytes (begun ones) so large files fit its range;
        // the whole file fills it.
        ProgressBarDescarga->setMaximum(int(std::min<qint64>((progresoMaximo + 1023) / 1024, INT_MAX)));
        // With 5,000,000 bytes in total the maximum is 4883. After 1,000,000 bytes the value is
        // 976; at the end plain division would give 4882 and leave the bar one short, so the
        // maximum is set directly.
        ProgressBarDescarga->setValue(progreso >= progresoMaximo
                                          ? ProgressBarDescarga->maximum()
                                          : int(std::min<qint64>(progreso / 1024, ProgressBarDescarga->maximum())));
    } else {
        // The total is not known, so the bar becomes a busy one instead of showing a wrong share.
        ProgressBarDescarga->setMaximum(0);
    }
    // The window repaints and the cancel button can be pressed while the
    // file arrives.
    QCoreApplication::processEvents();
    // Read after the events have been handled, so a press of the cancel button during this very
    // call already stops the transfer.
    return !cancelarDescarga_;
}

void TFConexion::BitBtnCancelarDescargaClick()
{
    cancelarDescarga_ = true;
}

// Takes the archive through a temporary file beside the destination and gives it the final name as
// the last step. Each failure is thrown as an Exception and ends in one error text, so the tidying
// up after the try block is the same for all outcomes.
void TFConexion::BitBtnDescargaClick()
{
    // ProgresoDescarga handles window events while GetArchivo is still running, so this method can
    // be entered again from within itself. The flag turns such a call away.
    if (descargandoInstalador_)
        return;
    descargandoInstalador_ = true;
    // Cleared for each attempt; a cancel left over from the last one would stop the new download
    // at its first progress report.
    cancelarDescarga_ = false;
    // The other tabs wait: the window keeps repainting while the archive
    // arrives, and nothing else may use the connection meanwhile.
    Q_EMIT DescargaEnCurso(true);
    BitBtnDescarga->setEnabled(false);
    ButtonCerrarActualizar->setEnabled(false);
    ProgressBarDescarga->setRange(0, 0);
    ProgressBarDescarga->show();
    BitBtnCancelarDescarga->show();
    ClienteHttp& cliente = ClienteHttpPrograma();
    QString error;
    bool guardado = false;
    try {
        const QUrl direccion(EditFicheroDescarga->text().trimmed());
        const QString esquema = direccion.scheme().toLower();
        const QFileInfo destino(EditFicheroDestino->text().trimmed());
        if (!direccion.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
            throw Exception(QStringLiteral("The address is not an http or https address."));
        // Only a setup archive's name: a mistyped destination never replaces
        // some other file of the user's.
        if (destino.isDir() || !destino.fileName().endsWith(RutaWeb::ExtensionInstalador))
            throw Exception(QStringLiteral("The destination must be a file ending in %1.")
                                .arg(RutaWeb::ExtensionInstalador));
        // Asked before any folder is made or byte fetched, because without a checksum the file
        // would be thrown away anyway.
        if (sumaInstalador_.isEmpty())
            throw Exception(Texto(kConnection, "MessageNoChecksum",
                                  QStringLiteral("The program's site publishes no checksum for this version over a "
                                                 "secure connection, so the file cannot be checked.")));
        // The backup folder (or any other chosen) is made first.
        if (!QDir().mkpath(destino.absolutePath()))
            throw Exception(QStringLiteral("The folder %1 cannot be created.").arg(destino.absolutePath()));
        // The temporary file lies in the destination's own folder, so the final rename stays
        // within one file system. Until setAutoRemove(false) below, each exception also deletes
        // it, as the object goes out of scope.
        QTemporaryFile temporal(destino.absolutePath() + QStringLiteral("/.descarga-XXXXXX"));
        if (!temporal.open())
            throw Exception(temporal.errorString());
        cliente.SetProgreso([this](qint64 recibidos, qint64 total) { return ProgresoDescarga(recibidos, total); });
        const RespuestaHttp respuesta = cliente.GetArchivo(direccion.toString(), temporal);
        // The callback holds this window's pointer and the client outlives the method, so it is
        // taken off as soon as the transfer returns.
        cliente.SetProgreso({});
        // A cancel also arrives as a failed response. The flag tells the two apart, so the user
        // reads that the download was cancelled and not a network error.
        if (!respuesta.ok)
            throw Exception(cancelarDescarga_
                                ? Texto(kConnection, "MessageDownloadCancelled", QStringLiteral("Download cancelled."))
                                : TextoFalloHttp(respuesta));
        // SumaArchivo opens the file by its name, so bytes still in this object's buffer would be
        // missing from the checksum without the flush.
        temporal.flush();
        if (SumaArchivo(temporal.fileName()) != sumaInstalador_)
            throw Exception(Texto(kConnection, "MessageChecksumError",
                                  QStringLiteral("The downloaded file does not match the checksum published by the "
                                                 "program's site. It has been deleted.")));
        // Only a checked file takes the destination's name.
        QFile::remove(destino.absoluteFilePath());
        // From here the temporary file no longer disappears with its object, so a failed rename
        // has to delete it explicitly. The destination was removed before because QFile::rename
        // does not overwrite an existing file.
        temporal.setAutoRemove(false);
        temporal.close();
        if (!QFile::rename(temporal.fileName(), destino.absoluteFilePath())) {
            QFile::remove(temporal.fileName());
            throw Exception(QStringLiteral("The file cannot be written: %1").arg(destino.absoluteFilePath()));
        }
        // Set as the last act of the try block, so it is true only when the checksum matched and
        // the rename worked.
        guardado = true;
    } catch (const Exception& e) {
        error = e.Message();
    } catch (...) {
        error = MensajeExcepcionActual();
    }
    // Repeated for the case where GetArchivo threw and the reset above was skipped. Later requests
    // through this client would otherwise still report to this page's bar.
    cliente.SetProgreso({});
    if (guardado) {
        // The file is whole: the bar shows it full while the box says so.
        if (ProgressBarDescarga->maximum() <= 0)
            ProgressBarDescarga->setRange(0, 1);
        // A download of unknown size leaves the maximum at 0; the range was then just set to 0 to
        // 1, so the value 1 draws a full bar.
        ProgressBarDescarga->setValue(ProgressBarDescarga->maximum());
        Mensajes().Mostrar(Texto(kConnection, "MessageDone", QStringLiteral("Done")), TipoMensaje::Informacion);
        PanelDescarga->hide();
        PanelEjecutar->show();
    } else {
        ShowMessage(QStringLiteral("Error downloading") + (error.isEmpty() ? QString() : QStringLiteral(". ") + error));
    }
    // The steps from here on undo the preparations at the top, whether the file was saved or not.
    BitBtnDescarga->setEnabled(true);
    ButtonCerrarActualizar->setEnabled(true);
    ProgressBarDescarga->hide();
    BitBtnCancelarDescarga->hide();
    descargandoInstalador_ = false;
    Q_EMIT DescargaEnCurso(false);
}

// Reads the path from the destination edit, the same text the download step used, and works with
// the checksum from the last version check.
void TFConexion::BitBtnEjecutarClick()
{
    try {
        const QString archivo = EditFicheroDestino->text().trimmed();
        if (!QFileInfo::exists(archivo)) {
            ShowMessage(QStringLiteral("Error. File doesn't exist"));
            return;
        }
        // Checked again: the file may have changed since it was saved.
        if (sumaInstalador_.isEmpty() || SumaArchivo(archivo) != sumaInstalador_) {
            // An empty checksum counts as a mismatch. The file is removed and the page returns to
            // the download step, where a new copy can be fetched.
            QFile::remove(archivo);
            ShowMessage(Texto(kConnection, "MessageChecksumError",
                              QStringLiteral("The downloaded file does not match the checksum published by the "
                                             "program's site. It has been deleted.")));
            PanelEjecutar->hide();
            PanelDescarga->show();
            return;
        }
        // The box names the archive's folder on a line of its own, to be
        // read or copied: not every desktop opens a folder window.
        const QString carpeta = QFileInfo(archivo).absolutePath();
        Mensajes().Mostrar(Texto(kConnection, "MessageUpdateClose",
                                 QStringLiteral("Dornavel will close now. Install the new version from the setup "
                                                "archive in this folder, which opens where the desktop can show it:"))
                               + QLatin1Char('\n') + QDir::toNativeSeparators(carpeta),
                           TipoMensaje::Informacion);
        // Opened only after the box has been closed, since the program ends right after this line.
        AbrirCarpetaLocal(carpeta);
        // When some listener is connected, the closing is left to it. With none the signal would
        // go nowhere and the program would stay open, so it is ended directly.
        if (isSignalConnected(QMetaMethod::fromSignal(&TFConexion::CierreProgramaPedido)))
            Q_EMIT CierreProgramaPedido();
        else
            TerminarProgramaAhora();
    } catch (...) {
    }
}

void TFConexion::ButtonCerrarActualizarClick()
{
    // Hides the tab without destroying it, so the widgets and their texts are still there when the
    // page is shown again.
    PageControlConexion->setTabVisible(PaginaActualizar, false);
}
