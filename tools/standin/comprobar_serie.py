#!/usr/bin/env python3
"""Checks that the demo series tells one story in each week served.

In every week of the stand-in's demo club (1 and 2 in season 75, 3 and 4 in
season 76) and for every series it serves: the league table (leaguedetails)
is what the played fixtures give. For the club's own series: every league
match of the club's match list is the fixture with the same id, date and,
once finished, result, in the fixtures of the week's season or of the
finished season the week serves by season; and the club's next league match
in its list is its first fixture of the week's season without a result.

Week 3 opens season 76: its fixtures are the new season's, drawn for the
new table's eight teams (each plays once in every round and meets every
other twice, at home and away); the fixtures of season 75 it serves by
season are those of week 2 with every result played; the new table holds
season 75's teams but the last of its final table, and the promoted. The
world document's round of the club's league is the first round of the
week's fixtures not yet played.

The seasons the documents name are those of the game's calendar: the season
of every week's fixtures (and the world document's season of each league) is
the season of the week's fetch date in the calendar of the country (the date
the stand-in serves them with, also when a week takes them from an earlier
week's folder), and the
stand-in's starts of season 1 (fechas.py) are those of the program's country
table (src/foundation/UPaises.cpp). Prints each disagreement and fails.
"""
import datetime
import itertools
import os
import re
import sys
import xml.etree.ElementTree as ET

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
import chpp  # noqa: E402
import fechas  # noqa: E402

CLUB = "900101"
SERIE = "3621"
SEMANAS = (1, 2, 3, 4)
# The season the finished season's fixtures are served by in weeks 3 and 4.
TEMPORADA_PASADA = 75


def leer(nombre, semana):
    return ET.parse(chpp.club_file(nombre, semana)).getroot()


def equipos(partido):
    return partido.find("HomeTeam").findtext("HomeTeamID"), partido.find("AwayTeam").findtext("AwayTeamID")


def goles(partido):
    local, visitante = partido.findtext("HomeGoals"), partido.findtext("AwayGoals")
    return None if local in (None, "") else (int(local), int(visitante))


def series(semana):
    """The ids of the series whose league details a week serves."""
    carpetas = [os.path.join(chpp.CLUB_DIR, "week%d" % w) for w in range(semana, 1, -1)] + [chpp.CLUB_DIR]
    return sorted({m.group(1) for carpeta in carpetas if os.path.isdir(carpeta)
                   for m in (re.fullmatch(r"leaguedetails-([0-9]+)\.xml", f) for f in os.listdir(carpeta)) if m})


def tabla(partidos):
    """Matches, goals for and against, points, won, drawn and lost of each
    team over the played matches."""
    filas = {}
    for partido in partidos:
        resultado = goles(partido)
        if resultado is None:
            continue
        for equipo, (favor, contra) in zip(equipos(partido), (resultado, resultado[::-1])):
            fila = filas.setdefault(equipo, [0] * 7)
            ganado, empate = favor > contra, favor == contra
            for i, v in enumerate((1, favor, contra, 3 if ganado else 1 if empate else 0, ganado, empate,
                                   favor < contra)):
                fila[i] += int(v)
    return filas


def revisar_tabla(semana, serie):
    fallos = []
    filas = tabla(leer("leaguefixtures-%s.xml" % serie, semana).iter("Match"))
    for equipo in leer("leaguedetails-%s.xml" % serie, semana).iter("Team"):
        claves = ("Matches", "GoalsFor", "GoalsAgainst", "Points", "Won", "Draws", "Lost")
        dice = [int(equipo.findtext(c)) for c in claves]
        sale = filas.get(equipo.findtext("TeamID"), [0] * 7)
        if dice != sale:
            fallos.append("week %d: team %s of series %s in the table %s, by the results %s"
                          % (semana, equipo.findtext("TeamID"), serie, dice, sale))
    return fallos


def pasada(semana):
    """The finished season's fixtures a week serves by season, or None."""
    ruta = chpp.club_file("leaguefixtures-%s-%d.xml" % (SERIE, TEMPORADA_PASADA), semana)
    return None if ruta is None else ET.parse(ruta).getroot()


def revisar(semana):
    fallos = []
    for serie in series(semana):
        fallos += revisar_tabla(semana, serie)
    actual = list(leer("leaguefixtures-%s.xml" % SERIE, semana).iter("Match"))
    calendario = {m.findtext("MatchID"): m for m in actual}
    anterior = pasada(semana)
    if anterior is not None:
        for m in anterior.iter("Match"):
            calendario.setdefault(m.findtext("MatchID"), m)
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
        if equipos(fijo) != equipos(partido):
            fallos.append("week %d: match %s has other teams in the fixtures" % (semana, ident))
        if partido.findtext("Status") == "FINISHED" and goles(fijo) != goles(partido):
            fallos.append("week %d: match %s has another result in the fixtures" % (semana, ident))
        if partido.findtext("Status") == "UPCOMING" and siguiente is None:
            siguiente = ident
    pendientes = sorted((m for m in actual if goles(m) is None and CLUB in equipos(m)),
                        key=lambda m: m.findtext("MatchDate"))
    esperado = pendientes[0].findtext("MatchID") if pendientes else None
    if siguiente != esperado:
        fallos.append("week %d: the club's next league match is %s in its list, %s in the fixtures"
                      % (semana, siguiente, esperado))
    return fallos


def revisar_nueva_temporada(semana):
    """Weeks 3 and 4: the new season's fixtures of every series served, the
    finished season served by season, the new table's teams and the world's
    round."""
    fallos = []
    for serie in series(semana):
        nombres = [e.findtext("TeamID") for e in leer("leaguedetails-%s.xml" % serie, semana).iter("Team")]
        partidos = list(leer("leaguefixtures-%s.xml" % serie, semana).iter("Match"))
        rondas = [partidos[4 * r:4 * r + 4] for r in range(14)]
        if len(partidos) != 56:
            fallos.append("week %d: series %s has %d fixtures" % (semana, serie, len(partidos)))
        for r, ronda in enumerate(rondas, 1):
            enRonda = sorted(e for m in ronda for e in equipos(m))
            if enRonda != sorted(nombres) or {m.findtext("MatchRound") for m in ronda} != {str(r)}:
                fallos.append("week %d: round %d of series %s is not its eight teams once" % (semana, r, serie))
            if len({m.findtext("MatchDate") for m in ronda}) != 1:
                fallos.append("week %d: round %d of series %s is played on several days" % (semana, r, serie))
        parejas = sorted(equipos(m) for m in partidos)
        if parejas != sorted(itertools.permutations(nombres, 2)):
            fallos.append("week %d: in series %s not every team meets every other at home and away" % (semana, serie))
    anterior = pasada(semana)
    if anterior is None:
        return fallos + ["week %d: the finished season's fixtures are not served by season" % semana]
    viejos = {m.findtext("MatchID"): m for m in leer("leaguefixtures-%s.xml" % SERIE, 2).iter("Match")}
    for m in anterior.iter("Match"):
        viejo = viejos.pop(m.findtext("MatchID"), None)
        if viejo is None or [viejo.findtext(c) for c in ("MatchRound", "MatchDate")] + list(equipos(viejo)) \
                != [m.findtext(c) for c in ("MatchRound", "MatchDate")] + list(equipos(m)):
            fallos.append("week %d: the finished season's match %s is not week 2's" % (semana, m.findtext("MatchID")))
        elif goles(viejo) is not None and goles(viejo) != goles(m):
            fallos.append("week %d: the finished season's match %s has another result than in week 2"
                          % (semana, m.findtext("MatchID")))
        if goles(m) is None:
            fallos.append("week %d: the finished season's match %s is not played" % (semana, m.findtext("MatchID")))
    if viejos:
        fallos.append("week %d: the finished season lacks week 2's matches %s" % (semana, sorted(viejos)))
    final = tabla(anterior.iter("Match"))
    ultimo = min(final, key=lambda e: (final[e][3], final[e][1] - final[e][2], final[e][1]))
    nuevos = {e.findtext("TeamID") for e in leer("leaguedetails-%s.xml" % SERIE, semana).iter("Team")}
    if ultimo in nuevos or not set(final) - {ultimo} <= nuevos or len(nuevos - set(final)) != 1:
        fallos.append("week %d: the new table is not the finished season's teams but the last (%s) and one promoted"
                      % (semana, ultimo))
    pendientes = [m for m in leer("leaguefixtures-%s.xml" % SERIE, semana).iter("Match") if goles(m) is None]
    ronda = min(int(m.findtext("MatchRound")) for m in pendientes) if pendientes else 14
    for liga in leer("worlddetails.xml", semana).iter("League"):
        if liga.findtext("LeagueName") == fechas.COUNTRY and int(liga.findtext("MatchRound")) != ronda:
            fallos.append("week %d: the world names round %s, the fixtures' next round is %d"
                          % (semana, liga.findtext("MatchRound"), ronda))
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
    for semana in SEMANAS:
        # Each document as the stand-in serves it in the week: fetched that
        # week, whichever week's folder it comes from.
        servido = fechas.FETCHED[semana]
        temporada, _ = fechas.season_week(fechas.COUNTRY, servido)
        for serie in series(semana):
            raiz = leer("leaguefixtures-%s.xml" % serie, semana)
            if int(raiz.findtext("Season")) != temporada:
                fallos.append("week %d: the fixtures of series %s name season %s, the calendar %d"
                              % (semana, serie, raiz.findtext("Season"), temporada))
        anterior = pasada(semana)
        if anterior is not None and (int(anterior.findtext("Season")) != TEMPORADA_PASADA
                                     or TEMPORADA_PASADA != fechas.season_week(fechas.COUNTRY, fechas.FETCHED[2])[0]):
            fallos.append("week %d: the finished season's fixtures name season %s, week 2's season is %d"
                          % (semana, anterior.findtext("Season"),
                             fechas.season_week(fechas.COUNTRY, fechas.FETCHED[2])[0]))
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
    fallos = [f for semana in SEMANAS for f in revisar(semana)]
    fallos += revisar_nueva_temporada(3) + revisar_nueva_temporada(4) + revisar_temporadas()
    for fallo in fallos:
        print(fallo)
    print("%d disagreement(s) in the demo series." % len(fallos) if fallos else "The demo series agrees with itself.")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
