// The season statistics over a hand-made archive of three stored matches,
// without a window: a details document of version 3.0 (events by type and
// variation), a match with both a minute-by-minute report and details, and
// one whose line-up no longer parses.

#include "history/EstadisticasTemporada.h"

#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "matches/UPartidos.h"
#include "squad/UEquipo.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

const QString kEquipo = QStringLiteral("900101");

TIndiceClases Clases()
{
    // Type, group, subgroup, kind of attack, special event, direction.
    const std::array<const char*, 6> filas[] = {
        {"101", "0", "0", "0", "", "0"}, {"510", "3", "0", "", "", ""}, {"511", "3", "1", "", "", ""},
        {"090", "2", "0", "", "", ""},   {"599", "", "", "", "", ""},
    };
    TIxoStringGrid tabla(8, 6, 0, 1);
    int r = 1;
    for (const auto& fila : filas) {
        for (int c = 0; c < 6; ++c)
            tabla.SetCells(c == 0 ? 0 : c + 1, r, QString::fromLatin1(fila[size_t(c)]));
        ++r;
    }
    return TIndiceClases(tabla);
}

QByteArray Jugador(const char* id, const char* nombre, const char* rol, const char* comportamiento,
                   const char* estrellas)
{
    return QByteArray("<Player><PlayerID>") + id + "</PlayerID><FirstName>" + nombre
           + "</FirstName><LastName>Test</LastName><RoleID>" + rol + "</RoleID><Behaviour>" + comportamiento
           + "</Behaviour><RatingStars>" + estrellas + "</RatingStars></Player>";
}

QByteArray Alineacion(const char* tipo, const QByteArray& jugadores)
{
    return QByteArray("<HattrickData><Version>1.8</Version><MatchType>") + tipo
           + "</MatchType><Team><Lineup>" + jugadores + "</Lineup></Team></HattrickData>";
}

// An event as a details document from version 2.3 on writes it.
QByteArray EventoNuevo(const char* minuto, const char* tipo, const char* sujeto, const char* objeto)
{
    return QByteArray("<Event><Minute>") + minuto + "</Minute><EventTypeID>" + tipo
           + "</EventTypeID><EventVariation>1</EventVariation><SubjectPlayerID>" + sujeto
           + "</SubjectPlayerID><SubjectTeamID>900101</SubjectTeamID><ObjectPlayerID>" + objeto
           + "</ObjectPlayerID></Event>";
}

// An event as the older documents and the minute-by-minute reports write it.
QByteArray EventoClave(const char* minuto, const char* clave, const char* sujeto, const char* objeto)
{
    return QByteArray("<Event><Minute>") + minuto + "</Minute><EventKey>" + clave + "</EventKey><SubjectPlayerID>"
           + sujeto + "</SubjectPlayerID><SubjectTeamID>900101</SubjectTeamID><ObjectPlayerID>" + objeto
           + "</ObjectPlayerID></Event>";
}

QByteArray Detalles(const char* version, const char* tipo, const QByteArray& eventos)
{
    return QByteArray("<HattrickData><Version>") + version + "</Version><Match><MatchType>" + tipo
           + "</MatchType><EventList>" + eventos + "</EventList></Match></HattrickData>";
}

class EstadisticasTest : public testing::Test {
protected:
    void SetUp() override
    {
        TPartidosGuardados::Instancia().Vaciar();
        const QString base = QStringLiteral("data/Xml/900101/Matches/");
        // 1001, league, newest: Bo scores, is injured in minute 60 and Cy
        // comes on for him.
        carpeta.Escribir(base + "Lineup/1001_900101.xml",
                         Alineacion("1", Jugador("11", "Ana", "100", "0", "3.5") + Jugador("12", "Bo", "106", "0", "4")
                                             + Jugador("13", "Cy", "111", "0", "2.5")));
        carpeta.Escribir(base + "Details/1001.xml",
                         Detalles("3.0", "1",
                                  EventoNuevo("20", "101", "12", "0") + EventoNuevo("60", "90", "12", "13")
                                      + EventoNuevo("90", "599", "0", "0")));
        // 1002, friendly: the report counts, not the details beside it. Bo
        // scores again; Dan is sent off with a second yellow in minute 70.
        carpeta.Escribir(base + "Lineup/1002_900101.xml",
                         Alineacion("4", Jugador("11", "Ana", "100", "0", "3") + Jugador("12", "Bo", "107", "1", "4.5")
                                             + Jugador("14", "Dan", "103", "0", "3")));
        carpeta.Escribir(base + "Live/1002.xml",
                         "<HattrickData><MatchList><Match><EventList>" + EventoClave("10", "101_1", "12", "0")
                             + EventoClave("70", "511_1", "14", "0") + EventoClave("90", "599_0", "0", "0")
                             + "</EventList></Match></MatchList></HattrickData>");
        carpeta.Escribir(base + "Details/1002.xml",
                         Detalles("2.0", "4", EventoClave("5", "101_1", "11", "0") + EventoClave("10", "101_1", "12", "0")));
        // 1003, league, oldest: its line-up no longer parses; its details
        // (older version, keyed events) give Ana a yellow card.
        carpeta.Escribir(base + "Lineup/1003_900101.xml", "<HattrickData><Team><Lineup>");
        carpeta.Escribir(base + "Details/1003.xml", Detalles("2.0", "1", EventoClave("33", "510_1", "11", "0")));

        partidos.SetRowCount(5);
        const char* const filas[][3] = {{"1001", "2028-09-10", "1"}, {"1002", "2028-09-10", "4"}, {"1003", "2028-01-03", "1"}};
        for (int r = 0; r < 3; ++r) {
            partidos.SetCells(ColPartidos::Equipo, r + 1, kEquipo);
            partidos.SetCells(ColPartidos::Partido, r + 1, QString::fromLatin1(filas[r][0]));
            partidos.SetCells(ColPartidos::Fecha, r + 1, QString::fromLatin1(filas[r][1]));
            partidos.SetCells(ColPartidos::Tipo, r + 1, QString::fromLatin1(filas[r][2]));
        }
        jugadores.SetRowCount(4);
        const char* const plantilla[][2] = {{"11", "0"}, {"12", "125 000"}};
        for (int r = 0; r < 2; ++r) {
            jugadores.SetCells(ColJugadores::PlayerID, r + 1, QString::fromLatin1(plantilla[r][0]));
            jugadores.SetCells(ColJugadores::PrecioCompra, r + 1, QString::fromLatin1(plantilla[r][1]));
        }
        compras.SetCells(ColTraspasos::PlayerID, 1, QStringLiteral("13"));
        compras.SetCells(ColTraspasos::PrecioCompra, 1, QStringLiteral("50 000"));
        ventas.SetCells(ColTraspasos::PlayerID, 1, QStringLiteral("14"));
        ventas.SetCells(ColTraspasos::PrecioCompra, 1, QStringLiteral("7 000"));
        fuentes.IdEquipo = kEquipo;
        fuentes.Partidos = &partidos;
        fuentes.Jugadores = &jugadores;
        fuentes.Compras = &compras;
        fuentes.Ventas = &ventas;
        fuentes.Clases = &clases;
    }
    void TearDown() override { TPartidosGuardados::Instancia().Vaciar(); }

    // The player rows of the table by player id.
    std::map<QString, int> Filas() const
    {
        std::map<QString, int> filas;
        for (int r = 1; r < tabla.RowCount() - 1; ++r)
            filas[tabla.Cells(ColEstadisticas::PlayerID, r)] = r;
        return filas;
    }
    QString Celda(const char* id, int col) const { return tabla.Cells(col, Filas().at(QString::fromLatin1(id))); }

    CarpetaProgramaTemporal carpeta;
    TIndiceClases clases = Clases();
    TIxoStringGrid partidos{ColPartidos::Columnas, 2, 0, 1};
    TIxoStringGrid jugadores{ColJugadores::Columnas, 2, 2, 1};
    TIxoStringGrid compras{ColTraspasos::Columnas, 3, 0, 1};
    TIxoStringGrid ventas{ColTraspasos::Columnas, 3, 0, 1};
    TFuentesEstadisticas fuentes;
    TIxoStringGrid tabla{ColEstadisticas::Columnas, 2, 0, 1};
};

} // namespace

TEST_F(EstadisticasTest, TodasLasTemporadasYTodosLosTipos)
{
    QStringList progreso;
    CalcularEstadisticasTemporada(fuentes, QString(), true, TipoEstadisticas::Todos, tabla,
                                  [&progreso](const QString& texto) { progreso << texto; });
    ASSERT_EQ(tabla.RowCount(), 6); // four players and the empty last row
    // Most minutes first: Ana 2 x 90; Bo 180 less the 30 after his injury;
    // Dan sent off in minute 70; Cy on for the injured Bo in minute 60.
    const char* const orden[] = {"11", "12", "14", "13"};
    const char* const minutos[] = {"180", "150", "70", "30"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(tabla.Cells(ColEstadisticas::PlayerID, r + 1), QString::fromLatin1(orden[r]));
        EXPECT_EQ(BorrarEspacios(tabla.Cells(ColEstadisticas::Minutos, r + 1)), QString::fromLatin1(minutos[r]));
    }
    EXPECT_EQ(Celda("11", ColEstadisticas::Nombre), QStringLiteral("Ana  Test"));
    EXPECT_EQ(Celda("11", ColEstadisticas::Partidos), QStringLiteral("      2"));
    EXPECT_EQ(Celda("13", ColEstadisticas::Partidos), QStringLiteral("      1"));
    // Goals: one from the 3.0 details (type and variation), one from the
    // report; the details beside the report add nothing.
    EXPECT_EQ(Celda("12", ColEstadisticas::Ocasiones), QStringLiteral("        2 "));
    EXPECT_EQ(Celda("12", ColEstadisticas::Goles), QStringLiteral("    2"));
    EXPECT_EQ(Celda("11", ColEstadisticas::Goles), GuionEstadisticas);
    EXPECT_EQ(Celda("12", ColEstadisticas::Sustituido), QStringLiteral("      1"));
    EXPECT_EQ(Celda("13", ColEstadisticas::EntraSustituto), QStringLiteral("      1"));
    EXPECT_EQ(Celda("14", ColEstadisticas::DobleAmarilla), QStringLiteral("      1"));
    // The yellow card of the match whose line-up is unreadable still counts.
    EXPECT_EQ(Celda("11", ColEstadisticas::Amarillas), QStringLiteral("      1"));
    // Best stars: Bo's 4.5 of the friendly; Ana's 3.5 of the newest match.
    EXPECT_EQ(DecimalDeTexto(ComprobarDecimal(BorrarEspacios(Celda("12", ColEstadisticas::Estrellas)))), 4.5);
    EXPECT_EQ(DecimalDeTexto(ComprobarDecimal(BorrarEspacios(Celda("11", ColEstadisticas::Estrellas)))), 3.5);
    // Purchase price: players table, else purchases, else sales; "0" is a hyphen.
    EXPECT_EQ(Celda("12", ColEstadisticas::PrecioCompra), QStringLiteral("125 000"));
    EXPECT_EQ(Celda("13", ColEstadisticas::PrecioCompra), QStringLiteral("50 000"));
    EXPECT_EQ(Celda("14", ColEstadisticas::PrecioCompra), QStringLiteral("7 000"));
    EXPECT_EQ(Celda("11", ColEstadisticas::PrecioCompra), GuionEstadisticas);
    // A player in no event keeps the hyphen in every counter column.
    for (int col = ColEstadisticas::Ocasiones; col < ColEstadisticas::Columnas; ++col)
        EXPECT_EQ(Celda("13", col), col == ColEstadisticas::EntraSustituto ? QStringLiteral("      1") : GuionEstadisticas)
            << col;
    EXPECT_TRUE(progreso.contains(QStringLiteral("10%")));
    EXPECT_TRUE(progreso.contains(QStringLiteral("50%")));

    // The unreadable line-up is named once.
    const QStringList fallos = TPartidosGuardados::Instancia().FallosNuevos();
    ASSERT_EQ(fallos.size(), 1);
    EXPECT_TRUE(fallos.first().endsWith(QStringLiteral("1003_900101.xml")));

    // Records: Bo's goals and injury, Ana's minutes; a card each for Ana
    // and Dan: the first in minutes order holds it.
    const TRecordsEstadisticas records = RecordsEstadisticas(tabla);
    EXPECT_EQ(records.Goles.Valor, QStringLiteral("2"));
    EXPECT_EQ(records.Goles.Nombre, QStringLiteral("Bo  Test"));
    EXPECT_EQ(records.Minutos.Valor, QStringLiteral("180"));
    EXPECT_EQ(records.Minutos.Nombre, QStringLiteral("Ana  Test"));
    EXPECT_EQ(records.Tarjetas.Valor, QStringLiteral("1"));
    EXPECT_EQ(records.Tarjetas.Nombre, QStringLiteral("Ana  Test"));
    EXPECT_EQ(records.Lesiones.Nombre, QStringLiteral("Bo  Test"));
}

TEST_F(EstadisticasTest, UnJugadorSinMinutosVaAlFinal)
{
    // 1004, league: Eve is injured in the last minute and Fay comes on for
    // her: 90 minutes for Eve, none for Fay, whose hyphen sorts last.
    const QString base = QStringLiteral("data/Xml/900101/Matches/");
    carpeta.Escribir(base + "Lineup/1004_900101.xml",
                     Alineacion("1", Jugador("15", "Eve", "100", "0", "3") + Jugador("16", "Fay", "101", "0", "2")));
    carpeta.Escribir(base + "Details/1004.xml",
                     Detalles("3.0", "1", EventoNuevo("90", "90", "15", "16") + EventoNuevo("90", "599", "0", "0")));
    partidos.SetRowCount(6);
    partidos.SetCells(ColPartidos::Equipo, 4, kEquipo);
    partidos.SetCells(ColPartidos::Partido, 4, QStringLiteral("1004"));
    partidos.SetCells(ColPartidos::Fecha, 4, QStringLiteral("2028-01-03"));
    partidos.SetCells(ColPartidos::Tipo, 4, QStringLiteral("1"));

    CalcularEstadisticasTemporada(fuentes, QString(), true, TipoEstadisticas::Todos, tabla);
    ASSERT_EQ(tabla.RowCount(), 8);
    const char* const orden[] = {"11", "12", "15", "14", "13", "16"};
    const char* const minutos[] = {"180", "150", "90", "70", "30", "-"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(tabla.Cells(ColEstadisticas::PlayerID, r + 1), QString::fromLatin1(orden[r])) << r;
        EXPECT_EQ(BorrarEspacios(tabla.Cells(ColEstadisticas::Minutos, r + 1)), QString::fromLatin1(minutos[r])) << r;
    }
    EXPECT_EQ(tabla.Cells(ColEstadisticas::Minutos, 6), GuionEstadisticas);
}

TEST_F(EstadisticasTest, TiposYTemporadas)
{
    struct Caso {
        const char* nombre;
        QString temporada;
        bool todas;
        TipoEstadisticas tipo;
        QStringList ids;
    };
    const QString reciente = TemporadaDeFecha(QString(), QStringLiteral("2028-09-10"));
    ASSERT_FALSE(reciente.isEmpty());
    ASSERT_NE(reciente, TemporadaDeFecha(QString(), QStringLiteral("2028-01-03")));
    const Caso casos[] = {
        {"official only", QString(), true, TipoEstadisticas::Oficiales, {"11", "12", "13"}},
        {"friendlies only", QString(), true, TipoEstadisticas::Amistosos, {"11", "12", "14"}},
        {"the newest season", reciente, false, TipoEstadisticas::Todos, {"11", "12", "13", "14"}},
        {"a season without matches: empty", QStringLiteral("1"), false, TipoEstadisticas::Oficiales, {}},
        {"no season chosen keeps nothing", QString(), false, TipoEstadisticas::Todos, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CalcularEstadisticasTemporada(fuentes, caso.temporada, caso.todas, caso.tipo, tabla);
        QStringList ids;
        for (const auto& [id, fila] : Filas())
            ids << id;
        EXPECT_EQ(ids, caso.ids);
        EXPECT_EQ(tabla.Cells(ColEstadisticas::PlayerID, tabla.RowCount() - 1), QString());
    }
    // Seasons listed once each, newest first as the list holds them.
    EXPECT_EQ(TemporadasDePartidos(partidos, QString()).size(), 2);
    EXPECT_EQ(TemporadasDePartidos(partidos, QString()).first(), reciente);
}

TEST(EstadisticasPorcentaje, SieteTramosDesdeElFinal)
{
    const std::array<const char*, 7> pasos = {"95%", "90%", "85%", "80%", "75%", "70%", "65%"};
    // 17 rows: steps of 2; row 16 is past 17 - 2, row 4 past 17 - 14.
    EXPECT_EQ(PorcentajeFila(16, 17, pasos), QStringLiteral("95%"));
    EXPECT_EQ(PorcentajeFila(14, 17, pasos), QStringLiteral("90%"));
    EXPECT_EQ(PorcentajeFila(4, 17, pasos), QStringLiteral("65%"));
    EXPECT_EQ(PorcentajeFila(3, 17, pasos), QString());
}
