#pragma once
// Copies a folder with its subfolders, for test and benchmark set-ups that
// lay out a program folder from the one the build makes (the program's own
// folder copy works only inside its program folder).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <functional>

// `copiar` makes each file's copy (from, to); QFile::copy when empty.
inline bool CopiarArbol(const QString& origen, const QString& destino,
                        const std::function<bool(const QString&, const QString&)>& copiar = {})
{
    const QDir desde(origen);
    bool todo = QDir().mkpath(destino);
    QDirIterator it(origen, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        const QString copia = QDir(destino).filePath(desde.relativeFilePath(ruta));
        todo = (it.fileInfo().isDir() ? QDir().mkpath(copia) : copiar ? copiar(ruta, copia) : QFile::copy(ruta, copia))
               && todo;
    }
    return todo;
}

// A program folder's data folder and settings (Dornavel.ini) set aside in
// the folder `copia`, as they stand (what `copia` held goes), and put back
// in their place from it.
inline bool ApartarDatos(const QString& programa, const QString& copia)
{
    QDir(copia).removeRecursively();
    const QDir carpeta(programa);
    return CopiarArbol(carpeta.filePath(QStringLiteral("data")), copia + QStringLiteral("/data"))
           && QFile::copy(carpeta.filePath(QStringLiteral("Dornavel.ini")), copia + QStringLiteral("/Dornavel.ini"));
}
inline bool ReponerDatos(const QString& programa, const QString& copia)
{
    const QDir carpeta(programa);
    QDir(carpeta.filePath(QStringLiteral("data"))).removeRecursively();
    QFile::remove(carpeta.filePath(QStringLiteral("Dornavel.ini")));
    return CopiarArbol(copia + QStringLiteral("/data"), carpeta.filePath(QStringLiteral("data")))
           && QFile::copy(copia + QStringLiteral("/Dornavel.ini"), carpeta.filePath(QStringLiteral("Dornavel.ini")));
}
