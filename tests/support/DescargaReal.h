#pragma once
// The real program's downloads on the stand-in, for the tests that cut them
// and then compare the program folder with one clean download: a program
// folder laid out and authorised, the environment of the library that
// watches its saves (support/guardados) and its log, and the state a
// download leaves.

#include "connection/ApoyoConexion.h"
#include "platform/FileNames.h"
#include "platform/Http.h"
#include "platform/IniFile.h"
#include "support/CopiaArbol.h"
#include "support/ProcesoStandIn.h"
#include "support/ProgramaReal.h"
#include "support/StandIn.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>

namespace descarga {

using Archivos = QMap<QString, QByteArray>;

// A new program folder (`carpeta`, ending in "/") laid out from the built
// one as the run command does, pointed at the stand-in, in Spanish,
// authorised and with the demo club chosen; every step of the download
// ticked, without the academy's waits. Without `todosLosPasos` the
// opponents' squads and the national teams are left out.
inline void InstalarAutorizada(const conexion::StandInCHPP& standIn, const QString& carpeta, bool todosLosPasos)
{
    ASSERT_EQ(ProcesoStandIn::EjecutarPython({QStringLiteral(DORNAVEL_SOURCE_DIR "/tools/demo_folder.py"),
                                              QStringLiteral(DORNAVEL_PROGRAM_DIR), carpeta,
                                              QString::number(QUrl(standIn.Direccion()).port())}),
              0);
    ProgramaReal programa(carpeta);
    QProcess& proceso = programa.Lanzar();
    ASSERT_EQ(programa.Pestanas(proceso).value(2), QStringLiteral("Info"));
    const QString pagina = programa.Orden("autorizar");
    ClienteHttp navegador;
    const RespuestaHttp aprobada = navegador.Get(pagina + QStringLiteral("&grant=1"));
    ASSERT_TRUE(aprobada.ok) << pagina.toStdString();
    const QString verificador = conexion::VerificadorDePagina(QString::fromUtf8(aprobada.cuerpo));
    ASSERT_EQ(programa.Orden("verificar " + verificador.toUtf8()), QStringLiteral("900101"));
    programa.Cerrar(proceso);
    IniFile ini(carpeta + Ruta::IniPrograma);
    ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QStringLiteral("Español"));
    ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("LanguageOld"), QStringLiteral("Español"));
    for (const char* paso : {"CheckBoxEconomia", "CheckBoxLiga", "CheckBoxPartidos", "CheckBoxJuvenilesPartidos",
                             "CheckBoxJuvenilesJugadores", "CheckBoxExJugadores", "CheckBoxEstadio",
                             "CheckBoxRivDatosGenerales", "CheckBoxRivJugadores", "CheckBoxRivPartidos",
                             "CheckBoxRivLiga", "CheckBoxRivSeleccion"})
        ini.WriteString(QStringLiteral("Conexion"), QLatin1String(paso), QStringLiteral("-1"));
    if (!todosLosPasos)
        for (const char* paso : {"CheckBoxRivJugadores", "CheckBoxRivSeleccion"})
            ini.WriteString(QStringLiteral("Conexion"), QLatin1String(paso), QStringLiteral("0"));
    ini.WriteString(QStringLiteral("Canteranos"), QStringLiteral("Delay1"), QStringLiteral("0"));
    ini.WriteString(QStringLiteral("Canteranos"), QStringLiteral("Delay2"), QStringLiteral("0"));
    ini.UpdateFile();
}

// A copy of a program folder in place of whatever `hacia` held.
inline void CopiarCarpeta(const QString& desde, const QString& hacia)
{
    QDir(hacia).removeRecursively();
    ASSERT_TRUE(CopiarArbol(desde, hacia));
}

// What the program preloads to have its saves watched: the library, after
// AddressSanitizer's runtime in a sanitizer build (which must come first of
// all the libraries).
inline QString Precarga(const QString& biblioteca)
{
#if defined(__SANITIZE_ADDRESS__)
    Dl_info info{};
    if (void* asan = ::dlsym(RTLD_DEFAULT, "__asan_init"); asan && ::dladdr(asan, &info) && info.dli_fname)
        return QString::fromLocal8Bit(info.dli_fname) + QLatin1Char(' ') + biblioteca;
#endif
    return biblioteca;
}

// The environment that has the library watch the saves to `carpeta`: it
// appends them to `registro` while the file `marca` exists. A log and a mark
// left by an earlier run are removed.
inline QProcessEnvironment EntornoGuardados(const QString& biblioteca, const QString& carpeta, const QString& registro,
                                            const QString& marca)
{
    QFile::remove(registro);
    QFile::remove(marca);
    QProcessEnvironment entorno;
    entorno.insert(QStringLiteral("LD_PRELOAD"), Precarga(biblioteca));
    entorno.insert(QStringLiteral("DNV_GUARDADOS_CARPETA"), carpeta);
    entorno.insert(QStringLiteral("DNV_GUARDADOS_REGISTRO"), registro);
    entorno.insert(QStringLiteral("DNV_GUARDADOS_MARCA"), marca);
    return entorno;
}

// The stand-in serving `semana`, and the moment it takes for now and the
// real program's clock (DNV_CLOCK in `entorno`, for a start from now on) at
// the moment it dates that week's documents: no run depends on the day it
// runs, and the program's day is the game's.
inline void EnSemana(conexion::StandInCHPP& standIn, int semana, QProcessEnvironment& entorno)
{
    const QString momento = standIn.MomentoSemana(semana);
    standIn.Semana(semana);
    standIn.Ahora(momento);
    entorno.insert(QStringLiteral("DNV_CLOCK"), momento);
}

// The lines of the library's log that start with `clase` ("save\t",
// "box\t"), without it.
inline QStringList Registro(const QString& ruta, const QString& clase)
{
    QStringList lineas;
    for (const QString& linea : QString::fromUtf8(conexion::LeerBytes(ruta)).split(QLatin1Char('\n')))
        if (linea.startsWith(clase))
            lineas << linea.mid(clase.size());
    return lineas;
}

// The answer to the order "descargar": whether the program answered "ok",
// and the download's Errors lines.
struct Respuesta {
    bool respondio = false;
    QStringList errores;
};

// Orders the download of the running program with the library counting its
// saves from now on (it counts while the file `marca` exists); its answer.
inline Respuesta OrdenarDescarga(const ProgramaReal& programa, const QString& marca)
{
    QFile abierta(marca);
    EXPECT_TRUE(abierta.open(QIODevice::WriteOnly));
    abierta.close();
    Respuesta respuesta;
    const QString texto = programa.Orden("descargar");
    respuesta.respondio = texto.startsWith(QStringLiteral("ok"));
    if (respuesta.respondio) {
        respuesta.errores = texto.split(QLatin1Char('\t')).mid(1);
        respuesta.errores.removeAll(QString());
    }
    return respuesta;
}

// The followed clubs' table with its rows in name order: the program sorts
// it by name whenever it reads it, so the order a save left is no data.
inline QByteArray RivalesOrdenados(const QByteArray& tabla)
{
    constexpr int kCabecera = 4; // the grid's signature and sizes
    constexpr int kColumnas = 5;
    QList<QByteArray> lineas = tabla.split('\n');
    if (lineas.size() < kCabecera)
        return tabla;
    QList<QByteArray> filas;
    for (qsizetype i = kCabecera; i < lineas.size(); i += kColumnas)
        filas << lineas.mid(i, kColumnas).join('\n');
    std::sort(filas.begin(), filas.end());
    return lineas.mid(0, kCabecera).join('\n') + '\n' + filas.join('\n');
}

// The files of a data folder that a run writes, by their path under
// "data/". Normalised only where the content follows the clock or an order
// that is no data: the players snapshots go by their order and their list
// is left out (conexion::ArchivosDeDatos: their names carry the minute of
// the download), the proxy settings are left out (no download's), and the
// followed clubs' rows are compared in name order (RivalesOrdenados).
inline Archivos EstadoDatos(const QString& data)
{
    Archivos archivos;
    const Archivos datos = conexion::ArchivosDeDatos(data);
    for (auto it = datos.cbegin(); it != datos.cend(); ++it)
        archivos.insert(QStringLiteral("data/") + it.key(),
                        it.key() == QLatin1String("Rivals.dat") ? RivalesOrdenados(it.value()) : it.value());
    return archivos;
}

// The program folder's files that a run writes: the data folder
// (EstadoDatos) and the settings.
inline Archivos Estado(const QString& carpeta)
{
    Archivos archivos = EstadoDatos(carpeta + QStringLiteral("data"));
    archivos.insert(Ruta::IniPrograma, conexion::LeerBytes(carpeta + Ruta::IniPrograma));
    return archivos;
}

// The files of `obtenido` that differ from `limpio` (or exist in one only);
// the documents of the matches `tardios` the game sent a week late may
// differ in their fetch moment (conexion::MismoArchivoDeDatos).
inline QStringList Diferentes(const Archivos& limpio, const Archivos& obtenido, const QStringList& tardios = {})
{
    QStringList distintos;
    for (auto it = limpio.cbegin(); it != limpio.cend(); ++it)
        if (!obtenido.contains(it.key())
            || !conexion::MismoArchivoDeDatos(it.key(), it.value(), obtenido.value(it.key()), tardios))
            distintos << it.key();
    for (auto it = obtenido.cbegin(); it != obtenido.cend(); ++it)
        if (!limpio.contains(it.key()))
            distintos << it.key();
    return distintos;
}

// Texts of the Spanish language file that the English one does not hold: a
// line holding one is written in Spanish.
inline QStringList TextosSoloEspanol()
{
    const auto valores = [](const QString& archivo) {
        QStringList textos;
        for (const QString& linea :
             QString::fromUtf8(conexion::LeerBytes(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + archivo))
                 .split(QLatin1Char('\n'))) {
            const qsizetype igual = linea.indexOf(QLatin1Char('='));
            if (igual <= 0 || linea.startsWith(QLatin1Char('[')))
                continue;
            for (const QString& parte : linea.mid(igual + 1).trimmed().split(QRegularExpression(QStringLiteral("%\\d"))))
                if (parte.trimmed().size() >= 12)
                    textos << parte.trimmed();
        }
        return textos;
    };
    const QStringList ingles = valores(QStringLiteral("English.lng"));
    QStringList espanol;
    for (const QString& texto : valores(QStringLiteral("Espanol.lng")))
        if (!ingles.contains(texto))
            espanol << texto;
    return espanol;
}

inline bool EnEspanol(const QString& linea, const QStringList& textos)
{
    for (const QString& texto : textos)
        if (linea.contains(texto))
            return true;
    return false;
}

} // namespace descarga
