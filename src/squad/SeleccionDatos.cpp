/*
 * Turns saved XML documents about national teams into display texts: a record for the details
 * panel, one for the next match, and rows of string grids. Results are cleared or set to defaults
 * before reading, so a missing file leaves nothing from an earlier team. A players grid has its
 * header in row 0 and one spare empty row at the end; the reader fills the spare row and then adds
 * another, and the totals and the number sort stop before it. Cells are plain text, so both of
 * these parse their numbers back out of the cells.
 */
#include "SeleccionDatos.h"

#include "UEquipo.h"
#include "foundation/DatosEntrenador.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "platform/XmlDocument.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString kGeneral = QStringLiteral("General");

// Callers chain lookups without testing that an element is there, and treat empty text as a
// missing field.
QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// A level name of a text; the fallback level when it is no whole number.
QString NivelDeTexto(const QString& texto, int siNoNumero)
{
    int nivel = 0;
    if (!TextoAEntero(texto, nivel))
        nivel = siNoNumero;
    // The fallback passes through the same range check, so a caller that passes -1 gets an empty
    // text for a non-number, while one that passes 0 gets the name of level 0. A number such as 25
    // also gives an empty text.
    return nivel >= 0 && nivel <= 20 ? NombreNivel(quint8(nivel)) : QString();
}

// A name and its value in brackets ("good (5)"); empty without a value.
QString ConValor(const QString& nombre, const QString& valor)
{
    return valor.isEmpty() ? QString() : nombre + QStringLiteral(" (") + valor + QLatin1Char(')');
}

// A personality trait: 0 to 5 give their language text, any other number
// "-"; an empty text or one that is no number counts as 0.
QString Personalidad(const QString& texto, const char* prefijo)
{
    int valor = 0;
    if (!TextoAEntero(texto, valor))
        valor = 0;
    if (valor < 0 || valor > 5)
        return QStringLiteral("-");
    // The language key is the prefix followed by the digit: "Honesty" with value 3 looks up
    // "Honesty3".
    return TextoIdioma(kGeneral, QLatin1String(prefijo) + QString::number(valor));
}

// Goal counts are grouped in thousands like the amounts; the service's "not available" text, in
// any letter case, becomes a dash.
QString Goles(const QString& texto)
{
    if (texto.toUpper() == QLatin1String("NOT AVAILABLE"))
        return QStringLiteral("-");
    return ImporteColumna(SepararMiles(texto), 10);
}

void VaciarGrid(TIxoStringGrid& grid)
{
    // Row 1 survives the shrink below, so its cells must be blanked here or the first player or
    // match of the old data would stay visible.
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    // Header plus one empty row: the state the row writers expect, since they write into row
    // RowCount - 1.
    grid.SetRowCount(2);
}

// The player list of a players document: a club's Team/PlayerList, else
// the national document's Players.
XmlNode ListaJugadores(const XmlDocument& documento)
{
    const XmlNode raiz = documento.DocumentElement();
    const XmlNode lista = raiz.Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
    // The choice rests on the first player having an id, not on the list element being there, so
    // an empty club list also falls through to the national layout.
    if (!Hijo(lista.Child(QStringLiteral("Player")), "PlayerID").isEmpty())
        return lista;
    return raiz.Child(QStringLiteral("Players"));
}

// Writes one player into an existing row. The bare column numbers belong to the snapshot layout,
// so changing one shifts data that is read by position elsewhere.
void EscribirJugador(TIxoStringGrid& grid, int fila, const XmlNode& jugador)
{
    const auto poner = [&](int col, const QString& texto) { grid.SetCells(col, fila, texto); };
    const QString numero = Hijo(jugador, "PlayerNumber");
    // A missing number and 100 both show as "[]". A single digit gets a leading zero, "7" to "07",
    // so text order matches number order for one and two digits.
    if (numero.isEmpty() || numero == QLatin1String("100"))
        poner(ColJugadores::Numero, QStringLiteral("[]"));
    else
        poner(ColJugadores::Numero, numero.size() == 1 ? QLatin1Char('0') + numero : numero);
    QString nombre = Hijo(jugador, "PlayerName");
    // Drops one blank from the first double blank, as left by an empty middle part of a name;
    // further double blanks stay.
    const qsizetype doble = nombre.indexOf(QLatin1String("  "));
    if (doble >= 0)
        nombre.remove(doble, 1);
    poner(ColJugadores::Nombre, nombre);
    poner(ColJugadores::Pais, Hijo(jugador, "CountryID"));
    const QString dias = Hijo(jugador, "AgeDays");
    // Years and days share the cell as "years;days". TotalesJugadores cuts at the semicolon, so
    // the separator must stay the same in both places.
    poner(ColJugadores::Edad,
          dias.isEmpty() ? Hijo(jugador, "Age") : Hijo(jugador, "Age") + QLatin1Char(';') + RellenarCeros(dias, 3));
    poner(5, Hijo(jugador, "Specialty"));
    poner(8, QString());
    poner(11, QStringLiteral("      ") + Hijo(jugador, "InjuryLevel"));
    poner(12, Hijo(jugador, "Cards"));
    // The order here is the column order starting at ColJugadores::Forma. Swapping two names would
    // put one skill's values under another skill's heading.
    const char* const niveles[] = {"PlayerForm",  "Experience",  "StaminaSkill", "PlaymakerSkill", "WingerSkill",
                                   "ScorerSkill", "KeeperSkill", "PassingSkill", "DefenderSkill",  "SetPiecesSkill"};
    for (int k = 0; k < 10; ++k)
        poner(ColJugadores::Forma + k, Hijo(jugador, niveles[k]));
    // Grouped amounts lose at most two leading blanks: every digit stays.
    poner(ColJugadores::TSI, ImporteColumna(SepararMiles(Hijo(jugador, "TSI")), 2));
    // A failure while converting the salary costs this one cell; the columns after it are still
    // written.
    try {
        qint64 salario = 0;
        // Salary text that is no whole number counts as 0. The amount is divided by FactorMoneda
        // and formatted without decimals: with a factor of 10, 2500 becomes 250.
        if (!TextoAEntero(Hijo(jugador, "Salary"), salario))
            salario = 0;
        poner(ColJugadores::Salario,
              ImporteColumna(SepararMiles(FormatoFijo(double(salario) / FactorMoneda, 0, 12)), 2));
    } catch (...) {
    }
    poner(30, Hijo(jugador, "NationalTeamID"));
    poner(31, Hijo(jugador, "Caps"));
    poner(32, Hijo(jugador, "CapsU20"));
    poner(33, Personalidad(Hijo(jugador, "Agreeability"), "Agreeability"));
    poner(34, Personalidad(Hijo(jugador, "Aggressiveness"), "Aggressiveness"));
    poner(35, Personalidad(Hijo(jugador, "Honesty"), "Honesty"));
    poner(36, Hijo(jugador.Child(QStringLiteral("OwningTeam")), "TeamName"));
    poner(37, NivelDeTexto(Hijo(jugador, "Leadership"), 0));
    const TDatosEntrenador entrenador = LeerDatosEntrenador(jugador);
    const QString& habilidad = entrenador.Habilidad;
    QString tipo;
    // The trainer type is looked up just for players marked as trainers, and a type without a name
    // leaves the cell empty instead of ending the row.
    if (entrenador.EsEntrenador) {
        try {
            tipo = NombreTipoEntrenador(entrenador.Tipo);
        } catch (...) {
        }
    }
    // The empty test comes first because NivelDeTexto with fallback 0 would give a player without
    // a trainer skill the name of level 0.
    poner(38, habilidad.isEmpty() ? QString() : NivelDeTexto(habilidad, 0));
    poner(39, tipo);
    poner(40, Hijo(jugador, "TransferListed"));
    const char* const goles[] = {"LeagueGoals", "CupGoals", "FriendliesGoals", "CareerGoals", "CareerHattricks"};
    for (int k = 0; k < 5; ++k)
        poner(41 + k, Goles(Hijo(jugador, goles[k])));
    // LeerJugadoresSeleccion searches this column to find a player that occurs twice.
    poner(ColJugadores::PlayerID, Hijo(jugador, "PlayerID"));
    poner(48, Hijo(jugador, "Loyalty"));
    poner(49, Hijo(jugador, "MotherClubBonus"));
}

// A whole number at the start of a cell, before a change mark; false when
// there is none.
bool NumeroCelda(const QString& celda, double& valor)
{
    const QString texto = celda.trimmed();
    // The value is the leading run of digits and blanks between thousands;
    // a change mark (" +1", " -2") follows a blank and a sign.
    QString digitos;
    // In "1 234 +1" the first blank is skipped because a digit follows it, and the second ends the
    // number because a sign follows, giving 1234. A cell that starts with a sign or a letter
    // yields no digits.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (EsDigitoAscii(c))
            digitos += c;
        else if (c == QLatin1Char(' ') && i + 1 < texto.size() && EsDigitoAscii(texto[i + 1]) && !digitos.isEmpty())
            continue;
        else
            break;
    }
    if (digitos.isEmpty())
        return false;
    // The text holds ASCII digits alone at this point, so the conversion cannot meet a sign or a
    // separator.
    valor = digitos.toDouble();
    return true;
}

// The count must not be zero; TotalesJugadores returns before calling this when there are no
// players.
QString UnDecimal(double total, int cantidad)
{
    return FormatoFijo(total / cantidad, 1);
}

} // namespace

TDatosSeleccion LeerDatosSeleccion(const QString& detalles, const QString& entrenador)
{
    TDatosSeleccion datos;
    // The two documents are read independently: a failure in the first does not stop the second.
    if (QFile::exists(detalles)) {
        try {
            XmlDocument documento;
            documento.LoadFromFile(detalles);
            const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
            // Once the document has loaded, a missing element replaces the default "----" with an
            // empty text.
            datos.Equipo = Hijo(equipo, "TeamName");
            datos.EquipoID = Hijo(equipo, "TeamID");
            datos.Seleccionador = Hijo(equipo.Child(QStringLiteral("NationalCoach")), "NationalCoachLoginname");
            datos.Ranking = Hijo(equipo, "Rank");
            datos.Bandera = IndicePais(Hijo(equipo.Child(QStringLiteral("League")), "LeagueName"));
            datos.Web = Hijo(equipo, "HomePage");
            datos.Espiritu = ConValor(NombreMoral(Hijo(equipo, "Morale")), Hijo(equipo, "Morale"));
            datos.Confianza = ConValor(NombreConfianza(Hijo(equipo, "SelfConfidence")), Hijo(equipo, "SelfConfidence"));
            const char* const formaciones[] = {"Experience433", "Experience451", "Experience352",
                                               "Experience532", "Experience343", "Experience541"};
            // The order must match the positions of the Formaciones array. An experience that is
            // no number takes the name of level 3.
            for (int k = 0; k < 6; ++k)
                datos.Formaciones[size_t(k)] = NivelDeTexto(Hijo(equipo, formaciones[k]), 3);
            const QString popularidad = Hijo(equipo, "SupportersPopularity");
            datos.Aficionados = popularidad.isEmpty() ? QString() : ConValor(NombrePopularidad(popularidad), popularidad);
            datos.SociosClub = SepararMiles(Hijo(equipo, "FanClubSize")).trimmed();
        } catch (...) {
            // Drops a half-read record, so the panel does not mix defaults with part of a
            // document. The trainer's fields are filled later and are not lost by this.
            datos = TDatosSeleccion();
        }
    }
    if (QFile::exists(entrenador)) {
        try {
            XmlDocument documento;
            documento.LoadFromFile(entrenador);
            const XmlNode jugador = documento.DocumentElement().Child(QStringLiteral("Player"));
            datos.EntrenadorNombre = Hijo(jugador, "PlayerName");
            // Some documents split the name in two. The trim makes the result empty, not a single
            // blank, when both parts are missing.
            if (datos.EntrenadorNombre.isEmpty())
                datos.EntrenadorNombre = (Hijo(jugador, "FirstName") + QLatin1Char(' ') + Hijo(jugador, "LastName")).trimmed();
            datos.EntrenadorLiderazgo = NivelDeTexto(Hijo(jugador, "Leadership"), 0);
            const TDatosEntrenador datosEntrenador = LeerDatosEntrenador(jugador);
            // Fallback -1 lies outside the level range, so a trainer without a readable skill
            // shows nothing, unlike the leadership above, which falls back to level 0.
            datos.EntrenadorNivel = NivelDeTexto(datosEntrenador.Habilidad, -1);
            // An inner try, so that a type without a name clears the type alone and keeps the name
            // and levels already read.
            try {
                datos.EntrenadorTipo = NombreTipoEntrenador(datosEntrenador.Tipo);
            } catch (...) {
                datos.EntrenadorTipo.clear();
            }
        } catch (...) {
        }
    }
    return datos;
}

TProximoPartido LeerProximoPartido(const QString& partidos)
{
    TProximoPartido proximo;
    if (!QFile::exists(partidos))
        return proximo;
    try {
        XmlDocument documento;
        documento.LoadFromFile(partidos);
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode partido = lista.Child(i);
            // The first match in document order wins; dates are not compared.
            if (Hijo(partido, "Status") != QLatin1String("UPCOMING"))
                continue;
            proximo.MatchID = Hijo(partido, "MatchID");
            proximo.Fecha = Hijo(partido, "MatchDate");
            proximo.Tipo = NombreTipoPartido(Hijo(partido, "MatchType"));
            break;
        }
    } catch (...) {
        // Returns a fresh record so that an id without its date or type cannot get out.
        return TProximoPartido();
    }
    return proximo;
}

void CompletarUltimosPartidos(TIxoStringGrid& grid, const QString& partidos)
{
    // Emptied before the file is looked for, so the early returns below leave a blank grid.
    VaciarGrid(grid);
    if (!QFile::exists(partidos))
        return;
    XmlDocument documento;
    try {
        documento.LoadFromFile(partidos);
    } catch (...) {
        return;
    }
    const XmlNode equipo = documento.DocumentElement().Child(QStringLiteral("Team"));
    const XmlNode lista = equipo.Child(QStringLiteral("MatchList"));
    if (lista.ChildCount() == 0)
        return;
    const QString idEquipo = Hijo(equipo, "TeamID");
    for (int i = 0; i < lista.ChildCount(); ++i) {
        const XmlNode partido = lista.Child(i);
        if (Hijo(partido, "Status") != QLatin1String("FINISHED"))
            continue;
        // The last row is the empty one. With RowCount 2 the match goes into row 1 and the count
        // becomes 3, which leaves row 2 empty for the next.
        const int fila = grid.RowCount() - 1;
        const XmlNode local = partido.Child(QStringLiteral("HomeTeam"));
        const XmlNode visitante = partido.Child(QStringLiteral("AwayTeam"));
        grid.SetCells(ColUltimosPartidos::Equipo, fila, idEquipo);
        grid.SetCells(ColUltimosPartidos::MatchID, fila, Hijo(partido, "MatchID"));
        grid.SetCells(ColUltimosPartidos::Local, fila, Hijo(local, "HomeTeamID"));
        grid.SetCells(ColUltimosPartidos::Visitante, fila, Hijo(visitante, "AwayTeamID"));
        // Ten characters hold a year-month-day date and cut off the time of day; this is also the
        // text the final sort compares.
        grid.SetCells(ColUltimosPartidos::Fecha, fila, Hijo(partido, "MatchDate").left(10));
        grid.SetCells(ColUltimosPartidos::Equipos, fila,
                      Hijo(local, "HomeTeamName") + QStringLiteral(" - ") + Hijo(visitante, "AwayTeamName"));
        grid.SetCells(ColUltimosPartidos::Resultado, fila,
                      Hijo(partido, "HomeGoals") + QStringLiteral(" - ") + Hijo(partido, "AwayGoals"));
        grid.SetCells(ColUltimosPartidos::Tipo, fila, Hijo(partido, "MatchType"));
        grid.SetCells(ColUltimosPartidos::NombreTipo, fila, NombreTipoPartido(Hijo(partido, "MatchType")));
        grid.SetRowCount(fila + 2);
    }
    grid.SortByColumn(ColUltimosPartidos::Fecha, false);
}

void LeerJugadoresSeleccion(TIxoStringGrid& grid, const QString& ruta)
{
    VaciarGrid(grid);
    if (!QFile::exists(ruta))
        return;
    XmlDocument documento;
    // Not caught here: an unreadable document raises to the caller, with the grid already emptied.
    documento.LoadFromFile(ruta);
    const XmlNode lista = ListaJugadores(documento);
    for (int i = 0; i < lista.ChildCount(); ++i) {
        const XmlNode jugador = lista.Child(i);
        const QString id = Hijo(jugador, "PlayerID");
        int fila = -1;
        // Searches the rows written so far and leaves out the spare last one. Players without an
        // id match nothing, so they get a row of their own.
        for (int r = 1; r < grid.RowCount() - 1 && fila < 0; ++r)
            if (!id.isEmpty() && grid.Cells(ColJugadores::PlayerID, r) == id)
                fila = r;
        const bool nuevo = fila < 0;
        if (nuevo)
            fila = grid.RowCount() - 1;
        // If writing stops halfway, the cells already filled stay and the row still counts as a
        // player.
        try {
            EscribirJugador(grid, fila, jugador);
        } catch (...) {
        }
        // "2" marks a player's first appearance in the document, "1" one whose row was written
        // again.
        grid.SetCells(ColJugadores::Situacion, fila, nuevo ? QStringLiteral("2") : QStringLiteral("1"));
        // Grows for new players alone; growing for a repeated one would leave an empty row in the
        // middle of the list.
        if (nuevo)
            grid.SetRowCount(grid.RowCount() + 1);
    }
}

std::array<QString, 8> TotalesJugadores(const TIxoStringGrid& grid)
{
    std::array<QString, 8> totales;
    // Leaves out the header and the spare row: a RowCount of 12 means 10 players.
    const int cantidad = grid.RowCount() - 2;
    if (cantidad <= 0)
        return totales;
    double tsi = 0;
    double salario = 0;
    double forma = 0;
    double experiencia = 0;
    double edad = 0;
    for (int fila = 1; fila <= cantidad; ++fila) {
        double valor = 0;
        // A cell without a number adds nothing, but its player stays in the divisor: forms 6,
        // blank and 8 average 14 / 3, shown as 4.7.
        if (NumeroCelda(grid.Cells(ColJugadores::TSI, fila), valor))
            tsi += valor;
        if (NumeroCelda(grid.Cells(ColJugadores::Salario, fila), valor))
            salario += valor;
        if (NumeroCelda(grid.Cells(ColJugadores::Forma, fila), valor))
            forma += valor;
        if (NumeroCelda(grid.Cells(ColJugadores::Experiencia, fila), valor))
            experiencia += valor;
        // Days are left out, so "23;100" counts as 23 years.
        if (NumeroCelda(grid.Cells(ColJugadores::Edad, fila).section(QLatin1Char(';'), 0, 0), valor))
            edad += valor;
    }
    const auto entero = [](double v) { return SepararMiles(QString::number(qint64(v))).trimmed(); };
    totales[0] = QString::number(cantidad);
    totales[1] = entero(tsi);
    // Rounded down, unlike the average salary: a total of 1000 over 3 players gives 333.
    totales[2] = entero(std::floor(tsi / cantidad));
    totales[3] = entero(salario);
    // The average salary rounded once, as the Serie tab's summary rounds it.
    totales[4] = entero(double(RedondearEntero(salario / cantidad)));
    totales[5] = UnDecimal(forma, cantidad);
    totales[6] = UnDecimal(experiencia, cantidad);
    totales[7] = UnDecimal(edad, cantidad);
    return totales;
}

int NivelCelda(const QString& celda)
{
    int nivel = 0;
    // Two characters hold a level of up to two digits: "7 +1" is cut to "7 " and gives 7, "12 -1"
    // gives 12.
    return TextoAEntero(BorrarEspacios(celda.left(2)), nivel) ? nivel : -1;
}

bool EsPaginaWeb(const QString& direccion)
{
    // Strict mode makes Qt reject malformed text instead of correcting it. An address without a
    // scheme fails the test below.
    const QUrl url(direccion.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
           && !url.host().isEmpty();
}

void OrdenarPorNumero(TIxoStringGrid& grid, int columna, bool ascendente)
{
    const int ultima = grid.RowCount() - 2;
    if (ultima < 2)
        return;
    // Holds a copy of a whole row next to its parsed key, because the sorted rows are written back
    // over the same grid rows they came from.
    struct Fila {
        bool numero;
        double valor;
        std::vector<QString> celdas;
    };
    std::vector<Fila> filas;
    for (int fila = 1; fila <= ultima; ++fila) {
        Fila f{false, 0, grid.Rows(fila)};
        f.numero = NumeroCelda(grid.Cells(columna, fila), f.valor);
        filas.push_back(std::move(f));
    }
    // Rows without a number go last in both directions because that test comes before the
    // direction is looked at: 3, blank, 7 sorted descending gives 7, 3, blank. The stable sort
    // keeps equal rows in their earlier order.
    std::stable_sort(filas.begin(), filas.end(), [ascendente](const Fila& a, const Fila& b) {
        if (a.numero != b.numero)
            return a.numero;
        return ascendente ? a.valor < b.valor : a.valor > b.valor;
    });
    // Grid rows start at 1 and the vector at 0, hence the shift by one.
    for (int fila = 1; fila <= ultima; ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, filas[size_t(fila - 1)].celdas[size_t(col)]);
}
