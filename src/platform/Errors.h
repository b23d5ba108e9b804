#pragma once
// The exception family of the program. Every error carries one readable
// message; callers that catch them show or log `Message()`.

#include <QString>
#include <stdexcept>

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const noexcept { return message_; }

private:
    QString message_;
};

// A text that should hold a number, a date or hexadecimal digits does not.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file could not be opened, read or written. `Codigo` is the system's
// error number where the failure's cause is known (ENOSPC: the disk is
// full), else 0.
class EInOutError : public Exception {
public:
    explicit EInOutError(const QString& message, int codigo = 0) : Exception(message), codigo_(codigo) {}
    int Codigo() const noexcept { return codigo_; }

private:
    int codigo_ = 0;
};

// The message of the exception being handled: call it inside a catch block
// only. Empty for an exception that carries none.
inline QString MensajeExcepcionActual()
{
    try {
        throw;
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString();
    }
}
