#pragma once
// The settings every tab reads: the club's identity, the start of the data
// collection, today's season and week, the rating-sum choice, the training
// speeds and corrections, the alarm minutes and the events table. One copy
// for the whole run. Opening the program folder loads it from Dornavel.ini;
// the Options tab shows and edits it and writes it back under the same keys;
// the download sets the club's identity. A tab reads its values here, never
// from a widget of another form, and follows Cambiado() where it shows one.

#include "foundation/IxoStringGrid.h"
#include "foundation/PartidosGuardados.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class IniFile;

// The weeks whose work waits, as the data folder tells them (the download
// keeps their documents until their work is done).
struct TSemanasPendientes {
    // Oldest first; empty while none waits.
    QStringList semanas;
    // The last week whose work is done (the tables hold it whole); empty when
    // none is known.
    QString terminada;
    // The weekly tables that cannot be read, which hold the weeks back
    // (relative to the program folder); empty when the next download can
    // finish them.
    QStringList tablas;
    bool operator==(const TSemanasPendientes&) const = default;
};

class TAjustes : public QObject {
    Q_OBJECT
public:
    TAjustes();

    // --- the club's identity ([Opciones] Usuario, UsuarioID, Team, TeamID,
    // YouthTeam, YouthTeamID, Pais, Moneda)
    QString Usuario;
    QString UsuarioID;
    QString Team;
    QString TeamID;
    QString JuvenilesTeam;
    QString JuvenilesTeamID;
    QString Pais;
    QString Moneda;
    // --- start of the data collection ([Opciones] LabelInicioFecha,
    // LabelInicioTemporada, LabelInicioSemana; "00" when missing)
    QString InicioFecha;
    QString InicioTemporada;
    QString InicioSemana;
    // --- today in the game's calendar of the club's country: the date
    // (year-month-day), the season and the week as texts
    QString Fecha;
    QString Temporada;
    QString Semana;
    // --- the rating sum of the Matches and Tools tabs, 0 to 3 ([Opciones]
    // TipoCalificaciones): HatStats, VelmorStats, PeasoStats x 10,
    // LoddarStats x 10; -1 when none is chosen
    int TipoCalificaciones = 0;
    // --- training: weeks a level takes x 10 for Stamina, SetPieces,
    // Defending, Scoring, CrossPass, Playmaking, Goaltending and Passing
    // (the keys of [Opciones], in this order)
    std::array<int, 8> SemanasEntreno{1, 1, 1, 1, 1, 1, 1, 1};
    // The corrections in percent, as typed ([Opciones] DecrementWingerBack …)
    QString DecrementWingerBack;
    QString DecrementPlaymakingWing;
    QString DecrementAge;
    QString DecrementCoach;
    QString DecrementAssistants;
    QString DecrementTraining;
    // --- minutes before a transfer deadline at which the alarm sounds
    int MinutosAntesAlarma = 5;
    // --- the weeks whose work waits: set by the main window at start-up and
    // when a download ends, none while one runs (its steps work on those
    // very weeks). The tabs that show weekly figures say so; the Training
    // tab fills in no week past the last one done (a waiting week's rows
    // are written by its own completion).
    TSemanasPendientes Esperando;
    // --- the events table (data/EventsData.dat, 8 columns, 601 rows)
    TIxoStringGrid IxoStringGridEventsData{8, 601, 0, 0};

    // The rating sum's name, as the Options tab lists it; empty for none.
    static const std::array<QString, 4>& NombresCalificaciones();
    QString NombreCalificaciones() const;
    // The ini keys of the eight training speeds and of the six corrections.
    static const std::array<const char*, 8>& ClavesEntreno();
    static const std::array<const char*, 6>& ClavesDecrementos();
    // The language file's name of each of the eight training types.
    static QString NombreEntreno(std::size_t indice);
    // The six corrections in the order of ClavesDecrementos.
    std::array<QString*, 6> Decrementos();
    // Weeks x 10 of a training type name (as the language file names it);
    // stamina's for a name that is none of them.
    int SemanasEntrenoDe(const QString& nombreEntrenamiento) const;
    // Weeks x 10 of a training code of the game: defending "3", scoring
    // "4", crossing "5", playmaking "8", goaltending "9", passing "710";
    // stamina's for any other code.
    int SemanasEntrenoCodigo(const QString& codigo) const;

    // Reads every value from the program ini (the same keys and defaults
    // the Options tab has always used) and works out today's date, season
    // and week. Then Cambiado().
    void Cargar(const IniFile& ini);
    // Today's date, season and week of the club's country from the clock,
    // or from the moment a week's download was made while that week's work
    // is finished later (no Cambiado() either way).
    void ActualizarHoy();
    void ActualizarHoy(const QDateTime& momento);
    // Loads the events table from the program folder's data/EventsData.dat;
    // a file that cannot be read is reported and leaves the events
    // unclassified.
    void CargarTablaEventos();
    // The events table looked up by type; follows every change of the table.
    const TIndiceClases& IndiceEventos();
    // Class text of a match event type ('a,b,c,d,e,f,'); empty when none.
    QString EventoClase(const QString& tipoEvento);

    // Sets the weeks that wait; Cambiado() when they changed.
    void FijarEsperando(const TSemanasPendientes& esperando);

    // Tells the tabs that follow the settings that they changed.
    void AvisarCambio();

Q_SIGNALS:
    void Cambiado();

private:
    TIndiceClases indiceEventos_;
    quint64 cambiosIndiceEventos_ = ~quint64(0);
};

// The program's one copy.
TAjustes& Ajustes();
