// Number texts, counters, key filters, grid rows and folders.

#include "UGlobal.h"

#include "IxoStringGrid.h"
#include "platform/DecimalSeparator.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>


namespace {

const QChar kBlanco = QLatin1Char(' ');

} // namespace

QString BorrarEspacios(const QString& texto)
{
    QString resultado = texto;
    resultado.remove(kBlanco);
    return resultado;
}

QString CopiarTexto(const QString& texto, qsizetype inicio, qsizetype cantidad)
{
    if (inicio < 1)
        inicio = 1;
    if (cantidad <= 0 || inicio > texto.size())
        return QString();
    return texto.mid(inicio - 1, cantidad);
}

bool EsDigitoAscii(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool EsIdNumerico(const QString& id)
{
    if (id.isEmpty())
        return false;
    for (const QChar c : id)
        if (!EsDigitoAscii(c))
            return false;
    return true;
}

bool EsNombreArchivoSeguro(const QString& nombre)
{
    return !nombre.isEmpty() && LimpiarNombreArchivo(nombre) == nombre;
}

bool EsCarpetaPartidosValida(const QString& carpeta)
{
    return EsNombreArchivoSeguro(carpeta) && carpeta.trimmed() == carpeta && !carpeta.startsWith(QLatin1Char('.'));
}

bool EsCarpetaXmlDelPrograma(const QString& nombre)
{
    for (const QLatin1StringView ruta : {Ruta::XmlPlayers, Ruta::XmlLineUp, Ruta::XmlNationalTeam, Ruta::XmlSeries,
                                         Ruta::XmlMatchesLeague}) {
        const QLatin1StringView carpeta = ruta.sliced(Ruta::Xml.size()).chopped(1);
        if (nombre.compare(carpeta, Qt::CaseInsensitive) == 0)
            return true;
    }
    return EsIdNumerico(nombre);
}

QString LimpiarNombreArchivo(const QString& nombre)
{
    QString limpio;
    limpio.reserve(nombre.size());
    for (const QChar c : nombre)
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c.category() != QChar::Other_Control
            && c.category() != QChar::Other_Format)
            limpio += c;
    while (limpio.contains(QLatin1String("..")))
        limpio.replace(QLatin1String(".."), QString());
    return limpio.trimmed();
}

bool RutaDentroDeCarpeta(const QString& ruta, const QString& carpeta)
{
    const QString base = QDir::cleanPath(QDir(carpeta).absolutePath());
    const QString destino = QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
    return destino.startsWith(base + QLatin1Char('/')) && destino.size() > base.size() + 1;
}

QString BorrarEspaciosySeparador(const QString& texto)
{
    QString resultado = BorrarEspacios(texto);
    resultado.remove(SeparadorDecimal());
    return resultado;
}

QString ComprobarDecimal(const QString& texto)
{
    QString resultado = texto;
    qsizetype p = resultado.indexOf(QLatin1Char('.'));
    if (p < 0)
        p = resultado.indexOf(QLatin1Char(','));
    if (p >= 0)
        resultado[p] = SeparadorDecimal();
    return resultado;
}

QString BorrarEspaciosyDecimales(const QString& texto)
{
    QString resultado = BorrarEspacios(ComprobarDecimal(texto));
    const qsizetype p = resultado.indexOf(SeparadorDecimal());
    if (p >= 0)
        resultado.truncate(p);
    return resultado;
}

QString SepararMiles(const QString& texto)
{
    QString resultado = BorrarEspacios(texto);
    const qsizetype largo = resultado.size();
    // A minus sign stays beside the digits: "-200 000", never "- 200 000".
    const qsizetype signo = resultado.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (largo - 3 > signo)
        resultado.insert(largo - 3, kBlanco);
    if (largo - 6 > signo)
        resultado.insert(largo - 6, kBlanco);
    // Widths that right-align amounts of up to eight digits in the grids'
    // proportional fonts, where a blank is about half a digit wide.
    static constexpr int kAncho[] = {11, 17, 16, 15, 14, 13, 12, 11, 10};
    const qsizetype ancho = largo <= 8 ? kAncho[largo] : 11;
    if (resultado.size() < ancho)
        resultado.prepend(QString(ancho - resultado.size(), kBlanco));
    return resultado;
}

QString RellenarEspacios(const QString& texto, quint16 ancho)
{
    return texto.size() >= ancho ? texto : QString(ancho - texto.size(), kBlanco) + texto;
}

QString RellenarCeros(const QString& texto, quint8 ancho)
{
    return texto.size() >= ancho ? texto : QString(ancho - texto.size(), QLatin1Char('0')) + texto;
}

QString SumarContadorTexto(const QString& texto, quint8 cantidad)
{
    const qsizetype parentesis = texto.indexOf(QLatin1Char('('));
    if (parentesis < 0)
        return QString::number(quint16(EnteroDeTexto(texto, 0)) + cantidad) + QLatin1String(" (0)");
    const quint16 n = quint16(EnteroDeTexto(BorrarEspacios(texto.left(parentesis)), 0));
    return QString::number(n + cantidad) + CopiarTexto(texto, texto.indexOf(kBlanco) + 1, texto.size());
}

QString IncrementarParentesis(const QString& texto, quint8 cantidad)
{
    const qsizetype abre = texto.indexOf(QLatin1Char('('));
    if (abre < 0)
        return texto + QLatin1String(" (") + QString::number(cantidad) + QLatin1Char(')');
    const qsizetype cierra = texto.indexOf(QLatin1Char(')'));
    const quint16 m = quint16(EnteroDeTexto(CopiarTexto(texto, abre + 2, cierra - abre - 1), 0));
    return texto.left(abre) + QLatin1Char('(') + QString::number(m + cantidad) + QLatin1Char(')');
}

QChar FiltrarTeclaNumero(const QString& texto, QChar tecla, int maximo)
{
    if (tecla == QChar(8) || tecla == QLatin1Char('.'))
        return tecla;
    qint64 valor = 0;
    if (TextoAEntero(QLatin1Char('0') + texto + tecla, valor) && valor <= maximo)
        return tecla;
    return QChar();
}

QChar FiltrarTeclaDecimal(const QString& texto, QChar tecla, int maximo)
{
    if (tecla == QChar(8) || tecla == QLatin1Char('.'))
        return tecla;
    const QChar separador = SeparadorDecimal();
    QString numero = QLatin1Char('0') + texto + tecla;
    if (tecla == separador)
        numero += QLatin1Char('0');
    // Only digits and one separator make a number here.
    int separadores = 0;
    for (QChar c : numero) {
        if (c == separador)
            ++separadores;
        else if (!EsDigitoAscii(c))
            return QChar();
    }
    if (separadores > 1)
        return QChar();
    numero.replace(separador, QLatin1Char('.'));
    bool ok = false;
    const double valor = numero.toDouble(&ok);
    return ok && valor <= maximo ? tecla : QChar();
}

void BorrarFilaGrid(TIxoStringGrid& grid, quint16 fila)
{
    grid.EliminarFila(fila);
}

int BuscarFilaGrid(const TIxoStringGrid& grid, quint16 columna, const QString& texto)
{
    for (int fila = 0; fila < grid.RowCount(); ++fila)
        if (grid.Cells(columna, fila) == texto)
            return fila;
    return 1;
}

void ListarCarpeta(const QString& carpeta, const QString& mascara, TIxoStringGrid& grid, quint8 primeraFila,
                   quint8 columna)
{
    if (!QFileInfo(carpeta).isDir())
        return;
    for (int fila = primeraFila; fila < grid.RowCount(); ++fila)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, fila, QString());
    grid.SetRowCount(primeraFila + 1);
    // The mask is appended to the folder as given, so either may carry the "/".
    const QString patron = carpeta + mascara;
    const qsizetype barra = patron.lastIndexOf(QLatin1Char('/'));
    const QString directorio = barra < 0 ? QStringLiteral(".") : patron.left(barra + 1);
    const QString filtro = patron.mid(barra + 1);
    const QStringList nombres = QDir(directorio).entryList(
        QStringList{filtro.isEmpty() ? QStringLiteral("*") : filtro},
        QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& nombre : nombres) {
        grid.SetCells(columna, grid.RowCount() - 1, nombre);
        grid.SetRowCount(grid.RowCount() + 1);
    }
}

namespace {

// The path resolved (links and ".." followed where it exists) when it lies
// strictly below the program folder; empty for an empty path, the program
// folder itself and anything outside it.
QString DentroDeCarpetaPrograma(const QString& ruta)
{
    if (ruta.trimmed().isEmpty() || CarpetaPrograma.isEmpty())
        return QString();
    const QString programa = QFileInfo(CarpetaPrograma).canonicalFilePath();
    if (programa.isEmpty())
        return QString();
    QString objetivo = QFileInfo(ruta).canonicalFilePath();
    if (objetivo.isEmpty()) {
        // Not there yet: its nearest existing folder decides.
        const QString limpia = QDir::cleanPath(QDir(CarpetaPrograma).absoluteFilePath(ruta));
        QString existente = limpia;
        while (!existente.isEmpty() && !QFileInfo::exists(existente))
            existente = QFileInfo(existente).path() == existente ? QString() : QFileInfo(existente).path();
        const QString base = QFileInfo(existente).canonicalFilePath();
        if (base.isEmpty())
            return QString();
        objetivo = base + limpia.mid(existente.size());
    }
    return objetivo.startsWith(programa + QLatin1Char('/')) ? objetivo : QString();
}

} // namespace

bool BorrarCarpeta(const QString& carpeta)
{
    const QString objetivo = DentroDeCarpetaPrograma(carpeta);
    if (objetivo.isEmpty() || !QFileInfo(objetivo).isDir())
        return false; // the program folder itself, or outside it
    if (QFile::moveToTrash(objetivo))
        return true;
    // No trash on this file system: delete for good, as the desktop would.
    return QDir(objetivo).removeRecursively();
}

bool VaciarCarpeta(const QString& carpeta)
{
    const QString objetivo = DentroDeCarpetaPrograma(carpeta);
    if (objetivo.isEmpty())
        return false;
    QDir dir(objetivo);
    if (!dir.exists())
        return false;
    bool todo = true;
    const QStringList archivos = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& archivo : archivos)
        todo = dir.remove(archivo) && todo;
    return QDir().rmdir(dir.absolutePath()) && todo;
}

namespace {

// Copies a folder's files and subfolders into another, replacing what is
// there; false when anything could not be copied.
bool CopiarContenido(const QString& fuente, const QString& destino)
{
    const QDir desde(fuente);
    if (!desde.exists() || !QDir().mkpath(destino))
        return false;
    bool todo = true;
    QDirIterator it(desde.absolutePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        const QString destinoArchivo = QDir(destino).filePath(desde.relativeFilePath(ruta));
        if (it.fileInfo().isDir()) {
            todo = QDir().mkpath(destinoArchivo) && todo;
            continue;
        }
        if (QFile::exists(destinoArchivo))
            QFile::remove(destinoArchivo);
        todo = QFile::copy(ruta, destinoArchivo) && todo;
    }
    return todo;
}

} // namespace

bool CopiarCarpeta(const QString& origen, const QString& destinoPedido)
{
    const QString fuente = DentroDeCarpetaPrograma(origen);
    const QString destino = DentroDeCarpetaPrograma(destinoPedido);
    if (fuente.isEmpty() || destino.isEmpty() || destino == fuente || destino.startsWith(fuente + QLatin1Char('/')))
        return false; // outside the program folder, or into itself
    return CopiarContenido(fuente, destino);
}

TCopiaPrograma CopiarCarpetaPrograma(const QString& destinoPedido, const TProgresoCopia& progreso)
{
    TCopiaPrograma copia;
    if (CarpetaPrograma.isEmpty() || destinoPedido.isEmpty() || QDir::isRelativePath(destinoPedido))
        return copia;
    const QString fuente = QFileInfo(CarpetaPrograma).canonicalFilePath();
    const QString destino = QDir::cleanPath(QDir(destinoPedido).absolutePath());
    const QString padre = QFileInfo(destino).path();
    // Never into the program folder itself (it would copy itself forever).
    if (fuente.isEmpty() || destino == fuente || destino.startsWith(fuente + QLatin1Char('/'))
        || destino == QDir::cleanPath(QDir(CarpetaPrograma).absolutePath()) || !QDir().mkpath(padre))
        return copia;
    const QString padreReal = QFileInfo(padre).canonicalFilePath();

    // What is to be copied: every file, also below folders reached through
    // a link (each real folder once, never the backups' own folder).
    struct Entrada {
        QString Origen;
        QString Relativa;
        bool Carpeta;
    };
    std::vector<Entrada> entradas;
    QSet<QString> visitadas{fuente};
    std::vector<std::pair<QString, QString>> pendientes{{fuente, QString()}};
    while (!pendientes.empty()) {
        const auto [carpeta, relativa] = pendientes.back();
        pendientes.pop_back();
        const QFileInfoList hijos = QDir(carpeta).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& hijo : hijos) {
            const QString nombre = relativa.isEmpty() ? hijo.fileName() : relativa + QLatin1Char('/') + hijo.fileName();
            if (hijo.isSymLink() && !hijo.exists()) {
                copia.Fallos << nombre; // a link to nothing
                continue;
            }
            if (hijo.isDir()) {
                const QString real = hijo.canonicalFilePath();
                if (real == padreReal || real.startsWith(padreReal + QLatin1Char('/')) || visitadas.contains(real))
                    continue;
                visitadas.insert(real);
                entradas.push_back({real, nombre, true});
                pendientes.emplace_back(real, nombre);
            } else if (hijo.isFile()) {
                entradas.push_back({hijo.absoluteFilePath(), nombre, false});
            } else {
                copia.Fallos << nombre; // a socket, a pipe, a device
            }
        }
    }
    if (!copia.Fallos.isEmpty())
        return copia;

    // Copied into a fresh folder beside the backups, put in place when whole.
    QTemporaryDir temporal(padre + QStringLiteral("/.copia-XXXXXX"));
    if (!temporal.isValid()) {
        copia.Fallos << destino;
        return copia;
    }
    const int total = int(entradas.size());
    int hechas = 0;
    for (const Entrada& e : entradas) {
        if (progreso && !progreso(hechas, total)) {
            copia.Cancelada = true;
            return copia;
        }
        const QString destinoEntrada = temporal.filePath(e.Relativa);
        const bool bien = e.Carpeta ? QDir().mkpath(destinoEntrada) : QFile::copy(e.Origen, destinoEntrada);
        if (!bien)
            copia.Fallos << e.Relativa;
        ++hechas;
    }
    if (progreso)
        progreso(hechas, total);
    if (!copia.Fallos.isEmpty())
        return copia;
    // An earlier backup of the same name gives way only to a whole one.
    QString anterior;
    if (QFileInfo::exists(destino)) {
        anterior = destino + QStringLiteral(".anterior-") + QFileInfo(temporal.path()).fileName().section(QLatin1Char('-'), -1);
        if (!QDir().rename(destino, anterior)) {
            copia.Fallos << destino;
            return copia;
        }
    }
    if (!QDir().rename(temporal.path(), destino)) {
        if (!anterior.isEmpty())
            QDir().rename(anterior, destino);
        copia.Fallos << destino;
        return copia;
    }
    temporal.setAutoRemove(false);
    if (!anterior.isEmpty())
        QDir(anterior).removeRecursively();
    copia.Completa = true;
    return copia;
}
