#pragma once
// The weeks whose work waits, handed from the download's record on disk to
// the settings every tab reads (Ajustes().Esperando): the tabs sit below the
// download and cannot read its record themselves.

#include "foundation/Ajustes.h"

class TFConexion;

// The weeks that wait as the data folder tells them now, the last week done,
// and the weekly tables that cannot be read, which hold them back.
TSemanasPendientes SemanasPendientesEnDisco();

// Sets them in the settings now, and again whenever a download of the
// Connection tab starts (none then: its steps work on those very weeks) and
// ends.
void SeguirSemanasPendientes(TFConexion* conexion);
