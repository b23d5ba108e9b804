// libFuzzer target: a league details or fixtures document (any bytes) read
// as both, then the tables and the evolution the Serie tab builds from
// them. Every reader either raises its error or returns within the
// series' limits (eight teams, 56 matches).

#include "ApoyoFuzz.h"

#include "league/ClasificacionLiga.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString ruta = fuzz::ComoArchivo(data, size, "league.xml");
    std::vector<QString> ids;
    try {
        const DetallesSerie detalles = LeerDetallesSerie(ruta);
        if (detalles.Equipos.size() > size_t(kEquiposSerie))
            fuzz::Fallo("liga_fuzz", "more than eight teams");
        for (const EquipoSerie& equipo : detalles.Equipos) {
            ids.push_back(equipo.TeamID);
            (void)FilaDetalles(equipo);
        }
    } catch (const std::exception&) {
    }
    try {
        const CalendarioSerie calendario = LeerCalendarioSerie(ruta);
        if (calendario.Partidos.size() > size_t(kPartidosSerie))
            fuzz::Fallo("liga_fuzz", "more than 56 matches");
        if (ids.empty())
            for (const PartidoSerie& partido : calendario.Partidos)
                if (ids.size() < size_t(kEquiposSerie))
                    ids.push_back(partido.HomeTeamID);
        (void)CalendarioInservible(calendario);
        (void)ContarResultados(ids, calendario);
        std::vector<TotalesSerie> local;
        std::vector<TotalesSerie> visitante;
        ContarLocalVisitante(ids, calendario, local, visitante);
        (void)CalcularEvolucion(ids, calendario);
    } catch (const std::exception&) {
    }
    return 0;
}
