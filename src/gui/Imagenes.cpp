/*
 * Draws the program's small icons with QPainter and hands them out by index from lists of fixed
 * cell size. CrearListaImagenes pairs a list id with a cell size, a count and a drawing function,
 * and TImageList calls that function the first time an index is asked for, then answers from its
 * cache. The drawing functions share one pattern: Dibujar gives them a transparent canvas, and a
 * switch or a formula on the index picks the shapes. Flags differ in that they are rendered from
 * SVG files, with a drawn substitute. Imagenes() holds the one shared set of lists; since the
 * pictures are QPixmaps, the Qt GUI application must exist before the first one is requested.
 */
#include "Imagenes.h"

#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "platform/FileNames.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgRenderer>

#include <cmath>

// ---------------------------------------------------------------------------
// TImageList

TImageList::TImageList(int ancho, int alto, int cantidad, Dibujante dibujante)
    : ancho_(ancho), alto_(alto), cantidad_(cantidad), dibujante_(std::move(dibujante)),
      cache_(std::size_t(qMax(0, cantidad)))
{
}

// Const for callers, yet it fills cache_ on demand, so a picture costs its drawing time once and
// later calls only copy a QPixmap, which shares its pixels.
QPixmap TImageList::Imagen(int indice) const
{
    // This test must come before cache_ is indexed. With a negative count the cache has size 0,
    // and no index passes here either.
    if (indice < 0 || indice >= cantidad_)
        return QPixmap();
    // A reference, so the assignment below lands in the cache. The optional tells "not drawn yet"
    // from "drawn, but null": without a drawing function the null picture is stored too and the
    // slot counts as done.
    std::optional<QPixmap>& imagen = cache_[std::size_t(indice)];
    if (!imagen)
        imagen = dibujante_ ? dibujante_(indice, ancho_, alto_) : QPixmap();
    return *imagen;
}

// Goes through Imagen, so the first Draw of an index may also draw and cache its picture. An index
// out of range leaves the target untouched.
void TImageList::Draw(QPainter& pintor, int x, int y, int indice) const
{
    const QPixmap imagen = Imagen(indice);
    if (!imagen.isNull())
        pintor.drawPixmap(x, y, imagen);
}

namespace {

// ---------------------------------------------------------------------------
// Drawing helpers

// Runs a drawing on a transparent picture of that size.
template <typename F>
QPixmap Dibujar(int ancho, int alto, F&& dibujo)
{
    // Premultiplied alpha is the format QPainter blends into efficiently.
    QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without this fill, whatever a drawing does not cover
    // would show garbage.
    imagen.fill(Qt::transparent);
    {
        // The inner block ends the painter's life before the image is converted below, so painting
        // is finished by then.
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing);
        dibujo(pintor);
    }
    return QPixmap::fromImage(imagen);
}

// Gives a transparent picture of the full cell size, not a null one: isNull() is false and the
// size is still right for callers that lay out by it.
QPixmap Vacia(int ancho, int alto)
{
    return Dibujar(ancho, alto, [](QPainter&) {});
}

// Builds the outline from puntas * 2 corners, alternating between the full radius and 45% of it.
// With 5 points and radius 7, corner 0 is 7 from the centre and corner 1 is 3.15 from it, 36
// degrees further on.
void Estrella(QPainter& p, QPointF centro, double radio, const QColor& color, int puntas = 5)
{
    QPolygonF poligono;
    for (int i = 0; i < puntas * 2; ++i) {
        const double r = (i % 2 == 0) ? radio : radio * 0.45;
        // Starting at -90 degrees puts the first point at the top, because y grows downwards.
        const double angulo = -M_PI / 2 + i * M_PI / puntas;
        poligono << QPointF(centro.x() + r * std::cos(angulo), centro.y() + r * std::sin(angulo));
    }
    p.setPen(QPen(color.darker(150), 1));
    p.setBrush(color);
    p.drawPolygon(poligono);
}

// The pentagon's radius comes from the width alone, so the box should be square. A box 14 wide
// gives a radius of 3.08, with corners 72 degrees apart, the first at the top.
void Balon(QPainter& p, QRectF caja, const QColor& fondo = Qt::white)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fondo);
    p.drawEllipse(caja);
    // The pentagon in the middle.
    QPolygonF pentagono;
    const QPointF c = caja.center();
    const double r = caja.width() * 0.22;
    for (int i = 0; i < 5; ++i) {
        const double angulo = -M_PI / 2 + i * 2 * M_PI / 5;
        pentagono << QPointF(c.x() + r * std::cos(angulo), c.y() + r * std::sin(angulo));
    }
    p.setBrush(Qt::black);
    p.drawPolygon(pentagono);
}

// Every measure is a fraction of the box, so the cup scales with it: the bowl takes the top 62% of
// the height, the stem goes on to 82% and the foot to 98%.
void Copa(QPainter& p, QRectF caja, const QColor& color)
{
    p.setPen(QPen(color.darker(160), 1));
    p.setBrush(color);
    const double x = caja.x(), y = caja.y(), w = caja.width(), h = caja.height();
    QPainterPath taza;
    taza.moveTo(x + w * 0.2, y);
    taza.lineTo(x + w * 0.8, y);
    taza.quadTo(x + w * 0.8, y + h * 0.6, x + w * 0.5, y + h * 0.62);
    taza.quadTo(x + w * 0.2, y + h * 0.6, x + w * 0.2, y);
    p.drawPath(taza);
    p.drawRect(QRectF(x + w * 0.45, y + h * 0.62, w * 0.1, h * 0.2));
    p.drawRect(QRectF(x + w * 0.3, y + h * 0.82, w * 0.4, h * 0.16));
    p.setBrush(Qt::NoBrush);
    // The handles. drawArc counts in sixteenths of a degree, anticlockwise from three o'clock, so
    // 90 * 16 with a span of 180 * 16 is the left half of the ellipse, and 270 * 16 below is the
    // right half.
    p.drawArc(QRectF(x + w * 0.05, y + h * 0.05, w * 0.3, h * 0.35), 90 * 16, 180 * 16);
    p.drawArc(QRectF(x + w * 0.65, y + h * 0.05, w * 0.3, h * 0.35), 270 * 16, 180 * 16);
}

void Nube(QPainter& p, QRectF caja, const QColor& color)
{
    p.setPen(QPen(color.darker(140), 1));
    p.setBrush(color);
    QPainterPath nube;
    const double x = caja.x(), y = caja.y(), w = caja.width(), h = caja.height();
    nube.addEllipse(QRectF(x, y + h * 0.4, w * 0.45, h * 0.6));
    nube.addEllipse(QRectF(x + w * 0.25, y, w * 0.5, h * 0.8));
    nube.addEllipse(QRectF(x + w * 0.55, y + h * 0.3, w * 0.45, h * 0.7));
    // simplified() joins the three ellipses into one outline. Without it their inner edges would
    // be stroked, and the default odd-even fill would leave holes where two of them overlap.
    p.drawPath(nube.simplified());
}

// The rays run from 1.2 to 1.6 times the radius, so the drawing needs 1.6 * radio free around the
// centre: a radius of 4 reaches 6.4 pixels out.
void Sol(QPainter& p, QPointF centro, double radio)
{
    const QColor amarillo(255, 200, 0);
    p.setPen(QPen(amarillo.darker(120), 1.2));
    for (int i = 0; i < 8; ++i) {
        const double angulo = i * M_PI / 4;
        p.drawLine(QPointF(centro.x() + radio * 1.2 * std::cos(angulo), centro.y() + radio * 1.2 * std::sin(angulo)),
                   QPointF(centro.x() + radio * 1.6 * std::cos(angulo), centro.y() + radio * 1.6 * std::sin(angulo)));
    }
    p.setBrush(amarillo);
    p.drawEllipse(centro, radio, radio);
}

// A letter or number on a rounded square or a circle.
void Rotulo(QPainter& p, QRectF caja, const QString& texto, const QColor& fondo, bool circulo)
{
    p.setPen(QPen(fondo.darker(150), 1));
    p.setBrush(fondo);
    if (circulo)
        p.drawEllipse(caja);
    else
        p.drawRoundedRect(caja, 3, 3);
    // Sized in pixels so that the text follows the box and not the screen's resolution. A box 15
    // high gives int(10.5), a font of 10 pixels.
    QFont fuente = p.font();
    fuente.setPixelSize(int(caja.height() * 0.7));
    fuente.setBold(true);
    p.setFont(fuente);
    // The outline pen was a darker background colour; text is drawn with the pen, so it has to
    // change here.
    p.setPen(Qt::white);
    p.drawText(caja, Qt::AlignCenter, texto);
}

// Draws veces upward arrowheads, one below the other, and adds a shaft only when there is a single
// one.
void Flecha(QPainter& p, QRectF caja, const QColor& color, int veces)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Heads start one step apart but are 1.6 steps tall, so neighbours overlap and merge, having
    // no outline. In a box from y 1 to 15, one head has a step of 7 and spans 1 to 12.2; two have
    // a step of 4.67 and span 1 to 8.47 and 5.67 to 13.13.
    const double paso = caja.height() / (veces + 1);
    for (int i = 0; i < veces; ++i) {
        const double y = caja.y() + i * paso;
        p.drawPolygon(QPolygonF{QPointF(caja.center().x(), y), QPointF(caja.right(), y + paso * 1.6),
                                QPointF(caja.left(), y + paso * 1.6)});
    }
    // The shaft fills what the head leaves at the bottom: 14 - 11.2 = 2.8 pixels in a box 14 high.
    if (veces == 1)
        p.drawRect(QRectF(caja.center().x() - caja.width() * 0.15, caja.y() + paso * 1.6, caja.width() * 0.3,
                          caja.height() - paso * 1.6));
}

// ---------------------------------------------------------------------------
// Flags

// Flag file of each country id (the row of the country table); null for a
// row without a country or a country without a flag of its own.
const char* CodigoBandera(int fila)
{
    // The second value is the flag's file name without its extension. Rows may stand in any order,
    // since the lookup compares numbers one by one; a number with no row, such as 13, gives null.
    static const std::pair<int, const char*> kCodigos[] = {
        {1, "se"},     {2, "gb-eng"}, {3, "de"},      {4, "it"},     {5, "fr"},     {6, "mx"},     {7, "ar"},
        {8, "us"},     {9, "no"},     {10, "dk"},     {11, "fi"},    {12, "nl"},    {14, "ca"},    {15, "gb-sct"},
        {16, "ie"},    {17, "cl"},    {18, "co"},     {19, "uy"},    {20, "ve"},    {21, "pe"},    {22, "br"},
        {23, "pt"},    {24, "za"},    {25, "jp"},     {26, "pl"},    {27, "in"},    {28, "cn"},    {29, "kr"},
        {30, "th"},    {31, "tr"},    {32, "eg"},     {33, "at"},    {34, "ru"},    {35, "es"},    {36, "ro"},
        {37, "is"},    {38, "be"},    {39, "my"},     {40, "ch"},    {41, "sg"},    {42, "hr"},    {43, "rs"},
        {44, "hu"},    {45, "gr"},    {46, "cz"},     {47, "ee"},    {48, "lv"},    {49, "id"},    {50, "ph"},
        {51, "il"},    {52, "tw"},    {53, "hk"},     {55, "bg"},    {56, "gb-wls"}, {57, "si"},   {61, "lt"},
        {62, "ua"},    {63, "ba"},    {64, "pk"},     {65, "vn"},    {66, "sk"},    {67, "py"},    {68, "ec"},
        {69, "bo"},    {70, "ng"},    {71, "fo"},     {72, "ma"},    {75, "sa"},    {76, "tn"},    {77, "cr"},
        {78, "ae"},    {79, "lu"},    {80, "ir"},     {82, "cy"},    {83, "do"},    {86, "sn"},    {87, "by"},
        {88, "gb-nir"}, {89, "jm"},   {90, "ke"},     {91, "pa"},    {92, "mk"},    {93, "cu"},    {94, "al"},
        {95, "hn"},    {96, "sv"},    {97, "mt"},     {98, "kg"},    {99, "md"},    {100, "ge"},   {101, "ad"},
        {102, "gt"},   {103, "jo"},   {104, "am"},    {105, "tt"},   {121, "ni"},   {122, "kz"},   {123, "sr"},
        {125, "li"},   {126, "dz"},   {127, "mn"},    {128, "lb"},   {129, "bh"},   {130, "bb"},   {131, "cv"},
        {132, "ci"},   {133, "az"},   {134, "kw"},    {135, "iq"},   {136, "me"},   {137, "ao"},   {138, "bd"},
        {139, "ye"},   {140, "om"},   {142, "mz"},    {143, "bn"},   {144, "gh"},   {145, "kh"},   {147, "bj"},
        {148, "sy"},   {149, "qa"},   {150, "tz"},    {153, "ug"},   {154, "mv"},   {163, "uz"},   {165, "cm"},
        {166, "ps"},
    };
    for (const auto& [numero, codigo] : kCodigos)
        if (numero == fila)
            return codigo;
    return nullptr;
}

// The range test comes first, so the index is known to be a valid row before it is narrowed to
// quint16 and its name looked up.
QPixmap Bandera(int indice, int ancho, int alto)
{
    // Rows without a country have an empty picture.
    if (indice < 1 || indice > NumeroPaises || NombrePais(quint16(indice)).isEmpty())
        return Vacia(ancho, alto);
    const char* codigo = CodigoBandera(indice);
    QSvgRenderer svg;
    // The parts are joined with no separator, so the folder strings must bring their own.
    // CarpetaPrograma has to be set before a flag is first requested: TImageList keeps the result,
    // even the substitute drawn for a file that was not found.
    const QString archivo =
        codigo ? CarpetaPrograma + Ruta::Banderas + QString::fromLatin1(codigo) + QStringLiteral(".svg") : QString();
    if (!archivo.isEmpty() && QFileInfo(archivo).isFile())
        svg.load(archivo);
    return Dibujar(ancho, alto, [&](QPainter& p) {
        const QRectF caja(0, 0, ancho, alto);
        // False when the country has no code, when its file is missing, and when the file could
        // not be read as SVG. In these cases the drawn flag below takes over.
        if (svg.isValid()) {
            // Rendered to fill the whole cell, so flags of other proportions are stretched to one
            // common size.
            svg.render(&p, caja);
        } else {
            // A country without a flag file (Oceania): four white stars on blue.
            p.fillRect(caja, QColor(0, 40, 104));
            Estrella(p, QPointF(ancho * 0.3, alto * 0.35), 2.2, Qt::white);
            Estrella(p, QPointF(ancho * 0.55, alto * 0.25), 2.2, Qt::white);
            Estrella(p, QPointF(ancho * 0.7, alto * 0.6), 2.2, Qt::white);
            Estrella(p, QPointF(ancho * 0.45, alto * 0.75), 2.2, Qt::white);
        }
        // The frame must fall on whole pixels to stay sharp. An outline of one pixel reaches one
        // past the rectangle's width and height, hence the - 1: in a 20 by 12 cell, a 19 by 11
        // rectangle marks the outermost pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(0, 0, 0, 90));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, ancho - 1, alto - 1);
    });
}

// ---------------------------------------------------------------------------
// Specialities: 0 none, 1 technical, 2 quick, 3 powerful, 4 unpredictable,
// 5 head specialist, 6 resilient.

QPixmap Especialidad(int indice, int ancho, int alto)
{
    // Most shapes here use fixed coordinates made for a 16 by 16 cell. Changing the size in
    // CrearListaImagenes would not scale them.
    return Dibujar(ancho, alto, [&](QPainter& p) {
        const QRectF caja(1.5, 1.5, ancho - 3, alto - 3);
        switch (indice) {
        case 1: // a ball at the foot: rings of control
            p.setPen(QPen(QColor(30, 90, 200), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(caja);
            // Four pixels in from the ring on each side: in a 16 pixel cell the ring's box is 13
            // wide and the ball 5.
            Balon(p, caja.adjusted(4, 4, -4, -4));
            break;
        case 2: { // a lightning bolt
            p.setPen(QPen(QColor(180, 130, 0), 1));
            p.setBrush(QColor(255, 210, 0));
            p.drawPolygon(QPolygonF{QPointF(9, 1), QPointF(3, 9), QPointF(7.5, 9), QPointF(6, 15), QPointF(13, 6),
                                    QPointF(8.5, 6), QPointF(11, 1)});
            break;
        }
        case 3: // a dumbbell
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(170, 30, 30));
            p.drawRect(QRectF(2, 4, 3, 8));
            p.drawRect(QRectF(11, 4, 3, 8));
            p.drawRect(QRectF(5, 7, 6, 2));
            break;
        case 4: // a burst
            Estrella(p, caja.center(), 7, QColor(150, 60, 200), 8);
            break;
        case 5: // a head and a ball above it
            p.setPen(QPen(QColor(20, 110, 40), 1));
            p.setBrush(QColor(60, 170, 80));
            p.drawEllipse(QRectF(3, 7, 10, 8));
            Balon(p, QRectF(5, 0.5, 6, 6));
            break;
        case 6: { // a heart
            // Starts at the bottom tip, climbs the left lobe to (5, 3), dips to the notch at (8,
            // 6) and returns by the right lobe. The halves mirror each other about x = 8, so a
            // change to one needs the same change in the other.
            QPainterPath corazon;
            corazon.moveTo(8, 14);
            corazon.cubicTo(1, 9, 1, 3, 5, 3);
            corazon.cubicTo(7, 3, 8, 5, 8, 6);
            corazon.cubicTo(8, 5, 9, 3, 11, 3);
            corazon.cubicTo(15, 3, 15, 9, 8, 14);
            p.setPen(QPen(QColor(160, 20, 60), 1));
            p.setBrush(QColor(230, 50, 90));
            p.drawPath(corazon);
            break;
        }
        // Index 0 ends here, and its picture stays transparent.
        default:
            break;
        }
    });
}

// Injuries: 0 bruised (a plaster), 1 injured (a red cross).
QPixmap Lesion(int indice, int ancho, int alto)
{
    return Dibujar(ancho, alto, [&](QPainter& p) {
        if (indice == 0) {
            // Moves the origin to the cell's centre before rotating, so the plaster turns about
            // its own middle. That is why its coordinates below are centred on zero.
            p.translate(ancho / 2.0, alto / 2.0);
            p.rotate(-25);
            p.setPen(QPen(QColor(170, 120, 70), 1));
            p.setBrush(QColor(235, 190, 140));
            p.drawRoundedRect(QRectF(-10, -3.5, 20, 7), 3, 3);
            p.setBrush(QColor(250, 230, 200));
            p.drawRect(QRectF(-3, -3.5, 6, 7));
        } else {
            p.setPen(QPen(QColor(150, 0, 0), 1));
            p.setBrush(Qt::white);
            // A square of side alto - 1 centred in the wider cell: 23 by 16 gives a box at x 4, 15
            // wide, with its centre at 11.5. The half pixels place a one pixel outline on pixel
            // centres.
            const QRectF caja((ancho - alto) / 2.0 + 0.5, 0.5, alto - 1, alto - 1);
            p.drawRoundedRect(caja, 3, 3);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(210, 0, 0));
            const QPointF c = caja.center();
            // Two bars of 4 by 12 crossing at the centre form the cross.
            p.drawRect(QRectF(c.x() - 2, c.y() - 6, 4, 12));
            p.drawRect(QRectF(c.x() - 6, c.y() - 2, 12, 4));
        }
    });
}

// Cards: 0 one yellow, 1 two yellows, 2 red.
QPixmap Tarjeta(int indice, int ancho, int alto)
{
    return Dibujar(ancho, alto, [&](QPainter& p) {
        // Cards differ only in left edge and colour; the height follows the cell and the width is
        // fixed at 6.5.
        const auto carta = [&](double x, const QColor& color) {
            p.setPen(QPen(color.darker(150), 1));
            p.setBrush(color);
            p.drawRoundedRect(QRectF(x, 0.5, 6.5, alto - 1), 1, 1);
        };
        const QColor amarilla(250, 210, 0);
        if (indice == 0) {
            carta(4.5, amarilla);
        } else if (indice == 1) {
            // The first card ends at x 9 and the second starts at 7, so the second lies partly
            // over the first. Together they span 2.5 to 13.5, centred in a cell 16 wide.
            carta(2.5, amarilla);
            carta(7, amarilla);
        } else {
            carta(4.5, QColor(220, 0, 0));
        }
    });
}

// Match pictures: 0 league match and goal (a ball), 1 cup, 2 friendly,
// 3 a shirt, 4 gold cup, 5 international friendly, 6 missed chance, 7 and
// 8 the pitch across and upright.
QPixmap Partido(int indice, int ancho, int alto)
{
    return Dibujar(ancho, alto, [&](QPainter& p) {
        // The square icon area in the middle of a wide cell: 32 by 16 gives x 9 to 23 and y 1 to
        // 15, a side of 14.
        const QRectF icono((ancho - alto) / 2.0 + 1, 1, alto - 2, alto - 2);
        switch (indice) {
        case 0:
            Balon(p, icono);
            break;
        case 1:
            Copa(p, icono, QColor(190, 190, 200));
            break;
        case 2:
            Balon(p, icono, QColor(200, 235, 200));
            break;
        case 3: {
            p.setPen(QPen(QColor(20, 60, 140), 1));
            p.setBrush(QColor(50, 110, 220));
            // The outline is offset from the icon's corner but its measures are fixed, filling a
            // square of 14 exactly. Another cell height would leave it the same size.
            const double x = icono.x(), y = icono.y();
            p.drawPolygon(QPolygonF{QPointF(x + 4, y), QPointF(x + 10, y), QPointF(x + 14, y + 4),
                                    QPointF(x + 12, y + 6), QPointF(x + 11, y + 5), QPointF(x + 11, y + 14),
                                    QPointF(x + 3, y + 14), QPointF(x + 3, y + 5), QPointF(x + 2, y + 6),
                                    QPointF(x, y + 4)});
            break;
        }
        case 4:
            Copa(p, icono, QColor(240, 190, 30));
            break;
        case 5: {
            p.setPen(QPen(QColor(20, 80, 160), 1));
            p.setBrush(QColor(120, 180, 240));
            p.drawEllipse(icono);
            p.setBrush(Qt::NoBrush);
            // Cutting 30% from both sides leaves an ellipse 40% as wide, which reads as the
            // meridians of a globe; the line below is its equator.
            p.drawEllipse(icono.adjusted(icono.width() * 0.3, 0, -icono.width() * 0.3, 0));
            p.drawLine(QPointF(icono.left(), icono.center().y()), QPointF(icono.right(), icono.center().y()));
            break;
        }
        case 6: { // a ball beside the post
            p.setPen(QPen(Qt::darkGray, 1.5));
            // In a 32 by 16 cell the post stands at x 10, the bar runs from there to 18 at y 2,
            // and the ball covers x 17 to 24 and y 7 to 14.
            p.drawLine(QPointF(ancho / 2.0 - 6, alto - 1), QPointF(ancho / 2.0 - 6, 2));
            p.drawLine(QPointF(ancho / 2.0 - 6, 2), QPointF(ancho / 2.0 + 2, 2));
            Balon(p, QRectF(ancho / 2.0 + 1, alto / 2.0 - 1, 7, 7));
            break;
        }
        case 7:
        case 8: {
            // Lying down, the pitch follows the cell's width; upright, it is 10 wide and centred.
            // In a 32 by 16 cell that is 27 by 13 against 10 by 15.
            const QRectF campo = indice == 7 ? QRectF(2.5, 1.5, ancho - 5, alto - 3)
                                             : QRectF(ancho / 2.0 - 5, 0.5, 10, alto - 1);
            p.setPen(QPen(Qt::white, 1));
            p.setBrush(QColor(40, 150, 60));
            p.drawRect(campo);
            // The halfway line joins the two long sides, so it is vertical on the pitch lying down
            // and horizontal on the upright one.
            if (indice == 7)
                p.drawLine(QPointF(campo.center().x(), campo.top()), QPointF(campo.center().x(), campo.bottom()));
            else
                p.drawLine(QPointF(campo.left(), campo.center().y()), QPointF(campo.right(), campo.center().y()));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(campo.center(), 2.5, 2.5);
            break;
        }
        default:
            break;
        }
    });
}

// Weather by the game's id: 0 rain, 1 overcast, 2 partially cloudy, 3 sunny.
QPixmap Tiempo(int indice, int ancho, int alto)
{
    return Dibujar(ancho, alto, [&](QPainter& p) {
        switch (indice) {
        case 0:
            Nube(p, QRectF(2, 0.5, ancho - 4, alto * 0.6), QColor(150, 150, 160));
            p.setPen(QPen(QColor(30, 90, 220), 1.5));
            // The drops start at 70% of the height, just under the cloud, and lean two pixels to
            // the left. Their x positions are fixed for a cell 22 wide.
            for (double x : {6.0, 11.0, 16.0})
                p.drawLine(QPointF(x, alto * 0.7), QPointF(x - 2, alto - 1));
            break;
        case 1:
            Nube(p, QRectF(1, 2, ancho - 2, alto - 4), QColor(170, 170, 180));
            break;
        case 2:
            // The sun goes first so that the cloud covers part of it.
            Sol(p, QPointF(ancho * 0.35, alto * 0.4), 3.5);
            Nube(p, QRectF(ancho * 0.3, alto * 0.35, ancho * 0.68, alto * 0.6), QColor(235, 235, 240));
            break;
        case 3:
            Sol(p, QPointF(ancho / 2.0, alto / 2.0), 4);
            break;
        default:
            break;
        }
    });
}

// The user's marks: letters "A".."F" (1 to 6) and "A1".."Z1" (7 to 32).
QPixmap Letra(int indice, int ancho, int alto)
{
    // Index 0 stands for no mark and gets an empty picture, so a mark's value can serve directly
    // as its index.
    if (indice <= 0)
        return Vacia(ancho, alto);
    return Dibujar(ancho, alto, [&](QPainter& p) {
        const QRectF caja(0.5, 0.5, ancho - 1, alto - 1);
        // Both series show a single letter, and the colour tells them apart: 1 is a blue A and 6 a
        // blue F, while 7 is an orange A and 32 an orange Z.
        if (indice <= 6)
            Rotulo(p, caja, QString(QChar('A' + indice - 1)), QColor(40, 90, 190), false);
        else
            Rotulo(p, caja, QString(QChar('A' + indice - 7)), QColor(220, 120, 20), false);
    });
}

// The list made for this function has 10 cells, so the numbers run from 1 to 9 and one digit has
// to fit the circle; 0 is left empty.
QPixmap Numero(int indice, int ancho, int alto)
{
    if (indice <= 0)
        return Vacia(ancho, alto);
    return Dibujar(ancho, alto, [&](QPainter& p) {
        Rotulo(p, QRectF(0.5, 0.5, ancho - 1, alto - 1), QString::number(indice), QColor(30, 140, 70), true);
    });
}

// Faces 1 to 13, from a sad red one to a happy green one.
QPixmap Cara(int indice, int ancho, int alto)
{
    if (indice <= 0)
        return Vacia(ancho, alto);
    return Dibujar(ancho, alto, [&](QPainter& p) {
        // Maps faces 1 to 13 onto 0 to 1, which drives both colour and mouth. Face 7 gives 0.5: a
        // hue of 0.165, a yellow, and a straight mouth.
        const double t = (indice - 1) / 12.0;
        const QColor color = QColor::fromHsvF(float(t * 0.33), 0.75f, 0.95f);
        p.setPen(QPen(color.darker(170), 1));
        p.setBrush(color);
        p.drawEllipse(QRectF(0.5, 0.5, ancho - 1, alto - 1));
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(ancho * 0.35, alto * 0.38), 1.2, 1.4);
        p.drawEllipse(QPointF(ancho * 0.65, alto * 0.38), 1.2, 1.4);
        // The mouth bends from down (sad) to up (happy).
        const double curva = (t - 0.5) * 6;
        QPainterPath boca;
        boca.moveTo(ancho * 0.3, alto * 0.68);
        // curva runs from -3 to 3 and moves only the control point. As y grows downwards, a
        // positive value pulls the middle of the mouth down into a smile, by half of curva: 1.5
        // pixels for face 13.
        boca.quadTo(ancho * 0.5, alto * 0.68 + curva, ancho * 0.7, alto * 0.68);
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(boca);
    });
}

// Various: 0 the star of the stars column, 1 transfer listed, 2 the star
// of the youth grids, 3 to 9 the skill-limit situations (3 none, 4 limit,
// 5 near the limit, 6 can improve, 7 needs much, 8 test, 9 rejected),
// 10 mother club, 11 empty.
QPixmap Varios(int indice, int ancho, int alto)
{
    // As with the specialities, many of these shapes have fixed coordinates for a 16 by 16 cell.
    return Dibujar(ancho, alto, [&](QPainter& p) {
        const QRectF caja(1, 1, ancho - 2, alto - 2);
        switch (indice) {
        case 0:
            Estrella(p, caja.center(), 7, QColor(250, 200, 0));
            break;
        case 1: { // a price tag
            p.setPen(QPen(QColor(150, 70, 0), 1));
            p.setBrush(QColor(250, 150, 40));
            p.drawPolygon(QPolygonF{QPointF(1, 8), QPointF(6, 3), QPointF(15, 3), QPointF(15, 13), QPointF(6, 13)});
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(6, 8), 1.5, 1.5);
            break;
        }
        case 2:
            Estrella(p, caja.center(), 7, QColor(80, 160, 250));
            break;
        case 4: // the limit: a red bar
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(210, 30, 30));
            p.drawEllipse(caja);
            p.setBrush(Qt::white);
            // White over the red disc, so it must come second. In a 16 pixel cell it spans x 3.5
            // to 12.5 and y 6.5 to 9.5, centred on the disc.
            p.drawRect(QRectF(3.5, 6.5, ancho - 7, 3));
            break;
        case 5: // near the limit: an orange warning
            p.setPen(QPen(QColor(160, 90, 0), 1));
            p.setBrush(QColor(250, 160, 30));
            p.drawPolygon(QPolygonF{QPointF(8, 1), QPointF(15, 14.5), QPointF(1, 14.5)});
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(QPointF(8, 5.5), QPointF(8, 10));
            p.drawPoint(QPointF(8, 12.5));
            break;
        case 6: // can improve
            Flecha(p, caja, QColor(30, 160, 60), 1);
            break;
        case 7: // needs much
            Flecha(p, caja, QColor(30, 100, 210), 2);
            break;
        case 8: // test: a magnifier
            p.setPen(QPen(QColor(90, 90, 90), 2));
            p.setBrush(QColor(210, 235, 255));
            p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
            // The handle starts at the rim of the lens, whose centre is (6, 6) and radius 4.5, and
            // runs to the cell's corner.
            p.drawLine(QPointF(9, 9), QPointF(14.5, 14.5));
            break;
        case 9: // rejected
            p.setPen(QPen(QColor(200, 0, 0), 2.5));
            p.drawLine(QPointF(3, 3), QPointF(13, 13));
            p.drawLine(QPointF(13, 3), QPointF(3, 13));
            break;
        case 10: { // mother club: a house
            p.setPen(QPen(QColor(90, 50, 20), 1));
            p.setBrush(QColor(200, 60, 40));
            p.drawPolygon(QPolygonF{QPointF(8, 1), QPointF(15, 8), QPointF(1, 8)});
            p.setBrush(QColor(240, 220, 170));
            p.drawRect(QRectF(3, 8, 10, 7));
            p.setBrush(QColor(120, 70, 30));
            p.drawRect(QRectF(6.5, 10, 3, 5));
            break;
        }
        // Indices 3 and 11 have no case of their own and stay transparent.
        default:
            break;
        }
    });
}

} // namespace

// The numbers are cell width, cell height and count. The count must be one more than the highest
// index the drawing function handles: a new case there without a higher count here would be cut
// off by the range test in Imagen and come back null.
TImageList CrearListaImagenes(ListaImagenes lista)
{
    switch (lista) {
    case ListaImagenes::Paises:
        // Country ids index this list directly, so 168 cells cover ids 0 to 167. A higher id would
        // need a larger count as well as a row in CodigoBandera.
        return TImageList(20, 12, 168, Bandera);
    case ListaImagenes::Especialidades:
        return TImageList(16, 16, 7, Especialidad);
    case ListaImagenes::Lesiones:
        return TImageList(23, 16, 2, Lesion);
    case ListaImagenes::Tarjetas:
        return TImageList(16, 10, 3, Tarjeta);
    case ListaImagenes::Partido:
        return TImageList(32, 16, 9, Partido);
    case ListaImagenes::Weather:
        return TImageList(22, 16, 4, Tiempo);
    case ListaImagenes::Letras:
        // The empty cell 0 plus 32 letters; the numbers and faces below count their empty cell in
        // the same way.
        return TImageList(16, 16, 33, Letra);
    case ListaImagenes::Numeros:
        return TImageList(16, 16, 10, Numero);
    case ListaImagenes::Caras:
        return TImageList(16, 16, 14, Cara);
    case ListaImagenes::Varios:
        return TImageList(16, 16, 12, Varios);
    }
    // Reached only by a value outside the cases above. The list has no cells, so the missing
    // drawing function is not called and any index gives a null picture.
    return TImageList(16, 16, 0, nullptr);
}

// Cheap to build: this only sets up the lists, and no picture is drawn until one is requested.
TImagenes::TImagenes()
    : ImageListPaises(CrearListaImagenes(ListaImagenes::Paises)),
      ImageListEspecialidades(CrearListaImagenes(ListaImagenes::Especialidades)),
      ImageListLesiones(CrearListaImagenes(ListaImagenes::Lesiones)),
      ImageListTarjetas(CrearListaImagenes(ListaImagenes::Tarjetas)),
      ImageListPartido(CrearListaImagenes(ListaImagenes::Partido)),
      ImageListWeather(CrearListaImagenes(ListaImagenes::Weather)),
      ImageListIconosLetras(CrearListaImagenes(ListaImagenes::Letras)),
      ImageListIconosNumeros(CrearListaImagenes(ListaImagenes::Numeros)),
      ImageListIconosCaras(CrearListaImagenes(ListaImagenes::Caras)),
      ImageListVarios(CrearListaImagenes(ListaImagenes::Varios))
{
}

TImagenes& Imagenes()
{
    // Built on the first call and kept until the program ends, so callers share the same caches
    // and may hold on to the reference. Filling those caches takes no lock, so use them from the
    // GUI thread, where QPixmap belongs.
    static TImagenes imagenes;
    return imagenes;
}
