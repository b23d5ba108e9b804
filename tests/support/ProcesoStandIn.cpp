#include "support/ProcesoStandIn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString ProcesoStandIn::Python()
{
    const QString hallado = QStringLiteral(DORNAVEL_PYTHON);
    // A build path that has since gone or lost its execute bit falls through to the PATH search.
    if (!hallado.isEmpty() && QFileInfo(hallado).isExecutable())
        return hallado;
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

bool ProcesoStandIn::CrearCertificados(const QString& carpeta)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        return false;
    const QDir d(carpeta);
    const auto ejecutar = [&](const QStringList& argumentos) {
        QProcess p;
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(openssl, argumentos);
        return p.waitForFinished(60000) && p.exitCode() == 0;
    };
    QFile ext(d.filePath(QStringLiteral("ext.cnf")));
    if (!ext.open(QIODevice::WriteOnly) || ext.write("subjectAltName=IP:127.0.0.1\n") < 0)
        return false;
    // Closing flushes the buffered line to disk before openssl, a separate process, reads it
    // through -extfile.
    ext.close();
    // P-256 keys: made in a few milliseconds, where an RSA key takes a
    // quarter of a second.
    const QString ca = d.filePath(QStringLiteral("ca.pem"));
    const QString caClave = d.filePath(QStringLiteral("ca.key"));
    const QString peticion = d.filePath(QStringLiteral("server.csr"));
    // The order matters: the third step signs server.csr with the first step's certificate and
    // key, and && stops at the first failure.
    return ejecutar({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days",
                     "1", "-subj", "/CN=Stand-in CA", "-keyout", caClave, "-out", ca})
           && ejecutar({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-subj",
                        "/CN=127.0.0.1", "-keyout", d.filePath(QStringLiteral("server.key")), "-out", peticion})
           && ejecutar({"x509", "-req", "-in", peticion, "-CA", ca, "-CAkey", caClave, "-CAcreateserial", "-days", "1",
                        "-extfile", ext.fileName(), "-out", d.filePath(QStringLiteral("server.pem"))});
}
