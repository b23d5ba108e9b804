// The record of the weeks a download left incomplete, and the copies of the
// documents before the first of them: written whole or not at all, settled
// after a kill between the renames that put new copies in place, and read
// back as the weeks the next download must finish first.

#include "ApoyoConexion.h"
#include "support/ProgramFolder.h"

#include "connection/DocumentosSemana.h"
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

// What the record file holds, read back as the download reads it. Lines
// that are no week (a damaged record, a week 17, a season 0) are left out,
// and a week given twice counts once.
TEST(SemanasIncompletas, ElRegistroSeLeeComoSeEscribio)
{
    TSemanasIncompletas registro;
    registro.semanas = {QStringLiteral("75-06"), QStringLiteral("100-01")};
    registro.momentos.insert(QStringLiteral("100-01"), QStringLiteral("2028-05-27 20:15:00"));
    registro.sinCopias = true;
    const QByteArray texto = TextoSemanasIncompletas(registro);
    EXPECT_EQ(texto, QByteArray("75-06\n100-01 2028-05-27 20:15:00\nnocopies\n"));
    EXPECT_EQ(LeerSemanasIncompletas(texto), registro);

    const TSemanasIncompletas leido =
        LeerSemanasIncompletas("75-06\r\n75-06\r\nrubbish\r\n75-17\r\n0-03\r\n\r\n76-01 not a moment\r\n");
    EXPECT_EQ(leido.semanas, (QStringList{QStringLiteral("75-06"), QStringLiteral("76-01")}));
    EXPECT_TRUE(leido.momentos.isEmpty());
    EXPECT_FALSE(leido.sinCopias);
    // The single line an earlier version wrote.
    EXPECT_EQ(LeerSemanasIncompletas("75-06").semanas, QStringList{QStringLiteral("75-06")});
}

class CopiasAnteriores : public testing::Test {
protected:
    CopiasAnteriores()
    {
        carpeta.CopiarDatosPristinos();
        Ajustes().JuvenilesTeamID.clear();
        Escribir(QStringLiteral("data/Xml/training.xml"), "<HattrickData><Team><Morale>6</Morale></Team></HattrickData>");
        Escribir(QStringLiteral("data/Xml/fans.xml"), "<HattrickData><Team><Members>812</Members></Team></HattrickData>");
    }
    void Escribir(const QString& relativo, const QByteArray& bytes) const { carpeta.Escribir(relativo, bytes); }
    QString Copia(const char* nombre) const { return carpeta.Archivo(QStringLiteral("data/Xml/Previous/") + QLatin1String(nombre)); }
    QString Registro() const { return QString::fromUtf8(LeerBytes(Copia("week.txt"))); }

    CarpetaProgramaTemporal carpeta;
};

// The copies hold the documents as they were, whole; a week's own documents
// are those it changed since; once the week's work is done, its documents
// become the copies of the next week, whose own are none yet.
TEST_F(CopiasAnteriores, LasCopiasSonLaSemanaAnteriorHastaQueLaSemanaSeTermina)
{
    ASSERT_EQ(GuardarCopiasAnteriores(), std::nullopt);
    EXPECT_EQ(LeerBytes(Copia("training.xml")), LeerBytes(carpeta.Archivo(QStringLiteral("data/Xml/training.xml"))));
    EXPECT_FALSE(QFile::exists(Copia("arena.xml"))) << "a document never stored has no copy";
    ASSERT_TRUE(AnotarSemanasIncompletas({{QStringLiteral("75-06")}, false, {}}));
    EXPECT_TRUE(DocumentosGuardadosPorLaSemana().isEmpty());

    // The week's download stores its fans document, then stops.
    Escribir(QStringLiteral("data/Xml/fans.xml"), "<HattrickData><Team><Members>830</Members></Team></HattrickData>");
    EXPECT_EQ(DocumentosGuardadosPorLaSemana(), QSet<QString>{QStringLiteral("data/Xml/fans.xml")});
    EXPECT_EQ(DocumentoAnteriorSemana(QStringLiteral("data/Xml/fans.xml")), Copia("fans.xml"));
    // A later start keeps the copies as they are.
    ASSERT_EQ(GuardarCopiasAnteriores(), std::nullopt);
    EXPECT_TRUE(LeerBytes(Copia("fans.xml")).contains("812"));

    ASSERT_EQ(TerminarSemanaIncompleta({{QStringLiteral("75-07")}, false, {}}), std::nullopt);
    EXPECT_TRUE(LeerBytes(Copia("fans.xml")).contains("830"));
    EXPECT_EQ(Registro(), QStringLiteral("75-07\n"));
    EXPECT_TRUE(DocumentosGuardadosPorLaSemana().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Previous.tmp"))));
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Previous.old"))));

    OlvidarCopiasAnteriores();
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/Previous"))));
    EXPECT_EQ(DocumentoAnteriorSemana(QStringLiteral("data/Xml/fans.xml")),
              carpeta.Archivo(QStringLiteral("data/Xml/fans.xml")));
}

// Copies that cannot be written: the download's week is recorded as one
// that stored nothing, with no copies (the documents on disk are still those
// before it), and the next start makes them and keeps the record. Copies
// kept for an earlier week stay the documents before.
TEST_F(CopiasAnteriores, SinCopiasSeAnotaLaSemanaSinDocumentos)
{
    carpeta.Escribir(QStringLiteral("data/Xml/Previous.tmp"), "a file in the way\r\n");
    ASSERT_TRUE(GuardarCopiasAnteriores().has_value());
    AnotarSemanaSinDocumentos(QStringLiteral("84-06"), QStringLiteral("2026-12-12 20:15:00"));
    EXPECT_EQ(Registro(), QStringLiteral("84-06 2026-12-12 20:15:00\nnocopies\n"));
    EXPECT_EQ(DocumentoAnteriorSemana(QStringLiteral("data/Xml/fans.xml")),
              carpeta.Archivo(QStringLiteral("data/Xml/fans.xml")))
        << "without copies the documents on disk are those before the week";
    // Again the same week: recorded once.
    ASSERT_TRUE(GuardarCopiasAnteriores().has_value());
    AnotarSemanaSinDocumentos(QStringLiteral("84-06"), QStringLiteral("2026-12-12 20:15:00"));
    EXPECT_EQ(Registro(), QStringLiteral("84-06 2026-12-12 20:15:00\nnocopies\n"));

    QFile::remove(carpeta.Archivo(QStringLiteral("data/Xml/Previous.tmp")));
    ASSERT_EQ(GuardarCopiasAnteriores(), std::nullopt);
    EXPECT_EQ(Registro(), QStringLiteral("84-06 2026-12-12 20:15:00\n"));
    EXPECT_TRUE(LeerBytes(Copia("fans.xml")).contains("812"));
    AnotarSemanaSinDocumentos(QStringLiteral("84-07"), QString());
    EXPECT_EQ(Registro(), QStringLiteral("84-06 2026-12-12 20:15:00\n")) << "the copies of before week 84-06 stay";
}

// A kill while new copies were put in place leaves one whole set: new
// copies written whole (their record comes last) take the place, half
// written ones go and the old ones stay. A set an earlier version took
// aside at the start of a download is dropped: those documents are still
// where they were stored.
TEST_F(CopiasAnteriores, UnCambioDeCopiasCortadoDejaUnJuegoEntero)
{
    const auto conjunto = [&](const QString& carpetaRelativa, const QByteArray& socios, const QByteArray& registro) {
        Escribir(carpetaRelativa + QStringLiteral("/fans.xml"),
                 "<HattrickData><Team><Members>" + socios + "</Members></Team></HattrickData>");
        if (!registro.isEmpty())
            Escribir(carpetaRelativa + QStringLiteral("/week.txt"), registro);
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
        EXPECT_EQ(Registro(), QLatin1String(caso.registro));
        for (const char* nombre : {"Previous.tmp", "Previous.old", "Previous.next"})
            EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Xml/") + QLatin1String(nombre)))) << nombre;
    }
}

} // namespace
