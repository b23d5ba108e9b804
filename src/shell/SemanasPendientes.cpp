#include "SemanasPendientes.h"

#include "connection/DocumentosSemana.h"
#include "connection/UConexion.h"
#include "foundation/TablasSemana.h"
#include "gui/Controles.h"

TSemanasPendientes SemanasPendientesEnDisco()
{
    TSemanasPendientes pendientes;
    const TSemanasEsperando esperando = SemanasEsperando();
    pendientes.semanas = esperando.Todas();
    if (pendientes.semanas.isEmpty())
        return pendientes;
    pendientes.terminada = esperando.copias;
    for (const TTablaNoEntera& tabla : TablasSemanaNoEnteras())
        pendientes.tablas << tabla.archivo;
    return pendientes;
}

void SeguirSemanasPendientes(TFConexion* conexion)
{
    const auto fijar = [](bool descargando) {
        Ajustes().FijarEsperando(descargando ? TSemanasPendientes() : SemanasPendientesEnDisco());
    };
    fijar(conexion && conexion->DescargaActiva());
    if (conexion)
        QObject::connect(conexion, &TFConexion::DescargaEnCurso, conexion,
                         [fijar](bool enCurso) { EjecutarManejador([&] { fijar(enCurso); }); });
}
