#!/usr/bin/env python3
"""Writes data/Timetable.dat, the weekly timetable of every country, from the
weekly dates of a world-details document of the game's CHPP service.

    timetable.py WORLDDETAILS_XML [OUTPUT]

OUTPUT defaults to data/Timetable.dat beside this folder. Each league of the
document gives one row of the table (a grid table file of 11 columns, UTF-8,
CR LF line ends, one line per cell, ending with an empty row):

    0        the league's id
    1        the country's name as the program's country table writes it
             (src/foundation/UPaises.cpp, found by the league id), which is
             the name the Options tab's country field shows
    2 to 8   the week's events, earliest first from Monday: "DD HH:MM CC"
             with the day (01 Monday to 07 Sunday), the time of day in the
             game's time and the category: 02 training (TrainingDate),
             03 economy (EconomyDate), 04 a match (SeriesMatchDate, then
             CupMatchDate); the entries left over are empty
    9, 10    empty

A league without a country in the program's table, or a date that is not
"YYYY-MM-DD hh:mm:ss", is reported on standard error and left out (the
country or the entry). Rows follow the program's country table.
"""

import datetime
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
COUNTRIES = os.path.join(ROOT, "src", "foundation", "UPaises.cpp")
DEFAULT_OUTPUT = os.path.join(ROOT, "data", "Timetable.dat")

COLUMNS = 11
ENTRIES = 7
# Elements of a league with the weekly dates, and their categories.
EVENTS = (("TrainingDate", "02"), ("EconomyDate", "03"), ("SeriesMatchDate", "04"), ("CupMatchDate", "04"))
COUNTRY_ROW = re.compile(r'\{(\d+), "((?:[^"\\]|\\.)*)", "(\d*)", "(\d*)", "(\d*)"\}')


def countries(source=COUNTRIES):
    """The program's countries: [(row, local name, league id)] in row order."""
    with open(source, encoding="utf-8") as f:
        rows = [(int(r), name, league) for r, name, league, _, _ in COUNTRY_ROW.findall(f.read()) if league]
    if not rows:
        raise SystemExit("timetable.py: no country table found in %s" % source)
    return sorted(rows)


def entry(text, category):
    """"DD HH:MM CC" of a date-time text; None when it is no date-time."""
    try:
        moment = datetime.datetime.strptime(text.strip(), "%Y-%m-%d %H:%M:%S")
    except (AttributeError, ValueError):
        return None
    return "%02d %02d:%02d %s" % (moment.isoweekday(), moment.hour, moment.minute, category)


def weekly_entries(league, report):
    """The league's week, sorted from Monday on, padded to seven entries."""
    entries = []
    for element, category in EVENTS:
        text = league.findtext(element)
        made = entry(text, category)
        if made is None:
            report("league %s: %s %r is not a date-time" % (league.findtext("LeagueID"), element, text))
        else:
            entries.append(made)
    entries.sort(key=lambda e: (e[:2], e[3:8], e[9:]))
    return entries + [""] * (ENTRIES - len(entries))


def table_rows(document, country_rows, report):
    leagues = {}
    for league in ElementTree.parse(document).getroot().iter("League"):
        league_id = (league.findtext("LeagueID") or "").strip()
        if league_id:
            leagues[league_id] = league
    rows = []
    known = set()
    for _, name, league_id in country_rows:
        league = leagues.get(league_id)
        if league is None:
            continue
        known.add(league_id)
        rows.append([league_id, name] + weekly_entries(league, report) + ["", ""])
    for league_id in sorted(set(leagues) - known, key=int):
        report("league %s (%s) has no country in the program's table" % (league_id, leagues[league_id].findtext("EnglishName")))
    return rows


def grid_file(rows):
    lines = ["TIxoStringGrid", "1", "0", "0"]
    for row in rows + [[""] * COLUMNS]:
        assert len(row) == COLUMNS
        lines += row
    return "".join(line + "\r\n" for line in lines)


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    output = argv[2] if len(argv) == 3 else DEFAULT_OUTPUT

    def report(text):
        sys.stderr.write("timetable.py: %s\n" % text)

    try:
        rows = table_rows(argv[1], countries(), report)
    except (OSError, ElementTree.ParseError) as error:
        report("cannot read %s: %s" % (argv[1], error))
        return 1
    if not rows:
        report("no league of %s has a country in the program's table" % argv[1])
        return 1
    text = grid_file(rows)
    temporary = output + ".new"
    with open(temporary, "w", encoding="utf-8", newline="") as f:
        f.write(text)
        f.flush()
        os.fsync(f.fileno())
    os.replace(temporary, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
