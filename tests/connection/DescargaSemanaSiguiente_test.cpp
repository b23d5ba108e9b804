// A week left incomplete and the next week downloaded with no redo in
// between, as a user who downloads once a week does: the later download
// first completes the week left undone, from that week's documents as its
// download stored them, then does its own, and the data folder ends as the
// clean downloads of the same weeks leave it. A match of the week left
// undone is counted with that week's figures (the team spirit, the fans,
// the arena, the coming training and the players' form and stamina, all of
// which the stand-in's week 3 changes), and no history row of that week is
// lost. Two weeks left incomplete in a row, a later download that cannot
// complete the week before, and one stopped or killed on its way, end the
// same way once downloaded again. The new season's second week, after its
// first, counts the matches played since with its own figures.

#include "ApoyoConexion.h"
#include "PruebaSemanas.h"

#include "foundation/Ajustes.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "league/ClasificacionLiga.h"
#include "platform/XmlDocument.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using conexion::Archivos;
using conexion::ComoLaLimpia;
using conexion::Fallos;
using conexion::GuardadoImpedido;
using conexion::LeerBytes;

// The line that ends the errors box of a download some of whose documents
// the game did not send.
const QString kIncompleta = QStringLiteral(
    "Some documents did not come from the game, so this week's download is incomplete. The next download "
    "completes it.");

// The club's home league match of week 2, played before its download, and
// its youth team's match of that week.
const QString kPartido = QStringLiteral("700000104");
const QString kPartidoJuvenil = QStringLiteral("123400502");

Fallos Falla(const QString& documento, const QString& modo)
{
    return {{documento, modo}};
}


// A table of the data folder's bytes (`Archivos`), read as the program reads
// it.
std::unique_ptr<TIxoStringGrid> TablaDe(const QByteArray& bytes, int columnas)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("tabla.dat"));
    QFile archivo(ruta);
    EXPECT_TRUE(archivo.open(QIODevice::WriteOnly) && archivo.write(bytes) == bytes.size());
    archivo.close();
    auto tabla = std::make_unique<TIxoStringGrid>(columnas, 1, 0, 0);
    tabla->Encryption = false;
    tabla->CargarDimensionado(ruta);
    return tabla;
}

// The rows of a table whose cell `columna` holds `valor`, each its cells.
QList<QStringList> Filas(const TIxoStringGrid& tabla, int columna, const QString& valor)
{
    QList<QStringList> filas;
    for (int r = 0; r < tabla.RowCount(); ++r) {
        if (tabla.Cells(columna, r) != valor)
            continue;
        QStringList celdas;
        for (int c = 0; c < tabla.ColCount(); ++c)
            celdas << tabla.Cells(c, r);
        filas << celdas;
    }
    return filas;
}

// The rows of a table of the data folder's bytes whose cell `columna`
// holds `valor`.
QList<QStringList> FilasDe(const QByteArray& bytes, int columnas, int columna, const QString& valor)
{
    return Filas(*TablaDe(bytes, columnas), columna, valor);
}


class DescargaSemanaSiguienteTest : public conexion::PruebaSemanas {
protected:
    // The data folder as the clean downloads of weeks 1 to 3 leave it; the
    // files of the clean downloads by week in `limpias`.
    void SetUp() override
    {
        PruebaSemanas::SetUp();
        if (IsSkipped())
            return;
        ReponerLimpia({1, 2, 3});
    }

    // The data folder as week 1's download left it.
    void Semana1() { ReponerLimpia({1}); }

    // Every file of the data folder as the clean downloads of weeks 1 to 3
    // leave it (`hecha`: the data folder), but for their fetch moment the
    // documents of `partidos`, which the game sent a week late, and those
    // fetched again to complete week 2.
    void ComoTrasLasLimpias(const QStringList& partidos = {}, const std::optional<Archivos>& hecha = {})
    {
        ComoLaLimpia(limpias[3], hecha ? *hecha : Datos(), partidos + conexion::kTraspasosDeLaCompra);
    }

    // A document of the data folder as the clean download of a week left it.
    QByteArray Limpio(int semana, const char* relativo) { return limpias[semana].value(QLatin1String(relativo)); }

    // The data folder as clean downloads of weeks 1 and 3 leave it, week 2
    // skipped.
    const Archivos& SinSemana2() { return limpias[13]; }

    // Each table of data/ in turn not saved by week 2's download, then week 3.
    void UnaTablaNoPierdeSuSemana(std::initializer_list<const char*> tablas)
    {
        for (const char* tabla : tablas) {
            SCOPED_TRACE(tabla);
            const QString relativo = QStringLiteral("data/") + QLatin1String(tabla);
            Semana1();
            ASSERT_TRUE(Limpio(2, tabla) != LeerBytes(carpeta.Archivo(relativo))) << "week 2 adds rows";
            GuardadoImpedido impedido(carpeta, relativo, QString(), conexion::Bloqueo::Enlace);
            DescargarIncompleta(2, {}, &impedido);
            Descargar(3);
            ComoTrasLasLimpias();
        }
    }

    Limpias limpias{*this};
};

// Week 2 left incomplete because its home league match was not stored
// whole, by the game: its details answered 503, refused the connection or
// came as a document of another kind. Week 3 then completes week 2 first:
// its errors box stays empty and every file is as the clean downloads of
// weeks 2 and 3 leave it; the match's details, fetched a week late, differ
// in their fetch moment only.
TEST_F(DescargaSemanaSiguienteTest, UnPartidoQueElJuegoNoEnvioSeCuentaConSuSemana)
{
    // Week 3 changes every figure a late match of week 2 could borrow: its
    // documents hold more than another fetch moment.
    for (const char* documento : {"Xml/training.xml", "Xml/fans.xml", "Xml/arena.xml", "Xml/players.xml"})
        ASSERT_FALSE(conexion::MismoArchivoDeDatos(QLatin1String(documento), Limpio(2, documento), Limpio(3, documento),
                                                   {QLatin1String(documento)}))
            << documento;
    for (const char* tabla : {"MatchesOtherData.dat", "Arena1.dat", "Output.dat", "Training.dat", "TrainingWeek.dat"})
        ASSERT_TRUE(limpias[3].contains(QLatin1String(tabla))) << tabla;

    for (const QString& modo : {QStringLiteral("unavailable"), QStringLiteral("refuse"), QStringLiteral("otherkind")}) {
        SCOPED_TRACE(modo.toStdString());
        Semana1();
        const QString errores = DescargarIncompleta(2, Falla(QStringLiteral("matchdetails.") + kPartido, modo));
        EXPECT_TRUE(errores.endsWith(kIncompleta)) << errores.toStdString();
        Descargar(3);
        ComoTrasLasLimpias({kPartido});
    }
}

// The same match not stored whole in other ways: one of its line-ups cut
// halfway through the answer, its details' save failing (a folder in the
// file's place), or the club's match list not sent (503), so that week 2's
// download never met the match. Week 3 then leaves every file as the clean
// downloads of weeks 2 and 3.
TEST_F(DescargaSemanaSiguienteTest, UnPartidoGuardadoAMediasSeCuentaConSuSemana)
{
    {
        SCOPED_TRACE("a line-up cut");
        Semana1();
        const QString errores = DescargarIncompleta(2, Falla(QStringLiteral("matchlineup.") + kPartido, QStringLiteral("truncated")));
        EXPECT_TRUE(errores.endsWith(kIncompleta)) << errores.toStdString();
        Descargar(3);
        ComoTrasLasLimpias({kPartido});
    }
    {
        SCOPED_TRACE("its details not saved");
        Semana1();
        GuardadoImpedido detalles(carpeta, QStringLiteral("data/Xml/900101/Matches/Details/700000104.xml"),
                                  QStringLiteral("700000104  match details"));
        DescargarIncompleta(2, {}, &detalles);
        Descargar(3);
        ComoTrasLasLimpias({kPartido});
    }
    {
        SCOPED_TRACE("the club's match list not sent");
        Semana1();
        const QString errores = DescargarIncompleta(2, Falla(QStringLiteral("matches.900101"), QStringLiteral("unavailable")));
        EXPECT_TRUE(errores.endsWith(kIncompleta)) << errores.toStdString();
        EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("data/Xml/900101/Matches/Details/700000104.xml"))));
        Descargar(3);
        // The orders of the second coming match week 2's list named
        // (700000106), which the clean downloads keep since week 3's names
        // one: a week whose list never came cannot have them.
        Archivos hecha = Datos();
        hecha[QStringLiteral("Xml/matchOrders2.xml")] = Limpio(3, "Xml/matchOrders2.xml");
        ComoTrasLasLimpias({kPartido}, hecha);
    }
}

// Week 2's economy document not sent (503), then week 3: week 2 is
// completed without it, said in one line, and the fans' weekly rows of
// week 2 are there all the same (they come from the fans document, which
// reached the disk): the fan club and the fans' mood tables are as after the
// clean downloads, and week 3's change is counted from week 2's figures.
TEST_F(DescargaSemanaSiguienteTest, LosAficionadosDeUnaSemanaSinEconomiaNoSePierden)
{
    Semana1();
    const QString errores = DescargarIncompleta(2, Falla(QStringLiteral("economy"), QStringLiteral("unavailable")));
    EXPECT_TRUE(errores.endsWith(kIncompleta)) << errores.toStdString();
    const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
    {
        const auto formularios = NuevaEjecucion(3);
        FConexion->BitBtnConexionClick();
        EXPECT_EQ(FConexion->MemoErrores->toPlainText(),
                  QStringLiteral("Week %1 was completed without its documents data/Xml/economy.xml, which never "
                                 "reached the disk: the figures they hold stay empty for that week.")
                      .arg(semana2));
    }
    const Archivos hecha = Datos();
    for (const char* tabla : {"ClubSupporters.dat", "ClubSupportersPopularity.dat"})
        EXPECT_TRUE(hecha.value(QLatin1String(tabla)) == Limpio(3, tabla)) << tabla;
    EXPECT_TRUE(Limpio(3, "ClubSupporters.dat").contains(" 845\r\n+15\r\n")) << "week 3's 845 members, 15 more than week 2's";
}

// Week 2 left incomplete, then its data folder copied elsewhere without its
// files' times (every file as new as the copy), then week 3: week 2's work
// is dated by its own documents, and every file is as after the clean
// downloads.
TEST_F(DescargaSemanaSiguienteTest, UnaCarpetaCopiadaSinSusHorasFechaLaSemanaPorSusDocumentos)
{
    Semana1();
    DescargarIncompleta(2, Falla(QStringLiteral("matchdetails.") + kPartido, QStringLiteral("unavailable")));
    const QDateTime copia = QDateTime::currentDateTime().addDays(3);
    QDirIterator archivos(carpeta.Archivo(QStringLiteral("data")), QDir::Files, QDirIterator::Subdirectories);
    while (archivos.hasNext()) {
        QFile archivo(archivos.next());
        ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
        ASSERT_TRUE(archivo.setFileTime(copia, QFileDevice::FileModificationTime));
    }
    Descargar(3);
    ComoTrasLasLimpias({kPartido});
}

// A history table that could not be saved in week 2 (a link to a folder
// that is not there in its file's place, once the program has read it, for
// the whole download) while every document of the week
// reached the disk, then week 3: the table holds week 2's rows (the form
// changes and level-ups, the injuries dated in their week, the club's
// weekly rows) beside week 3's, as after the clean downloads, and so does
// every other file.
TEST_F(DescargaSemanaSiguienteTest, UnaTablaDeJugadoresQueNoSeGuardoNoPierdeSuSemana)
{
    UnaTablaNoPierdeSuSemana({"ChangesForm.dat", "ChangesSkill.dat", "Injuries.dat"});
}

TEST_F(DescargaSemanaSiguienteTest, UnaTablaDelClubQueNoSeGuardoNoPierdeSuSemana)
{
    UnaTablaNoPierdeSuSemana({"ClubMorale.dat", "ClubSupporters.dat", "ClubSponsorsPopularity.dat", "Economy.dat"});
}

// Week 2, the club's last download of its season, did not store the
// series (the fixtures' save failed: a folder in their place), so the
// stored league documents are week 1's, after round 4; then the new
// season's first week. The finished season's archive holds its last round
// all the same, the game's fixtures of the season asked for by its number:
// the data folder is that of the clean downloads, whose archive was made
// of week 2's documents (its table read from another fetch only). When the
// game does not send that season either, one line says where the archive
// stops, and the next download completes it.
TEST_F(DescargaSemanaSiguienteTest, UnaTemporadaCuyaSerieNoSeGuardoSeArchivaEntera)
{
    const int temporada = standIn_->Temporada(75);
    const QString archivo = QStringLiteral("Xml/Series/%1  -  IV.12").arg(temporada);
    const auto semana2SinSerie = [&] {
        Semana1();
        GuardadoImpedido calendario(carpeta, QStringLiteral("data/Xml/leagueFixturesTemp.xml"), QString());
        DescargarIncompleta(2, {}, &calendario);
    };
    {
        SCOPED_TRACE("the finished season sent");
        semana2SinSerie();
        Descargar(3);
        // Round 14's last match: Sporting Hipotético 3 - 0 Unión de Prueba.
        const CalendarioSerie fin =
            LeerCalendarioSerie(carpeta.Archivo(QStringLiteral("data/") + archivo + QStringLiteral("Fixtures.xml")));
        ASSERT_EQ(fin.Partidos.size(), 56u);
        EXPECT_EQ(fin.Partidos.back().HomeTeamID + QLatin1Char(' ') + fin.Partidos.back().HomeGoals + QLatin1Char('-')
                      + fin.Partidos.back().AwayGoals,
                  QStringLiteral("900155 3-0"));
        ComoTrasLasLimpias({archivo + QStringLiteral(".xml")});
    }
    {
        SCOPED_TRACE("the finished season not sent");
        semana2SinSerie();
        const QString errores = DescargarIncompleta(
            3, Falla(QStringLiteral("leaguefixtures.%1").arg(temporada), QStringLiteral("unavailable")));
        const QString linea = QStringLiteral("Error. BajarLiga. The archive of season %1 of the series IV.12 stops at "
                                             "round 4: the game did not send the whole season. The next download asks "
                                             "for it again.")
                                  .arg(temporada);
        EXPECT_EQ(errores.count(QStringLiteral("stops at round")), 1) << errores.toStdString();
        EXPECT_TRUE(errores.split(QLatin1Char('\n')).contains(linea)) << errores.toStdString();
        EXPECT_NE(Datos().value(archivo + QStringLiteral("Fixtures.xml")),
                  limpias[3].value(archivo + QStringLiteral("Fixtures.xml")));
        Descargar(3);
        ComoTrasLasLimpias({archivo + QStringLiteral(".xml")});
    }
}

// Each weekly table, one for every step that writes such tables, damaged
// before week 2's download: junk in its file, or the file cut in half. The
// table is not read: week 2's download stores the week's documents, writes
// nothing over the table, and ends with one line that names it with the way
// out. The table restored, week 3 completes week 2 and then does its own:
// every file is as after the clean downloads, the week's match documents and
// its coming matches' orders among them, stored in their week.
class TablaSemanalDanada : public DescargaSemanaSiguienteTest {
protected:
    void HaceEsperarSuSemana(bool cortada)
    {
        for (const char* tabla : {"ClubStaff.dat", "ClubMorale.dat", "FansMatches.dat", "ClubSupporters.dat",
                                  "Players.dat", "ChangesSkill.dat", "YouthSquad.dat", "Economy.dat",
                                  "EconomyCosts.dat", "MyMatches.dat", "MatchesOtherData.dat", "Arena1.dat",
                                  "AcademyPlayers.dat"}) {
            SCOPED_TRACE(tabla);
            Semana1();
            const QString relativo = QStringLiteral("data/") + QLatin1String(tabla);
            const QByteArray entera = LeerBytes(carpeta.Archivo(relativo));
            const QByteArray danada = cortada ? entera.left(entera.size() / 2) : QByteArray("not a table\r\n");
            carpeta.Escribir(relativo, danada);
            const QString errores = DescargarIncompleta(2, {});
            EXPECT_TRUE(errores.split(QLatin1Char('\n')).last().contains(
                QStringLiteral("To go on: restore %1 from a backup, or delete it to start its history again.").arg(relativo)))
                << errores.toStdString();
            EXPECT_EQ(errores.count(relativo), 2) << "one line names it, with its way out: " << errores.toStdString();
            EXPECT_TRUE(LeerBytes(carpeta.Archivo(relativo)) == danada) << "nothing written over it";
            for (const char* documento : {"Xml/club.xml", "Xml/training.xml", "Xml/fans.xml", "Xml/players.xml",
                                          "Xml/economy.xml", "Xml/arena.xml", "Xml/900301/playersYouth.xml"})
                EXPECT_TRUE(LeerBytes(carpeta.Archivo(QStringLiteral("data/") + QLatin1String(documento)))
                            == Limpio(2, documento))
                    << documento << " is week 2's";
            carpeta.Escribir(relativo, entera);
            Descargar(3);
            ComoTrasLasLimpias({});
        }
    }
};

TEST_F(TablaSemanalDanada, ConBasuraHaceEsperarSuSemana)
{
    HaceEsperarSuSemana(false);
}

TEST_F(TablaSemanalDanada, CortadaHaceEsperarSuSemana)
{
    HaceEsperarSuSemana(true);
}

// A weekly table that cannot be read over two game weeks: the economy table
// damaged before the club's first download, and week 2 downloaded while it
// still is. Each week stores its documents (week 2's in a folder of its own,
// behind week 1), nothing is written over the table, and once it is restored
// week 3 completes weeks 1 and 2 in order and then does its own: every file
// is as after clean downloads of weeks 1, 2 and 3.
TEST_F(DescargaSemanaSiguienteTest, UnaTablaIlegibleDosSemanasNoPierdeNingunaSemana)
{
    Instalar();
    const QString relativo = QStringLiteral("data/Economy.dat");
    const QByteArray entera = LeerBytes(carpeta.Archivo(relativo));
    carpeta.Escribir(relativo, "not a table\r\n");
    EXPECT_TRUE(DescargarIncompleta(1, {}).contains(relativo));
    const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
    const QString errores = DescargarIncompleta(2, {});
    EXPECT_TRUE(errores.contains(QStringLiteral("so the work of weeks %1, %2 waits")
                                     .arg(TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-02"))),
                                          semana2)))
        << errores.toStdString();
    EXPECT_TRUE(LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/Weeks/") + semana2 + QStringLiteral("/players.xml")))
                == Limpio(2, "Xml/players.xml"))
        << "week 2's documents kept in its own folder";
    EXPECT_TRUE(LeerBytes(carpeta.Archivo(relativo)) == QByteArray("not a table\r\n"));
    carpeta.Escribir(relativo, entera);
    Descargar(3);
    Archivos hecha = Datos();
    hecha[QStringLiteral("Xml/matchOrders2.xml")] = Limpio(3, "Xml/matchOrders2.xml");
    // The opponent's details that its international friendly's flags row
    // was read from, a scratch document fetched when the week's work was
    // done, holds that day's last login.
    hecha[QStringLiteral("Xml/tempTeamDetailsFlags.xml")] = Limpio(3, "Xml/tempTeamDetailsFlags.xml");
    // Weeks 1 and 2's matches, fetched late, differ in their fetch moment
    // only; so does the arena of the friendly's flags row.
    ComoTrasLasLimpias({QStringLiteral("700000100"), QStringLiteral("700000101"), QStringLiteral("700000102"),
                        QStringLiteral("700000103"), QStringLiteral("123400501"), kPartido, kPartidoJuvenil,
                        QStringLiteral("Xml/tempArenaFlags.xml")},
                       hecha);
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Weeks"))));
}

// Two weeks left incomplete in a row, each by a match whose details the
// game did not send (700000103 in week 1, 700000104 in week 2), then week
// 3: each match is counted with its own week's figures, and every file is
// as the clean downloads leave it. And week 2 left incomplete, then week 3
// while the match's details still fail: week 2 cannot be completed, which
// the errors box says, and the download stops before week 3's documents
// (the club's training, fans, arena, finances and players stay week 2's);
// week 3 downloaded again once the game sends them completes both.
TEST_F(DescargaSemanaSiguienteTest, DosSemanasIncompletasSeCompletanEnOrden)
{
    const Fallos detalles = Falla(QStringLiteral("matchdetails.") + kPartido, QStringLiteral("unavailable"));
    {
        SCOPED_TRACE("weeks 1 and 2 incomplete");
        Instalar();
        EXPECT_TRUE(DescargarIncompleta(1, Falla(QStringLiteral("matchdetails.700000103"), QStringLiteral("unavailable")))
                        .endsWith(kIncompleta));
        EXPECT_TRUE(DescargarIncompleta(2, detalles).endsWith(kIncompleta));
        Descargar(3);
        ComoTrasLasLimpias({QStringLiteral("700000103"), kPartido});
    }
}

// A match the game refuses in week 2 and again while week 3 finishes week
// 2: week 2 is finished without it (one line names it), and week 3's own
// week is done, its history rows beside week 2's as after the clean
// downloads. Week 3 waits only for its own match step, which met the same
// refusal. Once the game sends the match, it is counted with none of week
// 2's figures, whose documents have moved on: the attendance row has no
// fan club, capacity, occupancy or fans' mood, and the morale row none of
// the figures of before it.
TEST_F(DescargaSemanaSiguienteTest, UnPartidoQueElJuegoRechazaOtraVezNoRetieneLaSemanaSiguiente)
{
    const Fallos detalles = Falla(QStringLiteral("matchdetails.") + kPartido, QStringLiteral("unavailable"));
    Semana1();
    DescargarIncompleta(2, detalles);
    const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
    const QString errores = DescargarIncompleta(3, detalles);
    EXPECT_TRUE(errores.contains(QStringLiteral("Week %1 was completed without its matches %2, whose documents the "
                                                "game did not send again")
                                     .arg(semana2, kPartido)))
        << errores.toStdString();
    const Archivos hecha = Datos();
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Weeks")))) << "no week waits behind";
    for (const char* archivo :
         {"Xml/training.xml", "Xml/fans.xml", "Xml/arena.xml", "Xml/economy.xml", "Xml/players.xml", "ClubMorale.dat",
          "ClubSupporters.dat", "ClubSupportersPopularity.dat", "ClubSponsorsPopularity.dat", "Economy.dat",
          "ChangesSkill.dat", "ChangesForm.dat"})
        EXPECT_TRUE(hecha.value(QLatin1String(archivo)) == Limpio(3, archivo)) << archivo;

    Descargar(3);
    const Archivos final = Datos();
    const auto filas = [](const QByteArray& tabla, int columnas, int columna, const QString& valor) {
        return FilasDe(tabla, columnas, columna, valor);
    };
    // The attendance row of the match, by its date.
    XmlDocument documento;
    documento.LoadFromFile(carpeta.Archivo(QStringLiteral("data/Xml/900101/Matches/Details/") + kPartido + QStringLiteral(".xml")));
    const QString fecha = documento.DocumentElement().Child(QStringLiteral("Match")).Child(QStringLiteral("MatchDate")).Text().left(10);
    const QList<QStringList> limpia = filas(Limpio(3, "Arena1.dat"), 21, 1, fecha);
    const QList<QStringList> contada = filas(final.value(QStringLiteral("Arena1.dat")), 21, 1, fecha);
    ASSERT_EQ(limpia.size(), 1);
    ASSERT_EQ(contada.size(), 1);
    EXPECT_EQ(limpia.first().value(7).trimmed(), QStringLiteral("830")) << "week 2's fan club after the clean downloads";
    for (const int col : {7, 9, 11})
        EXPECT_EQ(contada.first().value(col), QString()) << col;
    const QList<QStringList> moral = filas(final.value(QStringLiteral("MatchesOtherData.dat")), 10, 1, kPartido);
    ASSERT_EQ(moral.size(), 1);
    EXPECT_EQ(moral.first().value(4), QString()) << "no morale of before it";
    EXPECT_EQ(moral.first().value(5), QString()) << "no self-confidence of before it";
}

// A club document that does not say when the game made it, while week 2
// waits: the download cannot tell its week, says so in one line and stops
// before any document, so week 2's documents are neither replaced nor
// finished against another week's. Week 3 downloaded again with a dated
// club document completes week 2, then its own, as the clean downloads do.
TEST_F(DescargaSemanaSiguienteTest, UnClubSinFechaNoTocaLaSemanaQueEspera)
{
    Semana1();
    DescargarIncompleta(2, Falla(QStringLiteral("matchdetails.") + kPartido, QStringLiteral("unavailable")));
    const Archivos antes = Datos();
    const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
    const QString errores = DescargarIncompleta(3, Falla(QStringLiteral("club"), QStringLiteral("nodate")));
    EXPECT_TRUE(errores.contains(QStringLiteral("The game's club document gives no date, so this download cannot "
                                                "tell its week, and week %1 waits for its work")
                                     .arg(semana2)))
        << errores.toStdString();
    // Besides what any start of the program in a later week changes (the
    // academy's birthdays, the week's marks), the world's details fetched
    // before the club and the snapshots this test moves a week back after
    // each download, every file stands as week 2 left it.
    const auto semanaGuardada = [](Archivos archivos) {
        archivos = conexion::SinMarcasDeLaSemana(std::move(archivos));
        for (const char* aparte : {"AcademyPlayers.dat", "Xml/worldDetails_Leagues.xml", "Xml/Previous/snapshot.txt"})
            archivos.remove(QLatin1String(aparte));
        archivos.removeIf([](const auto& par) { return par.key().startsWith(QLatin1String("Xml/Players/")); });
        return archivos;
    };
    const Archivos quedan = semanaGuardada(Datos());
    const Archivos estaban = semanaGuardada(antes);
    EXPECT_EQ(quedan.keys(), estaban.keys());
    for (auto it = estaban.cbegin(); it != estaban.cend(); ++it)
        EXPECT_TRUE(quedan.value(it.key()) == it.value()) << qPrintable(it.key());
    Descargar(3);
    ComoTrasLasLimpias({kPartido});
}

// The download of week 3 after an incomplete week 2 stopped, or killed,
// while a request hangs: the late match's details (completing week 2), the
// arena (week 3's own documents) or week 3's match list. Week 3 downloaded
// again leaves every file as the clean downloads do.
class SemanaSiguienteInterrumpida : public DescargaSemanaSiguienteTest {
protected:
    void Interrumpida(bool matar)
    {
        Semana1();
        DescargarIncompleta(2, Falla(QStringLiteral("matchdetails.") + kPartido, QStringLiteral("unavailable")));
        Apartar(kSemana2);
        for (const QString& documento :
             {QStringLiteral("matchdetails.") + kPartido, QStringLiteral("arenadetails"), QStringLiteral("matches.900101")}) {
            SCOPED_TRACE(documento.toStdString());
            Reponer(kSemana2);
            Interrumpir(3, documento, matar);
            Descargar(3);
            ComoTrasLasLimpias({kPartido});
        }
    }

    const QString kSemana2 = QStringLiteral("semana2");
};

TEST_F(SemanaSiguienteInterrumpida, DetenidaSeCompletaAlRepetirla)
{
    Interrumpida(false);
}

TEST_F(SemanaSiguienteInterrumpida, MatadaSeCompletaAlRepetirla)
{
    Interrumpida(true);
}

} // namespace


// Week 2's download ended before any document of its week reached the disk,
// in each way it can: its copies of the documents before it not written (a
// file where their folder is made), its club document not sent (every
// request answered 503, or that one only), not stored (a folder in its
// place), or a stop while it was awaited. Its line says what a download in
// a later week loses, and week 3 then treats week 2 as skipped: every file
// is as clean downloads of weeks 1 and 3 leave it.
TEST_F(DescargaSemanaSiguienteTest, UnaSemanaQueNoLlegoAlDiscoSeSalta)
{
    const Archivos& sinSemana2 = SinSemana2();
    const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
    const QString saltada = QStringLiteral("If the next download is in a later week, week %1 is skipped: its players' "
                                           "changes, finances and club figures are not recorded, and its matches take "
                                           "that later week's figures.")
                                .arg(semana2);
    const struct {
        const char* que;
        std::function<void()> descargar;
    } casos[] = {
        {"the copies not written",
         [&] {
             const QString estorbo = QStringLiteral("data/Xml/Previous.tmp");
             carpeta.Escribir(estorbo, "a file in the way\r\n");
             {
                 const auto formularios = NuevaEjecucion(2);
                 FConexion->BitBtnConexionClick();
                 const QString errores = FConexion->MemoErrores->toPlainText();
                 EXPECT_TRUE(errores.contains(QStringLiteral("The download stopped before its first document")))
                     << errores.toStdString();
                 EXPECT_TRUE(errores.endsWith(saltada)) << errores.toStdString();
             }
             QFile::remove(carpeta.Archivo(estorbo));
         }},
        {"the service down: every request answered 503",
         [&] {
             EXPECT_TRUE(DescargarIncompleta(2, {{QStringLiteral("worlddetails"), QStringLiteral("unavailable")},
                                                 {QStringLiteral("club"), QStringLiteral("unavailable")}})
                             .endsWith(QStringLiteral("Nothing of week %1 reached the disk: start Dornavel again and "
                                                      "download within that week to keep it. ")
                                           .arg(semana2)
                                       + saltada));
         }},
        {"the club document not sent",
         [&] { DescargarIncompleta(2, Falla(QStringLiteral("club"), QStringLiteral("unavailable"))); }},
        {"the club document not stored",
         [&] {
             GuardadoImpedido club(carpeta, QStringLiteral("data/Xml/club.xml"), QString());
             DescargarIncompleta(2, {}, &club);
         }},
        {"a stop while the club document was awaited", [&] { Interrumpir(2, QStringLiteral("club"), false); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        Semana1();
        caso.descargar();
        Descargar(3);
        ComoLaLimpia(sinSemana2, Datos());
    }
}

// Week 2's download killed while each of its first documents was awaited
// (as a kill between its first saves leaves it), then week 3 with no redo.
// Where nothing of week 2 reached the disk, week 2 is skipped: every file as
// clean downloads of weeks 1 and 3 leave it. Where some of its documents
// did, week 3 completes week 2 from them, and its home match 700000104
// takes no figure of week 3's: every cell of its attendance, morale and
// output rows is as after the clean downloads of weeks 1 to 3, or empty.
TEST_F(DescargaSemanaSiguienteTest, UnaSemanaCortadaEnSusPrimerosGuardadosNoTomaCifrasDeLaSiguiente)
{
    const Archivos& sinSemana2 = SinSemana2();
    const struct {
        const char* documento;
        bool guardoAlgo; // a document of week 2 reached the disk before it
    } casos[] = {{"worlddetails", false}, {"club", false},    {"training", true},
                 {"teamdetails", true},   {"fans", true},     {"players", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.documento);
        Semana1();
        Interrumpir(2, QLatin1String(caso.documento), true);
        if (!caso.guardoAlgo) {
            Descargar(3);
            ComoLaLimpia(sinSemana2, Datos());
            continue;
        }
        // One line names the documents week 2 never stored.
        const QString errores = DescargarIncompleta(3, {});
        EXPECT_TRUE(errores.startsWith(QStringLiteral("Week ")) && errores.contains(QStringLiteral("was completed without its documents"))
                    && !errores.contains(QLatin1Char('\n')))
            << errores.toStdString();
        const Archivos hecha = Datos();
        XmlDocument documento;
        documento.LoadFromFile(carpeta.Archivo(QStringLiteral("data/Xml/900101/Matches/Details/") + kPartido + QStringLiteral(".xml")));
        const QString fecha = documento.DocumentElement().Child(QStringLiteral("Match")).Child(QStringLiteral("MatchDate")).Text().left(10);
        const struct {
            const char* tabla;
            int columnas;
            int columna;
            QString valor;
        } filas[] = {{"Arena1.dat", 21, 1, fecha}, {"MatchesOtherData.dat", 10, 1, kPartido}, {"Output.dat", 18, 2, fecha}};
        for (const auto& f : filas) {
            const QList<QStringList> limpias3 = FilasDe(Limpio(3, f.tabla), f.columnas, f.columna, f.valor);
            const QList<QStringList> hechas = FilasDe(hecha.value(QLatin1String(f.tabla)), f.columnas, f.columna, f.valor);
            ASSERT_FALSE(limpias3.isEmpty()) << f.tabla;
            ASSERT_EQ(hechas.size(), limpias3.size()) << f.tabla << ": the match is counted once";
            for (qsizetype r = 0; r < hechas.size(); ++r)
                for (qsizetype c = 0; c < hechas[r].size(); ++c)
                    EXPECT_TRUE(hechas[r][c] == limpias3[r][c] || hechas[r][c].isEmpty())
                        << f.tabla << " row " << r << " column " << c << ": " << hechas[r][c].toStdString()
                        << " for " << limpias3[r][c].toStdString();
        }
    }
}

// Week 2's download killed while its training document was awaited: only
// its club document reached the disk. Week 3 then completes week 2 as it
// can: its home match 700000104 takes the team spirit and the fans' mood of
// before it (week 1's, as after the clean downloads), while what week 2's
// other documents would have given stays empty (the fan club, the arena's
// capacity and occupancy, the players' levels of the output rows, the
// training minutes), and one line of the errors box says which documents
// never came. Nothing is borrowed from week 3's.
TEST_F(DescargaSemanaSiguienteTest, UnaSemanaQueSoloGuardoSuClubDejaVaciasSusCifras)
{
    Semana1();
    Interrumpir(2, QStringLiteral("training"), true);
    const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
    {
        const auto formularios = NuevaEjecucion(3);
        FConexion->BitBtnConexionClick();
        EXPECT_EQ(FConexion->MemoErrores->toPlainText(),
                  QStringLiteral("Week %1 was completed without its documents data/Xml/training.xml, "
                                 "data/Xml/fans.xml, data/Xml/players.xml, data/Xml/economy.xml, data/Xml/arena.xml, "
                                 "which never reached the disk: the figures they hold stay empty for that week.")
                      .arg(semana2));
    }
    const Archivos hecha = Datos();
    const Archivos& limpia = limpias[3];
    const auto ambas = [&](const char* archivo, int columnas) {
        return std::pair{TablaDe(limpia.value(QLatin1String(archivo)), columnas),
                         TablaDe(hecha.value(QLatin1String(archivo)), columnas)};
    };

    // The morale row of the match: the figures of before it.
    {
        const auto [l, h] = ambas("MatchesOtherData.dat", 10);
        ASSERT_EQ(Filas(*l, 1, kPartido).size(), 1);
        EXPECT_EQ(Filas(*h, 1, kPartido), Filas(*l, 1, kPartido));
    }
    // The match's date, as its stored details give it.
    XmlDocument detalles;
    detalles.LoadFromFile(carpeta.Archivo(QStringLiteral("data/Xml/900101/Matches/Details/") + kPartido + QStringLiteral(".xml")));
    const QString fecha = detalles.DocumentElement().Child(QStringLiteral("Match")).Child(QStringLiteral("MatchDate")).Text().left(10);
    // The attendance row: the sold seats and the fans' mood of before, no
    // fan club, capacity or occupancy.
    {
        const auto [l, h] = ambas("Arena1.dat", 21);
        ASSERT_EQ(Filas(*l, 1, fecha).size(), 1);
        QStringList esperada = Filas(*l, 1, fecha).first();
        EXPECT_EQ(esperada.value(7).trimmed(), QStringLiteral("830")) << "week 2's fan club after the clean downloads";
        for (const int col : {7, 9, 11})
            esperada[col].clear();
        EXPECT_EQ(Filas(*h, 1, fecha), QList<QStringList>{esperada});
    }
    // The output rows: the match and the players' stars, no levels.
    {
        const auto [l, h] = ambas("Output.dat", 18);
        const QList<QStringList> deLaLimpia = Filas(*l, 2, fecha);
        ASSERT_FALSE(deLaLimpia.isEmpty());
        QList<QStringList> esperadas;
        for (QStringList fila : deLaLimpia) {
            for (int col = 8; col < 18; ++col)
                fila[col].clear();
            esperadas << fila;
        }
        EXPECT_EQ(Filas(*h, 2, fecha), esperadas);
    }
    // The match's minutes went nowhere: the training of its week (the
    // club's goalkeeping, code 9) never came, so no goalkeeping row of week 2
    // holds minutes, where the clean downloads give the keepers 60 and 30.
    // The matches played after week 2's download in the same week
    // (700000105) count with week 3's training (defending, code 3), as after
    // the clean downloads.
    {
        const auto [l, h] = ambas("TrainingWeek.dat", 6);
        const auto minutos = [](const QStringList& fila) {
            return BorrarEspacios(fila.value(3)).toInt() + BorrarEspacios(fila.value(4)).toInt();
        };
        const auto delCodigo = [&](const TIxoStringGrid& tabla, const char* codigo) {
            QList<QStringList> filas;
            for (const QStringList& fila : Filas(tabla, 2, semana2))
                if (fila.value(1) == QLatin1String(codigo))
                    filas << fila;
            return filas;
        };
        int limpios = 0;
        for (const QStringList& fila : delCodigo(*l, "9"))
            limpios += minutos(fila);
        EXPECT_EQ(limpios, 90) << "the clean downloads count the keepers' minutes of the match";
        for (const QStringList& fila : delCodigo(*h, "9"))
            EXPECT_EQ(minutos(fila), 0) << fila.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(delCodigo(*l, "3").isEmpty());
        EXPECT_EQ(delCodigo(*h, "3"), delCodigo(*l, "3"));
    }
}

// The new season's second week after its first. Its download is clean, and
// the Serie tab's round 2 holds the club's next match as the Team tab shows
// it (at Sporting Hipotético, 700000109, on 2024-06-08 in the stand-in's
// files). The matches played since week 3's download, the home friendly
// against Club Lejano (700000108, 2024-05-29) and round 1's home match
// against Nuevo Ascendido (700000107, 2024-06-01), take week 4's figures: a
// fan club of 860 and an arena of 13 400 seats, where week 3 had 845 and
// 12 900; the fans' mood is that of before them, week 3's 8 (week 4's is 9).
TEST_F(DescargaSemanaSiguienteTest, LaSegundaSemanaDeLaTemporadaTomaSusCifras)
{
    Descargar(4, {}, [&] {
        const TIxoStringGrid& proximo = FEquipo->IxoStringGridProximoPartido->Grid();
        EXPECT_EQ(proximo.Cells(4, 1), QStringLiteral("700000109"));
        EXPECT_EQ(proximo.Cells(0, 1), standIn_->Fecha(QStringLiteral("2024-06-08")));
        EXPECT_EQ(proximo.Cells(1, 1), QStringLiteral("Sporting Hipotético - Dornavel Demo FC"));
        EXPECT_TRUE(conexion::RondaConElProximoPartido(2));
    });
    const Archivos hecha = Datos();
    const auto fila = [&](const char* tabla, const char* fecha) {
        const QList<QStringList> filas =
            Filas(*TablaDe(hecha.value(QLatin1String(tabla)), 21), 1, standIn_->Fecha(QLatin1String(fecha)));
        return filas.size() == 1 ? filas.front() : QStringList();
    };
    for (const auto& [tabla, fecha] : {std::pair{"Arena2.dat", "2024-05-29"}, std::pair{"Arena1.dat", "2024-06-01"}}) {
        SCOPED_TRACE(tabla);
        const QStringList partido = fila(tabla, fecha);
        ASSERT_FALSE(partido.isEmpty());
        EXPECT_EQ(BorrarEspacios(partido.value(7)), QStringLiteral("860"));
        EXPECT_TRUE(partido.value(8).endsWith(QStringLiteral("(8)"))) << partido.value(8).toStdString();
        EXPECT_EQ(BorrarEspacios(partido.value(9)), QStringLiteral("13400"));
    }
}
