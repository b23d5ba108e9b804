// The download's second half against the CHPP stand-in: matches with their
// line-ups and events, the league with the new season's fixtures and the
// finished season's archive, the opponents' and the national teams'
// documents, over three weeks of the demo club (the third starts a new
// season); and each kind of document failing in turn.

#include "ApoyoConexion.h"
#include "PruebaDescarga.h"
#include "support/FormulariosDescarga.h"
#include "support/CopiaArbol.h"
#include "support/PruebaStandIn.h"

#include "club/Banderas.h"
#include "club/ComparaPartidos.h"
#include "club/UHerramientas.h"
#include "connection/UConexion.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "league/ClasificacionLiga.h"
#include "league/ULiga.h"
#include "matches/UPartidosVisor.h"
#include "matches/ResumenPartidos.h"
#include "matches/UPartidos.h"
#include "platform/Messages.h"
#include "platform/XmlDocument.h"
#include "foundation/UDataModule1.h"
#include "foundation/UTablas.h"
#include "squad/UEquipo.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QDirIterator>
#include <QFile>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using conexion::LeerBytes;

const QByteArray kAjustes = conexion::kAjustesDemoTodosLosPasos;

using Ejecucion = FormulariosDescarga;

// The name the Serie tab and the archive give the demo club's series in a
// season.
QString Serie(int temporada) { return QStringLiteral("%1  -  IV.12").arg(temporada); }

class DescargaPartidosTest : public conexion::PruebaStandIn {
protected:
    DescargaPartidosTest() : PruebaStandIn(kAjustes + "Language=English\r\n") {}

    void PrepararIdioma() override
    {
        carpeta.Escribir(QStringLiteral("language/English.lng"),
                         LeerBytes(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/English.lng")));
    }

    std::unique_ptr<Ejecucion> Descargar(int semana, const QList<QPair<QString, QString>>& fallos = {})
    {
        RelojEnSemana(semana);
        carpeta.Reabrir();
        auto ejecucion = std::make_unique<Ejecucion>();
        ServirSemana(semana);
        EXPECT_TRUE(conexion::Autorizar());
        if (!fallos.isEmpty())
            standIn_->Fallos(fallos);
        FConexion->BitBtnConexionClick();
        return ejecucion;
    }

    QString Archivo(const QString& relativo) const { return carpeta.Archivo(relativo); }
    bool Existe(const QString& relativo) const { return QFile::exists(Archivo(relativo)); }

    std::unique_ptr<TIxoStringGrid> Tabla(const QString& relativo, int columnas) const
    {
        auto grid = std::make_unique<TIxoStringGrid>(columnas, 1, 0, 0);
        grid->Encryption = false;
        grid->CargarDimensionado(Archivo(relativo));
        return grid;
    }

    // The match ids of a list table's rows 1 to RowCount - 2, in order.
    QStringList Partidos(const QString& relativo) const
    {
        const auto tabla = Tabla(relativo, 10);
        QStringList ids;
        for (int fila = 1; fila < tabla->RowCount() - 1; ++fila)
            ids << tabla->Cells(0, fila) + QLatin1Char('/') + tabla->Cells(1, fila);
        return ids;
    }

    QString Texto(const QString& relativo, std::initializer_list<const char*> camino) const
    {
        XmlDocument documento;
        documento.LoadFromFile(Archivo(relativo));
        XmlNode nodo = documento.DocumentElement();
        for (const char* nombre : camino)
            nodo = nodo.Child(QLatin1String(nombre));
        return nodo.Text();
    }

    // The next match's orders table, in memory and on disk, names no match.
    void TablaOrdenesVacia() const
    {
        const auto tabla = Tabla(QStringLiteral("data/MatchOrders.dat"), 3);
        for (const TIxoStringGrid* ordenes : {&FEquipo->IxoStringGridMatchOrders, tabla.get()})
            for (int fila = 0; fila < ordenes->RowCount(); ++fila)
                for (int col = 0; col < ordenes->ColCount(); ++col)
                    EXPECT_EQ(ordenes->Cells(col, fila), QString()) << col << "," << fila;
    }

    // The data folder and the settings put back from the folder `copia`
    // (ApartarDatos), the program in Spanish with `espanol`.
    void Reponer(const QString& copia, bool espanol)
    {
        ASSERT_TRUE(ReponerDatos(carpeta.Ruta(), Archivo(copia)));
        if (espanol) {
            carpeta.Reabrir();
            IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QStringLiteral("Español"));
            IniPrograma->UpdateFile();
        }
    }

    // Every file below data/ with its bytes.
    QMap<QString, QByteArray> Instantanea() const
    {
        QMap<QString, QByteArray> archivos;
        QDirIterator it(Archivo(QStringLiteral("data")), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            archivos.insert(ruta.mid(carpeta.Ruta().size()), LeerBytes(ruta));
        }
        return archivos;
    }
};

TEST_F(DescargaPartidosTest, TresSemanasConCambioDeTemporada)
{
    // A followed club outside the league, without a folder yet.
    carpeta.Escribir(QStringLiteral("data/Rivals.dat"), [] {
        TIxoStringGrid t(5, 2, 0, 0);
        t.Encryption = false;
        t.SetCells(0, 0, QStringLiteral("Club Lejano"));
        t.SetCells(1, 0, QStringLiteral("900160"));
        return t.ContenidoArchivo();
    }());

    // --- week N
    {
        const auto ejecucion = Descargar(1);
        EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
        // Four finished matches of the club, one of the youth team, and the
        // league opponents' finished matches (101 to 103) in their folders.
        EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("matchlineup")), 2 * (4 + 1 + 3));
        EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("matchdetails")), 4 + 1 + 3);
        // The Matches tab sums the club's four matches: fourteen chances of
        // the club (six goals), twelve of its opponents (four goals); its
        // series page shows the series the download kept.
        FPartidos->EditTeamID->setText(QStringLiteral("900101"));
        FPartidos->TabSheetResumenEventosShow();
        EXPECT_EQ(FPartidos->LabelPartidos->text(), QStringLiteral("Matches:  4"));
        EXPECT_EQ(FPartidos->Label2REquipo[0]->text(), QStringLiteral("14 (6)"));
        EXPECT_EQ(FPartidos->Label2RRivales[0]->text(), QStringLiteral("12 (4)"));
        FPartidos->TabSheetLigaShow();
        EXPECT_EQ(FPartidos->IxoStringGridLigaPartidos->Grid().Cells(1, 1), QStringLiteral("Dornavel Demo FC"));
        EXPECT_EQ(FPartidos->LabelNivel->text(), QStringLiteral("4"));
        // Entering the Matches tab shows the match the club's list
        // highlights, its newest, as a click on it does.
        FPartidos->MostrarPartidoResaltado();
        const TPartidoVisor& visor = *FPartidos->PageControlPartido;
        EXPECT_EQ(visor.PartidoAbierto, QStringLiteral("700000103"));
        int nombres = 0;
        for (const TCajaJugador& caja : visor.Alineacion.Local.Cajas)
            nombres += caja.Nombre.isEmpty() ? 0 : 1;
        EXPECT_GE(nombres, 11);
        EXPECT_FALSE(visor.Informe.Pagina.isEmpty());
    }
    EXPECT_EQ(Partidos(QStringLiteral("data/MyMatches.dat")),
              QStringList({"900101/700000103", "900101/700000102", "900101/700000101", "900101/700000100"}));
    EXPECT_EQ(Partidos(QStringLiteral("data/MyMatchesYouth.dat")), QStringList({"900301/123400501"}));
    EXPECT_EQ(Partidos(QStringLiteral("data/OpponentMatches.dat")),
              QStringList({"900152/700000103", "900151/700000102", "900150/700000101"}));
    {
        const auto mis = Tabla(QStringLiteral("data/MyMatches.dat"), 10);
        const std::vector<QString> fila = {"900101", "700000100", "900190", "900101", standIn_->Fecha(QStringLiteral("2024-02-21")),
                                           "Nordisk Vänskap IF - Dornavel Demo FC", "2 - 2", "9",
                                           "International friendly (cup rules)", "Campo de Nordisk Vänskap IF"};
        EXPECT_TRUE(mis->Rows(4) == fila) << mis->Cells(8, 4).toStdString();
    }
    for (const char* ruta : {"data/Xml/900101/Matches/Lineup/700000100_900190.xml",
                             "data/Xml/900101/Matches/Lineup/700000100_900101.xml",
                             "data/Xml/900101/Matches/Details/700000100.xml",
                             "data/Xml/900301/Matches/Details/123400501.xml",
                             "data/Xml/900150/Matches/Lineup/700000101_900150.xml",
                             "data/Xml/900301/playersYouth.xml", "data/Xml/matchOrders1.xml", "data/Xml/matchOrders2.xml",
                             "data/Xml/matchArena.xml", "data/Xml/matchRegion.xml", "data/Xml/900160/teamDetails.xml",
                             "data/Xml/900155/teamDetails.xml", "data/Xml/900155/players.xml",
                             "data/Xml/nextRivalPlayers.xml", "data/Xml/nextRivalDetails.xml",
                             "data/Xml/nextRivalMatches.xml", "data/Xml/MatchesLeague/3621_Details.xml",
                             "data/Xml/MatchesLeague/3621_Fixtures.xml", "data/Xml/3035/matches.xml",
                             "data/Xml/3076/matches.xml", "data/Xml/NationalTeam/NTTrainer.xml",
                             "data/Xml/NationalTeam/NTNextOpponentTrainer.xml"})
        EXPECT_TRUE(Existe(QLatin1String(ruta))) << ruta;
    // The U20 team has no coming match: no opponent documents.
    EXPECT_FALSE(Existe(QStringLiteral("data/Xml/NationalTeam/U20NextOpponentDetails.xml")));
    EXPECT_EQ(Texto(QStringLiteral("data/Xml/matchOrders2.xml"), {"MatchData", "MatchID"}), QStringLiteral("700000105"));
    EXPECT_EQ(Texto(QStringLiteral("data/Xml/matchRegion.xml"), {"League", "Region", "RegionName"}),
              QStringLiteral("Madrid"));
    EXPECT_EQ(Texto(QStringLiteral("data/Xml/nextRivalDetails.xml"), {"Team", "TeamID"}), QStringLiteral("900160"));
    {
        // The international friendly played away in Sweden.
        const auto banderas = Tabla(QStringLiteral("data/Flags_matches.dat"), 15);
        ASSERT_EQ(banderas->RowCount(), 3);
        const std::vector<QString> fila = {"700000100", standIn_->Fecha(QStringLiteral("2024-02-21 19:00:00")), "9", "900190", "Nordisk Vänskap IF",
                                           "1", "900101", "Dornavel Demo FC", "35", "900290",
                                           "Campo de Nordisk Vänskap IF", "1", "", "", ""};
        EXPECT_TRUE(banderas->Rows(1) == fila);
    }
    {
        // The Tools tab's flags page opens on that table: Sweden visited,
        // España the club's own on both sides.
        const auto marcas = [](const TFHerramientas& h, const QString& pais) {
            const TIxoStringGrid& paises = h.IxoStringGridBanderas->Grid();
            for (int r = 1; r < paises.RowCount(); ++r)
                if (paises.Cells(ColPaisesBanderas::Nombre, r) == pais)
                    return paises.Cells(ColPaisesBanderas::Local, r) + QLatin1Char('|')
                           + paises.Cells(ColPaisesBanderas::Visitante, r);
            return QStringLiteral("none");
        };
        {
            TFHerramientas herramientas;
            EXPECT_TRUE(herramientas.ButtonBanderasIniciar->isHidden());
            EXPECT_EQ(marcas(herramientas, QStringLiteral("Sverige")), QStringLiteral("|      1"));
            EXPECT_EQ(marcas(herramientas, QStringLiteral("Espa\u00f1a")), QStringLiteral("      **|      **"));
            EXPECT_EQ(marcas(herramientas, QStringLiteral("Deutschland")), QStringLiteral("|"));
        }
        // Without the table, Create builds it again from the stored matches.
        QFile::remove(Archivo(QStringLiteral("data/Flags_matches.dat")));
        mensajes.textos.clear();
        TFHerramientas herramientas;
        ASSERT_FALSE(herramientas.ButtonBanderasIniciar->isHidden());
        herramientas.ButtonBanderasIniciar->click();
        EXPECT_TRUE(mensajes.textos.contains(QStringLiteral("Done."))) << mensajes.textos.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(herramientas.ButtonBanderasIniciar->isHidden());
        EXPECT_EQ(marcas(herramientas, QStringLiteral("Sverige")), QStringLiteral("|      1"));
        EXPECT_EQ(marcas(herramientas, QStringLiteral("Espa\u00f1a")), QStringLiteral("      **|      **"));
        const auto banderas = Tabla(QStringLiteral("data/Flags_matches.dat"), 15);
        EXPECT_EQ(banderas->RowCount(), 3);
        EXPECT_EQ(banderas->Cells(0, 0), QStringLiteral("MatchID"));
    }
    {
        // Morale and self-confidence rows, one per match of the club.
        const auto otros = Tabla(QStringLiteral("data/MatchesOtherData.dat"), 10);
        EXPECT_EQ(otros->RowCount(), 5);
        EXPECT_EQ(otros->Cells(1, 0), QStringLiteral("700000103"));
    }
    {
        // The club trains goalkeeping: the new matches give its keeper his
        // weekly minutes, and his first minutes start following him.
        const auto semanas = Tabla(QStringLiteral("data/TrainingWeek.dat"), 6);
        int porteria = 0;
        for (int r = 1; r < semanas->RowCount(); ++r)
            porteria += semanas->Cells(1, r) == QLatin1String("9") ? 1 : 0;
        EXPECT_GT(porteria, 0);
        const auto seguidos = Tabla(QStringLiteral("data/Training.dat"), 18);
        EXPECT_EQ(seguidos->Cells(0, 1), QStringLiteral("9"));
        EXPECT_FALSE(seguidos->Cells(17, 1).isEmpty());
        EXPECT_FALSE(seguidos->Cells(8, 1).isEmpty());
    }
    {
        // The league's teams joined the followed clubs, with their names,
        // in name order as the table is read at start (the club followed
        // before among them).
        const auto rivales = Tabla(QStringLiteral("data/Rivals.dat"), 5);
        ASSERT_EQ(rivales->RowCount(), 9);
        const char* const nombres[] = {"Atlético Ficticio", "CD Maqueta",     "Club Lejano",         "Deportivo Ejemplo",
                                       "Racing Supuesto",   "Real Inventado", "Sporting Hipotético", "Unión de Prueba"};
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(rivales->Cells(0, r), QString::fromUtf8(nombres[r])) << r;
        EXPECT_EQ(rivales->Cells(1, 4), QStringLiteral("900154"));
    }
    {
        // Each national player carries his details once; the U20 squad
        // has no statement and a player without id is left as he was.
        XmlDocument nt;
        nt.LoadFromFile(Archivo(QStringLiteral("data/Xml/NationalTeam/NTPlayers.xml")));
        const XmlNode jugador = nt.DocumentElement().Child(QStringLiteral("Players")).Child(0);
        EXPECT_EQ(jugador.Child(QStringLiteral("Statement")).Text(), QStringLiteral("A por todas"));
        // League 36 (España) is country 35 in the world document.
        EXPECT_EQ(jugador.Child(QStringLiteral("CountryID")).Text(), QStringLiteral("35"));
        EXPECT_EQ(jugador.Child(QStringLiteral("OwningTeam")).Child(QStringLiteral("TeamID")).Text(),
                  QStringLiteral("920001"));
        // A native league the world document lacks is looked up in the
        // countries table: league 99 is Honduras, country 95, never the
        // country numbered 99.
        EXPECT_EQ(nt.DocumentElement().Child(QStringLiteral("Players")).Child(2).Child(QStringLiteral("CountryID")).Text(),
                  QStringLiteral("95"));
        XmlDocument u20;
        u20.LoadFromFile(Archivo(QStringLiteral("data/Xml/NationalTeam/U20Players.xml")));
        const XmlNode jugadores = u20.DocumentElement().Child(QStringLiteral("Players"));
        EXPECT_FALSE(jugadores.Child(0).HasChild(QStringLiteral("Statement")));
        EXPECT_TRUE(jugadores.Child(0).HasChild(QStringLiteral("TrainerData")));
        EXPECT_EQ(jugadores.Child(1).ChildCount(), 2);
    }
    const QByteArray plantillaN = LeerBytes(Archivo(QStringLiteral("data/Xml/NationalTeam/NTPlayers.xml")));

    // --- week N+1: only what is new is fetched; the national squad's
    // download fails, so its file keeps week N's single extension.
    {
        const auto ejecucion = Descargar(2, {{QStringLiteral("nationalplayers"), QStringLiteral("chpperror")}});
        EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("matchlineup")), 2 * 3);
        EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("matchdetails")), 3);
        // The Summary page sums the club's five stored matches; the friendly
        // of 2024-02-21 (2 - 2 away, ratings 30, 28, 29, 27, 25, 26, 24).
        FPartidos->PageControlPartido->setCurrentWidget(FPartidos->TabSheetResumen);
        int filas = 0;
        for (TIxoStringGridView* tabla : FPartidos->TablasResumen())
            filas += tabla->Grid().RowCount() - 2;
        EXPECT_EQ(filas, 5);
        const TIxoStringGrid& amistosos = FPartidos->IxoStringGridAmistosos->Grid();
        const int fila = BuscarFilaGrid(amistosos, ColResumen::Partido, QStringLiteral("700000100"));
        ASSERT_GT(fila, 0);
        EXPECT_EQ(amistosos.Cells(ColResumen::Fecha, fila), standIn_->Fecha(QStringLiteral("2024-02-21")));
        EXPECT_EQ(amistosos.Cells(ColResumen::Codigo, fila), QStringLiteral("2"));
        EXPECT_EQ(amistosos.Cells(ColResumen::Formacion, fila), QStringLiteral("4-4-2"));
        EXPECT_EQ(amistosos.Cells(ColResumen::Suma, fila), QStringLiteral("  249"));

        // The chart draws the five matches on every line, the statistics
        // count them, and the keeper's slot lists his one role five times.
        // A start date after the friendly's day leaves it out; its own day
        // keeps it.
        FPartidos->PageControlPartido->setCurrentWidget(FPartidos->TabSheetGrafico);
        EXPECT_EQ(FPartidos->SeriesPartidos[0]->count(), 5);
        FPartidos->PageControlPartido->setCurrentWidget(FPartidos->TabSheetTactica);
        EXPECT_EQ(BorrarEspacios(FPartidos->LabelsTotales[0]->text()), QStringLiteral("5"));
        FPartidos->EditFiltroInicial2->setText(standIn_->Fecha(QStringLiteral("2024-02-22")));
        EXPECT_EQ(BorrarEspacios(FPartidos->LabelsTotales[0]->text()), QStringLiteral("4"));
        FPartidos->EditFiltroInicial2->setText(standIn_->Fecha(QStringLiteral("2024-02-21")));
        EXPECT_EQ(BorrarEspacios(FPartidos->LabelsTotales[0]->text()), QStringLiteral("5"));
        FPartidos->EditFiltroInicial2->clear();
        FPartidos->PageControlPartido->setCurrentWidget(FPartidos->TabSheetPosiciones);
        const TIxoStringGrid& portero = FPartidos->IxoStringGridPos[0]->Grid();
        ASSERT_EQ(portero.RowCount(), 2);
        EXPECT_EQ(BorrarEspacios(portero.Cells(3, 0)), QStringLiteral("5"));

        // The Serie tab shows the series after round 5: Dornavel first with
        // 4 won and 1 drawn, 11 - 3, 13 points; round 5 brought its 2 - 0
        // over Unión de Prueba.
        const TIxoStringGrid& tabla = FLiga->IxoStringGridLiga->Grid();
        const QString primera[] = {"  1.", "Dornavel Demo FC", "      5", "    4", "    1", "    0", "  11", "    3",
                                   "   +8", "    13"};
        for (int col = 0; col < 10; ++col)
            EXPECT_EQ(tabla.Cells(col, 1), primera[col]) << col;
        EXPECT_EQ(FLiga->LabelHomeG[16]->text(), QStringLiteral("2"));
        EXPECT_EQ(FLiga->LabelAway[16]->text(), QStringLiteral("Unión de Prueba"));
        EXPECT_EQ(FLiga->Temporadas, QStringList{Serie(standIn_->Temporada(75))});
        EXPECT_EQ(FLiga->SeriesPuntos[0]->count(), 6);
        // The Serie tab lists the series' eight clubs and the next opponent,
        // and a chosen club shows its data, flags and squad.
        ASSERT_EQ(FLiga->RadioGroupRivales->Count(), 9);
        EXPECT_EQ(FLiga->RadioGroupRivales->Items()[8], QStringLiteral("* Cup match: Club Lejano"));
        const int atletico = int(FLiga->RadioGroupRivales->Items().indexOf(QString::fromUtf8("Atlético Ficticio")));
        ASSERT_GE(atletico, 0);
        FLiga->RadioGroupRivales->SetItemIndex(atletico == 0 ? 1 : 0);
        FLiga->RadioGroupRivales->SetItemIndex(atletico);
        EXPECT_EQ(FLiga->LabelTeam[0]->text(), QString::fromUtf8("Atlético Ficticio"));
        EXPECT_EQ(FLiga->IxoStringGridJugadoresRival->Grid().RowCount(), 13);
        // Its home flag is España, the world's second league; away Sverige, the first.
        EXPECT_TRUE(FLiga->BanderasLocal[0]->isHidden());
        EXPECT_FALSE(FLiga->BanderasLocal[1]->isHidden());
        EXPECT_FALSE(FLiga->BanderasVisitante[0]->isHidden());
        EXPECT_TRUE(FLiga->LabelAvisoRival->isHidden()) << FLiga->LabelAvisoRival->text().toStdString();
    }
    EXPECT_EQ(Partidos(QStringLiteral("data/MyMatches.dat")).first(), QStringLiteral("900101/700000104"));
    EXPECT_EQ(Partidos(QStringLiteral("data/MyMatches.dat")).size(), 5);
    {
        // The week's match, 700000104, alone in its week: the keeper and the
        // right back change places at 60', so the goalkeeping training
        // counts under the weekly 90 for both: the keeper 60 - 0 = 60
        // minutes, the back 90 - 60 = 30 (a spell still open at the end of
        // the match ends with it, at 90', as the match went to no extra
        // time).
        const auto semanas = Tabla(QStringLiteral("data/TrainingWeek.dat"), 6);
        const auto minutos = [&](const QString& jugador) {
            QString semana, completos;
            for (int r = 1; r < semanas->RowCount(); ++r)
                if (semanas->Cells(0, r) == jugador && semanas->Cells(1, r) == QLatin1String("9")
                    && semanas->Cells(2, r) > semana) {
                    semana = semanas->Cells(2, r);
                    completos = semanas->Cells(3, r).trimmed();
                }
            return completos;
        };
        EXPECT_EQ(minutos(QStringLiteral("500000001")), QStringLiteral("60"));
        EXPECT_EQ(minutos(QStringLiteral("500000002")), QStringLiteral("30"));
    }
    EXPECT_EQ(Partidos(QStringLiteral("data/MyMatchesYouth.dat")).first(), QStringLiteral("900301/123400502"));
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/matchOrdersYouth.xml")));
    EXPECT_TRUE(Partidos(QStringLiteral("data/OpponentMatches.dat")).contains(QStringLiteral("900153/700000104")));
    EXPECT_EQ(LeerBytes(Archivo(QStringLiteral("data/Xml/NationalTeam/NTPlayers.xml"))), plantillaN);
    EXPECT_EQ(Tabla(QStringLiteral("data/Flags_matches.dat"), 15)->RowCount(), 3);
    EXPECT_FALSE(QDir(Archivo(QStringLiteral("data/Xml/Series"))).entryList(QDir::Files).size() > 0);

    // --- the first week of a new season
    {
        const auto ejecucion = Descargar(3);
        EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
        // The Serie tab shows the new season with the archived one below.
        EXPECT_EQ(FLiga->Temporadas, (QStringList{Serie(standIn_->Temporada(76)), Serie(standIn_->Temporada(75))}));
        EXPECT_EQ(FLiga->IxoStringGridLiga->Grid().Cells(1, 8), QStringLiteral("Nuevo Ascendido"));
        // Its round 1 holds the club's next match as the Team tab shows it:
        // at home to the promoted club on 2024-06-01 (in the stand-in's files).
        const TIxoStringGrid& proximo = FEquipo->IxoStringGridProximoPartido->Grid();
        EXPECT_EQ(proximo.Cells(4, 1), QStringLiteral("700000107"));
        EXPECT_EQ(proximo.Cells(0, 1), standIn_->Fecha(QStringLiteral("2024-06-01")));
        EXPECT_EQ(proximo.Cells(1, 1), QStringLiteral("Dornavel Demo FC - Nuevo Ascendido"));
        EXPECT_TRUE(conexion::RondaConElProximoPartido(1));
    }
    // The old season is archived under its name, whole: week 2 stored the
    // series after round 5, and the archive holds the fourteen rounds the
    // game gives for the season's number and the table they give.
    const QString archivada = QStringLiteral("data/Xml/Series/") + Serie(standIn_->Temporada(75));
    EXPECT_TRUE(Existe(archivada + QStringLiteral(".xml")));
    EXPECT_TRUE(Existe(archivada + QStringLiteral("Fixtures.xml")));
    EXPECT_EQ(Texto(archivada + QStringLiteral("Fixtures.xml"), {"Season"}), QString::number(standIn_->Temporada(75)));
    {
        const CalendarioSerie fin = LeerCalendarioSerie(Archivo(archivada + QStringLiteral("Fixtures.xml")));
        ASSERT_EQ(fin.Partidos.size(), 56u);
        // Round 14: Real Inventado 2 - 2 Dornavel, CD Maqueta 1 - 2 Atlético.
        EXPECT_EQ(fin.Partidos[52].HomeGoals + QLatin1Char('-') + fin.Partidos[52].AwayGoals, QStringLiteral("2-2"));
        EXPECT_EQ(fin.Partidos[53].HomeGoals + QLatin1Char('-') + fin.Partidos[53].AwayGoals, QStringLiteral("1-2"));
        // Dornavel won 5, drew 8 and lost 1 (21 - 13, 23 points); Racing
        // Supuesto has 23 points too, with a goal difference of +4 only; CD
        // Maqueta won 2, drew 2 and lost 10 (13 - 26, 8 points).
        const DetallesSerie tabla = LeerDetallesSerie(Archivo(archivada + QStringLiteral(".xml")));
        ASSERT_EQ(tabla.Equipos.size(), 8u);
        const auto fila = [](const EquipoSerie& e) {
            return QStringList{e.Position, e.TeamID, e.Matches, e.Won, e.Draws, e.Lost, e.GoalsFor, e.GoalsAgainst,
                               e.Points}
                .join(QLatin1Char(' '));
        };
        EXPECT_EQ(fila(tabla.Equipos[0]), QStringLiteral("1 900101 14 5 8 1 21 13 23"));
        EXPECT_EQ(fila(tabla.Equipos[1]).section(QLatin1Char(' '), 0, 1), QStringLiteral("2 900154"));
        EXPECT_EQ(fila(tabla.Equipos[7]), QStringLiteral("8 900156 14 2 2 10 13 26 8"));
    }
    {
        // The game already lists the new season's teams: its fixtures are
        // kept as it sends them, with their ids and dates, round 1 still to
        // be played (2024-06-01, round 2 on 2024-06-08 and round 14 on
        // 2024-08-31 in the stand-in's files).
        XmlDocument calendario;
        calendario.LoadFromFile(Archivo(QStringLiteral("data/Xml/leagueFixtures.xml")));
        const XmlNode raiz = calendario.DocumentElement();
        EXPECT_EQ(raiz.Child(QStringLiteral("FileName")).Text(), QStringLiteral("leaguefixtures.xml"));
        EXPECT_EQ(raiz.Child(QStringLiteral("Season")).Text(), QString::number(standIn_->Temporada(76)));
        const auto partido = [&](int n) {
            const XmlNode p = raiz.Child(7 + n);
            return p.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeTeamID")).Text() + QLatin1Char('-')
                   + p.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayTeamID")).Text() + QLatin1Char(' ')
                   + p.Child(QStringLiteral("MatchID")).Text() + QLatin1Char(' ') + p.Child(QStringLiteral("MatchDate")).Text();
        };
        EXPECT_EQ(partido(1), QStringLiteral("900101-900157 700000107 ") + standIn_->Fecha(QStringLiteral("2024-06-01 18:00:00")));
        EXPECT_EQ(partido(5), QStringLiteral("900155-900101 700000109 ") + standIn_->Fecha(QStringLiteral("2024-06-08 18:00:00")));
        EXPECT_EQ(partido(56), QStringLiteral("900153-900154 760001404 ") + standIn_->Fecha(QStringLiteral("2024-08-31 18:00:00")));
        EXPECT_EQ(raiz.Child(8).Child(QStringLiteral("HomeGoals")).Text(), QString());
        EXPECT_EQ(raiz.Child(8).Child(QStringLiteral("AwayGoals")).Text(), QString());
    }
    // The promoted club is followed now.
    const auto rivales = Tabla(QStringLiteral("data/Rivals.dat"), 5);
    int ascendido = -1;
    for (int fila = 0; fila < rivales->RowCount(); ++fila)
        if (rivales->Cells(1, fila) == QLatin1String("900157"))
            ascendido = fila;
    EXPECT_GE(ascendido, 0);
    EXPECT_EQ(Partidos(QStringLiteral("data/MyMatches.dat")).first(), QStringLiteral("900101/700000106"));
    EXPECT_EQ(Partidos(QStringLiteral("data/MyMatches.dat")).size(), 7);
    {
        // The Team tab's season statistics list every player rated in the
        // club's stored matches, and the output page shows a player's
        // rated matches with their positions, after a restart.
        carpeta.Reabrir();
        const FormulariosDescarga programa;
        FEquipo->CompletarHistoricoEstadisticas(TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelAll"),
                                                            QStringLiteral("All")));
        const TIxoStringGrid& estadisticas = FEquipo->IxoStringGridHistoricoEstadisticas->Grid();
        ASSERT_GT(estadisticas.RowCount(), 2);
        for (int r = 1; r < estadisticas.RowCount() - 1; ++r) {
            EXPECT_GE(EnteroDeTexto(BorrarEspacios(estadisticas.Cells(2, r)), 0), 1) << r;
            EXPECT_GT(EnteroDeTexto(BorrarEspacios(estadisticas.Cells(3, r)), 0), 0) << r;
        }
        // The club's players are the subjects of its goals.
        int goles = 0;
        for (int r = 1; r < estadisticas.RowCount() - 1; ++r)
            goles += EnteroDeTexto(BorrarEspacios(estadisticas.Cells(8, r)), 0);
        EXPECT_GT(goles, 0);
        const QString nombre = FEquipo->IxoStringGridRendimiento.Cells(1, 0);
        ASSERT_FALSE(nombre.isEmpty());
        FEquipo->ComboBoxJugador[0]->setEditText(nombre);
        FEquipo->ComboBoxJugador1Change(0);
        EXPECT_GT(FEquipo->IxoStringGridCalificaciones[0]->Grid().RowCount(), 2);
        EXPECT_GT(FEquipo->IxoStringGridPosiciones[0]->Grid().RowCount(), 2);
    }
}

// A flags table that cannot be read holds no match back: the download
// lists the club's matches, the international friendly among them, does
// the week's work whole and says in one line which table it could not
// read and how to build it again; the table stays as it was, and the
// Tools tab's flags page offers that build.
TEST_F(DescargaPartidosTest, UnaTablaDeBanderasIlegibleNoRetieneLosPartidos)
{
    // Cut in the middle of its first friendly's row.
    const QByteArray rota = "TIxoStringGrid\r\n1\r\n0\r\n0\r\n"
                            "MatchID\r\nMatchDate\r\nMatchType\r\nHomeTeamID\r\nHomeTeamName\r\nHomeTeamCountry\r\n"
                            "AwayTeamID\r\nAwayTeamName\r\nAwayTeamCountry\r\nArenaID\r\nArenaName\r\nArenaCountry\r\n"
                            "\r\n\r\n\r\n700000090\r\n2024-02-14 19:00:00\r\n8\r\n";
    carpeta.Escribir(QStringLiteral("data/Flags_matches.dat"), rota);
    {
        const auto ejecucion = Descargar(1);
        EXPECT_EQ(FConexion->MemoErrores->toPlainText(),
                  QStringLiteral("The flags table data/Flags_matches.dat cannot be read, so this download's "
                                 "international friendlies are not in it. Create, on the Flags page of the Tools "
                                 "tab, builds it again from every stored match."));
    }
    EXPECT_EQ(Partidos(QStringLiteral("data/MyMatches.dat")),
              QStringList({"900101/700000103", "900101/700000102", "900101/700000101", "900101/700000100"}));
    EXPECT_EQ(Tabla(QStringLiteral("data/MatchesOtherData.dat"), 10)->RowCount(), 5);
    EXPECT_EQ(LeerBytes(Archivo(QStringLiteral("data/Flags_matches.dat"))), rota);
    TFHerramientas herramientas;
    EXPECT_FALSE(herramientas.ButtonBanderasIniciar->isHidden());
}

// Each kind of document answered with an error, truncated or refused in
// turn: the error is logged, the other steps run, and what the first
// download stored stays byte for byte.
TEST_F(DescargaPartidosTest, CadaDocumentoFallidoDejaLoAnterior)
{
    // Two clean downloads first: the second finds the tables as every later
    // one does (the followed clubs sorted by name at start).
    Descargar(1).reset();
    Descargar(1).reset();
    const QMap<QString, QByteArray> antes = Instantanea();
    const char* documentos[] = {"matches", "matchlineup", "matchdetails", "matchorders", "arenadetails",
                                "regiondetails", "leaguedetails", "leaguefixtures", "teamdetails", "players",
                                "nationalplayers", "nationalteamdetails", "playerdetails", "youthplayerlist"};
    const char* modos[] = {"chpperror", "truncated", "refuse"};
    // A match of the club whose line-up or details is still missing, so
    // that those documents are requested again.
    const QMap<QString, QString> faltante = {
        {QStringLiteral("matchlineup"), QStringLiteral("data/Xml/900101/Matches/Lineup/700000103_900152.xml")},
        {QStringLiteral("matchdetails"), QStringLiteral("data/Xml/900101/Matches/Details/700000103.xml")}};
    int caso = 0;
    for (const char* documento : documentos) {
        const QString nombre = QLatin1String(documento);
        const QString modo = QLatin1String(modos[caso++ % 3]);
        if (faltante.contains(nombre))
            QFile::remove(Archivo(faltante.value(nombre)));
        const auto ejecucion = Descargar(1, {{nombre, modo}});
        const QString errores = FConexion->MemoErrores->toPlainText();
        EXPECT_TRUE(errores.contains(QStringLiteral("No download."))) << documento << " " << modo.toStdString();
        EXPECT_TRUE(FConexion->MemoConexion->toPlainText().endsWith(QStringLiteral("Logout. END OF CONNECTION.")))
            << documento;
        const QMap<QString, QByteArray> despues = Instantanea();
        for (const char* tabla : {"data/MyMatches.dat", "data/OpponentMatches.dat", "data/MyMatchesYouth.dat",
                                  "data/Flags_matches.dat", "data/MatchesOtherData.dat", "data/Rivals.dat"})
            EXPECT_EQ(despues.value(QLatin1String(tabla)), antes.value(QLatin1String(tabla))) << documento << " " << tabla;
        QStringList documentosGuardados = {QStringLiteral("data/Xml/900101/matches.xml"),
                                           QStringLiteral("data/Xml/leagueDetails.xml"),
                                           QStringLiteral("data/Xml/leagueFixtures.xml"),
                                           QStringLiteral("data/Xml/matchOrders1.xml"),
                                           QStringLiteral("data/Xml/900150/teamDetails.xml"),
                                           QStringLiteral("data/Xml/900150/players.xml"),
                                           QStringLiteral("data/Xml/NationalTeam/NTDetails.xml"),
                                           QStringLiteral("data/Xml/900301/playersYouth.xml"),
                                           QStringLiteral("data/Xml/matchRegion.xml"),
                                           QStringLiteral("data/Xml/MatchesLeague/3621_Details.xml"),
                                           QStringLiteral("data/Xml/MatchesLeague/3621_Fixtures.xml")};
        // The squad is extended again from the same answers, unless the
        // players' details fail.
        if (nombre != QLatin1String("playerdetails")) {
            documentosGuardados << QStringLiteral("data/Xml/NationalTeam/NTPlayers.xml");
        }
        for (const QString& xml : documentosGuardados)
            EXPECT_EQ(despues.value(xml), antes.value(xml)) << documento << " " << xml.toStdString();
        if (faltante.contains(nombre)) {
            // Nothing half-made was kept; the next case starts whole again.
            EXPECT_FALSE(Existe(faltante.value(nombre))) << documento;
            carpeta.Escribir(faltante.value(nombre), antes.value(faltante.value(nombre)));
        }
    }
}

// A series or youth players document with a figure no series or youth
// player has (the fixtures' season, the table's team ids, a youth player's
// cards) is refused whole: its line names the document, and the stored
// documents, the opponents' series, the season archive and the academy stay
// as they were.
TEST_F(DescargaPartidosTest, UnaSerieOUnaCanteraConCifrasAbsurdasNoSeGuardaNiSeArchiva)
{
    Descargar(1).reset();
    Descargar(1).reset();
    const QMap<QString, QByteArray> antes = Instantanea();
    const auto archivo = [](const QMap<QString, QByteArray>& archivos) {
        QStringList temporadas;
        for (const QString& ruta : archivos.keys())
            if (ruta.startsWith(QLatin1String("data/Xml/Series/")))
                temporadas << ruta;
        return temporadas;
    };
    ASSERT_TRUE(antes.contains(QStringLiteral("data/Xml/MatchesLeague/3621_Details.xml")));
    // A series no followed club plays in any more goes at the next step.
    carpeta.Escribir(QStringLiteral("data/Xml/MatchesLeague/3999_Details.xml"),
                     antes.value(QStringLiteral("data/Xml/MatchesLeague/3621_Details.xml")));
    struct Caso {
        const char* documento;
        const char* linea;
        QStringList guardados;
    };
    const Caso casos[] = {
        {"leaguefixtures",
         "The league fixtures document holds figures no series has (Season).",
         {"data/Xml/leagueFixtures.xml", "data/Xml/leagueFixturesTemp.xml", "data/Xml/MatchesLeague/3621_Fixtures.xml",
          "data/Rivals.dat"}},
        {"leaguedetails",
         "The league details document holds figures no series has (TeamID).",
         {"data/Xml/leagueDetails.xml", "data/Xml/MatchesLeague/3621_Details.xml", "data/Rivals.dat"}},
        {"youthplayerlist",
         "The youth players document holds figures no youth player has (Cards).",
         {"data/Xml/900301/playersYouth.xml", "data/AcademyPlayers.dat"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.documento);
        const auto ejecucion = Descargar(1, {{QLatin1String(caso.documento), QStringLiteral("absurd")}});
        const QString errores = FConexion->MemoErrores->toPlainText();
        EXPECT_TRUE(errores.contains(QLatin1String(caso.linea))) << errores.toStdString();
        EXPECT_TRUE(errores.contains(QLatin1String("Error downloading data/Xml/"))) << errores.toStdString();
        EXPECT_FALSE(errores.contains(QLatin1String("not a valid integer"))) << errores.toStdString();
        const QMap<QString, QByteArray> despues = Instantanea();
        for (const QString& guardado : caso.guardados)
            EXPECT_TRUE(despues.value(guardado) == antes.value(guardado)) << guardado.toStdString();
        EXPECT_EQ(archivo(despues), archivo(antes)) << "no season archived";
        EXPECT_FALSE(despues.contains(QStringLiteral("data/Xml/MatchesLeague/3999_Details.xml")));
    }
}

// After the demo club's download the Tools tab compares the club's newest
// match with a followed league club's stored match.
TEST_F(DescargaPartidosTest, LaComparacionMuestraElClubYUnRivalSeguido)
{
    const auto ejecucion = Descargar(1);
    ASSERT_EQ(FConexion->MemoErrores->toPlainText(), QString());
    QString rival;
    const TIxoStringGrid& rivales = FPartidos->IxoStringGridRivales;
    for (int fila = 0; fila < rivales.RowCount(); ++fila)
        if (rivales.Cells(1, fila) == QLatin1String("900150"))
            rival = rivales.Cells(0, fila);
    ASSERT_FALSE(rival.isEmpty());

    const auto herramientas = std::make_unique<TFHerramientas>();
    const auto elegir = [&](QComboBox* combo, const QString& equipo) {
        ASSERT_GE(combo->findText(equipo), 0) << equipo.toStdString();
        combo->setCurrentIndex(combo->findText(equipo));
        herramientas->ComboBoxEquipo1Change(combo);
    };
    elegir(herramientas->ComboBoxEquipo1, QStringLiteral("Dornavel Demo FC"));
    elegir(herramientas->ComboBoxEquipo2, rival);
    const TIxoStringGrid& club = herramientas->IxoStringGridCalificacionesEquipo1->Grid();
    const TIxoStringGrid& otro = herramientas->IxoStringGridCalificacionesEquipo2->Grid();
    // The club's newest match and the followed club's one match.
    EXPECT_EQ(herramientas->IxoStringGridPartidosEquipo1->Grid().Cells(1, 1), QStringLiteral("700000103"));
    EXPECT_EQ(herramientas->IxoStringGridPartidosEquipo2->Grid().Cells(1, 1), QStringLiteral("700000101"));
    // Every side of the demo plays 4-4-2 with midfield 30 (excellent, low)
    // and HatStats 3 x 30 + 28 + 29 + 27 + 25 + 26 + 24; its stars are the
    // ten starters who played on (2, 2.5, 3, 3.5, 2, 2.5, 3, 3.5, 2, 2.5)
    // and the substitute of 2.5 who replaced the eleventh.
    for (const TIxoStringGrid* hoja : {&club, &otro}) {
        EXPECT_EQ(hoja->Cells(2, FilaCompara::Tactica), QStringLiteral("4-4-2"));
        EXPECT_EQ(hoja->Cells(1, FilaCompara::Medio), QStringLiteral("excellent (low)"));
        EXPECT_EQ(hoja->Cells(2, FilaCompara::Suma), QStringLiteral("  249"));
        EXPECT_EQ(hoja->Cells(2, FilaCompara::Estrellas), QStringLiteral("29"));
        EXPECT_EQ(hoja->Cells(3, FilaCompara::Medio), QStringLiteral("   0"));
    }
    EXPECT_EQ(herramientas->StringGridCampo->Grid().Cells(1, 2), QStringLiteral("50%"));
    EXPECT_EQ(herramientas->LabelEquipo2->text(), rival);
}

// Ids of a match list that are not digits never reach a path or a request,
// and a match whose details come without events stores nothing half-made.
TEST_F(DescargaPartidosTest, IdsHostilesYPartidosIncompletos)
{
    const auto partido = [](const char* id, const char* local, const char* visitante, const char* sistema) {
        return QByteArray("<Match><MatchID>") + id + "</MatchID><HomeTeam><HomeTeamID>" + local
               + "</HomeTeamID></HomeTeam><AwayTeam><AwayTeamID>" + visitante + "</AwayTeamID></AwayTeam>"
               "<SourceSystem>" + sistema + "</SourceSystem><MatchType>1</MatchType><HomeGoals>1</HomeGoals>"
               "<AwayGoals>0</AwayGoals><Status>FINISHED</Status></Match>";
    };
    carpeta.Escribir(QStringLiteral("data/Xml/900101/matches.xml"),
                     "<HattrickData><Team><TeamID>900101</TeamID><MatchList>"
                         + partido("../../x", "900101", "900150", "Hattrick")
                         + partido("700000103", "1;file=club", "900101", "Hattrick")
                         + partido("700000101", "900101", "900150", "hattrick;file=club")
                         + "</MatchList></Team></HattrickData>");
    RelojEnSemana(1);
    carpeta.Reabrir();
    const auto ejecucion = std::make_unique<Ejecucion>();
    ServirSemana(1);
    ASSERT_TRUE(conexion::Autorizar());
    // The list itself fails, so the stored one is read; the details come bare.
    standIn_->Fallos({{QStringLiteral("matches"), QStringLiteral("chpperror")},
                      {QStringLiteral("matchdetails"), QStringLiteral("bare")}});
    EXPECT_TRUE(FConexion->BajarPartidos(QStringLiteral("900101"), false));
    const QString errores = FConexion->MemoErrores->toPlainText();
    EXPECT_TRUE(errores.contains(QStringLiteral("Error. BajarPartidos. 900101 ../../x Invalid id '../../x'")));
    EXPECT_TRUE(errores.contains(QStringLiteral("Invalid id '1;file=club'")));
    EXPECT_TRUE(errores.contains(QStringLiteral("Error. BajarPartidos. 900101 700000101 The match details hold no events.")));
    // The line-ups came whole and stay; the details did not and are gone;
    // the match is not listed.
    EXPECT_TRUE(Existe(QStringLiteral("data/Xml/900101/Matches/Lineup/700000101_900150.xml")));
    EXPECT_FALSE(Existe(QStringLiteral("data/Xml/900101/Matches/Details/700000101.xml")));
    EXPECT_TRUE(FPartidos->IxoStringGridMisPartidos->Grid().Cells(1, 1).isEmpty());
    // The unknown source system added nothing to the request.
    EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("club")), 0);
    EXPECT_FALSE(QFile::exists(carpeta.Ruta() + QStringLiteral("data/x")));
    // A team id that is not digits stops the step with a clear line.
    FConexion->MemoErrores->clear();
    EXPECT_FALSE(FConexion->BajarPartidos(QStringLiteral("../900101"), false));
    EXPECT_TRUE(FConexion->MemoErrores->toPlainText().startsWith(QStringLiteral("Error. BajarPartidos. ../900101")));

    // The next step completes the match and lists it; the list is saved at
    // the step's end.
    standIn_->Fallos({{QStringLiteral("matches"), QStringLiteral("chpperror")}});
    EXPECT_TRUE(FConexion->BajarPartidos(QStringLiteral("900101"), false));
    EXPECT_EQ(Partidos(QStringLiteral("data/MyMatches.dat")), QStringList{QStringLiteral("900101/700000101")});
    // A step killed before its save: the documents are stored, the row is
    // not. The next step hands the match on again without a request.
    TIxoStringGrid& lista = FPartidos->IxoStringGridMisPartidos->Grid();
    lista.EliminarFila(1);
    FPartidos->GuardarDatos();
    ASSERT_TRUE(Partidos(QStringLiteral("data/MyMatches.dat")).isEmpty());
    const int peticiones = standIn_->PeticionesDe(QStringLiteral("matchdetails"));
    EXPECT_TRUE(FConexion->BajarPartidos(QStringLiteral("900101"), false));
    EXPECT_EQ(standIn_->PeticionesDe(QStringLiteral("matchdetails")), peticiones);
    EXPECT_EQ(Partidos(QStringLiteral("data/MyMatches.dat")), QStringList{QStringLiteral("900101/700000101")});
}

// The orders of the coming matches fail to come, the week after a clean
// download, in each way a request fails: the service busy (HTTP 503), an
// answer cut off, a document of another kind, a connection refused. Each
// failed request is a "No download." line in the program's language, the
// document stored under its name stays, and the Team tab's next-match page
// says the orders could not be downloaded: whether that document is the
// match played since (the first failure), the game's answer of an earlier
// request that no orders were given, or the orders an earlier request of
// the week brought. Nothing of it is in the orders table on disk or in the
// players' week marks, also after a restart. The game's own answer for a
// match whose orders were not given is no failure: no line, and the page
// says the orders are not given. In each language one week's download, and
// the other answers to its orders step again.
TEST_F(DescargaPartidosTest, OrdenesQueNoLleganSeDicen)
{
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    {
        const auto ejecucion = Descargar(1);
        ASSERT_EQ(FConexion->MemoErrores->toPlainText(), QString());
        // The next match then, 700000104: the keeper in goal.
        ASSERT_EQ(FEquipo->IxoStringGridProximoPartido->Grid().Cells(4, 1), QStringLiteral("700000104"));
        ASSERT_EQ(FEquipo->IxoStringGridMatchOrders.Cells(2, 0), QStringLiteral("500000001"));
    }
    ASSERT_TRUE(ApartarDatos(carpeta.Ruta(), Archivo(QStringLiteral("semana1"))));

    // Week 2: 700000104 was played this week; 700000105 and 700000106 come,
    // and the youth team's 123400503.
    const QStringList archivosOrdenes = {QStringLiteral("data/Xml/matchOrders1.xml"),
                                         QStringLiteral("data/Xml/matchOrders2.xml"),
                                         QStringLiteral("data/Xml/matchOrdersYouth.xml")};
    enum class Respuesta { Fallida, SinOrdenes, Ordenes };
    struct Caso {
        const char* modo; // the stand-in's answer to the orders requests; none: the orders
        Respuesta respuesta;
        // The line of each failed request, the file for %1, in English and
        // in Spanish.
        const char* ingles;
        const char* espanol;
    };
    const Caso casos[] = {
        {"unavailable", Respuesta::Fallida, "No download. Error downloading %1. HTTP status 503.",
         "Sin descarga. Error al descargar %1. Estado HTTP 503."},
        {"noorders", Respuesta::SinOrdenes, nullptr, nullptr},
        {"truncated", Respuesta::Fallida,
         "No download. Error downloading %1. The answer was cut off before its end: the connection closed halfway.",
         "Sin descarga. Error al descargar %1. La respuesta se cortó antes de su final: la conexión se cerró a mitad."},
        {nullptr, Respuesta::Ordenes, nullptr, nullptr},
        {"otherkind", Respuesta::Fallida,
         "No download. Error downloading %1. The service answered with a worlddetails.xml document.",
         "Sin descarga. Error al descargar %1. El servicio respondió con un documento worlddetails.xml."},
        {"refuse", Respuesta::Fallida,
         "No download. Error downloading %1. The connection closed before any answer came.",
         "Sin descarga. Error al descargar %1. La conexión se cerró antes de que llegara ninguna respuesta."},
    };
    const auto marcaPortero = [] {
        const TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
        for (int fila = 1; fila < jugadores.RowCount(); ++fila)
            if (jugadores.Cells(ColJugadores::PlayerID, fila) == QLatin1String("500000001"))
                return jugadores.Cells(ColJugadores::PartidoSemana, fila);
        return QStringLiteral("none");
    };
    for (const bool espanol : {false, true}) {
        SCOPED_TRACE(espanol ? "Español" : "English");
        Reponer(QStringLiteral("semana1"), espanol);
        const QString noDescargadas =
            espanol ? QStringLiteral("No se pudieron descargar las órdenes de este partido. La próxima descarga lo "
                                     "volverá a intentar.")
                    : QStringLiteral("The orders of this match could not be downloaded. The next download tries again.");
        const QString sinOrdenes =
            espanol ? QStringLiteral("No hay alineación guardada para este partido: aún no se han dado sus órdenes.")
                    : QStringLiteral("No line-up is stored for this match: its orders have not been given yet.");
        QByteArray guardadas = LeerBytes(Archivo(archivosOrdenes[0]));
        auto ejecucion = Descargar(2, {{QStringLiteral("matchorders"), QLatin1String(casos[0].modo)}});
        ASSERT_EQ(FEquipo->IxoStringGridProximoPartido->Grid().Cells(4, 1), QStringLiteral("700000105"));
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.modo ? caso.modo : "orders");
            if (&caso != &casos[0]) {
                guardadas = LeerBytes(Archivo(archivosOrdenes[0]));
                QList<QPair<QString, QString>> fallos;
                if (caso.modo)
                    fallos << qMakePair(QStringLiteral("matchorders"), QString::fromLatin1(caso.modo));
                standIn_->Fallos(fallos);
                FConexion->MemoErrores->clear();
                // The club's matches step after its match list, then the
                // youth team's orders.
                FEquipo->PartidoJugadoEstaSemana();
                FEquipo->CompletarProximosPartidos();
                FConexion->AlineacionPartidoSource();
                FConexion->AlineacionPartidoJuveniles();
                FEquipo->CeldaPartidoAlineado();
            }
            const QStringList errores =
                FConexion->MemoErrores->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            EXPECT_FALSE(FEquipo->LabelSinOrdenes->isHidden());
            EXPECT_TRUE(FEquipo->LabelMatchID->text().endsWith(QLatin1String(":  700000105")))
                << FEquipo->LabelMatchID->text().toStdString();
            if (caso.respuesta == Respuesta::Ordenes) {
                // The keeper alone is ordered, in goal.
                EXPECT_EQ(errores, QStringList());
                EXPECT_EQ(FEquipo->PanelesPartido[0]->text(), FEquipo->JugadorNombre(QStringLiteral("500000001")));
                EXPECT_EQ(FEquipo->IxoStringGridMatchOrders.Cells(2, 0), QStringLiteral("500000001"));
                EXPECT_EQ(marcaPortero(), QStringLiteral("12"));
                continue;
            }
            if (caso.respuesta == Respuesta::Fallida) {
                const char* linea = espanol ? caso.espanol : caso.ingles;
                EXPECT_EQ(errores.size(), archivosOrdenes.size()) << errores.join(QLatin1Char('|')).toStdString();
                for (qsizetype i = 0; i < std::min(errores.size(), archivosOrdenes.size()); ++i)
                    EXPECT_TRUE(errores[i].startsWith(QString::fromUtf8(linea).arg(archivosOrdenes[i])))
                        << errores[i].toStdString();
                // The document stored under the name is kept, and not shown.
                EXPECT_TRUE(LeerBytes(Archivo(archivosOrdenes[0])) == guardadas);
                EXPECT_EQ(FEquipo->LabelSinOrdenes->text(), noDescargadas);
            } else {
                EXPECT_EQ(errores, QStringList());
                EXPECT_EQ(FEquipo->LabelSinOrdenes->text(), sinOrdenes);
            }
            EXPECT_EQ(FEquipo->LabelPartido->text(), QString());
            EXPECT_EQ(FEquipo->PanelesPartido[0]->text(), QString());
            TablaOrdenesVacia();
            // The keeper played this week's match; whether he is in the next
            // one's line-up is not known.
            EXPECT_EQ(marcaPortero(), QStringLiteral("1"));
        }
        // The next start finds the orders of the last request still not
        // downloaded, and the keeper in no line-up.
        ejecucion.reset();
        carpeta.Reabrir();
        const FormulariosDescarga programa;
        EXPECT_EQ(FEquipo->LabelSinOrdenes->text(), noDescargadas);
        EXPECT_EQ(FEquipo->PanelesPartido[0]->text(), QString());
        EXPECT_EQ(marcaPortero(), QStringLiteral("1"));
    }
}

// The club's match list does not come the week after a clean download, in
// each way a request fails. The list on disk is last week's, whose next
// match, 700000104, was played since: no orders are asked for any of its
// coming matches, the orders tables and the players' week marks are
// emptied (the keeper was in that match's line-up), and the Team tab's
// next-match page says the list could not be downloaded, in the program's
// language, also after a restart.
TEST_F(DescargaPartidosTest, ListaDePartidosQueNoLlegaNoPideOrdenes)
{
    carpeta.UsarIdiomaDistribuido(QStringLiteral("Espanol.lng"));
    Descargar(1).reset();
    ASSERT_TRUE(ApartarDatos(carpeta.Ruta(), Archivo(QStringLiteral("semana1"))));
    const struct {
        const char* modo;
        bool espanol;
    } casos[] = {{"unavailable", false}, {"truncated", true}, {"otherkind", false}, {"refuse", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modo);
        Reponer(QStringLiteral("semana1"), caso.espanol);
        const QString aviso =
            caso.espanol
                ? QStringLiteral("No se pudo descargar la lista de partidos del club: los próximos partidos que se "
                                 "muestran son los de una descarga anterior, y no se pidieron sus órdenes. La "
                                 "próxima descarga lo volverá a intentar.")
                : QStringLiteral("The club's match list could not be downloaded: the coming matches shown are an "
                                 "earlier download's, and their orders were not asked for. The next download tries "
                                 "again.");
        // Last week's orders are there to be shown.
        ASSERT_TRUE(Tabla(QStringLiteral("data/MatchOrders.dat"), 3)->Cells(2, 0) == QLatin1String("500000001"));
        auto ejecucion = Descargar(2, {{QStringLiteral("matches.900101"), QLatin1String(caso.modo)}});
        const auto comprobar = [&] {
            ASSERT_EQ(FEquipo->IxoStringGridProximoPartido->Grid().Cells(4, 1), QStringLiteral("700000104"));
            EXPECT_EQ(FEquipo->LabelSinOrdenes->text(), aviso);
            EXPECT_FALSE(FEquipo->LabelSinOrdenes->isHidden());
            FEquipo->LabelSinOrdenes->ensurePolished();
            EXPECT_LE(FEquipo->LabelSinOrdenes->heightForWidth(FEquipo->LabelSinOrdenes->width()),
                      FEquipo->LabelSinOrdenes->height())
                << "the words are whole";
            EXPECT_EQ(FEquipo->PanelesPartido[0]->text(), QString());
            TablaOrdenesVacia();
            // Nobody is in a coming match's line-up; the match played this
            // week is not in the list on disk.
            const TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
            ASSERT_GT(jugadores.RowCount(), 2);
            for (int fila = 1; fila < jugadores.RowCount(); ++fila)
                EXPECT_EQ(jugadores.Cells(ColJugadores::PartidoSemana, fila), QString())
                    << jugadores.Cells(ColJugadores::PlayerID, fila).toStdString();
        };
        comprobar();
        for (const char* partido : {"matchorders.700000104", "matchorders.700000105", "matchorders.700000106"})
            EXPECT_EQ(standIn_->PeticionesDe(QLatin1String(partido)), 0) << partido;
        EXPECT_FALSE(FConexion->MemoErrores->toPlainText().contains(QStringLiteral("matchOrders")))
            << FConexion->MemoErrores->toPlainText().toStdString();
        if (&caso == &casos[0]) {
            ejecucion.reset();
            carpeta.Reabrir();
            const FormulariosDescarga programa;
            SCOPED_TRACE("after a restart");
            comprobar();
        }
    }
}

// A download stopped while it fetches a followed club's matches ends at
// once: the match whose documents were cut off is not listed (the next
// download asks for it again), no further club is fetched and no later
// step runs.
TEST_F(DescargaPartidosTest, UnaDescargaDetenidaTerminaEntreDosClubes)
{
    RelojEnSemana(1);
    carpeta.Reabrir();
    const auto ejecucion = std::make_unique<Ejecucion>();
    ServirSemana(1);
    ASSERT_TRUE(conexion::Autorizar());
    QStringList clubes;
    QString club;
    QString parada;
    QObject::connect(FConexion->MemoConexion, &QPlainTextEdit::textChanged, FConexion, [&] {
        // The followed clubs' matches come once the progress is at 80.
        const QString linea = FConexion->MemoConexion->document()->lastBlock().text();
        if (FConexion->Gauge1->value() < 80)
            return;
        if (linea.endsWith(QLatin1String(" matches...")))
            clubes << linea.section(QLatin1Char(' '), 1, 1);
        else if (parada.isEmpty() && linea.endsWith(QLatin1String(" line-up..."))) {
            parada = linea.section(QLatin1Char(' '), 1, 1).section(QLatin1Char('_'), 0, 0);
            club = clubes.last();
            clubes.clear();
            FConexion->DetenerDescarga();
        }
    });
    FConexion->BitBtnConexionClick();
    ASSERT_FALSE(parada.isEmpty()) << "no followed club had a finished match";
    EXPECT_EQ(clubes, QStringList()) << "no club after the stop";
    const QStringList listados = Partidos(QStringLiteral("data/OpponentMatches.dat"));
    EXPECT_FALSE(listados.contains(club + QLatin1Char('/') + parada)) << listados.join(QLatin1Char(' ')).toStdString();
    const QString progreso = FConexion->MemoConexion->toPlainText();
    EXPECT_FALSE(progreso.contains(QStringLiteral("END OF CONNECTION")));
    EXPECT_FALSE(FConexion->DescargaActiva());
}

} // namespace
