/*
 * Records which matches' minutes go into the weekly training table, so that a step cut off halfway
 * can be told from one whose table was saved. FilasMinutos turns the table into a map of rows, and
 * RegistroMinutos compares the maps before and after a step and stores the hash of the later one.
 * The record is written and read as text under a checksum, and FilasYaDecididas sets it against
 * the saved rows. A mark that could not be written at start lives in a map in memory, which
 * LeerArchivoMinutosPendientes consults. A list of owed matches uses the same checksum.
 */
#include "MinutosPendientes.h"

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "history/UEntrenamiento.h"
#include "platform/FileNames.h"
#include "platform/SafeSave.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>

namespace {

const QChar kTab = QLatin1Char('\t');
const QString kPartido = QStringLiteral("match");
const QString kFila = QStringLiteral("row");
const QString kGuardado = QStringLiteral("saved");
const QString kHuella = QStringLiteral("table");
const QString kDebido = QStringLiteral("owed");
const QByteArray kSuma = QByteArrayLiteral("sum\t");

// The SHA-256 of the record's lines, in hexadecimal.
QByteArray Suma(const QByteArray& lineas)
{
    return QCryptographicHash::hash(lineas, QCryptographicHash::Sha256).toHex();
}

// The lines of a record after its sum line, once the sum is checked; a
// record without one is taken as it stands (an earlier version wrote none).
std::optional<QByteArray> LineasConSuma(const QByteArray& texto)
{
    if (!texto.startsWith(kSuma))
        return texto;
    const qsizetype fin = texto.indexOf('\n');
    // A text cut inside its first line has no line end, so nothing after it can be checked and the
    // record is refused.
    if (fin < 0)
        return std::nullopt;
    const QByteArray lineas = texto.mid(fin + 1);
    // The sum stands between the tab and the line end: "sum" and its tab take 4 bytes and the
    // digest 64, so in a whole record the line end is at 68 and the lines start at 69.
    if (texto.mid(kSuma.size(), fin - kSuma.size()) != Suma(lineas))
        return std::nullopt;
    return lineas;
}

// A record's text: its sum line, then its lines.
QByteArray ConSuma(const QString& texto)
{
    // The sum is taken over the UTF-8 bytes that are written, which are the bytes LineasConSuma
    // hashes again; the sum line itself stays out of it.
    const QByteArray lineas = texto.toUtf8();
    return kSuma + Suma(lineas) + '\n' + lineas;
}

// A digest as HuellaMinutos writes it: 64 lower-case hexadecimal digits.
bool EsHuella(const QString& texto)
{
    if (texto.size() != 64)
        return false;
    for (const QChar c : texto)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

// The records this run's start found saved but could not mark: by file,
// the bytes it read.
QMap<QString, QByteArray>& MarcasSinEscribir()
{
    // Filled by MarcarMinutosGuardadosAlIniciar and kept until the program ends, so a mark that
    // failed to reach the disk still counts in this run.
    static QMap<QString, QByteArray> marcas;
    return marcas;
}

} // namespace

QMap<QString, QString> FilasMinutos(const TIxoStringGrid& semanal)
{
    // The key is player, code and week joined by tabs, the value the full and partial figures
    // joined likewise, as in "90", tab, "0". Row 0 is passed over, and so are rows without a
    // player; if two rows share a key, the later one wins.
    QMap<QString, QString> filas;
    for (int r = 1; r < semanal.RowCount(); ++r) {
        const QString& jugador = semanal.Cells(ColSemanal::PlayerID, r);
        if (jugador.isEmpty())
            continue;
        filas.insert(jugador + kTab + semanal.Cells(ColSemanal::Codigo, r) + kTab + semanal.Cells(ColSemanal::Semana, r),
                     semanal.Cells(ColSemanal::Completos, r) + kTab + semanal.Cells(ColSemanal::Parciales, r));
    }
    return filas;
}

QByteArray HuellaMinutos(const QMap<QString, QString>& filas)
{
    // QMap runs in key order, so the same rows in another order in the table give the same digest.
    // An empty map also gives 64 digits, so an empty fingerprint can only mean that none was
    // recorded.
    QCryptographicHash suma(QCryptographicHash::Sha256);
    for (auto it = filas.cbegin(); it != filas.cend(); ++it)
        suma.addData((it.key() + kTab + it.value() + QLatin1Char('\n')).toUtf8());
    return suma.result().toHex();
}

bool MinutosYaGuardados(const TMinutosPendientes& registro, const QMap<QString, QString>& guardadas)
{
    // The saved mark settles it; without one, the saved rows must hash to the fingerprint. A
    // record that has no fingerprint is not taken for saved by comparison.
    return registro.guardado || (!registro.huella.isEmpty() && HuellaMinutos(guardadas) == registro.huella);
}

void MarcarMinutosGuardadosAlIniciar(const QString& carpetaPrograma)
{
    try {
        const QString archivo = carpetaPrograma + Ruta::MinutosPartidosPendientes;
        if (!QFile::exists(archivo))
            return;
        // The bytes are kept as read, because the fallback below ties its mark to exactly this
        // content.
        const QByteArray texto = LeerArchivo(archivo);
        std::optional<TMinutosPendientes> registro = LeerMinutosPendientes(texto);
        if (!registro || registro->guardado || registro->huella.isEmpty())
            return;
        TIxoStringGrid semanal(ColSemanal::Columnas, 1, 0, 1);
        semanal.Encryption = false;
        semanal.CargarDimensionado(carpetaPrograma + RutaEntrenamiento::TrainingWeek);
        // Equal fingerprints mean the table reached the disk though the record was not marked. The
        // mark matters because later edits to the table would change its hash, and the saving
        // could then no longer be told.
        if (HuellaMinutos(FilasMinutos(semanal)) != registro->huella)
            return;
        registro->guardado = true;
        // A failed save of the mark is caught apart from the other failures: the comparison has
        // already succeeded, so its result is kept in memory. A failure before this point leaves
        // the record as it was.
        try {
            GuardarArchivoSeguro(archivo, TextoMinutosPendientes(*registro));
        } catch (...) {
            MarcasSinEscribir().insert(archivo, texto);
        }
    } catch (...) {
    }
}

std::optional<TMinutosPendientes> LeerArchivoMinutosPendientes(const QString& archivo)
{
    const QByteArray texto = LeerArchivo(archivo);
    std::optional<TMinutosPendientes> registro = LeerMinutosPendientes(texto);
    // The remembered mark holds only while the file has the same bytes; a record rewritten since
    // with other content must be judged afresh. The path has to be spelled as it was at start, as
    // it is the map's key.
    if (registro && MarcasSinEscribir().contains(archivo) && MarcasSinEscribir().value(archivo) == texto)
        registro->guardado = true;
    return registro;
}

QMap<QString, TFilaPendiente> FilasCambiadas(const QMap<QString, QString>& antes, const QMap<QString, QString>& despues)
{
    // A row missing from `antes` reads as an empty string, so an added row is listed with an empty
    // `antes`. Rows that are only in `antes` are not listed.
    QMap<QString, TFilaPendiente> cambiadas;
    for (auto it = despues.cbegin(); it != despues.cend(); ++it) {
        const QString previa = antes.value(it.key());
        if (previa != it.value())
            cambiadas.insert(it.key(), TFilaPendiente{previa, it.value(), true, {}});
    }
    return cambiadas;
}

QSet<QString> FilasYaDecididas(const TMinutosPendientes& registro, const QMap<QString, QString>& guardadas)
{
    // A row that is not there reads as a row the step added reads before it.
    const auto guardada = [&](const QString& fila) {
        const QString cifras = guardadas.value(fila);
        return cifras == kTab ? QString() : cifras;
    };
    // Once the minutes are saved, a row still as before was put back by
    // the user.
    const bool guardado = MinutosYaGuardados(registro, guardadas);
    QSet<QString> decididas;
    for (auto it = registro.filas.cbegin(); it != registro.filas.cend(); ++it) {
        // With the earlier figures known, a row is as before when it equals them; otherwise, when
        // it differs from the figures after the step. For 90 before and 180 after in an unsaved
        // table, 90 leaves the row undecided, while 180, or 100 typed by hand, makes it decided.
        const bool comoAntes = it->conAntes ? guardada(it.key()) == it->antes : guardada(it.key()) != it->despues;
        if (guardado || !comoAntes)
            decididas.insert(it.key());
    }
    return decididas;
}

QSet<QString> FilasFijas(const TMinutosPendientes& registro, const QSet<QString>& decididas, const QString& partido)
{
    // To the decided rows are added those whose list already names this match, since their figures
    // hold its minutes and adding them again would count them twice.
    QSet<QString> fijas = decididas;
    for (auto it = registro.filas.cbegin(); it != registro.filas.cend(); ++it)
        if (it->incluidos.contains(partido))
            fijas.insert(it.key());
    return fijas;
}

TMinutosPendientes RegistroMinutos(const QStringList& partidos, const QMap<QString, QString>& antes,
                                   const QMap<QString, QString>& ahora, const std::optional<TMinutosPendientes>& anterior,
                                   const QSet<QString>& decididas)
{
    TMinutosPendientes registro{partidos, FilasCambiadas(antes, ahora)};
    registro.huella = HuellaMinutos(ahora);
    if (!anterior)
        return registro;
    // Earlier matches stay in the record after the new ones, each once: new 12 with earlier 11 and
    // 12 gives 12, 11.
    for (const QString& partido : anterior->partidos)
        if (!registro.partidos.contains(partido))
            registro.partidos.append(partido);
    for (auto it = anterior->filas.cbegin(); it != anterior->filas.cend(); ++it) {
        // A row left as it was holds the minutes of all the record's
        // matches; one that took them still holds those it held before.
        const QStringList incluidos = decididas.contains(it.key()) ? anterior->partidos : it->incluidos;
        // This replaces the entry FilasCambiadas made for the row, or adds one where the figures
        // did not change, so the list of matches it holds is not lost. Rows with an empty list
        // keep what FilasCambiadas found.
        if (!incluidos.isEmpty())
            registro.filas.insert(it.key(), TFilaPendiente{antes.value(it.key()), ahora.value(it.key()), true, incluidos});
    }
    return registro;
}

QByteArray TextoMinutosPendientes(const TMinutosPendientes& registro)
{
    QString texto;
    for (const QString& partido : registro.partidos)
        texto += kPartido + kTab + partido + QLatin1Char('\n');
    // An empty `antes` is written as a lone tab, which keeps its two fields in place so that
    // `despues` still starts at the seventh; the reader turns that tab back into an empty string.
    for (auto it = registro.filas.cbegin(); it != registro.filas.cend(); ++it)
        texto += kFila + kTab + it.key() + kTab + (it->antes.isEmpty() ? QString(kTab) : it->antes) + kTab + it->despues
                 + (it->incluidos.isEmpty() ? QString() : kTab + it->incluidos.join(kTab)) + QLatin1Char('\n');
    if (!registro.huella.isEmpty())
        texto += kHuella + kTab + QString::fromLatin1(registro.huella) + QLatin1Char('\n');
    if (registro.guardado)
        texto += kGuardado + QLatin1Char('\n');
    return ConSuma(texto);
}

std::optional<TMinutosPendientes> LeerMinutosPendientes(const QByteArray& texto)
{
    // The first line holds the sum of the others, so that a damaged or cut
    // record is never taken for a shorter one. A record of an earlier
    // version has none.
    const std::optional<QByteArray> lineas = LineasConSuma(texto);
    if (!lineas)
        return std::nullopt;
    TMinutosPendientes registro;
    const QString contenido = QString::fromUtf8(*lineas);
    for (const QString& linea : contenido.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList campos = linea.split(kTab);
        if (campos.size() == 1 && campos[0] == kGuardado) {
            registro.guardado = true;
        } else if (campos.size() == 2 && campos[0] == kHuella && EsHuella(campos[1])) {
            registro.huella = campos[1].toLatin1();
        } else if (campos.size() == 2 && campos[0] == kPartido && EsIdNumerico(campos[1])) {
            registro.partidos.append(campos[1]);
        } else if (campos.size() >= 8 && campos[0] == kFila && !campos[1].isEmpty()) {
            // Fields 1 to 3 are the key, 4 and 5 the figures before, 6 and 7 those after, and from
            // 8 on the matches the row already holds. One bad match number refuses the whole
            // record.
            const QString antes = campos.mid(4, 2).join(kTab);
            const QStringList incluidos = campos.mid(8);
            for (const QString& partido : incluidos)
                if (!EsIdNumerico(partido))
                    return std::nullopt;
            registro.filas.insert(campos.mid(1, 3).join(kTab), TFilaPendiente{antes == kTab ? QString() : antes,
                                                                              campos.mid(6, 2).join(kTab), true, incluidos});
        } else if (campos.size() == 6 && campos[0] == kFila && !campos[1].isEmpty()) {
            // Written by an earlier version: the figures after the step only.
            registro.filas.insert(campos.mid(1, 3).join(kTab), TFilaPendiente{QString(), campos.mid(4, 2).join(kTab), false, {}});
        } else {
            // An unknown line refuses the whole record rather than being skipped, so a record is
            // not used in part.
            return std::nullopt;
        }
    }
    // A record that names no match is refused too, even when its sum is right.
    if (registro.partidos.isEmpty())
        return std::nullopt;
    return registro;
}

QByteArray TextoPartidosDebidos(const QList<TPartidoDebido>& debidos)
{
    // An empty list still gets its sum line, so it reads back as an empty list, distinct from the
    // nothing returned for a damaged text.
    QString texto;
    for (const TPartidoDebido& debido : debidos)
        texto += kDebido + kTab + debido.partido + kTab + debido.semana + kTab + debido.tipo + kTab + debido.finSemanal
                 + kTab + debido.finSeguidos + QLatin1Char('\n');
    return ConSuma(texto);
}

std::optional<QList<TPartidoDebido>> LeerPartidosDebidos(const QByteArray& texto)
{
    // Written with its sum only.
    if (!texto.startsWith(kSuma))
        return std::nullopt;
    const std::optional<QByteArray> lineas = LineasConSuma(texto);
    if (!lineas)
        return std::nullopt;
    QList<TPartidoDebido> debidos;
    for (const QString& linea : QString::fromUtf8(*lineas).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Empty fields are kept by the split, so a line whose last three fields are blank still
        // counts six.
        const QStringList campos = linea.split(kTab);
        int temporada = 0;
        int semana = 0;
        // The match number and the week must be valid; type and the two places may be blank, but
        // are checked when filled. `temporada` and `semana` serve this check alone, and the week
        // is stored as written.
        if (campos.size() != 6 || campos[0] != kDebido || !EsIdNumerico(campos[1])
            || !PartirTemporadaSemana(campos[2], temporada, semana) || (!campos[3].isEmpty() && !EsIdNumerico(campos[3]))
            || (!campos[4].isEmpty() && !EsLugarSemanal(campos[4])) || (!campos[5].isEmpty() && !EsLugarSeguido(campos[5])))
            return std::nullopt;
        debidos.append(TPartidoDebido{campos[1], campos[2], campos[3], campos[4], campos[5]});
    }
    return debidos;
}
