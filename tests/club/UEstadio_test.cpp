// The Arena tab at the default window size: the attendance by weather shows
// its four weather columns whole.

#include "club/UEstadio.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "support/ProgramFolder.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class UEstadioTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        FijarSeparadorDecimal(QLatin1Char('.'));
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido();
    }
    void TearDown() override
    {
        delete forma;
        InstalarServicioMensajes(nullptr);
        FijarSeparadorDecimal(QChar());
    }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    TFEstadio* forma = nullptr;
};

} // namespace

TEST_F(UEstadioTest, WeatherTableShowsItsFourColumnsAtTheDefaultSize)
{
    // One competition match of an arena without VIP boxes, in weather 1.
    QByteArray tabla("TIxoStringGrid\r\n1\r\n0\r\n0\r\n");
    for (int c = 0; c < 21; ++c)
        tabla += "\r\n";
    const char* const fila[21] = {"09-05", "2026-11-28", "1", "Demo - Rivals", "2 - 1", "1", "", "     1 234",
                                  "calm (5)", "   12 000", "   10 000", "  83", "    7 600", "    2 000", "      400",
                                  "        0", "76.00", "20.00", "4.00", "0.00", "   806 000"};
    for (const char* celda : fila)
        tabla += QByteArray(celda) + "\r\n";
    for (int c = 0; c < 21; ++c)
        tabla += "\r\n";
    carpeta.Escribir(QStringLiteral("data/Arena1.dat"), tabla);

    forma = new TFEstadio();
    forma->resize(1016, 690);
    forma->show();
    QCoreApplication::processEvents();
    EXPECT_LE(forma->minimumSizeHint().width(), 1016);
    TIxoStringGridView* clima = forma->IxoStringGridEstadioClima;
    const QRect vista = clima->rect();
    for (int col = 0; col < 5; ++col) {
        const QRect celda = clima->CellRect(col, 4);
        EXPECT_FALSE(celda.isEmpty()) << col;
        EXPECT_TRUE(vista.contains(celda)) << col;
    }
    EXPECT_TRUE(QRect(QPoint(0, 0), forma->size()).contains(QRect(clima->mapTo(forma, QPoint(0, 0)), clima->size())));
    // Weather 1 (the second column): the match is counted.
    EXPECT_EQ(clima->Grid().Cells(2, 1).trimmed(), QLatin1String("76.00"));
    EXPECT_EQ(forma->LabelPartidosClima[1]->text(), QLatin1String("1  (100%)"));
}
