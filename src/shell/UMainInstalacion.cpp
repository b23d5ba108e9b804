#include "UMainInstalacion.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <exception>
#include <functional>
#include <utility>

namespace {

const QString kVersion = QStringLiteral("Version");
const QString kMigracionDesde = QStringLiteral("MigracionDesde");
const QString kMigracionesHechas = QStringLiteral("MigracionesHechas");
const QString kConexion = QStringLiteral("Conexion");
const QString kPassword = QStringLiteral("Password");

// Keys this program added to sections of the design's ini, which the
// design's copy list does not name.
const std::pair<QString, QString> ClavesPropiasEnSeccionesDiseno[] = {
    {kConexion, QStringLiteral("ClaveCifrado")},
};

QString ConBarra(const QString& carpeta)
{
    QString ruta = QDir::fromNativeSeparators(carpeta);
    if (!ruta.endsWith(QLatin1Char('/')))
        ruta += QLatin1Char('/');
    return ruta;
}

// ---------------------------------------------------------------------------
// The settings the upgrade carries from the old ini into the new one, with
// the value written when the old ini lacks the key. [Version] and
// [JuvenilesPosiciones] are not carried, nor the legacy [Conexion] Password.

struct ClaveCopia {
    QString seccion;
    QString clave;
    QString porDefecto;
};

void Anadir(QList<ClaveCopia>& lista, const QString& seccion, std::initializer_list<const char*> claves,
            const QString& porDefecto)
{
    for (const char* clave : claves)
        lista.append({seccion, QString::fromLatin1(clave), porDefecto});
}

const QList<ClaveCopia>& ClavesCopia()
{
    static const QList<ClaveCopia> lista = [] {
        QList<ClaveCopia> l;
        const QString cero = QStringLiteral("0");
        const QString uno = QStringLiteral("1");
        const QString opciones = QStringLiteral("Opciones");
        Anadir(l, opciones, {"Usuario", "UsuarioID", "Team", "TeamID", "ArenaID", "YouthTeam", "YouthTeamID"}, cero);
        Anadir(l, opciones, {"LabelInicioFecha", "LabelInicioTemporada", "LabelInicioSemana"}, cero);
        Anadir(l, opciones, {"Pais", "Moneda", "FactorMoneda", "Idioma"}, cero);
        Anadir(l, opciones, {"Language", "LanguageOld"}, QStringLiteral("English"));
        Anadir(l, opciones, {"TipoCalificaciones", "IPHattrick", "MinutosAntesAlarma"}, cero);
        Anadir(l, opciones, {"Forma"}, QStringLiteral("60"));
        Anadir(l, opciones, {"Experiencia"}, QStringLiteral("50"));
        Anadir(l, opciones,
               {"Stamina", "SetPieces", "Defending", "Scoring", "CrossPass", "Playmaking", "Goaltending", "Passing",
                "DecrementWingerBack", "DecrementPlaymakingWing", "DecrementAge", "DecrementCoach",
                "DecrementAssistants", "DecrementTraining"},
               cero);
        Anadir(l, kConexion, {"RecordarPassword"}, cero);
        Anadir(l, kConexion, {"CheckBoxJugadores"}, QStringLiteral("-1"));
        Anadir(l, kConexion,
               {"CheckBoxEconomia", "CheckBoxLiga", "CheckBoxPartidos", "CheckBoxJuvenilesPartidos",
                "CheckBoxJuvenilesJugadores", "CheckBoxExJugadores", "CheckBoxEstadio", "CheckBoxRivDatosGenerales",
                "CheckBoxRivJugadores", "CheckBoxRivPartidos", "CheckBoxRivLiga", "CheckBoxRivSeleccion",
                "CheckBoxTarsimo"},
               cero);
        const QString equipo = QStringLiteral("Equipo");
        Anadir(l, equipo, {"GridAltura"}, QStringLiteral("200"));
        Anadir(l, equipo, {"DetallesPanel1"}, QStringLiteral("340"));
        Anadir(l, equipo, {"DetallesPanel2", "DetallesPanel3"}, QStringLiteral("168"));
        Anadir(l, equipo, {"FechaEntreno"}, QString());
        Anadir(l, equipo,
               {"CheckBoxNumero", "CheckBoxNacionalidad", "CheckBoxEdad", "CheckBoxEspecialidad",
                "CheckBoxMejorPosicion", "CheckBoxSemana", "CheckBoxLesion", "CheckBoxVenta",
                "CheckBoxPasadaSemana", "CheckBoxForma", "CheckBoxExperiencia", "CheckBoxCondicion",
                "CheckBoxJugadas", "CheckBoxLateral", "CheckBoxAnotacion", "CheckBoxPorteria", "CheckBoxPases",
                "CheckBoxDefensa", "CheckBoxBP", "CheckBoxFidelidad", "CheckBoxClubOrigen", "CheckBoxTSI",
                "CheckBoxSalario", "CheckBoxPrecioCompra", "CheckBoxCaracter", "CheckBoxAgresividad",
                "CheckBoxHonestidad", "CheckBoxLiderazgo", "CheckBoxEntrenador", "CheckBoxGLiga", "CheckBoxGCopa",
                "CheckBoxGAmistosos", "CheckBoxGCarrera", "CheckBoxHattricks"},
               uno);
        const QString partidos = QStringLiteral("Partidos");
        Anadir(l, partidos, {"Filtro"}, cero);
        Anadir(l, partidos,
               {"Liga2", "Copa2", "Amistosos2", "Liga3", "Copa3", "Amistosos3", "Liga4", "Copa4", "Amistosos4"},
               uno);
        Anadir(l, partidos, {"Orientacion"}, QStringLiteral("7"));
        const QString liga = QStringLiteral("Liga");
        Anadir(l, liga, {"ExcluirEntrenadores", "Formacion"}, cero);
        Anadir(l, liga, {"Inners", "DCs"}, QStringLiteral("3"));
        const QString transferencias = QStringLiteral("Transferencias");
        Anadir(l, transferencias, {"GridAltura"}, QStringLiteral("200"));
        Anadir(l, transferencias, {"FormaPorDefecto"}, cero);
        Anadir(l, transferencias,
               {"Color11", "Color12", "Color13", "Color21", "Color22", "Color23", "Color31", "Color41", "Color51",
                "Color52", "Color53", "Color61", "Color62", "Color63"},
               cero);
        const QString canteranos = QStringLiteral("Canteranos");
        Anadir(l, canteranos, {"GridAltura"}, QStringLiteral("200"));
        Anadir(l, canteranos, {"FormaPorDefecto"}, cero);
        Anadir(l, canteranos, {"Delay1"}, QStringLiteral("5"));
        Anadir(l, canteranos, {"Delay2"}, QStringLiteral("2"));
        const QString entrenamiento = QStringLiteral("Entrenamiento");
        Anadir(l, entrenamiento, {"Entrenamiento"}, cero);
        Anadir(l, entrenamiento, {"Condicion"}, QStringLiteral("5"));
        Anadir(l, entrenamiento, {"EstaSemana"}, cero);
        const QString experiencia = QStringLiteral("Experiencia");
        Anadir(l, experiencia, {"SubidaExperiencia"}, QStringLiteral("28"));
        Anadir(l, experiencia, {"Amistoso"}, QStringLiteral("1"));
        Anadir(l, experiencia, {"AmistosoInternacional"}, QStringLiteral("2"));
        Anadir(l, experiencia, {"Liga"}, QStringLiteral("10"));
        Anadir(l, experiencia, {"Calificacion", "Copa"}, QStringLiteral("20"));
        const QString juveniles = QStringLiteral("JuvenilesEntrenamiento");
        Anadir(l, juveniles, {"EntrenamientoSecundario"}, QStringLiteral("8"));
        Anadir(l, juveniles, {"PosicionSecundaria", "Amistoso"}, QStringLiteral("5"));
        for (const QString& seccion : SeccionesPesos) {
            for (const QString& clave : ClavesPesos)
                l.append({seccion, clave, cero});
            Anadir(l, seccion, {"Forma", "Experiencia"}, cero);
        }
        return l;
    }();
    return lista;
}

// ---------------------------------------------------------------------------
// Files

// A copy written safely over the destination; a private source (not
// readable by group or others) gives a private copy.
void CopiarArchivo(const QString& origen, const QString& destino)
{
    const QFile::Permissions permisos = QFileInfo(origen).permissions();
    const bool privado = !(permisos & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    GuardarArchivoSeguro(destino, LeerArchivo(origen), privado ? Privacidad::SoloPropietario : Privacidad::Normal);
}

// Replaces a file by its pristine copy. Without a pristine copy the file
// stays as it is: nothing would take its place.
void Reemplazar(const QString& carpeta, const QString& pristino, const QString& destino,
                Privacidad privacidad = Privacidad::Normal)
{
    const QString origen = carpeta + pristino;
    if (!QFileInfo::exists(origen))
        return;
    GuardarArchivoSeguro(carpeta + destino, LeerArchivo(origen), privacidad);
}

void ReemplazarDatos(const QString& carpeta, QLatin1StringView archivo)
{
    // archivo is "data/<name>"; its pristine copy is "_install/data/<name>".
    const QString nombre = QString(archivo).mid(Ruta::Data.size());
    Reemplazar(carpeta, Ruta::InstalarData + nombre, archivo);
}

// Tables a migration found missing in this run, said once at its end.
QStringList& TablasAusentes()
{
    static QStringList ausentes;
    return ausentes;
}

// A plain table read with its old column count ((lines - 4) div columns
// rows), given its new columns (empty, at the right), adjusted and saved.
// A table that is not there has nothing to convert: its pristine copy, in
// the new layout, arrives with the missing-file step. A weekly table whose
// file is not whole is not converted either (the load raises): the file is
// left as it is and the migration is tried again at the next start.
void Ensanchar(const QString& carpeta, QLatin1StringView archivo, int viejas, int nuevas,
               const std::function<void(TIxoStringGrid&)>& ajuste = {})
{
    const QString ruta = carpeta + archivo;
    if (!QFileInfo::exists(ruta)) {
        TablasAusentes() << QString(archivo);
        return;
    }
    TFTablas::EnsancharTabla(ruta, viejas, nuevas, ajuste);
}

// ---------------------------------------------------------------------------
// The data migrations

void MigrarTransfers(const QString& carpeta)
{
    // The player id moves from column 23 to the new column 29.
    Ensanchar(carpeta, Ruta::Transfers, 24, 30, [](TIxoStringGrid& grid) {
        grid.SetCells(23, 0, QString());
        for (int r = 1; r < grid.RowCount(); ++r) {
            grid.SetCells(29, r, grid.Cells(23, r));
            grid.SetCells(23, r, QString());
        }
    });
}

void ConvertirTrainingWeek(const QString& carpeta)
{
    // Columns 3, 4 and 5 held the primary-training, level-up and
    // secondary-training marks; they become the primary minutes, the
    // secondary minutes and the level-up mark.
    const QString si = TextoIdioma(QStringLiteral("General"), QStringLiteral("YES"), QStringLiteral("SÍ"));
    const QString no = TextoIdioma(QStringLiteral("General"), QStringLiteral("NO"), QStringLiteral("NO"));
    Ensanchar(carpeta, Ruta::TrainingWeek, 6, 7, [&si, &no](TIxoStringGrid& grid) {
        const QString noventa = QStringLiteral("90");
        const QString nada = QStringLiteral(" 0");
        for (int r = 1; r <= grid.RowCount() - 2; ++r) {
            grid.SetCells(6, r, grid.Cells(4, r));
            if (grid.Cells(5, r) != no) {
                grid.SetCells(3, r, nada);
                grid.SetCells(4, r, noventa);
            } else {
                grid.SetCells(4, r, nada);
            }
            grid.SetCells(3, r, grid.Cells(3, r) == si ? noventa : nada);
            grid.SetCells(5, r, grid.Cells(6, r));
        }
        grid.SetColCount(6);
    });
}

void RecargarPesos(const QString& carpeta)
{
    // The weights of the new defaults file go into the program ini, which
    // is opened for this alone; whatever was open before is put back.
    struct Restaurar {
        QString carpeta = CarpetaPrograma;
        std::unique_ptr<IniFile> ini = std::move(IniPrograma);
        ~Restaurar()
        {
            IniPrograma = std::move(ini);
            CarpetaPrograma = carpeta;
        }
    } restaurar;
    CarpetaPrograma = carpeta;
    IniPrograma = std::make_unique<IniFile>(carpeta + Ruta::IniPrograma);
    IniPrograma->SetPrivado(true);
    for (int fila = 0; fila < NumeroFilasPesos; ++fila)
        LeerFormulasPorDefecto(fila, SeccionesPesos[size_t(fila)]);
}

void AmpliarProxyConfig(const QString& carpeta)
{
    // One enciphered column; the file holds the access token: it stays
    // private.
    const QString ruta = carpeta + Ruta::ProxyConfig;
    if (!QFileInfo::exists(ruta))
        return;
    TIxoStringGrid grid(1, 1, 0, 0);
    grid.Encryption = true;
    grid.CargarDimensionado(ruta);
    grid.SetRowCount(11);
    GuardarArchivoSeguro(ruta, grid.ContenidoArchivo(), Privacidad::SoloPropietario);
}

void ReemplazarConn(const QString& carpeta)
{
    Reemplazar(carpeta, Ruta::ConnPristino, Ruta::ConnTarsimo, Privacidad::SoloPropietario);
}

struct Migracion {
    const char* codigo;
    const char* nombre;
    bool aparte; // stands alone: its failure does not end the others
    std::function<void(const QString&)> accion;
};

const std::vector<Migracion>& Migraciones()
{
    static const std::vector<Migracion> lista = {
        {"0144000", "Transfers", false, MigrarTransfers},
        {"0210000", "Defaults", false, [](const QString& c) { ReemplazarDatos(c, Ruta::Defaults); }},
        {"0210000", "EventsData", false, [](const QString& c) { ReemplazarDatos(c, Ruta::EventsData); }},
        {"0210000", "TrainingWeek", false, ConvertirTrainingWeek},
        {"0211000", "Defaults", false, [](const QString& c) { ReemplazarDatos(c, Ruta::Defaults); }},
        {"0211000", "Pesos", false, RecargarPesos},
        {"0225000", "EventsData", false, [](const QString& c) { ReemplazarDatos(c, Ruta::EventsData); }},
        {"0229000", "EventsData", false, [](const QString& c) { ReemplazarDatos(c, Ruta::EventsData); }},
        {"0229000", "Arena1", false, [](const QString& c) { Ensanchar(c, Ruta::Arena1, 20, 21); }},
        {"0229000", "Arena2", false, [](const QString& c) { Ensanchar(c, Ruta::Arena2, 20, 21); }},
        {"0300000", "ProxyConfig", false, AmpliarProxyConfig},
        {"0313000", "Conn", false, ReemplazarConn},
        {"0314000", "Conn", true, ReemplazarConn},
        {"0314000", "Players", true, [](const QString& c) { Ensanchar(c, Ruta::Players, 49, 51); }},
        {"0314000", "PlayersGroupA", true, [](const QString& c) { Ensanchar(c, Ruta::PlayersGroupA, 58, 61); }},
        {"0314000", "PlayersGroupB", true, [](const QString& c) { Ensanchar(c, Ruta::PlayersGroupB, 58, 61); }},
        {"0314000", "PlayersGroupC", true, [](const QString& c) { Ensanchar(c, Ruta::PlayersGroupC, 58, 61); }},
        {"0314000", "PlayersGroupD", true, [](const QString& c) { Ensanchar(c, Ruta::PlayersGroupD, 58, 61); }},
    };
    return lista;
}

// ---------------------------------------------------------------------------
// The record of the migrations still to run, in [Version] of the program
// ini. Each write reaches the disk at once.

QString MigracionPendiente(const QString& carpeta)
{
    return IniFile(carpeta + Ruta::IniPrograma).ReadString(kVersion, kMigracionDesde, QString());
}

void AnotarMigraciones(const QString& carpeta, const QString& desde, const QStringList& hechas)
{
    try {
        IniFile ini(carpeta + Ruta::IniPrograma, IniFile::Modo::EnMemoria);
        ini.WriteString(kVersion, kMigracionDesde, desde);
        ini.WriteString(kVersion, kMigracionesHechas, hechas.join(QLatin1Char(',')));
        ini.UpdateFile();
    } catch (const Exception&) {
        // A program folder that cannot be written: the record stays behind.
    }
}

void BorrarAnotacion(const QString& carpeta)
{
    try {
        IniFile ini(carpeta + Ruta::IniPrograma, IniFile::Modo::EnMemoria);
        ini.DeleteKey(kVersion, kMigracionDesde);
        ini.DeleteKey(kVersion, kMigracionesHechas);
        ini.UpdateFile();
    } catch (const Exception&) {
    }
}

QString Motivo(const std::exception& e)
{
    if (const auto* propia = dynamic_cast<const Exception*>(&e))
        return propia->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

bool HayInstalacionNueva(const QString& carpeta)
{
    const QString dir = ConBarra(carpeta);
    return QFileInfo::exists(dir + Ruta::IniNuevo) || !MigracionPendiente(dir).isEmpty();
}

void EjecutarInstalacion(const QString& carpeta)
{
    const QString dir = ConBarra(carpeta);
    const QString nuevo = dir + Ruta::IniNuevo;
    const QString programa = dir + Ruta::IniPrograma;
    if (QFileInfo::exists(nuevo)) {
        const QString versionNueva = IniFile(nuevo).ReadString(kVersion, kVersion, QString());
        const bool instalada = QFileInfo::exists(programa) && !versionNueva.isEmpty()
                               && IniFile(programa).ReadString(kVersion, kVersion, QString()) == versionNueva;
        if (instalada) {
            // The same version laid again: its defaults are merged already.
            QFile::remove(nuevo);
        } else {
            BackUp(dir);
            if (!Instalacion(dir).Hecha)
                return;
        }
    }
    const QString pendiente = MigracionPendiente(dir);
    if (!pendiente.isEmpty())
        CorreccionesFormCreate(dir, pendiente);
}

void BackUp(const QString& carpeta)
{
    const QString dir = ConBarra(carpeta);
    const QDir data(dir + Ruta::Data);
    if (!data.exists())
        return;
    try {
        const QString backup = dir + Ruta::Backup;
        const QDir carpetaBackup(backup);
        if (carpetaBackup.exists()) {
            const QFileInfoList viejos = carpetaBackup.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
            for (const QFileInfo& viejo : viejos)
                if (!QFile::remove(viejo.filePath()))
                    throw EInOutError(QStringLiteral("Cannot delete file \"%1\".").arg(viejo.filePath()));
        } else if (!QDir().mkpath(backup)) {
            throw EInOutError(QStringLiteral("Cannot create folder \"%1\".").arg(backup));
        }
        const QString ini = dir + Ruta::IniPrograma;
        if (QFileInfo::exists(ini)) {
            IniFile copia(ini);
            if (copia.ValueExists(kConexion, kPassword)) {
                // The legacy password is not kept anywhere.
                copia.DeleteKey(kConexion, kPassword);
                GuardarArchivoSeguro(backup + Ruta::IniPrograma, copia.Texto().toUtf8(), Privacidad::SoloPropietario);
            } else {
                GuardarArchivoSeguro(backup + Ruta::IniPrograma, LeerArchivo(ini), Privacidad::SoloPropietario);
            }
        }
        const QFileInfoList archivos = data.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& archivo : archivos)
            CopiarArchivo(archivo.filePath(), backup + archivo.fileName());
    } catch (const Exception& e) {
        MostrarError(QStringLiteral("Error. ") + e.Message());
    }
}

TResultadoInstalacion Instalacion(const QString& carpeta)
{
    const QString dir = ConBarra(carpeta);
    const QString programa = dir + Ruta::IniPrograma;
    const QString nuevo = dir + Ruta::IniNuevo;
    TResultadoInstalacion resultado;

    IniFile fusion(nuevo);
    QString hechas;
    if (QFileInfo::exists(programa)) {
        const IniFile viejo(programa);
        // Migrations an earlier upgrade left undone start from its code.
        resultado.VersionAnterior = viejo.ReadString(kVersion, kMigracionDesde, QString());
        if (resultado.VersionAnterior.isEmpty())
            resultado.VersionAnterior = viejo.ReadString(kVersion, kVersion, QString());
        else
            hechas = viejo.ReadString(kVersion, kMigracionesHechas, QString());
        for (const ClaveCopia& c : ClavesCopia())
            fusion.WriteString(c.seccion, c.clave, viejo.ReadString(c.seccion, c.clave, c.porDefecto));
        // The settings this program added to the design's ini (the service
        // settings of [CHPP] and [Web], the cipher's key, any section of its
        // own) are the user's: an upgrade keeps every one.
        QSet<QString> seccionesDiseno{kVersion, QStringLiteral("JuvenilesPosiciones")};
        for (const ClaveCopia& c : ClavesCopia())
            seccionesDiseno.insert(c.seccion);
        for (const QString& seccion : viejo.ReadSections()) {
            if (seccionesDiseno.contains(seccion))
                continue;
            for (const QString& clave : viejo.ReadSection(seccion))
                fusion.WriteString(seccion, clave, viejo.ReadString(seccion, clave, QString()));
        }
        for (const auto& [seccion, clave] : ClavesPropiasEnSeccionesDiseno)
            if (viejo.ValueExists(seccion, clave))
                fusion.WriteString(seccion, clave, viejo.ReadString(seccion, clave, QString()));
    }
    fusion.DeleteKey(kConexion, kPassword);
    fusion.DeleteKey(kVersion, kMigracionDesde);
    fusion.DeleteKey(kVersion, kMigracionesHechas);
    if (!resultado.VersionAnterior.isEmpty()) {
        fusion.WriteString(kVersion, kMigracionDesde, resultado.VersionAnterior);
        fusion.WriteString(kVersion, kMigracionesHechas, hechas);
    }

    // The merged ini takes the old one's place in one step; until then the
    // old ini and the new default ini stay as they were.
    try {
        GuardarArchivoSeguro(programa, fusion.Texto().toUtf8(), Privacidad::SoloPropietario);
    } catch (const Exception& e) {
        MostrarError(QStringLiteral("Error. ") + e.Message());
        return resultado;
    }
    resultado.Hecha = true;
    QFile::remove(nuevo);

    if (!QDir(dir + Ruta::Data).exists()) {
        if (!QDir().mkpath(dir + Ruta::Xml))
            MostrarError(QStringLiteral("Error. Directories creation"));
    }
    try {
        GuardarArchivoSeguro(dir + Ruta::VersionDatos, LeerArchivo(dir + Ruta::VersionDatosPristino));
    } catch (const Exception&) {
        // Without a pristine version file the data version stays as it was.
    }
    return resultado;
}

bool CorreccionesFormCreate(const QString& carpeta, const QString& versionAnterior)
{
    if (versionAnterior.isEmpty())
        return true;
    const QString dir = ConBarra(carpeta);
    QStringList hechas;
    {
        const IniFile ini(dir + Ruta::IniPrograma);
        if (ini.ReadString(kVersion, kMigracionDesde, QString()) == versionAnterior)
            hechas = ini.ReadString(kVersion, kMigracionesHechas, QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    AnotarMigraciones(dir, versionAnterior, hechas);

    QStringList errores;
    TablasAusentes().clear();
    for (const Migracion& m : Migraciones()) {
        const QString codigo = QString::fromLatin1(m.codigo);
        if (versionAnterior.compare(codigo) >= 0)
            continue;
        const QString nombre = codigo + QLatin1Char('/') + QString::fromLatin1(m.nombre);
        if (hechas.contains(nombre))
            continue;
        try {
            m.accion(dir);
            hechas << nombre;
            AnotarMigraciones(dir, versionAnterior, hechas);
        } catch (const std::exception& e) {
            if (m.aparte) {
                // The design ignores the failure of a step that stands
                // alone: it counts as done, never retried nor reported again.
                hechas << nombre;
                AnotarMigraciones(dir, versionAnterior, hechas);
                continue;
            }
            errores << QStringLiteral("Error. No version update. ") + Motivo(e);
            break;
        }
    }
    if (!TablasAusentes().isEmpty()) {
        // Said once: the steps that met them count as done.
        ShowMessage(QStringLiteral("These tables were missing at the upgrade and were not converted; each gets its "
                                   "pristine copy: ")
                    + TablasAusentes().join(QStringLiteral(", ")));
        TablasAusentes().clear();
    }
    if (!errores.isEmpty()) {
        MostrarError(errores.join(QLatin1Char('\n')));
        return false;
    }
    BorrarAnotacion(dir);
    return true;
}
