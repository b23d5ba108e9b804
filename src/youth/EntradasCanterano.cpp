/*
 * Turns typed or pasted text into the form the squad table keeps, or into an empty result when it
 * does not fit. Blanks go first, then the characters are checked, and only then is a number
 * converted, so no conversion here meets a sign or a value too large for its type. FilaDeJugador
 * passes the wanted id and the table's cells through the same Id function, so both are compared in
 * one form.
 */
#include "EntradasCanterano.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"

namespace EntradaCanterano {

namespace {

bool SoloDigitos(const QString& texto)
{
    // An empty text has no wrong character, so the loop alone would accept it.
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QString SinBlancos(const QString& texto)
{
    QString limpio;
    limpio.reserve(texto.size());
    for (const QChar c : texto)
        if (!c.isSpace())
            limpio.append(c);
    return limpio;
}

QString Id(const QString& texto)
{
    QString limpio = SinBlancos(texto);
    if (!SoloDigitos(limpio))
        return QString();
    // Leading zeros name the same player (the game writes none).
    while (limpio.size() > 1 && limpio.front() == QLatin1Char('0'))
        limpio.remove(0, 1);
    return limpio;
}

std::optional<qint64> Cantidad(const QString& texto)
{
    const QString limpio = SinBlancos(texto);
    // Eighteen digits always fit a qint64, whose largest value has nineteen.
    if (!SoloDigitos(limpio) || limpio.size() > 18)
        return std::nullopt;
    return limpio.toLongLong();
}

std::optional<QString> SemanaPromocion(const QString& texto)
{
    const QString limpio = SinBlancos(texto);
    const qsizetype guion = limpio.indexOf(QLatin1Char('-'));
    if (guion < 0)
        return std::nullopt;
    const QString temporada = limpio.left(guion);
    const QString semana = limpio.mid(guion + 1);
    if (!SoloDigitos(temporada) || !SoloDigitos(semana) || temporada.size() > 4 || semana.size() > 2)
        return std::nullopt;
    const int t = temporada.toInt();
    const int s = semana.toInt();
    if (t < 1 || s < 1 || s > 16)
        return std::nullopt;
    // Going through the number drops surplus zeros before the padding: "009-3" becomes "9-3" and
    // then "09-03".
    return CompletarTemporadaSemana(QString::number(t) + QLatin1Char('-') + QString::number(s));
}

std::optional<QString> Edad(const QString& texto)
{
    const QString limpio = SinBlancos(texto);
    const qsizetype punto = limpio.indexOf(QLatin1Char(';'));
    const QString anos = punto < 0 ? limpio : limpio.left(punto);
    if (!SoloDigitos(anos) || anos.size() > 2)
        return std::nullopt;
    if (punto < 0)
        return QString::number(anos.toInt());
    // A text such as "17;" leaves no days here and is refused, while "17" alone was accepted
    // above.
    const QString dias = limpio.mid(punto + 1);
    if (!SoloDigitos(dias) || dias.size() > 3 || dias.toInt() > 111)
        return std::nullopt;
    return QString::number(anos.toInt()) + QLatin1Char(';') + RellenarCeros(QString::number(dias.toInt()), 3);
}

int FilaDeJugador(const TIxoStringGrid& squad, int columnaId, const QString& id)
{
    const QString buscado = Id(id);
    // Without this stop an unusable id would match the first row whose id cell is blank or
    // unusable too.
    if (buscado.isEmpty())
        return -1;
    for (int fila = 1; fila < squad.RowCount(); ++fila)
        if (Id(squad.Cells(columnaId, fila)) == buscado)
            return fila;
    return -1;
}

} // namespace EntradaCanterano
