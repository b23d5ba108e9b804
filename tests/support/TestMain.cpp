// Test programs start here: an application object (for the locale, the
// text codecs and the temporary folders) and a pinned decimal separator.
// Test programs of the forms and tabs (built with DORNAVEL_WIDGET_TESTS)
// get a widget application on the headless platform unless another one is
// asked for, with the program's browser set up as the program sets it up
// (its module loaded from the built program folder); the others a core
// application.

#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

#ifdef DORNAVEL_WIDGET_TESTS
#include "connection/NavegadorWeb.h"

#include <QApplication>
#else
#include <QCoreApplication>
#endif

int main(int argc, char** argv)
{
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
