// The news pages of the Connection tab after the demo club's two downloads
// (weeks N and N+1 from the stand-in), with the shipped English texts and
// every delay at zero: the players' changes listed, paused, resumed,
// summarised, coloured and saved; the promoted youngster's card revealed in
// its order; the club's news; the youth players' news with its maximum and
// unlock lines; and the transfer histories of the players who left.

#include "ApoyoConexion.h"
#include "support/PruebaStandIn.h"

#include "connection/NavegadorWeb.h"
#include "connection/UConexion.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "league/ULiga.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "gui/GridView.h"
#include "gui/ListadoTemporizado.h"
#include "foundation/UDataModule1.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "squad/UEquipo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

// Readable texts come from the connection tests' support header.
void PrintTo(const QColor& color, std::ostream* os)
{
    *os << color.name().toStdString();
}
void PrintTo(const QStringList& lista, std::ostream* os)
{
    *os << '[' << lista.join(QLatin1Char('|')).toStdString() << ']';
}

namespace {

using conexion::LeerBytes;

const QByteArray kAjustes = "[Opciones]\r\nLanguage=English\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\n"
                            "YouthTeamID=900301\r\nYouthTeam=Cantera Demo\r\nPais=Espa\xc3\xb1" "a\r\nFactorMoneda=10\r\n"
                            "ArenaID=900201\r\n[Conexion]\r\nCheckBoxEconomia=-1\r\nCheckBoxExJugadores=-1\r\n"
                            "CheckBoxEstadio=-1\r\nCheckBoxJuvenilesJugadores=-1\r\n[Canteranos]\r\nDelay1=1\r\nDelay2=1\r\n";

class NavegadorNulo : public TNavegadorWeb {
public:
    using TNavegadorWeb::TNavegadorWeb;
    void Navegar(const QString&) override {}
    bool TextoHtml(QStringList& lineas) override
    {
        lineas.clear();
        return true;
    }
    QString Direccion() const override { return QString(); }
};

class Ejecucion {
public:
    Ejecucion()
    {
        TFTablas::ReiniciarFallosTablas();
        DataModule1 = new TDataModule1();
        FOptions = new TFOptions();
        FConexion = new TFConexion();
        FEquipo = new TFEquipo();
        FLiga = new TFLiga();
        FTablas = new TFTablas();
    }
    ~Ejecucion()
    {
        for (QObject** f : {reinterpret_cast<QObject**>(&FTablas), reinterpret_cast<QObject**>(&FLiga),
                            reinterpret_cast<QObject**>(&FEquipo), reinterpret_cast<QObject**>(&FConexion),
                            reinterpret_cast<QObject**>(&FOptions), reinterpret_cast<QObject**>(&DataModule1)}) {
            delete *f;
            *f = nullptr;
        }
    }
    Ejecucion(const Ejecucion&) = delete;
    Ejecucion& operator=(const Ejecucion&) = delete;
};

// Turns the event loop until the condition holds (at most 20 s).
template <typename Condicion>
bool Hasta(Condicion condicion)
{
    const QDeadlineTimer limite(20000);
    while (!condicion() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condicion();
}

bool PaginaVisible(QWidget* pagina)
{
    return FConexion->PageControlNovedades->isTabVisible(FConexion->PageControlNovedades->indexOf(pagina));
}

// The rows of a grid from row 1 to the one before the last, as lists.
QList<QStringList> Filas(const TIxoStringGrid& grid, bool sinBlancos = false)
{
    QList<QStringList> filas;
    for (int r = 1; r <= grid.RowCount() - 2; ++r) {
        QStringList fila;
        for (int c = 0; c < grid.ColCount(); ++c)
            fila << (sinBlancos ? BorrarEspacios(grid.Cells(c, r)) : grid.Cells(c, r));
        filas << fila;
    }
    return filas;
}

class NoticiasTest : public conexion::PruebaStandIn {
protected:
    void SetUp() override
    {
        if (!standIn_->Disponible())
            GTEST_SKIP() << "the stand-in needs python3 and openssl";
        FactorDemora = 0.0;
        // A new start of the program: no figures of an earlier download.
        DatosClubAnteriores = TDatosClubAnteriores();
        MoralEquipo.clear();
        ConfianzaEquipo.clear();
        AnimoAficionados.clear();
        InstalarServicioMensajes(&mensajes);
        EstablecerFabricaNavegador([](QWidget* padre) { return new NavegadorNulo(padre); });
        EsPrimeraEjecucion = false;
        carpeta.CopiarDatosPristinos();
        QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml/900301")));
        carpeta.Escribir(QStringLiteral("language/English.lng"),
                         LeerBytes(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/English.lng")));
        standIn_->Configurar(carpeta, conexion::kConsumerSecret, kAjustes);
    }
    void TearDown() override
    {
        ejecucion_.reset();
        FactorDemora = 1.0;
        EstablecerFabricaNavegador(nullptr);
        PruebaStandIn::TearDown();
    }

    // One run of the program downloading the club in that week; the academy's
    // document of the week is fetched into the youth team's folder the way
    // the youth players step leaves it.
    void Descargar(int semana, bool transferencias = false)
    {
        ejecucion_.reset();
        RelojEnSemana(semana);
        carpeta.Reabrir();
        ejecucion_ = std::make_unique<Ejecucion>();
        ServirSemana(semana);
        ASSERT_TRUE(conexion::Autorizar());
        FConexion->CheckBoxTransferencias->setChecked(transferencias);
        FConexion->BitBtnConexionClick();
        ASSERT_EQ(DescargarFicheroXML(Peticion::YouthPlayerList + QStringLiteral("900301"), Juveniles()),
                  QStringLiteral("OK"));
    }
    QString Juveniles(const QString& nombre = QStringLiteral("playersYouth.xml")) const
    {
        return carpeta.Archivo(QStringLiteral("data/Xml/900301/") + nombre);
    }
    void DosDescargas(bool transferencias = false)
    {
        Descargar(1);
        // The first download was a week before the second: the youngster it
        // found home-grown was promoted in the previous week.
        TIxoStringGrid canteranos(23, 1, 0, 1);
        canteranos.Encryption = false;
        canteranos.CargarDimensionado(carpeta.Archivo(QStringLiteral("data/YouthSquad.dat")));
        for (int r = 1; r < canteranos.RowCount(); ++r)
            if (!canteranos.Cells(5, r).isEmpty())
                canteranos.SetCells(5, r, SemanaAnterior(canteranos.Cells(5, r)));
        carpeta.Escribir(QStringLiteral("data/YouthSquad.dat"), canteranos.ContenidoArchivo());
        QFile::remove(Juveniles(QStringLiteral("playersYouthOld.xml")));
        QFile::copy(Juveniles(), Juveniles(QStringLiteral("playersYouthOld.xml")));
        Descargar(2, transferencias);
    }

    std::unique_ptr<Ejecucion> ejecucion_;
};

TEST_F(NoticiasTest, CambiosDeLosJugadoresPausaCierreResumenColoresYGuardado)
{
    DosDescargas();
    TFConexion& c = *FConexion;
    ASSERT_TRUE(PaginaVisible(c.TabSheetJugadores));
    ASSERT_EQ(c.ButtonPausa->text(), QStringLiteral("Begin"));
    EXPECT_FALSE(c.ButtonGuardar->isEnabled());
    const TIxoStringGrid& listado = c.IxoStringGridMostrarSubidas->Grid();

    // Paused at once, the listing holds after its first cell; closing the
    // page ends it.
    c.ButtonPausa->click();
    c.ButtonPausa->click();
    EXPECT_EQ(c.ButtonPausa->text(), QStringLiteral("Resume"));
    ASSERT_TRUE(Hasta([&c] { return c.ListadoSubidas->Retenido(); }));
    EXPECT_FALSE(listado.Cells(0, 1).isEmpty());
    EXPECT_EQ(listado.Cells(1, 1), QString());
    c.ButtonCerrar->click();
    EXPECT_FALSE(c.ListadoSubidas->EnCurso());
    EXPECT_FALSE(PaginaVisible(c.TabSheetJugadores));
    // The club's page is still there, so the sheet stays.
    EXPECT_TRUE(c.PageControlConexion->isTabVisible(TFConexion::PaginaNovedades));

    // Shown again, it starts over; paused and resumed, it runs to its end.
    c.MostrarPanelSubidas();
    EXPECT_EQ(listado.RowCount(), 2);
    c.ButtonPausa->click();
    c.ButtonPausa->click();
    ASSERT_TRUE(Hasta([&c] { return c.ListadoSubidas->Retenido(); }));
    c.ButtonPausa->click();
    EXPECT_EQ(c.ButtonPausa->text(), QStringLiteral("Pause"));
    ASSERT_TRUE(Hasta([&c] { return !c.ButtonPausa->isEnabled(); }));
    EXPECT_TRUE(c.ButtonGuardar->isEnabled());

    // A skill's line is named by the players table's title of its column,
    // or by the skill's name while the table has no titles.
    const TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
    const auto titulo = [&jugadores](int col, const char* nombre) {
        return jugadores.Cells(col, 0).trimmed().isEmpty() ? QString::fromUtf8(nombre) : jugadores.Cells(col, 0);
    };
    const QString forma = titulo(16, "Form");
    const QString porteria = titulo(22, "Keeper");
    const QString jugadas = titulo(19, "Playmaking");
    // One row per change, the player's TSI on each of his skill rows.
    const QList<QStringList> esperadas = {
        {"500000001", "ÁlvaroPortero", "4630+420", BorrarEspacios(forma), "7+1"},
        {"500000001", "ÁlvaroPortero", "4630+420", BorrarEspacios(porteria), "12+1"},
        {"500000001", "ÁlvaroPortero", "1040+60", "Salary", ""},
        {"500000002", "BrunoZaguero", "3550", BorrarEspacios(forma), "5-2"},
        {"500000004", "DiegoMedio", "6550+470", BorrarEspacios(jugadas), "13+1"},
        {"500000006", "FermínGoleador", "1012300-8200", "", ""},
    };
    const QList<QStringList> filas = Filas(listado, true);
    EXPECT_EQ(filas.size(), esperadas.size());
    for (const QStringList& e : esperadas)
        EXPECT_TRUE(filas.contains(e)) << e.join(QLatin1Char('|')).toStdString();

    // Summaries: TSI +420 +470 -8200, salary +60; form +1 and -2, keeper
    // and playmaking +1.
    EXPECT_EQ(Filas(c.IxoStringGridResumenSubidas->Grid(), true),
              (QList<QStringList>{{"TSI", "-7310"}, {"Salary", "+60"}, {BorrarEspacios(forma), "-1"},
                                  {BorrarEspacios(porteria), "+1"}, {BorrarEspacios(jugadas), "+1"}}));
    EXPECT_EQ(Filas(c.IxoStringGridResumen1->Grid(), true),
              (QList<QStringList>{{"TSI", "2", "+890"}, {"Salary", "1", "+60"}, {BorrarEspacios(forma), "1", "+"},
                                  {BorrarEspacios(porteria), "1", "+"}, {BorrarEspacios(jugadas), "1", "+"}}));
    // The falls list only what fell: no salary line without a fall, no
    // skill with nothing down.
    EXPECT_EQ(Filas(c.IxoStringGridResumen2->Grid(), true),
              (QList<QStringList>{{"TSI", "1", "-8200"}, {BorrarEspacios(forma), "-2", "-"}}));

    // Colours: a rise light green, a fall light red, on the listing and on
    // every cell of a summary line.
    c.PageControlConexion->setCurrentIndex(TFConexion::PaginaNovedades);
    c.PageControlNovedades->setCurrentWidget(c.TabSheetJugadores);
    c.resize(1400, 900);
    c.show();
    const auto color = [](TIxoStringGridView* vista, int col, int fila) {
        // The columns follow the font: the cell is brought into view first.
        vista->scrollTo(vista->model()->index(fila, col));
        QCoreApplication::processEvents();
        const QImage imagen = vista->grab().toImage();
        const QRect celda = vista->CellRect(col, fila);
        return imagen.pixelColor(celda.bottomLeft() + QPoint(3, -3));
    };
    const QColor verde(221, 255, 221);
    const QColor rojo(255, 221, 221);
    for (int r = 1; r <= listado.RowCount() - 2; ++r) {
        const QString cambio = listado.Cells(4, r);
        if (cambio.isEmpty())
            continue;
        EXPECT_EQ(color(c.IxoStringGridMostrarSubidas, 4, r), cambio.contains(QLatin1Char('+')) ? verde : rojo)
            << cambio.toStdString();
    }
    EXPECT_EQ(color(c.IxoStringGridResumenSubidas, 0, 1), rojo);  // TSI -7310
    EXPECT_EQ(color(c.IxoStringGridResumenSubidas, 0, 2), verde); // salary +60
    EXPECT_EQ(color(c.IxoStringGridResumen1, 0, 3), verde);       // form: a lone "+"
    EXPECT_EQ(color(c.IxoStringGridResumen2, 1, 2), rojo);        // form: -2
    c.hide();

    // The record of the last training: four tables and the date.
    mensajes.textos.clear();
    c.ButtonGuardar->click();
    EXPECT_EQ(mensajes.textos, QStringList{"Done."});
    const struct {
        const char* archivo;
        int columnas;
        const TIxoStringGrid& grid;
    } tablas[] = {{"data/ChangesUp.dat", 5, listado},
                  {"data/ChangesUpSummary.dat", 2, c.IxoStringGridResumenSubidas->Grid()},
                  {"data/ChangesUpSummary1.dat", 3, c.IxoStringGridResumen1->Grid()},
                  {"data/ChangesUpSummary2.dat", 3, c.IxoStringGridResumen2->Grid()}};
    for (const auto& t : tablas) {
        TIxoStringGrid leida(t.columnas, 1, 0, 1);
        leida.Encryption = false;
        leida.CargarDimensionado(carpeta.Archivo(QLatin1String(t.archivo)));
        EXPECT_EQ(leida.RowCount(), t.grid.RowCount()) << t.archivo;
        EXPECT_EQ(Filas(leida), Filas(t.grid)) << t.archivo;
    }
    EXPECT_EQ(IniFile(carpeta.Archivo(QStringLiteral("Dornavel.ini")))
                  .ReadString(QStringLiteral("Equipo"), QStringLiteral("FechaEntreno"), QString()),
              FOptions->LabelFecha->text() + QStringLiteral("      ") + FOptions->LabelTemporada->text()
                  + QLatin1Char('-') + FOptions->LabelSemana->text());

    // The Team tab's Changes > Last training shows the record at once, and
    // again after a restart of the program.
    const QString fecha = FOptions->LabelFecha->text();
    for (int vez = 0; vez < 2; ++vez) {
        const std::pair<TIxoStringGridView*, TIxoStringGridView*> pares[] = {
            {FEquipo->IxoStringGridMostrarSubidas, c.IxoStringGridMostrarSubidas},
            {FEquipo->IxoStringGridResumenSubidas, c.IxoStringGridResumenSubidas},
            {FEquipo->IxoStringGridResumen1, c.IxoStringGridResumen1},
            {FEquipo->IxoStringGridResumen2, c.IxoStringGridResumen2}};
        for (const auto& [equipo, conexion] : pares) {
            EXPECT_GT(equipo->Grid().RowCount(), 2) << vez;
            EXPECT_EQ(Filas(equipo->Grid()), Filas(conexion->Grid())) << vez;
        }
        EXPECT_EQ(FEquipo->IxoStringGridMostrarSubidas->Grid().Cells(4, 0), QStringLiteral("Changes"));
        EXPECT_TRUE(FEquipo->LabelFechaEntrenoGuardado->text().startsWith(fecha)) << vez;
        if (vez == 0) {
            delete FEquipo;
            FEquipo = nullptr;
            FEquipo = new TFEquipo();
        }
    }
}

TEST_F(NoticiasTest, TarjetaDelCanteranoEnSuOrden)
{
    DosDescargas();
    TFConexion& c = *FConexion;
    ASSERT_TRUE(PaginaVisible(c.TabSheetCanterano));
    ASSERT_EQ(c.ButtonPausaCanterano->text(), QStringLiteral("Let's go!"));
    EXPECT_EQ(c.TrackBar1->value(), 1);
    EXPECT_EQ(c.TrackBar2->value(), 1);

    // Paused at every wait, the card shows one more thing each time; the
    // order of the skills: set pieces, stamina, keeper (below 3), passing,
    // then the field skills, the best last: playmaking 4, defending 3,
    // winger 4 and scoring 7.
    const std::pair<QLabel*, const char*> habilidades[] = {
        {c.LabelCBalonParado, "set pieces"}, {c.LabelCCondicion, "stamina"}, {c.LabelCPorteria, "keeper"},
        {c.LabelCPases, "passing"},          {c.LabelCJugadas, "playmaking"}, {c.LabelCDefensa, "defending"},
        {c.LabelCLateral, "winger"},         {c.LabelCAnotacion, "scoring"}};
    QStringList orden;
    c.ButtonPausaCanterano->click();
    EXPECT_TRUE(c.Label7->isHidden());
    EXPECT_FALSE(c.ButtonCerrarCanterano->isEnabled());
    EXPECT_FALSE(c.TrackBar1->isEnabled());
    int pausas = 0;
    while (c.ListadoCanterano->EnCurso() && pausas < 100) {
        c.ButtonPausaCanterano->click();
        ASSERT_EQ(c.ButtonPausaCanterano->text(), QStringLiteral("Resume"));
        ASSERT_TRUE(Hasta([&c] { return c.ListadoCanterano->Retenido() || !c.ListadoCanterano->EnCurso(); }));
        for (const auto& [etiqueta, nombre] : habilidades)
            if (!etiqueta->text().isEmpty() && !orden.contains(QLatin1String(nombre)))
                orden << QLatin1String(nombre);
        c.ButtonPausaCanterano->click();
        ++pausas;
    }
    EXPECT_EQ(orden, (QStringList{"set pieces", "stamina", "keeper", "passing", "playmaking", "defending", "winger",
                                  "scoring"}));
    EXPECT_EQ(c.LabelCNombre->text(), QStringLiteral("Iker Juvenil"));
    EXPECT_EQ(c.LabelCPlayerID->text(), QStringLiteral("500000009"));
    EXPECT_EQ(c.LabelCNacionalidad->text(), NombrePais(35));
    EXPECT_EQ(c.LabelCAnotacion->text(), QStringLiteral("solid"));
    EXPECT_EQ(c.LabelCPorteria->text(), QStringLiteral("disastrous"));
    EXPECT_EQ(c.LabelCExperiencia->text(), QStringLiteral("disastrous"));
    EXPECT_EQ(c.LabelCCaracter->text(), QStringLiteral("popular guy"));
    EXPECT_EQ(BorrarEspacios(c.LabelCTSI->text()), QStringLiteral("780"));
    EXPECT_EQ(BorrarEspacios(c.LabelCSalario->text()), QStringLiteral("250"));
    EXPECT_FALSE(c.LabelCEdad->text().isEmpty());
    // Scoring 7 is green, keeper 1 navy.
    EXPECT_EQ(c.LabelCAnotacion->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(c.LabelCPorteria->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // A twelve-letter name gets no comment; a popular guy gets one of his
    // two; no clown without leadership 7.
    EXPECT_TRUE(c.LabelDNombre->isHidden());
    EXPECT_TRUE(c.LabelDCaracter->text() == QStringLiteral("The fans' favourite already.")
                || c.LabelDCaracter->text() == QStringLiteral("The dressing room's soul."))
        << c.LabelDCaracter->text().toStdString();
    EXPECT_TRUE(c.LabelDClown->isHidden());
    // The end: the card runs once; the sliders and the close button are back.
    EXPECT_FALSE(c.ButtonPausaCanterano->isEnabled());
    EXPECT_TRUE(c.ButtonCerrarCanterano->isEnabled());
    EXPECT_TRUE(c.TrackBar2->isEnabled());
    c.TrackBar1->setValue(7);
    EXPECT_EQ(IniFile(carpeta.Archivo(QStringLiteral("Dornavel.ini")))
                  .ReadString(QStringLiteral("Canteranos"), QStringLiteral("Delay1"), QString()),
              QStringLiteral("7"));
    c.ButtonCerrarCanterano->click();
    EXPECT_FALSE(PaginaVisible(c.TabSheetCanterano));
}

TEST_F(NoticiasTest, NovedadesDelClubPrimeraYSegundaDescarga)
{
    const auto grupo = [](int g) { return FConexion->GruposNovedadesClub[size_t(g)]; };
    const auto fila = [](int g, int f) { return FConexion->FilasNovedadesClub[size_t(g)][size_t(f)]; };

    // A first download: no previous documents, so every group whose values
    // the new documents hold shows, the trainer's too, and the spirit is
    // read. The demo club's document has the game's newer staff layout:
    // the staff and the assistants come from its levels.
    Descargar(1);
    ASSERT_TRUE(PaginaVisible(FConexion->TabSheetClub));
    for (int g : {TFConexion::GrupoEntrenador, TFConexion::GrupoTacticas, TFConexion::GrupoClub,
                  TFConexion::GrupoCantera, TFConexion::GrupoEstadio, TFConexion::GrupoEmpleados})
        EXPECT_FALSE(grupo(g)->isHidden()) << g;
    // Assistant trainers 2; psychologist 1, spokesperson 1, no
    // physiotherapists in the new layout, medic 2.
    EXPECT_EQ(fila(TFConexion::GrupoEntrenador, 6).nuevo->text(), QStringLiteral("2"));
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(fila(TFConexion::GrupoEmpleados, f).nuevo->text(), QString(QLatin1Char("1102"[f]))) << f;
    EXPECT_EQ(fila(TFConexion::GrupoEntrenador, 2).nuevo->text(), QStringLiteral("Tomás Entrenador"));
    EXPECT_EQ(fila(TFConexion::GrupoEntrenador, 5).anterior->text(), QString());
    EXPECT_EQ(fila(TFConexion::GrupoClub, 0).nuevo->text(), QStringLiteral("content (6)"));
    EXPECT_EQ(fila(TFConexion::GrupoTacticas, 0).nuevo->text(), QStringLiteral("solid"));

    Descargar(2);
    TFConexion& c = *FConexion;
    ASSERT_TRUE(PaginaVisible(c.TabSheetClub));
    // Same trainer, staff, academy and arena: those groups stay hidden.
    for (int g : {TFConexion::GrupoEntrenador, TFConexion::GrupoCantera, TFConexion::GrupoEmpleados,
                  TFConexion::GrupoEstadio})
        EXPECT_TRUE(grupo(g)->isHidden()) << g;
    // Only 4-4-2 changed: every previous level, one new one.
    ASSERT_FALSE(grupo(TFConexion::GrupoTacticas)->isHidden());
    EXPECT_EQ(fila(TFConexion::GrupoTacticas, 0).anterior->text(), QStringLiteral("solid"));
    EXPECT_EQ(fila(TFConexion::GrupoTacticas, 0).nuevo->text(), QStringLiteral("excellent"));
    EXPECT_EQ(fila(TFConexion::GrupoTacticas, 1).nuevo->text(), QString());
    EXPECT_FALSE(fila(TFConexion::GrupoTacticas, 1).anterior->text().isEmpty());
    ASSERT_FALSE(grupo(TFConexion::GrupoClub)->isHidden());
    const QStringList anteriores = {"content (6)", "strong (5)", "812", "content (6)", "content (5)"};
    const QStringList nuevos = {"satisfied (7)", "", "830", "satisfied (7)", "satisfied (6)"};
    for (int f = 0; f < 5; ++f) {
        EXPECT_EQ(fila(TFConexion::GrupoClub, f).anterior->text(), anteriores[f]) << f;
        EXPECT_EQ(fila(TFConexion::GrupoClub, f).nuevo->text(), nuevos[f]) << f;
    }
    // Injuries before and after (the sold youngster keeps his default), and
    // Fermín's first card.
    ASSERT_FALSE(c.IxoStringGridLesiones->isHidden());
    QList<QStringList> lesiones;
    for (const QStringList& f : Filas(c.IxoStringGridLesiones->Grid(), true))
        lesiones << QStringList{f[0], f[3], f[5]};
    std::sort(lesiones.begin(), lesiones.end());
    EXPECT_EQ(lesiones, (QList<QStringList>{{"500000003", "0", "-1"},
                                            {"500000004", "-1", "3"},
                                            {"500000006", "2", "1"},
                                            {"500000007", "0", "-1"}}));
    ASSERT_FALSE(c.IxoStringGridTarjetas->isHidden());
    EXPECT_EQ(Filas(c.IxoStringGridTarjetas->Grid(), true),
              (QList<QStringList>{{"500000006", "FermínGoleador", "", "0", "", "1"}}));

    // Closing the last page hides the sheet.
    c.ButtonCerrarClub->click();
    EXPECT_FALSE(PaginaVisible(c.TabSheetClub));
    EXPECT_TRUE(c.PageControlConexion->isTabVisible(TFConexion::PaginaNovedades));
    c.ButtonCerrar->click();
    c.ButtonCerrarCanterano->click();
    // The youth players' news of the same download is the last page.
    if (PaginaVisible(c.TabSheetJugadoresJuveniles)) {
        EXPECT_TRUE(c.PageControlConexion->isTabVisible(TFConexion::PaginaNovedades));
        c.ButtonCerrarJugadoresJuveniles->click();
    }
    EXPECT_FALSE(c.PageControlConexion->isTabVisible(TFConexion::PaginaNovedades));
}

TEST_F(NoticiasTest, NovedadesDeJuvenilesYTraspasosDeLosQueSeFueron)
{
    DosDescargas(true);
    TFConexion& c = *FConexion;
    c.NovedadesJugadoresJuveniles(Juveniles(), Juveniles(QStringLiteral("playersYouthOld.xml")));
    ASSERT_TRUE(PaginaVisible(c.TabSheetJugadoresJuveniles));
    c.ButtonPausaJugadoresJuveniles->click();
    EXPECT_FALSE(c.ButtonPausaJugadoresJuveniles->isEnabled());
    ASSERT_TRUE(Hasta([&c] { return !c.ListadoJuveniles->EnCurso(); }));
    // Levels by name, ids as digits, the maximum and unlock marks as such.
    EXPECT_EQ(Filas(c.IxoStringGridMostrarSubidasJuveniles->Grid()),
              (QList<QStringList>{
                  {"800000001", "Mikel Promesa", "Defense", "", "poor", "weak", "", ""},
                  {"800000001", "Mikel Promesa", "Playmaking", "MAX", "", "", "", "inadequate"},
                  {"800000001", "Mikel Promesa", "Winger", "", "", "UNLOCK", "", ""},
                  {"800000001", "Mikel Promesa", "Passing", "", "", "", "", "passable"},
                  {"800000002", "Nico Nuevo", "Keeper", "", "", "wretched", "", ""},
                  {"800000002", "Nico Nuevo", "Keeper", "", "", "", "", "weak"},
              }));
    c.ButtonCerrarJugadoresJuveniles->click();
    EXPECT_FALSE(PaginaVisible(c.TabSheetJugadoresJuveniles));

    // The transfers document: the two former players of the week (one
    // without a shirt number), their histories, the priceless transfer
    // kept and the older one after it not lost.
    XmlDocument documento;
    documento.LoadFromFile(carpeta.Archivo(QStringLiteral("data/Xml/transfersLong.xml")));
    const XmlNode raiz = documento.DocumentElement();
    EXPECT_EQ(raiz.Child(QStringLiteral("FileName")).Text(), QStringLiteral("transfersLong.dnv"));
    EXPECT_EQ(raiz.Child(QStringLiteral("ActionType")).Text(), QStringLiteral("create"));
    const XmlNode equipo = raiz.Child(QStringLiteral("Team"));
    EXPECT_EQ(equipo.Child(QStringLiteral("TeamID")).Text(), QStringLiteral("900101"));
    const XmlNode lista = equipo.Child(QStringLiteral("PlayerList"));
    ASSERT_EQ(lista.ChildCount(), 2);
    const XmlNode julen = lista.Child(0);
    EXPECT_EQ(julen.Attribute(QStringLiteral("Index")), QStringLiteral("0"));
    EXPECT_EQ(julen.Child(QStringLiteral("PlayerID")).Text(), QStringLiteral("500000010"));
    EXPECT_EQ(julen.Child(QStringLiteral("PlayerNumber")).Text(), QStringLiteral("100"));
    const XmlNode traspasos = julen.Child(QStringLiteral("Transfers"));
    ASSERT_EQ(traspasos.ChildCount(), 3);
    const struct {
        const char* indice;
        const char* id;
        const char* precio;
        const char* comprador;
    } esperados[] = {{"0", "5000000102", "100000", "900181"},
                     {"1", "5000000101", "", "900101"},
                     {"2", "5000000100", "25000", "900180"}};
    for (int i = 0; i < 3; ++i) {
        const XmlNode t = traspasos.Child(i);
        EXPECT_EQ(t.Attribute(QStringLiteral("Index")), QLatin1String(esperados[i].indice));
        EXPECT_EQ(t.Child(QStringLiteral("TransferID")).Text(), QLatin1String(esperados[i].id));
        EXPECT_EQ(BorrarEspacios(t.Child(QStringLiteral("Price")).Text()), QLatin1String(esperados[i].precio));
        EXPECT_EQ(t.Child(QStringLiteral("Buyer")).Child(QStringLiteral("BuyerTeamID")).Text(),
                  QLatin1String(esperados[i].comprador));
    }
    const XmlNode gael = lista.Child(1);
    EXPECT_EQ(gael.Child(QStringLiteral("PlayerNumber")).Text(), QStringLiteral("18"));
    EXPECT_EQ(BorrarEspacios(gael.Child(QStringLiteral("Transfers")).Child(0).Child(QStringLiteral("Price")).Text()),
              QStringLiteral("45500"));
}

TEST_F(NoticiasTest, TraspasosDeVendidosYHistoriasQueNoLleganConservanLoAnterior)
{
    Descargar(2);
    TFConexion& c = *FConexion;
    // Two players bought and later sold, on the second and third data rows
    // of the sales table, after a home-grown one sold (nothing paid for him).
    TIxoStringGrid& ventas = FEquipo->IxoStringGridVentas->Grid();
    ASSERT_EQ(ventas.RowCount(), 2);
    for (const auto& [id, nombre, precio] : {std::tuple{"500000007", "Gael Cantera", "0"},
                                            std::tuple{"500000008", "Hugo Fichaje", "640 000"},
                                            std::tuple{"500000010", "Julen Veterano", "25 000"}}) {
        const int fila = ventas.RowCount() - 1;
        ventas.SetCells(1, fila, QLatin1String(nombre));
        ventas.SetCells(8, fila, QLatin1String(precio));
        ventas.SetCells(22, fila, QLatin1String(id));
        ventas.SetRowCount(fila + 2);
    }
    const auto jugadores = [this] {
        XmlDocument documento;
        documento.LoadFromFile(carpeta.Archivo(QStringLiteral("data/Xml/transfersLong.xml")));
        QStringList lista;
        const XmlNode l = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
        for (int i = 0; i < l.ChildCount(); ++i)
            lista << l.Child(i).Attribute(QStringLiteral("Index")) + QLatin1Char(':')
                         + l.Child(i).Child(QStringLiteral("PlayerID")).Text() + QLatin1Char(':')
                         + l.Child(i).Child(QStringLiteral("PlayerNumber")).Text() + QLatin1Char(':')
                         + QString::number(l.Child(i).Child(QStringLiteral("Transfers")).ChildCount());
        return lista;
    };
    c.MemoErrores->clear();
    c.BajarTransferencias();
    const QStringList esperados = {"0:500000010:100:3", "1:500000007:18:1", "102:500000008::2", "103:500000010::3"};
    EXPECT_EQ(jugadores(), esperados);
    EXPECT_EQ(c.MemoErrores->toPlainText(), QString());
    // The sales table reached its file on the way.
    EXPECT_TRUE(LeerBytes(carpeta.Archivo(QStringLiteral("data/Sales.dat"))).contains("500000008"));

    // Every history refused: the players stay, each with the transfers the
    // previous document held for him, and the error memo says why.
    standIn_->Fallos({{QStringLiteral("transfersplayer"), QStringLiteral("chpperror")}});
    c.BajarTransferencias();
    EXPECT_EQ(jugadores(), esperados);
    const QString errores = c.MemoErrores->toPlainText();
    EXPECT_EQ(errores.count(QStringLiteral("Error. BajarTransferencias. ")), 4) << errores.toStdString();
    EXPECT_TRUE(errores.contains(QStringLiteral("500000008: the transfer history was not downloaded")));
}

TEST_F(NoticiasTest, TreintaCaidasDeFormaSinCambiosDeTSI)
{
    carpeta.Reabrir();
    ejecucion_ = std::make_unique<Ejecucion>();
    TFConexion& c = *FConexion;
    // Thirty players whose form fell by one, nothing else changed.
    TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
    jugadores.SetRowCount(32);
    for (int r = 1; r <= 30; ++r) {
        for (int col = 0; col < jugadores.ColCount(); ++col)
            jugadores.SetCells(col, r, QString());
        jugadores.SetCells(1, r, QStringLiteral("Player %1").arg(r));
        jugadores.SetCells(16, r, QStringLiteral("5 -1"));
        jugadores.SetCells(26, r, QStringLiteral("   1 000"));
        jugadores.SetCells(46, r, QString::number(600000000 + r));
    }
    c.MostrarPanelSubidas();
    c.ButtonPausa->click();
    ASSERT_TRUE(Hasta([&c] { return !c.ButtonPausa->isEnabled(); }));
    const TIxoStringGrid& listado = c.IxoStringGridMostrarSubidas->Grid();
    ASSERT_EQ(listado.RowCount(), 32);
    // Past the 25th row the newest row is the current one, so it is in view.
    EXPECT_EQ(c.IxoStringGridMostrarSubidas->Row(), 31);
    EXPECT_EQ(listado.Cells(2, 30), QStringLiteral("   1 000"));
    const QString forma = jugadores.Cells(16, 0).trimmed().isEmpty() ? QStringLiteral("Form") : jugadores.Cells(16, 0);
    // No TSI or salary rose or fell: the totals say 0; nothing rose, so the
    // rises list nothing, and the falls only the form.
    EXPECT_EQ(Filas(c.IxoStringGridResumenSubidas->Grid(), true),
              (QList<QStringList>{{"TSI", "0"}, {"Salary", "0"}, {BorrarEspacios(forma), "-30"}}));
    EXPECT_EQ(Filas(c.IxoStringGridResumen1->Grid(), true), QList<QStringList>{});
    EXPECT_EQ(Filas(c.IxoStringGridResumen2->Grid(), true),
              (QList<QStringList>{{BorrarEspacios(forma), "-30", "-"}}));
}

} // namespace
