// The stored matches as the analyses read them: both document generations,
// a changed file read again, an unreadable file named once, unsafe names.

#include "foundation/IxoStringGrid.h"
#include "foundation/PartidosGuardados.h"
#include "support/ProgramFolder.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray DetallesVersion(const char* version, const char* evento)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Version>") + version
           + "</Version><Match><MatchType>1</MatchType><MatchDate>2024-03-02 15:00:00</MatchDate>"
             "<HomeTeam><HomeTeamID>10</HomeTeamID><HomeTeamName>Home &amp; Co</HomeTeamName><HomeGoals>2</HomeGoals>"
             "<TacticType>1</TacticType><TacticSkill>7</TacticSkill><TeamAttitude>0</TeamAttitude>"
             "<RatingMidfield>22</RatingMidfield><RatingRightDef>38</RatingRightDef><RatingMidDef>50</RatingMidDef>"
             "<RatingLeftDef>46</RatingLeftDef><RatingRightAtt>30</RatingRightAtt><RatingMidAtt>33</RatingMidAtt>"
             "<RatingLeftAtt>32</RatingLeftAtt></HomeTeam>"
             "<AwayTeam><AwayTeamID>20</AwayTeamID><AwayTeamName>Away</AwayTeamName><AwayGoals>1</AwayGoals></AwayTeam>"
             "<EventList>"
           + evento
           + "<Event><Minute>90</Minute><SubjectTeamID>0</SubjectTeamID><EventKey>599_0</EventKey>"
             "<EventTypeID>599</EventTypeID><EventVariation>0</EventVariation></Event>"
             "</EventList></Match></HattrickData>";
}

class PartidosGuardadosTest : public ::testing::Test {
protected:
    void SetUp() override { TPartidosGuardados::Instancia().Vaciar(); }
    void TearDown() override { TPartidosGuardados::Instancia().Vaciar(); }
    CarpetaProgramaTemporal carpeta;
};

TEST_F(PartidosGuardadosTest, EachDetailsGenerationGivesItsEventKeys)
{
    // Before 2.3 an event is named by its EventKey; from 2.3 on by its type
    // and variation (the key element is then absent).
    carpeta.Escribir("data/Xml/10/Matches/Details/1.xml",
                     DetallesVersion("2.2", "<Event><Minute>12</Minute><SubjectPlayerID>7</SubjectPlayerID>"
                                            "<SubjectTeamID>10</SubjectTeamID><ObjectPlayerID>8</ObjectPlayerID>"
                                            "<EventKey>140_1</EventKey></Event>"));
    carpeta.Escribir("data/Xml/10/Matches/Details/2.xml",
                     DetallesVersion("3.1", "<Event><Minute>12</Minute><SubjectPlayerID>7</SubjectPlayerID>"
                                            "<SubjectTeamID>10</SubjectTeamID><ObjectPlayerID>8</ObjectPlayerID>"
                                            "<EventTypeID>140</EventTypeID><EventVariation>1</EventVariation>"
                                            "</Event>"));
    TPartidosGuardados& almacen = TPartidosGuardados::Instancia();
    for (const char* partido : {"1", "2"}) {
        const PDetalles detalles = almacen.Detalles(QStringLiteral("10"), QLatin1String(partido));
        ASSERT_TRUE(detalles) << partido;
        EXPECT_FALSE(detalles->Ilegible);
        ASSERT_EQ(detalles->Eventos.Eventos.size(), 2u);
        const TEventoGuardado& e = detalles->Eventos.Eventos[0];
        EXPECT_EQ(e.Clave, QStringLiteral("140_1")) << partido;
        EXPECT_EQ(e.Tipo(), QStringLiteral("140"));
        EXPECT_EQ(e.Minuto, QStringLiteral("12"));
        EXPECT_EQ(e.SujetoJugador, QStringLiteral("7"));
        EXPECT_EQ(e.ObjetoJugador, QStringLiteral("8"));
        EXPECT_EQ(detalles->Local.Nombre, QStringLiteral("Home & Co"));
        EXPECT_EQ(detalles->Local.Valoraciones[2], QStringLiteral("50"));
        EXPECT_EQ(detalles->Visitante.Goles, QStringLiteral("1"));
    }
    // Without a live document the events are the details' own.
    const PEventos eventos = almacen.Eventos(QStringLiteral("10"), QStringLiteral("2"));
    ASSERT_TRUE(eventos);
    EXPECT_FALSE(eventos->Vivo);
    EXPECT_EQ(eventos->Eventos.size(), 2u);
}

TEST_F(PartidosGuardadosTest, LiveDocumentWinsAndAChangedFileIsReadAgain)
{
    carpeta.Escribir("data/Xml/10/Matches/Details/5.xml", DetallesVersion("3.1", ""));
    const QByteArray vivo = "<HattrickData><MatchList><Match><EventList>"
                            "<Event><Minute>3</Minute><SubjectTeamID>10</SubjectTeamID><EventKey>20_1</EventKey>"
                            "<EventText>Home started in 4-4-2.</EventText></Event>"
                            "</EventList></Match></MatchList></HattrickData>";
    carpeta.Escribir("data/Xml/10/Matches/Live/5.xml", vivo);
    TPartidosGuardados& almacen = TPartidosGuardados::Instancia();
    PEventos eventos = almacen.Eventos(QStringLiteral("10"), QStringLiteral("5"));
    ASSERT_TRUE(eventos);
    EXPECT_TRUE(eventos->Vivo);
    ASSERT_EQ(eventos->Eventos.size(), 1u);
    EXPECT_EQ(eventos->Formacion(QStringLiteral("10")), QStringLiteral("4-4-2"));
    EXPECT_EQ(eventos->Formacion(QStringLiteral("20")), QString());
    // The same file again: the same record, not a new parse.
    EXPECT_EQ(almacen.Eventos(QStringLiteral("10"), QStringLiteral("5")).get(), eventos.get());

    // A rewritten file (another size) is parsed again.
    QByteArray otro = vivo;
    otro.replace("4-4-2", "3-5-2 at once");
    carpeta.Escribir("data/Xml/10/Matches/Live/5.xml", otro);
    eventos = almacen.Eventos(QStringLiteral("10"), QStringLiteral("5"));
    ASSERT_TRUE(eventos);
    EXPECT_EQ(eventos->Formacion(QStringLiteral("10")), QStringLiteral("3-5-2"));

    // A removed live document leaves the details' events.
    QFile::remove(carpeta.Archivo(QStringLiteral("data/Xml/10/Matches/Live/5.xml")));
    eventos = almacen.Eventos(QStringLiteral("10"), QStringLiteral("5"));
    ASSERT_TRUE(eventos);
    EXPECT_FALSE(eventos->Vivo);
}

TEST_F(PartidosGuardadosTest, UnreadableFileIsMarkedAndNamedOnceUntilItChanges)
{
    carpeta.Escribir("data/Xml/10/Matches/Lineup/9_10.xml", "<HattrickData><Team><Lineup><Player>");
    TPartidosGuardados& almacen = TPartidosGuardados::Instancia();
    PAlineacion alineacion = almacen.Alineacion(QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("10"));
    ASSERT_TRUE(alineacion);
    EXPECT_TRUE(alineacion->Ilegible);
    EXPECT_TRUE(alineacion->Jugadores.empty());
    almacen.Alineacion(QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("10"));
    const QStringList fallos = almacen.FallosNuevos();
    ASSERT_EQ(fallos.size(), 1);
    EXPECT_TRUE(fallos[0].endsWith(QStringLiteral("9_10.xml")));
    EXPECT_TRUE(almacen.FallosNuevos().isEmpty());

    // Mended, it is read; the players keep their document order.
    carpeta.Escribir("data/Xml/10/Matches/Lineup/9_10.xml",
                     "<HattrickData><MatchType>7</MatchType><FetchedDate>2024-03-03 10:00:00</FetchedDate>"
                     "<Team><Lineup><Player><PlayerID>1</PlayerID><FirstName>Ann</FirstName><LastName>Lee</LastName>"
                     "<RoleID>100</RoleID><Behaviour>0</Behaviour><RatingStars>3.5</RatingStars></Player>"
                     "<Player><PlayerID>2</PlayerID><PlayerName>Bo</PlayerName><PositionCode>2</PositionCode>"
                     "</Player></Lineup></Team></HattrickData>");
    alineacion = almacen.Alineacion(QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("10"));
    ASSERT_TRUE(alineacion);
    EXPECT_FALSE(alineacion->Ilegible);
    EXPECT_EQ(alineacion->TipoPartido, QStringLiteral("7"));
    ASSERT_EQ(alineacion->Jugadores.size(), 2u);
    EXPECT_EQ(alineacion->Jugadores[0].NombreMostrado(), QStringLiteral("Ann  Lee"));
    EXPECT_EQ(alineacion->Jugadores[0].Estrellas, QStringLiteral("3.5"));
    EXPECT_EQ(alineacion->Jugadores[1].NombreMostrado(), QStringLiteral("Bo"));
    EXPECT_EQ(alineacion->Jugadores[1].Posicion, QStringLiteral("2"));
    EXPECT_TRUE(almacen.FallosNuevos().isEmpty());
}

TEST_F(PartidosGuardadosTest, NamesThatLeaveTheFolderReadNothing)
{
    carpeta.Escribir("data/Xml/Matches/Details/1.xml", DetallesVersion("3.1", ""));
    TPartidosGuardados& almacen = TPartidosGuardados::Instancia();
    for (const char* nombre : {"..", ".", "", "a/b", "..\\x"})
        EXPECT_FALSE(almacen.Detalles(QLatin1String(nombre), QStringLiteral("1"))) << nombre;
    EXPECT_FALSE(almacen.Detalles(QStringLiteral("10"), QStringLiteral("../1")));
    EXPECT_FALSE(almacen.Alineacion(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("*")));
    // A category name is a plain folder and is read.
    carpeta.Escribir("data/Xml/Derbies/Matches/Details/1.xml", DetallesVersion("3.1", ""));
    EXPECT_TRUE(almacen.Detalles(QStringLiteral("Derbies"), QStringLiteral("1")));
}

TEST_F(PartidosGuardadosTest, PreloadReadsEveryKindOnceOnSeveralThreads)
{
    QStringList rutas;
    for (int i = 1; i <= 60; ++i) {
        const QString id = QString::number(i);
        carpeta.Escribir(QStringLiteral("data/Xml/10/Matches/Details/%1.xml").arg(id), DetallesVersion("3.1", ""));
        rutas << carpeta.Archivo(QStringLiteral("data/Xml/10/Matches/Details/%1.xml").arg(id));
    }
    rutas << carpeta.Archivo(QStringLiteral("data/Xml/10/Matches/Details/missing.xml"));
    // A broken document listed three times is parsed and named once.
    carpeta.Escribir(QStringLiteral("data/Xml/10/Matches/Lineup/61_10.xml"), "<HattrickData><Team>");
    const QString rota = carpeta.Archivo(QStringLiteral("data/Xml/10/Matches/Lineup/61_10.xml"));
    rutas << rota << rota << rota;
    TPartidosGuardados& almacen = TPartidosGuardados::Instancia();
    almacen.Precargar(rutas);
    EXPECT_EQ(almacen.FallosNuevos().size(), 1);
    const PDetalles primero = almacen.Detalles(QStringLiteral("10"), QStringLiteral("1"));
    ASSERT_TRUE(primero);
    EXPECT_EQ(primero->Local.Id, QStringLiteral("10"));
    almacen.Precargar(rutas);
    EXPECT_EQ(almacen.Detalles(QStringLiteral("10"), QStringLiteral("1")).get(), primero.get());
    EXPECT_TRUE(almacen.FallosNuevos().isEmpty());
}

TEST(IndiceClases, AnswersAsTheTableWalkDoes)
{
    TIxoStringGrid tabla(8, 4, 0, 1);
    const QStringList filas[] = {{"040", "0", "0", "1", "", "", "2", "x"},
                                 {"040", "9", "9", "9", "9", "9", "9", "y"},
                                 {"301", "3", "0", "", "", "", "", ""}};
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 8; ++c)
            tabla.SetCells(c, f + 1, filas[f][c]);
    const TIndiceClases indice(tabla);
    EXPECT_EQ(indice.Clase(QStringLiteral("40")), QStringLiteral("0,0,1,,,2,"));
    EXPECT_EQ(indice.Clase(QStringLiteral("040")), QStringLiteral("0,0,1,,,2,"));
    EXPECT_EQ(indice.Clase(QStringLiteral("301")), QStringLiteral("3,0,,,,,"));
    EXPECT_EQ(indice.Clase(QStringLiteral("41")), QString());
}

} // namespace
