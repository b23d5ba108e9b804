// The download's safety against a service that misbehaves: a stop while a
// request stalls ends the download within seconds and keeps what was
// stored; an answer of another kind or a body that is no XML never
// replaces a stored document, and its line says why in words.

#include "ApoyoConexion.h"
#include "PruebaDescarga.h"

#include "club/Economia.h"
#include "club/Estadio.h"
#include "connection/UConexion.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/IniFile.h"
#include "squad/UEquipo.h"
#include "support/FormulariosDescarga.h"
#include "support/PruebaStandIn.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using conexion::LeerBytes;

const QByteArray kAjustes = "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nYouthTeamID=900301\r\n"
                            "YouthTeam=Cantera Demo\r\nPais=Espa\xc3\xb1" "a\r\nFactorMoneda=10\r\nArenaID=900201\r\n"
                            "[Conexion]\r\nCheckBoxEconomia=-1\r\nCheckBoxPartidos=-1\r\nCheckBoxExJugadores=-1\r\n"
                            "CheckBoxEstadio=-1\r\n[Canteranos]\r\nDelay1=0\r\nDelay2=0\r\n";

class SeguridadDescargaTest : public conexion::PruebaDescarga {
protected:
    SeguridadDescargaTest() : PruebaDescarga(kAjustes) {}

    // Every file under data/ (documents, tables, snapshots).
    QMap<QString, QByteArray> Archivos() const
    {
        return conexion::ArchivosDeDatos(carpeta.Archivo(QStringLiteral("data")));
    }

    QStringList Lineas(const QPlainTextEdit* memo) const
    {
        const QString texto = memo->toPlainText();
        return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
    }
};

// The Stop button, pressed a moment after the stalled document's progress
// line appears; the time from the press to the end of the download.
qint64 DetenerCuandoSePida(const QString& lineaEstancada)
{
    QElapsedTimer desdeLaParada;
    bool pulsado = false;
    QObject::connect(FConexion->MemoConexion, &QPlainTextEdit::textChanged, FConexion, [&] {
        if (pulsado || !FConexion->MemoConexion->toPlainText().contains(lineaEstancada))
            return;
        pulsado = true;
        QTimer::singleShot(800, FConexion, [&] {
            EXPECT_FALSE(FConexion->BitBtnDetenerDescarga->isHidden()) << "the Stop button shows during the download";
            EXPECT_TRUE(FConexion->BitBtnDetenerDescarga->isEnabled());
            desdeLaParada.start();
            FConexion->BitBtnDetenerDescarga->click();
        });
    });
    FConexion->BitBtnConexionClick();
    EXPECT_TRUE(pulsado) << "the stalled document was asked for";
    return desdeLaParada.isValid() ? desdeLaParada.elapsed() : -1;
}

// A stop while the first document stalls (the headers came, the body never
// does): the download ends within a few seconds instead of after three
// stalled attempts, no file changes, and the log says it was stopped.
TEST_F(SeguridadDescargaTest, UnaParadaDuranteUnaPeticionEstancadaTerminaEnSegundos)
{
    {
        const auto formularios = NuevaEjecucion(1);
        FConexion->BitBtnConexionClick();
        ASSERT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    }
    const auto formularios = NuevaEjecucion(2, {{"worlddetails", "stall"}});
    // The files as the start a week later leaves them (the players' ages of
    // the day).
    const QMap<QString, QByteArray> antes = Archivos();
    const QString linea = TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageDownloading")) + QLatin1Char(' ')
                          + TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageWorldDetailsLeagues"));
    const qint64 ms = DetenerCuandoSePida(linea);
    ASSERT_GE(ms, 0);
    EXPECT_LT(ms, 5000) << "the stop ended the download";
    EXPECT_FALSE(FConexion->DescargaActiva());
    EXPECT_TRUE(FConexion->BitBtnDetenerDescarga->isHidden());
    // The log itself says what the next start does, not only the greyed
    // button's hint, and, since nothing of the week reached the disk, what a
    // download in a later week would lose.
    const QString semana = TemporadaSemanaHattrick(Ajustes().Pais, Hoy().toString(Qt::ISODate));
    EXPECT_EQ(Lineas(FConexion->MemoConexion).last(),
              TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageDownloadStopped")) + QLatin1Char(' ')
                  + TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageWeekSkippedLater")).arg(semana));
    EXPECT_TRUE(Lineas(FConexion->MemoConexion)
                    .last()
                    .startsWith(QStringLiteral("The download was stopped. The documents and tables it had not reached "
                                               "yet keep what they had. Dornavel downloads once per run: the next "
                                               "start of the program downloads again. If the next download is in a "
                                               "later week, week %1 is skipped")
                                    .arg(semana)))
        << FConexion->MemoConexion->toPlainText().toStdString();
    // No line per document the stop kept from being asked for.
    EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("worlddetails")), 1) << "no further attempt after the stop";
    EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("club")), 0);
    const QMap<QString, QByteArray> despues = Archivos();
    EXPECT_EQ(despues.keys(), antes.keys());
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        EXPECT_TRUE(despues.value(it.key()) == it.value()) << qPrintable(it.key());
    // Requests are possible again once the download has ended.
    EXPECT_FALSE(PeticionesDetenidas());
    // Connect stays off for this run, and its hint says why and what the
    // next start does, in the program's language.
    EXPECT_FALSE(FConexion->BitBtnConexion->isEnabled());
    EXPECT_EQ(FConexion->BitBtnConexion->toolTip(), QStringLiteral("The download was stopped. Dornavel downloads once "
                                                                   "per run: the next start of the program downloads "
                                                                   "again."));
    IniIdioma = std::make_unique<IniFile>(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/Espanol.lng"));
    FConexion->LeerIdioma();
    EXPECT_EQ(FConexion->BitBtnConexion->toolTip(),
              QStringLiteral("La descarga se detuvo. Dornavel descarga una vez por sesión: el próximo inicio del "
                             "programa volverá a descargar."));
    IniIdioma = std::make_unique<IniFile>(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/English.lng"));
}

// A stop while the players document stalls, after the club's first steps
// ran: the players document stays as it was, nothing is asked for after
// it, and the Team tab shows its tables as their files hold them.
TEST_F(SeguridadDescargaTest, UnaParadaEnLosJugadoresDejaSuDocumentoYLasTablasDelEquipo)
{
    {
        const auto formularios = NuevaEjecucion(1);
        FConexion->BitBtnConexionClick();
        ASSERT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    }
    const QByteArray jugadores = LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/players.xml")));
    const QByteArray economia = LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/economy.xml")));
    const auto formularios = NuevaEjecucion(2, {{"players", "stall"}});
    const QString linea = TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageDownloading")) + QLatin1Char(' ')
                          + TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessagePlayers"));
    const qint64 ms = DetenerCuandoSePida(linea);
    ASSERT_GE(ms, 0);
    EXPECT_LT(ms, 5000);
    EXPECT_EQ(LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/players.xml"))), jugadores);
    EXPECT_EQ(LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/economy.xml"))), economia);
    EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("economy")), 0);
    // The Team tab's players grid is its file's table.
    TIxoStringGrid archivo(FEquipo->IxoStringGridJugadores.ColCount(), 1, 0, 0);
    archivo.Encryption = FEquipo->IxoStringGridJugadores.Encryption;
    archivo.CargarDimensionado(carpeta.Archivo(QStringLiteral("data/Players.dat")));
    EXPECT_EQ(FEquipo->IxoStringGridJugadores.ContenidoArchivo(), archivo.ContenidoArchivo());
}

// Answers that are no document of the kind asked for keep the stored one:
// the world's details answered for the arena, and a body that is no XML for
// the economy. Each line names the file in the program folder and the cause
// in words. The week's home match, whose row takes the week's arena, waits
// for the next download, which the download says.
TEST_F(SeguridadDescargaTest, UnaRespuestaDeOtraClaseONoXmlNoSustituyeAlDocumento)
{
    int filasEstadio = 0;
    {
        const auto formularios = NuevaEjecucion(1);
        FConexion->BitBtnConexionClick();
        ASSERT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    }
    {
        TIxoStringGrid estadio(ColEstadio::Columnas, 1, 0, 1);
        estadio.Encryption = false;
        estadio.CargarDimensionado(carpeta.Archivo(QStringLiteral("data/Arena1.dat")));
        filasEstadio = estadio.RowCount();
    }
    const QByteArray arena = LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/arena.xml")));
    const QByteArray economia = LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/economy.xml")));
    ASSERT_TRUE(arena.contains("<FileName>arenadetails.xml</FileName>"));

    const auto formularios = NuevaEjecucion(2, {{"arenadetails", "otherkind"}, {"economy", "garbage"}});
    FConexion->BitBtnConexionClick();
    EXPECT_EQ(LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/arena.xml"))), arena);
    EXPECT_EQ(LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/economy.xml"))), economia);
    const QString errores = FConexion->MemoErrores->toPlainText();
    EXPECT_TRUE(errores.contains(QStringLiteral(
        "Error downloading data/Xml/arena.xml. The service answered with a worlddetails.xml document.")))
        << errores.toStdString();
    EXPECT_TRUE(errores.contains(
        QStringLiteral("Error downloading data/Xml/economy.xml. The answer is not a valid XML document.")))
        << errores.toStdString();
    EXPECT_FALSE(errores.contains(CarpetaPrograma)) << "no absolute path";
    EXPECT_FALSE(errores.contains(QLatin1String("FicheroXML"))) << "no function name";
    EXPECT_TRUE(errores.endsWith(QStringLiteral("Some documents did not come from the game, so this week's download "
                                                "is incomplete. The next download completes it.")))
        << errores.toStdString();

    // The week's home match waits.
    TIxoStringGrid estadio(ColEstadio::Columnas, 1, 0, 1);
    estadio.Encryption = false;
    estadio.CargarDimensionado(carpeta.Archivo(QStringLiteral("data/Arena1.dat")));
    EXPECT_EQ(estadio.RowCount(), filasEstadio);
}

} // namespace

namespace {

// The rows of a stored table, read as the tabs read it.
int FilasTabla(const QString& ruta, int columnas)
{
    TIxoStringGrid tabla(columnas, 1, 0, 1);
    tabla.Encryption = false;
    tabla.CargarDimensionado(ruta);
    return tabla.RowCount();
}

} // namespace

// An arena document with terraces no arena has and an economy document
// with an income no club has are refused as they come: each line names the
// file in the program folder and says why, both stored documents stay, the
// week's home match waits with the finance week, and the next good
// download records both.
TEST_F(SeguridadDescargaTest, CifrasAbsurdasDejanElDocumentoGuardadoYLoDicen)
{
    const QString arena1 = carpeta.Archivo(QStringLiteral("data/Arena1.dat"));
    const QString semanas = carpeta.Archivo(QStringLiteral("data/Economy.dat"));
    {
        const auto formularios = NuevaEjecucion(1);
        FConexion->BitBtnConexionClick();
        ASSERT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    }
    const int filasEstadio = FilasTabla(arena1, ColEstadio::Columnas);
    const int filasEconomia = FilasTabla(semanas, ColEconomia::Columnas);
    const QByteArray arena = LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/arena.xml")));
    const QByteArray economia = LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/economy.xml")));
    ASSERT_FALSE(arena.isEmpty());
    ASSERT_FALSE(economia.isEmpty());

    {
        const auto formularios = NuevaEjecucion(2, {{"arenadetails", "absurd"}, {"economy", "absurd"}});
        FConexion->BitBtnConexionClick();
        EXPECT_TRUE(LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/arena.xml"))) == arena) << "arena.xml kept";
        EXPECT_TRUE(LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/economy.xml"))) == economia)
            << "economy.xml kept";
        const QString errores = FConexion->MemoErrores->toPlainText();
        EXPECT_TRUE(errores.contains(QStringLiteral(
            "Error downloading data/Xml/arena.xml. The arena document holds seats no arena has (Terraces).")))
            << errores.toStdString();
        EXPECT_TRUE(errores.contains(QStringLiteral("Error downloading data/Xml/economy.xml. The economy document "
                                                    "holds amounts no club has (LastIncomeSpectators).")))
            << errores.toStdString();
        EXPECT_FALSE(errores.contains(CarpetaPrograma)) << "no absolute path";
        EXPECT_FALSE(errores.contains(QLatin1String("FicheroXML"))) << "no function name";
        EXPECT_EQ(FilasTabla(arena1, ColEstadio::Columnas), filasEstadio) << "the home match waits for the week's arena";
        EXPECT_EQ(FilasTabla(semanas, ColEconomia::Columnas), filasEconomia) << "no finance week from a refused document";
    }

    // The same week again, answered well: its finance week and its home
    // match are recorded, once each.
    const auto formularios = NuevaEjecucion(2);
    FConexion->BitBtnConexionClick();
    EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    EXPECT_EQ(FilasTabla(semanas, ColEconomia::Columnas), filasEconomia + 1);
    EXPECT_EQ(FilasTabla(arena1, ColEstadio::Columnas), filasEstadio + 1);
}

// A download stopped at the economy step, then the same week downloaded
// again, leaves every file of the data folder as one clean download of that
// week does: the injury healed that week is recorded once, the home-grown
// player promoted that week is listed once, and the home match keeps the
// fans' mood of before the week.
TEST_F(SeguridadDescargaTest, UnaParadaYLaMismaSemanaOtraVezDejanLoQueUnaDescargaLimpia)
{
    const auto descargar = [&](int semana) {
        {
            const auto formularios = NuevaEjecucion(semana);
            FConexion->BitBtnConexionClick();
            EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString()) << "week " << semana;
        }
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
    };
    descargar(1);
    descargar(2);
    const QMap<QString, QByteArray> limpia = Archivos();
    ASSERT_TRUE(limpia.contains(QStringLiteral("Injuries.dat")));
    ASSERT_TRUE(limpia.contains(QStringLiteral("YouthSquad.dat")));

    // A new installation: the first week, the second stopped while the
    // economy document stalls, and the second again.
    QDir(carpeta.Archivo(QStringLiteral("data"))).removeRecursively();
    carpeta.InstalarDatosPristinos();
    QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml")));
    descargar(1);
    {
        const auto formularios = NuevaEjecucion(2, {{"economy", "stall"}});
        const QString linea = TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageDownloading"))
                              + QLatin1Char(' ') + TextoIdioma(QStringLiteral("Connection"), QStringLiteral("MessageEconomy"));
        ASSERT_GE(DetenerCuandoSePida(linea), 0);
        EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("arenadetails")), 0) << "stopped before the arena";
    }
    descargar(2);
    const QMap<QString, QByteArray> repetida = Archivos();

    EXPECT_EQ(repetida.keys(), limpia.keys());
    for (auto it = limpia.cbegin(); it != limpia.cend(); ++it)
        EXPECT_TRUE(repetida.value(it.key()) == it.value()) << qPrintable(it.key());
}

// A matches list, a match's details or a line-up with a figure no match has
// (home goals, an event's minute or a player's stars of 900000000000000000)
// is refused as it comes: its line names the document and the figure, no
// document of that kind is stored, and the week's matches reach none of
// the tables only the matches step writes (the club's and the academy's
// match lists, the arena's attendance). The same week downloaded again,
// answered well, lists its matches and stores their documents as one clean
// download of that week does.
TEST_F(SeguridadDescargaTest, UnPartidoConCifrasAbsurdasNoLlegaANingunaTabla)
{
    const auto descargar = [&](int semana, const QList<QPair<QString, QString>>& fallos = {}) {
        const auto formularios = NuevaEjecucion(semana, fallos);
        FConexion->BitBtnConexionClick();
        return FConexion->MemoErrores->toPlainText();
    };
    const auto instalar = [&] {
        QDir(carpeta.Archivo(QStringLiteral("data"))).removeRecursively();
        carpeta.InstalarDatosPristinos();
        QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml")));
    };
    const QStringList delPaso{QStringLiteral("MyMatches.dat"), QStringLiteral("MyMatchesYouth.dat"),
                              QStringLiteral("Arena1.dat")};
    const auto deLosPartidos = [](const QMap<QString, QByteArray>& archivos) {
        QMap<QString, QByteArray> partidos;
        for (auto it = archivos.cbegin(); it != archivos.cend(); ++it)
            if (it.key().contains(QLatin1String("/Matches/")) || it.key().endsWith(QLatin1String("/matches.xml")))
                partidos.insert(it.key(), it.value());
        return partidos;
    };

    instalar();
    ASSERT_EQ(descargar(1), QString());
    const QMap<QString, QByteArray> primera = Archivos();
    ASSERT_EQ(descargar(2), QString());
    const QMap<QString, QByteArray> limpia = Archivos();
    ASSERT_TRUE(limpia.value(QStringLiteral("MyMatches.dat")) != primera.value(QStringLiteral("MyMatches.dat")))
        << "the second week holds a new match";

    struct Caso {
        const char* documento;
        const char* linea;
        const char* guardados; // where the refused kind of document is stored
    };
    const Caso casos[] = {
        {"matches", "The matches document holds figures no match has (HomeGoals).", "/matches.xml"},
        {"matchdetails", "The match details document holds figures no match has (Minute).", "/Matches/Details/"},
        {"matchlineup", "The match line-up document holds figures no match has (RatingStars).", "/Matches/Lineup/"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.documento);
        instalar();
        ASSERT_EQ(descargar(1), QString());
        const QMap<QString, QByteArray> antes = Archivos();
        const QString errores = descargar(2, {{QLatin1String(caso.documento), QStringLiteral("absurd")}});
        EXPECT_TRUE(errores.contains(QLatin1String(caso.linea))) << errores.toStdString();
        EXPECT_TRUE(errores.contains(QLatin1String("Error downloading data/Xml/"))) << errores.toStdString();
        EXPECT_FALSE(errores.contains(CarpetaPrograma)) << "no absolute path";
        const QMap<QString, QByteArray> rechazada = Archivos();
        for (const QString& tabla : delPaso)
            EXPECT_TRUE(rechazada.value(tabla) == antes.value(tabla)) << qPrintable(tabla);
        for (auto it = rechazada.cbegin(); it != rechazada.cend(); ++it) {
            if (it.key().contains(QLatin1String(caso.guardados))) {
                EXPECT_TRUE(antes.value(it.key()) == it.value()) << qPrintable(it.key());
            }
        }

        ASSERT_EQ(descargar(2), QString());
        const QMap<QString, QByteArray> repetida = Archivos();
        for (const QString& lista : {QStringLiteral("MyMatches.dat"), QStringLiteral("MyMatchesYouth.dat")})
            EXPECT_TRUE(repetida.value(lista) == limpia.value(lista)) << qPrintable(lista);
        const QMap<QString, QByteArray> partidosLimpia = deLosPartidos(limpia);
        const QMap<QString, QByteArray> partidosRepetida = deLosPartidos(repetida);
        EXPECT_EQ(partidosRepetida.keys(), partidosLimpia.keys());
        for (auto it = partidosLimpia.cbegin(); it != partidosLimpia.cend(); ++it)
            EXPECT_TRUE(partidosRepetida.value(it.key()) == it.value()) << qPrintable(it.key());
    }
}
