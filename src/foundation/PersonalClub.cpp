/*
 * Picks the staff figures out of a club document's Team element, whichever of two layouts it uses,
 * and hands them on as unconverted text.
 */
#include "PersonalClub.h"

#include "platform/XmlDocument.h"

TPersonalClub LeerPersonalClub(const XmlNode& equipo)
{
    TPersonalClub p;
    const XmlNode especialistas = equipo.Child(QStringLiteral("Specialists"));
    const XmlNode personal = equipo.Child(QStringLiteral("Staff"));
    // Staff is read only when Specialists is absent, so a document holding both is read from
    // Specialists. With neither, the code falls through to the reads below, which then give empty
    // texts.
    if (especialistas.IsNull() && !personal.IsNull()) {
        p.Ayudantes = personal.Child(QStringLiteral("AssistantTrainerLevels")).Text();
        p.Psicologos = personal.Child(QStringLiteral("SportPsychologistLevels")).Text();
        p.Portavoces = personal.Child(QStringLiteral("SpokespersonLevels")).Text();
        p.Fisioterapeutas = QStringLiteral("0");
        p.Medicos = personal.Child(QStringLiteral("MedicLevels")).Text();
        return p;
    }
    p.Ayudantes = especialistas.Child(QStringLiteral("AssistantTrainers")).Text();
    p.Psicologos = especialistas.Child(QStringLiteral("Psychologists")).Text();
    p.Portavoces = especialistas.Child(QStringLiteral("PressSpokesmen")).Text();
    p.Fisioterapeutas = especialistas.Child(QStringLiteral("Physiotherapists")).Text();
    p.Medicos = especialistas.Child(QStringLiteral("Doctors")).Text();
    return p;
}
