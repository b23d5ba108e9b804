#pragma once
// The fixture of the tests that download the stand-in's weeks one after
// another, some of them cut short (a document the game did not send, a save
// that failed, a stop or a kill), and compare the data folder each road
// leaves with the one clean downloads of the same weeks leave.

#include "ApoyoConexion.h"
#include "CadenasLimpias.h"
#include "PruebaDescarga.h"
#include "support/CopiaArbol.h"
#include "support/FormulariosDescarga.h"

#include "connection/UConexion.h"
#include "platform/Clock.h"
#include "platform/SafeSave.h"
#include "squad/UEquipo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

namespace conexion {

using Fallos = QList<QPair<QString, QString>>;

// The demo club with every step of the download ticked, its academy's
// scouts answering at once.
inline const QByteArray kAjustesSemanas = kAjustesDemoTodosLosPasos + "[Canteranos]\r\nDelay1=0\r\nDelay2=0\r\n";

// Every file of the clean downloads' data folder in `hecha` with the same
// bytes, and no other file; the documents `tardios` fetched a week after the
// clean downloads fetched them differ in their fetch moment only
// (MismoArchivoDeDatos).
inline void ComoLaLimpia(const Archivos& limpia, const Archivos& hecha, const QStringList& tardios = {})
{
    QStringList sobran;
    QStringList faltan;
    for (auto it = hecha.cbegin(); it != hecha.cend(); ++it)
        if (!limpia.contains(it.key()))
            sobran << it.key();
    for (auto it = limpia.cbegin(); it != limpia.cend(); ++it)
        if (!hecha.contains(it.key()))
            faltan << it.key();
    EXPECT_EQ(sobran, QStringList()) << "files the clean downloads do not leave";
    EXPECT_EQ(faltan, QStringList()) << "files the clean downloads leave";
    for (auto it = limpia.cbegin(); it != limpia.cend(); ++it)
        EXPECT_TRUE(MismoArchivoDeDatos(it.key(), it.value(), hecha.value(it.key()), tardios)) << qPrintable(it.key());
}

// The data folder's files as a start of the program in another week leaves
// them before any download: without the marks of the players who played this
// week in the players table, and without the Details page's groups of
// players, which every start fills anew with the day's ages and marks.
inline Archivos SinMarcasDeLaSemana(Archivos archivos)
{
    if (archivos.contains(QStringLiteral("Players.dat")))
        archivos[QStringLiteral("Players.dat")] =
            SinColumna(archivos.value(QStringLiteral("Players.dat")), 51, ColJugadores::PartidoSemana);
    for (const char* grupo : {"PlayersGroupA.dat", "PlayersGroupB.dat", "PlayersGroupC.dat", "PlayersGroupD.dat"})
        archivos.remove(QLatin1String(grupo));
    return archivos;
}

// How a test keeps a file of the data folder from being saved during a
// download: a folder in its place, a link into a folder that is not there
// (no save finds room for its copy, no load finds a file), or a file that is
// no table.
enum class Bloqueo { Carpeta, Enlace, Ilegible };

// A file of the data folder that the download about to run cannot save: from
// the progress line that holds `linea` (a folder in its place is taken away
// at the next line, the file back as it was, as the failed save leaves it),
// or with no line from the download's start to its end.
class GuardadoImpedido {
public:
    GuardadoImpedido(const CarpetaProgramaTemporal& carpeta, QString relativo, QString linea,
                     Bloqueo bloqueo = Bloqueo::Carpeta)
        : carpeta_(carpeta), relativo_(std::move(relativo)), ruta_(carpeta.Archivo(relativo_)),
          linea_(std::move(linea)), bloqueo_(bloqueo), existia_(QFile::exists(ruta_)), previo_(LeerBytes(ruta_))
    {
    }

    // Watches the download's progress lines; call it once the program's
    // forms are made (they have read the file).
    void Vigilar()
    {
        if (linea_.isEmpty()) {
            Impedir();
            return;
        }
        QObject::connect(FConexion->MemoConexion, &QPlainTextEdit::textChanged, FConexion, [this] {
            const QString ultima = FConexion->MemoConexion->toPlainText().section(QLatin1Char('\n'), -1);
            if (ultima.isEmpty())
                return;
            if (estado_ == Impedido && bloqueo_ == Bloqueo::Carpeta) {
                estado_ = Repuesto;
                Reponer();
            }
            if (estado_ == Antes && ultima.contains(linea_))
                Impedir();
        });
    }

    bool Llego() const { return estado_ != Antes; }
    QString Relativo() const { return relativo_; }

    // The file as it was before the download.
    void Reponer() const
    {
        if (QFileInfo(ruta_).isDir())
            QDir(ruta_).removeRecursively();
        else
            QFile::remove(ruta_);
        if (existia_)
            carpeta_.Escribir(relativo_, previo_);
    }

private:
    void Impedir()
    {
        estado_ = Impedido;
        QFile::remove(ruta_);
        if (bloqueo_ == Bloqueo::Carpeta)
            EXPECT_TRUE(QDir().mkpath(ruta_));
        else if (bloqueo_ == Bloqueo::Enlace)
            EXPECT_TRUE(QFile::link(carpeta_.Archivo(QStringLiteral("data/no-such-folder/x")), ruta_));
        else
            carpeta_.Escribir(relativo_, "not a table\r\n");
    }

    const CarpetaProgramaTemporal& carpeta_;
    QString relativo_;
    QString ruta_;
    QString linea_;
    Bloqueo bloqueo_;
    bool existia_;
    QByteArray previo_;
    enum { Antes, Impedido, Repuesto } estado_ = Antes;
};

class PruebaSemanas : public PruebaDescarga {
protected:
    PruebaSemanas() : PruebaDescarga(kAjustesSemanas) {}

    // A download of that week; `fallos` steer the stand-in and `despues`
    // looks at the program before it ends. Its errors box stays empty.
    void Descargar(int semana, const Fallos& fallos = {}, const std::function<void()>& despues = {})
    {
        {
            const auto formularios = NuevaEjecucion(semana, fallos);
            FConexion->BitBtnConexionClick();
            EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString()) << "week " << semana;
            if (despues)
                despues();
        }
        EXPECT_TRUE(AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
    }

    // A download of that week left incomplete: `fallos` steer the stand-in
    // and `impedido`, when given, cannot be saved; `antes` runs once the
    // program has started, before the download (what a user does meanwhile),
    // and `despues` looks at the program before it ends. Its errors box,
    // which says something was not stored.
    QString DescargarIncompleta(int semana, const Fallos& fallos, GuardadoImpedido* impedido = nullptr,
                                const std::function<void()>& despues = {}, const std::function<void()>& antes = {})
    {
        QString errores;
        {
            const auto formularios = NuevaEjecucion(semana, fallos);
            if (impedido)
                impedido->Vigilar();
            if (antes)
                antes();
            mensajes.textos.clear();
            FConexion->BitBtnConexionClick();
            errores = FConexion->MemoErrores->toPlainText();
            if (despues)
                despues();
            if (impedido) {
                EXPECT_TRUE(impedido->Llego()) << impedido->Relativo().toStdString();
                EXPECT_TRUE(errores.contains(impedido->Relativo().mid(5))
                            || mensajes.textos.join(QLatin1Char('\n')).contains(impedido->Relativo().mid(5)))
                    << "the failure is told: " << errores.toStdString();
            }
            EXPECT_NE(errores, QString()) << "week " << semana << " is told incomplete";
        }
        if (impedido)
            impedido->Reponer();
        EXPECT_TRUE(AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
        return errores;
    }

    // A download of that week whose request for `documento` hangs; once the
    // program has waited on it a while the download is stopped. With
    // `matar`, the data folder and the settings as they stood while it
    // waited (what a kill at that moment leaves) replace what the stop left.
    void Interrumpir(int semana, const QString& documento, bool matar, Fallos fallos = {})
    {
        const QString muerte = QStringLiteral("muerte");
        {
            fallos.append({documento, QStringLiteral("stall")});
            const auto formularios = NuevaEjecucion(semana, fallos);
            DescargarYDetener(documento, [&] {
                if (matar)
                    Apartar(muerte);
            });
        }
        if (matar) {
            Reponer(muerte);
            QDir(carpeta.Archivo(muerte)).removeRecursively();
        }
    }

    // The download of the run open now, whose request for `documento` the
    // stand-in holds: once the program has waited on it a while, `alDetener`
    // runs and the user stops the download.
    void DescargarYDetener(const QString& documento, const std::function<void()>& alDetener = {})
    {
        QElapsedTimer quieto;
        quieto.start();
        bool detenido = false;
        QObject::connect(FConexion->MemoConexion, &QPlainTextEdit::textChanged, FConexion, [&] { quieto.restart(); });
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, FConexion, [&] {
            // Every other request of the stand-in answers at once: a
            // progress line that stays the last for seconds is the
            // hanging one.
            if (detenido || !FConexion->DescargaActiva() || quieto.elapsed() < 3000)
                return;
            detenido = true;
            if (alDetener)
                alDetener();
            FConexion->BitBtnDetenerDescarga->click();
        });
        vigia.start(250);
        FConexion->BitBtnConexionClick();
        EXPECT_TRUE(detenido) << "the download waited on " << documento.toStdString();
        EXPECT_EQ(standIn_->PeticionesDe(documento), 1) << "stopped at the hanging request";
    }

    // The download of the run open now, `alGuardar` told each save
    // it makes (the path relative to the program folder and its bytes) once
    // it is written, after the download's own follow-up of it.
    void DescargarSiguiendo(const std::function<void(const QString&, const QByteArray&)>& alGuardar)
    {
        bool instalado = false;
        QObject::connect(FConexion->MemoConexion, &QPlainTextEdit::textChanged, FConexion, [&] {
            if (instalado)
                return;
            instalado = true;
            const TSeguimientoGuardados descarga = SeguimientoGuardadosInstalado();
            InstalarSeguimientoGuardados([&, descarga](const QString& ruta, const QByteArray& datos, bool escrito) {
                if (descarga)
                    descarga(ruta, datos, escrito);
                if (escrito)
                    alGuardar(QDir(carpeta.Ruta()).relativeFilePath(ruta), datos);
            });
        });
        FConexion->BitBtnConexionClick();
        InstalarSeguimientoGuardados({});
    }

    // The data folder and the settings set aside under `nombre`, as they
    // stand; put back in their place.
    void Apartar(const QString& nombre) { EXPECT_TRUE(ApartarDatos(carpeta.Ruta(), carpeta.Archivo(nombre))); }
    void Reponer(const QString& nombre) { ASSERT_TRUE(ReponerDatos(carpeta.Ruta(), carpeta.Archivo(nombre))); }

    // A new installation in the same program folder: the start lays out
    // the pristine tables, whose history starts again.
    void Instalar()
    {
        QDir(carpeta.Archivo(QStringLiteral("data"))).removeRecursively();
        carpeta.InstalarDatosPristinos();
        QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml")));
    }

    // Every file under data/, snapshots by their order.
    Archivos Datos() const { return ArchivosDeDatos(carpeta.Archivo(QStringLiteral("data"))); }

    // The clean chains (CadenasLimpias.h): what clean downloads of
    // `semanas`, one after another from a new installation, leave. Each is
    // laid out once: a test run's by a CTest fixture (CadenasLimpias.Preparar,
    // in the folder DNV_CADENAS_LIMPIAS names), and those it does not hold,
    // or all of them when the program runs by hand, by the first case of the
    // process that asks for one, in a temporary folder of the process.
    // A chain is that of the shipped English texts and this fixture's
    // settings: a suite with other texts or settings downloads its own weeks.

    // The data folder and the settings as the clean downloads of `semanas`
    // leave them (what stood there goes), the program's clock at the last
    // week's moment, as that download left it.
    void ReponerLimpia(const Semanas& semanas)
    {
        const AlmacenCadenas* almacen = AlmacenCon(semanas);
        ASSERT_TRUE(almacen) << "the clean chain " << AlmacenCadenas::Nombre(semanas).toStdString() << " is laid out";
        ASSERT_TRUE(almacen->Reponer(semanas, carpeta.Ruta(), SustitucionesDelProceso()));
        carpeta.Reabrir();
        RelojEnSemana(semanas.back());
    }

    // Every file of the data folder as the clean downloads of `semanas`
    // leave it (Datos).
    Archivos DatosLimpios(const Semanas& semanas)
    {
        const AlmacenCadenas* almacen = AlmacenCon(semanas);
        if (!almacen) {
            ADD_FAILURE() << "the clean chain " << AlmacenCadenas::Nombre(semanas).toStdString() << " is not laid out";
            return {};
        }
        const QString clave = almacen->Carpeta() + QLatin1Char('/') + AlmacenCadenas::Nombre(semanas);
        auto leidos = leidos_.find(clave);
        if (leidos == leidos_.end())
            leidos = leidos_.emplace(clave, almacen->Leer(semanas)).first;
        return leidos->second;
    }

    // The clean downloads' files by week, each chain read when first asked
    // for (and laid out then if it was not yet): [n] after weeks 1 to n
    // (1 to 4), [13] after weeks 1 and 3, week 2 skipped.
    class Limpias {
    public:
        explicit Limpias(PruebaSemanas& prueba) : prueba_(prueba) {}
        Archivos& operator[](int semana)
        {
            auto leida = leidas_.find(semana);
            if (leida == leidas_.end())
                leida = leidas_.emplace(semana, prueba_.DatosLimpios(CadenaDe(semana))).first;
            return leida->second;
        }

    private:
        static Semanas CadenaDe(int semana)
        {
            if (semana == 13)
                return {1, 3};
            Semanas semanas;
            for (int s = 1; s <= semana; ++s)
                semanas << s;
            return semanas;
        }
        PruebaSemanas& prueba_;
        std::map<int, Archivos> leidas_;
    };

    // Lays out the chain `semanas` in `destino` (the chains it passes on its
    // way too), downloading on from the longest start of it already laid
    // out, or from a new installation; the data folder and the settings
    // then stand again as before.
    void HacerCadena(const Semanas& semanas, const AlmacenCadenas& destino)
    {
        QTemporaryDir aparte;
        ASSERT_TRUE(aparte.isValid());
        ASSERT_TRUE(ApartarDatos(carpeta.Ruta(), aparte.path()));
        qsizetype hechas = semanas.size() - 1;
        while (hechas > 0 && !destino.Tiene(semanas.first(hechas)) && !AlmacenCon(semanas.first(hechas), false))
            --hechas;
        if (hechas > 0) {
            const Semanas inicio = semanas.first(hechas);
            const AlmacenCadenas& desde = destino.Tiene(inicio) ? destino : *AlmacenCon(inicio, false);
            ASSERT_TRUE(desde.Reponer(inicio, carpeta.Ruta(), SustitucionesDelProceso()));
        } else {
            Instalar();
            standIn_->Configurar(carpeta, kConsumerSecret, kAjustesSemanas);
        }
        for (qsizetype hasta = hechas + 1; hasta <= semanas.size(); ++hasta) {
            Descargar(semanas[hasta - 1]);
            const Semanas cadena = semanas.first(hasta);
            if (!destino.Tiene(cadena)) {
                EXPECT_EQ(destino.Guardar(cadena, carpeta.Ruta(), Datos(), SustitucionesDelProceso()), QStringList())
                    << "the chain " << AlmacenCadenas::Nombre(cadena).toStdString() << " stored";
            }
        }
        ASSERT_TRUE(ReponerDatos(carpeta.Ruta(), aparte.path()));
        carpeta.Reabrir();
    }

    // The folder of this program's chains in a test run's folder `raiz`.
    static QString CarpetaDelPrograma(const QString& raiz)
    {
        return raiz + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    }

    // This process's fingerprint of what lays out a chain.
    QByteArray Huella() { return HuellaCadenas(standIn_->Control(QStringLiteral("/_standin/chpp/calendar"))); }

private:
    // The texts of this process that a chain's settings hold: the
    // stand-in's address and certificate authority, and the program
    // folder's path.
    Sustituciones SustitucionesDelProceso() const
    {
        return {{standIn_->Direccion().toUtf8(), QByteArrayLiteral("<stand-in>")},
                {standIn_->CA().toUtf8(), QByteArrayLiteral("<stand-in-ca>")},
                {carpeta.Ruta().toUtf8(), QByteArrayLiteral("<program-folder>/")}};
    }

    // Where the chain `semanas` is laid out: the test run's folder, else
    // this process's (laid out there now, when `hacer`); none otherwise.
    const AlmacenCadenas* AlmacenCon(const Semanas& semanas, bool hacer = true)
    {
        if (const AlmacenCadenas* compartido = DeLaPrueba(); compartido && compartido->Tiene(semanas))
            return compartido;
        if (!propio_) {
            propio_ = std::make_unique<QTemporaryDir>();
            if (!propio_->isValid())
                return nullptr;
        }
        static const AlmacenCadenas propio(propio_->path());
        if (!propio.Tiene(semanas) && hacer)
            HacerCadena(semanas, propio);
        return propio.Tiene(semanas) ? &propio : nullptr;
    }

    // The test run's chains of this program, when DNV_CADENAS_LIMPIAS names
    // their folder and they were laid out with this process's fingerprint.
    const AlmacenCadenas* DeLaPrueba()
    {
        static const std::optional<AlmacenCadenas> deLaPrueba = [this]() -> std::optional<AlmacenCadenas> {
            const QString raiz = qEnvironmentVariable("DNV_CADENAS_LIMPIAS");
            if (raiz.isEmpty())
                return std::nullopt;
            AlmacenCadenas almacen(CarpetaDelPrograma(raiz));
            const QString huella = almacen.Carpeta() + QStringLiteral("/huella");
            if (LeerBytes(huella) == Huella())
                return almacen;
            if (!preparando_)
                std::cerr << "The clean chains in " << almacen.Carpeta().toStdString()
                          << (QFile::exists(huella) ? " were laid out by another build or in another week"
                                                    : " are not laid out (did their fixture fail?)")
                          << ": this process lays out its own.\n";
            return std::nullopt;
        }();
        return deLaPrueba ? &*deLaPrueba : nullptr;
    }

    static inline std::unique_ptr<QTemporaryDir> propio_;
    static inline std::map<QString, Archivos> leidos_;

protected:
    // The process lays out a test run's chains (CadenasLimpias.Preparar).
    static inline bool preparando_ = false;
};

// The test that lays out a test run's clean chains of a program that
// includes this header: the chains its cases start from, in the folder
// DNV_CADENAS_LIMPIAS names. ctest runs it before the program's cases, as
// the fixture they require, and lists it not among them; the fixture's
// cleanup removes the folder (tests/CMakeLists.txt).
class CadenasLimpias : public PruebaSemanas {
protected:
    static QString Raiz() { return qEnvironmentVariable("DNV_CADENAS_LIMPIAS"); }

    void Preparar()
    {
        preparando_ = true;
        // The stand-in's week as the chains are laid out: should it turn
        // meanwhile, no case of the new week takes them.
        const QByteArray huellaInicial = Huella();
        const QString cadenas = CarpetaDelPrograma(Raiz());
        const QString nueva = cadenas + QStringLiteral(".nueva");
        QDir(cadenas).removeRecursively();
        QDir(nueva).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(nueva));
        const AlmacenCadenas almacen(nueva);
        for (const Semanas& semanas : {Semanas{1, 2, 3, 4}, Semanas{1, 3}}) {
            HacerCadena(semanas, almacen);
            ASSERT_FALSE(HasFailure()) << AlmacenCadenas::Nombre(semanas).toStdString();
        }
        QFile huella(nueva + QStringLiteral("/huella"));
        ASSERT_TRUE(huella.open(QIODevice::WriteOnly) && huella.write(huellaInicial) == huellaInicial.size());
        huella.close();
        ASSERT_TRUE(QDir().rename(nueva, cadenas));
    }
};

TEST_F(CadenasLimpias, Preparar)
{
    if (Raiz().isEmpty())
        GTEST_SKIP() << "DNV_CADENAS_LIMPIAS names where a test run's clean chains go";
    Preparar();
}

} // namespace conexion
