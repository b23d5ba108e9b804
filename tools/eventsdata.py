#!/usr/bin/env python3
"""Writes data/EventsData.dat, the table of match-event classes.

The table is a grid table file of 8 columns and 601 rows: a header row, then
one row per event type number 001 to 600 (the game's match event types; no
type 000 exists, so an empty type, padded to "000", finds no row).

    col 0  event type, three digits ("011")
    col 1  (unused, empty)
    col 2  group: 0 chance, 1 course of the match, 2 injury, 3 card, 4 team event
    col 3  sub-class: chance 0 goal / 1 missed; course of the match 0 begin,
           1 disposition, 2 line-up, 3 arena, 4 half time, 5 dominated, 6 end,
           7 best player, 8 worst player, 9 result; injury 0 left the field /
           1 still playing; card 0 yellow / 1 second yellow / 2 red; team
           event 0..13 (organisation +/-, pressing, team back, powerful +/-,
           technical +/-, quick -, underestimation, nerves, new captain,
           hat-trick, other)
    col 4  kind of chance: 0 normal, 1 special event, 2 counter-attack
    col 5  kind of special event: 2 corner, 4 experience, 5 quick,
           6 unpredictable, 7 winger, 8 technical, 9 long shot, 10 tired
           defender, 11 other
    col 6  direction of a normal chance or counter-attack: 0 central, 1 right,
           2 left, 3 penalty, 4 free kick, 5 indirect free kick, 6 long shot
    col 7  what the event is (for whoever maintains the table)

Columns 1 to 6, each followed by ",", make the class text the program reads
by character position; a type the game does not use has empty class cells.

Usage: tools/eventsdata.py [output path]   (default: data/EventsData.dat
beside this script's folder)
"""

import os
import sys

# The game's event types are grouped by hundreds: 0xx information, 1xx
# goals, 2xx chances without a goal (the same numbering as 1xx), 3xx weather
# and tactical events, 5xx cards.

# Last digit of a normal attack -> direction code.
NORMAL_DIRECTION = {0: ("4", "free kick"), 1: ("0", "through the middle"),
                    2: ("2", "on the left"), 3: ("1", "on the right"),
                    4: ("3", "penalty")}

# Tens of the goal numbers (1xx) whose units 0-4 are normal attacks.
NORMAL_TENS = {0: "normal attack", 1: "equaliser", 2: "taking the lead",
               3: "increasing the lead", 5: "normal attack", 6: "normal attack",
               7: "normal attack"}

# Special events: units (tens digit, units digit) of 1xx/2xx -> (kind, text).
SPECIAL = {
    (0, 5): ("6", "unpredictable long pass"),
    (0, 6): ("6", "unpredictable player on his own"),
    (0, 7): ("9", "long shot"),
    (0, 8): ("6", "unpredictable special action"),
    (0, 9): ("6", "unpredictable: opponent's mistake"),
    (1, 5): ("5", "quick player rushes and shoots"),
    (1, 6): ("5", "quick player rushes and passes"),
    (1, 7): ("10", "tired defender's mistake"),
    (1, 8): ("2", "corner to anyone"),
    (1, 9): ("2", "corner to the head specialist"),
    (3, 5): ("4", "experienced forward"),
    (3, 6): ("4", "inexperienced defender's mistake"),
    (3, 7): ("7", "winger to the head specialist"),
    (3, 8): ("7", "winger to anyone"),
    (3, 9): ("8", "technical player beats a head specialist"),
}

# Counter-attacks: units of 14x/24x -> direction.
COUNTER = {0: ("4", "free kick"), 1: ("0", "through the middle"),
           2: ("2", "on the left"), 3: ("1", "on the right")}

# Events outside the chances: type -> (group, sub-class, text).
OTHER = {
    20: ("1", "1", "tactical disposition (formation)"),
    21: ("1", "2", "line-up"),
    22: ("1", "2", "players from the neighbourhood"),
    23: ("1", "1", "both teams use the same formation"),
    24: ("1", "1", "the teams use different formations"),
    25: ("1", "3", "regional derby"),
    26: ("1", "3", "neutral ground"),
    27: ("1", "3", "the away team plays at home"),
    30: ("1", "3", "spectators and weather: rain"),
    31: ("1", "3", "spectators and weather: cloudy"),
    32: ("1", "3", "spectators and weather: fair"),
    33: ("1", "3", "spectators and weather: sunny"),
    35: ("1", "3", "arena extended with temporary seats"),
    36: ("1", "3", "venue and weather: rain"),
    37: ("1", "3", "venue and weather: cloudy"),
    38: ("1", "3", "venue and weather: fair"),
    39: ("1", "3", "venue and weather: sunny"),
    40: ("1", "5", "possession: one team dominated"),
    41: ("1", "7", "best player"),
    42: ("1", "8", "worst player"),
    45: ("1", "4", "half-time result"),
    46: ("4", "12", "hat-trick"),
    47: ("1", "5", "possession: no team dominated"),
    55: ("4", "10", "penalty shoot-out: goal by a technical player"),
    56: ("4", "10", "penalty shoot-out: goal, no nerves"),
    57: ("4", "10", "penalty shoot-out: goal in spite of nerves"),
    58: ("4", "10", "penalty shoot-out: missed because of nerves"),
    59: ("4", "10", "penalty shoot-out: missed without nerves"),
    60: ("4", "9", "underestimation"),
    61: ("4", "1", "organisation breaks"),
    62: ("4", "3", "the team falls back"),
    63: ("4", "9", "underestimation ends at half time"),
    64: ("4", "9", "the team reassesses the opponent"),
    68: ("4", "2", "pressing"),
    70: ("1", "9", "extra time"),
    71: ("1", "9", "penalty shoot-out after extra time"),
    72: ("1", "9", "extra time decided"),
    73: ("1", "9", "coin toss after the penalty shoot-out"),
    80: ("4", "11", "new captain"),
    81: ("4", "13", "new set pieces taker"),
    90: ("2", "1", "injured, keeps playing"),
    91: ("2", "0", "moderately injured, leaves the field"),
    92: ("2", "0", "badly injured, leaves the field"),
    93: ("2", "0", "injured, no substitute left"),
    94: ("2", "1", "injured after a foul, keeps playing"),
    95: ("2", "0", "injured after a foul, leaves the field"),
    96: ("2", "0", "injured after a foul, no substitute left"),
    97: ("2", "0", "keeper injured, a field player takes his place"),
    301: ("4", "7", "weather: technical player suffers in the rain"),
    302: ("4", "4", "weather: powerful player thrives in the rain"),
    303: ("4", "6", "weather: technical player thrives in the sun"),
    304: ("4", "5", "weather: powerful player suffers in the sun"),
    305: ("4", "8", "weather: quick player suffers in the rain"),
    306: ("4", "8", "weather: quick player suffers in the sun"),
    331: ("1", "1", "tactic: pressing"),
    332: ("1", "1", "tactic: counter-attacks"),
    333: ("1", "1", "tactic: attack in the middle"),
    334: ("1", "1", "tactic: attack on the wings"),
    335: ("1", "1", "tactic: play creatively"),
    336: ("1", "1", "tactic: long shots"),
    350: ("4", "13", "substitution (team behind)"),
    351: ("4", "13", "substitution (team ahead)"),
    352: ("4", "13", "substitution (at a minute)"),
    360: ("4", "13", "change of position (team behind)"),
    361: ("4", "13", "change of position (team ahead)"),
    362: ("4", "13", "change of position (at a minute)"),
    370: ("4", "13", "change of behaviour (team behind)"),
    371: ("4", "13", "change of behaviour (team ahead)"),
    372: ("4", "13", "change of behaviour (at a minute)"),
    # Types of today's documents whose meaning the program does not use:
    # classed as other team events, so they are counted and never unknown.
    19: ("4", "13", "other team event of today's game (19)"),
    75: ("4", "13", "other team event of today's game (75)"),
    408: ("4", "13", "other team event of today's game (408)"),
    455: ("4", "13", "other team event of today's game (455)"),
    459: ("4", "13", "other team event of today's game (459)"),
    464: ("4", "13", "other team event of today's game (464)"),
    471: ("4", "13", "other team event of today's game (471)"),
    493: ("4", "13", "other team event of today's game (493)"),
    597: ("4", "13", "other team event of today's game (597)"),
    598: ("4", "13", "other team event of today's game (598)"),
    344: ("4", "13", "other team event of today's game (344)"),
    424: ("4", "13", "other team event of today's game (424)"),
    454: ("4", "13", "other team event of today's game (454)"),
    457: ("4", "13", "other team event of today's game (457)"),
    510: ("3", "0", "yellow card: nasty play"),
    511: ("3", "0", "yellow card: cheating"),
    512: ("3", "1", "second yellow card: nasty play"),
    513: ("3", "1", "second yellow card: cheating"),
    514: ("3", "2", "red card"),
    599: ("1", "6", "end of the match"),
}

HEADER = ["Type", "", "Group", "Subclass", "Chance", "SpecialEvent", "Direction", "Description"]


def chance(tipo):
    """Class cells of a chance type, or None."""
    if not 100 <= tipo <= 299:
        return None
    missed = tipo >= 200
    outcome = "1" if missed else "0"
    word = "chance" if missed else "goal"
    tens, units = (tipo // 10) % 10, tipo % 10
    if tens in NORMAL_TENS and units in NORMAL_DIRECTION:
        direction, text = NORMAL_DIRECTION[units]
        return ["", "0", outcome, "0", "", direction, f"{word}, {text} ({NORMAL_TENS[tens]})"]
    if (tens, units) in SPECIAL:
        kind, text = SPECIAL[(tens, units)]
        return ["", "0", outcome, "1", kind, "", f"special event {word}: {text}"]
    if tens == 4 and units in COUNTER:
        direction, text = COUNTER[units]
        return ["", "0", outcome, "2", "", direction, f"counter-attack {word}, {text}"]
    if tens == 8 and units == 5:
        return ["", "0", outcome, "0", "", "5", f"{word} from an indirect free kick"]
    if tens == 8 and units == 7:
        return ["", "0", outcome, "0", "", "6", f"{word} from a long shot"]
    return None


def row(tipo):
    cells = chance(tipo)
    if cells is None and tipo in OTHER:
        group, sub, text = OTHER[tipo]
        cells = ["", group, sub, "", "", "", text]
    if cells is None:
        cells = ["", "", "", "", "", "", ""]
    return [f"{tipo:03d}"] + cells


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "EventsData.dat")
    rows = [HEADER] + [row(t) for t in range(1, 601)]
    assert len(rows) == 601 and all(len(r) == 8 for r in rows)
    lines = ["TIxoStringGrid", "1", "0", "0"] + [cell for r in rows for cell in r]
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("utf-8"))


if __name__ == "__main__":
    main()
