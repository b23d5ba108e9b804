#pragma once
// The picture lists every tab draws in grid cells: flags, specialities,
// injuries, cards, match icons, weather, letters, numbers, faces and the
// mixed icons. The game's own artwork is not ours: the country flags come
// from the SVG files in the program folder's images/flags/ (named by ISO
// code), every other picture is a small icon drawn here.

#include <QPixmap>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// A list of pictures of one size, addressed by number. Pictures are drawn
// on first use and kept; a number outside the list gives an empty picture
// and draws nothing.
class TImageList {
public:
    using Dibujante = std::function<QPixmap(int indice, int ancho, int alto)>;

    TImageList(int ancho, int alto, int cantidad, Dibujante dibujante);

    int Count() const { return cantidad_; }
    int Width() const { return ancho_; }
    int Height() const { return alto_; }

    // The picture of that number (a null pixmap outside the list).
    QPixmap Imagen(int indice) const;
    // Draws the picture with its top-left corner at (x, y).
    void Draw(QPainter& pintor, int x, int y, int indice) const;

private:
    int ancho_;
    int alto_;
    int cantidad_;
    Dibujante dibujante_;
    // Pictures drawn so far (no pixmap exists before it is asked for).
    mutable std::vector<std::optional<QPixmap>> cache_;
};

// The pictures of each list.
enum class ListaImagenes { Paises, Especialidades, Lesiones, Tarjetas, Partido, Weather, Letras, Numeros, Caras, Varios };
TImageList CrearListaImagenes(ListaImagenes lista);

// The program's picture lists, one of each for the whole run.
struct TImagenes {
    TImagenes();

    TImageList ImageListPaises;         // flags by country id, 20 x 12
    TImageList ImageListEspecialidades; // by speciality code, 0 none
    TImageList ImageListLesiones;       // 0 bruised, 1 injured
    TImageList ImageListTarjetas;       // one, two, three cards
    TImageList ImageListPartido;        // match kinds, goal, chance, pitch
    TImageList ImageListWeather;        // by the game's weather id
    TImageList ImageListIconosLetras;   // "0", "A".."F", "A1".."Z1"
    TImageList ImageListIconosNumeros;  // "0".."9"
    TImageList ImageListIconosCaras;    // "0".."13"
    TImageList ImageListVarios;         // stars, transfer mark, limits, mother club
};

// The lists (made on first use; each picture is drawn when first asked for).
TImagenes& Imagenes();
