#pragma once
// The main window: a row of 15 tabs over a client area in which exactly one
// form of the program is shown at a time. The window opens at the design's
// 1020 x 718 pixels; the client area and the form shown grow with the
// window, and below that size scroll bars appear (as on a small screen).
//
// Six forms live for the whole run and are embedded when their tab is
// chosen (Connection, Team, Matches, Serie, Options, Info); nine are built
// each time their tab is entered and destroyed, without saving, when it is
// left (Youth squad, Youth, Training, Experience, Economy, Arena, National
// team, Transfers, Tools), so at most one of them exists at a time.
//
// A tab is known by its identity in the tab table (kept as the tab's data),
// never by its caption: captions come from the language file, and a missing
// or repeated caption neither opens the wrong form nor leaves an on-demand
// form alive.
//
// Start-up (CrearFormulariosInicio) creates, each completely before the
// next: the main window, the data module, the Options, Connection and Info
// forms, the Team, Matches and Serie forms and the hidden tables form.

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QCloseEvent;
class QSessionManager;
class QScrollArea;
class QShowEvent;
class QLabel;
class QTabBar;

// The tabs in the order of the tab strip.
enum class TPestana {
    Conexion,
    Equipo,
    Partidos,
    Serie,
    Canteranos,
    Academia,
    Entrenamiento,
    Experiencia,
    Economia,
    Estadio,
    Seleccion,
    Transferencias,
    Herramientas,
    Opciones,
    Info,
};

struct TDatosPestana {
    TPestana Pestana;
    const char* Clave;      // key of the caption in [Main] of the language file
    const char* PorDefecto; // English caption
    bool BajoDemanda;       // the form is built on entering the tab
};

extern const std::array<TDatosPestana, 15> TablaPestanas;

class TFMain : public QWidget {
    Q_OBJECT
public:
    // The client area's default and smallest size in pixels.
    static constexpr int AnchoCliente = 1020;
    static constexpr int AltoCliente = 718;

    // Runs the start-up steps (FormCreate) in the program folder that
    // CarpetaPrograma names (the executable's folder when it is empty).
    explicit TFMain(QWidget* parent = nullptr);
    ~TFMain() override;

    QScrollArea* ScrollBox;  // the client area; scroll bars when the screen is smaller
    QTabBar* TabControl1;    // the tab strip
    QWidget* AreaPestanas;   // the page below the strip where the forms are embedded
    QLabel* LabelEstado;     // the status line: shown while a download runs
    // What the start would have told in message boxes, shown once the window
    // is up (no box holds the start); hidden until there is something to
    // tell and after the user dismisses it.
    QWidget* AvisoArranque;
    QLabel* LabelAvisoArranque;
    // The long-lived form shown last (hidden while an on-demand tab is open).
    QPointer<QWidget> FormularioActual;

    // --- the design's operations
    void FormCreate();
    // Shut-down: leaves the current tab, saves what GuardarAlCerrar saves
    // and releases the ini objects. What cannot be written is told in one
    // message, and the window closes all the same. Runs once.
    void FormClose();
    // What every end of the program saves: the user's edits that could not
    // be saved before (GuardarEdicionesPendientes), then the program ini
    // when a team is configured. The lines of what could not be written, as
    // the user reads them; empty when all is saved.
    QStringList GuardarAlCerrar();
    void FormVisible(QWidget* formulario);
    void TabControl1Change();
    void TabControl1Changing();
    void LeerIdioma();
    void PrimeraEjecucion();
    void ComprobarFicheros();
    void ComprobarInstalacionFichero(const QString& nombre);
    void ComprobarDirectorios();
    void ComprobarInstalacionDirectorio(const QString& carpeta);

    // Shows or hides the status line that says a download is running.
    void MostrarDescargaEnCurso(bool enCurso);
    // Shows the start-up notice with these lines under its heading; nothing
    // when there are none.
    void MostrarAvisoArranque(const QStringList& lineas);
    // Whether the window has been closed (shut-down has run).
    bool Cerrado() const { return cerrado_; }

    // --- the tab strip
    // The identity of the tab at that index (Info for an index outside).
    TPestana Pestana(int indice) const;
    // The index of a tab, -1 when it is not shown.
    int IndicePestana(TPestana pestana) const;
    // Selects a tab from code; no handler runs.
    void SeleccionarPestana(int indice);
    // The on-demand form that exists now, or null.
    QWidget* FormularioBajoDemanda() const { return bajoDemanda_; }
    // True when the last tab change built an on-demand form.
    bool FormularioCreado() const { return formularioCreado_; }
    // The Info form created and embedded at start (not FInfo).
    QWidget* InfoInicial() const { return infoInicial_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void CrearControles();
    void AjustarPantalla();
    // The user chose to close while a download ran: the window closes when
    // it has ended.
    bool cierrePendiente_ = false;
    void PestanaCambiada(int indice);
    void AgregarPestana(TPestana pestana);
    QWidget* FormularioLargo(TPestana pestana) const;
    void CrearBajoDemanda(TPestana pestana);
    void DestruirBajoDemanda();

    QWidget* bajoDemanda_ = nullptr;
    TPestana pestanaDemanda_ = TPestana::Info;
    QPointer<QWidget> infoInicial_;
    int pestanaActual_ = -1; // the selected tab as the handlers know it
    bool formularioCreado_ = false;
    bool cerrado_ = false;
    bool mostrado_ = false;
};

extern TFMain* FMain;

// Creates the start-up forms in their order for a program folder. No
// message box opens meanwhile: what the start would tell in one goes to the
// main window's start-up notice (questions are still asked).
void CrearFormulariosInicio(const QString& carpetaPrograma);
// Destroys them in the reverse order (at the end of the program).
void DestruirFormulariosInicio();

// Tries once more the saves of the user's edits that could not be written
// (the Team tab's tables), as the program's closes do: the lines of those
// still not on disk, as the user reads them; empty when all are saved.
QStringList GuardarEdicionesPendientes();

// The message that tells what a close could not save (the lines of
// GuardarAlCerrar), in the program's language.
QString TextoCierreSinGuardar(const QStringList& sinGuardar);
// The note beside the ini of what a close could not save (GuardarAlCerrar
// writes it; an empty list removes it), and the next start's reading of
// it: its lines under a heading in the program's language, for the
// start-up notice, the note removed; empty when there is none.
void AnotarCambiosNoGuardados(const QStringList& sinGuardar);
QStringList TomarCambiosNoGuardados();
// Tries again the saves of the user's edits that wait (as
// GuardarEdicionesPendientes), when some edit of the user's waits, unless a
// download or an update runs or the window has closed. A timer of the main window calls it every
// kIntervaloReintentoGuardados milliseconds.
void ReintentarGuardadosPendientes();
inline constexpr int kIntervaloReintentoGuardados = 20000;

// The end the system asks for, by a signal (platform/SenalesFin.h: a
// shutdown, the desktop session's end, Ctrl+C) or the session manager: the
// program leaves its event loop at once (a running download is stopped
// first, a box open takes its default answer) and main then runs the
// window's close (CerrarAlFinSistema), which saves what the title bar's
// close saves. The program ends with exit code 0, as after that close.
void PedirFinSistema();
bool FinSistemaPedido();
// After the event loop: the window's close when the system asked for the
// end and the window is still open. What the close would tell in a box
// goes to standard error: no one is there to answer it.
void CerrarAlFinSistema();
// The desktop session is about to end (QGuiApplication::commitDataRequest):
// what the close saves is saved now, the window staying open (the session
// may go on); what cannot be saved is told in a box when the session lets
// the program ask the user, else on standard error.
void GuardarAlFinSesion(QSessionManager& sesion);

// Brings the main window to the front (a second start asked for it).
void MostrarVentanaPrincipal();

// Orders the running program accepts on its single-instance socket besides
// "mostrar" (gui/InstanciaUnica.h). They exist for the start-up
// test, which runs the real program headless: the program takes no options
// and reads no environment, and the socket is reachable only by the same
// user on the same machine.
//   "pestanas": the selected tab's index and every tab's caption, separated
//               by tab characters;
//   "cerrar":   closes the main window as the user would (shut-down runs);
//               answered "ok" before the window closes.
// The Connection tab answers its own orders (TFConexion::OrdenRemota), which
// walk the authorisation and the download as a user would; the Team tab,
// chosen first as the user chooses it, the choice of a player's position
// (TFEquipo::OrdenRemota), which the tab saves or keeps pending.
// Any other order is answered with an empty line.
QByteArray AtenderOrden(const QByteArray& orden);
