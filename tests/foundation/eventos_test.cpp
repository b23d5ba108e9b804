// Event texts and classes, the report page and the saved-match helpers.

#include "foundation/IxoStringGrid.h"
#include "foundation/UGlobal.h"
#include "platform/XmlDocument.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const char* const kClavesEventos[] = {
    "Goal",       "Failed",     "CentralAttack", "RightAttack", "LeftAttack",   "Penalty",     "Fault",
    "IndirectKick", "FarShoot", "SE",            "Corner",      "CA",           "Experience",  "Quick",
    "Unpredictable", "Winger",  "TechnicalVs",   "LongShoot",   "TiredDefender", "Other",      "Begin",
    "Disposition", "LineUp",    "Arena",         "HalfTime",    "Domainated",   "End",         "BestPlayer",
    "WorstPlayer", "Result",    "Injury",        "Substitution", "StillPlaying", "Card",       "Yellow",
    "Yellow2",    "Red",        "Organization",  "Pressing",    "TeamBack",     "Powerful",    "Technical",
    "Underestimation", "Nerves", "NewCaptain"};

// A program folder whose language file names every event text after its
// key, in lower case ("Goal" is "goal").
class Eventos : public ::testing::Test {
protected:
    void SetUp() override
    {
        QMap<QString, QString> textos;
        for (const char* clave : kClavesEventos)
            textos[QStringLiteral("Events/") + QLatin1String(clave)] = QString::fromLatin1(clave).toLower();
        carpeta.EscribirIdioma(textos);
    }

    CarpetaProgramaTemporal carpeta;
};

TEST_F(Eventos, TextoEventoJoinsTheTextsOfEachGroup)
{
    const struct {
        const char* codigo;
        const char* texto;
    } casos[] = {
        {"0,0,0,,0,", "goal. centralattack"},
        {"0,1,0,,6,", "failed. farshoot"},
        {"0,0,1,2,,", "goal. se: corner"},
        {"0,1,1,11,,", "failed. se: other"},
        {"0,0,1,3,,", "goal. se: ca"},
        {"0,0,1,3,4,", "goal. se: ca. fault"},
        {"0,1,2,,4,", "failed. ca: fault"},
        {"0,0,2,,1,", "goal. ca: rightattack"},
        {"1,0,,,,", "begin"},
        {"1,9,,,,", "result"},
        {"2,0,,,,", "injury. substitution"},
        {"2,1,,,,", "injury. stillplaying"},
        {"3,1,,,,", "card. yellow2"},
        {"4,1,,,,", "organization -"},
        {"4,6,,,,", "technical +"},
        {"4,8,,,,", "quick -"},
        {"4,12,,,,", "Hattrick"},
        {"4,13,,,,", "other"},
        // Codes outside the groups, or not written exactly.
        {"0,0,1,12,,", ""},
        {"0,0,1,3,3,", ""},   // a special-event counter-attack has no penalty
        {"0,0,2,,3,", ""},    // nor has a counter-attack
        {"0,0,0,,7,", ""},
        {"0,2,0,,0,", ""},
        {"1,10,,,,", ""},
        {"1,01,,,,", ""},
        {"2,0,,,,x", ""},
        {"2,0,,,", ""},
        {"4,1,1,,,", ""},
        {"5,0,,,,", ""},
        {",0,0,0,,0,", ""},   // a class record, not a code
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoEvento(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.texto)) << c.codigo;
}

TEST(ClaseEvento, PadsTheTypeAndJoinsTheSixClassCells)
{
    TIxoStringGrid tabla(8, 4);
    const char* const filas[][8] = {
        {"Type", "", "Group", "Subclass", "Chance", "SpecialEvent", "Direction", "Description"},
        {"000", "", "", "", "", "", "", ""},
        {"011", "a", "b", "c", "d", "e", "f", "not part of the class"},
        {"121", "", "0", "0", "0", "", "0", "goal"},
    };
    for (int fila = 0; fila < 4; ++fila)
        for (int col = 0; col < 8; ++col)
            tabla.SetCells(col, fila, QString::fromLatin1(filas[fila][col]));
    EXPECT_EQ(ClaseEvento(tabla, QStringLiteral("11")), QStringLiteral("a,b,c,d,e,f,"));
    EXPECT_EQ(ClaseEvento(tabla, QStringLiteral("121")), QStringLiteral(",0,0,0,,0,"));
    EXPECT_EQ(ClaseEvento(tabla, QString()), QStringLiteral(",,,,,,"));
    EXPECT_EQ(ClaseEvento(tabla, QStringLiteral("Type")), QString()); // the header row is not searched
    EXPECT_EQ(ClaseEvento(tabla, QStringLiteral("12")), QString());
}

// ---------------------------------------------------------------------------
// Report page

const QString kCabecera = QStringLiteral(
    "<head><style type=text/css>BODY {font-family: MS Sans Serif, Arial, Courier; font-size: 2}</style></head><body>");

QString Pagina(const QString& cuerpo)
{
    return kCabecera + cuerpo + QStringLiteral("</body>");
}

// Every tag of a page is one the page builder writes itself: no markup of
// the report survives but line breaks and coloured fonts.
::testing::AssertionResult SoloEtiquetasPropias(const QString& pagina)
{
    static const QRegularExpression propia(QStringLiteral(
        "^(?:<head>|</head>|<style type=text/css>|</style>|<body>|</body>|</font>|<[bB][rR]\\s*/?\\s*>"
        "|<font color=(?:orange|red|green)>|<font color=(?:orange|#5577FF|#FF66FF) \"playerID=[^\"\\s<>]*\">)$"));
    for (qsizetype i = pagina.indexOf(QLatin1Char('<')); i >= 0; i = pagina.indexOf(QLatin1Char('<'), i + 1)) {
        const qsizetype fin = pagina.indexOf(QLatin1Char('>'), i);
        const QString etiqueta = fin < 0 ? pagina.mid(i) : pagina.mid(i, fin - i + 1);
        if (!propia.match(etiqueta).hasMatch())
            return ::testing::AssertionFailure() << "foreign markup: " << etiqueta.toStdString();
    }
    return ::testing::AssertionSuccess();
}

TEST_F(Eventos, ReportWithoutLinksGetsTheHeadAndItsBreaksAndBullets)
{
    EXPECT_EQ(FormatearInformeHtml(QStringLiteral("Kick-off<BR><BR>&bull;&nbsp;Rain"), QString(), QString()),
              Pagina(QStringLiteral("Kick-off<br /><br /> Rain")));
    EXPECT_EQ(FormatearInformeHtml(QString(), QString(), QString()), Pagina(QString()));
}

TEST_F(Eventos, ScoresAreRedAndPercentagesGreen)
{
    const struct {
        const char* informe;
        const char* cuerpo;
    } casos[] = {
        {"won 2 - 1 today", "won<font color=red> 2-1 </font>today"},
        {"Team A - Team B", "Team A // Team B"},
        {"had 65% of the ball", "had <font color=green>65%</font> of the ball"},
        {"a share of 65%.", "a share of <font color=green>65%</font>."},
        {"with 55 por ciento, then 45 por ciento.",
         "with <font color=green>55 por ciento</font>, then <font color=green>45 por ciento</font>."},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatearInformeHtml(QString::fromUtf8(c.informe), QString(), QString()),
                  Pagina(QString::fromUtf8(c.cuerpo)))
            << c.informe;
}

TEST_F(Eventos, PlayersAreColouredByTheLineUpThatHoldsTheirSurname)
{
    const QString primero = QStringLiteral("Keeper: Smith - Perez, Gomez");
    const QString segundo = QStringLiteral("Keeper: Lopez - Gomez, Ruiz");
    const struct {
        const char* nombre;
        const char* color;
    } casos[] = {
        {"Juan Perez", "#5577FF"}, // first side only
        {"Ana Ruiz", "#FF66FF"},   // second side only
        {"Leo Gomez", "orange"},   // both
        {"Nobody", "orange"},      // neither
    };
    for (const auto& c : casos) {
        const QString informe = QStringLiteral("Shot by <a href=\"/Club/Players/Player.aspx?PlayerId=12\" title=\"t\">")
                                + QString::fromUtf8(c.nombre) + QStringLiteral("</a>!");
        EXPECT_EQ(FormatearInformeHtml(informe, primero, segundo),
                  Pagina(QStringLiteral("Shot by  <font color=") + QLatin1String(c.color)
                         + QStringLiteral(" \"playerID=12\">") + QString::fromUtf8(c.nombre) + QStringLiteral("</font>!")))
            << c.nombre;
    }

    // Two link forms in one report are both coloured; without line-ups every
    // link is an orange font.
    const QString dosFormas = QStringLiteral(
        "<a href=\"/Common/PlayerDetails.asp?PlayerID=3\">Juan Perez</a> passed to "
        "<a href=\"/Club/Players/YouthPlayer.aspx?YouthPlayerID=4\">Ana Ruiz</a>");
    EXPECT_EQ(FormatearInformeHtml(dosFormas, primero, segundo),
              Pagina(QStringLiteral(" <font color=#5577FF \"playerID=3\">Juan Perez</font> passed to "
                                    " <font color=#FF66FF \"playerID=4\">Ana Ruiz</font>")));
    EXPECT_EQ(FormatearInformeHtml(dosFormas, QString(), segundo),
              Pagina(QStringLiteral("<font color=orange>Juan Perez</font> passed to "
                                    "<font color=orange>Ana Ruiz</font>")));
}

TEST_F(Eventos, PlayersAreColouredByTheLineUpThatHoldsTheirId)
{
    TIdsAlineacion primero{};
    TIdsAlineacion segundo{};
    primero[0] = QStringLiteral("10");
    primero[1] = QStringLiteral("11");
    segundo[0] = QStringLiteral("20");
    segundo[1] = QStringLiteral("11");
    const QString informe = QStringLiteral(
        "<a href=\"/Club/Players/Player.aspx?playerId=10\">A</a>, "
        "<a href=\"/Club/Players/Player.aspx?PlayerID=20\">B</a>, "
        "<a href=\"/Club/Players/YouthPlayer.aspx?YouthPlayerID=11\">C</a>, "
        "<a href=\"/Club/Players/Player.aspx?playerId=99\">D</a>");
    EXPECT_EQ(FormatearInformeHtmlJugadores(informe, primero, segundo),
              Pagina(QStringLiteral(" <font color=#5577FF \"playerID=10\">A</font>,  <font color=#FF66FF "
                                    "\"playerID=20\">B</font>,  <font color=orange \"playerID=11\">C</font>,  "
                                    "<font color=orange \"playerID=99\">D</font>")));
    // Without a second entry in a line-up nothing is coloured by side.
    segundo[1].clear();
    EXPECT_EQ(FormatearInformeHtmlJugadores(QStringLiteral("<a href=\"/Club/Players/Player.aspx?playerId=10\">A</a>"),
                                            primero, segundo),
              Pagina(QStringLiteral("<font color=orange>A</font>")));
}

TEST_F(Eventos, ReportMarkupNeverReachesThePage)
{
    const QString lado = QStringLiteral("Eve Mallory");
    const struct {
        const char* informe;
        const char* cuerpo;
    } casos[] = {
        // A script or style element goes with its content.
        {"<script>alert(1)</script>Team \"A\" & <b>co</b>", "Team &quot;A&quot; &amp; co"},
        {"a<Style type=text/css>body{color:red}</STYLE >b", "ab"},
        {"a<script>never closed", "a"},
        {"a<scripts>b</scripts>c", "abc"},
        {"<img src=x onerror=alert(2)>x < y > z", "x &lt; y &gt; z"},
        {"<SCRIPT SRC=//evil/x.js></SCRIPT>&#243;&amp;&bogus", "&#243;&amp;&amp;bogus"},
        {"<a href=\"javascript:alert(3)\" onclick=\"alert(4)\">Eve</a>", "<font color=orange>Eve</font>"},
        {"<a href=\"/Club/Players/Player.aspx?PlayerId=7 onmouseover=alert(5)\">Eve \"<i>\"</a>",
         " <font color=orange \"playerID=7onmouseover=alert5\">Eve &quot;&quot;</font>"},
        // A link left open ends at the page's own closing tag, which stays.
        {"<a href=\"/Club/Players/Player.aspx?PlayerId=8\">Eve Mallory",
         " <font color=orange \"playerID=8\">Eve Mallory</font>"},
        {"<!-- <a href=\"x\"> -->text<", " --&gt;text&lt;"},
        {"</a><a href='x'>q</a>", "</font>q</font>"},
    };
    for (const auto& c : casos) {
        const QString pagina = FormatearInformeHtml(QString::fromUtf8(c.informe), lado, lado);
        EXPECT_EQ(pagina, Pagina(QString::fromUtf8(c.cuerpo))) << c.informe;
        EXPECT_TRUE(SoloEtiquetasPropias(pagina)) << c.informe;
    }
}

TEST_F(Eventos, ScoreAndPercentColoursNeverCutTheMarkup)
{
    // A score or percentage next to a tag takes only the characters outside
    // it (found by fuzzing: the tag was cut in two).
    const struct {
        const char* informe;
        const char* cuerpo;
    } casos[] = {
        {"2 -<a href=\"/Club/Players/Player.aspx?PlayerId=1\">A B</a> won",
         "<font color=red>2-</font><font color=#5577FF \"playerID=1\">A B</font> won"},
        {"x<BR>5% and 7 - <BR>", "x<BR><font color=green>5%</font> and<font color=red> 7-</font><BR>"},
        {"<a href=\"/Club/Players/Player.aspx?PlayerId=1\">A 3</a>% ",
         " <font color=#5577FF \"playerID=1\">A 3</font><font color=green>%</font> "},
    };
    for (const auto& c : casos) {
        const QString pagina = FormatearInformeHtml(QString::fromUtf8(c.informe), QStringLiteral("B 3"), QStringLiteral("C"));
        EXPECT_EQ(pagina, Pagina(QString::fromUtf8(c.cuerpo))) << c.informe;
        EXPECT_TRUE(SoloEtiquetasPropias(pagina)) << c.informe;
    }
}

TEST_F(Eventos, RealMatchReportKeepsOnlyItsOwnColouredMarkup)
{
    XmlDocument documento;
    documento.LoadFromFile(QStringLiteral(DORNAVEL_FIXTURES_DIR)
                           + QStringLiteral("/chpp-real/pychpp/matchdetails_version-3.1_matchEvents-True_matchID-547513790.xml"));
    const XmlNode eventos = documento.DocumentElement().Child(QStringLiteral("Match")).Child(QStringLiteral("EventList"));
    QString informe;
    for (int i = 0; i < eventos.ChildCount(); ++i)
        informe += eventos.Child(i).Child(QStringLiteral("EventText")).Text();
    ASSERT_FALSE(informe.isEmpty());

    TIdsAlineacion local{};
    TIdsAlineacion visitante{};
    local[0] = QStringLiteral("360082328");  // Eddy Knop
    local[1] = QStringLiteral("388424578");
    visitante[0] = QStringLiteral("297844490"); // Vincent Swärdborg
    visitante[1] = QStringLiteral("299818212");
    const QString pagina = FormatearInformeHtmlJugadores(informe, local, visitante);
    EXPECT_TRUE(SoloEtiquetasPropias(pagina));
    EXPECT_TRUE(pagina.contains(QStringLiteral(" <font color=#5577FF \"playerID=360082328\">Eddy Knop</font>")));
    EXPECT_TRUE(pagina.contains(QString::fromUtf8(" <font color=#FF66FF \"playerID=297844490\">Vincent Swärdborg</font>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<font color=red> 1-0.</font>")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("<span")));
    EXPECT_TRUE(SoloEtiquetasPropias(FormatearInformeHtml(informe, QStringLiteral("Knop"), QStringLiteral("Lohne"))));
}

// ---------------------------------------------------------------------------
// Saved matches

QByteArray DocumentoDetalles(const char* version, const QByteArray& eventos)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><HattrickData><Version>") + version
           + "</Version><Match><EventList>" + eventos + "</EventList></Match></HattrickData>";
}

QByteArray Evento(const char* tipo, const char* clave, const char* equipo, const char* texto)
{
    return QByteArray("<Event><EventTypeID>") + tipo + "</EventTypeID><EventKey>" + clave + "</EventKey><SubjectTeamID>"
           + equipo + "</SubjectTeamID><EventText>" + texto + "</EventText></Event>";
}

TEST_F(Eventos, FormationIsTheLastFormationEventOfTheTeam)
{
    const QByteArray eventos = Evento("20", "99_1", "123", "plays a 4-4-2") + Evento("20", "99_1", "456", "plays 5-3-2")
                               + Evento("21", "20_1", "123", "line-up 3-4-3") + Evento("20", "99_1", "123", "now 3-5-2.");
    carpeta.Escribir(QStringLiteral("data/Xml/123/Matches/Details/1.xml"), DocumentoDetalles("2.3", eventos));
    EXPECT_EQ(LeerEventosPartido(QStringLiteral("123"), QStringLiteral("1")), QStringLiteral("3-5-2"));
    EXPECT_EQ(LeerEventosPartido(QStringLiteral("456"), QStringLiteral("1")), QString()); // not in 456's folder

    // Below version 2.3 the type is read from the key.
    carpeta.Escribir(QStringLiteral("data/Xml/123/Matches/Details/2.xml"), DocumentoDetalles("2.2", eventos));
    EXPECT_EQ(LeerEventosPartido(QStringLiteral("123"), QStringLiteral("2")), QStringLiteral("3-4-3"));
    carpeta.Escribir(QStringLiteral("data/Xml/123/Matches/Details/3.xml"),
                     DocumentoDetalles("2.2", Evento("99", "20_4", "123", "plays 4-5-1")));
    EXPECT_EQ(LeerEventosPartido(QStringLiteral("123"), QStringLiteral("3")), QStringLiteral("4-5-1"));

    // A live document comes first and is read by its keys whatever it holds.
    carpeta.Escribir(QStringLiteral("data/Xml/123/Matches/Live/3.xml"),
                     "<HattrickData><Version>2.5</Version><MatchList><Match><EventList>"
                         + Evento("99", "20_1", "123", "in a 2-5-3") + "</EventList></Match></MatchList></HattrickData>");
    EXPECT_EQ(LeerEventosPartido(QStringLiteral("123"), QStringLiteral("3")), QStringLiteral("2-5-3"));

    // Missing, malformed, or ids that are not digits.
    carpeta.Escribir(QStringLiteral("data/Xml/123/Matches/Details/4.xml"), "<HattrickData><Match>");
    EXPECT_EQ(LeerEventosPartido(QStringLiteral("123"), QStringLiteral("4")), QString());
    EXPECT_EQ(LeerEventosPartido(QStringLiteral("123"), QStringLiteral("5")), QString());
    EXPECT_EQ(LeerEventosPartido(QStringLiteral("123/../123"), QStringLiteral("1")), QString());
    EXPECT_EQ(LeerEventosPartido(QStringLiteral("123"), QStringLiteral("../Details/1")), QString());
}

TEST_F(Eventos, FormationsOfRealMatches)
{
    const QString reales = QStringLiteral(DORNAVEL_FIXTURES_DIR) + QStringLiteral("/chpp-real/");
    const struct {
        const char* archivo;
        const char* partido;
        const char* equipo;
        const char* formacion;
    } casos[] = {
        {"scoreboard/models/match/matchdetails.xml", "52282171", "826235", "3-5-2"},
        {"scoreboard/models/match/matchdetails.xml", "52282171", "648638", "5-3-2"},
        {"pychpp/matchdetails_version-3.1_matchEvents-True_matchID-547513790.xml", "547513790", "1165592", "4-4-2"},
        {"pychpp/matchdetails_version-3.1_matchEvents-True_matchID-547513790.xml", "547513790", "292366", "3-5-2"},
    };
    for (const auto& c : casos) {
        QFile origen(reales + QLatin1String(c.archivo));
        ASSERT_TRUE(origen.open(QIODevice::ReadOnly)) << c.archivo;
        carpeta.Escribir(QStringLiteral("data/Xml/%1/Matches/Details/%2.xml").arg(QLatin1String(c.equipo), QLatin1String(c.partido)),
                         origen.readAll());
        EXPECT_EQ(LeerEventosPartido(QLatin1String(c.equipo), QLatin1String(c.partido)), QLatin1String(c.formacion))
            << c.equipo;
    }
}

TEST_F(Eventos, SeriesOfOwnAndOtherTeams)
{
    const QByteArray detalles("<HattrickData><Team><LeagueLevelUnit><LeagueLevelUnitID>%1</LeagueLevelUnitID>"
                              "</LeagueLevelUnit></Team></HattrickData>");
    carpeta.Escribir(QStringLiteral("data/Xml/teamDetails.xml"), QByteArray(detalles).replace("%1", "36378"));
    carpeta.Escribir(QStringLiteral("data/Xml/77/teamDetails.xml"), QByteArray(detalles).replace("%1", "41"));
    carpeta.Escribir(QStringLiteral("data/Xml/88/teamDetails.xml"), "<HattrickData><Team>");
    IdEquipo = QStringLiteral("5");
    EXPECT_EQ(SerieEquipo(QStringLiteral("5")), QStringLiteral("36378"));
    EXPECT_EQ(SerieEquipo(QStringLiteral("77")), QStringLiteral("41"));
    EXPECT_EQ(SerieEquipo(QStringLiteral("88")), QString());
    EXPECT_EQ(SerieEquipo(QStringLiteral("99")), QString()); // never downloaded
    EXPECT_EQ(SerieEquipo(QStringLiteral("../77")), QString());
}

TEST_F(Eventos, TeamFoldersAreCreatedInOrderAndOnlyForDigitIds)
{
    const QString xml = carpeta.Archivo(QStringLiteral("data/Xml/"));
    CrearCarpetasEquipo(QStringLiteral("42")); // data/Xml is missing: the first folder fails
    EXPECT_FALSE(QFileInfo::exists(xml + QStringLiteral("42")));

    ASSERT_TRUE(QDir().mkpath(xml + QStringLiteral("42/Matches")));
    CrearCarpetasEquipo(QStringLiteral("42"));
    for (const char* sub : {"Matches/Lineup", "Matches/Live", "Matches/Details"})
        EXPECT_TRUE(QFileInfo(xml + QStringLiteral("42/") + QLatin1String(sub)).isDir()) << sub;

    CrearCarpetasEquipo(QStringLiteral(".."));
    CrearCarpetasEquipo(QStringLiteral("7/../../x"));
    CrearCarpetasEquipo(QString());
    EXPECT_EQ(QDir(xml).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("42")});
    EXPECT_EQ(QDir(carpeta.Archivo(QStringLiteral("data"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Xml")});
}

} // namespace
