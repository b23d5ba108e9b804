/*
 * Translates a finished result line by swapping each known English phrase for its text in the
 * current language. The phrases are replaced one after another in the same string, so whatever
 * lies between them is carried through.
 */
#include "ResultadoTarsimo.h"

#include "UGlobal.h"

QString TraducirResultadoTarsimo(const QString& linea)
{
    const QString seccion = QStringLiteral("Connection");
    const struct {
        QLatin1StringView frase;
        QString texto;
    } frases[] = {
        {Mensaje::Ok, TextoIdioma(seccion, QStringLiteral("MessageTarsimoOk"))},
        {Mensaje::Enviadas, TextoIdioma(seccion, QStringLiteral("MessageTarsimoSent"))},
        {Mensaje::YaEnviadas, TextoIdioma(seccion, QStringLiteral("MessageTarsimoAlreadySent"))},
        {Mensaje::NadaQueEnviar, TextoIdioma(seccion, QStringLiteral("MessageTarsimoNothingToSend"))},
        {Mensaje::ProblemaConexion, TextoIdioma(seccion, QStringLiteral("MessageTarsimoConnectionProblem"))},
        {Mensaje::ErrorConexion, TextoIdioma(seccion, QStringLiteral("MessageTarsimoConnectionError"))},
        {Mensaje::ServidorNoDisponible, TextoIdioma(seccion, QStringLiteral("MessageTarsimoUnavailable"))},
        {Mensaje::UnaVezSemana, TextoIdioma(seccion, QStringLiteral("MessageTarsimoOnceAWeek"))},
        {Mensaje::EnvioFallido, TextoIdioma(seccion, QStringLiteral("MessageTarsimoUploadFailed"))},
        {Mensaje::ErrorPrecios, TextoIdioma(seccion, QStringLiteral("MessageTarsimoPricesError"))},
        {Mensaje::PreciosNoDescargados, TextoIdioma(seccion, QStringLiteral("MessageTarsimoPricesNotDownloaded"))},
        {Mensaje::ErrorTarsimo, TextoIdioma(seccion, QStringLiteral("MessageTarsimoError"))},
    };
    QString resultado = linea;
    for (const auto& f : frases) {
        // Without a translation the English phrase stays; replacing it with an empty text would
        // delete the message.
        if (f.texto.isEmpty())
            continue;
        // The language file keeps no blank at the end of a text: the one
        // before what follows the phrase stays.
        const QString frase = f.frase.toString();
        // Counts the blanks trimmed from the phrase, to put them back after the translation:
        // "Transfers sent: " has 16 characters, 15 when trimmed, so one blank is added and the
        // count that follows does not stick to the text.
        const qsizetype blancos = frase.size() - QStringView(frase).trimmed().size();
        resultado.replace(frase, f.texto.trimmed() + frase.right(blancos));
    }
    return resultado;
}
