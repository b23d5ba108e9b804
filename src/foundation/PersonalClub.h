#pragma once
// The club's staff as its club document gives it. Older documents count the
// specialists under Team/Specialists (AssistantTrainers, Psychologists,
// PressSpokesmen, Physiotherapists, Doctors); today's give the levels of the
// staff under Team/Staff (AssistantTrainerLevels, SportPsychologistLevels,
// SpokespersonLevels, MedicLevels; no physiotherapists, shown as "0").

#include <QString>

class XmlNode;

struct TPersonalClub {
    QString Ayudantes;
    QString Psicologos;
    QString Portavoces;
    QString Fisioterapeutas;
    QString Medicos;
};

// `equipo`: the club document's Team element. Empty texts when neither
// layout is there.
TPersonalClub LeerPersonalClub(const XmlNode& equipo);
