#pragma once
// The result line Tarsimo leaves for Dornavel (Tarsimo.ini, [Opciones]
// MensajeConexion) is written in these fixed English phrases, which both
// programs know; Dornavel shows the line in the language of the program.

#include <QLatin1StringView>
#include <QString>

namespace Mensaje {
inline constexpr QLatin1StringView Ok{"Tarsimo, download ok"};
// What an upload sent, after Ok: "Transfers sent: " and their count, then
// the ones the statistics held already; or that there was nothing new.
inline constexpr QLatin1StringView Enviadas{"Transfers sent: "};
inline constexpr QLatin1StringView YaEnviadas{"Already in the statistics: "};
inline constexpr QLatin1StringView NadaQueEnviar{"No new transfers to send."};
inline constexpr QLatin1StringView ProblemaConexion{"Tarsimo connection problem."};
inline constexpr QLatin1StringView ErrorConexion{"Tarsimo connection error."};
inline constexpr QLatin1StringView ServidorNoDisponible{"Tarsimo server unavailable."};
inline constexpr QLatin1StringView UnaVezSemana{"Tarsimo. Only once a week. Try on "};
inline constexpr QLatin1StringView EnvioFallido{"Tarsimo upload failed."};
inline constexpr QLatin1StringView ErrorPrecios{"Error downloading Tarsimo"};
inline constexpr QLatin1StringView PreciosNoDescargados{"Price file not downloaded:"};
inline constexpr QLatin1StringView ErrorTarsimo{"Tarsimo error."};
} // namespace Mensaje

// The result line with each of Tarsimo's phrases in the current language
// (section "Connection"); what follows a phrase (a date, the failure's own
// words) and any text that is none of them stay as they are.
QString TraducirResultadoTarsimo(const QString& linea);
