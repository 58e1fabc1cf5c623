/*
 * Tests a line plot widget together with its legend and its scale dialog. A helper fills a plot
 * with series, sets its size and paints it once; the tests then send mouse and wheel events to
 * places computed from the plot's own geometry, or call the editing methods, and read the points
 * back. An empty result from the reading helper can mean an empty series or none at all. Tests of
 * the modal dialog register their handler before the click that opens it, because the click does
 * not return until the dialog is closed.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "display/legendwidget.h"
#include "display/lineplotwidget.h"
#include "display/loneplotscaledialog.h"
#include "document/datafile.h"
#include "plot/lineplotseries.h"
#include "plot/lineplotwidget_p.h"
#include "tests/app/modaldialog.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

// A plot of 500 x 250 pixels, painted once, with the series of the values.
void linePlotFill(LinePlotWidget &plot, const QVector<QVector<double>> &series)
{
    // The series must all exist before the first value is appended, or a later one would lack the
    // earlier points.
    plot.resize(500, 250);
    for (int s = 0; s < series.size(); ++s)
        plot.addSeries(QStringLiteral("s%1").arg(s));
    int longest = 0;
    for (const QVector<double> &values : series)
        longest = qMax(longest, values.size());
    // appendValue feeds every series; the series here are equal in length.
    for (int i = 0; i < longest; ++i)
        plot.appendValue(series.first().value(i), 1000 + i, false);
    // So far the other series hold copies of the first one's values. They are overwritten in
    // place, while the times stay: with ramps from 1 and from 11, index 2 holds 3 and 13, both at
    // time 1002.
    for (int s = 1; s < series.size(); ++s)
        for (int i = 0; i < longest; ++i)
            (*plot.seriesPoints(s))[i].value = series.at(s).value(i);
    // Painting brings the layout up to date, so that positions read from the plot afterwards match
    // its contents.
    plot.grab();
}

QVector<double> linePlotRamp(int n, double start = 1.0)
{
    // With the default start, the value at index i is i + 1, so the lists expected below can be
    // read off the indices.
    QVector<double> values;
    for (int i = 0; i < n; ++i)
        values.append(start + i);
    return values;
}

QList<double> linePlotValues(const LinePlotWidget &plot, int series)
{
    QList<double> values;
    // A series that does not exist is a null pointer and gives an empty list.
    if (const QVector<LinePlotPoint> *points = plot.seriesPoints(series))
        for (const LinePlotPoint &p : *points)
            values.append(p.value);
    return values;
}

int linePlotX(const LinePlotWidget &plot, int index)
{
    // The middle of the point's column in widget coordinates. With the plot starting at 40, a step
    // of 10 and no scrolling, index 3 gives 40 + 30 + 5 = 75. The middle keeps clear of the border
    // to the neighbouring point.
    return plot.plotRect().left() + index * plot.pointStep() - plot.scrollPosition()
           + plot.pointStep() / 2;
}

double linePlotDifference(const QVector<LinePlotPoint> &first, const QVector<LinePlotPoint> &second,
                          const QVariant &extra, int index)
{
    // The index must exist in the first series, as at() requires it; value() allows the second one
    // to be shorter.
    return first.at(index).value - second.value(index).value + extra.toDouble();
}

} // namespace

class TestLinePlotWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the configuration is loaded before any
    // plot is built.
    void initTestCase()
    {
        AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("settings.ini"));
    }

    void construction();
    void rightClickWithoutSeries();
    void rightClickInBlockView();
    void rightDragSelects();
    void leftDragPans();
    void scaleDialogFromValueScale();
    void scaleDialogManualRange();
    void scaleDialogCancel();
    void wheelZoom();
    void cropThenUndo();
    void cutSelectionAndFrom();
    void labels();
    void computedSeries();
    void storedSeriesRoundTrip();
    void exportValues();
    void legendCoupling();
    void copyFrom();
    void settings();
    void scaleDialogForm();
};

void TestLinePlotWidget::construction()
{
    LinePlotWidget plot;
    QCOMPARE(plot.frameShape(), QFrame::NoFrame);
    QCOMPARE(plot.cursor().shape(), Qt::CrossCursor);
    QCOMPARE(plot.seriesCount(), 0);
    QCOMPARE(plot.horizontalZoom(), 10);
    QCOMPARE(plot.verticalZoom(), 1);
    QVERIFY(plot.automaticScale());
    QCOMPARE(plot.labelColor(), QColor(0xD31145));
    QCOMPARE(plot.blockColor(), QColor(0x6CB33E));
    QCOMPARE(plot.addNumbersColor(), QColor(0x0096D6));
    QCOMPARE(plot.fontSize(), 10);
    // This is the value from the constructor; loadSettings() on a name without stored values gives
    // 15, as settings() shows.
    QCOMPARE(plot.titleFontSize(), 14);
    QCOMPARE(plot.graduation(), 10);
    QCOMPARE(plot.precision(), 2);
    QVERIFY(plot.showPoints());
    QVERIFY(!plot.selectionEnabled());
    // Without series both calls return null, so callers have to check the pointer.
    QCOMPARE(plot.lastPoint(), nullptr);
    QCOMPARE(plot.series(0), nullptr);
}

void TestLinePlotWidget::rightClickWithoutSeries()
{
    LinePlotWidget plot;
    plot.resize(400, 200);
    plot.grab();
    QSignalSpy selection(&plot, &LinePlotWidget::selectionChanged);
    QSignalSpy right(&plot, &LinePlotWidget::rightClicked);
    QTest::mousePress(&plot, Qt::RightButton, {}, QPoint(200, 100));
    QTest::mouseRelease(&plot, Qt::RightButton, {}, QPoint(200, 100));
    QCOMPARE(selection.count(), 0);
    QCOMPARE(right.count(), 0);
    // Once selection is enabled, a press reports a changed selection even without points. The
    // start stays at -1, and no click is reported, as there is no index to pass on.
    plot.setSelectionEnabled(true);
    QTest::mousePress(&plot, Qt::RightButton, {}, QPoint(200, 100));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(plot.selectionStart(), -1);
    QCOMPARE(right.count(), 0);
}

void TestLinePlotWidget::rightClickInBlockView()
{
    LinePlotWidget plot;
    linePlotFill(plot, {linePlotRamp(50)});
    plot.setSelectionEnabled(true);
    // Selection is enabled and there are points, so the block view alone is the reason why the
    // right button does nothing.
    plot.setBlockView(true);
    plot.grab();
    QSignalSpy selection(&plot, &LinePlotWidget::selectionChanged);
    QSignalSpy right(&plot, &LinePlotWidget::rightClicked);
    QTest::mousePress(&plot, Qt::RightButton, {}, QPoint(200, 100));
    QTest::mouseRelease(&plot, Qt::RightButton, {}, QPoint(200, 100));
    QCOMPARE(selection.count(), 0);
    QCOMPARE(right.count(), 0);
    QVERIFY(!plot.hasSelection());
}

void TestLinePlotWidget::rightDragSelects()
{
    LinePlotWidget plot;
    linePlotFill(plot, {linePlotRamp(30)});
    // With a step below one pixel, several points would share a column and the indices below could
    // not be told apart.
    QVERIFY(plot.pointStep() >= 1);
    plot.setSelectionEnabled(true);
    QSignalSpy selection(&plot, &LinePlotWidget::selectionChanged);
    QSignalSpy right(&plot, &LinePlotWidget::rightClicked);
    // The press sets the start and drops the end to -1; only a move or the release supplies the
    // end.
    QTest::mousePress(&plot, Qt::RightButton, {}, QPoint(linePlotX(plot, 3), 100));
    QCOMPARE(TestSupport::firstArgumentInts(right), QList<int>{3});
    QCOMPARE(plot.selectionStart(), 3);
    QCOMPARE(plot.selectionEnd(), -1);
    // Built by hand because a move must name no button as its cause but carry the right one as
    // held down, which is how a drag is recognised.
    QMouseEvent move(QEvent::MouseMove, QPointF(linePlotX(plot, 7), 100), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&plot, &move);
    QCOMPARE(plot.selectionEnd(), 7);
    QTest::mouseRelease(&plot, Qt::RightButton, {}, QPoint(linePlotX(plot, 9), 100));
    QCOMPARE(plot.selectionEnd(), 9);
    QVERIFY(plot.hasSelection());
    // One signal each for the press, the move and the release, which moves the end on from 7 to 9.
    QCOMPARE(selection.count(), 3);
    // Far right: the last point.
    QTest::mousePress(&plot, Qt::RightButton, {}, QPoint(499, 100));
    QCOMPARE(plot.selectionStart(), 29);
    // A start without an end does not count as a selection.
    QVERIFY(!plot.hasSelection());
    // Clearing an incomplete selection does nothing.
    plot.clearSelection(true);
    QCOMPARE(selection.count(), 4);
    // The release completes the selection and sends the fifth signal. Clearing it now has an
    // effect and sends the sixth.
    QTest::mouseRelease(&plot, Qt::RightButton, {}, QPoint(499, 100));
    plot.clearSelection(true);
    QVERIFY(!plot.hasSelection());
    QCOMPARE(selection.count(), 6);
}

void TestLinePlotWidget::leftDragPans()
{
    LinePlotWidget plot;
    linePlotFill(plot, {linePlotRamp(300)});
    // Only a plot wider than its visible part can be scrolled, so this guards the rest of the
    // test.
    QVERIFY(plot.contentRect().width() > plot.plotRect().width());
    const int x = plot.plotRect().left() + 100;
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(x, 100));
    QCOMPARE(plot.cursor().shape(), Qt::ClosedHandCursor);
    // Dragging 40 pixels to the left moves the contents along with the pointer, so the scroll
    // position rises from 0 to 40.
    QMouseEvent move(QEvent::MouseMove, QPointF(x - 40, 100), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&plot, &move);
    QCOMPARE(plot.scrollPosition(), 40);
    // This is 100 pixels right of the press, which would mean a position of -100.
    QMouseEvent back(QEvent::MouseMove, QPointF(x + 100, 100), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&plot, &back);
    // Clamped at the start.
    QCOMPARE(plot.scrollPosition(), 0);
    QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(x, 100));
    QCOMPARE(plot.cursor().shape(), Qt::CrossCursor);
    // The end clamps to content - visible.
    plot.setScrollPosition(1000000, true);
    plot.grab();
    QCOMPARE(plot.scrollPosition(), plot.contentRect().width() - plot.visibleRect().width());
}

void TestLinePlotWidget::scaleDialogFromValueScale()
{
    LinePlotWidget plot;
    linePlotFill(plot, {{5.0, -3.0, 42.5, 10.0}});
    // The press at x = 1 has to land on the value scale and not in the plot, where it would start
    // a drag.
    QVERIFY(plot.plotRect().left() > 2);
    double shownMin = 0, shownMax = 0;
    bool shownManual = false;
    // The values are copied into local variables while the dialog is open. Capturing them by
    // reference is sound because the press below ends only after the handler has run.
    whenModalShown<LonePlotScaleDialog>([&](LonePlotScaleDialog *dialog) {
        shownMin = dialog->yMinEdit()->value();
        shownMax = dialog->yMaxEdit()->value();
        shownManual = dialog->manualScaleCheck()->isChecked();
        dialog->accept();
    });
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(1, 100));
    // No range was stored before, so the dialog offers the lowest and highest value of the data
    // and ticks "Manual scale". Accepting it unchanged fixes this range.
    QCOMPARE(shownMin, -3.0);
    QCOMPARE(shownMax, 42.5);
    QVERIFY(shownManual);
    QVERIFY(!plot.automaticScale());
    QCOMPARE(plot.manualMinimum(), -3.0);
    QCOMPARE(plot.manualMaximum(), 42.5);
}

void TestLinePlotWidget::scaleDialogManualRange()
{
    LinePlotWidget plot;
    linePlotFill(plot, {{5.0, 6.0}});
    // A stored range takes precedence over the data: the dialog has to offer 2 and not the lowest
    // value, 5.
    plot.plotPrivate()->setValueRange(2, 8);
    // Starts with the opposite of the expected answer, so the check below fails if the handler
    // never ran.
    bool shownManual = true;
    double shownMin = 0;
    whenModalShown<LonePlotScaleDialog>([&](LonePlotScaleDialog *dialog) {
        shownMin = dialog->yMinEdit()->value();
        shownManual = dialog->manualScaleCheck()->isChecked();
        dialog->yMinEdit()->setValue(50);
        dialog->yMaxEdit()->setValue(20);
        // Must come after both limits, because changing a limit ticks the box again.
        dialog->manualScaleCheck()->setChecked(false);
        dialog->accept();
    });
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(1, 100));
    // Stored range shown, "Manual scale" as the automatic scale says.
    QCOMPARE(shownMin, 2.0);
    QVERIFY(!shownManual);
    QVERIFY(plot.automaticScale());
    // The limits were entered as 50 and 20 and are stored in ascending order. They are kept even
    // though the scale remains automatic.
    QCOMPARE(plot.manualMinimum(), 20.0);
    QCOMPARE(plot.manualMaximum(), 50.0);
}

void TestLinePlotWidget::scaleDialogCancel()
{
    LinePlotWidget plot;
    linePlotFill(plot, {{5.0, 6.0}});
    // The changed limit is dropped by reject(), so the initial range of 0 to 100 and the automatic
    // scale stay.
    whenModalShown<LonePlotScaleDialog>([&](LonePlotScaleDialog *dialog) {
        dialog->yMinEdit()->setValue(1);
        dialog->reject();
    });
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(1, 100));
    QVERIFY(plot.automaticScale());
    QCOMPARE(plot.manualMinimum(), 0.0);
    QCOMPARE(plot.manualMaximum(), 100.0);
}

void TestLinePlotWidget::wheelZoom()
{
    LinePlotWidget plot;
    linePlotFill(plot, {linePlotRamp(10)});
    // An angle of 120 is one notch of a common mouse wheel. Each notch changes the zoom by one: 1
    // to 3 with two steps up, then 2 with one step down.
    QWheelEvent up(QPointF(200, 100), QPointF(200, 100), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&plot, &up);
    QApplication::sendEvent(&plot, &up);
    QCOMPARE(plot.verticalZoom(), 3);
    QWheelEvent down(QPointF(200, 100), QPointF(200, 100), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&plot, &down);
    QCOMPARE(plot.verticalZoom(), 2);
    // No zoom while a manual range is in use.
    plot.plotPrivate()->setAutoRange(false);
    QApplication::sendEvent(&plot, &up);
    QCOMPARE(plot.verticalZoom(), 2);
}

void TestLinePlotWidget::cropThenUndo()
{
    LinePlotWidget plot;
    linePlotFill(plot, {linePlotRamp(10)});
    // Set backwards on purpose: the crop has to sort the ends and keep the indices 3 to 6, both
    // included, which hold the values 4 to 7.
    plot.setSelectionStart(6);
    plot.setSelectionEnd(3);
    QSignalSpy selection(&plot, &LinePlotWidget::selectionChanged);
    plot.cropToSelection(true);
    // The crop drops the selection and reports that once. Setting the ends came before the spy and
    // is not counted.
    QCOMPARE(selection.count(), 1);
    QVERIFY(!plot.hasSelection());
    QCOMPARE(linePlotValues(plot, 0), (QList<double>{4, 5, 6, 7}));
    plot.undo();
    // Only the points before the selection come back.
    QCOMPARE(linePlotValues(plot, 0), (QList<double>{1, 2, 3, 4, 5, 6, 7}));
    // Without a selection nothing happens.
    plot.cropToSelection(true);
    QCOMPARE(selection.count(), 1);
}

void TestLinePlotWidget::cutSelectionAndFrom()
{
    LinePlotWidget plot;
    linePlotFill(plot, {linePlotRamp(8), linePlotRamp(8, 11)});
    plot.setSelectionStart(2);
    plot.setSelectionEnd(4);
    // Out of range ends are ignored.
    plot.setSelectionEnd(8);
    QCOMPARE(plot.selectionEnd(), 4);
    // Both ends belong to the selection, so indices 2 to 4 go, three points, and they go from
    // every series.
    plot.cutSelection(false);
    QCOMPARE(linePlotValues(plot, 0), (QList<double>{1, 2, 6, 7, 8}));
    QCOMPARE(linePlotValues(plot, 1), (QList<double>{11, 12, 16, 17, 18}));
    plot.undo();
    QCOMPARE(linePlotValues(plot, 1), (QList<double>{11, 12, 13, 14, 15, 16, 17, 18}));
    // The point at the given index is removed too: 6 leaves the indices 0 to 5.
    plot.cutFrom(6, true);
    QCOMPARE(linePlotValues(plot, 0), (QList<double>{1, 2, 3, 4, 5, 6}));
    // A cut past the end removes nothing and does not replace the state kept for undo, so the undo
    // below still reverts the cut at 6 and gives 8 points again.
    plot.cutFrom(20, true);
    QCOMPARE(plot.maxSeriesLength(), 6);
    plot.undo();
    QCOMPARE(plot.maxSeriesLength(), 8);
    plot.padTo(10, true);
    // The argument is the last index to exist and not a length, so 10 gives 11 points. Their times
    // go on in steps of one: index 7 is at 1007, index 10 at 1010.
    QCOMPARE(plot.minSeriesLength(), 11);
    QCOMPARE(plot.seriesPoints(0)->at(10).time, plot.seriesPoints(0)->at(7).time + 3);
}

void TestLinePlotWidget::labels()
{
    LinePlotWidget plot;
    plot.addSeries(QStringLiteral("empty"));
    // An index of -1 means the last point; an empty series has none, so no label is set.
    plot.setLabel(QStringLiteral("x"), -1, true);
    QCOMPARE(plot.labelCount(), 0);
    // Removes the empty series, so that the helper's series get the indices 0 and 1.
    plot.clear(false);
    linePlotFill(plot, {linePlotRamp(5), linePlotRamp(5)});
    plot.setLabel(QStringLiteral("end"), -1, true);
    plot.setLabel(QStringLiteral("two"), 2, true);
    // The last index is 4, so this label is ignored and the count below stays at 2.
    plot.setLabel(QStringLiteral("far"), 5, true);
    QCOMPARE(plot.labelAt(4), QStringLiteral("end"));
    QCOMPARE(plot.labelAt(2), QStringLiteral("two"));
    QCOMPARE(plot.labelCount(), 2);
    // setLabel() writes to the first series as well, although the last one added is current;
    // setCurrentSeriesLabel() below touches the current one only.
    QCOMPARE(plot.seriesPoints(0)->at(2).label, QStringLiteral("two"));
    plot.setCurrentSeriesLabel(QStringLiteral("only"), 0, true);
    QCOMPARE(plot.seriesPoints(1)->at(0).label, QStringLiteral("only"));
    QCOMPARE(plot.seriesPoints(0)->at(0).label, QString());
    // With no current series, the label operations of the current series give nothing.
    plot.currentLegendRowChanged(-1);
    QCOMPARE(plot.labelCount(), 0);
    QCOMPARE(plot.labelAt(2), QString());
    // Unlike the label calls, currentSeries() falls back to the last series when no row is chosen.
    QVERIFY(plot.currentSeries() == plot.lastSeries());
}

void TestLinePlotWidget::computedSeries()
{
    LinePlotWidget plot;
    QVector<LinePlotPoint> first(3), second(3);
    for (int i = 0; i < 3; ++i) {
        first[i].value = 10 * (i + 1);
        first[i].time = 100 + i;
        first[i].label = i == 1 ? QStringLiteral("mark") : QString();
        second[i].value = i;
    }
    // The function is called for each index of the first vector: 10 - 0 + 0.5 = 10.5, 20 - 1 + 0.5
    // = 19.5 and 30 - 2 + 0.5 = 28.5. Labels and times are taken from the first vector too.
    plot.addComputedSeries(QStringLiteral("diff"), first, second, 0.5, &linePlotDifference);
    QCOMPARE(linePlotValues(plot, 0), (QList<double>{10.5, 19.5, 28.5}));
    QCOMPARE(plot.seriesPoints(0)->at(1).label, QStringLiteral("mark"));
    QCOMPARE(plot.seriesPoints(0)->at(2).time, 102);
    // Computes the same series anew with 1.0 as the extra value and replaces the three points
    // instead of adding to them.
    plot.refillComputedSeries(first, second, 1.0, &linePlotDifference, true);
    QCOMPARE(linePlotValues(plot, 0), (QList<double>{11, 20, 29}));
    // Only the last index is computed, 30 - 2 + 2 = 30, and the new point takes the time 102 from
    // there.
    plot.appendComputedValue(first, second, 2.0, &linePlotDifference, false);
    QCOMPARE(linePlotValues(plot, 0).last(), 30.0);
    QCOMPARE(plot.lastPoint()->time, 102);
    // An empty first vector has no last point, so nothing is appended and the length stays at 4.
    plot.appendComputedValue({}, second, 2.0, &linePlotDifference, false);
    QCOMPARE(plot.maxSeriesLength(), 4);
}

void TestLinePlotWidget::storedSeriesRoundTrip()
{
    LinePlotWidget plot;
    linePlotFill(plot, {{1.5, 2.5, -1000001.0}});
    plot.setLabel(QStringLiteral("L"), 1, true);
    DataFile file;
    QVERIFY(plot.exportValues(&file, QStringLiteral("exp/env"), QStringLiteral("plots"), false));
    const QString text = file.getString(QStringLiteral("exp/env"), QStringLiteral("plots"));
    // The stored form: count, then value, label, time per point.
    QDataStream stream(QByteArray::fromBase64(text.toLatin1()));
    qint32 count = 0;
    stream >> count;
    QCOMPARE(count, 3);
    double value = 0;
    QString label;
    qint32 time = 0;
    stream >> value >> label >> time;
    QCOMPARE(value, 1.5);
    // The times start at 1000 because linePlotFill() counts from there.
    QCOMPARE(time, 1000);
    stream >> value >> label >> time;
    QCOMPARE(label, QStringLiteral("L"));

    LinePlotWidget other;
    other.addStoredSeries(QStringLiteral("read"), text);
    QCOMPARE(linePlotValues(other, 0), (QList<double>{1.5, 2.5, -1000001.0}));
    QCOMPARE(other.labelAt(1), QStringLiteral("L"));
    QCOMPARE(other.series(0)->name(), QStringLiteral("read"));
    // An empty text still adds a series, only without points, so the indices of later series do
    // not depend on whether data was stored.
    other.addStoredSeries(QStringLiteral("empty"), QString());
    QCOMPARE(other.seriesCount(), 2);
    QCOMPARE(other.seriesPoints(1)->size(), 0);
}

void TestLinePlotWidget::exportValues()
{
    LinePlotWidget plot;
    linePlotFill(plot, {linePlotRamp(5), linePlotRamp(5, 11)});
    DataFile file;
    QVERIFY(plot.exportValues(&file, QStringLiteral("p"), QStringLiteral("all"), false));
    LinePlotWidget reader;
    reader.addStoredSeries(QStringLiteral("r"),
                           file.getString(QStringLiteral("p"), QStringLiteral("all")));
    // Only the last series is stored.
    QCOMPARE(linePlotValues(reader, 0), (QList<double>{11, 12, 13, 14, 15}));

    // Asking for the selection when there is none still returns true; reading the entry gives an
    // empty string.
    QVERIFY(plot.exportValues(&file, QStringLiteral("p"), QStringLiteral("sel"), true));
    QCOMPARE(file.getString(QStringLiteral("p"), QStringLiteral("sel")), QString());
    plot.setSelectionStart(1);
    plot.setSelectionEnd(2);
    QVERIFY(plot.exportValues(&file, QStringLiteral("p"), QStringLiteral("sel"), true));
    QDataStream stream(QByteArray::fromBase64(
            file.getString(QStringLiteral("p"), QStringLiteral("sel")).toLatin1()));
    QList<double> values;
    // For a selection every series is stored, one block after another in a single stream, each
    // with its own count. The blocks have to be read in turn: 2 and 3 from the first, 12 and 13
    // from the second.
    for (int s = 0; s < 2; ++s) {
        qint32 count = 0;
        stream >> count;
        // Checked before the loop, which relies on this count to stay within the block.
        QCOMPARE(count, 2);
        for (int i = 0; i < count; ++i) {
            double value = 0;
            QString label;
            qint32 time = 0;
            stream >> value >> label >> time;
            values.append(value);
        }
    }
    QCOMPARE(values, (QList<double>{2, 3, 12, 13}));
}

void TestLinePlotWidget::legendCoupling()
{
    LinePlotWidget plot;
    LegendWidget legend;
    plot.setLegend(&legend);
    plot.addSeries(QStringLiteral("first"));
    plot.addSeries(QStringLiteral("second"));
    plot.series(0)->setToolTip(QStringLiteral("about first"));
    // The tool tip was set after the series was added, so the legend's description is refreshed
    // explicitly.
    plot.updateLegend();
    QCOMPARE(legend.count(), 2);
    QCOMPARE(legend.item(0)->text(), QStringLiteral("first"));
    QCOMPARE(legend.item(0)->data(LegendWidget::DescriptionRole).toString(),
             QStringLiteral("about first"));
    QCOMPARE(legend.rowColor(1), plot.series(1)->color());
    // The series added last becomes the current one, and the legend follows.
    QCOMPARE(legend.currentRow(), 1);
    // The coupling works in the other direction too: a row chosen in the legend becomes the plot's
    // current series. Clearing the plot then empties the legend.
    legend.setCurrentRow(0);
    QCOMPARE(plot.plotPrivate()->currentSeries(), 0);
    plot.clear(false);
    QCOMPARE(legend.count(), 0);
    QCOMPARE(plot.seriesCount(), 0);
}

void TestLinePlotWidget::copyFrom()
{
    LinePlotWidget source;
    LegendWidget legend;
    source.setLegend(&legend);
    linePlotFill(source, {linePlotRamp(4)});
    source.setSelectionEnabled(true);
    source.setShowSeconds(true);
    source.setGraduation(4);
    source.setTitle(QStringLiteral("Area"));
    source.series(0)->setToolTip(QStringLiteral("tip"));
    LinePlotWidget copy;
    // Has to disappear, as copying replaces the series that are already there.
    copy.addSeries(QStringLiteral("old"));
    copy.copyFrom(source);
    QCOMPARE(copy.seriesCount(), 1);
    QCOMPARE(linePlotValues(copy, 0), (QList<double>{1, 2, 3, 4}));
    QCOMPARE(copy.series(0)->toolTip(), QStringLiteral("tip"));
    QVERIFY(copy.selectionEnabled());
    QVERIFY(copy.showSeconds());
    QCOMPARE(copy.graduation(), 4);
    QCOMPARE(copy.title(), QStringLiteral("Area"));
    // The legend is shared and not duplicated. The copy also has to react to its signal, which the
    // selection of row 0 below proves.
    QCOMPARE(copy.legend(), &legend);
    legend.addRow(Qt::red, QStringLiteral("a"), QString());
    legend.setCurrentRow(0);
    QCOMPARE(copy.plotPrivate()->currentSeries(), 0);
}

void TestLinePlotWidget::settings()
{
    LinePlotWidget plot;
    plot.setGraduation(5);
    plot.setPrecision(3);
    plot.setShowSeconds(true);
    plot.setLabelColor(QColor(0x112233));
    plot.saveSettings(QStringLiteral("lineplot"));
    // A second plot reads the values back by name, so they cannot simply be left over in the first
    // one.
    LinePlotWidget other;
    other.loadSettings(QStringLiteral("lineplot"));
    QCOMPARE(other.graduation(), 5);
    QCOMPARE(other.precision(), 3);
    QVERIFY(other.showSeconds());
    QCOMPARE(other.labelColor(), QColor(0x112233));
    LinePlotWidget fresh;
    // Nothing is saved under this name in the test, so the fallback values apply.
    fresh.loadSettings(QStringLiteral("lineplotEmpty"));
    QCOMPARE(fresh.titleFontSize(), 15);
    QCOMPARE(fresh.graduation(), 10);
}

void TestLinePlotWidget::scaleDialogForm()
{
    LonePlotScaleDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Y Axis"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // Ties the dialog to its size hint, so the user cannot resize it.
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(dialog.layout()->spacing(), 4);
    QCOMPARE(dialog.manualScaleCheck()->text(), QStringLiteral("Manual scale"));
    QCOMPARE(dialog.yMinEdit()->minimum(), -100000.0);
    // The two limits differ in range: the lower one may be negative down to -100000, the upper one
    // may not go below 0.
    QCOMPARE(dialog.yMaxEdit()->minimum(), 0.0);
    QCOMPARE(dialog.yMaxEdit()->decimals(), 2);
    auto *form = dialog.findChild<QFormLayout *>(QStringLiteral("formLayout"));
    QVERIFY(form);
    QCOMPARE(form->horizontalSpacing(), 4);
    // A negative maximum shows as 0.
    dialog.yMaxEdit()->setValue(-5);
    QCOMPARE(dialog.yMaxEdit()->value(), 0.0);
    // Typing a limit ticks "Manual scale".
    dialog.manualScaleCheck()->setChecked(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Typing goes into the line edit inside the spin box. Its text is selected so that "12"
    // replaces the old number instead of being added to it.
    QLineEdit *edit = dialog.yMinEdit()->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(dialog.yMinEdit(), QStringLiteral("12"));
    QCOMPARE(dialog.yMinEdit()->value(), 12.0);
    QVERIFY(dialog.manualScaleCheck()->isChecked());
    dialog.manualScaleCheck()->setChecked(false);
    // A change from 0 to 7 made in code has the same effect as typing. Whoever fills in the dialog
    // must therefore set the check box last.
    dialog.yMaxEdit()->setValue(7);
    QVERIFY(dialog.manualScaleCheck()->isChecked());
}

// A class with Q_OBJECT that is defined in a .cpp file needs its generated meta-object code
// included after it, as on the next line; otherwise the test does not link.
VELMORA_TEST_MAIN(TestLinePlotWidget)
#include "tst_lineplotwidget.moc"
