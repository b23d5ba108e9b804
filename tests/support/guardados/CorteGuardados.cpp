// A test-only library preloaded into the real program (LD_PRELOAD) to watch
// its saves from the outside. Every save of the program ends in a rename or
// a link of a finished file onto its name (QSaveFile, a document moved
// aside); the library counts those whose destination lies inside the program
// folder, in the order the program makes them, and can end the process right
// after the N-th one or make the N-th one fail as a disk would.
//
// Environment:
//   DNV_GUARDADOS_CARPETA   the program folder (absolute); only files inside
//                           it count
//   DNV_GUARDADOS_REGISTRO  a file the library appends to: "save\t<path>" for
//                           each counted save (relative to the program
//                           folder), "box\t<text>" for each message box
//   DNV_GUARDADOS_MARCA     a file; saves count only while it exists (so the
//                           start-up's saves are left out)
//   DNV_GUARDADOS_CORTE     N: the counted save that is cut (none when unset)
//   DNV_GUARDADOS_MODO      "matar": the process is killed (SIGKILL) right
//                           after the N-th save succeeded; "fallar": the N-th
//                           save fails with EIO and the file is left as it was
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

#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex cerrojo;
std::atomic<long> contados{0};

const char* Entorno(const char* nombre)
{
    const char* valor = std::getenv(nombre);
    return valor && *valor ? valor : nullptr;
}

// Appends one line to the log in one write: a kill right after it keeps it.
void Anotar(const std::string& linea)
{
    const char* registro = Entorno("DNV_GUARDADOS_REGISTRO");
    if (!registro)
        return;
    const int fd = ::open(registro, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::string texto = linea + "\n";
    [[maybe_unused]] const ssize_t escrito = ::write(fd, texto.data(), texto.size());
    ::close(fd);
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

// Whether a name is "<name>.XXXXXX", the temporary name a save links its
// finished file to before renaming it over the old one.
bool NombreTemporal(const std::string& ruta)
{
    const size_t barra = ruta.rfind('/');
    const std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    if (nombre.size() < 8 || nombre[nombre.size() - 7] != '.')
        return false;
    for (size_t i = nombre.size() - 6; i < nombre.size(); ++i)
        if (!std::isalpha(static_cast<unsigned char>(nombre[i])))
            return false;
    return true;
}

// The path relative to the program folder, or empty when the file lies
// outside it, is a temporary name or counting is off.
std::string Contable(int dirfd, const char* ruta)
{
    const char* carpeta = Entorno("DNV_GUARDADOS_CARPETA");
    if (!carpeta)
        return std::string();
    const char* marca = Entorno("DNV_GUARDADOS_MARCA");
    if (marca && ::access(marca, F_OK) != 0)
        return std::string();
    std::string raiz = carpeta;
    if (raiz.back() != '/')
        raiz += '/';
    const std::string absoluta = Absoluta(dirfd, ruta);
    if (absoluta.compare(0, raiz.size(), raiz) != 0 || NombreTemporal(absoluta))
        return std::string();
    return absoluta.substr(raiz.size());
}

enum class Accion { Hacer, Fallar, Matar };

// Counts a save to `relativa` (not yet made) and tells what to do with it.
Accion Contar(const std::string& relativa, long& numero)
{
    numero = ++contados;
    const char* corte = Entorno("DNV_GUARDADOS_CORTE");
    if (!corte || std::atol(corte) != numero)
        return Accion::Hacer;
    const char* modo = Entorno("DNV_GUARDADOS_MODO");
    if (modo && std::strcmp(modo, "fallar") == 0)
        return Accion::Fallar;
    (void)relativa;
    return Accion::Matar;
}

// Runs `hacer` (the real call) for a save of `dirfd`/`destino`: counted,
// logged, failed or followed by a kill as the environment asks.
template <typename F>
int Guardar(int dirfd, const char* destino, F hacer)
{
    const std::string relativa = Contable(dirfd, destino);
    if (relativa.empty())
        return hacer();
    std::lock_guard<std::mutex> bloqueo(cerrojo);
    long numero = 0;
    const Accion accion = Contar(relativa, numero);
    if (accion == Accion::Fallar) {
        Anotar("save\t" + relativa + "\tfailed");
        errno = EIO;
        return -1;
    }
    const int resultado = hacer();
    const int error = errno;
    if (resultado == 0) {
        Anotar("save\t" + relativa);
        if (accion == Accion::Matar)
            ::kill(::getpid(), SIGKILL);
    } else {
        // A save the system refused does not count.
        --contados;
    }
    errno = error;
    return resultado;
}

template <typename T>
T Siguiente(const char* nombre)
{
    return reinterpret_cast<T>(::dlsym(RTLD_NEXT, nombre));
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

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstalarVigia)

extern "C" {

int rename(const char* antiguo, const char* nuevo)
{
    static const auto real = Siguiente<int (*)(const char*, const char*)>("rename");
    return Guardar(AT_FDCWD, nuevo, [&] { return real(antiguo, nuevo); });
}

int renameat(int dirAntiguo, const char* antiguo, int dirNuevo, const char* nuevo)
{
    static const auto real = Siguiente<int (*)(int, const char*, int, const char*)>("renameat");
    return Guardar(dirNuevo, nuevo, [&] { return real(dirAntiguo, antiguo, dirNuevo, nuevo); });
}

int renameat2(int dirAntiguo, const char* antiguo, int dirNuevo, const char* nuevo, unsigned int banderas)
{
    static const auto real = Siguiente<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return Guardar(dirNuevo, nuevo, [&] { return real(dirAntiguo, antiguo, dirNuevo, nuevo, banderas); });
}

int linkat(int dirAntiguo, const char* antiguo, int dirNuevo, const char* nuevo, int banderas)
{
    static const auto real = Siguiente<int (*)(int, const char*, int, const char*, int)>("linkat");
    // A link onto an existing file fails; the save then links a temporary
    // name and renames it, and the rename is the save.
    struct stat info {};
    if (::fstatat(dirNuevo, nuevo, &info, AT_SYMLINK_NOFOLLOW) == 0)
        return real(dirAntiguo, antiguo, dirNuevo, nuevo, banderas);
    return Guardar(dirNuevo, nuevo, [&] { return real(dirAntiguo, antiguo, dirNuevo, nuevo, banderas); });
}

} // extern "C"
