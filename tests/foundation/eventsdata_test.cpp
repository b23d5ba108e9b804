// The shipped table of match-event classes, data/EventsData.dat: its file
// shape, the class texts the tabs read by character position, and that it
// classifies every event type of the real match documents.

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "support/ProgramFolder.h"

#include <QDirIterator>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString kTabla = QStringLiteral(DORNAVEL_SOURCE_DIR) + QStringLiteral("/data/EventsData.dat");

class TablaEventos : public ::testing::Test {
protected:
    void SetUp() override
    {
        tabla.Encryption = false;
        tabla.Filename = kTabla;
        tabla.LoadFromFile();
    }

    // The class text of a type, as the Options form gives it.
    QString Clase(const QString& tipo) const { return ClaseEvento(tabla, tipo); }

    TIxoStringGrid tabla{8, 601, 0, 1};
};

TEST_F(TablaEventos, FileShape)
{
    const QByteArray datos = LeerArchivo(kTabla);
    EXPECT_TRUE(datos.startsWith("TIxoStringGrid\r\n1\r\n0\r\n0\r\n"));
    EXPECT_EQ(TIxoStringGrid::ContarLineas(datos), 4 + 601 * 8);
    EXPECT_EQ(datos.count("\r\n"), datos.count('\n')); // CR LF line ends only
    EXPECT_EQ(tabla.Cells(0, 0), QStringLiteral("Type"));
    for (int fila = 1; fila < 601; ++fila) {
        ASSERT_EQ(tabla.Cells(0, fila), RellenarCeros(QString::number(fila), 3)) << fila; // types 001 to 600
        EXPECT_TRUE(tabla.Cells(1, fila).isEmpty()) << fila;
    }
}

TEST_F(TablaEventos, ClassTextsReadByPosition)
{
    const struct {
        const char* tipo;
        const char* clase;
    } casos[] = {
        {"121", ",0,0,0,,0,"},  // goal, normal attack through the middle
        {"223", ",0,1,0,,1,"},  // missed, normal attack on the right
        {"114", ",0,0,0,,3,"},  // penalty goal
        {"185", ",0,0,0,,5,"},  // indirect free kick
        {"287", ",0,1,0,,6,"},  // long shot
        {"141", ",0,0,2,,0,"},  // counter-attack goal through the middle
        {"240", ",0,1,2,,4,"},  // counter-attack free kick, missed
        {"119", ",0,0,1,2,,"},  // special event: corner
        {"117", ",0,0,1,10,,"}, // special event: tired defender
        {"239", ",0,1,1,8,,"},  // special event: technical against a header
        {"41", ",1,7,,,,"},     // best player
        {"42", ",1,8,,,,"},
        {"599", ",1,6,,,,"},
        {"94", ",2,1,,,,"},     // injured, still playing
        {"95", ",2,0,,,,"},
        {"510", ",3,0,,,,"},
        {"512", ",3,1,,,,"},
        {"514", ",3,2,,,,"},
        {"302", ",4,4,,,,"},    // powerful player in the rain
        {"46", ",4,12,,,,"},    // hat-trick
        {"", ""},               // the empty key, padded to "000", finds no row
        {"11", ",,,,,,"},
        {"600", ",,,,,,"},      // listed, but without a class
        {"601", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Clase(QString::fromLatin1(c.tipo)), QString::fromLatin1(c.clase)) << c.tipo;
    // A two-character special-event kind stands at positions 8 and 9.
    EXPECT_EQ(Clase(QStringLiteral("117")).mid(7, 2), QStringLiteral("10"));
}

TEST_F(TablaEventos, EveryClassHasADescription)
{
    // Every class text, less its first character, is an event code that
    // the event texts describe.
    QMap<QString, QString> textos;
    for (const char* clave :
         {"Goal", "Failed", "CentralAttack", "RightAttack", "LeftAttack", "Penalty", "Fault", "IndirectKick",
          "FarShoot", "SE", "Corner", "CA", "Experience", "Quick", "Unpredictable", "Winger", "TechnicalVs",
          "LongShoot", "TiredDefender", "Other", "Begin", "Disposition", "LineUp", "Arena", "HalfTime", "Domainated",
          "End", "BestPlayer", "WorstPlayer", "Result", "Injury", "Substitution", "StillPlaying", "Card", "Yellow",
          "Yellow2", "Red", "Organization", "Pressing", "TeamBack", "Powerful", "Technical", "Underestimation",
          "Nerves", "NewCaptain"})
        textos[QStringLiteral("Events/") + QLatin1String(clave)] = QLatin1String(clave);
    CarpetaProgramaTemporal carpeta;
    carpeta.EscribirIdioma(textos);

    int clasificados = 0;
    for (int fila = 1; fila < 601; ++fila) {
        const QString clase = Clase(tabla.Cells(0, fila));
        if (clase == QLatin1String(",,,,,,"))
            continue;
        ++clasificados;
        EXPECT_FALSE(TextoEvento(clase.mid(1, 20)).isEmpty()) << tabla.Cells(0, fila).toStdString() << " "
                                                              << clase.toStdString();
    }
    EXPECT_GT(clasificados, 150);
}

// Every EventTypeID and EventKey element of a document, the type being the
// key's part before "_".
void TiposDeEventos(pugi::xml_node nodo, QSet<QString>& tipos)
{
    for (pugi::xml_node hijo : nodo.children()) {
        const QString nombre = QString::fromUtf8(hijo.name());
        if (nombre == QLatin1String("EventTypeID") || nombre == QLatin1String("EventKey"))
            tipos.insert(QString::fromUtf8(hijo.text().get()).section(QLatin1Char('_'), 0, 0).trimmed());
        TiposDeEventos(hijo, tipos);
    }
}

TEST_F(TablaEventos, ClassifiesEveryEventOfTheRealMatches)
{
    QSet<QString> tipos;
    QDirIterator it(QStringLiteral(DORNAVEL_FIXTURES_DIR) + QStringLiteral("/chpp-real"), {QStringLiteral("*.xml")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        XmlDocument documento;
        documento.LoadFromFile(it.next());
        TiposDeEventos(documento.DocumentElement().Nodo().parent(), tipos);
    }
    ASSERT_GE(tipos.size(), 20);
    for (const QString& tipo : tipos) {
        // The table holds the types 1 to 600; today's documents also carry
        // a few above it, which the program counts as unknown.
        if (tipo.toInt() > 600)
            continue;
        const QString clase = Clase(tipo);
        // Position 2 holds the group of the event.
        EXPECT_TRUE(clase.size() > 1 && clase[1] >= QLatin1Char('0') && clase[1] <= QLatin1Char('4'))
            << "event type " << tipo.toStdString() << " has no class";
    }
}

} // namespace
