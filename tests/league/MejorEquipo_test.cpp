// The best team: position groups, the pitch layout per formation, the round's
// and the season's choice and totals, and reading a round and a season from
// stored line-ups. Expected values are worked out by hand from the rules.

#include "league/ClasificacionLiga.h"
#include "league/MejorEquipo.h"

#include "foundation/PartidosGuardados.h"
#include "support/ProgramFolder.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEntradaMejor E(const char* id, const char* estrellas, const char* rol, const char* comportamiento = "0",
                const char* equipo = "Club")
{
    return {QString::fromUtf8(equipo), QStringLiteral("P") + QString::fromUtf8(id),
            EstrellasOrdenables(QString::fromUtf8(estrellas)), QString::fromUtf8(rol),
            QString::fromUtf8(comportamiento), QString::fromUtf8(id)};
}

TEST(MejorEquipo, GruposPorRolYComportamiento)
{
    struct Caso {
        const char* rol;
        const char* comportamiento;
        std::vector<TGrupoMejor> grupos;
    };
    using G = TGrupoMejor;
    const Caso casos[] = {
        {"100", "0", {G::Portero}},
        {"1", "", {G::Portero}},
        {"102", "1", {G::DC}},
        {"3", "4", {G::DC}},
        {"3", "5", {G::Delantero}},        // extra forward, not a central defender
        {"8", "7", {G::DC}},               // extra defender, not an inner midfielder
        {"105", "2", {G::DL}},
        {"2", "0", {G::DL}},
        {"109", "0", {G::Inner}},
        {"10", "6", {G::Inner}},
        {"110", "3", {G::Extremo}},
        {"9", "10", {G::Extremo}},         // "10" comes before "5" as text: a low behaviour
        {"113", "0", {G::Delantero}},
        {"104", "5", {G::DC, G::Delantero}}, // a today's role keeps its group and the behaviour adds one
        {"114", "0", {}},                  // a substitute
        {"17", "", {}},                    // set pieces
    };
    for (const Caso& c : casos) {
        std::vector<TGrupoMejor> hallados;
        for (TGrupoMejor g : GruposMejor)
            if (EnGrupo(QString::fromUtf8(c.rol), QString::fromUtf8(c.comportamiento), g))
                hallados.push_back(g);
        EXPECT_EQ(hallados, c.grupos) << c.rol << " / " << c.comportamiento;
    }
    for (const char* rol : {"0", "11", "100", "113"})
        EXPECT_TRUE(EsRolDeCampo(QString::fromUtf8(rol))) << rol;
    for (const char* rol : {"12", "99", "114", "119", "", "x"})
        EXPECT_FALSE(EsRolDeCampo(QString::fromUtf8(rol))) << rol;
}

TEST(MejorEquipo, EstrellasOrdenables)
{
    const std::pair<const char*, const char*> casos[] = {
        {"4", " 4"}, {"3.5", " 3.5"}, {"10", "10"}, {"10.5", "10.5"}, {"", ""}};
    for (const auto& [entrada, salida] : casos)
        EXPECT_EQ(EstrellasOrdenables(QString::fromUtf8(entrada)), QString::fromUtf8(salida)) << entrada;
}

TEST(MejorEquipo, OpcionesYDisposicionPorFormacion)
{
    EXPECT_EQ(OpcionesCentrales(0), (QStringList{"2", "3"}));
    EXPECT_EQ(OpcionesInteriores(1), (QStringList{"3"}));
    EXPECT_EQ(OpcionesInteriores(4), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(OpcionesCentrales(6), (QStringList{"3"}));

    struct Caso {
        int formacion, centrales, interiores;
        // Visible slots and the lefts of the visible ones, in slot order.
        std::vector<int> visibles;
        std::vector<int> lefts;
    };
    const Caso casos[] = {
        // 3-5-2, 3 CD, 3 IM: no wing back, both wingers, forwards at 443 and 651.
        {1, 3, 3, {HPortero, HDC1, HDC2, HDC3, HInner1, HInner2, HInner3, HExtremo1, HExtremo2, HDelantero1, HDelantero2},
         {547, 395, 547, 699, 395, 547, 699, 243, 851, 443, 651}},
        // 5-4-1: three central defenders, both wing backs, one forward at 547.
        {6, 3, 2, {HPortero, HDC1, HDC2, HDC3, HDL1, HDL2, HInner1, HInner2, HExtremo1, HExtremo2, HDelantero1},
         {547, 395, 547, 699, 243, 851, 443, 651, 243, 851, 547}},
        // 4-4-2 with 2 CD and 3 IM: two wing backs, one winger (the left one).
        {0, 2, 3, {HPortero, HDC1, HDC2, HDL1, HDL2, HInner1, HInner2, HInner3, HExtremo1, HDelantero1, HDelantero2},
         {547, 443, 651, 243, 851, 395, 547, 699, 243, 443, 651}},
    };
    for (const Caso& c : casos) {
        const TDisposicionMejor d = DisposicionPaneles(c.formacion, c.centrales, c.interiores);
        std::vector<int> visibles;
        std::vector<int> lefts;
        for (int h = 0; h < NumeroHuecosMejor; ++h) {
            if (!d[size_t(h)].Visible)
                continue;
            visibles.push_back(h);
            lefts.push_back(d[size_t(h)].Left);
        }
        EXPECT_EQ(visibles, c.visibles) << FormacionesMejor()[c.formacion].toStdString();
        EXPECT_EQ(lefts, c.lefts) << FormacionesMejor()[c.formacion].toStdString();
    }
    EXPECT_EQ(NombreHueco(HDC2), QStringLiteral("DC2"));
    EXPECT_EQ(NombreHueco(HPortero), QStringLiteral("Portero"));
}

TEST(MejorEquipo, RondaTomaLosMejoresDeCadaGrupo)
{
    // Central defenders 7, 6.5 and 6.5 with two chosen; one wing back.
    const std::vector<TEntradaMejor> entradas = {
        E("1", "6.5", "102"), E("2", "7", "103"), E("3", "6.5", "104"), E("4", "5", "101"), E("5", "4", "100"),
        E("6", "3", "107"),   E("7", "8", "111"),
    };
    const TEquipoMejor equipo = ElegirMejoresRonda(entradas);
    EXPECT_EQ(equipo[HDC1].Id, QStringLiteral("2"));
    EXPECT_EQ(equipo[HDC2].Id, QStringLiteral("1")); // equal stars keep the reading order
    EXPECT_EQ(equipo[HDC3].Id, QStringLiteral("3"));
    EXPECT_EQ(equipo[HDL1].Id, QStringLiteral("4"));
    EXPECT_TRUE(equipo[HDL2].Vacio());
    EXPECT_EQ(equipo[HPortero].Estrellas, QStringLiteral(" 4"));

    // 4-4-2 with 2 central defenders and 2 inner midfielders: DC3 and Inner3
    // are hidden. Keeper 4 + DC 7 + 6.5 + wing back 5 + inner 3 + forward 8.
    const TDisposicionMejor d = DisposicionPaneles(0, 2, 2);
    EXPECT_DOUBLE_EQ(TotalEstrellas(equipo, d), 33.5);
}

TEST(MejorEquipo, TemporadaEligeAlMasRepetidoYNoRepiteJugadores)
{
    const TDisposicionMejor d = DisposicionPaneles(0, 2, 2); // DC3 hidden
    {
        // A keeper with two entries of 8 stars beats one with a single 8.
        const std::vector<TEntradaMejor> entradas = {E("B", "8", "100"), E("A", "8", "100"), E("A", "8", "100"),
                                                     E("C", "9", "101")};
        const TEquipoMejor equipo = ElegirMejoresTemporada(entradas, d);
        EXPECT_EQ(equipo[HPortero].Id, QStringLiteral("A"));
        EXPECT_EQ(equipo[HPortero].Veces, 2);
        EXPECT_EQ(equipo[HDL1].Id, QStringLiteral("C"));
        EXPECT_EQ(equipo[HDL1].Veces, 1);
        EXPECT_TRUE(equipo[HDL2].Vacio()); // no candidate left
    }
    {
        // The best central defender is also the best wing back: shown in a
        // visible DC slot, he is not chosen again; the second wing back
        // slot takes the next player.
        const std::vector<TEntradaMejor> entradas = {E("X", "9", "102"), E("X", "9.5", "101"), E("Y", "7", "105"),
                                                     E("Z", "6", "101")};
        const TEquipoMejor equipo = ElegirMejoresTemporada(entradas, d);
        EXPECT_EQ(equipo[HDC1].Id, QStringLiteral("X"));
        EXPECT_EQ(equipo[HDL1].Id, QStringLiteral("Y"));
        EXPECT_EQ(equipo[HDL2].Id, QStringLiteral("Z"));
    }
    {
        // Held only by the hidden DC3, the player may still be chosen as a
        // wing back.
        const std::vector<TEntradaMejor> entradas = {E("P", "9", "102"), E("Q", "8", "103"), E("X", "7", "104"),
                                                     E("X", "9", "101")};
        const TEquipoMejor equipo = ElegirMejoresTemporada(entradas, d);
        EXPECT_EQ(equipo[HDC3].Id, QStringLiteral("X"));
        EXPECT_EQ(equipo[HDL1].Id, QStringLiteral("X"));
    }
    {
        // Ten entries at the best stars count more than nine.
        std::vector<TEntradaMejor> entradas;
        for (int i = 0; i < 9; ++i)
            entradas.push_back(E("N", "7", "111"));
        for (int i = 0; i < 10; ++i)
            entradas.push_back(E("T", "7", "112"));
        const TEquipoMejor equipo = ElegirMejoresTemporada(entradas, d);
        EXPECT_EQ(equipo[HDelantero1].Id, QStringLiteral("T"));
        EXPECT_EQ(equipo[HDelantero1].Veces, 10);
        EXPECT_EQ(equipo[HDelantero2].Id, QStringLiteral("N"));
        EXPECT_EQ(equipo[HDelantero2].Veces, 9);
    }
}

// --- reading stored line-ups

QByteArray Fixtures(int rondas)
{
    QByteArray xml = "<HattrickData><FileName>leaguefixtures.xml</FileName><Version>1.2</Version><UserID>1</UserID>"
                     "<FetchedDate>2024-03-02</FetchedDate><LeagueLevelUnitID>3621</LeagueLevelUnitID>"
                     "<LeagueLevelUnitName>IV.12</LeagueLevelUnitName><Season>83</Season>";
    // Teams 1 to 8 meet 1-2, 3-4, 5-6, 7-8 in every round; match ids 1000 + n.
    for (int n = 1; n <= 4 * rondas; ++n) {
        const int local = 2 * ((n - 1) % 4) + 1;
        xml += "<Match><MatchID>" + QByteArray::number(1000 + n) + "</MatchID><MatchRound>"
               + QByteArray::number((n - 1) / 4 + 1) + "</MatchRound><HomeTeam><HomeTeamID>" + QByteArray::number(local)
               + "</HomeTeamID><HomeTeamName>T" + QByteArray::number(local)
               + "</HomeTeamName></HomeTeam><AwayTeam><AwayTeamID>" + QByteArray::number(local + 1)
               + "</AwayTeamID><AwayTeamName>T" + QByteArray::number(local + 1)
               + "</AwayTeamName></AwayTeam><MatchDate>2024-01-0" + QByteArray::number((n - 1) / 4 + 1)
               + " 20:00:00</MatchDate><HomeGoals>1</HomeGoals><AwayGoals>0</AwayGoals></Match>";
    }
    return xml + "</HattrickData>";
}

QByteArray Detalles(const char* puntosPrimero)
{
    QByteArray xml = "<HattrickData><FileName>leaguedetails.xml</FileName><Version>1.4</Version><UserID>1</UserID>"
                     "<FetchedDate>2024</FetchedDate><LeagueID>36</LeagueID><LeagueName>E</LeagueName>"
                     "<LeagueLevel>4</LeagueLevel><MaxLevel>8</MaxLevel><LeagueLevelUnitID>3621</LeagueLevelUnitID>"
                     "<LeagueLevelUnitName>IV.12</LeagueLevelUnitName><CurrentMatchRound>2</CurrentMatchRound>";
    for (int k = 1; k <= 8; ++k)
        xml += "<Team><TeamID>" + QByteArray::number(k) + "</TeamID><TeamName>T" + QByteArray::number(k)
               + "</TeamName><Points>" + (k == 1 ? QByteArray(puntosPrimero) : QByteArray("1")) + "</Points></Team>";
    return xml + "</HattrickData>";
}

// A line-up of today's shape: field roles, then substitutes and the
// set-pieces, captain and replaced-player roles.
QByteArray Alineacion(const char* equipo, std::initializer_list<std::tuple<const char*, const char*, const char*>> jugadores)
{
    QByteArray xml = "<HattrickData><FileName>matchlineup.xml</FileName><Version>2.1</Version><MatchType>1</MatchType>"
                     "<Team><TeamID>1</TeamID><TeamName>";
    xml += equipo;
    xml += "</TeamName><Lineup>";
    for (const auto& [id, rol, estrellas] : jugadores)
        xml += QByteArray("<Player><PlayerID>") + id + "</PlayerID><RoleID>" + rol + "</RoleID><FirstName>F" + id
               + "</FirstName><LastName>L" + id + "</LastName><RatingStars>" + estrellas
               + "</RatingStars><RatingStarsEndOfMatch>" + estrellas + "</RatingStarsEndOfMatch><Behaviour>0</Behaviour></Player>";
    return xml + "</Lineup></Team></HattrickData>";
}

class LecturaMejor : public testing::Test {
protected:
    void SetUp() override { TPartidosGuardados::Instancia().Vaciar(); }
    void TearDown() override { TPartidosGuardados::Instancia().Vaciar(); }
    CarpetaProgramaTemporal carpeta;
};

TEST_F(LecturaMejor, RondaYTemporadaDesdeLasAlineacionesGuardadas)
{
    carpeta.Escribir(QStringLiteral("data/Xml/leagueFixtures.xml"), Fixtures(14));
    carpeta.Escribir(QStringLiteral("data/Xml/leagueDetails.xml"), Detalles("3"));
    // Round 1, match 1001 (1 against 2): the home side in its own folder,
    // with a substitute, a replaced player and the set-pieces role.
    carpeta.Escribir(QStringLiteral("data/Xml/1/Matches/Lineup/1001_1.xml"),
                     Alineacion("T1", {{"11", "100", "4"}, {"12", "102", "6.5"}, {"13", "114", "9"},
                                       {"14", "111", "5"}, {"14", "19", ""}, {"11", "17", ""}}));
    // The away side stored only in the away club's folder.
    carpeta.Escribir(QStringLiteral("data/Xml/2/Matches/Lineup/1001_2.xml"),
                     Alineacion("T2", {{"21", "100", "3.5"}, {"22", "103", "7"}}));
    // Match 1002: a line-up that gives the keeper's role to two players.
    carpeta.Escribir(QStringLiteral("data/Xml/3/Matches/Lineup/1002_3.xml"),
                     Alineacion("T3", {{"31", "100", "9"}, {"32", "100", "8"}}));
    // Round 2, match 1005: the same home club again.
    carpeta.Escribir(QStringLiteral("data/Xml/1/Matches/Lineup/1005_1.xml"),
                     Alineacion("T1", {{"11", "100", "4"}, {"12", "102", "6.5"}}));

    const QString raiz = carpeta.Ruta();
    const TDocumentosMejor docs = DocumentosMejor(raiz, QStringLiteral("83"), QStringLiteral("83"), QStringLiteral("5"));
    EXPECT_EQ(docs.Fixtures, raiz + QStringLiteral("data/Xml/leagueFixtures.xml"));

    const TRondaMejor ronda = LeerRondaMejor(docs.Fixtures, 1);
    ASSERT_EQ(ronda.Partidos.size(), 4u);
    EXPECT_EQ(ronda.Fecha, QStringLiteral("2024-01-01 20:00:00"));
    EXPECT_EQ(ronda.Encontradas, 3); // the damaged line-up's file exists, so it counts as found
    ASSERT_EQ(ronda.Problemas.size(), 1);
    EXPECT_EQ(ronda.Problemas[0], QStringLiteral("1002_3.xml"));
    // Keeper, central defender (the substitute, the replaced forward and the
    // set pieces left out), then the away side.
    QStringList ids;
    for (const TEntradaMejor& e : ronda.Entradas)
        ids << e.Id;
    EXPECT_EQ(ids, (QStringList{"11", "12", "21", "22"}));
    EXPECT_EQ(ronda.Entradas[0].Nombre, QStringLiteral("F11 L11"));
    EXPECT_EQ(ronda.Entradas[0].Equipo, QStringLiteral("T1"));
    EXPECT_TRUE(ronda.Lados[0][1].Encontrado);
    EXPECT_DOUBLE_EQ(ronda.Lados[0][0].Suma, 10.5);
    EXPECT_DOUBLE_EQ(ronda.Lados[0][1].Suma, 10.5);

    const TTemporadaMejor temporada = LeerTemporadaMejor(docs.Fixtures, docs.Detalles);
    ASSERT_TRUE(temporada.Calculada);
    EXPECT_EQ(temporada.Serie, QStringLiteral("IV.12"));
    EXPECT_EQ(temporada.Equipos[7], QStringLiteral("T8"));
    EXPECT_EQ(temporada.Encontradas, 4);
    // Season: the forward replaced in round 1 counts (he played), the
    // substitute does not.
    QStringList idsTemporada;
    for (const TEntradaMejor& e : temporada.Entradas)
        idsTemporada << e.Id;
    EXPECT_EQ(idsTemporada, (QStringList{"11", "12", "14", "21", "22", "11", "12"}));
    const TEquipoMejor equipo = ElegirMejoresTemporada(temporada.Entradas, DisposicionPaneles(0, 2, 2));
    EXPECT_EQ(equipo[HPortero].Id, QStringLiteral("11"));
    EXPECT_EQ(equipo[HPortero].Veces, 2);

    // No point for the first team: nothing is computed.
    carpeta.Escribir(QStringLiteral("data/Xml/leagueDetails.xml"), Detalles("0"));
    EXPECT_FALSE(LeerTemporadaMejor(docs.Fixtures, docs.Detalles).Calculada);
}

TEST_F(LecturaMejor, TemporadasYDocumentosArchivados)
{
    carpeta.Escribir(QStringLiteral("data/Xml/leagueFixtures.xml"), Fixtures(1));
    carpeta.Escribir(QStringLiteral("data/Xml/Series/81  -  IV.12.xml"), Detalles("3"));
    carpeta.Escribir(QStringLiteral("data/Xml/Series/81  -  IV.12Fixtures.xml"), Fixtures(1));
    carpeta.Escribir(QStringLiteral("data/Xml/Series/82  -  IV.12.xml"), Detalles("3"));
    carpeta.Escribir(QStringLiteral("data/Xml/Series/82  -  IV.12Fixtures.xml"), Fixtures(1));
    carpeta.Escribir(QStringLiteral("data/Xml/Series/83  -  IV.12.xml"), Detalles("3"));
    carpeta.Escribir(QStringLiteral("data/Xml/Series/83  -  IV.12Fixtures.xml"), Fixtures(1));
    const QString raiz = carpeta.Ruta();
    EXPECT_EQ(TemporadasMejor(raiz), (QStringList{"81", "82", "83"}));
    // Today's week 16 reads the archived copy of today's season.
    const TDocumentosMejor d = DocumentosMejor(raiz, QStringLiteral("83"), QStringLiteral("83"), QStringLiteral("16"));
    EXPECT_EQ(d.Fixtures, raiz + QStringLiteral("data/Xml/Series/83  -  IV.12Fixtures.xml"));
    EXPECT_EQ(d.Detalles, raiz + QStringLiteral("data/Xml/Series/83  -  IV.12.xml"));
    EXPECT_TRUE(DocumentosMejor(raiz, QStringLiteral("70"), QStringLiteral("83"), QStringLiteral("5")).Fixtures.isEmpty());
    // The current fixtures name season 83: they serve it whatever season
    // the calendar gives.
    ASSERT_EQ(LeerCalendarioSerie(raiz + QStringLiteral("data/Xml/leagueFixtures.xml")).Season, QStringLiteral("83"));
    for (const char* hoy : {"83", "90"})
        EXPECT_EQ(DocumentosMejor(raiz, QStringLiteral("83"), QString::fromUtf8(hoy), QStringLiteral("5")).Fixtures,
                  raiz + QStringLiteral("data/Xml/leagueFixtures.xml"))
            << hoy;
    // Only round 1 of those fixtures is written, with its results.
    EXPECT_EQ(UltimaRondaJugada(raiz + QStringLiteral("data/Xml/leagueFixtures.xml")), 1);
    EXPECT_EQ(UltimaRondaJugada(raiz + QStringLiteral("data/Xml/missing.xml")), 0);

    const std::pair<const char*, int> semanas[] = {{"16", 1}, {"1", 1}, {"2", 1}, {"9", 8}, {"15", 14}, {"x", 1}};
    for (const auto& [semana, ronda] : semanas)
        EXPECT_EQ(RondaPorDefecto(QString::fromUtf8(semana)), ronda) << semana;

    // The round the page opens on: never after the last round played, and
    // round 1 while nothing of the season has been played (a new season's
    // first weeks, whatever the week).
    const struct {
        const char* semana;
        int jugada;
        int ronda;
    } iniciales[] = {
        {"6", 0, 1}, {"1", 0, 1}, {"15", 0, 1}, {"6", 5, 5}, {"6", 3, 3}, {"9", 14, 8}, {"16", 14, 1}, {"2", 1, 1},
    };
    for (const auto& c : iniciales)
        EXPECT_EQ(RondaInicialMejor(QString::fromUtf8(c.semana), c.jugada), c.ronda) << c.semana << " " << c.jugada;
}

// An archive an older build named with a leading zero ("084  -  ...") sorts
// before the plain one; the plain one is read, even when older. With no
// plain one, the newest of the others.
TEST_F(LecturaMejor, ArchivoConCeroDelanteYArchivoLlano)
{
    carpeta.Escribir(QStringLiteral("data/Xml/leagueFixtures.xml"), Fixtures(1));
    const QString raiz = carpeta.Ruta();
    const auto escribir = [&](const char* nombre, int diasAtras) {
        for (const char* fin : {".xml", "Fixtures.xml"}) {
            const QString ruta = QStringLiteral("data/Xml/Series/") + QLatin1String(nombre) + QLatin1String(fin);
            carpeta.Escribir(ruta, QByteArray(fin[0] == '.' ? Detalles("3") : Fixtures(1)));
            QFile archivo(raiz + ruta);
            ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
            ASSERT_TRUE(archivo.setFileTime(QDateTime::currentDateTime().addDays(-diasAtras),
                                            QFileDevice::FileModificationTime));
        }
    };
    escribir("84  -  IV.12", 10);
    escribir("084  -  IV.12", 1);
    EXPECT_EQ(TemporadasMejor(raiz), (QStringList{"83", "84"}));
    TDocumentosMejor d = DocumentosMejor(raiz, QStringLiteral("84"), QStringLiteral("85"), QStringLiteral("5"));
    EXPECT_EQ(d.Fixtures, raiz + QStringLiteral("data/Xml/Series/84  -  IV.12Fixtures.xml"));
    EXPECT_EQ(d.Detalles, raiz + QStringLiteral("data/Xml/Series/84  -  IV.12.xml"));

    escribir("080  -  III.5", 1);
    escribir("0080  -  IV.12", 5);
    d = DocumentosMejor(raiz, QStringLiteral("80"), QStringLiteral("85"), QStringLiteral("5"));
    EXPECT_EQ(d.Fixtures, raiz + QStringLiteral("data/Xml/Series/080  -  III.5Fixtures.xml"));
    EXPECT_EQ(d.Detalles, raiz + QStringLiteral("data/Xml/Series/080  -  III.5.xml"));
}

} // namespace
