// Dornavel's entry point. The program reads no arguments and no
// environment: its folder is the executable's folder.
//
// One instance runs per program folder: a second start asks the running one
// to bring its window to the front and ends. Otherwise the start-up forms
// are created in their order, the main window is shown from inside the
// message loop (so a form that ends the program while it is first shown
// really ends it), and the loop runs until the program ends. The end the
// system asks for (SIGTERM at a shutdown or the session's end, SIGINT,
// SIGHUP, the session manager) leaves the loop and then runs the window's
// close, which saves what it saves when the user closes the window.

#include "connection/NavegadorWeb.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/Dialogos.h"
#include "gui/InstanciaUnica.h"
#include "platform/SenalesFin.h"
#include "shell/UMain.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

int main(int argc, char* argv[])
{
    // The embedded browser is set up before the application exists.
    PrepararNavegadorWeb();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dornavel"));
    QApplication::setApplicationVersion(VersionPrograma);

    const QString carpeta = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    TInstanciaUnica instancia(carpeta);
    if (instancia.AvisarInstanciaEnMarcha())
        return 0;
    instancia.Escuchar();
    instancia.OnMostrar = MostrarVentanaPrincipal;
    instancia.OnOrden = AtenderOrden;

    DialogosQt dialogos;
    InstalarServicioMensajes(&dialogos);
    const TSenalesFin senales([](int) { PedirFinSistema(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager& sesion) { EjecutarManejador([&sesion] { GuardarAlFinSesion(sesion); }); });

    int resultado = 1;
    EjecutarManejador([&] {
        CrearFormulariosInicio(carpeta);
        // An end asked for while the forms were made is not waited for.
        if (FinSistemaPedido()) {
            resultado = 0;
            return;
        }
        QTimer::singleShot(0, &app, [] {
            // A close order that came first has ended the run already.
            if (FMain && !FMain->Cerrado())
                FMain->show();
        });
        resultado = QApplication::exec();
    });
    EjecutarManejador([] { CerrarAlFinSistema(); });
    DestruirFormulariosInicio();
    CerrarConfiguracion();
    InstalarServicioMensajes(nullptr);
    return resultado;
}
