// The Team tab's stored words after a change of language: the personality,
// leadership, trainer and hand-fixed position texts of the players table,
// the level names of the weekly change logs and the next match's
// behaviours, tactic, attitude and match type are written in the language
// of the run that stored them; they are rewritten in the current language,
// key by key, and saved at once, so each table is translated once however
// many runs later the tab is opened.

#include "UEquipo.h"

#include "foundation/UGlobal.h"
#include "foundation/UTraduccion.h"
#include "gui/GridView.h"
#include "platform/Errors.h"
#include "platform/Messages.h"

namespace {

const QString kGeneral = QStringLiteral("General");

// Each cell of a column, by equality without regard to case.
void TraducirColumna(const TTraduccionTabla& traduccion, TIxoStringGrid& grid, int columna, const QStringList& claves)
{
    for (int r = 1; r <= grid.RowCount() - 2; ++r)
        grid.SetCells(columna, r, traduccion.Traducir(grid.Cells(columna, r), kGeneral, claves, Qt::CaseInsensitive));
}

} // namespace

void TFEquipo::TraducirTextosGuardados()
{
    std::vector<std::unique_ptr<TTraduccionTabla>> traducidas;
    bool cambio = false;
    {
        auto traduccion = std::make_unique<TTraduccionTabla>(QStringLiteral("data/Players.dat"));
        if (traduccion->Necesaria()) {
            TIxoStringGrid& jugadores = IxoStringGridJugadores;
            // Hand-fixed positions ("** " and the position's abbreviation):
            // the longer abbreviations of a family before its plain one.
            QStringList posiciones{QStringLiteral("Keeper")};
            for (const char* clave :
                 {"AbbrCentralDefenderTowardsWing", "AbbrCentralDefenderOffensive", "AbbrCentralDefense",
                  "AbbrWingbackTowardsMiddle", "AbbrWingbackOffensive", "AbbrWingbackDefensive", "AbbrWingback",
                  "AbbrMidfieldTowardsWing", "AbbrMidfieldOffensive", "AbbrMidfieldDefensive", "AbbrMidfield",
                  "AbbrWingTowardsMiddle", "AbbrWingOffensive", "AbbrWingDefensive", "AbbrWing", "AbbrForwardDefensive",
                  "AbbrForwardTowardsWing", "AbbrForward"})
                posiciones << QLatin1String(clave);
            // Computed positions ("Forward  6.93") are computed again when
            // the tab is shown, but the Details page's group grids copy the
            // table before that: they are translated here too.
            const ColumnaTraducida calculadas{ColJugadores::MejorPosicion, kGeneral, ClavesPosiciones(),
                                              Coincidencia::Posicion};
            for (int r = 1; r <= jugadores.RowCount() - 2; ++r) {
                const QString celda = jugadores.Cells(ColJugadores::MejorPosicion, r);
                if (!celda.contains(QLatin1String("**"))) {
                    jugadores.SetCells(ColJugadores::MejorPosicion, r, TraducirCelda(*traduccion, celda, calculadas));
                    continue;
                }
                QString actual = traduccion->TraducirContenido(celda, kGeneral, posiciones);
                if (actual.isEmpty())
                    actual = traduccion->TraducirContenido(celda, QStringLiteral("Transfers"),
                                                           {QStringLiteral("Role8"), QStringLiteral("Role7")});
                // The rating after it is written again when the tab is shown.
                if (!actual.isEmpty())
                    jugadores.SetCells(ColJugadores::MejorPosicion, r, QStringLiteral("** ") + actual);
            }
            TraducirColumna(*traduccion, jugadores, 33, ClavesNumeradas(QStringLiteral("Agreeability"), 0, 5));
            TraducirColumna(*traduccion, jugadores, 34, ClavesNumeradas(QStringLiteral("Aggressiveness"), 0, 5));
            TraducirColumna(*traduccion, jugadores, 35, ClavesNumeradas(QStringLiteral("Honesty"), 0, 5));
            TraducirColumna(*traduccion, jugadores, 37, ClavesNumeradas(QStringLiteral("Skill"), 1, 7));
            TraducirColumna(*traduccion, jugadores, 38, ClavesNumeradas(QStringLiteral("Skill"), 1, 7));
            TraducirColumna(*traduccion, jugadores, 39, ClavesNumeradas(QStringLiteral("TrainerType"), 0, 2));
            cambio = true;
        }
        traducidas.push_back(std::move(traduccion));
    }
    // The best positions of the purchases and sales, written when the
    // player came or went: a name and its rating, or a hand-fixed mark.
    const std::vector<ColumnaTraducida> posiciones{
        {ColTraspasos::MejorPosicion, kGeneral, ClavesPosiciones(), Coincidencia::Posicion},
        {ColTraspasos::MejorPosicion, QStringLiteral("Transfers"), {QStringLiteral("Role8"), QStringLiteral("Role7")},
         Coincidencia::Posicion}};
    for (TIxoStringGridView* traspasos : {IxoStringGridCompras, IxoStringGridVentas}) {
        const bool compras = traspasos == IxoStringGridCompras;
        auto traduccion = std::make_unique<TTraduccionTabla>(compras ? RutaEquipo::Purchases : RutaEquipo::Sales);
        if (!tablas_.Cargada(traspasos->Grid()) || !TraducirColumnas(*traduccion, traspasos->Grid(), posiciones))
            continue;
        if (compras) {
            // The purchases are not among the tables the tab saves: saved
            // here, and recorded as translated only when that succeeds.
            try {
                tablas_.Guardar(traspasos->Grid());
                traduccion->Confirmar();
            } catch (const Exception& e) {
                MostrarError(e.Message());
            }
            continue;
        }
        cambio = true;
        traducidas.push_back(std::move(traduccion));
    }
    const std::pair<TIxoStringGridView*, QString> registros[] = {{IxoStringGridCambiosForma, RutaEquipo::ChangesForm},
                                                                 {IxoStringGridCambiosExperiencia, RutaEquipo::ChangesExperience},
                                                                 {IxoStringGridCambiosHabilidades, RutaEquipo::ChangesSkill}};
    for (const auto& [registro, ruta] : registros) {
        auto traduccion = std::make_unique<TTraduccionTabla>(ruta);
        if (traduccion->Necesaria()) {
            const QStringList niveles = ClavesNumeradas(QStringLiteral("Skill"), 1, 20);
            TraducirColumna(*traduccion, registro->Grid(), 2, niveles);
            TraducirColumna(*traduccion, registro->Grid(), 4, niveles);
            cambio = true;
        }
        traducidas.push_back(std::move(traduccion));
    }
    {
        // The next match's orders as the tab keeps them: each slot's
        // behaviour (column 1, rows 0 to 20), the tactic, the attitude and
        // the match type.
        auto traduccion = std::make_unique<TTraduccionTabla>(RutaEquipo::MatchOrders);
        if (traduccion->Necesaria()) {
            TIxoStringGrid& ordenes = IxoStringGridMatchOrders;
            const QStringList comportamientos = ClavesNumeradas(QStringLiteral("Behaviour"), 0, 7);
            for (int r = 0; r <= 20 && r < ordenes.RowCount(); ++r)
                ordenes.SetCells(1, r, traduccion->Traducir(ordenes.Cells(1, r), kGeneral, comportamientos));
            const QStringList tacticas{QStringLiteral("Tactic0"), QStringLiteral("Tactic1"), QStringLiteral("Tactic2"),
                                       QStringLiteral("Tactic3"), QStringLiteral("Tactic4"), QStringLiteral("Tactic7"),
                                       QStringLiteral("Tactic8")};
            const QStringList actitudes{QStringLiteral("Attitude-1"), QStringLiteral("Attitude0"), QStringLiteral("Attitude1")};
            QStringList tipos = ClavesNumeradas(QStringLiteral("MatchType"), 1, 5) + ClavesNumeradas(QStringLiteral("MatchType"), 7, 12)
                                + ClavesNumeradas(QStringLiteral("MatchType"), 100, 106);
            if (ordenes.RowCount() > 23) {
                ordenes.SetCells(0, 21, traduccion->Traducir(ordenes.Cells(0, 21), kGeneral, tacticas, Qt::CaseInsensitive));
                ordenes.SetCells(0, 22, traduccion->Traducir(ordenes.Cells(0, 22), kGeneral, actitudes, Qt::CaseInsensitive));
                ordenes.SetCells(0, 23, traduccion->Traducir(ordenes.Cells(0, 23), kGeneral, tipos, Qt::CaseInsensitive));
            }
            cambio = true;
        }
        traducidas.push_back(std::move(traduccion));
    }
    // Saved now, then each table is known to be in the current language; a
    // table that could not be saved keeps its record and is translated again.
    if (!cambio || GuardarDatos())
        for (const auto& traduccion : traducidas)
            traduccion->Confirmar();
}
