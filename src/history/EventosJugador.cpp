#include "EventosJugador.h"

#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"

namespace {

using namespace ColSeleccionEventos;

// The character at a 1-based position of a text; a null character past
// its end.
QChar Caracter(const QString& texto, int posicion)
{
    return posicion >= 1 && posicion <= texto.size() ? texto[posicion - 1] : QChar();
}

QString Posiciones89(const QString& clase)
{
    return clase.mid(7, 2);
}

void UnoMas(QString& contador)
{
    contador = QString::number(EnteroDeTexto(contador, 0) + 1);
}

// One event into a pair counter, and one goal when the event was a goal.
void Sumar(TEventos& eventos, int n, bool gol)
{
    eventos[n] = SumarContadorTexto(eventos[n], 1);
    if (gol)
        eventos[n] = IncrementarParentesis(eventos[n], 1);
}

// The chance counters of a row in which the player is the subject.
void ContarOcasion(TEventos& eventos, const QString& clase, const QString& par)
{
    const bool gol = par == QLatin1String("00");
    if (gol || par == QLatin1String("01"))
        Sumar(eventos, 0, gol);
    const QChar ataque = Caracter(clase, 6);
    const QChar camino = Caracter(clase, 9);
    int detalle = -1;
    if (ataque == QLatin1Char('0')) {
        Sumar(eventos, 1, gol);
        static const QString caminos = QStringLiteral("0123456");
        static const int normales[] = {2, 3, 4, 5, 6, 7, 16};
        const qsizetype i = camino.isNull() ? -1 : caminos.indexOf(camino);
        if (i >= 0)
            detalle = normales[i];
    } else if (ataque == QLatin1Char('1')) {
        Sumar(eventos, 9, gol);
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
    if (detalle >= 0)
        Sumar(eventos, detalle, gol);
}

// The counter of a special event in which the player is the second actor;
// -1 when none applies.
int ContadorSegundoActor(const QString& clase, const QString& claveObjeto)
{
    if (Caracter(clase, 6) != QLatin1Char('1'))
        return -1;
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
    if (idJugador.isEmpty())
        return false;
    int columna = -1;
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
            const QString clave = seleccion.Cells(Sujeto + lado, fila);
            const QString clase = clave.isEmpty() ? QString() : clases.Clase(TipoDeClave(clave));
            seleccion.SetCells(ClaseSujeto + lado, fila, clase);
            seleccion.SetCells(ParSujeto + lado, fila, ParDeClase(clase));
        }
    }
}

void ContarEventos(const TIxoStringGrid& seleccion, TEventos& eventos)
{
    eventos.Contadores.fill(QString());
    eventos[0] = QStringLiteral("0 (0)");
    static const std::pair<const char*, int> sujeto[] = {
        {"30", 24}, {"31", 25}, {"32", 26}, {"20", 27}, {"21", 28}, {"17", 30}, {"18", 31},
    };
    static const std::pair<const char*, int> clima[] = {
        {"303", 41}, {"301", 42}, {"302", 43}, {"304", 44}, {"306", 45}, {"305", 46},
    };
    for (int fila = 1; fila < seleccion.RowCount() - 1; ++fila) {
        const QString& claveSujeto = seleccion.Cells(Sujeto, fila);
        const QString& claveObjeto = seleccion.Cells(Objeto, fila);
        const QString& claseSujeto = seleccion.Cells(ClaseSujeto, fila);
        const QString& claseObjeto = seleccion.Cells(ClaseObjeto, fila);
        const QString& parSujeto = seleccion.Cells(ParSujeto, fila);
        const QString& parObjeto = seleccion.Cells(ParObjeto, fila);

        ContarOcasion(eventos, claseSujeto, parSujeto);
        for (const auto& [par, n] : sujeto)
            if (parSujeto == QLatin1String(par))
                UnoMas(eventos[n]);
        if (parObjeto == QLatin1String("20"))
            UnoMas(eventos[29]);
        if (const int n = ContadorSegundoActor(claseObjeto, claveObjeto); n >= 0)
            Sumar(eventos, n, parObjeto == QLatin1String("00"));
        const QString tipo = claveSujeto.left(3);
        for (const auto& [t, n] : clima)
            if (tipo == QLatin1String(t))
                UnoMas(eventos[n]);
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
    const auto cuenta = [](const QString& c) { return c.contains(QLatin1Char('(')) ? CuentaContador(c) : 0; };
    return QString::number(cuenta(a) + cuenta(b)) + QStringLiteral(" (")
           + QString::number(GolesContador(a) + GolesContador(b)) + QLatin1Char(')');
}
