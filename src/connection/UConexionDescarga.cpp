// The download: the user presses the download button and the club's CHPP
// documents are fetched in their fixed order into data/Xml and converted
// into the tables of the other tabs. Seven phases; every step of the fifth
// runs under its own guard, so a failure is logged and the next step runs.

#include "UConexion.h"

#include "DocumentoComparado.h"
#include "DocumentosSemana.h"
#include "chpp/CifrasDocumento.h"
#include "chpp/UConectar.h"
#include "club/Economia.h"
#include "club/Estadio.h"
#include "club/UEconomia.h"
#include "foundation/PersonalClub.h"
#include "foundation/RutaEnPrograma.h"
#include "foundation/TablasSemana.h"
#include "foundation/UGlobal.h"
#include "league/ULiga.h"
#include "matches/UPartidos.h"
#include "platform/Clock.h"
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
#include <QScrollBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

TDatosClubAnteriores DatosClubAnteriores;

namespace {

const QString kConnection = QStringLiteral("Connection");
// The record of the weeks whose downloads started and were not settled, kept
// beside the documents (comma-separated); none while it is empty, so
// emptying it saves nothing.
const QLatin1StringView kSemanasEmpezadas{"data/Xml/weeksStarted.txt"};

QString Texto(const char* clave, const QString& porDefecto = QString())
{
    return TextoIdioma(kConnection, QLatin1String(clave), porDefecto);
}

// A download stopped before the week's documents (the store's line names
// what could not be written).
QString TextoDetenidaAntesDeLaSemana()
{
    return Texto("MessageDownloadStoppedPrevious",
                 QStringLiteral("The download stopped before the week's documents, so nothing of this week was "
                                "changed. Make room or make the folder writable, then start Dornavel again: it "
                                "downloads once per run."));
}

// While a week's work is done, the program's now is the moment of that
// week's download, as its documents give it (its day, season and week too);
// a time its documents write otherwise than "hh:mm:ss" keeps its day, and
// without a moment the clock stays as it is.
struct TDiaDeLaSemana {
    explicit TDiaDeLaSemana(const QString& momento)
        : volver_(), reloj_(FechaHoraMomento(momento))
    {
        Ajustes().ActualizarHoy();
    }
    ~TDiaDeLaSemana() = default;
    TDiaDeLaSemana(const TDiaDeLaSemana&) = delete;
    TDiaDeLaSemana& operator=(const TDiaDeLaSemana&) = delete;

private:
    // The settings' day follows the clock back once it has gone back (the
    // members go in the reverse order of these lines).
    struct Volver {
        ~Volver() { Ajustes().ActualizarHoy(); }
    } volver_;
    TRelojEnMomento reloj_;
};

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
// The documents before the download (DocumentosSemana.h)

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

QString TFConexion::DocumentoAnterior(const QString& relativo)
{
    return DocumentoAnteriorSemana(relativo);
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

// The game week by the program's calendar, for a download that could not
// tell it from the game.
QString SemanaCalendario()
{
    return Ajustes().Temporada.isEmpty() ? QString() : TemporadaSemanaOpciones();
}

// The line of a week of which nothing reached the disk: downloaded again in
// the same week it is done whole; a download in a later week skips it, as a
// week the user did not download in. `tras`: a line before it says already
// that Dornavel must be started again.
QString TextoSemanaNoGuardada(const QString& semana, bool tras = false)
{
    const QString saltada =
        Texto("MessageWeekSkippedLater",
              QStringLiteral("If the next download is in a later week, week %1 is skipped: its finances are not "
                             "recorded, that later week's players' changes and club figures count from the last week "
                             "stored, and its matches, as far as the game still lists them, take that later week's "
                             "figures but the fans' mood and team spirit of the last week stored."))
            .arg(semana);
    if (tras)
        return saltada;
    return Texto("MessageWeekNotStored", QStringLiteral("Nothing of week %1 reached the disk: start Dornavel again and "
                                                        "download within that week to keep it."))
               .arg(semana)
           + QLatin1Char(' ') + saltada;
}

// The line of the weekly tables that cannot be read, which hold back the
// weeks that wait: each table with why, the way out, and what waits
// meanwhile. With `sinGuardar` some of the download's own documents were not
// stored (the line after it names them): what is kept is what was stored.
QString TextoTablasNoLeidas(const QList<TTablaNoEntera>& tablas, const QStringList& semanas, bool sinGuardar)
{
    QStringList nombres;
    QStringList salidas;
    for (const TTablaNoEntera& tabla : tablas) {
        nombres << tabla.archivo + QStringLiteral(": ") + tabla.causa;
        salidas << tabla.salida;
    }
    if (semanas.isEmpty())
        return Texto("MessageTablesUnreadNothingWaits",
                     QStringLiteral("Weekly tables cannot be read (%1). To go on: %2; then start Dornavel again."))
            .arg(nombres.join(QStringLiteral("; ")), salidas.join(QStringLiteral("; ")));
    const QString texto =
        semanas.size() > 1
            ? (sinGuardar ? Texto("MessageWeeksWaitForTablesManyPart",
                                  QStringLiteral("Weekly tables cannot be read (%1), so the work of weeks %2 waits: "
                                                 "the documents they stored are kept, and the first download after "
                                                 "the tables can be read again completes them, oldest first. To go "
                                                 "on: %3; then start Dornavel again."))
                          : Texto("MessageWeeksWaitForTablesMany",
                                  QStringLiteral("Weekly tables cannot be read (%1), so the work of weeks %2 waits: "
                                                 "their documents are stored, and the first download after the "
                                                 "tables can be read again completes them, oldest first. To go on: "
                                                 "%3; then start Dornavel again.")))
            : (sinGuardar ? Texto("MessageWeeksWaitForTablesPart",
                                  QStringLiteral("Weekly tables cannot be read (%1), so the work of week %2 waits: "
                                                 "the documents it stored are kept, and the first download after "
                                                 "the tables can be read again completes it. To go on: %3; then start Dornavel again."))
                          : Texto("MessageWeeksWaitForTables",
                                  QStringLiteral("Weekly tables cannot be read (%1), so the work of week %2 waits: "
                                                 "its documents are stored, and the first download after the tables "
                                                 "can be read again completes it. To go on: %3; then start Dornavel again.")));
    return texto.arg(nombres.join(QStringLiteral("; ")), semanas.join(QStringLiteral(", ")), salidas.join(QStringLiteral("; ")));
}

// What a download came to, read once it has ended: the facts its end lines
// are made of.
struct TFinDescarga {
    // It stopped before its first document because the copies of the
    // documents it compares with could not be written: the failed copy's
    // line, and the disks found full meanwhile.
    std::optional<QString> copiasNoGuardadas;
    QStringList discosLlenos;
    // The user stopped it.
    bool detenida = false;
    // The weekly tables that cannot be read, and the weeks that wait.
    QList<TTablaNoEntera> tablasNoLeidas;
    QStringList semanasEsperan;
    // The earlier week that could not be finished.
    QString semanaSinTerminar;
    // The download's own week of which nothing reached the disk.
    QString semanaSinDocumentos;
    // The download's own week whose work waits, and those of its documents
    // its store did not keep (it was stopped, a save failed, the game did
    // not send one).
    QString semanaPropia;
    QStringList documentosSinGuardar;
    // The week's work left for the next download, and whether a document
    // the game did not send left it.
    bool incompleta = false;
    bool noRecibidos = false;
    // The failed saves that stand at the end: of any file of the week's
    // work, of a table, of any other file than the settings; and whether
    // some table could not be read, or only the settings could not be
    // saved.
    bool guardadosFallidos = false;
    bool falloTablas = false;
    bool falloDocumentos = false;
    bool huboTablasNoLeidas = false;
    bool ajustesNoGuardados = false;
};

// A download's end lines: a line of the progress log, and a line of the
// errors box that sums up what is left to do (the weeks that wait and what
// the user can do about it; a week whose work the next download finishes;
// a week of which nothing reached the disk, which a download in a later
// week would skip). These lines are shown even when they name a file whose
// failed save has a line of its own. Either may be empty.
struct TLineasFinales {
    QString progreso;
    QString error;
};

// The end line of a download that left work for the next one, saying what
// kept it: a table that could not be saved, only documents that could not
// be saved, a document the game did not send, a table that could not be
// read, or some other step's work (whose own line above tells it).
QString TextoSemanaIncompleta(const TFinDescarga& fin)
{
    if (fin.falloTablas)
        return Texto("MessageDownloadWeekIncomplete",
                     QStringLiteral("Some tables could not be saved, so this week's download is incomplete. The next "
                                    "download completes it."));
    if (fin.falloDocumentos)
        return Texto("MessageDownloadWeekIncompleteDocuments",
                     QStringLiteral("Some documents could not be saved, so this week's download is incomplete. The "
                                    "next download completes it."));
    if (fin.noRecibidos)
        return Texto("MessageDownloadWeekIncompleteNotSent",
                     QStringLiteral("Some documents did not come from the game, so this week's download is "
                                    "incomplete. The next download completes it."));
    if (fin.huboTablasNoLeidas)
        return Texto("MessageDownloadWeekIncompleteUnread",
                     QStringLiteral("Some tables could not be read (see above), so this week's download is "
                                    "incomplete. The next download completes it once they can be read."));
    return Texto("MessageDownloadWeekIncompleteWork",
                 QStringLiteral("Part of this week's work could not be done (see above), so this week's download is "
                                "incomplete. The next download completes it."));
}

// What a week whose work waits did not store, and what that costs when the
// next download is in a later week: empty when it stored everything.
QString TextoDocumentosSinGuardar(const TFinDescarga& fin)
{
    if (fin.documentosSinGuardar.isEmpty())
        return QString();
    return (fin.documentosSinGuardar.size() > 1
                ? Texto("MessageWeekDocumentsNotStored",
                        QStringLiteral("Of week %1, the documents %2 were not stored: if the next download is in a "
                                       "later week, week %1 is completed without them, and the figures they hold stay "
                                       "empty for that week."))
                : Texto("MessageWeekDocumentNotStored",
                        QStringLiteral("Of week %1, the document %2 was not stored: if the next download is in a "
                                       "later week, week %1 is completed without it, and the figures it holds stay "
                                       "empty for that week.")))
        .arg(fin.semanaPropia, fin.documentosSinGuardar.join(QStringLiteral(", ")));
}

TLineasFinales LineasFinales(const TFinDescarga& fin)
{
    TLineasFinales lineas;
    // The copies are the only record of the week before for a download
    // that has to redo this one: without them whole no document is
    // replaced. What kept them from the disk (a full disk, or the failed
    // copy's line, unless its folder was told already), that nothing
    // changed, and what a next download in a later week would lose.
    if (fin.copiasNoGuardadas) {
        QStringList linea;
        if (!fin.discosLlenos.isEmpty())
            linea << Texto("MessageDownloadStoppedNoCopiesDiskFull",
                           QStringLiteral("The disk that holds %1 is full, so the copies of the documents this "
                                          "download compares with could not be written. The download stopped before "
                                          "its first document, so no document or table was changed. Make room, then "
                                          "start Dornavel again: it downloads once per run."))
                         .arg(fin.discosLlenos.join(QStringLiteral(", ")));
        else
            linea << *fin.copiasNoGuardadas
                  << Texto("MessageDownloadStoppedNoCopies",
                           QStringLiteral("The download stopped before its first document, so no document or table "
                                          "was changed. Make room or make the folder writable, then start Dornavel "
                                          "again: it downloads once per run."));
        linea << TextoSemanaNoGuardada(fin.semanaSinDocumentos, true);
        linea.removeAll(QString());
        lineas.error = linea.join(QLatin1Char(' '));
        return lineas;
    }
    // A stop before any document of the week reached the disk says too what
    // a download in a later week would lose.
    if (fin.detenida) {
        QStringList parada{Texto("MessageDownloadStopped",
                                 QStringLiteral("The download was stopped. The documents and tables it had not reached "
                                                "yet keep what they had. Dornavel downloads once per run: the next "
                                                "start of the program downloads again."))};
        if (!fin.semanaSinDocumentos.isEmpty())
            parada << TextoSemanaNoGuardada(fin.semanaSinDocumentos, true);
        lineas.progreso = parada.join(QLatin1Char(' '));
    }
    // What the download's own week kept of its documents while its work
    // waits: the week of which nothing reached the disk is told as such
    // (after a stop, by the stop's line).
    QStringList guardado{TextoDocumentosSinGuardar(fin)};
    if (!fin.detenida && !fin.semanaSinDocumentos.isEmpty())
        guardado << TextoSemanaNoGuardada(fin.semanaSinDocumentos);
    guardado.removeAll(QString());
    const QString textoGuardado = guardado.join(QLatin1Char(' '));
    const auto conGuardado = [&](const QString& texto) {
        return textoGuardado.isEmpty() ? texto : texto + QLatin1Char(' ') + textoGuardado;
    };
    if (!fin.tablasNoLeidas.isEmpty())
        lineas.error = conGuardado(
            TextoTablasNoLeidas(fin.tablasNoLeidas, fin.semanasEsperan, !fin.documentosSinGuardar.isEmpty()));
    else if (!fin.semanaSinTerminar.isEmpty() && fin.semanaSinDocumentos.isEmpty())
        // When the own week's next line names documents not stored, what
        // waits is what was stored.
        lineas.error = conGuardado(
            (fin.documentosSinGuardar.isEmpty()
                 ? Texto("MessageDownloadEarlierWeekWaits",
                         QStringLiteral("Week %1, which an earlier download left undone, could not be finished (see "
                                        "above). This week's documents were stored and wait behind it: the next "
                                        "download finishes week %1, then this week."))
                 : Texto("MessageDownloadEarlierWeekWaitsPart",
                         QStringLiteral("Week %1, which an earlier download left undone, could not be finished (see "
                                        "above). The documents this week stored wait behind it: the next download "
                                        "finishes week %1, then this week.")))
                .arg(fin.semanaSinTerminar));
    else if (!fin.semanaSinTerminar.isEmpty())
        lineas.error = conGuardado(Texto("MessageDownloadEarlierWeekNotFinished",
                                         QStringLiteral("Week %1, which an earlier download left undone, could not be "
                                                        "finished (see above), and it waits for the next download."))
                                       .arg(fin.semanaSinTerminar));
    else if (!fin.detenida && !fin.semanaSinDocumentos.isEmpty())
        lineas.error = TextoSemanaNoGuardada(fin.semanaSinDocumentos);
    else if (fin.guardadosFallidos || (fin.incompleta && !fin.detenida))
        lineas.error = TextoSemanaIncompleta(fin);
    else if (fin.ajustesNoGuardados)
        // The failed saves' own lines name the files; this one does not name
        // them again, so each failure is told once.
        lineas.error = Texto("MessageDownloadSettingsNotSaved",
                             QStringLiteral("This week's download is complete; only the settings could not be saved "
                                            "(see above)."));
    return lineas;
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
    semana_ = TSemanaDescarga();
    semanaDescarga_.clear();
    momentoDescarga_.clear();
    copiasDeEstaDescarga_ = false;
    semanasAnteriores_.clear();
    semanaSinTerminar_.clear();
    tablasNoLeidas_.clear();
    peticionesFallidas_.clear();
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
                [forma](const QString& linea) {
                    // A weekly table that holds the week back is named by the
                    // week's own line, with the way out.
                    for (const TTablaNoEntera& tabla : std::as_const(forma->tablasNoLeidas_))
                        if (linea.contains(tabla.archivo))
                            return;
                    forma->AnadirError(linea);
                },
                [forma](const QString& linea) { forma->Progreso(linea); });
        }
        ~FallosEnRegistro() { TFTablas::DesviarFallosTablas({}); }
    } fallos(this);
    MensajesEnRegistro mensajes([this](const QString& linea) { Error(linea); });
    // A snapshot left by a download that was cut off goes first, and so
    // does a club document that waited to be told its week.
    QuitarInstantaneaPendiente();
    QFile::remove(CarpetaPrograma + kClubSiguiente);
    archivoClub_.clear();
    // The download's day.
    Ajustes().ActualizarHoy();
    // This download's week is noted before its first save, so a kill
    // anywhere on its way leaves it for the next download to name. The weeks
    // that downloads cut off so left noted, and that have no documents
    // since, are this one's to name.
    semanasPorNombrar_ = SemanasEmpezadasSinDocumentos(SemanasEmpezadas());
    {
        QStringList empezadas = semanasPorNombrar_;
        if (const QString propia = SemanaCalendario(); !propia.isEmpty() && !empezadas.contains(propia))
            empezadas << propia;
        AnotarSemanasEmpezadas(empezadas);
    }
    TFinDescarga fin;
    fin.copiasNoGuardadas = GuardarCopiasAnteriores(SemanaCalendario(), SemanasAnotadas(), &copiasDeEstaDescarga_);
    ConexionInicio();
    if (fin.copiasNoGuardadas) {
        // Told once the errors box is cleared.
        fin.discosLlenos = TFTablas::TomarLugaresDiscosLlenos();
        fin.semanaSinDocumentos = SemanaCalendario();
    } else {
        ConexionDnv();
        DescargarSemanas();
        // The Team tab, the snapshots and the copies as the download's end
        // leaves them.
        DejarDescarga();
        // A full disk is told once, before the line that says what is left.
        TFTablas::InformarDiscosLlenos();
        fin.detenida = detenerDescarga_;
        fin.tablasNoLeidas = tablasNoLeidas_;
        if (!tablasNoLeidas_.isEmpty())
            fin.semanasEsperan = SemanasEsperando().Todas();
        fin.semanaSinTerminar = semanaSinTerminar_;
        fin.semanaSinDocumentos = SemanaSinDocumentos();
        if (semana_.soloGuardar && fin.semanaSinDocumentos.isEmpty()) {
            fin.semanaPropia = semanaDescarga_;
            for (const QString& relativo : DocumentosDeLosPasos(true))
                if (!DocumentoGuardadoDeSemana(relativo, semanaDescarga_))
                    fin.documentosSinGuardar << relativo;
        }
        fin.incompleta = semana_.incompleta;
        fin.noRecibidos = semana_.noRecibidos;
        fin.guardadosFallidos = TFTablas::HuboGuardadosFallidos();
        fin.falloTablas = TFTablas::FalloGuardadoDe(true);
        fin.falloDocumentos = TFTablas::FalloGuardadoDe(false);
        fin.huboTablasNoLeidas = TFTablas::HuboTablasNoLeidas();
        // The program's settings hold none of the week's work: their file
        // is named by its own line.
        fin.ajustesNoGuardados = !TFTablas::AjustesNoGuardados().isEmpty();
    }
    BitBtnDetenerDescarga->hide();
    // A download that was not cut off settles its week: its documents were
    // stored, or its end lines say what a later week loses of it. Only the
    // weeks it could not come to name stay noted (emptied, the record saves
    // nothing).
    AnotarSemanasEmpezadas(SemanasEmpezadasSinDocumentos(semanasPorNombrar_));
    const TLineasFinales lineas = LineasFinales(fin);
    if (!lineas.progreso.isEmpty())
        Progreso(lineas.progreso);
    if (!lineas.error.isEmpty())
        AnadirError(lineas.error);
    descargaActiva_ = false;
    MostrarAvisoConexion();
    ConexionFin();
}

void TFConexion::DescargarSemanas()
{
    bool completa = false;
    bool guardada = false;
    const bool probada = ConexionPrueba();
    if (probada) {
        // The week's rows, marks and snapshots take the game's week and day,
        // as the club document dates them, whatever the computer's clock
        // says (a late week moves the clock to its own moment meanwhile);
        // without that moment they take the computer's.
        const TDiaDeLaSemana dia(momentoDescarga_);
        if (CompletarSemanasAnteriores()) {
            ConexionDatosAntiguos();
            ConexionDescarga(semana_);
            if (!detenerDescarga_) {
                ConexionUltimosAjustes();
                completa = !detenerDescarga_;
            }
        } else if (!detenerDescarga_ && !semanaDescarga_.isEmpty()) {
            GuardarSemanaPropia();
            guardada = !detenerDescarga_;
        }
    }
    // The week done in place, with no later week kept waiting: nothing is
    // left to finish. That no week waits is noted before the copies go, so
    // no kill in between leaves the week in place noted as waiting without
    // its copies (which would have it finished again against none).
    if (completa && !semana_.incompleta && SemanasEsperando().guardadas.isEmpty()) {
        AnotarSemanasEsperando(QStringList());
        OlvidarCopiasAnteriores();
    }
    // Nothing of this week reached the disk, and no week waits: the copies
    // are the documents in place, and a later download must not take them
    // for a download cut off unseen (this one tells what a later week
    // loses).
    else if (!detenerDescarga_ && !SemanaSinDocumentos().isEmpty() && SemanasEsperando().Todas().isEmpty())
        OlvidarCopiasAnteriores();
    // A week whose work waits is left for the next download.
    if (guardada)
        semana_.incompleta = true;
    if (probada)
        AnotarSemanasEsperando(SemanasEsperando().Todas());
}

QStringList TFConexion::SemanasAnotadas() const
{
    // Noted in data/, so that a download can tell weeks whose documents
    // went from the disk.
    return SemanasEsperandoAnotadas();
}

void TFConexion::AnotarSemanasEsperando(const QStringList& semanas)
{
    try {
        AnotarSemanasEsperandoEnDatos(semanas);
    } catch (const Exception&) {
        // The failed save is told by its own line.
    }
}

QStringList TFConexion::SemanasEmpezadas() const
{
    const QString archivo = CarpetaPrograma + kSemanasEmpezadas;
    try {
        if (QFileInfo(archivo).isFile())
            return QString::fromUtf8(LeerArchivo(archivo)).trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    } catch (...) {
        // An unreadable record names no week.
    }
    return QStringList();
}

void TFConexion::AnotarSemanasEmpezadas(const QStringList& semanas)
{
    const QString archivo = CarpetaPrograma + kSemanasEmpezadas;
    if (semanas == SemanasEmpezadas() && (!semanas.isEmpty() || !QFileInfo::exists(archivo)))
        return;
    if (semanas.isEmpty()) {
        QFile::remove(archivo);
        return;
    }
    // A folder that cannot be written is told by the first save of the
    // download's own, once the errors box is there to hold its line.
    const QString carpeta = QFileInfo(archivo).absolutePath();
    if (!QDir().mkpath(carpeta) || CarpetaSinEscritura(carpeta))
        return;
    try {
        GuardarArchivoSeguro(archivo, semanas.join(QLatin1Char(',')).toUtf8() + '\n');
    } catch (...) {
        // The failed save is told by its own line.
    }
}

void TFConexion::DejarDescarga()
{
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
        QFile::remove(CarpetaPrograma + kClubSiguiente);
        // Stopped before the week's first document replaced one, with no
        // week left waiting: nothing to keep.
        if (SemanasEsperando().Todas().isEmpty())
            OlvidarCopiasAnteriores();
        // What the stopped steps put into the Team tab's tables in memory
        // never reached their files: the tab shows its files again, so no
        // half week is saved later.
        recargarEquipo();
        DetenerPeticiones(false);
    } else if (semana_.incompleta) {
        // The snapshot says the week's changes were logged; work left to
        // redo (a Team tab's table that could not be saved among it) says
        // otherwise, so a next download of the week compares with the
        // snapshot before it and logs what is missing. It is named beside
        // the kept documents, so that download removes it when it does this
        // week again and keeps it when it finishes the week as an earlier
        // one (its document reached the disk).
        const QString marca = CarpetaPrograma + RutaEquipo::InstantaneaPendiente;
        if (NombrarInstantaneaDeSemana(marca))
            QFile::remove(marca);
        else
            QuitarInstantaneaPendiente();
        // A Team tab table left unwritten, or the players table held back
        // because work found against it could not be saved elsewhere: the
        // tab would skip the players table at every later save, and the
        // user's own edits of it (a best position chosen) would be lost
        // without a word. Read from their files again, the tables hold
        // nothing of the week's work, so every later save writes the user's
        // edits over what is on disk, and the next download still finds the
        // week to redo.
        // A week whose work waits converted nothing: the tab shows its files
        // as they stand.
        if (FEquipo && (semana_.soloGuardar || !FEquipo->TablasEnDisco()))
            recargarEquipo();
    } else {
        // The download is complete: its snapshot stays.
        QFile::remove(CarpetaPrograma + RutaEquipo::InstantaneaPendiente);
    }
    // A snapshot taken back leaves the Team tab's list of snapshots to
    // compare with, which then reads as at the next start.
    if ((detenerDescarga_ || semana_.incompleta) && FEquipo) {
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
}

QString TFConexion::SemanaSinDocumentos() const
{
    // The week of this download (by the calendar when the game did not tell
    // it) has documents on disk when one stands in place or is kept in the
    // week's folder, whether its work is done or waits.
    const QString semana = semanaDescarga_.isEmpty() ? SemanaCalendario() : semanaDescarga_;
    if (semana.isEmpty() || !DocumentosEnSitioDeSemana(semana).isEmpty()
        || SemanasEsperando().guardadas.contains(semana))
        return QString();
    return semana;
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
    // While an earlier week is finished the gauge waits at the club's step:
    // it does not run through the steps twice.
    if (semana_.propia)
        Gauge1->setValue(valor);
    QCoreApplication::processEvents();
}

void TFConexion::Progreso(const QString& linea)
{
    MemoConexion->appendPlainText(linea);
    // The log follows its newest line, as a download goes on.
    MemoConexion->verticalScrollBar()->setValue(MemoConexion->verticalScrollBar()->maximum());
}

void TFConexion::Error(const QString& linea)
{
    // A failed save has its line from the table store already: another
    // report of it (a step's exception or a failed document, naming the
    // file) is left out.
    if (TFTablas::NombraGuardadoFallido(linea))
        return;
    // A file a step could not read is named as the saves name theirs.
    AnadirError(TFTablas::FallosArchivoEnIdioma(linea));
}

void TFConexion::AnadirError(const QString& linea)
{
    MemoErrores->appendPlainText(linea);
    MostrarEntradasEnteras(*MemoErrores);
}

void TFConexion::ConexionInicio()
{
    try {
        Q_EMIT DescargaEnCurso(true);
        BitBtnConexion->setEnabled(false);
        // One download per run: the button says why it stays off.
        MostrarAvisoConexion();
        BloquearDuranteDescarga(true);
        OcultarNovedades();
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
    semanasAnteriores_.clear();
    semanasPerdidas_.clear();
    semanaDescarga_.clear();
    momentoDescarga_.clear();
    try {
        // While a week waits, the club document in place is that week's:
        // this download's waits aside until it is told which week it is of.
        const TSemanasEsperando esperando = SemanasEsperando();
        const QStringList esperan = esperando.Todas();
        archivoClub_ = CarpetaPrograma + (esperan.isEmpty() ? QString(Ruta::Club) : kClubSiguiente);
        if (!DescargarFicheroConexion(Peticion::Club + IdDescarga(IdEquipo), archivoClub_, Texto("MessageClub"))) {
            QFile::remove(CarpetaPrograma + kClubSiguiente);
            Indicador(10);
            return false;
        }
        if (!ComprobarEquipo()) {
            QFile::remove(CarpetaPrograma + kClubSiguiente);
            Progreso(Texto("MessageOtherTeam"));
            Indicador(100);
            Progreso(Texto("MessageLogout", QStringLiteral("Logout. END OF CONNECTION.")));
            return false;
        }
        if (!ComprobarConexion()) {
            QFile::remove(CarpetaPrograma + kClubSiguiente);
            Progreso(Texto("MessageNoConnection"));
            Indicador(100);
            Progreso(Texto("MessageLogout", QStringLiteral("Logout. END OF CONNECTION.")));
            return false;
        }
        // The club document tells the game week.
        if (!DecidirSemanaDescarga(esperan)) {
            QFile::remove(CarpetaPrograma + kClubSiguiente);
            Indicador(10);
            return false;
        }
        // This week again: the players snapshot of a download of it that left
        // it undone goes, so this one finds the week's changes against the
        // one before.
        if (semanasAnteriores_.isEmpty() && esperando.enSitio == semanaDescarga_)
            QuitarInstantaneaDeSemana();
    } catch (...) {
        Error(QStringLiteral("Error. BajarClub. ") + MensajeDe(std::current_exception()));
        QFile::remove(CarpetaPrograma + kClubSiguiente);
        return false;
    }
    Indicador(10);
    return true;
}

bool TFConexion::DecidirSemanaDescarga(const QStringList& esperan)
{
    // The club document tells the game week and its moment. The weeks that
    // wait from before it are finished first; one that is this week (or,
    // with a clock gone wrong, later) is this download's own, done again.
    momentoDescarga_ = MomentoDocumento(archivoClub_);
    semanaDescarga_ = SemanaDeMomento(momentoDescarga_);
    if (semanaDescarga_.isEmpty() && !esperan.isEmpty()) {
        // Without its week this download cannot tell whether its
        // documents may take the place of those that wait.
        Error(Texto("MessageDownloadNoWeek",
                    QStringLiteral("The game's club document gives no date, so this download cannot tell its "
                                   "week, and week %1 waits for its work: the download stopped before its "
                                   "documents, and nothing was changed. Start Dornavel again to download."))
                  .arg(esperan.join(QStringLiteral(", "))));
        return false;
    }
    // The week's rows take the game's week and day whatever the computer's
    // clock says; a clock more than a day off the game's is told once, as
    // it still dates what no document does.
    if (const QDate juego = FechaHoraMomento(momentoDescarga_).date();
        juego.isValid() && std::abs(Hoy().daysTo(juego)) > 1)
        AnadirError(Texto("MessageClockOffGame",
                          QStringLiteral("The computer's date, %1, is not the game's, %2 (week %3): this "
                                         "download's rows take the game's week %3. Set the computer's date and "
                                         "time right."))
                        .arg(Hoy().toString(Qt::ISODate), juego.toString(Qt::ISODate), semanaDescarga_));
    // The copies this download made at its start named the calendar's week;
    // they name the game's once it is known.
    if (copiasDeEstaDescarga_ && !semanaDescarga_.isEmpty())
        AnotarSemanaDescarga(semanaDescarga_);
    // With no week waiting, a club document without its date is of the
    // calendar's week, which its documents are stored by when their work
    // must wait.
    if (semanaDescarga_.isEmpty())
        semanaDescarga_ = SemanaCalendario();
    for (const QString& semana : esperan)
        if (!semanaDescarga_.isEmpty() && CompararTemporadaSemana(semana, semanaDescarga_) < 0)
            semanasAnteriores_.append(semana);
    NombrarSemanasSinTrabajo(esperan);
    return true;
}

void TFConexion::NombrarSemanasSinTrabajo(const QStringList& esperan)
{
    // Weeks an earlier download left waiting whose documents are gone
    // (their folder removed, or data/ put back from an older backup)
    // cannot be finished: said once, with what stays empty.
    const QStringList perdidas = SemanasPerdidas(SemanasAnotadas());
    semanasPerdidas_ = perdidas;
    if (!perdidas.isEmpty())
        AnadirError(
            (perdidas.size() > 1
                 ? Texto("MessageWaitingWeeksLostMany",
                         QStringLiteral("Weeks %1 waited for their work, but their documents are no longer on the "
                                        "disk (data/Xml/Weeks was removed, or data was put back from an older "
                                        "backup): their finances are not recorded, their matches, as far as their "
                                        "documents are on the disk or the game still lists them, take the next week "
                                        "done's figures but the fans' mood and team spirit of the last week done "
                                        "before them, and the next week done counts its players' changes and club "
                                        "figures from that week."))
                 : Texto("MessageWaitingWeeksLost",
                         QStringLiteral("Week %1 waited for its work, but its documents are no longer on the disk "
                                        "(data/Xml/Weeks was removed, or data was put back from an older backup): "
                                        "its finances are not recorded, its matches, as far as their documents are "
                                        "on the disk or the game still lists them, take the next week done's "
                                        "figures but the fans' mood and team spirit of the last week done before "
                                        "it, and the next week done counts its players' changes and club figures "
                                        "from that week.")))
                .arg(perdidas.join(QStringLiteral(", "))));
    // Downloads of earlier weeks cut off before they stored a document
    // of their week (as their own record or the copies one made tells
    // them): no line of their own could say what those weeks miss, so
    // this download says it, once.
    QStringList saltadas;
    for (const QString& semana : SemanasEmpezadasSinDocumentos(semanasPorNombrar_))
        if (CompararTemporadaSemana(semana, semanaDescarga_) < 0 && !perdidas.contains(semana))
            saltadas << semana;
    for (const QString& semana : perdidas)
        semanasPorNombrar_.removeAll(semana);
    if (const QString saltada = esperan.isEmpty() && !copiasDeEstaDescarga_
                                    ? SemanaDescargaSinDocumentos(semanaDescarga_)
                                    : QString();
        !saltada.isEmpty() && !saltadas.contains(saltada))
        saltadas << saltada;
    std::sort(saltadas.begin(), saltadas.end(),
              [](const QString& a, const QString& b) { return CompararTemporadaSemana(a, b) < 0; });
    if (!saltadas.isEmpty()) {
        AnadirError((saltadas.size() > 1
                         ? Texto("MessageWeeksSkippedMany",
                                 QStringLiteral("Weeks %1 have no documents on the disk (their downloads stopped "
                                                "before storing any), so they are skipped: their finances are "
                                                "not recorded, this week's players' changes and club figures "
                                                "count from the last week stored, and their matches, as far as "
                                                "the game still lists them, take this week's figures but the "
                                                "fans' mood and team spirit of the last week stored."))
                         : Texto("MessageWeekSkipped",
                                 QStringLiteral("Week %1 has no documents on the disk (its download stopped "
                                                "before storing any), so it is skipped: its finances are not "
                                                "recorded, this week's players' changes and club figures count "
                                                "from the last week stored, and its matches, as far as the game "
                                                "still lists them, take this week's figures but the fans' mood "
                                                "and team spirit of the last week stored.")))
                        .arg(saltadas.join(QStringLiteral(", "))));
        for (const QString& semana : std::as_const(saltadas))
            semanasPorNombrar_.removeAll(semana);
    }
    // The weeks between the last one stored (or waiting, or named above)
    // and this download's, in which no download was made. Not downloading is
    // the user's choice and nothing is left to mend, so the progress log
    // says what those weeks miss; once, as the next download of this week
    // finds this week stored or waiting.
    // A data folder with no week stored is a new start: none is missed.
    QString ultima = UltimaSemanaHecha();
    if (EsSemana(ultima))
        for (const QStringList& semanas : {esperan, perdidas, saltadas})
            for (const QString& semana : semanas)
                if (EsSemana(semana) && CompararTemporadaSemana(semana, ultima) > 0)
                    ultima = semana;
    if (EsSemana(ultima) && EsSemana(semanaDescarga_)) {
        const QString primera = SemanaSiguiente(ultima);
        const QString ultimaSinDescarga = SemanaAnterior(semanaDescarga_);
        const int sinDescarga = CompararTemporadaSemana(primera, ultimaSinDescarga);
        if (sinDescarga < 0)
            Progreso(Texto("MessageWeeksNotDownloaded",
                           QStringLiteral("Weeks %1 to %2 were not downloaded (no download of them is stored): their "
                                          "finances are not recorded, this week's players' changes and club figures "
                                          "count from the last week stored, and their matches, as far as the game "
                                          "still lists them, take this week's figures but the fans' mood and team "
                                          "spirit of the last week stored."))
                         .arg(primera, ultimaSinDescarga));
        else if (sinDescarga == 0)
            Progreso(Texto("MessageWeekNotDownloaded",
                           QStringLiteral("Week %1 was not downloaded (no download of it is stored): its finances are "
                                          "not recorded, this week's players' changes and club figures count from the "
                                          "last week stored, and its matches, as far as the game still lists them, "
                                          "take this week's figures but the fans' mood and team spirit of the last "
                                          "week stored."))
                         .arg(primera));
    }
}

bool TFConexion::PonerSemanaPropiaGuardada()
{
    // Once in place the week's documents stand there as those of a week left
    // undone: its folder has done its work.
    if (!PonerSemanaGuardada(semanaDescarga_))
        return false;
    QuitarSemanaGuardada(semanaDescarga_);
    return true;
}

bool TFConexion::PonerClubDescargado()
{
    const QString siguiente = CarpetaPrograma + kClubSiguiente;
    if (archivoClub_ != siguiente)
        return true;
    try {
        CopiarArchivo(siguiente, CarpetaPrograma + Ruta::Club);
    } catch (...) {
        // The store's line names the club document that was not written.
        Error(TextoDetenidaAntesDeLaSemana());
        QFile::remove(siguiente);
        return false;
    }
    QFile::remove(siguiente);
    archivoClub_ = CarpetaPrograma + Ruta::Club;
    return true;
}

void TFConexion::EmpezarSemana(const TSemanaDescarga& semana)
{
    // A copy that cannot be read counts as missing, and is named.
    const QStringList danadas = CopiasDanadas();
    if (!danadas.isEmpty())
        AnadirError((danadas.size() > 1
                         ? Texto("MessageCopiesDamaged",
                                 QStringLiteral("The copies %1 of the documents week %2 is compared with are damaged, "
                                                "so they count as missing: what week %2 would find against them "
                                                "stays empty."))
                         : Texto("MessageCopyDamaged",
                                 QStringLiteral("The copy %1 of a document week %2 is compared with is damaged, so "
                                                "it counts as missing: what week %2 would find against it stays "
                                                "empty.")))
                        .arg(danadas.join(QStringLiteral(", ")), semana.semana));
    // So does each of the copies removed while the week waited.
    if (CopiasQuitadas())
        AnadirError(Texto("MessageCopiesRemoved",
                          QStringLiteral("The copies of the documents week %1 is compared with (data/Xml/Previous) "
                                         "were removed while it waited, so they count as missing: what week %1 would "
                                         "find against them stays empty."))
                        .arg(semana.semana));
    DatosClubAnteriores = TDatosClubAnteriores();
    LeerClubAnterior(DatosClubAnteriores);
    // The staff of the week's club document, which its injuries rows
    // take; a week that never stored its own keeps none.
    if (FEquipo && semana.DeLaSemana(Ruta::Club))
        FEquipo->Club3();
}

void TFConexion::OcultarNovedades()
{
    PageControlConexion->setTabVisible(PaginaNovedades, false);
    for (int i = 0; i < PageControlNovedades->count(); ++i)
        PageControlNovedades->setTabVisible(i, false);
}

QList<TTablaNoEntera> TFConexion::TablasSemanaNoLeidas() const
{
    const QString juveniles = Ajustes().JuvenilesTeamID;
    const auto corre = [&](TPasoSemana paso) {
        switch (paso) {
        case TPasoSemana::Economia:
            return CheckBoxEconomia->isChecked();
        case TPasoSemana::Partidos:
            return CheckBoxPartidos->isChecked();
        case TPasoSemana::Juveniles:
            return EsIdNumerico(juveniles) && juveniles != QLatin1String("0")
                   && (CheckBoxJuvenilesPartidos->isChecked() || CheckBoxJuvenilesJugadores->isChecked());
        default:
            return true;
        }
    };
    QList<TTablaNoEntera> retienen;
    for (const TTablaNoEntera& tabla : TablasSemanaNoEnteras())
        if (std::any_of(tabla.pasos.cbegin(), tabla.pasos.cend(), corre))
            retienen.append(tabla);
    return retienen;
}

bool TFConexion::CompletarSemanasAnteriores()
{
    semanaSinTerminar_.clear();
    // A weekly table that cannot be read holds every week back, this one
    // too: none is finished over it. The week's documents are stored all
    // the same.
    tablasNoLeidas_ = TablasSemanaNoLeidas();
    if (!tablasNoLeidas_.isEmpty())
        return false;
    const TSemanasEsperando esperando = SemanasEsperando();
    QStringList terminadas;
    for (const QString& semana : std::as_const(semanasAnteriores_)) {
        // A week kept in a folder of its own comes into place whole once the
        // weeks before it are done, also after a download that was cut off
        // while it put it in place or finished it; its folder goes once the
        // week is done.
        const bool guardada = esperando.guardadas.contains(semana);
        bool hecha = (!guardada || PonerSemanaGuardada(semana)) && CompletarSemana(semana, guardada);
        if (hecha) {
            // The finished week's documents become those the next week is
            // compared with; until they are, the week stays undone.
            if (const std::optional<QString> fallo = TerminarSemanaIncompleta()) {
                if (!fallo->isEmpty())
                    Error(*fallo);
                hecha = false;
            }
        }
        if (hecha && guardada)
            QuitarSemanaGuardada(semana);
        if (!hecha) {
            if (detenerDescarga_)
                return false;
            semanaSinTerminar_ = semana;
            return false;
        }
        terminadas << semana;
    }
    // The news pages show this download's own week; the finished weeks'
    // news stand in the tables. The academy's players those weeks added
    // have had their birthdays since, as the start-up moves them.
    if (!terminadas.isEmpty()) {
        if (FTablas && FTablas->IxoStringGridAcademiaJugadores.Cargado())
            TFTablas::CumpleanosAcademiaJugadores(FTablas->IxoStringGridAcademiaJugadores);
        OcultarNovedades();
        const QString texto =
            terminadas.size() > 1
                ? Texto("MessageEarlierWeeksDoneMany",
                        QStringLiteral("Weeks %1 were completed: their players' changes, injuries and club figures "
                                       "are in the Team tab's history. The news pages show this week's news."))
                : Texto("MessageEarlierWeeksDone",
                        QStringLiteral("Week %1 was completed: its players' changes, injuries and club figures are "
                                       "in the Team tab's history. The news pages show this week's news."));
        Progreso(texto.arg(terminadas.join(QStringLiteral(", "))));
    }
    // Documents this week stored before, while it waited, come into place;
    // those downloaded now take theirs.
    if (!PonerSemanaPropiaGuardada() || !PonerClubDescargado()) {
        semana_.incompleta = true;
        return false;
    }
    semana_ = TSemanaDescarga::Propia(semanaDescarga_, momentoDescarga_);
    semana_.momentoAnterior = MomentoDocumento(DocumentoAnteriorSemana(Ruta::Club));
    EmpezarSemana(semana_);
    return !detenerDescarga_;
}


QStringList TFConexion::DocumentosDeLosPasos(bool listas) const
{
    QStringList documentos{QString(Ruta::Club)};
    if (CheckBoxDatosGenerales->isChecked())
        documentos << QString(Ruta::Training) << QString(Ruta::Fans);
    if (CheckBoxJugadores->isChecked())
        documentos << RutaEquipo::PlayersXml;
    if (CheckBoxEconomia->isChecked())
        documentos << QString(Ruta::Economy);
    if (CheckBoxEstadio->isChecked())
        documentos << QString(Ruta::Arena);
    if (!listas)
        return documentos;
    if (CheckBoxPartidos->isChecked() && EsIdNumerico(Ajustes().TeamID))
        documentos << QString(Ruta::Xml) + Ajustes().TeamID + Ruta::MatchesEquipo;
    const QString juveniles = Ajustes().JuvenilesTeamID;
    if (EsIdNumerico(juveniles) && juveniles != QLatin1String("0")) {
        if (CheckBoxJuvenilesPartidos->isChecked())
            documentos << QString(Ruta::Xml) + juveniles + Ruta::MatchesEquipo;
        if (CheckBoxJuvenilesJugadores->isChecked())
            documentos << QString(Ruta::Xml) + juveniles + Ruta::PlayersYouth;
    }
    return documentos;
}

bool TFConexion::CompletarSemana(const QString& semana, bool guardada)
{
    Progreso(Texto("MessageCompletingWeek",
                   QStringLiteral("Completing week %1, which an earlier download left incomplete..."))
                 .arg(semana));
    semana_ = TSemanaDescarga::Anterior(semana, DocumentosEnSitioDeSemana(semana), MomentoSemanaEnSitio(semana));
    semana_.momentoAnterior = MomentoDocumento(DocumentoAnteriorSemana(Ruta::Club));
    const TDiaDeLaSemana dia(semana_.momento);
    // As a download of that week run again: its players snapshot is made
    // again by its players step.
    QuitarInstantaneaDeSemana();
    EmpezarSemana(semana_);
    ConexionDatosAntiguos();
    ConexionDescarga(semana_);
    if (detenerDescarga_)
        return false;
    NovedadesSemana(semana_, semana_.DeLaSemana(RutaEquipo::PlayersXml), false);
    // The documents the week's figures come from that its download never
    // stored, or that are there damaged: what they hold stays empty, and the
    // week cannot get them any more (the game serves today's). A week kept
    // in a folder of its own names its match lists too, which its store
    // keeps as it keeps the others.
    QStringList faltan;
    QStringList danados;
    for (const QString& relativo : DocumentosDeLosPasos(guardada))
        if (!semana_.DeLaSemana(relativo))
            (DocumentoDanado(CarpetaPrograma + relativo) ? danados : faltan) << relativo;
    if (!faltan.isEmpty())
        Error((faltan.size() > 1
                   ? Texto("MessageWeekDocumentsMissing",
                           QStringLiteral("Week %1 was completed without its documents %2, which never reached the "
                                          "disk: the figures they hold stay empty for that week."))
                   : Texto("MessageWeekDocumentMissing",
                           QStringLiteral("Week %1 was completed without its document %2, which never reached the "
                                          "disk: the figures it holds stay empty for that week.")))
                  .arg(semana, faltan.join(QStringLiteral(", "))));
    if (!danados.isEmpty())
        Error((danados.size() > 1
                   ? Texto("MessageWeekDocumentsDamaged",
                           QStringLiteral("Week %1 was completed without its documents %2, which are damaged on the "
                                          "disk: the figures they hold stay empty for that week."))
                   : Texto("MessageWeekDocumentDamaged",
                           QStringLiteral("Week %1 was completed without its document %2, which is damaged on the "
                                          "disk: the figures it holds stay empty for that week.")))
                  .arg(semana, danados.join(QStringLiteral(", "))));
    if (!semana_.partidosNoRecibidos.isEmpty())
        Error(Texto("MessageWeekMatchesMissing",
                    QStringLiteral("Week %1 was completed without its matches %2, whose documents the game did not "
                                   "send again: a later download asks for them, and counts them without that week's "
                                   "figures but for the training minutes."))
                  .arg(semana, semana_.partidosNoRecibidos.join(QStringLiteral(", "))));
    const bool hecha = !detenerDescarga_ && !semana_.incompleta && !TFTablas::HuboGuardadosFallidos();
    // The week's players snapshot stays once its work is done.
    if (hecha)
        QFile::remove(CarpetaPrograma + RutaEquipo::InstantaneaPendiente);
    return hecha;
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

void TFConexion::DocumentoNoRecibido(TSemanaDescarga& semana, bool partidos)
{
    // A stopped download is told and left by its own road.
    if (detenerDescarga_)
        return;
    semana.noRecibidos = true;
    semana.partidosRetenidos = semana.partidosRetenidos || partidos;
    semana.incompleta = true;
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

bool TSemanaDescarga::DeSemanaTerminada(const QString& fecha) const
{
    return HastaElMomento(fecha, momentoAnterior);
}

QString TSemanaDescarga::Destino(const QString& relativo) const
{
    if (carpeta.isEmpty() || !relativo.startsWith(Ruta::Xml))
        return CarpetaPrograma + relativo;
    return carpeta + relativo.mid(Ruta::Xml.size());
}

// ---------------------------------------------------------------------------
// The steps of each kind of week (TTipoSemana). Each list runs in the fixed
// order of the gauge; a step left out of a list, or whose box is not ticked,
// only moves the gauge.

void TFConexion::ConexionDescarga(TSemanaDescarga& semana)
{
    switch (semana.Tipo()) {
    case TTipoSemana::Propia:
        PasosSemanaPropia(semana);
        break;
    case TTipoSemana::Anterior:
        PasosSemanaAnterior(semana);
        break;
    case TTipoSemana::Guardada:
        PasosSemanaGuardada(semana);
        break;
    }
}

// The download's own week: each of its club's documents downloaded and
// converted, a document the game did not send leaving the week for the next
// download (DocumentoNoRecibido), and what stands for today fetched.
void TFConexion::PasosSemanaPropia(TSemanaDescarga& semana)
{
    const bool generales = CheckBoxDatosGenerales->isChecked();
    Paso(25, generales, QStringLiteral("Error. BajarEntrenamiento. "), [&] {
        if (DescargarDocumentoClub(semana, TDocumentoClub::Entrenamiento))
            ConvertirEntrenamiento();
    });
    Paso(30, generales, QStringLiteral("Error. BajarTeamDetails. "), [&] { PasoDetallesEquipo(semana); });
    // The fans' weekly rows come from their own document, whatever the
    // economy step finds.
    Paso(32, generales, QString(), [&] {
        if (DescargarDocumentoClub(semana, TDocumentoClub::Aficionados))
            ConvertirAficionados();
    });
    Paso(35, CheckBoxJugadores->isChecked(), QStringLiteral("Error. BajarJugadores. "), [&] {
        EmpezarPasoJugadores(semana);
        if (!DescargarDocumentoJugadores(CarpetaPrograma + RutaEquipo::PlayersXml)) {
            DocumentoNoRecibido(semana, true);
            return;
        }
        ConvertirJugadoresSemana(semana);
    });
    Paso(38, CheckBoxEconomia->isChecked(), QStringLiteral("Error. BajarEconomia. "), [&] {
        if (DescargarDocumentoClub(semana, TDocumentoClub::Economia))
            ConvertirEconomia(semana);
    });
    Paso(40, CheckBoxEstadio->isChecked(), QStringLiteral("Error. BajarEstadio. "),
         [&] { DescargarDocumentoClub(semana, TDocumentoClub::Estadio); });
    PasosDeHoyAntesDeLosPartidos();
    Paso(70, CheckBoxPartidos->isChecked(), QStringLiteral("Error. BajarPartidos. "), [&] {
        if (!BajarPartidos(Ajustes().TeamID, false, &semana) || !FEquipo)
            return;
        FEquipo->PartidoJugadoEstaSemana();
        FEquipo->CompletarProximosPartidos();
        AlineacionPartidoSource();
        FEquipo->CeldaPartidoAlineado();
        FEquipo->CompletarTablasDetallesJugadores();
    });
    Paso(75, true, QStringLiteral("Error. BajarJuvenilesPartidos. "), [&] { PasoJuveniles(semana); });
    PasosDeHoyTrasLosPartidos();
    PasoGuardarEquipo();
}

// An earlier week left undone: only the steps whose work is that week's
// run, from its documents as its download stored them (a document it never
// stored converts nothing, and is named at the week's end): its club
// documents, players, matches and youth academy. What stands for today is
// left to the download's own week, and so is the gauge.
void TFConexion::PasosSemanaAnterior(TSemanaDescarga& semana)
{
    const bool generales = CheckBoxDatosGenerales->isChecked();
    Paso(25, generales, QStringLiteral("Error. BajarEntrenamiento. "), [&] {
        if (semana.DeLaSemana(Ruta::Training))
            ConvertirEntrenamiento();
    });
    Paso(32, generales, QString(), [&] {
        if (semana.DeLaSemana(Ruta::Fans))
            ConvertirAficionados();
    });
    Paso(35, CheckBoxJugadores->isChecked(), QStringLiteral("Error. BajarJugadores. "), [&] {
        if (!semana.DeLaSemana(RutaEquipo::PlayersXml))
            return;
        EmpezarPasoJugadores(semana);
        ConvertirJugadoresSemana(semana);
    });
    Paso(38, CheckBoxEconomia->isChecked(), QStringLiteral("Error. BajarEconomia. "), [&] {
        if (semana.DeLaSemana(Ruta::Economy))
            ConvertirEconomia(semana);
    });
    Paso(70, CheckBoxPartidos->isChecked(), QStringLiteral("Error. BajarPartidos. "),
         [&] { BajarPartidos(Ajustes().TeamID, false, &semana); });
    Paso(75, true, QStringLiteral("Error. BajarJuvenilesPartidos. "), [&] { PasoJuveniles(semana); });
    PasoGuardarEquipo();
}

// The download's own week while its work waits: its club's documents and
// its played matches' documents are stored (into the week's own folder
// behind an earlier week, else in their places), none is converted; what
// stands for today is fetched as in its own week.
void TFConexion::PasosSemanaGuardada(TSemanaDescarga& semana)
{
    const bool generales = CheckBoxDatosGenerales->isChecked();
    Paso(25, generales, QStringLiteral("Error. BajarEntrenamiento. "),
         [&] { DescargarDocumentoClub(semana, TDocumentoClub::Entrenamiento); });
    Paso(30, generales, QStringLiteral("Error. BajarTeamDetails. "), [&] { PasoDetallesEquipo(semana); });
    Paso(32, generales, QString(), [&] { DescargarDocumentoClub(semana, TDocumentoClub::Aficionados); });
    // The week's players document is stored whatever the tables hold.
    Paso(35, CheckBoxJugadores->isChecked(), QStringLiteral("Error. BajarJugadores. "), [&] {
        RequerirFormularioEquipo();
        const QString destino = semana.Destino(RutaEquipo::PlayersXml);
        QDir().mkpath(QFileInfo(destino).absolutePath());
        DescargarDocumentoJugadores(destino);
    });
    Paso(38, CheckBoxEconomia->isChecked(), QStringLiteral("Error. BajarEconomia. "),
         [&] { DescargarDocumentoClub(semana, TDocumentoClub::Economia); });
    Paso(40, CheckBoxEstadio->isChecked(), QStringLiteral("Error. BajarEstadio. "),
         [&] { DescargarDocumentoClub(semana, TDocumentoClub::Estadio); });
    PasosDeHoyAntesDeLosPartidos();
    // The week's match list, which tells the matches its download saw
    // finished when its work is done, and their documents. Its coming
    // matches are today's, whether it is kept in place or apart: the Team
    // tab shows them, and their orders come while the game still serves
    // them.
    Paso(70, CheckBoxPartidos->isChecked(), QStringLiteral("Error. BajarPartidos. "), [&] {
        if (!GuardarListaPartidos(semana, Ajustes().TeamID, false) || !FEquipo || detenerDescarga_)
            return;
        FEquipo->CompletarProximosPartidos();
        AlineacionPartidoSource();
    });
    // Its youth team's list and players only.
    Paso(75, true, QStringLiteral("Error. BajarJuvenilesPartidos. "), [&] {
        const QString juveniles = EquipoJuvenilesDelPaso();
        if (juveniles.isEmpty())
            return;
        if (CheckBoxJuvenilesPartidos->isChecked() && GuardarListaPartidos(semana, juveniles, true)
            && !detenerDescarga_)
            AlineacionPartidoJuveniles();
        if (CheckBoxJuvenilesJugadores->isChecked())
            GuardarDocumentoSemana(semana, Peticion::YouthPlayerList + juveniles,
                                   QString(Ruta::Xml) + juveniles + Ruta::PlayersYouth,
                                   TextoConexion("MessagePlayersYouth"), MotivoRechazoJuveniles);
    });
    PasosDeHoyTrasLosPartidos();
    PasoGuardarEquipo();
}

// What stands for today, fetched in the download's own week whether its
// work is done or waits: before the club's matches, the former players, the
// league and the league rivals' details; after them, the opponents', the
// companion program's, the national teams' and the transfers' steps.
void TFConexion::PasosDeHoyAntesDeLosPartidos()
{
    Paso(45, CheckBoxExJugadores->isChecked(), QStringLiteral("Error. BajarExJugadores. "), [&] {
        DescargarFicheroConexion(Peticion::PlayersAntiguos + IdDescarga(IdEquipo),
                                 CarpetaPrograma + Ruta::PlayersOldies, Texto("MessagePlayersOldies"));
    });
    Paso(50, CheckBoxLiga->isChecked(), QStringLiteral("Error. BajarLiga. "), [&] {
        if (!DescargarFicheroConexion(Peticion::LeagueFixtures + IdDescarga(SerieEquipo(IdEquipo)),
                                      CarpetaPrograma + Ruta::LeagueFixturesTemp, Texto("MessageLeagueFixtures")))
            return;
        DescargarLiga();
        if (FLiga) {
            const QString detalles = CarpetaPrograma + Ruta::LeagueDetails;
            const QString calendario = CarpetaPrograma + Ruta::LeagueFixtures;
            FLiga->CompletarLiga(detalles, calendario);
            FLiga->CompletarGraficoLiga(detalles, calendario);
            FLiga->CompletarComboLiga();
            FLiga->CompletarRivDatosGenerales();
        }
    });
    Paso(60, CheckBoxRivDatosGenerales->isChecked(), QStringLiteral("Error. RivalesDatosGenerales. "),
         [&] { DescargarRivDatosGenerales(); });
}

void TFConexion::PasosDeHoyTrasLosPartidos()
{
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
}

void TFConexion::PasoGuardarEquipo()
{
    Paso(96, FEquipo != nullptr, QStringLiteral("Error. GuardarDatos. "), [&] {
        // The staff check of the Team tab runs again at its next showing.
        FEquipo->PrimeraVisualizacion = true;
        FEquipo->GuardarDatos();
    });
}

// ---------------------------------------------------------------------------
// The work of the steps

namespace {

// What the step of one of the club's weekly documents asks for, where the
// document lives (relative), its progress text and the check its content
// passes, and whether the club's new matches read figures from it (they wait
// for it when it does not come).
struct TDatosDocumentoClub {
    QString peticion;
    QString relativo;
    QString descripcion;
    TComprobacionDocumento comprobar;
    bool leenPartidos = true;
};

TDatosDocumentoClub DatosDocumentoClub(TDocumentoClub documento)
{
    switch (documento) {
    case TDocumentoClub::Entrenamiento:
        return {Peticion::Training + IdDescarga(IdEquipo), QString(Ruta::Training), Texto("MessageTraining"), {}};
    case TDocumentoClub::Aficionados:
        return {Peticion::Fans + IdDescarga(IdEquipo), QString(Ruta::Fans),
                Texto("MessageFans", QStringLiteral("fans...")), {}};
    case TDocumentoClub::Economia:
        return {Peticion::Economy + IdDescarga(IdEquipo), QString(Ruta::Economy), Texto("MessageEconomy"),
                MotivoRechazoEconomia, false};
    case TDocumentoClub::Estadio:
        // The arena's id is the one the club-details step has just set.
        return {Peticion::ArenaDetails + IdDescarga(IdEstadio), QString(Ruta::Arena), Texto("MessageArena"),
                MotivoRechazoEstadio};
    }
    return {};
}

} // namespace

bool TFConexion::GuardarDocumentoSemana(const TSemanaDescarga& semana, const QString& peticion,
                                        const QString& relativo, const QString& descripcion,
                                        const TComprobacionDocumento& comprobar)
{
    const QString destino = semana.Destino(relativo);
    QDir().mkpath(QFileInfo(destino).absolutePath());
    return DescargarFicheroConexion(peticion, destino, descripcion, comprobar);
}

bool TFConexion::DescargarDocumentoClub(TSemanaDescarga& semana, TDocumentoClub documento)
{
    const TDatosDocumentoClub datos = DatosDocumentoClub(documento);
    if (GuardarDocumentoSemana(semana, datos.peticion, datos.relativo, datos.descripcion, datos.comprobar))
        return true;
    DocumentoNoRecibido(semana, datos.leenPartidos);
    return false;
}

void TFConexion::ConvertirEntrenamiento()
{
    if (!FEquipo)
        return;
    FEquipo->CompletarNiveles();
    FEquipo->Club2();
}

void TFConexion::ConvertirAficionados()
{
    if (!FEquipo)
        return;
    FEquipo->DescargaAficionados();
    FEquipo->ClubAficionados();
}

void TFConexion::ConvertirEconomia(TSemanaDescarga& semana)
{
    // A form of the Economy tab, never shown, for this one call. A week it
    // cannot record is logged after the club's step has run.
    QString fallo;
    try {
        const std::unique_ptr<TFEconomia> economia = std::make_unique<TFEconomia>();
        // Its week waits for the next download while a table it goes into
        // cannot be read.
        if (!economia->TablasSemanaLeidas())
            semana.incompleta = true;
        economia->NuevaSemanaEconomia(semana.semana);
    } catch (const Exception& e) {
        fallo = e.Message();
    }
    if (FEquipo)
        FEquipo->Club();
    if (!fallo.isEmpty())
        throw Exception(fallo);
}

void TFConexion::PasoDetallesEquipo(TSemanaDescarga& semana)
{
    if (DescargarFicheroConexion(Peticion::TeamDetailsEquipo + IdDescarga(IdEquipo), CarpetaPrograma + Ruta::TeamDetails,
                                 Texto("MessageTeamDetails")))
        BajarDetallesEquipo();
    else
        DocumentoNoRecibido(semana, true);
}

void TFConexion::RequerirFormularioEquipo() const
{
    if (!FEquipo)
        throw Exception(QStringLiteral("The Team tab is not open."));
}

void TFConexion::EmpezarPasoJugadores(TSemanaDescarga& semana)
{
    // Until the week's players document is converted, the Team tab's players
    // table does not hold the week's levels, which a match's output rows
    // take.
    semana.jugadoresPendientes = true;
    RequerirFormularioEquipo();
}

void TFConexion::ConvertirJugadoresSemana(TSemanaDescarga& semana)
{
    for (const TIxoStringGrid* tabla : std::initializer_list<const TIxoStringGrid*>{
             &FEquipo->IxoStringGridJugadores, &FEquipo->IxoStringGridCompras->Grid(),
             &FEquipo->IxoStringGridVentas->Grid(), &FEquipo->IxoStringGridLesiones, &FEquipo->IxoStringGridRendimiento})
        if (!FEquipo->TablaCargada(*tabla)) {
            semana.incompleta = true;
            TFTablas::AnotarTablaNoLeida(tabla->Filename);
            throw Exception(TFTablas::TextoLecturaFallida(tabla->Filename));
        }
    // Without the document the week's changes are found against, none would
    // be found, and the snapshot would say they were: the week waits for
    // the next download, its document kept.
    const std::optional<bool> nuevasCifras = PrepararJugadoresAnteriores();
    if (!nuevasCifras) {
        semana.incompleta = true;
        throw Exception(CausaArchivoNoEscrito(CarpetaPrograma + RutaEquipo::PlayersOldXml));
    }
    DescargarJugadores(semana, *nuevasCifras);
}

bool TFConexion::DescargarDocumentoJugadores(const QString& jugadores)
{
    // The document as it is, to put back when the new one is refused.
    std::optional<QByteArray> previo;
    try {
        if (QFile::exists(jugadores))
            previo = LeerArchivo(jugadores);
    } catch (...) {
    }
    if (!DescargarFicheroConexion(Peticion::Players + IdDescarga(IdEquipo), jugadores, Texto("MessagePlayers")))
        return false;
    // A document of another club, or one left without the names the step
    // reads, is not kept: the previous one comes back.
    QString motivo = MotivoRechazoJugadores(jugadores);
    if (motivo.isEmpty() && !TFTablas::TransformarFicheroJugadores(jugadores))
        motivo = CausaArchivoNoEscrito(jugadores);
    if (motivo.isEmpty())
        return true;
    try {
        if (previo)
            GuardarArchivoSeguro(jugadores, *previo);
        else
            QFile::remove(jugadores);
    } catch (...) {
    }
    Error(QStringLiteral("Error. BajarJugadores. ") + motivo);
    return false;
}

QString TFConexion::EquipoJuvenilesDelPaso()
{
    ActualizarEquipoJuveniles();
    const QString juveniles = Ajustes().JuvenilesTeamID;
    if (juveniles.isEmpty() || juveniles == QLatin1String("0"))
        return QString();
    return IdDescarga(juveniles);
}

void TFConexion::PasoJuveniles(TSemanaDescarga& semana)
{
    const QString juveniles = EquipoJuvenilesDelPaso();
    if (juveniles.isEmpty())
        return;
    if (CheckBoxJuvenilesPartidos->isChecked()) {
        BajarPartidos(juveniles, true, &semana);
        // The coming match's orders are today's.
        if (semana.Tipo() == TTipoSemana::Propia)
            AlineacionPartidoJuveniles();
    }
    if (CheckBoxJuvenilesJugadores->isChecked())
        DescargarJugadoresJuveniles(semana);
}

bool TFConexion::GuardarListaPartidos(TSemanaDescarga& semana, const QString& idEquipo, bool juveniles)
{
    const QString equipo = IdDescarga(idEquipo);
    const QString lista = QString(Ruta::Xml) + equipo + Ruta::MatchesEquipo;
    if (!GuardarDocumentoSemana(semana, Peticion::Matches26 + equipo + (juveniles ? Peticion::EsJuvenil : QString()),
                                lista, equipo + QLatin1Char(' ') + TextoConexion("MessageMatches"),
                                MotivoRechazoPartidos))
        return false;
    GuardarPartidosLista(equipo, semana.Destino(lista), semana);
    return true;
}

void TFConexion::NovedadesSemana(TSemanaDescarga& semana, bool jugadores, bool juveniles)
{
    try {
        if (jugadores) {
            NovedadesLesiones1();
            NovedadesClub();
            NovedadesLesiones2();
        }
        if (juveniles) {
            const QString carpeta = CarpetaPrograma + Ruta::Xml + Ajustes().JuvenilesTeamID;
            NovedadesJugadoresJuveniles(carpeta + Ruta::PlayersYouth, carpeta + Ruta::PlayersYouthOld);
        }
    } catch (...) {
    }
    // The injury rows the news have just added reach their file now, not at
    // some later save of the Team tab.
    if (FEquipo) {
        try {
            if (!FEquipo->GuardarDatos())
                semana.incompleta = true;
        } catch (...) {
            semana.incompleta = true;
            Error(QStringLiteral("Error. GuardarDatos. ") + MensajeDe(std::current_exception()));
        }
    }
}

void TFConexion::ConexionUltimosAjustes()
{
    NovedadesSemana(semana_, true, true);
    // Every save of the week's work is behind: a table or a document that
    // could not be stored left its work to the next download, whichever
    // step made it (the settings saved below are no part of that work).
    if (TFTablas::HuboGuardadosFallidos())
        semana_.incompleta = true;
    try {
        GuardarDatos();
        Indicador(100);
        Progreso(Texto("MessageLogout", QStringLiteral("Logout. END OF CONNECTION.")));
    } catch (...) {
    }
}

void TFConexion::GuardarSemanaPropia()
{
    // Behind an earlier week that waits, this week's documents go into a
    // folder of its own; with none before it (only a table that cannot be
    // read holds it), into their places, as a week left undone.
    const bool apartada = !semanasAnteriores_.isEmpty();
    const QString semana = semanaDescarga_;
    Progreso(Texto("MessageStoringWeek", QStringLiteral("Storing week %1's documents, whose work waits..."))
                 .arg(semana));
    semana_ = TSemanaDescarga::Guardada(semana, apartada ? CarpetaSemanaGuardada(semana) : QString(), momentoDescarga_);
    try {
        if (apartada) {
            const QString club = semana_.Destino(QString(Ruta::Club));
            QDir().mkpath(QFileInfo(club).absolutePath());
            CopiarArchivo(CarpetaPrograma + kClubSiguiente, club);
            QFile::remove(CarpetaPrograma + kClubSiguiente);
        } else if (!PonerSemanaPropiaGuardada() || !PonerClubDescargado()) {
            return;
        }
    } catch (...) {
        // The store's line names the club document that was not written.
        Error(TextoDetenidaAntesDeLaSemana());
        return;
    }
    // The week waits from now on, whatever cuts this download off.
    AnotarSemanasEsperando(SemanasEsperando().Todas());
    ConexionDescarga(semana_);
    if (detenerDescarga_)
        return;
    try {
        GuardarDatos();
    } catch (...) {
    }
    Indicador(100);
    Progreso(Texto("MessageLogout", QStringLiteral("Logout. END OF CONNECTION.")));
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
        // One fault, one line: the same document asked for again in this
        // download (a match the club shares with an opponent, stored in both
        // folders) that fails again is told once.
        if (!descargado && !detenerDescarga_ && !(descargaActiva_ && peticionesFallidas_.contains(peticion))) {
            peticionesFallidas_.insert(peticion);
            Error(Texto("MessageNoDownload", QStringLiteral("No download.")) + QLatin1Char(' ') + resultado);
        }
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

