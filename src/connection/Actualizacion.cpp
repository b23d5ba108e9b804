#include "Actualizacion.h"

#include "chpp/UConectar.h"
#include "foundation/UGlobal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

const QString kSeparadorVersiones = QStringLiteral("---------------");

} // namespace

QString CuerpoHtml(const QString& pagina)
{
    const qsizetype cuerpo = pagina.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (cuerpo < 0)
        return pagina;
    const qsizetype inicio = pagina.indexOf(QLatin1Char('>'), cuerpo);
    if (inicio < 0)
        return QString();
    const qsizetype fin = pagina.indexOf(QLatin1String("</body"), inicio, Qt::CaseInsensitive);
    return pagina.mid(inicio + 1, fin < 0 ? -1 : fin - inicio - 1);
}

bool EsCodigoVersion(const QString& codigo)
{
    if (codigo.size() != 7)
        return false;
    for (const QChar c : codigo)
        if (!EsDigitoAscii(c))
            return false;
    return true;
}

QString ResultadoPaginaVersion(const QString& pagina, const QString& codigoAjustes, QString& codigo)
{
    codigo.clear();
    const QString cuerpo = CuerpoHtml(pagina);
    const qsizetype igual = cuerpo.indexOf(QLatin1Char('='));
    if (igual < 7 || cuerpo.mid(igual - 7, 7) != QLatin1String("Version"))
        return QStringLiteral("No");
    const QString leido = cuerpo.mid(igual + 1, 7);
    // The code names a file and an address: seven digits or nothing.
    if (!EsCodigoVersion(leido))
        return QStringLiteral("No");
    codigo = leido;
    return leido > codigoAjustes ? QStringLiteral("New") : QStringLiteral("Old");
}

QString EtiquetaVersion(const QString& codigo)
{
    if (!EsCodigoVersion(codigo))
        return QString();
    return codigo.mid(1, 1) + QLatin1Char('.') + codigo.mid(2, 2);
}

QStringList NotasVersion(const QString& historia, const QString& etiqueta)
{
    QString s = historia;
    // A page without the separators is not a history page.
    const qsizetype inicio = s.indexOf(kSeparadorVersiones);
    if (inicio < 0)
        return QStringList();
    s.remove(0, inicio + 1);
    if (!etiqueta.isEmpty()) {
        const qsizetype version = s.indexOf(etiqueta);
        if (version >= 0)
            s.remove(0, version);
    }
    const qsizetype fin = s.indexOf(kSeparadorVersiones);
    if (fin >= 0)
        s.truncate(fin);
    QStringList lineas;
    static const QString kSalto = QStringLiteral("<BR>");
    for (qsizetype salto = s.indexOf(kSalto); salto >= 0; salto = s.indexOf(kSalto)) {
        lineas << s.left(salto);
        s.remove(0, salto + kSalto.size());
    }
    return lineas;
}

QString SumaPublicada(const QString& pagina)
{
    static const QRegularExpression kSuma(QStringLiteral("SHA256\\s*=\\s*([0-9A-Fa-f]{64})(?![0-9A-Fa-f])"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kSuma.match(pagina);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

QString SumaArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash suma(QCryptographicHash::Sha256);
    if (!suma.addData(&archivo))
        return QString();
    return QString::fromLatin1(suma.result().toHex());
}

QString CarpetaCopias(const QString& carpetaPrograma)
{
    QString carpeta = QDir::cleanPath(carpetaPrograma);
    return carpeta + QStringLiteral("_backup/");
}

QStringList CopiasExistentes(const QString& carpetaCopias)
{
    return QDir(carpetaCopias).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString NombreInstalador(const QString& etiqueta)
{
    return RutaWeb::PrefijoInstalador.mid(RutaWeb::PrefijoInstalador.lastIndexOf(QLatin1Char('/')) + 1) + etiqueta
           + RutaWeb::ExtensionInstalador;
}
