// Painting the Team tab's players grids: level cells coloured by their
// change marks and training estimates, money and personality tints, the
// selected row, and the icons of the Options form's picture lists drawn
// into the display columns. Painting never changes a cell: marks that the
// display columns show ("?" for an unknown injury or card count) are drawn,
// not written.

#include "UEquipo.h"

#include "foundation/UGlobal.h"
#include "platform/DecimalSeparator.h"
#include "gui/Controles.h"
#include "gui/GridView.h"
#include "gui/Imagenes.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr quint32 kSubida = 0xDDFFDD;
constexpr quint32 kBajada = 0xDDDDFF;
constexpr quint32 kAzul = 0xFFAA88;
constexpr quint32 kCielo = 0xF0CAA6;
constexpr quint32 kAzulPalido = 0xFFDDDD;
constexpr quint32 kEstimacion = 0xDBFF69;
constexpr quint32 kBlanco = 0xFFFFFF;
constexpr quint32 kDinero = 0xC0DCC0;
constexpr quint32 kCrema = 0xF0FBFF;
constexpr quint32 kAmarillo = 0x00FFFF;
constexpr quint32 kSeleccion = 0xBBEEFF;

// Where each rule applies in one grid layout (-1: nowhere).
struct Disposicion {
    int tsi;
    int salario;
    int compra;
    int caps1;
    int caps2;
    int liderazgo;
    int entrenador1;
    int entrenador2;
    int fidelidad;   // filled light blue
    int listado;     // transfer listed ("1")
    int especialidad; // source of the speciality icon
    int clubOrigen;  // display column of the home-grown mark
    int clubOrigenFuente;
};
constexpr Disposicion kJugadores{26, 27, 28, 31, 32, 37, 38, 39, -1, 40, 5, -1, -1};
constexpr Disposicion kHistorico{26, 27, 28, 31, 32, 37, 38, 39, 48, 40, 5, 50, 49};
constexpr Disposicion kGrupos{26, 27, 28, 31, 32, 37, 38, 39, 58, 40, 57, 60, 59};
constexpr Disposicion kVisible{29, 30, 31, -1, -1, 40, 41, 42, 26, 43, 5, 28, 27};

void Rellenar(QPainter& canvas, const QRect& rect, quint32 color, const QString& texto)
{
    canvas.fillRect(rect, ColorDesdeBGR(color));
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
}

// The colour of a level or amount cell by its change mark; 0 when the
// cell shows no change.
quint32 ColorCambio(const QString& texto)
{
    if (texto.contains(QLatin1Char('+')))
        return kSubida;
    if (texto.contains(QLatin1Char('-')))
        return kBajada;
    return 0;
}

int Entero(const QString& texto)
{
    return EnteroDeTexto(BorrarEspacios(texto), 0);
}

void PintarCelda(const TIxoStringGrid& grid, const Disposicion& d, bool grupos, QPainter& canvas, int col, int row,
                 const QRect& rect)
{
    const TImagenes* opciones = &Imagenes();
    if (row == 0) {
        // The stars' heading is its icon alone: the caption under it stays
        // in the cell for its tooltip, not drawn beneath the picture.
        if (col == 15 && opciones) {
            canvas.fillRect(rect, QApplication::palette().color(QPalette::Button));
            opciones->ImageListVarios.Draw(canvas, rect.left() + 4, rect.top() + (rect.height() - 16) / 2, 0);
        }
        return;
    }
    if (row > grid.RowCount() - 2)
        return;
    // The injury weeks without the blanks that would push them out of sight.
    const QString texto = col == ColJugadores::Lesion ? SemanasLesion(grid.Cells(col, row)) : grid.Cells(col, row);
    const auto celda = [&](int c) { return grid.Cells(c, row); };

    // Level colours, tints.
    if (col == ColJugadores::Lesion) {
        Rellenar(canvas, rect, kBlanco, texto);
    } else if (col == 16 || col == 17) {
        const quint32 cambio = ColorCambio(texto);
        Rellenar(canvas, rect, cambio ? cambio : kAzul, texto);
    } else if (col >= 18 && col <= 25) {
        quint32 color = ColorCambio(texto);
        if (!color)
            color = texto.contains(SeparadorDecimal()) ? kEstimacion : (col <= 21 ? kCielo : kAzulPalido);
        Rellenar(canvas, rect, color, texto);
    } else if (col == d.tsi || col == d.salario) {
        const quint32 cambio = ColorCambio(texto);
        Rellenar(canvas, rect, cambio ? cambio : kBlanco, texto);
    } else if (col == d.compra) {
        Rellenar(canvas, rect, kDinero, texto);
    } else if (col == d.caps1 || col == d.caps2 || col == d.liderazgo) {
        Rellenar(canvas, rect, kCrema, texto);
    } else if ((col == d.entrenador1 || col == d.entrenador2) && !celda(d.entrenador1).isEmpty()) {
        Rellenar(canvas, rect, kAmarillo, texto);
    } else if (col == d.fidelidad && !grupos && d.fidelidad == kVisible.fidelidad) {
        Rellenar(canvas, rect, kAzul, texto);
    }

    // The selected row; the loyalty of the group and history grids shows
    // on it too.
    if (row == grid.Row())
        Rellenar(canvas, rect, col <= 1 ? kBlanco : kSeleccion, texto);
    if (col == d.fidelidad && d.fidelidad != kVisible.fidelidad)
        Rellenar(canvas, rect, kAzul, texto);

    if (!opciones)
        return;
    // Icons over the fill.
    const int x = rect.left();
    const int y = rect.top();
    if (col == 3) {
        opciones->ImageListPaises.Draw(canvas, x + 3, y + 3, Entero(celda(2)));
    } else if (col == 6) {
        opciones->ImageListEspecialidades.Draw(canvas, x + 1, y, Entero(celda(d.especialidad)));
    } else if (col == 9) {
        const QString semana = celda(8);
        const int imagen = semana == QLatin1String("1") || semana == QLatin1String("11") ? 0
                           : semana == QLatin1String("2")                                ? 1
                           : semana == QLatin1String("3")                                ? 2
                           : semana == QLatin1String("12")                               ? 4
                           : semana == QLatin1String("13")                               ? 5
                                                                                         : -1;
        if (imagen >= 0)
            opciones->ImageListPartido.Draw(canvas, x, y, imagen);
    } else if (col == 10) {
        PintarIconoLesion(canvas, rect, celda(11));
    } else if (col == 13) {
        const QString tarjetas = BorrarEspacios(celda(12));
        if (tarjetas == QLatin1String("1") || tarjetas == QLatin1String("2") || tarjetas == QLatin1String("3"))
            opciones->ImageListTarjetas.Draw(canvas, x + 1, y + 3, Entero(tarjetas) - 1);
        else if (tarjetas.toUpper() == QLatin1String("NOTAVAILABLE"))
            canvas.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("?"));
        if (celda(d.listado) == QLatin1String("1"))
            opciones->ImageListVarios.Draw(canvas, x + 2, y, 1);
    } else if (col == d.clubOrigen) {
        if (celda(d.clubOrigenFuente).toLower() == QLatin1String("true"))
            opciones->ImageListVarios.Draw(canvas, x, y, 10);
    }
    if (!grupos)
        return;
    // The group grids' line-up mark and the user's icons.
    if (col == 49 && !celda(48).isEmpty()) {
        opciones->ImageListPartido.Draw(canvas, x, y, EnteroDeTexto(celda(48), 1) - 1);
    } else if (col == 51 || col == 53 || col == 55) {
        const QString marca = celda(col - 1);
        if (marca.isEmpty() || marca == QLatin1String("0"))
            return;
        const TImageList& lista = col == 51   ? opciones->ImageListIconosLetras
                                  : col == 53 ? opciones->ImageListIconosNumeros
                                              : opciones->ImageListIconosCaras;
        lista.Draw(canvas, x, y, Entero(marca));
    }
}

} // namespace

void PintarIconoLesion(QPainter& canvas, const QRect& rect, const QString& celda)
{
    const QString lesion = BorrarEspacios(celda);
    if (lesion == QLatin1String("0"))
        Imagenes().ImageListLesiones.Draw(canvas, rect.left(), rect.top(), 0);
    else if (lesion.isEmpty() || lesion.toUpper() == QLatin1String("NOTAVAILABLE"))
        canvas.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("?"));
    else if (lesion != QLatin1String("-1"))
        Imagenes().ImageListLesiones.Draw(canvas, rect.left(), rect.top(), 1);
}

void TFEquipo::IxoStringGridJugadoresDrawCell(TIxoStringGridView* vista, QPainter& canvas, int col, int row,
                                              const QRect& rect, QStyle::State)
{
    try {
        bool grupo = false;
        for (const TIxoStringGridView* g : {IxoStringGridJugador1, IxoStringGridJugador2, IxoStringGridJugador3,
                                            IxoStringGridJugador4})
            grupo = grupo || g == vista;
        const Disposicion& d = grupo ? kGrupos : vista == IxoStringGridJugadoresHistorico ? kHistorico : kJugadores;
        PintarCelda(vista->Grid(), d, grupo, canvas, col, row, rect);
    } catch (...) {
    }
}

void TFEquipo::IxoStringGridJugaVisibleDrawCell(QPainter& canvas, int col, int row, const QRect& rect,
                                                QStyle::State)
{
    try {
        PintarCelda(IxoStringGridJugaVisible->Grid(), kVisible, false, canvas, col, row, rect);
    } catch (...) {
    }
}
