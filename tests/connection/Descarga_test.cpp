// The download road against the CHPP stand-in: two downloads of the demo
// club in successive weeks (a player bought, one sold, injuries, changed
// skills and form, a youth player promoted), a download whose documents
// fail in several ways, the real players documents, and the step helpers.

#include "ApoyoConexion.h"
#include "support/PruebaStandIn.h"

#include "connection/NavegadorWeb.h"
#include "connection/UConexion.h"
#include "foundation/TablasSemana.h"
#include "foundation/UGlobal.h"
#include "league/ULiga.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "foundation/UDataModule1.h"
#include "shell/UMain.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "squad/ApoyoEquipo.h"
#include "squad/UEquipo.h"
#include "youth/UAcademia.h"
#include "youth/UCanteranos.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineSeries>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <memory>

#include <cerrno>
#include <dlfcn.h>
#include <signal.h>

// A disk that refuses one file: while set, renaming a file over this path
// (or a path ending in it) fails with an I/O error, as a full or failing
// disk makes a safe save fail at its last step. Every other rename goes
// through; while recording, their targets are listed.
static QByteArray g_renombrarFalla;
static bool g_anotarRenombrados = false;
static QList<QByteArray> g_renombrados;
static int g_renombresFallidos = 0;

extern "C" int rename(const char* desde, const char* hacia)
{
    using Renombrar = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Renombrar>(dlsym(RTLD_NEXT, "rename"));
    if (!g_renombrarFalla.isEmpty() && hacia && QByteArray(hacia).endsWith('/' + g_renombrarFalla)) {
        ++g_renombresFallidos;
        errno = EIO;
        return -1;
    }
    const int resultado = real(desde, hacia);
    if (g_anotarRenombrados && resultado == 0 && hacia)
        g_renombrados << QByteArray(hacia);
    return resultado;
}

namespace {

using conexion::LeerBytes;

const QString kClub = QStringLiteral("900101");

// The settings of the demo club with every download box ticked.
const QByteArray kAjustes = "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nYouthTeamID=900301\r\n"
                            "YouthTeam=Cantera Demo\r\nPais=Espa\xc3\xb1" "a\r\nFactorMoneda=10\r\nArenaID=900201\r\n"
                            "[Conexion]\r\nCheckBoxEconomia=-1\r\nCheckBoxLiga=-1\r\nCheckBoxPartidos=-1\r\n"
                            "CheckBoxJuvenilesPartidos=-1\r\nCheckBoxJuvenilesJugadores=-1\r\nCheckBoxExJugadores=-1\r\n"
                            "CheckBoxEstadio=-1\r\nCheckBoxRivDatosGenerales=-1\r\nCheckBoxRivJugadores=-1\r\n"
                            "CheckBoxRivPartidos=-1\r\nCheckBoxRivLiga=-1\r\nCheckBoxRivSeleccion=-1\r\n";

const QMap<QString, QString> kTextos = {
    {"Connection/MessageConnecting", "Connecting"},
    {"Connection/MessageNoVersion", "No version"},
    {"Connection/MessageDownloading", "Downloading"},
    {"Connection/MessageWorldDetailsLeagues", "world"},
    {"Connection/MessageClub", "club"},
    {"Connection/MessageTraining", "training"},
    {"Connection/MessageTeamDetails", "team details"},
    {"Connection/MessagePlayers", "players"},
    {"Connection/MessageTransferHistory", "transfers"},
    {"Connection/MessageTransferHistoryPlayer", "sale"},
    {"Connection/MessageEconomy", "economy"},
    {"Connection/MessageArena", "arena"},
    {"Connection/MessagePlayersOldies", "former players"},
    {"Connection/MessageLeagueFixtures", "fixtures"},
    {"Youth/Role2", "Saleable"},
    {"Youth/Role3", "Acceptable"},
};

// The lines of the progress memo every complete download writes, in order,
// leaving out the transfer histories (their order follows the table's).
const QStringList kLineasFijas = {"Connecting",
                                  "No version",
                                  "Downloading world",
                                  "Downloading club",
                                  "Downloading training",
                                  "Downloading team details",
                                  "Downloading fans...",
                                  "Downloading players",
                                  "Downloading economy",
                                  "Downloading arena",
                                  "Downloading former players",
                                  "Downloading fixtures",
                                  "Logout. END OF CONNECTION."};

using conexion::SinColumna;

// Today's season-week in the club's country.
QString SemanaActual()
{
    return TemporadaSemanaHattrick(QStringLiteral("Espa\u00f1a"), Hoy().toString(QStringLiteral("yyyy-MM-dd")));
}

QStringList Lineas(const QPlainTextEdit* memo)
{
    const QString texto = memo->toPlainText();
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

// The forms of one run of the program, created in the order of start-up
// and destroyed at its end.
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

class DescargaTest : public conexion::PruebaStandIn {
protected:
    DescargaTest() : PruebaStandIn(kAjustes) {}

    void PrepararIdioma() override { carpeta.EscribirIdioma(kTextos); }

    // A new run of the program against the stand-in serving that week, its
    // counters reset and the program authorised.
    std::unique_ptr<Ejecucion> NuevaEjecucion(int semana)
    {
        RelojEnSemana(semana);
        carpeta.Reabrir();
        auto ejecucion = std::make_unique<Ejecucion>();
        ServirSemana(semana);
        EXPECT_TRUE(conexion::Autorizar());
        return ejecucion;
    }

    QString Archivo(const QString& relativo) const { return carpeta.Archivo(relativo); }

    std::unique_ptr<TIxoStringGrid> Tabla(const QString& relativo, int columnas) const
    {
        auto grid = std::make_unique<TIxoStringGrid>(columnas, 1, 0, 0);
        grid->Encryption = false;
        grid->CargarDimensionado(Archivo(relativo));
        return grid;
    }

    // The row of a table whose column holds that text; -1 when none does.
    static int Fila(const TIxoStringGrid& tabla, int columna, const QString& texto)
    {
        for (int fila = 0; fila < tabla.RowCount(); ++fila)
            if (tabla.Cells(columna, fila) == texto)
                return fila;
        return -1;
    }

    // Rows of a table whose column holds that text.
    static int Cuantas(const TIxoStringGrid& tabla, int columna, const QString& texto)
    {
        int n = 0;
        for (int fila = 0; fila < tabla.RowCount(); ++fila)
            n += tabla.Cells(columna, fila) == texto;
        return n;
    }

    // The birth date of a player of that age on the day `dia` (the
    // program's, as a download of the stand-in's week has it).
    static QString FechaNacimiento(int anos, int dias, const QDate& dia = Hoy())
    {
        return dia.addDays(-(anos * 112 + dias)).toString(QStringLiteral("yyyy-MM-dd"));
    }

    // The snapshots under data/Xml/Players.
    QStringList Instantaneas() const
    {
        return QDir(Archivo(QStringLiteral("data/Xml/Players"))).entryList({QStringLiteral("*.xml")}, QDir::Files,
                                                                          QDir::Name);
    }
};

void ComprobarMemoProgreso(const QPlainTextEdit* memo, const QStringList& traspasos)
{
    QStringList fijas;
    QStringList historias;
    // The lines of the steps after the league's (matches, opponents,
    // national teams) are checked by the tests of those steps.
    bool pasosPosteriores = false;
    for (const QString& linea : Lineas(memo)) {
        if (linea.endsWith(QLatin1String(" transfers")) || linea.endsWith(QLatin1String(" sale")))
            historias << linea;
        else if (!pasosPosteriores || linea == kLineasFijas.last())
            fijas << linea;
        pasosPosteriores = pasosPosteriores || linea == QLatin1String("Downloading fixtures");
    }
    EXPECT_EQ(fijas, kLineasFijas);
    historias.sort();
    QStringList esperadas = traspasos;
    esperadas.sort();
    EXPECT_EQ(historias, esperadas);
}

TEST_F(DescargaTest, DosSemanasSeguidasYUnaTerceraDescargaRechazada)
{
    // The Training tab follows the youngster's winger training; the output
    // table holds a match of his and one of Bruno's.
    carpeta.Escribir(QStringLiteral("data/Training.dat"), [] {
        TIxoStringGrid t(18, 3, 0, 1);
        t.Encryption = false;
        t.SetCells(0, 1, QStringLiteral("5"));
        t.SetCells(14, 1, QStringLiteral("5"));
        t.SetCells(17, 1, QStringLiteral("500000007"));
        return t.ContenidoArchivo();
    }());
    carpeta.Escribir(QStringLiteral("data/Output.dat"), [] {
        TIxoStringGrid t(18, 3, 0, 0);
        t.Encryption = false;
        t.SetCells(0, 0, QStringLiteral("500000007"));
        t.SetCells(0, 1, QStringLiteral("500000002"));
        return t.ContenidoArchivo();
    }());

    // --- week N: the first download of a new installation
    {
        const auto ejecucion = NuevaEjecucion(1);
        FConexion->BitBtnConexionClick();
        EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
        EXPECT_EQ(FConexion->Gauge1->value(), 100);
        ComprobarMemoProgreso(FConexion->MemoConexion,
                              {"Downloading 400000001 transfers", "Downloading 500000001 transfers", "Downloading 500000002 transfers",
                               "Downloading 500000003 transfers", "Downloading 500000004 transfers",
                               "Downloading 500000005 transfers", "Downloading 500000006 transfers",
                               "Downloading 500000007 transfers"});
        // One request per document (a nonce the service saw in the same
        // second is asked again, so a few more may come).
        EXPECT_GE(standIn_->Peticiones(), 17);
        EXPECT_TRUE(FConexion->isEnabled());
        EXPECT_FALSE(FConexion->BitBtnConexion->isEnabled());
    }
    for (const char* documento : {"worldDetails_Leagues.xml", "club.xml", "training.xml", "teamDetails.xml", "fans.xml",
                                  "players.xml", "economy.xml", "arena.xml", "playersOldies.xml",
                                  "leagueFixturesTemp.xml", "transfersHistory.xml"})
        EXPECT_TRUE(QFile::exists(Archivo(QStringLiteral("data/Xml/") + QLatin1String(documento)))) << documento;
    EXPECT_FALSE(QFile::exists(Archivo(QStringLiteral("data/Xml/playersOld.xml"))));
    {
        // The fixtures gained the ActionType their readers expect.
        XmlDocument calendario;
        calendario.LoadFromFile(Archivo(QStringLiteral("data/Xml/leagueFixturesTemp.xml")));
        EXPECT_EQ(calendario.DocumentElement().Child(4).NodeName(), QStringLiteral("ActionType"));
        EXPECT_EQ(calendario.DocumentElement().Child(8).NodeName(), QStringLiteral("Match"));
    }
    // The boxes reached the ini at the end of the complete download.
    EXPECT_EQ(IniFile(Archivo(QStringLiteral("Dornavel.ini"))).ReadString(QStringLiteral("Conexion"),
                                                                          QStringLiteral("CheckBoxTarsimo"), QString()),
              QStringLiteral("0"));

    {
        const auto jugadores = Tabla(QStringLiteral("data/Players.dat"), 51);
        ASSERT_EQ(jugadores->RowCount(), 10);
        EXPECT_TRUE(jugadores->Rows(9) == std::vector<QString>(51));
        const int alvaro = Fila(*jugadores, 46, QStringLiteral("500000001"));
        ASSERT_GT(alvaro, 0);
        const auto c = [&](int fila, int col) { return jugadores->Cells(col, fila); };
        EXPECT_EQ(c(alvaro, 0), QStringLiteral("01"));
        EXPECT_EQ(c(alvaro, 1), QStringLiteral("Álvaro Portero"));
        EXPECT_EQ(c(alvaro, 11), QStringLiteral("      -1"));
        EXPECT_EQ(c(alvaro, 22), QStringLiteral("11"));
        EXPECT_EQ(c(alvaro, 26), QStringLiteral("     4 210"));
        EXPECT_EQ(c(alvaro, 27), QStringLiteral("         980"));
        EXPECT_EQ(BorrarEspacios(c(alvaro, 28)), QStringLiteral("38000"));
        EXPECT_EQ(c(alvaro, 48), FechaNacimiento(27, 34));
        EXPECT_EQ(c(alvaro, 50), QStringLiteral("False"));
        // A seven-digit TSI and salary keep every digit.
        const int fermin = Fila(*jugadores, 46, QStringLiteral("500000006"));
        EXPECT_EQ(c(fermin, 26), QStringLiteral("1 020 500"));
        EXPECT_EQ(c(fermin, 27), QStringLiteral("1 250 000"));
        EXPECT_EQ(c(fermin, 11), QStringLiteral("      2"));
        EXPECT_EQ(BorrarEspacios(c(fermin, 28)), QStringLiteral("0"));
        for (int fila = 1; fila <= 7; ++fila)
            EXPECT_EQ(c(fila, 47), QStringLiteral("0")) << fila;
    }
    const QStringList primeras = Instantaneas();
    ASSERT_EQ(primeras.size(), 1);
    const QString jugadoresXml = Archivo(QStringLiteral("data/Xml/players.xml"));
    // Named by the minute the game made the document (its FetchedDate).
    EXPECT_EQ(primeras[0], QStringLiteral("players_")
                               + QDateTime::fromString(standIn_->Fecha(QStringLiteral("2024-03-02 20:15:00")),
                                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                     .toString(QStringLiteral("yyyyMMddHHmm"))
                               + QStringLiteral(".xml"));
    EXPECT_EQ(LeerBytes(Archivo(QStringLiteral("data/Xml/Players/")) + primeras[0]), LeerBytes(jugadoresXml));
    {
        const auto compras = Tabla(QStringLiteral("data/Purchases.dat"), 23);
        ASSERT_EQ(compras->RowCount(), 7);
        const QString fechas[] = {"2024-01-17", "2023-09-01", "2023-08-02", "2023-07-14", "2022-11-20"};
        const QString ids[] = {"500000004", "500000005", "500000002", "500000001", "500000003"};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(compras->Cells(0, i + 1), standIn_->Fecha(fechas[i]));
            EXPECT_EQ(compras->Cells(22, i + 1), ids[i]);
        }
        EXPECT_EQ(BorrarEspacios(compras->Cells(8, 1)), QStringLiteral("52000"));
        EXPECT_EQ(compras->Cells(12, 1), QStringLiteral("6"));
        EXPECT_EQ(BorrarEspacios(compras->Cells(7, 1)), QStringLiteral("6080"));
        const auto detalle = Tabla(QStringLiteral("data/PurchasesTransfers.dat"), 7);
        EXPECT_EQ(detalle->RowCount(), 7);
        EXPECT_EQ(Cuantas(*detalle, 0, QStringLiteral("500000003")), 2);
    }
    {
        // The youngster never bought is the academy's.
        const auto squad = Tabla(QStringLiteral("data/YouthSquad.dat"), 23);
        ASSERT_EQ(squad->RowCount(), 3);
        EXPECT_EQ(squad->Cells(22, 1), QStringLiteral("500000007"));
        EXPECT_EQ(squad->Cells(0, 1), QStringLiteral("Plumber"));
        EXPECT_EQ(squad->Cells(1, 1), QStringLiteral("Gael Cantera"));
        EXPECT_EQ(BorrarEspacios(squad->Cells(6, 1)), QStringLiteral("0"));
        EXPECT_EQ(squad->Cells(5, 1), SemanaActual());
    }
    {
        const auto lesiones = Tabla(QStringLiteral("data/Injuries.dat"), 10);
        ASSERT_EQ(lesiones->RowCount(), 4);
        const int fila = Fila(*lesiones, 0, QStringLiteral("500000006"));
        ASSERT_GE(fila, 0);
        EXPECT_EQ(lesiones->Cells(4, fila), standIn_->Fecha(QStringLiteral("2024-03-02 20:15:00")));
        EXPECT_EQ(lesiones->Cells(5, fila), QStringLiteral("2"));
        EXPECT_EQ(lesiones->Cells(8, fila), QStringLiteral("1020500"));
        EXPECT_EQ(Fila(*lesiones, 0, QStringLiteral("500000003")) >= 0, true);
        EXPECT_EQ(Fila(*lesiones, 0, QStringLiteral("500000007")) >= 0, true);
    }

    // A week passes: the snapshot of week N is named by its week.
    const QString viejo = Archivo(QStringLiteral("data/Xml/Players/")) + primeras[0];
    const QDateTime semanaAnterior =
        QDateTime::fromString(primeras[0].mid(8, 12), QStringLiteral("yyyyMMddHHmm")).addDays(-7);
    const QString renombrado = Archivo(QStringLiteral("data/Xml/Players/players_"))
                               + semanaAnterior.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".xml");
    ASSERT_TRUE(QFile::rename(viejo, renombrado));
    {
        QFile f(renombrado);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(semanaAnterior, QFileDevice::FileModificationTime);
    }
    const QByteArray semanaN = LeerBytes(jugadoresXml);

    // --- week N+1, a new run of the program
    auto ejecucion = NuevaEjecucion(2);
    FConexion->BitBtnConexionClick();
    EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    EXPECT_EQ(FConexion->Gauge1->value(), 100);
    // Every weekly table the two downloads wrote reads whole.
    for (const TTablaNoEntera& tabla : TablasSemanaNoEnteras())
        ADD_FAILURE() << tabla.archivo.toStdString() << ": " << tabla.causa.toStdString();
    ComprobarMemoProgreso(FConexion->MemoConexion, {"Downloading 500000008 transfers", "Downloading 500000009 transfers",
                                                    "Downloading 500000007 sale"});
    EXPECT_GE(standIn_->Peticiones(), 13);
    EXPECT_EQ(LeerBytes(Archivo(QStringLiteral("data/Xml/playersOld.xml"))), semanaN);
    EXPECT_TRUE(QFile::exists(Archivo(QStringLiteral("data/Xml/transferHistoryPlayer.xml"))));
    // The previous club figures come from week N's documents.
    EXPECT_EQ(MoralEquipo, QStringLiteral("6"));
    EXPECT_EQ(DatosClubAnteriores.Socios, QStringLiteral("812"));
    EXPECT_EQ(DatosClubAnteriores.Experiencias[0], QStringLiteral("7"));
    EXPECT_EQ(DatosClubAnteriores.PopularidadPatrocinadores, QStringLiteral("5"));
    EXPECT_EQ(DatosClubAnteriores.NombreEstadio, QStringLiteral("Estadio de la Demo"));

    {
        const auto jugadores = Tabla(QStringLiteral("data/Players.dat"), 51);
        ASSERT_EQ(jugadores->RowCount(), 11);
        EXPECT_EQ(Fila(*jugadores, 46, QStringLiteral("500000007")), -1);
        const auto celda = [&](const char* id, int col) {
            return jugadores->Cells(col, Fila(*jugadores, 46, QLatin1String(id)));
        };
        // Changes since week N, marked.
        EXPECT_EQ(celda("500000001", 16), QStringLiteral("7 +1"));
        EXPECT_EQ(celda("500000001", 22), QStringLiteral("12 +1"));
        EXPECT_EQ(celda("500000001", 26), QStringLiteral("     4 630 +420"));
        EXPECT_EQ(celda("500000001", 27), QStringLiteral("      1 040 +60"));
        EXPECT_EQ(celda("500000002", 16), QStringLiteral("5 -2"));
        EXPECT_EQ(celda("500000004", 19), QStringLiteral("13 +1"));
        EXPECT_EQ(celda("500000006", 26), QStringLiteral("1 012 300 -8 200"));
        EXPECT_EQ(celda("500000006", 27), QStringLiteral("1 250 000"));
        // The newcomers: one bought, one promoted; the birth dates of the
        // others stay as week N wrote them.
        EXPECT_EQ(BorrarEspacios(celda("500000008", 28)), QStringLiteral("64000"));
        EXPECT_EQ(celda("500000009", 0), QStringLiteral("[]"));
        EXPECT_EQ(BorrarEspacios(celda("500000009", 28)), QStringLiteral("0"));
        EXPECT_EQ(celda("500000001", 48),
                  FechaNacimiento(27, 34, QDate::fromString(standIn_->MomentoSemana(1).left(10), Qt::ISODate)));
        for (int fila = 1; fila <= 9; ++fila)
            EXPECT_EQ(jugadores->Cells(47, fila), QStringLiteral("0")) << fila;
    }
    EXPECT_EQ(Instantaneas().size(), 2);
    {
        // The Team tab shows the squad with its best positions and lists
        // both snapshots, the second one chosen for the changes.
        const TIxoStringGrid& visible = FEquipo->IxoStringGridJugaVisible->Grid();
        ASSERT_EQ(visible.RowCount(), 11);
        for (int fila = 1; fila <= 9; ++fila) {
            EXPECT_FALSE(visible.Cells(1, fila).isEmpty()) << fila;
            EXPECT_TRUE(visible.Cells(7, fila).contains(QStringLiteral("  "))) << fila;
            EXPECT_TRUE(EsIdNumerico(visible.Cells(49, fila))) << fila;
        }
        const TIxoStringGrid& lista = FEquipo->IxoStringGridDiferencias->Grid();
        ASSERT_EQ(lista.RowCount(), 3);
        EXPECT_EQ(lista.Row(), 1);
        QStringList listadas;
        for (int fila = 0; fila < 2; ++fila)
            listadas << QFileInfo(FEquipo->ArchivoInstantanea(lista.Cells(0, fila))).fileName();
        listadas.sort();
        QStringList guardadas = Instantaneas();
        guardadas.sort();
        EXPECT_EQ(listadas, guardadas);
        EXPECT_TRUE(FEquipo->ButtonDiferencias->isEnabled());
    }
    {
        // TSI and salary sort by value both ways, whatever blanks the
        // download and the weekly comparison wrote in front (the spare row
        // stays last).
        TIxoStringGrid& visible = FEquipo->IxoStringGridJugaVisible->Grid();
        for (const int col : {29, 30})
            for (const bool ascendente : {true, false}) {
                OrdenAscendente = ascendente;
                ASSERT_TRUE(FEquipo->OrdenarCabecera(visible, col, true));
                QList<double> valores;
                for (int fila = 1; fila <= visible.RowCount() - 2; ++fila) {
                    double valor = 0;
                    ASSERT_TRUE(ValorNumericoCelda(visible.Cells(col, fila), valor)) << visible.Cells(col, fila).toStdString();
                    valores << valor;
                }
                EXPECT_EQ(valores.size(), 9);
                EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end(),
                                           [&](double a, double b) { return ascendente ? a < b : b < a; }))
                    << col << " " << ascendente;
                EXPECT_TRUE(visible.Cells(1, visible.RowCount() - 1).isEmpty());
            }
        // Names sort as the program's language (English) orders them: the
        // keeper Álvaro first, not after Tomás, the trainer.
        OrdenAscendente = true;
        ASSERT_TRUE(FEquipo->OrdenarCabecera(visible, 1, true));
        QStringList nombres;
        for (int fila = 1; fila < visible.RowCount(); ++fila)
            nombres << visible.Cells(1, fila);
        EXPECT_EQ(nombres, (QStringList{"Álvaro Portero", "Bruno Zaguero", "Carlos Central", "Diego Medio",
                                        "Eric Extremo", "Fermín Goleador", "Hugo Fichaje", "Iker Juvenil",
                                        "Tomás Entrenador", ""}));
        // The history sheet's snapshot comes with its totals: nine players, the trainer among them.
        FEquipo->MostrarHistorico();
        EXPECT_EQ(FEquipo->LabelTotalesHistorico[0]->text(), QStringLiteral("9"));
        EXPECT_FALSE(FEquipo->LabelTotalesHistorico[1]->text().trimmed().isEmpty());
    }
    {
        // Every player stands in one of the four groups, and the levels
        // panel shows the second week's team spirit and experience.
        int enGrupos = 0;
        for (TIxoStringGridView* grupo : {FEquipo->IxoStringGridJugador1, FEquipo->IxoStringGridJugador2,
                                          FEquipo->IxoStringGridJugador3, FEquipo->IxoStringGridJugador4})
            enGrupos += grupo->Grid().RowCount() - 2;
        EXPECT_EQ(enGrupos, 9);
        EXPECT_TRUE(FEquipo->LabelEspiritu->text().endsWith(QLatin1String(" (7)")));
        EXPECT_EQ(FEquipo->LabelFormaciones[0]->text(), NombreNivel(8));
    }
    {
        const auto compras = Tabla(QStringLiteral("data/Purchases.dat"), 23);
        ASSERT_EQ(compras->RowCount(), 8);
        EXPECT_EQ(compras->Cells(22, 1), QStringLiteral("500000008"));
        EXPECT_EQ(compras->Cells(0, 1), standIn_->Fecha(QStringLiteral("2024-03-06")));
        EXPECT_EQ(BorrarEspacios(compras->Cells(8, 1)), QStringLiteral("64000"));
        const auto detalle = Tabla(QStringLiteral("data/PurchasesTransfers.dat"), 7);
        EXPECT_EQ(Cuantas(*detalle, 0, QStringLiteral("500000008")), 2);
    }
    {
        // The sale of the youngster, with its price.
        const auto ventas = Tabla(QStringLiteral("data/Sales.dat"), 23);
        ASSERT_EQ(ventas->RowCount(), 3);
        EXPECT_EQ(ventas->Cells(22, 1), QStringLiteral("500000007"));
        EXPECT_EQ(ventas->Cells(0, 1), standIn_->Fecha(QStringLiteral("2024-03-05")));
        EXPECT_EQ(ventas->Cells(1, 1), QStringLiteral("Gael Cantera"));
        EXPECT_EQ(BorrarEspacios(ventas->Cells(8, 1)), QStringLiteral("0"));
        EXPECT_EQ(BorrarEspacios(ventas->Cells(9, 1)), QStringLiteral("45500"));
        EXPECT_EQ(BorrarEspacios(ventas->Cells(10, 1)), QStringLiteral("45500"));
    }
    {
        const auto squad = Tabla(QStringLiteral("data/YouthSquad.dat"), 23);
        ASSERT_EQ(squad->RowCount(), 4);
        const int gael = Fila(*squad, 22, QStringLiteral("500000007"));
        EXPECT_EQ(BorrarEspacios(squad->Cells(6, gael)), QStringLiteral("45500"));
        EXPECT_EQ(squad->Cells(0, gael), QStringLiteral("Acceptable"));
        const int iker = Fila(*squad, 22, QStringLiteral("500000009"));
        ASSERT_GT(iker, 0);
        EXPECT_EQ(squad->Cells(1, iker), QStringLiteral("Iker Juvenil"));
        EXPECT_EQ(BorrarEspacios(squad->Cells(6, iker)), QStringLiteral("0"));
    }
    {
        const auto entrenados = Tabla(QStringLiteral("data/Training.dat"), 18);
        EXPECT_EQ(entrenados->Cells(10, 1), SemanaActual());
        EXPECT_EQ(BorrarEspacios(entrenados->Cells(12, 1)), QStringLiteral("45500"));
        EXPECT_EQ(BorrarEspacios(entrenados->Cells(13, 1)), QStringLiteral("45500"));
        EXPECT_EQ(entrenados->Cells(15, 1), QStringLiteral("7"));
        EXPECT_EQ(entrenados->Cells(16, 1), QStringLiteral("2"));
        // The sold youngster's output rows are gone; Bruno's row stays, and
        // the club's new matches added theirs.
        const auto rendimiento = Tabla(QStringLiteral("data/Output.dat"), 18);
        EXPECT_EQ(rendimiento->Cells(0, 0), QStringLiteral("500000002"));
        EXPECT_GT(rendimiento->RowCount(), 2);
        for (int r = 0; r < rendimiento->RowCount(); ++r)
            EXPECT_NE(rendimiento->Cells(0, r), QStringLiteral("500000007")) << r;
    }
    {
        // Injuries: the sold player's left; this week's injured and the
        // healed player are on disk at the end of the download.
        const auto lesiones = Tabla(QStringLiteral("data/Injuries.dat"), 10);
        EXPECT_EQ(lesiones->RowCount(), 6);
        EXPECT_EQ(Cuantas(*lesiones, 0, QStringLiteral("500000007")), 0);
        EXPECT_EQ(Cuantas(*lesiones, 0, QStringLiteral("500000006")), 2);
        const int diego = Fila(*lesiones, 0, QStringLiteral("500000004"));
        ASSERT_GE(diego, 0);
        EXPECT_EQ(lesiones->Cells(5, diego), QStringLiteral("3"));
        EXPECT_EQ(lesiones->Cells(4, diego), standIn_->Fecha(QStringLiteral("2024-03-09 20:15:00")));
        EXPECT_EQ(lesiones->Cells(8, diego), QStringLiteral("6550"));
        int recuperado = -1;
        for (int fila = 0; fila < lesiones->RowCount(); ++fila)
            if (lesiones->Cells(0, fila) == QLatin1String("500000003") && lesiones->Cells(5, fila) == QLatin1String("-1"))
                recuperado = fila;
        EXPECT_GE(recuperado, 0);
    }
    {
        const auto forma = Tabla(QStringLiteral("data/ChangesForm.dat"), 5);
        const int alvaro = Fila(*forma, 1, QStringLiteral("Álvaro Portero"));
        ASSERT_GT(alvaro, 0);
        EXPECT_EQ(forma->Cells(3, alvaro), QStringLiteral("+1"));
        EXPECT_EQ(forma->Cells(3, Fila(*forma, 1, QStringLiteral("Bruno Zaguero"))), QStringLiteral("-2"));
    }

    {
        // The club's weekly tables: this week's values below last week's
        // first entries, the unchanged ones not repeated.
        const auto socios = Tabla(QStringLiteral("data/ClubSupporters.dat"), 4);
        ASSERT_EQ(socios->RowCount(), 4);
        EXPECT_EQ(socios->Cells(1, 1), standIn_->Fecha(QStringLiteral("2024-03-09")));
        EXPECT_EQ(BorrarEspacios(socios->Cells(2, 1)), QStringLiteral("830"));
        EXPECT_EQ(socios->Cells(3, 1), QStringLiteral("+18"));
        EXPECT_EQ(socios->Cells(1, 2), standIn_->Fecha(QStringLiteral("2024-03-02")) + QLatin1Char('_'));
        EXPECT_EQ(socios->Cells(3, 2), QStringLiteral("0"));
        const auto animo = Tabla(QStringLiteral("data/ClubSupportersPopularity.dat"), 4);
        EXPECT_EQ(Columna(*animo, 2), (QStringList{"7", "6", ""}));
        const auto patrocinadores = Tabla(QStringLiteral("data/ClubSponsorsPopularity.dat"), 4);
        EXPECT_EQ(Columna(*patrocinadores, 3), (QStringList{"+1", "0", ""}));
        const auto espiritu = Tabla(QStringLiteral("data/ClubMorale.dat"), 4);
        EXPECT_EQ(Columna(*espiritu, 2), (QStringList{"7", "6", ""}));
        const auto confianza = Tabla(QStringLiteral("data/ClubSelfConfidence.dat"), 4);
        EXPECT_EQ(Columna(*confianza, 2), (QStringList{"5", ""}));
        const auto staff = Tabla(QStringLiteral("data/ClubStaff.dat"), 9);
        ASSERT_EQ(staff->RowCount(), 3);
        EXPECT_EQ(staff->Cells(3, 1), QStringLiteral("2")); // assistant trainers
        EXPECT_EQ(staff->Cells(8, 1), QStringLiteral("2")); // medics
        // The charts follow the tables.
        EXPECT_EQ(FEquipo->ChartAficionados->chart()->series().size(), 1);
    }
    {
        // The fans' matches, shown with the result for the club.
        FEquipo->CargarTablaAficionadosPartidos();
        const TIxoStringGrid& partidos = FEquipo->IxoStringGridAficionadosPartidos->Grid();
        ASSERT_EQ(partidos.RowCount(), 3);
        EXPECT_EQ(partidos.Cells(1, 1), standIn_->Fecha(QStringLiteral("2024-02-24")));
        EXPECT_EQ(partidos.Cells(4, 1), QStringLiteral("Dornavel Demo FC - Atlético Ficticio"));
        EXPECT_EQ(partidos.Cells(6, 1), QStringLiteral("3 - 1"));
        EXPECT_EQ(partidos.Cells(13, 1), QStringLiteral("1"));
        EXPECT_EQ(BorrarEspacios(partidos.Cells(12, 1)), QStringLiteral("11250"));
        EXPECT_TRUE(FEquipo->Label169->text().startsWith(QStringLiteral("(7) ")));
    }
    {
        // The sales summary: one player sold who was never bought.
        EXPECT_EQ(FEquipo->LabelsVentas[0]->text(), QStringLiteral("1"));
        EXPECT_EQ(BorrarEspacios(FEquipo->LabelsVentas[2]->text()), QStringLiteral("45500"));
        EXPECT_EQ(FEquipo->LabelsVentas[10]->text(), QStringLiteral("1"));
        EXPECT_EQ(BorrarEspacios(FEquipo->LabelsVentas[13]->text()), QStringLiteral("45500"));
        // Choosing the newcomer among the purchases lists his two transfers.
        TIxoStringGrid& compras = FEquipo->IxoStringGridCompras->Grid();
        compras.SetCurrentCell(1, Fila(compras, 22, QStringLiteral("500000008")));
        FEquipo->IxoStringGridVentasClick(FEquipo->IxoStringGridCompras);
        EXPECT_EQ(FEquipo->LabelJugadorCompras->text(), QStringLiteral("Hugo Fichaje"));
        EXPECT_EQ(FEquipo->IxoStringGridTransferenciasCompras->Grid().RowCount(), 4);
        EXPECT_TRUE(FEquipo->ButtonBorrarJugadorCompras->isEnabled());
    }
    {
        // The injuries page: who is injured now, and Fermín's two records
        // with the TSI he lost between them.
        const TIxoStringGrid& actuales = FEquipo->IxoStringGridLesionesActual->Grid();
        EXPECT_GE(Fila(actuales, 0, QStringLiteral("500000004")), 1);
        EXPECT_EQ(Fila(actuales, 0, QStringLiteral("500000003")), -1);
        TIxoStringGrid& lista = FEquipo->IxoStringGridLesionadosJugadores->Grid();
        lista.SetCurrentCell(1, Fila(lista, 0, QStringLiteral("500000006")));
        FEquipo->IxoStringGridLesionadosJugadoresClick();
        const TIxoStringGrid& historial = FEquipo->IxoStringGridLesionadosHistorico->Grid();
        ASSERT_EQ(historial.RowCount(), 4);
        EXPECT_EQ(historial.Cells(8, 1).trimmed(), QStringLiteral("-8 200"));
        EXPECT_TRUE(historial.Cells(8, 2).isEmpty());
    }
    {
        // Álvaro's evolution over the two stored snapshots and today's
        // table, and his TSI page.
        FEquipo->ComboBoxJugadorCambios->setCurrentIndex(
            FEquipo->ComboBoxJugadorCambios->findText(QStringLiteral("Álvaro Portero")));
        FEquipo->ComboBoxJugadorCambiosChange();
        QList<double> tsi;
        for (const QPointF& punto : FEquipo->SeriesC[0]->points())
            tsi << punto.y();
        EXPECT_EQ(tsi, (QList<double>{4210, 4630, 4630}));
        EXPECT_EQ(FEquipo->ChartCambios->chart()->title(), QStringLiteral("Álvaro Portero"));
        FEquipo->TabSheetCambiosTSIEnter();
        FEquipo->ComboBoxJugadorCambios2->setCurrentIndex(
            FEquipo->ComboBoxJugadorCambios2->findText(QStringLiteral("Álvaro Portero")));
        FEquipo->ComboBoxJugadorCambios2Change();
        const TIxoStringGrid& cambiosTSI = FEquipo->IxoStringGridCambiosTSI->Grid();
        EXPECT_EQ(Columna(cambiosTSI, 0), (QStringList{standIn_->Fecha(QStringLiteral("2024-03-09")), standIn_->Fecha(QStringLiteral("2024-03-02")), QString()}));
        EXPECT_EQ(cambiosTSI.Cells(3, 1).trimmed(), QStringLiteral("4 630 +420"));
    }

    // --- a third download in the same run is refused
    const QString progreso = FConexion->MemoConexion->toPlainText();
    const int peticiones = standIn_->Peticiones();
    FConexion->BitBtnConexionClick();
    EXPECT_EQ(standIn_->Peticiones(), peticiones);
    EXPECT_EQ(FConexion->MemoConexion->toPlainText(), progreso);
    EXPECT_TRUE(FConexion->DescargaRealizada());
    EXPECT_FALSE(FConexion->BitBtnConexion->isEnabled());

    // --- the first week of the next season, a new run of the program; the
    // snapshots so far are named by their weeks.
    ejecucion.reset();
    const QStringList fotos = Instantaneas();
    ASSERT_EQ(fotos.size(), 2);
    for (const QString& foto : fotos) {
        const QDateTime antes =
            QDateTime::fromString(foto.mid(8, 12), QStringLiteral("yyyyMMddHHmm")).addDays(-7);
        ASSERT_TRUE(QFile::rename(Archivo(QStringLiteral("data/Xml/Players/")) + foto,
                                  Archivo(QStringLiteral("data/Xml/Players/players_"))
                                      + antes.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".xml")));
    }
    ejecucion = NuevaEjecucion(3);
    FConexion->BitBtnConexionClick();
    EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    for (const TTablaNoEntera& tabla : TablasSemanaNoEnteras())
        ADD_FAILURE() << tabla.archivo.toStdString() << ": " << tabla.causa.toStdString();
    EXPECT_EQ(Instantaneas().size(), 3);
    {
        // The new season's first entries above last season's.
        const auto socios = Tabla(QStringLiteral("data/ClubSupporters.dat"), 4);
        ASSERT_EQ(socios->RowCount(), 5);
        EXPECT_EQ(socios->Cells(0, 1), QStringLiteral("%1-01").arg(standIn_->Temporada(76)));
        EXPECT_EQ(socios->Cells(1, 1), standIn_->Fecha(QStringLiteral("2024-05-25")));
        EXPECT_EQ(socios->Cells(3, 1), QStringLiteral("+15"));
        EXPECT_EQ(socios->Cells(0, 2), TemporadaSemanaHattrick(QStringLiteral("España"), standIn_->Fecha(QStringLiteral("2024-03-09"))));
        EXPECT_TRUE(PrimeraDeTemporada(*socios, 1));
        EXPECT_FALSE(PrimeraDeTemporada(*socios, 2));
        const auto animo = Tabla(QStringLiteral("data/ClubSupportersPopularity.dat"), 4);
        EXPECT_EQ(Columna(*animo, 2), (QStringList{"8", "7", "6", ""}));
        const auto espiritu = Tabla(QStringLiteral("data/ClubMorale.dat"), 4);
        EXPECT_EQ(Columna(*espiritu, 3), (QStringList{"-2", "+1", "0", ""}));
        const auto jugadores = Tabla(QStringLiteral("data/Players.dat"), 51);
        EXPECT_EQ(jugadores->Cells(26, Fila(*jugadores, 46, QStringLiteral("500000001"))),
                  QStringLiteral("     4 800 +170"));
    }
    {
        // Álvaro's evolution now has a point per stored week and today's.
        FEquipo->ComboBoxJugadorCambios->setCurrentIndex(
            FEquipo->ComboBoxJugadorCambios->findText(QStringLiteral("Álvaro Portero")));
        FEquipo->ComboBoxJugadorCambiosChange();
        QList<double> tsi;
        for (const QPointF& punto : FEquipo->SeriesC[0]->points())
            tsi << punto.y();
        EXPECT_EQ(tsi, (QList<double>{4210, 4630, 4800, 4800}));
    }
}

// Closing the window while a download runs asks first; after "Yes" the
// download stops before its next step and the window closes once it has
// ended, and the players snapshot of the unfinished run is gone, so the
// comparison lists only finished downloads.
TEST_F(DescargaTest, CerrarDuranteUnaDescargaPreguntaYNoDejaSuInstantanea)
{
    auto ejecucion = NuevaEjecucion(1);
    FMain = new TFMain();
    FMain->show();
    bool cerrado = false;
    QObject::connect(FConexion->Gauge1, &QProgressBar::valueChanged, FMain, [&](int valor) {
        // Past the players step: its snapshot exists.
        if (valor >= 35 && !cerrado) {
            cerrado = true;
            EXPECT_EQ(Instantaneas().size(), 1);
            FMain->close();
            EXPECT_TRUE(FMain->isVisible()) << "the window waits for the download";
        }
    });
    mensajes.respuestas << Respuesta::Yes;
    FConexion->BitBtnConexionClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(cerrado);
    ASSERT_FALSE(mensajes.textos.isEmpty());
    EXPECT_TRUE(mensajes.textos.first().contains(QStringLiteral("A download is running")))
        << mensajes.textos.first().toStdString();
    EXPECT_FALSE(FMain->isVisible());
    EXPECT_EQ(Instantaneas(), QStringList());
    EXPECT_FALSE(QFile::exists(Archivo(QStringLiteral("data/Xml/Players/pending.txt"))));
    EXPECT_FALSE(FConexion->DescargaActiva());
    delete FMain;
    FMain = nullptr;
}

// The window keeps its event loop during a download: a timer of the window
// fires, the progress bar is painted at values between the first and the
// last step, and the tab's log is painted while lines come in.
TEST_F(DescargaTest, LaVentanaPintaYSusRelojesCorrenDuranteLaDescarga)
{
    // The news column's browser is a blank one (no Chromium in a test).
    struct NavegadorNulo : TNavegadorWeb {
        using TNavegadorWeb::TNavegadorWeb;
        void Navegar(const QString&) override {}
        bool TextoHtml(QStringList& lineas) override
        {
            lineas.clear();
            return true;
        }
        QString Direccion() const override { return QString(); }
    };
    EstablecerFabricaNavegador([](QWidget* padre) { return new NavegadorNulo(padre); });
    auto ejecucion = NuevaEjecucion(1);
    FMain = new TFMain();
    FMain->show();
    FMain->FormVisible(FConexion);
    // The page the tab shows once the program is authorised.
    FConexion->PageControlConexion->setTabVisible(TFConexion::PaginaConexion, true);
    SeleccionarPestana(FConexion->PageControlConexion, TFConexion::PaginaConexion);
    struct Pintadas : QObject {
        QList<int> valores;
        int registro = 0;
        bool eventFilter(QObject* objeto, QEvent* evento) override
        {
            if (evento->type() == QEvent::Paint) {
                if (auto* barra = qobject_cast<QProgressBar*>(objeto))
                    valores << barra->value();
                else
                    ++registro;
            }
            return false;
        }
    } pintadas;
    FConexion->Gauge1->installEventFilter(&pintadas);
    FConexion->MemoConexion->viewport()->installEventFilter(&pintadas);
    int pulsos = 0;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] { ++pulsos; });
    reloj.start(10);
    QCoreApplication::processEvents();
    FConexion->BitBtnConexionClick();
    reloj.stop();
    EstablecerFabricaNavegador(nullptr);
    EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    EXPECT_GE(pulsos, 3);
    QSet<int> enCamino;
    for (int valor : std::as_const(pintadas.valores))
        if (valor > 0 && valor < 100)
            enCamino.insert(valor);
    EXPECT_GE(enCamino.size(), 5) << "the progress painted on the way";
    EXPECT_GE(pintadas.registro, 5) << "the log painted as lines came in";
    delete FMain;
    FMain = nullptr;
}

// What a download does while something outside keeps it waiting: a timer of
// the window keeps firing, and the Stop button, pressed a while after the
// wait began, ends the download within five seconds.
struct EsperaDetenida {
    int pulsos = 0;           // timer pulses while the wait lasted
    qint64 trasDetener = -1;  // milliseconds from the stop to the download's end
};

EsperaDetenida DetenerDuranteLaEspera(const std::function<bool()>& esperando)
{
    EsperaDetenida r;
    QElapsedTimer reloj;
    qint64 detenido = -1;
    qint64 inicioEspera = -1;
    QTimer pulso;
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        if (detenido >= 0)
            return;
        if (inicioEspera < 0) {
            if (esperando())
                inicioEspera = reloj.elapsed();
            return;
        }
        ++r.pulsos;
        if (reloj.elapsed() - inicioEspera >= 1500) {
            detenido = reloj.elapsed();
            EXPECT_TRUE(FConexion->BitBtnDetenerDescarga->isEnabled());
            FConexion->BitBtnDetenerDescarga->click();
        }
    });
    pulso.start(10);
    reloj.start();
    FConexion->BitBtnConexionClick();
    pulso.stop();
    if (detenido >= 0)
        r.trasDetener = reloj.elapsed() - detenido;
    return r;
}

// The program site's pages read at the start of a download (version, news)
// stall: the window answers meanwhile, and Stop ends the download within
// seconds, before any document of the game is asked for.
TEST_F(DescargaTest, UnSitioAtascadoNoParaLaVentanaYDetenerLoTermina)
{
    auto ejecucion = NuevaEjecucion(1);
    IniPrograma->WriteString(QStringLiteral("Web"), QStringLiteral("Direccion"), standIn_->Direccion());
    standIn_->Control(QStringLiteral("/_standin/dnv?reset=1&stall=600"));
    const int peticiones = standIn_->Peticiones();
    const EsperaDetenida espera = DetenerDuranteLaEspera([] { return true; });
    standIn_->Control(QStringLiteral("/_standin/dnv?reset=1"));
    ASSERT_GE(espera.trasDetener, 0) << "the download ended before the stop";
    EXPECT_LT(espera.trasDetener, 5000);
    EXPECT_GE(espera.pulsos, 10) << "the window's timer fired while the page stalled";
    EXPECT_EQ(standIn_->Peticiones(), peticiones) << "no document of the game was asked for";
    const QStringList lineas = Lineas(FConexion->MemoConexion);
    EXPECT_EQ(lineas.first(), QStringLiteral("Connecting"));
    EXPECT_TRUE(lineas.last().startsWith(QStringLiteral("The download was stopped."))) << lineas.join('|').toStdString();
    EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    EXPECT_FALSE(FConexion->DescargaActiva());
}

// A download stopped by the user when the program's site has a new
// version: the Connection page stays in sight with the stop's message, the
// update page's tab is there, highlighted, but not chosen.
TEST_F(DescargaTest, TrasDetenerSeQuedaALaVistaElMensajeDeLaParada)
{
    auto ejecucion = NuevaEjecucion(1);
    IniPrograma->WriteString(QStringLiteral("Web"), QStringLiteral("Direccion"), standIn_->Direccion());
    IniPrograma->WriteString(QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("0401000"));
    standIn_->Control(QStringLiteral("/_standin/dnv?reset=1&version=0402000"));
    bool detenida = false;
    QObject::connect(FConexion->MemoConexion, &QPlainTextEdit::textChanged, FConexion, [&] {
        // Once the club's documents are coming.
        if (!detenida && FConexion->Gauge1->value() >= 20) {
            detenida = true;
            FConexion->DetenerDescarga();
        }
    });
    FConexion->BitBtnConexionClick();
    standIn_->Control(QStringLiteral("/_standin/dnv?reset=1"));
    ASSERT_TRUE(detenida);
    EXPECT_TRUE(FConexion->PageControlConexion->isTabVisible(TFConexion::PaginaActualizar)) << "a new version";
    EXPECT_EQ(FConexion->PageControlConexion->currentIndex(), int(TFConexion::PaginaConexion));
    const QStringList lineas = Lineas(FConexion->MemoConexion);
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_TRUE(lineas.last().startsWith(QStringLiteral("The download was stopped."))) << lineas.join('|').toStdString();
}

// A stalled site costs each of its pages no more than the site's own time
// limit; the download then goes on and ends as usual.
TEST_F(DescargaTest, UnSitioAtascadoCuestaComoMucho)
{
    auto ejecucion = NuevaEjecucion(1);
    IniPrograma->WriteString(QStringLiteral("Web"), QStringLiteral("Direccion"), standIn_->Direccion());
    IniPrograma->WriteString(QStringLiteral("Web"), QStringLiteral("TiempoMaximo"), QStringLiteral("2"));
    standIn_->Control(QStringLiteral("/_standin/dnv?reset=1&stall=600"));
    QElapsedTimer reloj;
    qint64 trasElSitio = -1;
    QObject::connect(FConexion->Gauge1, &QProgressBar::valueChanged, FConexion, [&](int valor) {
        if (valor == 5 && trasElSitio < 0)
            trasElSitio = reloj.elapsed();
    });
    reloj.start();
    FConexion->BitBtnConexionClick();
    standIn_->Control(QStringLiteral("/_standin/dnv?reset=1"));
    // Two pages (version and news) of two seconds each, and some slack.
    ASSERT_GE(trasElSitio, 0);
    EXPECT_LT(trasElSitio, 15000);
    EXPECT_EQ(Lineas(FConexion->MemoConexion).last(), QStringLiteral("Logout. END OF CONNECTION."));
}

// The news page a download reads is kept until the Connection page is
// opened: a download whose page nobody sees starts no browser (Chromium
// starts helper processes for every view it shows), and opening the page
// afterwards shows what the download read, at the site's address.
TEST_F(DescargaTest, LaPaginaDeNoticiasNoArrancaElNavegadorHastaQueSeAbre)
{
    auto ejecucion = NuevaEjecucion(1);
    IniPrograma->WriteString(QStringLiteral("Web"), QStringLiteral("Direccion"), standIn_->Direccion());
    FConexion->BitBtnConexionClick();
    ASSERT_EQ(Lineas(FConexion->MemoConexion).last(), QStringLiteral("Logout. END OF CONNECTION."));
    TNavegadorWeb& noticias = *FConexion->WebBrowserDnvNovedades;
    const QString direccion = standIn_->Direccion() + QStringLiteral("/html/english/news.htm");
    const QString texto = QStringLiteral("Dornavel news: the stand-in site is up.");
    QStringList lineas;
    ASSERT_TRUE(noticias.TextoHtml(lineas));
    EXPECT_TRUE(lineas.join(QLatin1Char('\n')).contains(texto)) << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(noticias.Direccion(), direccion);
    ASSERT_TRUE(FConexion->findChildren<QWebEngineView*>().isEmpty()) << "a view was made for a page nobody saw";

    // The user opens the tab on the Connection page.
    FConexion->PageControlConexion->setTabVisible(TFConexion::PaginaConexion, true);
    SeleccionarPestana(FConexion->PageControlConexion, TFConexion::PaginaConexion);
    FConexion->show();
    const QList<QWebEngineView*> vistas = noticias.findChildren<QWebEngineView*>();
    ASSERT_EQ(vistas.size(), 1);
    QWebEngineView& vista = *vistas.front();
    QSignalSpy cargada(&vista, &QWebEngineView::loadFinished);
    EXPECT_TRUE(vista.isVisible());
    ASSERT_TRUE(cargada.wait(60000)) << "the page shows within a minute";
    ASSERT_TRUE(noticias.TextoHtml(lineas));
    EXPECT_TRUE(lineas.join(QLatin1Char('\n')).contains(texto)) << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(vista.url().toString(), direccion);
    EXPECT_EQ(noticias.Direccion(), direccion);
    FConexion->hide();
}

// Tarsimo takes its time (a stand-in that only waits): the window answers
// while it runs, Stop ends it within seconds, and no result line of an
// earlier run is shown as this run's.
TEST_F(DescargaTest, UnTarsimoLentoNoParaLaVentanaYDetenerLoTermina)
{
    carpeta.Escribir(QStringLiteral("Tarsimo/Tarsimo"), "#!/bin/sh\necho $$ > en_marcha.txt\nexec sleep 600\n");
    QFile(carpeta.Archivo(QStringLiteral("Tarsimo/Tarsimo")))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    carpeta.Escribir(QStringLiteral("Tarsimo/Tarsimo.ini"), "[Opciones]\r\nMensajeConexion=an earlier run's line\r\n");
    auto ejecucion = NuevaEjecucion(1);
    FConexion->CheckBoxTarsimo->setChecked(true);
    const QString marca = carpeta.Archivo(QStringLiteral("Tarsimo/en_marcha.txt"));
    const EsperaDetenida espera = DetenerDuranteLaEspera([&] { return QFile::exists(marca); });
    ASSERT_GE(espera.trasDetener, 0) << "Tarsimo was never started, or the download ended before the stop";
    EXPECT_LT(espera.trasDetener, 5000);
    EXPECT_GE(espera.pulsos, 10) << "the window's timer fired while Tarsimo ran";
    // The program is gone.
    const pid_t proceso = pid_t(LeerBytes(marca).trimmed().toInt());
    ASSERT_GT(proceso, 0);
    EXPECT_NE(kill(proceso, 0), 0) << "Tarsimo still runs";
    const QString memo = FConexion->MemoConexion->toPlainText();
    EXPECT_FALSE(memo.contains(QStringLiteral("an earlier run's line")));
    EXPECT_TRUE(Lineas(FConexion->MemoConexion).last().startsWith(QStringLiteral("The download was stopped.")));
    EXPECT_FALSE(FConexion->DescargaActiva());
}

// A weekly table found unreadable during a download is one line of the
// errors box, named in the program folder with the way out, not a message
// box that holds the download; the download stores its week's documents
// and ends as usual, and the table stays as it was. Afterwards such failures
// are message boxes again.
TEST_F(DescargaTest, UnaTablaIlegibleEsUnaLineaDeErroresSinCuadro)
{
    const QByteArray danada = "TIxoStringGrid\r\n1\r\n"; // ends before its header does
    carpeta.Escribir(QStringLiteral("data/Economy.dat"), danada);
    auto ejecucion = NuevaEjecucion(1);
    const qsizetype cuadros = mensajes.textos.size();
    FConexion->BitBtnConexionClick();
    EXPECT_EQ(mensajes.textos.size(), cuadros) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    const QStringList errores = Lineas(FConexion->MemoErrores);
    EXPECT_EQ(errores.filter(QStringLiteral("data/Economy.dat")).size(), 1) << errores.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(errores.last().contains(QStringLiteral("To go on: restore data/Economy.dat from a backup, or delete it "
                                                      "to start its history again; then start Dornavel again.")))
        << errores.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(FConexion->MemoErrores->toPlainText().contains(CarpetaPrograma)) << "no absolute path";
    EXPECT_EQ(Lineas(FConexion->MemoConexion).last(), QStringLiteral("Logout. END OF CONNECTION."));
    for (const char* documento : {"data/Xml/club.xml", "data/Xml/training.xml", "data/Xml/players.xml", "data/Xml/economy.xml"})
        EXPECT_TRUE(QFile::exists(Archivo(QLatin1String(documento)))) << documento << ": the week's documents are stored";
    EXPECT_EQ(LeerBytes(Archivo(QStringLiteral("data/Economy.dat"))), danada);
    TFTablas::InformarFalloCarga(Archivo(QStringLiteral("data/Otra.dat")), QStringLiteral("damaged"));
    ASSERT_EQ(mensajes.textos.size(), cuadros + 1);
    EXPECT_EQ(mensajes.textos.last(), QStringLiteral("Error. Loading table data/Otra.dat. damaged"));
}

// The download in a Spanish program.
class DescargaEnEspanol : public DescargaTest {
protected:
    void PrepararIdioma() override { carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng")); }
};

// A table or document that cannot be saved during a download (its rename
// fails) is one line of the errors box, the file named from the program
// folder and the cause in the program's language; no box opens, whoever
// saves it; and the download's end says that the week is incomplete and
// that the next download completes it (or, for the program's ini, that
// only the settings were not saved).
TEST_F(DescargaEnEspanol, UnGuardadoFallidoEsUnaLineaDeErroresSinCuadro)
{
    // A new installation of the Spanish program, the demo club's first week.
    const auto instalar = [this] {
        QDir(Archivo(QStringLiteral("data"))).removeRecursively();
        carpeta.CopiarDatosPristinos();
        QDir().mkpath(Archivo(QStringLiteral("data/Xml")));
        standIn_->Configurar(carpeta, conexion::kConsumerSecret, kAjustes);
        IniFile ini(Archivo(QStringLiteral("Dornavel.ini")));
        ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QStringLiteral("Espa\u00f1ol"));
        ini.WriteString(QStringLiteral("Opciones"), QStringLiteral("LanguageOld"), QStringLiteral("Espa\u00f1ol"));
        ini.UpdateFile();
    };
    // What a clean download saves, as it saves it.
    QStringList guardados;
    {
        instalar();
        auto ejecucion = NuevaEjecucion(1);
        g_renombrados.clear();
        g_anotarRenombrados = true;
        FConexion->BitBtnConexionClick();
        g_anotarRenombrados = false;
        EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
        for (const QByteArray& ruta : std::as_const(g_renombrados)) {
            const QString relativo = QDir(CarpetaPrograma).relativeFilePath(QString::fromUtf8(ruta));
            if (!guardados.contains(relativo))
                guardados << relativo;
        }
    }
    // One save of each kind of saver, each seen in that download: the Team
    // form's tables, the Training, Economy, Arena and Youth squad forms the
    // download builds, the table store's, the matches step's, a document
    // stored many times over, and the program's ini.
    const QStringList casos{"data/Players.dat",     "data/ClubStaff.dat",        "data/TrainingWeek.dat",
                            "data/Training.dat",    "data/Economy.dat",          "data/Arena1.dat",
                            "data/YouthSquad.dat",  "data/AcademyPlayers.dat",   "data/PurchasesTransfers.dat",
                            "data/MatchOrders.dat", "data/Xml/transfersHistory.xml", "Dornavel.ini"};
    for (const QString& caso : casos)
        EXPECT_TRUE(guardados.contains(caso)) << caso.toStdString() << " is not saved by the download";
    const QString semanaIncompleta = QStringLiteral(
        "No se pudieron guardar algunas tablas, as\u00ed que la descarga de esta semana ha quedado incompleta. La "
        "pr\u00f3xima descarga la completar\u00e1.");
    for (const QString& archivo : casos) {
        SCOPED_TRACE(archivo.toStdString());
        instalar();
        auto ejecucion = NuevaEjecucion(1);
        mensajes.textos.clear();
        g_renombresFallidos = 0;
        g_renombrarFalla = archivo.toUtf8();
        FConexion->BitBtnConexionClick();
        g_renombrarFalla.clear();
        EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
        const QStringList errores = Lineas(FConexion->MemoErrores);
        EXPECT_GE(g_renombresFallidos, 1);
        // The save's line, once.
        EXPECT_EQ(errores.filter(archivo).size(), 1)
            << errores.join(QLatin1Char('\n')).toStdString();
        const QString guardar = archivo.endsWith(QLatin1String(".dat"))
                                    ? QStringLiteral("Error. No se pudo guardar la tabla ")
                                    : QStringLiteral("Error. No se pudo guardar el fichero ");
        EXPECT_TRUE(errores.contains(guardar + archivo
                                     + QStringLiteral(". No se pudo escribir el fichero (puede que el disco est\u00e9 "
                                                      "lleno o que la carpeta sea de solo lectura); se conserva el "
                                                      "fichero anterior.")))
            << errores.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(FConexion->MemoErrores->toPlainText().contains(CarpetaPrograma)) << "no absolute path";
        ASSERT_FALSE(errores.isEmpty());
        // The program's settings hold none of the week's work; a document
        // is named as one.
        EXPECT_EQ(errores.last(),
                  archivo == QLatin1String("Dornavel.ini")
                      ? QStringLiteral("La descarga de esta semana est\u00e1 completa; lo \u00fanico que no se pudo "
                                       "guardar son los ajustes (v\u00e9ase arriba).")
                  : archivo.endsWith(QLatin1String(".xml"))
                      ? QStringLiteral("No se pudieron guardar algunos documentos, as\u00ed que la descarga de esta "
                                       "semana ha quedado incompleta. La pr\u00f3xima descarga la completar\u00e1.")
                      : semanaIncompleta);
    }
}

// The next match's arena document cannot be downloaded: its region is not
// asked for, and the errors box says why in words (no "Invalid id ''").
TEST_F(DescargaTest, SinElEstadioDelProximoPartidoSeDiceLaCausa)
{
    auto ejecucion = NuevaEjecucion(1);
    standIn_->Fallos({{QStringLiteral("arenadetails"), QStringLiteral("chpperror")}});
    FConexion->BitBtnConexionClick();
    const QStringList errores = Lineas(FConexion->MemoErrores);
    EXPECT_FALSE(FConexion->MemoErrores->toPlainText().contains(QStringLiteral("Invalid id")));
    EXPECT_TRUE(errores.contains(QStringLiteral("Error. AlineacionPartidoSource. The region of the next match was "
                                                "not downloaded, because the document of its arena could not be "
                                                "downloaded.")))
        << errores.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("regiondetails")), 0);
    EXPECT_EQ(Lineas(FConexion->MemoConexion).last(), QStringLiteral("Logout. END OF CONNECTION."));
}

// A download cut off after its snapshot (a crash, a kill) leaves its mark:
// the next download removes that snapshot before it starts.
TEST_F(DescargaTest, LaInstantaneaDeUnaDescargaCortadaSeQuitaAlEmpezarLaSiguiente)
{
    QDir().mkpath(Archivo(QStringLiteral("data/Xml/Players")));
    carpeta.Escribir(QStringLiteral("data/Xml/Players/players_202001011200.xml"), "<HattrickData/>");
    carpeta.Escribir(QStringLiteral("data/Xml/Players/players_202001081200.xml"), "<HattrickData/>");
    carpeta.Escribir(QStringLiteral("data/Xml/Players/pending.txt"), "players_202001081200.xml");
    TFConexion::QuitarInstantaneaPendiente();
    EXPECT_EQ(Instantaneas(), QStringList{QStringLiteral("players_202001011200.xml")});
    EXPECT_FALSE(QFile::exists(Archivo(QStringLiteral("data/Xml/Players/pending.txt"))));
    // A mark that names anything but a snapshot removes nothing else.
    carpeta.Escribir(QStringLiteral("data/Xml/Players/pending.txt"), "../players.xml");
    carpeta.Escribir(QStringLiteral("data/Xml/players.xml"), "<HattrickData/>");
    TFConexion::QuitarInstantaneaPendiente();
    EXPECT_TRUE(QFile::exists(Archivo(QStringLiteral("data/Xml/players.xml"))));
    EXPECT_EQ(Instantaneas().size(), 1);
}

TEST_F(DescargaTest, DocumentosFallidosDejanLoAnteriorIntacto)
{
    {
        const auto ejecucion = NuevaEjecucion(1);
        FConexion->BitBtnConexionClick();
        ASSERT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    }
    const auto copia = [this](const QString& patron, const QString& carpetaRelativa) {
        QMap<QString, QByteArray> archivos;
        const QDir dir(Archivo(carpetaRelativa));
        for (const QString& nombre : dir.entryList({patron}, QDir::Files))
            if (nombre != QLatin1String("ProxyConfig.dat"))
                archivos[nombre] = LeerBytes(dir.filePath(nombre));
        return archivos;
    };
    const QMap<QString, QByteArray> documentos = copia(QStringLiteral("*.xml"), QStringLiteral("data/Xml"));

    const auto ejecucion = NuevaEjecucion(2);
    // The tables as the start a week later leaves them (the Details page's
    // groups of players hold the day's ages).
    const QMap<QString, QByteArray> tablas = copia(QStringLiteral("*.dat"), QStringLiteral("data"));
    standIn_->Fallos({{"worlddetails", "refuse"}, {"training", "chpperror"}, {"economy", "truncated"},
                      {"players", "otherteam"}});
    FConexion->BitBtnConexionClick();

    // One line per failure (a failed download adds the service's hint on
    // a line of its own).
    QStringList errores;
    for (const QString& linea : Lineas(FConexion->MemoErrores))
        if (linea.startsWith(QLatin1String("No download.")) || linea.startsWith(QLatin1String("Error.")))
            errores << linea;
    ASSERT_EQ(errores.size(), 4) << FConexion->MemoErrores->toPlainText().toStdString();
    // Each file by its name in the program folder.
    const QString sinDescarga = QStringLiteral("No download. Error downloading ");
    EXPECT_TRUE(errores[0].startsWith(sinDescarga + QStringLiteral("data/Xml/worldDetails_Leagues.xml")));
    EXPECT_TRUE(errores[1].startsWith(sinDescarga + QStringLiteral("data/Xml/training.xml")));
    EXPECT_EQ(errores[2], QStringLiteral("Error. BajarJugadores. The players document is of another team (900150)."));
    EXPECT_TRUE(errores[3].startsWith(sinDescarga + QStringLiteral("data/Xml/economy.xml")));
    // A connection that drops, before any answer or halfway through the
    // document, is named as such: each attempt went out once with its own
    // nonce, so the service never refused a login and no line sends the
    // user to authorise again.
    EXPECT_EQ(errores[0], sinDescarga + QStringLiteral("data/Xml/worldDetails_Leagues.xml. The connection closed before "
                                                       "any answer came."));
    EXPECT_EQ(errores[3], sinDescarga + QStringLiteral("data/Xml/economy.xml. The answer was cut off before its end: "
                                                       "the connection closed halfway."));
    EXPECT_FALSE(FConexion->MemoErrores->toPlainText().contains(QLatin1String("OAuth")));
    EXPECT_EQ(standIn_->NoncesRepetidos(), 0);
    // The rest ran to the end.
    EXPECT_TRUE(Lineas(FConexion->MemoConexion).contains(QStringLiteral("Downloading arena")));
    EXPECT_EQ(FConexion->Gauge1->value(), 100);

    // Every table stays as it was, but for what the week's new match of the
    // club and its coming one add (their documents arrived): the training
    // minutes (and the right back, in goal for the first time, followed
    // from now on), the players' output, the home match's attendance and the next
    // match's orders, the league table after the week's round; what the
    // youth academy's documents of the week add: its new and former players
    // and its new match's output; and the fans' weekly rows, whose document
    // came although the economy's did not.
    const QMap<QString, QByteArray> tablasDespues = copia(QStringLiteral("*.dat"), QStringLiteral("data"));
    EXPECT_EQ(tablasDespues.keys(), tablas.keys());
    for (auto it = tablas.cbegin(); it != tablas.cend(); ++it) {
        if (it.key() != QLatin1String("TrainingWeek.dat") && it.key() != QLatin1String("Training.dat")
            && it.key() != QLatin1String("Output.dat")
            && it.key() != QLatin1String("MatchOrders.dat") && it.key() != QLatin1String("League.dat")
            && it.key() != QLatin1String("AcademyPlayers.dat") && it.key() != QLatin1String("AcademyOutput.dat")
            && it.key() != QLatin1String("Arena1.dat") && it.key() != QLatin1String("ClubSupporters.dat")
            && it.key() != QLatin1String("ClubSupportersPopularity.dat")) {
            // The players who played this week's match are marked (in the
            // players table and its copy in the Details page's groups).
            const int columnas = it.key() == QLatin1String("Players.dat")         ? 51
                                 : it.key() == QLatin1String("PlayersGroupA.dat") ? 61
                                                                                  : 0;
            if (columnas > 0)
                EXPECT_EQ(SinColumna(tablasDespues.value(it.key()), columnas, ColJugadores::PartidoSemana),
                          SinColumna(it.value(), columnas, ColJugadores::PartidoSemana))
                    << qPrintable(it.key());
            else
                EXPECT_TRUE(tablasDespues.value(it.key()) == it.value()) << qPrintable(it.key());
        }
    }
    EXPECT_TRUE(tablasDespues.value(QStringLiteral("ClubSupporters.dat")).contains(" 830\r\n+18\r\n"))
        << "week 2's 830 members, 18 more than week 1's";
    const QMap<QString, QByteArray> despues = copia(QStringLiteral("*.xml"), QStringLiteral("data/Xml"));
    for (const char* intacto : {"worldDetails_Leagues.xml", "training.xml", "economy.xml", "players.xml"})
        EXPECT_EQ(despues.value(QLatin1String(intacto)), documentos.value(QLatin1String(intacto))) << intacto;
    EXPECT_FALSE(despues.contains(QStringLiteral("playersOld.xml")));
    // The club's documents of this week did arrive.
    EXPECT_NE(despues.value(QStringLiteral("fans.xml")), documentos.value(QStringLiteral("fans.xml")));
}

// The connection drops once, after the service took a document's request
// that came on a kept-alive connection and before any answer (where libcurl
// by itself would send the same request again on a new connection): the
// next attempt, signed anew, brings the document, and the download goes on
// without a line in the error log. No request reaches the service twice.
TEST_F(DescargaTest, UnaConexionCortadaUnaVezCuestaUnIntentoFirmado)
{
    const auto ejecucion = NuevaEjecucion(1);
    standIn_->Modo(QStringLiteral("drop=reused:1"));
    FConexion->BitBtnConexionClick();
    EXPECT_EQ(standIn_->Control(QStringLiteral("/_standin/chpp/dropped")), QStringLiteral("1"));
    EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    EXPECT_EQ(Lineas(FConexion->MemoConexion).last(), QStringLiteral("Logout. END OF CONNECTION."));
    EXPECT_EQ(standIn_->NoncesRepetidos(), 0);
    const QStringList nonces = standIn_->Nonces();
    EXPECT_EQ(QSet<QString>(nonces.cbegin(), nonces.cend()).size(), nonces.size()) << "a fresh nonce each time";
}

TEST_F(DescargaTest, DocumentoDeJugadoresVacioNoDaBajas)
{
    {
        const auto ejecucion = NuevaEjecucion(1);
        FConexion->BitBtnConexionClick();
    }
    const QByteArray jugadores = LeerBytes(Archivo(QStringLiteral("data/Players.dat")));
    const auto ejecucion = NuevaEjecucion(2);
    standIn_->Fallos({{"players", "empty"}});
    FConexion->BitBtnConexionClick();
    EXPECT_TRUE(Lineas(FConexion->MemoErrores)
                    .contains(QStringLiteral("Error. BajarJugadores. The players document lists no player.")));
    // Only the mark of the players who played this week's match, which
    // did arrive.
    EXPECT_EQ(SinColumna(LeerBytes(Archivo(QStringLiteral("data/Players.dat"))), 51, ColJugadores::PartidoSemana),
              SinColumna(jugadores, 51, ColJugadores::PartidoSemana));
    EXPECT_EQ(Tabla(QStringLiteral("data/Sales.dat"), 23)->RowCount(), 2);
}

TEST_F(DescargaTest, HistoriaFallidaNoPierdeLaVentaNiInventaCanteranos)
{
    {
        const auto ejecucion = NuevaEjecucion(1);
        FConexion->BitBtnConexionClick();
    }
    {
        // No transfer history arrives: the newcomers wait, the sold player
        // stays a known player, and nobody is taken for home-grown.
        const auto ejecucion = NuevaEjecucion(2);
        standIn_->Fallos({{"transfersplayer", "chpperror"}});
        FConexion->BitBtnConexionClick();
        const auto jugadores = Tabla(QStringLiteral("data/Players.dat"), 51);
        EXPECT_EQ(jugadores->Cells(47, Fila(*jugadores, 46, QStringLiteral("500000007"))), QStringLiteral("0"));
        EXPECT_EQ(jugadores->Cells(47, Fila(*jugadores, 46, QStringLiteral("500000008"))), QStringLiteral("2"));
        EXPECT_EQ(jugadores->Cells(47, Fila(*jugadores, 46, QStringLiteral("500000009"))), QStringLiteral("2"));
        EXPECT_EQ(Tabla(QStringLiteral("data/Sales.dat"), 23)->RowCount(), 2);
        EXPECT_EQ(Tabla(QStringLiteral("data/YouthSquad.dat"), 23)->RowCount(), 3);
        EXPECT_EQ(Tabla(QStringLiteral("data/Purchases.dat"), 23)->RowCount(), 7);
    }
    // The next download finds the histories.
    const auto ejecucion = NuevaEjecucion(2);
    FConexion->BitBtnConexionClick();
    EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    const auto ventas = Tabla(QStringLiteral("data/Sales.dat"), 23);
    ASSERT_EQ(ventas->RowCount(), 3);
    EXPECT_EQ(BorrarEspacios(ventas->Cells(9, 1)), QStringLiteral("45500"));
    EXPECT_EQ(Tabla(QStringLiteral("data/Purchases.dat"), 23)->Cells(22, 1), QStringLiteral("500000008"));
    EXPECT_GT(Fila(*Tabla(QStringLiteral("data/YouthSquad.dat"), 23), 22, QStringLiteral("500000009")), 0);
    const auto jugadores = Tabla(QStringLiteral("data/Players.dat"), 51);
    EXPECT_EQ(Fila(*jugadores, 46, QStringLiteral("500000007")), -1);
    EXPECT_EQ(jugadores->RowCount(), 11);
}

// The Youth and Youth squad tabs of the demo club after two downloads, in
// the window's default size and in both shipped languages: the youth list
// holds the players of the youth document, and the youth squad chart names
// its seasons on the bottom axis and writes its amounts grouped, never in
// exponent form. With DORNAVEL_CAPTURAS set to a folder, each tab is saved
// there as a picture.
TEST_F(DescargaTest, LasPestanasDeLaCanteraTrasDosDescargas)
{
    carpeta.UsarIdiomaDistribuido(QStringLiteral("English.lng"));
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    // The club's data start three weeks ago, as the choice of the club
    // records it.
    int temporada = 0, semanaInicio = 0;
    ASSERT_TRUE(PartirTemporadaSemana(SemanaMenosX(SemanaActual(), 3), temporada, semanaInicio));
    IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("LabelInicioTemporada"), QString::number(temporada));
    IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("LabelInicioSemana"), QString::number(semanaInicio));
    IniPrograma->UpdateFile();
    for (const int semana : {1, 2}) {
        const auto ejecucion = NuevaEjecucion(semana);
        FConexion->BitBtnConexionClick();
        EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    }
    XmlDocument juveniles;
    juveniles.LoadFromFile(Archivo(QStringLiteral("data/Xml/900301/playersYouth.xml")));
    const int enDocumento = int(juveniles.DocumentElement().Child(QStringLiteral("PlayerList")).ChildCount());
    ASSERT_GT(enDocumento, 0);

    const QString capturas = qEnvironmentVariable("DORNAVEL_CAPTURAS");
    const auto guardar = [&](QWidget* ventana, const QString& nombre) {
        QCoreApplication::processEvents();
        if (!capturas.isEmpty()) {
            EXPECT_TRUE(ventana->grab().save(QDir(capturas).filePath(nombre)));
        }
    };
    for (const QString& idioma : {QStringLiteral("English"), QString::fromUtf8("Español")}) {
        IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), idioma);
        IniPrograma->UpdateFile();
        const auto ejecucion = NuevaEjecucion(2);
        FMain = new TFMain();
        FMain->show();
        FMain->resize(TFMain::AnchoCliente, TFMain::AltoCliente);
        const QString prefijo = idioma == QLatin1String("English") ? QStringLiteral("en_") : QStringLiteral("es_");

        FMain->TabControl1->setCurrentIndex(FMain->IndicePestana(TPestana::Academia));
        auto* academia = qobject_cast<TFAcademia*>(FMain->FormularioBajoDemanda());
        ASSERT_NE(academia, nullptr);
        int listados = 0;
        const TIxoStringGrid& lista = academia->IxoStringGridAcademiaLimites->Grid();
        for (int fila = 1; fila < lista.RowCount(); ++fila)
            listados += !lista.Cells(4, fila).isEmpty();
        EXPECT_EQ(listados, enDocumento);
        EXPECT_TRUE(academia->AvisoTablas->isHidden());
        guardar(FMain, prefijo + QStringLiteral("youth.png"));

        FMain->TabControl1->setCurrentIndex(FMain->IndicePestana(TPestana::Canteranos));
        auto* canteranos = qobject_cast<TFCanteranos*>(FMain->FormularioBajoDemanda());
        ASSERT_NE(canteranos, nullptr);
        EXPECT_TRUE(canteranos->AvisoTablas->isHidden());
        guardar(FMain, prefijo + QStringLiteral("youth_squad.png"));
        canteranos->PageControlCanteranos->setCurrentIndex(1);
        guardar(FMain, prefijo + QStringLiteral("youth_squad_statistics.png"));
        // The promoted youngster's season and the seasons of costs: one
        // label per point, each the season before the next.
        auto* ejeX = qobject_cast<QCategoryAxis*>(canteranos->Chart1->chart()->axes(Qt::Horizontal).value(0));
        ASSERT_NE(ejeX, nullptr);
        const QStringList temporadas = ejeX->categoriesLabels();
        ASSERT_GE(temporadas.size(), 2);
        for (qsizetype i = 1; i < temporadas.size(); ++i)
            EXPECT_EQ(temporadas[i].toInt(), temporadas[i - 1].toInt() + 1) << temporadas.join(u',').toStdString();
        EXPECT_EQ(temporadas.first(), canteranos->Chart1GetAxisLabel(0));
        auto* ejeY = qobject_cast<QCategoryAxis*>(canteranos->Chart1->chart()->axes(Qt::Vertical).value(0));
        ASSERT_NE(ejeY, nullptr);
        for (const QString& importe : ejeY->categoriesLabels())
            EXPECT_FALSE(importe.contains(QLatin1Char('e'), Qt::CaseInsensitive)) << importe.toStdString();
        delete FMain;
        FMain = nullptr;
    }
}

} // namespace
