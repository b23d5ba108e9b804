#pragma once
// The Connection tab: the download options and their settings, the proxy
// and the stored access token (data/ProxyConfig.dat), the match timetable
// of the user's country, the authorisation with the game (request token,
// the service's page in the embedded browser, verifier, access token, club
// choice), and the download of the club's documents with its steps: the club
// and connection checks, the players step (UConexionJugadores.cpp), the news
// of injuries (UConexionNovedades.cpp) and the start of the companion
// program Tarsimo. Created at start and kept for the whole run; one download
// per run (UConexionDescarga.cpp).

#include "chpp/UConectar.h"
#include "platform/FileNames.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/TablasSemana.h"
#include "gui/Controles.h"

#include <atomic>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <QDateTime>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QFrame;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTabWidget;
class TGrupoRadio;
class TListadoTemporizado;
class TIxoStringGridView;
class TNavegadorWeb;
class XmlDocument;
class XmlNode;

// The request token of an authorisation under way, its secret and the
// verifier the user copied; never stored on disk.
extern QString TokenSolicitud;
extern QString TokenSolicitudSecreto;
extern QString Verificador;

// Pause between two attempts of an OAuth token request (tests shorten it).
extern int PausaReintentoTokenMs;

// Called at the end of the club's matches step before each of its saves,
// with the file saved next ("data/Xml/matchMinutesPending.txt",
// "data/TrainingWeek.dat", the record again with the mark of the saved
// minutes, then "data/MyMatches.dat" for the Matches tab's tables, whose
// lists are saved last); empty in the program.
// A test copies the data folder there: what a kill at that moment leaves.
extern std::function<void(const QString&)> AntesDeGuardarPasoPartidos;

// Rows of data/ProxyConfig.dat.
namespace FilaProxy {
inline constexpr int Usar = 0;
inline constexpr int Servidor = 1;
inline constexpr int Puerto = 2;
inline constexpr int Usuario = 3;
inline constexpr int Clave = 4;
inline constexpr int Token = 7;
inline constexpr int TokenSecreto = 8;
inline constexpr int Filas = 11;
} // namespace FilaProxy

// Figures of the previous download's documents, noted before this download
// replaces them, for the club news.
struct TDatosClubAnteriores {
    QString PopularidadPatrocinadores;
    QString AnimoAficionados;
    QString Socios;
    QString ExpectativaTemporada;
    QString ExpectativaPartido;
    QString TipoEntrenamiento;
    QString NivelEntrenamiento;
    QString NombreEntrenador;
    QString IdEntrenador;
    // Experience of the formations 442, 433, 451, 352, 532, 343, 541, 523,
    // 550 and 253.
    std::array<QString, 10> Experiencias;
    QString Ayudantes;
    QString Psicologos;
    QString Portavoces;
    QString Fisioterapeutas;
    QString Medicos;
    QString InversionJuveniles;
    QString NivelJuveniles;
    QString NombreEstadio;
    QString CapacidadTotal;
    QString Terrazas;
    QString Basico;
    QString Techado;
    QString VIP;
    // The previous trainer's skill, trainer type and leadership.
    QString HabilidadEntrenador;
    QString TipoEntrenador;
    QString LiderazgoEntrenador;
};
extern TDatosClubAnteriores DatosClubAnteriores;

// The three kinds of game week a download works on, each with its own list
// of steps (TFConexion::ConexionDescarga):
//   - Propia: the download's own week: its club's documents are downloaded
//     and converted into the weekly tables, then what stands for today (the
//     league, the opponents, the national teams, the transfers) is fetched;
//   - Anterior: an earlier week left undone, finished first: its club's
//     documents as that week's download stored them are converted, nothing
//     is downloaded for it but the documents of its matches;
//   - Guardada: the download's own week when its work must wait (a week
//     before it, or a weekly table that cannot be read, holds it): its
//     club's documents are downloaded and stored, none is converted, and
//     what stands for today is fetched as in its own week.
enum class TTipoSemana { Propia, Anterior, Guardada };

// The club's weekly documents that a step downloads into the week's place
// (TSemanaDescarga::Destino) and converts.
enum class TDocumentoClub { Entrenamiento, Aficionados, Economia, Estadio };

// The game week a download works on: its own, whose documents it
// downloads, or an earlier one left undone, which it finishes first from the
// documents that week's download stored. Made whole for each week and
// handed to the steps, which note in it what they left undone.
struct TSemanaDescarga {
    // Its season-week; empty when the club document gives none.
    QString semana;
    bool propia = true;
    // An earlier week: its documents that stand in place (relative paths).
    // A step whose document it never stored adds nothing, and a figure a
    // match would take from one stays empty.
    QSet<QString> documentos;
    // The moment of the week's download, as its club document gives it (an
    // earlier week: as its documents in place give it); empty when no
    // document dates it. An earlier week's is the program's now while its
    // work runs, and bounds the club's matches it hands on (those its
    // download saw finished).
    QString momento;
    // The moment of the download of the last week whose work is done (the
    // copies' club document): a club's match it saw finished belongs to
    // that week, whose documents are gone, so when the game sends it only
    // now, the figures a match takes from its week's documents stay empty.
    QString momentoAnterior;
    // Work left for the next download (a save that failed, a table that
    // could not be read, a step that left its work unmarked).
    bool incompleta = false;
    // A document of the week the game did not send, and whether the club's
    // new matches wait for it too (their figures come from it).
    bool noRecibidos = false;
    bool partidosRetenidos = false;
    // An earlier week: its club's matches whose documents the game did not
    // send again; the week is finished without them.
    QStringList partidosNoRecibidos;
    // From the start of the players step until it has converted the week's
    // players document: until then the Team tab's players table does not
    // hold the week's levels, which a match's output rows take.
    bool jugadoresPendientes = false;

    static TSemanaDescarga Propia(const QString& semana, const QString& momento)
    {
        TSemanaDescarga s;
        s.semana = semana;
        s.momento = momento;
        return s;
    }
    // The download's own week when its work must wait (a week before it, or
    // a weekly table that cannot be read, holds it): its documents are only
    // stored, into `carpeta` (the week's own folder, absolute, ending in
    // "/"; empty: in their places), and the steps of today run. Nothing goes
    // into the weekly tables.
    bool soloGuardar = false;
    QString carpeta;
    static TSemanaDescarga Guardada(const QString& semana, const QString& carpeta, const QString& momento)
    {
        TSemanaDescarga s;
        s.semana = semana;
        s.momento = momento;
        s.soloGuardar = true;
        s.carpeta = carpeta;
        return s;
    }
    // Where a document of the week (relative) is stored.
    QString Destino(const QString& relativo) const;
    static TSemanaDescarga Anterior(const QString& semana, QSet<QString> documentos, const QString& momento)
    {
        TSemanaDescarga s;
        s.semana = semana;
        s.propia = false;
        s.documentos = std::move(documentos);
        s.momento = momento;
        return s;
    }
    TTipoSemana Tipo() const
    {
        return !propia ? TTipoSemana::Anterior : soloGuardar ? TTipoSemana::Guardada : TTipoSemana::Propia;
    }
    // Whether the week stored that document (relative): always in its own
    // week, whose steps download it.
    bool DeLaSemana(const QString& relativo) const { return propia || documentos.contains(relativo); }
    // Whether a match played at `fecha` belongs to a week whose work was done
    // before this one.
    bool DeSemanaTerminada(const QString& fecha) const;
};

class TFConexion : public QWidget {
    Q_OBJECT
public:
    explicit TFConexion(QWidget* parent = nullptr);
    ~TFConexion() override;

    // --- pages
    QTabWidget* PageControlConexion;
    QWidget* TabSheetConexion;
    QWidget* TabSheetNovedades;
    QWidget* TabSheetActualizar;
    QWidget* TabSheetOAuth;
    static constexpr int PaginaConexion = 0;
    static constexpr int PaginaNovedades = 1;
    static constexpr int PaginaActualizar = 2;
    static constexpr int PaginaOAuth = 3;

    // --- page 0: download, logs, options, proxy, timetable, revocation
    QPushButton* BitBtnConexion;
    QLabel* LabelConexion;
    QPlainTextEdit* MemoConexion;
    QLabel* LabelErrores;
    QPlainTextEdit* MemoErrores;
    QProgressBar* Gauge1;
    // Shown while a download runs: stops it within a few seconds.
    QPushButton* BitBtnDetenerDescarga;
    QLabel* LabelNovedadesDnv;
    TNavegadorWeb* WebBrowserDnvNovedades;
    QGroupBox* GroupBoxMiEquipo;
    QCheckBox* CheckBoxDatosGenerales;
    QCheckBox* CheckBoxJugadores;
    QCheckBox* CheckBoxEconomia;
    QCheckBox* CheckBoxEstadio;
    QCheckBox* CheckBoxExJugadores;
    QCheckBox* CheckBoxLiga;
    QCheckBox* CheckBoxPartidos;
    QGroupBox* GroupBoxJuveniles;
    QCheckBox* CheckBoxJuvenilesJugadores;
    QCheckBox* CheckBoxJuvenilesPartidos;
    QGroupBox* GroupBoxRivales;
    QCheckBox* CheckBoxRivDatosGenerales;
    QCheckBox* CheckBoxRivJugadores;
    QCheckBox* CheckBoxRivPartidos;
    QCheckBox* CheckBoxRivLiga;
    QCheckBox* CheckBoxRivSeleccion;
    QCheckBox* CheckBoxTarsimo;
    QGroupBox* GroupBoxLargaDuracion;
    QCheckBox* CheckBoxTransferencias;
    QGroupBox* GroupBoxProxy;
    QCheckBox* CheckBoxProxy;
    QLabel* LabelProxyServer;
    QLineEdit* EditProxyServer;
    QLabel* LabelProxyPort;
    QLineEdit* EditProxyPort;
    QLabel* LabelProxyUserName;
    QLineEdit* EditProxyUserName;
    QLabel* LabelProxyPassword;
    QLineEdit* EditProxyPassword; // shows "*" for each character
    TIxoStringGridView* IxoStringGridHorario;
    QGroupBox* GroupBoxOAuthRevocar;
    QPushButton* BitBtnOAuthBorrarClaves;
    QPlainTextEdit* MemoOAuthRevoke;
    // Hidden: the proxy and token file's cells (one column, 11 rows).
    TIxoStringGrid IxoStringGridProxy;

    // --- page 1: news after a download
    QTabWidget* PageControlNovedades;
    QWidget* TabSheetJugadores;
    QWidget* TabSheetClub;
    QWidget* TabSheetCanterano;
    QWidget* TabSheetJugadoresJuveniles;
    TIxoStringGridView* IxoStringGridLesiones;
    TIxoStringGridView* IxoStringGridTarjetas;
    // The players' changes (UConexionSubidas.cpp).
    TIxoStringGridView* IxoStringGridMostrarSubidas;
    TIxoStringGridView* IxoStringGridResumenSubidas;
    TIxoStringGridView* IxoStringGridResumen1;
    TIxoStringGridView* IxoStringGridResumen2;
    QPushButton* ButtonPausa;
    QPushButton* ButtonCerrar;
    QPushButton* ButtonGuardar;
    TListadoTemporizado* ListadoSubidas;
    // The new home-grown player's card (UConexionCanterano.cpp).
    QLabel* LabelCNombre;
    QLabel* LabelCPlayerID;
    QLabel* LabelCNacionalidad;
    QLabel* ImageCNacionalidad;
    QLabel* LabelCEspecialidad;
    QLabel* LabelCAgresividad;
    QLabel* LabelCHonestidad;
    QLabel* LabelCLiderazgo;
    QLabel* LabelCCaracter;
    QLabel* LabelCExperiencia;
    QLabel* LabelCForma;
    QLabel* LabelCCondicion;
    QLabel* LabelCJugadas;
    QLabel* LabelCLateral;
    QLabel* LabelCAnotacion;
    QLabel* LabelCPorteria;
    QLabel* LabelCPases;
    QLabel* LabelCDefensa;
    QLabel* LabelCBalonParado;
    QLabel* LabelCTSI;
    QLabel* LabelCSalario;
    QLabel* LabelCEdad;
    QLabel* LabelDNombre;
    QLabel* LabelDEspecialidad;
    QLabel* LabelDAgresividad;
    QLabel* LabelDHonestidad;
    QLabel* LabelDLiderazgo;
    QLabel* LabelDCaracter;
    QLabel* LabelDClown;
    QLabel* LabelTrackBar1;
    QLabel* LabelTrackBar2;
    QSlider* TrackBar1;
    QSlider* TrackBar2;
    QLabel* Label7;
    QPushButton* ButtonPausaCanterano;
    QPushButton* ButtonCerrarCanterano;
    TListadoTemporizado* ListadoCanterano;
    // The club's news (UConexionNovedades.cpp): one group box per group,
    // each row a caption, the previous value and the new value.
    struct TFilaNovedad {
        QLabel* titulo = nullptr;
        QLabel* anterior = nullptr;
        QLabel* nuevo = nullptr;
    };
    enum TGrupoClub { GrupoEntrenador, GrupoTacticas, GrupoClub, GrupoCantera, GrupoEmpleados, GrupoEstadio, GruposClub };
    std::array<QGroupBox*, GruposClub> GruposNovedadesClub{};
    std::array<std::vector<TFilaNovedad>, GruposClub> FilasNovedadesClub;
    QLabel* LabelLesiones;
    QLabel* LabelTarjetas;
    QPushButton* ButtonCerrarClub;
    // The youth players' news (UConexionJuveniles.cpp).
    TIxoStringGrid IxoStringGridSubidasJuveniles{8, 2, 0, 1};
    TIxoStringGridView* IxoStringGridMostrarSubidasJuveniles;
    QPushButton* ButtonPausaJugadoresJuveniles;
    QPushButton* ButtonCerrarJugadoresJuveniles;
    TListadoTemporizado* ListadoJuveniles;

    // --- page 2: the program's update (UConexionActualizar.cpp)
    QGroupBox* GroupBoxActual;
    QLabel* LabelVersionActual;
    QLabel* LabelVersion;
    QGroupBox* GroupBoxDisponible;
    QLabel* LabelVersionDisponible;
    QLabel* LabelVersion2;
    QLabel* LabelNovedadesVersion;
    QPlainTextEdit* MemoNovedades;
    QPushButton* ButtonCerrarActualizar;
    QFrame* PanelActualizar;
    QGroupBox* PanelBackup;
    QLabel* LabelInstallDirectorio;
    QLineEdit* EditInstallDirectorio;
    QLabel* LabelInstallSubDir;
    QLineEdit* EditInstallSubDir;
    QLabel* LabelMemoBackup;
    QPlainTextEdit* MemoBackup;
    QLabel* LabelInstruccionesBackup;
    QPushButton* BitBtnBackup;
    // The backup's progress and its cancel button, shown while it copies.
    QProgressBar* ProgressBarBackup;
    QPushButton* BitBtnCancelarBackup;
    QGroupBox* PanelDescarga;
    QLabel* LabelFicheroDescarga;
    QLineEdit* EditFicheroDescarga;
    QLabel* LabelFicheroDestino;
    QLineEdit* EditFicheroDestino;
    QLabel* LabelInstruccionesDescarga;
    QPushButton* BitBtnDescarga;
    QPushButton* BitBtnCancelarDescarga;
    QProgressBar* ProgressBarDescarga;
    QGroupBox* PanelEjecutar;
    QLabel* LabelInstruccionesInstalar;
    QPushButton* BitBtnEjecutar;

    // --- page 3: authorisation
    QFrame* Panel5;
    QLabel* LabelOAuthTitulo;
    QPlainTextEdit* MemoOAuthIntro;
    QLabel* LabelInstrucciones;
    QLabel* LabelOAuth1;
    QLabel* LabelOAuth3;
    QLabel* LabelOAuth4;
    QLabel* LabelEsperando1;
    QLabel* LabelEsperando2;
    QPushButton* BitBtnRequestToken;
    // Beside the first waiting label: gives up the wait for the service's
    // authorisation page.
    QPushButton* BitBtnCancelarEspera;
    QPushButton* BitBtnDoneInWeb;
    QLabel* LabelVerifier;
    QLineEdit* EditVerifier;
    QPlainTextEdit* MemoWebText;
    TNavegadorWeb* WebBrowserOAuth;
    QLineEdit* EditOAuthAlternativa;
    QFrame* PanelTaparWeb;
    QFrame* PanelElegirTeamID;
    TGrupoRadio* RadioGroupElegirTeam;
    QLabel* LabelElegirNombre;
    QLabel* LabelElegirPais;
    QLabel* LabelElegirRegion;
    QLabel* LabelElegirSerie;
    QPushButton* BitBtnElegirTeamID;
    QFrame* PanelConectado;
    QPlainTextEdit* MemoOAuthEnd;
    QPushButton* BitBtnOAuthCerrar;

    // --- set-up and settings
    void FormCreate();
    void FormShow();
    void LeerIni();
    void GuardarDatos();
    void CompletarProxy();
    void GuardarProxy();
    void CargarProxy();
    void CompletarHorarios();
    void LeerIdioma();

    // --- handlers of page 0
    void CheckBoxProxyClick();
    void EditProxyServerChange();
    // Key filter of the port edit: the key to accept, or a null QChar.
    QChar EditProxyPortKeyPress(QChar tecla);
    void MemoConexionChange();
    void CheckBoxTarsimoClick();
    void BitBtnOAuthBorrarClavesClick();

    // --- authorisation
    void BitBtnRequestTokenClick();
    // Ends the wait of BitBtnRequestTokenClick for the service's page; the
    // page returns to its first step and says so.
    void BitBtnCancelarEsperaClick();
    // The HTML of the page the browser shows; false when it cannot be read.
    bool WB_GetHTMLCode(TNavegadorWeb& navegador, QStringList& lineas);
    void BitBtnDoneInWebClick();
    void RadioGroupElegirTeamClick();
    // The club choice of the authorisation page, filled from the list of
    // the user's clubs saved in data/Xml/teamDetails.xml.
    void MostrarEleccionClub();
    QStringList ClubesGuardados() const;
    void BitBtnElegirTeamIDClick();
    void BitBtnOAuthCerrarClick();

    // --- club, youth team and companion steps of a download
    bool ComprobarEquipo();
    bool ComprobarConexion();
    void BajarDetallesEquipo();
    void ComprobarEquipoJuveniles(QString& idJuveniles);
    // The discovery of the youth team while none is known: the youth team
    // id and name in the Options form and the ini, the youth group shown.
    void ActualizarEquipoJuveniles();
    void TarsimoConexion();
    // Longest wait for Tarsimo before it is ended.
    static constexpr int EsperaTarsimoMs = 10 * 60 * 1000;

    // --- the download (one per run of the program)
    void BitBtnConexionClick();
    void ConexionInicio();
    void ConexionDnv();
    // False when the club check stops the download.
    bool ConexionPrueba();
    void ConexionDatosAntiguos();
    void ConexionDescarga(TSemanaDescarga& semana);
    void ConexionUltimosAjustes();
    void ConexionFin();
    // True once a download has started in this run.
    bool DescargaRealizada() const { return descargaRealizada_; }
    // True while a download runs.
    bool DescargaActiva() const { return descargaActiva_; }
    // Ends the running download within a few seconds: the request in flight
    // (or Tarsimo, while it runs) is cut off and no further step runs. What earlier steps saved stays,
    // but for the players snapshot of an unfinished download; the file of the
    // request cut off keeps its previous contents.
    void DetenerDescarga();
    // Removes the players snapshot of a download that did not finish (one
    // stopped, or cut off by a crash or a kill), named by the pending mark.
    static void QuitarInstantaneaPendiente();
    // The path of a document (relative to the program folder) as it stood
    // before the week being worked on (DocumentosSemana.h).
    static QString DocumentoAnterior(const QString& relativo);
    // The check a download of a document passes before its save: the stored
    // document (`guardado`: the file, or its copy as the last complete
    // download left it) becomes the one compared with (`anterior`) when the
    // new one brings other figures; a repeat of the stored figures keeps the
    // comparison it had (DocumentoComparado.h). Written before the new one,
    // so a download cut off in between loses neither; when it cannot be
    // written the new one is refused and the stored one stays.
    static TComprobacionDocumento GuardarDocumentoComparado(const QString& guardado, const QString& anterior);

    // An order of the single-instance socket for this tab ("autorizar",
    // "verificar <code>", "descargar"; UConexionOrdenes.cpp) and its answer;
    // none for an order of another kind.
    std::optional<QByteArray> OrdenRemota(const QByteArray& orden);

    // One document of the download with its progress and error lines; true
    // when it was downloaded and saved. The document on disk (new or
    // previous) is then normalised by the request's kind. `comprobar` (when
    // given) may refuse the answer's content: the stored file is then kept
    // and the error line gives its cause.
    bool DescargarFicheroConexion(const QString& peticion, const QString& archivo, const QString& descripcion,
                                  const TComprobacionDocumento& comprobar = {});
    // Normalises a saved document: "leagueDetails", "leagueFixtures" or
    // "players"; any other kind does nothing. Never raises.
    void NodosFicheroXml(const QString& archivo, const QString& tipo);

    // --- the players step
    // Converts the club's players document on disk; `nuevasCifras` as
    // PrepararJugadoresAnteriores answered.
    void DescargarJugadores(TSemanaDescarga& semana, bool nuevasCifras);
    // False when the document could not be read (no row changed).
    bool ParseDatosGenerales();
    void SituacionJugadores();
    void LimpiarJugadores();
    // Copies the players document the club's new one is compared with (the
    // newest snapshot of other figures, DocumentoComparado.h) to
    // playersOld.xml, or removes that file when there is none. False when
    // the new document repeats the last download (the newest snapshot's
    // figures): it then adds no snapshot, no log row and no news. None when
    // playersOld.xml could not be written: the week's changes cannot be
    // found, so the step must not convert the document.
    std::optional<bool> PrepararJugadoresAnteriores();
    // A snapshot of the new document unless it repeats the last download;
    // then the Team tab's snapshot list and its marks follow.
    void CopiarFicheroPlayers(bool nuevasCifras);
    void ComprobarSubidas();
    // Why a players document saved at `archivo` must not be converted: it is
    // another club's, or lists nobody while the table holds players, or it
    // cannot be read; empty when it may.
    QString MotivoRechazoJugadores(const QString& archivo) const;
    // The club's players document downloaded into `archivo`, checked and made
    // ready for conversion; a refused one puts back what the file held.
    // False when it was not stored (its line told).
    bool DescargarDocumentoJugadores(const QString& archivo);

    // --- news of the download
    void NovedadesInicioJugadores();
    void NovedadesFinJugadores();
    void NovedadesLesiones1();
    void NovedadesClub();
    void LimpiarNovedadesClub();
    void NovedadesLesiones2();
    void NovedadesJugadoresJuveniles(const QString& jugadores, const QString& anteriores);
    void MostrarPanelSubidas();
    void MostrarPanelCanterano();
    // The players' changes page.
    void LimpiarSubidas();
    void ButtonPausaClick();
    void ButtonCerrarClick();
    void ButtonGuardarClick();
    void MostrarSubidasJugadores();
    void MostrarResumenSubidas();
    // The new home-grown player's card.
    void ButtonPausaCanteranoClick();
    void MostrarNuevoCanterano();
    void TrackBar1Change();
    void TrackBar2Change();
    void ButtonCerrarCanteranoClick();
    // The club's news page.
    void ButtonCerrarClubClick();
    // The youth players' news page.
    void MostrarPanelJugadoresJuveniles();
    void ButtonPausaJugadoresJuvenilesClick();
    void MostrarNovedadesJugadoresJuveniles();
    void ButtonCerrarJugadoresJuvenilesClick();
    // Shows a news page and the news sheet; hides a page, and the sheet
    // with its last visible page.
    void MostrarPaginaNovedades(QWidget* pagina);
    void CerrarPaginaNovedades(QWidget* pagina);
    bool PaginaNovedadesVisible(QWidget* pagina) const;

    // --- the program's update
    void BitBtnBackupClick();
    void BitBtnDescargaClick();
    void BitBtnCancelarDescargaClick();
    void BitBtnEjecutarClick();
    void ButtonCerrarActualizarClick();
    // The setup download's progress: bytes received of the total (0 when
    // not known yet). False asks the transfer to stop (cancelled).
    bool ProgresoDescarga(qint64 progreso, qint64 progresoMaximo);
    // The version code and the setup's SHA-256 the version page published,
    // as the last check read them.
    QString CodigoVersionNueva() const { return codigoVersionNueva_; }
    QString SumaInstalador() const { return sumaInstalador_; }

    // --- steps whose documents other tabs convert
    void ComprobarNuevaVersion(QString& resultado);
    void CompletarDatosActualizar();
    void DescargarDnvNews();
    void DescargarLiga();
    void DescargarRivDatosGenerales();
    // True when the team's matches were downloaded.
    // `semana`: the week the club's or its youth team's matches are handed
    // on for; none for another team's.
    bool BajarPartidos(const QString& idEquipo, bool juveniles, TSemanaDescarga* semana = nullptr);
    void AlineacionPartidoSource();
    void AlineacionPartidoJuveniles();
    void DescargarJugadoresJuveniles(const TSemanaDescarga& semana);
    void BajarJugadoresRivales();
    void BajarPartidosRivales();
    void BajarLigaRivales();
    void BajarPartidosSeleccion();
    void BajarDatosSeleccion();
    void BajarTransferencias();

    // --- matches, league, opponents' and national-team steps
    // (UConexionPartidos.cpp, UConexionLiga.cpp, UConexionRivales.cpp,
    // UConexionSeleccion.cpp)
    // True when the league details must be turned into provisional
    // fixtures: the first match has no date, or the fixtures list other
    // teams than the details while their first match lies in the past.
    bool ComprobarPartidosNuevaTemporada(const QString& calendario, const QString& detalles);
    // Brings a finished season's archive in data/Xml/Series (`detalles`,
    // `calendario`) to the season's end: fixtures that lack a result are
    // asked of the game by their season and series, and replace the file
    // when the answer is that season with every result; a table older than
    // whole fixtures is then counted from them. Fixtures that stay short are
    // one Errors line naming the season, the series and the last round they
    // hold (none when the user stopped the download).
    void TerminarTemporadaSerie(const QString& detalles, const QString& calendario);
    // Rewrites the stored fixtures with the eight teams of the details in
    // the fixed pairing of the league's fourteen rounds: ids and results
    // empty, the dates those of the new season (FechasNuevaTemporada).
    void CrearLigaFixtures(const QString& calendario, const QString& detalles);
    // Downloads the details and fixtures of the series a followed team plays
    // in, unless `series` (the series of this step so far) holds it already;
    // adds it there. A failed answer leaves the stored file as it was.
    void BajarLigaRiv(const QString& idEquipo, QSet<QString>& series);
    // True when some player of both documents has another form.
    bool CambioFormaRivales(const QString& anteriores, const QString& nuevos);
    // Matches handed on to the other tabs in this run.
    int PartidosNuevos() const { return partidosNuevos_; }

Q_SIGNALS:
    // A download starts (true) or ends (false). The main window keeps the
    // rest of its tabs out of reach meanwhile, so nothing edits or saves a
    // table the download writes.
    void DescargaEnCurso(bool enCurso);
    // The update's install step ends the program: the main window closes it
    // as its own close does (the user's edits and the settings saved first,
    // what could not be saved told). Without a receiver (a Connection form
    // on its own) the program ends at once.
    void CierreProgramaPedido();

private:
    void CrearControles();
    void CrearPaginaConexion();
    void CrearPaginaNovedades();
    void CrearPaginaSubidas();
    void CrearPaginaCanterano();
    void CrearPaginaClub();
    void CrearPaginaJuveniles();
    void CrearPaginaActualizar();
    void LeerIdiomaNovedades();
    void LeerIdiomaSubidas();
    void LeerIdiomaCanterano();
    void LeerIdiomaClub();
    void LeerIdiomaJuveniles();
    void LeerIdiomaActualizar();
    void LimpiarCanterano();
    // Paints a cell of the injuries or the cards grid of the club's news.
    void PintarNovedadJugador(TIxoStringGridView& vista, bool lesiones, QPainter& lienzo, int col, int row,
                              const QRect& rect);
    void CrearPaginaOAuth();
    // While a download runs, every control of the form waits except the
    // progress and error logs, which stay readable and scrollable. Controls
    // disabled before stay disabled afterwards.
    void BloquearDuranteDescarga(bool bloquear);
    // Puts the proxy group at a place of a page's layout.
    void ColocarProxy(QBoxLayout* lugar, int posicion);
    void ConectarHandlers();
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    // Saves the proxy and token file with the program folder's path, for
    // the owner only (it holds secrets).
    void SalvarArchivoProxy();
    void PonerNegrita(QLabel* etiqueta, bool negrita);
    void VolverAlPrimerPaso();
    QString Archivo(const QString& relativo) const;
    XmlDocument& Documento();
    // TeamID of the saved club document; false when it cannot be read.
    bool LeerIdClubDescargado(QString& id);

    // Sets the gauge and lets the window repaint.
    void Indicador(int valor);
    // The Connect button's hint in the current language: why it stays off
    // once this run's download has started or was stopped; none before.
    void MostrarAvisoConexion();
    void Progreso(const QString& linea);
    void Error(const QString& linea);
    // A line of the errors box, which then shows its last entries whole.
    void AnadirError(const QString& linea);
    // Runs one step of the download under its guard: a failure adds the
    // prefix and its message to the error memo; the gauge then takes the
    // step's value, whether the step ran or not.
    void Paso(int indicador, bool ejecutar, const QString& prefijo, const std::function<void()>& paso);
    // The list of steps of each kind of week (TTipoSemana), which
    // ConexionDescarga runs; the steps of today that the own week runs
    // whether its work is done or waits; the Team tab's save that ends each.
    void PasosSemanaPropia(TSemanaDescarga& semana);
    void PasosSemanaAnterior(TSemanaDescarga& semana);
    void PasosSemanaGuardada(TSemanaDescarga& semana);
    void PasosDeHoyAntesDeLosPartidos();
    void PasosDeHoyTrasLosPartidos();
    void PasoGuardarEquipo();
    // One of them downloaded for the week; one that did not come leaves the
    // week for the next download (DocumentoNoRecibido). True when stored.
    bool DescargarDocumentoClub(TSemanaDescarga& semana, TDocumentoClub documento);
    // A document of the week downloaded into its place for the week (the
    // week's own folder while it waits behind an earlier one). True when
    // stored.
    bool GuardarDocumentoSemana(const TSemanaDescarga& semana, const QString& peticion, const QString& relativo,
                                const QString& descripcion, const TComprobacionDocumento& comprobar = {});
    // The week's club documents on disk converted into the tabs' tables.
    void ConvertirEntrenamiento();
    void ConvertirAficionados();
    void ConvertirEconomia(TSemanaDescarga& semana);
    void PasoDetallesEquipo(TSemanaDescarga& semana);
    // Raises when the Team tab's form, which the players step fills, is
    // not there.
    void RequerirFormularioEquipo() const;
    // The start of the players step of a week whose players document is
    // converted, and the conversion of the document on disk.
    void EmpezarPasoJugadores(TSemanaDescarga& semana);
    void ConvertirJugadoresSemana(TSemanaDescarga& semana);
    // The youth team's id once the youth team check has run; empty without
    // a youth team.
    QString EquipoJuvenilesDelPaso();
    // The youth matches and players of a week whose work is done (its own,
    // or an earlier one).
    void PasoJuveniles(TSemanaDescarga& semana);
    // A week whose work waits: a team's match list stored for the week and
    // the documents of its finished matches with it. False when the list
    // did not come.
    bool GuardarListaPartidos(TSemanaDescarga& semana, const QString& idEquipo, bool juveniles);
    // The newcomer's and the leaver's part of SituacionJugadores.
    void SituacionNuevo(int fila);
    void SituacionBaja(int fila);
    // A table of work the players step found against the players table
    // (a purchase, his transfers, a sale's rows of the youth squad and the
    // training table) could not be written: the failure is logged, the
    // step goes on, and the players table keeps its file for the run, so
    // the next download finds that work again.
    void TrabajoJugadoresNoGuardado(const QString& motivo);
    // True while the check boxes are filled from the ini.
    bool cargandoAjustes_ = false;
    bool descargaRealizada_ = false;
    bool descargaActiva_ = false;
    bool detenerDescarga_ = false;
    // The requests of this download that failed, each told once.
    QSet<QString> peticionesFallidas_;
    // The week being worked on, made anew for each week the download works
    // on (its own, or an earlier one it finishes first) and handed to the
    // steps.
    TSemanaDescarga semana_;
    // A document of the club's week that the game did not send (or sent as
    // one that was refused): the week is left for the next download, as
    // after a failed save. With `partidos`, a document whose figures the
    // club's new matches read (the fans, the arena, the players): those
    // matches wait for that download too.
    void DocumentoNoRecibido(TSemanaDescarga& semana, bool partidos);
    // A club's match of the week being finished that it is completed
    // without: owed by that week, with the week's training, until a later
    // download gets it (MinutosPendientes.h). A save that fails leaves the
    // week for the next download.
    void AnotarPartidoDebido(const QString& partido, TSemanaDescarga& semana);
    // A club's match owed by a week done before, whose documents the game
    // did not send again: no week of this download waits for it; one line
    // names it under its week, unless a line of this download named it.
    void PartidoDebidoNoRecibido(const QString& partido, const QString& fecha);
    // The club's matches owed by weeks done before that the team's list
    // stored at `lista` does not hold (a later season's list names them no
    // longer): each asked for by its id and handed on as a match of the
    // list would be. One the game refuses then is refused for good
    // (PartidoDebidoRechazado).
    void PartidosDebidosFueraDeLista(const QString& idEquipo, const QString& lista, QString& enCurso,
                                     TSemanaDescarga& semana);
    // While weeks whose documents went are named (`semanasPerdidas_`): the
    // team's matches stored whole, played after the last week done and
    // before this download, that neither its list stored at `lista` nor the
    // owed matches hold, each handed on as a match of the list would be.
    void PartidosDeSemanasPerdidas(const QString& idEquipo, const QString& lista, QString& enCurso,
                                   TSemanaDescarga& semana);
    QStringList semanasPerdidas_;
    // An owed match given up: its record dropped and one line that says
    // what stays without it.
    void PartidoDebidoRechazado(const QString& partido, const QString& semana);
    QSet<QString> partidosNombrados_;
    // The teams whose match list the last matches step asked for and did
    // not store (not sent, refused, or not saved): the list on disk is an
    // older download's, so no orders are asked for its coming matches.
    QSet<QString> listasNoRecibidas_;
    bool ListaPartidosNoRecibida(const QString& equipo) const;
    // The download's own week (its club document's), the earlier weeks left
    // undone that it finishes first, oldest first, and where its club
    // document waits until they are (kClubSiguiente) or stands.
    QString semanaDescarga_;
    QStringList semanasAnteriores_;
    QString archivoClub_;
    // The moment of the download's club document (empty when it gives
    // none), and whether this download made the copies at its start.
    QString momentoDescarga_;
    bool copiasDeEstaDescarga_ = false;
    // The download's week and the weeks before it that it finishes first,
    // from its club document, for whichever kind its week turns out to be:
    // done now, stored to wait, or behind earlier weeks. `esperan`: the weeks
    // that wait. False when it cannot tell its week while weeks wait (told;
    // the download stops).
    bool DecidirSemanaDescarga(const QStringList& esperan);
    // Once this download's week is known: the weeks before it that no
    // download will ever do (`esperan` still wait to be done), each named
    // once with what it misses: weeks that waited and whose documents went,
    // weeks whose downloads stored nothing, and weeks never downloaded.
    void NombrarSemanasSinTrabajo(const QStringList& esperan);
    // Why the download's own week waits (its documents stored, its work
    // not done): the week that could not be finished first, and the weekly
    // tables that cannot be read; empty when it does not.
    QString semanaSinTerminar_;
    QList<TTablaNoEntera> tablasNoLeidas_;
    // The weekly tables on disk that are not whole and that a step this
    // download runs writes.
    QList<TTablaNoEntera> TablasSemanaNoLeidas() const;
    // The download's weeks once its copies are kept: the club check, the
    // earlier weeks left undone, then its own week, done or stored to wait.
    void DescargarSemanas();
    // What the download's end leaves: the players snapshot named or taken
    // back, the copies dropped after a stop with nothing waiting, the Team
    // tab read again from its files when its tables hold work that never
    // reached them, and the Matches tab's opponents refreshed.
    void DejarDescarga();
    bool CompletarSemanasAnteriores();
    // The weeks that wait, as data/ records them after each store and each
    // download; written only when they change.
    QStringList SemanasAnotadas() const;
    void AnotarSemanasEsperando(const QStringList& semanas);
    // The weeks whose downloads started and have not been settled, as a
    // record beside the documents keeps them: each download notes its week
    // (by the calendar) before its first save, so one cut off anywhere
    // leaves it for the next to name; a download that is not cut off
    // empties it, but for weeks it could not come to name.
    QStringList SemanasEmpezadas() const;
    void AnotarSemanasEmpezadas(const QStringList& semanas);
    // The weeks of earlier downloads cut off before they stored or told
    // anything that this download has not named yet.
    QStringList semanasPorNombrar_;
    // The week of this download of which nothing reached the disk (a week
    // it cannot finish, as if skipped); empty when its documents were
    // stored or its work done.
    QString SemanaSinDocumentos() const;
    // This download's club document, kept aside, into its place. False when
    // it could not be written (told; the download stops).
    bool PonerClubDescargado();
    // The documents this download's week stored in a folder of its own
    // while it waited, into their places; the folder goes after them. False
    // when one could not be written (its save told).
    bool PonerSemanaPropiaGuardada();
    // Finishes an earlier week from its documents in place; `guardada`: the
    // week was kept in a folder of its own and put in place for it.
    bool CompletarSemana(const QString& semana, bool guardada);
    // The week's documents that the ticked steps store, in their order:
    // the club's documents and players, and with `listas` the match lists
    // and the youth players too.
    QStringList DocumentosDeLosPasos(bool listas) const;
    // The download's own week when its work must wait: its documents are
    // stored (in its own folder behind an earlier week, else in place) and
    // nothing is converted.
    void GuardarSemanaPropia();
    // The figures from before the week, and the staff of its club document.
    void EmpezarSemana(const TSemanaDescarga& semana);
    // The news pages go back to hidden, as at the start of a download.
    void OcultarNovedades();
    // The week's news: of the players' injuries and the club (whose injury
    // rows reach the Team tab's file at once), and of the youth players.
    void NovedadesSemana(TSemanaDescarga& semana, bool jugadores, bool juveniles);
    // False until the proxy file has been read at start.
    bool proxyCargado_ = false;
    // The proxy group's places: below the gauge on the download page, and
    // on the authorisation page's covering panel before the first
    // authorisation.
    std::vector<QPointer<QWidget>> bloqueados_;
    QBoxLayout* lugarProxyConexion_ = nullptr;
    QBoxLayout* lugarProxyAutorizacion_ = nullptr;
    static constexpr int kLugarProxyConexion = 3;
    // The update: what the version page published, and the state of the
    // setup download.
    QString codigoVersionNueva_;
    QString sumaInstalador_;
    bool paginaVersionSegura_ = false;
    bool descargandoInstalador_ = false;
    bool cancelarDescarga_ = false;
    // The user gave up the wait for the service's authorisation page.
    bool esperaCancelada_ = false;
    // Shows or hides the first waiting label with its Cancel button; the
    // token button is idle while the wait lasts.
    void MostrarEsperaToken(bool esperando);
    std::atomic<bool> cancelarCopia_{false};
    // Matches handed on to the other tabs in this run.
    int partidosNuevos_ = 0;
    // One match of a match list: its documents, and the tabs it is handed to
    // once they are complete.
    bool BajarPartido(const QString& idEquipo, const XmlNode& partido, QString& enCurso, TSemanaDescarga* semana);
    // Each match of the team's list stored at `lista` handed to BajarPartido
    // (`enCurso`: the match under way); one match's failure stops no other.
    void PartidosDeLista(const QString& idEquipo, const QString& lista, QString& enCurso, TSemanaDescarga* semana);
    // A week whose work waits: the documents of the finished matches of the
    // team's list (stored at `lista`), into their places, converting none.
    void GuardarPartidosLista(const QString& idEquipo, const QString& lista, TSemanaDescarga& semana);
    // The flags row of a new international friendly of the club; false
    // when it is owed but could not be saved, so the match must stay
    // unlisted for the next download. A table that cannot be read holds no
    // match back (the flags page builds it again from every stored
    // friendly): one line of the step names it and that way out.
    bool FilaBanderas(const QString& idEquipo, const QString& idPartido);
    // The national team (prefix "NT") or the U20 team ("U20") of the user's
    // country: squad extended with the players' details, details, coach,
    // match list and next opponent.
    void DatosSeleccion(const QString& idEquipo, const QString& prefijo, const QString& prefijoTexto);
};

extern TFConexion* FConexion;

// A text of the language file's section Connection.
QString TextoConexion(const char* clave, const QString& porDefecto = QString());
// The cause of a file the download could not write, the file named from the
// program folder.
QString CausaArchivoNoEscrito(const QString& archivo);

// The name of a season's archive in data/Xml/Series: the season, "  -  "
// and the series' name. Both come from a downloaded document: the season
// must be one to three digits and the name is cleaned of separators,
// control characters and ".."; empty when no safe name can be made.
QString NombreArchivoSerie(const QString& temporada, const QString& serie);
// The dates of a new season's fixtures from last season's (date texts
// "YYYY-MM-DD..." of the 56 matches, in order): each moved by the same whole
// number of seasons, the fewest (one at least) that put the last round on
// or after today; what follows the date (the time) stays. Empty texts for
// matches without a date, and for all when none has one.
QStringList FechasNuevaTemporada(const QStringList& fechas, const QDate& hoy);
// Copies a season's pair of documents to its archive: the fixtures first,
// then the details (whose copy is what lists the season). A failed copy
// removes what it copied and raises, so no lone half stays.
void ArchivarTemporadaSerie(const QString& detalles, const QString& calendario, const QString& destino,
                            const QString& destinoCalendario);

// The fixed pairing of a league's 56 matches: for match n (0 to 55) the
// slots (1 to 8, in the order of the league details) at home and away.
struct TEmparejamiento {
    quint8 Local;
    quint8 Visitante;
};
extern const std::array<TEmparejamiento, 56> EmparejamientosLiga;
