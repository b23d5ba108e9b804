// What the errors box tells at the end of a download, in a Spanish program:
// that the week is incomplete only when the download left work to redo (not
// for the program's settings, not for a save that a later save of the same
// file mended); a file a step could not read named from the program folder
// in the program's language; one line per failure, also for the transfers
// step; one line for a data folder that turns read-only, and one for a disk
// that fills (its files each named in the progress log); an end line that
// says what kept the week; and never a routine's name without its cause.

#include "ApoyoConexion.h"
#include "PruebaDescarga.h"
#include "support/FormulariosDescarga.h"

#include "connection/UConexion.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/GridView.h"
#include "platform/FileNames.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "squad/UEquipo.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

// A disk that misbehaves for chosen files and folders. While set:
// - a rename or link onto a path ending in "/" + g_falla fails with an I/O
//   error, the next g_vecesFalla times (every time while it is -1), as a
//   failing disk makes a safe save fail at its last step;
// - once a rename onto a path ending in "/" + g_soloLecturaTras has
//   succeeded, the folder g_soloLectura (absolute, with its trailing "/")
//   is read-only from then on: renames and links into it fail and it and
//   everything in it refuse writing, as a file system remounted read-only
//   does. g_fallidos counts what failed.
static QByteArray g_falla;
static int g_vecesFalla = 0;
static int g_fallidos = 0;
static QByteArray g_soloLectura;
static QByteArray g_soloLecturaTras;
static bool g_soloLecturaActiva = false;
// - once a rename onto a path ending in "/" + g_llenoTras has succeeded, the
//   disk of the folder g_lleno (absolute, with its trailing "/") is full:
//   every write into a file in it fails with ENOSPC, as a full disk refuses
//   a save's temporary copy. g_sinEspacio counts the refused writes.
static QByteArray g_lleno;
static QByteArray g_llenoTras;
static bool g_llenoActivo = false;
static int g_sinEspacio = 0;

namespace {

bool EnSoloLectura(const char* ruta)
{
    if (!g_soloLecturaActiva || !ruta)
        return false;
    const QByteArray camino(ruta);
    return camino.startsWith(g_soloLectura) || camino + '/' == g_soloLectura;
}

// Whether the save that puts a finished file onto that path fails; it sets
// errno.
bool GuardadoFalla(const char* hacia)
{
    if (EnSoloLectura(hacia)) {
        ++g_fallidos;
        errno = EROFS;
        return true;
    }
    if (!g_falla.isEmpty() && g_vecesFalla != 0 && hacia && QByteArray(hacia).endsWith('/' + g_falla)) {
        if (g_vecesFalla > 0)
            --g_vecesFalla;
        ++g_fallidos;
        errno = EIO;
        return true;
    }
    return false;
}

// Whether a file open under that descriptor lies on the full disk.
bool EnDiscoLleno(int descriptor)
{
    if (!g_llenoActivo || g_lleno.isEmpty())
        return false;
    char enlace[64];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", descriptor);
    char ruta[4096];
    const ssize_t largo = ::readlink(enlace, ruta, sizeof ruta - 1);
    return largo > 0 && QByteArray(ruta, qsizetype(largo)).startsWith(g_lleno);
}

} // namespace

extern "C" int rename(const char* desde, const char* hacia)
{
    using Renombrar = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Renombrar>(dlsym(RTLD_NEXT, "rename"));
    if (GuardadoFalla(hacia))
        return -1;
    const int resultado = real(desde, hacia);
    if (resultado == 0 && !g_soloLecturaTras.isEmpty() && hacia
        && QByteArray(hacia).endsWith('/' + g_soloLecturaTras))
        g_soloLecturaActiva = true;
    if (resultado == 0 && !g_llenoTras.isEmpty() && hacia && QByteArray(hacia).endsWith('/' + g_llenoTras))
        g_llenoActivo = true;
    return resultado;
}

extern "C" ssize_t write(int descriptor, const void* datos, size_t cuantos)
{
    using Escribir = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Escribir>(dlsym(RTLD_NEXT, "write"));
    if (cuantos > 0 && EnDiscoLleno(descriptor)) {
        ++g_sinEspacio;
        errno = ENOSPC;
        return -1;
    }
    return real(descriptor, datos, cuantos);
}

// A new file's save links its finished copy onto its name.
extern "C" int linkat(int dirDesde, const char* desde, int dirHacia, const char* hacia, int opciones)
{
    using Enlazar = int (*)(int, const char*, int, const char*, int);
    static const auto real = reinterpret_cast<Enlazar>(dlsym(RTLD_NEXT, "linkat"));
    if (GuardadoFalla(hacia))
        return -1;
    return real(dirDesde, desde, dirHacia, hacia, opciones);
}

extern "C" int access(const char* ruta, int modo)
{
    using Acceso = int (*)(const char*, int);
    static const auto real = reinterpret_cast<Acceso>(dlsym(RTLD_NEXT, "access"));
    if ((modo & W_OK) && EnSoloLectura(ruta) && real(ruta, F_OK) == 0) {
        ++g_fallidos;
        errno = EROFS;
        return -1;
    }
    return real(ruta, modo);
}

namespace {

const QByteArray kAjustes = conexion::kAjustesDemoTodosLosPasos + "[Canteranos]\r\nDelay1=0\r\nDelay2=0\r\n";

// The end lines in the Spanish language file.
const QString kSemanaIncompleta = QStringLiteral(
    "No se pudieron guardar algunas tablas, as\u00ed que la descarga de esta semana ha quedado incompleta. La "
    "pr\u00f3xima descarga la completar\u00e1.");
// The failed file is named by its own line only.
const QString kAjustesNoGuardados = QStringLiteral(
    "La descarga de esta semana est\u00e1 completa; lo \u00fanico que no se pudo guardar son los ajustes (v\u00e9ase "
    "arriba).");
// Only a document could not be saved.
const QString kDocumentosNoGuardados = QStringLiteral(
    "No se pudieron guardar algunos documentos, as\u00ed que la descarga de esta semana ha quedado incompleta. La "
    "pr\u00f3xima descarga la completar\u00e1.");
const QString kNoEscrito = QStringLiteral(
    "No se pudo escribir el fichero (puede que el disco est\u00e9 lleno o que la carpeta sea de solo lectura); se "
    "conserva el fichero anterior.");

QStringList Lineas(const QPlainTextEdit* memo)
{
    const QString texto = memo->toPlainText();
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

std::string Texto(const QStringList& lineas)
{
    return lineas.join(QLatin1Char('\n')).toStdString();
}

class FinDescarga : public conexion::PruebaDescarga {
protected:
    FinDescarga() : PruebaDescarga(kAjustes) {}

    void PrepararIdioma() override { carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng")); }

    void SetUp() override
    {
        PruebaDescarga::SetUp();
        if (IsSkipped())
            return;
        IniFile ini(carpeta.Archivo(QStringLiteral("Dornavel.ini")));
        ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QStringLiteral("Espa\u00f1ol"));
        ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("LanguageOld"), QStringLiteral("Espa\u00f1ol"));
        ini.UpdateFile();
        g_fallidos = 0;
    }
    void TearDown() override
    {
        g_falla.clear();
        g_vecesFalla = 0;
        g_soloLectura.clear();
        g_soloLecturaTras.clear();
        g_soloLecturaActiva = false;
        g_lleno.clear();
        g_llenoTras.clear();
        g_llenoActivo = false;
        g_sinEspacio = 0;
        PruebaDescarga::TearDown();
    }

    // The first week downloaded cleanly, then the second with `preparar`
    // run on the program of that run before the download (and `antes`
    // before that run starts): its error lines.
    QStringList SegundaSemana(const std::function<void()>& preparar = {}, const std::function<void()>& antes = {})
    {
        {
            const auto formularios = NuevaEjecucion(1);
            FConexion->BitBtnConexionClick();
            EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString()) << "the first week is clean";
        }
        if (antes)
            antes();
        const auto formularios = NuevaEjecucion(2);
        if (preparar)
            preparar();
        FConexion->BitBtnConexionClick();
        return Lineas(FConexion->MemoErrores);
    }

    void Fallar(const QString& archivo, int veces)
    {
        g_falla = archivo.toUtf8();
        g_vecesFalla = veces;
        g_fallidos = 0;
    }
};

// The download's last line says what is left for the next download, and
// only that: nothing after a clean download; the week complete when only
// the settings file failed (its own line names it, once); nothing for a
// file whose first save failed and a later save of the same download
// wrote whole (the national team's players, saved twice); the week
// incomplete for a table no later save wrote, and for one mended only
// after the club's matches step had met the failure (its new match is
// left for the next download).
struct CasoFin {
    const char* nombre;
    const char* archivo; // the file whose saves fail; none when empty
    int veces;           // how many of its saves fail; -1: every one
    const char* ultima;  // "": no end line; "incompleta"; "ajustes"; "documentos"
};

class UltimaLinea : public FinDescarga, public testing::WithParamInterface<CasoFin> {};

TEST_P(UltimaLinea, DiceSiQuedaTrabajoParaLaSiguienteDescarga)
{
    const CasoFin& caso = GetParam();
    const QString archivo = QString::fromLatin1(caso.archivo);
    const QStringList errores = SegundaSemana([&] {
        if (!archivo.isEmpty())
            Fallar(archivo, caso.veces);
    });
    if (!archivo.isEmpty()) {
        EXPECT_GE(g_fallidos, 1) << "the file was saved, and failed";
        const QString guardar = archivo.endsWith(QLatin1String(".dat"))
                                    ? QStringLiteral("Error. No se pudo guardar la tabla ")
                                    : QStringLiteral("Error. No se pudo guardar el fichero ");
        EXPECT_TRUE(errores.contains(guardar + archivo + QStringLiteral(". ") + kNoEscrito)) << Texto(errores);
        EXPECT_EQ(errores.filter(archivo).size(), 1) << Texto(errores);
    }
    const QString ultima = QString::fromLatin1(caso.ultima);
    if (ultima.isEmpty()) {
        EXPECT_EQ(errores.filter(QStringLiteral("descarga de esta semana")), QStringList()) << Texto(errores);
    } else {
        ASSERT_FALSE(errores.isEmpty());
        EXPECT_EQ(errores.last(), ultima == QLatin1String("ajustes")      ? kAjustesNoGuardados
                                  : ultima == QLatin1String("documentos") ? kDocumentosNoGuardados
                                                                          : kSemanaIncompleta);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, UltimaLinea,
                         testing::Values(CasoFin{"NadaQueRehacer", "", 0, ""},
                                         CasoFin{"IniDelPrograma", "Dornavel.ini", -1, "ajustes"},
                                         CasoFin{"ArchivoDelProxy", "data/ProxyConfig.dat", -1, "ajustes"},
                                         CasoFin{"ReparadaDespues", "data/Xml/NationalTeam/NTPlayers.xml", 1, ""},
                                         CasoFin{"ReparadaTrasRetenerPartidos", "data/Players.dat", 1, "incompleta"},
                                         CasoFin{"TablaSinGuardar", "data/Economy.dat", -1, "incompleta"},
                                         CasoFin{"SoloUnDocumentoSinGuardar", "data/Xml/arena.xml", -1, "documentos"}),
                         [](const testing::TestParamInfo<CasoFin>& caso) { return std::string(caso.param.nombre); });

// The transfers step saves the sales table on its way and its own document
// at its end: a save that fails is one line, the store's, not that line and
// another of the step's own.
class GuardadoDeTraspasos : public FinDescarga, public testing::WithParamInterface<const char*> {};

TEST_P(GuardadoDeTraspasos, FallidoEsUnaLinea)
{
    const QString archivo = QString::fromLatin1(GetParam());
    const QStringList errores = SegundaSemana([&] {
        FConexion->CheckBoxTransferencias->setChecked(true);
        Fallar(archivo, -1);
    });
    EXPECT_GE(g_fallidos, 1);
    EXPECT_EQ(errores.filter(QStringLiteral("BajarTransferencias")), QStringList()) << Texto(errores);
    EXPECT_EQ(errores.filter(archivo).size(), 1) << Texto(errores);
}

INSTANTIATE_TEST_SUITE_P(Archivos, GuardadoDeTraspasos, testing::Values("data/Sales.dat", "data/Xml/transfersLong.xml"));

// A stored file a step reads cannot be read (a folder stands in its place
// from the start of the run):
// the step's line names it from the program folder, in the program's
// language, never by its full path with the file system's English words.
struct CasoLectura {
    const char* archivo;
    const char* linea;
};

class LecturaFallida : public FinDescarga, public testing::WithParamInterface<CasoLectura> {};

TEST_P(LecturaFallida, SeNombraComoLosGuardados)
{
    const QString archivo = QString::fromLatin1(GetParam().archivo);
    const QStringList errores = SegundaSemana({}, [&] {
        ASSERT_TRUE(QFile::remove(carpeta.Archivo(archivo)));
        ASSERT_TRUE(QDir().mkpath(carpeta.Archivo(archivo)));
    });
    EXPECT_EQ(errores.filter(QString::fromUtf8(GetParam().linea)).size(), 1) << Texto(errores);
    EXPECT_EQ(errores.filter(carpeta.Ruta()), QStringList()) << "no absolute path";
}

INSTANTIATE_TEST_SUITE_P(
    Archivos, LecturaFallida,
    // The youth players' document: the new one cannot be stored over the
    // folder, which that save's line names.
    testing::Values(CasoLectura{"data/Xml/900301/playersYouth.xml",
                                "Error. No se pudo guardar el fichero data/Xml/900301/playersYouth.xml. No se pudo "
                                "escribir el fichero (puede que el disco esté lleno o que la carpeta sea de solo "
                                "lectura); se conserva el fichero anterior."},
                    // A weekly table: the line that says the week waits for it.
                    CasoLectura{"data/Players.dat",
                                "(data/Players.dat: No se pudo leer el fichero data/Players.dat.)"}));

// The data folder turns read-only halfway through the download (after the
// players document is stored): one line says so, naming the folder, instead
// of a line for every file the download could not save there; the end line
// says the week is incomplete. Nothing else is told about data/ files.
TEST_F(FinDescarga, UnaCarpetaDeDatosDeSoloLecturaEsUnaLinea)
{
    const QStringList errores = SegundaSemana([this] {
        g_soloLectura = QDir(carpeta.Archivo(QStringLiteral("data"))).absolutePath().toUtf8() + '/';
        g_soloLecturaTras = "data/Xml/players.xml";
    });
    EXPECT_TRUE(g_soloLecturaActiva);
    EXPECT_GE(g_fallidos, 10) << "many saves failed";
    const QString carpetaLinea = QString::fromUtf8(
        "Error. No se puede escribir en la carpeta data/ (es de solo lectura, o no tiene permiso para escribir en "
        "ella): sus ficheros conservan lo que tenían, y no se guarda nada más en ella mientras siga así.");
    EXPECT_EQ(errores, (QStringList{carpetaLinea, kSemanaIncompleta})) << Texto(errores);
}

// A routine that fails shows its cause with its name: the Connection tab's
// panel of a new youth player, whose pace is kept in the program's ini,
// with that ini unwritable.
TEST_F(FinDescarga, UnaRutinaFallidaDiceSuCausa)
{
    const auto formularios = NuevaEjecucion(1);
    ASSERT_FALSE(IdEquipo.isEmpty());
    mensajes.textos.clear();
    Fallar(QStringLiteral("Dornavel.ini"), -1);
    FConexion->MostrarPanelCanterano();
    EXPECT_GE(g_fallidos, 1);
    EXPECT_EQ(mensajes.textos,
              QStringList{QStringLiteral("Error. MostrarPanelCanterano. No se pudo escribir el fichero Dornavel.ini "
                                         "(puede que el disco esté lleno o que la carpeta sea de solo lectura); "
                                         "se conserva el fichero anterior.")});
}

// The disk that holds the data folder fills halfway through the download
// (after the players document is stored): one Errors line says so, with
// the number of files that could not be saved, then the end line; each of
// those files is named once in the progress log, so they can be counted.
// Nothing else names a data/ file. In the program's language, either one
// (as the end line below for a table that could not be read).
struct CasoIdioma {
    const char* archivo; // the language file
    const char* idioma;  // its name in the settings
    const char* linea;   // the disk's line, %1 the files
    const char* archivoNoGuardado; // the progress log's line of a file, %1 it
    const char* fin;
    const char* noLeidas; // the end line for a table that could not be read, %1 the week
};

class FinEnIdioma : public FinDescarga, public testing::WithParamInterface<CasoIdioma> {
protected:
    void PrepararIdioma() override { carpeta.UsarIdiomaDistribuido(QString::fromLatin1(GetParam().archivo)); }
    void SetUp() override
    {
        FinDescarga::SetUp();
        if (IsSkipped())
            return;
        IniFile ini(carpeta.Archivo(QStringLiteral("Dornavel.ini")));
        for (const char* clave : {"Language", "LanguageOld"})
            ini.WriteString(QStringLiteral("Opciones"), QLatin1String(clave), QString::fromUtf8(GetParam().idioma));
        ini.UpdateFile();
    }
};

TEST_P(FinEnIdioma, UnDiscoLlenoEsUnaLineaConSusArchivosContados)
{
    const CasoIdioma& caso = GetParam();
    QStringList progreso;
    QStringList errores;
    {
        const auto formularios = NuevaEjecucion(1);
        FConexion->BitBtnConexionClick();
        ASSERT_EQ(FConexion->MemoErrores->toPlainText(), QString()) << "the first week is clean";
    }
    {
        const auto formularios = NuevaEjecucion(2);
        g_lleno = QDir(carpeta.Archivo(QStringLiteral("data"))).absolutePath().toUtf8() + '/';
        g_llenoTras = "data/Xml/players.xml";
        FConexion->BitBtnConexionClick();
        errores = Lineas(FConexion->MemoErrores);
        progreso = Lineas(FConexion->MemoConexion);
    }
    EXPECT_TRUE(g_llenoActivo);
    EXPECT_GE(g_sinEspacio, 10) << "many saves found the disk full";
    const QString prefijo = QString::fromUtf8(caso.archivoNoGuardado).arg(QString());
    QStringList noGuardados;
    for (const QString& linea : std::as_const(progreso))
        if (linea.startsWith(prefijo))
            noGuardados << linea.mid(prefijo.size());
    EXPECT_GE(noGuardados.size(), 5) << Texto(progreso);
    QStringList unicos = noGuardados;
    unicos.removeDuplicates();
    EXPECT_EQ(unicos, noGuardados) << "each file once";
    EXPECT_EQ(noGuardados.filter(QStringLiteral("data/")), noGuardados) << "named from the program folder";
    EXPECT_FALSE(noGuardados.filter(QStringLiteral(".dat")).isEmpty()) << "tables among them: " << Texto(noGuardados);
    EXPECT_EQ(errores, (QStringList{QString::fromUtf8(caso.linea).arg(noGuardados.size()), QString::fromUtf8(caso.fin)}))
        << Texto(errores);
}

INSTANTIATE_TEST_SUITE_P(
    Idiomas, FinEnIdioma,
    testing::Values(
        CasoIdioma{"Espanol.lng", "Espa\u00f1ol",
                       "El disco que contiene data/ est\u00e1 lleno: no se pudieron guardar %1 ficheros, que conservan lo "
                       "que ten\u00edan. Haga sitio y vuelva a iniciar Dornavel para descargar: descarga una vez por "
                       "sesi\u00f3n.",
                       "No se guard\u00f3, el disco est\u00e1 lleno: %1",
                       "No se pudieron guardar algunas tablas, as\u00ed que la descarga de esta semana ha quedado "
                       "incompleta. La pr\u00f3xima descarga la completar\u00e1.",
                       "No se pueden leer tablas semanales (data/Players.dat: No es un archivo de tabla: no empieza "
                       "con las cuatro l\u00edneas de cabecera de una tabla.), as\u00ed que el trabajo de la semana "
                       "%1 espera: sus documentos est\u00e1n guardados, y la primera descarga despu\u00e9s de que "
                       "las tablas se puedan leer de nuevo lo completar\u00e1. Para seguir: restaure data/Players.dat "
                       "desde una copia de seguridad, o b\u00f3rrelo para empezar de nuevo su historial; despu\u00e9s vuelva "
                       "a iniciar Dornavel."},
        CasoIdioma{"English.lng", "English",
                       "The disk that holds data/ is full: %1 files could not be saved and keep what they had. Make "
                       "room, then start Dornavel again to download: it downloads once per run.",
                       "Not saved, the disk is full: %1",
                       "Some tables could not be saved, so this week's download is incomplete. The next download "
                       "completes it.",
                       "Weekly tables cannot be read (data/Players.dat: It is not a table file: it does not begin "
                       "with the four header lines of one.), so the work of week %1 waits: its documents are stored, "
                       "and the first download after the tables can be read again completes it. To go on: restore "
                       "data/Players.dat from a backup, or delete it to start its history again; then start Dornavel again."}),
    [](const testing::TestParamInfo<CasoIdioma>& caso) {
        return std::string(caso.param.idioma[0] == 'E' && caso.param.idioma[1] == 'n' ? "English" : "Espanol");
    });

// A table the week's work needs cannot be read (the players table is
// damaged from the start): the end line says a table could not be read,
// not that tables could not be saved.
TEST_P(FinEnIdioma, UnaTablaIlegibleLoDiceLaUltimaLinea)
{
    carpeta.Escribir(QStringLiteral("data/Players.dat"), "not a table\r\n");
    const auto formularios = NuevaEjecucion(1);
    FConexion->BitBtnConexionClick();
    const QStringList errores = Lineas(FConexion->MemoErrores);
    ASSERT_FALSE(errores.isEmpty());
    // One line names it, with the way out, and the week's documents are
    // stored all the same.
    EXPECT_EQ(errores.filter(QStringLiteral("data/Players.dat")).size(), 1) << Texto(errores);
    EXPECT_EQ(errores.last(), QString::fromUtf8(GetParam().noLeidas)
                                  .arg(TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-02")))))
        << Texto(errores);
    EXPECT_TRUE(QFile::exists(carpeta.Archivo(QStringLiteral("data/Xml/players.xml"))));
}

// A download held back for the next one (a table that could not be saved)
// takes its players snapshot back: the Team tab's list of snapshots to
// compare with lists only snapshots that are there, and no empty entry
// shows chosen.
TEST_F(FinDescarga, TrasUnaDescargaRetenidaLaListaDeComparacionNoTieneHuecos)
{
    {
        const auto formularios = NuevaEjecucion(1);
        FConexion->BitBtnConexionClick();
        ASSERT_EQ(FConexion->MemoErrores->toPlainText(), QString()) << "the first week is clean";
    }
    // The week's snapshot bears an earlier minute than the next one's.
    ASSERT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
    const auto formularios = NuevaEjecucion(2);
    Fallar(QStringLiteral("data/Economy.dat"), -1);
    FConexion->BitBtnConexionClick();
    const QStringList errores = Lineas(FConexion->MemoErrores);
    ASSERT_FALSE(errores.isEmpty());
    ASSERT_EQ(errores.last(), kSemanaIncompleta);
    ASSERT_NE(FEquipo, nullptr);
    const TIxoStringGrid& lista = FEquipo->IxoStringGridDiferencias->Grid();
    EXPECT_TRUE(!lista.Cells(0, lista.Row()).isEmpty() || FEquipo->IxoStringGridDiferencias->ActualOculto())
        << "no empty entry shown chosen";
    int listadas = 0;
    for (int r = 0; r < lista.RowCount(); ++r) {
        const QString texto = lista.Cells(0, r);
        if (texto.isEmpty())
            continue;
        ++listadas;
        EXPECT_TRUE(QFile::exists(FEquipo->ArchivoInstantanea(texto))) << texto.toStdString();
    }
    // The first week's snapshot, and the held week's: its players document
    // reached the disk, and a later week keeps it.
    EXPECT_EQ(listadas, 2);
}

// The data folder is read-only from the start: its own line is the only
// one about it; the kept copies of the previous documents, which cannot be
// made there, are not told again as a file of their own, and the download
// stops before its first document in that same line.
TEST_F(FinDescarga, UnaCarpetaDeDatosDeSoloLecturaDesdeElPrincipioEsUnaLinea)
{
    const QStringList errores = SegundaSemana([this] {
        g_soloLectura = QDir(carpeta.Archivo(QStringLiteral("data"))).absolutePath().toUtf8() + '/';
        g_soloLecturaActiva = true;
    });
    const QString carpetaLinea = QString::fromUtf8(
        "Error. No se puede escribir en la carpeta data/ (es de solo lectura, o no tiene permiso para escribir en "
        "ella): sus ficheros conservan lo que tenían, y no se guarda nada más en ella mientras siga así. La "
        "descarga se detuvo antes de su primer documento, así que no se cambió ningún documento ni tabla. Haga sitio "
        "o permita escribir en la carpeta, y vuelva a iniciar Dornavel: descarga una vez por sesión. Si la próxima "
        "descarga es de una semana posterior, la semana %1 se salta: no se registran sus finanzas, los cambios de "
        "los jugadores y las cifras del club de esa semana posterior cuentan desde la última semana guardada, y sus "
        "partidos, en la medida en que el juego aún los liste, toman las cifras de esa semana posterior salvo el "
        "ánimo de la afición y el espíritu del equipo, que son los de la última semana guardada.")
        .arg(TemporadaSemanaHattrick(Ajustes().Pais, Hoy().toString(Qt::ISODate)));
    EXPECT_EQ(errores.count(carpetaLinea), 1) << Texto(errores);
    EXPECT_EQ(errores.filter(QStringLiteral("Previous")), QStringList()) << Texto(errores);
    EXPECT_EQ(errores.filter(QStringLiteral("data/")), QStringList{carpetaLinea}) << Texto(errores);
}

} // namespace
