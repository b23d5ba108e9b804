// The Training and Experience tabs on a temporary program folder with the
// shipped English texts: weekly minutes from a match's line-up, tracking of
// a new player, level-ups, the translation of stored texts, a damaged table
// left alone, and the Experience tab's counts, points and shares.

#include "foundation/Ajustes.h"
#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "foundation/UTraduccion.h"
#include "gui/GridView.h"
#include "history/UEntrenamiento.h"
#include "history/UExperiencia.h"
#include "platform/DecimalSeparator.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "squad/UEquipo.h"
#include "support/ProgramFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMap>
#include <gtest/gtest.h>

#include <optional>

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Alineacion(const QString& fecha, const QList<QPair<QString, QString>>& titulares,
                      const QString& cambios = QString())
{
    QString texto = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Version>2.1</Version>"
                                   "<MatchDate>%1 20:00:00</MatchDate><Team><TeamID>900101</TeamID><StartingLineup>")
                        .arg(fecha);
    for (const auto& [id, rol] : titulares)
        texto += QStringLiteral("<Player><PlayerID>%1</PlayerID><RoleID>%2</RoleID><Behaviour>0</Behaviour></Player>")
                     .arg(id, rol);
    texto += QStringLiteral("</StartingLineup><Substitutions>") + cambios + QStringLiteral("</Substitutions></Team></HattrickData>");
    return texto.toUtf8();
}

class EntrenamientoTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalarServicioMensajes(&mensajes);
        FijarSeparadorDecimal(QLatin1Char('.'));
        carpeta.CopiarDatosPristinos();
        for (const char* idioma : {"English.lng", "Espanol.lng"})
            carpeta.Escribir(QStringLiteral("language/") + QLatin1String(idioma),
                             Leer(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/language/") + QLatin1String(idioma)));
        // The settings of a new installation, with the demo club.
        carpeta.Escribir(QStringLiteral("Dornavel.ini"), Leer(QStringLiteral(DORNAVEL_SOURCE_DIR "/dist/Dornavel.inn")));
        carpeta.Reabrir();
        IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("TeamID"), QStringLiteral("900101"));
        IdEquipo = QStringLiteral("900101");
        FOptions = new TFOptions();
        FEquipo = new TFEquipo();
        fecha = QStringLiteral("2026-11-10");
        semana = TemporadaSemanaHattrick(PaisOpciones(), fecha);
        const qsizetype guion = semana.indexOf(QLatin1Char('-'));
        Ajustes().Temporada = semana.left(guion);
        Ajustes().Semana = semana.mid(guion + 1);
        // One forward of the squad, scoring 7, and a keeper.
        TIxoStringGrid& jugadores = FEquipo->IxoStringGridJugadores;
        jugadores.SetRowCount(4);
        const auto jugador = [&](int fila, const char* id, const char* nombre, const char* goles) {
            jugadores.SetCells(1, fila, QString::fromLatin1(nombre));
            jugadores.SetCells(2, fila, QStringLiteral("5"));
            jugadores.SetCells(4, fila, QStringLiteral("25"));
            jugadores.SetCells(21, fila, QString::fromLatin1(goles));
            jugadores.SetCells(28, fila, QStringLiteral("0"));
            jugadores.SetCells(46, fila, QString::fromLatin1(id));
        };
        jugador(1, "1001", "Ann Forward", "7 +1");
        jugador(2, "1002", "Ben Keeper", "1");
        carpeta.Escribir(QStringLiteral("data/Xml/training.xml"),
                         "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Team><TrainingType>4</TrainingType>"
                         "<TrainingLevel>100</TrainingLevel><StaminaTrainingPart>10</StaminaTrainingPart>"
                         "<Trainer><TrainerID>2000</TrainerID><TrainerName>Carl Coach</TrainerName></Trainer>"
                         "</Team></HattrickData>");
    }
    void TearDown() override
    {
        delete FEquipo;
        FEquipo = nullptr;
        delete FOptions;
        FOptions = nullptr;
        FijarSeparadorDecimal(QChar());
        InstalarServicioMensajes(nullptr);
    }

    void EscribirAlineacion(const QString& partido, const QByteArray& documento)
    {
        carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Lineup/") + partido + QStringLiteral("_900101.xml"),
                         documento);
    }
    // The match's details: its events end with the final whistle, after
    // added time (minute 93 of the second half) or after extra time.
    void EscribirDetalles(const QString& partido, bool prorroga)
    {
        const QString fin = prorroga ? QStringLiteral("<Event><Minute>120</Minute><MatchPart>3</MatchPart>"
                                                      "<EventTypeID>599</EventTypeID></Event>")
                                     : QStringLiteral("<Event><Minute>93</Minute><MatchPart>2</MatchPart>"
                                                      "<EventTypeID>599</EventTypeID></Event>");
        carpeta.Escribir(QStringLiteral("data/Xml/900101/Matches/Details/") + partido + QStringLiteral(".xml"),
                         (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Version>3.1</Version>"
                                         "<Match><MatchID>")
                          + partido
                          + QStringLiteral("</MatchID><EventList><Event><Minute>45</Minute><MatchPart>1</MatchPart>"
                                           "<EventTypeID>45</EventTypeID></Event>")
                          + fin + QStringLiteral("</EventList></Match></HattrickData>"))
                             .toUtf8());
    }
    // A line-up of Ann as a forward taken off at 60 for a substitute
    // forward who stays to the end, and the keeper.
    QByteArray AlineacionConCambio() const
    {
        return Alineacion(fecha, {{QStringLiteral("1001"), QStringLiteral("111")}, {QStringLiteral("1002"), QStringLiteral("100")}},
                          QStringLiteral("<Substitution><TeamID>900101</TeamID><SubjectPlayerID>1001</SubjectPlayerID>"
                                         "<ObjectPlayerID>1003</ObjectPlayerID><NewPositionId>112</NewPositionId>"
                                         "<NewPositionBehaviour>0</NewPositionBehaviour><MatchMinute>60</MatchMinute>"
                                         "</Substitution>"));
    }

    TIxoStringGrid Tabla(const QString& ruta, int columnas)
    {
        TIxoStringGrid grid(columnas, 2, 0, 1);
        grid.Encryption = false;
        TFTablas::CargarTabla(grid, carpeta.Archivo(ruta));
        return grid;
    }

    // Ann's row of the tracked players, in scoring since `desde`.
    static QStringList AnnSeguida(const QString& desde)
    {
        QStringList seguida(18);
        seguida[0] = QStringLiteral("4");
        seguida[1] = QStringLiteral("Scoring");
        seguida[2] = QStringLiteral("Ann Forward");
        seguida[9] = desde;
        seguida[17] = QStringLiteral("1001");
        return seguida;
    }

    // A table file holding `filas` below its header.
    void EscribirTabla(const QString& ruta, int columnas, const QList<QStringList>& filas)
    {
        TIxoStringGrid t(columnas, int(filas.size()) + 2, 0, 1);
        t.Encryption = false;
        for (int r = 0; r < filas.size(); ++r)
            for (int c = 0; c < filas[r].size(); ++c)
                t.SetCells(c, r + 1, filas[r][c]);
        carpeta.Escribir(ruta, t.ContenidoArchivo());
    }

    // Each row of a table that names a player, as the cells of
    // `columnasClave` joined by blanks.
    QStringList Claves(const QString& ruta, int columnas, std::initializer_list<int> columnasClave)
    {
        const TIxoStringGrid t = Tabla(ruta, columnas);
        QStringList lista;
        for (int r = 1; r < t.RowCount(); ++r) {
            QStringList clave;
            for (const int c : columnasClave)
                clave << t.Cells(c, r);
            if (!t.Cells(columnasClave.begin()[0], r).isEmpty())
                lista << clave.join(QLatin1Char(' '));
        }
        return lista;
    }

    // The rows of a table whose first column is the player.
    static QList<QStringList> Filas(const TIxoStringGrid& grid, const QString& id, int columnaId = 0)
    {
        QList<QStringList> filas;
        for (int r = 1; r < grid.RowCount(); ++r)
            if (grid.Cells(columnaId, r) == id) {
                QStringList fila;
                for (int c = 0; c < grid.ColCount(); ++c)
                    fila << grid.Cells(c, r);
                filas << fila;
            }
        return filas;
    }

    MensajesGrabados mensajes;
    CarpetaProgramaTemporal carpeta;
    QString fecha;
    QString semana;
};

TEST_F(EntrenamientoTest, MatchMinutesStartTrackingAndAddUpWithinTheWeek)
{
    // Forward taken off at 60 for a substitute forward, in a match of 90
    // minutes; the keeper earns nothing in scoring training.
    EscribirAlineacion(QStringLiteral("5001"), AlineacionConCambio());
    EscribirDetalles(QStringLiteral("5001"), false);
    EscribirAlineacion(QStringLiteral("5002"), Alineacion(fecha, {{QStringLiteral("1001"), QStringLiteral("112")}}));
    {
        TFEntrenamiento f;
        f.EntrenamientoSemana(QStringLiteral("5001"));
    }
    TIxoStringGrid semanal = Tabla(QStringLiteral("data/TrainingWeek.dat"), 6);
    ASSERT_EQ(Filas(semanal, QStringLiteral("1001")),
              (QList<QStringList>{{QStringLiteral("1001"), QStringLiteral("4"), semana, QStringLiteral("60"), QString(),
                                   QStringLiteral("NO")}}));
    // The substitute has his week, from minute 60 to 90, but is no squad
    // player to track.
    EXPECT_EQ(Filas(semanal, QStringLiteral("1003")).value(0).value(3), QStringLiteral("30"));
    EXPECT_TRUE(Filas(semanal, QStringLiteral("1002")).isEmpty());
    TIxoStringGrid seguidos = Tabla(QStringLiteral("data/Training.dat"), 18);
    const QList<QStringList> ann = Filas(seguidos, QStringLiteral("1001"), 17);
    ASSERT_EQ(ann.size(), 1);
    EXPECT_EQ(ann[0][0], QStringLiteral("4"));
    EXPECT_EQ(ann[0][1], QStringLiteral("Scoring"));
    EXPECT_EQ(ann[0][2], QStringLiteral("Ann Forward"));
    EXPECT_EQ(ann[0][8], QStringLiteral("7")); // the change mark is not part of the level
    EXPECT_EQ(ann[0][9], semana);
    EXPECT_EQ(ann[0][14], QStringLiteral("7"));
    EXPECT_TRUE(Filas(seguidos, QStringLiteral("1003"), 17).isEmpty());

    // A second match of the same week fills the week up to 90.
    {
        TFEntrenamiento f;
        f.EntrenamientoSemana(QStringLiteral("5002"));
        // The tab lists her with her progress and weeks.
        const TIxoStringGrid& lista = f.IxoStringGridEntrenamiento2->Grid();
        EXPECT_EQ(lista.Cells(ColEntrenamiento::Jugador, 1), QStringLiteral("Ann Forward"));
        EXPECT_EQ(lista.Cells(ColEntrenamiento::Nivel, 1), QStringLiteral("solid"));
        EXPECT_TRUE(lista.Cells(ColEntrenamiento::Porcentaje, 1).endsWith(QStringLiteral(" %")));
        EXPECT_EQ(lista.Cells(ColEntrenamiento::Jugador, 0), QStringLiteral("Player"));
    }
    semanal = Tabla(QStringLiteral("data/TrainingWeek.dat"), 6);
    const QList<QStringList> semanas = Filas(semanal, QStringLiteral("1001"));
    ASSERT_EQ(semanas.size(), 1);
    EXPECT_EQ(semanas[0][3], QStringLiteral("90"));
    EXPECT_EQ(semanas[0][4], QStringLiteral(" 0"));
}

// A substitute who stays to the end played until the match ended: 30
// minutes from minute 60 in a match of 90 minutes (whatever its added time),
// 60 when it went to extra time. The player he replaced keeps his 60 either
// way.
TEST_F(EntrenamientoTest, ASubstitutesMinutesEndWhenTheMatchEnds)
{
    const struct {
        const char* partido;
        bool prorroga;
        const char* sustituto;
    } casos[] = {{"5011", false, "30"}, {"5012", true, "60"}};
    // Each match on the tables as they were before either, and the notes
    // that know of no rows in them.
    QMap<QString, QByteArray> tablas;
    for (const QString& tabla : {QStringLiteral("data/Training.dat"), QStringLiteral("data/TrainingWeek.dat"),
                                 QString(Ruta::NotasSemanas)})
        tablas.insert(tabla, Leer(carpeta.Archivo(tabla)));
    const QString ajustes = IniPrograma->Texto();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.partido);
        for (auto it = tablas.cbegin(); it != tablas.cend(); ++it)
            carpeta.Escribir(it.key(), it.value());
        IniPrograma->SetTexto(ajustes);
        const QString partido = QLatin1String(caso.partido);
        EscribirAlineacion(partido, AlineacionConCambio());
        EscribirDetalles(partido, caso.prorroga);
        {
            TFEntrenamiento f;
            f.EntrenamientoSemana(partido);
        }
        const TIxoStringGrid semanal = Tabla(QStringLiteral("data/TrainingWeek.dat"), 6);
        EXPECT_EQ(Filas(semanal, QStringLiteral("1003")).value(0).value(3), QLatin1String(caso.sustituto));
        EXPECT_EQ(Filas(semanal, QStringLiteral("1001")).value(0).value(3), QStringLiteral("60"));
    }
}

// A match of two weeks ago counted late, with that week's training
// (scoring) and the place its week's work ended: Ann's row of that week.
// Ann Forward has her weeks since; the match's new row, Ben's first minutes
// as a forward, goes right after that place, his new tracked row right
// after Ann's, and his weeks since, with no minutes, right after his row of
// the match (he has no rows since): the tables are as had the match been
// counted in its week and the weeks been filled since. A place that no row
// names any longer (the user deleted it) leaves the rows where they were
// added, last.
TEST_F(EntrenamientoTest, AMatchCountedLatePutsItsRowsWhereItsWeekEnded)
{
    const QString semana1 = TemporadaSemanaHattrick(PaisOpciones(), QStringLiteral("2026-10-27"));
    const QString semana2 = TemporadaSemanaHattrick(PaisOpciones(), QStringLiteral("2026-11-03"));
    const auto fila = [](const QString& id, const QString& semanaFila, const char* minutos) {
        return QStringList{id, QStringLiteral("4"), semanaFila, QLatin1String(minutos), QStringLiteral(" 0"),
                           QStringLiteral("NO")};
    };
    const QString ann = QStringLiteral("1001");
    const QString ben = QStringLiteral("1002");
    const QList<QStringList> antes{fila(ann, semana1, "90"), fila(ann, semana2, " 0"), fila(ann, semana, " 0")};
    const QStringList seguida = AnnSeguida(semana1);
    EscribirAlineacion(QStringLiteral("5021"),
                       Alineacion(QStringLiteral("2026-10-27"), {{ann, QStringLiteral("111")}, {ben, QStringLiteral("112")}}));
    EscribirDetalles(QStringLiteral("5021"), false);
    const auto contar = [&](const TLugarEntrenamiento& lugar) {
        EscribirTabla(QStringLiteral("data/TrainingWeek.dat"), 6, antes);
        EscribirTabla(QStringLiteral("data/Training.dat"), 18, {seguida});
        TFEntrenamiento f;
        f.EntrenamientoSemana(QStringLiteral("5021"), {}, QStringLiteral("4"), lugar);
    };
    const QString semanal = QStringLiteral("data/TrainingWeek.dat");
    const QString seguidos = QStringLiteral("data/Training.dat");
    contar({ann + QStringLiteral(" 4 ") + semana1, ann + QStringLiteral(" 4")});
    EXPECT_EQ(Claves(semanal, 6, {0, 2, 3}),
              (QStringList{ann + ' ' + semana1 + " 90", ben + ' ' + semana1 + " 90", ben + ' ' + semana2 + "  0",
                           ben + ' ' + semana + "  0", ann + ' ' + semana2 + "  0", ann + ' ' + semana + "  0"}));
    EXPECT_EQ(Claves(seguidos, 18, {17, 0}), (QStringList{ann + " 4", ben + " 4"}));
    contar({ben + QStringLiteral(" 4 ") + semana1, ben + QStringLiteral(" 4")});
    EXPECT_EQ(Claves(semanal, 6, {0, 2, 3}),
              (QStringList{ann + ' ' + semana1 + " 90", ann + ' ' + semana2 + "  0", ann + ' ' + semana + "  0",
                           ben + ' ' + semana1 + " 90", ben + ' ' + semana2 + "  0", ben + ' ' + semana + "  0"}));
}

// A tracked player whose weeks a save cut between the two tables lost (his
// row in data/Training.dat, none in data/TrainingWeek.dat): his next
// minutes begin his weeks as a new player's would, filled up to the current
// week, whether the match is counted in its week or late in its place, and
// he stays tracked once.
TEST_F(EntrenamientoTest, ATrackedPlayerWithoutWeeksHasThemFilledByHisNextMatch)
{
    const QString semana1 = TemporadaSemanaHattrick(PaisOpciones(), QStringLiteral("2026-10-27"));
    const QString semana2 = TemporadaSemanaHattrick(PaisOpciones(), QStringLiteral("2026-11-03"));
    const QString ann = QStringLiteral("1001");
    const QStringList seguida = AnnSeguida(semana1);
    // A week of the keeper's, who is not tracked, stays where it is.
    const QString ben = QStringLiteral("1002");
    const QStringList semanaBen{ben, QStringLiteral("9"), semana1, QStringLiteral("90"), QStringLiteral(" 0"),
                                QStringLiteral("NO")};
    EscribirAlineacion(QStringLiteral("5031"), Alineacion(QStringLiteral("2026-10-27"), {{ann, QStringLiteral("111")}}));
    EscribirDetalles(QStringLiteral("5031"), false);
    struct Caso {
        const char* como;
        QString tipo;
        std::optional<TLugarEntrenamiento> lugar;
    };
    const Caso casos[] = {
        {"counted in its week", QString(), std::nullopt},
        {"counted late", QStringLiteral("4"), TLugarEntrenamiento{ben + QStringLiteral(" 9 ") + semana1, QStringLiteral("-")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.como);
        EscribirTabla(QStringLiteral("data/TrainingWeek.dat"), 6, {semanaBen});
        EscribirTabla(QStringLiteral("data/Training.dat"), 18, {seguida});
        {
            TFEntrenamiento f;
            f.EntrenamientoSemana(QStringLiteral("5031"), {}, caso.tipo, caso.lugar);
        }
        EXPECT_EQ(Claves(QStringLiteral("data/TrainingWeek.dat"), 6, {0, 2, 3}),
                  (QStringList{ben + ' ' + semana1 + " 90", ann + ' ' + semana1 + " 90", ann + ' ' + semana2 + "  0",
                               ann + ' ' + semana + "  0"}));
        EXPECT_EQ(Claves(QStringLiteral("data/Training.dat"), 18, {17, 0}), QStringList{ann + " 4"});
    }
}

TEST_F(EntrenamientoTest, LevelUpMarksTheWeekAndIsRecordedOnce)
{
    EscribirAlineacion(QStringLiteral("5001"), Alineacion(fecha, {{QStringLiteral("1001"), QStringLiteral("111")}}));
    {
        TFEntrenamiento f;
        f.EntrenamientoSemana(QStringLiteral("5001"));
    }
    const QByteArray jugadores = "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Team><PlayerList>"
                                 "<Player><PlayerID>1001</PlayerID><ScorerSkill>9</ScorerSkill><Age>26</Age></Player>"
                                 "</PlayerList></Team></HattrickData>";
    carpeta.Escribir(QStringLiteral("data/Xml/players.xml"), jugadores);
    for (int descarga = 0; descarga < 2; ++descarga) {
        TFEntrenamiento f;
        f.SubidasEntrenoJugadores();
        f.EdadJugadoresEntrenamiento();
        f.GuardarDatos();
    }
    TIxoStringGrid seguidos = Tabla(QStringLiteral("data/Training.dat"), 18);
    const QList<QStringList> ann = Filas(seguidos, QStringLiteral("1001"), 17);
    ASSERT_EQ(ann.size(), 1);
    EXPECT_EQ(ann[0][8], QStringLiteral("9"));
    EXPECT_EQ(ann[0][5], QStringLiteral("26"));
    EXPECT_EQ(Filas(Tabla(QStringLiteral("data/TrainingWeek.dat"), 6), QStringLiteral("1001")).value(0).value(5),
              QStringLiteral("YES"));
    // A jump of two levels is one row, with the age before the refresh.
    EXPECT_EQ(Filas(Tabla(QStringLiteral("data/TrainingLevelUp.dat"), 8), QStringLiteral("1001")),
              (QList<QStringList>{{QStringLiteral("1001"), QStringLiteral("4"), semana, QStringLiteral("7"),
                                   QStringLiteral("->"), QStringLiteral("9"), QString(), QStringLiteral("25")}}));
}

// A level-up's download whose save of one table fails, followed by the same
// download: the tables end as one clean download leaves them (the level
// raised, the week marked YES, one level-up row). The failed file is
// unwritable (a folder in its place) from the moment the form has read it.
TEST_F(EntrenamientoTest, ALevelUpWhoseTableCouldNotBeSavedIsFoundAgainOnce)
{
    EscribirAlineacion(QStringLiteral("5001"), Alineacion(fecha, {{QStringLiteral("1001"), QStringLiteral("111")}}));
    {
        TFEntrenamiento f;
        f.EntrenamientoSemana(QStringLiteral("5001"));
    }
    carpeta.Escribir(QStringLiteral("data/Xml/players.xml"),
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Team><PlayerList>"
                     "<Player><PlayerID>1001</PlayerID><ScorerSkill>8</ScorerSkill><Age>26</Age></Player>"
                     "</PlayerList></Team></HattrickData>");
    const QStringList tablas{QStringLiteral("data/Training.dat"), QStringLiteral("data/TrainingWeek.dat"),
                             QStringLiteral("data/TrainingLevelUp.dat"), QStringLiteral("data/TrainingCoach.dat")};
    // The tables, the notes that know which of them held rows, and the
    // settings.
    const QString kAjustes = QStringLiteral("Dornavel.ini");
    const auto archivos = [&] {
        QMap<QString, QByteArray> contenido;
        for (const QString& tabla : tablas)
            contenido[tabla] = Leer(carpeta.Archivo(tabla));
        contenido[QString(Ruta::NotasSemanas)] = Leer(carpeta.Archivo(QString(Ruta::NotasSemanas)));
        contenido[kAjustes] = IniPrograma->Texto().toUtf8();
        return contenido;
    };
    const auto poner = [&](const QMap<QString, QByteArray>& contenido) {
        for (auto it = contenido.cbegin(); it != contenido.cend(); ++it) {
            if (it.key() == kAjustes) {
                IniPrograma->SetTexto(QString::fromUtf8(it.value()));
                continue;
            }
            QDir(carpeta.Archivo(it.key())).removeRecursively();
            carpeta.Escribir(it.key(), it.value());
        }
    };
    // The players step's use of the tab, a failed save told as it tells it.
    const auto descargar = [&](const QString& fallida) {
        TFEntrenamiento f;
        if (!fallida.isEmpty()) {
            QFile::remove(carpeta.Archivo(fallida));
            QDir().mkpath(carpeta.Archivo(fallida));
        }
        try {
            f.SubidasEntrenoJugadores();
            f.EdadJugadoresEntrenamiento();
            f.GuardarDatos();
        } catch (const EInOutError&) {
        }
    };
    const QMap<QString, QByteArray> antes = archivos();
    descargar(QString());
    const QMap<QString, QByteArray> limpia = archivos();
    ASSERT_EQ(Filas(Tabla(QStringLiteral("data/TrainingLevelUp.dat"), 8), QStringLiteral("1001")).size(), 1);
    ASSERT_EQ(Filas(Tabla(QStringLiteral("data/TrainingWeek.dat"), 6), QStringLiteral("1001")).value(0).value(5),
              QStringLiteral("YES"));

    for (const QString& fallida : tablas) {
        SCOPED_TRACE(fallida.toStdString());
        poner(antes);
        descargar(fallida);
        // What the failed save left: that table's previous file.
        QMap<QString, QByteArray> dejado = archivos();
        dejado[fallida] = antes.value(fallida);
        poner(dejado);
        descargar(QString());
        const QMap<QString, QByteArray> despues = archivos();
        for (const QString& tabla : tablas)
            EXPECT_EQ(despues.value(tabla), limpia.value(tabla)) << tabla.toStdString();
    }
}

TEST_F(EntrenamientoTest, StoredTextsFollowTheLanguageTheyWereSavedIn)
{
    EscribirAlineacion(QStringLiteral("5001"), Alineacion(fecha, {{QStringLiteral("1001"), QStringLiteral("111")}}));
    {
        TFEntrenamiento f;
        f.EntrenamientoSemana(QStringLiteral("5001"));
    }
    TIxoStringGrid coach = Tabla(QStringLiteral("data/TrainingCoach.dat"), 6);
    ASSERT_EQ(coach.Cells(1, 1), QStringLiteral("Scoring"));

    // The user switches to Spanish; the tab is opened only two runs later,
    // when the previous language of the run is Spanish too.
    IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QStringLiteral("Español"));
    IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("LanguageOld"), QStringLiteral("Español"));
    IniPrograma->UpdateFile();
    carpeta.Reabrir();
    Ajustes().Temporada = semana.left(semana.indexOf(QLatin1Char('-')));
    Ajustes().Semana = semana.mid(semana.indexOf(QLatin1Char('-')) + 1);
    {
        TFEntrenamiento f;
    }
    const QString espanol = IniIdioma->ReadString(QStringLiteral("General"), QStringLiteral("TrainingType4"), QString());
    ASSERT_FALSE(espanol.isEmpty());
    coach = Tabla(QStringLiteral("data/TrainingCoach.dat"), 6);
    EXPECT_EQ(coach.Cells(1, 1), espanol);
    EXPECT_EQ(Filas(Tabla(QStringLiteral("data/TrainingWeek.dat"), 6), QStringLiteral("1001")).value(0).value(5),
              IniIdioma->ReadString(QStringLiteral("General"), QStringLiteral("NO"), QString()));
    EXPECT_EQ(IniPrograma->ReadString(QStringLiteral("IdiomaTablas"), QStringLiteral("data/TrainingCoach.dat"), QString()),
              QStringLiteral("Espanol.lng"));
}

TEST_F(EntrenamientoTest, TheCoachLevelReadsAlikeFromTodaysAndOlderDocuments)
{
    // Carl Coach (2000) is solid: TrainerSkill 7 in an older players
    // document, TrainerSkillLevel 4 in today's. Either way the tab shows
    // "solid", the weekly coach table stores "solid", and a forecast counts
    // a solid coach.
    Ajustes().DecrementAge = QStringLiteral("0");
    Ajustes().DecrementCoach = QStringLiteral("10");
    Ajustes().DecrementAssistants = QStringLiteral("0");
    Ajustes().DecrementTraining = QStringLiteral("0");
    const struct {
        const char* caso;
        const char* nivel;
    } casos[] = {
        {"older", "<TrainerSkill>7</TrainerSkill>"},
        {"today", "<TrainerSkillLevel>4</TrainerSkillLevel>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        carpeta.Escribir(QStringLiteral("data/Xml/players.xml"),
                         QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Team><PlayerList>"
                                    "<Player><PlayerID>2000</PlayerID><TrainerData><TrainerType>2</TrainerType>")
                             + c.nivel + "</TrainerData></Player></PlayerList></Team></HattrickData>");
        TFEntrenamiento f;
        EXPECT_EQ(f.EditNivel->text(), QStringLiteral("solid"));
        EXPECT_EQ(f.EditMentalidad->text(), QStringLiteral("Balanced"));
        EXPECT_EQ(Tabla(QStringLiteral("data/TrainingCoach.dat"), 6).Cells(3, 1), QStringLiteral("solid"));
        // One base week, a 17-year-old at level 7, no assistants, full
        // intensity, 10 % stamina: a solid coach adds nothing, so 1 week
        // x 100 / 90 = 1.1. An unknown coach would add 10 % x 6 = 0.6 (1.8).
        EXPECT_EQ(SemanasEntrenamiento(QStringLiteral("1.0"), QStringLiteral("7"), QStringLiteral("17"),
                                       Ajustes().DecrementAge, f.EditNivel->text(), Ajustes().DecrementCoach,
                                       f.EditEAuxiliares->text(), Ajustes().DecrementAssistants,
                                       f.EditPorcentajeEntreno->text(), f.EditPorcentajeCondicion->text(),
                                       Ajustes().DecrementTraining),
                  QStringLiteral("1.1"));
    }
}


// The tracked players' level column shows the player's own level of the
// trained skill, and the percentage column his progress towards his next
// level: their headings say so in either language, and are not the coach
// table's "coach level" and "intensity" headings.
TEST_F(EntrenamientoTest, TheTrackedPlayersLevelAndProgressColumnsAreHeadedAsWhatTheyHold)
{
    const struct {
        const char* idioma;
        const char* jugador;
        const char* entrenador;
        const char* progreso;
        const char* intensidad;
    } casos[] = {
        {"English", "Skill level", "Coach level", "Progress %", "Intensity %"},
        {"Español", "Nivel de la habilidad", "Nivel del entrenador", "Progreso %", "Intensidad %"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("Language"), QString::fromUtf8(c.idioma));
        IniPrograma->WriteString(QStringLiteral("Opciones"), QStringLiteral("LanguageOld"), QString::fromUtf8(c.idioma));
        IniPrograma->UpdateFile();
        carpeta.Reabrir();
        TFEntrenamiento f;
        EXPECT_EQ(f.IxoStringGridEntrenamiento2->Grid().Cells(ColEntrenamiento::Nivel, 0), QString::fromUtf8(c.jugador));
        EXPECT_EQ(f.IxoStringGridEntrenador->Grid().Cells(3, 0), QString::fromUtf8(c.entrenador));
        EXPECT_EQ(f.IxoStringGridEntrenamiento2->Grid().Cells(ColEntrenamiento::Porcentaje, 0),
                  QString::fromUtf8(c.progreso));
        EXPECT_EQ(f.IxoStringGridEntrenador->Grid().Cells(2, 0), QString::fromUtf8(c.intensidad));
    }
}
TEST_F(EntrenamientoTest, ADamagedTableIsReportedAndNeverOverwritten)
{
    const QByteArray danado = "not a table\r\n";
    carpeta.Escribir(QStringLiteral("data/TrainingWeek.dat"), danado);
    EscribirAlineacion(QStringLiteral("5001"), Alineacion(fecha, {{QStringLiteral("1001"), QStringLiteral("111")}}));
    TFTablas::ReiniciarFallosTablas();
    {
        // The tab names it in its lasting notice, and no box opens.
        TFEntrenamiento f;
        EXPECT_FALSE(f.AvisoTablas->isHidden());
        EXPECT_TRUE(f.AvisoTablas->text().contains(QStringLiteral("data/TrainingWeek.dat")))
            << f.AvisoTablas->text().toStdString();
        EXPECT_FALSE(f.AvisoTablas->text().contains(QStringLiteral("data/Training.dat")));
        f.EntrenamientoSemana(QStringLiteral("5001"));
    }
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/TrainingWeek.dat"))), danado);
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('|')).toStdString();
    // The never-shown form of a download tells it once in the errors box,
    // though the tab told it before.
    QStringList errores;
    TFTablas::DesviarFallosTablas([&errores](const QString& linea) { errores << linea; });
    {
        TFEntrenamiento f;
        f.EntrenamientoSemana(QStringLiteral("5001"));
    }
    TFTablas::DesviarFallosTablas({});
    // Told already: a later form says nothing more.
    {
        TFEntrenamiento f;
        f.EntrenamientoSemana(QStringLiteral("5001"));
    }
    EXPECT_EQ(Leer(carpeta.Archivo(QStringLiteral("data/TrainingWeek.dat"))), danado);
    EXPECT_EQ(errores.filter(QStringLiteral("data/TrainingWeek.dat")).size(), 1) << errores.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

// While weeks wait (84-05, whose work was begun and cut short, and 84-06),
// the tab fills in no week past the last one done (84-04): a waiting week's
// rows are written by its own completion, in the order its download writes
// them. The player's weekly list shows each waiting week as waiting, its
// minutes as stored so far (none for 84-06), and refuses to correct it. Once
// no week waits, the weeks up to the current one are filled in again.
TEST_F(EntrenamientoTest, AWaitingWeekIsShownAsWaitingAndNotWritten)
{
    TIxoStringGrid seguidos(ColEntrenamiento::Columnas, 3, 0, 1);
    seguidos.Encryption = false;
    const std::pair<int, const char*> ann[] = {{0, "4"},  {1, "Scoring"}, {2, "Ann Forward"}, {3, "5"}, {5, "25"},
                                               {8, "7"},  {9, "84-03"},   {11, "0"},          {14, "7"}, {17, "1001"}};
    for (const auto& [col, texto] : ann)
        seguidos.SetCells(col, 1, QString::fromUtf8(texto));
    seguidos.Filename = carpeta.Archivo(QStringLiteral("data/Training.dat"));
    seguidos.SaveToFile();
    TIxoStringGrid semanas(ColSemanal::Columnas, 5, 0, 1);
    semanas.Encryption = false;
    const char* filas[][6] = {{"1001", "4", "84-03", "60", "", "NO"},
                              {"1001", "4", "84-04", "90", " 0", "NO"},
                              {"1001", "4", "84-05", "30", "", "NO"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < ColSemanal::Columnas; ++c)
            semanas.SetCells(c, r + 1, QString::fromUtf8(filas[r][c]));
    semanas.Filename = carpeta.Archivo(QStringLiteral("data/TrainingWeek.dat"));
    semanas.SaveToFile();
    const QByteArray antes = Leer(semanas.Filename);
    Ajustes().Temporada = QStringLiteral("84");
    Ajustes().Semana = QStringLiteral("06");
    Ajustes().FijarEsperando({{QStringLiteral("84-05"), QStringLiteral("84-06")}, QStringLiteral("84-04"), {}});
    {
        TFEntrenamiento f;
        EXPECT_EQ(Leer(semanas.Filename), antes) << "no row of a waiting week";
        const TIxoStringGrid& lista = f.IxoStringGridEntrenamientoSemanal2->Grid();
        QList<QStringList> vistas;
        for (int r = 1; r < lista.RowCount() - 1; ++r) {
            QStringList fila;
            for (int c = 0; c < lista.ColCount(); ++c)
                fila << lista.Cells(c, r);
            vistas << fila;
        }
        EXPECT_EQ(vistas, (QList<QStringList>{{"1001", "Scoring", "84-06", "", "", "waiting"},
                                              {"1001", "Scoring", "84-05", "30", "", "waiting"},
                                              {"1001", "Scoring", "84-04", "90", " 0", "NO"},
                                              {"1001", "Scoring", "84-03", "60", "", "NO"}}));
        // A waiting week's minutes are not corrected; a week done's are.
        f.IxoStringGridEntrenamientoSemanal2->Grid().SetCurrentCell(ColSemanal::Completos, 2);
        f.IxoStringGridEntrenamientoSemanal2Click();
        EXPECT_FALSE(f.EditPrincipal->isEnabled());
        f.IxoStringGridEntrenamientoSemanal2->Grid().SetCurrentCell(ColSemanal::Completos, 3);
        f.IxoStringGridEntrenamientoSemanal2Click();
        EXPECT_TRUE(f.EditPrincipal->isEnabled());
    }
    EXPECT_EQ(Leer(semanas.Filename), antes);
    // The weeks done, the tab fills in the current week again.
    Ajustes().FijarEsperando(TSemanasPendientes());
    {
        TFEntrenamiento f;
    }
    EXPECT_EQ(Filas(Tabla(QStringLiteral("data/TrainingWeek.dat"), 6), QStringLiteral("1001")).value(3),
              (QStringList{"1001", "4", "84-06", " 0", " 0", "NO"}));
}

TEST(TextosExperiencia, RightAlignedNumbers)
{
    FijarSeparadorDecimal(QLatin1Char('.'));
    EXPECT_EQ(TextosExperiencia::Cuenta(3).trimmed(), QStringLiteral("3"));
    EXPECT_EQ(TextosExperiencia::Puntos(5.2, 6).trimmed(), QStringLiteral("5.2"));
    // Points are not grouped: the grouping blank before the decimals is
    // taken out again.
    EXPECT_EQ(TextosExperiencia::Puntos(1234.5, 0).trimmed(), QStringLiteral("1234.5"));
    EXPECT_EQ(TextosExperiencia::Porcentaje(18.57).trimmed(), QStringLiteral("19 %"));
    FijarSeparadorDecimal(QChar());
}

TEST_F(EntrenamientoTest, ExperiencePointsSinceTheLastIncrease)
{
    // Players table: one player at passable experience.
    TIxoStringGrid jugadores(51, 3, 0, 1);
    jugadores.Encryption = false;
    jugadores.SetCells(1, 1, QStringLiteral("Ann Forward"));
    jugadores.SetCells(17, 1, QStringLiteral(" 6"));
    jugadores.SetCells(46, 1, QStringLiteral("1001"));
    TFTablas::SalvarTabla(jugadores, carpeta.Archivo(QStringLiteral("data/Players.dat")));
    // Her two last increases, newest first.
    const QString ultima = semana;
    const QString anterior = SemanaMenosX(semana, 5);
    TIxoStringGrid cambios(5, 4, 0, 1);
    cambios.Encryption = false;
    cambios.SetCells(0, 1, ultima);
    cambios.SetCells(1, 1, QStringLiteral("Ann Forward"));
    cambios.SetCells(4, 1, QStringLiteral("passable"));
    cambios.SetCells(0, 2, anterior);
    cambios.SetCells(1, 2, QStringLiteral("Ann Forward"));
    cambios.SetCells(4, 2, QStringLiteral("inadequate"));
    TFTablas::SalvarTabla(cambios, carpeta.Archivo(QStringLiteral("data/ChangesExperience.dat")));
    // Output rows, oldest added first: dates by days from the match date.
    const QDate dia = QDate::fromString(fecha, Qt::ISODate);
    const std::pair<int, const char*> partidos[] = {
        {-35, "1"}, {-28, "3"}, {-14, "1"}, {0, "1"}, // between the increases, and the last increase's week
        {7, "1"}, {8, "1"}, {14, "1"}, {15, "3"}, {16, "4"}, {17, "5"}}; // since the last increase
    TIxoStringGrid salida(18, int(std::size(partidos)) + 1, 0, 0);
    salida.Encryption = false;
    int fila = 0;
    for (const auto& [dias, tipo] : partidos) {
        salida.SetCells(0, fila, QStringLiteral("1001"));
        salida.SetCells(2, fila, dia.addDays(dias).toString(Qt::ISODate));
        salida.SetCells(3, fila, QString::fromLatin1(tipo));
        ++fila;
    }
    TFTablas::SalvarTabla(salida, carpeta.Archivo(QStringLiteral("data/Output.dat")));

    TFExperiencia f;
    const TIxoStringGrid& g = f.IxoStringGridExperiencia->Grid();
    ASSERT_EQ(g.Cells(1, 1), QStringLiteral("Ann Forward"));
    EXPECT_EQ(g.Cells(7, 1), ultima);
    EXPECT_EQ(BorrarEspacios(g.Cells(10, 1)), QStringLiteral("3")); // league
    EXPECT_EQ(BorrarEspacios(g.Cells(12, 1)), QStringLiteral("1")); // cup
    EXPECT_EQ(BorrarEspacios(g.Cells(8, 1)), QStringLiteral("2"));  // friendlies
    // Defaults: league 1.0, cup 2.0, friendly 0.1: 5.2 points, 19 % of 28.
    EXPECT_EQ(BorrarEspacios(g.Cells(13, 1)), QStringLiteral("5.2"));
    EXPECT_EQ(BorrarEspacios(g.Cells(14, 1)), QStringLiteral("19%"));
    // The last increase took the matches from the week of the increase
    // before up to the week before it: league, cup, league; the match of
    // the last increase's own week counts for neither.
    EXPECT_EQ(BorrarEspacios(g.Cells(15, 1)), QStringLiteral("4.0"));
    EXPECT_EQ(g.Cells(0, 0), QString());
    EXPECT_FALSE(g.Cells(1, 0).isEmpty());
}

} // namespace

namespace {

TEST_F(EntrenamientoTest, ResultsOfPlayersWhoLeftGroupedByLevels)
{
    // Two scorers trained from level 5 and sold at 7, one sold at a loss
    // from 6 to 6; one still in the squad.
    TIxoStringGrid t(18, 6, 0, 1);
    t.Encryption = false;
    const auto fila = [&](int r, const char* id, const char* inicial, const char* final_, const char* compra,
                          const char* venta, const char* beneficio) {
        t.SetCells(0, r, QStringLiteral("4"));
        t.SetCells(1, r, QStringLiteral("Scoring"));
        t.SetCells(17, r, QString::fromLatin1(id));
        t.SetCells(14, r, QString::fromLatin1(inicial));
        t.SetCells(8, r, QString::fromLatin1(inicial));
        if (*venta) {
            t.SetCells(10, r, QStringLiteral("80-01"));
            t.SetCells(11, r, QString::fromLatin1(compra));
            t.SetCells(12, r, QString::fromLatin1(venta));
            t.SetCells(13, r, QString::fromLatin1(beneficio));
            t.SetCells(15, r, QString::fromLatin1(final_));
        }
    };
    fila(1, "1", "5", "7", "500 000", "1 500 000", "1 000 000");
    fila(2, "2", "5", "7", "1 000 000", "3 000 000", "2 000 000");
    fila(3, "3", "6", "6", "2 000 000", "1 500 000", "-500 000");
    fila(4, "4", "6", "", "", "", "");
    carpeta.Escribir(QStringLiteral("data/Training.dat"), t.ContenidoArchivo());
    TFEntrenamiento f;
    ASSERT_EQ(f.ComboBoxEntrenamiento->currentText(), QStringLiteral("Scoring"));
    const TIxoStringGrid& beneficios = f.IxoStringGridBeneficios->Grid();
    ASSERT_EQ(beneficios.RowCount(), 4); // header, two groups, blank row
    EXPECT_EQ(beneficios.Cells(0, 1), QStringLiteral("0507"));
    EXPECT_EQ(beneficios.Cells(1, 1), QStringLiteral("inadequate"));
    EXPECT_EQ(beneficios.Cells(3, 1), QStringLiteral("solid"));
    EXPECT_EQ(beneficios.Cells(4, 1), QStringLiteral("2"));
    EXPECT_EQ(BorrarEspacios(beneficios.Cells(6, 1)), QStringLiteral("1500000"));
    EXPECT_EQ(beneficios.Cells(7, 1), QStringLiteral("2"));
    EXPECT_EQ(BorrarEspacios(beneficios.Cells(8, 1)), QStringLiteral("750000"));
    // Kept at his level: no average per level; a loss keeps its sign.
    EXPECT_EQ(beneficios.Cells(0, 2), QStringLiteral("0606"));
    EXPECT_EQ(BorrarEspacios(beneficios.Cells(6, 2)), QStringLiteral("-500000"));
    EXPECT_EQ(beneficios.Cells(8, 2), QString());
    EXPECT_EQ(f.LabelTotalBeneficios->text(), QStringLiteral("2 500 000"));
    EXPECT_EQ(f.LabelTotalCompras->text(), QStringLiteral("3 500 000"));
    EXPECT_EQ(f.LabelTotalVentas->text(), QStringLiteral("6 000 000"));
    const TIxoStringGrid& ventas = f.IxoStringGridVentas->Grid();
    EXPECT_EQ(ventas.Cells(0, 1), QStringLiteral("06"));
    EXPECT_EQ(ventas.Cells(0, 2), QStringLiteral("07"));
    EXPECT_EQ(BorrarEspacios(ventas.Cells(4, 2)), QStringLiteral("2250000"));
    // The player still in the squad is listed on the current page only.
    EXPECT_EQ(f.IxoStringGridEntrenamiento2->Grid().Cells(ColEntrenamiento::PlayerID, 1), QStringLiteral("4"));
}

} // namespace

namespace {

TEST_F(EntrenamientoTest, StaminaPageFromTheCoachTableAndTheSnapshots)
{
    // Two coach weeks, the newer without a snapshot.
    const QString anterior = SemanaAnterior(semana);
    TIxoStringGrid entrenador(6, 4, 0, 1);
    entrenador.Encryption = false;
    const auto fila = [&](int r, const QString& s, const char* intensidad, const char* porcentaje) {
        entrenador.SetCells(0, r, s);
        entrenador.SetCells(1, r, QStringLiteral("Stamina"));
        entrenador.SetCells(2, r, QString::fromLatin1(intensidad));
        entrenador.SetCells(3, r, QStringLiteral("x"));
        entrenador.SetCells(5, r, QString::fromLatin1(porcentaje));
    };
    fila(1, semana, "100", "20");
    fila(2, anterior, "50", "10");
    carpeta.Escribir(QStringLiteral("data/TrainingCoach.dat"), entrenador.ContenidoArchivo());
    const QDate dia = QDate::fromString(fecha, Qt::ISODate).addDays(-7);
    carpeta.Escribir(QStringLiteral("data/Xml/Players/players_") + dia.toString(QStringLiteral("yyyyMMdd"))
                         + QStringLiteral("1200.xml"),
                     "<HattrickData><Team><PlayerList><Player><StaminaSkill>6</StaminaSkill><Age>22</Age></Player>"
                     "<Player><StaminaSkill>8</StaminaSkill><Age>30</Age></Player></PlayerList></Team></HattrickData>");
    FEquipo->TabSheetCondicionShow();
    const TIxoStringGrid& g = FEquipo->IxoStringGridEntrenoCondicion->Grid();
    // Newest first; the coach decrement of a new installation is 10 and an
    // unknown coach level counts as position 0: f = 0.4.
    EXPECT_EQ(g.Cells(0, 1), semana);
    EXPECT_EQ(g.Cells(4, 1), QStringLiteral("8"));
    EXPECT_EQ(g.Cells(0, 2), anterior);
    EXPECT_EQ(g.Cells(4, 2), QStringLiteral("2"));
    EXPECT_FALSE(g.Cells(4, 0).isEmpty());
    // The chart runs oldest first: the older week has its averages, the
    // newer one none (drawn as 0).
    const TIxoStringGrid& evolucion = FEquipo->IxoStringGridCondicionEvolucion;
    EXPECT_EQ(evolucion.Cells(0, 0), anterior);
    EXPECT_EQ(evolucion.Cells(2, 0), QStringLiteral("7.00"));
    EXPECT_EQ(evolucion.Cells(3, 0), QString());
    EXPECT_EQ(evolucion.Cells(4, 0), QStringLiteral("6.00"));
    EXPECT_EQ(evolucion.Cells(5, 0), QStringLiteral("8.00"));
    EXPECT_EQ(evolucion.Cells(2, 1), QString());
    EXPECT_EQ(FEquipo->SeriesCondicion[0]->count(), 2);
}

} // namespace
