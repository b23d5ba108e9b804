#pragma once
// The fixture of the tests that run whole downloads against the CHPP
// stand-in, one program run after another.

#include "ApoyoConexion.h"
#include "support/FormulariosDescarga.h"
#include "support/PruebaStandIn.h"

#include <QList>
#include <QPair>
#include <QString>
#include <gtest/gtest.h>

#include <memory>

namespace conexion {

class PruebaDescarga : public PruebaStandIn {
protected:
    using PruebaStandIn::PruebaStandIn;

    // A new run of the program against the stand-in serving that week,
    // authorised; `fallos` then say which documents misbehave.
    std::unique_ptr<FormulariosDescarga> NuevaEjecucion(int semana, const QList<QPair<QString, QString>>& fallos = {})
    {
        carpeta.Reabrir();
        auto formularios = std::make_unique<FormulariosDescarga>();
        standIn_->Modo(QStringLiteral("reset=1"));
        standIn_->Semana(semana);
        EXPECT_TRUE(Autorizar());
        standIn_->Fallos(fallos);
        return formularios;
    }
};

} // namespace conexion
