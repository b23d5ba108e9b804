/*
 * Saves pictures of four pages of the team window, filled with three made-up players, and makes no
 * checks of its own. The data files and the players' table are written to a temporary program
 * folder before the window is built, as the window takes its contents from there. Data module,
 * options and team window are globals, created in that order and deleted in reverse.
 */
#include "squad/UEquipo.h"
#include "gui/GridView.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "shell/UDataModule1.h"
#include "shell/UOptions.h"
#include "squad/ApoyoEquipo.h"
#include <QDir>
#include <QTabWidget>
#include <QApplication>
#include <gtest/gtest.h>
TEST(Captura, Paginas)
{
    MensajesGrabados mensajes;
    InstalarServicioMensajes(&mensajes);
    CarpetaProgramaTemporal carpeta;
    const QDir pristinos(QStringLiteral(DORNAVEL_SOURCE_DIR "/data"));
    // The shipped tables are copied first; the players' table saved later replaces any copy of the
    // same name.
    for (const QString& nombre : pristinos.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        QFile f(pristinos.filePath(nombre)); f.open(QIODevice::ReadOnly);
        carpeta.Escribir(QStringLiteral("data/") + nombre, f.readAll());
    }
    carpeta.Escribir(QStringLiteral("Dornavel.ini"), "[Opciones]\r\nTeamID=900101\r\n");
    IdiomaDistribuido(carpeta);
    // Five rows: the header, three players and an empty last one.
    TIxoStringGrid tabla(51, 5, 2, 1);
    tabla.Encryption = false;
    const char* n[] = {"Ana Uno", "Bo Dos", "Cai Tres"};
    for (int fila = 1; fila <= 3; ++fila) {
        tabla.SetCells(1, fila, QString::fromUtf8(n[fila-1]));
        // Varies the figures by row and column: row 1, column 16 gives 3 + 1 + 0 = 4, and row 3,
        // column 19 gives 3 + 3 + 3 = 9.
        for (int col = 16; col <= 25; ++col) tabla.SetCells(col, fila, QString::number(3 + fila + col % 4));
        tabla.SetCells(46, fila, QString::number(10 + fila));
        tabla.SetCells(49, fila, QStringLiteral("10"));
        tabla.SetCells(11, fila, QStringLiteral("-1"));
    }
    tabla.Filename = carpeta.Archivo(QStringLiteral("data/Players.dat"));
    tabla.SaveToFile();
    DataModule1 = new TDataModule1();
    FOptions = new TFOptions();
    FEquipo = new TFEquipo();
    FEquipo->resize(1020, 718);
    FEquipo->show();
    for (int i : {1, 2, 10, 11}) {
        FEquipo->PageControlEquipo->setCurrentIndex(i);
        QApplication::processEvents();
        FEquipo->grab().save(QStringLiteral("/tmp/t2shots/p%1.png").arg(i));
    }
    delete FEquipo; FEquipo = nullptr; delete FOptions; FOptions = nullptr; delete DataModule1; DataModule1 = nullptr;
    InstalarServicioMensajes(nullptr);
}
