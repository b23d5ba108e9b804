#pragma once
// Helpers of the National team tests: a program folder that reads the
// shipped language files, and small documents shaped like the game's.

#include "support/ProgramFolder.h"

#include <QFile>
#include <QString>

namespace seleccion {

inline QByteArray LeerBytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts the shipped English and Spanish files into the folder and opens it
// with the language of that name ("English" or "Español").
inline void UsarIdiomaDistribuido(CarpetaProgramaTemporal& carpeta, const QString& idioma,
                                  const QByteArray& otrosAjustes = QByteArray())
{
    for (const char* archivo : {"English.lng", "Espanol.lng"})
        carpeta.Escribir(QStringLiteral("language/") + QLatin1String(archivo),
                         LeerBytes(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + QLatin1String(archivo)));
    carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                     "[Opciones]\r\nLanguage=" + idioma.toUtf8() + "\r\nFactorMoneda=1\r\n" + otrosAjustes);
    carpeta.Reabrir();
}

// A document of the game: the root and the given body.
inline QByteArray Documento(const char* cuerpo)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData>\r\n") + cuerpo
           + "</HattrickData>\r\n";
}

} // namespace seleccion
