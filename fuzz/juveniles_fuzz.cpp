// libFuzzer target: a youth match's line-up document (any bytes), as the
// Youth tab imports it: it is read or refused with the reader's error.

#include "ApoyoFuzz.h"

#include "youth/ImportacionJuveniles.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString ruta = fuzz::ComoArchivo(data, size, "matchlineupYouth.xml");
    try {
        const TAlineacionJuvenil alineacion = LeerAlineacionJuvenil(ruta, QStringLiteral("499165"));
        for (const auto& entrada : alineacion.entradas)
            (void)entrada;
    } catch (const std::exception&) {
    }
    return 0;
}
