/*
 * Turns the line-up document of one youth match into a plain struct and records that struct in two
 * grid tables. The reader throws on error answers and on another team's document, so a struct it
 * returns has passed both checks. The two recording functions share the role filter and find a
 * player's existing rows through an index that is built at the start of the call and extended as
 * rows are added, which keeps a repeated import from doubling rows.
 */
#include "ImportacionJuveniles.h"

#include "ColumnasAcademia.h"
#include "IndiceJugadores.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/XmlDocument.h"

namespace {

QString Texto(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// Writes the cells into the last row and adds a row.
void AnadirFila(TIxoStringGrid& tabla, std::initializer_list<std::pair<int, QString>> celdas)
{
    // The last row is the empty spare one: with 5 rows, row 4 is filled and the count becomes 6,
    // which makes row 5 the new spare.
    const int fila = tabla.RowCount() - 1;
    for (const auto& [col, texto] : celdas)
        tabla.SetCells(col, fila, texto);
    tabla.SetRowCount(fila + 2);
}

} // namespace

TAlineacionJuvenil LeerAlineacionJuvenil(const QString& ruta, const QString& idJuveniles)
{
    XmlDocument documento;
    documento.LoadFromFile(ruta);
    const XmlNode raiz = documento.DocumentElement();
    if (Texto(raiz, "FileName").compare(QLatin1String("chpperror.xml"), Qt::CaseInsensitive) == 0
        || raiz.HasChild(QStringLiteral("Error")) || raiz.HasChild(QStringLiteral("ErrorCode")))
        throw Exception(QStringLiteral("The line-up is an error answer of the game: ") + ruta);
    const XmlNode equipo = raiz.Child(QStringLiteral("Team"));
    const QString idEquipo = Texto(equipo, "TeamID");
    // A document without a TeamID passes; only one that names a different team is refused.
    if (!idEquipo.isEmpty() && idEquipo != idJuveniles)
        throw Exception(QStringLiteral("The line-up is another team's: ") + ruta);
    TAlineacionJuvenil alineacion;
    // Cut to the day, "2024-05-01 18:30:00" giving "2024-05-01", because both tables compare this
    // text to recognise a match they already hold.
    alineacion.fecha = Texto(raiz, "MatchDate").left(10);
    alineacion.tipo = Texto(raiz, "MatchType");
    alineacion.equipos = raiz.Child(QStringLiteral("HomeTeam")).Child(QStringLiteral("HomeTeamName")).Text()
                         + QStringLiteral(" - ")
                         + raiz.Child(QStringLiteral("AwayTeam")).Child(QStringLiteral("AwayTeamName")).Text();
    const XmlNode lista = equipo.Child(QStringLiteral("Lineup"));
    for (int i = 0, n = lista.ChildCount(); i < n; ++i) {
        const XmlNode jugador = lista.Child(i);
        TEntradaAlineacionJuvenil entrada;
        entrada.id = Texto(jugador, "PlayerID");
        entrada.nombre = jugador.HasChild(QStringLiteral("PlayerName"))
                             ? Texto(jugador, "PlayerName")
                             : Texto(jugador, "FirstName") + QLatin1Char(' ') + Texto(jugador, "LastName");
        entrada.rol = Texto(jugador, "RoleID");
        entrada.estrellas = Texto(jugador, "RatingStars");
        entrada.comportamiento = Texto(jugador, "Behaviour");
        alineacion.entradas.push_back(entrada);
    }
    return alineacion;
}

bool RolJuvenilValido(const QString& rol)
{
    // Text that is no number becomes 999, which lies outside both ranges and is therefore refused.
    const int n = EnteroDeTexto(rol, 999);
    return (n >= 100 && n <= 113) || (n >= 19 && n <= 21);
}

int IncorporarRendimientoJuveniles(const TAlineacionJuvenil& alineacion, TIxoStringGrid& salida,
                                   const TIxoStringGrid& jugadores)
{
    TIndiceJugadores indice(salida, ColRendimiento::Id);
    const TIndiceJugadores academia(jugadores, ColAcademia::Id);
    int anadidas = 0;
    for (const TEntradaAlineacionJuvenil& e : alineacion.entradas) {
        if (!RolJuvenilValido(e.rol) || e.estrellas.isEmpty() || e.id.isEmpty())
            continue;
        bool existe = false;
        // A row with the same player and date means the match was recorded before; the entry is
        // skipped and the old row stays as it was.
        for (int fila : indice.Filas(e.id))
            if (salida.Cells(ColRendimiento::Fecha, fila) == alineacion.fecha) {
                existe = true;
                break;
            }
        if (existe)
            continue;
        const int jugador = academia.Primera(e.id);
        // Taken before AnadirFila grows the table; afterwards the last row would be the new spare
        // one and the index would point at it.
        const int fila = salida.RowCount() - 1;
        AnadirFila(salida, {{ColRendimiento::Id, e.id},
                            {ColRendimiento::Nombre, e.nombre},
                            {ColRendimiento::Fecha, alineacion.fecha},
                            {ColRendimiento::Tipo, alineacion.tipo},
                            {ColRendimiento::Equipos, alineacion.equipos},
                            {ColRendimiento::Estrellas, e.estrellas},
                            {ColRendimiento::Rol, e.rol},
                            {ColRendimiento::Comportamiento, e.comportamiento},
                            {ColRendimiento::Forma, jugador < 0 ? QString() : jugadores.Cells(ColAcademia::Forma, jugador)}});
        // Keeps a player listed twice in one line-up from getting two rows.
        indice.Anadir(e.id, fila);
        ++anadidas;
    }
    return anadidas;
}

int IncorporarEntrenamientosJuveniles(const TAlineacionJuvenil& alineacion, const QString& clase,
                                      const QString& codigo, const QString& temporadaSemana,
                                      TIxoStringGrid& semanas)
{
    const std::array<QString, 15> posiciones = CodigosPosicionGrupo(codigo);
    TIndiceJugadores indice(semanas, ColSemanas::Id);
    int escritas = 0;
    for (const TEntradaAlineacionJuvenil& e : alineacion.entradas) {
        if (!RolJuvenilValido(e.rol) || e.id.isEmpty() || e.rol.isEmpty())
            continue;
        int posicion = -1;
        // The first matching slot wins. Its number matters below: slots 13 and 14 set the flag to
        // "1", slots 0 to 12 to "0".
        for (int k = 0; k < 15 && posicion < 0; ++k)
            if (posiciones[size_t(k)] == e.rol)
                posicion = k;
        if (posicion < 0 || e.nombre.startsWith(QLatin1String("-- ")))
            continue;
        int fila = -1;
        // The kind is not part of the key, so a second call with the same code but another kind
        // rewrites the row instead of adding one.
        for (int f : indice.Filas(e.id))
            if (semanas.Cells(ColSemanas::Codigo, f) == codigo && semanas.Cells(ColSemanas::Semana, f) == temporadaSemana
                && semanas.Cells(ColSemanas::Fecha, f) == alineacion.fecha) {
                fila = f;
                break;
            }
        const bool nueva = fila < 0;
        // A new record goes into the spare row, and a fresh spare is added only once its cells are
        // written.
        if (nueva)
            fila = semanas.RowCount() - 1;
        semanas.SetCells(ColSemanas::Id, fila, e.id);
        semanas.SetCells(ColSemanas::Codigo, fila, codigo);
        semanas.SetCells(ColSemanas::Semana, fila, temporadaSemana);
        semanas.SetCells(ColSemanas::Fecha, fila, alineacion.fecha);
        semanas.SetCells(ColSemanas::Tipo, fila, alineacion.tipo);
        semanas.SetCells(ColSemanas::Parcial, fila, posicion >= 13 ? QStringLiteral("1") : QStringLiteral("0"));
        semanas.SetCells(ColSemanas::Clase, fila, clase);
        if (nueva) {
            // A rewritten row leaves the table's size alone.
            semanas.SetRowCount(fila + 2);
            indice.Anadir(e.id, fila);
        }
        // Rewritten rows count as well as added ones.
        ++escritas;
    }
    return escritas;
}
