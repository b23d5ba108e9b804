#pragma once
// One running instance per program folder. The first start listens on a
// local socket whose name is derived from the program folder (and the
// user's home, so two users never meet); a later start finds it, asks it to
// show its window and ends.
//
// The socket takes one short order per connection, a line of text, and
// answers with one line (possibly empty) before closing:
//   "mostrar"   bring the window to the front (a second start sends it);
//   anything else is handed to OnOrden, whose text is the answer.
// The socket is created for the current user only.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

class TInstanciaUnica : public QObject {
    Q_OBJECT
public:
    explicit TInstanciaUnica(const QString& carpetaPrograma, QObject* parent = nullptr);
    ~TInstanciaUnica() override;

    // The socket name of a program folder.
    static QString NombreServidor(const QString& carpetaPrograma);

    // Asks a running instance of this folder to show its window. True when
    // one answered: this start should then end.
    bool AvisarInstanciaEnMarcha(int esperaMs = 2000) const;
    // Starts listening (a socket left by an instance that died is removed
    // first). False when the socket cannot be opened; the program then runs
    // without the check.
    bool Escuchar();

    // Sends an order to the instance of a folder and returns its answer;
    // empty when none answered within the time.
    static QByteArray EnviarOrden(const QString& carpetaPrograma, const QByteArray& orden, int esperaMs = 2000);

    const QString& Nombre() const { return nombre_; }

    std::function<void()> OnMostrar;
    std::function<QByteArray(const QByteArray& orden)> OnOrden;

private:
    void NuevaConexion();

    QString nombre_;
    QLocalServer* servidor_ = nullptr;
};
