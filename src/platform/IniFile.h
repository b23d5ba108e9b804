#pragma once
// Windows-style ini file. Sections and keys are matched without regard to
// letter case; values are stored exactly as written (no quoting, no escapes);
// the order of sections and keys is kept; lines that are neither a section
// nor a key line are skipped.
//
// Two ways to reach the disk:
//  - EnMemoria: the whole file is held in memory and written only when
//    UpdateFile() is called (the program ini, the language file);
//  - Directo: every write reaches the disk at once (scratch files).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class IniFile {
public:
    enum class Modo { EnMemoria, Directo };

    explicit IniFile(const QString& ruta, Modo modo = Modo::EnMemoria);

    const QString& FileName() const { return ruta_; }

    QString ReadString(const QString& seccion, const QString& clave, const QString& porDefecto) const;
    int ReadInteger(const QString& seccion, const QString& clave, int porDefecto) const;
    bool ReadBool(const QString& seccion, const QString& clave, bool porDefecto) const;
    double ReadFloat(const QString& seccion, const QString& clave, double porDefecto) const;

    void WriteString(const QString& seccion, const QString& clave, const QString& valor);
    void WriteInteger(const QString& seccion, const QString& clave, int valor);
    void WriteBool(const QString& seccion, const QString& clave, bool valor);
    void WriteFloat(const QString& seccion, const QString& clave, double valor);

    bool SectionExists(const QString& seccion) const;
    bool ValueExists(const QString& seccion, const QString& clave) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& seccion) const; // the keys, in order
    void EraseSection(const QString& seccion);
    void DeleteKey(const QString& seccion, const QString& clave);

    // Writes the in-memory copy to the file (safe save). Raises EInOutError.
    void UpdateFile();
    // A file that holds a secret (the program ini holds the consumer
    // secret) is written with mode 0600. A file that is private already
    // stays private.
    void SetPrivado(bool privado) { privado_ = privado; }
    // Reads the file again, dropping unsaved changes. A missing file reads empty.
    void Reload();

    // The file's text as UpdateFile would write it.
    QString Texto() const;
    // Replaces the contents with the given ini text (nothing is written).
    void SetTexto(const QString& texto);

private:
    struct Seccion {
        QString nombre;
        QList<QPair<QString, QString>> claves;
        QHash<QString, qsizetype> indice; // lower-case key -> position
    };

    const Seccion* Buscar(const QString& seccion) const;
    Seccion& Obtener(const QString& seccion);
    void Escrito();

    QString ruta_;
    Modo modo_;
    bool privado_ = false;
    QList<Seccion> secciones_;
    QHash<QString, qsizetype> indice_; // lower-case section -> position
};
