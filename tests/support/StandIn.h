#pragma once
// The stand-in of the game's CHPP service (tools/standin) run as a child
// process on loopback, over https with a throw-away certificate authority
// when openssl is at hand, and the settings that point a program folder's
// request layer at it. Tests choose how the service answers through its
// control routes.

#include "chpp/UConectar.h"
#include "platform/Http.h"
#include "support/ProcesoStandIn.h"
#include "support/ProgramFolder.h"

#include <QDate>
#include <QPair>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>

namespace conexion {

// The stand-in's demo consumer (tools/standin/chpp.py).
inline const QString kConsumerKey = QStringLiteral("DnvStandInConsumerKey1");
inline const QString kConsumerSecret = QStringLiteral("StandInConsumerSecretForTheDemoClubOnly0001");

// The moment the stand-in's documents of each week are fetched, as its
// files date them.
inline constexpr const char* kMomentosSemanas[] = {"2024-03-02 20:15:00", "2024-03-09 20:15:00", "2024-05-25 20:15:00",
                                                   "2024-06-01 20:15:00"};

class StandInCHPP {
public:
    // `otros`: further arguments of the stand-in ("--token-file", a path).
    explicit StandInCHPP(bool tls = true, const QStringList& otros = {})
    {
        QStringList argumentos = otros;
        if (tls) {
            if (!ProcesoStandIn::CrearCertificados(certificados_.path()))
                return;
            argumentos << QStringLiteral("--tls-cert") << certificados_.filePath(QStringLiteral("server.pem"))
                       << QStringLiteral("--tls-key") << certificados_.filePath(QStringLiteral("server.key"));
            esquema_ = QStringLiteral("https");
        }
        puerto_ = proceso_.Arrancar(argumentos);
        cliente_.SetCertificadosCA(CA());
    }
    StandInCHPP(const StandInCHPP&) = delete;
    StandInCHPP& operator=(const StandInCHPP&) = delete;

    bool Disponible() const { return puerto_ > 0; }
    QString Direccion() const { return QStringLiteral("%1://127.0.0.1:%2").arg(esquema_).arg(puerto_); }
    // The authority's certificate (empty without TLS).
    QString CA() const
    {
        return esquema_ == QLatin1String("https") ? certificados_.filePath(QStringLiteral("ca.pem")) : QString();
    }
    // A control request ("answer=chpperror", "reset=1"); its answer.
    QString Control(const QString& ruta)
    {
        const RespuestaHttp r = cliente_.Get(Direccion() + ruta);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        return QString::fromUtf8(r.cuerpo);
    }
    void Modo(const QString& consulta) { Control(QStringLiteral("/_standin/chpp?") + consulta); }
    // The week of the demo club served from now on (1 to 4: the third and
    // fourth weeks are the first two of the next season).
    void Semana(int semana) { Modo(QStringLiteral("week=%1").arg(semana)); }
    // The moment the stand-in dates that week's documents (1 to 4), as
    // served: week 2's, the game's own week, while its now is no later.
    QString MomentoSemana(int semana)
    {
        return Fecha(QLatin1String(kMomentosSemanas[std::clamp(semana, 1, 4) - 1]));
    }
    // The moment ("yyyy-MM-dd HH:mm:ss", as served) the stand-in takes for
    // now until its reset, by which week 2's documents are fetched when it
    // is later than the week's moment; the clock's again when empty.
    void Ahora(const QString& momento)
    {
        Modo(QStringLiteral("now=") + QString::fromLatin1(QUrl::toPercentEncoding(momento)));
    }
    // Documents that fail in their own way: {"players", "otherteam"}, ...
    // (file= value and answer of the stand-in's control route); the value,
    // "." and a match id for one match's documents:
    // {"matchdetails.700000104", "unavailable"}, or a team id for one
    // team's: {"matches.900101", "unavailable"}.
    void Fallos(const QList<QPair<QString, QString>>& fallos)
    {
        QStringList partes;
        for (const auto& [archivo, modo] : fallos)
            partes << archivo + QLatin1Char(':') + modo;
        Modo(QStringLiteral("fail=") + partes.join(QLatin1Char(',')));
    }
    // Resource requests and their nonces since the last reset.
    int Peticiones() { return Estadisticas().first; }
    // Resource requests of one document (its file= value, lower case, or
    // that value, "." and a match or team id as Fallos names them) since
    // the last reset.
    int PeticionesDe(const QString& archivo)
    {
        for (const QString& linea : Control(QStringLiteral("/_standin/chpp/files")).split(QStringLiteral("\r\n")))
            if (linea.startsWith(archivo + QLatin1Char('=')))
                return linea.mid(archivo.size() + 1).toInt();
        return 0;
    }
    // Each resource request's "timestamp.nonce" since the last reset: the
    // service refuses a nonce only with a timestamp it came with before, and
    // a number may come again in another second.
    QStringList Nonces() { return Estadisticas().second; }
    // Signed requests since the last reset (of every endpoint) that came
    // with a nonce the service had seen, so were refused with nonce_used.
    int NoncesRepetidos() { return Control(QStringLiteral("/_standin/chpp/repeated")).section(QLatin1Char('\r'), 0, 0).toInt(); }

    // The stand-in serves the demo's documents moved to the present: a date
    // or date-time text as the files of tools/standin/club write it, as the
    // served documents give it; and a season those files name, as served.
    QString Fecha(const QString& enArchivo)
    {
        const QDate dia = QDate::fromString(enArchivo.left(10), Qt::ISODate);
        if (!dia.isValid())
            return enArchivo;
        const Calendario& c = Desplazamiento();
        return dia.addDays(dia < c.desde ? c.dias : c.diasDesde).toString(Qt::ISODate) + enArchivo.mid(10);
    }
    int Temporada(int enArchivo) { return enArchivo + Desplazamiento().temporadas; }

    // Writes the [CHPP] settings of a program folder to use this stand-in
    // (another consumer secret for a stand-in that must refuse the
    // signatures), followed by other settings, and applies them to the
    // program's client.
    void Configurar(CarpetaProgramaTemporal& carpeta, const QString& secreto = kConsumerSecret,
                    const QByteArray& otrosAjustes = QByteArray()) const
    {
        carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                         QStringLiteral("[CHPP]\r\nDireccion=%1\r\nConsumerKey=%2\r\nConsumerSecret=%3\r\n"
                                        "CertificadoCA=%4\r\nTiempoConexion=10\r\nTiempoInactividad=10\r\n")
                                 .arg(Direccion(), kConsumerKey, secreto, CA())
                                 .toUtf8()
                             + otrosAjustes);
        carpeta.Reabrir();
        ConfigurarClienteHttp(ClienteHttpPrograma());
    }

private:
    // How the documents are moved: their dates by `dias` days, those from
    // `desde` on by `diasDesde`, their seasons by `temporadas`.
    struct Calendario {
        bool leido = false;
        int dias = 0;
        int temporadas = 0;
        QDate desde;
        int diasDesde = 0;
    };
    const Calendario& Desplazamiento()
    {
        if (!calendario_.leido) {
            calendario_.leido = true;
            for (const QString& parte : Control(QStringLiteral("/_standin/chpp/calendar")).split(QLatin1Char(' '))) {
                const QString clave = parte.section(QLatin1Char('='), 0, 0);
                const QString valor = parte.section(QLatin1Char('='), 1);
                if (clave == QLatin1String("days"))
                    calendario_.dias = valor.toInt();
                else if (clave == QLatin1String("seasons"))
                    calendario_.temporadas = valor.toInt();
                else if (clave == QLatin1String("from"))
                    calendario_.desde = QDate::fromString(valor, Qt::ISODate);
                else if (clave == QLatin1String("days_from"))
                    calendario_.diasDesde = valor.toInt();
            }
        }
        return calendario_;
    }

    QPair<int, QStringList> Estadisticas()
    {
        const QString texto = Control(QStringLiteral("/_standin/chpp/stats"));
        const QStringList partes = texto.split(QLatin1Char(' '));
        if (partes.size() != 2)
            return {-1, {}};
        const QString nonces = partes[1].mid(QStringLiteral("nonces=").size());
        return {partes[0].mid(QStringLiteral("requests=").size()).toInt(),
                nonces.isEmpty() ? QStringList() : nonces.split(QLatin1Char(','))};
    }

    Calendario calendario_;
    QTemporaryDir certificados_;
    QString esquema_ = QStringLiteral("http");
    ProcesoStandIn proceso_;
    ClienteHttp cliente_;
    int puerto_ = 0;
};

} // namespace conexion
