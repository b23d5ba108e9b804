#pragma once
// Tarsimo, the transfer-price companion of Dornavel. Dornavel's download
// starts it (program file Tarsimo/Tarsimo beside Dornavel) and waits for it.
// One run, with no user interaction:
//
//  1. takes over a new default settings file (Tarsimo.inn) left by an
//     installer and loads the settings (Tarsimo.ini);
//  2. downloads the file of weekly average transfer prices from the program
//     site into data/TransfersAvg.dat;
//  3. asks the program site whether uploads are open, and holds uploads to
//     one a week (the weekly gate);
//  4. when both allow it, checks the statistics database for its version
//     and sends the user's purchases and sales of the last 16 weeks that
//     were not sent before;
//  5. writes a one-line result into Tarsimo.ini ([Opciones] MensajeConexion),
//     which Dornavel shows in its download log, and ends.
//
// The program has no window: where a message would be shown, the text goes
// to standard error (through the message service) and into the result line.
//
// The class keeps the run's state and one method per step, so tests can run
// the whole run (FormCreate) or any step on a temporary folder.

#include "foundation/ResultadoTarsimo.h"
#include "BaseDatosEstadisticas.h"
#include "foundation/IxoStringGrid.h"
#include "platform/Http.h"
#include "platform/IniFile.h"

#include <QDate>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Tarsimo {

// Files and pages of Tarsimo. Paths relative to Tarsimo's own folder unless
// said otherwise.
namespace RutaTarsimo {
inline constexpr QLatin1StringView Ini{"Tarsimo.ini"};
inline constexpr QLatin1StringView IniNuevo{"Tarsimo.inn"};
inline constexpr QLatin1StringView Data{"data/"};
inline constexpr QLatin1StringView Conn{"data/Conn.dat"};
inline constexpr QLatin1StringView Precios{"data/TransfersAvg.dat"};
// Dornavel's files, relative to Dornavel's folder.
inline constexpr QLatin1StringView IniDornavel{"Dornavel.ini"};
inline constexpr QLatin1StringView Compras{"data/Purchases.dat"};
inline constexpr QLatin1StringView Ventas{"data/Sales.dat"};
// Pages of the program site, after its address.
inline constexpr QLatin1StringView PaginaVersion{"/html/versionTarsimo/versionTarsimo.htm"};
inline constexpr QLatin1StringView PaginaPrecios{"/html/versionTarsimo/TransfersAvg.dat"};
} // namespace RutaTarsimo

// The program site used when Tarsimo.ini names none.
inline constexpr QLatin1StringView SitioPorDefecto{"https://dornavel.example"};

// Whether the statistics database is reached over TLS: as the setting says
// ("0" no, anything else yes); without a setting, unless the server is on
// this machine.
bool UsarTlsBaseDatos(const QString& servidor, const QString& ajuste);
// Weeks of transfers sent.
inline constexpr int SemanasEnvio = 16;

// The result lines of a run (Dornavel shows them unchanged).

class TFMain {
public:
    // `carpetaPropia`: the folder of Tarsimo's program file.
    explicit TFMain(const QString& carpetaPropia);
    ~TFMain();
    TFMain(const TFMain&) = delete;
    TFMain& operator=(const TFMain&) = delete;

    // The whole run. Never raises; the result line is stored whenever there
    // are settings to store it in, also when a step failed.
    void FormCreate();
    // Releases the settings object.
    void FormDestroy();

    // --- settings
    // Takes over Tarsimo.inn: copies the run's keys of an old Tarsimo.ini
    // (or, on a first install, Dornavel's currency factor) into it and makes
    // it Tarsimo.ini. Errors end it silently.
    void InstalacionNueva();
    // Loads Tarsimo.ini, when it exists, as the run's settings object.
    void CargarIni();
    // Stores the four dates of the run into the settings and writes them.
    void GuardarIni();

    // --- price file
    // Downloads the price file into a temporary file beside the target and
    // puts it in place only when it arrived whole and reads as a price file;
    // then updates LastServerUpdate and LastDownload. A failure leaves the
    // previous file and both dates as they were.
    void DescargarDatosWeb();
    // Whether a downloaded price file is complete and well formed.
    static bool PreciosBienFormados(const QByteArray& datos);

    // --- weekly gate: "Ok", "NoWeb", "NoDate," and the date, or empty.
    QString ConexionPrevia();

    // --- upload
    // Connects to the statistics database and checks that it accepts this
    // version. The connection stays open for the inserts.
    bool ConexionInicial();
    // Loads a table file into a grid sized for it; errors are swallowed.
    void CargarTabla(TIxoStringGrid& grid, const QString& ruta);
    // Adds the rows of a purchases or sales table to the union table.
    void DatosTablaEnvio(const QString& ruta);
    // Builds the send table from the union table.
    bool PrepararTablaEnvio();
    // Inserts the send table's rows and moves the markers past the rows the
    // database accepted.
    bool EnviarDatos();

    // The values of one send-table row, converted and range-checked; none
    // when a value is missing, not a number or out of range.
    std::optional<FilaTransferencia> ValoresEnvio(int fila) const;

    // An amount in the user's currency as whole krona ("0" when unreadable).
    QString MonedaSverige(const QString& importe) const;

    // --- helpers of the subsystem
    // Dornavel's folder: the part of Tarsimo's folder before its last path
    // component named "Tarsimo" (any letter case), with its trailing "/";
    // empty when there is none.
    static QString CarpetaPrincipalDe(const QString& carpetaPropia);
    // "YYYY-MM-DD".
    static QString NormalDateHattrick(const QDate& fecha);
    // The season-week of a date in Tarsimo's calendar: season 1 began on
    // 1997-09-20 for every user. Raises EConvertError for a text that is no
    // date.
    static QString TemporadaSemanaHattrick(const QString& fecha);
    // The row id of a transfer: the Unix time of its date followed by the
    // player's id scrambled with the connection number. Raises
    // EConvertError when a value cannot be read.
    static QString IdFila(const QString& fecha, const QString& playerId, const QString& numeroConexion);

    // --- the run's state
    QString CarpetaPropia;    // ends with "/"
    QString CarpetaPrincipal; // Dornavel's folder, ends with "/" (or empty)
    std::unique_ptr<IniFile> Ini; // Tarsimo.ini in memory, while it exists
    QString Version;
    QString LastUpdatedTransfer;
    QString LastDownload;
    QString LastUpload;
    QString LastServerUpdate;
    double FactorMoneda = 10;
    QString MensajeConexion;
    QString NumeroConexion;
    // Texts the result line adds after its first sentence: what a message
    // box would have said, and steps that failed.
    QStringList Avisos;

    // Hidden grids: the connection file, the loaded table / send table and
    // the union of purchases and sales.
    TIxoStringGrid IxoStringGridConn{1, 5, 0, 0};
    TIxoStringGrid IxoStringGridTransfers{23, 2, 0, 0};
    TIxoStringGrid IxoStringGridUnion{23, 2, 0, 0};

    // What the last EnviarDatos did.
    struct ResumenEnvio {
        int aceptadas = 0;
        int duplicadas = 0;
        int fallidas = 0;
        QString primerError;
    } Resumen;

    // The database connection (open after a successful ConexionInicial).
    ConexionEstadisticas ZConnection1;

private:
    QString Ajuste(const QString& seccion, const QString& clave, const QString& porDefecto) const;
    int AjusteEntero(const QString& seccion, const QString& clave, int porDefecto) const;
    QString Sitio() const;
    void PrepararHttp();
    AjustesBaseDatos LeerAjustesBaseDatos();
    QString LineaResultado() const;
    void GuardarResultado();

    ClienteHttp http_;
    // Why the last ConexionInicial failed (no password in it).
    QString errorConexion_;
};

} // namespace Tarsimo
