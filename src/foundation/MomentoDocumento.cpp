/*
 * Takes the FetchedDate text from a document's root, and for a path loads the file first,
 * answering a missing file or a failed load with an empty text.
 */
#include "MomentoDocumento.h"

#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"

#include <QFileInfo>

QString MomentoDocumento(const XmlDocument& documento)
{
    const QString momento = documento.DocumentElement().Child(QStringLiteral("FetchedDate")).Text().trimmed();
    // The time part is not checked.
    return EsFechaValida(momento.left(10)) ? momento : QString();
}

QString MomentoDocumento(const QString& archivo)
{
    try {
        if (!QFileInfo(archivo).isFile())
            return QString();
        XmlDocument documento;
        documento.LoadFromFile(archivo);
        return MomentoDocumento(documento);
    } catch (...) {
        return QString();
    }
}
