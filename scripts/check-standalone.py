#!/usr/bin/env python3
"""Checks that C++ sources and headers compile on their own.

The build compiles each folder's sources as one unit, so a source that uses a
name without including its header compiles there and fails in the build
without unity units (-DVELMORA_UNITY=OFF). This script compiles each chosen
.cpp alone, and each chosen .h in a unit of its own, with the flags of the
build's unit that holds it (-fsyntax-only, nothing is written).

    check-standalone.py BUILD_DIR               the files that differ from main
    check-standalone.py BUILD_DIR --all         every source and header
    check-standalone.py BUILD_DIR FILE...       the given files

The default choice is what a branch changed since it left main, uncommitted
changes included; it is empty (and the check passes at once) on main itself
or outside a git checkout. The build must have been built (generated headers).
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys


def compile_database(build_dir):
    output = subprocess.run(["ninja", "-C", build_dir, "-t", "compdb"],
                            check=True, capture_output=True, text=True).stdout
    return json.loads(output)


def unit_commands(build_dir):
    """Maps every source to (directory, arguments, the unit's file)."""
    units = {}
    include = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
    for entry in compile_database(build_dir):
        path = entry["file"]
        if not path.endswith((".cpp", ".cxx", ".cc")):
            continue
        directory = entry["directory"]
        path = os.path.normpath(os.path.join(directory, path))
        arguments = shlex.split(entry["command"])
        found = re.search(r"/Unity/unity_.*\.cxx$", path)
        sources = [path]
        if found and os.path.exists(path):
            with open(path, encoding="utf-8") as unit:
                sources = [os.path.normpath(s) for s in include.findall(unit.read())]
        for source in sources:
            units.setdefault(source, (directory, arguments, path))
    return units


def syntax_only(arguments, unit_file, source):
    """The unit's command turned into a syntax check of source ("-" for stdin)."""
    # Drop the launcher (cmake -E env ..., ccache) up to the compiler.
    start = next(i for i, a in enumerate(arguments)
                 if os.path.basename(a) in ("c++", "g++", "clang++", "cc", "gcc", "clang"))
    result = []
    skip = 0
    for argument in arguments[start:]:
        if skip:
            skip -= 1
            continue
        if argument in ("-o", "-MT", "-MF"):
            skip = 1
            continue
        if argument in ("-c", "-MD"):
            continue
        if os.path.normpath(argument) == unit_file:
            continue
        result.append(argument)
    if source == "-":
        return result + ["-fsyntax-only", "-x", "c++", "-"]
    return result + ["-fsyntax-only", source]


def changed_files(top):
    def git(*arguments):
        done = subprocess.run(["git", "-C", top] + list(arguments),
                              capture_output=True, text=True)
        return done.stdout.split() if done.returncode == 0 else None

    base = git("merge-base", "HEAD", "main")
    if not base:
        return []
    files = (git("diff", "--name-only", "--diff-filter=d", base[0]) or []) + \
            (git("ls-files", "--others", "--exclude-standard") or [])
    return sorted({os.path.join(top, f) for f in files})


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("files", nargs="*")
    parser.add_argument("--all", action="store_true", help="every source and header")
    parser.add_argument("-j", "--jobs", type=int, default=2)
    options = parser.parse_args()

    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build_dir = os.path.abspath(options.build_dir)
    units = unit_commands(build_dir)

    if options.all:
        listed = subprocess.run(["git", "-C", top, "ls-files", "*.h"], capture_output=True,
                                text=True).stdout.split()
        files = list(units) + [os.path.join(top, f) for f in listed]
    elif options.files:
        files = [os.path.abspath(f) for f in options.files]
    else:
        files = changed_files(top)
    files = sorted({os.path.normpath(f) for f in files if f.endswith((".cpp", ".h"))
                    and os.path.commonpath([f, build_dir]) != build_dir
                    and os.path.exists(f)})

    # A header is checked with the flags of a source of its own folder, or of
    # the library's first unit.
    by_folder = {}
    for source, unit in units.items():
        by_folder.setdefault(os.path.dirname(source), unit)
    library = next((u for s, u in sorted(units.items()) if "/velmora.dir/" in u[2]), None)

    jobs = []
    for path in files:
        if path.endswith(".cpp"):
            unit = units.get(path)
            if unit:
                jobs.append((path, unit[0], syntax_only(unit[1], unit[2], path), None))
        else:
            unit = by_folder.get(os.path.dirname(path), library)
            if unit:
                jobs.append((path, unit[0], syntax_only(unit[1], unit[2], "-"),
                             '#include "%s"\n' % path))

    def run(job):
        path, directory, command, text = job
        done = subprocess.run(command, cwd=directory, input=text, capture_output=True,
                              text=True)
        return path, done.returncode, done.stderr

    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for path, code, errors in pool.map(run, jobs):
            if code != 0:
                failures += 1
                lines = list(dict.fromkeys(l for l in errors.splitlines() if "error" in l))[:5]
                print("%s does not compile on its own:\n  %s"
                      % (os.path.relpath(path, top), "\n  ".join(lines)))
    print("%d of %d files compile on their own" % (len(jobs) - failures, len(jobs)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
