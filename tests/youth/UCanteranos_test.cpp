// The Youth squad tab's editor: the role follows the sale price, a row is
// added once per player id, and the promotion week is padded.

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/GridView.h"
#include "platform/Messages.h"
#include "support/DialogoFecha.h"
#include "support/ProgramFolder.h"
#include "youth/UCanteranos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class UCanteranosTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        TFTablas::ReiniciarFallosTablas();
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido();
        factor_ = FactorMoneda;
        FactorMoneda = 10;
    }
    void TearDown() override
    {
        FactorMoneda = factor_;
        InstalarServicioMensajes(nullptr);
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;

private:
    double factor_ = 1;
};

TEST_F(UCanteranosTest, ElRolSigueAlPrecioYCadaJugadorSeAnadeUnaVez)
{
    TFCanteranos f;
    // 200 000 krona at a factor of 10: acceptable; one unit less saleable.
    struct Caso {
        const char* precio;
        int rol;
    };
    for (const Caso& c : {Caso{"20000", 2}, Caso{"19999", 1}, Caso{"999", 0}, Caso{"500000", 4}, Caso{"100000", 3}}) {
        f.EditPrecioVenta->setText(QLatin1String(c.precio));
        EXPECT_EQ(f.ComboBoxRol->currentIndex(), c.rol) << c.precio;
    }
    f.EditNombre->setText(QStringLiteral("Iker Juvenil"));
    f.EditPlayerID->setText(QStringLiteral("500000009"));
    f.EditPromocion->setText(QStringLiteral("9-3"));
    f.EditPrecioVenta->setText(QStringLiteral("45 500"));
    ASSERT_TRUE(f.ButtonAnadir->isEnabled());
    f.ButtonAnadir->click();
    const TIxoStringGrid& squad = f.IxoStringGridCanteranos->Grid();
    ASSERT_EQ(squad.RowCount(), 3);
    EXPECT_EQ(squad.Cells(ColCanteranos::Promocion, 1), QStringLiteral("09-03"));
    EXPECT_EQ(BorrarEspacios(squad.Cells(ColCanteranos::PrecioVenta, 1)), QStringLiteral("45500"));
    // 45 500 is 455 000 krona: acceptable.
    EXPECT_EQ(squad.Cells(ColCanteranos::Rol, 1), f.ComboBoxRol->itemText(2));
    // Saved, and the same id is not added twice.
    TFCanteranos otra;
    EXPECT_EQ(otra.IxoStringGridCanteranos->Grid().RowCount(), 3);
    otra.EditNombre->setText(QStringLiteral("Otro"));
    otra.EditPlayerID->setText(QStringLiteral("500000009"));
    EXPECT_FALSE(otra.ButtonAnadir->isEnabled());
    EXPECT_TRUE(otra.ButtonReemplazar->isEnabled());
    otra.ButtonAnadirClick();
    EXPECT_EQ(otra.IxoStringGridCanteranos->Grid().RowCount(), 3);
}

TEST_F(UCanteranosTest, ElBotonDeFechaPoneLaSemanaDePromocion)
{
    // Cameroon's first season began on 2011-03-26; 2011-04-09 is 14 days
    // later: season 1, week 3.
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nPais=Cameroon\r\nLanguage=English\r\n");
    carpeta.Reabrir();
    TFCanteranos f;
    f.EditPromocion->setText(QStringLiteral("09-03"));
    auto cancelada = ResponderDialogoFecha(QStringLiteral("2011-04-09"), false);
    f.SpeedButtonDate->click();
    ASSERT_TRUE(cancelada->abierto);
    EXPECT_EQ(f.EditPromocion->text(), QStringLiteral("09-03"));
    auto aceptada = ResponderDialogoFecha(QStringLiteral("2011-04-09"), true);
    f.SpeedButtonDate->click();
    ASSERT_TRUE(aceptada->abierto);
    EXPECT_EQ(aceptada->titulo, QStringLiteral("Date to season and week"));
    EXPECT_EQ(aceptada->padre, f.window());
    EXPECT_EQ(f.EditPromocion->text(), QStringLiteral("01-03"));
    EXPECT_TRUE(aceptada->dialogo.isNull());
}

} // namespace
