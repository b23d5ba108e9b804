#pragma once
// The forms a download works with, created in the order of start-up (data
// module, Options, Connection, Team, Matches, Serie, tables) and destroyed
// in the reverse order: one run of the program for the download tests and
// benchmarks.

#include "connection/UConexion.h"
#include "league/ULiga.h"
#include "matches/UPartidos.h"
#include "foundation/UDataModule1.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "squad/UEquipo.h"

class FormulariosDescarga {
public:
    FormulariosDescarga()
    {
        TFTablas::ReiniciarFallosTablas();
        DataModule1 = new TDataModule1();
        FOptions = new TFOptions();
        FConexion = new TFConexion();
        FEquipo = new TFEquipo();
        FPartidos = new TFPartidos();
        FLiga = new TFLiga();
        FTablas = new TFTablas();
    }
    ~FormulariosDescarga()
    {
        Destruir(FTablas);
        Destruir(FLiga);
        Destruir(FPartidos);
        Destruir(FEquipo);
        Destruir(FConexion);
        Destruir(FOptions);
        Destruir(DataModule1);
    }
    FormulariosDescarga(const FormulariosDescarga&) = delete;
    FormulariosDescarga& operator=(const FormulariosDescarga&) = delete;

private:
    template <typename T>
    static void Destruir(T*& formulario)
    {
        delete formulario;
        formulario = nullptr;
    }
};
