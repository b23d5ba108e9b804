#pragma once
// The statistics database of scripts/with-mariadb.sh, through its command
// line client, for the tests that cannot link the database library; the
// test holds the lock the other database tests take for its whole run.

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

#include <memory>

class BaseDatosCliente {
public:
    // False outside scripts/with-mariadb.sh or without the client.
    bool Disponible() const { return !puerto_.isEmpty() && !cliente_.isEmpty(); }
    explicit BaseDatosCliente()
        : puerto_(qEnvironmentVariable("DORNAVEL_TEST_DB_PORT")),
          cliente_(QStandardPaths::findExecutable(QStringLiteral("mariadb")))
    {
        if (cliente_.isEmpty())
            cliente_ = QStandardPaths::findExecutable(QStringLiteral("mysql"));
        if (!Disponible())
            return;
        cerrojo_ = std::make_unique<QLockFile>(QDir::tempPath() + QStringLiteral("/dornavel-test-db-") + puerto_
                                               + QStringLiteral(".lock"));
        cerrojo_->setStaleLockTime(0);
        EXPECT_TRUE(cerrojo_->tryLock(10 * 60 * 1000));
    }
    // The output of one statement run as the administrator (the password
    // goes through the environment, never the command line).
    QString Sql(const QString& sentencia) const
    {
        QProcess p;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("MYSQL_PWD"), qEnvironmentVariable("DORNAVEL_TEST_DB_ADMIN_PASSWORD"));
        p.setProcessEnvironment(entorno);
        p.start(cliente_, {QStringLiteral("--no-defaults"), QStringLiteral("--skip-ssl"), QStringLiteral("-h"), qEnvironmentVariable("DORNAVEL_TEST_DB_HOST"),
                           QStringLiteral("-P"), puerto_, QStringLiteral("-u"),
                           qEnvironmentVariable("DORNAVEL_TEST_DB_ADMIN_USER"), QStringLiteral("-N"), QStringLiteral("-B"),
                           qEnvironmentVariable("DORNAVEL_TEST_DB_NAME"), QStringLiteral("-e"), sentencia});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // Back to the start state: no transfers, the version row accepting.
    void Reiniciar() const
    {
        Sql(QStringLiteral("DELETE FROM transfersIn"));
        Sql(QStringLiteral("DROP TRIGGER IF EXISTS rechazar_precio"));
        Sql(QStringLiteral("DELETE FROM version"));
        Sql(QStringLiteral("INSERT INTO version (id, message) VALUES ('%1', 'Tarsimo')")
                .arg(qEnvironmentVariable("DORNAVEL_TEST_DB_VERSION")));
    }

private:
    QString puerto_;
    QString cliente_;
    std::unique_ptr<QLockFile> cerrojo_;
};
