#pragma once
// XML documents over pugixml, shaped the way the program reads the game's
// documents: a child that is missing when read by name reads as an empty
// element (its text empty, its own children missing too) and the document is
// not changed by the reading. Loading accepts a byte-order mark or a missing
// declaration; saving keeps the encoding that the declaration names.

#include <QByteArray>
#include <QString>

#include <memory>
#include <pugixml.hpp>

class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node nodo) : nodo_(nodo) {}

    // True when the node stands for a missing element.
    bool IsNull() const { return !nodo_; }
    QString NodeName() const;
    // The element's text (its first text or CDATA child); empty when missing.
    QString Text() const;
    void SetText(const QString& texto);

    // The first child element of that name; a missing one reads as empty.
    XmlNode Child(const QString& nombre) const;
    bool HasChild(const QString& nombre) const;
    // Child elements by position, counted from 0.
    XmlNode Child(int indice) const;
    int ChildCount() const;

    QString Attribute(const QString& nombre) const;
    void SetAttribute(const QString& nombre, const QString& valor);

    // Appends a child element at the end of this element's children.
    XmlNode AddChild(const QString& nombre);

    pugi::xml_node Nodo() const { return nodo_; }

private:
    pugi::xml_node nodo_;
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Raises EInOutError when the file cannot be read and EXmlError when it
    // is not well-formed; the document is then inactive.
    void LoadFromFile(const QString& ruta);
    void LoadFromBytes(const QByteArray& datos);
    // Starts an empty document from XML text such as
    // "<?xml version=\"1.0\" ?><HattrickData></HattrickData>".
    void LoadFromText(const QString& texto);

    // Safe save in the encoding the declaration names (UTF-8 without one).
    // Raises EXmlError, leaving the file as it was, when the bytes to be
    // written would not load again; EInOutError when they cannot be written.
    void SaveToFile(const QString& ruta) const;
    QByteArray SaveToBytes() const;

    bool Active() const { return activo_; }
    // Making a document inactive empties it.
    void SetActive(bool activo);

    XmlNode DocumentElement() const;

    // The encoding named by the declaration, lower case; empty without one.
    const QString& Encoding() const { return codificacion_; }

private:
    std::unique_ptr<pugi::xml_document> doc_;
    bool activo_ = false;
    QString codificacion_;
};

class EXmlError : public std::runtime_error {
public:
    explicit EXmlError(const QString& mensaje) : std::runtime_error(mensaje.toStdString()) {}
};
