#pragma once
// The Tools tab's calculators as plain functions: arena sizes, injury
// recovery, ages at a date, financial directors and the spokespersons'
// projection. The form (UHerramientas) shows what they return.

#include <QString>

#include <array>
#include <optional>
#include <vector>

// ---------------------------------------------------------------------------
// Arena

// Seats of an arena by type: terraces, basic, under the roof, VIP boxes.
struct TAsientos {
    qint64 Terraza = 0;
    qint64 Basico = 0;
    qint64 Techado = 0;
    qint64 Vip = 0;
    qint64 Total() const { return Terraza + Basico + Techado + Vip; }
    qint64& Tipo(int i);
    qint64 Tipo(int i) const;
};

// Shares in percent of terraces, basic, roof and VIP of the proposed arenas.
inline constexpr std::array<int, 4> kReparto{62, 25, 10, 3};
// Supporters times these give the three proposed capacities.
inline constexpr std::array<int, 3> kMultiplicadoresEstadio{10, 20, 30};

// Weekly upkeep in krona: 5, 7, 10 and 25 per seat.
qint64 MantenimientoEstadio(const TAsientos& asientos);
// The proposed arena for a capacity: each type's share of it, remainder
// dropped.
TAsientos EstadioPropuesto(qint64 capacidad);
// The desired arena: capacity x share / 100 per type, rounded. False when a
// share is no number (the seats before it are set).
bool EstadioDeseado(qint64 capacidad, const std::array<QString, 4>& porcentajes, TAsientos& asientos);

// ---------------------------------------------------------------------------
// Injury recovery

// Health updates still needed to train, to play and to be healthy, with two
// decimals, or "0" where the weeks left are below zero.
struct TCuracion {
    QString Entrenar;
    QString Jugar;
    QString Sano;
};
TCuracion CalcularCuracion(int doctores, int edad, int actualizacionesHechas, int doctoresHasta,
                           double semanasLesion);

// ---------------------------------------------------------------------------
// Ages

// The age at a date of a player of that age today: his birth date and the
// years and days (three digits) between it and the date, without sign.
// False when the date cannot be read.
bool EdadEnFecha(const QString& anos, const QString& dias, const QString& fecha, QString& nacimiento,
                 QString& anosEnFecha, QString& diasEnFecha);

// ---------------------------------------------------------------------------
// Best and worst of a list of differences

// The best index: the first strictly above the running best, which starts
// at the first entry with 0; the worst: the first strictly below the running
// worst, which starts at the first entry with 1,000,000,000.
void MejorYPeor(const std::vector<qint64>& diferencias, int& mejor, int& peor);

// ---------------------------------------------------------------------------
// Financial directors

struct TFilaEconomistas {
    QString Numero;     // the number of directors, right-aligned
    QString Efecto;     // weekly effect on the cash, user's currency
    QString Coste;      // their weekly wage, user's currency
    QString Diferencia; // effect - cost
};
// 0 to 10 directors for a positive cash, 0 to 4 otherwise (the cash text
// in the user's currency, blanks allowed; no number counts as 0).
std::vector<TFilaEconomistas> CalcularEconomistas(const QString& caja);
// Wage of a financial director and of a spokesperson, krona per week.
inline constexpr qint64 kSueldoEmpleado = 18000;

// ---------------------------------------------------------------------------
// Spokespersons

struct TProyeccionPortavoces {
    // [week 0-15][spokespersons 0-10]: the sponsors' income of the week.
    std::array<std::array<QString, 11>, 16> Semanas;
    std::array<QString, 11> Ingresos;
    std::array<QString, 11> Costes;
    std::array<QString, 11> Diferencias;
    int Mejor = 0;
    int Peor = 0;
};
// Sixteen weeks of sponsors' income for 0 to 10 spokespersons: the league
// level index (0 for I), the fan club at the season's start and its change
// every week (no lower limit).
TProyeccionPortavoces ProyectarPortavoces(int nivel, qint64 socios, qint64 cambioSemanal);

// ---------------------------------------------------------------------------
// Number boxes

// What a number box of the calculators takes: digits, with blanks around
// them and, inside, only before groups of three as the program writes
// thousands ("1 000 000", "1234 567 890"), or the locale's thousands
// separator in their place ("1,500" where the locale writes it so) in a box
// that takes thousands (CajaAdmiteMiles); a minus sign first when
// `negativo`; one decimal separator (the system's, also typed last) when
// `decimal`; when `maximo` is not negative, no more than it and no more
// digits than it has (three at least: days are written with three).
struct TReglaNumero {
    int maximo = -1;
    bool decimal = false;
    bool negativo = false;
};
// Whether a box of that rule takes thousands: one with no maximum, or a
// maximum of 1000 or more.
bool CajaAdmiteMiles(const TReglaNumero& regla);
// Whether a box's text is a number its rule takes; an empty (or blank)
// text is none and is taken: the pages themselves say what nothing gives.
bool NumeroDeCaja(const QString& texto, const TReglaNumero& regla);
// The number a box's text holds as the calculators read it: a minus sign,
// the digits and, for decimals, the system's decimal separator and the
// decimals ("-1500", "2.5", "0.5" for ".5"); empty when the text is no
// number its rule takes, or nothing.
QString NumeroLeidoDeCaja(const QString& texto, const TReglaNumero& regla);
// What a number box says it takes, in the program's language: "Digits
// only", "Digits only, up to 99", a minus sign allowed in front where the
// rule takes one, one decimal separator where it takes decimals. With
// `rechazadas`, the keys the box dropped: it names them first ("'$' was not
// taken: digits only, up to 99"), so the user knows they are not in the box.
QString TextoAvisoNumero(const TReglaNumero& regla, const QString& rechazadas = QString());

// The separator keys of every number box ('.', ',', the locale's thousands
// and decimal separators), judged by the box's rule before its own filter:
// the decimal separator of a box of decimals is left to that filter (no
// value), and so is the other of '.' and ',' in a box of decimals that
// takes no thousands, given back as the decimal separator the key stands
// for, while the text holds no decimal separator (a second one is dropped,
// typed either way); the thousands separator is taken by a box that takes thousands,
// right after a digit and while the thousands it starts fit the maximum;
// any other separator is dropped (a null character). `texto` is the text
// the key joins (without the selection it replaces), `posicion` where it
// goes in. Keys that are no separator have no value: the box's filter
// judges them.
std::optional<QChar> FiltrarSeparadorCaja(const QString& texto, qsizetype posicion, QChar tecla,
                                          const TReglaNumero& regla);
// The text a key joins as a box's own filter reads it: its digits without
// the blanks and thousands separators between them; `posicion` moves with
// what is left out before it.
QString CifrasTecleadas(const QString& texto, qsizetype& posicion);
// Whether a key a box dropped could be no part of the number: a key that is
// no digit, sign, blank or separator, dropped before any digit (the "$" of
// "$10"), or a second minus. Such a key is named until the box next changes;
// any other dropped key leaves the box short of it (TTeclasRechazadas).
bool TeclaAjenaAlNumero(const QString& texto, qsizetype posicion, QChar tecla);

// The keys a number box dropped that it still names. Keys typed on right
// after a dropped one leave the box short of it; anything else that changes
// the box (a key typed after the cursor was moved by a key or a click, or over
// a selection, a key that rubs out, a paste, the program filling it) is the
// user's correction, after which the box names none. A key that could be no
// part of the number (TeclaAjenaAlNumero) is named until the box next
// changes, and never lacked. While a box names a key, nothing is made of
// it: what it holds is not all that was typed.
class TTeclasRechazadas {
public:
    // A key event begins (pressed or released).
    void Tecla() { tecleando_ = false; }
    // The filter dropped this key; `ajena`: a key that could be no part of
    // the number.
    void Rechazada(QChar tecla, bool ajena = false);
    // The filter let a typed key through; the box changes next.
    void Aceptada() { tecleando_ = seguido_; }
    // The cursor or the selection moved, by a key or a click, or a key that
    // rubs out or pastes: the next key typed starts a correction.
    void Movida() { seguido_ = false; }
    // The selection changed: by the user unless a key is being typed.
    void SeleccionCambiada();
    // The box's text changed.
    void TextoCambiado();
    // The program filled the box.
    void Olvidar();
    // The dropped keys to name, each once, in the order typed: those the box
    // lacks and those told since it last changed; empty when there are none.
    const QString& Teclas() const { return teclas_; }

private:
    QString teclas_;
    QString faltan_;         // the keys of teclas_ the box lacks
    bool tecleando_ = false; // a key the filter let through is being added
    bool seguido_ = false;   // keys typed on from a dropped one, nothing else between
};

// The key filter of a box of whole numbers of any size: digits and blanks
// (between thousands) pass, and a minus sign at the start of a text without
// one when `negativo`; `texto` is the text the key joins (without the
// selection it replaces) and `posicion` where it goes in. A null character:
// the key is dropped.
QChar FiltrarTeclaEntera(const QString& texto, qsizetype posicion, QChar tecla, bool negativo);

// ---------------------------------------------------------------------------
// Texts and tables

class TIxoStringGrid;
// The first row from 1 on whose cell in that column equals the text; -1
// when none does.
int FilaConTexto(const TIxoStringGrid& tabla, int columna, const QString& texto);

// A whole number read from a text with its blanks removed; 0 when it is
// none.
qint64 EnteroSinEspacios(const QString& texto);
