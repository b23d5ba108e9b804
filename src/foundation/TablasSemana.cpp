#include "TablasSemana.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/RutaEnPrograma.h"
#include "foundation/UGlobal.h"
#include "foundation/UTablas.h"
#include "platform/Errors.h"
#include "platform/SafeSave.h"
#include "platform/TextCodec.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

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
        {QLatin1StringView("data/Players.dat"), 51, true, {P::Jugadores},
         QList<TColumnaSemana>{{4, T::Numero}, {46, T::Id}, {48, T::Fecha}} + Rango(16, 27, T::Numero)},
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
        {QLatin1StringView("data/Arena1.dat"), 21, true, {P::Partidos},
         QList<TColumnaSemana>{{0, T::Semana}, {1, T::Fecha}, {2, T::Id}, {7, T::Numero}} + Rango(9, 20, T::Numero)},
        {QLatin1StringView("data/Arena2.dat"), 21, true, {P::Partidos},
         QList<TColumnaSemana>{{0, T::Semana}, {1, T::Fecha}, {2, T::Id}, {7, T::Numero}} + Rango(9, 20, T::Numero)},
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
    const qsizetype lineas = resto.count('\n');
    if (lineas == 0 || lineas % tabla.columnas != 0)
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
    return QString();
}

QString CausaTablaNoEntera(const TTablaSemana& tabla, const QByteArray& datos)
{
    const QString causa = CausaEnBytes(tabla, datos);
    if (!causa.isEmpty())
        return causa;
    TIxoStringGrid leida(tabla.columnas, 1, 0, 0);
    leida.Encryption = false;
    leida.SetRowCount(int((TIxoStringGrid::ContarLineas(datos) - 4) / tabla.columnas));
    leida.CargarContenido(datos);
    return CausaTablaNoEntera(tabla, datos, leida);
}

QList<TTablaNoEntera> TablasSemanaNoEnteras()
{
    QList<TTablaNoEntera> noEnteras;
    for (const TTablaSemana& tabla : TablasSemana()) {
        const QString archivo = CarpetaPrograma + tabla.archivo;
        if (!QFileInfo::exists(archivo))
            continue;
        QString causa;
        try {
            causa = CausaTablaNoEntera(tabla, LeerArchivo(archivo));
        } catch (const Exception& e) {
            // Not readable at all (no permission, not a file).
            causa = TFTablas::FallosArchivoEnIdioma(e.Message());
        }
        if (!causa.isEmpty())
            noEnteras.append({QString(tabla.archivo), tabla.pasos, causa});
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
