// The Economy tab's form with its files: a week of an economy document that
// lacks a figure is refused whole, and a damaged table is reported and never
// written over.

#include "club/UEconomia.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/GridView.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class UEconomiaTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        TFTablas::ReiniciarFallosTablas();
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido();
        Ajustes().Temporada = QStringLiteral("84");
        Ajustes().Semana = QStringLiteral("05");
    }
    void TearDown() override { InstalarServicioMensajes(nullptr); }

    void Documento(const QByteArray& equipo)
    {
        carpeta.Escribir(QStringLiteral("data/Xml/economy.xml"),
                         "<HattrickData><FetchedDate>2024-03-02 10:00:00</FetchedDate><Team>" + equipo
                             + "</Team></HattrickData>");
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;
};

TEST_F(UEconomiaTest, UnaCifraQueFaltaNoEscribeMediaSemana)
{
    Documento("<Cash>1000</Cash><LastIncomeSpectators>500</LastIncomeSpectators>");
    const QByteArray antes = Leer(carpeta.Archivo(QStringLiteral("data/Economy.dat")));
    TFEconomia economia;
    EXPECT_FALSE(economia.FigurasLeidas());
    EXPECT_THROW(economia.NuevaSemanaEconomia(), Exception);
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Economy.dat"))), antes);
    EXPECT_EQ(economia.IxoStringGridEconomiaIngresos->Grid().RowCount(), 2);
}

TEST_F(UEconomiaTest, TablaDanadaSeInformaYNoSeSobrescribe)
{
    const QByteArray danada = "TIxoStringGrid\r\n1\r\n"; // ends before its header does
    carpeta.Escribir(QStringLiteral("data/EconomyCosts.dat"), danada);
    Documento("<Cash>1000</Cash>");
    {
        TFEconomia economia;
        EXPECT_THROW(economia.NuevaSemanaEconomia(), Exception);
        economia.GuardarDatos();
    }
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/EconomyCosts.dat"))), danada);
    // Told once, naming the table.
    TFTablas::InformarFallosTablas();
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].contains(QLatin1String("EconomyCosts.dat")));
}

} // namespace
