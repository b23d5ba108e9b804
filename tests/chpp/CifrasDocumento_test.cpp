// The figures of a downloaded players or youth players document: today's
// real documents and the older shapes pass whole; one absurd, negative or
// wordy figure names its element, so the download refuses the document
// before anything is saved.

#include "chpp/CifrasDocumento.h"
#include "platform/XmlDocument.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

const QString kReal = QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/scoreboard/club-2385695/");
const QString kStandIn = QStringLiteral(DORNAVEL_SOURCE_DIR "/tools/standin/club/");

XmlNode ListaJugadores(const XmlDocument& documento)
{
    return documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
}

XmlNode ListaJuveniles(const XmlDocument& documento)
{
    return documento.DocumentElement().Child(QStringLiteral("PlayerList"));
}

TEST(CifrasDocumento, LosDocumentosRealesYLosAntiguosPasanEnteros)
{
    for (const QString& ruta : {kReal + QStringLiteral("players.xml"), kStandIn + QStringLiteral("players-900101.xml"),
                                kStandIn + QStringLiteral("week2/players-900101.xml")}) {
        SCOPED_TRACE(ruta.toStdString());
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        ASSERT_GE(ListaJugadores(documento).ChildCount(), 8);
        EXPECT_EQ(CifrasFueraDeRangoJugadores(ListaJugadores(documento)), QStringList());
    }
    for (const QString& ruta :
         {kReal + QStringLiteral("youthplayerlist-details.xml"), kStandIn + QStringLiteral("youthplayerlist-900301.xml")}) {
        SCOPED_TRACE(ruta.toStdString());
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        ASSERT_GE(ListaJuveniles(documento).ChildCount(), 3);
        EXPECT_EQ(CifrasFueraDeRangoJuveniles(ListaJuveniles(documento)), QStringList());
    }
}

// One figure of the last player of the real document changed.
TEST(CifrasDocumento, UnaCifraQueNingunJugadorTieneSeNombra)
{
    struct Caso {
        const char* elemento;
        const char* texto;
        QStringList fuera;
    };
    const QStringList ninguna;
    const Caso casos[] = {
        {"Age", "900000000000000000", {"Age"}},
        {"Age", "-1", {"Age"}},
        {"Age", "treinta", {"Age"}},
        {"Age", "17.5", {"Age"}},
        {"Age", "", ninguna},         // left to the reader, as before
        {"Age", " 42 ", ninguna},
        {"AgeDays", "111", ninguna},  // the last day of a 112-day year
        {"AgeDays", "1001", {"AgeDays"}},
        {"TSI", "99999999999", {"TSI"}},
        {"InjuryLevel", "-1", ninguna},
        {"InjuryLevel", "NOTAVAILABLE", ninguna},
        {"InjuryLevel", "-2", {"InjuryLevel"}},
        {"StaminaSkill", "31", {"StaminaSkill"}},
        {"Salary", "-300", {"Salary"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.elemento) + "=" + caso.texto);
        XmlDocument documento;
        documento.LoadFromFile(kReal + QStringLiteral("players.xml"));
        const XmlNode lista = ListaJugadores(documento);
        lista.Child(lista.ChildCount() - 1).Child(QLatin1String(caso.elemento)).SetText(QString::fromUtf8(caso.texto));
        EXPECT_EQ(CifrasFueraDeRangoJugadores(lista), caso.fuera);
    }
}

// Two figures of two youth players, a skill among them (in the older shape
// that lists skills): each is named once.
TEST(CifrasDocumento, LasCifrasDeLosJuvenilesYSusHabilidadesSeNombranUnaVez)
{
    XmlDocument documento;
    documento.LoadFromFile(kStandIn + QStringLiteral("youthplayerlist-900301.xml"));
    const XmlNode lista = ListaJuveniles(documento);
    ASSERT_GE(lista.ChildCount(), 2);
    lista.Child(0).Child(QStringLiteral("Age")).SetText(QStringLiteral("900000000000000000"));
    lista.Child(1).Child(QStringLiteral("Age")).SetText(QStringLiteral("-17"));
    const XmlNode habilidades = lista.Child(1).Child(QStringLiteral("PlayerSkills"));
    ASSERT_TRUE(habilidades.HasChild(QStringLiteral("DefenderSkill")));
    habilidades.Child(QStringLiteral("DefenderSkill")).SetText(QStringLiteral("4000000000"));
    EXPECT_EQ(CifrasFueraDeRangoJuveniles(lista), (QStringList{"Age", "DefenderSkill"}));
    // A skill the game keeps hidden is blank, or a word the merge reads as
    // unrevealed.
    for (const char* oculta : {"", "x"}) {
        habilidades.Child(QStringLiteral("DefenderSkill")).SetText(QLatin1String(oculta));
        EXPECT_EQ(CifrasFueraDeRangoJuveniles(lista), QStringList{"Age"}) << oculta;
    }
}

} // namespace
