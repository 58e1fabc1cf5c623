/*
 * Checks a widget that stacks several line plots over shared points, with area and intensity fed
 * in and energy, area deviation and entropy computed from them. The tests feed points through
 * addEnvironmentValue() and read the results back by plot name or from the widget's entries, some
 * by way of a painted image, a data file or an exported table. Every test builds its own widgets,
 * while the application settings are one shared instance that is loaded before the first test.
 * Tests that use the mouse or ask isVisible() show the window first, and those that export a table
 * set up the answer to the file dialog before starting the export.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/testmain.h"
#include "tests/support/textrecorder.h"

#include "app/appconfig.h"
#include "display/legendwidget.h"
#include "display/multiplotwidget.h"
#include "document/datafile.h"
#include "plot/lineplotseries.h"
#include "tests/app/modaldialog.h"

#include <QAction>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The value a computed plot holds at a point where there is no result yet, for instance too few
// points before it. Tests compare against it exactly, so it has to match what the widget stores.
constexpr double multiPlotTestMissing = -2000000.0;

// Prints the active sheet as a JSON array of rows, so that a workbook can be checked by the same
// code as a CSV file. An empty cell becomes null. It needs a Python with openpyxl.
const char *const multiPlotReadWorkbook = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps([[c.value for c in row] for row in ws.iter_rows()]))
)";

// A stack of 400 x 600 pixels with one series per name, painted once.
void multiPlotPrepare(MultiPlotWidget &widget, const QStringList &series)
{
    widget.resize(400, 600);
    for (const QString &name : series)
        widget.addSeries(name);
}

QVector<double> multiPlotSeriesValues(const MultiPlotWidget &widget, const QString &name,
                                      int series = 0)
{
    // Stays empty when the name is unknown or the series has no points, so a caller should expect
    // an empty vector rather than a failure here.
    QVector<double> values;
    const MultiPlotWidget::PlotEntry *entry = widget.findPlot(name);
    if (entry && entry->plot->seriesPoints(series))
        for (const LinePlotPoint &p : *entry->plot->seriesPoints(series))
            values.append(p.value);
    return values;
}

// Gives seconds since the epoch for a time of day on 5 March 2024 in the machine's own time zone.
// The export tests expect the same clock time back as text, which therefore holds in whatever zone
// they run.
int multiPlotLocalTime(int hour, int minute, int second)
{
    return int(QDateTime(QDate(2024, 3, 5), QTime(hour, minute, second), Qt::LocalTime)
                       .toSecsSinceEpoch());
}

} // namespace

// Qt Test runs the private slots as tests, initTestCase() first. A slot ending in _data supplies
// the rows for the test of the same name, which then runs once per row.
class TestMultiPlotWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("settings.ini"));
    }

    void construction();
    void environmentValues();
    void entropyAfterStart();
    void sharedSelection();
    void cutAndUndoRecompute();
    void viewMenuKeepsOnePlot();
    void visibilitySettings();
    void dataFile();
    void dataFileWithoutIntensity();
    void copyFromNeedsSameEntries();
    void paintStacks();
    void pictureWithLegend();
    void legendBesideThePlots_data();
    void legendBesideThePlots();
    void unitClearOfTheArrow_data();
    void unitClearOfTheArrow();
    void exportOneRecording_data();
    void exportOneRecording();
    void exportTwoRecordings();
    void exportCancelled();
};

void TestMultiPlotWidget::construction()
{
    MultiPlotWidget widget;
    // The order matters: a position in these lists is the entry's index, which other tests use to
    // address a plot, such as 2 for energy.
    const QStringList names{"plots", "plote", "ploten", "plotdev", "plotm"};
    const QStringList titles{"Area", "Intensity", "Energy", "Area deviation", "Entropy"};
    QCOMPARE(widget.entries().size(), 5);
    for (int i = 0; i < 5; ++i) {
        const MultiPlotWidget::PlotEntry *entry = widget.entries().at(i);
        QCOMPARE(entry->name, names.at(i));
        QCOMPARE(entry->title, titles.at(i));
        QCOMPARE(entry->plot->title(), titles.at(i));
        QCOMPARE(entry->plot->timeCaption(), QStringLiteral("Time"));
        // The menu action carries the index of its entry as its data.
        QCOMPARE(entry->action->data().toInt(), i);
        QVERIFY(entry->action->isCheckable() && entry->action->isChecked());
        // Entries 0 and 1 take measured values and have no function; entries 2 to 4 compute
        // theirs.
        QCOMPARE(entry->valueFunction != nullptr, i >= 2);
    }
    QCOMPARE(widget.entries().at(1)->plot->unit(), QStringLiteral("R.U."));
    QCOMPARE(widget.entries().at(2)->plot->unit(), QStringLiteral("10E-2 J"));
    QCOMPARE(widget.viewMenu()->actions().size(), 5);
    // Adds two entries to the five. The one at index 5 repeats the name of entry 4 but has no
    // value function, so a lookup by that name has to return the earlier entry.
    widget.addEntropyPlots();
    QCOMPARE(widget.entries().size(), 7);
    QCOMPARE(widget.entries().at(5)->name, QStringLiteral("plotm"));
    QVERIFY(!widget.entries().at(5)->valueFunction);
    QVERIFY(!widget.entries().at(6)->action->isVisible());
    QCOMPARE(widget.findPlot(QStringLiteral("plotm")), widget.entries().at(4));
    QCOMPARE(widget.findPlot(QStringLiteral("none")), nullptr);
}

void TestMultiPlotWidget::environmentValues()
{
    MultiPlotWidget widget;
    multiPlotPrepare(widget, {QStringLiteral("rec")});
    // The areas alternate between 100 for even and 110 for odd points, at a constant intensity of
    // 50 and one second apart from 1000 to 1024.
    for (int i = 0; i < 25; ++i)
        widget.addEnvironmentValue(100 + (i % 2) * 10, 50, 1000 + i, false);
    QCOMPARE(widget.pointCount(), 25);
    // Energy is area times intensity times 4e-6; point 3 is odd, so 110 * 50 * 4e-6 = 0.022.
    QCOMPARE(multiPlotSeriesValues(widget, QStringLiteral("ploten")).at(3),
             110 * 50 * 4 * 0.000001);
    // The deviation needs 20 earlier points, so index 20 is the first with a result. The mean is
    // 105 and each value lies 5 away, which gives 20 * 25 = 500 over 19. Any 20 successive points
    // here hold ten of each value, so shifting the window by one would not change the number.
    const QVector<double> deviation = multiPlotSeriesValues(widget, QStringLiteral("plotdev"));
    for (int i = 0; i < 20; ++i)
        QCOMPARE(deviation.at(i), multiPlotTestMissing);
    // 10 values 100 and 10 values 110: sample deviation sqrt(20 * 25 / 19).
    QVERIFY(std::fabs(deviation.at(20) - std::sqrt(500.0 / 19)) < 1e-9);
    // startEntropy() has not been called and there are just 25 points, so no entropy exists at any
    // of them.
    const QVector<double> entropy = multiPlotSeriesValues(widget, QStringLiteral("plotm"));
    for (double value : entropy)
        QCOMPARE(value, multiPlotTestMissing);
    // The last point is number 24, an even one, hence 100. An unknown plot name gives 0 instead of
    // an error.
    QCOMPARE(widget.lastValue(QStringLiteral("plots")), 100.0);
    QCOMPARE(widget.lastValue(QStringLiteral("unknown")), 0.0);
    // Counts from the given point to the last one: 1024 - 1004 = 20. Index 25 is one past the end
    // and gives 0.
    QCOMPARE(widget.durationSeconds(4), 20);
    QCOMPARE(widget.durationSeconds(25), 0);
    // Feeds one plot by name; its last value becomes 7 in place of the 50 from the loop.
    widget.addValue(QStringLiteral("plote"), 7, 2000, false);
    QCOMPARE(widget.lastValue(QStringLiteral("plote")), 7.0);
}

void TestMultiPlotWidget::entropyAfterStart()
{
    MultiPlotWidget widget;
    multiPlotPrepare(widget, {QStringLiteral("rec")});
    for (int i = 0; i < 10; ++i)
        widget.addEnvironmentValue(100, 10, i, false);
    // Called with ten points present, so the start index recorded in the entropy plot's extra data
    // is that of the last one, 9.
    widget.startEntropy();
    QCOMPARE(widget.findPlot(QStringLiteral("plotm"))->extra.toMap().value("startindex").toInt(),
             9);
    // The areas have to vary, between 100 and 112 here, because the entropy divides by the
    // deviation of the last 20 points, which would be 0 for a constant area.
    for (int i = 10; i < 200; ++i)
        widget.addEnvironmentValue(100 + (i % 3) * (i % 7), 10, i, false);
    const QVector<double> entropy = multiPlotSeriesValues(widget, QStringLiteral("plotm"));
    // The entropy needs 180 points after the start index, so 0 to 188 have no value and 189 is the
    // first that does.
    for (int i = 0; i < 9 + 180; ++i)
        QCOMPARE(entropy.at(i), multiPlotTestMissing);
    QVERIFY(entropy.at(189) > multiPlotTestMissing);
    // Repeats the calculation from the area points: one minus the deviation over 180 points
    // divided by that over 20, in percent. Equal deviations would give 0, and a long window that
    // varies more than the short one gives a negative entropy, which is still above the missing
    // value.
    const double sd180 = MultiPlotWidget::areaDeviation(
            *widget.findPlot(QStringLiteral("plots"))->plot->lastSeriesPoints(), 180, 189);
    const double sd20 = MultiPlotWidget::areaDeviation(
            *widget.findPlot(QStringLiteral("plots"))->plot->lastSeriesPoints(), 20, 189);
    QVERIFY(std::fabs(entropy.at(189) - (1 - sd180 / sd20) * 100) < 1e-9);
    // Mid area: the mean of the last 20 values, of all values at the start.
    QVector<LinePlotPoint> points(3);
    // At index 1 the values 2 and 4 are averaged to 3; the 0 at index 2 lies after it and plays no
    // part.
    points[0].value = 2;
    points[1].value = 4;
    points[2].value = 0;
    QCOMPARE(MultiPlotWidget::midAreaValue(points, {}, {}, 1), 3.0);
    // With nothing but zeros up to the index, the result is the missing value and not 0.
    points[0].value = 0;
    points[1].value = 0;
    QCOMPARE(MultiPlotWidget::midAreaValue(points, {}, {}, 2), multiPlotTestMissing);
}

void TestMultiPlotWidget::sharedSelection()
{
    MultiPlotWidget widget;
    multiPlotPrepare(widget, {QStringLiteral("rec")});
    for (int i = 0; i < 30; ++i)
        widget.addEnvironmentValue(100 + i, 50, i, false);
    widget.setSelectionEnabled(true);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    LinePlotWidget *energy = widget.findPlot(QStringLiteral("ploten"))->plot;
    // Renders the plot at once, so that plotRect() and pointStep() below are read after a paint.
    energy->grab();
    QSignalSpy selection(&widget, &MultiPlotWidget::selectionChanged);
    QSignalSpy right(&widget, &MultiPlotWidget::rightClicked);
    // One pixel into the step of point 4. The release is five steps further right, so the drag
    // selects points 4 to 9.
    const int x = energy->plotRect().left() + 4 * energy->pointStep() + 1;
    QTest::mousePress(energy, Qt::RightButton, {}, QPoint(x, energy->height() / 2));
    QTest::mouseRelease(energy, Qt::RightButton, {},
                        QPoint(x + 5 * energy->pointStep(), energy->height() / 2));
    // A single signal, carrying the index of the pressed point.
    QCOMPARE(TestSupport::firstArgumentInts(right), QList<int>{4});
    // A lower bound, since the press and the release each change the selection and further signals
    // in between would do no harm.
    QVERIFY(selection.count() >= 2);
    // The mouse touched the energy plot alone, yet the same range must be selected in all plots of
    // the stack.
    for (const MultiPlotWidget::PlotEntry *entry : widget.entries()) {
        QCOMPARE(entry->plot->selectionStart(), 4);
        QCOMPARE(entry->plot->selectionEnd(), 9);
    }
    QVERIFY(widget.hasSelection());
    // Clearing has to emit one signal for the whole stack, not one for each of the five plots.
    const int before = selection.count();
    widget.clearSelection(true);
    QCOMPARE(selection.count(), before + 1);
    for (const MultiPlotWidget::PlotEntry *entry : widget.entries())
        QVERIFY(!entry->plot->hasSelection());
}

void TestMultiPlotWidget::cutAndUndoRecompute()
{
    MultiPlotWidget widget;
    multiPlotPrepare(widget, {QStringLiteral("rec")});
    // Ten points of area 100 followed by twenty of 200, so the first energy value shows whether
    // the leading points are still there.
    for (int i = 0; i < 30; ++i)
        widget.addEnvironmentValue(i < 10 ? 100 : 200, 50, i, false);
    // Sets the range on each plot directly, with no mouse involved. Both ends belong to the
    // selection, so 0 to 9 is ten points and the cut leaves 20.
    for (const MultiPlotWidget::PlotEntry *entry : widget.entries()) {
        entry->plot->setSelectionStart(0);
        entry->plot->setSelectionEnd(9);
    }
    widget.cutSelection();
    QCOMPARE(widget.pointCount(), 20);
    // The derived plots are recomputed from the points that remain.
    QCOMPARE(multiPlotSeriesValues(widget, QStringLiteral("ploten")).at(0),
             200 * 50 * 4 * 0.000001);
    QCOMPARE(multiPlotSeriesValues(widget, QStringLiteral("plotdev")).size(), 20);
    // Undo must bring back the computed plots along with the points: the first energy returns from
    // 0.04 to 0.02.
    widget.undo();
    QCOMPARE(widget.pointCount(), 30);
    QCOMPARE(multiPlotSeriesValues(widget, QStringLiteral("ploten")).at(0),
             100 * 50 * 4 * 0.000001);
    QCOMPARE(multiPlotSeriesValues(widget, QStringLiteral("plotdev")).size(), 30);
    // Removes point 25 and all after it, leaving 0 to 24, and the computed plots must shrink to
    // the same 25 points.
    widget.cutFrom(25, true);
    QCOMPARE(multiPlotSeriesValues(widget, QStringLiteral("plotm")).size(), 25);
    QCOMPARE(widget.findPlot(QStringLiteral("plotm"))->extra.toMap().value("startindex").toInt(),
             0);
}

void TestMultiPlotWidget::viewMenuKeepsOnePlot()
{
    MultiPlotWidget widget;
    // isVisible() is true for a child only when its window is shown, so the checks below depend on
    // this.
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    for (int i = 0; i < 4; ++i)
        widget.entries().at(i)->action->trigger();
    QCOMPARE(widget.firstVisiblePlot(), widget.entries().at(4));
    QAction *last = widget.entries().at(4)->action;
    // Triggering the last checked action would leave an empty stack, so the widget has to keep
    // both the check mark and the plot.
    last->trigger();
    QVERIFY(last->isChecked());
    QVERIFY(widget.entries().at(4)->plot->isVisible());
    // Unlike the menu, this call can hide the last plot, and firstVisiblePlot() is then null.
    widget.setPlotVisible(4, false, true);
    QCOMPARE(widget.firstVisiblePlot(), nullptr);
    // There are five entries, so index 9 is out of range and must change nothing.
    widget.setPlotVisible(9, true, false);
    QCOMPARE(widget.firstVisiblePlot(), nullptr);
    widget.setPlotVisibleByName(QStringLiteral("plote"), true, false);
    QCOMPARE(widget.firstVisiblePlot(), widget.entries().at(1));
}

void TestMultiPlotWidget::visibilitySettings()
{
    MultiPlotWidget widget;
    widget.setGraduation(6);
    widget.setPlotVisible(2, false, false);
    widget.saveSettings(QStringLiteral("multiplot"));
    AppConfig *config = AppConfig::instance();
    // Visibility is stored under the plot's name, not its index, within the group given to
    // saveSettings().
    QCOMPARE(config->value(QStringLiteral("multiplot/ploten_visible")).toBool(), false);
    QCOMPARE(config->value(QStringLiteral("multiplot/plots_visible")).toBool(), true);
    QCOMPARE(config->value(QStringLiteral("multiplot/Graduation")).toInt(), 6);

    MultiPlotWidget other;
    other.loadSettings(QStringLiteral("multiplot"));
    QVERIFY(!other.entries().at(2)->action->isChecked());
    // isHidden() reports an explicit hide even though this window is never shown, where
    // isVisible() would be false for every plot.
    QVERIFY(other.entries().at(2)->plot->isHidden());
    QCOMPARE(other.graduation(), 6);
    QCOMPARE(other.entries().at(4)->plot->graduation(), 6);

    // Loading may hide every plot.
    for (const char *name : {"plots", "plote", "ploten", "plotdev", "plotm"})
        config->setValue(QStringLiteral("allhidden/") + QLatin1String(name)
                                 + QStringLiteral("_visible"),
                         false);
    MultiPlotWidget hidden;
    hidden.loadSettings(QStringLiteral("allhidden"));
    // With no visible plot to ask, the scroll position falls back to 0 and the label to an empty
    // string.
    QCOMPARE(hidden.firstVisiblePlot(), nullptr);
    QCOMPARE(hidden.scrollPosition(), 0);
    QCOMPARE(hidden.labelAt(0), QString());
}

void TestMultiPlotWidget::dataFile()
{
    MultiPlotWidget source;
    multiPlotPrepare(source, {QStringLiteral("rec")});
    // More than 20 points, so the deviations compared at the end include computed values at 20 to
    // 24 and not just missing ones.
    for (int i = 0; i < 25; ++i)
        source.addEnvironmentValue(100 + i, 40 + i, 500 + i, false);
    DataFile file;
    file.setComments(QStringLiteral("monday"));
    QVERIFY(source.exportValues(&file, QStringLiteral("env"), false));
    QVERIFY(!file.getString(QStringLiteral("env"), QStringLiteral("plots")).isEmpty());
    QVERIFY(!file.getString(QStringLiteral("env"), QStringLiteral("plote")).isEmpty());
    // Computed plots are not stored.
    QVERIFY(file.getString(QStringLiteral("env"), QStringLiteral("ploten")).isEmpty());

    MultiPlotWidget target;
    target.resize(400, 600);
    // Gives each entry one series with the passed name and the file's comments as tool tip,
    // including the entries whose values the file lacks.
    QVERIFY(target.setDataFile(&file, QStringLiteral("env"), QStringLiteral("Recording")));
    for (const MultiPlotWidget::PlotEntry *entry : target.entries()) {
        QCOMPARE(entry->plot->seriesCount(), 1);
        QCOMPARE(entry->plot->series(0)->name(), QStringLiteral("Recording"));
        QCOMPARE(entry->plot->series(0)->toolTip(), QStringLiteral("monday"));
    }
    // The file holds no energy or deviation, so equality here means they were computed again from
    // the loaded area and intensity.
    QCOMPARE(multiPlotSeriesValues(target, QStringLiteral("ploten")),
             multiPlotSeriesValues(source, QStringLiteral("ploten")));
    QCOMPARE(multiPlotSeriesValues(target, QStringLiteral("plotdev")),
             multiPlotSeriesValues(source, QStringLiteral("plotdev")));
}

void TestMultiPlotWidget::dataFileWithoutIntensity()
{
    MultiPlotWidget source;
    source.addSeries(QStringLiteral("rec"));
    source.addEnvironmentValue(1, 2, 3, false);
    DataFile file;
    // Exports through the area plot itself instead of the stack, which leaves the section without
    // an intensity.
    source.findPlot(QStringLiteral("plots"))
            ->plot->exportValues(&file, QStringLiteral("env"), QStringLiteral("plots"), false);
    MultiPlotWidget target;
    // Loading is all or nothing: the area is present, but without the intensity no entry may
    // receive a series.
    QVERIFY(!target.setDataFile(&file, QStringLiteral("env"), QStringLiteral("r")));
    for (const MultiPlotWidget::PlotEntry *entry : target.entries())
        QCOMPARE(entry->plot->seriesCount(), 0);
    QVERIFY(!target.setDataFile(nullptr, QStringLiteral("env"), QStringLiteral("r")));
}

void TestMultiPlotWidget::copyFromNeedsSameEntries()
{
    MultiPlotWidget source;
    multiPlotPrepare(source, {QStringLiteral("rec")});
    source.addEnvironmentValue(5, 6, 7, false);
    source.setPlotVisible(1, false, false);
    MultiPlotWidget bigger;
    // Seven entries against the source's five, so copyFrom() must leave this widget as it was.
    bigger.addEntropyPlots();
    bigger.copyFrom(source);
    QCOMPARE(bigger.entries().at(0)->plot->seriesCount(), 0);

    MultiPlotWidget same;
    // With matching entries, the points and the visibility are both taken over. The intensity plot
    // is hidden in the source, and its value 6 is copied all the same.
    same.copyFrom(source);
    QCOMPARE(same.pointCount(), 1);
    QCOMPARE(same.lastValue(QStringLiteral("plote")), 6.0);
    QVERIFY(!same.entries().at(1)->action->isChecked());
    QVERIFY(same.entries().at(1)->plot->isHidden());
}

void TestMultiPlotWidget::paintStacks()
{
    MultiPlotWidget widget;
    multiPlotPrepare(widget, {QStringLiteral("rec")});
    for (int i = 0; i < 10; ++i)
        widget.addEnvironmentValue(10 + i, 20, i, false);
    for (int i = 0; i < 5; ++i)
        widget.setEntryVisible(widget.entries().at(i), i == 1 || i == 3);
    QImage image(300, 400, QImage::Format_ARGB32);
    // A new QImage has undefined content, and the checks below rely on untouched pixels being
    // white.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The four numbers are left, top, right and bottom. Rows 100 to 299 make 200 pixels, shared by
    // the two visible plots: 100 to 199 for entry 1 and 200 to 299 for entry 3.
    widget.paint(&painter, 0, 100, 299, 299, false, true);
    painter.end();
    const QRect first = widget.entries().at(1)->plot->plotRect();
    const QRect second = widget.entries().at(3)->plot->plotRect();
    QVERIFY(first.top() >= 100 && first.bottom() <= 199);
    QVERIFY(second.top() >= 200 && second.bottom() <= 299);
    // Nothing above the rectangle.
    for (int y = 0; y < 100; ++y)
        QCOMPARE(image.pixelColor(150, y), QColor(Qt::white));
    // No checked plot: nothing at all.
    for (int i = 0; i < 5; ++i)
        widget.entries().at(i)->action->setChecked(false);
    QImage blank(300, 400, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    QPainter blankPainter(&blank);
    widget.paint(&blankPainter, 0, 0, 299, 399, false, true);
    blankPainter.end();
    QCOMPARE(blank.pixelColor(150, 200), QColor(Qt::white));
}

void TestMultiPlotWidget::pictureWithLegend()
{
    MultiPlotWidget widget;
    multiPlotPrepare(widget, {QStringLiteral("first"), QStringLiteral("second")});
    for (int i = 0; i < 20; ++i)
        widget.addEnvironmentValue(10 + i, 20 + i, i, false);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QSize plotSize = widget.entries().at(4)->plot->size();
    QPixmap plain = widget.renderPixmap(false);
    // The plots are joined without gaps, so five of equal height give five times the height of
    // one.
    QCOMPARE(plain.size(), QSize(plotSize.width(), plotSize.height() * 5));
    LegendWidget legend;
    widget.setLegend(&legend);
    // The legend gets one row per series and not per plot, hence 2 for the five plots.
    widget.updateLegend();
    QCOMPARE(legend.count(), 2);
    const QPixmap legendPicture = LegendWidget::paintLegend(&legend, 1.0, false);
    const QPixmap joined = widget.renderPixmap(false);
    // The legend stands beside the plots with a gap of 10 pixels, so it adds to the width and
    // leaves the height alone.
    QCOMPARE(joined.width(), plain.width() + 10 + legendPicture.width());
    QCOMPARE(joined.height(), plain.height());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plots.png"));
    widget.saveImage(path, false);
    QImage read;
    QVERIFY(read.load(path, "PNG"));
    QCOMPARE(read.size(), joined.size());
    // Keeps a copy to look at when the variable is set; no check depends on it.
    if (qEnvironmentVariableIsSet("FINGERPANEL_SHOTS"))
        joined.save(QStringLiteral("/tmp/wt32-plots.png"));
    // With nothing to draw the result is a null pixmap, not an empty picture of some size.
    widget.setAllPlotsVisible(false, true);
    QVERIFY(widget.renderPixmap(false).isNull());
}

void TestMultiPlotWidget::legendBesideThePlots_data()
{
    // One right-to-left and one left-to-right language, which cover both sides the legend can
    // take.
    QTest::addColumn<QString>("language");
    QTest::newRow("ar") << "ar";
    QTest::newRow("de") << "de";
}

// The saved picture of the plots has the legend beside them on the side the
// window shows it: on the left in Arabic, 10 px from the plots (it stood at
// the right, across the picture from where the plots begin), as every other
// picture with a legend has it.
void TestMultiPlotWidget::legendBesideThePlots()
{
    QFETCH(QString, language);
    // Created before the widget and alive until the test ends, so the widget is built and rendered
    // while the language is in place.
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    MultiPlotWidget widget;
    multiPlotPrepare(widget, {QStringLiteral("first"), QStringLiteral("second")});
    for (int i = 0; i < 20; ++i)
        widget.addEnvironmentValue(10 + i, 20 + i, i, false);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Taken before a legend is set, as the reference for the part of the joined picture that holds
    // the plots.
    const QImage plain = widget.renderPixmap(false).toImage();
    LegendWidget legend;
    widget.setLegend(&legend);
    widget.updateLegend();
    const QImage rows = LegendWidget::paintLegend(&legend, 1.0, false).toImage();
    const QImage joined = widget.renderPixmap(false).toImage();
    QCOMPARE(joined.width(), plain.width() + 10 + rows.width());
    const bool rightToLeft = language == QLatin1String("ar");
    // With plots 400 and a legend 80 pixels wide, Arabic has the legend at 0 and the plots at 90,
    // while German has the plots at 0 and the legend at 410.
    const int legendX = rightToLeft ? 0 : plain.width() + 10;
    const int plotsX = rightToLeft ? rows.width() + 10 : 0;
    // Images of different formats do not compare as equal, so both sides are brought to RGB32,
    // which also leaves out the alpha channel.
    QCOMPARE(joined.copy(legendX, 0, rows.width(), rows.height())
                     .convertToFormat(QImage::Format_RGB32),
             rows.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(joined.copy(plotsX, 0, plain.width(), plain.height())
                     .convertToFormat(QImage::Format_RGB32),
             plain.convertToFormat(QImage::Format_RGB32));
    const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!shots.isEmpty())
        joined.save(shots + QStringLiteral("/environment_plots_%1.png").arg(language));
}

void TestMultiPlotWidget::unitClearOfTheArrow_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"ar", "de", "fr", "ru", "en"})
        QTest::newRow(language) << language;
}

// Each plot's unit over its value axis stands a blank clear of the axis's
// arrow: the Arabic units touched it.
void TestMultiPlotWidget::unitClearOfTheArrow()
{
    QFETCH(QString, language);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    MultiPlotWidget widget;
    multiPlotPrepare(widget, {QStringLiteral("rec")});
    for (int i = 0; i < 10; ++i)
        widget.addEnvironmentValue(10 + i, 20, i, false);
    // Collects the drawn text pieces with position, width and font instead of pixels. The height
    // of 1000 gives each of the five plots 200.
    TextRecorder recorder(QSize(400, 1000));
    {
        // The braces end the painter before the recorded texts are read.
        QPainter painter(&recorder);
        painter.setLayoutDirection(QGuiApplication::layoutDirection());
        widget.paint(&painter, 0, 0, 399, 999, false, true);
    }
    int units = 0;
    for (const MultiPlotWidget::PlotEntry *entry : widget.entries()) {
        const QRect plot = entry->plot->plotRect();
        if (plot.isEmpty())
            continue;
        // The unit: the pieces on the base line above the plot's top, by its
        // value axis.
        qreal unitLeft = 1e9;
        QFont font;
        for (const TextRecorder::Text &text : recorder.texts()) {
            // Accepts pieces whose base line is at most 30 pixels above the plot's top and that
            // start from 2 pixels left to 120 right of its left edge. For a plot at (50, 40) that
            // is x from 48 to 170 and y from 10 to 40.
            if (text.position.y() > plot.top() || text.position.y() < plot.top() - 30
                || text.position.x() < plot.left() - 2 || text.position.x() > plot.left() + 120
                || text.width <= 0)
                continue;
            // A unit may be drawn in several pieces, so the leftmost one marks where it begins,
            // and its font is used for measuring.
            if (text.position.x() < unitLeft) {
                unitLeft = text.position.x();
                font = text.font;
            }
        }
        // Still at the starting value of 1e9, so no text was found near this axis and there is
        // nothing to measure.
        if (unitLeft > 1e8)
            continue;
        ++units;
        // Measured for the recorder, so that the widths fit the device the text was painted on.
        const QFontMetricsF metrics(font, &recorder);
        // Takes the arrow to reach a third of the font's ascent right of the axis. With the axis
        // at 50, an ascent of 12 and a blank of 4, the arrow ends at 54 and the unit must begin at
        // 57 or later, one pixel being allowed for rounding.
        const qreal arrowRight = plot.left() + metrics.ascent() / 3.0;
        QVERIFY2(unitLeft - arrowRight >= metrics.horizontalAdvance(QLatin1Char(' ')) - 1.0,
                 qPrintable(QStringLiteral("%1: the unit at %2, the arrow to %3")
                                    .arg(entry->plot->unit())
                                    .arg(unitLeft)
                                    .arg(arrowRight)));
    }
    // Keeps the test from passing because the search above found no units.
    QVERIFY(units >= 3);
}

void TestMultiPlotWidget::exportOneRecording_data()
{
    QTest::addColumn<QString>("fileName");
    // The suffix of the chosen file decides between text and workbook; the content expected is the
    // same.
    QTest::newRow("csv") << "table.csv";
    QTest::newRow("xlsx") << "table.xlsx";
}

void TestMultiPlotWidget::exportOneRecording()
{
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    MultiPlotWidget widget;
    widget.addSeries(QStringLiteral("rec"));
    for (int i = 0; i < 3; ++i)
        widget.addEnvironmentValue(100 + i, 50, multiPlotLocalTime(9, 30, 5 + i), false);
    // Attached to point 0, so it must appear in the first row below the header.
    widget.addLabel(QStringLiteral("start"), 0);
    // Hidden plots are exported too.
    widget.setPlotVisible(2, false, false);
    // Has to come before the export, which does not return until its file dialog is answered.
    answerFileDialog(path);
    widget.exportToCsv(nullptr, QStringLiteral("suggested"));
    QJsonArray rows;
    if (fileName.endsWith(QLatin1String(".csv")))
        rows = TestSupport::readCsvRows(path);
    else
        rows = TestSupport::runPython(multiPlotReadWorkbook, path).array();
    // One header row and three points.
    QCOMPARE(rows.size(), 4);
    const QJsonArray header = rows.at(0).toArray();
    // The time, the label and the five plots. The date stands once, as the heading of the time
    // column, and the rows below hold the time of day alone.
    QCOMPARE(header.size(), 7);
    QCOMPARE(header.at(0).toString(), QStringLiteral("05.03.2024"));
    QCOMPARE(header.at(1).toString(), QStringLiteral("Label"));
    QCOMPARE(header.at(2).toString(), QStringLiteral("Area"));
    QCOMPARE(header.at(4).toString(), QStringLiteral("Energy"));
    QCOMPARE(header.at(6).toString(), QStringLiteral("Entropy"));
    const QJsonArray first = rows.at(1).toArray();
    QCOMPARE(first.at(0).toString(), QStringLiteral("09:30:05"));
    QCOMPARE(first.at(1).toString(), QStringLiteral("start"));
    const QJsonArray third = rows.at(3).toArray();
    QCOMPARE(third.at(0).toString(), QStringLiteral("09:30:07"));
    // CSV cells arrive as text, possibly with a decimal comma, and workbook cells as numbers; both
    // become a double.
    const auto number = [](const QJsonValue &value) {
        return value.isString()
                       ? value.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble()
                       : value.toDouble();
    };
    QCOMPARE(number(third.at(2)), 102.0);
    QCOMPARE(number(third.at(3)), 50.0);
    // The exact value is 0.0204; the tolerance leaves room for rounding in the file.
    QVERIFY(std::fabs(number(third.at(4)) - 102 * 50 * 4e-6) < 1e-3);
    // Three points are too few for a deviation or an entropy, and the internal missing value must
    // not show up in the table. An empty cell reads as 0 here too.
    QCOMPARE(number(third.at(5)), 0.0);
    QCOMPARE(number(third.at(6)), 0.0);
}

void TestMultiPlotWidget::exportTwoRecordings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.csv"));
    MultiPlotWidget widget;
    widget.addSeries(QStringLiteral("one"));
    widget.addSeries(QStringLiteral("two"));
    for (int i = 0; i < 2; ++i)
        widget.addEnvironmentValue(10 + i, 5, multiPlotLocalTime(8, 0, i), false);
    answerFileDialog(path);
    widget.exportToCsv(nullptr, QString());
    const QJsonArray rows = TestSupport::readCsvRows(path);
    // The series names, a row that starts empty, the column headings and two points.
    QCOMPARE(rows.size(), 5);
    const QJsonArray names = rows.at(0).toArray();
    QCOMPARE(names.at(0).toString(), QStringLiteral("one"));
    // The second block starts after the first block's 7 columns.
    QCOMPARE(names.at(7).toString(), QStringLiteral("two"));
    const QJsonArray header = rows.at(2).toArray();
    // Each block repeats the same seven columns, so the second has its label at 7 + 1 = 8 and its
    // entropy at 7 + 6 = 13.
    QCOMPARE(header.at(1).toString(), QStringLiteral("Label"));
    QCOMPARE(header.at(8).toString(), QStringLiteral("Label"));
    QCOMPARE(header.at(13).toString(), QStringLiteral("Entropy"));
    QCOMPARE(rows.at(1).toArray().at(0).toString(), QString());
    QCOMPARE(rows.at(4).toArray().at(7).toString(), QStringLiteral("08:00:01"));
}

void TestMultiPlotWidget::exportCancelled()
{
    QTemporaryDir dir;
    // No dialog answer is prepared at this point, because a widget without series must return
    // before asking for a file.
    MultiPlotWidget widget;
    // No series: no dialog at all.
    widget.exportToCsv(nullptr, QStringLiteral("x"));
    widget.addSeries(QStringLiteral("rec"));
    widget.addEnvironmentValue(1, 2, 3, false);
    // An empty path stands for a cancelled dialog. The suggested name lies in the temporary
    // directory, so a file written in spite of that would be counted below.
    answerFileDialog(QString());
    widget.exportToCsv(nullptr, dir.filePath(QStringLiteral("x.csv")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after it.
VELMORA_TEST_MAIN(TestMultiPlotWidget)
#include "tst_multiplotwidget.moc"
