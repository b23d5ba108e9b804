#pragma once
// Which stored document a new one is compared with. The download marks,
// logs and reports the changes of three documents this way: the club's
// players (the Team tab's marks, the weekly change logs and the skill-ups
// panel), the league opponents' squads and the youth players.
//
// The rule: a download is compared with the last download that brought other
// figures. A document that holds the same figures as the stored one (equal
// but for the moment it was fetched) repeats that download: it adds no
// snapshot and no log row and keeps the comparison that download had. So a
// second download in one game week, after a training, shows and logs what
// changed since the first one; a third with nothing new changes nothing.
//
// A download cut off part-way counts for nothing: its snapshot is removed at
// the next start and the documents it replaced are read from their kept
// copies (TFConexion::DocumentoAnterior), so the download that follows
// compares with the same documents as the one cut off did.

#include <QString>
#include <QStringList>

class XmlDocument;

// True when two documents hold the same figures: the same elements, in the
// same order, with the same texts and attributes, the root's `FetchedDate`
// (when the game made the document) apart. Layout (indentation, line ends,
// encoding) does not count.
bool MismasCifras(const XmlDocument& a, const XmlDocument& b);
// The same for a document and a stored file; false when the file cannot be
// read.
bool MismasCifras(const XmlDocument& nuevo, const QString& guardado);

// The document `nuevo` is compared with among the stored ones (`guardados`,
// the newest first): the first that exists and whose figures differ from
// its own. Empty when none does (a first download).
QString DocumentoDeComparacion(const XmlDocument& nuevo, const QStringList& guardados);
QString DocumentoDeComparacion(const QString& nuevo, const QStringList& guardados);
