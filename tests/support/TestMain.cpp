// Test programs start here: an application object (for the locale, the
// text codecs and the temporary folders) and a pinned decimal separator.
// Test programs of the forms and tabs (built with DORNAVEL_WIDGET_TESTS)
// get a widget application on the headless platform unless another one is
// asked for, with the program's browser set up as the program sets it up
// (its module loaded from the built program folder); the others a core
// application. With --un-procesador (ctest gives it to the tests that run
// the real program or a whole download) the test keeps to one processor of
// its own: side by side on a virtual machine, programs whose threads spread
// over every processor cost much more than each alone.

#include "foundation/UTablas.h"
#include "platform/DecimalSeparator.h"
#include "support/UnProcesador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#ifdef DORNAVEL_WIDGET_TESTS
#include "connection/NavegadorWeb.h"

#include <QApplication>
#else
#include <QCoreApplication>
#endif

namespace {

// The units of a folder share one program: each suite starts as a program
// of its own starts, with no table failure held from another's (a failure
// held for the next message box would be shown in a later suite's test)
// and the decimal separator pinned.
class ComoAlEmpezar : public testing::EmptyTestEventListener {
    void OnTestSuiteStart(const testing::TestSuite&) override
    {
        TFTablas::ReiniciarFallosTablas();
        FijarSeparadorDecimal(QLatin1Char(','));
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Before the application, whose threads and children inherit it.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--un-procesador") != 0)
            continue;
        OcuparUnProcesador();
        std::copy(argv + i + 1, argv + argc + 1, argv + i); // argv[argc] is null
        --argc;
        break;
    }
#ifdef DORNAVEL_WIDGET_TESTS
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepararNavegadorWeb();
    EstablecerCarpetaNavegador(QStringLiteral(DORNAVEL_PROGRAM_DIR));
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    FijarSeparadorDecimal(QLatin1Char(','));
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ComoAlEmpezar);
    return RUN_ALL_TESTS();
}
