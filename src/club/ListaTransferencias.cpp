/*
 * Holds the rules of the transfer watch list as free functions that keep no state between calls.
 * PrepararPaginaPegada works on the pasted text before decoding, and MomentoAlarma produces the
 * text that FilasAlarma looks for among the deadlines. The others pick columns, list items or
 * pictures from cell texts, with -1 or 0 for no match, and VaciarFilasIncompletas alone changes
 * the grid.
 */
#include "ListaTransferencias.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"

#include <QRegularExpression>

namespace {

bool EsLineaEnBlanco(const QString& linea)
{
    return linea.trimmed().isEmpty();
}

// One step of the alarm's lead time: 0.0007 of a day.
constexpr qint64 kPasoAlarmaMs = 60480;

} // namespace

QString PrepararPaginaPegada(const QString& texto)
{
    QString unificado = texto;
    // The pairs must be replaced first; otherwise each CR LF would become two line breaks and add
    // a blank line.
    unificado.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    unificado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lineas = unificado.split(QLatin1Char('\n'));
    // A paste that ends in a line break leaves an empty last line behind.
    while (lineas.size() > 1 && lineas.last().isEmpty())
        lineas.removeLast();
    if (lineas.isEmpty() || std::all_of(lineas.cbegin(), lineas.cend(), EsLineaEnBlanco))
        return QString();

    // The browser's header and the game's menu come before the page's own
    // title: they end at the first blank line. The counter meets the
    // shrinking line count at the latest after half the lines.
    if (lineas.first().contains(QChar(0x00BB))) {
        for (qsizetype k = 0; k < lineas.size() - 1; ++k) {
            if (EsLineaEnBlanco(lineas.first()))
                break;
            lineas.removeFirst();
        }
    }
    // The index moves on only when a line is kept, because a removal brings the next line to the
    // same place. The last line is never tested.
    for (qsizetype i = 0; i < lineas.size() - 1;) {
        if (EsLineaEnBlanco(lineas.at(i)))
            lineas.removeAt(i);
        else
            ++i;
    }
    return lineas.join(QLatin1String("\r\n"));
}

QString MomentoAlarma(const QDateTime& ahora, int pasos)
{
    // Ten steps add 604.8 seconds, so 12:00:30 becomes 12:10:34.8 and the text ends in 12:10, as
    // the format drops the seconds.
    return ahora.addMSecs(qint64(pasos) * kPasoAlarmaMs).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

std::vector<int> FilasAlarma(const TIxoStringGrid& lista, const QString& momento)
{
    std::vector<int> filas;
    for (int fila = 1; fila <= lista.RowCount() - 2; ++fila)
        if (lista.Cells(ColTransfer::FechaLimite, fila) == momento)
            filas.push_back(fila);
    return filas;
}

int ColumnaAyudaColor(int item)
{
    // Indexed by the chooser's item. Columns 11 and 12, character and leadership, have no item, so
    // item 2 gives column 10 and item 3 gives column 13.
    static constexpr int kColumnas[] = {-1, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20};
    return item >= 0 && item < int(std::size(kColumnas)) ? kColumnas[item] : -1;
}

bool EnRangoAyuda(const QString& celda, int desde, int hasta)
{
    int valor = 0;
    if (celda.trimmed().isEmpty() || !TextoAEntero(celda, valor) || valor > 255)
        return false;
    return desde <= valor && valor <= hasta;
}

int IndiceNacionalidad(const QStringList& items, const QString& nacionalidad)
{
    QStringList candidatos{BorrarEspacios(nacionalidad)};
    const QStringList palabras = nacionalidad.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "Costa Rica" yields CostaRica, Costa, CostaRica and an empty text, as there is no third
    // word; empty candidates are skipped.
    for (int n = 1; n <= 3; ++n)
        candidatos << (palabras.size() >= n ? palabras.mid(0, n).join(QString()) : QString());

    int elegido = 0;
    for (qsizetype c = 0; c < candidatos.size(); ++c) {
        // A match with item 0 looks the same as no match, so the shorter candidates are still
        // tried and may replace it.
        if (c > 0 && elegido != 0)
            break;
        const QString& candidato = candidatos.at(c);
        if (candidato.isEmpty())
            continue;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (BorrarEspacios(items.at(i)) == candidato) {
                elegido = int(i);
                break;
            }
        }
    }
    return elegido;
}

// Rows are emptied in place, not removed, so the other rows keep their numbers. Cells already
// empty are not written again.
void VaciarFilasIncompletas(TIxoStringGrid& lista)
{
    for (int fila = 1; fila < lista.RowCount(); ++fila) {
        if (!lista.Cells(ColTransfer::PlayerID, fila).isEmpty() && !lista.Cells(ColTransfer::Nombre, fila).isEmpty())
            continue;
        for (int col = 0; col < lista.ColCount(); ++col)
            if (!lista.Cells(col, fila).isEmpty())
                lista.SetCells(col, fila, QString());
    }
}

int ImagenTarjetas(const QString& tarjetas)
{
    const QString t = BorrarEspacios(tarjetas);
    if (t == QLatin1String("1"))
        return 0;
    if (t == QLatin1String("2"))
        return 1;
    if (t == QLatin1String("3"))
        return 2;
    return -1;
}

int ImagenLesion(const QString& lesiones)
{
    const QString t = BorrarEspacios(lesiones);
    if (t == QLatin1String("0"))
        return 0;
    int semanas = 0;
    // The number must be above 0, so "-1" and texts that are not numbers both give no picture.
    return TextoAEntero(t, semanas) && semanas > 0 ? 1 : -1;
}
