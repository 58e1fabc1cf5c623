/*
 * Checks JSON text byte by byte before Qt's parser gets it, and reads whole numbers out of parsed
 * objects. readOutsideJson() first runs jsonTextParsesSafely(), and only text that passes goes on
 * to QJsonDocument. The check is a recursive descent: value() chooses by the first byte, and
 * object() and array() call value() again for what they hold. The steps advance one shared pointer
 * and return false on failure, and the first reason recorded becomes the caller's error.
 */
#include "app/jsonhelpers.h"

#include "app/texthelpers.h"

#include <QJsonValue>
#include <QSet>
#include <QString>

#include <climits>

int jsonInt32(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The range is tested before the cast, because converting a double that does not fit is
    // undefined. 3.0 gives 3, while 3.5 and 2147483648 give 0, the same as a missing key.
    if (number < INT_MIN || number > INT_MAX || number != double(qint64(number)))
        return 0;
    return int(number);
}

namespace {

// The nesting that Qt's parser takes.
const int jsonNestingLimit = 1024;

// Walks the text once without building a document; only object keys are decoded. It points into
// the text given to the constructor, which must outlive it, and serves for one run() because the
// pointer is not set back.
class JsonTextCheck
{
public:
    explicit JsonTextCheck(const QByteArray &text)
        : m_data(text.constData())
        , m_end(text.constData() + text.size())
    {}

    bool run()
    {
        skipSpace();
        if (!value(0))
            return false;
        skipSpace();
        // The value must be all there is: in "01" number() stops after the 0, and the 1 left over
        // is refused here.
        return m_data == m_end || fail(QStringLiteral("text after the value"));
    }

    QString error() const { return m_error; }

private:
    // Keeps the first reason, the one recorded where the check stopped, and returns false so that
    // a caller can report and leave in one statement.
    bool fail(const QString &what)
    {
        if (m_error.isEmpty())
            m_error = what;
        return false;
    }

    void skipSpace()
    {
        while (m_data < m_end
               && (*m_data == ' ' || *m_data == '\t' || *m_data == '\n' || *m_data == '\r'))
            ++m_data;
    }

    // Does not look past the word: the x of "truex" is left for the caller, which expects a
    // separator or the end there.
    bool literal(const char *word)
    {
        for (; *word; ++word, ++m_data)
            if (m_data == m_end || *m_data != *word)
                return fail(QStringLiteral("not a value"));
        return true;
    }

    bool value(int depth)
    {
        if (m_data == m_end)
            return fail(QStringLiteral("a value is missing"));
        switch (*m_data) {
        case '{':
            // The depth counts open containers, so the outermost one is 1; strings, numbers and
            // literals add none.
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return string(nullptr);
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return number();
        }
    }

    bool digits()
    {
        const char *start = m_data;
        while (m_data < m_end && *m_data >= '0' && *m_data <= '9')
            ++m_data;
        // False means that no digit was there; the reason is left to the caller, which knows which
        // part of the number is missing.
        return m_data > start;
    }

    bool number()
    {
        if (m_data < m_end && *m_data == '-')
            ++m_data;
        if (m_data < m_end && *m_data == '0')
            ++m_data;
        else if (!digits())
            return fail(QStringLiteral("not a value"));
        if (m_data < m_end && *m_data == '.') {
            ++m_data;
            if (!digits())
                return fail(QStringLiteral("a number without fraction digits"));
        }
        if (m_data < m_end && (*m_data == 'e' || *m_data == 'E')) {
            ++m_data;
            if (m_data < m_end && (*m_data == '+' || *m_data == '-'))
                ++m_data;
            if (!digits())
                return fail(QStringLiteral("a number without exponent digits"));
        }
        return true;
    }

    // One UTF-8 sequence that starts at m_data (not ASCII): its code point,
    // or -1 when the bytes are no well-formed UTF-8.
    int utf8CodePoint()
    {
        const auto byte = [this](int i) { return uchar(m_data[i]); };
        const uchar lead = byte(0);
        int count;
        int point;
        // The bytes c0 and c1 could only begin overlong forms, f5 and above only points beyond
        // Unicode, and 80 to bf are continuation bytes; none may lead.
        if (lead >= 0xc2 && lead <= 0xdf) {
            count = 1;
            point = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            count = 2;
            point = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            count = 3;
            point = lead & 0x07;
        } else {
            return -1;
        }
        // count is the number of bytes after the lead, so count + 1 must be left: e2 82 at the end
        // of the text fails here.
        if (m_end - m_data <= count)
            return -1;
        for (int i = 1; i <= count; ++i) {
            if ((byte(i) & 0xc0) != 0x80)
                return -1;
            // Each continuation byte adds 6 bits: e2 82 ac goes from 2 to 130 to 8364, which is
            // U+20AC.
            point = (point << 6) | (byte(i) & 0x3f);
        }
        // Overlong forms, surrogates and points beyond Unicode.
        if ((count == 2 && point < 0x800) || (count == 3 && point < 0x10000) || point > 0x10ffff
            || (point >= 0xd800 && point <= 0xdfff))
            return -1;
        m_data += count + 1;
        return point;
    }

    // A string; its decoded text appended to key when key is given.
    bool string(QString *key)
    {
        ++m_data; // the opening quote
        while (true) {
            const char *run = m_data;
            while (m_data < m_end && uchar(*m_data) >= 0x20 && uchar(*m_data) < 0x80
                   && *m_data != '"' && *m_data != '\\')
                ++m_data;
            if (key && m_data > run)
                key->append(QLatin1String(run, int(m_data - run)));
            if (m_data == m_end)
                return fail(QStringLiteral("a string without its end"));
            // char may be signed; without the cast a byte such as e2 would be negative and count
            // as a control character.
            const uchar c = uchar(*m_data);
            if (c == '"') {
                ++m_data;
                return true;
            }
            if (c < 0x20)
                return fail(QStringLiteral("a control character in a string"));
            if (c >= 0x80) {
                const int point = utf8CodePoint();
                if (point < 0)
                    return fail(QStringLiteral("a string that is no UTF-8"));
                if (key) {
                    const uint unit = uint(point);
                    key->append(QString::fromUcs4(&unit, 1));
                }
                continue;
            }
            // An escape.
            if (m_end - m_data < 2)
                return fail(QStringLiteral("a string without its end"));
            const char escaped = m_data[1];
            m_data += 2;
            QChar decoded;
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                decoded = QLatin1Char(escaped);
                break;
            case 'b':
                decoded = QLatin1Char('\b');
                break;
            case 'f':
                decoded = QLatin1Char('\f');
                break;
            case 'n':
                decoded = QLatin1Char('\n');
                break;
            case 'r':
                decoded = QLatin1Char('\r');
                break;
            case 't':
                decoded = QLatin1Char('\t');
                break;
            case 'u': {
                if (m_end - m_data < 4)
                    return fail(QStringLiteral("a short \\u escape"));
                int unit = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = hexDigitValue(m_data[i]);
                    if (digit < 0)
                        return fail(QStringLiteral("a \\u escape that is not hexadecimal"));
                    unit = unit * 16 + digit;
                }
                m_data += 4;
                // A character beyond U+FFFF comes as two escapes; its halves are appended one
                // after the other, which is how QString holds a surrogate pair.
                decoded = QChar(ushort(unit));
                break;
            }
            default:
                return fail(QStringLiteral("an unknown escape in a string"));
            }
            if (key)
                key->append(decoded);
        }
    }

    bool object(int depth)
    {
        // 1024 containers inside one another pass and the next is refused, which also bounds the
        // recursion of this check.
        if (depth > jsonNestingLimit)
            return fail(QStringLiteral("nested too deeply"));
        ++m_data; // {
        skipSpace();
        if (m_data < m_end && *m_data == '}') {
            ++m_data;
            return true;
        }
        // One set for each object, so a nested object may use a key of its parent again.
        QSet<QString> keys;
        while (true) {
            skipSpace();
            if (m_data == m_end || *m_data != '"')
                return fail(QStringLiteral("an object member without its key"));
            QString key;
            if (!string(&key))
                return false;
            if (keys.contains(key))
                return fail(QStringLiteral("the key \"%1\" twice in one object").arg(key.left(40)));
            keys.insert(key);
            skipSpace();
            if (m_data == m_end || *m_data != ':')
                return fail(QStringLiteral("an object member without its colon"));
            ++m_data;
            skipSpace();
            if (!value(depth))
                return false;
            skipSpace();
            if (m_data < m_end && *m_data == ',') {
                // A comma demands another member: {"a":1,} fails at the brace as a member without
                // its key.
                ++m_data;
                continue;
            }
            if (m_data < m_end && *m_data == '}') {
                ++m_data;
                return true;
            }
            return fail(QStringLiteral("an object without its end"));
        }
    }

    bool array(int depth)
    {
        if (depth > jsonNestingLimit)
            return fail(QStringLiteral("nested too deeply"));
        ++m_data; // [
        skipSpace();
        if (m_data < m_end && *m_data == ']') {
            ++m_data;
            return true;
        }
        while (true) {
            skipSpace();
            if (!value(depth))
                return false;
            skipSpace();
            if (m_data < m_end && *m_data == ',') {
                // After a comma value() must find something, so [1,] fails at the bracket with
                // "not a value".
                ++m_data;
                continue;
            }
            if (m_data < m_end && *m_data == ']') {
                ++m_data;
                return true;
            }
            return fail(QStringLiteral("an array without its end"));
        }
    }

    const char *m_data;
    const char *m_end;
    QString m_error;
};

} // namespace

bool jsonTextParsesSafely(const QByteArray &text, QString *error)
{
    JsonTextCheck check(text);
    const bool sound = check.run();
    // error is left untouched when the text passes.
    if (!sound && error)
        *error = check.error();
    return sound;
}

OutsideJson readOutsideJson(const QByteArray &text)
{
    OutsideJson result;
    if (!jsonTextParsesSafely(text, &result.error)) {
        if (result.error.isEmpty())
            result.error = QStringLiteral("not JSON");
        return result;
    }
    QJsonParseError parseError;
    result.document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error == QJsonParseError::NoError)
        return result;
    result.document = QJsonDocument();
    // Qt's parser takes only an object or an array; any other value has
    // passed the check and is JSON all the same.
    const QByteArray start = text.trimmed().left(1);
    // The text 42 therefore ends with a null document and an empty error, so a caller must go by
    // error and not by the document to tell failure.
    if (start != "{" && start != "[")
        return result;
    result.error = parseError.errorString();
    return result;
}
