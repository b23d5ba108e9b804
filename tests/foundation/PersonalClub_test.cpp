// The club's staff read from both layouts of the club document: the
// specialists' counts of older documents and the staff levels of today's.

#include "foundation/PersonalClub.h"
#include "platform/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

// Each case wraps its XML fragment in a minimal club document, parses it and passes the Team
// element to LeerPersonalClub, then compares five staff fields as text. The cases cover each
// layout alone, both together and neither, so they fix which layout wins and what an absent one
// leaves behind.
TEST(PersonalClub, AmbasFormasDelDocumento)
{
    const struct {
        const char* caso;
        const char* equipo;
        // The expected values are strings because an empty one differs from "0": with neither
        // layout present all five fields stay empty.
        const char* ayudantes;
        const char* psicologos;
        const char* portavoces;
        // The staff levels carry no physiotherapist element, yet that case expects "0" here, not
        // an empty text.
        const char* fisioterapeutas;
        const char* medicos;
    } casos[] = {
        {"specialists (older documents)",
         "<Specialists><AssistantTrainers>3</AssistantTrainers><Psychologists>1</Psychologists>"
         "<PressSpokesmen>2</PressSpokesmen><Physiotherapists>4</Physiotherapists><Doctors>5</Doctors></Specialists>",
         "3", "1", "2", "4", "5"},
        {"staff levels (today's documents)",
         "<Staff><AssistantTrainerLevels>2</AssistantTrainerLevels><FinancialDirectorLevels>1</FinancialDirectorLevels>"
         "<FormCoachLevels>1</FormCoachLevels><MedicLevels>2</MedicLevels><SpokespersonLevels>1</SpokespersonLevels>"
         "<SportPsychologistLevels>3</SportPsychologistLevels></Staff>",
         "2", "3", "1", "0", "2"},
        {"both: the specialists hold", "<Specialists><AssistantTrainers>7</AssistantTrainers></Specialists>"
                                       "<Staff><AssistantTrainerLevels>2</AssistantTrainerLevels></Staff>",
         "7", "", "", "", ""},
        {"neither", "<TeamID>1</TeamID>", "", "", "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        XmlDocument documento;
        // The fragment must sit directly under Team, the element handed to the reader below.
        documento.LoadFromBytes(QByteArray("<HattrickData><Team>") + c.equipo + "</Team></HattrickData>");
        const TPersonalClub p = LeerPersonalClub(documento.DocumentElement().Child(QStringLiteral("Team")));
        // With both layouts present this must be 7, from the specialists, not the 2 of the staff
        // levels.
        EXPECT_EQ(p.Ayudantes, QLatin1String(c.ayudantes));
        EXPECT_EQ(p.Psicologos, QLatin1String(c.psicologos));
        EXPECT_EQ(p.Portavoces, QLatin1String(c.portavoces));
        EXPECT_EQ(p.Fisioterapeutas, QLatin1String(c.fisioterapeutas));
        EXPECT_EQ(p.Medicos, QLatin1String(c.medicos));
    }
}

} // namespace
