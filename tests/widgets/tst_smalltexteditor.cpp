/*
 * These tests drive the small text editor and the quick info window as a user would, by clicking,
 * typing and moving the cursor, and then read the formats back from the document. The editor tests
 * work in both directions: a toolbar button changes the text, and a cursor move updates the
 * button. The info tests fill a window, show it and check its kind, size, reading direction,
 * colours and removal. The shared AppEngineWidgets instance is set up before the first test and
 * released after the last, while the theme is global state that the colour test puts back to
 * light.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/thememanager.h"

#include "app/appenginewidgets.h"
#include "tests/app/modaldialog.h"
#include "widgets/clickeventtextedit.h"
#include "widgets/quickinfowidget.h"
#include "widgets/smalltexteditorwidget.h"

#include <QAction>
#include <QColorDialog>
#include <QLayout>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

namespace {

// Actions are found by object name, so renaming one in the form breaks the tests here. A missing
// name gives null, which the callers use without a check.
QAction *action(QWidget *editor, const char *name)
{
    return editor->findChild<QAction *>(QLatin1String(name));
}

QTextEdit *textEditOf(QWidget *editor)
{
    return editor->findChild<QTextEdit *>(QStringLiteral("textEdit"));
}

// The tool bar creates the button for an action itself, so it is reached through the bar. The
// editor must have a tool bar and the action must be on it.
QToolButton *buttonOf(QWidget *editor, const char *name)
{
    return qobject_cast<QToolButton *>(
            editor->findChild<QToolBar *>()->widgetForAction(action(editor, name)));
}

void placeCursor(QTextEdit *edit, int position)
{
    // textCursor() returns a copy, so the moved cursor has to be set again before the editor sees
    // the change.
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(position);
    edit->setTextCursor(cursor);
}

// Clicks into the text at the given document position.
void clickAt(QTextEdit *edit, int position)
{
    QTextCursor cursor(edit->document());
    cursor.setPosition(position);
    // cursorRect is in viewport coordinates, which is why the click goes to the viewport and not
    // to the edit. One pixel to the right keeps it just past the character boundary.
    const QRect r = edit->cursorRect(cursor);
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 1, r.center().y()));
}

} // namespace

class TestSmallTextEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void form();
    void boldWithoutSelection();
    void boldFollowsCursor_data();
    void boldFollowsCursor();
    void italic();
    void alignment();
    void colourDialog_data();
    void colourDialog();
    void noExplicitColourClearsLine();
    void bodyHtml();

    void infoAsPopup();
    void infoAsToolIsScreenHigh();
    void infoClosesOnFocusLoss();
    void infoReadsFromTheRightInArabic();
    void infoColoursReadableInBothThemes_data();
    void infoColoursReadableInBothThemes();
};

void TestSmallTextEditor::initTestCase()
{
    AppEngineWidgets::instance();
}

void TestSmallTextEditor::cleanupTestCase()
{
    AppEngineWidgets::release();
}

void TestSmallTextEditor::form()
{
    SmallTextEditorWidget editor;
    QCOMPARE(editor.objectName(), QStringLiteral("SmallTextEditorWidget"));
    QCOMPARE(editor.windowTitle(), QStringLiteral("Small Editor Form"));
    QTextEdit *edit = textEditOf(&editor);
    QCOMPARE(edit->frameShape(), QFrame::NoFrame);
    QCOMPARE(edit->property("class").toString(), QStringLiteral("notop_border"));
    auto *bar = editor.findChild<QToolBar *>();
    QVERIFY(bar);
    QCOMPARE(editor.layout()->indexOf(bar), 0);
    QCOMPARE(bar->iconSize(), AppEngineWidgets::instance()->toolbarIconSize());
    QStringList order;
    for (QAction *a : bar->actions())
        order << a->objectName();
    // A separator is an action too and would add an entry with an empty name here, so the
    // comparison also shows that the bar has none.
    QCOMPARE(order,
             (QStringList{QStringLiteral("actionFont"), QStringLiteral("actionBold"),
                          QStringLiteral("actionItalic"), QStringLiteral("actionAlign_left"),
                          QStringLiteral("actionAlign_center"), QStringLiteral("actionAlign_right"),
                          QStringLiteral("actionFont_color"), QStringLiteral("actionBackground")}));
    QCOMPARE(editor.textColourButton(), buttonOf(&editor, "actionFont_color"));
    QCOMPARE(editor.backgroundButton(), buttonOf(&editor, "actionBackground"));
    QVERIFY(buttonOf(&editor, "actionBold")
                    ->property("class")
                    .toString()
                    .contains(QLatin1String("right_border")));
    QCOMPARE(action(&editor, "actionFont")->toolTip(), QStringLiteral("Select font"));
    editor.setPlaceholderText(QStringLiteral("Note"));
    QCOMPARE(edit->placeholderText(), QStringLiteral("Note"));
}

void TestSmallTextEditor::boldWithoutSelection()
{
    SmallTextEditorWidget editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTextEdit *edit = textEditOf(&editor);
    edit->setPlainText(QStringLiteral("hello world"));
    // Position 8 is inside "world", which spans 6 to 11. With nothing selected, the bold button
    // has to format that whole word and leave "hello" alone.
    placeCursor(edit, 8);
    QTest::mouseClick(buttonOf(&editor, "actionBold"), Qt::LeftButton);
    QVERIFY(action(&editor, "actionBold")->isChecked());
    QTextCursor probe(edit->document());
    // charFormat() describes the character before the cursor, so position 9 reads the "r" of
    // "world" and position 3 reads the first "l" of "hello".
    probe.setPosition(9);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
    probe.setPosition(3);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));
    // What is typed next is bold too.
    QTest::keyClicks(edit, QStringLiteral("X"));
    const int x = edit->toPlainText().indexOf(QLatin1Char('X'));
    // One past the index, because the format is read from the character before the cursor.
    probe.setPosition(x + 1);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
}

void TestSmallTextEditor::boldFollowsCursor_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("checked");
    // The button's limit lies between these rows: 57 must leave it unchecked, while DemiBold
    // already counts as bold.
    QTest::newRow("medium 57") << 57 << false;
    QTest::newRow("demi-bold") << int(QFont::DemiBold) << true;
    QTest::newRow("bold") << int(QFont::Bold) << true;
}

void TestSmallTextEditor::boldFollowsCursor()
{
    QFETCH(int, weight);
    QFETCH(bool, checked);
    SmallTextEditorWidget editor;
    editor.resize(430, 273);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTextEdit *edit = textEditOf(&editor);
    edit->setPlainText(QStringLiteral("plain heavy plain"));
    QTextCursor heavy(edit->document());
    // Positions 6 to 11 cover "heavy". The click at 8 falls inside it and the click at 2 in the
    // first "plain".
    heavy.setPosition(6);
    heavy.setPosition(11, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(weight);
    heavy.mergeCharFormat(format);
    clickAt(edit, 8);
    QCOMPARE(action(&editor, "actionBold")->isChecked(), checked);
    // The second click shows that the button is also cleared again when the cursor leaves the
    // heavy word.
    clickAt(edit, 2);
    QVERIFY(!action(&editor, "actionBold")->isChecked());
}

void TestSmallTextEditor::italic()
{
    SmallTextEditorWidget editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTextEdit *edit = textEditOf(&editor);
    edit->setPlainText(QStringLiteral("some words here"));
    QTextCursor cursor = edit->textCursor();
    // The selection from 5 to 10 is exactly "words". The probe at 7 reads a letter inside it, and
    // the one at 12 reads the "h" of "here".
    cursor.setPosition(5);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    QTest::mouseClick(buttonOf(&editor, "actionItalic"), Qt::LeftButton);
    QTextCursor probe(edit->document());
    probe.setPosition(7);
    QVERIFY(probe.charFormat().fontItalic());
    probe.setPosition(12);
    QVERIFY(!probe.charFormat().fontItalic());
}

void TestSmallTextEditor::alignment()
{
    SmallTextEditorWidget editor;
    editor.resize(430, 273);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setHtml(QStringLiteral("<p>left text</p><p align=\"right\">right text</p>"
                                  "<p align=\"center\">centred text</p>"));
    QTextEdit *edit = textEditOf(&editor);
    const QString text = edit->toPlainText();
    // Each paragraph break counts as one character in the plain text, so its offsets can be used
    // as document positions. The first "right" is at 10, and 2 more puts the cursor inside the
    // second paragraph.
    placeCursor(edit, text.indexOf(QStringLiteral("right")) + 2);
    QVERIFY(action(&editor, "actionAlign_right")->isChecked());
    QVERIFY(!action(&editor, "actionAlign_left")->isChecked());
    QVERIFY(!action(&editor, "actionAlign_center")->isChecked());
    placeCursor(edit, text.indexOf(QStringLiteral("centred")) + 2);
    QVERIFY(action(&editor, "actionAlign_center")->isChecked());
    QVERIFY(!action(&editor, "actionAlign_right")->isChecked());
    placeCursor(edit, 2);
    QVERIFY(action(&editor, "actionAlign_left")->isChecked());
    // The cursor is still in the left-aligned paragraph, so this tests the other direction: the
    // button changes the paragraph, and the left button gives up its check.
    QTest::mouseClick(buttonOf(&editor, "actionAlign_right"), Qt::LeftButton);
    // The alignment is a set of flags and may hold more than the horizontal one, so the bit is
    // tested instead of the whole value.
    QVERIFY(edit->alignment() & Qt::AlignRight);
    QVERIFY(!action(&editor, "actionAlign_left")->isChecked());
}

void TestSmallTextEditor::colourDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("background");
    QTest::newRow("text colour") << true << false;
    QTest::newRow("text colour cancelled") << false << false;
    QTest::newRow("background") << true << true;
    QTest::newRow("background cancelled") << false << true;
}

void TestSmallTextEditor::colourDialog()
{
    QFETCH(bool, accept);
    QFETCH(bool, background);
    SmallTextEditorWidget editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTextEdit *edit = textEditOf(&editor);
    edit->setPlainText(QStringLiteral("colour me"));
    placeCursor(edit, 2);
    QWidget *button = background ? editor.backgroundButton() : editor.textColourButton();
    // Kept so that the cancelled rows can show that the button's colour line did not change.
    const QString before = button->styleSheet();
    // The handler must be in place before the click, because the click does not return until the
    // modal dialog is closed. Cancelled rows pick the colour as well, so they show that a picked
    // but rejected colour is dropped.
    whenModalShown<QColorDialog>([accept](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(12, 34, 56));
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    QTest::mouseClick(buttonOf(&editor, background ? "actionBackground" : "actionFont_color"),
                      Qt::LeftButton);
    QTextCursor probe(edit->document());
    // The cursor was left at 2 without a selection, so the colour must reach the rest of the word
    // "colour"; position 3 reads its "l".
    probe.setPosition(3);
    const QBrush brush
            = background ? probe.charFormat().background() : probe.charFormat().foreground();
    if (accept) {
        QCOMPARE(brush.color(), QColor(12, 34, 56));
        // The line under the button shows the chosen colour in hexadecimal: 12, 34, 56 is 0c, 22,
        // 38.
        QCOMPARE(button->styleSheet(),
                 QStringLiteral("padding-bottom: -1px; border-bottom: 2px solid #0c2238;"));
    } else {
        // NoBrush means that the format holds no colour at all, which differs from holding the
        // default black.
        QCOMPARE(brush.style(), Qt::NoBrush);
        QCOMPARE(button->styleSheet(), before);
    }
}

void TestSmallTextEditor::noExplicitColourClearsLine()
{
    SmallTextEditorWidget editor;
    editor.resize(430, 273);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setHtml(QStringLiteral("<p>plain <span style=\"color:#ff0000\">red</span> plain</p>"));
    QTextEdit *edit = textEditOf(&editor);
    // The text reads "plain red plain", so 7 is inside "red" (6 to 9) and 2 is inside the first
    // "plain".
    clickAt(edit, 7);
    QCOMPARE(editor.textColourButton()->styleSheet(),
             QStringLiteral("padding-bottom: -1px; border-bottom: 2px solid #ff0000;"));
    clickAt(edit, 2);
    // Text without a colour of its own removes the line; it must neither stay red nor turn to the
    // default text colour.
    QVERIFY(editor.textColourButton()->styleSheet().isEmpty());
}

void TestSmallTextEditor::bodyHtml()
{
    SmallTextEditorWidget editor;
    editor.setHtml(QStringLiteral("<p>the note</p>"));
    // QTextEdit's own toHtml() gives a whole document with a body element. This result must hold
    // only the content, so that the tags do not end up inside other HTML.
    const QString body = editor.bodyHtml();
    QVERIFY(body.contains(QStringLiteral("the note")));
    QVERIFY(!body.contains(QStringLiteral("<body")));
    QVERIFY(!body.contains(QStringLiteral("</body>")));
    editor.clear();
    QVERIFY(textEditOf(&editor)->toPlainText().isEmpty());
}

void TestSmallTextEditor::infoAsPopup()
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *info = new QuickInfoWidget(&window);
    // The window deletes itself when closed. The QPointer turns null at that moment, so it can be
    // tested where the plain pointer would dangle.
    QPointer<QuickInfoWidget> guard(info);
    QCOMPARE(info->windowTitle(), QStringLiteral("Description"));
    QVERIFY(info->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(info->textEdit()->isReadOnly());
    QVERIFY(!info->textEdit()->document()->isUndoRedoEnabled());
    // The second argument picks the kind of window: false gives a popup and true, as in the next
    // test, a tool window.
    info->showInfo(QStringLiteral("<p>line</p>").repeated(6), false);
    info->show();
    QVERIFY(info->windowFlags().testFlag(Qt::Popup));
    ClickEventTextEdit *edit = info->textEdit();
    // The expected height is that of the laid out text plus the top and bottom margins, cut to
    // whole pixels. It is worked out after show(), once the text has its width.
    const int expected = int(edit->contentsMargins().top() + edit->document()->size().height()
                             + edit->contentsMargins().bottom());
    QTRY_COMPARE(edit->height(), expected);
    // Equal minimum and maximum heights pin the edit to its text, so the layout can neither
    // stretch nor squeeze it.
    QCOMPARE(edit->minimumHeight(), expected);
    QCOMPARE(edit->maximumHeight(), expected);
    // The popup is centred over its parent. If it were 400 wide, its left edge would be (800 -
    // 400) / 2 = 200 pixels into the window. The position is global because a popup is a top-level
    // window.
    QTRY_COMPARE(info->pos(),
                 window.mapToGlobal(QPoint((800 - info->width()) / 2, (600 - info->height()) / 2)));
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    // The click closes the window, and its deletion waits for the event loop, so the check has to
    // be retried. Neither info nor edit may be used after this.
    QTRY_VERIFY(guard.isNull());
}

void TestSmallTextEditor::infoAsToolIsScreenHigh()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    auto *info = new QuickInfoWidget(&window);
    QPointer<QuickInfoWidget> guard(info);
    // With 400 paragraphs the text is far taller than an ordinary screen, so the window's height
    // is set by the screen and not by the text.
    info->showInfo(QStringLiteral("<p>a long description line</p>").repeated(400), true);
    info->show();
    QVERIFY(info->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(info->textEdit()->styleSheet(), QStringLiteral("border: 0;"));
    // The available geometry leaves out space taken by panels and task bars, so the window is held
    // to what is really free.
    const int screenHeight = info->screen()->availableGeometry().height();
    QTRY_COMPARE(info->height(), screenHeight);
    info->close();
    QTRY_VERIFY(guard.isNull());
}

void TestSmallTextEditor::infoClosesOnFocusLoss()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    auto *info = new QuickInfoWidget(&window);
    QPointer<QuickInfoWidget> guard(info);
    info->showInfo(QStringLiteral("<p>short</p>"), false);
    info->show();
    // The event is sent straight to the text edit, so the test does not depend on the window
    // system moving the focus. sendEvent does not take ownership, so the event can live on the
    // stack.
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(info->textEdit(), &out);
    QTRY_VERIFY(guard.isNull());
}

// In Arabic a paragraph of the help that begins with a Latin term still reads
// from the right, and a signed range keeps its minuses in front of their
// numbers, the range reading from left to right as one piece as the tables'
// ranges do.
void TestSmallTextEditor::infoReadsFromTheRightInArabic()
{
    // As a named local this lives until the end of the test and so covers the showInfo call below.
    // A temporary would be gone at the end of its own statement.
    const TestSupport::CatalogueLanguage arabic(QStringLiteral("ar"));
    QVERIFY(arabic.isInstalled());
    QWidget window;
    window.resize(600, 400);
    auto *info = new QuickInfoWidget(&window);
    info->showInfo(QString::fromUtf8("<p><b>HS</b> (المساحة التكاملية) متوسط المخطط.</p>"
                                     "<p>منخفض جدًا [-2.0&gt;-3.0]</p>"),
                   true);
    const QTextDocument *document = info->textEdit()->document();
    // The paragraph is looked up by its text, so the test does not rely on it being the first
    // block. The loop ends on an invalid block if "HS" is nowhere in the document.
    QTextBlock first = document->firstBlock();
    while (first.isValid() && !first.text().contains(QLatin1String("HS")))
        first = first.next();
    QVERIFY(first.isValid());
    // Left to itself, Qt takes a paragraph's direction from its first strong character. Here that
    // is the Latin "H", which would give left to right, so the direction has to be set on the
    // block.
    QCOMPARE(first.textDirection(), Qt::RightToLeft);
    const QString text = document->toPlainText();
    // U+2066 and U+2069 open and close a left-to-right isolate. They stand directly around the
    // range, so the square brackets stay outside and follow the Arabic text.
    QVERIFY2(text.contains(QChar(0x2066) + QStringLiteral("-2.0>-3.0") + QChar(0x2069)),
             qPrintable(text));
    info->close();
}

void TestSmallTextEditor::infoColoursReadableInBothThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// A description's own colours (a yellow colour word, the norms' pink and
// purple labels) stand out 4.5 : 1 from the panel as drawn, in both themes,
// and keep their hue.
void TestSmallTextEditor::infoColoursReadableInBothThemes()
{
    QFETCH(bool, dark);
    using namespace TestSupport::Contrast;
    // Auto mode is turned off first, so that the row's flag decides the theme.
    ThemeManager::instance()->setAuto(false);
    ThemeManager::instance()->setDark(dark);
    QWidget window;
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *info = new QuickInfoWidget(&window);
    info->showInfo(QStringLiteral("<p>Chakra <font color=\"#fff353\">3 (yellow)</font> and "
                                  "<font color=\"#E6859F\">Low:</font> &lt;66% and "
                                  "<font color=\"#660099\">Ideal:</font> &gt;79%</p>"),
                   false);
    info->show();
    QVERIFY(QTest::qWaitForWindowExposed(info));
    ClickEventTextEdit *edit = info->textEdit();
    // The edit gets its height only after being shown. Grabbing it earlier could give an image
    // without the words.
    QTRY_VERIFY(edit->height() > 20);
    // The viewport is grabbed, and not the whole edit, because the cursor rectangles used below
    // are in its coordinates.
    const QImage drawn = edit->viewport()->grab().toImage();
    for (const auto &word : {qMakePair(QStringLiteral("3 (yellow)"), QColor(0xfff353)),
                             qMakePair(QStringLiteral("Low:"), QColor(0xE6859F)),
                             qMakePair(QStringLiteral("Ideal:"), QColor(0x660099))}) {
        // find() returns a cursor with the word selected, or a null cursor if the text is missing.
        QTextCursor found = edit->document()->find(word.first);
        QVERIFY(!found.isNull());
        QTextCursor start = found;
        start.setPosition(found.selectionStart());
        QTextCursor end = found;
        end.setPosition(found.selectionEnd());
        // A cursor rectangle is only a thin bar at one position. Joining the bars at both ends of
        // the word gives the box around it, provided that the word stays on one line.
        const QRect area = edit->cursorRect(start).united(edit->cursorRect(end));
        const Reading reading = inkIn(drawn, area);
        // More than 10 ink pixels are required, so that a ratio taken from a few stray pixels
        // cannot pass.
        QVERIFY2(reading.pixels > 10 && reading.ratio >= text,
                 qPrintable(word.first + QStringLiteral(": ") + reading.describe()));
        // Lightness may change to reach the contrast, but the hue may move by 12 degrees at most.
        // For #fff353, with a hue near 56, about 44 to 68 passes. Grey ink has a hue of -1 and
        // fails for all three words.
        QVERIFY2(qAbs(reading.ink.hslHue() - word.second.hslHue()) <= 12,
                 qPrintable(reading.ink.name()));
    }
    info->close();
    // The theme manager is shared by the whole program, so the dark row must not leave its theme
    // behind.
    ThemeManager::instance()->setDark(false);
}

// The test class is declared in a source file, so its meta-object code has to be included below;
// Qt Test finds the slots through it.
VELMORA_TEST_MAIN(TestSmallTextEditor)
#include "tst_smalltexteditor.moc"
