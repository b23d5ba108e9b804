"""The demo's world in the present.

The documents of club/ are written as they stood in the weeks of March 2024:
week 1 fetched on 2024-03-02, week 2 on 2024-03-09 (week 6 of season 75 in
the game's calendar of España, the demo club's country), week 3 on
2024-05-25 (week 1 of season 76), week 4 on 2024-06-01 (week 2 of season
76). The stand-in serves them moved to the day
it runs: every date of a served document is moved by the same whole number
of weeks, so that week 2 is the game week holding today and week 1 the week
before it; every season a document names moves by the seasons that the move
crosses, so the seasons the documents name are the seasons of their dates in
the game's calendar of their country (the program's country table,
src/foundation/UPaises.cpp; comprobar_serie.py checks that the two agree).

Week 3 (fetched on 2024-05-25) is the first week of the next season: the
dates from 2024-05-25 on (those of week 4 too) are moved to the first weeks
of the season after this week's, the earlier ones with week 2. On the days when this week is
week 6 of its season both moves are the same; on others the last weeks of
season 75 that the documents name close up to, or pass, the next season's
start.

The day the stand-in takes for today is the local date, or the date in the
environment variable DNV_STANDIN_TODAY (YYYY-MM-DD) when it is set.

The game dates a document by the moment it is fetched. Week 2, the week
holding today, is the game's own week: its documents are fetched now, or at
the week's fetch moment (after its matches) while now is earlier. Now is
the local clock, or DNV_STANDIN_TODAY's day at the fetch time of day when
that is set; a test may pin it (chpp.py's now= control). The other weeks
are fetched at their own moments.
"""

import datetime
import os
import re

# The day the documents of club/ take for "this week": week 2's fetch.
BASE = datetime.date(2024, 3, 9)
# The first day of the next season in the documents of club/: week 3's fetch.
NEXT = datetime.date(2024, 5, 25)
# The day each week of the demo club is fetched, as club/ dates it, and the
# time of day of that week's download: every document of a week is fetched
# then, after the week's matches of that day.
FETCHED = {1: datetime.date(2024, 3, 2), 2: BASE, 3: NEXT, 4: NEXT + datetime.timedelta(days=7)}
FETCH_TIME = "20:15:00"
# The game's own week: the one holding today.
LIVE_WEEK = 2

# First day of season 1 of the countries whose leagues the documents name
# (the program's country table).
SEASON_STARTS = {
    "España": datetime.date(2001, 5, 26),
    "Sverige": datetime.date(1997, 9, 20),
    "Deutschland": datetime.date(1997, 9, 20),
}
COUNTRY = "España"

DAYS_IN_SEASON = 112

_DATE = re.compile(rb"(?<![0-9])((?:19|20)[0-9]{2})-([01][0-9])-([0-3][0-9])(?![0-9])")
_SEASON = re.compile(rb"<Season>([0-9]+)</Season>")
_LEAGUE = re.compile(rb"<League>.*?</League>", re.S)
_FETCHED = re.compile(rb"(<FetchedDate>)[0-9]{4}-[0-9]{2}-[0-9]{2}(?: [0-9]{2}:[0-9]{2}:[0-9]{2})?")


def today():
    text = os.environ.get("DNV_STANDIN_TODAY", "")
    if text:
        return datetime.date.fromisoformat(text)
    return datetime.date.today()


def now():
    """The moment the stand-in takes for now when no test pins it: the local
    clock to the second, or DNV_STANDIN_TODAY's day at FETCH_TIME."""
    text = os.environ.get("DNV_STANDIN_TODAY", "")
    if text:
        return datetime.datetime.combine(datetime.date.fromisoformat(text),
                                         datetime.time.fromisoformat(FETCH_TIME))
    return datetime.datetime.now().replace(microsecond=0)


def fetch_moment(week, present, calendar):
    """The moment a week's documents are fetched, as club/ dates them: the
    week's FETCHED at FETCH_TIME, or for the live week the present moment
    `present` (of the moved world) moved back to club/'s dates when it is
    later."""
    moment = datetime.datetime.combine(FETCHED.get(week, FETCHED[1]), datetime.time.fromisoformat(FETCH_TIME))
    if week == LIVE_WEEK and present is not None:
        moment = max(moment, present - datetime.timedelta(days=calendar.days))
    return moment


def fetched_in(body, week, moment=None):
    """A document of club/ as the game answers it in a week: its root's
    FetchedDate that week's download moment (`moment`, a datetime of club/'s
    dates, else FETCHED at FETCH_TIME), whatever the file says. A document
    another week's folder lends is thus dated in the week it is served, and
    every document of a download at one moment, as a download fetches
    them."""
    if moment is None:
        moment = datetime.datetime.combine(FETCHED.get(week, FETCHED[1]), datetime.time.fromisoformat(FETCH_TIME))
    text = moment.strftime("%Y-%m-%d %H:%M:%S").encode("ascii")
    return _FETCHED.sub(lambda m: m.group(1) + text, body, count=1)


def season_week(country, day):
    """(season, week) of a day in the calendar of a country."""
    days = (day - SEASON_STARTS[country]).days
    return days // DAYS_IN_SEASON + 1, days % DAYS_IN_SEASON // 7 + 1


class Calendar:
    """The move of the demo's documents for one day taken as today."""

    def __init__(self, day=None):
        day = day or today()
        start = SEASON_STARTS[COUNTRY]
        week_start = day - datetime.timedelta(days=(day - start).days % 7)
        self.days = (week_start - BASE).days
        season, week = season_week(COUNTRY, week_start)
        next_start = week_start + datetime.timedelta(days=7 * (17 - week))
        self.days_next = (next_start - NEXT).days
        self.seasons = {country: season_week(country, self.move(BASE))[0] - season_week(country, BASE)[0]
                        for country in SEASON_STARTS}

    def move(self, day):
        return day + datetime.timedelta(days=self.days if day < NEXT else self.days_next)

    def back_text(self, text):
        """A date text of the moved world (a request's) as the documents of
        club/ write it; any other text as it stands."""
        try:
            day = datetime.date.fromisoformat(text[:10])
        except (TypeError, ValueError):
            return text
        back = day - datetime.timedelta(days=self.days_next)
        if back < NEXT:
            back = day - datetime.timedelta(days=self.days)
        return back.isoformat() + text[10:]

    def season(self, season, country=COUNTRY):
        return season + self.seasons[country]

    def body(self, body):
        """A served document moved to the present: its dates and the seasons
        it names."""
        def date(m):
            try:
                day = datetime.date(int(m.group(1)), int(m.group(2)), int(m.group(3)))
            except ValueError:
                return m.group(0)
            return self.move(day).isoformat().encode("ascii")

        def league(m):
            block = m.group(0)
            name = re.search(rb"<LeagueName>([^<]*)</LeagueName>", block)
            country = name.group(1).decode("utf-8") if name else COUNTRY
            country = country if country in SEASON_STARTS else COUNTRY
            return _SEASON.sub(lambda s: b"<Season>%d</Season>" % self.season(int(s.group(1)), country), block)

        body = _DATE.sub(date, body)
        if b"<LeagueList>" in body:
            return _LEAGUE.sub(league, body)
        return _SEASON.sub(lambda s: b"<Season>%d</Season>" % self.season(int(s.group(1))), body)

    def series_name(self, name):
        """A file name of the archived series (tools/standin/club/series),
        "SS  -  NAME.xml", with its season moved."""
        m = re.match(r"([0-9]+)(  -  .*)", name)
        return "%d%s" % (self.season(int(m.group(1))), m.group(2)) if m else name
