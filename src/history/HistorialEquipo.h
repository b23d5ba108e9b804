#pragma once
// What the Team tab remembers week after week, as plain functions over its
// grids and the game's documents: the squad totals, the sales summary, the
// club's weekly tables and their charts, the output rows of a match, the
// fans' matches, the injuries and the players' evolution over the stored
// weekly snapshots. The form's pages call them and show the results.

#include "foundation/IxoStringGrid.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

class XmlDocument;

// Turns a date into its season-week.
using SemanaDeFecha = QString (*)(const QString& fecha);

// A whole number of a cell with every blank removed; 0 when it is none.
qint64 EnteroSinBlancos(const QString& texto);
// The value of a cell that may carry a change mark ("1 234 +56"): the part
// before the mark, blanks removed.
QString ValorSinMarca(const QString& celda);

// Sorts the rows below the header by a season-week column compared as
// numbers (season, then week), so season 100 sorts after season 99; rows
// whose cell is empty stay last.
void OrdenarPorTemporadaSemana(TIxoStringGrid& grid, int columna, bool ascendente);

// ---------------------------------------------------------------------------
// Totals panel of a players grid: number of players, total and average TSI,
// total and average salary, average form, experience and age. All empty
// when the grid has no player row.
std::array<QString, 8> TotalesPlantilla(const TIxoStringGrid& jugadores);

// ---------------------------------------------------------------------------
// Sales summary: the texts of the three groups (players sold without a
// purchase price, players bought and sold, all), five each: count, cost,
// sales, profit, average profit. Sums in 64 bits.
std::array<QString, 15> ResumenVentas(const TIxoStringGrid& ventas);
// The bar values of the sales chart (costs, sales) from the summary.
std::pair<std::vector<qint64>, std::vector<qint64>> BarrasVentas(const std::array<QString, 15>& resumen);

// The transfers of one player of a transfers document (Team/PlayerList/
// Player with their Transfers) into a 6-column list with a header row;
// returns the player's name, empty when he is not in the document.
QString LlenarTransferencias(const XmlDocument& transferencias, const QString& id, SemanaDeFecha semanaDe,
                             TIxoStringGrid& lista);
// The rows of one player (column 0) of the purchase transfers table.
void LlenarTransferenciasCompras(const TIxoStringGrid& tabla, const QString& id, TIxoStringGrid& lista);

// ---------------------------------------------------------------------------
// The club's weekly tables (four columns: season-week, date, value, change;
// the staff table has seven counts from column 2). Newest first, a blank
// last row. `semanaDe` turns a date into its season-week.

// Adds the copy of the newest entry for the one week missing before the
// week of `fecha`; true when it added one.
bool ComprobarSemanaVacia(TIxoStringGrid& tabla, const QString& fecha, SemanaDeFecha semanaDe);
// Adds a value read on `fecha` when it differs from the newest one (after
// the missing week's filler). The members table keeps the value grouped.
// A value that is not a whole number adds nothing. True when it added.
bool AnadirValorSemanal(TIxoStringGrid& tabla, const QString& fecha, const QString& valor, bool miembros,
                        SemanaDeFecha semanaDe);
// The staff counts of a club document read on `fecha`: a new entry when
// they changed, else at most the missing week's filler, which then takes
// the counts. True when the table changed.
bool AnadirPersonal(TIxoStringGrid& staff, const QString& fecha, const std::array<QString, 7>& cuentas,
                    SemanaDeFecha semanaDe);
// Whether a row of a weekly table is the oldest entry of its season.
bool PrimeraDeTemporada(const TIxoStringGrid& tabla, int fila);
// The members chart: the values oldest first.
std::vector<qint64> SerieMiembros(const TIxoStringGrid& miembros);
// Two tables merged on their dates (50 newest entries of each), one point
// per date, a table without an entry on a date repeating its last value.
void SeriesFusionadas(const TIxoStringGrid& primera, const TIxoStringGrid& segunda, std::vector<qint64>& serie1,
                      std::vector<qint64>& serie2);

// ---------------------------------------------------------------------------
// Output table (18 columns, no header, blank last row).

// Adds one row per rated player of a match's line-up document not yet in
// the table for that date, with his levels from the players table; nothing
// for a match the table holds rows of already (a player's rows removed when
// he left do not come back). Returns the rows added.
int AnadirRendimiento(TIxoStringGrid& rendimiento, const TIxoStringGrid& jugadores, const XmlDocument& alineacion);
// Removes, in one pass, the rows of the given players; returns how many.
int BorrarRendimiento(TIxoStringGrid& rendimiento, const QSet<QString>& ids);

// ---------------------------------------------------------------------------
// Fans' matches (13 columns, no header, rows in the order first seen).

// Merges the played and upcoming matches of a fans document: new matches
// are added, a match stored while upcoming is completed once played.
void FusionarPartidosAficionados(TIxoStringGrid& tabla, const XmlDocument& fans);
// Fills the shown list (14 columns, header row) newest match first.
void LlenarPartidosAficionados(const TIxoStringGrid& tabla, TIxoStringGrid& vista, const QString& idClub);

// ---------------------------------------------------------------------------
// Injuries.

// The players injured now (a bruise counts), by name.
void LlenarLesionesActuales(const TIxoStringGrid& jugadores, TIxoStringGrid& actuales);
// Every player of the squad (id, name), by name.
void LlenarJugadoresLesiones(const TIxoStringGrid& jugadores, TIxoStringGrid& lista);
// The injury records of one player, newest first, with the TSI change
// against the next older record.
void LlenarHistorialLesiones(const TIxoStringGrid& lesiones, const QString& id, SemanaDeFecha semanaDe,
                             TIxoStringGrid& historial);

// ---------------------------------------------------------------------------
// Weekly snapshots of the players document.

struct ValoresInstantanea {
    QString tsi;
    QString salario; // krona, as the document writes it
    QString forma;
    QString experiencia;
    QString condicion;
};

struct Instantanea {
    QString archivo;        // file name, without folder
    QString fechaArchivo;   // yyyy-mm-dd from the file name; empty when it has none
    QString fechaDocumento; // first ten characters of FetchedDate
    QHash<QString, ValoresInstantanea> jugadores; // by name
};

// The snapshots of a folder, each file read once and kept for as long as
// it is unchanged; what the history pages need of each.
class TInstantaneasHistorial {
public:
    // Reads the files not read yet or changed since, forgets removed ones.
    // Returns the names of files that could not be read, each only the
    // first time it is met.
    QStringList Actualizar(const QString& carpeta);
    // The snapshots read, in file-name order (oldest first).
    const std::vector<const Instantanea*>& Lista() const { return lista_; }
    // Reads one snapshot file; false when it is no readable document.
    static bool Leer(const QString& ruta, Instantanea& instantanea);

private:
    struct Entrada {
        QDateTime escritura;
        qint64 tamano = -1;
        bool valida = false;
        Instantanea datos;
    };
    std::map<QString, Entrada> entradas_;
    std::vector<const Instantanea*> lista_;
    QSet<QString> nombradas_;
};

// One point of a player's evolution.
struct PuntoEvolucion {
    QString semana;
    bool conValores = false;
    qint64 tsi = 0;
    qint64 salario = 0; // user's currency
    int forma = 0;
    int experiencia = 0;
    int condicion = 0;
};

struct Evolucion {
    std::vector<PuntoEvolucion> puntos; // by season-week, oldest first
    int escala = 100;                   // levels drawn × escala
    bool encontrado = false;
};

// A player's evolution over the snapshots (one per week, the first file of
// a week counting) and today's table placed one week ahead.
Evolucion CalcularEvolucion(const TIxoStringGrid& jugadores, const QString& nombre,
                            const std::vector<const Instantanea*>& instantaneas, const QString& temporada,
                            const QString& semana, SemanaDeFecha semanaDe);

// The dates on which a player's TSI changed, newest first, into the TSI
// page's grid (10 columns, header row); only Mondays and Tuesdays (and the
// newest and oldest rows) when `lunesMartes`.
void LlenarCambiosTSI(const TIxoStringGrid& jugadores, const QString& nombre,
                      const std::vector<const Instantanea*>& instantaneas, const QDate& hoy, bool lunesMartes,
                      SemanaDeFecha semanaDe, TIxoStringGrid& vista);

// The weekday name of a date in the current language.
QString NombreDiaSemana(const QDate& fecha);
