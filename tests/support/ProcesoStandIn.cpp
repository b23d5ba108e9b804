#include "support/ProcesoStandIn.h"

#include <QFileInfo>

QString ProcesoStandIn::Python()
{
    const QString hallado = QStringLiteral(DORNAVEL_PYTHON);
    if (!hallado.isEmpty() && QFileInfo(hallado).isExecutable())
        return hallado;
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}
