#!/usr/bin/env python3
"""Checks that JSON text from outside goes through readOutsideJson.

Qt's parser leaks the earlier value of a key that comes twice, so text from a
service, a peer, a file or a setting is read by readOutsideJson (app/jsonhelpers),
which refuses such text before Qt sees it. This lists every direct call of
QJsonDocument::fromJson in the program's, the updater's, the bridge's and the
local service's sources, outside that function; the tests read what the
program wrote and may call it.

    check-json-readers.py [TOP]     the tree's top folder (default: this script's)
"""

import os
import re
import sys

ALLOWED = {os.path.join("app", "jsonhelpers.cpp")}
SKIPPED_FOLDERS = {"tests", "build", ".git"}
CALL = re.compile(r"QJsonDocument\s*::\s*fromJson\b")


def main():
    top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                          os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    found = []
    for folder, subfolders, files in os.walk(top):
        relative = os.path.relpath(folder, top)
        if relative == ".":
            subfolders[:] = [s for s in subfolders
                             if s not in SKIPPED_FOLDERS and not s.startswith("build")]
        for name in files:
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.normpath(os.path.join(relative, name))
            if path in ALLOWED:
                continue
            with open(os.path.join(top, path), encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    if CALL.search(line) and not line.lstrip().startswith("//"):
                        found.append("%s:%d: %s" % (path, number, line.strip()))
    for line in found:
        print(line)
    if found:
        print("%d direct QJsonDocument::fromJson calls: read outside JSON text with "
              "readOutsideJson (app/jsonhelpers.h)" % len(found))
        return 1
    print("every JSON text from outside is read by readOutsideJson")
    return 0


if __name__ == "__main__":
    sys.exit(main())
