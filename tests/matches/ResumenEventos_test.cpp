// The events summary of many stored matches, without a window: what is
// counted where, which matches are summed, and the captions and rates the
// page and its charts show.

#include "matches/ResumenEventos.h"

#include "ArchivoEventos.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/PartidosGuardados.h"
#include "platform/DecimalSeparator.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace archivo_eventos;

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ResumenEventosTest : public testing::Test {
protected:
    void SetUp() override
    {
        TPartidosGuardados::Instancia().Vaciar();
        // The shipped events table.
        TIxoStringGrid tabla(8, 1, 0, 1);
        tabla.Encryption = false;
        tabla.CargarDimensionado(QStringLiteral(DORNAVEL_SOURCE_DIR "/data/EventsData.dat"));
        indice = TIndiceClases(tabla);
        EscribirArchivo(carpeta);
        LlenarLista(lista);
    }
    void TearDown() override { TPartidosGuardados::Instancia().Vaciar(); }

    TResumenEventos Calcular(ClaseResumenEventos clase, const TFiltroResumenEventos& filtro = {})
    {
        return CalcularResumenEventos(kClub, lista, filtro, clase, indice);
    }

    CarpetaProgramaTemporal carpeta;
    TIndiceClases indice;
    TIxoStringGrid lista{10, 2, 0, 1};
};

std::pair<int, int> Par(const TCuentaOcasiones& c)
{
    return {c.Ocasiones, c.Goles};
}

TEST_F(ResumenEventosTest, OcasionesPorTipoYRutaDeCadaLado)
{
    const TResumenEventos r = Calcular(ClaseResumenEventos::Ocasiones);
    ASSERT_TRUE(r.Sumado);
    // 701 (report only), 702, 703 and 708; not the types 7 and 50, not the
    // unreadable 706, not 707 without documents.
    EXPECT_EQ(r.Partidos, 4);
    const struct {
        int fila;
        std::pair<int, int> club;
        std::pair<int, int> rivales;
    } kCasos[] = {
        {OcTotal, {4, 3}, {3, 1}},
        {OcNormal, {3, 2}, {0, 0}},
        {OcNormalCentro, {1, 1}, {0, 0}},
        {OcNormalDerecha, {1, 0}, {0, 0}},
        {OcNormalPenalti, {1, 1}, {0, 0}},
        {OcEspecial, {1, 1}, {1, 0}},
        {OcEspecialDefensaCansado, {1, 1}, {0, 0}},
        {OcEspecialRapido, {0, 0}, {1, 0}},
        {OcContra, {0, 0}, {2, 1}},
        {OcContraCentro, {0, 0}, {1, 0}},
        {OcContraFalta, {0, 0}, {1, 1}},
        {OcNormalIzquierda, {0, 0}, {0, 0}},
        {OcEspecialOtro, {0, 0}, {0, 0}},
    };
    for (const auto& c : kCasos) {
        EXPECT_EQ(Par(r.Equipo.Ocasiones[size_t(c.fila)]), c.club) << c.fila;
        EXPECT_EQ(Par(r.Rivales.Ocasiones[size_t(c.fila)]), c.rivales) << c.fila;
    }
}

TEST_F(ResumenEventosTest, LesionesYTarjetasDeCadaLado)
{
    const TResumenEventos lesiones = Calcular(ClaseResumenEventos::Lesiones);
    EXPECT_EQ(lesiones.Partidos, 4);
    // Substituted, still playing.
    EXPECT_EQ(lesiones.Equipo.Casos, (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(lesiones.Rivales.Casos, (std::array<int, 3>{1, 0, 0}));
    const TResumenEventos tarjetas = Calcular(ClaseResumenEventos::Tarjetas);
    // Yellow, second yellow, red: the report's yellow counts once although
    // the details of the same match name it too.
    EXPECT_EQ(tarjetas.Equipo.Casos, (std::array<int, 3>{0, 1, 1}));
    EXPECT_EQ(tarjetas.Rivales.Casos, (std::array<int, 3>{1, 0, 0}));
    // The chances view counts none of them.
    EXPECT_EQ(tarjetas.Equipo.Ocasiones[OcTotal].Ocasiones, 0);
}

TEST_F(ResumenEventosTest, FiltrosDeTipoYFecha)
{
    const auto partidos = [&](bool liga, bool copa, bool amistosos, const QString& desde, const QString& hasta) {
        TFiltroResumenEventos filtro;
        filtro.Liga = liga;
        filtro.Copa = copa;
        filtro.Amistosos = amistosos;
        filtro.Fechas = FiltroFechas(desde, hasta);
        const TResumenEventos r = Calcular(ClaseResumenEventos::Ocasiones, filtro);
        return r.Sumado ? r.Partidos : -1;
    };
    // Both bound days are summed: 703 on the start day, 702 on the end day.
    EXPECT_EQ(partidos(true, true, true, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-05")), 2);
    EXPECT_EQ(partidos(true, true, true, QStringLiteral("2024-03-05"), QStringLiteral("2024-03-05")), 1);
    EXPECT_EQ(partidos(true, true, true, QStringLiteral("2024-03-06"), QString()), 1);
    EXPECT_EQ(partidos(true, true, true, QString(), QStringLiteral("2024-02-28")), 1);
    // The groups: types 7 and 50 belong to none.
    EXPECT_EQ(partidos(true, false, false, QString(), QString()), 2);
    EXPECT_EQ(partidos(false, true, false, QString(), QString()), 1);
    EXPECT_EQ(partidos(false, false, true, QString(), QString()), 1);
    // Nothing is summed without a group or with an invalid date.
    EXPECT_EQ(partidos(false, false, false, QString(), QString()), -1);
    EXPECT_EQ(partidos(true, true, true, QStringLiteral("2024-3-1"), QString()), -1);
    EXPECT_EQ(partidos(true, true, true, QString(), QStringLiteral("2024-02-30")), -1);
}

TEST_F(ResumenEventosTest, LosUltimosPartidosDeLaLista)
{
    TFiltroResumenEventos filtro;
    // Items 1 and 2 take more rows than the list holds: all of them.
    filtro.Filtro = 2;
    EXPECT_EQ(Calcular(ClaseResumenEventos::Ocasiones, filtro).Partidos, 4);
    // Only the newest row.
    lista.SetRowCount(3);
    EXPECT_EQ(Calcular(ClaseResumenEventos::Ocasiones, filtro).Partidos, 1);
    // No club: nothing summed.
    EXPECT_FALSE(CalcularResumenEventos(QString(), lista, filtro, ClaseResumenEventos::Ocasiones, indice).Sumado);
}

TEST_F(ResumenEventosTest, UnPartidoIlegibleSeOmiteYSeNombraUnaVez)
{
    TPartidosGuardados& almacen = TPartidosGuardados::Instancia();
    almacen.FallosNuevos();
    EXPECT_EQ(Calcular(ClaseResumenEventos::Ocasiones).Partidos, 4);
    const QStringList fallos = almacen.FallosNuevos();
    ASSERT_EQ(fallos.size(), 1);
    EXPECT_TRUE(fallos[0].endsWith(QStringLiteral("706.xml")));
    // A second run names it no more and sums the same.
    EXPECT_EQ(Calcular(ClaseResumenEventos::Ocasiones).Partidos, 4);
    EXPECT_TRUE(almacen.FallosNuevos().isEmpty());

    // A report that no longer parses: the match is read from its details.
    carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Live/701.xml"), "<HattrickData");
    const TResumenEventos r = Calcular(ClaseResumenEventos::Ocasiones);
    EXPECT_EQ(r.Partidos, 4);
    // The details of 701 hold three goals and a chance of the club.
    EXPECT_EQ(Par(r.Equipo.Ocasiones[OcTotal]), std::make_pair(5, 4));
    EXPECT_EQ(almacen.FallosNuevos().size(), 1);
}

TEST_F(ResumenEventosTest, UnPartidoRealDeLaVersion31)
{
    // A real match details document: the club 1165592 at home against 292366.
    const QString carpetaClub = QStringLiteral("1165592");
    carpeta.Escribir(QStringLiteral("data/Xml/1165592/Matches/Details/547513790.xml"),
                     Leer(QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/pychpp/"
                                         "matchdetails_version-3.1_matchEvents-True_matchID-547513790.xml")));
    TIxoStringGrid real(10, 3, 0, 1);
    real.SetCells(1, 1, QStringLiteral("547513790"));
    real.SetCells(4, 1, QStringLiteral("2015-12-19"));
    real.SetCells(7, 1, QStringLiteral("1"));
    const TResumenEventos r =
        CalcularResumenEventos(carpetaClub, real, {}, ClaseResumenEventos::Ocasiones, indice);
    EXPECT_EQ(r.Partidos, 1);
    EXPECT_EQ(Par(r.Equipo.Ocasiones[OcTotal]), std::make_pair(2, 1));
    EXPECT_EQ(Par(r.Equipo.Ocasiones[OcNormalCentro]), std::make_pair(2, 1));
    EXPECT_EQ(Par(r.Rivales.Ocasiones[OcTotal]), std::make_pair(4, 0));
    EXPECT_EQ(Par(r.Rivales.Ocasiones[OcNormalDerecha]), std::make_pair(2, 0));
    EXPECT_EQ(Par(r.Rivales.Ocasiones[OcNormalIndirecta]), std::make_pair(1, 0));
    EXPECT_EQ(Par(r.Rivales.Ocasiones[OcContraDerecha]), std::make_pair(1, 0));
    const TResumenEventos tarjetas =
        CalcularResumenEventos(carpetaClub, real, {}, ClaseResumenEventos::Tarjetas, indice);
    EXPECT_EQ(tarjetas.Equipo.Casos, (std::array<int, 3>{1, 0, 0}));
    const TResumenEventos lesiones =
        CalcularResumenEventos(carpetaClub, real, {}, ClaseResumenEventos::Lesiones, indice);
    EXPECT_EQ(lesiones.Rivales.Casos, (std::array<int, 3>{0, 1, 0}));
}

TEST(ResumenEventosTextos, CuentasYTasas)
{
    FijarSeparadorDecimal(QLatin1Char(','));
    EXPECT_EQ(TextoTasa(0, 10), QStringLiteral("0,0%"));
    EXPECT_EQ(TextoTasa(1, 3), QStringLiteral("33,3%"));
    EXPECT_EQ(TextoTasa(2, 3), QStringLiteral("66,7%"));
    EXPECT_EQ(TextoTasa(3, 3), QStringLiteral("100,0%"));
    EXPECT_EQ(TextoTasa(1, 0), QString());
    FijarSeparadorDecimal(QChar());

    EXPECT_EQ(TextoOcasiones({0, 0}, true), QStringLiteral("0 (0)"));
    EXPECT_EQ(TextoOcasiones({0, 0}, false), QString());
    EXPECT_EQ(TextoOcasiones({12, 5}, false), QStringLiteral("12 (5)"));
    EXPECT_EQ(TextoCasos(0), QString());
    EXPECT_EQ(TextoCasos(3), QStringLiteral("3"));

    const struct {
        const char* texto;
        int ocasiones;
        int goles;
    } kCuentas[] = {{"12 (5)", 12, 5}, {"0 (0)", 0, 0}, {"", 0, 0}, {"7", 7, 0}, {"x (y)", 0, 0}, {"  3 (1)", 3, 1}};
    for (const auto& c : kCuentas) {
        const TCuentaOcasiones cuenta = CuentaDeTexto(QLatin1String(c.texto));
        EXPECT_EQ(cuenta.Ocasiones, c.ocasiones) << c.texto;
        EXPECT_EQ(cuenta.Goles, c.goles) << c.texto;
    }
}

} // namespace
