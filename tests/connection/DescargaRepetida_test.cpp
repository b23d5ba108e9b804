// A week downloaded again, after a stop, a kill or a complete download,
// leaves the data folder as one clean download of that week does: each
// player's change is logged once, a sale keeps its best position, the
// opponents keep last week's squads to compare with, a purchase gets its
// transfers, and a new season's promoted club is followed even when the
// download that met the season change stopped before it could do so.

#include "ApoyoConexion.h"
#include "PruebaDescarga.h"
#include "support/CopiaArbol.h"
#include "support/FormulariosDescarga.h"
#include "support/PruebaStandIn.h"

#include "connection/UConexion.h"
#include "foundation/UGlobal.h"
#include "matches/UPartidos.h"
#include "platform/FileNames.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using conexion::LeerBytes;

const QByteArray kAjustes = conexion::kAjustesDemoTodosLosPasos + "[Canteranos]\r\nDelay1=0\r\nDelay2=0\r\n";

using Archivos = QMap<QString, QByteArray>;

class DescargaRepetidaTest : public conexion::PruebaDescarga {
protected:
    DescargaRepetidaTest() : PruebaDescarga(kAjustes) {}

    void Descargar(int semana)
    {
        {
            const auto formularios = NuevaEjecucion(semana);
            FConexion->BitBtnConexionClick();
            EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString()) << "week " << semana;
        }
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
    }

    // A download of that week whose request for `documento` hangs; once the
    // program has waited on it a while the download is stopped. With
    // `matar`, the data folder and the settings as they stood while it
    // waited (what a kill at that moment leaves) replace what the stop left.
    void Interrumpir(int semana, const QString& documento, bool matar)
    {
        const QString copia = carpeta.Archivo(QStringLiteral("muerte"));
        {
            const auto formularios = NuevaEjecucion(semana, {{documento, QStringLiteral("stall")}});
            QElapsedTimer quieto;
            quieto.start();
            bool detenido = false;
            QObject::connect(FConexion->MemoConexion, &QPlainTextEdit::textChanged, FConexion,
                             [&] { quieto.restart(); });
            QTimer vigia;
            QObject::connect(&vigia, &QTimer::timeout, FConexion, [&] {
                // Every other request of the stand-in answers at once: a
                // progress line that stays the last for seconds is the
                // hanging one.
                if (detenido || !FConexion->DescargaActiva() || quieto.elapsed() < 3000)
                    return;
                detenido = true;
                if (matar) {
                    QDir(copia).removeRecursively();
                    EXPECT_TRUE(CopiarArbol(carpeta.Archivo(QStringLiteral("data")), copia + QStringLiteral("/data")));
                    EXPECT_TRUE(QFile::copy(carpeta.Archivo(QStringLiteral("Dornavel.ini")),
                                            copia + QStringLiteral("/Dornavel.ini")));
                }
                FConexion->BitBtnDetenerDescarga->click();
            });
            vigia.start(250);
            FConexion->BitBtnConexionClick();
            EXPECT_TRUE(detenido) << "the download waited on " << documento.toStdString();
            EXPECT_EQ(standIn_->PeticionesDe(documento), 1) << "stopped at the hanging request";
        }
        if (matar) {
            QDir(carpeta.Archivo(QStringLiteral("data"))).removeRecursively();
            ASSERT_TRUE(CopiarArbol(copia + QStringLiteral("/data"), carpeta.Archivo(QStringLiteral("data"))));
            QFile::remove(carpeta.Archivo(QStringLiteral("Dornavel.ini")));
            ASSERT_TRUE(QFile::copy(copia + QStringLiteral("/Dornavel.ini"), carpeta.Archivo(QStringLiteral("Dornavel.ini"))));
            QDir(copia).removeRecursively();
        }
    }

    void Instalar()
    {
        QDir(carpeta.Archivo(QStringLiteral("data"))).removeRecursively();
        carpeta.CopiarDatosPristinos();
        QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml")));
    }

    // Every file under data/, snapshots by their order.
    Archivos Datos() const
    {
        return conexion::ArchivosDeDatos(carpeta.Archivo(QStringLiteral("data")));
    }
};

void ComoLaLimpia(const Archivos& limpia, const Archivos& repetida)
{
    EXPECT_EQ(repetida.keys(), limpia.keys());
    for (auto it = limpia.cbegin(); it != limpia.cend(); ++it)
        EXPECT_TRUE(repetida.value(it.key()) == it.value()) << qPrintable(it.key());
}

// Week 2 downloaded twice; stopped while the arena document hangs (after
// the economy step has saved the Team tab's tables) and downloaded again;
// killed while the national players hang (after the opponents' squads
// came) and downloaded again; killed after the new purchase's transfers
// were saved and before the purchase was: each leaves every file of the
// data folder (the change logs, the sales, the purchases with their
// transfers and the opponents' previous squads among them) as the clean
// download of week 2 does.
TEST_F(DescargaRepetidaTest, LaMismaSemanaOtraVezDejaLoQueUnaDescargaLimpia)
{
    Instalar();
    Descargar(1);
    const Archivos primera = Datos();
    Descargar(2);
    const Archivos limpia = Datos();
    // The week logged changes, a sale and a purchase with two transfers,
    // and an opponent's squad of week 1 is kept to compare with.
    for (const char* archivo : {"ChangesForm.dat", "ChangesSkill.dat", "Sales.dat", "Purchases.dat",
                                "PurchasesTransfers.dat", "Xml/900150/playersOld.xml"})
        ASSERT_TRUE(limpia.contains(QLatin1String(archivo))) << archivo;
    for (const char* archivo : {"ChangesForm.dat", "ChangesSkill.dat", "Sales.dat", "Purchases.dat",
                                "PurchasesTransfers.dat"})
        ASSERT_TRUE(limpia.value(QLatin1String(archivo)) != primera.value(QLatin1String(archivo))) << archivo;
    ASSERT_TRUE(limpia.value(QStringLiteral("Xml/900150/playersOld.xml"))
                == primera.value(QStringLiteral("Xml/900150/players.xml")));

    struct Caso {
        const char* nombre;
        std::function<void()> segunda; // the first download of week 2
    };
    const Caso casos[] = {
        {"twice", [&] { Descargar(2); }},
        {"stopped at the arena", [&] { Interrumpir(2, QStringLiteral("arenadetails"), false); }},
        {"killed at the national players", [&] { Interrumpir(2, QStringLiteral("nationalplayers"), true); }},
        {"killed between the purchase's transfers and the purchase",
         [&] {
             // What that kill leaves of the two tables: the transfers saved,
             // the purchase not.
             carpeta.Escribir(QStringLiteral("data/PurchasesTransfers.dat"),
                              limpia.value(QStringLiteral("PurchasesTransfers.dat")));
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Instalar();
        Descargar(1);
        caso.segunda();
        Descargar(2);
        ComoLaLimpia(limpia, Datos());
    }
}

// The first download of a new season stopped, or killed, while the
// series' new details hang (the new fixtures are stored by then), then the
// same week again: the promoted club is followed, its documents and every
// other opponent's are fetched, and the data folder is that of one clean
// download of the week. A club the user stops following is not brought
// back by a later download of the season.
TEST_F(DescargaRepetidaTest, UnaNuevaTemporadaInterrumpidaSeCompletaEnLaSiguiente)
{
    const auto seguido = [&](const QString& id) {
        TIxoStringGrid rivales(5, 1, 0, 0);
        rivales.Encryption = false;
        rivales.CargarDimensionado(carpeta.Archivo(QStringLiteral("data/Rivals.dat")));
        for (int fila = 0; fila < rivales.RowCount(); ++fila)
            if (rivales.Cells(1, fila) == id)
                return true;
        return false;
    };
    Instalar();
    Descargar(1);
    Descargar(2);
    ASSERT_FALSE(seguido(QStringLiteral("900157")));
    Descargar(3);
    const Archivos limpia = Datos();
    ASSERT_TRUE(seguido(QStringLiteral("900157"))) << "the promoted club";
    ASSERT_TRUE(limpia.contains(QStringLiteral("Xml/900157/teamDetails.xml")));
    ASSERT_TRUE(limpia.contains(QStringLiteral("Xml/900157/matches.xml")));

    for (const bool matar : {false, true}) {
        SCOPED_TRACE(matar ? "killed" : "stopped");
        Instalar();
        Descargar(1);
        Descargar(2);
        Interrumpir(3, QStringLiteral("leaguedetails"), matar);
        Descargar(3);
        ComoLaLimpia(limpia, Datos());
    }

    // The user stops following the promoted club; the season's next
    // download leaves him out.
    {
        carpeta.Reabrir();
        const FormulariosDescarga programa;
        TIxoStringGrid& rivales = FPartidos->IxoStringGridRivales;
        int fila = -1;
        for (int r = 0; r < rivales.RowCount(); ++r)
            if (rivales.Cells(1, r) == QLatin1String("900157"))
                fila = r;
        ASSERT_GE(fila, 0);
        BorrarFilaGrid(rivales, quint16(fila));
        ASSERT_TRUE(FPartidos->GuardarRivales());
    }
    ASSERT_FALSE(seguido(QStringLiteral("900157")));
    Descargar(3);
    EXPECT_FALSE(seguido(QStringLiteral("900157")));
}

} // namespace
