// The Youth squad table stores words of the language in use when each row
// was written: the role, the best position, the character, the leadership
// and the speciality. After a change of language they are rewritten in the
// current one, so the role counts, the colours and the editor's lists keep
// finding every player's values.

#include "UCanteranos.h"

#include "gui/GridView.h"

void TFCanteranos::TraducirTextosGuardados()
{
    TIxoStringGrid& squad = IxoStringGridCanteranos->Grid();
    if (!tablas_.Cargada(squad))
        return;
    auto traduccion = std::make_unique<TTraduccionTabla>(RutaCanteranos::YouthSquad);
    const QString general = QStringLiteral("General");
    const std::vector<ColumnaTraducida> columnas = {
        {ColCanteranos::Rol, QStringLiteral("Youth"), ClavesNumeradas(QStringLiteral("Role"), 1, 5)},
        {ColCanteranos::MejorPosicion, general, ClavesPosiciones(), Coincidencia::Posicion},
        {ColCanteranos::Caracter, general, ClavesNumeradas(QStringLiteral("Agreeability"), 0, 5), Coincidencia::SinMayusculas},
        {ColCanteranos::Liderazgo, general, ClavesNumeradas(QStringLiteral("Skill"), 1, 7), Coincidencia::SinMayusculas},
        {ColCanteranos::Especialidad, general, ClavesNumeradas(QStringLiteral("Speciality"), 1, 6),
         Coincidencia::SinMayusculas},
    };
    if (TraducirColumnas(*traduccion, squad, columnas))
        traduccion_ = std::move(traduccion);
}
