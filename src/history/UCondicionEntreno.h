#pragma once
// The stamina page of the Team tab, apart from its widgets: the effective
// stamina training of every week of the coach table, and the squad's
// average stamina, overall and by age group, in the weekly snapshots of the
// players document.

#include <QMap>
#include <QString>

#include <array>
#include <vector>

class TIxoStringGrid;

namespace CondicionEntreno {

// One week of the coach table with its effective stamina training.
struct Semana {
    QString semana;          // season-week
    QString nivelEntrenador; // coach level text
    QString intensidad;      // training intensity in percent
    QString porcentaje;      // stamina share in percent
    qint64 efectiva = 0;     // effective stamina training
};

// The weeks of the coach table (data/TrainingCoach.dat: 0 season-week,
// 2 intensity, 3 coach level, 5 stamina share) that have a stamina share,
// newest first. `porcentajeEntrenador` is the Options tab's coach
// decrement.
std::vector<Semana> SemanasCondicion(const TIxoStringGrid& entrenador, int porcentajeEntrenador);

// The first snapshot (by name, that is the earliest) of every season-week
// in a snapshot folder, by season-week: "players_yyyymmddhhmm.xml" files,
// the week of their date in the country's calendar.
QMap<QString, QString> InstantaneasPorSemana(const QString& carpeta, const QString& pais);

// Average stamina of a snapshot's players, two decimals: the whole squad,
// younger than 21, 21 to 25, 26 to 30, 31 or more. A group without players
// is empty (a player of age 0 counts in the squad only). Raises what the
// document's load raises.
std::array<QString, 5> MediasCondicion(const QString& archivo);

} // namespace CondicionEntreno
