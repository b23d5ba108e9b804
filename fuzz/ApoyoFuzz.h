#pragma once
// Helpers of the fuzz targets: the input as a file (for readers that take a
// path), and a failed check that ends the run.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The input written to one file of a folder of the run's own; its path.
inline QString ComoArchivo(const uint8_t* data, size_t size, const char* nombre)
{
    static QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QLatin1String(nombre));
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    archivo.write(reinterpret_cast<const char*>(data), qint64(size));
    archivo.close();
    return ruta;
}

[[noreturn]] inline void Fallo(const char* objetivo, const char* que, const QString& detalle = QString())
{
    std::fprintf(stderr, "%s: %s %s\n", objetivo, que, detalle.toUtf8().constData());
    std::abort();
}

} // namespace fuzz
