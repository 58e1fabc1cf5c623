/*
 * Checks the program's widget helpers against real Qt widgets: file dialogs and export, PDF
 * writing, window placement, layouts, toolbars, menus and the hover state of buttons. A test whose
 * call opens a modal dialog first arms an answer with answerFileDialog() or whenModalShown(),
 * because the call blocks until the dialog is closed. The tests share one temporary folder and the
 * AppConfig instance; those that look at the remembered folder set fnamedialog/currentpath first.
 * Where a test slot has the same name as a helper, the helper is called with a leading :: because
 * the plain name would find the slot.
 */
#include "tests/support/testmain.h"
#include "tests/support/toolrun.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "app/hoverkeeper.h"
#include "app/windowhelpers.h"
#include "tests/app/modaldialog.h"
#include "tests/support/failedwrite.h"
#include "widgets/csvfile.h"
#include "widgets/excelfile.h"

#include <QActionGroup>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Translates the layout-direction marker as a right-to-left translation does.
class RightToLeftTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would call itself empty, and
    // installTranslator() reports failure for an empty translator and announces no language
    // change.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QApplication") == 0
            && qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return QStringLiteral("RTL");
        // A null string means "not translated here": Qt goes on to the next translator and in the
        // end to the source text, so no other text in the program changes.
        return QString();
    }
};

// The dynamic property "class" holds words separated by blanks. Empty parts are dropped, so "
// right_border " gives one word and a widget without the property gives an empty list.
QStringList classWords(QWidget *widget)
{
    return widget->property("class").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Gives one entry for each action in the widget's own order, separators included, so the positions
// match those of widget->actions().
QList<bool> visibility(QWidget *widget)
{
    QList<bool> result;
    const QList<QAction *> actions = widget->actions();
    for (QAction *action : actions)
        result.append(action->isVisible());
    return result;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot once for each
// row of the slot with the same name and _data added. Files and settings left by one slot are
// still there for the next.
class TestWindowHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void rememberedDialogs();
    void menuButtonUnlitAfterADialogFromItsMenu();
    void buttonUnlitOnceThePointerLeavesAfterAModalBox_data();
    void buttonUnlitOnceThePointerLeavesAfterAModalBox();
    void popupBelowItsAnchorWithinTheWindow_data();
    void popupBelowItsAnchorWithinTheWindow();
    void cancelledDialogKeepsTheFolder();
    void chooseExportFile_data();
    void chooseExportFile();
    void chooseExportFileCancelled();
    void chooseExportFileUnwritable();
    void saveDocumentAsPdf_data();
    void saveDocumentAsPdf();
    void saveDocumentAsPdfFailure();
    void wholePdfFile_data();
    void wholePdfFile();
    void askQuestion();
    void warningStandsAboveTheUsersWindow();
    void fileDialogShowsEveryColumn();

    void screenPlacementWithoutScreen();
    void centerWindow();
    void positionInsideScreen();
    void screenSizeLessMargin();

    void clearLayoutKeepingWidgets();
    void clearLayoutDeletingWidgets();
    void applyLayoutDirection();
    void smallWidgetHelpers();
    void restoreSplitterState_data();
    void restoreSplitterState();
    void drawWidgetFrame();
    void fonts();

    void addToolbarAction();
    void addToolbarSpacer();
    void updateToolbarBorders();
    void iconSizes();
    void hideRedundantSeparators_data();
    void hideRedundantSeparators();
    void ensureCheckedAction();
    void syncSelectAllAction();
    void actionLookup();
    void applyActionOrder();

private:
    // Shared by the slots and removed together with the test object. A test that checks that a
    // file was created therefore has to use a name of its own or remove the old file first.
    QTemporaryDir m_dir;
};

void TestWindowHelpers::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Has to come before the dialog tests, which read and write the remembered folder through this
    // same instance.
    AppConfig::instance()->load(configFilePath());
}

void TestWindowHelpers::cleanupTestCase()
{
    AppConfig::release();
}

void TestWindowHelpers::rememberedDialogs()
{
    AppConfig *config = AppConfig::instance();
    // With no folder remembered the dialog is expected to open in the home folder, which the
    // checks on seen.directory and the proposed file below rely on.
    config->setValue(QStringLiteral("fnamedialog/currentpath"), QString());

    FileDialogSeen seen;
    const QString chosen = m_dir.filePath(QStringLiteral("first.txt"));
    // The answer is set up before the call, since getSaveFileNameRemembered() returns only once
    // its dialog is closed. What the dialog showed at that time is put into seen.
    answerFileDialog(chosen, &seen);
    QCOMPARE(getSaveFileNameRemembered(nullptr, QStringLiteral("Caption"),
                                       QStringLiteral("proposed.txt"), QStringLiteral("*.txt")),
             chosen);
    QCOMPARE(seen.title, QStringLiteral("Caption"));
    QCOMPARE(seen.directory, QDir::homePath());
    QCOMPARE(seen.selectedFiles,
             QStringList(QDir::home().filePath(QStringLiteral("proposed.txt"))));
    // The folder of the chosen file is what gets stored, not the file's path. The file itself is
    // never created here: the helper only returns a name.
    QCOMPARE(config->stringValue(QStringLiteral("fnamedialog/currentpath")), m_dir.path());

    // The open dialog shares the remembered folder.
    QFile existing(m_dir.filePath(QStringLiteral("existing.txt")));
    // The file has to be on the disk, because a dialog for opening takes only a file that exists.
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    answerFileDialog(existing.fileName(), &seen);
    QCOMPARE(getOpenFileNameRemembered(nullptr, QStringLiteral("Open"), QString(),
                                       QStringLiteral("*.txt")),
             existing.fileName());
    QCOMPARE(seen.directory, m_dir.path());
}

// An empty path given to answerFileDialog() plays the user who cancels. The helper then returns an
// empty string, and the stored folder must not be overwritten with an empty one.
void TestWindowHelpers::cancelledDialogKeepsTheFolder()
{
    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("fnamedialog/currentpath"), m_dir.path());
    answerFileDialog(QString());
    QCOMPARE(getSaveFileNameRemembered(nullptr, QStringLiteral("Caption"), QStringLiteral("x.txt"),
                                       QString()),
             QString());
    QCOMPARE(config->stringValue(QStringLiteral("fnamedialog/currentpath")), m_dir.path());
}

void TestWindowHelpers::chooseExportFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("excel");
    QTest::newRow("xlsx") << "table.xlsx" << true;
    QTest::newRow("XLSX in capitals") << "TABLE2.XLSX" << true;
    QTest::newRow("csv") << "table.csv" << false;
    QTest::newRow("no suffix: csv, name unchanged") << "plain" << false;
    QTest::newRow("other suffix") << "table.txt" << false;
}

void TestWindowHelpers::chooseExportFile()
{
    QFETCH(QString, name);
    QFETCH(bool, excel);
    const QString path = m_dir.filePath(name);
    // A file left by an earlier run of the same row would make the checks for its existence below
    // pass without anything having been written.
    QFile::remove(path);

    FileDialogSeen seen;
    answerFileDialog(path, &seen);
    QSharedPointer<BaseOutFile> out;
    QVERIFY(::chooseExportFile(out, nullptr, QStringLiteral("proposed")));
    QCOMPARE(seen.title, QStringLiteral("Export to CSV"));
    QCOMPARE(seen.nameFilters, QStringList({QStringLiteral("CSV files (*.csv)"),
                                            QStringLiteral("Excel files (*.xlsx)")}));
    // The CSV filter is the selected one in each row, also in those that end with an Excel file,
    // so the filter cannot be what picks the writer.
    QCOMPARE(seen.selectedNameFilter, QStringLiteral("CSV files (*.csv)"));
    QVERIFY(out);
    QVERIFY(out->isOpened());
    // The two casts are checked against opposite values, so a row fails if the writer is of the
    // wrong class or of neither.
    QCOMPARE(qobject_cast<ExcelFile *>(out.data()) != nullptr, excel);
    QCOMPARE(qobject_cast<CSVFile *>(out.data()) != nullptr, !excel);

    // Something is written and the writer is then dropped before the file is looked at: the
    // content may reach the disk only when the writer is destroyed, and the size check below needs
    // it there.
    out->writeString(QStringLiteral("cell"));
    out.reset();
    // The file exists under exactly the chosen name; no suffix is added.
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(QFileInfo(path).size() > 0);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".csv")));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".xlsx")));
}

// Cancelling returns false and leaves the caller's pointer as it was. The writer made beforehand
// is compared by address, so replacing it with a new, equal one would fail too.
void TestWindowHelpers::chooseExportFileCancelled()
{
    QSharedPointer<BaseOutFile> out(new CSVFile());
    BaseOutFile *before = out.data();
    answerFileDialog(QString());
    QVERIFY(!::chooseExportFile(out, nullptr, QStringLiteral("proposed")));
    QCOMPARE(out.data(), before);
}

// A file that cannot be opened also returns false, but unlike a cancelled dialog it leaves a
// writer in the pointer that is not opened. This is how a caller can tell the two apart when it
// starts with a null pointer.
void TestWindowHelpers::chooseExportFileUnwritable()
{
    for (const QString &name : {QStringLiteral("table.xlsx"), QStringLiteral("table.csv")}) {
        // The folder "missing" is never created, so opening a file in it fails for either kind of
        // writer.
        const QString path = m_dir.filePath(QStringLiteral("missing/") + name);
        QSharedPointer<BaseOutFile> out;
        answerFileDialog(path);
        QVERIFY(!::chooseExportFile(out, nullptr, QStringLiteral("proposed")));
        QVERIFY(out);
        QVERIFY(!out->isOpened());
        // The writer is dropped first, so that the check also covers anything its destructor might
        // write.
        out.reset();
        QVERIFY(!QFileInfo::exists(path));
    }
}

// Only a name without any suffix gets .pdf added. A name with another suffix is used as it is,
// although what is written to it is still a PDF.
void TestWindowHelpers::saveDocumentAsPdf_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix: .pdf appended") << "report"
                                              << "report.pdf";
    QTest::newRow("other suffix kept") << "report.txt"
                                       << "report.txt";
    QTest::newRow("pdf") << "other.pdf"
                         << "other.pdf";
}

void TestWindowHelpers::saveDocumentAsPdf()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QTextDocument document;
    document.setHtml(QStringLiteral("<p>Glow report body text</p>"));

    FileDialogSeen seen;
    answerFileDialog(m_dir.filePath(chosen), &seen);
    QVERIFY(::saveDocumentAsPdf(nullptr, QStringLiteral("Base"), &document));
    QCOMPARE(seen.title, QStringLiteral("Save as PDF"));
    // The proposal is the base name with .pdf added, here "Base" and "Base.pdf". The bare base
    // name turns up again below as the title inside the file.
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(), QStringLiteral("Base.pdf"));
    QCOMPARE(seen.nameFilters, QStringList(QStringLiteral("*.pdf")));

    const QString path = m_dir.filePath(written);
    QVERIFY(QFileInfo::exists(path));
    // The result is read back with the separate programs pdfinfo and pdftotext, so the test does
    // not depend on Qt's own idea of what it wrote. Both have to be installed where the test runs.
    const QString info = TestSupport::toolOutput(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    // The file's information names the proposal and the program.
    QVERIFY2(QRegularExpression(QStringLiteral("(?m)^Title:\\s+Base$")).match(info).hasMatch(),
             qPrintable(info));
    QVERIFY2(QRegularExpression(QStringLiteral("(?m)^Creator:\\s+Velmora Ostrela$"))
                     .match(info)
                     .hasMatch(),
             qPrintable(info));
    // The "-" makes pdftotext print the text to its standard output, where it is picked up, and
    // not write a file beside the PDF.
    const QString text
            = TestSupport::toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Glow report body text")), qPrintable(text));
    // The document was laid out to the A4 page less 50 points.
    const QSizeF a4 = QPageSize(QPageSize::A4).rect(QPageSize::Point).size();
    // A4 is 595 x 842 points, so the page size becomes 545 x 792. The helper sets it on the
    // caller's own document, which keeps it after the call.
    QCOMPARE(document.pageSize(), a4 - QSizeF(50, 50));
}

void TestWindowHelpers::saveDocumentAsPdfFailure()
{
    QTextDocument document;
    document.setHtml(QStringLiteral("<p>Glow report body text</p>"));
    // Cancelled: no failure, no file.
    answerFileDialog(QString());
    // True means only that nothing failed, so a caller cannot take it as proof that a file was
    // written.
    QVERIFY(::saveDocumentAsPdf(nullptr, QStringLiteral("Cancelled"), &document));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("Cancelled.pdf"))));
    // A file that cannot be written is a failure.
    answerFileDialog(m_dir.filePath(QStringLiteral("missing/report.pdf")));
    QVERIFY(!::saveDocumentAsPdf(nullptr, QStringLiteral("Base"), &document));

    // A disk that fills up part of the way through the PDF: a failure, and
    // the old file of the name stays as it was, with nothing beside it.
    bool written = true;
    const QString folder = m_dir.filePath(QStringLiteral("full"));
    // The dialog is answered inside the callback because the path to save to is handed in there.
    // The helper's result is carried out through written, which starts as true so that only a real
    // false from the helper can pass the check below.
    const FailedWriteOutcome outcome = ::failedWrite(
            FailedWrite::FullFileSystem, folder, QStringLiteral("report.pdf"),
            [&](const QString &path) {
                answerFileDialog(path);
                written = ::saveDocumentAsPdf(nullptr, QStringLiteral("Base"), &document);
            });
    QVERIFY(outcome.refused);
    QVERIFY(!written);
    QVERIFY(outcome.leftAlone);
    // Without the limit the same PDF is written, and it is larger than the
    // limit let it grow.
    const QString path = QDir(folder).filePath(QStringLiteral("report.pdf"));
    answerFileDialog(path);
    QVERIFY(::saveDocumentAsPdf(nullptr, QStringLiteral("Base"), &document));
    // A smaller file would fit within the limit, and the failure above would then not have come
    // from a disk that filled up midway.
    QVERIFY(QFileInfo(path).size() > qint64(failedWriteSizeLimit));
    QVERIFY(TestSupport::toolOutput(QStringLiteral("pdfinfo"), {path})
                    .contains(QStringLiteral("Pages:")));
}

void TestWindowHelpers::wholePdfFile_data()
{
    // Besides -1, the value -2 is special as well: it cuts the file to half its size. Zero and
    // above are plain counts of bytes.
    QTest::addColumn<int>("cut"); // bytes taken from the end; -1: not a PDF
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole") << 0 << true;
    // Takes only the newline behind the end mark, and the file still counts as whole.
    QTest::newRow("line end gone") << 1 << true;
    // Three bytes are the newline and the last two letters of the mark, so "%%E" is left at the
    // end.
    QTest::newRow("end mark cut") << 3 << false;
    // Takes the six bytes of the end mark with its newline and ten more before it, so no part of
    // the mark is left to find.
    QTest::newRow("trailer cut") << 16 << false;
    QTest::newRow("half") << -2 << false;
    QTest::newRow("not a PDF") << -1 << false;
}

void TestWindowHelpers::wholePdfFile()
{
    QFETCH(int, cut);
    QFETCH(bool, whole);
    QByteArray bytes;
    // The PDF is written anew for each row, so the cuts are made to a real file of the program's
    // own writer and not to a stored sample.
    QVERIFY(writePdfFile(m_dir.filePath(QStringLiteral("whole.pdf")), QStringLiteral("Whole"),
                         [](QPdfWriter *writer) {
                             QTextDocument document;
                             document.setHtml(QStringLiteral("<p>Glow report body text</p>"));
                             document.print(writer);
                         }));
    bytes = TestSupport::fileBytes(m_dir.filePath(QStringLiteral("whole.pdf")));
    // The cuts in the table are counted from exactly this ending. If the writer ever ended its
    // files in another way, the rows for 1 and 3 bytes would test something else, so the test
    // stops here.
    QVERIFY(bytes.endsWith("%%EOF\n"));
    if (cut == -1)
        bytes = QByteArray("just text, long enough to be taken for a file of some size");
    else if (cut == -2)
        bytes.truncate(bytes.size() / 2);
    else
        bytes.chop(cut);
    const QString path = m_dir.filePath(QStringLiteral("cut.pdf"));
    TestSupport::writeFile(path, bytes);
    QCOMPARE(isWholePdfFile(path), whole);
}

// A warning that opens by itself while the sign-in dialog holds the program
// stands above that dialog (not blocked under it), and when the dialog goes
// it stays open above the main window that follows; a modal dialog opened
// later takes it along. The road the settings store's warning takes.
void TestWindowHelpers::warningStandsAboveTheUsersWindow()
{
    // Made on the heap and not as a local, because the test deletes it while the warnings are
    // still open.
    auto *signIn = new QDialog;
    signIn->setModal(true);
    signIn->show();
    QVERIFY(QTest::qWaitForWindowExposed(signIn));
    QCOMPARE(QApplication::activeModalWidget(), signIn);

    // The QPointer turns null as soon as the box is destroyed. That lets the test check again and
    // again that the box has outlived its parent, and at the end that closing it deletes it.
    QPointer<QMessageBox> box
            = new QMessageBox(QMessageBox::Warning, "Settings", "Not read", QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    showAboveUsersWindow(box);
    QVERIFY(box->isVisible());
    // A modal dialog blocks the other windows but not its own children, so being its child is what
    // keeps the warning usable while the dialog is open.
    QCOMPARE(box->parentWidget(), signIn);
    QVERIFY(!box->isModal());
    // A second warning beside it: both stand above the dialog, neither above
    // the other.
    QPointer<QMessageBox> second
            = new QMessageBox(QMessageBox::Warning, "Settings", "Not saved", QMessageBox::Ok);
    second->setAttribute(Qt::WA_DeleteOnClose);
    showAboveUsersWindow(second);
    // The second warning becomes a child of the dialog and not of the first warning, although that
    // one is also open. Otherwise closing the first would delete the second with it.
    QCOMPARE(second->parentWidget(), signIn);
    QCOMPARE(box->parentWidget(), signIn);
    QVERIFY(box->isVisible());

    // Signed in: the dialog goes (and is deleted later), the main window comes.
    signIn->hide();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(box);
    // Showing the main window is what moves the box to it. Nothing in the test calls
    // showAboveUsersWindow() a second time, so the helper has to follow later windows by itself.
    QCOMPARE(box->parentWidget(), &window);
    QVERIFY(box->isVisible());
    // Deleting a widget deletes its children, so the box survives this only because it has already
    // been given to the main window.
    delete signIn;
    QVERIFY(box);
    QVERIFY(box->isVisible());

    // A modal dialog of the main window would block it: it goes along.
    QDialog properties(&window);
    properties.setModal(true);
    properties.show();
    QVERIFY(QTest::qWaitForWindowExposed(&properties));
    QCOMPARE(box->parentWidget(), &properties);
    QVERIFY(box->isVisible());
    properties.hide();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // The box has to leave the dialog once that is hidden, or it would be destroyed together with
    // it. Where it goes is left open, except that both boxes must end up with the same parent.
    QVERIFY(box->parentWidget() != &properties);
    QVERIFY(second);
    QCOMPARE(second->parentWidget(), box->parentWidget());
    box->close();
    second->close();
    // Closing a widget with WA_DeleteOnClose only schedules its deletion, so the event loop has to
    // run before the pointers turn null.
    QTRY_VERIFY(!box);
    QTRY_VERIFY(!second);
}

void TestWindowHelpers::askQuestion()
{
    for (const bool yes : {true, false}) {
        QStringList buttons;
        // Set up before the question is asked, because askQuestion() blocks until a button is
        // clicked. The button texts are collected first, while the box still exists.
        whenModalShown<QMessageBox>([yes, &buttons](QMessageBox *box) {
            const QList<QAbstractButton *> all = box->buttons();
            // A button's text may hold an & for its keyboard shortcut. It is removed so that
            // "&Yes" compares equal to "Yes".
            for (QAbstractButton *button : all)
                buttons.append(button->text().remove(QLatin1Char('&')));
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QCOMPARE(::askQuestion(nullptr, QStringLiteral("Title"), QStringLiteral("Really?")), yes);
        QCOMPARE(buttons.size(), 2);
        QVERIFY(buttons.contains(QStringLiteral("Yes")));
        QVERIFY(buttons.contains(QStringLiteral("No")));
    }
}

void TestWindowHelpers::screenPlacementWithoutScreen()
{
    QWidget window;
    window.setGeometry(10, 20, 100, 50);
    // The rest of the test depends on this: a widget that was never shown has no native window,
    // and therefore no screen to be placed on.
    QVERIFY(!window.windowHandle());
    QCOMPARE(nativeWindowWidget(&window), nullptr);
    QCOMPARE(widgetScreen(&window), nullptr);
    QCOMPARE(availableScreenGeometry(&window), QRect(0, 0, 0, 0));
    ::centerWindow(&window);
    QCOMPARE(window.pos(), QPoint(10, 20));
    QCOMPARE(::positionInsideScreen(&window), QPoint(0, 0));
    // Without a screen the size falls back to the window's own frame with the margin added on both
    // sides, so 100 x 50 and a margin of 5 give 110 x 60.
    QCOMPARE(::screenSizeLessMargin(&window, 5), window.frameGeometry().size() + QSize(10, 10));
    QCOMPARE(nativeWindowWidget(nullptr), nullptr);
}

void TestWindowHelpers::centerWindow()
{
    QWidget window;
    QLabel *child = new QLabel(&window);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The helpers are asked about the label, which has no native window of its own, so they have
    // to climb to the window that contains it.
    QCOMPARE(nativeWindowWidget(child), &window);
    QCOMPARE(widgetScreen(child), QGuiApplication::primaryScreen());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(availableScreenGeometry(child), available);

    ::centerWindow(child->window());
    const QRect frame = window.frameGeometry();
    // The frame is centred, title bar and borders included, and not only the inside of the window.
    // In a 1920 pixel wide area that starts at 0, a 200 pixel wide frame gets its left edge at
    // (1920 - 200) / 2 = 860.
    QCOMPARE(frame.left(), available.left() + (available.width() - frame.width()) / 2);
    QCOMPARE(frame.top(), available.top() + (available.height() - frame.height()) / 2);
}

void TestWindowHelpers::positionInsideScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.move(available.right() - 50, available.bottom() - 20);
    QPoint inside = ::positionInsideScreen(&window);
    const QRect frame = window.frameGeometry();
    // With available.right() at 1919 and a 200 pixel wide frame, the window starts at 1869 and its
    // frame ends at 2068. The result is 1869 + 1919 - 1 - 2068 = 1719, which puts the right edge
    // at 1918, one pixel short of the last column.
    QCOMPARE(inside.x(), frame.left() + available.right() - 1 - frame.right());
    QCOMPARE(inside.y(), frame.top() + available.bottom() - 1 - frame.bottom());

    window.move(available.left() + 10, available.top() + 10);
    // A window that already fits is left where it is. The position is that of the frame, the same
    // that QWidget::move() takes.
    QCOMPARE(::positionInsideScreen(&window), window.frameGeometry().topLeft());

    // Larger than the screen: kept at the left and top edges.
    window.resize(available.width() + 100, available.height() + 100);
    window.move(available.topLeft() + QPoint(30, 30));
    QCOMPARE(::positionInsideScreen(&window), available.topLeft());
}

void TestWindowHelpers::screenSizeLessMargin()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // What the window system adds around the window. The helper takes it off as well, so its
    // result is a size for the inside of the window, fit for resize().
    const QSize frameExtra = window.frameGeometry().size() - window.geometry().size();
    // The margin counts on both sides, so 10 takes 20 off each dimension: 1920 x 1080 without a
    // frame gives 1900 x 1060.
    QCOMPARE(::screenSizeLessMargin(&window, 10), available.size() - QSize(20, 20) - frameExtra);
}

void TestWindowHelpers::clearLayoutKeepingWidgets()
{
    QWidget parent;
    QVBoxLayout *layout = new QVBoxLayout(&parent);
    QPointer<QLabel> first = new QLabel(QStringLiteral("1"));
    layout->addWidget(first);
    // The label in the nested layout and the stretch below make sure that clearing copes with
    // items that are not plain widgets of the outer layout.
    QHBoxLayout *nested = new QHBoxLayout;
    QPointer<QLabel> inner = new QLabel(QStringLiteral("2"));
    nested->addWidget(inner);
    layout->addLayout(nested);
    layout->addStretch();
    QCOMPARE(nested->count(), 1);

    clearLayout(layout, false);
    QCOMPARE(layout->count(), 0);
    QVERIFY(first);
    QVERIFY(inner);
    // The widgets leave the layout but remain children of the parent, which still owns and deletes
    // them. A caller that wants them elsewhere has to move them itself.
    QCOMPARE(first->parentWidget(), &parent);
    QCOMPARE(inner->parentWidget(), &parent);
}

void TestWindowHelpers::clearLayoutDeletingWidgets()
{
    QWidget parent;
    QVBoxLayout *layout = new QVBoxLayout(&parent);
    QPointer<QLabel> first = new QLabel(QStringLiteral("1"));
    QPointer<QPushButton> second = new QPushButton(QStringLiteral("2"));
    layout->addWidget(first);
    layout->addWidget(second);
    clearLayout(layout, true);
    QCOMPARE(layout->count(), 0);
    // Checked without running the event loop first, so the widgets have to be gone when
    // clearLayout() returns. Deleting them later through the event loop would fail here.
    QVERIFY(!first);
    QVERIFY(!second);
    // A null layout is accepted and does nothing.
    clearLayout(nullptr, true);
}

void TestWindowHelpers::applyLayoutDirection()
{
    QWidget widget;
    ::applyLayoutDirection(&widget);
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(widget.layoutDirection(), Qt::LeftToRight);

    RightToLeftTranslator translator;
    QCoreApplication::installTranslator(&translator);
    ::applyLayoutDirection(&widget);
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(widget.layoutDirection(), Qt::RightToLeft);
    // The direction belongs to the whole application, so the call after the removal also puts left
    // to right back for the tests that follow.
    QCoreApplication::removeTranslator(&translator);
    ::applyLayoutDirection(&widget);
    QCOMPARE(widget.layoutDirection(), Qt::LeftToRight);
}

void TestWindowHelpers::restoreSplitterState_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("taken");
    // Marker, version, the sizes, collapsible, handle width, opaque resize,
    // orientation, opaque resize set.
    QTest::newRow("state the splitter saved")
            << QByteArray::fromHex("000000ff00000001 00000002 0000012c 000001f4"
                                   "01 00000007 01 00000001 01")
            << true;
    // The count of sizes is far greater than the bytes that follow can hold. Such a state has to
    // be refused before the count is used to read or reserve anything.
    QTest::newRow("2^31-1 sizes") << QByteArray::fromHex("000000ff00000001 7fffffff") << false;
    QTest::newRow("2^31-1 sizes and a few bytes")
            << QByteArray::fromHex("000000ff00000001 7fffffff 0000012c 000001f4 01 00000007 01"
                                   "00000001 01")
            << false;
    QTest::newRow("cut after the sizes")
            << QByteArray::fromHex("000000ff00000001 00000002 0000012c 000001f4") << false;
    // The orientation field holds 7, while Qt knows only 1 for horizontal and 2 for vertical. The
    // rest matches the accepted row, so this field alone causes the refusal.
    QTest::newRow("no orientation")
            << QByteArray::fromHex("000000ff00000001 00000002 0000012c 000001f4"
                                   "01 00000007 01 00000007 01")
            << false;
    // Differs from the accepted row only in the marker at the start.
    QTest::newRow("other marker") << QByteArray::fromHex(
            "000000fe00000001 00000002 0000012c 000001f4"
            "01 00000007 01 00000001 01")
                                  << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestWindowHelpers::restoreSplitterState()
{
    QFETCH(QByteArray, state);
    QFETCH(bool, taken);
    QSplitter splitter;
    splitter.addWidget(new QLabel(QStringLiteral("a")));
    splitter.addWidget(new QLabel(QStringLiteral("b")));
    splitter.resize(807, 200);
    splitter.setSizes({100, 700});
    // Read back and not taken to be 100 and 700, because the splitter may adjust the sizes it is
    // given to the room it has.
    const QList<int> before = splitter.sizes();
    // The accepted state brings sizes of 300 and 500 and a handle of 7 pixels, which fill the
    // width of 807 exactly, so the splitter has no reason to adjust them. A refused state must
    // leave the sizes untouched.
    QCOMPARE(::restoreSplitterState(&splitter, state), taken);
    if (taken)
        QCOMPARE(splitter.sizes(), (QList<int>{300, 500}));
    else
        QCOMPARE(splitter.sizes(), before);
    QCOMPARE(splitter.orientation(), Qt::Horizontal);
}

void TestWindowHelpers::smallWidgetHelpers()
{
    QSplitter splitter;
    styleSplitter(&splitter);
    QVERIFY(splitter.opaqueResize());
    QVERIFY(!splitter.childrenCollapsible());
    QCOMPARE(splitter.handleWidth(), 7);

    QTabWidget tabs;
    QWidget *a = new QWidget;
    QWidget *b = new QWidget;
    tabs.addTab(a, QStringLiteral("a"));
    tabs.addTab(b, QStringLiteral("b"));
    removeTabOfWidget(&tabs, a);
    QCOMPARE(tabs.count(), 1);
    QCOMPARE(tabs.widget(0), b);
    // Removing a tab does not delete its page, so the page is still valid here and the test
    // deletes it.
    delete a;

    QComboBox combo;
    combo.addItem(QStringLiteral("x"), 5);
    combo.addItem(QStringLiteral("y"), QStringLiteral("five"));
    combo.addItem(QStringLiteral("z"), 5);
    // Two entries carry the value 5, at 0 and at 2, and the first one wins. A value that is not
    // found gives -1.
    QCOMPARE(findComboData(&combo, 5), 0);
    QCOMPARE(findComboData(&combo, QStringLiteral("five")), 1);
    QCOMPARE(findComboData(&combo, 6), -1);

    QLabel label;
    setWidgetTextColor(&label, Qt::red);
    // A colour set for the active group alone would disappear as soon as the window lost the focus
    // or the widget was disabled, so all three groups are checked. The roles cover labels, buttons
    // and entry fields.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(label.palette().color(group, QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(label.palette().color(group, QPalette::ButtonText), QColor(Qt::red));
        QCOMPARE(label.palette().color(group, QPalette::Text), QColor(Qt::red));
    }
}

void TestWindowHelpers::drawWidgetFrame()
{
    QWidget widget;
    widget.resize(20, 10);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Light, Qt::blue);
    widget.setPalette(palette);
    // Larger than the widget, so that the pixel at (20, 10), just outside its 20 x 10 area, can be
    // looked at.
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(Qt::red);
    ::drawWidgetFrame(&painter, &widget);
    // The red brush would otherwise fill the frame. The helper switches it off and does not put it
    // back, so a caller that needs its brush afterwards has to set it again.
    QCOMPARE(painter.brush().style(), Qt::NoBrush);
    painter.end();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::blue));
    // An outline drawn for a 20 x 10 rectangle reaches one pixel further right and down than its
    // fill, so its far corner is at (20, 10) and not at (19, 9).
    QCOMPARE(image.pixelColor(20, 10), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(10, 5), QColor(Qt::white));
}

void TestWindowHelpers::fonts()
{
    QWidget widget;
    const int dpi = widget.logicalDpiY();
    QFont font = widgetFontForPixels(&widget, 40);
    // A point is 1/72 inch, so at 96 dots per inch 40 pixels give 40 * 72 / 96 = 30 points. The
    // division is in whole numbers and rounds down.
    QCOMPARE(font.pointSize(), 40 * 72 / dpi);
    QVERIFY(font.styleStrategy() & QFont::PreferAntialias);

    QFont pixels;
    pixels.setPixelSize(17);
    QCOMPARE(fontPixelSize(pixels, &widget), 17);
    QFont points;
    points.setPointSize(12);
    // Without a widget 96 dots per inch are assumed: 12 * 96 / 72 = 16. A font that is set in
    // pixels, as above, is returned unchanged whatever the resolution.
    QCOMPARE(fontPixelSize(points, nullptr), 16);
    QCOMPARE(fontPixelSize(points, &widget), 12 * dpi / 72);
}

void TestWindowHelpers::addToolbarAction()
{
    QToolBar bar;
    QAction *action = new QAction(QStringLiteral("Act"), &bar);
    QToolButton *button = ::addToolbarAction(&bar, action, QStringLiteral("right_border"),
                                             Qt::ToolButtonTextOnly);
    QVERIFY(button);
    QCOMPARE(button->defaultAction(), action);
    QCOMPARE(button->property("class").toString(), QStringLiteral("right_border"));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QCOMPARE(toolButtonOfAction(action), button);

    // An empty class leaves the property alone.
    button->setProperty("class", QStringLiteral("kept"));
    QMenu menu;
    // A menu makes no tool button, so null is returned. The action still has its button on the
    // toolbar, though, and that one takes the new style: the helper reaches the button through the
    // action and not only through the widget it adds to.
    QCOMPARE(::addToolbarAction(&menu, action, QString(), Qt::ToolButtonIconOnly), nullptr);
    QCOMPARE(button->property("class").toString(), QStringLiteral("kept"));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);

    QAction lone(QStringLiteral("lone"));
    QCOMPARE(toolButtonOfAction(&lone), nullptr);
}

void TestWindowHelpers::addToolbarSpacer()
{
    QToolBar bar;
    QAction *first = bar.addAction(QStringLiteral("first"));
    QAction *second = bar.addAction(QStringLiteral("second"));
    // A width of 0 asks for a spacer that takes all free room, and a null action puts it at the
    // end.
    QWidget *stretch = ::addToolbarSpacer(&bar, nullptr, 0);
    QCOMPARE(stretch->parentWidget(), &bar);
    QCOMPARE(stretch->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(bar.actions().size(), 3);
    QCOMPARE(bar.widgetForAction(bar.actions().at(2)), stretch);

    // A width above 0 gives a spacer of exactly that width, placed before the given action. The
    // order is then first, spacer, second and the stretch from above.
    QWidget *fixed = ::addToolbarSpacer(&bar, second, 12);
    QCOMPARE(fixed->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(fixed->minimumWidth(), 12);
    QCOMPARE(fixed->maximumWidth(), 12);
    QCOMPARE(bar.actions().at(0), first);
    QCOMPARE(bar.widgetForAction(bar.actions().at(1)), fixed);
    QCOMPARE(bar.actions().at(2), second);
}

void TestWindowHelpers::updateToolbarBorders()
{
    QToolBar bar;
    QAction *hidden = bar.addAction(QStringLiteral("hidden"));
    QAction *second = bar.addAction(QStringLiteral("second"));
    QAction *third = bar.addAction(QStringLiteral("third"));
    bar.setStyleSheet(QStringLiteral("QToolButton { color: red; }"));
    hidden->setVisible(false);
    QToolButton *secondButton = qobject_cast<QToolButton *>(bar.widgetForAction(second));
    QToolButton *thirdButton = qobject_cast<QToolButton *>(bar.widgetForAction(third));
    QToolButton *hiddenButton = qobject_cast<QToolButton *>(bar.widgetForAction(hidden));
    // Qt's own button for actions that do not fit is also a QToolButton child of the bar. It is
    // found by the name Qt gives it, to check that it is not mistaken for one of the bar's
    // buttons.
    QToolButton *extension = bar.findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(extension);
    secondButton->setProperty("class", QStringLiteral("  right_border "));
    // "noleft_border" contains "left_border" as a part, so this button shows that whole words are
    // compared: the one is removed and the other kept.
    thirdButton->setProperty("class", QStringLiteral("left_border noleft_border"));
    hiddenButton->setProperty("class", QStringLiteral("untouched"));

    ::updateToolbarBorders(&bar, true);
    // The first visible button gets the left border, and here that is the second one because the
    // first is hidden. The later button loses its own.
    QCOMPARE(classWords(secondButton),
             QStringList({QStringLiteral("right_border"), QStringLiteral("left_border")}));
    QCOMPARE(classWords(thirdButton), QStringList(QStringLiteral("noleft_border")));
    QVERIFY(!classWords(extension).contains(QStringLiteral("left_border")));
    QCOMPARE(hiddenButton->property("class").toString(), QStringLiteral("untouched"));
    // The sheet set above is replaced and not restored. Qt does not look at a selector on a
    // dynamic property again when the property changes; setting a style sheet makes it do so.
    QCOMPARE(bar.styleSheet(), QStringLiteral("/* */"));

    // Calling again changes nothing.
    ::updateToolbarBorders(&bar, true);
    QCOMPARE(classWords(secondButton),
             QStringList({QStringLiteral("right_border"), QStringLiteral("left_border")}));

    ::updateToolbarBorders(&bar, false);
    // Compared as raw text and not as words: the stray blanks from the start are gone as well,
    // since the list is written back joined by single blanks.
    QCOMPARE(secondButton->property("class").toString(), QStringLiteral("right_border"));
    QCOMPARE(thirdButton->property("class").toString(), QStringLiteral("noleft_border"));
}

void TestWindowHelpers::iconSizes()
{
    QMainWindow window;
    QToolBar *bar = window.addToolBar(QStringLiteral("bar"));
    QToolButton *direct = new QToolButton(&window);
    QWidget *holder = new QWidget(&window);
    // A button inside another widget of the window. It has to keep its 10 pixels, because only
    // direct children of the window are resized.
    QToolButton *nested = new QToolButton(holder);
    nested->setIconSize(QSize(10, 10));
    setToolBarsIconSize(&window, true);
    setToolButtonsIconSize(&window, true);
    QCOMPARE(bar->iconSize(), QSize(24, 24));
    QCOMPARE(direct->iconSize(), QSize(24, 24));
    QCOMPARE(nested->iconSize(), QSize(10, 10));
    setToolBarsIconSize(&window, false);
    setToolButtonsIconSize(&window, false);
    QCOMPARE(bar->iconSize(), QSize(16, 16));
    QCOMPARE(direct->iconSize(), QSize(16, 16));
}

void TestWindowHelpers::hideRedundantSeparators_data()
{
    QTest::addColumn<QString>("layout");  // a = action, s = separator
    QTest::addColumn<QString>("visible"); // 1 = visible afterwards
    // All three separators go, the lone one between the two items included, and only the items at
    // 0 and 2 stay visible.
    QTest::newRow("trailing pair") << "asass"
                                   << "10100";
    QTest::newRow("leading separator only") << "sasa"
                                            << "0111";
    // A separator at the end is left standing when it is the only one there, unlike the pair in
    // the first row.
    QTest::newRow("single trailing separator stays") << "aas"
                                                     << "111";
    QTest::newRow("double in the middle") << "assa"
                                          << "1001";
    // Of two single separators between items only the one at position 1 is hidden, while the one
    // at 3 stays.
    QTest::newRow("first inner separator") << "asasa"
                                           << "10111";
}

void TestWindowHelpers::hideRedundantSeparators()
{
    QFETCH(QString, layout);
    QFETCH(QString, visible);
    QMenu menu;
    for (QChar c : layout) {
        if (c == QLatin1Char('s'))
            menu.addSeparator();
        else
            menu.addAction(QStringLiteral("item"));
    }
    // A hidden separator is made visible first.
    menu.actions().last()->setVisible(false);
    // Brings back separators only, so an item that was hidden for this check is shown again by the
    // test itself in the next step. The row "aas" depends on it: its last 1 is the separator
    // hidden just before.
    showAllSeparators(&menu);
    if (layout.endsWith(QLatin1Char('a')))
        menu.actions().last()->setVisible(true);
    ::hideRedundantSeparators(&menu);
    QString result;
    for (bool v : visibility(&menu))
        result += v ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(result, visible);
}

void TestWindowHelpers::ensureCheckedAction()
{
    // An action group allows one checked action at a time unless told otherwise, so checking one
    // below also unchecks the one before.
    QActionGroup group(nullptr);
    QList<QAction *> actions;
    for (int i = 0; i < 3; ++i) {
        QAction *action = group.addAction(QStringLiteral("a%1").arg(i));
        action->setCheckable(true);
        actions.append(action);
    }
    actions[0]->setVisible(false);
    actions[2]->setChecked(true);
    QSignalSpy triggered(actions[1], &QAction::triggered);

    // With true, a visible action that is already checked is kept, and it is not triggered again.
    QVERIFY(::ensureCheckedAction(actions, true));
    QVERIFY(actions[2]->isChecked());
    QCOMPARE(triggered.count(), 0);

    // With false, the present choice is ignored and the first visible action is taken, which is
    // the one at 1 because 0 is hidden. It is triggered and not merely checked, so the slots
    // connected to it run.
    QVERIFY(::ensureCheckedAction(actions, false));
    QVERIFY(actions[1]->isChecked());
    QVERIFY(!actions[2]->isChecked());
    QCOMPARE(triggered.count(), 1);

    // A checked action that is hidden does not count.
    actions[1]->setVisible(false);
    actions[0]->setVisible(true);
    QVERIFY(::ensureCheckedAction(actions, true));
    QVERIFY(actions[0]->isChecked());

    for (QAction *action : actions)
        action->setVisible(false);
    // With nothing visible there is nothing to choose, and the caller learns it from the false.
    QVERIFY(!::ensureCheckedAction(actions, true));
}

void TestWindowHelpers::syncSelectAllAction()
{
    QMenu menu;
    QAction *all = menu.addAction(QStringLiteral("all"));
    all->setCheckable(true);
    // The separator is an action too, but one that cannot be checked. It must not count as an
    // unchecked item, or "all" could never become checked.
    menu.addSeparator();
    QList<QAction *> items;
    for (int i = 0; i < 3; ++i) {
        QAction *item = menu.addAction(QStringLiteral("item"));
        item->setCheckable(true);
        items.append(item);
    }
    items[0]->setChecked(true);
    items[1]->setChecked(true);
    ::syncSelectAllAction(&menu, all);
    QVERIFY(!all->isChecked());
    QVERIFY(items[0]->isChecked() && items[1]->isChecked());

    items[2]->setChecked(true);
    ::syncSelectAllAction(&menu, all);
    // Once each item is checked, the single "all" takes their place and the items are cleared.
    // With only some of them checked, as above, nothing changes.
    QVERIFY(all->isChecked());
    for (QAction *item : items)
        QVERIFY(!item->isChecked());
}

void TestWindowHelpers::actionLookup()
{
    QToolBar bar;
    QAction *a = bar.addAction(QStringLiteral("a"));
    QAction *b = bar.addAction(QStringLiteral("b"));
    a->setProperty("key", QStringLiteral("first"));
    b->setProperty("key", QStringLiteral("second"));
    QCOMPARE(actionAt(&bar, 1), b);
    QCOMPARE(actionAt(&bar, 2), nullptr);
    QCOMPARE(actionAt(&bar, -1), nullptr);
    // A value that no lookup gives, so the checks below show that the index is written in either
    // case.
    int index = -5;
    QCOMPARE(actionByKey(&bar, QStringLiteral("second"), &index), b);
    QCOMPARE(index, 1);
    QCOMPARE(actionByKey(&bar, QStringLiteral("none"), &index), nullptr);
    // When the key is not found the index is the number of actions, 2 here, one past the last
    // valid position. Only the null result marks the failure.
    QCOMPARE(index, 2);
}

void TestWindowHelpers::applyActionOrder()
{
    QToolBar bar;
    QStringList keys{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                     QStringLiteral("d")};
    for (const QString &key : keys)
        bar.addAction(key)->setProperty("key", key);

    ::applyActionOrder(&bar, {{QStringLiteral("c"), true},
                              {QStringLiteral("unknown"), true},
                              {QStringLiteral("a"), false},
                              {QStringLiteral("d"), true}});
    QStringList order;
    const QList<QAction *> actions = bar.actions();
    for (QAction *action : actions)
        order.append(action->property("key").toString());
    // c moves to 0; the unknown entry is skipped; a, now at 1, is taken out
    // and put back before the action that stood at 2 (b), so it stays at 1;
    // d already stands at 3.
    QCOMPARE(order, QStringList({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b"),
                                 QStringLiteral("d")}));
    QAction *a = actionByKey(&bar, QStringLiteral("a"), nullptr);
    QVERIFY(!a->isVisible());
    // The choice is also kept in the property "hidden", apart from the visibility itself, so it
    // can still be read if something else shows or hides the action.
    QCOMPARE(a->property("hidden").toBool(), true);
    QAction *c = actionByKey(&bar, QStringLiteral("c"), nullptr);
    QVERIFY(c->isVisible());
    QCOMPARE(c->property("hidden").toBool(), false);
}

void TestWindowHelpers::popupBelowItsAnchorWithinTheWindow_data()
{
    // Left to right, the pop-up starts at the anchor's left edge and just below it: 90 + 40 = 130.
    // Near the far edge it is held back by the window, which ends at 100 + 1000, so it starts at
    // 1100 - 700 = 400.
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QPoint>("position");
    // A window of 1000 x 700 at (100, 50) on a screen of 1920 x 1080; a pop-up
    // of 700 x 600.
    QTest::newRow("room to the right") << QRect(200, 90, 40, 40) << false << QPoint(200, 130);
    // Near the window's right edge: towards the window, not past its edge
    // onto the screen beyond it.
    QTest::newRow("near the far edge") << QRect(900, 90, 40, 40) << false << QPoint(400, 130);
    // Right to left, the right edges are lined up: 900 + 40 - 700 = 240. In the next row the same
    // sum gives -500, so the window's left edge at 100 is used.
    QTest::newRow("right to left") << QRect(900, 90, 40, 40) << true << QPoint(240, 130);
    QTest::newRow("right to left, near the far edge")
            << QRect(160, 90, 40, 40) << true << QPoint(100, 130);
    // Low on the screen: moved up into it.
    QTest::newRow("low on the screen") << QRect(200, 700, 40, 40) << false << QPoint(200, 480);
}

// The news panel below its button: within the window, then within the screen.
void TestWindowHelpers::popupBelowItsAnchorWithinTheWindow()
{
    QFETCH(QRect, anchor);
    QFETCH(bool, rightToLeft);
    QFETCH(QPoint, position);
    // In height only the screen counts: an anchor at 700 asks for 740, and 1080 - 600 = 480 is the
    // lowest start that fits, although the pop-up then reaches below the window.
    QCOMPARE(popupPositionBelow(anchor, QSize(700, 600), QRect(100, 50, 1000, 700),
                                QRect(0, 0, 1920, 1080), rightToLeft),
             position);
}

// An entry of a button's menu that opens a dialog: when the dialog is done,
// the pointer is elsewhere and the button is not lit as if it were over it.
void TestWindowHelpers::menuButtonUnlitAfterADialogFromItsMenu()
{
    QWidget window;
    window.resize(400, 300);
    auto *button = new QToolButton(&window);
    button->setGeometry(10, 10, 40, 40);
    auto *menu = new QMenu(button);
    QAction *entry = menu->addAction(QStringLiteral("Settings..."));
    bool dialogShown = false;
    connect(entry, &QAction::triggered, &window, [&] {
        QDialog dialog(&window);
        // Set up inside the handler, because the dialog is made here and exec() does not return
        // until it is closed.
        whenModalShown<QDialog>([&dialogShown](QDialog *shown) {
            dialogShown = true;
            shown->reject();
        });
        dialog.exec();
    });
    button->setMenu(menu);
    setInstantMenuPopup(button);
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The pointer was over the button when it was pressed, and is elsewhere
    // once the dialog is gone.
    button->setAttribute(Qt::WA_UnderMouse, true);
    QCursor::setPos(window.mapToGlobal(QPoint(300, 250)));
    // showMenu() blocks while the menu is open, so the key press has to be queued before the call.
    // The timer fires within the menu's own event loop, when the menu is the active pop-up.
    QTimer::singleShot(0, &window, [entry] {
        auto *shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(shown);
        shown->setActiveAction(entry);
        QTest::keyClick(shown, Qt::Key_Return);
    });
    button->showMenu();
    QVERIFY(dialogShown);
    QTRY_VERIFY(!button->testAttribute(Qt::WA_UnderMouse));
}

void TestWindowHelpers::buttonUnlitOnceThePointerLeavesAfterAModalBox_data()
{
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<bool>("menu");
    // Where the pointer goes once the box is gone: another button, the
    // window's empty part, out of the window.
    QTest::addColumn<QPoint>("away");
    // The other button covers 200 to 239 across and 10 to 49 down, so (220, 30) is inside it.
    // (300, 250) is bare window, and (600, 500) is beyond the window's 400 x 300.
    QTest::newRow("over a button, to another") << false << false << QPoint(220, 30);
    QTest::newRow("a click swallowed, to another") << true << false << QPoint(220, 30);
    QTest::newRow("a menu button's click swallowed, to another") << true << true << QPoint(220, 30);
    QTest::newRow("a menu button's click swallowed, to the window")
            << true << true << QPoint(300, 250);
    QTest::newRow("a click swallowed, out of the window") << true << false << QPoint(600, 500);
}

// A message box is up; the pointer goes over a button of the window behind
// it (a click there is swallowed), and the box is closed with a key: the
// button is lit while the pointer is over it, and unlit once it leaves,
// within the window or out of it.
void TestWindowHelpers::buttonUnlitOnceThePointerLeavesAfterAModalBox()
{
    QFETCH(bool, clicked);
    QFETCH(bool, menu);
    // As the program does.
    HoverKeeper::install();
    QWidget window;
    window.move(0, 0);
    window.resize(400, 300);
    auto *opener = new QToolButton(&window);
    opener->setGeometry(10, 10, 40, 40);
    auto *button = new QToolButton(&window);
    button->setGeometry(100, 10, 40, 40);
    if (menu) {
        auto *entries = new QMenu(button);
        entries->addAction(QStringLiteral("Settings..."));
        button->setMenu(entries);
        setInstantMenuPopup(button);
    }
    auto *other = new QToolButton(&window);
    other->setGeometry(200, 10, 40, 40);
    bool boxShown = false;
    // The pointer's events come as the system's, through the window, with
    // the window's own enter and leave.
    QWindow *handle = nullptr;
    const auto pointTo = [&window](const QPoint &at) { QCursor::setPos(window.mapToGlobal(at)); };
    connect(opener, &QToolButton::clicked, &window, [&] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Help"),
                        QStringLiteral("No web browser could be started."), QMessageBox::Ok,
                        &window);
        whenModalShown<QMessageBox>([&](QMessageBox *shown) {
            boxShown = true;
            // The middle of the button in the window's coordinates, (120, 30). The click and the
            // enter event below are sent to the window itself and need the point in that form.
            const QPoint over = button->mapTo(&window, QPoint(20, 20));
            pointTo(over);
            if (clicked)
                QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, over);
            QTest::keyClick(shown, Qt::Key_Return);
            // The system tells the window that the pointer is in it again
            // as the box goes, before the click that opened the box has
            // been handled to its end.
            QVERIFY(!shown->isVisible());
            // Delivered synchronously, so the window has dealt with it before the call returns,
            // while the opener's click is still being handled further up the stack.
            QWindowSystemInterface::handleEnterEvent<QWindowSystemInterface::SynchronousDelivery>(
                    handle, over, window.mapToGlobal(over));
        });
        box.exec();
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    handle = window.windowHandle();
    pointTo(QPoint(30, 30));
    // Hits the middle of the opener. The call comes back only when the box has been shown,
    // answered and closed, because all of that happens inside the handler of this click.
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QVERIFY(boxShown);
    // The click made while the box was up must not have opened the button's menu.
    QVERIFY(!QApplication::activePopupWidget());
    // Lit while the pointer is over it.
    QTRY_VERIFY(button->underMouse());

    QFETCH(QPoint, away);
    pointTo(away);
    // One check for all rows: the other button is lit exactly when the target point lies inside
    // it. Its geometry is in the window's coordinates, the same as the point.
    QTRY_VERIFY(other->underMouse() == other->geometry().contains(away));
    QTRY_VERIFY2(!button->underMouse(), "lit with the pointer away");
    // Over it and away again, as ever.
    pointTo(button->mapTo(&window, QPoint(20, 20)));
    QTRY_VERIFY(button->underMouse());
    pointTo(away);
    QTRY_VERIFY(!button->underMouse());
}

// The file dialogs show a file's size, kind and date whole beside its name,
// in the list of details, at the size they open.
void TestWindowHelpers::fileDialogShowsEveryColumn()
{
    // A folder of its own, because the shared one holds files from other tests and only these two
    // are meant to be measured.
    QTemporaryDir dir;
    for (const char *name : {"2021-03-03 09_05 - Anna Berg (products 2).pdf", "notes.pdf"})
        QVERIFY(writeFileBytes(dir.filePath(QString::fromUtf8(name)), QByteArray(123456, 'x')));
    // Collects a line for each column that is too narrow or out of sight, so that a failure
    // reports all of them with their numbers at once.
    QStringList cut;
    bool shown = false;
    whenModalShown<QFileDialog>([&](QFileDialog *dialog) {
        shown = true;
        // The list of details is found by the object name it has in Qt's own dialog. Without it
        // there is nothing to measure, and the dialog is closed so that the waiting call returns.
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        if (!view) {
            dialog->reject();
            return;
        }
        dialog->setViewMode(QFileDialog::Detail);
        // The dialog reads the folder in the background, so both files have to arrive before any
        // widths are compared.
        QTRY_VERIFY(view->model() && view->model()->rowCount(view->rootIndex()) >= 2);
        QCoreApplication::processEvents();
        // If the environment variable names a folder, a picture of the dialog is saved there for
        // looking at by eye. It has no effect on the result.
        if (!qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR"))
            dialog->grab().save(qEnvironmentVariable("VELMORA_SHOT_DIR")
                                + QStringLiteral("/file_dialog.png"));
        QHeaderView *header = view->header();
        const QFontMetrics metrics(view->font());
        // Column 0, the file name, is left out: a long name may be shortened, but the columns
        // beside it may not.
        for (int column = 1; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            // Starts from the column's title and grows to the longest cell, so both the header and
            // the rows have to fit.
            int widest
                    = QFontMetrics(header->font())
                              .horizontalAdvance(
                                      view->model()->headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                widest = qMax(widest, metrics.horizontalAdvance(
                                              view->model()
                                                      ->index(row, column, view->rootIndex())
                                                      .data()
                                                      .toString()));
            const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
            // A column fails if it has less than its widest text plus 2 pixels, so a text of 80
            // needs 82, or if it ends beyond the visible area and would have to be scrolled to.
            if (header->sectionSize(column) < widest + 2 || right > view->viewport()->width())
                cut << QStringLiteral("%1: %2 of %3 px, ends at %4 of %5")
                                .arg(view->model()->headerData(column, Qt::Horizontal).toString())
                                .arg(header->sectionSize(column))
                                .arg(widest + 2)
                                .arg(right)
                                .arg(view->viewport()->width());
        }
        dialog->reject();
    });
    // The dialog opens in the folder of the last file chosen.
    AppConfig::instance()->setValue(QStringLiteral("fnamedialog/currentpath"), dir.path());
    getSaveFileNameRemembered(nullptr, QStringLiteral("Save as PDF"), QStringLiteral("report.pdf"),
                              QStringLiteral("*.pdf"));
    // If the dialog had never been seen, the list of faults would be empty too and the next check
    // would pass without having measured anything.
    QVERIFY(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// The include below is needed because the Q_OBJECT class is defined in this source file and not in
// a header, so its generated code has to be compiled in here.
VELMORA_TEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
