/*
 * Turns the stored event document of a match into report text and reads formations, possession and
 * injuries out of the same events. CargarDocumentoEventos picks the live or the details document,
 * and CompletarVivo walks its event list: the first six events as the opening, the whole list for
 * formations, then the seventh to the last but one as bulleted lines. The text grows in event
 * order and is itself searched for the injured players' names, so an event must be appended before
 * its injury is handled. TramosInforme works apart from this and cuts a finished page into
 * coloured runs.
 */
#include "UPartidosInforme.h"

#include "UPartidosAlineacion.h"
#include "UPartidosCalificaciones.h"
#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

#include <QFileInfo>

namespace {

QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// The key of an event: the first three characters of EventKey before
// version 2.3, the event type and "_" from then on.
QString ClaveEvento(const XmlNode& evento, bool porClave)
{
    // Both forms give the same key for a two-digit type: an EventKey starting "40_" and an
    // EventTypeID of "40" both become "40_", so the comparisons below need not know the version.
    return porClave ? Hijo(evento, "EventKey").left(3) : Hijo(evento, "EventTypeID") + QLatin1Char('_');
}

// The percentage belongs to the club of the event, while Progreso is the home club's share. "37"
// gives Progreso 37, "37%" and "63%" when it is the home club's, and Progreso 63, "63%" and "37%"
// when it is the visitors'.
void FijarPosesion(TPosesion& posesion, const QString& porcentaje, bool delLocal)
{
    const int x = EnteroDeTexto(porcentaje, 0);
    const QString suyo = porcentaje + QLatin1Char('%');
    const QString otro = QString::number(100 - x) + QLatin1Char('%');
    posesion.Progreso = delLocal ? x : 100 - x;
    posesion.Local = delLocal ? suyo : otro;
    posesion.Visitante = delLocal ? otro : suyo;
    posesion.Activa = true;
}

// The half whose possession an event at this minute and match part tells:
// 1 or 2, 0 for none. Today's events carry their part (1 the first half, 2
// the second, whose share is stamped at the added minute: 92, 93 ...);
// older ones only the minute, 45 or 90.
int MitadPosesion(const QString& minuto, const QString& parte)
{
    // A part that is present decides alone, whatever the minute: minute "45" with part "3" gives
    // 0.
    if (!parte.isEmpty())
        return parte == QLatin1String("1") ? 1 : parte == QLatin1String("2") ? 2 : 0;
    return minuto == QLatin1String("45") ? 1 : minuto == QLatin1String("90") ? 2 : 0;
}

// The injured player's name: the text of the first link after his id in
// the report built so far.
QString NombreLesionado(const QString& informe, const QString& idJugador)
{
    QString s = informe;
    // With the id 123, a report holding 123">Ana</a> is cut just after the 1, then after the first
    // "> that follows, and the text up to the next < is Ana. An empty or unknown id skips the
    // first cut, so the first link of the whole report is taken.
    const qsizetype p = idJugador.isEmpty() ? -1 : s.indexOf(idJugador);
    if (p >= 0)
        s.remove(0, p + 1);
    const qsizetype q = s.indexOf(QLatin1String("\">"));
    if (q >= 0)
        s.remove(0, q + 2);
    const qsizetype fin = s.indexOf(QLatin1Char('<'));
    return fin >= 0 ? s.left(fin) : s;
}

// Appends one event's text to the report. The game's texts of today end
// with the sentence's full stop, without the blank or line break that once
// closed them: a blank keeps two sentences apart, unless the report already
// ends with one or with a line break.
void AnadirTextoEvento(QString& informe, const QString& texto)
{
    const auto terminaEnSalto = [&] {
        for (const char* salto : {"<br />", "<br/>", "<br>"})
            if (informe.endsWith(QLatin1String(salto), Qt::CaseInsensitive))
                return true;
        return false;
    };
    // The empty tests come first because back() and front() need at least one character.
    if (!informe.isEmpty() && !texto.isEmpty() && !informe.back().isSpace() && !texto.front().isSpace()
        && !terminaEnSalto())
        informe += QLatin1Char(' ');
    informe += texto;
}

} // namespace

bool CargarDocumentoEventos(const QString& carpeta, const QString& idPartido, TDocumentoEventos& d)
{
    // Both values become parts of a file path, so they are checked before the path is built; d is
    // still untouched on this return.
    if (!EsCarpetaPartidosValida(carpeta) || !EsIdNumerico(idPartido))
        return false;
    const QString base = CarpetaPrograma + Ruta::Xml + carpeta + QLatin1String("/Matches/");
    const QString vivo = base + QLatin1String("Live/") + idPartido + QLatin1String(".xml");
    const QString detalles = base + QLatin1String("Details/") + idPartido + QLatin1String(".xml");
    // The live document wins when both are stored.
    d.Vivo = QFileInfo::exists(vivo);
    if (!d.Vivo && !QFileInfo::exists(detalles))
        return false;
    d.Documento.LoadFromFile(d.Vivo ? vivo : detalles);
    const XmlNode raiz = d.Documento.DocumentElement();
    d.Partido = d.Vivo ? raiz.Child(QStringLiteral("MatchList")).Child(QStringLiteral("Match")) : raiz.Child(QStringLiteral("Match"));
    // The fixed 1.5 lies below the 2.3 that CompletarVivo tests for, so live events are keyed by
    // EventKey.
    d.Version = d.Vivo ? QStringLiteral("1.5") : Hijo(raiz, "Version");
    return true;
}

void CompletarVivo(const QString& carpeta, const QString& idPartido, TInformePartido& informe,
                   TCalificaciones& calificaciones, TAlineacionPartido& alineacion)
{
    // Cleared before anything can fail: when no document is found the page stays empty with
    // Ilegible false, which tells that case from a document that could not be read.
    informe.Limpiar();
    const QString base = CarpetaPrograma + Ruta::Xml + carpeta + QLatin1String("/Matches/");
    try {
        TDocumentoEventos documento;
        if (!CargarDocumentoEventos(carpeta, idPartido, documento))
            return;
        const bool usaVivo = documento.Vivo;
        const XmlNode partido = documento.Partido;
        const XmlNode eventos = partido.Child(QStringLiteral("EventList"));
        const QString idLocal = partido.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeTeamID")).Text();
        const bool porClave = VersionMenor(documento.Version, QStringLiteral("2.3"));
        const int total = eventos.ChildCount();
        // The opening loop reads indexes 0 to 5 without a further check, so a shorter list is
        // reported as unreadable.
        if (total < 6) {
            informe.Ilegible = true;
            return;
        }

        QString texto;
        QString alineacion1;
        QString alineacion2;
        QString formacionLocal;
        QString formacionVisitante;
        for (int i = 0; i < 6; ++i) {
            const XmlNode evento = eventos.Child(i);
            const QString textoEvento = Hijo(evento, "EventText");
            AnadirTextoEvento(texto, textoEvento);
            const QString clave = ClaveEvento(evento, porClave);
            // The first text with this key fills alineacion1 and a later one alineacion2; they are
            // told apart by their order, not by a club id.
            if (clave == QLatin1String("21_")) {
                (alineacion1.isEmpty() ? alineacion1 : alineacion2) = textoEvento;
            } else if (clave == QLatin1String("20_")) {
                // A text that yields no formation takes up no place, so the next one found still
                // counts as the home club's.
                const QString formacion = FormacionEnTexto(textoEvento);
                if (!formacion.isEmpty())
                    (formacionLocal.isEmpty() ? formacionLocal : formacionVisitante) = formacion;
            }
        }

        // The player ids of both line-ups, when the details are read.
        TIdsAlineacion idsLocal;
        TIdsAlineacion idsVisitante;
        // The live report is formatted with the two line-up texts instead, so the line-up files
        // are opened just for the details document.
        if (!usaVivo) {
            const QString idVisitante = partido.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayTeamID")).Text();
            const auto leerIds = [&](const QString& idEquipo, TIdsAlineacion& ids) {
                if (!EsIdNumerico(idEquipo))
                    return;
                const QString ruta = base + QLatin1String("Lineup/") + idPartido + QLatin1Char('_') + idEquipo + QLatin1String(".xml");
                if (!QFileInfo::exists(ruta))
                    return;
                // A line-up that cannot be read must not reach the outer handler, which would mark
                // the whole report as unreadable.
                try {
                    XmlDocument alineacionXml;
                    alineacionXml.LoadFromFile(ruta);
                    const XmlNode lineup = alineacionXml.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("Lineup"));
                    // Children beyond the size of the array are dropped, and places beyond the
                    // last child keep their initial value.
                    for (int i = 0, n = std::min(lineup.ChildCount(), int(ids.size())); i < n; ++i)
                        ids[size_t(i)] = Hijo(lineup.Child(i), "PlayerID");
                } catch (const std::exception&) {
                    // The ids read so far stay.
                }
            };
            leerIds(idLocal, idsLocal);
            leerIds(idVisitante, idsVisitante);
        }

        // Today's details name both formations in one event (types 23 and
        // 24, no subject club), wherever it stands in the list.
        for (int i = 0; i < total; ++i) {
            const XmlNode evento = eventos.Child(i);
            // Here the type is needed without its underscore: a key starting "23_" gives "23", the
            // same as EventTypeID.
            const QString tipo = porClave ? Hijo(evento, "EventKey").section(QLatin1Char('_'), 0, 0)
                                          : Hijo(evento, "EventTypeID");
            FormacionesAmbosEquipos(tipo, Hijo(evento, "EventText"), formacionLocal, formacionVisitante);
        }
        // What the line-up counted stays when the events name nothing.
        if (!formacionLocal.isEmpty())
            alineacion.Local.Formacion = formacionLocal;
        if (!formacionVisitante.isEmpty())
            alineacion.Visitante.Formacion = formacionVisitante;

        const QString tresBlancos = QStringLiteral("   ");
        // The last event is left out: of ten events the indexes 6, 7 and 8 are added here. With
        // exactly six the loop does not run.
        for (int i = 6; i <= total - 2; ++i) {
            const XmlNode evento = eventos.Child(i);
            texto += QLatin1String("&bull;&nbsp;") + Hijo(evento, "EventText");
            const QString clave = ClaveEvento(evento, porClave);
            const QString minuto = Hijo(evento, "Minute");
            try {
                TPosesion* posesion = nullptr;
                switch (MitadPosesion(minuto, Hijo(evento, "MatchPart"))) {
                case 1:
                    posesion = &calificaciones.Posesion1;
                    break;
                case 2:
                    posesion = &calificaciones.Posesion2;
                    break;
                default:
                    break;
                }
                // In an event with key "40_" the ObjectPlayerID element carries the percentage and
                // SubjectTeamID the club it belongs to. Key "47_" carries no share and stands for
                // 50 to each side.
                if (posesion && clave == QLatin1String("40_"))
                    FijarPosesion(*posesion, Hijo(evento, "ObjectPlayerID"), Hijo(evento, "SubjectTeamID") == idLocal);
                else if (posesion && clave == QLatin1String("47_"))
                    FijarPosesion(*posesion, QStringLiteral("50"), true);
            } catch (const std::exception&) {
                // Only this event is left out.
            }
            if (clave == QLatin1String("91_") || clave == QLatin1String("92_") || clave == QLatin1String("93_")
                || clave == QLatin1String("95_") || clave == QLatin1String("96_")) {
                TIxoStringGrid& e = calificaciones.Eventos;
                // The grid grows by one row for each injury, and the rows already in it are kept.
                e.SetRowCount(e.RowCount() + 1);
                const int r = e.RowCount() - 1;
                e.SetCells(0, r, QStringLiteral("9"));
                e.SetCells(2, r, minuto + QLatin1Char('\''));
                // The text of this event was added to texto above, so a player whose link first
                // turns up here is found as well. A visitor's name is set in by three blanks.
                const QString nombre = NombreLesionado(texto, Hijo(evento, "SubjectPlayerID"));
                e.SetCells(3, r, Hijo(evento, "SubjectTeamID") == idLocal ? nombre : tresBlancos + nombre);
            }
        }
        // The page is assigned last, so a failure on the way leaves it empty, while formations,
        // possession and injury rows already handed over stay.
        informe.Pagina = usaVivo ? FormatearInformeHtml(texto, alineacion1, alineacion2)
                                 : FormatearInformeHtmlJugadores(texto, idsLocal, idsVisitante);
    } catch (const std::exception&) {
        informe.Ilegible = true;
    }
}

QList<TTramoInforme> TramosInforme(const QString& pagina)
{
    QList<TTramoInforme> tramos;
    QString s = pagina;
    const QColor negro(Qt::black);
    const auto anadir = [&](const QString& texto, const QColor& color) {
        if (!texto.isEmpty())
            tramos.append({texto, color});
    };
    // Each mark takes everything before it away as well; a mark that is not there leaves the text
    // as it is.
    for (const QLatin1String marca : {QLatin1String(" leftmargin=\"3\">"), QLatin1String("<body>")}) {
        const qsizetype p = s.indexOf(marca);
        if (p >= 0)
            s.remove(0, p + marca.size());
    }
    const qsizetype finCuerpo = s.indexOf(QLatin1String("</body>"));
    if (finCuerpo >= 0)
        s.remove(finCuerpo, 7);
    s.replace(QLatin1String("<br />"), QLatin1String("\n"));
    const QLatin1String apertura("<font color=");
    // Every turn removes the opening it found, so the text shrinks until none is left.
    for (qsizetype p = s.indexOf(apertura); p >= 0; p = s.indexOf(apertura)) {
        anadir(s.left(p), negro);
        s.remove(0, p + apertura.size());
        // An opening without its > ends the search, and what follows it is added in black after
        // the loop.
        const qsizetype mayor = s.indexOf(QLatin1Char('>'));
        if (mayor < 0)
            break;
        QString nombreColor = s.left(mayor);
        const qsizetype almohadilla = s.indexOf(QLatin1Char('#'));
        // The six digits must end before the >, so a # in the text of the span is not taken for
        // the colour. In "#0000FF"> the # is at 1 and the > at 9, and 1 + 7 is within 9.
        if (almohadilla >= 0 && almohadilla + 7 <= mayor)
            nombreColor = s.mid(almohadilla, 7);
        s.remove(0, mayor + 1);
        QColor color(nombreColor.trimmed());
        if (!color.isValid())
            color = QColor(0xFF, 0x80, 0x40); // orange
        // Without a closing tag the span runs to the end of the text, and the emptied string ends
        // the loop.
        const qsizetype cierre = s.indexOf(QLatin1String("</font>"));
        anadir(cierre >= 0 ? s.left(cierre) : s, color);
        s = cierre >= 0 ? s.mid(cierre + 7) : QString();
    }
    anadir(s, negro);
    return tramos;
}
