#include "Graficos.h"

#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

void AjustarMarcas(QValueAxis* eje)
{
    // One mark per whole number while they are few; otherwise the axis's
    // usual five, which are far enough apart not to round to one number.
    const double tramo = std::ceil(eje->max()) - std::floor(eje->min());
    const int marcas = tramo < 1 ? 2 : tramo <= 5 ? int(tramo) + 1 : 5;
    if (eje->tickCount() != marcas)
        eje->setTickCount(marcas);
}

} // namespace

void EjeDeEnteros(QValueAxis* eje)
{
    if (!eje)
        return;
    eje->setLabelFormat(QStringLiteral("%.0f"));
    AjustarMarcas(eje);
    QObject::connect(eje, &QValueAxis::rangeChanged, eje, [eje] { AjustarMarcas(eje); });
}
