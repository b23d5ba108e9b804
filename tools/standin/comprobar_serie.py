#!/usr/bin/env python3
"""Checks that the demo series tells one story in each week of the season.

For weeks 1 and 2 of the stand-in's demo club: the league table
(leaguedetails) is what the played fixtures give; every league match of the
club's match list is the fixture with the same id, date and, once finished,
result; and the club's next league match in its list is its first fixture
without a result. Week 3 opens a new season whose fixtures the service has
not yet drawn, so it is left out.

The seasons the documents name are those of the game's calendar: the season
of every week's fixtures (and the world document's season of each league) is
the season of the week's fetch date in the calendar of the country (the date
the stand-in serves them with, also when a week takes them from an earlier
week's folder), and the
stand-in's starts of season 1 (fechas.py) are those of the program's country
table (src/foundation/UPaises.cpp). Prints each disagreement and fails.
"""
import datetime
import os
import re
import sys
import xml.etree.ElementTree as ET

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
import chpp  # noqa: E402
import fechas  # noqa: E402

CLUB = "900101"


def leer(nombre, semana):
    return ET.parse(chpp.club_file(nombre, semana)).getroot()


def equipos(partido):
    return partido.find("HomeTeam").findtext("HomeTeamID"), partido.find("AwayTeam").findtext("AwayTeamID")


def goles(partido):
    local, visitante = partido.findtext("HomeGoals"), partido.findtext("AwayGoals")
    return None if local in (None, "") else (int(local), int(visitante))


def revisar(semana):
    fallos = []
    calendario = {m.findtext("MatchID"): m for m in leer("leaguefixtures-3621.xml", semana).iter("Match")}
    tabla = {}
    for partido in calendario.values():
        resultado = goles(partido)
        if resultado is None:
            continue
        for equipo, (favor, contra) in zip(equipos(partido), (resultado, resultado[::-1])):
            fila = tabla.setdefault(equipo, [0] * 7)
            ganado, empate = favor > contra, favor == contra
            for i, v in enumerate((1, favor, contra, 3 if ganado else 1 if empate else 0, ganado, empate,
                                   favor < contra)):
                fila[i] += int(v)
    for equipo in leer("leaguedetails-3621.xml", semana).iter("Team"):
        claves = ("Matches", "GoalsFor", "GoalsAgainst", "Points", "Won", "Draws", "Lost")
        dice = [int(equipo.findtext(c)) for c in claves]
        sale = tabla.get(equipo.findtext("TeamID"), [0] * 7)
        if dice != sale:
            fallos.append("week %d: team %s in the table %s, by the results %s"
                          % (semana, equipo.findtext("TeamID"), dice, sale))
    siguiente = None
    for partido in leer("matches-%s.xml" % CLUB, semana).iter("Match"):
        if partido.findtext("MatchType") != "1":
            continue
        ident = partido.findtext("MatchID")
        fijo = calendario.get(ident)
        if fijo is None:
            fallos.append("week %d: league match %s of the club is not in the fixtures" % (semana, ident))
            continue
        if fijo.findtext("MatchDate") != partido.findtext("MatchDate"):
            fallos.append("week %d: match %s has another date in the fixtures" % (semana, ident))
        if partido.findtext("Status") == "FINISHED" and goles(fijo) != goles(partido):
            fallos.append("week %d: match %s has another result in the fixtures" % (semana, ident))
        if partido.findtext("Status") == "UPCOMING" and siguiente is None:
            siguiente = ident
    pendientes = sorted((m for m in calendario.values() if goles(m) is None and CLUB in equipos(m)),
                        key=lambda m: m.findtext("MatchDate"))
    esperado = pendientes[0].findtext("MatchID") if pendientes else None
    if siguiente != esperado:
        fallos.append("week %d: the club's next league match is %s in its list, %s in the fixtures"
                      % (semana, siguiente, esperado))
    return fallos


def fecha(texto):
    return datetime.date.fromisoformat(texto[:10])


def inicios_del_programa():
    """Start of season 1 of each country, as the program's country table
    gives it."""
    ruta = os.path.join(AQUI, "..", "..", "src", "foundation", "UPaises.cpp")
    with open(ruta, encoding="utf-8") as f:
        texto = f.read()
    inicios = {}
    for dia, nombres in re.findall(r'\{"([0-9]{4}-[0-9]{2}-[0-9]{2})",((?:\s*"[^"]*")+)\s*\}', texto):
        for nombre in "".join(re.findall(r'"([^"]*)"', nombres)).split("|"):
            inicios[nombre] = datetime.date.fromisoformat(dia)
    return inicios


def revisar_temporadas():
    fallos = []
    programa = inicios_del_programa()
    for pais, inicio in fechas.SEASON_STARTS.items():
        if programa.get(pais) != inicio:
            fallos.append("season 1 of %s starts on %s here, on %s in the program" % (pais, inicio, programa.get(pais)))
    for semana in (1, 2, 3):
        # Each document as the stand-in serves it in the week: fetched that
        # week, whichever week's folder it comes from.
        servido = fechas.FETCHED[semana]
        raiz = leer("leaguefixtures-3621.xml", semana)
        temporada, _ = fechas.season_week(fechas.COUNTRY, servido)
        if int(raiz.findtext("Season")) != temporada:
            fallos.append("week %d: the fixtures name season %s, the calendar %d"
                          % (semana, raiz.findtext("Season"), temporada))
        for liga in leer("worlddetails.xml", semana).iter("League"):
            pais = liga.findtext("LeagueName")
            temporada, _ = fechas.season_week(pais, servido)
            if int(liga.findtext("Season")) != temporada:
                fallos.append("week %d: the world names season %s for %s, the calendar %d"
                              % (semana, liga.findtext("Season"), pais, temporada))
    for nombre in os.listdir(os.path.join(AQUI, "club", "series")):
        raiz = ET.parse(os.path.join(AQUI, "club", "series", nombre)).getroot()
        temporada, _ = fechas.season_week(fechas.COUNTRY, fecha(raiz.findtext("FetchedDate")))
        if not nombre.startswith("%d  -  " % temporada) or raiz.findtext("Season") not in (None, str(temporada)):
            fallos.append("the archived series %s is not of season %d, the season of its date" % (nombre, temporada))
    return fallos


def main():
    fallos = revisar(1) + revisar(2) + revisar_temporadas()
    for fallo in fallos:
        print(fallo)
    print("%d disagreement(s) in the demo series." % len(fallos) if fallos else "The demo series agrees with itself.")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
