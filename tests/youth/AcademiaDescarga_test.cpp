// The Youth tab after two weeks of the demo club's downloads from the CHPP
// stand-in: the academy's players (one left in the second week, one came),
// their limits, the two youth matches' output and training, the next
// youth match with its sent line-up.

#include "support/AutorizacionStandIn.h"
#include "support/FormulariosDescarga.h"
#include "support/PruebaStandIn.h"
#include "support/StandIn.h"

#include "connection/UConexion.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/GridView.h"
#include "platform/Messages.h"
#include "youth/UAcademia.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kAjustes = "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nYouthTeamID=900301\r\n"
                            "YouthTeam=Cantera Demo\r\nPais=Espa\xc3\xb1" "a\r\nFactorMoneda=10\r\nArenaID=900201\r\n"
                            "Language=English\r\n[Conexion]\r\nCheckBoxJuvenilesPartidos=-1\r\nCheckBoxJuvenilesJugadores=-1\r\n";

class AcademiaDescargaTest : public conexion::PruebaStandIn {
protected:
    AcademiaDescargaTest() : PruebaStandIn(kAjustes) {}

    void PrepararIdioma() override
    {
        carpeta.Escribir(QStringLiteral("language/English.lng"),
                         Leer(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/English.lng")));
    }

    void Descargar(int semana)
    {
        RelojEnSemana(semana);
        carpeta.Reabrir();
        FormulariosDescarga ejecucion;
        ServirSemana(semana);
        ASSERT_TRUE(conexion::Autorizar());
        FConexion->BitBtnConexionClick();
    }

    static int Fila(const TIxoStringGrid& grid, const char* id)
    {
        for (int f = 1; f < grid.RowCount(); ++f)
            if (grid.Cells(4, f) == QLatin1String(id))
                return f;
        return -1;
    }
};

TEST_F(AcademiaDescargaTest, DosSemanasDeLaCantera)
{
    Descargar(1);
    // The trainer of the academy trains defending, and secondarily
    // goalkeeping, from now on.
    {
        TIxoStringGrid entrenador(10, 2, 0, 0);
        entrenador.Encryption = false;
        entrenador.SetCells(0, 0, QStringLiteral("75-05"));
        entrenador.SetCells(1, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("TrainingType3")));
        entrenador.SetCells(2, 0, TextoIdioma(QStringLiteral("General"), QStringLiteral("TrainingType9")));
        entrenador.SetCells(3, 0, QStringLiteral("Pep"));
        carpeta.Escribir(QStringLiteral("data/AcademyTrainer.dat"), entrenador.ContenidoArchivo());
    }
    Descargar(2);

    carpeta.Reabrir();
    FTablas = new TFTablas();
    {
        TFAcademia f;
        // Week 1 listed Mikel, Pablo and Raúl; week 2 Mikel, Nico and Pablo.
        const TIxoStringGrid& g = f.IxoStringGridAcademiaJugadores->Grid();
        EXPECT_EQ(g.RowCount(), 5);
        for (const char* id : {"800000001", "800000002", "800000003"})
            EXPECT_GT(Fila(g, id), 0) << id;
        const TIxoStringGrid& ex = f.IxoStringGridAcademiaExJugadores->Grid();
        EXPECT_EQ(ex.Cells(4, 1), "800000004");
        EXPECT_EQ(ex.Cells(1, 1), QString::fromUtf8("Raúl Breve"));
        EXPECT_EQ(f.LabelTotalJugadores->text(), "3");
        // Both youth matches: Mikel in goal, rated 2.0 each time.
        const int mikel = Fila(g, "800000001");
        EXPECT_EQ(g.Cells(15, mikel), "       2");
        EXPECT_EQ(g.Cells(18, mikel), "   2.0");
        // The limits list shows the document's levels.
        const TIxoStringGrid& l = f.IxoStringGridAcademiaLimites->Grid();
        const int pablo = Fila(l, "800000003");
        EXPECT_EQ(l.Cells(20, pablo), "5");
        EXPECT_EQ(l.Cells(21, pablo), "7");
        // The coming youth match and the line-up sent for it.
        EXPECT_EQ(f.IxoStringGridProximoPartido->Grid().Cells(4, 1), "123400503");
        EXPECT_EQ(f.LabelFormacion->text(), "1-1-0");
        EXPECT_EQ(f.PuestosCampo[100].nombre->text(), "Juvenil 1");
        EXPECT_EQ(g.Cells(37, Fila(g, "800000002")), "CD off");
        // The second week's official match trained Nico (101) and Pablo
        // (102) in defending, and Mikel in goal as the secondary training.
        const TIxoStringGrid& t = f.IxoStringGridJuvenilesEntrenamiento->Grid();
        EXPECT_EQ(t.Cells(5 + 3, Fila(t, "800000002")), "1, ; , / , ; , ");
        EXPECT_EQ(t.Cells(5 + 3, Fila(t, "800000003")), "1, ; , / , ; , ");
        EXPECT_EQ(t.Cells(5 + 9, Fila(t, "800000001")), " , ; , /1, ; , ");
    }
    delete FTablas;
    FTablas = nullptr;
}

} // namespace
