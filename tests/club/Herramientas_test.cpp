// The Tools tab run headless on a small program folder: its pages and
// texts, the arena calculator from the saved documents, the price viewer
// and the estimates of the own players, the financial directors, the age
// tools and the spreadsheet export written byte for byte.

#include "club/UHerramientas.h"

#include "club/Calculadoras.h"
#include "foundation/Ajustes.h"
#include "foundation/UGlobal.h"
#include "gui/GridView.h"
#include "platform/Clock.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "squad/UEquipo.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A grid table file of these rows (every cell a line).
QByteArray Tabla(const std::vector<std::vector<const char*>>& filas)
{
    QByteArray texto("TIxoStringGrid\r\n1\r\n0\r\n0\r\n");
    for (const auto& fila : filas)
        for (const char* celda : fila)
            texto += QByteArray(celda) + "\r\n";
    return texto;
}

// BIFF words, little-endian.
void Palabras(QByteArray& b, std::initializer_list<quint16> palabras)
{
    for (quint16 p : palabras) {
        b.append(char(p & 0xFF));
        b.append(char(p >> 8));
    }
}

// The shipped languages, and what a number box's notice says in each when it
// names a key the box dropped, by the box's rule: %k the key, %s the decimal
// separator, %1 the maximum.
struct IdiomaAvisos {
    const char* idioma;  // as the settings name it
    const char* archivo; // its shipped file
    const char* hasta;   // 'n': digits up to a maximum
    const char* cifras;  // 'c': digits of any size
    const char* menos;   // '-': a leading minus allowed
    const char* decimal; // 'd': one decimal separator, up to a maximum
};
const IdiomaAvisos kIdiomasAvisos[] = {
    {"English", "English.lng", "'%k' was not taken: digits only, up to %1", "'%k' was not taken: digits only",
     "'%k' was not taken: digits only, a leading minus allowed",
     "'%k' was not taken: digits and one '%s' only, up to %1"},
    {"Espa\xc3\xb1ol", "Espanol.lng", "No se admiti\xc3\xb3 '%k': solo cifras, hasta %1",
     "No se admiti\xc3\xb3 '%k': solo cifras", "No se admiti\xc3\xb3 '%k': solo cifras, admite un menos delante",
     "No se admiti\xc3\xb3 '%k': solo cifras y una '%s', hasta %1"},
};

// The notice of a box of that rule naming the key.
QString AvisoEsperado(const IdiomaAvisos& idioma, char regla, const char* tecla, QChar separador, int maximo)
{
    const char* const texto = regla == 'n'   ? idioma.hasta
                              : regla == 'c' ? idioma.cifras
                              : regla == '-' ? idioma.menos
                                             : idioma.decimal;
    return QString::fromUtf8(texto)
        .replace(QStringLiteral("%k"), QString::fromUtf8(tecla))
        .replace(QStringLiteral("%s"), QString(separador))
        .replace(QStringLiteral("%1"), QString::number(maximo));
}

class HerramientasTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        FijarSeparadorDecimal(QLatin1Char('.'));
        FijarReloj(QDateTime(QDate(2026, 12, 14), QTime(12, 0)));
        carpeta.CopiarDatosPristinos();
        carpeta.UsarIdiomaDistribuido();
        FactorMoneda = 1;
    }
    void TearDown() override
    {
        delete forma;
        InstalarServicioMensajes(nullptr);
        FijarSeparadorDecimal(QChar());
        FijarReloj(QDateTime());
    }
    void Abrir()
    {
        delete forma;
        forma = new TFHerramientas();
    }
    // The form in that shipped language, shown in the room the main window
    // gives a tab at its default size (1020 x 718).
    void AbrirMostrada(const IdiomaAvisos& idioma)
    {
        carpeta.UsarIdiomaNombrado(idioma.idioma, QLatin1String(idioma.archivo));
        Abrir();
        forma->resize(1016, 690);
        forma->show();
        QApplication::processEvents();
    }

    // The notices of the number boxes the form shows.
    int AvisosNoNumero() const
    {
        int n = 0;
        for (const QLabel* etiqueta : Avisos())
            n += !etiqueta->isHidden();
        return n;
    }
    QList<QLabel*> Avisos() const { return forma->findChildren<QLabel*>(QStringLiteral("AvisoNumero")); }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
    TFHerramientas* forma = nullptr;
};

} // namespace

TEST_F(HerramientasTest, NinePagesTheComparisonFirst)
{
    Abrir();
    ASSERT_EQ(forma->PageControlHerramientas->count(), 9);
    EXPECT_EQ(forma->PageControlHerramientas->currentIndex(), 0);
    EXPECT_EQ(forma->PageControlHerramientas->tabText(2), QLatin1String("Tarsimo"));
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(forma->PageControlHerramientas->tabText(i).isEmpty()) << i;
    EXPECT_FALSE(IniciandoHerramientas);
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
}

TEST_F(HerramientasTest, ArenaFromTheSavedDocuments)
{
    carpeta.Escribir(QStringLiteral("data/Xml/arena.xml"),
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Arena><ArenaID>900201</ArenaID>"
                     "<ArenaName>Demo Park</ArenaName><League><LeagueName>Sverige</LeagueName></League>"
                     "<Region><RegionName>Uppland</RegionName></Region><CurrentCapacity>"
                     "<RebuiltDate>2025-03-01 12:00:00</RebuiltDate><Terraces>6000</Terraces><Basic>3000</Basic>"
                     "<Roof>900</Roof><VIP>100</VIP><Total>10000</Total></CurrentCapacity></Arena></HattrickData>");
    carpeta.Escribir(QStringLiteral("data/Xml/fans.xml"),
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Team><Members>1000</Members>"
                     "</Team></HattrickData>");
    Abrir();
    EXPECT_EQ(forma->LabelArenaName->text(), QLatin1String("Demo Park"));
    EXPECT_EQ(forma->LabelRegionName->text(), QLatin1String("Sverige  -  Uppland"));
    EXPECT_EQ(forma->LabelFechaReforma->text(), QLatin1String("2025-03-01"));
    EXPECT_EQ(forma->LabelPorcentajeActual[0]->text(), QLatin1String("60.0"));
    // 6000 x 5 + 3000 x 7 + 900 x 10 + 100 x 25.
    EXPECT_EQ(BorrarEspacios(forma->LabelMantenimientoActual->text()), QLatin1String("62500"));
    // 1000 supporters: 10000, 20000 and 30000 seats.
    EXPECT_EQ(BorrarEspacios(forma->LabelVariantes[0][4]->text()), QLatin1String("10000"));
    EXPECT_EQ(BorrarEspacios(forma->LabelVariantes[0][0]->text()), QLatin1String("6200"));
    EXPECT_EQ(BorrarEspacios(forma->LabelVariantes[2][4]->text()), QLatin1String("30000"));
    // The same arena as desired: no change, the fixed cost.
    forma->EditPorcentaje[0]->setText(QStringLiteral("60"));
    forma->EditPorcentaje[1]->setText(QStringLiteral("30"));
    forma->EditPorcentaje[2]->setText(QStringLiteral("9"));
    forma->EditPorcentaje[3]->setText(QStringLiteral("1"));
    forma->EditCapacidad->setText(QStringLiteral("10000"));
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(BorrarEspacios(forma->LabelObras[size_t(i)]->text()), QLatin1String("0")) << i;
    EXPECT_EQ(BorrarEspacios(forma->LabelObras[7]->text()), QLatin1String("100000"));
    // Letters in the supporters: no proposals (not those for none).
    forma->EditSocios->setText(QStringLiteral("abc"));
    EXPECT_EQ(forma->LabelVariantes[0][4]->text(), QLatin1String("-"));
}

TEST_F(HerramientasTest, TheConstructionIsMadeOnlyOfWhatWasTyped)
{
    // An arena of 6000 terraces, 3000 basic, 900 roof and 100 VIP seats.
    // No places ("0" as at the start, or emptied), or a key the box lacks,
    // leave the desired and the construction blocks without figures (never
    // the demolition of the whole arena, 100 000 + 10 000 x 60 = 700 000,
    // nor the figures of an earlier text); a share showing its notice, or
    // empty, too. The construction names the current arena all the same.
    // 12 000 places at 60, 30, 9 and 1 %: 7200, 3600, 1080 and 120 seats,
    // changes 1200, 600, 180 and 20, cost 100 000 + 1200 x 450 + 600 x 750 +
    // 180 x 900 + 20 x 3000 = 1 312 000.
    carpeta.Escribir(QStringLiteral("data/Xml/arena.xml"),
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Arena><ArenaID>900201</ArenaID>"
                     "<ArenaName>Demo Park</ArenaName><CurrentCapacity><Terraces>6000</Terraces><Basic>3000</Basic>"
                     "<Roof>900</Roof><VIP>100</VIP><Total>10000</Total></CurrentCapacity></Arena></HattrickData>");
    Abrir();
    forma->PageControlHerramientas->setCurrentWidget(forma->TabSheetEstadio);
    const auto obras = [&] {
        QStringList textos;
        for (const QLabel* etiqueta : forma->LabelObras)
            textos << BorrarEspacios(etiqueta->text());
        return textos.join(QLatin1Char('|'));
    };
    const QString nada = QStringLiteral("10000|-|-|-|-|-|-|-");
    ASSERT_EQ(obras(), nada);
    EXPECT_EQ(forma->LabelDeseado[4]->text(), QStringLiteral("-"));
    // No fans document, no supporters in their box: no proposals either.
    EXPECT_EQ(forma->EditSocios->text(), QString());
    EXPECT_EQ(forma->LabelVariantes[0][4]->text(), QStringLiteral("-"));
    QLineEdit* plazas = forma->EditCapacidad;
    plazas->selectAll();
    QTest::keyClick(plazas, Qt::Key_Backspace);
    EXPECT_EQ(plazas->text(), QString());
    EXPECT_EQ(obras(), nada);
    EXPECT_EQ(forma->LabelDeseado[4]->text(), QStringLiteral("-"));
    QTest::keyClicks(plazas, QStringLiteral("$"));
    EXPECT_EQ(obras(), nada);
    EXPECT_EQ(AvisosNoNumero(), 1);

    const char* const partes[] = {"60", "30", "9", "1"};
    for (size_t i = 0; i < 4; ++i)
        forma->EditPorcentaje[i]->setText(QLatin1String(partes[i]));
    // A click, then the places: the user's correction.
    QTest::mouseClick(plazas, Qt::LeftButton);
    QTest::keyClicks(plazas, QStringLiteral("12000"));
    const QString hecho = QStringLiteral("10000|12000|1200|600|180|20|2000|1312000");
    EXPECT_EQ(obras(), hecho);
    // A share the box cannot take: no figures, before and after a new
    // capacity.
    forma->EditPorcentaje[1]->setText(QStringLiteral("3o"));
    EXPECT_EQ(AvisosNoNumero(), 1);
    EXPECT_EQ(obras(), nada);
    plazas->setText(QStringLiteral("20000"));
    EXPECT_EQ(obras(), nada);
    EXPECT_EQ(forma->LabelDeseado[4]->text(), QStringLiteral("-"));
    // An empty share leaves the block unfinished: no construction from it.
    forma->EditPorcentaje[1]->clear();
    EXPECT_EQ(obras(), nada);
    forma->EditPorcentaje[1]->setText(QStringLiteral("30"));
    EXPECT_EQ(BorrarEspacios(forma->LabelObras[1]->text()), QStringLiteral("20000"));
}

TEST_F(HerramientasTest, PriceViewerListsChartsAndEstimatesThePlayers)
{
    carpeta.Escribir(QStringLiteral("Tarsimo/Tarsimo.ini"),
                     "[Opciones]\r\nLastDownload=2026-12-13\r\nLastServerUpdate=2026-12-10\r\n");
    QByteArray precios("[Opciones]\r\nLastServerUpdate=2026-12-10\r\n[3, , , , , ,7-25]\r\n");
    for (int semana = 1; semana <= 16; ++semana)
        precios += QByteArray::number(semana) + "=" + QByteArray::number(semana <= 6 ? 200000 : 100000) + "\r\n";
    carpeta.Escribir(QStringLiteral("Tarsimo/data/TransfersAvg.dat"), precios);
    // One playmaker of level 7, aged 25, bought for 150 000; one without a
    // main skill.
    std::vector<const char*> cabecera(51, "h");
    std::vector<const char*> ana(51, "");
    std::vector<const char*> bo(51, "");
    const std::pair<int, const char*> celdas[] = {{1, "Ana"}, {4, "25"}, {16, "6"}, {17, "5"}, {18, "7"},
                                                  {19, "7"},  {20, "4"}, {21, "3"}, {22, "1"}, {23, "6"},
                                                  {24, "4"},  {25, "2"}, {28, "150 000"}, {46, "11"}};
    for (const auto& [col, texto] : celdas)
        ana[size_t(col)] = texto;
    bo[1] = "Bo";
    bo[4] = "20";
    bo[46] = "12";
    carpeta.Escribir(QStringLiteral("data/Players.dat"), Tabla({cabecera, ana, bo, std::vector<const char*>(51, "")}));
    Abrir();
    EXPECT_EQ(forma->LabelDownloadDate->text(), QLatin1String("Last download:  2026-12-13  (2026-12-10)"));
    const TIxoStringGrid& jugadores = forma->IxoStringGridJugadoresTarsimo->Grid();
    ASSERT_EQ(jugadores.RowCount(), 4);
    EXPECT_EQ(jugadores.Cells(31, 1), QLatin1String("3, , , , , ,7"));
    EXPECT_EQ(BorrarEspacios(jugadores.Cells(29, 1)), QLatin1String("200000"));
    EXPECT_EQ(BorrarEspacios(jugadores.Cells(30, 1)), QLatin1String("50000"));
    EXPECT_EQ(jugadores.Cells(31, 2), QLatin1String("0,"));
    EXPECT_TRUE(jugadores.Cells(29, 2).isEmpty());

    forma->IxoStringGridJugadoresTarsimo->SetRow(1);
    forma->IxoStringGridJugadoresTarsimoClick();
    EXPECT_EQ(forma->LabelHNombre->text(), QLatin1String("Ana"));
    EXPECT_EQ(forma->LabelHEdad->text(), QLatin1String("Age: 24-25-26"));
    EXPECT_TRUE(forma->LabelPrincipal->text().startsWith(QLatin1String("Playmaking: ")));
    const TIxoStringGrid& lista = forma->IxoStringGridTarsimoList->Grid();
    EXPECT_EQ(lista.Cells(0, 1), QLatin1String("Tarsimo"));
    EXPECT_EQ(BorrarEspacios(lista.Cells(1, 2)), QLatin1String("200000"));
    EXPECT_EQ(BorrarEspacios(lista.Cells(1, 17)), QLatin1String("100000"));
    // The chart: sixteen weeks from the oldest, and the estimate after them.
    EXPECT_EQ(forma->Series1Tarsimo->count(), 16);
    EXPECT_EQ(forma->Series1Tarsimo->at(0), QPointF(1, 100000));
    EXPECT_EQ(forma->Series2Tarsimo->count(), 17);
    EXPECT_EQ(forma->Series2Tarsimo->at(16).y(), 200000);

    // Choosing a class with an empty box shows zeros.
    forma->ComboBoxTarsimoSelect1->setCurrentIndex(0);
    forma->ComboBoxTarsimoSelect1Change();
    EXPECT_EQ(forma->LabelPrincipal->text(), QLatin1String("-----"));
    EXPECT_EQ(BorrarEspacios(lista.Cells(1, 1)), QLatin1String("0"));
}

TEST_F(HerramientasTest, DamagedPriceFileIsReportedAndLeftAlone)
{
    const QByteArray danado("\x7f\x45\x4c\x46 garbage without sections\n", 31);
    carpeta.Escribir(QStringLiteral("Tarsimo/data/TransfersAvg.dat"), danado);
    Abrir();
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos.first().contains(QLatin1String("TransfersAvg.dat")));
    EXPECT_EQ(forma->IxoStringGridJugadoresTarsimo->Grid().RowCount(), 2);
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("Tarsimo/data/TransfersAvg.dat"))), danado);
}

TEST_F(HerramientasTest, FinancialDirectorsFromTheExpectedCash)
{
    carpeta.Escribir(QStringLiteral("data/Xml/economy.xml"),
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Team>"
                     "<ExpectedCash>1000000</ExpectedCash></Team></HattrickData>");
    Abrir();
    const TIxoStringGrid& grid = forma->IxoStringGridEconomistas->Grid();
    EXPECT_EQ(BorrarEspacios(grid.Cells(1, 5)), QLatin1String("750"));
    EXPECT_EQ(BorrarEspacios(grid.Cells(3, 5)), QLatin1String("-71250"));
    EXPECT_EQ(grid.Cells(0, 11), QLatin1String("       10"));
    // Every difference is below zero but the first: best 0, worst 10.
    EXPECT_EQ(forma->LabelReEco1->text(), QLatin1String("0"));
    EXPECT_EQ(forma->LabelReEco2->text(), QLatin1String("10"));
    // Letters are no cash: the field says so and nothing is computed.
    EXPECT_EQ(AvisosNoNumero(), 0);
    forma->EditDinero->setText(QStringLiteral("not a number"));
    EXPECT_EQ(AvisosNoNumero(), 1);
    EXPECT_TRUE(grid.Cells(0, 1).isEmpty());
    EXPECT_TRUE(grid.Cells(1, 5).isEmpty());
    EXPECT_EQ(forma->LabelReEco1->text(), QLatin1String("----"));
    forma->EditDinero->setText(QStringLiteral("-1 000 000"));
    EXPECT_EQ(AvisosNoNumero(), 0);
    // Two directors on a negative cash: 1 000 000 x 0.05 x 0.28.
    EXPECT_EQ(BorrarEspacios(grid.Cells(1, 3)), QLatin1String("14000"));
}

// Every number field of the calculators says so beside it when it holds
// letters, instead of counting them as 0.
TEST_F(HerramientasTest, NumberFieldsSayWhenTheyHoldNoNumber)
{
    Abrir();
    const std::pair<QLineEdit*, const char*> campos[] = {
        {forma->EditDoctores, "3"},        {forma->EditSemanasLesion, "2"}, {forma->EditSocios, "1 000"},
        {forma->EditCapacidad, "1001"},    {forma->EditPorcentaje[2], "9.5"},
        {forma->EditEvolucionInicial, "1200"}};
    for (const auto& [campo, numero] : campos) {
        campo->setText(QStringLiteral("12ab"));
        EXPECT_EQ(AvisosNoNumero(), 1) << numero;
        campo->setText(QLatin1String(numero));
        EXPECT_EQ(AvisosNoNumero(), 0) << numero;
    }
    // Letters in the fan club leave the proposals empty, not those of 0.
    forma->EditSocios->setText(QStringLiteral("many"));
    EXPECT_EQ(forma->LabelVariantes[0][4]->text(), QLatin1String("-"));
    forma->EditSocios->setText(QStringLiteral("1000"));
    EXPECT_EQ(BorrarEspacios(forma->LabelVariantes[0][4]->text()), QLatin1String("10000"));
    // The projection is not made from letters either.
    forma->EditEvolucionInicial->setText(QStringLiteral("x"));
    EXPECT_TRUE(forma->IxoStringGridEvolucion->Grid().Cells(1, 1).isEmpty());
    EXPECT_EQ(forma->LabelRePor1->text(), QLatin1String("----"));
}

TEST_F(HerramientasTest, InjuryCalculatorTakesTheClubsDoctors)
{
    carpeta.Escribir(QStringLiteral("data/Xml/club.xml"),
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Team><Staff>"
                     "<MedicLevels>2</MedicLevels></Staff></Team></HattrickData>");
    Abrir();
    EXPECT_EQ(forma->EditActualizacionesDoctores->text(), QLatin1String("2"));
    // 10 doctors from now on, age 17, injury of 3 weeks, no updates so far.
    forma->EditActualizacionesDoctores->setText(QStringLiteral("0"));
    forma->EditSemanasLesion->setText(QStringLiteral("3"));
    ASSERT_TRUE(forma->ButtonCalcularActualizaciones->isEnabled());
    forma->ButtonCalcularActualizacionesClick();
    EXPECT_EQ(forma->LabelResultado[0]->text(), QLatin1String("5.96"));
    EXPECT_EQ(forma->LabelResultado[1]->text(), QLatin1String("8.94"));
    EXPECT_EQ(forma->LabelResultado[2]->text(), QLatin1String("11.92"));
    // Letters keep the button disabled, and the results found for the
    // boxes as they were go.
    forma->EditEdadJugador->setText(QStringLiteral("x"));
    EXPECT_FALSE(forma->ButtonCalcularActualizaciones->isEnabled());
    for (const QLabel* resultado : forma->LabelResultado)
        EXPECT_EQ(resultado->text(), QString());
}

// The injured players of the Doctors page: Ana, injured for 3 weeks, listed
// (Bo, healthy, not). Each shown column has its heading, the injury's
// picture its own: none is headed as the squad's speciality ("Spec").
TEST_F(HerramientasTest, TheInjuredHaveAHeadingForEveryColumnShown)
{
    std::vector<const char*> ana(ColJugadores::Columnas, "");
    std::vector<const char*> bo(ColJugadores::Columnas, "");
    ana[ColJugadores::Nombre] = "Ana";
    ana[ColJugadores::Edad] = "25";
    ana[ColJugadores::Lesion] = "      3";
    ana[ColJugadores::PlayerID] = "11";
    bo[ColJugadores::Nombre] = "Bo";
    bo[ColJugadores::Edad] = "20";
    bo[ColJugadores::Lesion] = "      -1";
    bo[ColJugadores::PlayerID] = "12";
    carpeta.Escribir(QStringLiteral("data/Players.dat"),
                     Tabla({std::vector<const char*>(ColJugadores::Columnas, "h"), ana, bo,
                            std::vector<const char*>(ColJugadores::Columnas, "")}));
    const std::pair<IdiomaAvisos, const char*> idiomas[] = {
        {kIdiomasAvisos[0], "Name|Nat|Age|Inj|Injury weeks"},
        {kIdiomasAvisos[1], "Nombre|Nac|Edad|Les|Semanas de lesi\xc3\xb3n"},
    };
    for (const auto& [idioma, cabeceras] : idiomas) {
        SCOPED_TRACE(idioma.idioma);
        carpeta.UsarIdiomaNombrado(idioma.idioma, QLatin1String(idioma.archivo));
        Abrir();
        TIxoStringGridView* vista = forma->IxoStringGridLesionesActual;
        const TIxoStringGrid& lesionados = vista->Grid();
        ASSERT_EQ(lesionados.RowCount(), 3);
        EXPECT_EQ(lesionados.Cells(1, 1), QLatin1String("Ana"));
        EXPECT_EQ(lesionados.Cells(6, 1).trimmed(), QLatin1String("3"));
        QStringList vistas;
        for (int col = 0; col < lesionados.ColCount(); ++col)
            if (vista->ColWidths(col) != 0)
                vistas << lesionados.Cells(col, 0);
        EXPECT_EQ(vistas.join(QLatin1Char('|')).toStdString(), cabeceras);
        // The cross is drawn in column 5, headed as the squad's injury.
        QImage celda(40, 40, QImage::Format_ARGB32);
        celda.fill(Qt::transparent);
        const QImage vacia = celda.copy();
        {
            QPainter pintor(&celda);
            forma->IxoStringGridLesionesActualDrawCell(pintor, 5, 1, celda.rect());
        }
        EXPECT_NE(celda, vacia);
        delete forma;
        forma = nullptr;
    }
}

TEST_F(HerramientasTest, AgeTools)
{
    Abrir();
    EXPECT_EQ(forma->EditFechaActual->text(), QLatin1String("2026-12-14"));
    EXPECT_FALSE(forma->BitBtn1->isEnabled());
    forma->EditAnos->setText(QStringLiteral("17"));
    forma->EditDias->setText(QStringLiteral("0"));
    ASSERT_TRUE(forma->BitBtn1->isEnabled());
    forma->BitBtn1Click();
    // 17 x 112 = 1904 days before 2026-12-14.
    EXPECT_EQ(forma->EditNacimiento->text(), QLatin1String("2021-09-27"));
    forma->EditAnos->clear();
    forma->BitBtn2Click();
    EXPECT_EQ(forma->EditAnos->text(), QLatin1String("17"));
    EXPECT_EQ(forma->EditDias->text(), QLatin1String("000"));
    forma->EditFechaTemporada->setText(QStringLiteral("2010-02-30"));
    EXPECT_FALSE(forma->BitBtn4->isEnabled());
}

TEST_F(HerramientasTest, AgeToolsNameLettersAsNotANumber)
{
    // Pasted texts pass the key filter. Letters in the years or the days
    // show the notice beside that box and keep the button off; the first
    // tool's birth date and the second tool's answers go with the boxes they
    // were found for.
    Abrir();
    const struct {
        const char* caso;
        QLineEdit* TFHerramientas::*anos;
        QLineEdit* TFHerramientas::*dias;
        QPushButton* TFHerramientas::*boton;
        QLineEdit* TFHerramientas::*resultado;
    } herramientas[] = {
        {"age to birth", &TFHerramientas::EditAnos, &TFHerramientas::EditDias, &TFHerramientas::BitBtn1,
         &TFHerramientas::EditNacimiento},
        {"age at a date", &TFHerramientas::EditAnos2, &TFHerramientas::EditDias2, &TFHerramientas::BitBtn3,
         &TFHerramientas::EditAnos3},
    };
    const struct {
        const char* anos;
        const char* dias;
        int avisos;
    } casos[] = {{"abc", "0", 1}, {"17", "zz", 1}, {"abc", "zz", 2}, {"17", "5", 0}};
    for (const auto& h : herramientas) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(h.caso) + " " + c.anos + "/" + c.dias);
            (forma->*h.resultado)->setText(QStringLiteral("before"));
            (forma->*h.anos)->setText(QLatin1String(c.anos));
            (forma->*h.dias)->setText(QLatin1String(c.dias));
            EXPECT_EQ(AvisosNoNumero(), c.avisos);
            EXPECT_EQ((forma->*h.boton)->isEnabled(), c.avisos == 0);
            if (c.avisos > 0) {
                if (h.boton == &TFHerramientas::BitBtn1)
                    forma->BitBtn1Click();
                else
                    forma->BitBtn3Click();
                EXPECT_EQ((forma->*h.resultado)->text(), QString());
            }
        }
        (forma->*h.anos)->clear();
        (forma->*h.dias)->clear();
    }
    EXPECT_EQ(AvisosNoNumero(), 0);
}

// A key refused in the years or the days greys ">" and takes away the birth
// date found for what the boxes held: 17 years and 0 days before 2026-12-14
// is 17 x 112 = 1904 days before, 2021-09-27; 11 days more, 2021-09-16.
// "<" fills the boxes from a birth date and keeps it.
TEST_F(HerramientasTest, ARefusedAgeKeyTakesAwayTheBirthDate)
{
    Abrir();
    const struct {
        const char* dias;
        QLineEdit* TFHerramientas::*caja;
        const char* tecla;
        const char* nacimiento;
    } casos[] = {
        {"0", &TFHerramientas::EditDias, "$", "2021-09-27"},
        // 113 days: more than the box takes.
        {"11", &TFHerramientas::EditDias, "3", "2021-09-16"},
        {"0", &TFHerramientas::EditAnos, "x", "2021-09-27"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.dias) + " " + c.tecla);
        forma->EditAnos->setText(QStringLiteral("17"));
        forma->EditDias->setText(QLatin1String(c.dias));
        ASSERT_TRUE(forma->BitBtn1->isEnabled());
        forma->BitBtn1->click();
        ASSERT_EQ(forma->EditNacimiento->text(), QLatin1String(c.nacimiento));
        QLineEdit* caja = forma->*c.caja;
        const QString antes = caja->text();
        caja->end(false);
        QTest::keyClicks(caja, QLatin1String(c.tecla));
        EXPECT_EQ(caja->text(), antes);
        EXPECT_EQ(AvisosNoNumero(), 1);
        EXPECT_FALSE(forma->BitBtn1->isEnabled());
        EXPECT_EQ(forma->EditNacimiento->text(), QString());
        forma->EditAnos->clear();
        forma->EditDias->clear();
    }
    forma->EditNacimiento->setText(QStringLiteral("2021-09-27"));
    forma->BitBtn2->click();
    EXPECT_EQ(forma->EditAnos->text(), QLatin1String("17"));
    EXPECT_EQ(forma->EditDias->text(), QLatin1String("000"));
    EXPECT_EQ(forma->EditNacimiento->text(), QLatin1String("2021-09-27"));
}

TEST_F(HerramientasTest, AgeBoxesTakeDigitsOnlyTypedOrPasted)
{
    // Each years and days text typed key by key into the boxes of both age
    // tools, or pasted. The key filter drops what the box cannot take; a
    // dropped key shows the notice beside its box as a pasted text that the
    // box cannot take does, and the tool gives no date (the date shown
    // before goes); a "$" before the digits is no part of the number and is
    // forgotten once they come.
    // Today 2026-12-14: 17 x 112 = 1904 days back is 2021-09-27; 112 more
    // days is 2021-06-07; 10 x 112 = 1120 days back is 2023-11-20.
    Abrir();
    forma->resize(1020, 718);
    forma->PageControlHerramientas->setCurrentWidget(forma->TabSheetEdad);
    forma->show();
    QApplication::processEvents();
    // A pasted text is judged by what the box takes; a dropped key is named.
    const char* const hasta99 = "Digits only, up to 99";
    const char* const hasta112 = "Digits only, up to 112";
    const char* const menos99 = "'-' was not taken: digits only, up to 99";
    const char* const menos112 = "'-' was not taken: digits only, up to 112";
    const struct {
        bool tecleado; // key by key; otherwise pasted
        const char* anos;
        const char* dias;
        const char* anosEnCaja; // what the boxes hold then
        const char* diasEnCaja;
        const char* nacimiento; // nullptr: refused
        const char* aviso;      // the notice shown, when refused
    } casos[] = {
        {true, "17", "0", "17", "0", "2021-09-27", nullptr},
        {true, "17", "112", "17", "112", "2021-06-07", nullptr},
        {true, "18", "000", "18", "000", "2021-06-07", nullptr},
        {true, "-5", "0", "5", "0", nullptr, menos99},
        {true, "$10", "0", "10", "0", "2023-11-20", nullptr},
        {true, "+5", "0", "5", "0", nullptr, "'+' was not taken: digits only, up to 99"},
        {true, "0x10", "0", "010", "0", nullptr, "'x' was not taken: digits only, up to 99"},
        {true, "100", "0", "10", "0", nullptr, "'0' was not taken: digits only, up to 99"},
        {true, "17a", "0", "17", "0", nullptr, "'a' was not taken: digits only, up to 99"},
        {true, "-$5", "0", "5", "0", nullptr, menos99},
        {true, "17.", "0", "17", "0", nullptr, "'.' was not taken: digits only, up to 99"},
        {true, "1,7", "0", "17", "0", nullptr, "',' was not taken: digits only, up to 99"},
        {true, "0017", "0", "0017", "0", nullptr, hasta99}, // longer than the box takes
        {true, "17", "0112", "17", "0112", nullptr, hasta112},
        {true, "17", "113", "17", "11", nullptr, "'3' was not taken: digits only, up to 112"},
        {true, "17", "-1", "17", "1", nullptr, menos112},
        {false, "17", "0", "17", "0", "2021-09-27", nullptr},
        {false, " 17 ", "0", " 17 ", "0", "2021-09-27", nullptr},
        {false, "17", "112", "17", "112", "2021-06-07", nullptr},
        {false, "-5", "0", "-5", "0", nullptr, hasta99},
        {false, "$10", "0", "$10", "0", nullptr, hasta99},
        {false, "+5", "0", "+5", "0", nullptr, hasta99},
        {false, "0x10", "0", "0x10", "0", nullptr, hasta99},
        {false, "100", "0", "100", "0", nullptr, hasta99},
        {false, "17.", "0", "17.", "0", nullptr, hasta99},
        {false, "1234", "0", "1234", "0", nullptr, hasta99},
        {false, "17", "113", "17", "113", nullptr, hasta112},
        {false, "17", "-1", "17", "-1", nullptr, hasta112},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tecleado ? "typed " : "pasted ") + c.anos + " / " + c.dias);
        for (QLineEdit* caja : {forma->EditAnos, forma->EditDias, forma->EditAnos2, forma->EditDias2})
            caja->clear();
        forma->EditNacimiento->setText(QStringLiteral("before"));
        forma->EditNacimiento2->setText(QStringLiteral("before"));
        const auto entrar = [&](QLineEdit* caja, const char* texto) {
            if (c.tecleado)
                QTest::keyClicks(caja, QLatin1String(texto));
            else
                caja->insert(QLatin1String(texto)); // as a paste does
        };
        entrar(forma->EditAnos, c.anos);
        entrar(forma->EditDias, c.dias);
        entrar(forma->EditAnos2, c.anos);
        entrar(forma->EditDias2, c.dias);
        EXPECT_EQ(forma->EditAnos->text(), QLatin1String(c.anosEnCaja));
        EXPECT_EQ(forma->EditDias->text(), QLatin1String(c.diasEnCaja));
        EXPECT_EQ(forma->EditAnos2->text(), QLatin1String(c.anosEnCaja));
        EXPECT_EQ(forma->EditDias2->text(), QLatin1String(c.diasEnCaja));
        EXPECT_EQ(forma->BitBtn1->isEnabled(), c.nacimiento != nullptr);
        EXPECT_EQ(forma->BitBtn3->isEnabled(), c.nacimiento != nullptr);
        forma->BitBtn1Click();
        forma->BitBtn3Click();
        EXPECT_EQ(forma->EditNacimiento->text(), QLatin1String(c.nacimiento ? c.nacimiento : ""));
        EXPECT_EQ(forma->EditNacimiento2->text(), QLatin1String(c.nacimiento ? c.nacimiento : ""));
        if (c.nacimiento) {
            EXPECT_EQ(AvisosNoNumero(), 0);
        } else {
            // One notice per tool, each naming what its box takes.
            int avisos = 0;
            for (const QLabel* etiqueta : Avisos())
                avisos += etiqueta->isVisible() && etiqueta->text() == QLatin1String(c.aviso);
            EXPECT_EQ(avisos, 2);
            EXPECT_EQ(AvisosNoNumero(), 2);
        }
    }
}

TEST_F(HerramientasTest, AnAgeBoxAnswersWhatItHolds)
{
    // The years box of the first age tool, days "0": what it holds after
    // keys typed, texts pasted and corrections, whether its notice shows and
    // whether ">" is on. A dropped key is told until something but one more
    // key changes the box; one that could be no part of the number (a "$"
    // or a letter before the digits) is told until the box next changes.
    // While a key is told, ">" is off, whatever the key. Today 2026-12-14:
    // 17 years back is 2021-09-27.
    Abrir();
    forma->resize(1020, 718);
    forma->PageControlHerramientas->setCurrentWidget(forma->TabSheetEdad);
    forma->show();
    QApplication::processEvents();
    QLineEdit* anos = forma->EditAnos;
    QTest::keyClicks(forma->EditDias, QStringLiteral("0"));
    // Each step: keys typed ("\b" BackSpace, "\x01" Home, "\x7f" Delete,
    // "\x02" select all, "\x03" a click at the end of the text), or a text
    // pasted when it starts with "paste:".
    const struct {
        std::vector<const char*> pasos;
        const char* enCaja;
        bool aviso;
    } casos[] = {
        {{"17"}, "17", false},
        {{"100"}, "10", true},
        {{"100", "\b"}, "1", false},
        {{"100", "\b", "7"}, "17", false},
        {{"100", "\x02", "17"}, "17", false},
        {{"100", "\x02", "paste:17"}, "17", false},
        {{"$10"}, "10", false},
        {{"$10", "\x01"}, "10", false},
        {{"$10", "\x01", "\x7f"}, "0", false},
        // A digit typed after Home or a click is the user's correction.
        {{"$1", "\x01", "1"}, "11", false},
        {{"$1", "\x03", "7"}, "17", false},
        {{"$1", "\x01", "a"}, "1", true},
        {{"$1", "\x03", "a"}, "1", true},
        {{"$1", "7"}, "17", false},
        {{"1$", "7"}, "17", true},
        {{"-5"}, "5", true},
        {{"5-"}, "5", true},
        {{"1 7"}, "17", true},
        {{"paste:1 7"}, "1 7", true},
        {{"paste: 17 "}, " 17 ", false},
        {{"paste:$10"}, "$10", true},
        {{"paste:100"}, "100", true},
        {{"paste:100", "\b"}, "10", false},
        {{"1", "paste:7"}, "17", false},
        {{"17."}, "17", true},
    };
    for (const auto& c : casos) {
        std::string nombre;
        for (const char* paso : c.pasos)
            nombre += std::string(paso) + " | ";
        SCOPED_TRACE(nombre);
        anos->clear();
        for (const char* paso : c.pasos) {
            const QString texto = QString::fromLatin1(paso);
            if (texto.startsWith(QLatin1String("paste:"))) {
                anos->insert(texto.mid(6)); // as a paste does
            } else if (texto == QLatin1String("\b")) {
                QTest::keyClick(anos, Qt::Key_Backspace);
            } else if (texto == QLatin1String("\x01")) {
                QTest::keyClick(anos, Qt::Key_Home);
            } else if (texto == QLatin1String("\x7f")) {
                QTest::keyClick(anos, Qt::Key_Delete);
            } else if (texto == QLatin1String("\x02")) {
                anos->selectAll();
            } else if (texto == QLatin1String("\x03")) {
                QTest::mouseClick(anos, Qt::LeftButton, {}, QPoint(anos->width() - 4, anos->height() / 2));
            } else {
                QTest::keyClicks(anos, texto);
            }
        }
        EXPECT_EQ(anos->text(), QLatin1String(c.enCaja));
        EXPECT_EQ(AvisosNoNumero(), c.aviso ? 1 : 0);
        EXPECT_EQ(forma->BitBtn1->isEnabled(), !c.aviso);
        forma->EditNacimiento->setText(QStringLiteral("before"));
        forma->BitBtn1->click();
        if (c.aviso) {
            EXPECT_EQ(forma->EditNacimiento->text(), QStringLiteral("before"));
        } else if (QString::fromLatin1(c.enCaja).trimmed() == QLatin1String("17")) {
            EXPECT_EQ(forma->EditNacimiento->text(), QStringLiteral("2021-09-27"));
        }
    }

    // Filled from a birth date by "<" after a dropped key.
    anos->clear();
    QTest::keyClicks(anos, QStringLiteral("100"));
    forma->EditNacimiento->setText(QStringLiteral("2021-09-27"));
    forma->BitBtn2->click();
    EXPECT_EQ(anos->text(), QStringLiteral("17"));
    EXPECT_EQ(forma->EditDias->text(), QStringLiteral("000"));
    EXPECT_EQ(AvisosNoNumero(), 0);
    EXPECT_TRUE(forma->BitBtn1->isEnabled());
}

TEST_F(HerramientasTest, EveryNumberBoxTellsARefusedKeyAndComputesNothingFromIt)
{
    // "5$" typed into every number box of the tab: the "$" is dropped, the
    // box holds "5", the one notice beside it names what the box takes, in
    // the program's language, and no figure is made of the 5 (the box lacks
    // a key typed after its digits).
    // The notice names the dropped key, then what the box takes: digits up
    // to a maximum, digits of any size, a leading minus allowed (the
    // cash), or one decimal separator (the shares).
    for (const IdiomaAvisos& idioma : kIdiomasAvisos) {
        SCOPED_TRACE(idioma.idioma);
        AbrirMostrada(idioma);
        // A figure the box's page makes of its value.
        const auto desiertoDoctores = [&] {
            forma->LabelResultado[1]->setText(QStringLiteral("before"));
            forma->ButtonCalcularActualizaciones->click();
            return !forma->ButtonCalcularActualizaciones->isEnabled()
                   && forma->LabelResultado[1]->text() == QLatin1String("before");
        };
        const auto desiertoEstadio = [&] {
            return forma->LabelDeseado[0]->text() == QLatin1String("-")
                   && forma->LabelObras[7]->text() == QLatin1String("-");
        };
        const struct {
            QLineEdit* caja;
            QWidget* pagina;
            const char* antes; // a number the box takes, typed over by "5$"
            int maximo;        // -1: none
            char regla;        // 'n' a maximum, 'c' any size, '-' a minus allowed, 'd' decimals
            std::function<bool()> sinCifras; // nothing made of the 5
        } cajas[] = {
            {forma->EditDoctores, forma->TabSheetDoctores, "10", 255, 'n', desiertoDoctores},
            {forma->EditSemanasLesion, forma->TabSheetDoctores, "3", 255, 'n', desiertoDoctores},
            {forma->EditEdadJugador, forma->TabSheetDoctores, "17", 255, 'n', desiertoDoctores},
            {forma->EditActualizacionesSalud, forma->TabSheetDoctores, "0", 255, 'n', desiertoDoctores},
            {forma->EditActualizacionesDoctores, forma->TabSheetDoctores, "0", 255, 'n', desiertoDoctores},
            {forma->EditEvolucionInicial, forma->TabSheetPortavoces, "1000", -1, 'c',
             [&] {
                 return forma->IxoStringGridEvolucion->Grid().Cells(1, 1).isEmpty()
                        && forma->LabelRePor1->text() == QLatin1String("----");
             }},
            {forma->EditDinero, forma->TabSheetEconomistas, "1 000 000", -1, '-',
             [&] {
                 return forma->IxoStringGridEconomistas->Grid().Cells(1, 1).isEmpty()
                        && forma->LabelReEco1->text() == QLatin1String("----");
             }},
            {forma->EditSocios, forma->TabSheetEstadio, "1000", -1, 'c',
             [&] { return forma->LabelVariantes[0][4]->text() == QLatin1String("-"); }},
            {forma->EditCapacidad, forma->TabSheetEstadio, "1001", 2000000, 'n', desiertoEstadio},
            {forma->EditPorcentaje[0], forma->TabSheetEstadio, "62", 100, 'd', desiertoEstadio},
            {forma->EditPorcentaje[3], forma->TabSheetEstadio, "2.5", 100, 'd', desiertoEstadio},
            {forma->EditAnos, forma->TabSheetEdad, "17", 99, 'n', [&] { return !forma->BitBtn1->isEnabled(); }},
            {forma->EditDias, forma->TabSheetEdad, "0", 112, 'n', [&] { return !forma->BitBtn1->isEnabled(); }},
            {forma->EditAnos2, forma->TabSheetEdad, "17", 99, 'n', [&] { return !forma->BitBtn3->isEnabled(); }},
            {forma->EditDias2, forma->TabSheetEdad, "0", 112, 'n', [&] { return !forma->BitBtn3->isEnabled(); }},
        };
        forma->EditAnos->setText(QStringLiteral("17"));
        forma->EditDias->setText(QStringLiteral("0"));
        forma->EditAnos2->setText(QStringLiteral("17"));
        forma->EditDias2->setText(QStringLiteral("0"));
        for (const auto& c : cajas) {
            SCOPED_TRACE(c.caja->objectName().toStdString() + " " + c.antes);
            forma->PageControlHerramientas->setCurrentWidget(c.pagina);
            c.caja->setText(QLatin1String(c.antes));
            QApplication::processEvents();
            ASSERT_EQ(AvisosNoNumero(), 0);
            forma->LabelDeseado[0]->setText(QStringLiteral("before"));
            forma->LabelObras[7]->setText(QStringLiteral("before"));
            // Where every other widget of the page stands.
            const auto sitios = [&] {
                std::map<const QWidget*, QRect> r;
                for (const QWidget* w : c.pagina->findChildren<QWidget*>())
                    if (w->objectName() != QLatin1String("AvisoNumero"))
                        r[w] = QRect(w->mapTo(forma, QPoint(0, 0)), w->size());
                return r;
            };
            c.caja->selectAll();
            QTest::keyClicks(c.caja, QStringLiteral("5$"));
            QApplication::processEvents();
            EXPECT_EQ(c.caja->text(), QStringLiteral("5"));
            const QString esperado = AvisoEsperado(idioma, c.regla, "$", QLatin1Char('.'), c.maximo);
            std::vector<const QLabel*> avisos;
            for (const QLabel* etiqueta : Avisos())
                if (etiqueta->isVisible())
                    avisos.push_back(etiqueta);
            ASSERT_EQ(avisos.size(), 1u);
            EXPECT_EQ(avisos[0]->text(), esperado);
            // The page laid out with the notice and without it: nothing else
            // on it moves or changes its size.
            const auto con = sitios();
            const_cast<QLabel*>(avisos[0])->hide();
            QApplication::processEvents();
            const auto sin = sitios();
            const_cast<QLabel*>(avisos[0])->show();
            QApplication::processEvents();
            for (const auto& [w, sitio] : con)
                EXPECT_EQ(sin.at(w), sitio) << w->metaObject()->className() << " " << w->objectName().toStdString();
            // Inside the page, not cut.
            EXPECT_TRUE(c.pagina->rect().contains(QRect(avisos[0]->mapTo(c.pagina, QPoint(0, 0)), avisos[0]->size())));
            // Beside the box, on its right; whole.
            const QRect caja(c.caja->mapTo(forma, QPoint(0, 0)), c.caja->size());
            const QRect aviso(avisos[0]->mapTo(forma, QPoint(0, 0)), avisos[0]->size());
            EXPECT_GE(aviso.left(), caja.right());
            EXPECT_LT(aviso.top(), caja.bottom());
            EXPECT_GT(aviso.bottom(), caja.top());
            EXPECT_LE(avisos[0]->minimumSizeHint().width(), avisos[0]->width());
            EXPECT_TRUE(c.sinCifras());
            // Rubbed out, the box holds what was typed and is a number again.
            QTest::keyClick(c.caja, Qt::Key_Backspace);
            c.caja->setText(QLatin1String(c.antes));
            EXPECT_EQ(AvisosNoNumero(), 0);
        }
        delete forma;
        forma = nullptr;
    }
}

TEST_F(HerramientasTest, TheAgeBoxesAndButtonsKeepTheirPlacesWhenTheNoticesShow)
{
    // The language the settings name, and its shipped file.
    const std::pair<const char*, const char*> idiomas[] = {{"English", "English.lng"},
                                                           {"Espa\xc3\xb1ol", "Espanol.lng"}};
    for (const auto& [idioma, archivo] : idiomas) {
        SCOPED_TRACE(idioma);
        carpeta.UsarIdiomaNombrado(idioma, QLatin1String(archivo));
        Abrir();
        // The room the main window gives a tab at 1020 x 718.
        forma->resize(1016, 690);
        forma->PageControlHerramientas->setCurrentWidget(forma->TabSheetEdad);
        forma->show();
        QApplication::processEvents();
        const std::vector<QWidget*> controles = {
            forma->EditAnos,  forma->EditDias,  forma->EditNacimiento, forma->BitBtn1,  forma->BitBtn2,
            forma->EditAnos2, forma->EditDias2, forma->EditFechaACalcular, forma->BitBtn3, forma->EditNacimiento2,
            forma->EditAnos3, forma->EditDias3};
        const auto sitios = [&] {
            std::vector<QRect> r;
            for (const QWidget* w : controles)
                r.emplace_back(w->mapTo(forma, QPoint(0, 0)), w->size());
            return r;
        };
        const std::vector<QRect> antes = sitios();
        const QString fotos = qEnvironmentVariable("DORNAVEL_SHOTS");
        const QString foto = fotos + QStringLiteral("/edad_") + QLatin1String(archivo).left(2);
        if (!fotos.isEmpty())
            forma->grab().save(foto + QStringLiteral("_sin_aviso.png"));
        for (QLineEdit* caja : {forma->EditAnos, forma->EditDias, forma->EditAnos2, forma->EditDias2})
            QTest::keyClicks(caja, QStringLiteral("-5"));
        QApplication::processEvents();
        if (!fotos.isEmpty())
            forma->grab().save(foto + QStringLiteral("_con_aviso.png"));
        int avisos = 0;
        for (const QLabel* etiqueta : Avisos()) {
            if (!etiqueta->isVisible())
                continue;
            ++avisos;
            // Whole beside its box.
            EXPECT_LE(etiqueta->minimumSizeHint().width(), etiqueta->width()) << etiqueta->text().toStdString();
        }
        EXPECT_EQ(avisos, 4);
        // Each notice right beside the box that dropped the key: nothing of
        // its frame (an output box, a button, a caption) stands between the
        // two or under the notice.
        for (QLineEdit* caja : {forma->EditAnos, forma->EditDias, forma->EditAnos2, forma->EditDias2}) {
            const QRect rc(caja->mapTo(forma, QPoint(0, 0)), caja->size());
            const QLabel* suyo = nullptr;
            for (const QLabel* etiqueta : Avisos()) {
                const QRect ra(etiqueta->mapTo(forma, QPoint(0, 0)), etiqueta->size());
                if (etiqueta->isVisible() && ra.center().y() >= rc.top() && ra.center().y() <= rc.bottom())
                    suyo = etiqueta;
            }
            ASSERT_NE(suyo, nullptr) << caja->objectName().toStdString();
            const QRect ra(suyo->mapTo(forma, QPoint(0, 0)), suyo->size());
            EXPECT_GE(ra.left(), rc.right());
            const QRect entre(QPoint(rc.right() + 1, ra.top()), ra.bottomRight());
            for (const QWidget* w : forma->TabSheetEdad->findChildren<QWidget*>()) {
                const bool control = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPushButton*>(w)
                                     || qobject_cast<const QLabel*>(w);
                if (!control || w == caja || !w->isVisible() || w->objectName() == QLatin1String("AvisoNumero"))
                    continue;
                const QRect rw(w->mapTo(forma, QPoint(0, 0)), w->size());
                EXPECT_FALSE(rw.intersects(entre))
                    << suyo->text().toStdString() << " over " << w->metaObject()->className() << " "
                    << (qobject_cast<const QLabel*>(w) ? qobject_cast<const QLabel*>(w)->text().toStdString()
                                                        : std::string());
            }
        }
        const std::vector<QRect> despues = sitios();
        for (size_t i = 0; i < controles.size(); ++i)
            EXPECT_EQ(despues[i], antes[i]) << controles[i]->metaObject()->className() << " " << i;
        delete forma;
        forma = nullptr;
    }
}

TEST_F(HerramientasTest, ExportWritesTheSpreadsheetByteForByte)
{
    carpeta.Escribir(QStringLiteral("data/YouthCosts.dat"), Tabla({{"Week", "Cost"}, {"09-01", "5 000"}, {"", ""}}));
    carpeta.Escribir(QStringLiteral("data/notes.dat"), "x");
    Abrir();
    QListWidget* lista = forma->ListBoxExportar;
    const auto elegir = [&](const char* nombre) {
        const QList<QListWidgetItem*> items = lista->findItems(QLatin1String(nombre), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << nombre;
        lista->setCurrentItem(items.first());
        forma->ListBoxExportarClick();
    };
    elegir("notes");
    EXPECT_EQ(forma->LabelExportarDescripcion->text(), QLatin1String("-"));
    EXPECT_FALSE(forma->BitBtnExportar->isEnabled());

    elegir("YouthCosts");
    ASSERT_TRUE(forma->BitBtnExportar->isEnabled());
    const QString destino = carpeta.Archivo(QStringLiteral("data/Export/YouthCosts.xls"));
    EXPECT_EQ(forma->LabelExportarFichero->text(), destino);
    forma->BitBtnExportarClick();
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos.first().endsWith(destino));

    // BOF, then the labels column by column, then EOF.
    QByteArray esperado;
    Palabras(esperado, {0x0809, 8, 0, 0x0010, 0, 0});
    const std::tuple<quint16, quint16, const char*> celdas[] = {
        {0, 0, "Week"}, {1, 0, "09-01"}, {2, 0, ""}, {0, 1, "Cost"}, {1, 1, "5 000"}, {2, 1, ""}};
    for (const auto& [fila, col, texto] : celdas) {
        const auto largo = quint16(qstrlen(texto));
        Palabras(esperado, {0x0204, quint16(8 + largo), fila, col, 0, largo});
        esperado += texto;
    }
    Palabras(esperado, {0x000A, 0});
    EXPECT_EQ(Leer(destino), esperado);
}

TEST_F(HerramientasTest, SpokespersonsRealWeeksOfTheSeason)
{
    Ajustes().Temporada = QStringLiteral("09");
    Ajustes().Semana = QStringLiteral("0");
    // Each week's members and staff are the rows of the download of the
    // week before; the incomes are keyed by the week itself.
    carpeta.Escribir(QStringLiteral("data/ClubSupporters.dat"),
                     Tabla({{"h", "h", "h", "h"}, {"08-16", "", "   1 000", ""}, {"09-01", "", "   1 120", ""},
                            {"09-02", "", "   1 100", ""}, {"", "", "", ""}}));
    carpeta.Escribir(QStringLiteral("data/ClubStaff.dat"),
                     Tabla({{"h", "h", "h", "h", "h", "h", "h", "h", "h"},
                            {"08-16", "", "", "", "", "3", "", "", ""},
                            {"", "", "", "", "", "", "", "", ""}}));
    carpeta.Escribir(QStringLiteral("data/EconomyIncomes.dat"),
                     Tabla({{"h", "h", "h", "h", "h", "h", "h"}, {"09-01", "", "50 000", "", "", "", ""},
                            {"09-02", "", "60 000", "", "", "", ""}, {"09-03", "", "55 000", "", "", "", ""},
                            {"", "", "", "", "", "", ""}}));
    Abrir();
    const TIxoStringGrid& real = forma->IxoStringGridEvolucionReal->Grid();
    const char* const esperado[][7] = {
        {"01", "1 000", "", "3", "50 000", "54 000", "-4 000"},
        {"02", "1 120", "+120", "3", "60 000", "54 000", "6 000"},
        {"03", "1 100", "-20", "3", "55 000", "54 000", "1 000"},
    };
    for (int semana = 1; semana <= 3; ++semana)
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(real.Cells(col, semana).trimmed(), QLatin1String(esperado[semana - 1][col]))
                << semana << "," << col;
    EXPECT_TRUE(real.Cells(1, 4).isEmpty());
    EXPECT_EQ(real.Cells(2, 17), QLatin1String("+100"));
    EXPECT_EQ(BorrarEspacios(real.Cells(4, 17)), QLatin1String("165000"));
    EXPECT_EQ(BorrarEspacios(real.Cells(6, 17)), QLatin1String("3000"));
    EXPECT_EQ(forma->Label40->text(), QLatin1String("100 / 2 = 50.0"));
}

// data/Economy.dat has no heading row and is kept newest first: its first
// row is the newest recorded week and belongs in the history.
TEST_F(HerramientasTest, FinancialDirectorsHistoryHoldsEveryRecordedWeek)
{
    // Directors and financial income are keyed by the week after the cash.
    carpeta.Escribir(QStringLiteral("data/ClubStaff.dat"),
                     Tabla({{"h", "h", "h", "h", "h", "h", "h", "h", "h"},
                            {"09-04", "", "", "", "", "", "3", "", ""},
                            {"09-02", "", "", "", "", "", "2", "", ""},
                            {"", "", "", "", "", "", "", "", ""}}));
    carpeta.Escribir(QStringLiteral("data/EconomyIncomes.dat"),
                     Tabla({{"h", "h", "h", "h", "h", "h", "h"}, {"09-04", "", "", "10 000", "", "", ""},
                            {"09-03", "", "", "8 000", "", "", ""}, {"09-02", "", "", "9 000", "", "", ""},
                            {"", "", "", "", "", "", ""}}));

    // One recorded week.
    carpeta.Escribir(QStringLiteral("data/Economy.dat"),
                     Tabla({{"09-03", "1", "1", "1", "1500000"}, {"", "", "", "", ""}}));
    Abrir();
    {
        const TIxoStringGrid& h = forma->IxoStringGridEconomistasReal->Grid();
        EXPECT_EQ(h.Cells(0, 1), QLatin1String("09-03"));
        EXPECT_EQ(h.Cells(1, 1).trimmed(), QLatin1String("1 500 000"));
        EXPECT_EQ(h.Cells(3, 1), QLatin1String("3"));
        EXPECT_TRUE(h.Cells(0, 2).isEmpty());
    }

    // Three recorded weeks, newest first; the oldest had a negative cash.
    carpeta.Escribir(QStringLiteral("data/Economy.dat"),
                     Tabla({{"09-03", "1", "1", "1", "1500000"},
                            {"09-02", "1", "1", "1", "1200000"},
                            {"09-01", "1", "1", "1", "-100000"},
                            {"", "", "", "", ""}}));
    Abrir();
    const TIxoStringGrid& h = forma->IxoStringGridEconomistasReal->Grid();
    // Weeks, cash, directors, income, their cost (n x 18 000) and the difference.
    const char* const esperado[][7] = {
        {"09-03", "1 500 000", "", "3", "10 000", "54 000", "-44 000"},
        // No staff row for 09-03: the directors of the row above.
        {"09-02", "1 200 000", "", "3", "8 000", "54 000", "-46 000"},
        // A negative cash has no directors, income, cost or difference; its
        // sign stands beside its digits.
        {"09-01", "-100 000", "", "", "", "", ""},
    };
    for (int fila = 1; fila <= 3; ++fila)
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(h.Cells(col, fila).trimmed(), QLatin1String(esperado[fila - 1][col])) << fila << "," << col;
    EXPECT_TRUE(h.Cells(0, 4).isEmpty());
}

// A week after a week without members has no change to show, and the
// current week's sponsors' income so far shows in week 1 as in any other.
TEST_F(HerramientasTest, SpokespersonsRealHistoryAfterAGapAndInWeekOne)
{
    Ajustes().Temporada = QStringLiteral("09");
    Ajustes().Semana = QStringLiteral("1");
    carpeta.Escribir(QStringLiteral("data/Xml/economy.xml"),
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Team>"
                     "<IncomeSponsors>45000</IncomeSponsors></Team></HattrickData>");
    // Weeks 1 and 3 have members (from the downloads of 08-16 and 09-02);
    // week 2 has none.
    carpeta.Escribir(QStringLiteral("data/ClubSupporters.dat"),
                     Tabla({{"h", "h", "h", "h"}, {"08-16", "", "   2 000", ""}, {"09-02", "", "   2 050", ""},
                            {"09-03", "", "   2 100", ""}, {"", "", "", ""}}));
    // The last week of the season before has its income recorded.
    carpeta.Escribir(QStringLiteral("data/EconomyIncomes.dat"),
                     Tabla({{"h", "h", "h", "h", "h", "h", "h"}, {"08-16", "", "40 000", "", "", "", ""},
                            {"", "", "", "", "", "", ""}}));
    Abrir();
    const TIxoStringGrid& real = forma->IxoStringGridEvolucionReal->Grid();
    EXPECT_EQ(real.Cells(1, 1), QLatin1String("2 000"));
    EXPECT_TRUE(real.Cells(1, 2).isEmpty());
    EXPECT_EQ(real.Cells(1, 3), QLatin1String("2 050"));
    EXPECT_TRUE(real.Cells(2, 3).isEmpty()) << real.Cells(2, 3).toStdString();
    EXPECT_EQ(real.Cells(2, 4), QLatin1String("+50"));
    EXPECT_EQ(BorrarEspacios(real.Cells(4, 1)), QLatin1String("45000"));

    // Without the week before recorded, the current week shows nothing.
    carpeta.Escribir(QStringLiteral("data/EconomyIncomes.dat"),
                     Tabla({{"h", "h", "h", "h", "h", "h", "h"}, {"", "", "", "", "", "", ""}}));
    Abrir();
    EXPECT_TRUE(forma->IxoStringGridEvolucionReal->Grid().Cells(4, 1).isEmpty());
}

// A type and age without prices has no estimate ("-") and no difference;
// a price list of ten weeks charts those ten weeks only.
TEST_F(HerramientasTest, PriceViewerWithoutPricesShowsNoEstimate)
{
    QByteArray precios("[Opciones]\r\nLastServerUpdate=2026-12-10\r\n[5, , , , , ,7-22]\r\n");
    for (int semana = 1; semana <= 10; ++semana)
        precios += QByteArray::number(semana) + "=50000\r\n";
    carpeta.Escribir(QStringLiteral("Tarsimo/data/TransfersAvg.dat"), precios);
    // A playmaker of level 7 aged 25, bought for 150 000: the file has no
    // list for him.
    std::vector<const char*> cabecera(51, "h");
    std::vector<const char*> ana(51, "");
    const std::pair<int, const char*> celdas[] = {{1, "Ana"}, {4, "25"}, {16, "6"}, {17, "5"}, {18, "7"},
                                                  {19, "7"},  {20, "4"}, {21, "3"}, {22, "1"}, {23, "6"},
                                                  {24, "4"},  {25, "2"}, {28, "150 000"}, {46, "11"}};
    for (const auto& [col, texto] : celdas)
        ana[size_t(col)] = texto;
    carpeta.Escribir(QStringLiteral("data/Players.dat"), Tabla({cabecera, ana, std::vector<const char*>(51, "")}));
    Abrir();
    const TIxoStringGrid& jugadores = forma->IxoStringGridJugadoresTarsimo->Grid();
    ASSERT_EQ(jugadores.Cells(31, 1), QLatin1String("3, , , , , ,7"));
    EXPECT_EQ(jugadores.Cells(29, 1), QLatin1String("-"));
    EXPECT_TRUE(jugadores.Cells(30, 1).isEmpty()) << jugadores.Cells(30, 1).toStdString();
    forma->IxoStringGridJugadoresTarsimo->SetRow(1);
    forma->IxoStringGridJugadoresTarsimoClick();
    EXPECT_EQ(forma->Series1Tarsimo->count(), 0);
    EXPECT_EQ(forma->Series2Tarsimo->count(), 0);

    // Scorer of level 7, aged 22: weeks 1 to 10 have a price.
    forma->ComboBoxTarsimoSelect1->setCurrentIndex(5);
    forma->ComboBoxTarsimoSelect2->setCurrentIndex(7);
    forma->ComboBoxTarsimoSelect3->setCurrentIndex(forma->ComboBoxTarsimoSelect3->findText(QStringLiteral("22")));
    forma->ComboBoxTarsimoSelect1Change();
    ASSERT_EQ(forma->Series1Tarsimo->count(), 10);
    // Week 10 back is the seventh week from the left of sixteen.
    EXPECT_EQ(forma->Series1Tarsimo->at(0), QPointF(7, 50000));
    EXPECT_EQ(forma->Series1Tarsimo->at(9), QPointF(16, 50000));
    EXPECT_EQ(forma->Series2Tarsimo->count(), 11);
    EXPECT_EQ(forma->Series2Tarsimo->at(10), QPointF(17, 50000));
}

// The spreadsheet's labels are in the Western code page with its own
// letters (the program's table of it, whatever codecs Qt was built with);
// a letter it lacks is "?" and the export says how many cells lost one.
TEST_F(HerramientasTest, ExportKeepsTheCodePagesOwnLetters)
{
    // The categories' list: one column of names.
    carpeta.Escribir(QStringLiteral("data/Category.dat"),
                     Tabla({{"\xE2\x82\xAC \xC5\x92uvre \xC5\xA0koda"}, {"\xD0\x96ukov"},
                            {"\xC5\xBD\xC5\x93\xC5\xA1\xC5\xBE\xC5\xB8"}, {"\xE2\x80\x9Cok\xE2\x80\x9D \xE2\x84\xA2"}}));
    Abrir();
    const QList<QListWidgetItem*> items = forma->ListBoxExportar->findItems(QStringLiteral("Category"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    forma->ListBoxExportar->setCurrentItem(items.first());
    forma->ListBoxExportarClick();
    ASSERT_TRUE(forma->BitBtnExportar->isEnabled());
    forma->BitBtnExportarClick();
    ASSERT_EQ(mensajes.textos.size(), 1);
    // One cell of the four lost a letter (the Cyrillic one).
    EXPECT_TRUE(mensajes.textos.first().endsWith(QLatin1String(": 1"))) << mensajes.textos.first().toStdString();

    QByteArray esperado;
    Palabras(esperado, {0x0809, 8, 0, 0x0010, 0, 0});
    // Column by column: the euro sign 80, OE 8C, S caron 8A; Z caron 8E, oe
    // 9C, s caron 9A, z caron 9E, Y diaeresis 9F; the quotes 93 and 94 and
    // the trade mark 99.
    const std::tuple<quint16, quint16, QByteArray> celdas[] = {
        {0, 0, QByteArray("\x80 \x8Cuvre \x8Akoda")},
        {1, 0, QByteArray("?ukov")},
        {2, 0, QByteArray("\x8E\x9C\x9A\x9E\x9F")},
        {3, 0, QByteArray("\x93ok\x94 \x99")}};
    for (const auto& [fila, col, bytes] : celdas) {
        const auto largo = quint16(bytes.size());
        Palabras(esperado, {0x0204, quint16(8 + largo), fila, col, 0, largo});
        esperado += bytes;
    }
    Palabras(esperado, {0x000A, 0});
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/Export/Category.xls"))).toHex(' '), esperado.toHex(' '));
}

// A table file that ends before its first row is reported and not exported.
TEST_F(HerramientasTest, ExportRefusesATableShorterThanOneRow)
{
    carpeta.Escribir(QStringLiteral("data/Transfers.dat"), Tabla({{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}}));
    Abrir();
    const QList<QListWidgetItem*> items = forma->ListBoxExportar->findItems(QStringLiteral("Transfers"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    forma->ListBoxExportar->setCurrentItem(items.first());
    forma->ListBoxExportarClick();
    EXPECT_FALSE(forma->BitBtnExportar->isEnabled());
    EXPECT_EQ(forma->LabelExportarFichero->text(), QLatin1String("-"));
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos.first().contains(QLatin1String("Transfers.dat"))) << mensajes.textos.first().toStdString();
    forma->BitBtnExportarClick();
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("data/Export/Transfers.xls"))));
}

// The arena-size page's construction total has its own caption, and the
// spokespersons' wage is written in the club's currency, in both shipped
// languages.
TEST_F(HerramientasTest, CaptionsOfTheArenaTotalAndTheSpokespersonsWage)
{
    const auto textos = [this](QWidget* pagina) {
        QStringList lista;
        for (const QLabel* etiqueta : pagina->findChildren<QLabel*>())
            lista << etiqueta->text();
        return lista;
    };
    const std::tuple<const char*, const char*, const char*> idiomas[] = {
        {"English.lng", "Total cost:", "each one costs 1 800 \u20ac a week."},
        {"Espanol.lng", "Coste total:", "cada uno cuesta 1 800 \u20ac a la semana."}};
    for (const auto& [archivo, total, sueldo] : idiomas) {
        if (QLatin1String(archivo) == QLatin1String("Espanol.lng"))
            carpeta.Escribir(QStringLiteral("Dornavel.ini"),
                             QString::fromUtf8("[Opciones]\r\nLanguage=Español\r\nLanguageOld=Español\r\n").toUtf8());
        carpeta.UsarIdiomaDistribuido(QLatin1String(archivo));
        FactorMoneda = 10;
        Ajustes().Moneda = QStringLiteral("\u20ac");
        Abrir();
        const QStringList estadio = textos(forma->TabSheetEstadio);
        EXPECT_TRUE(estadio.contains(QString::fromUtf8(total))) << archivo;
        EXPECT_FALSE(estadio.contains(QStringLiteral("Purchases:")) || estadio.contains(QStringLiteral("Compras:")));
        bool nombrado = false;
        for (const QString& texto : textos(forma->TabSheetPortavoces))
            nombrado = nombrado || texto.endsWith(QString::fromUtf8(sueldo));
        EXPECT_TRUE(nombrado) << archivo;
    }
    Ajustes().Moneda.clear();
}

// The calculators' key filters: years up to 99, days up to 112, injury
// inputs up to 255, the desired capacity up to 2 000 000 and the shares
// decimals up to 100.
TEST_F(HerramientasTest, CalculatorKeyFilters)
{
    Abrir();
    forma->EditAnos->setText(QStringLiteral("9"));
    EXPECT_EQ(forma->EditAnosKeyPress(forma->EditAnos, QLatin1Char('9')), QLatin1Char('9'));
    forma->EditAnos->setText(QStringLiteral("99"));
    EXPECT_TRUE(forma->EditAnosKeyPress(forma->EditAnos, QLatin1Char('1')).isNull());
    forma->EditDias->setText(QStringLiteral("11"));
    EXPECT_EQ(forma->EditDiasKeyPress(forma->EditDias, QLatin1Char('2')), QLatin1Char('2'));
    EXPECT_TRUE(forma->EditDiasKeyPress(forma->EditDias, QLatin1Char('3')).isNull());
    EXPECT_TRUE(forma->EditSemanasLesionKeyPress(forma->EditDoctores, QLatin1Char('x')).isNull());
    forma->EditCapacidad->setText(QStringLiteral("200000"));
    EXPECT_EQ(forma->EditCapacidadKeyPress(forma->EditCapacidad, QLatin1Char('0')), QLatin1Char('0'));
    EXPECT_TRUE(forma->EditCapacidadKeyPress(forma->EditCapacidad, QLatin1Char('1')).isNull());
    forma->EditPorcentaje[0]->setText(QStringLiteral("62"));
    EXPECT_FALSE(forma->EditCapacidadKeyPress(forma->EditPorcentaje[0], QLatin1Char('.')).isNull());
}

// The arena and the financial directors' pages typed into as a user does, in
// both shipped languages and with either decimal separator ("." with ","
// between thousands, as English writes numbers; "," with ".", as Spanish
// does). The figures each page shows afterwards are those of its boxes as
// they read: a thousands separator is read as the locale writes it or
// refused whole; a key a box drops is told beside it; a box that tells a
// key it dropped shows no figures (never those of what it held before), be
// it a key that could be no part of the number ("$" before the digits, a
// second minus) or one the box lacks.
//
// The arena: 6000 terraces, 3000 basic, 900 roof and 100 VIP seats. At 60,
// 30, 9 and 1 %:
//  - 1500 places: 900, 450, 135 and 15 seats; upkeep 900 x 5 + 450 x 7 +
//    135 x 10 + 15 x 25 = 9375; a full house 900 x 70 + 450 x 100 + 135 x
//    190 + 15 x 350 = 138 900; changes -5100, -2550, -765 and -85, 8500
//    seats removed at 60 each and the fixed 100 000: 610 000.
//  - 10 000 places: 6000, 3000, 900 and 100 seats, the arena as it is:
//    upkeep 62 500, a full house 926 000, the fixed cost 100 000.
//  - 10 000 places with 2.5 % VIP: 250 VIP seats, 10 150 in all; upkeep
//    66 250, a full house 978 500; 150 VIP seats built at 3000: 550 000.
//  - 10 000 places with 0 % VIP: 9900 seats; upkeep 60 000, a full house
//    891 000; 100 VIP seats removed: 106 000.
// The directors, cash -5000: 0 to 4 directors; effects 5000 x 0.05 x 0.2,
// 0.28, 0.34 and 0.40 = 50, 70, 85 and 100; costs n x 18 000; best 0 (no
// difference above 0), worst 4.
TEST_F(HerramientasTest, EveryCalculatorShowsTheFiguresOfWhatItsBoxesHold)
{
    carpeta.Escribir(QStringLiteral("data/Xml/arena.xml"),
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Arena><ArenaID>900201</ArenaID>"
                     "<ArenaName>Demo Park</ArenaName><CurrentCapacity><Terraces>6000</Terraces><Basic>3000</Basic>"
                     "<Roof>900</Roof><VIP>100</VIP><Total>10000</Total></CurrentCapacity></Arena></HattrickData>");
    const QString sinCifras = QStringLiteral("-|-|-|-|-|-|-||-|-|-|-|-|-|-");
    const QString plazas1500 = QStringLiteral("900|450|135|15|1500|9375|138900||1500|-5100|-2550|-765|-85|-8500|610000");
    const QString plazas10000 = QStringLiteral("6000|3000|900|100|10000|62500|926000||10000|0|0|0|0|0|100000");
    const QString vip25 = QStringLiteral("6000|3000|900|250|10150|66250|978500||10150|0|0|0|150|150|550000");
    const QString vip0 = QStringLiteral("6000|3000|900|0|9900|60000|891000||9900|0|0|0|-100|-100|106000");
    const QString caja5000 =
        QStringLiteral("0|0|0|0||1|50|18000|-17950||2|70|36000|-35930||3|85|54000|-53915||4|100|72000|-71900||0|4");
    // Five empty rows of four cells, no best and no worst.
    const QString cajaVacia = QString(5 * 3 + 5 * 2, QLatin1Char('|')) + QStringLiteral("----|----");
    // A step: the box ('P' places, 'V' the VIP share, 'C' the cash), then
    // 's' the program writes the text, 'o' the user types it over the
    // box's whole text, 'k' types on (at the end of a text the program
    // wrote, over what is still selected after a dropped key).
    struct Paso {
        char caja;
        char como;
        const char* texto;
    };
    // The notice expected: none, or the key named and the rule.
    struct Aviso {
        const char* tecla = nullptr; // none: no notice
        char regla = 'n'; // 'n' digits up to a maximum, 'd' decimals, '-' a minus allowed
        int maximo = 0;
    };
    const struct {
        char separador;
        std::vector<Paso> pasos;
        const char* enCaja;
        Aviso aviso;
        QString cifras;
    } casos[] = {
        // Thousands as the locale writes them: read.
        {'.', {{'P', 'o', "1,500"}}, "1,500", {}, plazas1500},
        {',', {{'P', 'o', "1.500"}}, "1.500", {}, plazas1500},
        // The decimal separator in a box of whole numbers: refused, and
        // nothing is made of the digits typed after it.
        {'.', {{'P', 'o', "1.500"}}, "1500", {".", 'n', 2000000}, sinCifras},
        {',', {{'P', 'o', "1,500"}}, "1500", {",", 'n', 2000000}, sinCifras},
        {',', {{'P', 's', "1500"}, {'P', 'k', ",5"}}, "15005", {",", 'n', 2000000}, sinCifras},
        // A decimal share takes '.' and ',' alike, written as the decimal
        // separator.
        {',', {{'P', 's', "10000"}, {'V', 'o', "2,5"}}, "2,5", {}, vip25},
        {'.', {{'P', 's', "10000"}, {'V', 'o', "2.5"}}, "2.5", {}, vip25},
        {'.', {{'P', 's', "10000"}, {'V', 'o', "2,5"}}, "2.5", {}, vip25},
        {',', {{'P', 's', "10000"}, {'V', 'o', "2.5"}}, "2,5", {}, vip25},
        // "$" then "0": the "$" is told, and no figures shown, while the box
        // still holds its number; both go once the box reads 0.
        {'.', {{'P', 's', "10000"}, {'V', 'o', "$"}}, "1", {"$", 'd', 100}, sinCifras},
        {'.', {{'P', 's', "10000"}, {'V', 'o', "$"}, {'V', 'k', "0"}}, "0", {}, vip0},
        {',', {{'P', 's', "10000"}, {'V', 'o', "$0"}}, "0", {}, vip0},
        // No places, "0" as at the start or none: no arena to build.
        {'.', {{'P', 's', "1500"}, {'P', 'o', "$"}}, "1500", {"$", 'n', 2000000}, sinCifras},
        {'.', {{'P', 's', "1500"}, {'P', 'o', "$"}, {'P', 'k', "0"}}, "0", {}, sinCifras},
        {'.', {{'P', 's', "1500"}, {'P', 'o', ""}}, "", {}, sinCifras},
        // The cash: thousands read; a second minus, or a minus after the
        // digits, refused and told, with no figures while it is told.
        {'.', {{'C', 'o', "-5000"}}, "-5000", {}, caja5000},
        {'.', {{'C', 'o', "-5,000"}}, "-5,000", {}, caja5000},
        {',', {{'C', 'o', "-5.000"}}, "-5.000", {}, caja5000},
        {'.', {{'C', 'o', "-5000"}, {'C', 'k', "-"}}, "-5000", {"-", '-', -1}, cajaVacia},
        {',', {{'C', 'o', "-5000-"}}, "-5000", {"-", '-', -1}, cajaVacia},
        {'.', {{'C', 'o', "5000-"}}, "5000", {"-", '-', -1}, cajaVacia},
        {'.', {{'C', 'o', "-5.000"}}, "-5000", {".", '-', -1}, cajaVacia},
    };
    for (const IdiomaAvisos& idioma : kIdiomasAvisos) {
        AbrirMostrada(idioma);
        for (const auto& c : casos) {
            std::string traza = std::string(idioma.idioma) + " '" + c.separador + "':";
            for (const Paso& p : c.pasos)
                traza += std::string(" ") + p.caja + p.como + "[" + p.texto + "]";
            SCOPED_TRACE(traza);
            FijarSeparadorDecimal(QLatin1Char(c.separador));
            // Each case from the boxes the program fills: no places, the
            // shares, no cash (each box changed first, so that it forgets
            // the keys of the case before).
            const std::pair<QLineEdit*, const char*> inicio[] = {
                {forma->EditCapacidad, "0"},     {forma->EditPorcentaje[0], "60"}, {forma->EditPorcentaje[1], "30"},
                {forma->EditPorcentaje[2], "9"}, {forma->EditPorcentaje[3], "1"},  {forma->EditDinero, ""}};
            for (const auto& [caja, texto] : inicio) {
                caja->setText(QStringLiteral("x"));
                caja->setText(QLatin1String(texto));
            }
            QLineEdit* caja = nullptr;
            for (const Paso& p : c.pasos) {
                caja = p.caja == 'P' ? forma->EditCapacidad : p.caja == 'V' ? forma->EditPorcentaje[3] : forma->EditDinero;
                forma->PageControlHerramientas->setCurrentWidget(p.caja == 'C' ? forma->TabSheetEconomistas
                                                                               : forma->TabSheetEstadio);
                QApplication::processEvents();
                if (p.como == 's') {
                    caja->setText(QLatin1String(p.texto));
                    continue;
                }
                if (p.como == 'o') {
                    caja->selectAll();
                    if (!*p.texto)
                        QTest::keyClick(caja, Qt::Key_Delete);
                }
                QTest::keyClicks(caja, QLatin1String(p.texto));
            }
            QApplication::processEvents();
            ASSERT_NE(caja, nullptr);
            EXPECT_EQ(caja->text().toStdString(), c.enCaja);

            // The notices shown.
            QStringList avisos;
            for (const QLabel* etiqueta : Avisos())
                if (etiqueta->isVisible())
                    avisos << etiqueta->text();
            QStringList esperados;
            if (c.aviso.tecla)
                esperados << AvisoEsperado(idioma, c.aviso.regla, c.aviso.tecla, QLatin1Char(c.separador),
                                           c.aviso.maximo);
            EXPECT_EQ(avisos.join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());

            // The figures of the box's page.
            QStringList cifras;
            if (caja == forma->EditDinero) {
                const TIxoStringGrid& grid = forma->IxoStringGridEconomistas->Grid();
                for (int fila = 1; fila <= 5; ++fila) {
                    QStringList celdas;
                    for (int col = 0; col < 4; ++col)
                        celdas << BorrarEspacios(grid.Cells(col, fila));
                    cifras << celdas.join(QLatin1Char('|'));
                }
                cifras << forma->LabelReEco1->text() + QLatin1Char('|') + forma->LabelReEco2->text();
            } else {
                QStringList deseado;
                for (const QLabel* etiqueta : forma->LabelDeseado)
                    deseado << BorrarEspacios(etiqueta->text());
                QStringList obras;
                for (size_t i = 1; i < forma->LabelObras.size(); ++i)
                    obras << BorrarEspacios(forma->LabelObras[i]->text());
                cifras << deseado.join(QLatin1Char('|')) << obras.join(QLatin1Char('|'));
            }
            EXPECT_EQ(cifras.join(QStringLiteral("||")).toStdString(), c.cifras.toStdString());
            const QString fotos = qEnvironmentVariable("DORNAVEL_SHOTS");
            if (!fotos.isEmpty())
                forma->grab().save(fotos + QStringLiteral("/cifras_%1_%2.png")
                                               .arg(QLatin1String(idioma.archivo).left(2))
                                               .arg(&c - casos));
        }
    }
}

// One rule on every calculator page: a box that names a key it refused shows
// no figures on its page, whatever the key and wherever it was typed (after
// the digits, before them, a second minus, a second decimal separator), and
// the figures come back once the notice goes. A share takes one decimal
// separator: a second one, typed as '.' or ',', is refused and named.
//
// Each box starts from a number the program writes (its page shows
// figures), then the keys: '*' selects the whole text, '^' is Home, '<'
// Backspace, '=' types the box's number, any other character is typed. Then what the box reads, the key
// its notice names (none: no notice) and whether its page shows figures.
TEST_F(HerramientasTest, ABoxThatNamesARefusedKeyShowsNoFiguresOnEveryPage)
{
    for (const IdiomaAvisos& idioma : kIdiomasAvisos) {
        SCOPED_TRACE(idioma.idioma);
        carpeta.UsarIdiomaNombrado(idioma.idioma, QLatin1String(idioma.archivo));
        // Not shown: the boxes, their notices and the figures are the same,
        // and no page is painted after each key.
        Abrir();
        // Whether a page shows figures made of its boxes.
        const auto doctores = [&] {
            for (QLabel* resultado : forma->LabelResultado)
                resultado->clear();
            forma->ButtonCalcularActualizaciones->click();
            return !forma->LabelResultado[1]->text().isEmpty();
        };
        const auto portavoces = [&] { return !forma->IxoStringGridEvolucion->Grid().Cells(1, 1).isEmpty(); };
        const auto economistas = [&] { return !forma->IxoStringGridEconomistas->Grid().Cells(1, 1).isEmpty(); };
        const auto socios = [&] { return forma->LabelVariantes[0][4]->text() != QLatin1String("-"); };
        const auto deseado = [&] {
            return forma->LabelDeseado[4]->text() != QLatin1String("-")
                   && forma->LabelObras[7]->text() != QLatin1String("-");
        };
        const auto edad = [&] { return forma->BitBtn1->isEnabled(); };
        const auto edad2 = [&] { return forma->BitBtn3->isEnabled(); };
        // Every number box of the tab: its page, the number the program
        // writes in it, its rule ('n' digits up to `maximo`, 'c' digits of
        // any size, '-' a minus allowed, 'd' decimals up to `maximo`) and its
        // page's figures.
        struct Caja {
            QLineEdit* caja;
            QWidget* pagina;
            const char* numero;
            char regla;
            int maximo;
            std::function<bool()> cifras;
        };
        const std::vector<Caja> cajas = {
            {forma->EditDoctores, forma->TabSheetDoctores, "10", 'n', 255, doctores},
            {forma->EditSemanasLesion, forma->TabSheetDoctores, "3", 'n', 255, doctores},
            {forma->EditEdadJugador, forma->TabSheetDoctores, "17", 'n', 255, doctores},
            {forma->EditActualizacionesSalud, forma->TabSheetDoctores, "0", 'n', 255, doctores},
            {forma->EditActualizacionesDoctores, forma->TabSheetDoctores, "0", 'n', 255, doctores},
            {forma->EditEvolucionInicial, forma->TabSheetPortavoces, "1000", 'c', -1, portavoces},
            {forma->EditDinero, forma->TabSheetEconomistas, "-5000", '-', -1, economistas},
            {forma->EditSocios, forma->TabSheetEstadio, "1000", 'c', -1, socios},
            {forma->EditCapacidad, forma->TabSheetEstadio, "10000", 'n', 2000000, deseado},
            {forma->EditPorcentaje[0], forma->TabSheetEstadio, "60", 'd', 100, deseado},
            {forma->EditPorcentaje[1], forma->TabSheetEstadio, "30", 'd', 100, deseado},
            {forma->EditPorcentaje[2], forma->TabSheetEstadio, "9", 'd', 100, deseado},
            {forma->EditPorcentaje[3], forma->TabSheetEstadio, "1", 'd', 100, deseado},
            {forma->EditAnos, forma->TabSheetEdad, "17", 'n', 99, edad},
            {forma->EditDias, forma->TabSheetEdad, "0", 'n', 112, edad},
            {forma->EditAnos2, forma->TabSheetEdad, "17", 'n', 99, edad2},
            {forma->EditDias2, forma->TabSheetEdad, "0", 'n', 112, edad2},
        };
        struct Camino {
            char separador;
            const char* teclas;
            const char* enCaja; // "=": the number the program wrote
            const char* tecla;  // the key the notice names; none: no notice
            bool cifras;
        };
        struct Caso {
            const Caja* caja;
            Camino camino;
        };
        std::vector<Caso> casos;
        for (const Caja& c : cajas) {
            // A key typed after the number, and before it.
            for (const char separador : {'.', ','}) {
                casos.push_back({&c, {separador, "$", "=", "$", false}});
                casos.push_back({&c, {separador, "^$", "=", "$", false}});
            }
            // The number typed again over the whole text: the notice goes,
            // the figures come back.
            casos.push_back({&c, {'.', "$*=", "=", nullptr, true}});
            casos.push_back({&c, {'.', "^$*=", "=", nullptr, true}});
        }
        const Caja& vip = cajas[12];
        const Caja& terrazas = cajas[9];
        const Caja& dinero = cajas[6];
        const Caja& plazas = cajas[8];
        const Camino otros[] = {
            // A second decimal separator, typed either way, after the first
            // or after the decimals: refused and named; the box reads one.
            {'.', "*2..5", "2.5", ".", false},
            {'.', "*2,,5", "2.5", ",", false},
            {'.', "*2.,5", "2.5", ",", false},
            {'.', "*2.5.", "2.5", ".", false},
            {'.', "*2.5,", "2.5", ",", false},
            {',', "*2,,5", "2,5", ",", false},
            {',', "*2..5", "2,5", ".", false},
            {',', "*2,5.", "2,5", ".", false},
            // Corrected, the 5 rubbed out and typed again: the figures of
            // 2.5.
            {'.', "*2..5<5", "2.5", nullptr, true},
            {',', "*2,,5<5", "2,5", nullptr, true},
        };
        for (const Camino& camino : otros) {
            casos.push_back({&vip, camino});
            casos.push_back({&terrazas, camino});
        }
        // The cash: a second minus after the number; a minus after digits.
        casos.push_back({&dinero, {'.', "-", "=", "-", false}});
        casos.push_back({&dinero, {',', "-", "=", "-", false}});
        casos.push_back({&dinero, {'.', "*5000-", "5000", "-", false}});
        // The places: the decimal separator in a box of whole numbers,
        // "1.500" in English, "1,500" in Spanish.
        casos.push_back({&plazas, {'.', "*1.500", "1500", ".", false}});
        casos.push_back({&plazas, {',', "*1,500", "1500", ",", false}});

        // Every box as the program writes it (changed first, so that it
        // forgets the keys typed into it).
        const auto escribir = [](const Caja& c) {
            c.caja->setText(QStringLiteral("x"));
            c.caja->setText(QLatin1String(c.numero));
        };
        for (const Caja& c : cajas)
            escribir(c);
        for (const Caso& caso : casos) {
            const Caja& c = *caso.caja;
            const Camino& k = caso.camino;
            SCOPED_TRACE("box " + std::to_string(&c - cajas.data()) + " [" + c.numero + "] '" + k.separador
                         + "' " + k.teclas);
            FijarSeparadorDecimal(QLatin1Char(k.separador));
            forma->PageControlHerramientas->setCurrentWidget(c.pagina);
            ASSERT_EQ(AvisosNoNumero(), 0);
            ASSERT_TRUE(c.cifras()) << "no figures from the numbers the program wrote";
            for (const char* t = k.teclas; *t; ++t) {
                if (*t == '*')
                    c.caja->selectAll();
                else if (*t == '^')
                    QTest::keyClick(c.caja, Qt::Key_Home);
                else if (*t == '<')
                    QTest::keyClick(c.caja, Qt::Key_Backspace);
                else if (*t == '=')
                    QTest::keyClicks(c.caja, QLatin1String(c.numero));
                else
                    QTest::keyClicks(c.caja, QString(QLatin1Char(*t)));
            }
            const QString enCaja =
                QLatin1String(k.enCaja) == QLatin1String("=") ? QLatin1String(c.numero) : QLatin1String(k.enCaja);
            EXPECT_EQ(c.caja->text().toStdString(), enCaja.toStdString());

            QStringList avisos;
            for (const QLabel* etiqueta : Avisos())
                if (!etiqueta->isHidden())
                    avisos << etiqueta->text();
            const QString esperado =
                k.tecla ? AvisoEsperado(idioma, c.regla, k.tecla, QLatin1Char(k.separador), c.maximo)
                        : QString();
            EXPECT_EQ(avisos.join(QLatin1Char('\n')).toStdString(), esperado.toStdString());
            EXPECT_EQ(c.cifras(), k.cifras);
            escribir(c);
        }
        delete forma;
        forma = nullptr;
    }
}

// The club's real weeks sum every week into the Total row, also after the
// first download, when one week has members; a week whose spokespersons
// are known before its income costs them all the same (profit = incomes -
// costs). Each week's members and staff are the rows of the download of the
// week before; the incomes are keyed by the week itself, the current week's
// so far from the economy document.
TEST_F(HerramientasTest, SpokespersonsRealWeeksSumEveryWeek)
{
    Ajustes().Temporada = QStringLiteral("09");
    const QByteArray personal = Tabla({{"h", "h", "h", "h", "h", "h", "h", "h", "h"},
                                       {"09-03", "", "", "", "", "1", "", "", ""},
                                       {"", "", "", "", "", "", "", "", ""}});
    const struct {
        const char* caso;
        const char* semana; // the current week
        QByteArray socios;
        QByteArray ingresos;
        const char* ingresoSemana; // the current week's income so far
        // Weeks 2 to 5, columns 1 to 6 (members, change, spokespersons,
        // incomes, costs, profit); weeks 1 and 6 are empty.
        std::array<const char*, 4> filas;
        const char* total;
        const char* media;
    } casos[] = {
        // The first download, in week 3: members and one spokesperson for
        // week 4; income 50 000 in week 2 and 20 000 so far in week 3. Week
        // 4 costs 18 000 and has no income yet: its profit is -18 000.
        // Totals 70 000, 18 000 and 52 000; one week of members: no change.
        {"first download",
         "3",
         Tabla({{"h", "h", "h", "h"}, {"09-03", "", "   1 000", ""}, {"", "", "", ""}}),
         Tabla({{"h", "h", "h", "h", "h", "h", "h"}, {"09-02", "", "50 000", "", "", "", ""},
                {"", "", "", "", "", "", ""}}),
         "20000",
         {"|||50 000||50 000", "|||20 000||20 000", "1 000||1||18 000|-18 000", "|||||"},
         "|0||70 000|18 000|52 000",
         ""},
        // The second, in week 4: week 5 has 1 030 members and keeps its one
        // spokesperson; week 3's income is recorded (52 000), week 4 has
        // 21 000 so far. Profits 50 000, 52 000, 3 000 and -18 000; totals
        // 123 000, 36 000 and 87 000; 30 more members in one week.
        {"second download",
         "4",
         Tabla({{"h", "h", "h", "h"}, {"09-03", "", "   1 000", ""}, {"09-04", "", "   1 030", ""},
                {"", "", "", ""}}),
         Tabla({{"h", "h", "h", "h", "h", "h", "h"}, {"09-02", "", "50 000", "", "", "", ""},
                {"09-03", "", "52 000", "", "", "", ""}, {"", "", "", "", "", "", ""}}),
         "21000",
         {"|||50 000||50 000", "|||52 000||52 000", "1 000||1|21 000|18 000|3 000", "1 030|+30|1||18 000|-18 000"},
         "|+30||123 000|36 000|87 000",
         "30 / 1 = 30.0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Ajustes().Semana = QLatin1String(c.semana);
        carpeta.Escribir(QStringLiteral("data/ClubSupporters.dat"), c.socios);
        carpeta.Escribir(QStringLiteral("data/ClubStaff.dat"), personal);
        carpeta.Escribir(QStringLiteral("data/EconomyIncomes.dat"), c.ingresos);
        carpeta.Escribir(QStringLiteral("data/Xml/economy.xml"),
                         "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Team><IncomeSponsors>"
                             + QByteArray(c.ingresoSemana) + "</IncomeSponsors></Team></HattrickData>");
        Abrir();
        const TIxoStringGrid& real = forma->IxoStringGridEvolucionReal->Grid();
        const auto fila = [&](int n) {
            QStringList celdas;
            for (int col = 1; col < 7; ++col)
                celdas << real.Cells(col, n).trimmed();
            return celdas.join(QLatin1Char('|')).toStdString();
        };
        for (int semana = 1; semana <= 6; ++semana)
            EXPECT_EQ(fila(semana), semana == 1 || semana == 6 ? "|||||" : c.filas[size_t(semana - 2)])
                << "week " << semana;
        EXPECT_EQ(fila(17), c.total);
        EXPECT_EQ(forma->Label40->text(), QLatin1String(c.media));
    }
}

// Three keys refused in a row make a box's longest notice. At the room the
// main window gives the tab at its default size, in English and Spanish,
// every notice of the tab's number boxes shows whole inside its page, beside
// its box, and covers no other control the page shows: no caption, box,
// button, table or frame but those that hold the box.
TEST_F(HerramientasTest, ANoticeOfThreeRefusedKeysKeepsToItsPagesFreeRoom)
{
    for (const IdiomaAvisos& idioma : kIdiomasAvisos) {
        SCOPED_TRACE(idioma.idioma);
        AbrirMostrada(idioma);
        const std::pair<QLineEdit*, QWidget*> cajas[] = {
            {forma->EditDoctores, forma->TabSheetDoctores},
            {forma->EditSemanasLesion, forma->TabSheetDoctores},
            {forma->EditActualizacionesSalud, forma->TabSheetDoctores},
            {forma->EditActualizacionesDoctores, forma->TabSheetDoctores},
            {forma->EditEdadJugador, forma->TabSheetDoctores},
            {forma->EditEvolucionInicial, forma->TabSheetPortavoces},
            {forma->EditDinero, forma->TabSheetEconomistas},
            {forma->EditSocios, forma->TabSheetEstadio},
            {forma->EditCapacidad, forma->TabSheetEstadio},
            {forma->EditPorcentaje[0], forma->TabSheetEstadio},
            {forma->EditPorcentaje[1], forma->TabSheetEstadio},
            {forma->EditPorcentaje[2], forma->TabSheetEstadio},
            {forma->EditPorcentaje[3], forma->TabSheetEstadio},
            {forma->EditAnos, forma->TabSheetEdad},
            {forma->EditDias, forma->TabSheetEdad},
            {forma->EditAnos2, forma->TabSheetEdad},
            {forma->EditDias2, forma->TabSheetEdad},
        };
        const QString fotos = qEnvironmentVariable("DORNAVEL_SHOTS");
        for (size_t i = 0; i < std::size(cajas); ++i) {
            QLineEdit* const caja = cajas[i].first;
            QWidget* const pagina = cajas[i].second;
            SCOPED_TRACE("box " + std::to_string(i));
            forma->PageControlHerramientas->setCurrentWidget(pagina);
            caja->setText(QStringLiteral("1"));
            caja->setText(QStringLiteral("12"));
            QApplication::processEvents();
            ASSERT_EQ(AvisosNoNumero(), 0);
            caja->setFocus();
            caja->end(false);
            QTest::keyClicks(caja, QStringLiteral("WM@"));
            QApplication::processEvents();
            ASSERT_EQ(caja->text(), QStringLiteral("12"));
            const QLabel* aviso = nullptr;
            for (const QLabel* etiqueta : Avisos())
                if (etiqueta->isVisible())
                    aviso = etiqueta;
            ASSERT_NE(aviso, nullptr);
            ASSERT_EQ(AvisosNoNumero(), 1);
            EXPECT_TRUE(aviso->text().contains(QStringLiteral("'W', 'M', '@'"))) << aviso->text().toStdString();
            if (!fotos.isEmpty())
                forma->grab().save(fotos + QStringLiteral("/tres_%1_%2.png")
                                               .arg(QLatin1String(idioma.archivo).left(2))
                                               .arg(i));
            const auto enForma = [&](const QWidget* w) { return QRect(w->mapTo(forma, QPoint(0, 0)), w->size()); };
            const QRect ra = enForma(aviso);
            const QRect rc = enForma(caja);
            // Whole, inside the page and the frames that hold the box.
            EXPECT_TRUE(enForma(pagina).contains(ra)) << aviso->text().toStdString();
            for (const QWidget* w = caja->parentWidget(); w != pagina; w = w->parentWidget())
                EXPECT_TRUE(!qobject_cast<const QGroupBox*>(w) || enForma(w).contains(ra)) << aviso->text().toStdString();
            EXPECT_LE(aviso->minimumSizeHint().width(), ra.width());
            EXPECT_GE(ra.height(), aviso->hasHeightForWidth() ? aviso->heightForWidth(ra.width())
                                                              : aviso->minimumSizeHint().height());
            // Beside the box: right of it, or over or under it, a few pixels
            // away.
            const int dx = std::max({0, ra.left() - rc.right(), rc.left() - ra.right()});
            const int dy = std::max({0, ra.top() - rc.bottom(), rc.top() - ra.bottom()});
            EXPECT_LE(dx, 24) << aviso->text().toStdString();
            EXPECT_LE(dy, 8) << aviso->text().toStdString();
            // Over nothing else the page shows.
            for (const QWidget* w : pagina->findChildren<QWidget*>()) {
                if (!w->isVisible() || w == aviso || w->objectName() == QLatin1String("AvisoNumero")
                    || (w != caja && w->isAncestorOf(caja)) || w->metaObject() == &QWidget::staticMetaObject)
                    continue;
                const QLabel* rotulo = qobject_cast<const QLabel*>(w);
                EXPECT_FALSE(enForma(w).intersects(ra))
                    << aviso->text().toStdString() << " over " << w->metaObject()->className() << " "
                    << (rotulo ? rotulo->text().toStdString() : w->objectName().toStdString());
            }
            caja->setText(QStringLiteral("1"));
        }
        delete forma;
        forma = nullptr;
    }
}
