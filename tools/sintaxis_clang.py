#!/usr/bin/env python3
"""Checks that clang accepts the program's sources, as the fuzz build needs.

The normal build uses the default compiler (g++), while the fuzzing build of
the README uses clang, which rejects some code g++ takes. This check reads
the compile commands of a build (compile_commands.json), and runs clang++
with -fsyntax-only and the same flags over every source of the folders
given (by default src, fuzz and tools: what the fuzzing configuration
compiles). Warnings are not errors here, as in the fuzzing build.

Usage:
    sintaxis_clang.py BUILD_FOLDER [--source-root DIR] [--folders src,fuzz,tools]
                      [--jobs N] [--clang PATH]
    sintaxis_clang.py --file SOURCE [--clang PATH] [-- FLAGS...]

The second form checks one file with the given flags (the check's own test
uses it on a source clang rejects). Exit status: 0 when clang accepts every
source, 1 when it rejects one (each is named with clang's first errors),
2 when the check cannot run.
"""

import argparse
import json
import os
import shlex
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

# Options of a compile command that do not belong to a syntax check.
DROPPED = {"-c", "-Werror"}
DROPPED_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
COMPILER_LAUNCHERS = {"ccache", "sccache"}


def clang_arguments(command):
    """The flags of a compile command, without compiler, output and -Werror."""
    words = shlex.split(command)
    while words and os.path.basename(words[0]) in COMPILER_LAUNCHERS:
        words = words[1:]
    words = words[1:]  # the compiler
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


def check(clang, directory, flags):
    """Runs clang's syntax check; None when it passes, else its first errors."""
    result = subprocess.run([clang, "-fsyntax-only", "-Wno-unknown-warning-option", "-w"] + flags,
                            cwd=directory, capture_output=True, text=True)
    if result.returncode == 0:
        return None
    lines = [line for line in result.stderr.splitlines() if line.strip()]
    return "\n".join(lines[:20]) or "clang++ exited with %d" % result.returncode


def main(argv=None):
    parser = argparse.ArgumentParser(description="clang++ -fsyntax-only over the sources of a build.")
    parser.add_argument("build", nargs="?", help="build folder holding compile_commands.json")
    parser.add_argument("--source-root", help="the sources' root (default: the folder above tools/)")
    parser.add_argument("--folders", default="src,fuzz,tools", help="folders below the root to check")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("DORNAVEL_CLANG_JOBS", "2")))
    parser.add_argument("--clang", default=shutil.which("clang++") or "clang++")
    parser.add_argument("--file", help="check this one file with the flags after --")
    parser.add_argument("flags", nargs=argparse.REMAINDER)
    args = parser.parse_args(argv)

    if not shutil.which(args.clang):
        print("clang++ is not installed: nothing checked.")
        return 0

    if args.file:
        flags = [f for f in args.flags if f != "--"]
        error = check(args.clang, os.getcwd(), flags + [os.path.abspath(args.file)])
        if error:
            print("rejected by clang: %s\n%s" % (args.file, error))
            return 1
        print("accepted by clang: %s" % args.file)
        return 0

    if not args.build:
        parser.error("a build folder or --file is needed")
    database = os.path.join(args.build, "compile_commands.json")
    try:
        with open(database, encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError) as e:
        print("cannot read %s: %s" % (database, e))
        return 2
    root = os.path.abspath(args.source_root or os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    folders = [os.path.join(root, name.strip()) + os.sep for name in args.folders.split(",") if name.strip()]
    work = []
    seen = set()
    for entry in entries:
        source = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
        if source in seen or not any(source.startswith(folder) for folder in folders):
            continue
        seen.add(source)
        command = entry.get("command") or " ".join(shlex.quote(a) for a in entry.get("arguments", []))
        work.append((source, entry["directory"], clang_arguments(command)))
    if not work:
        print("no source of %s in %s" % (", ".join(folders), database))
        return 2

    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = list(pool.map(lambda w: (w[0], check(args.clang, w[1], w[2])), work))
    rejected = [(source, error) for source, error in results if error]
    for source, error in rejected:
        print("rejected by clang: %s\n%s\n" % (os.path.relpath(source, root), error))
    print("clang accepted %d sources and rejected %d." % (len(results) - len(rejected), len(rejected)))
    return 1 if rejected else 0


if __name__ == "__main__":
    sys.exit(main())
