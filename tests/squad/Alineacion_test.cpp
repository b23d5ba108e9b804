// The line-up's pure logic: the formation label, the ranking of candidates
// for a slot, the captain's and set-pieces taker's lists, the names a saved
// line-up may take, and the orders document of the next match.

#include "squad/Alineacion.h"
#include "squad/OrdenesPartido.h"

#include "foundation/IxoStringGrid.h"
#include "platform/DecimalSeparator.h"
#include "squad/ApoyoEquipo.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

using namespace Alineacion;

namespace {

class AlineacionTest : public testing::Test {
protected:
    void SetUp() override
    {
        FijarSeparadorDecimal(QLatin1Char(','));
        IdiomaDistribuido(carpeta);
        // The keeper's rating weighs only keeping.
        PesosPosiciones[0] = {0, 0, 0, 0, 100, 0, 0, 0};
    }
    void TearDown() override
    {
        PesosPosiciones[0] = {};
        FijarSeparadorDecimal(QChar());
    }
    CarpetaProgramaTemporal carpeta;
};

QStringList Campo(std::initializer_list<int> llenas)
{
    QStringList textos;
    for (int fila = 0; fila < FilasCampo; ++fila)
        textos << QString();
    for (int fila : llenas)
        textos[fila] = QStringLiteral("5,00  X");
    return textos;
}

TEST_F(AlineacionTest, FormationLabelAndColourByFieldPlayersAndKeeper)
{
    struct Caso {
        std::initializer_list<int> llenas;
        const char* texto;
        int puntos;
        quint32 color;
    };
    const Caso casos[] = {
        // keeper and 4-4-2: complete, small lime
        {{0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 13}, "4-4-2", 8, 0x00FF00},
        // keeper and eleven field players: too many, big red
        {{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13}, "5-4-2", 25, 0x0000FF},
        // eleven field players without keeper: still too many
        {{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13}, "5-4-2", 25, 0x0000FF},
        // ten field players, no keeper: yellow
        {{1, 2, 4, 5, 6, 7, 9, 10, 11, 13}, "4-4-2", 18, 0x00FFFF},
        // keeper and nine: yellow
        {{0, 2, 4, 5, 6, 7, 9, 10, 11, 13}, "3-4-2", 18, 0x00FFFF},
        // empty pitch
        {{}, "0-0-0", 18, 0x00FFFF},
    };
    for (const Caso& c : casos) {
        const TFormacion f = ContarFormacion(Campo(c.llenas));
        EXPECT_EQ(f.Texto(), QLatin1String(c.texto));
        const TEstiloFormacion estilo = EstiloFormacion(f);
        EXPECT_EQ(estilo.puntos, c.puntos) << c.texto;
        EXPECT_EQ(estilo.color, c.color) << c.texto;
    }
}

TEST_F(AlineacionTest, StoredLineUpIsEmptyIncompleteOrComplete)
{
    const struct {
        std::initializer_list<int> llenas;
        EstadoAlineacion estado;
    } casos[] = {
        {{}, EstadoAlineacion::Vacia},
        // the keeper alone, as orders not yet given name him
        {{0}, EstadoAlineacion::Incompleta},
        // ten field players without a keeper
        {{1, 2, 4, 5, 6, 7, 9, 10, 11, 13}, EstadoAlineacion::Incompleta},
        // a keeper and nine
        {{0, 2, 4, 5, 6, 7, 9, 10, 11, 13}, EstadoAlineacion::Incompleta},
        // a keeper and a forward only
        {{0, 12}, EstadoAlineacion::Incompleta},
        // a keeper and 4-4-2
        {{0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 13}, EstadoAlineacion::Completa},
        // a keeper and 3-5-2
        {{0, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13}, EstadoAlineacion::Completa},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EstadoDeAlineacion(ContarFormacion(Campo(c.llenas))), c.estado) << c.llenas.size() << " filled";
}

TEST_F(AlineacionTest, RolesPickTheirRowsWithForwardSubstituteBeforeWinger)
{
    const std::pair<int, int> casos[] = {{100, 0},  {101, 1},  {105, 5}, {113, 13}, {114, 14}, {115, 15},
                                         {116, 16}, {118, 17}, {117, 18}, {17, 19},  {18, 20},  {0, -1},
                                         {119, -1}, {200, -1}};
    for (const auto& [rol, fila] : casos)
        EXPECT_EQ(FilaDeRol(rol), fila) << rol;
}

TEST_F(AlineacionTest, BehaviourEntriesFollowEachSlotsList)
{
    // Side central defender: normal, offensive, towards wing.
    EXPECT_EQ(EntradaDeComportamiento(2, 4), 2);
    EXPECT_EQ(EntradaDeComportamiento(3, 4), -1); // the middle one has no "towards wing"
    // Middle forward: normal, defensive.
    EXPECT_EQ(EntradaDeComportamiento(12, 2), 1);
    // Side inner midfielder: towards wing is the fourth entry.
    EXPECT_EQ(EntradaDeComportamiento(7, 4), 3);
    EXPECT_EQ(EntradaDeComportamiento(0, 0), -1); // the keeper has no list
}

TEST_F(AlineacionTest, SavedLineUpNamesStayInsideTheirFolder)
{
    const char* const rechazados[] = {"", ".", "..", "../Players", "a/b", "a\\b", "..hidden", "x..y",
                                      "\"Next match\"", "line\nbreak", "tab\there", "nul\x01"};
    for (const char* nombre : rechazados) {
        EXPECT_FALSE(NombreAlineacionValido(QString::fromUtf8(nombre))) << nombre;
        EXPECT_TRUE(ArchivoAlineacion(QStringLiteral("/p/"), QString::fromUtf8(nombre)).isEmpty()) << nombre;
    }
    const char* const aceptados[] = {"Cup final", "4-4-2 (off)", "Ñandú", "v1.2"};
    for (const char* nombre : aceptados)
        EXPECT_TRUE(NombreAlineacionValido(QString::fromUtf8(nombre))) << nombre;
    // "<name>.dat" fits 255 bytes: 251 bytes of name at most, counted in
    // UTF-8 (each "ñ" takes two).
    EXPECT_TRUE(NombreAlineacionValido(QString(251, QLatin1Char('a'))));
    EXPECT_FALSE(NombreAlineacionValido(QString(252, QLatin1Char('a'))));
    EXPECT_TRUE(NombreAlineacionValido(QString(125, QChar(0xF1)) + QLatin1Char('a')));
    EXPECT_FALSE(NombreAlineacionValido(QString(126, QChar(0xF1))));
    EXPECT_EQ(ArchivoAlineacion(QStringLiteral("/p/"), QStringLiteral("Cup final")),
              QStringLiteral("/p/data/Xml/LineUp/Cup final.dat"));
}

TEST_F(AlineacionTest, SlotNameIsWhatFollowsTheFirstTwoBlanks)
{
    EXPECT_EQ(NombreEnRanura(QStringLiteral("6,40  Ana Pérez")), QStringLiteral("Ana Pérez"));
    EXPECT_EQ(NombreEnRanura(QStringLiteral("  Bo")), QStringLiteral("Bo"));
    EXPECT_EQ(NombreEnRanura(QStringLiteral(" Bo ")), QStringLiteral("Bo")); // typed by hand
    EXPECT_EQ(NombreEnRanura(QString()), QString());
}

// Three players alike but for keeping and set pieces; Cai has a level that
// is no number.
TIxoStringGrid Plantilla()
{
    return GridJugadores({
        {{1, "Ana"}, {5, "1"}, {16, "6"}, {17, "6 +1"}, {18, "5"}, {19, "3"}, {20, "3"}, {21, "5"}, {22, "4"},
         {23, "3"}, {24, "3"}, {25, "8"}, {37, "x"}, {46, "11"}, {49, "10"}},
        {{1, "Bo"}, {5, "0"}, {16, "6"}, {17, "6"}, {18, "5"}, {19, "3"}, {20, "3"}, {21, "5"}, {22, "12"},
         {23, "3"}, {24, "3"}, {25, "8"}, {37, "x"}, {46, "12"}, {49, "10"}},
        {{1, "Cai"}, {16, "6"}, {17, "?"}, {22, "20"}, {46, "13"}},
    });
}

TEST_F(AlineacionTest, KeeperCandidatesAreRankedBestFirstAndSkipUnreadablePlayers)
{
    const TIxoStringGrid jugadores = Plantilla();
    const QStringList entradas = EntradasRanura(jugadores, 0, 0);
    ASSERT_EQ(entradas.size(), 3); // the empty first entry, Bo, Ana; Cai left out
    EXPECT_EQ(entradas[0], QString());
    EXPECT_TRUE(entradas[1].endsWith(QLatin1String("  Bo")));
    EXPECT_TRUE(entradas[2].endsWith(QLatin1String("  Ana")));
    // Players of the last match can be left out, names compared without blanks.
    const QStringList sinBo = EntradasRanura(jugadores, 14, 0, {QStringLiteral(" B o")});
    ASSERT_EQ(sinBo.size(), 2);
    EXPECT_TRUE(sinBo[1].endsWith(QLatin1String("  Ana")));
}

TEST_F(AlineacionTest, PenaltyTakerValueCountsTheSpecialityBonus)
{
    // Set pieces 8 + experience 6 x 0.5 + scoring 5 x 0.2 + bonus: Ana has
    // speciality 1 (13,00), Bo none (12,00).
    const auto lista = Clasificar(Plantilla(), GBalonParado, 1);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].nombre, QStringLiteral("Ana"));
    EXPECT_EQ(lista[0].valor, QStringLiteral("13,00"));
    EXPECT_EQ(lista[1].valor, QStringLiteral("12,00"));
}

TEST_F(AlineacionTest, RoleListsOfferOnlyFieldPlayersFoundInTheSquad)
{
    const TIxoStringGrid jugadores = Plantilla();
    EXPECT_EQ(EntradasRol(jugadores, {}, true), QStringList{QStringLiteral("  ")});
    const QStringList lista = EntradasRol(jugadores, {QStringLiteral("Ana"), QStringLiteral("Gone"), QString()}, false);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_TRUE(lista[0].endsWith(QLatin1String("  Ana")));
    EXPECT_FALSE(lista[0].startsWith(QLatin1Char(' ')));
    EXPECT_EQ(lista[1], QStringLiteral("  "));
}

TEST_F(AlineacionTest, NamesAndIdsOfThePlayersTable)
{
    const TIxoStringGrid jugadores = Plantilla();
    EXPECT_EQ(NombreDeId(jugadores, QStringLiteral("12")), QStringLiteral("Bo"));
    EXPECT_EQ(NombreDeId(jugadores, QString()), QString());
    EXPECT_EQ(NombreDeId(jugadores, QStringLiteral("99")), QString());
    EXPECT_EQ(FilaDeNombre(jugadores, QStringLiteral("Cai")), 3);
    EXPECT_EQ(FilaDeNombre(jugadores, QString()), -1);
}

const char kOrdenes[] = R"(<?xml version="1.0" encoding="utf-8"?>
<HattrickData>
  <FileName>matchorders.xml</FileName>
  <MatchID>700000001</MatchID>
  <MatchData>
    <HomeTeam><HomeTeamID>900101</HomeTeamID><HomeTeamName>Demo FC</HomeTeamName></HomeTeam>
    <AwayTeam><AwayTeamID>900102</AwayTeamID><AwayTeamName>Rival</AwayTeamName></AwayTeam>
    <Arena><ArenaName>Campo</ArenaName></Arena>
    <MatchDate>2026-12-19 15:00:00</MatchDate>
    <MatchType>1</MatchType>
    <Attitude>0</Attitude>
    <TacticType>1</TacticType>
    <Lineup>
      <Player><PlayerID>1</PlayerID><RoleID>100</RoleID><FirstName>Ana</FirstName><LastName>Uno</LastName><Behaviour>0</Behaviour></Player>
      <Player><PlayerID>2</PlayerID><RoleID>104</RoleID><FirstName>Bo</FirstName><LastName>Dos</LastName><Behaviour>4</Behaviour></Player>
      <Player><PlayerID>3</PlayerID><RoleID>112</RoleID><FirstName>Cai</FirstName><LastName>Tres</LastName><Behaviour>2</Behaviour></Player>
      <Player><PlayerID>4</PlayerID><RoleID>118</RoleID><FirstName>Dan</FirstName><LastName>Cuatro</LastName></Player>
      <Player><PlayerID>5</PlayerID><RoleID>117</RoleID><FirstName>Eva</FirstName><LastName>Cinco</LastName></Player>
      <Player><PlayerID>1</PlayerID><RoleID>18</RoleID><FirstName>Ana</FirstName><LastName>Uno</LastName></Player>
      <Player><PlayerID>9</PlayerID><RoleID>42</RoleID><FirstName>No</FirstName><LastName>Role</LastName></Player>
    </Lineup>
    <PlayerOrders>
      <PlayerOrder><PlayerOrderID>1</PlayerOrderID><MatchMinuteCriteria>46</MatchMinuteCriteria><SubjectPlayerID>3</SubjectPlayerID><ObjectPlayerID>4</ObjectPlayerID></PlayerOrder>
    </PlayerOrders>
  </MatchData>
</HattrickData>
)";

TEST_F(AlineacionTest, OrdersOfAnotherMatchOrTheGamesErrorAreRefused)
{
    carpeta.Escribir(QStringLiteral("o.xml"), kOrdenes);
    carpeta.Escribir(QStringLiteral("e.xml"), "<HattrickData><FileName>chpperror.xml</FileName></HattrickData>");
    carpeta.Escribir(QStringLiteral("t.xml"), "<HattrickData><MatchID>1</MatchID><Match");
    const QString o = carpeta.Archivo(QStringLiteral("o.xml"));
    EXPECT_THROW(LeerOrdenesPartido(o, QStringLiteral("700000002")), EOrdenesPartido);
    EXPECT_THROW(LeerOrdenesPartido(carpeta.Archivo(QStringLiteral("e.xml"))), EOrdenesPartido);
    EXPECT_THROW(LeerOrdenesPartido(carpeta.Archivo(QStringLiteral("t.xml"))), EOrdenesPartido);
    EXPECT_THROW(LeerOrdenesPartido(carpeta.Archivo(QStringLiteral("missing.xml"))), EOrdenesPartido);
    const TOrdenesPartido ordenes = LeerOrdenesPartido(o, QStringLiteral("700000001"));
    EXPECT_EQ(ordenes.local, QStringLiteral("Demo FC"));
    EXPECT_EQ(ordenes.alineacion.size(), 7u);
    ASSERT_EQ(ordenes.ordenes.size(), 1u);
    EXPECT_EQ(ordenes.ordenes[0][3], QStringLiteral("46"));
}

// The game's answer for a match whose orders were not given (a real one,
// which names the match 0) reads as orders not given, for the match asked
// for; one that names another match is that match's. A coming match's
// arena is read from its own orders only.
TEST_F(AlineacionTest, TheGamesAnswerWithoutOrdersAndTheArenaOfTheNextMatch)
{
    const QString real = QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/scoreboard/models/matchorders/");
    const TOrdenesPartido sinOrdenes = LeerOrdenesPartido(real + QStringLiteral("matchorders-empty.xml"),
                                                          QStringLiteral("700000001"));
    EXPECT_FALSE(sinOrdenes.dadas);
    EXPECT_EQ(sinOrdenes.matchId, QStringLiteral("700000001"));
    EXPECT_TRUE(sinOrdenes.alineacion.empty());
    EXPECT_EQ(sinOrdenes.tipo, QString());
    carpeta.Escribir(QStringLiteral("n.xml"), "<HattrickData><FileName>matchorders.xml</FileName><MatchID>700000002"
                                              "</MatchID><MatchData Available=\"False\" /></HattrickData>");
    const QString otra = carpeta.Archivo(QStringLiteral("n.xml"));
    EXPECT_THROW(LeerOrdenesPartido(otra, QStringLiteral("700000001")), EOrdenesPartido);
    EXPECT_FALSE(LeerOrdenesPartido(otra, QStringLiteral("700000002")).dadas);
    const TOrdenesPartido dadas = LeerOrdenesPartido(real + QStringLiteral("matchorders.xml"), QStringLiteral("489830862"));
    EXPECT_TRUE(dadas.dadas);
    EXPECT_EQ(dadas.alineacion.size(), 29u);

    EXPECT_EQ(EstadioOrdenesPartido(real + QStringLiteral("matchorders.xml"), QStringLiteral("489830862")),
              QStringLiteral("177327"));
    EXPECT_EQ(EstadioOrdenesPartido(real + QStringLiteral("matchorders.xml"), QStringLiteral("700000001")), QString());
    EXPECT_EQ(EstadioOrdenesPartido(real + QStringLiteral("matchorders.xml"), QString()), QString());
    EXPECT_EQ(EstadioOrdenesPartido(real + QStringLiteral("matchorders-empty.xml"), QStringLiteral("700000001")),
              QString());
    EXPECT_EQ(EstadioOrdenesPartido(carpeta.Archivo(QStringLiteral("missing.xml")), QStringLiteral("1")), QString());
}

TEST_F(AlineacionTest, NextMatchOrdersFillTheLineUpGrid)
{
    carpeta.Escribir(QStringLiteral("o.xml"), kOrdenes);
    const TOrdenesPartido ordenes = LeerOrdenesPartido(carpeta.Archivo(QStringLiteral("o.xml")));
    TIxoStringGrid grid(2, Filas, 0, 0);
    ASSERT_TRUE(AlineacionDeOrdenes(ordenes, grid));
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("0,00  Ana Uno"));
    EXPECT_EQ(grid.Cells(0, 4), QStringLiteral("0,00  Bo Dos"));
    EXPECT_EQ(grid.Cells(1, 4), QStringLiteral("2"));  // towards wing: third entry
    EXPECT_EQ(grid.Cells(1, 12), QStringLiteral("1")); // defensive forward: second entry
    EXPECT_EQ(grid.Cells(0, 17), QStringLiteral("0,00  Dan Cuatro"));
    EXPECT_EQ(grid.Cells(0, 18), QStringLiteral("0,00  Eva Cinco"));
    EXPECT_EQ(grid.Cells(0, 20), QStringLiteral("0,00  Ana Uno"));
    EXPECT_EQ(grid.Cells(1, 0), QString());
}

// Today's match list of a team: while weeks wait, that of the newest week
// kept apart that stored one (weeks compared as numbers: 100-01 is after
// 99-16), else the one in place; a folder that is no week is not one, and
// an id that is not digits has none.
TEST_F(AlineacionTest, TodaysMatchListIsTheNewestWeeksStored)
{
    const QString enSitio = carpeta.Ruta() + QStringLiteral("data/Xml/900101/matches.xml");
    EXPECT_EQ(RutaPartido::PartidosDeHoy(carpeta.Ruta(), QStringLiteral("900101")), enSitio);
    carpeta.Escribir(QStringLiteral("data/Xml/Weeks/99-15/900101/matches.xml"), "<HattrickData/>");
    carpeta.Escribir(QStringLiteral("data/Xml/Weeks/99-16/900101/matches.xml"), "<HattrickData/>");
    carpeta.Escribir(QStringLiteral("data/Xml/Weeks/100-01/players.xml"), "<HattrickData/>");
    carpeta.Escribir(QStringLiteral("data/Xml/Weeks/notaweek/900101/matches.xml"), "<HattrickData/>");
    EXPECT_EQ(RutaPartido::PartidosDeHoy(carpeta.Ruta(), QStringLiteral("900101")),
              carpeta.Ruta() + QStringLiteral("data/Xml/Weeks/99-16/900101/matches.xml"));
    carpeta.Escribir(QStringLiteral("data/Xml/Weeks/100-01/900101/matches.xml"), "<HattrickData/>");
    EXPECT_EQ(RutaPartido::PartidosDeHoy(carpeta.Ruta(), QStringLiteral("900101")),
              carpeta.Ruta() + QStringLiteral("data/Xml/Weeks/100-01/900101/matches.xml"));
    // Another team's list is its own.
    EXPECT_EQ(RutaPartido::PartidosDeHoy(carpeta.Ruta(), QStringLiteral("900301")),
              carpeta.Ruta() + QStringLiteral("data/Xml/900301/matches.xml"));
    EXPECT_EQ(RutaPartido::PartidosDeHoy(carpeta.Ruta(), QStringLiteral("../900101")), QString());
}

// A kept week whose folder could not be removed once its documents were put
// in place still stands under its week's name: the list in place, made later
// by the game, is today's; a kept week made after it still is.
TEST_F(AlineacionTest, TodaysMatchListIsNotALeftoverWeekOlderThanTheListInPlace)
{
    const auto lista = [](const char* momento) {
        return QByteArray("<HattrickData><FetchedDate>") + momento + "</FetchedDate><Team/></HattrickData>";
    };
    const QString enSitio = carpeta.Ruta() + QStringLiteral("data/Xml/900101/matches.xml");
    carpeta.Escribir(QStringLiteral("data/Xml/900101/matches.xml"), lista("2026-03-16 09:12:40"));
    carpeta.Escribir(QStringLiteral("data/Xml/Weeks/85-01/900101/matches.xml"), lista("2026-03-09 20:01:05"));
    carpeta.Escribir(QStringLiteral("data/Xml/Weeks/85-02/900101/matches.xml"), lista("2026-03-16 09:12:40"));
    EXPECT_EQ(RutaPartido::PartidosDeHoy(carpeta.Ruta(), QStringLiteral("900101")), enSitio);
    carpeta.Escribir(QStringLiteral("data/Xml/Weeks/85-03/900101/matches.xml"), lista("2026-03-23 08:00:00"));
    EXPECT_EQ(RutaPartido::PartidosDeHoy(carpeta.Ruta(), QStringLiteral("900101")),
              carpeta.Ruta() + QStringLiteral("data/Xml/Weeks/85-03/900101/matches.xml"));
}

} // namespace
