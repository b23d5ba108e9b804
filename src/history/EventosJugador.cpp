/*
 * Turns the events of one player into counter texts. Events reach the count in two ways: through a
 * selection grid that is emptied, filled event by event and completed with class texts, or through
 * rows built in memory with their class texts at once. Both end in the ContarEventos that takes a
 * vector, where single characters of the class texts decide which counters a row raises. Class and
 * pair columns must be filled before counting, as the key alone gives only the weather effects.
 * The last functions read finished counter texts back and add them.
 */
#include "EventosJugador.h"

#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"

namespace {

using namespace ColSeleccionEventos;

// The character at a 1-based position of a text; a null character past
// its end.
QChar Caracter(const QString& texto, int posicion)
{
    // A class text that is too short gives a null character, which equals none of the digits the
    // callers compare with, so it simply matches no case.
    return posicion >= 1 && posicion <= texto.size() ? texto[posicion - 1] : QChar();
}

QString Posiciones89(const QString& clase)
{
    return clase.mid(7, 2);
}

// The counters while counting: counts and goals as numbers, and whether
// anything was counted (an untouched counter stays an empty text).
struct Cuentas {
    std::array<int, NumeroContadoresEventos> n{};
    std::array<int, NumeroContadoresEventos> goles{};
    std::array<bool, NumeroContadoresEventos> usado{};
};

void UnoMas(Cuentas& c, int n)
{
    ++c.n[size_t(n)];
    c.usado[size_t(n)] = true;
}

// One event into a pair counter, and one goal when the event was a goal.
void Sumar(Cuentas& c, int n, bool gol)
{
    // A goal raises both numbers, so the goals stay within the count: one miss and one goal give 2
    // and 1, shown as "2 (1)".
    UnoMas(c, n);
    if (gol)
        ++c.goles[size_t(n)];
}

// A two-digit pair as a number; -1 for anything else.
int NumeroDePar(const QString& par)
{
    if (par.size() != 2 || !par[0].isDigit() || !par[1].isDigit())
        return -1;
    return (par[0].unicode() - '0') * 10 + (par[1].unicode() - '0');
}

// Which counters hold a count and its goals; the others a count alone.
bool EsPar(int n)
{
    // Must agree with the counters raised through Sumar: the chances up to 23 and the second-actor
    // ones from 32 to 40. A goal counted in any other would not be shown.
    return n <= 23 || (n >= 32 && n <= 40);
}

// The chance counters of a row in which the player is the subject.
void ContarOcasion(Cuentas& eventos, const QString& clase, const QString& par)
{
    // The pair decides only counter 0; the attack counters below go by character 6 of the class
    // text, whatever the pair says, and take the pair only to know whether to add a goal.
    const bool gol = par == QLatin1String("00");
    if (gol || par == QLatin1String("01"))
        Sumar(eventos, 0, gol);
    const QChar ataque = Caracter(clase, 6);
    const QChar camino = Caracter(clase, 9);
    int detalle = -1;
    if (ataque == QLatin1Char('0')) {
        Sumar(eventos, 1, gol);
        static const QString caminos = QStringLiteral("0123456");
        // Each character of caminos stands at the index of its counter here: path '6' is at index
        // 6 and gives counter 16, which special type '9' also raises.
        static const int normales[] = {2, 3, 4, 5, 6, 7, 16};
        const qsizetype i = camino.isNull() ? -1 : caminos.indexOf(camino);
        if (i >= 0)
            detalle = normales[i];
    } else if (ataque == QLatin1Char('1')) {
        Sumar(eventos, 9, gol);
        // Types '0', '1' and '3' are not in the list; a type '1' is told apart by the next
        // character, "10" giving counter 17 and "11" counter 18.
        static const QString tipos = QStringLiteral("2456789");
        static const int especiales[] = {10, 11, 12, 13, 14, 15, 16};
        const QChar tipo = Caracter(clase, 8);
        const qsizetype i = tipo.isNull() ? -1 : tipos.indexOf(tipo);
        if (i >= 0)
            detalle = especiales[i];
        else if (Posiciones89(clase) == QLatin1String("10"))
            detalle = 17;
        else if (Posiciones89(clase) == QLatin1String("11"))
            detalle = 18;
    } else if (ataque == QLatin1Char('2')) {
        Sumar(eventos, 19, gol);
        static const QString caminos = QStringLiteral("0124");
        static const int contras[] = {20, 21, 22, 23};
        const qsizetype i = camino.isNull() ? -1 : caminos.indexOf(camino);
        if (i >= 0)
            detalle = contras[i];
    }
    // The detail comes on top of the totals: a goal of attack '0' by path '2' raises counters 0, 1
    // and 4, count and goal alike.
    if (detalle >= 0)
        Sumar(eventos, detalle, gol);
}

// The counter of a special event in which the player is the second actor;
// -1 when none applies.
int ContadorSegundoActor(const QString& clase, const QString& claveObjeto)
{
    if (Caracter(clase, 6) != QLatin1Char('1'))
        return -1;
    // The event type's three digits open the key, and some special types need them because the
    // class characters read here do not separate the two cases: class type '5' with 116 is counter
    // 33, with 115 counter 37.
    const QString tipo = claveObjeto.left(3);
    const auto es = [&tipo](std::initializer_list<const char*> tipos) {
        for (const char* t : tipos)
            if (tipo == QLatin1String(t))
                return true;
        return false;
    };
    switch (Caracter(clase, 8).unicode()) {
    case '2':
        return 32;
    case '5':
        if (es({"116", "216"}))
            return 33;
        if (es({"115", "215"}))
            return 37;
        return -1;
    case '6':
        if (es({"105", "108", "205", "208"}))
            return 34;
        if (es({"109", "209"}))
            return 38;
        return -1;
    case '7':
        return 35;
    case '4':
        return 36;
    case '8':
        return 39;
    case '1':
        return Posiciones89(clase) == QLatin1String("10") ? 40 : -1;
    default:
        return -1;
    }
}

} // namespace

QString TipoDeClave(const QString& clave)
{
    const qsizetype corte = clave.indexOf(QLatin1Char('_'));
    return corte < 0 ? clave : clave.left(corte);
}

QString ParDeClase(const QString& clase)
{
    if (clase.isEmpty())
        return QString();
    // "a3b1" gives "31"; a text of two or three characters gives one character only, which no pair
    // comparison matches.
    QString par;
    if (const QChar a = Caracter(clase, 2); !a.isNull())
        par += a;
    if (const QChar b = Caracter(clase, 4); !b.isNull())
        par += b;
    return par;
}

void VaciarSeleccionEventos(TIxoStringGrid& seleccion)
{
    seleccion.SetRowCount(2);
    for (int col = 0; col < seleccion.ColCount(); ++col)
        seleccion.SetCells(col, 1, QString());
}

bool AnadirEventoSeleccion(TIxoStringGrid& seleccion, const TEventoGuardado& evento, const QString& idJugador)
{
    // An empty id would match every event whose player fields are empty.
    if (idJugador.isEmpty())
        return false;
    int columna = -1;
    // The subject goes first, so an event naming him on both sides is stored once, as subject.
    if (evento.SujetoJugador == idJugador)
        columna = Sujeto;
    else if (evento.ObjetoJugador == idJugador)
        columna = Objeto;
    if (columna < 0)
        return false;
    const int fila = seleccion.RowCount() - 1;
    for (int col = 0; col < seleccion.ColCount(); ++col)
        seleccion.SetCells(col, fila, QString());
    seleccion.SetCells(columna, fila, evento.Clave);
    seleccion.SetRowCount(fila + 2);
    return true;
}

void CompletarClasesSeleccion(TIxoStringGrid& seleccion, const TIndiceClases& clases)
{
    for (int fila = 1; fila < seleccion.RowCount() - 1; ++fila) {
        for (int lado = 0; lado < 2; ++lado) {
            // Adding lado moves from the subject column to the object column in each of the three
            // column pairs, which must therefore stay adjacent.
            const QString clave = seleccion.Cells(Sujeto + lado, fila);
            const QString clase = clave.isEmpty() ? QString() : clases.Clase(TipoDeClave(clave));
            seleccion.SetCells(ClaseSujeto + lado, fila, clase);
            seleccion.SetCells(ParSujeto + lado, fila, ParDeClase(clase));
        }
    }
}

void ContarEventos(const TIxoStringGrid& seleccion, TEventos& eventos)
{
    std::vector<TFilaEventos> filas;
    filas.reserve(size_t(std::max(0, seleccion.RowCount() - 2)));
    for (int fila = 1; fila < seleccion.RowCount() - 1; ++fila)
        filas.push_back({seleccion.Cells(Sujeto, fila), seleccion.Cells(Objeto, fila),
                         seleccion.Cells(ClaseSujeto, fila), seleccion.Cells(ClaseObjeto, fila),
                         seleccion.Cells(ParSujeto, fila), seleccion.Cells(ParObjeto, fila)});
    ContarEventos(filas, eventos);
}

bool FilaEventoJugador(const TEventoGuardado& evento, const QString& idJugador, const TIndiceClases& clases,
                       TFilaEventos& fila, QHash<QString, std::pair<QString, QString>>* memoria)
{
    if (idJugador.isEmpty())
        return false;
    // The row passed in may hold an earlier event; the side he is not on has to be empty, or it
    // would be counted too.
    fila = TFilaEventos();
    QString* clave = nullptr;
    QString* clase = nullptr;
    QString* par = nullptr;
    if (evento.SujetoJugador == idJugador) {
        clave = &fila.Sujeto;
        clase = &fila.ClaseSujeto;
        par = &fila.ParSujeto;
    } else if (evento.ObjetoJugador == idJugador) {
        clave = &fila.Objeto;
        clase = &fila.ClaseObjeto;
        par = &fila.ParObjeto;
    } else {
        return false;
    }
    *clave = evento.Clave;
    if (evento.Clave.isEmpty())
        return true;
    if (memoria) {
        auto hallada = memoria->constFind(evento.Clave);
        if (hallada == memoria->cend()) {
            const QString texto = clases.Clase(TipoDeClave(evento.Clave));
            hallada = memoria->insert(evento.Clave, {texto, ParDeClase(texto)});
        }
        *clase = hallada->first;
        *par = hallada->second;
    } else {
        *clase = clases.Clase(TipoDeClave(evento.Clave));
        *par = ParDeClase(*clase);
    }
    return true;
}

void ContarEventos(const std::vector<TFilaEventos>& filas, TEventos& eventos)
{
    Cuentas cuentas;
    cuentas.usado[0] = true; // counter 0 starts at "0 (0)"
    for (const TFilaEventos& fila : filas) {
        ContarOcasion(cuentas, fila.ClaseSujeto, fila.ParSujeto);
        // Cards, injuries, best and worst player, by the subject pair.
        switch (NumeroDePar(fila.ParSujeto)) {
        case 30: UnoMas(cuentas, 24); break;
        case 31: UnoMas(cuentas, 25); break;
        case 32: UnoMas(cuentas, 26); break;
        case 20: UnoMas(cuentas, 27); break;
        case 21: UnoMas(cuentas, 28); break;
        case 17: UnoMas(cuentas, 30); break;
        case 18: UnoMas(cuentas, 31); break;
        default: break;
        }
        // As object, pair "20" goes to counter 29, apart from counter 27 of the player who is its
        // subject.
        if (fila.ParObjeto == QLatin1String("20"))
            UnoMas(cuentas, 29);
        if (!fila.ClaseObjeto.isEmpty())
            if (const int n = ContadorSegundoActor(fila.ClaseObjeto, fila.Objeto); n >= 0)
                Sumar(cuentas, n, fila.ParObjeto == QLatin1String("00"));
        // Weather effects: subject key types 301 to 306.
        const QString& clave = fila.Sujeto;
        if (clave.size() >= 3 && clave[0] == QLatin1Char('3') && clave[1] == QLatin1Char('0')) {
            // Indexed by the third digit; index 0 is a filler the range check keeps out. Type 305
            // gives counter 46 and 306 counter 45, so the order is not simply rising.
            static constexpr int kClima[] = {-1, 42, 43, 41, 44, 46, 45};
            const int d = clave[2].unicode() - '0';
            if (d >= 1 && d <= 6)
                UnoMas(cuentas, kClima[d]);
        }
    }
    // Every counter is written, used or not, so nothing of an earlier count stays in eventos.
    for (int n = 0; n < NumeroContadoresEventos; ++n) {
        const size_t i = size_t(n);
        if (!cuentas.usado[i])
            eventos[n].clear();
        else if (EsPar(n))
            eventos[n] = QString::number(cuentas.n[i]) + QStringLiteral(" (") + QString::number(cuentas.goles[i])
                         + QLatin1Char(')');
        else
            eventos[n] = QString::number(cuentas.n[i]);
    }
}

int CuentaContador(const QString& contador)
{
    const qsizetype abre = contador.indexOf(QLatin1Char('('));
    return EnteroDeTexto(BorrarEspacios(abre < 0 ? contador : contador.left(abre)), 0);
}

int GolesContador(const QString& contador)
{
    const qsizetype abre = contador.indexOf(QLatin1Char('('));
    if (abre < 0)
        return 0;
    const qsizetype cierra = contador.indexOf(QLatin1Char(')'), abre);
    return EnteroDeTexto(BorrarEspacios(contador.mid(abre + 1, cierra < 0 ? -1 : cierra - abre - 1)), 0);
}

QString SumarContadores(const QString& a, const QString& b)
{
    // A plain count is taken as 0 here, unlike in CuentaContador: "7" and "3 (1)" give "3 (1)",
    // and two empty texts give "0 (0)".
    const auto cuenta = [](const QString& c) { return c.contains(QLatin1Char('(')) ? CuentaContador(c) : 0; };
    return QString::number(cuenta(a) + cuenta(b)) + QStringLiteral(" (")
           + QString::number(GolesContador(a) + GolesContador(b)) + QLatin1Char(')');
}
