/*
 * Tests JSHighlighter on bare QTextDocuments, without an editor. A case sets a text, runs
 * rehighlight(), then reads what the pass left on the blocks: the layout's format ranges, the user
 * state and the JSBlockData record. roleString() turns the formats into one letter per character,
 * so a whole line can be compared with a string. The user state carries the scan from one line to
 * the next: its low four bits hold the scanner's state and the rest, in steps of 16, the number of
 * open braces.
 */
#include "tests/support/testmain.h"

#include "scripting/jsblockdata.h"
#include "scripting/jsedit.h"
#include "scripting/jshighlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The format the highlighter gave the character at offset of line, or an
// empty format where it gave none.
QTextCharFormat highlightAt(const QTextDocument &document, int line, int offset)
{
    const QTextBlock block = document.findBlockByNumber(line);
    // A syntax highlighter puts its formats on the block's layout and leaves the document's own
    // character formats alone, so this is the place to look.
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    QTextCharFormat format;
    for (const QTextLayout::FormatRange &range : ranges) {
        // The range is half open: start 2 with length 3 covers offsets 2, 3 and 4. Where ranges
        // overlap, merge() lets the later one win property by property, so a text colour and a
        // search background can both survive.
        if (offset >= range.start && offset < range.start + range.length)
            format.merge(range.format);
    }
    return format;
}

// One letter per character of a line: the role of its colour ('.' for none):
// c comment, n number, s string, o operator, k keyword, b built-in.
QString roleString(const QTextDocument &document, const JSHighlighter &highlighter, int line)
{
    const QMap<int, QChar> letters
            = {{JSEdit::CommentText, 'c'},  {JSEdit::NumberText, 'n'},  {JSEdit::StringText, 's'},
               {JSEdit::OperatorText, 'o'}, {JSEdit::KeywordText, 'k'}, {JSEdit::BuiltInText, 'b'}};
    QString roles;
    // A block's length counts its paragraph separator, which has no role to show.
    const int length = document.findBlockByNumber(line).length() - 1;
    for (int i = 0; i < length; ++i) {
        const QTextCharFormat format = highlightAt(document, line, i);
        QChar letter = QLatin1Char('.');
        if (format.hasProperty(QTextFormat::ForegroundBrush)) {
            for (auto it = letters.constBegin(); it != letters.constEnd(); ++it) {
                // Roles are recognised by colour alone. If two of them shared a colour, the one
                // with the higher key would win, so the letters are reliable only while the six
                // colours differ.
                if (format.foreground().color() == highlighter.color(it.key()))
                    letter = it.value();
            }
        }
        roles += letter;
    }
    return roles;
}

QList<int> bracesOf(const QTextDocument &document, int line)
{
    // The cast is unchecked and holds only while JSBlockData is the sole kind of user data on
    // these blocks. A line without braces has none and gives an empty list. Positions count from
    // the start of the line.
    auto *data = static_cast<JSBlockData *>(document.findBlockByNumber(line).userData());
    return data ? data->bracePositions : QList<int>();
}

} // namespace

class TestJSHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void blockCommentAcrossLines();
    void braceRecords();
    void braceDepthInTheState();
    void marks();
    void colourChangesRehighlight();
    void keywordsCanBeReplaced();
};

void TestJSHighlighter::tokens_data()
{
    // Both columns have the same length, one role letter for each character of the line.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("roles");
    // The digits and the point are coloured, but "e3" is read like an identifier and gets no
    // colour.
    QTest::newRow("number with exponent") << "1.5e3"
                                          << "non..";
    // A single slash leaves the rest of the line uncoloured, even the final semicolon, which is an
    // operator in other rows.
    QTest::newRow("unclosed division") << "x = a / b;"
                                       << "..o.......";
    // Two slashes and the text between them are coloured as one string, like a regular expression
    // literal: offsets 6 to 10.
    QTest::newRow("two slashes") << "y = a / b / c"
                                 << "..o...sssss..";
    // The quote at offset 7 follows a backslash, so the string runs on to the quote at offset 9.
    QTest::newRow("escaped quote keeps the string open") << "s = \"a\\\"b\""
                                                         << "..o.ssssss";
    QTest::newRow("two backslashes then a quote") << "t = 'a\\\\'"
                                                  << "..o......";
    // Names are matched with their case: "Object" is a built-in, "object" is not. A built-in is
    // also found after a point, as "localeCompare" is.
    QTest::newRow("keywords and built-ins") << "var o = Object; object.localeCompare"
                                            << "kkk...o.bbbbbbo.......obbbbbbbbbbbbb";
    QTest::newRow("line comment") << "a; // { x }"
                                  << ".o.cccccccc";
    QTest::newRow("brackets stay uncoloured") << "f(a[1]);"
                                              << "....n..o";
    // The word is ended by the end of the line, with no further character to trigger the keyword
    // lookup.
    QTest::newRow("identifier at the end") << "return"
                                           << "kkkkkk";
}

void TestJSHighlighter::tokens()
{
    QFETCH(QString, line);
    QFETCH(QString, roles);
    // Declared before the highlighter attached to it, so it is also destroyed after it. The other
    // cases keep this order.
    QTextDocument document(line);
    JSHighlighter highlighter(&document);
    highlighter.rehighlight(); // the first pass is otherwise queued
    QCOMPARE(roleString(document, highlighter, 0), roles);
}

void TestJSHighlighter::blockCommentAcrossLines()
{
    QTextDocument document(QStringLiteral("a /* one\ntwo\nthree\nfour */ b\nc"));
    JSHighlighter highlighter(&document);
    highlighter.rehighlight(); // the first pass is otherwise queued
    QCOMPARE(roleString(document, highlighter, 0), QStringLiteral("..cccccc"));
    QCOMPARE(roleString(document, highlighter, 1), QStringLiteral("ccc"));
    QCOMPARE(roleString(document, highlighter, 2), QStringLiteral("ccccc"));
    // The closing mark still belongs to the comment, 7 characters in all, and normal scanning
    // resumes behind it on the same line.
    QCOMPARE(roleString(document, highlighter, 3), QStringLiteral("ccccccc.."));
    QCOMPARE(roleString(document, highlighter, 4), QStringLiteral("."));
    // The mask cuts off the brace depth. 4 is the state of a line that ends inside a block
    // comment.
    QCOMPARE(document.findBlockByNumber(1).userState() & 15, 4);
}

void TestJSHighlighter::braceRecords()
{
    QTextDocument document(
            QStringLiteral("function f() {\n  s = \"{\"; // }\n  /* { */ }\n x = 1;"));
    JSHighlighter highlighter(&document);
    highlighter.rehighlight(); // the first pass is otherwise queued
    QCOMPARE(bracesOf(document, 0), QList<int>{13});
    // Both braces are ignored, one in a string and one in a line comment. With nothing to record
    // the block gets no data at all, not an empty record.
    QVERIFY(!document.findBlockByNumber(1).userData());
    // The brace at offset 5 is inside the comment; only the one at offset 10, behind it, counts.
    QCOMPARE(bracesOf(document, 2), QList<int>{10});
    QVERIFY(!document.findBlockByNumber(3).userData());

    // Editing the brace away drops the record. (A document reports its
    // changes once it has a layout, as the editor's always has.)
    document.documentLayout();
    QTextCursor cursor(document.findBlockByNumber(0));
    cursor.movePosition(QTextCursor::EndOfBlock);
    // Removes the line's only brace. No rehighlight() follows, so the edit itself has to trigger
    // the new pass.
    cursor.deletePreviousChar();
    QVERIFY(!document.findBlockByNumber(0).userData());
}

void TestJSHighlighter::braceDepthInTheState()
{
    QTextDocument document(QStringLiteral("{ {\n}\n}\n} }\n/* x"));
    JSHighlighter highlighter(&document);
    highlighter.rehighlight(); // the first pass is otherwise queued
    // Two open braces and no comment give 16 * 2 + 0. The next two lines close one each, down to
    // 16 and then 0.
    QCOMPARE(document.findBlockByNumber(0).userState(), 16 * 2);
    QCOMPARE(document.findBlockByNumber(1).userState(), 16 * 1);
    QCOMPARE(document.findBlockByNumber(2).userState(), 0);
    // More closing than opening braces keep the depth at 0, so a block
    // comment on the next line still carries over.
    QCOMPARE(document.findBlockByNumber(3).userState(), 0);
    QCOMPARE(document.findBlockByNumber(4).userState(), 4);
}

void TestJSHighlighter::marks()
{
    QTextDocument document(QStringLiteral("aaaa AA"));
    JSHighlighter highlighter(&document);
    highlighter.rehighlight(); // the first pass is otherwise queued
    highlighter.mark(QStringLiteral("aa"), Qt::CaseInsensitive);
    const QColor yellow = highlighter.color(JSEdit::SearchMark);
    // The matches cover 0-1, 2-3 and 5-6, leaving the space at 4 bare. mark() takes effect at
    // once, without a rehighlight() from the caller.
    for (int i : {0, 1, 2, 3, 5, 6})
        QCOMPARE(highlightAt(document, 0, i).background().color(), yellow);
    QVERIFY(!highlightAt(document, 0, 4).hasProperty(QTextFormat::BackgroundBrush));

    highlighter.mark(QStringLiteral("aa"), Qt::CaseSensitive);
    QVERIFY(!highlightAt(document, 0, 5).hasProperty(QTextFormat::BackgroundBrush));
    // An empty search text removes the marks.
    highlighter.mark(QString(), Qt::CaseSensitive);
    QVERIFY(!highlightAt(document, 0, 0).hasProperty(QTextFormat::BackgroundBrush));
}

void TestJSHighlighter::colourChangesRehighlight()
{
    QTextDocument document(QStringLiteral("var x"));
    JSHighlighter highlighter(&document);
    highlighter.rehighlight(); // the first pass is otherwise queued
    QCOMPARE(highlightAt(document, 0, 0).foreground().color(), QColor(0, 0, 128));
    highlighter.setColor(JSEdit::KeywordText, QColor(200, 10, 10));
    // setColor() alone must recolour text that was already highlighted.
    QCOMPARE(highlightAt(document, 0, 0).foreground().color(), QColor(200, 10, 10));
}

void TestJSHighlighter::keywordsCanBeReplaced()
{
    QTextDocument document(QStringLiteral("let var"));
    JSHighlighter highlighter(&document);
    highlighter.rehighlight(); // the first pass is otherwise queued
    QCOMPARE(highlighter.keywords().size(), 28);
    highlighter.setKeywords({QStringLiteral("let"), QStringLiteral("let")});
    // The duplicate is dropped. The new list replaces the old one instead of adding to it, so
    // "var" loses its colour below.
    QCOMPARE(highlighter.keywords(), QStringList{QStringLiteral("let")});
    QCOMPARE(roleString(document, highlighter, 0), QStringLiteral("kkk...."));
}

VELMORA_TEST_MAIN(TestJSHighlighter)
#include "tst_jshighlighter.moc"
