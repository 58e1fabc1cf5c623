#!/usr/bin/env python3
"""Checks that each behaviour of the shipped code has one road.

Some behaviours have one helper that every caller goes through, because the
raw form is wrong in a way that only a full disk, a busy service or another
language shows:

  writes      a file opened, created, copied or renamed for writing is written
              by the checked writers (writeFileSafely, produceFileSafely,
              copyFileSafely and their kin in app/filehelpers, the service's
              and the export library's own), whatever the spelling: fopen,
              freopen, fdopen or the export library's opener with a mode that
              is not literally read-only (a mode in a variable writes), POSIX
              open, openat or creat with flags that are not literally
              read-only, a QFile opened to write (also by a mode in a
              variable), every C++ and Poco stream of files that writes, a
              QSaveFile or QTemporaryFile, a copy, rename or link onto a name,
              and the writers that take a file name (QImage and QPixmap saved
              to a path, QImageWriter, QPdfWriter, a printer's output file, a
              workbook, the video libraries' output);
  failed call a call's failure text (the connection text, the busy text and
              every text a caller gives to RPCWorker::failedCallText) stands
              only inside the arguments of failedCallText, which tells a busy
              service from a lost connection; the text is read across the
              literals it is split into;
  percent     a percentage is written by percentValueText (or percentText) in
              app/texthelpers, never by appending "%" to a number (also after a
              blank) or by a text of its own with a placeholder or a number's
              conversion before "%" or "%%" ("%1%", "%1 %", "%d%%"), translated
              or not;
  ellipse     the service's ellipse text is read by readEllipseText
              (glow/export/imageanalysisrun.h), never split by hand on a bar
              (a character, a text or a regular expression);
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
own) that is not in the allow-list below, each entry of which names the pieces
of the statements it allows and says why the raw form is right there.

    check-one-road.py [TOP] [--only FILE ...]
        TOP: the tree's top folder (default: this script's). --only: the raw
        forms of these files alone (paths from TOP), the texts of failed
        calls still read from every file; the allow-list's entries that match
        nothing are then not looked for (the tests' planted forms).
"""

import os
import re
import sys

SKIPPED_FOLDERS = {"tests", "build", ".git", "scripts", "resources", "cmake", ".ci"}
SOURCE_SUFFIXES = (".cpp", ".h", ".c", ".cc", ".hpp")

# (kind, file or folder/, the pieces of the statements it allows): why the raw
# form is right there. Entries name pieces of the statements rather than their
# lines, so that they hold while the file changes around them; a piece that
# matches nothing any more is reported, so that the list stays short.
ALLOWED = {
    ("writes", "app/filehelpers.", (
        "device.open(QIODevice::WriteOnly)", "QSaveFile file(path)",
        "file.open(QIODevice::WriteOnly)", "QTemporaryFile",
        "std::rename(QFile::encodeName(m_fileName).constData()")):
        "the checked writers themselves (a save file committed and read back, a file "
        "made under a hidden name and renamed over its target)",
    ("writes", "glow/export/inifile.cpp", "std::fopen(QFile::encodeName(path).constData(), mode)"):
        "the INI library's stream opener, for reading only: it refuses every mode that "
        "writes",
    ("writes", "app/debuglogger.cpp", (
        "file.open(QIODevice::WriteOnly | QIODevice::Append)",
        "QFile::rename(m_filePath, m_oldFilePath)",
        "file.open(QIODevice::WriteOnly | QIODevice::Truncate)")):
        "the log's own appender and its rotation: where failures are told, it has no "
        "one else to tell",
    ("writes", "scan/unfinishedscan.cpp", "QIODevice::Append"):
        "the unfinished-scan record's append: one line per finger, each written unbuffered "
        "and checked; a cut last line is dropped when the record is read",
    ("writes", "scan/unfinishedscan.cpp", "QFile::rename(path, aside)"):
        "an unfinished-scan record that cannot be stored is set aside under a free name of "
        "the program's own folder: the rename is whole or not done, and said in the log",
    ("writes", "app/appconfig.cpp", "QIODevice::Append | QIODevice::Unbuffered"):
        "the settings store grows its own checked copy by one byte to see that the disk "
        "takes more; the file itself is written through Qt's writer and checked",
    ("writes", "app/appconfig.cpp", ("QTemporaryFile",
                                     "QSettings ini(copy->fileName(), QSettings::IniFormat)")):
        "the settings store's hidden copy for Qt's INI writer, read back and checked; the "
        "settings file itself is replaced only by the checked bytes",
    ("writes", "app/appconfig.cpp", "m_settings = new QSettings(path, checkedSettingsFormat())"):
        "the settings store: Qt's settings over the store's own format, whose writer is "
        "the checked one above",
    ("writes", "device/", (
        "QIODevice::ReadWrite", "SerialPortWin::ReadWrite", "m_inner->open(mode)",
        "::open(path.constData(), access | O_NOCTTY")):
        "a serial port or a device's transport, not a file",
    ("writes", "audio/chakramusicwritermp3.cpp", '"wb"'):
        "the MP3 writer's stream: inside produceFileSafely, every write and the close "
        "checked",
    ("writes", "audio/wavfile.cpp", '"wb"'):
        "the WAV writer's stream: inside produceFileSafely, every write and the close "
        "checked",
    ("writes", "widgets/csvfile.cpp", ("QSaveFile", "m_file->open(QIODevice::WriteOnly")):
        "the table writer streams into a save file and commits it only when every write "
        "and the stream's status were good",
    ("writes", "widgets/excelfile.cpp", "QTemporaryFile probe("):
        "a probe that the folder takes a new file at all, removed at once: the workbook "
        "itself is made by produceFileSafely",
    ("writes", "widgets/workbook/xlsxworkbookbackend.cpp", "workbook_new(path.constData())"):
        "the workbook library writes the hidden name produceFileSafely gives it, which "
        "takes the target's place only when the workbook was closed without an error",
    ("writes", "widgets/customprintpreviewdialog.cpp", "target.setOutputFileName(path)"):
        "the printer writes the hidden name saveFileOrWarn gives it (produceFileSafely), "
        "which takes the chosen name only as a whole PDF",
    ("writes", "scan/video/ffmpegvideobackend.cpp", "AVIO_FLAG_WRITE"):
        "the video libraries write the hidden name the encoder records into; the encoder "
        "gives the file its name only when the trailer and the close succeeded",
    ("writes", "cloud/downloadsource.", "m_targetFile"):
        "a download streamed into a save file, committed only when the transfer is whole",
    ("writes", "updater/src/updatelog.h", "std::ofstream m_stream"):
        "the updater's log: its own appender",
    ("writes", "updater/src/patchwork.cpp", (
        "::renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE)",
        "::renameat(fromFolder, from.c_str(), toFolder, to.c_str())",
        "::renameat(savedPlace.folder.get(), savedPlace.name.c_str()",
        "::link(path.c_str(), saved.c_str())", "::rename(path.c_str(), saved.c_str())",
        "::rename(staged.c_str(), target.c_str())")):
        "the updater's own steps of an apply and its take-back: each is written to the "
        "patch journal (and synced) before it is made, so that an apply cut at any point "
        "is taken back whole at the next start",
    ("writes", "updater/src/patchwork.cpp", (
        "::openat(folderFd.get(), workJournalName, O_RDWR | O_APPEND",
        "::open(journal.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND")):
        "the patch journal itself: appended and synced line by line, a cut last line "
        "read as not written",
    ("writes", "updater/src/extractupdate.cpp", (
        "m_fd = ::mkstemp(&m_path[0])", "::rename(m_path.c_str(), target.c_str())")):
        "the updater's new files: written under a temporary name beside the target, every "
        "write checked and synced, and renamed over it (in an apply as a step of the "
        "patch journal; the patch maker's archive and signatures only once all of them "
        "are whole)",
    ("writes", "updater/src/updatefromserver.cpp", "m_fd = ::mkstemp(&m_path[0])"):
        "the downloaded patch in a temporary folder of its own, every write checked; it is "
        "nobody's file and goes with the folder",
    ("writes", "updater/src/skerrowmain.cpp", "testFile.createFile()"):
        "a probe that the installation folder takes a new file, removed at once",
    ("percent", "app/texthelpers.cpp", 'translate("common", "%1%", "percentage")'):
        "the percentage helper itself: the language's own form of a percentage",
    ("failed call", "cloud/rpcworker.cpp", 'tr("The service is busy, try again in a moment.")'):
        "the busy service's text, which failedCallText gives",
    ("failed call", "calibration/calibrator.cpp",
     'emit error(tr("Error calculating data. Please try again."))'):
        "the parameters the service gave fail the calibration's own check: no call failed, "
        "so no service was busy",
    ("hover", "app/hoverkeeper.cpp", "widget->setAttribute(Qt::WA_UnderMouse, false)"):
        "the keeper itself: the attribute goes with the leave and hover events it sends",
}

# pending: raw forms that the one road replaces in work under way on another
# branch: (kind, file, the pieces it allows), each removed from here when
# that work is merged; a piece that matches nothing any more is reported.
PENDING = {
}

# Opening a file: the C library's openers (the mode is the second argument),
# the export library's opener of C streams, which takes fopen's modes, and
# POSIX open, openat and creat (the flags are the argument before the mode).
C_OPENER = re.compile(r"(?<![\w.>:])(?:std\s*::\s*|::\s*)?(fopen|freopen|fdopen|_wfopen|popen)\s*\(")
FOPEN_WRAPPER = re.compile(r"\bopenFileUtf16\s*\(")
READ_MODE = re.compile(r'^"[rbte]*"$')
POSIX_OPENER = re.compile(r"(?<![\w.>:])(?:::\s*)?(open|open64|openat|openat64|creat|creat64)\s*\(")
# Flags that read only: anything else (a variable, a flag that writes) writes.
POSIX_READ_FLAGS = re.compile(
    r"^(?:\s*(?:O_RDONLY|O_CLOEXEC|O_DIRECTORY|O_NOFOLLOW|O_NOCTTY|O_NONBLOCK|O_NOATIME|"
    r"O_PATH|O_LARGEFILE|O_BINARY|0)\s*\|?)+$|^\(.*\)$")
# A device opened: the mode is read only when it names no flag that writes
# and is spelled out (a mode in a variable writes, as far as the check can
# tell).
DEVICE_OPEN = re.compile(r"(?:\.|->)\s*open\s*\(")
DEVICE_WRITE_FLAG = re.compile(
    r"\b(?:QIODevice|QFile|QFileDevice|QSaveFile|QTemporaryFile|QIODeviceBase)\s*::\s*"
    r"(?:WriteOnly|Append|ReadWrite|Truncate|NewOnly)\b|\b(?:WriteOnly|Append|ReadWrite)\b")
DEVICE_READ_MODE = re.compile(
    r"^(?:\s*(?:(?:QIODevice|QFile|QFileDevice|QIODeviceBase)\s*::\s*)?"
    r"(?:ReadOnly|Text|Unbuffered|ExistingOnly)\s*\|?)+$")
FILE_DEVICE_TYPE = r"(?:QFile|QSaveFile|QTemporaryFile|QFileDevice)"
# C++ streams of files that write (input streams of files read only).
FILE_STREAM = re.compile(
    r"\b(?:w?ofstream|w?fstream|basic_ofstream|basic_fstream|w?filebuf|basic_filebuf|"
    r"(?:Poco\s*::\s*)?(?:FileOutputStream|FileStream|FileIOS))\b")
SAVEFILE = re.compile(r"\bQSaveFile\b")
TEMPORARY_FILE = re.compile(r"\b(?:QTemporaryFile|Poco\s*::\s*TemporaryFile|mkstemps?|mkostemps?)\b")
# Copying or renaming a file onto a name.
COPY_OR_RENAME = re.compile(
    r"\b(?:QFile|QDir)\s*::\s*(?:copy|rename|link)\s*\(|"
    r"(?<![\w.>:])(?:std\s*::\s*|::\s*)?(?:rename|renameat2?|link|linkat|symlink|copy_file_range)\s*\(|"
    r"\bstd\s*::\s*filesystem\s*::\s*(?:copy|copy_file|rename|create_symlink|create_hard_link)\s*\(")
RECEIVER_CALL = re.compile(r"(\w+)\s*(?:\.|->)\s*(open|copy|rename|link|save|setFileName)\s*\(")
# Writers that take a file name: pictures, PDF files, printers, workbooks,
# the video libraries' output.
PICTURE_TYPE = r"(?:QImage|QPixmap|QBitmap|QPicture)"
PICTURE_SAVE = re.compile(r"(?:\.|->)\s*save\s*\(")
NAMED_WRITER = re.compile(r"\b(QImageWriter|QPdfWriter)\b\s*(?:\w+\s*)?[({]\s*")
PRINTER_FILE = re.compile(r"(?:\.|->)\s*setOutputFileName\s*\(\s*(?!QString\s*\(\s*\)|\"\")")
OTHER_NAMED_WRITER = re.compile(
    r"\b(?:workbook_new|workbook_new_opt)\s*\(|\bAVIO_FLAG_(?:WRITE|READ_WRITE)\b|"
    r"(?:\.|->)\s*setStandard(?:Output|Error)File\s*\(")
# Settings kept in a file of a name: they write it when given values.
SETTINGS_OF_A_FILE = re.compile(
    r"\bQSettings\s+(\w+)\s*[({]\s*(?!QSettings\s*::\s*(?:User|System)Scope)[^,;]+,|"
    r"(\w+)\s*=\s*new\s+QSettings\s*\(\s*(?!QSettings\s*::\s*(?:User|System)Scope)[^,;]+,")

# Failed calls: the connection text however it is spelled, and every text
# given to RPCWorker::failedCallText for a call that failed, anywhere but
# inside the arguments of a failedCallText call.
CONNECT_TEXT = re.compile(r"Error\s*connect\s*to\s*server|service\s*is\s*busy", re.I)
FAILED_CALL = re.compile(r"\bfailedCallText\s*\(")

# Percentages.
PERCENT_APPENDED = re.compile(
    r"(?:\+=?|<<|\bappend\s*\(|\bprepend\s*\()\s*"
    r"(?:(?:QLatin1Char|QChar)\s*\(\s*'%'\s*\)|'%'|"
    r"(?:QStringLiteral|QLatin1String|QString|QByteArrayLiteral|QStringView|u8?)\s*\(\s*"
    r"\"\s*%[\s)]*\"\s*\)|\"\s*%[\s)]*\")")
# A placeholder or a number's conversion followed by a percent sign, also
# after a blank: "%1%", "(%1/%2 %)", "%d%%", "%.1f %%"; not "%1%2".
PERCENT_AFTER_NUMBER = re.compile(
    r"%(?:\d+|L\d+|[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|L|q|j|z|t)?[diouxXfFeEgG])"
    r"[ \t]*(?:%%|%(?![\w%]))")
# The percent form given a number in the C locale's decimals, not the
# language's: percentValueText writes both.
PERCENT_OF_DECIMALS = re.compile(r"\bpercentText\s*\(\s*QString\s*::\s*number\s*\([^;]*'[fgeE]'")

# An ellipse text split by hand: on a bar given as a character, a text or a
# regular expression.
ELLIPSE_SPLIT = re.compile(r"(?:\.|->)\s*(?:split|section|splitRef)\s*\(")
UNDER_MOUSE_SET = re.compile(r"\bsetAttribute\s*\(\s*Qt\s*::\s*WA_UnderMouse\b")


LITERAL = r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\''
COMMENT_OR_LITERAL = re.compile(r"//[^\n]*|/\*.*?\*/|" + LITERAL, re.S)
STATEMENT_TOKEN = re.compile(LITERAL + r"|[(){};\n]")
# The same tokens but the line breaks, which statements() counts by itself.
STATEMENT_BREAK = re.compile(LITERAL + r"|[(){};]")


def strip_comments(text):
    """The text with comments blanked out (line numbers kept)."""
    def blank(match):
        token = match.group(0)
        if token.startswith("/"):
            return "\n".join(" " * len(row) for row in token.split("\n"))
        return token
    return COMMENT_OR_LITERAL.sub(blank, text)


def statements(text):
    """(first line, statement text) for each statement: the text up to each
    ";" outside parentheses, "{" or "}", string literals left whole."""
    result = []
    start = 0
    # the line at counted: one more than the line breaks before it
    line = 1
    counted = 0
    depth = 0
    for match in STATEMENT_BREAK.finditer(text):
        token = match.group(0)
        if len(token) > 1:
            continue
        if token == "(":
            depth += 1
            continue
        if token == ")":
            if depth:
                depth -= 1
            continue
        if token == ";" and depth > 0:
            continue
        end = match.end()
        chunk = text[start:end]
        stripped = chunk.strip()
        if stripped:
            at = start + len(chunk) - len(chunk.lstrip())
            line += text.count("\n", counted, at)
            counted = at
            result.append((line, stripped))
        start = end
    return result


def call_arguments(text, start):
    """The arguments of the call whose "(" ends at start, and where the call ends."""
    depth = 0
    arguments = []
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
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                arguments.append(text[argument_start:i].strip())
                return [a for a in arguments if a or len(arguments) > 1], i + 1
            depth -= 1
        elif c == "," and depth == 0:
            arguments.append(text[argument_start:i].strip())
            argument_start = i + 1
        i += 1
    arguments.append(text[argument_start:].strip())
    return arguments, len(text)


PARAMETER = re.compile(
    r"^(?:const\s+|unsigned\s+|signed\s+|struct\s+)*(?!(?:new|return|delete|sizeof)\b)"
    r"[A-Za-z_][\w:<>, ]*?(?:\s*[*&]+\s*|\s+)[A-Za-z_]\w*(?:\s*=.*)?$")


def is_declaration(arguments):
    """Whether the arguments are a function's parameters, not a call's."""
    return bool(arguments) and all(PARAMETER.match(a) for a in arguments if a)


STRING_LITERAL = re.compile(r'"((?:\\.|[^"\\\n])*)"')


def literal_text(text):
    """The contents of the string literals in the text, one after another."""
    joined = "".join(m.group(1) for m in STRING_LITERAL.finditer(text))
    return " ".join(joined.replace("\\n", " ").replace("\\t", " ").split())


def declared_as(name, types, code):
    """Whether the code declares name with one of the types (a regular
    expression), as a variable, a pointer, a reference or a smart pointer."""
    name = re.escape(name)
    return re.search(r"\b" + types + r"\b\s*>?\s*(?:const\s*)?[*&]*\s*" + name + r"\b", code) \
        is not None or re.search(
            name + r"\s*(?:=|\()\s*(?:new\s+|std\s*::\s*make_(?:unique|shared)\s*<\s*)" + types
            + r"\b", code) is not None


def receiver_of(flat, position):
    """The name before ".call(" or "->call(" at position, or "" for a chain."""
    before = flat[:position]
    match = re.search(r"(\w+)\s*$", before)
    return match.group(1) if match else ""


def device_argument(argument, code):
    """Whether a writer's first argument is a device rather than a file name."""
    if argument.startswith("&"):
        return True
    if re.match(r"^\w+$", argument):
        return declared_as(argument, r"(?:QIODevice|QBuffer|QFile|QSaveFile|QFileDevice|"
                           r"QTemporaryFile|QProcess|QTcpSocket|QLocalSocket)", code) and \
            re.search(r"\b(?:QIODevice|QBuffer|QFile|QSaveFile|QFileDevice|QTemporaryFile)\s*"
                      r"\*\s*" + re.escape(argument) + r"\b|\bQBuffer\s+" + re.escape(argument)
                      + r"\b", code) is not None
    return False


def without_failed_call_arguments(flat):
    """The statement without the arguments of its failedCallText calls."""
    while True:
        match = FAILED_CALL.search(flat)
        if not match:
            return flat
        _arguments, end = call_arguments(flat, match.end())
        flat = flat[:match.start()] + " " + flat[end:]


def failed_call_texts(code):
    """The texts this source gives to failedCallText for a call that failed."""
    texts = set()
    if "failedCallText" not in code:
        return texts
    for match in FAILED_CALL.finditer(code):
        arguments, _end = call_arguments(code, match.end())
        if len(arguments) == 2:
            text = literal_text(arguments[1])
            if len(text.split()) >= 2:
                texts.add(text)
    return texts


# The words without which a statement writes no file (a first sieve).
WRITE_WORDS = re.compile(
    r"open|creat|stream|filebuf|savefile|temporaryfile|mkstemp|mkostemp|rename|link|copy|"
    r"save|writer|filename|workbook_new|avio_flag|file|moveto|settings", re.I)
# The same sieve for a text of ASCII alone, as plain substrings of its lower
# case (the expression folds a few letters beyond ASCII as well).
WRITE_WORD_PIECES = ("open", "creat", "stream", "rename", "link", "copy", "save", "writer",
                     "workbook_new", "avio_flag", "file", "moveto", "settings", "mkstemp",
                     "mkostemp")


def has_write_word(flat):
    """Whether the statement holds one of the words without which it writes
    no file."""
    if flat.isascii():
        lower = flat.lower()
        for piece in WRITE_WORD_PIECES:
            if piece in lower:
                return True
        return False
    return WRITE_WORDS.search(flat) is not None


def writes_of(flat, code, lines_before=0):
    """Whether the statement opens, creates, copies or renames a file for
    writing, in any of the spellings the tree's languages have."""
    if not has_write_word(flat):
        return False
    for match in C_OPENER.finditer(flat):
        arguments, _end = call_arguments(flat, match.end())
        if len(arguments) >= 2 and not is_declaration(arguments) \
                and not READ_MODE.match(arguments[1]):
            return True
    for match in FOPEN_WRAPPER.finditer(flat):
        arguments, _end = call_arguments(flat, match.end())
        if len(arguments) >= 2 and not is_declaration(arguments) \
                and not READ_MODE.match(arguments[1]):
            return True
    for match in POSIX_OPENER.finditer(flat):
        arguments, _end = call_arguments(flat, match.end())
        if is_declaration(arguments):
            continue
        name = match.group(1)
        if name.startswith("creat"):
            if arguments:
                return True
            continue
        flags_at = 2 if name.startswith("openat") else 1
        if len(arguments) <= flags_at:
            continue
        flags = arguments[flags_at]
        # POSIX's open, not a function of the same name: qualified as the
        # global one, given a flag or a file's permissions.
        if not (match.group(0).startswith("::") or re.search(r"\bO_[A-Z]+\b", flags)
                or (len(arguments) > flags_at + 1
                    and re.match(r"^(?:0[0-7]+|S_I\w+.*)$", arguments[flags_at + 1]))):
            continue
        if re.search(r"\bO_(?:WRONLY|RDWR|CREAT|TRUNC|APPEND|TMPFILE)\b", flags) \
                or not re.search(r"\bO_(?:RDONLY|PATH)\b", flags):
            return True
    for match in DEVICE_OPEN.finditer(flat):
        arguments, _end = call_arguments(flat, match.end())
        receiver = receiver_of(flat, match.start())
        if receiver and declared_as(receiver, r"QBuffer", code):
            continue
        if any(DEVICE_WRITE_FLAG.search(a) for a in arguments):
            return True
        if receiver and declared_as(receiver, FILE_DEVICE_TYPE, code) and arguments \
                and not any(DEVICE_READ_MODE.match(a) for a in arguments):
            return True
        for argument in arguments:
            if re.match(r"^\w+$", argument) and re.search(
                    r"\bOpenMode(?:Flag)?\s*>?\s*(?:const\s*)?&?\s*" + argument + r"\b", code):
                return True
    if FILE_STREAM.search(flat) or SAVEFILE.search(flat) or TEMPORARY_FILE.search(flat):
        return True
    if COPY_OR_RENAME.search(flat) and not is_declaration(
            call_arguments(flat, COPY_OR_RENAME.search(flat).end())[0]):
        return True
    for match in RECEIVER_CALL.finditer(flat):
        receiver, call = match.group(1), match.group(2)
        if call in ("copy", "rename", "link") and (
                declared_as(receiver, FILE_DEVICE_TYPE + r"|QDir", code)):
            return True
        if call == "setFileName" and declared_as(receiver, r"(?:QImageWriter|QPdfWriter)", code):
            return True
    if re.search(r"\b(?:QDir|QFile)\s*\((?:[^()]|\([^()]*\))*\)\s*\.\s*(?:copy|rename|link)\s*\(",
                 flat):
        return True
    if re.search(r"\b(?:copyTo|renameTo|createFile|moveTo)\s*\(", flat):
        for match in re.finditer(r"(\w+)\s*(?:\.|->)\s*(?:copyTo|renameTo|createFile|moveTo)\s*\(",
                                 flat):
            if declared_as(match.group(1), r"(?:Poco\s*::\s*)?File", code) \
                    and not declared_as(match.group(1), r"(?:QPainterPath|QRect|QRectF|QPoint)",
                                        code):
                return True
        if re.search(r"\bPoco\s*::\s*File\s*\([^;]*\)\s*\.\s*(?:copyTo|renameTo|createFile|"
                     r"moveTo)\s*\(", flat):
            return True
    for match in PICTURE_SAVE.finditer(flat):
        arguments, _end = call_arguments(flat, match.end())
        if not arguments or is_declaration(arguments):
            continue
        before = flat[:match.start()]
        receiver = re.search(r"(\w+)\s*$", before)
        picture = (receiver is not None and declared_as(receiver.group(1), PICTURE_TYPE, code)) \
            or (before.endswith(")") and re.search(
                r"(?:toImage|grab|grabWidget|grabWindow|scaled\w*|copy|convertToFormat|mirrored|"
                r"transformed|QImage|QPixmap|pixmap|image)\s*\([^;]*\)\s*$", before))
        if picture and not device_argument(arguments[0], code):
            return True
    for match in NAMED_WRITER.finditer(flat):
        arguments, _end = call_arguments(flat, match.end())
        if arguments and not is_declaration(arguments) and arguments[0] \
                and not device_argument(arguments[0], code):
            return True
    if PRINTER_FILE.search(flat) or OTHER_NAMED_WRITER.search(flat):
        return True
    for match in SETTINGS_OF_A_FILE.finditer(flat):
        name = re.escape(match.group(1) or match.group(2))
        # A member is given values anywhere in the file, a local one in its block.
        scope = code if match.group(2) else block_after(code, lines_before)
        if re.search(r"\b" + name + r"\s*(?:\.|->)\s*(?:setValue|remove|clear|sync|"
                     r"beginWriteArray)\s*\(", scope):
            return True
    return False


def block_after(code, lines_before):
    """The code from the line after lines_before to the end of its block."""
    start = 0
    for _ in range(lines_before):
        start = code.find("\n", start) + 1
        if start == 0:
            return ""
    depth = 0
    for match in STATEMENT_TOKEN.finditer(code, start):
        token = match.group(0)
        if token == "{":
            depth += 1
        elif token == "}":
            depth -= 1
            if depth < 0:
                return code[start:match.start()]
    return code[start:]


def ellipse_split(flat, code):
    """Whether the statement splits a text on a bar: given as a character, a
    text or a regular expression, or by a name that holds one."""
    for match in ELLIPSE_SPLIT.finditer(flat):
        arguments, _end = call_arguments(flat, match.end())
        if not arguments:
            continue
        separator = arguments[0]
        if re.search(r"'\\?\|'|\"[^\"]*\|[^\"]*\"", separator):
            return True
        if re.match(r"^\w+$", separator) and re.search(
                r"\b" + re.escape(separator) + r"\b\s*(?:=|\(|\{)[^;]*(?:'\|'|\"[^\"]*\|[^\"]*\")",
                code):
            return True
    return False


def findings_of(path, text, failed_texts=frozenset(), code=None):
    """(kind, line, statement) of every raw form in one source (code: the
    source with its comments blanked out, when already at hand)."""
    if code is None:
        code = strip_comments(text)
    # Preprocessor lines (includes) are no statements.
    code = "\n".join("" if row.lstrip().startswith("#") else row for row in code.split("\n"))
    lines = code.split("\n")
    found = []
    # (first line, the statement with its blanks made single)
    flats = [(line, " ".join(statement.split())) for line, statement in statements(code)]
    for line, flat in flats:
        if writes_of(flat, code, line - 1):
            found.append(("writes", line, flat))
        if '"' in flat:
            outside = literal_text(without_failed_call_arguments(flat))
            if CONNECT_TEXT.search(outside) or any(t in outside for t in failed_texts):
                found.append(("failed call", line, flat))
        if ("%" in flat or "percentText" in flat) and (PERCENT_APPENDED.search(flat) or PERCENT_OF_DECIMALS.search(flat)
                            or any(PERCENT_AFTER_NUMBER.search(m.group(1))
                                   for m in STRING_LITERAL.finditer(flat))):
            found.append(("percent", line, flat))
        if "WA_UnderMouse" in flat and UNDER_MOUSE_SET.search(flat):
            found.append(("hover", line, flat))
        if ("split" in flat or "section" in flat) and ellipse_split(flat, code):
            around = "\n".join(lines[max(0, line - 12):line + 12])
            if "llipse" in around:
                found.append(("ellipse", line, flat))
    found += number_in_text_findings(path, code, flats, lines)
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


def number_in_text_findings(path, code, flats=None, lines=None):
    """(kind, line, statement) of every number piece joined into a text by
    hand in the shown code, where neither the statement nor the rest of its
    function takes the text to numbersInText (flats: the code's statements
    as findings_of made them, lines: its lines, when already at hand)."""
    if not path.startswith(NUMBER_IN_TEXT_FOLDERS):
        return []
    if lines is None:
        lines = code.split("\n")
    if flats is None:
        flats = [(line, " ".join(statement.split())) for line, statement in statements(code)]
    found = []
    for line, flat in flats:
        # every number piece names one of these
        if "number" not in flat and "percent" not in flat and "toString" not in flat:
            continue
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
    ("number in text", "reports/energycomparereport.cpp", (
        "areaTable += swatch + QStringLiteral(", "doshaText += labelledValueText(")):
        "a report's HTML is laid out right to left as a whole by rightToLeftHtml "
        "(reports/report.cpp), which isolates every number in it",
    ("number in text", "reports/energyfullreport.cpp", (
        'setReportValue(QStringLiteral("CHAKRAPARAMS")',
        'setReportValue(QStringLiteral("ENERGYRESERVE")',
        "text += labelledValueText(dosha->name()",
        "const QString balance = meridian->isPair()")):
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
    """Whether the raw form is allowed; the pieces that allow it go to used."""
    for key in ALLOWED:
        allowed_kind, where, pieces = key
        if allowed_kind != kind:
            continue
        if not (path == where or (where.endswith((".", "/")) and path.startswith(where))):
            continue
        for piece in (pieces if isinstance(pieces, tuple) else (pieces,)):
            if piece in statement:
                used.add((key, piece))
                return True
    for key in PENDING:
        pending_kind, where, pieces = key
        if pending_kind != kind or path != where:
            continue
        for piece in pieces:
            if piece in statement:
                used.add((key, piece))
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
    arguments = sys.argv[1:]
    only = set()
    while "--only" in arguments:
        at = arguments.index("--only")
        if at + 1 >= len(arguments):
            print("--only takes a file", file=sys.stderr)
            return 2
        only.add(arguments[at + 1].replace(os.sep, "/"))
        del arguments[at:at + 2]
    top = os.path.abspath(arguments[0] if arguments else
                          os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    sources = []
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
                sources.append((path, source.read()))
    # The texts for calls that failed, wherever a caller gives one (a source
    # that does not name failedCallText gives none).
    failed_texts = set()
    stripped = {}
    for path, text in sources:
        if "failedCallText" in text:
            stripped[path] = strip_comments(text)
            failed_texts |= failed_call_texts(stripped[path])
    failed_texts = frozenset(failed_texts)
    found = []
    used = set()
    for path, text in sources:
        if only and path not in only:
            continue
        for kind, line, statement in findings_of(path, text, failed_texts, stripped.get(path)):
            if not allowed(kind, path, statement, used):
                found.append((kind, path, line, statement))
    for kind, path, line, statement in found:
        shown = statement if len(statement) <= 160 else statement[:157] + "..."
        print("%s:%d: %s: %s" % (path, line, kind, shown))
    stale = []
    for table, label in (() if only else ((ALLOWED, ""), (PENDING, "pending "))):
        for key in table:
            kind, where, pieces = key
            for piece in (pieces if isinstance(pieces, tuple) else (pieces,)):
                if (key, piece) not in used:
                    stale.append("%s%s %s %s" % (label, kind, where, piece))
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
