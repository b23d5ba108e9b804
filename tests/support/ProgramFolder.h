#pragma once
// A throw-away program folder for tests: a temporary directory opened as
// the program folder (settings and language file read from it), closed and
// deleted at the end of the test.

#include "foundation/UGlobal.h"

#include <QMap>
#include <QString>
#include <QTemporaryDir>

class CarpetaProgramaTemporal {
public:
    CarpetaProgramaTemporal();
    ~CarpetaProgramaTemporal();

    // The folder, ending in "/".
    QString Ruta() const;
    // Path of a file inside it.
    QString Archivo(const QString& relativo) const;
    // Writes a file (creating its folders) with the given UTF-8 text.
    void Escribir(const QString& relativo, const QByteArray& contenido) const;
    // Writes language/English.lng with "[Section] key=value" entries given as
    // {"Section/Key", "Text"} and reopens the settings so IniIdioma reads it.
    void EscribirIdioma(const QMap<QString, QString>& textos);
    // Copies the pristine tables of the source tree (data/*.dat) into data/.
    void CopiarDatosPristinos() const;
    // The data folder as a new installation's start lays it out, in a folder
    // whose notes may know of rows in its weekly tables: the pristine tables
    // copied into _install/data, those of data/ removed, and each put in
    // place by the start's copy (InstalarArchivoDatos), which forgets what
    // the program knew of their rows.
    void InstalarDatosPristinos() const;
    // Copies a shipped language file (dist/language) into language/ and
    // reopens the settings, so texts are read as a user reads them.
    void UsarIdiomaDistribuido(const QString& archivo = QStringLiteral("English.lng"));
    // The program in a shipped language: Dornavel.ini names it (`idioma`,
    // UTF-8, as the language list names it, now and before) after
    // `ajustes`, the settings' text up to there, inside their [Opciones]
    // section; then the language's file `archivo` as UsarIdiomaDistribuido.
    void UsarIdiomaNombrado(const QByteArray& idioma, const QString& archivo,
                            const QByteArray& ajustes = QByteArrayLiteral("[Opciones]\r\n"));
    // Reopens the settings of the folder (after writing Dornavel.ini).
    void Reabrir();

private:
    QTemporaryDir dir_;
};
