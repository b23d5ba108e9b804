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
#include "gui/GridView.h"
#include "history/UEntrenamiento.h"
#include "shell/SemanasPendientes.h"
#include "foundation/TablasSemana.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "league/ClasificacionLiga.h"
#include "platform/IniFile.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"
#include "youth/UAcademia.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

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

// What a skipped week costs, as a download that stored nothing of its week
// tells it in advance, and as a later download tells it of a week whose
// download was cut off before it could.
QString SaltadaSiLaSiguienteEsPosterior(const QString& semana)
{
    return QStringLiteral("If the next download is in a later week, week %1 is skipped: its finances are not recorded, "
                          "that later week's players' changes and club figures count from the last week stored, and "
                          "its matches, as far as the game still lists them, take that later week's figures but the "
                          "fans' mood and team spirit of the last week stored.")
        .arg(semana);
}
QString SaltadaSinDocumentos(const QString& semana)
{
    return QStringLiteral("Week %1 has no documents on the disk (its download stopped before storing any), so it is "
                          "skipped: its finances are not recorded, this week's players' changes and club figures "
                          "count from the last week stored, and its matches, as far as the game still lists them, take "
                          "this week's figures but the fans' mood and team spirit of the last week stored.")
        .arg(semana);
}

// What a week that waited and whose documents went misses, as the download
// that finds it gone tells it.
QString SemanaPerdida(const QString& semana)
{
    return QStringLiteral("Week %1 waited for its work, but its documents are no longer on the disk (data/Xml/Weeks was "
                          "removed, or data was put back from an older backup): its finances are not recorded, its "
                          "matches, as far as their documents are on the disk or the game still lists them, take the "
                          "next week done's figures but the fans' mood and team spirit of the last week done before "
                          "it, and the next week done counts its players' changes and club figures from that week.")
        .arg(semana);
}

// While it lives, a folder stands where the mark of the copies the week's
// documents become is saved, in the folder they are made in: each save of
// it fails. Made once the program's run has begun (its own observer of the
// saves is followed still).
class MarcaCopiasImpedida {
public:
    MarcaCopiasImpedida() : programa_(ObservadorGuardadosInstalado())
    {
        InstalarObservadorGuardados({[programa = programa_](const QString& ruta, const QByteArray& datos) {
                                         if (programa.antes)
                                             programa.antes(ruta, datos);
                                         if (ruta.endsWith(QLatin1String("/data/Xml/Previous.tmp/copies.txt")))
                                             QDir().mkpath(ruta);
                                     },
                                     programa_.despues});
    }
    ~MarcaCopiasImpedida() { InstalarObservadorGuardados(programa_); }
    MarcaCopiasImpedida(const MarcaCopiasImpedida&) = delete;
    MarcaCopiasImpedida& operator=(const MarcaCopiasImpedida&) = delete;

private:
    TObservadorGuardados programa_;
};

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


// The rows a club's home match adds to the attendance, morale and output
// tables: each table with its width, and the column and value that name the
// match (its date, or its id).
struct TFilasDelPartido {
    const char* tabla;
    int columnas;
    int columna;
    QString valor;
};
std::vector<TFilasDelPartido> FilasDelPartido(const QString& partido, const QString& fecha)
{
    return {{"Arena1.dat", 21, 1, fecha}, {"MatchesOtherData.dat", 10, 1, partido}, {"Output.dat", 18, 2, fecha}};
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

    // The data folder once week 2's home league match (`kPartido`), which
    // the game did not send before the clean chain's last week `semana`,
    // was counted late, with week 2's figures: its training minutes count
    // once, with week 2's training (goalkeeping: Álvaro Portero 60 minutes
    // in goal, Bruno Zaguero 30, who becomes a trained keeper from week 2,
    // his weeks since with no minutes), and the training tables are as
    // after the clean downloads byte for byte; the figures of week 2's other
    // documents, which have moved on, stay empty: the attendance row has no
    // fan club, capacity, occupancy or fans' mood, and the morale row none
    // of the figures of before it. Every other file is as after the clean
    // downloads.
    void ComoTrasLasLimpiasConElPartidoTardio(int semana)
    {
        const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
        Archivos final = Datos();
        const auto filas = [](const QByteArray& tabla, int columnas, int columna, const QString& valor) {
            return FilasDe(tabla, columnas, columna, valor);
        };
        // The rows of a table of the data folder, in its order.
        const auto todas = [](const QByteArray& bytes, int columnas) {
            const std::unique_ptr<TIxoStringGrid> tabla = TablaDe(bytes, columnas);
            QList<QStringList> lista;
            for (int r = 0; r < tabla->RowCount(); ++r) {
                QStringList celdas;
                for (int c = 0; c < tabla->ColCount(); ++c)
                    celdas << tabla->Cells(c, r);
                lista << celdas;
            }
            return lista;
        };
        // The training minutes of week 2 under goalkeeping (code 9): the
        // match's alone, full minutes (Álvaro's row, there since week 1, has no
        // partial minutes; Bruno's, new, leaves them empty).
        QStringList minutos;
        for (const QStringList& fila : filas(final.value(QStringLiteral("TrainingWeek.dat")), 6, 2, semana2))
            if (fila.value(1) == QLatin1String("9"))
                minutos << fila.value(0) + QLatin1Char(' ') + fila.value(3).trimmed() + QLatin1Char('|') + fila.value(4).trimmed();
        minutos.sort();
        EXPECT_EQ(minutos, (QStringList{QStringLiteral("500000001 60|0"), QStringLiteral("500000002 30|")}));
        // Bruno is a trained keeper from week 2.
        QStringList bruno;
        for (const QStringList& fila : filas(final.value(QStringLiteral("Training.dat")), 18, 17, QStringLiteral("500000002")))
            if (fila.value(0) == QLatin1String("9"))
                bruno << fila.value(9);
        EXPECT_EQ(bruno, QStringList{semana2});
        // The attendance row of the match, by its date.
        XmlDocument documento;
        documento.LoadFromFile(carpeta.Archivo(QStringLiteral("data/Xml/900101/Matches/Details/") + kPartido + QStringLiteral(".xml")));
        const QString fecha = documento.DocumentElement().Child(QStringLiteral("Match")).Child(QStringLiteral("MatchDate")).Text().left(10);
        const QList<QStringList> limpia = filas(Limpio(semana, "Arena1.dat"), 21, 1, fecha);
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
        // The rows of those tables and of the output table that are not the
        // match's are as after the clean downloads, and the match's stand
        // where its week's rows stand there, in the same order; so is every
        // other file.
        for (const TFilasDelPartido& p : FilasDelPartido(kPartido, fecha)) {
            const auto otras = [&](const QByteArray& bytes) {
                QList<QStringList> resto = todas(bytes, p.columnas);
                for (QStringList& fila : resto)
                    if (fila.value(p.columna) == p.valor)
                        fila = QStringList{p.valor, fila.value(0)};
                return resto;
            };
            EXPECT_EQ(otras(final.value(QLatin1String(p.tabla))), otras(Limpio(semana, p.tabla))) << p.tabla;
            final[QLatin1String(p.tabla)] = Limpio(semana, p.tabla);
        }
        ComoLaLimpia(limpias[semana], final, QStringList{kPartido} + conexion::kTraspasosDeLaCompra);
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
                  QStringLiteral("Week %1 was completed without its document data/Xml/economy.xml, which never "
                                 "reached the disk: the figures it holds stay empty for that week.")
                      .arg(semana2));
    }
    const Archivos hecha = Datos();
    for (const char* tabla : {"ClubSupporters.dat", "ClubSupportersPopularity.dat"})
        EXPECT_TRUE(hecha.value(QLatin1String(tabla)) == Limpio(3, tabla)) << tabla;
    EXPECT_TRUE(Limpio(3, "ClubSupporters.dat").contains(" 845\r\n+15\r\n")) << "week 3's 845 members, 15 more than week 2's";
    // Week 3's finances are its own although its economy document repeats
    // the figures of week 1's (income 1 131 500, costs 906 800, total
    // 224 700 krona): each finance table holds its finished week as after
    // the clean downloads, and lacks only week 2's.
    const QString semana1 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-02")));
    const QString semana3 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-05-25")));
    for (const auto& [tabla, columnas] :
         {std::pair{"Economy.dat", 5}, std::pair{"EconomyIncomes.dat", 7}, std::pair{"EconomyCosts.dat", 9}}) {
        SCOPED_TRACE(tabla);
        const auto filas = [&, tabla = tabla, columnas = columnas](const QByteArray& bytes, const QString& semana) {
            QList<QStringList> deLaSemana = FilasDe(bytes, columnas, 0, SemanaAnterior(semana));
            for (QStringList& fila : deLaSemana)
                fila.removeFirst();
            return deLaSemana;
        };
        const QByteArray limpia = Limpio(3, tabla);
        ASSERT_EQ(filas(limpia, semana3).size(), 1);
        ASSERT_EQ(filas(limpia, semana3), filas(limpia, semana1)) << "week 3 repeats week 1's figures";
        EXPECT_EQ(filas(hecha.value(QLatin1String(tabla)), semana3), filas(limpia, semana3));
        EXPECT_EQ(filas(hecha.value(QLatin1String(tabla)), semana1), filas(limpia, semana1));
        EXPECT_EQ(filas(hecha.value(QLatin1String(tabla)), semana2), QList<QStringList>());
    }
}

// Week 2 left incomplete, then week 3's download completes it but cannot
// save the mark of the copies its documents become, and the game does not
// send week 3's economy document: week 2 stays undone, the failed save told
// in one line, by the name of the copies (not of the folder they are made
// in), and the last line says that what week 3 stored waits behind week 2,
// then which of its documents it did not store. The next download finishes
// both weeks as the clean downloads do.
TEST_F(DescargaSemanaSiguienteTest, LaMarcaDeLasCopiasNoGuardadaSeDiceUnaVez)
{
    Semana1();
    DescargarIncompleta(2, Falla(QStringLiteral("matchdetails.") + kPartido, QStringLiteral("unavailable")));
    const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
    const QString semana3 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-05-25")));
    {
        const auto formularios = NuevaEjecucion(3, Falla(QStringLiteral("economy"), QStringLiteral("unavailable")));
        const MarcaCopiasImpedida impedida;
        FConexion->BitBtnConexionClick();
        const QString errores = FConexion->MemoErrores->toPlainText();
        EXPECT_EQ(errores.count(QStringLiteral("copies.txt")), 1) << errores.toStdString();
        EXPECT_TRUE(errores.startsWith(QStringLiteral("Error. Saving file data/Xml/Previous/copies.txt. ")))
            << errores.toStdString();
        EXPECT_EQ(errores.split(QLatin1Char('\n')).last(),
                  QStringLiteral("Week %1, which an earlier download left undone, could not be finished (see above). "
                                 "The documents this week stored wait behind it: the next download finishes week %1, "
                                 "then this week. Of week %2, the document data/Xml/economy.xml was not stored: if "
                                 "the next download is in a later week, week %2 is completed without it, and the "
                                 "figures it holds stay empty for that week.")
                      .arg(semana2, semana3))
            << errores.toStdString();
    }
    Descargar(3);
    ComoTrasLasLimpias({kPartido});
}

// Week 2 left incomplete, then its data folder copied elsewhere without its
// files' times (every file as new as the copy), then week 3: week 2's work
// is dated by its own documents, and every file is as after the clean
// downloads. And a copy of week 1's documents cut in half (the players document) before week
// 3 completes week 2: it counts as missing, and the errors box names it.
TEST_F(DescargaSemanaSiguienteTest, UnaSemanaSeFechaYSeComparaPorSusDocumentos)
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

    {
        SCOPED_TRACE("a copy cut in half");
        Semana1();
        DescargarIncompleta(2, Falla(QStringLiteral("matchdetails.") + kPartido, QStringLiteral("unavailable")));
        const QString copiaJugadores = QStringLiteral("data/Xml/Previous/players.xml");
        const QByteArray entera = LeerBytes(carpeta.Archivo(copiaJugadores));
        ASSERT_FALSE(entera.isEmpty());
        carpeta.Escribir(copiaJugadores, entera.left(entera.size() / 2));
        const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
        const QString errores = DescargarIncompleta(3, {});
        EXPECT_TRUE(errores.split(QLatin1Char('\n'))
                        .contains(QStringLiteral("The copy %1 of a document week %2 is compared with is damaged, "
                                                 "so it counts as missing: what week %2 would find against it stays "
                                                 "empty.")
                                      .arg(copiaJugadores, semana2)))
            << errores.toStdString();
    }
}

// Week 3's economy document made just after the turn to week 4 (a download
// that ran across the week's turn), its figures still week 3's: its row is
// dated by the download's week, as the clean download's, and week 4 then
// adds its own.
TEST_F(DescargaSemanaSiguienteTest, LaEconomiaTrasElCambioDeSemanaTomaLaSemanaDeLaDescarga)
{
    ReponerLimpia({1, 2});
    Descargar(3, Falla(QStringLiteral("economy"), QStringLiteral("turned")));
    ComoTrasLasLimpias({QStringLiteral("Xml/economy.xml")});
    Descargar(4);
    ComoLaLimpia(limpias[4], Datos());
}

// A week downloaded whole with the computer's clock off the game's, then
// the weeks after it up to week 4 with the clock right: every row, mark and
// snapshot of that week takes its club document's week and moment, so the
// data folder is that of the clean downloads of weeks 1 to 4 (no week's
// rows joined to another's, no week's work done twice or skipped). A clock
// more than a day off the game's is told by one errors line, and no other
// line (the copies the download made at its start name the game's week,
// so no week is called skipped). A clock on the day before the week's turn
// (the computer's calendar still in the week before) says nothing.
TEST_F(DescargaSemanaSiguienteTest, UnRelojDesviadoNoCambiaNingunaFila)
{
    struct Caso {
        const char* nombre;
        int semana;
        int dias;
        bool linea;
    };
    const Caso casos[] = {
        {"week 3, the clock a week ahead", 3, 7, true},
        {"week 3, the clock a week behind", 3, -7, true},
        {"week 3, the clock on the day before the week's turn", 3, -1, false},
        {"week 2, the clock a week behind", 2, -7, true},
        {"week 4, the clock a week behind", 4, -7, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        conexion::Semanas antes;
        for (int s = 1; s < caso.semana; ++s)
            antes << s;
        ReponerLimpia(antes);
        const QDateTime juego = QDateTime::fromString(standIn_->MomentoSemana(caso.semana),
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QDateTime ordenador = juego.addDays(caso.dias);
        QString errores;
        {
            // The program's start too.
            diasRelojDesviado = caso.dias;
            const auto formularios = NuevaEjecucion(caso.semana);
            diasRelojDesviado = 0;
            EXPECT_EQ(Ahora(), ordenador);
            FConexion->BitBtnConexionClick();
            errores = FConexion->MemoErrores->toPlainText();
        }
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
        const QString semana = TemporadaSemanaHattrick(Ajustes().Pais, juego.toString(Qt::ISODate).left(10));
        EXPECT_EQ(errores, caso.linea ? QStringLiteral("The computer's date, %1, is not the game's, %2 (week %3): "
                                                       "this download's rows take the game's week %3. Set the "
                                                       "computer's date and time right.")
                                            .arg(ordenador.date().toString(Qt::ISODate),
                                                 juego.date().toString(Qt::ISODate), semana)
                                      : QString());
        for (int s = caso.semana + 1; s <= 4; ++s)
            Descargar(s);
        ComoLaLimpia(limpias[4], Datos());
    }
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
// stops, and the next download completes it. Where week 2 stored the table
// (after round 5) but not the fixtures (their copy failed), the line names
// the round of each.
TEST_F(DescargaSemanaSiguienteTest, UnaTemporadaCuyaSerieNoSeGuardoSeArchivaEntera)
{
    const int temporada = standIn_->Temporada(75);
    const QString archivo = QStringLiteral("Xml/Series/%1  -  IV.12").arg(temporada);
    // Week 2 with a file of the series that cannot be saved.
    const auto semana2Sin = [&](const char* documento) {
        Semana1();
        GuardadoImpedido calendario(carpeta, QLatin1String(documento), QString());
        DescargarIncompleta(2, {}, &calendario);
    };
    {
        SCOPED_TRACE("the finished season sent");
        semana2Sin("data/Xml/leagueFixturesTemp.xml");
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
    // The finished season not sent. Week 1's fixtures hold rounds 1 to 4,
    // and so does its table; week 2's table counts five matches a team.
    const struct {
        const char* camino;
        const char* documento; // the file week 2 could not save
        const char* ronda;     // where the line says the archive stops
    } noEnviada[] = {
        {"the series not stored", "data/Xml/leagueFixturesTemp.xml", "round 4"},
        {"the table stored, not the fixtures", "data/Xml/leagueFixtures.xml",
         "round 4 in its fixtures and at round 5 in its table"},
    };
    for (const auto& caso : noEnviada) {
        SCOPED_TRACE(caso.camino);
        semana2Sin(caso.documento);
        const QString errores = DescargarIncompleta(
            3, Falla(QStringLiteral("leaguefixtures.%1").arg(temporada), QStringLiteral("unavailable")));
        // The user's line, headed by no routine's name.
        const QString linea = QStringLiteral("The archive of season %1 of the series IV.12 stops at %2: the game did "
                                             "not send the whole season. The next download asks for it again.")
                                  .arg(temporada)
                                  .arg(QLatin1String(caso.ronda));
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
// out. With the team spirit's table damaged, the program is started in week
// 3 and the Training tab opened before the table is restored. The table
// restored, week 3 completes week 2 and then does its own: every file is as
// after the clean downloads, the week's match documents and its coming
// matches' orders among them, stored in their week.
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
                QStringLiteral("To go on: restore %1 from a backup, or delete it to start its history again; then start "
                               "Dornavel again.")
                    .arg(relativo)))
                << errores.toStdString();
            EXPECT_EQ(errores.count(relativo), 2) << "one line names it, with its way out: " << errores.toStdString();
            EXPECT_TRUE(LeerBytes(carpeta.Archivo(relativo)) == danada) << "nothing written over it";
            for (const char* documento : {"Xml/club.xml", "Xml/training.xml", "Xml/fans.xml", "Xml/players.xml",
                                          "Xml/economy.xml", "Xml/arena.xml", "Xml/900301/playersYouth.xml"})
                EXPECT_TRUE(LeerBytes(carpeta.Archivo(QStringLiteral("data/") + QLatin1String(documento)))
                            == Limpio(2, documento))
                    << documento << " is week 2's";
            if (QLatin1String(tabla) == QLatin1String("ClubMorale.dat"))
                EntrenamientoMientrasEspera();
            carpeta.Escribir(relativo, entera);
            Descargar(3);
            ComoTrasLasLimpias({});
        }
    }

    // The program started in week 3, before its download, while week 2
    // waits: the Training tab shows week 2 as waiting, above the last week
    // done, and writes nothing of it (the clean chain's rows of week 2 come
    // from its own completion).
    void EntrenamientoMientrasEspera()
    {
        const auto formularios = NuevaEjecucion(3);
        SeguirSemanasPendientes(FConexion);
        const QString semana2 = SemanaDe(QStringLiteral("2024-03-09"));
        ASSERT_EQ(Ajustes().Esperando.semanas, QStringList{semana2});
        const QByteArray antes = LeerBytes(carpeta.Archivo(QStringLiteral("data/TrainingWeek.dat")));
        {
            TFEntrenamiento entrenamiento;
            const TIxoStringGrid& semanas = entrenamiento.IxoStringGridEntrenamientoSemanal2->Grid();
            ASSERT_GE(semanas.RowCount(), 3);
            EXPECT_EQ(semanas.Cells(ColSemanal::Semana, 1), semana2);
            EXPECT_EQ(semanas.Cells(ColSemanal::Marca, 1), QStringLiteral("waiting"));
            EXPECT_EQ(semanas.Cells(ColSemanal::Semana, 2), SemanaDe(QStringLiteral("2024-03-02")));
        }
        EXPECT_TRUE(LeerBytes(carpeta.Archivo(QStringLiteral("data/TrainingWeek.dat"))) == antes);
        // The program ends.
        Ajustes().FijarEsperando(TSemanasPendientes());
    }

    // The game week of a day of the stand-in's calendar.
    QString SemanaDe(const QString& dia) const
    {
        return TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(dia));
    }

    // A way out a line names costs only its own table's history, and only
    // the user takes it. The tracked players, their weekly minutes, their
    // level-ups and the fans' matches, whose first row stays empty, each
    // cut right after it are named with their cause in a new run, not taken
    // for new tables: the downloads kept what the program knows of their
    // rows. Then the players table damaged before week 2's download, so week
    // 2 waits, and the other way out its line names taken: the file deleted,
    // the next start putting the pristine table in its place. Week 3
    // completes week 2 and does its own, and only the players table starts
    // its history again: week 2's sale (Gael Cantera, 500000007) is in the
    // sales table, and the sold player's rows leave the output, the injuries
    // and the youth squad, as after the clean downloads; every other file is
    // as they leave it.
    void BorrarlaSoloCuestaSuHistoria()
    {
        carpeta.Reabrir();
        for (const auto& [tabla, columnas] : {std::pair{"Training.dat", 18}, std::pair{"TrainingWeek.dat", 6},
                                              std::pair{"TrainingLevelUp.dat", 8}, std::pair{"FansMatches.dat", 13}}) {
            SCOPED_TRACE(tabla);
            const QString relativo = QStringLiteral("data/") + QLatin1String(tabla);
            const QByteArray entera = LeerBytes(carpeta.Archivo(relativo));
            qsizetype fin = 0;
            for (int linea = 0; linea < 4 + columnas; ++linea)
                fin = entera.indexOf('\n', fin) + 1;
            ASSERT_GT(entera.size(), fin) << "rows after its empty first row";
            carpeta.Escribir(relativo, entera.left(fin));
            const QList<TTablaNoEntera> noEnteras = TablasSemanaNoEnteras();
            ASSERT_EQ(noEnteras.size(), 1);
            EXPECT_EQ(noEnteras[0].archivo, relativo);
            EXPECT_EQ(noEnteras[0].causa, QStringLiteral("It holds no rows, though Dornavel knew of rows in it: it was "
                                                         "cut short, or put back from a copy that held none."));
            carpeta.Escribir(relativo, entera);
        }

        Semana1();
        const QString relativo = QStringLiteral("data/Players.dat");
        const QByteArray entera = LeerBytes(carpeta.Archivo(relativo));
        carpeta.Escribir(relativo, entera.left(entera.size() / 2));
        EXPECT_TRUE(DescargarIncompleta(2, {}).contains(relativo));
        ASSERT_TRUE(QFile::remove(carpeta.Archivo(relativo)));
        CopiaPristinaAlIniciar("Players.dat");
        Descargar(3);
        ASSERT_EQ(FilasDe(Limpio(3, "Sales.dat"), 23, ColTraspasos::PlayerID, QStringLiteral("500000007")).size(), 1);
        // The players table's rows, and the Details page's groups that follow
        // them, in an order of their own: the groups hold the same rows.
        Archivos hecha = Datos();
        Archivos limpia = limpias[3];
        for (const char* grupo : {"PlayersGroupA.dat", "PlayersGroupB.dat", "PlayersGroupC.dat", "PlayersGroupD.dat"}) {
            const auto filas = [&](const Archivos& archivos) {
                QList<QStringList> todas;
                const auto tabla = TablaDe(archivos.value(QLatin1String(grupo)), 61);
                for (int r = 0; r < tabla->RowCount(); ++r)
                    todas << QStringList(tabla->Rows(r).cbegin(), tabla->Rows(r).cend());
                std::sort(todas.begin(), todas.end());
                return todas;
            };
            EXPECT_EQ(filas(hecha), filas(limpia)) << grupo;
            hecha.remove(QLatin1String(grupo));
            limpia.remove(QLatin1String(grupo));
        }
        hecha.remove(QStringLiteral("Players.dat"));
        limpia.remove(QStringLiteral("Players.dat"));
        ComoLaLimpia(limpia, hecha, conexion::kTraspasosDeLaCompra);
    }

    // The way out taken while Dornavel is open: week 2 waits behind the
    // damaged table, the program is started in week 3 (its tabs read the
    // table damaged), and the user restores the table from a backup or
    // deletes it, then downloads without starting Dornavel again. What the
    // tabs hold of the table is no longer its file, so no week is finished
    // over it: weeks 2 and 3 wait, the last line names the table and says to
    // leave it and start Dornavel again, the bands of a deleted table name
    // the same way out, and nothing is written over the file (restored, or
    // still not there).
    // Started again (a deleted table given its pristine copy by the start),
    // week 3 completes both weeks: every file is as after the clean
    // downloads, but for a deleted table, which holds the rows of weeks 2 and
    // 3 alone (its key column's values those the clean downloads of weeks 2
    // and 3 added).
    void SalidaConDornavelAbierto(const char* tabla, int columnas, int clave, bool borrar)
    {
        Semana1();
        const QString relativo = QStringLiteral("data/") + QLatin1String(tabla);
        const QByteArray entera = LeerBytes(carpeta.Archivo(relativo));
        carpeta.Escribir(relativo, "not a table\r\n");
        EXPECT_TRUE(DescargarIncompleta(2, {}).contains(relativo));
        const QString semana2 = SemanaDe(QStringLiteral("2024-03-09"));
        const QString semana3 = SemanaDe(QStringLiteral("2024-05-25"));
        const QString linea =
            QStringLiteral("Weekly tables cannot be read (%1: It was restored or deleted after Dornavel found it "
                           "damaged, and Dornavel still holds what it could read of it.), so the work of weeks %2, %3 "
                           "waits: their documents are stored, and the first download after the tables can be read "
                           "again completes them, oldest first. To go on: leave %1 as it now stands; then start "
                           "Dornavel again.")
                .arg(relativo, semana2, semana3);
        const QString banda = QStringLiteral("The work of weeks %1, %2 waits until %3 can be read (to go on: leave %3 "
                                             "as it now stands; then start Dornavel again).")
                                  .arg(semana2, semana3, relativo);
        const auto salida = [&] {
            if (borrar)
                EXPECT_TRUE(QFile::remove(carpeta.Archivo(relativo)));
            else
                carpeta.Escribir(relativo, entera);
        };
        // The bands once the download ends: a restored table, read whole
        // again as its tab is reloaded, holds nothing back; a deleted one
        // does until the next start.
        const auto bandas = [&] {
            EXPECT_EQ(SemanasPendientesEnDisco().tablas, borrar ? QStringList{relativo} : QStringList());
            if (borrar) {
                EXPECT_TRUE(TextoSemanasEsperando(SemanasPendientesEnDisco(), QString()).startsWith(banda))
                    << TextoSemanasEsperando(SemanasPendientesEnDisco(), QString()).toStdString();
            }
        };
        const QString errores = DescargarIncompleta(3, {}, nullptr, bandas, salida);
        EXPECT_EQ(errores.split(QLatin1Char('\n')).last(), linea) << errores.toStdString();
        EXPECT_EQ(errores.count(relativo), 2) << "one line names it: " << errores.toStdString();
        if (borrar)
            EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(relativo))) << "nothing written in its place";
        else
            EXPECT_TRUE(LeerBytes(carpeta.Archivo(relativo)) == entera) << "nothing written over it";
        if (!borrar) {
            Descargar(3);
            ComoTrasLasLimpias({});
            return;
        }
        CopiaPristinaAlIniciar(tabla);
        Descargar(3);
        const auto claves = [&](const QByteArray& bytes) {
            const auto leida = TablaDe(bytes, columnas);
            const bool titulos = TablaSemana(relativo)->titulos;
            QStringList valores;
            for (int r = titulos ? 1 : 0; r < leida->RowCount(); ++r)
                if (!leida->Cells(clave, r).isEmpty())
                    valores << leida->Cells(clave, r);
            valores.sort();
            return valores;
        };
        QStringList nuevas = claves(Limpio(3, tabla));
        for (const QString& vieja : claves(Limpio(1, tabla)))
            nuevas.removeOne(vieja);
        ASSERT_FALSE(nuevas.isEmpty()) << "weeks 2 and 3 add rows";
        Archivos hecha = Datos();
        EXPECT_EQ(claves(hecha.value(QLatin1String(tabla))), nuevas);
        Archivos limpia = limpias[3];
        hecha.remove(QLatin1String(tabla));
        limpia.remove(QLatin1String(tabla));
        ComoLaLimpia(limpia, hecha, conexion::kTraspasosDeLaCompra);
    }

    // The other way out with Dornavel closed: week 2 waits behind the
    // damaged table, which is then deleted, and the next start puts its
    // pristine copy in place. Week 3 completes week 2 and does its own, and
    // the table's history alone starts again: every other file is as after
    // the clean downloads.
    void BorradaConDornavelCerrado(const char* tabla)
    {
        Semana1();
        const QString relativo = QStringLiteral("data/") + QLatin1String(tabla);
        carpeta.Escribir(relativo, "not a table\r\n");
        EXPECT_TRUE(DescargarIncompleta(2, {}).contains(relativo));
        ASSERT_TRUE(QFile::remove(carpeta.Archivo(relativo)));
        CopiaPristinaAlIniciar(tabla);
        Descargar(3);
        Archivos hecha = Datos();
        Archivos limpia = limpias[3];
        hecha.remove(QLatin1String(tabla));
        limpia.remove(QLatin1String(tabla));
        ComoLaLimpia(limpia, hecha, conexion::kTraspasosDeLaCompra);
    }

    // The next start, before it reads the settings, gives a deleted table
    // of data/ its pristine copy.
    void CopiaPristinaAlIniciar(const char* tabla)
    {
        const QString nombre = QLatin1String(tabla);
        carpeta.Escribir(QStringLiteral("_install/data/") + nombre,
                         LeerBytes(QStringLiteral(DORNAVEL_SOURCE_DIR "/data/") + nombre));
        CerrarConfiguracion();
        ASSERT_TRUE(InstalarArchivoDatos(nombre));
    }
};

TEST_F(TablaSemanalDanada, ConBasuraHaceEsperarSuSemana)
{
    HaceEsperarSuSemana(false);
}

// Cut in half, and then the other way out: the players table deleted.
TEST_F(TablaSemanalDanada, CortadaHaceEsperarSuSemana)
{
    HaceEsperarSuSemana(true);
    BorrarlaSoloCuestaSuHistoria();
}

// The way out taken with Dornavel open, for a table of the Team tab and one
// of the Matches tab: the team spirit's table and the matches' other data
// deleted, the players table restored.
TEST_F(TablaSemanalDanada, BorradaConDornavelAbiertoEsperaAlReinicio)
{
    for (const auto& [tabla, columnas, clave] :
         {std::tuple{"ClubMorale.dat", 4, 0}, std::tuple{"MatchesOtherData.dat", 10, 1}}) {
        SCOPED_TRACE(tabla);
        SalidaConDornavelAbierto(tabla, columnas, clave, true);
    }
}

TEST_F(TablaSemanalDanada, RestauradaConDornavelAbiertoEsperaAlReinicio)
{
    SalidaConDornavelAbierto("Players.dat", 51, 0, false);
}

// The match list deleted with Dornavel closed: the matches it listed are
// handed on again, and the player sold in week 2 (Gael Cantera, 500000007),
// whose output rows left with him, gets none of them back.
TEST_F(TablaSemanalDanada, LaListaDePartidosBorradaSoloCuestaSuHistoria)
{
    BorradaConDornavelCerrado("MyMatches.dat");
}

// The tracked players' table deleted with Dornavel closed: a player the
// waiting week's matches track again starts from the level he had before
// that week, so the level-up its players document shows is listed and its
// week marked, as after the clean downloads.
TEST_F(TablaSemanalDanada, ElEntrenamientoBorradoSoloCuestaSuHistoria)
{
    BorradaConDornavelCerrado("Training.dat");
}

// A weekly table that cannot be read over three game weeks: the economy
// table damaged before the club's first download, and weeks 2 and 3
// downloaded while it still is. Each week stores its documents (weeks 2 and
// 3 in folders of their own, behind week 1), nothing is written over the
// table, and what stands for today follows the newest week: the Team tab's
// next match is week 3's round 1 at home to Nuevo Ascendido (700000107),
// not week 1's list's 700000104, during week 3's download and after a
// restart, and after the restart the Youth tab's next match is week 3's
// list's 123400503 (week 1's list has none to come); week 2's download fetches the orders of its coming matches
// (700000105 and 700000106) and its next opponent outside the league (Club
// Lejano, 900160), and week 3's, whose list has none, fetches no opponent.
// Once the table is restored, week 3 completes weeks 1 and 2 in order and
// then does its own: every file is as after clean downloads of weeks 1, 2
// and 3, the coming orders and the next opponent's documents among them.
TEST_F(DescargaSemanaSiguienteTest, UnaTablaIlegibleTresSemanasNoPierdeNingunaSemana)
{
    Instalar();
    const QString relativo = QStringLiteral("data/Economy.dat");
    const QByteArray entera = LeerBytes(carpeta.Archivo(relativo));
    carpeta.Escribir(relativo, "not a table\r\n");
    EXPECT_TRUE(DescargarIncompleta(1, {}).contains(relativo));
    const QString semana1 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-02")));
    const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
    const QString semana3 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-05-25")));
    QString errores = DescargarIncompleta(2, {});
    EXPECT_TRUE(errores.contains(QStringLiteral("so the work of weeks %1, %2 waits").arg(semana1, semana2)))
        << errores.toStdString();
    EXPECT_TRUE(LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/Weeks/") + semana2 + QStringLiteral("/players.xml")))
                == Limpio(2, "Xml/players.xml"))
        << "week 2's documents kept in its own folder";
    const auto proximoPartido = [] { return FEquipo->IxoStringGridProximoPartido->Grid().Cells(4, 1); };
    errores = DescargarIncompleta(3, {}, nullptr, [&] { EXPECT_EQ(proximoPartido(), QStringLiteral("700000107")); });
    EXPECT_TRUE(errores.contains(QStringLiteral("so the work of weeks %1, %2, %3 waits").arg(semana1, semana2, semana3)))
        << errores.toStdString();
    {
        const auto reinicio = NuevaEjecucion(3);
        EXPECT_EQ(proximoPartido(), QStringLiteral("700000107")) << "after a restart while the weeks wait";
        const TFAcademia academia;
        EXPECT_EQ(academia.IxoStringGridProximoPartido->Grid().Cells(4, 1), QStringLiteral("123400503"))
            << "the Youth tab's next match after a restart while the weeks wait";
    }
    EXPECT_TRUE(LeerBytes(carpeta.Archivo(relativo)) == QByteArray("not a table\r\n"));
    carpeta.Escribir(relativo, entera);
    Descargar(3);
    Archivos hecha = Datos();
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
// 2: week 2 is finished without it (one line names it under week 2), and
// week 3's own week is done and complete, its history rows beside week 2's
// as after the clean downloads: the match is week 2's, so its refusal holds
// no week of week 3's downloads back. A second download of week 3 that
// meets the refusal again names the match under week 2 and is complete
// too. Once the game sends the match, it is counted with week 2's figures
// (ComoTrasLasLimpiasConElPartidoTardio), the rows it adds to the training
// tables where week 2's work put them there (the Training tab's lists and
// the tables' export show that order).
TEST_F(DescargaSemanaSiguienteTest, UnPartidoQueElJuegoRechazaOtraVezNoRetieneLaSemanaSiguiente)
{
    const Fallos detalles = Falla(QStringLiteral("matchdetails.") + kPartido, QStringLiteral("unavailable"));
    Semana1();
    DescargarIncompleta(2, detalles);
    const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
    QString errores = DescargarIncompleta(3, detalles);
    EXPECT_TRUE(errores.contains(QStringLiteral("Week %1 was completed without its matches %2, whose documents the "
                                                "game did not send again")
                                     .arg(semana2, kPartido)))
        << errores.toStdString();
    EXPECT_FALSE(errores.contains(QStringLiteral("incomplete"))) << errores.toStdString();
    const Archivos hecha = Datos();
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Weeks")))) << "no week waits behind";
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Previous")))) << "no week waits";
    for (const char* archivo :
         {"Xml/training.xml", "Xml/fans.xml", "Xml/arena.xml", "Xml/economy.xml", "Xml/players.xml", "ClubMorale.dat",
          "ClubSupporters.dat", "ClubSupportersPopularity.dat", "ClubSponsorsPopularity.dat", "Economy.dat",
          "ChangesSkill.dat", "ChangesForm.dat"})
        EXPECT_TRUE(hecha.value(QLatin1String(archivo)) == Limpio(3, archivo)) << archivo;

    errores = DescargarIncompleta(3, detalles);
    EXPECT_TRUE(errores.split(QLatin1Char('\n'))
                    .contains(QStringLiteral("The game did not send again the documents of match %1, which week %2 "
                                             "was completed without: a later download asks for them again.")
                                  .arg(kPartido, semana2)))
        << errores.toStdString();
    EXPECT_FALSE(errores.contains(QStringLiteral("incomplete"))) << errores.toStdString();
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Previous")))) << "no week waits";

    Descargar(3);
    ComoTrasLasLimpiasConElPartidoTardio(3);
}

// The same match refused in week 2 and again in week 3, the first week of
// the next season, whose list still names it; week 4's list no longer
// does. Week 4 asks for it by its id all the same: the game sends it, the
// download is complete, the match is no longer owed, and it is counted
// with week 2's figures as when the list names it. When the game refuses
// it again in week 4, the match is given up: one line says what stays
// without it, the record of it goes, and the next download of week 4 asks
// for it no more.
TEST_F(DescargaSemanaSiguienteTest, UnPartidoDebidoSeCuentaEnLaTemporadaSiguiente)
{
    const Fallos detalles = Falla(QStringLiteral("matchdetails.") + kPartido, QStringLiteral("unavailable"));
    const QString debidos = carpeta.Archivo(QStringLiteral("data/Xml/matchesOwed.txt"));
    const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
    Semana1();
    DescargarIncompleta(2, detalles);
    DescargarIncompleta(3, detalles);
    ASSERT_TRUE(QFileInfo::exists(debidos)) << "week 2 owes the match";
    Apartar(QStringLiteral("debido"));
    {
        SCOPED_TRACE("sent in week 4");
        Descargar(4);
        EXPECT_FALSE(QFileInfo::exists(debidos));
        ComoTrasLasLimpiasConElPartidoTardio(4);
    }
    {
        SCOPED_TRACE("refused in week 4");
        Reponer(QStringLiteral("debido"));
        QDir(carpeta.Archivo(QStringLiteral("debido"))).removeRecursively();
        const QString errores = DescargarIncompleta(4, detalles);
        EXPECT_EQ(errores.count(kPartido + QStringLiteral(", which week ")), 1) << errores.toStdString();
        EXPECT_TRUE(errores.split(QLatin1Char('\n'))
                        .contains(QStringLiteral("The game no longer lists match %1, which week %2 was completed "
                                                 "without, and refused its documents again: it is given up. It stays "
                                                 "out of the Matches tab, and week %2 keeps no attendance, morale, "
                                                 "output or training minutes of it.")
                                      .arg(kPartido, semana2)))
            << errores.toStdString();
        EXPECT_FALSE(errores.contains(QStringLiteral("incomplete"))) << errores.toStdString();
        EXPECT_FALSE(QFileInfo::exists(debidos));
        Descargar(4);
        EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/900101/Matches/Details/") + kPartido
                                                       + QStringLiteral(".xml"))))
            << "not asked for again";
    }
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

    // With no week waiting, only a damaged weekly table holding week 2 back
    // (the economy table): week 2's club document without its date is of
    // the calendar's week, and so are the documents stored in place, which
    // its line names. The table restored, week 3 completes week 2 from them,
    // its undated club document among them, as the clean downloads do.
    Semana1();
    const QString tabla = QStringLiteral("data/Economy.dat");
    const QByteArray entera = LeerBytes(carpeta.Archivo(tabla));
    carpeta.Escribir(tabla, "not a table\r\n");
    const QString sinFecha = DescargarIncompleta(2, Falla(QStringLiteral("club"), QStringLiteral("nodate")));
    EXPECT_TRUE(sinFecha.contains(QStringLiteral("so the work of week %1 waits: its documents are stored").arg(semana2)))
        << sinFecha.toStdString();
    carpeta.Escribir(tabla, entera);
    Descargar(3);
    ComoTrasLasLimpias();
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
    const QString saltada = SaltadaSiLaSiguienteEsPosterior(semana2);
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

// The weeks in which no download was made, between the last week stored and
// the download's own: the user's choice, which the download's progress log
// names, once, with what they miss; its errors box stays empty. Week 3 after
// week 1 misses the stand-in's week 2 and the rest of that season (week 3 is
// the next season's first week); week 3 after weeks 1 and 2 misses the rest
// of the season alone. A second download of week 3 names none. As the line
// says of week 2 then: its home match 700000104 takes week 3's fan club (845,
// where week 2 had 830) but the fans' mood and team spirit of week 1, the
// last week stored, as after the clean downloads of weeks 1 to 3.
TEST_F(DescargaSemanaSiguienteTest, LasSemanasSinDescargaSeNombranUnaVez)
{
    const QString semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
    const int temporada = semana2.section(QLatin1Char('-'), 0, 0).toInt();
    const int numero = semana2.section(QLatin1Char('-'), 1, 1).toInt();
    // The line naming the weeks of week 2's season from `desde` on.
    const auto sinDescarga = [&](int desde) {
        const auto semana = [&](int n) { return QStringLiteral("%1-%2").arg(temporada).arg(n, 2, 10, QLatin1Char('0')); };
        if (desde > 16)
            return QString();
        if (desde == 16)
            return QStringLiteral("Week %1 was not downloaded (no download of it is stored): its finances are not "
                                  "recorded, this week's players' changes and club figures count from the last week "
                                  "stored, and its matches, as far as the game still lists them, take this week's "
                                  "figures but the fans' mood and team spirit of the last week stored.")
                .arg(semana(16));
        return QStringLiteral("Weeks %1 to %2 were not downloaded (no download of them is stored): their finances are "
                              "not recorded, this week's players' changes and club figures count from the last week "
                              "stored, and their matches, as far as the game still lists them, take this week's "
                              "figures but the fans' mood and team spirit of the last week stored.")
            .arg(semana(desde), semana(16));
    };
    // Week 3's download: the lines of its progress log that name weeks not
    // downloaded.
    const auto semana3 = [&] {
        QStringList nombradas;
        Descargar(3, {}, [&] {
            for (const QString& linea : FConexion->MemoConexion->toPlainText().split(QLatin1Char('\n')))
                if (linea.contains(QLatin1String("not downloaded")))
                    nombradas << linea;
        });
        return nombradas;
    };
    const struct {
        const char* que;
        conexion::Semanas antes;
        int desde;
    } casos[] = {{"week 3 after week 1", {1}, numero}, {"week 3 after weeks 1 and 2", {1, 2}, numero + 1}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        ReponerLimpia(caso.antes);
        const QString linea = sinDescarga(caso.desde);
        EXPECT_EQ(semana3(), linea.isEmpty() ? QStringList() : QStringList{linea});
        EXPECT_EQ(semana3(), QStringList()) << "named once";
    }

    ReponerLimpia({1});
    Descargar(3);
    ComoLaLimpia(SinSemana2(), Datos());
    XmlDocument detalles;
    detalles.LoadFromFile(carpeta.Archivo(QStringLiteral("data/Xml/900101/Matches/Details/") + kPartido + QStringLiteral(".xml")));
    const QString fecha = detalles.DocumentElement().Child(QStringLiteral("Match")).Child(QStringLiteral("MatchDate")).Text().left(10);
    const QList<QStringList> asistencia = FilasDe(Datos().value(QStringLiteral("Arena1.dat")), 21, 1, fecha);
    const QList<QStringList> asistenciaLimpia = FilasDe(Limpio(3, "Arena1.dat"), 21, 1, fecha);
    ASSERT_EQ(asistencia.size(), 1);
    ASSERT_EQ(asistenciaLimpia.size(), 1);
    EXPECT_EQ(BorrarEspacios(asistencia[0].value(7)), QStringLiteral("845"));
    EXPECT_EQ(BorrarEspacios(asistenciaLimpia[0].value(7)), QStringLiteral("830"));
    EXPECT_EQ(asistencia[0].value(8), asistenciaLimpia[0].value(8));
    const QList<QStringList> moral = FilasDe(Datos().value(QStringLiteral("MatchesOtherData.dat")), 10, 1, kPartido);
    const QList<QStringList> moralLimpia = FilasDe(Limpio(3, "MatchesOtherData.dat"), 10, 1, kPartido);
    ASSERT_EQ(moral.size(), 1);
    ASSERT_EQ(moralLimpia.size(), 1);
    EXPECT_NE(moral[0].value(4), QString());
    EXPECT_EQ(moral[0].value(4), moralLimpia[0].value(4)) << "the team spirit of before the match";
}

// Week 2's download killed while each of its first documents was awaited
// (as a kill between its first saves leaves it), then week 3 with no redo.
// Where nothing of week 2 reached the disk, week 2 is skipped: every file as
// clean downloads of weeks 1 and 3 leave it, and week 3's errors box says
// what week 2 misses (no line could say it in advance). Where some of its documents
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
        // Nothing of week 2 reached the disk, and no line could say so in
        // advance: week 3's says it.
        if (!caso.guardoAlgo) {
            EXPECT_EQ(DescargarIncompleta(3, {}),
                      SaltadaSinDocumentos(TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")))));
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
        for (const TFilasDelPartido& f : FilasDelPartido(kPartido, fecha)) {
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

namespace {

// The files under `carpeta`, by their paths relative to it, with their bytes.
Archivos ArchivosBajo(const QString& carpeta)
{
    Archivos archivos;
    QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        archivos.insert(QDir(carpeta).relativeFilePath(ruta), LeerBytes(ruta));
    }
    return archivos;
}

// Weeks 2 and 3 held by a weekly table that cannot be read (the economy
// table, junk): week 2 waits in place, week 3 in its own folder
// (data/Xml/Weeks/<week 3>). The table restored, week 4's download
// finishes week 2, puts week 3 in place and finishes it, then does its own:
// every file as after clean downloads of weeks 1 to 4, once and twice.
class SemanaGuardadaPuesta : public DescargaSemanaSiguienteTest {
protected:
    // The clean downloads of week 4 after weeks 1 to 3, once (`limpias[4]`)
    // and twice (`dosVeces`); then the road to week 4, set aside as
    // kCamino, with the documents of week 3's folder by their places
    // (`guardados`).
    void Camino()
    {
        ReponerLimpia({1, 2, 3, 4});
        Descargar(4);
        dosVeces = Datos();
        Semana2Esperando();
        DescargarIncompleta(3, {});
        RepararTabla();
        const Archivos enCarpeta = ArchivosBajo(carpeta.Archivo(QStringLiteral("data/Xml/Weeks/") + semana3));
        for (auto it = enCarpeta.cbegin(); it != enCarpeta.cend(); ++it)
            guardados.insert(QStringLiteral("data/Xml/") + it.key(), it.value());
        ASSERT_EQ(guardados.size(), 9) << "week 3 kept its club documents, players and match lists";
        Apartar(kCamino);
    }

    // Week 1's data folder, the economy table damaged (junk), and week 2's
    // download, which stores its documents in place; its week and week 3's.
    void Semana2Esperando()
    {
        Semana1();
        tablaEntera = LeerBytes(carpeta.Archivo(kTabla));
        carpeta.Escribir(kTabla, "not a table\r\n");
        DescargarIncompleta(2, {});
        semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
        semana3 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-05-25")));
    }
    void RepararTabla() { carpeta.Escribir(kTabla, tablaEntera); }

    // Every file of the data folder as the clean downloads leave it
    // (`limpia`), but for the transfer histories fetched again.
    void ComoLaLimpiaDelCamino(const Archivos& limpia)
    {
        ComoLaLimpia(limpia, Datos(), conexion::kTraspasosDeLaCompra);
    }

    const QString kCamino = QStringLiteral("camino");
    const QString kTabla = QStringLiteral("data/Economy.dat");
    QByteArray tablaEntera;
    QString semana2;
    QString semana3;
    Archivos guardados;
    Archivos dosVeces;
};

// A kill at any point of putting week 3 in place, or while its folder goes:
// the data folder as it stood right after a save (set aside then, from one
// download that goes on to its end), then week 4 downloaded once or twice.
// The points replayed are those that leave the disk in kinds of their own:
// after the first of the nine saves that put week 3's documents in place
// (only its club document there), after the fifth (some of its documents
// there, the others week 2's; the saves between leave mixes of the same
// kind), after the save that makes week 3's documents the copies (its work
// done but not yet marked so, its folder whole), and after the ninth with its
// folder half removed (all its documents in place, what a removal cut off
// leaves of the folder under its own name: this program renames the folder
// before it removes it, an earlier version did not). Each time the next
// download puts the whole week in place again and finishes week 3 once:
// every file is as after the clean downloads, and no folder of week 3 is left
// for a later download to put over week 4, which the second download shows.
// The download that is not cut off ends the same way.
TEST_F(SemanaGuardadaPuesta, PonerUnaSemanaGuardadaSobreviveAUnaMuerteOAUnaEscrituraFallida)
{
    Camino();
    {
        const auto formularios = NuevaEjecucion(4);
        int puestos = 0;
        bool hecha = false;
        DescargarSiguiendo([&](const QString& relativo, const QByteArray& datos) {
            if (!hecha && guardados.value(relativo) == datos) {
                ++puestos;
                if (puestos == 1 || puestos == 5 || puestos == 9)
                    Apartar(QStringLiteral("puesto%1").arg(puestos));
            } else if (!hecha && relativo == QLatin1String("data/Xml/Previous.tmp/copies.txt")
                       && datos == semana3.toUtf8() + '\n') {
                Apartar(QStringLiteral("hecha"));
                hecha = true;
            }
        });
        EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
        EXPECT_EQ(puestos, 9);
        EXPECT_TRUE(hecha);
    }
    EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
    ComoLaLimpiaDelCamino(limpias[4]);

    const struct {
        const char* punto;
        bool dosVeces;
    } puntos[] = {{"puesto1", false}, {"puesto5", true}, {"hecha", false}, {"puesto9", true}};
    for (const auto& p : puntos) {
        SCOPED_TRACE(p.punto);
        Reponer(QLatin1String(p.punto));
        const QString carpetaSemana3 = carpeta.Archivo(QStringLiteral("data/Xml/Weeks/") + semana3);
        ASSERT_TRUE(QFileInfo::exists(carpetaSemana3));
        if (QLatin1String(p.punto) == QLatin1String("puesto9")) {
            // Only its training document is left of the folder.
            QDirIterator resto(carpetaSemana3, QDir::Files, QDirIterator::Subdirectories);
            while (resto.hasNext()) {
                const QString archivo = resto.next();
                if (!archivo.endsWith(QLatin1String("/training.xml"))) {
                    ASSERT_TRUE(QFile::remove(archivo));
                }
            }
        }
        Descargar(4);
        ComoLaLimpiaDelCamino(limpias[4]);
        EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Weeks"))));
        if (p.dosVeces) {
            Descargar(4);
            ComoLaLimpiaDelCamino(dosVeces);
        }
    }

    // One failed write while week 3 is put in place (its economy document: a
    // folder where the file goes once week 3's club document is in place): week
    // 3 cannot be finished, which the errors box says with the failed save, and
    // week 4's documents wait behind it. Week 4 downloaded again puts week 3
    // whole, finishes it, then does its own: every file as after the clean
    // downloads.
    Reponer(kCamino);
    const QString economia = carpeta.Archivo(QStringLiteral("data/Xml/economy.xml"));
    const QByteArray previa = LeerBytes(economia);
    {
        const auto formularios = NuevaEjecucion(4);
        bool impedido = false;
        DescargarSiguiendo([&](const QString& relativo, const QByteArray& datos) {
            if (!impedido && relativo == QLatin1String("data/Xml/club.xml")
                && datos == guardados.value(QStringLiteral("data/Xml/club.xml"))) {
                impedido = true;
                QFile::remove(economia);
                EXPECT_TRUE(QDir().mkpath(economia));
            }
        });
        EXPECT_TRUE(impedido);
        const QString errores = FConexion->MemoErrores->toPlainText();
        EXPECT_TRUE(errores.contains(QStringLiteral("data/Xml/economy.xml"))) << errores.toStdString();
        EXPECT_TRUE(errores.contains(QStringLiteral("Week %1, which an earlier download left undone, could not be "
                                                    "finished")
                                         .arg(semana3)))
            << errores.toStdString();
    }
    QDir(economia).removeRecursively();
    carpeta.Escribir(QStringLiteral("data/Xml/economy.xml"), previa);
    EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
    Descargar(4);
    ComoLaLimpiaDelCamino(limpias[4]);
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Weeks"))));
}

// Week 2's download killed before any document of its week reached the disk
// and before the mark of its copies, which is written last of them: before
// its copies were begun, and with all of them written aside but unmarked.
// Each state is the one a kill at its first request leaves, with the copies
// taken back to that point. Nothing on the disk tells week 2 then but the
// program's record of the downloads that started: week 3's download names
// week 2 as skipped, once (a second download of week 3 says nothing), and
// every file is as after clean downloads of weeks 1 and 3.
TEST_F(SemanaGuardadaPuesta, UnaSemanaMatadaAntesDeLaMarcaDeSusCopiasSeNombra)
{
    Semana1();
    Interrumpir(2, QStringLiteral("worlddetails"), true);
    const QString enLaPrimeraPeticion = QStringLiteral("primeraPeticion");
    Apartar(enLaPrimeraPeticion);
    const QString copias = carpeta.Archivo(QStringLiteral("data/Xml/Previous"));
    semana2 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-03-09")));
    for (const bool copiasAparte : {false, true}) {
        SCOPED_TRACE(copiasAparte ? "its copies written aside, unmarked" : "before its copies");
        Reponer(enLaPrimeraPeticion);
        ASSERT_TRUE(QFile::remove(copias + QStringLiteral("/copies.txt")));
        if (copiasAparte)
            ASSERT_TRUE(QDir().rename(copias, copias + QStringLiteral(".tmp")));
        else
            ASSERT_TRUE(QDir(copias).removeRecursively());
        EXPECT_EQ(DescargarIncompleta(3, {}), SaltadaSinDocumentos(semana2));
        ComoLaLimpia(SinSemana2(), Datos());
        // As the line says: week 2's home match takes week 3's fan club (845,
        // where week 2 had 830) and the fans' mood of week 1, the last week
        // stored, as after the clean downloads of weeks 1 to 3.
        XmlDocument detalles;
        detalles.LoadFromFile(carpeta.Archivo(QStringLiteral("data/Xml/900101/Matches/Details/") + kPartido + QStringLiteral(".xml")));
        const QString fecha = detalles.DocumentElement().Child(QStringLiteral("Match")).Child(QStringLiteral("MatchDate")).Text().left(10);
        const QList<QStringList> asistencia = FilasDe(Datos().value(QStringLiteral("Arena1.dat")), 21, 1, fecha);
        const QList<QStringList> asistenciaLimpia = FilasDe(limpias[3].value(QStringLiteral("Arena1.dat")), 21, 1, fecha);
        ASSERT_EQ(asistencia.size(), 1);
        ASSERT_EQ(asistenciaLimpia.size(), 1);
        EXPECT_EQ(BorrarEspacios(asistencia[0].value(7)), QStringLiteral("845"));
        EXPECT_EQ(asistencia[0].value(8), asistenciaLimpia[0].value(8));
        Descargar(3);
    }
}

// Week 2 left waiting (its home match's details not sent), then week 3's
// download killed while it finished week 2, before anything of week 3 reached
// the disk. Week 4's download finishes week 2 and names week 3 as skipped,
// once: a second download of week 4 says nothing.
TEST_F(SemanaGuardadaPuesta, UnaSemanaMatadaMientrasTerminabaLaAnteriorSeNombra)
{
    Semana1();
    DescargarIncompleta(2, Falla(QStringLiteral("matchdetails.") + kPartido, QStringLiteral("unavailable")));
    Interrumpir(3, QStringLiteral("matchdetails.") + kPartido, true);
    semana3 = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-05-25")));
    const QString errores = DescargarIncompleta(4, {});
    EXPECT_TRUE(errores.split(QLatin1Char('\n')).contains(SaltadaSinDocumentos(semana3))) << errores.toStdString();
    EXPECT_EQ(errores.count(QStringLiteral("Week %1 ").arg(semana3)), 1) << errores.toStdString();
    Descargar(4);
}

// Weeks 2 and 3 left waiting behind the damaged economy table, then week 3's
// folder (data/Xml/Weeks) removed, with the notes of the weeks and tables in
// data/, or in the program's settings as a version before kept them (and none
// in data/). The table restored, week 4's download names week 3 as lost,
// once: a second download of week 4 says nothing of it, and no week is named
// as not downloaded. As the line says, week 3's matches are recorded: the
// friendly 700000105, which week 4's list no longer holds but whose
// documents week 3's download stored, and 700000106, which it still lists,
// each with the team spirit of week 2, the last week done before it (7, as
// after the clean downloads of weeks 1 to 4, which count them in week 3 with
// week 2's as the figures of before them).
TEST_F(SemanaGuardadaPuesta, UnaSemanaPerdidaSeNombraUnaVezYRegistraSusPartidos)
{
    const QString perdida = QStringLiteral("perdida");
    Semana2Esperando();
    DescargarIncompleta(3, {});
    RepararTabla();
    ASSERT_TRUE(QDir(carpeta.Archivo(QStringLiteral("data/Xml/Weeks"))).removeRecursively());
    Apartar(perdida);
    for (const bool ajustesDeAntes : {false, true}) {
        SCOPED_TRACE(ajustesDeAntes ? "the notes in the settings" : "the notes in data/");
        Reponer(perdida);
        if (ajustesDeAntes) {
            const QString rutaNotas = carpeta.Archivo(QStringLiteral("data/WeeklyNotes.ini"));
            const IniFile notas(rutaNotas);
            ASSERT_EQ(notas.ReadString(QStringLiteral("Conexion"), QStringLiteral("SemanasEsperando"), QString()),
                      semana2 + QLatin1Char(',') + semana3);
            IniFile ajustes(carpeta.Archivo(QStringLiteral("Dornavel.ini")));
            for (const QString& seccion : notas.ReadSections())
                for (const QString& clave : notas.ReadSection(seccion))
                    ajustes.WriteString(seccion, clave, notas.ReadString(seccion, clave, QString()));
            ajustes.UpdateFile();
            ASSERT_TRUE(QFile::remove(rutaNotas));
        }
        for (const bool primera : {true, false}) {
            SCOPED_TRACE(primera ? "the first download of week 4" : "the second");
            {
                const auto formularios = NuevaEjecucion(4);
                FConexion->BitBtnConexionClick();
                EXPECT_EQ(FConexion->MemoErrores->toPlainText(), primera ? SemanaPerdida(semana3) : QString());
                EXPECT_FALSE(FConexion->MemoConexion->toPlainText().contains(QStringLiteral("not downloaded")));
            }
            EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
            for (const char* partido : {"700000105", "700000106"}) {
                SCOPED_TRACE(partido);
                const QList<QStringList> moral =
                    FilasDe(Datos().value(QStringLiteral("MatchesOtherData.dat")), 10, 1, QLatin1String(partido));
                ASSERT_EQ(moral.size(), 1) << "the match is recorded once";
                EXPECT_EQ(moral[0].value(4), QStringLiteral("7"));
                EXPECT_EQ(moral, FilasDe(limpias[4].value(QStringLiteral("MatchesOtherData.dat")), 10, 1,
                                         QLatin1String(partido)));
            }
        }
    }
}

// Week 2 waits in place behind the damaged economy table, and the copies of
// week 1's documents it is compared with (data/Xml/Previous) are removed.
// The table restored, week 3's download does not take week 2 for done: it
// finishes week 2 against no copies, as against damaged ones, and says so
// once, then does its own.
TEST_F(SemanaGuardadaPuesta, LasCopiasQuitadasMientrasEsperaLaSemanaLoDicen)
{
    Semana2Esperando();
    RepararTabla();
    ASSERT_TRUE(QDir(carpeta.Archivo(QStringLiteral("data/Xml/Previous"))).removeRecursively());
    QString errores;
    QString progreso;
    {
        const auto formularios = NuevaEjecucion(3);
        FConexion->BitBtnConexionClick();
        errores = FConexion->MemoErrores->toPlainText();
        progreso = FConexion->MemoConexion->toPlainText();
    }
    EXPECT_EQ(errores, QStringLiteral("The copies of the documents week %1 is compared with (data/Xml/Previous) were "
                                      "removed while it waited, so they count as missing: what week %1 would find "
                                      "against them stays empty.")
                           .arg(semana2));
    EXPECT_TRUE(progreso.contains(QStringLiteral("Week %1 was completed").arg(semana2))) << progreso.toStdString();
    EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));

    // What week 2 finds against week 1's documents stays empty: the copy of
    // the academy's players before it (kept beside its players), the
    // injury found against week 1's players (Carlos Central's), and the
    // fans' mood and the team spirit of before its home match 700000104.
    // Every other file is as after the clean downloads of weeks 1 to 3.
    const QStringList contraLasCopias{QStringLiteral("Xml/900301/playersYouthOld.xml"), QStringLiteral("Injuries.dat"),
                                      QStringLiteral("Arena1.dat"), QStringLiteral("MatchesOtherData.dat")};
    Archivos hecha = Datos();
    Archivos limpia = limpias[3];
    EXPECT_FALSE(hecha.contains(contraLasCopias.first()));
    const QList<QStringList> lesiones = FilasDe(limpia.value(QStringLiteral("Injuries.dat")), 10, 0, QStringLiteral("500000003"));
    QList<QStringList> lesionesHechas =
        FilasDe(hecha.value(QStringLiteral("Injuries.dat")), 10, 0, QStringLiteral("500000003"));
    QList<QStringList> esperadas;
    for (const QStringList& fila : lesiones)
        if (fila.value(4) != standIn_->Fecha(QStringLiteral("2024-03-09 20:15:00")))
            esperadas << fila;
    EXPECT_EQ(esperadas.size(), lesiones.size() - 1) << "week 2 finds Carlos Central injured";
    EXPECT_EQ(lesionesHechas, esperadas);
    XmlDocument documento;
    documento.LoadFromFile(carpeta.Archivo(QStringLiteral("data/Xml/900101/Matches/Details/") + kPartido + QStringLiteral(".xml")));
    const QString fecha = documento.DocumentElement().Child(QStringLiteral("Match")).Child(QStringLiteral("MatchDate")).Text().left(10);
    int vacias = 0;
    for (const TFilasDelPartido& f : FilasDelPartido(kPartido, fecha)) {
        if (!contraLasCopias.contains(QLatin1String(f.tabla)))
            continue;
        const QList<QStringList> limpias3 = FilasDe(limpia.value(QLatin1String(f.tabla)), f.columnas, f.columna, f.valor);
        const QList<QStringList> hechas = FilasDe(hecha.value(QLatin1String(f.tabla)), f.columnas, f.columna, f.valor);
        ASSERT_EQ(limpias3.size(), 1) << f.tabla;
        ASSERT_EQ(hechas.size(), 1) << f.tabla << ": the match is counted once";
        for (qsizetype c = 0; c < hechas[0].size(); ++c) {
            EXPECT_TRUE(hechas[0][c] == limpias3[0][c] || hechas[0][c].isEmpty())
                << f.tabla << " column " << c << ": " << hechas[0][c].toStdString();
            vacias += hechas[0][c] != limpias3[0][c];
        }
    }
    EXPECT_EQ(vacias, 3) << "the fans' mood and two of the team's figures of before the match";
    for (const QString& archivo : contraLasCopias) {
        hecha.remove(archivo);
        limpia.remove(archivo);
    }
    ComoLaLimpia(limpia, hecha, conexion::kTraspasosDeLaCompra);
}

// Week 3's download while week 2 waits behind the damaged table, its store
// cut short: stopped while its arena document is awaited, one of its
// documents not saved (a folder where its fans document goes, as a full
// disk leaves it), or its club document not saved (nothing of the week
// reaches the disk). Its line says what was stored and what was not, and
// what a download in a later week loses; the table restored, week 4's
// download says the same of week 3 as it completes it (a kept document cut
// in half is named as damaged, and so is its copy). Then the kept weeks
// gone: week 3's folder removed: week 4's download names the week that
// waited and is gone, and what stays empty. data/ put back from week 1's
// backup while the settings stay brings week 1's notes with it: no week
// waited there, and week 4's download says none did.
TEST_F(SemanaGuardadaPuesta, UnaSemanaGuardadaAMediasOPerdidaLoDice)
{
    Semana2Esperando();
    // The week that waits is noted beside the tables; the settings hold none
    // of it.
    EXPECT_EQ(IniFile(carpeta.Archivo(QStringLiteral("data/WeeklyNotes.ini")))
                  .ReadString(QStringLiteral("Conexion"), QStringLiteral("SemanasEsperando"), QString()),
              semana2);
    EXPECT_FALSE(IniFile(carpeta.Archivo(QStringLiteral("Dornavel.ini")))
                     .ValueExists(QStringLiteral("Conexion"), QStringLiteral("SemanasEsperando")));
    const QString kSemana2 = QStringLiteral("semana2");
    Apartar(kSemana2);
    const QString salida =
        QStringLiteral("To go on: restore data/Economy.dat from a backup, or delete it to start its history again; "
                       "then start Dornavel again.");
    // Several documents, or one, each told as such.
    const auto sinGuardar = [&](const QString& documentos) {
        return (documentos.contains(QLatin1Char(','))
                    ? QStringLiteral("Of week %1, the documents %2 were not stored: if the next download is in a "
                                     "later week, week %1 is completed without them, and the figures they hold stay "
                                     "empty for that week.")
                    : QStringLiteral("Of week %1, the document %2 was not stored: if the next download is in a later "
                                     "week, week %1 is completed without it, and the figures it holds stay empty for "
                                     "that week."))
            .arg(semana3, documentos);
    };
    const auto completadaSin = [&](const QString& documentos) {
        return (documentos.contains(QLatin1Char(','))
                    ? QStringLiteral("Week %1 was completed without its documents %2, which never reached the disk: "
                                     "the figures they hold stay empty for that week.")
                    : QStringLiteral("Week %1 was completed without its document %2, which never reached the disk: "
                                     "the figures it holds stay empty for that week."))
            .arg(semana3, documentos);
    };
    // Week 4 with the table restored: its errors box.
    const auto semana4 = [&] {
        RepararTabla();
        const auto formularios = NuevaEjecucion(4);
        FConexion->BitBtnConexionClick();
        const QString errores = FConexion->MemoErrores->toPlainText();
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
        return errores;
    };

    {
        SCOPED_TRACE("stopped while its arena document was awaited");
        const QString resto = QStringLiteral("data/Xml/arena.xml, data/Xml/900101/matches.xml, "
                                             "data/Xml/900301/matches.xml, data/Xml/900301/playersYouth.xml");
        {
            const auto formularios = NuevaEjecucion(3, {{QStringLiteral("arenadetails"), QStringLiteral("stall")}});
            DescargarYDetener(QStringLiteral("arenadetails"));
            const QString errores = FConexion->MemoErrores->toPlainText();
            // What is kept is what was stored: the line after names the rest.
            EXPECT_TRUE(errores.endsWith(QStringLiteral("so the work of weeks %1, %2 waits: the documents they "
                                                        "stored are kept, and the first download after the tables "
                                                        "can be read again completes them, oldest first. ")
                                             .arg(semana2, semana3)
                                         + salida + QLatin1Char(' ') + sinGuardar(resto)))
                << errores.toStdString();
        }
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
        const QString errores = semana4();
        EXPECT_TRUE(errores.split(QLatin1Char('\n')).contains(completadaSin(resto))) << errores.toStdString();
    }
    {
        SCOPED_TRACE("its fans document not saved");
        Reponer(kSemana2);
        conexion::GuardadoImpedido fans(carpeta, QStringLiteral("data/Xml/Weeks/") + semana3 + QStringLiteral("/fans.xml"),
                                       QString());
        const QString errores = DescargarIncompleta(3, {}, &fans);
        EXPECT_TRUE(errores.endsWith(salida + QLatin1Char(' ') + sinGuardar(QStringLiteral("data/Xml/fans.xml"))))
            << errores.toStdString();
    }
    const QString kSemana3 = QStringLiteral("semana3");
    Apartar(kSemana3);
    {
        // Its arena document cut in half in its folder besides: named as
        // damaged, and so is the copy it becomes once week 3 is done.
        SCOPED_TRACE("week 4 after week 3 stored without its fans document, its arena damaged");
        const QString arena = QStringLiteral("data/Xml/Weeks/") + semana3 + QStringLiteral("/arena.xml");
        const QByteArray entera = LeerBytes(carpeta.Archivo(arena));
        ASSERT_FALSE(entera.isEmpty());
        carpeta.Escribir(arena, entera.left(entera.size() / 2));
        const QString errores = semana4();
        const QString cuarta = TemporadaSemanaHattrick(Ajustes().Pais, standIn_->Fecha(QStringLiteral("2024-06-01")));
        EXPECT_EQ(errores.split(QLatin1Char('\n')),
                  (QStringList{completadaSin(QStringLiteral("data/Xml/fans.xml")),
                               QStringLiteral("Week %1 was completed without its document data/Xml/arena.xml, which "
                                              "is damaged on the disk: the figures it holds stay empty for that "
                                              "week.")
                                   .arg(semana3),
                               QStringLiteral("The copy data/Xml/Previous/arena.xml of a document week %1 is "
                                              "compared with is damaged, so it counts as missing: what week %1 "
                                              "would find against it stays empty.")
                                   .arg(cuarta)}));
    }
    {
        SCOPED_TRACE("week 3's folder removed");
        Reponer(kSemana3);
        ASSERT_TRUE(QDir(carpeta.Archivo(QStringLiteral("data/Xml/Weeks"))).removeRecursively());
        const QString errores = semana4();
        EXPECT_TRUE(errores.startsWith(SemanaPerdida(semana3)))
            << errores.toStdString();
    }
    {
        SCOPED_TRACE("data put back from week 1's backup, the settings kept");
        const QString kSemana1 = QStringLiteral("semana1");
        ReponerLimpia({1});
        Apartar(kSemana1);
        Reponer(kSemana3);
        ASSERT_TRUE(QDir(carpeta.Archivo(QStringLiteral("data"))).removeRecursively());
        ASSERT_TRUE(CopiarArbol(carpeta.Archivo(kSemana1 + QStringLiteral("/data")), carpeta.Archivo(QStringLiteral("data"))));
        const QString errores = semana4();
        EXPECT_FALSE(errores.contains(QStringLiteral("waited for"))) << errores.toStdString();
    }
    {
        SCOPED_TRACE("its club document not saved");
        Reponer(kSemana2);
        conexion::GuardadoImpedido club(carpeta, QStringLiteral("data/Xml/Weeks/") + semana3 + QStringLiteral("/club.xml"),
                                       QString());
        const QString errores = DescargarIncompleta(3, {}, &club);
        EXPECT_TRUE(errores.contains(QStringLiteral("so the work of week %1 waits: its documents are stored").arg(semana2)))
            << errores.toStdString();
        EXPECT_TRUE(errores.endsWith(
            salida
            + QStringLiteral(" Nothing of week %1 reached the disk: start Dornavel again and download within that week "
                             "to keep it. ")
                  .arg(semana3)
            + SaltadaSiLaSiguienteEsPosterior(semana3)))
            << errores.toStdString();
    }
}

} // namespace
