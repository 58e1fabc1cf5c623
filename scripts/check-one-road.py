#!/usr/bin/env python3
"""Checks that each behaviour of the shipped code has one road.

Some behaviours have one helper that every caller goes through, because the
raw form is wrong in a way that only a full disk, a busy service or another
language shows:

  writes      a file opened for writing or appending is written by the checked
              writers (writeFileSafely, produceFileSafely and their kin in
              app/filehelpers, the service's and the export library's own):
              fopen with "w" or "a", a QFile opened WriteOnly, Append or
              ReadWrite, std::ofstream, a QSaveFile outside the helper;
  failed call the text for a call that failed ("Error connect to server. ...")
              is given to RPCWorker::failedCallText, which tells a busy service
              from a lost connection;
  percent     a percentage is written by percentValueText (or percentText) in
              app/texthelpers, never by appending "%" to a number or by a
              "%1%" text of its own;
  ellipse     the service's ellipse text is read by readEllipseText
              (glow/export/imageanalysisrun.h), never split by hand;
  hover       a widget is drawn as under the pointer, or no longer, by the
              toolkit's enter and leave and by HoverKeeper (app/hoverkeeper),
              which sends the leave that a widget lit by hand would miss,
              never by setting Qt::WA_UnderMouse by hand.

This lists every raw form in the program's, the updater's, the bridge's and the
local service's sources (not the tests, which make files and texts of their
own) that is not in the allow-list below, each entry of which says why the raw
form is right there.

    check-one-road.py [TOP]     the tree's top folder (default: this script's)
"""

import os
import re
import sys

SKIPPED_FOLDERS = {"tests", "build", ".git", "scripts", "resources", "cmake", ".ci"}
SOURCE_SUFFIXES = (".cpp", ".h", ".c", ".cc", ".hpp")

# (kind, file or folder/, a piece of the statement or None for any): why the
# raw form is right there. Entries name a piece of the statement rather than
# its line, so that they hold while the file changes around them; an entry
# that matches nothing any more is reported, so that the list stays short.
ALLOWED = {
    ("writes", "app/filehelpers.cpp", None):
        "the checked writers themselves (a save file committed and read back)",
    ("writes", "glow/export/inifile.cpp", "std::fopen(QFile::encodeName(path).constData(), mode)"):
        "the INI library's stream opener, for reading only: it refuses every mode that "
        "writes",
    ("writes", "app/debuglogger.cpp", None):
        "the log's own appender and its rotation: where failures are told, it has no "
        "one else to tell",
    ("writes", "scan/unfinishedscan.cpp", "QIODevice::Append"):
        "the unfinished-scan record's append: one line per finger, each written unbuffered "
        "and checked; a cut last line is dropped when the record is read",
    ("writes", "app/appconfig.cpp", "QIODevice::Append | QIODevice::Unbuffered"):
        "the settings store grows its own checked copy by one byte to see that the disk "
        "takes more; the file itself is written through Qt's writer and checked",
    ("writes", "device/", "QIODevice::ReadWrite"):
        "a serial port or a device's transport, not a file",
    ("writes", "audio/chakramusicwritermp3.cpp", '"wb"'):
        "the MP3 writer's stream: inside produceFileSafely, every write and the close "
        "checked",
    ("writes", "audio/wavfile.cpp", '"wb"'):
        "the WAV writer's stream: inside produceFileSafely, every write and the close "
        "checked",
    ("writes", "widgets/csvfile.cpp", None):
        "the table writer streams into a save file and commits it only when every write "
        "and the stream's status were good",
    ("writes", "cloud/downloadsource.", "m_targetFile"):
        "a download streamed into a save file, committed only when the transfer is whole",
    ("writes", "updater/src/updatelog.h", "std::ofstream m_stream"):
        "the updater's log: its own appender",
    ("hover", "app/hoverkeeper.cpp", None):
        "the keeper itself: the attribute goes with the leave and hover events it sends",
}

# pending: raw writes that the checked writer replaces in work under way on
# another branch; each is removed from here when that work is merged, and an
# entry that matches nothing any more is reported.
PENDING = {}

WRITE_MODE = re.compile(r'"[rwab+xte]*[wa+][rwab+xte]*"')
READ_MODE = re.compile(r'^"[rbte]*"$')
FOPEN = re.compile(r"\b(?:std\s*::\s*)?fopen\s*\(")
# The export library's opener of C streams, which takes fopen's modes.
FOPEN_WRAPPER = re.compile(r"\bopenFileUtf16\s*\(")
OPEN_FOR_WRITING = re.compile(
    r"(?:\.|->)\s*open\s*\((?:[^;]*?)\b(?:QIODevice|QFile|QFileDevice|QSaveFile)\s*::\s*"
    r"(?:WriteOnly|Append|ReadWrite)\b")
RECEIVER = re.compile(r"(\w+)\s*(?:\.|->)\s*open\s*\(")
OFSTREAM = re.compile(r"\b(?:std\s*::\s*)?(?:ofstream|fstream)\b")
SAVEFILE = re.compile(r"\bQSaveFile\b")
CONNECT_TEXT = re.compile(r'"Error connect to server')
PERCENT_APPENDED = re.compile(
    r"(?:\+=?|\bappend\s*\(|\bprepend\s*\()\s*"
    r"(?:QLatin1Char\s*\(\s*'%'\s*\)|QChar\s*\(\s*'%'\s*\)|'%'|"
    r"(?:QStringLiteral|QLatin1String|QString)\s*\(\s*\"%[ )]*\"\s*\)|\"%[ )]*\")")
# A placeholder followed by a percent sign: "%1%", "(%1/%2%)"; not "%1%2".
# The percent form given a number in the C locale's decimals, not the
# language's: percentValueText writes both.
PERCENT_OF_DECIMALS = re.compile(r"\bpercentText\s*\(\s*QString\s*::\s*number\s*\([^;]*'[fgeE]'")
PERCENT_PLACEHOLDER = re.compile(r'"[^"\n]*%\d+%(?!\d)[^"\n]*"')
TRANSLATED = re.compile(r"\b(?:tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|qsTr)\s*\(")
ELLIPSE_SPLIT = re.compile(r"\.\s*(?:split|section)\s*\(\s*(?:QLatin1Char\s*\(\s*)?['\"]\|['\"]")
UNDER_MOUSE_SET = re.compile(r"\bsetAttribute\s*\(\s*Qt\s*::\s*WA_UnderMouse\b")
IN_MEMORY = re.compile(r"\b(?:QBuffer|QDataStream|QTextStream)\b")


LITERAL = r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\''
COMMENT_OR_LITERAL = re.compile(r"//[^\n]*|/\*.*?\*/|" + LITERAL, re.S)
STATEMENT_TOKEN = re.compile(LITERAL + r"|[(){};\n]")


def strip_comments(text):
    """The text with comments blanked out (line numbers kept)."""
    def blank(match):
        token = match.group(0)
        if token.startswith("/"):
            return re.sub(r"[^\n]", " ", token)
        return token
    return COMMENT_OR_LITERAL.sub(blank, text)


def statements(text):
    """(first line, statement text) for each statement: the text up to each
    ";" outside parentheses, "{" or "}", string literals left whole."""
    result = []
    start = 0
    line = 1
    first = 1
    depth = 0
    for match in STATEMENT_TOKEN.finditer(text):
        token = match.group(0)
        if token == "\n":
            line += 1
            continue
        if len(token) > 1:
            line += token.count("\n")
            continue
        if token == "(":
            depth += 1
            continue
        if token == ")":
            depth = max(0, depth - 1)
            continue
        if token == ";" and depth > 0:
            continue
        end = match.end()
        chunk = text[start:end]
        if chunk.strip():
            lead = len(chunk) - len(chunk.lstrip())
            result.append((first + chunk[:lead].count("\n"), chunk.strip()))
        start = end
        first = line
    return result


def last_argument(text, start):
    """The last argument of the call whose arguments begin at start."""
    depth = 0
    argument_start = start
    i = start
    while i < len(text):
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c == "(":
            depth += 1
        elif c == ")":
            if depth == 0:
                return text[argument_start:i].strip()
            depth -= 1
        elif c == "," and depth == 0:
            argument_start = i + 1
        i += 1
    return text[argument_start:].strip()


def in_memory_receiver(statement, text):
    """Whether the device opened in the statement is a buffer in memory."""
    match = RECEIVER.search(statement)
    if not match:
        return False
    name = re.escape(match.group(1))
    return re.search(r"\bQBuffer\s*(?:\*\s*)?" + name + r"\b", text) is not None


def findings_of(path, text):
    """(kind, line, statement) of every raw form in one source."""
    code = strip_comments(text)
    # Preprocessor lines (includes) are no statements.
    code = "\n".join("" if row.lstrip().startswith("#") else row for row in code.split("\n"))
    lines = code.split("\n")
    found = []
    for line, statement in statements(code):
        flat = " ".join(statement.split())
        opened = FOPEN.search(flat)
        if opened and not READ_MODE.match(last_argument(flat, opened.end())):
            found.append(("writes", line, flat))
        if FOPEN_WRAPPER.search(flat) and WRITE_MODE.search(flat):
            found.append(("writes", line, flat))
        if OPEN_FOR_WRITING.search(flat) and not in_memory_receiver(flat, code):
            found.append(("writes", line, flat))
        if OFSTREAM.search(flat):
            found.append(("writes", line, flat))
        if SAVEFILE.search(flat):
            found.append(("writes", line, flat))
        if CONNECT_TEXT.search(flat) and "failedCallText(" not in flat:
            found.append(("failed call", line, flat))
        if PERCENT_APPENDED.search(flat) and "percent" not in flat.lower():
            found.append(("percent", line, flat))
        if PERCENT_OF_DECIMALS.search(flat):
            found.append(("percent", line, flat))
        if PERCENT_PLACEHOLDER.search(flat) and not TRANSLATED.search(flat):
            found.append(("percent", line, flat))
        if UNDER_MOUSE_SET.search(flat):
            found.append(("hover", line, flat))
        if ELLIPSE_SPLIT.search(flat):
            around = "\n".join(lines[max(0, line - 12):line + 12])
            if "llipse" in around:
                found.append(("ellipse", line, flat))
    return found


def allowed(kind, path, statement, used):
    """Whether the raw form is allowed; the entries that allow it go to used."""
    for key in ALLOWED:
        allowed_kind, where, piece = key
        if allowed_kind != kind:
            continue
        if not (path == where or (where.endswith((".", "/")) and path.startswith(where))):
            continue
        if piece is None or piece in statement:
            used.add(key)
            return True
    if kind == "writes":
        for line, piece in PENDING.get(path, ()):
            if piece in statement:
                used.add(("pending", path, piece))
                return True
    return False


HINTS = {
    "writes": "write files with writeFileSafely or produceFileSafely (app/filehelpers.h)",
    "failed call": "give the text to RPCWorker::failedCallText (cloud/rpcworker.h)",
    "percent": "write percentages with percentValueText (app/texthelpers.h)",
    "ellipse": "read ellipse texts with readEllipseText (glow/export/imageanalysisrun.h)",
    "hover": "let HoverKeeper give a widget its leave (app/hoverkeeper.h)",
}


def main():
    top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                          os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    found = []
    used = set()
    for folder, subfolders, files in os.walk(top):
        relative = os.path.relpath(folder, top)
        if relative == ".":
            subfolders[:] = [s for s in subfolders
                             if s not in SKIPPED_FOLDERS and not s.startswith("build")]
        subfolders.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.normpath(os.path.join(relative, name)).replace(os.sep, "/")
            with open(os.path.join(top, path), encoding="utf-8", errors="replace") as source:
                text = source.read()
            for kind, line, statement in findings_of(path, text):
                if not allowed(kind, path, statement, used):
                    found.append((kind, path, line, statement))
    for kind, path, line, statement in found:
        shown = statement if len(statement) <= 160 else statement[:157] + "..."
        print("%s:%d: %s: %s" % (path, line, kind, shown))
    stale = ["%s %s %s" % key for key in ALLOWED if key not in used]
    stale += ["pending %s:%d %s" % (path, line, piece)
              for path, entries in PENDING.items() for line, piece in entries
              if ("pending", path, piece) not in used]
    for entry in stale:
        print("allow-list entry that matches nothing (remove it): " + entry)
    if stale and not found:
        return 1
    if found:
        kinds = sorted({kind for kind, _path, _line, _statement in found})
        print("%d raw forms outside the one road:" % len(found))
        for kind in kinds:
            print("  %s: %s" % (kind, HINTS[kind]))
        return 1
    print("every write, failed-call text, percentage, ellipse text and widget's leave takes its "
          "one road")
    return 0


if __name__ == "__main__":
    sys.exit(main())
