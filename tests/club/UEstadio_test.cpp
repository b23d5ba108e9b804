// The Arena tab at the default window size: the attendance by weather shows
// its four weather columns whole, in the normal text colour, and only to read.

#include "club/UEstadio.h"

#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "gui/GridView.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "support/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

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

    // One competition match of an arena without VIP boxes, in weather 1.
    void UnPartidoEnClima1()
    {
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
    }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    TFEstadio* forma = nullptr;
};

} // namespace

TEST_F(UEstadioTest, WeatherTableShowsItsFourColumnsAtTheDefaultSize)
{
    UnPartidoEnClima1();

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

namespace {

// The darkest grey level of the pixels inside a rectangle of an image.
int MasOscuro(const QImage& imagen, const QRect& rect)
{
    int minimo = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (imagen.rect().contains(x, y))
                minimo = std::min(minimo, qGray(imagen.pixel(x, y)));
    return minimo;
}

QByteArray DocumentoEstadio(const QByteArray& terrazas)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData><FileName>arenadetails.xml</FileName>"
           "<Arena><ArenaID>900201</ArenaID><ArenaName>Estadio de la Demo</ArenaName><CurrentCapacity>"
           "<Terraces>"
           + terrazas
           + "</Terraces><Basic>3000</Basic><Roof>800</Roof><VIP>100</VIP><Total>11900</Total>"
             "</CurrentCapacity></Arena></HattrickData>";
}

} // namespace

TEST_F(UEstadioTest, WeatherTableIsReadOnlyButDrawnInTheNormalTextColour)
{
    UnPartidoEnClima1();
    forma = new TFEstadio();
    forma->resize(1016, 690);
    forma->show();
    QCoreApplication::processEvents();
    TIxoStringGridView* clima = forma->IxoStringGridEstadioClima;

    // Nothing to pick, edit or step into.
    EXPECT_EQ(clima->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(clima->editTriggers(), QAbstractItemView::NoEditTriggers);
    const int col = clima->Col();
    const int fila = clima->Row();
    QTest::mouseClick(clima->viewport(), Qt::LeftButton, {}, clima->viewport()->mapFrom(clima, clima->CellRect(3, 2).center()));
    QTest::mouseDClick(clima->viewport(), Qt::LeftButton, {}, clima->viewport()->mapFrom(clima, clima->CellRect(2, 1).center()));
    QTest::keyClicks(clima, QStringLiteral("9"));
    QCoreApplication::processEvents();
    EXPECT_EQ(clima->Col(), col);
    EXPECT_EQ(clima->Row(), fila);
    for (const QWidget* editor : clima->findChildren<QLineEdit*>())
        EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(clima->Grid().Cells(2, 1).trimmed(), QLatin1String("76.00"));

    // The figures are drawn as any text of the window, not greyed, and no
    // cell is drawn picked.
    const QImage imagen = clima->grab().toImage();
    const QPalette paleta = clima->palette();
    const int tinta = qGray(paleta.color(QPalette::Active, QPalette::Text).rgb());
    const int gris = qGray(paleta.color(QPalette::Disabled, QPalette::Text).rgb());
    ASSERT_GT(gris - tinta, 60) << "the style draws greyed text too close to the normal one to tell";
    const QRect cifra = clima->CellRect(2, 1);
    EXPECT_LT(MasOscuro(imagen, cifra), tinta + (gris - tinta) / 3);
    const QRect esquina = clima->CellRect(0, 0);
    EXPECT_EQ(imagen.pixelColor(esquina.topLeft() + QPoint(1, 1)), paleta.color(QPalette::Active, QPalette::Base));

    if (qEnvironmentVariableIsSet("DORNAVEL_SHOTS") && QDir().mkpath(qEnvironmentVariable("DORNAVEL_SHOTS")))
        forma->grab().save(qEnvironmentVariable("DORNAVEL_SHOTS") + QStringLiteral("/arena_clima.png"));
}

// An arena document that is there but cannot serve says so lastingly,
// naming the file in the program folder; a good one, or none before the
// first download, shows no notice.
TEST_F(UEstadioTest, UnDocumentoIlegibleLoDiceYUnoBuenoNo)
{
    const struct {
        const char* caso;
        std::optional<QByteArray> documento;
        bool aviso;
    } casos[] = {
        {"absurd terraces", DocumentoEstadio("900000000000000000"), true},
        {"negative terraces", DocumentoEstadio("-5"), true},
        {"no XML", QByteArray("<HattrickData> <<>>"), true},
        {"a good arena", DocumentoEstadio("8000"), false},
        {"no document", std::nullopt, false},
    };
    for (const auto& c : casos) {
        QFile::remove(carpeta.Archivo(QStringLiteral("data/Xml/arena.xml")));
        if (c.documento)
            carpeta.Escribir(QStringLiteral("data/Xml/arena.xml"), *c.documento);
        TFEstadio estadio;
        const auto* aviso = estadio.findChild<QLabel*>(QStringLiteral("AvisoDocumentoNoLeido"));
        ASSERT_NE(aviso, nullptr) << c.caso;
        EXPECT_EQ(!aviso->isHidden(), c.aviso) << c.caso;
        if (c.aviso) {
            EXPECT_EQ(aviso->text(), QStringLiteral("The arena document could not be read: data/Xml/arena.xml. Its "
                                                    "seats, costs and income are not shown and no home match is "
                                                    "recorded until a download brings a good one."))
                << c.caso;
            EXPECT_EQ(estadio.LabelAsientos[4]->text(), QStringLiteral("0")) << c.caso << ": no seats shown";
        } else if (c.documento) {
            EXPECT_EQ(estadio.LabelAsientos[4]->text(), QStringLiteral("11 900")) << c.caso;
        }
    }
}

// The download's matches step hands each match to a never-shown Arena form.
// With an arena document that is there but unreadable, the club's home
// match cannot be recorded: the step hears why (its error line) instead of
// the row being passed by; a match away, or no document at all, stays
// silent as before, and no table changes.
TEST_F(UEstadioTest, UnDocumentoIlegibleDuranteLaDescargaDaUnaLineaDeError)
{
    Ajustes().TeamID = QStringLiteral("900101");
    const auto partido = [&](const char* id, const char* local) {
        carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Lineup/") + QLatin1String(id) + QStringLiteral("_900101.xml"),
                         "<HattrickData><MatchType>1</MatchType><Arena><ArenaID>7001</ArenaID></Arena></HattrickData>");
        carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Details/") + QLatin1String(id) + QStringLiteral(".xml"),
                         QByteArray("<HattrickData><Match><MatchDate>2026-11-28 15:00:00</MatchDate><HomeTeam><HomeTeamID>")
                             + local + "</HomeTeamID></HomeTeam><AwayTeam><AwayTeamID>5</AwayTeamID></AwayTeam>"
                             "<Arena><SoldTotal>10000</SoldTotal></Arena></Match></HattrickData>");
    };
    partido("5001", "900101"); // at home
    partido("5002", "4");      // away
    {
        // The tables as the tab keeps them, before any match.
        TFEstadio primera;
        primera.GuardarDatos();
    }
    const QByteArray antes = [&] {
        QFile f(carpeta.Archivo(QStringLiteral("data/Arena1.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const struct {
        const char* caso;
        std::optional<QByteArray> documento;
        const char* id;
        bool error;
    } casos[] = {
        {"unreadable, at home", QByteArray("<HattrickData> <<>>"), "5001", true},
        {"unreadable, away", QByteArray("<HattrickData> <<>>"), "5002", false},
        {"no document, at home", std::nullopt, "5001", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(carpeta.Archivo(QStringLiteral("data/Xml/arena.xml")));
        if (c.documento)
            carpeta.Escribir(QStringLiteral("data/Xml/arena.xml"), *c.documento);
        TFEstadio estadio;
        if (c.error) {
            try {
                estadio.IncluirNuevoPartido(QLatin1String(c.id), QStringLiteral("calm (5)"));
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().startsWith(
                    QStringLiteral("The arena document could not be read: data/Xml/arena.xml.")))
                    << e.Message().toStdString();
            }
        } else {
            EXPECT_NO_THROW(estadio.IncluirNuevoPartido(QLatin1String(c.id), QStringLiteral("calm (5)")));
        }
        estadio.GuardarDatos();
        QFile f(carpeta.Archivo(QStringLiteral("data/Arena1.dat")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), antes);
    }
}

// An attendance table that is there but cannot be read is said so lastingly
// on the tab, naming each such file in the program folder with the shipped
// text, and its view is turned off (no sorting by a heading); the other
// table stays usable. Whole tables, or a table not there yet, show no
// notice. A damaged file stays as it is on disk, also after the weather
// choice (which translates and saves the tables that were read).
TEST_F(UEstadioTest, UnaTablaIlegibleLoDiceYApagaSuVista)
{
    enum class Tabla { Entera, Danada, Ausente };
    const QByteArray danada = "TIxoStringGrid\r\n1\r\n"; // ends before its header does
    const struct {
        const char* caso;
        Tabla oficiales; // data/Arena1.dat
        Tabla otros;     // data/Arena2.dat
        const char* aviso; // the notice; none: hidden
    } casos[] = {
        {"whole tables", Tabla::Entera, Tabla::Entera, nullptr},
        {"competition matches damaged", Tabla::Danada, Tabla::Entera,
         "This table could not be read: data/Arena1.dat. It is left as it is on disk, and what on this tab would "
         "change it is turned off. To go on: restore data/Arena1.dat from a backup, or delete it to start its history "
         "again; then start Dornavel again."},
        {"other matches damaged", Tabla::Entera, Tabla::Danada,
         "This table could not be read: data/Arena2.dat. It is left as it is on disk, and what on this tab would "
         "change it is turned off. To go on: restore data/Arena2.dat from a backup, or delete it to start its history "
         "again; then start Dornavel again."},
        {"both damaged", Tabla::Danada, Tabla::Danada,
         "These tables could not be read: data/Arena1.dat, data/Arena2.dat. They are left as they are on disk, and "
         "what on this tab would change them is turned off. To go on: restore data/Arena1.dat from a backup, or "
         "delete it to start its history again; restore data/Arena2.dat from a backup, or delete it to start its "
         "history again; then start Dornavel again."},
        {"competition damaged, others not there yet", Tabla::Danada, Tabla::Ausente,
         "This table could not be read: data/Arena1.dat. It is left as it is on disk, and what on this tab would "
         "change it is turned off. To go on: restore data/Arena1.dat from a backup, or delete it to start its history "
         "again; then start Dornavel again."},
        {"others not there yet", Tabla::Entera, Tabla::Ausente, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFTablas::ReiniciarFallosTablas();
        carpeta.CopiarDatosPristinos();
        for (const auto& [ruta, estado] : {std::pair{QStringLiteral("data/Arena1.dat"), c.oficiales},
                                           std::pair{QStringLiteral("data/Arena2.dat"), c.otros}}) {
            if (estado == Tabla::Danada)
                carpeta.Escribir(ruta, danada);
            else if (estado == Tabla::Ausente)
                QFile::remove(carpeta.Archivo(ruta));
        }
        TFEstadio estadio;
        const QLabel* aviso = estadio.AvisoTablas;
        EXPECT_EQ(aviso->isHidden(), c.aviso == nullptr);
        EXPECT_EQ(aviso->text(), c.aviso ? QString::fromUtf8(c.aviso) : QString());
        EXPECT_EQ(estadio.IxoStringGridArena1->isEnabled(), c.oficiales != Tabla::Danada);
        EXPECT_EQ(estadio.IxoStringGridArena2->isEnabled(), c.otros != Tabla::Danada);
        estadio.SetItemClima(2);
        for (const auto& [ruta, estado] : {std::pair{QStringLiteral("data/Arena1.dat"), c.oficiales},
                                           std::pair{QStringLiteral("data/Arena2.dat"), c.otros}}) {
            if (estado != Tabla::Danada)
                continue;
            QFile f(carpeta.Archivo(ruta));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
            EXPECT_EQ(f.readAll(), danada) << ruta.toStdString();
        }
    }
}
