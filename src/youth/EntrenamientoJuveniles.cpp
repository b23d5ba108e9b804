/*
 * Keeps the eight counts packed in the text of a grid cell and finds player names inside free
 * text. For each training occurrence of a player, the kind, match type and position flag choose a
 * count, the training code chooses the column, and that count is rewritten in place with the rest
 * of the cell untouched. Both cell functions rely on the same separator positions and give an
 * empty text when these are not found.
 */
#include "EntrenamientoJuveniles.h"

#include "ColumnasAcademia.h"
#include "IndiceJugadores.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"

#include <array>

namespace {

// Positions of the seven separators; false when one is missing.
bool Separadores(const QString& celda, std::array<qsizetype, 8>& p)
{
    static constexpr char kSeparadores[] = {',', ';', ',', '/', ',', ';', ','};
    // The -1 stands for a separator just before the cell, so each count k from 1 to 7 lies between
    // p[k-1] and p[k] without a special case for the first.
    p[0] = -1;
    for (int i = 0; i < 7; ++i) {
        p[size_t(i) + 1] = celda.indexOf(QLatin1Char(kSeparadores[i]), p[size_t(i)] + 1);
        if (p[size_t(i) + 1] < 0)
            return false;
    }
    return true;
}

} // namespace

QString PosicionCelda(int k, const QString& celda)
{
    std::array<qsizetype, 8> p{};
    if (k < 1 || k > 8 || !Separadores(celda, p))
        return QString();
    if (k == 8)
        return celda.mid(p[7] + 1, 3);
    return celda.mid(p[size_t(k) - 1] + 1, p[size_t(k)] - p[size_t(k) - 1] - 1);
}

QString SumarACelda(int k, int n, const QString& celda)
{
    std::array<qsizetype, 8> p{};
    if (k < 1 || k > 8 || !Separadores(celda, p))
        return QString();
    const int valor = EnteroDeTexto(PosicionCelda(k, celda), 0);
    const QString prefijo = celda.left(p[size_t(k) - 1] + 1);
    // The suffix starts with the separator itself. Adding 1 to count 3 of the empty cell keeps " ,
    // ;" before it and ", / , ; , " after it, giving " , ;1, / , ; , ".
    const QString sufijo = k == 8 ? QString() : celda.mid(p[size_t(k)]);
    return prefijo + QString::number(valor + n) + sufijo;
}

int ContadorEntrenamiento(const QString& clase, const QString& tipoPartido, const QString& parcial)
{
    // The steps 4, 2 and 1 add up without overlap: a secondary training, another match type and a
    // partial position give 1 + 4 + 2 + 1 = 8.
    int k = 1;
    if (clase != QLatin1String("principal"))
        k += 4;
    if (tipoPartido != QLatin1String("1") && tipoPartido != QLatin1String("100"))
        k += 2;
    if (parcial != QLatin1String("0"))
        k += 1;
    return k;
}

void CargarJuvenilEntrenamiento(const QString& id, const TIxoStringGrid& semanas, const TIndiceJugadores& indice,
                                TIxoStringGrid& grid, int fila)
{
    for (int f : indice.Filas(id)) {
        const int codigo = EnteroDeTexto(semanas.Cells(ColSemanas::Codigo, f), -1);
        const int columna = 5 + codigo;
        if (codigo < 1 || columna >= grid.ColCount())
            continue;
        const int k = ContadorEntrenamiento(semanas.Cells(ColSemanas::Clase, f), semanas.Cells(ColSemanas::Tipo, f),
                                            semanas.Cells(ColSemanas::Parcial, f));
        // An empty result means the cell lacks its separators; it is then left as it stands
        // instead of being wiped.
        const QString celda = SumarACelda(k, 1, grid.Cells(columna, fila));
        if (!celda.isEmpty())
            grid.SetCells(columna, fila, celda);
    }
}

namespace {

bool NombraEntero(const QString& texto, const QString& nombre)
{
    const auto esPalabra = [&](qsizetype i) { return i >= 0 && i < texto.size() && texto[i].isLetterOrNumber(); };
    // The search resumes one character further on, so a name found first inside a longer word can
    // still be found whole later.
    for (qsizetype i = texto.indexOf(nombre); i >= 0; i = texto.indexOf(nombre, i + 1))
        if (!esPalabra(i - 1) && !esPalabra(i + nombre.size()))
            return true;
    return false;
}

} // namespace

int NombreCompletoEnTexto(const QString& texto, const QStringList& nombres)
{
    int elegido = -1;
    for (int k = 0; k < nombres.size(); ++k) {
        const QString& nombre = nombres[k];
        if (nombre.isEmpty() || (elegido >= 0 && nombre.size() <= nombres[elegido].size()))
            continue;
        if (NombraEntero(texto, nombre))
            elegido = k;
    }
    return elegido;
}
