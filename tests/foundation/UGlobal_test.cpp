#include "foundation/Encryp.h"
#include "foundation/UGlobal.h"

#include "support/ProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(Languages, FileOfALanguageName)
{
    const QString carpeta = "/p/";
    EXPECT_EQ(FicheroIdioma(carpeta, QString::fromUtf8("Español")), "/p/language/Espanol.lng");
    EXPECT_EQ(FicheroIdioma(carpeta, QString::fromUtf8("español")), "/p/language/English.lng");
    EXPECT_EQ(FicheroIdioma(carpeta, QString::fromUtf8("Português-Brasil")), "/p/language/Portugues-Brasil.lng");
    EXPECT_EQ(FicheroIdioma(carpeta, "Klingon"), "/p/language/English.lng");
}

TEST(Languages, WindowsLanguageIdsAndFonts)
{
    EXPECT_EQ(IdiomaWindows(0x0C0A & 0xFF), QString::fromUtf8("Español"));
    EXPECT_EQ(IdiomaWindows(0x0409 & 0xFF), "English");
    EXPECT_EQ(IdiomaWindows(39), "Lietuviu");
    EXPECT_EQ(IdiomaWindows(200), "English");
    EXPECT_EQ(FuenteIdioma("Persian"), "Tahoma");
    EXPECT_EQ(FuenteIdioma("Deutsch"), "MS Sans Serif");
}

TEST(Settings, OpeningAProgramFolderReadsTheGlobals)
{
    CarpetaProgramaTemporal programa;
    programa.Escribir("Dornavel.ini",
                      QString::fromUtf8("[Opciones]\r\nLanguage=Español\r\nLanguageOld=Deutsch\r\nTeamID=123\r\n"
                                        "Pais=Sverige\r\nFactorMoneda=10\r\n").toUtf8());
    programa.Escribir("language/Espanol.lng", "[Main]\r\nTabTeam=Equipo\r\n");
    programa.Reabrir();
    EXPECT_EQ(RutaIdioma, programa.Archivo("language/Espanol.lng"));
    EXPECT_EQ(RutaIdiomaAnterior, programa.Archivo("language/Deutsch.lng"));
    EXPECT_EQ(TextoIdioma("Main", "TabTeam", "Team"), "Equipo");
    EXPECT_EQ(TextoIdioma("Main", "TabMissing", "Default"), "Default");
    EXPECT_EQ(IdEquipo, "123");
    EXPECT_EQ(PaisUsuario, "Sverige");
    EXPECT_DOUBLE_EQ(FactorMoneda, 10.0);
    EXPECT_TRUE(CarpetaPrograma.endsWith('/'));
}

TEST(Settings, MissingFilesGiveDefaults)
{
    CarpetaProgramaTemporal programa;
    EXPECT_EQ(PaisUsuario, QString::fromUtf8("España"));
    EXPECT_EQ(TextoIdioma("Main", "TabTeam", "Team"), "Team");
    EXPECT_EQ(IdEquipo, "");
    EXPECT_DOUBLE_EQ(FactorMoneda, 1.0);
}

// A language file that lacks a key shows the English text of that key, not an
// empty caption; a key present but empty stays empty, as its translator left it.
TEST(Settings, AKeyMissingFromALanguageFileIsReadInEnglish)
{
    CarpetaProgramaTemporal programa;
    programa.Escribir("Dornavel.ini", QString::fromUtf8("[Opciones]\r\nLanguage=Español\r\n").toUtf8());
    programa.Escribir("language/English.lng",
                      "[General]\r\nSkill3=poor\r\nSkill4=weak\r\nSkill5=inadequate\r\n[Team]\r\nLabelPlayers=Players\r\n");
    programa.Escribir("language/Espanol.lng", "[General]\r\nSkill3=pobre\r\nSkill5=\r\n");
    programa.Reabrir();
    struct Caso {
        const char* seccion;
        const char* clave;
        const char* porDefecto;
        const char* esperado;
    };
    const Caso casos[] = {
        {"General", "Skill3", "", "pobre"},          // translated
        {"General", "Skill4", "", "weak"},           // missing in Spanish: English
        {"General", "Skill5", "", ""},               // present but empty
        {"Team", "LabelPlayers", "Jugadores", "Players"}, // a whole section missing
        {"Team", "LabelNowhere", "Default", "Default"},  // in neither file
        {"Events", "Goal", "", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoIdioma(c.seccion, c.clave, QString::fromUtf8(c.porDefecto)), QString::fromUtf8(c.esperado))
            << c.seccion << '/' << c.clave;

    // Without an English file the program's own default remains.
    QFile::remove(programa.Archivo("language/English.lng"));
    programa.Reabrir();
    EXPECT_EQ(TextoIdioma("General", "Skill4", "weak?"), "weak?");
    EXPECT_EQ(TextoIdioma("General", "Skill3"), "pobre");
}

TEST(Settings, CipherKeyIsASettingWithTheBuiltInDefault)
{
    CarpetaProgramaTemporal programa;
    EXPECT_EQ(ClaveCifrado(), ClaveCifradoIncorporada());
    programa.Escribir("Dornavel.ini", "[Conexion]\r\nClaveCifrado=Otherkey\r\n");
    programa.Reabrir();
    EXPECT_EQ(ClaveCifrado(), "Otherkey");
    programa.Escribir("Dornavel.ini", "[Conexion]\r\n");
    programa.Reabrir();
    EXPECT_EQ(ClaveCifrado(), ClaveCifradoIncorporada());
}

TEST(Settings, CurrencyFactorAtOrBelowZeroCountsAsOne)
{
    CarpetaProgramaTemporal programa;
    for (const char* valor : {"0", "-2", "abc", "", "0,5"}) {
        IniPrograma->WriteString("Opciones", "FactorMoneda", valor);
        const double esperado = QByteArray(valor) == "0,5" ? 0.5 : 1.0;
        EXPECT_DOUBLE_EQ(LeerFactorMoneda(*IniPrograma), esperado) << valor;
    }
}

} // namespace
