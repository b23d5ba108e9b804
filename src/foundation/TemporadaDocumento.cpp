/*
 * Builds a season number digit by digit, giving up at the first misfit.
 */
#include "TemporadaDocumento.h"

int TemporadaDeTexto(const QString& texto)
{
    const QString cifras = texto.trimmed();
    if (cifras.isEmpty())
        return -1;
    int temporada = 0;
    for (const QChar c : cifras) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        temporada = temporada * 10 + (c.unicode() - u'0');
        // Checked after each digit, so a long text cannot overflow the int.
        if (temporada > TemporadaMaxima)
            return -1;
    }
    return temporada >= 1 ? temporada : -1;
}
