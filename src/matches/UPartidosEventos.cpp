/*
 * Reads the event list of one match into a grid, picks out the events of a class and fills the
 * captions and counters of the home and away panels. CompletarEventos appends to the list, so
 * Limpiar has to come first when another match is loaded; it ends in ClasificarEventos, which can
 * also be called alone to change the class, since it rebuilds the selection and the panels from
 * the list. Both grids keep a blank last row, where the next event is written. Captions and
 * counters are stored under label names made of a prefix, the panel's digits and a row number.
 */
#include "UPartidosEventos.h"

#include "UPartidosAlineacion.h"
#include "UPartidosInforme.h"
#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

#include <QFileInfo>

namespace {

QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

QString Eventos(const char* clave, const QString& porDefecto = QString())
{
    return TextoIdioma(QStringLiteral("Events"), QLatin1String(clave), porDefecto);
}

// The character at a 1-based position of a class text; a null character
// past its end.
QChar Caracter(const QString& texto, int posicion)
{
    return posicion >= 1 && posicion <= texto.size() ? texto[posicion - 1] : QChar();
}

// Leaves two rows, the cleared header and the blank row. The next event then goes to RowCount() -
// 1 = 1.
void VaciarTabla(TIxoStringGrid& tabla)
{
    tabla.SetRowCount(1);
    for (int c = 0; c < tabla.ColCount(); ++c)
        tabla.SetCells(c, 0, QString());
    tabla.SetRowCount(2);
}

// Names of the labels of one panel: the home panel's digits, and the away
// panel's where they differ.
struct Panel {
    const char* todas;     // all chances
    const char* normal;    // normal chances total
    const char* fila;      // prefix of the normal rows (1..7 appended)
    const char* especial;  // special events total
    const char* filaEsp;   // prefix of the special rows
    const char* contra;    // counter-attacks total
    const char* filaContra;
};
// Index 0 is the home panel and 1 the away panel. Normal row 3 is thus "LabelR13" at home and
// "LabelR33" away.
constexpr Panel kPaneles[2] = {{"10", "1", "1", "2", "2", "5", "5"}, {"30", "3", "3", "4", "4", "6", "6"}};

// A negative sufijo means a label without a row number: "LabelT", "5" and 1 give "LabelT51", while
// "LabelTitulo", "5" and -1 give "LabelTitulo5".
QString Nombre(const char* tipo, const char* digitos, int sufijo = -1)
{
    QString n = QLatin1String(tipo) + QLatin1String(digitos);
    if (sufijo >= 0)
        n += QString::number(sufijo);
    return n;
}

// Adds one to the count and, for a goal, one to the number in parentheses: "3 (1)" becomes "4 (2)"
// with a goal and "4 (1)" without. The lookup creates a missing entry, so a label never counted
// stays out of the map.
void Contar(std::map<QString, QString>& contadores, const QString& etiqueta, bool gol)
{
    QString& texto = contadores[etiqueta];
    texto = SumarContadorTexto(texto, 1);
    if (gol)
        texto = IncrementarParentesis(texto, 1);
}

// A label not counted yet has an empty text, which is read as 0, so its first event gives "1".
void Sumar(std::map<QString, QString>& contadores, const QString& etiqueta)
{
    QString& texto = contadores[etiqueta];
    texto = QString::number(EnteroDeTexto(texto, 0) + 1);
}

} // namespace

TEventosPartido::TEventosPartido()
{
    Lista.Encryption = false;
    Seleccion.Encryption = false;
}

// Drops what depends on the chosen class and keeps the match, its names and its events, so another
// class can be shown without reading the document again.
void TEventosPartido::LimpiarPaneles()
{
    Titulos.clear();
    Contadores.clear();
    ColoresOcasiones = false;
}

// Emptying EtiquetaPartido matters beyond the caption: ClasificarEventos takes an empty one to
// mean that there is nothing to list.
void TEventosPartido::Limpiar()
{
    VaciarTabla(Lista);
    VaciarTabla(Seleccion);
    Partido.clear();
    EtiquetaPartido.clear();
    IdLocal.clear();
    IdVisitante.clear();
    NombreLocal.clear();
    NombreVisitante.clear();
    SinClase = 0;
    Ilegible = false;
    LimpiarPaneles();
}

// Looks up the part before the first underscore; a key without one is used whole. An empty or
// non-numeric type, as in "_3", gives an empty text without a lookup.
QString ClaseDeClave(const TIxoStringGrid& tablaEventos, const QString& clave)
{
    const qsizetype guion = clave.indexOf(QLatin1Char('_'));
    const QString tipo = guion >= 0 ? clave.left(guion) : clave;
    if (tipo.isEmpty() || !EsIdNumerico(tipo))
        return QString();
    return ClaseEvento(tablaEventos, tipo);
}

void CompletarEventos(const QString& carpeta, const QString& idPartido, int clase, const TIxoStringGrid& tablaEventos,
                      TEventosPartido& e)
{
    // A failure while reading marks the match Ilegible but keeps the events already appended, and
    // these are still classified below.
    try {
        TDocumentoEventos documento;
        if (CargarDocumentoEventos(carpeta, idPartido, documento)) {
            const XmlNode partido = documento.Partido;
            // Documents before 2.3 carry the key ready-made in EventKey; for the others it is
            // joined from type and variation, so ClaseDeClave meets one form, such as "40_3".
            const bool porClave = VersionMenor(documento.Version, QStringLiteral("2.3"));
            const XmlNode local = partido.Child(QStringLiteral("HomeTeam"));
            const XmlNode visitante = partido.Child(QStringLiteral("AwayTeam"));
            // Set before the events are read, so a failure further on still leaves the match
            // marked as loaded and its events listed.
            e.EtiquetaPartido = QLatin1String("MatchID: ") + idPartido;
            e.NombreLocal = Hijo(local, "HomeTeamName");
            e.NombreVisitante = Hijo(visitante, "AwayTeamName");
            e.Partido = e.NombreLocal + QLatin1String(" - ") + e.NombreVisitante;
            e.IdLocal = Hijo(local, "HomeTeamID");
            e.IdVisitante = Hijo(visitante, "AwayTeamID");
            const XmlNode lista = partido.Child(QStringLiteral("EventList"));
            for (int i = 0, n = lista.ChildCount(); i < n - 1; ++i) {
                const XmlNode evento = lista.Child(i);
                const QString clave = porClave ? Hijo(evento, "EventKey")
                                               : Hijo(evento, "EventTypeID") + QLatin1Char('_') + Hijo(evento, "EventVariation");
                // Writes into the blank last row and then opens a new one: with 2 rows, r is 1 and
                // the grid grows to 3.
                const int r = e.Lista.RowCount() - 1;
                // ClasificarEventos reads these cells by position: 2 is the team, 4 the key and 5
                // the text.
                const QString celdas[] = {Hijo(evento, "Minute") + QLatin1Char('\''), Hijo(evento, "SubjectPlayerID"),
                                          Hijo(evento, "SubjectTeamID"), Hijo(evento, "ObjectPlayerID"), clave,
                                          Hijo(evento, "EventText")};
                for (int c = 0; c < 6; ++c)
                    e.Lista.SetCells(c, r, celdas[c]);
                e.Lista.SetRowCount(r + 2);
            }
        }
    } catch (const std::exception&) {
        e.Ilegible = true;
    }
    // Stands outside the try so that the panels match the list after a failure too. A negative
    // class, meaning none chosen, is taken as class 0.
    ClasificarEventos(clase < 0 ? 0 : clase, tablaEventos, e);
}

// Rebuilds the selection, captions and counters from e.Lista in two passes: the first copies the
// events of the class with their class text, the second counts the copied rows. Calling it again
// does not add to the earlier counts.
void ClasificarEventos(int clase, const TIxoStringGrid& tablaEventos, TEventosPartido& e)
{
    VaciarTabla(e.Seleccion);
    e.LimpiarPaneles();
    e.SinClase = 0;
    if (e.EtiquetaPartido.isEmpty())
        return;
    for (int r = 1; r <= e.Lista.RowCount() - 2; ++r) {
        const QString registro = ClaseDeClave(tablaEventos, e.Lista.Cells(4, r));
        // Counted before the class filter, so SinClase covers the whole list whatever the class.
        // Such an event then drops out below, as an empty text has no second character.
        if (registro.isEmpty())
            ++e.SinClase;
        const QChar grupo = Caracter(registro, 2);
        if (!EsDigitoAscii(grupo) || grupo.unicode() - '0' != clase)
            continue;
        const int s = e.Seleccion.RowCount() - 1;
        for (int c = 0; c < 5; ++c)
            e.Seleccion.SetCells(c, s, e.Lista.Cells(c, r));
        e.Seleccion.SetCells(6, s, registro);
        // The code joins the class digit with the fourth character of the class text: "31" is
        // class 3 with a 1 in fourth place. The counters below compare this pair.
        e.Seleccion.SetCells(7, s, QString(Caracter(registro, 2)) + Caracter(registro, 4));
        // A team that is not the home one is taken as the away team, the same rule that picks the
        // panel when counting.
        e.Seleccion.SetCells(9, s, e.Lista.Cells(2, r) == e.IdLocal ? e.NombreLocal : QLatin1String("  ") + e.NombreVisitante);
        e.Seleccion.SetCells(10, s, TextoEvento(registro.mid(1, 20)));
        e.Seleccion.SetCells(11, s, e.Lista.Cells(5, r));
        e.Seleccion.SetRowCount(s + 2);
    }

    // Titles of the chosen class, both panels alike.
    const auto titulo = [&](const char* tipo, const Panel& panel, const char* Panel::*campo, int sufijo, const QString& texto) {
        e.Titulos[Nombre(tipo, panel.*campo, sufijo)] = texto;
    };
    static constexpr const char* kNormales[] = {"CentralAttack", "RightAttack", "LeftAttack", "Penalty",
                                                "Fault",         "IndirectKick", "FarShoot"};
    static constexpr const char* kEspeciales[] = {"Corner", "Experience", "Quick", "Unpredictable", "Winger",
                                                  "TechnicalVs", "LongShoot", "TiredDefender", "Other"};
    // Each row is the special event's number plus one, as in the counters below: 2 goes to row 3
    // and 11 to row 12. Both must change together.
    static constexpr int kFilasEspeciales[] = {3, 5, 6, 7, 8, 9, 10, 11, 12};
    static constexpr const char* kContras[] = {"CentralAttack", "RightAttack", "LeftAttack", "Fault"};
    // Rows 1, 2, 3 and 5 answer to the digits 0, 1, 2 and 4 counted below; there is no row 4.
    static constexpr int kFilasContras[] = {1, 2, 3, 5};
    for (const Panel& panel : kPaneles) {
        switch (TClaseEvento(clase)) {
        case TClaseEvento::Ocasiones: {
            titulo("LabelTitulo", panel, &Panel::normal, -1, Eventos("Normal"));
            titulo("LabelTitulo", panel, &Panel::especial, -1, Eventos("SE"));
            titulo("LabelTitulo", panel, &Panel::contra, -1, Eventos("CA"));
            titulo("LabelT", panel, &Panel::todas, -1,
                   TextoIdioma(QStringLiteral("Matches"), QStringLiteral("LabelChances")) + QLatin1String(" (")
                       + Eventos("Goals") + QLatin1Char(')'));
            for (int k = 0; k < 7; ++k) {
                const QString porDefecto = k == 5 ? QStringLiteral("Indirect kick") : k == 6 ? QStringLiteral("Far shoot") : QString();
                titulo("LabelT", panel, &Panel::fila, k + 1, Eventos(kNormales[k], porDefecto));
            }
            for (int k = 0; k < 9; ++k)
                titulo("LabelT", panel, &Panel::filaEsp, kFilasEspeciales[k], Eventos(kEspeciales[k]));
            for (int k = 0; k < 4; ++k)
                titulo("LabelT", panel, &Panel::filaContra, kFilasContras[k], Eventos(kContras[k]));
            break;
        }
        case TClaseEvento::Lesiones:
            titulo("LabelT", panel, &Panel::fila, 1, Eventos("Substitution"));
            titulo("LabelT", panel, &Panel::fila, 2, Eventos("StillPlaying"));
            break;
        case TClaseEvento::Tarjetas:
            titulo("LabelT", panel, &Panel::fila, 1, Eventos("Yellow"));
            titulo("LabelT", panel, &Panel::fila, 2, Eventos("Yellow2"));
            titulo("LabelT", panel, &Panel::fila, 3, Eventos("Red"));
            break;
        default:
            break;
        }
    }

    // Counters.
    if (TClaseEvento(clase) == TClaseEvento::Ocasiones) {
        e.ColoresOcasiones = true;
        // The two all-chances counters start at zero so they show even without events; the others
        // stay empty until something is counted.
        e.Contadores[QStringLiteral("LabelR10")] = QStringLiteral("0 (0)");
        e.Contadores[QStringLiteral("LabelR30")] = QStringLiteral("0 (0)");
    }
    for (int s = 1; s <= e.Seleccion.RowCount() - 2; ++s) {
        const Panel& panel = kPaneles[e.Seleccion.Cells(2, s) == e.IdLocal ? 0 : 1];
        const QString& codigo = e.Seleccion.Cells(7, s);
        const QString& registro = e.Seleccion.Cells(6, s);
        const auto etiqueta = [&](const char* digitos, int sufijo = -1) { return Nombre("LabelR", digitos, sufijo); };
        switch (TClaseEvento(clase)) {
        case TClaseEvento::Ocasiones: {
            // "00" is a chance that ended in a goal and "01" one that did not. Other codes leave
            // the all-chances counter alone but still reach the counters by type.
            const bool gol = codigo == QLatin1String("00");
            if (gol || codigo == QLatin1String("01"))
                Contar(e.Contadores, etiqueta(panel.todas), gol);
            // The sixth character chooses the block: 0 normal, 1 special event, 2 counter-attack.
            // The eighth and ninth choose the row inside it.
            const QChar tipo = Caracter(registro, 6);
            const QChar c8 = Caracter(registro, 8);
            const QChar c9 = Caracter(registro, 9);
            const int d9 = EsDigitoAscii(c9) ? c9.unicode() - '0' : -1;
            if (tipo == QLatin1Char('0')) {
                Contar(e.Contadores, etiqueta(panel.normal), gol);
                if (d9 >= 0 && d9 <= 6)
                    Contar(e.Contadores, etiqueta(panel.fila, d9 + 1), gol);
            } else if (tipo == QLatin1Char('1')) {
                Contar(e.Contadores, etiqueta(panel.especial), gol);
                int especial = EsDigitoAscii(c8) ? c8.unicode() - '0' : -1;
                // Numbers 10 and 11 take two characters: "1" followed by "1" gives 10 + 1 = 11,
                // counted in row 12.
                if (c8 == QLatin1Char('1') && (c9 == QLatin1Char('0') || c9 == QLatin1Char('1')))
                    especial = 10 + d9;
                // A number without a row, such as 3, is counted in the block's total alone.
                if (especial == 2 || (especial >= 4 && especial <= 11))
                    Contar(e.Contadores, etiqueta(panel.filaEsp, especial + 1), gol);
            } else if (tipo == QLatin1Char('2')) {
                Contar(e.Contadores, etiqueta(panel.contra), gol);
                if (d9 == 0 || d9 == 1 || d9 == 2 || d9 == 4)
                    Contar(e.Contadores, etiqueta(panel.filaContra, d9 + 1), gol);
            }
            break;
        }
        case TClaseEvento::Lesiones:
            if (codigo == QLatin1String("20"))
                Sumar(e.Contadores, etiqueta(panel.fila, 1));
            else if (codigo == QLatin1String("21"))
                Sumar(e.Contadores, etiqueta(panel.fila, 2));
            break;
        case TClaseEvento::Tarjetas:
            if (codigo == QLatin1String("30"))
                Sumar(e.Contadores, etiqueta(panel.fila, 1));
            else if (codigo == QLatin1String("31"))
                Sumar(e.Contadores, etiqueta(panel.fila, 2));
            else if (codigo == QLatin1String("32"))
                Sumar(e.Contadores, etiqueta(panel.fila, 3));
            break;
        default:
            break;
        }
    }
}
