// Writes the statistics-database connection file of a Tarsimo folder from
// the throw-away server that scripts/with-mariadb.sh starts, so the demo's
// Tarsimo uploads to a real database. The server, database, account and
// password come from that script's environment (DORNAVEL_TEST_DB_HOST,
// _NAME, _USER, _PASSWORD); nothing is printed but what failed.
//
//     conexion_demo TARSIMO_FOLDER

#include "foundation/IxoStringGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication aplicacion(argc, argv);
    if (argc != 2) {
        std::fputs("usage: conexion_demo TARSIMO_FOLDER\n", stderr);
        return 2;
    }
    const QString valores[] = {qEnvironmentVariable("DORNAVEL_TEST_DB_HOST"),
                               qEnvironmentVariable("DORNAVEL_TEST_DB_NAME"),
                               qEnvironmentVariable("DORNAVEL_TEST_DB_USER"),
                               qEnvironmentVariable("DORNAVEL_TEST_DB_PASSWORD"), QStringLiteral("1")};
    for (const QString& valor : valores)
        if (valor.isEmpty()) {
            std::fputs("conexion_demo: the database variables of scripts/with-mariadb.sh are not set\n", stderr);
            return 1;
        }
    const QString carpeta = QDir(QString::fromLocal8Bit(argv[1])).absoluteFilePath(QStringLiteral("data"));
    if (!QDir().mkpath(carpeta)) {
        std::fputs("conexion_demo: the Tarsimo folder cannot be written\n", stderr);
        return 1;
    }
    try {
        TIxoStringGrid conexion(1, 5, 0, 0);
        conexion.Encryption = true;
        for (int fila = 0; fila < 5; ++fila)
            conexion.SetCells(0, fila, valores[fila]);
        conexion.Filename = carpeta + QStringLiteral("/Conn.dat");
        conexion.SaveToFile();
        // It holds a password: the owner alone reads it.
        QFile::setPermissions(conexion.Filename, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } catch (...) {
        std::fputs("conexion_demo: the connection file could not be written\n", stderr);
        return 1;
    }
    return 0;
}
