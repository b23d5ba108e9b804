// The weeks a download left undone, told by the documents themselves: the
// copies of the documents of the last week done, written whole or not at
// all and settled after a kill between the renames that put new copies in
// place; the week of the documents in place when it is later than theirs;
// and the weeks kept in folders of their own, put in place in turn.

#include "ApoyoConexion.h"
#include "support/ProgramFolder.h"

#include "connection/DocumentosSemana.h"
#include "connection/UConexion.h"
#include "foundation/Ajustes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using conexion::LeerBytes;

// The moment the game made a document, from documents as the game sends
// them today: the FetchedDate of each, read by hand from the files. A
// document cut short, or none, tells none.
TEST(SemanasIncompletas, ElMomentoDeDocumentosReales)
{
    const QString carpeta = QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/pychpp/");
    const struct {
        const char* archivo;
        const char* momento;
    } casos[] = {
        {"club_version-1.5.xml", "2024-10-20 10:09:28"},
        {"economy_version-1.4.xml", "2024-10-20 14:11:19"},
        {"fans_version-1.3.xml", "2024-10-20 15:09:28"},
        {"training_version-2.2_actionType-view_teamId-1165592.xml", "2021-10-25 21:17:27"},
        {"matches_version-2.9.xml", "2024-10-23 23:08:36"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(MomentoDocumento(carpeta + QLatin1String(caso.archivo)), QLatin1String(caso.momento)) << caso.archivo;

    QTemporaryDir temporal;
    const QString cortado = temporal.filePath(QStringLiteral("club.xml"));
    QFile archivo(cortado);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(LeerBytes(carpeta + QStringLiteral("club_version-1.5.xml")).left(60));
    archivo.close();
    EXPECT_EQ(MomentoDocumento(cortado), QString());
    EXPECT_EQ(MomentoDocumento(temporal.filePath(QStringLiteral("none.xml"))), QString());
}

// A compared document dated by the game on a day of España's calendar
// (2024-03-02 is week 5 of season 75, 2024-03-09 week 6, 2024-03-16 week 7).
QByteArray Documento(const char* raiz, const char* dia, const QByteArray& cuerpo)
{
    return "<HattrickData><FileName>" + QByteArray(raiz) + ".xml</FileName><FetchedDate>" + QByteArray(dia)
           + " 20:15:00</FetchedDate>" + cuerpo + "</HattrickData>";
}

class CopiasAnteriores : public testing::Test {
protected:
    CopiasAnteriores()
    {
        carpeta.CopiarDatosPristinos();
        Ajustes().JuvenilesTeamID.clear();
        Ajustes().Pais = QString::fromUtf8("Espa\xc3\xb1" "a");
        Escribir(QStringLiteral("data/Xml/club.xml"), Documento("club", "2024-03-02", "<Team/>"));
        Escribir(QStringLiteral("data/Xml/training.xml"),
                 Documento("training", "2024-03-02", "<Team><Morale>6</Morale></Team>"));
        Escribir(QStringLiteral("data/Xml/fans.xml"),
                 Documento("fans", "2024-03-02", "<Team><Members>812</Members></Team>"));
    }
    void Escribir(const QString& relativo, const QByteArray& bytes) const { carpeta.Escribir(relativo, bytes); }
    QString Copia(const char* nombre) const { return carpeta.Archivo(QStringLiteral("data/Xml/Previous/") + QLatin1String(nombre)); }
    QString Marca() const { return QString::fromUtf8(LeerBytes(Copia("copies.txt"))); }

    CarpetaProgramaTemporal carpeta;
};

// Without copies nothing waits. The copies hold the documents as they were,
// whole; the week whose documents then reach their places waits, with the
// documents it stored, until its work is done and its documents become the
// copies. A week kept in a folder of its own waits behind it, and comes into
// place in turn; the copies go once nothing waits.
TEST_F(CopiasAnteriores, LasSemanasQueEsperanSeLeenDeSusDocumentos)
{
    const QString fans = QStringLiteral("data/Xml/fans.xml");
    EXPECT_EQ(SemanasEsperando().Todas(), QStringList());
    ASSERT_EQ(GuardarCopiasAnteriores(), std::nullopt);
    EXPECT_EQ(LeerBytes(Copia("training.xml")), LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/training.xml"))));
    EXPECT_FALSE(QFile::exists(Copia("arena.xml"))) << "a document never stored has no copy";
    EXPECT_EQ(Marca(), QStringLiteral("75-05\n"));
    TSemanasEsperando semanas = SemanasEsperando();
    EXPECT_EQ(semanas.copias, QStringLiteral("75-05"));
    EXPECT_EQ(semanas.Todas(), QStringList()) << "the documents in place are the copies' week";

    // The next week's download stores its club and fans documents, then is
    // cut off: that week waits, with what it stored.
    Escribir(QStringLiteral("data/Xml/club.xml"), Documento("club", "2024-03-09", "<Team/>"));
    Escribir(fans, Documento("fans", "2024-03-09", "<Team><Members>830</Members></Team>"));
    semanas = SemanasEsperando();
    EXPECT_EQ(semanas.enSitio, QStringLiteral("75-06"));
    EXPECT_EQ(semanas.Todas(), QStringList{QStringLiteral("75-06")});
    EXPECT_EQ(DocumentosEnSitioDeSemana(QStringLiteral("75-06")),
              (QSet<QString>{QStringLiteral("data/Xml/club.xml"), fans}));
    EXPECT_EQ(MomentoSemanaEnSitio(QStringLiteral("75-06")), QStringLiteral("2024-03-09 20:15:00"));
    EXPECT_EQ(DocumentoAnteriorSemana(fans), Copia("fans.xml"));
    // A later start keeps the copies as they are.
    ASSERT_EQ(GuardarCopiasAnteriores(), std::nullopt);
    EXPECT_TRUE(LeerBytes(Copia("fans.xml")).contains("812"));

    // The week after waits behind it, in a folder of its own (a folder that
    // names no week is none).
    Escribir(QStringLiteral("data/Xml/Weeks/75-07/fans.xml"),
             Documento("fans", "2024-03-16", "<Team><Members>845</Members></Team>"));
    QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml/Weeks/notaweek")));
    semanas = SemanasEsperando();
    EXPECT_EQ(semanas.guardadas, QStringList{QStringLiteral("75-07")});
    EXPECT_EQ(semanas.Todas(), (QStringList{QStringLiteral("75-06"), QStringLiteral("75-07")}));

    // Week 75-06 done: its documents are the copies, and week 75-07 comes
    // into place, its folder gone.
    ASSERT_EQ(TerminarSemanaIncompleta(), std::nullopt);
    EXPECT_TRUE(LeerBytes(Copia("fans.xml")).contains("830"));
    EXPECT_EQ(Marca(), QStringLiteral("75-06\n"));
    EXPECT_EQ(SemanasEsperando().Todas(), QStringList{QStringLiteral("75-07")});
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Previous.tmp"))));
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Previous.old"))));
    ASSERT_TRUE(PonerSemanaGuardada(QStringLiteral("75-07")));
    EXPECT_TRUE(LeerBytes(carpeta.Archivo(fans)).contains("845"));
    EXPECT_TRUE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Weeks/75-07/fans.xml"))))
        << "the folder stays until the week is done";
    QuitarSemanaGuardada(QStringLiteral("75-07"));
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Weeks/75-07"))));
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Weeks/75-07.done"))));
    semanas = SemanasEsperando();
    EXPECT_EQ(semanas.enSitio, QStringLiteral("75-07"));
    EXPECT_EQ(DocumentosEnSitioDeSemana(QStringLiteral("75-07")), QSet<QString>{fans})
        << "its club document never reached the disk";

    OlvidarCopiasAnteriores();
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Previous"))));
    EXPECT_EQ(SemanasEsperando().Todas(), QStringList()) << "without copies the documents in place are a week done";
    EXPECT_EQ(DocumentoAnteriorSemana(fans), carpeta.Archivo(fans));
}

// Copies that cannot be written: nothing is kept, and the next start makes
// them. An earlier version's record of a week without copies (its documents
// never stored) leaves no copies behind: those documents in place are the
// last week done.
TEST_F(CopiasAnteriores, SinCopiasNadaEspera)
{
    carpeta.Escribir(QStringLiteral("data/Xml/Previous.tmp"), "a file in the way\r\n");
    ASSERT_TRUE(GuardarCopiasAnteriores().has_value());
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Previous"))));
    QFile::remove(carpeta.Archivo(QStringLiteral("data/Xml/Previous.tmp")));

    Escribir(QStringLiteral("data/Xml/Previous/week.txt"), "75-06 2024-03-09 20:15:00\nnocopies\n");
    ASSERT_EQ(GuardarCopiasAnteriores(), std::nullopt);
    EXPECT_TRUE(LeerBytes(Copia("fans.xml")).contains("812"));
    EXPECT_FALSE(QFile::exists(Copia("week.txt")));
    EXPECT_EQ(SemanasEsperando().Todas(), QStringList());
}

// A kill while new copies were put in place leaves one whole set: new
// copies written whole (their mark comes last) take the place, half
// written ones go and the old ones stay. A set an earlier version took
// aside at the start of a download is dropped: those documents are still
// where they were stored.
TEST_F(CopiasAnteriores, UnCambioDeCopiasCortadoDejaUnJuegoEntero)
{
    const auto conjunto = [&](const QString& carpetaRelativa, const QByteArray& socios, const QByteArray& registro) {
        Escribir(carpetaRelativa + QStringLiteral("/fans.xml"),
                 "<HattrickData><Team><Members>" + socios + "</Members></Team></HattrickData>");
        if (!registro.isEmpty())
            Escribir(carpetaRelativa + QStringLiteral("/copies.txt"), registro);
    };
    struct Caso {
        const char* que;
        std::function<void()> preparar;
        const char* socios;
        const char* registro;
    };
    const Caso casos[] = {
        {"the old ones set aside, the new ones whole",
         [&] {
             conjunto(QStringLiteral("data/Xml/Previous.old"), "700", "75-06\n");
             conjunto(QStringLiteral("data/Xml/Previous.tmp"), "812", "75-07\n");
         },
         "812", "75-07\n"},
        {"the old ones set aside, the new ones half written",
         [&] {
             conjunto(QStringLiteral("data/Xml/Previous.old"), "700", "75-06\n");
             conjunto(QStringLiteral("data/Xml/Previous.tmp"), "812", QByteArray());
         },
         "700", "75-06\n"},
        {"the new ones before the old ones were set aside",
         [&] {
             conjunto(QStringLiteral("data/Xml/Previous"), "700", "75-06\n");
             conjunto(QStringLiteral("data/Xml/Previous.tmp"), "812", "75-07\n");
         },
         "700", "75-06\n"},
        {"an earlier version's set taken aside",
         [&] {
             conjunto(QStringLiteral("data/Xml/Previous"), "700", "75-06\n");
             conjunto(QStringLiteral("data/Xml/Previous.next"), "812", "75-07\n");
         },
         "700", "75-06\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        for (const char* nombre : {"Previous", "Previous.tmp", "Previous.old", "Previous.next"})
            QDir(carpeta.Archivo(QStringLiteral("data/Xml/") + QLatin1String(nombre))).removeRecursively();
        caso.preparar();
        ASSERT_EQ(GuardarCopiasAnteriores(), std::nullopt);
        EXPECT_TRUE(LeerBytes(Copia("fans.xml")).contains(caso.socios));
        EXPECT_EQ(Marca(), QLatin1String(caso.registro));
        for (const char* nombre : {"Previous.tmp", "Previous.old", "Previous.next"})
            EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/") + QLatin1String(nombre)))) << nombre;
    }
}

// A download that crossed the game's week change after its club document
// (week 75-06) stored its later documents in week 75-07: the week in place
// is the club document's, and those documents are its own; its moment is
// the club document's.
TEST_F(CopiasAnteriores, LaSemanaEnSitioLaDiceSuClub)
{
    ASSERT_EQ(GuardarCopiasAnteriores(), std::nullopt);
    Escribir(QStringLiteral("data/Xml/club.xml"), Documento("club", "2024-03-09", "<Team/>"));
    Escribir(QStringLiteral("data/Xml/fans.xml"), Documento("fans", "2024-03-16", "<Team/>"));
    const TSemanasEsperando semanas = SemanasEsperando();
    EXPECT_EQ(semanas.enSitio, QStringLiteral("75-06"));
    EXPECT_EQ(semanas.Todas(), QStringList{QStringLiteral("75-06")});
    EXPECT_EQ(DocumentosEnSitioDeSemana(QStringLiteral("75-06")),
              (QSet<QString>{QStringLiteral("data/Xml/club.xml"), QStringLiteral("data/Xml/fans.xml")}));
    EXPECT_EQ(MomentoSemanaEnSitio(QStringLiteral("75-06")), QStringLiteral("2024-03-09 20:15:00"));
}

// What a kept week's folder counts for: one whose week is done (not later
// than the copies' week, 75-05) is a leftover, and goes at the next
// download's start with a folder a removal cut off after its rename; one
// that holds none of its week's documents keeps no week; a whole one later
// than the copies waits.
TEST_F(CopiasAnteriores, UnaCarpetaDeSemanaHechaOVaciaNoEspera)
{
    ASSERT_EQ(GuardarCopiasAnteriores(), std::nullopt);
    Escribir(QStringLiteral("data/Xml/Weeks/75-05/training.xml"), Documento("training", "2024-03-02", "<Team/>"));
    Escribir(QStringLiteral("data/Xml/Weeks/75-06.done/fans.xml"), Documento("fans", "2024-03-09", "<Team/>"));
    QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml/Weeks/75-07")));
    Escribir(QStringLiteral("data/Xml/Weeks/75-08/fans.xml"), Documento("fans", "2024-03-23", "<Team/>"));
    EXPECT_EQ(SemanasEsperando().guardadas, QStringList{QStringLiteral("75-08")});
    ASSERT_EQ(GuardarCopiasAnteriores(), std::nullopt);
    EXPECT_EQ(QDir(carpeta.Archivo(QStringLiteral("data/Xml/Weeks"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("75-07"), QStringLiteral("75-08")}));
}

// A moment's date and time for the program's clock: the game's
// "YYYY-MM-DD hh:mm:ss", and times written otherwise read as they can be
// (none: the day's start), so the week keeps its own day; no valid date, no
// moment.
TEST(SemanasIncompletas, ElMomentoComoFechaYHora)
{
    const struct {
        const char* momento;
        const char* fechaHora;
    } casos[] = {
        {"2024-03-09 20:15:00", "2024-03-09 20:15:00"}, {"2024-03-09 20:15", "2024-03-09 20:15:00"},
        {"2024-03-09 8:05:07", "2024-03-09 08:05:07"},  {"2024-03-09T20:15:00", "2024-03-09 20:15:00"},
        {"2024-03-09", "2024-03-09 00:00:00"},          {"2024-03-09 late evening", "2024-03-09 00:00:00"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(FechaHoraMomento(QLatin1String(caso.momento)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                  QLatin1String(caso.fechaHora))
            << caso.momento;
    EXPECT_FALSE(FechaHoraMomento(QStringLiteral("2024-13-09 20:15:00")).isValid());
    EXPECT_FALSE(FechaHoraMomento(QString()).isValid());
}

// Whether a club's match belongs to the week done before, by that week's
// download moment: its time as the game writes it, a time written otherwise
// read as it can be, and a date with no time that reads bounds the whole
// day, so a match played that day takes no later week's figures. No date on
// either side: not that week's.
TEST(SemanasIncompletas, UnPartidoEsDeLaSemanaHechaHastaSuMomento)
{
    const struct {
        const char* momento;
        const char* partido;
        bool hecha;
    } casos[] = {
        {"2024-03-09 20:15:00", "2024-03-09 14:00:00", true},  {"2024-03-09 20:15:00", "2024-03-09 20:15:00", true},
        {"2024-03-09 20:15:00", "2024-03-09 21:00:00", false}, {"2024-03-09", "2024-03-09 14:00:00", true},
        {"2024-03-09", "2024-03-10 00:00:00", false},          {"2024-03-09 9:15:00", "2024-03-09 14:00:00", false},
        {"2024-03-09 9:15:00", "2024-03-09 08:00:00", true},   {"2024-03-09 20:15", "2024-03-09 20:15:00", true},
        {"", "2024-03-09 14:00:00", false},                    {"2024-03-09 20:15:00", "", false},
    };
    for (const auto& caso : casos) {
        TSemanaDescarga semana;
        semana.momentoAnterior = QLatin1String(caso.momento);
        EXPECT_EQ(semana.DeSemanaTerminada(QLatin1String(caso.partido)), caso.hecha)
            << caso.momento << " / " << caso.partido;
    }
}

} // namespace
