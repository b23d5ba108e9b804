// libFuzzer target: an arena or economy document (any bytes). Reading the
// arena's seats and the week's figures must return for every input, and the
// arena's weekly cost and sold-out income of seats that were read must be
// computed without overflow (the sanitizers watch).

#include "ApoyoFuzz.h"

#include "club/Economia.h"
#include "club/Estadio.h"
#include "platform/XmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    XmlDocument documento;
    try {
        documento.LoadFromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (...) {
        return 0; // not a document: the download refuses it before any reader
    }
    const XmlNode raiz = documento.DocumentElement();
    TDatosEstadio estadio;
    if (LeerDatosEstadio(raiz.Child(QStringLiteral("Arena")), estadio)) {
        for (const qint64 asientos : estadio.asientos)
            if (asientos < 0)
                fuzz::Fallo("estadio_economia_fuzz", "negative seats read");
        (void)estadio.CosteSemanal();
        (void)estadio.IngresoLleno();
        // The download never refuses an arena the tab can read.
        if (!AsientosFueraDeRango(raiz.Child(QStringLiteral("Arena"))).isEmpty())
            fuzz::Fallo("estadio_economia_fuzz", "a readable arena refused by the download");
    }
    TFigurasEconomia figuras;
    (void)LeerFigurasEconomia(raiz.Child(QStringLiteral("Team")), QString(), figuras);
    (void)LeerFigurasEconomia(raiz.Child(QStringLiteral("Team")), QStringLiteral("Last"), figuras);
    (void)ImportesFueraDeRango(raiz.Child(QStringLiteral("Team")));
    return 0;
}
