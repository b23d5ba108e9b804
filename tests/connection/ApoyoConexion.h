#pragma once
// Helpers of the connection tests: the CHPP stand-in (support/StandIn.h)
// and the authorisation walked through its pages.

#include "chpp/AuthParametersUnit.h"
#include "chpp/UConectar.h"
#include "support/AutorizacionStandIn.h"
#include "support/StandIn.h"

#include <QFile>
#include <QRegularExpression>

#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString& texto, std::ostream* salida)
{
    *salida << '"' << texto.toStdString() << '"';
}

namespace conexion {

inline QByteArray LeerBytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace conexion
