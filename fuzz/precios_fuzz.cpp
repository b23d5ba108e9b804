// libFuzzer target: Tarsimo's price file (any bytes) opened and its lists
// taken, as the Tools tab does: it is read or found damaged, and every
// list comes back with its sixteen weeks.

#include "ApoyoFuzz.h"

#include "club/PreciosTarsimo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString ruta = fuzz::ComoArchivo(data, size, "TransfersAvg.dat");
    TPreciosTarsimo precios;
    precios.Abrir(ruta);
    for (const char* clave : {"1", "x", "10"})
        for (const char* edad : {"17", "25", "33", "200"})
            (void)precios.Lista(QLatin1String(clave), QLatin1String(edad));
    return 0;
}
