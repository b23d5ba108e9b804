#pragma once
// Tarsimo's connection to the statistics database (MariaDB or MySQL), over
// the MariaDB client library.
//
// Every statement is prepared and every value is bound: nothing read from a
// table or a file becomes part of a statement's text. The connection has a
// connect time-out and read and write time-outs, and uses TLS (with the
// server's certificate and host name verified) when the settings ask for it.
//
// The password lives only in the settings given to Conectar; no error text
// of this class contains it.

#include <QString>

#include <array>

namespace Tarsimo {

struct AjustesBaseDatos {
    QString servidor;
    QString baseDatos;
    QString usuario;
    QString clave;
    // 0: the client library's default port (3306).
    unsigned puerto = 0;
    // TLS required, with the server's certificate and host name verified.
    bool tls = false;
    // Certificate authorities (PEM file) for the TLS check; empty: the
    // system's store.
    QString certificadoCA;
    // Seconds; 0 leaves the library's default.
    unsigned tiempoConexion = 15;
    unsigned tiempoLectura = 60;
    unsigned tiempoEscritura = 60;
};

// One row of `transfersIn`, its values already checked.
struct FilaTransferencia {
    QString id;     // row id: the transfer date's Unix time and the player code
    QString semana; // season-week "SS-WW"
    qint64 precio = 0; // krona
    int edad = 0;
    QString tipo;   // player-type key
    // form, experience, stamina, playmaking, winger, scoring, keeper,
    // passing, defending, set pieces
    std::array<int, 10> niveles{};
    int situacion = 1;
};

class ConexionEstadisticas {
public:
    ConexionEstadisticas();
    ~ConexionEstadisticas();
    ConexionEstadisticas(const ConexionEstadisticas&) = delete;
    ConexionEstadisticas& operator=(const ConexionEstadisticas&) = delete;

    // Opens the connection; false with Error() set when it fails.
    bool Conectar(const AjustesBaseDatos& ajustes);
    bool Conectada() const { return conexion_ != nullptr; }

    // The `message` of the `version` row of that id into `mensaje` (empty
    // when there is no such row); false with Error() set when the query
    // fails.
    bool MensajeVersion(const QString& version, QString& mensaje);

    enum class Insercion {
        Aceptada,  // the row is in the table now
        Duplicada, // the table already holds a row of that id
        Fallida,   // refused or not sent; Error() says why
    };
    Insercion InsertarTransferencia(const FilaTransferencia& fila);
    // The inserts between these two reach the table together: a connection
    // that ends before the commit (the program stopped or killed part-way)
    // leaves none of them. False with Error() set when the server refuses.
    bool IniciarTransaccion();
    bool ConfirmarTransaccion();

    // The last error, without the password.
    const QString& Error() const { return error_; }
    // The cipher of the connection's TLS session; empty without TLS.
    QString CifradoTLS() const;

    void Cerrar();

private:
    void FijarError(const QString& texto);
    bool PrepararInsercion();

    void* conexion_ = nullptr;  // MYSQL*
    void* insercion_ = nullptr; // MYSQL_STMT* of the insert, prepared once
    QString clave_;             // only to keep it out of error texts
    QString error_;
};

} // namespace Tarsimo
