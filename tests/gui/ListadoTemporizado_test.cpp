// The timed sequence behind every timed display: steps in order, the pause
// held at the end of a pausable wait only, stopping while held, a failing
// step, and the delay factor.

#include "gui/ListadoTemporizado.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Drives a timed step list through the real Qt event loop and checks what ran, in which order, and
// how it ended. Steps append to hechos and the end callback raises fines, so each test reads the
// outcome from those two. Callbacks and steps are set up before Iniciar, which runs the first step
// itself; later ones need the event loop, which Hasta turns. The last test checks the delay
// scaling alone.
class ListadoTest : public testing::Test {
protected:
    // The factor is global: zero makes the 800 ms waits elapse at once, and TearDown puts 1.0 back
    // for later tests.
    void SetUp() override { FactorDemora = 0.0; }
    void TearDown() override { FactorDemora = 1.0; }

    // Turns the event loop until the condition holds (at most 5 s).
    template <typename Condicion>
    static bool Hasta(Condicion condicion)
    {
        const QDeadlineTimer limite(5000);
        while (!condicion() && !limite.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Asked again, so a condition met in the last pass counts even if the deadline has
        // expired.
        return condicion();
    }

    TListadoTemporizado listado;
    QStringList hechos;
    int fines = 0;
};

TEST_F(ListadoTest, PasosEnOrdenYFinUnaVez)
{
    listado.OnFin = [this] { ++fines; };
    for (const char* paso : {"a", "b", "c"})
        listado.Agregar([this, paso] { hechos << QLatin1String(paso); }, 800);
    listado.Iniciar();
    // The first step runs at once; the rest follow on the timer.
    EXPECT_EQ(hechos, QStringList{"a"});
    ASSERT_TRUE(Hasta([this] { return fines > 0; }));
    EXPECT_EQ(hechos, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(fines, 1);
    EXPECT_FALSE(listado.EnCurso());
}

TEST_F(ListadoTest, LaPausaRetieneSoloEsperasPausablesYSeReanuda)
{
    listado.OnFin = [this] { ++fines; };
    listado.Agregar([this] { hechos << QStringLiteral("uno"); }, 0, false);
    listado.Agregar([this] { hechos << QStringLiteral("dos"); }, 0, true);
    listado.Agregar([this] { hechos << QStringLiteral("tres"); }, 0, true);
    listado.Iniciar();
    // "uno" has already run inside Iniciar, so the pause falls in the wait after it.
    listado.Pausar();
    // The first wait ignores the pause; the second holds at its end.
    ASSERT_TRUE(Hasta([this] { return listado.Retenido(); }));
    EXPECT_EQ(hechos, (QStringList{"uno", "dos"}));
    // With zero delays, twenty passes would let "tres" run if the hold leaked.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(hechos.size(), 2);
    listado.Reanudar();
    ASSERT_TRUE(Hasta([this] { return fines > 0; }));
    EXPECT_EQ(hechos, (QStringList{"uno", "dos", "tres"}));
}

TEST_F(ListadoTest, DetenerMientrasEstaRetenidoTerminaSinFin)
{
    listado.OnFin = [this] { ++fines; };
    // No third argument: the hold reached below shows that waits are pausable by default.
    listado.Agregar([this] { hechos << QStringLiteral("uno"); }, 0);
    listado.Agregar([this] { hechos << QStringLiteral("dos"); }, 0);
    listado.Iniciar();
    listado.Pausar();
    ASSERT_TRUE(Hasta([this] { return listado.Retenido(); }));
    listado.Detener();
    // Resuming after a stop must not revive the dropped step "dos".
    listado.Reanudar();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(hechos, QStringList{"uno"});
    EXPECT_EQ(fines, 0);
    EXPECT_FALSE(listado.EnCurso());
    EXPECT_EQ(listado.Pendientes(), 0);
}

TEST_F(ListadoTest, UnPasoQueFallaTerminaConSuMensaje)
{
    QString error;
    listado.OnFin = [this] { ++fines; };
    listado.OnError = [&error](const QString& mensaje) { error = mensaje; };
    listado.Agregar([this] { hechos << QStringLiteral("uno"); }, 0);
    listado.Agregar([] { throw Exception(QStringLiteral("roto")); }, 0);
    listado.Agregar([this] { hechos << QStringLiteral("tres"); }, 0);
    listado.Iniciar();
    // Waits on the message, since a failing sequence never reaches OnFin.
    ASSERT_TRUE(Hasta([&error] { return !error.isEmpty(); }));
    EXPECT_EQ(error, QStringLiteral("roto"));
    EXPECT_EQ(hechos, QStringList{"uno"});
    EXPECT_EQ(fines, 0);
}

TEST(DemoraEscalada, ElFactorEscalaCadaEspera)
{
    // 0.5 x 800 gives 400, while a negative wait of -5 gives 0.
    const struct {
        double factor;
        int ms;
        int esperado;
    } casos[] = {{1.0, 800, 800}, {0.5, 800, 400}, {0.0, 800, 0}, {2.0, 5000, 10000}, {1.0, -5, 0}};
    for (const auto& c : casos) {
        FactorDemora = c.factor;
        EXPECT_EQ(DemoraEscalada(c.ms), c.esperado) << c.factor << " " << c.ms;
    }
    // No fixture here, so the test restores the global itself.
    FactorDemora = 1.0;
}

} // namespace
