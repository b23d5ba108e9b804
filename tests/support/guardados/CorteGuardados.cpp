// A test-only library preloaded into the real program (LD_PRELOAD) to watch
// its saves from the outside. Every save of the program ends in a rename or
// a link of a finished file onto its name (QSaveFile, a document moved
// aside); the library counts those whose destination lies inside the program
// folder, in the order the program makes them, and can end the process right
// after the N-th one, make the N-th one fail as a disk would, or set aside
// the folder's state after each one. It also numbers the files a save writes
// before it renames or links them (a save's temporary: an unnamed file of
// O_TMPFILE, or a "<name>.dornavel-save-XXXXXX" or "<name>.XXXXXX" created
// beside its target), counts the bytes written to each, and can make their
// writes fail as a full disk does.
//
// Environment:
//   DNV_GUARDADOS_CARPETA   the program folder (absolute); only files inside
//                           it count
//   DNV_GUARDADOS_REGISTRO  a file the library appends to: "save\t<path>" for
//                           each counted save (relative to the program
//                           folder), "file\t<k>\t<path>" when the k-th
//                           temporary becomes a file of that name,
//                           "temp\t<k>" when the k-th is created,
//                           "bytes\t<k>\t<n>" when it is closed after n
//                           bytes were written to it, "nospace\t<k>" the
//                           first time a write of the k-th temporary is
//                           refused, "box\t<text>" for each message box
//   DNV_GUARDADOS_MARCA     a file; saves and temporaries count only while it
//                           exists (so the start-up's saves are left out)
//   DNV_GUARDADOS_CORTE     N: the counted save, or the numbered temporary,
//                           that is cut, or the bytes a disk has room for
//                           (none when unset)
//   DNV_GUARDADOS_MODO      "matar": the process is killed (SIGKILL) right
//                           after the N-th save succeeded; "fallar": the N-th
//                           save fails with EIO and the file is left as it
//                           was; "sinespacio": every write of the N-th
//                           temporary fails with ENOSPC; "presupuesto": a disk
//                           with room for N bytes: a write to a temporary
//                           fails with ENOSPC when the bytes let through to
//                           the temporaries would pass N with it, and so does
//                           every later write of that temporary, whose bytes
//                           are free again (its save gives it up, as on a
//                           disk), so a smaller file still fits after a
//                           bigger one was refused; "instantaneas": after
//                           each counted save the process, held inside the
//                           save, packs the data folder and the settings into
//                           DNV_GUARDADOS_INSTANTANEAS/<N>.pack (what a kill
//                           right after it would leave on disk; see
//                           Empaquetar for the format)
//
// A clone of a file into a temporary (FICLONE, where the file system has
// it) is refused as a file system without clones refuses it, so a copy's
// bytes always go through the writes the library counts.
//
// Message boxes never wait for a user while the library is loaded: each is
// logged and answered with its default button, so a box cannot hold a
// download and the test sees that one opened.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

template <typename T>
T Siguiente(const char* nombre)
{
    return reinterpret_cast<T>(::dlsym(RTLD_NEXT, nombre));
}

// The library's own files go through the real calls, never through its
// own versions below.
int AbrirReal(const char* ruta, int banderas, mode_t modo = 0)
{
    static const auto real = Siguiente<int (*)(const char*, int, ...)>("open");
    return real(ruta, banderas, modo);
}

ssize_t EscribirReal(int fd, const void* datos, size_t tamano)
{
    static const auto real = Siguiente<ssize_t (*)(int, const void*, size_t)>("write");
    return real(fd, datos, tamano);
}

int CerrarReal(int fd)
{
    static const auto real = Siguiente<int (*)(int)>("close");
    return real(fd);
}

std::mutex cerrojo;
std::atomic<long> contados{0};

const char* Entorno(const char* nombre)
{
    const char* valor = std::getenv(nombre);
    return valor && *valor ? valor : nullptr;
}

bool ModoEs(const char* nombre)
{
    const char* modo = Entorno("DNV_GUARDADOS_MODO");
    return modo && std::strcmp(modo, nombre) == 0;
}

long Corte()
{
    const char* corte = Entorno("DNV_GUARDADOS_CORTE");
    return corte ? std::atol(corte) : 0;
}

// Appends one line to the log in one write: a kill right after it keeps it.
void Anotar(const std::string& linea)
{
    const char* registro = Entorno("DNV_GUARDADOS_REGISTRO");
    if (!registro)
        return;
    const int fd = AbrirReal(registro, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::string texto = linea + "\n";
    [[maybe_unused]] const ssize_t escrito = EscribirReal(fd, texto.data(), texto.size());
    CerrarReal(fd);
}

// The absolute path of `ruta` taken relative to the directory `dirfd`.
std::string Absoluta(int dirfd, const char* ruta)
{
    if (!ruta)
        return std::string();
    if (ruta[0] == '/')
        return ruta;
    std::string base;
    if (dirfd == AT_FDCWD) {
        char actual[4096];
        if (::getcwd(actual, sizeof actual))
            base = actual;
    } else {
        char enlace[64];
        std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", dirfd);
        char destino[4096];
        const ssize_t n = ::readlink(enlace, destino, sizeof destino - 1);
        if (n > 0)
            base.assign(destino, size_t(n));
    }
    return base + "/" + ruta;
}

// Whether a name is a save's temporary: "<name>.dornavel-save-XXXXXX"
// (six letters or digits), which a save writes and renames over its file,
// or "<name>.XXXXXX" (six letters), which a copy's unnamed file may be
// linked to before its rename ("qt_temp.XXXXXX").
bool NombreTemporal(const std::string& ruta)
{
    const size_t barra = ruta.rfind('/');
    const std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    static const std::string marca = ".dornavel-save-";
    if (nombre.size() > marca.size() + 6 && nombre.compare(nombre.size() - 6 - marca.size(), marca.size(), marca) == 0) {
        for (size_t i = nombre.size() - 6; i < nombre.size(); ++i)
            if (!std::isalnum(static_cast<unsigned char>(nombre[i])))
                return false;
        return true;
    }
    if (nombre.size() < 8 || nombre[nombre.size() - 7] != '.')
        return false;
    for (size_t i = nombre.size() - 6; i < nombre.size(); ++i)
        if (!std::isalpha(static_cast<unsigned char>(nombre[i])))
            return false;
    return true;
}

std::string Raiz()
{
    const char* carpeta = Entorno("DNV_GUARDADOS_CARPETA");
    if (!carpeta)
        return std::string();
    std::string raiz = carpeta;
    if (raiz.back() != '/')
        raiz += '/';
    return raiz;
}

bool Contando()
{
    const char* marca = Entorno("DNV_GUARDADOS_MARCA");
    return !marca || ::access(marca, F_OK) == 0;
}

// The path relative to the program folder, or empty when the file lies
// outside it or counting is off; `temporal` tells whether it is a
// temporary name.
std::string Relativa(int dirfd, const char* ruta, bool& temporal)
{
    const std::string raiz = Raiz();
    if (raiz.empty() || !Contando())
        return std::string();
    const std::string absoluta = Absoluta(dirfd, ruta);
    if (absoluta.compare(0, raiz.size(), raiz) != 0)
        return std::string();
    temporal = NombreTemporal(absoluta);
    return absoluta.substr(raiz.size());
}

// --- The temporaries of the saves, numbered as they are created ---

std::mutex cerrojoTemporales;
long temporales = 0;
// The bytes written to the temporaries and not given back (see SinEspacio).
long long dejados = 0;

// The open temporaries by descriptor, and those with a name by their path
// relative to the program folder.
std::map<int, long>& PorDescriptor()
{
    static std::map<int, long> mapa;
    return mapa;
}

std::map<std::string, long>& PorNombre()
{
    static std::map<std::string, long> mapa;
    return mapa;
}

// The temporaries a write of which was refused.
std::set<long>& SinEspacioAnotados()
{
    static std::set<long> anotados;
    return anotados;
}

// The bytes written to each temporary, by its number.
std::map<long, long long>& Escritos()
{
    static std::map<long, long long> escritos;
    return escritos;
}

bool CortaEscrituras()
{
    return ModoEs("sinespacio") || ModoEs("presupuesto");
}

// A file just opened: numbered when it is a save's temporary.
void Abierto(int dirfd, const char* ruta, int banderas, int fd)
{
    if (fd < 0 || !ruta)
        return;
    const bool sinNombre = (banderas & O_TMPFILE) == O_TMPFILE;
    const bool creado = (banderas & O_CREAT) && (banderas & O_EXCL);
    if (!sinNombre && !creado)
        return;
    bool temporal = false;
    // An unnamed file is opened on its directory, which may be the program
    // folder itself: taken as a name inside it.
    const std::string relativa =
        sinNombre ? Relativa(AT_FDCWD, (Absoluta(dirfd, ruta) + "/.").c_str(), temporal) : Relativa(dirfd, ruta, temporal);
    if (relativa.empty() || (!sinNombre && !temporal))
        return;
    long numero = 0;
    {
        std::lock_guard<std::mutex> bloqueo(cerrojoTemporales);
        numero = ++temporales;
        PorDescriptor()[fd] = numero;
        if (!sinNombre)
            PorNombre()[relativa] = numero;
    }
    Anotar("temp\t" + std::to_string(numero));
}

// A descriptor closed: a temporary's is logged with the bytes written to it.
void Cerrado(int fd)
{
    if (fd < 0)
        return;
    long numero = 0;
    long long bytes = 0;
    {
        std::lock_guard<std::mutex> bloqueo(cerrojoTemporales);
        const auto it = PorDescriptor().find(fd);
        if (it == PorDescriptor().end())
            return;
        numero = it->second;
        bytes = Escritos()[numero];
        PorDescriptor().erase(it);
    }
    Anotar("bytes\t" + std::to_string(numero) + "\t" + std::to_string(bytes));
}

// The number of the temporary open on `fd` (0: none).
long Temporal(int fd)
{
    std::lock_guard<std::mutex> bloqueo(cerrojoTemporales);
    const auto it = PorDescriptor().find(fd);
    return it == PorDescriptor().end() ? 0 : it->second;
}

// Whether a write of `tamano` bytes to `fd` is refused as a full disk
// refuses it; `numero` becomes the temporary's number (0: not one).
bool SinEspacio(int fd, size_t tamano, long& numero)
{
    bool anotar = false;
    {
        std::lock_guard<std::mutex> bloqueo(cerrojoTemporales);
        const auto it = PorDescriptor().find(fd);
        if (it == PorDescriptor().end())
            return false;
        numero = it->second;
        if (!CortaEscrituras())
            return false;
        const long corte = Corte();
        bool falla = false;
        if (ModoEs("sinespacio"))
            falla = numero == corte;
        else
            falla = SinEspacioAnotados().count(numero) > 0 || dejados + static_cast<long long>(tamano) > corte;
        if (!falla)
            return false;
        anotar = SinEspacioAnotados().insert(numero).second;
        // A save whose write failed gives its temporary up: its bytes are
        // free again.
        if (anotar)
            dejados -= Escritos()[numero];
    }
    if (anotar)
        Anotar("nospace\t" + std::to_string(numero));
    return true;
}

// `bytes` written to the temporary `numero`.
void Escrito(long numero, ssize_t bytes)
{
    if (numero <= 0 || bytes <= 0)
        return;
    std::lock_guard<std::mutex> bloqueo(cerrojoTemporales);
    Escritos()[numero] += bytes;
    if (SinEspacioAnotados().count(numero) == 0)
        dejados += bytes;
}

// The k-th temporary became the file `destino` (or another temporary name).
void Materializado(long numero, const std::string& destino, bool temporal)
{
    if (numero <= 0)
        return;
    if (temporal) {
        std::lock_guard<std::mutex> bloqueo(cerrojoTemporales);
        PorNombre()[destino] = numero;
        return;
    }
    Anotar("file\t" + std::to_string(numero) + "\t" + destino);
}

// The number of the temporary a link or rename takes from: "/proc/self/fd/N"
// of an unnamed one, or a temporary name.
long Origen(int dirfd, const char* ruta)
{
    if (!ruta)
        return 0;
    static const char kDescriptor[] = "/proc/self/fd/";
    std::lock_guard<std::mutex> bloqueo(cerrojoTemporales);
    if (std::strncmp(ruta, kDescriptor, sizeof kDescriptor - 1) == 0) {
        const auto it = PorDescriptor().find(std::atoi(ruta + sizeof kDescriptor - 1));
        return it == PorDescriptor().end() ? 0 : it->second;
    }
    const std::string raiz = Raiz();
    const std::string absoluta = Absoluta(dirfd, ruta);
    if (raiz.empty() || absoluta.compare(0, raiz.size(), raiz) != 0)
        return 0;
    const auto it = PorNombre().find(absoluta.substr(raiz.size()));
    if (it == PorNombre().end())
        return 0;
    const long numero = it->second;
    PorNombre().erase(it);
    return numero;
}

// --- The state set aside after each save ---

// Writes all of `texto` to `fd`.
bool EscribirTodo(int fd, const char* texto, size_t tamano)
{
    for (size_t hecho = 0; hecho < tamano;) {
        const ssize_t n = EscribirReal(fd, texto + hecho, tamano - hecho);
        if (n <= 0)
            return false;
        hecho += size_t(n);
    }
    return true;
}

// Adds the file or folder `relativa` of the program folder `raiz` to the
// pack `fd`: a line with its path, one with its size (-1: a folder) and one
// with its modification time (nanoseconds), then its bytes; a folder's
// entries follow it.
bool Empaquetar(int fd, const std::string& raiz, const std::string& relativa)
{
    const std::string ruta = raiz + relativa;
    struct stat info {};
    if (::lstat(ruta.c_str(), &info) != 0)
        return true; // gone meanwhile
    const long long tiempo = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    if (S_ISDIR(info.st_mode)) {
        const std::string cabecera = relativa + "\n-1\n" + std::to_string(tiempo) + "\n";
        if (!EscribirTodo(fd, cabecera.data(), cabecera.size()))
            return false;
        DIR* dir = ::opendir(ruta.c_str());
        if (!dir)
            return false;
        bool bien = true;
        while (const dirent* entrada = ::readdir(dir)) {
            const std::string nombre = entrada->d_name;
            if (nombre != "." && nombre != "..")
                bien = Empaquetar(fd, raiz, relativa + "/" + nombre) && bien;
        }
        ::closedir(dir);
        return bien;
    }
    if (!S_ISREG(info.st_mode))
        return true;
    std::string contenido;
    const int entrada = AbrirReal(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (entrada < 0)
        return false;
    char bloque[65536];
    ssize_t leidos = 0;
    while ((leidos = ::read(entrada, bloque, sizeof bloque)) > 0)
        contenido.append(bloque, size_t(leidos));
    CerrarReal(entrada);
    if (leidos < 0)
        return false;
    const std::string cabecera = relativa + "\n" + std::to_string(contenido.size()) + "\n" + std::to_string(tiempo) + "\n";
    return EscribirTodo(fd, cabecera.data(), cabecera.size()) && EscribirTodo(fd, contenido.data(), contenido.size());
}

// The data folder and the settings as they are now on disk, packed into
// DNV_GUARDADOS_INSTANTANEAS/<numero>.pack.
void ApartarEstado(long numero)
{
    const char* instantaneas = Entorno("DNV_GUARDADOS_INSTANTANEAS");
    const std::string raiz = Raiz();
    if (!instantaneas || raiz.empty())
        return;
    const std::string destino = std::string(instantaneas) + "/" + std::to_string(numero) + ".pack";
    const int fd = AbrirReal(destino.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool bien = fd >= 0 && Empaquetar(fd, raiz, "data");
    struct stat info {};
    if (bien && ::stat((raiz + "Dornavel.ini").c_str(), &info) == 0)
        bien = Empaquetar(fd, raiz, "Dornavel.ini");
    if (fd >= 0)
        bien = CerrarReal(fd) == 0 && bien;
    if (!bien)
        Anotar("snapshot\t" + std::to_string(numero) + "\tfailed");
}

enum class Accion { Hacer, Fallar, Matar, Apartar };

// Counts a save and tells what to do with it.
Accion Contar(long& numero)
{
    numero = ++contados;
    if (ModoEs("instantaneas"))
        return Accion::Apartar;
    if (Corte() != numero)
        return Accion::Hacer;
    if (ModoEs("fallar"))
        return Accion::Fallar;
    if (ModoEs("matar"))
        return Accion::Matar;
    return Accion::Hacer;
}

// Runs `hacer` (the real call) for a save of `dirfd`/`destino` taken from
// `numeroTemporal` (0: no temporary of the library's): counted, logged,
// failed, set aside or followed by a kill as the environment asks.
template <typename F>
int Guardar(int dirfd, const char* destino, long numeroTemporal, F hacer)
{
    bool temporal = false;
    const std::string relativa = Relativa(dirfd, destino, temporal);
    if (relativa.empty())
        return hacer();
    if (temporal) {
        const int resultado = hacer();
        if (resultado == 0)
            Materializado(numeroTemporal, relativa, true);
        return resultado;
    }
    std::lock_guard<std::mutex> bloqueo(cerrojo);
    long numero = 0;
    const Accion accion = Contar(numero);
    if (accion == Accion::Fallar) {
        Anotar("save\t" + relativa + "\tfailed");
        errno = EIO;
        return -1;
    }
    const int resultado = hacer();
    const int error = errno;
    if (resultado == 0) {
        Materializado(numeroTemporal, relativa, false);
        Anotar("save\t" + relativa);
        if (accion == Accion::Matar)
            ::kill(::getpid(), SIGKILL);
        if (accion == Accion::Apartar)
            ApartarEstado(numero);
    } else {
        // A save the system refused does not count.
        --contados;
    }
    errno = error;
    return resultado;
}

// Message boxes: logged and answered at once with their default button.
class VigiaCajas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto* caja = qobject_cast<QMessageBox*>(objeto)) {
                std::string texto = caja->text().toStdString();
                for (char& c : texto)
                    if (c == '\n' || c == '\r' || c == '\t')
                        c = ' ';
                Anotar("box\t" + texto);
                QPointer<QMessageBox> abierta(caja);
                QTimer::singleShot(0, caja, [abierta] {
                    QMessageBox* c = abierta.data();
                    if (!c)
                        return;
                    QAbstractButton* boton = static_cast<QAbstractButton*>(c->defaultButton());
                    if (!boton)
                        boton = c->escapeButton();
                    if (!boton)
                        boton = c->button(QMessageBox::Ok);
                    if (boton)
                        boton->click();
                    else
                        c->done(QMessageBox::Ok);
                });
            }
        return QObject::eventFilter(objeto, evento);
    }
};

void InstalarVigia()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QCoreApplication::instance()->installEventFilter(new VigiaCajas(QCoreApplication::instance()));
}

// The mode argument of an open call, present when it creates a file.
mode_t Modo(int banderas, va_list& argumentos)
{
    return (banderas & O_CREAT) || (banderas & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(argumentos, unsigned int)) : 0;
}

// An open call's result `fd`, numbered when it is a save's temporary.
int Numerar(int dirfd, const char* ruta, int banderas, int fd)
{
    const int error = errno;
    Abierto(dirfd, ruta, banderas, fd);
    errno = error;
    return fd;
}

// A write of `tamano` bytes to `fd`: refused with ENOSPC where the mode
// asks, else made by `real` and its bytes counted.
template <typename F>
ssize_t Escribir(int fd, size_t tamano, F real)
{
    long numero = 0;
    if (tamano > 0 && SinEspacio(fd, tamano, numero)) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t escritos = real();
    const int error = errno;
    Escrito(numero, escritos);
    errno = error;
    return escritos;
}

// The bytes of `partes`.
size_t Suma(const struct iovec* partes, int cuantas)
{
    size_t total = 0;
    for (int i = 0; i < cuantas; ++i)
        total += partes[i].iov_len;
    return total;
}

// The bytes a copy of at most `tamano` bytes from `entrada` (from `desde`,
// or its own offset when null) moves: no more than the file holds after
// that point.
size_t Copiables(int entrada, const off64_t* desde, size_t tamano)
{
    struct stat info {};
    if (::fstat(entrada, &info) != 0 || !S_ISREG(info.st_mode))
        return tamano;
    const off64_t posicion = desde ? *desde : ::lseek64(entrada, 0, SEEK_CUR);
    if (posicion < 0)
        return tamano;
    const off64_t resto = std::max<off64_t>(0, info.st_size - posicion);
    return std::min<size_t>(tamano, static_cast<size_t>(resto));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstalarVigia)

extern "C" {

int rename(const char* antiguo, const char* nuevo)
{
    static const auto real = Siguiente<int (*)(const char*, const char*)>("rename");
    const long numero = Origen(AT_FDCWD, antiguo);
    return Guardar(AT_FDCWD, nuevo, numero, [&] { return real(antiguo, nuevo); });
}

int renameat(int dirAntiguo, const char* antiguo, int dirNuevo, const char* nuevo)
{
    static const auto real = Siguiente<int (*)(int, const char*, int, const char*)>("renameat");
    const long numero = Origen(dirAntiguo, antiguo);
    return Guardar(dirNuevo, nuevo, numero, [&] { return real(dirAntiguo, antiguo, dirNuevo, nuevo); });
}

int renameat2(int dirAntiguo, const char* antiguo, int dirNuevo, const char* nuevo, unsigned int banderas)
{
    static const auto real = Siguiente<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    const long numero = Origen(dirAntiguo, antiguo);
    return Guardar(dirNuevo, nuevo, numero, [&] { return real(dirAntiguo, antiguo, dirNuevo, nuevo, banderas); });
}

int linkat(int dirAntiguo, const char* antiguo, int dirNuevo, const char* nuevo, int banderas)
{
    static const auto real = Siguiente<int (*)(int, const char*, int, const char*, int)>("linkat");
    // A link onto an existing file fails; the save then links a temporary
    // name and renames it, and the rename is the save.
    struct stat info {};
    if (::fstatat(dirNuevo, nuevo, &info, AT_SYMLINK_NOFOLLOW) == 0)
        return real(dirAntiguo, antiguo, dirNuevo, nuevo, banderas);
    bool temporal = false;
    const long numero = Relativa(dirNuevo, nuevo, temporal).empty() ? 0 : Origen(dirAntiguo, antiguo);
    return Guardar(dirNuevo, nuevo, numero, [&] { return real(dirAntiguo, antiguo, dirNuevo, nuevo, banderas); });
}

// Opening: a save's temporary is numbered.
int open(const char* ruta, int banderas, ...)
{
    static const auto real = Siguiente<int (*)(const char*, int, ...)>("open");
    va_list argumentos;
    va_start(argumentos, banderas);
    const mode_t modo = Modo(banderas, argumentos);
    va_end(argumentos);
    return Numerar(AT_FDCWD, ruta, banderas, real(ruta, banderas, modo));
}

int open64(const char* ruta, int banderas, ...)
{
    static const auto real = Siguiente<int (*)(const char*, int, ...)>("open64");
    va_list argumentos;
    va_start(argumentos, banderas);
    const mode_t modo = Modo(banderas, argumentos);
    va_end(argumentos);
    return Numerar(AT_FDCWD, ruta, banderas, real(ruta, banderas, modo));
}

int openat(int dirfd, const char* ruta, int banderas, ...)
{
    static const auto real = Siguiente<int (*)(int, const char*, int, ...)>("openat");
    va_list argumentos;
    va_start(argumentos, banderas);
    const mode_t modo = Modo(banderas, argumentos);
    va_end(argumentos);
    return Numerar(dirfd, ruta, banderas, real(dirfd, ruta, banderas, modo));
}

int openat64(int dirfd, const char* ruta, int banderas, ...)
{
    static const auto real = Siguiente<int (*)(int, const char*, int, ...)>("openat64");
    va_list argumentos;
    va_start(argumentos, banderas);
    const mode_t modo = Modo(banderas, argumentos);
    va_end(argumentos);
    return Numerar(dirfd, ruta, banderas, real(dirfd, ruta, banderas, modo));
}

int close(int fd)
{
    static const auto real = Siguiente<int (*)(int)>("close");
    Cerrado(fd);
    return real(fd);
}

// Writing, and the kernel's copies into a temporary (QFile::copy): refused
// as a full disk refuses them where the mode asks.
ssize_t write(int fd, const void* datos, size_t tamano)
{
    return Escribir(fd, tamano, [&] { return EscribirReal(fd, datos, tamano); });
}

ssize_t writev(int fd, const struct iovec* partes, int cuantas)
{
    static const auto real = Siguiente<ssize_t (*)(int, const struct iovec*, int)>("writev");
    return Escribir(fd, Suma(partes, cuantas), [&] { return real(fd, partes, cuantas); });
}

ssize_t pwrite(int fd, const void* datos, size_t tamano, off_t posicion)
{
    static const auto real = Siguiente<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return Escribir(fd, tamano, [&] { return real(fd, datos, tamano, posicion); });
}

ssize_t pwrite64(int fd, const void* datos, size_t tamano, off64_t posicion)
{
    static const auto real = Siguiente<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return Escribir(fd, tamano, [&] { return real(fd, datos, tamano, posicion); });
}

ssize_t pwritev(int fd, const struct iovec* partes, int cuantas, off_t posicion)
{
    static const auto real = Siguiente<ssize_t (*)(int, const struct iovec*, int, off_t)>("pwritev");
    return Escribir(fd, Suma(partes, cuantas), [&] { return real(fd, partes, cuantas, posicion); });
}

ssize_t pwritev2(int fd, const struct iovec* partes, int cuantas, off_t posicion, int banderas)
{
    static const auto real = Siguiente<ssize_t (*)(int, const struct iovec*, int, off_t, int)>("pwritev2");
    return Escribir(fd, Suma(partes, cuantas), [&] { return real(fd, partes, cuantas, posicion, banderas); });
}

ssize_t copy_file_range(int entrada, off64_t* desde, int salida, off64_t* hacia, size_t tamano, unsigned int banderas)
{
    static const auto real = Siguiente<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned int)>("copy_file_range");
    return Escribir(salida, Copiables(entrada, desde, tamano),
                    [&] { return real(entrada, desde, salida, hacia, tamano, banderas); });
}

ssize_t sendfile(int salida, int entrada, off_t* desde, size_t tamano)
{
    static const auto real = Siguiente<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
    return Escribir(salida, Copiables(entrada, desde, tamano), [&] { return real(salida, entrada, desde, tamano); });
}

ssize_t sendfile64(int salida, int entrada, off64_t* desde, size_t tamano)
{
    static const auto real = Siguiente<ssize_t (*)(int, int, off64_t*, size_t)>("sendfile64");
    return Escribir(salida, Copiables(entrada, desde, tamano), [&] { return real(salida, entrada, desde, tamano); });
}

// A clone into a temporary: refused as on a file system without clones.
int ioctl(int fd, unsigned long peticion, ...)
{
    static const auto real = Siguiente<int (*)(int, unsigned long, ...)>("ioctl");
    va_list argumentos;
    va_start(argumentos, peticion);
    void* argumento = va_arg(argumentos, void*);
    va_end(argumentos);
    if ((peticion == FICLONE || peticion == FICLONERANGE) && Temporal(fd) > 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return real(fd, peticion, argumento);
}

} // extern "C"
