/*
 * Names, lists and removes snapshot files, and reads a players document into a grid. Names, list
 * texts and mark files all pass through EsNombreInstantanea before a file name is accepted.
 * LeerDocumentoJugadores picks the player list and the row for each player, and EscribirJugador
 * fills that row. Both grid fillers keep one spare row at the end: they write into it, then grow
 * the grid by one.
 */
#include "InstantaneasJugadores.h"

#include "UEquipo.h"

#include "foundation/DatosEntrenador.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/Errors.h"
#include "platform/SafeSave.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// EsNombreInstantanea spells this prefix out in its pattern, so the two must change together.
const QString kPrefijo = QStringLiteral("players_");
// In the order of QDate::dayOfWeek, where Monday is 1, hence the index dia - 1.
const char* const kDias[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

QString Hijo(const XmlNode& nodo, const char* nombre)
{
    return nodo.Child(QLatin1String(nombre)).Text();
}

// A whole number of a document; 0 when it is empty or no number.
int EnteroOCero(const QString& texto)
{
    int valor = 0;
    return TextoAEntero(texto, valor) ? valor : 0;
}

// A personality trait: its language text for 0 to 5, "-" otherwise.
QString Personalidad(const QString& texto, const char* prefijo)
{
    // An empty text counts as 0 and gets the text of level 0; "7" gives "-".
    const int valor = EnteroOCero(texto);
    if (valor < 0 || valor > 5)
        return QStringLiteral("-");
    return TextoIdioma(QStringLiteral("General"), QLatin1String(prefijo) + QString::number(valor));
}

QString Nivel(const QString& texto)
{
    const int nivel = EnteroOCero(texto);
    // The range is checked before the cast, which would turn 260 into 4. An empty text is named as
    // level 0.
    return nivel >= 0 && nivel <= 20 ? NombreNivel(quint8(nivel)) : QString();
}

QString Goles(const QString& texto)
{
    if (texto.toUpper() == QLatin1String("NOT AVAILABLE"))
        return QStringLiteral("-");
    return ImporteColumna(SepararMiles(texto), 10);
}

void EscribirJugador(TIxoStringGrid& grid, int fila, const XmlNode& jugador)
{
    const auto poner = [&](int col, const QString& texto) { grid.SetCells(col, fila, texto); };
    const QString numero = Hijo(jugador, "PlayerNumber");
    // Number 100 is shown like a missing one; a single digit is padded, "7" to "07".
    if (numero.isEmpty() || numero == QLatin1String("100"))
        poner(0, QStringLiteral("[]"));
    else
        poner(0, numero.size() == 1 ? QLatin1Char('0') + numero : numero);
    QString nombre = Hijo(jugador, "PlayerName");
    if (nombre.isEmpty()) {
        // Documents of the 2.x versions name a player by his parts.
        QStringList partes;
        for (const char* parte : {"FirstName", "NickName", "LastName"})
            if (!Hijo(jugador, parte).isEmpty())
                partes << Hijo(jugador, parte);
        nombre = partes.join(QLatin1Char(' '));
    }
    // Only the first double blank loses one blank, so three in a row still leave two.
    const qsizetype doble = nombre.indexOf(QLatin1String("  "));
    if (doble >= 0)
        nombre.remove(doble, 1);
    poner(1, nombre);
    poner(2, Hijo(jugador, "CountryID"));
    const QString dias = Hijo(jugador, "AgeDays");
    // Age 23 and 45 days give "23;045"; without days the cell holds the age alone.
    poner(4, dias.isEmpty() ? Hijo(jugador, "Age") : Hijo(jugador, "Age") + QLatin1Char(';') + RellenarCeros(dias, 3));
    poner(5, Hijo(jugador, "Specialty"));
    poner(8, QString());
    poner(11, QStringLiteral("      ") + Hijo(jugador, "InjuryLevel"));
    poner(12, Hijo(jugador, "Cards"));
    // The order is that of the columns: PlayerForm goes to 16, KeeperSkill to 22 and
    // SetPiecesSkill to 25.
    const char* const niveles[] = {"PlayerForm",  "Experience",  "StaminaSkill", "PlaymakerSkill", "WingerSkill",
                                   "ScorerSkill", "KeeperSkill", "PassingSkill", "DefenderSkill",  "SetPiecesSkill"};
    for (int k = 0; k < 10; ++k)
        poner(16 + k, Hijo(jugador, niveles[k]));
    poner(26, ImporteColumna(SepararMiles(Hijo(jugador, "TSI")), 2));
    try {
        const double salario = EnteroOCero(Hijo(jugador, "Salary")) / FactorMoneda;
        poner(27, ImporteColumna(SepararMiles(FormatoFijo(salario, 0, 12)), 2));
    } catch (...) {
        // The salary cell stays as it was; the row goes on.
    }
    poner(30, Hijo(jugador, "NationalTeamID"));
    poner(31, Hijo(jugador, "Caps"));
    poner(32, Hijo(jugador, "CapsU20"));
    poner(33, Personalidad(Hijo(jugador, "Agreeability"), "Agreeability"));
    poner(34, Personalidad(Hijo(jugador, "Aggressiveness"), "Aggressiveness"));
    poner(35, Personalidad(Hijo(jugador, "Honesty"), "Honesty"));
    poner(36, jugador.Child(QStringLiteral("OwningTeam")).Child(QStringLiteral("TeamName")).Text());
    poner(37, Nivel(Hijo(jugador, "Leadership")));
    const TDatosEntrenador entrenador = LeerDatosEntrenador(jugador);
    const QString& habilidad = entrenador.Habilidad;
    // Tested here because Nivel would name an empty skill as level 0.
    poner(38, habilidad.isEmpty() ? QString() : Nivel(habilidad));
    QString tipo;
    if (entrenador.EsEntrenador) {
        // Going through a number normalises the text, so "01" is looked up as "1" and an empty
        // type as "0".
        const int valor = EnteroOCero(entrenador.Tipo);
        tipo = NombreTipoEntrenador(QString::number(valor));
    }
    poner(39, tipo);
    poner(40, Hijo(jugador, "TransferListed"));
    const char* const goles[] = {"LeagueGoals", "CupGoals", "FriendliesGoals", "CareerGoals", "CareerHattricks"};
    for (int k = 0; k < 5; ++k)
        poner(41 + k, Goles(Hijo(jugador, goles[k])));
    // LeerDocumentoJugadores finds repeated players by this cell. A failure further up leaves a
    // new row without its id, so a later entry of the same player gets another row.
    poner(46, Hijo(jugador, "PlayerID"));
    // Column 47 is left to the caller. Loyalty is in 48 here, while the players table read by
    // GruposJugadores.cpp has it in 49.
    poner(48, Hijo(jugador, "Loyalty"));
    poner(49, Hijo(jugador, "MotherClubBonus"));
}

} // namespace

QString NombreInstantanea(const QDateTime& escritura)
{
    // "MM" is the month and "mm" the minutes. Seconds are dropped, so two writes within one minute
    // share a name.
    return kPrefijo + escritura.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".xml");
}

bool EsNombreInstantanea(const QString& nombre)
{
    // Only the shape is checked: twelve digits that make no real date still pass, and
    // TextoInstantanea then falls back on the file's date.
    static const QRegularExpression patron(QStringLiteral("^players_[0-9]{12}\\.xml$"));
    return patron.match(nombre).hasMatch();
}

QString InstantaneaNombradaEn(const QString& marca)
{
    try {
        if (!QFile::exists(marca))
            return QString();
        // Trimmed so that a line break at the end of the mark does not spoil the match.
        const QString nombre = QString::fromUtf8(LeerArchivo(marca)).trimmed();
        return EsNombreInstantanea(nombre) ? nombre : QString();
    } catch (...) {
        return QString();
    }
}

void QuitarInstantaneaNombrada(const QString& marca, const QString& carpeta)
{
    // An accepted name holds no path separator, so the removal stays inside carpeta. The mark goes
    // last, and goes even when it names no snapshot.
    const QString nombre = InstantaneaNombradaEn(marca);
    if (!nombre.isEmpty())
        QFile::remove(carpeta + QLatin1Char('/') + nombre);
    QFile::remove(marca);
}

QString TextoInstantanea(const QString& nombre, const QDate& fechaArchivo)
{
    QString texto = nombre.mid(kPrefijo.size(), 12);
    // Inserted from right to left so that the earlier positions do not shift: "200811151230"
    // becomes "2008-11-15 12:30".
    texto.insert(10, QLatin1Char(':'));
    texto.insert(8, QLatin1Char(' '));
    texto.insert(6, QLatin1Char('-'));
    texto.insert(4, QLatin1Char('-'));
    // The day of the date the name gives (the moment the game made the
    // document), which a week completed later does not share with its file.
    const QDate fechaNombre = QDate::fromString(texto.left(10), QStringLiteral("yyyy-MM-dd"));
    const QDate fecha = fechaNombre.isValid() ? fechaNombre : fechaArchivo;
    // 0 stands for no usable date; the text then ends after the comma and blank.
    const int dia = fecha.isValid() ? fecha.dayOfWeek() : 0;
    const QString nombreDia = dia >= 1 && dia <= 7 ? TextoIdioma(QStringLiteral("General"), QLatin1String(kDias[dia - 1]))
                                                   : QString();
    return texto + QStringLiteral(", ") + nombreDia;
}

QString NombreDeTextoInstantanea(const QString& textoLista)
{
    // Without blanks "2008-11-15 12:30, Saturday" is cut to "2008-11-1512:30", which puts the
    // separators at 4, 7 and 12. The size is tested first because the indexes need 15 characters.
    QString texto = BorrarEspacios(textoLista).left(15);
    if (texto.size() < 15 || texto[4] != QLatin1Char('-') || texto[7] != QLatin1Char('-')
        || texto[12] != QLatin1Char(':'))
        return QString();
    // Taken out from the right, so 7 and 4 still point at the dashes; the result is
    // "200811151230".
    texto.remove(12, 1);
    texto.remove(7, 1);
    texto.remove(4, 1);
    const QString nombre = kPrefijo + texto + QStringLiteral(".xml");
    // The check turns away texts with the separators in place but letters among the digits.
    return EsNombreInstantanea(nombre) ? nombre : QString();
}

void ListarInstantaneas(const QString& carpeta, TIxoStringGrid& grid)
{
    // Row 0 is cleared too, since this list has no header row.
    for (int fila = 0; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    grid.SetRowCount(1);
    const QFileInfoList archivos =
        QDir(carpeta).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& archivo : archivos) {
        if (!EsNombreInstantanea(archivo.fileName()))
            continue;
        // The last row is the free one: the first snapshot goes to row 0 and the grid grows to two
        // rows.
        const int fila = grid.RowCount() - 1;
        grid.SetCells(0, fila, TextoInstantanea(archivo.fileName(), archivo.lastModified().date()));
        grid.SetCells(1, fila, archivo.fileName());
        grid.SetRowCount(fila + 2);
    }
    // The texts begin with year, month, day and time at fixed width, so their text order is their
    // time order.
    grid.SortByColumn(0, false);
}

QString LeerDocumentoJugadores(const QString& ruta, TIxoStringGrid& grid)
{
    if (!QFile::exists(ruta))
        return QString();
    for (int fila = 1; fila < grid.RowCount(); ++fila)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCells(col, fila, QString());
    // The header and one spare row, which the first player takes.
    grid.SetRowCount(2);
    try {
        XmlDocument documento;
        documento.LoadFromFile(ruta);
        const XmlNode raiz = documento.DocumentElement();
        XmlNode lista = raiz.Child(QStringLiteral("Team")).Child(QStringLiteral("PlayerList"));
        // The club list is used only when its player has an id; otherwise the national team's list
        // is tried, and a document with neither ends in the message below.
        if (Hijo(lista.Child(QStringLiteral("Player")), "PlayerID").isEmpty())
            lista = raiz.Child(QStringLiteral("Players"));
        if (lista.IsNull())
            return QStringLiteral("No player list in ") + QFileInfo(ruta).fileName();
        for (int i = 0; i < lista.ChildCount(); ++i) {
            const XmlNode jugador = lista.Child(i);
            if (jugador.NodeName() != QLatin1String("Player"))
                continue;
            const QString id = Hijo(jugador, "PlayerID");
            // A player without id is never matched and takes a new row. Ids 5, 9, 5 fill rows 1
            // and 2, then overwrite row 1, which ends with "1" in column 47 while row 2 keeps "2".
            int fila = -1;
            for (int r = 1; r < grid.RowCount() && fila < 0; ++r)
                if (!id.isEmpty() && grid.Cells(46, r) == id)
                    fila = r;
            const bool nuevo = fila < 0;
            if (nuevo)
                fila = grid.RowCount() - 1;
            try {
                EscribirJugador(grid, fila, jugador);
            } catch (...) {
                // The rest of this player's row stays as written so far.
            }
            // Outside the inner try, so a player who failed halfway still gets his mark, and his
            // new row is not reused as the spare one.
            grid.SetCells(47, fila, nuevo ? QStringLiteral("2") : QStringLiteral("1"));
            if (nuevo)
                grid.SetRowCount(grid.RowCount() + 1);
        }
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}
