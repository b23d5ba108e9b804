#pragma once
// The trainer's data on his own entry of a players or player-details
// document (TrainerData). Older documents name his level TrainerSkill;
// today's name it TrainerSkillLevel. Both hold TrainerType.

#include <QString>

class XmlNode;

struct TDatosEntrenador {
    QString Habilidad; // empty for a player who is no trainer
    QString Tipo;
};

// `jugador`: the player's element. Empty texts when he has no trainer data.
TDatosEntrenador LeerDatosEntrenador(const XmlNode& jugador);
