/*
 * Checks the data side of LinePlotWidgetPrivate without painting: its series, labels, ranges,
 * selection, stored point lists and settings. Values enter by appending, by computing from source
 * points or by decoding text, and the tests read them back from the series or through a base64
 * round trip. Each test starts with a fresh plot. The settings test alone goes through the
 * AppConfig singleton, which has to be loaded before settings are read and released before its
 * file is inspected.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "display/colorbyindex.h"
#include "document/datafile.h"
#include "plot/lineplotwidget_p.h"

#include <QBuffer>
#include <QDataStream>
#include <QSettings>

namespace {

// Appends to what the series already holds, with times one apart: three values from the default
// start get the times 100, 101 and 102.
inline void fill(LinePlotSeries *series, const QVector<double> &values, int firstTime = 100)
{
    for (int i = 0; i < values.size(); ++i)
        series->appendValue(values.at(i), firstTime + i);
}

// The callback handed to the computing methods. The two parameters enter with opposite signs, so
// swapping them changes the result: a value of 1.0 with p1 = 0 and p2 = 1 gives 9, the other way
// round 11.
inline double valueTimesTen(const QVector<LinePlotPoint> &source, int p1, int p2, int index)
{
    return source.at(index).value * 10 + p1 - p2;
}

// Reads the given number of point lists, stored back to back, and joins them into one. The joined
// result does not show where a list ended, so callers check sizes as sums. Reading stops at the
// first list that fails and keeps the points before it.
inline QVector<LinePlotPoint> decodeAll(const QString &base64, int lists)
{
    QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    // The buffer works on the byte array itself, which therefore has to outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    QVector<LinePlotPoint> points;
    for (int i = 0; i < lists; ++i) {
        LinePlotSeries series;
        if (!series.readPoints(stream))
            break;
        points += series.points();
    }
    return points;
}

} // namespace

class TestLinePlotData : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        LinePlotWidgetPrivate plot;
        QCOMPARE(plot.fontSize(), 10);
        QCOMPARE(plot.titleFontSize(), 14);
        QCOMPARE(plot.labelColor(), QColor(211, 17, 69));
        QCOMPARE(plot.blockColor(), QColor(108, 179, 62));
        QCOMPARE(plot.addNumbersColor(), QColor(0, 150, 214));
        QCOMPARE(plot.horizontalZoom(), 10);
        QCOMPARE(plot.verticalZoom(), 1);
        QVERIFY(plot.isAutoRange());
        QVERIFY(plot.showPoints());
        QVERIFY(plot.showHighlightTime());
        QVERIFY(!plot.showSeconds());
        QCOMPARE(plot.graduation(), 10);
        QCOMPARE(plot.precision(), 2);
        QCOMPARE(plot.rangeMax(), 100.0);
        // -1 stands for no current series, as it does below for no selection start.
        QCOMPARE(plot.currentSeries(), -1);
        QVERIFY(plot.contentRect().isNull());
        QCOMPARE(plot.selectionStart(), -1);
    }

    void seriesAccess()
    {
        LinePlotWidgetPrivate plot;
        // With no series at all, the lookups give null and the lengths 0.
        QVERIFY(!plot.series(0));
        QVERIFY(!plot.lastSeries());
        QVERIFY(!plot.currentOrLastSeries());
        QVERIFY(!plot.currentPoints());
        QVERIFY(!plot.lastPointOfCurrent());
        QCOMPARE(plot.maxSeriesLength(), 0);
        QCOMPARE(plot.minSeriesLength(), 0);

        plot.addSeries("a");
        plot.addSeries("b");
        plot.addSeries("c");
        // Adding a series makes it the current one.
        QCOMPARE(plot.currentSeries(), 2);
        QCOMPARE(plot.series(0)->color(), colorByIndex(0));
        QCOMPARE(plot.series(2)->color(), colorByIndex(2));
        QVERIFY(plot.series(1)->toolTip().isEmpty());
        QVERIFY(!plot.series(3));
        QVERIFY(!plot.seriesPoints(-1));
        fill(plot.series(0), {1, 2, 3});
        fill(plot.series(1), {5});
        QCOMPARE(plot.maxSeriesLength(), 3);
        // Series "c" is still empty and counts as the shortest.
        QCOMPARE(plot.minSeriesLength(), 0);
        plot.setCurrentSeries(0);
        QCOMPARE(plot.currentPoints()->size(), 3);
        QCOMPARE(plot.lastPointOfCurrent()->value, 3.0);
        // An index past the end is not simply ignored: series 0 would then stay current, whereas
        // the last series is what comes back.
        plot.setCurrentSeries(9);
        QCOMPARE(plot.currentOrLastSeries(), plot.series(2));
        QCOMPARE(plot.lastSeriesPoints(), plot.seriesPoints(2));
    }

    void dataRange()
    {
        LinePlotWidgetPrivate plot;
        // Both start at 1 to show that the call writes 0 when there is no data.
        double max = 1;
        double min = 1;
        plot.dataRange(&max, &min);
        QCOMPARE(max, 0.0);
        QCOMPARE(min, 0.0);
        plot.addSeries("a");
        // -2000000 marks a point without a value. It takes no part in the range, which stays 0 to
        // 0 although the series has a point.
        plot.series(0)->appendValue(-2000000.0, 1);
        plot.dataRange(&max, &min);
        QCOMPARE(max, 0.0);
        QCOMPARE(min, 0.0);
        plot.addSeries("b");
        // The marker is still in front of these values. The range spans both series: the maximum
        // 12 comes from "b", the minimum -7 from "a".
        fill(plot.series(0), {4, -7});
        fill(plot.series(1), {12, 3});
        plot.dataRange(&max, &min);
        QCOMPARE(max, 12.0);
        QCOMPARE(min, -7.0);
    }

    void valueRange()
    {
        LinePlotWidgetPrivate plot;
        plot.setValueRange(50.0, -5.0);
        QCOMPARE(plot.rangeMax(), 50.0);
        QCOMPARE(plot.rangeMin(), -5.0);
        // The bounds may come in either order; the larger becomes the maximum. The added 1e-13
        // lies within the relative tolerance of about 1e-12 that QCOMPARE allows for doubles.
        plot.setValueRange(-5.0, 50.0 + 1e-13);
        QCOMPARE(plot.rangeMax(), 50.0);
    }

    void liveValues()
    {
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        plot.addSeries("b");
        plot.appendValueToAll(1.5, 10);
        QCOMPARE(plot.series(1)->count(), 1);

        QVector<LinePlotPoint> source;
        // An empty source has no last point to compute from, so nothing is appended.
        plot.appendComputedValueToAll(source, 0, 0, valueTimesTen);
        QCOMPARE(plot.series(0)->count(), 1);
        source.append({2.0, 20, QString()});
        source.append({3.0, 21, QString("mark")});
        // Only the last source point is used, and its time is taken over: 3.0 * 10 + 1 - 0 = 31 at
        // time 21.
        plot.appendComputedValueToAll(source, 1, 0, valueTimesTen);
        QCOMPARE(plot.series(0)->points().at(1).value, 31.0);
        QCOMPARE(plot.series(1)->points().at(1).time, 21);

        plot.setCurrentSeries(0);
        // Position -1 means the last point, here index 1.
        plot.setLabelOnCurrent("cur", -1);
        plot.setLabelOnAll("all", 0);
        QCOMPARE(plot.labelAt(1), QString("cur"));
        QCOMPARE(plot.labelAt(0), QString("all"));
        // The source point's "mark" did not come along: computing a live value takes over the time
        // but not the label. Filling a whole series, tested below, does copy labels.
        QCOMPARE(plot.series(1)->labelAt(1), QString());
        QCOMPARE(plot.series(1)->labelAt(0), QString("all"));
        QCOMPARE(plot.labelCount(), 2);
        // Label lookups go to the current series, so without one they find nothing although the
        // labels still exist.
        plot.setCurrentSeries(-1);
        QCOMPARE(plot.labelAt(0), QString());
        QCOMPARE(plot.labelCount(), 0);
        // Without a current series this changes nothing; series 0 keeps "all".
        plot.setLabelOnCurrent("none", 0);
        QCOMPARE(plot.series(0)->labelAt(0), QString("all"));
    }

    void computedSeries()
    {
        LinePlotWidgetPrivate plot;
        const QVector<LinePlotPoint> source = {{1.0, 5, QString()}, {2.0, 6, QString("L")}};
        plot.fillLastSeries(source, 0, 0, valueTimesTen, false); // no series: nothing
        // With p1 = 0 and p2 = 1 the values are 10 - 1 = 9 and 20 - 1 = 19; times and labels come
        // from the source.
        plot.addComputedSeries("c", source, 0, 1, valueTimesTen);
        QCOMPARE(plot.series(0)->values(), QVector<double>({9.0, 19.0}));
        QCOMPARE(plot.series(0)->labelAt(1), QString("L"));
        QCOMPARE(plot.series(0)->points().at(1).time, 6);
        // The last argument decides between appending and replacing: false adds two points to the
        // two present, true below starts again from an empty series.
        plot.fillLastSeries(source, 0, 0, valueTimesTen, false);
        QCOMPARE(plot.series(0)->count(), 4);
        plot.fillLastSeries(source, 0, 0, valueTimesTen, true);
        QCOMPARE(plot.series(0)->values(), QVector<double>({10.0, 20.0}));
    }

    void padAndTruncate()
    {
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        plot.addSeries("b");
        fill(plot.series(0), {1, 2, 3, 4, 5}, 100);
        fill(plot.series(1), {1}, 50);
        // Series "a" is long enough and stays as it is. Series "b" grows from 1 point to 4, its
        // times running on from 50 to 53, and the last added point holds a plain 0, not the marker
        // for a missing value.
        plot.padAll(3);
        QCOMPARE(plot.series(0)->count(), 5);
        QCOMPARE(plot.series(1)->count(), 4);
        QCOMPARE(plot.series(1)->points().at(3).time, 53);
        QCOMPARE(plot.series(1)->points().at(3).value, 0.0);

        // Only "a" loses a point. Series "b" already has 4, so it gets no undo step and its undo
        // position stays -1.
        plot.truncateAll(4);
        QCOMPARE(plot.series(0)->count(), 4);
        QCOMPARE(plot.series(1)->count(), 4);
        QCOMPARE(plot.series(1)->undoPosition(), -1);
        // Brings back the point cut from "a".
        plot.undoAll();
        QCOMPARE(plot.series(0)->count(), 5);
    }

    void clearAndResetView()
    {
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        fill(plot.series(0), {1, 2, 3});
        plot.setAutoRange(false);
        plot.setValueRange(3, 4);
        plot.setHorizontalZoom(4);
        // Set after the values, because a selection index outside the data is refused.
        plot.setSelectionStart(1);
        plot.setSelectionEnd(2);
        // Drops the points but keeps the series and its name. Zoom and selection go back to their
        // defaults, while the auto range setting stays off.
        plot.resetView();
        QCOMPARE(plot.seriesCount(), 1);
        QCOMPARE(plot.series(0)->count(), 0);
        QCOMPARE(plot.series(0)->name(), QString("a"));
        QCOMPARE(plot.horizontalZoom(), 10);
        QCOMPARE(plot.selectionStart(), -1);
        QVERIFY(!plot.isAutoRange());
        // Goes further than resetView(): the series themselves are removed, and the auto range and
        // value range return to their defaults.
        plot.clearAll();
        QCOMPARE(plot.seriesCount(), 0);
        QVERIFY(plot.isAutoRange());
        QCOMPARE(plot.rangeMin(), 0.0);
        QCOMPARE(plot.currentSeries(), -1);
    }

    void storedPointLists()
    {
        LinePlotWidgetPrivate plot;
        QCOMPARE(plot.seriesToBase64(), QString());
        plot.addSeries("a");
        plot.addSeries("b");
        fill(plot.series(0), {1, 2, 3});
        fill(plot.series(1), {7, 8});
        // The text holds the last series only.
        const QVector<LinePlotPoint> stored = decodeAll(plot.seriesToBase64(), 1);
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).value, 7.0);

        QCOMPARE(plot.selectionToBase64(), QString());
        // A selection with only one end set gives an empty text.
        plot.setSelectionStart(2);
        QCOMPARE(plot.selectionToBase64(), QString());
        // The ends may be set in reverse; the range is 1 to 2, both included. Series "a" gives 2
        // and 3, but "b" has only index 1 to offer and gives 8.
        plot.setSelectionEnd(1);
        // Every series' selected range in one stream, limited to each series.
        const QVector<LinePlotPoint> selected = decodeAll(plot.selectionToBase64(), 2);
        QCOMPARE(selected.size(), 3);
        QCOMPARE(selected.at(0).value, 2.0);
        QCOMPARE(selected.at(1).value, 3.0);
        QCOMPARE(selected.at(2).value, 8.0);

        QByteArray all;
        {
            // The inner block ends the stream before its bytes are used.
            QDataStream stream(&all, QIODevice::WriteOnly);
            plot.writeAllPoints(stream);
        }
        // All series are written one after the other with nothing in front of them: 3 + 2 = 5
        // points.
        QCOMPARE(decodeAll(QString::fromLatin1(all.toBase64()), 2).size(), 5);

        // There is no series 5 to load into, and the call has to cope with that. The next one
        // replaces the values of series 0 with those of "b".
        plot.loadSeries(5, plot.seriesToBase64());
        plot.loadSeries(0, plot.seriesToBase64());
        QCOMPARE(plot.series(0)->values(), QVector<double>({7.0, 8.0}));

        LinePlotWidgetPrivate single;
        single.addSeries("old");
        // An empty text leaves the existing series alone; a filled one replaces it with a nameless
        // series, which becomes current.
        single.loadSingleSeriesBase64(QString());
        QCOMPARE(single.series(0)->name(), QString("old"));
        single.loadSingleSeriesBase64(plot.seriesToBase64());
        QCOMPARE(single.seriesCount(), 1);
        QCOMPARE(single.series(0)->name(), QString());
        QCOMPARE(single.series(0)->count(), 2);
        QCOMPARE(single.currentSeries(), 0);
    }

    void storeValuesInADocument()
    {
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        fill(plot.series(0), {1, 2, 3, 4});
        DataFile file;
        // The last argument chooses between the last series (false) and the selected range (true).
        QVERIFY(plot.storeValues(&file, "plotdata", "plots", false));
        QCOMPARE(file.getString("plotdata", "plots"), plot.seriesToBase64());
        plot.setSelectionStart(1);
        plot.setSelectionEnd(2);
        QVERIFY(plot.storeValues(&file, "plotdata", "sel", true));
        // Points 1 and 2 of the single series, hence one list of two.
        QCOMPARE(decodeAll(file.getString("plotdata", "sel"), 1).size(), 2);
        // Without a document to write to, the result is false.
        QVERIFY(!plot.storeValues(nullptr, "plotdata", "x", false));

        LinePlotWidgetPrivate back;
        back.addSeriesWithData("copy", file.getString("plotdata", "plots"));
        QCOMPARE(back.series(0)->values(), QVector<double>({1, 2, 3, 4}));
    }

    void copyFrom()
    {
        LinePlotWidgetPrivate source;
        source.addSeries("a");
        source.addSeries("b");
        fill(source.series(0), {1, 2, 3, 4, 5});
        // Adding "b" made it current, so the series index 0 set further down differs from what a
        // plain rebuild would leave.
        fill(source.series(1), {6, 7});
        source.series(1)->setToolTip("tip");
        source.setFontSize(12);
        source.setTitleFontSize(20);
        source.setShowHighlightTime(false);
        source.setAddNumbersColor(Qt::black);
        source.setLabelColor(Qt::green);
        source.setBlockColor(Qt::cyan);
        source.setSegmentView(true);
        source.setShowAddNumbers(true);
        source.setShowSeconds(true);
        source.setShowPoints(false);
        source.setGraduation(4);
        source.setPrecision(1);
        source.setHorizontalZoom(3);
        source.setVerticalZoom(2);
        source.setXAxisTitle("Time");
        source.setYAxisTitle("px");
        source.setTitle("Area");
        source.setAutoRange(false);
        source.setValueRange(10, 20);
        source.setCurrentSeries(0);
        // Index 4 exists only in "a", the longer series. The ends are reversed on purpose: the
        // copy has to keep them as 4 and 1, not sorted.
        source.setSelectionStart(4);
        source.setSelectionEnd(1);

        LinePlotWidgetPrivate copy;
        copy.addSeries("old");
        // Neither the default 14 nor the source's 20, so the check at the end can tell keeping
        // from copying and from resetting.
        copy.setTitleFontSize(9);
        copy.copyFrom(source);
        // The copy's own "old" series is gone; the source's two replace it rather than join it.
        QCOMPARE(copy.seriesCount(), 2);
        QCOMPARE(copy.series(0)->values(), source.series(0)->values());
        QCOMPARE(copy.series(1)->toolTip(), QString("tip"));
        QCOMPARE(copy.series(1)->color(), colorByIndex(1));
        QCOMPARE(copy.fontSize(), 12);
        QVERIFY(copy.isSegmentView());
        QVERIFY(copy.showAddNumbers());
        QVERIFY(copy.showSeconds());
        QVERIFY(!copy.showPoints());
        QCOMPARE(copy.graduation(), 4);
        QCOMPARE(copy.precision(), 1);
        QCOMPARE(copy.horizontalZoom(), 3);
        QCOMPARE(copy.verticalZoom(), 2);
        QCOMPARE(copy.labelColor(), QColor(Qt::green));
        QCOMPARE(copy.blockColor(), QColor(Qt::cyan));
        QCOMPARE(copy.xAxisTitle(), QString("Time"));
        QCOMPARE(copy.yAxisTitle(), QString("px"));
        QCOMPARE(copy.title(), QString("Area"));
        QVERIFY(!copy.isAutoRange());
        QCOMPARE(copy.rangeMin(), 10.0);
        QCOMPARE(copy.rangeMax(), 20.0);
        QCOMPARE(copy.currentSeries(), 0);
        QCOMPARE(copy.selectionStart(), 4);
        QCOMPARE(copy.selectionEnd(), 1);
        // Not copied.
        QCOMPARE(copy.titleFontSize(), 9);
        QVERIFY(copy.showHighlightTime());
        QCOMPARE(copy.addNumbersColor(), QColor(0, 150, 214));
    }

    void settings()
    {
        const QString path = TestSupport::testDataDir() + "config.ini";
        // AppConfig is shared by the whole process, so it is pointed at a file in the test
        // directory before any settings are read or written.
        AppConfig::instance()->load(path);

        LinePlotWidgetPrivate plot;
        plot.setTitleFontSize(30);
        plot.setPrecision(5);
        plot.setShowPoints(false);
        // Reading a group without stored values overwrites what was set above with defaults.
        plot.readSettings("emptygroup");
        // The default for reading is 15, while a newly built plot starts with 14.
        QCOMPARE(plot.titleFontSize(), 15);
        QCOMPARE(plot.precision(), 2);
        QCOMPARE(plot.graduation(), 10);
        QVERIFY(!plot.showSeconds());
        QVERIFY(plot.showPoints());
        QVERIFY(plot.showHighlightTime());
        // The same red as a new plot's label colour: 0xD3, 0x11 and 0x45 are 211, 17 and 69.
        QCOMPARE(plot.labelColor(), QColor(0xD31145));

        plot.setLabelColor(QColor(1, 2, 3));
        plot.setBlockColor(QColor(4, 5, 6));
        plot.setAddNumbersColor(QColor(7, 8, 9));
        plot.setFontSize(13);
        plot.setTitleFontSize(17);
        plot.setGraduation(6);
        plot.setPrecision(3);
        plot.setShowSeconds(true);
        plot.setShowPoints(false);
        plot.setShowHighlightTime(false);
        // Values differing from the defaults go out under this group, so the second plot can only
        // get them by reading them back.
        plot.writeSettings("areaplot");

        LinePlotWidgetPrivate other;
        other.readSettings("areaplot");
        QCOMPARE(other.labelColor(), QColor(1, 2, 3));
        QCOMPARE(other.blockColor(), QColor(4, 5, 6));
        QCOMPARE(other.addNumbersColor(), QColor(7, 8, 9));
        QCOMPARE(other.fontSize(), 13);
        QCOMPARE(other.titleFontSize(), 17);
        QCOMPARE(other.graduation(), 6);
        QCOMPARE(other.precision(), 3);
        QVERIFY(other.showSeconds());
        QVERIFY(!other.showPoints());
        QVERIFY(!other.showHighlightTime());

        AppConfig::release(); // writes the file
        // Opened only after the release, as the values are not in the file before it.
        QSettings stored(path, QSettings::IniFormat);
        // The key is checked letter by letter as stored; with another spelling, values in files
        // already written would no longer be found.
        QCOMPARE(stored.value("areaplot/Precission").toInt(), 3);
        QVERIFY(stored.contains("areaplot/TitleFontSize"));
    }
};

VELMORA_TEST_MAIN(TestLinePlotData)
#include "tst_lineplotdata.moc"
