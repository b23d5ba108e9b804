/*
 * Parses ini text into a list of sections, each holding a list of key and value pairs, and serves
 * reads and edits from that copy. Hashes map lower-case names to list positions, so lookups ignore
 * letter case while the lists keep the order and the first spelling seen. Typed reads and writes
 * convert to and from text on top of ReadString and WriteString, and every edit that changes an
 * entry ends in Escrito, which decides whether to save. Parsing drops comment lines, so a save
 * writes the file without them.
 */
#include "IniFile.h"

#include "DecimalSeparator.h"
#include "SafeSave.h"
#include "TextCodec.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

IniFile::IniFile(const QString& ruta, Modo modo)
    : ruta_(ruta), modo_(modo)
{
    Reload();
}

// Clears before opening, so a file that cannot be opened, for whatever reason, leaves the object
// empty instead of holding its former contents.
void IniFile::Reload()
{
    secciones_.clear();
    indice_.clear();
    QFile archivo(ruta_);
    if (!archivo.open(QIODevice::ReadOnly))
        return;
    SetTexto(TextoDesdeBytes(archivo.readAll()));
}

void IniFile::SetTexto(const QString& texto)
{
    secciones_.clear();
    indice_.clear();
    // Points into secciones_, whose growth can move its elements. It stays valid because sections
    // are added here only by the Obtener call whose result replaces it.
    Seccion* actual = nullptr;
    const auto lineas = QStringView(texto).split(QLatin1Char('\n'));
    for (QStringView linea : lineas) {
        // Trimming also removes the carriage return that a CRLF file leaves after the split at
        // line feeds.
        linea = linea.trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char(';')))
            continue;
        if (linea.startsWith(QLatin1Char('['))) {
            const qsizetype cierre = linea.indexOf(QLatin1Char(']'));
            if (cierre < 0) {
                actual = nullptr; // unreadable section line: its keys are skipped too
                continue;
            }
            // A section name met again returns the existing section, so its further keys join the
            // first block. Text after the bracket is ignored.
            actual = &Obtener(linea.sliced(1, cierre - 1).trimmed().toString());
            continue;
        }
        const qsizetype igual = linea.indexOf(QLatin1Char('='));
        // Covers a line without an equals sign (-1), one with nothing before it (0), and keys that
        // stand under no readable section.
        if (igual <= 0 || actual == nullptr)
            continue;
        const QString clave = linea.first(igual).trimmed().toString();
        if (clave.isEmpty())
            continue;
        const QString minusculas = clave.toLower();
        if (actual->indice.contains(minusculas))
            continue; // the first occurrence of a key wins
        actual->indice.insert(minusculas, actual->claves.size());
        // Only the first equals sign splits the line: "a=b=c" gives key "a" and value "b=c".
        actual->claves.append({clave, linea.sliced(igual + 1).trimmed().toString()});
    }
}

// Null when the section does not exist. The pointer holds only until sections are added or
// removed.
const IniFile::Seccion* IniFile::Buscar(const QString& seccion) const
{
    const auto it = indice_.constFind(seccion.toLower());
    return it == indice_.cend() ? nullptr : &secciones_[*it];
}

IniFile::Seccion& IniFile::Obtener(const QString& seccion)
{
    const QString minusculas = seccion.toLower();
    const auto it = indice_.constFind(minusculas);
    if (it != indice_.cend())
        return secciones_[*it];
    // The size before the append is the position the new section is about to take.
    indice_.insert(minusculas, secciones_.size());
    secciones_.append(Seccion{seccion, {}, {}});
    return secciones_.last();
}

QString IniFile::ReadString(const QString& seccion, const QString& clave, const QString& porDefecto) const
{
    const Seccion* s = Buscar(seccion);
    if (!s)
        return porDefecto;
    const auto it = s->indice.constFind(clave.toLower());
    return it == s->indice.cend() ? porDefecto : s->claves[*it].second;
}

// Accepts decimal, or hexadecimal after "$" or "0x": "$1F" and "0x1F" both give 31. Text that is
// no number, or does not fit an int, gives the default.
int IniFile::ReadInteger(const QString& seccion, const QString& clave, int porDefecto) const
{
    const QString texto = ReadString(seccion, clave, QString()).trimmed();
    if (texto.isEmpty())
        return porDefecto;
    bool ok = false;
    int valor = 0;
    if (texto.startsWith(QLatin1Char('$')))
        valor = texto.mid(1).toInt(&ok, 16);
    else if (texto.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        valor = texto.mid(2).toInt(&ok, 16);
    else
        valor = texto.toInt(&ok, 10);
    return ok ? valor : porDefecto;
}

// Any number other than 0 is true; a word such as "true" is no number and gives the default.
bool IniFile::ReadBool(const QString& seccion, const QString& clave, bool porDefecto) const
{
    return ReadInteger(seccion, clave, porDefecto ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const QString& seccion, const QString& clave, double porDefecto) const
{
    QString texto = ReadString(seccion, clave, QString()).trimmed();
    if (texto.isEmpty())
        return porDefecto;
    // Stored with the separator in force when written; read with the current one.
    const QChar separador = SeparadorDecimal();
    if (separador != QLatin1Char('.')) {
        if (texto.contains(QLatin1Char('.')))
            return porDefecto;
        texto.replace(separador, QLatin1Char('.'));
    }
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    return ok && std::isfinite(valor) ? valor : porDefecto;
}

void IniFile::WriteString(const QString& seccion, const QString& clave, const QString& valor)
{
    Seccion& s = Obtener(seccion);
    // A value is one line: a line break would split it into an unreadable line.
    QString limpio = valor;
    limpio.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString minusculas = clave.toLower();
    const auto it = s.indice.constFind(minusculas);
    if (it != s.indice.cend()) {
        // An existing key keeps its position and its original spelling; only the value changes.
        s.claves[*it].second = limpio;
    } else {
        s.indice.insert(minusculas, s.claves.size());
        s.claves.append({clave, limpio});
    }
    Escrito();
}

void IniFile::WriteInteger(const QString& seccion, const QString& clave, int valor)
{
    WriteString(seccion, clave, QString::number(valor));
}

void IniFile::WriteBool(const QString& seccion, const QString& clave, bool valor)
{
    WriteString(seccion, clave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteFloat(const QString& seccion, const QString& clave, double valor)
{
    WriteString(seccion, clave, TextoDecimalGeneral(valor));
}

bool IniFile::SectionExists(const QString& seccion) const
{
    return Buscar(seccion) != nullptr;
}

bool IniFile::ValueExists(const QString& seccion, const QString& clave) const
{
    const Seccion* s = Buscar(seccion);
    return s && s->indice.contains(clave.toLower());
}

QStringList IniFile::ReadSections() const
{
    QStringList nombres;
    for (const Seccion& s : secciones_)
        nombres << s.nombre;
    return nombres;
}

QStringList IniFile::ReadSection(const QString& seccion) const
{
    QStringList claves;
    if (const Seccion* s = Buscar(seccion))
        for (const auto& par : s->claves)
            claves << par.first;
    return claves;
}

void IniFile::EraseSection(const QString& seccion)
{
    const auto it = indice_.constFind(seccion.toLower());
    if (it == indice_.cend())
        return;
    secciones_.removeAt(*it);
    // Every section after the removed one moved down a place, so the stored positions are rebuilt:
    // with 1 removed, 2 becomes 1.
    indice_.clear();
    for (qsizetype i = 0; i < secciones_.size(); ++i)
        indice_.insert(secciones_[i].nombre.toLower(), i);
    Escrito();
}

void IniFile::DeleteKey(const QString& seccion, const QString& clave)
{
    const auto its = indice_.constFind(seccion.toLower());
    if (its == indice_.cend())
        return;
    Seccion& s = secciones_[*its];
    const auto it = s.indice.constFind(clave.toLower());
    if (it == s.indice.cend())
        return;
    // Key positions shift in the same way and are rebuilt below. A section left without keys stays
    // in the list.
    s.claves.removeAt(*it);
    s.indice.clear();
    for (qsizetype i = 0; i < s.claves.size(); ++i)
        s.indice.insert(s.claves[i].first.toLower(), i);
    Escrito();
}

QString IniFile::Texto() const
{
    QString texto;
    for (const Seccion& s : secciones_) {
        texto += QLatin1Char('[') + s.nombre + QLatin1String("]\r\n");
        for (const auto& par : s.claves)
            texto += par.first + QLatin1Char('=') + par.second + QLatin1String("\r\n");
        texto += QLatin1String("\r\n");
    }
    return texto;
}

void IniFile::UpdateFile()
{
    const QFileInfo actual(ruta_);
    // A file that neither its group nor others can read counts as private, and saving keeps it so
    // even when SetPrivado was not called.
    const bool yaPrivado =
        actual.exists() && !(actual.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    GuardarArchivoSeguro(ruta_, Texto().toUtf8(),
                         privado_ || yaPrivado ? Privacidad::SoloPropietario : Privacidad::Normal);
}

// In Directo mode each edit rewrites the whole file. The change is already in memory by then, so
// it remains there if the save throws.
void IniFile::Escrito()
{
    if (modo_ == Modo::Directo)
        UpdateFile();
}
