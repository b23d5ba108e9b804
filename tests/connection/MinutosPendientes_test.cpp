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
#include "foundation/UTablas.h"
#include "history/UEntrenamiento.h"
#include "matches/UPartidos.h"
#include "platform/XmlDocument.h"
#include "platform/FileNames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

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
// after it. Once the step marked it (the minutes were saved), no row takes
// the matches' minutes again. Without the mark, each recorded row is
// decided from the stored table: a row holding the figures after the step
// has them, a row as it was before the step takes them, and a row the user
// changed keeps the user's figures. One row's figures never decide for the
// others: the user may have typed the step's own figures into a row whose
// minutes were never saved, and the other rows still take theirs. Rows the
// next download's players step adds (weeks of zero minutes) change
// nothing.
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
        {"the rows as the step left them",
         {{"700001", "8", "84-01", "90", "0"}, {"700001", "8", "84-02", "135", "0"}, {"700002", "8", "84-02", "0", "30"},
          {"700003", "8", "84-02", "90", "0"}},
         todas},
        {"as the step left them, then a week of zero minutes added",
         {{"700001", "8", "84-02", "135", "0"}, {"700003", "8", "84-02", "90", "0"}, {"700003", "8", "84-03", " 0", " 0"}},
         todas},
        {"the table from before the step", {{"700001", "8", "84-01", "90", "0"}, {"700001", "8", "84-02", "45", "0"}}, {}},
        {"a row the user corrected, the other as the step left it",
         {{"700001", "8", "84-02", "150", "0"}, {"700003", "8", "84-02", "90", "0"}},
         todas},
        {"the step's figures in one row, the new player's row missing", {{"700001", "8", "84-02", "135", "0"}}, {kFila}},
        {"a row as before, the new player's row as the step left it",
         {{"700001", "8", "84-02", "45", "0"}, {"700003", "8", "84-02", "90", "0"}},
         {kNueva}},
        {"a row the user corrected, the new player's row missing", {{"700001", "8", "84-02", "60", "0"}}, {kFila}},
        {"a row as before, the new player's row added by the user",
         {{"700001", "8", "84-02", "45", "0"}, {"700003", "8", "84-02", "30", "0"}},
         {kNueva}},
        {"the same minutes in another training",
         {{"700001", "9", "84-02", "135", "0"}, {"700001", "8", "84-02", "45", "0"}},
         {}},
    };
    TMinutosPendientes marcado = registro;
    marcado.guardado = true;
    for (const Caso& caso : casos) {
        const auto guardadas = FilasMinutos(Semanal(caso.guardadas));
        EXPECT_EQ(FilasYaDecididas(registro, guardadas), caso.decididas) << caso.nombre;
        // Saved: what the user did since stays as he left it, and no row
        // takes the minutes again.
        EXPECT_EQ(FilasYaDecididas(marcado, guardadas), todas) << caso.nombre;
    }
    // Matches that changed no row have no row to decide.
    EXPECT_TRUE(FilasYaDecididas({{QStringLiteral("900007")}, {}}, antes).isEmpty());
    // A record of an earlier version knows the figures after only: a row
    // that holds them is saved, any other takes the minutes.
    const TMinutosPendientes anterior{{QStringLiteral("900007")},
                                      {{kFila, {QString(), QStringLiteral("135\t0"), false}},
                                       {kNueva, {QString(), QStringLiteral("90\t0"), false}}}};
    EXPECT_EQ(FilasYaDecididas(anterior, FilasMinutos(Semanal({{"700001", "8", "84-02", "135", "0"}}))), QSet<QString>{kFila});
}

// The record carries the digest of the whole table the step saves, so the
// stored table tells by itself whether the save was done: holding exactly
// those minutes, every row is decided as with the mark, a row set back to
// its figures before too; any other table decides row by row. The digest is
// written to the record's file and read back; a record without one (of an
// earlier version) reads as before, and a digest that is no digest makes
// the record unreadable.
TEST(MinutosPendientes, LaTablaGuardadaDiceSiLosMinutosSeGuardaron)
{
    const QMap<QString, QString> antes{{kFila, QStringLiteral("45\t0")}};
    const QMap<QString, QString> despues{{kFila, QStringLiteral("135\t0")}, {kNueva, QStringLiteral("90\t0")}};
    const TMinutosPendientes registro = RegistroMinutos({QStringLiteral("900007")}, antes, despues, std::nullopt, {});
    // sha256sum of "700001<tab>8<tab>84-02<tab>135<tab>0", a line break,
    // "700003<tab>8<tab>84-02<tab>90<tab>0" and a line break.
    const QByteArray huella("840a6786844e504ad12ab420cddb1bdd2ac2f313fc117d93077d6a65222f34ef");
    EXPECT_EQ(registro.huella, huella);
    EXPECT_FALSE(registro.guardado);
    const QSet<QString> todas{kFila, kNueva};
    // The table as the step saved it, then with one row set back by the
    // user: the digest tells for the first only.
    EXPECT_TRUE(MinutosYaGuardados(registro, despues));
    EXPECT_EQ(FilasYaDecididas(registro, despues), todas);
    QMap<QString, QString> devuelta = despues;
    devuelta.insert(kFila, QStringLiteral("45\t0"));
    EXPECT_FALSE(MinutosYaGuardados(registro, devuelta));
    EXPECT_EQ(FilasYaDecididas(registro, devuelta), QSet<QString>{kNueva});
    // The table from before the step: nothing saved.
    EXPECT_TRUE(FilasYaDecididas(registro, antes).isEmpty());
    // Without a digest only the mark tells.
    TMinutosPendientes sinHuella = registro;
    sinHuella.huella.clear();
    EXPECT_FALSE(MinutosYaGuardados(sinHuella, despues));

    const QByteArray lineas("match\t900007\nrow\t700001\t8\t84-02\t45\t0\t135\t0\nrow\t700003\t8\t84-02\t\t\t90\t0\n"
                            "table\t" + huella + "\n");
    const QByteArray texto = TextoMinutosPendientes(registro);
    // The sum: sha256sum of those lines.
    EXPECT_EQ(texto, "sum\tc0fc7607db16d7049daf1a8b57fedc700c973949029c95333a1fff0295e4937d\n" + lineas);
    const auto leido = LeerMinutosPendientes(texto);
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(leido->huella, huella);
    EXPECT_EQ(leido->filas, registro.filas);
    EXPECT_FALSE(leido->guardado);
    // Of an earlier version, without a sum and a digest.
    const auto viejo = LeerMinutosPendientes("match\t900007\nrow\t700001\t8\t84-02\t45\t0\t135\t0\n");
    ASSERT_TRUE(viejo.has_value());
    EXPECT_TRUE(viejo->huella.isEmpty());
    for (const QByteArray& otra : {QByteArray("table\t840a"), QByteArray("table\t") + huella.toUpper(), QByteArray("table\t")})
        EXPECT_FALSE(LeerMinutosPendientes("match\t900007\n" + otra + "\n").has_value()) << otra.constData();
}

// A redo that finds a record and also hands on a new match of the same week
// writes a record that a second redo (after a second kill) decides alike:
// each match's minutes reach each row once, whether the second kill came
// before or after the minutes were saved.
TEST(MinutosPendientes, UnaSegundaRepeticionSumaCadaPartidoUnaVez)
{
    const QString a = QStringLiteral("900007");
    const QString b = QStringLiteral("900008");
    const QMap<QString, QString> previa{{kFila, QStringLiteral("45\t0")}};
    // The first step: match a adds 30 minutes; killed after their save.
    const QMap<QString, QString> conA{{kFila, QStringLiteral("75\t0")}};
    const TMinutosPendientes primero = RegistroMinutos({a}, previa, conA, std::nullopt, {});
    EXPECT_EQ(primero.filas, (QMap<QString, TFilaPendiente>{{kFila, {QStringLiteral("45\t0"), QStringLiteral("75\t0")}}}));

    // The redo: a's minutes are in the row, so it is left alone for a; the
    // new match b adds 10 minutes.
    const QSet<QString> decididas = FilasYaDecididas(primero, conA);
    EXPECT_EQ(decididas, QSet<QString>{kFila});
    EXPECT_EQ(FilasFijas(primero, decididas, a), QSet<QString>{kFila});
    const QMap<QString, QString> conB{{kFila, QStringLiteral("85\t0")}};
    const TMinutosPendientes segundo = RegistroMinutos({a, b}, conA, conB, primero, decididas);
    EXPECT_EQ(segundo.partidos, (QStringList{a, b}));
    EXPECT_EQ(segundo.filas,
              (QMap<QString, TFilaPendiente>{{kFila, {QStringLiteral("75\t0"), QStringLiteral("85\t0"), true, {a}}}}));

    // Killed again before the minutes were saved: the row holds a's
    // minutes, not b's; only b adds to it.
    const QSet<QString> sinGuardar = FilasYaDecididas(segundo, conA);
    EXPECT_TRUE(sinGuardar.isEmpty());
    EXPECT_EQ(FilasFijas(segundo, sinGuardar, a), QSet<QString>{kFila});
    EXPECT_TRUE(FilasFijas(segundo, sinGuardar, b).isEmpty());
    // Killed again after: neither adds to it.
    const QSet<QString> guardadas = FilasYaDecididas(segundo, conB);
    EXPECT_EQ(FilasFijas(segundo, guardadas, a), QSet<QString>{kFila});
    EXPECT_EQ(FilasFijas(segundo, guardadas, b), QSet<QString>{kFila});
    // The file keeps the matches a row holds.
    const auto leido = LeerMinutosPendientes(TextoMinutosPendientes(segundo));
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(leido->filas, segundo.filas);
}

// The record's file gives back what was written, the mark of the saved
// minutes too (also one of an earlier version, without a sum); a damaged
// one, a cut one (even at the end of a line), or one that names no match,
// is no record.
TEST(MinutosPendientes, ElArchivoDelRegistro)
{
    const TMinutosPendientes registro{{QStringLiteral("900007"), QStringLiteral("900008")},
                                      {{kFila, {QStringLiteral(" 0\t30"), QStringLiteral("45\t30")}},
                                       {QStringLiteral("7\t8\t84-03"), {QString(), QStringLiteral("90\t0")}}}};
    const QByteArray texto = TextoMinutosPendientes(registro);
    const QByteArray lineas("match\t900007\nmatch\t900008\nrow\t7\t8\t84-03\t\t\t90\t0\n"
                            "row\t700001\t8\t84-02\t 0\t30\t45\t30\n");
    // The sum: sha256sum of those lines.
    EXPECT_EQ(texto, "sum\t2ba08ca5ba464a27e9ca98d2e2f3e9c2cf9db52d158e0f109a1767f518dfa505\n" + lineas);
    const auto leido = LeerMinutosPendientes(texto);
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(leido->partidos, registro.partidos);
    EXPECT_EQ(leido->filas, registro.filas);
    EXPECT_FALSE(leido->guardado);

    TMinutosPendientes marcado = registro;
    marcado.guardado = true;
    const QByteArray textoMarcado = TextoMinutosPendientes(marcado);
    EXPECT_EQ(textoMarcado,
              "sum\tc36ccfd90ce4d0526f4ba0adf7a5ef6d85c74e537557118c248cbb62a0b69f98\n" + lineas + "saved\n");
    const auto leidoMarcado = LeerMinutosPendientes(textoMarcado);
    ASSERT_TRUE(leidoMarcado.has_value());
    EXPECT_TRUE(leidoMarcado->guardado);
    EXPECT_EQ(leidoMarcado->filas, registro.filas);
    // Of an earlier version, without a sum.
    const auto sinSuma = LeerMinutosPendientes(lineas);
    ASSERT_TRUE(sinSuma.has_value());
    EXPECT_EQ(sinSuma->filas, registro.filas);

    const auto viejo = LeerMinutosPendientes("match\t900007\nrow\t700001\t8\t84-02\t90\t0\n");
    ASSERT_TRUE(viejo.has_value());
    EXPECT_EQ(viejo->filas, (QMap<QString, TFilaPendiente>{{kFila, {QString(), QStringLiteral("90\t0"), false}}}));

    for (const QByteArray& danado :
         {QByteArray(), QByteArray("row\t700001\t8\t84-02\t90\t0\t90\t0\n"), texto.left(texto.size() - 5),
          QByteArray("match\t900007\nrow\t700001\t8\t84-02\t45\t0\t90\t0\t9000x7\n"),
          QByteArray("match\t9000x7\n"), QByteArray("match\t900007\nrow\t700001\t8\t90\t0\n"),
          QByteArray("match\t900007\nnotes\n"),
          // Cut at the end of a line, or the mark lost: the sum tells.
          texto.left(texto.lastIndexOf("row")), textoMarcado.left(textoMarcado.size() - 6),
          // A figure changed.
          QByteArray(texto).replace("45\t30", "90\t30"), QByteArray("sum\t"), QByteArray("sum\t\n")})
        EXPECT_FALSE(LeerMinutosPendientes(danado).has_value()) << danado.constData();
}

// The file of the matches owed by finished weeks gives back what was
// written: each match with its week, its training type (none for a week
// whose training never came) and where the week's work ended in the weekly
// and the tracked training tables ("-": they held no row; empty: not
// known). A damaged or cut one, one without its sum, or one with a line
// that is no owed match, is none.
TEST(MinutosPendientes, ElArchivoDeLosPartidosDebidos)
{
    const auto debido = [](const char* partido, const char* semana, const char* tipo, const char* semanal,
                           const char* seguido) {
        return TPartidoDebido{QLatin1String(partido), QLatin1String(semana), QLatin1String(tipo),
                              QLatin1String(semanal), QLatin1String(seguido)};
    };
    const QList<TPartidoDebido> debidos{debido("700000104", "84-06", "9", "500000001 9 84-06", "500000001 9"),
                                        debido("700000108", "100-01", "", "-", "-"),
                                        debido("700000109", "100-02", "3", "", "")};
    const QByteArray lineas("owed\t700000104\t84-06\t9\t500000001 9 84-06\t500000001 9\n"
                            "owed\t700000108\t100-01\t\t-\t-\n"
                            "owed\t700000109\t100-02\t3\t\t\n");
    // The sum: sha256sum of those lines.
    const QByteArray texto = TextoPartidosDebidos(debidos);
    EXPECT_EQ(texto, "sum\t066dcf1d6176c8195794a50b63ee8d46fc9c721ebfb982e8c08e1a73638957ec\n" + lineas);
    EXPECT_EQ(LeerPartidosDebidos(texto), debidos);
    EXPECT_EQ(LeerPartidosDebidos(TextoPartidosDebidos({})), QList<TPartidoDebido>());
    for (const QByteArray& danado :
         {QByteArray(), lineas, texto.left(texto.size() - 3), texto.left(texto.lastIndexOf("owed")),
          QByteArray(texto).replace("100-01", "100-03"),
          TextoPartidosDebidos({debido("7000x0104", "84-06", "9", "-", "-")}),
          TextoPartidosDebidos({debido("700000104", "week", "9", "-", "-")}),
          TextoPartidosDebidos({debido("700000104", "84-06", "nine", "-", "-")}),
          TextoPartidosDebidos({debido("700000104", "84-06", "9", "500000001 9", "500000001 9")}),
          TextoPartidosDebidos({debido("700000104", "84-06", "9", "500000001 9 week", "500000001 9")}),
          TextoPartidosDebidos({debido("700000104", "84-06", "9", "-", "500000001 9 84-06")}),
          TextoPartidosDebidos({debido("700000104", "84-06", "9", "-", "x 9")}),
          TextoMinutosPendientes({{QStringLiteral("700000104")}, {}})})
        EXPECT_FALSE(LeerPartidosDebidos(danado).has_value()) << danado.constData();
}

// While alive, no file of this process grows past `bytes`: a write beyond
// fails (EFBIG) as on a disk without room for it, while every file can
// still be read.
class SinSitioParaArchivos {
public:
    explicit SinSitioParaArchivos(rlim_t bytes = 0)
    {
        getrlimit(RLIMIT_FSIZE, &antes_);
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = antes_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~SinSitioParaArchivos()
    {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
    }
    SinSitioParaArchivos(const SinSitioParaArchivos&) = delete;
    SinSitioParaArchivos& operator=(const SinSitioParaArchivos&) = delete;

private:
    rlimit antes_{};
    void (*senal_)(int) = nullptr;
};

// A record without the mark whose digest the stored weekly table matches:
// the start marks it. When the mark cannot be written, the record still
// reads as marked for the rest of the run, as long as its file holds what
// the start read; a record written after (a new step's) reads as it is.
TEST(MinutosPendientes, UnaMarcaDelArranqueQueNoSeEscribeValeEnLaEjecucion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString carpeta = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("data/Xml")));
    TIxoStringGrid semanal = Semanal({{"700001", "8", "84-02", "135", "0"}});
    semanal.Filename = carpeta + RutaEntrenamiento::TrainingWeek;
    semanal.SaveToFile();
    const QMap<QString, QString> despues = FilasMinutos(semanal);
    const QMap<QString, QString> antes{{kFila, QStringLiteral("45\t0")}};
    const TMinutosPendientes registro = RegistroMinutos({QStringLiteral("900007")}, antes, despues, std::nullopt, {});
    const QString archivo = carpeta + QString(Ruta::MinutosPartidosPendientes);
    const QByteArray texto = TextoMinutosPendientes(registro);
    const auto escribir = [&](const QByteArray& bytes) {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    escribir(texto);
    ASSERT_FALSE(LeerArchivoMinutosPendientes(archivo)->guardado);
    {
        const SinSitioParaArchivos sinSitio;
        MarcarMinutosGuardadosAlIniciar(carpeta);
    }
    EXPECT_TRUE(conexion::LeerBytes(archivo) == texto) << "no mark was written";
    // The user sets the row back to its figures before the match: the
    // stored table no longer tells, the start's verdict does.
    const auto leido = LeerArchivoMinutosPendientes(archivo);
    ASSERT_TRUE(leido.has_value());
    EXPECT_TRUE(leido->guardado);
    EXPECT_EQ(FilasYaDecididas(*leido, antes), QSet<QString>{kFila});

    // A record the step writes later is its own.
    const TMinutosPendientes nuevo = RegistroMinutos({QStringLiteral("900008")}, antes, despues, std::nullopt, {});
    escribir(TextoMinutosPendientes(nuevo));
    EXPECT_FALSE(LeerArchivoMinutosPendientes(archivo)->guardado);
    // A mark that is written needs no memory.
    escribir(texto);
    MarcarMinutosGuardadosAlIniciar(carpeta);
    EXPECT_TRUE(LeerMinutosPendientes(conexion::LeerBytes(archivo))->guardado);
}

// The line of a redo that found the record damaged: the program folder's
// name of the record, and the weeks the match's minutes would reach, by
// the players' names in line-up order (the club trains goalkeeping: its
// keeper in goal to 60', the right back after him), with the match's
// season-week.
const QString kLineaIlegible = QStringLiteral(
    "The record of the training minutes already counted cannot be read (data/Xml/matchMinutesPending.txt): the new "
    "matches' minutes were not added, so that none is counted twice. Check these weeks on the Training tab: "
    "Álvaro Portero (%1), Bruno Zaguero (%1)");

const QByteArray kAjustes = conexion::kAjustesDemoTodosLosPasos + "[Canteranos]\r\nDelay1=0\r\nDelay2=0\r\n";

// The stored weekly minutes table as rows keyed like the record's.
QMap<QString, QString> MinutosGuardados(const QString& ruta)
{
    TIxoStringGrid tabla(ColSemanal::Columnas, 1, 0, 1);
    tabla.Encryption = false;
    EXPECT_TRUE(TFTablas::CargarTabla(tabla, ruta));
    return FilasMinutos(tabla);
}

class PasoPartidosMatadoTest : public conexion::PruebaDescarga {
protected:
    PasoPartidosMatadoTest() : PruebaDescarga(kAjustes) {}

    // A download of that week. With `apartar`, the data folder and the
    // settings as they stood before each save of the club's matches step,
    // and after the download, are set aside for the kills of a later
    // download of that week from the same start (Matar), which replay them.
    void Descargar(int semana, bool apartar = false)
    {
        const QByteArray inicio = apartar ? Inicio(semana) : QByteArray();
        Apartados apartados;
        apartados.carpeta = carpeta.Archivo(QStringLiteral("apartados/%1").arg(apartados_.size()));
        {
            const auto formularios = NuevaEjecucion(semana);
            struct Punto {
                ~Punto() { AntesDeGuardarPasoPartidos = nullptr; }
            } punto;
            if (apartar)
                AntesDeGuardarPasoPartidos = [&](const QString& siguiente) {
                    Copiar(apartados.Antes(int(apartados.guardados.size())));
                    apartados.guardados << siguiente;
                };
            FConexion->BitBtnConexionClick();
            EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString()) << "week " << semana;
        }
        if (apartar) {
            Copiar(apartados.Despues());
            apartados_.insert(inicio, apartados);
        }
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
    }

    // The data folder and the settings into `copia`, and back.
    void Copiar(const QString& copia) const { EXPECT_TRUE(ApartarDatos(carpeta.Ruta(), copia)); }
    void Restaurar(const QString& copia) const { ASSERT_TRUE(ReponerDatos(carpeta.Ruta(), copia)); }

    // A download of that week killed just before the club's matches step
    // saves `archivo` (for the `vez`-th time): the data folder and the
    // settings as they stood then replace what the download left, except
    // `guardados`, saved after that moment and before the kill, which keep
    // what the download wrote. What a download from this start left is
    // replayed (downloaded once when it was not set aside).
    void Matar(int semana, const QString& archivo, const QStringList& guardados = {}, int vez = 1)
    {
        const QByteArray inicio = Inicio(semana);
        if (!apartados_.contains(inicio)) {
            const QString comienzo = carpeta.Archivo(QStringLiteral("comienzo"));
            Copiar(comienzo);
            Descargar(semana, true);
            Restaurar(comienzo);
            QDir(comienzo).removeRecursively();
        }
        ASSERT_TRUE(apartados_.contains(inicio)) << "the start changed while it was downloaded";
        const Apartados& apartados = apartados_[inicio];
        int llamadas = 0;
        int antes = -1;
        for (int n = 0; n < apartados.guardados.size(); ++n)
            if (apartados.guardados.at(n) == archivo && ++llamadas == vez)
                antes = n;
        // The record is saved twice (before the minutes, then with its
        // mark), every other file once.
        const int veces = archivo == QString(Ruta::MinutosPartidosPendientes) ? 2 : 1;
        ASSERT_EQ(llamadas, veces) << "the club's matches step saves " << archivo.toStdString() << " " << veces << " times";
        QMap<QString, QByteArray> escritos;
        for (const QString& guardado : guardados)
            escritos.insert(guardado, LeerBytes(apartados.Despues() + QLatin1Char('/') + guardado));
        Restaurar(apartados.Antes(antes));
        for (auto it = escritos.cbegin(); it != escritos.cend(); ++it)
            carpeta.Escribir(it.key(), it.value());
    }

    Archivos Datos() const { return conexion::ArchivosDeDatos(carpeta.Archivo(QStringLiteral("data"))); }

    // A download's start: the week, the data folder and the settings.
    QByteArray Inicio(int semana) const
    {
        QCryptographicHash huella(QCryptographicHash::Sha256);
        huella.addData(QByteArray::number(semana));
        const Archivos datos = Datos();
        for (auto it = datos.cbegin(); it != datos.cend(); ++it) {
            huella.addData(it.key().toUtf8() + '\n' + QByteArray::number(it.value().size()) + '\n');
            huella.addData(it.value());
        }
        huella.addData(LeerBytes(carpeta.Archivo(QStringLiteral("Dornavel.ini"))));
        return huella.result();
    }

    // What a download set aside: the files the club's matches step saved,
    // in order, and the states before each save and after the download.
    struct Apartados {
        QString carpeta;
        QStringList guardados;
        QString Antes(int n) const { return carpeta + QStringLiteral("/%1").arg(n); }
        QString Despues() const { return carpeta + QStringLiteral("/fin"); }
    };
    QMap<QByteArray, Apartados> apartados_;

    // Weeks 1 and 2 downloaded clean, the data folder and settings of week
    // 1 set aside in `semana1`: the weekly minutes before week 2's match
    // (as week 2's download had them before its club's matches step saved
    // anything: its players step adds the week's rows) and after it, and
    // every file of the data folder after week 2.
    struct DosSemanas {
        QMap<QString, QString> primera;
        QMap<QString, QString> limpia;
        Archivos limpios;
    };
    DosSemanas DescargarDosSemanas(const QString& semana1)
    {
        const QString minutos = carpeta.Archivo(QStringLiteral("data/TrainingWeek.dat"));
        DosSemanas semanas;
        Descargar(1);
        Copiar(semana1);
        const QByteArray inicio = Inicio(2);
        Descargar(2, true);
        semanas.primera = MinutosGuardados(apartados_.value(inicio).Antes(0) + QStringLiteral("/data/TrainingWeek.dat"));
        semanas.limpia = MinutosGuardados(minutos);
        semanas.limpios = Datos();
        return semanas;
    }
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
    Descargar(2, true);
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
        {"killed between the training minutes and the record's mark", [&] { Matar(2, registro, {}, 2); }, true, true},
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

// The user's correction of one weekly row on the Training tab, as its file
// then holds it.
void CorregirMinutos(const QString& ruta, const QString& fila, const QString& completos)
{
    TIxoStringGrid tabla(ColSemanal::Columnas, 1, 0, 1);
    tabla.Encryption = false;
    ASSERT_TRUE(TFTablas::CargarTabla(tabla, ruta));
    for (int r = 1; r < tabla.RowCount(); ++r)
        if (tabla.Cells(ColSemanal::PlayerID, r) + QLatin1Char('\t') + tabla.Cells(ColSemanal::Codigo, r) + QLatin1Char('\t')
                + tabla.Cells(ColSemanal::Semana, r)
            == fila)
            tabla.SetCells(ColSemanal::Completos, r, completos);
    tabla.SaveToFile();
}

// A week's download killed between the club's matches step's saves, with
// the record of the minutes left; the program starts again, the user
// corrects one of the recorded rows on the Training tab and downloads the
// week again. The corrected row keeps the user's figures, the other rows of
// the match hold its minutes once (as the clean download leaves them),
// whether the kill came before the minutes were saved, after the record's
// mark, or between the two: then the row set back to its figures before
// the match is still the user's, as the saved table tells.
TEST_F(PasoPartidosMatadoTest, UnaFilaQueElUsuarioCorrigioQuedaComoLaDejo)
{
    const QString semana1 = carpeta.Archivo(QStringLiteral("semana1"));
    const QString minutos = carpeta.Archivo(QStringLiteral("data/TrainingWeek.dat"));
    const QString registro = carpeta.Archivo(QString(Ruta::MinutosPartidosPendientes));
    const auto [primera, limpia, limpios] = DescargarDosSemanas(semana1);
    // The rows the week's match changed; the one the user corrects, and one
    // that was there before the match, whose full minutes alone it changed.
    const QMap<QString, TFilaPendiente> cambiadas = FilasCambiadas(primera, limpia);
    ASSERT_GE(cambiadas.size(), 2) << "the week's match trains more than one row";
    const QString corregida = cambiadas.keys().value(0);
    QString devuelta;
    for (auto it = cambiadas.cbegin(); it != cambiadas.cend() && devuelta.isEmpty(); ++it)
        if (!it->antes.isEmpty() && it->antes.section(QLatin1Char('\t'), 1) == it->despues.section(QLatin1Char('\t'), 1))
            devuelta = it.key();
    ASSERT_FALSE(devuelta.isEmpty());

    const struct {
        QString antesDe;
        int vez;
        QString fila;
        QString completos;
        // The start finds the minutes saved and cannot write the mark.
        bool marcaSinEscribir = false;
    } casos[] = {
        {QStringLiteral("data/TrainingWeek.dat"), 1, corregida, QStringLiteral("77")},
        {QString(Ruta::MyMatches), 1, corregida, QStringLiteral("77")},
        {QString(Ruta::MinutosPartidosPendientes), 2, devuelta,
         cambiadas.value(devuelta).antes.section(QLatin1Char('\t'), 0, 0)},
        {QString(Ruta::MinutosPartidosPendientes), 2, devuelta,
         cambiadas.value(devuelta).antes.section(QLatin1Char('\t'), 0, 0), true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.antesDe.toStdString() + " " + std::to_string(caso.vez) + (caso.marcaSinEscribir ? " unmarked" : ""));
        Restaurar(semana1);
        Matar(2, caso.antesDe, {}, caso.vez);
        ASSERT_TRUE(QFile::exists(registro));
        if (caso.marcaSinEscribir) {
            // The program's start, with no room for the mark; then the
            // user's correction (the start of the run below finds the table
            // changed and leaves the record).
            carpeta.Reabrir();
            const QByteArray escrito = LeerBytes(registro);
            {
                const SinSitioParaArchivos sinSitio;
                MarcarMinutosGuardadosAlIniciar(CarpetaPrograma);
            }
            ASSERT_TRUE(LeerBytes(registro) == escrito) << "the mark was not written";
            CorregirMinutos(minutos, caso.fila, caso.completos);
        }
        {
            const auto formularios = NuevaEjecucion(2);
            if (!caso.marcaSinEscribir)
                CorregirMinutos(minutos, caso.fila, caso.completos);
            FConexion->BitBtnConexionClick();
            EXPECT_EQ(FConexion->MemoErrores->toPlainText(), QString());
        }
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
        QMap<QString, QString> esperadas = limpia;
        esperadas.insert(caso.fila,
                         caso.completos + QLatin1Char('\t') + limpia.value(caso.fila).section(QLatin1Char('\t'), 1));
        EXPECT_EQ(MinutosGuardados(minutos), esperadas);
        EXPECT_FALSE(QFile::exists(registro));
        EXPECT_TRUE(Datos().value(QString(Ruta::MyMatches).mid(5)) == limpios.value(QString(Ruta::MyMatches).mid(5)));
    }
}

// A week's download killed after the record of the minutes was written and
// before the minutes were saved; the user then types into one recorded row
// exactly the figures the step would have saved (0 to 60, say). The redo
// still adds the match's minutes to the other rows, a new player's row and
// his tracking among them: every file as the clean download leaves it.
TEST_F(PasoPartidosMatadoTest, LasCifrasDelPasoEscritasPorElUsuarioNoDecidenLasDemasFilas)
{
    const QString semana1 = carpeta.Archivo(QStringLiteral("semana1"));
    const QString minutos = carpeta.Archivo(QStringLiteral("data/TrainingWeek.dat"));
    const auto [primera, limpia, limpios] = DescargarDosSemanas(semana1);
    // A row the match changed that was there before (a tracked player's
    // week of zero minutes), and a row it added (a player it starts
    // tracking).
    const QMap<QString, TFilaPendiente> cambiadas = FilasCambiadas(primera, limpia);
    QString escrita;
    QString nueva;
    for (auto it = cambiadas.cbegin(); it != cambiadas.cend(); ++it)
        (it->antes.isEmpty() ? nueva : escrita) = it.key();
    ASSERT_FALSE(escrita.isEmpty());
    ASSERT_FALSE(nueva.isEmpty());
    const QStringList antes = cambiadas.value(escrita).antes.split(QLatin1Char('\t'));
    const QStringList despues = cambiadas.value(escrita).despues.split(QLatin1Char('\t'));
    ASSERT_EQ(antes.value(1), despues.value(1)) << "the match changed the full minutes only";
    ASSERT_FALSE(primera.contains(nueva));
    const QByteArray seguidosAntes = LeerBytes(semana1 + QStringLiteral("/data/Training.dat"));
    ASSERT_TRUE(limpios.value(QStringLiteral("Training.dat")) != seguidosAntes) << "the match starts tracking a player";

    Restaurar(semana1);
    Matar(2, QStringLiteral("data/TrainingWeek.dat"));
    ASSERT_EQ(MinutosGuardados(minutos).value(escrita), cambiadas.value(escrita).antes);
    CorregirMinutos(minutos, escrita, despues.value(0));
    Descargar(2);
    EXPECT_EQ(MinutosGuardados(minutos), limpia);
    ComoLaLimpia(limpios, Datos());
}

// A week's download killed after its minutes were saved, before the club's
// list; the record it left is then damaged. The redo does not add the
// match's minutes again (they may be in the table, as here), and says so in
// one line that names the weeks to check.
TEST_F(PasoPartidosMatadoTest, UnRegistroIlegibleNoSumaDosVecesYLoDice)
{
    const QString semana1 = carpeta.Archivo(QStringLiteral("semana1"));
    const QString registro = QString(Ruta::MinutosPartidosPendientes);
    const auto [primera, limpia, limpios] = DescargarDosSemanas(semana1);
    // The week of the match: that of the keeper's row it changed.
    const QString semana = [&] {
        for (const QString& fila : FilasCambiadas(primera, limpia).keys())
            if (fila.startsWith(QStringLiteral("500000001\t9\t")))
                return fila.section(QLatin1Char('\t'), 2);
        return QString();
    }();
    ASSERT_FALSE(semana.isEmpty());

    for (const char* danado : {"cut", "empty"}) {
        SCOPED_TRACE(danado);
        Restaurar(semana1);
        Matar(2, QString(Ruta::MyMatches));
        const QByteArray escrito = LeerBytes(carpeta.Archivo(registro));
        ASSERT_TRUE(LeerMinutosPendientes(escrito).has_value());
        carpeta.Escribir(registro, QByteArray(danado) == "cut" ? escrito.left(escrito.size() / 2) : QByteArray());
        QString errores;
        {
            const auto formularios = NuevaEjecucion(2);
            FConexion->BitBtnConexionClick();
            errores = FConexion->MemoErrores->toPlainText();
        }
        EXPECT_EQ(errores, kLineaIlegible.arg(semana));
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
        ComoLaLimpia(limpios, Datos());
    }

    // The right back's row of the match's week is not in the table (as for
    // a player the match trains for the first time): the line names only
    // the row the Training tab shows.
    Restaurar(semana1);
    Matar(2, QString(Ruta::MyMatches));
    carpeta.Escribir(registro, QByteArray());
    {
        const QString minutos = carpeta.Archivo(QStringLiteral("data/TrainingWeek.dat"));
        TIxoStringGrid tabla(ColSemanal::Columnas, 1, 0, 1);
        tabla.Encryption = false;
        ASSERT_TRUE(TFTablas::CargarTabla(tabla, minutos));
        int quitadas = 0;
        for (int r = tabla.RowCount() - 1; r >= 1; --r)
            if (!tabla.Cells(ColSemanal::PlayerID, r).isEmpty()
                && tabla.Cells(ColSemanal::PlayerID, r) != QLatin1String("500000001")
                && tabla.Cells(ColSemanal::Semana, r) == semana) {
                tabla.EliminarFila(r);
                ++quitadas;
            }
        ASSERT_EQ(quitadas, 1) << "the right back's row of the week";
        ASSERT_TRUE(TFTablas::SalvarTabla(tabla, minutos));
    }
    QString errores;
    {
        const auto formularios = NuevaEjecucion(2);
        FConexion->BitBtnConexionClick();
        errores = FConexion->MemoErrores->toPlainText();
    }
    EXPECT_EQ(errores, kLineaIlegible.section(QStringLiteral(", Bruno"), 0, 0).arg(semana));
}

// The morale row of a match in the Matches tab's table of other data.
QString MoralPartido(const QString& ruta, const QString& partido)
{
    TIxoStringGrid tabla(ColOtrosDatos::Columnas, 1, 0, 0);
    tabla.Encryption = false;
    EXPECT_TRUE(TFTablas::CargarTabla(tabla, ruta));
    for (int r = 0; r < tabla.RowCount(); ++r)
        if (tabla.Cells(ColOtrosDatos::Partido, r) == partido)
            return tabla.Cells(ColOtrosDatos::Moral, r);
    return QString();
}

// The team's morale in a training document.
QString MoralDocumento(const QString& ruta)
{
    XmlDocument documento;
    documento.LoadFromFile(ruta);
    return documento.DocumentElement().Child(QStringLiteral("Team")).Child(QStringLiteral("Morale")).Text();
}

// Week 2's download with one table of the club's matches step failing to be
// written (a full disk: a folder stands at its name when the step saves),
// then week 2 downloaded again: the step left its lists unsaved, so the
// match is handed on again, and every file is as the clean download leaves
// it. The match's morale is that of before the match, as in the clean
// download, although the failed download already replaced the training
// document that holds the team's morale with the new week's.
TEST_F(PasoPartidosMatadoTest, UnaTablaQueNoSeGuardaSeCompletaEnLaSiguienteDescarga)
{
    const QString semana1 = carpeta.Archivo(QStringLiteral("semana1"));
    const QString otrosDatos = carpeta.Archivo(QString(Ruta::MatchesOtherData));
    Descargar(1);
    Copiar(semana1);
    const Archivos primera = Datos();
    Descargar(2);
    const Archivos limpia = Datos();
    // The week's match: the newest row of the club's list.
    const QStringList nuevos = [&] {
        QStringList ids;
        const QString antes = QString::fromUtf8(primera.value(QStringLiteral("MyMatches.dat")));
        for (const QString& linea : QString::fromUtf8(limpia.value(QStringLiteral("MyMatches.dat"))).split(QStringLiteral("\r\n")))
            if (linea.size() > 5 && linea.front().isDigit() && !antes.contains(linea) && linea.toLongLong() > 1000000)
                ids << linea;
        return ids;
    }();
    ASSERT_EQ(nuevos.size(), 1) << nuevos.join(QLatin1Char(' ')).toStdString();
    const QString partido = nuevos.front();
    const QString moralLimpia = MoralPartido(otrosDatos, partido);
    ASSERT_FALSE(moralLimpia.isEmpty());
    // The week's training document holds another morale: a redo that read
    // it would write another figure.
    ASSERT_NE(MoralDocumento(carpeta.Archivo(QStringLiteral("data/Xml/training.xml"))), moralLimpia);

    const QString lista = QString(Ruta::MyMatches);
    const struct {
        QString momento;
        QString archivo;
        // Told on the download's Errors page by the table store.
        bool enErrores;
    } casos[] = {
        {lista, QString(Ruta::MatchesOtherData), true},
        {lista, QString(Ruta::Rivals), true},
        {lista, QString(Ruta::Category), true},
        {lista, QString(Ruta::MatchesCheck), true},
        {QStringLiteral("data/TrainingWeek.dat"), QStringLiteral("data/TrainingWeek.dat"), false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.archivo.toStdString());
        Restaurar(semana1);
        const QString ruta = carpeta.Archivo(caso.archivo);
        const QString aparte = ruta + QStringLiteral(".aparte");
        int llamadas = 0;
        QString errores;
        {
            const auto formularios = NuevaEjecucion(2);
            struct Punto {
                ~Punto() { AntesDeGuardarPasoPartidos = nullptr; }
            } punto;
            AntesDeGuardarPasoPartidos = [&](const QString& siguiente) {
                if (siguiente == caso.momento && ++llamadas == 1) {
                    EXPECT_TRUE(QFile::rename(ruta, aparte));
                    EXPECT_TRUE(QDir().mkdir(ruta));
                }
            };
            FConexion->BitBtnConexionClick();
            errores = FConexion->MemoErrores->toPlainText();
        }
        ASSERT_EQ(llamadas, 1);
        ASSERT_TRUE(QDir().rmdir(ruta));
        ASSERT_TRUE(QFile::rename(aparte, ruta));
        if (caso.enErrores) {
            EXPECT_TRUE(errores.contains(caso.archivo)) << errores.toStdString();
        }
        EXPECT_TRUE(conexion::AtrasarInstantaneas(carpeta.Archivo(QStringLiteral("data"))));
        EXPECT_TRUE(Datos().value(QStringLiteral("MyMatches.dat")) == primera.value(QStringLiteral("MyMatches.dat")))
            << "the week's match is not listed";

        Descargar(2);
        EXPECT_EQ(MoralPartido(otrosDatos, partido), moralLimpia);
        ComoLaLimpia(limpia, Datos());
    }
}

// A record left by a step killed after it saved the club's list, and before
// it removed the record: the next download removes it, as its matches are
// listed, and changes nothing else (the week was downloaded whole).
TEST_F(PasoPartidosMatadoTest, UnRegistroDeUnPartidoYaListadoSeQuita)
{
    Descargar(1);
    Descargar(2);
    const Archivos limpia = Datos();
    const QString lista = QString::fromUtf8(limpia.value(QStringLiteral("MyMatches.dat")));
    ASSERT_TRUE(lista.contains(QStringLiteral("700000104")));
    const QMap<QString, QString> minutos = MinutosGuardados(carpeta.Archivo(QStringLiteral("data/TrainingWeek.dat")));
    ASSERT_FALSE(minutos.isEmpty());
    TMinutosPendientes registro{{QStringLiteral("700000104")}, {}};
    registro.filas.insert(minutos.lastKey(), TFilaPendiente{QString(), minutos.last()});
    carpeta.Escribir(QString(Ruta::MinutosPartidosPendientes), TextoMinutosPendientes(registro));

    Descargar(2);
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QString(Ruta::MinutosPartidosPendientes))));
    ComoLaLimpia(limpia, Datos());
}

} // namespace
