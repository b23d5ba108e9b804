#pragma once
// The fixture of the tests that run whole downloads against the CHPP
// stand-in, one program run after another.

#include "ApoyoConexion.h"
#include "gui/GridView.h"
#include "support/FormulariosDescarga.h"
#include "support/PruebaStandIn.h"

#include <QByteArray>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QString>
#include <gtest/gtest.h>

#include <memory>

namespace conexion {

// The demo club's settings with every step of the download ticked.
inline const QByteArray kAjustesDemoTodosLosPasos =
    "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nYouthTeamID=900301\r\n"
    "YouthTeam=Cantera Demo\r\nPais=Espa\xc3\xb1" "a\r\nFactorMoneda=10\r\nArenaID=900201\r\n"
    "[Conexion]\r\nCheckBoxEconomia=-1\r\nCheckBoxLiga=-1\r\nCheckBoxPartidos=-1\r\n"
    "CheckBoxJuvenilesPartidos=-1\r\nCheckBoxJuvenilesJugadores=-1\r\nCheckBoxExJugadores=-1\r\n"
    "CheckBoxEstadio=-1\r\nCheckBoxRivDatosGenerales=-1\r\nCheckBoxRivJugadores=-1\r\n"
    "CheckBoxRivPartidos=-1\r\nCheckBoxRivLiga=-1\r\nCheckBoxRivSeleccion=-1\r\n";

// Whether the Serie tab's round `ronda` (1 to 14) holds the club's next
// match as the Team tab shows it after a download: the round's date is the
// match's, and one of the round's four matches has its sides.
inline testing::AssertionResult RondaConElProximoPartido(int ronda)
{
    const TIxoStringGrid& proximo = FEquipo->IxoStringGridProximoPartido->Grid();
    const QString titulo = FLiga->GroupBox[size_t(ronda - 1)]->title();
    QStringList partidos;
    for (size_t k = size_t(4 * ronda - 4); k < size_t(4 * ronda); ++k)
        partidos << FLiga->LabelHome[k]->text() + QStringLiteral(" - ") + FLiga->LabelAway[k]->text();
    if (!proximo.Cells(0, 1).isEmpty() && titulo.endsWith(QStringLiteral(" - ") + proximo.Cells(0, 1))
        && partidos.contains(proximo.Cells(1, 1)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << titulo.toStdString() << ": " << partidos.join(QLatin1Char('|')).toStdString()
                                       << "; the next match: " << proximo.Cells(0, 1).toStdString() << " "
                                       << proximo.Cells(1, 1).toStdString();
}

class PruebaDescarga : public PruebaStandIn {
protected:
    using PruebaStandIn::PruebaStandIn;

    // A new run of the program against the stand-in serving that week,
    // authorised, at the week's moment (RelojEnSemana); `fallos` then say
    // which documents misbehave.
    std::unique_ptr<FormulariosDescarga> NuevaEjecucion(int semana, const QList<QPair<QString, QString>>& fallos = {})
    {
        RelojEnSemana(semana);
        carpeta.Reabrir();
        auto formularios = std::make_unique<FormulariosDescarga>();
        ServirSemana(semana);
        EXPECT_TRUE(Autorizar());
        standIn_->Fallos(fallos);
        return formularios;
    }
};

} // namespace conexion
