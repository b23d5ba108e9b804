/*
 * Turns the stored XML documents of the league, its clubs and the next opponent into lists,
 * records and grid cells. For one club, the path functions pick a document, CompletarTablaRival
 * fills the squad grid from it, CompletarAlineacionesRival adds positions and stars from the
 * line-ups, and TotalesRival sums the finished rows. The grid is the state these steps share: rows
 * are found by their PlayerID cell, so the squad must be in place before the line-ups. The league
 * tables at the end fill their grids from the league details, two of them also from the clubs'
 * squads. Exceptions are caught close to the reading, so a damaged document costs its own part of
 * the result, and several functions name it in a list of problems.
 */
#include "Rivales.h"

#include "foundation/DatosEntrenador.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "league/ClasificacionLiga.h"
#include "league/MejorEquipo.h"
#include "squad/Alineacion.h"
#include "squad/UltimosPartidos.h"
#include "platform/FileNames.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// Both marks go behind a cell's value, never in front of it, so a marked text still begins with
// its own number. A cell that is highest and lowest at once carries the two marks one after the
// other.
const QString kMarcaMaximo = QString(17, QLatin1Char(' ')) + QLatin1Char('+');
const QString kMarcaMinimo = QString(17, QLatin1Char(' ')) + QLatin1Char('-');

// Follows the names one level at a time from the given node and returns the text of the last one.
// {"Team", "TeamID"} reads the TeamID inside Team.
QString Hijo(const XmlNode& nodo, std::initializer_list<const char*> camino)
{
    XmlNode actual = nodo;
    for (const char* nombre : camino)
        actual = actual.Child(QLatin1String(nombre));
    return actual.Text();
}

// The result has no slash at its end, so callers append names that bring their own. The id goes
// into the path as it is; the callers here check EsIdNumerico first.
QString Carpeta(const QString& carpetaPrograma, const QString& id)
{
    return carpetaPrograma + Ruta::Xml + id;
}

// A player's name: PlayerName, or first and last name in today's documents.
QString NombreJugador(const XmlNode& jugador)
{
    QString nombre = Hijo(jugador, {"PlayerName"});
    // The trim matters when one of the two names is empty: the joining blank would otherwise stay
    // at the edge of the name and disturb the sort by name.
    if (nombre.isEmpty())
        nombre = (Hijo(jugador, {"FirstName"}) + QLatin1Char(' ') + Hijo(jugador, {"LastName"})).trimmed();
    return nombre;
}

// Blanks are removed before the comparison, so the text matches whether it is written with or
// without a blank between the words, in capitals or not.
bool NoDisponible(const QString& texto)
{
    return BorrarEspacios(texto).toUpper() == QLatin1String("NOTAVAILABLE");
}

// The first ten characters of SepararMiles's padded text are cut away, which narrows the column
// while the counts stay aligned for sorting as text. The cut is fixed, so a count has to fit
// behind those ten characters.
QString Goles(const QString& texto)
{
    if (texto.toUpper() == QLatin1String("NOT AVAILABLE"))
        return QStringLiteral("-");
    return SepararMiles(texto).mid(10);
}

// The number is joined to the prefix to form the language key: text 3 with prefix Honesty looks up
// Honesty3 in the section General. Numbers outside 0 to 5 have no key and show a dash.
QString NombreCaracter(const QString& texto, const char* prefijo)
{
    const int n = EnteroDeTexto(texto, 0);
    if (n < 0 || n > 5)
        return QStringLiteral("-");
    return TextoIdioma(QStringLiteral("General"), QLatin1String(prefijo) + QString::number(n));
}

// TSI right-aligned: up to six digits behind the blanks the table sorts by;
// from seven digits on nothing is cut from the number itself.
QString TextoTSI(const QString& tsi)
{
    // At most four characters go, and the loop stops at the first one that is not a blank. Shorter
    // numbers all lose the same four blanks and stay aligned with each other; a long number with
    // two blanks in front loses just those two.
    const QString agrupado = SepararMiles(tsi);
    qsizetype cortar = 0;
    while (cortar < 4 && cortar < agrupado.size() && agrupado[cortar] == QLatin1Char(' '))
        ++cortar;
    return agrupado.mid(cortar);
}

// The players of a players document.
XmlNode ListaJugadores(const XmlDocument& documento)
{
    return documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
}

// The club's element of a team-details document: Team under the root, or,
// in the documents that list a manager's clubs, the one with the id (the
// first when none has it).
XmlNode NodoEquipo(const XmlNode& raiz, const QString& id)
{
    // A Team directly under the root wins without its id being compared; the id decides only
    // within a Teams list.
    if (raiz.HasChild(QStringLiteral("Team")))
        return raiz.Child(QStringLiteral("Team"));
    const XmlNode equipos = raiz.Child(QStringLiteral("Teams"));
    for (int i = 0; i < equipos.ChildCount(); ++i)
        if (Hijo(equipos.Child(i), {"TeamID"}) == id)
            return equipos.Child(i);
    return equipos.Child(0);
}

// The padding is what makes the text order right: unpadded, 9.5 would sort above 10.2 because 9 is
// greater than 1, while the blank in front of 9.5 sorts below the 1.
QString TextoMedia(double valor)
{
    // Right-aligned to one width, so the texts sort as the numbers do.
    return RellenarEspacios(FormatoFijo(valor, 1), 14);
}

} // namespace

// ---------------------------------------------------------------------------
// The list

TListaRivales LeerListaRivales(const QString& carpetaPrograma, const QString& idPropio)
{
    TListaRivales lista;
    // The league's clubs and the next opponent are read in separate try blocks, so a damaged
    // league document still lets the opponent appear, and clubs added before a failure stay in the
    // list.
    try {
        XmlDocument liga;
        liga.LoadFromFile(carpetaPrograma + Ruta::LeagueDetails);
        const XmlNode raiz = liga.DocumentElement();
        for (int i = 0; i < raiz.ChildCount(); ++i) {
            // Children of the root without a TeamID are not clubs and are passed over. Name and id
            // are appended together, which keeps Equipos and Ids parallel: the same index means
            // the same club.
            const QString id = Hijo(raiz.Child(i), {"TeamID"});
            if (id.isEmpty())
                continue;
            lista.Equipos << Hijo(raiz.Child(i), {"TeamName"});
            lista.Ids << id;
            // Reading the list has this side effect: CrearCarpetasEquipo runs for every club that
            // is listed.
            CrearCarpetasEquipo(id);
        }
    } catch (...) {
    }
    try {
        // The next opponent needs both his stored players document and a numeric own id, because
        // the path of the match list is built from that id. Without them the list holds the league
        // clubs alone.
        if (!QFile::exists(carpetaPrograma + Ruta::NextRivalPlayers) || !EsIdNumerico(idPropio))
            return lista;
        XmlDocument jugadores;
        jugadores.LoadFromFile(carpetaPrograma + Ruta::NextRivalPlayers);
        const QString id = Hijo(jugadores.DocumentElement(), {"Team", "TeamID"});
        const QString nombre = Hijo(jugadores.DocumentElement(), {"Team", "TeamName"}).left(30);
        // Today's list: while weeks wait, the one in place is the oldest
        // waiting week's, whose coming matches may have been played since.
        XmlDocument partidos;
        partidos.LoadFromFile(RutaPartido::PartidosDeHoy(carpetaPrograma, idPropio));
        const XmlNode lista2 = partidos.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("MatchList"));
        for (int i = 0; i < lista2.ChildCount(); ++i) {
            const XmlNode p = lista2.Child(i);
            // An empty id is refused before the comparison; otherwise it would equal the empty id
            // of an incomplete match entry and give the opponent a wrong title.
            if (id.isEmpty() || (Hijo(p, {"HomeTeam", "HomeTeamID"}) != id && Hijo(p, {"AwayTeam", "AwayTeamID"}) != id))
                continue;
            const QString tipo = Hijo(p, {"MatchType"});
            // Types 2 and 3 have their own titles; whatever else the match list holds for this
            // opponent is titled as a friendly.
            const QString titulo = tipo == QLatin1String("2")
                                       ? TextoIdioma(QStringLiteral("General"), QStringLiteral("MatchType2"),
                                                     QStringLiteral("Qualification match"))
                                   : tipo == QLatin1String("3")
                                       ? TextoIdioma(QStringLiteral("General"), QStringLiteral("MatchType3"),
                                                     QStringLiteral("Cup match"))
                                       : TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelFriendly"),
                                                     QStringLiteral("Friendly"));
            lista.ProximoRival = QStringLiteral("* ") + titulo + QStringLiteral(": ") + nombre;
            lista.IdProximoRival = id;
            // The first match in document order that includes the opponent gives the title. When
            // no match includes him, ProximoRival and IdProximoRival keep their initial values.
            break;
        }
    } catch (...) {
    }
    return lista;
}

// ---------------------------------------------------------------------------
// General data

QString TextoDiasConexion(const QString& ultimaConexion, const QDate& hoy)
{
    // Year, month and day are taken by position, at offsets 0, 5 and 8, so the text has to start
    // as yyyy-MM-dd; a time behind it is ignored. A text that does not form a real date leaves the
    // QDate invalid and the result empty.
    const QDate fecha(EnteroDeTexto(ultimaConexion.mid(0, 4), 0), EnteroDeTexto(ultimaConexion.mid(5, 2), 0),
                      EnteroDeTexto(ultimaConexion.mid(8, 2), 0));
    if (!fecha.isValid() || !hoy.isValid())
        return QString();
    // The absolute value keeps the count positive when the stored login lies after the given day.
    // One day takes the singular label, 0 and all higher counts the plural.
    const qint64 dias = std::abs(fecha.daysTo(hoy));
    return QLatin1Char('(') + QString::number(dias) + QLatin1Char(' ')
           + TextoIdioma(QStringLiteral("Team"), dias == 1 ? QStringLiteral("LabelDay") : QStringLiteral("LabelDays"))
           + QLatin1Char(')');
}

TDatosGenerales LeerDatosGenerales(const QString& ruta, const QString& id, const QDate& hoy)
{
    TDatosGenerales d;
    // A missing document returns the record with Leido unset, the same sign a damaged one leaves.
    if (!QFile::exists(ruta))
        return d;
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        const XmlNode raiz = documento.DocumentElement();
        const XmlNode equipo = NodoEquipo(raiz, id);
        // The word HIDDEN, in any case, becomes the translated label; other texts pass unchanged.
        const auto oculto = [](const QString& texto) {
            return texto.toUpper() == QLatin1String("HIDDEN") ? TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelHidden"))
                                                              : texto;
        };
        // Translates TRUE and FALSE and lets any other text through, an empty one included. The
        // text in `detras` is added for TRUE alone, so the date a club became a bot appears only
        // when it is one.
        const auto siNo = [](const QString& texto, const QString& detras) {
            const QString mayusculas = texto.toUpper();
            if (mayusculas == QLatin1String("FALSE"))
                return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelFalse"));
            if (mayusculas == QLatin1String("TRUE"))
                return TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelTrue")) + detras;
            return texto;
        };
        auto& u = d.Usuario;
        u[0] = Hijo(raiz, {"User", "Loginname"});
        u[1] = Hijo(raiz, {"User", "UserID"});
        u[2] = oculto(Hijo(raiz, {"User", "Name"}));
        u[3] = oculto(Hijo(raiz, {"User", "Email"}));
        u[4] = Hijo(raiz, {"User", "ICQ"});
        u[5] = Hijo(raiz, {"User", "Language", "LanguageName"});
        u[6] = Hijo(raiz, {"User", "SignupDate"});
        u[7] = Hijo(raiz, {"User", "LastLoginDate"});
        u[8] = siNo(Hijo(raiz, {"User", "HasSupporter"}), QString());
        // Computed from the login date stored in u[7], so it has to come after that assignment.
        u[9] = TextoDiasConexion(u[7], hoy);
        u[10] = siNo(Hijo(equipo, {"BotStatus", "IsBot"}), QStringLiteral("   ") + Hijo(equipo, {"BotStatus", "BotSince"}));
        auto& e = d.Equipo;
        e[0] = Hijo(equipo, {"TeamName"});
        e[1] = Hijo(equipo, {"TeamID"});
        e[2] = Hijo(equipo, {"Arena", "ArenaName"});
        e[3] = Hijo(equipo, {"Region", "RegionName"});
        e[4] = Hijo(equipo, {"HomePage"});
        e[5] = siNo(Hijo(equipo, {"Cup", "StillInCup"}), QString());
        e[6] = Hijo(equipo, {"NumberOfVictories"});
        e[7] = Hijo(equipo, {"NumberOfUndefeated"});
        // Set as the last step: an exception anywhere above leaves it unset, even though some
        // fields may already be filled.
        d.Leido = true;
    } catch (...) {
    }
    return d;
}

// ---------------------------------------------------------------------------
// Flags

std::vector<TLigaBandera> LeerBanderas(const QString& mundo, const QString& equipo, const QString& id)
{
    // The world document goes first because it creates the entries that the club's flags then
    // mark; a flag of a league it does not list has nothing to mark. If the club's document fails,
    // the leagues are still returned, with the marks set so far.
    std::vector<TLigaBandera> ligas;
    try {
        XmlDocument documento;
        documento.LoadFromFile(mundo);
        const XmlNode lista = documento.DocumentElement().Child(QStringLiteral("LeagueList"));
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode l = lista.Child(i);
            ligas.push_back({Hijo(l, {"LeagueID"}), Hijo(l, {"LeagueName"}), Hijo(l, {"Country", "CountryID"}),
                             Hijo(l, {"Country", "CountryName"}), Hijo(l, {"EnglishName"}), false, false});
        }
    } catch (...) {
    }
    try {
        XmlDocument documento;
        documento.LoadFromFile(equipo);
        const XmlNode banderas = NodoEquipo(documento.DocumentElement(), id).Child(QStringLiteral("Flags"));
        for (const bool local : {true, false}) {
            const XmlNode lado = banderas.Child(local ? QStringLiteral("HomeFlags") : QStringLiteral("AwayFlags"));
            for (int i = 0; i < lado.ChildCount(); ++i) {
                // The flag entries spell the tag LeagueId, while the world document above spells
                // it LeagueID; the two are not interchangeable here.
                const QString liga = Hijo(lado.Child(i), {"LeagueId"});
                for (TLigaBandera& l : ligas) {
                    // The empty test keeps a flag without an id from marking a league that has
                    // none either.
                    if (l.Id != liga || liga.isEmpty())
                        continue;
                    (local ? l.Local : l.Visitante) = true;
                    break;
                }
            }
        }
    } catch (...) {
    }
    return ligas;
}

// ---------------------------------------------------------------------------
// Squad table

QString RutaJugadoresRival(const QString& carpetaPrograma, const TClubRival& club)
{
    // The order of the tests decides: a club outside the league is the next opponent with his own
    // document, then comes the own club with the general players document, and only the remaining
    // clubs are looked up by folder. A club id that is not numeric gives an empty path, which
    // CompletarTablaRival takes as nothing to read.
    if (!club.Liga)
        return carpetaPrograma + Ruta::NextRivalPlayers;
    if (club.Propio)
        return carpetaPrograma + QStringLiteral("data/Xml/players.xml");
    return EsIdNumerico(club.Id) ? Carpeta(carpetaPrograma, club.Id) + QStringLiteral("/players.xml") : QString();
}

QString RutaJugadoresAnteriores(const QString& carpetaPrograma, const TClubRival& club)
{
    // The earlier squad document exists by this path for league clubs only. The empty result makes
    // CompletarTablaRival stop before comparing forms.
    if (!club.Liga || !EsIdNumerico(club.Id))
        return QString();
    return Carpeta(carpetaPrograma, club.Id) + QStringLiteral("/players-1.xml");
}

QString RutaDetallesRival(const QString& carpetaPrograma, const TClubRival& club)
{
    // Unlike RutaJugadoresRival, the own club gets no special path here: its details come from its
    // folder, like those of the other league clubs.
    if (!club.Liga)
        return carpetaPrograma + Ruta::NextRivalDetails;
    return EsIdNumerico(club.Id) ? Carpeta(carpetaPrograma, club.Id) + Ruta::TeamDetailsEquipo : QString();
}

std::array<QString, ColRival::Columnas> CeldasJugadorRival(const XmlNode& j)
{
    std::array<QString, ColRival::Columnas> c;
    const QString numero = Hijo(j, {"PlayerNumber"});
    // A missing number and the number 100 both show as []. The zero in front of a single digit
    // keeps the text order numeric: 07 sorts before 12, which a plain 7 would not.
    c[ColRival::Numero] = numero.isEmpty() || numero == QLatin1String("100") ? QStringLiteral("[]")
                          : numero.size() == 1                                ? QLatin1Char('0') + numero
                                                                              : numero;
    QString nombre = NombreJugador(j);
    // Takes one blank out of the first double blank, as when a first name already ends in a blank
    // before the joining one.
    if (const qsizetype doble = nombre.indexOf(QLatin1String("  ")); doble >= 0)
        nombre.remove(doble, 1);
    c[ColRival::Nombre] = nombre;
    c[ColRival::Pais] = Hijo(j, {"CountryID"});
    c[ColRival::Edad] = Hijo(j, {"Age"});
    c[ColRival::Especialidad] = Hijo(j, {"Specialty"});
    // The blanks in front belong to the cell, so code that reads the column back has to strip them
    // before comparing, as TotalesRival does.
    c[ColRival::Lesion] = QStringLiteral("      ") + Hijo(j, {"InjuryLevel"});
    c[ColRival::Tarjetas] = Hijo(j, {"Cards"});
    c[ColRival::Forma] = Hijo(j, {"PlayerForm"});
    c[ColRival::Experiencia] = Hijo(j, {"Experience"});
    c[ColRival::TSI] = TextoTSI(Hijo(j, {"TSI"}));
    // Caught here so that a salary that cannot be converted leaves one empty cell. Let through,
    // the exception would end the reading loop in CompletarTablaRival and lose the players still
    // to come.
    try {
        c[ColRival::Salario] = MonedaUsuario(QString::number(EnteroDeTexto(Hijo(j, {"Salary"}), 0)));
    } catch (...) {
    }
    c[ColRival::Caracter] = NombreCaracter(Hijo(j, {"Agreeability"}), "Agreeability");
    c[ColRival::Agresividad] = NombreCaracter(Hijo(j, {"Aggressiveness"}), "Aggressiveness");
    c[ColRival::Honestidad] = NombreCaracter(Hijo(j, {"Honesty"}), "Honesty");
    c[ColRival::Liderazgo] = NombreNivel(quint8(EnteroDeTexto(Hijo(j, {"Leadership"}), 0)));
    const TDatosEntrenador entrenador = LeerDatosEntrenador(j);
    // For everybody but the trainer the two trainer columns stay empty. A trainer without a skill
    // value still gets his type.
    if (entrenador.EsEntrenador) {
        if (!entrenador.Habilidad.isEmpty())
            c[ColRival::Entrenador] = NombreNivel(quint8(EnteroDeTexto(entrenador.Habilidad, 0)));
        try {
            c[ColRival::TipoEntrenador] = NombreTipoEntrenador(entrenador.Tipo);
        } catch (...) {
        }
    }
    c[ColRival::Transferible] = Hijo(j, {"TransferListed"});
    c[ColRival::GolesLiga] = Goles(Hijo(j, {"LeagueGoals"}));
    c[ColRival::GolesCopa] = Goles(Hijo(j, {"CupGoals"}));
    c[ColRival::GolesAmistosos] = Goles(Hijo(j, {"FriendliesGoals"}));
    c[ColRival::GolesCarrera] = Goles(Hijo(j, {"CareerGoals"}));
    c[ColRival::HatTricks] = Goles(Hijo(j, {"CareerHattricks"}));
    // The key of the row: the earlier forms and the line-ups find their player by this cell.
    c[ColRival::PlayerID] = Hijo(j, {"PlayerID"});
    return c;
}

// Puts the change since the earlier document behind the form: 7 after 5 gives "7 +2", 5 after 7
// gives "5 -2", where the minus comes from the number itself. The current form stays in front
// because TotalesRival reads it back from the first two characters.
QString MarcaForma(const QString& actual, const QString& anterior)
{
    if (actual == anterior)
        return actual;
    const int d = EnteroDeTexto(actual, 0) - EnteroDeTexto(anterior, 0);
    if (d > 0)
        return actual + QStringLiteral(" +") + QString::number(d);
    if (d < 0)
        return actual + QLatin1Char(' ') + QString::number(d);
    return actual;
}

TResultadoJugadores CompletarTablaRival(TIxoStringGrid& grid, const QString& carpetaPrograma, const TClubRival& club,
                                        const QString& pais)
{
    TResultadoJugadores r;
    // The cells are emptied before the row count shrinks, so that rows added again below do not
    // bring back the former club's texts.
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    // Row 0 is the heading and row 1 an empty row. The loop below writes into the last row and
    // then adds a new one, so the grid always ends in an empty row: three players make five rows.
    grid.SetRowCount(2);

    const QString ruta = RutaJugadoresRival(carpetaPrograma, club);
    if (!ruta.isEmpty() && QFile::exists(ruta)) {
        try {
            XmlDocument documento;
            documento.LoadFromFile(ruta);
            const XmlNode lista = ListaJugadores(documento);
            for (int i = 0; i < lista.ChildCount(); ++i) {
                const auto celdas = CeldasJugadorRival(lista.Child(i));
                const int fila = grid.RowCount() - 1;
                for (int col = 0; col < ColRival::Columnas; ++col)
                    grid.SetCells(col, fila, celdas[size_t(col)]);
                grid.SetRowCount(grid.RowCount() + 1);
            }
            r.Leido = true;
        } catch (...) {
            r.Problemas << QFileInfo(ruta).fileName();
        }
    }
    // The empty row has to remain the last one after this sort, since TotalesRival leaves out the
    // last row without looking at it.
    grid.SortByColumn(ColRival::Nombre, true);

    const QString anteriores = RutaJugadoresAnteriores(carpetaPrograma, club);
    if (anteriores.isEmpty() || !QFile::exists(anteriores))
        return r;
    try {
        XmlDocument documento;
        documento.LoadFromFile(anteriores);
        const QString fecha = NormalizarFecha(Hijo(documento.DocumentElement(), {"FetchedDate"}).left(10));
        QString semana;
        // The season and week are just part of the caption. Their own try block lets the form
        // comparison go on with that part empty when they cannot be worked out.
        try {
            semana = TemporadaSemanaHattrick(pais, fecha);
        } catch (...) {
        }
        r.FechaCambioForma = fecha + QStringLiteral(" / ") + DiaSemanaFecha(fecha) + QStringLiteral(" / ") + semana;
        const XmlNode lista = ListaJugadores(documento);
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const QString id = Hijo(lista.Child(i), {"PlayerID"});
            for (int fila = 1; fila < grid.RowCount(); ++fila) {
                if (grid.Cells(ColRival::PlayerID, fila) != id)
                    continue;
                // Replaces the plain form with the marked one. Players who are missing from the
                // earlier document keep the plain form.
                grid.SetCells(ColRival::Forma, fila,
                              MarcaForma(grid.Cells(ColRival::Forma, fila), Hijo(lista.Child(i), {"PlayerForm"})));
                break;
            }
        }
    } catch (...) {
        r.Problemas << QFileInfo(anteriores).fileName();
    }
    return r;
}

QStringList UltimasAlineacionesRival(const QString& carpetaPrograma, const TClubRival& club)
{
    // The order matters: CompletarAlineacionesRival writes the files one after the other into the
    // same cells, so the last path in the list wins.
    if (!club.Liga)
        return {carpetaPrograma + Ruta::NextRivalMatch2Lineup, carpetaPrograma + Ruta::NextRivalMatch1Lineup};
    if (!EsIdNumerico(club.Id))
        return {};
    QStringList jugados; // newest first
    for (const QString& id : PartidosTerminadosRecientes(Carpeta(carpetaPrograma, club.Id) + Ruta::MatchesEquipo)) {
        // Ids that are not numeric are passed over without counting, so the two places go to the
        // two newest matches with a usable id.
        if (jugados.size() == 2)
            break;
        if (EsIdNumerico(id))
            jugados << RutaPartidoGuardado::Alineacion(club.Id, id, club.Id);
    }
    // Turned to oldest first, so that the newest line-up is written last and overwrites the older
    // one's position and stars.
    std::reverse(jugados.begin(), jugados.end());
    return jugados;
}

void CompletarAlineacionesRival(TIxoStringGrid& grid, const QStringList& alineaciones, QStringList& problemas)
{
    for (const QString& ruta : alineaciones) {
        // A line-up that is not stored is passed over silently; one that is stored but unreadable
        // is reported by its file name.
        if (!QFile::exists(ruta))
            continue;
        const PAlineacion alineacion = TPartidosGuardados::Instancia().AlineacionDeArchivo(ruta);
        if (!alineacion || alineacion->Ilegible) {
            problemas << QFileInfo(ruta).fileName();
            continue;
        }
        // A field role given to two players: the line-up cannot say who
        // played where.
        if (!alineacion->RolCampoRepetido().isEmpty()) {
            problemas << QFileInfo(ruta).fileName();
            continue;
        }
        for (const TJugadorGuardado& j : alineacion->Jugadores) {
            // Substitutes and the other roles off the field write nothing. A player who started
            // the older match and sat on the bench, role 114, in the newer one therefore keeps the
            // position and stars of the older.
            if (!EsRolDeCampo(j.Rol))
                continue;
            for (int fila = 1; fila < grid.RowCount(); ++fila) {
                if (grid.Cells(ColRival::PlayerID, fila) != j.Id)
                    continue;
                grid.SetCells(ColRival::Posicion, fila, AbreviaturaPosicion(j.Rol, j.Comportamiento));
                grid.SetCells(ColRival::Estrellas, fila, j.Estrellas);
                break;
            }
        }
    }
}

TTotalesRival TotalesRival(const TIxoStringGrid& grid)
{
    TTotalesRival t;
    const auto entero = [](const QString& texto) { return EnteroDeTexto(BorrarEspacios(texto), 0); };
    // Leaves out the heading and the empty last row that CompletarTablaRival keeps: five rows mean
    // players in rows 1 to 3, and a grid of two rows counts nobody.
    for (int fila = 1; fila <= grid.RowCount() - 2; ++fila) {
        ++t.Jugadores;
        qint64 n = 0;
        // TSI and salary cells hold padded and grouped text, so blanks are removed first. A text
        // that still is no whole number adds nothing to the total, though the player has been
        // counted.
        if (TextoAEntero(BorrarEspacios(grid.Cells(ColRival::TSI, fila)), n))
            t.TSI += n;
        if (TextoAEntero(BorrarEspacios(grid.Cells(ColRival::Salario, fila)), n))
            t.Salario += n;
        // Only the first two characters hold the form: "7 +2" gives 7 and "10 +1" gives 10.
        // Without the cut, removing the blanks would run the form and its change together.
        t.Forma += entero(grid.Cells(ColRival::Forma, fila).left(2));
        t.Experiencia += entero(grid.Cells(ColRival::Experiencia, fila).left(2));
        t.Edad += entero(grid.Cells(ColRival::Edad, fila));
        const QString lesion = BorrarEspacios(grid.Cells(ColRival::Lesion, fila));
        // The value -1 stands for a fit player, so an injury level of 0 already counts as injured.
        if (!NoDisponible(lesion) && lesion != QLatin1String("-1"))
            ++t.Lesionados;
        // Three cards count as a suspension; lower numbers do not.
        if (BorrarEspacios(grid.Cells(ColRival::Tarjetas, fila)) == QLatin1String("3"))
            ++t.Sancionados;
    }
    return t;
}

// ---------------------------------------------------------------------------
// One player's line-ups

std::vector<TRendimientoRival> RendimientoJugadorRival(const QString& idClub,
                                                        const QString& idJugador, const QString& idPropio)
{
    std::vector<TRendimientoRival> filas;
    // The id becomes part of a folder path and of the file names searched for, so nothing is
    // looked up for one that is not numeric.
    if (!EsIdNumerico(idClub))
        return filas;
    // The club's own folder, then the own club's, which keeps both sides of
    // the matches against it.
    QStringList rutas;
    QStringList nombres;
    // Only the club's own line-ups: <MatchID>_<TeamID>.xml with its id, not
    // a name that merely holds the digits.
    const QString sufijo = QLatin1Char('_') + idClub + QStringLiteral(".xml");
    // For club 123 the name 9001_123.xml fits. 9001_5123.xml fails because the ending includes the
    // underscore, and copy_123.xml fails because what stands before it is no number.
    const auto suya = [&](const QString& nombre) {
        return nombre.endsWith(sufijo) && EsIdNumerico(nombre.chopped(sufijo.size()));
    };
    const auto listar = [&](const QString& carpeta) {
        const QDir dir(RutaPartidoGuardado::Carpeta(carpeta) + QStringLiteral("Lineup"));
        for (const QString& nombre : dir.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            // A match stored in both folders has the same file name in each, so it is taken once,
            // from the folder listed first. Both lists grow together and share their index.
            if (suya(nombre) && !nombres.contains(nombre)) {
                nombres << nombre;
                rutas << dir.filePath(nombre);
            }
        }
    };
    listar(idClub);
    if (EsIdNumerico(idPropio) && idPropio != idClub)
        listar(idPropio);
    for (int i = 0; i < rutas.size(); ++i) {
        TRendimientoRival f;
        f.Archivo = nombres[i];
        f.Ruta = rutas[i];
        // The match's own date; the file's date only when the line-up
        // gives none (the day of the download is no match's day).
        const PAlineacion alineacion = TPartidosGuardados::Instancia().AlineacionDeArchivo(f.Ruta);
        const QString fechaPartido = alineacion && !alineacion->Ilegible ? alineacion->FechaPartido.left(10) : QString();
        f.Fecha = EsFechaValida(fechaPartido)
                      ? fechaPartido
                      : BorrarEspacios(NormalDateHattrick(QFileInfo(rutas[i]).lastModified())).left(10);
        filas.push_back(f);
    }
    // Dates are compared as texts, newest first, which holds as long as both sources of Fecha put
    // the year first. Matches of the same day keep the order in which they were listed.
    std::stable_sort(filas.begin(), filas.end(),
                     [](const TRendimientoRival& a, const TRendimientoRival& b) { return a.Fecha > b.Fecha; });
    // Cut after the sort, so the 49 newest line-ups stay and the oldest drop out.
    if (filas.size() > 49)
        filas.resize(49);
    for (TRendimientoRival& f : filas) {
        const PAlineacion alineacion = TPartidosGuardados::Instancia().AlineacionDeArchivo(f.Ruta);
        // The row stays in the list with its file and date even when the line-up cannot be read.
        // In the same way, a player who is not in the line-up gets a row with the match type but
        // no position or stars.
        if (!alineacion || alineacion->Ilegible)
            continue;
        f.TipoPartido = NombreTipoPartido(alineacion->TipoPartido);
        for (const TJugadorGuardado& j : alineacion->Jugadores) {
            if (j.Id != idJugador)
                continue;
            f.Posicion = AbreviaturaPosicion(j.Rol, j.Comportamiento);
            f.Estrellas = j.Estrellas;
            f.EstrellasFin = j.EstrellasFin;
            break;
        }
    }
    return filas;
}

// ---------------------------------------------------------------------------
// Teams summary

namespace {

// The league's team ids and names, in the details' order.
std::vector<std::pair<QString, QString>> EquiposLiga(const QString& carpetaPrograma)
{
    // Nothing is caught here: a failure while reading the league document reaches the caller,
    // which decides whether to report it.
    std::vector<std::pair<QString, QString>> equipos;
    for (const EquipoSerie& e : LeerDetallesSerie(carpetaPrograma + Ruta::LeagueDetails).Equipos)
        equipos.emplace_back(e.TeamID, e.TeamName);
    return equipos;
}

// The squad of a league team: its folder's players document, the own club's
// latest one.
QString SquadEquipo(const QString& carpetaPrograma, const QString& id, const QString& idPropio)
{
    if (!EsIdNumerico(id))
        return QString();
    // The folder's document is preferred for the own club too; the general one steps in only when
    // the folder has none. The path returned may name no existing file, so callers test for it.
    const QString propia = Carpeta(carpetaPrograma, id) + QStringLiteral("/players.xml");
    if (id == idPropio && !QFile::exists(propia))
        return carpetaPrograma + QStringLiteral("data/Xml/players.xml");
    return propia;
}

} // namespace

// The descending sort puts the highest value in row 1 and, with empty cells at the end, the lowest
// in the last filled row. It relies on texts that sort like their numbers. The grid is left sorted
// by this column, so the caller has to restore the order it wants.
void MarcarMaximoMinimo(TIxoStringGrid& grid, int columna)
{
    grid.SortByColumn(columna, false);
    int ultima = grid.RowCount() - 1;
    while (ultima >= 1 && grid.Cells(columna, ultima).isEmpty())
        --ultima;
    // A column without any value gets no marks.
    if (ultima < 1)
        return;
    const QString maximo = grid.Cells(columna, 1);
    const QString minimo = grid.Cells(columna, ultima);
    // Both limits were copied before the loop, so the marks being added do not disturb the
    // comparison. Ties share a mark: with 5, 5 and 3, both fives get the plus and the 3 the minus;
    // if all values are equal, every one gets both.
    for (int fila = 1; fila <= ultima; ++fila) {
        const QString texto = grid.Cells(columna, fila);
        QString marcado = texto;
        if (texto == maximo)
            marcado += kMarcaMaximo;
        if (texto == minimo)
            marcado += kMarcaMinimo;
        grid.SetCells(columna, fila, marcado);
    }
}

QStringList CompletarResumenEquiposLiga(TIxoStringGrid& grid, const QString& carpetaPrograma,
                                        const QString& idPropio, bool excluirEntrenadores)
{
    QStringList problemas;
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    // One heading row and eight teams.
    grid.SetRowCount(9);
    std::vector<std::pair<QString, QString>> equipos;
    try {
        equipos = EquiposLiga(carpetaPrograma);
    } catch (const std::exception& e) {
        // A league document that does not exist is no problem to report, just an empty table; one
        // that exists but fails is named with its reason.
        if (QFile::exists(carpetaPrograma + Ruta::LeagueDetails))
            problemas << TextoIdioma(QStringLiteral("League"), QStringLiteral("MessageLeagueUnreadable"),
                                     QStringLiteral("The league document could not be read:"))
                             + QLatin1Char(' ') + QString(Ruta::LeagueDetails) + QStringLiteral(" (")
                             + MotivoError(e) + QLatin1Char(')');
        return problemas;
    }
    // One row per team the document holds.
    if (equipos.size() < 8) {
        problemas << TextoIdioma(QStringLiteral("League"), QStringLiteral("MessageLeagueIncomplete"),
                                 QStringLiteral("The league document lists fewer than eight teams:"))
                         + QLatin1Char(' ') + QString(Ruta::LeagueDetails) + QStringLiteral(" (")
                         + QString::number(equipos.size()) + QLatin1Char(')');
        // Five teams leave six rows. The lower limit of two keeps a row below the heading even
        // when the document lists no team.
        grid.SetRowCount(std::max(2, int(equipos.size()) + 1));
    }
    for (size_t k = 0; k < equipos.size() && k < 8; ++k) {
        const int fila = int(k) + 1;
        // The name is written before the squad is looked for, so a team without a stored squad
        // still has its row. Its number cells stay empty and take no part in the highest and
        // lowest marks.
        grid.SetCells(0, fila, equipos[k].second);
        const QString ruta = SquadEquipo(carpetaPrograma, equipos[k].first, idPropio);
        if (ruta.isEmpty() || !QFile::exists(ruta))
            continue;
        try {
            XmlDocument documento;
            documento.LoadFromFile(ruta);
            const XmlNode lista = ListaJugadores(documento);
            qint64 jugadores = 0, tsi = 0, salario = 0, salarioMoneda = 0, forma = 0, experiencia = 0, edad = 0,
                   lesionados = 0, sancionados = 0;
            for (int i = 0; i < lista.ChildCount(); ++i) {
                const XmlNode j = lista.Child(i);
                // A trainer left out here is missing from all figures of the row, the player count
                // that divides the averages included.
                if (excluirEntrenadores && LeerDatosEntrenador(j).EsEntrenador)
                    continue;
                ++jugadores;
                tsi += EnteroDeTexto(Hijo(j, {"TSI"}), 0);
                salario += EnteroDeTexto(Hijo(j, {"Salary"}), 0);
                // Each salary in the user's currency as the Team tab's
                // players table holds it, for the same average.
                salarioMoneda += EnteroDeTexto(
                    BorrarEspacios(MonedaUsuario(QString::number(EnteroDeTexto(Hijo(j, {"Salary"}), 0)))), 0);
                forma += EnteroDeTexto(Hijo(j, {"PlayerForm"}), 0);
                experiencia += EnteroDeTexto(Hijo(j, {"Experience"}), 0);
                edad += EnteroDeTexto(Hijo(j, {"Age"}), 0);
                const QString lesion = Hijo(j, {"InjuryLevel"});
                if (!NoDisponible(lesion) && lesion != QLatin1String("-1"))
                    ++lesionados;
                if (Hijo(j, {"Cards"}) == QLatin1String("3"))
                    ++sancionados;
            }
            const QString cero = SepararMiles(QStringLiteral("0"));
            // The name in the squad document replaces the one from the league details when it is
            // present.
            const QString nombre = Hijo(documento.DocumentElement(), {"Team", "TeamName"});
            if (!nombre.isEmpty())
                grid.SetCells(0, fila, nombre);
            grid.SetCells(1, fila, SepararMiles(QString::number(jugadores)));
            grid.SetCells(2, fila, SepararMiles(QString::number(tsi)));
            // Whole division, so the fraction is dropped: 1001 shared by two gives 500. The
            // average salary below is rounded instead. A squad without players shows zero and
            // avoids the division.
            grid.SetCells(3, fila, jugadores ? SepararMiles(QString::number(tsi / jugadores)) : cero);
            // The total converts the sum once, while the average beside it is built from salaries
            // converted one by one, so the two can differ slightly through rounding.
            grid.SetCells(4, fila, MonedaUsuario(QString::number(salario)));
            grid.SetCells(5, fila, jugadores ? SepararMiles(QString::number(RedondearEntero(double(salarioMoneda) / double(jugadores))))
                                             : cero);
            const auto media = [&](qint64 suma) { return jugadores ? TextoMedia(double(suma) / double(jugadores)) : cero; };
            grid.SetCells(6, fila, media(forma));
            grid.SetCells(7, fila, media(experiencia));
            grid.SetCells(8, fila, media(edad));
            grid.SetCells(9, fila, SepararMiles(QString::number(lesionados)));
            grid.SetCells(10, fila, SepararMiles(QString::number(sancionados)));
        } catch (const std::exception& e) {
            // The row says that its squad could not be read.
            for (int col = 1; col < grid.ColCount(); ++col)
                grid.SetCells(col, fila, QString());
            const QString aviso = TextoIdioma(QStringLiteral("League"), QStringLiteral("MessageSquadUnreadable"),
                                              QStringLiteral("squad could not be read"));
            // Rebuilt from the league's name, because the cell may already hold the name from the
            // squad document.
            grid.SetCells(0, fila, equipos[k].second + QStringLiteral(" (") + aviso + QLatin1Char(')'));
            problemas << equipos[k].second + QStringLiteral(": ") + aviso + QLatin1Char(' ')
                             + QDir(carpetaPrograma).relativeFilePath(ruta) + QStringLiteral(" (") + MotivoError(e)
                             + QLatin1Char(')');
        }
    }
    // Columns 9 and 10, the injured and the suspended, are left unmarked. Every pass sorts the
    // grid by its own column, which is why the sort by team name has to follow the loop.
    for (int col = 1; col <= 8; ++col)
        MarcarMaximoMinimo(grid, col);
    grid.SortByColumn(0, true);
    return problemas;
}

void CompletarGoleadores(TIxoStringGrid& grid, const QString& carpetaPrograma, const QString& idPropio)
{
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    // As in the squad table, the last row stays empty: a scorer is written into it and a new row
    // is added behind him.
    grid.SetRowCount(2);
    std::vector<std::pair<QString, QString>> equipos;
    try {
        equipos = EquiposLiga(carpetaPrograma);
    } catch (...) {
    }
    for (const auto& equipo : equipos) {
        const QString ruta = SquadEquipo(carpetaPrograma, equipo.first, idPropio);
        if (ruta.isEmpty() || !QFile::exists(ruta))
            continue;
        try {
            XmlDocument documento;
            documento.LoadFromFile(ruta);
            const QString nombre = Hijo(documento.DocumentElement(), {"Team", "TeamName"});
            const XmlNode lista = ListaJugadores(documento);
            for (int i = 0; i < lista.ChildCount(); ++i) {
                const QString goles = Hijo(lista.Child(i), {"LeagueGoals"});
                // Players without a league goal, or whose count is not available, get no row.
                if (goles.isEmpty() || goles == QLatin1String("0") || goles.toUpper() == QLatin1String("NOT AVAILABLE"))
                    continue;
                const int fila = grid.RowCount() - 1;
                grid.SetCells(0, fila, NombreJugador(lista.Child(i)));
                // Cut to the same width as the squad table's goals. The equal padding lets the
                // descending sort at the end compare the texts as numbers.
                grid.SetCells(1, fila, SepararMiles(goles).mid(10));
                grid.SetCells(2, fila, nombre.isEmpty() ? equipo.second : nombre);
                grid.SetRowCount(grid.RowCount() + 1);
            }
        } catch (...) {
            // A damaged squad adds no scorer; the next team is read.
        }
    }
    grid.SortByColumn(1, false);
}

void CompletarGolesLiga(TIxoStringGrid& grid, const QString& carpetaPrograma, bool aFavor)
{
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    grid.SetRowCount(9);
    try {
        const DetallesSerie serie = LeerDetallesSerie(carpetaPrograma + Ruta::LeagueDetails);
        for (size_t k = 0; k < serie.Equipos.size() && k < 8; ++k) {
            const EquipoSerie& e = serie.Equipos[k];
            const QString goles = aFavor ? e.GoalsFor : e.GoalsAgainst;
            const int partidos = EnteroDeTexto(e.Matches, 0);
            const int fila = int(k) + 1;
            grid.SetCells(0, fila, e.TeamName);
            // Twelve characters are cut and two blanks put back, so these texts keep the alignment
            // the sort and the column need.
            grid.SetCells(1, fila, QStringLiteral("  ") + SepararMiles(goles).mid(12));
            // Goals per match with two decimals: 25 goals in 10 matches give two and a half.
            // Before the first match the cell shows 0 instead of dividing by zero. The common
            // width of 8 lets the texts sort as numbers.
            grid.SetCells(2, fila,
                          RellenarEspacios(partidos > 0 ? FormatoFijo(double(EnteroDeTexto(goles, 0)) / partidos, 2)
                                                        : QStringLiteral("0"),
                                           8));
        }
    } catch (...) {
        // When the league document cannot be read, the sort is skipped; rows written before the
        // failure stay as they are.
        return;
    }
    // The best team comes first in both tables: most goals per match when counting goals scored,
    // fewest when counting goals conceded.
    grid.SortByColumn(2, !aFavor);
}
