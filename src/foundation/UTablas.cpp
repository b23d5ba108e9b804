#include "UTablas.h"

#include "foundation/Ajustes.h"
#include "foundation/RutaEnPrograma.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "platform/TextCodec.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <sys/stat.h>
#include <utility>
#include <vector>

TFTablas* FTablas = nullptr;

namespace {

// Table failures are told once per file and kind of failure, the file named
// relative to the program folder. While the program starts they are
// gathered and told together when the store's creation ends (the program
// puts that message in its window's start-up notice); afterwards each is
// shown when it happens. A table whose tab names it in a lasting notice is
// told by that notice alone.
struct RegistroFallos {
    QStringList pendientes;
    QSet<QString> informados;
    bool inmediato = false;
    TFTablas::TDestinoFallosTablas destino;
    // The files whose save failed while the destination was installed.
    QSet<QString> guardadosFallidos;
    // Of those, the ones no later save has carried what they were to hold
    // (absolute paths): for each, how often each line stood in the failed
    // saves (the most of any one of them).
    QHash<QString, QHash<QByteArray, int>> sinReparar;
    // The folders told as read-only (absolute, with their trailing "/"):
    // the saves that fail in them tell nothing more.
    QSet<QString> carpetasSinEscritura;
    // What had been told before the destination was installed.
    QSet<QString> informadosAntes;
    // The files whose save found their disk full while the destination was
    // installed (absolute paths), by disk: told together in one line at the
    // download's end, each file named once to `detalle` just before it.
    struct DiscoLleno {
        QString lugar;
        QStringList archivos;
    };
    QMap<quint64, DiscoLleno> discosLlenos;
    TFTablas::TDestinoFallosTablas detalle;
    // The tables that could not be read while the destination was installed.
    QSet<QString> lecturasFallidas;
};

RegistroFallos& Registro()
{
    static RegistroFallos registro;
    return registro;
}

// The kinds of failure, told once per file each.
const QString kCargar = QStringLiteral("Loading table");
const QString kGuardar = QStringLiteral("Saving table");

QString TextoGeneral(const char* clave, const QString& porDefecto)
{
    return TextoIdioma(QStringLiteral("General"), QLatin1String(clave), porDefecto);
}

// A file that could not be read as the user reads it: named from the
// program folder, and why as far as the file system tells it.
QString TextoLectura(const QString& ruta)
{
    const QString archivo = QDir::isRelativePath(ruta) ? CarpetaPrograma + ruta : ruta;
    const QFileInfo info(archivo);
    const QString nombre = RutaEnPrograma(archivo);
    if (!info.exists())
        return TextoGeneral("MessageFileMissing", QStringLiteral("The file %1 is not there.")).arg(nombre);
    if (info.isFile() && !info.isReadable())
        return TextoGeneral("MessageFileNotPermitted", QStringLiteral("The file %1 may not be read (no permission).")).arg(nombre);
    return TextoGeneral("MessageFileUnreadable", QStringLiteral("The file %1 could not be read.")).arg(nombre);
}

// The cause of a failure as the user reads it: the file system's failures
// (raised in English below the language files) in the program's language,
// others as they stand, a file below the program folder named from there.
QString CausaEnIdioma(const QString& motivo)
{
    const auto empieza = [&](const char* texto) { return motivo.startsWith(QLatin1String(texto)); };
    if (empieza("Cannot create file ") || empieza("Cannot write file "))
        return TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageFileNotWritten"),
                           QStringLiteral("The file could not be written (the disk may be full or the folder "
                                          "read-only); the previous file is kept."));
    if (empieza("Cannot open file ") || empieza("Cannot read file "))
        return TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageFileNotRead"),
                           QStringLiteral("The file could not be read."));
    return CarpetaPrograma.isEmpty() ? motivo : QString(motivo).replace(CarpetaPrograma, QString());
}

// A failed load or save in the user's language, the file as the user finds
// it: below the program folder. A table, or another file the program saves
// (an ini, a document).
QString TextoFallo(const QString& operacion, const QString& ruta, const QString& motivo)
{
    // A folder is named as one, never as a file.
    if (operacion == kGuardar && ruta.endsWith(QLatin1Char('/')))
        return TextoGeneral("MessageFolderNotCreated",
                            QStringLiteral("Error. The folder %1 could not be made (the disk may be full, or a file "
                                           "may stand at its name)."))
            .arg(RutaEnPrograma(ruta) + QLatin1Char('/'));
    const bool tabla = ruta.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive);
    return (operacion == kCargar
                ? TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageTableLoadError"),
                              QStringLiteral("Error. Loading table %1. %2"))
            : tabla ? TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageTableSaveError"),
                                  QStringLiteral("Error. Saving table %1. %2"))
                    : TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageFileSaveError"),
                                  QStringLiteral("Error. Saving file %1. %2")))
        .arg(RutaEnPrograma(ruta), CausaEnIdioma(motivo));
}

// The nearest folder of a path that is there: its own folder, or the
// first one above it (a save may fail creating the folders it needs).
QString CarpetaExistente(const QString& ruta)
{
    QString carpeta = QFileInfo(ruta).absolutePath();
    while (!QFileInfo(carpeta).isDir()) {
        const QString arriba = QFileInfo(carpeta).absolutePath();
        if (arriba == carpeta)
            break;
        carpeta = arriba;
    }
    return carpeta;
}

// The outermost folder, from the file's own up to the program folder, that
// the program cannot write into; empty when it can write into the file's
// (or, when it is not there yet, into the folder that would hold it).
QString CarpetaSinEscrituraDe(const QString& ruta)
{
    QDir carpeta(CarpetaExistente(ruta));
    if (!CarpetaSinEscritura(carpeta.path()))
        return QString();
    while (RutaDentroDeCarpeta(carpeta.absolutePath(), CarpetaPrograma)) {
        QDir arriba = carpeta;
        if (!arriba.cdUp() || !CarpetaSinEscritura(arriba.path()))
            break;
        carpeta = arriba;
    }
    return carpeta.absolutePath() + QLatin1Char('/');
}

// A folder the saves cannot write into as the user reads it.
QString TextoCarpetaSinEscritura(const QString& carpeta)
{
    // The program folder itself is named whole.
    const QString nombre = RutaEnPrograma(carpeta.chopped(1)) + QLatin1Char('/');
    return TextoGeneral("MessageFolderNotWritable",
                        QStringLiteral("Error. The folder %1 cannot be written (it is read-only, or you may not "
                                       "write there): the files in it keep what they had, and nothing more is saved "
                                       "there while it stays so."))
        .arg(nombre);
}

// The disk that holds a file (the device of its nearest folder that is
// there), and where the user finds that disk: the outermost folder below the
// program folder that holds the file on the same disk ("data/"), or the
// file itself when it lies in the program folder or outside it.
QString LugarEnDisco(const QString& archivo, quint64& disco)
{
    const auto dispositivo = [](const QString& carpeta, quint64& numero) {
        struct stat datos {};
        if (::stat(QFile::encodeName(carpeta).constData(), &datos) != 0)
            return false;
        numero = quint64(datos.st_dev);
        return true;
    };
    QString carpeta = CarpetaExistente(archivo);
    disco = 0;
    dispositivo(carpeta, disco);
    if (!RutaDentroDeCarpeta(carpeta, CarpetaPrograma))
        return archivo;
    for (;;) {
        const QString arriba = QFileInfo(carpeta).absolutePath();
        quint64 suyo = 0;
        if (arriba == carpeta || !RutaDentroDeCarpeta(arriba, CarpetaPrograma) || !dispositivo(arriba, suyo)
            || suyo != disco)
            break;
        carpeta = arriba;
    }
    return carpeta + QLatin1Char('/');
}

// A disk found full: how many files could not be saved on it, as the user
// reads it (the place named from the program folder; one file is named).
// The place of a full disk as the user reads it: from the program folder,
// a folder ending in "/".
QString NombreLugar(const QString& lugar)
{
    return RutaEnPrograma(lugar) + (lugar.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString());
}

bool EsArchivoDeAjustes(const QString& ruta);

QString TextoDiscoLleno(const QString& lugar, const QStringList& archivos)
{
    const QString nombre = NombreLugar(lugar);
    // The program's settings hold none of a download's work: a new start
    // would not download again for them, and its close saves them again.
    if (std::all_of(archivos.cbegin(), archivos.cend(), EsArchivoDeAjustes)) {
        QStringList nombres;
        for (const QString& archivo : archivos)
            nombres << RutaEnPrograma(archivo);
        return TextoGeneral("MessageDiskFullSettings",
                            QStringLiteral("The disk that holds %1 is full: %2 could not be saved and keeps what it "
                                           "had. Make room: Dornavel saves its settings again when it closes."))
            .arg(nombre, nombres.join(QStringLiteral(", ")));
    }
    if (archivos.size() == 1)
        return TextoGeneral("MessageDiskFullOneFile",
                            QStringLiteral("The disk that holds %1 is full: %2 could not be saved and keeps what it "
                                           "had. Make room, then start Dornavel again to download: it downloads "
                                           "once per run."))
            .arg(nombre, RutaEnPrograma(archivos.first()));
    return TextoGeneral("MessageDiskFull", QStringLiteral("The disk that holds %1 is full: %2 files could not be "
                                                          "saved and keep what they had. Make room, then start "
                                                          "Dornavel again to download: it downloads once per run."))
        .arg(nombre)
        .arg(archivos.size());
}

// A save that failed in `carpeta`, a folder the program cannot write into,
// at `absoluto`: false when a folder already told holds it; else the folder
// is noted as told and is to be told now.
bool NotarCarpetaSinEscritura(const QString& carpeta, const QString& absoluto)
{
    RegistroFallos& registro = Registro();
    for (const QString& otra : std::as_const(registro.carpetasSinEscritura))
        if (absoluto.startsWith(otra))
            return false;
    registro.carpetasSinEscritura.insert(carpeta);
    return true;
}

// `enPestana`: the table's tab says it lastingly, so no message box does
// (a download's errors box still gets its line). `codigo`: the system's
// error number of a failed save when its cause is known.
void AnotarFallo(const QString& operacion, const QString& ruta, const QString& motivo, bool enPestana = false,
                 int codigo = 0)
{
    RegistroFallos& registro = Registro();
    // Both ways other reports name the file.
    if (operacion == kGuardar && registro.destino)
        registro.guardadosFallidos << ruta << RutaEnPrograma(ruta);
    if (operacion == kCargar && registro.destino)
        registro.lecturasFallidas << ruta;
    // A full disk fails many saves: while a download runs they are told in
    // one line at its end, each file counted once.
    if (operacion == kGuardar && codigo == ENOSPC && registro.destino) {
        const QString archivo = QFileInfo(ruta).absoluteFilePath();
        quint64 disco = 0;
        const QString lugar = LugarEnDisco(archivo, disco);
        RegistroFallos::DiscoLleno& lleno = registro.discosLlenos[disco];
        if (lleno.archivos.contains(archivo))
            return;
        // The disk is named by the outermost folder among its files' places
        // (a file is named only while no folder is).
        const bool carpetaNueva = lugar.endsWith(QLatin1Char('/'));
        if (lleno.lugar.isEmpty()
            || (carpetaNueva && (!lleno.lugar.endsWith(QLatin1Char('/')) || lugar.size() < lleno.lugar.size())))
            lleno.lugar = lugar;
        lleno.archivos << archivo;
        return;
    }
    QString clave = operacion + QLatin1Char('|') + ruta;
    QString texto;
    // A folder that cannot be written fails every save into it: it is told
    // once, not file by file.
    const QString carpeta = operacion == kGuardar ? CarpetaSinEscrituraDe(ruta) : QString();
    if (!carpeta.isEmpty()) {
        if (!NotarCarpetaSinEscritura(carpeta, QFileInfo(ruta).absoluteFilePath()))
            return;
        clave = operacion + QStringLiteral("|folder|") + carpeta;
        texto = TextoCarpetaSinEscritura(carpeta);
    }
    if (registro.informados.contains(clave))
        return;
    registro.informados.insert(clave);
    if (texto.isEmpty())
        texto = TextoFallo(operacion, ruta, motivo);
    if (registro.destino) {
        registro.destino(texto);
        return;
    }
    if (enPestana)
        return;
    if (registro.inmediato)
        MostrarError(texto);
    else
        registro.pendientes << texto;
}

void OlvidarFallo(const QString& operacion, const QString& ruta)
{
    Registro().informados.remove(operacion + QLatin1Char('|') + ruta);
}


// Paths of tables and documents are taken from the program folder.
QString RutaAbsoluta(const QString& ruta)
{
    return QDir::isRelativePath(ruta) ? CarpetaPrograma + ruta : ruta;
}

// The file of that path, its name compared without regard to letter case;
// empty when there is none.
QString BuscarArchivo(const QString& ruta)
{
    if (QFileInfo::exists(ruta))
        return ruta;
    const QFileInfo info(ruta);
    const QDir carpeta(info.path());
    const QStringList nombres = carpeta.entryList(QDir::Files | QDir::Hidden);
    for (const QString& nombre : nombres)
        if (nombre.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return carpeta.filePath(nombre);
    return QString();
}

QString TextoFecha(const QDate& fecha)
{
    return NormalDateHattrick(QDateTime(fecha, QTime(0, 0)));
}

// Every cell emptied and one row left.
void VaciarGrid(TIxoStringGrid& grid)
{
    grid.SetRowCount(1);
    for (int c = 0; c < grid.ColCount(); ++c)
        grid.SetCells(c, 0, QString());
}

// Writes the texts into the last row and adds a row, so the grid keeps an
// empty last row.
void AnadirFila(TIxoStringGrid& grid, const QStringList& textos)
{
    const int fila = grid.RowCount() - 1;
    for (int c = 0; c < textos.size(); ++c)
        grid.SetCells(c, fila, textos[c]);
    grid.SetRowCount(fila + 2);
}

bool CargarDimensionada(TIxoStringGrid& grid, const QString& ruta, bool avisoEnPestana)
{
    const QString archivo = RutaAbsoluta(ruta);
    // Only a file that is there can be named by its tab's notice.
    const bool enPestana = avisoEnPestana && QFileInfo::exists(archivo);
    try {
        grid.CargarDimensionado(archivo);
        OlvidarFallo(kCargar, archivo);
        return true;
    } catch (const Exception& e) {
        // A missing file leaves the grid as it was; surplus lines leave the
        // complete rows loaded.
        AnotarFallo(kCargar, archivo, e.Message(), enPestana);
    } catch (const std::exception& e) {
        AnotarFallo(kCargar, archivo, QString::fromUtf8(e.what()), enPestana);
    }
    return false;
}

// The academy's tables: the Youth tab names an unreadable one in its
// lasting notice, which is the report.
bool CargarTablaAcademia(TIxoStringGrid& grid, const QString& ruta)
{
    return CargarDimensionada(grid, ruta, true);
}

} // namespace

QString PaisOpciones()
{
    return Ajustes().Pais;
}

void CargarIxoStringGrid(TIxoStringGrid& grid, const QString& ruta)
{
    if (!QFileInfo(QDir(CarpetaPrograma).absoluteFilePath(ruta)).isFile())
        return;
    // The grid keeps the file's absolute path, so a later save reaches it
    // without the process's working folder being changed.
    grid.CargarDimensionado(QDir(CarpetaPrograma).absoluteFilePath(ruta));
}

TFTablas::TFTablas(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("FTablas"));
    for (TIxoStringGrid* grid : {&IxoStringGridAcademiaJugadores, &IxoStringGridAcademiaRendimiento,
                                 &IxoStringGridAcademiaOjeadores, &IxoStringGridAcademiaEntrenador,
                                 &IxoStringGridAcademiaEntrenamientoSemanas, &TablaTransferenciasCompras,
                                 &TablaClubAficionadosPartidos, &TablaPaisesIngles})
        grid->Encryption = false;
    FormCreate();
}

TFTablas::~TFTablas()
{
    EstablecerTablaPaisesIngles(nullptr);
    if (FTablas == this)
        FTablas = nullptr;
}

void TFTablas::FormCreate()
{
    CargarTablas();
    CargarMemos();
    // The store is the last form created at start: what failed to load
    // until now is told in one message.
    InformarFallosTablas();
}

void TFTablas::CargarTablas()
{
    const QString carpeta = CarpetaPrograma;
    // Each step stands alone: a missing or damaged file skips only its own
    // step, and a table that did not load completely is not saved. The
    // academy's tables are named by the Youth tab's notice.
    if (CargarTablaAcademia(IxoStringGridAcademiaJugadores, carpeta + Ruta::AcademyPlayers)) {
        TablaFilasExcesivas(IxoStringGridAcademiaJugadores, carpeta + Ruta::AcademyPlayers, 220, 48, 1);
        CumpleanosAcademiaJugadores(IxoStringGridAcademiaJugadores);
    }
    CargarTablaAcademia(IxoStringGridAcademiaRendimiento, carpeta + Ruta::AcademyOutput);
    CargarTablaAcademia(IxoStringGridAcademiaOjeadores, carpeta + Ruta::AcademyScouts);
    if (CargarTablaAcademia(IxoStringGridAcademiaEntrenador, carpeta + Ruta::AcademyTrainer))
        ActualizarSemanasEntrenamiento(IxoStringGridAcademiaEntrenador);
    CargarTablaAcademia(IxoStringGridAcademiaEntrenamientoSemanas, carpeta + Ruta::AcademyTrainingWeeks);
    // The bought players' transfers and the fans' matches are named by the
    // Team tab's notice.
    CargarTablaConAvisoEnPestana(TablaTransferenciasCompras, carpeta + Ruta::PurchasesTransfers);
    if (CargarTablaConAvisoEnPestana(TablaClubAficionadosPartidos, carpeta + Ruta::FansMatches))
        Cargadas.insert(&TablaClubAficionadosPartidos);
    CargarTablaXml(TablaPaisesIngles, carpeta + Ruta::WorldDetailsLeagues);
}

void TFTablas::CargarMemos()
{
    CargarMemo(MemoAcademiaComentarios, CarpetaPrograma + Ruta::AcademyPlayersComments);
    CargarMemo(MemoAcademiaOjeadoresOfertas, CarpetaPrograma + Ruta::AcademyScoutsOffers);
    CargarMemo(MemoAcademiaEntrenamientoComentarios, CarpetaPrograma + Ruta::AcademyTrainingComments);
}

void TFTablas::InformarFalloCarga(const QString& ruta, const QString& motivo)
{
    AnotarFallo(kCargar, RutaAbsoluta(ruta), motivo);
}

void TFTablas::InformarFalloCargaEnPestana(const QString& ruta, const QString& motivo)
{
    AnotarFallo(kCargar, RutaAbsoluta(ruta), motivo, true);
}

void TFTablas::OlvidarFalloTabla(const QString& ruta)
{
    OlvidarFallo(kCargar, RutaAbsoluta(ruta));
}

void TFTablas::InformarGuardadoRechazado(const QString& ruta)
{
    // One report per table: the failed load already said it.
    AnotarFallo(kCargar, RutaAbsoluta(ruta),
                TextoIdioma(QStringLiteral("General"), QStringLiteral("MessageTableNotSaved"),
                            QStringLiteral("The table was not read, so it is not saved over its file.")));
}


QString TFTablas::TextoGuardadoFallido(const QString& ruta, const QString& motivo)
{
    return TextoFallo(kGuardar, RutaAbsoluta(ruta), motivo);
}

QString TFTablas::TextoGuardadoFallidoUnaVez(const QString& ruta, const QString& motivo, int codigo)
{
    const QString archivo = RutaAbsoluta(ruta);
    // A full disk is told with the others it fails, while a download runs.
    if (codigo == ENOSPC && Registro().destino) {
        AnotarFallo(kGuardar, archivo, motivo, false, codigo);
        return QString();
    }
    // A folder that cannot be written is told by its own line, once: the
    // saves into it tell nothing more while it stays so.
    const QString carpeta = CarpetaSinEscrituraDe(archivo);
    if (carpeta.isEmpty())
        return TextoFallo(kGuardar, archivo, motivo);
    // A folder's own path is held by its line as the files in it are.
    if (!NotarCarpetaSinEscritura(carpeta, QDir::cleanPath(QFileInfo(archivo).absoluteFilePath()) + QLatin1Char('/')))
        return QString();
    Registro().informados.insert(kGuardar + QStringLiteral("|folder|") + carpeta);
    return TextoCarpetaSinEscritura(carpeta);
}

bool TFTablas::CargarTabla(TIxoStringGrid& grid, const QString& ruta)
{
    return CargarDimensionada(grid, ruta, false);
}

bool TFTablas::CargarTablaConAvisoEnPestana(TIxoStringGrid& grid, const QString& ruta)
{
    return CargarDimensionada(grid, ruta, true);
}

bool TFTablas::SalvarTabla(TIxoStringGrid& grid, const QString& ruta)
{
    const QString archivo = RutaAbsoluta(ruta);
    grid.Filename = archivo;
    try {
        grid.SaveToFile();
        OlvidarFallo(kGuardar, archivo);
        return true;
    } catch (const ETableNotRead&) {
        InformarGuardadoRechazado(archivo);
    } catch (const EInOutError& e) {
        AnotarFallo(kGuardar, archivo, e.Message(), false, e.Codigo());
    } catch (const Exception& e) {
        AnotarFallo(kGuardar, archivo, e.Message());
    } catch (const std::exception& e) {
        AnotarFallo(kGuardar, archivo, QString::fromUtf8(e.what()));
    }
    return false;
}

void TFTablas::EnsancharTabla(const QString& ruta, int viejas, int nuevas,
                              const std::function<void(TIxoStringGrid&)>& ajuste)
{
    TIxoStringGrid grid(viejas, 1, 0, 0);
    grid.Encryption = false;
    grid.CargarDimensionado(RutaAbsoluta(ruta));
    grid.SetColCount(nuevas);
    if (ajuste)
        ajuste(grid);
    grid.SaveToFile();
}

void TFTablas::CrearFicheroTabla(const QString& ruta, quint8 filas, quint8 columnas)
{
    try {
        // An empty plain grid of that size writes exactly the header lines
        // and one empty line per cell; a table without cells is the header
        // lines alone (a grid keeps at least one cell, whose line is cut).
        const bool vacia = filas == 0 || columnas == 0;
        TIxoStringGrid grid(vacia ? 1 : columnas, vacia ? 1 : filas, 0, 0);
        grid.Encryption = false;
        QByteArray contenido = grid.ContenidoArchivo();
        if (vacia)
            contenido.chop(2);
        GuardarArchivoSeguro(RutaAbsoluta(ruta), contenido);
    } catch (const Exception&) {
        // Nothing is reported: the caller finds no table where it asked.
    }
}

void TFTablas::CargarMemo(QStringList& memo, const QString& ruta)
{
    try {
        QString texto = TextoDesdeBytes(LeerArchivo(RutaAbsoluta(ruta)));
        texto.remove(QLatin1Char('\r'));
        if (texto.endsWith(QLatin1Char('\n')))
            texto.chop(1);
        memo = texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
    } catch (const Exception&) {
        // The memo keeps its lines.
    }
}

bool TFTablas::SalvarMemo(const QStringList& memo, const QString& ruta)
{
    QString texto;
    for (const QString& linea : memo)
        texto += linea + QLatin1String("\r\n");
    try {
        GuardarArchivoSeguro(RutaAbsoluta(ruta), texto.toUtf8());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void TFTablas::CargarTablaXml(TIxoStringGrid& grid, const QString& ruta)
{
    if (&grid != &TablaPaisesIngles)
        return;
    const QString archivo = BuscarArchivo(RutaAbsoluta(ruta));
    if (archivo.isEmpty())
        return;
    VaciarGrid(grid);
    try {
        XmlDocument documento;
        documento.LoadFromFile(archivo);
        const XmlNode ligas = documento.DocumentElement().Child(QStringLiteral("LeagueList"));
        const int n = ligas.ChildCount();
        for (int i = 0; i < n; ++i) {
            const XmlNode liga = ligas.Child(i);
            const XmlNode pais = liga.Child(QStringLiteral("Country"));
            AnadirFila(grid, {liga.Child(QStringLiteral("LeagueID")).Text(), liga.Child(QStringLiteral("LeagueName")).Text(),
                              pais.Child(QStringLiteral("CountryID")).Text(), pais.Child(QStringLiteral("CountryName")).Text(),
                              liga.Child(QStringLiteral("EnglishName")).Text()});
        }
    } catch (const std::exception&) {
        // The leagues read so far stay.
    }
    EstablecerTablaPaisesIngles(&TablaPaisesIngles);
}

void TFTablas::TablaFilasExcesivas(TIxoStringGrid& grid, const QString& ruta, int maximo, [[maybe_unused]] int columnas,
                                   [[maybe_unused]] int filas)
{
    // The working grid of the design only carries whole rows across; the
    // rows are copied as they are.
    const int total = grid.RowCount();
    if (maximo < 1 || total <= maximo)
        return;
    std::vector<std::vector<QString>> copia;
    for (int r = total - maximo; r <= total - 2; ++r)
        copia.push_back(grid.Rows(r));
    VaciarGrid(grid);
    for (const auto& fila : copia) {
        const int destino = grid.RowCount() - 1;
        for (int c = 0; c < grid.ColCount() && size_t(c) < fila.size(); ++c)
            grid.SetCells(c, destino, fila[size_t(c)]);
        grid.SetRowCount(destino + 2);
    }
    SalvarTabla(grid, ruta);
}

void TFTablas::CumpleanosAcademiaJugadores(TIxoStringGrid& grid)
{
    try {
        const QDate hoy = Hoy();
        for (int r = 0; r < grid.RowCount(); ++r) {
            const QString& celda = grid.Cells(5, r);
            if (celda.isEmpty())
                continue;
            const QDate cumpleanos = LeerFecha(celda);
            if (hoy > cumpleanos)
                grid.SetCells(5, r, TextoFecha(cumpleanos.addDays(112)));
        }
    } catch (const Exception&) {
        return; // a malformed date: nothing is saved
    }
    SalvarTabla(grid, grid.Filename);
}

void TFTablas::ActualizarSemanasEntrenamiento(TIxoStringGrid& grid)
{
    ActualizarSemanasEntrenamiento(grid, PaisOpciones());
}

void TFTablas::ActualizarSemanasEntrenamiento(TIxoStringGrid& grid, const QString& pais)
{
    try {
        OrdenarFilasPorSemana(grid, 0, false);
        if (grid.Cells(0, 0).isEmpty())
            return;
        const QString anterior = SemanaAnterior(TemporadaSemanaHattrick(pais, TextoFecha(Hoy())));
        // Every week after the newest one up to the current week, newest
        // first; each is newer than every row, so it goes to the top.
        QStringList nuevas;
        QString semana = grid.Cells(0, 0);
        while (CompararTemporadaSemana(semana, anterior) <= 0) {
            const QString siguiente = SemanaSiguiente(semana);
            if (CompararTemporadaSemana(siguiente, semana) <= 0)
                return; // the week count cannot go further: leave the table
            nuevas.prepend(siguiente);
            semana = siguiente;
        }
        if (!nuevas.isEmpty()) {
            std::vector<std::vector<QString>> filas;
            const std::vector<QString> ultima = grid.Rows(0);
            for (const QString& nueva : std::as_const(nuevas)) {
                std::vector<QString> fila(size_t(grid.ColCount()));
                fila[0] = nueva;
                for (size_t c = 1; c <= 3 && c < fila.size(); ++c)
                    fila[c] = ultima[c];
                filas.push_back(std::move(fila));
            }
            for (int r = 0; r < grid.RowCount(); ++r)
                filas.push_back(grid.Rows(r));
            grid.SetRowCount(int(filas.size()));
            for (int r = 0; r < grid.RowCount(); ++r)
                for (int c = 0; c < grid.ColCount(); ++c)
                    grid.SetCells(c, r, filas[size_t(r)][size_t(c)]);
        }
    } catch (const Exception&) {
        return; // a week that is no season-week: nothing is saved
    }
    SalvarTabla(grid, grid.Filename);
}

void TFTablas::CargarAlineacionATabla(const QString& ruta, const QString& idEquipo, TIxoStringGrid& grid)
{
    const QString archivo = RutaAbsoluta(ruta);
    if (!QFileInfo::exists(archivo))
        return;
    const QString& abierta = MinutoAbierto;
    const QString lanzador = QStringLiteral("17");
    const QString capitan = QStringLiteral("18");
    try {
        XmlDocument documento;
        documento.LoadFromFile(archivo);
        VaciarGrid(grid);
        const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
        const XmlNode titulares = equipo.Child(QStringLiteral("StartingLineup"));
        for (int i = 0, n = titulares.ChildCount(); i < n; ++i) {
            const XmlNode jugador = titulares.Child(i);
            AnadirFila(grid, {jugador.Child(QStringLiteral("PlayerID")).Text(), jugador.Child(QStringLiteral("RoleID")).Text(),
                              jugador.Child(QStringLiteral("Behaviour")).Text(), QStringLiteral("0"), abierta});
        }
        const XmlNode cambios = equipo.Child(QStringLiteral("Substitutions"));
        for (int i = 0, n = cambios.ChildCount(); i < n; ++i) {
            const XmlNode cambio = cambios.Child(i);
            if (cambio.Child(QStringLiteral("TeamID")).Text() != idEquipo)
                continue;
            const QString sale = cambio.Child(QStringLiteral("SubjectPlayerID")).Text();
            const QString entra = cambio.Child(QStringLiteral("ObjectPlayerID")).Text();
            const QString minuto = cambio.Child(QStringLiteral("MatchMinute")).Text();
            // The open period of the player taken off or changed ends.
            for (int r = 0; r < grid.RowCount(); ++r) {
                const QString& rol = grid.Cells(1, r);
                if (grid.Cells(0, r) == sale && grid.Cells(4, r) == abierta && rol != lanzador && rol != capitan) {
                    grid.SetCells(4, r, minuto);
                    break;
                }
            }
            // The player brought on starts a period in his new position.
            AnadirFila(grid, {entra, cambio.Child(QStringLiteral("NewPositionId")).Text(),
                              cambio.Child(QStringLiteral("NewPositionBehaviour")).Text(), minuto, abierta});
            // A player leaving the pitch hands on his captaincy and set pieces.
            if (sale != entra) {
                const int presentes = grid.RowCount();
                for (int r = 0; r < presentes; ++r) {
                    const QString rol = grid.Cells(1, r);
                    if (grid.Cells(0, r) == sale && grid.Cells(4, r) == abierta && (rol == lanzador || rol == capitan)) {
                        grid.SetCells(4, r, minuto);
                        AnadirFila(grid, {entra, rol, grid.Cells(2, r), minuto, abierta});
                    }
                }
            }
        }
    } catch (const std::exception&) {
        // The rows written so far stay.
    }
}

bool TFTablas::TransformarFicheroJugadores(const QString& ruta)
{
    const QString archivo = RutaAbsoluta(ruta);
    if (!QFileInfo::exists(archivo))
        return true;
    try {
        XmlDocument documento;
        documento.LoadFromFile(archivo);
        const XmlNode raiz = documento.DocumentElement();
        if (raiz.Child(QStringLiteral("Version")).Text() == QLatin1String("1.4"))
            return true;
        const XmlNode lista = raiz.Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
        for (int i = 0, n = lista.ChildCount(); i < n; ++i) {
            XmlNode jugador = lista.Child(i);
            QString nombre = jugador.Child(QStringLiteral("FirstName")).Text() + QLatin1Char(' ');
            const QString apodo = jugador.Child(QStringLiteral("NickName")).Text();
            if (!apodo.isEmpty())
                nombre += apodo + QLatin1Char(' ');
            nombre += jugador.Child(QStringLiteral("LastName")).Text();
            jugador.AddChild(QStringLiteral("PlayerName")).SetText(nombre);
        }
        documento.SaveToFile(archivo);
        return true;
    } catch (const std::exception&) {
        // The document stays as it was on disk.
    }
    return false;
}

void TFTablas::InformarFallosTablas()
{
    RegistroFallos& registro = Registro();
    registro.inmediato = true;
    if (registro.pendientes.isEmpty())
        return;
    const QString texto = registro.pendientes.join(QLatin1Char('\n'));
    registro.pendientes.clear();
    MostrarError(texto);
}

void TFTablas::ReiniciarFallosTablas()
{
    RegistroFallos& registro = Registro();
    registro.pendientes.clear();
    registro.informados.clear();
    registro.informadosAntes.clear();
    registro.guardadosFallidos.clear();
    registro.sinReparar.clear();
    registro.carpetasSinEscritura.clear();
    registro.discosLlenos.clear();
    registro.lecturasFallidas.clear();
    registro.inmediato = false;
}

namespace {

// How often each line stands in a file's contents.
QHash<QByteArray, int> LineasDe(const QByteArray& datos)
{
    QHash<QByteArray, int> lineas;
    for (const QByteArray& linea : datos.split('\n')) {
        QByteArray sinRetorno = linea;
        if (sinRetorno.endsWith('\r'))
            sinRetorno.chop(1);
        ++lineas[sinRetorno];
    }
    return lineas;
}

// A save seen while a download runs. A failed one leaves its file to
// mend; a later save of that file mends it when it holds every line the
// failed ones were to hold (a table saved again from the same rows, with
// more or not), not when it was written from another copy that lacks them.
void SeguirGuardado(const QString& ruta, const QByteArray& datos, bool escrito)
{
    RegistroFallos& registro = Registro();
    const QString archivo = QFileInfo(ruta).absoluteFilePath();
    if (!escrito) {
        QHash<QByteArray, int>& pendientes = registro.sinReparar[archivo];
        const QHash<QByteArray, int> lineas = LineasDe(datos);
        for (auto l = lineas.cbegin(); l != lineas.cend(); ++l)
            pendientes[l.key()] = std::max(pendientes.value(l.key()), l.value());
        return;
    }
    // The folder takes saves again: a later failure there is told anew.
    for (auto c = registro.carpetasSinEscritura.begin(); c != registro.carpetasSinEscritura.end();) {
        if (archivo.startsWith(*c)) {
            registro.informados.remove(kGuardar + QStringLiteral("|folder|") + *c);
            c = registro.carpetasSinEscritura.erase(c);
        } else {
            ++c;
        }
    }
    const auto pendiente = registro.sinReparar.constFind(archivo);
    if (pendiente == registro.sinReparar.cend())
        return;
    const QHash<QByteArray, int> escritas = LineasDe(datos);
    for (auto l = pendiente->cbegin(); l != pendiente->cend(); ++l)
        if (escritas.value(l.key()) < l.value())
            return;
    registro.sinReparar.remove(archivo);
}

// The program's settings: no download's work is in them. Nor is any in the
// notes of the weeks beside the tables: a note that could not be written
// leaves no week to redo.
bool EsArchivoDeAjustes(const QString& ruta)
{
    const QString relativo = RutaEnPrograma(ruta);
    return relativo == Ruta::IniPrograma || relativo == Ruta::ProxyConfig || relativo == Ruta::NotasSemanas;
}

} // namespace

void TFTablas::DesviarFallosTablas(TDestinoFallosTablas destino, TDestinoFallosTablas detalle)
{
    RegistroFallos& registro = Registro();
    // Each download tells its own failures, once each, also those told
    // before it (by a box or a tab's notice); afterwards, what was told
    // before or during it is not told again.
    if (destino && !registro.destino) {
        registro.informadosAntes = std::exchange(registro.informados, {});
        registro.guardadosFallidos.clear();
        registro.sinReparar.clear();
        registro.carpetasSinEscritura.clear();
        registro.discosLlenos.clear();
        registro.lecturasFallidas.clear();
    } else if (!destino && registro.destino) {
        // A full disk met after the download's end line is told all the same.
        InformarDiscosLlenos();
        registro.informados.unite(std::exchange(registro.informadosAntes, {}));
        registro.guardadosFallidos.clear();
        registro.sinReparar.clear();
        registro.carpetasSinEscritura.clear();
        registro.lecturasFallidas.clear();
    }
    registro.detalle = destino ? std::move(detalle) : TDestinoFallosTablas();
    // Every failed save is told, also one whose caller goes on without a
    // word or would open a box of its own; and every save is followed, so
    // the end of the download knows which failures a later save mended.
    if (destino) {
        InstalarAvisoGuardadoFallido([](const QString& ruta, const QString& motivo, int codigo) {
            AnotarFallo(kGuardar, RutaAbsoluta(ruta), motivo, false, codigo);
        });
        InstalarSeguimientoGuardados(SeguirGuardado);
    } else {
        InstalarAvisoGuardadoFallido({});
        InstalarSeguimientoGuardados({});
    }
    registro.destino = std::move(destino);
}

bool TFTablas::HuboGuardadosFallidos()
{
    const auto& sinReparar = Registro().sinReparar;
    return std::any_of(sinReparar.keyBegin(), sinReparar.keyEnd(),
                       [](const QString& ruta) { return !EsArchivoDeAjustes(ruta); });
}

bool TFTablas::FalloGuardadoDe(bool soloTablas)
{
    const QSet<QString>& fallidos = Registro().guardadosFallidos;
    return std::any_of(fallidos.cbegin(), fallidos.cend(), [soloTablas](const QString& ruta) {
        return !EsArchivoDeAjustes(ruta) && (!soloTablas || ruta.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive));
    });
}

bool TFTablas::HuboTablasNoLeidas()
{
    return !Registro().lecturasFallidas.isEmpty();
}

void TFTablas::AnotarTablaNoLeida(const QString& ruta)
{
    RegistroFallos& registro = Registro();
    if (registro.destino)
        registro.lecturasFallidas << RutaAbsoluta(ruta);
}

void TFTablas::InformarDiscosLlenos()
{
    const TDestinoFallosTablas destino = Registro().destino;
    for (const QString& linea : TomarDiscosLlenos())
        destino(linea);
}

namespace {

// The disks found full since the last call, each file they kept from being
// saved named to the progress log; nothing while no destination is
// installed.
QList<RegistroFallos::DiscoLleno> TomarDiscos()
{
    RegistroFallos& registro = Registro();
    const auto discos = std::exchange(registro.discosLlenos, {});
    if (!registro.destino)
        return {};
    for (const RegistroFallos::DiscoLleno& lleno : discos)
        if (registro.detalle)
            for (const QString& archivo : lleno.archivos)
                registro.detalle(TextoGeneral("MessageFileNotSavedDiskFull",
                                              QStringLiteral("Not saved, the disk is full: %1"))
                                     .arg(RutaEnPrograma(archivo)));
    return discos.values();
}

} // namespace

QStringList TFTablas::TomarDiscosLlenos()
{
    QStringList lineas;
    for (const RegistroFallos::DiscoLleno& lleno : TomarDiscos())
        lineas << TextoDiscoLleno(lleno.lugar, lleno.archivos);
    return lineas;
}

QStringList TFTablas::TomarLugaresDiscosLlenos()
{
    QStringList lugares;
    for (const RegistroFallos::DiscoLleno& lleno : TomarDiscos())
        lugares << NombreLugar(lleno.lugar);
    return lugares;
}

QStringList TFTablas::AjustesNoGuardados()
{
    QStringList ajustes;
    const auto& sinReparar = Registro().sinReparar;
    for (auto r = sinReparar.keyBegin(); r != sinReparar.keyEnd(); ++r)
        if (EsArchivoDeAjustes(*r))
            ajustes << RutaEnPrograma(*r);
    ajustes.sort();
    return ajustes;
}

QString TFTablas::FallosArchivoEnIdioma(const QString& texto)
{
    // As the file system's failures are raised below the language files:
    // 'Cannot open file "<path>". <reason>'.
    static const QRegularExpression kFallo(
        QStringLiteral("Cannot (open|read|create|write) file \"([^\"]*)\"\\.( [^;\\r\\n]*)?"));
    QString resultado;
    qsizetype desde = 0;
    QRegularExpressionMatchIterator fallos = kFallo.globalMatch(texto);
    while (fallos.hasNext()) {
        const QRegularExpressionMatch fallo = fallos.next();
        resultado += texto.mid(desde, fallo.capturedStart() - desde);
        const QString operacion = fallo.captured(1);
        const QString ruta = fallo.captured(2);
        if (operacion == QLatin1String("open") || operacion == QLatin1String("read"))
            resultado += TextoLectura(ruta);
        else
            resultado += TextoGeneral("MessageFileNotWrittenNamed",
                                      QStringLiteral("The file %1 could not be written (the disk may be full or the "
                                                     "folder read-only); the previous file is kept."))
                             .arg(RutaEnPrograma(ruta));
        desde = fallo.capturedEnd();
    }
    resultado += texto.mid(desde);
    return CarpetaPrograma.isEmpty() ? resultado : resultado.replace(CarpetaPrograma, QString());
}

QString TFTablas::TextoLecturaFallida(const QString& ruta)
{
    return TextoLectura(ruta);
}

QString TFTablas::TextoErrorRutina(const QString& rutina)
{
    return TextoErrorRutina(rutina, MensajeExcepcionActual());
}

QString TFTablas::TextoErrorRutina(const QString& rutina, const QString& causa)
{
    const QString texto = causa.trimmed().isEmpty()
                              ? TextoGeneral("MessageUnknownCause", QStringLiteral("The cause is not known."))
                              : FallosArchivoEnIdioma(causa);
    return QStringLiteral("Error. ") + rutina + QStringLiteral(". ") + texto;
}

bool TFTablas::NombraGuardadoFallido(const QString& texto)
{
    for (const QString& ruta : std::as_const(Registro().guardadosFallidos))
        if (texto.contains(ruta))
            return true;
    return false;
}

bool TFTablas::TablaNoLeida(const TIxoStringGrid& grid, const QString& relativo)
{
    return grid.CargaFallida() && (grid.RetieneTabla() || QFileInfo::exists(CarpetaPrograma + relativo));
}
