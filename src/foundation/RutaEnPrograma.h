#pragma once
// How a file is named in what the user reads (notices, logs, messages):
// relative to the program folder, where the user finds it.

#include <QString>

// The path relative to the program folder when it lies inside it
// ("data/Economy.dat"); else the path whole. A relative path is taken from
// the program folder. Always with "/" separators.
QString RutaEnPrograma(const QString& ruta);
