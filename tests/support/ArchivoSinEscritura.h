#pragma once
// A file the program can still read but no longer replace, as in a folder
// or on a disk that refuses it: made read-only, and immutable too where the
// tests run as root (whom no mode stops). The guard gives it back as it was.

#include "platform/SafeSave.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class ArchivoSinEscritura {
public:
    explicit ArchivoSinEscritura(QString ruta) : ruta_(std::move(ruta))
    {
        permisos_ = QFile::permissions(ruta_);
        QFile::setPermissions(ruta_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        Inmutable(true);
        // A save of the very bytes it holds tells whether the file is held.
        try {
            GuardarArchivoSeguro(ruta_, LeerArchivo(ruta_));
        } catch (...) {
            bloqueado_ = true;
        }
    }
    ~ArchivoSinEscritura() { Liberar(); }
    ArchivoSinEscritura(const ArchivoSinEscritura&) = delete;
    ArchivoSinEscritura& operator=(const ArchivoSinEscritura&) = delete;

    // Whether saves of the file now fail (false: this system lets them
    // through, and the guard holds nothing).
    bool Bloqueado() const { return bloqueado_; }
    // The file can be written again (room made).
    void Liberar()
    {
        if (liberado_)
            return;
        liberado_ = true;
        Inmutable(false);
        QFile::setPermissions(ruta_, permisos_);
    }

private:
    void Inmutable(bool si) const
    {
        if (::geteuid() != 0)
            return;
        const int archivo = ::open(QFile::encodeName(ruta_).constData(), O_RDONLY | O_CLOEXEC);
        if (archivo < 0)
            return;
        int marcas = 0;
        if (::ioctl(archivo, FS_IOC_GETFLAGS, &marcas) == 0) {
            marcas = si ? (marcas | FS_IMMUTABLE_FL) : (marcas & ~FS_IMMUTABLE_FL);
            ::ioctl(archivo, FS_IOC_SETFLAGS, &marcas);
        }
        ::close(archivo);
    }

    QString ruta_;
    QFile::Permissions permisos_;
    bool bloqueado_ = false;
    bool liberado_ = false;
};
