/*
 * Derives a local socket name from a program folder and exchanges one line each way over that
 * socket. The listening side opens it in Escuchar and serves each connection in NuevaConexion:
 * read a line, run a handler, write a line, close. The sending side is AvisarInstanciaEnMarcha,
 * content once a connection is made, or EnviarOrden, which waits for the text. Both sides meet
 * because the name comes from NombreServidor.
 */
#include "InstanciaUnica.h"

#include "Controles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr char kMostrar[] = "mostrar";
// Longest order read from a connection; a longer line is dropped.
constexpr qint64 kLargoOrden = 256;

} // namespace

TInstanciaUnica::TInstanciaUnica(const QString& carpetaPrograma, QObject* parent)
    : QObject(parent), nombre_(NombreServidor(carpetaPrograma))
{
}

TInstanciaUnica::~TInstanciaUnica() = default;

QString TInstanciaUnica::NombreServidor(const QString& carpetaPrograma)
{
    // The canonical path resolves links, so different routes to one folder give the same name. It
    // is empty for a folder that does not exist, hence the fallback.
    QString carpeta = QFileInfo(carpetaPrograma).canonicalFilePath();
    if (carpeta.isEmpty())
        carpeta = QDir::cleanPath(QDir(carpetaPrograma).absolutePath());
    const QByteArray clave = (QDir::homePath() + QLatin1Char('\n') + carpeta).toUtf8();
    // Hashing gives a name of fixed length with no path separators: 9 characters of prefix plus 20
    // hex digits.
    const QByteArray resumen = QCryptographicHash::hash(clave, QCryptographicHash::Sha256).toHex().left(20);
    return QStringLiteral("Dornavel-") + QString::fromLatin1(resumen);
}

QByteArray TInstanciaUnica::EnviarOrden(const QString& carpetaPrograma, const QByteArray& orden, int esperaMs)
{
    QLocalSocket socket;
    socket.connectToServer(NombreServidor(carpetaPrograma));
    if (!socket.waitForConnected(esperaMs))
        return QByteArray();
    socket.write(orden + '\n');
    if (!socket.waitForBytesWritten(esperaMs))
        return QByteArray();
    QByteArray respuesta;
    // The reply may come in pieces. The time limit starts again for each piece, so the whole wait
    // can exceed esperaMs.
    while (!respuesta.contains('\n')) {
        if (!socket.waitForReadyRead(esperaMs))
            break;
        respuesta += socket.readAll();
    }
    socket.disconnectFromServer();
    const qsizetype fin = respuesta.indexOf('\n');
    // A reply cut off before its newline counts as none; an empty answer looks the same to the
    // caller.
    return fin < 0 ? QByteArray() : respuesta.left(fin);
}

bool TInstanciaUnica::AvisarInstanciaEnMarcha(int esperaMs) const
{
    QLocalSocket socket;
    socket.connectToServer(nombre_);
    if (!socket.waitForConnected(esperaMs))
        return false;
    socket.write(QByteArray(kMostrar) + '\n');
    socket.waitForBytesWritten(esperaMs);
    socket.waitForReadyRead(esperaMs);
    socket.disconnectFromServer();
    return true;
}

bool TInstanciaUnica::Escuchar()
{
    servidor_ = new QLocalServer(this);
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!servidor_->listen(nombre_)) {
        // A socket file left by an instance that ended without closing it.
        QLocalServer::removeServer(nombre_);
        if (!servidor_->listen(nombre_))
            return false;
    }
    connect(servidor_, &QLocalServer::newConnection, this, &TInstanciaUnica::NuevaConexion);
    return true;
}

void TInstanciaUnica::NuevaConexion()
{
    while (QLocalSocket* socket = servidor_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // readyRead can fire on part of a line; returning leaves the bytes buffered until the
            // rest arrives.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kLargoOrden)
                    socket->abort();
                return;
            }
            const QByteArray orden = socket->readLine(kLargoOrden).trimmed();
            QByteArray respuesta;
            if (orden == kMostrar) {
                EjecutarManejador(OnMostrar);
            } else if (OnOrden) {
                EjecutarManejador([&] { respuesta = OnOrden(orden); });
            }
            // The newline ends the reply, so one inside the text would make EnviarOrden cut it
            // short.
            respuesta.replace('\n', ' ');
            socket->write(respuesta + '\n');
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}
