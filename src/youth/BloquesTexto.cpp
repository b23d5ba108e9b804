/*
 * Finds, removes and appends marked blocks in a list of lines held in memory. The two marker
 * builders serve the search, the removals and the append alike, so a block is found only under the
 * exact key and value it was written with. Typed lines are escaped on the way in, and
 * TBloqueTexto::Lineas undoes that on the way out. A found block holds line numbers, which fit the
 * list only until it next changes.
 */
#include "BloquesTexto.h"

namespace {

bool EsMarca(const QString& linea, const QString& marca)
{
    return linea.trimmed() == marca;
}

const QChar kEscape = QLatin1Char('\\');

// The line with its leading escapes taken away reads as a marker.
bool NecesitaEscape(const QString& linea)
{
    // Backslashes already there are skipped so that an escaped line is escaped again: \[a=b/END]
    // is stored with two and comes back with one.
    qsizetype i = 0;
    while (i < linea.size() && linea[i] == kEscape)
        ++i;
    return PareceMarcaBloque(linea.mid(i));
}

} // namespace

bool PareceMarcaBloque(const QString& linea)
{
    const QString t = linea.trimmed();
    if (!t.startsWith(QLatin1Char('[')) || !t.contains(QLatin1Char('=')))
        return false;
    return t.endsWith(QLatin1String("/BEGIN]")) || t.endsWith(QLatin1String("/END]"));
}

QString EscaparLineaBloque(const QString& linea)
{
    return NecesitaEscape(linea) ? kEscape + linea : linea;
}

QString RestaurarLineaBloque(const QString& linea)
{
    // Only a line that EscaparLineaBloque can have written loses its first
    // character: an escape before a text that needs one.
    if (linea.startsWith(kEscape) && NecesitaEscape(linea.mid(1)))
        return linea.mid(1);
    return linea;
}

QString MarcaInicioBloque(const QString& clave, const QString& valor)
{
    return QLatin1Char('[') + clave + QLatin1Char('=') + valor + QStringLiteral("/BEGIN]");
}

QString MarcaFinBloque(const QString& clave, const QString& valor)
{
    return QLatin1Char('[') + clave + QLatin1Char('=') + valor + QStringLiteral("/END]");
}

QStringList TBloqueTexto::Lineas(const QStringList& memo) const
{
    QStringList lineas;
    // The line at fin is left out in every case: it is the end marker, the next start marker or
    // the size of the list.
    for (int i = inicio + 1; i < fin && i < memo.size(); ++i)
        lineas << RestaurarLineaBloque(memo[i]);
    return lineas;
}

std::vector<TBloqueTexto> BuscarBloques(const QStringList& memo, const QString& clave, const QString& valor)
{
    const QString inicio = MarcaInicioBloque(clave, valor);
    const QString fin = MarcaFinBloque(clave, valor);
    std::vector<TBloqueTexto> bloques;
    for (int i = 0; i < memo.size(); ++i) {
        if (!EsMarca(memo[i], inicio))
            continue;
        TBloqueTexto bloque{i, int(memo.size()), false};
        for (int j = i + 1; j < memo.size(); ++j) {
            if (EsMarca(memo[j], fin)) {
                bloque.fin = j;
                bloque.cerrado = true;
                break;
            }
            if (EsMarca(memo[j], inicio)) {
                // Not closed: it stops before the next block of the value,
                // which the outer loop reads on its own.
                bloque.fin = j;
                break;
            }
        }
        bloques.push_back(bloque);
        // The loop's own ++i follows, so the scan goes on after an end marker but lands on an
        // interrupting start marker. Starts at 2 and 5 with an end at 8 give 2 to 5, not closed,
        // and 5 to 8, closed.
        i = bloque.cerrado ? bloque.fin : bloque.fin - 1;
    }
    return bloques;
}

// Several blocks of one search must be removed last first, since each removal moves up the lines
// below it.
void QuitarBloque(QStringList& memo, const TBloqueTexto& bloque)
{
    const int ultimo = bloque.cerrado ? bloque.fin : bloque.fin - 1;
    memo.remove(bloque.inicio, ultimo - bloque.inicio + 1);
}

int QuitarBloques(QStringList& memo, const QString& clave, const QString& valor)
{
    const qsizetype antes = memo.size();
    const QString inicio = MarcaInicioBloque(clave, valor);
    const QString fin = MarcaFinBloque(clave, valor);
    // From the last line up: a closed block goes whole, a stray marker alone.
    for (int i = int(memo.size()) - 1; i >= 0; --i) {
        if (EsMarca(memo[i], fin)) {
            int j = i - 1;
            // The walk up stops at the nearest marker of either kind; if that is another end
            // marker, or there is none, the marker at i has no start of its own.
            while (j >= 0 && !EsMarca(memo[j], inicio) && !EsMarca(memo[j], fin))
                --j;
            if (j >= 0 && EsMarca(memo[j], inicio)) {
                memo.remove(j, i - j + 1);
                i = j;
            } else {
                memo.removeAt(i);
            }
        } else if (EsMarca(memo[i], inicio)) {
            memo.removeAt(i);
        }
    }
    return int(antes - memo.size());
}

void AnadirBloque(QStringList& memo, const QString& clave, const QString& valor, const QStringList& lineas)
{
    memo << MarcaInicioBloque(clave, valor);
    for (QString linea : lineas) {
        linea.replace(QLatin1Char('\r'), QLatin1Char(' '));
        linea.replace(QLatin1Char('\n'), QLatin1Char(' '));
        memo << EscaparLineaBloque(linea);
    }
    memo << MarcaFinBloque(clave, valor);
}
