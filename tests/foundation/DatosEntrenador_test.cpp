// The trainer's data on his players-document entry, in the older shape
// (TrainerSkill) and today's (TrainerSkillLevel, one to five, moved to the
// skill scale), on the game's documents.

#include "foundation/DatosEntrenador.h"
#include "platform/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

// The player with that id under the document element (or its Team/PlayerList).
XmlNode Jugador(XmlDocument& documento, const char* ruta, const QString& id)
{
    documento.LoadFromFile(QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/") + QLatin1String(ruta));
    const XmlNode raiz = documento.DocumentElement();
    const XmlNode solo = raiz.Child(QStringLiteral("Player"));
    if (!solo.IsNull())
        return solo;
    const XmlNode lista = raiz.Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
    for (int i = 0; i < lista.ChildCount(); ++i)
        if (lista.Child(i).Child(QStringLiteral("PlayerID")).Text() == id)
            return lista.Child(i);
    return XmlNode();
}

TEST(DatosEntrenador, AmbasFormasEnLosDocumentosDelJuego)
{
    const struct {
        const char* caso;
        const char* ruta;
        const char* id;
        const char* habilidad;
        const char* tipo;
    } casos[] = {
        // Players 2.3: the trainer on the club's list, skill 7, balanced.
        {"older players list", "scoreboard/models/players/players.xml", "238124673", "7", "2"},
        // Player details 3.0: today's name for the level, 5 (excellent) on
        // today's scale, which is skill 8 (excellent).
        {"today's player details", "pychpp/playerdetails_version-3.0_playerID-432002549.xml", "432002549", "8", "0"},
        // A player who is no trainer: an empty TrainerData element.
        {"no trainer", "scoreboard/models/players/playerdetails.xml", "", "", ""},
        // A player of the list without TrainerData at all.
        {"no trainer data", "scoreboard/models/players/players.xml", "400719850", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        XmlDocument documento;
        const XmlNode jugador = Jugador(documento, c.ruta, QLatin1String(c.id));
        ASSERT_FALSE(jugador.IsNull());
        const TDatosEntrenador d = LeerDatosEntrenador(jugador);
        EXPECT_EQ(d.Habilidad, QLatin1String(c.habilidad));
        EXPECT_EQ(d.Tipo, QLatin1String(c.tipo));
        EXPECT_EQ(d.EsEntrenador, *c.tipo != '\0');
    }
}

TEST(DatosEntrenador, ElNombreAntiguoManda)
{
    // A document carrying both names (the older one first in the program's
    // reading) and one with an empty older name.
    XmlDocument documento;
    documento.LoadFromText(QStringLiteral("<Player><TrainerData><TrainerType>1</TrainerType><TrainerSkillLevel>4</TrainerSkillLevel>"
                                     "<TrainerSkill>6</TrainerSkill></TrainerData></Player>"));
    EXPECT_EQ(LeerDatosEntrenador(documento.DocumentElement()).Habilidad, QStringLiteral("6"));
    documento.LoadFromText(QStringLiteral("<Player><TrainerData><TrainerType>1</TrainerType><TrainerSkill />"
                                     "<TrainerSkillLevel>4</TrainerSkillLevel></TrainerData></Player>"));
    EXPECT_EQ(LeerDatosEntrenador(documento.DocumentElement()).Habilidad, QStringLiteral("7"));
    EXPECT_EQ(LeerDatosEntrenador(documento.DocumentElement()).Tipo, QStringLiteral("1"));
}

TEST(DatosEntrenador, ElNivelDeHoyPasaALaEscalaDeHabilidades)
{
    // Today's five words (weak, inadequate, passable, solid, excellent) are
    // skills 4 to 8 of the older scale. A text outside 1 to 5 is no level of
    // today's scale: it gives no level at all (a 7 is no "solid"), while the
    // player still counts as a trainer wherever that is what matters.
    const struct {
        const char* nivel;
        const char* habilidad;
    } casos[] = {
        {"1", "4"}, {"2", "5"}, {"3", "6"}, {"4", "7"}, {"5", "8"}, {" 4 ", "7"},
        {"0", ""},  {"6", ""},  {"7", ""},  {"8", ""},  {"-1", ""}, {"abc", ""}, {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nivel);
        XmlDocument documento;
        documento.LoadFromText(QStringLiteral("<Player><TrainerData><TrainerType>2</TrainerType><TrainerSkillLevel>%1"
                                              "</TrainerSkillLevel></TrainerData></Player>")
                                   .arg(QLatin1String(c.nivel)));
        const TDatosEntrenador d = LeerDatosEntrenador(documento.DocumentElement());
        EXPECT_EQ(d.Habilidad, QLatin1String(c.habilidad));
        EXPECT_EQ(d.Tipo, QStringLiteral("2"));
        EXPECT_TRUE(d.EsEntrenador);
    }
    // A level out of scale with no type is still a trainer's entry; an empty
    // TrainerData is none.
    XmlDocument documento;
    documento.LoadFromText(QStringLiteral("<Player><TrainerData><TrainerSkillLevel>7</TrainerSkillLevel></TrainerData></Player>"));
    EXPECT_TRUE(LeerDatosEntrenador(documento.DocumentElement()).EsEntrenador);
    EXPECT_EQ(LeerDatosEntrenador(documento.DocumentElement()).Habilidad, QString());
    documento.LoadFromText(QStringLiteral("<Player><TrainerData /></Player>"));
    EXPECT_FALSE(LeerDatosEntrenador(documento.DocumentElement()).EsEntrenador);
}

} // namespace
