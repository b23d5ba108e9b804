// Position ratings of a player and the four team rating sums of a side's
// match ratings.

#include "UGlobal.h"

#include "platform/Errors.h"

#include <cmath>
#include <exception>

// ---------------------------------------------------------------------------
// Position ratings

namespace {

// Weight columns, in the order of ClavesPesos.
enum Habilidad { kCondicion, kJugadas, kLateral, kAnotacion, kPorteria, kPases, kDefensa, kBalonParado };

// Rows of PesosPosiciones used by the captain and set-pieces ratings.
constexpr int kFilaCapitan = 19;
constexpr int kFilaSituacionesFijas = 20;

constexpr QString TPosiciones::*kCamposPosiciones[TPosiciones::NumeroTextos] = {
    &TPosiciones::MejorPosicion, &TPosiciones::Portero, &TPosiciones::DC,    &TPosiciones::DChL,
    &TPosiciones::DCof,          &TPosiciones::DL,      &TPosiciones::DLhm,  &TPosiciones::DLof,
    &TPosiciones::DLdef,         &TPosiciones::C,       &TPosiciones::ChL,   &TPosiciones::Cof,
    &TPosiciones::Cdef,          &TPosiciones::L,       &TPosiciones::Exhm,  &TPosiciones::Exof,
    &TPosiciones::Exdef,         &TPosiciones::Delantero, &TPosiciones::DelDef, &TPosiciones::DelhL};

// Divisor of each position's line, in record order (keeper first).
constexpr double kDivisores[NumeroPosiciones] = {200, 220, 220, 220, 220, 220, 220, 220, 240, 240,
                                                 240, 240, 250, 250, 250, 250, 220, 220, 220};

// Name of each position in the best-position text ([General] keys).
constexpr const char* kNombresPosiciones[NumeroPosiciones] = {
    "Keeper",
    "AbbrCentralDefense",
    "AbbrCentralDefenderTowardsWing",
    "AbbrCentralDefenderOffensive",
    "AbbrWingback",
    "AbbrWingbackTowardsMiddle",
    "AbbrWingbackOffensive",
    "AbbrWingbackDefensive",
    "AbbrMidfield",
    "AbbrMidfieldTowardsWing",
    "AbbrMidfieldOffensive",
    "AbbrMidfieldDefensive",
    "AbbrWing",
    "AbbrWingTowardsMiddle",
    "AbbrWingOffensive",
    "AbbrWingDefensive",
    "AbbrForward",
    "AbbrForwardDefensive",
    "AbbrForwardTowardsWing",
};

// Share of the sum that poor form removes, by form level 1 to 8.
constexpr float kFactorReduccion[8] = {0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0.062f};

// Experience term per experience level 0 to 20.
constexpr float kFactorNivel[21] = {0,    0,    0.6f, 1,    1.2f,  1.4f, 1.6f,  1.7f, 1.8f,  1.9f, 2,
                                    2.1f, 2.2f, 2.25f, 2.3f, 2.35f, 2.4f, 2.45f, 2.5f, 2.55f, 2.6f};

float FactorReduccion(int forma)
{
    return forma >= 1 && forma <= 8 ? kFactorReduccion[forma - 1] : 0.0f;
}

float FactorNivel(int experiencia)
{
    return experiencia >= 0 && experiencia <= 20 ? kFactorNivel[experiencia] : 0.0f;
}

// Low levels count less: a level is scaled down by a factor that grows
// towards 1 as the level rises.
float EscalarNivel(float x)
{
    double factor = 1.0;
    if (x < 3)
        factor = 0.5;
    else if (x < 6)
        factor = 0.6;
    else if (x < 9)
        factor = 0.7;
    else if (x < 12)
        factor = 0.8;
    else if (x < 15)
        factor = 0.9;
    else if (x < 18)
        factor = 0.95;
    return float(double(x) * factor);
}

// A level as the player's data gives it: a level that was never chosen
// (negative) is no level at all.
int NivelValido(int nivel)
{
    return qBound(0, nivel, 255);
}

struct Jugador {
    int niveles[8];
    int forma;
    int experiencia;
    int fidelidad;
    bool clubOrigen;
};

// Rating of one position. Intermediate values are kept in single precision
// (the sums are formed in double and then stored), as the ratings have
// always been computed.
float ValorPosicion(const TFilaPesos& pesos, double divisor, const Jugador& j)
{
    double suma = 0;
    for (int k = 0; k < 8; ++k) {
        float nivel = float(j.niveles[k]);
        if (k != kCondicion) {
            nivel = float(double(nivel) + j.fidelidad / 20.0);
            if (j.clubOrigen)
                nivel = float(double(nivel) + 0.5);
        }
        suma += double(EscalarNivel(nivel)) * pesos[size_t(k)];
    }
    const float sumaSimple = float(suma);
    const float reducido =
        float(double(sumaSimple) - double(sumaSimple) * double(FactorReduccion(j.forma)) * PesoForma / 100.0);
    const float total = float(double(reducido) + double(FactorNivel(j.experiencia)) * PesoExperiencia);
    return float(double(total) / divisor);
}

// Weighted experience and second level of the captain and set-pieces rows.
QString ValorFilaOtros(int fila, const QString& experiencia, const QString& nivel)
{
    const TFilaPesos& pesos = PesosPosiciones[size_t(fila)];
    const double valor =
        (EnteroDeTexto(experiencia, 1) * double(pesos[kDefensa]) + EnteroDeTexto(nivel, 1) * double(pesos[kBalonParado]))
        / 100.0;
    return FormatoFijo(valor, 2);
}

} // namespace

QString& TPosiciones::Texto(int indice)
{
    return this->*kCamposPosiciones[qBound(0, indice, NumeroTextos - 1)];
}

const QString& TPosiciones::Texto(int indice) const
{
    return this->*kCamposPosiciones[qBound(0, indice, NumeroTextos - 1)];
}

void CalcularPosiciones(int experiencia, int forma, int condicion, int jugadas, int lateral, int anotacion,
                        int porteria, int pases, int defensa, int balonParado, int fidelidad,
                        const QString& clubOrigen, TPosiciones& posiciones)
{
    const Jugador jugador{{NivelValido(condicion), NivelValido(jugadas), NivelValido(lateral), NivelValido(anotacion),
                           NivelValido(porteria), NivelValido(pases), NivelValido(defensa), NivelValido(balonParado)},
                          NivelValido(forma),
                          NivelValido(experiencia),
                          NivelValido(fidelidad),
                          clubOrigen.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0};

    double mejorValor = 0;
    QString mejorTexto;
    for (int p = 0; p < NumeroPosiciones; ++p) {
        const QString texto = FormatoFijo(ValorPosicion(PesosPosiciones[size_t(p)], kDivisores[p], jugador), 2);
        posiciones.Texto(p + 1) = texto;
        // The best is chosen on the ratings as written, so positions whose
        // texts are equal tie and the earlier one stays.
        const double valor = DecimalDeTexto(texto);
        if (p == 0 || valor > mejorValor) {
            mejorValor = valor;
            mejorTexto = NombrePosicionCorto(p) + QStringLiteral("  ")
                         + texto;
        }
    }
    posiciones.MejorPosicion = mejorTexto;
}

QString ValorCapitan(const QString& experiencia, const QString& liderazgo)
{
    return ValorFilaOtros(kFilaCapitan, experiencia, liderazgo);
}

QString ValorLanzador(const QString& experiencia, const QString& balonParado)
{
    return ValorFilaOtros(kFilaSituacionesFijas, experiencia, balonParado);
}

QString ValorPenaltis(const QString& a, const QString& b, const QString& c, const QString& d)
{
    const double valor = EnteroDeTexto(a, 0) + EnteroDeTexto(b, 0) * 0.5 + EnteroDeTexto(c, 0) * 0.2 + EnteroDeTexto(d, 0);
    return FormatoFijo(valor, 2);
}

// ---------------------------------------------------------------------------
// Team rating sums

namespace {

// The seven sector ratings, the tactic and its level, read as whole numbers
// (0 for a text that is not one).
struct Calificaciones {
    double medio, derDef, cenDef, izqDef, derAt, cenAt, izqAt;
    QString tactica;
    int nivelTactica;
};

Calificaciones LeerCalificaciones(const QString& medio, const QString& derDef, const QString& cenDef,
                                  const QString& izqDef, const QString& derAt, const QString& cenAt,
                                  const QString& izqAt, const QString& tactica, const QString& nivelTactica)
{
    return {double(EnteroDeTexto(medio, 0)),  double(EnteroDeTexto(derDef, 0)), double(EnteroDeTexto(cenDef, 0)),
            double(EnteroDeTexto(izqDef, 0)), double(EnteroDeTexto(derAt, 0)),  double(EnteroDeTexto(cenAt, 0)),
            double(EnteroDeTexto(izqAt, 0)),  tactica,                          EnteroDeTexto(nivelTactica, 0)};
}

// A sum written with no decimals; empty when the arithmetic failed.
QString TextoEstadistica(double valor)
{
    try {
        return FormatoFijo(valor, 0);
    } catch (const std::exception&) {
        return QString();
    }
}

double HatStats(const Calificaciones& r)
{
    return 3 * r.medio + r.derDef + r.cenDef + r.izqDef + r.derAt + r.cenAt + r.izqAt;
}

double VelmorStats(const Calificaciones& r)
{
    const double defensa = 0.275 * r.derDef + 0.45 * r.cenDef + 0.275 * r.izqDef;
    const double ataque = 0.275 * r.derAt + 0.45 * r.cenAt + 0.275 * r.izqAt;
    const double total = 4.15 * r.medio + 2.77 * ataque + 2.08 * defensa;
    // The tactic's level counts as a byte here.
    const qint64 s = quint8(r.nivelTactica);
    double bonus = 0;
    if (r.tactica == QLatin1String("2"))
        bonus = double(s) * defensa / 10;
    else if (r.tactica == QLatin1String("3"))
        bonus = double(qint64(r.cenAt) * s) / 7;
    else if (r.tactica == QLatin1String("4"))
        bonus = double((qint64(r.derAt) + qint64(r.izqAt)) * s) / 2 / 7;
    else
        bonus = total / 9;
    return total + bonus;
}

double PeasoStats(const Calificaciones& r)
{
    const double defensa = 0.3 * r.derDef + 0.4 * r.cenDef + 0.3 * r.izqDef;
    const double ataque = 0.3 * r.derAt + 0.4 * r.cenAt + 0.3 * r.izqAt;
    return 4.6 * r.medio + 3.2 * ataque + 2.2 * defensa;
}

double LoddarStats(const Calificaciones& r)
{
    const auto f = [](double x) { return 2 * x / (x + 80); };
    const double s = r.nivelTactica;
    const double m = f(r.medio);
    const double defensa = 0.47 * (0.74 * r.cenDef / (r.cenDef + 80) + 0.315 * (f(r.derDef) + f(r.izqDef)));
    const double b = r.tactica == QLatin1String("2") ? 0.5 * s / (s + 20) : 0.0;
    double c = 0.37;
    if (r.tactica == QLatin1String("3"))
        c = 0.37 + (0.2 + 0.2 * (s - 1) / 19);
    else if (r.tactica == QLatin1String("4"))
        c = 0.37 - (0.2 + 0.2 * (s - 1) / 19);
    const double d = (1 - c) / 2;
    const double ataque = (0.53 + b) * (c * f(r.cenAt) + d * (f(r.derAt) + f(r.izqAt)));
    return 80 * m * (defensa + ataque) * 10;
}

} // namespace

QString CalcularHatStats(const QString& medio, const QString& derDef, const QString& cenDef, const QString& izqDef,
                         const QString& derAt, const QString& cenAt, const QString& izqAt, const QString& tactica,
                         const QString& nivelTactica, const QString&)
{
    return TextoEstadistica(HatStats(LeerCalificaciones(medio, derDef, cenDef, izqDef, derAt, cenAt, izqAt, tactica, nivelTactica)));
}

QString CalcularVelmorStats(const QString& medio, const QString& derDef, const QString& cenDef,
                            const QString& izqDef, const QString& derAt, const QString& cenAt, const QString& izqAt,
                            const QString& tactica, const QString& nivelTactica, const QString&)
{
    return TextoEstadistica(VelmorStats(LeerCalificaciones(medio, derDef, cenDef, izqDef, derAt, cenAt, izqAt, tactica, nivelTactica)));
}

QString CalcularPeasoStats(const QString& medio, const QString& derDef, const QString& cenDef, const QString& izqDef,
                           const QString& derAt, const QString& cenAt, const QString& izqAt, const QString& tactica,
                           const QString& nivelTactica, const QString&)
{
    return TextoEstadistica(PeasoStats(LeerCalificaciones(medio, derDef, cenDef, izqDef, derAt, cenAt, izqAt, tactica, nivelTactica)));
}

QString CalcularLoddarStats(const QString& medio, const QString& derDef, const QString& cenDef,
                            const QString& izqDef, const QString& derAt, const QString& cenAt, const QString& izqAt,
                            const QString& tactica, const QString& nivelTactica, const QString&)
{
    return TextoEstadistica(LoddarStats(LeerCalificaciones(medio, derDef, cenDef, izqDef, derAt, cenAt, izqAt, tactica, nivelTactica)));
}

QString CalcularEstadisticaEquipo(const QString& tipo, const QString& medio, const QString& derDef,
                                  const QString& cenDef, const QString& izqDef, const QString& derAt,
                                  const QString& cenAt, const QString& izqAt, const QString& tactica,
                                  const QString& nivelTactica, const QString& noUsado)
{
    using Suma = QString (*)(const QString&, const QString&, const QString&, const QString&, const QString&,
                             const QString&, const QString&, const QString&, const QString&, const QString&);
    Suma suma = nullptr;
    if (tipo == QLatin1String("0"))
        suma = CalcularHatStats;
    else if (tipo == QLatin1String("1"))
        suma = CalcularVelmorStats;
    else if (tipo == QLatin1String("2"))
        suma = CalcularPeasoStats;
    else if (tipo == QLatin1String("3"))
        suma = CalcularLoddarStats;
    return suma ? suma(medio, derDef, cenDef, izqDef, derAt, cenAt, izqAt, tactica, nivelTactica, noUsado) : QString();
}

QString NombrePosicionCorto(int posicion)
{
    if (posicion < 0 || posicion >= NumeroPosiciones)
        return QString();
    return TextoIdioma(QStringLiteral("General"), QLatin1String(kNombresPosiciones[posicion]));
}
