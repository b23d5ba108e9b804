// Tarsimo's result line, written in its fixed English phrases, reads in the
// program's language when Dornavel shows it.

#include "foundation/ResultadoTarsimo.h"
#include "foundation/UGlobal.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ResultadoTarsimo, LasFrasesDeTarsimoSeLeenEnElIdiomaDelPrograma)
{
    IniIdioma = std::make_unique<IniFile>(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/Espanol.lng"));
    struct Caso {
        const char* linea;
        const char* espanol;
    };
    const Caso casos[] = {
        {"Tarsimo, download ok", "Tarsimo, descarga correcta"},
        {"Tarsimo, download ok. Transfers sent: 3. Already in the statistics: 1.",
         "Tarsimo, descarga correcta. Transferencias enviadas: 3. Ya estaban en las estadísticas: 1."},
        {"Tarsimo, download ok. No new transfers to send.",
         "Tarsimo, descarga correcta. No hay transferencias nuevas que enviar."},
        {"Tarsimo. Only once a week. Try on 2026-12-21.", "Tarsimo: solo una vez por semana. Inténtelo el 2026-12-21."},
        // The failure's own words after the phrase stay.
        {"Tarsimo connection problem. Access denied for user.", "Tarsimo: problema de conexión. Access denied for user."},
        {"Tarsimo upload failed. Error downloading Tarsimo.", "Tarsimo: el envío ha fallado. Error al descargar Tarsimo."},
        {"Something else entirely", "Something else entirely"},
        {"", ""},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(TraducirResultadoTarsimo(QString::fromUtf8(caso.linea)), QString::fromUtf8(caso.espanol)) << caso.linea;

    // In English the line is the one Tarsimo wrote.
    IniIdioma = std::make_unique<IniFile>(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/English.lng"));
    for (const Caso& caso : casos)
        EXPECT_EQ(TraducirResultadoTarsimo(QString::fromUtf8(caso.linea)), QString::fromUtf8(caso.linea));
    IniIdioma.reset();
}

} // namespace
