#pragma once
// The XML files the program writes itself, in the shape of the game's
// documents.

#include <QString>

class XmlDocument;

// Gives a document the header of the program's own files (FileName
// nombreFichero + ".dnv", Version, UserID, FetchedDate, ActionType and,
// but for "leaguefixtures", the club's Team with TeamID and TeamName).
void CabeceraFicheroXml(XmlDocument& documento, const QString& nombreFichero);
// Writes one of the program's own XML files through the data module's
// XMLDocumentMS. A relative path is taken from the program folder. Errors
// are swallowed.
void CrearFicheroXml(const QString& nombreFichero, const QString& ruta);
