// The opponents' pages without a window: the squad table's cells, form marks,
// last line-ups and totals, the general data and flags of a club, one
// player's line-ups, and the teams summary with its marks, scorers and goal
// grids. Expected values are worked out by hand; the shipped English texts
// name the levels.

#include "league/Rivales.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/PartidosGuardados.h"
#include "platform/DecimalSeparator.h"
#include "platform/XmlDocument.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kReal = QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/");

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Blancos(int n)
{
    return QString(n, QLatin1Char(' '));
}

class Rivales : public testing::Test {
protected:
    void SetUp() override
    {
        carpeta.UsarIdiomaDistribuido();
        FijarSeparadorDecimal(QLatin1Char('.'));
        FactorMoneda = 1;
        TPartidosGuardados::Instancia().Vaciar();
    }
    void TearDown() override
    {
        FijarSeparadorDecimal(QChar());
        TPartidosGuardados::Instancia().Vaciar();
    }

    // A players document with one <Player> per text of elements.
    static QByteArray Jugadores(const char* equipo, std::initializer_list<const char*> jugadores)
    {
        QByteArray xml = "<HattrickData><FileName>players.xml</FileName><FetchedDate>2024-03-02 10:15:00</FetchedDate>"
                         "<Team><TeamID>7</TeamID><TeamName>";
        xml += equipo;
        xml += "</TeamName><PlayerList>";
        for (const char* j : jugadores)
            xml += QByteArray("<Player>") + j + "</Player>";
        return xml + "</PlayerList></Team></HattrickData>";
    }

    CarpetaProgramaTemporal carpeta;
};

TEST_F(Rivales, CeldasDeUnJugador)
{
    XmlDocument doc;
    doc.LoadFromBytes("<Player><PlayerID>5</PlayerID><PlayerName>Ana  de  Luz</PlayerName><PlayerNumber>9</PlayerNumber>"
                      "<CountryID>35</CountryID><Age>23</Age><Specialty>2</Specialty><InjuryLevel>-1</InjuryLevel>"
                      "<Cards>3</Cards><PlayerForm>6</PlayerForm><Experience>4</Experience><TSI>2500</TSI>"
                      "<Salary>9000</Salary><Agreeability>7</Agreeability><Aggressiveness>NOT AVAILABLE</Aggressiveness>"
                      "<Honesty>2</Honesty><Leadership>4</Leadership><TrainerData><TrainerSkill>6</TrainerSkill>"
                      "<TrainerType>2</TrainerType></TrainerData><TransferListed>1</TransferListed>"
                      "<LeagueGoals>5</LeagueGoals><CupGoals>NOT AVAILABLE</CupGoals><FriendliesGoals>12</FriendliesGoals>"
                      "<CareerGoals>123</CareerGoals><CareerHattricks>0</CareerHattricks></Player>");
    const auto c = CeldasJugadorRival(doc.DocumentElement());
    EXPECT_EQ(c[ColRival::Numero], QStringLiteral("09"));
    EXPECT_EQ(c[ColRival::Nombre], QStringLiteral("Ana de  Luz")); // only the first double blank
    EXPECT_EQ(c[ColRival::Lesion], Blancos(6) + QStringLiteral("-1"));
    EXPECT_EQ(c[ColRival::TSI], Blancos(5) + QStringLiteral("2 500"));
    EXPECT_EQ(c[ColRival::Salario], Blancos(9) + QStringLiteral("9 000"));
    EXPECT_EQ(c[ColRival::Caracter], QStringLiteral("-"));
    EXPECT_EQ(c[ColRival::Agresividad], QStringLiteral("tranquil")); // withheld: read as 0
    EXPECT_EQ(c[ColRival::Honestidad], QStringLiteral("upright"));
    EXPECT_EQ(c[ColRival::Liderazgo], QStringLiteral("weak"));
    EXPECT_EQ(c[ColRival::Entrenador], QStringLiteral("passable"));
    EXPECT_EQ(c[ColRival::TipoEntrenador], QStringLiteral("Balanced"));
    EXPECT_EQ(c[ColRival::GolesLiga], Blancos(6) + QStringLiteral("5"));
    EXPECT_EQ(c[ColRival::GolesCopa], QStringLiteral("-"));
    EXPECT_EQ(c[ColRival::GolesAmistosos], Blancos(4) + QStringLiteral("12"));
    EXPECT_EQ(c[ColRival::GolesCarrera], Blancos(2) + QStringLiteral("123"));
    EXPECT_EQ(c[ColRival::PlayerID], QStringLiteral("5"));

    const std::pair<const char*, const char*> numeros[] = {{"100", "[]"}, {"", "[]"}, {"12", "12"}};
    for (const auto& [numero, celda] : numeros) {
        XmlDocument d;
        d.LoadFromBytes(QByteArray("<Player><PlayerNumber>") + numero + "</PlayerNumber><TSI>1234567</TSI></Player>");
        const auto celdas = CeldasJugadorRival(d.DocumentElement());
        EXPECT_EQ(celdas[ColRival::Numero], QString::fromUtf8(celda)) << numero;
        // Seven digits: nothing of the number is cut, and it sorts after six.
        EXPECT_EQ(celdas[ColRival::TSI], QStringLiteral("1 234 567"));
    }
}

TEST_F(Rivales, ElEntrenadorEnAmbasFormasDelDocumento)
{
    // An older squad names the trainer's level TrainerSkill on the skill
    // scale; today's names it TrainerSkillLevel, one to five. Solid is 7 on
    // the first and 4 on the second: both read "solid", and both trainers
    // are left out of the summary when trainers are excluded.
    const struct {
        const char* caso;
        const char* entrenador;
    } casos[] = {
        {"older", "<TrainerData><TrainerType>0</TrainerType><TrainerSkill>7</TrainerSkill></TrainerData>"},
        {"today", "<TrainerData><TrainerType>0</TrainerType><TrainerSkillLevel>4</TrainerSkillLevel></TrainerData>"},
    };
    QByteArray detalles = "<HattrickData><FileName>leaguedetails.xml</FileName><LeagueLevelUnitName>IV.1</LeagueLevelUnitName>";
    for (int k = 1; k <= 8; ++k)
        detalles += "<Team><TeamID>" + QByteArray::number(k) + "</TeamID><TeamName>T" + QByteArray::number(k)
                    + "</TeamName><Matches>1</Matches><GoalsFor>1</GoalsFor><GoalsAgainst>1</GoalsAgainst></Team>";
    carpeta.Escribir(QStringLiteral("data/Xml/leagueDetails.xml"), detalles + "</HattrickData>");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        XmlDocument doc;
        doc.LoadFromBytes(QByteArray("<Player><PlayerID>5</PlayerID>") + c.entrenador + "</Player>");
        const auto celdas = CeldasJugadorRival(doc.DocumentElement());
        EXPECT_EQ(celdas[ColRival::Entrenador], QStringLiteral("solid"));
        EXPECT_EQ(celdas[ColRival::TipoEntrenador], QStringLiteral("Defensive"));

        const QByteArray jugador = "<TSI>100</TSI><Age>20</Age><InjuryLevel>-1</InjuryLevel>";
        carpeta.Escribir(QStringLiteral("data/Xml/2/players.xml"),
                         Jugadores("T2", {(jugador + c.entrenador).constData(), jugador.constData()}));
        TIxoStringGrid resumen(11, 9, 0, 1);
        CompletarResumenEquiposLiga(resumen, carpeta.Ruta(), QStringLiteral("1"), true);
        int fila = 1;
        while (fila < resumen.RowCount() && resumen.Cells(0, fila) != QStringLiteral("T2"))
            ++fila;
        ASSERT_LT(fila, resumen.RowCount());
        EXPECT_TRUE(resumen.Cells(1, fila).startsWith(SepararMiles(QStringLiteral("1"))))
            << resumen.Cells(1, fila).toStdString();
    }
}

TEST_F(Rivales, MarcaDeForma)
{
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"6", "5", "6 +1"}, {"4", "6", "4 -2"}, {"6", "06", "6"}, {"6", "6", "6"}, {"3", "x", "3 +3"}};
    for (const auto& [actual, anterior, marca] : casos)
        EXPECT_EQ(MarcaForma(QString::fromUtf8(actual), QString::fromUtf8(anterior)), QString::fromUtf8(marca))
            << actual << " " << anterior;
}

TEST_F(Rivales, TablaConFormaUltimasAlineacionesYTotales)
{
    carpeta.Escribir(QStringLiteral("data/Xml/7/players.xml"),
                     Jugadores("Club Siete",
                               {"<PlayerID>1</PlayerID><PlayerName>Zeta</PlayerName><PlayerForm>6</PlayerForm><TSI>1000</TSI>"
                                "<Age>20</Age><Experience>3</Experience><InjuryLevel>0</InjuryLevel><Cards>3</Cards>",
                                "<PlayerID>2</PlayerID><PlayerName>Alfa</PlayerName><PlayerForm>4</PlayerForm><TSI>2000</TSI>"
                                "<Age>30</Age><Experience>10</Experience><InjuryLevel>-1</InjuryLevel>",
                                "<PlayerID>3</PlayerID><PlayerName>Beta</PlayerName><PlayerForm>5</PlayerForm><TSI>2500</TSI>"
                                "<Age>25</Age><Experience>5</Experience><InjuryLevel>NOT AVAILABLE</InjuryLevel>"}));
    carpeta.Escribir(QStringLiteral("data/Xml/7/players-1.xml"),
                     Jugadores("Club Siete", {"<PlayerID>1</PlayerID><PlayerForm>5</PlayerForm>",
                                              "<PlayerID>2</PlayerID><PlayerForm>6</PlayerForm>"}));
    // Three matches; the last two finished ones are 11 (older) and 13.
    carpeta.Escribir(QStringLiteral("data/Xml/7/matches.xml"),
                     "<HattrickData><Team><MatchList>"
                     "<Match><MatchID>13</MatchID><MatchDate>2024-03-09 20:00</MatchDate><SourceSystem>Hattrick</SourceSystem><Status>FINISHED</Status></Match>"
                     "<Match><MatchID>10</MatchID><MatchDate>2024-02-20 20:00</MatchDate><SourceSystem>Hattrick</SourceSystem><Status>FINISHED</Status></Match>"
                     "<Match><MatchID>12</MatchID><MatchDate>2024-03-05 20:00</MatchDate><SourceSystem>HTOIntegrated</SourceSystem><Status>FINISHED</Status></Match>"
                     "<Match><MatchID>11</MatchID><MatchDate>2024-03-02 20:00</MatchDate><SourceSystem>Hattrick</SourceSystem><Status>FINISHED</Status></Match>"
                     "<Match><MatchID>14</MatchID><MatchDate>2024-03-16 20:00</MatchDate><SourceSystem>Hattrick</SourceSystem><Status>UPCOMING</Status></Match>"
                     "</MatchList></Team></HattrickData>");
    const auto alineacion = [](std::initializer_list<const char*> jugadores) {
        QByteArray xml = "<HattrickData><MatchType>1</MatchType><Team><TeamName>Club Siete</TeamName><Lineup>";
        for (const char* j : jugadores)
            xml += QByteArray("<Player>") + j + "</Player>";
        return xml + "</Lineup></Team></HattrickData>";
    };
    carpeta.Escribir(QStringLiteral("data/Xml/7/Matches/Lineup/11_7.xml"),
                     alineacion({"<PlayerID>1</PlayerID><RoleID>100</RoleID><Behaviour>0</Behaviour><RatingStars>3</RatingStars>",
                                 "<PlayerID>2</PlayerID><RoleID>102</RoleID><Behaviour>0</Behaviour><RatingStars>4</RatingStars>"}));
    // The later match: player 2 as a substitute only (not placed), player 3 at
    // centre forward.
    carpeta.Escribir(QStringLiteral("data/Xml/7/Matches/Lineup/13_7.xml"),
                     alineacion({"<PlayerID>3</PlayerID><RoleID>112</RoleID><Behaviour>0</Behaviour><RatingStars>5.5</RatingStars>",
                                 "<PlayerID>1</PlayerID><RoleID>100</RoleID><Behaviour>0</Behaviour><RatingStars>6</RatingStars>",
                                 "<PlayerID>2</PlayerID><RoleID>114</RoleID><Behaviour>0</Behaviour><RatingStars>1</RatingStars>"}));

    TIxoStringGrid grid(ColRival::Columnas, 2, 0, 1);
    const TClubRival club{QStringLiteral("7"), true, false};
    const TResultadoJugadores r = CompletarTablaRival(grid, carpeta.Ruta(), club, QStringLiteral("España"));
    EXPECT_TRUE(r.Leido);
    EXPECT_TRUE(r.FechaCambioForma.startsWith(QStringLiteral("2024-03-02 / Saturday / "))) << r.FechaCambioForma.toStdString();
    ASSERT_EQ(grid.RowCount(), 5); // three players and the empty row
    EXPECT_EQ(grid.Cells(ColRival::Nombre, 1), QStringLiteral("Alfa"));
    EXPECT_EQ(grid.Cells(ColRival::Forma, 1), QStringLiteral("4 -2"));
    EXPECT_EQ(grid.Cells(ColRival::Forma, 2), QStringLiteral("5")); // not in the old squad
    EXPECT_EQ(grid.Cells(ColRival::Forma, 3), QStringLiteral("6 +1"));

    const QStringList ultimas = UltimasAlineacionesRival(carpeta.Ruta(), club);
    ASSERT_EQ(ultimas.size(), 2);
    EXPECT_TRUE(ultimas[0].endsWith(QStringLiteral("data/Xml/7/Matches/Lineup/11_7.xml")));
    EXPECT_TRUE(ultimas[1].endsWith(QStringLiteral("data/Xml/7/Matches/Lineup/13_7.xml")));
    QStringList problemas;
    CompletarAlineacionesRival(grid, ultimas, problemas);
    EXPECT_TRUE(problemas.isEmpty());
    EXPECT_EQ(grid.Cells(ColRival::Posicion, 3), QStringLiteral("Keeper")); // Zeta: the later match wins
    EXPECT_EQ(grid.Cells(ColRival::Estrellas, 3), QStringLiteral("6"));
    EXPECT_EQ(grid.Cells(ColRival::Posicion, 1), QStringLiteral("CD")); // Alfa: a substitute later, so the earlier match
    EXPECT_EQ(grid.Cells(ColRival::Estrellas, 1), QStringLiteral("4"));
    EXPECT_EQ(grid.Cells(ColRival::Posicion, 2), QStringLiteral("Forward"));

    const TTotalesRival t = TotalesRival(grid);
    EXPECT_EQ(t.Jugadores, 3);
    EXPECT_EQ(t.TSI, 5500); // average 1 833
    EXPECT_EQ(t.Forma, 15);
    EXPECT_EQ(t.Experiencia, 18);
    EXPECT_EQ(t.Edad, 75);
    EXPECT_EQ(t.Lesionados, 1); // "0" counts, "-1" and a withheld value do not
    EXPECT_EQ(t.Sancionados, 1);

    // A line-up giving one field role to two players is named and skipped.
    carpeta.Escribir(QStringLiteral("data/Xml/7/Matches/Lineup/13_7.xml"),
                     alineacion({"<PlayerID>3</PlayerID><RoleID>100</RoleID><RatingStars>9</RatingStars>",
                                 "<PlayerID>1</PlayerID><RoleID>100</RoleID><RatingStars>9</RatingStars>"}));
    problemas.clear();
    CompletarAlineacionesRival(grid, {ultimas[1]}, problemas);
    EXPECT_EQ(problemas, QStringList{QStringLiteral("13_7.xml")});
    EXPECT_EQ(grid.Cells(ColRival::Estrellas, 3), QStringLiteral("6"));

    // A club whose squad is missing: the header and one empty row.
    const TResultadoJugadores vacio = CompletarTablaRival(grid, carpeta.Ruta(), {QStringLiteral("8"), true, false}, QString());
    EXPECT_FALSE(vacio.Leido);
    EXPECT_EQ(vacio.FechaCambioForma, QStringLiteral("----"));
    EXPECT_EQ(grid.RowCount(), 2);
}

TEST_F(Rivales, SquadRealAntiguo)
{
    carpeta.Escribir(QStringLiteral("data/Xml/198547/players.xml"), Leer(kReal + "scoreboard/club-2385695/players.xml"));
    TIxoStringGrid grid(ColRival::Columnas, 2, 0, 1);
    ASSERT_TRUE(CompletarTablaRival(grid, carpeta.Ruta(), {QStringLiteral("198547"), true, false}, QString()).Leido);
    const int fila = BuscarFilaGrid(grid, ColRival::PlayerID, QStringLiteral("293166918"));
    ASSERT_GT(fila, 0);
    EXPECT_EQ(grid.Cells(ColRival::Nombre, fila), QStringLiteral("Ron Michelsen"));
    EXPECT_EQ(grid.Cells(ColRival::Numero, fila), QStringLiteral("01"));
    EXPECT_EQ(grid.Cells(ColRival::TSI, fila), Blancos(3) + QStringLiteral("97 130"));
    EXPECT_EQ(grid.Cells(ColRival::Salario, fila), Blancos(5) + QStringLiteral("373 300"));
    EXPECT_EQ(grid.Cells(ColRival::Caracter, fila), QStringLiteral("controversial person"));
    EXPECT_EQ(grid.Cells(ColRival::Liderazgo, fila), QStringLiteral("passable"));
    EXPECT_EQ(grid.Cells(ColRival::GolesCarrera, fila), Blancos(6) + QStringLiteral("2"));
}

TEST_F(Rivales, RendimientoEnAlineacionesReales)
{
    // Today's line-up: field roles, substitutes (114 to 120), then the
    // set-pieces, captain and replaced-player roles.
    const QByteArray real = Leer(kReal + "pychpp/matchlineup_version-2.1_matchID-660688698_teamID-86324.xml");
    ASSERT_FALSE(real.isEmpty());
    carpeta.Escribir(QStringLiteral("data/Xml/86324/Matches/Lineup/660688698_86324.xml"), real);
    carpeta.Escribir(QStringLiteral("data/Xml/86324/Matches/Lineup/660688698_86325.xml"), real);
    const auto filas = RendimientoJugadorRival(QStringLiteral("86324"), QStringLiteral("453372825"), QString());
    ASSERT_EQ(filas.size(), 1u); // only the club's own side
    EXPECT_EQ(filas[0].Archivo, QStringLiteral("660688698_86324.xml"));
    // The match's own date, not the day the file was saved.
    EXPECT_EQ(filas[0].Fecha, QStringLiteral("2020-08-22"));
    EXPECT_EQ(filas[0].TipoPartido, QStringLiteral("League match"));
    EXPECT_EQ(filas[0].Posicion, QStringLiteral("Keeper"));
    EXPECT_EQ(filas[0].Estrellas, QStringLiteral("3.5"));
    EXPECT_EQ(filas[0].EstrellasFin, QStringLiteral("2.5"));
    // A substitute (role 114) has no position.
    const auto suplente = RendimientoJugadorRival(QStringLiteral("86324"), QStringLiteral("453372826"), QString());
    ASSERT_EQ(suplente.size(), 1u);
    EXPECT_TRUE(suplente[0].Posicion.isEmpty());

    // The own club's folder keeps the opponent's side of their match.
    const auto propio = RendimientoJugadorRival(QStringLiteral("86325"), QStringLiteral("453372825"), QStringLiteral("86324"));
    ASSERT_EQ(propio.size(), 1u);
    EXPECT_EQ(propio[0].Archivo, QStringLiteral("660688698_86325.xml"));

    EXPECT_TRUE(RendimientoJugadorRival(QStringLiteral("999"), QStringLiteral("1"), QString()).empty());
    EXPECT_TRUE(RendimientoJugadorRival(QStringLiteral("../x"), QStringLiteral("1"), QString()).empty());
}

TEST_F(Rivales, DatosGeneralesYBanderasReales)
{
    const QDate hoy(2014, 10, 31);
    carpeta.Escribir(QStringLiteral("data/Xml/198547/teamDetails.xml"), Leer(kReal + "scoreboard/models/teams/teamdetails-198547.xml"));
    const TDatosGenerales d = LeerDatosGenerales(carpeta.Archivo(QStringLiteral("data/Xml/198547/teamDetails.xml")), QStringLiteral("198547"), hoy);
    ASSERT_TRUE(d.Leido);
    EXPECT_EQ(d.Usuario[0], QStringLiteral("Thimphu"));
    EXPECT_EQ(d.Usuario[5], QStringLiteral("Dansk"));
    EXPECT_EQ(d.Usuario[9], QStringLiteral("(1 day)")); // last login 2014-10-30
    EXPECT_EQ(d.Equipo[0], QStringLiteral("Bhutan")); // the team of the document's Teams list
    EXPECT_EQ(d.Equipo[3], QString::fromUtf8("Nordsjælland"));

    const std::pair<const char*, const char*> dias[] = {
        {"2014-10-31 08:00:00", "(0 days)"}, {"2014-10-29", "(2 days)"}, {"2014-11-02", "(2 days)"}, {"never", ""}};
    for (const auto& [fecha, texto] : dias)
        EXPECT_EQ(TextoDiasConexion(QString::fromUtf8(fecha), hoy), QString::fromUtf8(texto)) << fecha;

    // 128 leagues in the world document; the club's flags name 61 leagues at
    // home and 86 away (some flags repeat a league), all of them listed.
    const auto ligas = LeerBanderas(kReal + "scoreboard/models/world/worlddetails.xml",
                                    carpeta.Archivo(QStringLiteral("data/Xml/198547/teamDetails.xml")), QStringLiteral("198547"));
    ASSERT_EQ(ligas.size(), 128u);
    int locales = 0;
    int visitantes = 0;
    for (const TLigaBandera& l : ligas) {
        locales += l.Local;
        visitantes += l.Visitante;
    }
    EXPECT_EQ(locales, 61);
    EXPECT_EQ(visitantes, 86);
    // A club without a team document: every league, no mark.
    const auto sinEquipo = LeerBanderas(kReal + "scoreboard/models/world/worlddetails.xml", carpeta.Archivo(QStringLiteral("x.xml")), QString());
    EXPECT_EQ(sinEquipo.size(), 128u);
    EXPECT_FALSE(sinEquipo[0].Local || sinEquipo[0].Visitante);
}

// The next opponent outside the league is named by the first match that
// involves it in today's own match list. While weeks wait, the list in
// place is the oldest waiting week's, where the cup match against Club
// Lejano was still to come; the newest week kept apart lists only the
// friendly against it that comes next (its cup match long played and gone
// from the list): the item is the friendly's.
TEST_F(Rivales, ElProximoRivalSeNombraPorLaListaDeHoy)
{
    const auto partido = [](const char* id, const char* tipo, const char* local, const char* visitante,
                            const char* estado) {
        return QByteArray("<Match><MatchID>") + id + "</MatchID><MatchType>" + tipo + "</MatchType><HomeTeam><HomeTeamID>"
               + local + "</HomeTeamID></HomeTeam><AwayTeam><AwayTeamID>" + visitante + "</AwayTeamID></AwayTeam><Status>"
               + estado + "</Status></Match>";
    };
    const auto lista = [](const QByteArray& partidos) {
        return "<HattrickData><Team><TeamID>900101</TeamID><MatchList>" + partidos + "</MatchList></Team></HattrickData>";
    };
    carpeta.Escribir(QStringLiteral("data/Xml/nextRivalPlayers.xml"),
                     Jugadores("Club Lejano", {}).replace("<TeamID>7</TeamID>", "<TeamID>900160</TeamID>"));
    carpeta.Escribir(QStringLiteral("data/Xml/900101/matches.xml"),
                     lista(partido("700000104", "1", "900101", "900153", "UPCOMING")
                           + partido("700000105", "3", "900160", "900101", "UPCOMING")));
    carpeta.Escribir(QStringLiteral("data/Xml/Weeks/85-01/900101/matches.xml"),
                     lista(partido("700000106", "1", "900154", "900101", "FINISHED")
                           + partido("700000108", "4", "900101", "900160", "UPCOMING")));
    TListaRivales rivales = LeerListaRivales(carpeta.Ruta(), QStringLiteral("900101"));
    EXPECT_EQ(rivales.ProximoRival, QStringLiteral("* Friendly: Club Lejano"));
    EXPECT_EQ(rivales.IdProximoRival, QStringLiteral("900160"));
    // Once no week waits, the list in place is today's.
    ASSERT_TRUE(QDir(carpeta.Archivo(QStringLiteral("data/Xml/Weeks"))).removeRecursively());
    rivales = LeerListaRivales(carpeta.Ruta(), QStringLiteral("900101"));
    EXPECT_EQ(rivales.ProximoRival, QStringLiteral("* Cup match: Club Lejano"));
}

TEST_F(Rivales, ResumenDeEquiposConMarcasGoleadoresYGoles)
{
    QByteArray detalles = "<HattrickData><FileName>leaguedetails.xml</FileName><Version>1.4</Version><UserID>1</UserID>"
                          "<FetchedDate>x</FetchedDate><LeagueID>1</LeagueID><LeagueName>L</LeagueName><LeagueLevel>4</LeagueLevel>"
                          "<MaxLevel>8</MaxLevel><LeagueLevelUnitID>1</LeagueLevelUnitID><LeagueLevelUnitName>IV.1</LeagueLevelUnitName>"
                          "<CurrentMatchRound>3</CurrentMatchRound>";
    for (int k = 1; k <= 8; ++k)
        detalles += "<Team><TeamID>" + QByteArray::number(k) + "</TeamID><TeamName>T" + QByteArray::number(k)
                    + "</TeamName><Matches>" + (k == 8 ? "0" : "2") + "</Matches><GoalsFor>" + QByteArray::number(k)
                    + "</GoalsFor><GoalsAgainst>" + QByteArray::number(9 - k) + "</GoalsAgainst></Team>";
    carpeta.Escribir(QStringLiteral("data/Xml/leagueDetails.xml"), detalles + "</HattrickData>");
    // Team 1 is the own club: its squad is the latest own players document.
    carpeta.Escribir(QStringLiteral("data/Xml/players.xml"),
                     Jugadores("T1", {"<TSI>1000</TSI><Salary>2000</Salary><PlayerForm>6</PlayerForm><Age>20</Age>"
                                      "<LeagueGoals>3</LeagueGoals><PlayerName>Uno</PlayerName><InjuryLevel>-1</InjuryLevel>"}));
    // Team 2: a trainer and a player; team 3: nobody.
    carpeta.Escribir(QStringLiteral("data/Xml/2/players.xml"),
                     Jugadores("T2", {"<TSI>500</TSI><Salary>1000</Salary><PlayerForm>3</PlayerForm><Age>30</Age>"
                                      "<TrainerData><TrainerSkill>5</TrainerSkill></TrainerData><InjuryLevel>0</InjuryLevel>"
                                      "<LeagueGoals>NOT AVAILABLE</LeagueGoals>",
                                      "<TSI>3000</TSI><Salary>4000</Salary><PlayerForm>8</PlayerForm><Age>25</Age>"
                                      "<Cards>3</Cards><InjuryLevel>notavailable</InjuryLevel><LeagueGoals>12</LeagueGoals>"
                                      "<PlayerName>Dos</PlayerName>"}));
    carpeta.Escribir(QStringLiteral("data/Xml/3/players.xml"), Jugadores("T3", {}));

    TIxoStringGrid resumen(11, 9, 0, 1);
    CompletarResumenEquiposLiga(resumen, carpeta.Ruta(), QStringLiteral("1"), false);
    // Sorted by name: T1, T2, T3, then the teams without a squad.
    EXPECT_EQ(resumen.Cells(0, 1), QStringLiteral("T1"));
    EXPECT_EQ(resumen.Cells(0, 2), QStringLiteral("T2"));
    const QString mas = Blancos(17) + QLatin1Char('+');
    const QString menos = Blancos(17) + QLatin1Char('-');
    // Players: T2 has most (2), T3 fewest (0).
    EXPECT_EQ(resumen.Cells(1, 2), SepararMiles(QStringLiteral("2")) + mas);
    EXPECT_EQ(resumen.Cells(1, 3), SepararMiles(QStringLiteral("0")) + menos);
    EXPECT_EQ(resumen.Cells(1, 1), SepararMiles(QStringLiteral("1")));
    // T2: TSI 3 500, average 1 750; injured 1 ("0"), suspended 1.
    EXPECT_EQ(resumen.Cells(2, 2), SepararMiles(QStringLiteral("3500")) + mas);
    EXPECT_EQ(resumen.Cells(3, 2), SepararMiles(QStringLiteral("1750")) + mas);
    EXPECT_EQ(resumen.Cells(9, 2), SepararMiles(QStringLiteral("1")));
    EXPECT_EQ(resumen.Cells(10, 2), SepararMiles(QStringLiteral("1")));
    // Average age: T2 27.5 is highest, T1 20.0 lowest among the counted; an
    // empty team shows 0 and takes the lowest mark instead.
    EXPECT_EQ(resumen.Cells(8, 2), Blancos(10) + QStringLiteral("27.5") + mas);
    EXPECT_EQ(resumen.Cells(8, 1), Blancos(10) + QStringLiteral("20.0"));
    EXPECT_EQ(resumen.Cells(8, 3), SepararMiles(QStringLiteral("0")) + menos);
    EXPECT_TRUE(resumen.Cells(1, 4).isEmpty()); // no squad, no mark

    // Trainers left out: T2 counts one player, neither injured.
    CompletarResumenEquiposLiga(resumen, carpeta.Ruta(), QStringLiteral("1"), true);
    EXPECT_TRUE(resumen.Cells(1, 2).startsWith(SepararMiles(QStringLiteral("1"))));
    EXPECT_EQ(resumen.Cells(9, 2), SepararMiles(QStringLiteral("0")));

    TIxoStringGrid goleadores(3, 2, 0, 1);
    CompletarGoleadores(goleadores, carpeta.Ruta(), QStringLiteral("1"));
    ASSERT_EQ(goleadores.RowCount(), 4); // two scorers and the empty row
    EXPECT_EQ(goleadores.Cells(0, 1), QStringLiteral("Dos"));
    EXPECT_EQ(goleadores.Cells(1, 1), Blancos(4) + QStringLiteral("12"));
    EXPECT_EQ(goleadores.Cells(2, 2), QStringLiteral("T1"));

    TIxoStringGrid favor(3, 9, 0, 1);
    CompletarGolesLiga(favor, carpeta.Ruta(), true);
    // T7: 7 goals in 2 matches; T8 played none: last.
    EXPECT_EQ(favor.Cells(0, 1), QStringLiteral("T7"));
    EXPECT_EQ(favor.Cells(2, 1), QStringLiteral("    3.50"));
    EXPECT_EQ(favor.Cells(0, 8), QStringLiteral("T8"));
    EXPECT_EQ(favor.Cells(2, 8), QStringLiteral("       0"));
    TIxoStringGrid contra(3, 9, 0, 1);
    CompletarGolesLiga(contra, carpeta.Ruta(), false);
    EXPECT_EQ(contra.Cells(0, 1), QStringLiteral("T8"));
    EXPECT_EQ(contra.Cells(0, 2), QStringLiteral("T7")); // 2 against in 2: 1.00
}

TEST_F(Rivales, ElSalarioMedioDelResumenEsElDeLaPestanaEquipo)
{
    // 10 krona to the unit: 10 004, 10 004 and 10 007 krona show as 1 000,
    // 1 000 and 1 001, each rounded as the Team tab's players table rounds
    // it. Both tabs average those, 1 000.33, and round once: 1 000. (The
    // krona averaged first, 10 005, and converted after gave 1 001 here.)
    FactorMoneda = 10;
    QByteArray detalles = "<HattrickData><FileName>leaguedetails.xml</FileName><LeagueLevelUnitID>1</LeagueLevelUnitID>";
    for (int k = 1; k <= 8; ++k)
        detalles += "<Team><TeamID>" + QByteArray::number(k) + "</TeamID><TeamName>T" + QByteArray::number(k)
                    + "</TeamName></Team>";
    carpeta.Escribir(QStringLiteral("data/Xml/leagueDetails.xml"), detalles + "</HattrickData>");
    carpeta.Escribir(QStringLiteral("data/Xml/players.xml"),
                     Jugadores("T1", {"<Salary>10004</Salary><Age>20</Age>", "<Salary>10004</Salary><Age>20</Age>",
                                      "<Salary>10007</Salary><Age>20</Age>"}));
    TIxoStringGrid resumen(11, 9, 0, 1);
    CompletarResumenEquiposLiga(resumen, carpeta.Ruta(), QStringLiteral("1"), false);
    ASSERT_EQ(resumen.Cells(0, 1), QStringLiteral("T1"));
    EXPECT_EQ(BorrarEspacios(resumen.Cells(5, 1)).left(4), QStringLiteral("1000")) << resumen.Cells(5, 1).toStdString();
    FactorMoneda = 1;
}

} // namespace
