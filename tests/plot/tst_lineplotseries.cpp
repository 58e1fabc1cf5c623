/*
 * Checks LinePlotSeries through its public calls: building and rebuilding segments, padding,
 * labels, cutting with undo, and the stored byte form. Small helpers build series with predictable
 * values and pass bytes through QDataStream, so expected results can be worked out by plain
 * arithmetic. Tests either change a series and compare its points and totals, or write it out,
 * read the bytes back and compare. Slots ending in _data supply the rows for the slot of the same
 * name without that ending.
 */
#include "tests/support/testmain.h"

#include "plot/lineplotseries.h"

#include <QBuffer>
#include <QDataStream>

namespace {

// Point i has value i and time firstTime + i, so n points sum to n * (n - 1) / 2. Many expected
// numbers below rest on this; seriesOf(10) sums to 45, for example.
inline LinePlotSeries seriesOf(int n, int firstTime = 1000)
{
    LinePlotSeries series("s");
    for (int i = 0; i < n; ++i)
        series.appendValue(i, firstTime + i);
    return series;
}

inline QVector<double> valuesOf(const LinePlotSeries &series)
{
    return series.values();
}

// The stream keeps its default settings, under which a double takes 8 bytes and integers are
// big-endian. The byte offsets in the storage tests depend on that.
inline QByteArray bytesOf(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    write(stream);
    return bytes;
}

// Reads the bytes into a fresh series; the series' points, or the failure.
inline bool readInto(LinePlotSeries &series, QByteArray bytes)
{
    // QBuffer works on the array it is pointed at, so bytes is a by-value parameter that stays
    // alive until the read is over.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    return series.readPoints(stream);
}

} // namespace

// Qt Test runs each private slot as a test. The class has no fields, so every test builds its own
// series and none depends on the order of the slots.
class TestLinePlotSeries : public QObject
{
    Q_OBJECT

private slots:
    void segmentsWhileAppending()
    {
        // One point more than a segment holds. Indices 0 to 299 give the mean 299 / 2 = 149.5, and
        // point 300 opens a second segment alone.
        LinePlotSeries series = seriesOf(301);
        QCOMPARE(series.segmentSize(), 300);
        QCOMPARE(series.segments().size(), 2);
        QCOMPARE(series.segments().at(0).firstIndex, 0);
        QCOMPARE(series.segments().at(0).time, 1000);
        QCOMPARE(series.segments().at(0).mean, 149.5);
        QCOMPARE(series.segments().at(1).firstIndex, 300);
        QCOMPARE(series.segments().at(1).time, 1300);
        QCOMPARE(series.segments().at(1).mean, 300.0);

        // Kept as a separate value, so that the segments built while appending can be compared
        // with those from rebuild().
        const QVector<LinePlotSegment> appended = series.segments();
        series.rebuild();
        QCOMPARE(series.segments().size(), 2);
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(series.segments().at(k).firstIndex, appended.at(k).firstIndex);
            QCOMPARE(series.segments().at(k).time, appended.at(k).time);
            QCOMPARE(series.segments().at(k).mean, appended.at(k).mean);
        }
        QCOMPARE(series.minValue(), 0.0);
        QCOMPARE(series.maxValue(), 300.0);
        QCOMPARE(series.sum(), 300.0 * 301 / 2);
    }

    void pointsWithoutValue()
    {
        LinePlotSeries series("s");
        // With no values the limits are reversed, minimum above maximum, and the mean is 0 instead
        // of a division by zero.
        QCOMPARE(series.minValue(), 1000000.0);
        QCOMPARE(series.maxValue(), -1000000.0);
        QCOMPARE(series.mean(), 0.0);
        // A value below -1000000 still counts as a point but stays out of the minimum, the sum and
        // the segment mean.
        series.appendValue(-2000000.0, 1);
        QCOMPARE(series.count(), 1);
        QCOMPARE(series.minValue(), 1000000.0);
        QCOMPARE(series.sum(), 0.0);
        QCOMPARE(series.segments().at(0).mean, 0.0);
        series.appendValue(4.0, 2);
        series.appendValue(-1000000.0, 3); // the limit itself has no value
        series.appendValue(8.0, 4);
        QCOMPARE(series.minValue(), 4.0);
        QCOMPARE(series.maxValue(), 8.0);
        // (4 + 8) / 2 = 6. Dividing by all four points would give 3.
        QCOMPARE(series.segments().at(0).mean, 6.0);
        // Over the points with a value, as the segments take it.
        QCOMPARE(series.mean(), 12.0 / 2);
        QVERIFY(!series.points().at(2).hasValue());
    }

    void padding()
    {
        LinePlotSeries empty("e");
        // Without a last point to continue from, padding times start at 1. Otherwise they go on
        // from the last time, so 50, 51 is followed by 52, 53.
        empty.appendPadding(2.5, 3);
        QCOMPARE(empty.count(), 3);
        QCOMPARE(empty.points().at(0).time, 1);
        QCOMPARE(empty.points().at(2).time, 3);
        LinePlotSeries series = seriesOf(2, 50);
        series.appendPadding(0.0, 2);
        QCOMPARE(series.points().at(2).time, 52);
        QCOMPARE(series.points().at(3).time, 53);
        QCOMPARE(series.points().at(3).value, 0.0);
    }

    void labels()
    {
        LinePlotSeries empty("e");
        // Index -1 means the last point. An empty series has none, so both calls must leave it
        // without points or labels.
        empty.setLabel("x", -1);
        empty.setLabel("x", 0);
        QCOMPARE(empty.count(), 0);
        QCOMPARE(empty.labelCount(), 0);

        LinePlotSeries series = seriesOf(305);
        series.setLabel("last", -1);
        QCOMPARE(series.labelAt(304), QString("last"));
        QCOMPARE(series.segments().at(1).labels, QStringList({"last"}));
        // Set in reverse on purpose: the segment lists labels by point index, 5 before 10, not in
        // the order they were set.
        series.setLabel("b", 10);
        series.setLabel("a", 5);
        QCOMPARE(series.segments().at(0).labels, QStringList({"a", "b"}));
        // 305 is one past the last index, and -2 has no special meaning as -1 does, so both are
        // ignored.
        series.setLabel("far", 305);
        series.setLabel("far", -2);
        QCOMPARE(series.labelCount(), 3);
        QCOMPARE(series.labelAt(999), QString());
        series.setLabel(QString(), 5); // clearing a label
        QCOMPARE(series.segments().at(0).labels, QStringList({"b"}));
        QCOMPARE(series.labelCount(), 2);
    }

    void cutAndUndo()
    {
        LinePlotSeries series = seriesOf(10);
        // The bounds may come in either order and are both included: 2, 3, 4 and 5 go, leaving 45
        // - 14 = 31. The undo position is the lower index.
        series.cutRange(5, 2);
        QCOMPARE(series.undoPosition(), 2);
        QCOMPARE(series.undoPoints().size(), 4);
        QCOMPARE(valuesOf(series), QVector<double>({0, 1, 6, 7, 8, 9}));
        QCOMPARE(series.sum(), 31.0);
        series.undoCut();
        QCOMPARE(valuesOf(series), QVector<double>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(series.undoPosition(), -1);
        QCOMPARE(series.sum(), 45.0);
        // The first undo used up the buffer, so a second one must not insert the points again.
        series.undoCut();
        QCOMPARE(series.count(), 10);

        series.cutRange(8, 20); // runs past the end
        QCOMPARE(valuesOf(series), QVector<double>({0, 1, 2, 3, 4, 5, 6, 7}));
        series.cutRange(12, 20); // nothing to cut: only the undo buffer goes
        QCOMPARE(series.count(), 8);
        QCOMPARE(series.undoPosition(), -1);
        QVERIFY(series.undoPoints().isEmpty());
        series.undoCut();
        QCOMPARE(series.count(), 8);
    }

    void removePoints()
    {
        LinePlotSeries series = seriesOf(4);
        // Indices outside the series are ignored by both removal calls, including 4, which is just
        // past the end.
        series.removePointChecked(7, true);
        series.removePointChecked(-1, true);
        series.removePoint(4, true);
        QCOMPARE(series.count(), 4);
        series.removePointChecked(3, true);
        QCOMPARE(series.maxValue(), 2.0);
        // Passing false skips the rebuild, so the minimum still reflects the removed point until
        // rebuild() is called.
        series.removePoint(0, false);
        QCOMPARE(series.minValue(), 0.0); // not rebuilt
        series.rebuild();
        QCOMPARE(series.minValue(), 1.0);
        // Two points remain and they fit in one segment, so 4 and -1 name no segment and the calls
        // must do nothing.
        series.recomputeSegmentChecked(4);
        series.recomputeSegmentChecked(-1);
        QVERIFY(series.lastPoint());
        QCOMPARE(series.lastPoint()->value, 2.0);
        series.clear();
        QVERIFY(!series.lastPoint());
        QVERIFY(series.segments().isEmpty());
        QCOMPARE(series.maxValue(), -1000000.0);
    }

    void storedBytes()
    {
        LinePlotSeries series("s");
        series.appendValue(1.5, 7);
        series.appendValue(2.0, 8);
        series.setLabel("Hi", 1);
        const QByteArray expected = bytesOf([](QDataStream &stream) {
            // The stored order is the count, then value, label and time for each point.
            stream << qint32(2) << 1.5 << QString() << qint32(7) << 2.0 << QString("Hi")
                   << qint32(8);
        });
        QCOMPARE(bytesOf([&](QDataStream &stream) { series.writePoints(stream); }), expected);
        // The null label is stored as 0xFFFFFFFF, the text as UTF-16 big-endian.
        QCOMPARE(expected.mid(12, 4), QByteArray("\xff\xff\xff\xff", 4));
        // The first point ends at 4 + 8 + 4 + 4 = 20, and the second value takes 8 more, so its
        // label starts at 28. The length is in bytes: 4 for two characters.
        QCOMPARE(expected.mid(28, 8), QByteArray("\x00\x00\x00\x04\x00H\x00i", 8));
        QCOMPARE(series.toBase64(), QString::fromLatin1(expected.toBase64()));

        LinePlotSeries copy("c");
        copy.loadBase64(series.toBase64());
        QCOMPARE(copy.count(), 2);
        QCOMPARE(copy.points().at(1).label, QString("Hi"));
        // A null label must come back null, not merely empty.
        QVERIFY(copy.points().at(0).label.isNull());
        QCOMPARE(copy.points().at(1).time, 8);
        QCOMPARE(copy.maxValue(), 2.0);
        QCOMPARE(copy.segments().at(0).labels, QStringList({"Hi"}));
    }

    void emptySeriesIsFourZeroBytes()
    {
        const LinePlotSeries series("s");
        // Only the count, a 32-bit zero, is stored.
        QCOMPARE(QByteArray::fromBase64(series.toBase64().toLatin1()), QByteArray(4, '\0'));
        QCOMPARE(series.toBase64(), QString("AAAAAA=="));
    }

    void loadingEmptyTextChangesNothing()
    {
        // Empty text keeps the existing points, whereas rejected bytes empty the series.
        LinePlotSeries series = seriesOf(3);
        series.loadBase64(QString());
        QCOMPARE(series.count(), 3);
    }

    void rejectedPointLists_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const auto point = [](QDataStream &stream) { stream << 1.0 << QString("x") << qint32(5); };
        QTest::newRow("negative count") << bytesOf([&](QDataStream &stream) {
            stream << qint32(-3);
            point(stream);
        });
        QTest::newRow("count beyond the bytes") << bytesOf([&](QDataStream &stream) {
            // The count claims over two thousand million points, while only 18 bytes follow.
            stream << qint32(0x7fffffff);
            point(stream);
        });
        // The bytes would hold three points of the smallest size, but the third
        // one is cut short.
        QTest::newRow("last point cut short") << bytesOf([&](QDataStream &stream) {
            // The points take 18 + 16 + 14 = 48 bytes, exactly three times the smallest size of
            // 16. A size check alone would pass, so the failure has to be noticed while reading
            // the third time.
            stream << qint32(3);
            point(stream);
            stream << 2.0 << QString() << qint32(6);
            stream << 3.0 << QString() << qint16(0);
        });
        QTest::newRow("truncated label") << bytesOf([&](QDataStream &stream) {
            // The label claims 400 bytes but only 16 follow.
            stream << qint32(1) << 1.0 << quint32(400) << qint32(0) << qint32(0) << qint32(0)
                   << qint32(0);
        });
        QTest::newRow("odd label length") << bytesOf([&](QDataStream &stream) {
            // UTF-16 uses two bytes per unit, so a length of 3 is invalid even though enough bytes
            // follow.
            stream << qint32(1) << 1.0 << quint32(3) << qint32(0) << qint32(0);
        });
        QTest::newRow("count only half there") << QByteArray("\0\0", 2);
    }
    void rejectedPointLists()
    {
        QFETCH(QByteArray, bytes);
        // Starting with five points shows that a failed read also discards the old content and its
        // segments and limits.
        LinePlotSeries series = seriesOf(5);
        QVERIFY(!readInto(series, bytes));
        QCOMPARE(series.count(), 0);
        QVERIFY(series.segments().isEmpty());
        QCOMPARE(series.minValue(), 1000000.0);

        LinePlotSeries fromText = seriesOf(5);
        fromText.loadBase64(QString::fromLatin1(bytes.toBase64()));
        QCOMPARE(fromText.count(), 0);
    }

    void readsOneListOfSeveral()
    {
        const LinePlotSeries a = seriesOf(3);
        const LinePlotSeries b = seriesOf(2, 5000);
        QByteArray bytes = bytesOf([&](QDataStream &stream) {
            a.writePoints(stream);
            b.writePoints(stream);
        });
        // Both reads share one stream, so the first must consume exactly its own list for the
        // second to start at the right byte.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        LinePlotSeries first("1");
        LinePlotSeries second("2");
        QVERIFY(first.readPoints(stream));
        QVERIFY(second.readPoints(stream));
        QCOMPARE(first.count(), 3);
        QCOMPARE(second.count(), 2);
        QCOMPARE(second.points().at(0).time, 5000);
    }

    void writeRangeStaysInTheSeries_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QVector<double>>("values");
        // Both bounds are included, may be reversed, and are limited to indices 0 to 4.
        QTest::newRow("inside") << 1 << 3 << QVector<double>({1, 2, 3});
        QTest::newRow("reversed") << 3 << 1 << QVector<double>({1, 2, 3});
        QTest::newRow("past the end") << 3 << 9 << QVector<double>({3, 4});
        QTest::newRow("before the start") << -4 << 1 << QVector<double>({0, 1});
        // A range that misses the series gives an empty list, not the nearest point. It must still
        // read back successfully.
        QTest::newRow("wholly outside") << 7 << 9 << QVector<double>();
    }
    void writeRangeStaysInTheSeries()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QVector<double>, values);
        const LinePlotSeries series = seriesOf(5);
        LinePlotSeries read("r");
        QVERIFY(readInto(read, QByteArray::fromBase64(series.rangeToBase64(a, b).toLatin1())));
        QCOMPARE(read.values(), values);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output is included below, where the
// class is already known.
VELMORA_TEST_MAIN(TestLinePlotSeries)
#include "tst_lineplotseries.moc"
