// With the shipped English file, the Team table shows a heading over every
// column it shows and the Connection tab has no empty caption.

#include "connection/UConexion.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "platform/Messages.h"
#include "foundation/UDataModule1.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "squad/UEquipo.h"

#include "support/ProgramFolder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TextosTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        // A program folder as installed: the pristine tables and the shipped English file.
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido();
        DataModule1 = new TDataModule1();
        FOptions = new TFOptions();
    }
    void TearDown() override
    {
        delete FOptions;
        FOptions = nullptr;
        delete DataModule1;
        DataModule1 = nullptr;
        InstalarServicioMensajes(nullptr);
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;
};

TEST_F(TextosTest, TeamTableHasAHeadingOverEveryShownColumn)
{
    TFEquipo equipo;
    const TIxoStringGridView& vista = *equipo.IxoStringGridJugaVisible;
    QStringList sinTitulo;
    int mostradas = 0;
    for (int col = 0; col < vista.Grid().ColCount(); ++col) {
        if (vista.ColWidths(col) == 0)
            continue;
        ++mostradas;
        if (vista.Grid().Cells(col, 0).trimmed().isEmpty())
            sinTitulo << QString::number(col);
    }
    EXPECT_GE(mostradas, 30);
    EXPECT_TRUE(sinTitulo.isEmpty()) << "columns without a heading: " << qPrintable(sinTitulo.join(QLatin1Char(' ')));
    // Headings are the English file's texts, the loyalty column its own abbreviation.
    EXPECT_EQ(vista.Grid().Cells(1, 0), QStringLiteral("Name"));
    EXPECT_EQ(vista.Grid().Cells(29, 0), QStringLiteral("TSI"));
    EXPECT_EQ(vista.Grid().Cells(26, 0), QStringLiteral("Loy"));
    EXPECT_EQ(vista.Grid().Cells(14, 0), QStringLiteral("Last week"));
}

TEST_F(TextosTest, ConnectionTabHasNoEmptyCaption)
{
    TFConexion conexion;
    QStringList vacios;
    // Every button and check box of the form, the captioned groups (the revoke
    // group has none), the page tabs and the caption labels.
    for (const QAbstractButton* boton : conexion.findChildren<QAbstractButton*>())
        if ((boton->inherits("QPushButton") || boton->inherits("QCheckBox")) && boton->text().trimmed().isEmpty())
            vacios << QStringLiteral("button ") + boton->objectName();
    for (const QGroupBox* caja : {conexion.GroupBoxMiEquipo, conexion.GroupBoxJuveniles, conexion.GroupBoxRivales,
                                  conexion.GroupBoxLargaDuracion, conexion.GroupBoxProxy})
        if (caja->title().trimmed().isEmpty())
            vacios << QStringLiteral("group ") + caja->objectName();
    for (const QTabWidget* hojas : conexion.findChildren<QTabWidget*>())
        for (int i = 0; i < hojas->count(); ++i)
            if (hojas->tabText(i).trimmed().isEmpty())
                vacios << QStringLiteral("tab %1 of ").arg(i) + hojas->objectName();
    for (const QLabel* etiqueta :
         {conexion.LabelConexion, conexion.LabelErrores, conexion.LabelProxyServer, conexion.LabelProxyPort,
          conexion.LabelProxyUserName, conexion.LabelProxyPassword, conexion.LabelOAuthTitulo,
          conexion.LabelInstrucciones, conexion.LabelOAuth1, conexion.LabelOAuth3, conexion.LabelOAuth4})
        if (etiqueta->text().trimmed().isEmpty())
            vacios << QStringLiteral("label ") + etiqueta->objectName();
    EXPECT_TRUE(vacios.isEmpty()) << qPrintable(vacios.join(QLatin1Char('\n')));
    EXPECT_EQ(conexion.CheckBoxProxy->text(), QStringLiteral("Use proxy"));
}

} // namespace
