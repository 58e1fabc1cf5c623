#include "app/settingsfilemender.h"

#include "app/streamhelpers.h"
#include "app/texthelpers.h"

#include <QDataStream>
#include <QIODevice>
#include <QString>

#include <cstring>

namespace {

bool isIniSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// One logical line of an INI file: [start, end) and the first equals sign
// outside quotes, or -1.
struct IniLine
{
    int start = 0;
    int end = 0;
    int equals = -1;
};

// The next logical line from pos on, split as QSettings splits its files:
// white space before a line and comment lines (";" first) are skipped; a line
// ends at a line break or a semicolon outside quotes; a backslash takes the
// character after it along (a line break pair as one); quotes hold line
// breaks, semicolons and equals signs.
bool nextIniLine(const QByteArray &data, int &pos, IniLine &line)
{
    const int size = data.size();
    int start = pos;
    while (start < size && isIniSpace(data.at(start)))
        ++start;
    line.equals = -1;
    bool quoted = false;
    int i = start;
    while (i < size) {
        const char c = data.at(i++);
        if (c == '=') {
            if (!quoted && line.equals < 0)
                line.equals = i - 1;
        } else if (isLineBreak(c)) {
            if (i == start + 1)
                ++start;
            else if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char next = data.at(i++);
                if (i < size) {
                    const char after = data.at(i);
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && !isLineBreak(data.at(i)))
                    ++i;
                start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.start = start;
    line.end = i;
    return i > start;
}

// The texts of an INI value as QSettings unescapes them: quotes group, "\"
// escapes (C escapes, "\x" with any number of hex digits, "\" with octal
// digits, "\" before a line break continues the line, before anything else
// drops it), commas outside quotes separate the texts of a list, and the
// spaces around an unquoted text go.
QStringList iniValueTexts(const QByteArray &data, int from, int to, bool utf8)
{
    QStringList texts;
    QString current;
    bool isList = false;
    bool inQuotes = false;
    bool quotedText = false;
    int keepUpTo = 0; // trailing spaces before this index are the text's own
    int i = from;

    const auto skipSpaces = [&] {
        while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
            ++i;
    };
    const auto chopSpaces = [&] {
        int n = current.size();
        while (n > keepUpTo
               && (current.at(n - 1) == QLatin1Char(' ') || current.at(n - 1) == QLatin1Char('\t')))
            --n;
        current.truncate(n);
    };
    // Reads digits of the given base from i on into one character (16 bits).
    const auto numberEscape = [&](uint value, int base) {
        for (; i < to; ++i) {
            const int digit
                    = base == 16 ? hexDigitValue(data.at(i))
                                 : (data.at(i) >= '0' && data.at(i) <= '7' ? data.at(i) - '0' : -1);
            if (digit < 0)
                break;
            value = (value * uint(base) + uint(digit)) & 0xFFFFu;
        }
        current.append(QChar(ushort(value)));
    };

    skipSpaces();
    bool chopAtEnd = true;
    while (i < to) {
        const char c = data.at(i);
        if (c == '\\') {
            ++i;
            if (i >= to) {
                chopAtEnd = false;
                break;
            }
            const char e = data.at(i++);
            static const char plain[] = "abfnrtv\"?'\\";
            static const char meant[] = "\a\b\f\n\r\t\v\"?'\\";
            const char *found = e != 0 ? std::strchr(plain, e) : nullptr;
            if (found) {
                current.append(QLatin1Char(meant[found - plain]));
            } else if (e == 'x') {
                if (i >= to) {
                    chopAtEnd = false;
                    break;
                }
                if (hexDigitValue(data.at(i)) >= 0) {
                    numberEscape(0, 16);
                    if (i >= to) {
                        chopAtEnd = false;
                        break;
                    }
                }
            } else if (e >= '0' && e <= '7') {
                numberEscape(uint(e - '0'), 8);
                if (i >= to) {
                    chopAtEnd = false;
                    break;
                }
            } else if (isLineBreak(e)) {
                if (i < to && isLineBreak(data.at(i)) && data.at(i) != e)
                    ++i;
            }
            keepUpTo = current.size();
        } else if (c == '"') {
            ++i;
            quotedText = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                keepUpTo = current.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quotedText)
                chopSpaces();
            isList = true;
            texts.append(current);
            current.clear();
            quotedText = false;
            ++i;
            skipSpaces();
            keepUpTo = 0;
        } else {
            int j = i + 1;
            while (j < to && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',')
                ++j;
            current += utf8 ? QString::fromUtf8(data.constData() + i, j - i)
                            : QString::fromLatin1(data.constData() + i, j - i);
            i = j;
        }
    }
    if (chopAtEnd && !quotedText)
        chopSpaces();
    if (isList || texts.isEmpty())
        texts.append(current);
    return texts;
}

// Whether QSettings turns the text into a value without risk: only the data
// stream forms need a look.
bool isReadableText(const QString &text)
{
    const bool variant = text.startsWith(QLatin1String("@Variant("));
    const bool dateTime = text.startsWith(QLatin1String("@DateTime("));
    if ((!variant && !dateTime) || !text.endsWith(QLatin1Char(')')))
        return true;
    // QSettings streams the rest, the closing parenthesis included, as Latin-1.
    const QByteArray bytes = text.mid(variant ? 9 : 10).toLatin1();
    QDataStream stream(bytes);
    stream.setVersion(variant ? QDataStream::Qt_4_0 : QDataStream::Qt_5_6);
    return checkStreamSettingsVariant(stream, SettingsFileMender::MaxValueDepth);
}

// The key of a line for the log: its bytes as the file has them, printable.
QString keyText(const QByteArray &data, const IniLine &line)
{
    QByteArray key = data.mid(line.start, line.equals - line.start).trimmed().left(80);
    for (char &c : key) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            c = '?';
    }
    return QString::fromLatin1(key);
}

} // namespace

bool SettingsFileMender::isReadableValue(const QByteArray &data, int from, int to, bool utf8)
{
    const QStringList texts = iniValueTexts(data, from, to, utf8);
    for (const QString &text : texts) {
        if (!isReadableText(text))
            return false;
    }
    return true;
}

QByteArray SettingsFileMender::mended(const QByteArray &data, QStringList *dropped)
{
    const bool utf8 = data.startsWith("\xEF\xBB\xBF");
    QByteArray result;
    int kept = 0; // the bytes before this are in result or dropped
    int pos = utf8 ? 3 : 0;
    IniLine line;
    while (nextIniLine(data, pos, line)) {
        // Section headers and lines without "=" hold no value.
        if (data.at(line.start) == '[' || line.equals < 0)
            continue;
        if (isReadableValue(data, line.equals + 1, line.end, utf8))
            continue;
        if (dropped)
            dropped->append(keyText(data, line));
        result += data.mid(kept, line.start - kept);
        int next = line.end;
        // The line break that ends the line goes with it.
        if (next < data.size() && data.at(next) == '\r')
            ++next;
        if (next < data.size() && data.at(next) == '\n')
            ++next;
        kept = next;
        pos = qMax(pos, next);
    }
    if (kept == 0)
        return data;
    result += data.mid(kept);
    return result;
}
