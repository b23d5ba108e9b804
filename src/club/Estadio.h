#pragma once
// The club's arena as the Arena tab keeps it: the arena document's seats,
// the row of a home match in the attendance tables (data/Arena1.dat for
// competition matches, data/Arena2.dat for the others) and the attendance
// by weather. Amounts are summed in 64 bits.

#include "foundation/IxoStringGrid.h"

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <vector>

class XmlNode;

// Columns of the attendance tables (heading row 0).
namespace ColEstadio {
inline constexpr int Semana = 0;
inline constexpr int Fecha = 1;
inline constexpr int Tipo = 2;
inline constexpr int Equipos = 3;
inline constexpr int Resultado = 4;
inline constexpr int Clima = 5;
inline constexpr int IconoClima = 6;
inline constexpr int Socios = 7;
inline constexpr int Animo = 8;
inline constexpr int Capacidad = 9;
inline constexpr int Vendidas = 10;
inline constexpr int Ocupacion = 11;
inline constexpr int VendidasTipo = 12; // 12 to 15: terraces, basic, roof, VIP
inline constexpr int PorcentajeTipo = 16; // 16 to 19
inline constexpr int Ingresos = 20;
inline constexpr int Columnas = 21;
} // namespace ColEstadio

namespace RutaEstadio {
inline const QString Oficiales = QStringLiteral("data/Arena1.dat");
inline const QString Otros = QStringLiteral("data/Arena2.dat");
inline const QString Documento = QStringLiteral("data/Xml/arena.xml");
inline const QString Aficionados = QStringLiteral("data/Xml/fans.xml");
} // namespace RutaEstadio

// The mark after the season-week of a match in which a seat type sold out.
inline const QString kMarcaCompleto = QStringLiteral("       completo");

// The arena as its document describes it.
struct TDatosEstadio {
    QString nombre;
    QString id;
    QString liga;
    QString region;
    QString expansion; // the date of an expansion under way, else empty
    QString reconstruido; // the date of the last rebuilding
    std::array<qint64, 4> asientos{}; // terraces, basic, roof, VIP
    qint64 total = 0;

    // Weekly cost and income of a sold-out match, in krona.
    qint64 CosteSemanal() const;
    qint64 IngresoLleno() const;
};

// Reads the arena element (the document's Arena). False when its seats are
// missing, not numbers, negative or beyond what any arena holds (a hundred
// million of a kind).
bool LeerDatosEstadio(const XmlNode& arena, TDatosEstadio& datos);
// The seat counts of the arena element's current capacity (Terraces, Basic,
// Roof, VIP, Total) that hold a value no arena has: not a count, negative or
// beyond a hundred million. A missing or empty one is not named.
QStringList AsientosFueraDeRango(const XmlNode& arena);

// A count as the attendance tables store it: grouped in thousands with
// blanks, with up to four fewer leading blanks than SepararMiles puts (a
// count of seven digits keeps every digit). Empty for an empty text.
QString TextoCuenta(const QString& numero);

// The row of a home match from its documents' roots (the club's line-up
// and the details), the arena, the fan club and the fan mood. False, with
// no row, when the match was not played in the club's arena.
struct TPartidoEstadio {
    std::vector<QString> fila; // ColEstadio::Columnas cells
    bool oficial = false; // match types 1 to 3: data/Arena1.dat
};
bool FilaPartidoEstadio(const XmlNode& alineacion, const XmlNode& detalles, const TDatosEstadio& estadio,
                        const QString& socios, const QString& animo, const QString& pais, TPartidoEstadio& partido);

// Writes the row into the table's last (empty) row, adds a new empty row
// and sorts the matches newest first. False, writing nothing, when the
// table holds a match of that date already.
bool AnadirPartidoEstadio(TIxoStringGrid& tabla, const std::vector<QString>& fila);

// Attendance by weather (0 to 3): the average share of each seat type among
// the seats sold, over the counted matches, and how many were counted. A
// match is counted when its shares are recorded; sold-out matches are left
// out when asked.
struct TClimaEstadio {
    std::array<std::array<double, 4>, 4> media{}; // [weather][seat type]
    std::array<int, 4> partidos{};
};
TClimaEstadio AsistenciaPorClima(std::initializer_list<const TIxoStringGrid*> tablas, bool excluirLlenos);
// "n  (p%)": the matches of a weather and their share of all counted; empty
// when none was counted.
QString TextoPartidosClima(const TClimaEstadio& clima, int tiempo);
