// The analyses over many stored matches, headless, on a heavy archive: the
// club keeps 1,500 own matches of 40 events each (details of the current
// generation, both line-ups), listed in MyMatches.dat. Each page is measured
// twice: on its first run (nothing of the archive parsed yet) and on a
// rerun (the stored matches already parsed).

#include "foundation/IxoStringGrid.h"
#include "foundation/PartidosGuardados.h"
#include "foundation/UGlobal.h"
#include "platform/SafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#ifdef DORNAVEL_ANALISIS_FORMULARIOS
#include "gui/GridView.h"
#include "matches/UPartidos.h"
#include "platform/Messages.h"
#include "shell/UOptions.h"
#include "foundation/UTablas.h"
#include "squad/UEquipo.h"

#include <QApplication>
#include <QLabel>
#endif

namespace {

constexpr int kPartidos = 1500;
constexpr int kEventos = 40;
// The same id stands in the ini, the folder names, the match list and the documents, so a change
// here must also reach the ini text.
const QString kClub = QStringLiteral("900101");

void Escribir(const QString& ruta, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(ruta).path());
    GuardarArchivoSeguro(ruta, contenido);
}

// The macro must expand to a string literal, since it is joined to the "/" at compile time.
QByteArray Fuente(const QString& relativo)
{
    return LeerArchivo(QStringLiteral(DORNAVEL_SOURCE_DIR "/") + relativo);
}

// The archive, written once for the whole run.
struct Archivo {
    // As a member it outlives the destructor body, which closes the configuration before the
    // folder is removed.
    QTemporaryDir dir;
    QString Ruta(const QString& relativo) const { return dir.path() + QLatin1Char('/') + relativo; }

    // Each match lies three days before the previous one: match 0 is 2026-12-05, match 1 is
    // 2026-12-02 and match 1499 is 2014-08-13. No two matches share a date.
    static QString Fecha(int k)
    {
        // Newest first: match k is k weeks and a few days before the newest.
        const QDate dia = QDate(2026, 12, 5).addDays(-3 * k);
        return dia.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 15:00:00");
    }
    static QString Tipo(int k)
    {
        // Of every twelve matches seven are type 1, and types 4, 3, 5, 7 and 8 have one each. Over
        // 1,500 matches that makes 875 and five times 125. The check in BM_ResumenEventos relies
        // on this share of one in twelve.
        static const char* const kTipos[] = {"1", "1", "1", "4", "1", "3", "1", "5", "1", "7", "1", "8"};
        return QLatin1String(kTipos[k % 12]);
    }

    // Everything in the document follows from k, so each run writes the same archive. The club and
    // the rival swap the home and away sides according to enCasa.
    static QByteArray Detalles(int k, const QString& rival, bool enCasa)
    {
        const QString local = enCasa ? kClub : rival;
        const QString visitante = enCasa ? rival : kClub;
        // The match list works out its result text with the same two formulas, so change both
        // together. Match 7 gives 3 and 2, listed as "3 - 2".
        const int golesLocal = k % 4;
        const int golesVisitante = (k / 3) % 3;
        // Writes one side of the match; the prefix, Home or Away, forms the element names. The
        // offsets on base depend only on k, so the club, with base 40, is ten above the rival,
        // with base 30, in each rating. For match 4 the tactic is 1 with skill 10, and the club's
        // midfield is 44; tactic 0 always has skill 0.
        auto lado = [&](const char* prefijo, const QString& id, const QString& nombre, int goles, int base) {
            return QStringLiteral("<%1Team><%1TeamID>%2</%1TeamID><%1TeamName>%3</%1TeamName>"
                                  "<Formation>4-4-2</Formation><%1Goals>%4</%1Goals><TacticType>%5</TacticType>"
                                  "<TacticSkill>%6</TacticSkill><RatingMidfield>%7</RatingMidfield>"
                                  "<RatingRightDef>%8</RatingRightDef><RatingMidDef>%9</RatingMidDef>")
                       .arg(QLatin1String(prefijo), id, nombre)
                       .arg(goles)
                       .arg(k % 3)
                       .arg(k % 3 == 0 ? 0 : 6 + k % 5)
                       .arg(base + k % 20)
                       .arg(base + 10 + k % 15)
                       .arg(base + 15 + k % 10)
                   + QStringLiteral("<RatingLeftDef>%1</RatingLeftDef><RatingRightAtt>%2</RatingRightAtt>"
                                    "<RatingMidAtt>%3</RatingMidAtt><RatingLeftAtt>%4</RatingLeftAtt>"
                                    "<TeamAttitude>%5</TeamAttitude></%6Team>")
                         .arg(base + 12 + k % 9)
                         .arg(base + 5 + k % 11)
                         .arg(base + 8 + k % 13)
                         .arg(base + 6 + k % 7)
                         .arg(k % 7 == 0 ? 1 : 0)
                         .arg(QLatin1String(prefijo));
        };
        // Chances of both sides by kind and route, cards, injuries and the
        // information events around them.
        static const int kTiposEvento[] = {201, 202, 203, 101, 204, 205, 207, 215, 218, 235, 238, 241, 141, 285,
                                           287, 510, 512, 514, 90,  91,  30,  31,  40,  41,  45,  46,  47,  48,
                                           58,  59,  60,  61,  62,  70,  71,  72,  80,  81};
        // Both teams' opening events take indexes 0 and 1, so the loop below starts at 2 and the
        // match ends up with exactly kEventos events.
        QString eventos = QStringLiteral("<Event Index=\"0\"><Minute>0</Minute><SubjectPlayerID>0</SubjectPlayerID>"
                                         "<SubjectTeamID>%1</SubjectTeamID><ObjectPlayerID>0</ObjectPlayerID>"
                                         "<EventTypeID>20</EventTypeID><EventVariation>1</EventVariation>"
                                         "<EventText>Home started in 4-4-2.</EventText></Event>"
                                         "<Event Index=\"1\"><Minute>0</Minute><SubjectPlayerID>0</SubjectPlayerID>"
                                         "<SubjectTeamID>%2</SubjectTeamID><ObjectPlayerID>0</ObjectPlayerID>"
                                         "<EventTypeID>20</EventTypeID><EventVariation>1</EventVariation>"
                                         "<EventText>Away started in 3-5-2.</EventText></Event>")
                              .arg(local, visitante);
        for (int e = 2; e < kEventos; ++e) {
            // The table has 38 kinds and the loop makes 38 events, so each match contains every
            // kind once, in an order rotated by k. Changing the length of the table or kEventos
            // breaks this balance.
            const int tipo = kTiposEvento[(e + k) % std::size(kTiposEvento)];
            // The table's length is even, so the parity of e + k equals that of the table
            // position: kinds at even positions always belong to the club and those at odd
            // positions to the rival.
            const bool propio = (e + k) % 2 == 0;
            const QString equipo = propio ? kClub : rival;
            // Club players come from the same 22 ids that its line-ups use, 950000 to 950021.
            const QString jugador = propio ? QString::number(950000 + (e + k) % 22) : QString::number(960000 + e);
            // A marker used twice is filled in both places by one arg call, as %2 is for the
            // minute. Match 1, event 3 gives minute 6, type 204 for the club, player 950004 and
            // object player 950008.
            eventos += QStringLiteral("<Event Index=\"%1\"><Minute>%2</Minute><SubjectPlayerID>%3</SubjectPlayerID>"
                                      "<SubjectTeamID>%4</SubjectTeamID><ObjectPlayerID>%5</ObjectPlayerID>"
                                      "<MatchPart>1</MatchPart><EventTypeID>%6</EventTypeID>"
                                      "<EventVariation>%7</EventVariation><EventText>A player of the team "
                                      "did something worth telling in minute %2 of this match.</EventText></Event>")
                           .arg(e)
                           .arg(2 * e)
                           .arg(jugador, equipo, QString::number(950000 + (e + 5) % 22))
                           .arg(tipo)
                           .arg(e % 3);
        }
        return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><FileName>matchdetails.xml"
                               "</FileName><Version>3.1</Version><Match><MatchID>%1</MatchID><MatchType>%2</MatchType>"
                               "<MatchDate>%3</MatchDate>")
                    .arg(QString::number(700000000 + k), Tipo(k), Fecha(k))
                + lado("Home", local, enCasa ? QStringLiteral("Dornavel Demo FC") : QStringLiteral("Rival %1").arg(rival),
                       golesLocal, enCasa ? 40 : 30)
                + lado("Away", visitante, enCasa ? QStringLiteral("Rival %1").arg(rival) : QStringLiteral("Dornavel Demo FC"),
                       golesVisitante, enCasa ? 30 : 40)
                + QStringLiteral("<Arena><WeatherID>2</WeatherID></Arena><EventList>") + eventos
                + QStringLiteral("</EventList></Match></HattrickData>"))
            .toUtf8();
    }

    // Writes eleven starters with roles 100 to 110 and three more entries with roles 125 to 127,
    // whose stars are 0. Starters get 2.5 to 4.5 stars in steps of a half.
    static QByteArray Alineacion(int k, const QString& equipo, int primerJugador)
    {
        QString jugadores;
        for (int j = 0; j < 14; ++j) {
            // A window of 14 moves round a squad of 22, so nobody is repeated within a match and
            // the team changes from one match to the next. Match 10 uses offsets 10 to 21 and then
            // 0 and 1.
            const int id = primerJugador + (j + k) % 22;
            jugadores += QStringLiteral("<Player><PlayerID>%1</PlayerID><RoleID>%2</RoleID><FirstName>Player</FirstName>"
                                        "<LastName>Number %1</LastName><Behaviour>%3</Behaviour>"
                                        "<RatingStars>%4</RatingStars><RatingStarsEndOfMatch>3</RatingStarsEndOfMatch>"
                                        "</Player>")
                             .arg(id)
                             .arg(j < 11 ? 100 + j : 114 + j)
                             .arg(j % 3 == 0 ? 1 : 0)
                             .arg(j < 11 ? QString::number(2.5 + (j + k) % 5 * 0.5) : QStringLiteral("0"));
        }
        return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><FileName>matchlineup.xml"
                               "</FileName><Version>2.1</Version><FetchedDate>%1</FetchedDate><MatchID>%2</MatchID>"
                               "<MatchType>%3</MatchType><MatchDate>%1</MatchDate><Team><TeamID>%4</TeamID>"
                               "<Lineup>")
                    .arg(Fecha(k), QString::number(700000000 + k), Tipo(k), equipo)
                + jugadores + QStringLiteral("</Lineup></Team></HattrickData>"))
            .toUtf8();
    }

    // Builds the folder in the order its parts are needed: the data tables, the language and the
    // ini, then the documents and the match list. The configuration is opened at the end, when
    // everything is on disk.
    Archivo()
    {
        const QDir pristinos(QStringLiteral(DORNAVEL_SOURCE_DIR "/data"));
        // Takes only the .dat files directly in the data folder. The match list is written later,
        // so it replaces any copy of the same name.
        for (const QString& nombre : pristinos.entryList({QStringLiteral("*.dat")}, QDir::Files))
            Escribir(Ruta(QStringLiteral("data/") + nombre), LeerArchivo(pristinos.filePath(nombre)));
        Escribir(Ruta(QStringLiteral("language/English.lng")), Fuente(QStringLiteral("dist/language/English.lng")));
        Escribir(Ruta(QStringLiteral("Dornavel.ini")),
                 "[Opciones]\r\nTeamID=900101\r\nTeam=Dornavel Demo FC\r\nLanguage=English\r\nCountry=Spain\r\n");
        // One heading row, 1,500 matches in rows 1 to 1500 and a blank last row.
        TIxoStringGrid lista(10, kPartidos + 2, 0, 1);
        lista.Encryption = false;
        // Details are named by match id alone, line-ups by match id and team id. That gives three
        // documents per match, the count that BM_LeerArchivoCompleto checks.
        const QString base = Ruta(QStringLiteral("data/Xml/") + kClub + QStringLiteral("/Matches/"));
        for (int k = 0; k < kPartidos; ++k) {
            const QString partido = QString::number(700000000 + k);
            // Forty rivals take turns. Both 40 and the home rule are even, so a given rival is
            // always met on the same side: 910000 at the club's ground, 910001 away.
            const QString rival = QString::number(910000 + k % 40);
            const bool enCasa = k % 2 == 0;
            Escribir(base + QStringLiteral("Details/") + partido + QStringLiteral(".xml"), Detalles(k, rival, enCasa));
            Escribir(base + QStringLiteral("Lineup/") + partido + QLatin1Char('_') + kClub + QStringLiteral(".xml"),
                     Alineacion(k, kClub, 950000));
            Escribir(base + QStringLiteral("Lineup/") + partido + QLatin1Char('_') + rival + QStringLiteral(".xml"),
                     Alineacion(k, rival, 960000));
            const int r = k + 1;
            lista.SetCells(0, r, kClub);
            lista.SetCells(1, r, partido);
            lista.SetCells(2, r, enCasa ? kClub : rival);
            lista.SetCells(3, r, enCasa ? rival : kClub);
            lista.SetCells(4, r, Fecha(k));
            // The home team comes first, in step with the two id columns and with the goals in the
            // next column.
            lista.SetCells(5, r, enCasa ? QStringLiteral("Dornavel Demo FC - Rival %1").arg(rival)
                                        : QStringLiteral("Rival %1 - Dornavel Demo FC").arg(rival));
            lista.SetCells(6, r, QStringLiteral("%1 - %2").arg(k % 4).arg((k / 3) % 3));
            lista.SetCells(7, r, Tipo(k));
            lista.SetCells(8, r, NombreTipoPartido(Tipo(k)));
            lista.SetCells(9, r, QStringLiteral("Arena"));
        }
        Escribir(Ruta(QStringLiteral("data/MyMatches.dat")), lista.ContenidoArchivo());
        // The trailing slash is part of the argument, as the folder's files are addressed by
        // appending to it.
        AbrirConfiguracion(dir.path() + QLatin1Char('/'));
    }
    // The only instance is a static local, so this runs after main has returned and its
    // application object is gone.
    ~Archivo() { CerrarConfiguracion(); }

    // Lists the files really on disk instead of rebuilding their names, so the caller can tell
    // from the count whether the archive was written.
    QStringList Documentos() const
    {
        QStringList rutas;
        const QString base = Ruta(QStringLiteral("data/Xml/") + kClub + QStringLiteral("/Matches/"));
        for (const char* carpeta : {"Details", "Lineup"}) {
            const QDir documentos(base + QLatin1String(carpeta));
            for (const QString& nombre : documentos.entryList({QStringLiteral("*.xml")}, QDir::Files))
                rutas << documentos.filePath(nombre);
        }
        return rutas;
    }
};

// The static local is built on the first call and shared from then on. Call it before a timing
// loop, or writing 4,500 documents would be counted.
Archivo& ArchivoPesado()
{
    static Archivo archivo;
    return archivo;
}

// Parsing the whole archive (4,500 documents): what a first run of any page
// pays at most.
void BM_LeerArchivoCompleto(benchmark::State& state)
{
    const QStringList rutas = ArchivoPesado().Documentos();
    for (auto _ : state) {
        // Emptying the store in each pass makes the preload parse every document again; without it
        // only the first pass would measure parsing.
        TPartidosGuardados::Instancia().Vaciar();
        TPartidosGuardados::Instancia().Precargar(rutas);
    }
    // Checked after the loop: a short list would give a good time for too little work, so the run
    // is reported as an error instead.
    if (rutas.size() != 3 * kPartidos)
        state.SkipWithError("the archive was not written");
}


#ifdef DORNAVEL_ANALISIS_FORMULARIOS
// The Options, Matches and Team forms on the heavy archive, as the program
// makes them at start.
struct Formularios {
    // The installed service points at this member, so the destructor withdraws it before the
    // member is destroyed.
    MensajesGrabados mensajes;
    Formularios()
    {
        // Must come first: building the archive opens the configuration on its folder before any
        // form is created.
        ArchivoPesado();
        InstalarServicioMensajes(&mensajes);
        TFTablas::ReiniciarFallosTablas();
        FOptions = new TFOptions();
        FPartidos = new TFPartidos();
        FEquipo = new TFEquipo();
        FPartidos->resize(1020, 718);
        FPartidos->show();
        // Handles the pending show, layout and paint events now, so they don't fall into the first
        // measurement.
        QApplication::processEvents();
    }
    // The forms go in the reverse order of their creation, and each global is cleared so that no
    // dangling pointer remains. The message service stays until the last form is gone.
    ~Formularios()
    {
        delete FEquipo;
        FEquipo = nullptr;
        delete FPartidos;
        FPartidos = nullptr;
        delete FOptions;
        FOptions = nullptr;
        InstalarServicioMensajes(nullptr);
    }
};

// Made on first use; closed before the application ends.
std::unique_ptr<Formularios> formularios;

Formularios& Forms()
{
    // Created on demand, so a run filtered to the parsing benchmark makes no forms. QApplication
    // must already exist, because these are widgets.
    if (!formularios)
        formularios = std::make_unique<Formularios>();
    return *formularios;
}

// A page run as the user meets it the first time it is shown for the club:
// the summary tables are rebuilt too. "Primera": nothing of the archive was
// parsed yet; "Repetida": the stored matches are parsed already.
template <typename Pagina>
void Correr(benchmark::State& state, bool primera, Pagina pagina)
{
    // Called before the loop so that creating the archive and the forms is not timed.
    Forms();
    for (auto _ : state) {
        // A rerun fills nothing beforehand: it relies on the matches left parsed by an earlier
        // run, and for that reason the argument 1 is registered before 0.
        if (primera)
            TPartidosGuardados::Instancia().Vaciar();
        // Forgetting the last summarised club makes the page rebuild its tables; otherwise a later
        // pass could find them ready and measure almost nothing.
        FPartidos->UltimoEquipoResumen.clear();
        pagina();
    }
}

// Two rows of each grid are not matches, so a grid with 127 rows counts as 125. The three grids
// together must give kPartidos, whichever grid each type goes to.
int FilasResumen()
{
    int filas = 0;
    for (TIxoStringGridView* tabla : {FPartidos->IxoStringGridLiga, FPartidos->IxoStringGridCopa,
                                      FPartidos->IxoStringGridAmistosos})
        filas += tabla->Grid().RowCount() - 2;
    return filas;
}

void BM_Resumen(benchmark::State& state)
{
    // The benchmark argument selects the mode: 1 is the first run, 0 the rerun.
    Correr(state, state.range(0) == 1, [] { FPartidos->TabSheetResumenShow(true); });
    if (FilasResumen() != kPartidos)
        state.SkipWithError("the summary does not hold every match");
}

void BM_Estadistica(benchmark::State& state)
{
    Correr(state, state.range(0) == 1, [] { FPartidos->TabSheetTacticaShow(); });
    // This page depends on the same summary tables, so their row count shows whether every match
    // reached it.
    if (FilasResumen() != kPartidos)
        state.SkipWithError("the statistics did not see every match");
}

void BM_Posiciones(benchmark::State& state)
{
    Correr(state, state.range(0) == 1, [] { FPartidos->TabSheetPosicionesShow(); });
    // Fewer than two rows leaves nothing below the heading, which means that no line-up was read.
    if (FPartidos->IxoStringGridPos[0]->Grid().RowCount() < 2)
        state.SkipWithError("no line-up was counted");
}

void BM_Grafico(benchmark::State& state)
{
    Correr(state, state.range(0) == 1, [] { FPartidos->TabSheetGraficoShow(); });
}

void BM_ResumenEventos(benchmark::State& state)
{
    // Doesn't go through Correr: the button's handler is called directly, so the summary tables
    // are not reset and only the events summary is measured.
    Forms();
    // The chances view, as showing the page chooses it.
    if (FPartidos->RadioGroupClaseEvento2->ItemIndex() < 0)
        FPartidos->TabSheetResumenEventosShow();
    const bool primera = state.range(0) == 1;
    for (auto _ : state) {
        if (primera)
            TPartidosGuardados::Instancia().Vaciar();
        FPartidos->RadioGroupClaseEvento2Click();
    }
    // One match in twelve is left out of this summary, so the label must end in 1500 - 125 = 1375.
    // A change to the list of match types changes this number.
    if (!FPartidos->LabelPartidos->text().endsWith(QString::number(kPartidos - kPartidos / 12)))
        state.SkipWithError(("the events summary did not sum the matches: " + FPartidos->LabelPartidos->text())
                                .toStdString()
                                .c_str());
}

void BM_EstadisticasTemporada(benchmark::State& state)
{
    Forms();
    const bool primera = state.range(0) == 1;
    // The text for all seasons is taken from the language file, with "All" as the fallback, and is
    // looked up outside the timing.
    const QString todas = TextoIdioma(QStringLiteral("General"), QStringLiteral("LabelAll"), QStringLiteral("All"));
    for (auto _ : state) {
        if (primera)
            TPartidosGuardados::Instancia().Vaciar();
        FEquipo->CompletarHistoricoEstadisticas(todas);
    }
    if (FEquipo->IxoStringGridHistoricoEstadisticas->Grid().RowCount() < 3)
        state.SkipWithError("no player was counted");
}
#endif

} // namespace

// Five repetitions are run and only their aggregates, such as the mean and the median, are
// printed.
BENCHMARK(BM_LeerArchivoCompleto)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
#ifdef DORNAVEL_ANALISIS_FORMULARIOS
// Argument 1: the first run; 0: a rerun.
BENCHMARK(BM_ResumenEventos)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The order of the two arguments matters: the run with 1 leaves the matches parsed for the run
// with 0.
BENCHMARK(BM_Resumen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Estadistica)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Posiciones)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Grafico)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EstadisticasTemporada)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
#endif

int main(int argc, char** argv)
{
#ifdef DORNAVEL_ANALISIS_FORMULARIOS
    // A platform chosen in the environment is respected, so the forms can be watched on screen. It
    // has to be settled before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#else
    // Without the forms nothing is drawn, so the application object without a GUI is enough.
    QCoreApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef DORNAVEL_ANALISIS_FORMULARIOS
    // The pointer has static lifetime and would otherwise be released after main, when the
    // application is already gone; widgets must be destroyed before it.
    formularios.reset();
#endif
    return 0;
}
