#pragma once
// The data module: the shared objects every tab uses, created second at
// start (after the main window) and kept for the whole run. It has no code
// of its own; one task uses it at a time.
//
//  - XMLDocument1: the document every tab reads the saved game documents
//    with;
//  - XMLDocumentAux: the second one, used while XMLDocument1 is in use (the
//    table store reads line-ups and players documents with it);
//  - XMLDocumentMS: a third working document;
//  - XMLDocumentConectar: the request layer's document for the game's
//    answers and the national-team documents.
// A child element that is missing when asked for by name reads as an empty
// element (platform/XmlDocument.h).
//
// IdHTTP1, the one HTTP client of the program (cookies kept, user agent
// "Dornavel 4.01", the proxy set by the Connection tab), joins this module
// with the game connection; until then no tab makes requests.

#include "platform/XmlDocument.h"

#include <QObject>

class TDataModule1 : public QObject {
    Q_OBJECT
public:
    explicit TDataModule1(QObject* parent = nullptr);
    ~TDataModule1() override;

    XmlDocument XMLDocument1;
    XmlDocument XMLDocumentAux;
    XmlDocument XMLDocumentMS;
    XmlDocument XMLDocumentConectar;
};

extern TDataModule1* DataModule1;
