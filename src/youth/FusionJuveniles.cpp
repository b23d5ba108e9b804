/*
 * Merges a downloaded youth players document into two stored tables, the academy's players and
 * their skill limits. The document is checked first, and a refused or empty one changes neither
 * table. Then three passes follow: unknown players are appended, stored players missing from the
 * list are marked as former, and skill levels are copied into the rows the limits table already
 * has. The second pass needs the set of listed ids that the first one gathers. The result carries
 * the reason for a refusal or the counts of the changes.
 */
#include "FusionJuveniles.h"

#include "ColumnasAcademia.h"

#include "chpp/CifrasDocumento.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "foundation/UPaises.h"
#include "platform/Clock.h"
#include "platform/XmlDocument.h"

#include <QSet>

#include <exception>

namespace {

// The skills' elements in the order of the limits table's groups.
constexpr const char* kHabilidades[ColLimites::Habilidades][2] = {
    {"KeeperSkill", "KeeperSkillMax"},       {"DefenderSkill", "DefenderSkillMax"},
    {"PlaymakerSkill", "PlaymakerSkillMax"}, {"WingerSkill", "WingerSkillMax"},
    {"ScorerSkill", "ScorerSkillMax"},       {"PassingSkill", "PassingSkillMax"},
    {"SetPiecesSkill", "SetPiecesSkillMax"},
};

QString Texto(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// A level as the limits table keeps it: the whole number, -1 when the game
// does not reveal it.
QString Nivel(const QString& texto)
{
    return QString::number(EnteroDeTexto(texto, -1));
}

// Gives the text to show when the document must not be merged, or an empty one when it may be.
// Error answers are tested first so that they get their own message, then the team, and the
// general check comes last.
QString Rechazo(const XmlDocument& documento, const XmlNode& lista, const QString& idJuveniles)
{
    const XmlNode raiz = documento.DocumentElement();
    if (Texto(raiz, "FileName").compare(QLatin1String("chpperror.xml"), Qt::CaseInsensitive) == 0
        || raiz.HasChild(QStringLiteral("Error")) || raiz.HasChild(QStringLiteral("ErrorCode")))
        return TextoIdioma(QStringLiteral("Connection"), QStringLiteral("CauseYouthErrorAnswer"),
                           QStringLiteral("The youth players document is an error answer of the game."));
    const QString otro = TextoIdioma(QStringLiteral("Connection"), QStringLiteral("CauseYouthOtherTeam"),
                                     QStringLiteral("The youth players document lists the players of another youth team."));
    const QString propio = Texto(raiz, "YouthTeamID");
    // A document that names no team is not refused for it; only a team id that is present and
    // different counts as another team's.
    if (!propio.isEmpty() && propio != idJuveniles)
        return otro;
    // Each player's own team is compared as well, so a single player of another team refuses the
    // whole list before any row is written.
    for (int i = 0; i < lista.ChildCount(); ++i) {
        const QString equipo = lista.Child(i).Child(QStringLiteral("OwningYouthTeam")).Child(QStringLiteral("YouthTeamID")).Text();
        if (!equipo.isEmpty() && equipo != idJuveniles)
            return otro;
    }
    return MotivoRechazoJuveniles(documento);
}

} // namespace

TResultadoFusion FusionarJugadoresJuveniles(const XmlDocument& documento, const QString& idJuveniles,
                                            const QString& pais, TIxoStringGrid& jugadores,
                                            TIxoStringGrid& limites)
{
    TResultadoFusion resultado;
    const XmlNode raiz = documento.DocumentElement();
    const XmlNode lista = raiz.Child(QStringLiteral("PlayerList"));
    resultado.rechazo = Rechazo(documento, lista, idJuveniles);
    if (!resultado.rechazo.isEmpty())
        return resultado;
    const int n = lista.ChildCount();
    if (n == 0)
        return resultado; // an empty list tells nothing about who left

    // Holds the stored ids and, further down, those just added, so a player listed twice gets one
    // row.
    QSet<QString> conocidos;
    for (int fila = 0; fila < jugadores.RowCount(); ++fila)
        conocidos.insert(jugadores.Cells(ColAcademia::Id, fila));
    QSet<QString> listados;
    const QString hoy = NormalDateHattrick(QDateTime(Hoy(), QTime(0, 0)));
    // New players get the country passed by the caller; it is not read from the document.
    const QString indicePais = QString::number(IndicePais(pais));

    for (int i = 0; i < n; ++i) {
        const XmlNode jugador = lista.Child(i);
        const QString id = Texto(jugador, "YouthPlayerID");
        // The id is noted before any check that may skip the player, so a known player, or one
        // whose data cannot be read, is not marked as former below.
        listados.insert(id);
        if (id.isEmpty() || conocidos.contains(id))
            continue;
        try {
            const QString numero = Texto(jugador, "PlayerNumber");
            const QString dias = Texto(jugador, "AgeDays");
            QString llegada;
            try {
                // The first ten characters hold the date without the time of day. The inner try
                // keeps a failure here from costing the player his row.
                llegada = TemporadaSemanaHattrick(pais, Texto(jugador, "ArrivalDate").left(10));
            } catch (const std::exception&) {
                // No arrival date: the player is recorded without one.
            }
            // The last row of the table is a spare one that takes the new player. With 5 rows, row
            // 4 is filled and the count becomes 6, which leaves row 5 as the next spare.
            const int fila = jugadores.RowCount() - 1;
            // Clears the row first, so that columns not written below hold nothing from earlier
            // use.
            for (int c = 0; c < jugadores.ColCount(); ++c)
                jugadores.SetCells(c, fila, QString());
            jugadores.SetCells(ColAcademia::Id, fila, id);
            jugadores.SetCells(ColAcademia::Nombre, fila, Texto(jugador, "FirstName") + QLatin1Char(' ') + Texto(jugador, "LastName"));
            jugadores.SetCells(ColAcademia::Pais, fila, indicePais);
            jugadores.SetCells(ColAcademia::Numero, fila, numero == QLatin1String("100") ? QStringLiteral("[]") : numero);
            jugadores.SetCells(ColAcademia::Cumpleanos, fila, ProximoCumpleanos(hoy, dias));
            jugadores.SetCells(ColAcademia::Nacimiento, fila, FechaDesdeEdad(Texto(jugador, "Age"), dias));
            jugadores.SetCells(ColAcademia::Llegada, fila, llegada);
            jugadores.SetCells(ColAcademia::Especialidad, fila, Texto(jugador, "Specialty"));
            // The table grows only once the cells are written. If a conversion above throws, the
            // row is still the last one, and the next new player clears and takes it.
            jugadores.SetRowCount(fila + 2);
            conocidos.insert(id);
            ++resultado.nuevos;
        } catch (const std::exception&) {
            // This player is skipped.
        }
    }

    // Who is no longer listed has left the academy.
    for (int fila = 0; fila < jugadores.RowCount(); ++fila) {
        const QString& id = jugadores.Cells(ColAcademia::Id, fila);
        // Skips the spare row, which has no id, and players already marked, so that antiguos
        // counts only those who left since the last merge.
        if (id.isEmpty() || jugadores.Cells(ColAcademia::Antiguo, fila) == QLatin1String("1") || listados.contains(id))
            continue;
        jugadores.SetCells(ColAcademia::Antiguo, fila, QStringLiteral("1"));
        ++resultado.antiguos;
    }

    // The levels of the players the limits table holds (his lowest row).
    for (int i = 0; i < n; ++i) {
        const XmlNode jugador = lista.Child(i);
        const QString id = Texto(jugador, "YouthPlayerID");
        if (id.isEmpty())
            continue;
        // Searching from the bottom finds the lowest row when an id appears more than once; -1
        // means the player has no row, and none is created for him here.
        int fila = limites.RowCount() - 1;
        while (fila >= 0 && limites.Cells(ColLimites::Id, fila) != id)
            --fila;
        if (fila < 0)
            continue;
        const XmlNode habilidades = jugador.Child(QStringLiteral("PlayerSkills"));
        for (int h = 0; h < ColLimites::Habilidades; ++h) {
            // Only the first two columns of each group are written, and the third, the user's
            // judgement, stays. For skill 2 these are columns 7 and 8, and column 9 is left alone.
            // A level that is missing from the document becomes -1, replacing the one stored
            // before.
            limites.SetCells(ColLimites::Primera(h), fila, Nivel(Texto(habilidades, kHabilidades[h][0])));
            limites.SetCells(ColLimites::Primera(h) + 1, fila, Nivel(Texto(habilidades, kHabilidades[h][1])));
        }
        ++resultado.limites;
    }
    return resultado;
}
