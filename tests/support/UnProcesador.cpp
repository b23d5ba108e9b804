/*
 * Claims a processor through a lock file per processor number in the temporary folder, then
 * narrows the thread's affinity to it, so concurrent tests settle on different ones.
 */
#include "support/UnProcesador.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <unistd.h>

bool OcuparUnProcesador()
{
    cpu_set_t permitidos;
    CPU_ZERO(&permitidos);
    if (::sched_getaffinity(0, sizeof permitidos, &permitidos) != 0 || CPU_COUNT(&permitidos) < 2)
        return false;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &permitidos))
            continue;
        const QByteArray cerrojo =
            QFile::encodeName(QDir::tempPath() + QStringLiteral("/dornavel-tests-cpu%1.lock").arg(cpu));
        // Close-on-exec matters: a started program inheriting this descriptor would keep the lock
        // held after the test ends.
        const int fd = ::open(cerrojo.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            continue;
        // Non-blocking, so a processor already taken sends the loop on to the next.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            cpu_set_t uno;
            CPU_ZERO(&uno);
            CPU_SET(cpu, &uno);
            if (::sched_setaffinity(0, sizeof uno, &uno) == 0)
                return true; // the descriptor stays open: the lock is held until the process ends
        }
        ::close(fd);
    }
    return false;
}
