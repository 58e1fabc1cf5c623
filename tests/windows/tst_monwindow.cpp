/*
 * Runs the monitoring window on small recordings written to a temporary directory. MonWindowOpened
 * loads such a file into a DataFile and hands it to the window; the tests then work through the
 * form's actions and look for the result in the plots, in the change signals and the modified
 * mark, and in files that are written and opened again. Answers to modal dialogs are queued before
 * the action that opens them, because that action returns only after the dialog has closed. Rights
 * and the video folder are shared by the whole process, so init() sets both anew before each test.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "app/thememanager.h"
#include "display/multiplotwidget.h"
#include "document/datafile.h"
#include "plot/environmentcloudwidget.h"
#include "plot/lineplotseries.h"
#include "tests/app/modaldialog.h"
#include "tests/document/vdftestfiles.h"
#include "tests/windows/monwindowfixture.h"
#include "ui_labelsdialog.h"
#include "ui_monwindow.h"
#include "widgets/customprintpreviewdialog.h"
#include "windows/detail/monstatwindow.h"
#include "windows/viewer/labelsdialog.h"
#include "windows/viewer/monwindow.h"
#include "windows/viewer/viewexpwidget.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

using MonWindowFixture::grantRights;
using MonWindowFixture::writeRecording;
using MonWindowLabelMap = QMap<int, QString>;

// Opens a recording in a window of its own, the document beside it.
struct MonWindowOpened
{
    // Declared before the window and so destroyed after it, since the window works on this
    // document through a pointer.
    DataFile document;
    MonWindow window{nullptr, nullptr, {0, 1}};

    bool open(const QString &path)
    {
        // Stops at the first step that fails. The document must be loaded before the window gets
        // it, and the window may still refuse a file that loaded well, which
        // refusesUnreadableRecordings relies on.
        return !path.isEmpty() && document.load(path) && window.setDataFile(&document);
    }
};

// The visible entries of the tool bar: action texts, "|" for separators.
QStringList monWindowBarEntries(QToolBar *bar)
{
    QStringList entries;
    for (QAction *action : bar->actions()) {
        // Hidden separators are skipped as well. One that stayed visible after its group was
        // hidden would show up as a doubled "|", which toolbar() looks for.
        if (!action->isVisible())
            continue;
        // A menu button names itself on its tool button.
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        entries.append(action->isSeparator()                ? QStringLiteral("|")
                       : action->text().isEmpty() && button ? button->text()
                                                            : action->text());
    }
    return entries;
}

QStringList monWindowMenuEntries(QMenu *menu)
{
    // Hidden entries are listed too, so a menu without the export right has to lack the entry
    // altogether and not merely hide it.
    QStringList entries;
    for (QAction *action : menu->actions())
        entries.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    return entries;
}

int monWindowPointCount(const MultiPlotWidget *plots, int entry = 0)
{
    // The result is -1 for a plot without a current curve, which keeps it apart from a curve with
    // no points.
    const LinePlotPoints *points = plots->entries().at(entry)->plot->currentPoints();
    return points ? points->size() : -1;
}

QStringList monWindowLabels(const MultiPlotWidget *plots, int entry)
{
    // Labels come out as "index:text" in the order of the points, so "Start" on point 2 reads
    // "2:Start". A plot without a curve gives an empty list.
    QStringList labels;
    if (const LinePlotPoints *points = plots->entries().at(entry)->plot->currentPoints())
        for (int i = 0; i < points->size(); ++i)
            if (!points->at(i).label.isEmpty())
                labels.append(QStringLiteral("%1:%2").arg(i).arg(points->at(i).label));
    return labels;
}

void monWindowSelect(MultiPlotWidget *plots, int from, int to)
{
    // Both ends belong to the selection: 10 to 19 are ten points. The tests call
    // onPlotSelectionChanged() afterwards, so that the window brings its actions up to date.
    for (const MultiPlotWidget::PlotEntry *entry : plots->entries()) {
        entry->plot->setSelectionStart(from);
        entry->plot->setSelectionEnd(to);
    }
}

void monWindowAnswer(QMessageBox::StandardButton button, QString *text = nullptr)
{
    // The lambda runs after this function has returned, so it holds copies; the string behind text
    // must live until then. The box has to offer the given button, because button() returns null
    // for one it lacks.
    whenModalShown<QMessageBox>([button, text](QMessageBox *box) {
        if (text)
            *text = box->windowTitle() + "/" + box->text();
        box->button(button)->click();
    });
}

int monWindowPdfPages(const QString &path)
{
    // Counts the pages with the external program pdfinfo. If it cannot be started, its output is
    // empty and the result is -1, which matches no expected page count.
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(30000);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    // A line such as "Pages:   3" gives 3.
    const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

void monWindowPdfPrinter(QPrinter &printer, const QString &path)
{
    // Format, file and orientation have to be set before the painting begins. Landscape decides
    // the width of a page and so the number of pages a recording needs.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Landscape);
}

// The pages the painter needs: the full width of the curves in steps of
// the width one page shows, both as the page laid them out.
int monWindowExpectedPages(const MultiPlotWidget *plots)
{
    const LinePlotWidget *plot = plots->firstVisiblePlot()->plot;
    // A begun page counts as a whole one: curves 2500 wide on pages of 1000 give 2.5 and so 3
    // pages. Without the cast to double the division would already have dropped the half and given
    // 2.
    return int(std::ceil(double(plot->contentRect().width()) / plot->plotRect().width()));
}

void monWindowSaveShot(QWidget *widget, const QString &name)
{
    // Without the variable nothing is grabbed or written, so an ordinary test run leaves no
    // pictures behind.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(QStringLiteral("%1/%2.png").arg(dir, name));
}

bool monWindowInside(QWidget *window, QWidget *widget)
{
    // The widget's corner is converted to the window's coordinates, and its whole rectangle must
    // lie inside. The widget has to be a descendant of the window, as mapTo requires.
    return window->rect().contains(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

void monWindowClearVideos()
{
    // A video is matched to a recording by the creation time in its name, and recordings of these
    // tests share that time. A file left by one test would give the next one a button it does not
    // expect.
    QDir video(dataSubDirPath(QStringLiteral("video")));
    for (const QString &name : video.entryList(QDir::Files))
        video.remove(name);
}

// Takes the URLs the system would open.
class MonWindowUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by its name, so it has to stay a slot that takes a single URL.
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

// initTestCase runs once; init and cleanup run around each test, and for a test with a table
// around each of its rows.
class TestMonWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void toolbar_data();
    void toolbar();
    void actionsFollowTheDocument();
    void refusesUnreadableRecordings_data();
    void refusesUnreadableRecordings();
    void zoomLimits();
    void scrollBarAndNavigation();
    void expData_data();
    void expData();
    void cutAndUndo();
    void cutAnsweredNo();
    void editLabelsCopiesBackAndGoesTo();
    void labelsDialogClosedUnchanged();
    void statisticsCopiesLabelsBack();
    void printsEveryStretch_data();
    void printsEveryStretch();
    void printSelectedUsesACopy();
    void saveSelectedWritesTheBlock();
    void maybeSave_data();
    void maybeSave();
    void failedSaveKeepsWindowOpen();
    void videoButton();
    void exportAndPicture();
    void cloudAndAnalysis();
    void rendersInBothThemes();

private:
    // Each test uses file names of its own in here. A test with a table writes its recording again
    // for each row.
    QTemporaryDir m_dir;
};

void TestMonWindow::initTestCase()
{
    // The configuration is loaded before the first window exists and stays in force for all tests.
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    QVERIFY(m_dir.isValid());
}

void TestMonWindow::init()
{
    // All three rights are given, so a test has to name only what it takes away.
    grantRights(true, true, true);
    monWindowClearVideos();
}

void TestMonWindow::cleanup()
{
    // Cloud windows have no parent and delete themselves only when closed, so those left open are
    // removed here and do not turn up in a later test's count. The list is a copy, which allows
    // deleting while walking through it.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<EnvironmentCloudWidget *>(widget))
            delete widget;
}

void TestMonWindow::toolbar_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("exportTable");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("printMenu");
    // The part of the bar that does not depend on the rights; both rows end with it.
    const QStringList tail{"Statistics", "Analysis", "Cloud", "|",       "Print",    "|",
                           "Zoom in",    "Zoom out", "|",     "Zoom in", "Zoom out", "|",
                           "To begin",   "Previous", "Next",  "To end",  "|",        "View"};
    QTest::newRow("editing and export")
            << true << true
            << QStringList{"Save as picture",
                           "|",
                           "Save selected",
                           "|",
                           "Edit labels",
                           "|",
                           "Cut",
                           "Undo",
                           "|"}
                       + tail
            << QStringList{"Print all", "Print selected", "|", "Export"};
    // The separators of the editing groups have to go along with their actions, so "Statistics"
    // follows directly on "Save as picture". The print menu loses its separator together with
    // "Export".
    QTest::newRow("read-only, no export") << false << false << QStringList{"Save as picture"} + tail
                                          << QStringList{"Print all", "Print selected"};
}

void TestMonWindow::toolbar()
{
    QFETCH(bool, edit);
    QFETCH(bool, exportTable);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, printMenu);
    // The third right, for videos, is taken away in both rows, which is why no play button is
    // expected below.
    grantRights(edit, exportTable, false);
    MonWindow window(nullptr, nullptr, {0, 1});
    QCOMPARE(window.toolBar(), window.form()->mainToolBar);
    QCOMPARE(monWindowBarEntries(window.toolBar()), entries);
    // Catches a separator at the start or two in a row even if the expected lists should be
    // changed to contain them.
    const QString joined = monWindowBarEntries(window.toolBar()).join(QLatin1Char(','));
    QVERIFY(!joined.contains(QStringLiteral("|,|")) && !joined.startsWith(QLatin1Char('|')));
    QCOMPARE(monWindowMenuEntries(window.printMenu()), printMenu);
    QCOMPARE(window.form()->actionExport_to_CSV->isVisible(), exportTable);
    QVERIFY(!window.playVideoButton());
    // "[*]" is Qt's placeholder for the modified mark. It must be part of the title for
    // setWindowModified to show anything.
    QCOMPARE(window.windowTitle(), QStringLiteral("[*]"));
    QCOMPARE(window.form()->actionZoomIn->shortcut(), QKeySequence(QStringLiteral("Ctrl++")));
    QCOMPARE(window.form()->actionPrevious->shortcut(), QKeySequence(Qt::Key_Left));

    // Making it editable again brings every separator back.
    window.setReadOnly(false);
    QVERIFY(window.form()->actionCut->isVisible());
    window.setSaveAsPictureVisible(false);
    QVERIFY(!window.form()->actionSave_as_picture->isVisible());
}

void TestMonWindow::actionsFollowTheDocument()
{
    MonWindowOpened opened;
    Ui::MonWindow *ui = opened.window.form();
    // Three groups behave differently: these actions wait for a recording, the next ones for a
    // selection, and Undo for a cut.
    const QList<QAction *> loaded{ui->actionPrint,           ui->actionStatistics,
                                  ui->actionAnalysis,        ui->actionEdit_labels,
                                  ui->actionSave_as_picture, ui->actionExport_to_CSV};
    const QList<QAction *> selection{ui->actionCut, ui->actionSave_selected,
                                     ui->actionPrintSelected};
    for (QAction *action : loaded + selection + QList<QAction *>{ui->actionUndo})
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    // These three work without a recording and are on from the start.
    for (QAction *action : {ui->actionZoomIn, ui->actionZoomOut, ui->actionCloud})
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));

    QVERIFY(opened.open(writeRecording(m_dir, "follow.vdf", 50)));
    for (QAction *action : loaded)
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    for (QAction *action : selection + QList<QAction *>{ui->actionUndo})
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    // The first two plots hold one point for each of the 50 recorded.
    QCOMPARE(monWindowPointCount(opened.window.plotWidget()), 50);
    QCOMPARE(monWindowPointCount(opened.window.plotWidget(), 1), 50);

    // Setting the selection on the plots is not enough here; the call that follows is what makes
    // the window work out its actions again.
    monWindowSelect(opened.window.plotWidget(), 5, 9);
    opened.window.onPlotSelectionChanged();
    for (QAction *action : selection)
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
}

void TestMonWindow::refusesUnreadableRecordings_data()
{
    using VdfTestFiles::item;
    QTest::addColumn<QByteArray>("body");
    QByteArray stored;
    {
        // A well-formed point list for the area alone, so the first row is refused for the
        // intensity it lacks and not for damaged contents.
        LinePlotSeries series;
        series.appendValue(5, 100);
        stored = series.toBase64().toLatin1();
    }
    QTest::newRow("no intensity") << "<plotdata>" + item("plots", stored) + "</plotdata>";
    QTest::newRow("empty section") << QByteArray("<plotdata/>");
    // Both curves are present, but their text is not the encoded form that toBase64 writes.
    QTest::newRow("not a point list")
            << "<plotdata>" + item("plots", "1|2|3") + item("plote", "1|2|3") + "</plotdata>";
}

void TestMonWindow::refusesUnreadableRecordings()
{
    QFETCH(QByteArray, body);
    MonWindowOpened opened;
    // A good recording is opened first, so the refusal is tested on a window that already shows a
    // document.
    QVERIFY(opened.open(writeRecording(m_dir, "good.vdf", 20)));
    const QString path = VdfTestFiles::write(m_dir, "bad.vdf", VdfTestFiles::experiment(body));
    DataFile bad;
    // The file as such loads. The refusal comes from setDataFile, which returns false for curves
    // it cannot use.
    QVERIFY(bad.load(path));
    QVERIFY(!opened.window.setDataFile(&bad));
}

void TestMonWindow::zoomLimits()
{
    MonWindowOpened opened;
    QVERIFY(opened.open(writeRecording(m_dir, "zoom.vdf", 50)));
    Ui::MonWindow *ui = opened.window.form();
    MultiPlotWidget *plots = opened.window.plotWidget();
    // A freshly loaded recording stands at level 10 in a range of 1 to 20.
    QCOMPARE(plots->horizontalZoom(), 10);
    // The loop ends because the action is switched off at the limit: after ten steps up here, and
    // after nineteen steps down in the next loop.
    while (ui->actionZoomIn->isEnabled())
        ui->actionZoomIn->trigger();
    QCOMPARE(plots->horizontalZoom(), 20);
    while (ui->actionZoomOut->isEnabled())
        ui->actionZoomOut->trigger();
    QCOMPARE(plots->horizontalZoom(), 1);
    QVERIFY(ui->actionZoomIn->isEnabled());
    // The vertical zoom starts at its lowest level, so only the way up is open.
    QVERIFY(!ui->actionZoomOutVertical->isEnabled());
    while (ui->actionZoomInVertical->isEnabled())
        ui->actionZoomInVertical->trigger();
    QCOMPARE(plots->verticalZoom(), 10);
    QVERIFY(ui->actionZoomOutVertical->isEnabled());
    // One step down from the top gives 9, and from there both directions are available again.
    ui->actionZoomOutVertical->trigger();
    QCOMPARE(plots->verticalZoom(), 9);
    QVERIFY(ui->actionZoomInVertical->isEnabled());
}

void TestMonWindow::scrollBarAndNavigation()
{
    MonWindowOpened opened;
    MonWindow &window = opened.window;
    window.resize(900, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(opened.open(writeRecording(m_dir, "scroll.vdf", 600)));
    // The page width is known only once the plots have been painted, and the scroll bar takes its
    // range from it. Without this the values read below could still be those of the empty window.
    window.grab();
    QCoreApplication::processEvents();
    Ui::MonWindow *ui = window.form();
    MultiPlotWidget *plots = window.plotWidget();
    const int total = plots->totalWidth();
    const int page = plots->pageWidth();
    // Makes sure the recording does not fit on one page; otherwise the scroll bar would have no
    // range and the steps below would prove nothing.
    QVERIFY(total > page && page > 0);
    QCOMPARE(ui->SB->maximum(), total - page);
    QCOMPARE(ui->SB->pageStep(), page);
    QCOMPARE(ui->SB->singleStep(), 20);
    QCOMPARE(ui->SB->value(), 0);
    QVERIFY(!ui->actionTo_begin->isEnabled() && !ui->actionPrevious->isEnabled());
    QVERIFY(ui->actionTo_end->isEnabled() && ui->actionNext->isEnabled());

    // One single step of 20. The grab lets the scroll bar and the actions follow the plots before
    // they are read.
    ui->actionNext->trigger();
    window.grab();
    QCOMPARE(plots->scrollPosition(), 20);
    QCOMPARE(ui->SB->value(), 20);
    QVERIFY(ui->actionPrevious->isEnabled());
    ui->actionTo_end->trigger();
    window.grab();
    // The last position is the one at which the final page begins. If the total is 6000 and a page
    // 800, that is 5200, and one step back leads to 5180.
    QCOMPARE(plots->scrollPosition(), total - page);
    QCOMPARE(ui->SB->value(), ui->SB->maximum());
    QVERIFY(!ui->actionNext->isEnabled() && !ui->actionTo_end->isEnabled());
    ui->actionPrevious->trigger();
    window.grab();
    QCOMPARE(plots->scrollPosition(), total - page - 20);
    // Here the bar leads and the plots follow at once, with no painting in between.
    ui->SB->setValue(100);
    QCOMPARE(plots->scrollPosition(), 100);
    // Every plot moves together.
    for (const MultiPlotWidget::PlotEntry *entry : plots->entries())
        QCOMPARE(entry->plot->scrollPosition(), 100);
    ui->actionTo_begin->trigger();
    window.grab();
    QCOMPARE(plots->scrollPosition(), 0);
    QCOMPARE(ui->SB->value(), 0);
}

void TestMonWindow::expData_data()
{
    QTest::addColumn<int>("points");
    // The value -1 leaves the intensity curve as long as the area curve; another value gives it a
    // length of its own.
    QTest::addColumn<int>("intensityPoints");
    QTest::addColumn<MonWindowLabelMap>("labels");
    QTest::addColumn<QStringList>("items");
    using MonWindowFixture::area;
    using MonWindowFixture::createdSeconds;
    using MonWindowFixture::intensity;
    // The text of one point: time in seconds, area and intensity, separated by semicolons, with
    // the two values at six significant digits. Each point is one second later than the one
    // before.
    const auto measured = [](int i) {
        return QStringLiteral("%1;%2;%3")
                .arg(createdSeconds() + i)
                .arg(QString::number(area(i), 'g', 6), QString::number(intensity(i), 'g', 6));
    };
    // The data begins with the splitter, so splitting it gives an empty first item. The points
    // come next and the labels last, each with the index of its point.
    QTest::newRow("two points, the second labelled")
            << 2 << -1 << QMap<int, QString>{{1, "start"}}
            << QStringList{"", measured(0), measured(1), "lbl;1;start"};
    QTest::newRow("no labels") << 3 << -1 << QMap<int, QString>{}
                               << QStringList{"", measured(0), measured(1), measured(2)};
    // Semicolon, splitter and line break all have a meaning in the format and may not appear in a
    // label. "a;b", the splitter, "c", a line break and "d" become "a,bc d": a comma for the
    // semicolon, nothing for the splitter, a space for the break.
    QTest::newRow("a label cannot split the data")
            << 1 << -1 << QMap<int, QString>{{0, "a;b!expdatasplitter!c\nd"}}
            << QStringList{"", measured(0), "lbl;0;a,bc d"};
    // Three areas against two intensities cannot be paired, so expData() is empty. Splitting an
    // empty string gives one empty item, not an empty list.
    QTest::newRow("plots of different lengths")
            << 3 << 2 << QMap<int, QString>{{0, "x"}} << QStringList{""};
}

void TestMonWindow::expData()
{
    QFETCH(int, points);
    QFETCH(int, intensityPoints);
    QFETCH(MonWindowLabelMap, labels);
    QFETCH(QStringList, items);
    MonWindowOpened opened;
    QVERIFY(opened.open(writeRecording(m_dir, "expdata.vdf", points, labels, intensityPoints)));
    // Comparing the whole list also fixes the number of items, so one splitter too many fails the
    // test.
    QCOMPARE(opened.window.expData().split(QStringLiteral("!expdatasplitter!")), items);
}

void TestMonWindow::cutAndUndo()
{
    MonWindowOpened opened;
    MonWindow &window = opened.window;
    window.resize(900, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // One label lies before the points to be cut and one behind them, because the two must be
    // treated differently.
    QVERIFY(opened.open(writeRecording(m_dir, "cut.vdf", 100, {{2, "Start"}, {40, "late"}})));
    window.grab();
    MultiPlotWidget *plots = window.plotWidget();
    LinePlotWidget *plot = plots->entries().at(0)->plot;
    // The mouse positions below are worked out from the step between two points and the left edge
    // of the plot, so the test does not depend on fonts or margins.
    const int step = plot->pointStep();
    const int left = plot->plotRect().left();
    QVERIFY(step > 0);
    // A right-button drag over points 10 to 19 selects them in every plot.
    QTest::mousePress(plot, Qt::RightButton, Qt::NoModifier, QPoint(left + 10 * step + 1, 40));
    // The extra pixel puts the pointer past the start of the point's step. With a step of 10 and
    // the edge at 50, the release is at 241, and 191 divided by 10 gives point 19.
    QTest::mouseRelease(plot, Qt::RightButton, Qt::NoModifier, QPoint(left + 19 * step + 1, 40));
    QVERIFY(plots->hasSelection());
    // The drag took place on the first plot; reading the second one shows that the selection was
    // passed on.
    QCOMPARE(plots->entries().at(1)->plot->selectionStart(), 10);
    QCOMPARE(plots->entries().at(1)->plot->selectionEnd(), 19);
    Ui::MonWindow *ui = window.form();
    QVERIFY(ui->actionCut->isEnabled());

    // The spies are set up after loading, so that they count the changes made by the cut and not
    // those made by opening.
    QSignalSpy changed(&window, &ExpWindow::expDataChanged);
    QSignalSpy modified(&opened.document, &DataFile::modifiedChanged);
    const QDateTime before = opened.document.modified();
    QString question;
    // Queued before the cut is triggered, because the question holds up trigger() until it is
    // answered.
    monWindowAnswer(QMessageBox::Yes, &question);
    ui->actionCut->trigger();
    QCOMPARE(question, QStringLiteral("Question/Cut selected ?"));
    for (int entry = 0; entry < plots->entries().size(); ++entry)
        QCOMPARE(monWindowPointCount(plots, entry), 90);
    // The cut takes ten points, 10 to 19. The label at 2 lies before them and stays, while the one
    // at 40 moves to 30.
    QCOMPARE(monWindowLabels(plots, 0), QStringList({"2:Start", "30:late"}));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().value<ExpWindow *>(), &window);
    QVERIFY(window.isWindowModified());
    QCOMPARE(modified.size(), 1);
    // A cut must also renew the document's time of modification, not just the mark in the title.
    QVERIFY(opened.document.modified() > before);
    QVERIFY(ui->actionUndo->isEnabled());
    QVERIFY(!ui->actionCut->isEnabled());
    // Each item is preceded by a splitter: 90 points and 2 labels make 92.
    QCOMPARE(window.expData().count(QStringLiteral("!expdatasplitter!")), 92);

    ui->actionUndo->trigger();
    for (int entry = 0; entry < plots->entries().size(); ++entry)
        QCOMPARE(monWindowPointCount(plots, entry), 100);
    // The second plot is read this time, since Undo has to bring back points and label positions
    // in all plots.
    QCOMPARE(monWindowLabels(plots, 1), QStringList({"2:Start", "40:late"}));
    QVERIFY(!ui->actionUndo->isEnabled());
    // Undo is a change of its own: it is signalled once more and the window remains modified,
    // although the points are those of the file again.
    QCOMPARE(changed.size(), 2);
    QVERIFY(window.isWindowModified());
}

void TestMonWindow::cutAnsweredNo()
{
    MonWindowOpened opened;
    QVERIFY(opened.open(writeRecording(m_dir, "cutno.vdf", 30)));
    // The selection is set in code, which needs no shown window; Cut is enabled by it just as
    // after a drag.
    monWindowSelect(opened.window.plotWidget(), 3, 5);
    opened.window.onPlotSelectionChanged();
    QSignalSpy changed(&opened.window, &ExpWindow::expDataChanged);
    monWindowAnswer(QMessageBox::No);
    opened.window.form()->actionCut->trigger();
    QCOMPARE(monWindowPointCount(opened.window.plotWidget()), 30);
    // Answering No must leave no trace: no signal, no modified mark and nothing to undo.
    QVERIFY(changed.isEmpty());
    QVERIFY(!opened.window.isWindowModified());
    QVERIFY(!opened.window.form()->actionUndo->isEnabled());
}

void TestMonWindow::editLabelsCopiesBackAndGoesTo()
{
    MonWindowOpened opened;
    MonWindow &window = opened.window;
    window.resize(900, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Point 150 lies far enough to the right to be out of sight at the start, so that "Go to" has
    // to scroll.
    QVERIFY(opened.open(writeRecording(m_dir, "labels.vdf", 300, {{10, "a"}, {150, "b"}})));
    window.grab();
    QSignalSpy changed(&window, &ExpWindow::expDataChanged);
    QStringList listed;
    bool addLabelsShown = false;
    // The steps of a user in the dialog: list the labels, delete the first, then go to the one
    // that is left. References are fine, as this runs inside trigger() below.
    whenModalShown<LabelsDialog>([&](LabelsDialog *dialog) {
        Ui::LabelsDialog *ui = dialog->form();
        addLabelsShown = !ui->AddLabelsButton->isHidden();
        for (int row = 0; row < ui->LabelsTable->rowCount(); ++row)
            listed.append(ui->LabelsTable->item(row, 1)->text());
        ui->LabelsTable->selectRow(0);
        // The confirmation must be queued before Delete is clicked, because the click does not
        // return until the box is closed.
        monWindowAnswer(QMessageBox::Yes);
        ui->DeleteButton->click();
        // After the deletion "b" has moved up to row 0, so the same row now means the label at
        // point 150.
        ui->LabelsTable->selectRow(0);
        QTest::mousePress(ui->GotoButton, Qt::LeftButton);
    });
    window.form()->actionEdit_labels->trigger();
    QVERIFY(addLabelsShown);
    QCOMPARE(listed, QStringList({"a", "b"}));
    MultiPlotWidget *plots = window.plotWidget();
    for (int entry = 0; entry < plots->entries().size(); ++entry)
        QCOMPARE(monWindowLabels(plots, entry), QStringList{"150:b"});
    // One signal for the whole visit to the dialog, whose deletion and jump belong together.
    QCOMPARE(changed.size(), 1);
    QVERIFY(window.isWindowModified());
    // "Go to" puts the label's point at the left edge (as far as the end
    // allows).
    LinePlotWidget *plot = plots->entries().at(0)->plot;
    // With a step of 10, for instance, point 150 lies at 1500. Were the curves only 2000 wide with
    // 850 in sight, the view could go no further than 1150, and that would be the expected place.
    const int expected = qMin(150 * plot->pointStep(),
                              plot->contentRect().width() - plot->visibleRect().width());
    // An expected position of 0 would also be met by plots that had not moved at all.
    QVERIFY(expected > 0);
    QCOMPARE(plots->scrollPosition(), expected);
}

void TestMonWindow::labelsDialogClosedUnchanged()
{
    MonWindowOpened opened;
    QVERIFY(opened.open(writeRecording(m_dir, "labels2.vdf", 30, {{4, "a"}})));
    QSignalSpy changed(&opened.window, &ExpWindow::expDataChanged);
    whenModalShown<LabelsDialog>([](LabelsDialog *dialog) { dialog->reject(); });
    opened.window.form()->actionEdit_labels->trigger();
    // Opening and closing the dialog is not a change; a signal here would have the file saved for
    // nothing.
    QVERIFY(changed.isEmpty());
    QVERIFY(!opened.window.isWindowModified());
    QCOMPARE(opened.window.plotWidget()->scrollPosition(), 0);
}

void TestMonWindow::statisticsCopiesLabelsBack()
{
    MonWindowOpened opened;
    MonWindow &window = opened.window;
    QVERIFY(opened.open(writeRecording(m_dir, "stat.vdf", 40, {{3, "Start"}})));
    QSignalSpy changed(&window, &ExpWindow::expDataChanged);
    QString title;
    int points = -1;
    QStringList copied;
    // Runs while the statistics window is open. What it shows is copied out first, before a label
    // is added, so that points and copied describe what the monitoring window handed over.
    whenModalShown<MonStatwindow>([&](MonStatwindow *statistics) {
        title = statistics->windowTitle();
        points = monWindowPointCount(statistics->plot);
        copied = monWindowLabels(statistics->plot, 0);
        statistics->plot->addLabel(QStringLiteral("Stop"), 30);
        // The mark is set by hand, because addLabel goes straight to the plot and not through the
        // window's own handling of a right click.
        statistics->setWindowModified(true);
        statistics->accept();
    });
    window.form()->actionStatistics->trigger();
    // The scan as it reads, not as a file name; nothing after it but the
    // mark of a change.
    const DataFile *shown = window.dataFile();
    // Without a user name the title has nothing but the time to show, which is the case the
    // comparison below is written for.
    QVERIFY(shown->userName().isEmpty());
    QCOMPARE(title, QStringLiteral("Statistics - %1 [*]")
                            .arg(shown->created().toLocalTime().toString("yyyy-MM-dd hh:mm")));
    QCOMPARE(points, 40);
    QCOMPARE(copied, QStringList{"3:Start"});
    // The label added at 30 has to arrive here, beside the one at 3 that had been handed over.
    QCOMPARE(monWindowLabels(window.plotWidget(), 0), QStringList({"3:Start", "30:Stop"}));
    // The fifth plot is checked as well as the first, since labels belong to all plots.
    QCOMPARE(monWindowLabels(window.plotWidget(), 4), QStringList({"3:Start", "30:Stop"}));
    QCOMPARE(changed.size(), 1);
    QVERIFY(window.isWindowModified());

    // Closed without changes: nothing comes back.
    whenModalShown<MonStatwindow>([](MonStatwindow *statistics) { statistics->reject(); });
    window.form()->actionStatistics->trigger();
    // The count stays at the one change from before.
    QCOMPARE(changed.size(), 1);
}

void TestMonWindow::printsEveryStretch_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("severalPages");
    QTest::newRow("one page") << 30 << false;
    QTest::newRow("a long recording") << 1500 << true;
}

void TestMonWindow::printsEveryStretch()
{
    QFETCH(int, points);
    QFETCH(bool, severalPages);
    MonWindowOpened opened;
    QVERIFY(opened.open(writeRecording(m_dir, "print.vdf", points, {{5, "Start"}})));
    MultiPlotWidget *plots = opened.window.plotWidget();
    // A place other than 0, so that the check at the end can tell a restored position from a reset
    // one.
    plots->scrollTo(40, false);
    const QString pdf = m_dir.filePath(QStringLiteral("print.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    monWindowPdfPrinter(printer, pdf);
    // Paints straight to the PDF without a preview, by the same slot that a print preview calls
    // for its pages.
    opened.window.paintRequested(&printer);
    // Called after the painting, as it reads the widths that the printed layout left in the plots.
    const int expected = monWindowExpectedPages(plots);
    // Guards the table itself: should 1500 points ever fit on one page, the second row would no
    // longer test paging.
    QCOMPARE(expected > 1, severalPages);
    QCOMPARE(monWindowPdfPages(pdf), expected);
    // The plots are where they were.
    QCOMPARE(plots->entries().at(0)->plot->scrollPosition(), 40);
    // Painting must not leave the view blocked, or the plots on screen would no longer follow the
    // user.
    QVERIFY(!plots->blockView());
}

void TestMonWindow::printSelectedUsesACopy()
{
    MonWindowOpened opened;
    MonWindow &window = opened.window;
    QVERIFY(opened.open(writeRecording(m_dir, "printsel.vdf", 1500)));
    MultiPlotWidget *plots = window.plotWidget();
    // A hundred points out of 1500, few enough to need clearly fewer pages than the whole.
    monWindowSelect(plots, 100, 199);
    window.onPlotSelectionChanged();
    plots->scrollTo(60, false);
    const QString whole = m_dir.filePath(QStringLiteral("whole.pdf"));
    const QString part = m_dir.filePath(QStringLiteral("part.pdf"));
    bool flagWhilePrinting = false;
    whenModalShown<CustomPrintPreviewDialog>([&](CustomPrintPreviewDialog *preview) {
        // The flag holds only while the preview is open. It is read and the page painted in here,
        // because after trigger() the same slot prints the whole recording again.
        flagWhilePrinting = window.selectedOnly();
        QPrinter printer(QPrinter::ScreenResolution);
        monWindowPdfPrinter(printer, part);
        window.paintRequested(&printer);
        preview->reject();
    });
    window.form()->actionPrintSelected->trigger();
    QVERIFY(flagWhilePrinting);
    // The flag has to be down again before the second printout, which is meant to hold all points.
    QVERIFY(!window.selectedOnly());
    QPrinter printer(QPrinter::ScreenResolution);
    monWindowPdfPrinter(printer, whole);
    window.paintRequested(&printer);
    const int wholePages = monWindowPdfPages(whole);
    const int partPages = monWindowPdfPages(part);
    QVERIFY(partPages >= 1);
    // The comparison is between two real printouts, so it holds whatever the page size. A
    // selection that was ignored would give the same number twice.
    QVERIFY2(partPages < wholePages,
             qPrintable(QStringLiteral("%1 / %2").arg(partPages).arg(wholePages)));
    // The plots on screen keep their data, selection and place.
    QCOMPARE(monWindowPointCount(plots), 1500);
    // Printing a part works on a copy: the plots still have all points, the selection and the
    // position 60 set above.
    QVERIFY(plots->hasSelection());
    QCOMPARE(plots->entries().at(0)->plot->scrollPosition(), 60);
}

void TestMonWindow::saveSelectedWritesTheBlock()
{
    const QString path = writeRecording(m_dir, "whole.vdf", 100, {{12, "in"}, {50, "out"}});
    // This test opens the recording through the viewer and not in a bare window, because it is the
    // viewer that reports a failed save.
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(path, {}, -1, QString()));
    auto *window = qobject_cast<MonWindow *>(viewer.currentWindow());
    QVERIFY(window);
    // The selection holds the label at 12 and leaves out the one at 50.
    monWindowSelect(window->plotWidget(), 10, 19);
    window->onPlotSelectionChanged();
    QVERIFY(window->form()->actionSave_selected->isEnabled());
    const QString selected = m_dir.filePath(QStringLiteral("selected.vdf"));
    answerFileDialog(selected);
    // Set up just before the action, so that it counts only the changes of name made by saving the
    // selection.
    QSignalSpy renamed(viewer.dataFile(), &DataFile::fileNameChanged);
    window->form()->actionSave_selected->trigger();
    QVERIFY(!window->selectedOnly());
    QCOMPARE(viewer.dataFile()->fileName(), path);
    // Two changes of name: the document takes the chosen file for the writing and then goes back
    // to its own, as the comparison above confirms.
    QCOMPARE(renamed.size(), 2);

    // The document in memory still holds the whole recording.
    {
        LinePlotSeries stored;
        // Read from the document and not from the plots: the stored curve must not have been left
        // with the ten selected points.
        stored.loadBase64(viewer.dataFile()->getString("plotdata", "plots"));
        QCOMPARE(stored.count(), 100);
    }

    MonWindowOpened block;
    QVERIFY(block.open(selected));
    QCOMPARE(monWindowPointCount(block.window.plotWidget()), 10);
    // Positions count from the start of the block: point 12 of the recording is point 2 of a file
    // that begins at point 10.
    QCOMPARE(monWindowLabels(block.window.plotWidget(), 0), QStringList{"2:in"});

    // A file that cannot be written is reported by the viewer; the document
    // keeps its file.
    QString warning;
    // The folder does not exist, so the file cannot be created.
    answerFileDialog(m_dir.filePath(QStringLiteral("missing/selected.vdf")));
    monWindowAnswer(QMessageBox::Ok, &warning);
    window->form()->actionSave_selected->trigger();
    QVERIFY(warning.startsWith(QStringLiteral("Save As/The file ")));
    QCOMPARE(viewer.dataFile()->fileName(), path);
    // The flag must fall after a failure too; otherwise the normal save below would write just the
    // selection.
    QVERIFY(!window->selectedOnly());

    // A normal save writes the whole recording again, to its own file.
    QVERIFY(window->save());
    // Opened in a new window from disk, so the points and labels come from the file and not from
    // memory.
    MonWindowOpened again;
    QVERIFY(again.open(path));
    QCOMPARE(monWindowPointCount(again.window.plotWidget()), 100);
    QCOMPARE(monWindowLabels(again.window.plotWidget(), 1), QStringList({"12:in", "50:out"}));
}

void TestMonWindow::maybeSave_data()
{
    QTest::addColumn<bool>("modified");
    // The value 0 stands for no question at all; the other values are the button to press.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    QTest::newRow("unmodified") << false << 0 << true << false;
    QTest::newRow("save") << true << int(QMessageBox::Save) << true << true;
    QTest::newRow("discard") << true << int(QMessageBox::Discard) << true << false;
    // Cancel is the one answer that keeps the window open. Neither Discard nor Cancel may write to
    // the file.
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << false;
}

void TestMonWindow::maybeSave()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    const QString path = writeRecording(m_dir, "close.vdf", 20);
    MonWindowOpened opened;
    QVERIFY(opened.open(path));
    // The label is added in each row and the modified mark is set by hand, so it is the mark and
    // not the data that decides whether the question comes.
    opened.window.plotWidget()->addLabel(QStringLiteral("new"), 7);
    opened.window.setWindowModified(modified);
    QString question;
    // An answer is queued only where a question is expected, so that none is left waiting in the
    // unmodified row.
    if (answer)
        monWindowAnswer(QMessageBox::StandardButton(answer), &question);
    opened.window.show();
    // close() returns false when the window turns the close event down, as it must after Cancel.
    QCOMPARE(opened.window.close(), closes);
    if (answer)
        QCOMPARE(question, QStringLiteral("Question/The file has been modified.\nDo you want to "
                                          "save your changes?"));
    // The file is read again into a second window, which tells what was written and not what the
    // first window holds.
    MonWindowOpened reread;
    QVERIFY(reread.open(path));
    QCOMPARE(monWindowLabels(reread.window.plotWidget(), 0),
             written ? QStringList{"7:new"} : QStringList());
}

void TestMonWindow::failedSaveKeepsWindowOpen()
{
    MonWindowOpened opened;
    QVERIFY(opened.open(writeRecording(m_dir, "nowrite.vdf", 20)));
    // The folders on the way do not exist, so saving under this name must fail.
    opened.document.setFileName(m_dir.filePath(QStringLiteral("missing/folder/x.vdf")));
    opened.window.setWindowModified(true);
    QString warning;
    // Two boxes follow one another. Pressing Save in the first leads to the warning while click()
    // is still running, so the answer to the warning is queued before the press.
    whenModalShown<QMessageBox>([&warning](QMessageBox *box) {
        monWindowAnswer(QMessageBox::Ok, &warning);
        box->button(QMessageBox::Save)->click();
    });
    QVERIFY(!opened.window.maybeSave());
    QVERIFY(warning.startsWith(QStringLiteral("Question/The file ")));
    QVERIFY(warning.endsWith(QStringLiteral(" could not be written.")));
    // The mark has to survive the failure; without it the next attempt to close would ask nothing
    // and lose the changes.
    QVERIFY(opened.window.isWindowModified());
}

void TestMonWindow::videoButton()
{
    const QString path = writeRecording(m_dir, "video.vdf", 20);
    const QString folder = dataSubDirPath(QStringLiteral("video"));
    const QString stamp = QString::number(MonWindowFixture::createdSeconds());
    {
        MonWindowOpened opened;
        QVERIFY(opened.window.playVideoButton());
        // With the right to videos the button exists from the start but stays hidden until a
        // recording with a video is opened.
        QVERIFY(opened.window.playVideoButton()->isHidden());
        // Two files that must not match: the first has the right ending but another time, the
        // second the right time but another ending.
        TestSupport::writeFile(folder + "other_" + QString::number(12345) + ".wmv", "x");
        TestSupport::writeFile(folder + "x_" + stamp + ".avi", "x");
        QVERIFY(opened.open(path));
        QVERIFY(opened.window.playVideoButton()->isHidden());
    }
    // Two files match now, and the window has to settle for one of them.
    TestSupport::writeFile(folder + "2021-03-03-10-05_Dynamic_" + stamp + ".wmv", "x");
    TestSupport::writeFile(folder + "copy_" + stamp + ".wmv", "x");
    // Unsorted leaves the order to the file system, so the test asks the folder which match comes
    // first and does not assume a name.
    QDir dir(folder, QStringLiteral("*") + stamp + QStringLiteral(".wmv"), QDir::Unsorted,
             QDir::Files);
    const QString first = dir.entryInfoList().first().absoluteFilePath();
    MonWindowOpened opened;
    QVERIFY(opened.open(path));
    QToolButton *button = opened.window.playVideoButton();
    QVERIFY(!button->isHidden());
    QCOMPARE(button->text(), QStringLiteral("Play video"));
    QCOMPARE(button->pos(), QPoint(0, 0));
    QCOMPARE(button->parentWidget(), opened.window.plotWidget());
    QCOMPARE(button->property("videofile").toString(), first);
    MonWindowUrlCatcher catcher;
    // Takes over file URLs for the whole process, so that the click starts no player. The handler
    // is removed right after the click, while the catcher still exists.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    button->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(first)});

    // Without the right there is no button at all.
    grantRights(true, true, false);
    // A new window is needed, since the rights have changed after the first one was built. The
    // recording opens as usual even though a matching video lies in the folder.
    MonWindowOpened plain;
    QVERIFY(!plain.window.playVideoButton());
    QVERIFY(plain.open(path));
}

void TestMonWindow::exportAndPicture()
{
    MonWindowOpened opened;
    opened.window.resize(900, 500);
    QVERIFY(opened.open(writeRecording(m_dir, "export.vdf", 12, {{1, "Start"}})));
    Ui::MonWindow *ui = opened.window.form();

    const QString csv = m_dir.filePath(QStringLiteral("values.csv"));
    FileDialogSeen seen;
    // Queued before the action; seen receives the name that the dialog proposes.
    answerFileDialog(csv, &seen);
    ui->actionExport_to_CSV->trigger();
    QVERIFY(seen.selectedFiles.first().endsWith(opened.window.defaultFileName("csv")));
    const QJsonArray rows = TestSupport::readCsvRows(csv);
    // Twelve points and a row of headings.
    QCOMPARE(rows.size(), 13);
    QCOMPARE(rows.at(0).toArray().at(2).toString(), QStringLiteral("Area"));
    // Row 0 holds the headings, so row 2 is point 1, the one with the label.
    QCOMPARE(rows.at(2).toArray().at(1).toString(), QStringLiteral("Start"));

    // A file that cannot be written is reported.
    QString warning;
    // The folder is missing, so the table cannot be written and the warning has to come.
    answerFileDialog(m_dir.filePath(QStringLiteral("missing/values.csv")));
    monWindowAnswer(QMessageBox::Ok, &warning);
    ui->actionExport_to_CSV->trigger();
    QCOMPARE(warning, QStringLiteral("Export/The table could not be written to the chosen file."));

    // A cancelled choice says nothing.
    answerFileDialog(QString());
    QTimer *waiting = whenModalShown<QMessageBox>([](QMessageBox *box) { box->close(); });
    ui->actionExport_to_CSV->trigger();
    QCoreApplication::processEvents();
    // The timer would have stopped had a message box appeared. That it still waits shows that
    // cancelling is silent, and it is then deleted so that it does not answer a box opened further
    // down.
    QVERIFY(waiting->isActive());
    delete waiting;

    const QString png = m_dir.filePath(QStringLiteral("plots.png"));
    answerFileDialog(png);
    ui->actionSave_as_picture->trigger();
    const QImage picture(png);
    // QImage gives a null image for a file that is missing or cannot be read, so this checks the
    // writing as well as the format.
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.width(), opened.window.plotWidget()->entries().at(0)->plot->width());

    // Emptied so that the check below can be met only by the text of the new box.
    warning.clear();
    answerFileDialog(m_dir.filePath(QStringLiteral("missing/plots.png")));
    monWindowAnswer(QMessageBox::Ok, &warning);
    ui->actionSave_as_picture->trigger();
    QVERIFY(warning.startsWith(QStringLiteral("Save as picture/The file ")));
}

void TestMonWindow::cloudAndAnalysis()
{
    MonWindowOpened opened;
    QVERIFY(opened.open(writeRecording(m_dir, "cloud.vdf", 400)));
    Ui::MonWindow *ui = opened.window.form();
    ui->actionCloud->trigger();
    // A second trigger opens another window and does not reuse the first.
    ui->actionCloud->trigger();
    QList<EnvironmentCloudWidget *> clouds;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *cloud = qobject_cast<EnvironmentCloudWidget *>(widget))
            clouds.append(cloud);
    QCOMPARE(clouds.size(), 2);
    QVERIFY(clouds.first()->isVisible());
    // The window is not kept by its opener but has to free itself on closing.
    QVERIFY(clouds.first()->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!clouds.first()->parameters().isEmpty());
    QVERIFY(!clouds.first()->parameters().first().entries.isEmpty());

    // Analysis is a switch: the first trigger blocks the view of each plot, the second releases
    // it.
    ui->actionAnalysis->trigger();
    QVERIFY(ui->actionAnalysis->isChecked());
    for (const MultiPlotWidget::PlotEntry *entry : opened.window.plotWidget()->entries())
        QVERIFY(entry->plot->blockView());
    ui->actionAnalysis->trigger();
    QVERIFY(!opened.window.plotWidget()->blockView());
}

void TestMonWindow::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    const QString path = writeRecording(m_dir, "look.vdf", 900, {{0, "Start"}, {30, "Door"}});
    // The video has to be there before the recording is opened, because the play button is to be
    // part of the picture.
    TestSupport::writeFile(dataSubDirPath(QStringLiteral("video")) + "v_"
                                   + QString::number(MonWindowFixture::createdSeconds()) + ".wmv",
                           "x");
    for (const bool dark : {false, true}) {
        // Switched before the viewer is built, so that each round starts with new widgets under
        // its own theme.
        ThemeManager::instance()->setDark(dark);
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        ViewExpWidget viewer;
        // Wide enough for the whole tool bar beside the Full screen button;
        // narrower viewers move the last entries into the bar's overflow menu.
        viewer.resize(1440, 560);
        QVERIFY(viewer.openExperiment(path, {}, -1, QString()));
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto *window = qobject_cast<MonWindow *>(viewer.currentWindow());
        QVERIFY(window);
        // With a selection set, the actions that depend on it are enabled and the marked stretch
        // is drawn, so both take part in the check of contrast.
        monWindowSelect(window->plotWidget(), 40, 60);
        window->onPlotSelectionChanged();
        QCoreApplication::processEvents();
        // Every text of the window stands out from what it is drawn on.
        {
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&viewer);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        }
        monWindowSaveShot(&viewer, "monwindow_" + theme);
        QToolBar *bar = window->toolBar();
        // Every entry of the tool bar shows whole, none in the overflow.
        for (QAction *action : bar->actions()) {
            // Hidden actions and separators have no button that a user would look for.
            if (!action->isVisible() || action->isSeparator())
                continue;
            QWidget *button = bar->widgetForAction(action);
            QVERIFY2(button && button->isVisible(),
                     qPrintable(action->text() + " " + monWindowBarEntries(bar).join(',')));
            // A visible button may still stick out over the edge, so its whole rectangle is
            // compared with the viewer's.
            QVERIFY2(monWindowInside(&viewer, button), qPrintable(action->text()));
        }
        QVERIFY(window->playVideoButton()->isVisible());
        for (const MultiPlotWidget::PlotEntry *entry : window->plotWidget()->entries())
            if (!entry->plot->isHidden())
                QVERIFY(entry->plot->height() > 150);

        // The printout is written for the light theme only and just when a folder for pictures is
        // given.
        if (!dark && !qEnvironmentVariable("VELMORA_SHOT_DIR").isEmpty()) {
            QPrinter printer(QPrinter::ScreenResolution);
            monWindowPdfPrinter(printer, qEnvironmentVariable("VELMORA_SHOT_DIR")
                                                 + QStringLiteral("/monwindow.pdf"));
            window->paintRequested(&printer);
        }
    }
    // The theme belongs to the process, so the light one is put back at the end.
    ThemeManager::instance()->setDark(false);
}

// The moc output below serves both classes with Q_OBJECT in this source file, the URL catcher and
// the test itself.
VELMORA_TEST_MAIN(TestMonWindow)
#include "tst_monwindow.moc"
