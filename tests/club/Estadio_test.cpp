// The attendance tables of the Arena tab: the row of a home match from real
// documents of today's game and from the older generation, the away match
// left out, the date guard, and the attendance by weather.

#include "club/Estadio.h"
#include "foundation/UGlobal.h"
#include "platform/DecimalSeparator.h"
#include "platform/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

QString Real(const char* nombre)
{
    return QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/") + QLatin1String(nombre);
}

const QString kEspana = QStringLiteral("Espa\u00f1a");

class EstadioTest : public testing::Test {
protected:
    void SetUp() override
    {
        factor_ = FactorMoneda;
        FactorMoneda = 10;
        FijarSeparadorDecimal(QLatin1Char('.'));
        alineacion.LoadFromFile(Real("pychpp/matchlineup_version-2.1_matchID-685860616_teamID-113143.xml"));
        detalles.LoadFromFile(Real("pychpp/matchdetails_version-3.1_matchEvents-True_matchID-685860616.xml"));
        // The home side's arena: every basic seat sold.
        estadio.id = QStringLiteral("113143");
        estadio.asientos = {40000, 15100, 10000, 2000};
        estadio.total = 67100;
    }
    void TearDown() override { FactorMoneda = factor_; }

    XmlDocument alineacion;
    XmlDocument detalles;
    TDatosEstadio estadio;

private:
    double factor_ = 1;
};

TEST_F(EstadioTest, FilaDeUnPartidoEnCasa)
{
    TPartidoEstadio partido;
    ASSERT_TRUE(FilaPartidoEstadio(alineacion.DocumentElement(), detalles.DocumentElement(), estadio,
                                   QStringLiteral("1234"), QStringLiteral("calm (5)"), kEspana, partido));
    EXPECT_TRUE(partido.oficial);
    const auto& f = partido.fila;
    ASSERT_EQ(f.size(), size_t(ColEstadio::Columnas));
    EXPECT_EQ(f[ColEstadio::Semana], TemporadaSemanaHattrick(kEspana, QStringLiteral("2022-02-26")) + kMarcaCompleto);
    EXPECT_EQ(f[ColEstadio::Fecha], QStringLiteral("2022-02-26"));
    EXPECT_EQ(f[ColEstadio::Tipo], QStringLiteral("1"));
    EXPECT_EQ(f[ColEstadio::Equipos], QStringLiteral("Persatuan aja - lands united"));
    EXPECT_EQ(f[ColEstadio::Resultado], QStringLiteral("4 - 1"));
    EXPECT_EQ(f[ColEstadio::Clima], QStringLiteral("1"));
    // Counts: SepararMiles with four leading blanks fewer.
    EXPECT_EQ(f[ColEstadio::Socios], QStringLiteral("     1 234"));
    EXPECT_EQ(f[ColEstadio::Animo], QStringLiteral("calm (5)"));
    EXPECT_EQ(f[ColEstadio::Capacidad], QStringLiteral("   67 100"));
    EXPECT_EQ(f[ColEstadio::Vendidas], QStringLiteral("   60 100"));
    // 60 100 of 67 100 seats: 89.57 %, rounded.
    EXPECT_EQ(f[ColEstadio::Ocupacion], QStringLiteral("  90"));
    EXPECT_EQ(BorrarEspacios(f[ColEstadio::VendidasTipo]), QStringLiteral("35500"));
    EXPECT_EQ(BorrarEspacios(f[ColEstadio::VendidasTipo + 3]), QStringLiteral("1500"));
    // Shares of the 60 100 sold: 35 500, 15 100, 8 000 and 1 500.
    EXPECT_EQ(f[ColEstadio::PorcentajeTipo], QStringLiteral("59.07"));
    EXPECT_EQ(f[ColEstadio::PorcentajeTipo + 1], QStringLiteral("25.12"));
    EXPECT_EQ(f[ColEstadio::PorcentajeTipo + 2], QStringLiteral("13.31"));
    EXPECT_EQ(f[ColEstadio::PorcentajeTipo + 3], QStringLiteral("2.50"));
    // 35 500 x 70 + 15 100 x 100 + 8 000 x 190 + 1 500 x 350 = 6 040 000
    // krona, 604 000 at a factor of 10.
    EXPECT_EQ(BorrarEspacios(f[ColEstadio::Ingresos]), QStringLiteral("604000"));

    // The visitors' line-up names another arena: no row.
    estadio.id = QStringLiteral("112907");
    EXPECT_FALSE(FilaPartidoEstadio(alineacion.DocumentElement(), detalles.DocumentElement(), estadio, QString(),
                                    QString(), kEspana, partido));
}

TEST_F(EstadioTest, SinVentasLaFilaSeAnadeConLoQueSeSabe)
{
    XmlDocument vacio;
    vacio.LoadFromText(QStringLiteral("<HattrickData><Match><MatchDate>2024-03-09 18:00:00</MatchDate>"
                                      "<Arena><WeatherID>3</WeatherID><SoldTotal>0</SoldTotal></Arena></Match></HattrickData>"));
    TPartidoEstadio partido;
    ASSERT_TRUE(FilaPartidoEstadio(alineacion.DocumentElement(), vacio.DocumentElement(), estadio, QString(), QString(),
                                   kEspana, partido));
    const auto& f = partido.fila;
    EXPECT_EQ(f[ColEstadio::Ocupacion], QStringLiteral("    0"));
    EXPECT_EQ(f[ColEstadio::PorcentajeTipo], QString());
    EXPECT_EQ(BorrarEspacios(f[ColEstadio::Ingresos]), QStringLiteral("0"));
    EXPECT_FALSE(f[ColEstadio::Semana].contains(QLatin1String("completo")));

    // Into a table of heading and empty row; a second match on that date is
    // not added; the next one goes first.
    TIxoStringGrid tabla(ColEstadio::Columnas, 2, 0, 1);
    ASSERT_TRUE(AnadirPartidoEstadio(tabla, f));
    EXPECT_EQ(tabla.RowCount(), 3);
    EXPECT_EQ(tabla.Cells(ColEstadio::Fecha, 1), QStringLiteral("2024-03-09"));
    EXPECT_FALSE(AnadirPartidoEstadio(tabla, f));
    auto siguiente = f;
    siguiente[ColEstadio::Fecha] = QStringLiteral("2024-03-16");
    siguiente[ColEstadio::Semana] = TemporadaSemanaHattrick(kEspana, QStringLiteral("2024-03-16"));
    ASSERT_TRUE(AnadirPartidoEstadio(tabla, siguiente));
    EXPECT_EQ(tabla.Cells(ColEstadio::Fecha, 1), QStringLiteral("2024-03-16"));
    EXPECT_EQ(tabla.Cells(ColEstadio::Fecha, 3), QString());
}

// An arena without VIP boxes: selling 0 of 0 is no sold-out, so the match
// stays in the attendance by weather when sold-out matches are left out.
TEST_F(EstadioTest, UnTipoSinAsientosNoEstaLleno)
{
    estadio.asientos = {40000, 15100, 10000, 0};
    estadio.total = 65100;
    XmlDocument sinVip;
    sinVip.LoadFromText(QStringLiteral(
        "<HattrickData><Match><MatchDate>2024-03-09 18:00:00</MatchDate><Arena><WeatherID>2</WeatherID>"
        "<SoldTotal>45000</SoldTotal><SoldTerraces>30000</SoldTerraces><SoldBasic>10000</SoldBasic>"
        "<SoldRoof>5000</SoldRoof><SoldVIP>0</SoldVIP></Arena></Match></HattrickData>"));
    TPartidoEstadio partido;
    ASSERT_TRUE(FilaPartidoEstadio(alineacion.DocumentElement(), sinVip.DocumentElement(), estadio, QString(),
                                   QString(), kEspana, partido));
    EXPECT_FALSE(partido.fila[ColEstadio::Semana].contains(QLatin1String("completo")))
        << partido.fila[ColEstadio::Semana].toStdString();
    EXPECT_EQ(partido.fila[ColEstadio::PorcentajeTipo + 3], QStringLiteral("0.00"));

    TIxoStringGrid tabla(ColEstadio::Columnas, 2, 0, 1);
    ASSERT_TRUE(AnadirPartidoEstadio(tabla, partido.fila));
    const TClimaEstadio clima = AsistenciaPorClima({&tabla}, true);
    EXPECT_EQ(clima.partidos[2], 1);
    // 30 000, 10 000, 5 000 and 0 of 45 000 seats sold.
    EXPECT_NEAR(clima.media[2][0], 66.67, 1e-9);
    EXPECT_NEAR(clima.media[2][3], 0.0, 1e-9);

    // Every terrace sold is still a sold-out.
    estadio.asientos[0] = 30000;
    ASSERT_TRUE(FilaPartidoEstadio(alineacion.DocumentElement(), sinVip.DocumentElement(), estadio, QString(),
                                   QString(), kEspana, partido));
    EXPECT_TRUE(partido.fila[ColEstadio::Semana].endsWith(kMarcaCompleto));
}

TEST(EstadioDocumento, ArenaDeAmbasGeneraciones)
{
    for (const char* nombre : {"pychpp/arenadetails_version-1.7_arenaID-1420520.xml",
                               "scoreboard/models/arenas/arenadetails-building.xml"}) {
        XmlDocument documento;
        documento.LoadFromFile(Real(nombre));
        TDatosEstadio datos;
        ASSERT_TRUE(LeerDatosEstadio(documento.DocumentElement().Child(QStringLiteral("Arena")), datos)) << nombre;
        EXPECT_EQ(datos.total, datos.asientos[0] + datos.asientos[1] + datos.asientos[2] + datos.asientos[3]) << nombre;
    }
    XmlDocument documento;
    documento.LoadFromFile(Real("scoreboard/models/arenas/arenadetails-building.xml"));
    TDatosEstadio datos;
    ASSERT_TRUE(LeerDatosEstadio(documento.DocumentElement().Child(QStringLiteral("Arena")), datos));
    EXPECT_EQ(datos.expansion, QStringLiteral("2014-11-04 05:35:55"));
    // 8 000 x 5 + 3 000 x 7 + 1 000 x 10 + 10 x 25 krona a week; a full
    // house brings 8 000 x 70 + 3 000 x 100 + 1 000 x 190 + 10 x 350.
    EXPECT_EQ(datos.CosteSemanal(), 71250);
    EXPECT_EQ(datos.IngresoLleno(), 1053500);
}

TEST(EstadioClima, MediasPorTiempoYPartidosContados)
{
    FijarSeparadorDecimal(QLatin1Char('.'));
    TIxoStringGrid tabla(ColEstadio::Columnas, 6, 0, 1);
    struct Partido {
        const char* semana;
        const char* clima;
        const char* ocupacion;
        const char* terrazas;
    };
    const Partido partidos[] = {{"83-01", "3", "  90", "60.00"},
                                {"83-02", "3", "  80", "64.00"},
                                {"83-03", "0", "  70", "50.00"},
                                {"83-04       completo", "2", "  95", "40.00"}};
    for (int i = 0; i < 4; ++i) {
        const Partido& p = partidos[i];
        tabla.SetCells(ColEstadio::Semana, i + 1, QLatin1String(p.semana));
        tabla.SetCells(ColEstadio::Clima, i + 1, QLatin1String(p.clima));
        tabla.SetCells(ColEstadio::Ocupacion, i + 1, QLatin1String(p.ocupacion));
        tabla.SetCells(ColEstadio::PorcentajeTipo, i + 1, QLatin1String(p.terrazas));
        for (int k = 1; k < 4; ++k)
            tabla.SetCells(ColEstadio::PorcentajeTipo + k, i + 1, QStringLiteral("10.00"));
    }
    const TClimaEstadio clima = AsistenciaPorClima({&tabla}, true);
    EXPECT_EQ(clima.partidos[3], 2);
    EXPECT_DOUBLE_EQ(clima.media[3][0], 62.0);
    EXPECT_EQ(clima.partidos[2], 0); // sold out: left out
    EXPECT_EQ(TextoPartidosClima(clima, 0), QStringLiteral("1  (33%)"));
    EXPECT_EQ(TextoPartidosClima(clima, 3), QStringLiteral("2  (67%)"));
    EXPECT_EQ(AsistenciaPorClima({&tabla}, false).partidos[2], 1);
    // A row without shares never counts.
    tabla.SetCells(ColEstadio::PorcentajeTipo + 3, 1, QString());
    EXPECT_EQ(AsistenciaPorClima({&tabla}, false).partidos[3], 1);
    EXPECT_EQ(TextoPartidosClima(TClimaEstadio{}, 0), QString());
}

} // namespace

namespace {

// Seats are counts the game can hold: a negative or absurd figure makes
// the arena document unreadable (no cost or income from it), instead of
// overflowing the weekly cost and the sold-out income.
TEST(EstadioDocumento, AsientosFueraDeLoPosibleNoSeLeen)
{
    const auto leer = [](const char* terrazas) {
        XmlDocument documento;
        documento.LoadFromText(QStringLiteral("<HattrickData><Arena><CurrentCapacity><Terraces>%1</Terraces>"
                                              "<Basic>2000</Basic><Roof>500</Roof><VIP>100</VIP><Total>1</Total>"
                                              "</CurrentCapacity></Arena></HattrickData>")
                                   .arg(QLatin1String(terrazas)));
        TDatosEstadio datos;
        return LeerDatosEstadio(documento.DocumentElement().Child(QStringLiteral("Arena")), datos);
    };
    EXPECT_TRUE(leer("8 000"));
    EXPECT_TRUE(leer("100000000"));
    EXPECT_FALSE(leer("100000001"));
    EXPECT_FALSE(leer("900000000000000000"));
    EXPECT_FALSE(leer("-5"));
}

// What the download refuses: the seats of the real documents pass, a count
// no arena has is named, a missing one is left to the reader.
TEST(EstadioDocumento, AsientosFueraDeRangoNombraSoloLosAbsurdos)
{
    for (const char* nombre : {"pychpp/arenadetails_version-1.7_arenaID-1420520.xml",
                               "scoreboard/models/arenas/arenadetails-building.xml"}) {
        XmlDocument documento;
        documento.LoadFromFile(Real(nombre));
        EXPECT_EQ(AsientosFueraDeRango(documento.DocumentElement().Child(QStringLiteral("Arena"))), QStringList())
            << nombre;
    }
    const auto fuera = [](const char* capacidad) {
        XmlDocument documento;
        documento.LoadFromText(QStringLiteral("<HattrickData><Arena><CurrentCapacity>%1</CurrentCapacity></Arena>"
                                              "</HattrickData>")
                                   .arg(QLatin1String(capacidad)));
        return AsientosFueraDeRango(documento.DocumentElement().Child(QStringLiteral("Arena")));
    };
    EXPECT_EQ(fuera("<Terraces>900000000000000000</Terraces><Basic>3000</Basic><Total>-1</Total>"),
              QStringList({QStringLiteral("Terraces"), QStringLiteral("Total")}));
    EXPECT_EQ(fuera("<Terraces>8 000</Terraces><Roof>ten</Roof><VIP>100000001</VIP>"),
              QStringList({QStringLiteral("Roof"), QStringLiteral("VIP")}));
    EXPECT_EQ(fuera("<Terraces>100000000</Terraces><Basic></Basic>"), QStringList());
}

} // namespace
