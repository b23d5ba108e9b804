#pragma once
// The record a matches step leaves beside the training minutes it saves.
//
// A club's new match adds its players' minutes to the weekly sums of
// data/TrainingWeek.dat, and the match is marked as handled when the Matches
// tab's list that holds it is saved, after the minutes. A kill between the
// two saves leaves the match unlisted, so the next download hands it on
// again; the sums hold no match ids, so only this record tells whether its
// minutes are in them already. It names the matches and the weekly rows the
// step changed, with the figures it is about to save: when the stored table
// holds every one of those rows with those figures, the save took place and
// the matches' minutes are not added a second time; otherwise they are.
// The step writes the record before the minutes and removes it once the
// lists are saved.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class TIxoStringGrid;

struct TMinutosPendientes {
    // The matches whose minutes the saved figures hold.
    QStringList partidos;
    // Weekly rows by player, training code and season-week (tab between),
    // each with its full and partial minutes (tab between).
    QMap<QString, QString> filas;
};

// The rows of a weekly minutes table (data/TrainingWeek.dat), keyed and
// valued as in the record; the header and rows without a player are left out.
QMap<QString, QString> FilasMinutos(const TIxoStringGrid& semanal);

// The rows of `despues` that are new or hold other figures than in `antes`.
QMap<QString, QString> FilasCambiadas(const QMap<QString, QString>& antes, const QMap<QString, QString>& despues);

// Whether a table whose rows are `filas` holds every row of the record with
// its figures, i.e. the minutes of the record's matches were saved.
bool MinutosGuardados(const TMinutosPendientes& registro, const QMap<QString, QString>& filas);

// The record as its file holds it (UTF-8 lines: "match" and an id, "row" and
// the five cells, tab-separated) and back; nothing when the text is no record.
QByteArray TextoMinutosPendientes(const TMinutosPendientes& registro);
std::optional<TMinutosPendientes> LeerMinutosPendientes(const QByteArray& texto);
