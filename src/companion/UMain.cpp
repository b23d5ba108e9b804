/*
 * Runs one complete upload: it takes over new settings, downloads the price file, asks the site
 * whether uploads are open, and sends recent transfers to the statistics database. FormCreate
 * drives the steps in order and ends each path in GuardarResultado, which prints and stores one
 * result line. Purchases and sales pass through IxoStringGridTransfers into IxoStringGridUnion;
 * then the first grid is emptied and reused for the rows to send, so both tables must be merged
 * before PrepararTablaEnvio. LastUpdatedTransfer and LastUpload carry progress from one run to the
 * next through the settings file.
 */
#include "UMain.h"

#include "foundation/UGlobal.h"
#include "platform/Clock.h"
#include "platform/DecimalSeparator.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "platform/TextCodec.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <charconv>
#include <cstdio>
#include <limits>

namespace Tarsimo {

namespace {

const QString kOpciones = QStringLiteral("Opciones");
const QString kSeccionVersion = QStringLiteral("Version");
const QString kWeb = QStringLiteral("Web");
const QString kBaseDatos = QStringLiteral("BaseDatos");

const QString kLastUpdatedTransfer = QStringLiteral("LastUpdatedTransfer");
const QString kLastDownload = QStringLiteral("LastDownload");
const QString kLastUpload = QStringLiteral("LastUpload");
const QString kLastServerUpdate = QStringLiteral("LastServerUpdate");
const QString kFactorMoneda = QStringLiteral("FactorMoneda");
const QString kMensajeConexion = QStringLiteral("MensajeConexion");

// Answers of the weekly gate.
const QString kRespuestaOk = QStringLiteral("Ok");
const QString kRespuestaNoWeb = QStringLiteral("NoWeb");
// Ends in a comma because the next permitted upload date is appended to it; FormCreate cuts the
// date out again by this text's length.
const QString kRespuestaNoDate = QStringLiteral("NoDate,");

// The date Tarsimo's calendar starts from, for every user.
const QDate kInicioTemporada1(1997, 9, 20);
// IdFila counts days from here and multiplies by kSegundosDia, so the seconds in a row id are
// those of midnight.
const QDate kEpocaUnix(1970, 1, 1);
constexpr qint64 kSegundosDia = 86400;

// A price file is a few hundred kilobytes; anything far larger is not one.
constexpr qint64 kTamanoMaximoPrecios = 32 * 1024 * 1024;

// Ranges of the values sent to the database. Wide enough for every real
// player (levels reach 20 and a little beyond, ages start at 17), narrow
// enough that nothing but a number of that kind gets through.
constexpr qint64 kPrecioMaximo = 100'000'000'000;
constexpr int kEdadMinima = 15;
constexpr int kEdadMaxima = 99;
constexpr int kNivelMaximo = 30;
// Longest connection number whose digits are read exactly.
constexpr qsizetype kDigitosConexionMaximos = 18;

// Writes to stderr, while GuardarResultado prints the result line to stdout, so a caller can read
// the two apart.
void Registrar(const QString& texto)
{
    std::fprintf(stderr, "Tarsimo: %s\n", texto.toUtf8().constData());
}

// A text as one sentence of the result line: trimmed, ending with a period.
QString Frase(const QString& texto)
{
    // Besides trimming, simplified turns inner line breaks into single spaces, which keeps a
    // server's multi-line error within the one-line result.
    QString frase = texto.simplified();
    if (!frase.isEmpty() && !frase.endsWith(QLatin1Char('.')))
        frase += QLatin1Char('.');
    return frase;
}

// What a complete upload sent, for the result line: how many rows the
// database took and how many it held already, or that nothing was new.
QString ResumenEnviadas(const TFMain::ResumenEnvio& resumen)
{
    // Failed rows are not considered here: FormCreate asks for this text after EnviarDatos has
    // returned true, which it does only without failures.
    if (resumen.aceptadas == 0 && resumen.duplicadas == 0)
        return Mensaje::NadaQueEnviar;
    QString texto = Mensaje::Enviadas + QString::number(resumen.aceptadas) + QLatin1Char('.');
    if (resumen.duplicadas > 0)
        texto += QLatin1Char(' ') + Mensaje::YaEnviadas + QString::number(resumen.duplicadas) + QLatin1Char('.');
    return texto;
}

QString TextoExcepcion(const std::exception& e)
{
    const Exception* propia = dynamic_cast<const Exception*>(&e);
    return propia ? propia->Message() : QString::fromLocal8Bit(e.what());
}

void VaciarGrid(TIxoStringGrid& grid)
{
    // One blank row remains instead of none, because the code that fills these grids writes into
    // the last row and then adds a new blank one.
    grid.SetRowCount(1);
    for (int c = 0; c < grid.ColCount(); ++c)
        grid.SetCells(c, 0, QString());
}

// Renames over an existing file in one step, so readers see either the old
// or the new file, never none.
bool Reemplazar(const QString& origen, const QString& destino)
{
    // std::rename replaces an existing target on POSIX systems, where QFile::rename would refuse.
    // Both names have to lie on the same file system.
    return std::rename(QFile::encodeName(origen).constData(), QFile::encodeName(destino).constData()) == 0;
}

// The body element of a page, tags included, as a browser would give its
// outer HTML; the whole text when it has no body element. The letter "í" is
// also accepted written as an HTML entity.
QString CuerpoPagina(const QString& pagina)
{
    QString texto = pagina;
    const qsizetype inicio = texto.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (inicio >= 0) {
        const QLatin1String cierre("</body>");
        const qsizetype fin = texto.indexOf(cierre, inicio, Qt::CaseInsensitive);
        // Without a closing tag, everything from the opening tag on is taken.
        texto = fin >= 0 ? texto.mid(inicio, fin + cierre.size() - inicio) : texto.mid(inicio);
    }
    // The hexadecimal form may carry leading zeros. As case is ignored, the entity of the capital
    // letter also becomes the small one that ConexionPrevia compares with.
    static const QRegularExpression kIAcute(QStringLiteral("&(iacute|#237|#x0*ed);"),
                                            QRegularExpression::CaseInsensitiveOption);
    texto.replace(kIAcute, QStringLiteral("\u00ED"));
    return texto;
}

// A number in the general format of 15 significant digits: fixed-point
// unless the value is below 0.00001 or has more than 15 digits before the
// point, trailing zeros dropped, the system's decimal separator.
QString FormatoGeneral(long double x)
{
    // Zero is handled first: it is below the 0.00001 limit used further down and would come out as
    // "0E0".
    if (x == 0)
        return QStringLiteral("0");
    char buffer[64];
    // One digit before the point and 14 after it make the 15 significant digits. to_chars ignores
    // the locale, so the point removed below is a plain dot on any system.
    const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    if (error != std::errc())
        throw EConvertError(QStringLiteral("Invalid floating point operation"));
    QString cientifico = QString::fromLatin1(buffer, fin - buffer);
    const bool negativo = cientifico.startsWith(QLatin1Char('-'));
    if (negativo)
        cientifico.remove(0, 1);
    // Splits the text into bare digits and a power of ten: 123.45 arrives as
    // "1.23450000000000e+02" and becomes digits "12345" with exponent 2, which the fixed-point
    // branch writes as "123", the separator and "45".
    const qsizetype e = cientifico.indexOf(QLatin1Char('e'));
    QString digitos = cientifico.left(e);
    digitos.remove(QLatin1Char('.'));
    const int exponente = cientifico.mid(e + 1).toInt();
    while (digitos.size() > 1 && digitos.endsWith(QLatin1Char('0')))
        digitos.chop(1);

    const QChar separador = SeparadorDecimal();
    QString texto;
    // Exponent 14 still means 15 digits before the point, so the E form begins at 15. A value of
    // 0.000001 has digits "1" and exponent -6 and gives "1E-6".
    if (exponente >= 15 || (negativo ? -x : x) < 0.00001L) {
        texto = digitos.left(1);
        if (digitos.size() > 1)
            texto += separador + digitos.mid(1);
        texto += QLatin1Char('E') + QString::number(exponente);
    } else if (exponente >= 0) {
        // When the digits end before the units place, zeros fill the gap: 1200 has digits "12" and
        // exponent 3, so two zeros are added and no separator is written.
        if (digitos.size() <= exponente + 1)
            texto = digitos + QString(exponente + 1 - digitos.size(), QLatin1Char('0'));
        else
            texto = digitos.left(exponente + 1) + separador + digitos.mid(exponente + 1);
    } else {
        // 0.0123 has digits "123" and exponent -2: one zero goes between the separator and the
        // digits.
        texto = QLatin1Char('0') + QString(separador) + QString(-exponente - 1, QLatin1Char('0')) + digitos;
    }
    return negativo ? QLatin1Char('-') + texto : texto;
}

// Both limits are included. The number is parsed into valor before the range test, so valor may
// hold an out-of-range number when the answer is false.
bool EnRango(const QString& texto, qint64 minimo, qint64 maximo, qint64& valor)
{
    return TextoAEntero(BorrarEspacios(texto), valor) && valor >= minimo && valor <= maximo;
}

} // namespace

TFMain::TFMain(const QString& carpetaPropia)
{
    CarpetaPropia = QDir::fromNativeSeparators(carpetaPropia);
    // The closing slash is a rule for the whole class, as file names are appended to CarpetaPropia
    // directly.
    if (!CarpetaPropia.endsWith(QLatin1Char('/')))
        CarpetaPropia += QLatin1Char('/');
    CarpetaPrincipal = CarpetaPrincipalDe(CarpetaPropia);
    // Set before ConexionInicial loads the connection table into this grid; the transfer tables
    // are read with the flag off.
    IxoStringGridConn.Encryption = true;
    IxoStringGridTransfers.Encryption = false;
    IxoStringGridUnion.Encryption = false;
}

TFMain::~TFMain()
{
    FormDestroy();
}

void TFMain::FormDestroy()
{
    Ini.reset();
}

// ---------------------------------------------------------------------------
// The run

void TFMain::FormCreate()
{
    // An exception from any step becomes the run's message instead of ending the program, and
    // GuardarResultado after the handler still reports it.
    try {
        // What a run ended during a save left beside its file.
        BorrarTemporalesHuerfanos(CarpetaPropia);
        BorrarTemporalesHuerfanos(CarpetaPropia + RutaTarsimo::Data);
        // Has to come before CargarIni, since it may replace the very file that CargarIni opens.
        InstalacionNueva();
        CargarIni();
        // A failed download adds a notice to Avisos but does not stop the upload, which does not
        // use the price file. Saving right afterwards keeps the new download dates even if a later
        // step throws.
        DescargarDatosWeb();
        GuardarIni();
        if (!Ini) {
            // Without settings there is nowhere to keep markers or a result.
            Registrar(QStringLiteral("no %1 in %2: no transfers are sent and no result is stored.")
                          .arg(RutaTarsimo::Ini, CarpetaPropia));
            GuardarResultado();
            return;
        }

        const QString respuesta = ConexionPrevia();
        if (respuesta == kRespuestaOk) {
            // Besides opening the database, this sets NumeroConexion, which PrepararTablaEnvio
            // needs for the row ids.
            if (ConexionInicial()) {
                // The two calls add to the same union grid; a table that cannot be read leaves the
                // other one's rows in use.
                DatosTablaEnvio(CarpetaPrincipal + RutaTarsimo::Compras);
                DatosTablaEnvio(CarpetaPrincipal + RutaTarsimo::Ventas);
                if (!PrepararTablaEnvio()) {
                    MensajeConexion = Mensaje::EnvioFallido + QStringLiteral(" The transfers could not be prepared.");
                } else {
                    const bool enviado = EnviarDatos();
                    // The markers moved only past accepted rows: keep them also
                    // when some rows failed.
                    GuardarIni();
                    const int total = Resumen.aceptadas + Resumen.duplicadas + Resumen.fallidas;
                    // False without failed rows means that the sending itself broke down, for
                    // example when the transaction could not be started or committed. With failed
                    // rows, the message gives their number and the first error.
                    if (enviado)
                        MensajeConexion = Mensaje::Ok + QStringLiteral(". ") + ResumenEnviadas(Resumen);
                    else if (Resumen.fallidas == 0)
                        MensajeConexion = Mensaje::EnvioFallido + QStringLiteral(" The transfers could not be sent.");
                    else
                        MensajeConexion = Mensaje::EnvioFallido
                                          + QStringLiteral(" %1 of %2 transfers were not accepted by the database: %3")
                                                .arg(Resumen.fallidas)
                                                .arg(total)
                                                .arg(Frase(Resumen.primerError));
                }
            } else {
                // errorConexion_ is empty when the database answered but did not accept the
                // version; then the general message stands alone.
                MensajeConexion = Mensaje::ProblemaConexion;
                if (!errorConexion_.isEmpty())
                    MensajeConexion += QLatin1Char(' ') + Frase(errorConexion_);
            }
        } else if (respuesta.isEmpty()) {
            // ConexionPrevia answers with empty text when the page could not be read or did not
            // state whether uploads are open.
            MensajeConexion = Mensaje::ErrorConexion;
        } else if (respuesta.contains(kRespuestaNoDate)) {
            MensajeConexion = Mensaje::UnaVezSemana + respuesta.mid(kRespuestaNoDate.size()) + QLatin1Char('.');
        } else if (respuesta == kRespuestaNoWeb) {
            MensajeConexion = Mensaje::ServidorNoDisponible;
        }
    } catch (const std::exception& e) {
        MensajeConexion = Mensaje::ErrorTarsimo + QLatin1Char(' ') + Frase(TextoExcepcion(e));
    }
    GuardarResultado();
}

QString TFMain::LineaResultado() const
{
    // The run's message first, as Dornavel's log shows it; what else went
    // wrong follows as sentences of their own.
    QStringList partes;
    // The message gets its closing period only when notices follow it; alone, it stays exactly as
    // the run set it.
    if (!MensajeConexion.isEmpty())
        partes << (Avisos.isEmpty() ? MensajeConexion : Frase(MensajeConexion));
    partes << Avisos;
    return partes.join(QLatin1Char(' '));
}

void TFMain::GuardarResultado()
{
    // The line is printed even without settings; storing it needs Ini. Call this once per run:
    // MensajeConexion then includes the notices, and a second call would append them again.
    const QString linea = LineaResultado();
    if (!linea.isEmpty())
        std::printf("%s\n", linea.toUtf8().constData());
    std::fflush(stdout);
    if (!Ini)
        return;
    try {
        MensajeConexion = linea;
        Ini->WriteString(kOpciones, kMensajeConexion, linea);
        Ini->UpdateFile();
    } catch (const Exception& e) {
        Registrar(QStringLiteral("the result could not be stored: ") + e.Message());
    }
}

// ---------------------------------------------------------------------------
// Settings

QString TFMain::CarpetaPrincipalDe(const QString& carpetaPropia)
{
    // Searches from the end, so the innermost folder named Tarsimo counts: "/a/Tarsimo/b/Tarsimo/"
    // gives "/a/Tarsimo/b/". The added slash yields an empty last part, which the search passes
    // over.
    QString ruta = QDir::fromNativeSeparators(carpetaPropia);
    if (!ruta.endsWith(QLatin1Char('/')))
        ruta += QLatin1Char('/');
    const QStringList partes = ruta.split(QLatin1Char('/'));
    for (qsizetype i = partes.size() - 1; i >= 0; --i) {
        if (partes[i].compare(QLatin1String("Tarsimo"), Qt::CaseInsensitive) != 0)
            continue;
        if (i == 0)
            return QString(); // "Tarsimo/" below the current folder
        return partes.mid(0, i).join(QLatin1Char('/')) + QLatin1Char('/');
    }
    // Without such a folder the result is empty, and paths built on it are relative to the current
    // folder.
    return QString();
}

void TFMain::InstalacionNueva()
{
    try {
        const QString nuevo = CarpetaPropia + RutaTarsimo::IniNuevo;
        const QString actual = CarpetaPropia + RutaTarsimo::Ini;
        if (!QFile::exists(nuevo))
            return;
        {
            // The inner block ends the life of these settings objects before the rename below
            // moves the file they work on.
            IniFile iniNuevo(nuevo, IniFile::Modo::Directo);
            if (QFile::exists(actual)) {
                const IniFile viejo(actual, IniFile::Modo::Directo);
                // Only these six values come from the old file; for other settings the new file's
                // content holds, so a changed default reaches existing users.
                for (const QString& clave : {kLastUpdatedTransfer, kLastDownload, kLastUpload, kLastServerUpdate,
                                             kFactorMoneda, kMensajeConexion}) {
                    const QString porDefecto = clave == kFactorMoneda ? QStringLiteral("10") : QString();
                    iniNuevo.WriteString(kOpciones, clave, viejo.ReadString(kOpciones, clave, porDefecto));
                }
            } else {
                const IniFile dornavel(CarpetaPrincipal + Ruta::IniPrograma, IniFile::Modo::Directo);
                // On a first installation there is no old file to copy from, so the currency
                // factor comes from the main program's settings, or is 10 without one there.
                iniNuevo.WriteString(kOpciones, kFactorMoneda,
                                     dornavel.ReadString(kOpciones, kFactorMoneda, QStringLiteral("10")));
            }
        }
        // One rename replaces the old settings, so no crash leaves the
        // folder without them.
        if (!Reemplazar(nuevo, actual))
            throw EInOutError(QStringLiteral("Cannot rename \"%1\" to \"%2\".").arg(nuevo, actual));
    } catch (const Exception& e) {
        // The run goes on with whatever settings file is in place, and a new file that was not
        // renamed is tried again next time.
        Registrar(QStringLiteral("the new settings could not be taken over: ") + e.Message());
    }
}

void TFMain::CargarIni()
{
    try {
        const QString ruta = CarpetaPropia + RutaTarsimo::Ini;
        if (!QFile::exists(ruta))
            return;
        // Ini stays null when there is no settings file. The other methods take that as the sign
        // that nothing can be stored, and FormCreate stops before the upload.
        Ini = std::make_unique<IniFile>(ruta);
        Version = Ini->ReadString(kSeccionVersion, QStringLiteral("Version"), QString());
        LastUpdatedTransfer = Ini->ReadString(kOpciones, kLastUpdatedTransfer, QString());
        LastDownload = Ini->ReadString(kOpciones, kLastDownload, QString());
        LastUpload = Ini->ReadString(kOpciones, kLastUpload, QString());
        LastServerUpdate = Ini->ReadString(kOpciones, kLastServerUpdate, QString());
        FactorMoneda = Ini->ReadFloat(kOpciones, kFactorMoneda, 10);
        // The user's currency can change between runs (a club set up again):
        // Dornavel's current factor wins whenever it holds a positive one.
        const IniFile dornavel(CarpetaPrincipal + Ruta::IniPrograma);
        // The default of 0 makes a missing factor fail the test below, so the value read from
        // Tarsimo's own settings remains.
        const double actual = dornavel.ReadFloat(kOpciones, kFactorMoneda, 0);
        if (actual > 0)
            FactorMoneda = actual;
    } catch (const Exception& e) {
        Registrar(QStringLiteral("the settings could not be read: ") + e.Message());
    }
}

void TFMain::GuardarIni()
{
    // FactorMoneda is not among the values written: CargarIni takes it from the main program at
    // each run, and the stored one serves as the fallback.
    if (!Ini)
        return;
    try {
        Ini->WriteString(kOpciones, kLastUpdatedTransfer, LastUpdatedTransfer);
        Ini->WriteString(kOpciones, kLastDownload, LastDownload);
        Ini->WriteString(kOpciones, kLastUpload, LastUpload);
        Ini->WriteString(kOpciones, kLastServerUpdate, LastServerUpdate);
        Ini->UpdateFile();
    } catch (const Exception& e) {
        Registrar(QStringLiteral("the settings could not be stored: ") + e.Message());
    }
}

QString TFMain::Ajuste(const QString& seccion, const QString& clave, const QString& porDefecto) const
{
    // A setting that is present but blank counts as missing, and without a settings file each
    // request gets its default.
    const QString valor = Ini ? Ini->ReadString(seccion, clave, QString()).trimmed() : QString();
    return valor.isEmpty() ? porDefecto : valor;
}

int TFMain::AjusteEntero(const QString& seccion, const QString& clave, int porDefecto) const
{
    return EnteroDeTexto(Ajuste(seccion, clave, QString()), porDefecto);
}

QString TFMain::Sitio() const
{
    QString sitio = Ajuste(kWeb, QStringLiteral("Direccion"), SitioPorDefecto);
    // Page paths are appended directly to the site, so a trailing slash typed by the user would
    // otherwise be doubled.
    while (sitio.endsWith(QLatin1Char('/')))
        sitio.chop(1);
    return sitio;
}

// Called before both uses of http_, the price download and the version page, so neither depends on
// the other having run first.
void TFMain::PrepararHttp()
{
    http_.SetUserAgent(QStringLiteral("Tarsimo ") + VersionPrograma);
    http_.SetTiempoConexion(AjusteEntero(kWeb, QStringLiteral("TiempoConexion"), ClienteHttp::kTiempoConexionPorDefecto));
    http_.SetTiempoInactividad(
        AjusteEntero(kWeb, QStringLiteral("TiempoInactividad"), ClienteHttp::kTiempoInactividadPorDefecto));
    http_.SetVelocidadMinima(
        AjusteEntero(kWeb, QStringLiteral("VelocidadMinima"), ClienteHttp::kVelocidadMinimaPorDefecto));
    const QString ca = Ajuste(kWeb, QStringLiteral("CertificadoCA"), QString());
    // A relative certificate path is resolved from CarpetaPropia and not from the folder the
    // program was started in; an absolute one stays as it is.
    http_.SetCertificadosCA(ca.isEmpty() ? QString() : QDir(CarpetaPropia).absoluteFilePath(ca));
}

// ---------------------------------------------------------------------------
// Price file

bool TFMain::PreciosBienFormados(const QByteArray& datos)
{
    // The file ends with a line end: a transfer cut short mid-line is not
    // taken for a complete file.
    if (datos.isEmpty() || !datos.endsWith('\n'))
        return false;
    const QString texto = TextoDesdeBytes(datos);
    bool haySeccion = false;
    for (QStringView linea : QStringView(texto).split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of Windows line ends, so both kinds of file
        // pass.
        linea = linea.trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char(';')))
            continue;
        if (linea.startsWith(QLatin1Char('['))) {
            // Three characters is the shortest header with a name, such as "[a]"; "[]" is refused.
            if (linea.size() < 3 || !linea.endsWith(QLatin1Char(']')))
                return false;
            haySeccion = true;
            continue;
        }
        // A key line, inside a section; an HTML page or other text fails here.
        const qsizetype igual = linea.indexOf(QLatin1Char('='));
        // A position of 0 means a line without a key name and -1 one without an equals sign; both
        // make the whole file invalid.
        if (!haySeccion || igual <= 0)
            return false;
        // Only the part before the first equals sign is examined. A tag with an attribute has its
        // opening bracket there and is caught, while a value may contain these characters.
        const QStringView clave = linea.first(igual);
        if (clave.contains(QLatin1Char('<')) || clave.contains(QLatin1Char('>')) || clave.contains(QLatin1Char('[')))
            return false;
    }
    // A file of nothing but blank and comment lines is refused; a header without keys is enough to
    // pass.
    return haySeccion;
}

void TFMain::DescargarDatosWeb()
{
    const QString destino = CarpetaPropia + RutaTarsimo::Precios;
    // Reports a failure twice: in the log, and as a notice for the result line. The old price file
    // and its dates stay as they were.
    const auto fallo = [this](const QString& motivo) {
        Registrar(QStringLiteral("the price file was not downloaded: ") + motivo);
        Avisos << Mensaje::PreciosNoDescargados + QLatin1Char(' ') + Frase(motivo);
    };
    try {
        PrepararHttp();
        const QString carpeta = QFileInfo(destino).absolutePath();
        if (!QFileInfo(carpeta).isDir()) {
            fallo(QStringLiteral("the folder %1 is missing").arg(RutaTarsimo::Data));
            return;
        }
        // Created beside the target so that the final rename stays within one file system. Until
        // auto-removal is switched off, each early return deletes the partial file.
        QTemporaryFile temporal(carpeta + QStringLiteral("/TransfersAvg.dat.XXXXXX"));
        if (!temporal.open()) {
            fallo(temporal.errorString());
            return;
        }
        // The larger limit holds for this one request and is put back right after it, since
        // ConexionPrevia uses the same client for a small page.
        http_.SetTamanoMaximo(kTamanoMaximoPrecios);
        const RespuestaHttp respuesta = http_.GetArchivo(Sitio() + RutaTarsimo::PaginaPrecios, temporal);
        http_.SetTamanoMaximo(ClienteHttp::kTamanoMaximoPorDefecto);
        if (!respuesta.ok) {
            fallo(respuesta.error);
            return;
        }
        // On the disk before the rename, as every save: a power loss never
        // leaves an empty price file in place of the old one.
        SincronizarEnDisco(temporal);
        // The download leaves the position at the end of the file, where readAll would return
        // nothing.
        if (!temporal.seek(0)) {
            fallo(temporal.errorString());
            return;
        }
        if (!PreciosBienFormados(temporal.readAll())) {
            fallo(QStringLiteral("the file arrived incomplete or malformed"));
            return;
        }
        // QTemporaryFile creates its file for the owner alone, and the rename keeps those
        // permissions, so they are widened here to let other accounts read the prices.
        temporal.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                | QFileDevice::ReadOther);
        temporal.close();
        if (!Reemplazar(temporal.fileName(), destino)) {
            // The new file could not be put in place: the old one stays, and
            // so do the dates that describe it.
            MostrarError(Mensaje::ErrorPrecios);
            Avisos << Frase(Mensaje::ErrorPrecios);
            return;
        }
        // The file now lives under its final name, so there is nothing left for the temporary
        // object to delete.
        temporal.setAutoRemove(false);

        // The server's own update date is read from the file just installed, while LastDownload is
        // today's date on this computer.
        const IniFile precios(destino);
        LastServerUpdate = precios.ReadString(kOpciones, kLastServerUpdate, QString());
        LastDownload = NormalDateHattrick(Hoy());
    } catch (const std::exception& e) {
        fallo(TextoExcepcion(e));
    }
}

// ---------------------------------------------------------------------------
// Weekly gate

QString TFMain::ConexionPrevia()
{
    // Empty text stands for "no answer" and is what remains on each failure path.
    QString respuesta;
    try {
        PrepararHttp();
        const RespuestaHttp pagina = http_.Get(Sitio() + RutaTarsimo::PaginaVersion);
        if (!pagina.ok) {
            Registrar(QStringLiteral("the version page could not be read: ") + pagina.error);
            return respuesta;
        }
        const QString texto = CuerpoPagina(TextoDesdeBytes(pagina.cuerpo));
        const qsizetype marca = texto.indexOf(QLatin1String("Up="));
        // Takes the two characters after "Up=", so "Up=No" gives "No". Without the mark, the third
        // and fourth characters of the text are tried instead.
        const QString estado = marca >= 0 ? texto.mid(marca + 3, 2) : texto.mid(2, 2);
        if (estado == QLatin1String("No")) {
            respuesta = kRespuestaNoWeb;
        } else if (estado == QStringLiteral("S\u00ED")) {
            respuesta = kRespuestaOk;
            // A missing or unreadable last upload date imposes no wait.
            if (EsFechaValida(LastUpload)) {
                const QString limite = NormalDateHattrick(LeerFecha(LastUpload).addDays(7));
                // Both sides are year-month-day texts, so comparing them compares the dates. An
                // upload made on day 1 blocks days 2 to 7; on day 8 today equals the limit and the
                // answer stays "Ok".
                if (NormalDateHattrick(Hoy()) < limite)
                    respuesta = kRespuestaNoDate + limite;
            }
        } else {
            Registrar(QStringLiteral("the version page does not say whether uploads are open."));
        }
    } catch (const Exception& e) {
        Registrar(QStringLiteral("weekly check: ") + e.Message());
    }
    return respuesta;
}

QString TFMain::NormalDateHattrick(const QDate& fecha)
{
    // Month and day are padded to two digits so that, with four-digit years, text order is date
    // order. The weekly gate and the transfer markers rely on this.
    return QStringLiteral("%1-%2-%3")
        .arg(fecha.year())
        .arg(fecha.month(), 2, 10, QLatin1Char('0'))
        .arg(fecha.day(), 2, 10, QLatin1Char('0'));
}

// ---------------------------------------------------------------------------
// Upload

bool UsarTlsBaseDatos(const QString& servidor, const QString& ajuste)
{
    // A setting, when present, decides alone: "0" turns TLS off and other text turns it on.
    // Without one, TLS is used unless the server is this same computer.
    const QString tls = ajuste.trimmed();
    if (!tls.isEmpty())
        return tls != QLatin1String("0");
    const QString host = servidor.trimmed().toLower();
    return !(host == QLatin1String("localhost") || host == QLatin1String("::1") || host.startsWith(QLatin1String("127.")));
}

AjustesBaseDatos TFMain::LeerAjustesBaseDatos()
{
    AjustesBaseDatos ajustes;
    // Column 0 of the connection table holds one value per row: server, database, user and
    // password, then the connection number that ConexionInicial reads. The table must be loaded
    // before this call.
    ajustes.servidor = IxoStringGridConn.Cells(0, 0);
    ajustes.baseDatos = IxoStringGridConn.Cells(0, 1);
    ajustes.usuario = IxoStringGridConn.Cells(0, 2);
    ajustes.clave = IxoStringGridConn.Cells(0, 3);
    // Out-of-range ports are clamped; 0 stays allowed and means the library's default.
    ajustes.puerto = unsigned(qBound(0, AjusteEntero(kBaseDatos, QStringLiteral("Puerto"), 0), 65535));
    ajustes.tls = UsarTlsBaseDatos(ajustes.servidor, Ajuste(kBaseDatos, QStringLiteral("TLS"), QString()));
    const QString ca = Ajuste(kBaseDatos, QStringLiteral("CertificadoCA"), QString());
    ajustes.certificadoCA = ca.isEmpty() ? QString() : QDir(CarpetaPropia).absoluteFilePath(ca);
    // At least one second, because Conectar takes 0 as "leave the library's own time-out".
    ajustes.tiempoConexion = unsigned(qMax(1, AjusteEntero(kBaseDatos, QStringLiteral("TiempoConexion"), 15)));
    ajustes.tiempoLectura = unsigned(qMax(1, AjusteEntero(kBaseDatos, QStringLiteral("TiempoLectura"), 60)));
    ajustes.tiempoEscritura = ajustes.tiempoLectura;
    return ajustes;
}

bool TFMain::ConexionInicial()
{
    // Emptied first, so that text found here afterwards belongs to this attempt and not to a
    // previous one.
    errorConexion_.clear();
    try {
        // CargarTabla logs read errors without passing them on, so a missing file shows up below
        // as an empty server name.
        CargarTabla(IxoStringGridConn, CarpetaPropia + RutaTarsimo::Conn);
        NumeroConexion = IxoStringGridConn.Cells(0, 4);
        const AjustesBaseDatos ajustes = LeerAjustesBaseDatos();
        if (ajustes.servidor.trimmed().isEmpty())
            throw Exception(QStringLiteral("The connection file %1 is missing or names no database server.")
                                .arg(RutaTarsimo::Conn));
        if (!ZConnection1.Conectar(ajustes))
            throw Exception(ZConnection1.Error());
        QString mensaje;
        if (!ZConnection1.MensajeVersion(Version, mensaje))
            throw Exception(ZConnection1.Error());
        // A version without a row leaves mensaje empty and is refused here as well. This path does
        // not set errorConexion_, which lets FormCreate tell a refused version from a failed
        // connection.
        if (mensaje != QLatin1String("Tarsimo")) {
            Registrar(QStringLiteral("the statistics database does not accept version \"%1\".").arg(Version));
            return false;
        }
        return true;
    } catch (const Exception& e) {
        errorConexion_ = e.Message();
        if (!errorConexion_.isEmpty())
            MostrarError(errorConexion_);
        return false;
    }
}

void TFMain::CargarTabla(TIxoStringGrid& grid, const QString& ruta)
{
    try {
        // The error ends here: callers that depend on the content have to check the grid, as
        // ConexionInicial does with the server name.
        grid.CargarDimensionado(ruta);
    } catch (const Exception& e) {
        Registrar(QStringLiteral("table %1: %2").arg(QDir::toNativeSeparators(ruta), e.Message()));
    }
}

void TFMain::DatosTablaEnvio(const QString& ruta)
{
    try {
        // A table that cannot be read adds nothing: the rows of the table
        // loaded before must not come in a second time.
        VaciarGrid(IxoStringGridTransfers);
        CargarTabla(IxoStringGridTransfers, ruta);
        TIxoStringGrid& origen = IxoStringGridTransfers;
        TIxoStringGrid& union_ = IxoStringGridUnion;
        // Starts at 1 because row 0 of a loaded table is its heading. A grid just emptied has row
        // 0 alone, so a failed load copies nothing.
        for (int fila = 1; fila < origen.RowCount(); ++fila) {
            if (origen.Cells(0, fila).isEmpty())
                continue;
            // The last row of the union grid is the blank one to fill; another is added after each
            // copied transfer.
            const int destino = union_.RowCount() - 1;
            for (int c = 0; c < union_.ColCount(); ++c)
                union_.SetCells(c, destino, origen.Cells(c, fila));
            // Sales carry their price in column 9: column 8 becomes the
            // transfer's price in both tables.
            if (!union_.Cells(9, destino).isEmpty())
                union_.SetCells(8, destino, union_.Cells(9, destino));
            union_.SetRowCount(union_.RowCount() + 1);
        }
        // Newest first, as the early end of the scan in PrepararTablaEnvio requires. The blank row
        // has to end up last, since the next table is appended from there.
        union_.SortByColumn(0, false);
    } catch (const Exception& e) {
        Registrar(QStringLiteral("table %1: %2").arg(QDir::toNativeSeparators(ruta), e.Message()));
    }
}

QString TFMain::TemporadaSemanaHattrick(const QString& fecha)
{
    // A season has 112 days, or 16 weeks, and both counts start at 1. Day 800 gives 800 / 112 = 7,
    // so season 8, and the remainder 16 / 7 = 2, so week 3. The arithmetic fits dates from the
    // calendar's start onward.
    const qint64 dias = kInicioTemporada1.daysTo(LeerFecha(fecha));
    constexpr qint64 kDiasTemporada = 112;
    constexpr qint64 kDiasSemana = 7;
    return TextoTemporadaSemana(int(dias / kDiasTemporada + 1), int((dias % kDiasTemporada) / kDiasSemana + 1));
}

QString TFMain::IdFila(const QString& fecha, const QString& playerId, const QString& numeroConexion)
{
    // The multiplier "0," + the connection number: below 1, its decimals
    // the connection number's digits.
    static const QRegularExpression kDigitos(QStringLiteral("^[0-9]+$"));
    // The length limit keeps both products below within 64 bits: 18 digits make the denominator 10
    // to the 18th. An empty number fails the pattern, so its first digit can be read further down.
    if (!kDigitos.match(numeroConexion).hasMatch() || numeroConexion.size() > kDigitosConexionMaximos)
        throw EConvertError(QStringLiteral("The connection number is not a number."));
    unsigned long long numerador = 0;
    unsigned long long denominador = 1;
    for (QChar c : numeroConexion) {
        numerador = numerador * 10 + (c.unicode() - u'0');
        denominador *= 10;
    }
    // Connection number "25" gives 25 / 100 = 0.25, and its first digit makes posicion 2. A
    // leading zero makes posicion 0, which leaves the digits in their order.
    const long double multiplicador = (long double)numerador / (long double)denominador;
    const int posicion = numeroConexion.at(0).unicode() - u'0';

    qint64 id = 0;
    if (!TextoAEntero(BorrarEspacios(playerId), id) || id <= 0 || id > std::numeric_limits<qint32>::max())
        throw EConvertError(QStringLiteral("The player id is not a number."));

    // A very small product comes out in E form, which is why the id pattern in ValoresEnvio admits
    // "E" and "-". Removing the separator makes the code independent of the system's decimal sign.
    QString s = FormatoGeneral((long double)id * multiplicador);
    const qsizetype separador = s.indexOf(SeparadorDecimal());
    if (separador >= 0)
        s.remove(separador, 1);

    // Scrambled: the digit at position P first, then the digits before it,
    // then those after the next one (positions from 1; that next one goes).
    QString codigo = s;
    // Player 123456 with connection number "25" gives "30864": the second digit 0 comes first,
    // then "3", the 8 is dropped, and "64" follows, making "0364". If the text is shorter than
    // posicion, it stays unchanged.
    if (posicion > 0 && posicion <= s.size())
        codigo = s.at(posicion - 1) + s.left(posicion - 1) + s.mid(posicion + 1);

    // Depends on nothing but the date, player and connection number, so a transfer sent again gets
    // the same id, and the database can report it as a duplicate.
    const qint64 segundos = kEpocaUnix.daysTo(LeerFecha(fecha)) * kSegundosDia;
    return QString::number(segundos) + codigo;
}

QString TFMain::MonedaSverige(const QString& importe) const
{
    try {
        double valor = 0;
        // With a factor of 10, "1500" becomes "15000". Text that is not an amount gives "0", which
        // ValoresEnvio refuses because a price must be at least 1.
        if (TextoADecimal(BorrarEspacios(importe), valor))
            return QString::number(RedondearEntero(valor * FactorMoneda));
    } catch (const Exception&) {
        // An amount beyond any whole number reads as no amount.
    }
    return QStringLiteral("0");
}

bool TFMain::PrepararTablaEnvio()
{
    try {
        // The grid that served to load the tables now becomes the list to send; its former content
        // is already in the union grid.
        TIxoStringGrid& envio = IxoStringGridTransfers;
        const TIxoStringGrid& union_ = IxoStringGridUnion;
        VaciarGrid(envio);
        const QString limite = SemanaMenosX(TemporadaSemanaHattrick(NormalDateHattrick(Hoy())), SemanasEnvio);

        for (int fila = 0; fila < union_.RowCount(); ++fila) {
            try {
                // Rows dated the same day as LastUpdatedTransfer are not cut off below, because
                // others of that day may have been added since. Those sent before come back from
                // the database as duplicates.
                const QString fecha = union_.Cells(0, fila);
                if (fecha.isEmpty())
                    continue;
                // A row without a usable price is passed over before the date tests, so it cannot
                // end the scan.
                if (EnteroDeTexto(BorrarEspacios(union_.Cells(8, fila)), 0) == 0)
                    continue;
                // Newest first: the first row older than the last one sent,
                // or older than 16 weeks, ends the scan.
                if (fecha < LastUpdatedTransfer)
                    break;
                const QString semana = TemporadaSemanaHattrick(fecha);
                if (CompararTemporadaSemana(semana, limite) < 0)
                    break;
                // Columns 12 to 21 hold the ten levels; the key worked out from them is "0," for a
                // player who fits no type, and such a row is not sent.
                const QString tipo = TipoJugador(union_.Cells(12, fila), union_.Cells(13, fila), union_.Cells(14, fila),
                                                 union_.Cells(15, fila), union_.Cells(16, fila), union_.Cells(17, fila),
                                                 union_.Cells(18, fila), union_.Cells(19, fila), union_.Cells(20, fila),
                                                 union_.Cells(21, fila));
                if (tipo == QLatin1String("0,"))
                    continue;
                // Throws when the player id or connection number is unusable; the handler at the
                // end of the loop then skips just this row, before anything of it is written.
                const QString id = IdFila(fecha, union_.Cells(22, fila), NumeroConexion);

                const int destino = envio.RowCount() - 1;
                // This column layout is a contract with ValoresEnvio and EnviarDatos, which read
                // the id from 0, the date from 1, the price from 4, the age from 6, the levels
                // from 8 to 17 and the rest from 18 to 20.
                envio.SetCells(0, destino, id);
                envio.SetCells(1, destino, fecha);
                envio.SetCells(2, destino, union_.Cells(22, fila));
                envio.SetCells(3, destino, union_.Cells(1, fila));
                envio.SetCells(4, destino, union_.Cells(8, fila));
                envio.SetCells(5, destino, union_.Cells(2, fila));
                envio.SetCells(6, destino, union_.Cells(4, fila));
                envio.SetCells(7, destino, union_.Cells(7, fila));
                for (int k = 0; k < 10; ++k)
                    envio.SetCells(8 + k, destino, union_.Cells(12 + k, fila));
                envio.SetCells(18, destino, QStringLiteral("1"));
                envio.SetCells(19, destino, semana);
                envio.SetCells(20, destino, tipo);

                // A row whose values are not numbers of their kind is left
                // out here, before anything reaches the database.
                if (!ValoresEnvio(destino)) {
                    Registrar(QStringLiteral("the transfer of %1 has values out of range and is not sent.").arg(fecha));
                    // The row count is not raised, so the emptied row is the one the next transfer
                    // fills. Blanking it matters if none follows, as EnviarDatos skips rows
                    // without an id.
                    for (int c = 0; c < envio.ColCount(); ++c)
                        envio.SetCells(c, destino, QString());
                    continue;
                }
                envio.SetRowCount(envio.RowCount() + 1);
            } catch (const Exception&) {
                // A row that cannot be read is skipped.
            }
        }
        // From here the order is by row id and no longer by date, so EnviarDatos looks through the
        // dates itself to find the newest.
        envio.SortByColumn(0, false);
        return true;
    } catch (const Exception& e) {
        Registrar(QStringLiteral("the transfers could not be prepared: ") + e.Message());
        return false;
    }
}

std::optional<FilaTransferencia> TFMain::ValoresEnvio(int fila) const
{
    // Works as a filter while the list is prepared, and again just before each insert to produce
    // the values that are bound. The id must start with a digit and have at most 64 characters.
    static const QRegularExpression kId(QStringLiteral("^[0-9][0-9E-]{0,63}$"));
    static const QRegularExpression kSemana(QStringLiteral("^[0-9]{2,3}-[0-9]{2}$"));
    // A digit from 1 to 5, five blank fields, then one or two digits: "3, , , , , ,12" passes.
    static const QRegularExpression kTipo(QStringLiteral("^[1-5], , , , , ,[0-9]{1,2}$"));

    const TIxoStringGrid& envio = IxoStringGridTransfers;
    FilaTransferencia valores;
    valores.id = envio.Cells(0, fila);
    valores.semana = envio.Cells(19, fila);
    valores.tipo = envio.Cells(20, fila);
    // The date becomes the last-sent marker: it must be exactly a date.
    if (!EsFechaValida(envio.Cells(1, fila)) || !kId.match(valores.id).hasMatch()
        || !kSemana.match(valores.semana).hasMatch() || !kTipo.match(valores.tipo).hasMatch())
        return std::nullopt;

    qint64 numero = 0;
    // The range applies to the converted price, so an amount that rounds to 0 after multiplying by
    // the currency factor is refused too.
    if (!EnRango(MonedaSverige(envio.Cells(4, fila)), 1, kPrecioMaximo, numero))
        return std::nullopt;
    valores.precio = numero;
    if (!EnRango(envio.Cells(6, fila), kEdadMinima, kEdadMaxima, numero))
        return std::nullopt;
    valores.edad = int(numero);
    // Column 8 + k goes to level k, the order in which the insert binds them. One level outside 0
    // to 30, or one that is not a number, rejects the whole row.
    for (size_t k = 0; k < valores.niveles.size(); ++k) {
        if (!EnRango(envio.Cells(8 + int(k), fila), 0, kNivelMaximo, numero))
            return std::nullopt;
        valores.niveles[k] = int(numero);
    }
    if (!EnRango(envio.Cells(18, fila), 1, 1, numero))
        return std::nullopt;
    valores.situacion = 1;
    return valores;
}

bool TFMain::EnviarDatos()
{
    // Starts the counts afresh, so the result line describes this attempt alone.
    Resumen = ResumenEnvio();
    try {
        const TIxoStringGrid& envio = IxoStringGridTransfers;
        if (envio.RowCount() == 0)
            return false;
        // The accepted rows reach the table together when the run ends
        // well; a run stopped or killed part-way leaves none of them.
        if (!ZConnection1.IniciarTransaccion())
            throw Exception(ZConnection1.Error());
        // Date of the oldest row the database did not take.
        QString fallidaMasAntigua;
        for (int fila = 0; fila < envio.RowCount(); ++fila) {
            if (envio.Cells(0, fila).isEmpty())
                continue;
            const std::optional<FilaTransferencia> valores = ValoresEnvio(fila);
            // The starting values already describe a failure: a row that ValoresEnvio refuses is
            // counted as failed without reaching the database.
            ConexionEstadisticas::Insercion resultado = ConexionEstadisticas::Insercion::Fallida;
            QString error = QStringLiteral("values out of range");
            if (valores) {
                resultado = ZConnection1.InsertarTransferencia(*valores);
                error = ZConnection1.Error();
            }
            switch (resultado) {
            case ConexionEstadisticas::Insercion::Aceptada:
                ++Resumen.aceptadas;
                break;
            case ConexionEstadisticas::Insercion::Duplicada:
                // Sent by an earlier run: the table holds it already.
                ++Resumen.duplicadas;
                break;
            case ConexionEstadisticas::Insercion::Fallida: {
                ++Resumen.fallidas;
                if (Resumen.primerError.isEmpty())
                    Resumen.primerError = error;
                const QString fecha = envio.Cells(1, fila);
                // Kept as the oldest and not the first failure met, because the rows come in id
                // order and the marker must not pass any failed one.
                if (fallidaMasAntigua.isEmpty() || fecha < fallidaMasAntigua)
                    fallidaMasAntigua = fecha;
                break;
            }
            }
        }
        // Commits even when some rows failed, so the accepted ones remain in the table. The
        // markers are set after this point, and a failed commit leaves them where they were.
        if (!ZConnection1.ConfirmarTransaccion()) {
            // Nothing of this run reached the table.
            Resumen.aceptadas = 0;
            throw Exception(ZConnection1.Error());
        }
        if (Resumen.fallidas == 0) {
            // The newest transfer sent, whatever order the rows went in.
            QString newest;
            for (int fila = 0; fila < envio.RowCount(); ++fila)
                newest = std::max(newest, envio.Cells(1, fila));
            // With nothing to send, the marker stays, but LastUpload is still set below: an empty
            // upload counts for the weekly gate as well.
            if (!newest.isEmpty())
                LastUpdatedTransfer = newest;
            LastUpload = NormalDateHattrick(Hoy());
            return true;
        }
        // Rows that did not reach the table are sent again by the next run:
        // the marker stops at the oldest of them, and the upload is not
        // complete, so the weekly gate stays open.
        Registrar(QStringLiteral("%1 transfers were not accepted: %2").arg(Resumen.fallidas).arg(Resumen.primerError));
        // The marker only moves forward. If days 3 and 5 were accepted and day 4 failed, it stops
        // at 4; the next run sends days 4 and 5 again, and day 5 comes back as a duplicate.
        if (fallidaMasAntigua > LastUpdatedTransfer)
            LastUpdatedTransfer = fallidaMasAntigua;
        return false;
    } catch (const Exception& e) {
        Registrar(QStringLiteral("the transfers could not be sent: ") + e.Message());
        return false;
    }
}

} // namespace Tarsimo
