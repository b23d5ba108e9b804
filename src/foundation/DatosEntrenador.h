#pragma once
// The trainer's data on his own entry of a players or player-details
// document (TrainerData). Older documents name his level TrainerSkill, on
// the skill scale (weak = 4 ... excellent = 8); today's name it
// TrainerSkillLevel, on a scale of its own (weak = 1 ... excellent = 5).
// Every reader of the trainer goes through here, so the rest of the program
// only ever sees the skill scale. Both shapes hold TrainerType.

#include <QString>

class XmlNode;

struct TDatosEntrenador {
    // On the skill scale; empty for a player who is no trainer, and for a
    // trainer whose level is none the game gives.
    QString Habilidad;
    QString Tipo;
    // The player is a trainer (his TrainerData names a type or a level),
    // whether or not his level could be read.
    bool EsEntrenador = false;
};

// `jugador`: the player's element. Empty texts when he has no trainer data.
// An older TrainerSkill wins over TrainerSkillLevel when both are there; a
// TrainerSkillLevel of 1 to 5 is moved up to the skill scale (+3); any other
// text of it is no level of today's scale and gives none (never the word of
// another level).
TDatosEntrenador LeerDatosEntrenador(const XmlNode& jugador);
