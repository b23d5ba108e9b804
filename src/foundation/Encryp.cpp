#include "Encryp.h"

#include "UGlobal.h"
#include "platform/Errors.h"
#include "platform/TextCodec.h"

#include <QRandomGenerator>

namespace {

const QString kClaveIncorporada = QStringLiteral("Vkeshorn");
QString g_clave;

const char kHex[] = "0123456789ABCDEF";


// The value of the (up to) two hexadecimal digits from position p on.
int LeerPar(const QByteArray& h, qsizetype p)
{
    const QByteArray par = h.mid(p, 2);
    if (par.isEmpty())
        throw EConvertError(QStringLiteral("'$' is not a valid integer value"));
    int valor = 0;
    for (char c : par) {
        const int d = ValorDigito(QLatin1Char(c), 16);
        if (d < 0)
            throw EConvertError(QStringLiteral("'$%1' is not a valid integer value").arg(QString::fromLatin1(par)));
        valor = valor * 16 + d;
    }
    return valor;
}

// Key position: 1, 2, ..., L, 1, 2, ... (0-based index returned).
struct Posicion {
    explicit Posicion(qsizetype longitud) : l(longitud) {}
    qsizetype Avanzar()
    {
        i = i < l ? i + 1 : 1;
        return i - 1;
    }
    qsizetype l;
    qsizetype i = 0;
};

} // namespace

QByteArray TVeskEncryption::ConvertBytes(const QByteArray& texto, const QByteArray& clave, bool cifrar)
{
    QByteArray salida;
    Posicion pos(clave.size());
    auto k = [&]() -> int { return clave.isEmpty() ? 0 : quint8(clave[pos.Avanzar()]); };
    if (cifrar) {
        salida.reserve(2 * (texto.size() + 1));
        int c = int(QRandomGenerator::global()->bounded(256));
        auto hex2 = [&](int x) {
            salida.append(kHex[(x >> 4) & 0xF]);
            salida.append(kHex[x & 0xF]);
        };
        hex2(c);
        for (char byte : texto) {
            const int b = quint8(byte);
            c = ((c + b) % 255) ^ k();
            hex2(c);
        }
        return salida;
    }
    salida.reserve(texto.size() / 2);
    int c = LeerPar(texto, 0);
    qsizetype p = 2; // 0-based start of the next pair
    do {
        const int d = LeerPar(texto, p);
        const int e = d ^ k();
        salida.append(char(c < e ? e - c : e - c + 255));
        c = d;
        p += 2;
    } while (p < texto.size() - 1);
    return salida;
}

QString TVeskEncryption::Convert(const QString& texto, const QString& clave, bool cifrar)
{
    const QByteArray resultado = ConvertBytes(texto.toUtf8(), clave.toUtf8(), cifrar);
    return cifrar ? QString::fromLatin1(resultado) : TextoUtf8(resultado);
}

void TVeskEncryption::Execute()
{
    if (input_.isEmpty())
        SetOutput(QString());
    else
        SetOutput(Convert(input_, key_, action_ == TActionType::atEncryption));
}

QString ClaveCifradoIncorporada()
{
    return kClaveIncorporada;
}

QString ClaveCifrado()
{
    return g_clave.isEmpty() ? kClaveIncorporada : g_clave;
}

void EstablecerClaveCifrado(const QString& clave)
{
    g_clave = clave;
}
