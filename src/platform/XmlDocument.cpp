/*
 * Reads, changes and writes XML through pugixml, whose strings are UTF-8 here, converting to and
 * from QString at the edges. Loading finds the declared encoding in the raw bytes, picks a way to
 * decode it and remembers its name; saving picks the way back from that same name. XmlNode is a
 * light handle into the tree that XmlDocument owns, so it is usable only while that document lives
 * and is not emptied or loaded again.
 */
#include "XmlDocument.h"

#include "Errors.h"
#include "SafeSave.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <sstream>

namespace {

QString DeUtf8(const char* texto)
{
    return QString::fromUtf8(texto);
}

// Callers use constData() of this temporary within the same expression; pugixml copies the string
// before the temporary dies.
QByteArray AUtf8(const QString& texto)
{
    return texto.toUtf8();
}

enum class Via { Utf8, Utf16, Latin1, Qt };

// Which way a declared encoding is read and written.
Via ViaDe(const QString& codificacion)
{
    // Compares lower-case names only; CodificacionDeclarada lowers them. No declaration counts as
    // UTF-8.
    if (codificacion.isEmpty() || codificacion == QLatin1String("utf-8") || codificacion == QLatin1String("utf8"))
        return Via::Utf8;
    if (codificacion.startsWith(QLatin1String("utf-16")))
        return Via::Utf16;
    if (codificacion == QLatin1String("iso-8859-1") || codificacion == QLatin1String("latin1")
        || codificacion == QLatin1String("latin-1"))
        return Via::Latin1;
    // Other names, such as windows-1252, are left to Qt; whether it knows them shows when loading.
    return Via::Qt;
}

// Reads the encoding attribute of the declaration, looking past a
// byte-order mark; UTF-16 without a declaration is recognised by its mark.
QString CodificacionDeclarada(const QByteArray& datos)
{
    if (datos.startsWith("\xFF\xFE") || datos.startsWith("\xFE\xFF"))
        return QStringLiteral("utf-16");
    // Latin-1 turns each byte into the character of the same number, so the pattern can match the
    // mark's three bytes. A declaration must name its encoding within these 200 bytes to be seen.
    const QByteArray cabeza = datos.left(200);
    static const QRegularExpression decl(
        QStringLiteral("^(?:\\xEF\\xBB\\xBF)?\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    const auto m = decl.match(QString::fromLatin1(cabeza));
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

} // namespace

QString XmlNode::NodeName() const
{
    return DeUtf8(nodo_.name());
}

QString XmlNode::Text() const
{
    return DeUtf8(nodo_.text().get());
}

void XmlNode::SetText(const QString& texto)
{
    if (nodo_)
        nodo_.text().set(AUtf8(texto).constData());
}

XmlNode XmlNode::Child(const QString& nombre) const
{
    // A missing child gives a null node, on which further reads also come out empty, so calls can
    // be chained without checks.
    return XmlNode(nodo_.child(AUtf8(nombre).constData()));
}

bool XmlNode::HasChild(const QString& nombre) const
{
    return static_cast<bool>(nodo_.child(AUtf8(nombre).constData()));
}

// Counts elements only, as ChildCount does: with a comment, A, some text and B as children, index
// 1 is B. A negative index or one past the end gives a null node. Each call walks from the first
// child.
XmlNode XmlNode::Child(int indice) const
{
    if (indice < 0)
        return XmlNode();
    int i = 0;
    for (pugi::xml_node hijo = nodo_.first_child(); hijo; hijo = hijo.next_sibling()) {
        if (hijo.type() != pugi::node_element)
            continue;
        if (i++ == indice)
            return XmlNode(hijo);
    }
    return XmlNode();
}

int XmlNode::ChildCount() const
{
    int n = 0;
    for (pugi::xml_node hijo = nodo_.first_child(); hijo; hijo = hijo.next_sibling())
        if (hijo.type() == pugi::node_element)
            ++n;
    return n;
}

// A missing attribute and an empty one both read as empty text.
QString XmlNode::Attribute(const QString& nombre) const
{
    return DeUtf8(nodo_.attribute(AUtf8(nombre).constData()).value());
}

void XmlNode::SetAttribute(const QString& nombre, const QString& valor)
{
    if (!nodo_)
        return;
    const QByteArray n = AUtf8(nombre);
    pugi::xml_attribute a = nodo_.attribute(n.constData());
    // An attribute already there is overwritten, so the name is not written twice in the element.
    if (!a)
        a = nodo_.append_attribute(n.constData());
    a.set_value(AUtf8(valor).constData());
}

XmlNode XmlNode::AddChild(const QString& nombre)
{
    if (!nodo_)
        return XmlNode();
    return XmlNode(nodo_.append_child(AUtf8(nombre).constData()));
}

XmlDocument::XmlDocument()
    : doc_(std::make_unique<pugi::xml_document>())
{
}

XmlDocument::~XmlDocument() = default;

void XmlDocument::LoadFromFile(const QString& ruta)
{
    // Empties the document before reading, so a file that cannot be read does not leave the
    // previous contents active.
    SetActive(false);
    LoadFromBytes(LeerArchivo(ruta));
}

void XmlDocument::LoadFromBytes(const QByteArray& datos)
{
    SetActive(false);
    const QString codificacion = CodificacionDeclarada(datos);
    // By default pugixml drops the declaration; keeping it as a node lets a save write it back
    // with its encoding name.
    const unsigned opciones = pugi::parse_default | pugi::parse_declaration;
    pugi::xml_parse_result resultado;
    switch (ViaDe(codificacion)) {
    case Via::Utf8:
        resultado = doc_->load_buffer(datos.constData(), size_t(datos.size()), opciones, pugi::encoding_utf8);
        break;
    case Via::Utf16:
        // Goes by the bytes themselves, so either byte order loads, and so does single-byte text
        // whose declaration says utf-16, as LoadFromText may pass.
        resultado = doc_->load_buffer(datos.constData(), size_t(datos.size()), opciones, pugi::encoding_auto);
        break;
    case Via::Latin1:
        resultado = doc_->load_buffer(datos.constData(), size_t(datos.size()), opciones, pugi::encoding_latin1);
        break;
    case Via::Qt: {
        QStringDecoder decoder(codificacion.toLatin1().constData());
        if (!decoder.isValid())
            throw EXmlError(QStringLiteral("Unsupported XML encoding \"%1\"").arg(codificacion));
        // The bytes are now UTF-8 though the declaration still names the old encoding, so the
        // parser is told the encoding outright.
        const QByteArray utf8 = QString(decoder.decode(datos)).toUtf8();
        resultado = doc_->load_buffer(utf8.constData(), size_t(utf8.size()), opciones, pugi::encoding_utf8);
        break;
    }
    }
    // After an error pugixml may keep the part it had parsed; the reset discards it. A parse
    // without a root element is refused too.
    if (!resultado || !doc_->document_element()) {
        doc_->reset();
        throw EXmlError(QStringLiteral("Invalid XML document: %1 at offset %2")
                            .arg(QString::fromUtf8(resultado ? "no root element" : resultado.description()))
                            .arg(qlonglong(resultado.offset)));
    }
    // Set only after a good load, so a failed one leaves the encoding empty and the document
    // inactive.
    codificacion_ = codificacion;
    activo_ = true;
}

void XmlDocument::LoadFromText(const QString& texto)
{
    LoadFromBytes(texto.toUtf8());
}

QByteArray XmlDocument::SaveToBytes() const
{
    std::ostringstream salida;
    const unsigned formato = pugi::format_default;
    switch (ViaDe(codificacion_)) {
    case Via::Utf8:
        doc_->save(salida, "  ", formato, pugi::encoding_utf8);
        break;
    case Via::Utf16:
        // The mark is needed to load again: CodificacionDeclarada cannot find a declaration
        // written in two-byte units and would take the bytes for UTF-8.
        doc_->save(salida, "  ", formato | pugi::format_write_bom, pugi::encoding_utf16);
        break;
    case Via::Latin1:
        doc_->save(salida, "  ", formato, pugi::encoding_latin1);
        break;
    case Via::Qt: {
        // pugixml cannot write these encodings, so it writes UTF-8 and Qt converts the result.
        doc_->save(salida, "  ", formato, pugi::encoding_utf8);
        QStringEncoder encoder(codificacion_.toLatin1().constData());
        const std::string utf8 = salida.str();
        return encoder(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    }
    }
    const std::string bytes = salida.str();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

void XmlDocument::SaveToFile(const QString& ruta) const
{
    // What is written must read again: a declaration naming an encoding the
    // writer cannot keep would otherwise replace a good file with one that
    // never loads.
    const QByteArray bytes = SaveToBytes();
    // Loads into a separate document and raises before the target is touched. An inactive document
    // has no root element, so saving it ends here with EXmlError.
    XmlDocument prueba;
    prueba.LoadFromBytes(bytes);
    GuardarArchivoSeguro(ruta, bytes);
}

void XmlDocument::SetActive(bool activo)
{
    if (!activo) {
        // Frees the whole tree: an XmlNode taken earlier must not be used after this.
        doc_->reset();
        codificacion_.clear();
    }
    // Asking for an active document without a root element leaves it inactive.
    activo_ = activo && doc_->document_element();
}

XmlNode XmlDocument::DocumentElement() const
{
    return XmlNode(doc_->document_element());
}
