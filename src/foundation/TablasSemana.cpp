#include "TablasSemana.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/RutaEnPrograma.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/SafeSave.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace {

using P = TPasoSemana;
using T = TTipoCelda;

// Columns `desde` to `hasta` of one kind.
QList<TColumnaSemana> Rango(int desde, int hasta, TTipoCelda tipo)
{
    QList<TColumnaSemana> columnas;
    for (int c = desde; c <= hasta; ++c)
        columnas.append({c, tipo});
    return columnas;
}

// The club's four-column weekly tables: season-week, date, value, change.
QList<TColumnaSemana> ValorSemanal()
{
    return {{0, T::Semana}, {1, T::Fecha}, {2, T::Numero}, {3, T::Numero}};
}

// The players' weekly changes: season-week, player, before, change, after.
QList<TColumnaSemana> CambiosSemanales()
{
    return {{0, T::Semana}, {3, T::Numero}};
}

// The four match lists' layout: the team, the match and both sides' ids,
// the date, the names, the score, the type's code.
QList<TColumnaSemana> ListaPartidos()
{
    return {{0, T::Id}, {1, T::Id}, {2, T::Id}, {3, T::Id}, {4, T::Fecha}, {7, T::Id}};
}

std::vector<TTablaSemana> Registro()
{
    return {
        // The staff: week, date, seven counts.
        {QLatin1StringView("data/ClubStaff.dat"), 9, true, {P::Club},
         QList<TColumnaSemana>{{0, T::Semana}, {1, T::Fecha}} + Rango(2, 8, T::Numero)},
        {QLatin1StringView("data/ClubMorale.dat"), 4, true, {P::Entrenamiento}, ValorSemanal()},
        {QLatin1StringView("data/ClubSelfConfidence.dat"), 4, true, {P::Entrenamiento}, ValorSemanal()},
        // The fans' matches: row 0 is never shown and holds nothing.
        {QLatin1StringView("data/FansMatches.dat"), 13, true, {P::Aficionados},
         QList<TColumnaSemana>{{0, T::Id}, {1, T::Fecha}, {2, T::Id}, {3, T::Id}, {5, T::Numero}, {6, T::Id}}
             + Rango(8, 12, T::Numero)},
        // Versions before 3.14 wrote it without the last two columns.
        {QLatin1StringView("data/Players.dat"), 51, true, {P::Jugadores},
         QList<TColumnaSemana>{{4, T::Numero}, {46, T::Id}, {48, T::Fecha}} + Rango(16, 27, T::Numero), 49},
        // Purchases and sales: date, player, ..., TSI, prices, the levels, the id.
        {QLatin1StringView("data/Purchases.dat"), 23, true, {P::Jugadores},
         QList<TColumnaSemana>{{0, T::Fecha}, {4, T::Numero}, {22, T::Id}} + Rango(7, 10, T::Numero)},
        {QLatin1StringView("data/Sales.dat"), 23, true, {P::Jugadores},
         QList<TColumnaSemana>{{0, T::Fecha}, {4, T::Numero}, {22, T::Id}} + Rango(7, 10, T::Numero)},
        // A bought player's transfers: id, date, season-week, clubs, price, TSI.
        {QLatin1StringView("data/PurchasesTransfers.dat"), 7, false, {P::Jugadores},
         {{0, T::Id}, {1, T::Fecha}, {2, T::Semana}, {5, T::Numero}, {6, T::Numero}}},
        // Injuries: id, name, country, age, moment, injury, ..., TSI.
        {QLatin1StringView("data/Injuries.dat"), 10, false, {P::Jugadores},
         QList<TColumnaSemana>{{0, T::Id}, {2, T::Id}, {4, T::Fecha}} + Rango(5, 9, T::Numero)},
        {QLatin1StringView("data/ChangesForm.dat"), 5, true, {P::Jugadores}, CambiosSemanales()},
        {QLatin1StringView("data/ChangesExperience.dat"), 5, true, {P::Jugadores}, CambiosSemanales()},
        {QLatin1StringView("data/ChangesSkill.dat"), 7, true, {P::Jugadores},
         CambiosSemanales() + QList<TColumnaSemana>{{5, T::Id}}},
        // The players' output per match: id, name, date, type, teams, stars,
        // role, behaviour, the levels.
        {QLatin1StringView("data/Output.dat"), 18, false, {P::Jugadores, P::Partidos},
         QList<TColumnaSemana>{{0, T::Id}, {2, T::Fecha}, {3, T::Id}, {5, T::Numero}, {6, T::Id}}
             + Rango(7, 17, T::Numero)},
        // The training tables keep row 0 for the grid's fixed titles row.
        {QLatin1StringView("data/Training.dat"), 18, true, {P::Jugadores},
         {{0, T::Id}, {5, T::Numero}, {9, T::Semana}, {10, T::Semana}, {11, T::Numero}, {12, T::Numero},
          {13, T::Numero}, {17, T::Id}}},
        // The weekly minutes: the readers take any text for the player and
        // the minutes (none counts for minutes that are no number).
        {QLatin1StringView("data/TrainingWeek.dat"), 6, true, {P::Jugadores, P::Partidos},
         {{1, T::Id}, {2, T::Semana}}},
        {QLatin1StringView("data/TrainingLevelUp.dat"), 8, true, {P::Jugadores},
         {{0, T::Id}, {1, T::Id}, {2, T::Semana}, {3, T::Numero}, {5, T::Numero}, {7, T::Numero}}},
        {QLatin1StringView("data/TrainingCoach.dat"), 6, true, {P::Jugadores, P::Partidos},
         {{0, T::Semana}, {2, T::Numero}, {5, T::Numero}}},
        // The youth squad: role, name, age, TSI, wage, promotion week, sale
        // price, ..., the id; the academy's weekly costs.
        {QLatin1StringView("data/YouthSquad.dat"), 23, true, {P::Jugadores},
         QList<TColumnaSemana>{{3, T::Numero}, {4, T::Numero}, {5, T::Semana}, {6, T::Numero}, {22, T::Id}}},
        {QLatin1StringView("data/YouthCosts.dat"), 2, true, {P::Jugadores}, {{0, T::Semana}, {1, T::Numero}}},
        // The economy: week, incomes, costs, total, cash; the two tables of
        // the week's incomes and costs.
        {QLatin1StringView("data/Economy.dat"), 5, false, {P::Economia},
         QList<TColumnaSemana>{{0, T::Semana}} + Rango(1, 4, T::Numero)},
        {QLatin1StringView("data/EconomyIncomes.dat"), 7, true, {P::Economia},
         QList<TColumnaSemana>{{0, T::Semana}} + Rango(1, 6, T::Numero)},
        {QLatin1StringView("data/EconomyCosts.dat"), 9, true, {P::Economia},
         QList<TColumnaSemana>{{0, T::Semana}} + Rango(1, 8, T::Numero)},
        {QLatin1StringView("data/ClubSupporters.dat"), 4, true, {P::Aficionados}, ValorSemanal()},
        {QLatin1StringView("data/ClubSupportersPopularity.dat"), 4, true, {P::Aficionados}, ValorSemanal()},
        {QLatin1StringView("data/ClubSponsorsPopularity.dat"), 4, true, {P::Economia}, ValorSemanal()},
        {QLatin1StringView("data/MyMatches.dat"), 10, true, {P::Partidos}, ListaPartidos()},
        // The other data of the club's matches: date, the match and both
        // sides' ids, team spirit, self-confidence.
        {QLatin1StringView("data/MatchesOtherData.dat"), 10, false, {P::Partidos},
         {{0, T::Fecha}, {1, T::Id}, {2, T::Id}, {3, T::Id}, {4, T::Numero}, {5, T::Numero}}},
        // The attendance of the official and the other home matches: week,
        // date, type, ..., fan club, ..., seats and revenue.
        // Versions before 2.29 wrote them without the last column.
        {QLatin1StringView("data/Arena1.dat"), 21, true, {P::Partidos},
         QList<TColumnaSemana>{{0, T::Semana}, {1, T::Fecha}, {2, T::Id}, {7, T::Numero}} + Rango(9, 20, T::Numero), 20},
        {QLatin1StringView("data/Arena2.dat"), 21, true, {P::Partidos},
         QList<TColumnaSemana>{{0, T::Semana}, {1, T::Fecha}, {2, T::Id}, {7, T::Numero}} + Rango(9, 20, T::Numero), 20},
        {QLatin1StringView("data/MyMatchesYouth.dat"), 10, true, {P::Juveniles}, ListaPartidos()},
        // The academy: its players (id, ..., birthday, ..., birth date,
        // arrival week), their limits, their output and training weeks.
        {QLatin1StringView("data/AcademyPlayers.dat"), 48, false, {P::Juveniles},
         {{0, T::Id}, {5, T::Fecha}, {7, T::Fecha}, {8, T::Semana}}},
        {QLatin1StringView("data/AcademyLimits.dat"), 48, false, {P::Juveniles}, {{0, T::Id}}},
        {QLatin1StringView("data/AcademyOutput.dat"), 18, false, {P::Juveniles},
         {{0, T::Id}, {2, T::Fecha}, {3, T::Id}, {5, T::Numero}, {6, T::Id}}},
        {QLatin1StringView("data/AcademyTrainingWeeks.dat"), 10, false, {P::Juveniles},
         {{0, T::Id}, {2, T::Semana}, {3, T::Fecha}}},
    };
}

QString Texto(const char* clave, const char* porDefecto)
{
    return TextoIdioma(QStringLiteral("General"), QLatin1String(clave), QString::fromUtf8(porDefecto));
}

const QString kCabecera[4] = {QStringLiteral("TIxoStringGrid"), QStringLiteral("1"), QStringLiteral("0"),
                              QStringLiteral("0")};

// Whether a cell's text is of its column's kind.
bool EsDelTipo(const QString& texto, TTipoCelda tipo)
{
    static const QRegularExpression kSemana(QStringLiteral("^\\d{1,3}-\\d{1,2}( .*)?$"));
    static const QRegularExpression kFecha(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}(_| .*)?$"));
    switch (tipo) {
    case TTipoCelda::Semana:
        return kSemana.match(texto).hasMatch();
    case TTipoCelda::Fecha:
        return kFecha.match(texto).hasMatch();
    case TTipoCelda::Id:
        return std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    case TTipoCelda::Numero: {
        double valor = 0;
        return ValorNumericoCelda(texto, valor) || texto.trimmed() == QLatin1String("-");
    }
    }
    return false;
}

// A character no cell of a table holds: the control characters (a tab
// excepted, which a game's text may carry).
bool CaracterDeControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F);
}

// The file's line (from 1) that holds a cell.
qsizetype LineaDeCelda(const TTablaSemana& tabla, int col, int row)
{
    return 4 + qsizetype(row) * tabla.columnas + col + 1;
}

// The header, the line ends and the count of lines: what the bytes alone
// tell. Empty when they fit the table.
QString CausaEnBytes(const TTablaSemana& tabla, const QByteArray& datos)
{
    QByteArrayView resto(datos);
    if (resto.startsWith("\xEF\xBB\xBF"))
        resto = resto.sliced(3);
    for (const QString& cabecera : kCabecera) {
        const qsizetype fin = resto.indexOf('\n');
        QByteArrayView linea = fin < 0 ? resto : resto.first(fin);
        if (linea.endsWith('\r'))
            linea.chop(1);
        if (fin < 0 || linea != cabecera.toLatin1())
            return Texto("MessageTableNotATable",
                         "It is not a table file: it does not begin with the four header lines of one.");
        resto = resto.sliced(fin + 1);
    }
    if (!resto.isEmpty() && !resto.endsWith('\n'))
        return Texto("MessageTableCutInLine", "It ends in the middle of a line: the file was cut short.");
    // No line after the header: the table format's own empty table.
    const qsizetype lineas = resto.count('\n');
    if (lineas % tabla.columnas != 0)
        return Texto("MessageTableCutInRow", "It holds %1 lines after its header, not one or more whole rows of %2: "
                                             "the file was cut short or damaged.")
            .arg(lineas)
            .arg(tabla.columnas);
    const TBytesUtf8 utf8 = AnalizarUtf8(datos);
    if (!utf8.valido && utf8.multibyte)
        return Texto("MessageTableMixedText",
                     "It mixes UTF-8 text with bytes that are not UTF-8: part of the file was overwritten.");
    return QString();
}

// Whether a table file's cell lines hold text below the titles row (of a
// table that keeps one): whether the table holds rows. Read from the bytes
// as the file stands, whole or not.
bool DatosConFilas(const TTablaSemana& tabla, const QByteArray& datos)
{
    QByteArrayView resto(datos);
    if (resto.startsWith("\xEF\xBB\xBF"))
        resto = resto.sliced(3);
    qsizetype linea = 0;
    const qsizetype primera = 4 + (tabla.titulos ? tabla.columnas : 0);
    while (!resto.isEmpty()) {
        const qsizetype fin = resto.indexOf('\n');
        QByteArrayView texto = fin < 0 ? resto : resto.first(fin);
        if (texto.endsWith('\r'))
            texto.chop(1);
        if (linea >= primera && !texto.isEmpty())
            return true;
        ++linea;
        resto = fin < 0 ? QByteArrayView() : resto.sliced(fin + 1);
    }
    return false;
}

// What the program knows of its weeks, kept in data/ beside the tables
// (Ruta::NotasSemanas) under the keys the program's settings held them by
// in the versions before: the file names (in data/) of the weekly tables
// read or saved with rows, and the weeks that wait as the last download
// left them.
const QString kSeccionNotas = QStringLiteral("TablasSemana");
const QString kConFilas = QStringLiteral("ConFilas");
const QString kSeccionConexion = QStringLiteral("Conexion");
const QString kSemanasEsperando = QStringLiteral("SemanasEsperando");

// The weekly tables every downloaded week writes rows into, whatever the
// user ticked: the club's staff, team spirit, self-confidence and fans,
// the players and their weekly training. A folder with any weekly history
// holds rows in each of them.
const QLatin1StringView kTablasDeCadaSemana[] = {
    QLatin1StringView("data/ClubStaff.dat"),        QLatin1StringView("data/ClubMorale.dat"),
    QLatin1StringView("data/ClubSelfConfidence.dat"), QLatin1StringView("data/ClubSupporters.dat"),
    QLatin1StringView("data/ClubSupportersPopularity.dat"), QLatin1StringView("data/Players.dat"),
    QLatin1StringView("data/TrainingWeek.dat")};

// While a program folder's settings are open, its tables' loads and saves
// keep the notes, and the checks read them.
bool notasSeguidas = false;

QString ArchivoNotas()
{
    return CarpetaPrograma + Ruta::NotasSemanas;
}

QString NombreEnDatos(const TTablaSemana& tabla)
{
    return QString(tabla.archivo).mid(Ruta::Data.size());
}

QStringList Lista(const IniFile& ini, const QString& seccion, const QString& clave)
{
    return ini.ReadString(seccion, clave, QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QStringList Notas(const IniFile& ini)
{
    return Lista(ini, kSeccionNotas, kConFilas);
}

// Writes a note; an empty one goes, with its section when that holds no
// other, so that the file's bytes tell what it notes and nothing of its
// history.
void EscribirLista(IniFile& ini, const QString& seccion, const QString& clave, const QStringList& valores)
{
    if (!valores.isEmpty()) {
        ini.WriteString(seccion, clave, valores.join(QLatin1Char(',')));
        return;
    }
    ini.DeleteKey(seccion, clave);
    if (ini.ReadSection(seccion).isEmpty())
        ini.EraseSection(seccion);
}

// The tables noted with rows, in the order of TablasSemana; none: the key
// goes.
void EscribirNotas(IniFile& ini, const QStringList& nombres)
{
    QStringList ordenadas;
    for (const TTablaSemana& tabla : TablasSemana())
        if (nombres.contains(NombreEnDatos(tabla)))
            ordenadas << NombreEnDatos(tabla);
    EscribirLista(ini, kSeccionNotas, kConFilas, ordenadas);
}

// Notes (or forgets) the rows of a table; false when the notes knew that
// already.
bool CambiarNota(IniFile& ini, const TTablaSemana& tabla, bool conFilas)
{
    QStringList notas = Notas(ini);
    if (notas.contains(NombreEnDatos(tabla)) == conFilas)
        return false;
    if (conFilas)
        notas << NombreEnDatos(tabla);
    else
        notas.removeAll(NombreEnDatos(tabla));
    EscribirNotas(ini, notas);
    return true;
}

// Notes (or forgets) a table's rows in the notes' file at once, with a
// safe save. A note forgotten is written before the table without rows is
// saved, so that it is never taken for cut short; a table saved with rows
// is noted after its save, so a note lost with a run cut off in between
// only leaves the table less guarded.
void CambiarNotaEnArchivo(const TTablaSemana& tabla, bool conFilas)
{
    if (CarpetaPrograma.isEmpty())
        return;
    try {
        IniFile notas(ArchivoNotas());
        if (CambiarNota(notas, tabla, conFilas))
            notas.UpdateFile();
    } catch (const Exception&) {
        // A file that cannot be written is told by the store, as every
        // failed save.
    }
}

// A folder from before this version kept no notes in data/: the settings
// held them (the tables known with rows, the weeks that wait), or, older
// still, nothing did. They are taken once, when the folder holds no notes
// file, and go from the settings. Every table holding rows is noted. A
// table without rows is noted only where it may have been cut: when the
// settings name it, in a folder where some weekly table holds rows; or,
// with settings that name no table at all, in a folder with a downloaded
// club document and rows in a table every week writes, when a downloaded
// week always writes rows into it too. A new folder (its tables pristine)
// notes none, whatever settings were copied into it.
void TomarNotasAnteriores()
{
    if (CarpetaPrograma.isEmpty() || QFileInfo::exists(ArchivoNotas()))
        return;
    // The settings as their file holds them (the start reads it after its
    // copies of missing tables, which come here first).
    const QString rutaAjustes = CarpetaPrograma + Ruta::IniPrograma;
    IniFile ajustes(rutaAjustes);
    const bool conNotas = ajustes.ValueExists(kSeccionNotas, kConFilas);
    const bool conSemanas = ajustes.ValueExists(kSeccionConexion, kSemanasEsperando);
    const QStringList anotadas = Notas(ajustes);
    const QStringList esperan = Lista(ajustes, kSeccionConexion, kSemanasEsperando);

    QStringList notas;
    QList<const TTablaSemana*> sinFilas;
    for (const TTablaSemana& tabla : TablasSemana()) {
        const QString archivo = CarpetaPrograma + tabla.archivo;
        if (!QFileInfo::exists(archivo))
            continue;
        try {
            if (DatosConFilas(tabla, LeerArchivo(archivo)))
                notas << NombreEnDatos(tabla);
            else
                sinFilas << &tabla;
        } catch (const Exception&) {
            // Not readable: its load tells why.
        }
    }
    const auto deCadaSemana = [](const QString& archivo) {
        return std::find(std::begin(kTablasDeCadaSemana), std::end(kTablasDeCadaSemana), archivo)
               != std::end(kTablasDeCadaSemana);
    };
    // Without the settings' notes, weekly history is a downloaded club
    // document beside rows in a table every week writes.
    const bool historia =
        conNotas ? !notas.isEmpty()
                 : QFileInfo::exists(CarpetaPrograma + Ruta::Club)
                       && std::any_of(notas.cbegin(), notas.cend(), [&](const QString& nombre) {
                              return deCadaSemana(QString(Ruta::Data) + nombre);
                          });
    if (historia)
        for (const TTablaSemana* tabla : std::as_const(sinFilas))
            if (conNotas ? anotadas.contains(NombreEnDatos(*tabla)) : deCadaSemana(QString(tabla->archivo)))
                notas << NombreEnDatos(*tabla);

    try {
        if (!notas.isEmpty() || !esperan.isEmpty()) {
            IniFile nuevas(ArchivoNotas());
            EscribirNotas(nuevas, notas);
            EscribirLista(nuevas, kSeccionConexion, kSemanasEsperando, esperan);
            nuevas.UpdateFile();
        }
        // Gone from the settings once they stand in data/: from their file,
        // and from the settings in memory when they are this folder's.
        if (conNotas || conSemanas) {
            const auto quitar = [](IniFile& ini) {
                EscribirLista(ini, kSeccionNotas, kConFilas, {});
                ini.DeleteKey(kSeccionConexion, kSemanasEsperando);
            };
            quitar(ajustes);
            ajustes.UpdateFile();
            if (IniPrograma && QDir::cleanPath(IniPrograma->FileName()) == QDir::cleanPath(rutaAjustes))
                quitar(*IniPrograma);
        }
    } catch (const Exception&) {
        // Not written: the settings keep them, and the next start takes
        // them again.
    }
}

// The notes' file stands before the first table with rows is saved, so
// that a folder without it is one from before, which TomarNotasAnteriores
// takes notes for, never one whose first saves were cut off.
void CrearArchivoNotas()
{
    if (CarpetaPrograma.isEmpty() || QFileInfo::exists(ArchivoNotas()))
        return;
    try {
        GuardarArchivoSeguro(ArchivoNotas(), QByteArray());
    } catch (const Exception&) {
        // Told by the store, as every failed save.
    }
}

// A table's layout in the older versions: its first columns, whose kinds
// are this version's.
TTablaSemana DisposicionAnterior(const TTablaSemana& tabla)
{
    TTablaSemana anterior = tabla;
    anterior.columnas = tabla.columnasAnteriores;
    anterior.columnasAnteriores = 0;
    anterior.tipos.removeIf([&](const TColumnaSemana& c) { return c.columna >= anterior.columnas; });
    return anterior;
}

// Contents without rows of a table the program knows of rows in.
bool FilasPerdidas(const TTablaSemana& tabla, const QByteArray& datos)
{
    return !DatosConFilas(tabla, datos) && TablaSemanaConFilas(tabla);
}

// The cause of contents whole in their shape but without the rows the
// program knows of.
QString CausaFilasPerdidas()
{
    return Texto("MessageTableRowsLost", "It holds no rows, though Dornavel knew of rows in it: it was cut short, or "
                                         "put back from a copy that held none.");
}

// Its way out: a copy without rows brings nothing back.
QString SalidaFilasPerdidas(const QString& archivo)
{
    return Texto("MessageTableRowsLostWayOut", "restore %1 from a backup in which it holds rows, or, if no backup "
                                               "holds any, delete it to start its history again")
        .arg(RutaEnPrograma(archivo));
}

// Why the contents are not a whole copy of the table in this version's
// layout. A check: it changes nothing.
QString CausaEnSuDisposicion(const TTablaSemana& tabla, const QByteArray& datos, const TIxoStringGrid& leida)
{
    QString causa = CausaEnBytes(tabla, datos);
    if (!causa.isEmpty())
        return causa;
    const int filas = leida.RowCount();
    for (int r = 0; r < filas; ++r)
        for (int c = 0; c < tabla.columnas; ++c)
            if (std::any_of(leida.Cells(c, r).cbegin(), leida.Cells(c, r).cend(), CaracterDeControl))
                return Texto("MessageTableCellControl",
                             "Line %1 holds control characters, which no table holds: the file is damaged.")
                    .arg(LineaDeCelda(tabla, c, r));
    const std::vector<QString>& ultima = leida.Rows(filas - 1);
    if (!std::all_of(ultima.cbegin(), ultima.cend(), [](const QString& celda) { return celda.isEmpty(); }))
        return Texto("MessageTableNoEmptyLastRow",
                     "Its last row is not the empty row the table ends with: the file was cut short.");
    for (int r = 0; r < filas - 1; ++r)
        for (const TColumnaSemana& columna : tabla.tipos) {
            const QString& celda = leida.Cells(columna.columna, r);
            if (celda.isEmpty())
                continue;
            const bool delTipo = EsDelTipo(celda, columna.tipo);
            // Titles are words: a value of the column's kind there is data.
            if (r == 0 && tabla.titulos) {
                if (delTipo)
                    return Texto("MessageTableTitlesData", "Its first row holds data where the column titles belong.");
            } else if (!delTipo) {
                return Texto("MessageTableCellKind", "Line %1 holds \"%2\", which does not fit its column: the file "
                                                     "is damaged.")
                    .arg(QString::number(LineaDeCelda(tabla, columna.columna, r)), celda.left(40));
            }
        }
    // Whole in its shape: a table without rows is new only while the
    // program knows of none in it.
    return FilasPerdidas(tabla, datos) ? CausaFilasPerdidas() : QString();
}

QString CausaEnSuDisposicion(const TTablaSemana& tabla, const QByteArray& datos)
{
    const QString causa = CausaEnBytes(tabla, datos);
    if (!causa.isEmpty())
        return causa;
    TIxoStringGrid leida(tabla.columnas, 1, 0, 0);
    leida.Encryption = false;
    leida.SetRowCount(int((TIxoStringGrid::ContarLineas(datos) - 4) / tabla.columnas));
    leida.CargarContenido(datos);
    return CausaEnSuDisposicion(tabla, datos, leida);
}

// Whether contents that are not whole in this version's layout are a whole
// table of the older versions' layout.
bool EnDisposicionAnterior(const TTablaSemana& tabla, const QByteArray& datos)
{
    return tabla.columnasAnteriores > 0 && CausaEnSuDisposicion(DisposicionAnterior(tabla), datos).isEmpty();
}

QString CausaDisposicionAnterior(const TTablaSemana& tabla)
{
    return Texto("MessageTableOlderLayout", "It is a table of an older version of Dornavel, whose rows have %1 "
                                            "columns where this version's have %2.")
        .arg(tabla.columnasAnteriores)
        .arg(tabla.columnas);
}

// The cause told for contents not whole in this version's layout: the
// older versions' layout when they are whole in it.
QString CausaConDisposicionAnterior(const TTablaSemana& tabla, const QByteArray& datos, const QString& causa)
{
    return !causa.isEmpty() && EnDisposicionAnterior(tabla, datos) ? CausaDisposicionAnterior(tabla) : causa;
}

QString SalidaDisposicionAnterior(const QString& archivo)
{
    return Texto("MessageTableOlderLayoutWayOut", "start Dornavel again, and its start converts %1 to this "
                                                  "version's layout")
        .arg(RutaEnPrograma(archivo));
}

// Whether a live grid holds the table without having read it whole: a tab
// or the download works on what it could read of the file as it was.
bool Retenida(const TTablaSemana& tabla)
{
    const QStringList retenidas = TTablaRetenida::Todas();
    return std::any_of(retenidas.cbegin(), retenidas.cend(),
                       [&](const QString& ruta) { return TablaSemana(ruta) == &tabla; });
}

// A table held so whose file was deleted or restored since: what is held
// is no longer its table, and only the next start reads the file anew (a
// deleted one given its pristine copy).
TTablaNoEntera RetenidaCambiada(const TTablaSemana& tabla)
{
    return {QString(tabla.archivo), tabla.pasos,
            Texto("MessageTableChangedWhileOpen", "It was restored or deleted after Dornavel found it damaged, and "
                                                  "Dornavel still holds what it could read of it."),
            Texto("MessageTableChangedWayOut", "leave %1 as it now stands").arg(QString(tabla.archivo))};
}

} // namespace

const std::vector<TTablaSemana>& TablasSemana()
{
    static const std::vector<TTablaSemana> tablas = Registro();
    return tablas;
}

const TTablaSemana* TablaSemana(const QString& ruta)
{
    const QString relativo = RutaEnPrograma(ruta);
    for (const TTablaSemana& tabla : TablasSemana())
        if (relativo == tabla.archivo)
            return &tabla;
    return nullptr;
}

QString CausaTablaNoEntera(const TTablaSemana& tabla, const QByteArray& datos, const TIxoStringGrid& leida)
{
    return CausaConDisposicionAnterior(tabla, datos, CausaEnSuDisposicion(tabla, datos, leida));
}

QString CausaTablaNoEntera(const TTablaSemana& tabla, const QByteArray& datos)
{
    return CausaConDisposicionAnterior(tabla, datos, CausaEnSuDisposicion(tabla, datos));
}

QList<TTablaNoEntera> TablasSemanaNoEnteras()
{
    QList<TTablaNoEntera> noEnteras;
    for (const TTablaSemana& tabla : TablasSemana()) {
        const QString archivo = CarpetaPrograma + tabla.archivo;
        if (!QFileInfo::exists(archivo)) {
            if (Retenida(tabla))
                noEnteras.append(RetenidaCambiada(tabla));
            continue;
        }
        QString causa;
        QString salida = SalidaTablaNoEntera(QString(tabla.archivo));
        try {
            const QByteArray datos = LeerArchivo(archivo);
            const QString enSuDisposicion = CausaEnSuDisposicion(tabla, datos);
            causa = CausaConDisposicionAnterior(tabla, datos, enSuDisposicion);
            if (causa != enSuDisposicion)
                salida = SalidaDisposicionAnterior(QString(tabla.archivo));
            else if (causa == CausaFilasPerdidas())
                salida = SalidaFilasPerdidas(QString(tabla.archivo));
        } catch (const Exception& e) {
            // Not readable at all (no permission, not a file).
            causa = TFTablas::FallosArchivoEnIdioma(e.Message());
        }
        if (!causa.isEmpty())
            noEnteras.append({QString(tabla.archivo), tabla.pasos, causa, salida});
        else if (Retenida(tabla))
            noEnteras.append(RetenidaCambiada(tabla));
    }
    return noEnteras;
}

QList<TTablaNoEntera> TablasSemanaNoEnteras(TPasoSemana paso)
{
    QList<TTablaNoEntera> delPaso;
    for (const TTablaNoEntera& tabla : TablasSemanaNoEnteras())
        if (tabla.pasos.contains(paso))
            delPaso.append(tabla);
    return delPaso;
}

QString SalidaTablaNoEntera(const QString& archivo)
{
    return Texto("MessageTableWayOut", "restore %1 from a backup, or delete it to start its history again")
        .arg(RutaEnPrograma(archivo));
}

QString SalidaTablaEnDisco(const QString& archivo)
{
    const TTablaSemana* tabla = TablaSemana(archivo);
    if (tabla) {
        const QString ruta = CarpetaPrograma + tabla->archivo;
        if (Retenida(*tabla) && !QFileInfo::exists(ruta))
            return RetenidaCambiada(*tabla).salida;
        try {
            const QByteArray datos = LeerArchivo(ruta);
            if (Retenida(*tabla) && CausaEnSuDisposicion(*tabla, datos).isEmpty())
                return RetenidaCambiada(*tabla).salida;
            if (EnDisposicionAnterior(*tabla, datos))
                return SalidaDisposicionAnterior(QString(tabla->archivo));
            if (CausaEnSuDisposicion(*tabla, datos) == CausaFilasPerdidas())
                return SalidaFilasPerdidas(QString(tabla->archivo));
        } catch (const Exception&) {
            // Not readable: the way out of any damaged table.
        }
    }
    return SalidaTablaNoEntera(archivo);
}

bool TablaSemanaConFilas(const TTablaSemana& tabla)
{
    if (!notasSeguidas || !QFileInfo::exists(ArchivoNotas()))
        return false;
    return Notas(IniFile(ArchivoNotas())).contains(NombreEnDatos(tabla));
}

void AnotarTablaSemanaLeida(const TTablaSemana& tabla, const QByteArray& datos)
{
    if (notasSeguidas && DatosConFilas(tabla, datos) && !TablaSemanaConFilas(tabla))
        CambiarNotaEnArchivo(tabla, true);
}

void SeguirGuardadosTablasSemana(bool seguir)
{
    notasSeguidas = false;
    if (!seguir) {
        InstalarObservadorGuardados({});
        return;
    }
    TomarNotasAnteriores();
    notasSeguidas = true;
    // Forgotten before a table without rows is written; noted once a table
    // with rows is, in a folder whose notes' file stands before.
    const auto antes = [](const QString& ruta, const QByteArray& datos) {
        const TTablaSemana* tabla = TablaSemana(ruta);
        if (!tabla)
            return;
        if (DatosConFilas(*tabla, datos))
            CrearArchivoNotas();
        else
            CambiarNotaEnArchivo(*tabla, false);
    };
    const auto despues = [](const QString& ruta, const QByteArray& datos) {
        const TTablaSemana* tabla = TablaSemana(ruta);
        if (tabla && DatosConFilas(*tabla, datos))
            CambiarNotaEnArchivo(*tabla, true);
    };
    InstalarObservadorGuardados({antes, despues});
}

QStringList SemanasEsperandoAnotadas()
{
    if (CarpetaPrograma.isEmpty() || !QFileInfo::exists(ArchivoNotas()))
        return QStringList();
    return Lista(IniFile(ArchivoNotas()), kSeccionConexion, kSemanasEsperando);
}

void AnotarSemanasEsperandoEnDatos(const QStringList& semanas)
{
    if (CarpetaPrograma.isEmpty() || semanas == SemanasEsperandoAnotadas())
        return;
    IniFile notas(ArchivoNotas());
    EscribirLista(notas, kSeccionConexion, kSemanasEsperando, semanas);
    notas.UpdateFile();
}

bool InstalarArchivoDatos(const QString& nombre)
{
    const QString destino = CarpetaPrograma + Ruta::Data + nombre;
    if (QFileInfo::exists(destino))
        return false;
    if (const TTablaSemana* tabla = TablaSemana(QString(Ruta::Data) + nombre)) {
        TomarNotasAnteriores();
        CambiarNotaEnArchivo(*tabla, false);
    }
    const QString origen = CarpetaPrograma + Ruta::InstalarData + nombre;
    // A copy that fails is not reported: the form that owns the table
    // copes with its absence.
    return QFileInfo::exists(origen) && QFile::copy(origen, destino);
}

QStringList ActualizarTablasSemanaAntiguas()
{
    QStringList convertidas;
    for (const TTablaSemana& tabla : TablasSemana()) {
        const QString archivo = CarpetaPrograma + tabla.archivo;
        if (tabla.columnasAnteriores == 0 || !QFileInfo::exists(archivo))
            continue;
        try {
            const QByteArray datos = LeerArchivo(archivo);
            if (CausaEnSuDisposicion(tabla, datos).isEmpty() || !EnDisposicionAnterior(tabla, datos))
                continue;
            TFTablas::EnsancharTabla(archivo, tabla.columnasAnteriores, tabla.columnas);
            convertidas << QString(tabla.archivo);
        } catch (const Exception&) {
            // Left as it is: its load tells why it is not read.
        }
    }
    return convertidas;
}

void ColocarFilaPorFecha(TIxoStringGrid& grid, int fila, int columnaFecha, bool ascendente)
{
    const QString fecha = grid.Cells(columnaFecha, fila);
    if (fecha.isEmpty())
        return;
    for (int r = fila; r > grid.FixedRows(); --r) {
        const QString arriba = grid.Cells(columnaFecha, r - 1);
        if (ascendente ? arriba <= fecha : arriba >= fecha)
            return;
        grid.ExchangeRows(r, r - 1);
    }
}
