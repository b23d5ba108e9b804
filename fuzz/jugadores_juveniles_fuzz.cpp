// libFuzzer target: the game's youth players document (any bytes), as the
// download merges it into the academy's tables: it is merged or refused,
// and a refused document changes neither table.

#include "ApoyoFuzz.h"

#include "foundation/IxoStringGrid.h"
#include "platform/XmlDocument.h"
#include "youth/FusionJuveniles.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString ruta = fuzz::ComoArchivo(data, size, "youthplayerlist.xml");
    XmlDocument documento;
    try {
        documento.LoadFromFile(ruta);
    } catch (const std::exception&) {
        return 0;
    }
    TIxoStringGrid jugadores(48, 1, 0, 0);
    TIxoStringGrid limites(48, 1, 0, 0);
    jugadores.Encryption = false;
    limites.Encryption = false;
    const quint64 antesJugadores = jugadores.Cambios();
    const quint64 antesLimites = limites.Cambios();
    try {
        const TResultadoFusion r = FusionarJugadoresJuveniles(documento, QStringLiteral("900301"),
                                                              QStringLiteral("España"), jugadores, limites);
        if (!r.rechazo.isEmpty()
            && (jugadores.Cambios() != antesJugadores || limites.Cambios() != antesLimites))
            fuzz::Fallo("jugadores_juveniles_fuzz", "a refused document changed a table:", r.rechazo);
    } catch (const std::exception&) {
    }
    return 0;
}
