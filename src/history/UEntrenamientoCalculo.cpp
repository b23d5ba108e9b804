/*
 * Converts training cells, weeks and levels between stored text and numbers, with no widget and no
 * state kept between calls; what must survive a call, such as the rounding carry, travels in an
 * argument. Minutes are read with their blanks removed and, when recomputed, written two
 * characters wide. The longest path is the level forecast: it starts from the age at the last
 * level-up, asks a callback for the weeks each level needs, rounds them with the carry, adds the
 * untrained weeks to the first step and walks the calendar forward from row to row.
 */
#include "UEntrenamientoCalculo.h"

#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/XmlDocument.h"

#include <algorithm>
#include <cmath>

namespace CalculoEntrenamiento {

namespace {

QString DosCaracteres(int minutos)
{
    return RellenarEspacios(QString::number(minutos), 2);
}

// Text that gives no number falls back to 0, so a partial cell never written can still be added
// to.
int MinutosDeCelda(const QString& celda)
{
    return EnteroDeTexto(BorrarEspacios(celda), 0);
}

} // namespace

QString CodigoDeTipo(const QString& tipo)
{
    const QString t = tipo.trimmed();
    if (t == QLatin1String("6"))
        return QStringLiteral("4");
    if (t == QLatin1String("11"))
        return QStringLiteral("3");
    if (t == QLatin1String("12"))
        return QStringLiteral("5");
    if (t == QLatin1String("7") || t == QLatin1String("10"))
        return QStringLiteral("710");
    if (t == QLatin1String("3") || t == QLatin1String("4") || t == QLatin1String("5") || t == QLatin1String("8")
        || t == QLatin1String("9"))
        return t;
    return {};
}

int ColumnaHabilidad(const QString& codigo)
{
    if (codigo == QLatin1String("3"))
        return 24;
    if (codigo == QLatin1String("4"))
        return 21;
    if (codigo == QLatin1String("5"))
        return 20;
    if (codigo == QLatin1String("8"))
        return 19;
    if (codigo == QLatin1String("9"))
        return 22;
    if (codigo == QLatin1String("710"))
        return 23;
    return -1;
}

QString ElementoHabilidad(const QString& codigo)
{
    // Goes through the column number so that the code list is kept once, in ColumnaHabilidad; its
    // -1 falls to the empty default.
    switch (ColumnaHabilidad(codigo)) {
    case 24: return QStringLiteral("DefenderSkill");
    case 21: return QStringLiteral("ScorerSkill");
    case 20: return QStringLiteral("WingerSkill");
    case 19: return QStringLiteral("PlaymakerSkill");
    case 22: return QStringLiteral("KeeperSkill");
    case 23: return QStringLiteral("PassingSkill");
    default: return {};
    }
}

QString NivelDeCelda(const QString& celda)
{
    // The blank decides whether the cell is cut: "12 +1" gives "12" and "6 +1" gives "6 ", then
    // "6", while a plain "12" passes unchanged.
    return celda.contains(QLatin1Char(' ')) ? BorrarEspacios(celda.left(2)) : celda;
}

int MinutosTramo(int entrada, int salida)
{
    const int diferencia = salida - entrada;
    // On at 30 and off at 75 gives 45; on at 75 and off at 60 gives -15 and therefore 90.
    return diferencia < 0 || diferencia > 90 ? 90 : diferencia;
}

int MinutosHastaElFinal(int entrada, int final)
{
    // Unlike MinutosTramo, a negative difference gives 0: on at 92 with the end at 90 counts
    // nothing, and on at 70 with the end at 120 counts 50.
    return std::clamp(final - entrada, 0, 90);
}

int MinutoFinalPartido(const QString& rutaDetalles)
{
    constexpr int kNormal = 90;
    constexpr int kProrroga = 120;
    try {
        XmlDocument documento;
        documento.LoadFromFile(rutaDetalles);
        const XmlNode eventos = documento.DocumentElement().Child(QStringLiteral("Match")).Child(QStringLiteral("EventList"));
        for (int i = 0, n = eventos.ChildCount(); i < n; ++i) {
            const XmlNode evento = eventos.Child(i);
            bool conParte = false;
            const int parte = evento.Child(QStringLiteral("MatchPart")).Text().trimmed().toInt(&conParte);
            // A numeric part decides alone, so minute 93 in part 2 is still added time. The minute
            // is looked at when the part is absent or no number.
            if (conParte ? parte >= 3 : evento.Child(QStringLiteral("Minute")).Text().trimmed().toInt() > kNormal)
                return kProrroga;
        }
    } catch (const std::exception&) {
        // Unreadable: the usual end.
    }
    return kNormal;
}

MinutosSemana SumarMinutos(const QString& completos, const QString& parciales, int minutos, bool completo)
{
    const int f = MinutosDeCelda(completos);
    const int s = MinutosDeCelda(parciales);
    // Starts from the stored texts, so a cell that no branch rewrites keeps its old form, an empty
    // partial cell included.
    MinutosSemana r{completos, parciales};
    if (completo) {
        const int n = f + minutos;
        // Stored 60 plus a stint of 45 makes 105: full minutes stop at 90 and leave no room for
        // partial ones.
        if (n >= 90) {
            r.completos = DosCaracteres(90);
            r.parciales = DosCaracteres(0);
        } else {
            r.completos = DosCaracteres(n);
            // Full minutes displace partial ones: with n = 70 and 30 partial minutes stored, 20
            // partial remain.
            if (s + n > 90)
                r.parciales = DosCaracteres(90 - n);
        }
    } else {
        const int n = s + minutos;
        // Partial minutes give way to full ones: with f = 60, s = 20 and 30 added, n is 50, the
        // sum of 110 is too much and 30 is stored.
        r.parciales = DosCaracteres(f + n <= 90 ? n : 90 - f);
        r.completos = DosCaracteres(f);
    }
    return r;
}

QStringList SemanasPendientes(const QString& ultima, const QString& actual)
{
    int s0 = 0;
    int w0 = 0;
    int s = 0;
    int w = 0;
    if (!PartirTemporadaSemana(ultima, s0, w0) || !PartirTemporadaSemana(actual, s, w))
        return {};
    QStringList semanas;
    if (CompararTemporadaSemana(ultima, actual) >= 0)
        return semanas;
    // One season needs its own loop, because the general path would run to week 16 and then start
    // again at week 1. From 34-14 to 35-02 that path gives 34-15, 34-16, 35-01 and 35-02.
    if (s0 == s) {
        for (int k = w0 + 1; k <= w; ++k)
            semanas << TextoTemporadaSemana(s0, k);
        return semanas;
    }
    for (int k = w0 + 1; k <= 16; ++k)
        semanas << TextoTemporadaSemana(s0, k);
    for (int t = s0 + 1; t < s; ++t)
        for (int k = 1; k <= 16; ++k)
            semanas << TextoTemporadaSemana(t, k);
    for (int k = 1; k <= w; ++k)
        semanas << TextoTemporadaSemana(s, k);
    return semanas;
}

QString TextoSemanas(double hechas, const QString& necesarias)
{
    return QStringLiteral("   ") + FormatoFijo(hechas, 1) + QStringLiteral(" / ") + necesarias;
}

QString TextoPorcentaje(double hechas, double necesarias)
{
    // Floating-point division by zero would give infinity or NaN instead of raising, so zero is
    // refused here.
    if (necesarias == 0)
        throw EConvertError(QStringLiteral("Division by zero"));
    QString texto = QStringLiteral("    ") + FormatoFijo(hechas * 100 / necesarias, 0) + QStringLiteral(" %");
    // Four blanks, the digits and " %" make eight characters for two digits. 100 makes nine and
    // loses a blank; 5 makes seven and becomes "    05 %".
    if (texto.size() == 9)
        texto.remove(0, 1);
    else if (texto.size() == 7)
        texto.insert(4, QLatin1Char('0'));
    return texto;
}

int SemanasEnteras(double semanas, double& arrastre)
{
    // One decimal, then a whole number, both halves away from zero; what the
    // second rounding leaves over is carried, so no half week counts twice.
    const double decimas = double(RedondearEntero((semanas + arrastre) * 10)) / 10;
    // Two steps of 2.5 weeks: the first gives 3 and carries -0.5, the second gives 2 and carries
    // 0, so together they still make 5.
    const qint64 enteras = RedondearEntero(decimas);
    arrastre = decimas - double(enteras);
    return int(enteras);
}

int SemanasSinEntrenar(const std::vector<SemanaEntrenada>& semanas, const QString& si)
{
    int sinEntrenar = 0;
    for (std::size_t i = 1; i < semanas.size(); ++i) {
        const SemanaEntrenada& semana = semanas[i];
        // Tested before counting, so the week that closes the search is not counted even when its
        // full minutes are 0.
        if (BorrarEspacios(semana.parciales) == QLatin1String("90") || semana.marca.trimmed() == si.trimmed())
            break;
        if (BorrarEspacios(semana.completos) == QLatin1String("0"))
            ++sinEntrenar;
    }
    return sinEntrenar;
}

namespace {

int Temporada(const QString& temporadaSemana)
{
    int temporada = 0;
    int semana = 0;
    return PartirTemporadaSemana(temporadaSemana, temporada, semana) ? temporada : 0;
}

} // namespace

int EdadUltimaSubida(int edad, const QString& ultimaSubida, const QString& semanaActual)
{
    // The maximum with 0 keeps the age from rising when the level-up lies in a later season. Age
    // 22 in season 35 with a level-up in season 33 gives 20.
    return edad - std::max(0, Temporada(semanaActual) - Temporada(ultimaSubida));
}

std::vector<FilaPrevision> PrevisionNiveles(const InicioPrevision& inicio,
                                            const std::function<QString(int nivel, int edad)>& necesarias)
{
    std::vector<FilaPrevision> filas;
    int nivel = inicio.nivel;
    QString semana = inicio.ultimaSubida;
    int edad = EdadUltimaSubida(inicio.edad, inicio.ultimaSubida, inicio.semanaActual);
    double arrastre = 0;
    try {
        // From index 5 the rows run from 6 to 19, fourteen in all. The limit of 17 rows cuts short
        // only starts below index 2.
        while (nivel + 1 < 20 && filas.size() < 17) {
            FilaPrevision fila;
            fila.nivel = nivel + 1;
            // The weeks are asked for at the age of the previous row, since the age of this row
            // depends on the answer.
            fila.necesarias = necesarias(fila.nivel, edad);
            int enteras = SemanasEnteras(DecimalDeTexto(fila.necesarias), arrastre);
            if (filas.empty())
                enteras += SemanasSinEntrenar(inicio.semanas, inicio.si);
            fila.semana = semana;
            for (int k = 0; k < enteras; ++k)
                fila.semana = SemanaSiguiente(fila.semana);
            // The corrected week also becomes the base of the next step, so later rows count from
            // today and not from a past date.
            if (CompararTemporadaSemana(fila.semana, inicio.semanaActual) < 0)
                fila.semana = inicio.semanaActual;
            // Computed after the correction to today, so the seasons already passed are included:
            // a start at 20, two seasons ago, gives 22 on a first row moved to today.
            fila.edad = edad + std::max(0, Temporada(fila.semana) - Temporada(semana));
            filas.push_back(fila);
            nivel = fila.nivel;
            semana = fila.semana;
            edad = fila.edad;
        }
    } catch (const Exception&) {
        // The rows made so far stand.
    }
    return filas;
}

qint64 CondicionEfectiva(int intensidad, int porcentajeCondicion, int indiceNivelEntrenador, int porcentajeEntrenador)
{
    double f = (6.0 - indiceNivelEntrenador) * porcentajeEntrenador / 100.0;
    // For k = 7 the product is negative and turns into a gain, of which half is kept: with p = 10
    // it is -0.1, then -0.05, so f becomes 1.05. For k = 4 the same p gives 0.8.
    if (indiceNivelEntrenador == 7)
        f /= 2;
    f = 1 - f;
    return RedondearEntero(double(intensidad) * porcentajeCondicion * f / 100.0);
}

} // namespace CalculoEntrenamiento
