#!/usr/bin/env python3
"""Lays out the demo program folder of ./scripts/run.sh from the program
folder the build lays out, wired to the local stand-in on a port.

    demo_folder.py PROGRAM_FOLDER DEMO_FOLDER PORT

What the build lays out (the executable, language files, sounds, pristine
data, Tarsimo) is copied over the demo folder on every run; what a run of
Dornavel or Tarsimo writes there (settings, data, backups, Tarsimo's result
and price file) is never replaced.

Settings:
- On the demo's first start (no Dornavel.ini yet) its new default ini
  Dornavel.inn points the game's service ([CHPP]) and the program site
  ([Web]) at the stand-in, with the stand-in's own consumer key and secret.
  Later starts keep the demo's Dornavel.ini and get no Dornavel.inn, so the
  upgrade merge never runs on the demo.
- Tarsimo's program site ([Web] Direccion) is the stand-in too, in its
  settings file when it has one and in its new default file otherwise; it is
  set on every run, so a demo folder laid out for another port follows.
- When it runs beside the throw-away statistics database of
  scripts/with-mariadb.sh (its DORNAVEL_TEST_DB_* variables are set), the
  demo's Tarsimo is pointed at that database on every run: its connection
  file is written by the build's tools/conexion_demo and its [BaseDatos]
  Puerto is the server's port.

The demo club's series of the season before the stand-in's (the archive a
download keeps of a past season, tools/standin/club/series/, dated in the
present as the stand-in dates its documents) is put into the demo's
data/Xml/Series when the demo has none of its files, so the Serie tab has a
past season to show beside the half-played one.

Every settings file is written beside its old copy and renamed over it, with
the old file's permissions.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

# The stand-in's demo consumer (tools/standin/chpp.py).
CONSUMER_KEY = "DnvStandInConsumerKey1"
CONSUMER_SECRET = "StandInConsumerSecretForTheDemoClubOnly0001"

# Files and folders a run writes, relative to the program folder: never
# copied over the demo's own.
RUN_FILES = {
    "Dornavel.ini",
    "data",
    "backup",
    os.path.join("Tarsimo", "Tarsimo.ini"),
    os.path.join("Tarsimo", "data", "TransfersAvg.dat"),
}


def stand_in(port):
    return "http://127.0.0.1:%d" % port


def replace_file(target, write):
    """Has write(temporary path) make the new file beside the target, then
    renames it over the target in one step: a program running from the demo
    folder keeps its file, and a failure leaves the old one."""
    handle, temporary = tempfile.mkstemp(prefix=os.path.basename(target) + ".", dir=os.path.dirname(target))
    os.close(handle)
    try:
        write(temporary)
        os.replace(temporary, target)
    except BaseException:
        try:
            os.unlink(temporary)
        except OSError:
            pass
        raise
    return target


def copy_file(source, target):
    return replace_file(target, lambda temporary: shutil.copy2(source, temporary))


def copy_program(program, demo):
    """Copies the program folder over the demo folder, leaving out what a run
    writes."""
    def ignore(folder, names):
        relative = os.path.relpath(folder, program)
        return {name for name in names if os.path.normpath(os.path.join(relative, name)) in RUN_FILES}

    shutil.copytree(program, demo, ignore=ignore, dirs_exist_ok=True, symlinks=True, copy_function=copy_file)


def set_key(text, section, key, value):
    """The ini text with section's key set to value: the key's line is
    replaced where it stands, added at the end of the section when the
    section lacks it, and the section added at the end when the text lacks
    it. Line ends are CR LF."""
    lines = text.splitlines()
    header = "[%s]" % section.lower()
    start = next((i for i, line in enumerate(lines) if line.strip().lower() == header), None)
    entry = "%s=%s" % (key, value)
    if start is None:
        while lines and not lines[-1].strip():
            lines.pop()
        if lines:
            lines.append("")
        lines += ["[%s]" % section, entry]
    else:
        end = start + 1
        while end < len(lines) and not lines[end].lstrip().startswith("["):
            end += 1
        found = False
        for i in range(start + 1, end):
            name = lines[i].split("=", 1)[0].strip()
            if "=" in lines[i] and name.lower() == key.lower():
                lines[i] = entry
                found = True
                break
        if not found:
            last = end
            while last > start + 1 and not lines[last - 1].strip():
                last -= 1
            lines.insert(last, entry)
    return "\r\n".join(lines) + "\r\n"


def write_text(path, text):
    """Writes a UTF-8 text file in one step, keeping the old file's mode."""
    mode = os.stat(path).st_mode & 0o777 if os.path.exists(path) else 0o644

    def write(temporary):
        with open(temporary, "w", encoding="utf-8", newline="") as f:
            f.write(text)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(temporary, mode)

    replace_file(path, write)


def read_text(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return f.read()


def wire_settings(path, keys):
    """Sets (section, key, value) triples in the ini file at path."""
    text = read_text(path)
    for section, key, value in keys:
        text = set_key(text, section, key, value)
    write_text(path, text)


# The demo club's archived season (relative to this script).
STANDIN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "standin")
SERIES = os.path.join(STANDIN, "club", "series")
sys.path.insert(0, STANDIN)
from fechas import Calendar  # noqa: E402


def add_archived_season(demo):
    """Puts the demo club's archived season into the demo's archive of past
    seasons, file by file, where the demo lacks it: moved to the present as
    the stand-in serves its documents (its season the one before the
    stand-in's)."""
    target = os.path.join(demo, "data", "Xml", "Series")
    os.makedirs(target, exist_ok=True)
    calendar = Calendar()
    for name in sorted(os.listdir(SERIES)):
        moved = os.path.join(target, calendar.series_name(name))
        if not os.path.exists(moved):
            with open(os.path.join(SERIES, name), "rb") as f:
                body = calendar.body(f.read())

            def write(temporary, body=body):
                with open(temporary, "wb") as f:
                    f.write(body)

            replace_file(moved, write)


def lay_out(program, demo, port):
    os.makedirs(demo, exist_ok=True)
    copy_program(program, demo)
    add_archived_season(demo)

    ini, inn = os.path.join(demo, "Dornavel.ini"), os.path.join(demo, "Dornavel.inn")
    if not os.path.exists(ini):
        wire_settings(inn, [("CHPP", "Direccion", stand_in(port)),
                            ("CHPP", "ConsumerKey", CONSUMER_KEY),
                            ("CHPP", "ConsumerSecret", CONSUMER_SECRET),
                            ("Web", "Direccion", stand_in(port))])
    elif os.path.exists(inn):
        os.remove(inn)

    tarsimo = os.path.join(demo, "Tarsimo")
    tarsimo_ini, tarsimo_inn = os.path.join(tarsimo, "Tarsimo.ini"), os.path.join(tarsimo, "Tarsimo.inn")
    if os.path.exists(tarsimo_ini) and os.path.exists(tarsimo_inn):
        os.remove(tarsimo_inn)
    database_port = os.environ.get("DORNAVEL_TEST_DB_PORT", "")
    database = re.fullmatch(r"[0-9]{1,5}", database_port) is not None
    for path in (tarsimo_ini, tarsimo_inn):
        if os.path.exists(path):
            keys = [("Web", "Direccion", stand_in(port))]
            if database:
                keys.append(("BaseDatos", "Puerto", database_port))
            wire_settings(path, keys)
    if database:
        helper = os.path.join(os.path.dirname(os.path.abspath(program)), "tools", "conexion_demo")
        subprocess.run([helper, tarsimo], check=True)


def main(argv):
    if len(argv) != 4 or not re.fullmatch(r"[0-9]{1,5}", argv[3]) or not 0 < int(argv[3]) < 65536:
        sys.stderr.write("usage: demo_folder.py PROGRAM_FOLDER DEMO_FOLDER PORT\n")
        return 2
    program, demo, port = argv[1], argv[2], int(argv[3])
    if not os.path.isfile(os.path.join(program, "Dornavel")):
        sys.stderr.write("demo_folder.py: no program in %s (build it first)\n" % program)
        return 1
    lay_out(program, demo, port)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
