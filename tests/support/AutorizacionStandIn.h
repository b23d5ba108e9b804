#pragma once
// The OAuth authorisation walked through the CHPP stand-in's pages, for the
// tests and benchmarks that download from it.

#include "chpp/AuthParametersUnit.h"
#include "chpp/UConectar.h"

#include <QRegularExpression>

namespace conexion {

// The verifier the stand-in's page shows after the approval; empty when
// the page shows none.
inline QString VerificadorDePagina(const QString& pagina)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("id=\"verifier\">(\\d+)<")).match(pagina);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Walks the OAuth flow of the stand-in the way a user with a browser would
// (approving on its page) and stores the access token in TokenAcceso and
// TokenAccesoSecreto.
inline bool Autorizar()
{
    TAuthParameters solicitud(QStringLiteral("request_token"), URLRequestToken(), ConsumerKey(), QString(), QString(), {});
    solicitud.Firmar(QStringLiteral("GET"), ConsumerSecret(), QString());
    QString token, secreto;
    if (!LeerTokenSolicitud(DecodificarURL(PeticionGET(ClienteHttpPrograma(), solicitud.ObtenerURL())), token, secreto))
        return false;
    const QString verificador = VerificadorDePagina(
        PeticionGET(ClienteHttpPrograma(), DireccionAutorizacion(token) + QStringLiteral("&grant=1")));
    TAuthParameters acceso(QStringLiteral("access_token"), URLAccessToken(), ConsumerKey(), token, verificador, {});
    acceso.Firmar(QStringLiteral("GET"), ConsumerSecret(), secreto);
    return LeerTokenAcceso(DecodificarURL(PeticionGET(ClienteHttpPrograma(), acceso.ObtenerURL())), TokenAcceso,
                           TokenAccesoSecreto)
           && !TokenAcceso.isEmpty();
}

} // namespace conexion
