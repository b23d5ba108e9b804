#pragma once
// When the game made a document: its root's FetchedDate, as the game writes
// dates ("YYYY-MM-DD hh:mm:ss"), which sorts as text.

#include <QString>

class XmlDocument;

// The moment of a document read or stored; empty when it cannot be read or
// holds no valid date.
QString MomentoDocumento(const XmlDocument& documento);
QString MomentoDocumento(const QString& archivo);
