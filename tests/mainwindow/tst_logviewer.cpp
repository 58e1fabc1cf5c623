/*
 * Writes small log files, loads them into the log viewer and checks the resulting text, events,
 * colours, popups, zoom and searches. Most tests follow one path: logLines() and writeLog() make a
 * file in the shared temporary directory, load() turns it into a document, and the test reads the
 * document's blocks or presses a line with pressLine(). The last two tests open the whole window
 * instead, which reads the log file of the shared DebugLogger, so they write that file before they
 * create the window.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "display/simpleimagepanel.h"
#include "mainwindow/logviewer.h"
#include "mainwindow/viewlogswindow.h"
#include "tests/app/modaldialog.h"
#include "ui_viewlogswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QSyntaxHighlighter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// A stamp is 24 characters long, its bar included, so the text of an entry begins at position 24;
// the fixed positions in the tests count on that. The second stamp differs so that a test can tell
// which line an event's name was taken from.
const QString stamp = QStringLiteral("2026-12-17 08:15:02:123|");
const QString stamp2 = QStringLiteral("2026-12-17 08:15:03:456|");

// The last line ends with a line break too, so a loaded document has one empty block more than the
// lines shown.
QString logLines(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Replaces earlier contents, so a test can use one path twice. The file is closed on return, and
// what was written is then there for the viewer to read.
bool writeLog(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return true;
}

QString separator()
{
    return stamp + QString(25, QLatin1Char('-'));
}

// Seven lines of one message and an ordinary entry after it. The two blanks before the brace
// matter: notFolded() has the same kind of line with one blank, and it stays unfolded. The lines
// inside the message carry no stamp, and one is indented with a tab to check that it is shown as
// four blanks.
QStringList jsonExchange()
{
    return {stamp + "sending:  {",
            "    \"method\": \"exp_getList\",",
            "    \"params\": {",
            "        \"page\": 1",
            "    },",
            "\t\"id\": 3",
            "}",
            stamp2 + "Reply received"};
}

// The formats that the highlighter gave the block.
QVector<QTextLayout::FormatRange> formatsOf(const QTextBlock &block)
{
    // A QSyntaxHighlighter puts its formats on the block's layout and leaves the document's own
    // formats alone, so charFormat() would not show them.
    return block.layout()->formats();
}

// The format at a position of the block.
QTextCharFormat formatAt(const QTextBlock &block, int position)
{
    // Where ranges overlap, the last one counts. A position outside every range gives this empty
    // format, whose foreground has no brush.
    QTextCharFormat format;
    for (const QTextLayout::FormatRange &range : formatsOf(block)) {
        if (position >= range.start && position < range.start + range.length)
            format = range.format;
    }
    return format;
}

// The popup that a press on the block opens, if any.
QWidget *pressLine(LogViewer &viewer, int block)
{
    // The click goes 20 pixels to the right of the start of the block, in the coordinates of the
    // viewport, so it lands on the text and not on its edge. The popup is looked for among the
    // viewer's descendants, and the first visible one is returned; a test therefore closes its
    // popup before it presses another line.
    const QTextCursor cursor(viewer.document()->findBlockByNumber(block));
    QRect rect = viewer.cursorRect(cursor);
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, rect.center() + QPoint(20, 0));
    for (QWidget *child : viewer.findChildren<QWidget *>()) {
        if (child->windowFlags().testFlag(Qt::Popup) && child->isVisible())
            return child;
    }
    return nullptr;
}

} // namespace

class TestLogViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void longLines_data();
    void longLines();
    void startEvents();
    void calibrationEvents();
    void foldedJson();
    void jsonAtTheEnd();
    void notFolded();
    void missingFile();
    void highlighting();
    void zoom_data();
    void zoom();
    void jsonPopupSize();
    void imagePopup();
    void findWrapsOnce();
    void windowSearchAndNavigation();
    void windowClearAll_data();
    void windowClearAll();

private:
    // Shared by the tests, which keep apart by their file names; the directory is deleted with its
    // contents when the test object goes.
    QTemporaryDir m_dir;
};

void TestLogViewer::initTestCase()
{
    AppConfig::instance()->load(configFilePath());
    DebugLogger::instance()->init(QStringLiteral("logs"));
    // If this fails, Qt Test skips all the tests, which could not write their files.
    QVERIFY(m_dir.isValid());
}

void TestLogViewer::longLines_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("ending");
    // Lines are cut from 200 characters on, that length included: 250 and 200 both end in the
    // added quotation mark, 199 is shown whole.
    QTest::newRow("250 characters") << 250 << "x\"";
    QTest::newRow("200 characters") << 200 << "x\"";
    QTest::newRow("199 characters") << 199 << "xx";
}

void TestLogViewer::longLines()
{
    QFETCH(int, length);
    QFETCH(QString, ending);
    const QString path = m_dir.filePath("long.txt");
    // The length counts the stamp: for 250, 226 letters follow its 24 characters.
    QVERIFY(writeLog(path, logLines({stamp + QString(length - stamp.size(), 'x')})));
    LogViewer viewer;
    QVERIFY(viewer.load(path, m_dir.path() + '/'));
    const QString shown = viewer.document()->firstBlock().text();
    // Gives 201 for 250 and for 200, as one character is added after the cut, and 199 for 199.
    QCOMPARE(shown.size(), qMin(length, 200) + (length >= 200 ? 1 : 0));
    QVERIFY(shown.endsWith(ending));
}

void TestLogViewer::startEvents()
{
    const QString path = m_dir.filePath("start.txt");
    QVERIFY(writeLog(path, logLines({stamp + "first run", separator(), stamp2 + "Program started",
                                     stamp2 + "ready"})));
    LogViewer viewer;
    QVERIFY(viewer.load(path, QString()));
    // The event comes from the separator line and takes its stamp, not that of the entry after it.
    // The name's text stands nowhere in the file.
    QCOMPARE(viewer.events(), QStringList{stamp + "Start application"});
    viewer.resize(600, 80);
    viewer.show();
    viewer.scrollToEvent(stamp + "Start application");
    // The separator is block 1; the cursor goes to the entry that follows it.
    QCOMPARE(viewer.textCursor().blockNumber(), 2);
    QCOMPARE(viewer.textCursor().block().text(), stamp2 + "Program started");

    // The separator is bold red over its whole length, its stamp included.
    const QTextBlock separatorBlock = viewer.document()->findBlockByNumber(1);
    // Position 3 lies inside the stamp, which an ordinary entry shows in grey.
    const QTextCharFormat atStamp = formatAt(separatorBlock, 3);
    QCOMPARE(atStamp.foreground().color(), QColor(Qt::red));
    QCOMPARE(atStamp.fontWeight(), int(QFont::Bold));
    // An ordinary entry has its stamp in grey.
    QCOMPARE(formatAt(viewer.document()->findBlockByNumber(2), 3).foreground().color(),
             QColor(Qt::gray));

    // A name without an event moves nothing.
    viewer.scrollToEvent("nothing");
    QCOMPARE(viewer.textCursor().blockNumber(), 2);
}

void TestLogViewer::calibrationEvents()
{
    const QString path = m_dir.filePath("calibration.txt");
    const QString started = stamp + "Calibration started";
    QVERIFY(writeLog(
            path, logLines({started, stamp + "step", started, stamp2 + "Calibration complete"})));
    LogViewer viewer;
    QVERIFY(viewer.load(path, QString()));
    // Events of the same name are all kept, in the order of the file; the ordinary step between
    // them is left out.
    QCOMPARE(viewer.events(), (QStringList{started, started, stamp2 + "Calibration complete"}));
    // Two events of one name: the later one is shown.
    viewer.scrollToEvent(started);
    QCOMPARE(viewer.textCursor().blockNumber(), 2);
}

void TestLogViewer::foldedJson()
{
    const QString path = m_dir.filePath("json.txt");
    QVERIFY(writeLog(path, logLines(jsonExchange())));
    LogViewer viewer;
    viewer.resize(700, 300);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(viewer.load(path, QString()));
    // The seven lines of the message have become one block.
    QCOMPARE(viewer.document()->blockCount(), 3); // two lines and the final empty one
    QCOMPARE(viewer.document()->findBlockByNumber(0).text(), stamp + "JSON sent (click to view)");
    QCOMPARE(viewer.document()->findBlockByNumber(1).text(), stamp2 + "Reply received");
    // Position 30 lies in the text after the stamp, within "JSON sent".
    QCOMPARE(formatAt(viewer.document()->firstBlock(), 30).fontUnderline(), true);

    QWidget *popup = pressLine(viewer, 0);
    QVERIFY(popup);
    QCOMPARE(popup->property("class").toString(), QStringLiteral("tooltipclass"));
    auto *scroll = popup->findChild<QScrollArea *>("popupScroll");
    QVERIFY(scroll);
    auto *label = qobject_cast<QLabel *>(scroll->widget());
    QVERIFY(label);
    const QString body = label->text();
    // The popup shows the message without its stamp; blanks become &nbsp; so that the indentation
    // survives in rich text, and each line ends in <br>.
    QVERIFY(body.startsWith("sending:&nbsp;&nbsp;{<br>"));
    // With a text as its value, key and value are coloured together; with a number, as for "id"
    // below, only the key is.
    QVERIFY(body.contains("&nbsp;&nbsp;&nbsp;&nbsp;<font color=\"green\">\"method\":&nbsp;"
                          "\"exp_getList\"</font>,<br>"));
    QVERIFY(body.contains(
            "&nbsp;&nbsp;&nbsp;&nbsp;<font color=\"green\">\"id\"</font>:&nbsp;3<br>"));
    QVERIFY(body.endsWith("}<br>"));
    popup->close();

    // A line that only begins with "JSON" opens an empty popup.
    QVERIFY(writeLog(path, logLines({stamp + "JSON parse error"})));
    QVERIFY(viewer.load(path, QString()));
    popup = pressLine(viewer, 0);
    QVERIFY(popup);
    QVERIFY(qobject_cast<QLabel *>(popup->findChild<QScrollArea *>()->widget())->text().isEmpty());
    popup->close();
}

void TestLogViewer::jsonAtTheEnd()
{
    const QString path = m_dir.filePath("json-end.txt");
    // No stamped entry follows the closing brace, so the end of the file has to end the message.
    QVERIFY(writeLog(path, logLines({stamp + "ready", stamp2 + "received:  {",
                                     "    \"result\": \"<b>ok</b>\"", "}"})));
    LogViewer viewer;
    viewer.resize(700, 300);
    viewer.show();
    QVERIFY(viewer.load(path, QString()));
    QCOMPARE(viewer.document()->findBlockByNumber(1).text(),
             stamp2 + "JSON received (click to view)");
    QWidget *popup = pressLine(viewer, 1);
    QVERIFY(popup);
    const QString body
            = qobject_cast<QLabel *>(popup->findChild<QScrollArea *>()->widget())->text();
    QVERIFY(body.startsWith("received:&nbsp;&nbsp;{<br>"));
    // Markup of the message is shown as text.
    QVERIFY2(body.contains("&lt;b&gt;ok&lt;/b&gt;"), qPrintable(body));
    QVERIFY(body.endsWith("}<br>"));
    popup->close();
}

void TestLogViewer::notFolded()
{
    const QString path = m_dir.filePath("single-blank.txt");
    // Only one blank stands before the brace, so the message keeps its three lines; the final
    // empty block makes four.
    QVERIFY(writeLog(path, logLines({stamp + "sending: {", "  \"id\": 1", "}"})));
    LogViewer viewer;
    QVERIFY(viewer.load(path, QString()));
    QCOMPARE(viewer.document()->firstBlock().text(), stamp + "sending: {");
    QCOMPARE(viewer.document()->blockCount(), 4);
}

void TestLogViewer::missingFile()
{
    const QString path = m_dir.filePath("kept.txt");
    QVERIFY(writeLog(path, logLines({separator(), stamp + "start"})));
    LogViewer viewer;
    QVERIFY(viewer.load(path, QString()));
    // A failed load leaves the document and its events as they were, so the checks below still
    // find the first file.
    QVERIFY(!viewer.load(m_dir.filePath("absent.txt"), QString()));
    QCOMPARE(viewer.document()->firstBlock().text(), separator());
    QCOMPARE(viewer.events().size(), 1);
}

void TestLogViewer::highlighting()
{
    const QString path = m_dir.filePath("colours.txt");
    const QString device = stamp + "Sending GetFirmwareCommand [port 3] \"fw\"";
    const QString failure = stamp + "No suitable devices found.";
    const QString image = stamp + "Image: frame_12.png (370x285)";
    const QString shortLine = "short [x]";
    QVERIFY(writeLog(path, logLines({device, failure, image, shortLine})));
    LogViewer viewer;
    QVERIFY(viewer.load(path, QString()));
    const QTextBlock first = viewer.document()->findBlockByNumber(0);
    // Position 26 lies in "Sending", the first word after the stamp.
    QCOMPARE(formatAt(first, 26).foreground().color(), QColor(Qt::darkMagenta));
    // One past the bracket is inside the bracketed part, and likewise one past the quotation mark
    // on the next line.
    QCOMPARE(formatAt(first, device.indexOf('[') + 1).foreground().color(), QColor(Qt::darkBlue));
    QCOMPARE(formatAt(first, device.indexOf('"') + 1).foreground().color(), QColor(Qt::darkGreen));
    const QTextCharFormat error = formatAt(viewer.document()->findBlockByNumber(1), 30);
    QCOMPARE(error.foreground().color(), QColor(Qt::darkRed));
    QCOMPARE(error.fontWeight(), int(QFont::Bold));
    const QTextCharFormat link
            = formatAt(viewer.document()->findBlockByNumber(2), image.indexOf("frame_12"));
    QVERIFY(link.isAnchor());
    // Only the file name is the link; the size in brackets after it is not part of the address.
    QCOMPARE(link.anchorHref(), QStringLiteral("frame_12.png"));
    QCOMPARE(link.toolTip(), QStringLiteral("frame_12.png"));
    QCOMPARE(link.foreground().color(), QColor(Qt::blue));
    // A line without a stamp gets only the general colours.
    const QTextBlock plain = viewer.document()->findBlockByNumber(3);
    QCOMPARE(formatAt(plain, 0).foreground().style(), Qt::NoBrush);
    // Position 7 is the x between the brackets. The line has nine characters, fewer than a stamp
    // alone.
    QCOMPARE(formatAt(plain, 7).foreground().color(), QColor(Qt::darkBlue));
}

void TestLogViewer::zoom_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("delta");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected");
    // A step changes the size by two points, within 10 to 40: 38 reaches 40, while 11 would come
    // to 9 and is held at 10. A delta of 10 is too small for a step, and 40 is enough for one,
    // from 20 to 22.
    QTest::newRow("up to the largest")
            << 38 << 120 << Qt::KeyboardModifiers(Qt::ControlModifier) << 40;
    QTest::newRow("stays at the largest")
            << 40 << 120 << Qt::KeyboardModifiers(Qt::ControlModifier) << 40;
    QTest::newRow("down to the smallest")
            << 11 << -120 << Qt::KeyboardModifiers(Qt::ControlModifier) << 10;
    QTest::newRow("small delta") << 20 << 10 << Qt::KeyboardModifiers(Qt::ControlModifier) << 20;
    QTest::newRow("one step of 40") << 20 << 40 << Qt::KeyboardModifiers(Qt::ControlModifier) << 22;
    QTest::newRow("without Ctrl") << 20 << 120 << Qt::KeyboardModifiers() << 20;
}

void TestLogViewer::zoom()
{
    QFETCH(int, size);
    QFETCH(int, delta);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);
    LogViewer viewer;
    QCOMPARE(viewer.font().pointSize(), 10);
    QCOMPARE(viewer.font().family(), QStringLiteral("Courier New"));
    QFont font = viewer.font();
    font.setPointSize(size);
    viewer.setFont(font);
    const QPoint at(10, 10);
    // The modifiers travel in the event, so no key has to be held. It is sent to the viewport,
    // where a scroll area gets its wheel events, and sendEvent() returns only after it was
    // handled.
    QWheelEvent event(at, viewer.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewer.viewport(), &event);
    QCOMPARE(viewer.font().pointSize(), expected);
}

void TestLogViewer::jsonPopupSize()
{
    QStringList lines{stamp + "received:  {"};
    // 200 lines of over 160 characters are too large for the popup both ways, so its size has to
    // be exactly the two limits. Each line stays below the 200 characters at which longLines()
    // sees one cut.
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("    \"key%1\": \"%2\",").arg(i).arg(QString(150, 'v'));
    lines << "}";
    const QString path = m_dir.filePath("big-json.txt");
    QVERIFY(writeLog(path, logLines(lines)));
    LogViewer viewer;
    viewer.resize(700, 300);
    viewer.show();
    QVERIFY(viewer.load(path, QString()));
    QWidget *popup = pressLine(viewer, 0);
    QVERIFY(popup);
    QCOMPARE(popup->size(), QSize(LogViewer::MaxPopupWidth, LogViewer::MaxPopupHeight));
    popup->close();
}

void TestLogViewer::imagePopup()
{
    QImage frame(30, 20, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    QVERIFY(frame.save(m_dir.filePath("frame_7.png")));
    const QString path = m_dir.filePath("image.txt");
    // The second entry names a picture that was never saved.
    QVERIFY(writeLog(path, logLines({stamp + "Image: frame_7.png (30x20)",
                                     stamp + "Image: gone.png (30x20)"})));
    LogViewer viewer;
    viewer.resize(700, 300);
    viewer.show();
    // The second argument is the directory of the pictures, with its closing slash.
    QVERIFY(viewer.load(path, m_dir.path() + '/'));
    const QTextCursor before = viewer.textCursor();
    // A press anywhere on the line, not only on the name.
    QWidget *popup = pressLine(viewer, 0);
    QVERIFY(popup);
    auto *panel = popup->findChild<SimpleImagePanel *>();
    QVERIFY(panel);
    QCOMPARE(popup->size(), panel->sizeHint());
    // The picture of 30 by 20 is shown at twice its size, and the popup is just as large as its
    // panel.
    QCOMPARE(panel->sizeHint(), QSize(60, 40));
    popup->close();
    // The press does not move the cursor; a missing image opens nothing.
    QCOMPARE(viewer.textCursor().position(), before.position());
    QVERIFY(!pressLine(viewer, 1));
    QCOMPARE(viewer.textCursor().position(), before.position());
}

void TestLogViewer::findWrapsOnce()
{
    const QString path = m_dir.filePath("find.txt");
    QVERIFY(writeLog(path,
                     logLines({stamp + "alpha Beta", stamp + "gamma beta", stamp + "betamax"})));
    LogViewer viewer;
    QVERIFY(viewer.load(path, QString()));
    // Without the flags "beta" also finds "Beta" in the first line.
    viewer.find("beta", false, false, false);
    QCOMPARE(viewer.textCursor().blockNumber(), 0);
    viewer.find("beta", false, true, false);
    QCOMPARE(viewer.textCursor().blockNumber(), 1);
    // With both last flags set, "betamax" is passed over because it is not a whole word and, after
    // the wrap, "Beta" because of its capital. That leaves the match already selected.
    viewer.find("beta", false, true, true);
    // Past the last whole word: wraps around to it again.
    QCOMPARE(viewer.textCursor().blockNumber(), 1);
    QCOMPARE(viewer.textCursor().selectedText(), QStringLiteral("beta"));
    // The word stands before the current match and becomes the new selection, which the searches
    // below must leave alone.
    viewer.find("gamma", true, false, false);
    QCOMPARE(viewer.textCursor().selectedText(), QStringLiteral("gamma"));
    const int position = viewer.textCursor().position();
    // A text that occurs nowhere ends the search after one wrap; the cursor and the selection
    // stay. An empty text moves nothing either.
    viewer.find("nowhere", false, false, false);
    QCOMPARE(viewer.textCursor().position(), position);
    QCOMPARE(viewer.textCursor().selectedText(), QStringLiteral("gamma"));
    viewer.find(QString(), false, false, false);
    QCOMPARE(viewer.textCursor().position(), position);
}

void TestLogViewer::windowSearchAndNavigation()
{
    DebugLogger *logger = DebugLogger::instance();
    // The window reads the logger's own file when it is created, so the file has to be ready
    // before that.
    QVERIFY(writeLog(logger->logFilePath(), logLines({stamp + "one", separator(), stamp + "started",
                                                      stamp + "Calibration started",
                                                      stamp + "two Two", stamp + "three"})));
    // The window deletes itself when closed; the QPointer turns null then, which the end of the
    // test waits for.
    QPointer<ViewLogsWindow> window = new ViewLogsWindow;
    Ui::ViewLogsWindow *ui = window->form();
    QCOMPARE(window->windowTitle(), QStringLiteral("View logs"));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    // The separator and the calibration entry make the two events; "started" on its own is none.
    QCOMPARE(ui->QuickNavCombo->count(), 2);
    QCOMPARE(ui->QuickNavCombo->itemText(1), stamp + "Calibration started");
    // Filling the list moved nothing.
    QCOMPARE(ui->Logs->textCursor().position(), 0);
    window->resize(900, 200);
    window->show();

    ui->QuickNavCombo->setCurrentIndex(0); // already current: nothing moves
    QCOMPARE(ui->Logs->textCursor().position(), 0);
    ui->QuickNavCombo->setCurrentIndex(1);
    // Lines count from 0, the separator included, so the calibration entry is block 3.
    QCOMPARE(ui->Logs->textCursor().blockNumber(), 3);

    ui->SearchEdit->setText("two");
    ui->CaseSensitiveCheck->setChecked(true);
    // Return in the search field starts a search, as the buttons do.
    QTest::keyClick(ui->SearchEdit, Qt::Key_Return);
    QCOMPARE(ui->Logs->textCursor().blockNumber(), 4);
    QCOMPARE(ui->Logs->textCursor().selectedText(), QStringLiteral("two"));
    ui->SearchUpButton->click();
    // Backward from the match wraps to the same, only match.
    QCOMPARE(ui->Logs->textCursor().selectedText(), QStringLiteral("two"));
    ui->CaseSensitiveCheck->setChecked(false);
    ui->SearchDownButton->click();
    // Without the case check the next match after "two" is the capitalised word on the same line.
    QCOMPARE(ui->Logs->textCursor().selectedText(), QStringLiteral("Two"));
    window->close();
    // The deletion on close is deferred to the event loop, so it has to run before the pointer is
    // null.
    QTRY_VERIFY(window.isNull());
}

void TestLogViewer::windowClearAll_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestLogViewer::windowClearAll()
{
    QFETCH(bool, yes);
    DebugLogger *logger = DebugLogger::instance();
    const QString text = logLines({separator(), stamp + "started"});
    QVERIFY(writeLog(logger->logFilePath(), text));
    // A second file in the log directory. It has to survive either answer, which the last check of
    // the test makes sure of.
    const QString old = logger->logDirPath() + QStringLiteral("debug_old.txt");
    QVERIFY(writeLog(old, logLines({stamp + "older"})));

    // Lies on the stack although its class sets WA_DeleteOnClose, so the test must not close it:
    // closing would delete an object that was not made with new.
    ViewLogsWindow window;
    Ui::ViewLogsWindow *ui = window.form();
    window.show();
    QString asked;
    // Set up before the click, which returns only once the question is answered.
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        asked = box->text();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    ui->ClearAllButton->click();
    QCOMPARE(asked, QStringLiteral("Clear all?"));
    if (yes) {
        // After yes the text, the list of events and the file on disk are all empty.
        QVERIFY(ui->Logs->toPlainText().isEmpty());
        QCOMPARE(ui->QuickNavCombo->count(), 0);
        QCOMPARE(QFileInfo(logger->logFilePath()).size(), 0);
    } else {
        // After no the separator's event is still listed and the text still begins with it.
        QCOMPARE(ui->QuickNavCombo->count(), 1);
        QCOMPARE(ui->Logs->document()->firstBlock().text(), separator());
        // The log goes on after what the window showed.
        QVERIFY(TestSupport::fileBytes(logger->logFilePath()).startsWith(text.toUtf8()));
    }
    QVERIFY(QFileInfo(old).size() > 0);
}

VELMORA_TEST_MAIN(TestLogViewer)
#include "tst_logviewer.moc"
