// The league step of the download: the season archive in data/Xml/Series,
// the current fixtures and league details of the club's series, the
// provisional fixtures of a new season, and the series of a followed
// opponent in data/Xml/MatchesLeague.

#include "UConexion.h"

#include "chpp/CifrasDocumento.h"
#include "chpp/UConectar.h"
#include "foundation/TemporadaDocumento.h"
#include "foundation/UGlobal.h"
#include "league/ClasificacionLiga.h"
#include "league/MejorEquipo.h"
#include "matches/UPartidos.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "squad/UEquipo.h"

#include <QDir>
#include <QFile>

// Round r holds matches 4r - 3 to 4r; the second half mirrors the first.
const std::array<TEmparejamiento, 56> EmparejamientosLiga = {{
    {1, 2}, {3, 4}, {5, 6}, {7, 8}, // 1
    {6, 1}, {8, 3}, {2, 7}, {4, 5}, // 2
    {3, 2}, {5, 8}, {6, 4}, {7, 1}, // 3
    {1, 4}, {8, 6}, {2, 5}, {7, 3}, // 4
    {3, 1}, {5, 7}, {6, 2}, {4, 8}, // 5
    {1, 8}, {3, 5}, {2, 4}, {7, 6}, // 6
    {5, 1}, {6, 3}, {8, 2}, {4, 7}, // 7
    {7, 4}, {2, 8}, {3, 6}, {1, 5}, // 8
    {6, 7}, {4, 2}, {5, 3}, {8, 1}, // 9
    {8, 4}, {2, 6}, {7, 5}, {1, 3}, // 10
    {3, 7}, {5, 2}, {6, 8}, {4, 1}, // 11
    {1, 7}, {4, 6}, {8, 5}, {2, 3}, // 12
    {5, 4}, {7, 2}, {3, 8}, {1, 6}, // 13
    {8, 7}, {6, 5}, {4, 3}, {2, 1}, // 14
}};

namespace {

// Children of the document element after the ActionType the download adds:
// the league details' eight teams start at 11, the fixtures' matches at 8.
constexpr int kPrimerEquipo = 11;
constexpr int kPrimerPartido = 7 + 1;

QString Texto(const XmlNode& nodo, std::initializer_list<const char*> camino)
{
    XmlNode actual = nodo;
    for (const char* nombre : camino)
        actual = actual.Child(QLatin1String(nombre));
    return actual.Text();
}

// The child of that name, made when the element lacks it.
XmlNode Asegurar(XmlNode nodo, const char* nombre)
{
    const QString n = QLatin1String(nombre);
    return nodo.HasChild(n) ? nodo.Child(n) : nodo.AddChild(n);
}

// Whether a stored document answers one of those requests' file= values by
// its FileName (the fixtures the download builds for a new season are
// named "leagueFixtures.dnv").
bool DocumentoDeClase(const QString& ruta, std::initializer_list<const char*> clases)
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        const QString nombre = NombreDocumento(documento);
        for (const char* clase : clases)
            if (DocumentoResponde(QLatin1String(clase), nombre)
                || nombre.compare(QLatin1String(clase) + QStringLiteral(".dnv"), Qt::CaseInsensitive) == 0)
                return true;
    } catch (...) {
    }
    return false;
}

// The archives in `carpeta` of one season ("<season>  -  <series>"): their
// names without ".xml", each with its details and fixtures.
QStringList ArchivosDeTemporada(const QString& carpeta, int temporada)
{
    const QString prefijo = QString::number(temporada) + QStringLiteral("  -  ");
    const QString fin = QStringLiteral("Fixtures.xml");
    QStringList nombres;
    for (const QString& archivo : QDir(carpeta).entryList(QDir::Files, QDir::Name))
        if (archivo.startsWith(prefijo) && archivo.endsWith(fin)
            && QFile::exists(carpeta + archivo.chopped(fin.size()) + QStringLiteral(".xml")))
            nombres << archivo.chopped(fin.size());
    return nombres;
}

} // namespace

QString NombreArchivoSerie(const QString& temporada, const QString& serie)
{
    const int numero = TemporadaDeTexto(temporada);
    if (numero < 0)
        return QString();
    const QString nombre = LimpiarNombreArchivo(serie);
    if (nombre.isEmpty())
        return QString();
    return QString::number(numero) + QStringLiteral("  -  ") + nombre;
}

void ArchivarTemporadaSerie(const QString& detalles, const QString& calendario, const QString& destino,
                            const QString& destinoCalendario)
{
    CopiarArchivo(calendario, destinoCalendario);
    try {
        CopiarArchivo(detalles, destino);
    } catch (...) {
        QFile::remove(destinoCalendario);
        throw;
    }
}

QStringList FechasNuevaTemporada(const QStringList& fechas, const QDate& hoy)
{
    constexpr qint64 kDiasTemporada = DiasTemporada;
    QDate ultima;
    for (const QString& fecha : fechas)
        if (EsFechaValida(fecha.left(10)))
            ultima = std::max(ultima, LeerFecha(fecha));
    QStringList movidas;
    if (!ultima.isValid()) {
        for (qsizetype i = 0; i < fechas.size(); ++i)
            movidas << QString();
        return movidas;
    }
    qint64 temporadas = 1;
    if (hoy.isValid() && ultima.daysTo(hoy) > kDiasTemporada)
        temporadas = (ultima.daysTo(hoy) + kDiasTemporada - 1) / kDiasTemporada;
    for (const QString& fecha : fechas)
        movidas << (EsFechaValida(fecha.left(10))
                        ? LeerFecha(fecha).addDays(temporadas * kDiasTemporada).toString(QStringLiteral("yyyy-MM-dd"))
                              + fecha.mid(10)
                        : QString());
    return movidas;
}

void TFConexion::DescargarLiga()
{
    // Seasons are compared as numbers: "084" is season 84, not a new one. A
    // new season that cannot be read is no change of season: it could
    // archive a season that is still being played.
    int nueva = -1;
    QString anterior;
    bool otraTemporada = false;
    try {
        try {
            XmlDocument temporal;
            temporal.LoadFromFile(Archivo(Ruta::LeagueFixturesTemp));
            nueva = TemporadaDeTexto(Texto(temporal.DocumentElement(), {"Season"}));
        } catch (...) {
        }
        QString serie;
        try {
            XmlDocument calendario;
            calendario.LoadFromFile(Archivo(Ruta::LeagueFixtures));
            anterior = Texto(calendario.DocumentElement(), {"Season"});
            serie = Texto(calendario.DocumentElement(), {"LeagueLevelUnitName"});
        } catch (...) {
        }
        otraTemporada = nueva >= 0 && nueva != TemporadaDeTexto(anterior);
        QString jugados;
        try {
            XmlDocument detalles;
            detalles.LoadFromFile(Archivo(Ruta::LeagueDetails));
            jugados = BorrarEspacios(detalles.DocumentElement().Child(kPrimerEquipo).Child(QStringLiteral("Matches")).Text());
        } catch (...) {
        }
        if ((otraTemporada || jugados == QLatin1String("14")) && !anterior.isEmpty()) {
            const QString nombre = NombreArchivoSerie(anterior, serie);
            const QString carpeta = Archivo(Ruta::XmlSeries);
            const QString destino = carpeta + nombre + QStringLiteral(".xml");
            const QString destinoCalendario = carpeta + nombre + QStringLiteral("Fixtures.xml");
            if (nombre.isEmpty() || !RutaDentroDeCarpeta(destino, carpeta)
                || !RutaDentroDeCarpeta(destinoCalendario, carpeta)) {
                Error(TextoConexion("CauseSeasonNoArchiveName",
                                    QStringLiteral("The season '%1' of the series '%2' gives no archive name."))
                          .arg(anterior, serie));
            } else if (!DocumentoDeClase(Archivo(Ruta::LeagueDetails), {"leaguedetails"})
                       || !DocumentoDeClase(Archivo(Ruta::LeagueFixtures), {"leaguefixtures"})) {
                // A season archive holds the series' own two documents only.
                Error(TextoConexion("CauseSeasonNotLeagueDocuments",
                                    QStringLiteral("The stored league documents are not a league's details and "
                                                   "fixtures: the season %1 is not archived."))
                          .arg(anterior));
            } else if (!QFile::exists(destino)) {
                QDir().mkpath(carpeta);
                try {
                    ArchivarTemporadaSerie(Archivo(Ruta::LeagueDetails), Archivo(Ruta::LeagueFixtures), destino,
                                           destinoCalendario);
                } catch (...) {
                    Error(TextoConexion("CauseSeasonNotArchived",
                                        QStringLiteral("The season '%1' could not be archived: %2"))
                              .arg(nombre, MensajeExcepcionActual()));
                    // The stored season's documents stay as they are, so the
                    // next download still sees the change and archives it.
                    return;
                }
            }
        }
        // The archive of the season just ended (or ending) holds the whole
        // season: the stored documents it was made of may be of a week
        // before the last round (that week's download did not store them),
        // and an archive a download before could not complete is completed
        // now. What is on disk says which.
        if (nueva > 0)
            for (const int temporada : {nueva - 1, nueva})
                for (const QString& nombre : ArchivosDeTemporada(Archivo(Ruta::XmlSeries), temporada))
                    TerminarTemporadaSerie(Archivo(Ruta::XmlSeries) + nombre + QStringLiteral(".xml"),
                                           Archivo(Ruta::XmlSeries) + nombre + QStringLiteral("Fixtures.xml"));
        // The copy below hides the change of season from later downloads:
        // the new series' teams still to be followed are recorded first.
        if (otraTemporada)
            GuardarArchivoSeguro(Archivo(Ruta::NuevaTemporadaPendiente), QByteArray::number(nueva));
        CopiarArchivo(Archivo(Ruta::LeagueFixturesTemp), Archivo(Ruta::LeagueFixtures));
    } catch (...) {
    }
    bool detalles = false;
    try {
        detalles = DescargarFicheroConexion(Peticion::LeagueDetails + IdDescarga(SerieEquipo(IdEquipo)),
                                            Archivo(Ruta::LeagueDetails), TextoConexion("MessageLeagueDetails"));
    } catch (...) {
        Error(QStringLiteral("Error. BajarLiga. ") + MensajeExcepcionActual());
    }
    try {
        // The new series' teams are taken from its own details only, and the
        // record goes once they are saved among the followed opponents.
        const QString pendiente = Archivo(Ruta::NuevaTemporadaPendiente);
        if ((otraTemporada || QFile::exists(pendiente)) && detalles && FPartidos) {
            FPartidos->NuevosRivales();
            if (FPartidos->GuardarRivales())
                QFile::remove(pendiente);
        }
        if (ComprobarPartidosNuevaTemporada(Archivo(Ruta::LeagueFixtures), Archivo(Ruta::LeagueDetails)))
            CrearLigaFixtures(Archivo(Ruta::LeagueFixtures), Archivo(Ruta::LeagueDetails));
    } catch (...) {
    }
}

namespace {

// The rounds a season's table counts: the most matches a team of the
// details has played (0 when the details cannot be read).
int RondasTabla(const QString& detalles)
{
    int rondas = 0;
    try {
        for (const EquipoSerie& equipo : LeerDetallesSerie(detalles).Equipos)
            rondas = std::max(rondas, EnteroDeTexto(BorrarEspacios(equipo.Matches), 0));
    } catch (...) {
    }
    return std::min(rondas, kJornadasSerie);
}

// The line of an archived season the game did not send whole: the round
// its fixtures' results stop at and, when the table was stored a week
// later than the fixtures (a download that saved the one and not the
// other), the round its table stops at.
QString TextoArchivoIncompleto(const CalendarioSerie& partidos, const QString& detalles, const QString& calendario)
{
    const int ronda = UltimaRondaJugada(calendario);
    const int tabla = RondasTabla(detalles);
    if (tabla != ronda && tabla > 0)
        return TextoConexion("CauseSeasonArchiveShortTable",
                             QStringLiteral("The archive of season %1 of the series %2 stops at round %3 in its "
                                            "fixtures and at round %4 in its table: the game did not send the whole "
                                            "season. The next download asks for it again."))
            .arg(partidos.Season, partidos.LeagueLevelUnitName)
            .arg(ronda)
            .arg(tabla);
    return TextoConexion("CauseSeasonArchiveShort",
                         QStringLiteral("The archive of season %1 of the series %2 stops at round %3: the game did "
                                        "not send the whole season. The next download asks for it again."))
        .arg(partidos.Season, partidos.LeagueLevelUnitName)
        .arg(ronda);
}

} // namespace

void TFConexion::TerminarTemporadaSerie(const QString& detalles, const QString& calendario)
{
    // Fixtures fetched by a download that ended before it gave them the
    // stored layout get it now, as that download would have.
    NodosFicheroXml(calendario, QStringLiteral("leagueFixtures"));
    CalendarioSerie partidos;
    try {
        partidos = LeerCalendarioSerie(calendario);
    } catch (...) {
        return;
    }
    const int temporada = TemporadaDeTexto(partidos.Season);
    const QString serie = partidos.LeagueLevelUnitID.trimmed();
    if (!CalendarioTerminado(partidos) && temporada > 0 && EsIdNumerico(serie)) {
        // Only that season of that series, whole, takes the file's place.
        const auto comprobar = [temporada, serie](const XmlDocument& documento) {
            const QString cifras = MotivoRechazoCalendarioLiga(documento);
            if (!cifras.isEmpty())
                return cifras;
            try {
                const CalendarioSerie recibido = CalendarioDeDocumento(documento, QString());
                if (TemporadaDeTexto(recibido.Season) == temporada && recibido.LeagueLevelUnitID.trimmed() == serie
                    && CalendarioTerminado(recibido))
                    return QString();
            } catch (...) {
            }
            return TextoConexion("MessageSeasonFixturesRefused",
                                 QStringLiteral("The league fixtures document is not season %1 of the series %2 with "
                                                "every result."))
                .arg(temporada)
                .arg(serie);
        };
        if (DescargarFicheroConexion(Peticion::LeagueFixtures + serie + Peticion::Temporada + QString::number(temporada),
                                     calendario,
                                     TextoConexion("MessageSeasonFixtures", QStringLiteral("season %1 league fixtures..."))
                                         .arg(temporada),
                                     comprobar)) {
            try {
                partidos = LeerCalendarioSerie(calendario);
            } catch (...) {
            }
        }
    }
    if (!CalendarioTerminado(partidos)) {
        if (!detenerDescarga_)
            Error(TextoArchivoIncompleto(partidos, detalles, calendario));
        return;
    }
    try {
        const DetallesSerie tabla = LeerDetallesSerie(detalles);
        if (TablaTerminada(tabla))
            return;
        const std::optional<std::vector<EquipoSerie>> tablaFinal = TablaDeResultados(tabla, partidos);
        if (!tablaFinal)
            return;
        XmlDocument documento;
        documento.LoadFromFile(detalles);
        EscribirTablaDetalles(documento, *tablaFinal, kJornadasSerie);
        documento.SaveToFile(detalles);
    } catch (...) {
        Error(QStringLiteral("Error. BajarLiga. ") + MensajeExcepcionActual());
    }
}

bool TFConexion::ComprobarPartidosNuevaTemporada(const QString& calendario, const QString& detalles)
{
    std::array<QString, 8> equipos;
    try {
        XmlDocument documento;
        documento.LoadFromFile(detalles);
        for (int i = 0; i < 8; ++i)
            equipos[size_t(i)] = documento.DocumentElement().Child(kPrimerEquipo + i).Child(QStringLiteral("TeamID")).Text();
    } catch (...) {
    }
    XmlDocument partidos;
    try {
        partidos.LoadFromFile(calendario);
    } catch (...) {
        return false;
    }
    const XmlNode raiz = partidos.DocumentElement();
    const QString fecha = raiz.Child(kPrimerPartido).Child(QStringLiteral("MatchDate")).Text().left(10);
    if (fecha.isEmpty())
        return true;
    bool distintos = false;
    for (int i = 0; i < 4 && !distintos; ++i) {
        const XmlNode partido = raiz.Child(kPrimerPartido + i);
        for (const QString& id : {Texto(partido, {"HomeTeam", "HomeTeamID"}), Texto(partido, {"AwayTeam", "AwayTeamID"})})
            if (std::find(equipos.begin(), equipos.end(), id) == equipos.end()) {
                distintos = true;
                break;
            }
    }
    return distintos && NormalDateHattrick(QDateTime(Hoy(), QTime(0, 0))) > fecha;
}

void TFConexion::CrearLigaFixtures(const QString& calendario, const QString& detalles)
{
    std::array<std::pair<QString, QString>, 8> plazas;
    try {
        XmlDocument documento;
        documento.LoadFromFile(detalles);
        for (int i = 0; i < 8; ++i) {
            const XmlNode equipo = documento.DocumentElement().Child(kPrimerEquipo + i);
            plazas[size_t(i)] = {equipo.Child(QStringLiteral("TeamID")).Text(), equipo.Child(QStringLiteral("TeamName")).Text()};
        }
    } catch (...) {
    }
    try {
        XmlDocument documento;
        documento.LoadFromFile(calendario);
        const XmlNode raiz = documento.DocumentElement();
        if (raiz.ChildCount() < kPrimerPartido + 56)
            return;
        Asegurar(raiz, "FileName").SetText(QStringLiteral("leagueFixtures.dnv"));
        // The new season's rounds lie on the same days of its weeks as the
        // last season's: each date moves by whole seasons, to the first
        // season whose last round is not over. Last season's results do not
        // belong to the new pairings.
        QStringList fechas;
        for (int n = 0; n < 56; ++n)
            fechas << raiz.Child(kPrimerPartido + n).Child(QStringLiteral("MatchDate")).Text();
        fechas = FechasNuevaTemporada(fechas, Hoy());
        for (int n = 0; n < 56; ++n) {
            const XmlNode partido = raiz.Child(kPrimerPartido + n);
            Asegurar(partido, "MatchID").SetText(QString());
            Asegurar(partido, "MatchDate").SetText(fechas[n]);
            Asegurar(partido, "HomeGoals").SetText(QString());
            Asegurar(partido, "AwayGoals").SetText(QString());
        }
        for (int n = 0; n < 56; ++n) {
            const XmlNode partido = raiz.Child(kPrimerPartido + n);
            const auto& local = plazas[size_t(EmparejamientosLiga[size_t(n)].Local - 1)];
            const auto& visitante = plazas[size_t(EmparejamientosLiga[size_t(n)].Visitante - 1)];
            const XmlNode casa = Asegurar(partido, "HomeTeam");
            Asegurar(casa, "HomeTeamID").SetText(local.first);
            Asegurar(casa, "HomeTeamName").SetText(local.second);
            const XmlNode fuera = Asegurar(partido, "AwayTeam");
            Asegurar(fuera, "AwayTeamID").SetText(visitante.first);
            Asegurar(fuera, "AwayTeamName").SetText(visitante.second);
        }
        documento.SaveToFile(calendario);
    } catch (...) {
        // The stored fixtures stay as they were.
    }
}

void TFConexion::BajarLigaRiv(const QString& idEquipo, QSet<QString>& series)
{
    try {
        const QString detalles = CarpetaPrograma + Ruta::Xml + IdDescarga(idEquipo) + Ruta::TeamDetailsEquipo;
        if (!QFile::exists(detalles))
            return;
        XmlDocument documento;
        documento.LoadFromFile(detalles);
        const XmlNode raiz = documento.DocumentElement();
        const QString serie = Texto(raiz, {"Team", "LeagueLevelUnit", "LeagueLevelUnitID"});
        if (serie.isEmpty())
            return;
        IdDescarga(serie);
        const QString pais = Texto(raiz, {"Team", "League", "LeagueName"});
        const QString fecha = Texto(raiz, {"FetchedDate"}).left(10);
        const QString carpeta = CarpetaPrograma + Ruta::XmlMatchesLeague + serie;
        // Each series is asked for once per step, whatever its answer: the
        // files of an earlier step stay until a new answer replaces them.
        if (series.contains(serie))
            return;
        series.insert(serie);
        DescargarFicheroConexion(Peticion::LeagueDetails + serie, carpeta + QStringLiteral("_Details.xml"),
                                 serie + QLatin1Char(' ') + TextoConexion("MessageLeagueDetails"));
        int temporada = 0;
        int semana = 0;
        if (!PartirTemporadaSemana(TemporadaSemanaHattrick(pais, fecha), temporada, semana))
            return;
        DescargarFicheroConexion(Peticion::LeagueFixtures + serie + Peticion::Temporada + QString::number(temporada),
                                 carpeta + QStringLiteral("_Fixtures.xml"),
                                 serie + QLatin1Char(' ') + TextoConexion("MessageLeagueFixtures"));
    } catch (...) {
        Error(QStringLiteral("Error. RivalesLiga. ") + idEquipo + QLatin1Char(' ') + MensajeExcepcionActual());
    }
}
