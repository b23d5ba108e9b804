// The standard buttons of the program's message boxes speak the language of
// the program, read from its language file, not the system's.

#include "foundation/UGlobal.h"
#include "gui/Dialogos.h"
#include "platform/IniFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

void UsarIdioma(const char* archivo)
{
    IniIdioma = std::make_unique<IniFile>(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + QLatin1String(archivo));
}

// The texts of the open box's buttons, left to right as Qt adds them, then
// the box is answered with `respuesta`. A picture of it is kept when
// DORNAVEL_SHOTS names a folder.
void LeerBotones(QStringList& textos, QMessageBox::StandardButton respuesta, const QString& foto = QString())
{
    QTimer::singleShot(0, [&textos, respuesta, foto] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        for (QAbstractButton* boton : caja->buttons())
            textos << boton->text();
        const QString carpeta = qEnvironmentVariable("DORNAVEL_SHOTS");
        if (!carpeta.isEmpty() && !foto.isEmpty() && QDir().mkpath(carpeta))
            caja->grab().save(carpeta + QLatin1Char('/') + foto);
        caja->button(respuesta)->click();
    });
}

TEST(DialogosIdioma, LosBotonesEstandarLeenElIdiomaDelPrograma)
{
    DialogosQt dialogos;
    struct Caso {
        const char* archivo;
        QStringList siNo;
        QStringList aceptarCancelar;
        QString foto;
    };
    const Caso casos[] = {
        {"Espanol.lng", {QString::fromUtf8("Sí"), QStringLiteral("No")}, {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")},
         QStringLiteral("pregunta_cerrar.png")},
        {"English.lng", {QStringLiteral("Yes"), QStringLiteral("No")}, {QStringLiteral("OK"), QStringLiteral("Cancel")}, QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.archivo);
        UsarIdioma(caso.archivo);
        // The question of closing during a download, as the main window asks it.
        const QString pregunta = TextoIdioma(QStringLiteral("Main"), QStringLiteral("MessageCloseDuringDownload"));
        ASSERT_FALSE(pregunta.isEmpty());
        QStringList siNo;
        LeerBotones(siNo, QMessageBox::No, caso.foto);
        EXPECT_EQ(dialogos.Preguntar(pregunta, Respuesta::No), Respuesta::No);
        siNo.sort();
        QStringList esperados = caso.siNo;
        esperados.sort();
        EXPECT_EQ(siNo, esperados);

        QStringList aceptarCancelar;
        LeerBotones(aceptarCancelar, QMessageBox::Ok);
        EXPECT_EQ(dialogos.Preguntar(QStringLiteral("?"), Respuesta::Cancel), Respuesta::Ok);
        aceptarCancelar.sort();
        esperados = caso.aceptarCancelar;
        esperados.sort();
        EXPECT_EQ(aceptarCancelar, esperados);

        QStringList aceptar;
        LeerBotones(aceptar, QMessageBox::Ok);
        dialogos.Mostrar(QStringLiteral("!"), TipoMensaje::Informacion);
        EXPECT_EQ(aceptar, QStringList{caso.aceptarCancelar[0]});
    }
    IniIdioma.reset();
}

// A box with a short text ("Done.") is wide enough for its title beside the
// buttons of the window's frame, which otherwise cut the title to "…".
TEST(DialogosTitulo, UnaCajaCortaDejaSitioAlTitulo)
{
    UsarIdioma("Espanol.lng");
    DialogosQt dialogos;
    int ancho = -1;
    int necesario = 0;
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        const QFontMetrics metrica(caja->font());
        // The title and room for a frame's icon and three buttons.
        necesario = metrica.horizontalAdvance(caja->windowTitle()) + 8 * metrica.height();
        ancho = caja->width();
        caja->button(QMessageBox::Ok)->click();
    });
    dialogos.Mostrar(QStringLiteral("Hecho."), TipoMensaje::Informacion);
    EXPECT_GE(ancho, necesario);
    IniIdioma.reset();
}

} // namespace
