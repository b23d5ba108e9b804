// Filters shared by the analyses of many stored matches.

#include "matches/FiltrosAnalisis.h"

#include "foundation/UGlobal.h"

#include <algorithm>

// Decides which stored matches an analysis takes, by date, by number and by type. FiltroFechas
// classifies both date texts once through EstadoFiltroFecha and builds the filter that
// TFiltroFechas::Pasa then applies to each match. GrupoEstricto builds on GrupoResumen and narrows
// its catch-all group.
EstadoFecha EstadoFiltroFecha(const QString& texto)
{
    if (texto.isEmpty())
        return EstadoFecha::Vacia;
    return EsFechaValida(texto) ? EstadoFecha::Valida : EstadoFecha::Invalida;
}

TFiltroFechas FiltroFechas(const QString& inicio, const QString& fin)
{
    TFiltroFechas filtro;
    const EstadoFecha desde = EstadoFiltroFecha(inicio);
    const EstadoFecha hasta = EstadoFiltroFecha(fin);
    // An invalid edit leaves its bound empty, which alone would mean no limit, so this flag must
    // travel with the bounds.
    filtro.Invalido = desde == EstadoFecha::Invalida || hasta == EstadoFecha::Invalida;
    if (desde == EstadoFecha::Valida)
        filtro.Desde = inicio;
    if (hasta == EstadoFecha::Valida)
        filtro.Hasta = fin;
    return filtro;
}

bool TFiltroFechas::Pasa(const QString& fecha) const
{
    if (Invalido)
        return false;
    // Cut to the day because the texts are compared as strings: "2024-03-05 20:00" would sort
    // after the bound "2024-03-05" and lose the last day.
    const QString dia = fecha.left(10);
    return (Desde.isEmpty() || dia >= Desde) && (Hasta.isEmpty() || dia <= Hasta);
}

int PartidosDelFiltro(int itemFiltro, int partidosLista)
{
    // Callers pass a row count less two, which is negative for a grid with fewer than two rows.
    const int lista = std::max(0, partidosLista);
    switch (itemFiltro) {
    case 0:
        return lista;
    case 1:
        return std::min(300, lista);
    case 2:
        return std::min(100, lista);
    default:
        return std::min(50, lista);
    }
}

GrupoPartido GrupoResumen(const QString& tipo)
{
    if (tipo == QLatin1String("1") || tipo == QLatin1String("2") || tipo == QLatin1String("10")
        || tipo == QLatin1String("100"))
        return GrupoPartido::Liga;
    if (tipo == QLatin1String("3") || tipo == QLatin1String("11"))
        return GrupoPartido::Copa;
    return GrupoPartido::Amistoso;
}

GrupoPartido GrupoEstricto(const QString& tipo)
{
    // Amistoso is the fallback there, so only that answer needs checking: type "7" comes back as
    // Amistoso and ends as Ninguno.
    const GrupoPartido grupo = GrupoResumen(tipo);
    if (grupo != GrupoPartido::Amistoso)
        return grupo;
    static const QLatin1String kAmistosos[] = {
        QLatin1String("4"),   QLatin1String("5"),   QLatin1String("8"),   QLatin1String("9"),  QLatin1String("12"),
        QLatin1String("101"), QLatin1String("103"), QLatin1String("105"), QLatin1String("106")};
    for (const QLatin1String& amistoso : kAmistosos)
        if (tipo == amistoso)
            return GrupoPartido::Amistoso;
    return GrupoPartido::Ninguno;
}
