/*
 * Builds sort keys for single cells, runs the sorts that use them, and tells which sort a header
 * click stands for. Most sorts hand a key function and its inverse to OrdenarConClave, which
 * rewrites the column, sorts the grid and rewrites it again. Key and inverse have to be changed
 * together, since the shown text is recovered from the key alone. The best-position sort has no
 * inverse and leaves its keys in the column for the caller to replace.
 */
#include "OrdenJugadores.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/DecimalSeparator.h"

#include <algorithm>

namespace {

// Group and position code of a position text, in the order the texts are
// sought: each variant before a plain text it might contain.
struct GrupoPosicion {
    const char* seccion;
    const char* clave;
    // The leading part of the key, so it decides the order before rating or text does. It need not
    // equal codigo: AbbrWingbackDefensive has code 08 but sorts in group 02, among the central
    // defenders.
    const char* grupo;
    const char* codigo; // empty: not used by the sort by best position
    bool jugada;        // sought by the sort by position played
};
constexpr GrupoPosicion kGrupos[] = {
    {"General", "Keeper", "01", "01", true},
    {"General", "AbbrCentralDefenderTowardsWing", "02", "03", true},
    {"General", "AbbrCentralDefenderOffensive", "04", "04", true},
    {"General", "AbbrCentralDefense", "02", "02", true},
    {"General", "AbbrWingbackTowardsMiddle", "02", "06", true},
    {"General", "AbbrWingbackOffensive", "08", "07", true},
    {"General", "AbbrWingbackDefensive", "02", "08", true},
    {"General", "AbbrWingback", "08", "05", true},
    {"General", "AbbrMidfield", "10", "09", true},
    {"General", "AbbrMidfieldTowardsWing", "10", "10", true},
    {"General", "AbbrMidfieldOffensive", "10", "11", true},
    {"General", "AbbrMidfieldDefensive", "10", "12", true},
    {"General", "AbbrWing", "15", "13", true},
    {"General", "AbbrWingTowardsMiddle", "14", "14", true},
    {"General", "AbbrWingOffensive", "15", "15", true},
    {"General", "AbbrWingDefensive", "15", "16", true},
    {"General", "AbbrForwardDefensive", "17", "18", true},
    {"General", "AbbrForwardTowardsWing", "19", "19", true},
    {"General", "AbbrForward", "18", "17", true},
    {"Transfers", "Role8", "30", "30", false},
    {"Transfers", "Role7", "31", "31", false},
    {"General", "Behaviour5", "18", "", true},
    {"General", "Behaviour6", "10", "", true},
    {"General", "Behaviour7", "02", "", true},
};

QString Texto(const GrupoPosicion& g)
{
    return TextoIdioma(QLatin1String(g.seccion), QLatin1String(g.clave));
}

// Each row has its own try, so a cell that fails does not stop the rows after it.
void EscribirFilas(TIxoStringGrid& grid, int columna, const std::function<QString(const QString&)>& f)
{
    for (int fila = 1; fila <= grid.RowCount() - 2; ++fila) {
        try {
            grid.SetCells(columna, fila, f(grid.Cells(columna, fila)));
        } catch (...) {
            // The row keeps its text.
        }
    }
}

// Undoes ClavePosicionJugada and ClaveNombreNivel. Both put two characters in front even when
// nothing matches ("20", "99"), so the cut needs no test.
QString QuitarDos(const QString& celda)
{
    return celda.mid(2);
}

} // namespace

// With CD as the text of AbbrCentralDefense, "** CD  6,40" becomes "02  06,40**02" and plain "CD
// 6,40" becomes "02  06,4002". Group comes first, then rating, then code; TextoMejorPosicion later
// finds the fixed position by the "**02" at the end.
QString ClavePosicion(const QString& original)
{
    if (original.isEmpty())
        return original;
    QString celda = original;
    // Added at the end so that the mark falls inside the ten characters taken next and stands
    // directly before the code.
    if (celda.contains(QLatin1String("** ")))
        celda += QStringLiteral("**");
    const qsizetype doble = celda.indexOf(QLatin1String("  "));
    QString diez = celda.mid(doble < 0 ? 0 : doble, 10);
    // Index 3 is the rating's second digit when it has one. "  6,40" has the separator there and
    // becomes "  06,40", while "  12,30" stays; without the zero, 6 would sort after 12 as text.
    // The min keeps the insertion inside a very short text.
    if (diez.size() < 4 || !EsDigitoAscii(diez[3]))
        diez.insert(std::min<qsizetype>(2, diez.size()), QLatin1Char('0'));
    for (const GrupoPosicion& g : kGrupos) {
        if (!*g.codigo)
            continue;
        const QString texto = Texto(g);
        // The blank after the text keeps an abbreviation from matching where it is only the
        // beginning of a longer one.
        if (!texto.isEmpty() && celda.contains(texto + QLatin1Char(' ')))
            return QLatin1String(g.grupo) + diez + QLatin1String(g.codigo);
    }
    // An unknown position gets group 20, after the field positions (01 to 19) and before the roles
    // (30 and 31).
    return QStringLiteral("20") + diez + QStringLiteral("20");
}

// The whole cell follows the group, so cells of one group are ordered by their own text and
// QuitarDos can restore them. The behaviour texts stand last in kGrupos and count only when no
// position text was found.
QString ClavePosicionJugada(const QString& celda)
{
    for (const GrupoPosicion& g : kGrupos) {
        if (!g.jugada)
            continue;
        const QString texto = Texto(g);
        if (!texto.isEmpty() && celda.contains(texto))
            return QLatin1String(g.grupo) + celda;
    }
    return QStringLiteral("20") + celda;
}

QString ClaveHabilidad(const QString& celda)
{
    // "7", "7 +" and "7,5" become "07", "07 +" and "07,5"; "12" and "12,5" stay. The size is
    // tested before celda[1] is read, so an empty cell passes through unchanged.
    if (celda.size() == 1
        || (celda.size() >= 3 && (celda[1] == QLatin1Char(' ') || celda[1] == SeparadorDecimal())))
        return QLatin1Char('0') + celda;
    return celda;
}

// Levels are tried from 0 up to and including ultimo, and the first name contained in the cell
// decides. A cell holding the name of level 3 gets "03" in front.
QString ClaveNombreNivel(const QString& celda, const QString& prefijo, int ultimo)
{
    for (int nivel = 0; nivel <= ultimo; ++nivel) {
        const QString nombre = TextoIdioma(QStringLiteral("General"), prefijo + QString::number(nivel));
        // An empty name would be contained in every cell and end the search at that level.
        if (!nombre.isEmpty() && celda.contains(nombre))
            return QStringLiteral("%1").arg(nivel, 2, 10, QLatin1Char('0')) + celda;
    }
    return QStringLiteral("99") + celda;
}

QString ClavePlayerID(const QString& celda)
{
    return RellenarEspacios(celda, 15);
}

// Keys move with their rows during the sort, so restaurar has to work from the cell's text alone;
// a value remembered by row number would land on another player.
void OrdenarConClave(TIxoStringGrid& grid, int columna, bool ascendente,
                     const std::function<QString(const QString&)>& clave,
                     const std::function<QString(const QString&)>& restaurar)
{
    EscribirFilas(grid, columna, clave);
    grid.SortByColumn(columna, ascendente);
    EscribirFilas(grid, columna, restaurar);
}

void OrdenarPosicionJugada(TIxoStringGrid& grid, int columna, bool ascendente)
{
    OrdenarConClave(grid, columna, ascendente, ClavePosicionJugada, QuitarDos);
}

void OrdenarHabilidad(TIxoStringGrid& grid, int columna, bool ascendente)
{
    OrdenarConClave(grid, columna, ascendente, ClaveHabilidad, [](const QString& celda) {
        // Takes off one zero only, so a level 0, written as "00", comes back as "0".
        return celda.startsWith(QLatin1Char('0')) ? celda.mid(1) : celda;
    });
}

void OrdenarNombreNivel(TIxoStringGrid& grid, int columna, bool ascendente, const QString& prefijo, int ultimo)
{
    // The lambda holds prefijo and ultimo by reference, which is sound because the sort is
    // finished before this method returns.
    OrdenarConClave(
        grid, columna, ascendente, [&](const QString& celda) { return ClaveNombreNivel(celda, prefijo, ultimo); },
        QuitarDos);
}

void OrdenarPlayerID(TIxoStringGrid& grid, int columna, bool ascendente)
{
    // Restoring removes blanks, so this suits ids that contain none of their own.
    OrdenarConClave(grid, columna, ascendente, ClavePlayerID, BorrarEspacios);
}

void OrdenarEstrellas(TIxoStringGrid& grid, int columna, bool ascendente)
{
    OrdenarConClave(
        grid, columna, ascendente,
        [](const QString& celda) { return celda.isEmpty() ? QStringLiteral("-") : celda; },
        [](const QString& celda) { return celda == QLatin1String("-") ? QString() : celda; });
}

void OrdenarEstrellasAlineadas(TIxoStringGrid& grid, int columna, bool ascendente)
{
    // The alignment blanks are left out of the key and put back to width 3 after the sort.
    OrdenarConClave(
        grid, columna, ascendente,
        [](const QString& celda) { return BorrarEspacios(celda.isEmpty() ? QStringLiteral("-") : celda); },
        [](const QString& celda) {
            return RellenarEspacios(celda == QLatin1String("-") ? QString() : celda, 3);
        });
}

// ClavePosicion drops the position's name, so the keys cannot be turned back here. The column
// shows them until it is rebuilt, for instance by RellenarMejorPosicion, which reads the fixed
// positions out of them.
void OrdenarClavePosicion(TIxoStringGrid& grid, int columna, bool ascendente)
{
    EscribirFilas(grid, columna, ClavePosicion);
    grid.SortByColumn(columna, ascendente);
}

void OrdenarNegativos(TIxoStringGrid& grid, int columna, bool ascendente)
{
    // The grid sorts a column of amounts by value, the sign included.
    grid.SortByColumn(columna, ascendente);
}

// Columns up to 25 mean the same in both layouts and are settled first; beyond them the answer
// depends on visible.
OrdenColumna OrdenDeCabecera(int columna, bool visible)
{
    switch (columna) {
    case 0:
    case 1:
    case 4:
    case 5:
        return OrdenColumna::Texto;
    case 3:
        return OrdenColumna::Pais;
    case 7:
        return OrdenColumna::Posicion;
    case 14:
        return OrdenColumna::PosicionJugada;
    case 15:
        return OrdenColumna::Estrellas;
    default:
        break;
    }
    if (columna >= 16 && columna <= 25)
        return OrdenColumna::Habilidad;
    // Each path in this block returns, so the tests after it see only the players layout. The
    // level names and the player id stand three columns further right here: 33 becomes 36, 46
    // becomes 49.
    if (visible) {
        if (columna == 26)
            return OrdenColumna::Habilidad;
        if (columna == 27 || (columna >= 29 && columna <= 31) || (columna >= 44 && columna <= 48))
            return OrdenColumna::Texto;
        switch (columna) {
        case 36:
            return OrdenColumna::Caracter;
        case 37:
            return OrdenColumna::Agresividad;
        case 38:
            return OrdenColumna::Honestidad;
        case 40:
            return OrdenColumna::Liderazgo;
        case 49:
            return OrdenColumna::PlayerID;
        default:
            return OrdenColumna::Ninguno;
        }
    }
    if ((columna >= 26 && columna <= 29) || (columna >= 41 && columna <= 45))
        return OrdenColumna::Texto;
    switch (columna) {
    case 33:
        return OrdenColumna::Caracter;
    case 34:
        return OrdenColumna::Agresividad;
    case 35:
        return OrdenColumna::Honestidad;
    case 37:
        return OrdenColumna::Liderazgo;
    case 46:
        return OrdenColumna::PlayerID;
    default:
        return OrdenColumna::Ninguno;
    }
}
