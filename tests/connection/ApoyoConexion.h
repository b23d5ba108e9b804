#pragma once
// Helpers of the connection tests: the CHPP stand-in (support/StandIn.h)
// and the authorisation walked through its pages.

#include "chpp/AuthParametersUnit.h"
#include "chpp/UConectar.h"
#include "support/AutorizacionStandIn.h"
#include "support/StandIn.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <ostream>
#include <utility>

// Failures show texts as text.
inline void PrintTo(const QString& texto, std::ostream* salida)
{
    *salida << '"' << texto.toStdString() << '"';
}

namespace conexion {

inline QByteArray LeerBytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under a program's data folder by its path, to compare what two
// downloads left. The players snapshots are named by the minute of their
// download: they go by their order instead, and their list, which shows
// those times, is left out, so two runs compare the same whenever the clock
// turns a minute. The proxy settings are no download's.
inline QMap<QString, QByteArray> ArchivosDeDatos(const QString& data)
{
    QMap<QString, QByteArray> archivos;
    const QDir raiz(data);
    const auto recorrer = [&](const auto& self, const QDir& dir) -> void {
        const QFileInfoList entradas = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        int instantanea = 0;
        for (const QFileInfo& info : entradas) {
            const QString ruta = raiz.relativeFilePath(info.filePath());
            if (info.isDir())
                self(self, QDir(info.filePath()));
            else if (ruta.startsWith(QLatin1String("Xml/Players/players_")))
                archivos[QStringLiteral("Xml/Players/snapshot %1").arg(++instantanea)] = LeerBytes(info.filePath());
            else if (info.fileName() != QLatin1String("ProxyConfig.dat")
                     && info.fileName() != QLatin1String("PlayersFilesList.dat"))
                archivos[ruta] = LeerBytes(info.filePath());
        }
    };
    recorrer(recorrer, raiz);
    // The mark of a download cut off names its snapshot, whose name carries
    // the minute: it is compared by the snapshot's place instead.
    const QString marca = QStringLiteral("Xml/Players/pending.txt");
    if (archivos.contains(marca)) {
        const QStringList fotos = QDir(data + QStringLiteral("/Xml/Players"))
                                      .entryList({QStringLiteral("players_*.xml")}, QDir::Files, QDir::Name);
        const qsizetype lugar = fotos.indexOf(QString::fromUtf8(archivos.value(marca)).trimmed());
        archivos[marca] = lugar < 0 ? "names no snapshot: " + archivos.value(marca)
                                    : QByteArray("snapshot ") + QByteArray::number(lugar + 1);
    }
    return archivos;
}

// Whether a file of the data folder (`ruta`, relative to it or to the
// program folder) holds the same in two folders (`limpio`, `hecho`). The
// documents that a later download than the one `limpio` is of fetched
// again (`tardios`: the documents of a match, its details and line-ups
// under <team>/Matches/, named by the match's id; or a document's path in
// the data folder) come with that week's fetch moment: they differ in their
// root's FetchedDate only.
inline bool MismoArchivoDeDatos(const QString& ruta, const QByteArray& limpio, const QByteArray& hecho,
                                const QStringList& tardios = {})
{
    if (limpio == hecho)
        return true;
    const QString nombre = QFileInfo(ruta).fileName();
    const bool partido = ruta.contains(QLatin1String("/Matches/"));
    bool tardio = false;
    for (const QString& t : tardios)
        tardio = tardio || ruta == t || ruta.endsWith(QLatin1Char('/') + t)
                 || (partido && (nombre == t + QLatin1String(".xml") || nombre.startsWith(t + QLatin1Char('_'))));
    static const QRegularExpression fecha(QStringLiteral("<FetchedDate>[^<]*</FetchedDate>"));
    return tardio && QString::fromUtf8(limpio).remove(fecha) == QString::fromUtf8(hecho).remove(fecha);
}

// The transfer histories of the stand-in's purchase of week 2, which a
// later download that completes week 2 may fetch again.
inline const QStringList kTraspasosDeLaCompra{QStringLiteral("Xml/transfersHistory.xml"),
                                              QStringLiteral("Xml/transferHistoryPlayer.xml")};

// The stand-in serves its weeks within a minute, which would give two weeks'
// players snapshots one name: after a download the snapshots so far move a
// week back, as if that download had been a week ago. The marks that name a
// snapshot follow its new name, so the next download still finds it. False
// when one could not be moved.
inline bool AtrasarInstantaneas(const QString& data)
{
    const QDir fotos(data + QStringLiteral("/Xml/Players"));
    // The marks that name a snapshot: the one of a download cut off, and
    // the one of a download that left its week to redo (kept beside the
    // documents kept for that redo).
    QList<std::pair<QString, QString>> marcas;
    for (const QString& ruta : {fotos.filePath(QStringLiteral("pending.txt")),
                                data + QStringLiteral("/Xml/Previous/snapshot.txt")}) {
        QFile marca(ruta);
        if (marca.open(QIODevice::ReadOnly))
            marcas.append({ruta, QString::fromUtf8(marca.readAll()).trimmed()});
    }
    bool todas = true;
    for (const QString& foto : fotos.entryList({QStringLiteral("players_*.xml")}, QDir::Files, QDir::Name)) {
        const QDateTime momento = QDateTime::fromString(foto.mid(8, 12), QStringLiteral("yyyyMMddHHmm"));
        const QString nuevo = QStringLiteral("players_") + momento.addDays(-7).toString(QStringLiteral("yyyyMMddHHmm"))
                              + QStringLiteral(".xml");
        todas = momento.isValid() && QFile::rename(fotos.filePath(foto), fotos.filePath(nuevo)) && todas;
        for (const auto& [ruta, nombre] : marcas) {
            if (foto != nombre)
                continue;
            QFile marca(ruta);
            todas = marca.open(QIODevice::WriteOnly | QIODevice::Truncate) && marca.write(nuevo.toUtf8()) == nuevo.size()
                    && todas;
        }
    }
    return todas;
}

// A table file's lines without the cells of one column (the file holds
// four heading lines, then one cell a line, row after row).
inline QByteArray SinColumna(const QByteArray& tabla, int columnas, int columna)
{
    const QList<QByteArray> lineas = tabla.split('\n');
    QByteArray resto;
    for (qsizetype i = 0; i < lineas.size(); ++i)
        if (i < 4 || (i - 4) % columnas != columna)
            resto += lineas[i] + '\n';
    return resto;
}

} // namespace conexion
