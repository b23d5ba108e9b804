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
    return RUN_ALL_TESTS();
}
