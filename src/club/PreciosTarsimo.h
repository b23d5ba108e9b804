#pragma once
// The transfer-price file that Tarsimo downloads (Tarsimo/data/
// TransfersAvg.dat): ini text with one section per player-type key and age
// ("key-age") whose keys "1" to "16" hold the average price n weeks back.
// The file is read once when opened; every list is then taken from memory.

#include "platform/IniFile.h"

#include <QString>

#include <array>
#include <memory>

// The list of one player type and age: per week n (index n - 1, 1 the most
// recent) the average as the file gives it, grouped; the value the week
// counts with (an empty average repeats the older week's); and the weighted
// value of that week and the five before it. The estimate is the weighted
// value of the six most recent weeks.
struct TListaPrecios {
    std::array<QString, 16> Medias;
    std::array<QString, 16> Valores;
    std::array<QString, 16> Ponderados;
    QString Estimacion = QStringLiteral("0");
};

class TPreciosTarsimo {
public:
    enum class Estado { NoExiste, Danado, Leido };

    // Reads the file. A file with no section at all (not a price file) is
    // damaged and counts as absent.
    Estado Abrir(const QString& ruta);
    Estado EstadoArchivo() const { return estado_; }
    bool Leido() const { return estado_ == Estado::Leido; }

    // The list of a key and age; all zeros when the file was not read or
    // has no such section.
    TListaPrecios Lista(const QString& clave, const QString& edad) const;

private:
    std::unique_ptr<IniFile> archivo_;
    Estado estado_ = Estado::NoExiste;
};

// The age group a price list covers: "17-18" for 17, "> 32" above 32, else
// the age with its neighbours ("24-25-26" for 25).
QString GrupoEdadPrecios(const QString& edad);
