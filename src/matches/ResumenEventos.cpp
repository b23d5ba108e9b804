// The events summary of many stored matches.

#include "matches/ResumenEventos.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"

#include <QFileInfo>
#include <QStringList>

#include <vector>

namespace {

// Columns of a match list read here.
constexpr int kColPartido = 1;
constexpr int kColFecha = 4;
constexpr int kColTipo = 7;

// The character of a class text at a position counted from 1; a null
// character past its end.
QChar En(const QString& clase, int posicion)
{
    return posicion >= 1 && posicion <= clase.size() ? clase.at(posicion - 1) : QChar();
}

bool Pasa(const TFiltroResumenEventos& filtro, const QString& tipo)
{
    switch (GrupoEstricto(tipo)) {
    case GrupoPartido::Liga:
        return filtro.Liga;
    case GrupoPartido::Copa:
        return filtro.Copa;
    case GrupoPartido::Amistoso:
        return filtro.Amistosos;
    case GrupoPartido::Ninguno:
        break;
    }
    return false;
}

// The special event's row for the number at positions 8 and 9; -1 for a
// number without a row of its own.
int FilaEspecial(const QString& clase)
{
    const QChar uno = En(clase, 8);
    switch (uno.unicode()) {
    case '2':
        return OcEspecialCorner;
    case '4':
        return OcEspecialExperiencia;
    case '5':
        return OcEspecialRapido;
    case '6':
        return OcEspecialImprevisible;
    case '7':
        return OcEspecialExtremo;
    case '8':
        return OcEspecialTecnico;
    case '9':
        return OcEspecialTiroLejano;
    default:
        break;
    }
    if (uno == QLatin1Char('1')) {
        const QChar dos = En(clase, 9);
        if (dos == QLatin1Char('0'))
            return OcEspecialDefensaCansado;
        if (dos == QLatin1Char('1'))
            return OcEspecialOtro;
    }
    return -1;
}

// One chance (group 0) on a panel.
void ContarOcasion(TPanelEventos& panel, const QString& clase)
{
    const QChar resultado = En(clase, 4);
    const bool gol = resultado == QLatin1Char('0');
    auto sumar = [&](int fila) {
        TCuentaOcasiones& cuenta = panel.Ocasiones[size_t(fila)];
        ++cuenta.Ocasiones;
        if (gol)
            ++cuenta.Goles;
    };
    // Only a goal or a miss counts in the total; every chance in its kind.
    if (resultado == QLatin1Char('0') || resultado == QLatin1Char('1'))
        sumar(OcTotal);
    const QChar ruta = En(clase, 9);
    switch (En(clase, 6).unicode()) {
    case '0':
        sumar(OcNormal);
        if (ruta >= QLatin1Char('0') && ruta <= QLatin1Char('5'))
            sumar(OcNormalCentro + (ruta.unicode() - '0'));
        break;
    case '1':
        sumar(OcEspecial);
        if (const int fila = FilaEspecial(clase); fila >= 0)
            sumar(fila);
        break;
    case '2':
        sumar(OcContra);
        if (ruta >= QLatin1Char('0') && ruta <= QLatin1Char('2'))
            sumar(OcContraCentro + (ruta.unicode() - '0'));
        else if (ruta == QLatin1Char('4'))
            sumar(OcContraFalta);
        break;
    default:
        break;
    }
}

// An injury or a card on a panel, by its class code.
void ContarCaso(TPanelEventos& panel, ClaseResumenEventos clase, const QString& codigo)
{
    static const char* const kLesiones[] = {"20", "21"};
    static const char* const kTarjetas[] = {"30", "31", "32"};
    if (clase == ClaseResumenEventos::Lesiones) {
        for (size_t i = 0; i < std::size(kLesiones); ++i)
            if (codigo == QLatin1String(kLesiones[i]))
                ++panel.Casos[i];
    } else {
        for (size_t i = 0; i < std::size(kTarjetas); ++i)
            if (codigo == QLatin1String(kTarjetas[i]))
                ++panel.Casos[i];
    }
}

QChar GrupoDeClase(ClaseResumenEventos clase)
{
    switch (clase) {
    case ClaseResumenEventos::Ocasiones:
        return QLatin1Char('0');
    case ClaseResumenEventos::Lesiones:
        return QLatin1Char('2');
    case ClaseResumenEventos::Tarjetas:
        return QLatin1Char('3');
    }
    return QChar();
}

} // namespace

TResumenEventos CalcularResumenEventos(const QString& idEquipo, const TIxoStringGrid& lista,
                                       const TFiltroResumenEventos& filtro, ClaseResumenEventos clase,
                                       const TIndiceClases& indice)
{
    TResumenEventos resumen;
    if (idEquipo.isEmpty() || !(filtro.Liga || filtro.Copa || filtro.Amistosos) || filtro.Fechas.Invalido)
        return resumen;
    resumen.Sumado = true;

    // The kept rows of the newest matches, then one parse of each document
    // that is not held yet.
    const int filas = PartidosDelFiltro(filtro.Filtro, lista.RowCount() - 2);
    std::vector<QString> partidos;
    QStringList rutas;
    for (int fila = 1; fila <= filas; ++fila) {
        const QString& partido = lista.Cells(kColPartido, fila);
        if (!EsIdNumerico(partido) || !Pasa(filtro, lista.Cells(kColTipo, fila))
            || !filtro.Fechas.Pasa(lista.Cells(kColFecha, fila)))
            continue;
        partidos.push_back(partido);
        const QString vivo = RutaPartidoGuardado::Vivo(idEquipo, partido);
        rutas << (QFileInfo::exists(vivo) ? vivo : RutaPartidoGuardado::Detalles(idEquipo, partido));
    }
    TPartidosGuardados& almacen = TPartidosGuardados::Instancia();
    almacen.Precargar(rutas);

    const QChar grupoElegido = GrupoDeClase(clase);
    for (const QString& partido : partidos) {
        // The minute-by-minute report, else the details; a report that no
        // longer parses leaves the details to tell the events.
        PEventos eventos = almacen.Vivo(idEquipo, partido);
        if (!eventos || eventos->Ilegible)
            if (const PDetalles detalles = almacen.Detalles(idEquipo, partido))
                eventos = PEventos(detalles, &detalles->Eventos);
        if (!eventos || eventos->Ilegible)
            continue;
        ++resumen.Partidos;
        // The last child of a list closes the match and is not read; a list
        // of one or two children holds no event.
        const std::vector<TEventoGuardado>& sucesos = eventos->Eventos;
        if (sucesos.size() <= 2)
            continue;
        for (size_t i = 0; i + 1 < sucesos.size(); ++i) {
            const TEventoGuardado& evento = sucesos[i];
            const QString claseTexto = indice.Clase(evento.Tipo());
            const QChar grupo = En(claseTexto, 2);
            if (grupo != grupoElegido || !grupo.isDigit())
                continue;
            TPanelEventos& panel = evento.SujetoEquipo == idEquipo ? resumen.Equipo : resumen.Rivales;
            if (clase == ClaseResumenEventos::Ocasiones)
                ContarOcasion(panel, claseTexto);
            else
                ContarCaso(panel, clase, QString(grupo) + En(claseTexto, 4));
        }
    }
    return resumen;
}

QString TextoOcasiones(const TCuentaOcasiones& cuenta, bool total)
{
    if (!total && cuenta.Ocasiones == 0 && cuenta.Goles == 0)
        return QString();
    return QString::number(cuenta.Ocasiones) + QStringLiteral(" (") + QString::number(cuenta.Goles)
           + QLatin1Char(')');
}

QString TextoCasos(int cuenta)
{
    return cuenta == 0 ? QString() : QString::number(cuenta);
}

TCuentaOcasiones CuentaDeTexto(const QString& caption)
{
    // A count padded with leading blanks counts as that count.
    const QString texto = caption.trimmed();
    TCuentaOcasiones cuenta;
    const qsizetype blanco = texto.indexOf(QLatin1Char(' '));
    if (!TextoAEntero(blanco < 0 ? texto : texto.left(blanco), cuenta.Ocasiones))
        cuenta.Ocasiones = 0;
    const qsizetype abre = texto.indexOf(QLatin1Char('('));
    const qsizetype cierra = texto.indexOf(QLatin1Char(')'));
    if (abre < 0 || cierra <= abre || !TextoAEntero(texto.mid(abre + 1, cierra - abre - 1), cuenta.Goles))
        cuenta.Goles = 0;
    return cuenta;
}

QString TextoTasa(int parte, int total)
{
    if (total == 0)
        return QString();
    return FormatoFijo(double(parte) * 100.0 / double(total), 1, 12) + QLatin1Char('%');
}
