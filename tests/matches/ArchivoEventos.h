#pragma once
// A small archive of stored matches of the club 900101 against 900102 with
// known events, in the three shapes the game wrote them: a minute-by-minute
// report (EventKey), match details of version 2.2 (EventKey) and of version
// 3.1 (EventTypeID and EventVariation).
//
// Newest first, as the club's list holds them:
//   701 2024-03-10 league   report (and details that must not count too):
//        club: goal through the middle (101), chance on the right (203),
//              penalty goal (104), injured and plays on (90);
//        opponents: special-event chance of a quick player (215), yellow (510)
//   702 2024-03-05 cup      details 2.2:
//        club: special-event goal of a tired defender (117), second yellow (512);
//        opponents: counter-attack chance through the middle (241),
//              injured and substituted (92)
//   703 2024-03-01 friendly details 3.1:
//        club: red card (514); opponents: counter-attack goal, free kick (140)
//   708 2024-02-28 league   details 3.1 of two events: a goal and the end
//   704 2024-02-25 type 7   details 3.1 with a club goal (never summed)
//   705 2024-02-20 type 50  details 3.1 with a club goal (never summed)
//   706 2024-02-15 league   details that no longer parse
//   707 2024-02-10 league   no document at all
// Every event list ends with the end of the match (599).

#include "foundation/IxoStringGrid.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <QString>

#include <utility>
#include <vector>

namespace archivo_eventos {

inline const QString kClub = QStringLiteral("900101");
inline const QString kRival = QStringLiteral("900102");

// type, variation, subject team
struct Suceso {
    int tipo;
    int variacion;
    QString equipo;
};

inline QString Eventos(const std::vector<Suceso>& sucesos, bool porClave)
{
    QString texto;
    int indice = 0;
    for (const Suceso& s : sucesos) {
        texto += QStringLiteral("<Event Index=\"%1\"><Minute>%2</Minute><SubjectPlayerID>1</SubjectPlayerID>"
                                "<SubjectTeamID>%3</SubjectTeamID><ObjectPlayerID>0</ObjectPlayerID>")
                     .arg(indice)
                     .arg(indice * 5)
                     .arg(s.equipo);
        if (porClave)
            texto += QStringLiteral("<EventKey>%1_%2</EventKey>").arg(s.tipo).arg(s.variacion);
        else
            texto += QStringLiteral("<MatchPart>1</MatchPart><EventTypeID>%1</EventTypeID>"
                                    "<EventVariation>%2</EventVariation>")
                         .arg(s.tipo)
                         .arg(s.variacion);
        texto += QStringLiteral("<EventText>x &amp; y</EventText></Event>\r\n");
        ++indice;
    }
    return texto;
}

inline QByteArray Vivo(const QString& partido, const std::vector<Suceso>& sucesos)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData><FileName>live.xml</FileName>"
                           "<Version>1.9</Version><MatchList><Match><MatchID>%1</MatchID><EventList>\r\n")
                .arg(partido)
            + Eventos(sucesos, true) + QStringLiteral("</EventList></Match></MatchList></HattrickData>\r\n"))
        .toUtf8();
}

inline QByteArray Detalles(const QString& version, const QString& partido, const QString& tipo,
                           const QString& fecha, const std::vector<Suceso>& sucesos)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData><FileName>matchdetails.xml"
                           "</FileName><Version>%1</Version><Match><MatchID>%2</MatchID><MatchType>%3</MatchType>"
                           "<MatchDate>%4</MatchDate><HomeTeam><HomeTeamID>900101</HomeTeamID></HomeTeam>"
                           "<AwayTeam><AwayTeamID>900102</AwayTeamID></AwayTeam><EventList>\r\n")
                .arg(version, partido, tipo, fecha)
            + Eventos(sucesos, version < QLatin1String("2.3"))
            + QStringLiteral("</EventList></Match></HattrickData>\r\n"))
        .toUtf8();
}

// Writes the stored documents into the program folder.
inline void EscribirArchivo(const CarpetaProgramaTemporal& carpeta)
{
    const QString base = QStringLiteral("data/Xml/900101/Matches/");
    const Suceso fin{599, 0, QStringLiteral("0")};
    carpeta.Escribir(base + QStringLiteral("Live/701.xml"),
                     Vivo(QStringLiteral("701"), {{20, 0, kClub},
                                                  {101, 1, kClub},
                                                  {203, 0, kClub},
                                                  {104, 1, kClub},
                                                  {215, 1, kRival},
                                                  {510, 0, kRival},
                                                  {90, 1, kClub},
                                                  fin}));
    // The same match's details: read instead of the report, they would
    // count its events twice.
    carpeta.Escribir(base + QStringLiteral("Details/701.xml"),
                     Detalles(QStringLiteral("3.1"), QStringLiteral("701"), QStringLiteral("1"),
                              QStringLiteral("2024-03-10 15:00:00"),
                              {{101, 1, kClub}, {203, 0, kClub}, {101, 1, kClub}, {101, 1, kClub}, {510, 0, kRival}, fin}));
    carpeta.Escribir(base + QStringLiteral("Details/702.xml"),
                     Detalles(QStringLiteral("2.2"), QStringLiteral("702"), QStringLiteral("3"),
                              QStringLiteral("2024-03-05 20:00:00"),
                              {{117, 0, kClub}, {241, 0, kRival}, {512, 0, kClub}, {92, 0, kRival}, fin}));
    carpeta.Escribir(base + QStringLiteral("Details/703.xml"),
                     Detalles(QStringLiteral("3.1"), QStringLiteral("703"), QStringLiteral("4"),
                              QStringLiteral("2024-03-01 18:00:00"), {{140, 2, kRival}, {514, 0, kClub}, fin}));
    carpeta.Escribir(base + QStringLiteral("Details/708.xml"),
                     Detalles(QStringLiteral("3.1"), QStringLiteral("708"), QStringLiteral("1"),
                              QStringLiteral("2024-02-28 15:00:00"), {{101, 1, kClub}, fin}));
    for (const auto& [partido, tipo] : {std::pair{"704", "7"}, std::pair{"705", "50"}})
        carpeta.Escribir(base + QStringLiteral("Details/%1.xml").arg(QLatin1String(partido)),
                         Detalles(QStringLiteral("3.1"), QLatin1String(partido), QLatin1String(tipo),
                                  QStringLiteral("2024-02-20 15:00:00"), {{101, 1, kClub}, {101, 1, kClub}, fin}));
    carpeta.Escribir(base + QStringLiteral("Details/706.xml"), "<HattrickData><Match><EventList><Event>");
}

// The club's match list: the ten columns of the lists, header row, newest
// first, one spare empty row.
inline void LlenarLista(TIxoStringGrid& lista)
{
    const std::vector<std::vector<QString>> filas = {
        {"701", "2024-03-10 15:00:00", "1"}, {"702", "2024-03-05 20:00:00", "3"},
        {"703", "2024-03-01 18:00:00", "4"}, {"708", "2024-02-28 15:00:00", "1"},
        {"704", "2024-02-25 15:00:00", "7"}, {"705", "2024-02-20 15:00:00", "50"},
        {"706", "2024-02-15 15:00:00", "1"}, {"707", "2024-02-10 15:00:00", "1"}};
    lista.SetColCount(10);
    lista.SetRowCount(int(filas.size()) + 2);
    for (int f = 0; f < int(filas.size()); ++f) {
        const std::vector<QString>& fila = filas[size_t(f)];
        lista.SetCells(0, f + 1, kClub);
        lista.SetCells(1, f + 1, fila[0]);
        lista.SetCells(2, f + 1, kClub);
        lista.SetCells(3, f + 1, kRival);
        // The lists keep the day only.
        lista.SetCells(4, f + 1, fila[1].left(10));
        lista.SetCells(5, f + 1, QStringLiteral("Dornavel Demo FC - Rival"));
        lista.SetCells(7, f + 1, fila[2]);
    }
}

} // namespace archivo_eventos
