// The club's matches step saves the work of its new matches (the training
// minutes, the morale row) before the lists that mark them handled, with a
// record that tells whether the minutes reached their file: a kill between
// its saves, and the next download, leave the tables as one clean download
// does, with no minute lost or counted twice.

#include "ApoyoConexion.h"
#include "PruebaDescarga.h"
#include "support/CopiaArbol.h"
#include "support/FormulariosDescarga.h"

#include "connection/MinutosPendientes.h"
#include "connection/UConexion.h"
#include "foundation/IxoStringGrid.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>

namespace {

using conexion::LeerBytes;
using Archivos = QMap<QString, QByteArray>;

// A weekly minutes table: header, then player, code, week, full and
// partial minutes per row.
TIxoStringGrid Semanal(const QList<QStringList>& filas)
{
    TIxoStringGrid tabla(6, int(filas.size()) + 2, 0, 1);
    tabla.Encryption = false;
    for (int r = 0; r < filas.size(); ++r)
        for (int c = 0; c < filas[r].size(); ++c)
            tabla.SetCells(c, r + 1, filas[r][c]);
    return tabla;
}

const QString kFila = QStringLiteral("700001\t8\t84-02");

const QString kNueva = QStringLiteral("700003\t8\t84-02");

// The record names the rows a step changed with the figures before and
// after it. Each recorded row is decided from the stored table: the save
// took place when a row holds the figures after the step, and then no row
// takes the matches' minutes again; a row as it was before an unsaved step
// takes them; a row the user changed in between keeps the user's figures
// either way. Rows the next download's players step adds (weeks of zero
// minutes) change nothing.
TEST(MinutosPendientes, CadaFilaSeDecideConSusCifras)
{
    const auto antes = FilasMinutos(Semanal({{"700001", "8", "84-01", "90", "0"}, {"700001", "8", "84-02", "45", "0"},
                                             {"700002", "8", "84-02", "0", "30"}}));
    const auto despues = FilasMinutos(Semanal({{"700001", "8", "84-01", "90", "0"}, {"700001", "8", "84-02", "135", "0"},
                                               {"700002", "8", "84-02", "0", "30"}, {"700003", "8", "84-02", "90", "0"}}));
    // A row without a player (the spare one) is no row.
    EXPECT_EQ(despues.size(), 4);
    const TMinutosPendientes registro{{QStringLiteral("900007")}, FilasCambiadas(antes, despues)};
    EXPECT_EQ(registro.filas, (QMap<QString, TFilaPendiente>{
                                  {kFila, {QStringLiteral("45\t0"), QStringLiteral("135\t0")}},
                                  {kNueva, {QString(), QStringLiteral("90\t0")}}}));

    struct Caso {
        const char* nombre;
        QList<QStringList> guardadas;
        // The rows the matches' minutes do not reach again.
        QSet<QString> decididas;
    };
    const QSet<QString> todas{kFila, kNueva};
    const Caso casos[] = {
        {"the table as the step saved it",
         {{"700001", "8", "84-01", "90", "0"}, {"700001", "8", "84-02", "135", "0"}, {"700002", "8", "84-02", "0", "30"},
          {"700003", "8", "84-02", "90", "0"}},
         todas},
        {"saved, then a week of zero minutes added",
         {{"700001", "8", "84-02", "135", "0"}, {"700003", "8", "84-02", "90", "0"}, {"700003", "8", "84-03", " 0", " 0"}},
         todas},
        {"the table from before the step", {{"700001", "8", "84-01", "90", "0"}, {"700001", "8", "84-02", "45", "0"}}, {}},
        {"saved, then the user corrected a row", {{"700001", "8", "84-02", "150", "0"}, {"700003", "8", "84-02", "90", "0"}},
         todas},
        {"saved, then the user removed the new player's row", {{"700001", "8", "84-02", "135", "0"}}, todas},
        {"saved, then the user put a row back as it was",
         {{"700001", "8", "84-02", "45", "0"}, {"700003", "8", "84-02", "90", "0"}},
         todas},
        {"not saved, the user corrected a row", {{"700001", "8", "84-02", "60", "0"}}, {kFila}},
        {"not saved, the user added the new player's row",
         {{"700001", "8", "84-02", "45", "0"}, {"700003", "8", "84-02", "30", "0"}},
         {kNueva}},
        {"the same minutes in another training",
         {{"700001", "9", "84-02", "135", "0"}, {"700001", "8", "84-02", "45", "0"}},
         {}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(FilasYaDecididas(registro, FilasMinutos(Semanal(caso.guardadas))), caso.decididas) << caso.nombre;
    // Matches that changed no row have no row to decide.
    EXPECT_TRUE(FilasYaDecididas({{QStringLiteral("900007")}, {}}, antes).isEmpty());
    // A record of an earlier version knows the figures after only: a row
    // that holds them is saved, any other takes the minutes.
    const TMinutosPendientes anterior{{QStringLiteral("900007")},
                                      {{kFila, {QString(), QStringLiteral("135\t0"), false}},
                                       {kNueva, {QString(), QStringLiteral("90\t0"), false}}}};
    EXPECT_EQ(FilasYaDecididas(anterior, FilasMinutos(Semanal({{"700001", "8", "84-02", "135", "0"}}))), QSet<QString>{kFila});
}

// The record's file gives back what was written (also one of an earlier
// version); a damaged one, or one that names no match, is no record (the
// matches' minutes are then counted).
TEST(MinutosPendientes, ElArchivoDelRegistro)
{
    const TMinutosPendientes registro{{QStringLiteral("900007"), QStringLiteral("900008")},
                                      {{kFila, {QStringLiteral(" 0\t30"), QStringLiteral("45\t30")}},
                                       {QStringLiteral("7\t8\t84-03"), {QString(), QStringLiteral("90\t0")}}}};
    const QByteArray texto = TextoMinutosPendientes(registro);
    EXPECT_EQ(texto, QByteArray("match\t900007\nmatch\t900008\nrow\t7\t8\t84-03\t\t\t90\t0\n"
                                "row\t700001\t8\t84-02\t 0\t30\t45\t30\n"));
    const auto leido = LeerMinutosPendientes(texto);
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(leido->partidos, registro.partidos);
    EXPECT_EQ(leido->filas, registro.filas);

    const auto viejo = LeerMinutosPendientes("match\t900007\nrow\t700001\t8\t84-02\t90\t0\n");
    ASSERT_TRUE(viejo.has_value());
    EXPECT_EQ(viejo->filas, (QMap<QString, TFilaPendiente>{{kFila, {QString(), QStringLiteral("90\t0"), false}}}));

    for (const QByteArray& danado :
         {QByteArray(), QByteArray("row\t700001\t8\t84-02\t90\t0\t90\t0\n"), texto.left(texto.size() - 5),
          QByteArray("match\t9000x7\n"), QByteArray("match\t900007\nrow\t700001\t8\t90\t0\n"),
          QByteArray("match\t900007\nnotes\n")})
        EXPECT_FALSE(LeerMinutosPendientes(danado).has_value()) << danado.constData();
}

const QByteArray kAjustes = conexion::kAjustesDemoTodosLosPasos + "[Canteranos]\r\nDelay1=0\r\nDelay2=0\r\n";

class PasoPartidosMatadoTest : public conexion::PruebaDescarga {
protected:
    PasoPartidosMatadoTest() : PruebaDescarga(kAjustes) {}

    void Descargar(int semana)
    {
        {
            const auto formularios = NuevaEjecucion(semana);
            FConexion->BitBtnConexionClick();
            EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString()) << "week " << semana;
        }
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
    }

    // The data folder and the settings into `copia`, and back.
    void Copiar(const QString& copia) const
    {
        QDir(copia).removeRecursively();
        EXPECT_TRUE(CopiarArbol(carpeta.Archivo(QStringLiteral("data")), copia + QStringLiteral("/data")));
        EXPECT_TRUE(QFile::copy(carpeta.Archivo(QStringLiteral("Dornavel.ini")), copia + QStringLiteral("/Dornavel.ini")));
    }
    void Restaurar(const QString& copia) const
    {
        QDir(carpeta.Archivo(QStringLiteral("data"))).removeRecursively();
        ASSERT_TRUE(CopiarArbol(copia + QStringLiteral("/data"), carpeta.Archivo(QStringLiteral("data"))));
        QFile::remove(carpeta.Archivo(QStringLiteral("Dornavel.ini")));
        ASSERT_TRUE(QFile::copy(copia + QStringLiteral("/Dornavel.ini"), carpeta.Archivo(QStringLiteral("Dornavel.ini"))));
    }

    // A download of that week killed just before the club's matches step
    // saves `archivo`: the data folder and the settings as they stood then
    // replace what the download left, except `guardados`, saved after that
    // moment and before the kill, which keep what the download wrote.
    void Matar(int semana, const QString& archivo, const QStringList& guardados = {})
    {
        const QString copia = carpeta.Archivo(QStringLiteral("muerte"));
        int llamadas = 0;
        {
            const auto formularios = NuevaEjecucion(semana);
            struct Punto {
                ~Punto() { AntesDeGuardarPasoPartidos = nullptr; }
            } punto;
            AntesDeGuardarPasoPartidos = [&](const QString& siguiente) {
                if (siguiente == archivo && ++llamadas == 1)
                    Copiar(copia);
            };
            FConexion->BitBtnConexionClick();
        }
        ASSERT_EQ(llamadas, 1) << "the club's matches step saves " << archivo.toStdString() << " once";
        QMap<QString, QByteArray> escritos;
        for (const QString& guardado : guardados)
            escritos.insert(guardado, LeerBytes(carpeta.Archivo(guardado)));
        Restaurar(copia);
        for (auto it = escritos.cbegin(); it != escritos.cend(); ++it)
            carpeta.Escribir(it.key(), it.value());
        QDir(copia).removeRecursively();
    }

    Archivos Datos() const { return conexion::ArchivosDeDatos(carpeta.Archivo(QStringLiteral("data"))); }
};

void ComoLaLimpia(const Archivos& limpia, const Archivos& repetida)
{
    EXPECT_EQ(repetida.keys(), limpia.keys());
    for (auto it = limpia.cbegin(); it != limpia.cend(); ++it)
        EXPECT_TRUE(repetida.value(it.key()) == it.value()) << qPrintable(it.key());
}

// Week 2's download, killed at each moment of the club's matches step's
// saves (before its record, before the training minutes, before the
// Matches tab's tables, between the morale table and the lists, and twice
// before the tables), then downloaded again: the morale row and the
// training minutes of the week's match are there once, and every file of
// the data folder is as the clean download of week 2 leaves it.
TEST_F(PasoPartidosMatadoTest, UnaMuerteEntreLosGuardadosNoPierdeNiRepiteNada)
{
    const QString semana1 = carpeta.Archivo(QStringLiteral("semana1"));
    const QString otrosDatos = QString(Ruta::MatchesOtherData);
    const QString minutos = QStringLiteral("data/TrainingWeek.dat");
    const QString lista = QString(Ruta::MyMatches);
    const QString registro = QString(Ruta::MinutosPartidosPendientes);
    Descargar(1);
    Copiar(semana1);
    const Archivos primera = Datos();
    Descargar(2);
    const Archivos limpia = Datos();
    // The week's match added a morale row and training minutes, and no
    // record stays behind a finished step.
    for (const char* archivo : {"MatchesOtherData.dat", "TrainingWeek.dat", "MyMatches.dat"})
        ASSERT_TRUE(limpia.value(QLatin1String(archivo)) != primera.value(QLatin1String(archivo))) << archivo;
    ASSERT_FALSE(limpia.contains(QStringLiteral("Xml/matchMinutesPending.txt")));

    struct Caso {
        const char* nombre;
        std::function<void()> muerte;
        // What the kill left, as a download sees it: the record of the
        // step's minutes, the minutes saved, the match listed.
        bool conRegistro, minutosGuardados;
    };
    const Caso casos[] = {
        {"killed before the record", [&] { Matar(2, registro); }, false, false},
        {"killed before the training minutes", [&] { Matar(2, minutos); }, true, false},
        {"killed before the Matches tab's tables", [&] { Matar(2, lista); }, true, true},
        {"killed between the morale table and the lists",
         [&] {
             Matar(2, lista, {QString(Ruta::Rivals), QString(Ruta::Category), QString(Ruta::MatchesCheck), otrosDatos});
         },
         true, true},
        {"killed twice before the Matches tab's tables",
         [&] {
             Matar(2, lista);
             Matar(2, lista);
         },
         true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Restaurar(semana1);
        caso.muerte();
        const Archivos muerta = Datos();
        EXPECT_EQ(muerta.contains(QStringLiteral("Xml/matchMinutesPending.txt")), caso.conRegistro);
        EXPECT_EQ(muerta.value(QStringLiteral("TrainingWeek.dat")) == limpia.value(QStringLiteral("TrainingWeek.dat")),
                  caso.minutosGuardados);
        EXPECT_TRUE(muerta.value(QStringLiteral("MyMatches.dat")) == primera.value(QStringLiteral("MyMatches.dat")))
            << "the week's match is not listed";
        Descargar(2);
        const Archivos repetida = Datos();
        EXPECT_TRUE(repetida.value(QStringLiteral("MatchesOtherData.dat")) == limpia.value(QStringLiteral("MatchesOtherData.dat")));
        EXPECT_TRUE(repetida.value(QStringLiteral("TrainingWeek.dat")) == limpia.value(QStringLiteral("TrainingWeek.dat")));
        ComoLaLimpia(limpia, repetida);
    }
}

} // namespace
