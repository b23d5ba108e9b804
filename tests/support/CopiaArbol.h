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
