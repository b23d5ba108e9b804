#pragma once
// The fixture of the tests that download from the CHPP stand-in: one
// stand-in for the whole suite; each test gets a new installation's program
// folder with the suite's settings and records the messages it shows. The
// end of a test forgets the authorisation and the club.

#include "chpp/UConectar.h"
#include "foundation/UGlobal.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "support/ProgramFolder.h"
#include "support/StandIn.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace conexion {

class PruebaStandIn : public testing::Test {
protected:
    // `ajustes`: the settings the stand-in writes into the folder's
    // Dornavel.ini beside its own.
    explicit PruebaStandIn(QByteArray ajustes = QByteArray()) : ajustes_(std::move(ajustes)) {}

    static void SetUpTestSuite() { standIn_ = std::make_unique<StandInCHPP>(); }
    static void TearDownTestSuite() { standIn_.reset(); }

    void SetUp() override
    {
        if (!standIn_->Disponible())
            GTEST_SKIP() << "the stand-in needs python3 and openssl";
        InstalarServicioMensajes(&mensajes);
        EsPrimeraEjecucion = false;
        // The pristine tables of a new installation.
        carpeta.CopiarDatosPristinos();
        QDir().mkpath(carpeta.Archivo(QStringLiteral("data/Xml")));
        PrepararIdioma();
        standIn_->Configurar(carpeta, kConsumerSecret, ajustes_);
    }
    void TearDown() override
    {
        FijarReloj(QDateTime());
        InstalarServicioMensajes(nullptr);
        TokenAcceso.clear();
        TokenAccesoSecreto.clear();
        IdEquipo.clear();
    }

    // The program's clock at the moment the stand-in dates that week's
    // documents: a run starts so before the stand-in serves the week
    // (ServirSemana), so no run depends on the day it runs and a row dated
    // by another week than its own shows.
    void RelojEnSemana(int semana)
    {
        FijarReloj(QDateTime::fromString(standIn_->MomentoSemana(semana), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                       .addDays(diasRelojDesviado));
    }

    // Days the program's clock is off the game's for the runs a case starts
    // from now on (a computer's clock set wrong): 0, the game's moment.
    int diasRelojDesviado = 0;

    // The stand-in reset, serving that week, its now the week's moment:
    // the game's clock and the program's (RelojEnSemana) agree.
    void ServirSemana(int semana)
    {
        standIn_->Modo(QStringLiteral("reset=1"));
        standIn_->Semana(semana);
        standIn_->Ahora(standIn_->MomentoSemana(semana));
    }

    // The folder's language file: the shipped English one unless a suite
    // writes its own.
    virtual void PrepararIdioma() { carpeta.UsarIdiomaDistribuido(); }

    static inline std::unique_ptr<StandInCHPP> standIn_;
    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;

private:
    QByteArray ajustes_;
};

} // namespace conexion
