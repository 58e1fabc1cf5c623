/*
 * Drives the meditation recording window through Qt Test: its toolbar, first view, data text,
 * cutting, labels, statistics, printing, saving, closing and looks. Most tests first have
 * medTestWrite build a recording file in one shared temporary folder, then open it through
 * MedTestOpened or inside a ViewExpWidget, and trigger the form's actions as a user would. Dialogs
 * block the code that opens them, so an answer is queued with whenModalShown, medTestAnswer or
 * answerFileDialog before the action is triggered. The point values are computed from the index,
 * so expected results can be worked out without reading the file back.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "app/thememanager.h"
#include "display/multiplotwidget.h"
#include "document/datafile.h"
#include "document/scanimageset.h"
#include "tests/app/modaldialog.h"
#include "tests/document/vdftestfiles.h"
#include "tests/support/failedwrite.h"
#include "tests/windows/monwindowfixture.h"
#include "ui_labelsdialog.h"
#include "ui_medwindow.h"
#include "windows/comparison/medwindow.h"
#include "windows/detail/monstatwindow.h"
#include "windows/viewer/labelsdialog.h"
#include "windows/viewer/viewexpwidget.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

using MedTestLabels = QMap<int, QString>;

// Gives point i a repeatable value between 40.25 and 69.25. Points 0, 1 and 2 get 40.25, 47.25 and
// 54.25; point 5 wraps around (35 % 30 = 5) to 45.25. As 7 and 30 share no factor, a value comes
// back only after 30 points, so neighbouring points cannot be mistaken for one another.
double medTestEntropy(int i)
{
    return 40.25 + (i * 7) % 30;
}

// A meditation recording as the plot widget stores one: fed point by point
// (area, intensity, time) with labels on its points, then its stored plots
// written into the document's section "meddata" (the stored entropy "plotm"
// among them).
QString medTestWrite(const QTemporaryDir &dir, const QString &name, int points,
                     const MedTestLabels &labels = {}, int intensityPoints = -1)
{
    // A file with an empty section has to exist first: it is loaded as the document, filled by the
    // export below and saved over itself. A failure at any step returns an empty path, which
    // MedTestOpened::open turns into false, so the caller's QVERIFY reports it.
    const QString path = VdfTestFiles::write(dir, name, VdfTestFiles::experiment("<meddata/>"));
    DataFile document;
    if (path.isEmpty() || !document.load(path))
        return QString();
    MultiPlotWidget plots;
    plots.addEntropyPlots();
    plots.addSeries(QStringLiteral("recording"));
    // The stored entropy beside the measured area and intensity.
    LinePlotWidget *entropy = plots.entries().at(5)->plot;
    for (int i = 0; i < points; ++i) {
        // Points lie one second apart, counted from the creation time of the fixture's experiment.
        // expData relies on this when it expects t0, t0 + 1 and t0 + 2.
        const int time = int(MonWindowFixture::createdSeconds() + i);
        plots.addEnvironmentValue(MonWindowFixture::area(i), MonWindowFixture::intensity(i), time,
                                  false);
        entropy->appendValue(medTestEntropy(i), time, false);
    }
    // The keys are point indexes, so labels can be attached only after the points have been added.
    for (auto label = labels.cbegin(); label != labels.cend(); ++label)
        plots.addLabel(label.value(), label.key());
    // Shortens the intensity alone, which leaves series of unequal length in the file. With 3
    // points and intensityPoints 2, intensity keeps indexes 0 and 1 while the others keep all
    // three. The default of -1, or a value not below the number of points, cuts nothing.
    if (intensityPoints >= 0 && intensityPoints < points)
        plots.findPlot(QStringLiteral("plote"))->plot->cutFrom(intensityPoints, false);
    if (!plots.exportValues(&document, QStringLiteral("meddata"), false) || !document.saveFile())
        return QString();
    return path;
}

// A document together with the window that shows it. The window is handed a pointer to the
// document, so the document is declared first: members are destroyed in reverse order, and the
// window is gone before the document it refers to.
struct MedTestOpened
{
    DataFile document;
    MedWindow window;

    // Stops at the first step that fails: an empty path from medTestWrite, a file that does not
    // load, or a recording that the window refuses.
    bool open(const QString &path)
    {
        return !path.isEmpty() && document.load(path) && window.setDataFile(&document);
    }
};

// Reads the bar as a user sees it, from left to right: hidden actions are left out and a separator
// becomes "|". An entry whose action has no text of its own is named by the tool button that
// stands for it.
QStringList medTestBar(QToolBar *bar)
{
    QStringList entries;
    for (QAction *action : bar->actions()) {
        if (!action->isVisible())
            continue;
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        entries.append(action->isSeparator()                ? QStringLiteral("|")
                       : action->text().isEmpty() && button ? button->text()
                                                            : action->text());
    }
    return entries;
}

// Lists the shown plots as name@index, so a result such as "plotm@4" tells which entry is meant
// and not just what it is called. It asks isHidden() and not isVisible(), because the children of
// a window that has not been shown are not visible even when nothing has hidden them.
QStringList medTestVisiblePlots(const MultiPlotWidget *plots)
{
    QStringList names;
    for (const MultiPlotWidget::PlotEntry *entry : plots->entries())
        if (!entry->plot->isHidden())
            names.append(entry->name + QLatin1Char('@')
                         + QString::number(plots->entries().indexOf(
                                 const_cast<MultiPlotWidget::PlotEntry *>(entry))));
    return names;
}

// Sets the same stretch on every entry, hidden plots included. Both ends belong to it: 10 to 19
// selects 10 points. The tests that need the window's actions to follow then call
// onPlotSelectionChanged() themselves.
void medTestSelect(MultiPlotWidget *plots, int from, int to)
{
    for (const MultiPlotWidget::PlotEntry *entry : plots->entries()) {
        entry->plot->setSelectionStart(from);
        entry->plot->setSelectionEnd(to);
    }
}

// Lists the labelled points of one plot as index:text, for example "3:Start", in the order of the
// points. A plot without current points gives an empty list.
QStringList medTestLabels(const MultiPlotWidget *plots, int entry)
{
    QStringList labels;
    if (const LinePlotPoints *points = plots->entries().at(entry)->plot->currentPoints())
        for (int i = 0; i < points->size(); ++i)
            if (!points->at(i).label.isEmpty())
                labels.append(QStringLiteral("%1:%2").arg(i).arg(points->at(i).label));
    return labels;
}

// Queues a click for the next message box and returns at once, so it must be called before
// whatever opens the box. The box has to offer the given button. When text is passed, it receives
// "title/text" before the click and must still exist when the box appears.
void medTestAnswer(QMessageBox::StandardButton button, QString *text = nullptr)
{
    whenModalShown<QMessageBox>([button, text](QMessageBox *box) {
        if (text)
            *text = box->windowTitle() + "/" + box->text();
        box->button(button)->click();
    });
}

} // namespace

// Qt Test runs the private slots in the order of their declaration: initTestCase once, init before
// every test and again before every data row. A slot whose name ends in _data supplies the rows
// for the test of the same name.
class TestMedWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void toolbar_data();
    void toolbar();
    void showsOnlyTheEntropyPlot();
    void refusesAnEmptyRecording();
    void expData_data();
    void expData();
    void cutAndUndo();
    void statisticsCopiesLabelsBack();
    void printsAPageWithoutWidth();
    void printSelectedKeepsThePlots();
    void saveSelectedWritesTheStretch();
    void editLabelsCopiesBack();
    void unwritableOutputsReported_data();
    void unwritableOutputsReported();
    void slotsInTheirOrder();
    void closing_data();
    void closing();
    void rendersInBothThemes();
    void viewMenuListsEachPlotOnce();
    void tickedPlotShowsTheViewedStretch();

private:
    // Shared by all tests and deleted with the object. Each test writes under a file name of its
    // own, so one test does not read what another left behind; the rows of a single test overwrite
    // the same recording.
    QTemporaryDir m_dir;
};

void TestMedWindow::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    QVERIFY(m_dir.isValid());
}

// Puts the rights back before every test and row, since toolbar changes them for the whole process
// and its second row takes edit and export away.
void TestMedWindow::init()
{
    MonWindowFixture::grantRights(true, true, false);
}

void TestMedWindow::toolbar_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("exportTable");
    QTest::addColumn<QStringList>("bar");
    QTest::addColumn<QStringList>("menu");
    // The part of the bar that does not depend on the rights. "Zoom in" and "Zoom out" stand there
    // twice because two pairs of actions carry the same texts.
    const QStringList tail{"Zoom in",  "Zoom out", "|",    "Zoom in", "Zoom out", "|",
                           "To begin", "Previous", "Next", "To end",  "|",        "View"};
    QTest::newRow("all rights") << true << true
                                << QStringList({"Save as picture", "|", "Save selected", "|",
                                                "Edit labels", "|", "Cut", "Undo", "|",
                                                "Statistics", "|", "Print", "|"})
                                           + tail
                                << QStringList({"Print all", "Print selected", "", "Export"});
    QTest::newRow("read-only, no export")
            << false << false
            << QStringList({"Save as picture", "Statistics", "|", "Print", "|"}) + tail
            << QStringList({"Print all", "Print selected"});
}

void TestMedWindow::toolbar()
{
    QFETCH(bool, edit);
    QFETCH(bool, exportTable);
    QFETCH(QStringList, bar);
    QFETCH(QStringList, menu);
    // The rights must be set before the window is built, as the bar and the print menu are read
    // straight after construction.
    MonWindowFixture::grantRights(edit, exportTable, false);
    MedWindow window;
    // Joined into one string, so a mismatch prints the whole bar and not just the first entry that
    // differs.
    QCOMPARE(medTestBar(window.toolBar()).join(','), bar.join(','));
    QStringList entries;
    for (QAction *action : window.printMenu()->actions())
        entries.append(action->text());
    QCOMPARE(entries, menu);
    // Nothing to act on before a document.
    Ui::MedWindow *ui = window.form();
    for (QAction *action : {ui->actionPrint, ui->actionStatistics, ui->actionCut,
                            ui->actionEdit_labels, ui->actionSave_as_picture})
        QVERIFY(!action->isEnabled());
}

void TestMedWindow::showsOnlyTheEntropyPlot()
{
    // Saved choices of the plots group do not change the first view.
    AppConfig *config = AppConfig::instance();
    // Asks for every plot to be shown, with keys such as "plote_visible". If the window followed
    // these settings, the list of visible plots below would hold more than its one entry.
    config->beginGroup(QStringLiteral("plots"));
    for (const char *name : {"plots", "plote", "ploten", "plotdev", "plotm", "plotmids"})
        config->setValue(QLatin1String(name) + QStringLiteral("_visible"), true);
    config->endGroup();
    MedTestOpened opened;
    QVERIFY(opened.open(medTestWrite(m_dir, "entropy.vdf", 300)));
    const MultiPlotWidget *plots = opened.window.plotWidget();
    QCOMPARE(plots->entries().size(), 7);
    QCOMPARE(medTestVisiblePlots(plots), QStringList{"plotm@4"});
    QCOMPARE(opened.window.section(), QStringLiteral("meddata"));
    Ui::MedWindow *ui = opened.window.form();
    for (QAction *action : {ui->actionPrint, ui->actionStatistics, ui->actionEdit_labels,
                            ui->actionSave_as_picture, ui->actionExport_to_CSV})
        QVERIFY(action->isEnabled());
    // Nothing has been selected or cut yet, so these two stay disabled although the recording is
    // open.
    QVERIFY(!ui->actionCut->isEnabled());
    QVERIFY(!ui->actionUndo->isEnabled());
}

void TestMedWindow::refusesAnEmptyRecording()
{
    // The section exists but holds no points. The window has to refuse it, and its actions stay
    // disabled as they were before a document.
    MedTestOpened opened;
    QVERIFY(!opened.open(
            VdfTestFiles::write(m_dir, "empty.vdf", VdfTestFiles::experiment("<meddata/>"))));
    QVERIFY(!opened.window.form()->actionPrint->isEnabled());
}

void TestMedWindow::expData_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("intensityPoints");
    QTest::addColumn<int>("items");
    // The label takes an item of its own: three points and one label make 4. In the second row the
    // intensity has one point fewer than the rest, and 0 stands for no text at all.
    QTest::newRow("three points, label on the second") << 3 << -1 << 4;
    QTest::newRow("intensity shorter") << 3 << 2 << 0;
}

void TestMedWindow::expData()
{
    QFETCH(int, points);
    QFETCH(int, intensityPoints);
    QFETCH(int, items);
    MedTestOpened opened;
    QVERIFY(opened.open(medTestWrite(m_dir, "expdata.vdf", points, {{1, "Bell; rings\nnow"}},
                                     intensityPoints)));
    const QString data = opened.window.expData();
    if (items == 0) {
        QVERIFY(data.isEmpty());
        return;
    }
    QVERIFY(data.startsWith(ScanImageSet::EntryMarker));
    // The marker comes before an item, not between items, so splitting leaves an empty part in
    // front of the first one; skipping empty parts drops it.
    const QStringList parts = data.split(ScanImageSet::EntryMarker, Qt::SkipEmptyParts);
    QCOMPARE(parts.size(), items);
    const qint64 t0 = MonWindowFixture::createdSeconds();
    // A point reads time;area;intensity;entropy with up to six significant digits, so the
    // entropies here are 40.25, 47.25 and 54.25. The label follows the point it belongs to, with
    // that point's index. As ";" separates fields, the one in "Bell; rings\nnow" becomes a comma,
    // and the line break becomes a space.
    const QStringList expected{QStringLiteral("%1;%2;%3;%4")
                                       .arg(t0)
                                       .arg(QString::number(MonWindowFixture::area(0), 'g', 6),
                                            QString::number(MonWindowFixture::intensity(0), 'g', 6),
                                            QString::number(medTestEntropy(0), 'g', 6)),
                               QStringLiteral("%1;%2;%3;%4")
                                       .arg(t0 + 1)
                                       .arg(QString::number(MonWindowFixture::area(1), 'g', 6),
                                            QString::number(MonWindowFixture::intensity(1), 'g', 6),
                                            QString::number(medTestEntropy(1), 'g', 6)),
                               QStringLiteral("lbl;1;Bell, rings now"),
                               QStringLiteral("%1;%2;%3;%4")
                                       .arg(t0 + 2)
                                       .arg(QString::number(MonWindowFixture::area(2), 'g', 6),
                                            QString::number(MonWindowFixture::intensity(2), 'g', 6),
                                            QString::number(medTestEntropy(2), 'g', 6))};
    QCOMPARE(parts, expected);
}

void TestMedWindow::cutAndUndo()
{
    MedTestOpened opened;
    MedWindow &window = opened.window;
    QVERIFY(opened.open(medTestWrite(m_dir, "cut.vdf", 60)));
    QSignalSpy changed(&window, &ExpWindow::expDataChanged);
    medTestSelect(window.plotWidget(), 10, 19);
    window.onPlotSelectionChanged();
    QVERIFY(window.form()->actionCut->isEnabled());

    // Declining comes first, while the recording is untouched, to show that neither the change
    // signal nor the modified mark comes before the user has agreed.
    medTestAnswer(QMessageBox::No);
    window.form()->actionCut->trigger();
    QCOMPARE(changed.size(), 0);
    QVERIFY(!window.isWindowModified());

    medTestAnswer(QMessageBox::Yes);
    window.form()->actionCut->trigger();
    // The stretch from 10 to 19 holds 10 of the 60 points, which leaves 50.
    QCOMPARE(window.plotWidget()->pointCount(), 50);
    QCOMPARE(changed.size(), 1);
    QVERIFY(window.isWindowModified());
    QVERIFY(window.form()->actionUndo->isEnabled());

    // No answer is queued, because undoing is expected to ask nothing. It counts as a second
    // change: the points return to 60, yet the window stays modified.
    window.form()->actionUndo->trigger();
    QCOMPARE(window.plotWidget()->pointCount(), 60);
    QCOMPARE(changed.size(), 2);
    QVERIFY(window.isWindowModified());
    QVERIFY(!window.form()->actionUndo->isEnabled());
}

void TestMedWindow::statisticsCopiesLabelsBack()
{
    MedTestOpened opened;
    MedWindow &window = opened.window;
    QVERIFY(opened.open(medTestWrite(m_dir, "stat.vdf", 40, {{3, "Start"}})));
    QSignalSpy changed(&window, &ExpWindow::expDataChanged);
    QString title;
    // A value that no list can have as its size, so the comparison with 7 fails if the statistics
    // window does not appear.
    int plots = -1;
    QStringList copied;
    // Runs inside trigger() below, while the statistics window is open, so the captured locals are
    // still alive. It reads what was copied in, adds a label to that window's own plot, marks it
    // modified and accepts it. The new label can then reach the recording window only by being
    // copied back.
    whenModalShown<MonStatwindow>([&](MonStatwindow *statistics) {
        title = statistics->windowTitle();
        plots = statistics->plot->entries().size();
        copied = medTestLabels(statistics->plot, 0);
        statistics->plot->addLabel(QStringLiteral("Stop"), 30);
        statistics->setWindowModified(true);
        statistics->accept();
    });
    window.form()->actionStatistics->trigger();
    // The scan as it reads, not as a file name; nothing after it but the
    // mark of a change.
    const DataFile *shown = window.dataFile();
    QVERIFY(shown->userName().isEmpty());
    // windowTitle() returns the text as it was set, so the "[*]" placeholder is still part of it.
    QCOMPARE(title, QStringLiteral("Statistics - %1 [*]")
                            .arg(shown->created().toLocalTime().toString("yyyy-MM-dd hh:mm")));
    QCOMPARE(plots, 7);
    QCOMPARE(copied, QStringList{"3:Start"});
    QCOMPARE(medTestLabels(window.plotWidget(), 0), QStringList({"3:Start", "30:Stop"}));
    QCOMPARE(changed.size(), 1);
    QVERIFY(window.isWindowModified());
}

void TestMedWindow::printsAPageWithoutWidth()
{
    MedTestOpened opened;
    QVERIFY(opened.open(medTestWrite(m_dir, "narrow.vdf", 400)));
    MultiPlotWidget *plots = opened.window.plotWidget();
    opened.window.resize(800, 400);
    opened.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opened.window));
    // Plots too narrow to show any of the recording.
    for (const MultiPlotWidget::PlotEntry *entry : plots->entries())
        if (!entry->plot->isHidden()) {
            entry->plot->setFixedWidth(2);
            entry->plot->grab();
        }
    // These two checks make sure the odd case is really reached: there is something to print, but
    // a page covers none of it. Code that divides by the page width, or moves on by it, would fail
    // or not end here.
    QVERIFY(plots->totalWidth() > 0);
    QVERIFY(plots->pageWidth() <= 0);
    const QString pdf = m_dir.filePath(QStringLiteral("narrow.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    opened.window.paintRequested(&printer);
    QVERIFY(QFileInfo(pdf).size() > 0);
}

void TestMedWindow::printSelectedKeepsThePlots()
{
    MedTestOpened opened;
    MedWindow &window = opened.window;
    QVERIFY(opened.open(medTestWrite(m_dir, "printsel.vdf", 600)));
    window.resize(1000, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MultiPlotWidget *plots = window.plotWidget();
    window.grab();
    medTestSelect(plots, 100, 199);
    window.onPlotSelectionChanged();
    // Scrolls away from the start, so that the check at the end can tell a kept position from one
    // that was reset to 0.
    plots->scrollTo(60, false);
    const QString part = m_dir.filePath(QStringLiteral("part.pdf"));
    bool flagWhilePrinting = false;
    // Stands in for the print preview: it notes the flag while the dialog is open, prints into a
    // file and then rejects the dialog. The flag has to be true here and false once trigger() has
    // returned.
    whenModalShown<QDialog>([&](QDialog *preview) {
        flagWhilePrinting = window.selectedOnly();
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(part);
        window.paintRequested(&printer);
        preview->reject();
    });
    window.form()->actionPrintSelected->trigger();
    QVERIFY(flagWhilePrinting);
    QVERIFY(!window.selectedOnly());
    QVERIFY(QFileInfo(part).size() > 0);
    // Printing 100 of the 600 points must leave the recording whole, with its selection and scroll
    // position as they were.
    QCOMPARE(plots->pointCount(), 600);
    QVERIFY(plots->hasSelection());
    QCOMPARE(plots->firstVisiblePlot()->plot->scrollPosition(), 60);
}

void TestMedWindow::saveSelectedWritesTheStretch()
{
    const QString path = medTestWrite(m_dir, "whole.vdf", 100, {{12, "in"}, {50, "out"}});
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(path, {}, -1, QString()));
    // The viewer chooses the window for the file. The cast gives null for any other kind of
    // window, which the next check catches.
    auto *window = qobject_cast<MedWindow *>(viewer.currentWindow());
    QVERIFY(window);
    medTestSelect(window->plotWidget(), 10, 19);
    window->onPlotSelectionChanged();
    QVERIFY(window->form()->actionSave_selected->isEnabled());
    const QString selected = m_dir.filePath(QStringLiteral("selected.vdf"));
    answerFileDialog(selected);
    window->form()->actionSave_selected->trigger();
    QVERIFY(!window->selectedOnly());
    // Saving the stretch writes a second file and must not make the viewer's document point to it.
    QCOMPARE(viewer.dataFile()->fileName(), path);

    MedTestOpened block;
    QVERIFY(block.open(selected));
    QCOMPARE(block.window.plotWidget()->pointCount(), 10);
    // Indexes count from the start of the stretch: the label at 12 moves to 12 - 10 = 2, and the
    // one at 50 lies outside and is dropped.
    QCOMPARE(medTestLabels(block.window.plotWidget(), 0), QStringList{"2:in"});
    // The stored entropy went with the stretch.
    QCOMPARE(block.window.plotWidget()->entries().at(5)->plot->currentPoints()->size(), 10);
}

void TestMedWindow::editLabelsCopiesBack()
{
    MedTestOpened opened;
    MedWindow &window = opened.window;
    QVERIFY(opened.open(medTestWrite(m_dir, "labels.vdf", 30, {{4, "a"}, {20, "b"}})));
    QSignalSpy changed(&window, &ExpWindow::expDataChanged);
    QStringList listed;
    // Two dialogs are nested here. Deleting asks for confirmation, so that answer is queued inside
    // the callback, just before the click that opens the question. The texts are listed before the
    // deletion, which is why both labels are expected in the list.
    whenModalShown<LabelsDialog>([&](LabelsDialog *dialog) {
        Ui::LabelsDialog *ui = dialog->form();
        for (int row = 0; row < ui->LabelsTable->rowCount(); ++row)
            listed.append(ui->LabelsTable->item(row, 1)->text());
        ui->LabelsTable->selectRow(0);
        medTestAnswer(QMessageBox::Yes);
        ui->DeleteButton->click();
        dialog->accept();
    });
    window.form()->actionEdit_labels->trigger();
    QCOMPARE(listed, QStringList({"a", "b"}));
    // Every plot, the hidden ones too.
    for (int entry = 0; entry < window.plotWidget()->entries().size(); ++entry)
        QCOMPARE(medTestLabels(window.plotWidget(), entry), QStringList{"20:b"});
    QCOMPARE(changed.size(), 1);
    QVERIFY(window.isWindowModified());
}

void TestMedWindow::unwritableOutputsReported_data()
{
    QTest::addColumn<int>("failedWrite");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The expected messages are beginnings in the "title/text" form. The picture's message goes on
    // after "The file ", so only the part up to there is compared.
    const QString table
            = QStringLiteral("Export/The table could not be written to the chosen file.");
    const QString picture = QStringLiteral("Save as picture/The file ");
    QTest::newRow("picture, read-only folder")
            << int(FailedWrite::ReadOnlyFolder) << "plots.png" << picture;
    QTest::newRow("picture, full device") << int(FailedWrite::FullDevice) << "plots.png" << picture;
    QTest::newRow("table, read-only folder")
            << int(FailedWrite::ReadOnlyFolder) << "plots.csv" << table;
    QTest::newRow("workbook, full device") << int(FailedWrite::FullDevice) << "plots.xlsx" << table;
}

void TestMedWindow::unwritableOutputsReported()
{
    // The picture and the table used to be lost without a word when the
    // file could not be written.
    QFETCH(int, failedWrite);
    QFETCH(QString, name);
    QFETCH(QString, message);
    MedTestOpened opened;
    QVERIFY(opened.open(medTestWrite(m_dir, "unwritable.vdf", 30)));
    Ui::MedWindow *ui = opened.window.form();
    QAction *action = name.endsWith(QLatin1String(".png")) ? ui->actionSave_as_picture
                                                           : ui->actionExport_to_CSV;
    // The leading :: is needed because the fetched variable failedWrite hides the function of the
    // same name. The folder is named after the data row, so the rows do not share one. The
    // callback gets the path to try, queues it for the file dialog and only then triggers the
    // action.
    const FailedWriteOutcome outcome
            = ::failedWrite(FailedWrite(failedWrite),
                            m_dir.filePath(QStringLiteral("out_") + QTest::currentDataTag()), name,
                            [action](const QString &path) {
                                answerFileDialog(path);
                                action->trigger();
                            });
    QVERIFY(outcome.refused);
    QVERIFY2(outcome.message.startsWith(message), qPrintable(outcome.message));
    QVERIFY(outcome.leftAlone);
}

// Pins the signatures and the order of the methods in the class's meta-object. methodOffset()
// skips the inherited ones, so adding, removing, renaming or moving a slot of MedWindow makes this
// list fail and it has to be changed along with the class.
void TestMedWindow::slotsInTheirOrder()
{
    const QMetaObject *meta = &MedWindow::staticMetaObject;
    QStringList methods;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        methods.append(QString::fromLatin1(meta->method(i).methodSignature()));
    QCOMPARE(methods, QStringList({"on_actionUndo_triggered()",
                                   "on_actionSave_selected_triggered()",
                                   "on_actionExport_to_CSV_triggered()",
                                   "on_actionNext_triggered()",
                                   "on_actionPrevious_triggered()",
                                   "on_actionTo_end_triggered()",
                                   "on_actionTo_begin_triggered()",
                                   "on_actionZoomOut_triggered()",
                                   "on_actionZoomIn_triggered()",
                                   "on_actionPrint_triggered()",
                                   "on_actionCut_triggered()",
                                   "on_actionEdit_labels_triggered()",
                                   "on_actionSave_as_picture_triggered()",
                                   "on_SB_valueChanged(int)",
                                   "onPlotSelectionChanged()",
                                   "paintRequested(QPrinter*)",
                                   "updateScrollBar(int,int,int,int)",
                                   "on_actionZoomInVertical_triggered()",
                                   "on_actionZoomOutVertical_triggered()",
                                   "on_actionPrintSelected_triggered()",
                                   "on_actionStatistics_triggered()"}));
}

void TestMedWindow::closing_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("warned");
    // NoButton means that no question may appear at all. Only the row where saving fails expects a
    // warning, and there the window has to stay open.
    QTest::newRow("unmodified") << false << true << int(QMessageBox::NoButton) << true << false;
    QTest::newRow("cancel") << true << true << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("discard") << true << true << int(QMessageBox::Discard) << true << false;
    QTest::newRow("saved") << true << true << int(QMessageBox::Save) << true << false;
    QTest::newRow("save fails") << true << false << int(QMessageBox::Save) << false << true;
}

void TestMedWindow::closing()
{
    QFETCH(bool, modified);
    QFETCH(bool, writable);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, warned);
    MedTestOpened opened;
    QVERIFY(opened.open(medTestWrite(m_dir, "close.vdf", 20)));
    // Points the document into a folder that does not exist, so that saving it fails.
    if (!writable)
        opened.document.setFileName(m_dir.filePath(QStringLiteral("missing/folder/x.vdf")));
    opened.window.setWindowModified(modified);
    QString warning;
    QTimer *guard = nullptr;
    if (answer != int(QMessageBox::NoButton))
        whenModalShown<QMessageBox>([&warning, answer](QMessageBox *box) {
            // The warning about a failed save opens while the click below is still being handled,
            // so its answer has to be queued before that click.
            medTestAnswer(QMessageBox::Ok, &warning);
            box->button(QMessageBox::StandardButton(answer))->click();
        });
    else
        guard = whenModalShown<QMessageBox>([](QMessageBox *box) { box->reject(); });
    QCloseEvent event;
    // Sends the event directly, so that its accepted flag can be read afterwards. A close event
    // starts out accepted, and the window keeps itself open by ignoring it.
    QApplication::sendEvent(&opened.window, &event);
    QCOMPARE(event.isAccepted(), closes);
    QCOMPARE(!warning.isEmpty(), warned);
    if (warned)
        QVERIFY(warning.endsWith(QStringLiteral(" could not be written.")));
    if (guard) {
        QVERIFY(guard->isActive());
        delete guard;
    }
    // A pending answer for a second box that never came.
    for (QObject *timer : qApp->children())
        if (qobject_cast<QTimer *>(timer) && timer != guard)
            delete timer;
}

void TestMedWindow::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    const QString path = medTestWrite(m_dir, "look.vdf", 700, {{200, "Start"}, {400, "Bell"}});
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        ViewExpWidget viewer;
        viewer.resize(1280, 560);
        QVERIFY(viewer.openExperiment(path, {}, -1, QString()));
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto *window = qobject_cast<MedWindow *>(viewer.currentWindow());
        QVERIFY(window);
        // Shows the area beside the entropy, so that the texts and the height are checked with
        // more than one plot sharing the window.
        window->plotWidget()->setPlotVisible(0, true, true);
        medTestSelect(window->plotWidget(), 250, 300);
        window->onPlotSelectionChanged();
        QCoreApplication::processEvents();
        // With this variable set, a picture is saved for each theme, such as medwindow_light.png.
        // Without it nothing is written and the checks run all the same.
        const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
        // Every text of the window stands out from what it is drawn on.
        {
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&viewer);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        }
        if (!dir.isEmpty())
            viewer.grab().save(QStringLiteral("%1/medwindow_%2.png").arg(dir, theme));
        QToolBar *bar = window->toolBar();
        // A bar that is too narrow moves its last buttons into an overflow menu and hides them.
        // Every action shown must still have a visible button at a width of 1280.
        for (QAction *action : bar->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            QWidget *button = bar->widgetForAction(action);
            QVERIFY2(button && button->isVisible(), qPrintable(action->text()));
        }
        for (const MultiPlotWidget::PlotEntry *entry : window->plotWidget()->entries())
            if (!entry->plot->isHidden())
                QVERIFY(entry->plot->height() > 150);
    }
    // The theme manager is shared by the whole process, so the tests that follow get the light
    // theme back.
    ThemeManager::instance()->setDark(false);
}

// The stored entropy that the window adds beside the measured one is not a
// second "Entropy" in the View menu: chosen, it showed an empty plot or the
// same curve again.
void TestMedWindow::viewMenuListsEachPlotOnce()
{
    MedTestOpened opened;
    QVERIFY(opened.open(medTestWrite(m_dir, "menu.vdf", 300)));
    // Only visible actions count, since the menu may hold hidden ones: the recording has 7
    // entries, but five are to be offered.
    QStringList listed;
    for (const QAction *action : opened.window.plotWidget()->viewMenu()->actions())
        if (action->isVisible())
            listed.append(action->text());
    QCOMPARE(listed, QStringList({"Area", "Intensity", "Energy", "Area deviation", "Entropy"}));
}

// A plot ticked in the View menu after the view was scrolled shows the
// stretch that the others show, at once.
void TestMedWindow::tickedPlotShowsTheViewedStretch()
{
    const QString path = medTestWrite(m_dir, "ticked.vdf", 700);
    ViewExpWidget viewer;
    viewer.resize(1280, 560);
    QVERIFY(viewer.openExperiment(path, {}, -1, QString()));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    auto *window = qobject_cast<MedWindow *>(viewer.currentWindow());
    QVERIFY(window);
    window->form()->actionTo_end->trigger();
    QCoreApplication::processEvents();
    MultiPlotWidget *plots = window->plotWidget();
    const int shownAt = plots->entries().at(4)->plot->scrollPosition();
    // The test proves something only if the view has moved, since a plot that has just been shown
    // could stand at 0 by itself.
    QVERIFY(shownAt > 0);
    QAction *area = plots->entries().at(0)->action;
    QVERIFY(!area->isChecked());
    area->trigger();
    QVERIFY(area->isChecked());
    QCoreApplication::processEvents();
    LinePlotWidget *ticked = plots->entries().at(0)->plot;
    QVERIFY(!ticked->isHidden());
    QCOMPARE(ticked->scrollPosition(), plots->entries().at(4)->plot->scrollPosition());
    // An equal scroll position does not prove that the right stretch was drawn. The picture is
    // therefore taken first, then all plots are scrolled to the position they already have; if
    // that changes the picture, the first one was out of date.
    const QImage first = ticked->grab().toImage();
    plots->scrollTo(plots->entries().at(4)->plot->scrollPosition(), true);
    QCoreApplication::processEvents();
    QCOMPARE(ticked->grab().toImage(), first);
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code is included
// below it, where the full class is known.
VELMORA_TEST_MAIN(TestMedWindow)
#include "tst_medwindow.moc"
