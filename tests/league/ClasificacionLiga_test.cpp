// The series' computations: cell texts, the counting of the three tables,
// the ranking round by round, the program's own fixtures, the forecast and
// the painter's colours, on hand-made seasons and on the game's documents.

#include "league/ClasificacionLiga.h"

#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

PartidoSerie Partido(const QString& local, const QString& visitante, const QString& gl = QString(),
                     const QString& gv = QString())
{
    PartidoSerie p;
    p.HomeTeamID = local;
    p.AwayTeamID = visitante;
    p.HomeTeamName = QStringLiteral("Club ") + local;
    p.AwayTeamName = QStringLiteral("Club ") + visitante;
    p.HomeGoals = gl;
    p.AwayGoals = gv;
    p.MatchDate = QStringLiteral("2024-02-03 18:00:00");
    return p;
}

std::vector<QString> Ids()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
}

} // namespace

TEST(ClasificacionLiga, TextosDeLasCeldas)
{
    struct Caso {
        QString obtenido;
        QString esperado;
    };
    const Caso casos[] = {
        {NumeroLiga(QStringLiteral("14"), 10), QStringLiteral("    14")},
        {NumeroLiga(0, 10), QStringLiteral("      0")},
        {NumeroLiga(0, 12), QStringLiteral("    0")},
        {NumeroLiga(25, 12), QStringLiteral("  25")},
        {NumeroLiga(123, 12), QStringLiteral("123")},
        {NumeroLiga(QStringLiteral(" 7 "), 10), QStringLiteral("      7")},
        {DiferenciaLiga(12), QStringLiteral(" +12")},
        {DiferenciaLiga(5), QStringLiteral("   +5")},
        {DiferenciaLiga(-12), QStringLiteral("  -12")},
        {DiferenciaLiga(0), QStringLiteral("      0")},
        // Beyond what a league gives, the number stays whole.
        {DiferenciaLiga(-1234), QStringLiteral("-1234")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.obtenido, c.esperado);
    EXPECT_EQ(NumeroDeCelda(QStringLiteral("  -12")), -12);
    EXPECT_EQ(NumeroDeCelda(QStringLiteral(" x")), 0);
}

TEST(ClasificacionLiga, FilaDeLosDetalles)
{
    const EquipoSerie equipo{QStringLiteral("3"), QStringLiteral("Real Inventado"), QStringLiteral("900151"),
                             QStringLiteral("14"), QStringLiteral("30"), QStringLiteral("18"), QStringLiteral("25")};
    const FilaLiga fila = FilaDetalles(equipo);
    EXPECT_EQ(fila[0], QStringLiteral("  3."));
    EXPECT_EQ(fila[1], QStringLiteral("Real Inventado"));
    EXPECT_EQ(fila[2], QStringLiteral("    14"));
    EXPECT_EQ(fila[3], QStringLiteral("    0"));
    EXPECT_EQ(fila[6], QStringLiteral("  30"));
    EXPECT_EQ(fila[7], QStringLiteral("  18"));
    EXPECT_EQ(fila[8], QStringLiteral(" +12"));
    EXPECT_EQ(fila[9], QStringLiteral("    25"));
    EXPECT_EQ(fila[10], QStringLiteral("900151"));

    // Figures that are no whole number reach the stored table as 0.
    const EquipoSerie raro{QStringLiteral("x"), QStringLiteral("Raro"), QStringLiteral("900152"), QStringLiteral("catorce"),
                           QStringLiteral("30"), QStringLiteral("900000000000000000"), QString()};
    const FilaLiga otra = FilaDetalles(raro);
    EXPECT_EQ(otra[0], QStringLiteral("  0."));
    EXPECT_EQ(otra[2], QStringLiteral("      0"));
    EXPECT_EQ(otra[6], QStringLiteral("  30"));
    EXPECT_EQ(otra[7], QStringLiteral("    0"));
    EXPECT_EQ(otra[8], QStringLiteral(" +30"));
    EXPECT_EQ(otra[9], QStringLiteral("      0"));
}

TEST(ClasificacionLiga, GanadosEmpatadosYPerdidosDeLosResultados)
{
    CalendarioSerie c;
    c.Partidos = {Partido("1", "2", "10", "9"), Partido("3", "4", "2", "10"), Partido("5", "6", "0", "0"),
                  // Open, and a team that is not in the series.
                  Partido("7", "8"), Partido("99", "1", "1", "0")};
    const auto cuentas = ContarResultados(Ids(), c);
    const int esperados[8][3] = {{1, 0, 1}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0},
                                 {0, 1, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}};
    for (size_t r = 0; r < 8; ++r) {
        EXPECT_EQ(cuentas[r].Ganados, esperados[r][0]) << r;
        EXPECT_EQ(cuentas[r].Empatados, esperados[r][1]) << r;
        EXPECT_EQ(cuentas[r].Perdidos, esperados[r][2]) << r;
    }
    c.Partidos.push_back(Partido("2", "3", "dos", "1"));
    EXPECT_THROW(ContarResultados(Ids(), c), EConvertError);
}

TEST(ClasificacionLiga, TablasDeCasaYFuera)
{
    CalendarioSerie c;
    // Team 1 wins its only home match 3 - 1; the open match in the middle
    // stops the counting, so the later 5 - 0 counts for nobody.
    c.Partidos = {Partido("1", "2", "3", "1"), Partido("3", "4", "1", "1"), Partido("5", "6"),
                  Partido("2", "1", "5", "0")};
    std::vector<TotalesSerie> local;
    std::vector<TotalesSerie> visitante;
    ContarLocalVisitante(Ids(), c, local, visitante);
    EquipoSerie uno;
    uno.Position = uno.TeamID = QStringLiteral("1");
    uno.TeamName = QStringLiteral("Uno");
    const FilaLiga casa = FilaTotales(uno, local[0]);
    const QString esperada[] = {"  1.", "Uno", "      1", "    1", "    0", "    0", "    3", "    1", "   +2",
                                "      3", "1"};
    for (size_t col = 0; col < 11; ++col)
        EXPECT_EQ(casa[col], esperada[col]) << col;
    const FilaLiga fuera = FilaTotales(uno, visitante[0]);
    EXPECT_EQ(fuera[2], QStringLiteral("      0"));
    EXPECT_EQ(fuera[8], QStringLiteral("      0"));
    EXPECT_EQ(visitante[1].Perdidos, 1);
    EXPECT_EQ(visitante[1].Contra, 3);
    EXPECT_EQ(local[2].Empatados, 1);
    EXPECT_EQ(visitante[3].Puntos, 1);
    EXPECT_EQ(local[1].Jugados, 0);
}

TEST(ClasificacionLiga, PuestosTrasCadaJornada)
{
    CalendarioSerie c;
    // Round 1: 1 and 8 level on points, difference and goals (the upper row
    // first); 5 and 6 drew 2 - 2, above 3 and 4 who drew 0 - 0; 2 and 7 lost
    // 0 - 1.
    c.Partidos = {Partido("1", "2", "1", "0"), Partido("3", "4", "0", "0"), Partido("5", "6", "2", "2"),
                  Partido("7", "8", "0", "1")};
    // Round 2: 2 beats 1 4 - 0, 8 draws; the other two open.
    c.Partidos.push_back(Partido("2", "1", "4", "0"));
    c.Partidos.push_back(Partido("8", "3", "1", "1"));
    c.Partidos.push_back(Partido("4", "5"));
    c.Partidos.push_back(Partido("6", "7"));
    EvolucionSerie e = CalcularEvolucion(Ids(), c);
    // The fourth match of round 2 has no result: one round played.
    ASSERT_EQ(e.Jornadas, 1);
    EXPECT_TRUE(e.Completa);
    const int valores[8] = {8, 2, 4, 3, 6, 5, 1, 7};
    const int puntos[8] = {3, 0, 1, 1, 1, 1, 0, 3};
    for (size_t r = 0; r < 8; ++r) {
        EXPECT_EQ(e.Valores[r], std::vector<int>{valores[r]}) << r;
        EXPECT_EQ(e.Puntos[r], std::vector<int>{puntos[r]}) << r;
    }

    // Round 2 finished (4 - 0, 1 - 1, 0 - 0, 0 - 3). Points: 1 3, 2 3, 3 2,
    // 4 2, 5 2, 6 1, 7 3, 8 4. 8 leads; of the three with 3 points 2 (+3)
    // before 7 (+2) before 1 (-3); of those with 2, all at 0, 5 (2 goals)
    // before 3 (1) before 4 (0); 6 last.
    c.Partidos[6] = Partido("4", "5", "0", "0");
    c.Partidos[7] = Partido("6", "7", "0", "3");
    e = CalcularEvolucion(Ids(), c);
    ASSERT_EQ(e.Jornadas, 2);
    const int esperado[8] = {5, 7, 3, 2, 4, 1, 6, 8};
    for (size_t r = 0; r < 8; ++r)
        EXPECT_EQ(e.Valores[r][1], esperado[r]) << r;
    EXPECT_EQ(e.Puntos[7], (std::vector<int>{3, 4}));

    // A result that is no number in a counted round ends the drawing there.
    c.Partidos[5].HomeGoals = QStringLiteral("uno");
    e = CalcularEvolucion(Ids(), c);
    EXPECT_FALSE(e.Completa);
    EXPECT_EQ(e.Jornadas, 1);
}

TEST(ClasificacionLiga, PintorDeLasFilas)
{
    constexpr quint32 blanco = 0xFFFFFF;
    struct Caso {
        int nivel;
        int maximo;
        std::array<quint32, 8> filas;
    };
    const Caso casos[] = {
        {1, 4, {ColorVerdeClaro, blanco, blanco, blanco, ColorAmarilloClaro, ColorAmarilloClaro, ColorRojoClaro, ColorRojoClaro}},
        {7, 9, {ColorVerdeClaro, ColorVerdeClaro, blanco, blanco, blanco, blanco, ColorRojoClaro, ColorRojoClaro}},
        {4, 4, {ColorVerdeClaro, blanco, blanco, blanco, blanco, blanco, blanco, blanco}},
        {0, 0, {ColorVerdeClaro, blanco, blanco, blanco, blanco, blanco, blanco, blanco}},
    };
    for (const Caso& c : casos)
        for (int fila = 1; fila <= 8; ++fila)
            EXPECT_EQ(FondoFilaLiga(fila, c.nivel, c.maximo), c.filas[size_t(fila - 1)]) << c.nivel << " " << fila;
    EXPECT_EQ(ColorDiferenciaLiga(QStringLiteral("   +5")), ColorVerdeOscuro);
    EXPECT_EQ(ColorDiferenciaLiga(QStringLiteral("  -12")), ColorRojoOscuro);
    EXPECT_FALSE(ColorDiferenciaLiga(QStringLiteral("      0")).has_value());
}

TEST(ClasificacionLiga, CalendarioQueNoSirve)
{
    CalendarioSerie c;
    c.Hijos = 64;
    c.Partidos = {Partido("1", "2", "1", "0")};
    EXPECT_FALSE(CalendarioInservible(c));
    c.Partidos[0].MatchDate.clear();
    EXPECT_TRUE(CalendarioInservible(c));
    c.Partidos[0].HomeGoals.clear();
    EXPECT_FALSE(CalendarioInservible(c));
    c.Hijos = 9;
    c.Partidos[0].MatchDate = QStringLiteral("2024-02-03");
    EXPECT_TRUE(CalendarioInservible(c));
}

TEST(ClasificacionLiga, EmparejamientoPropio)
{
    // Every slot plays once a round and seven times at home, every ordered
    // pair meets once, and the second half mirrors the first.
    std::set<std::pair<int, int>> pares;
    int enCasa[9] = {};
    for (int r = 0; r < kJornadasSerie; ++r) {
        std::set<int> enJornada;
        for (int j = 0; j < 4; ++j) {
            const ParSerie p = EmparejamientoPropio[size_t(4 * r + j)];
            enJornada.insert(p.Local);
            enJornada.insert(p.Visitante);
            pares.insert({p.Local, p.Visitante});
            ++enCasa[p.Local];
            const ParSerie espejo = EmparejamientoPropio[size_t(4 * (13 - r) + j)];
            EXPECT_EQ(espejo.Local, p.Visitante);
            EXPECT_EQ(espejo.Visitante, p.Local);
        }
        EXPECT_EQ(enJornada.size(), 8u) << r;
    }
    EXPECT_EQ(pares.size(), 56u);
    for (int hueco = 1; hueco <= 8; ++hueco)
        EXPECT_EQ(enCasa[hueco], 7);
}

TEST(ClasificacionLiga, CalendarioPropioEscritoYLeido)
{
    CarpetaProgramaTemporal carpeta;
    DetallesSerie detalles;
    const char* const nombres[8] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    for (int i = 0; i < 8; ++i)
    {
        EquipoSerie equipo;
        equipo.TeamName = QLatin1String(nombres[i]);
        equipo.TeamID = QString::number(100 + i);
        detalles.Equipos.push_back(equipo);
    }
    const QString ruta = carpeta.Archivo(QStringLiteral("data/Xml/leagueFixtures.xml"));
    carpeta.Escribir(QStringLiteral("data/Xml/leagueFixtures.xml"), "<HattrickData/>");
    EscribirCalendarioPropio(ruta, QStringLiteral("3621"), QStringLiteral("IV.12"), QStringLiteral("83"), detalles);
    const CalendarioSerie c = LeerCalendarioSerie(ruta);
    EXPECT_EQ(c.Hijos, 64);
    EXPECT_EQ(c.Season, QStringLiteral("83"));
    EXPECT_EQ(c.LeagueLevelUnitName, QStringLiteral("IV.12"));
    ASSERT_EQ(c.Partidos.size(), 56u);
    EXPECT_EQ(c.Partidos[0].HomeTeamName, QStringLiteral("A"));
    EXPECT_EQ(c.Partidos[0].AwayTeamID, QStringLiteral("101"));
    // Round 2's first match: D at home to A; the last: H at home to G.
    EXPECT_EQ(c.Partidos[4].HomeTeamName, QStringLiteral("D"));
    EXPECT_EQ(c.Partidos[4].AwayTeamName, QStringLiteral("A"));
    EXPECT_EQ(c.Partidos[55].HomeTeamName, QStringLiteral("H"));
    EXPECT_EQ(c.Partidos[55].AwayTeamName, QStringLiteral("G"));
    EXPECT_EQ(c.Partidos[3].MatchRound, QStringLiteral("1"));
    EXPECT_EQ(c.Partidos[4].MatchRound, QStringLiteral("2"));
    for (const PartidoSerie& p : c.Partidos) {
        EXPECT_TRUE(p.MatchDate.isEmpty());
        EXPECT_TRUE(p.HomeGoals.isEmpty());
    }
    // Read back, it is not replaced again.
    EXPECT_FALSE(CalendarioInservible(c));
    XmlDocument documento;
    documento.LoadFromFile(ruta);
    EXPECT_EQ(documento.DocumentElement().Child(0).Text(), QStringLiteral("leaguefixtures.dnv"));
    EXPECT_EQ(documento.DocumentElement().Child(8).NodeName(), QStringLiteral("Match"));
}

TEST(ClasificacionLiga, FilasDelPronostico)
{
    // Two clubs with one name: the rows are found by id.
    std::vector<FilaLiga> tabla(2);
    tabla[0] = FilaDetalles({QStringLiteral("1"), QStringLiteral("Gemelos"), QStringLiteral("11"), QStringLiteral("2"),
                             QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("4")});
    tabla[1] = FilaDetalles({QStringLiteral("2"), QStringLiteral("Gemelos"), QStringLiteral("22"), QStringLiteral("2"),
                             QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1")});
    tabla[0][3] = NumeroLiga(1, 12);
    tabla[0][4] = NumeroLiga(1, 12);
    CalendarioSerie c;
    c.Partidos = {Partido("11", "22", "2", "0"), Partido("22", "11"), Partido("11", "22"), Partido("22", "11"),
                  Partido("11", "22")};
    std::array<QString, kPartidosSerie> p;
    p[0] = QStringLiteral("2"); // played: the result counts through the table
    p[1] = QStringLiteral("1");
    p[2] = QStringLiteral("x"); // anything else is a draw
    p[3] = QStringLiteral("2");
    // p[4] empty: no prediction (its chooser is hidden)
    const std::vector<FilaLiga> f = TablaPronostico(tabla, c, p);
    // 11: lost at 22, drew at home, won at 22: played 2 + 3, won 1 + 1,
    // drawn 1 + 1, lost 0 + 1, points 4 + 4.
    EXPECT_EQ(f[0][2], QStringLiteral("      5"));
    EXPECT_EQ(f[0][3], QStringLiteral("    2"));
    EXPECT_EQ(f[0][4], QStringLiteral("    2"));
    EXPECT_EQ(f[0][5], QStringLiteral("    1"));
    EXPECT_EQ(f[0][9], QStringLiteral("      8"));
    EXPECT_TRUE(f[0][6].isEmpty() && f[0][7].isEmpty() && f[0][8].isEmpty());
    // 22: won at home, drew, lost at home: points 1 + 4.
    EXPECT_EQ(f[1][2], QStringLiteral("      5"));
    EXPECT_EQ(f[1][3], QStringLiteral("    1"));
    EXPECT_EQ(f[1][9], QStringLiteral("      5"));
    EXPECT_EQ(f[1][0], QStringLiteral("  2."));

    const CalendarioSerie pron = CalendarioPronosticado(c, p);
    EXPECT_EQ(pron.Partidos[0].HomeGoals, QStringLiteral("2"));
    EXPECT_EQ(pron.Partidos[1].HomeGoals + pron.Partidos[1].AwayGoals, QStringLiteral("10"));
    EXPECT_EQ(pron.Partidos[2].HomeGoals + pron.Partidos[2].AwayGoals, QStringLiteral("00"));
    EXPECT_EQ(pron.Partidos[3].HomeGoals + pron.Partidos[3].AwayGoals, QStringLiteral("01"));
    EXPECT_TRUE(pron.Partidos[4].HomeGoals.isEmpty());
}

// The table of a finished season counted from its fixtures: in every
// match but those of teams 1 and 2 the higher id wins 1 - 0, so team 8
// takes 42 points (14 - 0) down to team 3 with 12 (4 - 10); 1 beats 2 1 - 0
// at home and 2 beats 1 3 - 0 at home, so both have 3 points, and 2 (3 - 13)
// ranks above 1 (1 - 15) by goal difference although the details list it
// below. Written into the details, the teams stand in that order with those
// figures; an entry without the counts (an older layout) gets none.
TEST(ClasificacionLiga, TablaDeUnaTemporadaTerminada)
{
    DetallesSerie detalles;
    for (const QString& id : Ids())
        detalles.Equipos.push_back({id, QStringLiteral("Club ") + id, id, QStringLiteral("5"), QStringLiteral("5"),
                                    QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("1"),
                                    QStringLiteral("2"), QStringLiteral("2")});
    CalendarioSerie calendario;
    for (const ParSerie& par : EmparejamientoPropio) {
        const QString local = QString::number(par.Local);
        const QString visitante = QString::number(par.Visitante);
        if (par.Local + par.Visitante == 3)
            calendario.Partidos.push_back(Partido(local, visitante, par.Local == 1 ? "1" : "3", "0"));
        else
            calendario.Partidos.push_back(par.Local > par.Visitante ? Partido(local, visitante, "1", "0")
                                                                    : Partido(local, visitante, "0", "1"));
    }
    ASSERT_TRUE(CalendarioTerminado(calendario));
    EXPECT_FALSE(TablaTerminada(detalles));
    const std::optional<std::vector<EquipoSerie>> tabla = TablaDeResultados(detalles, calendario);
    ASSERT_TRUE(tabla);
    const auto fila = [](const EquipoSerie& e) {
        return QStringList{e.Position, e.TeamID, e.Matches, e.Won, e.Draws, e.Lost, e.GoalsFor, e.GoalsAgainst,
                           e.Points}
            .join(QLatin1Char(' '));
    };
    const QStringList esperadas = {"1 8 14 14 0 0 14 0 42", "2 7 14 12 0 2 12 2 36", "3 6 14 10 0 4 10 4 30",
                                   "4 5 14 8 0 6 8 6 24",    "5 4 14 6 0 8 6 8 18",   "6 3 14 4 0 10 4 10 12",
                                   "7 2 14 1 0 13 3 13 3",   "8 1 14 1 0 13 1 15 3"};
    QStringList filas;
    for (const EquipoSerie& e : *tabla)
        filas << fila(e);
    EXPECT_EQ(filas, esperadas);
    DetallesSerie final = detalles;
    final.Equipos = *tabla;
    EXPECT_TRUE(TablaTerminada(final));

    QByteArray texto = "<HattrickData><FileName>leaguedetails.xml</FileName><CurrentMatchRound>6</CurrentMatchRound>";
    for (int id = 1; id <= 8; ++id)
        texto += "<Team><TeamID>" + QByteArray::number(id) + "</TeamID><TeamName>Club " + QByteArray::number(id)
                 + "</TeamName><Position>" + QByteArray::number(id) + "</Position><PositionChange>0</PositionChange>"
                   "<Matches>5</Matches><GoalsFor>5</GoalsFor><GoalsAgainst>5</GoalsAgainst><Points>5</Points>"
                 + (id == 3 ? QByteArray() : QByteArray("<Won>1</Won><Draws>2</Draws><Lost>2</Lost>")) + "</Team>";
    XmlDocument documento;
    documento.LoadFromBytes(texto + "</HattrickData>");
    EscribirTablaDetalles(documento, *tabla, 14);
    const XmlNode raiz = documento.DocumentElement();
    EXPECT_EQ(raiz.Child(QStringLiteral("CurrentMatchRound")).Text(), QStringLiteral("14"));
    QStringList escritas;
    for (int i = 0; i < raiz.ChildCount(); ++i) {
        const XmlNode e = raiz.Child(i);
        if (e.NodeName() != QLatin1String("Team"))
            continue;
        QStringList celdas;
        for (const char* nombre : {"Position", "TeamID", "Matches", "Won", "Draws", "Lost", "GoalsFor", "GoalsAgainst",
                                   "Points"})
            celdas << (e.HasChild(QLatin1String(nombre)) ? e.Child(QLatin1String(nombre)).Text() : QStringLiteral("-"));
        EXPECT_EQ(e.Child(QStringLiteral("PositionChange")).Text(), QStringLiteral("0"));
        escritas << celdas.join(QLatin1Char(' '));
    }
    QStringList esperadasEscritas = esperadas;
    esperadasEscritas[5] = QStringLiteral("6 3 14 - - - 4 10 12");
    EXPECT_EQ(escritas, esperadasEscritas);

    // A match still open, or a club the details do not list: no table.
    CalendarioSerie abierta = calendario;
    abierta.Partidos[55].AwayGoals.clear();
    EXPECT_FALSE(CalendarioTerminado(abierta));
    EXPECT_FALSE(TablaDeResultados(detalles, abierta));
    CalendarioSerie otra = calendario;
    otra.Partidos[0].HomeTeamID = QStringLiteral("9");
    EXPECT_FALSE(TablaDeResultados(detalles, otra));
}

TEST(ClasificacionLiga, DocumentosDelJuego)
{
    const QString real = QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/");
    const DetallesSerie d = LeerDetallesSerie(real + QStringLiteral("scoreboard/club-2385695/leaguedetails.xml"));
    ASSERT_EQ(d.Equipos.size(), 8u);
    EXPECT_EQ(d.LeagueLevelUnitName, QStringLiteral("Superligaen"));
    EXPECT_EQ(d.LeagueLevel, QStringLiteral("1"));
    EXPECT_EQ(d.Equipos[0].TeamName, QStringLiteral("Skt. Lukas"));
    EXPECT_EQ(d.Equipos[0].Matches, QStringLiteral("12"));
    const CalendarioSerie c =
        LeerCalendarioSerie(real + QStringLiteral("pychpp/leaguefixtures_version-1.2_leagueLevelUnitID-36378_season-76.xml"));
    EXPECT_EQ(c.Season, QStringLiteral("76"));
    ASSERT_EQ(c.Partidos.size(), 56u);
    EXPECT_EQ(c.Partidos[0].HomeTeamName, QStringLiteral("Les gardes de l'empereur"));
    EXPECT_EQ(c.Partidos[0].HomeGoals, QStringLiteral("0"));
    const CalendarioSerie viejo = LeerCalendarioSerie(real + QStringLiteral("scoreboard/club-2385695/leaguefixtures.xml"));
    EXPECT_EQ(viejo.Season, QStringLiteral("56"));
    EXPECT_FALSE(viejo.Partidos.empty());

    // Another document, or a broken one, is refused.
    CarpetaProgramaTemporal carpeta;
    carpeta.Escribir(QStringLiteral("otro.xml"), "<HattrickData><FileName>players.xml</FileName></HattrickData>");
    carpeta.Escribir(QStringLiteral("roto.xml"), "<HattrickData><Team><TeamID>1</Team");
    EXPECT_THROW(LeerDetallesSerie(carpeta.Archivo(QStringLiteral("otro.xml"))), EDocumentoLiga);
    EXPECT_THROW(LeerCalendarioSerie(carpeta.Archivo(QStringLiteral("otro.xml"))), EDocumentoLiga);
    EXPECT_ANY_THROW(LeerDetallesSerie(carpeta.Archivo(QStringLiteral("roto.xml"))));
    EXPECT_ANY_THROW(LeerDetallesSerie(carpeta.Archivo(QStringLiteral("falta.xml"))));
}

namespace {

// A league document's figures are bounded where they are read: goals of
// 2147483647 (or below zero) in the fixtures, or season totals beyond what
// a series holds in the details, refuse the document with its own error
// instead of overflowing the tables and the forecast; a result that is not
// a number is still left to the readers.
TEST(LigaDocumento, CifrasFueraDeLoPosibleRechazanElDocumento)
{
    CarpetaProgramaTemporal carpeta;
    const QString ruta = carpeta.Archivo(QStringLiteral("liga.xml"));
    const auto calendario = [&](const char* local, const char* visitante) {
        carpeta.Escribir(QStringLiteral("liga.xml"),
                         QStringLiteral("<HattrickData><Season>80</Season><Match><MatchID>1</MatchID>"
                                        "<HomeTeam><HomeTeamID>1</HomeTeamID></HomeTeam><AwayTeam><AwayTeamID>2"
                                        "</AwayTeamID></AwayTeam><HomeGoals>%1</HomeGoals><AwayGoals>%2</AwayGoals>"
                                        "</Match></HattrickData>")
                             .arg(QLatin1String(local), QLatin1String(visitante))
                             .toUtf8());
        return LeerCalendarioSerie(ruta);
    };
    EXPECT_EQ(calendario("3", "0").Partidos.size(), 1u);
    EXPECT_EQ(calendario("", "").Partidos.size(), 1u);
    EXPECT_EQ(calendario("x", "1").Partidos.size(), 1u);
    EXPECT_EQ(calendario("999", "0").Partidos.size(), 1u);
    EXPECT_THROW(calendario("2147483647", "0"), EDocumentoLiga);
    EXPECT_THROW(calendario("1", "1000"), EDocumentoLiga);
    EXPECT_THROW(calendario("1", "-1"), EDocumentoLiga);

    const auto detalles = [&](const char* favor) {
        carpeta.Escribir(QStringLiteral("liga.xml"),
                         QStringLiteral("<HattrickData><Team><TeamID>1</TeamID><Matches>14</Matches>"
                                        "<GoalsFor>%1</GoalsFor><GoalsAgainst>3</GoalsAgainst><Points>30</Points>"
                                        "</Team></HattrickData>")
                             .arg(QLatin1String(favor))
                             .toUtf8());
        return LeerDetallesSerie(ruta);
    };
    EXPECT_EQ(detalles("40").Equipos.size(), 1u);
    EXPECT_THROW(detalles("2147483647"), EDocumentoLiga);
    try {
        detalles("2147483647");
    } catch (const EDocumentoLiga& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The league document liga.xml holds a GoalsFor out of range (2147483647)."));
    }
}

} // namespace

namespace {

// An eight-team league document whose eighth Team element is empty lists
// seven teams, as a short document does, instead of an eighth blank row.
TEST(LigaDocumento, UnEquipoVacioNoCuenta)
{
    CarpetaProgramaTemporal carpeta;
    const QString ruta = carpeta.Archivo(QStringLiteral("liga.xml"));
    const struct {
        const char* caso;
        const char* octavo;
        size_t equipos;
    } casos[] = {
        {"a whole eighth team", "<Team><TeamID>8</TeamID><TeamName>T8</TeamName></Team>", 8},
        {"an empty element", "<Team />", 7},
        {"empty children", "<Team><TeamID></TeamID><TeamName> </TeamName><Position>8</Position></Team>", 7},
        {"a name without id", "<Team><TeamName>T8</TeamName></Team>", 8},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QByteArray xml = "<HattrickData><LeagueLevelUnitName>IV.1</LeagueLevelUnitName>";
        for (int k = 1; k <= 7; ++k)
            xml += "<Team><TeamID>" + QByteArray::number(k) + "</TeamID><TeamName>T" + QByteArray::number(k)
                   + "</TeamName></Team>";
        carpeta.Escribir(QStringLiteral("liga.xml"), xml + c.octavo + "</HattrickData>");
        EXPECT_EQ(LeerDetallesSerie(ruta).Equipos.size(), c.equipos);
    }
    // A document of empty entries only holds no team.
    carpeta.Escribir(QStringLiteral("liga.xml"), "<HattrickData><Team /><Team></Team></HattrickData>");
    EXPECT_THROW(LeerDetallesSerie(ruta), EDocumentoLiga);
}

// A second damage keeps the first one's copy: each gets its own name.
TEST(LigaDocumento, CadaCopiaDanadaConservaLaAnterior)
{
    CarpetaProgramaTemporal carpeta;
    const QString ruta = carpeta.Archivo(QStringLiteral("data/LeagueForecast.dat"));
    const QString copia = carpeta.Archivo(QStringLiteral("data/LeagueForecastDamaged.dat"));
    const struct {
        const char* danado;
        const char* nombre;
    } casos[] = {
        {"first damage", "data/LeagueForecastDamaged.dat"},
        {"second damage", "data/LeagueForecastDamaged2.dat"},
        {"third damage", "data/LeagueForecastDamaged3.dat"},
    };
    for (const auto& c : casos) {
        carpeta.Escribir(QStringLiteral("data/LeagueForecast.dat"), c.danado);
        EXPECT_EQ(GuardarCopiaDanada(ruta, copia), carpeta.Archivo(QLatin1String(c.nombre))) << c.danado;
    }
    for (const auto& c : casos) {
        QFile f(carpeta.Archivo(QLatin1String(c.nombre)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.nombre;
        EXPECT_EQ(f.readAll(), QByteArray(c.danado));
    }
    // Nothing to keep when the file is gone.
    QFile::remove(ruta);
    EXPECT_EQ(GuardarCopiaDanada(ruta, copia), QString());
}

} // namespace
