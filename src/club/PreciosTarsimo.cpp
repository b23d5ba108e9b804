/*
 * Reads weekly prices from an ini file and derives weighted averages from them. Abrir must succeed
 * before Lista can find prices; without an open file Lista still answers, working from "0" for
 * each week. Week 1 is the newest, and higher numbers lie further back.
 */
#include "PreciosTarsimo.h"

#include "foundation/UGlobal.h"

#include <QFileInfo>

#include <cmath>

TPreciosTarsimo::Estado TPreciosTarsimo::Abrir(const QString& ruta)
{
    // The former file is dropped first, so a failed opening does not leave Lista answering from
    // old prices.
    archivo_.reset();
    estado_ = Estado::NoExiste;
    if (!QFileInfo(ruta).isFile())
        return estado_;
    auto archivo = std::make_unique<IniFile>(ruta);
    if (archivo->ReadSections().isEmpty()) {
        estado_ = Estado::Danado;
        return estado_;
    }
    archivo_ = std::move(archivo);
    estado_ = Estado::Leido;
    return estado_;
}

TListaPrecios TPreciosTarsimo::Lista(const QString& clave, const QString& edad) const
{
    TListaPrecios lista;
    const QString seccion = clave + QLatin1Char('-') + edad;
    double valor = 0;
    // Runs from the oldest week to the newest so that valor carries over: a blank week 2 takes the
    // value of week 3. A missing key is read as "0" instead.
    for (int n = SemanasPrecios; n >= 1; --n) {
        const QString texto = archivo_ ? archivo_->ReadString(seccion, QString::number(n), QStringLiteral("0"))
                                       : QStringLiteral("0");
        const size_t i = size_t(n - 1);
        lista.Medias[i] = SepararMiles(texto);
        const QString sinEspacios = BorrarEspacios(lista.Medias[i]);
        if (!sinEspacios.isEmpty()) {
            valor = DecimalDeTexto(sinEspacios, 0.0);
            // Rounding an infinite or undefined number to an integer has no usable result, so it
            // becomes 0 first.
            if (!std::isfinite(valor))
                valor = 0;
        }
        lista.Valores[i] = QString::number(qint64(std::llround(valor)));
    }
    // The weighted value of a week and the five before it; weeks older than
    // the file holds count as the week itself.
    for (int n = 1; n <= SemanasPrecios; ++n) {
        auto semana = [&](int k) -> const QString& {
            // Two weeks before the end of the range, offsets 0 to 2 read real weeks and 3 to 5
            // repeat the week itself.
            const int m = n + k <= SemanasPrecios ? n + k : n;
            return lista.Valores[size_t(m - 1)];
        };
        lista.Ponderados[size_t(n - 1)] =
            PromedioPonderadoPrecios(semana(0), semana(1), semana(2), semana(3), semana(4), semana(5));
    }
    lista.Estimacion = PromedioPonderadoPrecios(lista.Valores[0], lista.Valores[1], lista.Valores[2],
                                                lista.Valores[3], lista.Valores[4], lista.Valores[5]);
    return lista;
}

// Age 17 gives "17-18", 18 gives "17-18-19", 32 gives "31-32-33" and 33 gives "> 32". A text that
// is not a number comes back unchanged.
QString GrupoEdadPrecios(const QString& edad)
{
    int anos = 0;
    if (!TextoAEntero(edad.trimmed(), anos))
        return edad;
    if (anos == 17)
        return QStringLiteral("17-18");
    if (anos > 32)
        return QStringLiteral("> 32");
    return QStringLiteral("%1-%2-%3").arg(anos - 1).arg(anos).arg(anos + 1);
}
