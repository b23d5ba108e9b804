// The game calendar: seasons of 16 weeks of 7 days counted from the start
// date of each country's season 1, season-week texts and their stepping,
// date texts, week-day names and ages in game years of 112 days.

#include "UGlobal.h"
#include "UPaises.h"

#include "platform/Clock.h"
#include "foundation/IxoStringGrid.h"
#include "platform/Errors.h"
#include "platform/Messages.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <vector>

namespace {

constexpr int kDiasTemporada = DiasTemporada;
constexpr int kDiasSemana = 7;
constexpr int kSemanasTemporada = 16;

// Year, month and day read by position (characters 1-4, 6-7 and 9-10);
// false unless they form a date of the years 1 to 9999.
bool FechaPorPosicion(const QString& texto, QDate& fecha)
{
    int ano = 0, mes = 0, dia = 0;
    if (!TextoAEntero(texto.mid(0, 4), ano) || !TextoAEntero(texto.mid(5, 2), mes) || !TextoAEntero(texto.mid(8, 2), dia))
        return false;
    if (ano < 1 || ano > 9999 || !QDate::isValid(ano, mes, dia))
        return false;
    fecha = QDate(ano, mes, dia);
    return true;
}

// "yyyy-mm-dd", the year written in full.
QString TextoFecha(const QDate& fecha)
{
    return QString::number(fecha.year()) + QLatin1Char('-') + QStringLiteral("%1").arg(fecha.month(), 2, 10, QLatin1Char('0'))
           + QLatin1Char('-') + QStringLiteral("%1").arg(fecha.day(), 2, 10, QLatin1Char('0'));
}

// Date text of a date, or the given failure text for a date out of range.
QString TextoFechaOFallo(const QDate& fecha, const QString& fallo)
{
    if (!fecha.isValid() || fecha.year() < 1 || fecha.year() > 9999)
        return fallo;
    return TextoFecha(fecha);
}

// A number's text with one leading "0" when it has a single character.
QString DosCifras(int n)
{
    const QString texto = QString::number(n);
    return texto.size() == 1 ? QLatin1Char('0') + texto : texto;
}

// Season and week of a season-week text as unsigned 8-bit numbers, the way
// the stepping operations hold them.
void LeerParaPaso(const QString& temporadaSemana, quint8& temporada, quint8& semana)
{
    int t = 0, s = 0;
    if (!PartirTemporadaSemana(temporadaSemana, t, s))
        throw EConvertError(QStringLiteral("'%1' is not a valid season-week").arg(temporadaSemana));
    temporada = quint8(t);
    semana = quint8(s);
}

} // namespace

QDate LeerFecha(const QString& texto)
{
    QDate fecha;
    if (!FechaPorPosicion(texto, fecha))
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(texto));
    return fecha;
}

QString TemporadaSemanaHattrick(const QString& pais, const QString& fecha)
{
    const QDate inicio = LeerFecha(FechaInicioPais(pais));
    const qint64 dias = inicio.daysTo(LeerFecha(fecha));
    // Division and remainder truncate toward zero, so the days before the
    // start give week 0 and below of season 1, then season 0.
    const qint64 temporada = dias / kDiasTemporada + 1;
    const qint64 semana = (dias % kDiasTemporada) / kDiasSemana + 1;
    return TextoTemporadaSemana(int(temporada), int(semana));
}

bool PartirTemporadaSemana(const QString& temporadaSemana, int& temporada, int& semana)
{
    // The separating dash is searched from the second character on, so a
    // minus sign in front belongs to the season. The week is read from the
    // two characters after the dash; whatever follows them is ignored.
    const qsizetype guion = temporadaSemana.indexOf(QLatin1Char('-'), 1);
    if (guion < 0)
        return false;
    int t = 0, s = 0;
    if (!TextoAEntero(temporadaSemana.left(guion), t) || !TextoAEntero(temporadaSemana.mid(guion + 1, 2), s))
        return false;
    temporada = t;
    semana = s;
    return true;
}

QString TextoTemporadaSemana(int temporada, int semana)
{
    return DosCifras(temporada) + QLatin1Char('-') + DosCifras(semana);
}

int CompararTemporadaSemana(const QString& a, const QString& b)
{
    int ta = 0, sa = 0, tb = 0, sb = 0;
    const bool validaA = PartirTemporadaSemana(a, ta, sa);
    const bool validaB = PartirTemporadaSemana(b, tb, sb);
    if (validaA && validaB) {
        if (ta != tb)
            return ta < tb ? -1 : 1;
        return sa < sb ? -1 : (sa > sb ? 1 : 0);
    }
    if (validaA != validaB)
        return validaA ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void OrdenarFilasPorSemana(TIxoStringGrid& grid, int columna, bool ascendente)
{
    const int desde = grid.FixedRows();
    if (grid.RowCount() - desde < 2)
        return;
    std::vector<std::vector<QString>> filas;
    filas.reserve(size_t(grid.RowCount() - desde));
    for (int r = desde; r < grid.RowCount(); ++r)
        filas.push_back(grid.Rows(r));
    const size_t c = size_t(columna);
    std::stable_sort(filas.begin(), filas.end(), [&](const auto& a, const auto& b) {
        if (a[c].isEmpty() || b[c].isEmpty())
            return !a[c].isEmpty() && b[c].isEmpty();
        const int orden = CompararTemporadaSemana(a[c], b[c]);
        return ascendente ? orden < 0 : orden > 0;
    });
    for (int r = desde; r < grid.RowCount(); ++r)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, r, filas[size_t(r - desde)][size_t(col)]);
}

QString SemanaAnterior(const QString& temporadaSemana)
{
    quint8 temporada = 0, semana = 0;
    LeerParaPaso(temporadaSemana, temporada, semana);
    // 8-bit arithmetic: season 0 and week 0 step back to 255.
    if (semana == 1) {
        semana = kSemanasTemporada;
        --temporada;
    } else {
        --semana;
    }
    return TextoTemporadaSemana(temporada, semana);
}

QString SemanaSiguiente(const QString& temporadaSemana)
{
    quint8 temporada = 0, semana = 0;
    LeerParaPaso(temporadaSemana, temporada, semana);
    if (semana == kSemanasTemporada) {
        semana = 1;
        ++temporada;
    } else {
        ++semana;
    }
    return TextoTemporadaSemana(temporada, semana);
}

QString SemanaMenosX(const QString& temporadaSemana, quint16 n)
{
    QString resultado = temporadaSemana;
    try {
        for (quint16 i = 0; i < n; ++i)
            resultado = SemanaAnterior(resultado);
    } catch (const Exception&) {
        // The stepping stops at the first text that is no season-week.
    }
    return resultado;
}

QString NormalDateHattrick(const QDateTime& momento)
{
    try {
        if (!momento.isValid() || !momento.date().isValid())
            throw EConvertError(QStringLiteral("Invalid date value"));
        QString texto = TextoFecha(momento.date());
        const QTime hora = momento.time();
        if (hora.isValid() && hora != QTime(0, 0))
            texto += QLatin1Char(' ') + hora.toString(QStringLiteral("hh:mm"));
        return texto;
    } catch (const Exception& e) {
        MostrarError(QStringLiteral("Error. NormalDateHattrick. ") + e.Message());
        return QString();
    }
}

QString NormalizarFecha(const QString& texto)
{
    if (texto.size() < 3)
        return texto;
    const QChar separador = texto.at(2);
    if (separador != QLatin1Char('-') && separador != QLatin1Char('.') && separador != QLatin1Char('/'))
        return texto;
    // Day first: dd?mm?yyyy, then an optional time kept as it stands.
    return texto.mid(6, 4) + QLatin1Char('-') + texto.mid(3, 2) + QLatin1Char('-') + texto.mid(0, 2) + texto.mid(10, 6);
}

QString CompletarTemporadaSemana(const QString& texto)
{
    QString resultado = texto;
    if (resultado.indexOf(QLatin1Char('-')) == 1)
        resultado.prepend(QLatin1Char('0'));
    const qsizetype guion = resultado.indexOf(QLatin1Char('-'));
    // A one-character week after a season of two characters, or of three
    // from season 100 on.
    if ((guion == 2 && resultado.size() == 4) || (guion == 3 && resultado.size() == 5))
        resultado.insert(guion + 1, QLatin1Char('0'));
    return resultado;
}

bool EsFechaValida(const QString& texto)
{
    QDate fecha;
    return texto.size() == 10 && texto.at(4) == QLatin1Char('-') && texto.at(7) == QLatin1Char('-')
           && FechaPorPosicion(texto, fecha);
}

QString NombreDiaSemana(const QString& codigo)
{
    static const char* const kClaves[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < 7; ++i)
        if (codigo == DosCifras(i + 1))
            return TextoIdioma(QStringLiteral("General"), QLatin1String(kClaves[i]));
    return QString();
}

QString DiaSemanaFecha(const QString& fecha)
{
    QDate dia;
    if (!FechaPorPosicion(fecha, dia))
        return QString();
    return NombreDiaSemana(DosCifras(dia.dayOfWeek()));
}

QString EdadDesdeFecha(const QString& fechaNacimiento)
{
    QDate nacimiento;
    if (!FechaPorPosicion(fechaNacimiento, nacimiento))
        return QStringLiteral("0");
    const qint64 dias = qAbs(nacimiento.daysTo(Hoy()));
    return QString::number(dias / kDiasTemporada) + QLatin1Char(';')
           + QStringLiteral("%1").arg(dias % kDiasTemporada, 3, 10, QLatin1Char('0'));
}

QString FechaDesdeEdad(const QString& anos, const QString& dias)
{
    const qint64 total = qint64(EnteroDeTexto(anos, 0)) * kDiasTemporada + EnteroDeTexto(dias, 0);
    return TextoFechaOFallo(Hoy().addDays(-total), QStringLiteral("0"));
}

QString ProximoCumpleanos(const QString& fecha, const QString& dias)
{
    QDate desde;
    if (!FechaPorPosicion(fecha, desde))
        return QString();
    return TextoFechaOFallo(desde.addDays(kDiasTemporada - qint64(EnteroDeTexto(dias, 0))), QString());
}
