#pragma once
// The program's sounds: the transfer-deadline alarm and the end of a
// download.

#include <QString>

// The sound file of a sound name: sounds/chance.wav for
// "AlarmaFinTransferencia", sounds/goal.wav for "AlarmaFinDescarga"; empty
// for any other name.
QString ArchivoSonido(const QString& nombreSonido);
// Plays a sound for that many milliseconds; any other name, a missing file,
// no audio device or any error: silence.
void EjecutarSonido(const QString& nombreSonido, int milisegundos);
// Starts a sound and lets the window go on: it is cut after that many
// milliseconds by a timer. Silence in the same cases as EjecutarSonido.
void TocarSonido(const QString& nombreSonido, int milisegundos);
