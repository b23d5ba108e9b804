/*
 * Translates texts stored in tables by going back through their keys: a stored text is looked up
 * among the values of the language file the table was written in, and the key found gives the text
 * in the current language. The constructor settles which language file that is and opens it; while
 * it is not open, every lookup leaves its input alone. TraducirColumnas passes cells through
 * TraducirCelda, which cuts each into the part to look up and the part to keep. Nothing here saves
 * the table, so a caller translates, saves, and then calls Confirmar.
 */
#include "UTraduccion.h"

#include "IxoStringGrid.h"
#include "UGlobal.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kSeccionIdiomas = QStringLiteral("IdiomaTablas");

} // namespace

// The table's own record in the ini wins over the previous run's language, which is only the
// starting value. Each early return leaves origen_ null, and that is what Necesaria reports as no
// translation needed.
TTraduccionTabla::TTraduccionTabla(const QString& tabla) : clave_(tabla)
{
    if (RutaIdioma.isEmpty())
        return;
    QString origen = RutaIdiomaAnterior;
    if (IniPrograma) {
        const QString archivo = IniPrograma->ReadString(kSeccionIdiomas, clave_, QString());
        // Only a plain file name of the language folder is taken from the ini.
        if (!archivo.isEmpty() && !archivo.contains(QLatin1Char('/')) && !archivo.contains(QLatin1String("..")))
            origen = CarpetaPrograma + Ruta::Idiomas + archivo;
    }
    // Only file names are compared, so the same language file reached by another path still counts
    // as the current language.
    if (origen.isEmpty() || QFileInfo(origen).fileName() == QFileInfo(RutaIdioma).fileName()
        || !QFileInfo::exists(origen))
        return;
    try {
        origen_ = std::make_unique<IniFile>(origen);
    } catch (...) {
        // A language file that fails to open is treated like no translation needed: the table
        // keeps its old texts and no exception leaves the constructor.
        origen_.reset();
    }
}

// Defined here because the header only forward-declares IniFile, and unique_ptr needs the complete
// type to delete it.
TTraduccionTabla::~TTraduccionTabla() = default;

QString TTraduccionTabla::Traducir(const QString& texto, const QString& seccion, const QStringList& claves,
                                   Qt::CaseSensitivity mayusculas) const
{
    if (!origen_ || texto.isEmpty())
        return texto;
    for (const QString& clave : claves) {
        const QString anterior = origen_->ReadString(seccion, clave, QString());
        if (anterior.isEmpty() || anterior.compare(texto, mayusculas) != 0)
            continue;
        // The first match ends the search: if its key has no current text, later keys with the
        // same old text are not tried.
        const QString actual = TextoIdioma(seccion, clave);
        return actual.isEmpty() ? texto : actual;
    }
    return texto;
}

QString TTraduccionTabla::TraducirContenido(const QString& texto, const QString& seccion, const QStringList& claves) const
{
    if (!origen_)
        return {};
    for (const QString& clave : claves) {
        const QString anterior = origen_->ReadString(seccion, clave, QString());
        // The empty check is needed because every string contains the empty one, so an absent key
        // would otherwise match at once.
        if (!anterior.isEmpty() && texto.contains(anterior))
            return TextoIdioma(seccion, clave);
    }
    return {};
}

void TTraduccionTabla::Confirmar()
{
    if (IniPrograma && !RutaIdioma.isEmpty())
        IniPrograma->WriteString(kSeccionIdiomas, clave_, QFileInfo(RutaIdioma).fileName());
    // Dropping the source makes later lookups on this object return their input, so texts already
    // translated are not looked up as old ones.
    origen_.reset();
}

void AnotarIdiomaAnterior(const QStringList& tablas)
{
    if (!IniPrograma || RutaIdioma.isEmpty() || RutaIdiomaAnterior.isEmpty()
        || QFileInfo(RutaIdioma).fileName() == QFileInfo(RutaIdiomaAnterior).fileName())
        return;
    // An existing record is kept: a table left unopened through changes from A to B to C still
    // holds texts of A.
    for (const QString& tabla : tablas)
        if (IniPrograma->ReadString(kSeccionIdiomas, tabla, QString()).isEmpty())
            IniPrograma->WriteString(kSeccionIdiomas, tabla, QFileInfo(RutaIdiomaAnterior).fileName());
}

QStringList ClavesNumeradas(const QString& prefijo, int primero, int ultimo)
{
    QStringList claves;
    for (int i = primero; i <= ultimo; ++i)
        claves << prefijo + QString::number(i);
    return claves;
}

QStringList ClavesPosiciones()
{
    return {QStringLiteral("Keeper"),
            QStringLiteral("AbbrCentralDefense"),
            QStringLiteral("AbbrCentralDefenderTowardsWing"),
            QStringLiteral("AbbrCentralDefenderOffensive"),
            QStringLiteral("AbbrWingback"),
            QStringLiteral("AbbrWingbackTowardsMiddle"),
            QStringLiteral("AbbrWingbackOffensive"),
            QStringLiteral("AbbrWingbackDefensive"),
            QStringLiteral("AbbrMidfield"),
            QStringLiteral("AbbrMidfieldTowardsWing"),
            QStringLiteral("AbbrMidfieldOffensive"),
            QStringLiteral("AbbrMidfieldDefensive"),
            QStringLiteral("AbbrWing"),
            QStringLiteral("AbbrWingTowardsMiddle"),
            QStringLiteral("AbbrWingOffensive"),
            QStringLiteral("AbbrWingDefensive"),
            QStringLiteral("AbbrForward"),
            QStringLiteral("AbbrForwardDefensive"),
            QStringLiteral("AbbrForwardTowardsWing")};
}

QString TraducirCelda(const TTraduccionTabla& traduccion, const QString& texto, const ColumnaTraducida& columna)
{
    switch (columna.coincidencia) {
    case Coincidencia::Exacta:
        return traduccion.Traducir(texto, columna.seccion, columna.claves);
    case Coincidencia::SinMayusculas:
        return traduccion.Traducir(texto, columna.seccion, columna.claves, Qt::CaseInsensitive);
    case Coincidencia::Posicion: {
        // Split off the mark and the rating, whatever the rating's width.
        static const QRegularExpression kPosicion(QStringLiteral("^(\\*\\* )?(.*?\\S)(\\s{2,}\\S+)?$"));
        // For "** Wing  7" the groups are "** ", "Wing" and "  7". A single blank does not start
        // the rating, so names of several words stay whole.
        const QRegularExpressionMatch m = kPosicion.match(texto);
        if (!m.hasMatch())
            return texto;
        const QString nombre = m.captured(2);
        const QString nuevo = traduccion.Traducir(nombre, columna.seccion, columna.claves);
        return nuevo == nombre ? texto : m.captured(1) + nuevo + m.captured(3);
    }
    case Coincidencia::NombreConNumero: {
        const qsizetype parentesis = texto.indexOf(QLatin1Char('('));
        const QString nombre = parentesis < 0 ? texto : texto.left(parentesis).trimmed();
        // For "Calm (5)" the name is "Calm" and the rest, taken from index 4, is " (5)", blank
        // included.
        const QString resto = parentesis < 0 ? QString() : texto.mid(texto.left(parentesis).trimmed().size());
        const QString nuevo = traduccion.Traducir(nombre, columna.seccion, columna.claves, Qt::CaseInsensitive);
        return nuevo == nombre ? texto : nuevo + resto;
    }
    }
    return texto;
}

bool TraducirColumnas(const TTraduccionTabla& traduccion, TIxoStringGrid& tabla,
                      const std::vector<ColumnaTraducida>& columnas)
{
    if (!traduccion.Necesaria())
        return false;
    for (const ColumnaTraducida& columna : columnas)
        for (int fila = 1; fila <= tabla.RowCount() - 2; ++fila)
            if (columna.columna < tabla.ColCount())
                tabla.SetCells(columna.columna, fila, TraducirCelda(traduccion, tabla.Cells(columna.columna, fila), columna));
    // True even if no cell matched, so the caller still knows to save and confirm.
    return true;
}
