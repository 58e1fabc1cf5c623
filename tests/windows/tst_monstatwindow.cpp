/*
 * Drives the statistics window through its form, actions and signals, and compares its plots,
 * actions and result table with what a prepared recording must give. From calculateNeedsTwoLabels
 * on, each test builds a MonStatWindowOpened, which fills a source plot and hands it to the
 * window; the test then triggers actions and reads the window's own plot. The dialogs are modal,
 * so an answer is queued with whenModalShown or answerFileDialog before the call that opens the
 * dialog, and that call returns once the dialog has closed. Tests that read the scroll bar paint
 * the window first, because the page width comes from painted plots.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appenginewidgets.h"
#include "app/thememanager.h"
#include "display/multiplotwidget.h"
#include "plot/lineplotseries.h"
#include "plot/lineplotwidget_p.h"
#include "tests/app/modaldialog.h"
#include "tests/support/failedwrite.h"
#include "tests/windows/monstatfixture.h"
#include "tests/windows/monwindowfixture.h"
#include "ui_labelsdialog.h"
#include "ui_monstatwindow.h"
#include "widgets/customprintpreviewdialog.h"
#include "windows/detail/monstatwindow.h"
#include "windows/viewer/labelsdialog.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// The statistics window as its openers and the user meet it: the form, the
// source plot taken over, labels by right click and by the labels dialog,
// scrolling and zoom, Calculate with its preview and the table export.
class TestMonStatWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of their declaration, with initTestCase ahead of
    // the rest. It pairs a test with its _data slot by name alone, so a renamed test must take its
    // table with it.
    void initTestCase();
    void form();
    void slotsInOrder();
    void takesOverSource();
    void sourceOfOtherPlots();
    void calculateNeedsTwoLabels_data();
    void calculateNeedsTwoLabels();
    void rightClickLabels();
    void rightClickCancelled();
    void clearLabelsKeepsCalculate();
    void labelsDialogEditsApplyOnClose();
    void labelsDialogGoesTo();
    void navigation();
    void contentInOnePage();
    void zoomLimits();
    void calculateShowsPreview_data();
    void calculateShowsPreview();
    void exportCancelled();
    void exportNotWritten_data();
    void exportNotWritten();
    void rendersInBothThemes();

private:
    // The directory lasts as long as the test object, so files written by one test are still there
    // for the next. Tests that write here need names of their own.
    QTemporaryDir m_dir;
};

namespace {

using MonStatWindowLabels = QMap<int, QString>;

// A recording copied into a fresh statistics window, the way the monitoring
// window opens it.
struct MonStatWindowOpened
{
    // Declared ahead of the window and so destroyed after it: the window is handed a pointer to
    // this plot and must not outlive it.
    MultiPlotWidget source;
    MonStatwindow window;

    // The labels map a point's index to its text, and each name in curves gives one curve. By
    // default there are no labels and a single curve.
    explicit MonStatWindowOpened(int points, const MonStatWindowLabels &labels = {},
                                 const QStringList &curves = {"recording"})
    {
        // The source has to be complete before setSourcePlot, since the window then works on
        // curves of its own. takesOverSource shows this: the window's curve grows to 40 points
        // while the source's stays at 25.
        MonStatFixture::fill(source, points, labels, curves);
        // As a single scan's statistics are titled: its time and subject.
        window.setSubject(QStringLiteral("2021-03-03 09:05 - Room"));
        window.setSourcePlot(&source);
    }

    Ui::MonStatwindow *ui() const { return window.ui; }

    // Shown and painted, so that the plots report their visible area.
    bool show()
    {
        // The fixed size decides how much of a recording fits on a page: with it, 1500 points need
        // scrolling and 10 points do not.
        window.resize(1000, 600);
        window.show();
        // The wait gives up after a time and returns false, so callers check show() with QVERIFY
        // before they rely on a page width.
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        repaint();
        return true;
    }

    // grab() renders the window and its children at once and the picture is thrown away. A repaint
    // asked for with update() would wait for the event loop, and the scroll bar and navigation
    // actions would be read too early.
    void repaint() { window.grab(); }
};

QStringList monStatWindowBar(QToolBar *bar)
{
    // Hidden actions are listed too, so the result shows how the form is built and not what a
    // user's rights leave of it.
    QStringList entries;
    for (QAction *action : bar->actions()) {
        // A separator's widget is not a tool button, so the cast gives null for it; the null is
        // tested before the button's text is read.
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        entries.append(action->isSeparator()                ? QStringLiteral("|")
                       : action->text().isEmpty() && button ? button->text()
                                                            : action->text());
    }
    return entries;
}

// Every curve of every plot carries these labels.
void monStatWindowLabelsEverywhere(const MultiPlotWidget *plots, const QStringList &labels)
{
    // The expected entries read "index:text" in the order of the points. QCOMPARE returns from
    // this helper only: a mismatch marks the test as failed, but the calling test carries on with
    // its next line.
    for (int entry = 0; entry < plots->entries().size(); ++entry) {
        const LinePlotWidget *plot = plots->entries().at(entry)->plot;
        for (int curve = 0; curve < plot->seriesCount(); ++curve)
            QCOMPARE(MonStatFixture::labelsOf(plots, entry, curve), labels);
    }
}

// Queues an answer for the next input dialog and returns at once, so it is called before the code
// that opens the dialog. The strings behind initial and asked are filled while the dialog is up
// and must live until then.
void monStatWindowAnswerLabel(const QString &text, bool accept, QString *initial = nullptr,
                              QString *asked = nullptr)
{
    // Captured by value, because this function has returned by the time the dialog appears and
    // references to its parameters would dangle. The copied pointers still lead to the caller's
    // strings.
    whenModalShown<QInputDialog>([=](QInputDialog *dialog) {
        // Read before setTextValue below, which would replace the text the window offered.
        if (initial)
            *initial = dialog->textValue();
        if (asked)
            *asked = dialog->windowTitle() + "/" + dialog->labelText();
        // The text argument plays no part in a refusal: the dialog is left as it came up.
        if (!accept) {
            dialog->reject();
            return;
        }
        dialog->setTextValue(text);
        dialog->accept();
    });
}

QAction *monStatWindowExportAction(CustomPrintPreviewDialog *preview)
{
    // The search covers all descendants of the preview and goes by the visible text. The result is
    // null when there is no such action, so callers test it before asking whether it is visible.
    for (QAction *action : preview->findChildren<QAction *>())
        if (action->text() == QLatin1String("Export"))
            return action;
    return nullptr;
}

QString monStatWindowCell(const QVariant &cell)
{
    // Numbers with a fraction are written to the file with two decimals: 3.14159 is expected as
    // "3.14" and 2.0 as "2.00". A cell of another type, such as a label or a whole number, keeps
    // its own text.
    if (cell.type() == QVariant::Double)
        return QString::number(cell.toDouble(), 'f', 2);
    return cell.toString();
}

} // namespace

void TestMonStatWindow::initTestCase()
{
    // QTemporaryDir tells of a failed creation through isValid() alone. A failure in initTestCase
    // keeps Qt Test from running the tests that would write there.
    QVERIFY(m_dir.isValid());
}

void TestMonStatWindow::form()
{
    // No source plot is set here, so what follows is the state the constructor leaves: no scroll
    // range, and navigation and Calculate switched off.
    MonStatwindow window;
    Ui::MonStatwindow *ui = window.ui;
    QCOMPARE(window.objectName(), QStringLiteral("MonStatwindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Statistics"));
    QCOMPARE(window.size(), QSize(1150, 471));
    QVERIFY(window.windowFlags() & Qt::Window);
    // A QDialog gets the context help button by default in Qt 5, so this holds because the window
    // takes the flag away.
    QVERIFY(!(window.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!window.isWindowModified());

    // The whole bar is compared in order, separators included. A new or moved action has to be
    // entered here at its place.
    QCOMPARE(monStatWindowBar(ui->mainToolBar),
             QStringList({"Calculate", "|", "Edit labels", "|", "Zoom in", "Zoom out", "Zoom in",
                          "Zoom out", "|", "To begin", "Previous", "Next", "To end", "|", "View"}));
    // The pairs of zoom actions differ in tool tip and shortcut only.
    QCOMPARE(ui->actionZoomIn->toolTip(), QStringLiteral("Increase X scale"));
    QCOMPARE(ui->actionZoomInVertical->toolTip(), QStringLiteral("Increase Y scale"));
    QCOMPARE(ui->actionZoomOut->toolTip(), QStringLiteral("Decrease X scale"));
    QCOMPARE(ui->actionZoomOutVertical->toolTip(), QStringLiteral("Decrease Y scale"));
    QCOMPARE(ui->actionZoomIn->shortcut(), QKeySequence(QStringLiteral("Ctrl++")));
    QCOMPARE(ui->actionZoomOut->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
    QCOMPARE(ui->actionTo_begin->shortcut(), QKeySequence(Qt::Key_Home));
    QCOMPARE(ui->actionTo_end->shortcut(), QKeySequence(Qt::Key_End));
    QCOMPARE(ui->actionPrevious->shortcut(), QKeySequence(Qt::Key_Left));
    QCOMPARE(ui->actionNext->shortcut(), QKeySequence(Qt::Key_Right));
    QVERIFY(ui->actionZoomInVertical->shortcut().isEmpty());
    QVERIFY(ui->actionZoomOutVertical->shortcut().isEmpty());

    QCOMPARE(ui->mainToolBar->windowTitle(), QStringLiteral("toolBar"));
    QCOMPARE(ui->mainToolBar->property("class").toString(),
             QStringLiteral("notop_border noright_border noleft_border"));
    QVERIFY(!ui->mainToolBar->isMovable());
    QVERIFY(!ui->mainToolBar->isFloatable());
    QCOMPARE(ui->mainToolBar->iconSize(), AppEngineWidgets::instance()->toolbarIconSize());
    // widgetForAction returns null for an action that is not on the bar, and the cast does so for
    // a widget of another kind; both end at the QVERIFY below instead of in a null access.
    auto *calculate
            = qobject_cast<QToolButton *>(ui->mainToolBar->widgetForAction(ui->actionCalculate));
    QVERIFY(calculate);
    QCOMPARE(calculate->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(ui->infoLabel->text().startsWith("Put labels at the beginning"));
    QVERIFY(!ui->infoLabel->showBorder());

    // Tool bar, information line, scroll bar, then the plots.
    QCOMPARE(ui->verticalLayout->count(), 4);
    QCOMPARE(ui->verticalLayout->itemAt(0)->widget(), ui->mainToolBar);
    QCOMPARE(ui->verticalLayout->itemAt(1)->widget(), ui->infoLabel);
    QCOMPARE(ui->verticalLayout->itemAt(2)->widget(), ui->SB);
    QCOMPARE(ui->verticalLayout->itemAt(3)->widget(), window.plot);
    // The window is the plot's parent and so deletes it. No test deletes the plot itself.
    QCOMPARE(window.plot->parent(), &window);
    QCOMPARE(ui->SB->orientation(), Qt::Horizontal);
    // A maximum of 0 means there is nothing to scroll. contentInOnePage expects the same of a
    // recording that fits the window.
    QCOMPARE(ui->SB->maximum(), 0);

    // The object name goes into the message, because a failure for any of these five actions would
    // be reported at the same line.
    for (QAction *action : {ui->actionTo_begin, ui->actionPrevious, ui->actionNext,
                            ui->actionTo_end, ui->actionCalculate})
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    QVERIFY(ui->actionEdit_labels->isEnabled());
    // Area and Intensity shown, the others hidden.
    QStringList shown;
    // isHidden() and not isVisible(): the window has not been shown, so isVisible() would be false
    // for all plots, while isHidden() tells which of them would stay away once it is.
    for (const MultiPlotWidget::PlotEntry *entry : window.plot->entries())
        if (!entry->plot->isHidden())
            shown.append(entry->name);
    QCOMPARE(shown, QStringList({"plots", "plote"}));
}

void TestMonStatWindow::slotsInOrder()
{
    const QMetaObject *meta = &MonStatwindow::staticMetaObject;
    // The checks go through the meta-object because the on_object_signal names are connected by
    // name at run time. A misspelt slot would compile and its action would do nothing.
    QCOMPARE(meta->className(), "MonStatwindow");
    QCOMPARE(meta->superClass(), &QDialog::staticMetaObject);
    QStringList methods;
    // methodOffset() is the first method the class adds itself; lower indices belong to QDialog
    // and its bases. moc keeps the order of declaration, so moving a slot in the header changes
    // this list.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        methods.append(QString::fromLatin1(meta->method(i).methodSignature()));
    QCOMPARE(methods,
             QStringList({"on_actionEdit_labels_triggered()", "on_actionZoomIn_triggered()",
                          "on_actionZoomOut_triggered()", "on_actionTo_begin_triggered()",
                          "on_actionTo_end_triggered()", "on_actionPrevious_triggered()",
                          "on_actionNext_triggered()", "on_actionZoomInVertical_triggered()",
                          "on_actionZoomOutVertical_triggered()", "on_SB_valueChanged(int)",
                          "updateScrollBar(int,int,int,int)", "rightClicked(int)",
                          "on_actionCalculate_triggered()", "paintRequested(QPrinter*)",
                          "onExport()"}));
    // propertyCount() includes inherited properties, so being equal to the offset means that the
    // class adds none.
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
}

void TestMonStatWindow::takesOverSource()
{
    MultiPlotWidget source;
    // Two curves to a plot, so that lengths and labels are checked on more than the first curve.
    MonStatFixture::fill(source, 40, {{3, "Start"}, {20, "Stop"}}, {"one", "two"});
    // Intensity shorter than the area; the entropy plot longer.
    source.findPlot("plote")->plot->cutFrom(25, false);
    // padTo takes the last index and not a size: padding to 49 gives the 50 points checked below.
    // The source now has plots of 40, 25 and 50 points.
    source.findPlot("plotm")->plot->padTo(49, false);
    // By itself the window shows entries 0 and 1, as form() checks. Here 0 is hidden and 2 and 3
    // are shown, so a window that kept its own choice would fail.
    source.setPlotVisible(0, false, true);
    source.setPlotVisible(2, true, true);
    source.setPlotVisible(3, true, true);
    source.setPlotVisible(4, false, true);

    MonStatwindow window;
    window.setSourcePlot(&source);
    MultiPlotWidget *plots = window.plot;
    QStringList shown;
    for (const MultiPlotWidget::PlotEntry *entry : plots->entries())
        if (!entry->plot->isHidden())
            shown.append(entry->name);
    QCOMPARE(shown, QStringList({"plote", "ploten", "plotdev"}));
    for (const MultiPlotWidget::PlotEntry *entry : plots->entries())
        QCOMPARE(entry->action->isChecked(), !entry->plot->isHidden());

    // Every curve at least as long as the first plot's longest; what was
    // added has no value, no label and runs on one second apart.
    const LinePlotPoints &intensity = plots->findPlot("plote")->plot->series(1)->points();
    // The cut curve had points 0 to 24. It is filled up to the 40 points of the first plot, so 25
    // to 39 are the added ones.
    QCOMPARE(intensity.size(), 40);
    // The first round compares point 25 with point 24, the last measured one, which ties the added
    // times to the recording and not just to each other.
    for (int i = 25; i < 40; ++i) {
        QVERIFY(!intensity.at(i).hasValue());
        QVERIFY(intensity.at(i).label.isEmpty());
        QCOMPARE(intensity.at(i).time, intensity.at(i - 1).time + 1);
    }
    // The curve ends where its recording ends: the axis keeps to the
    // measured values and the line is not drawn along a zero.
    const LinePlotSeries *shorter = plots->findPlot("plote")->plot->series(1);
    // Were the fifteen added points counted as zeros, the minimum would fall to 0 and differ from
    // the source's.
    QCOMPARE(shorter->minValue(), source.findPlot("plote")->plot->series(1)->minValue());
    double top = 0.0;
    double bottom = 0.0;
    plots->findPlot("plote")->plot->plotPrivate()->dataRange(&top, &bottom);
    // The measured intensities lie above 90, so a lower end near zero would mean that points
    // without a value had taken part in the range.
    QVERIFY2(bottom > 90.0, qPrintable(QString::number(bottom)));
    // A curve longer than the first plot's keeps its 50 points: lengths are filled up, not cut
    // down.
    QCOMPARE(plots->findPlot("plotm")->plot->series(0)->points().size(), 50);
    QCOMPARE(plots->findPlot("plots")->plot->series(0)->points().size(), 40);
    monStatWindowLabelsEverywhere(plots, {"3:Start", "20:Stop"});
    QVERIFY(window.ui->actionCalculate->isEnabled());
    QVERIFY(!window.isWindowModified());
    // The source is left as it was.
    QCOMPARE(source.findPlot("plote")->plot->series(1)->points().size(), 25);
}

void TestMonStatWindow::sourceOfOtherPlots()
{
    MultiPlotWidget source;
    // Called before fill, so that the added plots exist when the curves are made.
    source.addEntropyPlots();
    MonStatFixture::fill(source, 40, {{3, "Start"}, {20, "Stop"}});
    source.setPlotVisible(0, false, true);
    source.setPlotVisible(4, true, true);
    MonStatwindow window;
    window.setSourcePlot(&source);
    // Seven plots against five: no curves come over, the visibility of the
    // five common plots does.
    for (const MultiPlotWidget::PlotEntry *entry : window.plot->entries())
        QCOMPARE(entry->plot->seriesCount(), 0);
    QVERIFY(window.plot->entries().at(0)->plot->isHidden());
    QVERIFY(!window.plot->entries().at(4)->plot->isHidden());
    QVERIFY(!window.ui->actionCalculate->isEnabled());

    // Nothing to label or to list.
    QTimer *waiting = whenModalShown<LabelsDialog>([](LabelsDialog *dialog) { dialog->reject(); });
    window.ui->actionEdit_labels->trigger();
    // The timer is still waiting after trigger() has returned, which shows that no labels dialog
    // came up. It is deleted so that it cannot answer a dialog opened later.
    QVERIFY(waiting->isActive());
    delete waiting;
    QVERIFY(!window.isWindowModified());
}

void TestMonStatWindow::calculateNeedsTwoLabels_data()
{
    QTest::addColumn<MonStatWindowLabels>("labels");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("none") << MonStatWindowLabels() << false;
    QTest::newRow("one") << MonStatWindowLabels{{5, "A"}} << false;
    QTest::newRow("two") << MonStatWindowLabels{{5, "A"}, {9, "B"}} << true;
    // Index 0 is a label position like the others. This row catches a count that takes 0 for "no
    // label".
    QTest::newRow("a label on the first point counts")
            << MonStatWindowLabels{{0, "A"}, {9, "B"}} << true;
}

void TestMonStatWindow::calculateNeedsTwoLabels()
{
    // The alias is needed here: QFETCH is a macro, and a type written out as a map of int and
    // QString would be split at its comma.
    QFETCH(MonStatWindowLabels, labels);
    QFETCH(bool, enabled);
    MonStatWindowOpened opened(30, labels);
    QCOMPARE(opened.ui()->actionCalculate->isEnabled(), enabled);
}

void TestMonStatWindow::rightClickLabels()
{
    // One label to start with, so Calculate is off and the label added next is the one that must
    // switch it on.
    MonStatWindowOpened opened(60, {{5, "A"}}, {"one", "two"});
    MonStatwindow &window = opened.window;
    QVERIFY(!opened.ui()->actionCalculate->isEnabled());

    // A marker that the dialog has to overwrite. Had the string started out empty, the comparison
    // below would pass even if no dialog had come.
    QString initial = "unset";
    QString asked;
    monStatWindowAnswerLabel("B", true, &initial, &asked);
    // The plot's signal is emitted directly with a point's index, which spares the test from
    // working out a mouse position. The call returns once the queued answer has closed the dialog.
    emit window.plot->rightClicked(30);
    QCOMPARE(initial, QString());
    QCOMPARE(asked, QStringLiteral("Label/Please enter label"));
    monStatWindowLabelsEverywhere(window.plot, {"5:A", "30:B"});
    QVERIFY(opened.ui()->actionCalculate->isEnabled());
    QVERIFY(window.isWindowModified());

    // Renaming starts from the present text.
    monStatWindowAnswerLabel("Door", true, &initial);
    emit window.plot->rightClicked(30);
    QCOMPARE(initial, QStringLiteral("B"));
    monStatWindowLabelsEverywhere(window.plot, {"5:A", "30:Door"});

    // An empty text removes the label everywhere.
    monStatWindowAnswerLabel(QString(), true, &initial);
    // Removing the label at 5 leaves "30:Door" alone. One label is below the two that Calculate
    // needs, so the action goes off again.
    emit window.plot->rightClicked(5);
    QCOMPARE(initial, QStringLiteral("A"));
    monStatWindowLabelsEverywhere(window.plot, {"30:Door"});
    QVERIFY(!opened.ui()->actionCalculate->isEnabled());
    QVERIFY(window.isWindowModified());
}

void TestMonStatWindow::rightClickCancelled()
{
    MonStatWindowOpened opened(60, {{5, "A"}, {20, "B"}});
    // "C" is never typed. The label at 5 must still read "A", and the window must not count as
    // modified by a question that was cancelled.
    monStatWindowAnswerLabel("C", false);
    emit opened.window.plot->rightClicked(5);
    monStatWindowLabelsEverywhere(opened.window.plot, {"5:A", "20:B"});
    QVERIFY(!opened.window.isWindowModified());
    QVERIFY(opened.ui()->actionCalculate->isEnabled());
}

void TestMonStatWindow::clearLabelsKeepsCalculate()
{
    // The last label sits on point 59, the final one of 60, so the clearing has to reach the very
    // end of each curve.
    MonStatWindowOpened opened(60, {{5, "A"}, {20, "B"}, {59, "C"}}, {"one", "two"});
    QVERIFY(opened.ui()->actionCalculate->isEnabled());
    // Unlike a right click, clearLabels neither works out Calculate anew nor marks the window as
    // modified. Code that calls it must not expect either.
    opened.window.clearLabels();
    monStatWindowLabelsEverywhere(opened.window.plot, {});
    QVERIFY(opened.ui()->actionCalculate->isEnabled());
    QVERIFY(!opened.window.isWindowModified());
}

void TestMonStatWindow::labelsDialogEditsApplyOnClose()
{
    MonStatWindowOpened opened(300, {{10, "a"}, {150, "b"}}, {"one", "two"});
    QStringList listed;
    bool addLabelsShown = false;
    // Capturing by reference works because the lambda runs inside trigger() below, while the
    // locals are still alive.
    whenModalShown<LabelsDialog>([&](LabelsDialog *dialog) {
        Ui::LabelsDialog *ui = dialog->form();
        addLabelsShown = !ui->AddLabelsButton->isHidden();
        for (int row = 0; row < ui->LabelsTable->rowCount(); ++row)
            listed.append(ui->LabelsTable->item(row, 1)->text());
        // Row 0 is the label "a" at point 10. Delete asks for confirmation in a message box that
        // holds up click(), so the answer is queued before the button is pressed.
        ui->LabelsTable->selectRow(0);
        whenModalShown<QMessageBox>(
                [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        ui->DeleteButton->click();
        ui->buttonBox->button(QDialogButtonBox::Close)->click();
    });
    opened.ui()->actionEdit_labels->trigger();
    QVERIFY(addLabelsShown);
    QCOMPARE(listed, QStringList({"a", "b"}));
    // Only "b" is left after the deletion, so Calculate, which was on with two labels, has to be
    // off.
    monStatWindowLabelsEverywhere(opened.window.plot, {"150:b"});
    QVERIFY(opened.window.isWindowModified());
    QVERIFY(!opened.ui()->actionCalculate->isEnabled());
    QCOMPARE(opened.window.plot->scrollPosition(), 0);

    // Closed without changes: nothing is written back.
    MonStatWindowOpened unchanged(300, {{10, "a"}});
    whenModalShown<LabelsDialog>([](LabelsDialog *dialog) { dialog->reject(); });
    unchanged.ui()->actionEdit_labels->trigger();
    QVERIFY(!unchanged.window.isWindowModified());
}

void TestMonStatWindow::labelsDialogGoesTo()
{
    // The recording is long enough for point 150 to reach the left edge without the end of the
    // curves holding it back; the QVERIFY on the widths below makes sure of that.
    MonStatWindowOpened opened(1500, {{10, "a"}, {150, "b"}});
    QVERIFY(opened.show());
    whenModalShown<LabelsDialog>([](LabelsDialog *dialog) {
        dialog->form()->LabelsTable->selectRow(1);
        // No release follows: the press alone has to start the jump and close the dialog, or
        // trigger() would not return.
        QTest::mousePress(dialog->form()->GotoButton, Qt::LeftButton);
    });
    opened.ui()->actionEdit_labels->trigger();
    const LinePlotWidget *plot = opened.window.plot->entries().at(0)->plot;
    QVERIFY(150 * plot->pointStep() < plot->contentRect().width() - plot->visibleRect().width());
    // Every plot shows the label's point first.
    for (const MultiPlotWidget::PlotEntry *entry : opened.window.plot->entries())
        QCOMPARE(entry->plot->scrollPosition(), 150 * plot->pointStep());
    // Going to a label changes the view and not the data, so there is nothing to save.
    QVERIFY(!opened.window.isWindowModified());
    opened.repaint();
    QCOMPARE(opened.ui()->SB->value(), 150 * plot->pointStep());
    QVERIFY(opened.ui()->actionTo_begin->isEnabled());
}

void TestMonStatWindow::navigation()
{
    // 1500 points are several pages wide at the size show() sets, so all four navigation actions
    // have something to do.
    MonStatWindowOpened opened(1500);
    QVERIFY(opened.show());
    Ui::MonStatwindow *ui = opened.ui();
    MultiPlotWidget *plots = opened.window.plot;
    const int page = plots->pageWidth();
    QVERIFY(page > 0);
    // The range ends where the last page begins. With a total width of 3000 and a page of 900, for
    // instance, the maximum is 2100.
    QCOMPARE(ui->SB->maximum(), plots->totalWidth() - page);
    QCOMPARE(ui->SB->pageStep(), page);
    QCOMPARE(ui->SB->singleStep(), 20);
    QVERIFY(!ui->actionTo_begin->isEnabled());
    QVERIFY(!ui->actionPrevious->isEnabled());
    QVERIFY(ui->actionNext->isEnabled());
    QVERIFY(ui->actionTo_end->isEnabled());

    // Next moves by the single step of 20, so two triggers lead to 40, and one Previous leads back
    // to 20.
    ui->actionNext->trigger();
    ui->actionNext->trigger();
    opened.repaint();
    QCOMPARE(plots->scrollPosition(), 40);
    QCOMPARE(ui->SB->value(), 40);
    QVERIFY(ui->actionTo_begin->isEnabled());
    QVERIFY(ui->actionPrevious->isEnabled());
    ui->actionPrevious->trigger();
    opened.repaint();
    QCOMPARE(plots->scrollPosition(), 20);

    // Setting the bar moves the plots at once through valueChanged, so no repaint is needed before
    // reading them.
    ui->SB->setValue(300);
    for (const MultiPlotWidget::PlotEntry *entry : plots->entries())
        QCOMPARE(entry->plot->scrollPosition(), 300);

    // At the right end the position equals the bar's maximum, and both actions that lead further
    // right must be off.
    ui->actionTo_end->trigger();
    opened.repaint();
    QCOMPARE(ui->SB->value(), ui->SB->maximum());
    QCOMPARE(plots->scrollPosition(), ui->SB->maximum());
    QVERIFY(!ui->actionTo_end->isEnabled());
    QVERIFY(!ui->actionNext->isEnabled());
    ui->actionTo_begin->trigger();
    opened.repaint();
    QCOMPARE(plots->scrollPosition(), 0);
    QVERIFY(!ui->actionPrevious->isEnabled());
}

void TestMonStatWindow::contentInOnePage()
{
    // Ten points fit on one page, so the range is empty and each navigation action is off, at the
    // start as well as at the end.
    MonStatWindowOpened opened(10);
    QVERIFY(opened.show());
    QCOMPARE(opened.ui()->SB->maximum(), 0);
    for (QAction *action : {opened.ui()->actionTo_begin, opened.ui()->actionPrevious,
                            opened.ui()->actionNext, opened.ui()->actionTo_end})
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
}

void TestMonStatWindow::zoomLimits()
{
    MonStatWindowOpened opened(200);
    Ui::MonStatwindow *ui = opened.ui();
    MultiPlotWidget *plots = opened.window.plot;
    // The bound of 30 is larger than the 19 steps between levels 1 and 20. If the action were
    // never switched off, the loop would still end and the comparison below would fail.
    for (int i = 0; i < 30 && ui->actionZoomIn->isEnabled(); ++i)
        ui->actionZoomIn->trigger();
    QCOMPARE(plots->horizontalZoom(), 20);
    QVERIFY(ui->actionZoomOut->isEnabled());
    for (int i = 0; i < 30 && ui->actionZoomOut->isEnabled(); ++i)
        ui->actionZoomOut->trigger();
    QCOMPARE(plots->horizontalZoom(), 1);
    QVERIFY(ui->actionZoomIn->isEnabled());

    // The vertical zoom has its own range of 1 to 10 and its own pair of actions, so nine steps
    // lead from one end to the other.
    for (int i = 0; i < 30 && ui->actionZoomInVertical->isEnabled(); ++i)
        ui->actionZoomInVertical->trigger();
    QCOMPARE(plots->verticalZoom(), 10);
    for (int i = 0; i < 30 && ui->actionZoomOutVertical->isEnabled(); ++i)
        ui->actionZoomOutVertical->trigger();
    QCOMPARE(plots->verticalZoom(), 1);
    QVERIFY(ui->actionZoomInVertical->isEnabled());
    // Every plot at the same levels.
    for (const MultiPlotWidget::PlotEntry *entry : plots->entries()) {
        QCOMPARE(entry->plot->horizontalZoom(), 1);
        QCOMPARE(entry->plot->verticalZoom(), 1);
    }
}

void TestMonStatWindow::calculateShowsPreview_data()
{
    QTest::addColumn<bool>("exportRight");
    QTest::newRow("export allowed") << true;
    QTest::newRow("export not allowed") << false;
}

void TestMonStatWindow::calculateShowsPreview()
{
    QFETCH(bool, exportRight);
    // The rights are set before the window is built, so they hold for its constructor as well as
    // for the preview opened later.
    MonWindowFixture::grantRights(true, exportRight, false);
    MonStatWindowOpened opened(1201, {{400, "A"}, {800, "B"}});
    const QString title = QStringLiteral("Statistics - 2021-03-03 09:05 - Room");
    // The PDF, picture and table files write the time as every file name of
    // the program does.
    const QString fileName = QStringLiteral("Statistics - 2021-03-03 09_05 - Room");
    QString baseName;
    // The flag goes into the name as "result 1.csv" or "result 0.csv", so one row cannot read the
    // file of the other.
    const QString csv = m_dir.filePath(QStringLiteral("result %1.csv").arg(exportRight));
    QString previewTitle;
    bool exportShown = false;
    // No table has -1 rows, so this value remains only if the preview never came up.
    int rowsWhenShown = -1;
    FileDialogSeen seen;
    // Runs while trigger() below is held up by the preview. What the checks need is copied into
    // locals here, while the dialog is open.
    whenModalShown<CustomPrintPreviewDialog>([&](CustomPrintPreviewDialog *preview) {
        previewTitle = preview->windowTitle();
        baseName = preview->fileBaseName();
        QAction *action = monStatWindowExportAction(preview);
        exportShown = action && action->isVisible();
        // updatePreview() asks for the pages at once, so the painting has been done before the
        // rows are counted.
        if (auto *widget = preview->findChild<QPrintPreviewWidget *>())
            widget->updatePreview();
        rowsWhenShown = opened.window.resultTable().rowCount();
        answerFileDialog(csv, &seen);
        // The signal is emitted by hand, so both rows take the same way through the export,
        // whether or not the action is visible.
        emit preview->onExportToCSV();
        preview->reject();
    });
    opened.ui()->actionCalculate->trigger();
    QCOMPARE(previewTitle, title);
    QCOMPARE(exportShown, exportRight);
    QCOMPARE(rowsWhenShown, 5);
    QCOMPARE(baseName, fileName);
    // value(0) gives an empty string for an empty list, so a dialog without a proposed name fails
    // the check instead of stopping the program.
    QVERIFY2(seen.selectedFiles.value(0).endsWith(fileName + ".csv"),
             qPrintable(seen.selectedFiles.value(0)));

    // The file holds the result table cell by cell.
    const HtmlTable &table = opened.window.resultTable();
    const QJsonArray rows = TestSupport::readCsvRows(csv);
    QCOMPARE(rows.size(), table.rowCount());
    // The table in memory is the reference: row and column counts first, then each cell as the
    // text that monStatWindowCell expects in the file.
    for (int row = 0; row < table.rowCount(); ++row) {
        const QJsonArray cells = rows.at(row).toArray();
        QCOMPARE(cells.size(), table.columnCount());
        for (int column = 0; column < table.columnCount(); ++column)
            QCOMPARE(cells.at(column).toString(), monStatWindowCell(table.cell(row, column)));
    }
    QCOMPARE(rows.at(0).toArray().at(4).toString(), QStringLiteral("Area"));
    QCOMPARE(rows.at(2).toArray().at(1).toString(), QStringLiteral("A/Begin"));
}

void TestMonStatWindow::exportCancelled()
{
    MonWindowFixture::grantRights(true, true, false);
    MonStatWindowOpened opened(1201, {{400, "A"}, {800, "B"}});
    // Compared as a listing, since an earlier test may have left files here and an empty directory
    // cannot be expected.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    whenModalShown<CustomPrintPreviewDialog>([&](CustomPrintPreviewDialog *preview) {
        // An empty path stands for a file dialog that was cancelled.
        answerFileDialog(QString());
        emit preview->onExportToCSV();
        preview->reject();
    });
    opened.ui()->actionCalculate->trigger();
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

void TestMonStatWindow::exportNotWritten_data()
{
    // The rows come from the shared helper and fill the column failedWrite, an int that the test
    // turns back into the enumeration.
    addFailedWriteRows();
}

void TestMonStatWindow::exportNotWritten()
{
    // A result table that cannot be written is reported; the old file of
    // the name stays as it was.
    QFETCH(int, failedWrite);
    MonWindowFixture::grantRights(true, true, false);
    MonStatWindowOpened opened(1201, {{400, "A"}, {800, "B"}});
    FailedWriteOutcome outcome;
    whenModalShown<CustomPrintPreviewDialog>([&](CustomPrintPreviewDialog *preview) {
        if (auto *widget = preview->findChild<QPrintPreviewWidget *>())
            widget->updatePreview();
        // The variable made by QFETCH hides the function of the same name, hence the leading
        // colons. The row's number goes into the folder name, so each kind of failure gets a
        // folder of its own.
        outcome = ::failedWrite(FailedWrite(failedWrite),
                                m_dir.filePath(QStringLiteral("ro%1").arg(failedWrite)),
                                QStringLiteral("result.csv"), [preview](const QString &path) {
                                    // The file dialog must have its answer queued before the
                                    // signal opens it.
                                    answerFileDialog(path);
                                    emit preview->onExportToCSV();
                                });
        preview->reject();
    });
    opened.ui()->actionCalculate->trigger();
    QVERIFY(outcome.refused);
    QCOMPARE(outcome.message,
             QStringLiteral("Export/The table could not be written to the chosen file."));
    QVERIFY(outcome.leftAlone);
}

void TestMonStatWindow::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    // Pictures are written only if the variable names a folder. The checks below run either way.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    for (const bool dark : {false, true}) {
        // The theme is switched before the window is created, so its widgets are built under the
        // theme that is being checked.
        ThemeManager::instance()->setDark(dark);
        // As the monitoring window opens it: Area and Intensity shown, a
        // label in sight.
        MonStatWindowOpened opened(1201, {{20, "A"}, {800, "B"}});
        // Entries 0 and 1 are left visible and the later ones hidden.
        for (int i = 2; i < opened.window.plot->entries().size(); ++i)
            opened.window.plot->setPlotVisible(i, false, false);
        QVERIFY(opened.show());
        // A calculation done: the preview was painted and closed.
        whenModalShown<CustomPrintPreviewDialog>([&](CustomPrintPreviewDialog *preview) {
            if (!dir.isEmpty())
                preview->grab().save(QStringLiteral("%1/monstat_preview_%2.png")
                                             .arg(dir, dark ? "dark" : "light"));
            preview->reject();
        });
        opened.ui()->actionCalculate->trigger();
        QCOMPARE(opened.window.resultTable().rowCount(), 5);
        // Handles events still queued after the preview has closed, so that the probe below sees
        // the window in its settled state.
        QCoreApplication::processEvents();
        // Every text of the window stands out from what it is drawn on.
        {
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&opened.window);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        }
        const QPixmap shot = opened.window.grab();
        if (!dir.isEmpty())
            shot.save(QStringLiteral("%1/monstat_%2.png").arg(dir, dark ? "dark" : "light"));
        // Every tool-bar entry shows whole; the plots have room.
        QToolBar *bar = opened.ui()->mainToolBar;
        for (QAction *action : bar->actions()) {
            if (action->isSeparator())
                continue;
            QWidget *button = bar->widgetForAction(action);
            // A tool bar hides the buttons it has no room for and offers them in an overflow menu.
            // An invisible button here means the bar is wider than the window.
            QVERIFY2(button && button->isVisible(), qPrintable(action->text()));
        }
        // heightForWidth() is the height the wrapped text needs at the width the label was given;
        // with less, its last line would be cut off.
        QVERIFY(opened.ui()->infoLabel->height()
                >= opened.ui()->infoLabel->heightForWidth(opened.ui()->infoLabel->width()));
        for (const MultiPlotWidget::PlotEntry *entry : opened.window.plot->entries())
            if (!entry->plot->isHidden())
                QVERIFY(entry->plot->height() > 150);
    }
    // The theme manager is one object for the whole process, so the light theme is put back for
    // whatever runs next.
    ThemeManager::instance()->setDark(false);
}

// The moc output is included below because a class with Q_OBJECT is defined in this source file
// and not in a header.
VELMORA_TEST_MAIN(TestMonStatWindow)
#include "tst_monstatwindow.moc"
