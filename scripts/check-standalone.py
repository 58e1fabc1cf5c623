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

A file's verdict depends only on the compiler, its arguments, the file and the
files it includes, so a file that compiled on its own is remembered with the
list of what it included (the compiler writes it, -MD) and the contents of
each; it is compiled again only when one of them changed, or a file of the
same name as one of them came or went in the tree. The record lives in the
user's cache folder (${XDG_CACHE_HOME:-~/.cache}/velmora-ostrela/standalone),
with the paths of the tree and its build written relative to them, so a fresh
clone in another folder finds it too; --no-cache compiles every file.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile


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


class VerdictCache:
    """Files that compiled on their own, by their inputs (see the top)."""

    VERSION = 1

    def __init__(self, folder, top, build_dir, compiler):
        self.folder = folder
        self.top = top
        self.build_dir = build_dir
        self.file = os.path.join(folder, "verdicts.json") if folder else None
        self.digests = {}
        self.names = {}
        self.entries = {}
        self.added = {}
        self.used = set()
        # With every file checked, the record keeps only this run's verdicts:
        # it never grows past one verdict a file.
        self.prune = False
        with open(os.path.abspath(__file__), "rb") as script:
            own = hashlib.sha256(script.read()).hexdigest()
        self.salt = json.dumps([self.VERSION, own, compiler_identity(compiler)])
        if self.file and os.path.exists(self.file):
            try:
                with open(self.file, encoding="utf-8") as stored:
                    data = json.load(stored)
                if data.get("salt") == self.salt:
                    paths = data["paths"]
                    self.entries = {key: ([paths[i] for i in entry[0]], entry[1])
                                    for key, entry in data["entries"].items()}
            except (OSError, ValueError, KeyError, IndexError, TypeError):
                self.entries = {}

    def relative(self, path):
        """A path of the build or the tree as the same text in any clone."""
        path = os.path.normpath(path)
        for root, mark in ((self.build_dir, "@BUILD@"), (self.top, "@TOP@")):
            if path == root or path.startswith(root + os.sep):
                return mark + path[len(root):]
        return path

    def absolute(self, path):
        if path.startswith("@BUILD@"):
            return self.build_dir + path[len("@BUILD@"):]
        if path.startswith("@TOP@"):
            return self.top + path[len("@TOP@"):]
        return path

    def neutral(self, text):
        return text.replace(self.build_dir, "@BUILD@").replace(self.top, "@TOP@")

    def key(self, directory, command, text):
        words = [self.neutral(w) for w in command]
        return hashlib.sha256(json.dumps(
            [self.salt, self.neutral(directory), words, self.neutral(text or "")]
        ).encode("utf-8")).hexdigest()

    def digest_of(self, path):
        """The content of an included file; generated files of the build name
        the tree's folder in their text, which is taken out."""
        if path not in self.digests:
            try:
                with open(path, "rb") as read:
                    data = read.read()
                if path.startswith(self.build_dir + os.sep):
                    data = data.replace(self.build_dir.encode(), b"@BUILD@")
                    data = data.replace(self.top.encode(), b"@TOP@")
                self.digests[path] = hashlib.sha256(data).hexdigest()
            except OSError:
                self.digests[path] = "missing"
        return self.digests[path]

    def index_names(self, files):
        for path in files:
            self.names.setdefault(os.path.basename(path), []).append(self.relative(path))
        for same in self.names.values():
            same.sort()

    def inputs_digest(self, dependencies):
        """The contents of what was included, and every file of the tree that
        bears one of their names (a new one could be found first)."""
        total = hashlib.sha256()
        for path in dependencies:
            total.update(path.encode("utf-8"))
            total.update(self.digest_of(self.absolute(path)).encode())
            total.update(json.dumps(self.names.get(os.path.basename(path), [])).encode())
        return total.hexdigest()

    def known_good(self, key):
        entry = self.entries.get(key)
        good = bool(entry) and entry[1] == self.inputs_digest(entry[0])
        if good:
            self.used.add(key)
        return good

    def remember(self, key, depfile, directory):
        dependencies = sorted({self.relative(os.path.join(directory, d))
                               for d in read_depfile(depfile)})
        self.added[key] = (dependencies, self.inputs_digest(dependencies))

    def save(self):
        if not self.file or not (self.added or self.prune):
            return
        if self.prune:
            self.entries = {key: entry for key, entry in self.entries.items() if key in self.used}
        self.entries.update(self.added)
        paths = sorted({p for deps, _ in self.entries.values() for p in deps})
        number = {p: i for i, p in enumerate(paths)}
        data = {"salt": self.salt, "paths": paths,
                "entries": {key: [[number[p] for p in deps], digest]
                            for key, (deps, digest) in self.entries.items()}}
        try:
            os.makedirs(self.folder, exist_ok=True)
            handle, name = tempfile.mkstemp(dir=self.folder, prefix=".verdicts-")
            with os.fdopen(handle, "w", encoding="utf-8") as out:
                json.dump(data, out, separators=(",", ":"))
            os.replace(name, self.file)
        except OSError as error:
            print("The verdicts could not be kept for the next run: %s" % error)


def compiler_identity(compiler):
    """The compiler's own path, size, time and version."""
    path = os.path.realpath(compiler)
    try:
        done = subprocess.run([compiler, "-dumpfullversion", "-dumpmachine"],
                              capture_output=True, text=True)
        info = os.stat(path)
        return [path, info.st_size, info.st_mtime_ns, done.stdout]
    except OSError:
        return [path]


def read_depfile(path):
    """The prerequisites of a make rule as the compiler writes it."""
    try:
        with open(path, encoding="utf-8") as rule:
            text = rule.read()
    except OSError:
        return []
    text = text.replace("\\\n", " ")
    words = re.findall(r"(?:\\.|[^\s\\])+", text)
    words = [w.replace("\\ ", " ") for w in words]
    if words and words[0].endswith(":"):
        words = words[1:]
    return [w for w in words if w != "-"]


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
    parser.add_argument("--no-cache", action="store_true",
                        help="compile every file, whatever the last runs found")
    parser.add_argument("--cache-dir", help="where the verdicts are kept")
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

    folder = None
    if not options.no_cache:
        folder = options.cache_dir or os.path.join(
            os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache"),
            "velmora-ostrela", "standalone")
    compiler = jobs[0][2][0] if jobs else "c++"
    cache = VerdictCache(folder, top, build_dir, compiler)
    cache.prune = options.all
    if folder:
        tree = subprocess.run(["git", "-C", top, "ls-files", "--cached", "--others",
                               "--exclude-standard"], capture_output=True, text=True)
        cache.index_names(os.path.join(top, f) for f in tree.stdout.split())
        cache.index_names(os.path.join(root, name)
                          for root, _, names in os.walk(build_dir) for name in names
                          if "_autogen" in root or root.endswith("velmora_forms"))
    scratch = tempfile.mkdtemp(prefix="velmora-standalone-")

    def run(numbered):
        number, (path, directory, command, text) = numbered
        key = cache.key(directory, command, text) if folder else None
        if key and cache.known_good(key):
            return path, 0, "", True
        depfile = os.path.join(scratch, "%d.d" % number)
        done = subprocess.run(command + ["-MD", "-MF", depfile, "-MT", "checked"],
                              cwd=directory, input=text, capture_output=True, text=True)
        if key and done.returncode == 0:
            cache.remember(key, depfile, directory)
        return path, done.returncode, done.stderr, False

    failures = 0
    remembered = 0
    try:
        # The digests are worked out once per file: a pool of threads shares them.
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
            for path, code, errors, known in pool.map(run, enumerate(jobs)):
                remembered += known
                if code != 0:
                    failures += 1
                    lines = list(dict.fromkeys(l for l in errors.splitlines()
                                               if "error" in l))[:5]
                    print("%s does not compile on its own:\n  %s"
                          % (os.path.relpath(path, top), "\n  ".join(lines)))
    finally:
        cache.save()
        for name in os.listdir(scratch):
            os.remove(os.path.join(scratch, name))
        os.rmdir(scratch)
    if folder:
        print("%d of %d files unchanged since they last compiled on their own, "
              "%d compiled" % (remembered, len(jobs), len(jobs) - remembered))
    print("%d of %d files compile on their own" % (len(jobs) - failures, len(jobs)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
