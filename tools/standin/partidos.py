"""Documents of the demo club's world that follow from its match lists.

The match lists, league documents and national squads of club/ are files;
the documents that only repeat what they say are made here, in the shapes
of the real answers (tests/fixtures/chpp-real):

    matchlineup     one side's line-up of a finished match of any served
                    match list (eleven players)
    matchdetails    the match with both sides' ratings and its events (goals,
                    missed chances of both sides, bookings, injuries)
    matchorders     the club's orders of a coming match (or the answer for
                    a match without orders, no_orders)
    teamdetails     a club of the series or one met in a match list
    players         a club of the series (its form changes with the week)
    playerdetails   a national player or coach
    regiondetails   a region
    arenadetails    the arena of a match

The heavy world (control route heavy=N:M) adds N clubs 910001.. with M
finished matches each, for the download benchmark; rivals() lists them.
"""

import os
import re

import fechas

CLUB_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "club")

HEADER = ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<HattrickData>\r\n"
          "    <FileName>%s</FileName>\r\n    <Version>%s</Version>\r\n    <UserID>900001</UserID>\r\n"
          "    <FetchedDate>%s</FetchedDate>\r\n")
FOOTER = "</HattrickData>\r\n"
# The fetch moment of each week (fechas.FETCHED, at fechas.FETCH_TIME).
FETCHED = {week: "%s %s" % (day.isoformat(), fechas.FETCH_TIME) for week, day in fechas.FETCHED.items()}

HEAVY_FIRST = 910001


def club_players(team_id, week):
    """The demo club's own players, for its line-ups and match reports: the
    (id, first name, last name) of its players document of that week (the
    newest one served up to it); for its youth team, the academy's players
    of that week's youth players document."""
    if team_id == "900101":
        name, tag = "players-900101.xml", "PlayerID"
    elif team_id == "900301":
        name, tag = "youthplayerlist-900301.xml", "YouthPlayerID"
    else:
        return []
    for w in range(week, 0, -1):
        folder = CLUB_DIR if w == 1 else os.path.join(CLUB_DIR, "week%d" % w)
        path = os.path.join(folder, name)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                body = f.read()
            players = []
            for block in re.findall(r"<%s>(\d+)</%s>(.*?)</(?:YouthPlayer|Player)>" % (tag, tag), body, re.S):
                first = re.search(r"<FirstName>(.*?)</FirstName>", block[1], re.S)
                last = re.search(r"<LastName>(.*?)</LastName>", block[1], re.S)
                players.append((int(block[0]), first.group(1) if first else "", last.group(1) if last else ""))
            return players
    return []


def club_player_ids(team_id, week):
    """The ids of the demo club's own players (club_players)."""
    return [pid for pid, _, _ in club_players(team_id, week)]


def player_names(players):
    """First and last name of a player of a side whose own players
    (club_players) are given: those by their names, anybody else as
    "Jugador N<n>"."""
    own = {pid: (first, last) for pid, first, last in players}
    return lambda pid: own.get(pid, ("Jugador", "N%d" % (pid % 100)))


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def _text(block, name):
    m = re.search(r"<%s>([^<]*)</%s>" % (name, name), block)
    return m.group(1) if m else ""


def _match_lists(week):
    """Paths of every served match list of a week, newest week first."""
    folders = [os.path.join(CLUB_DIR, "week%d" % w) for w in range(week, 1, -1)] + [CLUB_DIR]
    paths = []
    for folder in folders:
        if os.path.isdir(folder):
            paths += [os.path.join(folder, f) for f in sorted(os.listdir(folder)) if f.startswith("matches-")]
    return paths


def series_of(team_id, week):
    """The series a club plays in in a week, as the league details served
    that week list it (the newest week's folder first): its unit's id, name
    and level and the club's name; None when no served series lists it."""
    folders = [os.path.join(CLUB_DIR, "week%d" % w) for w in range(week, 1, -1)] + [CLUB_DIR]
    for folder in folders:
        if not os.path.isdir(folder):
            continue
        for name in sorted(f for f in os.listdir(folder) if re.fullmatch(r"leaguedetails-[0-9]+\.xml", f)):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                text = f.read()
            for block in re.findall(r"<Team>(.*?)</Team>", text, re.S):
                if _text(block, "TeamID") == team_id:
                    return {"unit": _text(text, "LeagueLevelUnitID"), "name": _text(text, "LeagueLevelUnitName"),
                            "level": _text(text, "LeagueLevel"), "team_name": _text(block, "TeamName")}
    return None


def parse_matches(body):
    """The matches of a match list as dicts."""
    text = body.decode("utf-8") if isinstance(body, bytes) else body
    matches = []
    for block in re.findall(r"<Match>(.*?)</Match>", text, re.S):
        matches.append({
            "id": _text(block, "MatchID"), "home": _text(block, "HomeTeamID"), "home_name": _text(block, "HomeTeamName"),
            "away": _text(block, "AwayTeamID"), "away_name": _text(block, "AwayTeamName"),
            "date": _text(block, "MatchDate"), "type": _text(block, "MatchType"),
            "home_goals": _text(block, "HomeGoals"), "away_goals": _text(block, "AwayGoals"),
            "status": _text(block, "Status"), "system": _text(block, "SourceSystem")})
    return matches


class World:
    def __init__(self):
        self.heavy = (0, 0)

    # --- looking matches up

    def find_match(self, match_id, week):
        for path in _match_lists(week):
            with open(path, "rb") as f:
                for m in parse_matches(f.read()):
                    if m["id"] == match_id:
                        return m
        return self._heavy_match(match_id)

    def played_week(self, match_id, week):
        """The week a finished match was played in: the first whose served
        lists show it finished (the week served when none does). Its
        documents field the squads of that week, in whichever later week
        they are asked for, as the game keeps a match as it was played."""
        for w in range(1, week):
            m = self.find_match(match_id, w)
            if m is not None and m["status"] == "FINISHED":
                return w
        return week

    def team_name(self, team_id, week):
        for path in _match_lists(week):
            with open(path, "rb") as f:
                for m in parse_matches(f.read()):
                    if m["home"] == team_id:
                        return m["home_name"]
                    if m["away"] == team_id:
                        return m["away_name"]
        series = series_of(team_id, week)
        if series is not None:
            return series["team_name"]
        n = self._heavy_index(team_id)
        if n is not None:
            return "Rival Pesado %d" % n
        return None

    # --- the heavy world of the benchmark

    def _heavy_index(self, team_id):
        if not team_id.isdigit():
            return None
        n = int(team_id) - HEAVY_FIRST
        return n if 0 <= n < self.heavy[0] else None

    def rivals(self):
        return [str(HEAVY_FIRST + n) for n in range(self.heavy[0])]

    def heavy_matches(self, team_id):
        n = self._heavy_index(team_id)
        if n is None:
            return None
        matches = []
        for k in range(self.heavy[1]):
            other = HEAVY_FIRST + (n + k + 1) % max(self.heavy[0], 1)
            home = k % 2 == 0
            matches.append({
                "id": str(800000000 + n * 1000 + k), "home": team_id if home else str(other),
                "home_name": "Rival Pesado %d" % (n if home else other - HEAVY_FIRST),
                "away": str(other) if home else team_id,
                "away_name": "Rival Pesado %d" % (other - HEAVY_FIRST if home else n),
                "date": "2024-%02d-%02d 18:00:00" % (1 + k // 28, 1 + k % 28), "type": "1",
                "home_goals": str(k % 4), "away_goals": str(k % 3), "status": "FINISHED", "system": "Hattrick"})
        return matches

    def _heavy_match(self, match_id):
        if not match_id.isdigit() or not 800000000 <= int(match_id) < 900000000:
            return None
        n, _ = divmod(int(match_id) - 800000000, 1000)
        for m in self.heavy_matches(str(HEAVY_FIRST + n)) or []:
            if m["id"] == match_id:
                return m
        return None

    # --- documents

    def matches_document(self, team_id, week, first=None, last=None):
        matches = self.heavy_matches(team_id)
        if matches is None:
            # Another club's list: the matches of the served lists it played.
            seen = {}
            for path in _match_lists(week):
                with open(path, "rb") as f:
                    for m in parse_matches(f.read()):
                        if team_id in (m["home"], m["away"]) and m["id"] not in seen:
                            seen[m["id"]] = m
            if not seen and self.team_name(team_id, week) is None:
                return None
            matches = sorted(seen.values(), key=lambda m: m["date"])
        if first is not None:
            # The archive of a period: its finished matches between the dates.
            matches = [m for m in matches if m["status"] == "FINISHED" and first <= m["date"][:10] <= (last or "9999")]

        def item(m):
            score = ("                <HomeGoals>%(home_goals)s</HomeGoals>\r\n"
                     "                <AwayGoals>%(away_goals)s</AwayGoals>\r\n" % m) if m["status"] == "FINISHED" else ""
            return ("            <Match>\r\n                <MatchID>%(id)s</MatchID>\r\n"
                    "                <HomeTeam>\r\n                    <HomeTeamID>%(home)s</HomeTeamID>\r\n"
                    "                    <HomeTeamName>%(home_name)s</HomeTeamName>\r\n                </HomeTeam>\r\n"
                    "                <AwayTeam>\r\n                    <AwayTeamID>%(away)s</AwayTeamID>\r\n"
                    "                    <AwayTeamName>%(away_name)s</AwayTeamName>\r\n                </AwayTeam>\r\n"
                    "                <MatchDate>%(date)s</MatchDate>\r\n                <SourceSystem>%(system)s</SourceSystem>\r\n"
                    "                <MatchType>%(type)s</MatchType>\r\n" % dict(m, home_name=esc(m["home_name"]),
                                                                              away_name=esc(m["away_name"]))
                    + score + "                <Status>%s</Status>\r\n            </Match>\r\n" % m["status"])
        items = "".join(item(m) for m in matches)
        return (HEADER % ("matches.xml" if first is None else "matchesarchive.xml", "2.6" if first is None else "1.4",
                          FETCHED.get(week, FETCHED[1]))
                + "    <IsYouth>False</IsYouth>\r\n    <Team>\r\n        <TeamID>%s</TeamID>\r\n"
                  "        <TeamName>%s</TeamName>\r\n        <MatchList>\r\n%s        </MatchList>\r\n    </Team>\r\n"
                % (team_id, esc(self.team_name(team_id, week) or ""), items) + FOOTER).encode("utf-8")

    def lineup(self, match_id, team_id, week):
        m = self.find_match(match_id, week)
        if m is None or m["status"] != "FINISHED" or team_id not in (m["home"], m["away"]):
            return None
        name = m["home_name"] if team_id == m["home"] else m["away_name"]
        base = int(team_id) % 100000 * 100
        squad = club_players(team_id, self.played_week(match_id, week))
        own = [pid for pid, _, _ in squad]
        names = player_names(squad)

        def pid(i):
            # The demo club fields its own players first (the keeper first).
            return own[i] if i < len(own) else base + i + 1

        roles = (100, 101, 102, 103, 105, 106, 107, 108, 110, 111, 113)
        # In the club's home league match of week 2 its keeper and its right
        # back change places at 60': the keeper plays 60 minutes in goal and
        # the back 30, both under the weekly 90 of the keeper's training.
        swap = team_id == "900101" and m["id"] == "700000104" and len(own) >= 2
        final = list(roles)
        if swap:
            final[0], final[1] = final[1], final[0]
        players = "".join(
            "            <Player>\r\n                <PlayerID>%d</PlayerID>\r\n                <RoleID>%d</RoleID>\r\n"
            "                <FirstName>%s</FirstName>\r\n                <LastName>%s</LastName>\r\n"
            "                <NickName />\r\n                <RatingStars>%s</RatingStars>\r\n"
            "                <RatingStarsEndOfMatch>%s</RatingStarsEndOfMatch>\r\n"
            "                <Behaviour>0</Behaviour>\r\n            </Player>\r\n"
            % ((pid(i), role if i < 10 else 19) + tuple(esc(n) for n in names(pid(i))) + (2 + i % 4 / 2, 2 + i % 4 / 2))
            for i, role in enumerate(final))
        # The last starter is replaced at 60' by a substitute in his role.
        players += ("            <Player>\r\n                <PlayerID>%d</PlayerID>\r\n                <RoleID>113</RoleID>\r\n"
                    "                <FirstName>Jugador</FirstName>\r\n                <LastName>N12</LastName>\r\n"
                    "                <NickName />\r\n                <RatingStars>2.5</RatingStars>\r\n"
                    "                <RatingStarsEndOfMatch>2.5</RatingStarsEndOfMatch>\r\n"
                    "                <Behaviour>0</Behaviour>\r\n            </Player>\r\n" % (base + 12))
        def substitution(subject, obj, position):
            return ("            <Substitution>\r\n                <TeamID>%s</TeamID>\r\n"
                    "                <SubjectPlayerID>%d</SubjectPlayerID>\r\n                <ObjectPlayerID>%d</ObjectPlayerID>\r\n"
                    "                <OrderType>1</OrderType>\r\n                <NewPositionId>%d</NewPositionId>\r\n"
                    "                <NewPositionBehaviour>0</NewPositionBehaviour>\r\n                <MatchMinute>60</MatchMinute>\r\n"
                    "                <MatchPart>2</MatchPart>\r\n            </Substitution>\r\n"
                    % (team_id, subject, obj, position))
        orders = substitution(pid(10), base + 12, 113)
        if swap:
            # A change of position names the player as subject and object.
            orders += substitution(pid(0), pid(0), roles[1]) + substitution(pid(1), pid(1), roles[0])
        substitutions = "        <Substitutions>\r\n%s        </Substitutions>\r\n" % orders
        starting = "".join(
            "            <Player>\r\n                <PlayerID>%d</PlayerID>\r\n                <RoleID>%d</RoleID>\r\n"
            "                <FirstName>%s</FirstName>\r\n                <LastName>%s</LastName>\r\n"
            "                <NickName />\r\n                <Behaviour>0</Behaviour>\r\n            </Player>\r\n"
            % ((pid(i), role) + tuple(esc(n) for n in names(pid(i)))) for i, role in enumerate(roles))
        body = (HEADER % ("matchlineup.xml", "1.8", FETCHED.get(week, FETCHED[1]))
                + "    <MatchID>%s</MatchID>\r\n    <IsYouth>%s</IsYouth>\r\n    <MatchType>%s</MatchType>\r\n"
                  "    <MatchDate>%s</MatchDate>\r\n"
                  "    <HomeTeam>\r\n        <HomeTeamID>%s</HomeTeamID>\r\n        <HomeTeamName>%s</HomeTeamName>\r\n"
                  "    </HomeTeam>\r\n    <AwayTeam>\r\n        <AwayTeamID>%s</AwayTeamID>\r\n"
                  "        <AwayTeamName>%s</AwayTeamName>\r\n    </AwayTeam>\r\n"
                  "    <Arena>\r\n        <ArenaID>%s</ArenaID>\r\n        <ArenaName>%s</ArenaName>\r\n    </Arena>\r\n"
                  "    <Team>\r\n        <TeamID>%s</TeamID>\r\n        <TeamName>%s</TeamName>\r\n"
                  "        <ExperienceLevel>3</ExperienceLevel>\r\n        <StartingLineup>\r\n%s        </StartingLineup>\r\n"
                  "%s        <Lineup>\r\n%s        </Lineup>\r\n    </Team>\r\n"
                % (m["id"], "True" if m["system"].lower() == "youth" else "False", m["type"], m["date"],
                   m["home"], esc(m["home_name"]), m["away"], esc(m["away_name"]), self.arena_id(m["home"]),
                   esc(self.arena_name(m["home_name"])), team_id, esc(name), starting, substitutions, players)
                + FOOTER)
        return body.encode("utf-8")

    @staticmethod
    def _link(player_id, names):
        return "<a href=\"/Club/Players/Player.aspx?playerId=%d\">%s %s</a>" % ((player_id,) + names(player_id))

    @staticmethod
    def arena_id(team_id):
        return str(int(team_id) + 100) if team_id.isdigit() else "0"

    @staticmethod
    def arena_name(team_name):
        return "Estadio de la Demo" if team_name == "Dornavel Demo FC" else "Campo de " + team_name

    @staticmethod
    def sold(m):
        # Seats sold by type (terraces, basic, roof, VIP). The demo club's home
        # matches sell out its 8 000 terraces in the first week and leave room
        # in the second; elsewhere 12 000 seats.
        if m["home"] == "900101":
            return (8000, 2600, 560, 90) if m["id"] == "700000101" else (7200, 2500, 620, 80)
        return (7000, 3500, 1200, 300)

    def details(self, match_id, week):
        m = self.find_match(match_id, week)
        if m is None or m["status"] != "FINISHED":
            return None
        hg, ag = int(m["home_goals"] or 0), int(m["away_goals"] or 0)

        # Each side's own players, read once for the whole document.
        played = self.played_week(match_id, week)
        squads = {team: club_players(team, played) for team in (m["home"], m["away"])}
        sides = {team: player_names(squad) for team, squad in squads.items()}

        def player(team, n):
            # The n-th player of a side's line-up: the demo club's own players
            # stand where its line-ups put them.
            own = squads[team]
            return own[n - 1][0] if n - 1 < len(own) else int(team) % 100000 * 100 + n

        def link(team, pid):
            return self._link(pid, sides[team])

        def name(team, pid):
            return esc(" ".join(sides[team](pid)))

        events = ["            <Event>\r\n                <Minute>0</Minute>\r\n"
                  "                <EventTypeID>20</EventTypeID>\r\n                <EventVariation>0</EventVariation>\r\n"
                  "                <SubjectTeamID>%s</SubjectTeamID>\r\n                <SubjectPlayerID>0</SubjectPlayerID>\r\n"
                  "                <ObjectPlayerID>0</ObjectPlayerID>\r\n"
                  "                <EventText>%s play a 4-4-2 formation.</EventText>\r\n            </Event>\r\n"
                  % (team, esc(name)) for team, name in ((m["home"], m["home_name"]), (m["away"], m["away_name"]))]
        goals = [(m["home"], i) for i in range(hg)] + [(m["away"], i) for i in range(ag)]
        timed = []
        for n, (team, i) in enumerate(goals):
            timed.append((10 + n * 9,
                          "            <Event>\r\n                <Minute>%d</Minute>\r\n"
                          "                <EventTypeID>%d</EventTypeID>\r\n                <EventVariation>0</EventVariation>\r\n"
                          "                <SubjectTeamID>%s</SubjectTeamID>\r\n"
                          "                <SubjectPlayerID>%d</SubjectPlayerID>\r\n"
                          "                <ObjectPlayerID>0</ObjectPlayerID>\r\n"
                          "                <EventText>%s</EventText>\r\n            </Event>\r\n"
                          % (10 + n * 9, 100 + n % 7, team, player(team, 10),
                             esc(link(team, player(team, 10)) + " scores!"))))
        # The missed chances of both sides (normal attacks, special events and
        # counter-attacks, varying from match to match), a booking of the away
        # side and an injury the home player plays on with, in minute order
        # among the goals.
        kind = int(m["id"]) % 3
        chances = [(7, 202, 1, m["home"], player(m["home"], 11), "misses on the left."),
                   (16, 203, 2, m["away"], player(m["away"], 9), "misses on the right."),
                   (24, 215 if kind else 241, 1, m["home"], player(m["home"], 8),
                    "rushes past his marker but shoots wide." if kind else "misses a counter-attack."),
                   (33, 241 if kind == 2 else 205, 1, m["away"], player(m["away"], 10),
                    "misses a counter-attack." if kind == 2 else "tries something unexpected and misses."),
                   (38, 511, 1, m["away"], player(m["away"], 5), "is booked for cheating."),
                   (42, 90, 1, m["home"], player(m["home"], 6), "is injured but plays on.")]
        for minute, type_, variation, team, subject, text in chances:
            timed.append((minute,
                          "            <Event>\r\n                <Minute>%d</Minute>\r\n"
                          "                <EventTypeID>%d</EventTypeID>\r\n"
                          "                <EventVariation>%d</EventVariation>\r\n"
                          "                <SubjectTeamID>%s</SubjectTeamID>\r\n"
                          "                <SubjectPlayerID>%d</SubjectPlayerID>\r\n"
                          "                <ObjectPlayerID>0</ObjectPlayerID>\r\n"
                          "                <EventText>%s</EventText>\r\n            </Event>\r\n"
                          % (minute, type_, variation, team, subject, esc(link(team, subject) + " " + text))))
        events += [text for _, text in sorted(timed, key=lambda t: t[0])]

        # The line-ups, each half's possession, a booking, an injury and the
        # end of the match, as the report and the events pages read them.
        def event(minute, type_, team, subject, obj, text):
            return ("            <Event>\r\n                <Minute>%d</Minute>\r\n"
                    "                <EventTypeID>%d</EventTypeID>\r\n                <EventVariation>1</EventVariation>\r\n"
                    "                <SubjectTeamID>%s</SubjectTeamID>\r\n                <SubjectPlayerID>%d</SubjectPlayerID>\r\n"
                    "                <ObjectPlayerID>%d</ObjectPlayerID>\r\n                <EventText>%s</EventText>\r\n"
                    "            </Event>\r\n" % (minute, type_, team, subject, obj, esc(text)))
        events[2:2] = [event(0, 21, m["home"], 0, 0, "Line-up: " + link(m["home"], player(m["home"], 1)) + "."),
                       event(0, 21, m["away"], 0, 0, "Line-up: " + link(m["away"], player(m["away"], 1)) + ".")]
        events += [event(45, 40, m["home"], 0, 55, "%s had 55%% of the ball." % m["home_name"]),
                   event(60, 510, m["home"], player(m["home"], 4), 0, link(m["home"], player(m["home"], 4)) + " is booked."),
                   event(70, 92, m["away"], player(m["away"], 7), 0, link(m["away"], player(m["away"], 7)) + " is injured."),
                   event(90, 40, m["away"], 0, 52, "%s had 52%% of the ball." % m["away_name"]),
                   event(90, 599, "0", 0, 0, "The match is over.")]
        scorers = "".join(
            "            <Goal>\r\n                <ScorerPlayerID>%d</ScorerPlayerID>\r\n"
            "                <ScorerPlayerName>%s</ScorerPlayerName>\r\n                <ScorerTeamID>%s</ScorerTeamID>\r\n"
            "                <ScorerHomeGoals>%d</ScorerHomeGoals>\r\n                <ScorerAwayGoals>%d</ScorerAwayGoals>\r\n"
            "                <ScorerMinute>%d</ScorerMinute>\r\n            </Goal>\r\n"
            % (player(team, 10), name(team, player(team, 10)), team, i + 1 if team == m["home"] else hg, i + 1 if team == m["away"] else 0,
               10 + n * 9) for n, (team, i) in enumerate(goals))
        bookings = ("            <Booking>\r\n                <BookingPlayerID>%d</BookingPlayerID>\r\n"
                    "                <BookingPlayerName>%s</BookingPlayerName>\r\n"
                    "                <BookingTeamID>%s</BookingTeamID>\r\n                <BookingType>1</BookingType>\r\n"
                    "                <BookingMinute>60</BookingMinute>\r\n            </Booking>\r\n"
                    % (player(m["home"], 4), name(m["home"], player(m["home"], 4)), m["home"])
                    + "            <Booking>\r\n                <BookingPlayerID>%d</BookingPlayerID>\r\n"
                    "                <BookingPlayerName>%s</BookingPlayerName>\r\n"
                    "                <BookingTeamID>%s</BookingTeamID>\r\n                <BookingType>1</BookingType>\r\n"
                    "                <BookingMinute>38</BookingMinute>\r\n            </Booking>\r\n"
                    % (player(m["away"], 5), name(m["away"], player(m["away"], 5)), m["away"]))

        def side(prefix, team, name, goals_):
            return ("        <%sTeam>\r\n            <%sTeamID>%s</%sTeamID>\r\n"
                    "            <%sTeamName>%s</%sTeamName>\r\n            <Formation>4-4-2</Formation>\r\n"
                    "            <%sGoals>%s</%sGoals>\r\n            <TacticType>0</TacticType>\r\n"
                    "            <TacticSkill>0</TacticSkill>\r\n            <RatingMidfield>30</RatingMidfield>\r\n"
                    "            <RatingRightDef>28</RatingRightDef>\r\n            <RatingMidDef>29</RatingMidDef>\r\n"
                    "            <RatingLeftDef>27</RatingLeftDef>\r\n            <RatingRightAtt>25</RatingRightAtt>\r\n"
                    "            <RatingMidAtt>26</RatingMidAtt>\r\n            <RatingLeftAtt>24</RatingLeftAtt>\r\n"
                    "        </%sTeam>\r\n"
                    % (prefix, prefix, team, prefix, prefix, esc(name), prefix, prefix, goals_, prefix, prefix))
        body = (HEADER % ("matchdetails.xml", "2.3", FETCHED.get(week, FETCHED[1]))
                + "    <SourceSystem>%s</SourceSystem>\r\n    <Match>\r\n        <MatchID>%s</MatchID>\r\n"
                  "        <MatchType>%s</MatchType>\r\n        <MatchDate>%s</MatchDate>\r\n"
                % (m["system"] or "Hattrick", m["id"], m["type"], m["date"])
                + side("Home", m["home"], m["home_name"], hg) + side("Away", m["away"], m["away_name"], ag)
                + "        <Arena>\r\n            <ArenaID>%s</ArenaID>\r\n            <ArenaName>%s</ArenaName>\r\n"
                  "            <WeatherID>1</WeatherID>\r\n            <SoldTotal>%d</SoldTotal>\r\n"
                  "            <SoldTerraces>%d</SoldTerraces>\r\n            <SoldBasic>%d</SoldBasic>\r\n"
                  "            <SoldRoof>%d</SoldRoof>\r\n            <SoldVIP>%d</SoldVIP>\r\n        </Arena>\r\n"
                % ((self.arena_id(m["home"]), esc(self.arena_name(m["home_name"])))
                   + (sum(self.sold(m)),) + self.sold(m))
                + "        <Scorers>\r\n%s        </Scorers>\r\n        <Bookings>\r\n%s        </Bookings>\r\n"
                % (scorers, bookings)
                + "        <EventList>\r\n%s        </EventList>\r\n    </Match>\r\n" % "".join(events)
                + FOOTER)
        return body.encode("utf-8")

    def orders(self, match_id, team_id, week):
        m = self.find_match(match_id, week)
        if m is None or m["status"] != "UPCOMING" or team_id not in (m["home"], m["away"]):
            return None
        body = (HEADER % ("matchorders.xml", "2.2", FETCHED.get(week, FETCHED[1]))
                + "    <MatchData>\r\n        <MatchID>%s</MatchID>\r\n        <HomeTeam>\r\n"
                  "            <HomeTeamID>%s</HomeTeamID>\r\n            <HomeTeamName>%s</HomeTeamName>\r\n"
                  "        </HomeTeam>\r\n        <AwayTeam>\r\n            <AwayTeamID>%s</AwayTeamID>\r\n"
                  "            <AwayTeamName>%s</AwayTeamName>\r\n        </AwayTeam>\r\n"
                  "        <Arena>\r\n            <ArenaID>%s</ArenaID>\r\n            <ArenaName>%s</ArenaName>\r\n"
                  "        </Arena>\r\n        <MatchDate>%s</MatchDate>\r\n        <MatchType>%s</MatchType>\r\n"
                  "        <Lineup>\r\n            <Positions>\r\n%s"
                  "            </Positions>\r\n        </Lineup>\r\n    </MatchData>\r\n"
                % (m["id"], m["home"], esc(m["home_name"]), m["away"], esc(m["away_name"]), self.arena_id(m["home"]),
                   esc(self.arena_name(m["home_name"])), m["date"], m["type"], self._order_players(team_id, week))
                + FOOTER)
        return body.encode("utf-8")

    @staticmethod
    def no_orders(match_id, week):
        """The game's answer for a match whose orders were not given: the
        match named, its data marked not available (the shape of the real
        matchorders-empty.xml)."""
        body = (HEADER % ("matchorders.xml", "2.2", FETCHED.get(week, FETCHED[1]))
                + "    <MatchID>%s</MatchID>\r\n    <IsYouth>False</IsYouth>\r\n"
                  "    <MatchData Available=\"False\" />\r\n" % (match_id if match_id.isdigit() else "0")
                + FOOTER)
        return body.encode("utf-8")

    @staticmethod
    def _order_players(team_id, week):
        """The ordered players: the club's keeper; the youth team's academy
        players as keeper, central defender (offensive) and inner midfielder,
        the first of them also captain."""
        def player(pid, role, behaviour, name=("", "")):
            names = ("                    <FirstName>%s</FirstName>\r\n                    <LastName>%s</LastName>\r\n"
                     % name) if name[0] else ""
            return ("                <Player>\r\n                    <PlayerID>%d</PlayerID>\r\n"
                    "                    <RoleID>%d</RoleID>\r\n%s                    <Behaviour>%d</Behaviour>\r\n"
                    "                </Player>\r\n" % (pid, role, names, behaviour))
        youth = club_player_ids(team_id, week) if team_id == "900301" else []
        if not youth:
            return player(500000001, 100, 0)
        roles = ((100, 0), (103, 1), (107, 0))
        text = "".join(player(pid, role, behaviour, ("Juvenil", str(pid % 100)))
                       for pid, (role, behaviour) in zip(youth, roles))
        return text + player(youth[0], 18, 0, ("Juvenil", str(youth[0] % 100)))

    def arena(self, arena_id, week):
        if not arena_id.isdigit():
            return None
        team = str(int(arena_id) - 100)
        name = self.team_name(team, week)
        if name is None:
            return None
        league, league_name = ("1", "Sverige") if team.startswith("9001") and team >= "900190" else ("36", "España")
        body = (HEADER % ("arenadetails.xml", "1.5", FETCHED.get(week, FETCHED[1]))
                + "    <Arena>\r\n        <ArenaID>%s</ArenaID>\r\n        <ArenaName>%s</ArenaName>\r\n"
                  "        <Team>\r\n            <TeamID>%s</TeamID>\r\n            <TeamName>%s</TeamName>\r\n"
                  "        </Team>\r\n        <League>\r\n            <LeagueID>%s</LeagueID>\r\n"
                  "            <LeagueName>%s</LeagueName>\r\n        </League>\r\n"
                  "        <Region>\r\n            <RegionID>%s</RegionID>\r\n            <RegionName>Región Demo</RegionName>\r\n"
                  "        </Region>\r\n        <CurrentCapacity>\r\n            <Terraces>9000</Terraces>\r\n"
                  "            <Basic>2000</Basic>\r\n            <Roof>800</Roof>\r\n            <VIP>200</VIP>\r\n"
                  "            <Total>12000</Total>\r\n        </CurrentCapacity>\r\n    </Arena>\r\n"
                % (arena_id, esc(self.arena_name(name)), team, esc(name), league, league_name,
                   "9002" if league == "36" else "9102")
                + FOOTER)
        return body.encode("utf-8")

    def region(self, region_id, week):
        if region_id not in ("9002", "9102"):
            return None
        name, league = ("Región Demo", "36") if region_id == "9002" else ("Region Nord", "1")
        body = (HEADER % ("regiondetails.xml", "1.2", FETCHED.get(week, FETCHED[1]))
                + "    <League>\r\n        <LeagueID>%s</LeagueID>\r\n        <Region>\r\n"
                  "            <RegionID>%s</RegionID>\r\n            <RegionName>%s</RegionName>\r\n"
                  "            <WeatherID>2</WeatherID>\r\n            <TomorrowWeatherID>3</TomorrowWeatherID>\r\n"
                  "            <NumberOfUsers>120</NumberOfUsers>\r\n            <NumberOfOnline>7</NumberOfOnline>\r\n"
                  "        </Region>\r\n    </League>\r\n" % (league, region_id, name)
                + FOOTER)
        return body.encode("utf-8")

    def team_details(self, team_id, week, include_flags=False):
        """A club of the series; its flags only when the request asks for
        them (includeFlags=true), as the game's service does."""
        name = self.team_name(team_id, week)
        if name is None:
            return None
        foreign = team_id >= "900190" and team_id < "900200"
        # The flags a club collected: its own league at home, the other
        # league of the demo world away for every other club.
        home = [(league_of, name_of) for league_of, name_of in (("36", "España"), ("1", "Sverige"))
                if (league_of == "1") == foreign]
        away = [("1", "Sverige")] if int(team_id) % 2 == 0 else []

        def flags(items):
            return "".join("                <Flag>\r\n                    <LeagueId>%s</LeagueId>\r\n"
                           "                    <LeagueName>%s</LeagueName>\r\n                </Flag>\r\n" % f
                           for f in items)
        league, league_name = ("1", "Sverige") if foreign else ("36", "España")
        # The series whose details list the club that week; any other club
        # of España in the demo club's.
        unit, unit_name, level = ("5101", "III.3", "4") if foreign else ("3621", "IV.12", "4")
        series = series_of(team_id, week)
        if series is not None and not foreign:
            unit, unit_name, level = series["unit"], series["name"], series["level"]
        body = (HEADER % ("teamdetails.xml", "2.4", FETCHED.get(week, FETCHED[1]))
                + "    <User>\r\n        <UserID>%d</UserID>\r\n        <Language>\r\n            <LanguageID>6</LanguageID>\r\n"
                  "            <LanguageName>Español</LanguageName>\r\n        </Language>\r\n"
                  "        <SupporterTier>none</SupporterTier>\r\n        <Loginname>Manager%s</Loginname>\r\n"
                  "        <Name>HIDDEN</Name>\r\n        <ICQ />\r\n        <SignupDate>2019-07-14 18:02:11</SignupDate>\r\n"
                  "        <ActivationDate>2019-07-14 18:40:00</ActivationDate>\r\n"
                  "        <LastLoginDate>%s</LastLoginDate>\r\n    </User>\r\n"
                  "    <Team>\r\n        <TeamID>%s</TeamID>\r\n        <TeamName>%s</TeamName>\r\n"
                  "        <ShortTeamName>%s</ShortTeamName>\r\n"
                  "        <Arena>\r\n            <ArenaID>%s</ArenaID>\r\n            <ArenaName>%s</ArenaName>\r\n"
                  "        </Arena>\r\n        <League>\r\n            <LeagueID>%s</LeagueID>\r\n"
                  "            <LeagueName>%s</LeagueName>\r\n        </League>\r\n"
                  "        <Region>\r\n            <RegionID>9002</RegionID>\r\n            <RegionName>Región Demo</RegionName>\r\n"
                  "        </Region>\r\n        <LeagueLevelUnit>\r\n            <LeagueLevelUnitID>%s</LeagueLevelUnitID>\r\n"
                  "            <LeagueLevelUnitName>%s</LeagueLevelUnitName>\r\n            <LeagueLevel>%s</LeagueLevel>\r\n"
                  "        </LeagueLevelUnit>\r\n        <Cup>\r\n            <StillInCup>False</StillInCup>\r\n"
                  "        </Cup>\r\n        <HomePage>https://example.org/club/%s</HomePage>\r\n"
                  "        <BotStatus>\r\n            <IsBot>False</IsBot>\r\n        </BotStatus>\r\n"
                  "        <NumberOfVictories>%d</NumberOfVictories>\r\n        <NumberOfUndefeated>%d</NumberOfUndefeated>\r\n"
                  "%s    </Team>\r\n"
                % (int(team_id) + 1000, team_id, FETCHED.get(week, FETCHED[1]), team_id, esc(name), esc(name[:12]),
                   self.arena_id(team_id), esc(self.arena_name(name)), league, league_name, unit, unit_name, level, team_id,
                   int(team_id) % 7, int(team_id) % 5,
                   ("        <Flags>\r\n            <HomeFlags>\r\n%s            </HomeFlags>\r\n"
                    "            <AwayFlags>\r\n%s            </AwayFlags>\r\n        </Flags>\r\n"
                    % (flags(home), flags(away))) if include_flags else "")
                + FOOTER)
        return body.encode("utf-8")

    def players(self, team_id, week):
        """A club of the series: eleven players whose form changes in week 2."""
        name = self.team_name(team_id, week)
        if name is None:
            return None
        base = int(team_id) % 100000 * 100
        items = "".join(
            "            <Player>\r\n                <PlayerID>%d</PlayerID>\r\n"
            "                <FirstName>Jugador</FirstName>\r\n                <NickName />\r\n"
            "                <LastName>N%d</LastName>\r\n                <PlayerNumber>%d</PlayerNumber>\r\n"
            "                <Age>%d</Age>\r\n                <AgeDays>%d</AgeDays>\r\n"
            "                <TSI>%d</TSI>\r\n                <PlayerForm>%d</PlayerForm>\r\n"
            "                <Experience>%d</Experience>\r\n                <Leadership>4</Leadership>\r\n"
            "                <Salary>%d</Salary>\r\n                <Specialty>0</Specialty>\r\n"
            "                <CountryID>35</CountryID>\r\n                <InjuryLevel>%d</InjuryLevel>\r\n"
            "                <Cards>%d</Cards>\r\n                <Agreeability>%d</Agreeability>\r\n"
            "                <Aggressiveness>%d</Aggressiveness>\r\n                <Honesty>%d</Honesty>\r\n"
            "                <TransferListed>%d</TransferListed>\r\n%s"
            "                <LeagueGoals>%d</LeagueGoals>\r\n                <CupGoals>0</CupGoals>\r\n"
            "                <FriendliesGoals>%d</FriendliesGoals>\r\n                <CareerGoals>%d</CareerGoals>\r\n"
            "                <CareerHattricks>0</CareerHattricks>\r\n            </Player>\r\n"
            % (base + i + 1, i + 1, i + 1, 20 + i, i * 9, 3000 + 250 * i, 5 + (1 if week >= 2 and i == 0 else 0),
               3 + i % 4, 9000 + 500 * i, 2 if i == 4 else -1, 3 if i == 7 else 0, i % 6, (i + 2) % 6, (i + 4) % 6,
               1 if i == 9 else 0,
               "                <TrainerData>\r\n                    <TrainerType>2</TrainerType>\r\n"
               "                    <TrainerSkill>5</TrainerSkill>\r\n                </TrainerData>\r\n" if i == 10 else "",
               (int(team_id) + i) % 4 if i >= 8 else 0, i % 3, 3 * i) for i in range(11))
        body = (HEADER % ("players.xml", "2.1", FETCHED.get(week, FETCHED[1]))
                + "    <UserSupporterTier>none</UserSupporterTier>\r\n    <IsYouth>False</IsYouth>\r\n"
                  "    <ActionType>view</ActionType>\r\n    <IsPlayingMatch>False</IsPlayingMatch>\r\n"
                  "    <Team>\r\n        <TeamID>%s</TeamID>\r\n        <TeamName>%s</TeamName>\r\n"
                  "        <PlayerList>\r\n%s        </PlayerList>\r\n    </Team>\r\n" % (team_id, esc(name), items)
                + FOOTER)
        return body.encode("utf-8")

    def player_details(self, player_id, week):
        """A national player (ids 600000001..) or coach (6900000..)."""
        if not player_id.isdigit() or not 600000000 <= int(player_id) < 700000000:
            return None
        n = int(player_id) % 100
        body = (HEADER % ("playerdetails.xml", "2.6", FETCHED.get(week, FETCHED[1]))
                + "    <IsPlayingMatch>False</IsPlayingMatch>\r\n    <Player>\r\n"
                  "        <PlayerID>%s</PlayerID>\r\n        <FirstName>Seleccionado</FirstName>\r\n"
                  "        <NickName />\r\n        <LastName>N%d</LastName>\r\n        <PlayerNumber>%d</PlayerNumber>\r\n"
                  "        <Age>%d</Age>\r\n        <AgeDays>%d</AgeDays>\r\n        <PlayerForm>%d</PlayerForm>\r\n"
                  "        <Cards>0</Cards>\r\n        <InjuryLevel>-1</InjuryLevel>\r\n"
                  "        <Statement>A por todas</Statement>\r\n        <TrainerData>\r\n"
                  "            <TrainerType>2</TrainerType>\r\n            <TrainerSkill>5</TrainerSkill>\r\n"
                  "        </TrainerData>\r\n        <OwningTeam>\r\n            <TeamID>%d</TeamID>\r\n"
                  "            <TeamName>Club %d</TeamName>\r\n            <LeagueID>%s</LeagueID>\r\n"
                  "        </OwningTeam>\r\n        <Salary>%d</Salary>\r\n        <IsAbroad>%s</IsAbroad>\r\n"
                  "        <Agreeability>2</Agreeability>\r\n        <Aggressiveness>2</Aggressiveness>\r\n"
                  "        <Honesty>3</Honesty>\r\n        <Experience>%d</Experience>\r\n"
                  "        <Leadership>5</Leadership>\r\n        <Specialty>%d</Specialty>\r\n"
                  "        <NativeCountryID>35</NativeCountryID>\r\n        <NativeLeagueID>%s</NativeLeagueID>\r\n"
                  "        <TSI>%d</TSI>\r\n        <Caps>%d</Caps>\r\n        <CapsU20>%d</CapsU20>\r\n"
                  "        <CareerGoals>%d</CareerGoals>\r\n        <CareerHattricks>0</CareerHattricks>\r\n"
                  "        <LeagueGoals>%d</LeagueGoals>\r\n        <TransferListed>False</TransferListed>\r\n"
                  "    </Player>\r\n"
                % (player_id, n, n, 19 + n % 12, n * 7, 4 + n % 4, 920000 + n, n, "1" if n % 3 == 0 else "36",
                   40000 + 1000 * n, "True" if n % 3 == 0 else "False", 4 + n % 5, n % 6,
                   "99" if n == 7 else "36", 50000 + 3000 * n, n * 2, n, n * 3, n)
                + FOOTER)
        return body.encode("utf-8")
