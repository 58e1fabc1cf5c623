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
  number in text
              a text for a person that joins a number with its sign or percent
              sign (the number helpers' texts, a value with decimals) is given
              whole to numbersInText (app/bidihelpers), which keeps the number
              and its signs in one isolate in a right-to-left language, never
              shown as joined by hand.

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
    found += number_in_text_findings(path, code)
    return found


# --- number in text -------------------------------------------------------
# A number that a person reads inside a text (a label and its value, "Head
# (3.37/100%)", a title over its "42%") is joined to the text first and the
# whole text given to numbersInText (app/bidihelpers), which in a
# right-to-left language keeps each number in one isolate with its sign and
# percent sign; a number piece joined into a shown text by hand, without that
# road, reads "%42" or "32.52-" in Arabic.

# The folders whose texts reach a person's eyes (windows, pictures, reports).
NUMBER_IN_TEXT_FOLDERS = ("app/", "widgets/", "plot/", "pictures/", "display/", "windows/",
                          "reports/", "interpretation/", "scan/", "cards/", "mainwindow/",
                          "calibration/", "scripting/")
# The pieces that can carry a sign or a percent sign: the number helpers'
# texts and measured values written with decimals (counts and indexes have no
# sign to lose).
NUMBER_PIECE = re.compile(r"\b(?:numberValueText|percentValueText|percentText)\s*\(|"
                          r"(?:\bQString\s*::\s*number|"
                          r"(?:\bQLocale\s*\([^()]*\)\s*\.\s*|\b\w+\s*(?:\.|->)\s*)?toString)"
                          r"\s*\((?=[^;]*?'[fge]')")
# What takes a joined text onto the road, in the statement or later in its
# function.
NUMBER_ROAD = re.compile(r"\b(?:numbersInText|isolateLeftToRightPieces|rightToLeftHtml|"
                         r"leftToRightIsolate)\s*\(")
# The calls that join their arguments into one text.
NUMBER_JOINERS = {"arg", "labelledValueText", "labelledValueHtml"}
IDENTIFIER_BEFORE = re.compile(r"([A-Za-z_]\w*)\s*$")


def _closing_paren(text, start):
    """The index after the parenthesis that closes the one opened before
    start, string literals skipped."""
    depth = 1
    i = start
    while i < len(text):
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(text)


def _opening_paren(text, index):
    """The index of the parenthesis that encloses index, or -1."""
    depth = 0
    i = index - 1
    while i >= 0:
        c = text[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                return i
            depth -= 1
        i -= 1
    return -1


def _joined_piece(text, start, end):
    """Whether the operand text[start:end] is joined to other text: by "+",
    "+=" or "<<" on either side, or as an argument of arg()."""
    while True:
        before = text[:start].rstrip()
        after = text[end:].lstrip()
        if before.endswith(("+", "+=", "<<")) and not before.endswith("++"):
            return True
        if after.startswith("+") and not after.startswith(("++", "+=")):
            return True
        if after.startswith("<<"):
            return True
        # The operand of a choice ("a ? piece : other") stands for the whole
        # choice.
        if before.endswith(("?", ":")) and not before.endswith("::"):
            opening = _opening_paren(text, start)
            if opening < 0:
                return False
            start, end = opening, _closing_paren(text, opening + 1)
            continue
        opening = _opening_paren(text, start)
        if opening < 0:
            return False
        name = IDENTIFIER_BEFORE.search(text[:opening])
        if name and name.group(1) in NUMBER_JOINERS:
            return True
        if name:
            return False
        # A bracketed group: the group is the operand.
        start, end = opening, _closing_paren(text, opening + 1)


def _function_rest(lines, line):
    """The source from the statement's line to the end of its function (the
    next line that closes a block at the left margin)."""
    rest = []
    for row in lines[line - 1:]:
        rest.append(row)
        if row.startswith("}"):
            break
    return "\n".join(rest)


def number_in_text_findings(path, code):
    """(kind, line, statement) of every number piece joined into a text by
    hand in the shown code, where neither the statement nor the rest of its
    function takes the text to numbersInText."""
    if not path.startswith(NUMBER_IN_TEXT_FOLDERS):
        return []
    lines = code.split("\n")
    found = []
    for line, statement in statements(code):
        flat = " ".join(statement.split())
        joined = False
        for piece in NUMBER_PIECE.finditer(flat):
            if _joined_piece(flat, piece.start(), _closing_paren(flat, piece.end())):
                joined = True
                break
        if not joined or NUMBER_ROAD.search(flat):
            continue
        if NUMBER_ROAD.search(_function_rest(lines, line)):
            continue
        found.append(("number in text", line, flat))
    return found


NUMBER_IN_TEXT_ALLOWED = {
    ("number in text", "reports/", None):
        "a report's HTML is laid out right to left as a whole by rightToLeftHtml "
        "(reports/report.cpp), which isolates every number in it",
    ("number in text", "app/texthelpers.cpp", "double(size) /"):
        "a size in bytes: never signed, no percent sign",
    ("number in text", "windows/viewer/monwindow.cpp", "QLatin1Char(';')"):
        "the values of an exported table for other programs, with the point",
    ("number in text", "windows/comparison/medwindow.cpp", "QLatin1Char(';')"):
        "the values of an exported table for other programs, with the point",
    ("number in text", "scan/scanner.cpp", "QStringLiteral(\"%1;%2;%3\")"):
        "a stored record of the environment scan, read back by the program",
}
ALLOWED.update(NUMBER_IN_TEXT_ALLOWED)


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
HINTS["number in text"] = ("join the text first and give the whole to numbersInText "
                           "(app/bidihelpers.h)")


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
