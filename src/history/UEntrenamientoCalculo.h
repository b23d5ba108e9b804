#pragma once
// The arithmetic of the Training tab, kept apart from its widgets: training
// codes, weekly minutes, the weeks a tracked player still lacks, progress
// texts, trained weeks per level-up, the level forecast and the effective
// stamina training of a week.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace CalculoEntrenamiento {

// The code a training type is followed under: "3", "4", "5", "8", "9" or
// "710" ("6" → "4", "11" → "3", "12" → "5", "7" and "10" → "710"); empty
// for types 0, 1 and 2 and for anything that is no training type.
QString CodigoDeTipo(const QString& tipo);

// The players table's column of the skill a code trains (24 defending, 21
// scoring, 20 winger, 19 playmaking, 22 keeper, 23 passing); -1 otherwise.
int ColumnaHabilidad(const QString& codigo);
// The players document's element of the skill a code trains; empty
// otherwise.
QString ElementoHabilidad(const QString& codigo);
// A level cell of the players table: its first two characters without
// blanks when it carries a change mark ("6 +1" → "6"), else the text.
QString NivelDeCelda(const QString& celda);

// Minutes of one stint of a line-up: minute off minus minute on, at most 90
// (a negative difference counts 90, as an unsigned one would).
int MinutosTramo(int entrada, int salida);
// Minutes of a stint still open when the match ended at minute `final`:
// from the minute on to the end, at most 90; none for a player brought on
// after the end's minute (in added time).
int MinutosHastaElFinal(int entrada, int final);
// The minute a match ended for its players, from its stored details
// document: 120 when it went to extra time (an event of the match's third
// part or later, or, in documents whose events name no part, an event
// after minute 90), otherwise 90, also when the document cannot be read.
// Added time at the end of the second half is no extra time.
int MinutoFinalPartido(const QString& rutaDetalles);

// A week's minutes after a stint is added: full minutes (column 3) and
// partial ones (column 4, empty when never written) as stored, two
// characters wide. The full minutes never pass 90 and both together never
// pass 90.
struct MinutosSemana {
    QString completos;
    QString parciales;
};
MinutosSemana SumarMinutos(const QString& completos, const QString& parciales, int minutos, bool completo);

// The season-weeks after `ultima` up to and including `actual`, oldest
// first, as texts ("34-16", "35-01" … "100-01"); none when `ultima` is not
// before `actual` or either is no season-week.
QStringList SemanasPendientes(const QString& ultima, const QString& actual);

// Progress cells of a tracked player: three blanks, the trained weeks with
// one decimal, " / " and the needed weeks as given.
QString TextoSemanas(double hechas, const QString& necesarias);
// The share done, "    50 %" style: always eight characters for 0 to 999 so
// the column sorts as text. Raises EConvertError when `necesarias` is 0 or
// the result is not finite.
QString TextoPorcentaje(double hechas, double necesarias);

// Whole weeks of one forecast step and the carry into the next: the weeks
// needed plus the carry, rounded to one decimal, then to a whole number
// (halves away from zero); the carry is what that rounding left over.
int SemanasEnteras(double semanas, double& arrastre);

// One week of a tracked player's weekly list, newest first.
struct SemanaEntrenada {
    QString semana;    // season-week
    QString completos; // full minutes as stored
    QString marca;     // level-up mark
    QString parciales; // partial minutes as stored
};
// Trained weeks that led to each level-up of the level-ups list, newest
// first: entry 0 is the level being trained, entry i the i-th level-up
// before it. A week counts when it has full minutes and the coach table
// shows the chosen training for it (or has no row for it); a week marked
// with `si` (or unmarked, as the list's blank last row is) closes the
// count. `entrenamientoDe` answers the coach table's training name of a
// week, or nothing when the table has no row for it.
template <typename Consulta>
std::vector<int> SemanasPorSubida(const std::vector<SemanaEntrenada>& semanas, const QString& si,
                                  const QString& entrenamiento, Consulta entrenamientoDe);

// Untrained weeks since the last level-up: the weeks of the list after the
// newest (which is still under way) without full minutes, up to the first
// week with full partial minutes or the first marked with `si`.
int SemanasSinEntrenar(const std::vector<SemanaEntrenada>& semanas, const QString& si);

// What the level forecast starts from.
struct InicioPrevision {
    int nivel = 0;                        // level index of the starting row: its level is nivel + 1
    QString ultimaSubida;                 // season-week of the last level-up
    QString semanaActual;                 // today's season-week
    int edad = 0;                         // the player's age today
    std::vector<SemanaEntrenada> semanas; // his weekly list, newest first
    QString si;                           // the level-up mark
};
// One forecast row after the starting row.
struct FilaPrevision {
    int nivel = 0;      // level index: the level reached is nivel + 1
    QString necesarias; // weeks needed from the previous row's level
    QString semana;     // season-week at which the level is reached
    int edad = 0;       // age at that week
};
// The starting row's age: today's age less one for every season begun
// since the last level-up.
int EdadUltimaSubida(int edad, const QString& ultimaSubida, const QString& semanaActual);
// The forecast up to the level before the last one (index 19), at most 17
// rows. `necesarias` answers the weeks a level index needs at an age; an
// exception it raises ends the forecast with the rows made so far. Each
// row's weeks are whole weeks with the carry of SemanasEnteras; the first
// adds the untrained weeks since the last level-up; a week before today is
// shown as today; the age grows by the seasons each step crosses.
std::vector<FilaPrevision> PrevisionNiveles(const InicioPrevision& inicio,
                                            const std::function<QString(int nivel, int edad)>& necesarias);

// Effective stamina training of a week: intensity × stamina share × f / 100
// rounded, where f = 1 - (6 - k) × p / 100 (that product halved when k is
// 7), k being the coach level's position among the level abbreviations and p
// the Options tab's coach decrement.
qint64 CondicionEfectiva(int intensidad, int porcentajeCondicion, int indiceNivelEntrenador, int porcentajeEntrenador);

} // namespace CalculoEntrenamiento

template <typename Consulta>
std::vector<int> CalculoEntrenamiento::SemanasPorSubida(const std::vector<SemanaEntrenada>& semanas, const QString& si,
                                                        const QString& entrenamiento, Consulta entrenamientoDe)
{
    std::vector<int> cuentas;
    int cuenta = 0;
    // The list ends with its blank row, which closes the oldest interval.
    for (std::size_t i = 0; i <= semanas.size(); ++i) {
        const SemanaEntrenada vacia;
        const SemanaEntrenada& semana = i < semanas.size() ? semanas[i] : vacia;
        const QString marca = semana.marca.trimmed();
        if (marca.isEmpty() || marca == si.trimmed()) {
            cuentas.push_back(cuenta);
            cuenta = 0;
        }
        const QString completos = QString(semana.completos).remove(QLatin1Char(' '));
        if (completos != QLatin1String("0")) {
            const std::optional<QString> nombre = entrenamientoDe(semana.semana);
            if (!nombre || *nombre == entrenamiento)
                ++cuenta;
        }
    }
    return cuentas;
}
