/*
 * Drives a document editing window as a user would, through its form's actions, its editor and its
 * dialogs, and checks the outcome in the text document, on the screen, in the settings and in PDF
 * files read back with command line tools. The tests make their windows through one factory method
 * that remembers them, so that the clean-up after a test can delete those still alive. A modal
 * dialog blocks the call that opens it, so its answer has to be arranged before the action is
 * triggered. Free helpers build reports whose paragraphs can be searched for and work out which
 * pages a paragraph covers.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"
#include "tests/support/toolrun.h"

#include "tests/app/modaldialog.h"
#include "tests/support/failedwrite.h"
#include "tests/windows/reportpagetexts.h"

#include "ui_editdocumentwindow.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "app/thememanager.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/sharebutton.h"
#include "cloud/sharehelper.h"
#include "reports/pageoptionsdialog.h"
#include "reports/pagepicture.h"
#include "tests/support/cloudstandin.h"
#include "widgets/exttextedit.h"
#include "windows/detail/editdocumentwindow.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>

namespace {

// Closes every message box that opens while it lives and keeps the texts.
class EditDocumentMessageBoxes : public QObject
{
public:
    // Works by polling: the timer also fires inside the nested event loop a modal box runs, so a
    // box can be closed while the code that opened it is still waiting for it.
    EditDocumentMessageBoxes()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // The cast gives null when no modal widget is open or when it is another kind of
            // dialog, so a file dialog is left to the helper that answers it.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // The text is read before the box is closed, since its owner may destroy it as
                // soon as it returns. Closing also ends its modality, so the next tick does not
                // record it a second time.
                texts << box->text();
                box->close();
            }
        });
        m_timer.start();
    }

    // One entry for each closed box, in the order of closing, so that tests can check both the
    // number and the wording.
    QStringList texts;

private:
    QTimer m_timer;
};

// A report of several pages with a picture.
QString editDocumentReport(int paragraphs = 60)
{
    // The picture is only a name here. It resolves when the test has registered an image called
    // "chart" with the window.
    QString html = QStringLiteral("<h1>Energy report</h1><p><img src=\"chart\"/></p>");
    // Counting starts at 1, so the default report ends with "Paragraph 60". Tests look for that
    // text to see that the end of the report arrived.
    for (int i = 1; i <= paragraphs; ++i)
        html += QStringLiteral("<p>Paragraph %1 of the report text.</p>").arg(i);
    return html;
}

QImage editDocumentChart()
{
    QImage chart(200, 120, QImage::Format_RGB32);
    // The red value is 211, the green 17 and the blue 69. The pixel count in saveAsPdf relies on
    // this colour, so the two have to change together.
    chart.fill(QColor(0xD3, 0x11, 0x45));
    return chart;
}

int editDocumentPdfPages(const QString &path)
{
    const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                      .match(TestSupport::toolOutput(QStringLiteral("pdfinfo"), {path}));
    // The -1 keeps a file that pdfinfo could not describe apart from any real page count.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The single-shot timers of the thread that fire later than at once: the
// toolkit keeps each as an object of the event dispatcher.
int editDocumentLaterTimers()
{
    int count = 0;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    // The count covers whatever the process has pending, so it means something only when compared
    // with a count taken earlier in the same test.
    for (QObject *timer : dispatcher->children()) {
        for (const QAbstractEventDispatcher::TimerInfo &info : dispatcher->registeredTimers(timer))
            count += info.interval > 0 ? 1 : 0;
    }
    return count;
}

// Saves a picture of the widget only when the environment variable names a folder, so an ordinary
// run writes nothing.
void editDocumentShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Moves the editor's cursor to the position, as a click there would.
void editDocumentPlaceCursor(EditDocumentWindow *window, int position)
{
    // textCursor() returns a copy. Moving it changes nothing in the editor until it is handed back
    // with setTextCursor().
    QTextCursor cursor = window->editor()->textCursor();
    cursor.setPosition(position);
    window->editor()->setTextCursor(cursor);
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each data row. A slot whose name ends in _data supplies the rows for the test it is named after.
class TestEditDocumentWindow : public QObject
{
    Q_OBJECT

public slots:
    // Called by its name through QDesktopServices, so it has to stay a slot with this signature.
    // Being public keeps Qt Test from running it as a test.
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolBarAndStartStates();
    void geometryIsKeptPerReportName();
    void proposedNamesAreFileNames();
    void setHtmlLoadsTitleAndLaysOutAgain();
    void lonePagesAreJoined_data();
    void lonePagesAreJoined();
    void remaindersKeepCompany_data();
    void remaindersKeepCompany();
    void clipboardAndSelectionDriveTheEditActions();
    void boldTakesTheWordAndTheNextText();
    void textSize_data();
    void textSize();
    void toolsFollowTheCursor();
    void alignmentFollowsTheParagraph();
    void closeAsksWhenTheTextWasChanged_data();
    void closeAsksWhenTheTextWasChanged();
    void saveAsPdf_data();
    void saveAsPdf();
    void pdfThatCannotBeWrittenIsReported();
    void unwritablePdfLeavesTheOldFile_data();
    void unwritablePdfLeavesTheOldFile();
    void shareWritesTheDocumentIntoTheCache();
    void failedShareFileSharesNothing();
    void shareButtonSendsThePdf();
    void pageSetupAppliesOnlyWhenAccepted();
    void cancelledPrintDialogPrintsNothing();
    void rendersInBothThemes();

private:
    // The name selects the settings key under which the window's geometry is kept, so tests that
    // depend on the size use a name of their own.
    EditDocumentWindow *newWindow(const QString &name = QStringLiteral("energyfullreport"));

    QList<QUrl> m_opened;
    // Guarded pointers, because a window deletes itself when it is closed. Such an entry turns
    // null instead of dangling.
    QList<QPointer<EditDocumentWindow>> m_windows;
};

void TestEditDocumentWindow::initTestCase()
{
    // Loaded before the first window is made, so the geometry the tests store and read back lives
    // in the test data folder's settings.
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    // Web addresses opened through QDesktopServices end up in openUrl() instead of starting a
    // browser, which lets a test count them.
    for (const char *scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openUrl");
}

void TestEditDocumentWindow::init()
{
    // Runs before each data row as well. Without it, an address opened or a text copied by one
    // test would show up in the next, and the start state of the Paste action would depend on the
    // order of the tests.
    m_opened.clear();
    QApplication::clipboard()->clear();
}

void TestEditDocumentWindow::cleanup()
{
    // A failed check returns from the test at once, so deletion belongs here and not at the end of
    // each test. Deleting the null pointer of a window that is already gone does nothing.
    for (const QPointer<EditDocumentWindow> &window : qAsConst(m_windows))
        delete window.data();
    m_windows.clear();
}

EditDocumentWindow *TestEditDocumentWindow::newWindow(const QString &name)
{
    auto *window = new EditDocumentWindow(name);
    // Entries stand in order of creation, which geometryIsKeptPerReportName uses to reach its
    // second window by index.
    m_windows << window;
    return window;
}

void TestEditDocumentWindow::toolBarAndStartStates()
{
    EditDocumentWindow *window = newWindow();
    Ui::EditDocumentWindow *ui = window->form();
    QCOMPARE(window->objectName(), QStringLiteral("EditDocumentWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Edit document"));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!ui->toolBar->isMovable());
    QVERIFY(!ui->toolBar->isFloatable());
    QCOMPARE(ui->toolBar->contextMenuPolicy(), Qt::PreventContextMenu);

    // The tool bar's items in order: actions by name, widgets by class.
    QStringList items;
    // The order of the branches matters. A plain action is shown by a QToolButton and so falls
    // through to the action's own name; the combo boxes are caught earlier by their object names;
    // the share button is known only by its class; what remains without a name counts as a spacer.
    for (QAction *action : ui->toolBar->actions()) {
        if (action->isSeparator())
            items << QStringLiteral("|");
        else if (QWidget *widget = ui->toolBar->widgetForAction(action);
                 widget && !qobject_cast<QToolButton *>(widget) && !widget->objectName().isEmpty())
            items << widget->objectName();
        else if (!action->objectName().isEmpty())
            items << action->objectName();
        else if (qobject_cast<ShareButton *>(ui->toolBar->widgetForAction(action)))
            items << QStringLiteral("share");
        else
            items << QStringLiteral("spacer");
    }
    // This pins the exact order, separators and spacers included, so a new tool bar item has to be
    // entered here too.
    QCOMPARE(items, QStringList({"actionSave",
                                 "share",
                                 "actionPrint",
                                 "|",
                                 "actionCut",
                                 "actionCopy",
                                 "actionPaste",
                                 "|",
                                 "actionUndo",
                                 "actionRedo",
                                 "spacer",
                                 "comboFont",
                                 "spacer",
                                 "comboSize",
                                 "spacer",
                                 "actionBold",
                                 "actionItalic",
                                 "actionUnderline",
                                 "|",
                                 "actionAlign_left",
                                 "actionAlign_center",
                                 "actionAlign_right",
                                 "actionAlign_justify",
                                 "|",
                                 "actionFont_color",
                                 "actionBackground",
                                 "|",
                                 "actionInsertImage",
                                 "|",
                                 "actionPageOptions"}));

    QComboBox *sizes = window->findChild<QComboBox *>(QStringLiteral("comboSize"));
    QVERIFY(sizes->isEditable());
    // Room for three digits plus 40 pixels for the frame and the arrow.
    QVERIFY(sizes->minimumWidth() >= sizes->fontMetrics().horizontalAdvance("000") + 40);
    QStringList standard;
    for (int size : QFontDatabase::standardSizes())
        standard << QString::number(size);
    QStringList listed;
    for (int i = 0; i < sizes->count(); ++i)
        listed << sizes->itemText(i);
    // The list has to be exactly Qt's standard sizes. toolsFollowTheCursor builds on this: a size
    // outside the list leaves no entry selected.
    QCOMPARE(listed, standard);
    QCOMPARE(sizes->currentText(), QString::number(QApplication::font().pointSize()));

    QVERIFY(!ui->actionCut->isEnabled());
    QVERIFY(!ui->actionCopy->isEnabled());
    QVERIFY(!ui->actionRedo->isEnabled());
    QVERIFY(ui->actionUndo->isEnabled());
    // init() has emptied the clipboard, so there is nothing to paste yet.
    QVERIFY(!ui->actionPaste->isEnabled());
    QVERIFY(window->editor()->usePageMode());
    QCOMPARE(ui->horizontalLayout->itemAt(0)->widget(), window->editor());
    // The page pictures of the layout are there for the page setup.
    QVERIFY(window->editor()->pagePicture(QStringLiteral("Header")));
}

void TestEditDocumentWindow::geometryIsKeptPerReportName()
{
    // Removes what an earlier run may have stored, so that the value read below is the one written
    // here.
    AppConfig::instance()->remove(QStringLiteral("energyfullreport/geometry_edit"));
    {
        // A bare widget that is never shown serves to produce geometry data in the form that
        // saveGeometry() gives. The inner scope ends its life before the window under test is
        // made.
        QWidget sized;
        sized.setGeometry(60, 70, 700, 380);
        AppConfig::instance()->setValue(QStringLiteral("energyfullreport/geometry_edit"),
                                        sized.saveGeometry());
    }
    EditDocumentWindow *stored = newWindow(QStringLiteral("energyfullreport"));
    QCOMPARE(stored->size(), QSize(700, 380));
    EditDocumentWindow *other = newWindow(QStringLiteral("paramsreport_geometry_test"));
    // No geometry is stored under this name yet, so the window takes its default size.
    QCOMPARE(other->height(), 450);
    QVERIFY(other->width() >= 950);

    // Closing deletes the window and keeps its geometry.
    other->resize(800, 420);
    other->close();
    // Closing only schedules the deletion. Deferred deletes are not handled by an ordinary
    // processEvents() call at this level, so they are delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Index 1 is the window called `other`, the second one made in this test.
    QVERIFY(m_windows.at(1).isNull());
    EditDocumentWindow *again = newWindow(QStringLiteral("paramsreport_geometry_test"));
    QCOMPARE(again->size(), QSize(800, 420));
}

namespace {

// The pages of a block's first and last line.
QPair<int, int> editDocumentBlockPages(QTextDocument *document, const QTextBlock &block)
{
    // The block has to be valid and laid out, since its first and last lines are read without a
    // check. Pages are counted from 0.
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    // The result is dropped on purpose. Qt lays out long documents in steps, and asking for the
    // size makes it finish; without this, blocks near the end could still have no proper position.
    layout->documentSize();
    const qreal pageHeight = document->pageSize().height();
    const qreal top = layout->blockBoundingRect(block).top();
    // Line positions are relative to the block, so the block's top is added to each below.
    const QTextLayout *lines = block.layout();
    const QTextLine first = lines->lineAt(0);
    const QTextLine last = lines->lineAt(lines->lineCount() - 1);
    // With pages 1000 high, a block at 950 whose last line starts 60 lower and is 20 high gives
    // page 0 for the first line and int(1029 / 1000) = 1 for the last. Taking off 1 keeps a line
    // that ends exactly on the page border, at 1000, on page 0.
    return {int((top + first.y()) / pageHeight),
            int((top + last.y() + last.height() - 1) / pageHeight)};
}

QTextBlock editDocumentBlockStarting(QTextDocument *document, const QString &start)
{
    // Blocks inside table cells are part of this walk too, which is how the table rows are found.
    // The first match wins, so "Second" finds the heading "Second module" and not the text after
    // it.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.text().startsWith(start))
            return block;
    // An invalid block tells that nothing matched. editDocumentBlockPages() must not be given one,
    // so callers ask only for texts their report contains.
    return QTextBlock();
}

// A module of `lines` paragraphs, its closing note, and the next module on
// a page of its own.
QString editDocumentModules(int lines)
{
    QString html = QStringLiteral("<h2>First module</h2>");
    // Numbering starts at 0, so the last paragraph of the module is number lines - 1.
    for (int i = 0; i < lines; ++i)
        html += QStringLiteral("<p>Line %1 of the first module.</p>").arg(i);
    html += QStringLiteral("<p><i>Closing note: this is no instrument for diagnostics, it shows "
                           "energy and stress of a person; with health concerns, please, "
                           "consult your doctor, who knows what this page does not.</i></p>");
    // The forced page break is what can leave the end of the note alone on a page: the next module
    // may not follow it there until the pages are joined.
    html += QStringLiteral("<h2 style=\"page-break-before:always\">Second module</h2>"
                           "<p>Text of the second module.</p>");
    return html;
}

// A module of `lines` paragraphs followed by, as `shape` asks, a long
// paragraph, its closing note and the next module on a page of its own
// ("paragraph"), or a table, the closing note and the report's closing line
// ("table"). The first line stands `space` pixels lower.
QString editDocumentEnding(const QString &shape, int lines, int space)
{
    // The margin under the heading moves everything below it by a few pixels, a finer step than
    // adding a whole paragraph.
    QString html = QStringLiteral("<h2 style=\"margin-bottom:%1px\">First module</h2>").arg(space);
    for (int i = 0; i < lines; ++i)
        html += QStringLiteral("<p>Line %1 of the first module.</p>").arg(i);
    const QString note = QStringLiteral(
            "<p><i>Closing note: this is no instrument for diagnostics, it shows energy and "
            "stress of a person; with health concerns, please, consult your doctor.</i></p>");
    if (shape == QLatin1String("paragraph")) {
        // Sixty words make the paragraph run over several lines, so that a page border can fall
        // inside it.
        html += QStringLiteral("<p>Long paragraph:");
        for (int i = 0; i < 60; ++i)
            html += QStringLiteral(" word%1").arg(i);
        html += QStringLiteral(" end of the long paragraph.</p>") + note
                + QStringLiteral("<h2 style=\"page-break-before:always\">Second module</h2>"
                                 "<p>Text of the second module.</p>");
        return html;
    }
    html += QStringLiteral("<table border=\"1\" width=\"100%\">");
    // The percent signs in the cells stay as they are, since arg() replaces only a percent sign
    // followed by a number.
    for (int r = 0; r < 8; ++r)
        html += QStringLiteral("<tr><td>Row %1</td><td>48%</td><td>42%</td></tr>").arg(r);
    html += QStringLiteral("</table>") + note
            + QStringLiteral("<p align=\"center\">This report was made by the program.</p>");
    return html;
}

} // namespace

void TestEditDocumentWindow::lonePagesAreJoined_data()
{
    QTest::addColumn<QString>("where");
    // The note wholly on the page after its module, or its last line only.
    QTest::newRow("whole note alone") << "whole";
    QTest::newRow("end of a split note") << "split";
}

void TestEditDocumentWindow::lonePagesAreJoined()
{
    QFETCH(QString, where);
    EditDocumentWindow *window = newWindow();
    window->resize(900, 700);
    QTextDocument *document = window->editor()->document();
    // The module length that puts the note there.
    int found = -1;
    // Where a page ends depends on the fonts of the machine, so the length is searched for and not
    // fixed. Each round loads a complete new report, and the loop stops at the first length that
    // fits, leaving that report in the window.
    for (int lines = 1; lines < 200 && found < 0; ++lines) {
        window->setHtml(editDocumentModules(lines), QStringLiteral("Report"));
        const QPair<int, int> note = editDocumentBlockPages(
                document, editDocumentBlockStarting(document, QStringLiteral("Closing note")));
        const QPair<int, int> before = editDocumentBlockPages(
                document,
                editDocumentBlockStarting(document, QStringLiteral("Line %1 ").arg(lines - 1)));
        // Pages count from 0: the note starts and ends on the second page while the module's last
        // line still ends on the first.
        const bool whole = note.first == 1 && note.second == 1 && before.second == 0;
        // The note starts on the first page and ends on the second.
        const bool split = note.first == 0 && note.second == 1;
        if (where == QLatin1String("whole") ? whole : split)
            found = lines;
    }
    // Without a fitting length the checks below would say nothing about joining, so the test fails
    // here and names the case.
    QVERIFY2(found > 0, qPrintable(where));
    // Measured again because the pair inside the loop is gone. It has to be taken before joining,
    // since the result is compared with where the note stood.
    const QPair<int, int> note = editDocumentBlockPages(
            document, editDocumentBlockStarting(document, QStringLiteral("Closing note")));
    // Before joining, the forced break puts the second module on the third page.
    QCOMPARE(editDocumentBlockPages(document,
                                    editDocumentBlockStarting(document, QStringLiteral("Second")))
                     .first,
             2);

    // Joining is a separate step that setHtml() does not take by itself, as the positions just
    // checked show.
    window->joinLonePages();
    // The next module starts on the note's last page: no page holds the
    // note's end alone.
    QCOMPARE(editDocumentBlockPages(document,
                                    editDocumentBlockStarting(document, QStringLiteral("Second")))
                     .first,
             note.second);
    // The second module moved up from the third page to the second, so one page is gone.
    QCOMPARE(window->editor()->pageCount(), 2);
}

void TestEditDocumentWindow::remaindersKeepCompany_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("where");
    // The end of a long paragraph and the note on a page before the next
    // module.
    QTest::newRow("end of a paragraph before a module") << "paragraph"
                                                        << "paragraph end";
    // The note and the closing line alone on the last page, after a table.
    QTest::newRow("closing note and line after a table") << "table"
                                                         << "note";
    // The table's last row alone on the last page, with the note and the
    // closing line.
    QTest::newRow("last row of a table") << "table"
                                         << "last row";
}

void TestEditDocumentWindow::remaindersKeepCompany()
{
    QFETCH(QString, shape);
    QFETCH(QString, where);
    EditDocumentWindow *window = newWindow();
    window->resize(900, 700);
    QTextDocument *document = window->editor()->document();
    // Looks the block up anew each time, because every setHtml() call replaces the document's
    // content.
    const auto pages = [document](const QString &start) {
        return editDocumentBlockPages(document, editDocumentBlockStarting(document, start));
    };
    // The module length that puts the ending there.
    int found = -1;
    // Eight steps share one line count, each with 4 more pixels under the heading. Step 19 gives 1
    // + 19 / 8 = 3 lines and 4 * 3 = 12 pixels. Adding whole lines alone could jump over the
    // narrow range in which the wanted ending occurs.
    for (int step = 0; step < 2000 && found < 0; ++step) {
        const int lines = 1 + step / 8;
        window->setHtml(editDocumentEnding(shape, lines, 4 * (step % 8)), QStringLiteral("Report"));
        bool there = false;
        if (where == QLatin1String("paragraph end")) {
            // The paragraph is split between the first two pages, and the next module starts on
            // the third. That leaves the paragraph's end and the note as the only content of the
            // second page.
            const QPair<int, int> paragraph = pages(QStringLiteral("Long paragraph"));
            there = paragraph.first == 0 && paragraph.second == 1
                    && pages(QStringLiteral("Second")).first == 2;
        } else if (where == QLatin1String("note")) {
            // The table ends on the first page, and the note opens the second.
            there = pages(QStringLiteral("Row 7")).second == 0
                    && pages(QStringLiteral("Closing note")).first == 1;
        } else {
            // The page border falls exactly between the last two rows.
            there = pages(QStringLiteral("Row 6")).second == 0
                    && pages(QStringLiteral("Row 7")).first == 1;
        }
        if (there)
            found = step;
    }
    // Step 0 is a valid find here, unlike in lonePagesAreJoined, where counting starts at 1.
    QVERIFY2(found >= 0, qPrintable(where));
    // The two detectors have to report the fault before joining. Otherwise their empty lists
    // afterwards would prove nothing.
    QVERIFY(!ReportPageTexts::remainderPages(document).isEmpty()
            || !ReportPageTexts::loneLastRows(document).isEmpty());
    const int before = window->editor()->pageCount();

    window->joinLonePages();
    // Both lists are checked whatever the shape, so curing one kind of remainder must not produce
    // the other.
    const QStringList lone
            = ReportPageTexts::remainderPages(document) + ReportPageTexts::loneLastRows(document);
    QVERIFY2(lone.isEmpty(), qPrintable(lone.join(QLatin1Char('\n'))));
    if (shape == QLatin1String("paragraph")) {
        // The next module starts on the page that holds the paragraph's end.
        QCOMPARE(pages(QStringLiteral("Second")).first, 1);
        // Bringing the next module up saves a page. In the table case below the content only moves
        // over the page border, so the count stays.
        QCOMPARE(window->editor()->pageCount(), before - 1);
    } else {
        // The table comes along, whole, onto the page of the note and the
        // closing line; the module's first lines stay where they were.
        QCOMPARE(pages(QStringLiteral("Row 0")).first, 1);
        QCOMPARE(pages(QStringLiteral("Row 7")).second, 1);
        QCOMPARE(pages(QStringLiteral("This report")).first, 1);
        QCOMPARE(pages(QStringLiteral("Line 0 ")).first, 0);
        QCOMPARE(window->editor()->pageCount(), before);
    }
    // No edit of the user's: nothing to undo.
    QVERIFY(!document->isUndoAvailable());
}

void TestEditDocumentWindow::setHtmlLoadsTitleAndLaysOutAgain()
{
    EditDocumentWindow *window = newWindow();
    // Registered before the report is loaded, since the HTML refers to the picture only by this
    // name.
    window->addImageResource(QStringLiteral("chart"), editDocumentChart());
    window->setHtml(editDocumentReport(), QStringLiteral("Report of Anna"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Report of Anna"));
    QCOMPARE(window->title(), QStringLiteral("Report of Anna"));
    // The title is also kept in the document's own meta information; saveAsPdf finds the same
    // title in the written file.
    QCOMPARE(window->editor()->document()->metaInformation(QTextDocument::DocumentTitle),
             QStringLiteral("Report of Anna"));
    QVERIFY(window->editor()->toPlainText().contains(QStringLiteral("Paragraph 60")));
    QVERIFY(window->editor()->pageCount() >= 2);
    // The picture comes from the registered resource.
    const QVariant chart = window->editor()->document()->resource(QTextDocument::ImageResource,
                                                                  QUrl(QStringLiteral("chart")));
    QCOMPARE(chart.value<QImage>().size(), QSize(200, 120));

    // A new report shows its first page at once, and the window keeps the
    // size the user gave it.
    window->resize(900, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Scrolls away from the top first, so that a return to 0 after loading can be told from a view
    // that never moved.
    window->editor()->verticalScrollBar()->setValue(200);
    QCOMPARE(window->editor()->verticalScrollBar()->value(), 200);
    // Taken just before loading, so that timers already pending for other reasons do not count.
    const int pending = editDocumentLaterTimers();
    window->setHtml(editDocumentReport(80), QStringLiteral("Second report of Anna"));
    // Nothing is left to lay the report out again and resize the window a
    // moment later (a size that the window would then store).
    QCOMPARE(editDocumentLaterTimers(), pending);
    QCOMPARE(window->editor()->verticalScrollBar()->value(), 0);
    // The second report is still longer than the view, so the position 0 comes from a reset and
    // not from a lack of anything to scroll.
    QVERIFY(window->editor()->verticalScrollBar()->maximum() > 0);
    // Gives a resize that was merely posted the chance to happen before the size is compared.
    QCoreApplication::processEvents();
    QCOMPARE(window->size(), QSize(900, 600));

    // Fitting pictures and tables to the screen is no edit of the user's: the
    // first undo does not shrink them back.
    window->setHtml(QStringLiteral("<p><img src=\"chart\" width=\"100\" height=\"60\"/></p>"
                                   "<table width=\"300\"><tr><td>x</td></tr></table>"),
                    QStringLiteral("Fitted"));
    // A picture takes up one character. Selecting the first character of the document therefore
    // gives the picture's format.
    QTextCursor cursor(window->editor()->document());
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QTextImageFormat image = cursor.charFormat().toImageFormat();
    QVERIFY(image.isValid());
    // The width of 100 is scaled from 72 to the screen's dots per inch. At 96 dots that is 133.3,
    // cut to 133.
    QCOMPARE(int(image.width()), int(100 * window->editor()->logicalDpiX() / 72.0));
    QVERIFY(!window->editor()->document()->isUndoAvailable());
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("actionUndo"))->isEnabled());
}

void TestEditDocumentWindow::clipboardAndSelectionDriveTheEditActions()
{
    EditDocumentWindow *window = newWindow();
    Ui::EditDocumentWindow *ui = window->form();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QVERIFY(ui->actionPaste->isEnabled());
    // A picture alone on the clipboard does not enable Paste; only the text did.
    QApplication::clipboard()->setImage(editDocumentChart());
    QVERIFY(!ui->actionPaste->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("pasted"));

    window->setHtml(QStringLiteral("<p>one two</p>"), QStringLiteral("T"));
    QTextCursor cursor = window->editor()->textCursor();
    cursor.setPosition(0);
    // KeepAnchor leaves the other end of the selection at 0, so the first three characters, "one",
    // are selected.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    window->editor()->setTextCursor(cursor);
    QVERIFY(ui->actionCut->isEnabled());
    QVERIFY(ui->actionCopy->isEnabled());
    ui->actionCopy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one"));
    // Clearing the selection leaves the cursor at position 3, just behind "one". That is where the
    // paste goes: "one" + "one" + " two".
    cursor.clearSelection();
    window->editor()->setTextCursor(cursor);
    QVERIFY(!ui->actionCut->isEnabled());
    QVERIFY(!ui->actionCopy->isEnabled());

    ui->actionPaste->trigger();
    QVERIFY(window->editor()->toPlainText().startsWith(QStringLiteral("oneone two")));
    QVERIFY(ui->actionUndo->isEnabled());
    ui->actionUndo->trigger();
    QVERIFY(ui->actionRedo->isEnabled());
    // A single undo step takes back the whole paste.
    QCOMPARE(window->editor()->toPlainText(), QStringLiteral("one two"));
}

void TestEditDocumentWindow::boldTakesTheWordAndTheNextText()
{
    EditDocumentWindow *window = newWindow();
    window->setHtml(QStringLiteral("<p>alpha beta gamma</p>"), QStringLiteral("T"));
    editDocumentPlaceCursor(window, 8); // inside "beta"
    // setChecked() changes the state without triggering the action, so the first trigger switches
    // bold off and only the second switches it on.
    window->form()->actionBold->setChecked(true);
    window->form()->actionBold->trigger(); // checkable: the trigger toggles it back
    QVERIFY(!window->form()->actionBold->isChecked());
    window->form()->actionBold->trigger();
    QVERIFY(window->form()->actionBold->isChecked());

    QTextDocument *document = window->editor()->document();
    // Selects the single character after the position and reads its format, so each probe speaks
    // of exactly one character. The probe is a separate cursor and does not move the editor's own.
    const auto weightAt = [document](int position) {
        QTextCursor probe(document);
        probe.setPosition(position);
        probe.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        return probe.charFormat().fontWeight();
    };
    // In "alpha beta gamma" the word "beta" covers positions 6 to 9. Both its ends must be bold,
    // while 0 in "alpha" and 11, the "g" of "gamma", must not be.
    QCOMPARE(weightAt(6), int(QFont::Bold));
    QCOMPARE(weightAt(9), int(QFont::Bold));
    QCOMPARE(weightAt(0), int(QFont::Normal));
    QCOMPARE(weightAt(11), int(QFont::Normal));
    // Typed text takes the format too.
    window->editor()->insertPlainText(QStringLiteral("X"));
    // The cursor is still at 8, between "be" and "ta", so the typed letter now stands at that
    // position.
    QCOMPARE(weightAt(8), int(QFont::Bold));
    QCOMPARE(window->editor()->toPlainText(), QStringLiteral("alpha beXta gamma"));
}

void TestEditDocumentWindow::textSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::newRow("listed") << "14" << 14.0;
    QTest::newRow("typed") << "13.5" << 13.5;
    // Texts that give no size above zero must leave the paragraph's own 10 points untouched, in
    // this row and the three after it.
    QTest::newRow("not a number") << "big" << 10.0;
    QTest::newRow("zero") << "0" << 10.0;
    QTest::newRow("negative") << "-3" << 10.0;
    QTest::newRow("empty") << "" << 10.0;
}

void TestEditDocumentWindow::textSize()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    EditDocumentWindow *window = newWindow();
    window->setHtml(QStringLiteral("<p style=\"font-size:10pt\">alpha beta</p>"),
                    QStringLiteral("T"));
    editDocumentPlaceCursor(window, 2);
    QComboBox *sizes = window->findChild<QComboBox *>(QStringLiteral("comboSize"));
    sizes->setEditText(text);
    // Setting the edit text does not count as a choice by the user, so the signal is sent by hand.
    emit sizes->textActivated(text);
    QTextCursor probe(window->editor()->document());
    // Character 1 lies in the same word as the cursor at 2, so the size is expected on the word
    // and not just on text typed later.
    probe.setPosition(1);
    probe.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    QCOMPARE(probe.charFormat().font().pointSizeF(), points);
}

void TestEditDocumentWindow::toolsFollowTheCursor()
{
    EditDocumentWindow *window = newWindow();
    window->setHtml(QStringLiteral("<p>plain <span style=\"color:#ff0000;background-color:#00ff00;"
                                   "font-size:13pt\">red</span> "
                                   "<b><i><u>bold</u></i></b> <span style=\"font-size:14pt\">"
                                   "big</span> <span style=\"font-size:20px\">pixels</span></p>"),
                    QStringLiteral("T"));
    Ui::EditDocumentWindow *ui = window->form();
    // The colours show on the tool buttons that the tool bar made for the actions, as a coloured
    // line under the icon.
    QWidget *fontColour = ui->toolBar->widgetForAction(ui->actionFont_color);
    QWidget *background = ui->toolBar->widgetForAction(ui->actionBackground);
    QComboBox *sizes = window->findChild<QComboBox *>(QStringLiteral("comboSize"));
    QFontComboBox *fonts = window->findChild<QFontComboBox *>();
    const QString text = window->editor()->toPlainText();

    // One position past the word's start puts the cursor inside it. At the start itself the format
    // would be that of the space before.
    editDocumentPlaceCursor(window, text.indexOf(QStringLiteral("red")) + 1);
    QCOMPARE(fontColour->styleSheet(),
             QStringLiteral("padding-bottom: -3px; border-bottom: 4px solid #ff0000;"));
    QCOMPARE(background->styleSheet(),
             QStringLiteral("padding-bottom: -3px; border-bottom: 4px solid #00ff00;"));
    QCOMPARE(sizes->currentIndex(), -1); // 13 points is no standard size
    QVERIFY(!ui->actionBold->isChecked());

    editDocumentPlaceCursor(window, text.indexOf(QStringLiteral("bold")) + 1);
    QVERIFY(ui->actionBold->isChecked());
    QVERIFY(ui->actionItalic->isChecked());
    QVERIFY(ui->actionUnderline->isChecked());
    // Text without a colour of its own clears the line left by the coloured word visited before.
    QCOMPARE(fontColour->styleSheet(), QString());
    QCOMPARE(background->styleSheet(), QString());

    editDocumentPlaceCursor(window, text.indexOf(QStringLiteral("big")) + 1);
    QCOMPARE(sizes->currentText(), QStringLiteral("14"));
    QVERIFY(!ui->actionBold->isChecked());
    // QFontInfo gives the family actually in use, which may differ from the one the format asks
    // for.
    QCOMPARE(fonts->currentText(),
             QFontInfo(window->editor()->textCursor().charFormat().font()).family());

    editDocumentPlaceCursor(window, text.indexOf(QStringLiteral("pixels")) + 1);
    // Text sized in pixels has no point size, so no entry of the list fits.
    QCOMPARE(sizes->currentIndex(), -1);

    // A chosen family goes to the word at the cursor.
    editDocumentPlaceCursor(window, text.indexOf(QStringLiteral("plain")) + 1);
    emit fonts->textActivated(QStringLiteral("Serif Test Family"));
    QTextCursor probe(window->editor()->document());
    probe.setPosition(1);
    probe.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    // The family need not be installed: the format keeps the name that was asked for.
    QCOMPARE(probe.charFormat().fontFamilies().toStringList(),
             QStringList({QStringLiteral("Serif Test Family")}));
}

void TestEditDocumentWindow::alignmentFollowsTheParagraph()
{
    EditDocumentWindow *window = newWindow();
    window->setHtml(QStringLiteral("<p>first</p><p>second</p><p align=\"right\">third</p>"),
                    QStringLiteral("T"));
    Ui::EditDocumentWindow *ui = window->form();
    editDocumentPlaceCursor(window, 1);
    ui->actionAlign_center->trigger();
    QCOMPARE(window->editor()->alignment(), Qt::Alignment(Qt::AlignCenter));
    // The paragraphs start at 0, 6 and 13, so positions 8 and 15 lie in the second and the third.
    // Centring the first must not have touched the second.
    editDocumentPlaceCursor(window, 8);
    QVERIFY(ui->actionAlign_left->isChecked());
    QVERIFY(!ui->actionAlign_center->isChecked());
    editDocumentPlaceCursor(window, 2);
    QVERIFY(ui->actionAlign_center->isChecked());
    editDocumentPlaceCursor(window, 15);
    QVERIFY(ui->actionAlign_right->isChecked());
    ui->actionAlign_justify->trigger();
    // Leaving the paragraph and coming back makes the button's state come from the paragraph's
    // format and not from the click just made.
    editDocumentPlaceCursor(window, 1);
    editDocumentPlaceCursor(window, 15);
    QVERIFY(ui->actionAlign_justify->isChecked());
}

void TestEditDocumentWindow::closeAsksWhenTheTextWasChanged_data()
{
    QTest::addColumn<bool>("typed");
    // The answer to the question; NoButton where none may be asked.
    QTest::addColumn<int>("answer");
    // The file the save dialog is answered with (empty: cancelled).
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<bool>("closed");
    QTest::newRow("the report as it came") << false << int(QMessageBox::NoButton) << "" << true;
    QTest::newRow("typed, cancelled") << true << int(QMessageBox::Cancel) << "" << false;
    QTest::newRow("typed, discarded") << true << int(QMessageBox::Discard) << "" << true;
    QTest::newRow("typed, saved") << true << int(QMessageBox::Save) << "kept.pdf" << true;
    QTest::newRow("typed, save cancelled") << true << int(QMessageBox::Save) << "" << false;
}

void TestEditDocumentWindow::closeAsksWhenTheTextWasChanged()
{
    QFETCH(bool, typed);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closed);
    QTemporaryDir dir;
    // Guarded, since whether the window still exists after closing is the very thing the test
    // checks.
    QPointer<EditDocumentWindow> window = newWindow(QStringLiteral("closequestion"));
    window->setHtml(editDocumentReport(), QStringLiteral("Report"));
    // What the report builders do after loading is no change of the user's.
    window->joinLonePages();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (typed) {
        editDocumentPlaceCursor(window, 0);
        // Real key events, so the change is the user's, unlike the loading and joining above.
        QTest::keyClicks(window->editor(), QStringLiteral("Seen by the doctor. "));
    }

    bool asked = false;
    // Arranged before close(), because the question runs its own event loop inside that call. The
    // returned pointer is kept to stop the waiting in the row where no question appears.
    QPointer<QTimer> waiting = whenModalShown<QMessageBox>([&asked, answer, saveAs,
                                                            &dir](QMessageBox *box) {
        asked = true;
        QCOMPARE(box->text(), QStringLiteral("The document has been modified.\nDo you want to "
                                             "save your changes?"));
        // Choosing Save opens the file dialog from within the click below, so its answer must
        // already be waiting. An empty name cancels it.
        if (answer == QMessageBox::Save)
            answerFileDialog(saveAs.isEmpty() ? QString() : dir.filePath(saveAs));
        // There is no button for NoButton, so an unexpected question is rejected and does not hang
        // the test. The flag set above then makes the comparison with `typed` fail.
        if (QAbstractButton *button = box->button(QMessageBox::StandardButton(answer)))
            button->click();
        else
            box->reject();
    });
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // In the row without a question the timer is still waiting and could answer a box of a later
    // test. If it is already gone, the pointer is null and nothing happens.
    delete waiting.data();

    QCOMPARE(asked, typed);
    QCOMPARE(window.isNull(), closed);
    if (!closed) {
        QVERIFY(window->isVisible());
        // A close that was called off must keep the window open with the typed text still in it.
        QVERIFY(window->editor()->toPlainText().startsWith(QStringLiteral("Seen by the doctor. ")));
    }
    if (!saveAs.isEmpty())
        QVERIFY(TestSupport::fileBytes(dir.filePath(saveAs)).startsWith("%PDF"));
}

void TestEditDocumentWindow::saveAsPdf_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    // Only a name without a suffix gets one added; a suffix the user typed stays, whatever it is.
    QTest::newRow("no suffix") << "report"
                               << "report.pdf";
    QTest::newRow("upper case") << "report.PDF"
                                << "report.PDF";
    QTest::newRow("other suffix") << "report.txt"
                                  << "report.txt";
}

void TestEditDocumentWindow::saveAsPdf()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QTemporaryDir dir;
    EditDocumentWindow *window = newWindow();
    window->addImageResource(QStringLiteral("chart"), editDocumentChart());
    window->setHtml(editDocumentReport(), QStringLiteral("Report of Anna"));
    // Taken before saving, as the written file must break into the same number of pages as the
    // editor shows.
    const int pages = window->editor()->pageCount();

    FileDialogSeen seen;
    answerFileDialog(dir.filePath(answer), &seen);
    window->form()->actionSave->trigger();
    QCOMPARE(seen.title, QStringLiteral("Save as PDF"));
    QCOMPARE(seen.nameFilters, QStringList({QStringLiteral("*.pdf")}));

    const QString path = dir.filePath(written);
    QVERIFY(TestSupport::fileBytes(path).startsWith("%PDF"));
    QCOMPARE(editDocumentPdfPages(path), pages);
    // The file names the report and the program, as the report's own PDF.
    const QString info = TestSupport::toolOutput(QStringLiteral("pdfinfo"), {path});
    // The multi-line option lets the anchors match at single lines of the tool's output, so the
    // title has to be the whole value and not a part of it.
    QVERIFY2(QRegularExpression(QStringLiteral("(?m)^Title:\\s+Report of Anna$"))
                     .match(info)
                     .hasMatch(),
             qPrintable(info));
    QVERIFY2(QRegularExpression(QStringLiteral("(?m)^Creator:\\s+Velmora Ostrela$"))
                     .match(info)
                     .hasMatch(),
             qPrintable(info));
    const QString text
            = TestSupport::toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY(text.contains(QStringLiteral("Energy report")));
    QVERIFY(text.contains(QStringLiteral("Paragraph 60")));

    // The first page shows the red chart.
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // Renders only the first page, at 30 dots per inch. An A4 page then has about 248 by 351
    // pixels, few enough to read one by one.
    TestSupport::toolOutput(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                             QStringLiteral("1"), path, prefix});
    // The tool adds the page number to the prefix, and its digits depend on the page count, so the
    // file is found by a pattern.
    const QStringList pngs = QDir(dir.path()).entryList({QStringLiteral("page*.png")});
    QCOMPARE(pngs.size(), 1);
    const QImage page(dir.filePath(pngs.first()));
    if (!qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR"))
        page.save(qEnvironmentVariable("VELMORA_SHOT_DIR")
                  + QStringLiteral("/editor_pdf_page.png"));
    QVERIFY(page.height() > page.width()); // A4 portrait
    int red = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The chart's colour of 211, 17 and 69 passes with room for the shift that scaling and
            // printing bring. White fails on green and blue, black on red.
            red += c.red() > 180 && c.green() < 80 && c.blue() < 110 ? 1 : 0;
        }
    }
    QVERIFY2(red > 100, qPrintable(QString::number(red)));
}

// A translated title may hold a colon; the PDF's proposed name leaves it
// out, the window keeps it in its title.
void TestEditDocumentWindow::proposedNamesAreFileNames()
{
    QTemporaryDir dir;
    EditDocumentWindow *window = newWindow();
    window->setHtml(editDocumentReport(2), QStringLiteral("Vergleich: Bericht 2024-03-05 14_07"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Vergleich: Bericht 2024-03-05 14_07"));
    FileDialogSeen seen;
    // The dialog is cancelled, but what it proposed is recorded first.
    answerFileDialog(QString(), &seen);
    window->form()->actionSave->trigger();
    QCOMPARE(seen.selectedFiles.size(), 1);
    QCOMPARE(QFileInfo(seen.selectedFiles.first()).fileName(),
             QStringLiteral("Vergleich Bericht 2024-03-05 14_07.pdf"));
}

void TestEditDocumentWindow::pdfThatCannotBeWrittenIsReported()
{
    QTemporaryDir dir;
    EditDocumentWindow *window = newWindow();
    window->setHtml(editDocumentReport(3), QStringLiteral("Report"));

    // A folder that does not exist.
    answerFileDialog(dir.filePath(QStringLiteral("missing/report.pdf")));
    {
        // Closes message boxes only, so the file dialog arranged above still gets its own answer.
        // The inner scope ends the polling before the second half of the test.
        EditDocumentMessageBoxes boxes;
        window->form()->actionSave->trigger();
        // Waits, since the message may appear only after the triggered action has returned.
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains(QStringLiteral("could not be written")));
    }
    // A cancelled dialog writes nothing and says nothing.
    answerFileDialog(QString());
    EditDocumentMessageBoxes boxes;
    window->form()->actionSave->trigger();
    // Runs pending events, so that a message posted for later would have shown up before the list
    // is found empty.
    QCoreApplication::processEvents();
    QVERIFY(boxes.texts.isEmpty());
}

void TestEditDocumentWindow::unwritablePdfLeavesTheOldFile_data()
{
    addFailedWriteRows();
    // The row carries the enumeration value as an int and the test casts it back, which spares
    // registering the type with Qt.
    QTest::newRow("full file system") << int(FailedWrite::FullFileSystem);
}

void TestEditDocumentWindow::unwritablePdfLeavesTheOldFile()
{
    // A read-only folder, a full device or a disk that fills up part of the
    // way through: the user is told, and no partly written PDF takes the name
    // of the old file (a device stays a device).
    QFETCH(int, failedWrite);
    QTemporaryDir dir;
    EditDocumentWindow *window = newWindow();
    window->setHtml(editDocumentReport(3), QStringLiteral("Report"));
    // The leading colons are needed because the fetched variable of the same name hides the
    // function. The function picks a target that cannot be written and passes its path to the
    // lambda, which saves there through the dialog.
    const FailedWriteOutcome outcome
            = ::failedWrite(FailedWrite(failedWrite), dir.filePath(QStringLiteral("out")),
                            QStringLiteral("report.pdf"), [window](const QString &path) {
                                answerFileDialog(path);
                                window->form()->actionSave->trigger();
                            });
    QVERIFY(outcome.refused);
    // The outcome joins the box's title and its text with a slash, so this checks both.
    QVERIFY2(outcome.message.startsWith(QStringLiteral("Save as PDF/The file ")),
             qPrintable(outcome.message));
    QVERIFY(outcome.message.endsWith(QStringLiteral("report.pdf could not be written.")));
    QVERIFY(outcome.leftAlone);
}

void TestEditDocumentWindow::shareWritesTheDocumentIntoTheCache()
{
    EditDocumentWindow *window = newWindow();
    window->setHtml(editDocumentReport(5), QStringLiteral("../Report of Anna/x"));
    // The title's separators and leading dots turn into underscores: "../Report of Anna/x" becomes
    // "__Report of Anna_x". The file therefore stays directly in the cache folder.
    const QString path
            = dataSubDirPath(QStringLiteral("cache")) + QStringLiteral("__Report of Anna_x.pdf");
    QCOMPARE(ShareHelper::sharedFilePath(window->title(), QStringLiteral(".pdf")), path);
    // An existing file of the same name has to be replaced, which the check for the PDF header
    // below shows.
    TestSupport::writeFile(path, QByteArray("an old file of that name"));

    QString name;
    QString content;
    QString extension;
    QVERIFY(window->provideShareFile(name, content, extension));
    // The name handed on is the title as it was set, not the cleaned file name. The extension
    // comes without the dot that sharedFilePath() is given.
    QCOMPARE(name, QStringLiteral("../Report of Anna/x"));
    QCOMPARE(extension, QStringLiteral("pdf"));
    const QByteArray bytes = TestSupport::fileBytes(path);
    QVERIFY(bytes.startsWith("%PDF"));
    // The content is text, so the bytes of the PDF travel in base64.
    QCOMPARE(content, QString::fromLatin1(bytes.toBase64()));
    QCOMPARE(editDocumentPdfPages(path), window->editor()->pageCount());
    // No wait cursor may be left behind, neither here nor after the failure in the next test.
    QVERIFY(!QApplication::overrideCursor());
}

void TestEditDocumentWindow::failedShareFileSharesNothing()
{
    EditDocumentWindow *window = newWindow();
    window->setHtml(editDocumentReport(2), QStringLiteral("Blocked report"));
    // A folder where the file should go: nothing can be written there.
    const QString path = ShareHelper::sharedFilePath(window->title(), QStringLiteral(".pdf"));
    // A folder with something in it stands at the file's path, so a file can neither be opened
    // there nor be moved over it.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));

    EditDocumentMessageBoxes boxes;
    QString name;
    QString content;
    QString extension;
    QVERIFY(!window->provideShareFile(name, content, extension));
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains(QStringLiteral("nothing is shared")));

    // Through the button: the warning, and no share at all.
    auto *button = window->findChild<ShareButton *>();
    QVERIFY(button);
    // The first entry of the button's menu starts the share that goes through the window's file.
    button->menu()->actions().at(0)->trigger();
    QTRY_COMPARE(boxes.texts.size(), 2);
    QCoreApplication::processEvents();
    // Still two after running the pending events: the failure is reported once and no further
    // message follows it.
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY(m_opened.isEmpty());
    QVERIFY(!QApplication::overrideCursor());
    // The folder would otherwise stay in the cache and block this title in a later run.
    QDir(path).removeRecursively();
}

void TestEditDocumentWindow::shareButtonSendsThePdf()
{
    CloudStandIn service;
    QVERIFY(service.startSignedIn());
    // Answers the share request with success and an address, which the program is then expected to
    // open.
    service.addMethod(QStringLiteral("share_put"), [](const CloudStandIn::RpcCall &) {
        return CloudStandIn::Answer(
                QJsonObject{{"errorcode", 0}, {"url", "https://share.example/s/1"}});
    });
    EditDocumentWindow *window = newWindow();
    window->setHtml(editDocumentReport(4), QStringLiteral("Shared report"));
    window->findChild<ShareButton *>()->menu()->actions().at(0)->trigger();

    QList<CloudStandIn::RpcCall> shares;
    // Signing in makes requests as well, so only those that share are counted.
    for (const CloudStandIn::RpcCall &call : service.calls()) {
        if (call.method == QLatin1String("share_put"))
            shares << call;
    }
    QCOMPARE(shares.size(), 1);
    const QByteArray pdf = TestSupport::fileBytes(
            ShareHelper::sharedFilePath(QStringLiteral("Shared report"), QStringLiteral(".pdf")));
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(shares.first().params.value("title").toString(), QStringLiteral("Shared report"));
    QCOMPARE(shares.first().params.value("type").toString(), QStringLiteral("pdf"));
    // What was sent must be exactly the file in the cache, byte for byte.
    QCOMPARE(shares.first().params.value("image").toString(), QString::fromLatin1(pdf.toBase64()));
    QCOMPARE(m_opened.size(), 1);
    // The window goes first, then the manager, while the local service still exists. The entry in
    // m_windows turns null, so the clean-up does not delete the window again.
    delete window;
    ContentSourceManager::destroyInstance();
}

void TestEditDocumentWindow::pageSetupAppliesOnlyWhenAccepted()
{
    QTemporaryDir dir;
    const QString pictureFile = dir.filePath(QStringLiteral("header.png"));
    QImage picture(300, 60, QImage::Format_RGB32);
    picture.fill(QColor(0x00, 0x46, 0x93));
    QVERIFY(picture.save(pictureFile));

    EditDocumentWindow *window = newWindow(QStringLiteral("pagesetuptest"));
    window->setHtml(editDocumentReport(5), QStringLiteral("T"));
    ExtTextEdit *editor = window->editor();
    PagePicture *header = editor->pagePicture(QStringLiteral("Header"));
    // A value copy, so the comparisons below do not depend on the live page picture.
    const QImage oldHeader = header->image();
    const QMarginsF oldMargins = editor->pageMargins();

    // Cancelled, after a new picture was picked: nothing changes.
    whenModalShown<PageOptionsDialog>([&](PageOptionsDialog *dialog) {
        QCOMPARE(dialog->margins(), oldMargins);
        QVERIFY(!dialog->isHeaderChanged());
        // The button opens a file dialog inside click(), so the answer comes first.
        answerFileDialog(pictureFile);
        dialog->findChild<QAbstractButton *>(QStringLiteral("HeaderLoadPictureButton"))->click();
        QVERIFY(dialog->isHeaderChanged());
        dialog->setMargins(QMarginsF(30, 30, 30, 30));
        // The dialog's changes were checked as made, so the comparisons after it show that
        // rejecting drops them.
        dialog->reject();
    });
    window->form()->actionPageOptions->trigger();
    QCOMPARE(editor->pageMargins(), oldMargins);
    QCOMPARE(header->image(), oldHeader);

    // Accepted without a new picture: margins and numbers change, the
    // pictures stay.
    whenModalShown<PageOptionsDialog>([](PageOptionsDialog *dialog) {
        dialog->setMargins(QMarginsF(12, 14, 16, 18));
        dialog->setShowPageNumbers(false);
        dialog->setPageNumbersFontSize(11);
        dialog->accept();
    });
    window->form()->actionPageOptions->trigger();
    QCOMPARE(editor->pageMargins(), QMarginsF(12, 14, 16, 18));
    QVERIFY(!editor->showPageNumbers());
    QCOMPARE(editor->pageNumbersFontSize(), 11);
    // The header keeps its picture because no new one was picked, even though the dialog was
    // accepted.
    QCOMPARE(header->image(), oldHeader);

    // Accepted with a new header picture: the next output prints it.
    whenModalShown<PageOptionsDialog>([&](PageOptionsDialog *dialog) {
        answerFileDialog(pictureFile);
        dialog->findChild<QAbstractButton *>(QStringLiteral("HeaderLoadPictureButton"))->click();
        // 80 by 16 keeps the picture's ratio of 300 by 60, five to one.
        dialog->setHeaderSize(QSizeF(80, 16));
        dialog->accept();
    });
    window->form()->actionPageOptions->trigger();
    QCOMPARE(header->image().size(), picture.size());
    QCOMPARE(header->size(), QSizeF(80, 16));

    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    answerFileDialog(pdf);
    window->form()->actionSave->trigger();
    const QString prefix = dir.filePath(QStringLiteral("page"));
    TestSupport::toolOutput(
            QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"), pdf, prefix});
    const QStringList pngs = QDir(dir.path()).entryList({QStringLiteral("page*.png")});
    // All pages are rendered here, one image each, so the loop below covers the whole document.
    QCOMPARE(pngs.size(), editor->pageCount());
    for (const QString &png : pngs) {
        const QImage page(dir.filePath(png));
        int blue = 0;
        // Only the top quarter of the page is searched, which is where a header belongs.
        for (int y = 0; y < page.height() / 4; ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // The header's colour of 0, 70 and 147 passes. White fails on red and black fails
                // on blue.
                blue += c.blue() > 110 && c.red() < 40 ? 1 : 0;
            }
        }
        QVERIFY2(blue > 50, qPrintable(png));
    }
}

void TestEditDocumentWindow::cancelledPrintDialogPrintsNothing()
{
    EditDocumentWindow *window = newWindow();
    window->setHtml(editDocumentReport(), QStringLiteral("T"));
    QString title;
    // These start values are the opposite of what is expected, so the checks fail if the dialog
    // never opens.
    int maximum = -1;
    bool pageRange = false;
    bool toFile = true;
    whenModalShown<QPrintDialog>([&](QPrintDialog *dialog) {
        title = dialog->windowTitle();
        maximum = dialog->maxPage();
        pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
        toFile = dialog->testOption(QAbstractPrintDialog::PrintToFile);
        dialog->reject();
    });
    // The action is hidden without a printer; the slot still runs.
    window->form()->actionPrint->trigger();
    QCOMPARE(title, QStringLiteral("Print Document"));
    // The highest page offered has to follow the document's own page count.
    QCOMPARE(maximum, window->editor()->pageCount());
    QVERIFY(pageRange);
    QVERIFY(!toFile);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestEditDocumentWindow::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    // Keeps the theme from following the system, so that the loop alone decides between light and
    // dark.
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        // A fresh window for each theme, made after the switch, so that it is built in that theme
        // from the start.
        EditDocumentWindow *window = newWindow(QStringLiteral("themetest"));
        window->addImageResource(QStringLiteral("chart"), editDocumentChart());
        window->setHtml(editDocumentReport(), QStringLiteral("Report"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        // Every text of the window stands out from what it is drawn on.
        {
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(window);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        }
        editDocumentShot(window,
                         dark ? QStringLiteral("editor_dark") : QStringLiteral("editor_light"));
        Ui::EditDocumentWindow *ui = window->form();
        // The whole tool bar fits: nothing goes to the overflow menu.
        for (QAction *action : ui->toolBar->actions()) {
            // Actions that are hidden on this machine, such as printing without a printer, have no
            // visible button to check.
            if (!action->isVisible() || action->isSeparator())
                continue;
            QWidget *widget = ui->toolBar->widgetForAction(action);
            // A tool bar hides the buttons that do not fit, so an invisible one means that it went
            // to the overflow menu.
            QVERIFY2(widget && widget->isVisible(), qPrintable(action->objectName()));
            // The button's place is translated into the tool bar's coordinates, so that one cut
            // off at the edge is noticed too.
            QVERIFY(ui->toolBar->rect().contains(
                    QRect(widget->mapTo(ui->toolBar, QPoint(0, 0)), widget->size())));
        }
        QVERIFY(window->editor()->height() > 300);
        window->close();
    }
    // The theme manager is shared by the whole process, so the light theme is set again.
    ThemeManager::instance()->setDark(false);
}

// The class is declared in a source file, so the code that moc generates for it has to be included
// here, after the class.
VELMORA_TEST_MAIN(TestEditDocumentWindow)
#include "tst_editdocumentwindow.moc"
