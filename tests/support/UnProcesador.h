#pragma once
// A test process that runs a whole program or download kept on one
// processor of its own, with the processes it starts (they inherit it).

// Takes the first processor of those this process may use whose lock no
// other test holds, and keeps the calling thread (and every thread and
// process it starts afterwards) on it until the process ends, when the
// lock goes too. Call it before any thread is started. With no processor
// free, or only one allowed, nothing changes. Whether one was taken.
bool OcuparUnProcesador();
