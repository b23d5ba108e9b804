// News of the download: the players' injuries and cards before and after it
// on the club's news page, and the injured players' rows of the Team tab's
// injuries history.

#include "UConexion.h"

#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"
#include "gui/GridView.h"
#include "squad/UEquipo.h"

#include <QLabel>
#include <QTabWidget>

namespace {

const QString kSinLesion = QStringLiteral("-1");
const QString kOchoBlancos = QStringLiteral("        ");

QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// The players of a saved players document under Team/PlayerList.
XmlNode Jugadores(const XmlDocument& documento)
{
    return documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
}

void VaciarNovedades(TIxoStringGrid& grid)
{
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    grid.SetRowCount(2);
}

void AnadirNovedad(TIxoStringGrid& grid, const QString& id, const QString& nombre, const QString& antes,
                   const QString& despues)
{
    const int fila = grid.RowCount() - 1;
    grid.SetCells(0, fila, id);
    grid.SetCells(1, fila, nombre);
    grid.SetCells(3, fila, antes);
    grid.SetCells(5, fila, despues);
    grid.SetRowCount(fila + 2);
}

// Brings a news grid up to the new document: the new value of every player
// listed, and a row for a player whose value is news. True when something
// changed.
bool ActualizarNovedades(TIxoStringGrid& grid, const XmlNode& jugadores, const char* elemento,
                         const QString& sinNovedad, const QString& relleno)
{
    bool cambio = false;
    for (int i = 0; i < jugadores.ChildCount(); ++i) {
        const XmlNode jugador = jugadores.Child(i);
        const QString id = Hijo(jugador, "PlayerID");
        const QString valor = Hijo(jugador, elemento);
        int fila = -1;
        for (int r = 0; r < grid.RowCount() && fila < 0; ++r)
            if (grid.Cells(0, r) == id)
                fila = r;
        if (fila >= 0) {
            grid.SetCells(5, fila, relleno + valor);
            if (BorrarEspacios(grid.Cells(3, fila)) != valor)
                cambio = true;
        } else if (valor != sinNovedad) {
            AnadirNovedad(grid, id, Hijo(jugador, "PlayerName"), relleno + sinNovedad, relleno + valor);
            cambio = true;
        }
    }
    return cambio;
}

} // namespace

void TFConexion::NovedadesInicioJugadores()
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
        const XmlNode jugadores = Jugadores(documento);
        for (int i = 0; i < jugadores.ChildCount(); ++i) {
            const XmlNode jugador = jugadores.Child(i);
            if (Hijo(jugador, "PlayerID") != DatosClubAnteriores.IdEntrenador)
                continue;
            const XmlNode entrenador = jugador.Child(QStringLiteral("TrainerData"));
            DatosClubAnteriores.HabilidadEntrenador = Hijo(entrenador, "TrainerSkill");
            DatosClubAnteriores.TipoEntrenador = Hijo(entrenador, "TrainerType");
            DatosClubAnteriores.LiderazgoEntrenador = Hijo(jugador, "Leadership");
            break;
        }
        TIxoStringGrid& lesiones = IxoStringGridLesiones->Grid();
        VaciarNovedades(lesiones);
        for (int i = 0; i < jugadores.ChildCount(); ++i) {
            const XmlNode jugador = jugadores.Child(i);
            const QString nivel = Hijo(jugador, "InjuryLevel");
            if (nivel != kSinLesion)
                AnadirNovedad(lesiones, Hijo(jugador, "PlayerID"), Hijo(jugador, "PlayerName"), kOchoBlancos + nivel,
                              kOchoBlancos + kSinLesion);
        }
        TIxoStringGrid& tarjetas = IxoStringGridTarjetas->Grid();
        VaciarNovedades(tarjetas);
        for (int i = 0; i < jugadores.ChildCount(); ++i) {
            const XmlNode jugador = jugadores.Child(i);
            const QString cantidad = Hijo(jugador, "Cards");
            if (cantidad != QLatin1String("0"))
                AnadirNovedad(tarjetas, Hijo(jugador, "PlayerID"), Hijo(jugador, "PlayerName"), cantidad,
                              QStringLiteral("0"));
        }
    } catch (...) {
    }
}

void TFConexion::NovedadesFinJugadores()
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
        const XmlNode jugadores = Jugadores(documento);
        if (ActualizarNovedades(IxoStringGridLesiones->Grid(), jugadores, "InjuryLevel", kSinLesion, kOchoBlancos)) {
            IxoStringGridLesiones->show();
            IxoStringGridLesiones->repaint();
        }
        if (ActualizarNovedades(IxoStringGridTarjetas->Grid(), jugadores, "Cards", QStringLiteral("0"), QString()))
            IxoStringGridTarjetas->show();
    } catch (...) {
    }
}

void TFConexion::LimpiarNovedadesClub()
{
    IxoStringGridLesiones->hide();
    IxoStringGridTarjetas->hide();
}

void TFConexion::NovedadesClub()
{
    LimpiarNovedadesClub();
    NovedadesFinJugadores();
    // The comparison of the club's figures with DatosClubAnteriores belongs
    // to the club news panel; the injuries and cards are shown here.
    if (!IxoStringGridLesiones->isHidden() || !IxoStringGridTarjetas->isHidden()) {
        PageControlNovedades->setTabVisible(PageControlNovedades->indexOf(TabSheetClub), true);
        PageControlConexion->setTabVisible(PaginaNovedades, true);
    }
}

namespace {

// A row of the Team tab's injuries history for a player of the new players
// document.
void AnadirLesion(TIxoStringGrid& historial, const XmlDocument& documento, const XmlNode& jugador)
{
    const int fila = historial.RowCount() - 1;
    const QString textos[] = {Hijo(jugador, "PlayerID"),
                              Hijo(jugador, "PlayerName"),
                              Hijo(jugador, "CountryID"),
                              Hijo(jugador, "Age"),
                              documento.DocumentElement().Child(QStringLiteral("FetchedDate")).Text(),
                              Hijo(jugador, "InjuryLevel"),
                              FEquipo->LabelStaffR7->text(),
                              FEquipo->LabelStaffR6->text(),
                              Hijo(jugador, "TSI"),
                              Hijo(jugador, "PlayerForm")};
    for (int col = 0; col < 10; ++col)
        historial.SetCells(col, fila, textos[col]);
    historial.SetRowCount(fila + 2);
}

} // namespace

void TFConexion::NovedadesLesiones1()
{
    if (!FEquipo)
        return;
    try {
        XmlDocument documento;
        documento.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
        const XmlNode jugadores = Jugadores(documento);
        TIxoStringGrid& historial = FEquipo->IxoStringGridLesiones;
        for (int i = 0; i < jugadores.ChildCount(); ++i) {
            const XmlNode jugador = jugadores.Child(i);
            const QString nivel = Hijo(jugador, "InjuryLevel");
            if (nivel == kSinLesion || nivel.compare(QLatin1String("NOTAVAILABLE"), Qt::CaseInsensitive) == 0)
                continue;
            // One row per injured player and TSI: one per week of an injury.
            // The table has no header row, so its first row is a record too.
            const QString id = Hijo(jugador, "PlayerID");
            const QString tsi = Hijo(jugador, "TSI");
            bool anotado = false;
            for (int r = 0; r < historial.RowCount() && !anotado; ++r)
                anotado = historial.Cells(0, r) == id && historial.Cells(8, r) == tsi;
            if (!anotado)
                AnadirLesion(historial, documento, jugador);
        }
    } catch (...) {
    }
}

void TFConexion::NovedadesLesiones2()
{
    if (!FEquipo)
        return;
    try {
        if (!IxoStringGridLesiones->isHidden()) {
            XmlDocument documento;
            documento.LoadFromFile(CarpetaPrograma + RutaEquipo::PlayersXml);
            const XmlNode jugadores = Jugadores(documento);
            const TIxoStringGrid& novedades = IxoStringGridLesiones->Grid();
            for (int fila = 0; fila < novedades.RowCount(); ++fila) {
                if (!novedades.Cells(5, fila).contains(kSinLesion))
                    continue;
                // Healed since the previous download.
                for (int i = 0; i < jugadores.ChildCount(); ++i) {
                    if (Hijo(jugadores.Child(i), "PlayerID") == novedades.Cells(0, fila)) {
                        AnadirLesion(FEquipo->IxoStringGridLesiones, documento, jugadores.Child(i));
                        break;
                    }
                }
            }
        }
    } catch (...) {
    }
    FEquipo->CompletarLesionesActuales();
    FEquipo->CompletarLesionesJugadores();
}

// The youth players news, the skill-ups panel and the new home-grown player's
// card are pages of the news sheet of their own.
void TFConexion::NovedadesJugadoresJuveniles(const QString&, const QString&) {}
void TFConexion::MostrarPanelSubidas() {}
void TFConexion::MostrarPanelCanterano() {}
