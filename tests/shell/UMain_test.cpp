// The main window on a temporary program folder: the start-up forms, the
// first run, the 15 tabs known by their identity, the on-demand forms (at
// most one alive), the missing data files and folders, the shut-down and
// the client area on a small screen.

#include "foundation/UGlobal.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/Proceso.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/TablasSemana.h"
#include "foundation/UDataModule1.h"
#include "shell/UInfo.h"
#include "shell/UMain.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "club/UEconomia.h"
#include "club/UEstadio.h"
#include "club/UHerramientas.h"
#include "club/UTransferencias.h"
#include "connection/UConexion.h"
#include "history/UEntrenamiento.h"
#include "history/UExperiencia.h"
#include "league/ULiga.h"
#include "matches/UPartidos.h"
#include "matches/UPartidosVisor.h"
#include "gui/GridView.h"
#include "squad/UEquipo.h"
#include "squad/EdicionEquipo.h"
#include "squad/USeleccion.h"
#include "support/ProgramFolder.h"
#include "youth/UAcademia.h"
#include "youth/UCanteranos.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <iostream>
#include <algorithm>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QFile>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class VentanaPrincipal : public testing::Test {
protected:
    void SetUp() override { InstalarServicioMensajes(&mensajes); }
    void TearDown() override
    {
        DestruirFormulariosInicio();
        EstablecerFinPrograma(nullptr);
        InstalarServicioMensajes(nullptr);
    }

    void EscribirIni(const QByteArray& texto) { carpeta.Escribir(QStringLiteral("Dornavel.ini"), texto); }
    QByteArray Leer(const QString& relativo) const
    {
        QFile archivo(carpeta.Archivo(relativo));
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    }
    void Arrancar() { CrearFormulariosInicio(carpeta.Ruta()); }

    QStringList Pestanas() const
    {
        QStringList textos;
        for (int i = 0; i < FMain->TabControl1->count(); ++i)
            textos << FMain->TabControl1->tabText(i);
        return textos;
    }
    // Chooses a tab as the user does (the change handlers run).
    void Elegir(TPestana pestana)
    {
        const int indice = FMain->IndicePestana(pestana);
        ASSERT_GE(indice, 0);
        FMain->TabControl1->setCurrentIndex(indice);
    }
    // The on-demand forms alive now.
    static int BajoDemandaVivos()
    {
        const QWidget* formularios[] = {FCanteranos, FAcademia,   FEntrenamiento,  FExperiencia, FEconomia,
                                        FEstadio,    FSeleccion,  FTransferencias, FHerramientas};
        int vivos = 0;
        for (const QWidget* f : formularios)
            vivos += f ? 1 : 0;
        return vivos;
    }

    CarpetaProgramaTemporal carpeta;
    MensajesGrabados mensajes;
};

// Shown in its page (not hidden); a missing form is not.
bool Visible(const QWidget* formulario)
{
    return formulario && !formulario->isHidden();
}

const QStringList kQuincePestanas{"Connection", "Team",    "Matches",       "Serie",     "Youth squad",
                                  "Youth",      "Training", "Experience",   "Economy",   "Arena",
                                  "National team", "Transfers", "Tools",    "Options",   "Info"};

TEST_F(VentanaPrincipal, PrimeraEjecucionSoloConexionEInfo)
{
    Arrancar();
    ASSERT_NE(FMain, nullptr);
    EXPECT_EQ(Pestanas(), (QStringList{"Connection", "Info"}));
    EXPECT_EQ(FMain->TabControl1->currentIndex(), 1);
    EXPECT_EQ(FMain->Pestana(0), TPestana::Conexion);
    EXPECT_EQ(FMain->Pestana(1), TPestana::Info);
    EXPECT_TRUE(EsPrimeraEjecucion);
    // The page shows an Info form of its own, not FInfo.
    ASSERT_NE(FMain->InfoInicial(), nullptr);
    EXPECT_EQ(FMain->FormularioActual.data(), FMain->InfoInicial());
    EXPECT_NE(FMain->InfoInicial(), static_cast<QWidget*>(FInfo));
    EXPECT_TRUE(Visible(FMain->InfoInicial()));
    // Every start-up form exists.
    EXPECT_NE(DataModule1, nullptr);
    EXPECT_NE(FOptions, nullptr);
    EXPECT_NE(FConexion, nullptr);
    EXPECT_NE(FInfo, nullptr);
    EXPECT_NE(FEquipo, nullptr);
    EXPECT_NE(FPartidos, nullptr);
    EXPECT_NE(FLiga, nullptr);
    EXPECT_NE(FTablas, nullptr);

    Elegir(TPestana::Conexion);
    EXPECT_EQ(FMain->FormularioActual.data(), static_cast<QWidget*>(FConexion));
    EXPECT_FALSE(Visible(FMain->InfoInicial()));
}

TEST_F(VentanaPrincipal, ConEquipoLasQuincePestanasYLosFormulariosBajoDemanda)
{
    EscribirIni("[Opciones]\r\nTeamID=123456\r\n");
    Arrancar();
    EXPECT_FALSE(EsPrimeraEjecucion);
    EXPECT_EQ(Pestanas(), kQuincePestanas);
    EXPECT_EQ(FMain->TabControl1->currentIndex(), 14);

    // Every tab in turn, and back: each on-demand form lives only while its
    // tab is selected, and never two at once.
    for (const TDatosPestana& datos : TablaPestanas) {
        SCOPED_TRACE(datos.Clave);
        Elegir(datos.Pestana);
        EXPECT_EQ(BajoDemandaVivos(), datos.BajoDemanda ? 1 : 0);
        EXPECT_EQ(FMain->FormularioCreado(), datos.BajoDemanda);
        if (datos.BajoDemanda) {
            const QWidget* formulario = FMain->FormularioBajoDemanda();
            EXPECT_TRUE(Visible(formulario));
            EXPECT_TRUE(formulario && formulario->parentWidget() == FMain->AreaPestanas);
            // The long-lived form shown before stays hidden and current.
            EXPECT_TRUE(FMain->FormularioActual);
            EXPECT_FALSE(Visible(FMain->FormularioActual));
        } else {
            EXPECT_TRUE(Visible(FMain->FormularioActual));
        }
    }
    EXPECT_EQ(FMain->FormularioActual.data(), static_cast<QWidget*>(FInfo));

    // Economy, Arena, Economy: a new Economy form each time, the last one
    // gone when its tab is left.
    Elegir(TPestana::Economia);
    QPointer<QWidget> primera = FEconomia;
    Elegir(TPestana::Estadio);
    EXPECT_TRUE(primera.isNull());
    EXPECT_EQ(FEconomia, nullptr);
    EXPECT_NE(FEstadio, nullptr);
    Elegir(TPestana::Economia);
    EXPECT_EQ(FEstadio, nullptr);
    ASSERT_NE(FEconomia, nullptr);
    EXPECT_EQ(BajoDemandaVivos(), 1);

    // Selecting a tab from code runs no handler.
    FMain->SeleccionarPestana(FMain->IndicePestana(TPestana::Equipo));
    EXPECT_NE(FEconomia, nullptr);
}

// A table of Economy, Arena, Transfers or Youth squad that cannot be read
// is named by its tab's lasting notice, relative to the program folder: no
// message box comes at start-up, on opening the tab (twice), nor when the
// program ends, and the damaged file stays as it was.
TEST_F(VentanaPrincipal, UnaTablaIlegibleLaDiceSuPestanaSinCuadro)
{
    carpeta.CopiarDatosPristinos();
    const QByteArray danada = "TIxoStringGrid\r\n1\r\n"; // ends before its header does
    const struct {
        TPestana pestana;
        const char* tabla;
    } casos[] = {
        {TPestana::Economia, "data/EconomyCosts.dat"},
        {TPestana::Estadio, "data/Arena1.dat"},
        {TPestana::Transferencias, "data/Transfers.dat"},
        {TPestana::Canteranos, "data/YouthSquad.dat"},
    };
    for (const auto& c : casos)
        carpeta.Escribir(QLatin1String(c.tabla), danada);
    EscribirIni("[Opciones]\r\nTeamID=123456\r\n");
    Arrancar();
    FMain->show();
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
    for (int vez = 0; vez < 2; ++vez)
        for (const auto& c : casos) {
            SCOPED_TRACE(c.tabla);
            Elegir(c.pestana);
            const QWidget* formulario = FMain->FormularioBajoDemanda();
            ASSERT_NE(formulario, nullptr);
            QStringList avisos;
            for (const QLabel* aviso : formulario->findChildren<QLabel*>(QStringLiteral("AvisoTablasNoLeidas")))
                if (!aviso->isHidden())
                    avisos << aviso->text();
            ASSERT_EQ(avisos.size(), 1) << avisos.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(avisos[0].contains(QLatin1String(c.tabla))) << avisos[0].toStdString();
            EXPECT_FALSE(avisos[0].contains(carpeta.Ruta())) << "no absolute path";
            EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
        }
    Elegir(TPestana::Info);
    FMain->close();
    DestruirFormulariosInicio();
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
    for (const auto& c : casos)
        EXPECT_EQ(Leer(QLatin1String(c.tabla)), danada) << c.tabla;
}

// While weeks wait (the copies of week 84-05 kept, week 84-06's documents
// in place and week 85-01's kept in a folder of their own) behind a weekly
// table that cannot be read, every tab that shows weekly figures says so in
// one line, in the program's language: which weeks, the table with its way
// out, and the week its figures are complete up to (the Serie tab, whose
// figures are its league documents', says so and their week). The line is read whole at the default size. The
// tab of the damaged table names its way out too. While a download runs the
// lines are gone (it works on those weeks); when it ends they say what
// still waits, and once no week waits they are gone for good.
TEST_F(VentanaPrincipal, CadaPestanaConCifrasSemanalesDiceLasSemanasQueEsperan)
{
    const struct {
        const char* nombre;
        const char* archivo;
        const char* espera;
        const char* completa; // at "%1"
        const char* serie;    // the Serie tab's, at "%1"
        const char* aviso;    // the Team tab's notice of the damaged table
    } idiomas[] = {
        {"English", "English.lng",
         "The work of weeks 84-06, 85-01 waits until data/ClubMorale.dat can be read (to go on: restore "
         "data/ClubMorale.dat from a backup, or delete it to start its history again; then start Dornavel again). ",
         "This tab's figures are complete up to week %1.",
         "This tab shows the series as the game's league documents of week %1 give it; the work that waits does not "
         "change it.",
         "This table could not be read: data/ClubMorale.dat. It is left as it is on disk, and what on this tab would "
         "change it is turned off. To go on: restore data/ClubMorale.dat from a backup, or delete it to start its "
         "history again; then start Dornavel again."},
        {"Espa\xc3\xb1ol", "Espanol.lng",
         "El trabajo de las semanas 84-06, 85-01 espera hasta poder leer data/ClubMorale.dat (para seguir: restaure "
         "data/ClubMorale.dat desde una copia de seguridad, o b\xc3\xb3rrelo para empezar de nuevo su historial; "
         "despu\xc3\xa9s vuelva a iniciar Dornavel). ",
         "Las cifras de esta pesta\xc3\xb1" "a est\xc3\xa1n completas hasta la semana %1.",
         "Esta pesta\xc3\xb1" "a muestra la serie tal como la dan los documentos de liga del juego de la semana %1; "
         "el trabajo que espera no la cambia.",
         "No se pudo leer esta tabla: data/ClubMorale.dat. Se deja tal como est\xc3\xa1 en el disco, y lo que en esta "
         "pesta\xc3\xb1" "a la cambiar\xc3\xad" "a queda desactivado. Para seguir: restaure data/ClubMorale.dat desde "
         "una copia de seguridad, o b\xc3\xb3rrelo para empezar de nuevo su historial; despu\xc3\xa9s vuelva a iniciar "
         "Dornavel."},
    };
    const auto club = [](const char* fecha) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><FetchedDate>") + fecha
               + " 20:15:00</FetchedDate><Team><TeamID>123456</TeamID></Team></HattrickData>";
    };
    // The tabs that show weekly figures, each with the week it says its
    // figures are complete up to.
    const std::pair<TPestana, const char*> pestanas[] = {
        {TPestana::Equipo, "84-05"},        {TPestana::Partidos, "84-05"},    {TPestana::Serie, "85-01"},
        {TPestana::Canteranos, "84-05"},    {TPestana::Academia, "84-05"},    {TPestana::Entrenamiento, "84-05"},
        {TPestana::Experiencia, "84-05"},   {TPestana::Economia, "84-05"},    {TPestana::Estadio, "84-05"},
    };
    const auto linea = [](TPestana pestana) -> const QLabel* {
        const QWidget* formulario = pestana == TPestana::Equipo     ? FEquipo
                                    : pestana == TPestana::Partidos ? FPartidos
                                    : pestana == TPestana::Serie    ? static_cast<QWidget*>(FLiga)
                                                                    : FMain->FormularioBajoDemanda();
        return formulario ? formulario->findChild<QLabel*>(QStringLiteral("AvisoSemanasEsperando")) : nullptr;
    };
    for (const auto& idioma : idiomas) {
        SCOPED_TRACE(idioma.archivo);
        TFTablas::ReiniciarFallosTablas();
        carpeta.CopiarDatosPristinos();
        carpeta.Escribir(QStringLiteral("data/ClubMorale.dat"), "not a table\r\n");
        carpeta.Escribir(QStringLiteral("data/Xml/Previous/club.xml"), club("2026-12-05"));
        carpeta.Escribir(QStringLiteral("data/Xml/Previous/copies.txt"), "84-05\n");
        carpeta.Escribir(QStringLiteral("data/Xml/club.xml"), club("2026-12-12"));
        carpeta.Escribir(QStringLiteral("data/Xml/Weeks/85-01/club.xml"), club("2027-02-27"));
        carpeta.Escribir(QStringLiteral("data/Xml/leagueDetails.xml"),
                         "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><FetchedDate>2027-02-27 20:15:00"
                         "</FetchedDate><LeagueLevelUnitID>3001</LeagueLevelUnitID><LeagueLevelUnitName>IV.12"
                         "</LeagueLevelUnitName><Team><TeamID>123456</TeamID><Position>1</Position><TeamName>Demo"
                         "</TeamName><Matches>0</Matches><GoalsFor>0</GoalsFor><GoalsAgainst>0</GoalsAgainst><Points>0"
                         "</Points></Team></HattrickData>");
        carpeta.UsarIdiomaDistribuido(QLatin1String(idioma.archivo));
        EscribirIni(QByteArray("[Opciones]\r\nTeamID=123456\r\nLanguage=") + idioma.nombre + "\r\nLanguageOld="
                    + idioma.nombre + "\r\n");
        Arrancar();
        FMain->show();
        for (const auto& [pestana, semana] : pestanas) {
            SCOPED_TRACE(int(pestana));
            Elegir(pestana);
            QCoreApplication::processEvents();
            const QLabel* suya = linea(pestana);
            ASSERT_NE(suya, nullptr);
            EXPECT_TRUE(suya->isVisibleTo(FMain));
            const char* completa = pestana == TPestana::Serie ? idioma.serie : idioma.completa;
            EXPECT_EQ(suya->text(),
                      QString::fromUtf8(idioma.espera) + QString::fromUtf8(completa).arg(QLatin1String(semana)));
            EXPECT_GE(suya->height(), suya->heightForWidth(suya->width())) << "read whole";
        }
        Elegir(TPestana::Equipo);
        EXPECT_EQ(FEquipo->AvisoTablas->text(), QString::fromUtf8(idioma.aviso));

        // A download runs, and ends with the weeks still waiting.
        Q_EMIT FConexion->DescargaEnCurso(true);
        EXPECT_TRUE(linea(TPestana::Equipo)->isHidden());
        Q_EMIT FConexion->DescargaEnCurso(false);
        EXPECT_FALSE(linea(TPestana::Equipo)->isHidden());
        // A download that finished them: the copies and the kept week gone.
        Q_EMIT FConexion->DescargaEnCurso(true);
        QDir(carpeta.Archivo(QStringLiteral("data/Xml/Previous"))).removeRecursively();
        QDir(carpeta.Archivo(QStringLiteral("data/Xml/Weeks"))).removeRecursively();
        Q_EMIT FConexion->DescargaEnCurso(false);
        for (const auto& [pestana, semana] : pestanas) {
            SCOPED_TRACE(int(pestana));
            Elegir(pestana);
            ASSERT_NE(linea(pestana), nullptr);
            EXPECT_TRUE(linea(pestana)->isHidden());
        }
        Elegir(TPestana::Info);
        DestruirFormulariosInicio();
        QDir(carpeta.Archivo(QStringLiteral("data"))).removeRecursively();
    }
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
}

TEST_F(VentanaPrincipal, AlEntrarEnPartidosSeMuestraElPartidoResaltado)
{
    // The club's list holds one stored match of today's game (details 3.1
    // and the club's line-up 2.1); its row is the highlighted one.
    EscribirIni("[Opciones]\r\nTeamID=113143\r\nTeam=Persatuan aja\r\n");
    const auto real = [](const char* nombre) {
        QFile f(QStringLiteral(DORNAVEL_FIXTURES_DIR "/chpp-real/pychpp/") + QLatin1String(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    carpeta.Escribir(QStringLiteral("data/Xml/113143/Matches/Details/685860616.xml"),
                     real("matchdetails_version-3.1_matchEvents-True_matchID-685860616.xml"));
    carpeta.Escribir(QStringLiteral("data/Xml/113143/Matches/Lineup/685860616_113143.xml"),
                     real("matchlineup_version-2.1_matchID-685860616_teamID-113143.xml"));
    TIxoStringGrid lista(10, 3, 0, 1);
    lista.Encryption = false;
    const char* fila[] = {"113143", "685860616", "113143", "112907", "2023-09-16 19:30:00",
                          "Persatuan aja - lands united", "1 - 2", "1", "League match", "Bersatulah"};
    for (int col = 0; col < 10; ++col)
        lista.SetCells(col, 1, QLatin1String(fila[col]));
    carpeta.Escribir(QStringLiteral("data/MyMatches.dat"), lista.ContenidoArchivo());
    Arrancar();
    ASSERT_EQ(FPartidos->IxoStringGridMisPartidos->Row(), 1);
    EXPECT_TRUE(FPartidos->PageControlPartido->PartidoAbierto.isEmpty());

    Elegir(TPestana::Partidos);
    // As after a click: line-up, report and formations are filled.
    TPartidoVisor& visor = *FPartidos->PageControlPartido;
    EXPECT_EQ(visor.PartidoAbierto, QStringLiteral("685860616"));
    EXPECT_EQ(visor.Alineacion.Local.Formacion, QStringLiteral("3-5-2"));
    EXPECT_EQ(visor.Alineacion.Visitante.Formacion, QStringLiteral("4-3-3"));
    int nombres = 0;
    for (const TCajaJugador& caja : visor.Alineacion.Local.Cajas)
        nombres += caja.Nombre.isEmpty() ? 0 : 1;
    EXPECT_GE(nombres, 11);
    EXPECT_TRUE(visor.Informe.Pagina.contains(QStringLiteral("Bersatulah")));
}

TEST_F(VentanaPrincipal, DuranteUnaDescargaNoSePuedeCambiarDePestana)
{
    EscribirIni("[Opciones]\r\nTeamID=123456\r\n");
    Arrancar();
    Q_EMIT FConexion->DescargaEnCurso(true);
    EXPECT_FALSE(FMain->TabControl1->isEnabled());
    Q_EMIT FConexion->DescargaEnCurso(false);
    EXPECT_TRUE(FMain->TabControl1->isEnabled());
}

TEST_F(VentanaPrincipal, LasPestanasSeDistinguenPorSuIdentidadNoPorSuTitulo)
{
    EscribirIni("[Opciones]\r\nTeamID=123456\r\n");
    // Two captions alike, and the youth academy's caption missing.
    carpeta.EscribirIdioma({{"Main/TabEconomy", "Club"}, {"Main/TabArena", "Club"}, {"Main/TabTeam", "Equipo"}});
    Arrancar();
    EXPECT_EQ(FMain->TabControl1->tabText(FMain->IndicePestana(TPestana::Economia)), QStringLiteral("Club"));
    EXPECT_EQ(FMain->TabControl1->tabText(FMain->IndicePestana(TPestana::Estadio)), QStringLiteral("Club"));
    EXPECT_EQ(FMain->TabControl1->tabText(FMain->IndicePestana(TPestana::Academia)), QStringLiteral("Youth"));

    Elegir(TPestana::Estadio);
    EXPECT_NE(FEstadio, nullptr);
    EXPECT_EQ(FEconomia, nullptr);
    Elegir(TPestana::Academia);
    EXPECT_NE(FAcademia, nullptr);
    EXPECT_EQ(FEstadio, nullptr);
    Elegir(TPestana::Equipo);
    EXPECT_EQ(FAcademia, nullptr);
    EXPECT_EQ(FMain->FormularioActual.data(), static_cast<QWidget*>(FEquipo));
    EXPECT_EQ(BajoDemandaVivos(), 0);
}

TEST_F(VentanaPrincipal, CopiaLosFicherosQueFaltanSinTocarLosDelUsuarioYCreaLasCarpetas)
{
    carpeta.Escribir(QStringLiteral("_install/data/Players.dat"), "pristine players");
    carpeta.Escribir(QStringLiteral("_install/data/Sales.dat"), "pristine sales");
    carpeta.Escribir(QStringLiteral("_install/data/NotInTheList.dat"), "other");
    carpeta.Escribir(QStringLiteral("data/Sales.dat"), "the user's sales");
    Arrancar();
    EXPECT_EQ(Leer(QStringLiteral("data/Players.dat")), QByteArray("pristine players"));
    EXPECT_EQ(Leer(QStringLiteral("data/Sales.dat")), QByteArray("the user's sales"));
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("data/NotInTheList.dat"))));
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("data/Economy.dat"))));
    for (const char* sub : {"data/Export", "data/Xml/NationalTeam", "data/Xml/Players", "data/Xml/Series"})
        EXPECT_TRUE(QDir(carpeta.Archivo(QString::fromUtf8(sub))).exists()) << sub;
    EXPECT_EQ(std::size(Ruta::ArchivosDatos), 69u);
}

// The start, before any form reads a table: a weekly table the user deleted
// comes back as its pristine copy and starts its history again (the program
// forgets the rows it knew in it; the settings' notes of an older version
// move to data/ first), and a players table of an older version's
// layout, 49 columns a row, copied into the folder takes this version's 51.
// The Team tab reads it with its player, and no weekly table is named as
// unreadable.
TEST_F(VentanaPrincipal, AlArrancarUnaTablaBorradaEmpiezaSuHistoriaYUnaAntiguaTomaEstaDisposicion)
{
    carpeta.CopiarDatosPristinos();
    carpeta.Escribir(QStringLiteral("_install/data/Training.dat"), Leer(QStringLiteral("data/Training.dat")));
    ASSERT_TRUE(QFile::remove(carpeta.Archivo(QStringLiteral("data/Training.dat"))));
    QStringList filas;
    for (int c = 0; c < 49; ++c)
        filas << QString();
    QStringList jugador = filas;
    jugador[1] = QStringLiteral("Álvaro Portero");
    jugador[4] = QStringLiteral("27");
    jugador[46] = QStringLiteral("500000001");
    jugador[48] = QStringLiteral("1997-01-10");
    const QString antigua = QStringLiteral("TIxoStringGrid\r\n1\r\n0\r\n0\r\n")
                            + (filas + jugador + filas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    carpeta.Escribir(QStringLiteral("data/Players.dat"), antigua.toUtf8());
    EscribirIni("[Opciones]\r\nTeamID=123456\r\n[TablasSemana]\r\nConFilas=Players.dat,Training.dat\r\n");
    Arrancar();
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(TablasSemanaNoEnteras().size(), 0);
    EXPECT_EQ(IniFile(carpeta.Archivo(QStringLiteral("data/WeeklyNotes.ini")))
                  .ReadString(QStringLiteral("TablasSemana"), QStringLiteral("ConFilas"), QString()),
              QStringLiteral("Players.dat"));
    EXPECT_FALSE(IniPrograma->ValueExists(QStringLiteral("TablasSemana"), QStringLiteral("ConFilas")));
    EXPECT_FALSE(IniFile(carpeta.Archivo(QStringLiteral("Dornavel.ini")))
                     .ValueExists(QStringLiteral("TablasSemana"), QStringLiteral("ConFilas")));
    const TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
    EXPECT_TRUE(FEquipo->TablaCargada(jugadores));
    EXPECT_EQ(jugadores.ColCount(), 51);
    ASSERT_EQ(jugadores.RowCount(), 3);
    EXPECT_EQ(jugadores.Cells(46, 1), QStringLiteral("500000001"));
    EXPECT_EQ(jugadores.Cells(48, 1), QStringLiteral("1997-01-10"));
    EXPECT_EQ(Leer(QStringLiteral("data/Players.dat")).count('\n'), 4 + 3 * 51);
}

// A kill during a save leaves its temporary, "<file>.dornavel-save-XXXXXX",
// beside the table (an earlier version's "<file>.XXXXXX"); the next start
// removes it, whatever the case of its letters, and leaves the table as it
// was and a user's own copy.
TEST_F(VentanaPrincipal, AlArrancarSeBorraLoQueDejoUnGuardadoInterrumpido)
{
    EscribirIni("[Opciones]\r\nTeamID=123456\r\n");
    carpeta.Escribir(QStringLiteral("Dornavel.ini.kQzWpL"), "[Opciones]\r\nTeamID=123456\r\n");
    carpeta.Escribir(QStringLiteral("data/Players.dat"), "the user's players");
    carpeta.Escribir(QStringLiteral("data/Players.dat.UhTrEw"), "the players of a save that never ended");
    carpeta.Escribir(QStringLiteral("data/Xml/900101/club.xml"), "<HattrickData/>");
    carpeta.Escribir(QStringLiteral("data/Xml/900101/club.xml.pQrStU"), "<HattrickData/>");
    carpeta.Escribir(QStringLiteral("data/Players.dat.dornavel-save-qwerty"), "the players of another");
    carpeta.Escribir(QStringLiteral("data/Players.dat.backup"), "the user's own copy");
    Arrancar();
    for (const char* resto : {"Dornavel.ini.kQzWpL", "data/Players.dat.UhTrEw", "data/Xml/900101/club.xml.pQrStU",
                              "data/Players.dat.dornavel-save-qwerty"})
        EXPECT_FALSE(QFile::exists(carpeta.Archivo(QString::fromUtf8(resto)))) << resto;
    EXPECT_EQ(Leer(QStringLiteral("data/Players.dat")), QByteArray("the user's players"));
    EXPECT_EQ(Leer(QStringLiteral("data/Players.dat.backup")), QByteArray("the user's own copy"));
    EXPECT_EQ(Leer(QStringLiteral("data/Xml/900101/club.xml")), QByteArray("<HattrickData/>"));
}

TEST_F(VentanaPrincipal, ElCambioDeIdiomaDuraUnaEjecucion)
{
    EscribirIni("[Opciones]\r\nTeamID=1\r\nLanguage=Deutsch\r\nLanguageOld=English\r\n");
    Arrancar();
    EXPECT_TRUE(RutaIdioma.endsWith(QStringLiteral("/language/Deutsch.lng")));
    EXPECT_TRUE(RutaIdiomaAnterior.endsWith(QStringLiteral("/language/English.lng")));
    // The file already names the current language as the previous one.
    EXPECT_TRUE(Leer(QStringLiteral("Dornavel.ini")).contains("LanguageOld=Deutsch"));
}

TEST_F(VentanaPrincipal, AlCerrarSeEscribeElIniSoloConEquipo)
{
    struct Caso {
        const char* ini;
        bool escrito;
    };
    const Caso casos[] = {
        {"[Opciones]\r\nTeamID=123456\r\n", true},
        {"[Opciones]\r\nTeamID=0\r\n", false},
        {"[Opciones]\r\nUsuarioID=7\r\n", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ini);
        EscribirIni(caso.ini);
        Arrancar();
        const QByteArray alArrancar = Leer(QStringLiteral("Dornavel.ini"));
        IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Marca"), QStringLiteral("cerrado"));
        if (caso.escrito) {
            // Closing on an on-demand tab destroys its form, unsaved.
            Elegir(TPestana::Transferencias);
            ASSERT_NE(FTransferencias, nullptr);
        }
        FMain->close();
        EXPECT_EQ(FTransferencias, nullptr);
        EXPECT_EQ(IniPrograma, nullptr);
        EXPECT_EQ(IniIdioma, nullptr);
        const QByteArray alCerrar = Leer(QStringLiteral("Dornavel.ini"));
        if (caso.escrito)
            EXPECT_TRUE(alCerrar.contains("Marca=cerrado"));
        else
            EXPECT_EQ(alCerrar, alArrancar);
        DestruirFormulariosInicio();
    }
}

// The settings that cannot be written when the window closes are told once,
// in the program's language and with the file named from the program folder,
// and the program closes all the same: a second close tells nothing more.
TEST_F(VentanaPrincipal, ElIniQueNoSePuedeEscribirAlCerrarSeDiceUnaVezYElProgramaCierra)
{
    carpeta.UsarIdiomaDistribuido(QStringLiteral("English.lng"));
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    const struct {
        const char* idioma;
        const char* mensaje;
    } casos[] = {
        {"English",
         "Dornavel closes without what follows, which could not be saved:\n"
         "Error. Saving file Dornavel.ini. The file could not be written (the disk may be full or the folder "
         "read-only); the previous file is kept."},
        {"Espa\xc3\xb1ol",
         "Dornavel se cierra sin lo que sigue, que no se pudo guardar:\n"
         "Error. No se pudo guardar el fichero Dornavel.ini. No se pudo escribir el fichero (puede que el disco "
         "est\xc3\xa9 lleno o que la carpeta sea de solo lectura); se conserva el fichero anterior."},
    };
    const QString ini = carpeta.Archivo(QStringLiteral("Dornavel.ini"));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        EscribirIni(QByteArray("[Opciones]\r\nTeamID=123456\r\nLanguage=") + caso.idioma + "\r\nLanguageOld="
                    + caso.idioma + "\r\n");
        Arrancar();
        mensajes.textos.clear();
        // The ini can no longer be written (its name is a folder now).
        ASSERT_TRUE(QFile::remove(ini));
        ASSERT_TRUE(QDir().mkpath(ini + QStringLiteral("/dentro")));
        FMain->close();
        EXPECT_TRUE(FMain->Cerrado());
        EXPECT_EQ(IniPrograma, nullptr);
        EXPECT_EQ(mensajes.textos, QStringList{QString::fromUtf8(caso.mensaje)});
        FMain->close();
        EXPECT_EQ(mensajes.textos.size(), 1);
        DestruirFormulariosInicio();
        ASSERT_TRUE(QDir(ini).removeRecursively());
    }
}

// A role the user fixes on the Team tab while the players table cannot be
// written (as on a full disk) opens no box: the tab says it lastingly and
// keeps the edit, and a language change waits for it instead of closing.
// Once room is made, closing the program, by its window or by a language
// change, writes it, and the next start shows it.
TEST_F(VentanaPrincipal, UnaEdicionDelEquipoSinGuardarLlegaAlArchivoAlCerrar)
{
    carpeta.CopiarDatosPristinos();
    carpeta.UsarIdiomaDistribuido(QStringLiteral("English.lng"));
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    int finales = 0;
    EstablecerFinPrograma([&finales] { ++finales; });
    const struct {
        const char* idioma;
        int otroIdioma; // the index chosen in the language list; -1: the window is closed
    } casos[] = {
        {"English", -1},
        {"Espa\xc3\xb1ol", 9},
    };
    const QString jugadores = carpeta.Archivo(QStringLiteral("data/Players.dat"));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        finales = 0;
        EscribirIni(QByteArray("[Opciones]\r\nTeamID=123456\r\nLanguage=") + caso.idioma + "\r\nLanguageOld="
                    + caso.idioma + "\r\n");
        TablaDeAna(jugadores);
        const QByteArray antes = Leer(QStringLiteral("data/Players.dat"));
        Arrancar();
        FMain->show();
        Elegir(TPestana::Equipo);
        mensajes.textos.clear();

        ASSERT_TRUE(QFile::remove(jugadores));
        ASSERT_TRUE(QDir().mkpath(jugadores + QStringLiteral("/dentro")));
        ASSERT_EQ(FEquipo->IxoStringGridJugaVisible->Grid().Cells(1, 1), QStringLiteral("Ana"));
        const QString rol = TextoIdioma(QStringLiteral("Transfers"), QStringLiteral("Role8"));
        ASSERT_FALSE(rol.isEmpty());
        EXPECT_EQ(ElegirPosicion(1, rol), QStringLiteral("** ") + rol + QStringLiteral("  -"));
        EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
        const QString textoAviso = AvisoGuardadosEquipo();
        EXPECT_TRUE(textoAviso.contains(QStringLiteral("data/Players.dat"))) << textoAviso.toStdString();
        EXPECT_FALSE(textoAviso.contains(carpeta.Ruta())) << "no absolute path";

        if (caso.otroIdioma >= 0) {
            // While the edit cannot be saved the language stays and the
            // program goes on; the Options tab says why.
            FOptions->ComboBoxIdioma->setCurrentIndex(caso.otroIdioma);
            FOptions->ComboBoxIdiomaChange();
            EXPECT_EQ(finales, 0);
            EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
            const QLabel* avisoIdioma = FOptions->findChild<QLabel*>(QStringLiteral("AvisoIdioma"));
            const QString textoIdioma = avisoIdioma && !avisoIdioma->isHidden() ? avisoIdioma->text() : QString();
            EXPECT_TRUE(textoIdioma.contains(QStringLiteral("data/Players.dat"))) << textoIdioma.toStdString();
            EXPECT_TRUE(Leer(QStringLiteral("Dornavel.ini")).contains(QByteArray("Language=") + caso.idioma));
        }

        // Room is made: the file is back as it was.
        ASSERT_TRUE(QDir(jugadores).removeRecursively());
        carpeta.Escribir(QStringLiteral("data/Players.dat"), antes);
        if (caso.otroIdioma >= 0) {
            FOptions->ComboBoxIdioma->setCurrentIndex(caso.otroIdioma);
            FOptions->ComboBoxIdiomaChange();
            EXPECT_EQ(finales, 1);
            EXPECT_EQ(mensajes.textos.size(), 1) << "only the notice that the program closes";
            EXPECT_TRUE(Leer(QStringLiteral("Dornavel.ini")).contains("Language=English"));
        } else {
            FMain->close();
            EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_TRUE(Leer(QStringLiteral("data/Players.dat")).contains(("** " + rol + "  -").toUtf8()));
        DestruirFormulariosInicio();
        Arrancar();
        EXPECT_TRUE(FEquipo->IxoStringGridJugadores.Cells(7, 1).startsWith(QStringLiteral("** ")))
            << FEquipo->IxoStringGridJugadores.Cells(7, 1).toStdString();
        DestruirFormulariosInicio();
    }
}

// A role fixed on the Team tab while the players table cannot be written
// waits for room: once room is made, the main window's retry saves it
// without any other change or close (a display that goes away would end the
// program without its close). An edit still unsaved at the close is told by
// the close and, whoever read that, by the next start, once.
TEST_F(VentanaPrincipal, UnaEdicionQueEsperaSitioSeGuardaAlHaberloYLaPerdidaLaDiceElSiguienteArranque)
{
    carpeta.CopiarDatosPristinos();
    carpeta.UsarIdiomaDistribuido(QStringLiteral("English.lng"));
    EscribirIni("[Opciones]\r\nTeamID=123456\r\nLanguage=English\r\nLanguageOld=English\r\n");
    const QString jugadores = carpeta.Archivo(QStringLiteral("data/Players.dat"));
    TablaDeAna(jugadores);
    const QByteArray antes = Leer(QStringLiteral("data/Players.dat"));
    const QString rol = TextoIdioma(QStringLiteral("Transfers"), QStringLiteral("Role8"));
    const QByteArray marca = ("** " + rol + "  -").toUtf8();
    const auto editarSinSitio = [&] {
        Arrancar();
        FMain->show();
        Elegir(TPestana::Equipo);
        ASSERT_TRUE(QFile::remove(jugadores));
        ASSERT_TRUE(QDir().mkpath(jugadores + QStringLiteral("/dentro")));
        ASSERT_EQ(ElegirPosicion(1, rol), QStringLiteral("** ") + rol + QStringLiteral("  -"));
        ASSERT_FALSE(AvisoGuardadosEquipo().isEmpty());
    };
    const auto hacerSitio = [&] {
        ASSERT_TRUE(QDir(jugadores).removeRecursively());
        carpeta.Escribir(QStringLiteral("data/Players.dat"), antes);
    };

    // The retry: a timer of the main window, and nothing while a download
    // runs.
    editarSinSitio();
    const auto* reintento = FMain->findChild<QTimer*>(QStringLiteral("ReintentoGuardados"));
    ASSERT_NE(reintento, nullptr);
    EXPECT_TRUE(reintento->isActive());
    ReintentarGuardadosPendientes();
    EXPECT_FALSE(AvisoGuardadosEquipo().isEmpty());
    hacerSitio();
    FMain->TabControl1->setEnabled(false);
    ReintentarGuardadosPendientes();
    EXPECT_FALSE(Leer(QStringLiteral("data/Players.dat")).contains(marca));
    FMain->TabControl1->setEnabled(true);
    ReintentarGuardadosPendientes();
    EXPECT_TRUE(Leer(QStringLiteral("data/Players.dat")).contains(marca));
    EXPECT_TRUE(AvisoGuardadosEquipo().isEmpty()) << AvisoGuardadosEquipo().toStdString();
    DestruirFormulariosInicio();

    // Lost at the close: the next start says so, once.
    TablaDeAna(jugadores);
    editarSinSitio();
    mensajes.textos.clear();
    FMain->close();
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos.front().contains(QStringLiteral("data/Players.dat")));
    DestruirFormulariosInicio();
    hacerSitio();
    Arrancar();
    const QString aviso = FMain->LabelAvisoArranque->text();
    EXPECT_TRUE(aviso.contains(QStringLiteral("The last time Dornavel closed, these changes could not be saved and "
                                              "were lost:")))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("data/Players.dat"))) << aviso.toStdString();
    EXPECT_FALSE(aviso.contains(carpeta.Ruta())) << "no absolute path";
    FMain->close();
    DestruirFormulariosInicio();
    Arrancar();
    EXPECT_FALSE(FMain->LabelAvisoArranque->text().contains(QStringLiteral("were lost")));
}

TEST_F(VentanaPrincipal, EnUnaPantallaPequenaElAreaClienteTieneBarrasDeDesplazamiento)
{
    EscribirIni("[Opciones]\r\nTeamID=123456\r\n");
    Arrancar();
    FMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FMain));
    // The headless screen is 800 x 600.
    const QScrollArea* area = FMain->ScrollBox;
    EXPECT_EQ(area->widget()->size(), QSize(TFMain::AnchoCliente, TFMain::AltoCliente));
    const QScrollBar* horizontal = area->horizontalScrollBar();
    const QScrollBar* vertical = area->verticalScrollBar();
    EXPECT_EQ(horizontal->maximum() + area->viewport()->width(), TFMain::AnchoCliente);
    EXPECT_EQ(vertical->maximum() + area->viewport()->height(), TFMain::AltoCliente);
    EXPECT_GT(horizontal->maximum(), 0);
    EXPECT_EQ(horizontal->value(), horizontal->maximum());
    EXPECT_EQ(vertical->value(), vertical->maximum());
    EXPECT_EQ(horizontal->singleStep(), 10);
}

TEST_F(VentanaPrincipal, LasOrdenesDelSocketInformanYCierran)
{
    EscribirIni("[Opciones]\r\nTeamID=123456\r\n");
    Arrancar();
    const QList<QByteArray> partes = AtenderOrden("pestanas").split('\t');
    ASSERT_EQ(partes.size(), 16);
    EXPECT_EQ(partes.front(), QByteArray("14"));
    EXPECT_EQ(partes.back(), QByteArray("Info"));
    EXPECT_EQ(AtenderOrden("borrar"), QByteArray());
    FMain->show();
    EXPECT_EQ(AtenderOrden("cerrar"), QByteArray("ok"));
    EXPECT_TRUE(FMain->isVisible()); // closes after the answer
    QCoreApplication::processEvents();
    EXPECT_FALSE(FMain->isVisible());
    EXPECT_EQ(IniPrograma, nullptr);
}

} // namespace

namespace {

TEST_F(VentanaPrincipal, LaLineaDeEstadoDiceQueHayUnaDescargaEnCurso)
{
    EscribirIni("[Opciones]\r\nTeamID=123456\r\n");
    Arrancar();
    ASSERT_NE(FMain->LabelEstado, nullptr);
    EXPECT_FALSE(FMain->LabelEstado->isVisibleTo(FMain));
    Q_EMIT FConexion->DescargaEnCurso(true);
    EXPECT_TRUE(FMain->LabelEstado->isVisibleTo(FMain));
    EXPECT_EQ(FMain->LabelEstado->text(), QStringLiteral("Download running: the other tabs open again when it ends."));
    EXPECT_FALSE(FMain->TabControl1->isEnabled());
    Q_EMIT FConexion->DescargaEnCurso(false);
    EXPECT_FALSE(FMain->LabelEstado->isVisibleTo(FMain));
    EXPECT_TRUE(FMain->TabControl1->isEnabled());
}


// Every page of every tab shown, the Youth squad's Statistics page last,
// then the program ends as main ends it: the window closes and the start-up
// forms go. No page or selection handler runs while a form's children are
// being destroyed (the sanitizer build reports any read of freed memory),
// so nothing is saved on the way out and no message is shown.
TEST_F(VentanaPrincipal, TrasMostrarCadaPaginaElProgramaTerminaSinQueCorraNingunManejador)
{
    // Some pages hold the embedded browser, whose sandbox cannot run for the
    // superuser: turned off then, as main does.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    carpeta.CopiarDatosPristinos();
    carpeta.UsarIdiomaDistribuido();
    // The club's start is known: the Statistics page brings the weekly
    // costs up to date and saves the youth tables.
    EscribirIni("[Opciones]\r\nTeamID=123456\r\nLanguage=English\r\nLabelInicioTemporada=80\r\n"
                "LabelInicioSemana=1\r\n");
    Arrancar();
    FMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FMain));

    for (const TDatosPestana& datos : TablaPestanas) {
        SCOPED_TRACE(datos.Clave);
        Elegir(datos.Pestana);
        QWidget* formulario = datos.BajoDemanda ? FMain->FormularioBajoDemanda() : FMain->FormularioActual.data();
        ASSERT_NE(formulario, nullptr);
        // Each page as the user picks it, the last one left shown: when the
        // pages go, the pages before it leave and the page control's index
        // moves, which is what ran handlers on destroyed forms.
        for (QTabWidget* paginas : formulario->findChildren<QTabWidget*>())
            for (int i = 1; i < paginas->count(); ++i)
                paginas->setCurrentIndex(i);
    }

    // A promoted player in the squad table, so the statistics have rows.
    Elegir(TPestana::Canteranos);
    ASSERT_NE(FCanteranos, nullptr);
    FCanteranos->EditNombre->setText(QStringLiteral("Iker Juvenil"));
    FCanteranos->EditPlayerID->setText(QStringLiteral("500000009"));
    FCanteranos->EditPromocion->setText(QStringLiteral("9-3"));
    FCanteranos->EditPrecioVenta->setText(QStringLiteral("45 500"));
    ASSERT_TRUE(FCanteranos->ButtonAnadir->isEnabled());
    FCanteranos->ButtonAnadir->click();
    FCanteranos->PageControlCanteranos->setCurrentIndex(1);
    ASSERT_EQ(FCanteranos->PageControlCanteranos->currentIndex(), 1);
    FCanteranos->PageControlCanteranos->setCurrentIndex(2);
    QCoreApplication::processEvents();

    // A save replaces a file by another (a new inode), even with the same
    // bytes.
    const auto inodo = [&](const char* relativo) {
        struct stat datos {};
        return ::stat(carpeta.Archivo(QLatin1String(relativo)).toLocal8Bit().constData(), &datos) == 0 ? datos.st_ino
                                                                                                           : ino_t(0);
    };
    const QByteArray squad = Leer(QStringLiteral("data/YouthSquad.dat"));
    ASSERT_TRUE(squad.size() > 0);
    const ino_t squadAntes = inodo("data/YouthSquad.dat");
    const ino_t costesAntes = inodo("data/YouthCosts.dat");
    ASSERT_NE(costesAntes, ino_t(0)) << "the page saved the weekly costs";
    mensajes.textos.clear();
    FMain->close();
    DestruirFormulariosInicio();
    EXPECT_EQ(FMain, nullptr);
    EXPECT_EQ(FCanteranos, nullptr);
    EXPECT_EQ(Leer(QStringLiteral("data/YouthSquad.dat")), squad);
    EXPECT_EQ(inodo("data/YouthSquad.dat"), squadAntes) << "no save on the way out";
    EXPECT_EQ(inodo("data/YouthCosts.dat"), costesAntes) << "no save on the way out";
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

// Every table file the program reads, damaged (it ends before its header
// does); the ini of defaults and the comment texts are no tables.
QStringList DanarTodasLasTablas(const CarpetaProgramaTemporal& carpeta)
{
    const QStringList sinTabla{"Defaults.dat", "AcademyPlayersComments.dat", "AcademyScoutsOffers.dat",
                               "AcademyTrainingComments.dat"};
    QStringList danadas;
    for (const QLatin1StringView nombre : Ruta::ArchivosDatos) {
        if (sinTabla.contains(QString(nombre)))
            continue;
        const QString relativo = QString(Ruta::Data) + nombre;
        carpeta.Escribir(relativo, "TIxoStringGrid\r\n1\r\n");
        danadas << relativo;
    }
    return danadas;
}

// A start with every table unreadable opens no message box: each start-up
// table that no tab names in a notice of its own gets one line in the
// window's start-up notice, named relative to the program folder, in the
// language of the program; the academy's tables are named by the Youth
// tab's notice alone. A close order sent after the start is honoured, and
// no damaged file is written.
TEST_F(VentanaPrincipal, UnArranqueConTablasIlegiblesNoAbreCuadrosYLasNombraEnSuAviso)
{
    struct Idioma {
        const char* nombre; // as the Options tab stores it
        const char* archivo;
        const char* encabezado;
        const char* avisoJuveniles;
        const char* boton;
        const char* lineaTabla; // the store's line of an unreadable table
    };
    const Idioma idiomas[] = {
        {"English", "English.lng", "Dornavel met these problems while starting; the files named are left as they "
                                   "are on disk:",
         "These tables could not be read: data/AcademyPlayers.dat, ", "OK",
         "Error. Loading table data/Rivals.dat. "},
        {"Espa\xc3\xb1ol", "Espanol.lng",
         "Dornavel encontr\xc3\xb3 estos problemas al iniciarse; los ficheros nombrados se dejan tal como est\xc3\xa1n "
         "en el disco:",
         "No se pudieron leer estas tablas: data/AcademyPlayers.dat, ", "Aceptar",
         "Error. No se pudo leer la tabla data/Rivals.dat. "},
    };
    for (const Idioma& idioma : idiomas) {
        SCOPED_TRACE(idioma.archivo);
        TFTablas::ReiniciarFallosTablas();
        mensajes.textos.clear();
        carpeta.CopiarDatosPristinos();
        const QStringList danadas = DanarTodasLasTablas(carpeta);
        carpeta.UsarIdiomaDistribuido(QLatin1String(idioma.archivo));
        EscribirIni(QByteArray("[Opciones]\r\nTeamID=123456\r\nLanguage=") + idioma.nombre + "\r\nLanguageOld="
                    + idioma.nombre + "\r\n");
        Arrancar();
        FMain->show();
        EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();

        ASSERT_FALSE(FMain->AvisoArranque->isHidden());
        const QString aviso = FMain->LabelAvisoArranque->text();
        const QStringList lineas = aviso.split(QLatin1Char('\n'));
        EXPECT_EQ(lineas.first(), QString::fromUtf8(idioma.encabezado));
        EXPECT_FALSE(aviso.contains(carpeta.Ruta())) << "no absolute path\n" << aviso.toStdString();
        // The tables of the Team form and the Matches form that no tab
        // names: one line each.
        for (const char* tabla : {"data/PlayersGroupA.dat", "data/Rivals.dat"}) {
            const auto nombran = std::count_if(lineas.cbegin(), lineas.cend(), [&](const QString& linea) {
                return linea.contains(QLatin1String(tabla) + QLatin1Char('.'));
            });
            EXPECT_EQ(nombran, 1) << tabla << "\n" << aviso.toStdString();
        }
        EXPECT_TRUE(std::any_of(lineas.cbegin(), lineas.cend(), [&](const QString& linea) {
            return linea.startsWith(QString::fromUtf8(idioma.lineaTabla));
        })) << aviso.toStdString();
        for (const char* tabla : {"data/AcademyPlayers.dat", "data/AcademyOutput.dat", "data/AcademyScouts.dat",
                                  "data/AcademyTrainer.dat", "data/AcademyTrainingWeeks.dat"})
            EXPECT_FALSE(aviso.contains(QLatin1String(tabla))) << tabla << " is the Youth tab's to tell";
        // The weekly tables the Team and Matches tabs show, the store's
        // among them, are theirs to tell, lastingly.
        const auto avisoDe = [](const QWidget* formulario) {
            const QLabel* suyo = formulario->findChild<QLabel*>(QStringLiteral("AvisoTablasNoLeidas"));
            return suyo && !suyo->isHidden() ? suyo->text() : QString();
        };
        Elegir(TPestana::Equipo);
        const QString equipo = avisoDe(FEquipo);
        Elegir(TPestana::Partidos);
        const QString partidos = avisoDe(FPartidos);
        for (const auto& [tabla, pestana] : {std::pair{"data/PurchasesTransfers.dat", &equipo},
                                             std::pair{"data/FansMatches.dat", &equipo},
                                             std::pair{"data/Players.dat", &equipo},
                                             std::pair{"data/Purchases.dat", &equipo},
                                             std::pair{"data/MyMatches.dat", &partidos}}) {
            EXPECT_FALSE(aviso.contains(QLatin1String(tabla))) << tabla << " is its tab's to tell";
            EXPECT_TRUE(pestana->contains(QLatin1String(tabla))) << tabla << "\n" << pestana->toStdString();
        }

        // The Youth tab tells its tables lastingly, relative to the folder.
        Elegir(TPestana::Academia);
        ASSERT_NE(FAcademia, nullptr);
        const QLabel* juveniles = FAcademia->findChild<QLabel*>(QStringLiteral("AvisoTablasNoLeidas"));
        ASSERT_NE(juveniles, nullptr);
        EXPECT_FALSE(juveniles->isHidden());
        EXPECT_TRUE(juveniles->text().startsWith(QString::fromUtf8(idioma.avisoJuveniles)))
            << juveniles->text().toStdString();
        EXPECT_FALSE(juveniles->text().contains(carpeta.Ruta()));
        Elegir(TPestana::Info);

        // The user dismisses the notice.
        auto* boton = FMain->AvisoArranque->findChild<QPushButton*>(QStringLiteral("BotonAvisoArranque"));
        ASSERT_NE(boton, nullptr);
        EXPECT_EQ(boton->text(), QLatin1String(idioma.boton));
        boton->click();
        EXPECT_TRUE(FMain->AvisoArranque->isHidden());

        // The close order ends the run as the user's close does.
        EXPECT_EQ(AtenderOrden("cerrar"), QByteArray("ok"));
        QCoreApplication::processEvents();
        EXPECT_FALSE(FMain->isVisible());
        EXPECT_TRUE(FMain->Cerrado());
        EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
        DestruirFormulariosInicio();
        for (const QString& tabla : danadas)
            EXPECT_EQ(Leer(tabla), QByteArray("TIxoStringGrid\r\n1\r\n")) << tabla.toStdString();
    }
}

// The notices shown now: the window's start-up notice and every notice of
// the tabs' forms (labels named "Aviso..."), as their texts.
QStringList AvisosVisibles()
{
    QStringList avisos;
    if (!FMain->AvisoArranque->isHidden())
        avisos << FMain->LabelAvisoArranque->text();
    for (const QLabel* etiqueta : FMain->findChildren<QLabel*>())
        if (etiqueta->objectName().startsWith(QLatin1String("Aviso")) && etiqueta->isVisibleTo(FMain))
            avisos << etiqueta->text();
    return avisos;
}

// A start with every table unreadable, then every tab opened in turn: no
// message box at any step; the Training and Tools tabs name their unread
// tables in a lasting notice; every notice line is in the program's
// language, the files relative to the program folder, and a table is named
// by one line of one form.
TEST_F(VentanaPrincipal, ConTodasLasTablasIlegiblesCadaPestanaLoDiceSinCuadro)
{
    const struct {
        const char* nombre;
        const char* archivo;
        const char* avisoTablas;   // the start of a tab's notice of several tables
        const char* avisoBanderas; // the start of the flags page's own
    } idiomas[] = {
        {"English", "English.lng", "These tables could not be read: ",
         "The flags table data/Flags_matches.dat cannot be read"},
        {"Espa\xc3\xb1ol", "Espanol.lng", "No se pudieron leer estas tablas: ",
         "La tabla de banderas data/Flags_matches.dat no se puede leer"},
    };
    // The store's causes in English, which a Spanish notice must not show.
    const QStringList causasInglesas{"Invalid file", "Program cannot read data", "Grid too small",
                                     "Could not load all data", "Loading table", "Saving table"};
    for (const auto& idioma : idiomas) {
        SCOPED_TRACE(idioma.archivo);
        TFTablas::ReiniciarFallosTablas();
        mensajes.textos.clear();
        carpeta.CopiarDatosPristinos();
        DanarTodasLasTablas(carpeta);
        // The flags' table, which the Tools tab makes when asked, is there.
        carpeta.Escribir(QStringLiteral("data/Flags_matches.dat"), "TIxoStringGrid\r\n1\r\n");
        carpeta.UsarIdiomaDistribuido(QLatin1String(idioma.archivo));
        EscribirIni(QByteArray("[Opciones]\r\nTeamID=123456\r\nLanguage=") + idioma.nombre + "\r\nLanguageOld="
                    + idioma.nombre + "\r\n");
        Arrancar();
        FMain->show();
        QStringList vistos = AvisosVisibles();
        for (const TDatosPestana& datos : TablaPestanas) {
            SCOPED_TRACE(datos.PorDefecto);
            Elegir(datos.Pestana);
            QCoreApplication::processEvents();
            EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
            mensajes.textos.clear();
            const QStringList avisos = AvisosVisibles();
            for (const QString& aviso : avisos)
                if (!vistos.contains(aviso))
                    vistos << aviso;
            const QWidget* formulario = FMain->FormularioBajoDemanda();
            const auto avisoTablas = [&]() -> QString {
                const QLabel* aviso =
                    formulario ? formulario->findChild<QLabel*>(QStringLiteral("AvisoTablasNoLeidas")) : nullptr;
                return aviso && !aviso->isHidden() ? aviso->text() : QString();
            };
            if (datos.Pestana == TPestana::Entrenamiento) {
                const QString aviso = avisoTablas();
                EXPECT_TRUE(aviso.startsWith(QString::fromUtf8(idioma.avisoTablas))) << aviso.toStdString();
                for (const char* tabla : {"data/Training.dat", "data/TrainingWeek.dat", "data/TrainingLevelUp.dat",
                                          "data/TrainingCoach.dat"})
                    EXPECT_TRUE(aviso.contains(QLatin1String(tabla))) << tabla;
                ASSERT_NE(FEntrenamiento, nullptr);
                for (const QWidget* control : {static_cast<QWidget*>(FEntrenamiento->ButtonAdd),
                                               static_cast<QWidget*>(FEntrenamiento->ButtonDelete)})
                    EXPECT_FALSE(control->isEnabled());
            }
            if (datos.Pestana == TPestana::Herramientas) {
                const QString aviso = avisoTablas();
                EXPECT_TRUE(aviso.startsWith(QString::fromUtf8(idioma.avisoBanderas))) << aviso.toStdString();
            }
        }
        Elegir(TPestana::Info);
        // Every line of every notice seen: no absolute path, no English
        // cause in the Spanish program, and each table on one line only.
        QStringList lineas;
        for (const QString& aviso : std::as_const(vistos))
            lineas << aviso.split(QLatin1Char('\n'));
        std::cout << vistos.join(QStringLiteral("\n----\n")).toStdString() << std::endl;
        const QRegularExpression tabla(QStringLiteral(R"(data/[A-Za-z0-9_]+\.dat)"));
        QMap<QString, int> lineasPorTabla;
        for (const QString& linea : std::as_const(lineas)) {
            EXPECT_FALSE(linea.contains(carpeta.Ruta())) << linea.toStdString();
            if (QLatin1String(idioma.archivo) == QLatin1String("Espanol.lng")) {
                for (const QString& causa : causasInglesas)
                    EXPECT_FALSE(linea.contains(causa)) << linea.toStdString();
            }
            // A tab's notice names its few tables on one line.
            QSet<QString> nombradas;
            for (auto it = tabla.globalMatch(linea); it.hasNext();)
                nombradas.insert(it.next().captured());
            for (const QString& nombre : std::as_const(nombradas))
                ++lineasPorTabla[nombre];
        }
        for (auto it = lineasPorTabla.cbegin(); it != lineasPorTabla.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << it.key().toStdString();
        FMain->close();
        DestruirFormulariosInicio();
        EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
    }
}

// A close order that comes before the window was first shown ends the run:
// the window is not shown afterwards.
TEST_F(VentanaPrincipal, UnaOrdenDeCierreAntesDeMostrarLaVentanaTerminaElPrograma)
{
    EscribirIni("[Opciones]\r\nTeamID=123456\r\n");
    Arrancar();
    ASSERT_FALSE(FMain->isVisible());
    EXPECT_EQ(AtenderOrden("cerrar"), QByteArray("ok"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(FMain->Cerrado());
    EXPECT_EQ(IniPrograma, nullptr);
}

} // namespace
