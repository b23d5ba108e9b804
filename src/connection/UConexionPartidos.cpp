// The matches step of the download: a team's match list and, for every
// finished match, both line-ups and the details with their events, stored
// under data/Xml/<team>/Matches. A match whose documents become complete is
// handed on once: to the Matches tab's lists, and for the club to its
// morale table and the flags table of its international friendlies. Also
// the orders of the club's coming matches with the next arena and region,
// the orders of the youth team's next match and the youth players.

#include "UConexion.h"

#include "DocumentosSemana.h"
#include "MinutosPendientes.h"
#include "chpp/CifrasDocumento.h"
#include "chpp/UConectar.h"
#include "club/Banderas.h"
#include "club/UEstadio.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "gui/GridView.h"
#include "history/UEntrenamiento.h"
#include "matches/UPartidos.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "foundation/UTablas.h"
#include "squad/Alineacion.h"
#include "squad/OrdenesPartido.h"
#include "squad/UEquipo.h"
#include "youth/UAcademia.h"
#include "foundation/Ajustes.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

QString TextoConexion(const char* clave, const QString& porDefecto)
{
    return TextoIdioma(QStringLiteral("Connection"), QLatin1String(clave), porDefecto);
}

QString CausaArchivoNoEscrito(const QString& archivo)
{
    return TextoConexion("CauseFileNotWritten", QStringLiteral("The file cannot be written: %1"))
        .arg(NombreEnCarpetaPrograma(archivo));
}

namespace {

QString Hijo(const XmlNode& nodo, std::initializer_list<const char*> camino)
{
    XmlNode actual = nodo;
    for (const char* nombre : camino)
        actual = actual.Child(QLatin1String(nombre));
    return actual.Text();
}

// The request suffix of a match's source system. Only the game's three
// systems give one: any other text of a document stays out of the request.
QString SufijoSistema(const QString& sistema)
{
    const QString sufijo = ParametroSourceSystem(sistema.toLower());
    return sufijo.startsWith(QLatin1String(";sourceSystem=")) ? sufijo : QString();
}

// Whether a stored match document is whole: a line-up with its players, the
// details with their events.
bool DocumentoCompleto(const QString& ruta, bool alineacion)
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        const XmlNode raiz = documento.DocumentElement();
        if (alineacion)
            return raiz.Child(QStringLiteral("Team")).HasChild(QStringLiteral("Lineup"));
        return raiz.Child(QStringLiteral("Match")).HasChild(QStringLiteral("EventList"));
    } catch (...) {
        return false;
    }
}

QString IdClubOpciones()
{
    return Ajustes().TeamID;
}

QString IdJuvenilesOpciones()
{
    return Ajustes().JuvenilesTeamID;
}

// The club's matches owed by finished weeks (MinutosPendientes.h): none
// when the file is not there, or when it cannot be read (their minutes are
// then not counted, as for a week whose training never came).
QList<TPartidoDebido> LeerDebidos()
{
    const QString archivo = CarpetaPrograma + Ruta::PartidosDebidos;
    try {
        if (QFile::exists(archivo))
            return LeerPartidosDebidos(LeerArchivo(archivo)).value_or(QList<TPartidoDebido>());
    } catch (...) {
    }
    return {};
}

// Writes the owed matches, or removes the file when none is left. Raises
// EInOutError when it cannot.
void GuardarDebidos(const QList<TPartidoDebido>& debidos)
{
    const QString archivo = CarpetaPrograma + Ruta::PartidosDebidos;
    if (!debidos.isEmpty())
        GuardarArchivoSeguro(archivo, TextoPartidosDebidos(debidos));
    else if (QFile::exists(archivo) && !QFile::remove(archivo))
        throw EInOutError(CausaArchivoNoEscrito(archivo));
}

std::optional<TPartidoDebido> PartidoDebido(const QString& partido)
{
    for (const TPartidoDebido& debido : LeerDebidos())
        if (debido.partido == partido)
            return debido;
    return std::nullopt;
}

// The training type of the club's training document in place.
QString TipoEntrenamientoEnSitio()
{
    try {
        XmlDocument entrenamiento;
        entrenamiento.LoadFromFile(CarpetaPrograma + Ruta::Training);
        const QString tipo = Hijo(entrenamiento.DocumentElement(), {"Team", "TrainingType"});
        return EsIdNumerico(tipo) ? tipo : QString();
    } catch (...) {
        return QString();
    }
}

// What a matches step shares between its matches, so that each table is
// saved once, at the step's end, rather than after every match: the
// Matches tab's tables and a never-shown Training form, made for the
// step's first own match. The work is saved before what marks it done: the
// training minutes first (with the record that tells whether they reached
// their file), then the Matches tab's tables, whose lists are saved last
// and only when every table of the step's work was saved. A kill before
// the lists are saved, or a table that could not be written, leaves the
// step's new matches stored whole but unlisted, and the next download
// hands them on again: what they added to a table already saved is found
// there and not added twice.
class TPasoPartidos {
public:
    // `semanaIncompleta` is set when the step leaves matches to hand on again.
    TPasoPartidos(std::function<void(const QString&)> error, bool& semanaIncompleta)
        : error_(std::move(error)), semanaIncompleta_(semanaIncompleta)
    {
        if (FPartidos)
            FPartidos->AplazarGuardado();
    }
    ~TPasoPartidos()
    {
        const auto antesDe = [](const QString& archivo) {
            try {
                if (AntesDeGuardarPasoPartidos)
                    AntesDeGuardarPasoPartidos(archivo);
            } catch (...) {
            }
        };
        bool registrado = true;
        const bool conMinutos = entrenamiento_ && !partidos_.isEmpty();
        if (conMinutos) {
            antesDe(QString(Ruta::MinutosPartidosPendientes));
            registrado = AnotarMinutos();
        }
        // The Training tables (the guard saves), then the Matches tab's.
        // Minutes without their record are not saved: a redo could not
        // tell whether they were.
        if (aplazar_) {
            antesDe(RutaEntrenamiento::TrainingWeek);
            if (!aplazar_->Terminar(registrado) || !registrado) {
                trabajoFallido_ = true;
            } else if (conMinutos) {
                antesDe(QString(Ruta::MinutosPartidosPendientes));
                MarcarMinutosGuardados();
            }
        }
        aplazar_.reset();
        bool listas = false;
        try {
            if (FPartidos) {
                if (conMinutos || registro_)
                    antesDe(QString(Ruta::MyMatches));
                const TFPartidos::TFinAplazado fin = FPartidos->TerminarAplazado(!trabajoFallido_);
                if (fin == TFPartidos::TFinAplazado::Fallido)
                    trabajoFallido_ = true;
                listas = fin == TFPartidos::TFinAplazado::Guardado
                         && FPartidos->TablaCargada(FPartidos->TablaPartidos(IdClubOpciones(), false));
            }
        } catch (...) {
        }
        if (listas) {
            QuitarRegistroCumplido();
            QuitarDebidosCumplidos();
        }
        // The rows to check are those the Training tab shows: a row the
        // minutes would have begun (a player newly trained) is not there.
        if (sinSumar_ && filasSinSumar_.isEmpty())
            error_(TextoConexion("MinutesRecordUnreadableNoRows",
                                 QStringLiteral("The record of the training minutes already counted cannot be read (%1): "
                                                "the new matches' minutes were not added, so that none is counted "
                                                "twice."))
                       .arg(NombreEnCarpetaPrograma(CarpetaPrograma + Ruta::MinutosPartidosPendientes)));
        else if (sinSumar_)
            error_(TextoConexion("MinutesRecordUnreadable",
                                 QStringLiteral("The record of the training minutes already counted cannot be read (%1): "
                                                "the new matches' minutes were not added, so that none is counted "
                                                "twice. Check these weeks on the Training tab: %2"))
                       .arg(NombreEnCarpetaPrograma(CarpetaPrograma + Ruta::MinutosPartidosPendientes),
                            NombresFilas(filasSinSumar_)));
        entrenamiento_.reset();
        if (trabajoFallido_)
            semanaIncompleta_ = true;
    }
    TPasoPartidos(const TPasoPartidos&) = delete;
    TPasoPartidos& operator=(const TPasoPartidos&) = delete;

    // A table of a match's work could not be written: the step's matches
    // stay unlisted.
    void TrabajoFallido() { trabajoFallido_ = true; }
    bool Fallido() const { return trabajoFallido_; }
    // True the first time the step meets a flags table it cannot read: it
    // is told once.
    bool PrimeraTablaBanderasIlegible() { return !std::exchange(banderasIlegibles_, true); }

    TFEntrenamiento& Entrenamiento()
    {
        if (!entrenamiento_) {
            entrenamiento_ = std::make_unique<TFEntrenamiento>();
            aplazar_ = std::make_unique<TAplazarGuardado>(*entrenamiento_);
            antes_ = FilasMinutos(entrenamiento_->MinutosSemanales());
        }
        return *entrenamiento_;
    }

    // Where the training tables end now: as this step holds them, or as
    // their files do before its Training form is made.
    std::optional<TLugarEntrenamiento> FinEntrenamiento() const
    {
        if (entrenamiento_)
            return FinTablasEntrenamiento(entrenamiento_->IxoStringGridEntrenamientoSemanal,
                                          entrenamiento_->IxoStringGridEntrenamiento);
        return FinTablasEntrenamientoEnArchivos(CarpetaPrograma);
    }

    // Adds the training minutes of a club's match, except to the rows where
    // a step that ended before listing it saved them already, and to those
    // the user changed since. While a record is there but cannot be read,
    // no match's minutes are added, as they may be in the table already:
    // the step names the rows they would reach for the user to check. A
    // match counted late comes with its week's training and place.
    void MinutosPartido(const QString& idPartido, const QString& tipo = QString(),
                        const std::optional<TLugarEntrenamiento>& lugar = std::nullopt)
    {
        TFEntrenamiento& entrenamiento = Entrenamiento();
        if (!registroLeido_) {
            registroLeido_ = true;
            const QString archivo = CarpetaPrograma + Ruta::MinutosPartidosPendientes;
            if (QFile::exists(archivo)) {
                try {
                    registro_ = LeerArchivoMinutosPendientes(archivo);
                } catch (...) {
                }
                registroIlegible_ = !registro_;
            }
            if (registro_)
                decididas_ = FilasYaDecididas(*registro_, antes_);
        }
        if (registroIlegible_) {
            sinSumar_ = true;
            for (const QString& fila : entrenamiento.FilasPartido(idPartido, tipo))
                if (antes_.contains(fila) && !filasSinSumar_.contains(fila))
                    filasSinSumar_.append(fila);
            return;
        }
        if (registro_ && registro_->partidos.contains(idPartido))
            entrenamiento.EntrenamientoSemana(idPartido, FilasFijas(*registro_, decididas_, idPartido), tipo, lugar);
        else
            entrenamiento.EntrenamientoSemana(idPartido, {}, tipo, lugar);
        if (!partidos_.contains(idPartido))
            partidos_.append(idPartido);
    }

private:
    // Before the minutes are saved: the record of the matches whose
    // minutes they hold, with the rows this step changed, each with its
    // figures before and after (and what a record found adds to it). True
    // when it was written.
    bool AnotarMinutos()
    {
        try {
            anotado_ = RegistroMinutos(partidos_, antes_, FilasMinutos(entrenamiento_->MinutosSemanales()), registro_,
                                       decididas_);
            GuardarArchivoSeguro(CarpetaPrograma + Ruta::MinutosPartidosPendientes, TextoMinutosPendientes(anotado_));
            return true;
        } catch (const Exception& e) {
            error_(QStringLiteral("Error. EntrenamientoSemana. ") + e.Message());
        } catch (...) {
        }
        return false;
    }

    // Once the minutes are saved: the record again, with the mark that
    // tells a redo so. When it cannot be written (the store tells it), the
    // record without the mark still decides each row by its figures.
    void MarcarMinutosGuardados()
    {
        anotado_.guardado = true;
        try {
            GuardarArchivoSeguro(CarpetaPrograma + Ruta::MinutosPartidosPendientes, TextoMinutosPendientes(anotado_));
        } catch (...) {
        }
    }

    // Weekly rows (player id, training code, season-week) as the user knows
    // them: the player's name and the week.
    static QString NombresFilas(const QStringList& filas)
    {
        const TIxoStringGrid* jugadores = TablaJugadoresEquipo();
        QStringList nombres;
        for (const QString& fila : filas) {
            const QString id = fila.section(QLatin1Char('\t'), 0, 0);
            QString nombre = id;
            for (int r = 1; jugadores && r < jugadores->RowCount(); ++r)
                if (jugadores->Cells(ColJugadores::PlayerID, r) == id && !jugadores->Cells(ColJugadores::Nombre, r).isEmpty()) {
                    nombre = jugadores->Cells(ColJugadores::Nombre, r);
                    break;
                }
            nombres.append(nombre + QStringLiteral(" (") + fila.section(QLatin1Char('\t'), 2, 2) + QLatin1Char(')'));
        }
        return nombres.join(QStringLiteral(", "));
    }

    // The record is done with once the club's saved list holds its
    // matches (also one left by a step killed after saving the lists).
    static void QuitarRegistroCumplido()
    {
        const QString archivo = CarpetaPrograma + Ruta::MinutosPartidosPendientes;
        if (!QFile::exists(archivo))
            return;
        std::optional<TMinutosPendientes> registro;
        try {
            registro = LeerMinutosPendientes(LeerArchivo(archivo));
        } catch (...) {
            return;
        }
        const QString club = IdClubOpciones();
        if (registro)
            for (const QString& partido : registro->partidos)
                if (!FPartidos->PartidoEnLista(club, partido))
                    return;
        QFile::remove(archivo);
    }

    // An owed match is paid once the club's saved list holds it: its
    // minutes were saved before.
    static void QuitarDebidosCumplidos()
    {
        const QList<TPartidoDebido> debidos = LeerDebidos();
        QList<TPartidoDebido> quedan;
        const QString club = IdClubOpciones();
        for (const TPartidoDebido& debido : debidos)
            if (!FPartidos->PartidoEnLista(club, debido.partido))
                quedan.append(debido);
        if (quedan.size() == debidos.size())
            return;
        try {
            GuardarDebidos(quedan);
        } catch (...) {
            // Kept: the next step that saves the lists drops them.
        }
    }

    std::function<void(const QString&)> error_;
    bool& semanaIncompleta_;
    std::unique_ptr<TFEntrenamiento> entrenamiento_;
    std::unique_ptr<TAplazarGuardado> aplazar_;
    // The weekly minutes as the step found them; the club's matches whose
    // minutes it holds in memory; the record a previous step left and the
    // rows of it the minutes of its matches do not reach again.
    QMap<QString, QString> antes_;
    QStringList partidos_;
    bool registroLeido_ = false;
    std::optional<TMinutosPendientes> registro_;
    QSet<QString> decididas_;
    // The record this step wrote.
    TMinutosPendientes anotado_;
    // A record was there but could not be read; the rows the matches'
    // minutes would have reached.
    bool registroIlegible_ = false;
    QStringList filasSinSumar_;
    // Whether a match's minutes were left out for a damaged record.
    bool sinSumar_ = false;
    bool trabajoFallido_ = false;
    bool banderasIlegibles_ = false;
};

// The match ids of a team's list stored at `lista`.
QSet<QString> PartidosEnLista(const QString& lista)
{
    QSet<QString> enLista;
    XmlDocument documento;
    documento.LoadFromFile(lista);
    const XmlNode partidos = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
    for (int i = 0; i < partidos.ChildCount(); ++i)
        enLista.insert(Hijo(partidos.Child(i), {"MatchID"}));
    return enLista;
}

// A match as a team's list would name it (in `enLaLista`), from the root of
// its stored details: the details name its sides, date and kind.
XmlNode PartidoComoEnLista(const QString& id, const XmlNode& raiz, XmlDocument& enLaLista)
{
    const XmlNode partido = raiz.Child(QStringLiteral("Match"));
    enLaLista.LoadFromText(QStringLiteral("<Match/>"));
    XmlNode nodo = enLaLista.DocumentElement();
    const auto poner = [&](const char* nombre, const QString& texto) { nodo.AddChild(QLatin1String(nombre)).SetText(texto); };
    poner("MatchID", id);
    poner("Status", QStringLiteral("FINISHED"));
    poner("MatchDate", Hijo(partido, {"MatchDate"}).trimmed());
    poner("MatchType", Hijo(partido, {"MatchType"}));
    poner("SourceSystem", Hijo(raiz, {"SourceSystem"}));
    nodo.AddChild(QStringLiteral("HomeTeam"))
        .AddChild(QStringLiteral("HomeTeamID"))
        .SetText(IdDescarga(Hijo(partido, {"HomeTeam", "HomeTeamID"})));
    nodo.AddChild(QStringLiteral("AwayTeam"))
        .AddChild(QStringLiteral("AwayTeamID"))
        .SetText(IdDescarga(Hijo(partido, {"AwayTeam", "AwayTeamID"})));
    poner("HomeGoals", Hijo(partido, {"HomeTeam", "HomeGoals"}));
    poner("AwayGoals", Hijo(partido, {"AwayTeam", "AwayGoals"}));
    return nodo;
}

// The step under way (null between steps).
TPasoPartidos* gPaso = nullptr;

} // namespace

std::function<void(const QString&)> AntesDeGuardarPasoPartidos;

bool TFConexion::BajarPartidos(const QString& idEquipo, bool juveniles, TSemanaDescarga* semana)
{
    QString enCurso;
    TPasoPartidos paso([this](const QString& linea) { Error(linea); }, semana ? semana->incompleta : semana_.incompleta);
    TPasoPartidos* const pasoAnterior = gPaso;
    gPaso = &paso;
    struct Restaurar {
        TPasoPartidos* anterior;
        ~Restaurar() { gPaso = anterior; }
    } restaurar{pasoAnterior};
    try {
        const QString equipo = IdDescarga(idEquipo);
        CrearCarpetasEquipo(equipo);
        const QString carpeta = CarpetaPrograma + Ruta::Xml + equipo;
        const bool propio = semana && (equipo == IdClubOpciones() || equipo == IdJuvenilesOpciones());
        // While an earlier week is finished, the team's list that week's
        // download stored tells the matches it saw finished; without it, the
        // list of today does, up to the moment that download was made.
        bool listaDeLaSemana = false;
        if (propio && !semana->propia) {
            const QString momentoLista = MomentoDocumento(carpeta + Ruta::MatchesEquipo);
            listaDeLaSemana = SemanaDeMomento(momentoLista) == semana->semana;
            if (listaDeLaSemana)
                semana->momento = momentoLista;
        }
        listasNoRecibidas_.remove(equipo);
        if (!listaDeLaSemana
            && !DescargarFicheroConexion(Peticion::Matches26 + equipo + (juveniles ? Peticion::EsJuvenil : QString()),
                                         carpeta + Ruta::MatchesEquipo,
                                         equipo + QLatin1Char(' ') + TextoConexion("MessageMatches"), MotivoRechazoPartidos)) {
            listasNoRecibidas_.insert(equipo);
            if (equipo == IdClubOpciones() && semana && semana->propia)
                DocumentoNoRecibido(*semana, false);
        }
        // The matches of weeks whose documents went that the game no longer
        // lists, stored whole by their downloads, go before the list's.
        if (propio && semana->propia && !semana->soloGuardar && !semanasPerdidas_.isEmpty())
            PartidosDeSemanasPerdidas(equipo, carpeta + Ruta::MatchesEquipo, enCurso, *semana);
        // A failed or refused request processes the list of the previous
        // download.
        PartidosDeLista(equipo, carpeta + Ruta::MatchesEquipo, enCurso, propio ? semana : nullptr);
        if (propio && equipo == IdClubOpciones() && !semana->soloGuardar)
            PartidosDebidosFueraDeLista(equipo, carpeta + Ruta::MatchesEquipo, enCurso, *semana);
        return true;
    } catch (...) {
        Error(QStringLiteral("Error. BajarPartidos. ") + idEquipo + QLatin1Char(' ') + enCurso + QLatin1Char(' ')
              + MensajeExcepcionActual());
        return false;
    }
}

bool TFConexion::BajarPartido(const QString& idEquipo, const XmlNode& partido, QString& enCurso,
                              TSemanaDescarga* semana)
{
    if (Hijo(partido, {"Status"}) != QLatin1String("FINISHED"))
        return false;
    enCurso = Hijo(partido, {"MatchID"});
    const QString id = IdDescarga(enCurso);
    const QString local = IdDescarga(Hijo(partido, {"HomeTeam", "HomeTeamID"}));
    const QString visitante = IdDescarga(Hijo(partido, {"AwayTeam", "AwayTeamID"}));
    const QString sufijo = SufijoSistema(Hijo(partido, {"SourceSystem"}));
    const QString carpeta = CarpetaPrograma + Ruta::Xml + idEquipo;
    const bool club = idEquipo == IdClubOpciones();
    // While an earlier week is finished, a match of the club or its youth
    // team is that week's when its download saw it finished (the week's
    // moment): a later one is left to the later week's work, whose figures
    // it takes.
    const bool anterior = semana && !semana->propia;
    if (anterior) {
        const QString fecha = Hijo(partido, {"MatchDate"}).trimmed();
        bool deLaSemana = false;
        if (!semana->momento.isEmpty()) {
            deLaSemana = EsFechaValida(fecha.left(10)) && HastaElMomento(fecha, semana->momento);
        } else {
            try {
                deLaSemana = CompararTemporadaSemana(TemporadaSemanaHattrick(Ajustes().Pais, fecha), semana->semana) <= 0;
            } catch (...) {
            }
        }
        if (!deLaSemana)
            return false;
    }
    const bool semanaTerminada = club && semana && semana->DeSemanaTerminada(Hijo(partido, {"MatchDate"}).trimmed());
    const auto deLaSemana = [&](const QString& relativo) {
        return !semana || (semana->DeLaSemana(relativo) && !semanaTerminada);
    };

    // Each document that is missing is requested; one that arrives without
    // its players or events, or with figures no match has, is not kept, so
    // the match stays incomplete and reaches no table.
    // A club's match the game did not send whole leaves the week for the
    // next download, which hands it on against this week's previous
    // documents.
    bool nuevo = false;
    // In its own week the club's match leaves the week for the next
    // download; an earlier week is finished without it, and says so. A match
    // of a week done before is neither: it is owed by that week, and told
    // under it.
    bool sinDocumentos = false;
    bool debidoSinRecibir = false;
    const auto noRecibido = [&] {
        if (!club || !semana || detenerDescarga_)
            return;
        if (semanaTerminada)
            debidoSinRecibir = true;
        else if (semana->propia)
            DocumentoNoRecibido(*semana, false);
        else
            sinDocumentos = true;
    };
    const auto documento = [&](const QString& ruta, const QString& peticion, const QString& texto, bool alineacion) {
        if (QFile::exists(ruta))
            return true;
        if (!DescargarFicheroConexion(peticion, ruta, texto,
                                      alineacion ? MotivoRechazoAlineacion : MotivoRechazoDetallesPartido)) {
            noRecibido();
            return false;
        }
        if (!DocumentoCompleto(ruta, alineacion)) {
            noRecibido();
            QFile::remove(ruta);
            Error(QStringLiteral("Error. BajarPartidos. ") + idEquipo + QLatin1Char(' ') + id
                  + (alineacion ? QStringLiteral(" The line-up lists no players.")
                                : QStringLiteral(" The match details hold no events.")));
            return false;
        }
        nuevo = true;
        return true;
    };
    const QString alineaciones = carpeta + Ruta::CarpetaAlineaciones + id + QLatin1Char('_');
    bool completo = true;
    for (const QString& lado : {local, visitante})
        completo = documento(alineaciones + lado + QStringLiteral(".xml"),
                             Peticion::MatchLineup18 + id + Peticion::EquipoID + lado + sufijo,
                             id + QLatin1Char('_') + lado + QStringLiteral("  ") + TextoConexion("MessageMatchLineup"), true)
                   && completo;
    completo = documento(carpeta + Ruta::CarpetaDetalles + id + QStringLiteral(".xml"),
                         Peticion::MatchDetails23 + id + sufijo + Peticion::EventosPartido,
                         id + QStringLiteral("  ") + TextoConexion("MessageMatchDetails"), false)
               && completo;
    // The earlier week finished without the match owes it, with its
    // training; a match owed by a week done before is told under that week.
    if (sinDocumentos && !semana->partidosNoRecibidos.contains(id)) {
        semana->partidosNoRecibidos.append(id);
        AnotarPartidoDebido(id, *semana);
    }
    if (debidoSinRecibir)
        PartidoDebidoNoRecibido(id, Hijo(partido, {"MatchDate"}).trimmed());
    // A match stored whole but missing from its list (its step ended before
    // the list was saved) is handed on again; not when the list could not
    // be read, which cannot tell the matches handed on already.
    // A week whose work waits only stores them: its completion converts
    // them.
    if (semana && semana->soloGuardar)
        return false;
    if (!completo
        || (!nuevo
            && (!FPartidos || !FPartidos->TablaCargada(FPartidos->TablaPartidos(idEquipo, false))
                || FPartidos->PartidoEnLista(idEquipo, id))))
        return false;
    // The club's tables take from the week's documents and tables what a
    // match adds (the fan club of the attendance row, the players' levels,
    // the morale before it): while a failed save of this download stands,
    // or a document of the week did not come, what they would read may be
    // last week's, so the match stays stored whole but unlisted, and the
    // next download, which redoes the week, hands it on.
    if (club && semana && (TFTablas::HuboGuardadosFallidos() || semana->partidosRetenidos)) {
        semana->incompleta = true;
        return false;
    }

    // The figures a match takes are those of the week being worked on:
    // while an earlier week is finished, a figure whose document that week
    // never stored stays empty (the morale and the fans' mood of before it
    // come from the copies, as for any week). A match of a week whose work
    // was done before takes none of this week's: not even the figures of
    // before it, which were that week's copies.
    struct TCifrasDeAntes {
        bool vaciar;
        QString moral = MoralEquipo, confianza = ConfianzaEquipo, animo = ::AnimoAficionados;
        explicit TCifrasDeAntes(bool v) : vaciar(v)
        {
            if (!vaciar)
                return;
            MoralEquipo.clear();
            ConfianzaEquipo.clear();
            ::AnimoAficionados.clear();
        }
        ~TCifrasDeAntes()
        {
            if (!vaciar)
                return;
            MoralEquipo = moral;
            ConfianzaEquipo = confianza;
            ::AnimoAficionados = animo;
        }
        TCifrasDeAntes(const TCifrasDeAntes&) = delete;
        TCifrasDeAntes& operator=(const TCifrasDeAntes&) = delete;
    } cifrasDeAntes(semanaTerminada);
    ++partidosNuevos_;
    if (FPartidos) {
        try {
            FPartidos->CompletarListaPartidos(idEquipo, id,
                                              Hijo(partido, {"HomeGoals"}) + QStringLiteral(" - ") + Hijo(partido, {"AwayGoals"}),
                                              QString());
        } catch (...) {
        }
    }
    if (idEquipo == IdClubOpciones()) {
        if (FPartidos)
            FPartidos->CompletarPartidosOtrosDatos(idEquipo, id);
        const QString tipo = Hijo(partido, {"MatchType"});
        if ((tipo == QLatin1String("8") || tipo == QLatin1String("9")) && !FilaBanderas(idEquipo, id) && gPaso)
            gPaso->TrabajoFallido();
        // The own players' output of the match.
        if (FEquipo) {
            try {
                // The rows take the players' levels of the week: while the
                // players step has not converted the week's document, or
                // when they could not be written, the match stays unlisted
                // for the next download.
                if (gPaso && semana && semana->jugadoresPendientes)
                    gPaso->TrabajoFallido();
                else if (!FEquipo->IncluirRendimientoJugadores(id, deLaSemana(RutaEquipo::PlayersXml)) && gPaso)
                    gPaso->TrabajoFallido();
            } catch (const Exception& e) {
                Error(QStringLiteral("Error. IncluirRendimientoJugadores. ") + e.Message());
            }
        }
        // The training minutes of the match, in a never-shown Training form
        // of its own; matches of the integrated leagues train nothing, and
        // a week whose training document was never stored tells no
        // training to count them for. A match a week done before was
        // completed without counts with that week's training, when it was
        // stored, its rows where that week's work ended.
        QString tipoDebido;
        std::optional<TLugarEntrenamiento> lugarDebido;
        if (semanaTerminada)
            if (const std::optional<TPartidoDebido> debido = PartidoDebido(id)) {
                tipoDebido = debido->tipo;
                if (!debido->finSemanal.isEmpty() && !debido->finSeguidos.isEmpty())
                    lugarDebido = TLugarEntrenamiento{debido->finSemanal, debido->finSeguidos,
                                                      SemanaDeMomento(semana->momentoAnterior)};
            }
        if (Hijo(partido, {"SourceSystem"}).compare(QLatin1String("htointegrated"), Qt::CaseInsensitive) != 0
            && (deLaSemana(Ruta::Training) || !tipoDebido.isEmpty())) {
            try {
                if (gPaso) {
                    gPaso->MinutosPartido(id, tipoDebido, lugarDebido);
                } else {
                    TFEntrenamiento entrenamiento;
                    entrenamiento.EntrenamientoSemana(id, {}, tipoDebido, lugarDebido);
                }
            } catch (const Exception& e) {
                Error(QStringLiteral("Error. EntrenamientoSemana. ") + e.Message());
            }
        }
        // A home match's attendance, in a never-shown Arena form of its own;
        // a table that cannot be saved leaves the match unlisted.
        try {
            TFEstadio estadio;
            if (!deLaSemana(Ruta::Fans))
                estadio.EditSocios->clear();
            if (!deLaSemana(Ruta::Arena))
                estadio.OlvidarAsientos();
            try {
                estadio.IncluirNuevoPartido(id, ::AnimoAficionados);
            } catch (const Exception& e) {
                Error(QStringLiteral("Error. IncluirNuevoPartido. ") + e.Message());
            }
            estadio.GuardarDatos();
        } catch (const Exception& e) {
            Error(QStringLiteral("Error. IncluirNuevoPartido. ") + e.Message());
            if (gPaso)
                gPaso->TrabajoFallido();
        }
    }
    // A youth match reaches the academy's training and output tables (with
    // the trainings of the academy's trainer).
    if (!idEquipo.isEmpty() && idEquipo == IdJuvenilesOpciones()) {
        try {
            if (!TFAcademia::IncorporarJuvenilesPartido(id) && gPaso)
                gPaso->TrabajoFallido();
        } catch (...) {
            Error(QStringLiteral("Error. IncorporarJuveniles. ") + MensajeExcepcionActual());
        }
    }
    return true;
}

void TFConexion::PartidosDeLista(const QString& idEquipo, const QString& lista, QString& enCurso,
                                 TSemanaDescarga* semana)
{
    XmlDocument documento;
    documento.LoadFromFile(lista);
    const XmlNode partidos = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
    for (int i = 0; i < partidos.ChildCount(); ++i) {
        try {
            BajarPartido(idEquipo, partidos.Child(i), enCurso, semana);
        } catch (const EConvertError& e) {
            Error(QStringLiteral("Error. BajarPartidos. ") + idEquipo + QLatin1Char(' ') + enCurso + QLatin1Char(' ')
                  + e.Message());
        } catch (...) {
            // One match's failure leaves it for the next download.
        }
    }
}

void TFConexion::PartidosDebidosFueraDeLista(const QString& idEquipo, const QString& lista, QString& enCurso,
                                             TSemanaDescarga& semana)
{
    const QSet<QString> enLista = PartidosEnLista(lista);
    const QString carpeta = CarpetaPrograma + Ruta::Xml + idEquipo;
    for (const TPartidoDebido& debido : LeerDebidos()) {
        if (detenerDescarga_)
            return;
        if (enLista.contains(debido.partido) || !EsIdNumerico(debido.partido))
            continue;
        enCurso = debido.partido;
        const QString id = debido.partido;
        // The details name the match's sides, date and kind, as the list
        // would: a match the game no longer lists is asked for by its id.
        const QString detalles = carpeta + Ruta::CarpetaDetalles + id + QStringLiteral(".xml");
        bool recibido = QFile::exists(detalles);
        if (!recibido) {
            recibido = DescargarFicheroConexion(Peticion::MatchDetails23 + id + Peticion::EventosPartido, detalles,
                                                id + QStringLiteral("  ") + TextoConexion("MessageMatchDetails"),
                                                MotivoRechazoDetallesPartido);
            if (recibido && !DocumentoCompleto(detalles, false)) {
                QFile::remove(detalles);
                recibido = false;
            }
        }
        QString local;
        QString visitante;
        if (recibido) {
            try {
                XmlDocument documento;
                documento.LoadFromFile(detalles);
                const XmlNode raiz = documento.DocumentElement();
                const XmlNode partido = raiz.Child(QStringLiteral("Match"));
                const QString fecha = Hijo(partido, {"MatchDate"}).trimmed();
                // Only a match of a week done before is handed on here: a
                // later one waits for its own week's work.
                if (!semana.DeSemanaTerminada(fecha))
                    continue;
                local = IdDescarga(Hijo(partido, {"HomeTeam", "HomeTeamID"}));
                visitante = IdDescarga(Hijo(partido, {"AwayTeam", "AwayTeamID"}));
                XmlDocument enLaLista;
                const XmlNode nodo = PartidoComoEnLista(id, raiz, enLaLista);
                // A refusal of its line-ups is told below, once, not as that
                // of a match the list still holds.
                const bool nombrado = partidosNombrados_.contains(id);
                partidosNombrados_.insert(id);
                BajarPartido(idEquipo, nodo, enCurso, &semana);
                if (!nombrado)
                    partidosNombrados_.remove(id);
            } catch (const EConvertError& e) {
                Error(QStringLiteral("Error. BajarPartidos. ") + idEquipo + QLatin1Char(' ') + id + QLatin1Char(' ')
                      + e.Message());
            } catch (...) {
            }
        }
        if (detenerDescarga_)
            return;
        // Whole now (handed on; its record goes once the list is saved), or
        // refused by a game that no longer lists it: refused for good. A
        // stored document that could not be read gives up nothing.
        const QString alineaciones = carpeta + Ruta::CarpetaAlineaciones + id + QLatin1Char('_');
        const bool rechazado = !recibido
                               || (!local.isEmpty() && !visitante.isEmpty()
                                   && !(QFile::exists(alineaciones + local + QStringLiteral(".xml"))
                                        && QFile::exists(alineaciones + visitante + QStringLiteral(".xml"))));
        if (rechazado)
            PartidoDebidoRechazado(debido.partido, debido.semana);
    }
}

void TFConexion::PartidosDeSemanasPerdidas(const QString& idEquipo, const QString& lista, QString& enCurso,
                                           TSemanaDescarga& semana)
{
    // A list that cannot be read cannot tell which matches it holds: its
    // own step says why.
    QSet<QString> enLista;
    try {
        enLista = PartidosEnLista(lista);
    } catch (...) {
        return;
    }
    QSet<QString> debidos;
    for (const TPartidoDebido& debido : LeerDebidos())
        debidos.insert(debido.partido);
    const QString carpeta = CarpetaPrograma + Ruta::Xml + idEquipo + Ruta::CarpetaDetalles;
    for (const QString& nombre : QDir(carpeta).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        if (detenerDescarga_)
            return;
        const QString id = nombre.chopped(4);
        if (!EsIdNumerico(id) || enLista.contains(id) || debidos.contains(id))
            continue;
        enCurso = id;
        try {
            XmlDocument documento;
            documento.LoadFromFile(carpeta + nombre);
            const XmlNode raiz = documento.DocumentElement();
            // Played after the last week done and before this download: a
            // lost week's (a match handed on before stays as it is).
            const QString fecha = Hijo(raiz.Child(QStringLiteral("Match")), {"MatchDate"}).trimmed();
            if (!EsFechaValida(fecha.left(10)) || semana.DeSemanaTerminada(fecha)
                || (!semana.momento.isEmpty() && !HastaElMomento(fecha, semana.momento)))
                continue;
            XmlDocument enLaLista;
            BajarPartido(idEquipo, PartidoComoEnLista(id, raiz, enLaLista), enCurso, &semana);
        } catch (const EConvertError& e) {
            Error(QStringLiteral("Error. BajarPartidos. ") + idEquipo + QLatin1Char(' ') + id + QLatin1Char(' ')
                  + e.Message());
        } catch (...) {
            // A document that cannot be read hands nothing on.
        }
    }
}

void TFConexion::PartidoDebidoRechazado(const QString& partido, const QString& semana)
{
    QList<TPartidoDebido> debidos = LeerDebidos();
    debidos.removeIf([&](const TPartidoDebido& d) { return d.partido == partido; });
    try {
        GuardarDebidos(debidos);
    } catch (...) {
        // Still owed: a later download asks for it again, and tells it then.
        return;
    }
    partidosNombrados_.insert(partido);
    Error(TextoConexion("MessageOwedMatchRefused",
                        QStringLiteral("The game no longer lists match %1, which week %2 was completed without, and "
                                       "refused its documents again: it is given up. It stays out of the Matches "
                                       "tab, and week %2 keeps no attendance, morale, output or training minutes "
                                       "of it."))
              .arg(partido, semana));
}

void TFConexion::GuardarPartidosLista(const QString& idEquipo, const QString& lista, TSemanaDescarga& semana)
{
    QString enCurso;
    try {
        CrearCarpetasEquipo(idEquipo);
        PartidosDeLista(idEquipo, lista, enCurso, &semana);
    } catch (...) {
        Error(QStringLiteral("Error. BajarPartidos. ") + idEquipo + QLatin1Char(' ') + enCurso + QLatin1Char(' ')
              + MensajeExcepcionActual());
    }
}

bool TFConexion::FilaBanderas(const QString& idEquipo, const QString& idPartido)
{
    TFilaBanderas fila = TFilaBanderas::Pendiente;
    try {
        TPaisesBanderas paises(CarpetaPrograma);
        fila = AnadirPartidoBanderas(CarpetaPrograma, idEquipo, idPartido, QString::number(IndicePais(Ajustes().Pais)),
                                     paises);
    } catch (...) {
    }
    if (fila == TFilaBanderas::Ilegible && (!gPaso || gPaso->PrimeraTablaBanderasIlegible()))
        Error(TextoConexion("MessageFlagsTableUnreadable",
                            QStringLiteral("The flags table %1 cannot be read, so this download's international "
                                           "friendlies are not in it. Create, on the Flags page of the Tools tab, "
                                           "builds it again from every stored match."))
                  .arg(NombreEnCarpetaPrograma(CarpetaPrograma + Ruta::FlagsMatches)));
    return fila != TFilaBanderas::Pendiente;
}

void TFConexion::AnotarPartidoDebido(const QString& partido, TSemanaDescarga& semana)
{
    // The week's own line names it.
    partidosNombrados_.insert(partido);
    int temporada = 0;
    int numero = 0;
    if (!PartirTemporadaSemana(semana.semana, temporada, numero))
        return;
    // Where the week's work ends in the training tables: this step's
    // minutes so far are its own.
    const std::optional<TLugarEntrenamiento> fin =
        gPaso ? gPaso->FinEntrenamiento() : FinTablasEntrenamientoEnArchivos(CarpetaPrograma);
    const TPartidoDebido debido{partido, semana.semana,
                                semana.DeLaSemana(QString(Ruta::Training)) ? TipoEntrenamientoEnSitio() : QString(),
                                fin ? fin->semanal : QString(), fin ? fin->seguido : QString()};
    QList<TPartidoDebido> debidos = LeerDebidos();
    const auto anotado = std::find_if(debidos.begin(), debidos.end(),
                                      [&](const TPartidoDebido& d) { return d.partido == partido; });
    if (anotado != debidos.end() && *anotado == debido)
        return;
    if (anotado != debidos.end())
        *anotado = debido;
    else
        debidos.append(debido);
    try {
        GuardarDebidos(debidos);
    } catch (...) {
        // The store's line tells it; the week is finished again by the next
        // download, which writes it then.
        semana.incompleta = true;
    }
}

void TFConexion::PartidoDebidoNoRecibido(const QString& partido, const QString& fecha)
{
    if (partidosNombrados_.contains(partido))
        return;
    partidosNombrados_.insert(partido);
    QString semana;
    if (const std::optional<TPartidoDebido> debido = PartidoDebido(partido)) {
        semana = debido->semana;
    } else {
        try {
            semana = TemporadaSemanaHattrick(Ajustes().Pais, fecha);
        } catch (...) {
        }
    }
    Error(TextoConexion("MessageOwedMatchMissing",
                        QStringLiteral("The game did not send again the documents of match %1, which week %2 was "
                                       "completed without: a later download asks for them again."))
              .arg(partido, semana));
}

bool TFConexion::ListaPartidosNoRecibida(const QString& equipo) const
{
    return listasNoRecibidas_.contains(equipo);
}

void TFConexion::AlineacionPartidoSource()
{
    if (!FEquipo)
        return;
    // Without this download's list, its coming matches may have been played
    // since: no orders are asked for, and the record tells the Team tab that
    // none of those on disk are this download's.
    TOrdenesNoRecibidas noRecibidas;
    noRecibidas.lista = ListaPartidosNoRecibida(Ajustes().TeamID);
    const TIxoStringGrid& proximos = FEquipo->IxoStringGridProximoPartido->Grid();
    QStringList recibidas;
    try {
        for (int fila = 1; fila < proximos.RowCount() && !noRecibidas.lista; ++fila) {
            const QString partido = proximos.Cells(4, fila);
            if (proximos.Cells(0, fila).isEmpty() || partido.isEmpty())
                continue;
            const QString sufijo = SufijoSistema(SistemaOrigenPartido(CodigoTipoPartido(proximos.Cells(2, fila))));
            if (DescargarFicheroConexion(Peticion::MatchOrders + IdDescarga(partido) + sufijo + Peticion::EquipoID
                                             + IdDescarga(IdEquipo),
                                         CarpetaPrograma + Ruta::PrefijoMatchOrders + QString::number(fila)
                                             + QStringLiteral(".xml"),
                                         partido + QLatin1Char(' ') + TextoConexion("MessageMatchOrders")))
                recibidas << partido;
        }
    } catch (...) {
        Error(QStringLiteral("Error. AlineacionPartidoSource. ") + MensajeExcepcionActual());
    }
    // Every coming match whose orders did not come, also those a failure
    // above left unasked.
    for (int fila = 1; fila < proximos.RowCount() && !noRecibidas.lista; ++fila)
        if (!proximos.Cells(0, fila).isEmpty() && !proximos.Cells(4, fila).isEmpty()
            && !recibidas.contains(proximos.Cells(4, fila)))
            noRecibidas.partidos << proximos.Cells(4, fila);
    try {
        GuardarOrdenesNoRecibidas(noRecibidas);
    } catch (...) {
        // A failed save has its own line already.
        Error(QStringLiteral("Error. AlineacionPartidoSource. ")
              + CausaArchivoNoEscrito(CarpetaPrograma + Ruta::OrdenesNoRecibidas));
    }
    if (noRecibidas.lista)
        return;
    // Only the first coming match's own orders name its arena: a document
    // left by a failed request is another match's.
    const QString estadio = EstadioOrdenesPartido(CarpetaPrograma + Ruta::PrefijoMatchOrders + QStringLiteral("1.xml"),
                                                  FEquipo->IxoStringGridProximoPartido->Grid().Cells(4, 1));
    try {
        if (estadio.isEmpty())
            return;
        QString region;
        const bool arenaDescargada =
            DescargarFicheroConexion(Peticion::ArenaDetails + IdDescarga(estadio), CarpetaPrograma + Ruta::MatchArena,
                                     estadio + QLatin1Char(' ') + TextoConexion("MessageMatchArena"));
        if (arenaDescargada) {
            try {
                XmlDocument arena;
                arena.LoadFromFile(CarpetaPrograma + Ruta::MatchArena);
                region = Hijo(arena.DocumentElement(), {"Arena", "Region", "RegionID"});
            } catch (...) {
            }
        }
        // Without its arena's document, or with no region id in it, the
        // region is not asked for; the line says why, in words (a document
        // that came but could not be stored has its own line already).
        if (!arenaDescargada) {
            if (!detenerDescarga_ && !TFTablas::NombraGuardadoFallido(CarpetaPrograma + Ruta::MatchArena))
                Error(QStringLiteral("Error. AlineacionPartidoSource. ")
                      + TextoConexion("MessageMatchRegionNoArena",
                                      QStringLiteral("The region of the next match was not downloaded, because the "
                                                     "document of its arena could not be downloaded.")));
            return;
        }
        if (!EsIdNumerico(region)) {
            Error(QStringLiteral("Error. AlineacionPartidoSource. ")
                  + TextoConexion("MessageMatchRegionMissing",
                                  QStringLiteral("The region of the next match was not downloaded, because the "
                                                 "document of its arena (%1) names no region."))
                        .replace(QStringLiteral("%1"), NombreEnCarpetaPrograma(CarpetaPrograma + Ruta::MatchArena)));
            return;
        }
        DescargarFicheroConexion(Peticion::RegionDetails + IdDescarga(region), CarpetaPrograma + Ruta::MatchRegion,
                                 region + QLatin1Char(' ') + TextoConexion("MessageMatchRegion"));
    } catch (...) {
        Error(QStringLiteral("Error. AlineacionPartidoSource. ") + MensajeExcepcionActual());
    }
    // The next match's arena and weather come from the two documents just
    // fetched, not from last week's.
    if (FEquipo)
        FEquipo->CompletarNiveles();
}

void TFConexion::AlineacionPartidoJuveniles()
{
    QString partido;
    try {
        const QString juveniles = IdDescarga(IdJuvenilesOpciones());
        if (ListaPartidosNoRecibida(juveniles))
            return;
        // Today's list: while weeks wait, the newest week's stored.
        XmlDocument lista;
        lista.LoadFromFile(RutaPartido::PartidosDeHoy(CarpetaPrograma, juveniles));
        const XmlNode partidos = lista.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
        for (int i = 0; i < partidos.ChildCount() && partido.isEmpty(); ++i)
            if (Hijo(partidos.Child(i), {"Status"}) == QLatin1String("UPCOMING"))
                partido = Hijo(partidos.Child(i), {"MatchID"});
        if (partido.isEmpty())
            return;
        try {
            DescargarFicheroConexion(Peticion::MatchOrders + IdDescarga(partido) + Peticion::EquipoID + juveniles
                                         + Peticion::SourceSystemYouth,
                                     CarpetaPrograma + Ruta::MatchOrdersYouth,
                                     partido + QLatin1Char(' ') + TextoConexion("MessageMatchOrders"));
        } catch (...) {
            Error(QStringLiteral("Error. BajarAlineacion. ") + partido + QStringLiteral("  ") + MensajeExcepcionActual());
        }
    } catch (...) {
        Error(QStringLiteral("Error. AlineacionPartido. ") + MensajeExcepcionActual());
    }
}

void TFConexion::DescargarJugadoresJuveniles(const TSemanaDescarga& semana)
{
    const QString juveniles = IdDescarga(IdJuvenilesOpciones());
    const QString relativo = QString(Ruta::Xml) + juveniles + Ruta::PlayersYouth;
    const QString carpeta = CarpetaPrograma + Ruta::Xml + juveniles;
    // A document with figures no youth player has keeps the stored one; an
    // accepted one with other figures first turns the one before the week
    // into the previous one.
    const TComprobacionDocumento anterior =
        GuardarDocumentoComparado(DocumentoAnterior(relativo), carpeta + Ruta::PlayersYouthOld);
    try {
        QDir().mkpath(carpeta);
        if (semana.propia) {
            DescargarFicheroConexion(Peticion::YouthPlayerList + juveniles, carpeta + Ruta::PlayersYouth,
                                     TextoConexion("MessagePlayersYouth"), [&](const XmlDocument& nuevo) {
                                         const QString motivo = MotivoRechazoJuveniles(nuevo);
                                         return motivo.isEmpty() ? anterior(nuevo) : motivo;
                                     });
        } else if (semana.DeLaSemana(relativo)) {
            // An earlier week's document, accepted when its download stored
            // it, is compared as it stands.
            XmlDocument guardado;
            guardado.LoadFromFile(CarpetaPrograma + relativo);
            const QString fallo = anterior(guardado);
            if (!fallo.isEmpty())
                throw Exception(fallo);
        } else {
            // A week whose youth players never reached the disk leaves the
            // academy as it was.
            return;
        }
    } catch (...) {
        Error(QStringLiteral("Error. BajarJugadoresJuveniles. ") + MensajeExcepcionActual());
    }
    // Whatever the request gave, the academy's tables take the players of
    // the document on disk.
    try {
        const QString rechazo = TFAcademia::CargarNuevosAntiguosJugadores();
        if (!rechazo.isEmpty())
            Error(QStringLiteral("Error. CargarNuevosAntiguosJugadores. ") + rechazo);
    } catch (...) {
    }
}
