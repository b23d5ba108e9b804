// The download: the user presses the download button and the club's CHPP
// documents are fetched in their fixed order into data/Xml and converted
// into the tables of the other tabs. Seven phases; every step of the fifth
// runs under its own guard, so a failure is logged and the next step runs.

#include "UConexion.h"

#include "DocumentoComparado.h"
#include "chpp/CifrasDocumento.h"
#include "chpp/UConectar.h"
#include "club/Economia.h"
#include "club/Estadio.h"
#include "club/UEconomia.h"
#include "foundation/PersonalClub.h"
#include "foundation/RutaEnPrograma.h"
#include "foundation/UGlobal.h"
#include "league/ULiga.h"
#include "matches/UPartidos.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "foundation/UDataModule1.h"
#include "foundation/UTablas.h"
#include "squad/InstantaneasJugadores.h"
#include "squad/UEquipo.h"
#include "gui/Sonidos.h"
#include "foundation/Ajustes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabBar>
#include <QTabWidget>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

TDatosClubAnteriores DatosClubAnteriores;

namespace {

const QString kConnection = QStringLiteral("Connection");

QString Texto(const char* clave, const QString& porDefecto = QString())
{
    return TextoIdioma(kConnection, QLatin1String(clave), porDefecto);
}

QString MensajeDe(std::exception_ptr fallo)
{
    try {
        std::rethrow_exception(fallo);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

// A stored document read in a guard: a missing or unreadable one leaves the
// figures as they were.
template <typename Lectura>
void LeerDocumento(const QString& archivo, Lectura lectura)
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(archivo);
        lectura(documento.DocumentElement());
    } catch (...) {
    }
}

// A document of the previous download.
template <typename Lectura>
void LeerAnterior(const QString& relativo, Lectura lectura)
{
    LeerDocumento(TFConexion::DocumentoAnterior(relativo), lectura);
}

// The fans' mood as the Arena tab records it: its name and value.
QString TextoAnimo(const QString& valor)
{
    return NombrePopularidad(valor) + QStringLiteral(" (") + valor + QLatin1Char(')');
}

QString TextoDe(const XmlNode& nodo, std::initializer_list<const char*> camino)
{
    XmlNode actual = nodo;
    for (const char* nombre : camino)
        actual = actual.Child(QLatin1String(nombre));
    return actual.Text();
}

// The staff and academy figures of the club document on disk. Read before
// the club check downloads the new document over it, so the club's news
// compare this week with the previous one.
void LeerClubAnterior(TDatosClubAnteriores& d)
{
    LeerAnterior(Ruta::Club, [&](const XmlNode& raiz) {
        const XmlNode equipo = raiz.Child(QStringLiteral("Team"));
        const TPersonalClub personal = LeerPersonalClub(equipo);
        d.Ayudantes = personal.Ayudantes;
        d.Psicologos = personal.Psicologos;
        d.Portavoces = personal.Portavoces;
        d.Fisioterapeutas = personal.Fisioterapeutas;
        d.Medicos = personal.Medicos;
        d.InversionJuveniles = TextoDe(equipo, {"YouthSquad", "Investment"});
        d.NivelJuveniles = TextoDe(equipo, {"YouthSquad", "YouthLevel"});
    });
}

// An arena or economy document whose seats or amounts no club has is
// refused, so the stored one (which the home match's attendance row and the
// finance week are read from) stays.
QString MotivoRechazoEstadio(const XmlDocument& documento)
{
    const QStringList fuera = AsientosFueraDeRango(documento.DocumentElement().Child(QStringLiteral("Arena")));
    if (fuera.isEmpty())
        return QString();
    return Texto("MessageArenaSeatsRefused", QStringLiteral("The arena document holds seats no arena has (%1)."))
        .replace(QStringLiteral("%1"), fuera.join(QStringLiteral(", ")));
}

QString MotivoRechazoEconomia(const XmlDocument& documento)
{
    const QStringList fuera = ImportesFueraDeRango(documento.DocumentElement().Child(QStringLiteral("Team")));
    if (fuera.isEmpty())
        return QString();
    return Texto("MessageEconomyAmountsRefused",
                 QStringLiteral("The economy document holds amounts no club has (%1)."))
        .replace(QStringLiteral("%1"), fuera.join(QStringLiteral(", ")));
}

} // namespace

// ---------------------------------------------------------------------------
// The documents before the download

namespace {

QStringList DocumentosComparados()
{
    QStringList documentos{QString(Ruta::Club),     QString(Ruta::Economy), QString(Ruta::Fans),
                           QString(Ruta::Training), QString(Ruta::Arena),   RutaEquipo::PlayersXml};
    const QString juveniles = Ajustes().JuvenilesTeamID;
    if (EsIdNumerico(juveniles))
        documentos << QString(Ruta::Xml) + juveniles + Ruta::PlayersYouth;
    return documentos;
}

// The folder of the kept documents, and beside it the documents a download
// that left its week to redo stored, taken aside at the start of the next
// download in case that one is of a later week (ElegirDocumentosAnteriores).
QString CarpetaAnteriores()
{
    return CarpetaPrograma + Ruta::XmlAnteriores;
}

QString CarpetaSiguientes()
{
    return CarpetaAnteriores().chopped(1) + QStringLiteral(".next/");
}

// Inside a kept folder: the game week its documents were kept for, and the
// players snapshot of the download that left that week to redo.
const QLatin1StringView kArchivoSemana{"week.txt"};
const QLatin1StringView kArchivoInstantanea{"snapshot.txt"};

// A document's place inside a folder of kept documents.
QString CopiaAnterior(const QString& relativo, const QString& carpeta = CarpetaAnteriores())
{
    const QString dentro = relativo.startsWith(Ruta::Xml) ? relativo.mid(Ruta::Xml.size()) : QFileInfo(relativo).fileName();
    return carpeta + dentro;
}

// Two files both missing, or both there with the same bytes.
bool MismoArchivo(const QString& a, const QString& b)
{
    QFile primero(a);
    QFile segundo(b);
    if (primero.exists() != segundo.exists())
        return false;
    if (!primero.exists())
        return true;
    return primero.open(QIODevice::ReadOnly) && segundo.open(QIODevice::ReadOnly)
           && primero.readAll() == segundo.readAll();
}

// True when every kept document is still as it was (none replaced yet).
bool DocumentosComoAntes()
{
    for (const QString& relativo : DocumentosComparados())
        if (!MismoArchivo(CopiaAnterior(relativo), CarpetaPrograma + relativo))
            return false;
    return true;
}

QString TextoArchivo(const QString& ruta)
{
    try {
        if (QFile::exists(ruta))
            return QString::fromUtf8(LeerArchivo(ruta)).trimmed();
    } catch (...) {
    }
    return QString();
}

// The game week of a stored document: the week of the moment the game made
// it. Empty when it cannot be read.
QString SemanaDocumento(const QString& archivo)
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(archivo);
        const QString fecha = documento.DocumentElement().Child(QStringLiteral("FetchedDate")).Text().left(10);
        return EsFechaValida(fecha) ? TemporadaSemanaHattrick(Ajustes().Pais, fecha) : QString();
    } catch (...) {
        return QString();
    }
}

// A players snapshot named from a kept folder's record, removed.
void QuitarInstantaneaApartada(const QString& carpeta)
{
    const QString nombre = TextoArchivo(carpeta + kArchivoInstantanea);
    if (EsNombreInstantanea(nombre))
        QFile::remove(CarpetaPrograma + RutaEquipo::Instantaneas + QLatin1Char('/') + nombre);
    QFile::remove(carpeta + kArchivoInstantanea);
}

} // namespace

std::optional<QString> TFConexion::GuardarDocumentosAnteriores()
{
    const QString anteriores = CarpetaAnteriores();
    const QString siguientes = CarpetaSiguientes();
    // A change of kept set cut off between its two renames ends here.
    if (!QFileInfo(anteriores).isDir() && QFile::exists(siguientes + kArchivoSemana))
        QDir().rename(siguientes.chopped(1), anteriores.chopped(1));
    QDir(anteriores.chopped(1) + QStringLiteral(".old")).removeRecursively();
    // With documents kept by a download that left its week to redo, those
    // that download stored are taken aside too, for this download to
    // compare with when it is of a later week; a document it did not store
    // (the kept copy is the one on disk) is none then.
    const bool redo = QFileInfo(anteriores).isDir();
    const QString carpeta = redo ? siguientes : anteriores;
    if (redo)
        QDir(carpeta).removeRecursively();
    // Copied into a folder of their own first, which becomes the kept one
    // whole: a kill while copying leaves no half set.
    const QString temporal = carpeta.chopped(1) + QStringLiteral(".tmp/");
    // Without the copies the documents on disk are compared with, as
    // before; the failed save is told as any other, naming the copy where
    // the user would look for it.
    // A copy that does not fit in what the disk has free found it full.
    const auto fallo = [&](const QString& copia, const QString& causa, qint64 tamano = 1) {
        const QStorageInfo disco(CarpetaPrograma + Ruta::Xml);
        const int codigo = disco.isValid() && disco.bytesAvailable() < tamano ? ENOSPC : 0;
        QDir(temporal).removeRecursively();
        return TFTablas::TextoGuardadoFallidoUnaVez(
            copia, QStringLiteral("Cannot write file \"%1\". %2").arg(copia, causa), codigo);
    };
    QDir(temporal).removeRecursively();
    if (!QDir().mkpath(temporal))
        return fallo(carpeta, QStringLiteral("The folder cannot be created."));
    // Something that is no file where a document belongs (a folder) holds
    // no figures to keep: its figures read empty, kept or not.
    for (const QString& relativo : DocumentosComparados()) {
        if (!QFileInfo(CarpetaPrograma + relativo).isFile()
            || (redo && MismoArchivo(CopiaAnterior(relativo), CarpetaPrograma + relativo)))
            continue;
        const QString copia = CopiaAnterior(relativo, carpeta);
        const QString destino = temporal + copia.mid(carpeta.size());
        QDir().mkpath(QFileInfo(destino).absolutePath());
        QFile original(CarpetaPrograma + relativo);
        if (!original.copy(destino))
            return fallo(copia, original.errorString(), original.size());
    }
    if (!QDir().rename(temporal.chopped(1), carpeta.chopped(1)))
        return fallo(carpeta, QStringLiteral("The folder cannot be renamed."));
    return std::nullopt;
}

TComprobacionDocumento TFConexion::GuardarDocumentoComparado(const QString& guardado, const QString& anterior)
{
    return [guardado, anterior](const XmlDocument& nuevo) {
        bool otrasCifras = false;
        try {
            otrasCifras = QFile::exists(guardado) && !MismasCifras(nuevo, guardado);
        } catch (...) {
            // An unreadable stored document is no previous one.
        }
        if (!otrasCifras)
            return QString();
        try {
            CopiarArchivo(guardado, anterior);
        } catch (...) {
            // Without its copy the stored document is not replaced: the
            // next download makes it the previous one.
            return CausaArchivoNoEscrito(anterior);
        }
        return QString();
    };
}

bool TFConexion::ElegirDocumentosAnteriores(const QString& semana)
{
    const QString anteriores = CarpetaAnteriores();
    const QString siguientes = CarpetaSiguientes();
    const QString tomada = TextoArchivo(anteriores + kArchivoSemana);
    if (!tomada.isEmpty() && !semana.isEmpty() && tomada != semana && QFileInfo(siguientes).isDir()) {
        // A later week: the documents kept for the redo of the week before
        // are another week's. That week's documents as its download stored
        // them are this one's previous ones, and its players snapshot, of
        // documents that reached the disk, stays.
        const QString viejos = anteriores.chopped(1) + QStringLiteral(".old");
        try {
            GuardarArchivoSeguro(siguientes + kArchivoSemana, semana.toUtf8());
        } catch (...) {
            return false;
        }
        if (!QDir().rename(anteriores.chopped(1), viejos) || !QDir().rename(siguientes.chopped(1), anteriores.chopped(1)))
            return false;
        QDir(viejos).removeRecursively();
        return true;
    }
    // The week the kept documents were taken for, or their first download:
    // the snapshot of a download that left the week to redo is dropped, so
    // this one finds the week's changes against the one before.
    QuitarInstantaneaApartada(anteriores);
    QDir(siguientes).removeRecursively();
    if (!tomada.isEmpty() || semana.isEmpty())
        return true;
    try {
        GuardarArchivoSeguro(anteriores + kArchivoSemana, semana.toUtf8());
    } catch (...) {
        return false;
    }
    return true;
}

void TFConexion::LeerSemanaPendiente(const QString& semana)
{
    semanaPendiente_ = TSemanaPendiente();
    const QString tomada = TextoArchivo(CarpetaAnteriores() + kArchivoSemana);
    if (tomada.isEmpty() || semana.isEmpty() || tomada == semana || !QFileInfo(CarpetaSiguientes()).isDir())
        return;
    TSemanaPendiente& p = semanaPendiente_;
    p.semana = tomada;
    LeerDocumento(CopiaAnterior(Ruta::Training), [&](const XmlNode& raiz) {
        p.moral = TextoDe(raiz, {"Team", "Morale"});
        p.confianza = TextoDe(raiz, {"Team", "SelfConfidence"});
    });
    LeerDocumento(CopiaAnterior(Ruta::Fans),
                  [&](const XmlNode& raiz) { p.animo = TextoAnimo(TextoDe(raiz, {"Team", "FanMood"})); });
    LeerDocumento(CopiaAnterior(Ruta::Fans, CarpetaSiguientes()),
                  [&](const XmlNode& raiz) { p.socios = TextoDe(raiz, {"Team", "Members"}); });
}

void TFConexion::ApartarInstantaneaPendiente()
{
    const QString marca = CarpetaPrograma + RutaEquipo::InstantaneaPendiente;
    const QString nombre = TextoArchivo(marca);
    if (EsNombreInstantanea(nombre) && QFileInfo(CarpetaAnteriores()).isDir()) {
        try {
            GuardarArchivoSeguro(CarpetaAnteriores() + kArchivoInstantanea, nombre.toUtf8());
            QFile::remove(marca);
            return;
        } catch (...) {
        }
    }
    QuitarInstantaneaPendiente();
}

void TFConexion::OlvidarDocumentosAnteriores()
{
    QuitarInstantaneaApartada(CarpetaAnteriores());
    QDir(CarpetaAnteriores()).removeRecursively();
    QDir(CarpetaSiguientes()).removeRecursively();
}

QString TFConexion::DocumentoAnterior(const QString& relativo)
{
    if (QFileInfo(CarpetaPrograma + Ruta::XmlAnteriores).isDir())
        return CopiaAnterior(relativo);
    return CarpetaPrograma + relativo;
}

// ---------------------------------------------------------------------------
// The sequence

namespace {

// While a download runs no message box holds it: what a step or a form
// would show in one becomes a line of the errors box (files named from the
// program folder); questions are still asked.
class MensajesEnRegistro final : public ServicioMensajes {
public:
    explicit MensajesEnRegistro(std::function<void(const QString&)> error)
        : error_(std::move(error)), anterior_(&Mensajes())
    {
        InstalarServicioMensajes(this);
    }
    ~MensajesEnRegistro() override { InstalarServicioMensajes(anterior_); }
    MensajesEnRegistro(const MensajesEnRegistro&) = delete;
    MensajesEnRegistro& operator=(const MensajesEnRegistro&) = delete;

    void Mostrar(const QString& texto, TipoMensaje) override
    {
        // A failed save is told by its own line.
        if (TFTablas::NombraGuardadoFallido(texto))
            return;
        error_(CarpetaPrograma.isEmpty() ? texto : QString(texto).replace(CarpetaPrograma, QString()));
    }
    Respuesta Preguntar(const QString& texto, Respuesta porDefecto) override
    {
        return anterior_->Preguntar(texto, porDefecto);
    }
    Respuesta PreguntarConTitulo(const QString& titulo, const QString& texto, Respuesta porDefecto) override
    {
        return anterior_->PreguntarConTitulo(titulo, texto, porDefecto);
    }

private:
    std::function<void(const QString&)> error_;
    ServicioMensajes* anterior_;
};

// The end line of a download that left work for the next one, saying what
// kept it: a table that could not be saved, only documents that could not
// be saved, a table that could not be read, or some other step's work
// (whose own line above tells it).
// `noRecibidos`: a document the week needs did not come from the game.
QString TextoSemanaIncompleta(bool noRecibidos)
{
    if (TFTablas::FalloGuardadoDe(true))
        return Texto("MessageDownloadWeekIncomplete",
                     QStringLiteral("Some tables could not be saved, so this week's download is incomplete. The next "
                                    "download completes it."));
    if (TFTablas::FalloGuardadoDe(false))
        return Texto("MessageDownloadWeekIncompleteDocuments",
                     QStringLiteral("Some documents could not be saved, so this week's download is incomplete. The "
                                    "next download completes it."));
    if (noRecibidos)
        return Texto("MessageDownloadWeekIncompleteNotSent",
                     QStringLiteral("Some documents did not come from the game, so this week's download is "
                                    "incomplete. The next download completes it."));
    if (TFTablas::HuboTablasNoLeidas())
        return Texto("MessageDownloadWeekIncompleteUnread",
                     QStringLiteral("Some tables could not be read (see above), so this week's download is "
                                    "incomplete. The next download completes it once they can be read."));
    return Texto("MessageDownloadWeekIncompleteWork",
                 QStringLiteral("Part of this week's work could not be done (see above), so this week's download is "
                                "incomplete. The next download completes it."));
}

} // namespace

void TFConexion::BitBtnConexionClick()
{
    // One download per run: the button stays disabled afterwards, and a
    // click that reaches here anyway is refused.
    if (descargaRealizada_)
        return;
    descargaRealizada_ = true;
    descargaActiva_ = true;
    detenerDescarga_ = false;
    semanaIncompleta_ = false;
    documentosNoRecibidos_ = false;
    partidosRetenidos_ = false;
    DetenerPeticiones(false);
    BitBtnDetenerDescarga->setEnabled(true);
    BitBtnDetenerDescarga->show();
    // A table that cannot be read becomes a line of the errors box, not a
    // message box that would hold the download until it is answered.
    // So does every failed save, once, and any message a step or a form
    // would show in a box while the download runs.
    struct FallosEnRegistro {
        explicit FallosEnRegistro(TFConexion* forma)
        {
            // The store's own line is the one that tells a failed save.
            // A full disk is one line of its own at the end; the files it
            // kept from being saved are each a line of the progress log.
            TFTablas::DesviarFallosTablas(
                [forma](const QString& linea) { forma->MemoErrores->appendPlainText(linea); },
                [forma](const QString& linea) { forma->Progreso(linea); });
        }
        ~FallosEnRegistro() { TFTablas::DesviarFallosTablas({}); }
    } fallos(this);
    MensajesEnRegistro mensajes([this](const QString& linea) { Error(linea); });
    // A snapshot left by a download that was cut off goes first.
    QuitarInstantaneaPendiente();
    const std::optional<QString> copiasNoGuardadas = GuardarDocumentosAnteriores();
    ConexionInicio();
    // The copies are the only record of the week before for a download
    // that has to redo this one: without them whole no document is
    // replaced. Told in one line once the errors box is cleared: what kept
    // them from the disk (a full disk's line, or the failed copy's, unless
    // its folder was told already), and that nothing changed.
    if (copiasNoGuardadas) {
        QStringList linea = TFTablas::TomarDiscosLlenos();
        if (!copiasNoGuardadas->isEmpty())
            linea.prepend(*copiasNoGuardadas);
        linea << Texto("MessageDownloadStoppedNoCopies",
                       QStringLiteral("The download stopped before its first document, so nothing was changed: "
                                      "make room or make the folder writable, then download again."));
        MemoErrores->appendPlainText(linea.join(QLatin1Char(' ')));
        BitBtnDetenerDescarga->hide();
        descargaActiva_ = false;
        MostrarAvisoConexion();
        ConexionFin();
        return;
    }
    ConexionDnv();
    bool completa = false;
    if (ConexionPrueba()) {
        ConexionDatosAntiguos();
        ConexionDescarga();
        if (!detenerDescarga_) {
            ConexionUltimosAjustes();
            completa = !detenerDescarga_;
        }
    }
    if (completa && !semanaIncompleta_)
        OlvidarDocumentosAnteriores();
    BitBtnDetenerDescarga->hide();
    // The Team tab shows its tables as their files hold them.
    const auto recargarEquipo = [this] {
        if (!FEquipo)
            return;
        try {
            FEquipo->RecargarTablas();
        } catch (...) {
            Error(QStringLiteral("Error. TFEquipo. ") + MensajeDe(std::current_exception()));
        }
    };
    if (detenerDescarga_) {
        QuitarInstantaneaPendiente();
        // Stopped before any compared document was replaced: nothing to keep.
        if (QFileInfo(CarpetaPrograma + Ruta::XmlAnteriores).isDir() && DocumentosComoAntes())
            OlvidarDocumentosAnteriores();
        // What the stopped steps put into the Team tab's tables in memory
        // never reached their files: the tab shows its files again, so no
        // half week is saved later.
        recargarEquipo();
        Progreso(Texto("MessageDownloadStopped",
                       QStringLiteral("The download was stopped. The documents and tables it had not reached yet "
                                      "keep what they had. Dornavel downloads once per run: the next start of the program "
                                      "downloads again.")));
        DetenerPeticiones(false);
    } else if (semanaIncompleta_) {
        // The snapshot says the week's changes were logged; work left to
        // redo (a Team tab's table that could not be saved among it) says
        // otherwise, so a next download of the week compares with the
        // snapshot before it and logs what is missing. It is named beside
        // the kept documents, which tell that download whether it redoes
        // this week (the snapshot goes) or is of a later one (it stays: its
        // document reached the disk).
        ApartarInstantaneaPendiente();
        // A Team tab table left unwritten, or the players table held back
        // because work found against it could not be saved elsewhere: the
        // tab would skip the players table at every later save, and the
        // user's own edits of it (a best position chosen) would be lost
        // without a word. Read from their files again, the tables hold
        // nothing of the week's work, so every later save writes the user's
        // edits over what is on disk, and the next download still finds the
        // week to redo.
        if (FEquipo && !FEquipo->TablasEnDisco())
            recargarEquipo();
    } else {
        // The download is complete: its snapshot stays.
        QFile::remove(CarpetaPrograma + RutaEquipo::InstantaneaPendiente);
    }
    // A snapshot taken back leaves the Team tab's list of snapshots to
    // compare with, which then reads as at the next start.
    if ((detenerDescarga_ || semanaIncompleta_) && FEquipo) {
        try {
            FEquipo->CompletarListaDiferencias(CarpetaPrograma + RutaEquipo::Instantaneas,
                                               FEquipo->IxoStringGridDiferencias);
        } catch (...) {
            Error(QStringLiteral("Error. CompletarListaDiferencias. ") + MensajeDe(std::current_exception()));
        }
    }
    // The opponents the download added or renamed, and their new matches,
    // reach the Matches tab's list.
    if (FPartidos) {
        try {
            FPartidos->RefrescarRivales();
        } catch (...) {
            Error(QStringLiteral("Error. RefrescarRivales. ") + MensajeDe(std::current_exception()));
        }
    }
    // A full disk is told once, before the line that says what is left.
    TFTablas::InformarDiscosLlenos();
    // A table or document that could not be saved, and that no later save
    // wrote whole, left its work to do: the next download, finding it not
    // done, does it again. So does a step that left its work unmarked. The
    // program's settings hold none of the week's work: their file is named.
    if (TFTablas::HuboGuardadosFallidos() || (semanaIncompleta_ && !detenerDescarga_))
        Error(TextoSemanaIncompleta(documentosNoRecibidos_));
    else if (!TFTablas::AjustesNoGuardados().isEmpty())
        // The failed saves' own lines name the files; this one does not name
        // them again, so each failure is told once.
        MemoErrores->appendPlainText(
            Texto("MessageDownloadSettingsNotSaved",
                  QStringLiteral("This week's download is complete; only the settings could not be saved (see above).")));
    descargaActiva_ = false;
    MostrarAvisoConexion();
    ConexionFin();
}

void TFConexion::MostrarAvisoConexion()
{
    if (!descargaRealizada_) {
        BitBtnConexion->setToolTip(QString());
        return;
    }
    // After a stop the button says why it stays off all the same, and that
    // the next start downloads again.
    if (detenerDescarga_ && !descargaActiva_)
        BitBtnConexion->setToolTip(Texto("HintDownloadStopped",
                                         QStringLiteral("The download was stopped. Dornavel downloads once per run: "
                                                        "the next start of the program downloads again.")));
    else
        BitBtnConexion->setToolTip(Texto("HintDownloadOncePerRun", QStringLiteral(
                                             "One download per run: start Dornavel again for another download.")));
}

void TFConexion::Indicador(int valor)
{
    Gauge1->setValue(valor);
    QCoreApplication::processEvents();
}

void TFConexion::Progreso(const QString& linea)
{
    MemoConexion->appendPlainText(linea);
}

void TFConexion::Error(const QString& linea)
{
    // A failed save has its line from the table store already: another
    // report of it (a step's exception or a failed document, naming the
    // file) is left out.
    if (TFTablas::NombraGuardadoFallido(linea))
        return;
    // A file a step could not read is named as the saves name theirs.
    MemoErrores->appendPlainText(TFTablas::FallosArchivoEnIdioma(linea));
}

void TFConexion::ConexionInicio()
{
    try {
        Q_EMIT DescargaEnCurso(true);
        BitBtnConexion->setEnabled(false);
        // One download per run: the button says why it stays off.
        MostrarAvisoConexion();
        BloquearDuranteDescarga(true);
        PageControlConexion->setTabVisible(PaginaNovedades, false);
        for (int i = 0; i < PageControlNovedades->count(); ++i)
            PageControlNovedades->setTabVisible(i, false);
        repaint();
        MemoConexion->clear();
        MemoErrores->clear();
        Indicador(0);
        if (DataModule1) {
            DataModule1->XMLDocument1.SetActive(false);
            DataModule1->XMLDocumentAux.SetActive(false);
            DataModule1->XMLDocumentMS.SetActive(false);
        }
        Progreso(Texto("MessageConnecting"));
    } catch (...) {
    }
}

void TFConexion::ConexionDnv()
{
    try {
        QString resultado;
        ComprobarNuevaVersion(resultado);
        // A stop while the site's pages are read tells nothing about versions.
        if (detenerDescarga_)
            resultado.clear();
        if (resultado == QLatin1String("New")) {
            Progreso(Texto("MessageNewVersion", QStringLiteral("New version available. Download it and update Dornavel.")));
            PageControlConexion->setTabVisible(PaginaActualizar, true);
            CompletarDatosActualizar();
        } else if (resultado == QLatin1String("No")) {
            Progreso(Texto("MessageNoVersion"));
        } else if (!resultado.isEmpty()) {
            Progreso(Texto("MessageLastVersion"));
        }
    } catch (...) {
        Error(QStringLiteral("Error. Check version. ") + MensajeDe(std::current_exception()));
    }
    Indicador(2);
    try {
        if (!detenerDescarga_)
            DescargarDnvNews();
    } catch (...) {
    }
    Indicador(5);
}

bool TFConexion::ConexionPrueba()
{
    try {
        DescargarFicheroConexion(Peticion::WorldDetails, CarpetaPrograma + Ruta::WorldDetailsLeagues,
                                 Texto("MessageWorldDetailsLeagues"));
    } catch (...) {
        Error(QStringLiteral("Error. BajarWorldDetails. ") + MensajeDe(std::current_exception()));
    }
    Indicador(7);
    // Figures of before the download come from its documents only: none
    // is left over from an earlier download of this run.
    DatosClubAnteriores = TDatosClubAnteriores();
    try {
        if (!DescargarFicheroConexion(Peticion::Club + IdDescarga(IdEquipo), CarpetaPrograma + Ruta::Club,
                                      Texto("MessageClub"))) {
            Indicador(10);
            return false;
        }
        if (!ComprobarEquipo()) {
            Progreso(Texto("MessageOtherTeam"));
            Indicador(100);
            Progreso(Texto("MessageLogout", QStringLiteral("Logout. END OF CONNECTION.")));
            return false;
        }
        if (!ComprobarConexion()) {
            Progreso(Texto("MessageNoConnection"));
            Indicador(100);
            Progreso(Texto("MessageLogout", QStringLiteral("Logout. END OF CONNECTION.")));
            return false;
        }
        // The club document tells the game week: the documents kept for a
        // redo of another week are not this one's previous ones.
        const QString semana = SemanaDocumento(CarpetaPrograma + Ruta::Club);
        LeerSemanaPendiente(semana);
        if (!ElegirDocumentosAnteriores(semana)) {
            Error(TFTablas::TextoGuardadoFallido(CarpetaAnteriores(),
                                                 QStringLiteral("Cannot write file \"%1\".").arg(CarpetaAnteriores()))
                  + QLatin1Char(' ')
                  + Texto("MessageDownloadStoppedPrevious",
                          QStringLiteral("The download stopped before the week's documents: make room or make the "
                                         "folder writable, then download again.")));
            Indicador(10);
            return false;
        }
        LeerClubAnterior(DatosClubAnteriores);
        if (FEquipo)
            FEquipo->Club3();
    } catch (...) {
        Error(QStringLiteral("Error. BajarClub. ") + MensajeDe(std::current_exception()));
        return false;
    }
    Indicador(10);
    return true;
}

void TFConexion::ConexionDatosAntiguos()
{
    Indicador(15);
    TDatosClubAnteriores& d = DatosClubAnteriores;
    LeerAnterior(Ruta::Economy, [&](const XmlNode& raiz) {
        d.PopularidadPatrocinadores = TextoDe(raiz, {"Team", "SponsorsPopularity"});
    });
    QString animo;
    LeerAnterior(Ruta::Fans, [&](const XmlNode& raiz) {
        const XmlNode equipo = raiz.Child(QStringLiteral("Team"));
        d.AnimoAficionados = TextoDe(equipo, {"FanMood"});
        d.Socios = TextoDe(equipo, {"Members"});
        d.ExpectativaTemporada = TextoDe(equipo, {"FanSeasonExpectation"});
        d.ExpectativaPartido = equipo.Child(QStringLiteral("UpcomingMatches")).Child(0).Child(QStringLiteral("FanMatchExpectation")).Text();
        animo = TextoAnimo(d.AnimoAficionados);
    });
    AnimoAficionados = animo;
    MoralEquipo.clear();
    ConfianzaEquipo.clear();
    LeerAnterior(Ruta::Training, [&](const XmlNode& raiz) {
        const XmlNode equipo = raiz.Child(QStringLiteral("Team"));
        MoralEquipo = TextoDe(equipo, {"Morale"});
        ConfianzaEquipo = TextoDe(equipo, {"SelfConfidence"});
        d.TipoEntrenamiento = TextoDe(equipo, {"TrainingType"});
        d.NivelEntrenamiento = TextoDe(equipo, {"TrainingLevel"});
        d.NombreEntrenador = TextoDe(equipo, {"Trainer", "TrainerName"});
        d.IdEntrenador = TextoDe(equipo, {"Trainer", "TrainerID"});
        const char* const formaciones[] = {"442", "433", "451", "352", "532", "343", "541", "523", "550", "253"};
        for (size_t i = 0; i < d.Experiencias.size(); ++i)
            d.Experiencias[i] = equipo.Child(QStringLiteral("Experience") + QLatin1String(formaciones[i])).Text();
    });
    LeerAnterior(Ruta::Arena, [&](const XmlNode& raiz) {
        const XmlNode estadio = raiz.Child(QStringLiteral("Arena"));
        d.NombreEstadio = TextoDe(estadio, {"ArenaName"});
        d.CapacidadTotal = TextoDe(estadio, {"CurrentCapacity", "Total"});
        d.Terrazas = TextoDe(estadio, {"CurrentCapacity", "Terraces"});
        d.Basico = TextoDe(estadio, {"CurrentCapacity", "Basic"});
        d.Techado = TextoDe(estadio, {"CurrentCapacity", "Roof"});
        d.VIP = TextoDe(estadio, {"CurrentCapacity", "VIP"});
    });
    NovedadesInicioJugadores();
    Indicador(20);
}

void TFConexion::DocumentoNoRecibido(bool partidos)
{
    // A stopped download is told and left by its own road.
    if (detenerDescarga_)
        return;
    documentosNoRecibidos_ = true;
    partidosRetenidos_ = partidosRetenidos_ || partidos;
    semanaIncompleta_ = true;
}

void TFConexion::Paso(int indicador, bool ejecutar, const QString& prefijo, const std::function<void()>& paso)
{
    // A stopped download runs no further step.
    if (detenerDescarga_)
        return;
    if (ejecutar) {
        try {
            paso();
        } catch (...) {
            if (!prefijo.isEmpty())
                Error(prefijo + MensajeDe(std::current_exception()));
        }
    }
    Indicador(indicador);
}

void TFConexion::ConexionDescarga()
{
    const auto archivo = [](const QString& relativo) { return CarpetaPrograma + relativo; };
    const bool generales = CheckBoxDatosGenerales->isChecked();

    // A club document the game did not send leaves the week for the next
    // download (DocumentoNoRecibido).
    Paso(25, generales, QStringLiteral("Error. BajarEntrenamiento. "), [&] {
        if (!DescargarFicheroConexion(Peticion::Training + IdDescarga(IdEquipo), archivo(Ruta::Training),
                                      Texto("MessageTraining")))
            DocumentoNoRecibido(true);
        else if (FEquipo) {
            FEquipo->CompletarNiveles();
            FEquipo->Club2();
        }
    });
    Paso(30, generales, QStringLiteral("Error. BajarTeamDetails. "), [&] {
        if (DescargarFicheroConexion(Peticion::TeamDetailsEquipo + IdDescarga(IdEquipo),
                                     archivo(Ruta::TeamDetails), Texto("MessageTeamDetails")))
            BajarDetallesEquipo();
        else
            DocumentoNoRecibido(true);
    });
    Paso(32, generales, QString(), [&] {
        if (!DescargarFicheroConexion(Peticion::Fans + IdDescarga(IdEquipo), archivo(Ruta::Fans),
                                      Texto("MessageFans", QStringLiteral("fans..."))))
            DocumentoNoRecibido(true);
        else if (FEquipo)
            FEquipo->DescargaAficionados();
    });
    Paso(35, CheckBoxJugadores->isChecked(), QStringLiteral("Error. BajarJugadores. "), [&] { PasoJugadores(); });
    Paso(38, CheckBoxEconomia->isChecked(), QStringLiteral("Error. BajarEconomia. "), [&] {
        if (!DescargarFicheroConexion(Peticion::Economy + IdDescarga(IdEquipo), archivo(Ruta::Economy),
                                      Texto("MessageEconomy"), MotivoRechazoEconomia)) {
            DocumentoNoRecibido(false);
            return;
        }
        // A form of the Economy tab, never shown, for this one call. A week
        // it cannot record is logged after the club's step has run.
        QString fallo;
        try {
            const std::unique_ptr<TFEconomia> economia = std::make_unique<TFEconomia>();
            economia->NuevaSemanaEconomia();
        } catch (const Exception& e) {
            fallo = e.Message();
        }
        if (FEquipo)
            FEquipo->Club();
        if (!fallo.isEmpty())
            throw Exception(fallo);
    });
    Paso(40, CheckBoxEstadio->isChecked(), QStringLiteral("Error. BajarEstadio. "), [&] {
        if (!DescargarFicheroConexion(Peticion::ArenaDetails + IdDescarga(IdEstadio), archivo(Ruta::Arena),
                                      Texto("MessageArena"), MotivoRechazoEstadio))
            DocumentoNoRecibido(true);
    });
    Paso(45, CheckBoxExJugadores->isChecked(), QStringLiteral("Error. BajarExJugadores. "), [&] {
        DescargarFicheroConexion(Peticion::PlayersAntiguos + IdDescarga(IdEquipo), archivo(Ruta::PlayersOldies),
                                 Texto("MessagePlayersOldies"));
    });
    Paso(50, CheckBoxLiga->isChecked(), QStringLiteral("Error. BajarLiga. "), [&] {
        if (!DescargarFicheroConexion(Peticion::LeagueFixtures + IdDescarga(SerieEquipo(IdEquipo)),
                                      archivo(Ruta::LeagueFixturesTemp), Texto("MessageLeagueFixtures")))
            return;
        DescargarLiga();
        if (FLiga) {
            const QString detalles = archivo(Ruta::LeagueDetails);
            const QString calendario = archivo(Ruta::LeagueFixtures);
            FLiga->CompletarLiga(detalles, calendario);
            FLiga->CompletarGraficoLiga(detalles, calendario);
            FLiga->CompletarComboLiga();
            FLiga->CompletarRivDatosGenerales();
        }
    });
    Paso(60, CheckBoxRivDatosGenerales->isChecked(), QStringLiteral("Error. RivalesDatosGenerales. "),
         [&] { DescargarRivDatosGenerales(); });
    Paso(70, CheckBoxPartidos->isChecked(), QStringLiteral("Error. BajarPartidos. "), [&] {
        if (!BajarPartidos(Ajustes().TeamID, false) || !FEquipo)
            return;
        FEquipo->PartidoJugadoEstaSemana();
        FEquipo->CompletarProximosPartidos();
        AlineacionPartidoSource();
        FEquipo->CeldaPartidoAlineado();
        FEquipo->CompletarTablasDetallesJugadores();
    });
    Paso(75, true, QStringLiteral("Error. BajarJuvenilesPartidos. "), [&] { PasoJuveniles(); });
    Paso(80, CheckBoxRivJugadores->isChecked(), QStringLiteral("Error. RivalesJugadores. "),
         [&] { BajarJugadoresRivales(); });
    Paso(83, CheckBoxRivPartidos->isChecked(), QStringLiteral("Error. RivalesPartidos. "),
         [&] { BajarPartidosRivales(); });
    Paso(85, CheckBoxRivLiga->isChecked(), QStringLiteral("Error. RivalesLiga. "), [&] { BajarLigaRivales(); });
    Paso(88, CheckBoxTarsimo->isChecked(), QStringLiteral("Error. Tarsimo. "), [&] { TarsimoConexion(); });
    Paso(90, CheckBoxRivSeleccion->isChecked(), QStringLiteral("Error. SeleccionPartidos. "), [&] {
        BajarPartidosSeleccion();
        BajarDatosSeleccion();
    });
    Paso(95, CheckBoxTransferencias->isChecked(), QStringLiteral("Error. BajarTransferencias. "),
         [&] { BajarTransferencias(); });
    Paso(96, FEquipo != nullptr, QStringLiteral("Error. GuardarDatos. "), [&] {
        // The staff check of the Team tab runs again at its next showing.
        FEquipo->PrimeraVisualizacion = true;
        FEquipo->GuardarDatos();
    });
}

void TFConexion::PasoJugadores()
{
    jugadoresPendientes_ = true;
    if (!FEquipo)
        throw Exception(QStringLiteral("The Team tab is not open."));
    for (const TIxoStringGrid* tabla : std::initializer_list<const TIxoStringGrid*>{&FEquipo->IxoStringGridJugadores, &FEquipo->IxoStringGridCompras->Grid(),
                                        &FEquipo->IxoStringGridVentas->Grid(), &FEquipo->IxoStringGridLesiones,
                                        &FEquipo->IxoStringGridRendimiento})
        if (!FEquipo->TablaCargada(*tabla)) {
            TFTablas::AnotarTablaNoLeida(tabla->Filename);
            throw Exception(TFTablas::TextoLecturaFallida(tabla->Filename));
        }

    const QString jugadores = CarpetaPrograma + RutaEquipo::PlayersXml;
    // The document as it is, to put back when the new one is refused. The
    // one the new document is compared with is chosen once it is accepted
    // (PrepararJugadoresAnteriores).
    std::optional<QByteArray> previo;
    try {
        previo = LeerArchivo(jugadores);
    } catch (...) {
    }
    if (!DescargarFicheroConexion(Peticion::Players + IdDescarga(IdEquipo), jugadores, Texto("MessagePlayers"))) {
        DocumentoNoRecibido(true);
        return;
    }
    const auto reponer = [&](const QString& motivo) {
        DocumentoNoRecibido(true);
        if (previo)
            GuardarArchivoSeguro(jugadores, *previo);
        else
            QFile::remove(jugadores);
        throw Exception(motivo);
    };
    const QString motivo = MotivoRechazoJugadores(jugadores);
    if (!motivo.isEmpty())
        reponer(motivo);
    // A document left without the names the step reads is not converted:
    // the previous one comes back, and the next download does the week.
    if (!TFTablas::TransformarFicheroJugadores(jugadores))
        reponer(CausaArchivoNoEscrito(jugadores));
    // Without the document the week's changes are found against, none would
    // be found, and the snapshot would say they were: the week waits for
    // the next download, as after a failed download of the document.
    const std::optional<bool> nuevasCifras = PrepararJugadoresAnteriores();
    if (!nuevasCifras) {
        semanaIncompleta_ = true;
        reponer(CausaArchivoNoEscrito(CarpetaPrograma + RutaEquipo::PlayersOldXml));
    }
    DescargarJugadores(*nuevasCifras);
}

void TFConexion::PasoJuveniles()
{
    ActualizarEquipoJuveniles();
    const QString juveniles = Ajustes().JuvenilesTeamID;
    if (juveniles.isEmpty() || juveniles == QLatin1String("0"))
        return;
    IdDescarga(juveniles);
    if (CheckBoxJuvenilesPartidos->isChecked()) {
        BajarPartidos(juveniles, true);
        AlineacionPartidoJuveniles();
    }
    if (CheckBoxJuvenilesJugadores->isChecked())
        DescargarJugadoresJuveniles();
}

void TFConexion::ConexionUltimosAjustes()
{
    try {
        NovedadesLesiones1();
        NovedadesClub();
        NovedadesLesiones2();
        const QString juveniles = Ajustes().JuvenilesTeamID;
        const QString carpeta = CarpetaPrograma + Ruta::Xml + juveniles;
        NovedadesJugadoresJuveniles(carpeta + Ruta::PlayersYouth, carpeta + Ruta::PlayersYouthOld);
    } catch (...) {
    }
    // The injury rows the news have just added reach their file now, not at
    // some later save of the Team tab.
    if (FEquipo) {
        try {
            if (!FEquipo->GuardarDatos())
                semanaIncompleta_ = true;
        } catch (...) {
            semanaIncompleta_ = true;
            Error(QStringLiteral("Error. GuardarDatos. ") + MensajeDe(std::current_exception()));
        }
    }
    // Every save of the week's work is behind: a table or a document that
    // could not be stored left its work to the next download, whichever
    // step made it (the settings saved below are no part of that work).
    if (TFTablas::HuboGuardadosFallidos())
        semanaIncompleta_ = true;
    try {
        GuardarDatos();
        Indicador(100);
        Progreso(Texto("MessageLogout", QStringLiteral("Logout. END OF CONNECTION.")));
    } catch (...) {
    }
}

void TFConexion::ConexionFin()
{
    try {
        QTabBar* pestanas = PageControlConexion->tabBar();
        const QColor resaltado = palette().color(QPalette::Highlight);
        if (PageControlConexion->isTabVisible(PaginaNovedades)) {
            pestanas->setTabTextColor(PaginaNovedades, resaltado);
            SeleccionarPestana(PageControlConexion, PaginaNovedades);
        } else {
            SeleccionarPestana(PageControlConexion, PaginaConexion);
        }
        if (PageControlConexion->isTabVisible(PaginaActualizar)) {
            pestanas->setTabTextColor(PaginaActualizar, resaltado);
            SeleccionarPestana(PageControlConexion, PaginaActualizar);
        }
        // After a stop its message stays in sight: the other pages' tabs are
        // only highlighted.
        if (detenerDescarga_)
            SeleccionarPestana(PageControlConexion, PaginaConexion);
        repaint();
        QCoreApplication::processEvents();
        EjecutarSonido(QStringLiteral("AlarmaFinDescarga"), 1000);
    } catch (...) {
    }
    BloquearDuranteDescarga(false);
    Q_EMIT DescargaEnCurso(false);
}

// ---------------------------------------------------------------------------
// One document

void TFConexion::DetenerDescarga()
{
    if (!descargaActiva_)
        return;
    detenerDescarga_ = true;
    DetenerPeticiones(true);
    BitBtnDetenerDescarga->setEnabled(false);
}

bool TFConexion::DescargarFicheroConexion(const QString& peticion, const QString& archivo, const QString& descripcion,
                                          const TComprobacionDocumento& comprobar)
{
    bool descargado = false;
    // A stopped download asks for nothing more (the stop is reported once).
    if (detenerDescarga_)
        return false;
    try {
        Progreso(Texto("MessageDownloading") + QLatin1Char(' ') + descripcion);
        const bool detallesLiga = peticion.contains(Peticion::LeagueDetails);
        const bool calendarioLiga = peticion.contains(Peticion::LeagueFixtures);
        // Every series document is checked, the club's and an opponent's: a
        // season or an id that is none never replaces the stored one.
        TComprobacionDocumento comprobacion = comprobar;
        if (!comprobacion && detallesLiga)
            comprobacion = MotivoRechazoDetallesLiga;
        else if (!comprobacion && calendarioLiga)
            comprobacion = MotivoRechazoCalendarioLiga;
        const QString resultado = DescargarFicheroXML(peticion, archivo, comprobacion);
        descargado = resultado == QLatin1String("OK");
        // Every failure is told, a coming match's orders included: the game
        // answers for a match whose orders were not given with a document
        // of its own, which is stored like any other.
        if (!descargado && !detenerDescarga_)
            Error(Texto("MessageNoDownload", QStringLiteral("No download.")) + QLatin1Char(' ') + resultado);
        if (detallesLiga)
            NodosFicheroXml(archivo, QStringLiteral("leagueDetails"));
        else if (calendarioLiga)
            NodosFicheroXml(archivo, QStringLiteral("leagueFixtures"));
        else if (peticion.contains(QLatin1String("file=players")))
            NodosFicheroXml(archivo, QStringLiteral("players"));
    } catch (...) {
        Error(QStringLiteral("Error. BajarFicheroConexion. ") + NombreEnCarpetaPrograma(archivo) + QLatin1Char(' ')
              + MensajeDe(std::current_exception()));
        return false;
    }
    return descargado;
}

void TFConexion::NodosFicheroXml(const QString& archivo, const QString& tipo)
{
    if (!QFile::exists(archivo))
        return;
    try {
        XmlDocument documento;
        documento.LoadFromFile(archivo);
        const XmlNode raiz = documento.DocumentElement();
        if (tipo == QLatin1String("leagueDetails") || tipo == QLatin1String("leagueFixtures")) {
            // The newer layout lacks the ActionType after FetchedDate; with it
            // the teams start at child 11 and the matches at child 8.
            const bool detalles = tipo == QLatin1String("leagueDetails");
            if (raiz.Child(detalles ? 10 : 7).NodeName() != (detalles ? QLatin1String("Team") : QLatin1String("Match")))
                return;
            QByteArray texto = LeerArchivo(archivo);
            static const QByteArray kFin = QByteArrayLiteral("</FetchedDate>");
            const qsizetype fin = texto.indexOf(kFin);
            if (fin < 0)
                return;
            texto.insert(fin + kFin.size(), QByteArrayLiteral("\r<ActionType>view</ActionType>"));
            XmlDocument nuevo;
            nuevo.LoadFromBytes(texto);
            nuevo.SaveToFile(archivo);
        } else if (tipo == QLatin1String("players")) {
            const XmlNode lista = raiz.Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
            if (lista.ChildCount() == 0)
                return;
            for (int i = 0; i < lista.ChildCount(); ++i) {
                XmlNode salario = lista.Child(i).Child(QStringLiteral("Salary"));
                if (!salario.IsNull())
                    salario.SetText(BorrarEspaciosyDecimales(salario.Text()));
            }
            documento.SaveToFile(archivo);
        }
    } catch (...) {
        // The file stays as it was.
    }
}

// ---------------------------------------------------------------------------
// Steps whose documents the other tabs convert. The league, matches, youth,
// opponents' and national-team downloads are the work of those tabs; the
// sequence calls them at their places.

