/*
 * Opens one connection through the MariaDB client library, reads the message stored for a version
 * and inserts transfer rows. Conectar has to succeed first; until then the query, insert and
 * transaction methods return a failure with an error text. The insert statement is prepared at the
 * first row and reused until Cerrar, and rows sent between IniciarTransaccion and
 * ConfirmarTransaccion become lasting at the commit. Failures go through FijarError, which masks
 * the password before Error() shows the text.
 */
#include "BaseDatosEstadisticas.h"

#include <mysql.h>

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Tarsimo {

namespace {

constexpr unsigned kErrorClaveDuplicada = 1062; // ER_DUP_ENTRY

// The header holds the handles as void*, so code that includes it does not need the library's
// types; the casts back are made here.
MYSQL* Mysql(void* p)
{
    return static_cast<MYSQL*>(p);
}

MYSQL_STMT* Sentencia(void* p)
{
    return static_cast<MYSQL_STMT*>(p);
}

// A bound text parameter: the bytes stay alive as long as the binding.
struct Texto {
    QByteArray bytes;
    // A member and not a temporary, because the binding stores its address and the library reads
    // the length through it at execution.
    unsigned long largo = 0;

    explicit Texto(const QString& texto) : bytes(texto.toUtf8()), largo((unsigned long)bytes.size()) {}

    // Leaves pointers into this object in the binding, so the object must neither move nor die
    // before the statement has run.
    void Enlazar(MYSQL_BIND& bind)
    {
        bind.buffer_type = MYSQL_TYPE_STRING;
        bind.buffer = bytes.data();
        bind.buffer_length = largo;
        bind.length = &largo;
    }
};

// Stores the address of valor, not its value: the caller's variable has to live until execution.
// The type needs a full 64-bit variable, which is why callers copy their int fields into long long
// first.
void EnlazarEntero(MYSQL_BIND& bind, long long& valor)
{
    bind.buffer_type = MYSQL_TYPE_LONGLONG;
    bind.buffer = &valor;
}

} // namespace

ConexionEstadisticas::ConexionEstadisticas() = default;

ConexionEstadisticas::~ConexionEstadisticas()
{
    Cerrar();
}

void ConexionEstadisticas::Cerrar()
{
    // The statement goes before the connection it belongs to. Nulling both handles makes a second
    // call do nothing and lets Conectar start afresh; error_ is left alone, so it can still be
    // read after closing.
    if (insercion_) {
        mysql_stmt_close(Sentencia(insercion_));
        insercion_ = nullptr;
    }
    if (conexion_) {
        mysql_close(Mysql(conexion_));
        conexion_ = nullptr;
    }
}

void ConexionEstadisticas::FijarError(const QString& texto)
{
    error_ = texto;
    // An empty password is not searched for: QString::replace with an empty pattern matches
    // between all characters and would fill the message with asterisks.
    if (!clave_.isEmpty())
        error_.replace(clave_, QStringLiteral("****"));
}

bool ConexionEstadisticas::Conectar(const AjustesBaseDatos& ajustes)
{
    // Also drops the prepared insert, which is bound to the old connection and could not run on a
    // new one.
    Cerrar();
    // Stored before anything can fail, so that FijarError can mask it in the messages of this
    // attempt.
    clave_ = ajustes.clave;
    error_.clear();
    if (ajustes.servidor.trimmed().isEmpty()) {
        // An empty host would make the library try the local server's socket.
        FijarError(QStringLiteral("No database server is configured."));
        return false;
    }

    // Until the handle is stored in conexion_, Cerrar does not know it, so a failure below has to
    // close it here. Options are set between this call and mysql_real_connect because they take
    // effect while connecting.
    MYSQL* mysql = mysql_init(nullptr);
    if (!mysql) {
        FijarError(QStringLiteral("The database client could not be started."));
        return false;
    }
    if (ajustes.tiempoConexion > 0)
        mysql_optionsv(mysql, MYSQL_OPT_CONNECT_TIMEOUT, &ajustes.tiempoConexion);
    if (ajustes.tiempoLectura > 0)
        mysql_optionsv(mysql, MYSQL_OPT_READ_TIMEOUT, &ajustes.tiempoLectura);
    if (ajustes.tiempoEscritura > 0)
        mysql_optionsv(mysql, MYSQL_OPT_WRITE_TIMEOUT, &ajustes.tiempoEscritura);
    // Matches the UTF-8 bytes that Texto binds and the fromUtf8 calls that read answers.
    mysql_optionsv(mysql, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    const my_bool no = 0;
    mysql_optionsv(mysql, MYSQL_OPT_LOCAL_INFILE, &no);
    const QByteArray ca = ajustes.certificadoCA.toLocal8Bit();
    if (ajustes.tls) {
        const my_bool si = 1;
        mysql_optionsv(mysql, MYSQL_OPT_SSL_ENFORCE, &si);
        mysql_optionsv(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &si);
        if (!ca.isEmpty())
            mysql_optionsv(mysql, MYSQL_OPT_SSL_CA, ca.constData());
    }

    const QByteArray servidor = ajustes.servidor.trimmed().toUtf8();
    const QByteArray usuario = ajustes.usuario.toUtf8();
    const QByteArray clave = ajustes.clave.toUtf8();
    const QByteArray base = ajustes.baseDatos.toUtf8();
    // An empty database name is passed as null, which selects no default database, and port 0 lets
    // the library choose its own.
    if (!mysql_real_connect(mysql, servidor.constData(), usuario.constData(), clave.constData(),
                            base.isEmpty() ? nullptr : base.constData(), ajustes.puerto, nullptr, 0)) {
        // The text is read before mysql_close, which frees the handle that holds it.
        FijarError(QString::fromUtf8(mysql_error(mysql)));
        mysql_close(mysql);
        return false;
    }
    conexion_ = mysql;
    return true;
}

QString ConexionEstadisticas::CifradoTLS() const
{
    if (!conexion_)
        return QString();
    const char* cifrado = mysql_get_ssl_cipher(Mysql(conexion_));
    return cifrado ? QString::fromUtf8(cifrado) : QString();
}

bool ConexionEstadisticas::MensajeVersion(const QString& version, QString& mensaje)
{
    mensaje.clear();
    if (!conexion_) {
        FijarError(QStringLiteral("Not connected to the database."));
        return false;
    }
    MYSQL_STMT* stmt = mysql_stmt_init(Mysql(conexion_));
    if (!stmt) {
        FijarError(QString::fromUtf8(mysql_error(Mysql(conexion_))));
        return false;
    }
    // Closes the statement on every return below. FijarError has copied the statement's error text
    // by the time this destructor runs.
    struct Cierre {
        MYSQL_STMT* s;
        ~Cierre() { mysql_stmt_close(s); }
    } cierre{stmt};

    static const char kConsulta[] = "SELECT message FROM version WHERE id = ?";
    if (mysql_stmt_prepare(stmt, kConsulta, sizeof(kConsulta) - 1) != 0) {
        FijarError(QString::fromUtf8(mysql_stmt_error(stmt)));
        return false;
    }
    Texto id(version);
    MYSQL_BIND parametro;
    // Zeroed because the fields not set afterwards, such as the null flag and the unsigned flag,
    // are read by the library as well.
    std::memset(&parametro, 0, sizeof parametro);
    id.Enlazar(parametro);
    if (mysql_stmt_bind_param(stmt, &parametro) != 0 || mysql_stmt_execute(stmt) != 0) {
        FijarError(QString::fromUtf8(mysql_stmt_error(stmt)));
        return false;
    }

    std::vector<char> buffer(1024);
    unsigned long largo = 0;
    my_bool nulo = 0;
    MYSQL_BIND resultado;
    std::memset(&resultado, 0, sizeof resultado);
    resultado.buffer_type = MYSQL_TYPE_STRING;
    resultado.buffer = buffer.data();
    resultado.buffer_length = (unsigned long)buffer.size();
    resultado.length = &largo;
    resultado.is_null = &nulo;
    if (mysql_stmt_bind_result(stmt, &resultado) != 0) {
        FijarError(QString::fromUtf8(mysql_stmt_error(stmt)));
        return false;
    }
    // Fetches one row at most. An answer of 1 is an error; when there is no row, neither test
    // below applies and the method returns true with mensaje still empty.
    const int estado = mysql_stmt_fetch(stmt);
    if (estado == 1) {
        FijarError(QString::fromUtf8(mysql_stmt_error(stmt)));
        return false;
    }
    if (estado == 0 && !nulo)
        mensaje = QString::fromUtf8(buffer.data(), qsizetype(std::min<unsigned long>(largo, (unsigned long)buffer.size())));
    // A longer message (MYSQL_DATA_TRUNCATED) is cut, and so never "Tarsimo".
    if (estado == MYSQL_DATA_TRUNCATED)
        mensaje = QString::fromUtf8(buffer.data(), qsizetype(buffer.size())) + QStringLiteral("...");
    return true;
}

// Expects an open connection, which InsertarTransferencia checks before calling. A failed
// preparation leaves insercion_ null, so the next row tries again.
bool ConexionEstadisticas::PrepararInsercion()
{
    if (insercion_)
        return true;
    MYSQL_STMT* stmt = mysql_stmt_init(Mysql(conexion_));
    if (!stmt) {
        FijarError(QString::fromUtf8(mysql_error(Mysql(conexion_))));
        return false;
    }
    // The column order is tied to the indexes of binds in InsertarTransferencia: a column moved
    // here has to move there too.
    static const char kInsercion[] =
        "INSERT INTO transfersIn (id,week,price,age,type,fo,ex,co,ju,la,an,po,pa,de,bp,situation) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    if (mysql_stmt_prepare(stmt, kInsercion, sizeof(kInsercion) - 1) != 0) {
        FijarError(QString::fromUtf8(mysql_stmt_error(stmt)));
        mysql_stmt_close(stmt);
        return false;
    }
    insercion_ = stmt;
    return true;
}

ConexionEstadisticas::Insercion ConexionEstadisticas::InsertarTransferencia(const FilaTransferencia& fila)
{
    if (!conexion_) {
        FijarError(QStringLiteral("Not connected to the database."));
        return Insercion::Fallida;
    }
    if (!PrepararInsercion())
        return Insercion::Fallida;
    MYSQL_STMT* stmt = Sentencia(insercion_);

    // These locals own the bytes and numbers that the bindings point to, and they last until the
    // statement has run. They are new at each call, so the parameters are bound again for each
    // row.
    Texto id(fila.id);
    Texto semana(fila.semana);
    Texto tipo(fila.tipo);
    long long precio = fila.precio;
    long long edad = fila.edad;
    std::array<long long, 10> niveles{};
    for (size_t i = 0; i < niveles.size(); ++i)
        niveles[i] = fila.niveles[i];
    long long situacion = fila.situacion;

    std::array<MYSQL_BIND, 16> binds;
    std::memset(binds.data(), 0, sizeof(MYSQL_BIND) * binds.size());
    id.Enlazar(binds[0]);
    semana.Enlazar(binds[1]);
    EnlazarEntero(binds[2], precio);
    EnlazarEntero(binds[3], edad);
    tipo.Enlazar(binds[4]);
    // The ten levels take bindings 5 to 14, the columns fo to bp, in the order of
    // FilaTransferencia::niveles.
    for (size_t i = 0; i < niveles.size(); ++i)
        EnlazarEntero(binds[5 + i], niveles[i]);
    EnlazarEntero(binds[15], situacion);

    if (mysql_stmt_bind_param(stmt, binds.data()) != 0) {
        FijarError(QString::fromUtf8(mysql_stmt_error(stmt)));
        return Insercion::Fallida;
    }
    if (mysql_stmt_execute(stmt) != 0) {
        // A duplicate key sets the error text too, so callers must go by the returned value and
        // not by whether Error() is empty. An accepted row does not clear an earlier text.
        const unsigned codigo = mysql_stmt_errno(stmt);
        FijarError(QString::fromUtf8(mysql_stmt_error(stmt)));
        return codigo == kErrorClaveDuplicada ? Insercion::Duplicada : Insercion::Fallida;
    }
    return Insercion::Aceptada;
}

bool ConexionEstadisticas::IniciarTransaccion()
{
    if (!conexion_) {
        FijarError(QStringLiteral("Not connected to the database."));
        return false;
    }
    // Switches automatic commits off instead of opening a single transaction. They stay off after
    // ConfirmarTransaccion, so later inserts on this connection need a commit of their own.
    if (mysql_autocommit(Mysql(conexion_), 0) != 0) {
        FijarError(QString::fromUtf8(mysql_error(Mysql(conexion_))));
        return false;
    }
    return true;
}

bool ConexionEstadisticas::ConfirmarTransaccion()
{
    if (!conexion_) {
        FijarError(QStringLiteral("Not connected to the database."));
        return false;
    }
    if (mysql_commit(Mysql(conexion_)) != 0) {
        FijarError(QString::fromUtf8(mysql_error(Mysql(conexion_))));
        return false;
    }
    return true;
}

} // namespace Tarsimo
