// The program's browser without its module (a broken installation): the
// plain-text browser stands in, shows the page given and reads it back.
// (The module is loaded once per run, so this program's only test sets the
// folder it is looked for in before any browser is shown.)

#include "connection/NavegadorWeb.h"

#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

TEST(NavegadorWeb, SinElModuloElNavegadorDeTextoMuestraLaPagina)
{
    QTemporaryDir vacia;
    ASSERT_TRUE(vacia.isValid());
    EstablecerCarpetaNavegador(vacia.path());

    QWidget ventana;
    TNavegadorWeb* navegador = CrearNavegadorWeb(&ventana);
    QStringList direcciones;
    QObject::connect(navegador, &TNavegadorWeb::DireccionCambiada,
                     [&](const QString& direccion) { direcciones << direccion; });
    const QString html = QStringLiteral("<html>\n<body><p>Kept until shown</p></body>\n</html>");
    const QString direccion = QStringLiteral("http://127.0.0.1:1/news.htm");
    navegador->MostrarHtml(html, direccion);
    // Not shown yet: the page is kept, and read back as given.
    EXPECT_TRUE(ventana.findChildren<QTextBrowser*>().isEmpty());
    QStringList lineas;
    ASSERT_TRUE(navegador->TextoHtml(lineas));
    EXPECT_EQ(lineas, html.split(QLatin1Char('\n')));
    EXPECT_EQ(navegador->Direccion(), direccion);

    ventana.show();
    const QList<QTextBrowser*> vistas = ventana.findChildren<QTextBrowser*>();
    ASSERT_EQ(vistas.size(), 1) << "the plain-text browser stands in";
    EXPECT_TRUE(vistas.front()->isVisible());
    EXPECT_TRUE(vistas.front()->toPlainText().contains(QStringLiteral("Kept until shown")));
    lineas.clear();
    ASSERT_TRUE(navegador->TextoHtml(lineas));
    EXPECT_EQ(lineas, html.split(QLatin1Char('\n')));
    EXPECT_EQ(navegador->Direccion(), direccion);
    // The address was announced once, though both browsers showed it.
    EXPECT_EQ(direcciones, QStringList{direccion});
    // Stopping with no wait under way does nothing.
    navegador->Detener();
}
