/*
 * Qt Test cases for the script editor JSEdit and its sidebar. Most cases build a shown editor with
 * shownEditor(), change it through calls or synthetic input, then read the outcome from public
 * state: the sidebar's width and lineEntries, block visibility, extra selections. The fold methods
 * and SidebarLine::number count lines from 1 while findBlockByNumber() counts from 0, so line n is
 * block n - 1. A slot ending in _data supplies the rows for the slot it is named after.
 */
#include "tests/support/testmain.h"

#include "scripting/jsedit.h"
#include "scripting/sidebarwidget.h"

#include <QTextBlock>

namespace {

QString numberedLines(int count)
{
    // No newline follows the last line, so the document gets exactly count blocks. A trailing one
    // would add an empty block and shift the limits tested in numberColumnWidth().
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("x%1;").arg(i);
    return lines.join(QLatin1Char('\n'));
}

// An editor shown offscreen with the text, the highlighter's pass done.
std::unique_ptr<JSEdit> shownEditor(const QString &text)
{
    auto editor = std::make_unique<JSEdit>();
    // foldColumnClicks() relies on this height: it clicks at y = 290 to land below the text.
    editor->resize(400, 300);
    editor->setPlainText(text);
    editor->show();
    // Runs the work that show() and setPlainText() left queued, so that updateSidebar() is called
    // on a highlighted document. Fold and brace checks made before that would lack the
    // highlighter's brace data.
    QCoreApplication::processEvents();
    editor->updateSidebar();
    return editor;
}

SidebarWidget *sidebarOf(const JSEdit &editor)
{
    return editor.findChild<SidebarWidget *>();
}

QList<int> braceSelections(const JSEdit &editor, const QColor &color)
{
    QList<int> positions;
    for (const QTextEdit::ExtraSelection &selection : editor.extraSelections()) {
        // The current line's bar is an extra selection too and is told apart by its full-width
        // flag. The positions left count from the start of the document and keep the editor's
        // order, which the callers compare as well.
        if (!selection.format.property(QTextFormat::FullWidthSelection).toBool()
            && selection.format.background().color() == color)
            positions << selection.cursor.selectionStart();
    }
    return positions;
}

void placeCursor(JSEdit &editor, int position)
{
    // textCursor() returns a copy, so the move reaches the editor only through setTextCursor().
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(position);
    editor.setTextCursor(cursor);
}

void sendWheel(JSEdit &editor, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(50, 50);
    // The turn is passed as the vertical angle delta, where 120 is one notch of a common wheel.
    // The pixel delta stays null.
    QWheelEvent event(at, editor.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    // A scroll area takes wheel events through its viewport. sendEvent() delivers at once, so
    // callers can check the font on the next line.
    QCoreApplication::sendEvent(editor.viewport(), &event);
}

} // namespace

// There are no fields: each case makes its own editor, so none depends on what an earlier one left
// behind.
class TestJSEdit : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void numberColumnWidth_data();
    void numberColumnWidth();
    void sidebarSwitchedOff();
    void settersAlwaysNotify();
    void foldable_data();
    void foldable();
    void foldHidesTheInnerLines();
    void unfoldShowsNestedFolds();
    void outOfRangeLinesDoNothing();
    void bracesBesideTheCursor();
    void unmatchedBrace();
    void noBraceDataNoMatching();
    void readOnlyHighlightsNothing();
    void wheelZoom();
    void foldColumnClicks();
    void colours();
};

void TestJSEdit::defaults()
{
    JSEdit editor;
    QVERIFY(editor.isBracketsMatchingEnabled());
    QVERIFY(editor.isCodeFoldingEnabled());
    QVERIFY(editor.isLineNumbersVisible());
    QVERIFY(editor.isTextWrapEnabled());
    QCOMPARE(editor.font().family(), QStringLiteral("Courier New"));
    QCOMPARE(editor.font().pointSize(), 10);
    // tst_jshighlighter.cpp expects the same count from a bare highlighter, so a change to the
    // default keywords has to be made in both tests.
    QCOMPARE(editor.keywords().size(), 28);
}

void TestJSEdit::numberColumnWidth_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("digits");
    // The width steps up just past a power of ten. 10 and 100 lines get as many characters as the
    // count has digits, while 11 and 101 lines get one more.
    QTest::newRow("10 lines") << 10 << 2;
    QTest::newRow("11 lines") << 11 << 3;
    QTest::newRow("100 lines") << 100 << 3;
    QTest::newRow("101 lines") << 101 << 4;
}

void TestJSEdit::numberColumnWidth()
{
    QFETCH(int, lines);
    QFETCH(int, digits);
    auto editor = shownEditor(numberedLines(lines));
    // With folding off the fold column is 0 wide, so the sidebar's width is the number column
    // alone.
    editor->setCodeFoldingEnabled(false);
    const QFontMetrics metrics(editor->font());
    QCOMPARE(sidebarOf(*editor)->width(), digits * metrics.horizontalAdvance(QLatin1Char('w')));
    QCOMPARE(sidebarOf(*editor)->foldColumnWidth, 0);
    QCOMPARE(sidebarOf(*editor)->lineEntries.first().number, 1);
}

void TestJSEdit::sidebarSwitchedOff()
{
    auto editor = shownEditor(numberedLines(3));
    editor->setLineNumbersVisible(false);
    editor->setCodeFoldingEnabled(false);
    QVERIFY(sidebarOf(*editor)->isHidden());
    QCOMPARE(sidebarOf(*editor)->width(), 0);
    // The viewport has to move back to the left edge, or a blank strip would remain where the
    // sidebar was.
    QCOMPARE(editor->viewport()->geometry().left(), editor->contentsRect().left());
    editor->setCodeFoldingEnabled(true);
    QVERIFY(!sidebarOf(*editor)->isHidden());
    // Line numbers are still off here, so the fold column makes up the whole width.
    QCOMPARE(sidebarOf(*editor)->width(), sidebarOf(*editor)->foldColumnWidth);
}

void TestJSEdit::settersAlwaysNotify()
{
    JSEdit editor;
    QSignalSpy numbers(&editor, &JSEdit::lineNumbersVisibleChanged);
    QSignalSpy braces(&editor, &JSEdit::bracketsMatchingEnabledChanaged);
    QSignalSpy wrap(&editor, &JSEdit::textWrapEnabledChanged);
    // Numbers and brace matching are already on by default, so these two calls change no value and
    // still have to emit once. Only the wrap call makes a real change.
    editor.setLineNumbersVisible(true);
    editor.setBracketsMatchingEnabled(true);
    editor.setTextWrapEnabled(false);
    QCOMPARE(numbers.count(), 1);
    QCOMPARE(braces.count(), 1);
    QCOMPARE(wrap.count(), 1);
    QCOMPARE(editor.lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(!editor.isTextWrapEnabled());
}

void TestJSEdit::foldable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("foldable");
    // There is no line between the braces, so a fold would have nothing to hide.
    QTest::newRow("closed on the next line") << "{\n}" << false;
    QTest::newRow("one line between") << "{\nx\n}" << true;
    // The second brace does stay open over two inner lines, but the first brace on the line
    // decides, and it closes at once.
    QTest::newRow("first brace closes on its line") << "a{} {\nx\ny\n}" << false;
    QTest::newRow("brace in a string") << "s = \"{\";\nx\n}" << false;
}

void TestJSEdit::foldable()
{
    QFETCH(QString, text);
    QFETCH(bool, foldable);
    auto editor = shownEditor(text);
    QCOMPARE(editor->isFoldable(1), foldable);
}

void TestJSEdit::foldHidesTheInnerLines()
{
    auto editor = shownEditor(QStringLiteral("f() {\n  a;\n  b;\n}\nafter;"));
    QVERIFY(editor->isFoldable(1));
    editor->fold(1);
    QVERIFY(editor->isFolded(1));
    QTextDocument *document = editor->document();
    QVERIFY(document->findBlockByNumber(0).isVisible());
    QVERIFY(!document->findBlockByNumber(1).isVisible());
    QVERIFY(!document->findBlockByNumber(2).isVisible());
    QVERIFY(document->findBlockByNumber(3).isVisible());
    // Hiding a block is not enough: its line count must drop to 0 too, or the layout would still
    // reserve room for it.
    QCOMPARE(document->findBlockByNumber(1).lineCount(), 0);
    // The sidebar lists the visible lines only.
    QList<int> numbers;
    for (const SidebarLine &line : sidebarOf(*editor)->lineEntries)
        numbers << line.number;
    QCOMPARE(numbers, (QList<int>{1, 4, 5}));
    QVERIFY(sidebarOf(*editor)->lineEntries.first().folded);

    editor->toggleFold(1);
    QVERIFY(!editor->isFolded(1));
    QVERIFY(document->findBlockByNumber(2).isVisible());
}

void TestJSEdit::unfoldShowsNestedFolds()
{
    auto editor = shownEditor(QStringLiteral("{\n  {\n    x;\n  }\n}"));
    // The inner fold hides block 2, then the outer one hides blocks 1 to 3. Opening the outer fold
    // must bring back block 2 as well, so the inner fold does not survive it.
    editor->fold(2);
    editor->fold(1);
    QVERIFY(editor->isFolded(1));
    editor->unfold(1);
    for (int n = 0; n < 5; ++n)
        QVERIFY(editor->document()->findBlockByNumber(n).isVisible());
}

void TestJSEdit::outOfRangeLinesDoNothing()
{
    auto editor = shownEditor(QStringLiteral("{\nx\n}"));
    // The text has three lines, so 0 and 4 are the nearest numbers outside the range on either
    // side.
    for (int line : {0, -3, 4, 100}) {
        editor->fold(line);
        editor->unfold(line);
        editor->toggleFold(line);
        QVERIFY(!editor->isFoldable(line));
        QVERIFY(!editor->isFolded(line));
    }
    for (int n = 0; n < 3; ++n)
        QVERIFY(editor->document()->findBlockByNumber(n).isVisible());
}

void TestJSEdit::bracesBesideTheCursor()
{
    auto editor = shownEditor(QStringLiteral("{a}{b}"));
    placeCursor(*editor, 3);
    // The cursor stands between the braces at 2 and 3. The brace to its right comes first with its
    // partner, 3 and 5, then the one to its left with its partner, 2 and 0.
    QCOMPARE(braceSelections(*editor, QColor(180, 238, 180)), (QList<int>{3, 5, 2, 0}));
    QVERIFY(braceSelections(*editor, QColor(224, 128, 128)).isEmpty());
    // The current line comes first.
    QVERIFY(editor->extraSelections()
                    .first()
                    .format.property(QTextFormat::FullWidthSelection)
                    .toBool());
}

void TestJSEdit::unmatchedBrace()
{
    auto editor = shownEditor(QStringLiteral("x {\ny"));
    placeCursor(*editor, 2);
    // The brace at 2 has no partner to the end of the text, so it alone is marked, in the other
    // colour.
    QCOMPARE(braceSelections(*editor, QColor(224, 128, 128)), QList<int>{2});
    QVERIFY(braceSelections(*editor, QColor(180, 238, 180)).isEmpty());
}

void TestJSEdit::noBraceDataNoMatching()
{
    auto editor = shownEditor(QStringLiteral("s = \"{}\";"));
    placeCursor(*editor, 5);
    // The cursor touches a brace, but one inside a string. The single selection left is the
    // current line's.
    QCOMPARE(editor->extraSelections().size(), 1);
}

void TestJSEdit::readOnlyHighlightsNothing()
{
    auto editor = shownEditor(QStringLiteral("{a}"));
    editor->setReadOnly(true);
    placeCursor(*editor, 1);
    // In read-only mode even the current line's bar is gone.
    QVERIFY(editor->extraSelections().isEmpty());
}

void TestJSEdit::wheelZoom()
{
    auto editor = shownEditor(numberedLines(5));
    sendWheel(*editor, 120, Qt::ControlModifier);
    // One notch is worth 3 points: 10 becomes 13 and goes back to 10, where a further notch down
    // has no effect.
    QCOMPARE(editor->font().pointSize(), 13);
    sendWheel(*editor, -120, Qt::ControlModifier);
    QCOMPARE(editor->font().pointSize(), 10);
    sendWheel(*editor, -120, Qt::ControlModifier);
    QCOMPARE(editor->font().pointSize(), 10);
    for (int i = 0; i < 20; ++i)
        sendWheel(*editor, 120, Qt::ControlModifier);
    // Twenty notches would give 10 + 20 * 3 = 70 points, but the size stops at 40.
    QCOMPARE(editor->font().pointSize(), 40);
    sendWheel(*editor, 19, Qt::ControlModifier);
    QCOMPARE(editor->font().pointSize(), 40);
    // Control has to be the only modifier: with Shift added the size stays, although there is room
    // to shrink.
    sendWheel(*editor, -120, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor->font().pointSize(), 40);
}

void TestJSEdit::foldColumnClicks()
{
    auto editor = shownEditor(QStringLiteral("{\n  a;\n}\nb;"));
    SidebarWidget *sidebar = sidebarOf(*editor);
    // The fold column lies at the right edge of the sidebar, and its leftmost pixel already
    // belongs to it.
    const int columnLeft = sidebar->width() - sidebar->foldColumnWidth;
    // Taken as a copy, because folding changes lineEntries and a reference into the list might not
    // outlast the first click.
    const SidebarLine first = sidebar->lineEntries.at(0);
    QTest::mouseClick(sidebar, Qt::LeftButton, Qt::NoModifier, QPoint(columnLeft, first.top));
    QVERIFY(editor->isFolded(1));
    QTest::mouseClick(sidebar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(columnLeft + 1, first.top + 1));
    QVERIFY(!editor->isFolded(1));
    // Left of the fold column, beside a line that does not fold, and below
    // the last line: nothing.
    QTest::mouseClick(sidebar, Qt::LeftButton, Qt::NoModifier, QPoint(columnLeft - 1, first.top));
    QVERIFY(!editor->isFolded(1));
    const SidebarLine last = sidebar->lineEntries.last();
    QTest::mouseClick(sidebar, Qt::LeftButton, Qt::NoModifier, QPoint(columnLeft, last.top));
    QTest::mouseClick(sidebar, Qt::LeftButton, Qt::NoModifier, QPoint(columnLeft, 290));
    for (int n = 0; n < 4; ++n)
        QVERIFY(editor->document()->findBlockByNumber(n).isVisible());
}

void TestJSEdit::colours()
{
    auto editor = shownEditor(QStringLiteral("{a}"));
    editor->setColor(JSEdit::EditorBackground, QColor(10, 20, 30));
    QCOMPARE(editor->palette().color(QPalette::Base), QColor(10, 20, 30));
    // One colour role feeds two places, the text background and the sidebar's fold area.
    QCOMPARE(sidebarOf(*editor)->foldAreaColor, QColor(10, 20, 30));
    editor->setColor(JSEdit::BraceMatch, QColor(1, 2, 3));
    placeCursor(*editor, 0);
    QCOMPARE(braceSelections(*editor, QColor(1, 2, 3)), (QList<int>{0, 2}));
    editor->setColor(JSEdit::LineNumberText, Qt::red);
    QCOMPARE(sidebarOf(*editor)->lineNumberColor, QColor(Qt::red));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class.
VELMORA_TEST_MAIN(TestJSEdit)
#include "tst_jsedit.moc"
