/*
 * Derives stamina figures from what is already stored, in plain functions that share no state. The
 * coach table's rows become weeks with a computed effective training, sorted newest first. A
 * snapshot folder is reduced to one file path per season-week, and such a path can then be given
 * to the averaging function, which loads that file and sums its players by age group.
 */
#include "UCondicionEntreno.h"

#include "UEntrenamientoCalculo.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/XmlDocument.h"

#include <QDir>

#include <algorithm>

namespace CondicionEntreno {

std::vector<Semana> SemanasCondicion(const TIxoStringGrid& entrenador, int porcentajeEntrenador)
{
    std::vector<Semana> semanas;
    for (int r = 1; r < entrenador.RowCount(); ++r) {
        const QString porcentaje = entrenador.Cells(5, r);
        if (porcentaje.isEmpty())
            continue;
        Semana s;
        s.semana = entrenador.Cells(0, r);
        s.nivelEntrenador = entrenador.Cells(3, r);
        s.intensidad = entrenador.Cells(2, r);
        s.porcentaje = porcentaje;
        // The level text is cut to its first four characters because the lookup goes by
        // abbreviated level names. Numbers that cannot be read count as 0.
        s.efectiva = CalculoEntrenamiento::CondicionEfectiva(
            EnteroDeTexto(s.intensidad, 0), EnteroDeTexto(porcentaje, 0), IndiceNivelAbreviado(s.nivelEntrenador.left(4)),
            porcentajeEntrenador);
        semanas.push_back(s);
    }
    std::stable_sort(semanas.begin(), semanas.end(),
                     [](const Semana& a, const Semana& b) { return CompararTemporadaSemana(a.semana, b.semana) > 0; });
    return semanas;
}

QMap<QString, QString> InstantaneasPorSemana(const QString& carpeta, const QString& pais)
{
    QMap<QString, QString> porSemana;
    const QDir dir(carpeta);
    for (const QString& nombre : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        // The date digits start after the eight characters of "players_":
        // "players_202403051200.xml" gives "20240305", then "2024-03-05".
        const QString digitos = nombre.mid(8, 8);
        const QString fecha = digitos.left(4) + QLatin1Char('-') + digitos.mid(4, 2) + QLatin1Char('-') + digitos.mid(6, 2);
        try {
            const QString semana = TemporadaSemanaHattrick(pais, fecha);
            // Names are listed in ascending order, so the first file met for a week is its
            // earliest; later ones must not replace it.
            if (!porSemana.contains(semana))
                porSemana.insert(semana, dir.filePath(nombre));
        } catch (const Exception&) {
            // A file whose name holds no date is no snapshot.
        }
    }
    return porSemana;
}

std::array<QString, 5> MediasCondicion(const QString& archivo)
{
    XmlDocument documento;
    documento.LoadFromFile(archivo);
    std::array<qint64, 5> sumas{};
    std::array<qint64, 5> cuentas{};
    const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
    for (int i = 0; i < lista.ChildCount(); ++i) {
        const XmlNode jugador = lista.Child(i);
        const int condicion = EnteroDeTexto(jugador.Child(QStringLiteral("StaminaSkill")).Text(), 0);
        const int edad = EnteroDeTexto(jugador.Child(QStringLiteral("Age")).Text(), 0);
        sumas[0] += condicion;
        ++cuentas[0];
        if (edad == 0)
            continue;
        // Ages 20, 21, 26 and 31 fall into groups 1, 2, 3 and 4; index 0 is the whole squad.
        const std::size_t grupo = edad < 21 ? 1 : edad < 26 ? 2 : edad < 31 ? 3 : 4;
        sumas[grupo] += condicion;
        ++cuentas[grupo];
    }
    std::array<QString, 5> medias;
    for (std::size_t g = 0; g < medias.size(); ++g)
        if (cuentas[g] > 0)
            medias[g] = FormatoFijo(double(sumas[g]) / double(cuentas[g]), 2);
    return medias;
}

} // namespace CondicionEntreno
