#!/usr/bin/env python3
"""Checks that clang accepts the program's sources, as the fuzz build needs.

The normal build uses the default compiler (g++), while the fuzzing build of
the README uses clang, which rejects some code g++ takes. This check reads
the compile commands of a build (compile_commands.json), and runs clang++
with -fsyntax-only and the same flags over every source of the folders
given (by default src, fuzz and tools: what the fuzzing configuration
compiles). Warnings are not errors here, as in the fuzzing build.

Most of a source's time in clang goes to the library headers (Qt above
all), which every source of a target reads again. So the sources that
share one set of flags share one precompiled header, made once with those
flags from the library headers their files include (the sources' and the
program's own headers' unconditional `#include <...>` lines that are not
the program's). The program's own headers and sources are still read by
clang for every source. When that header cannot be made, the sources of
that set are checked without it (slower, just as strict).

Usage:
    sintaxis_clang.py BUILD_FOLDER [--source-root DIR] [--folders src,fuzz,tools]
                      [--jobs N] [--clang PATH] [--no-pch]
    sintaxis_clang.py --file SOURCE [--clang PATH] [-- FLAGS...]

The second form checks one file with the given flags (the check's own test
uses it on a source clang rejects). Without --clang the check takes
clang++ from the PATH, or else the newest clang++-N there.

Exit status: 0 when clang accepts every source, 1 when it rejects one (each
is named with clang's first errors), 2 when the check cannot run (clang is
installed but does not run, the build folder holds no compile commands),
77 when no clang++ is installed at all (nothing was checked).
"""

import argparse
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

# Options of a compile command that do not belong to a syntax check.
DROPPED = {"-c", "-Werror"}
DROPPED_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
COMPILER_LAUNCHERS = {"ccache", "sccache"}
CLANG_OPTIONS = ["-Wno-unknown-warning-option", "-w"]

# Exit status that tells ctest (SKIP_RETURN_CODE) that nothing could be checked.
NO_CLANG = 77

# Fewest sources of one flag set for which a precompiled header pays.
PCH_MIN_SOURCES = 3

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CONDITION_OPEN = re.compile(r"^\s*#\s*if")
CONDITION_CLOSE = re.compile(r"^\s*#\s*endif")


def is_build_pch(path):
    """Whether path is the build's own precompiled header (CMake names it
    cmake_pch.hxx, or .hxx.gch / .hxx.pch once made)."""
    return os.path.basename(path).startswith("cmake_pch.")


def without_build_pch(words):
    """The words without the build's precompiled header: GCC's
    `-include .../cmake_pch.hxx` (with -Winvalid-pch) and clang's
    `-Xclang -include-pch -Xclang FILE` and `-Xclang -include -Xclang FILE`.
    Each source is checked with only the headers it includes itself, so one
    that leans on the build's precompiled header for a library header is
    rejected here."""
    kept = []
    i = 0
    while i < len(words):
        word = words[i]
        if word == "-Winvalid-pch":
            i += 1
            continue
        if word in ("-include", "-include-pch") and i + 1 < len(words) and is_build_pch(words[i + 1]):
            i += 2
            continue
        if word.startswith("-include") and is_build_pch(word[len("-include"):]):
            i += 1
            continue
        if (word == "-Xclang" and i + 3 < len(words) and words[i + 1] in ("-include", "-include-pch")
                and words[i + 2] == "-Xclang" and is_build_pch(words[i + 3])):
            i += 4
            continue
        kept.append(word)
        i += 1
    return kept


def clang_arguments(command):
    """The flags of a compile command, without compiler, output, -Werror and
    the build's precompiled header."""
    words = shlex.split(command)
    while words and os.path.basename(words[0]) in COMPILER_LAUNCHERS:
        words = words[1:]
    words = without_build_pch(words[1:])  # [0] is the compiler
    flags = []
    skip = False
    for word in words:
        if skip:
            skip = False
            continue
        if word in DROPPED_WITH_VALUE:
            skip = True
            continue
        if word in DROPPED or word.startswith("-Werror=") or word in ("-MD", "-MMD"):
            continue
        flags.append(word)
    return flags


def find_clang(requested=None):
    """(path, None) of the clang++ to use, or (None, why) when there is none.

    Without a request: clang++ on the PATH, else the newest clang++-N there
    (Debian installs clang only under versioned names unless the unversioned
    package is there too)."""
    if requested:
        found = shutil.which(requested)
        if found:
            return found, None
        return None, "the clang given (%s) is not an executable file" % requested
    found = shutil.which("clang++")
    if found:
        return found, None
    versioned = {}
    for folder in os.environ.get("PATH", os.defpath).split(os.pathsep):
        try:
            names = os.listdir(folder or ".")
        except OSError:
            continue
        for name in names:
            match = re.fullmatch(r"clang\+\+-(\d+)(?:\.(\d+))?", name)
            path = os.path.join(folder or ".", name)
            if match and os.access(path, os.X_OK) and not os.path.isdir(path):
                version = (int(match.group(1)), int(match.group(2) or 0))
                versioned.setdefault(version, path)
    if versioned:
        return versioned[max(versioned)], None
    return None, "no clang++ (nor clang++-N) on the PATH"


def clang_runs(clang):
    """None when `clang --version` runs, else why it does not."""
    try:
        result = subprocess.run([clang, "--version"], capture_output=True, text=True, timeout=120)
    except (OSError, subprocess.SubprocessError) as e:
        return "%s cannot be run: %s" % (clang, e)
    if result.returncode != 0:
        output = (result.stderr or result.stdout).strip().splitlines()
        return "%s --version exited with %d%s" % (clang, result.returncode,
                                                  (": " + "\n".join(output[:10])) if output else "")
    return None


def first_errors(clang, result):
    lines = [line for line in result.stderr.splitlines() if line.strip()]
    return "\n".join(lines[:20]) or "%s exited with %d" % (os.path.basename(clang), result.returncode)


def check(clang, directory, flags, pch=None):
    """Runs clang's syntax check; None when it passes, else its first errors."""
    extra = ["-include-pch", pch] if pch else []
    try:
        result = subprocess.run([clang, "-fsyntax-only"] + CLANG_OPTIONS + extra + flags,
                                cwd=directory, capture_output=True, text=True)
    except OSError as e:
        return "%s cannot be run: %s" % (clang, e)
    if result.returncode == 0:
        return None
    return first_errors(clang, result)


def split_source(flags, directory, source):
    """The flags without the source file itself (the flags of its set)."""
    return [f for f in flags if os.path.abspath(os.path.join(directory, f)) != source]


def search_folders(flags, directory):
    """The folders of -I and -iquote options, in order."""
    folders = []
    i = 0
    while i < len(flags):
        flag = flags[i]
        for option in ("-I", "-iquote"):
            if flag == option and i + 1 < len(flags):
                folders.append(os.path.join(directory, flags[i + 1]))
                i += 1
                break
            if flag.startswith(option) and len(flag) > len(option):
                folders.append(os.path.join(directory, flag[len(option):]))
                break
        i += 1
    return [os.path.abspath(f) for f in folders]


def library_headers(sources, folders, root):
    """The library headers (`<name>`, in the order first met) that the
    sources and the program's headers they reach include outside any #if."""
    headers = []
    listed = set()
    read = set()
    pending = list(sources)
    while pending:
        path = pending.pop(0)
        if path in read:
            continue
        read.add(path)
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                lines = f.readlines()
        except OSError:
            continue
        depth = 0
        for line in lines:
            if CONDITION_OPEN.match(line):
                depth += 1
                continue
            if CONDITION_CLOSE.match(line):
                depth = max(0, depth - 1)
                continue
            match = INCLUDE.match(line)
            if not match or depth:
                continue
            quoted, name = match.group(1) == '"', match.group(2)
            places = ([os.path.dirname(path)] if quoted else []) + folders
            own = None
            for place in places:
                candidate = os.path.abspath(os.path.join(place, name))
                if candidate.startswith(root) and os.path.isfile(candidate):
                    own = candidate
                    break
            if own:
                pending.append(own)
            elif not quoted and name not in listed:
                listed.add(name)
                headers.append(name)
    return headers


def make_pch(clang, folder, number, directory, flags, headers):
    """Builds the precompiled header of one flag set; (path, None) or (None, why)."""
    header = os.path.join(folder, "set%d.h" % number)
    pch = header + ".pch"
    with open(header, "w", encoding="utf-8") as f:
        f.writelines("#include <%s>\n" % name for name in headers)
    # The header's own template instances are made once, in it, rather than
    # again in every source (clang 11 and later; older ones make it without).
    for instances in (["-fpch-instantiate-templates"], []):
        try:
            result = subprocess.run([clang, "-x", "c++-header"] + CLANG_OPTIONS + instances + flags
                                    + [header, "-o", pch], cwd=directory, capture_output=True, text=True)
        except OSError as e:
            return None, "%s cannot be run: %s" % (clang, e)
        if result.returncode == 0:
            return pch, None
    return None, first_errors(clang, result)


def parse(argv):
    parser = argparse.ArgumentParser(description="clang++ -fsyntax-only over the sources of a build.")
    parser.add_argument("build", nargs="?", help="build folder holding compile_commands.json")
    parser.add_argument("--source-root", help="the sources' root (default: the folder above tools/)")
    parser.add_argument("--folders", default="src,fuzz,tools", help="folders below the root to check")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("DORNAVEL_CLANG_JOBS", "2")),
                        help="clang processes at a time")
    parser.add_argument("--clang", help="the clang++ to use (default: clang++ or the newest clang++-N)")
    parser.add_argument("--no-pch", action="store_true", help="no precompiled headers (each source alone)")
    parser.add_argument("--file", help="check this one file with the flags after --")
    # The flags of --file come after "--", so no option of the check's own
    # is taken for a flag, wherever it stands.
    argv = list(sys.argv[1:] if argv is None else argv)
    flags = []
    if "--" in argv:
        flags = argv[argv.index("--") + 1:]
        argv = argv[:argv.index("--")]
    args = parser.parse_args(argv)
    args.flags = flags
    if args.jobs < 1:
        parser.error("--jobs must be at least 1")
    if not args.file and not args.build:
        parser.error("a build folder or --file is needed")
    if flags and not args.file:
        parser.error("flags after -- go with --file only")
    return args


def main(argv=None):
    args = parse(argv)

    clang, missing = find_clang(args.clang)
    if not clang:
        if args.clang:
            print("cannot run the check: %s." % missing)
            return 2
        print("clang++ is not installed (%s): nothing checked." % missing)
        return NO_CLANG
    broken = clang_runs(clang)
    if broken:
        print("clang++ is installed but does not run, so nothing could be checked:\n%s" % broken)
        return 2

    if args.file:
        error = check(clang, os.getcwd(), args.flags + [os.path.abspath(args.file)])
        if error:
            print("rejected by clang: %s\n%s" % (args.file, error))
            return 1
        print("accepted by clang: %s" % args.file)
        return 0

    database = os.path.join(args.build, "compile_commands.json")
    try:
        with open(database, encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError) as e:
        print("cannot read %s: %s" % (database, e))
        return 2
    root = os.path.abspath(args.source_root or os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    folders = [os.path.join(root, name.strip()) + os.sep for name in args.folders.split(",") if name.strip()]
    sets = {}  # (directory, flags without the source) -> sources
    seen = set()
    for entry in entries:
        source = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
        if source in seen or not any(source.startswith(folder) for folder in folders):
            continue
        seen.add(source)
        command = entry.get("command") or " ".join(shlex.quote(a) for a in entry.get("arguments", []))
        flags = split_source(clang_arguments(command), entry["directory"], source)
        sets.setdefault((entry["directory"], tuple(flags)), []).append(source)
    if not sets:
        print("no source of %s in %s" % (", ".join(folders), database))
        return 2

    print("checking %d sources (%d flag sets) with %s, %d at a time%s." % (
        len(seen), len(sets), clang, args.jobs, "" if args.no_pch else ", a precompiled header per flag set"))
    sys.stdout.flush()
    with tempfile.TemporaryDirectory(prefix="sintaxis-clang-") as scratch, \
            ThreadPoolExecutor(max_workers=args.jobs) as pool:
        pchs = {}
        if not args.no_pch:
            wanted = []
            for number, ((directory, flags), sources) in enumerate(sets.items()):
                if len(sources) < PCH_MIN_SOURCES:
                    continue
                headers = library_headers(sources, search_folders(list(flags), directory), root + os.sep)
                if headers:
                    wanted.append(((directory, flags), pool.submit(make_pch, clang, scratch, number, directory,
                                                                   list(flags), headers)))
            for key, future in wanted:
                pch, why = future.result()
                if pch:
                    pchs[key] = pch
                else:
                    print("no precompiled header for %d sources (checked one by one): %s" % (len(sets[key]), why))
        work = [(source, directory, list(flags) + [source], pchs.get((directory, flags)))
                for (directory, flags), sources in sets.items() for source in sources]
        results = list(pool.map(lambda w: (w[0], check(clang, w[1], w[2], w[3])), work))
    rejected = [(source, error) for source, error in results if error]
    for source, error in rejected:
        print("rejected by clang: %s\n%s\n" % (os.path.relpath(source, root), error))
    print("clang accepted %d sources and rejected %d." % (len(results) - len(rejected), len(rejected)))
    return 1 if rejected else 0


if __name__ == "__main__":
    sys.exit(main())
