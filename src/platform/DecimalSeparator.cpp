/*
 * Picks the decimal and thousands separators from the system locale or from one pinned value, so
 * that the two never come out equal.
 */
#include "DecimalSeparator.h"

#include <QLocale>

namespace {
QChar g_fijado;
}

QChar SeparadorDecimal()
{
    if (!g_fijado.isNull())
        return g_fijado;
    const QString punto = QLocale::system().decimalPoint();
    return punto.isEmpty() ? QChar('.') : punto.at(0);
}

QChar SeparadorMiles()
{
    const QChar decimal = SeparadorDecimal();
    const QChar otro = decimal == QLatin1Char(',') ? QChar('.') : QChar(',');
    if (!g_fijado.isNull())
        return otro;
    const QString grupo = QLocale::system().groupSeparator();
    return grupo.isEmpty() || grupo.at(0) == decimal ? otro : grupo.at(0);
}

QString TextoDecimalGeneral(double valor)
{
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives 0.3, while 1e15 comes out as
    // 1e+15.
    QString texto = QString::number(valor, 'g', 15);
    texto.replace(QLatin1Char('.'), SeparadorDecimal());
    return texto;
}

void FijarSeparadorDecimal(QChar separador)
{
    g_fijado = separador;
}
