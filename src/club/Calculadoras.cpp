/*
 * Does the arithmetic behind a set of calculators and judges the numbers typed into their boxes.
 * The calculators pass money around as formatted text: a figure is converted and grouped for
 * display, then read back through EnteroSinEspacios, so sums and differences rest on the figures
 * shown. For the boxes, FiltrarSeparadorCaja and FiltrarTeclaEntera judge single keys,
 * NumeroDeCaja judges a whole text, and NumeroLeidoDeCaja turns an accepted text into plain
 * digits. TTeclasRechazadas remembers dropped keys between events, so its result depends on the
 * order in which its methods are called; the other functions keep no state.
 */
#include "Calculadoras.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/DecimalSeparator.h"
#include "platform/Errors.h"

#include <QDate>

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Krona per seat, in the index order of TAsientos::Tipo. kReparto follows the same order, so the
// three must change together.
constexpr std::array<qint64, 4> kMantenimientoAsiento{5, 7, 10, 25};
// Ages count 112 days to a year, so the days left over run from 0 to 111.
constexpr int kDiasAno = 112;

// Weekly wage of n employees in the user's currency, read back whole.
qint64 SueldoEmpleados(qint64 n)
{
    // The total is converted as one amount and not per employee, so rounding in the conversion
    // cannot add up over n.
    return EnteroSinEspacios(MonedaUsuario(QString::number(n * kSueldoEmpleado)));
}

// Exactly zero weeks still goes through the calculation; only a negative value gives the bare "0"
// without decimals.
QString ResultadoCuracion(int doctores, int edad, double semanas)
{
    return semanas >= 0 ? FormatoFijo(CalcularActualizacionesCuracion(doctores, edad, semanas), 2)
                        : QStringLiteral("0");
}

} // namespace

// This index order ties the seats to the share and upkeep arrays. Any index other than 0, 1 or 2
// lands on Vip, so loops must stop at 3.
qint64& TAsientos::Tipo(int i)
{
    switch (i) {
    case 0: return Terraza;
    case 1: return Basico;
    case 2: return Techado;
    default: return Vip;
    }
}

qint64 TAsientos::Tipo(int i) const
{
    // Dropping const is harmless here: the other overload only picks a field, and its value is
    // copied out without a write.
    return const_cast<TAsientos*>(this)->Tipo(i);
}

qint64 EnteroSinEspacios(const QString& texto)
{
    qint64 valor = 0;
    // A failed read and a real 0 look the same to callers, so a text that must be told apart from
    // 0 has to be checked before.
    return TextoAEntero(BorrarEspacios(texto), valor) ? valor : 0;
}

// For example, 1000 terrace seats and 100 VIP seats cost 1000 x 5 + 100 x 25 = 7500 a week.
qint64 MantenimientoEstadio(const TAsientos& asientos)
{
    qint64 total = 0;
    for (int i = 0; i < 4; ++i)
        total += asientos.Tipo(i) * kMantenimientoAsiento[size_t(i)];
    return total;
}

// Multiplying before dividing drops only the last fraction, yet the four types may add up to less
// than the capacity: 1010 gives 626, 252, 101 and 30, which is 1009.
TAsientos EstadioPropuesto(qint64 capacidad)
{
    TAsientos asientos;
    for (int i = 0; i < 4; ++i)
        asientos.Tipo(i) = capacidad * kReparto[size_t(i)] / 100;
    return asientos;
}

bool EstadioDeseado(qint64 capacidad, const std::array<QString, 4>& porcentajes, TAsientos& asientos)
{
    for (int i = 0; i < 4; ++i) {
        QString texto = porcentajes[size_t(i)];
        // A share typed up to its decimal separator still reads.
        if (texto.endsWith(SeparadorDecimal()))
            texto += QLatin1Char('0');
        double parte = 0;
        if (!TextoADecimal(texto, parte))
            return false;
        asientos.Tipo(i) = RedondearEntero(double(capacidad) * parte / 100.0);
    }
    return true;
}

TCuracion CalcularCuracion(int doctores, int edad, int actualizacionesHechas, int doctoresHasta,
                           double semanasLesion)
{
    // Updates already done count with the doctors of that time (doctoresHasta); those still to
    // come use the present number. Training is reached one week before playing and full health one
    // week after, so with 0.5 weeks left the three results stand for -0.5 (shown as "0"), 0.5 and
    // 1.5 weeks.
    const double resto = semanasLesion - CalcularSemanasCuradas(actualizacionesHechas, doctoresHasta, edad);
    return {ResultadoCuracion(doctores, edad, resto - 1), ResultadoCuracion(doctores, edad, resto),
            ResultadoCuracion(doctores, edad, resto + 1)};
}

bool EdadEnFecha(const QString& anos, const QString& dias, const QString& fecha, QString& nacimiento,
                 QString& anosEnFecha, QString& diasEnFecha)
{
    nacimiento = FechaDesdeEdad(anos, dias);
    // The birth date is already written when this fails; the two age outputs are then left
    // untouched.
    if (!EsFechaValida(nacimiento) || !EsFechaValida(fecha))
        return false;
    const qint64 distancia = qAbs(LeerFecha(nacimiento).daysTo(LeerFecha(fecha)));
    // A distance of 2000 days gives 2000 / 112 = 17 years and 2000 - 1904 = 96 days, written
    // "096".
    anosEnFecha = QString::number(distancia / kDiasAno);
    diasEnFecha = RellenarCeros(QString::number(distancia % kDiasAno), 3);
    return true;
}

// Strict comparisons let the first of equal values win: 0, -5, 7, 7 gives best 2 and worst 1. An
// empty list gives 0 for both.
void MejorYPeor(const std::vector<qint64>& diferencias, int& mejor, int& peor)
{
    mejor = 0;
    peor = 0;
    qint64 valorMejor = 0;
    qint64 valorPeor = 1000000000;
    for (size_t i = 0; i < diferencias.size(); ++i) {
        if (diferencias[i] > valorMejor) {
            valorMejor = diferencias[i];
            mejor = int(i);
        }
        if (diferencias[i] < valorPeor) {
            valorPeor = diferencias[i];
            peor = int(i);
        }
    }
}

std::vector<TFilaEconomistas> CalcularEconomistas(const QString& caja)
{
    const int ultimo = EnteroSinEspacios(caja) > 0 ? 10 : 4;
    std::vector<TFilaEconomistas> filas;
    for (int n = 0; n <= ultimo; ++n) {
        TFilaEconomistas fila;
        fila.Numero = RellenarEspacios(QString::number(n), n < 10 ? 10 : 9);
        fila.Efecto = CalcularEfectoEconomistas(caja, QString::number(n));
        fila.Coste = MonedaUsuario(QString::number(n * kSueldoEmpleado));
        // Subtracts the two texts just made, not the krona amounts, so the row agrees with its own
        // effect and cost columns.
        fila.Diferencia = SepararMiles(QString::number(EnteroSinEspacios(fila.Efecto) - EnteroSinEspacios(fila.Coste)));
        filas.push_back(fila);
    }
    return filas;
}

// Fills the week table first, then adds up each column over the sixteen weeks and sets it against
// the wages for the same time.
TProyeccionPortavoces ProyectarPortavoces(int nivel, qint64 socios, qint64 cambioSemanal)
{
    TProyeccionPortavoces p;
    qint64 miembros = socios;
    for (int semana = 0; semana < 16; ++semana) {
        for (int n = 0; n <= 10; ++n)
            p.Semanas[size_t(semana)][size_t(n)] = EstimarIngresosPatrocinadores(
                QString::number(nivel), QString::number(n), QString::number(miembros), QString::number(semana + 1));
        // Moves on only after all eleven columns of the week are done, so they share one fan club
        // size. With 1000 members and a change of 20, the first week uses 1000 and the last 1300.
        miembros += cambioSemanal;
    }
    std::vector<qint64> diferencias;
    for (int n = 0; n <= 10; ++n) {
        qint64 suma = 0;
        for (int semana = 0; semana < 16; ++semana)
            suma += EnteroSinEspacios(p.Semanas[size_t(semana)][size_t(n)]);
        // Sixteen weeks of wages for n people, the same amount that Costes shows: one person costs
        // 16 x 18000 = 288000 krona before conversion.
        const qint64 coste = SueldoEmpleados(qint64(n) * 16);
        p.Ingresos[size_t(n)] = SepararMiles(QString::number(suma));
        p.Costes[size_t(n)] = MonedaUsuario(QString::number(qint64(n) * 16 * kSueldoEmpleado));
        p.Diferencias[size_t(n)] = SepararMiles(QString::number(suma - coste));
        diferencias.push_back(suma - coste);
    }
    // The list was filled from n = 0 upwards, so the indexes returned are themselves numbers of
    // spokespersons.
    MejorYPeor(diferencias, p.Mejor, p.Peor);
    return p;
}

int FilaConTexto(const TIxoStringGrid& tabla, int columna, const QString& texto)
{
    // Cells must match exactly, blanks and case included, so a padded cell is found only by a text
    // padded alike.
    for (int fila = 1; fila < tabla.RowCount(); ++fila)
        if (tabla.Cells(columna, fila) == texto)
            return fila;
    return -1;
}

// ---------------------------------------------------------------------------
// Number boxes

bool CajaAdmiteMiles(const TReglaNumero& regla)
{
    // NumeroDeCaja and FiltrarSeparadorCaja both ask here, which keeps the keys a box takes in
    // step with the texts it accepts.
    return regla.maximo < 0 || regla.maximo >= 1000;
}

namespace {
// A box's text without the blanks around it.
QString SinBlancosAlrededor(const QString& texto)
{
    QString t = texto;
    while (t.startsWith(QLatin1Char(' ')))
        t.remove(0, 1);
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

// Both '.' and ',' count whatever the locale uses, so that FiltrarSeparadorCaja can turn the one
// into the other.
bool EsSeparador(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || c == SeparadorMiles() || c == SeparadorDecimal();
}
} // namespace

bool NumeroDeCaja(const QString& texto, const TReglaNumero& regla)
{
    QString t = SinBlancosAlrededor(texto);
    if (t.isEmpty())
        return true;
    // The locale's thousands separator stands where the program writes a
    // blank; around the number it is none.
    if (CajaAdmiteMiles(regla))
        t.replace(SeparadorMiles(), QLatin1Char(' '));
    // Only the sign goes, not a blank after it: "- 5" leaves an empty first group and is refused
    // below.
    if (regla.negativo && t.startsWith(QLatin1Char('-')))
        t.remove(0, 1);
    QString entera = t;
    QString fraccion;
    if (regla.decimal) {
        const qsizetype separador = t.indexOf(SeparadorDecimal());
        if (separador >= 0) {
            entera = t.left(separador);
            fraccion = t.mid(separador + 1);
        }
    }
    // The text was split at the first decimal separator, so a second one ends up here and fails as
    // a non-digit.
    for (const QChar c : fraccion)
        if (!EsDigitoAscii(c))
            return false;
    // Groups of digits: the others than the first of three (the program
    // groups the last six digits only, so a first group may be longer).
    const QStringList grupos = entera.split(QLatin1Char(' '));
    QString digitos;
    // "1234 567" passes, "1 00" fails on its short group, and two blanks in a row fail on the
    // empty group between them.
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        const QString& grupo = grupos[i];
        if (grupos.size() > 1 && (grupo.isEmpty() || (i > 0 && grupo.size() != 3)))
            return false;
        for (const QChar c : grupo)
            if (!EsDigitoAscii(c))
                return false;
        digitos += grupo;
    }
    if (digitos.isEmpty() && fraccion.isEmpty() && !t.contains(SeparadorDecimal()))
        return false; // a sign or blanks alone
    if (digitos.isEmpty())
        digitos = QStringLiteral("0");
    qint64 valor = 0;
    if (!TextoAEntero(digitos, valor))
        return false; // too large for any box
    if (regla.maximo < 0)
        return true;
    // Leading zeros count as digits: with a maximum of 99, "007" passes and "0007" does not.
    if (digitos.size() > std::max<qsizetype>(3, QString::number(regla.maximo).size()))
        return false;
    const bool fraccionNula = std::all_of(fraccion.begin(), fraccion.end(), [](QChar c) { return c == QLatin1Char('0'); });
    // At the maximum itself only zero decimals fit: for 20, "20.00" passes and "20.5" does not.
    // The sign was removed earlier, so the limit applies to the size of a negative number too.
    return valor < regla.maximo || (valor == regla.maximo && fraccionNula);
}

QString NumeroLeidoDeCaja(const QString& texto, const TReglaNumero& regla)
{
    const QString t = SinBlancosAlrededor(texto);
    // Once the text is accepted, the loop below can simply pick characters: a minus can only be
    // the first one, and what it skips is grouping.
    if (t.isEmpty() || !NumeroDeCaja(t, regla))
        return QString();
    QString numero;
    for (const QChar c : t)
        if (EsDigitoAscii(c) || c == QLatin1Char('-') || (regla.decimal && c == SeparadorDecimal()))
            numero += c;
    // A separator first or last reads as "0.5" or "5.0" would.
    const qsizetype separador = regla.decimal ? numero.indexOf(SeparadorDecimal()) : -1;
    if (separador >= 0) {
        // The zero at the end goes in first because it does not move the separator; the one in
        // front does. "-.5" becomes "-0.5" and "5." becomes "5.0".
        if (separador == numero.size() - 1)
            numero += QLatin1Char('0');
        if (separador == 0 || numero.at(separador - 1) == QLatin1Char('-'))
            numero.insert(separador, QLatin1Char('0'));
    }
    return numero;
}

std::optional<QChar> FiltrarSeparadorCaja(const QString& texto, qsizetype posicion, QChar tecla,
                                          const TReglaNumero& regla)
{
    if (!EsSeparador(tecla))
        return std::nullopt;
    // A number has one decimal separator: a second one is dropped, however
    // it was typed.
    const bool segundoDecimal = texto.contains(SeparadorDecimal());
    if (tecla == SeparadorDecimal())
        return regla.decimal && !segundoDecimal ? std::nullopt : std::optional<QChar>(QChar());
    // Decimals are typed with '.' or ',': in a box of decimals that takes
    // no thousands the other one can only be the decimal separator.
    if (regla.decimal && !CajaAdmiteMiles(regla) && (tecla == QLatin1Char('.') || tecla == QLatin1Char(',')))
        return segundoDecimal ? QChar() : SeparadorDecimal();
    // The position is checked before the character in front of it is read, so the order of these
    // conditions matters.
    if (tecla != SeparadorMiles() || !CajaAdmiteMiles(regla) || posicion < 1 || posicion > texto.size()
        || !EsDigitoAscii(texto.at(posicion - 1)))
        return QChar();
    if (regla.maximo >= 0) {
        QString cifras;
        for (const QChar c : texto.left(posicion))
            if (EsDigitoAscii(c))
                cifras += c;
        qint64 miles = 0;
        // With a maximum of 5000, a separator after "5" is taken and one after "6" is dropped,
        // since 6 thousand can no longer fit.
        if (!TextoAEntero(cifras, miles) || miles > regla.maximo / 1000)
            return QChar();
    }
    return tecla;
}

QString CifrasTecleadas(const QString& texto, qsizetype& posicion)
{
    QString cifras;
    qsizetype nueva = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char(' ') || c == SeparadorMiles())
            continue;
        cifras += c;
        // Only kept characters before the cursor move it on: "1 234" with the cursor at 3 gives
        // "1234" and 2.
        if (i < posicion)
            ++nueva;
    }
    posicion = nueva;
    return cifras;
}

bool TeclaAjenaAlNumero(const QString& texto, qsizetype posicion, QChar tecla)
{
    if (tecla == QLatin1Char('-'))
        return texto.contains(QLatin1Char('-'));
    if (EsDigitoAscii(tecla) || tecla == QLatin1Char(' ') || tecla == QLatin1Char('+') || EsSeparador(tecla))
        return false;
    const QString antes = texto.left(posicion);
    // With no digit before it the key cannot belong to the number: "$" typed before "10" is
    // foreign, but typed after the "1" it is not.
    return std::none_of(antes.begin(), antes.end(), EsDigitoAscii);
}

QString TextoAvisoNumero(const TReglaNumero& regla, const QString& rechazadas)
{
    const QString tools = QStringLiteral("Tools");
    const QString maximo = QString::number(regla.maximo);
    // A negative maximum means no limit, so both chains below settle that case before they put
    // this text into a message.
    if (rechazadas.isEmpty()) {
        if (regla.maximo < 0 && regla.negativo)
            return TextoIdioma(tools, QStringLiteral("DigitsOnlyMinus"),
                               QStringLiteral("Digits only, a leading minus allowed"));
        if (regla.maximo < 0)
            return TextoIdioma(tools, QStringLiteral("DigitsOnly"), QStringLiteral("Digits only"));
        if (regla.decimal)
            return TextoIdioma(tools, QStringLiteral("DigitsDecimalUpTo"), QStringLiteral("Digits and one '%1' only, up to %2"))
                .arg(SeparadorDecimal())
                .arg(maximo);
        return TextoIdioma(tools, QStringLiteral("DigitsOnlyUpTo"), QStringLiteral("Digits only, up to")) + QLatin1Char(' ')
               + maximo;
    }
    QString regla2;
    if (regla.maximo < 0 && regla.negativo)
        regla2 = TextoIdioma(tools, QStringLiteral("RuleDigitsMinus"), QStringLiteral("digits only, a leading minus allowed"));
    else if (regla.maximo < 0)
        regla2 = TextoIdioma(tools, QStringLiteral("RuleDigits"), QStringLiteral("digits only"));
    else if (regla.decimal)
        regla2 = TextoIdioma(tools, QStringLiteral("RuleDecimalUpTo"), QStringLiteral("digits and one '%1' only, up to %2"))
                     .arg(SeparadorDecimal())
                     .arg(maximo);
    else
        regla2 = TextoIdioma(tools, QStringLiteral("RuleDigitsUpTo"), QStringLiteral("digits only, up to %1")).arg(maximo);
    QStringList teclas;
    for (const QChar c : rechazadas)
        teclas << QLatin1Char('\'') + QString(c) + QLatin1Char('\'');
    // Both texts are filled at once: a key named may itself be "%1".
    return rechazadas.size() == 1
               ? TextoIdioma(tools, QStringLiteral("KeyNotTaken"), QStringLiteral("%1 was not taken: %2")).arg(teclas[0], regla2)
               : TextoIdioma(tools, QStringLiteral("KeysNotTaken"), QStringLiteral("%1 were not taken: %2"))
                     .arg(teclas.join(QStringLiteral(", ")), regla2);
}

void TTeclasRechazadas::Rechazada(QChar tecla, bool ajena)
{
    if (!teclas_.contains(tecla))
        teclas_ += tecla;
    // A foreign key leaves seguido_ as it is: by itself it does not start a run, so the next
    // accepted key clears its name.
    if (ajena)
        return;
    if (!faltan_.contains(tecla))
        faltan_ += tecla;
    seguido_ = true;
}

void TTeclasRechazadas::SeleccionCambiada()
{
    // A typed key moves the cursor as well; that movement must not end the run of keys it belongs
    // to.
    if (!tecleando_)
        seguido_ = false;
}

// After "x" is dropped, Aceptada marks the next key as typed on, and "x" stays named. If Movida
// came in between, that mark is missing and the change clears both lists.
void TTeclasRechazadas::TextoCambiado()
{
    if (!tecleando_) {
        teclas_.clear();
        faltan_.clear();
    } else {
        // Keys typed on: the keys only told have been told.
        QString faltan;
        for (const QChar c : teclas_)
            if (faltan_.contains(c))
                faltan += c;
        teclas_ = faltan;
    }
    // The mark covers a single change: a paste that follows without Aceptada counts as a
    // correction.
    tecleando_ = false;
}

void TTeclasRechazadas::Olvidar()
{
    teclas_.clear();
    faltan_.clear();
    seguido_ = false;
    tecleando_ = false;
}

QChar FiltrarTeclaEntera(const QString& texto, qsizetype posicion, QChar tecla, bool negativo)
{
    // Blanks pass at any position; whether they form proper groups is for NumeroDeCaja to judge on
    // the whole text.
    if (EsDigitoAscii(tecla) || tecla == QLatin1Char(' '))
        return tecla;
    if (negativo && tecla == QLatin1Char('-') && posicion == 0 && !texto.contains(QLatin1Char('-')))
        return tecla;
    return QChar();
}
