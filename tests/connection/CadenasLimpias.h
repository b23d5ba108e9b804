#pragma once
// The clean chains of the download tests kept in a folder: the data folder
// and the settings as clean downloads of some of the stand-in's weeks, one
// after another, leave them (week 1; weeks 1 and 2; weeks 1 and 3...), and
// every file of the data folder as the tests compare it. A week's download
// costs seconds, so each chain is laid out once and the cases start from
// copies of it (PruebaSemanas).
//
// A chain is tied to the process that made it only through its stand-in's
// address and certificate authority, and the program folder's path, which
// the settings hold: a stored chain's settings hold one text in the place
// of each, and the process that puts the chain back gives them its own. No
// file of the data folder may hold them (storing a chain checks it). The
// access token a download leaves in data/ProxyConfig.dat needs no such
// care: every run of the tests starts by making the stand-in forget its
// tokens and authorising again, so the token a run finds is one its
// stand-in does not know, whichever process stored it.

#include "ApoyoConexion.h"
#include "support/CopiaArbol.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

namespace conexion {

using Archivos = QMap<QString, QByteArray>;

// A chain by its weeks in the order they were downloaded: {1, 2, 3}.
using Semanas = QList<int>;

// Texts of one process (its stand-in's address...) and what a stored
// chain holds in their place.
using Sustituciones = QList<std::pair<QByteArray, QByteArray>>;

// A fingerprint of what lays out a chain besides the tests' own steps: this
// test program (the program's code is linked into it), the stand-in's
// sources and documents, the pristine tables and the shipped language
// files of the source tree, the Qt library, and the stand-in's calendar
// (`calendario`: the weeks it moves the documents to, which change with
// the day). Chains laid out with another fingerprint are not this
// process's to use.
inline QByteArray HuellaCadenas(const QString& calendario)
{
    QCryptographicHash huella(QCryptographicHash::Sha256);
    const auto anadir = [&](const QString& ruta) {
        huella.addData(ruta.toUtf8());
        QFile archivo(ruta);
        if (archivo.open(QIODevice::ReadOnly))
            huella.addData(&archivo);
    };
    anadir(QCoreApplication::applicationFilePath());
    for (const char* carpeta : {"/tools/standin", "/data", "/dist/language"}) {
        QStringList rutas;
        QDirIterator it(QStringLiteral(DORNAVEL_SOURCE_DIR) + QLatin1String(carpeta), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            if (!ruta.contains(QLatin1String("/__pycache__/")))
                rutas << ruta;
        }
        rutas.sort();
        for (const QString& ruta : rutas)
            anadir(ruta);
    }
    huella.addData(QByteArrayView(qVersion()));
    huella.addData(calendario.toUtf8());
    return huella.result().toHex();
}

// A folder of clean chains, one subfolder each ("1-2-3"): the data folder
// and the settings, and the list of the data folder's files (written last,
// so a chain without it was not stored whole).
class AlmacenCadenas {
public:
    explicit AlmacenCadenas(QString carpeta) : carpeta_(std::move(carpeta)) {}

    const QString& Carpeta() const { return carpeta_; }

    bool Tiene(const Semanas& semanas) const { return QFile::exists(Lista(semanas)); }

    // Stores the data folder and the settings of the program folder
    // `programa` as the chain `semanas`, with `archivos`, its data folder's
    // files as read; the texts of `sustituciones` in the settings stored as
    // their stand-ins. The files of the data folder that hold one of those
    // texts, which no chain may hold: stored, when there are none.
    QStringList Guardar(const Semanas& semanas, const QString& programa, const Archivos& archivos,
                        const Sustituciones& sustituciones) const
    {
        QStringList conTextos;
        QDirIterator it(programa + QStringLiteral("data"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            const QByteArray contenido = LeerBytes(ruta);
            for (const auto& [texto, sustituto] : sustituciones)
                if (!texto.isEmpty() && contenido.contains(texto))
                    conTextos << QDir(programa).relativeFilePath(ruta) + QStringLiteral(" holds ")
                                     + QString::fromUtf8(texto);
        }
        if (!conTextos.isEmpty())
            return conTextos;
        const QString cadena = Carpeta(semanas);
        QDir(cadena).removeRecursively();
        QByteArray ajustes = LeerBytes(programa + QStringLiteral("Dornavel.ini"));
        for (const auto& [texto, sustituto] : sustituciones)
            if (!texto.isEmpty())
                ajustes.replace(texto, sustituto);
        QByteArray lista;
        QDataStream salida(&lista, QIODevice::WriteOnly);
        salida << archivos;
        if (!CopiarArbol(programa + QStringLiteral("data"), cadena + QStringLiteral("/data"))
            || !Escribir(cadena + QStringLiteral("/Dornavel.ini"), ajustes) || !Escribir(Lista(semanas), lista))
            return {QStringLiteral("the chain could not be stored in ") + cadena};
        return {};
    }

    // Puts the chain's data folder and settings in place in the program
    // folder `programa`, what stood there gone, the stand-ins of the
    // settings turned into this process's texts.
    bool Reponer(const Semanas& semanas, const QString& programa, const Sustituciones& sustituciones) const
    {
        const QString cadena = Carpeta(semanas);
        QDir(programa + QStringLiteral("data")).removeRecursively();
        QByteArray ajustes = LeerBytes(cadena + QStringLiteral("/Dornavel.ini"));
        for (const auto& [texto, sustituto] : sustituciones)
            if (!texto.isEmpty())
                ajustes.replace(sustituto, texto);
        return Tiene(semanas) && CopiarArbol(cadena + QStringLiteral("/data"), programa + QStringLiteral("data"))
               && Escribir(programa + QStringLiteral("Dornavel.ini"), ajustes);
    }

    // The data folder's files of the chain, as read when it was stored.
    Archivos Leer(const Semanas& semanas) const
    {
        Archivos archivos;
        QDataStream entrada(LeerBytes(Lista(semanas)));
        entrada >> archivos;
        return archivos;
    }

    static QString Nombre(const Semanas& semanas)
    {
        QStringList nombre;
        for (const int semana : semanas)
            nombre << QString::number(semana);
        return nombre.join(QLatin1Char('-'));
    }

private:
    QString Carpeta(const Semanas& semanas) const { return carpeta_ + QLatin1Char('/') + Nombre(semanas); }
    QString Lista(const Semanas& semanas) const { return Carpeta(semanas) + QStringLiteral("/archivos"); }

    static bool Escribir(const QString& ruta, const QByteArray& contenido)
    {
        QFile archivo(ruta);
        return archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) && archivo.write(contenido) == contenido.size();
    }

    QString carpeta_;
};

} // namespace conexion
