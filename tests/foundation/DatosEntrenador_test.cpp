// The trainer's data on his players-document entry, in the older shape
// (TrainerSkill) and today's (TrainerSkillLevel), on the game's documents.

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
        // Player details 3.0: today's name for the level.
        {"today's player details", "pychpp/playerdetails_version-3.0_playerID-432002549.xml", "432002549", "5", "0"},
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
    EXPECT_EQ(LeerDatosEntrenador(documento.DocumentElement()).Habilidad, QStringLiteral("4"));
    EXPECT_EQ(LeerDatosEntrenador(documento.DocumentElement()).Tipo, QStringLiteral("1"));
}

} // namespace
