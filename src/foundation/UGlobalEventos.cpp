// Match events: the description of an event class, the class of an event
// type in the events table, the HTML page of a match report, and the helpers
// for saved matches (team folders, the formation a team played, its series).

#include "UGlobal.h"

#include "IxoStringGrid.h"
#include "PartidosGuardados.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString TextoEventos(const char* clave)
{
    return TextoIdioma(QStringLiteral("Events"), QString::fromLatin1(clave));
}

// The number a class field stands for when it is written exactly as that
// number (no sign, no leading zero) and lies in 0..maximo; -1 otherwise.
int Campo(const QString& campo, int maximo)
{
    for (int n = 0; n <= maximo; ++n)
        if (campo == QString::number(n))
            return n;
    return -1;
}

// Ways of an attack, by the direction field of a chance.
constexpr const char* kDirecciones[] = {"CentralAttack", "RightAttack", "LeftAttack", "Penalty",
                                        "Fault",         "IndirectKick", "FarShoot"};

// Kinds of special event, by the special-event field of a chance.
constexpr const char* kEspeciales[] = {"Penalty", "Fault",        "Corner",     "CA",
                                       "Experience", "Quick",     "Unpredictable", "Winger",
                                       "TechnicalVs", "LongShoot", "TiredDefender", "Other"};

// Course of the match, by the sub-class field of group 1.
constexpr const char* kTranscurso[] = {"Begin",     "Disposition", "LineUp",     "Arena",       "HalfTime",
                                       "Domainated", "End",        "BestPlayer", "WorstPlayer", "Result"};

// A counter-attack names only these directions: central, right, left and
// free kick.
bool DireccionContraataque(int k)
{
    return k == 0 || k == 1 || k == 2 || k == 4;
}

// ---------------------------------------------------------------------------
// Report page

const QString kCabeceraPagina = QStringLiteral(
    "<head><style type=text/css>BODY {font-family: MS Sans Serif, Arial, Courier; font-size: 2}</style></head><body>");

// Characters an address keeps when a link is taken over: enough for the
// game's player and team addresses, nothing that can end a tag or an
// attribute.
bool CaracterDireccion(QChar c)
{
    if (c.unicode() >= 128)
        return false;
    return c.isLetterOrNumber() || QStringLiteral("/?=&;.:_-#%+~,").contains(c);
}

// Length of a character reference ("&amp;", "&#243;", "&#xF3;") at the
// position, 0 when none starts there.
qsizetype LargoEntidad(const QString& texto, qsizetype i)
{
    static const QRegularExpression entidad(
        QStringLiteral("&(?:[A-Za-z][A-Za-z0-9]{1,31}|#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6});"));
    const QRegularExpressionMatch m =
        entidad.match(texto, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return m.hasMatch() ? m.capturedLength() : 0;
}

// The tag that the report may keep, written afresh from what was recognised;
// an empty text for a tag that is dropped.
QString EtiquetaPermitida(const QString& etiqueta)
{
    static const QRegularExpression salto(QStringLiteral("^<[bB][rR]\\s*/?\\s*>$"));
    static const QRegularExpression apertura(
        QStringLiteral("^<([aA])\\s+([hH][rR][eE][fF])\\s*=\\s*\"([^\"]*)\"[^>]*>$"));
    static const QRegularExpression cierre(QStringLiteral("^</([aA])\\s*>$"));
    if (salto.match(etiqueta).hasMatch())
        return etiqueta;
    QRegularExpressionMatch m = apertura.match(etiqueta);
    if (m.hasMatch()) {
        QString direccion;
        for (const QChar c : m.capturedView(3))
            if (CaracterDireccion(c))
                direccion += c;
        return QLatin1Char('<') + m.captured(1) + QLatin1Char(' ') + m.captured(2) + QLatin1String("=\"") + direccion
               + QLatin1String("\">");
    }
    m = cierre.match(etiqueta);
    if (m.hasMatch())
        return QLatin1String("</") + m.captured(1) + QLatin1Char('>');
    return QString();
}

// The report as text that cannot carry markup of its own: line breaks and
// links are kept (links in one plain shape, with a cleaned address), a
// script or style element is dropped whole, every other tag is dropped with
// its text kept, and every other "<", ">", double
// quote and stray "&" is escaped. Character references stay as they are.
QString LimpiarInforme(const QString& informe)
{
    QString limpio;
    limpio.reserve(informe.size() + informe.size() / 8);
    const qsizetype n = informe.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = informe[i];
        if (c == QLatin1Char('<')) {
            const qsizetype fin = informe.indexOf(QLatin1Char('>'), i + 1);
            const QChar siguiente = i + 1 < n ? informe[i + 1] : QChar();
            const bool pareceEtiqueta = siguiente.isLetter() || siguiente == QLatin1Char('/')
                                        || siguiente == QLatin1Char('!') || siguiente == QLatin1Char('?');
            if (fin >= 0 && pareceEtiqueta) {
                const QString etiqueta = informe.mid(i, fin - i + 1);
                limpio += EtiquetaPermitida(etiqueta);
                i = fin;
                // A script or style element goes whole: its content is code,
                // not report text (without its end tag, the rest goes).
                static const QRegularExpression codigo(QStringLiteral("^<(script|style)[\\s>/]"),
                                                       QRegularExpression::CaseInsensitiveOption);
                const QRegularExpressionMatch m = codigo.match(etiqueta);
                if (m.hasMatch() && !etiqueta.endsWith(QLatin1String("/>"))) {
                    const qsizetype cierre =
                        informe.indexOf(QLatin1String("</") + m.captured(1), i + 1, Qt::CaseInsensitive);
                    const qsizetype finCierre = cierre < 0 ? -1 : informe.indexOf(QLatin1Char('>'), cierre);
                    i = finCierre < 0 ? n - 1 : finCierre;
                }
            } else {
                limpio += QLatin1String("&lt;");
            }
        } else if (c == QLatin1Char('>')) {
            limpio += QLatin1String("&gt;");
        } else if (c == QLatin1Char('"')) {
            limpio += QLatin1String("&quot;");
        } else if (c == QLatin1Char('&')) {
            const qsizetype largo = LargoEntidad(informe, i);
            if (largo > 0) {
                limpio += informe.mid(i, largo);
                i += largo - 1;
            } else {
                limpio += QLatin1String("&amp;");
            }
        } else {
            limpio += c;
        }
    }
    return limpio;
}

const QString kAzul = QStringLiteral("#5577FF");
const QString kRosa = QStringLiteral("#FF66FF");
const QString kNaranja = QStringLiteral("orange");

QString ColorDeLado(bool enPrimero, bool enSegundo)
{
    if (enPrimero == enSegundo)
        return kNaranja;
    return enPrimero ? kAzul : kRosa;
}

// Replaces every player link of one address form by a font of the colour
// that `color` gives for the link's player id and link text. The link's
// opening tag must begin with '<a href' directly followed by the form.
template <typename FuncionColor>
QString ColorearEnlaces(const QString& texto, const QString& forma, FuncionColor color)
{
    const QString patron = QLatin1String("<a href") + forma;
    QString resultado;
    qsizetype desde = 0;
    for (;;) {
        const qsizetype enlace = texto.indexOf(patron, desde);
        if (enlace < 0)
            break;
        const qsizetype inicioId = enlace + patron.size();
        const qsizetype finId = texto.indexOf(QLatin1Char('"'), inicioId);
        const qsizetype mayor = finId < 0 ? -1 : texto.indexOf(QLatin1Char('>'), finId);
        const qsizetype menor = mayor < 0 ? -1 : texto.indexOf(QLatin1Char('<'), mayor + 1);
        if (menor < 0)
            break; // an unfinished link is left to the plain link step
        const QString id = texto.mid(inicioId, finId - inicioId);
        const QString nombre = texto.mid(mayor + 1, menor - mayor - 1);
        resultado += QStringView(texto).mid(desde, enlace - desde);
        resultado += QLatin1String(" <font color=") + color(id, nombre) + QLatin1String(" \"playerID=") + id
                     + QLatin1String("\">") + nombre + QLatin1String("</font>");
        desde = menor;
        // The link's closing tag goes with it; any other tag after the link
        // text stays.
        const QStringView resto = QStringView(texto).mid(menor, 4);
        if (resto == QLatin1String("</a>") || resto == QLatin1String("</A>"))
            desde += 4;
    }
    resultado += QStringView(texto).mid(desde);
    return resultado;
}

// Every link opening left, from "<a" (or "<A") through the next '">',
// becomes an orange font; every closing "</a>" ends it.
QString EnlacesNaranja(QString texto)
{
    for (const QLatin1String apertura : {QLatin1String("<a"), QLatin1String("<A")}) {
        QString resultado;
        qsizetype desde = 0;
        for (;;) {
            const qsizetype p = texto.indexOf(apertura, desde);
            const qsizetype fin = p < 0 ? -1 : texto.indexOf(QLatin1String("\">"), p + 2);
            if (fin < 0)
                break;
            resultado += QStringView(texto).mid(desde, p - desde);
            resultado += QLatin1String("<font color=orange>");
            desde = fin + 2;
        }
        resultado += QStringView(texto).mid(desde);
        texto = resultado;
    }
    texto.replace(QLatin1String("</a>"), QLatin1String("</font>"));
    texto.replace(QLatin1String("</A>"), QLatin1String("</font>"));
    return texto;
}

// Up to two characters before position p (not before `desde`) that belong
// to no tag: where the page's own markup stands next to a score or a
// percentage, it stays outside the colour instead of being cut in two.
qsizetype InicioAntes(const QString& texto, qsizetype p, qsizetype desde)
{
    qsizetype inicio = p;
    while (inicio > desde && p - inicio < 2 && texto[inicio - 1] != QLatin1Char('>') && texto[inicio - 1] != QLatin1Char('<'))
        --inicio;
    return inicio;
}

// How many of the (up to two) characters from position q belong to no tag.
qsizetype LargoDespues(const QString& texto, qsizetype q)
{
    qsizetype n = 0;
    while (n < 2 && q + n < texto.size() && texto[q + n] != QLatin1Char('<') && texto[q + n] != QLatin1Char('>'))
        ++n;
    return n;
}

// Scores: " - " after a digit becomes a red "n-m" with the two characters on
// each side; any other " - " becomes " // ".
QString ColorearMarcadores(const QString& texto)
{
    const QLatin1String guion(" - ");
    QString resultado;
    qsizetype desde = 0;
    for (;;) {
        const qsizetype p = texto.indexOf(guion, desde);
        if (p < 0)
            break;
        if (p > 0 && EsDigitoAscii(texto[p - 1])) {
            const qsizetype antes = InicioAntes(texto, p, desde);
            const qsizetype despues = LargoDespues(texto, p + 3);
            resultado += QStringView(texto).mid(desde, antes - desde);
            resultado += QLatin1String("<font color=red>");
            resultado += QStringView(texto).mid(antes, p - antes);
            resultado += QLatin1Char('-');
            resultado += QStringView(texto).mid(p + 3, despues);
            resultado += QLatin1String("</font>");
            desde = p + 3 + despues;
        } else {
            resultado += QStringView(texto).mid(desde, p - desde);
            resultado += QLatin1String(" // ");
            desde = p + 3;
        }
    }
    resultado += QStringView(texto).mid(desde);
    return resultado;
}

// Percentages: the two characters before each occurrence of the pattern and
// the pattern but its last character become green.
QString ColorearPorcentajes(const QString& texto, const QString& patron)
{
    if (patron.size() < 2)
        return texto;
    QString resultado;
    qsizetype desde = 0;
    for (;;) {
        const qsizetype p = texto.indexOf(patron, desde);
        if (p < 0)
            break;
        const qsizetype antes = InicioAntes(texto, p, desde);
        resultado += QStringView(texto).mid(desde, antes - desde);
        resultado += QLatin1String("<font color=green>");
        resultado += QStringView(texto).mid(antes, p - antes);
        resultado += QStringView(patron).chopped(1);
        resultado += QLatin1String("</font>");
        resultado += patron.back();
        desde = p + patron.size();
    }
    resultado += QStringView(texto).mid(desde);
    return resultado;
}

// The steps every report page goes through; `colorear` colours the player
// links of the page (or leaves them).
template <typename FuncionColorear>
QString ConstruirPagina(const QString& informe, FuncionColorear colorear)
{
    QString pagina = kCabeceraPagina + LimpiarInforme(informe) + QLatin1String("</body>");
    pagina.replace(QLatin1String("<BR><BR>"), QLatin1String("<br /><br />"));
    pagina.replace(QLatin1String("&bull;&nbsp;"), QLatin1String(" "));
    pagina = colorear(pagina);
    pagina = EnlacesNaranja(pagina);
    pagina = ColorearMarcadores(pagina);
    pagina = ColorearPorcentajes(pagina, QStringLiteral("% "));
    pagina = ColorearPorcentajes(pagina, QStringLiteral("%."));
    // The language's word for "per cent"; a language without one has no
    // such pattern (an empty word would colour every double blank).
    const QString porCiento =
        LimpiarInforme(TextoIdioma(QStringLiteral("Matches"), QStringLiteral("ReportPercent"), QStringLiteral("por ciento")));
    if (!porCiento.trimmed().isEmpty()) {
        for (const QChar final : {QLatin1Char(' '), QLatin1Char(','), QLatin1Char('.')})
            pagina = ColorearPorcentajes(pagina, QLatin1Char(' ') + porCiento + final);
    }
    return pagina;
}

// ---------------------------------------------------------------------------
// Saved matches

QString RutaXml()
{
    return CarpetaPrograma + Ruta::Xml;
}

} // namespace

QStringList FormacionesEnTexto(const QString& texto)
{
    QStringList formaciones;
    const auto digito = [&](qsizetype i) { return i >= 0 && i < texto.size() && EsDigitoAscii(texto[i]); };
    for (qsizetype i = texto.indexOf(QLatin1Char('-')); i >= 0; i = texto.indexOf(QLatin1Char('-'), i + 1)) {
        if (digito(i - 1) && digito(i + 1) && i + 2 < texto.size() && texto[i + 2] == QLatin1Char('-')
            && digito(i + 3)) {
            formaciones << texto.mid(i - 1, 5);
            i += 3;
        }
    }
    return formaciones;
}

QString FormacionEnTexto(const QString& texto)
{
    const QStringList formaciones = FormacionesEnTexto(texto);
    return formaciones.isEmpty() ? QString() : formaciones.first();
}

bool FormacionesAmbosEquipos(const QString& tipo, const QString& texto, QString& local, QString& visitante)
{
    const bool una = tipo == QLatin1String("23");
    if (!una && tipo != QLatin1String("24"))
        return false;
    const QStringList formaciones = FormacionesEnTexto(texto);
    if (!formaciones.isEmpty())
        local = formaciones[0];
    if (una && !formaciones.isEmpty())
        visitante = formaciones[0];
    else if (formaciones.size() > 1)
        visitante = formaciones[1];
    return true;
}

// ---------------------------------------------------------------------------
// Event texts and classes

QString TextoEvento(const QString& codigo)
{
    const QStringList f = codigo.split(QLatin1Char(','));
    if (f.size() != 6 || !f[5].isEmpty())
        return QString();
    const QString punto = QStringLiteral(". ");
    const QString dosPuntos = QStringLiteral(": ");
    const bool vacios234 = f[2].isEmpty() && f[3].isEmpty() && f[4].isEmpty();

    if (f[0] == QLatin1String("0")) {
        const int g = Campo(f[1], 1);
        if (g < 0)
            return QString();
        const QString base = TextoEventos(g == 0 ? "Goal" : "Failed");
        if (f[2] == QLatin1String("0") && f[3].isEmpty()) {
            const int k = Campo(f[4], 6);
            return k < 0 ? QString() : base + punto + TextoEventos(kDirecciones[k]);
        }
        if (f[2] == QLatin1String("1")) {
            const int s = Campo(f[3], 11);
            if (s < 0)
                return QString();
            const QString especial = base + punto + TextoEventos("SE") + dosPuntos + TextoEventos(kEspeciales[s]);
            if (f[4].isEmpty())
                return especial;
            const int k = Campo(f[4], 4);
            if (s == 3 && DireccionContraataque(k))
                return especial + punto + TextoEventos(kDirecciones[k]);
            return QString();
        }
        if (f[2] == QLatin1String("2") && f[3].isEmpty()) {
            const int k = Campo(f[4], 4);
            if (!DireccionContraataque(k))
                return QString();
            return base + punto + TextoEventos("CA") + dosPuntos + TextoEventos(kDirecciones[k]);
        }
        return QString();
    }
    if (!vacios234)
        return QString();
    if (f[0] == QLatin1String("1")) {
        const int m = Campo(f[1], 9);
        return m < 0 ? QString() : TextoEventos(kTranscurso[m]);
    }
    if (f[0] == QLatin1String("2")) {
        const int m = Campo(f[1], 1);
        return m < 0 ? QString() : TextoEventos("Injury") + punto + TextoEventos(m == 0 ? "Substitution" : "StillPlaying");
    }
    if (f[0] == QLatin1String("3")) {
        static constexpr const char* kTarjetas[] = {"Yellow", "Yellow2", "Red"};
        const int m = Campo(f[1], 2);
        return m < 0 ? QString() : TextoEventos("Card") + punto + TextoEventos(kTarjetas[m]);
    }
    if (f[0] == QLatin1String("4")) {
        switch (Campo(f[1], 13)) {
        case 0: return TextoEventos("Organization") + QLatin1String(" +");
        case 1: return TextoEventos("Organization") + QLatin1String(" -");
        case 2: return TextoEventos("Pressing");
        case 3: return TextoEventos("TeamBack");
        case 4: return TextoEventos("Powerful") + QLatin1String(" +");
        case 5: return TextoEventos("Powerful") + QLatin1String(" -");
        case 6: return TextoEventos("Technical") + QLatin1String(" +");
        case 7: return TextoEventos("Technical") + QLatin1String(" -");
        case 8: return TextoEventos("Quick") + QLatin1String(" -");
        case 9: return TextoEventos("Underestimation");
        case 10: return TextoEventos("Nerves");
        case 11: return TextoEventos("NewCaptain");
        case 12: return QStringLiteral("Hattrick");
        case 13: return TextoEventos("Other");
        default: return QString();
        }
    }
    return QString();
}

QString ClaseDeFilaEventos(const TIxoStringGrid& tabla, int fila)
{
    QString clase;
    for (int col = 1; col <= 6; ++col)
        clase += tabla.Cells(col, fila) + QLatin1Char(',');
    return clase;
}

QString ClaseEvento(const TIxoStringGrid& tabla, const QString& tipo)
{
    const QString clave = RellenarCeros(tipo, 3);
    for (int fila = 1; fila < tabla.RowCount(); ++fila)
        if (tabla.Cells(0, fila) == clave)
            return ClaseDeFilaEventos(tabla, fila);
    return QString();
}

// ---------------------------------------------------------------------------
// Report pages

QString FormatearInformeHtml(const QString& informe, const QString& primero, const QString& segundo)
{
    return ConstruirPagina(informe, [&](const QString& pagina) {
        if (pagina.isEmpty() || primero.isEmpty() || segundo.isEmpty())
            return pagina;
        static const QLatin1String kFormas[] = {
            QLatin1String("=\"/Club/Players/Player.aspx?PlayerId="),
            QLatin1String("=\"/Club/Players/YouthPlayer.aspx?YouthPlayerID="),
            QLatin1String("=\"/Common/Players/PlayerDetails.aspx?playerId="),
            QLatin1String("=\"/Common/PlayerDetails.asp?PlayerID="),
            QLatin1String("=\"/Common/YouthPlayerDetails.aspx?YouthPlayerID="),
            QLatin1String("=\"PlayerDetails.asp?playerID="),
        };
        // The side is told by the last word of the link text (the surname)
        // in the two line-up texts.
        const auto color = [&](const QString&, const QString& nombre) {
            const QString apellido = nombre.mid(nombre.lastIndexOf(QLatin1Char(' ')) + 1);
            if (apellido.isEmpty())
                return kNaranja;
            return ColorDeLado(primero.contains(apellido), segundo.contains(apellido));
        };
        QString resultado = pagina;
        for (const QLatin1String forma : kFormas)
            resultado = ColorearEnlaces(resultado, forma, color);
        return resultado;
    });
}

QString FormatearInformeHtmlJugadores(const QString& informe, const TIdsAlineacion& primero,
                                      const TIdsAlineacion& segundo)
{
    return ConstruirPagina(informe, [&](const QString& pagina) {
        if (pagina.isEmpty() || primero[1].isEmpty() || segundo[1].isEmpty())
            return pagina;
        static const QLatin1String kFormas[] = {
            QLatin1String("=\"/Club/Players/Player.aspx?PlayerID="),
            QLatin1String("=\"/Club/Players/Player.aspx?playerId="),
            QLatin1String("=\"/Club/Players/YouthPlayer.aspx?YouthPlayerID="),
        };
        const auto color = [&](const QString& id, const QString&) {
            const auto esta = [&](const TIdsAlineacion& ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
            return ColorDeLado(esta(primero), esta(segundo));
        };
        QString resultado = pagina;
        for (const QLatin1String forma : kFormas)
            resultado = ColorearEnlaces(resultado, forma, color);
        return resultado;
    });
}

// ---------------------------------------------------------------------------
// Saved matches

QString LeerEventosPartido(const QString& idEquipo, const QString& idPartido)
{
    if (!EsIdNumerico(idEquipo) || !EsIdNumerico(idPartido))
        return QString();
    // A live document is read without a version, so always by its keys; a
    // missing or malformed document names no formation.
    const PEventos eventos = TPartidosGuardados::Instancia().Eventos(idEquipo, idPartido);
    return eventos ? eventos->Formacion(idEquipo) : QString();
}

QString SerieEquipo(const QString& idEquipo)
{
    QString ruta;
    if (!IdEquipo.isEmpty() && idEquipo == IdEquipo)
        ruta = RutaXml() + QLatin1String("teamDetails.xml");
    else if (EsIdNumerico(idEquipo))
        ruta = RutaXml() + idEquipo + QLatin1String("/teamDetails.xml");
    else
        return QString();
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        return documento.DocumentElement()
            .Child(QStringLiteral("Team"))
            .Child(QStringLiteral("LeagueLevelUnit"))
            .Child(QStringLiteral("LeagueLevelUnitID"))
            .Text();
    } catch (const std::exception&) {
        return QString();
    }
}

void CrearCarpetasEquipo(const QString& idEquipo)
{
    if (!EsIdNumerico(idEquipo))
        return;
    const QString equipo = RutaXml() + idEquipo;
    const QString carpetas[] = {equipo, equipo + QLatin1String("/Matches"), equipo + QLatin1String("/Matches/Lineup"),
                                equipo + QLatin1String("/Matches/Live"), equipo + QLatin1String("/Matches/Details")};
    QDir dir;
    for (const QString& carpeta : carpetas) {
        if (dir.exists(carpeta))
            continue;
        if (!dir.mkdir(carpeta))
            return;
    }
}
