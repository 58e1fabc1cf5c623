/*
 * Splits a script into tokens line by line, colours them and records where the curly braces stand.
 * Qt calls highlightBlock for a line with the state stored for the line before, so a block comment
 * can run on over several lines. The colours, the two word sets and the search string are shared
 * by these calls, and the methods that change them start a new pass over the document. The brace
 * offsets go into the block's user data, from which the editor does its matching and folding, so a
 * brace inside a string or comment must not get there.
 */
#include "scripting/jshighlighter.h"

#include "scripting/jsblockdata.h"
#include "scripting/jsedit.h"

#include <QTextDocument>

namespace {

// States of the scanner within a line. The stored block state keeps them in its low four bits, so
// values must stay below 16. Of these, only JsStart and JsBlockComment are carried over to the
// next line.
enum JsTokenState {
    JsStart = 0,
    JsNumber = 1,
    JsIdentifier = 2,
    JsString = 3,
    JsBlockComment = 4,
    JsRegExp = 5
};

// Default words only: setKeywords replaces the whole set. Words are compared entire and with case,
// so 'If' is no keyword.
const char *const jsKeywords[]
        = {"break", "case",    "catch",  "continue", "default", "delete", "do",
           "else",  "finally", "for",    "function", "if",      "in",     "instanceof",
           "new",   "return",  "switch", "this",     "throw",   "try",    "typeof",
           "var",   "void",    "while",  "with",     "true",    "false",  "null"};

// Looked up only after the keywords, and by the word alone, so a script's own variable called
// 'index' or 'name' is coloured as well.
const char *const jsBuiltIns[] = {"Object",
                                  "prototype",
                                  "create",
                                  "defineProperty",
                                  "defineProperties",
                                  "getOwnPropertyDescriptor",
                                  "keys",
                                  "getOwnPropertyNames",
                                  "constructor",
                                  "__parent__",
                                  "__proto__",
                                  "__defineGetter__",
                                  "__defineSetter__",
                                  "eval",
                                  "hasOwnProperty",
                                  "isPrototypeOf",
                                  "__lookupGetter__",
                                  "__lookupSetter__",
                                  "__noSuchMethod__",
                                  "propertyIsEnumerable",
                                  "toSource",
                                  "toLocaleString",
                                  "toString",
                                  "unwatch",
                                  "valueOf",
                                  "watch",
                                  "Function",
                                  "arguments",
                                  "arity",
                                  "caller",
                                  "length",
                                  "name",
                                  "apply",
                                  "bind",
                                  "call",
                                  "String",
                                  "fromCharCode",
                                  "charAt",
                                  "charCodeAt",
                                  "concat",
                                  "indexOf",
                                  "lastIndexOf",
                                  "localeCompare",
                                  "match",
                                  "quote",
                                  "replace",
                                  "search",
                                  "slice",
                                  "split",
                                  "substr",
                                  "substring",
                                  "toLocaleLowerCase",
                                  "toLocaleUpperCase",
                                  "toLowerCase",
                                  "toUpperCase",
                                  "trim",
                                  "trimLeft",
                                  "trimRight",
                                  "Array",
                                  "isArray",
                                  "index",
                                  "input",
                                  "pop",
                                  "push",
                                  "reverse",
                                  "shift",
                                  "sort",
                                  "splice",
                                  "unshift",
                                  "join",
                                  "filter",
                                  "forEach",
                                  "every",
                                  "map",
                                  "some",
                                  "reduce",
                                  "reduceRight",
                                  "RegExp",
                                  "global",
                                  "ignoreCase",
                                  "lastIndex",
                                  "multiline",
                                  "source",
                                  "exec",
                                  "test",
                                  "JSON",
                                  "parse",
                                  "stringify",
                                  "decodeURI",
                                  "decodeURIComponent",
                                  "encodeURI",
                                  "encodeURIComponent",
                                  "isFinite",
                                  "isNaN",
                                  "parseFloat",
                                  "parseInt",
                                  "Infinity",
                                  "NaN",
                                  "undefined",
                                  "Math",
                                  "E",
                                  "LN2",
                                  "LN10",
                                  "LOG2E",
                                  "LOG10E",
                                  "PI",
                                  "SQRT1_2",
                                  "SQRT2",
                                  "abs",
                                  "acos",
                                  "asin",
                                  "atan",
                                  "atan2",
                                  "ceil",
                                  "cos",
                                  "exp",
                                  "floor",
                                  "log",
                                  "max",
                                  "min",
                                  "pow",
                                  "random",
                                  "round",
                                  "sin",
                                  "sqrt",
                                  "tan",
                                  "document",
                                  "window",
                                  "console",
                                  "navigator",
                                  "userAgent"};

bool jsLetter(QChar c)
{
    return c.isLetter();
}

} // namespace

JSHighlighter::JSHighlighter(QTextDocument *parent)
    : QSyntaxHighlighter(parent)
{
    // The keys are JSEdit::ColorRole values. Roles without an entry here are applied by JSEdit
    // itself and do not reach this map through its setColor.
    colors[JSEdit::NormalText] = QColor(0, 0, 0);
    colors[JSEdit::CommentText] = QColor(128, 128, 128);
    colors[JSEdit::NumberText] = QColor(0, 128, 0);
    colors[JSEdit::StringText] = QColor(128, 0, 0);
    colors[JSEdit::OperatorText] = QColor(128, 128, 0);
    colors[JSEdit::IdentifierText] = QColor(0, 0, 32);
    colors[JSEdit::KeywordText] = QColor(0, 0, 128);
    colors[JSEdit::BuiltInText] = QColor(0, 128, 128);
    colors[JSEdit::SearchMark] = QColor(255, 255, 0);
    // Sets make the lookup for each identifier independent of the length of the word tables.
    for (const char *word : jsKeywords)
        keywordSet.insert(QString::fromLatin1(word));
    for (const char *word : jsBuiltIns)
        builtInSet.insert(QString::fromLatin1(word));
}

// Each call highlights the whole document again, so setting several colours costs as many passes.
void JSHighlighter::setColor(int role, const QColor &color)
{
    colors[role] = color;
    rehighlight();
}

// The string stays marked, in text typed later too, until another call replaces it; an empty
// string ends the marking.
void JSHighlighter::mark(const QString &str, Qt::CaseSensitivity sensitivity)
{
    markString = str;
    markSensitivity = sensitivity;
    rehighlight();
}

// The order is that of a hash set and so is not fixed.
QStringList JSHighlighter::keywords() const
{
    return QStringList(keywordSet.cbegin(), keywordSet.cend());
}

// Replaces the defaults instead of adding to them; the built-in words are left as they are.
// Duplicates collapse in the set.
void JSHighlighter::setKeywords(const QStringList &words)
{
    keywordSet = QSet<QString>(words.cbegin(), words.cend());
    rehighlight();
}

void JSHighlighter::highlightBlock(const QString &text)
{
    const int previous = previousBlockState();
    // Qt gives -1 for the line before the first and for one without a state, which means plain
    // code at depth 0. Otherwise a state of 36 splits into 36 & 15 = 4, a block comment, and 36 >>
    // 4 = 2, the depth.
    int state = previous < 0 ? JsStart : (previous & 15);
    // Depth counts the recorded braces from the start of the document; more
    // closing than opening braces keep it at 0, so that the stored state
    // stays readable for the next line.
    int depth = previous < 0 ? 0 : (previous >> 4);
    // For a comment continued from the line before, 0 is already the right start, since it is
    // coloured from the beginning of this line.
    int tokenStart = 0;
    QList<int> braces;
    const int n = text.size();

    const auto colour = [this](int start, int count, int role) {
        if (count > 0)
            setFormat(start, count, colors.value(role));
    };

    int i = 0;
    // The loop runs one step beyond the text. There c is a null character, neither letter nor
    // digit, which ends a number or identifier that reaches the end of the line and gets it
    // coloured.
    while (i <= n) {
        const QChar c = i < n ? text.at(i) : QChar();
        const QChar c2 = i + 1 < n ? text.at(i + 1) : QChar();
        switch (state) {
        case JsStart:
            if (c.isSpace()) {
                ++i;
            } else if (c.isDigit()) {
                tokenStart = i;
                state = JsNumber;
                ++i;
            } else if (jsLetter(c) || c == QLatin1Char('_')) {
                tokenStart = i;
                state = JsIdentifier;
                ++i;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                tokenStart = i;
                state = JsString;
                ++i;
            } else if (c == QLatin1Char('/') && c2 == QLatin1Char('*')) {
                tokenStart = i;
                state = JsBlockComment;
                i += 2;
            } else if (c == QLatin1Char('/') && c2 == QLatin1Char('/')) {
                // The rest of the line is comment, so the scan stops here. The state stays JsStart
                // and the next line begins as code.
                colour(i, n - i, JSEdit::CommentText);
                i = n + 1;
            } else if (c == QLatin1Char('/')) {
                tokenStart = i;
                state = JsRegExp;
                ++i;
            } else {
                // Brackets keep the normal text colour. The test of i keeps the null character at
                // the end from being coloured as an operator.
                if (!QStringLiteral("(){}[]").contains(c) && i < n)
                    colour(i, 1, JSEdit::OperatorText);
                if (c == QLatin1Char('{')) {
                    // Only this state records braces, which is what keeps those in strings,
                    // comments and regular expressions out of matching and folding.
                    braces.append(i);
                    ++depth;
                } else if (c == QLatin1Char('}')) {
                    braces.append(i);
                    depth = qMax(0, depth - 1);
                }
                ++i;
            }
            break;
        case JsNumber:
            if (c.isDigit()) {
                ++i;
            } else {
                // The character that ends the number is not consumed: i stays put and JsStart
                // reads it next. In '12+' the number ends at i = 2, two characters are coloured,
                // and '+' is then handled as an operator.
                colour(tokenStart, i - tokenStart, JSEdit::NumberText);
                state = JsStart;
            }
            break;
        case JsIdentifier:
            if (jsLetter(c) || c.isDigit() || c == QLatin1Char('_')) {
                ++i;
            } else {
                // As with numbers, the ending character is left for JsStart. A word in neither set
                // gets no format and shows in the editor's text colour.
                const QString word = text.mid(tokenStart, i - tokenStart);
                if (keywordSet.contains(word))
                    colour(tokenStart, i - tokenStart, JSEdit::KeywordText);
                else if (builtInSet.contains(word))
                    colour(tokenStart, i - tokenStart, JSEdit::BuiltInText);
                state = JsStart;
            }
            break;
        case JsString:
            // The string ends at the same quote that opened it, unless a backslash stands right
            // before. In 'it\'s' the quote at 4 is passed over and the one at 6 closes, giving 6 -
            // 0 + 1 = 7 characters. tokenStart lies in this line because an open string is not
            // carried over.
            if (i < n && c == text.at(tokenStart)
                && !(i > 0 && text.at(i - 1) == QLatin1Char('\\'))) {
                colour(tokenStart, i - tokenStart + 1, JSEdit::StringText);
                state = JsStart;
            }
            ++i;
            break;
        case JsBlockComment:
            if (c == QLatin1Char('*') && c2 == QLatin1Char('/')) {
                i += 2;
                colour(tokenStart, i - tokenStart, JSEdit::CommentText);
                state = JsStart;
            } else {
                ++i;
            }
            break;
        case JsRegExp:
            // Works like a string with '/' as its delimiter, and shares the string colour.
            if (i < n && c == QLatin1Char('/') && !(i > 0 && text.at(i - 1) == QLatin1Char('\\'))) {
                colour(tokenStart, i - tokenStart + 1, JSEdit::StringText);
                state = JsStart;
            }
            ++i;
            break;
        }
    }

    // An unclosed block comment is coloured to the end and goes on in the next line. A string or
    // regular expression left open gets no colour, and the next line starts as code again.
    if (state == JsBlockComment)
        colour(tokenStart, n - tokenStart, JSEdit::CommentText);
    else
        state = JsStart;

    // Marking comes after the tokens because setFormat replaces the format already there; done
    // earlier, it would be lost under the token colours.
    if (!markString.isEmpty()) {
        QTextCharFormat format;
        format.setBackground(colors.value(JSEdit::SearchMark));
        format.setForeground(colors.value(JSEdit::NormalText));
        // The search resumes one character after a hit, so overlapping hits count: 'aa' in 'aaa'
        // is found at 0 and 1, and all three characters are marked.
        for (int hit = text.indexOf(markString, 0, markSensitivity); hit >= 0;
             hit = text.indexOf(markString, hit + 1, markSensitivity))
            setFormat(hit, markString.size(), format);
    }

    // Clearing the data removes offsets from an earlier version of the line. A line thus has
    // either no data or at least one offset, and the editor takes null to mean no braces.
    if (braces.isEmpty()) {
        setCurrentBlockUserData(nullptr);
    } else {
        // An existing record is reused; a new one belongs to the text block once set, so it is not
        // deleted here.
        auto *data = static_cast<JSBlockData *>(currentBlockUserData());
        if (!data) {
            data = new JSBlockData;
            setCurrentBlockUserData(data);
        }
        data->bracePositions = braces;
    }
    setCurrentBlockState(16 * depth + state);
}
