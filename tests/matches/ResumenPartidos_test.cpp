// The analyses of many stored matches: summary rows from a small hand-made
// archive, the date filter's bounds, the header sort of a rating column,
// home and away counts with two matches on one date, the line-up slots by
// position code or role, and the Matches tab's pages built on them.

#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "matches/ResumenPartidos.h"
#include "matches/UPartidos.h"
#include "matches/UPartidosVisor.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "shell/UOptions.h"
#include "support/ProgramFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPieSeries>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

const QString kClub = QStringLiteral("900101");
const QString kRival = QStringLiteral("700001");

QString Q(const char* texto)
{
    return QString::fromUtf8(texto);
}

// One player of a stored line-up: role (or old position code), behaviour
// and stars.
struct Jugador {
    const char* rol;
    const char* comportamiento;
    const char* estrellas;
    bool codigoPosicion = false;
};

// The club's line-up document of a match: eleven starters unless told.
QByteArray Alineacion(const QString& partido, const QString& tipo, const QString& fecha, const QString& guardada,
                      const std::vector<Jugador>& jugadores)
{
    QString lista;
    int id = 1;
    for (const Jugador& j : jugadores) {
        lista += QStringLiteral("<Player><PlayerID>%1</PlayerID><%2>%3</%2><Behaviour>%4</Behaviour>"
                                "<RatingStars>%5</RatingStars></Player>")
                     .arg(QString::number(id++), j.codigoPosicion ? QStringLiteral("PositionCode") : QStringLiteral("RoleID"),
                          Q(j.rol), Q(j.comportamiento), Q(j.estrellas));
    }
    return QStringLiteral("<HattrickData><FileName>matchlineup.xml</FileName><Version>2.1</Version>"
                          "<FetchedDate>%4 21:51:24</FetchedDate><MatchID>%1</MatchID><MatchType>%2</MatchType>"
                          "<MatchDate>%3 15:00:00</MatchDate><Team><TeamID>900101</TeamID><Lineup>%5</Lineup></Team>"
                          "</HattrickData>")
        .arg(partido, tipo, fecha, guardada, lista)
        .toUtf8();
}

// Eleven starters, all with the same stars.
std::vector<Jugador> Once(const char* estrellas)
{
    const char* roles[11] = {"100", "101", "102", "103", "104", "105", "106", "107", "108", "109", "110"};
    std::vector<Jugador> once;
    for (const char* rol : roles)
        once.push_back({rol, "0", estrellas});
    return once;
}

// The ratings of one side: midfield, right, central and left defence,
// right, central and left attack.
using Valoraciones = std::array<int, 7>;

QString Lado(const char* lado, const QString& id, const QString& nombre, int goles, const QString& tactica,
             const QString& habilidad, const QString& actitud, const Valoraciones& v)
{
    const QString l = Q(lado);
    return QStringLiteral("<%1Team><%1TeamID>%2</%1TeamID><%1TeamName>%3</%1TeamName><%1Goals>%4</%1Goals>"
                          "<TacticType>%5</TacticType><TacticSkill>%6</TacticSkill><TeamAttitude>%7</TeamAttitude>")
               .arg(l, id, nombre.toHtmlEscaped(), QString::number(goles), tactica, habilidad, actitud)
           + QStringLiteral("<RatingMidfield>%1</RatingMidfield><RatingRightDef>%2</RatingRightDef>"
                            "<RatingMidDef>%3</RatingMidDef><RatingLeftDef>%4</RatingLeftDef>"
                            "<RatingRightAtt>%5</RatingRightAtt><RatingMidAtt>%6</RatingMidAtt>"
                            "<RatingLeftAtt>%7</RatingLeftAtt></%8Team>")
                 .arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]).arg(v[4]).arg(v[5]).arg(v[6]).arg(l);
}

// A details document (version 2.3 events) in which the club plays at home
// or away; its formation event names the formation when one is given.
struct Partido {
    Partido(const char* id_, const char* tipo_, const char* fecha_, bool local_ = true, int golesClub_ = 0,
            int golesRival_ = 0, const char* formacion_ = "")
        : id(Q(id_)), tipo(Q(tipo_)), fecha(Q(fecha_)), local(local_), golesClub(golesClub_),
          golesRival(golesRival_), formacion(Q(formacion_))
    {
    }
    QString id;
    QString tipo;
    QString fecha;
    bool local = true;
    int golesClub = 0;
    int golesRival = 0;
    QString formacion;
    QString tactica = QStringLiteral("1");
    QString habilidad = QStringLiteral("7");
    QString actitud = QStringLiteral("0");
    Valoraciones club{10, 10, 10, 10, 10, 10, 5}; // HatStats 85
    const char* estrellas = "3.5";
};

QByteArray Detalles(const Partido& p)
{
    const Valoraciones rival{5, 5, 5, 5, 5, 5, 5};
    const QString club = Lado(p.local ? "Home" : "Away", kClub, QStringLiteral("Demo FC"), p.golesClub, p.tactica,
                              p.habilidad, p.actitud, p.club);
    const QString otro = Lado(p.local ? "Away" : "Home", kRival, QStringLiteral("<b>Rival</b>"), p.golesRival,
                              QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), rival);
    const QString evento = p.formacion.isEmpty()
                               ? QString()
                               : QStringLiteral("<Event><Minute>0</Minute><EventTypeID>20</EventTypeID>"
                                                "<EventVariation>0</EventVariation><SubjectTeamID>900101</SubjectTeamID>"
                                                "<EventText>Demo FC lines up %1.</EventText></Event>")
                                     .arg(p.formacion);
    return (QStringLiteral("<HattrickData><FileName>matchdetails.xml</FileName><Version>2.3</Version><Match>"
                           "<MatchID>%1</MatchID><MatchType>%2</MatchType><MatchDate>%3 15:00:00</MatchDate>")
                .arg(p.id, p.tipo, p.fecha)
            + (p.local ? club + otro : otro + club) + QStringLiteral("<EventList>%1</EventList></Match></HattrickData>").arg(evento))
        .toUtf8();
}

// A match-list row as the lists keep it.
std::vector<QString> FilaLista(const Partido& p)
{
    return {kClub, p.id, p.local ? kClub : kRival, p.local ? kRival : kClub, p.fecha + QStringLiteral(" 15:00:00"),
            QString(), QString(), p.tipo, QString(), QString()};
}

class ResumenPartidosTest : public testing::Test {
protected:
    void SetUp() override
    {
        FijarSeparadorDecimal(QLatin1Char('.'));
        InstalarServicioMensajes(&mensajes);
        carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                         "[Opciones]\r\nTeamID=900101\r\nTeam=Demo FC\r\nYouthTeamID=900301\r\nLanguage=English\r\n");
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido();
        TPartidosGuardados::Instancia().Vaciar();
    }
    void TearDown() override
    {
        delete FPartidos;
        FPartidos = nullptr;
        delete FOptions;
        FOptions = nullptr;
        TPartidosGuardados::Instancia().Vaciar();
        InstalarServicioMensajes(nullptr);
    }

    // Stores a match (line-up and details) and lists it, newest first.
    void Guardar(const Partido& p, const QString& guardada = QString())
    {
        const QString base = QStringLiteral("data/Xml/900101/Matches/");
        carpeta.Escribir(base + QStringLiteral("Lineup/%1_900101.xml").arg(p.id),
                         Alineacion(p.id, p.tipo, p.fecha, guardada.isEmpty() ? p.fecha : guardada, Once(p.estrellas)));
        carpeta.Escribir(base + QStringLiteral("Details/%1.xml").arg(p.id), Detalles(p));
        filas.push_back(FilaLista(p));
    }

    // The club's list: header, the stored matches newest first, spare row.
    TIxoStringGrid Lista()
    {
        std::stable_sort(filas.begin(), filas.end(), [](const auto& a, const auto& b) { return a[4] > b[4]; });
        TIxoStringGrid lista(10, int(filas.size()) + 2, 0, 1);
        for (size_t f = 0; f < filas.size(); ++f)
            for (int c = 0; c < 10; ++c)
                lista.SetCells(c, int(f) + 1, filas[f][size_t(c)]);
        return lista;
    }

    // The Matches tab over the stored matches, listed in MyMatches.dat.
    TFPartidos& CrearConLista()
    {
        TIxoStringGrid tabla = Lista();
        tabla.Encryption = false;
        carpeta.Escribir(QStringLiteral("data/MyMatches.dat"), tabla.ContenidoArchivo());
        carpeta.Reabrir();
        FOptions = new TFOptions();
        FPartidos = new TFPartidos();
        return *FPartidos;
    }

    TOpcionesResumen Opciones(const TIxoStringGrid* otros = nullptr) const
    {
        TOpcionesResumen o;
        o.IdEquipo = kClub;
        o.TipoSuma = QStringLiteral("0");
        o.Pais = QStringLiteral("Sverige");
        o.Propio = otros != nullptr;
        o.OtrosDatos = otros;
        return o;
    }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    std::vector<std::vector<QString>> filas;
};

// A summary table filled from rows given as (date, code, score, formation,
// tactic, sum, stars, match id).
TIxoStringGrid TablaResumen(const std::vector<std::array<const char*, 8>>& filas)
{
    TIxoStringGrid tabla(ColResumen::Columnas, int(filas.size()) + 2, 0, 1);
    for (size_t f = 0; f < filas.size(); ++f) {
        const int r = int(f) + 1;
        const auto& x = filas[f];
        tabla.SetCells(ColResumen::Fecha, r, Q(x[0]));
        tabla.SetCells(ColResumen::Codigo, r, Q(x[1]));
        tabla.SetCells(ColResumen::Marcador, r, Q(x[2]));
        tabla.SetCells(ColResumen::Formacion, r, Q(x[3]));
        tabla.SetCells(ColResumen::Tactica, r, Q(x[4]));
        tabla.SetCells(ColResumen::Suma, r, Q(x[5]));
        tabla.SetCells(ColResumen::Estrellas, r, Q(x[6]));
        tabla.SetCells(ColResumen::Partido, r, Q(x[7]));
        tabla.SetCells(ColResumen::Equipos, r, QStringLiteral("Demo FC-Rival"));
        for (int c = ColResumen::Medio; c <= ColResumen::AtaqueIzq; ++c)
            tabla.SetCells(c, r, QStringLiteral("8"));
    }
    return tabla;
}

} // namespace

TEST_F(ResumenPartidosTest, SummaryRowsOfAHandMadeArchive)
{
    Partido liga{"101", "1", "2024-01-06", true, 2, 1, "4-4-2"};
    liga.estrellas = "3.5"; // 38.5
    Partido copa{"102", "3", "2024-01-10", false, 0, 0, "3-5-2"};
    copa.actitud = QStringLiteral("1");
    copa.club = {20, 15, 15, 15, 15, 15, 15}; // HatStats 150
    copa.estrellas = "3";                    // 33, a whole number
    Partido amistoso7{"103", "7", "2024-02-03", true, 0, 3};
    Partido amistoso50{"104", "50", "2024-02-03", false, 1, 0};
    Partido amistoso105{"105", "105", "2024-02-17", true, 4, 4};
    for (const Partido* p : {&liga, &copa, &amistoso7, &amistoso50, &amistoso105})
        Guardar(*p);
    // Listed but its line-up is missing; listed with a details document that
    // no longer parses.
    filas.push_back(FilaLista(Partido{"106", "1", "2024-03-01"}));
    Partido roto{"107", "1", "2024-03-02"};
    Guardar(roto);
    carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Details/107.xml"), "<HattrickData><Match>");

    // Morale and self-confidence: 103 and 104 share a date and each has its
    // own row; 105 has no row of its own, only one of its date.
    TIxoStringGrid otros(10, 4, 0, 0);
    const char* datos[4][6] = {{"2024-02-03", "104", "", "", "6", "5"},
                               {"2024-02-03", "103", "", "", "2", "3"},
                               {"2024-02-17", "999", "", "", "7", "4"},
                               {"2024-01-06", "101", "", "", "5", "6"}};
    for (int f = 0; f < 4; ++f)
        for (int c = 0; c < 6; ++c)
            otros.SetCells(c, f, Q(datos[f][c]));

    const TIxoStringGrid lista = Lista();
    const std::vector<TFilaResumen> resumen = CalcularResumen(lista, 0, Opciones(&otros));
    ASSERT_EQ(resumen.size(), 5U);
    std::map<QString, const TFilaResumen*> porId;
    for (const TFilaResumen& f : resumen)
        porId[f.Celdas[ColResumen::Partido]] = &f;

    const auto& l = porId.at(QStringLiteral("101"))->Celdas;
    EXPECT_EQ(porId.at(QStringLiteral("101"))->Grupo, GrupoPartido::Liga);
    EXPECT_EQ(l[ColResumen::Fecha], QStringLiteral("2024-01-06"));
    EXPECT_EQ(l[ColResumen::Equipos], QStringLiteral("Demo FC-<b>Rival</b>"));
    EXPECT_EQ(l[ColResumen::Codigo], QStringLiteral("1"));
    EXPECT_EQ(l[ColResumen::Marcador], QStringLiteral("2-1"));
    EXPECT_EQ(l[ColResumen::Formacion], QStringLiteral("4-4-2"));
    EXPECT_EQ(l[ColResumen::Tactica], QStringLiteral("Pre (7)"));
    EXPECT_EQ(l[ColResumen::Suma], QStringLiteral("    85"));
    EXPECT_EQ(l[ColResumen::Estrellas], QStringLiteral("38.5"));
    EXPECT_EQ(l[ColResumen::Actitud], QString()) << "a normal attitude shows nothing";
    EXPECT_EQ(l[ColResumen::Medio], QStringLiteral("10"));
    EXPECT_EQ(l[ColResumen::AtaqueIzq], QStringLiteral("5"));
    EXPECT_EQ(l[ColResumen::Moral], QStringLiteral("5"));
    EXPECT_EQ(l[ColResumen::Confianza], QStringLiteral("6"));
    EXPECT_EQ(l[ColResumen::Equipo], kClub);

    // Away, 0-0: a draw; the club's own side's ratings, tactic and attitude.
    const auto& c = porId.at(QStringLiteral("102"))->Celdas;
    EXPECT_EQ(porId.at(QStringLiteral("102"))->Grupo, GrupoPartido::Copa);
    EXPECT_EQ(c[ColResumen::Codigo], QStringLiteral("2"));
    EXPECT_EQ(c[ColResumen::Marcador], QStringLiteral("0-0"));
    EXPECT_EQ(c[ColResumen::Suma], QStringLiteral("  150"));
    EXPECT_EQ(c[ColResumen::Estrellas], QStringLiteral("33"));
    EXPECT_EQ(c[ColResumen::Actitud], QStringLiteral("Mots"));
    EXPECT_EQ(c[ColResumen::Medio], QStringLiteral("20"));
    EXPECT_EQ(c[ColResumen::Moral], QString()) << "no row of its match or date";

    // Types 7, 50 and 105 are friendlies; a match without a formation event
    // has none.
    for (const char* id : {"103", "104", "105"})
        EXPECT_EQ(porId.at(Q(id))->Grupo, GrupoPartido::Amistoso) << id;
    EXPECT_EQ(porId.at(QStringLiteral("103"))->Celdas[ColResumen::Codigo], QStringLiteral("3"));
    EXPECT_EQ(porId.at(QStringLiteral("104"))->Celdas[ColResumen::Codigo], QStringLiteral("1")) << "1-0 away";
    EXPECT_EQ(porId.at(QStringLiteral("105"))->Celdas[ColResumen::Codigo], QStringLiteral("2"));
    EXPECT_EQ(porId.at(QStringLiteral("103"))->Celdas[ColResumen::Formacion], QString());
    // Two matches on one date each take their own morale; a match whose id
    // has no row takes the first row of its date.
    EXPECT_EQ(porId.at(QStringLiteral("103"))->Celdas[ColResumen::Moral], QStringLiteral("2"));
    EXPECT_EQ(porId.at(QStringLiteral("104"))->Celdas[ColResumen::Moral], QStringLiteral("6"));
    EXPECT_EQ(porId.at(QStringLiteral("105"))->Celdas[ColResumen::Moral], QStringLiteral("7"));

    // The broken document is named once, and not again while unchanged.
    const QStringList fallos = TPartidosGuardados::Instancia().FallosNuevos();
    ASSERT_EQ(fallos.size(), 1);
    EXPECT_TRUE(fallos[0].endsWith(QStringLiteral("Details/107.xml")));
    CalcularResumen(lista, 0, Opciones(&otros));
    EXPECT_TRUE(TPartidosGuardados::Instancia().FallosNuevos().isEmpty());

    // The filter takes the newest matches of the list only.
    EXPECT_EQ(CalcularResumen(lista, 3, Opciones()).size(), 5U) << "Last 50 of 7";
    TIxoStringGrid corta = lista;
    corta.SetRowCount(4); // header, 107, 106 ... and the row of 105 as spare
    EXPECT_EQ(CalcularResumen(corta, 0, Opciones()).size(), 0U);
}

TEST_F(ResumenPartidosTest, SummaryRowsNeedRatedStarters)
{
    Partido p{"201", "1", "2024-04-06", true, 1, 0};
    Guardar(p);
    const QString ruta = QStringLiteral("data/Xml/900101/Matches/Lineup/201_900101.xml");
    // A club that started with ten keeps its match, with the stars of ten;
    // the substitute listed after them is no starter.
    std::vector<Jugador> diez = Once("3");
    diez.back() = {"114", "0", "0"};
    carpeta.Escribir(ruta, Alineacion(p.id, p.tipo, p.fecha, p.fecha, diez));
    const std::vector<TFilaResumen> conDiez = CalcularResumen(Lista(), 0, Opciones());
    ASSERT_EQ(conDiez.size(), 1U) << "ten players";
    EXPECT_EQ(conDiez[0].Celdas[ColResumen::Estrellas], QStringLiteral("30"));
    carpeta.Escribir(ruta, Alineacion(p.id, p.tipo, p.fecha, QStringLiteral("2024-04-08"), {{"114", "0", "0"}, {"17", "0", ""}}));
    EXPECT_TRUE(CalcularResumen(Lista(), 0, Opciones()).empty()) << "no starter at all";
    std::vector<Jugador> sinEstrellas = Once("3");
    sinEstrellas[4].estrellas = "";
    carpeta.Escribir(ruta, Alineacion(p.id, p.tipo, p.fecha, QStringLiteral("2024-04-07"), sinEstrellas));
    EXPECT_TRUE(CalcularResumen(Lista(), 0, Opciones()).empty()) << "a starter without stars";
}

TEST(ResumenFiltros, BothBoundDaysAreCounted)
{
    const TIxoStringGrid liga = TablaResumen({{"2024-03-09", "1", "2-0", "4-4-2", "Nor (5)", "    80", "30", "1"},
                                              {"2024-03-02", "3", "0-1", "4-4-2", "Nor (5)", "    70", "28.5", "2"},
                                              {"2024-02-24", "2", "1-1", "3-5-2", "CA (6)", "    90", "31", "3"},
                                              {"2024-02-17", "1", "3-0", "4-4-2", "Nor (5)", "   100", "33", "4"}});
    const TTablasResumen tablas = {&liga, nullptr, nullptr};
    const TGruposElegidos soloLiga = {true, false, false};
    const TFiltroFechas filtro = FiltroFechas(QStringLiteral("2024-02-24"), QStringLiteral("2024-03-02"));

    const std::vector<TPuntoGrafico> puntos = PuntosGrafico(tablas, soloLiga, filtro);
    ASSERT_EQ(puntos.size(), 2U);
    EXPECT_EQ(puntos[0].Fecha, QStringLiteral("2024-02-24")) << "oldest first";
    EXPECT_EQ(puntos[0].Valores[0], 90);
    EXPECT_EQ(puntos[1].Valores[1], 28.5);

    const std::vector<TFilaTactica> tacticas = CalcularTacticas(tablas, soloLiga, filtro);
    ASSERT_EQ(tacticas.size(), 2U);
    EXPECT_EQ(tacticas[0].Clave, QStringLiteral("3-5-2          CA "));
    EXPECT_EQ(tacticas[0].Etiqueta(), QStringLiteral("3-5-2CA"));
    EXPECT_EQ(tacticas[1].Perdidos, 1);

    const TEstadisticaPartidos e = CalcularEstadistica(tablas, soloLiga, filtro, TIxoStringGrid(10, 2, 0, 1), kClub);
    EXPECT_EQ(e.Mejores[0].Valor, 90) << "the best of the two days in range";
    EXPECT_EQ(e.Mejores[0].Fecha, QStringLiteral("2024-02-24"));

    // An invalid edit passes nothing; no group chosen sums nothing.
    const TFiltroFechas invalido = FiltroFechas(QStringLiteral("2024-2-24"), QString());
    EXPECT_TRUE(PuntosGrafico(tablas, soloLiga, invalido).empty());
    EXPECT_TRUE(CalcularTacticas(tablas, {false, false, false}, FiltroFechas({}, {})).empty());
    EXPECT_EQ(PuntosGrafico(tablas, soloLiga, FiltroFechas({}, {})).size(), 4U);
}

TEST(ResumenTacticas, ResultsNeverReachedStayEmpty)
{
    // The painter colours a won, drawn or lost cell only when it holds a
    // count, so a result the combination never had shows nothing.
    struct Caso {
        int partidos, ganados, empatados, perdidos;
        std::array<const char*, 4> esperado;
    };
    const Caso casos[] = {
        {3, 2, 0, 1, {"3", "2", "", "1"}},
        {1, 0, 1, 0, {"1", "", "1", ""}},
        {1234, 1000, 0, 234, {"1 234", "1 000", "", "234"}},
    };
    for (const Caso& c : casos) {
        TFilaTactica fila{QStringLiteral("4-4-2          Nor "), QStringLiteral("Nor "), c.partidos, c.ganados,
                          c.empatados, c.perdidos};
        const std::array<QString, 6> textos = TextosTactica(fila);
        EXPECT_EQ(textos[0], fila.Clave);
        EXPECT_EQ(textos[1], QStringLiteral("Nor "));
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(textos[i + 2], Q(c.esperado[i])) << c.partidos << " matches, column " << i + 2;
    }
}

TEST(ResumenFiltros, WalkoversAreMarked)
{
    TIxoStringGrid liga = TablaResumen({{"2024-03-09", "3", "0-5", "", "Nor (0)", "     9", "5.5", "1"}});
    for (int c = ColResumen::Medio; c <= ColResumen::AtaqueIzq; ++c)
        liga.SetCells(c, 1, QStringLiteral("1"));
    const std::vector<TPuntoGrafico> puntos = PuntosGrafico({&liga, nullptr, nullptr}, {true, false, false}, {});
    ASSERT_EQ(puntos.size(), 1U);
    EXPECT_TRUE(puntos[0].Wo);
}

TEST(ResumenOrden, ARatingColumnSortsAsNumbersAndKeepsItsTexts)
{
    TIxoStringGrid tabla(ColResumen::Columnas, 6, 0, 1);
    const char* valores[4] = {"5", "12", "7", "10"};
    for (int f = 0; f < 4; ++f) {
        tabla.SetCells(ColResumen::Fecha, f + 1, QStringLiteral("2024-01-0%1").arg(f + 1));
        tabla.SetCells(ColResumen::Medio, f + 1, Q(valores[f]));
    }
    const auto columna = [&] {
        QStringList textos;
        for (int f = 1; f < tabla.RowCount(); ++f)
            textos << tabla.Cells(ColResumen::Medio, f);
        return textos.join(QLatin1Char(','));
    };
    OrdenarPorHabilidad(tabla, ColResumen::Medio, true);
    EXPECT_EQ(columna(), QStringLiteral("5,7,10,12,"));
    EXPECT_EQ(tabla.Cells(ColResumen::Fecha, 1), QStringLiteral("2024-01-01")) << "whole rows move";
    OrdenarPorHabilidad(tabla, ColResumen::Medio, false);
    EXPECT_EQ(columna(), QStringLiteral("12,10,7,5,")) << "the spare row stays last";
    // A morale of 0 sorts as 00 and reads 0 again.
    const char* morales[4] = {"5", "0", "10", "3"};
    for (int f = 0; f < 4; ++f)
        tabla.SetCells(ColResumen::Moral, f + 1, Q(morales[f]));
    OrdenarPorHabilidad(tabla, ColResumen::Moral, true);
    QStringList orden;
    for (int f = 1; f <= 4; ++f)
        orden << tabla.Cells(ColResumen::Moral, f);
    EXPECT_EQ(orden.join(QLatin1Char(',')), QStringLiteral("0,3,5,10"));
}

TEST(ResumenOrden, HintsNameLevelsAndSubLevels)
{
    FijarSeparadorDecimal(QLatin1Char('.'));
    EXPECT_EQ(PistaResumen(ColResumen::Medio, QStringLiteral("5")),
              NombreNivel(2) + QLatin1Char(' ') + NombreSubnivel(1));
    EXPECT_EQ(PistaResumen(ColResumen::AtaqueIzq, QStringLiteral("8")),
              NombreNivel(2) + QLatin1Char(' ') + NombreSubnivel(4));
    EXPECT_EQ(PistaResumen(12, QStringLiteral("x")), NombreNivel(0) + QLatin1Char(' ') + NombreSubnivel(4));
    EXPECT_EQ(PistaResumen(ColResumen::Equipos, QStringLiteral("<i>A</i>-B")), QStringLiteral("<i>A</i>-B"));
    EXPECT_TRUE(PistaResumen(ColResumen::Tactica, QStringLiteral("Nor (5)")).isEmpty());
}

TEST(ResumenEstadistica, HomeAndAwayByTheMatchNotByItsDate)
{
    // Two matches on one date: the first at home, the second away.
    const TIxoStringGrid liga = TablaResumen({{"2024-05-04", "1", "3-1", "", "Nor (5)", "   100", "30", "11"},
                                              {"2024-05-04", "1", "3-2", "", "Nor (5)", "    99", "30", "12"}});
    TIxoStringGrid lista(10, 4, 0, 1);
    const char* filasLista[2][4] = {{"900101", "11", "900101", "700001"}, {"900101", "12", "700002", "900101"}};
    for (int f = 0; f < 2; ++f) {
        for (int c = 0; c < 4; ++c)
            lista.SetCells(c, f + 1, Q(filasLista[f][c]));
        lista.SetCells(4, f + 1, QStringLiteral("2024-05-04 15:00:00"));
    }
    const TEstadisticaPartidos e =
        CalcularEstadistica({&liga, nullptr, nullptr}, {true, false, false}, {}, lista, kClub);
    EXPECT_EQ(e.Local.Partidos, 1);
    EXPECT_EQ(e.Visitante.Partidos, 1);
    EXPECT_EQ(e.Local.Marcados, 3);
    EXPECT_EQ(e.Local.Encajados, 1);
    // 3-2 away: scored 2, conceded 3 (a win by the summary's code).
    EXPECT_EQ(e.Visitante.Marcados, 2);
    EXPECT_EQ(e.Visitante.Encajados, 3);
    EXPECT_EQ(e.Visitante.Ganados, 1);
    // Ties keep the first match found.
    EXPECT_EQ(e.Mejores[2].Fecha, QStringLiteral("2024-05-04"));
    EXPECT_EQ(e.Mejores[0].Texto, QStringLiteral("100"));
    // A match missing from the list counts for the best values only.
    const TEstadisticaPartidos sinLista =
        CalcularEstadistica({&liga, nullptr, nullptr}, {true, false, false}, {}, TIxoStringGrid(10, 2, 0, 1), kClub);
    EXPECT_EQ(sinLista.Local.Partidos + sinLista.Visitante.Partidos, 0);
    EXPECT_EQ(sinLista.Mejores[0].Valor, 100);
}

TEST_F(ResumenPartidosTest, SlotsAreKeyedByPositionCodeOrRole)
{
    // A new line-up by role, an old one by position code, one with the
    // keeper's role played with another behaviour, and a type-7 friendly.
    Partido nuevo{"301", "1", "2024-06-01"};
    Partido viejo{"302", "5", "2024-05-25"};
    Partido otro{"303", "1", "2024-05-18"};
    Partido amistoso7{"304", "7", "2024-05-11"};
    for (const Partido* p : {&nuevo, &viejo, &otro, &amistoso7})
        Guardar(*p);
    std::vector<Jugador> porCodigo = Once("4");
    for (Jugador& j : porCodigo)
        j.codigoPosicion = true;
    porCodigo[0].rol = "1";
    carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Lineup/302_900101.xml"),
                     Alineacion(viejo.id, viejo.tipo, viejo.fecha, viejo.fecha, porCodigo));
    std::vector<Jugador> conOtro = Once("2.5");
    conOtro[0].comportamiento = "1";
    carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Lineup/303_900101.xml"),
                     Alineacion(otro.id, otro.tipo, otro.fecha, otro.fecha, conOtro));

    const TIxoStringGrid lista = Lista();
    const TPosicionesUsadas todas = CalcularPosicionesUsadas(lista, 0, kClub, {true, true, true}, {});
    const auto& portero = todas[0];
    ASSERT_EQ(portero.size(), 3U);
    EXPECT_EQ(portero[0].Clave, QStringLiteral("100/0"));
    EXPECT_EQ(portero[0].Veces, 1) << "type 7 is no counted friendly";
    const std::array<QString, 5> textos = TextosPosicion(portero[0]);
    EXPECT_EQ(textos[1], QStringLiteral("3.5"));
    EXPECT_EQ(textos[3], QStringLiteral("  1"));
    std::set<QString> claves;
    for (const TFilaPosicion& f : portero)
        claves.insert(f.Clave);
    EXPECT_EQ(claves, (std::set<QString>{QStringLiteral("100/0"), QStringLiteral("1/0"), QStringLiteral("100/1")}));

    // Stored on the bound day counts; the match date is not what is read.
    Partido tarde{"305", "1", "2024-04-30"};
    Guardar(tarde, QStringLiteral("2024-05-02"));
    const TPosicionesUsadas desde = CalcularPosicionesUsadas(
        Lista(), 0, kClub, {true, false, false}, FiltroFechas(QStringLiteral("2024-05-02"), QStringLiteral("2024-05-18")));
    ASSERT_EQ(desde[1].size(), 1U);
    EXPECT_EQ(desde[1][0].Veces, 2) << "303 on the end day and 305 stored on the start day";
    EXPECT_EQ(TextosPosicion(desde[1][0])[4], QStringLiteral("3.0"));
}

TEST_F(ResumenPartidosTest, TodaysLineupsPlaceEachStarterByRole)
{
    // A match of today's game (details 3.1 naming both formations in one
    // event, line-up 2.1 listing the field roles, the substitutes and the
    // set-pieces roles), stored for the home club; and the same line-up as
    // if the club had started without its left forward (role 113).
    const QString club = QStringLiteral("113143");
    const QString base = QStringLiteral("data/Xml/113143/Matches/");
    const QByteArray alineacion = LeerArchivo(QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/pychpp/"
                                                             "matchlineup_version-2.1_matchID-685860616_teamID-113143.xml"));
    carpeta.Escribir(base + QStringLiteral("Details/685860616.xml"),
                     LeerArchivo(QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/pychpp/"
                                                "matchdetails_version-3.1_matchEvents-True_matchID-685860616.xml")));
    QByteArray diez = alineacion;
    const qsizetype rol = diez.indexOf("<RoleID>113</RoleID>", diez.indexOf("<Lineup>"));
    ASSERT_GT(rol, 0);
    const qsizetype inicio = diez.lastIndexOf("<Player>", rol);
    diez.remove(inicio, diez.indexOf("</Player>", rol) + 9 - inicio);

    TIxoStringGrid lista(10, 3, 0, 1);
    lista.SetCells(1, 1, QStringLiteral("685860616"));
    TOpcionesResumen opciones = Opciones();
    opciones.IdEquipo = club;
    const struct {
        const char* caso;
        QByteArray documento;
        const char* estrellas;
        size_t delanteroIzquierdo; // rows of slot 11
    } casos[] = {
        {"eleven", alineacion, "70", 1},
        {"ten", diez, "62", 0},
    };
    for (const auto& caso : casos) {
        carpeta.Escribir(base + QStringLiteral("Lineup/685860616_113143.xml"), caso.documento);
        TPartidosGuardados::Instancia().Vaciar();
        const std::vector<TFilaResumen> resumen = CalcularResumen(lista, 0, opciones);
        ASSERT_EQ(resumen.size(), 1U) << caso.caso;
        EXPECT_EQ(resumen[0].Celdas[ColResumen::Formacion], QStringLiteral("3-5-2")) << caso.caso;
        EXPECT_EQ(resumen[0].Celdas[ColResumen::Estrellas], Q(caso.estrellas)) << caso.caso;
        EXPECT_EQ(resumen[0].Celdas[ColResumen::Marcador], QStringLiteral("4-1")) << caso.caso;

        // Slots 1 to 11: keeper, right back, the central defenders (the
        // right one, 102, and the left one, 104), no left back, right wing,
        // the inner midfielders (right 107 and the middle one, 108, share
        // a slot; left 109), left wing, forwards (right 111, left 113).
        const TPosicionesUsadas posiciones = CalcularPosicionesUsadas(lista, 0, club, {true, true, true}, {});
        const std::array<std::vector<const char*>, 11> esperado = {{{"100/0"}, {"101/3"}, {"102/0"}, {"104/0"}, {},
                                                                    {"106/0"}, {"107/0", "108/2"}, {"109/0"},
                                                                    {"110/0"}, {"111/0"}, {"113/0"}}};
        for (size_t slot = 0; slot < 11; ++slot) {
            std::set<QString> claves;
            for (const TFilaPosicion& f : posiciones[slot])
                claves.insert(f.Clave);
            std::set<QString> deseadas;
            for (const char* clave : esperado[slot])
                if (slot != 10 || caso.delanteroIzquierdo == 1)
                    deseadas.insert(Q(clave));
            EXPECT_EQ(claves, deseadas) << caso.caso << " slot " << slot + 1;
        }
    }
}

// ---------------------------------------------------------------------------
// The pages on the Matches tab

TEST_F(ResumenPartidosTest, PagesShowTheClubsMatchesAndOpenTheOneClicked)
{
    Partido primero{"401", "1", "2024-07-06", true, 2, 0, "4-4-2"};
    Partido segundo{"402", "8", "2024-07-06", false, 1, 1, "5-3-2"};
    Partido copa{"403", "3", "2024-07-10", true, 0, 1};
    for (const Partido* p : {&primero, &segundo, &copa})
        Guardar(*p);
    TFPartidos& f = CrearConLista();

    f.PageControlPartido->setCurrentWidget(f.TabSheetResumen);
    EXPECT_EQ(f.PageControlPartido->tabText(f.PageControlPartido->indexOf(f.TabSheetResumen)), QStringLiteral("Summary"));
    const TIxoStringGrid& liga = f.IxoStringGridLiga->Grid();
    const TIxoStringGrid& amistosos = f.IxoStringGridAmistosos->Grid();
    EXPECT_EQ(liga.Cells(ColResumen::Fecha, 0), QStringLiteral("Date"));
    EXPECT_EQ(liga.Cells(ColResumen::Medio, 0), QStringLiteral("MF"));
    EXPECT_EQ(f.LabelEquipoResumen->text(), QStringLiteral("Demo FC"));
    ASSERT_EQ(liga.RowCount(), 3);
    ASSERT_EQ(amistosos.RowCount(), 3);
    EXPECT_EQ(f.IxoStringGridCopa->Grid().RowCount(), 3);

    // The friendly of the same day opens, not the league match.
    f.IxoStringGridAmistosos->SetRow(1);
    f.IxoStringGridLigaClick(f.IxoStringGridAmistosos);
    EXPECT_EQ(f.PageControlPartido->PartidoAbierto, QStringLiteral("402"));
    EXPECT_EQ(f.PageControlPartido->currentWidget(), f.TabSheetResumen) << "the summary stays in front";

    // Statistics: one home and one away match on the same day.
    f.PageControlPartido->setCurrentWidget(f.TabSheetTactica);
    const TIxoStringGrid& local = f.IxoStringGridPartidosLocal->Grid();
    EXPECT_EQ(local.Cells(1, 1).trimmed(), QStringLiteral("2"));
    EXPECT_EQ(local.Cells(1, 2).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(f.LabelsTotales[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(f.SeriesGanados->count(), 3);
    // A start date on the last match's day keeps it; the page reruns.
    f.EditFiltroInicial2->setText(QStringLiteral("2024-07-10"));
    EXPECT_EQ(local.Cells(1, 1).trimmed(), QStringLiteral("1"));
    EXPECT_TRUE(local.Cells(1, 2).isEmpty());
    f.EditFiltroInicial2->setText(QStringLiteral("2024-07-1"));
    EXPECT_EQ(f.LabelsTotales[0]->text(), QStringLiteral("0")) << "an invalid date sums nothing";

    // Chart: three matches, oldest first; positions and tactics.
    f.PageControlPartido->setCurrentWidget(f.TabSheetGrafico);
    EXPECT_EQ(f.SeriesPartidos[0]->count(), 3);
    EXPECT_EQ(f.IxoStringGridPartidosGrafico.Cells(0, 2), QStringLiteral("2024-07-10"));
    f.EditFiltroFinal1->setText(QStringLiteral("2024-07-06"));
    EXPECT_EQ(f.SeriesPartidos[0]->count(), 2) << "the end day counts";
    f.PageControlPartido->setCurrentWidget(f.TabSheetPosiciones);
    EXPECT_EQ(f.IxoStringGridPos[0]->Grid().Cells(3, 0), QStringLiteral("  3"));
    EXPECT_EQ(f.SeriesTactica->count(), 3);
    // Each combination played once: one result cell each, the others empty.
    const TIxoStringGrid& tactica = f.IxoStringGridPartidosTactica->Grid();
    for (int fila = 1; fila <= 3; ++fila) {
        int llenas = 0;
        for (int col = 3; col <= 5; ++col)
            llenas += tactica.Cells(col, fila).isEmpty() ? 0 : 1;
        EXPECT_EQ(llenas, 1) << "row " << fila;
    }
    EXPECT_FALSE(f.PanelFiltroPosiciones->text().isEmpty());
    EXPECT_EQ(f.Label9->text(), QStringLiteral("Show lines:"));

}

TEST_F(ResumenPartidosTest, AnUnreadableMatchIsNamedAboveThePagesNotInABox)
{
    Partido bueno{"411", "1", "2024-07-13", true, 1, 0};
    Partido roto{"412", "1", "2024-07-20", true, 0, 0};
    for (const Partido* p : {&bueno, &roto})
        Guardar(*p);
    carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Details/412.xml"), "<HattrickData><Match>");
    TFPartidos& f = CrearConLista();
    ASSERT_TRUE(f.AvisoPartidosIlegibles->isHidden());
    const int avisos = int(mensajes.textos.size());
    // The pages compute from their page change: the summary, then the
    // positions page, which reads the same documents again.
    f.PageControlPartido->setCurrentWidget(f.TabSheetResumen);
    f.PageControlPartido->setCurrentWidget(f.TabSheetPosiciones);
    EXPECT_EQ(int(mensajes.textos.size()), avisos);
    EXPECT_FALSE(f.AvisoPartidosIlegibles->isHidden());
    const QStringList lineas = f.AvisoPartidosIlegibles->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lineas.size(), 2) << f.AvisoPartidosIlegibles->text().toStdString();
    EXPECT_EQ(lineas[0], QStringLiteral("These stored matches could not be read and are left out:"));
    EXPECT_TRUE(lineas[1].endsWith(QStringLiteral("Details/412.xml"))) << lineas[1].toStdString();
}

// An opened match whose documents cannot be read says so on the page each
// concerns, in words, the file named in the program folder: the strip of
// pages keeps its room (nothing sits in its corner), and a readable
// document clears its page's notice.
TEST_F(ResumenPartidosTest, UnPartidoAbiertoIlegibleLoDiceEnSuPaginaConElArchivo)
{
    // 411's line-up of the club is damaged; 412's details are.
    Partido alineacionRota{"411", "1", "2024-07-13", true, 1, 0};
    Partido detallesRotos{"412", "1", "2024-07-20", true, 0, 0};
    for (const Partido* p : {&alineacionRota, &detallesRotos})
        Guardar(*p);
    carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Lineup/411_900101.xml"), "<HattrickData><Team>");
    carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Details/412.xml"), "<HattrickData><Match>");
    TFPartidos& f = CrearConLista();
    TPartidoVisor& v = *f.PageControlPartido;
    EXPECT_EQ(v.cornerWidget(Qt::TopRightCorner), nullptr);
    struct Aviso {
        const QLabel* etiqueta;
        QWidget* pagina;
    };
    const Aviso avisos[] = {{v.AvisoAlineacion, v.TabSheetAlineaciones},
                            {v.AvisoCalificaciones, v.TabSheetCalificaciones},
                            {v.AvisoInforme, v.TabSheetReport},
                            {v.AvisoEventos, v.TabSheetEventos}};
    for (const Aviso& a : avisos)
        EXPECT_TRUE(a.pagina->isAncestorOf(a.etiqueta));

    ASSERT_TRUE(v.AbrirPartido(kClub, QStringLiteral("411"), QStringLiteral("1")));
    EXPECT_FALSE(v.AvisoAlineacion->isHidden());
    EXPECT_EQ(v.AvisoAlineacion->text(),
              QStringLiteral("A line-up document could not be read: data/Xml/900101/Matches/Lineup/411_900101.xml"));
    EXPECT_TRUE(v.AvisoCalificaciones->isHidden());

    ASSERT_TRUE(v.AbrirPartido(kClub, QStringLiteral("412"), QStringLiteral("1")));
    EXPECT_TRUE(v.AvisoAlineacion->isHidden()) << "the sides are not known without the details";
    EXPECT_FALSE(v.AvisoCalificaciones->isHidden());
    EXPECT_EQ(v.AvisoCalificaciones->text(),
              QStringLiteral("The match details document could not be read: data/Xml/900101/Matches/Details/412.xml"));
    EXPECT_FALSE(v.AvisoInforme->isHidden());
    EXPECT_EQ(v.AvisoInforme->text(), QStringLiteral("The report could not be built from the match document: "
                                                     "data/Xml/900101/Matches/Details/412.xml"));
    EXPECT_TRUE(v.AvisoEventos->isHidden());
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ResumenPartidosTest, HeaderClicksSortDescendingFirstAndAlwaysFlip)
{
    Partido a{"501", "1", "2024-08-03", true, 1, 0};
    a.club = {12, 8, 8, 8, 8, 8, 8};
    Partido b{"502", "1", "2024-08-10", true, 1, 0};
    b.club = {7, 8, 8, 8, 8, 8, 8};
    Partido c{"503", "1", "2024-08-17", true, 1, 0};
    c.club = {10, 8, 8, 8, 8, 8, 8};
    for (const Partido* p : {&a, &b, &c})
        Guardar(*p);
    TFPartidos& f = CrearConLista();
    f.resize(1400, 900);
    f.show();
    f.PageControlPartido->setCurrentWidget(f.TabSheetResumen);
    TIxoStringGridView* vista = f.IxoStringGridLiga;
    const auto centro = [&](int col, int row) {
        const QRect r = vista->CellRect(col, row);
        return r.center();
    };
    const auto medios = [&] {
        QStringList m;
        for (int r = 1; r <= vista->Grid().RowCount() - 2; ++r)
            m << vista->Grid().Cells(ColResumen::Medio, r);
        return m.join(QLatin1Char(','));
    };
    ASSERT_FALSE(vista->CellRect(ColResumen::Medio, 0).isEmpty());
    TFPartidos::OrdenAscendenteResumen = false;
    QPoint p = centro(ColResumen::Medio, 0);
    f.IxoStringGridLigaMouseUp(vista, p.x(), p.y());
    EXPECT_EQ(medios(), QStringLiteral("12,10,7"));
    f.IxoStringGridLigaMouseUp(vista, p.x(), p.y());
    EXPECT_EQ(medios(), QStringLiteral("7,10,12"));
    // A release over a data row sorts nothing but flips the direction.
    const QPoint dato = centro(ColResumen::Medio, 1);
    f.IxoStringGridLigaMouseUp(vista, dato.x(), dato.y());
    EXPECT_EQ(medios(), QStringLiteral("7,10,12"));
    f.IxoStringGridLigaMouseUp(vista, p.x(), p.y());
    EXPECT_EQ(medios(), QStringLiteral("7,10,12")) << "ascending again";
    // The hint over a rating cell names its level, shown as plain text.
    f.IxoStringGridLigaMouseMove(vista, dato.x(), dato.y());
    EXPECT_TRUE(vista->Hint().contains(NombreNivel(2))) << qPrintable(vista->Hint());
    const QPoint nombres = centro(ColResumen::Equipos, 1);
    f.IxoStringGridLigaMouseMove(vista, nombres.x(), nombres.y());
    EXPECT_TRUE(vista->Hint().contains(QStringLiteral("&lt;b&gt;Rival"))) << qPrintable(vista->Hint());
}

TEST_F(ResumenPartidosTest, TheFilterRebuildsAndACategoryShowsNothing)
{
    Partido a{"601", "1", "2024-09-07", true, 1, 0};
    Guardar(a);
    TFPartidos& f = CrearConLista();
    f.PageControlPartido->setCurrentWidget(f.TabSheetResumen);
    ASSERT_EQ(f.IxoStringGridLiga->Grid().RowCount(), 3);

    // Showing the page again for the same club and an unchanged list keeps
    // the tables as they are (a user's sort stays).
    f.IxoStringGridLiga->Grid().SetCells(ColResumen::Actitud, 1, QStringLiteral("kept"));
    f.TabSheetResumenShow();
    EXPECT_EQ(f.IxoStringGridLiga->Grid().Cells(ColResumen::Actitud, 1), QStringLiteral("kept"));

    // A match stored and listed later (as a download lists it): showing the
    // page again rebuilds the tables; so does the filter's click.
    Partido b{"602", "1", "2024-09-14", true, 3, 0};
    Guardar(b);
    TIxoStringGrid& mis = f.IxoStringGridMisPartidos->Grid();
    const TIxoStringGrid lista = Lista();
    mis.SetRowCount(lista.RowCount());
    for (int r = 0; r < lista.RowCount(); ++r)
        for (int c = 0; c < 10; ++c)
            mis.SetCells(c, r, lista.Cells(c, r));
    f.TabSheetResumenShow();
    EXPECT_EQ(f.IxoStringGridLiga->Grid().RowCount(), 4);
    f.RadioGroupFiltroResumen->SetItemIndex(3);
    EXPECT_EQ(f.IxoStringGridLiga->Grid().RowCount(), 4);
    EXPECT_EQ(f.IxoStringGridLiga->Grid().Cells(ColResumen::Fecha, 1), QStringLiteral("2024-09-14")) << "newest first";
    EXPECT_EQ(f.PanelFiltroGrafico->text(), QStringLiteral("\"Summary\"  - Matches:   Last 50"));

    // Another club while the opponents' browser stands on the categories.
    f.RadioGroupTipoRival->SetItemIndex(3);
    f.EditTeamID->setText(kRival);
    f.TabSheetResumenShow();
    for (TIxoStringGridView* tabla : f.TablasResumen())
        EXPECT_EQ(tabla->Grid().RowCount(), 2);
    EXPECT_TRUE(f.LabelEquipoResumen->text().isEmpty());
    EXPECT_TRUE(f.LabelEquipoDetalles->text().isEmpty());
}
