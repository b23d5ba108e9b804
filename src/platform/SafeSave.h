#pragma once
// Safe saves: a file is written beside its target under a temporary name and
// renamed over the old one only when every byte reached the disk, so a crash
// or a full disk never leaves half a file.

#include <QByteArray>
#include <QString>

#include <functional>

class QFileDevice;

enum class Privacidad { Normal, SoloPropietario };

// Writes `datos` to `ruta`; on failure the previous file is untouched and
// EInOutError is raised with the reason (its code ENOSPC when the disk is
// full). `SoloPropietario` creates the file
// with mode 0600 (files that hold secrets).
void GuardarArchivoSeguro(const QString& ruta, const QByteArray& datos,
                          Privacidad privacidad = Privacidad::Normal);

// While installed, every save of GuardarArchivoSeguro that fails is told to
// this function (the file's path, the reason, and the system's error number
// when the cause is known, else 0: ENOSPC for a full disk) before
// EInOutError is raised, whoever catches it: a download reports each failed
// save this way, also those whose caller goes on without a word. An empty
// function removes it.
using TAvisoGuardadoFallido = std::function<void(const QString& ruta, const QString& motivo, int codigo)>;
void InstalarAvisoGuardadoFallido(TAvisoGuardadoFallido aviso);
// While one lives, a failed save is not told to that function: for a file
// whose caller tells its failure itself, by the name the user knows it by.
class TGuardadoSinAviso {
public:
    TGuardadoSinAviso();
    ~TGuardadoSinAviso();
    TGuardadoSinAviso(const TGuardadoSinAviso&) = delete;
    TGuardadoSinAviso& operator=(const TGuardadoSinAviso&) = delete;

private:
    TAvisoGuardadoFallido aviso_;
};

// While installed, every save of GuardarArchivoSeguro is told to this
// function once it is done, whether or not it failed: the file's path, the
// bytes it was to hold and whether they reached the file. A download tells
// this way whether a later save of a file carried what a failed one held.
// An empty function removes it.
using TSeguimientoGuardados = std::function<void(const QString& ruta, const QByteArray& datos, bool escrito)>;
void InstalarSeguimientoGuardados(TSeguimientoGuardados seguimiento);
// The function installed now (empty when none), so that whoever installs
// another can hand it every save too.
TSeguimientoGuardados SeguimientoGuardadosInstalado();

// While installed, every save of GuardarArchivoSeguro shows its file and the
// bytes it is to hold to `antes` before anything is written, and to
// `despues` once they are in place (not after a failed save). Neither may
// raise. Empty functions remove them.
struct TObservadorGuardados {
    std::function<void(const QString& ruta, const QByteArray& datos)> antes;
    std::function<void(const QString& ruta, const QByteArray& datos)> despues;
};
void InstalarObservadorGuardados(TObservadorGuardados observador);
// The observer installed now (empty functions when none).
TObservadorGuardados ObservadorGuardadosInstalado();

// Whether the program cannot write into a folder: it is read-only, or the
// user may not write there. False for a folder that is not there.
bool CarpetaSinEscritura(const QString& carpeta);

// Reads a whole file; raises EInOutError when it cannot be opened or read.
QByteArray LeerArchivo(const QString& ruta);

// Writes what the file holds to the disk (fsync), so a rename that puts it
// in place never shows an empty or partial file after a power loss. Raises
// EInOutError with the reason when it cannot.
void SincronizarEnDisco(QFileDevice& archivo);

// Removes the temporary files that interrupted saves left in a folder: a
// save writes "<name>.dornavel-save-XXXXXX" beside "<name>" (six random
// letters or digits) and renames it over the file, so a kill before the
// rename leaves it behind; every such plain file goes. So does a leftover
// of an earlier version's saves, "<name>.XXXXXX" (six random letters), but
// only when they mix upper and lower case, beside a file of its name that
// the program saves (a table ".dat", an ".ini" or an ".xml" document): a
// user's "Players.dat.backup" or "notes.txt.AbCdEf" stays, and so does such
// a leftover without its file (it may be the only copy). With
// `subcarpetas` the folders below are cleaned too. Returns the number of
// files removed; a file that cannot be removed is left alone.
int BorrarTemporalesHuerfanos(const QString& carpeta, bool subcarpetas = false);
