// The Matches tab's opponents after downloads from the CHPP stand-in: the
// list of the league's opponents is filled once the download has handed on
// the new season's teams, a switch of the list's kind never leaves the
// match pages half emptied beside a match still chosen, and no row of any
// list looks chosen unless what it stands for is shown.

#include "connection/PruebaDescarga.h"

#include "connection/UConexion.h"
#include "foundation/UGlobal.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "matches/UPartidos.h"
#include "matches/UPartidosVisor.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const QString kClub = QStringLiteral("900101");

// Rows 1 to RowCount - 2 of a list: its matches, or the teams of the
// opponents' list (rows 0 to RowCount - 2 there).
int Filas(const TIxoStringGrid& g, int primera)
{
    return std::max(0, g.RowCount() - 1 - primera);
}

class RivalesTest : public conexion::PruebaDescarga {
protected:
    RivalesTest() : PruebaDescarga(conexion::kAjustesDemoTodosLosPasos + "Language=English\r\n") {}

    void PrepararIdioma() override
    {
        carpeta.Escribir(QStringLiteral("language/English.lng"),
                         conexion::LeerBytes(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/English.lng")));
    }

    // One run of the program with a download of that week.
    std::unique_ptr<FormulariosDescarga> Descargar(int semana)
    {
        auto formularios = NuevaEjecucion(semana);
        FConexion->BitBtnConexionClick();
        return formularios;
    }

    // The teams of the stored league document other than the club, with a
    // folder of stored matches, by id with their names.
    QMap<QString, QString> EquiposLigaConCarpeta() const
    {
        QMap<QString, QString> equipos;
        XmlDocument documento;
        documento.LoadFromFile(carpeta.Archivo(QStringLiteral("data/Xml/leagueDetails.xml")));
        const XmlNode raiz = documento.DocumentElement();
        for (int i = 0; i < raiz.ChildCount(); ++i) {
            const QString id = raiz.Child(i).Child(QStringLiteral("TeamID")).Text();
            if (!id.isEmpty() && id != kClub && QFileInfo(carpeta.Archivo(QStringLiteral("data/Xml/") + id)).isDir())
                equipos.insert(id, raiz.Child(i).Child(QStringLiteral("TeamName")).Text());
        }
        return equipos;
    }

    // The stored matches of a team in the opponents' table.
    static int PartidosDe(const TFPartidos& f, const QString& equipo)
    {
        int n = 0;
        for (int r = 1; r < f.IxoStringGridRivalesPartidos.RowCount(); ++r)
            n += !equipo.isEmpty() && f.IxoStringGridRivalesPartidos.Cells(0, r) == equipo;
        return n;
    }

    // What the tab shows agrees with what its lists show chosen: a team of
    // the opponents' list looks chosen only with his stored matches listed
    // below it, a match of any list only while it is the one on the pages,
    // and pages emptied of their match leave no match looking chosen.
    static void ComprobarCoherencia(const TFPartidos& f)
    {
        const TPartidoVisor& v = *f.PageControlPartido;
        const TIxoStringGridView* directorios = f.IxoStringGridRivalesDirectorios;
        const TIxoStringGrid& ver = f.IxoStringGridRivalesVer->Grid();
        if (directorios->ActualOculto()) {
            EXPECT_EQ(Filas(ver, 1), 0) << "matches listed for no team chosen";
        } else {
            const QString equipo = directorios->Grid().Cells(1, directorios->Row());
            EXPECT_FALSE(equipo.isEmpty()) << "a row without a team looks chosen";
            EXPECT_EQ(Filas(ver, 1), PartidosDe(f, equipo)) << "the chosen team's matches are all listed";
            for (int r = 1; r < ver.RowCount() - 1; ++r)
                EXPECT_EQ(ver.Cells(0, r), equipo);
        }
        for (const TIxoStringGridView* lista :
             {f.IxoStringGridMisPartidos, f.IxoStringGridMisPartidosJuveniles, f.IxoStringGridRivalesVer}) {
            const TIxoStringGrid& g = lista->Grid();
            const int fila = lista->Row();
            if (lista->ActualOculto() || fila < 1 || fila >= g.RowCount() || g.Cells(1, fila).isEmpty())
                continue;
            EXPECT_EQ(v.PartidoAbierto, g.Cells(1, fila)) << "a match looks chosen that is not shown";
            EXPECT_EQ(v.CarpetaAbierta, g.Cells(0, fila));
        }
        // Pages with a match show it; emptied pages stand beside no chosen
        // match (checked above through PartidoAbierto).
        EXPECT_EQ(v.PartidoAbierto.isEmpty(), v.Alineacion.Local.Equipo.isEmpty())
            << "the pages are half emptied: " << v.Alineacion.Local.Equipo.toStdString();
        if (!v.PartidoAbierto.isEmpty()) {
            EXPECT_EQ(f.EditMatchID->text(), v.PartidoAbierto) << "the selection names the match shown";
        }
    }
};

TEST_F(RivalesTest, TheFirstDownloadFillsTheLeagueListAndTheKindSwitchKeepsAWholeView)
{
    auto ejecucion = Descargar(1);
    TFPartidos& f = *FPartidos;
    const QMap<QString, QString> liga = EquiposLigaConCarpeta();
    ASSERT_FALSE(liga.isEmpty()) << "the demo league's opponents are stored after the download";

    // Opponents › League lists every league opponent, each by name, and
    // none looks chosen yet.
    const TIxoStringGrid& lista = f.IxoStringGridRivalesDirectorios->Grid();
    ASSERT_EQ(f.RadioGroupTipoRival->ItemIndex(), 0);
    ASSERT_EQ(Filas(lista, 0), liga.size());
    for (int r = 0; r < lista.RowCount() - 1; ++r) {
        SCOPED_TRACE(r);
        ASSERT_TRUE(liga.contains(lista.Cells(1, r)));
        EXPECT_EQ(lista.Cells(0, r), liga.value(lista.Cells(1, r)));
    }
    EXPECT_TRUE(f.IxoStringGridRivalesDirectorios->ActualOculto());
    EXPECT_EQ(Filas(f.IxoStringGridRivalesVer->Grid(), 1), 0);

    // The tab is entered: the club's highlighted match is shown.
    f.MostrarPartidoResaltado();
    const QString propio = f.PageControlPartido->PartidoAbierto;
    ASSERT_FALSE(propio.isEmpty());
    EXPECT_EQ(f.PageControlPartido->CarpetaAbierta, kClub);
    ComprobarCoherencia(f);

    // "Other teams": nobody but the league is followed, so the list is
    // empty and the club's match stays shown and chosen.
    f.RadioGroupTipoRival->SetItemIndex(1);
    EXPECT_EQ(Filas(lista, 0), 0);
    EXPECT_EQ(f.PageControlPartido->PartidoAbierto, propio);
    EXPECT_FALSE(f.PageControlPartido->Alineacion.Local.Equipo.isEmpty());
    EXPECT_FALSE(f.IxoStringGridMisPartidos->ActualOculto());
    ComprobarCoherencia(f);

    // "League" again: the rivals are listed, the first is chosen with his
    // matches, and his newest match is on the pages, the club's no longer
    // looking chosen.
    f.RadioGroupTipoRival->SetItemIndex(0);
    ASSERT_EQ(Filas(lista, 0), liga.size());
    EXPECT_FALSE(f.IxoStringGridRivalesDirectorios->ActualOculto());
    EXPECT_EQ(f.IxoStringGridRivalesDirectorios->Row(), 0);
    ComprobarCoherencia(f);
    if (PartidosDe(f, lista.Cells(1, 0)) > 0) {
        EXPECT_EQ(f.PageControlPartido->CarpetaAbierta, lista.Cells(1, 0));
        EXPECT_TRUE(f.IxoStringGridMisPartidos->ActualOculto());
    }

    // Every kind in turn, then a click on the club's match again.
    for (int tipo : {2, 3, 1, 0}) {
        SCOPED_TRACE(tipo);
        f.RadioGroupTipoRival->SetItemIndex(tipo);
        ComprobarCoherencia(f);
    }
    f.IxoStringGridMisPartidos->ElegirCelda(4, 1);
    EXPECT_EQ(f.PageControlPartido->CarpetaAbierta, kClub);
    EXPECT_TRUE(f.IxoStringGridRivalesVer->ActualOculto());
    EXPECT_FALSE(f.IxoStringGridRivalesDirectorios->ActualOculto()) << "the rival's matches are still listed";
    ComprobarCoherencia(f);
}

TEST_F(RivalesTest, ALaterStartListsTheRivalsWithNoneChosenUntilOneIsClicked)
{
    Descargar(1).reset();
    carpeta.Reabrir();
    FormulariosDescarga inicio;
    TFPartidos& f = *FPartidos;
    const TIxoStringGrid& lista = f.IxoStringGridRivalesDirectorios->Grid();
    ASSERT_GE(Filas(lista, 0), 2);
    EXPECT_TRUE(f.IxoStringGridRivalesDirectorios->ActualOculto())
        << "the first rival looked chosen with an empty grid of matches";
    EXPECT_EQ(Filas(f.IxoStringGridRivalesVer->Grid(), 1), 0);
    // The tab is entered.
    f.MostrarPartidoResaltado();
    const QString propio = f.PageControlPartido->PartidoAbierto;
    ASSERT_FALSE(propio.isEmpty());
    ComprobarCoherencia(f);

    // A kind with no team listed leaves the club's match shown and chosen.
    f.RadioGroupTipoRival->SetItemIndex(1);
    ASSERT_EQ(Filas(lista, 0), 0);
    EXPECT_EQ(f.PageControlPartido->PartidoAbierto, propio);
    EXPECT_EQ(f.EditTeamID->text(), kClub);
    ComprobarCoherencia(f);
    f.RadioGroupTipoRival->SetItemIndex(0);
    ComprobarCoherencia(f);

    // The second rival clicked: chosen, his matches below, his newest open.
    f.IxoStringGridRivalesDirectorios->ElegirCelda(0, 1);
    EXPECT_FALSE(f.IxoStringGridRivalesDirectorios->ActualOculto());
    EXPECT_EQ(f.EditTeamID->text(), lista.Cells(1, 1));
    ComprobarCoherencia(f);

    // The spare row after the last rival is no team: a click on it keeps
    // the chosen rival, his matches and the shown match.
    const QString abierto = f.PageControlPartido->PartidoAbierto;
    f.IxoStringGridRivalesDirectorios->ElegirCelda(0, lista.RowCount() - 1);
    EXPECT_EQ(f.IxoStringGridRivalesDirectorios->Row(), 1);
    EXPECT_EQ(f.PageControlPartido->PartidoAbierto, abierto);
    ComprobarCoherencia(f);

    // The club's list header clicked: the pages are emptied, so nothing
    // looks chosen in any match list.
    f.IxoStringGridMisPartidos->ElegirCelda(4, 0);
    EXPECT_TRUE(f.PageControlPartido->PartidoAbierto.isEmpty());
    for (const TIxoStringGridView* l :
         {f.IxoStringGridMisPartidos, f.IxoStringGridMisPartidosJuveniles, f.IxoStringGridRivalesVer})
        EXPECT_TRUE(l->ActualOculto());
    ComprobarCoherencia(f);
    // Entering the tab again shows nothing that no list chose.
    f.MostrarPartidoResaltado();
    EXPECT_TRUE(f.PageControlPartido->PartidoAbierto.isEmpty());
}

TEST_F(RivalesTest, ADownloadKeepsTheChosenRivalWithHisNewMatchesAndTheShownOne)
{
    Descargar(1).reset();
    auto ejecucion = NuevaEjecucion(2);
    TFPartidos& f = *FPartidos;
    const TIxoStringGrid& lista = f.IxoStringGridRivalesDirectorios->Grid();
    ASSERT_GE(Filas(lista, 0), 2);
    f.MostrarPartidoResaltado();
    f.IxoStringGridRivalesDirectorios->ElegirCelda(0, 1);
    const QString rival = lista.Cells(1, 1);
    const QString nombre = lista.Cells(0, 1);
    const QString abierto = f.PageControlPartido->PartidoAbierto;
    const int antes = PartidosDe(f, rival);
    ComprobarCoherencia(f);

    FConexion->BitBtnConexionClick();
    // The week's matches of the rival are stored; he stays chosen, all his
    // matches listed, and the match shown keeps its row.
    EXPECT_GE(PartidosDe(f, rival), antes);
    int fila = -1;
    for (int r = 0; r < lista.RowCount() - 1; ++r)
        if (lista.Cells(1, r) == rival)
            fila = r;
    ASSERT_GE(fila, 0);
    EXPECT_EQ(lista.Cells(0, fila), nombre);
    EXPECT_FALSE(f.IxoStringGridRivalesDirectorios->ActualOculto());
    EXPECT_EQ(f.IxoStringGridRivalesDirectorios->Row(), fila);
    EXPECT_EQ(f.PageControlPartido->PartidoAbierto, abierto);
    if (!abierto.isEmpty()) {
        EXPECT_FALSE(f.IxoStringGridRivalesVer->ActualOculto());
        EXPECT_EQ(f.IxoStringGridRivalesVer->Grid().Cells(1, f.IxoStringGridRivalesVer->Row()), abierto);
    }
    ComprobarCoherencia(f);
}

} // namespace
