/*
 * Turns INI text into a table of sections and entries, and builds such text for a file to be
 * written. The constructor fixes whether an object reads or writes. Writing gathers text in
 * m_text, which reaches the disk in close. Reading needs load first: until it or addValue fills
 * the table, lookups give their defaults. The number and list getters fetch their text through
 * getString, which asks findEntry. The constructor, load and close share m_error, which decides
 * whether close stores the text and what it returns.
 */
#include "glow/export/inifile.h"

#include "app/filehelpers.h"
#include "glow/export/clocalenumbers.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <cstring>

namespace {

// Counts the closing zero, so one piece holds at most 9999 bytes. A line of 12000 bytes is taken
// as pieces of 9999 and 2001, and the second is parsed as a line of its own.
constexpr int LineBufferSize = 10000;
// Longer names are cut only while loading; the lookups pass on the name they are given uncut.
constexpr int MaxSectionNameLength = 198;
constexpr int ListTokenSize = 111;

// Whitespace as the C locale knows it (independent of the program's locale).
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char *skipSpace(char *s)
{
    while (*s && isSpace(*s))
        ++s;
    return s;
}

// Cuts trailing whitespace off the zero-terminated text s.
void trimEnd(char *s)
{
    size_t length = std::strlen(s);
    while (length > 0 && isSpace(s[length - 1]))
        s[--length] = '\0';
}

// The character wanted (or, with none, the end) or the start of an inline
// comment: a ';' that follows a whitespace character. Values can be long
// lists: the C library finds the candidates.
char *findCharOrComment(char *s, char wanted)
{
    // With wanted '\0' the set ends right after ';', so only comment starts are searched and the
    // end of the text is returned when there is none.
    const char stops[3] = {';', wanted, '\0'};
    char *p = s;
    while ((p = std::strpbrk(p, stops))) {
        // A ';' at s itself has no character before it to test and counts as text. In "a;b ;c" the
        // first ';' follows 'a' and is passed over, the second follows a blank and is returned.
        if (*p == wanted || (p > s && isSpace(p[-1])))
            return p;
        ++p;
    }
    return s + std::strlen(s);
}

} // namespace

std::FILE *openFileUtf16(const QString &path, const char *mode)
{
    if (path.isEmpty() || !mode || std::strpbrk(mode, "wa+"))
        return nullptr;
    // The caller owns the stream and has to close it.
    return std::fopen(QFile::encodeName(path).constData(), mode);
}

// A failure here throws nothing: it stays in m_error, so callers ask isOpen or look at the result
// of close. When writing, the file itself is not touched yet.
IniFile::IniFile(const QString &path, bool read)
    : m_path(path)
    , m_writing(!read)
{
    if (read) {
        // Read whole by load, in as few reads as the file's size allows.
        m_reader = std::make_unique<QFile>(path);
        if (path.isEmpty() || !m_reader->open(QIODevice::ReadOnly)) {
            // The reason has to be fetched before the reset, which destroys the file object
            // holding it.
            m_error = path.isEmpty() ? QStringLiteral("no file name") : m_reader->errorString();
            m_reader.reset();
        }
    } else if (path.isEmpty()) {
        m_error = QStringLiteral("no file name");
    } else if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        // No folder to make the file in: nothing is written.
        m_error = QStringLiteral("the folder %1 does not exist")
                          .arg(QFileInfo(path).absolutePath());
    }
}

IniFile::~IniFile()
{
    close();
}

bool IniFile::close(QString *error)
{
    m_sections.clear();
    m_reader.reset();
    // m_closed keeps a second call, such as the destructor's after an explicit close, from storing
    // again. The second call still returns the first one's result, because m_error is kept.
    if (m_writing && !m_closed && m_error.isEmpty()) {
        QString reason;
        const QByteArray &text = m_text;
        if (!writeFileSafely(
                    m_path,
                    [&text](QIODevice *device) { return device->write(text) == text.size(); },
                    &reason))
            m_error = reason.isEmpty() ? QStringLiteral("write failed") : reason;
        m_text.clear();
    }
    m_closed = true;
    if (error && !m_error.isEmpty())
        *error = m_error;
    return m_error.isEmpty();
}

void IniFile::write(const QByteArray &text)
{
    if (isOpen() && !m_closed)
        m_text += text;
}

void IniFile::writeSection(const QByteArray &name)
{
    write('[' + name + "]\n");
}

void IniFile::writeString(const QByteArray &key, const QByteArray &value, bool quoted)
{
    if (quoted)
        write(key + "=\"" + value + "\"\n");
    else
        write(key + '=' + value + '\n');
}

void IniFile::writeInt(const QByteArray &key, int value)
{
    write(key + '=' + QByteArray::number(value) + '\n');
}

void IniFile::writeDouble(const QByteArray &key, double value)
{
    write(key + '=' + formatDoubleC(value) + '\n');
}

void IniFile::writeIntList(const QByteArray &key, const int *values, int n)
{
    if (!isOpen() || m_closed)
        return;
    // The values 3 and 5 give key="3|5"; with n of 0 the list is written as key="".
    QByteArray text = key + "=\"";
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += '|';
        text += QByteArray::number(values[i]);
    }
    write(text + "\"\n");
}

void IniFile::writeDoubleList(const QByteArray &key, const double *values, int n)
{
    if (!isOpen() || m_closed)
        return;
    QByteArray text = key + "=\"";
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += '|';
        text += formatDoubleC(values[i]);
    }
    write(text + "\"\n");
}

bool IniFile::load()
{
    if (!m_reader)
        return false;
    // The whole file (a read that fails is told from the end of the file),
    // then taken line by line in the pieces that fgets would give: at most
    // LineBufferSize - 1 bytes, up to and with the line end.
    const QByteArray content = m_reader->readAll();
    // A failed read does not stop the parsing: what arrived is still entered and sorted, and the
    // failure is returned at the end.
    const bool read = m_reader->error() == QFileDevice::NoError;
    if (!read)
        m_error = m_reader->errorString();

    QByteArray section;            // keys before the first header go to the unnamed section
    IniSection *current = nullptr; // that section, once a key of it was read
    char line[LineBufferSize];
    int pos = 0;
    while (pos < content.size()) {
        const char *at = content.constData() + pos;
        int length = std::min(content.size() - pos, LineBufferSize - 1);
        // The line end counts as part of the piece so that pos moves past it; trimEnd then removes
        // it, along with a '\r' before it.
        if (const void *end = std::memchr(at, '\n', static_cast<size_t>(length)))
            length = static_cast<int>(static_cast<const char *>(end) - at) + 1;
        std::memcpy(line, at, static_cast<size_t>(length));
        line[length] = '\0';
        pos += length;
        trimEnd(line);
        char *start = skipSpace(line);
        if (!*start || *start == ';' || *start == '#')
            continue;
        if (*start == '[') {
            // A header whose ']' is missing or lies behind a comment start is skipped, and the
            // keys after it still go to the previous section. Blanks inside the brackets stay part
            // of the name.
            char *end = findCharOrComment(start + 1, ']');
            if (*end == ']') {
                *end = '\0';
                section = QByteArray(start + 1).left(MaxSectionNameLength);
                // Makes the next key look up its new section; a header without keys adds none to
                // the table.
                current = nullptr;
            }
            continue;
        }
        char *equals = findCharOrComment(start, '=');
        if (*equals != '=')
            continue;
        *equals = '\0';
        trimEnd(start);
        char *value = skipSpace(equals + 1);
        char *comment = findCharOrComment(value, '\0');
        *comment = '\0';
        // Removes the blanks that stood before the comment: "a;b ;c" is cut to "a;b " and stored
        // as "a;b".
        trimEnd(value);
        // The section is made as its first key is read, and found once.
        if (!current)
            current = &m_sections.findOrCreate(section);
        appendEntry(*current, QByteArray(start), QByteArray(value));
    }
    for (int i = 0; i < m_sections.count(); ++i)
        m_sections.at(i).entries.sortByName();
    return read;
}

void IniFile::addValue(const QByteArray &section, const QByteArray &key, const QByteArray &value)
{
    appendEntry(m_sections.findOrCreate(section), key, value);
}

void IniFile::appendEntry(IniSection &section, const QByteArray &key, const QByteArray &value)
{
    auto entry = std::make_unique<IniEntry>();
    entry->name = key;
    entry->value = value;
    section.entries.append(std::move(entry));
}

// The pointer leads into the table, so it must not be used after close has cleared the sections.
IniEntry *IniFile::findEntry(const QByteArray &section, const QByteArray &key)
{
    IniSection *s = m_sections.section(section);
    if (!s)
        return nullptr;
    const int index = s->entries.find(key);
    return index >= 0 ? &s->entries.at(index) : nullptr;
}

QByteArray IniFile::getString(const QByteArray &section, const QByteArray &key,
                              const QByteArray &defaultValue, bool unquote)
{
    IniEntry *entry = findEntry(section, key);
    if (!entry)
        return defaultValue;
    // A reference, not a copy: removing the quotes changes the entry itself, so a later call
    // without unquote also gets the bare text.
    QByteArray &value = entry->value;
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (unquote && value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

int IniFile::getInt(const QByteArray &section, const QByteArray &key, int defaultValue)
{
    const QByteArray value = getString(section, key, QByteArray(), false);
    if (value.isEmpty())
        return defaultValue;
    return parseIntC(value.constData());
}

double IniFile::getDouble(const QByteArray &section, const QByteArray &key, double defaultValue)
{
    const QByteArray value = getString(section, key, QByteArray(), false);
    if (value.isEmpty())
        return defaultValue;
    return parseDoubleC(value.constData());
}

// Slots are filled in order, not by position in the text: "3||7" with n of 3 sets values[0] to 3
// and values[1] to 7 and leaves values[2] alone. Callers therefore set their defaults in values
// beforehand.
template <typename T, typename Convert>
void IniFile::getList(const QByteArray &section, const QByteArray &key, T *values, int n,
                      Convert convert)
{
    if (n <= 0 || !values)
        return;
    const QByteArray text = getString(section, key, QByteArray(), true);
    int slot = 0;
    int pos = 0;
    const int size = text.size();
    while (slot < n && pos < size) {
        int bar = text.indexOf('|', pos);
        if (bar < 0)
            bar = size;
        if (bar > pos) {
            // A piece longer than the token buffer is cut to it.
            char token[ListTokenSize];
            const int length = std::min(bar - pos, ListTokenSize - 1);
            std::memcpy(token, text.constData() + pos, static_cast<size_t>(length));
            token[length] = '\0';
            values[slot++] = convert(token);
        }
        // After the last piece bar equals size, so pos passes the end and the loop stops.
        pos = bar + 1;
    }
}

void IniFile::getIntList(const QByteArray &section, const QByteArray &key, int *values, int n)
{
    getList(section, key, values, n, [](const char *token) { return parseIntC(token); });
}

void IniFile::getDoubleList(const QByteArray &section, const QByteArray &key, double *values, int n)
{
    getList(section, key, values, n, [](const char *token) { return parseDoubleC(token); });
}
