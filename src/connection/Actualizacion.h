#pragma once
// The program's update from its web site, as plain functions: the version
// page's answer, the version label, the release notes of a version in the
// history page, the setup file's published checksum, and the folders of
// the backups beside the program folder.

#include <QString>
#include <QStringList>

// The HTML inside a page's body element (the whole text when it has none).
QString CuerpoHtml(const QString& pagina);
// "New", "Old" or "No" for a version page's HTML and the version code of
// the settings: the first "=" of the page's body must follow the word "Version" and be
// followed by a code of exactly seven digits ("No" otherwise); a code
// greater than the settings' one, compared as text, is "New". The code read
// goes to `codigo` (empty for "No").
QString ResultadoPaginaVersion(const QString& pagina, const QString& codigoAjustes, QString& codigo);
// True for a text of exactly seven ASCII digits.
bool EsCodigoVersion(const QString& codigo);
// The label of a version code: its second character, a point and its third
// and fourth ("0314000" gives "3.14"); empty for a text that is not a code.
QString EtiquetaVersion(const QString& codigo);
// The release notes of the version with that label in a history page:
// versions are separated by a line of 15 dashes, lines by "<BR>"; the text
// after the last "<BR>" of the section is not a line. A page without any
// separator gives no lines.
QStringList NotasVersion(const QString& historia, const QString& etiqueta);
// The setup file's SHA-256 published on the version page ("SHA256=" and 64
// hexadecimal digits), in lower case; empty when the page publishes none.
QString SumaPublicada(const QString& pagina);
// The SHA-256 of a file in lower-case hexadecimal; empty when it cannot be
// read.
QString SumaArchivo(const QString& ruta);
// The folder of the backups: the program folder's path with "_backup"
// added, beside it ("/opt/Dornavel/" gives "/opt/Dornavel_backup/").
QString CarpetaCopias(const QString& carpetaPrograma);
// The backups already made: the names of the folders in the backup folder,
// in name order.
QStringList CopiasExistentes(const QString& carpetaCopias);
// The setup file's name for a version label.
QString NombreInstalador(const QString& etiqueta);
