// The Info tab: its texts and the data-version check that ends the program
// when data/version.txt belongs to another version.

#include "platform/Proceso.h"
#include "shell/UInfo.h"

#include "shell/UOptions.h"

#include "foundation/UGlobal.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "support/ProgramFolder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

class InfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        EstablecerFinPrograma([this] { ++finales; });
    }
    void TearDown() override
    {
        EstablecerFinPrograma(nullptr);
        InstalarServicioMensajes(nullptr);
    }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    int finales = 0;
};

TEST_F(InfoTest, MatchingOrMissingDataVersionLetsTheProgramRun)
{
    TFInfo info;
    EXPECT_EQ(info.LabelVersion->text(), QStringLiteral("4.01"));
    for (const QByteArray& version : {QByteArray(), QByteArray("Dornavel\r\n"), QByteArray("Dornavel\r\n4.01\r\n"),
                                      QByteArray("Dornavel\n4.01")}) {
        if (!version.isNull())
            carpeta.Escribir(QStringLiteral("data/version.txt"), version);
        info.FormShow();
        EXPECT_EQ(finales, 0) << version.constData();
    }
    EXPECT_TRUE(mensajes.textos.isEmpty());
    EXPECT_TRUE(IniPrograma);
}

TEST_F(InfoTest, AnotherDataVersionEndsTheProgramWithItsMessage)
{
    carpeta.EscribirIdioma({{QStringLiteral("Info/MessageIncorrectUpdate2"), QStringLiteral("Data version")}});
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nTeamID=77\r\n");
    carpeta.Reabrir();
    IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Team"), QStringLiteral("changed"));
    TFInfo info;
    for (const char* otra : {"4.00", "4.01 "}) {
        carpeta.Escribir(QStringLiteral("data/version.txt"), QByteArray("Dornavel\r\n") + otra + "\r\n");
        carpeta.Reabrir();
        mensajes.textos.clear();
        finales = 0;
        info.FormShow();
        EXPECT_EQ(finales, 1) << otra;
        ASSERT_EQ(mensajes.textos.size(), 1);
        const QStringList lineas = mensajes.textos[0].split(QLatin1Char('\n'));
        ASSERT_EQ(lineas.size(), 8);
        EXPECT_EQ(lineas[0], QStringLiteral("Dornavel 4.01"));
        EXPECT_EQ(lineas[1], carpeta.Ruta());
        EXPECT_EQ(lineas[3], QStringLiteral("Files don't match this version."));
        EXPECT_EQ(lineas[4], QStringLiteral("Data version: ") + QLatin1String(otra));
        EXPECT_EQ(lineas[6], QStringLiteral("Update procedure may be incorrect."));
        // The settings are released without being written.
        EXPECT_FALSE(IniPrograma);
        EXPECT_FALSE(IniIdioma);
    }
    EXPECT_EQ(LeerArchivo(carpeta.Archivo(QStringLiteral("Dornavel.ini"))), "[Opciones]\r\nTeamID=77\r\n");
}

TEST_F(InfoTest, TextsComeFromTheLanguageFile)
{
    carpeta.EscribirIdioma({{QStringLiteral("Info/LabelVersion"), QStringLiteral("Versión")},
                            {QStringLiteral("Info/Memo1Line1"), QStringLiteral("Free.")},
                            {QStringLiteral("Info/Memo1Line6"), QStringLiteral("End.")}});
    TFInfo info;
    EXPECT_EQ(info.Label2->text(), QStringLiteral("Versión:"));
    EXPECT_EQ(info.Label7->text(), QStringLiteral("Terms of use:"));
    const QStringList terminos = info.Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(terminos.size(), 10);
    EXPECT_EQ(terminos[0], QStringLiteral("Free."));
    EXPECT_EQ(terminos[1], QStringLiteral(" "));
    EXPECT_EQ(terminos[9], QStringLiteral("End."));
    EXPECT_EQ(info.Memo2->toPlainText().split(QLatin1Char('\n')).size(), 12);
    const QStringList traducciones = info.Memo3->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(traducciones.size(), 29);
    // Without their keys, the built-in English texts.
    EXPECT_EQ(traducciones[0], QStringLiteral("Español: original language"));
    EXPECT_EQ(traducciones[1], QStringLiteral("Belarusian: open for volunteers"));
    EXPECT_EQ(info.LabelDesarrollador->text(), QStringLiteral("The Dornavel developers"));
    EXPECT_EQ(info.Memo4->toPlainText().split(QLatin1Char('\n')).size(), 8);
}

// Every line of the page speaks the shipped language in use: the list of
// translations and the developer's name too.
TEST_F(InfoTest, EveryLineInTheShippedLanguage)
{
    const struct {
        const char* idioma;
        const char* archivo;
        const char* original;
        const char* abierta;
        const char* desarrolladores;
    } casos[] = {
        {"English", "English.lng", "Español: original language", "Turkce: open for volunteers", "The Dornavel developers"},
        {"Espa\xc3\xb1ol", "Espanol.lng", "Español: idioma original", "Turkce: abierta a voluntarios", "Los desarrolladores de Dornavel"},
    };
    for (const auto& caso : casos) {
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), QByteArray("[Opciones]\r\nLanguage=") + caso.idioma + "\r\n");
        carpeta.UsarIdiomaDistribuido(QLatin1String(caso.archivo));
        TFInfo info;
        const QStringList traducciones = info.Memo3->toPlainText().split(QLatin1Char('\n'));
        ASSERT_EQ(traducciones.size(), 29) << caso.archivo;
        EXPECT_EQ(traducciones[0], QString::fromUtf8(caso.original)) << caso.archivo;
        EXPECT_EQ(traducciones[28], QString::fromUtf8(caso.abierta)) << caso.archivo;
        EXPECT_EQ(info.LabelDesarrollador->text(), QString::fromUtf8(caso.desarrolladores)) << caso.archivo;
        EXPECT_EQ(info.Label7->text(), caso.archivo == QLatin1String("English.lng") ? QStringLiteral("Terms of use:")
                                                                                     : QStringLiteral("Condiciones de uso:"));
    }
}

} // namespace
