// A fuzz target's replay: every file of the folders (or the files) named on
// the command line is fed once to the target, as libFuzzer would feed a
// corpus, so a corpus input that crashes or trips a check fails the run.
// Without any input file the run fails too: an empty corpus checks nothing.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    int entradas = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo argumento(QString::fromLocal8Bit(argv[i]));
        QStringList archivos;
        if (argumento.isDir()) {
            const QDir carpeta(argumento.filePath());
            for (const QString& nombre : carpeta.entryList(QDir::Files, QDir::Name))
                archivos << carpeta.filePath(nombre);
        } else {
            archivos << argumento.filePath();
        }
        for (const QString& ruta : archivos) {
            QFile archivo(ruta);
            if (!archivo.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(ruta));
                return 1;
            }
            const QByteArray datos = archivo.readAll();
            std::printf("%s\n", qPrintable(ruta));
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(datos.constData()), size_t(datos.size()));
            ++entradas;
        }
    }
    std::printf("%d inputs replayed\n", entradas);
    return entradas > 0 ? 0 : 1;
}
